// Menu Panel and Multi Function Module pages: the scroll steps of the menu
// panel, the function tables and the values they send, captions from the
// notifications, the fixed keys of the multi-function module and its two
// key pages, notifications refused outside the buttons, the bands a menu
// panel step clears, and the Mode Sel pictures kept inside their buttons and
// the chosen one's frame.
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/progbtn/menu_multi.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/swr_page_kit.h"
#include "tests/qx2/support/walk_stack.h"

#include <string>
#include <vector>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kMenuPanel = 0x73210019, kMulti = 0x73210020, kModeSel = 0x73210021, kEffEdit = 0x73210022,
                   kMacroEdit = 0x73210023;
const std::string kMP = "Engineering Setup@Panel@Config@Program Button@Menu Panel";
const std::string kMS = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Mode Sel Assign";
const std::string kEM = "Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign";
const std::string kMPLocal = "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@";
const std::string kMSLocal = "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign@";
const std::string kEMLocal =
    "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function Module@Eff Macro Edit Assign@";

class MenuMultiPage : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        MenuMulti_Reset();
    }
    void open_page(uint32_t id)
    {
        switcher(64);
        ASSERT_EQ(open(id), id);
        sent();
    }
    Lines puts() { return with_verbs(sent(), {"put"}); }
    static void press_at(int x, int y)
    {
        touch(x, y);
        tick();
    }
};

TEST_F(MenuMultiPage, PlacesOfEveryStep)
{
    struct Case {
        int b, g, place;
    };
    const Case cases[] = {
        {0, 0, 0},  {21, 0, 21}, {22, 0, -1}, {4, 1, -1},  {5, 1, 0},   {9, 1, 4},   {10, 1, 6},
        {25, 1, 21}, {26, 1, -1}, {9, 2, -1}, {10, 2, 1},  {13, 2, 4},  {14, 2, 6},  {29, 2, 21},
        {17, 4, -1}, {18, 4, 1},  {21, 4, 4}, {22, 4, 6},  {37, 4, 21}, {30, 2, -1}, {0, 5, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(menupanel_place(c.b, c.g), c.place) << c.b << " at step " << c.g;
    // Every button is shown at some step.
    for (int b = 0; b < 38; b++) {
        bool shown = false;
        for (int g = 0; g < 5; g++)
            shown = shown || menupanel_place(b, g) >= 0;
        EXPECT_TRUE(shown) << b;
    }
}

TEST_F(MenuMultiPage, MenuPanelSubscribesAndSendsTheRowValues)
{
    switcher(64);
    ASSERT_EQ(open(kMenuPanel), kMenuPanel);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kMP + "@Set@0"));
    EXPECT_TRUE(has(lines, "add " + kMP + "@Set@37"));
    EXPECT_EQ(LS_GetNData(2), 41);
    EXPECT_STREQ(LS_GetData(2, 1, 14), "Router");
    EXPECT_STREQ(LS_GetData(2, 1, 40), "Prefs16");
    struct Case {
        int row;
        const char *value;
    };
    for (const Case &c : {Case{0, "TOP"}, Case{14, "RTR"}, Case{7, "AUX/MON"}, Case{40, "Prefs16"}}) {
        lmsg(LMSG_LISTSEL, 2, c.row);
        press((kMPLocal + "Set").c_str());
        const Lines p = puts();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0], "put " + kMP + "@Set@0#" + c.value);
    }
    press((kMPLocal + "Clear").c_str());
    EXPECT_TRUE(has(puts(), "put " + kMP + "@Set@0#NO ASSIGN"));
    press((kMPLocal + "Default").c_str());
    EXPECT_TRUE(has(puts(), "put " + kMP + "@Set@Default#NO ASSIGN"));
    ASSERT_EQ(open(kMulti), kMulti);
    EXPECT_TRUE(has(sent(), "remove " + kMP + "@Set@37"));
}

TEST_F(MenuMultiPage, StepFourShowsTheLastButtons)
{
    open_page(kMenuPanel);
    lmsg(LMSG_KNOBVAR, 1, 5);
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 4);
    EXPECT_EQ(SB_GetInfo(0).position, 4);
    // Place 3 of the first row at step 4 is button 20.
    press_at(286 + 10, 94 + 10);
    EXPECT_EQ(RegBtn_MenuPanel_select, 20);
    press((kMPLocal + "Clear").c_str());
    EXPECT_TRUE(has(puts(), "put " + kMP + "@Set@20#NO ASSIGN"));
    // Place 0 is blank at step 4: nothing there to touch.
    press_at(112 + 10, 94 + 10);
    EXPECT_EQ(RegBtn_MenuPanel_select, 20);
    // The down arrow at the last step keeps it.
    lmsg(LMSG_SBSEL, 2, 0, 1);
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 4);
    lmsg(LMSG_SBSEL, 1, 0, -1);
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 3);
    lmsg(LMSG_SBSEL, 1, 1, -1); // another bar
    EXPECT_EQ(Btn_MenuPanel_GroupBtnSelect, 3);
}

