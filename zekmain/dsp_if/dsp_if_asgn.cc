// DEVICE ASSIGNMENT pages: the title with the slot labels, the cursor by the
// console's item, and one field renderer per column, drawn slot by slot from
// the item words of the render record.
#include "zekmain/dsp_if/dsp_if_asgn.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/system/zek_sys.h"

// Draws the three assignment pages from tables. Each page has a table of renderers indexed by part
// number, which its entries hand to the shared full or partial pass together with the page's flag
// words. A column renderer picks its item word and first slot, and the shared bit walker calls a
// field renderer slot by slot. That one fetches the value, turns it into text and passes it to
// field(), which finds the line and has it drawn. The order of a table must match its part enum,
// since nothing else ties a flag to its renderer.
const DSP_SET_FUNC DspAsgn1Func[DSP_IF_ASGN1_MAX] = {
    dsp_if_asgn1_title, dsp_if_asgn1_cursor, dsp_if_asgn1_device, dsp_if_asgn1_name,
    dsp_if_asgn1_logid, dsp_if_asgn1_swxpt,  dsp_if_asgn1_mxxpt,  dsp_if_asgn1_indly,
    dsp_if_asgn1_outdly, dsp_if_asgn1_offset, dsp_if_asgn1_flist,
};
const DSP_SET_FUNC DspAsgn2Func[DSP_IF_ASGN2_MAX] = {
    dsp_if_asgn2_title, dsp_if_asgn2_cursor, dsp_if_asgn2_device, dsp_if_asgn2_name,
    dsp_if_asgn2_logid, dsp_if_asgn2_swxpt,  dsp_if_asgn2_mxxpt,  dsp_if_asgn2_indly,
    dsp_if_asgn2_outdly, dsp_if_asgn2_offset, dsp_if_asgn2_flist,
};
// With no device or name column, the logical id is entry 2 here but entry 4 on the other pages.
const DSP_SET_FUNC DspAsgn3Func[DSP_IF_ASGN3_MAX] = {
    dsp_if_asgn3_title, dsp_if_asgn3_cursor, dsp_if_asgn3_logid,
    dsp_if_asgn3_swxpt, dsp_if_asgn3_mxxpt,  dsp_if_asgn3_xjlreel,
};

