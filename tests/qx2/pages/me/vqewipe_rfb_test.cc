// The Remove From Begin sub-pages of the bank Modify pages and of the keys'
// VQE Wipe Adjust pages: their rows and keys, the channels of the pattern
// (shared with the parent page), the Crop Transition and Release
// Transition lamps and keys, and the lines of creation and leaving.
#include "qx2/pages/me/me_key_trans.h"
#include "qx2/pages/me/me_vqewipe_pages.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/me_key_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using me_key_kit::has;
using me_key_kit::Lines;
using me_key_kit::starting;

// Drives the Remove From Begin pages the way the daemon and the operator would: notify() feeds
// replies, key() presses a button, and sent(), BT_GetVisible() and BT_GetLamp() show the result. A
// pattern reply sets the number of channels; each channel then has a Crop Trans and a Crop After
// Trans item to subscribe, and a key press writes to the selected channels. Bank and key pages
// follow the same course but keep their state in separate views. The Crop Transition value of the
// first channel decides whether the Release Transition keys can be used. Tests set the global
// switcher settings before opening a page whose layout depends on them.
const std::string R = "M/E-1@VQE Wipe@Modify@Remove From Begin@";
// The daemon path says "VQE Wipe Adjust", while the page row's path says "VQE Wipe Adj"; the two
// texts are not interchangeable.
const std::string K = "M/E-2@Key3@Transition@VQE Wipe Adjust@Remove From Begin@";

TEST(MeVqewipeRemoveFromBeginTables, KeysAndRows)
{
    // The bank and the key table are separate but must hold the same six rows, so both are held
    // against one list.
    for (const ButtonDef *table : {bt_me_vqewipe_modify_removefrombigin, bt_me_key_trans_vqewipeadj_removefrombigin}) {
        Lines rows;
        // A button table ends at the first id that is not positive.
        for (const ButtonDef *b = table; b->id > 0; b++)
            rows.push_back(std::to_string(b->id) + "|" + b->caption + "|" + b->group + "|" + std::to_string(b->type) +
                           "|" + b->command[0] + "|" + std::to_string(b->x1) + "," + std::to_string(b->y1));
        // Caption and value differ: the key "Last 5%" sends "Last 5p". The keys stand 98 apart,
        // which places Last 5% at 504 and Off at 602.
        EXPECT_EQ(rows, (Lines{"17|Cut|Crop Transition|2|LOCAL@Crop Trans#Cut|112,272",
                               "18|Last 5%|Crop Transition|2|LOCAL@Crop Trans#Last 5p|210,272",
                               "19|Linear|Crop Transition|2|LOCAL@Crop Trans#Linear|308,272",
                               "20|Last 30%|Release Transition|2|LOCAL@Crop After Trans#Last 30p|406,272",
                               "21|Last 5%|Release Transition|2|LOCAL@Crop After Trans#Last 5p|504,272",
                               "22|Off|Release Transition|2|LOCAL@Crop After Trans#Off|602,272"}));
    }
    // the back key returns to the Modify page of the same bank and layer,
    // or to the key's VQE Wipe Adjust page
    struct Row {
        // The page the back key opens. It differs from the page's own id in the last digit:
        // 0x11650001 goes back to 0x11650000, and 0x11160007 to 0x11160003.
        uint32_t id, back;
        const char *path[5];
    } rows[] = {
        {0x11650001, 0x11650000, {"M/E-1", "VQE Wipe", "Modify", "Remove From Begin"}},
        {0x17650001, 0x17650000, {"M/E-3", "VQE Wipe", "Modify", "Remove From Begin"}},
        {0x18650001, 0x18650000, {"PGM/PST", "VQE Wipe", "Modify", "Remove From Begin"}},
        {0x11160007, 0x11160003, {"M/E-1", "Key1", "Transition", "VQE Wipe Adj", "Remove From Begin"}},
        {0x14460007, 0x14460003, {"PGM/PST", "DSK4", "Transition", "VQE Wipe Adj", "Remove From Begin"}},
    };
    for (const Row &r : rows) {
        const PageTable *t = me_key_kit::page_row(r.id);
        ASSERT_NE(t, nullptr) << std::hex << r.id;
        EXPECT_EQ(t->slots[0].kind, OBJ_BA);
        EXPECT_EQ(t->slots[0].def, &base_sub);
        EXPECT_EQ(static_cast<uint32_t>(t->slots[0].arg), r.back) << std::hex << r.id;
        // Bank paths have four parts, so the fifth pointer of the row is null and ends the loop
        // early.
        for (int i = 0; i < 5 && r.path[i]; i++)
            EXPECT_STREQ(t->path[i], r.path[i]) << std::hex << r.id;
    }
}

