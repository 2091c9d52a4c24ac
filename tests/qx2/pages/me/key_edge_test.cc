// The M/E key Edge, Main Mask, Sub Mask and Video Process pages: their
// button and knob tables, the page-table rows of every key, the Edge
// page's table by model and its Zabton grey-out on the smaller model, the
// edge, key-drop and edge-pattern grey-out rules, the numbered knob sets of
// the edge types, the Matte Adjust page by key, the Zabton Adjust jumps,
// the mask pages' grey-outs and the Sub Mask's jump to the bank's wipe
// page.
#include "qx2/objects/bt_variants.h"
#include "qx2/objects/knob_by_number.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_key_edge.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::button;
using me_key_kit::knob_text;
using me_key_kit::touch;

// A button row: id|caption|group|kind|command;conditions|x1,y1|knob code
// or the knob rows "id caption format first..second command", one a line.
std::string describe(const ButtonDef &b)
{
    // A null caption or group prints as nothing, so a row such as "51|Matte 1|@Emboss
    // Fill|7||308,448|" shows an absent command as two adjoining bars. The callbacks tally_cb and
    // select_cb are not part of the text; the tests compare those pointers separately.
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|";
    // The first slot is visited even when it is null, because some rows have conditions but no
    // command of their own. Color 1 is such a row: slot 0 adds nothing, slot 1 adds ";~@Edge
    // Matte#!Mix Color", hence the leading semicolon in its expected text. After slot 0 the first
    // null ends the list, and eight slots is the upper bound.
    for (int k = 0; k < 8 && (k == 0 || b.command[k]); k++)
        s += (k ? ";" : "") + std::string(b.command[k] ? b.command[k] : "");
    s += "|" + std::to_string(b.x1) + "," + std::to_string(b.y1) + "|";
    // The knob field holds two kinds of value. From 1 to 255 it is the number of a knob set, so
    // Border's 1 prints as "set 1"; anything else is left to knob_text, which supplies the rows of
    // a table, or no lines for a button without knobs.
    if (b.knob > 0 && b.knob < 256)
        return s + "set " + std::to_string(b.knob);
    // One knob row a line, each after a line break and two blanks.
    std::string knobs = knob_text(b);
    // Each pass takes the text up to the next line break and moves p past it. Text after the last
    // break would be dropped, so the loop relies on every knob row ending in one.
    for (size_t p = 0, e; (e = knobs.find('\n', p)) != std::string::npos; p = e + 1)
        s += "\n  " + knobs.substr(p, e - p);
    return s;
}

std::vector<std::string> describe_all(const ButtonDef *t)
{
    std::vector<std::string> out;
    // Button tables end at a row whose id is 0 or less, unlike the knob tables, which end at -1.
    for (; t->id > 0; t++)
        out.push_back(describe(*t));
    return out;
}

// The conditions start with a semicolon because the macro is pasted straight after a row's own
// command by literal concatenation. "~@" stands for the path of the page shown and "~2@" for its
// first two parts: on M/E-1 Key1's Edge page "~2@Type@Key Type" is "M/E-1@Key1@Type@Key Type".
#define EDGE_RULE ";~2@Type@Chroma Adjust@Shadow#;~2@Type@Key Type#"
// Three users of the edge pattern are covered in turn: the edge matte, the fill matte with its
// pattern choice, and the zabton with its own. A value after "!" counts when the reported value is
// a different one. These conditions are weighed together by bt_tly_edgeadj, since a single user of
// the pattern is enough to keep the controls usable.
#define EDGE_PATTERN_RULE                                                                                        \
    ";~@Edge Matte#!Mix Color;~2@Type@Matte Adjust@Fill Matte#!Mix Color;~2@Type@Matte Adjust@Mix Pattern#!Edge " \
    "Pattern;~3@Zabton#false;~3@Zabton Adjust@Zabton Pattern#!Edge Pattern"
// The argument must be a string literal, since it is joined to its neighbours at compile time. The
// text opens with a line break and two blanks, exactly as describe() sets off each knob row. Hue
// runs downwards, from 359.99 to 0, so first is greater than second there.
#define COLOUR(p)                                                                                                \
    "\n  1 Luminance 2 0..100 " p "@Luminance\n  2 Saturation 2 0..100 " p "@Saturation\n  3 Hue 2 359.99..0 " p "@Hue"

