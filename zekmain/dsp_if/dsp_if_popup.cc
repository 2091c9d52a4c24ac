// Pop-up windows, render side: the whole pop-up by kind, its redraw when a
// part drawn in the same pass overlaps it, the in-place updates of single
// video-process and frame-control values, and the drawing functions of the
// pop-ups that show one row per device.
//
// Every text is cut at the pop-up's right edge, so nothing a pop-up draws
// leaves its rectangle.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_popup_list.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Draws the current pop-up into its rectangle and registers the cells that need flushing.
// dsp_if_popup_main runs one part function for each set bit of the flag word: a full draw, or an
// in-place update of video-process or frame-control values. A full draw looks up the kind in
// DispPopupDraw, and the device pop-ups then fill the background, write the title and rows, and
// put the marker last. Positions inside the drawing functions are relative to the pop-up; the pop_
// helpers add its origin and clip. The in-place updates depend on bit masks in the shared data,
// which are cleared once used.
constexpr int32_t kNoId = 78;
constexpr int kRowFirst = 2;  // line of logical id 0 in the device pop-ups

} // namespace

// Drawing helpers shared by the pop-up kinds (declared in disp_popup.h).

// Text at (line, column) of the pop-up, cut at the pop-up's right edge. The
// font-switch bytes take no column.
void pop_text(const DISP_LAYOUT_COL *l, int line, int col, const char *text, int font, UINT color)
{
    // A null text draws nothing, and disp_popup_frame_ctrl_main relies on that for ids without a
    // text. A start outside the pop-up drops the text whole instead of shifting it.
    if (!text || line < 0 || col < 0 || static_cast<UINT>(line) >= l->height ||
        static_cast<UINT>(col) >= l->width)
        return;
    // At least 1 here, because col is below the width. A pop-up 20 wide with text at column 13 has
    // room for 7 cells.
    const int room = static_cast<int>(l->width) - col;
    char buf[256];
    int n = 0, cells = 0;
    // Stopping at 255 bytes keeps the last place of buf for the terminator.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p && n < 255; ++p) {
        const bool takes_cell = *p < 0x80 && *p != '\n';
        // Tested before the copy, and only for bytes that take a cell. With room for 3, "ABCD"
        // stops at D, while a font-switch byte after C is still copied.
        if (takes_cell && cells == room)
            break;
        if (*p == '\n')
            break;
        buf[n++] = static_cast<char>(*p);
        if (takes_cell)
            ++cells;
    }
    buf[n] = '\0';
    EGL_TextS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, buf, font, color);
}

void pop_fill(const DISP_LAYOUT_COL *l)
{
    // The device pop-ups start with this, so cells left from an earlier draw are gone before rows
    // that may now be blank or shorter are written.
    EGL_FillRectS(static_cast<int>(l->line), static_cast<int>(l->column), static_cast<int>(l->width),
                  static_cast<int>(l->height), l->bkgd_col);
}

// Fills cells of one line of the pop-up, clipped to it.
void pop_fill_cells(const DISP_LAYOUT_COL *l, int line, int col, int width)
{
    if (line < 0 || col < 0 || static_cast<UINT>(line) >= l->height || static_cast<UINT>(col) >= l->width)
        return;
    // Cuts the width at the right edge: 7 cells from column 13 become 5 in a pop-up 18 wide.
    if (width > static_cast<int>(l->width) - col)
        width = static_cast<int>(l->width) - col;
    EGL_FillRectS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, width, 1, l->bkgd_col);
}

void pop_title(const DISP_LAYOUT_COL *l, UINT kind)
{
    // The kind indexes the title table unchecked, so callers must pass a valid pop-up kind.
    pop_text(l, 0, 0, DispPopupTitleStr[kind], 0, l->font_col);
}

void pop_pointer(const DISP_LAYOUT_COL *l, int line)
{
    pop_text(l, line, 0, "x", 2, l->font_col);
}

UINT grey_col()
{
    UINT col = 0;
    return disp_get_font_col_gray_popup(&col);
}

// A logical-id name cut or padded to 3 columns.
void name3(char *dst, int32_t id)
{
    // dst needs four bytes, three columns and the terminator, as in the callers' name[4].
    disp_common_make_str(dst, disp_common_get_str_lgid(id), 3);
}

