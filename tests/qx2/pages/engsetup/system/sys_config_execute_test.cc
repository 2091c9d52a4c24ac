// The System Config page's Execute run from the yes of its question to its
// end: the configuration, then the start-up command sets at their steps of
// the long progress, the operation modes and the reads, in that order, and
// the program state the run borrows given back.
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/pages/engsetup/system/sys_config_pages.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
constexpr const char *SC = "Engineering Setup@System@System Config";

class SysConfigExecuteRun : public sys_fixture::SysPage {
protected:
    void SetUp() override
    {
        // The run's 550 steps of 98 ms and its 100 pauses, shortened.
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        sys_fixture::SysPage::SetUp();
        SysConfigModel_Reset();
        Popup_PaneID = -1;
        SYS_ConfigChange = 0;
        SYS_SetupTarget = 1;
        SYS_3DMode = 0;
        GL_FMDataPortDisable[0] = GL_FMDataPortDisable[1] = 0;
        switcher(1);
    }
    void TearDown() override
    {
        sys_fixture::SysPage::TearDown();
        unsetenv("PANEL_TIME_SCALE_PCT");
    }
    static void n(const std::string &path, const std::string &value) { notify(path + "#" + value); }
    // Lines without file transfers, their request labels blanked.
    static Lines plain(const Lines &lines)
    {
        Lines out;
        for (const std::string &l : lines)
            if (l.rfind("put File@Transfer@Transfer#", 0) != 0)
                out.push_back(std::regex_replace(l, std::regex("#L[0-9]+"), "#L"));
        return out;
    }
    // What a start-up command set queues, taken by running it alone.
    Lines set_lines(int (*set)())
    {
        sent();
        set();
        return sent();
    }
};

TEST_F(SysConfigExecuteRun, SendsTheConfigurationThenTheStartUpSetsThenModesAndReads)
{
    SYS_MyPnl = 2;
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,false,false");
    n(std::string(SC) + "@Panel Assign", "2,1,0,false,true,true");
    n(std::string(SC) + "@System Operation Mode@PNL1", "Single Proc");
    n(std::string(SC) + "@System Operation Mode@PNL2", "Dual Simul");
    n(std::string(SC) + "@S-Bus Remote", "Mode2");
    n(std::string(SC) + "@Switcher Assign", "1,1,2");
    sent();
    GL_InitialReadPopupDisable = 0;

    press("LOCAL@Engineering Setup@System@System Config@Execute");
    ASSERT_NO_FATAL_FAILURE(touch_yes()); // the run goes to its end inside the touch
    const Lines run = sent();

    Lines head = {
        "put Info@System Setup Data@FM Data Port Disable@SWR1#0,1",
        "put Engineering Setup@System@Network Config@Define#true",
        "put Engineering Setup@System@System Config@Panel Assign#1,1,0,true,false,false",
        "put Engineering Setup@System@System Config@Panel Assign#2,1,0,false,true,true",
        "put Engineering Setup@System@System Config@S-Bus Remote#Mode2",
        "put Engineering Setup@System@System Config@Switcher Assign#1,1,2",
        "put Engineering Setup@System@System Config@Execute#true",
    };
    // the first set at step 200, the second at step 400
    for (int (*set)() : {InitialCommand0, InitialCommand1}) {
        const Lines lines = set_lines(set);
        ASSERT_FALSE(lines.empty());
        head.insert(head.end(), lines.begin(), lines.end());
    }
    const Lines tail = {
        "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc",
        "put Engineering Setup@System@System Config@System Operation Mode@PNL2#Dual Simul",
        "put Engineering Setup@System@System Config@Setup Target#3",
        "read Info@System Setup Data@FM Data Port Disable@SWR1",
        "read Info@System Setup Data@FM Data Port Disable@SWR2",
        "read Engineering Setup@System@System Config@Panel Assign",
        "read Engineering Setup@System@System Config@Switcher Assign",
        "read Engineering Setup@System@System Config@System Operation Mode@PNL2",
        "remove Engineering Setup@System@System Config@S-Bus Remote",
    };
    ASSERT_GT(run.size(), head.size() + tail.size());
    EXPECT_EQ(Lines(run.begin(), run.begin() + static_cast<long>(head.size())), head);
    EXPECT_EQ(Lines(run.end() - static_cast<long>(tail.size()), run.end()), tail);
    // Between them the third set, after the last step. Its file requests
    // carry labels of their own, and the version fetches it starts are not
    // asked again while they run: those are left out of the comparison.
    const Lines third(run.begin() + static_cast<long>(head.size()), run.end() - static_cast<long>(tail.size()));
    EXPECT_EQ(plain(third), plain(set_lines(InitialCommand2)));
    EXPECT_NE(std::find_if(third.begin(), third.end(),
                           [](const std::string &l) { return l.rfind("put File@Transfer@Transfer#", 0) == 0; }),
              third.end());

    // The switcher rows wait for the daemon's new report; the borrowed
    // setting is back and the progress pane gone.
    EXPECT_EQ(SysConfSwrMax, 0);
    EXPECT_EQ(SYS_ConfigChange, 0);
    EXPECT_EQ(SysConfSwrNext, 0);
    EXPECT_EQ(GL_InitialReadPopupDisable, 0);
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(SysConfigExecuteRun, NoQuestionAnsweredNoRun)
{
    ASSERT_EQ(open(0x73120000), 0x73120000u);
    n(std::string(SC) + "@Panel Assign", "1,1,0,true,false,false");
    sent();
    press("LOCAL@Engineering Setup@System@System Config@Execute");
    ASSERT_EQ(GetWindow(), 5);
    CloseWindow();
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(SysConfPnlMax, 1);
}

} // namespace
