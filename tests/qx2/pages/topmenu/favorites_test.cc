// The favourites store and the Home pages: the id texts, the notification
// parsers, the lines the pages and the page-jump window's services write,
// the Top Menu List's buttons, the button states of the edit pages and the
// one-time version pane.
#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/topmenu/favorites.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kShortcut = "Info@Operation Setup Data@Shortcut Name@";
const std::string kGroup = "Info@Operation Setup Data@Group Name@";

bool disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 1;
}
// Panes open, and the id of the last one made (0 without any).
int panes_with(const char *title)
{
    int n = 0;
    for (PaneNode *p = PaneRoot; p; p = p->next)
        n += !title || (p->title && std::strcmp(p->title, title) == 0);
    return n;
}
int newest_pane()
{
    int id = 0;
    for (PaneNode *p = PaneRoot; p; p = p->next)
        id = std::max(id, p->id);
    return id;
}
bool hidden(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 2;
}

class Favorites : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Favorites_Reset();
        GL_SRAM_12K_Extension = 1;
        GL_MenuMacro_Run = 0;
    }
    void TearDown() override
    {
        while (PaneRoot)
            pane_delete(PaneRoot->id);
        Favorites_Reset();
        GL_SRAM_12K_Extension = 0;
        GL_MenuMacro_Run = 0;
        pages_kit::PageTest::TearDown();
    }
    std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    void open_page(const PageTable &r)
    {
        row = r;
        open_row(row);
        tick();
        tick();
    }
    // Touches a key of the open window and lets its flash run out.
    static void window_key(int code)
    {
        for (WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == code) {
                WindowProc(MSG_TOUCHDOWN, WinX + r->x + 2, WinY + r->y + 2, 0, 0);
                break;
            }
        ASSERT_TRUE(testsupport::wait_until(
            [] {
                WindowProc(MSG_TICK, 20, 0, 0, 0);
                return GetWindow() == 0;
            },
            15000));
    }
    PageTable row{};
};

TEST(FavoriteIdText, PageAndMacroShortcuts)
{
    struct Row {
        int kind;
        uint32_t target;
        const char *text;
    } rows[] = {
        {0, 0x71440002, "7144. 2"}, {0, 0x00110000, "0011"}, {1, 0x05, "MMCR 5"},
        {1, 0x23, "MMCR 23"},       {0, 0x73160009, "7316. 9"}, {0, 0x23110012, "2311.12"},
    };
    for (const Row &r : rows) {
        char out[8];
        shortcut_id_text(r.kind, r.target, out);
        EXPECT_STREQ(out, r.text) << std::hex << r.target;
    }
    EXPECT_EQ(shortcut_macro_register(0x23), 23);
    EXPECT_EQ(shortcut_macro_register(0x99), 99);
    EXPECT_EQ(shortcut_macro_register(0x100), -1);
}

TEST(FavoriteBars, ThreeModes)
{
    char out[32];
    conv_bar_to_ret(0, "Group Name|#3", out, sizeof out);
    EXPECT_STREQ(out, "Group Name\n#3");
    conv_bar_to_ret(1, "Group Name|#3", out, sizeof out);
    EXPECT_STREQ(out, "Group Name #3");
    conv_bar_to_ret(2, "Group Name|#3", out, sizeof out);
    EXPECT_STREQ(out, "Group Name#3");
    conv_bar_to_ret(0, "abcdef", out, 4);
    EXPECT_STREQ(out, "abc");
}

TEST_F(Favorites, ShortcutNotificationsFillAndEmptySlots)
{
    notify(kShortcut + "2#3,0,71440002,5,Key|Frame");
    const ShortcutSlot &s = util_pages[1][2];
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.target, 0x71440002u);
    EXPECT_STREQ(s.id_text, "7144. 2");
    EXPECT_EQ(s.colour, 5);
    EXPECT_STREQ(s.name, "Key|Frame");
    // Target 0 empties the slot.
    notify(kShortcut + "2#3,0,00000000,5,Key");
    EXPECT_EQ(util_pages[1][2].target, 0u);
    EXPECT_EQ(util_pages[1][2].name[0], 0);
    EXPECT_EQ(util_pages[1][2].colour, 0);
    // Names are cut to 24 characters; group names too.
    notify(kShortcut + "1#1,1,00000005,0,abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(util_pages[0][0].name, "abcdefghijklmnopqrstuvwx");
    EXPECT_STREQ(util_pages[0][0].id_text, "MMCR 5");
    notify(kGroup + "10#abcdefghijklmnopqrstuvwxyz");
    EXPECT_STREQ(unit_group_name[9], "abcdefghijklmnopqrstuvwx");
}

