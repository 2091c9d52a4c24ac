// The editor's wait for the panel: a start-up read the panel has not
// answered goes out again once per tick of the main loop's timer (250 ms),
// however often the loop wakes up in between, and no more once its answer
// is in.
#include <gtest/gtest.h>

#include <sys/time.h>

#include <vector>

#include "tests/zekmain/support/link_kit.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

using link_kit::Bytes;

class PanelWait : public testing::Test {
protected:
    void SetUp() override
    {
        testing::internal::CaptureStderr();
        zekSysTimerSetInit(&tv);
    }
    void TearDown() override { testing::internal::GetCapturedStderr(); }

    // Runs the panel stage for ms milliseconds of the timer's time, the
    // loop waking every step_ms (traffic on the link wakes it that often),
    // with the waiting tick whenever the timer says one is due. Returns the
    // times (ms from the start) at which a keyboard read went out.
    std::vector<int> run(int ms, int step_ms)
    {
        std::vector<int> at;
        for (int t = step_ms; t <= ms; t += step_ms) {
            now_us += step_ms * 1000LL;
            struct timeval now = {static_cast<time_t>(now_us / 1000000), static_cast<suseconds_t>(now_us % 1000000)};
            if (zekSysTimerCheckAndSetAt(&tv, &now))
                zekMainTimeoutInInit();
            for (const auto &p : link.sent_pips())
                if (p.aid == 0x2000 && p.data == Bytes{0x00, 0x01})
                    at.push_back(t);
        }
        return at;
    }
    // The panel's answer to the keyboard read, as it reaches the editor.
    static void keyboard_answer()
    {
        const uint8_t d[4] = {0x80, 0x01, 0, 1}; // connected, type 1
        recieve_pip_zek(6, 0x2000, d);
    }

    link_kit::Link link;
    struct timeval tv {};
    long long now_us = 1000LL * 1000000;
};

TEST_F(PanelWait, UnansweredReadGoesOutOncePerTick)
{
    // However often the loop wakes, the read goes out at the first check
    // and then once a tick: 250 ms apart, or up to 10 ms sooner when a
    // wake-up falls that close to the tick, or at the first wake-up after it.
    for (int step : {1, 3, 10, 100, 250}) {
        init_read_clear_bits();
        zekSysTimerSetInit(&tv);
        std::vector<int> at = run(3000, step);
        ASSERT_FALSE(at.empty()) << "waking every " << step << " ms";
        EXPECT_EQ(at.front(), step);
        for (size_t i = 1; i < at.size(); i++) {
            int gap = at[i] - at[i - 1];
            EXPECT_GE(gap, 240) << "waking every " << step << " ms, read " << i;
            EXPECT_LE(gap, 250 + step) << "waking every " << step << " ms, read " << i;
        }
        EXPECT_GE(at.size(), 3000u / static_cast<unsigned>(250 + step)) << "waking every " << step << " ms";
    }
}

TEST_F(PanelWait, AnsweredReadIsNotSentAgain)
{
    init_read_clear_bits();
    EXPECT_EQ(run(500, 10).size(), 2u);
    keyboard_answer();
    EXPECT_EQ(g_zek_pnlstatus_bit & 0xCu, 0xCu);
    EXPECT_TRUE(run(2000, 10).empty());
}

} // namespace