// At every step each shown button's picture stays inside its place: nothing
// of it in the row below or the column right of it (the next place, the
// band above the next row, the scroll bar).
TEST_F(MenuMultiPage, MenuPanelPicturesStayInsideTheirPlaces)
{
    std::vector<walk_stack::ButtonRect> places;
    for (int p = 0; p < 10; p++)
        places.push_back({112 + 58 * (p % 5), p < 5 ? 94 : 167, 158 + 58 * (p % 5), p < 5 ? 140 : 213});
    for (int p = 10; p < 22; p++) {
        const int top = 240 + 73 * ((p - 10) / 4);
        places.push_back({170 + 58 * ((p - 10) % 4), top, 216 + 58 * ((p - 10) % 4), top + 46});
    }
    const PageTable *row = SearchPageTable_Free_ALL(0, kMenuPanel);
    ASSERT_NE(row, nullptr);
    open_page(kMenuPanel);
    for (int g = 0; g < 5; g++) {
        SCOPED_TRACE("step " + std::to_string(g));
        lmsg(LMSG_KNOBVAR, 1, g + 1);
        tick();
        ASSERT_EQ(Btn_MenuPanel_GroupBtnSelect, g);
        std::vector<walk_stack::ButtonRect> shown;
        for (int b = 0; b < 38; b++)
            if (menupanel_place(b, g) >= 0)
                shown.push_back(places[static_cast<size_t>(menupanel_place(b, g))]);
        const std::vector<std::string> faults =
            walk_stack::button_faults(*row, screen.surface(), shown, {0x100E18, 0xFFFFFF});
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    }
}

// Each step clears the 20 rows above every row of places, up to the work
// area's bevel: nothing of what stood there stays, and the bevel does.
TEST_F(MenuMultiPage, StepClearsTheBandsAboveItsRowsUpToTheBevel)
{
    open_page(kMenuPanel);
    constexpr uint32_t kMark = 0x20C020;
    for (int row : {94, 167, 240, 313, 386})
        TDL_FillRectS(112, row - 20 < 75 ? 75 : row - 20, 390, row - 15, kMark);
    lmsg(LMSG_KNOBVAR, 1, 2);
    ASSERT_EQ(Btn_MenuPanel_GroupBtnSelect, 1);
    for (int row : {94, 167, 240, 313, 386})
        for (int y = row - 20 < 75 ? 75 : row - 20; y <= row - 15; y++)
            for (int x = 112; x <= 390; x++)
                ASSERT_EQ(screen.pixel(x, y), 0x100E18u) << x << "," << y;
    for (int y : {73, 74})
        for (int x = 112; x <= 390; x++)
            ASSERT_EQ(screen.pixel(x, y), 0x000000u) << x << "," << y;
}

TEST_F(MenuMultiPage, MenuPanelCaptionsFromNotifications)
{
    open_page(kMenuPanel);
    notify(kMP + "@Set@3#SUB MENU SITE");
    EXPECT_STREQ(Btn_MenuPanel_No[3].caption, " SUB\nMENU\n SITE");
    notify(kMP + "@Set@3#SPACE_12");
    EXPECT_STREQ(Btn_MenuPanel_No[3].caption, "");
    notify(kMP + "@Set@4#Prefs9");
    EXPECT_STREQ(Btn_MenuPanel_No[4].caption, "Prefs\n   9");
    notify(kMP + "@Set@4#SOMETHING");
    EXPECT_STREQ(Btn_MenuPanel_No[4].caption, "Prefs\n   9");
    for (const char *n : {"38", "-1", "", "4x", "99999999999999999999"})
        EXPECT_EQ(menupanel_tally((kMP + "@Set@" + n).c_str(), "HOME"), -1) << n;
}

TEST_F(MenuMultiPage, MultiFunctionHubJumps)
{
    open_page(kMulti);
    EXPECT_EQ(bt_state(17), 0);
    EXPECT_EQ(bt_state(18), 0);
    EXPECT_EQ(bt_state(19), 0);
}

