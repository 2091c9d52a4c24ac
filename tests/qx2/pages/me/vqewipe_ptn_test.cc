// The pattern tabs of the VQE Wipe menu: their page rows on both layers
// and the smaller model's variants, the modifier knob sets the pattern
// selector shows, and the 2ch and 3ch pages' modifier items: subscribed
// per pattern, shown on the knob of their layer, and put, stepped and
// recalled from the knob actions.
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Runs the pattern pages in-process: a test opens a page, feeds it daemon lines with notify() and
// compares what sent() hands back, which also empties the list. The table tests come first and
// need no open page; they pin the ids the page tests rely on. A pattern reply decides which items
// are subscribed, and from then on a knob message becomes an item line according to the layer on
// show. Knob ids 1-5 belong to the first layer and 17-21 to the second. The current pattern lives
// outside the fixture, so it is reset around each test.
int NB_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// Pattern and item number are appended to this prefix: item 2 of pattern 3601 is M + "3601@2".
const std::string M = "M/E-1@VQE Wipe@PatternModifier@1@";
constexpr const char *kPattern = "M/E-1@VQE Wipe@Pattern Select@Pattern#";

// The lines about modifier items.
Lines modifier_lines(const Lines &lines)
{
    Lines out;
    for (const std::string &l : lines)
        if (l.find("PatternModifier") != std::string::npos)
            out.push_back(l);
    return out;
}

// Renders a knob table as text, one line per knob, so a whole set is compared at once. The walk
// ends at the first negative id. A name with no table (null) gives an empty list, so the
// comparison fails instead of crashing.
Lines knob_rows(const KnobDef *t)
{
    Lines out;
    for (; t && t->id >= 0; t++) {
        char line[160];
        std::snprintf(line, sizeof line, "%d|%s|%d|%.2f|%.2f|%s", t->id, t->caption, t->format, t->first, t->second,
                      t->command ? t->command : "");
        out.push_back(line);
    }
    return out;
}

TEST(MeVqewipePatternTables, ModifierKnobSets)
{
    // Delay keeps id 5 and Knob4 even as the only knob of its set, the same place it has in the
    // rotation set below.
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_2ch_delay")),
              (Lines{"5|Delay|2|-100.00|100.00|LOCAL@Panel@Common@Knob4"}));
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_2ch_rotation")),
              (Lines{"1|Rot X|2|-100.00|100.00|LOCAL@Panel@Common@Knob0",
                     "2|Rot Y|2|-100.00|100.00|LOCAL@Panel@Common@Knob1",
                     "3|Rot Z|2|-100.00|100.00|LOCAL@Panel@Common@Knob2",
                     "5|Delay|2|-100.00|100.00|LOCAL@Panel@Common@Knob4"}));
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_2ch_brick")),
              (Lines{"1|Side V\nSize X|2|0.01|8.00|LOCAL@Panel@Common@Knob0",
                     "2|Side V\nSize Y|2|0.01|8.00|LOCAL@Panel@Common@Knob1",
                     "3|Height|2|0.01|100.00|LOCAL@Panel@Common@Knob2",
                     "4|Center X|2|-100.00|100.00|LOCAL@Panel@Common@Knob3",
                     "5|Center Y|2|-100.00|100.00|LOCAL@Panel@Common@Knob4"}));
    // The second layer's ids 17-21 carry the same Knob0-Knob4 commands as ids 1-5. The panel knob
    // alone therefore does not identify an item; the layer must be known too. Height appears
    // twice, as id 3 and id 19.
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_3ch_brick")),
              (Lines{"1|Side V\nSize X|2|0.01|8.00|LOCAL@Panel@Common@Knob0",
                     "2|Side V\nSize Y|2|0.01|8.00|LOCAL@Panel@Common@Knob1",
                     "3|Height|2|0.01|100.00|LOCAL@Panel@Common@Knob2",
                     "4|Side V\nCenter X|2|-100.00|100.00|LOCAL@Panel@Common@Knob3",
                     "5|Side V\nCenter Y|2|-100.00|100.00|LOCAL@Panel@Common@Knob4",
                     "17|Side H\nSize X|2|0.01|8.00|LOCAL@Panel@Common@Knob0",
                     "18|Side H\nSize Y|2|0.01|8.00|LOCAL@Panel@Common@Knob1",
                     "19|Height|2|0.01|100.00|LOCAL@Panel@Common@Knob2",
                     "20|Side H\nCenter X|2|-100.00|100.00|LOCAL@Panel@Common@Knob3",
                     "21|Side H\nCenter Y|2|-100.00|100.00|LOCAL@Panel@Common@Knob4"}));
}

