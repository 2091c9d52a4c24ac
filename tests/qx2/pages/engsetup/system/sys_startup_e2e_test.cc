// The Start Up page on the real stack: opening it subscribes to every
// unit's start-up items in the page's order, the daemon reads them from the
// simulated switcher and reports them, and an edited Start Up Mode sent with
// Execute reaches the switcher as one write of that item alone.
#include "tests/qx2/support/swr_daemon_stack.h"

#include <string>
#include <vector>
#include "tests/support/bytes.h"

namespace {

using swr_daemon_stack::SetupStack;

constexpr const char *kSU = "Engineering Setup@System@Start Up@";

class StartUpPageWithDaemon : public SetupStack {
protected:
    // The 21 subscriptions of the page, in the order it sends them: this
    // panel's three items, then those of SWR1, SWR2 and VQE1-VQE4.
    static std::vector<std::string> subscriptions(const std::string &verb)
    {
        std::vector<std::string> out;
        const char *items[] = {"Resume", "Setup", "Init Status"};
        for (const char *unit : {"PNL1", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"})
            for (const char *item : items)
                out.push_back(verb + " " + kSU + item + "@" + unit);
        return out;
    }
    // Writes of a switcher start-up item (area 0x20, cmd1 0x10 with the
    // write bit, cmd2 0-5) received since the last clear.
    std::vector<std::string> startup_writes() const
    {
        std::vector<std::string> out;
        for (const auto &f : sim->received())
            if (f.link == procsim::PROC_LINK && f.payload.size() >= 6 && f.payload[3] == 0x20 &&
                f.payload[4] == 0x90 && f.payload[5] <= 5)
                out.push_back(procsim::to_hex(f.payload));
        return out;
    }
};

TEST_F(StartUpPageWithDaemon, OpeningSubscribesToEveryUnitInOrderThenReadsAutoLoad)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    const size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7314.0", "read Info@Operation Setup Data@Auto Load"));
    std::vector<std::string> want = subscriptions("add");
    want.push_back("read Info@Operation Setup Data@Auto Load");
    size_t at = from;
    for (const std::string &line : want) {
        const size_t found = line_at(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << tail(from);
        at = found + line.size();
    }
    // the daemon serves the switcher's items from the simulator
    EXPECT_TRUE(answered_prefix(testsupport::concat({kSU, "Resume@SWR1#"}), from)) << tail(from);
    EXPECT_TRUE(answered_prefix(testsupport::concat({kSU, "Setup@SWR1#"}), from)) << tail(from);
    EXPECT_TRUE(answered_prefix(testsupport::concat({kSU, "Init Status@SWR1#"}), from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

TEST_F(StartUpPageWithDaemon, LeavingRemovesTheSubscriptions)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    ASSERT_NO_FATAL_FAILURE(open("7314.0", "read Info@Operation Setup Data@Auto Load"));
    const size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(open("7313.0", "read Engineering Setup@System@Format@VQE Aspect"));
    size_t at = from;
    for (const std::string &line : subscriptions("remove")) {
        const size_t found = line_at(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << tail(from);
        at = found + line.size();
    }
}

TEST_F(StartUpPageWithDaemon, ResumeExecutedForSwr1SendsOneWriteOfTheItem)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    const size_t answered_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(open("7314.0", "read Info@Operation Setup Data@Auto Load"));
    // The simulated switcher starts with mode 0, "Custom".
    ASSERT_TRUE(answered(testsupport::concat({kSU, "Resume@SWR1#Custom"}), answered_from)) << tail(0);
    ASSERT_TRUE(lines_drawn());
    click(140, 76 + 22 * 2 + 11); // the SWR1 row (this panel's first)
    ASSERT_TRUE(lines_drawn());
    press(33); // Resume
    ASSERT_TRUE(lines_drawn());
    sim->clear_received();
    const size_t from = sent_size();
    const size_t echo_from = answers().size();
    press(54); // Execute: the yes/no box
    ASSERT_TRUE(lines_drawn());
    click(200 + 100 + 20, 140 + 248 + 12); // its "Yes"
    ASSERT_TRUE(sent_line(testsupport::concat({"put ", kSU, "Resume@SWR1#Resume"}), Long, from)) << tail(from);
    EXPECT_TRUE(got_hex("01 03 04 20 90 01 01")) << tail(from);
    // The switcher's report of the stored mode comes back; by then every
    // write of the Execute has passed the daemon's queue.
    EXPECT_TRUE(answered(testsupport::concat({kSU, "Resume@SWR1#Resume"}), echo_from)) << tail(from);
    const std::vector<std::string> writes = startup_writes();
    ASSERT_EQ(writes.size(), 1u) << testing::PrintToString(writes);
    EXPECT_EQ(writes[0], procsim::to_hex({0x01, 0x03, 0x04, 0x20, 0x90, 0x01, 0x01}));
    // nothing else edited: only the one put
    EXPECT_EQ(sent().find("put " + std::string(kSU) + "Setup@", from), std::string::npos) << tail(from);
    EXPECT_EQ(sent().find("put " + std::string(kSU) + "Init Status@", from), std::string::npos) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