// Rows shared by both Edge tables. Positions follow from the id, with sixteen ids to a grid line:
// x is 112 + 98 * ((id - 1) % 16) and y is 272 + 88 * ((id - 1) / 16 - 1). Id 38 gives 112 + 98 *
// 5 = 602 and 272 + 88 = 360.
const std::vector<std::string> kEdgeFirstRows = {
    "17|Normal|Edge|2|~@Edge#Normal" EDGE_RULE "|112,272|",
    "18|Border|Edge|2|~@Edge#Border" EDGE_RULE ";~@Separate Edge#;~@8H Mode#;~@Fine Key#|210,272|set 1",
    "19|Drop\nBorder|Edge|2|~@Edge#Drop Border" EDGE_RULE ";~@8H Mode#;~@Fine Key#;~@Key Drop#|308,272|set 2",
    "20|Shadow|Edge|2|~@Edge#Shadow" EDGE_RULE ";~@8H Mode#;~@Fine Key#;~@Key Drop#|406,272|set 3",
    "21|Outline|Edge|2|~@Edge#Outline" EDGE_RULE ";~@Separate Edge#;~@8H Mode#;~@Fine Key#|504,272|set 4",
    "22|Emboss|Edge|2|~@Edge#Emboss" EDGE_RULE "|602,272|\n  1 Width 2 0..4 ~@Edge@Emboss@Width\n"
    "  2 Position 2 359.99..0 ~@Edge@Emboss@Position\n  3 Density 2 0..100 ~@Edge@Emboss@Density",
    "33|Soft Edge||1|~@Soft Edge#*" EDGE_RULE "|112,360|\n  1 Soft 2 0..100 ~@Soft Edge@Soft",
    "34|Separate\nEdge||1|~@Separate Edge#*;~@Edge#Normal,Drop Border,Shadow,Emboss|210,360|",
    "35|Fine Key||1|~@Fine Key#*;~@Edge#Emboss;~2@Type@Key Type#Wipe Pattern,Key Wipe Pattern|308,360|"
    "\n  1 Top 2 -2..2 ~@Fine Key@Top\n  2 Left 2 -2..2 ~@Fine Key@Left\n  3 Right 2 -2..2 ~@Fine Key@Right"
    "\n  4 Bottom 2 -2..2 ~@Fine Key@Bottom\n  17 H Phase 2 -2..2 ~@Fine Key@H Phase"
    "\n  18 V Phase 2 -2..2 ~@Fine Key@V Phase",
    "36|Utility1\nBus|Edge Fill|2|~@Edge Fill#Utility1 Bus|406,360|",
    "37|Matte|Edge Fill|2|~@Edge Fill#Matte|504,360|" COLOUR("~@Edge Fill@Matte"),
    "38|Matte\nAdjust||6|#+11120001;~@Edge Fill#!Matte|602,360|",
};
// The rows after 49 and 50, again common to both tables; keeping them apart lets the test insert
// the differing rows in between. Their ids still follow the grid: 54 lands at 112 + 98 * 5 = 602
// and 272 + 88 * 2 = 448.
const std::vector<std::string> kEdgeLastRows = {
    "51|Matte 1|@Emboss Fill|7||308,448|" COLOUR("~@Emboss@Matte1"),
    "52|Matte 2|@Emboss Fill|7||406,448|" COLOUR("~@Emboss@Matte2"),
    "53|Zabton||1|~@Zabton#*;~@Edge#Emboss|504,448|\n  1 Size 2 0..100 ~@Zabton@Size"
    "\n  2 Soft 2 0..100 ~@Zabton@Soft\n  3 Density 2 0..100 ~@Zabton@Density",
    "54|Zabton\nAdjust||6|#+11120003;~@Zabton#false|602,448|",
};

// Both tables are put together from the shared rows plus what differs: 49 and 50 in
// bt_me_key_edge, 49 alone in bt_me_key_edge2. Comparing whole vectors also fixes the order and
// number of rows, so an added, lost or moved button fails here.
TEST(MeKeyEdgeTables, EdgePageBothTables)
{
    std::vector<std::string> want = kEdgeFirstRows;
    // The conditions are read together by bt_tly_keydrop, not one by one. Border, Outline and
    // Emboss grey the button by themselves, while Soft Edge counts only with Edge at Normal: with
    // Soft Edge on, Normal greys Key Drop and Drop Border frees it again.
    want.push_back("49|Key Drop||1|~@Key Drop#*;~@Edge#Border,Outline,Emboss;~@Edge#Normal;~@Soft Edge#true;"
                   "~@Fine Key#true|112,448|");
    want.push_back("50|8H Mode||1|~@8H Mode#*|210,448|");
    want.insert(want.end(), kEdgeLastRows.begin(), kEdgeLastRows.end());
    EXPECT_EQ(describe_all(bt_me_key_edge), want);
    want = kEdgeFirstRows;
    want.push_back("49|Key Delay\nMode||6|#+11120004|112,448|");
    want.insert(want.end(), kEdgeLastRows.begin(), kEdgeLastRows.end());
    EXPECT_EQ(describe_all(bt_me_key_edge2), want);
    // The special tally rules of the rows.
    for (int id : {17, 18, 19, 20, 21, 22, 33}) {
        EXPECT_EQ(button(bt_me_key_edge, id)->tally_cb, &bt_tly_edge) << id;
        EXPECT_EQ(button(bt_me_key_edge2, id)->tally_cb, &bt_tly_edge) << id;
    }
    EXPECT_EQ(button(bt_me_key_edge, 49)->tally_cb, &bt_tly_keydrop);
    // Button 49 of the second table is a jump to the Key Delay Mode page, not the Key Drop toggle,
    // so it takes the ordinary tally.
    EXPECT_EQ(button(bt_me_key_edge2, 49)->tally_cb, &bt_tly_normal);
    EXPECT_EQ(button(bt_me_key_edge, 53)->tally_cb, &bt_tly_normal);
}

