// Brick, shadow, 3D mode and combine group select pages: greying by links
// and processors, the two-channel shadow, the 3D value list and the
// combine-group lamps, with the bad values they are handed.
#include "tests/qx2/support/glbeff_page_kit.h"

#include "qx2/objects/bt_variants.h"
#include "qx2/runtime/dispatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace glbeff_page_kit;

// The lines of want appear in this order among lines.
bool in_order(const std::vector<std::string> &lines, const std::vector<std::string> &want)
{
    // k counts how many entries of want have been found so far, and each line is compared only
    // with the next one due. Other lines may stand between the matches, so a caller can name just
    // the lines it cares about. The size check comes first in the condition, because once the last
    // entry is found k is one past the end of want.
    size_t k = 0;
    for (const std::string &l : lines)
        if (k < want.size() && l == want[k])
            k++;
    // An empty want gives true. An entry listed twice needs two separate lines, since one line
    // moves k on by at most one.
    return k == want.size();
}
std::vector<std::string> starting(const std::vector<std::string> &lines, const std::string &head)
{
    // rfind with position 0 can only match at the very start, so this is a prefix test and a head
    // found further inside a line does not count. Order and repeats are kept, so comparing the
    // result with a full vector also catches an extra, missing or swapped line.
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.rfind(head, 0) == 0)
            out.push_back(l);
    return out;
}
// The lines of the combine-group items among those starting with head.
std::vector<std::string> groups(const std::vector<std::string> &lines, const std::string &head)
{
    // Pages may send lines for other items under the same "Global Effect@Ch" head. The second
    // filter lets the dual processor test compare complete lists without naming those items.
    std::vector<std::string> out;
    for (const std::string &l : starting(lines, head))
        if (l.find("@Combine Gp Select@") != std::string::npos)
            out.push_back(l);
    return out;
}
// Sets the link mask and m0 and leaves the other fields at what Vqe starts with. The shadow and
// brick rows therefore differ only in their links.
Vqe links(int l, int m0 = 4)
{
    Vqe v;
    v.links = l;
    v.m0 = m0;
    return v;
}

// ---- brick
struct BrickCase {
    // request is the page id asked for and row is the id that open_with is expected to return.
    // They differ in all these cases because the brick page picks a variant from the state:
    // 0x42120000 with L12 and L23 set ends at 0x42120100.
    const char *name;
    Vqe vqe;
    uint32_t request, row;
    bool grey;
};
// Two neighbouring links join three channels, which is what leaves the brick buttons usable. L12
// alone joins two, so that row lands on the 0200 variant with everything greyed. The dual link and
// 3D rows use a lambda called on the spot, so that one field can be changed inside an initializer
// while the others keep their defaults.
const BrickCase kBrick[] = {
    {"three-channel group: table only", links(L12 | L23), 0x42120000, 0x42120100, false},
    {"no three-channel group: greyed", links(L12), 0x42120000, 0x42120200, true},
    {"Ch5-Ch8 three-channel group", links(L67 | L78), 0x42220000, 0x42220100, false},
    {"Ch5-Ch8 no group", links(0), 0x42220000, 0x42220200, true},
    {"dual link greyed", [] { Vqe v; v.dpdl = 1; return v; }(), 0x42120000, 0x42120300, true},
    {"3D greyed", [] { Vqe v; v.d3 = 1; return v; }(), 0x42220000, 0x42220400, true},
};

class GlbeffBrick : public glbeff_page_kit::Fixture, public ::testing::WithParamInterface<BrickCase> {};

