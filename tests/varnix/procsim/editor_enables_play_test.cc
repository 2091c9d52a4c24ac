// The simulated panel's editor enable and preview-bus enable (panel
// operation 0x000E and 0x000F) as Varnix reads and writes them: the test
// plays Varnix's side of the panel link and checks the bytes that come
// back.
#include "tests/procsim/plays_editor.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/proc_port_kit.h"

#include <gtest/gtest.h>

#include <string>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

class PanelEditorEnables : public testing::Test {
protected:
    proc_port_kit::ProcPort port;

    void start(bool answer_reads = true)
    {
        procsim::Options o;
        o.fields = false;
        o.startup = false;
        o.answer_reads = answer_reads;
        ASSERT_TRUE(port.start(o));
        ASSERT_TRUE(port.connect_panel());
    }
    // The hex of the next panel-link payload that starts with prefix;
    // earlier ones are skipped. Empty when none comes within ms.
    std::string next(const std::string &prefix, int ms = kWaitMs)
    {
        for (;;) {
            Bytes p = port.next_panel(ms);
            if (p.empty())
                return "";
            std::string h = procsim::to_hex(p);
            if (h.rfind(prefix, 0) == 0)
                return h;
        }
    }
    // A read of both items, answered in order: what the panel told Varnix
    // of each.
    std::string held()
    {
        EXPECT_TRUE(port.send_panel(procsim::panel_message(11, 0x000E, {})));
        std::string e = next("00 04 00 05 00 0B 00 0E");
        EXPECT_TRUE(port.send_panel(procsim::panel_message(11, 0x000F, {})));
        std::string p = next("00 04 00 05 00 0B 00 0F");
        auto last = [](const std::string &h) { return h.empty() ? std::string("none") : h.substr(h.size() - 2); };
        return last(e) + " " + last(p);
    }
};

TEST_F(PanelEditorEnables, ReadsAnswerThePanelsStartBytesToVarnixAndTheEditors)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // The editor may control the switcher; its preview bus is off.
    ASSERT_TRUE(port.send_panel(procsim::panel_message(11, 0x000E, {})));
    // The editors' copy (group 0xF000, one PCL unit of AID 0x000B)
    // and Varnix's answer.
    EXPECT_EQ(next("00 04 00 0D F0 00"), "00 04 00 0D F0 00 00 09 00 04 00 05 00 0B 80 0E 01");
    EXPECT_EQ(next("00 04 00 05 00 0B"), "00 04 00 05 00 0B 00 0E 01");
    ASSERT_TRUE(port.send_panel(procsim::panel_message(11, 0x000F, {})));
    EXPECT_EQ(next("00 04 00 05 00 0B"), "00 04 00 05 00 0B 00 0F 00");
}

TEST_F(PanelEditorEnables, AWriteIsKeptAndReportedBack)
{
    ASSERT_NO_FATAL_FAILURE(start());
    struct Step {
        uint16_t cmd;
        uint8_t value;
        const char *report;
        const char *after;
    } steps[] = {
        {0x800F, 1, "00 04 00 05 00 0B 00 0F 01", "01 01"},
        {0x800E, 0, "00 04 00 05 00 0B 00 0E 00", "00 01"},
        {0x800E, 1, "00 04 00 05 00 0B 00 0E 01", "01 01"},
        {0x800F, 0, "00 04 00 05 00 0B 00 0F 00", "01 00"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.report);
        ASSERT_TRUE(port.send_panel(procsim::panel_message(11, s.cmd, {s.value})));
        EXPECT_EQ(next("00 04 00 05 00 0B"), s.report);
        EXPECT_EQ(held(), s.after);
    }
}

TEST_F(PanelEditorEnables, MessagesOfTheWrongSizeChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const Bytes wrong[] = {
        procsim::panel_message(11, 0x800E, {}),     // a write without its byte
        procsim::panel_message(11, 0x800E, {0, 0}), // two bytes
        procsim::panel_message(11, 0x000F, {1}),    // a read with a byte
    };
    for (const Bytes &m : wrong)
        ASSERT_TRUE(port.send_panel(m));
    EXPECT_EQ(held(), "01 00");
}

TEST_F(PanelEditorEnables, WithoutReadAnswersOnlyTheEditorsAreAnswered)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    ASSERT_TRUE(port.send_panel(procsim::panel_message(11, 0x000E, {})));
    EXPECT_EQ(next("00 04 00 0D F0 00"), "00 04 00 0D F0 00 00 09 00 04 00 05 00 0B 80 0E 01");
    // A write is still reported; the next read again reaches the editors
    // alone (nothing else comes before the fence, the write's report).
    ASSERT_TRUE(port.send_panel(procsim::panel_message(11, 0x000F, {})));
    ASSERT_TRUE(port.send_panel(procsim::panel_message(11, 0x800E, {0})));
    std::string seen;
    for (std::string h; (h = next("00 04")) != "";) {
        seen += h + "\n";
        if (h == "00 04 00 05 00 0B 00 0E 00")
            break;
    }
    EXPECT_EQ(seen, "00 04 00 0D F0 00 00 09 00 04 00 05 00 0B 80 0F 00\n00 04 00 05 00 0B 00 0E 00\n");
}

} // namespace
