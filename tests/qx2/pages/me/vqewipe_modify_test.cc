// The VQE Wipe Modify page of the banks: its button and knob tables, the
// eight page rows, the pattern classes with their buttons, lamps and
// subscriptions, the switch and value notifications, the channel keys, the
// corner keys, Center and 4:3 Crop, the 4:3 crop mask from the effects
// processors' users and aspects, the lock-out, and every knob action:
// panel-knob turns, values set on the knob column, the crop drag rule and
// default recall.
#include "qx2/objects/knob_by_number.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/pages/me/me_vqewipe.h"
#include "qx2/pages/me/me_vqewipe_chan.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// The path ends in #, so a test appends the pattern number directly. It names the main layer of
// M/E-1; tests of other banks or of the SUB layer write the whole path.
constexpr const char *kPattern = "M/E-1@VQE Wipe@Pattern Select@Pattern#";
const std::string P = "M/E-1@VQE Wipe@Modify@";

// id|caption|group|type|commands|col,row|knob
std::string row_text(const ButtonDef &b)
{
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|";
    // A button can carry several commands, up to eight, ended by a null entry; they are joined
    // with a semicolon. Position is the one here with two.
    for (int k = 0; k < 8 && b.command[k]; k++)
        s += (k ? ";" : "") + std::string(b.command[k]);
    s += "|" + std::to_string((b.x1 - 112) / 98 + 1) + "," + std::to_string((b.y1 - 272) / 88 + 1) + "|";
    // A knob field from 1 to 255 is the number of a knob set and is printed, such as 104 for
    // Position. Anything larger is a table address that differs between builds, so only a "t"
    // marks it and the table is checked on its own.
    if (b.knob > 0 && b.knob < 256)
        s += std::to_string(b.knob);
    else if (b.knob)
        s += "t";
    return s;
}

// One knob row as text, with the range to two decimals. The caption and command go straight into
// %s, so both have to be set in any table given to it.
std::string knob_text(const KnobDef &k)
{
    char t[160];
    std::snprintf(t, sizeof t, "%d|%s|%d|%.2f|%.2f|%s", k.id, k.caption, k.format, k.first, k.second, k.command);
    return t;
}
// A null table gives an empty list. A table name that is not registered therefore fails as a
// readable comparison instead of a crash.
Lines knob_rows(const KnobDef *t)
{
    Lines out;
    for (; t && t->id >= 0; t++)
        out.push_back(knob_text(*t));
    return out;
}

TEST(MeVqewipeModifyTables, ButtonsKnobsAndTabs)
{
    Lines rows;
    for (const ButtonDef *b = bt_me_vqewipe_modify; b->id > 0; b++)
        rows.push_back(row_text(*b));
    EXPECT_EQ(rows, (Lines{
                        "17|Position|@Position|1|LOCAL@Modify@Position@Position#*;~2@Pattern Select@Pattern#|1,1|104",
                        "18|Center|@Position|4|LOCAL@Modify@Position@Center#true|2,1|",
                        "19|Size||1|LOCAL@Modify@Size#*|3,1|t",
                        "20|Crop|Crop Mode|1|LOCAL@Modify@Crop Mode@Crop#*|4,1|t",
                        "21|4:3 Crop|Crop Mode|4|LOCAL@Modify@Crop Mode@4:3 Crop#*|5,1|",
                        "22|Remove\nFrom\nBegin|Crop Mode|6|#+11650001|6,1|",
                        "33|Top Left|Position Select|1|LOCAL@Modify@Position Select@Top Left#*|1,2|",
                        "34|Top Right|Position Select|1|LOCAL@Modify@Position Select@Top Right#*|2,2|",
                        "35|1st Ch|Ch Select|1|LOCAL@Modify@Ch Select@1st Ch#*|3,2|",
                        "36|2nd Ch|Ch Select|1|LOCAL@Modify@Ch Select@2nd Ch#*|4,2|",
                        "37|3rd Ch|Ch Select|1|LOCAL@Modify@Ch Select@3rd Ch#*|5,2|",
                        "49|Bottom\nLeft|Position Select|1|LOCAL@Modify@Position Select@Bttm Left#*|1,3|",
                        "50|Bottom\nRight|Position Select|1|LOCAL@Modify@Position Select@Bttm Right#*|2,3|",
                    }));
    EXPECT_EQ(knob_rows(reinterpret_cast<const KnobDef *>(bt_me_vqewipe_modify[2].knob)),
              (Lines{"1|Size|2|0.00|200.00|LOCAL@Panel@Common@Knob0"}));
    // The crop column has two layers in one table: 17 to 20 move one edge each, 1 to 3 move edges
    // together as H, V and All. Both layers use the same panel knobs from Knob0 up. The range of V
    // runs from 100 down to -100, the reverse of the others.
    EXPECT_EQ(knob_rows(reinterpret_cast<const KnobDef *>(bt_me_vqewipe_modify[3].knob)),
              (Lines{"17|Top|2|-100.00|100.00|LOCAL@Panel@Common@Knob0",
                     "18|Left|2|-100.00|100.00|LOCAL@Panel@Common@Knob1",
                     "19|Right|2|-100.00|100.00|LOCAL@Panel@Common@Knob2",
                     "20|Bottom|2|-100.00|100.00|LOCAL@Panel@Common@Knob3",
                     "1|H|2|-100.00|100.00|LOCAL@Panel@Common@Knob0", "2|V|2|100.00|-100.00|LOCAL@Panel@Common@Knob1",
                     "3|All|2|-100.00|100.00|LOCAL@Panel@Common@Knob2"}));
    // the numbered set 104: the tables the rule names are registered
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_modify_position_position")),
              (Lines{"1|H|2|-200.00|200.00|LOCAL@Panel@Common@Knob0", "2|V|2|-200.00|200.00|LOCAL@Panel@Common@Knob1",
                     "4|Relative H|2|-400.00|400.00|LOCAL@Panel@Common@Knob3",
                     "5|Relative V|2|-400.00|400.00|LOCAL@Panel@Common@Knob4"}));
    EXPECT_EQ(knob_rows(NB_TableByName("nb_me_vqewipe_modify_position_position2")),
              (Lines{"2|V|2|-200.00|200.00|LOCAL@Panel@Common@Knob1"}));
    Lines tabs;
    // The tab list ends at the first id that is not positive. The ids go from 5 to 7, so the
    // position in the list does not equal the id.
    for (const TabDef *t = hf_me_vqewipe; t->id > 0; t++) {
        char line[64];
        std::snprintf(line, sizeof line, "%d|%s|%08X", t->id, t->caption, t->page);
        tabs.push_back(line);
    }
    EXPECT_EQ(tabs, (Lines{"1|1ch|11610000", "2|2ch|11620000", "3|3ch|11630000", "4|Edge\n/Direction|11640000",
                           "5|Modify|11650000", "7|VQE Wipe\nSnapshot|11670000"}));
}

TEST(MeVqewipeModifyTables, KnobSteps)
{
    // Detents become a step through a table of 19 entries, with the sign kept and the size held at
    // 18: 25 and 18 both give 11536, -2 gives -32. A fraction is cut, so 4.7 reads entry 4, which
    // is 155. Text that is no number gives 0, and so does nan, which a plain number parser would
    // accept.
    struct Row {
        const char *detents;
        double step;
    } rows[] = {{"0", 0},       {"1", 8},       {"2", 32},          {"3", 76},     {"-2", -32},   {"9", 1600},
                {"17", 9932},   {"18", 11536},  {"25", 11536},      {"-25", -11536}, {"x", 0},    {"", 0},
                {"4.7", 155},   {"nan", 0},     {"99999999999", 11536}};
    for (const Row &r : rows)
        EXPECT_DOUBLE_EQ(vqe_wipe::knob_step(r.detents), r.step) << r.detents;
    const int table[19] = {0,    8,    32,   76,   155,  284,  478,  752,  1121, 1600,
                           2204, 2933, 3787, 4766, 5870, 7099, 8453, 9932, 11536};
    for (int i = 0; i < 19; i++)
        EXPECT_EQ(vqe_wipe::knob_calc_tbl[i], table[i]) << i;
}