TEST_P(GlbeffBrick, Greying)
{
    const BrickCase &c = GetParam();
    // The row is asserted before the greying is looked at, since the button states of some other
    // variant would say nothing about this case.
    ASSERT_EQ(open_with(c.vqe, c.request), c.row) << c.name;
    // Every id in the brick table, in ascending order. The page is greyed as a whole or not at
    // all, and the compare is sensitive to order, so a new button in the table has to be added
    // here at its sorted place.
    std::vector<int> all = {17, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    EXPECT_EQ(glbeff_page_kit::greyed(), c.grey ? all : std::vector<int>{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, GlbeffBrick, ::testing::ValuesIn(kBrick));

TEST(GlbeffBrickTable, RowsAndCodes)
{
    struct R {
        int id;
        const char *caption, *group;
        int type;
        const char *cmd;
        intptr_t knob14, knob58;
    };
    // Both sides share ids, captions, groups and commands, so one list serves both tables and only
    // the knob has two columns. Each non-zero Ch5-Ch8 knob is four above its Ch1-Ch4 partner, for
    // example 67 and 71 for Brick or 34 and 38 for the Side H crop.
    const R rows[] = {
        {17, "Brick", nullptr, 1, "~@Brick#*", 67, 71},
        {33, "Crop", "Side H", 2, "~@Side H#Crop", 34, 38},
        {34, "Compress", "Side H", 2, "~@Side H#Compress", 35, 39},
        {35, "Invert H", "Side H Front", 1, "~@Side H Front@Invert H#*", 0, 0},
        {36, "Invert V", "Side H Front", 1, "~@Side H Front@Invert V#*", 0, 0},
        {37, "Invert H", "Side H Back", 1, "~@Side H Back@Invert H#*", 0, 0},
        {38, "Invert V", "Side H Back", 1, "~@Side H Back@Invert V#*", 0, 0},
        {49, "Crop", "Side V", 2, "~@Side V#Crop", 36, 40},
        {50, "Compress", "Side V", 2, "~@Side V#Compress", 37, 41},
        {51, "Invert H", "Side V Front", 1, "~@Side V Front@Invert H#*", 0, 0},
        {52, "Invert V", "Side V Front", 1, "~@Side V Front@Invert V#*", 0, 0},
        {53, "Invert H", "Side V Back", 1, "~@Side V Back@Invert H#*", 0, 0},
        {54, "Invert V", "Side V Back", 1, "~@Side V Back@Invert V#*", 0, 0},
    };
    for (int side = 0; side < 2; side++) {
        const ButtonDef *t = side ? bt_globaleffect_ch58_brick : bt_globaleffect_ch14_brick;
        int n = 0;
        for (const R &r : rows) {
            SCOPED_TRACE(r.id);
            EXPECT_EQ(t[n].id, r.id);
            EXPECT_STREQ(t[n].caption, r.caption);
            // A null group in the list means that the group is not compared for that row, which
            // applies to button 17 only.
            if (r.group) {
                EXPECT_STREQ(t[n].group, r.group);
            }
            EXPECT_EQ(t[n].type, r.type);
            EXPECT_STREQ(t[n].command[0], r.cmd);
            EXPECT_EQ(t[n].knob, side ? r.knob58 : r.knob14);
            n++;
        }
        // After the loop n is the number of listed rows, so this entry must be the terminator with
        // id 0. A row added to the table without being listed here fails at this point.
        EXPECT_EQ(t[n].id, 0);
    }
}

// ---- shadow of four channels
struct ShadowCase {
    const char *name;
    int links;
    uint32_t request;
    const char *caption20;
    std::vector<int> greyed;
};
// In these rows button 17 is greyed when the first link of the side is missing, 33 when the second
// is and 49 when the third is. Button 20 needs two neighbouring links: L12 with L34 leaves a gap,
// so 20 and 33 are greyed. Its caption names the second pair only when the second and third links
// are set without the first; with all three set it stays on the first pair.
const ShadowCase kShadow[] = {
    {"L23 and L34 without L12", L23 | L34, 0x42130000, "Ch2+Ch3\nShadow", {17}},
    {"L12 and L23", L12 | L23, 0x42130000, "Ch1+Ch2\nShadow", {49}},
    {"all three links", L12 | L23 | L34, 0x42130000, "Ch1+Ch2\nShadow", {}},
    {"L12 only: greyed", L12, 0x42130000, "Ch1+Ch2\nShadow", {20, 33, 49}},
    {"L12 and L34: greyed", L12 | L34, 0x42130000, "Ch1+Ch2\nShadow", {20, 33}},
    {"no link", 0, 0x42130000, "Ch1+Ch2\nShadow", {17, 20, 33, 49}},
    {"Ch5-Ch8 L67 and L78", L67 | L78, 0x42230000, "Ch6+Ch7\nShadow", {17}},
    {"Ch5-Ch8 L56 and L67", L56 | L67, 0x42230000, "Ch5+Ch6\nShadow", {49}},
    {"Ch5-Ch8 L56 only", L56, 0x42230000, "Ch5+Ch6\nShadow", {20, 33, 49}},
};

class GlbeffShadow : public glbeff_page_kit::Fixture, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(GlbeffShadow, CaptionAndGreying)
{
    const ShadowCase &c = GetParam();
    // Unlike brick, the four-channel shadow page keeps the requested id whatever the links are.
    // What varies is the caption and greying of the same set of buttons.
    ASSERT_EQ(open_with(links(c.links), c.request), c.request) << c.name;
    // The caption is read from the live entry, not from the static table, because the page
    // rewrites it to match the links. The null check has to be an ASSERT, as the next line
    // dereferences the entry.
    const ButtonEntry *b = BT_Find(20);
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->caption, c.caption20) << c.name;
    EXPECT_EQ(glbeff_page_kit::greyed(), c.greyed) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, GlbeffShadow, ::testing::ValuesIn(kShadow));

// These prefixes are macros and not constants so that they join with neighbouring literals at
// compile time: "put " S14 "Ch2+Ch3 Shadow#true" is one string and can sit in a const char *
// table.
#define S14 "Global Effect@Ch1-Ch4@Shadow@"
#define S58 "Global Effect@Ch5-Ch8@Shadow@"

TEST_F(GlbeffShadow, CreateAndLeaveLines)
{
    glbeff_page_kit::apply(links(L12 | L23));
    ASSERT_EQ(open(0x42130000), 0x42130000u);
    auto lines = sent();
    // The items of both pairs are subscribed although button 20 stands for only one of them at a
    // time. The item path has a space where the caption has a line break. in_order is used because
    // only these two items and their order matter here, not the rest of the page's lines.
    EXPECT_TRUE(in_order(lines, {"add " S14 "Ch1+Ch2 Shadow", "add " S14 "Ch2+Ch3 Shadow"}));
    // Opening another page is what makes the shadow page give up its items, so the remove lines
    // must be collected after this call.
    CreatePage(0x00110000);
    lines = sent();
    EXPECT_TRUE(in_order(lines, {"remove " S14 "Ch1+Ch2 Shadow", "remove " S14 "Ch2+Ch3 Shadow"}));
}

TEST_F(GlbeffShadow, PressPutsTheOtherValue)
{
    // The LOCAL path is the same for both pairs of a side, so the links alone decide which item
    // the press is turned into. put is the opposite of the kept state: a true tally gives #false,
    // and with no tally the state counts as off and gives #true. A null put is the case where
    // button 20 is greyed and the press must send nothing.
    struct Row {
        int links;
        uint32_t page;
        const char *local;
        const char *before; // tally setting the kept state, or null
        const char *put;
    } rows[] = {
        {L12 | L23, 0x42130000, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc", S14 "Ch1+Ch2 Shadow#true",
         "put " S14 "Ch1+Ch2 Shadow#false"},
        {L12 | L23, 0x42130000, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc", S14 "Ch1+Ch2 Shadow#false",
         "put " S14 "Ch1+Ch2 Shadow#true"},
        {L23 | L34, 0x42130000, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc", nullptr,
         "put " S14 "Ch2+Ch3 Shadow#true"},
        {L23 | L34, 0x42130000, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc", S14 "Ch2+Ch3 Shadow#true",
         "put " S14 "Ch2+Ch3 Shadow#false"},
        {L12, 0x42130000, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc", nullptr, nullptr},
        {L67 | L78, 0x42230000, "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc", nullptr,
         "put " S58 "Ch6+Ch7 Shadow#true"},
        {L56 | L67, 0x42230000, "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc", S58 "Ch5+Ch6 Shadow#true",
         "put " S58 "Ch5+Ch6 Shadow#false"},
    };
    for (const Row &r : rows) {
        // The kept two-channel state outlives a page, as a later test relies on. Without the reset
        // a #true tally of one row could carry over and turn the expected #true of a row without a
        // tally into #false.
        glbeff_pages_reset();
        ASSERT_NE(open_with(links(r.links), r.page), 0u);
        if (r.before)
            notify(r.before);
        // sent() hands over the lines gathered since its last call. Calling it and dropping the
        // result here leaves only the lines caused by the press for the compare below.
        sent();
        press(r.local);
        auto puts = starting(sent(), "put Global Effect");
        if (r.put)
            EXPECT_EQ(puts, std::vector<std::string>{r.put}) << r.local << " " << r.links;
        else
            EXPECT_TRUE(puts.empty()) << r.links;
    }
}

TEST_F(GlbeffShadow, PressThatOnlyTakesTheKnobSendsNothing)
{
    ASSERT_EQ(open_with(links(L12 | L23), 0x42130000), 0x42130000u);
    // The message is built by hand so that its fourth argument can be 1, which marks a press that
    // only selects the button's knob. The value "*" is the tail of the button's command. The check
    // uses the bare head "put", so a put to any path at all would fail it.
    SendMessage(LMSG_BTNSEL, MsgArg("LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc"), MsgArg("*"), 1, 0);
    EXPECT_TRUE(starting(sent(), "put").empty());
}

// Follows one kept state through a series of tallies, so the order of the steps matters.
// shadow_combine_proc holds the state, button 20 shows it, and buttons 18 and 19 are the Ch1
// source, whose state becomes 1 when neither shadow is on.
TEST_F(GlbeffShadow, KeptStateShownAndTallies)
{
    ASSERT_EQ(open_with(links(L12 | L23), 0x42130000), 0x42130000u);
    EXPECT_EQ(BT_GetOnOff(20), 0);
    notify(S14 "Ch1+Ch2 Shadow#true");
    EXPECT_EQ(shadow_combine_proc, 1);
    EXPECT_EQ(BT_GetOnOff(20), 1);
    EXPECT_EQ(glbeff_page_kit::state(18), 0);
    // Ch1 Shadow off with the two-channel shadow on keeps the source.
    notify(S14 "Ch1 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::state(18), 0);
    EXPECT_EQ(glbeff_page_kit::state(19), 0);
    notify(S14 "Ch1+Ch2 Shadow#false");
    EXPECT_EQ(shadow_combine_proc, 0);
    EXPECT_EQ(BT_GetOnOff(20), 0);
    // No new Ch1 tally has arrived here. The Ch1 Shadow#false sent while the two-channel shadow
    // was on had no visible effect, but it was remembered, and it takes hold as soon as the
    // two-channel shadow goes off.
    EXPECT_EQ(glbeff_page_kit::state(18), 1);
    EXPECT_EQ(glbeff_page_kit::state(19), 1);
    notify(S14 "Ch1 Shadow#true");
    EXPECT_EQ(glbeff_page_kit::state(18), 0);
    // The Ch2+Ch3 shadow does not touch the kept state with L12 set.
    notify(S14 "Ch2+Ch3 Shadow#true");
    EXPECT_EQ(shadow_combine_proc, 0);
    // The page opens again on the kept state.
    notify(S14 "Ch1+Ch2 Shadow#true");
    // Opened without new settings and without a reset, so the lamp can only come from the kept
    // state and not from a fresh tally.
    ASSERT_EQ(open(0x42130000), 0x42130000u);
    EXPECT_EQ(BT_GetOnOff(20), 1);
}

// The same rule for the second pair. With L23 and L34 but no L12, the kept state follows the
// Ch2+Ch3 item, and the source buttons it holds available are 34 and 35 of Ch2. A page that kept
// watching the first pair here would leave shadow_combine_proc at 0.
TEST_F(GlbeffShadow, SecondPairSource)
{
    ASSERT_EQ(open_with(links(L23 | L34), 0x42130000), 0x42130000u);
    notify(S14 "Ch2 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::state(34), 1);
    notify(S14 "Ch2+Ch3 Shadow#true");
    EXPECT_EQ(shadow_combine_proc, 1);
    EXPECT_EQ(glbeff_page_kit::state(34), 0);
    EXPECT_EQ(glbeff_page_kit::state(35), 0);
    notify(S14 "Ch2 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::state(34), 0);
}

TEST_F(GlbeffShadow, OnePairAndDualProcessor)
{
    // Model 5: one pair.
    Vqe v;
    v.m0 = 5;
    v.types = {32, 32};
    // Two types with m0 at 5 send the request on to the one-pair variant 0100, which has just Ch1
    // and its source. Button 17 is greyed until L12 is set, and the source buttons 18 and 19
    // follow the Ch1 Shadow tally independently of that.
    ASSERT_EQ(open_with(v, 0x42130000), 0x42130100u);
    EXPECT_EQ(glbeff_page_kit::greyed(), std::vector<int>{17});
    notify(S14 "Ch1 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{17, 18, 19}));
    notify(S14 "Ch1 Shadow#true");
    EXPECT_EQ(glbeff_page_kit::greyed(), std::vector<int>{17});
    v.links = L12;
    ASSERT_EQ(open_with(v, 0x42130000), 0x42130100u);
    EXPECT_TRUE(glbeff_page_kit::greyed().empty());

    // Dual processor: the pairs joined or not.
    struct Row {
        // n is the number of types given and joined has one bit per pair, counted over both sides:
        // bit 0 Ch1-Ch2, bit 1 Ch3-Ch4, bit 2 Ch5-Ch6, bit 3 Ch7-Ch8. So 0xC joins both pairs of
        // the Ch5-Ch8 side. With 0x4 only 49 is greyed, as the last pair is there but not joined;
        // with n at 3 that pair does not exist, so its source buttons 50 and 51 go as well, even
        // with bit 3 set.
        int n, joined;
        uint32_t request, row;
        std::vector<int> greyed;
    } rows[] = {
        {2, 0, 0x42130000, 0x42130200, {17, 49}},
        {2, 1, 0x42130000, 0x42130200, {49}},
        {2, 3, 0x42130000, 0x42130200, {}},
        {4, 0xC, 0x42230000, 0x42230100, {}},
        {3, 0xC, 0x42230000, 0x42230100, {49, 50, 51}},
        {4, 0x4, 0x42230000, 0x42230100, {49}},
        {2, 0x0, 0x42230200, 0x42230200, {17}},
    };
    for (const Row &r : rows) {
        Vqe d;
        d.dpdl = 1;
        d.types.assign(r.n, 4);
        d.dp_joined = r.joined;
        ASSERT_EQ(open_with(d, r.request), r.row);
        EXPECT_EQ(glbeff_page_kit::greyed(), r.greyed) << std::hex << r.row << " " << r.joined;
    }
    Vqe d;
    d.dpdl = 1;
    d.types.assign(4, 4);
    d.dp_joined = 0xF;
    ASSERT_EQ(open_with(d, 0x42230000), 0x42230100u);
    // Each pair has its own path and calls its first channel Ch1 there, so this item drives the
    // buttons captioned Ch7. The steps cross the two pairs on purpose: a tally of one must leave
    // the other's source buttons as they were. The ids come back sorted, not in the order of
    // greying.
    notify("Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{50, 51}));
    notify("Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow#false");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 19, 50, 51}));
    notify("Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow#true");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 19}));
}

// ---- 3D mode
class Glbeff3D : public glbeff_page_kit::Fixture {};

TEST_F(Glbeff3D, ListAndLines)
{
    struct Row {
        uint32_t page;
        const char *group, *c1, *c2, *h1, *h2;
    } rows[] = {
        {0x42160000, "Global Effect@Ch1-Ch4@3D Mode@", "1ch", "2ch", "Ch1", "Ch2"},
        {0x42260000, "Global Effect@Ch5-Ch8@3D Mode@", "5ch", "6ch", "Ch5", "Ch6"},
    };
    for (const Row &r : rows) {
        glbeff_pages_reset();
        glbeff_page_kit::apply(Vqe{});
        ASSERT_EQ(open(r.page), r.page);
        std::string g = r.group;
        // The adds are compared as a complete list, so a repeated item or a changed order fails
        // too. Parallax comes before Disparity, and within each the first channel comes before the
        // second.
        std::vector<std::string> adds = {"add " + g + "Parallax@" + r.c1 + " Parallax",
                                         "add " + g + "Parallax@" + r.c2 + " Parallax",
                                         "add " + g + "Disparity@" + r.c1 + " Disparity",
                                         "add " + g + "Disparity@" + r.c2 + " Disparity"};
        EXPECT_EQ(starting(sent(), "add " + g), adds);
        // The arguments after the list number are column and row. Column 0 holds the name, columns
        // 1 and 2 the two channels; row 0 is Parallax and row 1 Disparity.
        EXPECT_STREQ(LS_GetData(1, 0, 0), "Parallax");
        EXPECT_STREQ(LS_GetData(1, 0, 1), "Disparity");
        notify(g + "Parallax@" + r.c1 + " Parallax#1.25");
        notify(g + "Parallax@" + r.c2 + " Parallax#-0.50");
        // Eleven characters are more than a cell holds. The value is not refused: its first seven
        // are shown, "1234567", and the cut is noted in the log. The three other values fit and
        // must arrive unchanged.
        notify(g + "Disparity@" + r.c1 + " Disparity#12345678901");
        notify(g + "Disparity@" + r.c2 + " Disparity#7");
        EXPECT_STREQ(LS_GetData(1, 1, 0), "1.25");
        EXPECT_STREQ(LS_GetData(1, 2, 0), "-0.50");
        EXPECT_STREQ(LS_GetData(1, 1, 1), "1234567");
        EXPECT_STREQ(LS_GetData(1, 2, 1), "7");
        EXPECT_NE(log().find("3D value [12345678901] cut to 7 characters."), std::string::npos);
        CreatePage(0x00110000);
        std::vector<std::string> removes = {"remove " + g + "Parallax@" + r.c1 + " Parallax",
                                            "remove " + g + "Parallax@" + r.c2 + " Parallax",
                                            "remove " + g + "Disparity@" + r.c1 + " Disparity",
                                            "remove " + g + "Disparity@" + r.c2 + " Disparity"};
        EXPECT_EQ(starting(sent(), "remove " + g), removes);
    }
}

// Buttons 49 and 50 are greyed outside 3D mode (the page's button rows are
// not defined: a stand-in row holds the two buttons).
TEST_F(Glbeff3D, Buttons49And50OutsideThreeDMode)
{
    // Button 51 is the control: it is never expected in the greyed list, which shows that the mode
    // touches only 49 and 50 and not the whole row.
    static const ButtonDef rows[] = {
        vqe_bt(49, "A", nullptr, 1, VqeCmds{{"Info@PageTest@A#*"}}),
        vqe_bt(50, "B", nullptr, 1, VqeCmds{{"Info@PageTest@B#*"}}),
        vqe_bt(51, "C", nullptr, 1, VqeCmds{{"Info@PageTest@C#*"}}),
        kVqeButtonEnd,
    };
    for (int d3 : {0, 1}) {
        Vqe v;
        v.d3 = d3;
        glbeff_page_kit::apply(v);
        PageTable row = {0x42160000,
                         {"Global Effect", "Ch1-Ch4", "3D Mode"},
                         {{OBJ_BA, &base_main, 0}, {OBJ_LS, ls_globaleffect_ch14_3Dmode, 0}, {OBJ_BT, rows, 0},
                          {OBJ_PC, &pc_globaleffect_ch14_3Dmode, 0}},
                         0};
        open_row(row);
        EXPECT_EQ(glbeff_page_kit::greyed(), d3 ? std::vector<int>{} : (std::vector<int>{49, 50})) << d3;
        // row lives for one pass of the loop only, so the page built from it is left before the
        // pass ends. This also makes the next pass start from a newly built page with the other d3
        // value.
        CreatePage(0x00110000);
    }
}

TEST(Glbeff3DCopy, Rows)
{
    struct Row {
        // A slot has eight bytes, seven characters and the terminator. "1234567" is the longest
        // value that fits; "12345678" loses its last character and "-100.000000" is cut to
        // "-100.00". A cut is still a success, so the return value is 0 in every row.
        const char *value, *slot;
    } rows[] = {{"", ""}, {"1", "1"}, {"1234567", "1234567"}, {"12345678", "1234567"}, {"-100.000000", "-100.00"}};
    for (const Row &r : rows) {
        // Filled with x so that a missing terminator shows: copying "1" without one would leave
        // "1xxxxxx".
        char slot[8] = "xxxxxxx";
        EXPECT_EQ(glbeff_3d_copy(slot, r.value), 0);
        EXPECT_STREQ(slot, r.slot);
    }
    char slot[8] = "keep";
    // A null value is refused with -1 and must not clear the slot, so the text shown before stays.
    EXPECT_EQ(glbeff_3d_copy(slot, nullptr), -1);
    EXPECT_STREQ(slot, "keep");
}

// ---- combine group select
#define CG14 "Global Effect@Ch1-Ch4@Combine Gp Select@"
#define CG58 "Global Effect@Ch5-Ch8@Combine Gp Select@"

class GlbeffCombineGp : public glbeff_page_kit::Fixture {
protected:
    // The ids of the lit combine-group buttons in ascending order. Ids 17 to 22 stand for bits 0
    // to 5 of the Set and Available values, so the result reads as the set bits of the mask.
    static std::vector<int> lit()
    {
        std::vector<int> out;
        for (int id = 17; id <= 22; id++)
            if (BT_GetOnOff(id))
                out.push_back(id);
        return out;
    }
};

// The Set value is a whole mask and not a single change. 63 has all six bits and lights every
// button; 5 is bits 0 and 2, so 17 and 19 stay lit and the four others go out.
TEST_F(GlbeffCombineGp, SetValueFiveLightsCh12AndCh34)
{
    Vqe v;
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170000u);
    notify(CG14 "Set#63");
    EXPECT_EQ(lit(), (std::vector<int>{17, 18, 19, 20, 21, 22}));
    notify(CG14 "Set#5");
    EXPECT_EQ(lit(), (std::vector<int>{17, 19}));
    auto lines = sent();
    (void)lines;
    // The lamps are driven by LOCAL messages, one true or false for a group. Both kinds are looked
    // for, since a page that sent only the true ones could never put a lamp out.
    EXPECT_NE(log().find("LOCAL: LOCAL@Combine Gp Select@Ch12#true"), std::string::npos);
    EXPECT_NE(log().find("LOCAL: LOCAL@Combine Gp Select@Ch1234#false"), std::string::npos);
}

TEST_F(GlbeffCombineGp, CreateByModelAndSdi)
{
    struct Row {
        // In these rows the page is active when m0 is 2 or 4 and sdi0 is set. The m0 values 0, 1
        // and 3, or a clear sdi0, grey all six buttons. With d3 set the page is still active but
        // only button 17 is left, the same limit that the Available test keeps to.
        int m0, sdi0, d3;
        bool active;
        std::vector<int> greyed;
    } rows[] = {
        {0, 1, 0, false, {17, 18, 19, 20, 21, 22}}, {1, 1, 0, false, {17, 18, 19, 20, 21, 22}},
        {3, 1, 0, false, {17, 18, 19, 20, 21, 22}}, {2, 0, 0, false, {17, 18, 19, 20, 21, 22}},
        {2, 1, 0, true, {}},                        {4, 1, 0, true, {}},
        {4, 1, 1, true, {18, 19, 20, 21, 22}},
    };
    for (const Row &r : rows) {
        Vqe v;
        v.m0 = r.m0;
        v.sdi0 = r.sdi0;
        v.d3 = r.d3;
        glbeff_page_kit::apply(v);
        // Only checked for not being 0, because the opened id depends on the row: d3 leads to
        // another variant than the plain page.
        ASSERT_NE(open(0x42170000), 0u);
        auto lines = sent();
        EXPECT_EQ(glbeff_page_kit::greyed(), r.greyed) << r.m0 << " " << r.sdi0 << " " << r.d3;
        EXPECT_STREQ(geff_ch, "Ch1-Ch4");
        EXPECT_EQ(geff_active, r.active ? 1 : 0);
        std::vector<std::string> adds = {"add " CG14 "Available", "add " CG14 "Set"};
        EXPECT_EQ(starting(lines, "add " CG14), r.active ? adds : std::vector<std::string>{});
        CreatePage(0x00110000);
        std::vector<std::string> removes = {"remove " CG14 "Available", "remove " CG14 "Set"};
        // What is removed must mirror what was added. An inactive page subscribed nothing, so
        // leaving it must send no remove line for these items.
        EXPECT_EQ(starting(sent(), "remove " CG14), r.active ? removes : std::vector<std::string>{});
    }
}

TEST_F(GlbeffCombineGp, AvailableBits)
{
    Vqe v;
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170000u);
    // 5 has bits 0 and 2, so 17 and 19 are usable and the other four are greyed. 62 is every bit
    // but the lowest, which turns this round and greys 17 alone.
    notify(CG14 "Available#5");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 20, 21, 22}));
    notify(CG14 "Available#62");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{17}));
    // In 3D mode only bit 0 counts.
    v.d3 = 1;
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170200u);
    notify(CG14 "Available#1");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 19, 20, 21, 22}));
    notify(CG14 "Available#63");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 19, 20, 21, 22}));
}

