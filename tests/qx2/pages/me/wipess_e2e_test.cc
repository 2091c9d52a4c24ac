// End to end with the real daemon: the processor simulator plays the
// switchers' wipe and VQE wipe snapshot banks, the real Varnix serves the
// menu text protocol and the real qx2 runs under Xvfb. On M/E-1's Wipe
// Snapshot page Store and a touch on register 7 store the bank's wipe into
// it; the switcher reports the register back through Varnix; a touch on it
// then recalls it and puts its pattern. The VQE Wipe Snapshot page does
// the same under "Snapshot@VQE Snapshot".
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

const char *VarnixIni = "InitialRead=0\n";

class WipeSnapshotWithDaemon : public real_stack::RealStack {
protected:
    WipeSnapshotWithDaemon() : RealStack(VarnixIni) {}
    // Varnix has told qx2 a line beginning with prefix and holding part,
    // after byte `from` of what it told.
    bool told(const std::string &prefix, const std::string &part, size_t from, int ms = Long)
    {
        return wait_until(
            [&] {
                std::string a = answers();
                for (size_t p = a.find(prefix, from); p != std::string::npos; p = a.find(prefix, p + 1)) {
                    size_t end = a.find('\n', p);
                    if (a.substr(p, end == std::string::npos ? std::string::npos : end - p).find(part) !=
                        std::string::npos)
                        return true;
                }
                return false;
            },
            ms);
    }
    void open_page(const std::string &number, const std::string &first_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, "Page#" + number + "\r\n"));
        ASSERT_TRUE(sent_line(first_line, Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // Store into register 7 (the top-left button), its report, then its
    // recall.
    void store_and_recall(const std::string &page, const std::string &under, const std::string &pattern_path)
    {
        ASSERT_NO_FATAL_FAILURE(open_page(page, "add Snapshot@" + under + "@M/E-1@Pattern Attribute"));
        ASSERT_TRUE(sent_line("read Snapshot@" + under + "@M/E-1@Current Register", Long, 0)) << tail(0);
        size_t from = sent_size(), told_from = answers().size();
        click(154, 480); // Store
        ASSERT_TRUE(lines_drawn());
        click(297, 124); // register 7
        ASSERT_TRUE(sent_line("put Snapshot@" + under + "@Store#2,7", Long, from)) << tail(from);
        ASSERT_TRUE(told("Snapshot@" + under + "@M/E-1@List#7,", "", told_from))
            << answers().substr(told_from, 3000) << tail(from);
        ASSERT_TRUE(lines_drawn());
        from = sent_size();
        click(297, 124); // recall
        ASSERT_TRUE(sent_line("put Snapshot@" + under + "@Recall#2,7", Long, from)) << tail(from);
        ASSERT_TRUE(wait_until([&] { return sent().find("put " + pattern_path + "#", from) != std::string::npos; },
                               Long))
            << tail(from);
        EXPECT_LT(sent().find("put Snapshot@" + under + "@Recall#2,7", from),
                  sent().find("put " + pattern_path + "#", from));
    }
};

TEST_F(WipeSnapshotWithDaemon, StoreReportAndRecall)
{
    ASSERT_TRUE(run_qx2(bin_path("qx2")));
    ASSERT_NO_FATAL_FAILURE(wait_started());
    ASSERT_TRUE(lines_drawn());
    ASSERT_NO_FATAL_FAILURE(store_and_recall("1157.0", "Wipe Snapshot", "M/E-1@Wipe@Main Pattern@Pattern"));
    ASSERT_NO_FATAL_FAILURE(
        store_and_recall("1167.0", "VQE Snapshot", "M/E-1@VQE Wipe@Pattern Select@Pattern"));
    EXPECT_TRUE(qx2.running());
}

} // namespace