class MeVqewipeModify : public pages_kit::PageTest {
protected:
    // The page keeps its state in globals, so each test starts from a reset page, the model value
    // 64, the SUB wipe enabled and all screen aspects at 0. The aspects have to be fixed before a
    // page is opened, because a change afterwards makes the page ask to be built again.
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        me_vqewipe_modify_reset();
        saved_type_ = SYS_RefSwrType;
        saved_sub_ = SYS_DWSubEnable;
        std::memcpy(saved_aspect_, SYS_RefSwrScreenAspect, sizeof saved_aspect_);
        SYS_RefSwrType = 64;
        SYS_DWSubEnable = 1;
        std::memset(SYS_RefSwrScreenAspect, 0, sizeof saved_aspect_);
    }
    // The base fixture ends first, under the test's settings. The saved values follow, and the
    // page state is reset last, so that patterns and channel choices do not leak into the next
    // test.
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        SYS_DWSubEnable = saved_sub_;
        std::memcpy(SYS_RefSwrScreenAspect, saved_aspect_, sizeof saved_aspect_);
        me_vqewipe_modify_reset();
    }
    // The page with a pattern, its lines dropped.
    void with_pattern(const char *pattern, int owner = 0, uint32_t page = 0x11650000)
    {
        // The order is part of the set-up: opening rebuilds the page, the owner is set on the new
        // page, and the pattern reply then subscribes that owner's values. A test that does not
        // want those lines leaves the owner at 0 and sets it afterwards.
        open(page);
        BT_SetKnobAssign(owner);
        notify(std::string(kPattern) + pattern);
        sent();
    }
    // Opens a page of the table; the SUB-layer pages, which the page search
    // shows only in Multi Program 2 operation, are built from their rows.
    void open_page(uint32_t id)
    {
        if ((id >> 24) < 0x15) {
            open(id);
            return;
        }
        for (PageTable *t = PageTableRows; t->id != 0xFFFFFFFF; t++)
            if (t->id == id) {
                open_row(*t);
                return;
            }
        // FAIL leaves this helper only, which has to return void for it; the calling test runs on
        // with the failure recorded.
        FAIL() << std::hex << id;
    }
    // Visible state 1 means greyed. Hidden keys have state 2 and are left out, which is why 37 is
    // missing from the expected sets of the smaller model.
    static std::set<int> greyed()
    {
        std::set<int> out;
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50})
            if (BT_GetVisible(id) == 1)
                out.insert(id);
        return out;
    }
    static std::vector<int> lamps(std::initializer_list<int> ids)
    {
        std::vector<int> out;
        for (int id : ids)
            out.push_back(BT_GetLamp(id));
        return out;
    }
    // The knob column of a table, as the owner's button would open it.
    void column(const char *name, const KnobDef *table = nullptr)
    {
        NB_Create(table ? table : NB_TableByName(name), 0);
        sent();
    }
    // A value set on the knob column, passed by address. The address is that of the parameter, so
    // the value has to be read before the call returns. The third argument must be 1; with 0 the
    // page does not take the value.
    static void fvar(int id, double v)
    {
        SendMessage(LMSG_KNOBFVAR, id, MsgArg(&v), 1, 0);
    }
    int saved_type_ = 0, saved_sub_ = 0, saved_aspect_[5] = {};
};

// Every page of the eight serves its bank and layer; the lines of creation
// and destruction.
TEST_F(MeVqewipeModify, PagesAndTheirLines)
{
    struct Row {
        uint32_t page;
        const char *reg;
    } rows[] = {{0x11650000, "M/E-1"},     {0x12650000, "M/E-2"},     {0x13650000, "M/E-3"},
                {0x14650000, "PGM/PST"},   {0x15650000, "M/E-1 SUB"}, {0x16650000, "M/E-2 SUB"},
                {0x17650000, "M/E-3 SUB"}, {0x18650000, "PGM/PST SUB"}};
    for (const Row &r : rows) {
        // The top byte of the id picks bank and layer, and the register name in the view has to
        // follow it. All later lines are built from that name, so a wrong row shows up at once.
        open_page(r.page);
        EXPECT_STREQ(me_vqewipe_modify_view().reg, r.reg);
        std::string reg = r.reg;
        Lines s = sent();
        EXPECT_TRUE(has(s, "read Engineering Setup@System@Format@VQE Aspect")) << r.reg;
        // The status of the effects processors is subscribed under M/E-1 Key1 whatever bank the
        // page serves, so this line does not use the row's register name.
        EXPECT_TRUE(has(s, "add M/E-1@Key1@Processed Key@VQE Status")) << r.reg;
        EXPECT_TRUE(has(s, "add " + reg + "@VQE Wipe@Pattern Select@Pattern")) << r.reg;
        // Two channels are needed here: the removal below must cover the items of both and not
        // just those of the current channel.
        notify(reg + "@VQE Wipe@Pattern Select@Pattern#2651");
        s = sent();
        EXPECT_TRUE(has(s, "add " + reg + "@VQE Wipe@Modify@Position@Position@2")) << r.reg;
        CreatePage(0x00110000);
        s = sent();
        EXPECT_TRUE(has(s, "remove " + reg + "@VQE Wipe@Pattern Select@Pattern")) << r.reg;
        // On leaving, each channel gives up its three switch items, channel by channel. H and V
        // are not in the list, since without Position as knob owner they were read once and not
        // subscribed.
        EXPECT_EQ(starting(s, "remove " + reg + "@VQE Wipe@Modify"), (Lines{
                                                        "remove " + reg + "@VQE Wipe@Modify@Position@Position@1",
                                                        "remove " + reg + "@VQE Wipe@Modify@Size@1",
                                                        "remove " + reg + "@VQE Wipe@Modify@Crop Mode@Crop@1",
                                                        "remove " + reg + "@VQE Wipe@Modify@Position@Position@2",
                                                        "remove " + reg + "@VQE Wipe@Modify@Size@2",
                                                        "remove " + reg + "@VQE Wipe@Modify@Crop Mode@Crop@2"}))
            << r.reg;
        EXPECT_TRUE(has(s, "remove M/E-1@Key1@Processed Key@VQE Status"));
    }
}

