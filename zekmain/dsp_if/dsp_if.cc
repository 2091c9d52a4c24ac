// Render control of the editor screen. Whoever changes something shown
// only sets dirty flags here through a trigger; once per main-loop pass
// dsp_if_ctrl_main calls the renderers of what is flagged, clears what it
// served and pushes the rectangles the renderers marked to the display.
#include "zekmain/dsp_if/dsp_if.h"

#include <cstdio>
#include <cstring>

#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/dsp_if/dsp_if_asgn.h"
#include "zekmain/dsp_if/dsp_if_asgnkey.h"
#include "zekmain/dsp_if/dsp_if_audio.h"
#include "zekmain/dsp_if/dsp_if_coldm.h"
#include "zekmain/dsp_if/dsp_if_colplt.h"
#include "zekmain/dsp_if/dsp_if_gpi.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/dsp_if/dsp_if_kbd.h"
#include "zekmain/dsp_if/dsp_if_scrl.h"
#include "zekmain/dsp_if/dsp_if_stup.h"
#include "zekmain/dsp_if/dsp_if_vtr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"

DSP_IF_DATA DspIfData;

namespace {

constexpr UINT bit(UINT n) { return 1u << n; }

// Main bits 1..6: the parts that a partial pass serves.
constexpr UINT kPartialBits = 0x7E;

// Screen triggers: the name printed on a refused argument, the number of
// parts, which of the two message forms the trigger prints, and the flag
// word it sets.
enum MsgForm { MSG_PART_UNDEF, MSG_PART_UNDEF_U };

void part_undef(const char *name, MsgForm form, UINT part)
{
    if (form == MSG_PART_UNDEF)
        fprintf(stderr, "%s:part undef (%d)\n", name, static_cast<int>(part));
    else
        fprintf(stderr, "%s : Part(%u) Undef.\n", name, part);
}

void screen_trg(const char *name, MsgForm form, UINT parts, UINT *flags, UINT part)
{
    if (part >= parts) {
        part_undef(name, form, part);
        return;
    }
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_BASE_AREA);
    *flags |= bit(part);
}

// The assignment and GPI screens: parts from 2 up also mark a port line in
// the part's word of the port array.
void port_trg(const char *name, UINT parts, UINT *main_flg, UINT *port_flg, UINT part, UINT port,
              UINT first_port, UINT ports)
{
    if (part >= parts) {
        part_undef(name, MSG_PART_UNDEF_U, part);
        return;
    }
    if (part >= 2 && (port < first_port || port >= first_port + ports)) {
        fprintf(stderr, "%s : Port(%u) Undef.\n", name, port);
        return;
    }
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_BASE_AREA);
    *main_flg |= bit(part);
    if (part >= 2)
        port_flg[part - 2] |= bit(port - first_port);
}

// Parts per area of the DM screen and the message of a refused part.
struct DmAreaRow {
    UINT parts;
    const char *msg;
};
constexpr DmAreaRow kDmAreas[DSP_IF_DM_MAX] = {
    {25, "%s:edt area - part undef (%d)\n"}, {9, "%s:id area - part undef (%d)\n"},
    {3, "%s:pos area - part undef (%d)\n"},  {3, "%s:stat area - part undef (%d)\n"},
    {8, "%s:tc area - part undef (%d)\n"},   {4, "%s:src area - part undef (%d)\n"},
    {4, "%s:fcm area - part undef (%d)\n"},
};

