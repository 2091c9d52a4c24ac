// The definition tables of the Transition section. Buttons stand on the
// switcher pages' grid: six columns from x 112 every 98 pixels (84 wide)
// and rows at y 272, 360 and 448 (65 high); ids 17-22, 33-38 and 49-54
// are the six places of each row. The lists stand above the buttons.
#include "qx2/pages/engsetup/swr/transition/swr_transition_local.h"

#include <cstdint>

namespace {

// Lays out the lists, buttons and knobs of the three pages and binds each button to the command
// string its page handler compares. The position follows from the id alone: the column is (id - 1)
// % 16 and the row (id - 17) / 16. Id 38 gives column 5 and row 1, so x runs from 602 to 686 and y
// from 360 to 425. The handlers enable and caption buttons by these same ids, so an id changed
// here must change there too.
constexpr ButtonDef grid(int id, const char *caption, const char *group, BtType type, const char *command)
{
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    return {.id = id, .caption = caption, .group = group, .type = type, .x1 = 112 + 98 * col, .y1 = y,
            .x2 = 112 + 98 * col + 84, .y2 = y + 65, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}};
}

// The end rows close the tables, which carry no count; a button or list end is all zero, a knob
// end has id -1.
constexpr ButtonDef kButtonEnd = {};
constexpr ListDef kListEnd = {};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Joined with the literal that follows. The text before "#" must match the path that trans_btnsel
// or switrapre_button_sel builds, letter for letter, or the press is dropped.
#define TR_CMD "LOCAL@Engineering Setup@Switcher@Transition@"
#define PCM_CMD "LOCAL@Engineering Setup@Switcher@Transition@Preset Color Mix@"

} // namespace

// ---- Transition

const ListDef ls_engsetup_switcher_transition[] = {
    {.id = 1, .columns = 5, .rows = 8, .x = 100, .y = 80,
     .caption = {"Bank", "Trans Pvw", "Key Trans", "Bus Toggle", "Split Fader"}, .width = {100, 110, 110, 110, 110},
     .single = 1, .scroll_top = 80, .scroll_bottom = 277},
    kListEnd,
};

// Selectors carry their value after "#"; toggles carry "*" because trans_btnsel works out the new
// value from the stored one. Buttons 49-52 address "@FTB" paths, which that function does not
// handle.
const ButtonDef bt_engsetup_switcher_transition[] = {
    grid(33, "One Time", "Transition Preview", BT_SELECTOR, TR_CMD "Transition Preview#One Time"),
    grid(34, "Normal", "Transition Preview", BT_SELECTOR, TR_CMD "Transition Preview#Normal"),
    grid(35, "Same", "Key Transition", BT_SELECTOR, TR_CMD "Key Transition#Same"),
    grid(36, "Independ", "Key Transition", BT_SELECTOR, TR_CMD "Key Transition#Independ"),
    grid(37, "Bus\nToggle", nullptr, BT_TOGGLE, TR_CMD "Bus Toggle#*"),
    grid(38, "Split Fader", nullptr, BT_TOGGLE, TR_CMD "Split Fader#*"),
    grid(49, "PGM1", "@FTB", BT_TOGGLE, "~@FTB@PGM1#*"),
    grid(50, "PGM2", "@FTB", BT_TOGGLE, "~@FTB@PGM2#*"),
    grid(51, "PGM3", "@FTB", BT_TOGGLE, "~@FTB@PGM3#*"),
    grid(52, "PGM4", "@FTB", BT_TOGGLE, "~@FTB@PGM4#*"),
    grid(53, "Preset\nColor Mix", nullptr, BT_JMP, "#73340001"),
    grid(54, "Transition\nCurve", nullptr, BT_JMP, "#73340002"),
    kButtonEnd,
};

// Runs from 1 to 8, one more than the list row; bank_page_message refuses anything else.
const KnobDef nb_engsetup_switcher_transition_mp2[] = {
    {1, "Bank", 16, 1, 8, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Preset Color Mix: the four key columns share one group line.

const ListDef ls_engsetup_switcher_transition_presetcolormix[] = {
    {.id = 1, .columns = 8, .rows = 7, .x = 100, .y = 78,
     .caption = {"No", "Bank", "Stroke Mode", "Non ", "Drop", " Key", "    ", "One Time"},
     .width = {40, 100, 110, 45, 45, 45, 45, 90}, .group = {1, 1, 1, 4, 1}, .single = 1, .scroll_top = 78,
     .scroll_bottom = 253},
    kListEnd,
};

// The captions of 19-22 are only the starting ones: switrapre_status_buttondisp rewrites them for
// each bank, as DSK1-DSK4 on P/P.
const ButtonDef bt_engsetup_switcher_transition_presetcolormix[] = {
    grid(17, "Normal", "Stroke Mode", BT_SELECTOR, PCM_CMD "Stroke Mode#Normal"),
    grid(18, "Single", "Stroke Mode", BT_SELECTOR, PCM_CMD "Stroke Mode#Single"),
    grid(19, "Key1", "Non Drop Key", BT_TOGGLE, PCM_CMD "Non Drop Key@KEY1#*"),
    grid(20, "Key2", "Non Drop Key", BT_TOGGLE, PCM_CMD "Non Drop Key@KEY2#*"),
    grid(21, "Key3", "Non Drop Key", BT_TOGGLE, PCM_CMD "Non Drop Key@KEY3#*"),
    grid(22, "Key4", "Non Drop Key", BT_TOGGLE, PCM_CMD "Non Drop Key@KEY4#*"),
    grid(33, "One Time\nEnable", nullptr, BT_TOGGLE, PCM_CMD "One Time Enable#*"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_transition_presetcolormix_mp2[] = {
    {1, "Bank", 16, 1, 8, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Transition Curve

const ListDef ls_engsetup_switcher_transition_transitioncurve[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 80, .caption = {"Item", "Setting"}, .width = {160, 160},
     .single = 1, .report_only = 1},
    kListEnd,
};

// The values after "#" are sent on unchanged to the four banks, and a notified curve must read the
// same to light its button. The line break in "Adv Tally\nMode" belongs to the caption alone.
const ButtonDef bt_engsetup_switcher_transition_transitioncurve[] = {
    grid(17, "Normal", "Fader Curve", BT_SELECTOR, TR_CMD "Transition Curve@Fader Curve#Normal"),
    grid(18, "Adv Tally\nMode", "Fader Curve", BT_SELECTOR, TR_CMD "Transition Curve@Fader Curve#Adv Tally Mode"),
    kButtonEnd,
};