// The classes of patterns: greyed buttons, position and size, channels,
// lamps and the lines of the first channel.
TEST_F(MeVqewipeModify, PatternClasses)
{
    // One row per class of pattern. possel and sizesel tell whether position and size can be
    // changed, ptn is the number of channels, brick marks the two-channel brick patterns and
    // common those whose channels cannot be chosen singly, so 35 to 37 are all greyed.
    struct Row {
        const char *pattern;
        std::set<int> greyed;
        int possel, sizesel, ptn, brick, common;
        std::vector<int> ch_lamps; // 35, 36, 37
        // The lines follow from the flags, channel by channel: possel adds the position switch
        // and, except for brick, reads H and V; sizesel adds the size switch; crop is added for
        // every channel. 3901 has position and size on three channels, five lines each, fifteen in
        // all, while 1701 without channels sends none.
        Lines lines;
    } rows[] = {
        {"1201", {18, 21, 36, 37}, 1, 1, 1, 0, 0, {1, 0, 0},
         {"add " + P + "Position@Position@1", "read " + P + "Position@Position@H@1", "read " + P + "Position@Position@V@1",
          "add " + P + "Size@1", "add " + P + "Crop Mode@Crop@1"}},
        {"7201", {18, 21, 36, 37}, 1, 1, 1, 0, 0, {1, 0, 0},
         {"add " + P + "Position@Position@1", "read " + P + "Position@Position@H@1", "read " + P + "Position@Position@V@1",
          "add " + P + "Size@1", "add " + P + "Crop Mode@Crop@1"}},
        {"2801", {18, 19, 21, 35, 36, 37}, 1, 0, 2, 1, 1, {1, 1, 0},
         {"add " + P + "Position@Position@1", "add " + P + "Crop Mode@Crop@1", "add " + P + "Position@Position@2",
          "add " + P + "Crop Mode@Crop@2"}},
        {"1031", {18, 19, 21, 36, 37}, 1, 0, 1, 0, 0, {1, 0, 0},
         {"add " + P + "Position@Position@1", "read " + P + "Position@Position@H@1", "read " + P + "Position@Position@V@1",
          "add " + P + "Crop Mode@Crop@1"}},
        {"1001", {17, 18, 19, 21, 33, 34, 36, 37, 49, 50}, 0, 0, 1, 0, 0, {1, 0, 0}, {"add " + P + "Crop Mode@Crop@1"}},
        {"2701", {17, 18, 19, 21, 33, 34, 35, 36, 37, 49, 50}, 0, 0, 2, 0, 1, {1, 1, 0},
         {"add " + P + "Crop Mode@Crop@1", "add " + P + "Crop Mode@Crop@2"}},
        {"3601", {17, 18, 19, 21, 33, 34, 35, 36, 37, 49, 50}, 0, 0, 3, 0, 1, {1, 1, 1},
         {"add " + P + "Crop Mode@Crop@1", "add " + P + "Crop Mode@Crop@2", "add " + P + "Crop Mode@Crop@3"}},
        {"3901", {18, 21}, 1, 1, 3, 0, 0, {1, 1, 1},
         {"add " + P + "Position@Position@1", "read " + P + "Position@Position@H@1", "read " + P + "Position@Position@V@1",
          "add " + P + "Size@1", "add " + P + "Crop Mode@Crop@1", "add " + P + "Position@Position@2",
          "read " + P + "Position@Position@H@2", "read " + P + "Position@Position@V@2", "add " + P + "Size@2",
          "add " + P + "Crop Mode@Crop@2", "add " + P + "Position@Position@3", "read " + P + "Position@Position@H@3",
          "read " + P + "Position@Position@V@3", "add " + P + "Size@3", "add " + P + "Crop Mode@Crop@3"}},
        {"1701", {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50}, 0, 0, 0, 0, 0, {0, 0, 0}, {}},
        {"1702", {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50}, 0, 0, 0, 0, 0, {0, 0, 0}, {}},
    };
    for (const Row &r : rows) {
        // Reset and a new page per row; the common flag and the channel choice of one class would
        // otherwise colour the next.
        me_vqewipe_modify_reset();
        open(0x11650000);
        sent();
        // everything lit before, so that the lamps the class sends show
        for (const char *l : {"LOCAL@Modify@Position@Position#true", "LOCAL@Modify@Size#true",
                              "LOCAL@Modify@Crop Mode@Crop#true", "LOCAL@Modify@Position Select@Top Left#true"})
            SendDummyTally(l);
        notify(std::string(kPattern) + r.pattern);
        MeVqewipeModifyView v = me_vqewipe_modify_view();
        EXPECT_EQ(greyed(), r.greyed) << r.pattern;
        EXPECT_EQ(v.possel, r.possel) << r.pattern;
        EXPECT_EQ(v.sizesel, r.sizesel) << r.pattern;
        EXPECT_EQ(v.ptn, r.ptn) << r.pattern;
        EXPECT_EQ(GL_2CHBrickPtnSel, r.brick) << r.pattern;
        EXPECT_EQ(v.common_ch, r.common) << r.pattern;
        EXPECT_EQ(lamps({35, 36, 37}), r.ch_lamps) << r.pattern;
        EXPECT_EQ(sent(), r.lines) << r.pattern;
        // The mark is set whenever the pattern has channels; it makes the first H value start a
        // new read instead of being taken.
        EXPECT_EQ(v.hread, r.ptn ? 1 : 0) << r.pattern;
        if (r.possel == 0) {
            EXPECT_EQ(lamps({17, 33}), (std::vector<int>{0, 0})) << r.pattern;
        }
        if (r.sizesel == 0) {
            EXPECT_EQ(BT_GetLamp(19), 0) << r.pattern;
        }
        // Comparing the first three characters picks 1701 and 1702, the rows without channels,
        // where the crop lamp must go out as well.
        if (std::string(r.pattern).compare(0, 3, "170") == 0) {
            EXPECT_EQ(BT_GetLamp(20), 0) << r.pattern;
        }
        // Leaving the page here puts its remove lines before the next row's sent(), which drops
        // them together with the creation lines.
        CreatePage(0x00110000);
    }
}

// Each pattern notification adds the channels' switch items again, even
// for the same pattern (the daemon keeps one subscription per item).
TEST_F(MeVqewipeModify, EveryPatternAddsTheChannelItemsAgain)
{
    const Lines one{"add " + P + "Position@Position@1", "read " + P + "Position@Position@H@1",
                    "read " + P + "Position@Position@V@1", "add " + P + "Size@1", "add " + P + "Crop Mode@Crop@1"};
    const Lines two_crop{"add " + P + "Crop Mode@Crop@1", "add " + P + "Crop Mode@Crop@2"};
    // The sequence repeats a pattern and also changes class. Going from 1201 to 2701 drops
    // position and size, yet the reply sends just the two crop adds and no remove for the older
    // items.
    struct Reply {
        const char *pattern;
        Lines lines; // all that the reply sends: no removal
    } replies[] = {{"1201", one}, {"1201", one}, {"2701", two_crop}, {"2701", two_crop}, {"1201", one}};
    with_pattern("1201");
    for (const Reply &r : replies) {
        notify(std::string(kPattern) + r.pattern);
        EXPECT_EQ(sent(), r.lines) << r.pattern;
    }
}

// Relative positions are offered by 2651, 2652 and 2901-2999 and, as the
// page stands, stay offered after another pattern until the page is made
// again.
TEST_F(MeVqewipeModify, RelativeFlagStaysUntilCreation)
{
    // The flag is followed through 1201 (0), 2901 (1) and 1201 again (still 1). Only the new
    // creation brings it back to 0, so code that reads the flag cannot take it as a property of
    // the current pattern alone.
    with_pattern("1201");
    EXPECT_EQ(me_vqewipe_modify_view().relative, 0);
    notify(std::string(kPattern) + "2901");
    EXPECT_EQ(me_vqewipe_modify_view().relative, 1);
    notify(std::string(kPattern) + "1201");
    EXPECT_EQ(me_vqewipe_modify_view().relative, 1);
    open(0x11650000);
    EXPECT_EQ(me_vqewipe_modify_view().relative, 0);
}

