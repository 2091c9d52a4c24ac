// Compact Key Module Assign page: the subscriptions, the module buttons
// shown from the key units' module types, the captions and lamps from the
// Module Assign notifications (both pair tables, either order), the puts of
// both choice sets and Default, the selection by touch and the swap of the
// choice sets, the bank column, refused notifications and the locked page.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/config/mp2_compact_key.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/saver.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <cstdio>
#include <string>

namespace {

using namespace config_kit;
using namespace cpkey;
using swr_page_kit::PageTest;

constexpr uint32_t kCk = 0x73210015;
const std::string kCmd = "Engineering Setup@Panel@Config@Compact Key Module Assign";
const std::string kTrans = "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans@Assign";
const std::string kTransEx = "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans Ex@Assign";

class CompactKeyPage : public PageTest {
protected:
    void open_ck()
    {
        switcher(64);
        ASSERT_EQ(open(kCk), kCk);
        sent();
    }
    void unit(int u, const char *ids) { notify(kCmd + "@KY Unit Config@" + std::to_string(u) + "#" + ids); }
    void module(const std::string &um, const char *pair) { notify(kCmd + "@Module Assign@" + um + "#" + pair); }
    // Centre of module button b: 0-15 main base, 16-27 extension.
    void tap(int b)
    {
        if (b < 16)
            touch(241 + 50 * (b % 4) + 23, 132 + 50 * (b / 4) + 23);
        else
            touch(494 + 50 * ((b - 16) % 4) + 23, 132 + 50 * ((b - 16) / 4) + 23);
    }
    void choose(const std::string &path, int n) { press_value(path.c_str(), std::to_string(n).c_str()); }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    static size_t prefixed(const Lines &lines, const std::string &prefix)
    {
        size_t n = 0;
        for (const std::string &l : lines)
            n += l.rfind(prefix, 0) == 0;
        return n;
    }
    static std::string lamps(std::initializer_list<int> ids)
    {
        std::string out;
        for (int id : ids)
            out += BT_GetOnOff(id) ? '1' : '0';
        return out;
    }
};

TEST_F(CompactKeyPage, SubscribesUnitsModulesAndRowsAndRemovesOnLeaving)
{
    switcher(64);
    ASSERT_EQ(open(kCk), kCk);
    Lines lines = sent();
    for (int u = 0; u < 7; u++) {
        EXPECT_TRUE(has(lines, "add " + kCmd + "@KY Unit Config@" + std::to_string(u))) << u;
        for (int m = 0; m < 4; m++)
            EXPECT_TRUE(has(lines, "add " + kCmd + "@Module Assign@" + std::to_string(u) + std::to_string(m)));
    }
    for (const char *row : {"1st Row", "2nd Row", "3rd Row", "4th Row"})
        EXPECT_TRUE(has(lines, std::string("read Engineering Setup@Panel@Config@M/E Assign@") + row));
    EXPECT_EQ(prefixed(with_verbs(lines, {"add"}), "add " + kCmd), 35u);
    EXPECT_EQ(select_btn, 24);
    EXPECT_EQ(change_btn, 255);
    EXPECT_STREQ(CpTransBtnData[27], "N/A");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kCmd + "@KY Unit Config@6"));
    EXPECT_TRUE(has(lines, "remove " + kCmd + "@Module Assign@63"));
    EXPECT_EQ(prefixed(with_verbs(lines, {"remove"}), "remove " + kCmd), 35u);
    EXPECT_FALSE(has(lines, "remove Engineering Setup@Panel@Config@M/E Assign@1st Row"));
}

TEST_F(CompactKeyPage, ModulesShownFromTheUnitTypes)
{
    open_ck();
    // "14" twice and "3A" once: three modules; the fourth position blank.
    unit(2, "14003A0814000000");
    EXPECT_EQ(CpTranslineCnt[2], 3);
    EXPECT_EQ(select_btn, 8); // the first module of the first unit that has one
    tick();
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELs_on", 241, 232, 20, 20));
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSELs_off", 341, 232, 20, 20));
    EXPECT_FALSE(menu_kit::picture_at(screen, "PSELs_off", 391, 232, 20, 20));
    EXPECT_EQ(screen.pixel(391 + 23, 232 + 2), 0x100E18u);
    tap(11);
    EXPECT_EQ(select_btn, 8);
    tap(10);
    EXPECT_EQ(select_btn, 10);
    // A unit before the selected one's takes the selection; a later one not.
    unit(5, "1400000000000000");
    EXPECT_EQ(select_btn, 10);
    unit(1, "3A00000000000000");
    EXPECT_EQ(select_btn, 4);
    unit(2, "0000000000000000");
    EXPECT_EQ(CpTranslineCnt[2], 0);
    EXPECT_EQ(select_btn, 4);
}