namespace {

// The selected-source marker in column 0 of the row of ids 0-12.
void sel_marker_rows(const DISP_LAYOUT_COL *l)
{
    int32_t sel = mon_sel_get_mondata();
    if (sel >= 0 && sel <= 12)
        pop_text(l, kRowFirst + sel, 0, DispPopupSrcSel, 0, l->font_col);
}

// Gives the serial port setting of a device, or null unless the port number is in range and the
// port is enabled and belongs to this unit. The port tests below build on it and add only the type
// check.
const _ZekKtrSerialPortSetting *dcu_port(int32_t id)
{
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    if (!init)
        return nullptr;
    uint8_t port = zek_init_get_port_number(init, id);
    // Has to come before the lookup, so that a number outside the port table never reaches it.
    if (port >= ZEK_AUX_PORT_MAX)
        return nullptr;
    const _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
    if (!s || s->zek_enable == 0 || s->scu != g_zek_unit_id)
        return nullptr;
    return s;
}

// One row per device: the name in column 1 and a value text in column 5,
// for the pop-ups whose settings grey the row by a value.
typedef struct _BYTE_ROW_POPUP {
    UINT kind;
    uint8_t grey_value;  // the setting's value for an id without a port
    const char *const *texts;
    // Number of entries in texts; draw_byte_rows checks a value against it before indexing.
    uint8_t text_count;
    // Decides the colour of the value text only; the name keeps the normal colour when this test
    // fails.
    int (*port_test)(int32_t id);
} BYTE_ROW_POPUP;

void draw_byte_rows(const DISP_LAYOUT_COL *l, const BYTE_ROW_POPUP &p, uint8_t (*get)(int32_t id))
{
    pop_fill(l);
    pop_title(l, p.kind);
    const UINT grey = grey_col();
    for (int32_t id = 0; id <= 12; ++id) {
        char name[4];
        name3(name, id);
        uint8_t v = get(id);
        // A row has three outcomes. For the time code source, 6 gives a grey name alone, 0 to 5
        // give a name and a text, and any higher value gives a normal name without text.
        if (v == p.grey_value) {
            pop_text(l, kRowFirst + id, 1, name, 0, grey);
            continue;
        }
        pop_text(l, kRowFirst + id, 1, name, 0, l->font_col);
        if (v < p.text_count)
            pop_text(l, kRowFirst + id, 5, p.texts[v], 0, p.port_test(id) ? l->font_col : grey);
    }
    sel_marker_rows(l);
}

// Without a record this returns 6, the grey_value set in disp_popup_tc_src_main, so every row
// turns grey. The two numbers must stay equal.
uint8_t get_tc_src(int32_t id)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    return aux ? zek_auxsetup_get_tc_src(aux, id) : 6;
}
// The fallback of 255 matches the grey_value of the sync grade pop-up; the time code jump getter
// below works the same way.
uint8_t get_sync_grade(int32_t id)
{
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    return aux ? zek_auxsetup_get_sync_grade(aux, id) : 255;
}
uint8_t get_tc_jump(int32_t id)
{
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    return aux ? zek_auxsetup_get_tc_jump(aux, id) : 255;
}

// Places of the source-display pop-up: line and column of an id's name.
bool src_disp_place(int32_t id, int *line, int *col)
{
    struct Block {
        int32_t first, last;
        int line, col;
    };
    // The blocks do not overlap, so the search order does not matter. Ids run downwards from the
    // block's first line, and every column is at least 1, which leaves a cell for the marker on
    // the left.
    static constexpr Block blocks[] = {
        {1, 12, 2, 1},     // P1-P12
        {54, 61, 2, 11},   // effects processors 1-8
        {43, 45, 10, 11},  // mix/effect banks 1-3
        {42, 42, 13, 11},  // P/P
        {46, 53, 2, 21},   // user buses 1-8
        {62, 65, 10, 21},  // frame memories 1-4
        {66, 69, 2, 31},   // frame memories 5-8
        {13, 20, 6, 31},   // aux buses 1-8
        {70, 70, 14, 11},  // colour 1
        {71, 71, 14, 21},  // colour 2
        {72, 72, 14, 31},  // black
    };
    for (const Block &b : blocks)
        if (id >= b.first && id <= b.last) {
            *line = b.line + (id - b.first);
            *col = b.col;
            return true;
        }
    return false;
}

// Rows of the DMC-range pop-up, in drawing order, and the line of an id.
constexpr int32_t kDmcRangeIds[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                    54, 55, 56, 57, 58, 59, 60, 61, 43, 44, 45, 42};

int dmc_range_line(int32_t id)
{
    if (id >= 0 && id <= 12)
        return 2 + id;
    if (id >= 54 && id <= 61)
        return 15 + (id - 54);
    if (id >= 43 && id <= 45)
        return 23 + (id - 43);
    if (id == 42)
        return 26;
    // These ids have no row of their own; they share the line of id 0, so a selection among them
    // is marked there.
    if (id >= 73 && id <= 76)
        return 2;
    return -1;
}