namespace {

constexpr UINT kPageSlots = 30;
// Slots run through all three pages: 0-29 are page 1, 30-59 page 2 and 60-89 page 3. Those below
// this limit have a serial port.
constexpr UINT kSerialSlots = 60;
constexpr UINT kAllSlots = 90;
// Line of the first slot, counted from the top of the layout; dsp_if_asgn_get_port_line starts
// each page at the same 4.
constexpr UINT kCursorLine = 4;
// Thirty slots in five groups with four blank lines between them, 30 + 4. This holds for page 3
// too, where the groups have 8, 8, 8, 3 and 3 slots.
constexpr UINT kCursorLines = 34;
constexpr int32_t kLogidLastNamed = 77; // logical ids with a short name here
constexpr int32_t kLogidNone = 78;      // no file list shared
constexpr int32_t kFlistLast = 73;      // file lists are shared with ids up to R1

const char kHead1[] =
    "DCU PORT  DEVICE     NAME            LOGICAL   SWER     MIXER  INPUT  OUTPUT     OFFSET      FILE";
const char kHead2[] =
    "  NO.                                  ID      PAIR#     XPT   DELAY  DELAY                  LIST";
// Drawn from column 40, where the other heading also has its LOGICAL: that one starts at column 3
// and has the word 37 characters in.
const char kHead3a[] = "LOGICAL   SWER     MIXER                 XJL REEL";
const char kHead3b[] = "  ID      PAIR#     XPT";

// Cursor column by the console's item (1-8); 0 for any other item.
constexpr UINT kCursorCol[9] = {0, 40, 48, 57, 66, 73, 80, 95, 80};
// Columns the partial cursor clears: the first three on every page, all
// seven on pages 1 and 2.
constexpr UINT kClearCols[7] = {48, 57, 80, 40, 66, 73, 95};

// Place of a list column on the page and the number of characters it takes.
struct Field {
    UINT column;
    UINT width;
};
// From kLogid on, each field starts two columns to the right of its cursor: the logical id is at
// 42 and its cursor at 40. Moving a field therefore means changing kCursorCol, kClearCols and the
// headings as well. Offset and reel can both use 82 because they are never on the same page.
constexpr Field kDevice = {12, 8}, kName = {22, 16}, kLogid = {42, 4}, kSwxpt = {50, 3}, kMxxpt = {59, 3},
                kIndly = {68, 1}, kOutdly = {75, 1}, kOffset = {82, 11}, kFlist = {97, 3}, kXjlReel = {82, 6};

// Fetched anew for each field, so no renderer keeps a pointer to the initial data between calls.
_ZEK_INIT_DATA *rec() { return dsp_if_set_init_drawn(); }

bool slot_ok(const char *name, UINT slot, UINT limit)
{
    // The slot is unsigned, so a negative number converted on the way in becomes a huge one and is
    // refused by this one test.
    if (slot < limit)
        return true;
    fprintf(stderr, "%s : Port(%u) Undef.\n", name, slot);
    return false;
}

// Clears (mode 1), draws and flushes one field of a slot.
void field(const DISP_LAYOUT_COL *l, UINT slot, int mode, const Field &f, const char *text, UINT colour)
{
    // The line is tested while still signed; cast first, the -1 for an unknown slot would turn
    // into a very large line number.
    const int line = dsp_if_asgn_get_port_line(slot);
    if (line < 0)
        return;
    dsp_if_set_value(l, mode, static_cast<UINT>(line), f.column, f.width, text, colour);
}

// A logical id's short name cut or padded to three characters.
void short_name(char *dst, int32_t id) { disp_common_make_str(dst, disp_common_get_str_lgid(id), 3); }

// A crosspoint as "%3d" below 1000, empty for 0xFFFF and larger values.
void xpt_text(char *dst, size_t size, uint16_t xpt)
{
    // Starts as an empty string, so a value that is not shown still gives valid text and field()
    // can blank the old entry.
    dst[0] = '\0';
    // The limit keeps the text within the three columns of the field: 7 becomes two blanks and a
    // 7, while 1000 would need a fourth column.
    if (xpt != 0xFFFF && xpt < 1000)
        std::snprintf(dst, size, "%3d", xpt);
}

// A delay of 0 gives empty text rather than a 0, so only ports with a delay show a figure.
void dly_text(char *dst, size_t size, uint8_t dly)
{
    dst[0] = '\0';
    if (dly != 0)
        std::snprintf(dst, size, "%d", dly);
}

// The item renderers of a page: bits 0-29 of the item word, slots from the
// page's first slot.
void items(UINT *port_flg, UINT word, UINT first, const DISP_LAYOUT_COL *l, int mode,
           void (*f)(const DISP_LAYOUT_COL *, UINT, int))
{
    // Bit n of the word stands for slot first + n: on page 2, where first is 30, bit 5 is slot 35.
    dsp_if_set_port_bits(&port_flg[word], kPageSlots, first, l, mode, f);
}

} // namespace

int dsp_if_asgn_get_port_line(UINT slot)
{
    // Pages 1 and 2 have five groups of six, each group taking seven lines with its blank one.
    // Slot 47 is the 18th of page 2: 47 % 6 = 5 and (47 % 30) / 6 = 2, so its line is 4 + 5 + 14 =
    // 23. The first % 6 needs no % 30, as 30 is a multiple of 6.
    if (slot < kSerialSlots)
        return static_cast<int>(4 + slot % 6 + 7 * ((slot % 30) / 6));
    if (slot <= 67)
        return static_cast<int>(slot - 56);
    if (slot <= 75)
        return static_cast<int>(slot - 55);
    if (slot <= 83)
        return static_cast<int>(slot - 54);
    if (slot <= 86)
        return static_cast<int>(slot - 53);
    if (slot < kAllSlots)
        return static_cast<int>(slot - 52);
    return -1;
}

// ---- entries ---------------------------------------------------------------