// Full and part renderers by screen type.
typedef void (*ScreenFunc)(DSP_IF_DATA *);
struct ScreenRow {
    ScreenFunc all;
    ScreenFunc part;
};
constexpr ScreenRow kScreens[DISP_TYP_MAX] = {
    {dsp_if_all_dm_main, dsp_if_dm_main},
    {dsp_if_all_sys_main, dsp_if_sys_main},
    {dsp_if_all_exc_main, dsp_if_exc_main},
    {dsp_if_all_edl_main, dsp_if_edl_main},
    {dsp_if_all_asgn1_main, dsp_if_asgn1_main},
    {dsp_if_all_asgn2_main, dsp_if_asgn2_main},
    {dsp_if_all_asgn3_main, dsp_if_asgn3_main},
    {dsp_if_all_gpi_main, dsp_if_gpi_main},
    {dsp_if_all_menudsp_main, dsp_if_menudsp_main},
    {dsp_if_all_coldm_main, dsp_if_coldm_main},
    {dsp_if_all_colplt_main, dsp_if_colplt_main},
    {dsp_if_all_asgnkey_main, dsp_if_asgnkey_main},
    {dsp_if_all_kbd_main, dsp_if_kbd_main},
    {dsp_if_all_audio_main, dsp_if_audio_main},
    {dsp_if_all_swer_main, dsp_if_swer_main},
    {dsp_if_all_mx_main, dsp_if_mx_main},
    {dsp_if_all_super_main, dsp_if_super_main},
    {dsp_if_all_vqe_main, dsp_if_vqe_main},
    {dsp_if_all_vtr_main, dsp_if_vtr_main},
    {dsp_if_file_main, dsp_if_file_main},
    {dsp_if_all_pgmpf_main, dsp_if_pgmpf_main},
    {dsp_if_all_fullscrl_main, nullptr},
    {dsp_if_all_flist_main, dsp_if_flist_main},
};

void type_undef(UINT type)
{
    fprintf(stderr, "%s:disp type undef (%d)\n", "dsp_if_ctrl_main", static_cast<int>(type));
}

void full_pass()
{
    UINT type = disp_get_type();
    dsp_if_all_fill(type);
    if (type < DISP_TYP_MAX)
        kScreens[type].all(&DspIfData);
    else
        type_undef(type);
    if (type == DISP_TYP_DM || type == DISP_TYP_FULLSCRL)
        dsp_if_all_scrl_main(&DspIfData);
    dsp_if_dlg_main(&DspIfData.dlg_data);
    dsp_if_func_main(&DspIfData);
    dsp_if_cursor_main(&DspIfData);
    dsp_if_all_popup_main(&DspIfData);
    dsp_if_all_flsh();
    dsp_if_pst_all_dsp();
}

void immediate_pass()
{
    dsp_if_imdt_dm_main(&DspIfData);
    if ((DspIfData.imdt_data.imdt_main_flg & ((1u << DSP_IF_IMDT_MAX) - 1)) == 0)
        DspIfData.dsp_main_flg &= ~bit(DSP_IF_MAIN_IMDT_AREA);
}

void partial_pass()
{
    UINT &m = DspIfData.dsp_main_flg;
    if (m & bit(DSP_IF_MAIN_BASE_AREA)) {
        UINT type = disp_get_type();
        if (type < DISP_TYP_MAX) {
            if (kScreens[type].part)
                kScreens[type].part(&DspIfData);
        } else {
            type_undef(type);
        }
        m &= ~bit(DSP_IF_MAIN_BASE_AREA);
    }
    if (m & bit(DSP_IF_MAIN_DLG_AREA)) {
        dsp_if_dlg_main(&DspIfData.dlg_data);
        m &= ~bit(DSP_IF_MAIN_DLG_AREA);
    }
    if (m & bit(DSP_IF_MAIN_SCRL_AREA)) {
        dsp_if_scrl_main(&DspIfData);
        m &= ~bit(DSP_IF_MAIN_SCRL_AREA);
    }
    if (m & bit(DSP_IF_MAIN_FUNC_AREA)) {
        dsp_if_func_main(&DspIfData);
        m &= ~bit(DSP_IF_MAIN_FUNC_AREA);
    }
    if (m & bit(DSP_IF_MAIN_CURSOR_AREA)) {
        dsp_if_cursor_main(&DspIfData);
        m &= ~bit(DSP_IF_MAIN_CURSOR_AREA);
    }
    if (m & bit(DSP_IF_MAIN_POPUP_AREA)) {
        dsp_if_popup_main(&DspIfData);
        m &= ~bit(DSP_IF_MAIN_POPUP_AREA);
    } else {
        dsp_if_popup_cnflct_area(&DspIfData);
    }
}

} // namespace

