// The definition tables of the Switcher Config section: the Config page,
// PGM Config, K-PVW Config, Key/Wipe/FM/CCR, Show Key and Key Auto Drop.
// Buttons stand on the switcher pages' grid: six columns from x 112 every
// 98 pixels (84 wide) and three rows at y 272, 360 and 448 (65 high); ids
// 17-22, 33-38 and 49-54 are the six places of each row.
#include "qx2/pages/engsetup/swr/config/swr_config.h"

#include <cstdint>

#include "qx2/pages/engsetup/swr/config/swr_grid.h"

namespace {

using swrgrid::grid;
using swrgrid::grid_at;
using swrgrid::kButtonEnd;
using swrgrid::kKnobEnd;
using swrgrid::kListEnd;

// These prefixes join with the literal that follows them at compile time: PGM_CMD "Key1#Enable"
// becomes one path ending in PGM Config@Key1#Enable. Up to the '#' the string names the setting,
// after it the value. A prefix must therefore keep its closing '@', or the setting's name would
// run into the level above it.
#define PGM_CMD "LOCAL@Engineering Setup@Switcher@Config@PGM Config@"
// Macros ignore the surrounding namespace, so these names stay defined to the end of the file, and
// the tables outside the namespace can use them.
#define KPVW_CMD "LOCAL@Engineering Setup@Switcher@Config@K-PVW Config@"
// Carries the LOCAL level. The Video Proc Memory toggle and the Soft knob lie under the same
// Key/Wipe level without LOCAL, so they spell their paths out instead of using this prefix.
#define KW_CMD "LOCAL@Engineering Setup@Switcher@Key/Wipe@"
// Has no LOCAL level and already ends in DSK Auto Drop@. The Key1 button of the first row thus
// gets Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-1@Key1#*, and the DSK
// buttons have the DSK Auto Drop level twice.
#define KAD_CMD "Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@"

} // namespace

// ---- Config page

