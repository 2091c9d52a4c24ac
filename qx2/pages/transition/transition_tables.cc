// The definition tables of the transition pages. Buttons stand on the
// pages' grid: six columns from x 112 every 98 pixels, rows at y 272, 360
// and 448; ids 17-22, 33-38 and 49-54 are the six places of each row.
#include "qx2/pages/transition/transition.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include <cstdint>

using swrgrid::grid;
using swrgrid::kButtonEnd;
using swrgrid::kKnobEnd;
using swrgrid::kListEnd;

namespace {

// The button entries carry their knob table as an integer argument, so the table's address is cast
// here and whoever reads it must cast it back to the right type. The template accepts a pointer to
// anything, so the compiler will not catch a wrong table. Only the address is stored, which is why
// the argument must be a table that lives as long as the buttons do.
template <typename T> intptr_t knob(const T *table) { return reinterpret_cast<intptr_t>(table); }

// Works by joining adjacent string literals, so it must be followed directly by a literal: TT_CMD
// "Mix#*" becomes "LOCAL@M/E@Misc@Transition@Transition Type@Mix#*".
#define TT_CMD "LOCAL@M/E@Misc@Transition@Transition Type@"

} // namespace

// ---- Misc Transition

const ListDef ls_misc_transition[] = {
    {.id = 1, .columns = 11, .rows = 4, .x = 100, .y = 80,
     .caption = {"Bank", "Trans", "", "", "", "", "", "", "", "", ""},
     .width = {68, 53, 53, 53, 53, 53, 53, 53, 53, 53, 53}, .single = 1, .report_only = 1},
    {.id = 2, .columns = 1, .rows = 1, .x = 100, .y = 200, .caption = {"FTB"}, .width = {53}, .single = 1,
     .report_only = 1},
    kListEnd,
};

// One knob shared by the Transition, FTB and Multi Program 2 Sub buttons. Its path is a bare
// "LOCAL" that names no bank, so the table alone cannot say which rate is being turned; that
// depends on the button that owns the knob column, see misc_transition_knob_paths.
const KnobDef nb_misc_transition_rate[] = {
    {1, "Transition\nRate", 16, 0, 999, "LOCAL", 1},
    kKnobEnd,
};

// Serves the Key and Key (Off) buttons of the M/E banks and both DSK buttons, one knob for each
// entry of MiscTransRate::key. The captions are the same in every case, so on and off rates are
// told apart only by the owning button.
const KnobDef nb_misc_transition_key[] = {
    {1, "Key1\nTrans Rate", 16, 0, 999, "LOCAL", 1},
    {2, "Key2\nTrans Rate", 16, 0, 999, "LOCAL", 1},
    {3, "Key3\nTrans Rate", 16, 0, 999, "LOCAL", 1},
    {4, "Key4\nTrans Rate", 16, 0, 999, "LOCAL", 1},
    kKnobEnd,
};

