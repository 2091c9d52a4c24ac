// The procedures of the service pages: the engineering page asks before
// it reboots, and the screen-saver setup takes its knobs and buttons.
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/yesno_kit.h"

#include "qx2/draw/window.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

namespace {

class ServiceProcs : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        root.mkdirs("/var/tmp");
        root.stand_in_tool("/sbin/reboot");
        ScreenSaver_Reset();
    }
    // A failed ASSERT leaves a test early with its question or keyboard still open, so the window
    // is closed here before the base class tears down.
    void TearDown() override
    {
        CloseWindow();
        ScreenSaver_Reset();
        PageTest::TearDown();
    }
    // A missing call file reads as an empty string, which is how the tests say that no reboot was
    // run.
    std::string reboots() const { return root.exists("/var/tmp/reboot.calls") ? root.read("/var/tmp/reboot.calls") : ""; }
    static void touch(int x, int y)
    {
        SendMessage(MSG_TOUCHDOWN, x, y, 1, 0);
        SendMessage(MSG_TOUCHUP, x, y, 1, 0);
    }
    static void saver(const char *path) { pc_screen_saver_setup_proc(LMSG_BTNSEL, MsgArg(path), 0, 0, 0); }
    static void knob(int n, int v) { pc_screen_saver_setup_proc(LMSG_KNOBVAR, n, v, 0, 0); }
};

TEST_F(ServiceProcs, RebootAsksFirst)
{
    open(0x99990000);
    tick();
    // Reboot Panel: the question, and No leaves the panel running.
    touch(110 + 42, 340 + 32);
    tick();
    // This is an ASSERT because the answer that follows needs the question to be open.
    ASSERT_EQ(GetWindow(), 5);
    yesno_kit::answer_window(false);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(reboots(), "");
    for (const std::string &l : sent())
        EXPECT_EQ(l.find("Reboot"), std::string::npos) << l;
    for (int i = 0; i < 20; i++)
        tick(10);
    touch(110 + 42, 340 + 32);
    tick();
    yesno_kit::answer_window(true);
    EXPECT_NE(reboots(), "") << "Yes reboots";
}

TEST_F(ServiceProcs, ScreenSaverSetupKnobsAndButtons)
{
    // Knob 1 stops at 17. Knob 2 is stored one lower than it is turned to, within 0 to 9: 3 gives
    // 2, 0 stays at 0 and 11 ends at 9. Knob 3 goes no lower than 1.
    struct Knob {
        int knob, value;
        int *var;
        int want;
    } knobs[] = {
        {1, 5, &GL_ScreenSaverPTN_Mode, 5},
        {1, 40, &GL_ScreenSaverPTN_Mode, 17},
        {2, 3, &GL_ScreenSaverVariable_speed, 2},
        {2, 0, &GL_ScreenSaverVariable_speed, 0},
        {2, 11, &GL_ScreenSaverVariable_speed, 9},
        {3, 12, &GL_ScreenSaverPath_Time, 12},
        {3, 0, &GL_ScreenSaverPath_Time, 1},
    };
    for (const Knob &k : knobs) {
        knob(k.knob, k.value);
        EXPECT_EQ(*k.var, k.want) << k.knob << " " << k.value;
    }
    saver("LOCAL@Screen Sever@Setup@Push START");
    EXPECT_EQ(GL_SSver_PVW, 1);
    // Both lines get other text first, so the checks pass only if Default rewrites the first and
    // empties the second.
    std::strcpy(GL_Scr_disp_name[0], "STUDIO A");
    std::strcpy(GL_Scr_disp_name[1], "LINE 2");
    saver("LOCAL@Screen Sever@Setup@Default");
    EXPECT_STREQ(GL_Scr_disp_name[0], "KTR-8444");
    EXPECT_STREQ(GL_Scr_disp_name[1], "");
    saver("LOCAL@Screen Sever@Setup@Rename");
    EXPECT_EQ(GetWindow(), 3) << "the keyboard";
    // Rename and Path both open window 3; without this close the Path check would pass on the
    // window left by Rename.
    CloseWindow();
    saver("LOCAL@Screen Sever@Setup@Path");
    EXPECT_EQ(GetWindow(), 3);
    CloseWindow();
    EXPECT_STREQ(GL_Scr_disp_ImagePath, "/mnt/data/SSrc") << "closed without an entry";
}

TEST_F(ServiceProcs, EditMenuModesToggleAndRebuildThePage)
{
    // The steps build on each other: each toggles one flag and must leave the other as the step
    // before left it.
    GL_EDIT_CORSOR = GL_EDIT_DISP = 0;
    GL_NowPage = 0x00110000;
    struct Step {
        const char *path;
        int corsor, disp;
    } steps[] = {
        {"LOCAL@Edit Menu@Mode@Corsor", 1, 0},
        {"LOCAL@Edit Menu@Mode@Disp", 1, 1},
        {"LOCAL@Edit Menu@Mode@Corsor", 0, 1},
        {"LOCAL@Edit Menu@Mode@Other", 0, 1},
    };
    for (const Step &st : steps) {
        // Cleared before each step, so a page number found afterwards was set by that step; an
        // unknown mode must leave it 0.
        GL_CreatePage = 0;
        pc_edit_menu_proc(LMSG_BTNSEL, MsgArg(st.path), 0, 0, 0);
        EXPECT_EQ(GL_EDIT_CORSOR, st.corsor) << st.path;
        EXPECT_EQ(GL_EDIT_DISP, st.disp) << st.path;
        EXPECT_EQ(GL_CreatePage, std::strcmp(st.path, "LOCAL@Edit Menu@Mode@Other") ? 0x00110000u : 0u) << st.path;
    }
    GL_EDIT_CORSOR = GL_EDIT_DISP = 0;
    GL_CreatePage = 0;
}

} // namespace
