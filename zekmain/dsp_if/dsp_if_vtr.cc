// VTR CONTROL page of the system setup: one set of VTR constants of the
// setup console's work copy beside the constants read in for the port.
#include <cstdio>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_init_func.h"
#include "zekmain/dsp_if/dsp_if_vtr.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/setup_console/setup_console.h"

namespace {

constexpr int kBytes = 16;
constexpr UINT kCursorPositions = 17; // the sixteen bytes and the audio preset mode
// Lines and columns here are offsets within the page; line_at and col_at add the layout's origin
// where the EGL calls need absolute positions. The set's own value goes in column 27 and the
// buffered one beside it in column 34.
constexpr UINT kByteCol = 27;
constexpr UINT kBufCol = 34;
constexpr UINT kPortLine = 2;
constexpr UINT kPortCol = 23;
// Reaches just past the port name: column 23 plus 43 is 66, and a name of 16 characters starting
// at column 50 fills up to column 65. Moving kNameCol means changing this too, or the erase and
// flush miss part of the name.
constexpr UINT kPortWidth = 43;
constexpr UINT kTypeCol = 34;
constexpr UINT kNameCol = 50;
constexpr UINT kPresetLine = 36;
constexpr UINT kPresetCol = 4;
constexpr UINT kPresetWidth = 30;
// Sets below this number belong to serial ports; those from here up to kSets are the USER sets,
// which have no port and show no audio preset.
constexpr int kPortSets = ZEK_SETUP_VTR_CNST_PORT;
constexpr int kSets = ZEK_SETUP_VTR_CNST_MAX;
constexpr int kSetsPerUnit = 30;

UINT byte_line(int i) { return 4 + 2 * static_cast<UINT>(i); }

const DSP_SET_LABEL kLabels[] = {
    {4, 5, "1. CONSTANT1 DATA1", nullptr},    {4, 41, "DEVICE TYPE (HIGH)", nullptr},
    {6, 5, "2.           DATA2", nullptr},    {6, 41, "DEVICE TYPE (LOW)", nullptr},
    {8, 5, "3.           DATA3", nullptr},    {8, 41, "MINIMUM PREROLL TIME (HIGH)", nullptr},
    {10, 5, "4.           DATA4", nullptr},   {10, 41, "MINIMUM PREROLL TIME (LOW)", nullptr},
    {12, 5, "5.           DATA5", nullptr},   {12, 41, "EDIT DELAY", nullptr},
    {14, 5, "6.           DATA6", nullptr},   {14, 41, "EE DELAY", nullptr},
    {16, 5, "7.           DATA7", nullptr},   {16, 41, "OVER RUN", nullptr},
    {18, 5, "8.           DATA8", nullptr},   {18, 41, "TRAJECTORY", nullptr},
    {20, 5, "9. CONSTANT2 DATA1", nullptr},   {20, 41, "TC READ DELAY", nullptr},
    {22, 4, "10.           DATA2", nullptr},  {22, 41, "START DELAY", nullptr},
    {24, 4, "11.           DATA3", nullptr},  {24, 41, "AFTER SYNC DELAY-", nullptr},
    {26, 4, "12.           DATA4", nullptr},  {26, 41, "AFTER SYNC DELAY+", nullptr},
    {28, 4, "13.           DATA5", nullptr},  {28, 41, "MODE1", nullptr},
    {30, 4, "14.           DATA6", nullptr},  {30, 41, "MODE2", nullptr},
    {32, 4, "15.           DATA7", nullptr},  {32, 41, "MAXIMUM PREROLL SPEED", nullptr},
    {34, 4, "16.           DATA8", nullptr},  {34, 41, "QUICK PREVIEW PREROLL TIME", nullptr},
};
// The 32 is the number of entries in kLabels, two for each of the sixteen bytes, and has to follow
// that table.
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_STUP, "VTR CONTROL", kLabels, 32, 68, 35};

// Indexed directly by the set's audio value, so the order of the texts matters.
const char *const kAudio[] = {"D+A*", "D ONLY", "A ONLY"};

int line_at(const DISP_LAYOUT_COL *l, UINT line) { return static_cast<int>(l->line + line); }
int col_at(const DISP_LAYOUT_COL *l, UINT col) { return static_cast<int>(l->column + col); }

// The set shown; -1 when the console's page number names no set.
int shown_set()
{
    const int n = keycode_stupmod_get_setup_page_number();
    return (n >= 0 && n < kSets) ? n : -1;
}

// The set n of a setup record.
ZEK_SETUP_VTR_CNST_DTB set_of(const _ZEK_SETUP_DATA *rec, int n)
{
    // The number is narrowed to eight bits, so callers rule out the -1 of shown_set() first; it
    // would arrive as 255.
    ZEK_SETUP_VTR_CNST_DTB set;
    zek_setup_get_vtr_cnst(rec, static_cast<uint8_t>(n), &set);
    return set;
}

