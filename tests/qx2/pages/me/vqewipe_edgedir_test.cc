// The Edge/Direction tab of the VQE Wipe menu: its button and knob tables
// on both layers, creation with its hidden keys, the pattern's channels,
// the edge switches and the edge lamp, the Border and Soft Border keys, the
// channel keys, Pattern Limit and its release, the SUB layer's flat colour,
// and the border knobs' lines.
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// Path prefix of the M/E-1 tab with its closing @, so a test appends the item and, where needed,
// the channel and #value. The tests of other banks and of the SUB layer spell their paths out.
const std::string E = "M/E-1@VQE Wipe@Edge/Direction@";
constexpr const char *kPattern = "M/E-1@VQE Wipe@Pattern Select@Pattern#";

// Flattens one button row to text, so that a mismatch prints the differing field instead of raw
// struct bytes. Null captions and groups become empty fields, and of the commands only the first
// is shown.
std::string row_text(const ButtonDef &b)
{
    // The cell is worked back from pixels with a pitch of 98 by 88 from the origin 112,272: x1 210
    // gives 98/98+1, column 2. The division truncates, so a key a few pixels to the right of its
    // grid place still reports the same cell.
    std::string s = std::to_string(b.id) + "|" + (b.caption ? b.caption : "") + "|" + (b.group ? b.group : "") +
                    "|" + std::to_string(b.type) + "|" + (b.command[0] ? b.command[0] : "") + "|" +
                    std::to_string((b.x1 - 112) / 98 + 1) + "," + std::to_string((b.y1 - 272) / 88 + 1) + "|";
    // The knob field holds either a small number or the address of a knob table. Values up to 255
    // are not followed as pointers here and print nothing; a real table is walked up to its row
    // with a negative id.
    for (const KnobDef *k = b.knob > 255 ? reinterpret_cast<const KnobDef *>(b.knob) : nullptr; k && k->id >= 0; k++) {
        char t[160];
        std::snprintf(t, sizeof t, "[%d %s %d %.2f %.2f %s]", k->id, k->caption, k->format, k->first, k->second,
                      k->command ? k->command : "-");
        s += t;
    }
    return s;
}

TEST(MeVqewipeEdgeDirTables, Buttons)
{
    // The eleven rows both layers share. The two tables are compared as whole lists, so a row
    // added, dropped or moved in one layer fails even when each remaining row is right.
    const Lines common = {
        "17|Normal|Direction|1|~@Direction@Normal#*|1,1|",
        "18|Normal\n/Reverse|Direction|1|~@Direction@Normal/Reverse#*|2,1|",
        "19|Reverse|Direction|1|~@Direction@Reverse#*|3,1|",
        "20|Pattern\nLimit||1|LOCAL@Edge/Direction@Pattern Limit#*|4,1|[1 Pattern Limit 2 0.00 100.00 -]",
        "21|Auto Trans\nRate|Pattern Limit Release|2|LOCAL@Edge/Direction@Pattern Limit Release#Auto|5,1|",
        "22|Independ\nTrans Rate|Pattern Limit Release|2|LOCAL@Edge/Direction@Pattern Limit Release#Independ|6,1|"
        "[1 Transition\nRate 16 0.00 999.00 -]",
        "33|Border|Edge|3|LOCAL@Edge/Direction@Edge#Border|1,2|[1 Width 2 0.00 100.00 LOCAL@Panel@Common@Knob0]"
        "[3 Luminance 2 0.00 100.00 LOCAL@Panel@Common@Knob2][4 Saturation 2 0.00 100.00 LOCAL@Panel@Common@Knob3]"
        "[5 Hue 2 359.99 0.00 LOCAL@Panel@Common@Knob4]",
        "34|Soft\nBorder|Edge|3|LOCAL@Edge/Direction@Edge#Soft|2,2|[1 Width 2 0.00 100.00 LOCAL@Panel@Common@Knob0]"
        "[2 Inner Soft 2 0.00 100.00 LOCAL@Panel@Common@Knob1][3 Luminance 2 0.00 100.00 LOCAL@Panel@Common@Knob2]"
        "[4 Saturation 2 0.00 100.00 LOCAL@Panel@Common@Knob3][5 Hue 2 359.99 0.00 LOCAL@Panel@Common@Knob4]",
        "35|1st Ch|Ch Select|1|LOCAL@Edge/Direction@Ch Select@1st Ch#*|3,2|",
        "36|2nd Ch|Ch Select|1|LOCAL@Edge/Direction@Ch Select@2nd Ch#*|4,2|",
        "37|3rd Ch|Ch Select|1|LOCAL@Edge/Direction@Ch Select@3rd Ch#*|5,2|",
    };
    // The layers part only at button 51: a type 6 key without knobs on the main layer, a type 7
    // key with three knobs on the SUB layer. Those knobs keep the ids 3, 4 and 5, the same as
    // Luminance, Saturation and Hue in the border columns.
    Lines main = common, sub = common;
    main.push_back("51|VQE Bkgd\nMatte\nAdjust||6|#+11540001|3,3|");
    sub.push_back("51|Flat Color||7|LOCAL@Edge/Direction@Flat Color|3,3|"
                  "[3 Luminance 2 0.00 100.00 ~1@Wipe@Edge/Direction@Edge Fill@Matte@Luminance]"
                  "[4 Saturation 2 0.00 100.00 ~1@Wipe@Edge/Direction@Edge Fill@Matte@Saturation]"
                  "[5 Hue 2 359.99 0.00 ~1@Wipe@Edge/Direction@Edge Fill@Matte@Hue]");
    Lines got_main, got_sub;
    for (const ButtonDef *b = bt_me_vqewipe_edgedirection; b->id > 0; b++)
        got_main.push_back(row_text(*b));
    for (const ButtonDef *b = bt_me_vqewipe_edgedirect_sub; b->id > 0; b++)
        got_sub.push_back(row_text(*b));
    EXPECT_EQ(got_main, main);
    EXPECT_EQ(got_sub, sub);
}

