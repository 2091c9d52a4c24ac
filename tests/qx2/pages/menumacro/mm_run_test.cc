// The menu-macro run: events sent on the tick, waits, start lines, stop.
#include "tests/qx2/pages/menumacro/mm_kit.h"

#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"

#include <algorithm>

namespace {

using mm_kit::event;
using mm_kit::fill_register;

// Drives menu-macro runs through their global state and checks them at two ends: the lines a stub
// daemon receives and the run's own counters. A test fills registers, starts a run, passes elapsed
// time to mm_auto_run_exec and then collects the lines with received. Lines not yet taken stay in
// pending for the next received call, so the order of calls within a test matters.
class MenuMacroRun : public mm_kit::Fixture {
protected:
    void SetUp() override
    {
        mm_kit::Fixture::SetUp();
        ASSERT_TRUE(daemon.open());
        daemon.sent();
    }
    // The next n lines the daemon receives (the run flushes its own queue).
    std::vector<std::string> received(size_t n)
    {
        Net_SendCommandQueue();
        // The condition counts newlines, so a line that has arrived only in part does not end the
        // wait.
        testsupport::recv_until(
            daemon.text(), pending, [&](const std::string &s) { return size_t(std::count(s.begin(), s.end(), '\n')) >= n; },
            15000);
        std::vector<std::string> out;
        size_t p;
        while (out.size() < n && (p = pending.find('\n')) != std::string::npos) {
            out.push_back(pending.substr(0, p));
            pending.erase(0, p + 1);
        }
        return out;
    }
    void TearDown() override
    {
        daemon.close();
        mm_kit::Fixture::TearDown();
    }
    // Register n of the given events.
    static void set_register(int n, std::initializer_list<MenuMacroEvent *> events)
    {
        MenuMacroRegister &r = reg_data[n - 1];
        MenuMacroEvent *last = nullptr;
        for (MenuMacroEvent *e : events) {
            e->previous = last;
            if (last)
                last->next = e;
            else
                r.events = e;
            last = e;
        }
        r.count = mm_chain_lines(r.events);
    }
    menu_kit::StubDaemon daemon;
    std::string pending;
};

TEST_F(MenuMacroRun, PauseLineInsideAnEvent)
{
    set_register(1, {event({"put A#1\n", "Event@Pause Set#2.0\n", "put B#1\n"}), event({"put C#1\n"})});
    RegDataWaitList[0] = 500;
    EXPECT_EQ(mm_macro_run(1), 0);
    EXPECT_EQ(GL_MenuMacro_Run, 1);
    EXPECT_EQ(CurrentDataWait, 500);
    mm_auto_run_exec(10); // a run of its own is not announced
    EXPECT_EQ(received(2), (std::vector<std::string>{"put A#1", "put B#1"}));
    // The pause line is not sent; its 2.0 seconds become a wait of 2000 and take the place of the
    // 500 interval.
    EXPECT_EQ(GL_MenuMacro_Pause, 2000);
    // The pause line counts as a line, so the next event starts at 1 + 3 = 4.
    EXPECT_EQ(register_list3, 4);
    // 1990 + 10 makes exactly 2000. GL_MenuMacro_Pause holds the whole length of the wait, not the
    // time left.
    mm_auto_run_exec(1990);
    EXPECT_EQ(GL_MenuMacro_Pause, 2000); // still waiting
    mm_auto_run_exec(10);
    EXPECT_EQ(received(1), std::vector<std::string>{"put C#1"});
    EXPECT_EQ(GL_MenuMacro_Pause, 500); // no pause line: the interval
    mm_auto_run_exec(500);
    EXPECT_EQ(GL_MenuMacro_Run, 0);
    EXPECT_EQ(register_list3, 1);
    EXPECT_EQ(GL_MenuMacro_Pause, 500); // a wait of one interval follows every run
}

TEST_F(MenuMacroRun, EventWaitPauseTime)
{
    set_register(2, {event({"put A#1\n"}), event({"put B#1\n"})});
    // With this switch on, event_pause_sec sets the wait after an event that has no pause line:
    // 1.5 gives 1500.
    SL_Reg_PauseTime = 1;
    event_pause_sec = 1.5;
    mm_macro_run(2);
    mm_auto_run_exec(10);
    EXPECT_EQ(GL_MenuMacro_Pause, 1500);
}

struct StartRow {
    int start;
    int result;
    int run_line;
    const char *first_sent;
    size_t lines; // of the event sent
};

TEST_F(MenuMacroRun, StartLines)
{
    fill_register(1, {3, 5});
    GL_MenuMacro_Current_No = 1;
    const StartRow rows[] = {
        {1, 0, 1, "put L1#1", 3},
        {2, 0, 4, "put L4#1", 5},
        {4, 0, 4, "put L4#1", 5},
        {8, 0, 4, "put L4#1", 5},
        {9, -1, 0, nullptr, 0},
    };
    for (const StartRow &row : rows) {
        SCOPED_TRACE(row.start);
        // Clears what the row before left, so the 0 expected for the refused start is not an old
        // value.
        register_list3 = 0;
        mm_current_register_all_dele(run_register_data);
        run_register_data = nullptr;
        EXPECT_EQ(mm_run_event_set(row.start), row.result);
        EXPECT_EQ(register_list3, row.run_line);
        if (row.first_sent) {
            mm_run_event_one_exec();
            EXPECT_EQ(received(row.lines).front(), row.first_sent);
        }
    }
}

TEST_F(MenuMacroRun, VqeReferenceAndPositionLines)
{
    set_register(3, {event({"put Info@VQE@Key#1\n", "put M/E-1@Key1@Position#1,2\n", "put Other#1\n"}, 2, 7)});
    // The event carries reference 2 and channel 7. Only the reference differs from the system's,
    // so one RefCH line goes out first. The Position put is followed by a read of the same path,
    // which makes five lines out of three.
    SYS_VQEReference = 1;
    SYS_VQEChannel = 7;
    GL_MenuMacro_Current_No = 3;
    mm_run_event_set(1);
    EXPECT_EQ(mm_run_event_one_exec(), 0);
    EXPECT_EQ(received(5), (std::vector<std::string>{"put Info@VQE@RefCH#00000002", "put Info@VQE@Key#1",
                                                       "put M/E-1@Key1@Position#1,2", "read M/E-1@Key1@Position",
                                                       "put Other#1"}));
    EXPECT_EQ(mm_run_event_one_exec(), -1);
}

TEST_F(MenuMacroRun, StopAndContinue)
{
    fill_register(4, {1, 1, 1});
    RegDataWaitList[3] = 500;
    mm_macro_run(4);
    mm_auto_run_exec(10);
    mm_auto_run_exec(500);
    EXPECT_EQ(received(2), (std::vector<std::string>{"put L1#1", "put L2#1"}));
    EXPECT_EQ(mm_current_macro_stop(), 0); // during the wait before the third event
    mm_auto_run_exec(10);
    EXPECT_EQ(GL_MenuMacro_Run, 0);
    EXPECT_EQ(register_list3, 3);
    EXPECT_EQ(mm_current_macro_run(0, register_list3), 0);
    mm_auto_run_exec(500);
    // Unlike the run begun with mm_macro_run, this one is announced by a Run line ahead of its
    // first event.
    EXPECT_EQ(received(2), (std::vector<std::string>{"put Info@Menu Macro@Run#4", "put L3#1"}));
    // Stop in the final wait: no run copy is left, the run ends at the next
    // tick with the run line back at 1.
    EXPECT_EQ(mm_current_macro_stop(), -1);
    mm_auto_run_exec(10);
    EXPECT_EQ(GL_MenuMacro_Run, 0);
    EXPECT_EQ(register_list3, 1);
}

TEST_F(MenuMacroRun, RefusedStarts)
{
    fill_register(5, {1});
    GL_MenuMacro_Edit = 1;
    GL_MenuMacro_Current_No = 2;
    // Register 5 is refused although the edit concerns another register.
    EXPECT_EQ(mm_macro_run(5), -1); // while register 2 is being edited
    EXPECT_EQ(GL_MenuMacro_Run, 0);
    GL_MenuMacro_Edit = 0;
    // A number outside 1-99 is refused and logged.
    Log_Init("/var/log2/mm.log", 1000000);
    Log_SetLevel(0);
    EXPECT_EQ(mm_macro_run(0), -1);
    EXPECT_EQ(mm_macro_run(100), -1);
    const std::string log = root.read("/var/log2/mm.log");
    Log_Init(nullptr, 1000000);
    EXPECT_NE(log.find("register 0 is not 1-99, refused"), std::string::npos) << log;
    EXPECT_NE(log.find("register 100 is not 1-99, refused"), std::string::npos) << log;
    EXPECT_EQ(mm_macro_run(5), 0);
    EXPECT_EQ(mm_macro_run(5), -1); // while a run goes on
}

TEST_F(MenuMacroRun, RecordingDuringARun)
{
    fill_register(6, {2});
    mm_macro_run(6);
    mm_auto_run_exec(10);
    EXPECT_EQ(current_event_data.count, 0); // not recorded without Run Recycle
    SL_Reg_Recycle = 1;
    // Ends the first run by hand; a start during a run would be refused.
    GL_MenuMacro_Run = 0;
    mm_macro_run(6);
    mm_auto_run_exec(600);
    mm_auto_run_exec(10);
    ASSERT_GE(current_event_data.count, 1);
    EXPECT_STREQ(current_event_data.text, "put L1#1\n");
}

} // namespace
