// MENU DISPLAY page of the initial conditions: the order of the DM screen's
// areas, the pop-up corner, the source data layout and source colour, and a
// sample of each setting character colour.
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dsp_if/dsp_if_init.h"
#include "zekmain/init_console/init_console.h"

// Draws the page through a table of part functions, run by the shared setting-screen helpers
// against the page's flag word. The first two entries draw the title and the cursor, the next
// eight draw coded bytes of the initial data, and the last four draw colour samples. The byte
// parts pass a getter and a code table to dsp_if_set_init_byte, while the samples go through
// sample() with a colour fetched at draw time. The line numbers in the parts have to agree with
// those in kLabels.
const DSP_SET_FUNC DspMenudspFunc[DSP_IF_MENUDSP_MAX] = {
    dsp_if_menudsp_title,    dsp_if_menudsp_cursor,    dsp_if_menudsp_editpos,  dsp_if_menudsp_srcpos,
    dsp_if_menudsp_dlgpos,   dsp_if_menudsp_scrlpos,   dsp_if_menudsp_funcpos,  dsp_if_menudsp_popuppos,
    dsp_if_menudsp_srclayout, dsp_if_menudsp_srccol,   dsp_if_menudsp_charcol1, dsp_if_menudsp_charcol2,
    dsp_if_menudsp_charcol3, dsp_if_menudsp_charcol4,
};

namespace {

// Counts the labels the cursor can stand on, not the entries of DspMenudspFunc. Both come to 14,
// but the table holds title, cursor and twelve values.
constexpr UINT kPositions = 14;
// The length of kSample without its terminator; change both together.
constexpr UINT kSampleWidth = 6;
const char kSample[] = "SAMPLE";

const DSP_SET_LABEL kLabels[] = {
    {4, 5, " 1. EDIT INFO POSITION", nullptr},
    {6, 5, " 2. SOURCE POSITION", nullptr},
    {8, 5, " 3. DIALOG POSITION", nullptr},
    {10, 5, " 4. SCROLL POSITION", nullptr},
    {12, 5, " 5. FUNCTION POSITION", nullptr},
    {14, 5, " 6. POPUP POSITION", nullptr},
    {16, 5, " 7. SOURCE DATA LAYOUT", nullptr},
    {18, 5, " 8. SOURCE COLOR", nullptr},
    {20, 5, " 9. SETTING MENU CHAR COLOR 1", nullptr},
    {22, 5, "10. SETTING MENU CHAR COLOR 2", nullptr},
    {24, 5, "11. SETTING MENU CHAR COLOR 3", nullptr},
    {26, 5, "12. SETTING MENU CHAR COLOR 4", nullptr},
    {28, 5, "13. SETTING MENU BKGD COLOR", nullptr},
    {30, 5, "14. EDIT MENU CHAR/BKGD COLOR", nullptr},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_INIT, "MENU DISPLAY", kLabels, 14, 33, 31};

// Area positions: the default of each area carries the mark.
const char *const kEditPos[] = {"1ST(TOP)*", "2ND", "3RD", "4TH", "5TH"};
// The area tables differ only in which entry is marked, so they cannot be merged into one. The
// marks run from first to fifth in the order edit, source, dialog, scroll, function.
const char *const kSrcPos[] = {"1ST(TOP)", "2ND*", "3RD", "4TH", "5TH"};
const char *const kDlgPos[] = {"1ST(TOP)", "2ND", "3RD*", "4TH", "5TH"};
const char *const kScrlPos[] = {"1ST(TOP)", "2ND", "3RD", "4TH*", "5TH"};
const char *const kFuncPos[] = {"1ST(TOP)", "2ND", "3RD", "4TH", "5TH*"};
const char *const kPopupPos[] = {"UP-LEFT", "LOW-LEFT", "UP-RIGHT*", "LOW-RIGHT"};
// Three parts can be ordered in 3 x 2 x 1 = 6 ways and all six are listed. The position in the
// table is the code, so entries must not be sorted or moved.
const char *const kSrcLayout[] = {"PO-ST-TC*", "TC-PO-ST", "TC-ST-PO", "ST-PO-TC", "ST-TC-PO", "PO-TC-ST"};
const char *const kSrcCol[] = {"OFF*", "ON"};
// The count of 5 must follow the text table, because the pointer alone does not tell its length.
const DSP_SET_CODES kEditPosCodes = {kEditPos, 5, -1};
const DSP_SET_CODES kSrcPosCodes = {kSrcPos, 5, -1};
const DSP_SET_CODES kDlgPosCodes = {kDlgPos, 5, -1};
const DSP_SET_CODES kScrlPosCodes = {kScrlPos, 5, -1};
const DSP_SET_CODES kFuncPosCodes = {kFuncPos, 5, -1};
const DSP_SET_CODES kPopupPosCodes = {kPopupPos, 4, -1};
const DSP_SET_CODES kSrcLayoutCodes = {kSrcLayout, 6, -1};
const DSP_SET_CODES kSrcColCodes = {kSrcCol, 2, 1};

// A colour sample: never compared, drawn in the colour it shows.
void sample(const DISP_LAYOUT_COL *l, int mode, UINT line, UINT colour)
{
    dsp_if_set_value(l, mode, line, DSP_SET_VALUE_COL, kSampleWidth, kSample, colour);
}

} // namespace

