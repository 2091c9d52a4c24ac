// Function-key area renderer (the ten titles F1-F10 with their labels as
// inverted key caps) and the blinking cursor marks of the DM screen.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/init_console/init_mnd.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/edit_console/dm_cons.h" // keycode_dmmod_get_sync_trgt
#include "zekmain/dsp_if/dsp_if_coldm.h" // dsp_if_coldm_colfrm
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/edit_console/keycode_rclseg.h"

// Draws the function-key area and the blinking cursor marks of the DM screen. For the keys,
// dsp_if_func picks a drawer by row, the drawer paints the background and then the titles and
// caps, and one flush rectangle follows. For the cursor, dsp_if_cursor derives the wanted type
// from dialog mode and step, turns the chosen sources into a mask of lines, and redraws only on a
// difference from DspIfCursorInfo. That shared record holds what was drawn last, so old marks must
// be erased before it is overwritten. The two _main entries clear bit 0 of their request flag
// after drawing.
_DSP_IF_CURSOR_INFO DspIfCursorInfo;

// Indexed by cursor type. Only STORE, entry 4, points left; the entry for NO is not drawn here,
// since tc_type and evt_type both reject that type.
const char *const DspIfCursorStrTbl[DSP_IF_CURSOR_TYP_MAX] = {
    ">", ">", ">", ">", "<", ">", ">", ">", ">", ">", ">",
};

// The offsets of IN to DMC count from the column of the timecode area, those of the event types
// from the column of the scroll area.
const uint8_t DspIfCursorColOffset[DSP_IF_CURSOR_TYP_MAX] = {
    0,  // NO
    1,  // IN
    15, // OUT
    29, // DUR
    1,  // STORE
    1,  // RECV
    42, // DMC
    43, // DMCEVT_SPD
    53, // DMCEVT_IN
    53, // SWEVT_IN
    53, // MXEVT_IN
};