class MeVqewipeEdgeDir : public pages_kit::PageTest {
protected:
    // Page state and system settings are globals that outlive a page, so each test starts from a
    // reset page and known settings. The old settings are saved before they are overwritten; 64 is
    // the model value under which the 3rd Ch key exists, against 256 in the tests of the smaller
    // model.
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        me_vqewipe_edgedirection_reset();
        saved_type_ = SYS_RefSwrType;
        saved_sub_ = SYS_DWSubEnable;
        // The size comes from the four-entry save array, not from the global. TearDown copies back
        // the same number of bytes, so the two calls have to stay in step if the array grows.
        std::memcpy(saved_mp2_, multiprogram2_me, sizeof saved_mp2_);
        SYS_RefSwrType = 64;
        SYS_DWSubEnable = 1;
    }
    // The base fixture is torn down while the test's settings still hold; the saved settings go
    // back after it, and the page state is cleared last so that no channel or edge flag reaches
    // the next test.
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        SYS_DWSubEnable = saved_sub_;
        std::memcpy(multiprogram2_me, saved_mp2_, sizeof saved_mp2_);
        me_vqewipe_edgedirection_reset();
    }
    // The top byte of a page id carries bank and layer: 0x11 to 0x14 are main pages and go through
    // the normal page search, 0x15 and above are SUB pages built straight from their table row.
    // For 0x15640000 the shift gives 0x15, so the row is used.
    static void open_page(uint32_t id)
    {
        if ((id >> 24) < 0x15)
            open(id);
        else if (PageTable *row = me_key_kit::page_row(id))
            open_row(*row);
    }
    // Brings the M/E-1 page to the state after its pattern reply and drops the lines sent so far,
    // so the next sent() shows the step under test alone. The owner is the button whose knobs
    // stand in the column; it has to be set before the edge replies, because those subscribe
    // values for the owner. Owner 0 is no button of this page.
    void with_pattern(const char *pattern, int owner = 0)
    {
        open(0x11640000);
        BT_SetKnobAssign(owner);
        notify(std::string(kPattern) + pattern);
        sent();
    }
    // Border and Soft Border switches of a channel as the processor reports them.
    static void edges(int ch, bool border, bool soft)
    {
        notify(E + "Edge@Border@" + std::to_string(ch) + "#" + (border ? "true" : "false"));
        notify(E + "Edge@Soft Border@" + std::to_string(ch) + "#" + (soft ? "true" : "false"));
    }
    // Presses a key by its command path. A nonzero move_only stands for a press that merely moved
    // the knob column to the key, for which the tests expect no put.
    static void key(const char *path, const char *value, intptr_t move_only = 0)
    {
        lmsg(LMSG_BTNSEL, MsgArg(path), MsgArg(value), move_only);
    }
    // Collects the keys whose visible state is 1, greyed. State 2 is hidden and is left out on
    // purpose, so key 51 does not appear in the sets of a main page that hides it, but does appear
    // when a SUB page is locked.
    static std::set<int> greyed()
    {
        std::set<int> out;
        for (int id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51})
            if (BT_GetVisible(id) == 1)
                out.insert(id);
        return out;
    }
    int saved_type_ = 0, saved_sub_ = 0, saved_mp2_[4] = {};
};

