// Tab row, top-menu column and page procedure slot: building from the
// definition rows with their subscriptions, touches, lamps from
// notifications, drawing (synthetic font, generated pictures) and the page
// procedure's forwarding. Lines to the daemon go to a stand-in on loopback.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using Lines = std::vector<std::string>;

class Tabs : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the bodies can rely on graphics
    // and daemon. The tree is set after the reset, so that the reset cannot replace it.
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(menu_kit::link_graphics());
        ASSERT_TRUE(daemon.open());
        GL_NowTree = kTree;
    }
    // Puts back the globals that single tests change, such as SYS_RefSwrType and the key
    // assignment, so that the order of tests does not matter. The daemon is closed last, after the
    // objects that send to it have been reset.
    void TearDown() override
    {
        Objects_Reset();
        GFX_Reset();
        for (int i = 0; i < 4; i++)
            multiprogram2_me[i] = 0;
        std::memset(GL_SwConfKeyAssign, 0, sizeof GL_SwConfKeyAssign);
        SYS_RefSwrType = 0;
        menu_kit::reset_runtime();
        daemon.close();
    }
    // The lines sent since the last call.
    Lines sent() { return daemon.sent(); }
    // Hands a notification straight to one object's procedure, without the dispatcher. The third
    // argument is the hash of the path and has to belong to the same string as the first.
    static void notify(int (*proc)(int, intptr_t, intptr_t, intptr_t, intptr_t), const char *path, const char *value)
    {
        proc(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0);
    }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }
    // The picture's top rows and left columns stand at (x, y).
    bool picture_at(const char *name, int x, int y) const { return menu_kit::picture_at(screen, name, x, y); }

    // Static, so the pointer left in GL_NowTree stays valid after the fixture object is gone. The
    // six names not given are null.
    static constexpr const char *kTree[8] = {"Home", "Top Menu List"};
    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
};

// Tabs 1, 2, 3 and 5: tab 1 has a lamp path, tab 2 two of them.
TabDef tab(int id, const char *caption, uint32_t page, std::vector<const char *> cmds = {})
{
    TabDef d{};
    d.id = id;
    d.caption = caption;
    d.page = page;
    // Commands land in slots 0, 3, 6 and so on, so a reader that stopped at the first empty slot
    // would miss the second one. At most eleven fit, the last in slot 30.
    for (size_t k = 0; k < cmds.size(); k++)
        d.command[k * 3] = cmds[k]; // spread over the 32 slots
    return d;
}
// Id 4 is left out on purpose, which makes the tests tell a tab's id from its index in the table:
// tab 5 is the fourth row yet stands at the fifth position. The empty row ends the table.
std::vector<TabDef> standard_tabs()
{
    return {tab(1, "One", 0x00110001, {"Info@ObjectTest@Tab1#on"}),
            tab(2, "Two", 0x00110002, {"Info@ObjectTest@Tab2a#1", "Info@ObjectTest@Tab2b#yes"}),
            tab(3, "Three", 0x00110003), tab(5, "Five", 0x00110005), TabDef{}};
}

// Left edge of a tab: tab 1 starts at 100 and tab 2 at 186, so a tab is 86 pixels wide.
int tab_x(int id) { return 86 * id + 14; }

// ---- tab row