// The three pages below Edge reach values at different depths. Matte Adjust and Zabton Adjust
// mostly use their own path, "~@", while Key Delay Mode uses "~3@" because its toggles belong to
// the Edge page above it.
TEST(MeKeyEdgeTables, EdgeSubPages)
{
    const std::vector<std::string> matte = {
        "17|Flat Color|Edge Matte|2|~@Edge Matte#Flat Color|112,272|" COLOUR("~@Edge Matte@Flat Color"),
        "18|Mix Color|Edge Matte|2|~@Edge Matte#Mix Color|210,272|\n  1 Size 2 0..100 ~@Edge Matte@Mix Color@Size"
        "\n  2 Soft 2 0..100 ~@Edge Matte@Mix Color@Soft\n  3 Pattern 16 1..24 ~@Edge Matte@Mix Color@Pattern",
        "19|Color\nInvert||1|~@Color Invert#*;~@Edge Matte#!Mix Color|308,272|",
        "20|Color 1||7|;~@Edge Matte#!Mix Color|406,272|" COLOUR("~@Color 1"),
        "21|Color 2||7|;~@Edge Matte#!Mix Color|504,272|" COLOUR("~@Color 2"),
        "22|Mix Pattern\nSelect||6|#+11120002" EDGE_PATTERN_RULE "|602,272|",
        "33|Position||1|~@Position#*" EDGE_PATTERN_RULE "|112,360|\n  1 Position H 2 -200..200 ~@Position@H Position"
        "\n  2 Position V 2 -200..200 ~@Position@V Position",
        "34|Multi||1|~@Multi#*" EDGE_PATTERN_RULE "|210,360|\n  1 H Multi 16 1..63 ~@Multi@H Multi"
        "\n  2 V Multi 16 1..63 ~@Multi@V Multi\n  3 Invert Type 16 1..4 ~@Multi@Invert Type",
        "35|Aspect||1|~@Aspect#*" EDGE_PATTERN_RULE "|308,360|\n  1 Aspect 2 -100..100 ~@Aspect@Aspect",
        "36|Angle|Rotation|3|~@Rotation#Angle" EDGE_PATTERN_RULE "|406,360|\n  1 Angle 2 -100..100 ~@Rotation@Angle@Angle",
        "37|Speed|Rotation|3|~@Rotation#Speed" EDGE_PATTERN_RULE "|504,360|\n  1 Speed 2 -100..100 ~@Rotation@Speed@Speed",
    };
    EXPECT_EQ(describe_all(bt_me_key_edge_matteadj), matte);
    // The same six ids carry EDGE_PATTERN_RULE, and they need the callback because the rule
    // combines several values. Color Invert, Color 1 and Color 2 have one plain condition on Edge
    // Matte and are not in this list.
    for (int id : {22, 33, 34, 35, 36, 37})
        EXPECT_EQ(button(bt_me_key_edge_matteadj, id)->tally_cb, &bt_tly_edgeadj) << id;
    const std::vector<std::string> zabton = {
        "17|Key Wipe|Zabton Pattern|2|~@Zabton Pattern#Key Wipe|112,272|",
        "18|Key Edge\nPattern|Zabton Pattern|2|~@Zabton Pattern#Edge Pattern|210,272|",
        "19|Mask\nPattern|Zabton Pattern|2|~@Zabton Pattern#Mask Pattern|308,272|",
        "20|Zabton\nColor||7||406,272|" COLOUR("~@Zabton Color") "\n  4 Density 2 0..100 ~@Zabton Color@Density",
        "21|Pattern\nSelect||6|LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select#*|504,272|",
        "22|Pattern\nAdjust||6|LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust#*;~@Zabton Pattern#Mask Pattern|602,272|",
    };
    EXPECT_EQ(describe_all(bt_me_key_edge_zabtonadj), zabton);
    // With "~3@" the first three parts of the page's path are kept, so on 0x11120004 "~3@Edge"
    // becomes "M/E-1@Key1@Edge@Edge". Key Drop therefore follows the same reported values as on
    // the Edge page, and shares bt_tly_keydrop.
    const std::vector<std::string> delay = {
        "49|Key Drop|Key Delay Mode|1|~3@Key Drop#*;~3@Edge#Border,Outline,Emboss;~3@Edge#Normal;~3@Soft Edge#true;"
        "~3@Fine Key#true|112,448|",
        "50|Frame\nDelay|Key Delay Mode|1|~3@Frame Delay#*|210,448|",
        "51|8H Mode||1|~3@8H Mode#*|308,448|",
    };
    EXPECT_EQ(describe_all(bt_me_key_edge_keydelaymode), delay);
    EXPECT_EQ(button(bt_me_key_edge_keydelaymode, 49)->tally_cb, &bt_tly_keydrop);
}

TEST(MeKeyEdgeTables, MaskAndVideoProcessPages)
{
// One condition shared by the pattern controls: they grey while the mask source is Box. The name
// is undefined again right after the table so that it does not reach the rest of the file.
#define BOX ";~@Mask Source#Box"
    // Knob ids need not be consecutive: Box fills 1 to 5, while Pattern has 1, 2 and 5. The number
    // in front of each knob row is thus its id, not its place in the list.
    const std::vector<std::string> main_mask = {
        "17|Key Mask|Mask Type|3|~@Mask Type#Key Mask|112,272|",
        "18|Bkgd Mask|Mask Type|3|~@Mask Type#Bkgd Mask|210,272|",
        "19|Box|Mask Source|2|~@Mask Source#Box|308,272|\n  1 Top 2 -100..100 ~@Mask Source@Box@Top"
        "\n  2 Left 2 -100..100 ~@Mask Source@Box@Left\n  3 Right 2 -100..100 ~@Mask Source@Box@Right"
        "\n  4 Bottom 2 -100..100 ~@Mask Source@Box@Bottom\n  5 Soft 2 0..100 ~@Mask Source@Box@Soft",
        "20|Pattern|Mask Source|2|~@Mask Source#Pattern|406,272|\n  1 Size 2 0..100 ~@Mask Source@Pattern@Size"
        "\n  2 Soft 2 0..100 ~@Mask Source@Pattern@Soft\n  5 Pattern 16 1..24 ~@Mask Source@Pattern@Pattern",
        "21|Mask\nInvert||1|~@Mask Invert#*|504,272|",
        "22|Mask Ptn\nSelect||6|#+11130001" BOX "|602,272|",
        "33|Position||1|~@Position#*" BOX "|112,360|\n  1 Position H 2 -200..200 ~@Position@H Position"
        "\n  2 Position V 2 -200..200 ~@Position@V Position",
        "34|Multi||1|~@Multi#*" BOX "|210,360|\n  1 H Multi 16 1..63 ~@Multi@H Multi"
        "\n  2 V Multi 16 1..63 ~@Multi@V Multi\n  3 Invert Type 16 1..4 ~@Multi@Invert Type",
        "35|Aspect||1|~@Aspect#*" BOX "|308,360|\n  1 Aspect 2 -100..100 ~@Aspect@Aspect",
        "36|Angle|Rotation|3|~@Rotation#Angle" BOX "|406,360|\n  1 Angle 2 -100..100 ~@Rotation@Angle@Angle",
        "37|Speed|Rotation|3|~@Rotation#Speed" BOX "|504,360|\n  1 Speed 2 -100..100 ~@Rotation@Speed@Speed",
    };
#undef BOX
    EXPECT_EQ(describe_all(bt_me_key_mainmask), main_mask);
    // The "null" in the Mask Type condition is a word the switcher side reports as a value, not an
    // absent string; MaskPages sends it literally. The two Mask Type buttons lack the condition,
    // so the operator can still choose a type and free the others.
    const std::vector<std::string> sub_mask = {
        "17|Key Mask|Mask Type|3|~@Mask Type#Key Mask|112,272|",
        "18|Bkgd Mask|Mask Type|3|~@Mask Type#Bkgd Mask|210,272|",
        "19|Wipe|Mask Source|2|~@Mask Source#Wipe;~@Mask Type#null|308,272|"
        "\n  1 Size 2 0..100 ~@Mask Source@Wipe@Size\n  2 Soft 2 0..100 ~@Mask Source@Wipe@Soft",
        "20|Utility1\nBus|Mask Source|2|~@Mask Source#Utility1 Bus;~@Mask Type#null|406,272|"
        "\n  1 Clip 2 109.59..-7.31 ~@Mask Source@Utility1 Bus@Clip\n  2 Gain 2 -100..100 ~@Mask Source@Utility1 Bus@Gain",
        "21|Mask\nInvert||1|~@Mask Invert#*;~@Mask Type#null|504,272|",
        "22|Pattern\nSelect||6|#11510000;~@Mask Source#Utility1 Bus|602,272|",
    };
    EXPECT_EQ(describe_all(bt_me_key_submask), sub_mask);
    // Pattern Select's target depends on the bank, so the row names one fixed page and the
    // callback picks the page to open, as the jumps in MaskPages show.
    EXPECT_EQ(button(bt_me_key_submask, 22)->select_cb, &bt_sel_submask_ptnsel);
    const std::vector<std::string> video = {
        "17|Video\nProcess||1|~@Video Process#*|112,272|\n  1 Video Gain 2 -200..200 ~@Video Process@Video Gain"
        "\n  2 Y Gain 2 -200..200 ~@Video Process@Y Gain\n  3 C Gain 2 -200..200 ~@Video Process@C Gain"
        "\n  4 Hue Delay 2 -180..180 ~@Video Process@Hue Delay\n  5 Black Level 2 -7.31..109.59 ~@Video Process@Black Level",
        "18|Unity||4|~@Unity#*|210,272|",
    };
    EXPECT_EQ(describe_all(bt_me_key_videoproc), video);
}