TEST_F(MeVqewipeEdgeDir, CreationLinesAndHiddenKeys)
{
    open(0x12640000);
    Lines s = sent();
    for (const char *l : {"add M/E-2@VQE Wipe@Pattern Select@Pattern", "add M/E-2@VQE Wipe@Edge/Direction@Pattern Limit",
                          "add M/E-2@VQE Wipe@Edge/Direction@Pattern Limit Release"})
        EXPECT_TRUE(has(s, l)) << l;
    EXPECT_STREQ(me_vqewipe_edgedirection_view().reg, "M/E-2");
    // the background matte key of a main page only in Multi Program 2 mode
    EXPECT_EQ(BT_GetVisible(51), 2);
    // Entry 2 belongs to the M/E-2 page opened here. The page has to be created again, since the
    // key is shown or hidden at creation.
    multiprogram2_me[2] = 1;
    open(0x12640000);
    EXPECT_NE(BT_GetVisible(51), 2);
    // the SUB layer keeps its Flat Color key
    open_page(0x16640000);
    EXPECT_STREQ(me_vqewipe_edgedirection_view().reg, "M/E-2 SUB");
    EXPECT_NE(BT_GetVisible(51), 2);
    // the smaller model: no 3rd Ch, the key only on PGM/PST
    SYS_RefSwrType = 256;
    open(0x11640000);
    EXPECT_EQ(BT_GetVisible(37), 2);
    EXPECT_EQ(BT_GetVisible(51), 2);
    open(0x14640000);
    EXPECT_NE(BT_GetVisible(51), 2);
    sent();
    // Creating another page destroys this one, which is what sends the remove lines. The queue is
    // emptied just before, so that the creation lines of PGM/PST do not mix in.
    CreatePage(0x00110000);
    s = sent();
    for (const char *l : {"remove PGM/PST@VQE Wipe@Pattern Select@Pattern",
                          "remove PGM/PST@VQE Wipe@Edge/Direction@Pattern Limit",
                          "remove PGM/PST@VQE Wipe@Edge/Direction@Pattern Limit Release"})
        EXPECT_TRUE(has(s, l)) << l;
}

TEST_F(MeVqewipeEdgeDir, PatternChannels)
{
    // One row per class of pattern: the number of channels, the keys that stay greyed and the
    // lamps of the three channel keys. 2651 has two channels, so only 3rd Ch is greyed; 1701 has
    // none, so the two edge keys are greyed along with all channel keys.
    struct Row {
        const char *pattern;
        int ptn;
        std::set<int> greyed;
        std::vector<int> lamps; // 35, 36, 37
    } rows[] = {
        {"1201", 1, {36, 37}, {1, 0, 0}},
        {"7001", 1, {36, 37}, {1, 0, 0}},
        {"2651", 2, {37}, {1, 1, 0}},
        {"3601", 3, {}, {1, 1, 1}},
        {"1701", 0, {33, 34, 35, 36, 37}, {0, 0, 0}},
    };
    for (const Row &r : rows) {
        // A fresh state per row keeps the channel count and lamps of the previous pattern from
        // passing for the result of this one.
        me_vqewipe_edgedirection_reset();
        open(0x11640000);
        sent();
        notify(std::string(kPattern) + r.pattern);
        Lines want;
        // The switches are subscribed channel by channel, Border before Soft Border, so a pattern
        // with two channels sends four lines and one without channels sends none.
        for (int c = 1; c <= r.ptn; c++) {
            want.push_back("add " + E + "Edge@Border@" + std::to_string(c));
            want.push_back("add " + E + "Edge@Soft Border@" + std::to_string(c));
        }
        EXPECT_EQ(sent(), want) << r.pattern;
        EXPECT_EQ(greyed(), r.greyed) << r.pattern;
        EXPECT_EQ((std::vector<int>{BT_GetLamp(35), BT_GetLamp(36), BT_GetLamp(37)}), r.lamps) << r.pattern;
        EXPECT_EQ(me_vqewipe_edgedirection_view().ptn, r.ptn) << r.pattern;
    }
    // a text naming no channels stops after the edge keys
    notify(std::string(kPattern) + "x201");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(greyed(), (std::set<int>{35, 36, 37}));
}

