// The colour corrector tables row by row: every button of every button
// table (place on the grid, captions, type, command, disable conditions,
// knob set), every knob of every knob set, both tab bars and the mask
// pattern selector, against the rows written out here.
#include "qx2/pages/ccr/ccr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A button's knob field holds either the address of a knob set or a small number, so the expected
// rows need both in one integer type. This turns an address into that type; the numbers 60 to 64
// are written in the rows as they are.
intptr_t knobs(const KnobDef *table) { return reinterpret_cast<intptr_t>(table); }

// One expected button. Position and callbacks are not fields here, because
// EveryButtonRowStandsAsWritten works the position out from the id and expects the same three
// callbacks for every button. A button that had to differ in either would need a new field and a
// change in that test.
struct BtRow {
    int id;
    // Either may be nullptr, and that is checked as a value of its own: the Mask Invert and Mask
    // Adjust buttons, for example, belong to no group. A caption's line break is part of the text,
    // so "Mask\nInvert" and "Mask Invert" do not match.
    const char *caption, *group;
    int type;
    // The first entry is what the button sends or where it jumps, and the entries after it are the
    // conditions that disable it. A knob-assign button sends nothing itself, so its list starts
    // with nullptr to keep the conditions in their slots. The list may be shorter than the eight
    // slots of a button; the slots it leaves out are expected to be null.
    std::vector<const char *> commands;
    // This is 0 for no knobs, the address of a fixed knob set, or a number from 60 to 64 where the
    // set depends on state. The number 60 stands on Mask 1 buttons and 61 on Mask 2 buttons, while
    // 62, 63 and 64 stand on Dark, Mid and Bright of the Luminance Process page.
    intptr_t knob;
};
// This ties a table of the program to the rows it must hold. The pointer leads to the real table,
// so the comparison reads live data and not a copy.
struct BtTable {
    // Used only to say in a failure message which table went wrong; no lookup is made with it, so
    // it has to be kept in step with the pointer by hand.
    const char *name;
    const ButtonDef *table;
    // The order counts: row i is compared with entry i of the table, not with the entry of the
    // same id.
    std::vector<BtRow> rows;
};
// One expected knob of a set. Every field is compared, so a change to a range, a path or a divisor
// in the program has to be made here as well.
struct NbRow {
    // Ids need not follow one another. The pattern sets go from 2 straight to 5, so the id cannot
    // be taken from the position in the list.
    int id;
    const char *caption;
    int format;
    // The two ends of the range in the order the table gives them, not a minimum and a maximum.
    // The Hue knobs run from 359.99 to 0, while the Hue Delay knobs run from -180 to 180; sorting
    // the ends would lose that difference.
    double first, second;
    const char *command;
    // This is 10 for the RGB Clip and YUV Clip sets and 0 for the other sets.
    double divisor;
};
// The counterpart of BtTable for knob sets. Here the name is more than a label:
// KnobSetsChosenByStateAreFoundByName searches this list by it, so it must be spelt exactly as the
// name under which the program registers the set.
struct NbTable {
    const char *name;
    const KnobDef *table;
    std::vector<NbRow> rows;
};

// This makes a C string comparable and printable. Comparing two char pointers with EXPECT_EQ would
// compare addresses, and building a std::string from a null pointer is not allowed, so null is
// handled first. The added quotes keep the cases apart: a null pointer gives null, an empty string
// gives a pair of quotes, and a string that spells null gives the word inside quotes.
std::string text(const char *s) { return s ? std::string("\"") + s + "\"" : "null"; }