// Page fixture that fixes the three global settings the page's layout and keys depend on, and
// clears the channel state shared with the Modify page before and after each test.
class MeVqewipeRemoveFromBegin : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        me_vqewipe_modify_reset();
        saved_type_ = SYS_RefSwrType;
        saved_sub_ = SYS_DWSubEnable;
        saved_fmem_ = SYS_FmemV6;
        SYS_RefSwrType = 64;
        SYS_DWSubEnable = 1;
        SYS_FmemV6 = 1;
    }
    void TearDown() override
    {
        pages_kit::PageTest::TearDown();
        SYS_RefSwrType = saved_type_;
        SYS_DWSubEnable = saved_sub_;
        SYS_FmemV6 = saved_fmem_;
        me_vqewipe_modify_reset();
    }
    // Ids with a top byte of 0x15 or more are opened by their table row instead of by number, as
    // 0x16650001 is. An id without a row opens nothing and reports nothing here.
    static void open_page(uint32_t id)
    {
        if ((id >> 24) < 0x15)
            open(id);
        else if (PageTable *row = me_key_kit::page_row(id))
            open_row(*row);
    }
    // Opens M/E-1's page, answers its pattern subscription and discards all lines up to then,
    // including those the pattern itself caused.
    void with_pattern(const char *pattern)
    {
        open(0x11650001);
        notify(std::string("M/E-1@VQE Wipe@Pattern Select@Pattern#") + pattern);
        sent();
    }
    // Sends the button's message without a touch. Path and value are the two halves of the table
    // command: "LOCAL@Crop Trans#Cut" is split at the "#".
    static void key(const char *path, const char *value) { lmsg(LMSG_BTNSEL, MsgArg(path), MsgArg(value), 0); }
    // Collects the keys whose visibility is 1. A key taken off the page has 2 and so does not
    // count as greyed.
    static std::set<int> greyed()
    {
        std::set<int> out;
        for (int id = 17; id <= 22; id++)
            if (BT_GetVisible(id) == 1)
                out.insert(id);
        return out;
    }
    int saved_type_ = 0, saved_sub_ = 0, saved_fmem_ = 0;
};

TEST_F(MeVqewipeRemoveFromBegin, LinesAndSharedChannels)
{
    open(0x11650001);
    EXPECT_TRUE(has(sent(), "add M/E-1@VQE Wipe@Pattern Select@Pattern"));
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#2651");
    EXPECT_EQ(sent(), (Lines{"add " + R + "Crop Trans@1", "add " + R + "Crop After Trans@1", "add " + R + "Crop Trans@2",
                             "add " + R + "Crop After Trans@2"}));
    // the Modify page's channel state: every channel selected, the first current
    MeVqewipeModifyView v = me_vqewipe_modify_view();
    EXPECT_STREQ(v.reg, "M/E-1");
    EXPECT_EQ(v.ptn, 2);
    EXPECT_EQ(v.ch, 0);
    EXPECT_EQ(std::vector<int>(v.chsel, v.chsel + 4), (std::vector<int>{1, 1, 0, 0}));
    // each reply adds the channels again, without a removal
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#2651");
    EXPECT_EQ(sent(), (Lines{"add " + R + "Crop Trans@1", "add " + R + "Crop After Trans@1", "add " + R + "Crop Trans@2",
                             "add " + R + "Crop After Trans@2"}));
    CreatePage(0x00110000);
    // Each item is removed once although two replies added it twice.
    EXPECT_EQ(starting(sent(), "remove "),
              (Lines{"remove M/E-1@VQE Wipe@Pattern Select@Pattern", "remove " + R + "Crop Trans@1",
                     "remove " + R + "Crop After Trans@1", "remove " + R + "Crop Trans@2",
                     "remove " + R + "Crop After Trans@2"}));
}