// Each pattern reply adds the channels' edge switches again, with no
// removal of the earlier ones (the daemon keeps one subscription per item).
TEST_F(MeVqewipeEdgeDir, EveryPatternAddsTheChannelItemsAgain)
{
    with_pattern("2651");
    notify(std::string(kPattern) + "2651");
    EXPECT_EQ(sent(), (Lines{"add " + E + "Edge@Border@1", "add " + E + "Edge@Soft Border@1", "add " + E + "Edge@Border@2",
                             "add " + E + "Edge@Soft Border@2"}));
}

// The edge lamp follows the current channel's switches: Soft only after
// both replies; Soft off with Border on shows Border and, with the border
// knobs in the column, subscribes their values.
TEST_F(MeVqewipeEdgeDir, EdgeSwitchesAndLamp)
{
    // Button 33 owns the column from the start, so a change of the shown edge also shows up as
    // subscriptions. The type checked below is 0 for no edge, 1 for Border and 2 for Soft.
    with_pattern("2651", 33);
    notify(E + "Edge@Soft Border@1#true");
    EXPECT_EQ(me_vqewipe_edgedirection_view().type, 0);
    notify(E + "Edge@Border@1#true");
    // The first Soft reply came too early and left the type at 0. The page does not catch up by
    // itself once Border turns on; the repeated Soft reply is what selects Soft.
    notify(E + "Edge@Soft Border@1#true");
    EXPECT_EQ(me_vqewipe_edgedirection_view().type, 2);
    EXPECT_EQ(BT_GetLamp(34), 1);
    // (the lit Soft Border key took the column; the operator gives it back)
    BT_SetKnobAssign(33);
    sent();
    notify(E + "Edge@Soft Border@1#false");
    EXPECT_EQ(me_vqewipe_edgedirection_view().type, 1);
    EXPECT_EQ(BT_GetLamp(33), 1);
    EXPECT_EQ(sent(), (Lines{"add " + E + "Edge@Border@Width@1", "add " + E + "Edge@Border@Lum@1",
                             "add " + E + "Edge@Border@Sat@1", "add " + E + "Edge@Border@Hue@1"}));
    // With Border gone there is no edge left to show, so the four value items subscribed a moment
    // ago are given up.
    notify(E + "Edge@Border@1#false");
    EXPECT_EQ(sent(), (Lines{"remove " + E + "Edge@Border@Width@1", "remove " + E + "Edge@Border@Lum@1",
                             "remove " + E + "Edge@Border@Sat@1", "remove " + E + "Edge@Border@Hue@1"}));
    notify(E + "Edge@Soft Border@1#false");
    EXPECT_EQ(me_vqewipe_edgedirection_view().type, 0);
    // another channel's switches only set its flags
    notify(E + "Edge@Border@2#true");
    EXPECT_EQ(me_vqewipe_edgedirection_view().active[1], 1);
    EXPECT_EQ(me_vqewipe_edgedirection_view().border[0], 0);
    // channels out of range, too few parts
    for (const char *bad : {"Edge@Border@0#true", "Edge@Border@5#true", "Edge@Border@x#true", "Edge@Border@#true"})
        notify(E + bad);
    notify("M/E-1@Edge@Border#true");
    MeVqewipeEdgeDirView v = me_vqewipe_edgedirection_view();
    // The flag of channel 2, set earlier, is the only one on, which shows that the refused
    // channels wrote neither to a neighbouring entry nor past the valid ones.
    EXPECT_EQ(std::vector<int>(v.active, v.active + 8), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_NE(log().find("channel [5] out of range"), std::string::npos);
    EXPECT_NE(log().find("has too few parts"), std::string::npos);
}

// The Border and Soft Border keys by the edge the lamp shows.
TEST_F(MeVqewipeEdgeDir, EdgeKeys)
{
    const std::string B1 = "put " + E + "Edge@Border@1#", S1 = "put " + E + "Edge@Soft Border@1#";
    const std::string B2 = "put " + E + "Edge@Border@2#", S2 = "put " + E + "Edge@Soft Border@2#";
    const Lines border_values = {"add " + E + "Edge@Border@Width@1", "add " + E + "Edge@Border@Lum@1",
                                 "add " + E + "Edge@Border@Sat@1", "add " + E + "Edge@Border@Hue@1"};
    // Soft Border has one value more than Border, Soft, which sits between Width and Lum. The
    // order counts, since the lines are compared as a list.
    const Lines soft_values = {"add " + E + "Edge@Soft Border@Width@1", "add " + E + "Edge@Soft Border@Soft@1",
                               "add " + E + "Edge@Soft Border@Lum@1", "add " + E + "Edge@Soft Border@Sat@1",
                               "add " + E + "Edge@Soft Border@Hue@1"};
    // Derives the unsubscribe lines from the subscribe lines by swapping the verb: substr(3) cuts
    // "add" and keeps the space, so "add X" becomes "remove X".
    auto removes = [](const Lines &adds) {
        Lines out;
        for (const std::string &a : adds)
            out.push_back("remove" + a.substr(3));
        return out;
    };
    auto cat = [](std::initializer_list<Lines> parts) {
        Lines out;
        for (const Lines &p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Each case gives the reported switches of both channels, the knob owner and the key, and
    // lists every line in order. The owner decides between two results for a lit edge: with its
    // values subscribed the key switches the edge off on both channels; without them the first
    // press keeps or spreads the edge and subscribes. The puts also depend on the reported
    // switches: from Soft to Border, channel 1 gets only Soft Border false, as its Border is on
    // already.
    struct Row {
        const char *name;
        bool b1, s1, b2, s2; // switches of the two channels
        int owner;           // the owner subscribes first
        const char *key;
        Lines lines;
    } rows[] = {
        {"Border shown and subscribed: off", true, false, true, false, 33, "Border",
         cat({{B1 + "false", S1 + "false", B2 + "false", S2 + "false"}, removes(border_values)})},
        {"Border shown, not subscribed", true, false, true, false, 0, "Border",
         cat({{B1 + "true", S1 + "false", B2 + "true", S2 + "false"}, border_values})},
        {"Soft shown: to Border", true, true, false, false, 0, "Border",
         cat({{S1 + "false", B2 + "true", S2 + "false"}, border_values})},
        {"none: to Border", false, false, false, false, 0, "Border",
         cat({{B1 + "true", S1 + "false", B2 + "true", S2 + "false"}, border_values})},
        {"Soft shown and subscribed: off", true, true, true, true, 34, "Soft",
         cat({{B1 + "false", S1 + "false", B2 + "false", S2 + "false"}, removes(soft_values)})},
        {"Soft shown, not subscribed", true, true, false, false, 0, "Soft",
         cat({{B2 + "true", S2 + "true"}, soft_values})},
        {"Border shown: to Soft", true, false, true, true, 33, "Soft",
         cat({removes(border_values), {B1 + "true", S1 + "true", S2 + "true"}, soft_values})},
        {"none: to Soft", false, false, false, false, 0, "Soft",
         cat({{B1 + "true", S1 + "true", B2 + "true", S2 + "true"}, soft_values})},
    };
    for (const Row &r : rows) {
        me_vqewipe_edgedirection_reset();
        with_pattern("2651", r.owner);
        edges(1, r.b1, r.s1);
        edges(2, r.b2, r.s2);
        // Reported edges may have subscribed the owner's values; those lines are dropped, so the
        // removes expected below can only come from the key.
        sent();
        key("LOCAL@Edge/Direction@Edge", r.key);
        EXPECT_EQ(sent(), r.lines) << r.name;
    }
}

TEST_F(MeVqewipeEdgeDir, ChannelKeys)
{
    with_pattern("3601", 33);
    edges(1, true, false);
    sent();
    // All three channels are selected, so this press releases the first and channel 2 becomes
    // current. The order matters: the old channel's values are removed, the new channel's switches
    // are subscribed, the shown edge is put on channels 2 and 3, and then the values of channel 2
    // are added.
    key("LOCAL@Edge/Direction@Ch Select@1st Ch", "*");
    MeVqewipeEdgeDirView v = me_vqewipe_edgedirection_view();
    EXPECT_EQ(v.ch, 1);
    EXPECT_EQ(std::vector<int>(v.chsel, v.chsel + 3), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(sent(), (Lines{"remove " + E + "Edge@Border@Width@1", "remove " + E + "Edge@Border@Lum@1",
                             "remove " + E + "Edge@Border@Sat@1", "remove " + E + "Edge@Border@Hue@1",
                             "add " + E + "Edge@Border@2", "add " + E + "Edge@Soft Border@2",
                             "put " + E + "Edge@Border@2#true", "put " + E + "Edge@Soft Border@2#false",
                             "put " + E + "Edge@Border@3#true", "put " + E + "Edge@Soft Border@3#false",
                             "add " + E + "Edge@Border@Width@2", "add " + E + "Edge@Border@Lum@2",
                             "add " + E + "Edge@Border@Sat@2", "add " + E + "Edge@Border@Hue@2"}));
    EXPECT_EQ(BT_GetLamp(35), 0);
    // a one-channel pattern: nothing
    with_pattern("1201");
    key("LOCAL@Edge/Direction@Ch Select@1st Ch", "*");
    EXPECT_EQ(sent(), Lines{});
    // the smaller model's 3rd Ch key releases and ends
    SYS_RefSwrType = 256;
    with_pattern("2651", 34);
    sent();
    key("LOCAL@Edge/Direction@Ch Select@3rd Ch", "*");
    EXPECT_EQ(starting(sent(), "add "), Lines{});
    EXPECT_EQ(me_vqewipe_edgedirection_view().chsel[2], 0);
}

TEST_F(MeVqewipeEdgeDir, PatternLimitAndRelease)
{
    with_pattern("1201");
    notify(E + "Pattern Limit#true");
    EXPECT_EQ(BT_GetLamp(20), 1);
    // A value other than true or false is ignored and the state stays on, which is why the next
    // press puts false.
    notify(E + "Pattern Limit#yes");
    EXPECT_EQ(me_vqewipe_edgedirection_view().ptnlimit, 1);
    key("LOCAL@Edge/Direction@Pattern Limit", "*");
    EXPECT_EQ(sent(), (Lines{"put " + E + "Pattern Limit#false"}));
    key("LOCAL@Edge/Direction@Pattern Limit", "*", 1); // only took the knob column
    EXPECT_EQ(sent(), Lines{});
    // The key sends the opposite of the reported state, so the reply is played back before the
    // next press is expected to put true.
    notify(E + "Pattern Limit#false");
    key("LOCAL@Edge/Direction@Pattern Limit", "*");
    EXPECT_EQ(sent(), (Lines{"put " + E + "Pattern Limit#true"}));

    key("LOCAL@Edge/Direction@Pattern Limit Release", "Auto");
    EXPECT_EQ(sent(), (Lines{"put " + E + "Pattern Limit Release#Auto"}));
    notify(E + "Pattern Limit Release#Independ");
    EXPECT_EQ(BT_GetLamp(22), 1);
    // An unknown release mode leaves the lamps alone, so Independ stays lit.
    notify(E + "Pattern Limit Release#Other");
    EXPECT_EQ(BT_GetLamp(22), 1);
    // the knob column of the pattern limit points at its value
    NB_Create(reinterpret_cast<const KnobDef *>(bt_me_vqewipe_edgedirection[3].knob), 0);
    sent();
    lmsg(LMSG_KNOBCREATE, 20);
    EXPECT_TRUE(has(sent(), "add " + E + "Pattern Limit@Pattern Limit"));
    NB_Create(reinterpret_cast<const KnobDef *>(bt_me_vqewipe_edgedirection[5].knob), 0);
    sent();
    key("LOCAL@Edge/Direction@Pattern Limit Release", "Independ");
    Lines s = sent();
    EXPECT_TRUE(has(s, "put " + E + "Pattern Limit Release#Independ"));
    EXPECT_TRUE(has(s, "add " + E + "Pattern Limit Release@Independ@Transition Rate"));
}

// The SUB layer's Flat Color key puts under the bank's Wipe, not VQE Wipe.
TEST_F(MeVqewipeEdgeDir, FlatColorAndSubEnable)
{
    open_page(0x15640000);
    sent();
    key("LOCAL@Edge/Direction@Flat Color", "");
    EXPECT_EQ(sent(), (Lines{"put M/E-1 SUB@Wipe@Edge/Direction@Edge Fill#Matte"}));
    key("LOCAL@Edge/Direction@Flat Color", "", 1);
    EXPECT_EQ(sent(), Lines{});
    // Switching the SUB wipe off greys all twelve keys. Switching it on frees those that need no
    // pattern, while 33 to 37 wait for the reply to the pattern read that is sent at the same
    // time.
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#false");
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}));
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#true");
    EXPECT_EQ(greyed(), (std::set<int>{33, 34, 35, 36, 37}));
    EXPECT_TRUE(has(sent(), "read M/E-1 SUB@VQE Wipe@Pattern Select@Pattern"));
    // locked out: greyed at creation, patterns ignored
    SYS_DWSubEnable = 0;
    open_page(0x15640000);
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 51}));
    sent();
    notify("M/E-1 SUB@VQE Wipe@Pattern Select@Pattern#2651");
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(MeVqewipeEdgeDir, BorderKnobs)
{
    with_pattern("2651", 34);
    // Panel knobs count from 0 and column knobs from 1, so Knob1 is knob 2, Soft. Two detents step
    // by 32, and the put goes to both channels of the pattern. A value set on the column is sent
    // as it is, without the diff prefix.
    notify("Panel@Common@Knob1#2");
    double v = 12.5;
    lmsg(LMSG_KNOBFVAR, 5, MsgArg(&v), 1);
    lmsg(LMSG_KNOBDEFAULT, 3);
    EXPECT_EQ(sent(), (Lines{"put " + E + "Edge@Soft Border@Soft@1#diff32.00", "put " + E + "Edge@Soft Border@Soft@2#diff32.00",
                             "put " + E + "Edge@Soft Border@Hue@1#12.50", "put " + E + "Edge@Soft Border@Hue@2#12.50",
                             "default " + E + "Edge@Soft Border@Lum@1", "default " + E + "Edge@Soft Border@Lum@2"}));
    // The same panel knobs now act for Border: the owner alone picks the path, and one detent back
    // gives -8.
    BT_SetKnobAssign(33);
    notify("Panel@Common@Knob0#-1");
    EXPECT_EQ(sent(), (Lines{"put " + E + "Edge@Border@Width@1#diff-8.00", "put " + E + "Edge@Border@Width@2#diff-8.00"}));
    // values of the subscribed items shown on their knobs
    NB_Create(reinterpret_cast<const KnobDef *>(bt_me_vqewipe_edgedirection[7].knob), 0);
    notify(E + "Edge@Soft Border@Soft@1#33");
    notify(E + "Edge@Soft Border@Hue@1#120");
    EXPECT_DOUBLE_EQ(NB_GetVar(2), 33);
    EXPECT_DOUBLE_EQ(NB_GetVar(5), 120);
    // knobs beyond the five places, another owner, typed values with cx 0
    sent();
    notify("Panel@Common@Knob7#1");
    lmsg(LMSG_KNOBFVAR, 9, MsgArg(&v), 1);
    lmsg(LMSG_KNOBDEFAULT, 0);
    lmsg(LMSG_KNOBFVAR, 1, MsgArg(&v), 0);
    BT_SetKnobAssign(20);
    notify("Panel@Common@Knob0#1");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_NE(log().find("border knob 7 refused"), std::string::npos);
}

} // namespace