// A DMC limit in tenths of a percent as a whole percent with its sign, the
// digits right-aligned in `digits` columns.
void dmc_value(char *dst, size_t size, int32_t raw, int digits)
{
    // Division cuts towards zero and the sign is taken afterwards, so -5 becomes "+" and 0, never
    // a negative zero. With three digits, -305 gives "- 30": the sign keeps its column and the
    // number is padded behind it.
    const int64_t q = static_cast<int64_t>(raw) / 10;
    const long long mag = q < 0 ? -q : q;
    std::snprintf(dst, size, "%c%*lld", q < 0 ? '-' : '+', digits, mag);
}

// Temporary crosspoint rows: text column and line of an id.
bool tmpxpt_place(int32_t id, int *line, int *col)
{
    if (id >= 0 && id <= 12) {
        *line = kRowFirst + id;
        *col = 1;
        return true;
    }
    if (id >= 13 && id <= 20) {
        *line = kRowFirst + (id - 13);
        *col = 11;
        return true;
    }
    if (id == 72) {
        *line = 10;
        *col = 11;
        return true;
    }
    return false;
}

const char *frame_ctrl_text(int32_t id)
{
    int type = sys_data_get_dev_tc_type(id);
    if (type == 1)
        return DispPopupFrameCtrl[0];
    if (type == 2)
        return DispPopupFrameCtrl[1];
    // Null stands for a type without a text; pop_text ignores it and disp_popup_fcm_dsp_up skips
    // the row.
    return nullptr;
}

// The drawing function of each kind. Kinds 13-16 share one that takes the
// kind.
typedef struct _DISP_POPUP_DRAW {
    // Each row sets at most one of the two pointers; dsp_if_popup looks at draw_kind first and
    // draws nothing when both are null.
    void (*draw)(const DISP_LAYOUT_COL *layout);
    void (*draw_kind)(const DISP_LAYOUT_COL *layout, UINT kind);
} DISP_POPUP_DRAW;

// Indexed directly by the pop-up kind, so a new row must sit at the position of its kind's value.
// The first row is the empty one for no pop-up.
const DISP_POPUP_DRAW DispPopupDraw[DISP_POPUP_TYP_MAX] = {
    {nullptr, nullptr},
    {disp_popup_sync_time_main, nullptr},
    {disp_popup_tc_src_main, nullptr},
    {disp_popup_sync_grade_main, nullptr},
    {disp_popup_src_disp_main, nullptr},
    {disp_popup_tc_jump_main, nullptr},
    {disp_popup_master_sub_main, nullptr},
    {disp_popup_dmc_range_main, nullptr},
    {disp_popup_reel_main, nullptr},
    {disp_popup_gpi_main, nullptr},
    {disp_popup_attr_gpi_main, nullptr},
    {disp_popup_cnsr_main, nullptr},
    {disp_popup_cnsr_lst_m_main, nullptr},
    {nullptr, disp_popup_mlt_split_main},
    {nullptr, disp_popup_mlt_split_main},
    {nullptr, disp_popup_mlt_split_main},
    {nullptr, disp_popup_mlt_split_main},
    {disp_popup_tc_calc_main, nullptr},
    {disp_popup_frame_bump_main, nullptr},
    {disp_popup_pf_key_main, nullptr},
    {disp_popup_lm_reelsum_main, nullptr},
    {disp_popup_lm_gaplist_main, nullptr},
    {disp_popup_lm_qtrace_main, nullptr},
    {disp_popup_vproc_main, nullptr},
    {disp_popup_auto_rec_log_main, nullptr},
    {disp_popup_tmpxpt_main, nullptr},
    {disp_popup_frame_ctrl_main, nullptr},
    {disp_popup_coldm_main, nullptr},
    {disp_popup_keyevt_main, nullptr},
    {disp_popup_fm_flist_main, nullptr},
};

} // namespace

// Entry n is run for bit n of popup_main_flg, in ascending order, so a full draw comes before the
// in-place updates.
const DSP_POPUP_FUNC DspPopupFunc[DSP_IF_POPUP_MAX] = {dsp_if_popup, dsp_if_tbc, dsp_if_fcm};

// ---- device port tests --------------------------------------------------------

int disp_popup_check_dcuport(int32_t id)
{
    return dcu_port(id) ? 1 : 0;
}

int disp_popup_check_vtr_dcuport(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = dcu_port(id);
    // The pointer is tested first because dcu_port returns null for a device without a usable
    // port.
    return s && s->type == SERIAL_PORT_VTR ? 1 : 0;
}

