// The Wipe branch of the M/E banks: tab rows, button and knob tables of the
// pattern mix, edge/direction, matte adjust and modify pages, and the code
// of the Main Pattern, Edge/Direction and Main Modify pages.
#include "qx2/pages/me/me_wipe.h"

#include "qx2/objects/hfvf.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_key_local.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using namespace me_key;

// An id of 0 ends the table. The jump keys use the same page numbering: "#+11540001" lies directly
// after Edge/Direction, 0x11540000.
const TabDef hf_me_wipe[] = {
    {1, "Main\nPattern", 0x11510000, {}}, {2, "Pattern Mix", 0x11520000, {}}, {3, "Sub\nPattern", 0x11530000, {}},
    {4, "Edge\n/Direction", 0x11540000, {}}, {5, "Main Modify", 0x11550000, {}}, {6, "Sub Modify", 0x11560000, {}},
    {7, "Wipe\nSnapshot", 0x11570000, {}}, {0, nullptr, 0, {}},
};
// Matching tabs keep their ids from hf_me_wipe (1, 4, 5, 7), so the ids are not consecutive, while
// the page codes differ: 0x15540000 here against 0x11540000 there.
const TabDef hf_me_wipe_sub[] = {
    {1, "Pattern", 0x15510000, {}},       {4, "Edge\n/Direction", 0x15540000, {}},
    {5, "Modify", 0x15550000, {}},        {7, "Wipe\nSnapshot", 0x15570000, {}},
    {0, nullptr, 0, {}},
};

// ---- knob sets
#define KN(ID, CAP, FMT, A, B, PATH) {ID, CAP, FMT, A, B, "~@" PATH, 0}
// The argument under has to be a string literal, since it is joined to its neighbours at compile
// time: "Color 1" gives "~@Color 1@Luminance". The place of use supplies the closing semicolon.
// Hue gives its bounds high first, unlike the other two knobs.
#define COLOR_KNOBS(name, under)                                                                                   \
    const KnobDef name[] = {KN(1, "Luminance", kTwo, 0, 100, under "@Luminance"),                                 \
                            KN(2, "Saturation", kTwo, 0, 100, under "@Saturation"),                               \
                            KN(3, "Hue", kTwo, 359.99, 0, under "@Hue"), kKnobEnd}
// The argument under makes the difference between the pages: "Position@Position" gives
// "~@Position@Position@H Position" for the modify tables, and "Position" gives "~@Position@H
// Position" for Matte Adjust and Multi Adjust.
#define POSITION_KNOBS(name, under)                                                                                \
    const KnobDef name[] = {KN(1, "Position H", kTwo, -200, 200, under "@H Position"),                            \
                            KN(2, "Position V", kTwo, -200, 200, under "@V Position"), kKnobEnd}
// Serves both the H and the V pairing, so a changed range applies to both.
#define PAIRING_KNOBS(name, under)                                                                                 \
    const KnobDef name[] = {KN(1, "Width", kWhole, 1, 128, under "@Width"),                                       \
                            KN(2, "H Offset", kTwo, -100, 100, under "@H Offset"),                                \
                            KN(3, "V Offset", kTwo, -100, 100, under "@V Offset"), kKnobEnd}
// Serves the H, V and Fringe sets, so an edit here reaches three keys. Shape is a whole number
// from 1 to 3.
#define MODULATION_KNOBS(name, under)                                                                              \
    const KnobDef name[] = {KN(1, "Amplitude", kTwo, 0, 100, under "@Amplitude"),                                 \
                            KN(2, "Frequency", kTwo, 0, 100, under "@Frequency"),                                 \
                            KN(3, "Speed", kTwo, -100, 100, under "@Speed"),                                      \
                            KN(4, "Shape", kWhole, 1, 3, under "@Shape"), kKnobEnd}
#define RATIO_KNOBS(name, under) const KnobDef name[] = {KN(1, "Mix Ratio", kTwo, 0, 100, under "@Mix Ratio"), kKnobEnd}

// Edge/Direction
const KnobDef nb_me_wipe_edgedir_patternlimit[] = {
    KN(1, "Pattern\nLimit", kTwo, 0, 100, "Pattern Limit@Pattern Limit"), kKnobEnd};