void dsp_if_all_asgn1_main(DSP_IF_DATA *data)
{
    // The full redraw gets the item words and their count but not the main flag word; the partial
    // pass below gets the main word and no count.
    dsp_if_set_port_all_main(DspAsgn1Func, DSP_IF_ASGN1_MAX, data->base_data.asgn1.asgn1_port_flg,
                             DSP_IF_ASGN1_ITEM_MAX);
}

void dsp_if_asgn1_main(DSP_IF_DATA *data)
{
    // This is a member of the base_data union, so the words belong to page 1 only while page 1 is
    // the screen shown. The caller has to choose the entry that fits the screen.
    _DSP_IF_ASGN1_DATA &d = data->base_data.asgn1;
    dsp_if_set_port_part_main(DspAsgn1Func, DSP_IF_ASGN1_MAX, &d.asgn1_main_flg, d.asgn1_port_flg);
}

void dsp_if_all_asgn2_main(DSP_IF_DATA *data)
{
    // Page 2 has the same nine columns as page 1 and uses its item count.
    dsp_if_set_port_all_main(DspAsgn2Func, DSP_IF_ASGN2_MAX, data->base_data.asgn2.asgn2_port_flg,
                             DSP_IF_ASGN1_ITEM_MAX);
}

void dsp_if_asgn2_main(DSP_IF_DATA *data)
{
    _DSP_IF_ASGN2_DATA &d = data->base_data.asgn2;
    dsp_if_set_port_part_main(DspAsgn2Func, DSP_IF_ASGN2_MAX, &d.asgn2_main_flg, d.asgn2_port_flg);
}

void dsp_if_all_asgn3_main(DSP_IF_DATA *data)
{
    dsp_if_set_port_all_main(DspAsgn3Func, DSP_IF_ASGN3_MAX, data->base_data.asgn3.asgn3_port_flg,
                             DSP_IF_ASGN3_ITEM_MAX);
}

void dsp_if_asgn3_main(DSP_IF_DATA *data)
{
    _DSP_IF_ASGN3_DATA &d = data->base_data.asgn3;
    dsp_if_set_port_part_main(DspAsgn3Func, DSP_IF_ASGN3_MAX, &d.asgn3_main_flg, d.asgn3_port_flg);
}

// ---- title and cursor ------------------------------------------------------

void dsp_if_asgn_title(const DISP_LAYOUT_COL *layout, UINT page)
{
    const int line = static_cast<int>(layout->line);
    const int col = static_cast<int>(layout->column);
    char text[48];
    std::snprintf(text, sizeof text, "== DEVICE ASSIGNMENT (%u/3) ==", page);
    EGL_TextS(line, col, text, 0, layout->font_col);
    // Page 3 gets headings but no slot labels, so only its top four lines are flushed. The width
    // of 89 is column 40 plus the 49 characters of the longer heading.
    if (page == 3) {
        EGL_TextS(line + 2, col + 40, kHead3a, 0, layout->font_col);
        EGL_TextS(line + 3, col + 40, kHead3b, 0, layout->font_col);
        dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, layout->line, layout->column, 89, 4);
        return;
    }
    EGL_TextS(line + 2, col + 3, kHead1, 0, layout->font_col);
    EGL_TextS(line + 3, col + 3, kHead2, 0, layout->font_col);
    // The labels count groups from 2 and places from 1: on page 1 the first slot is "1-2.1" and
    // the last "1-6.6". The line, 4 + 7 * g + k, has to agree with dsp_if_asgn_get_port_line, or
    // labels and fields would drift apart.
    for (UINT g = 0; g < 5; g++)
        for (UINT k = 0; k < 6; k++) {
            std::snprintf(text, sizeof text, "%u-%u.%u", page, g + 2, k + 1);
            EGL_TextS(line + static_cast<int>(4 + 7 * g + k), col + 4, text, 0, layout->font_col);
        }
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, layout->line, layout->column, 100, 38);
}

