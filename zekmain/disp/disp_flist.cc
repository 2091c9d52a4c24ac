// Device file list screen: header with the sort marker, the clips of a disk
// recorder or a frame memory between the top and end banners, and the row
// pointer, each a part of the render pass; and the full-screen scroll title.
#include "zekmain/disp/disp_flist.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Draws the clip list from the one control record that flist_get_data_ctrl supplies. Marked parts
// go through DspFListFunc, then branch on the list type (0 disk recorder, 1 frame memory) and meet
// again in draw_list and draw_cursor, which differ only in the row formatter and the mark-clearing
// call passed in. Positions in that record count the top banner as 0 and the first clip as 1, and
// list and cursor both depend on this. The scroll title has its own layout and mark word but uses
// the same cell helpers.
#define FLIST_BAR44 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
#define FLIST_BAR43 "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
// The escapes stand in literals of their own because 'a' is a hex digit: written in one literal,
// \x82 would swallow the bar that follows it. Both banners have the same length, so one array
// width serves them.
const char FListTopEnd[2][FLIST_BANNER_LEN + 1] = {
    "\x82" FLIST_BAR44 "\x80 TOP OF LIST \x82" FLIST_BAR43,
    "\x82" FLIST_BAR44 "\x80 END OF LIST \x82" FLIST_BAR43,
};
#undef FLIST_BAR44
#undef FLIST_BAR43

// The order must match the part numbers used as bits in the mark word. The cursor may come before
// the list because it uses column 0 and the list starts at column 1.
const DSP_FLIST_FUNC DspFListFunc[DSP_IF_FLIST_MAX] = {dsp_if_flist_title, dsp_if_flist_cursor, dsp_if_flist_list};

namespace {

constexpr int kFirstRow = 2;  // line of the top banner or of the first row
constexpr int kScreenLines = 45;
const char kVdcpHeader[] = "  NO    FILE NAME                LENGTH";
const char kFmHeader[] = "  NO    FILE NAME                LENGTH             EXT";
const char kFullscrlHeader[] = "EDIT  REEL   MODE       TYPE                 P-IN         P-OUT        R-IN         "
                               "R-OUT    SPEED";

void layout_of_screen(DISP_LAYOUT_COL *l) { disp_get_layout_col_flist(l); }

UINT grey_font()
{
    UINT c = 0;
    return disp_get_col_set_gray_char_font_col(&c);
}

UINT changed_font()
{
    UINT c = 0;
    return disp_get_col_set_chg_char_font_col(&c);
}

void put(const DISP_LAYOUT_COL *l, int line, int col, const char *text, int font, UINT colour)
{
    EGL_TextS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, text, font, colour);
}

// Empty or negative sizes are dropped, which matters because callers pass width - 2 and height - 2
// from the layout.
void clear_cells(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    if (width > 0 && height > 0)
        EGL_FillRectS(static_cast<int>(l->line) + line, static_cast<int>(l->column) + col, width, height,
                      l->bkgd_col);
}

void flush_cells(const DISP_LAYOUT_COL *l, int line, int col, int width, int height)
{
    if (width > 0 && height > 0)
        dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, l->line + static_cast<UINT>(line),
                             l->column + static_cast<UINT>(col), static_cast<UINT>(width),
                             static_cast<UINT>(height));
}

// The 24-byte clip name as a terminated text.
void clip_name(char *dst, const FLIST_DATA *e)
{
    const size_t n = strnlen(e->name, sizeof e->name);
    std::memcpy(dst, e->name, n);
    dst[n] = '\0';
}

// The disk recorder's serial port of the list's device.
int vdcp_port(const FLIST_DATA_CTRL *ctrl)
{
    const _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    // Without initial data the port is -1.
    return init ? zek_init_get_port_number(init, static_cast<int32_t>(ctrl->id)) : -1;
}

// The entry is the device's current clip.
bool current_clip(const FLIST_DATA_CTRL *ctrl, const FLIST_DATA *e)
{
    if (!e)
        return false;
    char name[sizeof e->name + 1];
    clip_name(name, e);
    // The two device kinds keep their current clip in different modules; the frame memory also
    // needs the clip's attribute to tell entries apart.
    if (ctrl->lst.type == 0)
        return vdcp_chk_cur_name(vdcp_port(ctrl), name) == 1;
    return fm_chk_cur_name(name, e->attr) == 1;
}