// The pattern selectors' knob sets are found by name.
TEST(MeKeyEdgeTables, PatternSelectorKnobSetsByName)
{
    // The depth in "~3@" and "~4@" is one less than the number of path parts of the selector's
    // page: Mask Ptn Select has four parts and Mix Ptn Select five. Dropping the last part leads
    // back to the page that owns the Size and Soft values.
    struct Row {
        const PatternSelectDef *ps;
        const char *caption, *size, *soft;
    } rows_[] = {
        {&ps_me_key_mainmask_maskptnsel, "Pattern", "~3@Mask Source@Pattern@Size", "~3@Mask Source@Pattern@Soft"},
        {&ps_me_key_edge_matteadj_mixptnsel, "Mix Color", "~4@Edge Matte@Mix Color@Size",
         "~4@Edge Matte@Mix Color@Soft"},
    };
    for (const Row &r : rows_) {
        EXPECT_STREQ(r.ps->caption, r.caption);
        const KnobDef *k = NB_TableByName(r.ps->knobs_name);
        // A failed lookup must stop the test, because the lines below read through k.
        ASSERT_NE(k, nullptr) << r.ps->knobs_name;
        EXPECT_STREQ(k[0].caption, "Size");
        EXPECT_STREQ(k[0].command, r.size);
        EXPECT_EQ(k[0].first, 0);
        EXPECT_EQ(k[0].second, 100);
        EXPECT_STREQ(k[1].caption, "Soft");
        EXPECT_STREQ(k[1].command, r.soft);
        EXPECT_EQ(k[2].id, -1);
    }
}

// ---- the pages

class MeKeyEdge : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; then the page's flags are cleared, since they outlive
        // a visit to the page, and the current model is kept for TearDown. Model 1 is the default
        // here, which gives the Edge table with Key Drop and 8H Mode; tests for other models
        // change it before opening a page.
        pages_kit::PageTest::SetUp();
        me_key_edge_reset();
        saved_type_ = SYS_RefSwrType;
        SYS_RefSwrType = 1;
        for (int b = 0; b < 4; b++)
            for (int i = 0; i < 8; i++)
                saved_pages_[b][i] = kColumns[b][i].page;
    }
    void TearDown() override
    {
        // The base fixture is taken down while the test's model is still set, and the model and
        // flags are put back afterwards. Doing the reset last keeps anything set during that
        // teardown out of the next test.
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        me_key_edge_reset();
        // The banks' side columns remember the page last shown under an
        // entry: the next test finds them as they were.
        for (int b = 0; b < 4; b++)
            for (int i = 0; i < 8; i++)
                kColumns[b][i].page = saved_pages_[b][i];
    }
    // The four side columns in bank order: M/E-1, M/E-2, M/E-3 and PGM/PST. SetUp and TearDown
    // walk the first eight entries of each, so saved_pages_ must keep the same two dimensions.
    static constexpr ColumnDef *kColumns[4] = {vf_me1, vf_me2, vf_me3, vf_pp};
    uint32_t saved_pages_[4][8] = {};
    int saved_type_ = 0;
};