TEST(MeVqewipePatternTables, ItemsPerPattern)
{
    struct Row {
        int pattern;
        // The lists may have gaps: 2861 leaves out item 3 and 3601 leaves out item 7, so an item
        // number cannot be derived from its position in the list.
        std::vector<int> items;
    } rows[] = {{2851, {4}},          {2854, {4}},          {2801, {0, 1, 2, 3, 4}}, {2814, {0, 1, 2, 3, 4}},
                {2805, {}},           {2861, {0, 1, 2, 4}}, {2864, {0, 1, 2, 4}},    {3601, {0, 1, 2, 3, 4, 5, 6, 8, 9}},
                {2651, {}},           {1201, {}},           {2855, {}},              {0, {}}};
    for (const Row &r : rows) {
        std::vector<int> got;
        // A list ends at a negative number. A pattern without modifiers, 0 included, must still
        // return a list holding just that end mark, since the loop reads the first entry without a
        // null check.
        for (const int *i = me_vqewipe_ptnmodifier_items(r.pattern); *i >= 0; i++)
            got.push_back(*i);
        EXPECT_EQ(got, r.items) << r.pattern;
    }
}

// Every pattern page of the four banks on both layers, and the smaller
// model's variants: path, tab, selector and page code.
TEST(MeVqewipePatternTables, PageRows)
{
    struct Row {
        uint32_t id;
        const char *bank, *tab;
        int tab_arg;
        const WipeGroupDef *dw;
        // Whether the row carries the modifier page code. The 1ch rows do not, so a pattern reply
        // subscribes modifier items on the 2ch and 3ch pages only.
        bool code;
    } rows[] = {
        {0x11610000, "M/E-1", "1ch", 1, &dw_me_vqewipe_1ch, false},
        {0x15610000, "M/E-1", "1ch", 1, &dw_me_vqewipe_1ch, false},
        {0x12620000, "M/E-2", "2ch", 2, &dw_me_vqewipe_2ch, true},
        {0x16620000, "M/E-2", "2ch", 2, &dw_me_vqewipe_2ch, true},
        {0x13630000, "M/E-3", "3ch", 3, &dw_me_vqewipe_3ch, true},
        {0x18630000, "PGM/PST", "3ch", 3, &dw_me_vqewipe_3ch, true},
        {0x14610000, "PGM/PST", "1ch", 1, &dw_me_vqewipe_1ch, false},
        {0x11610100, "M/E-1", "1ch", 1, &dw_me_vqewipe_1ch_e, false},
        {0x14610100, "PGM/PST", "1ch", 1, &dw_me_vqewipe_1ch_e, false},
        {0x14610200, "PGM/PST", "1ch", 1, &dw_me_vqewipe_1ch_e_pp, false},
        {0x13620100, "M/E-3", "2ch", 2, &dw_me_vqewipe_2ch_e, true},
        {0x14620100, "PGM/PST", "2ch", 2, &dw_me_vqewipe_2ch_e, true},
    };
    for (const Row &r : rows) {
        const PageTable *t = me_key_kit::page_row(r.id);
        ASSERT_NE(t, nullptr) << std::hex << r.id;
        EXPECT_STREQ(t->path[0], r.bank);
        EXPECT_STREQ(t->path[1], "VQE Wipe");
        EXPECT_STREQ(t->path[2], r.tab);
        // Each flag starts false, so a row that lacks the slot fails just like one whose slot
        // points to the wrong definition.
        bool dw = false, code = false, hf = false;
        for (const PageSlot &s : t->slots) {
            if (s.kind == OBJ_DW)
                dw = s.def == r.dw;
            if (s.kind == OBJ_PC)
                code = s.def == &pc_me_vqewipe_ptnmodifier;
            if (s.kind == OBJ_HF)
                hf = s.def == hf_me_vqewipe && s.arg == r.tab_arg;
        }
        EXPECT_TRUE(dw && hf) << std::hex << r.id;
        EXPECT_EQ(code, r.code) << std::hex << r.id;
    }
    // These variants must have no row: 3ch has no 01 variant on M/E-1 or PGM/PST, and the 02
    // variant of 1ch exists for PGM/PST (0x14610200) but not for M/E-1.
    for (uint32_t absent : {0x11630100u, 0x14630100u, 0x11610200u})
        EXPECT_EQ(me_key_kit::page_row(absent), nullptr) << std::hex << absent;
}