DSP_IF_DATA *dsp_if_get_data() { return &DspIfData; }

void dsp_if_init_data() { std::memset(&DspIfData, 0, sizeof(DspIfData)); }

void dsp_if_pst_all_dsp() { std::memset(&DspIfData, 0, sizeof(DspIfData)); }

void dsp_if_all_dsp_trg() { DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_ALL_AREA); }

void dsp_if_sys_trg(UINT part)
{
    screen_trg("dsp_if_sys_trg", MSG_PART_UNDEF, 11, &DspIfData.base_data.sys.sys_main_flg, part);
}

void dsp_if_exc_trg(UINT part)
{
    screen_trg("dsp_if_exc_trg", MSG_PART_UNDEF_U, 11, &DspIfData.base_data.exc.exc_main_flg, part);
}

void dsp_if_edl_trg(UINT part)
{
    screen_trg("dsp_if_edl_trg", MSG_PART_UNDEF, 16, &DspIfData.base_data.edl.edl_main_flg, part);
}

void dsp_if_asgn1_trg(UINT part, UINT port)
{
    _DSP_IF_ASGN1_DATA &d = DspIfData.base_data.asgn1;
    port_trg("dsp_if_asgn1_trg", 11, &d.asgn1_main_flg, d.asgn1_port_flg, part, port, 0, 30);
}

void dsp_if_asgn2_trg(UINT part, UINT port)
{
    _DSP_IF_ASGN2_DATA &d = DspIfData.base_data.asgn2;
    port_trg("dsp_if_asgn2_trg", 11, &d.asgn2_main_flg, d.asgn2_port_flg, part, port, 30, 30);
}

void dsp_if_asgn3_trg(UINT part, UINT port)
{
    _DSP_IF_ASGN3_DATA &d = DspIfData.base_data.asgn3;
    port_trg("dsp_if_asgn3_trg", 6, &d.asgn3_main_flg, d.asgn3_port_flg, part, port, 60, 30);
}

void dsp_if_gpi_trg(UINT part, UINT gpi)
{
    _DSP_IF_GPI_DATA &d = DspIfData.base_data.gpi;
    port_trg("dsp_if_gpi_trg", 9, &d.gpi_main_flg, d.gpi_port_flg, part, gpi, 0, 32);
}

void dsp_if_menudsp_trg(UINT part)
{
    screen_trg("dsp_if_menudsp_trg", MSG_PART_UNDEF_U, 14, &DspIfData.base_data.menudsp.menudsp_main_flg,
               part);
}

void dsp_if_coldm_trg(UINT part)
{
    screen_trg("dsp_if_coldm_trg", MSG_PART_UNDEF, 4, &DspIfData.base_data.coldm.coldm_main_flg, part);
}

void dsp_if_colplt_trg(UINT part)
{
    screen_trg("dsp_if_colplt_trg", MSG_PART_UNDEF_U, 4, &DspIfData.base_data.colplt.colplt_main_flg,
               part);
}

void dsp_if_asgnkey_trg(UINT part)
{
    screen_trg("dsp_if_asgnkey_trg", MSG_PART_UNDEF_U, 8, &DspIfData.base_data.asgnkey.asgnkey_main_flg,
               part);
}

void dsp_if_kbd_trg(UINT part)
{
    screen_trg("dsp_if_kbd_trg", MSG_PART_UNDEF, 9, &DspIfData.base_data.keyboard.kbd_main_flg, part);
}

void dsp_if_audio_trg(UINT part)
{
    screen_trg("dsp_if_audio_trg", MSG_PART_UNDEF, 29, &DspIfData.base_data.audio.audio_main_flg, part);
}

void dsp_if_swer_trg(UINT part)
{
    screen_trg("dsp_if_swer_trg", MSG_PART_UNDEF, 11, &DspIfData.base_data.swer.sw_main_flg, part);
}

