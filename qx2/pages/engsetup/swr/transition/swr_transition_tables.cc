// The definition tables of the Transition section. Buttons stand on the
// switcher pages' grid: six columns from x 112 every 98 pixels (84 wide)
// and rows at y 272, 360 and 448 (65 high); ids 17-22, 33-38 and 49-54
// are the six places of each row. The lists stand above the buttons.
#include "qx2/pages/engsetup/swr/transition/swr_transition_local.h"

#include <cstdint>

namespace {

constexpr ButtonDef grid(int id, const char *caption, const char *group, int type, const char *command)
{
    const int col = (id - 1) % 16, row = (id - 17) / 16;
    const int y = row == 0 ? 272 : row == 1 ? 360 : 448;
    return {id,       caption,       group, type, 112 + 98 * col, y, 112 + 98 * col + 84, y + 65, bt_sel_normal,
            bt_drw_normal, bt_tly_normal, {command}, 0, 0};
}

constexpr ButtonDef kButtonEnd = {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0};
constexpr ListDef kListEnd = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
constexpr KnobDef kKnobEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

#define TR_CMD "LOCAL@Engineering Setup@Switcher@Transition@"
#define PCM_CMD "LOCAL@Engineering Setup@Switcher@Transition@Preset Color Mix@"

} // namespace

// ---- Transition

const ListDef ls_engsetup_switcher_transition[] = {
    {1, 5, 8, 100, 80, {"Bank", "Trans Pvw", "Key Trans", "Bus Toggle", "Split Fader"}, {100, 110, 110, 110, 110},
     {}, 0, 1, 0, 80, 277, 0},
    kListEnd,
};

const ButtonDef bt_engsetup_switcher_transition[] = {
    grid(33, "One Time", "Transition Preview", 2, TR_CMD "Transition Preview#One Time"),
    grid(34, "Normal", "Transition Preview", 2, TR_CMD "Transition Preview#Normal"),
    grid(35, "Same", "Key Transition", 2, TR_CMD "Key Transition#Same"),
    grid(36, "Independ", "Key Transition", 2, TR_CMD "Key Transition#Independ"),
    grid(37, "Bus\nToggle", nullptr, 1, TR_CMD "Bus Toggle#*"),
    grid(38, "Split Fader", nullptr, 1, TR_CMD "Split Fader#*"),
    grid(49, "PGM1", "@FTB", 1, "~@FTB@PGM1#*"),
    grid(50, "PGM2", "@FTB", 1, "~@FTB@PGM2#*"),
    grid(51, "PGM3", "@FTB", 1, "~@FTB@PGM3#*"),
    grid(52, "PGM4", "@FTB", 1, "~@FTB@PGM4#*"),
    grid(53, "Preset\nColor Mix", nullptr, 6, "#73340001"),
    grid(54, "Transition\nCurve", nullptr, 6, "#73340002"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_transition_mp2[] = {
    {1, "Bank", 16, 1, 8, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Preset Color Mix: the four key columns share one group line.

const ListDef ls_engsetup_switcher_transition_presetcolormix[] = {
    {1,
     8,
     7,
     100,
     78,
     {"No", "Bank", "Stroke Mode", "Non ", "Drop", " Key", "    ", "One Time"},
     {40, 100, 110, 45, 45, 45, 45, 90},
     {1, 1, 1, 4, 1},
     0,
     1,
     0,
     78,
     253,
     0},
    kListEnd,
};

const ButtonDef bt_engsetup_switcher_transition_presetcolormix[] = {
    grid(17, "Normal", "Stroke Mode", 2, PCM_CMD "Stroke Mode#Normal"),
    grid(18, "Single", "Stroke Mode", 2, PCM_CMD "Stroke Mode#Single"),
    grid(19, "Key1", "Non Drop Key", 1, PCM_CMD "Non Drop Key@KEY1#*"),
    grid(20, "Key2", "Non Drop Key", 1, PCM_CMD "Non Drop Key@KEY2#*"),
    grid(21, "Key3", "Non Drop Key", 1, PCM_CMD "Non Drop Key@KEY3#*"),
    grid(22, "Key4", "Non Drop Key", 1, PCM_CMD "Non Drop Key@KEY4#*"),
    grid(33, "One Time\nEnable", nullptr, 1, PCM_CMD "One Time Enable#*"),
    kButtonEnd,
};

const KnobDef nb_engsetup_switcher_transition_presetcolormix_mp2[] = {
    {1, "Bank", 16, 1, 8, "Panel@Common@Knob0", 10},
    kKnobEnd,
};

// ---- Transition Curve

const ListDef ls_engsetup_switcher_transition_transitioncurve[] = {
    {1, 2, 1, 100, 80, {"Item", "Setting"}, {160, 160}, {}, 0, 1, 1, 0, 0, 0},
    kListEnd,
};

const ButtonDef bt_engsetup_switcher_transition_transitioncurve[] = {
    grid(17, "Normal", "Fader Curve", 2, TR_CMD "Transition Curve@Fader Curve#Normal"),
    grid(18, "Adv Tally\nMode", "Fader Curve", 2, TR_CMD "Transition Curve@Fader Curve#Adv Tally Mode"),
    kButtonEnd,
};
