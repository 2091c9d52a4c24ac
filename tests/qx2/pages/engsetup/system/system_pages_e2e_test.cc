// The System Maintenance pages on the real stack: the Maintenance page's
// Auto Detect button subscribes through the daemon, its jumps open the two
// lock pages, the Setup Operation Lock switch typed on the keyboard window
// stores the lock record, and File Load Lock's Execute sends the packed
// flags and the store request that the daemon takes.
#include "tests/qx2/support/swr_daemon_stack.h"

#include <fstream>
#include <iterator>
#include "tests/support/bytes.h"

namespace {

using swr_daemon_stack::SetupStack;

constexpr const char *kAutoScan = "Info@Operation Setup Data@Usb Auto Scan";

class SystemPagesWithDaemon : public SetupStack {
protected:
    // The Maintenance page, then the page its button `id` jumps to (the
    // Maintenance page's own subscription goes when it is left).
    void maintenance_then(int id)
    {
        ASSERT_NO_FATAL_FAILURE(open("7317.0", testsupport::concat({"add ", kAutoScan})));
        EXPECT_TRUE(answered_prefix(testsupport::concat({kAutoScan, "#"}), 0)) << tail(0);
        size_t from = sent_size();
        press(id);
        ASSERT_TRUE(sent_line(testsupport::concat({"remove ", kAutoScan}), Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // Enter on the keyboard window the page opened (its text left empty).
    void enter()
    {
        ASSERT_TRUE(lines_drawn());
        xdo("key --window " + win + " Return");
        ASSERT_TRUE(lines_drawn());
    }
    std::string lock_record() const
    {
        std::ifstream f(root.path() + "/mnt/data/.setuplock", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

TEST_F(SystemPagesWithDaemon, SetupLockSwitchedOffWithTheEmptyPasswordIsStored)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    ASSERT_NO_FATAL_FAILURE(maintenance_then(54));
    press(50); // Lock: the keyboard window "Password"
    ASSERT_NO_FATAL_FAILURE(enter());
    std::string rec;
    EXPECT_TRUE(testsupport::wait_until([&] { return (rec = lock_record()).size() == 796; }, Long));
    ASSERT_EQ(rec.size(), 796u);
    EXPECT_EQ(rec[20], 0) << "the lock is off";
    EXPECT_TRUE(qx2.running());
}

TEST_F(SystemPagesWithDaemon, FileLoadLockExecuteSendsThePackedFlags)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444G", {}));
    ASSERT_NO_FATAL_FAILURE(maintenance_then(38));
    press(50); // Lock on the first row, "Setup"
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    press(53); // Execute: the keyboard window "Password"
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_TRUE(sent_line("put Info@System Setup Data@File Load Lock#80000000", Long, from)) << tail(from);
    EXPECT_TRUE(sent_line("put Engineering Setup@System@Network Config@Define#true", Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