TEST_F(GlbeffCombineGp, PressPutsSetOrReset)
{
    Vqe v;
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170000u);
    // Only bit 2 is set, so Ch34 is the one lit group. That is why its press puts Reset while the
    // five others put Set. The value is the bit of the pressed group alone and not the combined
    // mask: Ch12 puts 1 and not 1 + 4 = 5.
    notify(CG14 "Set#4");
    sent();
    struct Row {
        const char *local, *put;
    } rows[] = {
        {"LOCAL@Combine Gp Select@Ch12", "put " CG14 "Set#1"},
        {"LOCAL@Combine Gp Select@Ch23", "put " CG14 "Set#2"},
        {"LOCAL@Combine Gp Select@Ch34", "put " CG14 "Reset#4"},
        {"LOCAL@Combine Gp Select@Ch123", "put " CG14 "Set#8"},
        {"LOCAL@Combine Gp Select@Ch234", "put " CG14 "Set#16"},
        {"LOCAL@Combine Gp Select@Ch1234", "put " CG14 "Set#32"},
    };
    for (const Row &r : rows) {
        press(r.local);
        EXPECT_EQ(starting(sent(), "put Global Effect"), std::vector<std::string>{r.put}) << r.local;
    }
    // The Ch5-Ch8 side puts under its own path (second processor's model).
    v.m1 = 2;
    ASSERT_EQ(open_with(v, 0x42270000), 0x42270000u);
    EXPECT_STREQ(geff_ch, "Ch5-Ch8");
    press("LOCAL@Combine Gp Select@Ch234");
    EXPECT_EQ(starting(sent(), "put Global Effect"), std::vector<std::string>{"put " CG58 "Set#16"});
    v.m1 = 1;
    ASSERT_EQ(open_with(v, 0x42270000), 0x42270000u);
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{17, 18, 19, 20, 21, 22}));
}

