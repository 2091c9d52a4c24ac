// The off-line macro editor page in-process: opening the work file, the
// group buttons and list B, Set, the line operations, the greyed rows and
// refused Set, the number knob, storing (other register, locked register,
// a file not written, the question on leaving and a Store after it was
// left unanswered) and the page as drawn against its reference.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/macro/macro_file.h"
#include "qx2/pages/macro/macro_offline_edit.h"
#include "qx2/pages/registers/regcache.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "tests/qx2/support/fm2_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace macro_offline;

constexpr uint32_t kPage = 0x71420003;
constexpr char kLocal[] = "LOCAL@File@Macro@Off Line Edit@";

struct FontAccess : fm2_kit::Fm2Test {
    using Fm2Test::use_real_font;
};

std::string fixture(const std::string &name)
{
    return testsupport::read_text(std::string(PANEL_SOURCE_DIR) + "/tests/qx2/pages/macro/data/" + name);
}

class MacroOffline : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        pages_kit::PageTest::SetUp();
        Register_ResetCache();
        free_link();
        MacroOffline_isHDDorMC = 0;
        GL_Macro_Offline_MacroRegNo = 4;
        std::snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "5  Name: MCRO5");
        std::snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO5");
        root.mkdirs(MacroEditDir);
    }
    void TearDown() override
    {
        CloseWindow();
        GL_Macro_Offline_Store = 0;
        CreatePage(0x00110000);
        free_link();
        Register_ResetCache();
        pages_kit::PageTest::TearDown();
    }
    void open_with(const std::string &text)
    {
        root.write(MacroEditFile, text);
        open(kPage);
        tick();
    }
    static void act(const char *what) { press((std::string(kLocal) + what).c_str()); }
    static bool enabled(int id)
    {
        const ButtonEntry *b = BT_Find(id);
        return b && b->disable[7] == 0;
    }
    static void group(int i)
    {
        int x1, y1, x2, y2;
        group_button_box(i, &x1, &y1, &x2, &y2);
        lmsg(MSG_TOUCHDOWN, x1 + 5, y1 + 5);
    }
    static std::string cell(int list, int col, int r)
    {
        const char *t = LS_GetData(list, col, r);
        return t ? t : "";
    }
    static std::vector<std::string> list_b()
    {
        std::vector<std::string> v;
        for (int r = 0; r < LS_GetNData(2); r++)
            v.push_back(cell(2, 1, r));
        return v;
    }
    // Chooses the list B row with this text and sets it.
    static void choose(const char *text)
    {
        for (int r = 0; r < LS_GetNData(2); r++)
            if (cell(2, 1, r) == text) {
                lmsg(LMSG_LISTSEL, 2, r);
                act("Set");
                return;
            }
        ADD_FAILURE() << "no list B row " << text;
    }
    std::string work() const { return root.read(MacroEditFile); }
    // The pixels of the message box (and its shadow) as the screen shows them.
    std::vector<uint32_t> box_pixels() const
    {
        std::vector<uint32_t> px;
        for (int y = 140; y < 450; y++)
            for (int x = 200; x < 610; x++)
                px.push_back(screen.pixel(x, y));
        return px;
    }
};

TEST_F(MacroOffline, HeaderOnlyFileOpensWithOneEmptyLine)
{
    open_with(fixture("header_only.PMR"));
    ASSERT_EQ(GL_NowPage, kPage);
    EXPECT_EQ(ListAMax, 1);
    EXPECT_EQ(macro_line_count(), 1);
    EXPECT_EQ(GroupButtonIdx, 0);
    EXPECT_STREQ(Caption[0], "Cont\nents");
    EXPECT_STREQ(Caption[1], "");
    EXPECT_EQ(list_b(), (std::vector<std::string>{"Event", "Continue"}));
    EXPECT_STREQ(ListBCaption, "Contents");
    EXPECT_EQ(MacroOffLine_RegisterNo, 4);
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(50));
    EXPECT_FALSE(enabled(53));
    EXPECT_TRUE(enabled(54));
    // The first line may not be a continuation line.
    choose("Continue");
    EXPECT_STREQ(pHead->contents, "");
    // An event line, its symbol, its values: then it is complete.
    choose("Event");
    EXPECT_STREQ(pHead->contents, "Event");
    EXPECT_EQ(GroupButtonIdx, 1);
    EXPECT_STREQ(Caption[1], "EVNT");
    EXPECT_EQ(list_b().size(), 41u);
    choose("MECut");
    EXPECT_EQ(GroupButtonIdx, 2);
    EXPECT_STREQ(pHead->values[0], "-");
    EXPECT_FALSE(enabled(53));
    choose("ME2Sub");
    EXPECT_STREQ(pHead->values[0], "ME2Sub");
    EXPECT_TRUE(enabled(49));
    EXPECT_TRUE(enabled(50));
    EXPECT_TRUE(enabled(53));
    EXPECT_EQ(GL_Macro_Offline_Store, 1);
}