void dsp_if_all_menudsp_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspMenudspFunc, DSP_IF_MENUDSP_MAX, &data->base_data.menudsp.menudsp_main_flg);
}

void dsp_if_menudsp_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspMenudspFunc, DSP_IF_MENUDSP_MAX, &data->base_data.menudsp.menudsp_main_flg);
}

void dsp_if_menudsp_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_menudsp_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    // The cursor covers all fourteen positions, including 13 and 14, for which the function table
    // has no value part.
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kPositions);
    dsp_if_set_cursor(layout, mode, keycode_initmod_get_init_position(), &cursor);
}

void dsp_if_menudsp_editpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // The getter itself is passed, not a value, so the choice of record is left to the helper.
    // Width 9 fits "1ST(TOP)*", where the mark adds a ninth column.
    dsp_if_set_init_byte(l, mode, 4, 9, zek_init_get_edit_area_pos, &kEditPosCodes, false);
}

void dsp_if_menudsp_srcpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Eight columns do here, since the mark sits on the short "2ND*" and the longest text is
    // "1ST(TOP)".
    dsp_if_set_init_byte(l, mode, 6, 8, zek_init_get_src_area_pos, &kSrcPosCodes, false);
}

void dsp_if_menudsp_dlgpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 8, 8, zek_init_get_dlg_area_pos, &kDlgPosCodes, false);
}

void dsp_if_menudsp_scrlpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 10, 8, zek_init_get_scrl_area_pos, &kScrlPosCodes, false);
}

void dsp_if_menudsp_funcpos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 12, 8, zek_init_get_func_area_pos, &kFuncPosCodes, false);
}

void dsp_if_menudsp_popuppos(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Both "UP-RIGHT*" and "LOW-RIGHT" fill the nine columns.
    dsp_if_set_init_byte(l, mode, 14, 9, zek_init_get_popup_pos, &kPopupPosCodes, false);
}

void dsp_if_menudsp_srclayout(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 16, 9, zek_init_get_src_layout, &kSrcLayoutCodes, false);
}

void dsp_if_menudsp_srccol(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    dsp_if_set_init_byte(l, mode, 18, 4, zek_init_get_src_col, &kSrcColCodes, false);
}

void dsp_if_menudsp_charcol1(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // The colour is fetched on each draw and not kept, so a redraw picks up whatever the display
    // code returns at that moment.
    sample(l, mode, 20, disp_get_col_set_def_char_font_col(nullptr));
}

void dsp_if_menudsp_charcol2(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    sample(l, mode, 22, disp_get_col_set_chg_char_font_col(nullptr));
}

void dsp_if_menudsp_charcol3(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    sample(l, mode, 24, disp_get_col_set_red_char_font_col(nullptr));
}

void dsp_if_menudsp_charcol4(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    sample(l, mode, 26, disp_get_col_set_gray_char_font_col(nullptr));
}