// Three buttons a bank in the order transition, key, key off: ids 17-19 for M/E-1, 20-22 for
// M/E-2, 33-35 for M/E-3 and 36-38 for P/P. The ids jump from 22 to 33 because the next grid row
// starts there. The list ends without a comma, so the table using it supplies one.
#define RATE_BUTTONS                                                                                           \
    grid(17, "Transition", "M/E-1 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),    \
        grid(18, "Key", "M/E-1 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)),        \
        grid(19, "Key (Off)", "M/E-1 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)), \
        grid(20, "Transition", "M/E-2 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)), \
        grid(21, "Key", "M/E-2 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)),        \
        grid(22, "Key (Off)", "M/E-2 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)), \
        grid(33, "Transition", "M/E-3 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)), \
        grid(34, "Key", "M/E-3 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)),        \
        grid(35, "Key (Off)", "M/E-3 Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)), \
        grid(36, "Transition", "P/P Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),  \
        grid(37, "DSK", "P/P Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)),          \
        grid(38, "DSK (Off)", "P/P Transition Rate", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_key)),    \
        grid(49, "FTB", nullptr, BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate))

// The plain set, which leaves places 50-54 of the bottom row empty.
const ButtonDef bt_misc_transition[] = {
    RATE_BUTTONS,
    kButtonEnd,
};

// The same thirteen buttons, with the four sub rates added beside FTB at 50-53 in bank order, so
// ids 17-49 mean the same in both tables.
const ButtonDef bt_misc_transition_mp2[] = {
    RATE_BUTTONS,
    grid(50, "M/E-1", "Multi Program 2 Sub", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),
    grid(51, "M/E-2", "Multi Program 2 Sub", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),
    grid(52, "M/E-3", "Multi Program 2 Sub", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),
    grid(53, "P/P", "Multi Program 2 Sub", BT_KNOB_ASSIGN, nullptr, knob(nb_misc_transition_rate)),
    kButtonEnd,
};
#undef RATE_BUTTONS

// ---- M/E Misc Transition

const KnobDef nb_pp_misc_trans_ftb[] = {
    {1, "Transition\nRate", 16, 0, 999, "~1@Misc@Transition@FTB@Transition Rate", 1},
    kKnobEnd,
};

// The order is that of TransTypeBtn and TransTypeCmd: ids 17-22 stand for indexes 0-5. A line
// break belongs in the caption only; the command keeps the plain name, as in "Preset Color Mix".
#define TYPE_BUTTONS                                                                                           \
    grid(17, "Mix", "Transition Type", BT_TOGGLE, TT_CMD "Mix#*"),                                              \
        grid(18, "Nam", "Transition Type", BT_TOGGLE, TT_CMD "Nam#*"),                                          \
        grid(19, "Super Mix", "Transition Type", BT_TOGGLE, TT_CMD "Super Mix#*"),                              \
        grid(20, "Preset\nColor Mix", "Transition Type", BT_TOGGLE, TT_CMD "Preset Color Mix#*"),               \
        grid(21, "Wipe", "Transition Type", BT_TOGGLE, TT_CMD "Wipe#*"),                                        \
        grid(22, "VQE Wipe", "Transition Type", BT_TOGGLE, TT_CMD "VQE Wipe#*")
// Ids 33-36 are the values ClipTransTypeBtnId takes for a lit button, so renumbering them affects
// that state too. Place 49 is left free for FTB_BUTTON.
#define CLIP_BUTTONS                                                                                           \
    grid(33, "FM1&2\nClip", "Transition Type", BT_TOGGLE, TT_CMD "FM1&2Clip#*"),                                \
        grid(34, "FM3&4\nClip", "Transition Type", BT_TOGGLE, TT_CMD "FM3&4Clip#*"),                            \
        grid(35, "FM5&6\nClip", "Transition Type", BT_TOGGLE, TT_CMD "FM5&6Clip#*"),                            \
        grid(36, "FM7&8\nClip", "Transition Type", BT_TOGGLE, TT_CMD "FM7&8Clip#*"),                            \
        grid(50, "Utility2\nBus", "Preset Color Mix Fill", BT_SELECTOR, "~@Preset Color Mix Fill#Util2 Bus"),   \
        grid(51, "Flat Color", "Preset Color Mix Fill", BT_SELECTOR, "~@Preset Color Mix Fill#Flat Color"),     \
        grid(54, "Clip\nTransition", nullptr, BT_JMP, "#+11760000")
// Unlike the FTB button of page 3231, this one uses a knob table with a complete fade-to-black
// path instead of the bare "LOCAL".
#define FTB_BUTTON grid(49, "FTB", nullptr, BT_KNOB_ASSIGN, nullptr, knob(nb_pp_misc_trans_ftb))

// Shared by the M/E-1, M/E-2 and M/E-3 page rows; it has no FTB button.
const ButtonDef bt_me_misc_trans[] = {TYPE_BUTTONS, CLIP_BUTTONS, kButtonEnd};
// FTB comes last in the array although its id is 49 and the entry before it is 54: the id, not the
// array order, gives the place on the grid.
const ButtonDef bt_pp_misc_trans[] = {TYPE_BUTTONS, CLIP_BUTTONS, FTB_BUTTON, kButtonEnd};
// Without CLIP_BUTTONS this set loses the clip types, the Preset Color Mix fill selectors and the
// jump to Clip Transition.
const ButtonDef bt_me_misc_trans_ktr6444[] = {TYPE_BUTTONS, kButtonEnd};
const ButtonDef bt_pp_misc_trans_ktr6444[] = {TYPE_BUTTONS, FTB_BUTTON, kButtonEnd};
// Used by all four Sub page rows, PGM/PST included, so fade to black is offered on the main
// PGM/PST page but not on its Sub page.
const ButtonDef bt_pp_misc_trans_sub[] = {TYPE_BUTTONS, CLIP_BUTTONS, kButtonEnd};
const ButtonDef bt_pp_misc_trans_sub_ktr6444[] = {TYPE_BUTTONS, kButtonEnd};
#undef TYPE_BUTTONS
#undef CLIP_BUTTONS
#undef FTB_BUTTON

// ---- Video Process

const ButtonDef bt_me_misc_videoproc[] = {
    grid(17, "Video\nProcess", "@Bkgd-A", BT_TOGGLE, "~@Bkgd-A@Video Process#*"),
    grid(18, "Unity", "@Bkgd-A", BT_EXECUTE, "~@Bkgd-A@Unity#true"),
    grid(19, "Video\nProcess", "@Bkgd-B", BT_TOGGLE, "~@Bkgd-B@Video Process#*"),
    grid(20, "Unity", "@Bkgd-B", BT_EXECUTE, "~@Bkgd-B@Unity#true"),
    grid(33, "Video\nProcess", "@Utility1", BT_TOGGLE, "~@Utility1@Video Process#*"),
    grid(34, "Unity", "@Utility1", BT_TOGGLE, "~@Utility1@Unity#*"),
    grid(35, "Video\nProcess", "@Utility2", BT_TOGGLE, "~@Utility2@Video Process#*"),
    grid(36, "Unity", "@Utility2", BT_TOGGLE, "~@Utility2@Unity#*"),
    grid(37, "Video\nProcess", "@Utility3", BT_TOGGLE, "~@Utility3@Video Process#*"),
    grid(38, "Unity", "@Utility3", BT_TOGGLE, "~@Utility3@Unity#*"),
    kButtonEnd,
};

// ---- Clip Transition

const KnobDef nb_me_misc_cliptrans_bkgd[] = {
    {1, "BKGD Trans\nStart", 32, 0, 0, "~@BKGD Start TC", 1},
    {2, "BKGD Trans\nStop", 32, 0, 0, "~@BKGD Stop TC", 1},
    kKnobEnd,
};

// The clip has a start time only, where the background transition has a start and a stop.
const KnobDef nb_me_misc_cliptrans_clip[] = {
    {1, "Clip Start", 32, 0, 0, "~@Start TC", 1},
    kKnobEnd,
};

// No button in these tables refers to this knob set, so it has to be assigned from page code. Hue
// stops at 359.99 because 360 degrees would be the same hue as 0.
const KnobDef nb_me_misc_cliptrans_transtype_presetcolormix[] = {
    {1, "Luminance", 1, 0, 100, "~2@Transition@Transition Type@Preset Color Mix@Luminance", 1},
    {2, "Saturation", 1, 0, 100, "~2@Transition@Transition Type@Preset Color Mix@Saturation", 1},
    {3, "Hue", 2, 0, 359.99, "~2@Transition@Transition Type@Preset Color Mix@Hue", 1},
    kKnobEnd,
};

// Caption and name are separate because the caption may contain a line break while the name goes
// into the command path. The name must be a string literal: "Wipe" gives "~2@Transition@Transition
// Type@Wipe#*".
#define CT_TYPE(id, caption, name) grid(id, caption, "BKGD Transition Type", BT_TOGGLE, "~2@Transition@Transition Type@" name "#*")

// One table for the bank pages and the Sub pages alike. Ids 33 and 34 are the values held in
// Select_btn_id, and each brings its own knob table: start and stop for the background, start
// alone for the clip. Ids 49-51 follow the order of Wipe_direction and VQEWipe_direction.
const ButtonDef bt_me_misc_cliptrans[] = {
    CT_TYPE(17, "Mix", "Mix"),
    CT_TYPE(18, "Nam", "Nam"),
    CT_TYPE(19, "Super Mix", "Super Mix"),
    CT_TYPE(20, "Preset\nColor Mix", "Preset Color Mix"),
    CT_TYPE(21, "Wipe", "Wipe"),
    CT_TYPE(22, "VQE Wipe", "VQE Wipe"),
    grid(33, "BKGD\nTransition", "Select", BT_TOGGLE, "LOCAL@BKGD Transition#*", knob(nb_me_misc_cliptrans_bkgd)),
    grid(34, "FM1&2\nClip", "Select", BT_TOGGLE, "LOCAL@Clip#*", knob(nb_me_misc_cliptrans_clip)),
    grid(36, "Transition", nullptr, BT_JMP, "#+11710000"),
    grid(37, "Clip", nullptr, BT_JMP, "#+11760001"),
    grid(38, "Snapshot", nullptr, BT_JMP, "#+11770000"),
    grid(49, "Normal", "@BKGD Transition Direction", BT_TOGGLE, "LOCAL@Normal"),
    grid(50, "Normal/\nReverse", "@BKGD Transition Direction", BT_TOGGLE, "LOCAL@Normal/Reverse"),
    grid(51, "Reverse", "@BKGD Transition Direction", BT_TOGGLE, "LOCAL@Reverse"),
    grid(52, "Start", "@BKGD Transition Set Timing", BT_EXECUTE, "LOCAL@Start#*"),
    grid(53, "Stop", "@BKGD Transition Set Timing", BT_EXECUTE, "LOCAL@Stop#*"),
    grid(54, "Timing\nReset", nullptr, BT_EXECUTE, "LOCAL@Timing Reset#*"),
    kButtonEnd,
};
#undef CT_TYPE