TEST_F(Favorites, MalformedShortcutNotificationsChangeNothing)
{
    notify(kShortcut + "1#2,0,00110000,3,Top");
    const char *bad[] = {
        "1#2,0,00220000,3",             // four fields
        "1#2,0,00220000,3,Top,extra",   // six fields
        "1#16,0,00220000,3,Top",        // slot out of range
        "1#0,0,00220000,3,Top",         // slot 0
        "1#2,x,00220000,3,Top",         // kind not a number
        "1#2,0,zz,3,Top",               // target not hexadecimal
        "1#2,2,00220000,3,Top",         // kind neither page nor menu macro
        "1#2,0,00220000,8,Top",         // colour index past 7
        "1#2,0,00220000,-1,Top",
        "11#2,0,00220000,3,Top",        // group out of range
        "0#2,0,00220000,3,Top",
    };
    for (const char *v : bad) {
        notify(kShortcut + v);
        EXPECT_EQ(util_pages[0][1].target, 0x00110000u) << v;
    }
    for (int g = 1; g < FAV_GROUPS; g++)
        for (const ShortcutSlot &s : util_pages[g])
            EXPECT_EQ(s.target, 0u);
    EXPECT_NE(log().find("Shortcut Name@1: value \"2,0,00220000,3\" is not five fields"), std::string::npos)
        << log();
}

TEST_F(Favorites, ButtonColourFollowsTheCurrentGroup)
{
    notify(kShortcut + "1#1,0,00110000,3,A");
    notify(kShortcut + "1#2,1,00000012,6,M");
    notify(kShortcut + "2#1,0,00110000,7,B");
    EXPECT_EQ(get_now_btn_color(1), 3);
    EXPECT_EQ(get_now_btn_color(2), 8);
    EXPECT_EQ(get_now_btn_color(3), 0);
    EXPECT_EQ(get_now_btn_color(0), 0);
    EXPECT_EQ(get_now_btn_color(16), 0);
    unit_groups_idx = 1;
    EXPECT_EQ(get_now_btn_color(1), 7);
}

TEST_F(Favorites, AddingThePageShownNamesAnUnnamedGroupFirst)
{
    unit_groups_idx = 2;
    GL_NowPage = 0x63510000; // Key Snapshot Attribute
    EXPECT_EQ(add_faverite_set_data_area(), 15);
    notify(kShortcut + "3#1,0,00110000,0,Top");
    sent();
    EXPECT_EQ(add_favorite_put_shortcut_set(), 0);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kGroup + "3#,Group Name|#3",
                                               "put " + kShortcut + "3#2,0,63510000,0,Attribute"}));
    // A named group gets no name line.
    notify(kGroup + "3#Mine");
    add_favorite_put_shortcut_set();
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "3#2,0,63510000,0,Attribute"}));
    GL_NowPage = 0;
}

TEST_F(Favorites, AddingToAFullGroupWritesNothing)
{
    for (int i = 1; i <= FAV_SLOTS; i++)
        notify(kShortcut + "1#" + std::to_string(i) + ",0,00110000,0,T");
    EXPECT_EQ(add_faverite_set_data_area(), 0);
    sent();
    EXPECT_EQ(add_favorite_put_shortcut_set(), -1);
    EXPECT_TRUE(puts().empty());
}

TEST_F(Favorites, PageNamesFromThePageTable)
{
    char name[32];
    page_to_name(0x63510000, name, sizeof name);
    EXPECT_STREQ(name, "Attribute");
    page_to_name(0x00220000, name, sizeof name);
    EXPECT_STREQ(name, "Group Edit");
    page_to_name(0x12345678, name, sizeof name);
    EXPECT_STREQ(name, "");
    uint32_t saved = GL_NowPage;
    GL_NowPage = 0x16510000;
    page_to_name(0x00220000, name, sizeof name);
    EXPECT_STREQ(name, "Pattern");
    GL_NowPage = 0x18550000;
    page_to_name(0x00220000, name, sizeof name);
    EXPECT_STREQ(name, "Modify");
    GL_NowPage = saved;
}