namespace {

constexpr int FONT_TITLE = 1;
constexpr int FONT_LABEL = 0;
constexpr int GRID_LINES = 45;
// Two words of 32 bits, as in DspIfCursorInfo.line.
constexpr int CURSOR_LINE_BITS = 64;
constexpr int AUDIO_INS_KEYS = 9;
constexpr int AUDIO_INS_PAGES = 3;
// The longest label takes 19 bytes: "A", nine digits, the prefix byte, seven digits and the
// terminator.
constexpr int AUDIO_INS_LABEL_SIZE = 20;

const char *const AudioInsPageStr[AUDIO_INS_PAGES] = {"-- 1 --", "-- 2 --", "-- 3 --"};

int key_column(const DISP_LAYOUT_COL *area, int key)
{
    // Key 0 starts one column right of the area's edge, each further key one box width later.
    return static_cast<int>(area->column) + DISP_FUNC_KEY_BOX_WIDTH * key + 1;
}

// Title of key k on the first line of the area.
void draw_title(const DISP_LAYOUT_COL *area, int key, const char *title, int font)
{
    EGL_TextFillRectS(static_cast<int>(area->line), key_column(area, key), title, font, area->font_col,
                      DISP_FUNC_KEY_BOX_WIDTH, area->bkgd_col, EGL_ALIGN_CENTER, 0);
}

// Cap of key k on the second line: the label in the background colour on a
// box of the cap colour, one pixel in from each side.
void draw_cap(const DISP_LAYOUT_COL *area, int key, const char *label, UINT cap_col)
{
    // A null label becomes a blank, so the key still gets its cap.
    EGL_TextFillRectS(static_cast<int>(area->line) + 1, key_column(area, key), label != nullptr ? label : " ",
                      FONT_LABEL, area->bkgd_col, DISP_FUNC_KEY_BOX_WIDTH, cap_col, EGL_ALIGN_CENTER, 1);
}

// The format must hold exactly one %d, which receives the key number counted from 1. The longest
// result, "CTRL+F10", takes 9 of the 16 bytes.
void draw_fkey_title(const DISP_LAYOUT_COL *area, int key, const char *format, int font)
{
    char title[16];
    std::snprintf(title, sizeof title, format, key + 1);
    draw_title(area, key, title, font);
}

void fill_area(const DISP_LAYOUT_COL *area)
{
    // Has to run before titles and caps are drawn, as it would cover them.
    EGL_FillRectS(static_cast<int>(area->line), static_cast<int>(area->column), static_cast<int>(area->width),
                  static_cast<int>(area->height), area->bkgd_col);
}

UINT yellow_col()
{
    UINT col = 0;
    return disp_get_font_col_yellow_func(&col);
}

// The row drawn with the given titles and the row's labels, the caps whose
// bit is set in `yellow` filled with the yellow function colour.
void draw_row(const DISP_LAYOUT_COL *area, UINT row, const char *title_format, unsigned yellow)
{
    // A null table gives blank caps in the loop; the titles are still drawn.
    const char *const *labels = disp_common_get_str_func_key(row);
    fill_area(area);
    const UINT yellow_cap = yellow != 0 ? yellow_col() : 0;
    for (int k = 0; k < DISP_FUNC_KEY_NUM; k++) {
        draw_fkey_title(area, k, title_format, FONT_TITLE);
        // Bit k belongs to key k + 1: yellow = 0x10 marks F5 and leaves the other caps in the font
        // colour.
        draw_cap(area, k, labels != nullptr ? labels[k] : " ", (yellow >> k) & 1u ? yellow_cap : area->font_col);
    }
}

int line_bit(const UINT *line, int l)
{
    return l >= 0 && l < CURSOR_LINE_BITS && ((line[l / 32] >> (l % 32)) & 1u) != 0;
}

void set_line_bit(UINT *line, int l)
{
    if (l >= 0 && l < CURSOR_LINE_BITS)
        line[l / 32] |= 1u << (l % 32);
}

int id_bit(const UINT *ids, UINT id)
{
    // An id set is three words, hence the limit of 96; a larger id counts as absent.
    return id < 96 && ((ids[id / 32] >> (id % 32)) & 1u) != 0;
}

// The marker column of the timecode area: its first line and line count.
void tc_marker_lines(const DISP_LAYOUT_COL *tc, int *first, int *count)
{
    *first = static_cast<int>(tc->line) + 1;
    *count = static_cast<int>(tc->height) - 3;
    if (*count < 0)
        *count = 0;
}

// The cell of the event marker below the scroll area; 0 when it lies off
// the grid.
int evt_marker_cell(uint8_t type, DISP_LAYOUT_COL *scrl, int *line, int *col)
{
    disp_get_layout_col_scrl(scrl);
    *line = static_cast<int>(scrl->line + scrl->height) + 1;
    *col = static_cast<int>(scrl->column) + DspIfCursorColOffset[type];
    return *line < GRID_LINES;
}

// A range test, so the types from IN to DMC have to stay adjacent in the enumeration.
bool tc_type(uint8_t type) { return type >= DSP_IF_CURSOR_TYP_IN && type <= DSP_IF_CURSOR_TYP_DMC; }

bool evt_type(uint8_t type)
{
    return type >= DSP_IF_CURSOR_TYP_DMCEVT_SPD && type <= DSP_IF_CURSOR_TYP_MXEVT_IN;
}

} // namespace

// ---- function keys -----------------------------------------------------------

void disp_func_normal(const DISP_LAYOUT_COL *area, UINT row) { draw_row(area, row, "F%d", 0); }

void disp_func_pgmpf(const DISP_LAYOUT_COL *area) { draw_row(area, DISP_FUNC_KEY_PGMPF, "CTRL+F%d", 0); }

void disp_func_rclseg_sel_multi(const DISP_LAYOUT_COL *area)
{
    unsigned yellow = 0;
    // F10 is not asked about and keeps the plain cap. The query takes a mask with one bit, so F3
    // is asked for as 4.
    for (int k = 0; k < DISP_FUNC_KEY_NUM - 1; k++)
        if (keycode_rclseg_chk_multi_data(1u << k))
            yellow |= 1u << k;
    draw_row(area, DISP_FUNC_KEY_RCLSEG_SEL_MULTI, "F%d", yellow);
}

