// End to end with the real daemon: the processor simulator plays the panel
// and the switchers, the real Varnix serves the menu text protocol, and the
// test binary runs as the menu program under Xvfb with a first page (the
// Top Menu List's row) whose "Initial Page" button opens the initial page
// window, as the maintenance page of Engineering Setup does. Page 12 stands in the page table. Typed
// 9999 is refused; 12 sends the initial menu setting, which reaches Varnix
// through the test's relay, and the local line the window injects reaches
// the page, whose procedure answers it with a line of its own.
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using namespace testsupport;

int open_initial_page(ButtonEntry *)
{
    CreateWindow(12, "Initial Page", "0001", "9999", 0, 0);
    return 0;
}

const ButtonDef kButtons[] = {
    {2, "Initial\nPage", nullptr, 0, 300, 105, 384, 170, open_initial_page, nullptr, nullptr, {"LOCAL"}, 0, 0},
    {0, nullptr, nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, {}, 0, 0},
};

// The page shows what the maintenance page would: the injected setting is
// answered with a line of the test's own.
int page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx &&
        !std::strcmp(reinterpret_cast<const char *>(ax), "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set"))
        Net_SendCommandFormat("put Info@MenuTest@Initial Menu Shown#%s", reinterpret_cast<const char *>(bx));
    return 0;
}
int page_create(int) { return 0; }
const PageProcDef kProc = {page_proc, page_create};

__attribute__((constructor)) void run_as_qx2_with_initial_page_button(int argc, char **argv, char **)
{
    if (!std::getenv("PAGEINI_RUN_AS_QX2"))
        return;
    for (PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++)
        if (row->id == 0x00110000) {
            row->slots[0] = {OBJ_BA, &base_main, 0};
            row->slots[1] = {OBJ_BT, kButtons, 0};
            row->slots[2] = {OBJ_PC, &kProc, 0};
            row->slots[3] = {0, nullptr, 0};
        } else if (row->id == 0x99990000) {
            // Page 12 in the place of the engineering service page's row.
            row->id = 0x00120000;
        }
    std::exit(qx2_main(argc, argv));
}

// The initial page window at (400, 110): its keys are 40 pixels square
// and hit at their middle.
constexpr int WinX = 400, WinY = 110;
int key_x(char d)
{
    static const int x[10] = {17, 17, 71, 125, 17, 71, 125, 17, 71, 125};
    return WinX + x[d - '0'] + 20;
}
int key_y(char d)
{
    static const int y[10] = {310, 251, 251, 251, 192, 192, 192, 133, 133, 133};
    return WinY + y[d - '0'] + 20;
}

class InitialPageEndToEnd : public real_stack::RealStack {
protected:
    InitialPageEndToEnd() : RealStack("InitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(menu_kit::self_path(), {{"PAGEINI_RUN_AS_QX2", "1"}}));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    void enter(const char *digits)
    {
        for (const char *d = digits; *d; d++)
            click(key_x(*d), key_y(*d));
        click(WinX + 125 + 20, WinY + 310 + 20); // Enter
    }
};

TEST_F(InitialPageEndToEnd, PageTwelveReachesVarnixAndExcludedPagesAreRefused)
{
    menu_kit::Shot before = shot();
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(open_window(342, 137, xmenu_stack::ValueKeys)) << "the initial page window did not open\n" << tail(0);
    size_t from = sent_size();
    // 9999 is refused: the window stays with a blank field; 12 is taken.
    enter("9999");
    enter("12");
    ASSERT_TRUE(sent_line("put Info@Operation Setup Data@Initial Menu Set#00120000", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("put Info@MenuTest@Initial Menu Shown#00120000", Long, from)) << tail(from);
    EXPECT_EQ(sent().find("Initial Menu Set#9999", from), std::string::npos) << tail(from);
    EXPECT_EQ(sent().find("Initial Menu Set#99990000", from), std::string::npos) << tail(from);
    // The window has closed: the page is whole again where its keys were.
    EXPECT_NE(shot_until([&](const menu_kit::Shot &s) { return differing(before, s, xmenu_stack::ValueKeys) == 0; }), nullptr)
        << "the initial page window did not close";
}

} // namespace