TEST_F(Favorites, AssigningPagesAndMacrosToTheSelectedSlot)
{
    FavMacro.name = [](int reg, char *out, size_t size) {
        std::snprintf(out, size, "Macro %02d", reg);
        return 0;
    };
    notify(kGroup + "1#G");
    page_select_idx = 4;
    sent();
    edit_put_shortcut_page_set(0x63510000);
    edit_put_shortcut_macro_set(0x23);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#5,0,63510000,0,Attribute",
                                               "put " + kShortcut + "1#5,1,00000023,0,Macro 23"}));
    // A filled slot keeps its name; a page keeps the slot's colour.
    notify(kShortcut + "1#5,0,00110000,6,Mine");
    edit_put_shortcut_page_set(0x63510000);
    edit_put_shortcut_macro_set(0x07);
    edit_put_shortcut_macro_clear();
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#5,0,63510000,6,Mine",
                                               "put " + kShortcut + "1#5,1,00000007,0,Mine",
                                               "put " + kShortcut + "1#5,0,00000000,0,"}));
    EXPECT_EQ(edit_put_shortcut_macro_set(0), -1);
    EXPECT_EQ(edit_put_shortcut_macro_set(0x100), -1);
    EXPECT_TRUE(puts().empty());
}

TEST_F(Favorites, TopMenuButtonsAndTheirMenus)
{
    struct Row {
        int x, y, button;
        const char *menu;
    } rows[] = {
        {175, 105, 0, "M/E-1"},   {260, 151, 0, "M/E-1"},       {261, 120, -1, ""},
        {500, 250, 11, ""},       {200, 370, 16, "Router"},     {545, 513, 27, "Diag"},
        {400, 480, 26, "Engineering Setup"}, {300, 159, -1, ""}, {470, 110, 3, "PGM/PST"},
    };
    for (const Row &r : rows) {
        int b = top_menu_button_at(r.x, r.y);
        EXPECT_EQ(b, r.button) << r.x << "," << r.y;
        if (b >= 0) {
            EXPECT_STREQ(top_menu_name(b), r.menu);
        }
    }
}

// The menu's first page, the one the start-up shows unless the panel
// names another, is the Top Menu List with its vertical menu.
TEST_F(Favorites, TopMenuListIsTheFirstPage)
{
    EXPECT_EQ(GL_InitialPage, 0x00110000u);
    open(GL_InitialPage);
    ASSERT_NE(Page, nullptr);
    EXPECT_STREQ(Page->path[0], "Home");
    EXPECT_STREQ(Page->path[1], "Top Menu List");
    int slot = 0;
    for (const auto &want : PageRow_UserTopMenu.slots) {
        if (want.kind <= 0)
            break;
        EXPECT_EQ(Page->slots[slot].kind, want.kind) << slot;
        EXPECT_EQ(Page->slots[slot].def, want.def) << slot;
        EXPECT_EQ(Page->slots[slot].arg, want.arg) << slot;
        slot++;
    }
    EXPECT_EQ(Page->slots[slot].kind, 0);
    EXPECT_EQ(BT_Find(1), nullptr); // nothing of the short page it replaced
    ASSERT_NE(BT_Find(54), nullptr);
    EXPECT_STREQ(BT_Find(54)->caption, "Shutdown");
}

// A touch on a button asks the runtime for its top menu's last page; an
// empty button asks for nothing.
TEST_F(Favorites, TopMenuTouchShowsTheTopMenu)
{
    struct Row {
        int x, y;
        const char *menu; // null: an empty button
    } rows[] = {{200, 370, "Router"}, {175, 105, "M/E-1"}, {545, 513, "Diag"}, {500, 250, nullptr}, {300, 159, nullptr}};
    open_page(PageRow_UserTopMenu);
    for (const Row &r : rows) {
        GL_CreatePage = 0;
        size_t from = log().size();
        lmsg(MSG_TOUCHDOWN, r.x, r.y);
        uint32_t last = 0;
        for (int i = 0; r.menu && TopMenu[i].name; i++)
            if (!std::strcmp(TopMenu[i].name, r.menu))
                last = TopMenu[i].last;
        EXPECT_EQ(GL_CreatePage, last) << r.x << "," << r.y;
        if (r.menu) {
            EXPECT_NE(last, 0u);
            EXPECT_NE(log().find(std::string("TopMenu#") + r.menu, from), std::string::npos);
        } else {
            EXPECT_EQ(log().find("TopMenu#", from), std::string::npos);
        }
    }
    GL_CreatePage = 0;
}