// The rate lies under "Pattern Limit Release@Independ", so it belongs to the Independ choice of
// key 22 and is not offered by the Auto key, 21.
const KnobDef nb_me_wipe_edgedir_independ[] = {
    KN(1, "Transition\nRate", kWhole, 0, 999, "Pattern Limit Release@Independ@Transition Rate"), kKnobEnd};
const KnobDef nb_me_wipe_edgedir_border[] = {KN(1, "Width", kTwo, 0, 100, "Edge@Border@Width"), kKnobEnd};
const KnobDef nb_me_wipe_edgedir_soft[] = {KN(1, "Soft", kTwo, 0, 100, "Edge@Soft@Soft"), kKnobEnd};
// Width has a path of its own here and is a separate item from the Width of the plain Border set.
const KnobDef nb_me_wipe_edgedir_softborder[] = {KN(1, "Width", kTwo, 0, 100, "Edge@Soft Border@Width"),
                                                 KN(2, "Inner Soft", kTwo, 0, 100, "Edge@Soft Border@Inner Soft"),
                                                 KN(3, "Outer Soft", kTwo, 0, 100, "Edge@Soft Border@Outer Soft"),
                                                 kKnobEnd};
const KnobDef nb_me_wipe_edgedir_split[] = {KN(1, "Split No", kWhole, 1, 4, "Split@Split No."),
                                            KN(2, "Spacing", kTwo, 0, 100, "Split@Spacing"), kKnobEnd};
COLOR_KNOBS(nb_me_wipe_edgedir_matte, "Edge Fill@Matte");

// Main Modify, Sub Modify
POSITION_KNOBS(nb_me_wipe_mainmodify_position, "Position@Position");
const KnobDef nb_me_wipe_mainmodify_angle[] = {KN(1, "Angle", kTwo, -100, 100, "Rotation@Angle@Angle"), kKnobEnd};
const KnobDef nb_me_wipe_mainmodify_speed[] = {KN(1, "Speed", kTwo, -100, 100, "Rotation@Speed@Speed"), kKnobEnd};
// Angle has the path "Rotation@Magnitude@Angle" here and is a separate item from
// "Rotation@Angle@Angle" of the Angle key, despite the same caption.
const KnobDef nb_me_wipe_mainmodify_magnitude[] = {KN(1, "Angle", kTwo, -100, 100, "Rotation@Magnitude@Angle"),
                                                   KN(2, "Magnitude", kTwo, -200, 200, "Rotation@Magnitude@Magnitude"),
                                                   kKnobEnd};
// Also serves key 35 of the Matte Adjust page, as the Angle and Speed tables serve keys 36 and 37
// there, so a change of range or path shows on both pages.
const KnobDef nb_me_wipe_mainmodify_aspect[] = {KN(1, "Aspect", kTwo, -100, 100, "Aspect@Aspect"), kKnobEnd};
// Knob 3 is Shift here but Invert Type in nb_me_wipe_mainmodify_multi_e and in the Multi set of
// Matte Adjust, so the knob id alone does not tell the item.
const KnobDef nb_me_wipe_mainmodify_multi[] = {KN(1, "H Multi", kWhole, 1, 63, "Multi@H Multi"),
                                               KN(2, "V Multi", kWhole, 1, 63, "Multi@V Multi"),
                                               KN(3, "Shift", kTwo, -100, 100, "Multi@Shift"), kKnobEnd};
// On the smaller model the Invert Type knob turns the third panel knob; its
// turns come to the page, which puts the value itself.
const KnobDef nb_me_wipe_mainmodify_multi_e[] = {KN(1, "H Multi", kWhole, 1, 63, "Multi@H Multi"),
                                                 KN(2, "V Multi", kWhole, 1, 63, "Multi@V Multi"),
                                                 {3, "Invert Type", kWhole, 1, 4, "Panel@Common@Knob2", 0}, kKnobEnd};
PAIRING_KNOBS(nb_me_wipe_mainmodify_pairing_h, "Pairing@H");
PAIRING_KNOBS(nb_me_wipe_mainmodify_pairing_v, "Pairing@V");
MODULATION_KNOBS(nb_me_wipe_mainmodify_modulation_h, "Modulation@H");
MODULATION_KNOBS(nb_me_wipe_mainmodify_modulation_v, "Modulation@V");
MODULATION_KNOBS(nb_me_wipe_mainmodify_modulation_fringe, "Modulation@Fringe");
const KnobDef nb_me_wipe_mainmodify_spring[] = {KN(1, "Gain", kTwo, -100, 100, "Spring@Gain"), kKnobEnd};
const KnobDef nb_me_wipe_mainmodify_spiral[] = {KN(1, "Magnitude", kTwo, -100, 100, "Spiral@Magnitude"),
                                                KN(2, "Wave Speed", kTwo, -100, 100, "Spiral@Wave Speed"), kKnobEnd};