// The length of a disk-recorder clip from its BCD bytes, leading empty
// fields blanked.
void vdcp_length(char *dst, size_t size, uint32_t len)
{
    // One byte per field, hours on top and frames at the bottom. Printing in hex shows the BCD
    // digits unchanged: 0x15 appears as 15.
    const unsigned h = (len >> 24) & 0xFF, m = (len >> 16) & 0xFF, s = (len >> 8) & 0xFF;
    const unsigned long f = len & 0xFF;
    const char sep = disp_common_get_tc_sep(static_cast<uint8_t>(g_zek_frame_rate));
    char hh[8], mm[8], ss[8];
    // Set once a higher field has been printed; from then on lower fields keep their leading zero.
    // For 0x00021507 the hours are blank, minutes give " 2:" and seconds "15", followed by the
    // separator and "07". The result is 11 columns wide for BCD fields, so lengths line up.
    bool shown = h != 0;
    if (shown)
        std::snprintf(hh, sizeof hh, "%2x:", h);
    else
        std::snprintf(hh, sizeof hh, "   ");
    if (shown)
        std::snprintf(mm, sizeof mm, "%02x:", m);
    else if (m != 0)
        std::snprintf(mm, sizeof mm, "%2x:", m);
    else
        std::snprintf(mm, sizeof mm, "   ");
    shown = shown || m != 0;
    std::snprintf(ss, sizeof ss, shown ? "%02x" : "%2x", s);
    std::snprintf(dst, size, "%s%s%s%c%02lx", hh, mm, ss, sep, f);
}

typedef void (*ROW_TEXT)(const FLIST_DATA_CTRL *ctrl, const FLIST_DATA *e, char *dst, size_t size);

void vdcp_row(const FLIST_DATA_CTRL *, const FLIST_DATA *e, char *dst, size_t size)
{
    char name[sizeof e->name + 1];
    clip_name(name, e);
    char length[32];
    vdcp_length(length, sizeof length, e->len);
    // The remainder keeps the number within four digits: clip 12345 shows as 2345. Rows are drawn
    // one column to the right of the header, which puts the name under FILE NAME at column 8.
    std::snprintf(dst, size, " %4d  %-23s  %s", e->no % 10000, name, length);
}

void fm_row(const FLIST_DATA_CTRL *ctrl, const FLIST_DATA *e, char *dst, size_t size)
{
    char name[sizeof e->name + 1];
    clip_name(name, e);
    // Three bytes larger than a terminated name, as fm_get_dsp_name works on the text in place.
    char shown[sizeof e->name + 4];
    clip_name(shown, e);
    fm_get_dsp_name(shown, e->attr);
    char length[DISP_TCDUR_STR_SIZE] = "STILL";
    // Bit 0 of the list mode selects durations; without it each row reads STILL. The count in len
    // becomes a time through the time-code type of this device.
    if (ctrl->lst.mode & 1) {
        TCDUR d{};
        TcSetDurData(&d, static_cast<int32_t>(e->len), sys_data_get_tc_type(static_cast<int32_t>(ctrl->id)));
        length[0] = '\0';
        disp_common_make_tcdur(length, &d);
    }
    // The last character falls at screen column 52, under the E of EXT, and is set when the
    // entry's board value is not 0.
    std::snprintf(dst, size, "%5d  %-23s  %-11s  %c     %c", e->no % 100000, shown, length, ' ',
                  e->board != 0 ? 'E' : ' ');
}