// The touched button shows its pressed picture until the 40th tick after
// the touch, when every button is drawn released again.
TEST_F(Favorites, TopMenuButtonPressedForFortyTicks)
{
    open_page(PageRow_UserTopMenu);
    auto router = [&] {
        std::vector<uint32_t> px;
        for (int y = 349; y <= 395; y++)
            for (int x = 175; x <= 260; x++)
                px.push_back(screen.pixel(x, y));
        return px;
    };
    const std::vector<uint32_t> released = router();
    lmsg(MSG_TOUCHDOWN, 200, 370);
    GL_CreatePage = 0;
    const std::vector<uint32_t> pressed = router();
    EXPECT_NE(pressed, released);
    for (int i = 0; i < 39; i++)
        tick();
    EXPECT_EQ(router(), pressed);
    tick();
    EXPECT_EQ(router(), released);
}

// Shutdown asks first, unless a background transfer runs: a file
// transfer, or a hard-disk transfer while the restore progress has not
// ended; then it only says why it will not.
TEST_F(Favorites, TopMenuShutdownInhibitedDuringTransfers)
{
    struct Row {
        int file, hdd, restore_end, window;
    } rows[] = {{0, 0, 0, 5}, {1, 0, 0, 4}, {1, 0, 1, 4}, {0, 1, 0, 4}, {0, 1, 1, 5}, {0, 0, 1, 5}};
    open_page(PageRow_UserTopMenu);
    for (const Row &r : rows) {
        BkgdFileTransfer_Set(0, r.file);
        BkgdHDDTransfer_Set(0, r.hdd);
        GL_Progressbar_Restore_End = r.restore_end;
        press("LOCAL@TOP@TOP MENU@Shutdown");
        EXPECT_EQ(GetWindow(), r.window) << r.file << r.hdd << r.restore_end;
        CloseWindow();
    }
    BkgdFileTransfer_Set(0, 0);
    BkgdHDDTransfer_Set(0, 0);
    GL_Progressbar_Restore_End = 0;
}

// The question's Yes halts the system through the board's tool; No leaves
// the menu running.
TEST_F(Favorites, TopMenuShutdownYesHaltsNoDoesNot)
{
    root.stand_in_tool("/usr/sbin/logbackup2");
    root.stand_in_tool("/usr/sbin/shalt");
    open_page(PageRow_UserTopMenu);
    press("LOCAL@TOP@TOP MENU@Shutdown");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x20); // No
    EXPECT_FALSE(root.exists("/var/tmp/shalt.calls"));
    press("LOCAL@TOP@TOP MENU@Shutdown");
    ASSERT_EQ(GetWindow(), 5);
    for (WindowKeyRow *k = Window_Keys(); k && k->code > 0; k++)
        if (k->code == 0x10) { // Yes
            WindowProc(MSG_TOUCHDOWN, WinX + k->x + 2, WinY + k->y + 2, 0, 0);
            break;
        }
    EXPECT_TRUE(testsupport::wait_until(
        [&] {
            if (GetWindow() == 5)
                WindowProc(MSG_TICK, 20, 0, 0, 0);
            return root.exists("/var/tmp/shalt.calls");
        },
        15000));
    CloseWindow();
}

