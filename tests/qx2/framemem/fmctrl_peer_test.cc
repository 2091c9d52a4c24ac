// The frame-memory model in the running menu's receive loop, with a
// scripted daemon on loopback: notifications written to the text link and
// read by ReceiveCommand_Management, the lines the model sends read back at
// the daemon.
#include "qx2/framemem/fmctrl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmctrl_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

class FmCtrlPeer : public fmctrl_kit::ModelTest {
protected:
    // The ASSERT needs a function returning void, and a failure leaves only this helper; the
    // calling test runs on and fails at its next wait.
    void say(const std::string &lines) { ASSERT_TRUE(testsupport::send_all(daemon.text(), lines)); }
    // Runs the receive step until cond holds.
    static bool pump_until(const std::function<bool()> &cond)
    {
        return testsupport::wait_until(
            [&] {
                // The receive step runs before each look at the condition. Nothing else in these
                // tests reads the link, so a wait that did not call it would never see the
                // notification.
                ReceiveCommand_Management();
                return cond();
            },
            testsupport::kWaitMs);
    }
    static bool has(const std::vector<std::string> &v, const std::string &s)
    {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
};

TEST_F(FmCtrlPeer, MaxRegisterStatusAndTwoNamesGiveClipAbcWithTwoMainFrames)
{
    ASSERT_EQ(SYS_FmemV6, 1);
    say("16@Frame Mem@Status@Max Register#16\n");
    ASSERT_TRUE(pump_until([] { return SYS_FmemRegMax == 16; }));
    // Drops the folder reads that the new register count sets off, so that the next list holds
    // only the name requests.
    lines();
    // The block is 32 hex digits with the lowest registers last: the final digit 3 sets the bits
    // of registers 1 and 2.
    say("16@Frame Mem@Status@Register Status@0#" + std::string(24, '0') + "00000003\n");
    ASSERT_TRUE(pump_until([] { return Net_QueuedLines() >= 2; }));
    EXPECT_EQ(lines(), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#1",
                                                 "put 16@Frame Mem@Status@File Name Sense#2"}));
    say("16@Frame Mem@Status@File Name Sense#1,01,MABC0001\n16@Frame Mem@Status@File Name Sense#2,01,MABC0002\n");
    // The clip appears with its second frame, so waiting for it covers both names.
    ASSERT_TRUE(pump_until([] { return FMCtrl_IsExistClip("ABC") >= 0; }));
    int k = FMCtrl_IsExistClip("ABC");
    EXPECT_EQ(FMCtrl_GetClipFrameNum(k, 0), 2);
    EXPECT_EQ(FMCtrl_GetClipFrameIdx(k, 0), 1);
    EXPECT_EQ(FMCtrl_GetClipFrameNum(k, 1), 0);
    EXPECT_STREQ(FMCtrl_GetClipName(k), "ABC");
    EXPECT_TRUE(has(lines(), "put Frame Mem@Clip@Ancillary Playback Enable#0,MABC"));
}

TEST_F(FmCtrlPeer, FortyRegistersStoredAtOnceNeverHaveMoreThanThirtyFetchesInFlight)
{
    own_switcher();
    say("16@Frame Mem@Status@Max Register#64\n");
    ASSERT_TRUE(pump_until([] { return SYS_FmemRegMax == 64; }));
    lines();
    std::string burst;
    for (int n = 1; n <= 40; n++) {
        char line[96];
        // A name such as "Mstill07" ends in "ll07", not in four digits, so the forty registers
        // become forty stills and no clip.
        std::snprintf(line, sizeof line, "16@Frame Mem@Status@File Name Sense#%d,01,Mstill%02d\n", n, n);
        burst += line;
    }
    say(burst);
    ASSERT_TRUE(pump_until([] { return FMCtrl_GetStillNum() == 40; }));
    struct Fetch {
        int label, number;
    };
    std::deque<Fetch> in_flight;
    size_t most = 0;
    int answered = 0;
    // One fetch is answered per round, so forty rounds and a final empty one suffice; the limit
    // ends the test if the fetches never run dry.
    for (int round = 0; round < 100; round++) {
        // Every fetch the menu sent is acknowledged at once.
        std::string acks;
        for (const std::string &l : lines()) {
            int label = fmctrl_kit::get_label(l);
            if (label < 0)
                continue;
            // The line ends in a four-digit register number and four more characters; atoi reads
            // the digits and stops, so "0007.SFT" gives 7.
            int number = std::atoi(l.c_str() + l.size() - 8);
            in_flight.push_back({label, number});
            // The acknowledgement ties the label to a transfer number, 1000 plus the label, and
            // the status sent later names the fetch by that number.
            acks += "File@Frame Memory@Get#L" + std::to_string(label) + "," + std::to_string(1000 + label) + "\n";
        }
        if (!acks.empty())
            say(acks);
        // Taken before the answer below frees a place, when the number in flight is at its
        // highest.
        most = std::max(most, in_flight.size());
        ASSERT_LE(in_flight.size(), 30u);
        if (in_flight.empty())
            break;
        // The oldest is answered: its file lies ready, then the status.
        Fetch f = in_flight.front();
        in_flight.pop_front();
        char path[64];
        std::snprintf(path, sizeof path, "/var/tmp/FrameMemory/FM_%04d.SFT", f.number);
        board.root.write(path, fmctrl_kit::thumb_file(16, 8, 0x00FF00, 0xFF00FF));
        say("File@Frame Memory@Status#" + std::to_string(1000 + f.label) + ",OK\n");
        // The thumbnail shows that the answer has been handled, so the next fetch can be collected
        // in the next round.
        ASSERT_TRUE(pump_until([&] { return FmemReg[f.number - 1].thumbnail != nullptr; })) << f.number;
        answered++;
    }
    EXPECT_EQ(answered, 40);
    // The limit must be reached and not only kept; a model fetching one file at a time would pass
    // the check in the loop but fail here.
    EXPECT_EQ(most, 30u);
    EXPECT_EQ(ThumbGetting, 0);
    for (int n = 1; n <= 40; n++)
        EXPECT_NE(FmemReg[n - 1].thumbnail, nullptr) << n;
}

} // namespace
