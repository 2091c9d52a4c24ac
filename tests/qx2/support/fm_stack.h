// The older frame memory's pages through the real Varnix and the processor
// simulator, on a system whose switcher does not report the newer frame
// memory: qx2 started, the switcher's stored stills reported, a page
// opened by its number, and waits for the daemon's answers and the
// switcher's frames.
#pragma once

#include "tests/procsim/procsim.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace fm_stack {

using namespace testsupport;

inline const std::string R = "Frame Mem@Recall@Recall Thumbnail";

class OlderFmStack : public real_stack::RealStack {
protected:
    OlderFmStack() : RealStack("LogInitLevel=1\nInitialRead=0\n") {}
    void sim_options(procsim::Options &o) override { o.swr_function_list[1] &= static_cast<uint8_t>(~0x01); }

    void start_qx2()
    {
        ASSERT_TRUE(run_qx2(bin_path("qx2")));
        ASSERT_NO_FATAL_FAILURE(wait_started());
        xdo("mousemove --window " + win + " 795 595");
        ASSERT_TRUE(sent_line("add 16@Frame Mem@Status@Max Register", Long, 0)) << tail(0);
        ASSERT_TRUE(lines_drawn());
    }
    // The switcher reports its bank size, the stills' names and the block
    // of stored registers. qx2 is told the names, then the block, for
    // which it asks for each name again; its list and grid are whole when
    // it has taken those answers. It reads a bounded number of lines a
    // pass, so on a busy machine that can be well after the daemon's
    // answers have passed: its log shows each request and line taken.
    void store(const std::vector<std::pair<int, std::string>> &regs)
    {
        real_stack::LogTail qx2_log(root.at("/var/log2/qx2.log"));
        std::string taken;
        ASSERT_TRUE(sim->swr_report(1, {0x14, 0x01, 0x84}, {0x00, 0x20}));
        procsim::Bytes stored(16, 0);
        for (const auto &[n, name] : regs) {
            procsim::Bytes value(10, 0);
            value[0] = 0x01;
            for (size_t i = 0; i < name.size() && i < 9; i++)
                value[1 + i] = static_cast<uint8_t>(name[i]);
            ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x81, 0x00, static_cast<uint8_t>(n)}, value));
            stored[static_cast<size_t>((n - 1) / 8)] |= static_cast<uint8_t>(1u << ((n - 1) % 8));
        }
        size_t from = sent_size();
        ASSERT_TRUE(sim->swr_report(1, {0x14, 0x00, 0x80, 0x00}, stored));
        for (const auto &[n, name] : regs) {
            const std::string asked = "] put 16@Frame Mem@Status@File Name Sense#" + std::to_string(n) + "\n",
                              answer = "\n16@Frame Mem@Status@File Name Sense#" + std::to_string(n) + ",01," + name;
            ASSERT_TRUE(wait_until(
                [&] {
                    taken += qx2_log.more();
                    size_t p = taken.find(asked);
                    return p != std::string::npos && taken.find(answer, p) != std::string::npos;
                },
                Long))
                << "qx2 did not ask for and take the name of " << name << "\n" << tail(from);
        }
    }
    void open_page(const std::string &page)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + page + "\r\n"));
        ASSERT_TRUE(sent_line("add " + R + "@Select", Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    bool told(const std::string &line, size_t from)
    {
        return wait_until([&] { return answers().find(line, from) != std::string::npos; }, Long);
    }
    // A switcher frame (class 3) arrived since the last clear.
    bool switcher_frame()
    {
        return sim->wait_received(
            [](const std::vector<procsim::Frame> &fr) {
                for (const procsim::Frame &f : fr)
                    if (f.link == procsim::PROC_LINK && f.payload.size() >= 3 && f.payload[1] == 3)
                        return true;
                return false;
            },
            Long);
    }
};

} // namespace fm_stack