TEST_F(MacroOffline, CommentsOnlyForFilesFromDisk)
{
    MacroOffline_isHDDorMC = 1;
    open_with(fixture("header_only.PMR"));
    EXPECT_EQ(list_b(), (std::vector<std::string>{"Event", "Continue", "#"}));
    choose("#");
    EXPECT_STREQ(pHead->contents, "#");
    EXPECT_STREQ(pHead->values[0], "-");
    EXPECT_EQ(GroupButtonIdx, 1);
    act("Set"); // the comment keyboard
    EXPECT_NE(GetWindow(), 0);
    CloseWindow();
    GL_Macro_Offline_Store = 0;
    CreatePage(0x00110000);
    EXPECT_EQ(MacroOffline_isHDDorMC, 0);
}

TEST_F(MacroOffline, ContinueCopiesTheSymbolAbove)
{
    open_with("PNL 0001PNL_0005.PMRMCRO5\nEvent?,MEXpt,ME?,ME1,MEBus?,A,Xpt?,12,VideoKey?,Video\n");
    act("Append");
    EXPECT_EQ(ListAMax, 2);
    EXPECT_EQ(ListASel, 1);
    choose("Continue");
    EXPECT_STREQ(pTail->contents, "Continue");
    EXPECT_STREQ(pTail->symbol, "MEXpt");
    for (int i = 0; i < 4; i++)
        EXPECT_STREQ(pTail->values[i], "-") << i;
    // The symbol follows the line above: the next group is the first parameter.
    EXPECT_EQ(GroupButtonIdx, 2);
    EXPECT_EQ(cell(1, 1, 0), "Event 1");
    EXPECT_EQ(cell(1, 3, 0), "ME1 A 12 Video");
}

TEST_F(MacroOffline, ContinueGreyedAfterAuxXpt)
{
    open_with("PNL 0001PNL_0005.PMRMCRO5\nEvent?,AuxXpt,AuxBus?,Aux3,Xpt?,7,VideoKey?,Video\n");
    act("Append");
    // "Continue" is row 2 of list B and greyed.
    EXPECT_EQ(cell(2, 1, 1), "Continue");
    choose("Continue");
    EXPECT_STREQ(pTail->contents, "");
    EXPECT_FALSE(enabled(52));
}

TEST_F(MacroOffline, NinetyNineEventsGreyEvent)
{
    std::string text = "PNL 0001PNL_0005.PMRMCRO5\n";
    for (int i = 0; i < MACRO_EVENT_MAX; i++)
        text += "Event?,Stop,Device?,1\n";
    open_with(text);
    act("Append");
    lmsg(LMSG_LISTSEL, 2, 0); // "Event"
    EXPECT_FALSE(enabled(52));
    act("Set");
    EXPECT_STREQ(pTail->contents, "");
    choose("Continue");
    EXPECT_STREQ(pTail->contents, "Continue");
}

TEST_F(MacroOffline, DeletingAnEventPromotesItsContinuation)
{
    open_with(fixture("lf.PMR"));
    EXPECT_EQ(ListASel, 0);
    act("Delete");
    EXPECT_STREQ(pHead->contents, "Event");
    EXPECT_STREQ(pHead->values[0], "ME2");
    EXPECT_EQ(ListAMax, 9);
}