TEST_F(Tabs, BuildSubscribesAndDraws)
{
    auto tabs = standard_tabs();
    // A colour unlike the pictures goes underneath, so a picture found afterwards must have been
    // drawn by the build itself; no tick is sent in between.
    TDL_FillRect(0, 0, 799, 599, 0x123456);
    ASSERT_EQ(HF_Create(tabs.data(), 2), 0);
    // The part after the # is the value that lights the lamp and is not sent: the subscription
    // names the path alone. Tab 2 subscribes to both of its paths.
    EXPECT_EQ(sent(), (Lines{"add Info@ObjectTest@Tab1", "add Info@ObjectTest@Tab2a", "add Info@ObjectTest@Tab2b"}));
    for (int id : {1, 2, 3, 5})
        EXPECT_EQ(HF_GetDisplay(id), 1) << id;
    // No definition row gives -1, as opposed to 0 for a hidden tab. The blank picture is still
    // drawn at its place.
    EXPECT_EQ(HF_GetDisplay(4), -1);
    EXPECT_TRUE(picture_at("HF_off", tab_x(1), 531));
    EXPECT_TRUE(picture_at("HF_on", tab_x(2), 531));
    EXPECT_TRUE(picture_at("HF_blank", tab_x(4), 531));
    EXPECT_TRUE(picture_at("HF_blank", tab_x(7), 531));
    EXPECT_EQ(px(tab_x(1) + 9, 531 + 10), 0xFFFFFFu); // caption white
    EXPECT_EQ(px(tab_x(2) + 9, 531 + 10), 0x000000u); // black on the selected tab
    // Taking the row down unsubscribes every path.
    EXPECT_EQ(HF_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), (Lines{"remove Info@ObjectTest@Tab1", "remove Info@ObjectTest@Tab2a", "remove Info@ObjectTest@Tab2b"}));
    EXPECT_EQ(HF_GetDisplay(1), -1);
}

TEST_F(Tabs, SmallTabsOnTheTimeLine)
{
    // With Time Line as the second name of the tree, the row uses the HFS pictures and starts at
    // 556 instead of 531. The tree must be in place before the build, which already draws.
    static const char *const tree[8] = {"Key Frame", "Time Line"};
    GL_NowTree = tree;
    auto tabs = standard_tabs();
    HF_Create(tabs.data(), 1);
    EXPECT_TRUE(picture_at("HFS_on", tab_x(1), 556));
    EXPECT_TRUE(picture_at("HFS_off", tab_x(2), 556));
    EXPECT_TRUE(picture_at("HFS_blank", tab_x(4), 556));
    EXPECT_EQ(px(tab_x(2) + 9, 556 + 10), 0xFFFFFFu);
}

TEST_F(Tabs, TouchesOpenTheTabsPage)
{
    static const char *const me2[8] = {"M/E-2", "Key1"};
    GL_NowTree = me2; // the tree's page offset is added to every tab
    auto tabs = standard_tabs();
    HF_Create(tabs.data(), 1);
    // Tab 3 starts at 86 * 3 + 14 = 272, so the touch at 272 in the list below falls on a hidden
    // tab and must open nothing.
    HF_SetDisplay(3, 0);
    // The points test the edges: 100 to 185 belongs to tab 1, 186 to tab 2, and the rows 531 and
    // 595 are the first and last that count. 400 falls on the missing tab 4 and 700 on tab 7,
    // which has no definition either. For M/E-2 the offset is 0x01000000, so 0x00110001 opens as
    // 0x01110001.
    struct Row {
        int x, y;
        uint32_t page; // 0: nothing opens
    } rows[] = {
        {100, 531, 0x01110001}, {185, 595, 0x01110001}, {186, 560, 0x01110002}, {99, 560, 0},
        {150, 530, 0},          {150, 596, 0},          {400, 560, 0},          {460, 560, 0x01110005},
        {272, 560, 0},          {700, 560, 0},
    };
    for (const Row &r : rows) {
        // Cleared before each touch, since a touch that opens nothing leaves the variable as it is
        // and the page of the previous row would show.
        GL_CreatePage = 0;
        HF_Proc(MSG_TOUCHDOWN, r.x, r.y, 0, 0);
        EXPECT_EQ(GL_CreatePage, r.page) << r.x << "," << r.y;
    }
    // The base frame's default mode leaves the row alone.
    BA_SetDefaultButton(1);
    GL_CreatePage = 0;
    HF_Proc(MSG_TOUCHDOWN, 120, 560, 0, 0);
    EXPECT_EQ(GL_CreatePage, 0u);
    // The mode is a global of the base frame, so it is switched off again before the test ends.
    BA_SetDefaultButton(0);
    HF_Create(nullptr, 0);
}

