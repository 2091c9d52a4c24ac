// KEYBOARD SETTING page: seven items of the setup record's keyboard block,
// the work copy compared with the setup record in force.
#include "zekmain/dsp_if/dsp_if_kbd.h"

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/setup_console/setup_console.h"

// Draws the page through a table of part functions, which both main entry points hand to the
// shared setting-screen helpers along with the page's flag word. The table order must match
// _DSP_IF_KBD_FLG: entry 5 is the jog part because DSP_IF_KBD_JOG is 5. Each value part gives
// item() a line, a width, a getter and a code table, and item() applies that one getter to both
// records.
const DSP_SET_FUNC DspKbdFunc[DSP_IF_KBD_MAX] = {
    dsp_if_kbd_title, dsp_if_kbd_cursor, dsp_if_kbd_mark,  dsp_if_kbd_complt,    dsp_if_kbd_err,
    dsp_if_kbd_jog,   dsp_if_kbd_dial,   dsp_if_kbd_selr1, dsp_if_kbd_selcutsrc,
};

namespace {

// One cursor position per label, so this must change together with kLabels and the count of 7 in
// kTitle.
constexpr UINT kPositions = 7;

const DSP_SET_LABEL kLabels[] = {
    {4, 5, "1. MARK BEEP", nullptr},          {6, 5, "2. COMPLETION BEEP", nullptr},
    {8, 5, "3. ERROR BEEP", nullptr},         {10, 5, "4. JOG DIAL RESPONSE", nullptr},
    {12, 5, "5. DIAL DIRECT CONTROL", nullptr}, {14, 5, "6. SELECT R1 AFTER", nullptr},
    {16, 5, "7. SELECT CUT SOURCE", nullptr},
};
const DSP_SET_TITLE kTitle = {DSP_SET_TITLE_STUP, "KEYBOARD SETTING", kLabels, 7, 27, 17};

const char *const kBeep[] = {"OFF", "ON*"};
const char *const kJog[] = {"LOW*", "MID", "HIGH"};
const char *const kDial[] = {"OFF*", "ON"};
const char *const kSelR1[] = {"SRC ONLY*", "ANY KEY"};
const char *const kCutSrc[] = {"NORMAL*", "DIALOG"};
// The second member must equal the number of texts, since the pointer carries no length. The three
// beep items share this entry.
const DSP_SET_CODES kBeepCodes = {kBeep, 2, 1};
const DSP_SET_CODES kJogCodes = {kJog, 3, -1};
const DSP_SET_CODES kDialCodes = {kDial, 2, 1};
const DSP_SET_CODES kSelR1Codes = {kSelR1, 2, 1};
// The last member does not follow from the text count: this table has two texts, as kDialCodes
// has, but holds -1 instead of 1.
const DSP_SET_CODES kCutSrcCodes = {kCutSrc, 2, -1};

// A byte of the setup record: the work copy drawn, compared with the record
// in force.
void item(const DISP_LAYOUT_COL *l, int mode, UINT line, UINT width, uint8_t (*get)(const _ZEK_SETUP_DATA *),
          const DSP_SET_CODES *codes)
{
    dsp_if_set_code_value(l, mode, line, width, get(keycode_stupmod_get_work_stup_data()),
                          get(zek_setup_get_cur_setup_data()), codes, false);
}

} // namespace

void dsp_if_all_kbd_main(DSP_IF_DATA *data)
{
    dsp_if_set_all_main(DspKbdFunc, DSP_IF_KBD_MAX, &data->base_data.keyboard.kbd_main_flg);
}

void dsp_if_kbd_main(DSP_IF_DATA *data)
{
    dsp_if_set_part_main(DspKbdFunc, DSP_IF_KBD_MAX, &data->base_data.keyboard.kbd_main_flg);
}

void dsp_if_kbd_title(UINT *, const DISP_LAYOUT_COL *layout, int) { dsp_if_set_title(layout, &kTitle); }

void dsp_if_kbd_cursor(UINT *, const DISP_LAYOUT_COL *layout, int mode)
{
    // The list cursor is built from the number of positions alone; the current position comes from
    // the setup console on each draw.
    const DSP_SET_CURSOR cursor = dsp_if_set_list_cursor(kPositions);
    dsp_if_set_cursor(layout, mode, keycode_stupmod_get_setup_position(), &cursor);
}

void dsp_if_kbd_mark(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 4, 4, zek_setup_get_mark_beep, &kBeepCodes); }
void dsp_if_kbd_complt(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 6, 4, zek_setup_get_comp_beep, &kBeepCodes); }
void dsp_if_kbd_err(UINT *, const DISP_LAYOUT_COL *l, int mode) { item(l, mode, 8, 4, zek_setup_get_error_beep, &kBeepCodes); }

void dsp_if_kbd_jog(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 10, 4, zek_setup_get_jog_dial_response, &kJogCodes);
}

void dsp_if_kbd_dial(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 12, 4, zek_setup_get_dial_direct_cont, &kDialCodes);
}

void dsp_if_kbd_selr1(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    // Nine columns are just enough for "SRC ONLY*", the longest text of this item; a longer text
    // needs a larger width here.
    item(l, mode, 14, 9, zek_setup_get_select_r1_after, &kSelR1Codes);
}

void dsp_if_kbd_selcutsrc(UINT *, const DISP_LAYOUT_COL *l, int mode)
{
    item(l, mode, 16, 7, zek_setup_get_select_cut_src, &kCutSrcCodes);
}