// The row counts the slot lines from the first, the blank lines between the
// groups included. A row past the 34 lines of the list would mark a line of
// another area, so it draws nothing.
void dsp_if_asgn_cursor(const DISP_LAYOUT_COL *layout, UINT page, int mode)
{
    const int item = keycode_initmod_get_dlgmod();
    // Also protects the lookup in kCursorCol further down, which has entries for these items only.
    if (item < INIT_DLG_MODE_ASSIGN_LOGID || item > INIT_DLG_MODE_ASSIGN_XJL_REEL) {
        fprintf(stderr, "%s : DlgMode(%u) Undef.\n", "dsp_if_asgn_cursor", static_cast<UINT>(item));
        return;
    }
    // Only the low byte counts. A position of -1 becomes 255, which the row test below turns into
    // no cursor at all.
    const UINT row = static_cast<UINT>(keycode_initmod_get_init_position()) & 0xFFu;
    // The place of the previous cursor is not remembered, so a partial draw wipes whole cursor
    // columns, one character wide, instead of a single cell.
    if (mode == DSP_SET_MODE_PART) {
        const UINT cols = page == 3 ? 3 : 7;
        for (UINT i = 0; i < cols; i++)
            EGL_FillRectS(static_cast<int>(layout->line + kCursorLine), static_cast<int>(layout->column + kClearCols[i]),
                          1, static_cast<int>(kCursorLines), layout->bkgd_col);
        // Columns 40 to 95, which takes in each cursor column of the page in one rectangle.
        dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, layout->line + kCursorLine, layout->column + 40, 56, kCursorLines);
    }
    // Comes after the wipe on purpose: with a row outside the list, the old cursor still
    // disappears.
    if (row >= kCursorLines)
        return;
    const UINT col = kCursorCol[item];
    EGL_TextS(static_cast<int>(layout->line + kCursorLine + row), static_cast<int>(layout->column + col), "x", 2,
              layout->font_col);
    // Needed besides the flush above, which a full draw does not reach.
    dsp_if_set_flsh_rect(DSP_IF_FLSH_EDT_AREA, layout->line + kCursorLine + row, layout->column + col, 1, 1);
}

// Title and cursor have no slots and ignore the item words. These wrappers add the page number and
// give the shared code the signature that the tables need.
void dsp_if_asgn1_title(UINT *, const DISP_LAYOUT_COL *l, int) { dsp_if_asgn_title(l, 1); }
void dsp_if_asgn2_title(UINT *, const DISP_LAYOUT_COL *l, int) { dsp_if_asgn_title(l, 2); }
void dsp_if_asgn3_title(UINT *, const DISP_LAYOUT_COL *l, int) { dsp_if_asgn_title(l, 3); }
void dsp_if_asgn1_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode) { dsp_if_asgn_cursor(l, 1, mode); }
void dsp_if_asgn2_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode) { dsp_if_asgn_cursor(l, 2, mode); }
void dsp_if_asgn3_cursor(UINT *, const DISP_LAYOUT_COL *l, int mode) { dsp_if_asgn_cursor(l, 3, mode); }

// ---- item renderers --------------------------------------------------------

void dsp_if_asgn1_device(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 0, 0, l, m, dsp_if_asgn_port_device); }
void dsp_if_asgn1_name(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 1, 0, l, m, dsp_if_asgn_port_name); }
void dsp_if_asgn1_logid(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 2, 0, l, m, dsp_if_asgn_port_logid); }
void dsp_if_asgn1_swxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 3, 0, l, m, dsp_if_asgn_port_swxpt); }
void dsp_if_asgn1_mxxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 4, 0, l, m, dsp_if_asgn_port_mxxpt); }
void dsp_if_asgn1_indly(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 5, 0, l, m, dsp_if_asgn_port_indly); }
void dsp_if_asgn1_outdly(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 6, 0, l, m, dsp_if_asgn_port_outdly); }
void dsp_if_asgn1_offset(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 7, 0, l, m, dsp_if_asgn_port_offset); }
void dsp_if_asgn1_flist(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 8, 0, l, m, dsp_if_asgn_port_flist); }