TEST_F(GlbeffCombineGp, BadValuesIgnored)
{
    Vqe v;
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170000u);
    notify(CG14 "Set#5");
    notify(CG14 "Available#5");
    // Only plain digits with a value from 0 to 63 are accepted. 64 is the first number needing a
    // seventh bit, the long one overflows, and "5x", "+5" and " 5" are forms that strtol would
    // take. A refused value leaves lamps and greying as the two good tallies set them.
    for (const char *bad : {"", "-1", "64", "abc", "5x", "+5", "99999999999999999999", " 5"}) {
        notify(std::string(CG14 "Set#") + bad);
        notify(std::string(CG14 "Available#") + bad);
        EXPECT_EQ(lit(), (std::vector<int>{17, 19})) << bad;
        EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{18, 20, 21, 22})) << bad;
    }
    EXPECT_NE(log().find("combine group value [64] ignored."), std::string::npos);
    // -3 can never be a parsed result, so it shows whether the output was written. Leading zeros
    // are allowed and read as decimal; null returns -1 and leaves the output alone.
    int bits = -3;
    EXPECT_EQ(glbeff_group_bits("63", &bits), 0);
    EXPECT_EQ(bits, 63);
    EXPECT_EQ(glbeff_group_bits("007", &bits), 0);
    EXPECT_EQ(bits, 7);
    bits = -3;
    EXPECT_EQ(glbeff_group_bits(nullptr, &bits), -1);
    EXPECT_EQ(bits, -3);
}