const ListDef ls_engsetup_switcher_config[] = {
    {.id = 1, .columns = 7, .rows = 4, .x = 100, .y = 80,
     .caption = {"Bank", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"}, .width = {70, 80, 80, 80, 80, 80, 80},
     .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    {.id = 2, .columns = 2, .rows = 1, .x = 100, .y = 200, .caption = {"Item", "Setting"}, .width = {100, 100},
     .single = 1, .report_only = 1},
    {.id = 3, .columns = 1, .rows = 1, .x = 330, .y = 200, .caption = {"Switching Timing"}, .width = {140}, .single = 1,
     .report_only = 1},
    kListEnd,
};

// The M/E Config buttons stand 33, 34, 36, 35 from the left; Recall M/E
// Config at the right end of the middle row.
const ButtonDef bt_engsetup_switcher_config_mp2[] = {
    grid(18, "Switching\nTiming", nullptr, BT_JMP, "#73310008"),
    grid(19, "MP2 Free\nRe-Entry", nullptr, BT_TOGGLE, "LOCAL@Engineering Setup@Switcher@Config@MP2 Re-Entry#*"),
    grid(20, "3D\nConfig", nullptr, BT_JMP, "#73310009"),
    grid(21, "VQE\nConfig", nullptr, BT_JMP, "#73310006"),
    grid(22, "User1-8\nConfig", nullptr, BT_JMP, "#73310004"),
    grid_at(33, 0, 1, "Standard", "M/E Config", BT_SELECTOR,
            "LOCAL@Engineering Setup@Switcher@Config@M/E Config#Standard"),
    grid_at(34, 1, 1, "Multi\nProgram", "M/E Config", BT_SELECTOR,
            "LOCAL@Engineering Setup@Switcher@Config@M/E Config#Multi Program"),
    grid_at(36, 2, 1, "Multi\nProgram 2", "M/E Config", BT_SELECTOR,
            "LOCAL@Engineering Setup@Switcher@Config@M/E Config#Multi Program 2"),
    grid_at(35, 3, 1, "DSK", "M/E Config", BT_SELECTOR, "LOCAL@Engineering Setup@Switcher@Config@M/E Config#DSK"),
    grid_at(38, 5, 1, "Recall\nM/E Config", nullptr, BT_TOGGLE,
            "Engineering Setup@Switcher@Config@Recall M/E Config#*"),
    grid(49, "M/E Output\nAssign", nullptr, BT_JMP, "#73310001"),
    grid(50, "PGM\nConfig", nullptr, BT_JMP, "#73310002"),
    grid(51, "K-PVW\nConfig", nullptr, BT_JMP, "#73310003"),
    grid(52, "Logical M/E\nAssign", nullptr, BT_JMP, "#73310005"),
    grid(53, "Side Flags", nullptr, BT_JMP, "#73310007"),
    grid(54, "VQE Wipe\nSub Enable", nullptr, BT_TOGGLE,
         "LOCAL@Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#*"),
    kButtonEnd,
};

// The range is not symmetrical about zero: it runs from -32 to 96. The entry with number -1 closes
// the table, as in the other knob tables here, so a new knob goes above it.
const KnobDef nb_engsetup_switcher_config[] = {
    {3, "Phase", 2, -32, 96, "~@System Phase@Phase", 0},
    kKnobEnd,
};

// ---- PGM Config

const ListDef ls_engsetup_switcher_config_pgm_mp2[] = {
    {.id = 1, .columns = 6, .rows = 7, .x = 100, .y = 78, .caption = {"PGM", "Bkgd", "Key1", "Key2", "Key3", "Key4"},
     .width = {150, 80, 80, 80, 80, 80}, .single = 1, .scroll_top = 78, .scroll_bottom = 253},
    kListEnd,
};

// The Enable/Disable pairs shared by the three PGM button tables. They take 37, 38 and 49-54,
// which leaves 17-22 and 33-36 for the Bkgd choices of the table. Place follows from the id: 37
// gives column (37-1)%16 = 4 and row (37-17)/16 = 1, so x 504 and y 360. The last entry has no
// comma, because the table writes one after the macro name.
#define PGM_KEY_BUTTONS                                                                                                \
    grid(37, "Enable", "Key1", BT_SELECTOR, PGM_CMD "Key1#Enable"),                                                    \
        grid(38, "Disable", "Key1", BT_SELECTOR, PGM_CMD "Key1#Disable"),                                              \
        grid(49, "Enable", "Key2", BT_SELECTOR, PGM_CMD "Key2#Enable"),                                                \
        grid(50, "Disable", "Key2", BT_SELECTOR, PGM_CMD "Key2#Disable"),                                              \
        grid(51, "Enable", "Key3", BT_SELECTOR, PGM_CMD "Key3#Enable"),                                                \
        grid(52, "Disable", "Key3", BT_SELECTOR, PGM_CMD "Key3#Disable"),                                              \
        grid(53, "Enable", "Key4", BT_SELECTOR, PGM_CMD "Key4#Enable"),                                                \
        grid(54, "Disable", "Key4", BT_SELECTOR, PGM_CMD "Key4#Disable")

// Two Bkgd choices, so places 35 and 36 stay empty. Gaps in the ids do no harm, since an entry
// carries its own coordinates, worked out from its id.
const ButtonDef bt_engsetup_switcher_config_pgm1[] = {
    grid(33, "Clean", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Clean"),
    grid(34, "Utility2", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Utility2"),
    PGM_KEY_BUTTONS,
    kButtonEnd,
};

// Four Bkgd choices fill 33-36 and meet the Key1 pair at 37, so the middle row is full. A fifth
// choice would have to go to the top row.
const ButtonDef bt_engsetup_switcher_config_pgm2[] = {
    grid(33, "Bkgd1", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Bkgd1"),
    grid(34, "Bkgd2", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Bkgd2"),
    grid(35, "Bkgd3", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Bkgd3"),
    grid(36, "Bkgd4", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Bkgd4"),
    PGM_KEY_BUTTONS,
    kButtonEnd,
};

// Six Bkgd choices don't fit beside the Key1 pair in the middle row, so they stand in the top row
// and 33-36 stay empty. Captions and values are spelled separately: the button shows "Bkgd A" but
// its command says BkgdA, so a caption can be reworded without changing the command.
const ButtonDef bt_engsetup_switcher_config_pgm3[] = {
    grid(17, "Clean", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Clean"),
    grid(18, "Sub Clean", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Sub Clean"),
    grid(19, "Bkgd A", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#BkgdA"),
    grid(20, "Bkgd B", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#BkgdB"),
    grid(21, "Utility 2", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Utility2"),
    grid(22, "Utility 3", "Bkgd", BT_SELECTOR, PGM_CMD "Bkgd#Utility3"),
    PGM_KEY_BUTTONS,
    kButtonEnd,
};

#undef PGM_KEY_BUTTONS

// Panel@Common@Knob0 is also the path of knob 1 on the K-PVW, Key/Wipe and User1-8 pages. Only the
// range differs, here 1 to 16, so a value on that path means a PGM number only while this table or
// the Bkgd one below is in use.
const KnobDef nb_engsetup_switcher_config_pgm[] = {
    {1, "No (PGM)", 16, 1, 16, "Panel@Common@Knob0", 0},
    kKnobEnd,
};

// Repeats knob 1 with the same range and path, so that the PGM number keeps its knob when this
// table stands in for the shorter one. Knobs 2 to 5 run from 1 to 18 and match Bkgd1 to Bkgd4, one
// knob number higher than the Bkgd number.
const KnobDef nb_engsetup_switcher_config_pgm_bkgd[] = {
    {1, "No (PGM)", 16, 1, 16, "Panel@Common@Knob0", 0},
    {2, "Bkgd1", 16, 1, 18, "~@Bkgd@Bkgd1@Bkgd1", 0},
    {3, "Bkgd2", 16, 1, 18, "~@Bkgd@Bkgd2@Bkgd2", 0},
    {4, "Bkgd3", 16, 1, 18, "~@Bkgd@Bkgd3@Bkgd3", 0},
    {5, "Bkgd4", 16, 1, 18, "~@Bkgd@Bkgd4@Bkgd4", 0},
    kKnobEnd,
};

// ---- K-PVW Config

const ListDef ls_engsetup_switcher_config_kpvw[] = {
    {.id = 1, .columns = 7, .rows = 7, .x = 100, .y = 78,
     .caption = {"K-PVW", "Mode", "Bkgd", "Key1", "Key2", "Key3", "Key4"}, .width = {130, 70, 70, 70, 70, 70, 70},
     .single = 1, .scroll_top = 78, .scroll_bottom = 253},
    kListEnd,
};

// Shared by the three K-PVW button tables. Four keys with three states each need twelve places,
// which is exactly the middle and bottom rows; Mode takes 17 and 18. Only 19-22 are left, so a
// table can add at most four Bkgd choices. As with the PGM macro, the comma after the last entry
// comes from the table.
#define KPVW_COMMON_BUTTONS                                                                                            \
    grid(17, "Video", "Mode", BT_SELECTOR, KPVW_CMD "Mode#Video"),                                                     \
        grid(18, "Key", "Mode", BT_SELECTOR, KPVW_CMD "Mode#Key"),                                                     \
        grid(33, "Link", "Key1", BT_SELECTOR, KPVW_CMD "Key1#Link"),                                                   \
        grid(34, "On", "Key1", BT_SELECTOR, KPVW_CMD "Key1#On"),                                                       \
        grid(35, "Off", "Key1", BT_SELECTOR, KPVW_CMD "Key1#Off"),                                                     \
        grid(36, "Link", "Key2", BT_SELECTOR, KPVW_CMD "Key2#Link"),                                                   \
        grid(37, "On", "Key2", BT_SELECTOR, KPVW_CMD "Key2#On"),                                                       \
        grid(38, "Off", "Key2", BT_SELECTOR, KPVW_CMD "Key2#Off"),                                                     \
        grid(49, "Link", "Key3", BT_SELECTOR, KPVW_CMD "Key3#Link"),                                                   \
        grid(50, "On", "Key3", BT_SELECTOR, KPVW_CMD "Key3#On"),                                                       \
        grid(51, "Off", "Key3", BT_SELECTOR, KPVW_CMD "Key3#Off"),                                                     \
        grid(52, "Link", "Key4", BT_SELECTOR, KPVW_CMD "Key4#Link"),                                                   \
        grid(53, "On", "Key4", BT_SELECTOR, KPVW_CMD "Key4#On"),                                                       \
        grid(54, "Off", "Key4", BT_SELECTOR, KPVW_CMD "Key4#Off")

// The two choices stand at 20 and 21, with 19 and 22 left empty on either side of them.
const ButtonDef bt_engsetup_switcher_config_kpvw1[] = {
    grid(20, "Clean", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Clean"),
    grid(21, "Utility2", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Utility2"),
    KPVW_COMMON_BUTTONS,
    kButtonEnd,
};

// Uses up the four free places, so together with the common buttons the eighteen grid places are
// full.
const ButtonDef bt_engsetup_switcher_config_kpvw2[] = {
    grid(19, "Bkgd1", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Bkgd1"),
    grid(20, "Bkgd2", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Bkgd2"),
    grid(21, "Bkgd3", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Bkgd3"),
    grid(22, "Bkgd4", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Bkgd4"),
    KPVW_COMMON_BUTTONS,
    kButtonEnd,
};

// Same places as the first K-PVW table, but id 21 is Sub Clean here and Utility2 there. An id
// alone therefore doesn't tell the setting; the command does.
const ButtonDef bt_engsetup_switcher_config_kpvw3[] = {
    grid(20, "Clean", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Clean"),
    grid(21, "Sub Clean", "Bkgd", BT_SELECTOR, KPVW_CMD "Bkgd#Sub Clean"),
    KPVW_COMMON_BUTTONS,
    kButtonEnd,
};

#undef KPVW_COMMON_BUTTONS

// Knob 1 runs from 1 to 8 here, half the range it has on the PGM page, though the path is the
// same.
const KnobDef nb_engsetup_switcher_config_kpvw[] = {
    {1, "No (K-PVW)", 16, 1, 8, "Panel@Common@Knob0", 0},
    kKnobEnd,
};

// Knobs 2 to 5 have the same paths and the same range of 1 to 18 as in the PGM Bkgd table, so both
// tables work on the same four values. A change to the range belongs in both places.
const KnobDef nb_engsetup_switcher_config_kpvw_bkgd[] = {
    {1, "No (K-PVW)", 16, 1, 8, "Panel@Common@Knob0", 0},
    {2, "Bkgd1", 16, 1, 18, "~@Bkgd@Bkgd1@Bkgd1", 0},
    {3, "Bkgd2", 16, 1, 18, "~@Bkgd@Bkgd2@Bkgd2", 0},
    {4, "Bkgd3", 16, 1, 18, "~@Bkgd@Bkgd3@Bkgd3", 0},
    {5, "Bkgd4", 16, 1, 18, "~@Bkgd@Bkgd4@Bkgd4", 0},
    kKnobEnd,
};

// ---- Key/Wipe/FM/CCR, Show Key, Key Auto Drop

const ListDef ls_engsetup_switcher_keywipe[] = {
    {.id = 1, .columns = 7, .rows = 4, .x = 100, .y = 80,
     .caption = {"Bank", "Key Mem", "Msk/Bdr", "Key Prior", "Xpt Hold", "P-Limit", "WipeEdge"},
     .width = {70, 80, 80, 80, 80, 80, 80}, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    kListEnd,
};

// Knob 1 picks one of four banks. The Wipe Edge table below repeats this entry, so the bank knob
// is still there after that table has been assigned.
const KnobDef nb_engsetup_switcher_keywipe[] = {
    {1, "Bank", 16, 1, 4, "Panel@Common@Knob0", 0},
    kKnobEnd,
};

// Knob 3's path is given the cursor bank by the page.
const KnobDef nb_engsetup_switcher_keywipe_wipeedge[] = {
    {1, "Bank", 16, 1, 4, "Panel@Common@Knob0", 0},
    {3, "Soft", 16, -50, 50, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@M/E-1", 0},
    kKnobEnd,
};

// All eighteen grid places are taken, so a further button needs another page or a place of its
// own. Selectors with the same group text are the choices of one setting and differ only after the
// '#', while a toggle ends in #* instead of a value. Button 37 carries the address of the Wipe
// Edge knob table as an integer; the reinterpret_cast this takes is not allowed in a constant
// expression, so the array can be const but not constexpr.
const ButtonDef bt_engsetup_switcher_keywipe[] = {
    grid(17, "Full", "Key Memory", BT_SELECTOR, KW_CMD "Key Memory#Full"),
    grid(18, "Simple", "Key Memory", BT_SELECTOR, KW_CMD "Key Memory#Simple"),
    grid(19, "Off", "Key Memory", BT_SELECTOR, KW_CMD "Key Memory#Off"),
    grid(20, "Video Proc\nMemory", nullptr, BT_TOGGLE, "Engineering Setup@Switcher@Key/Wipe@Video Proc Memory#*"),
    grid(21, "Show Key", nullptr, BT_JMP, "#73350001"),
    grid(22, "Key\nAuto Drop", nullptr, BT_JMP, "#73350002"),
    grid(33, "Mask >\nBorder", "Mask/Border Process", BT_SELECTOR, KW_CMD "Mask/Border Process#Mask>Border"),
    grid(34, "Border >\nMask", "Mask/Border Process", BT_SELECTOR, KW_CMD "Mask/Border Process#Border>Mask"),
    grid(35, "Normal", "Key Priority", BT_SELECTOR, KW_CMD "Key Priority#Normal"),
    grid(36, "Fix", "Key Priority", BT_SELECTOR, KW_CMD "Key Priority#Fix"),
    grid(37, "Wipe Edge\nDefault", nullptr, BT_KNOB_ASSIGN, KW_CMD "Wipe Edge Default",
         reinterpret_cast<intptr_t>(nb_engsetup_switcher_keywipe_wipeedge)),
    grid(38, "CCR Intrnl\nSignl Enbl", nullptr, BT_TOGGLE, "LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl#*"),
    grid(49, "Auto", "Pattern Limit Transtion", BT_SELECTOR, KW_CMD "Pattern Limit Transition#Auto"),
    grid(50, "Manual", "Pattern Limit Transtion", BT_SELECTOR, KW_CMD "Pattern Limit Transition#Manual"),
    grid(51, "Key\nDisable", "Xpt Hold Mode", BT_SELECTOR, KW_CMD "Xpt Hold Mode#Key Disable"),
    grid(52, "Key Dsbl\nwith Status", "Xpt Hold Mode", BT_SELECTOR, KW_CMD "Xpt Hold Mode#Key Disable with Status"),
    grid(53, "Xpt Hold", "Xpt Hold Mode", BT_SELECTOR, KW_CMD "Xpt Hold Mode#Xpt Hold"),
    grid(54, "FM\nAuto Store", nullptr, BT_TOGGLE, KW_CMD "FM Auto Store#*"),
    kButtonEnd,
};

// Replaces knob 1, so while this table is assigned that knob sets the hold time, from 0 to 999,
// and not a bank.
const KnobDef nb_engsetup_switcher_keywipe_showkey_holdtime[] = {
    {1, "Hold Time", 16, 0, 999, "Engineering Setup@Switcher@Key/Wipe@Show Key@Hold Time@Hold Time", 0},
    kKnobEnd,
};

// Show Key Enable is a level of the path with one item per preview below it, so the five previews
// are switched separately.
#define SHOWKEY_CMD "Engineering Setup@Switcher@Key/Wipe@Show Key@Show Key Enable@"

// The five enables are toggles with paths of their own, not selectors, so several can be on
// together. Hold Time has no command, unlike Wipe Edge Default on the Key/Wipe page: pressing it
// is only meant to bring in the knob table whose address it carries.
const ButtonDef bt_engsetup_switcher_keywipe_showkey[] = {
    grid(33, "M/E1 PVW", "@Show Key Enable", BT_TOGGLE, SHOWKEY_CMD "M/E1 PVW#*"),
    grid(34, "M/E2 PVW", "@Show Key Enable", BT_TOGGLE, SHOWKEY_CMD "M/E2 PVW#*"),
    grid(35, "M/E3 PVW", "@Show Key Enable", BT_TOGGLE, SHOWKEY_CMD "M/E3 PVW#*"),
    grid(36, "P/P PVW", "@Show Key Enable", BT_TOGGLE, SHOWKEY_CMD "P/P PVW#*"),
    grid(37, "EDIT PVW", "@Show Key Enable", BT_TOGGLE, SHOWKEY_CMD "EDIT PVW#*"),
    grid(49, "Hold Time", nullptr, BT_KNOB_ASSIGN, nullptr,
         reinterpret_cast<intptr_t>(nb_engsetup_switcher_keywipe_showkey_holdtime)),
    kButtonEnd,
};

#undef SHOWKEY_CMD

namespace {

// Key Auto Drop: four buttons in each 80-pixel row box the page draws
// (boxes from y 140, 220, 300 and 380; labels in x 112-196).
constexpr ButtonDef kad(int id, int row, int n, const char *caption, const char *command)
{
    // Works out the place from row and n, not from the id as grid() does. With row 2 and n 3 the
    // button spans x 496-580 and y 308-372. It is 64 high in a box of 80, which leaves 8 pixels
    // above and below, and the first column starts 12 pixels right of the labels. If the page
    // moves its boxes, these numbers must follow.
    return {.id = id, .caption = caption, .type = BT_TOGGLE, .x1 = 208 + 96 * n, .y1 = 148 + 80 * row,
            .x2 = 208 + 96 * n + 84, .y2 = 212 + 80 * row, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
            .tally_cb = bt_tly_normal, .command = {command}};
}

} // namespace

// Ids go up by 16 per row as on the grid, but the fourth row starts at 65. grid() would turn that
// into row (65-17)/16 = 3, one past the end of kRowY, which is why row and column are given by
// hand here. The first three rows are the keys of M/E-1 to M/E-3, and the last is the DSK row with
// its shorter path.
const ButtonDef bt_engsetup_switcher_keywipe_dskautodrop[] = {
    kad(17, 0, 0, "Key1", KAD_CMD "Key Auto Drop@M/E-1@Key1#*"),
    kad(18, 0, 1, "Key2", KAD_CMD "Key Auto Drop@M/E-1@Key2#*"),
    kad(19, 0, 2, "Key3", KAD_CMD "Key Auto Drop@M/E-1@Key3#*"),
    kad(20, 0, 3, "Key4", KAD_CMD "Key Auto Drop@M/E-1@Key4#*"),
    kad(33, 1, 0, "Key1", KAD_CMD "Key Auto Drop@M/E-2@Key1#*"),
    kad(34, 1, 1, "Key2", KAD_CMD "Key Auto Drop@M/E-2@Key2#*"),
    kad(35, 1, 2, "Key3", KAD_CMD "Key Auto Drop@M/E-2@Key3#*"),
    kad(36, 1, 3, "Key4", KAD_CMD "Key Auto Drop@M/E-2@Key4#*"),
    kad(49, 2, 0, "Key1", KAD_CMD "Key Auto Drop@M/E-3@Key1#*"),
    kad(50, 2, 1, "Key2", KAD_CMD "Key Auto Drop@M/E-3@Key2#*"),
    kad(51, 2, 2, "Key3", KAD_CMD "Key Auto Drop@M/E-3@Key3#*"),
    kad(52, 2, 3, "Key4", KAD_CMD "Key Auto Drop@M/E-3@Key4#*"),
    kad(65, 3, 0, "DSK1", KAD_CMD "DSK Auto Drop@DSK1#*"),
    kad(66, 3, 1, "DSK2", KAD_CMD "DSK Auto Drop@DSK2#*"),
    kad(67, 3, 2, "DSK3", KAD_CMD "DSK Auto Drop@DSK3#*"),
    kad(68, 3, 3, "DSK4", KAD_CMD "DSK Auto Drop@DSK4#*"),
    kButtonEnd,
};