TEST_F(MacroOffline, InsertBeforeAndEmptyLinesDropped)
{
    open_with(fixture("lf.PMR"));
    lmsg(LMSG_LISTSEL, 1, 3);
    EXPECT_STREQ(pMacroEventEditList->symbol, "PatternLimit");
    EXPECT_STREQ(pMacroEventEditList->values[1], "ToOff");
    act("InsertBefore");
    EXPECT_EQ(ListAMax, 11);
    EXPECT_STREQ(pMacroEventEditList->contents, "");
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(53));
    // Selecting another line drops the empty one.
    NB_SetVar(1, 1);
    lmsg(LMSG_KNOBVAR, 1, 1);
    EXPECT_EQ(ListAMax, 10);
    EXPECT_EQ(ListASel, 0);
    // A knob value past the end selects the last line.
    lmsg(LMSG_KNOBVAR, 1, 500);
    EXPECT_EQ(ListASel, 9);
}

TEST_F(MacroOffline, NumberKnob)
{
    open_with("PNL 0001PNL_0005.PMRMCRO5\nEvent?,MEAutoTransition,ME?,ME1,Time?,-,ABusXpt?,Current,BBusXpt?,3\n"
              "Event?,KeySnapshot,ME?,ME1,Key?,Key1,Register?,2\n");
    group(3); // Time
    EXPECT_STREQ(ListBCaption, "Time");
    choose("Input Frame");
    // Set moved on; back to Time: the knob asks for frames from 0.
    group(3);
    lmsg(LMSG_LISTSEL, 2, 1);
    EXPECT_EQ(V4_Enable, 1);
    EXPECT_STREQ(KnobV4Caption, "Frame");
    EXPECT_EQ(InputNoMax, 999);
    lmsg(LMSG_KNOBVAR, 4, 0);
    EXPECT_EQ(InputNo, 0);
    act("Set");
    EXPECT_STREQ(pHead->values[1], "0");
    lmsg(LMSG_KNOBVAR, 1, 2);
    group(4); // Register of KeySnapshot
    lmsg(LMSG_LISTSEL, 2, 0);
    EXPECT_STREQ(KnobV4Caption, "Register No");
    EXPECT_EQ(InputNoMax, 4);
    EXPECT_EQ(InputNo, 2);
    lmsg(LMSG_KNOBVAR, 4, 9); // refused
    EXPECT_EQ(InputNo, 2);
    lmsg(LMSG_KNOBVAR, 4, 4);
    act("Set");
    EXPECT_STREQ(pTail->values[2], "4");
}

TEST_F(MacroOffline, StoreIntoAnotherRegister)
{
    open_with(fixture("lf.PMR"));
    act("Store");
    EXPECT_NE(GetWindow(), 0);
    EXPECT_STREQ(GL_KnobSetVar, "5");
    CloseWindow();
    macro_offline_store_sel(12);
    const std::string w = work();
    EXPECT_EQ(w.substr(0, w.find('\n')), "PNL 0001PNL_0012.PMRMCRO12");
    EXPECT_EQ(w.substr(w.find('\n')), fixture("lf.expected.PMR").substr(fixture("lf.expected.PMR").find('\n')));
    EXPECT_STREQ(GL_Macro_Offline_OriginalName, "MCRO12");
    EXPECT_EQ(GL_Macro_Offline_MacroRegNo, 11);
    EXPECT_EQ(GL_Macro_Offline_Store, 0);
    // The work file stays for the page that copies it into the register.
    CreatePage(0x00110000);
    EXPECT_TRUE(root.exists(MacroEditFile));
}