TEST_F(GlbeffCombineGp, DualProcessorPairs)
{
    Vqe v;
    // With two processors the page has one button per pair, 17 and 18, and each pair its own
    // Available and Set items. dp_models is indexed by pair, and 2 and 4 are both values that make
    // a pair active.
    v.dpdl = 1;
    v.dp_models[0] = 2;
    v.dp_models[1] = 4;
    glbeff_page_kit::apply(v);
    ASSERT_EQ(open(0x42170000), 0x42170100u);
    auto lines = sent();
    EXPECT_EQ(groups(lines, "add Global Effect@Ch"),
              (std::vector<std::string>{"add Global Effect@Ch1-Ch2@Combine Gp Select@Available",
                                        "add Global Effect@Ch1-Ch2@Combine Gp Select@Set",
                                        "add Global Effect@Ch3-Ch4@Combine Gp Select@Available",
                                        "add Global Effect@Ch3-Ch4@Combine Gp Select@Set"}));
    EXPECT_TRUE(glbeff_page_kit::greyed().empty());
    // An Available tally of one pair never changes the other pair's button.
    notify("Global Effect@Ch3-Ch4@Combine Gp Select@Available#0");
    EXPECT_EQ(glbeff_page_kit::greyed(), std::vector<int>{18});
    notify("Global Effect@Ch1-Ch2@Combine Gp Select@Available#2");
    EXPECT_EQ(glbeff_page_kit::greyed(), (std::vector<int>{17, 18}));
    notify("Global Effect@Ch3-Ch4@Combine Gp Select@Available#1");
    EXPECT_EQ(glbeff_page_kit::greyed(), std::vector<int>{17});
    // Set with bit 0 lights the pair; a clear bit 0 leaves it.
    notify("Global Effect@Ch3-Ch4@Combine Gp Select@Set#1");
    EXPECT_EQ(BT_GetOnOff(18), 1);
    EXPECT_EQ(BT_GetOnOff(17), 0);
    notify("Global Effect@Ch3-Ch4@Combine Gp Select@Set#0");
    EXPECT_EQ(BT_GetOnOff(18), 1);
    sent();
    // Button 18 is still lit, so this press puts Reset, while the unlit Ch12 puts Set. The value
    // is 1 for both, as each pair has a group mask of its own: Ch34 is bit 0 here and not bit 2 as
    // on the single processor page.
    press("LOCAL@Combine Gp Select@Ch34");
    press("LOCAL@Combine Gp Select@Ch12");
    EXPECT_EQ(starting(sent(), "put"),
              (std::vector<std::string>{"put Global Effect@Ch3-Ch4@Combine Gp Select@Reset#1",
                                        "put Global Effect@Ch1-Ch2@Combine Gp Select@Set#1"}));
    CreatePage(0x00110000);
    EXPECT_EQ(groups(sent(), "remove Global Effect@Ch"),
              (std::vector<std::string>{"remove Global Effect@Ch1-Ch2@Combine Gp Select@Available",
                                        "remove Global Effect@Ch1-Ch2@Combine Gp Select@Set",
                                        "remove Global Effect@Ch3-Ch4@Combine Gp Select@Available",
                                        "remove Global Effect@Ch3-Ch4@Combine Gp Select@Set"}));

    // Ch5-Ch8: the pairs Ch5-Ch6 and Ch7-Ch8 with their models and the
    // second SDI flag; a pair without the board or of model 1 or 3 is greyed.
    struct Row {
        // m2 and m3 go to the third and fourth pair and sdi1 to the flag they share. The last row
        // shows the flag on its own: 4 would make both pairs active, yet with sdi1 at 0 both are
        // greyed and nothing is subscribed.
        int m2, m3, sdi1;
        std::vector<int> greyed;
        std::vector<std::string> adds;
    } rows[] = {
        {2, 3, 1, {18}, {"add Global Effect@Ch5-Ch6@Combine Gp Select@Available", "add Global Effect@Ch5-Ch6@Combine Gp Select@Set"}},
        {1, 5, 1, {17}, {"add Global Effect@Ch7-Ch8@Combine Gp Select@Available", "add Global Effect@Ch7-Ch8@Combine Gp Select@Set"}},
        {4, 4, 0, {17, 18}, {}},
    };
    for (const Row &r : rows) {
        Vqe w;
        w.dpdl = 1;
        w.dp_models[2] = r.m2;
        w.dp_models[3] = r.m3;
        w.dp_sdi[1] = r.sdi1;
        glbeff_page_kit::apply(w);
        ASSERT_EQ(open(0x42270000), 0x42270100u);
        EXPECT_EQ(glbeff_page_kit::greyed(), r.greyed);
        EXPECT_EQ(groups(sent(), "add Global Effect@Ch"), r.adds);
        // Leaving a page that subscribed one pair removes the items of both
        // pairs of the side; none when it subscribed nothing.
        CreatePage(0x00110000);
        std::vector<std::string> removes;
        if (!r.adds.empty())
            removes = {"remove Global Effect@Ch5-Ch6@Combine Gp Select@Available",
                       "remove Global Effect@Ch5-Ch6@Combine Gp Select@Set",
                       "remove Global Effect@Ch7-Ch8@Combine Gp Select@Available",
                       "remove Global Effect@Ch7-Ch8@Combine Gp Select@Set"};
        EXPECT_EQ(groups(sent(), "remove Global Effect@Ch"), removes);
    }
}

} // namespace