void dsp_if_mixer_trg(UINT part)
{
    screen_trg("dsp_if_mixer_trg", MSG_PART_UNDEF, 5, &DspIfData.base_data.mixer.mx_main_flg, part);
}

void dsp_if_super_trg(UINT part)
{
    screen_trg("dsp_if_super_trg", MSG_PART_UNDEF, 9, &DspIfData.base_data.super.super_main_flg, part);
}

void dsp_if_vqe_trg(UINT part)
{
    screen_trg("dsp_if_vqe_trg", MSG_PART_UNDEF, 3, &DspIfData.base_data.vqe.vqe_main_flg, part);
}

void dsp_if_vtr_trg(UINT part)
{
    screen_trg("dsp_if_vtr_trg", MSG_PART_UNDEF, 21, &DspIfData.base_data.vtr.vtr_main_flg, part);
}

void dsp_if_file_trg(UINT part)
{
    screen_trg("dsp_if_file_trg", MSG_PART_UNDEF, 5, &DspIfData.base_data.file.file_main_flg, part);
}

void dsp_if_pgmpf_trg(UINT part)
{
    screen_trg("dsp_if_pgmpf_trg", MSG_PART_UNDEF, 3, &DspIfData.base_data.pgmpf.pgmpf_main_flg, part);
}

// The full-scroll screen has only its title, drawn by full redraws.
void dsp_if_fullscrl_trg(UINT) {}

void dsp_if_flist_trg(UINT part)
{
    screen_trg("dsp_if_flist_trg", MSG_PART_UNDEF, 3, &DspIfData.base_data.flist.flist_main_flg, part);
}

int dsp_if_chk_dm_trg(UINT area, UINT part)
{
    if (area >= DSP_IF_DM_MAX) {
        fprintf(stderr, "%s:area undef (%d)\n", "dsp_if_chk_dm_trg", static_cast<int>(area));
        return -1;
    }
    if (part >= kDmAreas[area].parts) {
        fprintf(stderr, kDmAreas[area].msg, "dsp_if_chk_dm_trg", static_cast<int>(part));
        return -1;
    }
    return 0;
}

void dsp_if_dm_trg(UINT area, UINT part)
{
    if (dsp_if_chk_dm_trg(area, part) != 0) {
        fprintf(stderr, "%s:area / part undef (%d / %d)\n", "dsp_if_dm_trg", static_cast<int>(area),
                static_cast<int>(part));
        return;
    }
    _DSP_IF_DM_DATA &dm = DspIfData.base_data.dm;
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_BASE_AREA);
    dm.dm_main_flg |= bit(area);
    dm.dm_part_flg[area] |= bit(part);
}

void dsp_if_imdt_trg(UINT part)
{
    if (part >= DSP_IF_IMDT_MAX) {
        part_undef("dsp_if_imdt_trg", MSG_PART_UNDEF, part);
        return;
    }
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_IMDT_AREA);
    DspIfData.imdt_data.imdt_main_flg |= bit(part);
}

// The unmounted-reel and direct-set-reel lists and the three event lists
// share the lines below the scroll list, so each displaces the others.
void dsp_if_scrl_trg(int part)
{
    if (part < 0 || part >= static_cast<int>(DSP_IF_SCRL_MAX)) {
        fprintf(stderr, "%s:part undef (%d)\n", "dsp_if_scrl_trg", part);
        return;
    }
    UINT &f = DspIfData.scrl_data.scrl_main_flg;
    if (part == DSP_IF_SCRL_UNMNTREEL || part == DSP_IF_SCRL_DRCTSETREEL)
        f &= ~(bit(DSP_IF_SCRL_DMCEVT) | bit(DSP_IF_SCRL_SWEVT) | bit(DSP_IF_SCRL_MXEVT));
    else if (part >= static_cast<int>(DSP_IF_SCRL_DMCEVT) && part <= static_cast<int>(DSP_IF_SCRL_MXEVT))
        f &= ~(bit(DSP_IF_SCRL_UNMNTREEL) | bit(DSP_IF_SCRL_DRCTSETREEL) | bit(DSP_IF_SCRL_DMCEVT) |
               bit(DSP_IF_SCRL_SWEVT) | bit(DSP_IF_SCRL_MXEVT));
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_SCRL_AREA);
    f |= bit(static_cast<UINT>(part));
}