TEST_F(Tabs, LampFollowsTheTemplateValue)
{
    auto tabs = standard_tabs();
    HF_Create(tabs.data(), 1);
    // Samples the lamp bar at its left end, right end and middle, one pixel in each of its three
    // lines. All three must match, so a partly drawn bar counts as off.
    auto lamp = [&](int id) {
        return px(tab_x(id) + 8, 584) == 0xE48B1B && px(tab_x(id) + 77, 585) == 0xC86E05 &&
               px(tab_x(id) + 40, 586) == 0xE48B1B;
    };
    // The rows build on each other, as the lamps keep their state. Tab 2 is lit by either of its
    // paths: after Tab2b says yes, a 0 on Tab2a changes nothing, and only no on Tab2b puts it out.
    // Tab1x must not be taken for Tab1, and onn must not pass for on, so path and value are both
    // compared in full.
    struct Row {
        const char *path, *value;
        bool lamp1, lamp2;
    } rows[] = {
        {"Info@ObjectTest@Tab1", "on", true, false},   {"Info@ObjectTest@Tab1", "off", false, false},
        {"Info@ObjectTest@Tab1", "on", true, false},   {"Info@ObjectTest@Tab2b", "yes", true, true},
        {"Info@ObjectTest@Tab2a", "0", true, true},    {"Info@ObjectTest@Tab2b", "no", true, false},
        {"Info@ObjectTest@Tab1x", "off", true, false}, {"Info@ObjectTest@Tab1", "onn", false, false},
    };
    for (const Row &r : rows) {
        notify(HF_Proc, r.path, r.value);
        // The notification is followed by a tick before any pixel is read, because the redraw is
        // expected there.
        HF_Proc(MSG_TICK, 10, 0, 0, 0);
        EXPECT_EQ(lamp(1), r.lamp1) << r.path << "#" << r.value;
        EXPECT_EQ(lamp(2), r.lamp2) << r.path << "#" << r.value;
        // The bar ends at offset 77; one pixel further there must be no lamp colour, lit or not.
        EXPECT_NE(px(tab_x(1) + 78, 584), 0xE48B1Bu);
    }
    HF_Create(nullptr, 0);
}

TEST_F(Tabs, HiddenTabShowsTheBlankPicture)
{
    auto tabs = standard_tabs();
    HF_Create(tabs.data(), 1);
    // Hiding returns 0 and shows after the next tick. Tab 2 is not the selected one, so it comes
    // back as HF_off.
    EXPECT_EQ(HF_SetDisplay(2, 0), 0);
    HF_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(picture_at("HF_blank", tab_x(2), 531));
    HF_SetDisplay(2, 1);
    HF_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(picture_at("HF_off", tab_x(2), 531));
    HF_Create(nullptr, 0);
}

TEST_F(Tabs, MoreThanEightTabs)
{
    // The row holds eight tabs. A ninth is dropped without failing the build, which still returns
    // 0, and it then reads as not defined.
    std::vector<TabDef> tabs;
    for (int i = 1; i <= 9; i++)
        tabs.push_back(tab(i, "T", 0x00110000 + i));
    tabs.push_back(TabDef{});
    ASSERT_EQ(HF_Create(tabs.data(), 1), 0);
    EXPECT_EQ(HF_GetDisplay(8), 1);
    EXPECT_EQ(HF_GetDisplay(9), -1);
    HF_Create(nullptr, 0);
}

// ---- column

ColumnDef entry(int id, const char *caption, uint32_t page, const char *cmd = nullptr)
{
    return ColumnDef{id, caption, page, cmd};
}
// Top edge of an entry: entry 1 starts at 73 and covers 65 lines, to 137.
int entry_y(int id) { return 65 * id + 8; }