int disp_popup_check_vtrddr_dcuport(int32_t id)
{
    const _ZekKtrSerialPortSetting *s = dcu_port(id);
    return s && (s->type == SERIAL_PORT_VTR || s->type == SERIAL_PORT_DDR || s->type == SERIAL_PORT_VDCP) ? 1 : 0;
}

// ---- the device pop-ups -------------------------------------------------------

void disp_popup_sync_time_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_SYNC_TIME);
    const UINT grey = grey_col();
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id = 0; id <= 12; ++id) {
        char name[4];
        name3(name, id);
        TCPOS st{};
        // A missing record and a getter result of 0 are treated alike: the name is drawn grey and
        // the value is left out.
        if (!aux || !zek_auxsetup_get_sync_time(aux, &st, id)) {
            pop_text(l, kRowFirst + id, 1, name, 0, grey);
            continue;
        }
        pop_text(l, kRowFirst + id, 1, name, 0, l->font_col);
        char val[DISP_TCPOS_STR_SIZE + 4] = "";
        // A tcfield of -1 marks a time that is not set; it is caught here before the value is
        // formatted as a time code.
        if (st.tcfield == -1)
            std::snprintf(val, sizeof val, "%s", "UNDEFINED");
        else
            disp_common_make_tcpos(val, &st);
        pop_text(l, kRowFirst + id, 5, val, 0, disp_popup_check_vtrddr_dcuport(id) ? l->font_col : grey);
    }
    sel_marker_rows(l);
}

void disp_popup_tc_src_main(const DISP_LAYOUT_COL *l)
{
    static constexpr BYTE_ROW_POPUP p = {DISP_POPUP_TYP_TC_SRC, 6, DispPopupTcSrcStr, 6, disp_popup_check_vtr_dcuport};
    draw_byte_rows(l, p, get_tc_src);
}

void disp_popup_sync_grade_main(const DISP_LAYOUT_COL *l)
{
    // With six texts and 255 as grey value, the values 6 to 254 show a name without a text.
    static constexpr BYTE_ROW_POPUP p = {DISP_POPUP_TYP_SYNC_GRADE, 255, DispPopupSyncGrdStr, 6,
                                         disp_popup_check_vtrddr_dcuport};
    draw_byte_rows(l, p, get_sync_grade);
}

void disp_popup_tc_jump_main(const DISP_LAYOUT_COL *l)
{
    static constexpr BYTE_ROW_POPUP p = {DISP_POPUP_TYP_TC_JUMP, 255, DispPopupTcJumpStr, 2,
                                         disp_popup_check_vtr_dcuport};
    draw_byte_rows(l, p, get_tc_jump);
}

void disp_popup_src_disp_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    if (!aux)
        return;
    char head[64];
    // The heading carries two numbers from the record, so it is built here and not taken by
    // pop_title. Without a record the pop-up stays blank.
    std::snprintf(head, sizeof head, "        SOURCE DISPLAY  D:%-2d  P:%-2d", zek_auxsetup_get_disp_line(aux),
                  zek_auxsetup_get_popup_line(aux));
    pop_text(l, 0, 0, head, 0, l->font_col);
    for (int32_t id = 1; id <= 72; ++id) {
        int line = 0, col = 0;
        if (!src_disp_place(id, &line, &col))
            continue;
        uint8_t state = zek_auxsetup_get_src_disp_data(aux, id);
        // Only states 0 to 3 index the text table; for any other state the whole entry is left
        // out, name included.
        if (state > 3)
            continue;
        char name[4];
        name3(name, id);
        pop_text(l, line, col, name, 0, l->font_col);
        pop_text(l, line, col + 4, DispPopupSrcDispStr[state], 0, l->font_col);
    }
    int line = 0, col = 0;
    // The marker goes one cell left of the name, so a name in column 11 is marked in column 10.
    // The selected id may have no place, hence the test.
    if (src_disp_place(mon_sel_get_mondata(), &line, &col))
        pop_text(l, line, col - 1, DispPopupSrcSel, 0, l->font_col);
}

void disp_popup_master_sub_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_MS);
    DM_DATA *dm = dm_get_cur_dmdata();
    for (int32_t id = 0; id <= 12; ++id) {
        char name[4];
        name3(name, id);
        pop_text(l, kRowFirst + id, 1, name, 0, l->font_col);
        const char *text = "UNDEFINED";
        // Without edit data the value counts as 0 and the row reads UNDEFINED. 129 and 130 are 1
        // and 2 with 128 added, and show the same words in lower case.
        switch (dm ? dm_get_ms_data(dm, static_cast<uint32_t>(id)) : 0) {
        case 1: text = "MASTER"; break;
        case 2: text = "SUB"; break;
        case 129: text = "master"; break;
        case 130: text = "sub"; break;
        default: break;
        }
        pop_text(l, kRowFirst + id, 5, text, 0, l->font_col);
    }
    sel_marker_rows(l);
}