// The scratch pad and the text pad share one field.
void dsp_if_dlg_trg(int part)
{
    if (part < 0 || part >= static_cast<int>(DSP_IF_DLG_MAX)) {
        fprintf(stderr, "%s:part undef (%d)\n", "dsp_if_dlg_trg", part);
        return;
    }
    UINT &f = DspIfData.dlg_data.dlg_main_flg;
    if (part == DSP_IF_DLG_SCRPD)
        f &= ~bit(DSP_IF_DLG_TXTPD);
    else if (part == DSP_IF_DLG_TXTPD)
        f &= ~bit(DSP_IF_DLG_SCRPD);
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_DLG_AREA);
    f |= bit(static_cast<UINT>(part));
}

void dsp_if_func_trg()
{
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_FUNC_AREA);
    DspIfData.func_data.func_main_flg |= bit(0);
}

void dsp_if_cursor_trg()
{
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_CURSOR_AREA);
    DspIfData.cursor_data.cursor_main_flg |= bit(0);
}

void dsp_if_popup_trg(UINT part)
{
    if (part >= DSP_IF_POPUP_MAX) {
        part_undef("dsp_if_popup_trg", MSG_PART_UNDEF, part);
        return;
    }
    DspIfData.dsp_main_flg |= bit(DSP_IF_MAIN_POPUP_AREA);
    DspIfData.popup_data.popup_main_flg |= bit(part);
}

void dsp_if_set_syserr(uint8_t index, int value)
{
    DspIfData.scrl_data.syserr = index;
    DspIfData.scrl_data.syserrno = static_cast<UINT>(value);
}

uint8_t dsp_if_get_syserr_index() { return DspIfData.scrl_data.syserr; }
int dsp_if_get_syserr_value() { return static_cast<int>(DspIfData.scrl_data.syserrno); }

// One render pass: a full redraw, or the flagged parts, or one immediate
// item; then the flush of what was drawn.
void dsp_if_ctrl_main()
{
    UINT m = DspIfData.dsp_main_flg;
    if (m == 0)
        return;
    if (m & bit(DSP_IF_MAIN_ALL_AREA)) {
        full_pass();
        return;
    }
    if ((m & kPartialBits) == 0)
        immediate_pass();
    else
        partial_pass();
    dsp_if_part_flsh();
}

void dsp_if_set_flsh_rect(UINT area, UINT line, UINT col, UINT width, UINT height)
{
    if (area >= DSP_IF_FLSH_MAX) {
        fprintf(stderr, "%s:area undef (%d)\n", "dsp_if_set_flsh_rect", static_cast<int>(area));
        return;
    }
    _DSP_IF_FLSH_DATA &f = DspIfData.flsh[area];
    if (!f.flsh) {
        f.flsh = 1;
        f.line = line;
        f.col = col;
        f.width = width;
        f.height = height;
        return;
    }
    UINT end_line = f.line + f.height > line + height ? f.line + f.height : line + height;
    UINT end_col = f.col + f.width > col + width ? f.col + f.width : col + width;
    if (line < f.line)
        f.line = line;
    if (col < f.col)
        f.col = col;
    f.height = end_line - f.line;
    f.width = end_col - f.col;
}

void dsp_if_part_flsh()
{
    for (UINT a = 0; a < DSP_IF_FLSH_MAX; a++) {
        const _DSP_IF_FLSH_DATA &f = DspIfData.flsh[a];
        if (f.flsh)
            EGL_UpdateLine(static_cast<int>(f.line), static_cast<int>(f.col), static_cast<int>(f.width),
                           static_cast<int>(f.height));
    }
    std::memset(DspIfData.flsh, 0, sizeof(DspIfData.flsh));
}