// A pattern text naming no channels, and a three-channel pattern on the
// smaller model, set the class but no channels; the smaller model hides
// 3rd Ch and never touches it.
TEST_F(MeVqewipeModify, PatternsWithoutChannels)
{
    with_pattern("1201");
    // The text cannot be read as a number, so the stored pattern becomes 0, while the channel
    // count stays at 1 from 1201 and no item is subscribed.
    notify(std::string(kPattern) + "x901");
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    EXPECT_EQ(v.ptn, 1);
    EXPECT_EQ(v.pattern, 0);
    EXPECT_NE(log().find("pattern [x901] is no pattern number"), std::string::npos);
    EXPECT_EQ(sent(), Lines{});

    me_vqewipe_modify_reset();
    // The model must be set before the page is opened, because the 3rd Ch key is hidden during
    // creation.
    SYS_RefSwrType = 256;
    open(0x11650000);
    EXPECT_EQ(BT_GetVisible(37), 2);
    sent();
    notify(std::string(kPattern) + "3901");
    // The class of 3901 is taken, so position is allowed and only Center and 4:3 Crop are greyed,
    // but the count stays 0 as this model has no third channel. Key 37 is hidden, not greyed, and
    // so is not in the set.
    v = me_vqewipe_modify_view();
    EXPECT_EQ(v.ptn, 0);
    EXPECT_EQ(v.possel, 1);
    EXPECT_EQ(greyed(), (std::set<int>{18, 21}));
    EXPECT_EQ(sent(), Lines{});
    // A two-channel pattern would grey 37 on the larger model. Here its state must stay 2, since
    // setting it to greyed would bring the hidden key back on the screen.
    notify(std::string(kPattern) + "2651");
    EXPECT_EQ(me_vqewipe_modify_view().ptn, 2);
    EXPECT_EQ(BT_GetVisible(37), 2);
}

// A SUB page is locked out while the sub wipe is off: greyed at creation,
// patterns ignored; switching it on reads the pattern, off greys again.
TEST_F(MeVqewipeModify, LockOutAndSubEnable)
{
    // The lock is looked at during creation, so the setting is cleared before the page is opened.
    SYS_DWSubEnable = 0;
    open_page(0x15650000);
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50}));
    sent();
    notify("M/E-1 SUB@VQE Wipe@Pattern Select@Pattern#1201");
    EXPECT_EQ(me_vqewipe_modify_view().ptn, 0);
    EXPECT_EQ(sent(), Lines{});
    // Unlocking does not restore the buttons from the pattern ignored above. The page asks for the
    // pattern anew, and the reply that follows sets the channel count and frees the keys.
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#true");
    EXPECT_TRUE(has(sent(), "read M/E-1 SUB@VQE Wipe@Pattern Select@Pattern"));
    notify("M/E-1 SUB@VQE Wipe@Pattern Select@Pattern#1201");
    EXPECT_EQ(me_vqewipe_modify_view().ptn, 1);
    EXPECT_EQ(greyed(), (std::set<int>{18, 21, 36, 37}));
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#false");
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 49, 50}));
    // the main page reads no sub enable
    open(0x11650000);
    sent();
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#true");
    EXPECT_EQ(starting(sent(), "read "), Lines{});
}

// The knob owner's values are subscribed after the pattern: Position puts
// the selected channels on and adds H and V of every channel.
TEST_F(MeVqewipeModify, KnobOwnerSubscriptions)
{
    open(0x11650000);
    // Position owns the column before the pattern arrives. The reply therefore does more than
    // subscribe switches: it puts Position on for both channels of 2651 and adds their H and V.
    BT_SetKnobAssign(17);
    sent();
    notify(std::string(kPattern) + "2651");
    Lines s = sent();
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Position@Position@1#true", "put " + P + "Position@Position@2#true"}));
    EXPECT_EQ(starting(s, "add " + P + "Position@Position@H"),
              (Lines{"add " + P + "Position@Position@H@1", "add " + P + "Position@Position@H@2"}));
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    EXPECT_EQ(v.position, 1);
    EXPECT_EQ(v.releffect, 1);

    // The owner changes to Size while the values of Position are still subscribed. The next
    // pattern reply first has to give those up; otherwise they would go on arriving for knobs that
    // no longer show them.
    BT_SetKnobAssign(19);
    notify(std::string(kPattern) + "1201");
    s = sent();
    EXPECT_TRUE(has(s, "remove " + P + "Position@Position@H@1"));
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Size@1#true"}));
    EXPECT_TRUE(has(s, "add " + P + "Size@Size@1"));

    BT_SetKnobAssign(20);
    notify(std::string(kPattern) + "1001");
    s = sent();
    EXPECT_TRUE(has(s, "remove " + P + "Size@Size@1"));
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Crop Mode@Crop@1#true"}));
    // The prefix matches five lines: the switch item of the channel, which the pattern adds for
    // any owner, and the four edges, which come from Crop owning the column.
    EXPECT_EQ(starting(s, "add " + P + "Crop Mode@Crop@"),
              (Lines{"add " + P + "Crop Mode@Crop@1", "add " + P + "Crop Mode@Crop@Top@1", "add " + P + "Crop Mode@Crop@Left@1",
                     "add " + P + "Crop Mode@Crop@Right@1", "add " + P + "Crop Mode@Crop@Bottom@1"}));
    // a two-channel brick pattern: no H line at all
    BT_SetKnobAssign(17);
    notify(std::string(kPattern) + "2811");
    s = sent();
    for (const std::string &l : s)
        EXPECT_EQ(l.find("@H@"), std::string::npos) << l;
    EXPECT_TRUE(has(s, "add " + P + "Position@Position@V@2"));
    v = me_vqewipe_modify_view();
    EXPECT_EQ(std::vector<int>(v.chsel, v.chsel + 3), (std::vector<int>{1, 1, 0}));
}

// The first H and V after a pattern start a fresh read of every channel;
// the replies are taken, shown on the knobs and light the corners.
TEST_F(MeVqewipeModify, FirstValuesReadAgainThenCorners)
{
    with_pattern("2651", 17);
    // The column has to be open before the values arrive, or there would be no knobs on which to
    // check them.
    column("nb_me_vqewipe_modify_position_position");
    // The 10.00 is not stored: the first H only starts a read of H for both channels, and the
    // stored value stays 0. V has its own mark and does the same on its first arrival.
    notify(P + "Position@Position@H@1#10.00");
    EXPECT_EQ(sent(), (Lines{"read " + P + "Position@Position@H@1", "read " + P + "Position@Position@H@2"}));
    EXPECT_DOUBLE_EQ(me_vqewipe_modify_view().h[0], 0);
    notify(P + "Position@Position@V@1#10.00");
    EXPECT_EQ(sent(), (Lines{"read " + P + "Position@Position@V@1", "read " + P + "Position@Position@V@2"}));
    // Position is switched on for both channels before the real values come; corner lamps and
    // relative values depend on it.
    notify(P + "Position@Position@1#true");
    notify(P + "Position@Position@2#true");
    notify(P + "Position@Position@H@1#0");
    notify(P + "Position@Position@V@1#30.5");
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    EXPECT_DOUBLE_EQ(v.v[0], 30.5);
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 30.5);
    // H 0 and V positive: both top corners
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(std::vector<int>(v.corner[0], v.corner[0] + 4), (std::vector<int>{1, 1, 0, 0}));
    sent();
    // Top Right is lit already, as H 0 counts for left and right alike. A press on a lit corner
    // has nothing to mirror and sends no put.
    press("LOCAL@Modify@Position Select@Top Right");
    EXPECT_EQ(sent(), Lines{});
    // With H and V both 0 the wipe sits in the centre and belongs to all four corners.
    notify(P + "Position@Position@V@1#0");
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{1, 1, 1, 1}));
    // relative H: channel 2 minus channel 1 on knob 4
    notify(P + "Position@Position@H@2#-40");
    EXPECT_DOUBLE_EQ(NB_GetVar(4), -40);
    // refused: a channel out of range, too few parts, no number
    for (const char *bad : {"Position@Position@H@5#1", "Position@Position@H@0#1", "Position@Position@H@1#abc"})
        notify(P + bad);
    notify("M/E-1@Position@H#1");
    v = me_vqewipe_modify_view();
    EXPECT_DOUBLE_EQ(v.h[0], 0);
    EXPECT_NE(log().find("channel [5] out of range"), std::string::npos);
    EXPECT_NE(log().find("path [M/E-1@Position@H] has too few parts"), std::string::npos);
    EXPECT_NE(log().find("value [abc] is no number"), std::string::npos);
}

