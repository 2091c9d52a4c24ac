// What the end-to-end tests of the GPI and P-Bus timeline pages share: the
// real stack (simulator, Varnix, qx2 under Xvfb), a page opened through the
// daemon's page line, what the daemon told qx2, and the panel messages the
// simulator received.
#pragma once

#include "tests/procsim/plays_panel_data.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace device_timeline_stack {

class DeviceTimelineWithDaemon : public real_stack::RealStack {
protected:
    DeviceTimelineWithDaemon() : RealStack("InitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(run_qx2(testsupport::bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Opens page `number` through the daemon's page line and waits until
    // qx2 has sent `last_line` and drawn what came.
    void open_page(const std::string &number, const std::string &last_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + number + "\r\n"));
        ASSERT_TRUE(sent_line(last_line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // Varnix has told qx2 exactly this line after byte `from` of what it told.
    bool told(const std::string &line, size_t from = 0, int ms = Long)
    {
        return testsupport::wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(line, from); p != std::string::npos; p = a.find(line, p + 1))
                    if ((p == 0 || a[p - 1] == '\n') &&
                        (p + line.size() == a.size() || a[p + line.size()] == '\r' || a[p + line.size()] == '\n'))
                        return true;
                return false;
            },
            ms);
    }
    // The simulator received on the panel link a message of group `aid`
    // whose command word and data are `rest`.
    bool panel_got(uint16_t aid, const procsim::Bytes &rest, int ms = Long)
    {
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &frames) {
                for (const procsim::Frame &f : frames) {
                    const procsim::Bytes &b = f.payload;
                    if (f.link != procsim::PANEL_LINK || b.size() != 6 + rest.size() || b[4] != (aid >> 8) ||
                        b[5] != (aid & 0xFF))
                        continue;
                    if (std::equal(rest.begin(), rest.end(), b.begin() + 6))
                        return true;
                }
                return false;
            },
            ms);
    }
    // Touches (x, y) and waits until qx2 has sent `line` after it.
    void touch_sends(int x, int y, const std::string &line)
    {
        size_t from = sent_size();
        click(x, y);
        ASSERT_TRUE(sent_line(line, Long, from)) << tail(from);
    }
    // Touches (x, y) and checks that qx2 sent no line beginning with
    // `prefix` by the time it has handled the touch and drawn.
    void touch_sends_none(int x, int y, const std::string &prefix)
    {
        size_t from = sent_size();
        click(x, y);
        ASSERT_TRUE(lines_drawn());
        EXPECT_EQ(sent().find(prefix, from), std::string::npos) << tail(from);
    }
};

} // namespace device_timeline_stack