// The rows between the banners; `end` is left at the last line shown.
void draw_list(int clear, FLIST_DATA_CTRL *ctrl, ROW_TEXT row_text, void (*clear_mark)())
{
    DISP_LAYOUT_COL l{};
    layout_of_screen(&l);
    const int height = static_cast<int>(l.height);
    const int width = static_cast<int>(l.width);
    if (clear)
        clear_cells(&l, kFirstRow, 1, width - 2, height - 2);
    int line = kFirstRow;
    int entry = 0;
    // At top 0 the banner takes the first line and clips start at entry 0. Further down, the
    // banner has scrolled away and entry is top - 1, so top 5 begins with entry 4.
    if (ctrl->top == 0) {
        if (line < height)
            put(&l, line, 1, FListTopEnd[0], 0, l.font_col);
        ++line;
    } else {
        entry = ctrl->top - 1;
    }
    const UINT changed = changed_font();
    // Stops at the bottom of the layout, at the last clip, or at once when there is no clip array;
    // an empty list then shows the two banners directly below each other.
    for (; line < height && entry < ctrl->lst.cnt && ctrl->lst.pData; ++line, ++entry) {
        const FLIST_DATA *e = &ctrl->lst.pData[entry];
        char text[160];
        row_text(ctrl, e, text, sizeof text);
        put(&l, line, 1, text, 0, current_clip(ctrl, e) ? changed : l.font_col);
    }
    // Reached with a free line only if the clips ran out first, so the end banner appears just on
    // the last page.
    if (line < height) {
        put(&l, line, 1, FListTopEnd[1], 0, l.font_col);
        ++line;
    }
    ctrl->end = static_cast<uint16_t>(line - 3 + ctrl->top);
    flush_cells(&l, kFirstRow, 1, width - 2, height - 2);
    // Called after all rows are drawn, since the rows ask for the current clip while they are
    // formatted.
    clear_mark();
}

void draw_cursor(int clear, FLIST_DATA_CTRL *ctrl)
{
    DISP_LAYOUT_COL l{};
    layout_of_screen(&l);
    const int height = static_cast<int>(l.height);
    // The old pointer is wiped and flushed first, so it also vanishes when the new position turns
    // out to be off the page.
    if (clear) {
        clear_cells(&l, kFirstRow, 0, 1, height - 2);
        flush_cells(&l, kFirstRow, 0, 1, height - 2);
    }
    const int row = kFirstRow + static_cast<int>(ctrl->cur) - static_cast<int>(ctrl->top);
    if (row < kFirstRow)
        return; // above the list: nothing to point at
    if (row < height) {
        FLIST_DATA cur{};
        // The pointer takes the changed colour only when the entry under it can be read and is the
        // device's current clip, matching the colour of that row.
        const bool current = flist_get_cur_data(&cur) == 1 && current_clip(ctrl, &cur);
        put(&l, row, 0, "x", 2, current ? changed_font() : l.font_col);
    }
    // Keeps the flush rectangle within the 45 lines of the screen.
    if (static_cast<int>(l.line) + row < kScreenLines)
        flush_cells(&l, row, 0, 1, 1);
}

void fullscrl_title(DSP_IF_DATA *data, int clear)
{
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_fullscrl_edtarea(&l);
    // Only the two title lines are cleared, although the drawing function then flushes the whole
    // layout area.
    if (clear)
        clear_cells(&l, 0, 0, static_cast<int>(l.width), 2);
    dsp_if_fullscrl_title(data, &l);
}

} // namespace

// ---- screen maker ----------------------------------------------------------------

void disp_flist_main()
{
    disp_set_type(DISP_TYP_FLIST);
    dsp_if_all_dsp_trg();
}

// Returns 1 in the main and sort dialogs of the frame-memory list, 0 in any other mode.
int disp_flist_popup()
{
    const int mode = keycode_get_dlg_mode();
    return mode == DLG_MODE_FM_FLIST_MAIN || mode == DLG_MODE_FM_FLIST_SORT ? 1 : 0;
}

// ---- drawing ---------------------------------------------------------------------

void disp_flist_lst_main(int clear, FLIST_DATA_CTRL *ctrl)
{
    if (!ctrl)
        return;
    DISP_LAYOUT_COL l{};
    layout_of_screen(&l);
    if (clear)
        clear_cells(&l, 0, 0, 56, 2);
    int order = ctrl->order;
    // An order outside 0 to 3 is reported and drawn as 0; the value in the control record itself
    // is not changed.
    if (order > 3) {
        std::fprintf(stderr, "[%s]:sort order err=%d\n", __func__, order);
        order = 0;
    }
    put(&l, 0, 47, "FILE LIST", 0, l.font_col);
    // A list of another type gets the FILE LIST title but neither header nor sort marker.
    const char *header = ctrl->lst.type == 0 ? kVdcpHeader : ctrl->lst.type == 1 ? kFmHeader : nullptr;
    if (header) {
        put(&l, 1, 0, header, 0, l.font_col);
        // Orders 0 and 1 place the marker behind NO, 2 and 3 behind FILE NAME; even and odd choose
        // the letter. The headings end at columns 3 and 16, so with a layout column of 0 one blank
        // is left before the marker.
        const int col = static_cast<int>(ctrl->dsp.column) + (order < 2 ? 5 : 18);
        put(&l, 1, col, order % 2 == 0 ? "u" : "t", 2, grey_font());
    }
    // 56 columns cover both the title, which ends at 47 + 9, and the longer of the two headers.
    flush_cells(&l, 0, 0, 56, 2);
}