// Every pattern reply, the same pattern again or another, adds both items
// of each of its channels again and removes none (the daemon keeps one
// subscription per item); leaving removes those of the last pattern's
// channels.
TEST_F(MeVqewipeRemoveFromBegin, EveryPatternAddsTheChannelItemsAgain)
{
    struct Page {
        uint32_t id;
        std::string pattern, prefix;
    } pages[] = {{0x11650001, "M/E-1@VQE Wipe@Pattern Select@Pattern#", R},
                 {0x12360007, "M/E-2@Key3@Transition@VQE Wipe Adjust@Pattern Select@Pattern#", K}};
    struct Reply {
        const char *pattern;
        // Channels the pattern has, and so half the number of lines each reply must cause.
        int channels;
    } replies[] = {{"2651", 2}, {"2651", 2}, {"3601", 3}, {"3601", 3}, {"1201", 1}, {"7001", 1}, {"2861", 2}};
    auto items = [](const std::string &verb, const std::string &prefix, int channels) {
        Lines out;
        for (int c = 1; c <= channels; c++) {
            out.push_back(verb + " " + prefix + "Crop Trans@" + std::to_string(c));
            out.push_back(verb + " " + prefix + "Crop After Trans@" + std::to_string(c));
        }
        return out;
    };
    for (const Page &p : pages) {
        // The same state would otherwise carry over from one page's run to the next.
        me_vqewipe_modify_reset();
        open(p.id);
        sent();
        for (const Reply &r : replies) {
            notify(p.pattern + r.pattern);
            // The whole output is compared, so a removal would fail here too. The step from 3601
            // to 1201 is the telling one: channels 2 and 3 are no longer in use, yet nothing is
            // removed.
            EXPECT_EQ(sent(), items("add", p.prefix, r.channels)) << std::hex << p.id << " " << r.pattern;
        }
        CreatePage(0x00110000);
        // Two channels, because the last reply was 2861. Channel 3, added for 3601, is not among
        // the removals.
        EXPECT_EQ(starting(sent(), "remove " + p.prefix), items("remove", p.prefix, 2)) << std::hex << p.id;
    }
}

// A key press reaches every selected channel; the lamps show the first.
TEST_F(MeVqewipeRemoveFromBegin, KeysAndLamps)
{
    with_pattern("2861");
    key("LOCAL@Crop Trans", "Last 5p");
    key("LOCAL@Crop After Trans", "Off");
    EXPECT_EQ(sent(), (Lines{"put " + R + "Crop Trans@1#Last 5p", "put " + R + "Crop Trans@2#Last 5p",
                             "put " + R + "Crop After Trans@1#Off", "put " + R + "Crop After Trans@2#Off"}));
    struct Row {
        const char *note;
        std::set<int> greyed;
        int lamp; // the lit Crop Transition key
    } rows[] = {{"Crop Trans@1#Cut", {20, 21, 22}, 17},
                {"Crop Trans@1#Last 5p", {}, 18},
                {"Crop Trans@1#Linear", {20, 21, 22}, 19},
                {"Crop Trans@2#Last 5p", {20, 21, 22}, 19},
                {"Crop Trans@0#Last 5p", {20, 21, 22}, 19},
                {"Crop Trans@5#Last 5p", {20, 21, 22}, 19},
                {"Crop Trans@#Last 5p", {20, 21, 22}, 19},
                {"Crop Trans@1@1#Last 5p", {20, 21, 22}, 19}};
    for (const Row &r : rows) {
        notify(R + r.note);
        EXPECT_EQ(greyed(), r.greyed) << r.note;
        EXPECT_EQ(BT_GetLamp(r.lamp), 1) << r.note;
    }
    // Without the "Modify" part the path is not this page's, so the release keys stay greyed.
    notify("M/E-1@VQE Wipe@Remove From Begin@Crop Trans#Last 5p");
    EXPECT_EQ(greyed(), (std::set<int>{20, 21, 22}));
    EXPECT_NE(log().find("channel [5] out of range"), std::string::npos);
    notify(R + "Crop After Trans@1#Last 30p");
    notify(R + "Crop After Trans@2#Off");
    // The lamp follows channel 1 even while the release keys are greyed, and channel 2's Off does
    // not light key 22.
    EXPECT_EQ(BT_GetLamp(20), 1);
    EXPECT_EQ(BT_GetLamp(22), 0);
}

