// The menu's start-up sequence and its progress bar.
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

namespace {

class StartupProgress : public ::testing::Test {
protected:
    void SetUp() override { menu_kit::reset_runtime(); }
    void TearDown() override { menu_kit::reset_runtime(); }
    menu_kit::Screen scr;
};

// The bar moves once in 55 passes and is asked to be drawn again only then,
// not on every pass.
TEST_F(StartupProgress, DrawnAgainOnlyWhenItMoves)
{
    InitialProgress(1);
    PaneNode *p = Pane_Find(GL_InitProgress_PaneID);
    ASSERT_NE(p, nullptr);
    // f[0] holds the pane's per cent, f[1] its request to draw the bar.
    for (unsigned counter = 1; counter <= 111; counter++) {
        p->f[1] = 0; // drawn on the previous tick
        GL_MainCounter = counter;
        MainLoop_StartupStep();
        bool moved = counter == 1 || counter % 55 == 0;
        EXPECT_EQ(p->f[1], moved ? 1 : 0) << counter;
        EXPECT_EQ(p->f[0], static_cast<int>(counter / 55)) << counter;
    }
}

// With the initial-read pop-ups switched off the sequence starts again
// without its pane, runs to its end and then asks for the initial page.
TEST_F(StartupProgress, NoPaneWhilePopupsAreOff)
{
    struct Row {
        int popup_disable;
        bool pane;
    };
    for (Row r : {Row{0, true}, Row{1, false}}) {
        menu_kit::reset_runtime();
        GL_InitialReadPopupDisable = r.popup_disable;
        GL_MainCounter = 1234;
        GL_InitialPage = 0x11110000;
        EXPECT_EQ(InitialProgress(0), 0);
        EXPECT_EQ(GL_InitProgress, 1);
        EXPECT_EQ(GL_MainCounter, 0u);
        EXPECT_EQ(Pane_GetActiveID() != 0, r.pane) << r.popup_disable;
        EXPECT_EQ(GL_InitProgress_PaneID != 0, r.pane) << r.popup_disable;
        const int pane = GL_InitProgress_PaneID;
        GL_MainCounter = 100000;
        MainLoop_StartupStep();
        EXPECT_EQ(GL_InitProgress, 0);
        EXPECT_EQ(GL_CreatePage, 0x11110000u);
        if (pane) {
            EXPECT_EQ(Pane_Find(pane), nullptr);
        }
        GL_InitialReadPopupDisable = 0;
    }
}

} // namespace