TEST_F(MenuMultiPage, ModeSelSendsTheRowValue)
{
    switcher(64);
    ASSERT_EQ(open(kModeSel), kModeSel);
    EXPECT_TRUE(has(sent(), "add " + kMS + "@Set@7"));
    EXPECT_EQ(LS_GetNData(1), 9);
    lmsg(LMSG_LISTSEL, 1, 5);
    press((kMSLocal + "Set").c_str());
    EXPECT_TRUE(has(puts(), "put " + kMS + "@Set@0#VQE Wipe Snapshot"));
    notify(kMS + "@Set@2#Key Adjust");
    EXPECT_STREQ(MultiStates[MULTI_MODESEL].caption[0][2], "KEY\nADJ");
    EXPECT_EQ(multi_tally(MULTI_MODESEL, (kMS + "@Set@8").c_str(), "Macro"), -1);
    EXPECT_EQ(multi_tally(MULTI_MODESEL, (kMS + "@Set@-1").c_str(), "Macro"), -1);
}

// Whichever Mode Sel button is chosen, every button shows its picture
// inside its own rectangle: nothing of it lies just right of or below the
// rectangle, where the gap to the neighbour and the white frame of the
// chosen button are, and no picture crosses that frame's line.
TEST_F(MenuMultiPage, ModeSelPicturesStayInsideTheirButtonsAndFrame)
{
    const std::vector<walk_stack::ButtonRect> kButtons = {
        {120, 106, 166, 152}, {180, 106, 226, 152}, {240, 106, 286, 152}, {120, 182, 166, 228},
        {180, 182, 226, 228}, {240, 182, 286, 228}, {180, 258, 226, 304}, {240, 258, 286, 304},
    };
    const PageTable *row = SearchPageTable_Free_ALL(0, kModeSel);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(G_PSELs_off, nullptr);
    open_page(kModeSel);
    for (int chosen = 0; chosen < 8; chosen++) {
        SCOPED_TRACE("button " + std::to_string(chosen) + " chosen");
        if (chosen)
            press_at(kButtons[chosen].left + 10, kButtons[chosen].top + 10);
        tick();
        ASSERT_EQ(MultiStates[MULTI_MODESEL].select, chosen);
        // Beside a button: the background or the chosen button's white
        // frame.
        const std::vector<std::string> faults =
            walk_stack::button_faults(*row, screen.surface(), kButtons, {0x100E18, 0xFFFFFF});
        EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        const walk_stack::ButtonRect &c = kButtons[chosen];
        EXPECT_TRUE(menu_kit::picture_at(screen, "PSELs_on", c.left, c.top, 12, 12));
    }
    // The whole picture, put at the chosen button, reaches under its frame.
    TDL_PutS(kButtons[7].left, kButtons[7].top, G_PSELs_on);
    EXPECT_FALSE(walk_stack::layout_faults(*row, screen.surface()).empty());
}

// The Eff Edit and Macro Edit keys are smaller than their pictures: with
// any assignable key chosen, no key's picture reaches past its key into the
// gap or over the chosen key's white frame.
TEST_F(MenuMultiPage, EditKeyPicturesStayInsideTheirKeys)
{
    std::vector<walk_stack::ButtonRect> keys;
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 4; col++)
            keys.push_back({110 + 64 * col, 110 + 86 * row, 166 + 64 * col, 166 + 86 * row});
    for (uint32_t page : {kEffEdit, kMacroEdit}) {
        const PageTable *row = SearchPageTable_Free_ALL(0, page);
        ASSERT_NE(row, nullptr);
        open_page(page);
        for (int key : {1, 5, 10}) {
            SCOPED_TRACE("page " + std::to_string(page) + " key " + std::to_string(key));
            press_at(keys[key].left + 10, keys[key].top + 10);
            tick();
            const std::vector<std::string> faults =
                walk_stack::button_faults(*row, screen.surface(), keys, {0x100E18, 0xFFFFFF});
            EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
        }
    }
}