void disp_func_init_color(const DISP_LAYOUT_COL *area)
{
    constexpr int f5 = 4;
    draw_row(area, DISP_FUNC_KEY_INIT_COLOR, "F%d", 1u << f5);
    const _ZEK_INIT_DATA *rec = disp_get_cur_info()->pInit;
    const UINT func_bkgd = rec != nullptr ? zek_init_get_func_bkgd_col(rec) : 0;
    // Either the whole area or just the F5 cap is handed to the frame drawer; the whole area is
    // tested first and wins if both checks hold. This comes after draw_row, whose background fill
    // would cover a frame.
    if (keycode_initmod_chk_col_sel_fnc_all()) {
        dsp_if_coldm_colfrm(area, 0, 0, func_bkgd);
    } else if (keycode_initmod_chk_col_sel_fnc_sp()) {
        const DISP_LAYOUT_COL cap = {area->line + 1, static_cast<UINT>(key_column(area, f5)),
                                     DISP_FUNC_KEY_BOX_WIDTH, 1, area->font_col, area->bkgd_col};
        dsp_if_coldm_colfrm(&cap, -5, 0, func_bkgd);
    }
}

void disp_func_fm_flist(const DISP_LAYOUT_COL *area)
{
    constexpr int f10 = DISP_FUNC_KEY_NUM - 1;
    draw_row(area, DISP_FUNC_KEY_FM_FLIST, "F%d", src_sel_get_flist_selmod() ? 1u << f10 : 0);
}

void disp_func_fly_edit(const DISP_LAYOUT_COL *area)
{
    const LIVE_EDIT_INFO *live = live_edit_get_data();
    fill_area(area);
    for (int k = 0; k < DISP_FUNC_KEY_NUM; k++) {
        // LOGID_PGM_MAX stands for a key without a source; with no live record every key is
        // treated that way.
        const LOGID id = live != nullptr ? live->fly.func[k] : LOGID_PGM_MAX;
        const char *label = id == LOGID_PGM_MAX ? " " : disp_common_get_str_lgid(static_cast<int>(id));
        draw_fkey_title(area, k, "F%d", FONT_TITLE);
        draw_cap(area, k, label, area->font_col);
    }
}

// Builds the label in two parts, ins->data and ins->data_, and joins them in dst if one is given.
// For bits 0x4008 (bits 3 and 14) the parts are "A1" and the prefix byte with "2", so dst receives
// four bytes and a terminator. ins may be null; dst needs room for up to 19 bytes.
int disp_func_make_audio_ins(_DISP_AUDIO_INS *ins, char *dst, uint32_t bits)
{
    _DISP_AUDIO_INS work{};
    if (ins == nullptr)
        ins = &work;
    *ins = _DISP_AUDIO_INS{};
    // Channels 1-9 (bits 3-11) after "A"; channels 10-16 (bits 12-18) in font 2.
    ins->data[ins->cnt++] = 'A';
    for (int b = 3; b <= 11; b++)
        if ((bits >> b) & 1u)
            ins->data[ins->cnt++] = static_cast<char>('1' + b - 3);
    // The prefix byte is written once, and only if one of bits 12 to 18 is set. Bit 12 gives '0'
    // for channel 10, bit 18 gives '6' for channel 16.
    if ((bits & 0x7F000u) != 0) {
        ins->data_[ins->cnt_++] = '\x82';
        for (int b = 12; b <= 18; b++)
            if ((bits >> b) & 1u)
                ins->data_[ins->cnt_++] = static_cast<char>('0' + b - 12);
    }
    int n = 0;
    if (dst != nullptr) {
        std::memcpy(dst, ins->data, ins->cnt);
        n = ins->cnt;
        std::memcpy(dst + n, ins->data_, ins->cnt_);
        n += ins->cnt_;
        dst[n] = '\0';
    }
    // The length without the terminator; with a null dst it is 0 although ins has been filled.
    return n;
}