// A store that cannot be made reports why in a message box at the next
// tick, drawn as the box with that title, picture and text; the edit stays.
TEST_F(MacroOffline, FailedStoresTellWhy)
{
    ASSERT_TRUE(FontAccess::use_real_font());
    struct Case {
        const char *what;
        int model;
        const char *title;
        int picture;
        const char *text;
    };
    const Case cases[] = {
        {"register locked", 1, "Macro", 1, "[Store]\ncannot be executed.\nMacro register is locked."},
        {"file not written", 2, "Store", 2, "It was not possible to make a file."},
    };
    notify("Macro@Register@List#7,,Locked,L");
    ASSERT_EQ(Register_Lock_Macro(0, 6), 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open_with(fixture("lf.PMR"));
        if (c.model == 2)
            unlink(root.at(MacroEditFile).c_str());
        macro_offline_store_sel(c.model == 1 ? 7 : 8);
        EXPECT_EQ(MacroOffLine_StoreModel, c.model);
        if (c.model == 1) {
            EXPECT_EQ(work(), fixture("lf.PMR"));
        }
        EXPECT_EQ(GetWindow(), 0);
        tick();
        ASSERT_EQ(GetWindow(), 4);
        EXPECT_EQ(MacroOffLine_StoreModel, 0);
        EXPECT_EQ(MacroOffLine_RegisterNo, 4);
        EXPECT_EQ(GL_NowPage, kPage);
        EXPECT_NE(pHead, nullptr);
        const std::vector<uint32_t> shown = box_pixels();
        CloseWindow();
        CreateWindow(4, c.title, c.picture, c.text, nullptr, 0);
        EXPECT_TRUE(box_pixels() == shown) << "the message box differs from \"" << c.text << "\"";
        CloseWindow();
        GL_Macro_Offline_Store = 0;
        CreatePage(0x00110000);
    }
}

// Leaving by a tab, answering Yes and closing the register window unanswered,
// then storing with the Store button: an ordinary store, no page to follow.
TEST_F(MacroOffline, StoreButtonAfterAnUnansweredQuestion)
{
    open(0x54170000);
    root.write(MacroEditFile, fixture("lf.PMR"));
    open(kPage);
    tick();
    GL_Macro_Offline_Store = 1; // edited, as any edit button marks it
    CreatePage(0x54410000); // held back: the question
    tick();
    ASSERT_NE(Create_PaneID, 0);
    lmsg(LMSG_PANEQUIT, Create_PaneID, 1);
    ASSERT_EQ(GetWindow(), 2);
    CloseWindow(); // the register window closed without an answer
    EXPECT_EQ(GL_NowPage, kPage);
    act("Store");
    ASSERT_EQ(GetWindow(), 2);
    CloseWindow();
    macro_offline_store_sel(5);
    EXPECT_EQ(GL_Macro_Offline_StoreSel, 0);
    EXPECT_EQ(GL_Macro_Offline_Store, 0);
    EXPECT_EQ(GL_NowPage, 0x54170000u);
    EXPECT_EQ(work(), fixture("lf.expected.PMR"));
}

TEST_F(MacroOffline, ExitRemovesTheWorkFile)
{
    open_with(fixture("lf.PMR"));
    act("Append");
    act("Exit");
    EXPECT_FALSE(root.exists(MacroEditFile));
    EXPECT_EQ(GL_Macro_Offline_Store, 0);
}

TEST_F(MacroOffline, LeavingAsksAndStoresTheCompleteLines)
{
    open_with(fixture("unknown.PMR"));
    act("Append"); // refused: a line is incomplete
    EXPECT_EQ(ListAMax, 11);
    EXPECT_EQ(GL_Macro_Offline_Store, 0);
    act("Set"); // the first line's contents again: an edit all the same
    ASSERT_EQ(GL_Macro_Offline_Store, 1);
    CreatePage(0x00110000); // held back: the question
    EXPECT_EQ(GL_NowPage, kPage);
    tick();
    EXPECT_EQ(GL_Macro_Offline_ChangePageID, 0x00110000u);
    ASSERT_NE(Create_PaneID, 0);
    lmsg(LMSG_PANEQUIT, Create_PaneID, 1);
    EXPECT_EQ(MacroOffLine_PaneQuit, 1);
    EXPECT_NE(GetWindow(), 0);
    CloseWindow();
    macro_offline_store_sel(5);
    // The first incomplete line (the unknown symbol) went; the empty line
    // at the end is not written; the rest is stored as read.
    EXPECT_EQ(work(), fixture("unknown.expected.PMR"));
    const std::string cmd = "cmp -s '" + root.at(MacroEditFile) + "' '" + PANEL_SOURCE_DIR +
                            "/tests/qx2/pages/macro/data/unknown.expected.PMR'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(GL_Macro_Offline_StoreSel, 1);
}