// Every key's pages are in the page table with their paths and objects.
TEST_F(MeKeyEdge, PageRowsOfEveryKey)
{
    // A page number splits into bank, key, tab and sub-page. 0x12220001 is bank 0x12 (M/E-2), key
    // 2, tab 2 (Edge) and sub-page 1 (Matte Adjust). The rows take samples across banks and keys
    // so that each of the nine page kinds occurs once.
    struct Row {
        uint32_t page;
        std::vector<std::string> path;
        const void *objects; // the button table or the pattern selector
        int tab;
    } rows_[] = {
        {0x11120000, {"M/E-1", "Key1", "Edge"}, bt_me_key_edge, 2},
        {0x12220001, {"M/E-2", "Key2", "Edge", "Matte Adjust"}, bt_me_key_edge_matteadj, 2},
        {0x13320002, {"M/E-3", "Key3", "Edge", "Matte Adjust", "Mix Ptn Select"}, &ps_me_key_edge_matteadj_mixptnsel, 2},
        {0x14420003, {"PGM/PST", "DSK4", "Edge", "Zabton Adjust"}, bt_me_key_edge_zabtonadj, 2},
        {0x14120004, {"PGM/PST", "DSK1", "Edge", "Key Delay Mode"}, bt_me_key_edge_keydelaymode, 2},
        {0x11430000, {"M/E-1", "Key4", "Main Mask"}, bt_me_key_mainmask, 3},
        {0x12130001, {"M/E-2", "Key1", "Main Mask", "Mask Ptn Select"}, &ps_me_key_mainmask_maskptnsel, 3},
        {0x13240000, {"M/E-3", "Key2", "Sub Mask"}, bt_me_key_submask, 4},
        {0x14370000, {"PGM/PST", "DSK3", "Video Process"}, bt_me_key_videoproc, 7},
    };
    int count = 0;
    for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++) {
        // For 0x14420003 this gives tab 2, key 4 and bank 0x14. The low sixteen bits are ignored,
        // so sub-pages are counted along with their main page.
        uint32_t tab = (t->id >> 16) & 0xF, key = (t->id >> 20) & 0xF, bank = t->id >> 24;
        if (bank >= 0x11 && bank <= 0x14 && key >= 1 && key <= 4 && (tab == 2 || tab == 3 || tab == 4 || tab == 7))
            count++;
    }
    // Four banks with four keys each make 16 keys. Each has five Edge pages, two Main Mask pages,
    // one Sub Mask and one Video Process page, nine in all, so the table must hold 144 such rows.
    EXPECT_EQ(count, 16 * 9);
    for (const Row &r : rows_) {
        const PageTable *p = nullptr;
        for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
            if (t->id == r.page)
                p = t;
        ASSERT_NE(p, nullptr) << std::hex << r.page;
        std::vector<std::string> path;
        // Unused places in the path array are null and are skipped, which lets paths of three to
        // five parts be compared as plain vectors.
        for (const char *c : p->path)
            if (c)
                path.push_back(c);
        EXPECT_EQ(path, r.path) << std::hex << r.page;
        // Non-zero low bits mark a sub-page, which must use base_sub as its background object; a
        // main page uses base_main. The wanted button table or selector may sit in any slot, so
        // found gathers the result over the whole loop.
        bool found = false, sub = (r.page & 0xFFFF) != 0;
        for (const PageSlot &s : p->slots) {
            found = found || s.def == r.objects;
            if (s.kind == OBJ_HF) {
                EXPECT_EQ(s.arg, r.tab) << std::hex << r.page;
            }
            if (s.kind == OBJ_BA) {
                EXPECT_EQ(s.def, sub ? &base_sub : &base_main) << std::hex << r.page;
            }
        }
        EXPECT_TRUE(found) << std::hex << r.page;
    }
}

// The Edge page takes the table of its model: Key Delay Mode on the models
// with key delay modes, Key Drop and 8H Mode on the others; the smaller
// model hides Utility1 Bus and names Matte "Edge Matte".
TEST_F(MeKeyEdge, EdgeTableByModel)
{
    struct Row {
        int model;
        const char *b49;
        bool has50, small;
    } rows_[] = {{1, "Key Drop", true, false},          {2, "Key Drop", true, false},
                 {64, "Key Delay\nMode", false, false}, {128, "Key Delay\nMode", false, false},
                 {256, "Key Delay\nMode", false, true}, {512, "Key Delay\nMode", false, false},
                 {1024, "Key Delay\nMode", false, false}};
    for (const Row &r : rows_) {
        // The model has to be set before the page is opened, because opening is what picks the
        // table and applies the model's changes to it.
        SYS_RefSwrType = r.model;
        open(0x12120000);
        ASSERT_NE(BT_Find(49), nullptr) << r.model;
        EXPECT_STREQ(BT_Find(49)->caption, r.b49) << r.model;
        EXPECT_EQ(BT_Find(50) != nullptr, r.has50) << r.model;
        // BT_GetVisible tells three states apart in these tests: 0 is shown, 1 is greyed and 2 is
        // hidden. The smaller model, 256, hides Utility1 Bus altogether instead of greying it.
        EXPECT_EQ(BT_GetVisible(36), r.small ? 2 : 0) << r.model;
        EXPECT_STREQ(BT_Find(37)->caption, r.small ? "Edge Matte" : "Matte") << r.model;
        EXPECT_STREQ(BT_Find(37)->group, r.small ? "" : "Edge Fill") << r.model;
        MeKeyEdgeView v = me_key_edge_view();
        EXPECT_STREQ(v.edge_cmd, "M/E-2@Key1@Edge@Edge");
        EXPECT_STREQ(v.fine_key_cmd, "M/E-2@Key1@Edge@Fine Key");
    }
    // The swapped table subscribes its own rows.
    SYS_RefSwrType = 64;
    // Reading the sent lines also empties the list, so what follows holds just the lines caused by
    // opening the page.
    sent();
    open(0x11120000);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add M/E-1@Key1@Edge@Edge")) << lines.size();
    touch(49);
    EXPECT_EQ(GL_CreatePage, 0x11120004u);
}