void disp_func_audio_ins(const DISP_LAYOUT_COL *area)
{
    int page = keycode_get_dlgmod_Insert_Func_Stup_Page();
    // The fallback to the first page keeps the index into AudioInsPageStr within its three
    // entries.
    if (page < 0 || page >= AUDIO_INS_PAGES)
        page = 0;
    const _ZEK_SETUP_DATA *setup = zek_setup_get_cur_setup_data();
    fill_area(area);
    for (int k = 0; k < AUDIO_INS_KEYS; k++) {
        const uint32_t bits = setup != nullptr
                                  ? zek_setup_get_aud_insert_key(setup, static_cast<uint8_t>(page),
                                                                 static_cast<uint8_t>(k))
                                  : 0;
        char label[AUDIO_INS_LABEL_SIZE] = " ";
        // The builder puts out "A" even when no channel is set, so an empty setting bypasses it
        // and the cap stays blank.
        if (bits != 0)
            disp_func_make_audio_ins(nullptr, label, bits);
        draw_fkey_title(area, k, "F%d", FONT_TITLE);
        draw_cap(area, k, label, area->font_col);
    }
    // F10 shows the current page instead of a channel list, with its title in the label font.
    draw_title(area, AUDIO_INS_KEYS, "F10", FONT_LABEL);
    draw_cap(area, AUDIO_INS_KEYS, AudioInsPageStr[page], area->font_col);
}

void dsp_if_func(const DISP_LAYOUT_COL *area, UINT row)
{
    if (area == nullptr)
        return;
    switch (row) {
    case DISP_FUNC_KEY_FM_FLIST:
        disp_func_fm_flist(area);
        break;
    case DISP_FUNC_KEY_INIT_COLOR:
        disp_func_init_color(area);
        break;
    case DISP_FUNC_KEY_PGMPF:
        disp_func_pgmpf(area);
        break;
    case DISP_FUNC_KEY_RCLSEG_SEL_MULTI:
        disp_func_rclseg_sel_multi(area);
        break;
    case DISP_FUNC_KEY_AUDIO_INSERT:
        disp_func_audio_ins(area);
        break;
    case DISP_FUNC_KEY_FLY_EDIT:
        disp_func_fly_edit(area);
        break;
    default:
        // An unknown row returns before the flush, so nothing is drawn or updated.
        if (row >= DISP_FUNC_KEY_MAX)
            return;
        disp_func_normal(area, row);
        break;
    }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_FUNC_AREA, area->line, area->column, area->width, area->height);
}

void dsp_if_func_main(_DSP_IF_DATA *data)
{
    DISP_LAYOUT_COL area{};
    disp_get_layout_col_func(&area);
    dsp_if_func(&area, disp_get_func());
    // Only bit 0 is cleared, after the drawing; the other bits are kept. With null data the area
    // is still drawn.
    if (data != nullptr)
        data->func_data.func_main_flg &= ~1u;
}

// ---- cursor ------------------------------------------------------------------

uint8_t dsp_if_cursor_get_type() { return DspIfCursorInfo.type; }

void dsp_if_cursor_set_info(uint8_t type, const UINT *line)
{
    // An unknown type is stored as NO, so later table lookups by the recorded type stay in range.
    DspIfCursorInfo.type = type < DSP_IF_CURSOR_TYP_MAX ? type : static_cast<uint8_t>(DSP_IF_CURSOR_TYP_NO);
    DspIfCursorInfo.line[0] = line != nullptr ? line[0] : 0;
    DspIfCursorInfo.line[1] = line != nullptr ? line[1] : 0;
}

// Nonzero means that the request differs from the record. A null line counts as two zero words,
// just as dsp_if_cursor_set_info stores it.
int dsp_if_cursor_chk_info(uint8_t type, const UINT *line)
{
    const UINT l0 = line != nullptr ? line[0] : 0;
    const UINT l1 = line != nullptr ? line[1] : 0;
    return type != DspIfCursorInfo.type || l0 != DspIfCursorInfo.line[0] || l1 != DspIfCursorInfo.line[1];
}