// Types other than 0 and 1 draw nothing, and the cursor function follows the same rule.
void disp_flist_lst_data(int clear, FLIST_DATA_CTRL *ctrl)
{
    if (!ctrl)
        return;
    if (ctrl->lst.type == 0)
        disp_flist_vdcp_list(clear, ctrl);
    else if (ctrl->lst.type == 1)
        disp_flist_fm_list(clear, ctrl);
}

void disp_flist_lst_cursor(int clear, FLIST_DATA_CTRL *ctrl)
{
    if (!ctrl)
        return;
    if (ctrl->lst.type == 0)
        disp_flist_vdcp_cursor(clear, ctrl);
    else if (ctrl->lst.type == 1)
        disp_flist_fm_cursor(clear, ctrl);
}

void disp_flist_vdcp_list(int clear, FLIST_DATA_CTRL *ctrl) { draw_list(clear, ctrl, vdcp_row, vdcp_clr_chg_cur_name); }
void disp_flist_fm_list(int clear, FLIST_DATA_CTRL *ctrl) { draw_list(clear, ctrl, fm_row, fm_clr_chg_cur_name); }
void disp_flist_vdcp_cursor(int clear, FLIST_DATA_CTRL *ctrl) { draw_cursor(clear, ctrl); }
void disp_flist_fm_cursor(int clear, FLIST_DATA_CTRL *ctrl) { draw_cursor(clear, ctrl); }

// ---- renderers -------------------------------------------------------------------

void dsp_if_flist_title(DSP_IF_DATA *, int clear) { disp_flist_lst_main(clear, flist_get_data_ctrl()); }
void dsp_if_flist_cursor(DSP_IF_DATA *, int clear) { disp_flist_lst_cursor(clear, flist_get_data_ctrl()); }
void dsp_if_flist_list(DSP_IF_DATA *, int clear) { disp_flist_lst_data(clear, flist_get_data_ctrl()); }

void dsp_if_flist_main(DSP_IF_DATA *data)
{
    if (!data)
        return;
    UINT &flags = data->base_data.flist.flist_main_flg;
    for (UINT part = 0; part < DSP_IF_FLIST_MAX; ++part)
        if (flags & (1u << part)) {
            DspFListFunc[part](data, 1);
            // The bit is dropped once its part has been drawn, so the next pass skips it unless it
            // is marked again.
            flags &= ~(1u << part);
        }
}

// Draws each part without clearing and without looking at the marks, which stay as they were. It
// suits a screen whose background has already been filled.
void dsp_if_all_flist_main(DSP_IF_DATA *data)
{
    for (UINT part = 0; part < DSP_IF_FLIST_MAX; ++part)
        DspFListFunc[part](data, 0);
}

void dsp_if_fullscrl_main(DSP_IF_DATA *data)
{
    if (!data)
        return;
    UINT &flags = data->base_data.fullscrl.fullscrl_main_flg;
    // This screen has a single part, so only bit 0 is tested and cleared; other bits are kept.
    if (flags & 1u) {
        fullscrl_title(data, 1);
        flags &= ~1u;
    }
}

void dsp_if_all_fullscrl_main(DSP_IF_DATA *data) { fullscrl_title(data, 0); }

void dsp_if_fullscrl_title(DSP_IF_DATA *, const DISP_LAYOUT_COL *l)
{
    if (!l)
        return;
    put(l, 0, 42, "FULL SCREEN SCROLL", 0, l->font_col);
    put(l, 1, 1, kFullscrlHeader, 0, l->font_col);
    flush_cells(l, 0, 0, static_cast<int>(l->width), static_cast<int>(l->height));
}