TEST_F(Tabs, ColumnBuildReportsAndRemembersThePage)
{
    // The Key1 entry of an M/E-1 column; the page shown is Border/Crop
    // (page 2) of the Processed Key menu (0x11130000).
    ColumnDef vf[] = {entry(1, "Key1", 0x11110000, "Info@ObjectTest@Col1#true"), entry(2, "Key2", 0x11210000),
                      entry(3, "Wipe", 0x11510000, "Info@ObjectTest@Col3#1"), ColumnDef{}};
    // The page number in the low half is dropped when the page is remembered: 0x11130002 is stored
    // as 0x11130000. It goes into the row of the selected entry, so vf[0] changes and vf[1] keeps
    // its page.
    GL_NowPage = 0x11130002;
    TDL_FillRect(0, 0, 799, 599, 0x123456);
    ASSERT_EQ(VF_Create(vf, 1), 0);
    // Unlike the tab row, the column reports its state with put lines, true on building and false
    // on taking down. The value in the definition is not what is sent: Col3#1 goes out as true.
    EXPECT_EQ(sent(), (Lines{"put Info@ObjectTest@Col1#true", "put Info@ObjectTest@Col3#true"}));
    EXPECT_EQ(vf[0].page, 0x11130000u);
    EXPECT_EQ(vf[1].page, 0x11210000u);
    EXPECT_TRUE(picture_at("VF_on", 3, entry_y(1)));
    EXPECT_TRUE(picture_at("VF_off", 3, entry_y(2)));
    EXPECT_TRUE(picture_at("VF_blank", 3, entry_y(4)));
    EXPECT_EQ(px(12, entry_y(1) + 10), 0x000000u);
    EXPECT_EQ(px(12, entry_y(2) + 10), 0xFFFFFFu);
    EXPECT_EQ(VF_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), (Lines{"put Info@ObjectTest@Col1#false", "put Info@ObjectTest@Col3#false"}));
    EXPECT_EQ(VF_GetDisplay(1), -1);

    // Later, on another page of another entry, touching Key1 reopens the
    // Processed Key page.
    GL_NowPage = 0x11510000;
    // Built from the same array, which is where the remembered page lives. An array made anew for
    // each build would lose it, and the touch would open 0x11110000.
    VF_Create(vf, 3);
    sent();
    GL_CreatePage = 0;
    VF_Proc(MSG_TOUCHDOWN, 40, 100, 0, 0);
    EXPECT_EQ(GL_CreatePage, 0x11130000u);
    VF_Create(nullptr, 0);
}

TEST_F(Tabs, ColumnTouches)
{
    ColumnDef vf[] = {entry(1, "A", 0x11110000), entry(2, "B", 0x11120000), entry(3, "C", 0x11130000),
                      entry(5, "E", 0), entry(7, "G", 0x11170000), ColumnDef{}};
    // No entry has this page and none is selected in the build below, so the table keeps the pages
    // given here.
    GL_NowPage = 0x11990000;
    VF_Create(vf, 0);
    VF_SetDisplay(3, 0);
    struct Row {
        int x, y;
        uint32_t page;
    } rows[] = {
        {3, 73, 0x11110000},  {93, 137, 0x11110000}, {50, 138, 0x11120000}, {94, 100, 0},
        {2, 100, 0},          {50, 72, 0},           {50, 528, 0},          {50, 210, 0}, // hidden
        {50, 300, 0},                                                                    // entry 4: none
        {50, 350, 0},                                                                    // page id 0
        {50, 527, 0x11170000},
    };
    for (const Row &r : rows) {
        GL_CreatePage = 0;
        VF_Proc(MSG_TOUCHDOWN, r.x, r.y, 0, 0);
        EXPECT_EQ(GL_CreatePage, r.page) << r.x << "," << r.y;
    }
    VF_Create(nullptr, 0);
}