TEST_F(Favorites, ShortcutPageButtonsFollowTheGroupAndTheRun)
{
    FavMacro.state = [](int reg) { return reg == 12 ? 1 : 0; };
    int runs[100] = {};
    static int *ran = runs;
    FavMacro.run = [](int reg) {
        ran[reg]++;
        return 0;
    };
    notify(kShortcut + "1#1,0,00220000,0,Group");
    notify(kShortcut + "1#2,1,00000012,0,Run");
    notify(kShortcut + "1#3,1,00000013,0,Empty");
    open_page(PageRow_UserUtilShortcut);
    EXPECT_FALSE(hidden(1));
    EXPECT_TRUE(hidden(4));
    EXPECT_FALSE(disabled(2));
    EXPECT_TRUE(disabled(3)); // register 13 is empty
    EXPECT_TRUE(disabled(54));
    // A run waiting out a long pause between its events.
    GL_MenuMacro_Run = 1;
    GL_MenuMacro_Pause = 1000000;
    tick();
    EXPECT_TRUE(disabled(2));
    EXPECT_FALSE(disabled(54));
    GL_MenuMacro_Run = 0;
    GL_MenuMacro_Pause = 0;
    tick();
    EXPECT_FALSE(disabled(2));
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Utility@Menu Shortcut@Shortcut@Jump"), MsgArg("2"));
    EXPECT_EQ(runs[12], 1);
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Utility@Menu Shortcut@Shortcut@Jump"), MsgArg("1"));
    EXPECT_EQ(GL_CreatePage, 0x00220000u);
    GL_CreatePage = 0;
    lmsg(LMSG_BTNSEL, MsgArg("LOCAL@Utility@Menu Shortcut@Shortcut@Jump"), MsgArg("4"));
    EXPECT_EQ(GL_CreatePage, 0u);
    // Group 2 by its button: its empty slots hidden.
    lmsg(MSG_TOUCHDOWN, 220, 170);
    tick();
    EXPECT_EQ(unit_groups_idx, 6);
    EXPECT_TRUE(hidden(1));
    EXPECT_EQ(favorite_group_at(120, 105), 0);
    EXPECT_EQ(favorite_group_at(585, 206), 9);
    EXPECT_EQ(favorite_group_at(207, 120), -1);
}

TEST_F(Favorites, VersionPaneOncePerRun)
{
    GL_SRAM_12K_Extension = 0;
    open_page(PageRow_UserUtilGroup);
    EXPECT_EQ(panes_with("Internal Error:Panel Application"), 1);
    int panes = panes_with(nullptr);
    open_page(PageRow_UserUtilShortcut);
    open_page(PageRow_UserUtilPage);
    EXPECT_EQ(panes_with(nullptr), panes);
    EXPECT_EQ(panes_with("Internal Error:Application Software"), 0);
}

TEST_F(Favorites, GroupEditRenameClearCopyPaste)
{
    unit_groups_idx = 1;
    open_page(PageRow_UserUtilGroup);
    EXPECT_TRUE(disabled(51));
    EXPECT_TRUE(disabled(52));
    EXPECT_TRUE(disabled(53));
    // An empty entry gives the default group name.
    press("LOCAL@Top Menu@Group Name@Rename");
    ASSERT_EQ(GetWindow(), 3);
    window_key(0xE00);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kGroup + "2#,Group Name|#2"}));
    notify(kGroup + "2#News");
    notify(kShortcut + "2#4,0,00110000,2,Top");
    tick();
    EXPECT_FALSE(disabled(51));
    EXPECT_FALSE(disabled(52));
    press("LOCAL@Top Menu@Group Name@Copy");
    tick();
    EXPECT_FALSE(disabled(53));
    // Paste into group 5.
    lmsg(MSG_TOUCHDOWN, 500, 120);
    sent();
    press("LOCAL@Top Menu@Group Name@Paste");
    std::vector<std::string> p = puts();
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p[0], "put " + kGroup + "5#,News");
    EXPECT_EQ(p[4], "put " + kShortcut + "5#4,0,00110000,2,Top");
    EXPECT_EQ(p[1], "put " + kShortcut + "5#1,0,00000000,0,");
    // Clear of group 2 after its question.
    lmsg(MSG_TOUCHDOWN, 230, 120);
    press("LOCAL@Top Menu@Group Name@Clear");
    ASSERT_EQ(GetWindow(), 5);
    window_key(0x10);
    p = puts();
    ASSERT_EQ(p.size(), 16u);
    EXPECT_EQ(p[0], "put " + kGroup + "2#,");
    EXPECT_EQ(p[15], "put " + kShortcut + "2#15,0,00000000,0,");
    EXPECT_EQ(unit_group_name[1][0], 0);
}

