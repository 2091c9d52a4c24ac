// The panel's set-up steps of the initial read, stepped as the main loop
// steps them: the reads they send, the waits of the assignment steps and
// their reports every 15 seconds (shortened here by PANEL_TIME_SCALE_PCT),
// the processor-status step without configuration, and the feeder's start.
#include "tests/support/equipment.h"
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/sysconf_kit.h"
#include "varnix/core/initread.h"
#include "varnix/core/statusreport.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace initial_read_steps_test {

using mirror_kit::Bytes;

constexpr int kReportCid = 3;

class InitialReadSteps : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        sysconf_kit::Fixture::SetUp();
        // 15 seconds become 150 ms.
        setenv("PANEL_TIME_SCALE_PCT", "1", 1);
        InitInfo.InitialRead = 1;
        InitInfo.TallyInit = 0;
        InitInfo.AuxInit = 0;
        gConnectStatus = 3;
        initial_load_data();
        StatusReport_cid = 1u << kReportCid;
    }
    void TearDown() override
    {
        unsetenv("PANEL_TIME_SCALE_PCT");
        StatusReport_cid = 0;
        InitInfo.InitialRead = 0;
        initial_read_reset(1);
        initial_panel_sendqueue();
        remove_all_client_sendqueue(kReportCid);
        gConnectStatus = 0;
        sysconf_kit::Fixture::TearDown();
    }
    // One pass of the main loop over the panel's initial read.
    static void pass()
    {
        check_pnlinitreadtly(nullptr);
        pnl_init_read();
    }
    static std::vector<Bytes> panel_frames() { return mirror_kit::queue_frames(Panelsendqueue); }
    // Passes until the status-report client has been sent `report` as often
    // as `times`; false when that does not happen within the deadline.
    bool reported(const std::string &report, int times)
    {
        int seen = 0;
        return testsupport::wait_until(
            [&] {
                pass();
                for (const std::string &l : sysconf_kit::lines(kReportCid))
                    if (l == report)
                        seen++;
                return seen >= times;
            },
            testsupport::kWaitMs);
    }
};

TEST_F(InitialReadSteps, MacroAttachmentListIsReadAtStep30)
{
    gInitReadCount_pnl = 30;
    pnl_init_read();
    EXPECT_EQ(panel_frames(), std::vector<Bytes>{mirror_kit::frame(mirror_kit::pnl(17, 1, {}))});
    EXPECT_EQ(gInitReadCount_pnl, 31);
}

// An assignment step that gets no answer, or finds no connection record for
// this panel, reports every 15 seconds and holds its step. The step runs
// once: its number is printed once and what it queued (without a record its
// encoder refuses the read) is not queued again at the later passes.
TEST_F(InitialReadSteps, AssignStepsReportEvery15SecondsAndAskOnce)
{
    struct Row {
        const char *what;
        int step;
        bool with_record;
        const char *report;
        const char *log; // null: none awaited
    } rows[] = {
        {"panel assign unanswered", 15, true, "WARNING@System Config#No Panel Assign Information (Page 7312)",
         nullptr},
        {"switcher assign unanswered", 25, true, "WARNING@System Config#No Switcher Assign Information (Page 7312)",
         nullptr},
        {"panel assign without a record", 15, false,
         "WARNING@System Config#Illegal Network Config Information (Page 7311)",
         "check_pnlinitreadtly: sys_search_my_connection error.(System Config: Panel Assign)"},
        {"switcher assign without a record", 25, false,
         "WARNING@System Config#Illegal Network Config Information (Page 7311)",
         "check_pnlinitreadtly: sys_search_my_connection error.(System Config: Switcher Assign)"},
    };
    for (const Row &r : rows) {
        TearDown();
        SetUp();
        if (r.with_record)
            record(1, 2, {1, 2}, 2);
        else
            PnlBuf[790199 + 3 + 3] = 1; // this panel's host id, but no record
        gInitReadCount_pnl = r.step;
        testing::internal::CaptureStdout();
        pnl_init_read();
        const std::vector<Bytes> asked = panel_frames();
        // Two reports: the timer goes on after the first.
        bool twice = reported(r.report, 2);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(twice) << r.what;
        EXPECT_EQ(asked.empty(), !r.with_record) << r.what;
        EXPECT_EQ(panel_frames(), asked) << r.what;
        const std::string begins = "gInitReadCount_pnl = " + std::to_string(r.step) + ".\n";
        EXPECT_EQ(out.find(begins), out.rfind(begins)) << r.what;
        EXPECT_EQ(gInitReadCount_pnl, r.step) << r.what;
        if (r.log != nullptr) {
            EXPECT_TRUE(logged(r.log)) << r.what;
        }
    }
}

