// The Main Mask (1113) with its Mask Ptn Select page (1113.1), Sub Mask
// (1114) and Video Process (1117) tabs of the M/E key pages: definition
// tables only, carried by the button, pattern selector and knob kinds.
#include "qx2/pages/me/me_key_edge.h"
#include "qx2/pages/me/me_key_local.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/objects/nb_registry.h"

using namespace me_key;

namespace {

// ---- knob sets of the Main Mask page and its pattern selector
const KnobDef nb_me_key_mainmask_box[] = {
    {1, "Top", kTwo, -100, 100, "~@Mask Source@Box@Top", 0},
    {2, "Left", kTwo, -100, 100, "~@Mask Source@Box@Left", 0},
    {3, "Right", kTwo, -100, 100, "~@Mask Source@Box@Right", 0},
    {4, "Bottom", kTwo, -100, 100, "~@Mask Source@Box@Bottom", 0},
    {5, "Soft", kTwo, 0, 100, "~@Mask Source@Box@Soft", 0},
    kKnobEnd,
};
// Carried by the Pattern button of Mask Source. Knobs 3 and 4 stay free, as the pattern number
// sits on knob 5. It moves in whole numbers from 1 to 24, while Size and Soft have two decimals.
const KnobDef nb_me_key_mainmask_pattern[] = {
    {1, "Size", kTwo, 0, 100, "~@Mask Source@Pattern@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Mask Source@Pattern@Soft", 0},
    {5, "Pattern", kWhole, 1, 24, "~@Mask Source@Pattern@Pattern", 0},
    kKnobEnd,
};
// Position has a branch of its own beside Mask Source, so these paths do not pass through Pattern.
// The button that carries the set lists Mask Source Box as its grey-out condition.
const KnobDef nb_me_key_mainmask_position[] = {
    {1, "Position H", kTwo, -200, 200, "~@Position@H Position", 0},
    {2, "Position V", kTwo, -200, 200, "~@Position@V Position", 0},
    kKnobEnd,
};
// All three values are whole numbers starting at 1, so no knob here can reach 0. Multi is switched
// on and off by its button, not by a knob value.
const KnobDef nb_me_key_mainmask_multi[] = {
    {1, "H Multi", kWhole, 1, 63, "~@Multi@H Multi", 0},
    {2, "V Multi", kWhole, 1, 63, "~@Multi@V Multi", 0},
    {3, "Invert Type", kWhole, 1, 4, "~@Multi@Invert Type", 0},
    kKnobEnd,
};
// The first Aspect in the path is the item that button 35 toggles, the second is the parameter
// below it. Both are needed to reach the value.
const KnobDef nb_me_key_mainmask_aspect[] = {
    {1, "Aspect", kTwo, -100, 100, "~@Aspect@Aspect", 0},
    kKnobEnd,
};
// Rotation takes Angle or Speed as its value, and each choice has a parameter of the same name
// below it, hence the doubled word in the path. Button 36 makes the choice and brings this set.
const KnobDef nb_me_key_mainmask_angle[] = {
    {1, "Angle", kTwo, -100, 100, "~@Rotation@Angle@Angle", 0},
    kKnobEnd,
};
// Uses knob 1 like the Angle set, so which of the two values the knob turns depends on whether
// button 36 or 37 has assigned its set. The two buttons share the group Rotation.
const KnobDef nb_me_key_mainmask_speed[] = {
    {1, "Speed", kTwo, -100, 100, "~@Rotation@Speed@Speed", 0},
    kKnobEnd,
};
// The Mask Ptn Select page lies one level below Main Mask. The prefix ~3 keeps the first three
// names of the page's path, so these knobs turn the same Size and Soft as the Pattern set of the
// Main Mask page. With plain ~ the path would run through the sub-page's own name. The pattern
// number has no knob in this set.
const KnobDef nb_me_key_mainmask_maskptnsel[] = {
    {1, "Size", kTwo, 0, 100, "~3@Mask Source@Pattern@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~3@Mask Source@Pattern@Soft", 0},
    kKnobEnd,
};

// ---- knob sets of the Sub Mask page
const KnobDef nb_me_key_submask_wipe[] = {
    {1, "Size", kTwo, 0, 100, "~@Mask Source@Wipe@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~@Mask Source@Wipe@Soft", 0},
    kKnobEnd,
};
// The limits of Clip are given from high to low, 109.59 first and -7.31 second, while Gain below
// runs from low to high. The Black Level knob of the Video Process page has the same two ends in
// rising order. Keep the order of each row when editing, since it is part of the knob's
// definition.
const KnobDef nb_me_key_submask_utility1bus[] = {
    {1, "Clip", kTwo, 109.59, -7.31, "~@Mask Source@Utility1 Bus@Clip", 0},
    {2, "Gain", kTwo, -100, 100, "~@Mask Source@Utility1 Bus@Gain", 0},
    kKnobEnd,
};

// ---- knob set of the Video Process page
const KnobDef nb_me_key_videoproc[] = {
    {1, "Video Gain", kTwo, -200, 200, "~@Video Process@Video Gain", 0},
    {2, "Y Gain", kTwo, -200, 200, "~@Video Process@Y Gain", 0},
    {3, "C Gain", kTwo, -200, 200, "~@Video Process@C Gain", 0},
    {4, "Hue Delay", kTwo, -180, 180, "~@Video Process@Hue Delay", 0},
    {5, "Black Level", kTwo, -7.31, 109.59, "~@Video Process@Black Level", 0},
    kKnobEnd,
};

// Every table of these pages by name; the pattern selector of the Mask Ptn
// Select page finds its own here.
const NamedKnobTable kNamedTables[] = {
    {"nb_me_key_mainmask_box", nb_me_key_mainmask_box},
    {"nb_me_key_mainmask_pattern", nb_me_key_mainmask_pattern},
    {"nb_me_key_mainmask_position", nb_me_key_mainmask_position},
    {"nb_me_key_mainmask_multi", nb_me_key_mainmask_multi},
    {"nb_me_key_mainmask_aspect", nb_me_key_mainmask_aspect},
    {"nb_me_key_mainmask_angle", nb_me_key_mainmask_angle},
    {"nb_me_key_mainmask_speed", nb_me_key_mainmask_speed},
    {"nb_me_key_mainmask_maskptnsel", nb_me_key_mainmask_maskptnsel},
    {"nb_me_key_submask_wipe", nb_me_key_submask_wipe},
    {"nb_me_key_submask_utility1bus", nb_me_key_submask_utility1bus},
    {"nb_me_key_videoproc", nb_me_key_videoproc},
    {nullptr, nullptr},
};
// The constant exists so that the registration runs while the program's static data is set up; its
// value is not read. A new knob set of these pages needs a row in kNamedTables, before the null
// row that ends it, or it cannot be found by name.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);

} // namespace