void dsp_if_all_flsh()
{
    EGL_UpdateLine(0, 0, static_cast<int>(DISP_SCREEN_COLUMNS), static_cast<int>(DISP_SCREEN_LINES));
}

int dsp_if_chk_flsh()
{
    for (UINT a = DSP_IF_FLSH_IMDT_AREA; a < DSP_IF_FLSH_MAX; a++)
        if (DspIfData.flsh[a].flsh)
            return 1;
    return 0;
}

_DSP_IF_FLSH_DATA *dsp_if_get_flsh_data(UINT area)
{
    if (area >= DSP_IF_FLSH_MAX)
        return nullptr;
    return &DspIfData.flsh[area];
}

// Cuts a text that may hold font switches (0x80..0x83, no column): skips
// `skip` visible characters, then keeps `keep` of them. flag 0 is a cut on
// the right (what lies right of a pop-up is kept), flag 1 one on the left
// (what lies left of it is kept). The last font switch of the skipped part
// is put in front of the kept part. When the text ends inside the skipped
// part, a right cut leaves nothing and a left cut leaves the text as it is.
void dsp_if_adjst_str(char *str, int skip, int keep, int flag)
{
    if (!str)
        return;
    if (skip < 0)
        skip = 0;
    if (keep < 0)
        keep = 0;
    size_t len = std::strlen(str);
    size_t i = 0;
    int seen = 0;
    char font = 0;
    while (i < len && seen < skip) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        if (c >= 0x80 && c <= 0x83)
            font = static_cast<char>(c);
        else
            seen++;
        i++;
    }
    if (seen < skip) {
        if (flag == 0)
            str[0] = '\0';
        return;
    }
    // A switch right at the cut is the font the kept part starts in.
    while (i < len && static_cast<unsigned char>(str[i]) >= 0x80 && static_cast<unsigned char>(str[i]) <= 0x83)
        font = str[i++];
    char out[sizeof(DSP_IF_ADJST_POP::str)];
    size_t o = 0;
    if (font != 0)
        out[o++] = font;
    int kept = 0;
    while (i < len && o + 1 < sizeof(out)) {
        unsigned char c = static_cast<unsigned char>(str[i]);
        if (c >= 0x80 && c <= 0x83) {
            out[o++] = static_cast<char>(c);
        } else {
            if (kept >= keep)
                break;
            out[o++] = static_cast<char>(c);
            kept++;
        }
        i++;
    }
    out[o] = '\0';
    std::memcpy(str, out, o + 1);
}

// Clips a one-line DM text against the open pop-up: 1 draw (as it now is),
// 0 draw nothing.
int dsp_if_adjst_popup_area(DSP_IF_ADJST_POP *text, const DISP_LAYOUT_COL *popup)
{
    if (!text || !popup)
        return 1;
    if (disp_get_popup_type() == 0 || popup->width == 0 || popup->height == 0)
        return 1;
    if (text->line < popup->line || text->line >= popup->line + popup->height)
        return 1;
    UINT p_first = popup->column;
    UINT p_last = popup->column + popup->width - 1;
    UINT t_first = text->column;
    UINT t_last = text->column + (text->width ? text->width - 1 : 0);
    if (t_last < p_first || t_first > p_last)
        return 1;
    if (t_first >= p_first) {
        if (t_last <= p_last) {
            std::memset(text, 0, sizeof(*text));
            return 0;
        }
        // Keep what lies right of the pop-up.
        UINT skip = p_last + 1 - t_first;
        text->str[sizeof(text->str) - 1] = '\0';
        dsp_if_adjst_str(text->str, static_cast<int>(skip), static_cast<int>(t_last - p_last), 0);
        text->column = p_last + 1;
        text->width = t_last - p_last;
        return 1;
    }
    // Keep what lies left of the pop-up.
    UINT keep = p_first - t_first;
    text->str[sizeof(text->str) - 1] = '\0';
    dsp_if_adjst_str(text->str, 0, static_cast<int>(keep), 1);
    text->width = keep;
    return 1;
}