// Pattern Mix
RATIO_KNOBS(nb_me_wipe_ptnmix_mix, "Pattern Mix@Mix");
RATIO_KNOBS(nb_me_wipe_ptnmix_plusnam, "Pattern Mix@+ Nam");
RATIO_KNOBS(nb_me_wipe_ptnmix_minusnam, "Pattern Mix@- Nam");
// Start and End run from -50 to 150, wider than the 0 to 100 of the mix ratios.
const KnobDef nb_me_wipe_ptnmix_morphing[] = {KN(1, "Start", kTwo, -50, 150, "Pattern Mix@Morphing@Start"),
                                              KN(2, "End", kTwo, -50, 150, "Pattern Mix@Morphing@End"), kKnobEnd};
// The paths hang under "Dust Mix", not "Pattern Mix", matching the separate toggle on key 21.
const KnobDef nb_me_wipe_ptnmix_dustmix[] = {KN(1, "Mix Ratio", kTwo, 0, 100, "Dust Mix@Mix Ratio"),
                                             KN(2, "H Size", kTwo, 0, 100, "Dust Mix@H Size"),
                                             KN(3, "V Size", kTwo, 0, 100, "Dust Mix@V Size"),
                                             KN(4, "Flash Rate", kTwo, 0, 100, "Dust Mix@Flash Rate"), kKnobEnd};

// Matte Adjust, Mix Ptn Select, Multi Adjust
COLOR_KNOBS(nb_me_wipe_edgedir_matteadj_flatcolor, "Edge Matte@Flat Color");
COLOR_KNOBS(nb_me_wipe_edgedir_matteadj_color1, "Color 1");
COLOR_KNOBS(nb_me_wipe_edgedir_matteadj_color2, "Color 2");
POSITION_KNOBS(nb_me_wipe_edgedir_matteadj_position, "Position");
// Invert Type carries an item path here like its neighbours, whereas nb_me_wipe_mainmodify_multi_e
// gives it a panel knob path.
const KnobDef nb_me_wipe_edgedir_matteadj_multi[] = {KN(1, "H Multi", kWhole, 1, 63, "Multi@H Multi"),
                                                     KN(2, "V Multi", kWhole, 1, 63, "Multi@V Multi"),
                                                     KN(3, "Invert Type", kWhole, 1, 4, "Multi@Invert Type"), kKnobEnd};
// Spelled out without KN because that macro puts "~@" before the path and these start with "~4@".
const KnobDef nb_me_wipe_edgedir_matteadj_mixptnsel[] = {
    {1, "Size", kTwo, 0, 100, "~4@Edge Matte@Mix Color@Size", 0},
    {2, "Soft", kTwo, 0, 100, "~4@Edge Matte@Mix Color@Soft", 0},
    kKnobEnd,
};
POSITION_KNOBS(nb_me_wipe_mainmodify_multiadj_position, "Position");
#undef KN
#undef COLOR_KNOBS
#undef POSITION_KNOBS
#undef PAIRING_KNOBS
#undef MODULATION_KNOBS
#undef RATIO_KNOBS

