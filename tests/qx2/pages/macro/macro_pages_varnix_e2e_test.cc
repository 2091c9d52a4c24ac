// End to end with the real daemon: the processor simulator plays the panel,
// the real Varnix serves the menu text protocol, and qx2 of this build runs
// under Xvfb. The panel reports a stored macro register and attachments (a
// crosspoint button of M/E-1 and the ten-key pad's EFF keys); the macro
// register and attachment pages, opened through the daemon's page line,
// show them named, and an attachment removed on the panel leaves the list.
#include "tests/procsim/plays_panel_data.h"
#include "tests/qx2/support/real_stack.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace testsupport;

constexpr int kMacroRegion = 68; // the panel's region of the macro registers

class MacroPagesWithDaemon : public real_stack::RealStack {
protected:
    MacroPagesWithDaemon() : RealStack("InitialRead=0\n") {}
    void SetUp() override
    {
        RealStack::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // qx2 logs what its pages take (level 5) to its own file.
        root.write("/qx2.ini", "I/FAddress=127.0.0.1\nLogFileName=/var/log2/qx2.log\n");
        ASSERT_TRUE(run_qx2(bin_path("qx2"), {{"QX2LOGLEVEL", "5"}}));
        ASSERT_NO_FATAL_FAILURE(wait_started());
    }
    // qx2's log from its start.
    std::string qx2_log()
    {
        if (!tail_)
            tail_ = std::make_unique<real_stack::LogTail>(root.at("/var/log2/qx2.log"), 0);
        text_ += tail_->more();
        return text_;
    }
    bool qx2_has(const std::string &text, size_t from = 0)
    {
        return wait_until([&] { return qx2_log().find(text, from) != std::string::npos; }, Long);
    }
    void page(const char *number, const std::string &first_line)
    {
        size_t from = sent_size();
        ASSERT_TRUE(relay.send_to_client(0, std::string("Page#") + number + "\r\n"));
        ASSERT_TRUE(sent_line(first_line, Long, from)) << tail(from);
    }
    std::unique_ptr<real_stack::LogTail> tail_;
    std::string text_;
};

TEST_F(MacroPagesWithDaemon, RegistersAndAttachmentsFromThePanel)
{
    // The register list of the macro region, then a register stored on the panel.
    ASSERT_TRUE(sent_line("add Macro@Register@List", StartLong, 0)) << tail(0);
    ASSERT_NO_FATAL_FAILURE(page("5412.0", "add Macro@Reg@On Line Edit@Macro Edit Mode"));
    ASSERT_TRUE(procsim::regstat_report(*sim, kMacroRegion, 7, "SEVEN", 1, 0));
    ASSERT_TRUE(qx2_has("macro registers: register 7 \"SEVEN\" []")) << qx2_log();
    size_t from = sent_size();

    // The attachment page names what the panel reports.
    ASSERT_NO_FATAL_FAILURE(page("5421.0", "add Macro@Attachment@List"));
    ASSERT_TRUE(procsim::attach_report(*sim, 5, 2, 4, 7, 0));
    ASSERT_TRUE(wait_until([&] { return answers().find("Macro@Attachment@List#5,2,4,7,Pre") != std::string::npos; },
                           Long))
        << tail(from);
    ASSERT_TRUE(qx2_has("macro attachment: M/E-1 XPT / KEY1 Bus XPT 5 register 7 SEVEN (1 shown)")) << qx2_log();
    // The ten-key pad's EFF keys.
    ASSERT_TRUE(procsim::attach_report(*sim, 27, 0xFF00, 1, 12, 1));
    ASSERT_TRUE(qx2_has("macro attachment: 10KeyPad / EFF REWIND register 12")) << qx2_log();
    // Removed on the panel: gone from the list.
    ASSERT_TRUE(procsim::attach_report(*sim, 5, 2, 4, 0, 0));
    ASSERT_TRUE(qx2_has("KEY1 Bus XPT 5 register 0  (1 shown)")) << qx2_log();
    EXPECT_TRUE(qx2.running());
}

} // namespace