// On the smaller model Zabton stays greyed while Fine Key is on or Edge is
// Emboss, and is un-greyed only once neither holds; other models leave it
// to its own row.
TEST_F(MeKeyEdge, ZabtonGreyOutOnTheSmallerModel)
{
    struct Step {
        const char *line;
        int greyed, fine, emboss;
    };
    // The steps build on one another. After Fine Key and Emboss are both on, Edge#Normal clears
    // one flag but the button stays grey until Fine Key#false clears the other; then the same is
    // tried with Emboss as the last one standing. The final two lines must change nothing: one
    // belongs to Key1 while Key2's page is open, the other carries no valid value.
    const std::vector<Step> steps = {
        {"M/E-1@Key2@Edge@Fine Key#true", 1, 1, 0},  {"M/E-1@Key2@Edge@Edge#Emboss", 1, 1, 1},
        {"M/E-1@Key2@Edge@Edge#Normal", 1, 1, 0},    {"M/E-1@Key2@Edge@Fine Key#false", 0, 0, 0},
        {"M/E-1@Key2@Edge@Edge#Emboss", 1, 0, 1},    {"M/E-1@Key2@Edge@Fine Key#false", 1, 0, 1},
        {"M/E-1@Key2@Edge@Edge#Border", 0, 0, 0},    {"M/E-1@Key1@Edge@Fine Key#true", 0, 0, 0},
        {"M/E-1@Key2@Edge@Fine Key#garbage", 0, 0, 0},
    };
    SYS_RefSwrType = 256;
    open(0x11220000);
    for (const Step &s : steps) {
        notify(s.line);
        EXPECT_EQ(BT_GetVisible(53), s.greyed) << s.line;
        MeKeyEdgeView v = me_key_edge_view();
        EXPECT_EQ(v.fine_key_active, s.fine) << s.line;
        EXPECT_EQ(v.emboss_active, s.emboss) << s.line;
    }
    // The flags live on across visits.
    notify("M/E-1@Key2@Edge@Fine Key#true");
    // No value is sent after this second opening, so the 1 can only come from the earlier visit.
    open(0x11220000);
    EXPECT_EQ(me_key_edge_view().fine_key_active, 1);
    SYS_RefSwrType = 1;
    // Without the reset the flag left by the smaller model would still read 1, and the check that
    // model 1 does not track Fine Key would fail.
    me_key_edge_reset();
    open(0x11220000);
    notify("M/E-1@Key2@Edge@Fine Key#true");
    EXPECT_EQ(BT_GetVisible(53), 0);
    EXPECT_EQ(me_key_edge_view().fine_key_active, 0);
    notify("M/E-1@Key2@Edge@Edge#Emboss");
    EXPECT_EQ(BT_GetVisible(53), 1); // its own row
}

// The edge rule greys the edge buttons while a Chroma key's Shadow is on;
// the key-drop rule greys Key Drop.
TEST_F(MeKeyEdge, EdgeAndKeyDropRules)
{
    open(0x11120000);
    struct Step {
        const char *line;
        int edge, key_drop;
    };
    // Each line changes one value and the others are remembered. Shadow greys the edge buttons
    // while the type is Chroma; Linear frees them, and returning to Chroma greys them again
    // without a new Shadow line. The later steps do the same for Key Drop: Soft Edge stays on from
    // its step, yet Drop Border frees the button until Fine Key comes on.
    const std::vector<Step> steps = {
        {"M/E-1@Key1@Type@Key Type#Chroma", 0, 0},
        {"M/E-1@Key1@Type@Chroma Adjust@Shadow#true", 1, 0},
        {"M/E-1@Key1@Type@Key Type#Linear", 0, 0},
        {"M/E-1@Key1@Type@Key Type#Chroma", 1, 0},
        {"M/E-1@Key1@Type@Chroma Adjust@Shadow#false", 0, 0},
        {"M/E-1@Key1@Edge@Edge#Border", 0, 1},
        {"M/E-1@Key1@Edge@Edge#Normal", 0, 0},
        {"M/E-1@Key1@Edge@Soft Edge#true", 0, 1},
        {"M/E-1@Key1@Edge@Edge#Drop Border", 0, 0},
        {"M/E-1@Key1@Edge@Fine Key#true", 0, 1},
        {"M/E-1@Key1@Edge@Fine Key#false", 0, 0},
        {"M/E-1@Key1@Edge@Edge#Emboss", 0, 1},
    };
    for (const Step &s : steps) {
        notify(s.line);
        for (int id : {17, 18, 19, 20, 21, 22, 33})
            EXPECT_EQ(BT_GetVisible(id), s.edge) << s.line << " button " << id;
        EXPECT_EQ(BT_GetVisible(49), s.key_drop) << s.line;
    }
    // Separate Edge by edge type, Fine Key by edge and key type.
    notify("M/E-1@Key1@Edge@Edge#Outline");
    EXPECT_EQ(BT_GetVisible(34), 0);
    notify("M/E-1@Key1@Edge@Edge#Shadow");
    EXPECT_EQ(BT_GetVisible(34), 1);
    // Fine Key is still usable here because the last key type reported was Chroma and the edge is
    // no longer Emboss. The key type sent next greys it with the edge unchanged, which shows that
    // either condition is enough.
    EXPECT_EQ(BT_GetVisible(35), 0);
    notify("M/E-1@Key1@Type@Key Type#Key Wipe Pattern");
    EXPECT_EQ(BT_GetVisible(35), 1);
    // Matte Adjust follows the edge fill, Zabton Adjust the zabton.
    notify("M/E-1@Key1@Edge@Edge Fill#Utility1 Bus");
    EXPECT_EQ(BT_GetVisible(38), 1);
    notify("M/E-1@Key1@Edge@Edge Fill#Matte");
    EXPECT_EQ(BT_GetVisible(38), 0);
    notify("M/E-1@Key1@Edge@Zabton#false");
    EXPECT_EQ(BT_GetVisible(54), 1);
    notify("M/E-1@Key1@Edge@Zabton#true");
    EXPECT_EQ(BT_GetVisible(54), 0);
    // Key Delay Mode's Key Drop reads the same rule on the Edge page's paths
    // (the page of the models with key delay modes).
    SYS_RefSwrType = 64;
    open(0x11120004);
    notify("M/E-1@Key1@Edge@Edge#Normal");
    EXPECT_EQ(BT_GetVisible(49), 0);
    notify("M/E-1@Key1@Edge@Soft Edge#true");
    EXPECT_EQ(BT_GetVisible(49), 1);
}