// Same item words as page 1, but bit 0 now means slot 30.
void dsp_if_asgn2_device(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 0, 30, l, m, dsp_if_asgn_port_device); }
void dsp_if_asgn2_name(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 1, 30, l, m, dsp_if_asgn_port_name); }
void dsp_if_asgn2_logid(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 2, 30, l, m, dsp_if_asgn_port_logid); }
void dsp_if_asgn2_swxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 3, 30, l, m, dsp_if_asgn_port_swxpt); }
void dsp_if_asgn2_mxxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 4, 30, l, m, dsp_if_asgn_port_mxxpt); }
void dsp_if_asgn2_indly(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 5, 30, l, m, dsp_if_asgn_port_indly); }
void dsp_if_asgn2_outdly(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 6, 30, l, m, dsp_if_asgn_port_outdly); }
void dsp_if_asgn2_offset(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 7, 30, l, m, dsp_if_asgn_port_offset); }
void dsp_if_asgn2_flist(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 8, 30, l, m, dsp_if_asgn_port_flist); }

// Page 3 numbers its words afresh: the logical id is word 0 here and word 2 on the other pages.
// The field renderers are shared and tell the pages apart by slot number alone.
void dsp_if_asgn3_logid(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 0, 60, l, m, dsp_if_asgn_port_logid); }
void dsp_if_asgn3_swxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 1, 60, l, m, dsp_if_asgn_port_swxpt); }
void dsp_if_asgn3_mxxpt(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 2, 60, l, m, dsp_if_asgn_port_mxxpt); }
void dsp_if_asgn3_xjlreel(UINT *p, const DISP_LAYOUT_COL *l, int m) { items(p, 3, 60, l, m, dsp_if_asgn3_port_xjlreel); }

// ---- fields ----------------------------------------------------------------

// Device type of the switcher-side port setting (a type above 8 counts as
// 0); gray when the port is neither enabled for the editor nor a mixer, or
// belongs to another unit.
void dsp_if_asgn_port_device(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_device", slot, kSerialSlots))
        return;
    const _ZekKtrSerialPortSetting *port = zekKtrGetSerialPortSetting(static_cast<int>(slot));
    // Without a setting the function leaves before field(), so whatever is on the screen stays
    // there.
    if (!port)
        return;
    int type = static_cast<int>(port->type);
    if (type < 0 || type > 8)
        type = 0;
    char text[DISP_INIT_DEVTYPE_STR_SIZE] = "";
    disp_init_make_devtype_str(text, type);
    // Type 6 is excused from the enable test but not from the unit test: a disabled type 6 port of
    // this unit is drawn in the normal colour, one of another unit in gray.
    const bool gray = (port->zek_enable == 0 && type != 6) || static_cast<int>(port->scu) != g_zek_unit_id;
    field(l, slot, mode, kDevice, text, gray ? dsp_if_set_gray_col() : l->font_col);
}

void dsp_if_asgn_port_name(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_name", slot, kSerialSlots))
        return;
    const _ZekKtrSerialPortSetting *port = zekKtrGetSerialPortSetting(static_cast<int>(slot));
    if (!port)
        return;
    // One byte longer than the source, whose name may fill its array with no terminator. The copy
    // is always ended before it is used as a string.
    char name[sizeof port->name + 1];
    std::memcpy(name, port->name, sizeof port->name);
    name[sizeof port->name] = '\0';
    char text[20];
    disp_common_make_str(text, name, static_cast<int>(kName.width));
    field(l, slot, mode, kName, text, l->font_col);
}

void dsp_if_asgn_port_logid(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_logid", slot, kAllSlots))
        return;
    char text[8] = "";
    // Slots 88 and 89 have fixed names and are not looked up in the initial data. At four
    // characters they are the reason why the field is wider than the three of a short name.
    if (slot == 88) {
        std::snprintf(text, sizeof text, "%s", "CCR1");
    } else if (slot == 89) {
        std::snprintf(text, sizeof text, "%s", "CCR2");
    } else {
        const int32_t id = zek_init_get_logical_id(rec(), static_cast<int>(slot));
        // An id outside 0-77, the "none" value 78 included, leaves the text empty, so the field is
        // drawn blank and no error is reported.
        if (id >= 0 && id <= kLogidLastNamed)
            short_name(text, id);
    }
    field(l, slot, mode, kLogid, text, l->font_col);
}

