// What the end-to-end tests of the M/E pages share: qx2 under Xvfb against
// Varnix and the simulator, pages opened by the relay's page request,
// touches on the pages' button grid and the values Varnix told qx2.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace me_page_stack {

class MePageStack : public real_stack::RealStack {
protected:
    MePageStack() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}
    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(testsupport::bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        ASSERT_TRUE(lines_drawn());
    }
    // Varnix told qx2 a line that begins with `head` at or after `from`:
    // the value of the first such line, empty when none came. (The last
    // one would be whichever had arrived when the wait looked.) A test
    // that expects a value waits for it with told_line.
    std::string told(const std::string &head, size_t from)
    {
        std::string value;
        testsupport::wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(head, from); p != std::string::npos; p = a.find(head, p + 1)) {
                    size_t e = a.find_first_of("\r\n", p);
                    if ((p != 0 && a[p - 1] != '\n') || e == std::string::npos)
                        continue;
                    value = a.substr(p + head.size(), e - p - head.size());
                    return true;
                }
                return false;
            },
            Long);
        return value;
    }
    // Varnix told qx2 the line `line` (with `whole` false: a line that
    // begins with it) at or after `from`, whatever came before or after.
    bool told_line(const std::string &line, size_t from, bool whole = true)
    {
        return testsupport::wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(line, from); p != std::string::npos; p = a.find(line, p + 1)) {
                    size_t e = p + line.size();
                    if ((p == 0 || a[p - 1] == '\n') && (!whole || a.compare(e, 2, "\r\n") == 0))
                        return true;
                }
                return false;
            },
            Long);
    }
    // The middle of the button with id `id` on the pages' grid.
    static void middle(int id, int &x, int &y)
    {
        x = 112 + 98 * ((id - 1) % 16) + 42;
        y = 272 + 88 * ((id - 1) / 16 - 1) + 32;
    }
    // The face of the grid button with id `id`.
    static xmenu_stack::Rect face(int id)
    {
        int x, y;
        middle(id, x, y);
        return xmenu_stack::Rect{x - 40, y - 30, x + 40, y + 30};
    }
    void touch(int id)
    {
        int x, y;
        middle(id, x, y);
        click(x, y);
    }
    // A turn of common knob n (0-4) of the panel by delta steps, as the
    // panel reports it.
    bool turn(int n, int delta)
    {
        return sim->send_frame(procsim::PANEL_LINK,
                               procsim::panel_message(11, 0x0001,
                                                      {static_cast<uint8_t>(n), static_cast<uint8_t>((delta >> 8) & 0xFF),
                                                       static_cast<uint8_t>(delta & 0xFF)}));
    }
    // Opens a page by the relay's page request; waits for its first line.
    void open(const char *page, const std::string &first_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, std::string("Page#") + page + "\r\n"));
        ASSERT_TRUE(sent_line(first_line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
};

} // namespace me_page_stack
