// The real stack for the switcher's Engineering Setup pages: the processor
// simulator plays the panel and the switchers, the real Varnix serves the
// menu text protocol and the real qx2 runs under Xvfb. SWR1 of the model a
// code names is made this panel's setup target through the relay (Varnix
// does not serve the configuration), and the simulator's switcher reports
// play the switcher's answers.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace swr_daemon_stack {

using procsim::Bytes;

// The centre of a button of the setup pages' grid: ids 17-22 in the first
// row, 33-38 in the second, 49-54 in the third.
inline int grid_x(int id) { return 112 + 98 * ((id - 1) % 16) + 42; }
inline int grid_y(int id) { return (id < 33 ? 272 : id < 49 ? 360 : 448) + 32; }

class SetupStack : public real_stack::RealStack {
protected:
    SetupStack() : RealStack("LogInitLevel=2\nInitialRead=0\n") {}

    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(sim->set_opmode(0)); // one switcher in single operation: the setup items go to host 1
    }
    // qx2 started, its start-up sets sent and its window found; SWR1 of the
    // model `code` names ("KTR6444G", "KTR6444") is the setup target, with
    // the circuit boards of the given slots present (slot 10 of a KTR-6444G
    // holds FC board 1).
    void start(const std::string &code, const std::vector<int> &boards)
    {
        ASSERT_TRUE(run_qx2(testsupport::bin_path("qx2")));
        ASSERT_TRUE(testsupport::wait_until([&] { return relay.joined(0) >= 1; }, 4 * Long))
            << "qx2 did not connect\n" << tail(0);
        // The start-up ended, Home built again and each read of the top
        // menu answered: on a loaded machine a late answer would take qx2
        // back to the top menu's page after a test had opened its own.
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        size_t from = sent_size();
        ASSERT_TRUE(tell({
            "Engineering Setup@System@Network Config@List#KILL",
            "Engineering Setup@System@Network Config@List#PNL001D001,PNL1,0.0.0.0,0.0.0.0,0.0.0.0",
            "Engineering Setup@System@Network Config@List#SWR001D001,SWR1,0.0.0.0,10.129.2.1,0.0.0.0",
            "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
            "Engineering Setup@System@Install@License@Function List@SWR1#0001" + std::string(60, '0'),
        }));
        ASSERT_TRUE(sent_line("read Engineering Setup@System@System Config@Switcher Assign", Long, from))
            << "the function list did not reach qx2\n" << tail(from);
        ASSERT_TRUE(tell({"Engineering Setup@System@Install@License@Model Code ID@SWR1#xxxxx" + code,
                          "Engineering Setup@System@System Config@Setup Target#1"}));
        ASSERT_TRUE(lines_read());
        for (int slot : boards)
            ASSERT_TRUE(tell({"INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1," + std::to_string(slot) +
                              ",OK,0"}));
        ASSERT_TRUE(lines_read());
    }
    // Lines handed to qx2 as if Varnix had sent them.
    bool tell(const std::vector<std::string> &lines)
    {
        std::string all;
        for (const std::string &l : lines)
            all += l + "\r\n";
        return relay.send_to_client(0, all);
    }
    // The page opened by the page line; waits for `line` from qx2.
    void open(const std::string &page, const std::string &line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(tell({"Page#" + page}));
        ASSERT_TRUE(sent_line(line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // Varnix sent qx2 exactly this notification at or after `from` of its
    // answers.
    bool answered(const std::string &line, size_t from = 0)
    {
        return testsupport::wait_until([&] { return answers().find(line + "\r\n", from) != std::string::npos; },
                                       Long);
    }
    // Varnix sent qx2 a notification starting with `prefix` at or after
    // `from` of its answers.
    bool answered_prefix(const std::string &prefix, size_t from)
    {
        return testsupport::wait_until([&] { return answers().find(prefix, from) != std::string::npos; }, Long);
    }
    // A switcher frame arrived since the last clear that ends with `end`
    // and holds `part` (hex bytes; both empty: any switcher frame).
    bool switcher_frame(const std::string &part = "", const std::string &end = "")
    {
        Bytes p, e;
        if (!procsim::parse_hex(part, &p) || !procsim::parse_hex(end, &e))
            return false;
        return sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr) {
                    if (f.link != procsim::PROC_LINK || f.payload.size() < e.size())
                        continue;
                    bool ends = std::equal(e.begin(), e.end(), f.payload.end() - static_cast<long>(e.size()));
                    bool has = std::search(f.payload.begin(), f.payload.end(), p.begin(), p.end()) != f.payload.end();
                    if (ends && has)
                        return true;
                }
                return false;
            },
            Long);
    }
    // The switchers got exactly this message (hex bytes).
    bool got_hex(const std::string &hex)
    {
        Bytes want;
        return procsim::parse_hex(hex, &want) && switchers_got(want, Long);
    }
    // A switcher frame that starts with these bytes came since the last
    // clear; its bytes, or empty.
    std::string frame_starting(const std::string &hex)
    {
        Bytes head;
        if (!procsim::parse_hex(hex, &head))
            return "";
        std::string found;
        sim->wait_received(
            [&](const std::vector<procsim::Frame> &fr) {
                for (const auto &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() > head.size() &&
                        std::equal(head.begin(), head.end(), f.payload.begin())) {
                        found = procsim::to_hex(f.payload);
                        return true;
                    }
                return false;
            },
            Long);
        return found;
    }
    // A touch at the centre of a grid button (ids 17-22, 33-38, 49-54).
    void press(int id) { click(grid_x(id), grid_y(id)); }
    // A turn of common knob n (0-4) of the panel by delta steps, as the
    // panel reports it.
    bool turn(int n, int delta)
    {
        return sim->send_frame(procsim::PANEL_LINK,
                               procsim::panel_message(11, 0x0001,
                                                      {static_cast<uint8_t>(n), static_cast<uint8_t>((delta >> 8) & 0xFF),
                                                       static_cast<uint8_t>(delta & 0xFF)}));
    }
};

} // namespace swr_daemon_stack