// The smaller switcher has no second wipe page: entries 2 and 3 (index)
// that lead to a page 2 of an area lead to page 1.
TEST_F(Tabs, SmallSwitcherPageRewrite)
{
    ColumnDef vf[] = {entry(1, "A", 0x11120000), entry(2, "B", 0x11120000), entry(3, "C", 0x11520000),
                      entry(4, "D", 0x11520000), entry(5, "E", 0x21520000), ColumnDef{}};
    // Ids 3 and 4 are the indexes 2 and 3. Type 256 turns their 0x11520000 into 0x11510000, while
    // entry 5 with 0x21520000 is left alone. The type 2 row comes last and still expects
    // 0x11520000 from the same array, so the rewrite must not be stored in the table.
    struct Row {
        int type, id;
        uint32_t page;
    } rows[] = {{256, 1, 0x11120000}, {256, 2, 0x11120000}, {256, 3, 0x11510000}, {256, 4, 0x11510000},
                {256, 5, 0x21520000}, {2, 3, 0x11520000}};
    for (const Row &r : rows) {
        SYS_RefSwrType = r.type;
        GL_NowPage = 0x11990000;
        VF_Create(vf, 0);
        GL_CreatePage = 0;
        // Ten lines below the top edge is well inside the entry, as an entry is 65 lines high.
        VF_Proc(MSG_TOUCHDOWN, 40, entry_y(r.id) + 10, 0, 0);
        EXPECT_EQ(GL_CreatePage, r.page) << r.type << " " << r.id;
        VF_Create(nullptr, 0);
    }
}

TEST_F(Tabs, ColumnDefaultModeSendsDefaultAndStillOpens)
{
    ColumnDef vf[] = {entry(1, "Home", 0x00110000), ColumnDef{}};
    GL_NowPage = 0x11990000;
    VF_Create(vf, 0);
    // Discards what was sent so far, so the comparison below sees the lines of the touch alone.
    sent();
    // Here the column differs from the tab row: in default mode a touch on a tab does nothing,
    // while an entry sends its default line and opens the page as well.
    BA_SetDefaultButton(1);
    GL_CreatePage = 0;
    VF_Proc(MSG_TOUCHDOWN, 40, 100, 0, 0);
    EXPECT_EQ(sent(), Lines{"default Home@Top Menu List"});
    EXPECT_EQ(GL_CreatePage, 0x00110000u);
    BA_SetDefaultButton(0);
    GL_CreatePage = 0;
    VF_Proc(MSG_TOUCHDOWN, 40, 100, 0, 0);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(GL_CreatePage, 0x00110000u);
    VF_Create(nullptr, 0);
}

TEST_F(Tabs, ColumnLampsAndRedrawNotifications)
{
    ColumnDef vf[] = {entry(1, "A", 0x11110000, "Info@ObjectTest@Col1#on"), entry(2, "B", 0x11120000), ColumnDef{}};
    GL_NowPage = 0x11990000;
    VF_Create(vf, 0);
    // The bar runs from x 11 to 87 in three lines, 53 to 55 below the entry's top. The check at x
    // 88 further down makes sure it ends there.
    auto lamp = [&](int id) {
        int y = entry_y(id);
        return px(11, y + 53) == 0xE48B1B && px(87, y + 54) == 0xC86E05 && px(50, y + 55) == 0xE48B1B;
    };
    notify(VF_Proc, "Info@ObjectTest@Col1", "on");
    VF_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_TRUE(lamp(1));
    EXPECT_NE(px(88, entry_y(1) + 53), 0xE48B1Bu);
    notify(VF_Proc, "Info@ObjectTest@Col1", "off");
    VF_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_FALSE(lamp(1));
    // The key-assign lists redraw every entry.
    for (const char *path :
         {"Engineering Setup@Switcher@Config@M/E Output Assign@List", "Engineering Setup@Switcher@Config@PGM Config@List"}) {
        // Paints over the whole column area, so finding the pictures again proves a full redraw,
        // including entry 2, which has no command of its own.
        TDL_FillRect(3, 73, 93, 527, 0x123456);
        notify(VF_Proc, path, "x");
        VF_Proc(MSG_TICK, 10, 0, 0, 0);
        EXPECT_TRUE(picture_at("VF_off", 3, entry_y(1))) << path;
        EXPECT_TRUE(picture_at("VF_off", 3, entry_y(2))) << path;
    }
    VF_Create(nullptr, 0);
}