TEST_F(CompactKeyPage, ModuleAssignCaptionsAndChoices)
{
    struct Case {
        int unit;
        const char *value;
        int choice;
        const char *caption; // nullptr: unchanged
    };
    const Case cases[] = {
        {0, "PP Key1,PP Key2", 0, "DSK1,2"},
        {0, "PP Key2,PP Key1", 0, "DSK1,2"},
        {1, "PP Key3,PP Key4", 1, "DSK3,4"},
        {2, "Key2,Key1", 2, "Key1,2"},
        {3, "Key3,Key4", 3, "Key3,4"},
        {0, "No Assign,No Assign", 4, "N/A"},
        {0, "Default,Default", 5, nullptr},
        {0, "ME1 Key1,ME1 Key2", 5, nullptr}, // an extension pair on the main base
        {4, "ME1 Key1,ME1 Key2", 0, "M/E-1\nKey1,2"},
        {4, "ME1 Key4,ME1 Key3", 1, "M/E-1\nKey3,4"},
        {5, "ME2 Key1,ME2 Key2", 2, "M/E-2\nKey1,2"},
        {5, "ME2 Key3,ME2 Key4", 3, "M/E-2\nKey3,4"},
        {6, "ME3 Key1,ME3 Key2", 4, "M/E-3\nKey1,2"},
        {6, "ME3 Key3,ME3 Key4", 5, "M/E-3\nKey3,4"},
        {4, "PP Key1,PP Key2", 6, "DSK1,2"},
        {4, "PP Key3,PP Key4", 7, "DSK3,4"},
        {5, "Key1,Key2", 8, "Key1,2"},
        {5, "Key3,Key4", 9, "Key3,4"},
        {6, "No Assign,No Assign", 10, "N/A"},
        {6, "Default,Default", 11, ""},
        {6, "Key1,Key3", 6, nullptr},
        {0, "Key1", -1, nullptr},
        {0, "Key1,Key2,Key3", -1, nullptr},
        {0, "", -1, nullptr},
    };
    for (const Case &c : cases) {
        const char *caption = "?";
        EXPECT_EQ(compact_key_pair_choice(c.unit, c.value, &caption), c.choice) << c.unit << " " << c.value;
        if (c.caption)
            EXPECT_STREQ(caption, c.caption) << c.value;
        else
            EXPECT_EQ(caption, nullptr) << c.value;
    }
}

TEST_F(CompactKeyPage, NotificationsSetCaptionsAndLightTheSelectedChoice)
{
    open_ck();
    unit(0, "1414000000000000");
    tick();
    EXPECT_EQ(lamps({49, 50, 51, 52, 53}), "00001"); // "N/A" lights No Assign
    module("01", "Key4,Key3");
    EXPECT_STREQ(CpTransBtnData[1], "Key3,4");
    EXPECT_EQ(lamps({49, 50, 51, 52, 53}), "00001"); // not the selected module
    module("00", "PP Key2,PP Key1");
    EXPECT_STREQ(CpTransBtnData[0], "DSK1,2");
    EXPECT_EQ(lamps({49, 50, 51, 52, 53}), "10000");
    // No pair: the caption stays.
    module("00", "Key1,Key4");
    EXPECT_STREQ(CpTransBtnData[0], "DSK1,2");
    tap(1);
    tick();
    EXPECT_EQ(lamps({49, 50, 51, 52, 53}), "00010");
}

TEST_F(CompactKeyPage, RefusedNotificationsTouchNothing)
{
    open_ck();
    unit(0, "1400000000000000");
    tick();
    sent();
    const std::string bad_paths[] = {
        kCmd + "@Module Assign@70#Key1,Key2", kCmd + "@Module Assign@04#Key1,Key2",
        kCmd + "@Module Assign@FF#Key1,Key2", kCmd + "@Module Assign@-1#Key1,Key2",
        kCmd + "@Module Assign@0#Key1,Key2",  kCmd + "@Module Assign@000#Key1,Key2",
        kCmd + "@Module Assign@00#Key1",      kCmd + "@Module Assign@00#Key1,Key2,Key3",
        kCmd + "@KY Unit Config@7#1414141414141414", kCmd + "@KY Unit Config@-1#1414141414141414",
        kCmd + "@KY Unit Config@x#1414141414141414", kCmd + "@KY Unit Config@#14",
        "Engineering Setup@Panel@Config@M/E Assign@5th Row#M/E-1",
        "Engineering Setup@Panel@Config@M/E Assign@1st Row#M/E-9",
        "LOCAL@" + kCmd + "@Module Assign@00#Key1,Key2",
        kCmd + "@Module Assign@00#" + std::string(200, 'K') + "," + std::string(200, 'L'),
    };
    for (const std::string &l : bad_paths)
        notify(l);
    EXPECT_STREQ(CpTransBtnData[0], "N/A");
    for (int u = 1; u < 7; u++)
        EXPECT_EQ(CpTranslineCnt[u], 0) << u;
    for (int r = 0; r < 4; r++)
        EXPECT_EQ(CpTransBtnAssign[r], 4) << r;
    EXPECT_EQ(Btn_ReDraw_AllDisp, 0);
    EXPECT_NE(log().find("compact key: module \"70\" refused"), std::string::npos);
    EXPECT_NE(log().find("compact key: unit config \"7\" refused"), std::string::npos);
    // Nothing is taken while the screen saver shows.
    GL_ScreenSaver_Now = 1;
    module("00", "Key1,Key2");
    GL_ScreenSaver_Now = 0;
    EXPECT_STREQ(CpTransBtnData[0], "N/A");
}