void disp_popup_dmc_range_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_DMC_RANGE);
    pop_text(l, 1, 0, "       REV   FWD SLOW SCAN", 0, l->font_col);
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    for (int32_t id : kDmcRangeIds) {
        const int line = dmc_range_line(id);
        char name[4];
        name3(name, id);
        pop_text(l, line, 1, name, 0, l->font_col);
        if (!aux)
            continue;
        struct Limit {
            int (*get)(const _ZEK_AUXSETUP_DATA *, int32_t, int32_t *);
            int col, digits;
        };
        // The columns line up with the heading above: REV ends in column 9, and a sign in column 5
        // with four digits ends there too. Change heading and table together.
        static constexpr Limit limits[] = {{zek_auxsetup_get_dmcrange_rev, 5, 4},
                                           {zek_auxsetup_get_dmcrange_fwd, 11, 4},
                                           {zek_auxsetup_get_dmcrange_slow, 17, 3},
                                           {zek_auxsetup_get_dmcrange_scan, 22, 3}};
        for (const Limit &lim : limits) {
            int32_t v = 0;
            // Any result other than 1 leaves this one column blank; the other limits of the row
            // are still drawn.
            if (lim.get(aux, id, &v) != 1)
                continue;
            char text[24];
            dmc_value(text, sizeof text, v, lim.digits);
            pop_text(l, line, lim.col, text, 0, l->font_col);
        }
    }
    int32_t sel = mon_sel_get_mondata();
    // Nothing selected is a normal case, so it leaves before the lookup, which would give -1 and
    // log an error.
    if (sel == kNoId)
        return;
    const int line = dmc_range_line(sel);
    if (line < 0) {
        std::fprintf(stderr, "%s : Unknouwn Logical ID\n", __func__);
        return;
    }
    pop_text(l, line, 0, DispPopupSrcSel, 0, l->font_col);
}

void disp_popup_reel_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    // Any page value other than 1 is treated as the first page.
    const int page = keycode_dmmod_reel_get_page() == 1 ? 1 : 0;
    char title[DISP_POPUP_TITLE_LEN + 1];
    // The title is copied because its page digit is overwritten next. The size includes the
    // terminator, so the copy remains a proper string.
    std::memcpy(title, DispPopupTitleStr[DISP_POPUP_TYP_REEL], sizeof title);
    title[11] = page == 0 ? '1' : '2';
    pop_text(l, 0, 0, title, 0, l->font_col);

    struct Block {
        int32_t first, last;
        int line;
    };
    static constexpr Block page0[] = {{0, 12, 2}};
    static constexpr Block page1[] = {{13, 20, 2}, {62, 69, 11}};
    const _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    DM_DATA *dm = dm_get_cur_dmdata();
    auto draw_block = [&](const Block &b) {
        for (int32_t id = b.first; id <= b.last; ++id) {
            char name[4];
            name3(name, id);
            char reel[8] = {};
            if (aux)
                zek_auxsetup_get_reel_name(aux, reel, id);
            reel[7] = '\0';
            const char *file = "";
            const char *ccr = "";
            if (dm) {
                const uint8_t *dev = dm_get_dev_file(dm, static_cast<uint32_t>(id));
                if (dev && dev[0] != 0)
                    file = "F";
                uint8_t reel7[7] = {};
                std::memcpy(reel7, reel, sizeof reel7);
                // List 0 is asked first, so a reel found in both lists shows CCR1.
                if (dm_chk_ccr_reel(dm, 0, reel7) == 1)
                    ccr = "CCR1";
                else if (dm_chk_ccr_reel(dm, 1, reel7) == 1)
                    ccr = "CCR2";
            }
            char row[64];
            std::snprintf(row, sizeof row, "%s %-6.6s %1s  %-4.4s", name, reel, file, ccr);
            pop_text(l, b.line + (id - b.first), 1, row, 0, l->font_col);
        }
    };
    if (page == 0)
        for (const Block &b : page0)
            draw_block(b);
    else
        for (const Block &b : page1)
            draw_block(b);

    const int pos = keycode_dmmod_reel_get_position();
    const int last = page == 0 ? 12 : 15;
    if (pos >= 0 && pos <= last)
        pop_pointer(l, 2 + pos + (page == 1 && pos > 7 ? 1 : 0));
}

