// The Format page on the real stack: a reference input format chosen for
// SWR1 and sent with Execute goes through the daemon to the simulated
// switcher, which stores it and reports it back, and the page takes the
// report into its reported copy, so that nothing is left marked.
#include "tests/qx2/support/swr_daemon_stack.h"

#include <string>
#include "tests/support/bytes.h"

namespace {

using swr_daemon_stack::SetupStack;

constexpr const char *kRef = "Engineering Setup@System@Format@Reference@SWR1";

class FormatPageWithDaemon : public SetupStack {};

TEST_F(FormatPageWithDaemon, ReferenceChangeReachesTheSwitcherAndComesBack)
{
    ASSERT_NO_FATAL_FAILURE(start("KTR6444", {}));
    ASSERT_NO_FATAL_FAILURE(open("7313.0", "read Engineering Setup@System@Format@VQE Aspect"));
    const std::string prefix = testsupport::concat({kRef, "#"});
    ASSERT_TRUE(answered_prefix(prefix, 0)) << tail(0);
    const std::string all = answers();
    const size_t at = all.rfind(prefix);
    const std::string now = all.substr(at + prefix.size(), all.find("\r\n", at) - at - prefix.size());
    const std::string other = now == "BB" ? "Tri Sync" : "BB";
    // the SWR1 row (the second: this panel, then its switcher)
    click(140, 76 + 22 * 2 + 11);
    ASSERT_TRUE(lines_drawn());
    press(other == "BB" ? 50 : 49);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    const size_t answered_from = answers().size();
    press(54); // Execute: the yes/no box
    ASSERT_TRUE(lines_drawn());
    click(200 + 100 + 20, 140 + 248 + 12); // its "Yes"
    EXPECT_TRUE(sent_line("put " + std::string(kRef) + "#" + other, Long, from)) << tail(from);
    EXPECT_TRUE(answered(prefix + other, answered_from)) << tail(from);
    EXPECT_TRUE(sent_line("read " + std::string(kRef), Long, from)) << tail(from);
    EXPECT_TRUE(qx2.running());
}

} // namespace