namespace {

// Every table above by name: the pattern selector finds its column by name
// and the numbered set 113 picks one of the Multi sets.
const NamedKnobTable kNamedTables[] = {
    {"nb_me_wipe_edgedir_patternlimit", nb_me_wipe_edgedir_patternlimit},
    {"nb_me_wipe_edgedir_independ", nb_me_wipe_edgedir_independ},
    {"nb_me_wipe_edgedir_border", nb_me_wipe_edgedir_border},
    {"nb_me_wipe_edgedir_soft", nb_me_wipe_edgedir_soft},
    {"nb_me_wipe_edgedir_softborder", nb_me_wipe_edgedir_softborder},
    {"nb_me_wipe_edgedir_split", nb_me_wipe_edgedir_split},
    {"nb_me_wipe_edgedir_matte", nb_me_wipe_edgedir_matte},
    {"nb_me_wipe_mainmodify_position", nb_me_wipe_mainmodify_position},
    {"nb_me_wipe_mainmodify_angle", nb_me_wipe_mainmodify_angle},
    {"nb_me_wipe_mainmodify_speed", nb_me_wipe_mainmodify_speed},
    {"nb_me_wipe_mainmodify_magnitude", nb_me_wipe_mainmodify_magnitude},
    {"nb_me_wipe_mainmodify_aspect", nb_me_wipe_mainmodify_aspect},
    {"nb_me_wipe_mainmodify_multi", nb_me_wipe_mainmodify_multi},
    {"nb_me_wipe_mainmodify_multi_e", nb_me_wipe_mainmodify_multi_e},
    {"nb_me_wipe_mainmodify_pairing_h", nb_me_wipe_mainmodify_pairing_h},
    {"nb_me_wipe_mainmodify_pairing_v", nb_me_wipe_mainmodify_pairing_v},
    {"nb_me_wipe_mainmodify_modulation_h", nb_me_wipe_mainmodify_modulation_h},
    {"nb_me_wipe_mainmodify_modulation_v", nb_me_wipe_mainmodify_modulation_v},
    {"nb_me_wipe_mainmodify_modulation_fringe", nb_me_wipe_mainmodify_modulation_fringe},
    {"nb_me_wipe_mainmodify_spring", nb_me_wipe_mainmodify_spring},
    {"nb_me_wipe_mainmodify_spiral", nb_me_wipe_mainmodify_spiral},
    {"nb_me_wipe_ptnmix_mix", nb_me_wipe_ptnmix_mix},
    {"nb_me_wipe_ptnmix_plusnam", nb_me_wipe_ptnmix_plusnam},
    {"nb_me_wipe_ptnmix_minusnam", nb_me_wipe_ptnmix_minusnam},
    {"nb_me_wipe_ptnmix_morphing", nb_me_wipe_ptnmix_morphing},
    {"nb_me_wipe_ptnmix_dustmix", nb_me_wipe_ptnmix_dustmix},
    {"nb_me_wipe_edgedir_matteadj_flatcolor", nb_me_wipe_edgedir_matteadj_flatcolor},
    {"nb_me_wipe_edgedir_matteadj_color1", nb_me_wipe_edgedir_matteadj_color1},
    {"nb_me_wipe_edgedir_matteadj_color2", nb_me_wipe_edgedir_matteadj_color2},
    {"nb_me_wipe_edgedir_matteadj_position", nb_me_wipe_edgedir_matteadj_position},
    {"nb_me_wipe_edgedir_matteadj_multi", nb_me_wipe_edgedir_matteadj_multi},
    {"nb_me_wipe_edgedir_matteadj_mixptnsel", nb_me_wipe_edgedir_matteadj_mixptnsel},
    {"nb_me_wipe_mainmodify_multiadj_position", nb_me_wipe_mainmodify_multiadj_position},
    {nullptr, nullptr},
};
// The three initialisers register the tables and tab rows during static initialisation, without a
// call from page code; their results are not used, hence maybe_unused.
[[maybe_unused]] const int kTablesNamed = NB_RegisterTables(kNamedTables);
[[maybe_unused]] const int kBarRegistered = HF_RegisterTable("hf_me_wipe", hf_me_wipe);
[[maybe_unused]] const int kSubBarRegistered = HF_RegisterTable("hf_me_wipe_sub", hf_me_wipe_sub);

// The wipe pages' knob sets that a button's special knob code picks by number.
constexpr intptr_t kMultiSet = 113, kMixColorSet = 57;

} // namespace