uint8_t dsp_if_cursor_make_type()
{
    const int step = keycode_get_dlg_step();
    switch (keycode_get_dlg_mode()) {
    case DLG_MODE_SETIN:
        return DSP_IF_CURSOR_TYP_IN;
    case DLG_MODE_SETOUT:
        return DSP_IF_CURSOR_TYP_OUT;
    case DLG_MODE_SETDUR:
        return DSP_IF_CURSOR_TYP_DUR;
    case DLG_MODE_SETDMC:
        return DSP_IF_CURSOR_TYP_DMC;
    case DLG_MODE_AUXSETUP:
        return step == 22 || step == 30 ? DSP_IF_CURSOR_TYP_STORE : DSP_IF_CURSOR_TYP_NO;
    case DLG_MODE_SYNC_TIME:
        // This mode gives a mark at every step, unlike the event modes below, where a step not
        // listed gives none.
        return step == 66 ? DSP_IF_CURSOR_TYP_RECV : DSP_IF_CURSOR_TYP_STORE;
    case DLG_MODE_SW_EVENT:
        return step == 306 ? DSP_IF_CURSOR_TYP_SWEVT_IN : DSP_IF_CURSOR_TYP_NO;
    case DLG_MODE_MX_EVENT:
        return step == 322 ? DSP_IF_CURSOR_TYP_MXEVT_IN : DSP_IF_CURSOR_TYP_NO;
    case DLG_MODE_DMC_EVENT:
        // The two steps put the mark in different columns: offset 53 at step 329, 43 at step 330.
        if (step == 329)
            return DSP_IF_CURSOR_TYP_DMCEVT_IN;
        return step == 330 ? DSP_IF_CURSOR_TYP_DMCEVT_SPD : DSP_IF_CURSOR_TYP_NO;
    default:
        return DSP_IF_CURSOR_TYP_NO;
    }
}

// Sets in line the bit of each shown source found in ids. Bits are only added, so the caller has
// to pass line zeroed.
void dsp_if_cursor_lgid_cnv_line(const UINT *ids, UINT *line)
{
    if (ids == nullptr || line == nullptr)
        return;
    // The recorders R1-R4 all stand on the recorder line.
    const bool recorder = id_bit(ids, LOGID_R) || id_bit(ids, LOGID_R1) || id_bit(ids, LOGID_R2) ||
                          id_bit(ids, LOGID_R3) || id_bit(ids, LOGID_R4);
    for (UINT k = 0; k < DISP_TC_LINE_MAX; k++) {
        LOGID id = disp_dm_tc_get_src_id(k);
        // The list of shown sources ends at the first LOGID_PGM_MAX.
        if (id == LOGID_PGM_MAX)
            break;
        if (id >= LOGID_R1 && id <= LOGID_R4)
            id = LOGID_R;
        // With only R2 in ids, recorder is true and the line of LOGID_R is marked. A source that
        // is no recorder needs its own bit.
        if (id == LOGID_R ? !recorder : !id_bit(ids, id))
            continue;
        const int l = disp_dm_tc_get_src_line(id);
        if (l >= 0)
            set_line_bit(line, l);
    }
}

// Erases the marks of the recorded type but leaves the record as it is; the callers store the new
// state afterwards. For NO neither branch applies.
void dsp_if_cursor_clr()
{
    const uint8_t type = DspIfCursorInfo.type;
    if (tc_type(type)) {
        DISP_LAYOUT_COL tc{};
        disp_get_layout_col_tc_tc(&tc);
        int first = 0, count = 0;
        tc_marker_lines(&tc, &first, &count);
        if (count == 0)
            return;
        const int col = static_cast<int>(tc.column) + DspIfCursorColOffset[type];
        // Blanking the whole marker column makes the old line mask unnecessary.
        EGL_FillRectS(first, col, 1, count, tc.bkgd_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_TC_AREA, static_cast<UINT>(first), static_cast<UINT>(col), 1,
                             static_cast<UINT>(count));
    } else if (evt_type(type)) {
        // The cell below the scroll area exists only while the area gives
        // its two lines to an event dialog running in the background.
        if (disp_chk_scrl_area_heightmax() || keycode_get_bkgd_dlg_mode() == 0)
            return;
        DISP_LAYOUT_COL scrl{};
        int line = 0, col = 0;
        if (!evt_marker_cell(type, &scrl, &line, &col))
            return;
        EGL_FillRectS(line, col, 1, 1, scrl.bkgd_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, static_cast<UINT>(line), static_cast<UINT>(col), 1, 1);
    }
}