// Position switched on: a first read of the channel; the lamp, Center and
// corners follow the current channel; switched off the values go.
TEST_F(MeVqewipeModify, PositionSwitch)
{
    with_pattern("1201");
    // Position is made owner after the pattern, so the pattern reply put nothing and the reads and
    // adds below come from the switch notification alone.
    BT_SetKnobAssign(17);
    notify(P + "Position@Position@1#true");
    Lines s = sent();
    EXPECT_EQ(starting(s, "read "),
              (Lines{"read " + P + "Position@Position@H@1", "read " + P + "Position@Position@V@1"}));
    EXPECT_TRUE(has(s, "add " + P + "Position@Position@V@1"));
    // State 0 means the key can be used: Center is offered only while Position is on, and goes
    // back to 1, greyed, when it is switched off.
    EXPECT_EQ(BT_GetVisible(18), 0);
    EXPECT_EQ(BT_GetLamp(17), 1);
    EXPECT_EQ(me_vqewipe_modify_view().position, 1);
    // a second switch-on reads nothing more
    notify(P + "Position@Position@1#true");
    EXPECT_EQ(starting(sent(), "read "), Lines{});
    notify(P + "Position@Position@1#false");
    EXPECT_EQ(BT_GetVisible(18), 1);
    EXPECT_EQ(BT_GetLamp(17), 0);
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{0, 0, 0, 0}));
    s = sent();
    // Switching off removes the two value items but keeps the switch item itself; without that the
    // page would not hear of the next switch-on.
    EXPECT_EQ(s, (Lines{"remove " + P + "Position@Position@H@1", "remove " + P + "Position@Position@V@1"}));
    EXPECT_EQ(me_vqewipe_modify_view().position, 0);
    // after a switch-off the next switch-on reads nothing either
    notify(P + "Position@Position@1#true");
    EXPECT_EQ(starting(sent(), "read "), Lines{});
}

// Size and Crop switches light their lamps and subscribe their values for
// their owner; Size and Crop values go to their knobs.
TEST_F(MeVqewipeModify, SizeAndCropSwitchesAndValues)
{
    with_pattern("1201");
    BT_SetKnobAssign(19);
    // Row 2 of the button table is Size and row 3, used further down, is Crop. Their tables are
    // linked by address and have no number, so they are given directly.
    column(nullptr, reinterpret_cast<const KnobDef *>(bt_me_vqewipe_modify[2].knob));
    notify(P + "Size@1#true");
    EXPECT_EQ(BT_GetLamp(19), 1);
    EXPECT_EQ(sent(), (Lines{"add " + P + "Size@Size@1"}));
    notify(P + "Size@Size@1#55.5");
    EXPECT_DOUBLE_EQ(NB_GetVar(1), 55.5);
    notify(P + "Size@1#false");
    EXPECT_EQ(BT_GetLamp(19), 0);
    EXPECT_EQ(starting(sent(), "remove " + P), (Lines{"remove " + P + "Size@Size@1"}));
    BT_SetKnobAssign(20);
    column(nullptr, reinterpret_cast<const KnobDef *>(bt_me_vqewipe_modify[3].knob));
    notify(P + "Crop Mode@Crop@1#true");
    EXPECT_EQ(BT_GetLamp(20), 1);
    // Four items, one per edge. The switch items were added by the pattern reply and are not sent
    // again here.
    EXPECT_EQ(sent().size(), 4u);
    notify(P + "Crop Mode@Crop@Top@1#12.9");
    notify(P + "Crop Mode@Crop@Left@1#-30.2");
    notify(P + "Crop Mode@Crop@Right@1#30");
    notify(P + "Crop Mode@Crop@Bottom@1#-12");
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    // The stored edges are whole numbers, cut towards zero: 12.9 becomes 12 and -30.2 becomes -30.
    // The knobs keep the fraction, as the checks below show.
    EXPECT_EQ(std::vector<int>(v.crop_rect, v.crop_rect + 4), (std::vector<int>{12, -30, 30, -12}));
    // Top on its own knob and V, Left on its own, H and All (first layer shown)
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 12.9);
    EXPECT_DOUBLE_EQ(NB_GetVar(1), -30.2);
    EXPECT_DOUBLE_EQ(NB_GetVar(3), -30.2);
    // a channel that is not the current one changes no lamp
    notify(P + "Crop Mode@Crop@2#false");
    EXPECT_EQ(BT_GetLamp(20), 1);
    notify(P + "Crop Mode@Crop@9#false");
    EXPECT_EQ(BT_GetLamp(20), 1);
}

// The channel keys: at least one channel stays selected, the current one
// is the lowest selected.
TEST_F(MeVqewipeModify, ChannelKeys)
{
    // A key toggles its channel unless that would leave none selected. On 2651, 2nd then 1st goes
    // 11, 10 and then 01: releasing the last channel selects another one. Releasing 1st falls to
    // 2nd, while releasing 2nd or 3rd falls to 1st. On 1201 the 2nd Ch key does nothing, as the
    // pattern has no such channel.
    struct Row {
        const char *pattern;
        std::vector<const char *> keys;
        std::vector<int> chsel;
        int ch;
    } rows[] = {
        {"3901", {"1st"}, {0, 1, 1}, 1},
        {"3901", {"1st", "2nd"}, {0, 0, 1}, 2},
        {"3901", {"1st", "2nd", "3rd"}, {1, 0, 0}, 0},
        {"2651", {"1st", "2nd"}, {1, 0, 0}, 0},
        {"2651", {"2nd", "1st"}, {0, 1, 0}, 1},
        {"2651", {"1st", "1st"}, {1, 1, 0}, 0},
        {"3901", {"3rd", "3rd"}, {1, 1, 1}, 0},
        {"3901", {"1st", "2nd", "1st"}, {1, 0, 1}, 0},
        {"3901", {"2nd", "1st", "2nd"}, {0, 1, 1}, 1},
        {"1201", {"2nd"}, {1, 0, 0}, 0},
    };
    for (const Row &r : rows) {
        with_pattern(r.pattern);
        for (const char *k : r.keys)
            press((std::string("LOCAL@Modify@Ch Select@") + k + " Ch").c_str());
        MeVqewipeModifyView v = me_vqewipe_modify_view();
        std::string keys;
        for (const char *k : r.keys)
            keys += std::string(k) + " ";
        EXPECT_EQ(std::vector<int>(v.chsel, v.chsel + 3), r.chsel) << r.pattern << " " << keys;
        EXPECT_EQ(v.ch, r.ch) << r.pattern << " " << keys;
        // The lamps must repeat the selection exactly, also after the fall-back, where two lamps
        // change on one press.
        EXPECT_EQ(lamps({35, 36, 37}), r.chsel) << r.pattern << " " << keys;
    }
    // the switch items of the new current channel are added again
    with_pattern("3901");
    // Channel 2 becomes the lowest selected one. Its three switch items are added without reading
    // H and V, and no values are subscribed since no button of the page owns the column.
    press("LOCAL@Modify@Ch Select@1st Ch");
    EXPECT_EQ(sent(), (Lines{"add " + P + "Position@Position@2", "add " + P + "Size@2", "add " + P + "Crop Mode@Crop@2"}));
}