// The numbered knob sets of the edge types follow key type, Separate Edge,
// 8H Mode and Fine Key (or Key Drop) as the rows subscribe them.
TEST_F(MeKeyEdge, EdgeTypeKnobSetsFollowTheSubscribedRows)
{
    // The table name shows the choice: a final "h" goes with 8H Mode on. For Border, Separate Edge
    // moves the set from border1 to border2, and the Wipe Pattern key type selects border3. Drop
    // Border moves to its second set with Fine Key on, and Shadow does so with Key Drop on.
    struct Row {
        int button;
        std::vector<std::string> lines;
        const char *table;
    } rows_[] = {
        {18, {"Type@Key Type#Luminance", "Edge@Separate Edge#false", "Edge@8H Mode#false", "Edge@Fine Key#false"},
         "nb_me_key_edge_edge_border1"},
        {18, {"Type@Key Type#Luminance", "Edge@Separate Edge#true", "Edge@8H Mode#true", "Edge@Fine Key#false"},
         "nb_me_key_edge_edge_border2h"},
        {18, {"Type@Key Type#Wipe Pattern"}, "nb_me_key_edge_edge_border3"},
        {21, {"Type@Key Type#Linear", "Edge@Separate Edge#false", "Edge@8H Mode#true", "Edge@Fine Key#false"},
         "nb_me_key_edge_edge_outline1h"},
        {19, {"Edge@8H Mode#true", "Edge@Fine Key#false", "Edge@Key Drop#false"}, "nb_me_key_edge_edge_dropborder1h"},
        {19, {"Edge@8H Mode#false", "Edge@Fine Key#true", "Edge@Key Drop#false"}, "nb_me_key_edge_edge_dropborder2"},
        {20, {"Edge@8H Mode#true", "Edge@Fine Key#false", "Edge@Key Drop#true"}, "nb_me_key_edge_edge_shadow2h"},
    };
    for (const Row &r : rows_) {
        open(0x13120000);
        // The rows leave out bank and key, so the prefix must match the page opened just above,
        // 0x13120000, which is M/E-3 Key1.
        for (const std::string &l : r.lines)
            notify("M/E-3@Key1@" + l);
        SpecialKnobChoice c = special_knob_choice(BT_Find(r.button));
        EXPECT_EQ(c.wrong, 0) << r.table;
        ASSERT_NE(c.table, nullptr) << r.table;
        EXPECT_STREQ(c.table, r.table);
    }
}

// The edge-pattern rule greys the pattern controls of Edge Matte Adjust
// unless the edge matte, the fill matte or the zabton uses the edge pattern.
TEST_F(MeKeyEdge, EdgePatternRule)
{
    // Row three is usable through the fill matte: it is Mix Color and its pattern is Edge Pattern.
    // Row four changes that pattern to Key Wipe and greys again. The last two rows do likewise for
    // the zabton, where being on is not enough unless its pattern is Edge Pattern.
    struct Row {
        std::vector<std::string> lines;
        int greyed;
    } rows_[] = {
        {{"Edge@Matte Adjust@Edge Matte#Flat Color", "Type@Matte Adjust@Fill Matte#Flat Color", "Edge@Zabton#false"}, 1},
        {{"Edge@Matte Adjust@Edge Matte#Mix Color", "Type@Matte Adjust@Fill Matte#Flat Color", "Edge@Zabton#false"}, 0},
        {{"Edge@Matte Adjust@Edge Matte#Flat Color", "Type@Matte Adjust@Fill Matte#Mix Color",
          "Type@Matte Adjust@Mix Pattern#Edge Pattern", "Edge@Zabton#false"},
         0},
        {{"Edge@Matte Adjust@Edge Matte#Flat Color", "Type@Matte Adjust@Fill Matte#Mix Color",
          "Type@Matte Adjust@Mix Pattern#Key Wipe", "Edge@Zabton#false"},
         1},
        {{"Edge@Matte Adjust@Edge Matte#Flat Color", "Type@Matte Adjust@Fill Matte#Flat Color", "Edge@Zabton#true",
          "Edge@Zabton Adjust@Zabton Pattern#Edge Pattern"},
         0},
        {{"Edge@Matte Adjust@Edge Matte#Flat Color", "Type@Matte Adjust@Fill Matte#Flat Color", "Edge@Zabton#true",
          "Edge@Zabton Adjust@Zabton Pattern#Mask Pattern"},
         1},
    };
    for (const Row &r : rows_) {
        open(0x14220001);
        // All lines of a row are sent before anything is checked, since the rule depends on the
        // combination and the states in between are of no interest.
        for (const std::string &l : r.lines)
            notify("PGM/PST@DSK2@" + l);
        for (int id : {22, 33, 34, 35, 36, 37})
            EXPECT_EQ(BT_GetVisible(id), r.greyed) << r.lines[0] << " " << r.lines[1] << " button " << id;
    }
}