void dsp_if_asgn_port_swxpt(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    // Crosspoints are listed on all three pages, hence the limit of 90; the delays, offsets and
    // file lists below exist for serial ports only and stop at 60.
    if (!slot_ok("dsp_if_asgn_port_swxpt", slot, kAllSlots))
        return;
    char text[8];
    xpt_text(text, sizeof text, zek_init_get_index_swtchr_xpt(rec(), static_cast<int>(slot)));
    field(l, slot, mode, kSwxpt, text, l->font_col);
}

void dsp_if_asgn_port_mxxpt(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_mxxpt", slot, kAllSlots))
        return;
    char text[8];
    xpt_text(text, sizeof text, zek_init_get_index_mixer_xpt(rec(), static_cast<int>(slot)));
    field(l, slot, mode, kMxxpt, text, l->font_col);
}

void dsp_if_asgn_port_indly(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_indly", slot, kSerialSlots))
        return;
    char text[8];
    dly_text(text, sizeof text, zek_init_get_input_dly(rec(), static_cast<int>(slot)));
    field(l, slot, mode, kIndly, text, l->font_col);
}

void dsp_if_asgn_port_outdly(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_outdly", slot, kSerialSlots))
        return;
    char text[8];
    dly_text(text, sizeof text, zek_init_get_output_dly(rec(), static_cast<int>(slot)));
    field(l, slot, mode, kOutdly, text, l->font_col);
}

// The offset is shown for the recorders (logical ids 73-76) only.
void dsp_if_asgn_port_offset(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_offset", slot, kSerialSlots))
        return;
    char text[DISP_TCPOS_STR_SIZE + 4] = "";
    const int32_t id = zek_init_get_logical_id(rec(), static_cast<int>(slot));
    // For any other id the text stays empty but is still drawn, which removes the offset of a port
    // that has stopped being a recorder.
    if (id >= 73 && id <= 76) {
        // Zeroed first, so the text never comes from uninitialised memory, even if the lookup
        // stores nothing.
        TCPOS pos{};
        zek_init_get_offset_time(rec(), &pos, static_cast<int>(slot));
        disp_common_make_tcpos(text, &pos);
    }
    field(l, slot, mode, kOffset, text, l->font_col);
}

void dsp_if_asgn_port_flist(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    if (!slot_ok("dsp_if_asgn_port_flist", slot, kSerialSlots))
        return;
    const int32_t id = zek_init_get_same_file_list_portnum(rec(), static_cast<int>(slot));
    char text[8] = "";
    // No shared list is a normal state and is drawn as three blanks, the full width of the field.
    if (id == kLogidNone) {
        std::snprintf(text, sizeof text, "%s", "   ");
    } else if (id >= 0 && id <= kFlistLast) {
        short_name(text, id);
    } else {
        // Unlike the logical id, a value out of range (74-77, above 78 or negative) is reported
        // and the field is left as it was.
        fprintf(stderr, "%s : LogID(%u) Illegal.\n", "dsp_if_asgn_port_flist", static_cast<UINT>(id));
        return;
    }
    field(l, slot, mode, kFlist, text, l->font_col);
}

// Reels exist for slots 60-67, 84 and 85 only; other slots draw nothing.
void dsp_if_asgn3_port_xjlreel(const DISP_LAYOUT_COL *l, UINT slot, int mode)
{
    // There is no slot_ok test here: a null pointer from the lookup marks a slot without a reel,
    // and the function leaves without a report.
    const uint8_t *reel = zek_init_get_xjl_reel(rec(), static_cast<int>(slot));
    if (!reel)
        return;
    char text[8] = "";
    // Exactly six bytes are copied and the end is set by hand, so the reel number is not expected
    // to carry a terminator.
    std::memcpy(text, reel, 6);
    text[6] = '\0';
    field(l, slot, mode, kXjlReel, text, l->font_col);
}