void disp_popup_frame_bump_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_FRAME_BUMP);
    for (int32_t id = 0; id <= 12; ++id) {
        char name[4];
        name3(name, id);
        pop_text(l, kRowFirst + id, 1, name, 0, l->font_col);
        int32_t dur = sync_play_get_dur(id);
        // INT32_MIN means there is no duration; leaving here also keeps it out of the calculations
        // below.
        if (dur == INT32_MIN)
            continue;
        const uint8_t type = sys_data_get_tc_type(id);
        const int32_t day = TcGetInfField(TCINF_24H, type);
        // A duration of exactly one whole day, forwards or backwards, is shown as zero. The day
        // length depends on the time code type of the device.
        if (day != 0 && (dur == day || dur == -day))
            dur = 0;
        TCDUR d{};
        TcSetDurData(&d, dur, type);
        char text[DISP_SIGN_TCDUR_STR_SIZE + 4] = "";
        // The conversion reports success with 0, and only then is the text drawn.
        if (disp_common_make_sign_tcdur(text, &d) == 0)
            pop_text(l, kRowFirst + id, 4, text, 0, l->font_col);
    }
}

int disp_popup_vproc_disp_data(int item, char *text)
{
    // text must hold at least 8 bytes. Clearing it first means every failing path returns an empty
    // string together with 0.
    std::memset(text, 0, 8);
    if (item < 0 || item >= VPROC_ITEM_MAX)
        return 0;
    const VPROC_ADJST_CTRL *ctrl = vproc_get_ctrl();
    const DMC_EVT_MNG_DATA *mng = dmc_evt_get_mng();
    if (!ctrl || !mng || !ctrl[item].get_func)
        return 0;
    int16_t v = 0;
    if (!ctrl[item].get_func(&mng->vproc, &v))
        return 0;
    char buf[32];
    if (ctrl[item].type == 0) {
        // A gain: tenths of a percent of 16384, printed with the sign in
        // front of the whole part so that a negative value keeps its
        // digits.
        const int tenths = static_cast<int>(v) * 1000 / 16384;
        // A raw value of 16384 gives 1000 tenths and prints as 100.0. For -82 the result is -5
        // tenths, whose whole part is 0, so the sign has to be added separately to get -0.5.
        const int mag = tenths < 0 ? -tenths : tenths;
        char whole[8];
        std::snprintf(whole, sizeof whole, "%s%d", tenths < 0 ? "-" : "", mag / 10);
        std::snprintf(buf, sizeof buf, "%3s.%d  ", whole, mag % 10);
    } else if (ctrl[item].type == 1) {
        const int mag = v < 0 ? -static_cast<int>(v) : v;
        // Seven columns, with the first kept for the sign: -12 becomes "-12" and four blanks.
        std::snprintf(buf, sizeof buf, " %2d    ", mag);
        if (v < 0)
            buf[0] = '-';
    } else {
        return 0;
    }
    // Exactly seven columns are copied, the width that disp_popup_vproc_dsp_up clears and flushes.
    std::memcpy(text, buf, 7);
    text[7] = '\0';
    // The last column shows U when the raw value equals the item's unity value. The raw numbers
    // are compared, so a value that merely rounds to the same text gets no mark.
    if (v == ctrl[item].unty)
        text[6] = 'U';
    return 1;
}

void disp_popup_vproc_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_VPROC);
    const VPROC_ADJST_CTRL *ctrl = vproc_get_ctrl();
    if (!ctrl)
        return;
    for (int i = 0; i < VPROC_ITEM_MAX; ++i) {
        const int line = ctrl[i].line;
        pop_text(l, line, 1, DispPopupVprocStr[i], 0, l->font_col);
        char text[8];
        if (disp_popup_vproc_disp_data(i, text))
            pop_text(l, line, 13, text, 0, l->font_col);
    }
    const int cur = vproc_get_cursor() & 7;
    pop_pointer(l, cur + 2 + (cur >= 4 ? 1 : 0));
}

void disp_popup_vproc_dsp_up(const DISP_LAYOUT_COL *l, UBYTE items)
{
    // The update request may be handled after another pop-up has taken over; without this test the
    // values would be written into that one.
    if (disp_get_popup_type() != DISP_POPUP_TYP_VPROC)
        return;
    const VPROC_ADJST_CTRL *ctrl = vproc_get_ctrl();
    if (!ctrl)
        return;
    for (int i = 0; i < VPROC_ITEM_MAX; ++i) {
        if (!(items & (1u << i)))
            continue;
        char text[8];
        if (!disp_popup_vproc_disp_data(i, text))
            continue;
        const int line = ctrl[i].line;
        // 20 is column 13 plus the 7 cells written. Items that do not fit are skipped, so the
        // flush rectangle below stays inside the pop-up.
        if (line < 0 || static_cast<UINT>(line) >= l->height || l->width < 20)
            continue;
        // The cells are cleared before the text goes in, because drawing a text does not by itself
        // fill its background here. Only these 7 cells are registered for flushing.
        pop_fill_cells(l, line, 13, 7);
        pop_text(l, line, 13, text, 0, l->font_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_POPUP_AREA, l->line + line, l->column + 13, 7, 1);
    }
}