TEST_F(Favorites, GroupClearQuestionText)
{
    char text[256];
    group_clear_text("A|B", text, sizeof text);
    EXPECT_STREQ(text, "This operation will cause all data of the \n\"A B\" group to be cleared.\n\nContinue?");
    // Name and tail too wide together: the tail starts a new line.
    std::string wide(24, 'W');
    ASSERT_GT(TDL_GetSymbolWidth((wide + " group to be cleared.").c_str(), 4), 280);
    group_clear_text(wide.c_str(), text, sizeof text);
    std::string t = text;
    EXPECT_NE(t.find("\"" + wide + "\"\n group to be cleared."), std::string::npos) << t;
    // A name wider than 280 pixels is broken after its longest beginning
    // of at most 279 pixels.
    for (char c : std::string("W@M%#&")) {
        std::string name(24, c);
        if (TDL_GetSymbolWidth(name.c_str(), 4) <= 280)
            continue;
        group_clear_text(name.c_str(), text, sizeof text);
        t = text;
        size_t open = t.find('"'), br = t.find('\n', open);
        ASSERT_NE(br, std::string::npos) << t;
        std::string head = t.substr(open + 1, br - open - 1);
        EXPECT_LE(TDL_GetSymbolWidth(head.c_str(), 4), 279) << t;
        EXPECT_GT(TDL_GetSymbolWidth((head + c).c_str(), 4), 279) << t;
    }
}

TEST_F(Favorites, ButtonEditStatesAndWrites)
{
    notify(kGroup + "1#G");
    notify(kShortcut + "1#1,0,00110000,2,Top");
    notify(kShortcut + "1#2,1,00000012,0,Run");
    page_select_idx = 7;
    GL_PrevPage = 0x00210000;
    open_page(PageRow_UserUtilPage);
    EXPECT_EQ(page_select_idx, 0); // from another page: slot 1
    EXPECT_FALSE(disabled(50));
    EXPECT_FALSE(disabled(54));
    EXPECT_TRUE(disabled(53));
    EXPECT_TRUE(hidden(3));
    // The macro slot: no Color Set.
    lmsg(MSG_TOUCHDOWN, 210 + 10, 116 + 10);
    tick();
    EXPECT_EQ(page_select_idx, 1);
    EXPECT_TRUE(disabled(54));
    EXPECT_FALSE(disabled(52));
    press("LOCAL@Top Menu@Page Name@Copy");
    tick();
    EXPECT_FALSE(disabled(53));
    EXPECT_STREQ(BT_Find(53)->caption, "Paste\n[MMCR 12]");
    // An empty slot: all four off; paste writes the copy there.
    lmsg(MSG_TOUCHDOWN, 504, 312);
    tick();
    EXPECT_EQ(page_select_idx, 14);
    EXPECT_TRUE(disabled(50));
    EXPECT_TRUE(disabled(51));
    sent();
    press("LOCAL@Top Menu@Page Name@Paste");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#15,1,00000012,0,Run"}));
    // Colour of slot 1 through the colour pane's choice.
    lmsg(MSG_TOUCHDOWN, 112, 116);
    tick();
    press("LOCAL@Top Menu@Page Name@Color Set");
    int pane = newest_pane();
    ASSERT_NE(pane, 0);
    lmsg(LMSG_PANEQUIT, pane, 5);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#1,0,00110000,4,Top"}));
    EXPECT_EQ(favorite_edit_slot_at(196, 120), -1);
    EXPECT_EQ(favorite_edit_slot_at(195, 194), 0);
    EXPECT_EQ(favorite_edit_slot_at(195, 195), -1);
}

// Writes over the stack below the caller, where the frames of the page's
// procedures lay.
[[gnu::noinline]] void overwrite_stack()
{
    volatile char junk[32768];
    for (char &c : const_cast<char (&)[sizeof junk]>(junk))
        c = '~';
    (void)junk[0];
}