// Position, Size and Crop keys: the first press switches on the selected
// channels and subscribes, the second switches off.
TEST_F(MeVqewipeModify, FunctionKeys)
{
    with_pattern("2651", 0);
    BT_SetKnobAssign(17);
    press("LOCAL@Modify@Position@Position");
    Lines s = sent();
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Position@Position@1#true", "put " + P + "Position@Position@2#true"}));
    // H and V of two channels make four items, though just one channel is current: Position
    // subscribes both, as the relative knobs need the two values.
    EXPECT_EQ(starting(s, "add ").size(), 4u);
    press("LOCAL@Modify@Position@Position");
    s = sent();
    EXPECT_EQ(s, (Lines{"put " + P + "Position@Position@1#false", "remove " + P + "Position@Position@H@1",
                        "remove " + P + "Position@Position@V@1", "put " + P + "Position@Position@2#false",
                        "remove " + P + "Position@Position@H@2", "remove " + P + "Position@Position@V@2"}));
    // with the current channel on, only channels that are off
    BT_SetKnobAssign(0);
    notify(P + "Position@Position@1#true");
    BT_SetKnobAssign(17);
    sent();
    press("LOCAL@Modify@Position@Position");
    EXPECT_EQ(starting(sent(), "put "), (Lines{"put " + P + "Position@Position@2#true"}));

    BT_SetKnobAssign(19);
    press("LOCAL@Modify@Size");
    s = sent();
    // The key releases what the previous owner had subscribed before it adds its own value. Unlike
    // Position, Size adds the value of the current channel alone while its put goes to both.
    EXPECT_TRUE(has(s, "remove " + P + "Position@Position@H@1"));
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Size@1#true", "put " + P + "Size@2#true"}));
    EXPECT_TRUE(has(s, "add " + P + "Size@Size@1"));
    press("LOCAL@Modify@Size");
    EXPECT_EQ(sent(), (Lines{"put " + P + "Size@1#false", "put " + P + "Size@2#false", "remove " + P + "Size@Size@1"}));

    BT_SetKnobAssign(20);
    press("LOCAL@Modify@Crop Mode@Crop");
    s = sent();
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Crop Mode@Crop@1#true", "put " + P + "Crop Mode@Crop@2#true"}));
    // The four edges of the current channel, although the crop itself was put on for two channels.
    EXPECT_EQ(starting(s, "add ").size(), 4u);
    press("LOCAL@Modify@Crop Mode@Crop");
    s = sent();
    EXPECT_EQ(starting(s, "put "), (Lines{"put " + P + "Crop Mode@Crop@1#false", "put " + P + "Crop Mode@Crop@2#false"}));
    EXPECT_EQ(starting(s, "remove ").size(), 4u);
}

// Corner keys mirror the position into the corner; Center and 4:3 Crop go
// to the selected channels.
TEST_F(MeVqewipeModify, CornerCenterAnd43Crop)
{
    with_pattern("2651");
    notify(P + "Position@Position@1#true");
    notify(P + "Position@Position@2#true");
    // These two zeros are used up by the first-value rule and only start the reads. Without them
    // the 25.5 and -10 below would be dropped and the corners would be worked out from zeros.
    notify(P + "Position@Position@H@1#0"); // read again
    notify(P + "Position@Position@V@1#0");
    notify(P + "Position@Position@H@1#25.5");
    notify(P + "Position@Position@V@1#-10");
    // H 25.5 is right of the centre and V -10 is below it, which is Bottom Right, the last of the
    // four lamps.
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{0, 0, 0, 1}));
    sent();
    // Position values not subscribed: the stored values are mirrored too
    press("LOCAL@Modify@Position Select@Top Left");
    // Mirroring keeps the distance and changes the sign: 25.5 becomes -25.50 and -10 becomes
    // 10.00. Both channels are selected, yet only the current one is moved.
    EXPECT_EQ(sent(), (Lines{"put " + P + "Position@Position@H@1#-25.50", "put " + P + "Position@Position@V@1#10.00"}));
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{1, 0, 0, 0}));
    press("LOCAL@Modify@Position Select@Bttm Left");
    // H is on the left side already, so just V is sent. The 10.00 it starts from is the value put
    // by the previous press, since no reply came in between.
    EXPECT_EQ(sent(), (Lines{"put " + P + "Position@Position@V@1#-10.00"}));
    press("LOCAL@Modify@Position@Center");
    EXPECT_EQ(sent(), (Lines{"put " + P + "Position@Center@1#true", "put " + P + "Position@Center@2#true"}));
    // Center counts as H 0 and V 0 at once, without waiting for a reply, so all four corners
    // light.
    EXPECT_EQ(lamps({33, 34, 49, 50}), (std::vector<int>{1, 1, 1, 1}));
    press("LOCAL@Modify@Crop Mode@4:3 Crop");
    EXPECT_EQ(sent(), (Lines{"put " + P + "Crop Mode@4:3 Crop@1#true", "put " + P + "Crop Mode@4:3 Crop@2#true"}));
    // Position off: corner keys do nothing
    notify(P + "Position@Position@1#false");
    sent();
    press("LOCAL@Modify@Position Select@Bttm Right");
    EXPECT_EQ(sent(), Lines{});
}