TEST_F(MenuMultiPage, EffEditKeyPagesAndFixedKeys)
{
    open_page(kEffEdit);
    EXPECT_EQ(multi_fixed(MULTI_EFFEDIT, 12), 1);
    // Key 5 chosen on page 1, page 2 and back.
    press_at(174 + 10, 196 + 10);
    EXPECT_EQ(MultiStates[MULTI_EFFEDIT].select, 5);
    press_value((kEMLocal + "Page").c_str(), "Effect P2");
    tick();
    EXPECT_EQ(MultiStates[MULTI_EFFEDIT].page, 1);
    EXPECT_EQ(multi_fixed(MULTI_EFFEDIT, 12), 0);
    EXPECT_EQ(MultiStates[MULTI_EFFEDIT].select, 1);
    press_at(110 + 10, 368 + 10); // key 12 is assignable on page 2
    EXPECT_EQ(MultiStates[MULTI_EFFEDIT].select, 12);
    lmsg(LMSG_LISTSEL, 1, 14);
    press((kEMLocal + "Set").c_str());
    EXPECT_TRUE(has(puts(), "put " + kEM + "@Effect P2@12#Goto Key Frame(Event)"));
    press_value((kEMLocal + "Page").c_str(), "Effect P1");
    tick();
    EXPECT_EQ(MultiStates[MULTI_EFFEDIT].select, 5);
    // Key 12 is fixed on page 1: its notification is refused, page 2's is taken.
    EXPECT_EQ(multi_tally(MULTI_EFFEDIT, (kEM + "@Effect P1@12").c_str(), "Undo"), -1);
    EXPECT_EQ(multi_tally(MULTI_EFFEDIT, (kEM + "@Effect P2@12").c_str(), "Undo"), 0);
    EXPECT_STREQ(MultiStates[MULTI_EFFEDIT].caption[1][12], "UNDO");
    EXPECT_EQ(multi_tally(MULTI_EFFEDIT, (kEM + "@Effect P3@1").c_str(), "Undo"), -1);
    EXPECT_EQ(multi_tally(MULTI_EFFEDIT, (kEM + "@Effect P1@16").c_str(), "Undo"), -1);
    press((kEMLocal + "Default").c_str());
    EXPECT_TRUE(has(puts(), "put " + kEM + "@Effect P1@Default#NO ASSIGN"));
}

TEST_F(MenuMultiPage, MacroEditFixedKeysTakeNoTouch)
{
    switcher(64);
    ASSERT_EQ(open(kMacroEdit), kMacroEdit);
    EXPECT_TRUE(has(sent(), "add " + kEM + "@Macro@15"));
    EXPECT_EQ(LS_GetNData(1), 11);
    press_at(302 + 10, 196 + 10); // key 7, "STOR"
    EXPECT_EQ(MultiStates[MULTI_MACROEDIT].select, 1);
    press((kEMLocal + "Clear").c_str());
    EXPECT_TRUE(has(puts(), "put " + kEM + "@Macro@1#NO ASSIGN"));
    EXPECT_EQ(multi_tally(MULTI_MACROEDIT, (kEM + "@Macro@7").c_str(), "Undo"), -1);
    EXPECT_EQ(multi_tally(MULTI_MACROEDIT, (kEM + "@Macro@15").c_str(), "Goto Key Frame(Event)"), 0);
    EXPECT_STREQ(MultiStates[MULTI_MACROEDIT].caption[0][15], "GOTO\nEVNT");
}

// While the screen saver shows, the Multi Function pages leave their
// notifications (as the Menu Panel and the module pages do): nothing is
// stored or drawn over the saver; the page is built again when it ends.
TEST_F(MenuMultiPage, MultiFunctionPagesLeaveNotificationsWhileTheSaverShows)
{
    struct Row {
        uint32_t page;
        int kind;
        std::string path;
        const char *value;
        int key;
        const char *caption;
    };
    const Row rows[] = {
        {kModeSel, MULTI_MODESEL, kMS + "@Set@2", "Key Adjust", 2, "KEY\nADJ"},
        {kEffEdit, MULTI_EFFEDIT, kEM + "@Effect P1@5", "Delay", 5, "DLY"},
        {kMacroEdit, MULTI_MACROEDIT, kEM + "@Macro@15", "Goto Key Frame(Event)", 15, "GOTO\nEVNT"},
    };
    struct SaverOff {
        ~SaverOff() { GL_ScreenSaver_Now = 0; }
    } saver_off;
    for (const Row &row : rows) {
        open_page(row.page);
        GL_ScreenSaver_Now = 1;
        notify(row.path + "#" + row.value);
        EXPECT_STREQ(MultiStates[row.kind].caption[0][row.key], "") << row.path;
        EXPECT_EQ(multi_tally(row.kind, row.path.c_str(), row.value), -1) << row.path;
        GL_ScreenSaver_Now = 0;
        notify(row.path + "#" + row.value);
        EXPECT_STREQ(MultiStates[row.kind].caption[0][row.key], row.caption) << row.path;
    }
}

TEST_F(MenuMultiPage, LockedPagesSetNothing)
{
    lock_file(root, {kMenuPanel, kModeSel});
    switcher(64);
    ASSERT_EQ(open(kMenuPanel), kMenuPanel);
    for (int id : {49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    press_at(170 + 10, 94 + 10);
    EXPECT_EQ(RegBtn_MenuPanel_select, 0);
    ASSERT_EQ(open(kModeSel), kModeSel);
    for (int id : {49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
}

} // namespace