// Page fixture that gives each test the same switcher type and sub wipe setting and starts it
// without a current pattern.
class MeVqewipePattern : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        me_vqewipe_ptnmodifier_reset();
        saved_type_ = SYS_RefSwrType;
        saved_sub_ = SYS_DWSubEnable;
        SYS_RefSwrType = 64;
        SYS_DWSubEnable = 1;
    }
    // The two settings are globals that outlive the test, so the values found in SetUp are put
    // back. The last reset drops whatever pattern the test left behind.
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        SYS_DWSubEnable = saved_sub_;
        me_vqewipe_ptnmodifier_reset();
    }
    // Opens a page, answers its pattern subscription and discards the lines sent so far, so the
    // test sees only what follows. The reply is addressed to M/E-1, so the page must be one of
    // that bank's main pages, for example 0x11630000 for 3ch.
    void with_pattern(const char *pattern, uint32_t page = 0x11620000)
    {
        open(page);
        notify(std::string(kPattern) + pattern);
        sent();
    }
    // Switches the layer by a touch at a fixed position, handed straight to NB_Proc. It depends on
    // the layout: if the layer button moves, the layer check in ValuesOnTheShownLayer fails.
    static void next_layer() { NB_Proc(MSG_TOUCHDOWN, 720, 90, 0, 0); }
    // Passes the address of the parameter v, which is valid only during this call, so the handler
    // has to read the value before SendMessage returns. The 1 in cx marks the value as one for
    // this page.
    static void fvar(int id, double v) { SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 1, 0); }
    int saved_type_ = 0, saved_sub_ = 0;
};

TEST_F(MeVqewipePattern, CreationAndLeaving)
{
    open(0x13630000);
    // Opening subscribes the pattern alone; the modifier items can only follow once a reply has
    // named the pattern.
    EXPECT_TRUE(has(sent(), "add M/E-3@VQE Wipe@Pattern Select@Pattern"));
    EXPECT_STREQ(me_vqewipe_ptnmodifier_reg(), "M/E-3");
    notify("M/E-3@VQE Wipe@Pattern Select@Pattern#3601");
    EXPECT_EQ(starting(sent(), "add M/E-3@VQE Wipe@PatternModifier"),
              (Lines{"add M/E-3@VQE Wipe@PatternModifier@1@3601@0", "add M/E-3@VQE Wipe@PatternModifier@1@3601@1",
                     "add M/E-3@VQE Wipe@PatternModifier@1@3601@2", "add M/E-3@VQE Wipe@PatternModifier@1@3601@3",
                     "add M/E-3@VQE Wipe@PatternModifier@1@3601@4", "add M/E-3@VQE Wipe@PatternModifier@1@3601@5",
                     "add M/E-3@VQE Wipe@PatternModifier@1@3601@6", "add M/E-3@VQE Wipe@PatternModifier@1@3601@8",
                     "add M/E-3@VQE Wipe@PatternModifier@1@3601@9"}));
    CreatePage(0x00110000);
    Lines s = sent();
    EXPECT_TRUE(has(s, "remove M/E-3@VQE Wipe@Pattern Select@Pattern"));
    EXPECT_EQ(starting(s, "remove M/E-3@VQE Wipe@PatternModifier").size(), 9u);
    // Leaving must also clear the stored pattern. If 3601 were kept, the 2851 reply on the next
    // page would remove its nine items a second time.
    EXPECT_STREQ(me_vqewipe_ptnmodifier_pattern(), "");
    // the first pattern of the next visit releases nothing
    open(0x13620000);
    sent();
    notify("M/E-3@VQE Wipe@Pattern Select@Pattern#2851");
    EXPECT_EQ(starting(sent(), "remove "), Lines{});
}