// Multi Program 2: where each key of the bank is assigned.
TEST_F(Tabs, KeyAssignMarks)
{
    // The value 0x2 in the colour columns is no colour but means unmarked: the pixel must equal
    // the plain picture. Assignment 1 and 2 give different colours at the left spot, and 3 shows
    // both, with white between them.
    struct Row {
        const char *caption;
        uint32_t page;
        // This index and key_bank count the banks differently: page 0x11100000 goes with index 1
        // here and key_bank 0, page 0x14100000 with index 0 and key_bank 3. Mixing them up would
        // break the first and third rows.
        int mp2_bank; // isMP2SettingME index that runs MP2, -1 none
        int key_bank, key, assign;
        uint32_t at11, at44, at51; // colours at x 11, 44 and 51 of y + 45 (+2)
    } rows[] = {
        {"Key1", 0x11100000, 1, 0, 0, 1, 0x00DDD4, 0x2, 0x2},
        {"DSK2", 0x12100000, 2, 1, 1, 2, 0xE48B1B, 0x2, 0x2},
        {"Key4", 0x14100000, 0, 3, 3, 3, 0x00DDD4, 0xFFFFFF, 0xE48B1B},
        {"Key1", 0x11100000, 2, 0, 0, 1, 0x2, 0x2, 0x2},  // bank not in MP2
        {"Key5", 0x11100000, 1, 0, 0, 1, 0x2, 0x2, 0x2},  // no key caption
        {"Key1", 0x15100000, 1, 0, 0, 1, 0x2, 0x2, 0x2},  // not an M/E page
        {"Key1", 0x11100000, 1, 0, 0, 0, 0x2, 0x2, 0x2},  // not assigned
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.caption) + " " + std::to_string(r.assign));
        for (int i = 0; i < 4; i++)
            multiprogram2_me[i] = i == r.mp2_bank;
        // Leaves a single key assigned, so a mark can come from no other key or bank.
        std::memset(GL_SwConfKeyAssign, 0, sizeof GL_SwConfKeyAssign);
        GL_SwConfKeyAssign[r.key_bank][r.key] = static_cast<uint8_t>(r.assign);
        ColumnDef vf[] = {entry(2, r.caption, r.page), ColumnDef{}};
        GL_NowPage = 0x11990000;
        TDL_FillRect(0, 0, 799, 599, 0x123456);
        VF_Create(vf, 0);
        // Third line of the mark, which starts 45 below the top: for entry 2 that is 138 + 47 =
        // 185.
        int y = entry_y(2) + 45 + 2;
        SDL_Surface *off = GFX_Get("VF_off");
        ASSERT_NE(off, nullptr);
        // Turns the screen position into one inside the picture, which is drawn at x 3 and at the
        // entry's top. VF_off is the right picture because the column is built with no entry
        // selected.
        auto want = [&](int x, uint32_t c) { return c == 0x2 ? menu_kit::surface_rgb(off, x - 3, y - entry_y(2)) : c; };
        EXPECT_EQ(px(12, y), want(12, r.at11));
        EXPECT_EQ(px(45, y), want(45, r.at44));
        EXPECT_EQ(px(52, y), want(52, r.at51));
        VF_Create(nullptr, 0);
    }
}