// ---- buttons
#define EDGEDIR_COMMON                                                                                              \
    bt(17, "Normal", "@Direction", BT_TOGGLE, {{"~@Direction@Normal#*"}}),                                           \
        bt(18, "Normal/\nReverse", "@Direction", BT_TOGGLE, {{"~@Direction@Normal/Reverse#*"}}),                     \
        bt(19, "Reverse", "@Direction", BT_TOGGLE, {{"~@Direction@Reverse#*"}}),                                     \
        bt(20, "Pattern\nLimit", nullptr, BT_TOGGLE, {{"~@Pattern Limit#*"}}, knobs(nb_me_wipe_edgedir_patternlimit)), \
        bt(21, "Auto Trans\nRate", "Pattern Limit Release", BT_SELECTOR, {{"~@Pattern Limit Release#Auto"}}),       \
        bt(22, "Independ\nTrans Rate", "Pattern Limit Release", BT_SELECTOR,                                         \
           {{"~@Pattern Limit Release#Independ"}}, knobs(nb_me_wipe_edgedir_independ)),                              \
        bt(33, "Border", "Edge", BT_SELECTOR_RELEASE, {{"~@Edge#Border"}}, knobs(nb_me_wipe_edgedir_border)),       \
        bt(34, "Soft", "Edge", BT_SELECTOR_RELEASE, {{"~@Edge#Soft"}}, knobs(nb_me_wipe_edgedir_soft)),             \
        bt(35, "Soft\nBorder", "Edge", BT_SELECTOR_RELEASE, {{"~@Edge#Soft Border"}},                               \
           knobs(nb_me_wipe_edgedir_softborder))

// Keys 36 and 49 are the ones pc_me_wipe_edgedir_create changes on the smaller model, so their ids
// must stay in step with it. The closing empty entry ends the table.
const ButtonDef bt_me_wipe_edgedir[] = {
    EDGEDIR_COMMON,
    bt(36, "Split", nullptr, BT_TOGGLE, {{"~@Split#*"}}, knobs(nb_me_wipe_edgedir_split)),
    bt(49, "Utility2\nBus", "Edge Fill", BT_SELECTOR, {{"~@Edge Fill#Utility2 Bus"}}),
    bt(50, "Matte", "Edge Fill", BT_SELECTOR, {{"~@Edge Fill#Matte"}}, knobs(nb_me_wipe_edgedir_matte)),
    bt(51, "Matte\nAdjust", nullptr, BT_JMP, {{"#+11540001", "~@Edge Fill#!Matte"}}),
    {},
};
// Offers no Split, Utility2 Bus or Matte Adjust. Key 50 is a knob assignment here and not a
// selector, though it shows the same matte knobs.
const ButtonDef bt_me_wipe_edgedir_sub[] = {
    EDGEDIR_COMMON,
    bt(50, "Edge\nColor", nullptr, BT_KNOB_ASSIGN, {{"~@Edge Fill#Matte"}}, knobs(nb_me_wipe_edgedir_matte)),
    {},
};
#undef EDGEDIR_COMMON