// From 2861 to 2801: items 0, 1, 2, 4 of the one removed, then 0-4 of
// the other added.
TEST_F(MeVqewipePattern, PatternChangeMovesTheItems)
{
    with_pattern("2861");
    notify(std::string(kPattern) + "2801");
    // The old pattern's items are all released before the first new one is added, even for item
    // numbers both patterns use, because the pattern number is part of the path.
    EXPECT_EQ(modifier_lines(sent()), (Lines{"remove " + M + "2861@0", "remove " + M + "2861@1", "remove " + M + "2861@2",
                                          "remove " + M + "2861@4", "add " + M + "2801@0", "add " + M + "2801@1",
                                          "add " + M + "2801@2", "add " + M + "2801@3", "add " + M + "2801@4"}));
    // a pattern without modifiers releases and adds nothing further
    notify(std::string(kPattern) + "2651");
    Lines s = sent();
    EXPECT_EQ(starting(s, "add " + M), Lines{});
    // The five removals are 2801's own items: they are released although 2651 brings none to
    // replace them.
    EXPECT_EQ(starting(s, "remove " + M).size(), 5u);
}

// Pattern texts that are no pattern number (outside 1-999 and 1001-9999,
// signs, blanks, more path) change nothing and send nothing.
TEST_F(MeVqewipePattern, RefusedPatternTexts)
{
    with_pattern("2861");
    // 0, 1000 and 10000 lie just outside the accepted ranges, and the run of nines does not fit a
    // 64-bit integer. The others contain digits but are not digits alone, or have no digits at
    // all.
    for (const char *bad : {"0", "1000", "10000", "99999999999999999999", "-2861", "+2861", " 2861", "2861@1", "2861 ",
                            "x", "", "28.61"}) {
        notify(std::string(kPattern) + bad);
        EXPECT_EQ(modifier_lines(sent()), Lines{}) << bad;
        EXPECT_STREQ(me_vqewipe_ptnmodifier_pattern(), "2861") << bad;
    }
    EXPECT_NE(log().find("pc_me_vqewipe_ptnmodifier: pattern [2861@1] refused"), std::string::npos);
    // The four ends of the accepted ranges. Only the stored text is checked, since a number may be
    // valid without having modifier items.
    for (const char *good : {"1", "999", "1001", "9999"}) {
        notify(std::string(kPattern) + good);
        EXPECT_STREQ(me_vqewipe_ptnmodifier_pattern(), good);
    }
}

// Values of the current pattern's items are shown on the knob of their
// layer; 3601 shares its Height (item 2) between the layers.
TEST_F(MeVqewipePattern, ValuesOnTheShownLayer)
{
    with_pattern("3601", 0x11630000);
    ASSERT_EQ(NB_GetLayer(), 0);
    // On the first layer an item is shown on the knob with its number plus one: item 2 on knob 3,
    // item 4 on knob 5. Item 6 belongs to the second layer, where its knob is 18, so its value is
    // dropped for now.
    notify(M + "3601@2#40.5");
    notify(M + "3601@4#-12");
    notify(M + "3601@6#3");
    EXPECT_DOUBLE_EQ(NB_GetVar(3), 40.5);
    EXPECT_DOUBLE_EQ(NB_GetVar(5), -12);
    EXPECT_DOUBLE_EQ(NB_GetVar(18), 0);
    next_layer();
    ASSERT_EQ(NB_GetLayer(), 1);
    // Height now goes to knob 19 instead of 3. Items 5, 6, 8 and 9 use knobs 17, 18, 20 and 21,
    // and the value of item 6 has to arrive again to be shown.
    notify(M + "3601@2#7");
    notify(M + "3601@6#3");
    notify(M + "3601@9#-1.5");
    EXPECT_DOUBLE_EQ(NB_GetVar(19), 7);
    EXPECT_DOUBLE_EQ(NB_GetVar(18), 3);
    EXPECT_DOUBLE_EQ(NB_GetVar(21), -1.5);
    EXPECT_DOUBLE_EQ(NB_GetVar(3), 40.5);
    // not subscribed, another pattern, an item above 9, too few parts, no number
    notify(M + "3601@7#99");
    notify(M + "2801@5#99");
    notify(M + "3601@15#99");
    notify("M/E-1@VQE Wipe@PatternModifier@3601#99");
    notify(M + "3601@5#x");
    // Knob 17 would show 99 if an item of another pattern were let through as item 5, and knob 19
    // would if item 7 were taken for the third place of the second layer.
    EXPECT_DOUBLE_EQ(NB_GetVar(17), 0);
    EXPECT_DOUBLE_EQ(NB_GetVar(19), 7);
}