void disp_popup_tmpxpt_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_TMPXPT);
    // The dialog step decides which crosspoints are listed. In any other step only the background
    // and title are drawn.
    const int step = keycode_get_dlg_step();
    int target;  // 0 switcher, 1 mixer
    if (step == DLG_STEP_AUXSETUP_TMPXPT_SET_SWER || step == DLG_STEP_AUXSETUP_TMPXPT_INIT_SWER)
        target = 0;
    else if (step == DLG_STEP_AUXSETUP_TMPXPT_SET_MIXER || step == DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER)
        target = 1;
    else
        return;
    pop_text(l, 1, 12, DispPopupTmpXptStr[target], 0, l->font_col);
    const DM_DATA *dm = dm_get_cur_dmdata();
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    for (int32_t id = 0; id <= 72; ++id) {
        int line = 0, col = 0;
        if (!tmpxpt_place(id, &line, &col))
            continue;
        uint16_t a = 0xFFFF, b = 0xFFFF;
        if (dm)
            a = target == 0 ? dm_get_swer_tmpxpt(dm, static_cast<uint32_t>(id))
                            : dm_get_mixer_tmpxpt(dm, static_cast<uint32_t>(id));
        if (init)
            b = target == 0 ? zek_init_get_swtchr_xpt(init, id) : zek_init_get_mixer_xpt(init, id);
        char xpt[16] = "";
        // 0xFFFF means no crosspoint. With a temporary value of 12 and an initial value of 7 the
        // row shows 12#; if both are 7, or only the initial one is set, it shows 7 without the
        // mark.
        if (a != 0xFFFF && a != b)
            std::snprintf(xpt, sizeof xpt, "%3d#", a);
        else if (b != 0xFFFF)
            std::snprintf(xpt, sizeof xpt, "%3d ", b);
        char row[32];
        // The row of id 0 carries the name of id 73, though its crosspoints are still read with id
        // 0.
        std::snprintf(row, sizeof row, "%-3.3s %s", disp_common_get_str_lgid(id == 0 ? 73 : id), xpt);
        pop_text(l, line, col, row, 0, l->font_col);
    }
    int line = 0, col = 0;
    if (tmpxpt_place(keycode_auxsetup_get_tmpxpt_lgid(), &line, &col))
        pop_text(l, line, col - 1, DispPopupSrcSel, 0, l->font_col);
}

void disp_popup_frame_ctrl_main(const DISP_LAYOUT_COL *l)
{
    pop_fill(l);
    pop_title(l, DISP_POPUP_TYP_FRAME_CTRL);
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    char mode[16];
    // Mode 0 takes the second text; any other mode, or missing initial data, takes the first.
    std::snprintf(mode, sizeof mode, "[%s]",
                  init && zek_init_get_frame_ctrl_mode(init) == 0 ? DispPopupFrameCtrl[1] : DispPopupFrameCtrl[0]);
    pop_text(l, 1, 9, mode, 0, l->font_col);
    for (int32_t id = 0; id <= 12; ++id) {
        char name[4];
        name3(name, id);
        pop_text(l, kRowFirst + id, 1, name, 0, l->font_col);
        pop_text(l, kRowFirst + id, 5, frame_ctrl_text(id), 0, l->font_col);
    }
    sel_marker_rows(l);
}

void disp_popup_fcm_dsp_up(const DISP_LAYOUT_COL *l, UWORD ids)
{
    if (disp_get_popup_type() != DISP_POPUP_TYP_FRAME_CTRL)
        return;
    for (int32_t id = 0; id <= 12; ++id) {
        if (!(ids & (1u << id)))
            continue;
        const char *text = frame_ctrl_text(id);
        if (!text)
            continue;
        const int line = kRowFirst + id;
        // 13 is column 5 plus the 8 cells cleared and flushed below.
        if (static_cast<UINT>(line) >= l->height || l->width < 13)
            continue;
        pop_fill_cells(l, line, 5, 8);
        pop_text(l, line, 5, text, 0, l->font_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_POPUP_AREA, l->line + line, l->column + 5, 8, 1);
    }
}