// Storing on the way out drops the first incomplete line; what is left is
// stored when it is a macro the Store button would take, one complete event
// line included; otherwise nothing is stored and the page asked for opens.
TEST_F(MacroOffline, LeavingWithOneLineLeftStoresItOnlyWhenComplete)
{
    const std::string head = "PNL 0001PNL_0005.PMRMCRO5\n";
    const std::string done = "Event?,AuxXpt,AuxBus?,Aux3,Xpt?,7,VideoKey?,Video\n";
    const std::string open_value = "Event?,AuxXpt,AuxBus?,Aux3,Xpt?,-,VideoKey?,Video\n";
    const std::string comment = "#?,a comment\n";
    struct Row {
        const char *name;
        std::string lines;
        bool stored;
    };
    const Row rows[] = {
        {"complete event, incomplete line", done + open_value, true},
        {"comment, incomplete line", comment + open_value, false},
        {"two incomplete lines", open_value + open_value, false},
        {"one incomplete line", open_value, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        MacroOffline_isHDDorMC = 1;
        open_with(head + r.lines);
        ASSERT_EQ(GL_NowPage, kPage);
        GL_Macro_Offline_Store = 1; // edited, as any edit button marks it
        CreatePage(0x00110000);
        tick();
        ASSERT_NE(Create_PaneID, 0);
        lmsg(LMSG_PANEQUIT, Create_PaneID, 1);
        CloseWindow();
        macro_offline_store_sel(5);
        EXPECT_EQ(GL_Macro_Offline_StoreSel, r.stored ? 1 : 0);
        if (r.stored) {
            EXPECT_EQ(work(), head + done);
        }
        tick();
        EXPECT_NE(GL_NowPage, kPage);
        if (!r.stored) {
            // Left unstored, the work file went with the page.
            EXPECT_FALSE(root.exists(MacroEditFile));
        }
        GL_Macro_Offline_Store = 0;
        GL_Macro_Offline_StoreSel = 0;
        CreatePage(0x00110000);
        tick();
    }
}

TEST_F(MacroOffline, AnsweringNoStays)
{
    open_with(fixture("lf.PMR"));
    act("Append");
    CreatePage(0x00110000);
    tick();
    lmsg(LMSG_PANEQUIT, Create_PaneID, 2);
    EXPECT_EQ(GL_NowPage, kPage);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(GL_Macro_Offline_Store, 1);
}

TEST_F(MacroOffline, UnreadableFilesGoToTheErrorPage)
{
    struct Case {
        const char *what, *text;
    };
    const Case cases[] = {
        {"no header", "Event?,MECut,ME?,ME1\n"},
        {"unknown symbol on the first line", "PNL 0001PNL_0005.PMRMCRO5\nEvent?,Teleport,Where?,Mars\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        root.write(MacroEditFile, c.text);
        GL_CreatePage = 0;
        CreatePage(kPage);
        EXPECT_EQ(GL_CreatePage, 0x99000000u);
        EXPECT_EQ(pHead, nullptr);
        EXPECT_FALSE(enabled(53));
        EXPECT_NE(log().find("the work file cannot be read"), std::string::npos);
        CreatePage(0x00110000);
    }
}

TEST_F(MacroOffline, PageMatchesTheReference)
{
    ASSERT_TRUE(FontAccess::use_real_font());
    open_with(fixture("lf.PMR"));
    lmsg(LMSG_KNOBVAR, 1, 5);
    group(2);
    for (int i = 0; i < 5; i++)
        tick(200);
    EXPECT_EQ(pages_kit::ref_diff(screen.surface(), 0, 0, 799, 599, "macro_offline_edit"), 0)
        << "the off-line macro editor differs from tests/qx2/refs/macro_offline_edit.png";
}

} // namespace