void byte(const DISP_LAYOUT_COL *l, int mode, int i)
{
    const UINT line = byte_line(i);
    dsp_if_set_field_clear(l, mode, line, kByteCol, 2);
    const int n = shown_set();
    // Room for two hex digits and the terminator. The text stays empty when no set is shown, which
    // leaves the cleared field blank.
    char text[4] = "";
    UINT colour = l->font_col;
    if (n >= 0) {
        const ZEK_SETUP_VTR_CNST_DTB drawn = set_of(dsp_if_stup_drawn(), n);
        const ZEK_SETUP_VTR_CNST_DTB cur = set_of(dsp_if_stup_cur(), n);
        std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(drawn.data[i]));
        // The colour depends on whether the work copy's byte differs from the one in the current
        // record.
        colour = dsp_if_set_val_col(l, drawn.data[i] != cur.data[i], false);
    }
    dsp_if_set_field_draw(l, line, kByteCol, 2, text, colour);
    // The buffer column marks bytes that differ from the work copy, so a changed byte can alter
    // its marking and the column is drawn again. The flag pointer may be null because databuf
    // ignores it.
    dsp_if_vtr_databuf(nullptr, l, mode);
}

} // namespace

#define DSP_IF_VTR_TABLE_ENTRY(name) dsp_if_vtr_##name,
// Entries stand in the order of _DSP_IF_VTR_FLG: three leading renderers, sixteen bytes, then
// preset and buffer, 21 in all. The byte list brings its own trailing comma, hence none after the
// macro.
const DSP_SET_FUNC DspVtrFunc[DSP_IF_VTR_MAX] = {
    dsp_if_vtr_title, dsp_if_vtr_cursor, dsp_if_vtr_portinfo, DSP_IF_VTR_BYTE_RENDERERS(DSP_IF_VTR_TABLE_ENTRY)
    dsp_if_vtr_preset, dsp_if_vtr_databuf,
};
#undef DSP_IF_VTR_TABLE_ENTRY

void dsp_if_all_vtr_main(DSP_IF_DATA *data)
{
    // The full and the partial pass share one table and one flag variable; the renderers
    // themselves leave their flag argument unused.
    dsp_if_set_all_main(DspVtrFunc, DSP_IF_VTR_MAX, &data->base_data.vtr.vtr_main_flg);
}

void dsp_if_vtr_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspVtrFunc, DSP_IF_VTR_MAX, &data->base_data.vtr.vtr_main_flg);
}

void dsp_if_vtr_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_vtr_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kCursorPositions);
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_vtr_portinfo(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // A partial redraw erases the whole field first, since the new text may be shorter or lack the
    // type or name.
    if (mode == DSP_SET_MODE_PART)
        dsp_if_stup_fill(l, kPortLine, kPortCol, kPortWidth, 1, l->bkgd_col);
    const int n = shown_set();
    char text[24];
    if (n >= 0 && n < kPortSets) {
        // Thirty sets go to each unit, in groups of six counted from 2. Set 0 gives "DCU 1-2.1";
        // set 37 gives m = 7 and so "DCU 2-3.2".
        const int m = n % kSetsPerUnit;
        std::snprintf(text, sizeof text, "DCU %d-%d.%d", n < kSetsPerUnit ? 1 : 2, m / 6 + 2, m % 6 + 1);
        dsp_if_stup_text(l, kPortLine, kPortCol, text, 0, l->font_col);
        const _ZekKtrSerialPortSetting *port = zekKtrGetSerialPortSetting(n);
        // A port without a setting counts as SERIAL_PORT_NONE, so its type text, if there is one,
        // appears in red like that of a port not set to VTR.
        const int type = port ? static_cast<int>(port->type) : SERIAL_PORT_NONE;
        char type_text[DISP_INIT_DEVTYPE_STR_SIZE];
        disp_init_make_devtype_str(type_text, type);
        const UINT type_col = type == SERIAL_PORT_VTR ? l->font_col : dsp_if_set_red_col();
        if (type_text[0])
            dsp_if_stup_text(l, kPortLine, kTypeCol, type_text, 0, type_col);
        if (port) {
            // The name holds up to 16 characters; it need not end in a zero.
            std::snprintf(text, sizeof text, "%.16s", port->name);
            if (text[0])
                dsp_if_stup_text(l, kPortLine, kNameCol, text, 0, l->font_col);
        }
    } else if (n >= kPortSets) {
        // User sets count from 1: n equal to kPortSets gives USER1.
        std::snprintf(text, sizeof text, "USER%d", n - (kPortSets - 1));
        dsp_if_stup_text(l, kPortLine, kPortCol, text, 0, l->font_col);
    }
    dsp_if_stup_flush(l, kPortLine, kPortCol, kPortWidth, 1);
}