// ---- render side ----------------------------------------------------------------

void dsp_if_popup(DSP_IF_DATA *, const DISP_LAYOUT_COL *l)
{
    const UINT kind = disp_get_popup_type();
    if (kind == DISP_POPUP_TYP_NO || kind >= DISP_POPUP_TYP_MAX)
        return;
    const DISP_POPUP_DRAW &row = DispPopupDraw[kind];
    if (row.draw_kind)
        row.draw_kind(l, kind);
    else if (row.draw)
        row.draw(l);
    // Registers the full rectangle, since the drawing functions do not register anything for a
    // full draw themselves.
    dsp_if_set_flsh_rect(DSP_IF_FLSH_POPUP_AREA, l->line, l->column, l->width, l->height);
}

void dsp_if_all_popup_main(DSP_IF_DATA *data)
{
    DISP_LAYOUT_COL l{};
    // Draws whatever the flag word says and leaves its bits as they are.
    disp_get_layout_col_popup(&l);
    dsp_if_popup(data, &l);
}

void dsp_if_popup_main(DSP_IF_DATA *data)
{
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_popup(&l);
    for (UINT part = 0; part < DSP_IF_POPUP_MAX; ++part) {
        // With a flag word of 5, parts 0 and 2 run. Each bit is cleared after its own function,
        // and the layout is fetched once for all parts.
        if (!(data->popup_data.popup_main_flg & (1u << part)))
            continue;
        DspPopupFunc[part](data, &l);
        data->popup_data.popup_main_flg &= ~(1u << part);
    }
}

int dsp_if_chk_cnflct_area(const DISP_LAYOUT_COL *l, const _DSP_IF_FLSH_DATA *f)
{
    // The sums are formed in 64 bits so that large unsigned positions cannot wrap round.
    const int64_t a_l0 = l->line, a_l1 = a_l0 + l->height;
    const int64_t a_c0 = l->column, a_c1 = a_c0 + l->width;
    const int64_t b_l0 = f->line, b_l1 = b_l0 + f->height;
    const int64_t b_c0 = f->col, b_c1 = b_c0 + f->width;
    // Needed because an empty rectangle lying inside the other would otherwise pass the comparison
    // below.
    if (l->width == 0 || l->height == 0 || f->width == 0 || f->height == 0)
        return 0;
    return a_l0 < b_l1 && b_l0 < a_l1 && a_c0 < b_c1 && b_c0 < a_c1 ? 1 : 0;
}

void dsp_if_popup_cnflct_area(DSP_IF_DATA *data)
{
    const UINT kind = disp_get_popup_type();
    if (kind == DISP_POPUP_TYP_NO || kind >= DISP_POPUP_TYP_MAX)
        return;
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_popup(&l);
    // Relies on the area numbers from the edit area to the function area being consecutive.
    for (UINT area = DSP_IF_FLSH_EDT_AREA; area <= DSP_IF_FLSH_FUNC_AREA; ++area) {
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(area);
        if (!f) {
            std::fprintf(stderr, "%s:area undef (%d)\n", __func__, static_cast<int>(area));
            continue;
        }
        // Only areas already registered for flushing count, so this has to run after they are
        // drawn. One overlap is enough: the redraw covers the whole pop-up, and the loop ends.
        if (f->flsh && dsp_if_chk_cnflct_area(&l, f)) {
            dsp_if_popup(data, &l);
            return;
        }
    }
}

void dsp_if_tbc(DSP_IF_DATA *data, const DISP_LAYOUT_COL *l)
{
    if (dsp_if_chk_flsh())
        dsp_if_popup(data, l);
    else
        disp_popup_vproc_dsp_up(l, data->popup_data.popup_tbc_data);
    // Cleared on both paths, since a full redraw has already shown the marked values. dsp_if_fcm
    // handles its own mask in the same way.
    data->popup_data.popup_tbc_data = 0;
}

void dsp_if_fcm(DSP_IF_DATA *data, const DISP_LAYOUT_COL *l)
{
    if (dsp_if_chk_flsh())
        dsp_if_popup(data, l);
    else
        disp_popup_fcm_dsp_up(l, data->popup_data.popup_fcm_data);
    data->popup_data.popup_fcm_data = 0;
}

UINT dsp_if_chk_dsp_popup()
{
    // Returns the masked bit, so test it for non-zero. Ask before dsp_if_popup_main runs, because
    // that clears the bit.
    return dsp_if_get_data()->popup_data.popup_main_flg & (1u << DSP_IF_POPUP_ALL);
}