// 4:3 Crop is offered when the bank's channel does not run at 4:3; above
// 7000 the bank's screen aspect decides.
TEST_F(MeVqewipeModify, CropMaskFromUsersAndAspects)
{
    with_pattern("2651");
    // Each notification names a unit and the aspects of its four channels: VQE1 fills places 0 to
    // 3 and VQE2 places 4 to 7. The blank after a comma is dropped, otherwise " 4:3" would not
    // compare equal to "4:3".
    notify("Engineering Setup@System@Format@VQE Aspect#VQE1,16:9, 4:3, 4:3, 4:3");
    notify("Engineering Setup@System@Format@VQE Aspect#VQE2,4:3,4:3,4:3,16:9");
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    EXPECT_STREQ(v.vqe_asp[0], "16:9");
    EXPECT_STREQ(v.vqe_asp[1], "4:3");
    EXPECT_STREQ(v.vqe_asp[7], "16:9");
    // M/E-1's main wipe on channel 1 (16:9) and its second channel 2 (4:3)
    notify("M/E-1@Key1@Processed Key@VQE Status#181810FFFFFFFFFF");
    v = me_vqewipe_modify_view();
    EXPECT_EQ(v.vqe_me[0], 1);
    EXPECT_EQ(v.vqe_func[0], 8);
    EXPECT_EQ(v.vqe_me[3], -1);
    EXPECT_EQ(std::vector<int>(v.nextcrop, v.nextcrop + 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(BT_GetVisible(21), 0);
    // Releasing 1st Ch makes channel 2 current. It runs at 4:3, so the crop key is greyed without
    // any new status.
    press("LOCAL@Modify@Ch Select@1st Ch");
    EXPECT_EQ(BT_GetVisible(21), 1);
    // above 7000: the screen aspect of M/E-1
    SYS_RefSwrScreenAspect[0] = 0;
    open(0x11650000);
    notify(std::string(kPattern) + "7201");
    EXPECT_EQ(BT_GetVisible(21), 1);
    SYS_RefSwrScreenAspect[0] = 1;
    open(0x11650000);
    notify(std::string(kPattern) + "7201");
    EXPECT_EQ(BT_GetVisible(21), 0);
    // refused: short statuses, too few aspect fields, a unit not a number
    v = me_vqewipe_modify_view();
    notify("M/E-1@Key1@Processed Key@VQE Status#1818");
    notify("M/E-1@Key1@Processed Key@VQE Status#181810FFFFFFFFFFF");
    notify("Engineering Setup@System@Format@VQE Aspect#VQE1,4:3,4:3");
    notify("Engineering Setup@System@Format@VQE Aspect#VQEx,4:3,4:3,4:3,4:3");
    MeVqewipeModifyView w = me_vqewipe_modify_view();
    EXPECT_EQ(std::vector<int>(w.vqe_me, w.vqe_me + 8), std::vector<int>(v.vqe_me, v.vqe_me + 8));
    EXPECT_STREQ(w.vqe_asp[0], "16:9");
    EXPECT_NE(log().find("VQE status [1818] is not 8 channels"), std::string::npos);
    EXPECT_NE(log().find("fewer than 5 fields"), std::string::npos);
    EXPECT_NE(log().find("VQE aspect unit [VQEx] refused"), std::string::npos);
}

// The screen aspect guard and a reference change make the page again.
TEST_F(MeVqewipeModify, RebuiltOnAspectChange)
{
    with_pattern("1201");
    // The flip makes the value differ from the one at creation whatever it was. Entry 2 is not the
    // entry that decides the crop of M/E-1, yet a change in it is enough to rebuild the page.
    SYS_RefSwrScreenAspect[2] ^= 1;
    GL_CreatePage = 0;
    notify(P + "Size@1#true");
    EXPECT_EQ(GL_CreatePage, 0x11650000u);
    // The size notification itself is not carried out: the lamp stays dark, as the page that
    // receives it is about to be replaced.
    EXPECT_EQ(BT_GetLamp(19), 0);
    GL_CreatePage = 0;
    lmsg(LMSG_VQEREFCHANGE);
    EXPECT_EQ(GL_CreatePage, 0x11650000u);
}

// ---- knob actions

TEST_F(MeVqewipeModify, PanelKnobTurns)
{
    // Each case sets a pattern, the knob owner and some reported values, then turns one panel
    // knob. Steps come from the detent table, so 1 gives 8, 2 gives 32, and 25 is held at 11536.
    // An absolute position knob moves every selected channel alike and, with two channels, reads
    // the values back.
    struct Row {
        const char *pattern;
        int owner;
        // The notes put the page in the state the rule looks at. Relative knobs move the channels
        // apart, Knob3 at 2 giving -32 and 32, and are dead for 1201. For crop the stored edges
        // decide: from Left 10 and Right 10 one detent up moves Left alone, but from -10 and 10 it
        // moves both, by 8 and -8.
        Lines notes;   // set-up notifications
        const char *knob, *detents;
        Lines lines;
    } rows[] = {
        {"2651", 17, {}, "Knob0", "1",
         {"put " + P + "Position@Position@H@1#diff8.00", "put " + P + "Position@Position@H@2#diff8.00",
          "read " + P + "Position@Position@H@1", "read " + P + "Position@Position@H@2"}},
        {"1201", 17, {}, "Knob1", "-3",
         {"put " + P + "Position@Position@V@1#diff-76.00"}},
        // Position on both channels of a two-channel pattern; 25 detents
        // step as 18.
        {"2651", 17, {}, "Knob1", "25",
         {"put " + P + "Position@Position@V@1#diff11536.00", "put " + P + "Position@Position@V@2#diff11536.00",
          "read " + P + "Position@Position@V@1", "read " + P + "Position@Position@V@2"}},
        {"2651", 17, {}, "Knob3", "2",
         {"put " + P + "Position@Position@H@1#diff-32.00", "put " + P + "Position@Position@H@2#diff32.00"}},
        {"2651", 17, {}, "Knob4", "-2",
         {"put " + P + "Position@Position@V@1#diff32.00", "put " + P + "Position@Position@V@2#diff-32.00"}},
        {"1201", 17, {}, "Knob3", "2", {}},
        {"1201", 19, {"Size@1#true"}, "Knob0", "25", {"put " + P + "Size@Size@1#diff11536.00"}},
        {"1201", 19, {"Size@1#false"}, "Knob0", "2", {}},
        {"1201", 20, {"Crop Mode@Crop@1#true", "Crop Mode@Crop@Left@1#10", "Crop Mode@Crop@Right@1#10"},
         "Knob0", "1", {"put " + P + "Crop Mode@Crop@Left@1#diff8.00"}},
        {"1201", 20, {"Crop Mode@Crop@1#true", "Crop Mode@Crop@Left@1#10", "Crop Mode@Crop@Right@1#10"},
         "Knob0", "-1", {"put " + P + "Crop Mode@Crop@Left@1#diff-8.00", "put " + P + "Crop Mode@Crop@Right@1#diff8.00"}},
        {"1201", 20, {"Crop Mode@Crop@1#true", "Crop Mode@Crop@Left@1#-10", "Crop Mode@Crop@Right@1#10"},
         "Knob0", "1", {"put " + P + "Crop Mode@Crop@Left@1#diff8.00", "put " + P + "Crop Mode@Crop@Right@1#diff-8.00"}},
        {"1201", 20, {"Crop Mode@Crop@1#true", "Crop Mode@Crop@Top@1#10", "Crop Mode@Crop@Bottom@1#-10"},
         "Knob1", "1", {"put " + P + "Crop Mode@Crop@Top@1#diff-8.00", "put " + P + "Crop Mode@Crop@Bottom@1#diff8.00"}},
        {"1201", 20, {"Crop Mode@Crop@1#true"}, "Knob2", "1",
         {"put " + P + "Crop Mode@Crop@Left@1#diff8.00", "put " + P + "Crop Mode@Crop@Top@1#diff-8.00"}},
        {"1201", 20, {"Crop Mode@Crop@1#true"}, "Knob3", "1", {}},
        {"1201", 11, {"Crop Mode@Crop@1#true"}, "Knob0", "1", {}},
    };
    for (const Row &r : rows) {
        // Crop edges and switch states survive in globals, so each case starts clean; an edge left
        // from the previous row could change which puts are sent.
        me_vqewipe_modify_reset();
        with_pattern(r.pattern, r.owner);
        for (const std::string &n : r.notes)
            notify(P + n);
        sent();
        notify(std::string("Panel@Common@") + r.knob + "#" + r.detents);
        EXPECT_EQ(sent(), r.lines) << r.pattern << " " << r.owner << " " << r.knob << " " << r.detents;
    }
}

// The crop column's second layer moves one edge per knob; a path that
// does not start with the panel knob is refused.
TEST_F(MeVqewipeModify, CropSecondLayerAndKnobPath)
{
    // An edge step needs a channel that is both selected and has its crop on. Channel 2 is on but
    // not selected, channel 3 is selected but off, so only channel 1 remains.
    const int chsel[4] = {1, 0, 1, 0}, active[4] = {1, 1, 0, 0}, rect[4] = {};
    vqe_wipe::Crop c{"M/E-2@VQE Wipe@Modify", chsel, active, rect};
    // In the second layer the knobs 0 to 3 stand for Top, Left, Right and Bottom. Knob 1 moves
    // Left by 32, knob 3 moves Bottom by -8, and knob 4 has no edge and sends nothing.
    vqe_wipe::crop_knob_step(c, 1, 1, 32);
    vqe_wipe::crop_knob_step(c, 1, 3, -8);
    vqe_wipe::crop_knob_step(c, 1, 4, 8);
    EXPECT_EQ(sent(), (Lines{"put M/E-2@VQE Wipe@Modify@Crop Mode@Crop@Left@1#diff32.00",
                             "put M/E-2@VQE Wipe@Modify@Crop Mode@Crop@Bottom@1#diff-8.00"}));
    with_pattern("1201", 20);
    // The path contains the panel knob's name but does not begin with it. Even with Crop owning
    // the column it must not count as a turn.
    notify("x@Panel@Common@Knob0#1");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_NE(log().find("knob path [x@Panel@Common@Knob0] refused"), std::string::npos);
}

// Values set on the knob column; the crop drag rule; default recall.
TEST_F(MeVqewipeModify, KnobValuesDragAndDefaults)
{
    with_pattern("2651");
    // The owner is set after the pattern so that Position is not switched on by it. The absolute
    // knob below therefore shows that a set value is sent to the selected channels even while the
    // switch is not reported on.
    BT_SetKnobAssign(17);
    sent();
    fvar(1, 12.5);
    EXPECT_EQ(sent(), (Lines{"put " + P + "Position@Position@H@1#12.50", "put " + P + "Position@Position@H@2#12.50"}));
    // the relative knobs are live with both channels on
    notify(P + "Position@Position@1#true");
    notify(P + "Position@Position@2#true");
    sent();
    // A relative value is split evenly around zero: 50 becomes -25 for channel 1 and 25 for
    // channel 2, whose difference is again 50.
    fvar(4, 50);
    EXPECT_EQ(sent(), (Lines{"put " + P + "Position@Position@H@1#-25.00", "put " + P + "Position@Position@H@2#25.00"}));
    lmsg(LMSG_KNOBDEFAULT, 5);
    EXPECT_EQ(sent(), (Lines{"default " + P + "Position@Position@V@1", "default " + P + "Position@Position@V@2"}));
    lmsg(LMSG_KNOBDEFAULT, 1);
    EXPECT_EQ(sent(), (Lines{"default " + P + "Position@Position@H@1", "default " + P + "Position@Position@H@2"}));
    // without the third argument a value is not taken
    double v = 3;
    SendMessage(LMSG_KNOBFVAR, 1, MsgArg(&v), 0, 0);
    EXPECT_EQ(sent(), Lines{});
    // relative knobs not live: blank, nothing sent
    with_pattern("1201", 17);
    fvar(4, 50);
    lmsg(LMSG_KNOBDEFAULT, 4);
    EXPECT_EQ(sent(), Lines{});

    with_pattern("1201", 19);
    fvar(1, 120);
    EXPECT_EQ(sent(), (Lines{"put " + P + "Size@Size@1#120.00"}));
    // Size takes a set value while its switch is off, but recalls the default only once the
    // channel is reported on.
    lmsg(LMSG_KNOBDEFAULT, 1);
    EXPECT_EQ(sent(), Lines{});
    notify(P + "Size@1#true");
    sent();
    lmsg(LMSG_KNOBDEFAULT, 1);
    EXPECT_EQ(sent(), (Lines{"default " + P + "Size@Size@1"}));

    with_pattern("1201", 20);
    // Values typed on the crop column. H and V write the opposite edges with opposite signs: -30
    // on H gives Left -30 and Right 30. All with 5 gives Left -5, Right 5, Top 5 and Bottom -5.
    // The single-edge knobs 18 and 20 write their own edge and mirror nothing.
    struct Row {
        int id;
        double v;
        Lines lines;
    } typed[] = {
        {1, -30, {"put " + P + "Crop Mode@Crop@Left@1#-30.00", "put " + P + "Crop Mode@Crop@Right@1#30.00"}},
        {2, 20, {"put " + P + "Crop Mode@Crop@Top@1#20.00", "put " + P + "Crop Mode@Crop@Bottom@1#-20.00"}},
        {3, 5,
         {"put " + P + "Crop Mode@Crop@Left@1#-5.00", "put " + P + "Crop Mode@Crop@Right@1#5.00",
          "put " + P + "Crop Mode@Crop@Top@1#5.00", "put " + P + "Crop Mode@Crop@Bottom@1#-5.00"}},
        {18, -30, {"put " + P + "Crop Mode@Crop@Left@1#-30.00"}},
        {20, 7, {"put " + P + "Crop Mode@Crop@Bottom@1#7.00"}},
    };
    for (const Row &r : typed) {
        fvar(r.id, r.v);
        EXPECT_EQ(sent(), r.lines) << r.id;
    }
    // Dragging follows another rule than typing. An edge stops at the middle, so H 15 and V -20
    // both end at 0. The opposite edge is sent first, and a drag on the single-edge knob 17 sends
    // nothing.
    Row dragged[] = {
        {1, -20, {"put " + P + "Crop Mode@Crop@Right@1#20.00", "put " + P + "Crop Mode@Crop@Left@1#-20.00"}},
        {1, 15, {"put " + P + "Crop Mode@Crop@Right@1#0.00", "put " + P + "Crop Mode@Crop@Left@1#0.00"}},
        {2, -20, {"put " + P + "Crop Mode@Crop@Bottom@1#0.00", "put " + P + "Crop Mode@Crop@Top@1#0.00"}},
        {2, 20, {"put " + P + "Crop Mode@Crop@Bottom@1#-20.00", "put " + P + "Crop Mode@Crop@Top@1#20.00"}},
        {3, -10,
         {"put " + P + "Crop Mode@Crop@Right@1#10.00", "put " + P + "Crop Mode@Crop@Left@1#-10.00",
          "put " + P + "Crop Mode@Crop@Bottom@1#-10.00", "put " + P + "Crop Mode@Crop@Top@1#10.00"}},
        {17, -10, {}},
    };
    for (const Row &r : dragged) {
        double d = r.v;
        // A drag arrives as its own message and is taken with a third argument of 0, unlike a
        // typed value, which needs 1 there.
        SendMessage(LMSG_KNOBVAR, r.id, MsgArg(&d), 0, 0);
        EXPECT_EQ(sent(), r.lines) << r.id << " " << r.v;
    }
    // defaults: only channels whose crop is on
    lmsg(LMSG_KNOBDEFAULT, 1);
    EXPECT_EQ(sent(), Lines{});
    notify(P + "Crop Mode@Crop@1#true");
    sent();
    // Default recall follows the knob's reach: H recalls Left and Right, V recalls Top and Bottom,
    // All recalls the four edges, and 19 recalls Right alone. The order of the lines is fixed and
    // differs from that of the typed values: All starts with Top here and with Left there.
    struct Def {
        int id;
        Lines lines;
    } defs[] = {
        {1, {"default " + P + "Crop Mode@Crop@Left@1", "default " + P + "Crop Mode@Crop@Right@1"}},
        {2, {"default " + P + "Crop Mode@Crop@Top@1", "default " + P + "Crop Mode@Crop@Bottom@1"}},
        {3,
         {"default " + P + "Crop Mode@Crop@Top@1", "default " + P + "Crop Mode@Crop@Left@1",
          "default " + P + "Crop Mode@Crop@Right@1", "default " + P + "Crop Mode@Crop@Bottom@1"}},
        {19, {"default " + P + "Crop Mode@Crop@Right@1"}},
    };
    for (const Def &d : defs) {
        lmsg(LMSG_KNOBDEFAULT, d.id);
        EXPECT_EQ(sent(), d.lines) << d.id;
    }
}

} // namespace