#define DSP_IF_VTR_DEFINE_BYTE(NAME, I)                                                                \
    void dsp_if_vtr_##NAME(UINT *, const DISP_LAYOUT_COL *l, int mode) { byte(l, mode, I); }
// The index is the byte's place in the set's data array; CONSTANT2 continues at 8 after the eight
// bytes of CONSTANT1.
DSP_IF_VTR_DEFINE_BYTE(cnst1data1, 0)
DSP_IF_VTR_DEFINE_BYTE(cnst1data2, 1)
DSP_IF_VTR_DEFINE_BYTE(cnst1data3, 2)
DSP_IF_VTR_DEFINE_BYTE(cnst1data4, 3)
DSP_IF_VTR_DEFINE_BYTE(cnst1data5, 4)
DSP_IF_VTR_DEFINE_BYTE(cnst1data6, 5)
DSP_IF_VTR_DEFINE_BYTE(cnst1data7, 6)
DSP_IF_VTR_DEFINE_BYTE(cnst1data8, 7)
DSP_IF_VTR_DEFINE_BYTE(cnst2data1, 8)
DSP_IF_VTR_DEFINE_BYTE(cnst2data2, 9)
DSP_IF_VTR_DEFINE_BYTE(cnst2data3, 10)
DSP_IF_VTR_DEFINE_BYTE(cnst2data4, 11)
DSP_IF_VTR_DEFINE_BYTE(cnst2data5, 12)
DSP_IF_VTR_DEFINE_BYTE(cnst2data6, 13)
DSP_IF_VTR_DEFINE_BYTE(cnst2data7, 14)
DSP_IF_VTR_DEFINE_BYTE(cnst2data8, 15)
#undef DSP_IF_VTR_DEFINE_BYTE

void dsp_if_vtr_preset(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART)
        dsp_if_stup_fill(l, kPresetLine, kPresetCol, kPresetWidth, 1, l->bkgd_col);
    const int n = shown_set();
    // User sets get neither label nor value, so the row stays blank for them.
    if (n >= 0 && n < kPortSets) {
        dsp_if_stup_text(l, kPresetLine, kPresetCol, "17. AUDIO PRESET MODE", 0, l->font_col);
        const uint8_t drawn = set_of(dsp_if_stup_drawn(), n).audio;
        const uint8_t cur = set_of(dsp_if_stup_cur(), n).audio;
        // A value beyond the table draws no text instead of reading past kAudio.
        if (drawn < sizeof kAudio / sizeof kAudio[0])
            dsp_if_stup_text(l, kPresetLine, kByteCol, kAudio[drawn], 0, dsp_if_set_val_col(l, drawn != cur, false));
    }
    dsp_if_stup_flush(l, kPresetLine, kPresetCol, kPresetWidth, 1);
}

void dsp_if_vtr_databuf(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    if (mode == DSP_SET_MODE_PART)
        dsp_if_stup_fill(l, byte_line(0), kBufCol, 2, byte_line(kBytes - 1) - 3, l->bkgd_col);
    const int status = keycode_stupmod_vtr_const_get_buf_sts();
    const ZEK_SETUP_VTR_CNST_DTB *buf = keycode_stupmod_vtr_const_get_buf();
    const int n = shown_set();
    int shown = 0;
    // Status 1 shows the first two bytes, the device type, and status 2 all sixteen; other values
    // show none.
    if (status == 1)
        shown = 2;
    else if (status == 2)
        shown = kBytes;
    // Past this point a nonzero count guarantees both a buffer and a valid set number, which the
    // code below relies on.
    if (!buf || n < 0)
        shown = 0;
    ZEK_SETUP_VTR_CNST_DTB work{};
    if (shown > 0)
        work = set_of(dsp_if_stup_drawn(), n);
    for (int i = 0; i < kBytes; i++) {
        const UINT line = byte_line(i);
        if (i < shown) {
            char text[4];
            std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(buf->data[i]));
            // A byte equal to the work copy is drawn in the normal colours, a differing one with
            // text and background colours swapped.
            if (buf->data[i] == work.data[i])
                EGL_TextFillRectS(line_at(l, line), col_at(l, kBufCol), text, 0, l->font_col, 2, l->bkgd_col,
                                  EGL_ALIGN_LEFT, 0);
            else
                EGL_TextFillRectS(line_at(l, line), col_at(l, kBufCol), text, 0, l->bkgd_col, 2, l->font_col,
                                  EGL_ALIGN_LEFT, 0);
        }
        // Rows without a byte are flushed too, so that those just erased are covered as well.
        dsp_if_stup_flush(l, line, kBufCol, 2, 1);
    }
}