// The Center string is a parameter because the tables differ in it: with "#true" for Main Modify
// and its sub table, without a value for Sub Modify. The key ids are repeated in the grey list of
// pc_me_wipe_mainmodify_create.
#define MODIFY_FIRST(center)                                                                                       \
    bt(17, "Position", "@Position", BT_TOGGLE, {{"~@Position@Position#*"}}, knobs(nb_me_wipe_mainmodify_position)), \
        bt(18, "Center", "@Position", BT_EXECUTE, {{center}}),                                                       \
        bt(19, "Auto\nCenter", "@Position", BT_TOGGLE, {{"~@Position@Auto Center#*"}}),                             \
        bt(20, "Angle", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Angle"}}, knobs(nb_me_wipe_mainmodify_angle)), \
        bt(21, "Speed", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Speed"}}, knobs(nb_me_wipe_mainmodify_speed)), \
        bt(22, "Magnitude", "Rotation", BT_SELECTOR_RELEASE, {{"~@Rotation#Magnitude"}},                            \
           knobs(nb_me_wipe_mainmodify_magnitude)),                                                                  \
        bt(33, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*"}}, knobs(nb_me_wipe_mainmodify_aspect))
// The argument multi is either a table wrapped in knobs() or a set number such as kMultiSet; jump
// is the code of the page that Multi Adjust opens.
#define MODIFY_REST(multi, jump)                                                                                   \
    bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*"}}, multi),                                                     \
        bt(35, "Multi\nAdjust", nullptr, BT_JMP, {{jump, "~@Multi#false"}}),                                         \
        bt(36, "H", "Pairing", BT_SELECTOR_RELEASE, {{"~@Pairing#H"}}, knobs(nb_me_wipe_mainmodify_pairing_h)),     \
        bt(37, "V", "Pairing", BT_SELECTOR_RELEASE, {{"~@Pairing#V"}}, knobs(nb_me_wipe_mainmodify_pairing_v)),     \
        bt(49, "H", "@Modulation", BT_TOGGLE, {{"~@Modulation@H#*"}}, knobs(nb_me_wipe_mainmodify_modulation_h)),   \
        bt(50, "V", "@Modulation", BT_TOGGLE, {{"~@Modulation@V#*"}}, knobs(nb_me_wipe_mainmodify_modulation_v)),   \
        bt(51, "Fringe", "@Modulation", BT_TOGGLE, {{"~@Modulation@Fringe#*"}},                                      \
           knobs(nb_me_wipe_mainmodify_modulation_fringe)),                                                          \
        bt(52, "Spring", nullptr, BT_TOGGLE, {{"~@Spring#*"}}, knobs(nb_me_wipe_mainmodify_spring)),                \
        bt(53, "Spiral", nullptr, BT_TOGGLE, {{"~@Spiral#*"}}, knobs(nb_me_wipe_mainmodify_spiral))

// Multi takes a set number here, so its knob 3 can be Shift or Invert Type depending on the table
// picked. The page code knows this key by its id, 34.
const ButtonDef bt_me_wipe_mainmodify[] = {
    MODIFY_FIRST("~@Position@Center#true"), MODIFY_REST(kMultiSet, "#+11550001"), {},
};
// Names its Multi table outright, so knob 3 is Shift whatever the model.
const ButtonDef bt_me_wipe_submodify[] = {
    MODIFY_FIRST("~@Position@Center"), MODIFY_REST(knobs(nb_me_wipe_mainmodify_multi), "#+11560001"), {},
};
// Stops at key 34, which leaves the same eight keys that pc_me_wipe_mainmodify_create keeps on the
// smaller model.
const ButtonDef bt_me_wipe_mainmodify_sub[] = {
    MODIFY_FIRST("~@Position@Center#true"),
    bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*"}}, kMultiSet),
    {},
};
#undef MODIFY_FIRST
#undef MODIFY_REST

// Keys 17 to 20 are values of the one item "Pattern Mix", so one of them holds at a time; Dust Mix
// is an item of its own and can be on beside them.
const ButtonDef bt_me_wipe_ptnmix[] = {
    bt(17, "Mix", nullptr, BT_SELECTOR_RELEASE, {{"~@Pattern Mix#Mix"}}, knobs(nb_me_wipe_ptnmix_mix)),
    bt(18, "+ Nam", nullptr, BT_SELECTOR_RELEASE, {{"~@Pattern Mix#+ Nam"}}, knobs(nb_me_wipe_ptnmix_plusnam)),
    bt(19, "- Nam", nullptr, BT_SELECTOR_RELEASE, {{"~@Pattern Mix#- Nam"}}, knobs(nb_me_wipe_ptnmix_minusnam)),
    bt(20, "Morphing", nullptr, BT_SELECTOR_RELEASE, {{"~@Pattern Mix#Morphing"}}, knobs(nb_me_wipe_ptnmix_morphing)),
    bt(21, "Dust Mix", nullptr, BT_TOGGLE, {{"~@Dust Mix#*"}}, knobs(nb_me_wipe_ptnmix_dustmix)),
    bt(33, "Full", nullptr, BT_SELECTOR_RELEASE, {{"~@Main/Sub Link#Full", "~@Pattern Mix#null"}}),
    bt(34, "Semi", nullptr, BT_SELECTOR_RELEASE, {{"~@Main/Sub Link#Semi", "~@Pattern Mix#null"}}),
    {},
};

// Shared by the keys that belong to the mix colour, so their condition stays the same. Flat Color
// and Mix Color, which change Edge Matte themselves, go without it.
#define MIXCOLOR_ONLY "~@Edge Matte#!Mix Color"
// Key 18 takes a numbered knob set, where the other keys with knobs name their table.
const ButtonDef bt_me_wipe_edgedir_matteadj[] = {
    bt(17, "Flat Color", nullptr, BT_SELECTOR, {{"~@Edge Matte#Flat Color"}}, knobs(nb_me_wipe_edgedir_matteadj_flatcolor)),
    bt(18, "Mix Color", nullptr, BT_SELECTOR, {{"~@Edge Matte#Mix Color", "~@Mix Pattern#"}}, kMixColorSet),
    bt(19, "Color\nInvert", nullptr, BT_TOGGLE, {{"~@Color Invert#*", MIXCOLOR_ONLY}}),
    bt(20, "Color 1", nullptr, BT_KNOB_ASSIGN, {{nullptr, MIXCOLOR_ONLY}}, knobs(nb_me_wipe_edgedir_matteadj_color1)),
    bt(21, "Color 2", nullptr, BT_KNOB_ASSIGN, {{nullptr, MIXCOLOR_ONLY}}, knobs(nb_me_wipe_edgedir_matteadj_color2)),
    bt(33, "Position", nullptr, BT_TOGGLE, {{"~@Position#*", MIXCOLOR_ONLY}}, knobs(nb_me_wipe_edgedir_matteadj_position)),
    bt(34, "Multi", nullptr, BT_TOGGLE, {{"~@Multi#*", MIXCOLOR_ONLY}}, knobs(nb_me_wipe_edgedir_matteadj_multi)),
    bt(35, "Aspect", nullptr, BT_TOGGLE, {{"~@Aspect#*", MIXCOLOR_ONLY}}, knobs(nb_me_wipe_mainmodify_aspect)),
    bt(36, "Angle", nullptr, BT_SELECTOR_RELEASE, {{"~@Rotation#Angle", MIXCOLOR_ONLY}}, knobs(nb_me_wipe_mainmodify_angle)),
    bt(37, "Speed", nullptr, BT_SELECTOR_RELEASE, {{"~@Rotation#Speed", MIXCOLOR_ONLY}}, knobs(nb_me_wipe_mainmodify_speed)),
    bt(49, "Wipe", nullptr, BT_SELECTOR, {{"~@Mix Pattern#Wipe", MIXCOLOR_ONLY}}),
    bt(50, "Pattern", nullptr, BT_SELECTOR, {{"~@Mix Pattern#Pattern", MIXCOLOR_ONLY}}),
    bt(51, "Mix Pattern\nSelect", nullptr, BT_JMP, {{"#+11540002", MIXCOLOR_ONLY, "~@Mix Pattern#!Pattern"}}),
    {},
};
#undef MIXCOLOR_ONLY

// Position is the one key with knobs; the other three are plain toggles.
const ButtonDef bt_me_wipe_mainmodify_multiadj[] = {
    bt(17, "H Invert", nullptr, BT_TOGGLE, {{"~@H Invert#*"}}),
    bt(18, "V Invert", nullptr, BT_TOGGLE, {{"~@V Invert#*"}}),
    bt(19, "Non-Mask", nullptr, BT_TOGGLE, {{"~@Non-Mask#*"}}),
    bt(20, "Position", nullptr, BT_TOGGLE, {{"~@Position#*"}}, knobs(nb_me_wipe_mainmodify_multiadj_position)),
    {},
};

// ---- page code

char WipeReg[16];
// 0 lets the next Invert Type notification set the knob; 1 means the knob already has its value
// and later notifications are ignored. The create function and LMSG_KNOBCREATE for the Multi key
// put it back to 0.
int InvertTypeEntry = 0;

namespace {

// The page's half is the one the bank's Multi Program 2 assignment leaves out.
bool greyed()
{
    int half = isNowPageME(0), assign = MainSubAssign_StatusCheck();
    // Half 1 is grey with assignment 1 and half 2 with assignment 0; other combinations, half 1
    // with 0 for example, leave the keys usable.
    return (half == 1 && assign == 1) || (half == 2 && assign == 0);
}

// Disables keys but does not enable them again; the choice is made once, when a page is created.
void grey(std::initializer_list<int> ids)
{
    for (int id : ids)
        BT_SetDisable(id, 1);
}

// 34 is the id of the Multi key. While another key has the knobs, knob 3 shows a different item,
// for instance V Offset of Pairing, and must not be written or sent as Invert Type.
bool multi_owns_knobs() { return BT_GetKnobAssign() == 34; }

// Keeps the prefix the subscription was made with, so the remove line names the same path even if
// WipeReg has changed since.
char CreatedReg[16];

} // namespace

// 0 on opening and 1 on closing is the result the create functions of these pages share.
int pc_me_wipe_mainpattern_create(int flag) { return flag ? 0 : 1; }
int pc_me_wipe_mainpattern_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int pc_me_wipe_edgedir_create(int flag)
{
    // Nothing is subscribed on opening, so closing has nothing to undo.
    if (!flag)
        return 1;
    if (greyed())
        grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51});
    // The smaller model loses Split and shows another caption on key 49, whether or not the keys
    // were greyed above.
    if (SYS_RefSwrType == kSmallerModel) {
        BT_SetCutoff(36, 1);
        BT_SetCaption(49, "Utility\nBus");
    }
    return 0;
}
int pc_me_wipe_edgedir_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int pc_me_wipe_mainmodify_create(int flag)
{
    if (!flag) {
        Net_SendCommandFormat("remove %s@Wipe@Main Modify@Multi@Invert Type", CreatedReg);
        return 1;
    }
    // Without a tree, or with a null first entry, the prefix starts from an empty name instead of
    // reading through a null pointer.
    const char *bank = GL_NowTree && GL_NowTree[0] ? GL_NowTree[0] : "";
    std::snprintf(WipeReg, sizeof WipeReg, "%.15s", bank);
    if (isNowPageME(0) == 2) {
        // The suffix goes in at the end of the bank name, limited to the space left; a
        // three-character name uses 3 + 4 + 1 = 8 of the 16 bytes.
        size_t n = std::strlen(WipeReg);
        std::snprintf(WipeReg + n, sizeof WipeReg - n, " SUB");
    }
    // Has to follow the suffix, or the later remove line would lack " SUB". Both arrays are 16
    // bytes, so the copy takes the whole of WipeReg.
    std::memcpy(CreatedReg, WipeReg, sizeof CreatedReg);
    Net_SendCommandFormat("add %s@Wipe@Main Modify@Multi@Invert Type", WipeReg);
    InvertTypeEntry = 0;
    // The list names the 16 keys of bt_me_wipe_mainmodify; a key added to that table has to be
    // added here to be greyed.
    if (greyed())
        grey({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53});
    if (SYS_RefSwrType == kSmallerModel)
        for (int id : {35, 36, 37, 49, 50, 51, 52, 53})
            BT_SetCutoff(id, 1);
    return 0;
}

