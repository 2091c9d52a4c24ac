// Page switching, message dispatch, modal panes, system configuration,
// system-state notifications, status handlers and command sets.
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/objects/kf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Records the messages the dispatcher delivers to a page procedure:
// {msg, ax}.
std::vector<std::vector<intptr_t>> Seen;

int record_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    Seen.push_back({msg, ax});
    return 0;
}
const PageProcDef kRecorder = {record_proc, nullptr};
// A page whose procedure slots (one or two) hold one procedure, the
// recorder or a handler that changes the page.
PageTable RecordPage{};

int seen(int msg)
{
    int n = 0;
    for (const auto &m : Seen)
        n += m[0] == msg;
    return n;
}

class Runtime : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Seen.clear();
    }
    void TearDown() override
    {
        PC_Create(nullptr, 0);
        if (Page == &RecordPage)
            Page = nullptr;
        menu_kit::reset_runtime();
        for (int *fd : {&text_peer, &bin_peer})
            if (*fd >= 0)
                close(*fd);
    }
    static void notify(const char *line) { menu_kit::notify(line); }
    // Puts the recorder page on screen, its procedure in `slots` slots.
    static void show_recorder(const PageProcDef *def = &kRecorder, int slots = 1)
    {
        RecordPage = {};
        for (int i = 0; i < slots; i++)
            RecordPage.slots[i] = {OBJ_PC, def, 0};
        Page = &RecordPage;
        PC_Create(def, 0);
    }
    // The two links as socket pairs: what is written to the peers is there
    // for the next receive step.
    void make_links()
    {
        int t[2], b[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, t), 0);
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, b), 0);
        Net_Reset();
        SockFD1 = t[0];
        SockFD2 = b[0];
        text_peer = t[1];
        bin_peer = b[1];
    }
    void daemon_sends(const std::string &bytes)
    {
        ASSERT_EQ(write(text_peer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    void daemon_sends_frame(const std::vector<uint8_t> &bytes)
    {
        ASSERT_EQ(write(bin_peer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Sends everything queued on the text link; the lines the daemon got,
    // in order.
    std::vector<std::string> sent_lines()
    {
        std::string got;
        char buf[65536];
        for (int pass = 0; pass < 1000; pass++) {
            bool more = Net_QueuedLines() > 0 && Net_SendCommandQueue() == 0;
            ssize_t n;
            while ((n = recv(text_peer, buf, sizeof buf, MSG_DONTWAIT)) > 0)
                got.append(buf, static_cast<size_t>(n));
            if (!more)
                break;
        }
        std::vector<std::string> out;
        for (size_t at = 0, end; (end = got.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(got.substr(at, end - at));
        return out;
    }
    int text_peer = -1, bin_peer = -1;
    menu_kit::Screen scr;
};

// The lines of `lines` that begin with `head`, with the head taken off.
std::vector<std::string> lines_of(const std::vector<std::string> &lines, const std::string &head)
{
    std::vector<std::string> out;
    for (const std::string &l : lines)
        if (l.compare(0, head.size(), head) == 0)
            out.push_back(l.substr(head.size()));
    return out;
}

std::vector<std::string> numbered(int first, int last)
{
    std::vector<std::string> out;
    for (int n = first; n <= last; n++)
        out.push_back(std::to_string(n));
    return out;
}

TEST_F(Runtime, HomePageOpensAndTellsTopMenu)
{
    ASSERT_EQ(CreatePage(0x110000), 0);
    EXPECT_EQ(GL_NowPage, 0x110000u);
    EXPECT_STREQ(NowTopMenu, "Home");
    EXPECT_EQ(CreatePage(0x21100000), -1); // a group page is refused
    EXPECT_EQ(GL_NowPage, 0x110000u);
}

// The Main/Sub title button belongs to the bank pages with a sub-side twin,
// on every bank of either side, whatever the bank digit; nowhere else.
TEST_F(Runtime, MainSubButtonPages)
{
    struct Row {
        uint32_t page;
        int enabled;
    } rows[] = {
        {0x11510000, 1}, {0x12540000, 1}, {0x13550000, 1}, {0x14570000, 1}, {0x15610000, 1}, {0x16620000, 1},
        {0x17630000, 1}, {0x18640000, 1}, {0x11650000, 1}, {0x11650001, 1}, {0x11670000, 1}, {0x11710000, 1},
        {0x11760000, 1}, {0x18760001, 1}, {0x11770000, 1},
        // Pages of the same banks without a twin, variants not listed, and
        // the same page numbers outside the banks.
        {0x11520000, 0}, {0x11550001, 0}, {0x11760002, 0}, {0x11110000, 0}, {0x21510000, 0}, {0x10510000, 0},
        {0x19510000, 0}, {0x41510000, 0},
    };
    for (const Row &r : rows) {
        GL_NowPage = r.page;
        EXPECT_EQ(MainSubBtn_EnableCheck(), r.enabled) << std::hex << r.page;
    }
}

TEST_F(Runtime, HistoryKeepsUserPagesOnce)
{
    CreatePage(0x110000);
    CreatePage(0x110000);
    EXPECT_EQ(Omote_History_NowPtr, 0);
    EXPECT_EQ(IsTopHistory(1), 1);
    EXPECT_EQ(HistoryBack(1), -1);
    EXPECT_EQ(HistoryFwd(1), -1);
    EXPECT_EQ(IsUserPages(0x99000000), 0);
    EXPECT_EQ(IsUserPages(0x99910009), 0);
    EXPECT_EQ(IsUserPages(0x99910005), 1);
}

// The pages kept out of the histories and the top-menu memory, and their
// neighbours that are kept.
TEST_F(Runtime, UserPages)
{
    struct Row {
        uint32_t page;
        int user;
    } rows[] = {
        {0x54310099, 0}, {0x55550000, 0}, {0x71420002, 0}, {0x71420003, 0}, {0x71440002, 0}, {0x73160010, 0},
        {0x77770000, 0}, {0x88880000, 0}, {0x99000000, 0}, {0x99940000, 0}, {0x99980000, 0}, {0x99990000, 0},
        {0x99995555, 0},
        // Page 9991 of variant 00: sub-pages 0 to 4 and 9.
        {0x99910000, 0}, {0x99910004, 0}, {0x99910009, 0}, {0x99910005, 1}, {0x99911000, 1},
        {0x99960000, 0}, {0x99960005, 0}, {0x99960006, 1},
        // The service pages behind the page jump window's knock; the Metal
        // page of the effects processor shares the first knock number.
        {0x41780000, 0}, {0x41780001, 0}, {0x41780002, 1}, {0x41720000, 1}, {0x41710000, 1},
        {0x54310000, 1}, {0x71440001, 1}, {0x110000, 1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(IsUserPages(r.page), r.user) << std::hex << r.page;
}

// A step back from a service page returns to the page at the current entry
// of the history, which the service page never entered.
TEST_F(Runtime, HistoryBackFromAServicePage)
{
    top_menu_memory_kit::Memory keep;
    ASSERT_EQ(CreatePage(0x110000), 0);
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_EQ(Omote_History_NowPtr, 1);
    GL_NowPage = 0x41780000;
    EXPECT_EQ(GetHistoryBack(1), 0x54320000u);
    ASSERT_EQ(HistoryBack(1), 0);
    EXPECT_EQ(GL_CreatePage, 0x54320000u);
    EXPECT_EQ(Omote_History_NowPtr, 1);
    GL_CreatePage = 0;
}

// Page ids of user pages that open one after another, each as asked for.
std::vector<uint32_t> user_pages(size_t n)
{
    std::vector<uint32_t> out;
    for (const PageTable *p = PageTableRows; p->id != 0xFFFFFFFFu && out.size() < n; p++) {
        if ((p->id >> 24) != 0x11 || (p->id & 0xFF00) || !IsUserPages(p->id))
            continue;
        if (CreatePage(p->id) == 0 && GL_NowPage == p->id)
            out.push_back(p->id);
    }
    return out;
}

// The history keeps the last 50 user pages: the 51st drops the oldest; a
// page opened after steps back drops the entries ahead; a step back from a
// page outside the history returns to the page at the current entry.
TEST_F(Runtime, HistoryOfFiftyPages)
{
    top_menu_memory_kit::Memory keep;
    const std::vector<uint32_t> pages = user_pages(52);
    ASSERT_EQ(pages.size(), 52u);
    Page_Reset();
    for (size_t i = 0; i < 51; i++)
        ASSERT_EQ(CreatePage(pages[i]), 0);
    EXPECT_EQ(Omote_History_NowPtr, 49);
    EXPECT_EQ(Omote_History_MaxPtr, 49);
    EXPECT_EQ(Omote_History[0], pages[1]);
    EXPECT_EQ(Omote_History[49], pages[50]);
    // Two steps back, then a new page: the two entries ahead are gone.
    ASSERT_EQ(HistoryBack(1), 0);
    ASSERT_EQ(CreatePage(GL_CreatePage), 0);
    ASSERT_EQ(HistoryBack(1), 0);
    EXPECT_EQ(GL_CreatePage, pages[48]);
    ASSERT_EQ(CreatePage(GL_CreatePage), 0);
    EXPECT_EQ(Omote_History_NowPtr, 47);
    EXPECT_EQ(GetHistoryFwd(1), pages[49]);
    ASSERT_EQ(CreatePage(pages[51]), 0);
    EXPECT_EQ(Omote_History_NowPtr, 48);
    EXPECT_EQ(Omote_History_MaxPtr, 48);
    EXPECT_EQ(Omote_History[48], pages[51]);
    EXPECT_EQ(IsLastHistory(1), 1);
    EXPECT_EQ(HistoryFwd(1), -1);
    // The error page is not in the history: back gives the last user page
    // and the index stays.
    GL_CreatePage = 0;
    ASSERT_EQ(CreatePage(0x99000000), 0);
    EXPECT_EQ(GetHistoryBack(1), pages[51]);
    ASSERT_EQ(HistoryBack(1), 0);
    EXPECT_EQ(GL_CreatePage, pages[51]);
    EXPECT_EQ(Omote_History_NowPtr, 48);
    GL_CreatePage = 0;
}

// Page changes that CreatePage makes before the search: the new frame
// memory's page for a page of the old one, and the entry page of the older
// External HDD pages (any sub-page) on a switcher without them.
TEST_F(Runtime, CreatePageRedirects)
{
    struct Row {
        const char *name;
        void (*set)();
        uint32_t asked, opened;
    } rows[] = {
        {"old frame memory page in the new mode", [] { SYS_FmemV6 = 1; }, 0x21110000, 0x25110000},
        {"External HDD .99 on switcher type 1", [] { SYS_RefSwrType = 1; }, 0x21610099, 0x21600000},
        {"Sub page of a bank in Multi Program 2",
         [] {
             SYS_RefSwrType = 1;
             menu_kit::notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2");
         },
         0x15510000, 0x15510000},
        {"Sub page of a bank not in Multi Program 2",
         [] {
             SYS_RefSwrType = 1;
             menu_kit::notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Standard");
         },
         0x15510000, 0x11510000},
        // The smaller model has no Multi Program 2 operation, whatever its
        // banks report.
        {"Sub page on the smaller model",
         [] {
             SYS_RefSwrType = 256;
             menu_kit::notify("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2");
         },
         0x15510000, 0x11510000},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        menu_kit::reset_runtime();
        r.set();
        EXPECT_EQ(CreatePage(r.asked), 0);
        EXPECT_EQ(GL_NowPage, r.opened) << std::hex << GL_NowPage;
        SYS_RefSwrType = 0;
    }
}

// While a background transfer runs, a page it does not allow is shown as
// its group's transfer-in-progress page.
TEST_F(Runtime, TransferInProgressPageStandsForItsGroup)
{
    BkgdFileTransfer_Set(0, 1);
    ASSERT_EQ(BkgdFileTransfer_Check(0x21110000), 0);
    const PageTable *row = SearchPageTable(0x21110000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 0x21100000u);
    BkgdFileTransfer_Set(0, 0);
    row = SearchPageTable(0x21110000);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, 0x21110000u);
}

// The main loop leaves a page request alone while a pane is open and
// carries it out in the pass after the pane has closed.
TEST_F(Runtime, RequestWaitsForThePaneToClose)
{
    const int saved_interval = GL_ScreenSaverInterval;
    GL_ScreenSaverInterval = 0;
    int pane = PaneMessage_Create("Info", 0, "Wait");
    GL_CreatePage = 0x110000;
    MainLoop_Pass();
    EXPECT_EQ(GL_NowPage, 0u);
    EXPECT_EQ(GL_CreatePage, 0x110000u);
    Pane_Quit(pane);
    MainLoop_Pass();
    EXPECT_EQ(GL_NowPage, 0x110000u);
    EXPECT_EQ(GL_CreatePage, 0u);
    GL_ScreenSaverInterval = saved_interval;
}

TEST_F(Runtime, KnobOwnerNotStoredOnFixedPages)
{
    CreatePage(0x110000);
    Page_SetKnobAssign(7);
    EXPECT_EQ(Page_GetKnobAssign(), 7);
    GL_NowPage = 0x73310007;
    Page_SetKnobAssign(9);
    EXPECT_EQ(Page_GetKnobAssign(), 7);
}

TEST_F(Runtime, CombineVariants)
{
    SYS_Combine[0] = SYS_Combine[1] = SYS_Combine[2] = SYS_Combine[3] = 1;
    SYS_CombineCh[2] = 1;
    // All four channels joined with the middle link: the all-links variant.
    const PageTable *p = SearchPageTable(0x42110000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->id, 0x42110700u);
    SYS_FmemV6 = 1;
    EXPECT_EQ(SearchPageTable(0x21110000), nullptr);
    SYS_FmemV6 = 0;
}

TEST_F(Runtime, TopMenuAndPageNotifications)
{
    CreatePage(0x110000);
    notify("TopMenu#M/E-2");
    EXPECT_EQ(GL_CreatePage, 0x12110000u);
    GL_CreatePage = 0;
    notify("TopMenu#SubMenuSite");
    EXPECT_EQ(OmoteFlag, 0);
    notify("TopMenu#SubMenuSite");
    EXPECT_EQ(OmoteFlag, 1);
    EXPECT_EQ(GL_CreatePage, GL_OmoteNowPage);
    notify("Page#7317.0");
    EXPECT_EQ(GL_CreatePage, 0x73170000u);
    notify("Page#7331.7,D2");
    EXPECT_EQ(GL_CreatePage, 0x73310007u);
    EXPECT_EQ(GL_DeviceNo, 1);
    notify("Page#2111");
    EXPECT_EQ(GL_CreatePage, 0x21110000u);
    // A pane refuses the jump.
    PaneMessage_Create("T", 0, "x");
    GL_CreatePage = 0;
    char path[] = "Page", value[] = "7317.0";
    EXPECT_EQ(SendMessage(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0), -1);
    EXPECT_EQ(GL_CreatePage, 0u);
}

// The panel's Select key on a Prefs, Utility or crosspoint button: the
// button and the page it was pressed on are kept, and only a button the
// assignment page has opens that page.
TEST_F(Runtime, PanelSelectOpensTheAssignPage)
{
    struct Row {
        const char *value;
        int *button;
        uint32_t *menu;
        int expect_button;
        uint32_t page;
    };
    const Row rows[] = {
        {"0,0", &GL_SelectButtonID, &GL_ShortCutMenu, 0, 0x73240000},
        {"0,15", &GL_SelectButtonID, &GL_ShortCutMenu, 15, 0x73240000},
        {"0,16", &GL_SelectButtonID, &GL_ShortCutMenu, 16, 0},
        {"0,-1", &GL_SelectButtonID, &GL_ShortCutMenu, -1, 0},
        {"1,95", &GL_UtlAsgnSelectButtonID, &GL_UtlAsgnShortCutMenu, 95, 0x73240001},
        {"1,96", &GL_UtlAsgnSelectButtonID, &GL_UtlAsgnShortCutMenu, 96, 0},
        {"1,-2", &GL_UtlAsgnSelectButtonID, &GL_UtlAsgnShortCutMenu, -2, 0},
        {"2, 159", &GL_XptAsgnSelectButtonID, &GL_XptAsgnShortCutMenu, 159, 0x73240002},
        {"2,160", &GL_XptAsgnSelectButtonID, &GL_XptAsgnShortCutMenu, 160, 0},
        {"2,-160", &GL_XptAsgnSelectButtonID, &GL_XptAsgnShortCutMenu, -160, 0},
    };
    for (const Row &r : rows) {
        GL_NowPage = 0x11110000;
        GL_CreatePage = 0;
        *r.button = 12345;
        *r.menu = 0;
        notify((std::string("Engineering Setup@Panel@Prefs/Utility@Panel Select#") + r.value).c_str());
        EXPECT_EQ(*r.button, r.expect_button) << r.value;
        EXPECT_EQ(*r.menu, 0x11110000u) << r.value;
        EXPECT_EQ(GL_CreatePage, r.page) << r.value;
    }
    // A value that is not two numbers changes nothing.
    for (const char *v : {"0", "0,x", "x,3", "0,99999999999", "0,3x"}) {
        GL_CreatePage = 0;
        GL_SelectButtonID = 12345;
        GL_ShortCutMenu = 0;
        notify((std::string("Engineering Setup@Panel@Prefs/Utility@Panel Select#") + v).c_str());
        EXPECT_EQ(GL_SelectButtonID, 12345) << v;
        EXPECT_EQ(GL_ShortCutMenu, 0u) << v;
        EXPECT_EQ(GL_CreatePage, 0u) << v;
    }
}

// The Menu Macro Edit page belongs to the File menu but is opened from the
// Macro menu and kept in no top-menu memory. The panel's answer naming the
// File menu, which the page's own "set TopMenu#File" asked for, is taken
// out by the receive step and leaves the page open; the panel's File key
// pressed on that page goes to the File menu's last page, the Macro key
// back to the Macro page.
TEST_F(Runtime, TopMenuAnswerKeepsAPageOutsideTheMemory)
{
    top_menu_memory_kit::Memory keep;
    make_links();
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_TRUE(Page_TopMenuAnswer("Macro"));
    GL_MenuMacro_Edit = 1;
    ASSERT_EQ(CreatePage(0x71440102), 0);
    EXPECT_EQ(GL_NowPage, 0x71440002u);
    EXPECT_STREQ(NowTopMenu, "File");
    const TopMenuRow *file = TopMenu_ForPage(0x71110000);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->last, GL_NowPage);
    GL_CreatePage = 0;
    daemon_sends("TopMenu#File\n");
    ReceiveCommand_Management();
    EXPECT_EQ(GL_CreatePage, 0u);
    daemon_sends("TopMenu#File\n");
    ReceiveCommand_Management();
    EXPECT_EQ(GL_CreatePage, file->last);
    GL_CreatePage = 0;
    notify("TopMenu#Macro");
    EXPECT_EQ(GL_CreatePage, 0x54320000u);
    // On a page the memory keeps, the menu's own answer is no jump either,
    // and a key of that menu on the page it remembers asks for nothing.
    GL_CreatePage = 0;
    ASSERT_EQ(CreatePage(0x54330000), 0);
    daemon_sends("TopMenu#Macro\n");
    ReceiveCommand_Management();
    EXPECT_EQ(GL_CreatePage, 0u);
    notify("TopMenu#Macro");
    EXPECT_EQ(GL_CreatePage, 0u);
    GL_MenuMacro_Edit = 0;
}

// A page the top-menu memory does not keep, opened from its own menu: the
// panel's key of that menu still goes to the menu's last page (the page
// jump window's top-menu keys come the same way).
TEST_F(Runtime, TopMenuKeyOfTheMenuShownLeavesAnEditor)
{
    top_menu_memory_kit::Memory keep;
    ASSERT_EQ(CreatePage(0x71110000), 0);
    GL_MenuMacro_Edit = 1;
    ASSERT_EQ(CreatePage(0x71440002), 0);
    ASSERT_EQ(GL_NowPage, 0x71440002u);
    GL_CreatePage = 0;
    notify("TopMenu#File");
    EXPECT_EQ(GL_CreatePage, 0x71110000u);
    GL_CreatePage = 0;
    SendDummyTally("TopMenu#File");
    EXPECT_EQ(GL_CreatePage, 0x71110000u);
    GL_MenuMacro_Edit = 0;
}

// Each page change into another top menu writes that menu and reads it
// back; the answers come late on a busy machine, after the next page
// change, and are taken as answers (no jump) in the order they were asked
// for. A name not awaited is the panel's key.
TEST_F(Runtime, TopMenuAnswersAwaitedInOrder)
{
    top_menu_memory_kit::Memory keep;
    ASSERT_EQ(CreatePage(0x110000), 0);
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_EQ(CreatePage(0x32310000), 0);
    EXPECT_EQ(Page_TopMenuAnswer("Top"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 0); // asked once
    EXPECT_EQ(Page_TopMenuAnswer("Misc"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Misc"), 0);
    // An answer that never came is given up with the next one that does.
    ASSERT_EQ(CreatePage(0x54320000), 0);
    ASSERT_EQ(CreatePage(0x110000), 0);
    EXPECT_EQ(Page_TopMenuAnswer("Top"), 1);
    EXPECT_EQ(Page_TopMenuAnswer("Macro"), 0);
    // No more are kept than the last eight.
    for (int i = 0; i < 6; i++) {
        ASSERT_EQ(CreatePage(0x54320000), 0);
        ASSERT_EQ(CreatePage(0x32310000), 0);
    }
    int answered = 0;
    while (Page_TopMenuAnswer("Macro") && Page_TopMenuAnswer("Misc"))
        answered++;
    EXPECT_EQ(answered, 4);
}

TEST_F(Runtime, VqeReferenceChangeOnce)
{
    show_recorder();
    notify("Info@VQE@RefCH#10");
    EXPECT_EQ(SYS_VQEReference, 0x10);
    ASSERT_EQ(seen(LMSG_VQEREFCHANGE), 1);
    for (const auto &m : Seen) {
        if (m[0] == LMSG_VQEREFCHANGE) {
            EXPECT_EQ(m[1], 0x10);
        }
    }
    // The same value again changes nothing and tells the page nothing.
    Seen.clear();
    notify("Info@VQE@RefCH#10");
    EXPECT_EQ(seen(LMSG_VQEREFCHANGE), 0);
    EXPECT_EQ(seen(MSG_COMMAND), 0); // the handler ends the dispatch
    EXPECT_EQ(getVqeReferenceModel(), 1); // model code 0 of the second processor
    GL_VqeModel[1] = 3;
    EXPECT_EQ(getVqeReferenceModel(), 16);
    GL_VqeModel[1] = 4;
    EXPECT_EQ(getVqeReferenceModel(), 8);
    SYS_VQEReference = 0;
    EXPECT_EQ(getVqeReferenceModel(), -1);
    GL_VqeModel[1] = 0;
}

// The Top Menu List's procedure asks for the Router top menu's last page
// when its RTR button is touched, unless the masks keep the touch from it.
TEST_F(Runtime, MasksKeepObjectsFromTouches)
{
    CreatePage(0x110000);
    HackMessage(0, 1 | 2 | 4);
    GL_CreatePage = 0;
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    EXPECT_EQ(GL_CreatePage, 0u);
    UnHackMessage(0);
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    const TopMenuRow *router = TopMenu_ForPage(0x51110000);
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(GL_CreatePage, router->last);
    EXPECT_NE(GL_CreatePage, 0u);
    GL_CreatePage = 0;
}

// While a window is open a tick reaches no page object (the window masks
// ticks in every kind) and, through the first mask, no scroll bar; a local
// message still reaches the page. Closing the window gives both back.
TEST_F(Runtime, WindowKeepsTicksFromPageAndScrollBars)
{
    show_recorder();
    ASSERT_EQ(CreateWindow(4, "Password", 2, "Password Incorrect.", nullptr, 0), 0);
    ASSERT_NE(GetWindow(), 0);
    CreateScrollBar(0, 700, 100, 300);
    ASSERT_EQ(SB[0].tr_redraw, 1);
    Seen.clear();
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(seen(MSG_TICK), 0);
    EXPECT_EQ(SB[0].tr_redraw, 1); // the bar was not drawn
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(seen(LMSG_LISTSEL), 1);
    CloseWindow();
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(seen(MSG_TICK), 1);
    EXPECT_EQ(SB[0].tr_redraw, 0);
    CloseScrollBarAll();
}

// A handler that switches the page directly ends the walk of the slots:
// the rest of the old page's slots would reach the new page's objects.
int switch_to_home(int msg, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if (msg == MSG_TOUCHDOWN && Page == &RecordPage)
        CreatePage(0x110000);
    return 0;
}
const PageProcDef kSwitcher = {switch_to_home, nullptr};

TEST_F(Runtime, DirectPageChangeEndsTheDispatch)
{
    top_menu_memory_kit::Memory keep;
    show_recorder(&kSwitcher, 2);
    GL_CreatePage = 0;
    // The touch on the Top Menu List's RTR button: the list, had the second
    // slot handed it the touch, would ask for the Router menu.
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    EXPECT_EQ(GL_NowPage, 0x110000u);
    EXPECT_EQ(GL_CreatePage, 0u);
    // The same touch given to the Top Menu List asks for it.
    SendMessage(MSG_TOUCHDOWN, 200, 370, 1, 0);
    EXPECT_NE(GL_CreatePage, 0u);
    GL_CreatePage = 0;
}

// The receive step takes at most 129 lines a pass; the rest wait for the
// next pass.
TEST_F(Runtime, ReceiveStepTakes129LinesAPass)
{
    make_links();
    show_recorder();
    std::string lines;
    for (int i = 1; i <= 130; i++)
        lines += "Info@Burst@" + std::to_string(i) + "#x\n";
    daemon_sends(lines);
    ReceiveCommand_Management();
    EXPECT_EQ(seen(MSG_COMMAND), 129);
    Seen.clear();
    ReceiveCommand_Management();
    EXPECT_EQ(seen(MSG_COMMAND), 1);
}

// The receive step hands key-frame data (command 0x84) to the key-frame
// path; a frame of another command with the same value and data is taken
// from the link and dropped.
TEST_F(Runtime, ReceiveStepDropsFramesOtherThanKeyFrameData)
{
    make_links();
    ASSERT_EQ(KF_GetRefRegion(), -1);
    // A selection frame: count, command, value 0x200AA, reference region
    // and six bytes of selection bits, end mark.
    auto selection = [](uint8_t command, uint8_t ref) {
        return std::vector<uint8_t>{0x0E, 0x00, command, 0xAA, 0x00, 0x02, 0x00, ref, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    };
    std::vector<uint8_t> both = selection(0x84, 5);
    for (uint8_t b : selection(0x83, 0x10))
        both.push_back(b);
    daemon_sends_frame(both);
    ReceiveCommand_Management();
    EXPECT_EQ(KF_GetRefRegion(), 5);
    EXPECT_EQ(Net_ReceiveBinCommand(), nullptr); // both were taken
}

TEST_F(Runtime, PaneIdsAndOutcome)
{
    int a = PaneMessage_Create("Title", 0, "Text");
    EXPECT_EQ(a, 2);
    int b = PaneYesNo_Create("Q", 1, "Sure?");
    EXPECT_EQ(b, 3);
    EXPECT_EQ(Pane_GetActiveID(), b);
    EXPECT_EQ(Pane_Quit(b), 0);
    EXPECT_EQ(Pane_GetActiveID(), a);
    EXPECT_EQ(Pane_Quit(99), -1);
    EXPECT_EQ(Pane_AppendMessage(a, "\nmore"), 0);
    int pd = PanePullDown_Create(nullptr, 100, 100);
    EXPECT_EQ(Pane_AppendMessage(pd, "x"), -2);
    Pane_Quit(pd);
    Pane_Quit(a);
    PaneID = -1;
    EXPECT_EQ(PaneMessage_Create("W", 0, ""), 1);
}

TEST_F(Runtime, MessagePaneOkSendsQuitAfterClosing)
{
    menu_kit::load_graphics();
    menu_kit::ScratchDir scr_log;
    setenv("PANEL_ROOT", scr_log.path().c_str(), 1);
    Log_Init("/q1.log", 1000000);
    Log_SetLevel(0);
    int id = PaneMessage_Create("Info", 0, "Hello");
    SendMessage(MSG_TICK, 10, 0, 0, 0); // first tick draws the pane
    SendMessage(MSG_TOUCHDOWN, 200 + 160, 140 + 250, 1, 0);
    for (int i = 0; i < 20 && Pane_Exist(id); i++)
        SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_FALSE(Pane_Exist(id));
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // The outcome went out as a local message after the pane had gone.
    EXPECT_NE(scr_log.read("q1.log").find("LMSG: LMSG_PANEQUIT ax=" + std::to_string(id) + ", bx=1"), std::string::npos);
    EXPECT_NE(scr_log.read("q1.log").find("LMSG: LMSG_PANEBTNSEL ax=1"), std::string::npos);
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

TEST_F(Runtime, ProgressClampsPercentage)
{
    int id = PaneProgress_Create("Initialize", "Initializing now...", 0);
    EXPECT_EQ(PaneProgress_SetProg(id, 120, ""), 0);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(scr.pixel(200 + 370, 140 + 75), 0xAAFFF0u);
    PaneProgress_SetProg(id, -5, "");
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(scr.pixel(200 + 31, 140 + 75), 0xA0A0A0u);
    EXPECT_EQ(PaneProgress_SetProg(1234, 1, ""), -1);
}

TEST_F(Runtime, SelectPaneWritesStatesBack)
{
    PaneChoice rows[] = {{1, "A", 0}, {2, "B", 1}, {-1, nullptr, 0}};
    int id = PaneSelect_Create(rows, 2, 1);
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    SendMessage(LMSG_PANEBTNSEL, 1, 0, 0, 0);
    SendMessage(LMSG_PANEBTNSEL, 32769, 0, 0, 0);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(rows[0].state, 1);
    EXPECT_EQ(rows[1].state, 1);
    EXPECT_FALSE(Pane_Exist(id));
}

TEST_F(Runtime, DirectoryPages)
{
    std::vector<PaneChoice> rows;
    static char names[41][16];
    for (int i = 0; i < 41; i++) {
        std::snprintf(names[i], sizeof names[i], "d%d", i);
        rows.push_back({i + 1, names[i], 0});
    }
    rows.push_back({-1, nullptr, 0});
    int id = PaneDirectory_Create(rows.data(), 0, 0, "d40");
    PaneNode *p = Pane_Find(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->f[0], 2);
    EXPECT_EQ(p->f[1], 2);
    EXPECT_EQ(p->buttons[40].selected, 1);
    EXPECT_EQ(p->buttons[41].disabled, 0); // Back
    EXPECT_EQ(p->buttons[42].disabled, 1); // Next
    Pane_Quit(id);
    PaneChoice none[] = {{-1, nullptr, 0}};
    id = PaneDirectory_Create(none, 0, 0, "x");
    p = Pane_Find(id);
    EXPECT_EQ(p->f[0], 1);
    EXPECT_EQ(p->buttons[0].disabled, 1);
    EXPECT_EQ(p->buttons[1].disabled, 1);
}

TEST_F(Runtime, NetworkListAndAssignments)
{
    notify("Engineering Setup@System@Network Config@List#KILL");
    notify("Engineering Setup@System@Network Config@List#PNL001D001,PNL1,10.1.1.1,10.129.1.1,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#PNL001D002,PNL2,10.1.1.2,10.129.1.2,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#PNL001D002,PNL2,10.1.1.2,10.129.1.2,0.0.0.0");
    EXPECT_EQ(SYS_PnlMax, 2);
    notify("Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i");
    EXPECT_EQ(SYS_FrameRate, 25);
    EXPECT_DOUBLE_EQ(DEV_Pnl[0].frame_rate, 25.0);
    EXPECT_EQ(DEV_Pnl[0].active_line, 4);
    notify("Engineering Setup@System@Format@Video Format@PNL1#25/50,999p");
    EXPECT_EQ(SYS_FrameRate, 30);
    EXPECT_EQ(DEV_Pnl[0].active_line, 4);
}

TEST_F(Runtime, ChannelCombine)
{
    CreatePage(0x110000);
    notify("Global Effect@Ch1-Ch4@Combine@Ch2#true");
    notify("Global Effect@Ch1-Ch4@Combine@Ch4#true");
    EXPECT_EQ(SYS_Combine[0] + SYS_Combine[1] + SYS_Combine[2] + SYS_Combine[3], 4);
    notify("Global Effect@Ch1-Ch4@Combine@Ch2#false");
    notify("Global Effect@Ch1-Ch4@Combine@Ch4#false");
    notify("Global Effect@Ch1-Ch4@Combine@Ch3#true");
    EXPECT_EQ(SYS_Combine[0], 0);
    EXPECT_EQ(SYS_Combine[1], 1);
    EXPECT_EQ(SYS_Combine[2], 1);
    EXPECT_EQ(SYS_Combine[3], 0);
}

TEST_F(Runtime, MeOperationMovesOn)
{
    GL_NowPage = 0x11110000;
    notify("Engineering Setup@Panel@Config@M/E Operation@M/E-2#Disable");
    notify("Engineering Setup@Panel@Config@M/E Operation@M/E-1#Disable");
    EXPECT_EQ(GL_CreatePage, 0x13110000u);
    EXPECT_EQ(SYS_MEOperation[0], 1);
}

TEST_F(Runtime, RegionAssignRtrIsNone)
{
    notify("Engineering Setup@Panel@Config@10 Key Region Assign@Set@1#M/E1,RTR,VQE1,XX");
    EXPECT_EQ(BtnAssign[0][0], 0);
    EXPECT_EQ(BtnAssign[0][1], -1);
    EXPECT_EQ(BtnAssign[0][2], 12);
    EXPECT_EQ(BtnAssign[0][3], -1);
    EXPECT_EQ(KF_GetRegionAssigned(12), 1);
    EXPECT_EQ(KF_GetRegionAssigned(20), 1);
    EXPECT_EQ(KF_GetRegionAssigned(42), 0);
}

TEST_F(Runtime, ProcessorStatusAndInitialRead)
{
    notify("Info@Processor Status@7#OK");
    notify("Info@Processor Status@1#OK->NG");
    EXPECT_EQ(GL_ProcStatus[1], 0);
    notify("Info@Initial Read Status#2,start");
    EXPECT_EQ(GL_InitReadStatus_Busy, 1);
    int id = InitRead_PaneID;
    EXPECT_TRUE(Pane_Exist(id));
    notify("Info@Initial Read Status#2,end");
    EXPECT_EQ(GL_InitReadStatus_Busy, 0);
    EXPECT_FALSE(Pane_Exist(id));
    GL_InitialReadPopupDisable = 1;
    notify("Info@Initial Read Status#2,progress");
    EXPECT_EQ(GL_InitReadStatus_Busy, 1);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    GL_InitialReadPopupDisable = 0;
}

// A report that names no unit of the seven, or not in two fields, or with
// a state that is neither a start nor an end, marks no unit as reading.
TEST_F(Runtime, InitialReadReportsThatNameNoUnit)
{
    const char *const kValues[] = {",start", " ,start", "7,start", "-1,start", "a,start", "2x,start",
                                   "2",      "2,start,x", "2,xyz",   "",        ",",        "2,"};
    for (const char *v : kValues) {
        SCOPED_TRACE(v);
        notify((std::string("Info@Initial Read Status#") + v).c_str());
        for (int u = 0; u < 7; u++)
            EXPECT_EQ(GL_InitReadStatus[u], 0) << u;
        EXPECT_EQ(GL_InitReadStatus_Busy, 0);
        EXPECT_EQ(Pane_GetActiveID(), 0);
    }
    notify("Info@Initial Read Status#0,progress");
    EXPECT_EQ(GL_InitReadStatus[0], 1);
    notify("Info@Initial Read Status#0,end");
    EXPECT_EQ(GL_InitReadStatus[0], 0);
}

TEST_F(Runtime, FileProcessingPercent)
{
    notify("INFORMATION@SWR File Process Progress#SWR1,5,8000");
    notify("INFORMATION@VQE File Process Progress#VQE1,3,FFFF");
    PaneNode *p = Pane_Find(FileProc_PaneID);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->f[0], 25);
    notify("INFORMATION@SWR File Process Progress#SWR1,4,10");
    EXPECT_EQ(FileProc_Prog[1], 0x8000);
    notify("INFORMATION@SWR File Process Progress#SWR1,6,0");
    notify("INFORMATION@VQE File Process Progress#VQE1,3,0");
    EXPECT_EQ(GL_FileProcessing, 0);
}

TEST_F(Runtime, PgmConfigSorted)
{
    EXPECT_EQ(swcnfpgm_set("P/P PGM1,Clean,Enable,Enable,Enable,Enable"), 0);
    EXPECT_EQ(swcnfpgm_set("DSK PGM1,Sub Clean,Enable,Enable,Enable,Enable"), 0);
    EXPECT_EQ(SwcnfPgmMax, 1);
    EXPECT_STREQ(SwcnfPgm[0].name, "DSK PGM1");
    EXPECT_EQ(swcnfpgm_set("M/E-2 PGM1,Clean,Enable,x,x,x"), 0);
    EXPECT_EQ(swcnfpgm_set("M/E-1 PGM3,Clean,Enable,x,x,x"), 0);
    EXPECT_EQ(SwcnfPgm[1].key_no, 13);
    EXPECT_EQ(SwcnfPgm[2].key_no, 21);
    EXPECT_EQ(swcnfpgm_set("Bad PGM1,a,b,c,d,e"), -2);
    EXPECT_EQ(swcnfpgm_set("M/E-1 PGMx,a,b,c,d,e"), -3);
    EXPECT_EQ(swcnfpgm_set("KILL"), -1);
    EXPECT_EQ(SwcnfPgmMax, 0);
}

TEST_F(Runtime, ModelCodesAndFileLock)
{
    notify("Engineering Setup@System@Install@License@Model Code ID@PNL1#xxxxxWDQ6474B");
    EXPECT_EQ(DEV_Pnl[0].model, 512);
    notify("Engineering Setup@System@Install@License@Model Code ID@PNL1#xxxxxWDQ6474C");
    EXPECT_EQ(DEV_Pnl[0].model, 1);
    notify("Info@System Setup Data@File Load Lock#FF80");
    for (int i = 0; i <= 8; i++)
        EXPECT_EQ(GL_FileLock[i], 1) << i;
    for (int i = 9; i <= 12; i++)
        EXPECT_EQ(GL_FileLock[i], 0) << i;
}

TEST_F(Runtime, DeviceQueriesWithoutSwitcher)
{
    DeviceStructure();
    EXPECT_EQ(isDualProc_DualLink(), 0);
    EXPECT_EQ(is1080P_3G(), 0);
    EXPECT_EQ(isSingleProc_DualLink(), 0);
    EXPECT_EQ(GL_VqeSdiIF[0], 1);
    EXPECT_EQ(GL_VqeSdiIF[1], 1);
    SYS_SignalFormat = 1;
    EXPECT_EQ(SignalFormat_SD_HD_Get(), 0);
    EXPECT_EQ(GetSwrID_by_Name("--"), 0);
    EXPECT_EQ(GetSwrID_by_Name("nothing"), 0);
    EXPECT_EQ(GetSwrID_by_Name("SWR5"), 5);
    EXPECT_EQ(isMP2SettingME(4), -1);
    notify("Engineering Setup@Switcher@Config@M/E Config@P/P#Multi Program 2");
    EXPECT_EQ(isMP2SettingME(0), 1);
    SYS_RefSwrType = 256;
    EXPECT_EQ(isMP2SettingME(0), 0);
    EXPECT_EQ(isMP2SettingME(4), -1);
    SYS_RefSwrType = 0;
    EXPECT_EQ(isNowPageME(0x15000000), 2);
    EXPECT_EQ(isNowPageME(0x91000000), 0);
    for (int t : {2, 16, 32, 0}) {
        SYS_RefPnlType = t;
        EXPECT_EQ(IsKVB549(), 1);
    }
    SYS_RefPnlType = 0;
}

// Dual-processor dual link follows the first of two switchers of mine.
TEST_F(Runtime, DualLinkReadsTheFirstSwitcher)
{
    DEV_MySwr[0] = &DEV_Swr[0];
    DEV_MySwr[1] = &DEV_Swr[1];
    SYS_MySwrMax = 2;
    DEV_Swr[1].funclist[26] = 1;
    EXPECT_EQ(isDualProc_DualLink(), 0);
    DEV_Swr[0].funclist[26] = 1;
    EXPECT_EQ(isDualProc_DualLink(), 1);
    SYS_MySwrMax = 1; // with one switcher the flag does not count
    EXPECT_EQ(isDualProc_DualLink(), 0);
    DEV_Swr[0].funclist[26] = DEV_Swr[1].funclist[26] = 0;
    SYS_MySwrMax = 0;
}

// The version files are fetched by one transfer list at a time: asked again
// while it runs, the fetch is refused and nothing more is queued.
TEST_F(Runtime, DeviceVersionFetchOneAtATime)
{
    ASSERT_EQ(Get_DeviceVersion(), 0);
    const int lines = Net_QueuedLines(), frames = Net_QueuedFrames();
    ASSERT_GT(lines, 0);
    EXPECT_EQ(Get_DeviceVersion(), -1);
    EXPECT_EQ(Net_QueuedLines(), lines);
    EXPECT_EQ(Net_QueuedFrames(), frames);
}

TEST_F(Runtime, StartupSetsSize)
{
    InitialCommand1();
    int lines = Net_QueuedLines(), frames = Net_QueuedFrames();
    EXPECT_GT(lines, 250);
    // 3 subscriptions, 44 region subscriptions and one start, then 4 frames.
    EXPECT_EQ(frames, 3 + 44 + 1 + 4);
    Net_Reset();
    InitialCommand_DualProcDualLink();
    EXPECT_EQ(Net_QueuedLines(), 8);
    InitialCommand_DualProcDualLink();
    EXPECT_EQ(Net_QueuedLines(), 8);
}

// The first set with the menu computer as panel 3: its System Operation
// Mode line names "PNL3", and the wait entry stands between the S-Bus
// Remote line and the frame-memory and device lines. The register status
// blocks: 0 to 44 in the second set, 128 to 172 with 90 folder blocks in
// the new frame memory's set.
TEST_F(Runtime, StartupSetLines)
{
    menu_kit::ScratchDir root;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    Log_Init("/sets.log", 1000000);
    Log_SetLevel(0);
    make_links();
    SYS_MyPnl = 3;
    InitialCommand0();
    const std::vector<std::string> set0 = sent_lines();
    ASSERT_EQ(set0.size(), 30u);
    EXPECT_EQ(set0[5], "add Engineering Setup@System@System Config@System Operation Mode@PNL3");
    EXPECT_EQ(set0[7], "add Engineering Setup@System@System Config@S-Bus Remote");
    EXPECT_EQ(set0[8], "add 16@Frame Mem@Status@Max Register");
    const std::string log = root.read("sets.log");
    const size_t sbus = log.find("S-Bus Remote"), wait = log.find("QX2WAIT#2000"),
                 max = log.find("Frame Mem@Status@Max Register");
    ASSERT_NE(wait, std::string::npos) << log;
    EXPECT_LT(sbus, wait);
    EXPECT_LT(wait, max);
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_TIME_SCALE_PCT");
    unsetenv("PANEL_ROOT");
    SYS_MyPnl = 1;

    InitialCommand1();
    const std::vector<std::string> set1 = sent_lines();
    EXPECT_EQ(lines_of(set1, "add 16@Frame Mem@Status@Register Status@"), numbered(0, 44));
    EXPECT_TRUE(lines_of(set1, "add 16@Frame Mem@Status@Folder Status@").empty());
    InitialCommand_FmemV6();
    const std::vector<std::string> v6 = sent_lines();
    EXPECT_EQ(lines_of(v6, "add 16@Frame Mem@Status@Register Status@"), numbered(128, 172));
    std::vector<std::string> folders = numbered(0, 44), upper = numbered(128, 172);
    folders.insert(folders.end(), upper.begin(), upper.end());
    EXPECT_EQ(lines_of(v6, "add 16@Frame Mem@Status@Folder Status@"), folders);
}

TEST_F(Runtime, StartupSequenceSteps)
{
    GL_InitProgress = 1;
    GL_MainCounter = 501;
    MainLoop_StartupStep(); // counter 501 without the flag set at 500 does nothing
    EXPECT_EQ(Net_QueuedLines(), 0);
    GL_MainCounter = 500;
    MainLoop_StartupStep();
    GL_MainCounter = 501;
    MainLoop_StartupStep();
    int after1 = Net_QueuedLines();
    EXPECT_GT(after1, 250);
    GL_MainCounter = 502;
    MainLoop_StartupStep();
    EXPECT_EQ(Net_QueuedLines(), after1);
    menu_kit::reset_runtime();
}

TEST_F(Runtime, VersionTexts)
{
    FormatVersionTexts("Mar  9 2012", "09:05:33");
    EXPECT_STREQ(GL_VerDate, "Mar.9.2012");
    EXPECT_STREQ(GL_VerTime, "9:05");
    FormatVersionTexts("Dec 19 2013", "14:21:00");
    EXPECT_STREQ(GL_VerDate, "Dec.19.2013");
    EXPECT_STREQ(GL_VerTime, "14:21");
}

} // namespace
