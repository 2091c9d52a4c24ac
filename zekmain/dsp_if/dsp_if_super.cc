// SUPERIMPOSE and VQE CONTROL pages of the system setup: the superimposed
// characters and the effects-processor control.
#include <cstdio>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dsp_if/dsp_if_stup.h"
#include "zekmain/setup_console/setup_console.h"

// Draws two setup pages, each from a table indexed by part number: the full entry runs the whole
// table, the partial entry only the parts marked in the page's mask. Item renderers take the text
// from the work copy and use the current record only to choose the colour. Bit n of the mask
// selects entry n, so the table must keep the order of the part enum.
const DSP_SET_FUNC DspSuperFunc[DSP_IF_SUPER_MAX] = {
    dsp_if_super_title,     dsp_if_super_cursor,      dsp_if_super_start_up,
    dsp_if_super_char_type, dsp_if_super_ver_pos,     dsp_if_super_hori_pos,
    dsp_if_super_cut_in_disp, dsp_if_super_layout,    dsp_if_super_rec_ee_delay,
};

// The array size rejects an extra entry but not a missing one, which would leave a null pointer
// for the entries to call.
const DSP_SET_FUNC DspVqeFunc[DSP_IF_VQE_MAX] = {dsp_if_vqe_title, dsp_if_vqe_cursor, dsp_if_vqe_control};

namespace {

constexpr UINT kSuperPositions = 7;

const DSP_SET_LABEL kSuperLabels[] = {
    {4, 5, "1. START UP", nullptr},
    {6, 5, "2. CHARACTER TYPE", nullptr},
    {8, 5, "3. VERTICAL POSITION", nullptr},
    {10, 5, "4. HORIZONTAL POSITION", nullptr},
    {12, 5, "5. CUT IN DISPLAY", nullptr},
    {14, 5, "6. LAYOUT", nullptr},
    {16, 5, "7. RECORDER EE DELAY", nullptr},
};
const DSP_SET_TITLE kSuperTitle = {DSP_SET_TITLE_STUP, "SUPERIMPOSE", kSuperLabels, 7, 50, 17};

const char *const kStartUp[] = {"OFF", "ON*"};
// Any code above 1 also reads "ON*", while the tables below with -1 draw no text for an unknown
// code.
const DSP_SET_CODES kStartUpCodes = {kStartUp, 2, 1};
const char *const kCharType[] = {"WHT-BKGD*", "WHT-TRANS", "WHT-BORDR", "WHITE",
                                 "BLK-BKGD",  "BLK-TRANS", "BLK-BORDR", "BLACK"};
const DSP_SET_CODES kCharTypeCodes = {kCharType, 8, -1};
const char *const kCutIn[] = {"OFF", "ON*"};
const DSP_SET_CODES kCutInCodes = {kCutIn, 2, -1};
const char *const kLayout[] = {"STS-TC*", "STS-TC-UB", "STS ONLY", "TC-STS", "TC-UB-STS", "TC ONLY"};
const DSP_SET_CODES kLayoutCodes = {kLayout, 6, -1};

// A numeric item: the code as an unsigned decimal number in `format`; a
// value wider than the field is written in full, only the field is cleared
// and flushed.
void number(const DISP_LAYOUT_COL *l, int mode, UINT line, UINT width, const char *format,
            uint8_t (*get)(const _ZEK_SETUP_DATA *))
{
    const uint8_t drawn = get(dsp_if_stup_drawn());
    const uint8_t cur = get(dsp_if_stup_cur());
    // Room for three digits and the end, enough for the largest byte, 255.
    char text[4];
    std::snprintf(text, sizeof text, format, static_cast<unsigned>(drawn));
    // The numbers are compared, not the texts: drawn 7 against current 5 gives " 7" in the changed
    // colour.
    dsp_if_set_value(l, mode, line, DSP_SET_VALUE_COL, width, text, dsp_if_set_val_col(l, drawn != cur, false));
}

const DSP_SET_LABEL kVqeLabels[] = {{4, 5, "1. CONTROL", nullptr}};
const DSP_SET_TITLE kVqeTitle = {DSP_SET_TITLE_STUP, "VQE CONTROL", kVqeLabels, 1, 48, 5};
const char *const kVqeControl[] = {"ENABLE*", "DISABLE"};
const DSP_SET_CODES kVqeControlCodes = {kVqeControl, 2, -1};

} // namespace

void dsp_if_all_super_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspSuperFunc, DSP_IF_SUPER_MAX, &data->base_data.super.super_main_flg);
}

void dsp_if_super_main(DSP_IF_DATA *data)
{
    // The mask goes by address because served bits are cleared in the render record itself. A mask
    // of 0x9 redraws the title, then the character type.
    dsp_if_set_part_main(DspSuperFunc, DSP_IF_SUPER_MAX, &data->base_data.super.super_main_flg);
}

void dsp_if_super_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kSuperTitle); }

void dsp_if_super_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kSuperPositions);
    // The VQE page reads the same console position; a value outside this page's 7 positions draws
    // no cursor.
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_super_start_up(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 4, 4, zek_setup_get_start_up, &kStartUpCodes);
}

void dsp_if_super_char_type(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Width 9 fits the longest texts, such as "WHT-BKGD*"; a longer text needs a wider field here.
    dsp_if_stup_byte(l, mode, 6, 9, zek_setup_get_character_type, &kCharTypeCodes);
}

void dsp_if_super_ver_pos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    number(l, mode, 8, 2, "%2u", zek_setup_get_vertical_position);
}

void dsp_if_super_hori_pos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    number(l, mode, 10, 2, "%2u", zek_setup_get_horizontal_position);
}

void dsp_if_super_cut_in_disp(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 12, 4, zek_setup_get_cut_in_display, &kCutInCodes);
}

void dsp_if_super_layout(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // The LAYOUT item is held in the record as the timecode display code.
    dsp_if_stup_byte(l, mode, 14, 9, zek_setup_get_timecode_display, &kLayoutCodes);
}

void dsp_if_super_rec_ee_delay(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // One column without padding, unlike the two position items, which pad to two.
    number(l, mode, 16, 1, "%u", zek_setup_get_recorder_ee_delay);
}

void dsp_if_all_vqe_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspVqeFunc, DSP_IF_VQE_MAX, &data->base_data.vqe.vqe_main_flg);
}

void dsp_if_vqe_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspVqeFunc, DSP_IF_VQE_MAX, &data->base_data.vqe.vqe_main_flg);
}

void dsp_if_vqe_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kVqeTitle); }

void dsp_if_vqe_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(1);
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_vqe_control(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_stup_byte(l, mode, 4, 7, zek_setup_get_vqe_control, &kVqeControlCodes);
}