TEST_F(MeVqewipePattern, KnobTurnsValuesAndDefaults)
{
    with_pattern("3601", 0x11630000);
    notify("Panel@Common@Knob4#2");
    notify("Panel@Common@Knob0#-1");
    fvar(3, 2.5);
    SendMessage(LMSG_KNOBDEFAULT, 1, 0, 0, 0);
    // A turn becomes a relative step, a typed value an absolute one with two decimals, and a
    // default request carries no value. The step is not proportional to the turn: -1 gives -8 but
    // 2 gives 32.
    EXPECT_EQ(sent(), (Lines{"put " + M + "3601@4#diff32.00", "put " + M + "3601@0#diff-8.00", "put " + M + "3601@2#2.50",
                             "default " + M + "3601@0"}));
    next_layer();
    sent();
    notify("Panel@Common@Knob2#1");
    notify("Panel@Common@Knob0#25");
    fvar(19, 1);
    fvar(21, -100);
    SendMessage(LMSG_KNOBDEFAULT, 19, 0, 0, 0);
    SendMessage(LMSG_KNOBDEFAULT, 20, 0, 0, 0);
    // The same panel knobs now reach the second layer's items: Knob0 steps item 5 instead of 0,
    // while Knob2 still steps the shared item 2. Knob ids 19, 20 and 21 stand for items 2, 8 and
    // 9.
    EXPECT_EQ(sent(), (Lines{"put " + M + "3601@2#diff8.00", "put " + M + "3601@5#diff11536.00", "put " + M + "3601@2#1.00",
                             "put " + M + "3601@9#-100.00", "default " + M + "3601@2", "default " + M + "3601@8"}));
    // a typed value with cx 0 is not this page's; a knob beyond the five places is refused
    SendMessage(LMSG_KNOBFVAR, 1, 0, 0, 0);
    notify("Panel@Common@Knob5#1");
    notify("Panel@Common@Knob#1");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_NE(log().find("knob 5 without a modifier"), std::string::npos);
}

// On a SUB page the sub wipe switched off releases the items; the
// pattern stays for the next reply.
TEST_F(MeVqewipePattern, SubEnable)
{
    open_row(*me_key_kit::page_row(0x15620000));
    sent();
    notify("M/E-1 SUB@VQE Wipe@Pattern Select@Pattern#2851");
    EXPECT_EQ(modifier_lines(sent()), (Lines{"add M/E-1 SUB@VQE Wipe@PatternModifier@1@2851@4"}));
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#true");
    EXPECT_EQ(starting(sent(), "remove "), Lines{});
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#false");
    // Only the subscription goes. Had the pattern been cleared as well, the next check would find
    // an empty text.
    EXPECT_TRUE(has(sent(), "remove M/E-1 SUB@VQE Wipe@PatternModifier@1@2851@4"));
    EXPECT_STREQ(me_vqewipe_ptnmodifier_pattern(), "2851");
    // a main page ignores it
    with_pattern("2851");
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#false");
    EXPECT_EQ(starting(sent(), "remove "), Lines{});
}

} // namespace