void dsp_if_cursor_tc(uint8_t type, const UINT *line)
{
    if (!tc_type(type) || !dsp_if_cursor_chk_info(type, line))
        return;
    // Has to come before dsp_if_cursor_set_info, because the old type decides which column is
    // erased. From IN to OUT, offset 1 is blanked and offset 15 drawn.
    dsp_if_cursor_clr();
    DISP_LAYOUT_COL tc{};
    disp_get_layout_col_tc_tc(&tc);
    int first = 0, count = 0;
    tc_marker_lines(&tc, &first, &count);
    const int col = static_cast<int>(tc.column) + DspIfCursorColOffset[type];
    // The mask is indexed by grid line, not by position in the area; bits outside the marker lines
    // have no effect.
    for (int l = first; l < first + count; l++)
        if (line_bit(line, l))
            EGL_TextFillRectS(l, col, DspIfCursorStrTbl[type], FONT_LABEL | EGL_FONT_BLINK, tc.font_col, 1,
                              tc.bkgd_col, EGL_ALIGN_LEFT, 0);
    if (count > 0)
        dsp_if_set_flsh_rect(DSP_IF_FLSH_TC_AREA, static_cast<UINT>(first), static_cast<UINT>(col), 1,
                             static_cast<UINT>(count));
    // Recorded even if no line got a mark, so the same request is not worked through again.
    dsp_if_cursor_set_info(type, line);
}

void dsp_if_cursor_evt(uint8_t type)
{
    // An event mark has one fixed cell, so the type alone tells whether anything changed.
    if (!evt_type(type) || type == DspIfCursorInfo.type)
        return;
    dsp_if_cursor_clr();
    DISP_LAYOUT_COL scrl{};
    int line = 0, col = 0;
    if (evt_marker_cell(type, &scrl, &line, &col)) {
        EGL_TextFillRectS(line, col, DspIfCursorStrTbl[type], FONT_LABEL | EGL_FONT_BLINK, scrl.font_col, 1,
                          scrl.bkgd_col, EGL_ALIGN_LEFT, 0);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, static_cast<UINT>(line), static_cast<UINT>(col), 1, 1);
    }
    dsp_if_cursor_set_info(type, nullptr);
}

void dsp_if_cursor()
{
    const uint8_t want = dsp_if_cursor_make_type();
    if (DspIfCursorInfo.type == DSP_IF_CURSOR_TYP_NO && want == DSP_IF_CURSOR_TYP_NO)
        return;
    // On another screen type the record is dropped without erasing, as those cells no longer show
    // the DM screen. Back on DM, the mark then counts as new and is drawn again.
    if (disp_get_type() != DISP_TYP_DM) {
        dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
        return;
    }
    if (tc_type(want)) {
        UINT ids[3] = {0, 0, 0};
        // tc_type has already ruled out NO, so this range is IN, OUT and DUR, which mark the
        // selected sources. STORE and RECV mark the sync targets, DMC the one monitored source.
        if (want <= DSP_IF_CURSOR_TYP_DUR) {
            const uint32_t *sel = src_sel_get_srcdata();
            if (sel != nullptr)
                std::memcpy(ids, sel, sizeof ids);
        } else if (want <= DSP_IF_CURSOR_TYP_RECV) {
            const uint32_t *trgt = keycode_dmmod_get_sync_trgt();
            if (trgt != nullptr)
                std::memcpy(ids, trgt, sizeof ids);
        } else {
            const int32_t mon = mon_sel_get_mondata();
            // Turns the single id into the set form: 40 sets bit 8 of word 1. The range check
            // keeps index and shift valid.
            if (mon >= 0 && mon < 96 && mon != LOGID_PGM_MAX)
                ids[mon / 32] |= 1u << (mon % 32);
        }
        UINT line[2] = {0, 0};
        dsp_if_cursor_lgid_cnv_line(ids, line);
        dsp_if_cursor_tc(want, line);
    } else if (evt_type(want)) {
        dsp_if_cursor_evt(want);
    } else if (DspIfCursorInfo.type != DSP_IF_CURSOR_TYP_NO) {
        // Erase first, then reset: with NO already recorded, dsp_if_cursor_clr would do nothing.
        dsp_if_cursor_clr();
        dsp_if_cursor_set_info(DSP_IF_CURSOR_TYP_NO, nullptr);
    }
}

void dsp_if_cursor_main(_DSP_IF_DATA *data)
{
    dsp_if_cursor();
    if (data != nullptr)
        data->cursor_data.cursor_main_flg &= ~1u;
}