// The expected contents of every button table checked here, built on the first call and shared by
// later ones. To add, remove or move a button in the program, make the same change in the list
// here, since both the number of rows and their order are checked.
const std::vector<BtTable> &button_tables()
{
    // Some tables are near copies, so an edit to one often has to be repeated. The two mask adjust
    // tables differ only in the jump of button 22, to 24120002 or 24120004. The 6444x tables with
    // masks put a Mask toggle at 49, move the buttons after it up by one id, and disable them by
    // "~@Mask#false"; their ordinary counterparts disable the invert and adjust buttons by a mask
    // of null instead.
    static const std::vector<BtTable> t = {
    {"bt_ccr_inputprocess", bt_ccr_inputprocess, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Input Process@CCR@Unity#*"}, 0},
         {19, "Input\nProcess", "Input Process", BT_TOGGLE, {"~@Input Process@Input Process#*", "~@CCR@CCR#false"}, knobs(nb_ccr_inputprocess_inputprocess)},
         {20, "Unity", "Input Process", BT_EXECUTE, {"LOCAL@Input Process@Input Process@Unity#*"}, 0},
     }},
    {"bt_ccr_primaryccr", bt_ccr_primaryccr, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Primary CCR@CCR@Unity#*"}, 0},
         {19, "Primary\nCCR", "Primary CCR", BT_TOGGLE, {"~@Primary CCR@Primary CCR#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "Primary CCR", BT_EXECUTE, {"LOCAL@Primary CCR@Primary CCR@Unity#*"}, 0},
         {33, "Black", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustblack)},
         {34, "White", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustwhite)},
         {35, "Gamma", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustgamma)},
         {36, "Knee", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustknee)},
         {49, "Mask 1", "Primary Mask", BT_SELECTOR_RELEASE, {"~@Primary Mask#Mask 1", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask 1 Adjust@Mask Source#"}, 60},
         {50, "Mask 2", "Primary Mask", BT_SELECTOR_RELEASE, {"~@Primary Mask#Mask 2", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask 2 Adjust@Mask Source#"}, 61},
         {51, "Mask\nInvert", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Primary Mask#null"}, 0},
         {52, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Primary Mask#null"}, 0},
         {53, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Primary Mask#null"}, 0},
     }},
    {"bt_ccr_primaryccr_6444x", bt_ccr_primaryccr_6444x, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Primary CCR@CCR@Unity#*"}, 0},
         {19, "Primary\nCCR", "Primary CCR", BT_TOGGLE, {"~@Primary CCR@Primary CCR#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "Primary CCR", BT_EXECUTE, {"LOCAL@Primary CCR@Primary CCR@Unity#*"}, 0},
         {33, "Black", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustblack)},
         {34, "White", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustwhite)},
         {35, "Gamma", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustgamma)},
         {36, "Knee", "Primary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, knobs(nb_ccr_primaryccr_adjustknee)},
         {49, "Mask", nullptr, BT_TOGGLE, {"~@Mask#*", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false"}, 0},
         {50, "Mask 1", "Primary/Secondary Mask", BT_SELECTOR_RELEASE, {"~@Primary Mask#Mask 1", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask 1 Adjust@Mask Source#", "~@Mask#false"}, 60},
         {51, "Mask 2", "Primary/Secondary Mask", BT_SELECTOR_RELEASE, {"~@Primary Mask#Mask 2", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask 2 Adjust@Mask Source#", "~@Mask#false"}, 61},
         {52, "Pri/Sec\nMask Invrt", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask#false"}, 0},
         {53, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask#false"}, 0},
         {54, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@Primary CCR@Primary CCR#false", "~@Mask#false"}, 0},
     }},
    {"bt_ccr_primccr_maskptn1adj", bt_ccr_primccr_maskptn1adj, {
         {19, "Box", "Mask Source", BT_SELECTOR, {"~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_box)},
         {20, "Pattern", "Mask Source", BT_SELECTOR, {"~@Mask Source#Pattern"}, knobs(nb_ccr_primccr_maskptnadj_ptn)},
         {22, "Mask Ptn\nSelect", nullptr, BT_JMP, {"#+24120002", "~@Mask Source#Box"}, 0},
         {33, "Position", nullptr, BT_TOGGLE, {"~@Position#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_pos)},
         {34, "Multi", nullptr, BT_TOGGLE, {"~@Multi#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_multi)},
         {35, "Aspect", nullptr, BT_TOGGLE, {"~@Aspect#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_aspect)},
         {36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {"~@Rotation#Angle", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_angle)},
         {37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {"~@Rotation#Speed", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_speed)},
     }},
    {"bt_ccr_primccr_maskptn2adj", bt_ccr_primccr_maskptn2adj, {
         {19, "Box", "Mask Source", BT_SELECTOR, {"~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_box)},
         {20, "Pattern", "Mask Source", BT_SELECTOR, {"~@Mask Source#Pattern"}, knobs(nb_ccr_primccr_maskptnadj_ptn)},
         {22, "Mask Ptn\nSelect", nullptr, BT_JMP, {"#+24120004", "~@Mask Source#Box"}, 0},
         {33, "Position", nullptr, BT_TOGGLE, {"~@Position#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_pos)},
         {34, "Multi", nullptr, BT_TOGGLE, {"~@Multi#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_multi)},
         {35, "Aspect", nullptr, BT_TOGGLE, {"~@Aspect#*", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_aspect)},
         {36, "Angle", "Rotation", BT_SELECTOR_RELEASE, {"~@Rotation#Angle", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_angle)},
         {37, "Speed", "Rotation", BT_SELECTOR_RELEASE, {"~@Rotation#Speed", "~@Mask Source#Box"}, knobs(nb_ccr_primccr_maskptnadj_speed)},
     }},
    {"bt_ccr_secondaryccr", bt_ccr_secondaryccr, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@2nd CCR@CCR@Unity#*"}, 0},
         {19, "Secondary\nCCR", "Secondary CCR", BT_TOGGLE, {"~@2nd CCR@2nd CCR#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "Secondary CCR", BT_EXECUTE, {"LOCAL@2nd CCR@2nd CCR@Unity#*"}, 0},
         {33, "Blue", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustblue)},
         {34, "Cyan", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustcyan)},
         {35, "Green", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustgreen)},
         {36, "Yellow", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustyellow)},
         {37, "Red", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustred)},
         {38, "Magenta", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustmagenta)},
         {49, "Mask 1", "Secondary Mask", BT_SELECTOR_RELEASE, {"~@2nd Mask#Mask 1", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask 1 Adjust@Mask Source#"}, 60},
         {50, "Mask 2", "Secondary Mask", BT_SELECTOR_RELEASE, {"~@2nd Mask#Mask 2", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask 2 Adjust@Mask Source#"}, 61},
         {51, "Mask\nInvert", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@2nd Mask#null"}, 0},
         {52, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@2nd Mask#null"}, 0},
         {53, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@2nd Mask#null"}, 0},
     }},
    {"bt_ccr_secondaryccr_6444x", bt_ccr_secondaryccr_6444x, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@2nd CCR@CCR@Unity#*"}, 0},
         {19, "Secondary\nCCR", "Secondary CCR", BT_TOGGLE, {"~@2nd CCR@2nd CCR#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "Secondary CCR", BT_EXECUTE, {"LOCAL@2nd CCR@2nd CCR@Unity#*"}, 0},
         {33, "Blue", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustblue)},
         {34, "Cyan", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustcyan)},
         {35, "Green", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustgreen)},
         {36, "Yellow", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustyellow)},
         {37, "Red", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustred)},
         {38, "Magenta", "Secondary CCR Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, knobs(nb_ccr_secondaryccr_adjustmagenta)},
         {49, "Mask", nullptr, BT_TOGGLE, {"~@Mask#*", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false"}, 0},
         {50, "Mask 1", "Primary/Secondary Mask", BT_SELECTOR_RELEASE, {"~@Primary/Secondary Mask#Mask 1", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask 1 Adjust@Mask Source#", "~@Mask#false"}, 60},
         {51, "Mask 2", "Primary/Secondary Mask", BT_SELECTOR_RELEASE, {"~@Primary/Secondary Mask#Mask 2", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask 2 Adjust@Mask Source#", "~@Mask#false"}, 61},
         {52, "Pri/Sec\nMask Invrt", nullptr, BT_TOGGLE, {"~@Pri/Sec Mask Invert#*", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask#false"}, 0},
         {53, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask#false"}, 0},
         {54, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@2nd CCR@2nd CCR#false", "~@Mask#false"}, 0},
     }},
    {"bt_ccr_rgbclip", bt_ccr_rgbclip, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@RGB Clip@CCR@Unity#*"}, 0},
         {19, "RGB\nClip", "RGB Clip", BT_TOGGLE, {"~@RGB Clip@RGB Clip#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "RGB Clip", BT_EXECUTE, {"LOCAL@RGB Clip@RGB Clip@Unity#*"}, 0},
         {33, "Dark", "RGB Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@RGB Clip@RGB Clip#false"}, knobs(nb_ccr_rgbclip_adjustdark)},
         {34, "White", "RGB Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@RGB Clip@RGB Clip#false"}, knobs(nb_ccr_rgbclip_adjustwhite)},
     }},
    {"bt_ccr_luminanceprocess", bt_ccr_luminanceprocess, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Lum Proc@CCR@Unity#*"}, 0},
         {19, "Luminance\nProcess", "Luminance Process", BT_TOGGLE, {"~@Lum Proc@Lum Proc#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "Luminance Process", BT_EXECUTE, {"LOCAL@Lum Proc@Lum Proc@Unity#*"}, 0},
         {21, "Level", "Bound", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mode#Y Modify"}, knobs(nb_ccr_lumproc_boundlevel)},
         {22, "Soft", "Bound", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mode#Y Modify"}, knobs(nb_ccr_lumproc_boundsoft)},
         {33, "Tint", "Mode", BT_SELECTOR, {"~@Mode#Tint", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false"}, 0},
         {34, "Color\nModify", "Mode", BT_SELECTOR, {"~@Mode#Color Modify", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false"}, 0},
         {35, "Y Modify", "Mode", BT_SELECTOR, {"~@Mode#Y Modify", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false"}, knobs(nb_ccr_lumproc_modeymodify)},
         {36, "Dark", "Luminance Process Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mode#Y Modify", "~@Mode#"}, 62},
         {37, "Mid", "Luminance Process Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mode#Y Modify", "~@Mode#"}, 63},
         {38, "Bright", "Luminance Process Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mode#Y Modify", "~@Mode#"}, 64},
         {49, "Mask 1", "Luminance Mask", BT_SELECTOR_RELEASE, {"~@Lum Mask#Mask 1", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mask 1 Adjust@Mask Source#"}, 60},
         {50, "Mask 2", "Luminance Mask", BT_SELECTOR_RELEASE, {"~@Lum Mask#Mask 2", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Mask 2 Adjust@Mask Source#"}, 61},
         {51, "Mask\nInvert", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Lum Mask#null"}, 0},
         {52, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Lum Mask#null"}, 0},
         {53, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@Lum Proc@Lum Proc#false", "~@Lum Mask#null"}, 0},
     }},
    {"bt_ccr_spotccroutput", bt_ccr_spotccroutput, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Spot@CCR@Unity#*"}, 0},
         {19, "Output\nProcess", "Output Process", BT_TOGGLE, {"~@Out Proc@Out Proc#*", "~@CCR@CCR#false"}, knobs(nb_ccr_spotccroutput_outproc)},
         {20, "Unity", "Output Process", BT_EXECUTE, {"LOCAL@Spot@Out Proc@Unity#*"}, 0},
         {21, "Outer\nOut Proc", "Outer Out Proc", BT_TOGGLE, {"~@Outer Proc@Outer Proc#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_outerproc)},
         {22, "Unity", "Outer Out Proc", BT_EXECUTE, {"LOCAL@Spot@Outer Proc@Unity#*"}, 0},
         {33, "Spot CCR", "Spot CCR", BT_TOGGLE, {"~@Spot CCR@Spot CCR#*", "~@CCR@CCR#false"}, knobs(nb_ccr_spotccroutput_spotccr)},
         {34, "Unity", "Spot CCR", BT_EXECUTE, {"LOCAL@Spot@Spot CCR@Unity#*"}, 0},
         {35, "Sample\nMark", "@Auto", BT_TOGGLE, {"~@Auto@Sample Mark#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_samplemark)},
         {36, "Auto Start", "@Auto", BT_EXECUTE_LAMP, {"~@Auto@Auto Start#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Auto@Sample Mark#false"}, 0},
         {37, "Key\nAdjust", nullptr, BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_keyadjust)},
         {38, "Window", nullptr, BT_TOGGLE, {"~@Window#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_window)},
         {49, "Mask 1", "Spot CCR Mask", BT_SELECTOR_RELEASE, {"~@Spot Mask#Mask 1", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask 1 Adjust@Mask Source#"}, 60},
         {50, "Mask 2", "Spot CCR Mask", BT_SELECTOR_RELEASE, {"~@Spot Mask#Mask 2", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask 2 Adjust@Mask Source#"}, 61},
         {51, "Mask\nInvert", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Spot Mask#null"}, 0},
         {52, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Spot Mask#null"}, 0},
         {53, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Spot Mask#null"}, 0},
     }},
    {"bt_ccr_spotccroutput_6444x", bt_ccr_spotccroutput_6444x, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@Spot@CCR@Unity#*"}, 0},
         {19, "Output\nProcess", "Output Process", BT_TOGGLE, {"~@Out Proc@Out Proc#*", "~@CCR@CCR#false"}, knobs(nb_ccr_spotccroutput_outproc)},
         {20, "Unity", "Output Process", BT_EXECUTE, {"LOCAL@Spot@Out Proc@Unity#*"}, 0},
         {21, "Outer\nOut Proc", "Outer Out Proc", BT_TOGGLE, {"~@Outer Proc@Outer Proc#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_outerproc)},
         {22, "Unity", "Outer Out Proc", BT_EXECUTE, {"LOCAL@Spot@Outer Proc@Unity#*"}, 0},
         {33, "Spot CCR", "Spot CCR", BT_TOGGLE, {"~@Spot CCR@Spot CCR#*", "~@CCR@CCR#false"}, knobs(nb_ccr_spotccroutput_spotccr)},
         {34, "Unity", "Spot CCR", BT_EXECUTE, {"LOCAL@Spot@Spot CCR@Unity#*"}, 0},
         {35, "Sample\nMark", "@Auto", BT_TOGGLE, {"~@Auto@Sample Mark#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_samplemark)},
         {36, "Auto Start", "@Auto", BT_EXECUTE_LAMP, {"~@Auto@Auto Start#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Auto@Sample Mark#false"}, 0},
         {37, "Key\nAdjust", nullptr, BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_keyadjust)},
         {38, "Window", nullptr, BT_TOGGLE, {"~@Window#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, knobs(nb_ccr_spotccroutput_window)},
         {49, "Mask", nullptr, BT_TOGGLE, {"~@Mask#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false"}, 0},
         {50, "Mask 1", "Spot CCR Mask", BT_SELECTOR_RELEASE, {"~@Spot Mask#Mask 1", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask 1 Adjust@Mask Source#", "~@Mask#false"}, 60},
         {51, "Mask 2", "Spot CCR Mask", BT_SELECTOR_RELEASE, {"~@Spot Mask#Mask 2", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask 2 Adjust@Mask Source#", "~@Mask#false"}, 61},
         {52, "Spot CCR\nMask Invrt", nullptr, BT_TOGGLE, {"~@Mask Invert#*", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask#false"}, 0},
         {53, "Mask 1\nAdjust", nullptr, BT_JMP, {"#+24120001", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask#false"}, 0},
         {54, "Mask 2\nAdjust", nullptr, BT_JMP, {"#+24120003", "~@CCR@CCR#false", "~@Spot CCR@Spot CCR#false", "~@Mask#false"}, 0},
     }},
    {"bt_ccr_yuvclip", bt_ccr_yuvclip, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@YUV Clip@CCR@Unity#*"}, 0},
         {19, "YUV\nClip", "YUV Clip", BT_TOGGLE, {"~@YUV Clip@YUV Clip#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "YUV Clip", BT_EXECUTE, {"LOCAL@YUV Clip@YUV Clip@Unity#*"}, 0},
         {33, "Luminance", "YUV Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@YUV Clip@YUV Clip#false"}, knobs(nb_ccr_yuvclip_adjust_luminance)},
         {34, "Chroma", "YUV Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@YUV Clip@YUV Clip#false"}, knobs(nb_ccr_yuvclip_adjust_chroma)},
     }},
    {"bt_ccr_yuvrgbclip_6444x", bt_ccr_yuvrgbclip_6444x, {
         {17, "CCR", "CCR", BT_TOGGLE, {"~@CCR@CCR#*"}, 0},
         {18, "Unity", "CCR", BT_EXECUTE, {"LOCAL@YUV Clip/RGB Clip@CCR@Unity#*"}, 0},
         {19, "YUV\nClip", "YUV Clip", BT_TOGGLE, {"~@YUV Clip@YUV Clip#*", "~@CCR@CCR#false"}, 0},
         {20, "Unity", "YUV Clip", BT_EXECUTE, {"LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity#*"}, 0},
         {21, "RGB\nClip", "RGB Clip", BT_TOGGLE, {"~@RGB Clip@RGB Clip#*", "~@CCR@CCR#false"}, 0},
         {22, "Unity", "RGB Clip", BT_EXECUTE, {"LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity#*"}, 0},
         {35, "Luminance", "YUV Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@YUV Clip@YUV Clip#false"}, knobs(nb_ccr_yuvclip_adjust_luminance)},
         {36, "Chroma", "YUV Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@YUV Clip@YUV Clip#false"}, knobs(nb_ccr_yuvclip_adjust_chroma)},
         {37, "Dark", "RGB Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@RGB Clip@RGB Clip#false"}, knobs(nb_ccr_rgbclip_adjustdark)},
         {38, "White", "RGB Clip Adjust", BT_KNOB_ASSIGN, {nullptr, "~@CCR@CCR#false", "~@RGB Clip@RGB Clip#false"}, knobs(nb_ccr_rgbclip_adjustwhite)},
     }},
    };
    // The list is static, so the reference stays valid after the return, and a caller can loop
    // over it without copying the rows.
    return t;
}

// The expected contents of the knob sets, built once like the button list. It serves two tests:
// one compares each set knob by knob, the other takes from it the address that belongs to a name.
const std::vector<NbTable> &knob_tables()
{
    // Most paths in a family of sets differ in a single word, such as the colour or the band,
    // while the ranges repeat. The exceptions are easy to overlook: RGB Clip Dark runs from -50 to
    // 149.99 but White from -49.99 to 150, and the outer two knobs of Bound Soft reach 70 where
    // the inner two stop at 42.5.
    static const std::vector<NbTable> t = {
    {"nb_ccr_inputprocess_inputprocess", nb_ccr_inputprocess_inputprocess, {
         {1, "Video Gain", 0x2, -200, 200, "~@Input Process@Input Process@V Gain", 0},
         {2, "Y Gain", 0x2, -200, 200, "~@Input Process@Input Process@Y Gain", 0},
         {3, "C Gain", 0x2, -200, 200, "~@Input Process@Input Process@C Gain", 0},
         {4, "Hue Delay", 0x2, -180, 180, "~@Input Process@Input Process@Hue", 0},
         {5, "Black Level", 0x2, -116.9, 116.9, "~@Input Process@Input Process@Black", 0},
     }},
    {"nb_ccr_primaryccr_adjustblack", nb_ccr_primaryccr_adjustblack, {
         {1, "Red", 0x2, -100, 100, "~@Primary CCR Adjust@Black@Red", 0},
         {2, "Green", 0x2, -100, 100, "~@Primary CCR Adjust@Black@Green", 0},
         {3, "Blue", 0x2, -100, 100, "~@Primary CCR Adjust@Black@Blue", 0},
         {4, "All", 0x2, -100, 100, "~@Primary CCR Adjust@Black@All", 0},
     }},
    {"nb_ccr_primaryccr_adjustwhite", nb_ccr_primaryccr_adjustwhite, {
         {1, "Red", 0x2, 0, 200, "~@Primary CCR Adjust@White@Red", 0},
         {2, "Green", 0x2, 0, 200, "~@Primary CCR Adjust@White@Green", 0},
         {3, "Blue", 0x2, 0, 200, "~@Primary CCR Adjust@White@Blue", 0},
         {4, "All", 0x2, 0, 200, "~@Primary CCR Adjust@White@All", 0},
     }},
    {"nb_ccr_primaryccr_adjustgamma", nb_ccr_primaryccr_adjustgamma, {
         {1, "Red", 0x2, -100, 100, "~@Primary CCR Adjust@Gamma@Red", 0},
         {2, "Green", 0x2, -100, 100, "~@Primary CCR Adjust@Gamma@Green", 0},
         {3, "Blue", 0x2, -100, 100, "~@Primary CCR Adjust@Gamma@Blue", 0},
         {4, "All", 0x2, -100, 100, "~@Primary CCR Adjust@Gamma@All", 0},
     }},
    {"nb_ccr_primaryccr_adjustknee", nb_ccr_primaryccr_adjustknee, {
         {1, "Red", 0x2, 20, 75, "~@Primary CCR Adjust@Knee@Red", 0},
         {2, "Green", 0x2, 20, 75, "~@Primary CCR Adjust@Knee@Green", 0},
         {3, "Blue", 0x2, 20, 75, "~@Primary CCR Adjust@Knee@Blue", 0},
         {4, "All", 0x2, 20, 75, "~@Primary CCR Adjust@Knee@All", 0},
     }},
    {"nb_ccr_primaryccr_masksrcbox1", nb_ccr_primaryccr_masksrcbox1, {
         {1, "Top", 0x2, -100, 100, "~@Primary Mask@Mask 1@Box@Top", 0},
         {2, "Left", 0x2, -100, 100, "~@Primary Mask@Mask 1@Box@Left", 0},
         {3, "Right", 0x2, -100, 100, "~@Primary Mask@Mask 1@Box@Right", 0},
         {4, "Bottom", 0x2, -100, 100, "~@Primary Mask@Mask 1@Box@Bottom", 0},
         {5, "Soft", 0x2, 0, 100, "~@Primary Mask@Mask 1@Box@Soft", 0},
     }},
    {"nb_ccr_primaryccr_masksrcbox2", nb_ccr_primaryccr_masksrcbox2, {
         {1, "Top", 0x2, -100, 100, "~@Primary Mask@Mask 2@Box@Top", 0},
         {2, "Left", 0x2, -100, 100, "~@Primary Mask@Mask 2@Box@Left", 0},
         {3, "Right", 0x2, -100, 100, "~@Primary Mask@Mask 2@Box@Right", 0},
         {4, "Bottom", 0x2, -100, 100, "~@Primary Mask@Mask 2@Box@Bottom", 0},
         {5, "Soft", 0x2, 0, 100, "~@Primary Mask@Mask 2@Box@Soft", 0},
     }},
    {"nb_ccr_primaryccr_masksrcptn1", nb_ccr_primaryccr_masksrcptn1, {
         {1, "Size", 0x2, 0, 100, "~@Primary Mask@Mask 1@Pattern@Size", 0},
         {2, "Soft", 0x2, 0, 100, "~@Primary Mask@Mask 1@Pattern@Soft", 0},
         {5, "Pattern", 0x10, 1, 24, "~@Primary Mask@Mask 1@Pattern@Pattern", 0},
     }},
    {"nb_ccr_primaryccr_masksrcptn2", nb_ccr_primaryccr_masksrcptn2, {
         {1, "Size", 0x2, 0, 100, "~@Primary Mask@Mask 2@Pattern@Size", 0},
         {2, "Soft", 0x2, 0, 100, "~@Primary Mask@Mask 2@Pattern@Soft", 0},
         {5, "Pattern", 0x10, 1, 24, "~@Primary Mask@Mask 2@Pattern@Pattern", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_box", nb_ccr_primccr_maskptnadj_box, {
         {1, "Top", 0x2, -100, 100, "~@Mask Source@Box@Top", 0},
         {2, "Left", 0x2, -100, 100, "~@Mask Source@Box@Left", 0},
         {3, "Right", 0x2, -100, 100, "~@Mask Source@Box@Right", 0},
         {4, "Bottom", 0x2, -100, 100, "~@Mask Source@Box@Bottom", 0},
         {5, "Soft", 0x2, 0, 100, "~@Mask Source@Box@Soft", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_ptn", nb_ccr_primccr_maskptnadj_ptn, {
         {1, "Size", 0x2, 0, 100, "~@Mask Source@Pattern@Size", 0},
         {2, "Soft", 0x2, 0, 100, "~@Mask Source@Pattern@Soft", 0},
         {5, "Pattern", 0x10, 1, 24, "~@Mask Source@Pattern@Pattern", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_pos", nb_ccr_primccr_maskptnadj_pos, {
         {1, "Position H", 0x2, -200, 200, "~@Position@Pos H", 0},
         {2, "Position V", 0x2, -200, 200, "~@Position@Pos V", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_multi", nb_ccr_primccr_maskptnadj_multi, {
         {1, "H Multi", 0x10, 1, 63, "~@Multi@H Multi", 0},
         {2, "V Multi", 0x10, 1, 63, "~@Multi@V Multi", 0},
         {3, "Invert Type", 0x10, 1, 4, "~@Multi@Invert Type", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_aspect", nb_ccr_primccr_maskptnadj_aspect, {
         {1, "Aspect", 0x2, -100, 100, "~@Aspect@Aspect", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_angle", nb_ccr_primccr_maskptnadj_angle, {
         {1, "Angle", 0x2, -100, 100, "~@Rotation@Angle@Angle", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_speed", nb_ccr_primccr_maskptnadj_speed, {
         {1, "Speed", 0x2, -100, 100, "~@Rotation@Speed@Speed", 0},
     }},
    {"nb_ccr_primccr_maskptnadj_ptnsel", nb_ccr_primccr_maskptnadj_ptnsel, {
         {1, "Size", 0x2, 0, 100, "~@Size", 0},
         {2, "Soft", 0x2, 0, 100, "~@Soft", 0},
     }},
    {"nb_ccr_secondaryccr_adjustblue", nb_ccr_secondaryccr_adjustblue, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Blue@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Blue@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Blue@Hue", 0},
     }},
    {"nb_ccr_secondaryccr_adjustcyan", nb_ccr_secondaryccr_adjustcyan, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Cyan@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Cyan@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Cyan@Hue", 0},
     }},
    {"nb_ccr_secondaryccr_adjustgreen", nb_ccr_secondaryccr_adjustgreen, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Green@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Green@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Green@Hue", 0},
     }},
    {"nb_ccr_secondaryccr_adjustyellow", nb_ccr_secondaryccr_adjustyellow, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Yellow@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Yellow@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Yellow@Hue", 0},
     }},
    {"nb_ccr_secondaryccr_adjustred", nb_ccr_secondaryccr_adjustred, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Red@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Red@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Red@Hue", 0},
     }},
    {"nb_ccr_secondaryccr_adjustmagenta", nb_ccr_secondaryccr_adjustmagenta, {
         {1, "Luminance", 0x2, -100, 100, "~@2nd CCR Adj@Magenta@Lum", 0},
         {2, "Saturation", 0x2, 0, 200, "~@2nd CCR Adj@Magenta@Sat", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@2nd CCR Adj@Magenta@Hue", 0},
     }},
    {"nb_ccr_rgbclip_adjustdark", nb_ccr_rgbclip_adjustdark, {
         {1, "Red", 0x2, -50, 149.99, "~@RGB Clip Adjust@Dark@Red", 10},
         {2, "Green", 0x2, -50, 149.99, "~@RGB Clip Adjust@Dark@Green", 10},
         {3, "Blue", 0x2, -50, 149.99, "~@RGB Clip Adjust@Dark@Blue", 10},
         {4, "All", 0x2, -50, 149.99, "~@RGB Clip Adjust@Dark@All", 10},
     }},
    {"nb_ccr_rgbclip_adjustwhite", nb_ccr_rgbclip_adjustwhite, {
         {1, "Red", 0x2, -49.99, 150, "~@RGB Clip Adjust@White@Red", 10},
         {2, "Green", 0x2, -49.99, 150, "~@RGB Clip Adjust@White@Green", 10},
         {3, "Blue", 0x2, -49.99, 150, "~@RGB Clip Adjust@White@Blue", 10},
         {4, "All", 0x2, -49.99, 150, "~@RGB Clip Adjust@White@All", 10},
     }},
    {"nb_ccr_lumproc_boundlevel", nb_ccr_lumproc_boundlevel, {
         {1, "Over B\nLevel", 0x2, 50, 150, "~@Bound@Level@Over B", 0},
         {2, "Mid B\nLevel", 0x2, 10, 120, "~@Bound@Level@Mid B", 0},
         {3, "Dark Mid\nLevel", 0x2, -20, 90, "~@Bound@Level@Dark Mid", 0},
         {4, "Under D\nLevel", 0x2, -50, 50, "~@Bound@Level@Under D", 0},
     }},
    {"nb_ccr_lumproc_boundsoft", nb_ccr_lumproc_boundsoft, {
         {1, "Over B Soft", 0x2, 15, 70, "~@Bound@Soft@Over B", 0},
         {2, "Mid B Soft", 0x2, 15, 42.5, "~@Bound@Soft@Mid B", 0},
         {3, "Dark Mid\nSoft", 0x2, 15, 42.5, "~@Bound@Soft@Dark Mid", 0},
         {4, "Under D\nSoft", 0x2, 15, 70, "~@Bound@Soft@Under D", 0},
     }},
    {"nb_ccr_lumproc_modeymodify", nb_ccr_lumproc_modeymodify, {
         {1, "White", 0x2, 0, 200, "~@Mode@Y Modify@White", 0},
         {2, "Black", 0x2, -100, 100, "~@Mode@Y Modify@Black", 0},
         {3, "Y Lift", 0x2, -100, 100, "~@Mode@Y Modify@Y Lift", 0},
         {4, "Y Dark", 0x2, -7.31, 109.59, "~@Mode@Y Modify@Y Dark", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_darktint", nb_ccr_lumproc_lumprocadj_darktint, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Dark@Tint Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Lum Proc Adj@Dark@Sat", 0},
         {3, "Hue", 0x2, 359.99, 0, "~@Lum Proc Adj@Dark@Hue", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_darkcmod", nb_ccr_lumproc_lumprocadj_darkcmod, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Dark@Col Lum", 0},
         {2, "C Gain", 0x2, 0, 200, "~@Lum Proc Adj@Dark@C Gain", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@Lum Proc Adj@Dark@Hue Delay", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_midtint", nb_ccr_lumproc_lumprocadj_midtint, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Mid@Tint Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Lum Proc Adj@Mid@Sat", 0},
         {3, "Hue", 0x2, 359.99, 0, "~@Lum Proc Adj@Mid@Hue", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_midcmod", nb_ccr_lumproc_lumprocadj_midcmod, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Mid@Col Lum", 0},
         {2, "C Gain", 0x2, 0, 200, "~@Lum Proc Adj@Mid@C Gain", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@Lum Proc Adj@Mid@Hue Delay", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_brighttint", nb_ccr_lumproc_lumprocadj_brighttint, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Bright@Tint Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Lum Proc Adj@Bright@Sat", 0},
         {3, "Hue", 0x2, 359.99, 0, "~@Lum Proc Adj@Bright@Hue", 0},
     }},
    {"nb_ccr_lumproc_lumprocadj_brightcmod", nb_ccr_lumproc_lumprocadj_brightcmod, {
         {1, "Luminance", 0x2, -100, 100, "~@Lum Proc Adj@Bright@Col Lum", 0},
         {2, "C Gain", 0x2, 0, 200, "~@Lum Proc Adj@Bright@C Gain", 0},
         {3, "Hue Delay", 0x2, -180, 180, "~@Lum Proc Adj@Bright@Hue Delay", 0},
     }},
    {"nb_ccr_spotccroutput_outproc", nb_ccr_spotccroutput_outproc, {
         {1, "Video Gain", 0x2, -200, 200, "~@Out Proc@Out Proc@V Gain", 0},
         {2, "Y Gain", 0x2, -200, 200, "~@Out Proc@Out Proc@Y Gain", 0},
         {3, "C Gain", 0x2, -200, 200, "~@Out Proc@Out Proc@C Gain", 0},
         {4, "Hue Delay", 0x2, -180, 180, "~@Out Proc@Out Proc@Hue", 0},
         {5, "Black Level", 0x2, -116.9, 116.9, "~@Out Proc@Out Proc@Black", 0},
     }},
    {"nb_ccr_spotccroutput_outerproc", nb_ccr_spotccroutput_outerproc, {
         {1, "Video Gain", 0x2, -200, 200, "~@Outer Proc@Outer Proc@V Gain", 0},
         {2, "Y Gain", 0x2, -200, 200, "~@Outer Proc@Outer Proc@Y Gain", 0},
         {3, "C Gain", 0x2, -200, 200, "~@Outer Proc@Outer Proc@C Gain", 0},
         {4, "Hue Delay", 0x2, -180, 180, "~@Outer Proc@Outer Proc@Hue", 0},
         {5, "Black Level", 0x2, -116.9, 116.9, "~@Outer Proc@Outer Proc@Black", 0},
     }},
    {"nb_ccr_spotccroutput_spotccr", nb_ccr_spotccroutput_spotccr, {
         {1, "Luminance", 0x2, -7.31, 109.59, "~@Spot CCR@Spot CCR@Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Spot CCR@Spot CCR@Sat", 0},
         {3, "Hue", 0x2, 359.99, 0, "~@Spot CCR@Spot CCR@Hue", 0},
     }},
    {"nb_ccr_spotccroutput_samplemark", nb_ccr_spotccroutput_samplemark, {
         {1, "Positoin H", 0x2, -100, 100, "~@Auto@Sample Mark@Pos H", 0},
         {2, "Positoin V", 0x2, -100, 100, "~@Auto@Sample Mark@Pos V", 0},
         {3, "Size", 0x2, 1, 100, "~@Auto@Sample Mark@Size", 0},
     }},
    {"nb_ccr_spotccroutput_keyadjust", nb_ccr_spotccroutput_keyadjust, {
         {1, "Luminance", 0x2, -7.31, 109.59, "~@Key Adjust@Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Key Adjust@Sat", 0},
         {3, "Hue", 0x2, 359.99, 0, "~@Key Adjust@Hue", 0},
         {4, "Gain", 0x2, -100, 100, "~@Key Adjust@Gain", 0},
     }},
    {"nb_ccr_spotccroutput_window", nb_ccr_spotccroutput_window, {
         {1, "Luminance", 0x2, 0, 100, "~@Window@Lum", 0},
         {2, "Saturation", 0x2, 0, 100, "~@Window@Sat", 0},
         {3, "Hue", 0x2, 0, 100, "~@Window@Hue", 0},
     }},
    {"nb_ccr_yuvclip_adjust_luminance", nb_ccr_yuvclip_adjust_luminance, {
         {1, "White Clip", 0x2, -6.85, 109.13, "~@YUV Clip Adjust@Luminance@White", 10},
         {2, "Dark Clip", 0x2, -6.85, 109.13, "~@YUV Clip Adjust@Luminance@Dark", 10},
     }},
    {"nb_ccr_yuvclip_adjust_chroma", nb_ccr_yuvclip_adjust_chroma, {
         {1, "U Posi Clip", 0x2, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Posi", 10},
         {2, "U Nega Clip", 0x2, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Nega", 10},
         {3, "V Posi Clip", 0x2, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Posi", 10},
         {4, "V Nega Clip", 0x2, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Nega", 10},
     }},
    };
    // Callers get the one shared list, and the knob set addresses in it can be compared directly
    // with those the program holds.
    return t;
}

// This walks each button table beside its expected rows, first the length and then every field.
// The fields use EXPECT, so one run reports all the differences of a table, each labelled with the
// table name and the button id.
TEST(CcrTables, EveryButtonRowStandsAsWritten)
{
    for (const BtTable &t : button_tables()) {
        size_t n = 0;
        // The program's tables carry no length; they end at the first entry whose id is zero or
        // negative. An entry placed after such an id would not be counted, nor compared.
        while (t.table[n].id > 0)
            n++;
        // The lengths must agree before the loop, which uses one index for both sides and would
        // otherwise run past the end of the shorter one. Because this is an ASSERT, a wrong length
        // also ends the test, and the tables after this one are not looked at in that run.
        ASSERT_EQ(n, t.rows.size()) << t.name;
        for (size_t i = 0; i < n; i++) {
            const ButtonDef &b = t.table[i];
            const BtRow &r = t.rows[i];
            // The label uses the expected id, not the one found, so a message still points to the
            // right line of the list when the id itself is what differs.
            std::string at = std::string(t.name) + " row " + std::to_string(r.id);
            EXPECT_EQ(b.id, r.id) << at;
            // Both sides go through text, so a null caption or group is compared as a value and
            // does not crash the check.
            EXPECT_EQ(text(b.caption), text(r.caption)) << at;
            EXPECT_EQ(text(b.group), text(r.group)) << at;
            EXPECT_EQ(b.type, r.type) << at;
            // The grid cell of the id.
            int c = (r.id - 1) % 16, row = (r.id - 17) / 16;
            // Columns are 98 apart. Column 5 starts at 112 + 98 * 5 = 602, and with the width of
            // 84 the button ends at 686, which leaves a gap of 14 before the next column.
            EXPECT_EQ(b.x1, 112 + 98 * c) << at;
            // Rows are 88 apart. Row 1 starts at 272 + 88 = 360, and with the height of 65 it ends
            // at 425, leaving 23 free before row 2 begins at 448.
            EXPECT_EQ(b.y1, 272 + 88 * row) << at;
            // The right and lower edges are checked against the button's own left and upper edges,
            // so a button that is only shifted fails on its position and not on its size as well.
            EXPECT_EQ(b.x2, b.x1 + 84) << at;
            EXPECT_EQ(b.y2, b.y1 + 65) << at;
            // All buttons in these tables share one set of callbacks for selecting, drawing and
            // tally, so the expected values stand here once and not in each row.
            EXPECT_EQ(b.select_cb, &bt_sel_normal) << at;
            EXPECT_EQ(b.draw_cb, &bt_drw_normal) << at;
            EXPECT_EQ(b.tally_cb, &bt_tly_normal) << at;
            // All eight slots are compared, not just the listed ones. Button 17 lists one string,
            // so slots 1 to 7 must be null; a condition left behind in one of them would disable
            // the button in some state and is caught here. The same loop makes sure that the
            // leading null of a knob-assign button is really null.
            for (size_t k = 0; k < 8; k++)
                EXPECT_EQ(text(b.command[k]), text(k < r.commands.size() ? r.commands[k] : nullptr))
                    << at << " template " << k;
            // For a fixed set this compares addresses, so a different set with equal contents
            // would not pass. For the numbers 60 to 64 it compares just the number; which set such
            // a number leads to is the subject of the page tests, as with the Dark button and its
            // two modes.
            EXPECT_EQ(b.knob, r.knob) << at;
        }
    }
}

// This does for knob sets what the button test does for buttons: it finds the length, checks it,
// then compares field by field. It works on the static tables alone and needs no page to be open.
TEST(CcrTables, EveryKnobStandsAsWritten)
{
    for (const NbTable &t : knob_tables()) {
        size_t n = 0;
        // A set ends at a negative id or at a null caption, whichever comes first. Unlike in the
        // button tables, an entry with id 0 would count as a knob.
        while (t.table[n].id >= 0 && t.table[n].caption)
            n++;
        // As with the buttons, equal lengths are what make the shared index in the loop valid for
        // both lists.
        ASSERT_EQ(n, t.rows.size()) << t.name;
        // The loop can stop for two reasons, and this accepts only one: the entry after the last
        // knob must have the id -1. A set that stopped early because a knob had no caption would
        // fail here with that knob's id.
        EXPECT_EQ(t.table[n].id, -1) << t.name;
        for (size_t i = 0; i < n; i++) {
            const KnobDef &k = t.table[i];
            const NbRow &r = t.rows[i];
            std::string at = std::string(t.name) + " knob " + std::to_string(r.id);
            EXPECT_EQ(k.id, r.id) << at;
            EXPECT_EQ(text(k.caption), text(r.caption)) << at;
            // The format is compared as a plain number. The knobs with 0x10 are those for Pattern,
            // H Multi, V Multi and Invert Type, whose ranges have whole-number ends, such as 1 to
            // 24; the rest have 0x2.
            EXPECT_EQ(k.format, r.format) << at;
            // The comparison is exact, with no tolerance. That works because both sides are
            // written as literals, and 359.99 written twice gives the same double. An end that was
            // calculated in the table could differ in its last bit and fail, so the ends should
            // stay literals on both sides.
            EXPECT_EQ(k.first, r.first) << at;
            EXPECT_EQ(k.second, r.second) << at;
            // The path decides which value the knob reads and sets, and it is the one field that
            // tells apart sets alike in everything else, such as the Blue and the Cyan set of the
            // Secondary CCR.
            EXPECT_EQ(text(k.command), text(r.command)) << at;
            EXPECT_EQ(k.divisor, r.divisor) << at;
        }
    }
}

// Some sets are not named by address in the button tables, so the row checks cannot show that the
// program is able to reach them. This covers the ones picked by mask and source, the ones picked
// by band and mode, and the one of the pattern selector. For each, the address in the program's
// list of names must equal the one in knob_tables.
TEST(CcrTables, KnobSetsChosenByStateAreFoundByName)
{
    // The initialisation comes first and has to succeed; when it does not, nothing after it is
    // checked.
    ASSERT_EQ(CcrPages_Init(), 0);
    for (const char *name :
         {"nb_ccr_primaryccr_masksrcbox1", "nb_ccr_primaryccr_masksrcbox2", "nb_ccr_primaryccr_masksrcptn1",
          "nb_ccr_primaryccr_masksrcptn2", "nb_ccr_lumproc_lumprocadj_darktint", "nb_ccr_lumproc_lumprocadj_darkcmod",
          "nb_ccr_lumproc_lumprocadj_midtint", "nb_ccr_lumproc_lumprocadj_midcmod",
          "nb_ccr_lumproc_lumprocadj_brighttint", "nb_ccr_lumproc_lumprocadj_brightcmod",
          "nb_ccr_primccr_maskptnadj_ptnsel"}) {
        // The expected address is looked up by name in the list above, so this test does not have
        // to pair names and addresses a second time.
        const KnobDef *want = nullptr;
        for (const NbTable &t : knob_tables())
            if (!std::strcmp(t.name, name))
                want = t.table;
        // A name misspelt in this list would leave want null. If the program did not know the name
        // either, both pointers would be null and the comparison below would pass, so this stops
        // the test first.
        ASSERT_NE(want, nullptr) << name;
        // This stays null when the program's list lacks the name, and the comparison with the
        // non-null want then fails. The list has no length and ends at an entry with a null name.
        // The search does not stop at a match, so if a name stood there twice, the later entry
        // would count.
        const KnobDef *got = nullptr;
        for (const NamedKnobTable *n = ccr_knob_tables; n->name; n++)
            if (!std::strcmp(n->name, name))
                got = n->table;
        EXPECT_EQ(got, want) << name;
    }
}

// This checks the navigation around the pages: the bar that chooses the corrector or a Copy/Swap
// page, the bar that chooses the page within it, and the definition of the pattern selector. The
// expected values are small enough to stand in the test itself.
TEST(CcrTables, TabBarsAndPatternSelector)
{
    // Ids follow the order of the entries but skip 4, and the two Copy/Swap entries share a
    // caption, so only the id and the page tell them apart.
    const struct {
        int id;
        const char *caption;
        uint32_t page;
    } columns[] = {
        {1, "CCR1", 0x24110000}, {2, "CCR2", 0x24210000}, {3, "Copy/Swap", 0x24310000}, {5, "Copy/Swap", 0x24510000},
    };
    // This counts along the program's bar while the loop runs over the expected entries, so the
    // two advance in step. After four entries it is 4 and points to what must be the end of the
    // bar.
    size_t n = 0;
    for (const auto &c : columns) {
        EXPECT_EQ(vf_ccr[n].id, c.id);
        EXPECT_EQ(text(vf_ccr[n].caption), text(c.caption)) << c.id;
        EXPECT_EQ(vf_ccr[n].page, c.page) << c.id;
        n++;
    }
    // The loop proves only that the expected entries are present. This adds that nothing follows
    // them, since an extra entry would have a positive id here.
    EXPECT_LE(vf_ccr[n].id, 0);
    // The expected tabs of the second bar. All pages are given in the 2411 to 2417 range of CCR1,
    // though the same bar serves both correctors; the strings begin with "~2" and name no
    // corrector either.
    const struct {
        int id;
        const char *caption;
        uint32_t page;
        // Most tabs have one string, but tabs 6 and 7 have two, because each of those pages holds
        // two processes: Spot CCR and Out Proc on one, YUV Clip and RGB Clip on the other. Tab 7
        // uses the path of the combined clip page although its caption says only YUV Clip.
        std::vector<const char *> commands;
    } tabs[] = {
        {1, "Input\nProcess", 0x24110000, {"~2@Input Process@Input Process@Input Process#true"}},
        {2, "Primary\nCCR", 0x24120000, {"~2@Primary CCR@Primary CCR@Primary CCR#true"}},
        {3, "Secondary\nCCR", 0x24130000, {"~2@Secondary CCR@2nd CCR@2nd CCR#true"}},
        {4, "RGB Clip", 0x24140000, {"~2@RGB Clip@RGB Clip@RGB Clip#true"}},
        {5, "Luminance\nProcess", 0x24150000, {"~2@Luminance Process@Lum Proc@Lum Proc#true"}},
        {6,
         "Spot\nCCR/Output",
         0x24160000,
         {"~2@Spot CCR/Output@Spot CCR@Spot CCR#true", "~2@Spot CCR/Output@Out Proc@Out Proc#true"}},
        {7,
         "YUV Clip",
         0x24170000,
         {"~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true", "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true"}},
    };
    // Reset because the same counter was left at the end of the first bar.
    n = 0;
    for (const auto &t : tabs) {
        EXPECT_EQ(hf_ccr[n].id, t.id);
        EXPECT_EQ(text(hf_ccr[n].caption), text(t.caption)) << t.id;
        EXPECT_EQ(hf_ccr[n].page, t.page) << t.id;
        // A tab has 32 slots for strings, where a button has 8. The ones past the expected list
        // must be null, so for tab 1 this checks one string and 31 empty slots.
        for (size_t k = 0; k < 32; k++)
            EXPECT_EQ(text(hf_ccr[n].command[k]), text(k < t.commands.size() ? t.commands[k] : nullptr))
                << t.id << " template " << k;
        n++;
    }
    // As with the first bar, this is the check that no eighth tab follows.
    EXPECT_LE(hf_ccr[n].id, 0);
    // The selector is a single definition and not a table, so there is no length to check. Its
    // path is just "~@Pattern", with the page part left to the "~", which lets one definition
    // serve the select pages of both masks.
    const PatternSelectDef &ps = ps_ccr_primccr_maskptnadj_ptnsel;
    EXPECT_EQ(ps.id, 0);
    EXPECT_EQ(text(ps.command), text("~@Pattern"));
    EXPECT_EQ(text(ps.caption), text("Mask Ptn\nSelect"));
    // The definition may give its knobs by address or by name, and both forms are accepted: an
    // address is used as it stands, and only a null one leads to a search for the name.
    const KnobDef *set = ps.knobs;
    if (!set && ps.knobs_name)
        for (const NamedKnobTable *k = ccr_knob_tables; k->name; k++)
            if (!std::strcmp(k->name, ps.knobs_name))
                set = k->table;
    // If neither an address nor a known name was given, set is still null and this fails.
    // Otherwise it must be exactly the set with Size and Soft, the two knobs that belong beside
    // the selector.
    EXPECT_EQ(set, nb_ccr_primccr_maskptnadj_ptnsel);
}

} // namespace