// The connection record comes while the panel-assign step waits without
// it: the step asks for the assignment once more and goes on when the
// answers have come.
TEST_F(InitialReadSteps, RecordThatComesLaterIsAskedForOnce)
{
    PnlBuf[790199 + 3 + 3] = 1;
    gInitReadCount_pnl = 15;
    pnl_init_read();
    ASSERT_TRUE(panel_frames().empty()); // refused without a record
    ASSERT_TRUE(reported("WARNING@System Config#Illegal Network Config Information (Page 7311)", 1));
    record(1, 2, {1, 2}, 2);
    for (int n = 0; n < 5; n++)
        pass();
    const std::vector<Bytes> asked = panel_frames();
    // The panel assignment: both of its entries, then the three items whose
    // answers the step awaits with them.
    using mirror_kit::frame;
    using mirror_kit::pnl;
    const std::vector<Bytes> assign = {frame(pnl(10, 8, {1, 1})), frame(pnl(10, 8, {1, 2})), frame(pnl(10, 9, {})),
                                       frame(pnl(10, 0x0A, {})), frame(pnl(10, 0x0B, {}))};
    EXPECT_EQ(asked, assign);
    EXPECT_EQ(gInitReadCount_pnl, 15);
    for (int f : {1, 2, 7, 8, 9})
        PnlInitReadInfo[f] = 1; // the answers, as the panel decoders mark them
    pass();
    EXPECT_EQ(gInitReadCount_pnl, 16);
}

// The processor-status step names what it lacks: no system configuration
// at all, or none for this panel; with this panel's record it reads the
// status of each processor there.
TEST_F(InitialReadSteps, ProcessorStatusStepWithoutConfiguration)
{
    struct Row {
        const char *what;
        void (*configure)();
        const char *printed;
        std::vector<Bytes> reads;
    } rows[] = {
        {"no system configuration", [] { PnlBuf[790199 + 3 + 3] = 1; },
         "pnl_init_read: cannot get system config info.\n", {}},
        {"another panel's record only",
         [] {
             PnlBuf[790199 + 3 + 3] = 1;
             sys_dec_syscon_tally(2, 1, 1);
         },
         "pnl_init_read: cannot get my connection info.\n", {}},
        {"this panel's record",
         [] {
             PnlBuf[790199 + 3 + 3] = 1;
             sys_dec_syscon_tally(1, 1, 1);
         },
         "pnl_init_read: Processor Status: SWR1.\n", {mirror_kit::frame(mirror_kit::pnl(11, 2, {1}))}},
    };
    const char *const texts[] = {"pnl_init_read: cannot get system config info.\n",
                                 "pnl_init_read: cannot get my connection info.\n",
                                 "pnl_init_read: Processor Status: SWR1.\n"};
    for (const Row &r : rows) {
        TearDown();
        SetUp();
        r.configure();
        gInitReadCount_pnl = 27;
        testing::internal::CaptureStdout();
        pnl_init_read();
        const std::string out = testing::internal::GetCapturedStdout();
        for (const char *t : texts)
            EXPECT_EQ(out.find(t) != std::string::npos, std::string(t) == r.printed) << r.what << ": " << out;
        EXPECT_EQ(panel_frames(), r.reads) << r.what;
        EXPECT_EQ(gInitReadCount_pnl, 28) << r.what;
    }
}

// The feeder's child names the interval it hands the tool by its setting's
// field name, and the tool gets the file, the interval and the count.
TEST(InitialReadFeeder, ChildTracesItsArgumentsAndStartsTheTool)
{
    testsupport::TempRoot root;
    testsupport::put_board_tools(root.path());
    testsupport::ScopedPanelRoot in_root{root.path().c_str()};
    root.write("/mnt/data/auxinit.dat", "put Aux@Bus#1\n");
    initinfo_set_defaults(&InitInfo);
    InitInfo.InitialReadCmdInterval = 20;
    const std::string out = root.at("/var/tmp/feeder.out");
    fflush(stdout);
    int saved = dup(1);
    ASSERT_GE(saved, 0);
    int f = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(f, 0);
    dup2(f, 1);
    close(f);
    int r = initial_read("/mnt/data/auxinit.dat", 3, 0);
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    ASSERT_EQ(r, 0);
    const std::string trace = "initial_read: child of [" + std::to_string(getpid()) +
                              "], tool [/usr/local/sbin/loadfeed] (loadfeed), file [/mnt/data/auxinit.dat], "
                              "initialreadcmdintvl [20], count [3].\n";
    auto traced = [&] { return root.read("/var/tmp/feeder.out").find(trace) != std::string::npos; };
    EXPECT_TRUE(testsupport::wait_until(traced, testsupport::kWaitMs)) << root.read("/var/tmp/feeder.out");
    EXPECT_TRUE(testsupport::wait_until(
        [&] {
            return root.exists("/var/tmp/loadfeed.calls") &&
                   root.read("/var/tmp/loadfeed.calls").find(root.at("/mnt/data/auxinit.dat") + " 20 3\n") !=
                       std::string::npos;
        },
        testsupport::kWaitMs));
    const std::string text = root.read("/var/tmp/feeder.out");
    const std::string key = "initial_read: returned from 1st fork, pid == ";
    size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << text;
    pid_t child = static_cast<pid_t>(std::stol(text.substr(at + key.size())));
    int st = 0;
    EXPECT_EQ(waitpid(child, &st, 0), child);
}

} // namespace initial_read_steps_test