TEST_F(Tabs, MoreThanFifteenEntries)
{
    // The limit of the column is fifteen entries. The sixteenth is dropped and the build still
    // succeeds, as with the ninth tab.
    std::vector<ColumnDef> vf;
    for (int i = 1; i <= 16; i++)
        vf.push_back(entry(i, "E", 0));
    vf.push_back(ColumnDef{});
    ASSERT_EQ(VF_Create(vf.data(), 0), 0);
    EXPECT_EQ(VF_GetDisplay(15), 1);
    EXPECT_EQ(VF_GetDisplay(16), -1);
    VF_Create(nullptr, 0);
}

// ---- page procedure slot

struct Call {
    int msg;
    intptr_t ax, bx, cx, dx;
};
// Global, because the page procedure definition takes plain function pointers, which cannot carry
// a pointer to the test's own data.
std::vector<Call> Calls;
std::vector<int> Creates;
// Returns 1 on purpose: PC_Proc must answer 0 all the same, so that a page procedure cannot keep
// messages from the slots behind it.
int proc_stop(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    Calls.push_back({msg, ax, bx, cx, dx});
    return 1;
}
int create_note(int on)
{
    Creates.push_back(on);
    return 0;
}

TEST_F(Tabs, PageProcedureSlot)
{
    Calls.clear();
    Creates.clear();
    const PageProcDef def = {proc_stop, create_note};
    EXPECT_EQ(PC_Create(&def, 0), 0);
    // Building calls the create function once with 1, taking down calls it with 0.
    EXPECT_EQ(Creates, std::vector<int>{1});
    // Needs more than 32 bits, so the check fails if an argument is narrowed to int on the way. It
    // takes a 64-bit intptr_t to hold the value.
    const intptr_t big = static_cast<intptr_t>(0x123456789ABCLL);
    EXPECT_EQ(PC_Proc(7, big, -5, 0x7FFFFFFF, -1), 0);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].msg, 7);
    EXPECT_EQ(Calls[0].ax, big);
    EXPECT_EQ(Calls[0].bx, -5);
    EXPECT_EQ(Calls[0].cx, 0x7FFFFFFF);
    EXPECT_EQ(Calls[0].dx, -1);
    // The dispatch goes on to the next slot although the procedure said 1.
    PageTable row{};
    row.id = 0x7F000000;
    // The page procedure stands before the list, so the list gets the message only if the dispatch
    // goes past the first slot. The selected line moving from 0 to 1 shows that it did.
    row.slots[0] = {OBJ_PC, &def, 0};
    row.slots[1] = {OBJ_LS, nullptr, 0};
    ListDef lists[2] = {};
    lists[0] = ListDef{1, 1, 2, 110, 100, {"H"}, {100}, {999}, 0, 1, 0, 100, 300, 0};
    LS_Create(lists, 0);
    LS_SetData(1, 0, 0, "a");
    LS_SetData(1, 0, 1, "b");
    Page = &row;
    SendMessage(LMSG_SBSEL, 2, 0, 1, 0); // the list's down arrow
    // The page row is a local variable, so the global must stop pointing to it before the test
    // ends.
    Page = nullptr;
    EXPECT_EQ(LS_GetNowLine(1), 1);
    LS_Create(nullptr, 0);
    // Taken down: create(0), forgotten.
    EXPECT_EQ(PC_Create(nullptr, 0), 1);
    EXPECT_EQ(Creates, (std::vector<int>{1, 0}));
    // The dispatch above also went through proc_stop, so the record is emptied before checking
    // that a removed procedure is no longer called.
    Calls.clear();
    EXPECT_EQ(PC_Proc(1, 0, 0, 0, 0), 0);
    EXPECT_TRUE(Calls.empty());
    // Taking down an empty slot returns 1 as well but must not call the create function a second
    // time, so the count stays at two.
    EXPECT_EQ(PC_Create(nullptr, 0), 1);
    EXPECT_EQ(Creates.size(), 2u);
    // A definition without functions.
    const PageProcDef empty = {nullptr, nullptr};
    EXPECT_EQ(PC_Create(&empty, 0), 0);
    EXPECT_EQ(PC_Proc(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(PC_Create(nullptr, 0), 1);
}

} // namespace