// ---- Main Mask page 1113

const ButtonDef bt_me_key_mainmask[] = {
    bt(17, "Key Mask", "Mask Type", BT_SELECTOR_RELEASE, {{"~@Mask Type#Key Mask"}}),
    bt(18, "Bkgd Mask", "Mask Type", BT_SELECTOR_RELEASE, {{"~@Mask Type#Bkgd Mask"}}),
    bt(19, "Box", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Box"}}, knobs(nb_me_key_mainmask_box)),
    bt(20, "Pattern", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Pattern"}}, knobs(nb_me_key_mainmask_pattern)),
    bt(21, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*"}}),
    bt(22, "Mask Ptn\nSelect", nullptr, BT_JMP, {{"#+11130001", "~@Mask Source#Box"}}),
    bt(33, "Position", nullptr, BT_TOGGLE, {{"~@Position#*", "~@Mask Source#Box"}}, knobs(nb_me_key_mainmask_position)),
    bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*", "~@Mask Source#Box"}}, knobs(nb_me_key_mainmask_multi)),
    bt(35, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*", "~@Mask Source#Box"}}, knobs(nb_me_key_mainmask_aspect)),
    bt(36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Angle", "~@Mask Source#Box"}},
       knobs(nb_me_key_mainmask_angle)),
    bt(37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Speed", "~@Mask Source#Box"}},
       knobs(nb_me_key_mainmask_speed)),
    {},
};

// ---- Sub Mask page 1114

const ButtonDef bt_me_key_submask[] = {
    bt(17, "Key Mask", "Mask Type", BT_SELECTOR_RELEASE, {{"~@Mask Type#Key Mask"}}),
    bt(18, "Bkgd Mask", "Mask Type", BT_SELECTOR_RELEASE, {{"~@Mask Type#Bkgd Mask"}}),
    bt(19, "Wipe", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Wipe", "~@Mask Type#null"}},
       knobs(nb_me_key_submask_wipe)),
    bt(20, "Utility1\nBus", "Mask Source", BT_SELECTOR, {{"~@Mask Source#Utility1 Bus", "~@Mask Type#null"}},
       knobs(nb_me_key_submask_utility1bus)),
    bt(21, "Mask\nInvert", nullptr, BT_TOGGLE, {{"~@Mask Invert#*", "~@Mask Type#null"}}),
    // The bank's wipe page: the bank offset only, whatever the key.
    bt(22, "Pattern\nSelect", nullptr, BT_JMP, {{"#11510000", "~@Mask Source#Utility1 Bus"}}, 0,
       bt_sel_submask_ptnsel),
    {},
};

// ---- Video Process page 1117

const ButtonDef bt_me_key_videoproc[] = {
    bt(17, "Video\nProcess", nullptr, BT_TOGGLE, {{"~@Video Process#*"}}, knobs(nb_me_key_videoproc)),
    bt(18, "Unity", nullptr, BT_EXECUTE, {{"~@Unity#*"}}),
    {},
};