// Runs the Invert Type knob: LMSG_KNOBCREATE for the Multi key asks for the value, the MSG_COMMAND
// answer sets knob 3 once, and LMSG_KNOBVAR sends the operator's turns out. The result is 0 in
// each case.
int pc_me_wipe_mainmodify_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        const char *path = MsgText(ax), *value = MsgText(bx);
        // Once InvertTypeEntry is 1 an incoming value no longer moves the knob, so notifications
        // cannot shift it while it is being turned.
        if (!path || !value || !std::strstr(path, "Invert Type") || !multi_owns_knobs() || InvertTypeEntry)
            break;
        // strtol reports overflow through errno but does not clear it, so an old error would
        // otherwise refuse a good number.
        errno = 0;
        char *end = nullptr;
        long v = std::strtol(value, &end, 10);
        if (end == value || errno) {
            Log_Output(3, LOGMOD_PAGES, "wipe modify: Invert Type [%.32s] is no number", value);
            break;
        }
        NB_SetVar(3, static_cast<double>(v));
        // Set after the number was accepted, so a refused text leaves the next notification free
        // to set the knob.
        InvertTypeEntry = 1;
        break;
    }
    case LMSG_KNOBVAR:
        if (multi_owns_knobs()) {
            // The value comes in bx itself, as an integer. The limits are those of knob 3 in
            // nb_me_wipe_mainmodify_multi_e, so 0 or 5 is logged and not sent.
            int v = static_cast<int>(bx);
            if (v < 1 || v > 4) {
                Log_Output(3, LOGMOD_PAGES, "wipe modify: Invert Type %d refused", v);
                break;
            }
            Net_SendCommandFormat("put %s@Wipe@Main Modify@Multi@Invert Type#%d", WipeReg, v);
        }
        break;
    case LMSG_KNOBCREATE:
        if (ax == 34) {
            // Has to come before the read, otherwise the answer would be dropped by the test under
            // MSG_COMMAND. The fresh read supplies the value for the knobs just created.
            InvertTypeEntry = 0;
            Net_SendCommandFormat("read %s@Wipe@Main Modify@Multi@Invert Type", WipeReg);
        }
        break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_me_wipe_mainpattern = {pc_me_wipe_mainpattern_proc, pc_me_wipe_mainpattern_create};
const PageProcDef pc_me_wipe_edgedir = {pc_me_wipe_edgedir_proc, pc_me_wipe_edgedir_create};
const PageProcDef pc_me_wipe_mainmodify = {pc_me_wipe_mainmodify_proc, pc_me_wipe_mainmodify_create};
