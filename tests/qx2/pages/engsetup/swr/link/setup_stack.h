// The real stack for the switcher's Link and output converter pages: the
// processor simulator plays the panel and the switchers, the real Varnix
// serves the menu text protocol and the real qx2 runs under Xvfb. SWR1 is
// made this panel's setup target through the relay (Varnix does not serve
// the configuration), and the simulator's switcher reports play the
// switcher's answers.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace setup_stack {

using procsim::Bytes;

class SetupStack : public real_stack::RealStack {
protected:
    SetupStack() : RealStack("LogInitLevel=2\nInitialRead=0\n") {}

    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(sim->set_opmode(0)); // one switcher: the setup items go to host 1
    }
    // qx2 started, its start-up sets sent and its window found; SWR1 of the
    // model `code` names is the setup target, with the circuit boards of
    // the given slots present.
    void start(const std::string &code, const std::vector<int> &boards)
    {
        ASSERT_TRUE(run_qx2(testsupport::bin_path("qx2")));
        ASSERT_TRUE(testsupport::wait_until([&] { return relay.joined(0) >= 1; }, 4 * Long)) << "qx2 did not connect";
        ASSERT_TRUE(sent_line("add Info@Auto Load@Start@VQE4", 6 * Long, 0)) << tail(0);
        size_t third = line_at("add Info@Auto Load@Start@VQE4", 0);
        ASSERT_TRUE(sent_line("add Info@Operation Setup Data@Usb Auto Scan", 4 * Long, third)) << tail(third);
        win = wait_window();
        ASSERT_FALSE(win.empty());
        xdo("mousemove --window " + win + " 795 595");
        size_t from = sent_size();
        ASSERT_TRUE(tell({
            "Engineering Setup@System@Network Config@List#KILL",
            "Engineering Setup@System@Network Config@List#PNL001D001,PNL1,0.0.0.0,0.0.0.0,0.0.0.0",
            "Engineering Setup@System@Network Config@List#SWR001D001,SWR1,0.0.0.0,10.129.2.1,0.0.0.0",
            "Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
            "Engineering Setup@System@Install@License@Function List@SWR1#0001" + std::string(60, '0'),
        }));
        ASSERT_TRUE(sent_line("read Engineering Setup@System@System Config@Switcher Assign", Long, from)) << tail(from);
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
    bool answered(const std::string &line, size_t from)
    {
        return testsupport::wait_until([&] { return answers().find(line + "\r\n", from) != std::string::npos; }, Long);
    }
    // A switcher frame arrived since the last clear that ends with `tail`
    // and holds `part` (hex bytes).
    bool switcher_frame(const std::string &part, const std::string &end)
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
    // A touch at the centre of a grid button (ids 17-22, 33-38, 49-54).
    void press(int id)
    {
        click(112 + 98 * ((id - 1) % 16) + 42, (id < 33 ? 272 : id < 49 ? 360 : 448) + 32);
    }
};

} // namespace setup_stack