TEST_F(CompactKeyPage, ChoicesPutThePairOfTheSelectedModule)
{
    open_ck();
    unit(0, "1400000000000000");
    unit(4, "1414143A00000000");
    tick();
    sent();
    for (int n : {0, 1, 2, 3, 4, 5, 6, -1})
        choose(kTrans, n);
    EXPECT_EQ(puts(), (Lines{"put " + kCmd + "@Module Assign@00#PP Key1,PP Key2",
                             "put " + kCmd + "@Module Assign@00#PP Key3,PP Key4",
                             "put " + kCmd + "@Module Assign@00#Key1,Key2", "put " + kCmd + "@Module Assign@00#Key3,Key4",
                             "put " + kCmd + "@Module Assign@00#No Assign,No Assign",
                             "put " + kCmd + "@Module Assign@FF#Default,Default"}));
    // Module 2 of extension port 1 (button 18): its set swaps in.
    tap(18);
    tick();
    EXPECT_EQ(select_btn, 18);
    EXPECT_EQ(now_posi, 1);
    EXPECT_NE(BT_Find(33), nullptr);
    const char *want[12] = {"ME1 Key1,ME1 Key2",     "ME1 Key3,ME1 Key4", "ME2 Key1,ME2 Key2", "ME2 Key3,ME2 Key4",
                            "ME3 Key1,ME3 Key2",     "ME3 Key3,ME3 Key4", "PP Key1,PP Key2",   "PP Key3,PP Key4",
                            "Key1,Key2",             "Key3,Key4",         "No Assign,No Assign", nullptr};
    for (int n = 0; n < 12; n++) {
        choose(kTransEx, n);
        Lines p = puts();
        ASSERT_EQ(p.size(), 1u) << n;
        EXPECT_EQ(p[0], want[n] ? "put " + kCmd + "@Module Assign@42#" + want[n]
                                : "put " + kCmd + "@Module Assign@FF#Default,Default");
    }
    choose(kTransEx, 12);
    choose(kTransEx, -1);
    press_value(kTransEx.c_str(), "3x");
    EXPECT_TRUE(puts().empty());
    // A main-base module swaps the main-base set back.
    tap(0);
    tick();
    EXPECT_EQ(now_posi, 0);
    EXPECT_EQ(BT_Find(33), nullptr);
    EXPECT_NE(BT_Find(49), nullptr);
}

TEST_F(CompactKeyPage, BankColumnFromTheModuleRows)
{
    open_ck();
    struct Case {
        const char *row, *value;
        int r, bank;
    };
    const Case cases[] = {{"1st Row", "M/E-2", 0, 1}, {"2nd Row", "P/P", 1, 3}, {"3rd Row", "M/E-1", 2, 0},
                          {"4th Row", "M/E-3", 3, 2}, {"1st Row", "No Assign", 0, 4}};
    for (const Case &c : cases) {
        notify(std::string("Engineering Setup@Panel@Config@M/E Assign@") + c.row + "#" + c.value);
        EXPECT_EQ(CpTransBtnAssign[c.r], c.bank) << c.row;
        EXPECT_EQ(Pnl_ReDraw_Disp, 1);
        tick();
        EXPECT_EQ(Pnl_ReDraw_Disp, 0);
    }
}

TEST_F(CompactKeyPage, LockedPageKeepsTheSelection)
{
    lock_file(root, {kCk});
    open_ck();
    unit(0, "1414000000000000");
    unit(4, "1400000000000000");
    tick();
    for (int id : {49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
    tap(1);
    tap(16);
    EXPECT_EQ(select_btn, 0);
    // The extension set comes up locked too.
    select_btn = 16;
    Btn_ReDraw_Disp = 1;
    tick();
    ASSERT_EQ(now_posi, 1);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