namespace {

// Touches on the grid reach the page object like presses do.
TEST_F(GlbeffCombineGp, TouchesOnTheGrid)
{
    Vqe v;
    // Set#4 lights only Ch34, so the two touches have different results. x 252 hits button 18,
    // which is off and puts Set#2; x 350 hits button 19, which is lit and puts Reset#4.
    ASSERT_EQ(open_with(v, 0x42170000), 0x42170000u);
    notify(CG14 "Set#4");
    sent();
    // Buttons 17-22 stand in the second grid row (y 272-337).
    touch(252, 300);
    touch(350, 300);
    // Outside every cell: nothing.
    touch(300, 300);
    touch(105, 300);
    EXPECT_EQ(starting(sent(), "put Global Effect"),
              (std::vector<std::string>{"put " CG14 "Set#2", "put " CG14 "Reset#4"}));
}

} // namespace

namespace {

// knob holds either a plain number or the address of a knob table, turned into an integer by K; 0
// means none. source_tally says whether the row must carry the shared shadow source callback, and
// false demands that it does not.
struct TRow {
    int id;
    const char *caption, *group;
    int type;
    const char *cmd, *cond;
    intptr_t knob;
    bool source_tally;
};

void check_rows(const char *name, const ButtonDef *t, const std::vector<TRow> &rows)
{
    size_t n = table_rows(t);
    // An ASSERT inside a helper returns from the helper only. It keeps the loop from indexing past
    // the shorter of the two tables, while the caller goes on to check its other tables.
    ASSERT_EQ(n, rows.size()) << name;
    for (size_t i = 0; i < n; i++) {
        const TRow &r = rows[i];
        SCOPED_TRACE(std::string(name) + " " + std::to_string(r.id));
        check_button(t[i], r.id, r.caption, r.group, r.type, r.cmd, r.cond);
        EXPECT_EQ(t[i].knob, r.knob);
        EXPECT_EQ(t[i].tally_cb == bt_tly_globaleffect_shadow_source, r.source_tally);
    }
}
intptr_t K(const KnobDef *k) { return reinterpret_cast<intptr_t>(k); }

TEST(GlbeffShadowTables, Rows)
{
    // The Ch1 and Ch2 source rows have no condition of their own, because their greying also
    // depends on the two-channel shadow and is worked out in code. The Ch3 source has no part in
    // that, so its rows carry the condition "~@Ch3 Shadow#false" instead. The Ch5-Ch8 table
    // follows the same pattern.
    check_rows("ch14 shadow", bt_globaleffect_ch14_shadow,
               {{17, "Ch1\nShadow", nullptr, 1, "~@Ch1 Shadow#*", nullptr, 68, false},
                {18, "Video", "Ch1 Shadow Source", 2, "~@Ch1 Shadow Source#Video", nullptr, 0, true},
                {19, "Flat Color", "Ch1 Shadow Source", 2, "~@Ch1 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor), true},
                {20, "Ch1+Ch2\nShadow", nullptr, 1, "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc#*", nullptr,
                 101, false},
                {33, "Ch2\nShadow", nullptr, 1, "~@Ch2 Shadow#*", nullptr, 69, false},
                {34, "Video", "Ch2 Shadow Source", 2, "~@Ch2 Shadow Source#Video", nullptr, 0, false},
                {35, "Flat Color", "Ch2 Shadow Source", 2, "~@Ch2 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch14_shadow_ch2shadowsrc_flatcolor), false},
                {49, "Ch3\nShadow", nullptr, 1, "~@Ch3 Shadow#*", nullptr, 70, false},
                {50, "Video", "Ch3 Shadow Source", 2, "~@Ch3 Shadow Source#Video", "~@Ch3 Shadow#false", 0, false},
                {51, "Flat Color", "Ch3 Shadow Source", 2, "~@Ch3 Shadow Source#Flat Color", "~@Ch3 Shadow#false",
                 K(nb_globaleffect_ch14_shadow_ch3shadowsrc_flatcolor), false}});
    check_rows("ch58 shadow", bt_globaleffect_ch58_shadow,
               {{17, "Ch5\nShadow", nullptr, 1, "~@Ch5 Shadow#*", nullptr, 72, false},
                {18, "Video", "Ch5 Shadow Source", 2, "~@Ch5 Shadow Source#Video", nullptr, 0, true},
                {19, "Flat Color", "Ch5 Shadow Source", 2, "~@Ch5 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor), true},
                {20, "Ch5+Ch6\nShadow", nullptr, 1, "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc#*", nullptr,
                 102, false},
                {33, "Ch6\nShadow", nullptr, 1, "~@Ch6 Shadow#*", nullptr, 73, false},
                {34, "Video", "Ch6 Shadow Source", 2, "~@Ch6 Shadow Source#Video", nullptr, 0, false},
                {35, "Flat Color", "Ch6 Shadow Source", 2, "~@Ch6 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch58_shadow_ch6shadowsrc_flatcolor), false},
                {49, "Ch7\nShadow", nullptr, 1, "~@Ch7 Shadow#*", nullptr, 74, false},
                {50, "Video", "Ch7 Shadow Source", 2, "~@Ch7 Shadow Source#Video", "~@Ch7 Shadow#false", 0, false},
                {51, "Flat Color", "Ch7 Shadow Source", 2, "~@Ch7 Shadow Source#Flat Color", "~@Ch7 Shadow#false",
                 K(nb_globaleffect_ch58_shadow_ch7shadowsrc_flatcolor), false}});
    // The one-pair tables have no button 20 and take over the knobs of the four-channel tables, so
    // a change to a Ch1 or Ch5 flat color table shows on both pages.
    check_rows("ch12 shadow", bt_globaleffect_ch12_shadow,
               {{17, "Ch1\nShadow", nullptr, 1, "~@Ch1 Shadow#*", nullptr, 68, false},
                {18, "Video", "Ch1 Shadow Source", 2, "~@Ch1 Shadow Source#Video", nullptr, 0, true},
                {19, "Flat Color", "Ch1 Shadow Source", 2, "~@Ch1 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor), true}});
    check_rows("ch56 shadow 3d", bt_globaleffect_ch56_shadow_3d,
               {{17, "Ch5\nShadow", nullptr, 1, "~@Ch5 Shadow#*", nullptr, 72, false},
                {18, "Video", "Ch5 Shadow Source", 2, "~@Ch5 Shadow Source#Video", nullptr, 0, true},
                {19, "Flat Color", "Ch5 Shadow Source", 2, "~@Ch5 Shadow Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch58_shadow_ch5shadowsrc_flatcolor), true}});
// Takes the pair and builds the full item path. The channel in it is always Ch1, since each pair
// counts from its own first channel; only the caption says Ch3, Ch5 or Ch7.
#define DPS(P) "Global Effect@" P "@Shadow@Ch1 Shadow"
    check_rows("ch14 shadow dp", bt_globaleffect_ch14_shadow_dp,
               {{17, "Ch1\nShadow", nullptr, 1, DPS("Ch1-Ch2") "#*", nullptr, 115, false},
                {18, "Video", "Ch1 Shadow Source", 2, DPS("Ch1-Ch2") " Source#Video", nullptr, 0, false},
                {19, "Flat Color", "Ch1 Shadow Source", 2, DPS("Ch1-Ch2") " Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch12_shadow_ch1shadowsrc_flatcolor_dp), false},
                {49, "Ch3\nShadow", nullptr, 1, DPS("Ch3-Ch4") "#*", nullptr, 116, false},
                {50, "Video", "Ch3 Shadow Source", 2, DPS("Ch3-Ch4") " Source#Video", nullptr, 0, false},
                {51, "Flat Color", "Ch3 Shadow Source", 2, DPS("Ch3-Ch4") " Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch34_shadow_ch1shadowsrc_flatcolor_dp), false}});
    check_rows("ch58 shadow dp", bt_globaleffect_ch58_shadow_dp,
               {{17, "Ch5\nShadow", nullptr, 1, DPS("Ch5-Ch6") "#*", nullptr, 117, false},
                {18, "Video", "Ch5 Shadow Source", 2, DPS("Ch5-Ch6") " Source#Video", nullptr, 0, false},
                {19, "Flat Color", "Ch5 Shadow Source", 2, DPS("Ch5-Ch6") " Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp), false},
                {49, "Ch7\nShadow", nullptr, 1, DPS("Ch7-Ch8") "#*", nullptr, 118, false},
                {50, "Video", "Ch7 Shadow Source", 2, DPS("Ch7-Ch8") " Source#Video", nullptr, 0, false},
                {51, "Flat Color", "Ch7 Shadow Source", 2, DPS("Ch7-Ch8") " Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch78_shadow_ch1shadowsrc_flatcolor_dp), false}});
    check_rows("ch56 shadow dp", bt_globaleffect_ch56_shadow_dp,
               {{17, "Ch5\nShadow", nullptr, 1, DPS("Ch5-Ch6") "#*", nullptr, 117, false},
                {18, "Video", "Ch5 Shadow Source", 2, DPS("Ch5-Ch6") " Source#Video", nullptr, 0, false},
                {19, "Flat Color", "Ch5 Shadow Source", 2, DPS("Ch5-Ch6") " Source#Flat Color", nullptr,
                 K(nb_globaleffect_ch56_shadow_ch1shadowsrc_flatcolor_dp), false}});
}

TEST(GlbeffShadowTables, FlatColorKnobs)
{
    struct Row {
        const KnobDef *t;
        const char *src;
    } rows[] = {
        {nb_globaleffect_ch14_shadow_ch1shadowsrc_flatcolor, "~@Ch1 Shadow Source"},
        {nb_globaleffect_ch14_shadow_ch3shadowsrc_flatcolor, "~@Ch3 Shadow Source"},
        {nb_globaleffect_ch58_shadow_ch6shadowsrc_flatcolor, "~@Ch6 Shadow Source"},
        {nb_globaleffect_ch34_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source"},
        {nb_globaleffect_ch78_shadow_ch1shadowsrc_flatcolor_dp, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow Source"},
    };
    for (const Row &r : rows) {
        // A std::string, so that + joins the text and == compares contents; on plain char pointers
        // neither would work.
        const std::string s = r.src;
        EXPECT_EQ(r.t[0].id, 1);
        EXPECT_STREQ(r.t[0].caption, "Luminance");
        EXPECT_EQ(r.t[0].command, s + "@Flat Color@Luminance");
        EXPECT_EQ(r.t[0].first, 0);
        EXPECT_EQ(r.t[0].second, 100);
        EXPECT_STREQ(r.t[1].caption, "Saturation");
        EXPECT_EQ(r.t[1].command, s + "@Flat Color@Saturation");
        EXPECT_STREQ(r.t[2].caption, "Hue");
        EXPECT_EQ(r.t[2].command, s + "@Flat Color@Hue");
        // "359.99 to 0"
        EXPECT_EQ(r.t[2].first, 359.99);
        EXPECT_EQ(r.t[2].second, 0);
        for (int k = 0; k < 3; k++)
            EXPECT_EQ(r.t[k].format, 2);
        // Knob tables end with id -1, not with the 0 that ends the button tables.
        EXPECT_EQ(r.t[3].id, -1);
    }
}

TEST(GlbeffCombineGpTables, Rows)
{
    // The order of the names is the bit order of the Set and Available values: index i is button
    // 17 + i and mask 1 << i, so Ch123 at index 3 is button 20 and value 8. CombineGpSel must keep
    // the same order, or a lamp and a press would mean different groups.
    const char *names[6] = {"Ch12", "Ch23", "Ch34", "Ch123", "Ch234", "Ch1234"};
    const char *c14[6] = {"Ch1+Ch2", "Ch2+Ch3", "Ch3+Ch4", "Ch1+Ch2\n+Ch3", "Ch2+Ch3\n+Ch4", "Ch1+Ch2\n+Ch3+Ch4"};
    const char *c58[6] = {"Ch5+Ch6", "Ch6+Ch7", "Ch7+Ch8", "Ch5+Ch6\n+Ch7", "Ch6+Ch7\n+Ch8", "Ch5+Ch6\n+Ch7+Ch8"};
    for (int side = 0; side < 2; side++) {
        const ButtonDef *t = side ? bt_globaleffect_ch58_combinegpselect : bt_globaleffect_ch14_combinegpselect;
        for (int i = 0; i < 6; i++) {
            EXPECT_EQ(t[i].id, 17 + i);
            EXPECT_STREQ(t[i].caption, side ? c58[i] : c14[i]);
            EXPECT_STREQ(t[i].group, "Combine Gp Select");
            EXPECT_EQ(t[i].type, 1);
            // The Ch5-Ch8 buttons use the same local names as the Ch1-Ch4 ones and differ in
            // caption only. Button 17 is Ch12 on both sides.
            EXPECT_EQ(std::string(t[i].command[0]), std::string("LOCAL@Combine Gp Select@") + names[i] + "#*");
            EXPECT_STREQ(CombineGpSel[i], names[i]);
        }
        EXPECT_EQ(t[6].id, 0);
        const ButtonDef *d = side ? bt_globaleffect_ch58_combinegpselect_dp : bt_globaleffect_ch14_combinegpselect_dp;
        EXPECT_STREQ(d[0].caption, side ? "Ch5+Ch6" : "Ch1+Ch2");
        EXPECT_STREQ(d[1].caption, side ? "Ch7+Ch8" : "Ch3+Ch4");
        EXPECT_STREQ(d[0].command[0], "LOCAL@Combine Gp Select@Ch12#*");
        // The second pair button sends Ch34 but has id 18, which is Ch23 on the single processor
        // page. Ids must therefore not be taken for group numbers across the two kinds of page.
        EXPECT_STREQ(d[1].command[0], "LOCAL@Combine Gp Select@Ch34#*");
        EXPECT_EQ(d[1].id, 18);
        EXPECT_EQ(d[2].id, 0);
    }
    const char *pairs[4] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};
    // The order matches the index of dp_models: entries 0 and 1 belong to the Ch1-Ch4 side, 2 and
    // 3 to the Ch5-Ch8 side.
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(CombineDevDP[i], pairs[i]);
}

TEST(GlbeffTabs, Rows)
{
    struct Row {
        const TabDef *t;
        // tabs and pages run in parallel and need equal length, as only the size of tabs is
        // checked. The tab id is also a digit of the page id, for example tab 6 with 0x42160000.
        // The two-channel list leads to the same page ids as the four-channel one, and the variant
        // is chosen when the page opens.
        std::vector<std::pair<int, std::string>> tabs;
        std::vector<uint32_t> pages;
    } rows[] = {
        {hf_globaleffect_ch14,
         {{1, "Combiner\nPriority"}, {2, "Brick"}, {3, "Shadow"}, {6, "3D Mode"}, {7, "Combine\nGp Select"}},
         {0x42110000, 0x42120000, 0x42130000, 0x42160000, 0x42170000}},
        {hf_globaleffect_ch58,
         {{1, "Combiner\nPriority"}, {2, "Brick"}, {3, "Shadow"}, {6, "3D Mode"}, {7, "Combine\nGp Select"}},
         {0x42210000, 0x42220000, 0x42230000, 0x42260000, 0x42270000}},
        {hf_globaleffect_ch12, {{1, "Combiner\nPriority"}, {3, "Shadow"}}, {0x42110000, 0x42130000}},
    };
    for (const Row &r : rows) {
        size_t i = 0;
        for (; r.t[i].id > 0; i++) {
            // Stops before the vectors are indexed if the table has more tabs than listed; the
            // count after the loop catches a table that is too short.
            ASSERT_LT(i, r.tabs.size());
            EXPECT_EQ(r.t[i].id, r.tabs[i].first);
            EXPECT_EQ(r.t[i].caption, r.tabs[i].second);
            EXPECT_EQ(r.t[i].page, r.pages[i]);
        }
        EXPECT_EQ(i, r.tabs.size());
    }
}

} // namespace