// On the smaller model Key3, Key4, DSK3 and DSK4 keep only the pattern
// controls of Edge Matte Adjust; Key1 and Key2 keep the whole page.
TEST_F(MeKeyEdge, MatteAdjustByKeyOnTheSmallerModel)
{
    struct Row {
        int model;
        uint32_t page;
        bool cut;
    } rows_[] = {{256, 0x11320001, true},  {256, 0x14420001, true},  {256, 0x11120001, false},
                 {256, 0x14220001, false}, {1, 0x11320001, false},   {1024, 0x13420001, false}};
    for (const Row &r : rows_) {
        SYS_RefSwrType = r.model;
        // The row as the page table holds it, whether or not the model's
        // menu offers the key.
        PageTable copy{};
        for (const PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
            if (t->id == r.page)
                copy = *t;
        // The copy starts zeroed, so a page number that is not in the table leaves id 0 and ends
        // the test before an empty row is opened.
        ASSERT_EQ(copy.id, r.page);
        open_row(copy);
        pc_me_key_edge_matteadj_create(1);
        // Ids 17 to 21 are the two matte choices, Color Invert and the two colours; where the page
        // is cut they are hidden, not greyed. Button 22 stays and takes the shorter caption.
        for (int id = 17; id <= 21; id++)
            EXPECT_EQ(BT_GetVisible(id), r.cut ? 2 : 0) << std::hex << r.page << " " << id;
        EXPECT_STREQ(BT_Find(22)->caption, r.cut ? "Pattern\nSelect" : "Mix Pattern\nSelect") << std::hex << r.page;
    }
}

// Zabton Adjust jumps to the page of the zabton pattern, with the tree's
// offset; an unknown pattern keeps the last one.
TEST_F(MeKeyEdge, ZabtonAdjustJumps)
{
    // Key Wipe leads to tab 6 of the same key, Edge Pattern to the Edge tab's own sub-pages 2 and
    // 1, and Mask Pattern to the Main Mask page for both buttons. Row order matters: "Checker" is
    // unknown, so it expects index 2 left by the row before, applied to M/E-3 Key2 as 0x13230000.
    struct Row {
        uint32_t page;
        const char *pattern;
        int index;
        uint32_t select, adjust;
    } rows_[] = {
        {0x11120003, "Key Wipe", 0, 0x11160002, 0x11160001},
        {0x12320003, "Edge Pattern", 1, 0x12320002, 0x12320001},
        {0x14420003, "Mask Pattern", 2, 0x14430000, 0x14430000},
        {0x13220003, "Checker", 2, 0x13230000, 0x13230000},
    };
    for (const Row &r : rows_) {
        open(r.page);
        const char *const *tree = GL_NowTree;
        std::string path = std::string(tree[0]) + "@" + tree[1] + "@Edge@Zabton Adjust@Zabton Pattern";
        EXPECT_EQ(me_key_edge_view().zabton_ptn_cmd, path);
        notify(path + "#" + r.pattern);
        EXPECT_EQ(me_key_edge_view().zabton_ptn, r.index) << r.pattern;
        // The request is cleared before each press, so a page number left by an earlier jump
        // cannot pass for the result. This counts most for Mask Pattern, where both buttons ask
        // for the same page.
        GL_CreatePage = 0;
        press("LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select");
        EXPECT_EQ(GL_CreatePage, r.select) << r.pattern;
        GL_CreatePage = 0;
        press("LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust");
        EXPECT_EQ(GL_CreatePage, r.adjust) << r.pattern;
    }
    EXPECT_NE(log().find("unknown zabton pattern [Checker]"), std::string::npos);
    // Mask Pattern greys Pattern Adjust.
    notify("M/E-3@Key2@Edge@Zabton Adjust@Zabton Pattern#Mask Pattern");
    // The page open here is still the one of the loop's last row, M/E-3 Key2, which is why the
    // lines carry that path.
    EXPECT_EQ(BT_GetVisible(22), 1);
    notify("M/E-3@Key2@Edge@Zabton Adjust@Zabton Pattern#Key Wipe");
    EXPECT_EQ(BT_GetVisible(22), 0);
    GL_CreatePage = 0;
}

// Main Mask: every pattern control greys as soon as the source is Box.
// Sub Mask: a null mask type greys source and invert; Pattern Select greys
// for the Utility1 bus and opens the bank's wipe page.
TEST_F(MeKeyEdge, MaskPages)
{
    open(0x11130000);
    notify("M/E-1@Key1@Main Mask@Mask Source#Pattern");
    for (int id : {22, 33, 34, 35, 36, 37})
        EXPECT_EQ(BT_GetVisible(id), 0) << id;
    notify("M/E-1@Key1@Main Mask@Mask Source#Box");
    for (int id : {22, 33, 34, 35, 36, 37})
        EXPECT_EQ(BT_GetVisible(id), 1) << id;
    // The mask type buttons, the two sources and Mask Invert carry no Box condition. The sources
    // in particular must stay usable, or the operator could not leave Box again.
    for (int id : {17, 18, 19, 20, 21})
        EXPECT_EQ(BT_GetVisible(id), 0) << id;

    open(0x12340000);
    notify("M/E-2@Key3@Sub Mask@Mask Type#null");
    for (int id : {19, 20, 21})
        EXPECT_EQ(BT_GetVisible(id), 1) << id;
    notify("M/E-2@Key3@Sub Mask@Mask Type#Key Mask");
    for (int id : {19, 20, 21})
        EXPECT_EQ(BT_GetVisible(id), 0) << id;
    notify("M/E-2@Key3@Sub Mask@Mask Source#Utility1 Bus");
    EXPECT_EQ(BT_GetVisible(22), 1);
    notify("M/E-2@Key3@Sub Mask@Mask Source#Wipe");
    EXPECT_EQ(BT_GetVisible(22), 0);

    // The jump keeps the bank byte and drops the key: 0x12340000, M/E-2 Key3, leads to 0x12510000,
    // and all keys of a bank share that page.
    struct Jump {
        uint32_t page, wipe;
    } jumps[] = {{0x11140000, 0x11510000}, {0x12340000, 0x12510000}, {0x13440000, 0x13510000}, {0x14240000, 0x14510000}};
    for (const Jump &j : jumps) {
        open(j.page);
        GL_CreatePage = 0;
        touch(22);
        EXPECT_EQ(GL_CreatePage, j.wipe) << std::hex << j.page;
    }
    GL_CreatePage = 0;
}

// A touch sends the row's line on the page's own paths.
TEST_F(MeKeyEdge, TouchesSendThePagesPaths)
{
    SYS_RefSwrType = 64; // the models with the Key Delay Mode page
    // The two kinds of button send different things: a choice such as Drop Border puts its own
    // fixed value, while a toggle, whose row ends in "#*", puts a state, here true. Frame Delay
    // also shows the "~3@" path: it is touched on the Key Delay Mode page but put under Edge.
    struct Row {
        uint32_t page;
        int button;
        const char *line;
    } rows_[] = {
        {0x12220000, 19, "put M/E-2@Key2@Edge@Edge#Drop Border"},
        {0x12220000, 36, "put M/E-2@Key2@Edge@Edge Fill#Utility1 Bus"},
        {0x14320001, 18, "put PGM/PST@DSK3@Edge@Matte Adjust@Edge Matte#Mix Color"},
        {0x11120003, 19, "put M/E-1@Key1@Edge@Zabton Adjust@Zabton Pattern#Mask Pattern"},
        {0x13420004, 50, "put M/E-3@Key4@Edge@Frame Delay#true"},
        {0x11130000, 20, "put M/E-1@Key1@Main Mask@Mask Source#Pattern"},
        {0x11240000, 17, "put M/E-1@Key2@Sub Mask@Mask Type#Key Mask"},
        {0x14170000, 18, "put PGM/PST@DSK1@Video Process@Unity#true"},
    };
    for (const Row &r : rows_) {
        open(r.page);
        // The lines sent on opening are discarded, so the expected put must come from the touch.
        sent();
        touch(r.button);
        Lines lines = sent();
        EXPECT_TRUE(has(lines, r.line)) << r.line << " among " << lines.size();
    }
}

} // namespace