// The buttons keep the caption pointers they are given: each slot button
// and the Paste button still show their own texts after the calls that set
// them have returned and their stack is reused.
TEST_F(Favorites, SlotButtonsKeepTheirOwnCaptions)
{
    const PageTable *pages[] = {&PageRow_UserUtilShortcut, &PageRow_UserUtilPage};
    for (const PageTable *page : pages) {
        SCOPED_TRACE(testing::Message() << "page " << std::hex << page->id);
        notify(kGroup + "1#G");
        notify(kShortcut + "1#1,0,00110000,2,Top");
        notify(kShortcut + "1#2,1,00000012,0,Run|Now");
        notify(kShortcut + "1#9,0,00220000,0,Ninth");
        GL_PrevPage = 0;
        open_page(*page);
        overwrite_stack();
        ASSERT_NE(BT_Find(1), nullptr);
        EXPECT_STREQ(BT_Find(1)->caption, "Top");
        EXPECT_STREQ(BT_Find(2)->caption, "Run\nNow");
        EXPECT_STREQ(BT_Find(9)->caption, "Ninth");
    }
    // The Paste caption names the copied slot.
    lmsg(MSG_TOUCHDOWN, 210 + 10, 116 + 10);
    tick();
    press("LOCAL@Top Menu@Page Name@Copy");
    tick();
    overwrite_stack();
    ASSERT_NE(BT_Find(53), nullptr);
    EXPECT_STREQ(BT_Find(53)->caption, "Paste\n[MMCR 12]");
}

TEST_F(Favorites, ButtonEditKeepsTheSlotFromMenuMacroSet)
{
    page_select_idx = 6;
    GL_PrevPage = 0x00230001;
    open_page(PageRow_UserUtilPage);
    EXPECT_EQ(page_select_idx, 6);
}

// Without a test's own services the list shows the menu-macro store:
// names, empty and locked registers; opening runs the default check, so a
// register that holds events but has no name is listed empty under its
// default name, as on the menu-macro register pages.
TEST_F(Favorites, MenuMacroSetListsTheMenuMacroStore)
{
    auto stored = [](int n, const char *name, uint8_t lock) {
        MenuMacroRegister &r = reg_data[n - 1];
        r.events = new MenuMacroEvent{nullptr, nullptr, 0, 0, 0, 0, nullptr};
        mm_text_append(r.events->text, r.events->count, r.events->length, "put L1#1\n");
        r.count = mm_chain_lines(r.events);
        std::snprintf(r.name, sizeof r.name, "%s", name);
        r.lock = lock;
    };
    stored(3, "SHOW", 1);
    stored(4, "", 0);
    stored(5, "CAM5", 0);
    notify(kGroup + "1#G");
    open_page(PageRow_UserUtilMacro);
    EXPECT_STREQ(LS_GetData(1, 1, 2), "SHOW");
    EXPECT_STREQ(LS_GetData(1, 2, 2), "L");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "MMCR4");
    EXPECT_STREQ(LS_GetData(1, 2, 3), "E");
    EXPECT_EQ(reg_data[3].events, nullptr);
    EXPECT_STREQ(mm_regster_tbl[3].name, "MMCR4");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "CAM5");
    EXPECT_STREQ(LS_GetData(1, 2, 4), " ");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "MMCR1");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "E");
    mm_register_clear(2);
    mm_register_clear(3);
    mm_register_clear(4);
}

TEST_F(Favorites, MenuMacroSetAssignsAndClears)
{
    FavMacro.state = [](int reg) { return reg == 3 ? 2 : reg == 4 ? 1 : 0; };
    notify(kGroup + "1#G");
    page_select_idx = 2;
    open_page(PageRow_UserUtilMacro);
    EXPECT_STREQ(LS_GetData(1, 2, 2), "L");
    EXPECT_STREQ(LS_GetData(1, 2, 3), " ");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "E");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "");
    EXPECT_TRUE(disabled(54));
    lmsg(LMSG_KNOBVAR, 1, 23);
    sent();
    press("LOCAL@Top Menu@Macro Set@Set");
    // An empty register gives the slot its default name.
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#3,1,00000023,0,MMCR23"}));
    EXPECT_EQ(GL_CreatePage, 0x00230000u);
    notify(kShortcut + "1#3,1,00000023,0,M");
    EXPECT_STREQ(LS_GetData(2, 1, 0), "23");
    EXPECT_FALSE(disabled(54));
    press("LOCAL@Top Menu@Macro Set@Exit");
    EXPECT_EQ(puts(), (std::vector<std::string>{"put " + kShortcut + "1#3,0,00000000,0,"}));
    GL_CreatePage = 0;
}

} // namespace