TEST_F(MeVqewipeRemoveFromBegin, PatternsAndModels)
{
    with_pattern("1701");
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(sent(), Lines{});
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern#x");
    EXPECT_EQ(sent(), Lines{});
    // A text that is no pattern leaves no channels and subscribes nothing, but the Crop Transition
    // keys are no longer greyed as they were for 1701.
    EXPECT_EQ(greyed(), (std::set<int>{20, 21, 22}));
    EXPECT_EQ(me_vqewipe_modify_view().ptn, 0);
    // switcher model 1: no Last 5% release
    SYS_RefSwrType = 1;
    with_pattern("3601");
    notify(R + "Crop Trans@1#Last 5p");
    // Last 5% as the crop transition would normally free this key; on model 1 it stays off the
    // page all the same.
    EXPECT_EQ(BT_GetVisible(21), 2);
    // the older frame memory: Off takes the place of Last 5%
    SYS_RefSwrType = 64;
    // The switcher type is already back at 64, so key 21 is now missing because of the frame
    // memory alone. The page is opened again after the change.
    SYS_FmemV6 = 0;
    open(0x11650001);
    EXPECT_EQ(BT_GetVisible(21), 2);
    const ButtonEntry *off = BT_Find(22);
    ASSERT_NE(off, nullptr);
    // Off moves from 602 to 504, the place key 21 would have, and ends at 588.
    EXPECT_EQ((std::vector<int>{off->x1, off->y1, off->x2, off->y2}), (std::vector<int>{504, 272, 588, 337}));
}

TEST_F(MeVqewipeRemoveFromBegin, SubLayer)
{
    open_page(0x16650001);
    EXPECT_TRUE(has(sent(), "add M/E-2 SUB@VQE Wipe@Pattern Select@Pattern"));
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#false");
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22}));
    notify("Engineering Setup@Switcher@Config@VQE Wipe Sub Enable#true");
    // Switching the sub wipe on again reads the pattern once instead of adding it, since the
    // subscription made on opening still stands.
    EXPECT_EQ(sent(), (Lines{"read M/E-2 SUB@VQE Wipe@Pattern Select@Pattern"}));
    SYS_DWSubEnable = 0;
    open_page(0x16650001);
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22}));
    sent();
    // With the sub wipe off from the start, even a valid pattern and a Last 5% value subscribe
    // nothing and free no key.
    notify("M/E-2 SUB@VQE Wipe@Pattern Select@Pattern#1201");
    notify("M/E-2 SUB@VQE Wipe@Modify@Remove From Begin@Crop Trans@1#Last 5p");
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(greyed(), (std::set<int>{17, 18, 19, 20, 21, 22}));
}

// The key pages: seven path components, the key's VQE Wipe Adjust state.
TEST_F(MeVqewipeRemoveFromBegin, KeyPages)
{
    open(0x12360007);
    EXPECT_TRUE(has(sent(), "add M/E-2@Key3@Transition@VQE Wipe Adjust@Pattern Select@Pattern"));
    notify("M/E-2@Key3@Transition@VQE Wipe Adjust@Pattern Select@Pattern#3601");
    EXPECT_EQ(sent(), (Lines{"add " + K + "Crop Trans@1", "add " + K + "Crop After Trans@1", "add " + K + "Crop Trans@2",
                             "add " + K + "Crop After Trans@2", "add " + K + "Crop Trans@3",
                             "add " + K + "Crop After Trans@3"}));
    // The key pages keep their own state, whose reg names bank and key together.
    MeKeyVqewipeadView v = me_key_vqewipead_view();
    EXPECT_STREQ(v.reg, "M/E-2@Key3");
    EXPECT_EQ(v.ptn, 3);
    key("LOCAL@Crop Trans", "Cut");
    EXPECT_EQ(sent(), (Lines{"put " + K + "Crop Trans@1#Cut", "put " + K + "Crop Trans@2#Cut", "put " + K + "Crop Trans@3#Cut"}));
    notify(K + "Crop Trans@1#Last 5p");
    EXPECT_EQ(greyed(), (std::set<int>{}));
    // The path lacks "Transition". Had it been accepted, Cut would have greyed keys 20, 21 and 22.
    notify("M/E-2@Key3@VQE Wipe Adjust@Remove From Begin@Crop Trans@1#Cut");
    EXPECT_EQ(greyed(), (std::set<int>{}));
    // the switcher model 1 rule is the bank pages' only
    SYS_RefSwrType = 1;
    notify(K + "Crop Trans@1#Last 5p");
    EXPECT_NE(BT_GetVisible(21), 2);
    CreatePage(0x00110000);
    // Seven is the pattern itself plus two items for each of the three channels of 3601.
    EXPECT_EQ(starting(sent(), "remove ").size(), 7u);
}

} // namespace
