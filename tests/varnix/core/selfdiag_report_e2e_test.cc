// End to end: the simulator's units report their self-diagnosis (error
// status, Ethernet status, a notice) as the units do, and Varnix hands a
// text client the lines the menu takes (the Varnix binary and the
// processor simulator on loopback).
#include <gtest/gtest.h>

#include <string>

#include "tests/procsim/plays_selfdiag.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace selfdiag_report_test {

const std::string SWR = "INFORMATION@SWR Self Diagnosis Notice@";
const std::string VQE = "INFORMATION@VQE Self Diagnosis Notice@";
const std::string PNL = "INFORMATION@PNL Self Diagnosis Notice@";

// The fixture brings the daemon, the simulator and one connected text client; acc gathers what
// that client has received.
class UnitsReport : public varnix_stack::ClientStack {};

TEST_F(UnitsReport, EachReportGivesItsLine)
{
    start(procsim::Options());
    // The menu's subscriptions: the status reports and the notices.
    say("put Info@Status Report#true");
    // Notices are subscribed for each unit by name, so the list has to cover the units whose
    // notices the cases below expect.
    for (const char *unit : {"PNL", "SWR1", "VQE1", "VQE2"})
        say(std::string("put Info@Self Diagnosis Notice@") + unit + "#true");
    // The round trip shows that the daemon has taken the subscriptions before the first report
    // goes out; a report that overtook them could leave no line.
    ASSERT_TRUE(sync(fd, acc));
    // Each row pairs the simulator's words with the client line. In "swr1 notice 1 03 FE 01 00",
    // notice 1 becomes Fan Speed, 03 stays as it is, FE reads NG(Min) and the last two bytes join
    // to 0100.
    struct Case {
        const char *words;
        std::string line;
    } cases[] = {
        {"swr1 error", "WARNING@Switcher Error Status#SWR1"},
        {"swr1 ethernet vqe2 0010", SWR + "Ethernet Status#SWR1,VQE2,0010"},
        {"swr1 notice 1 03 FE 01 00", SWR + "Fan Speed#SWR1,03,NG(Min),0100"},
        {"vqe2 error", "WARNING@VQE Error Status#VQE2"},
        {"vqe1 ethernet ktr2 0003", VQE + "Ethernet Status#VQE1,KTR2,0003"},
        {"vqe1 notice 22 02 00 00 41", VQE + "Board Temperature#VQE1,2,OK,0041"},
        {"panel error 0006", "WARNING@Panel Error Status#0006"},
        {"panel ethernet dcu1 0000", PNL + "Ethernet Status#DCU1,0000"},
        {"panel notice 1 00 02 FE 01 00", PNL + "Fan Speed#SCU,02,NG(Min),0100"},
    };
    for (const Case &c : cases) {
        // A report the simulator does not accept ends the test here, since no line could follow
        // it.
        ASSERT_EQ(procsim::report_selfdiag(*sim, c.words), "ok") << c.words;
        EXPECT_TRUE(line(c.line)) << c.words << "\n" << acc << log();
    }
}

// Runs the word parser without daemon or sockets. The refused words cover unit numbers out of
// range, missing parts, hex that is too short or has a G in it, and a unit reporting the Ethernet
// status of itself.
TEST(SelfDiagWords, WordsThatNameNoReport)
{
    procsim::Link link = procsim::PROC_LINK;
    procsim::Bytes m;
    for (const char *words : {"", "swr3 error", "vqe5 error", "swr1", "swr1 ethernet vqe5 0000",
                              "swr1 ethernet vqe1 00", "swr1 ethernet vqe1 00G0", "vqe1 ethernet vqe1 0000",
                              "swr1 notice 14 00", "swr1 notice 1 0G", "vqe1 notice 19 00", "panel error",
                              "panel ethernet dcu3 0000", "panel notice 1", "panel notice 10 00", "panel reboot"})
        EXPECT_FALSE(procsim::selfdiag_message(words, &link, &m)) << words;
    ASSERT_TRUE(procsim::selfdiag_message("swr2 error", &link, &m));
    EXPECT_EQ(link, procsim::PROC_LINK);
    EXPECT_EQ(procsim::to_hex(m), procsim::to_hex(procsim::swr_message(2, {0x20, 0xFE})));
    // The unit dcu2 becomes the byte 2, and 0102 is split into 01 and 02. Panel words select the
    // panel link, switcher words the processor link.
    ASSERT_TRUE(procsim::selfdiag_message("panel ethernet dcu2 0102", &link, &m));
    EXPECT_EQ(link, procsim::PANEL_LINK);
    EXPECT_EQ(procsim::to_hex(m), procsim::to_hex(procsim::panel_message(11, 0x001C, {2, 0x01, 0x02})));
}

} // namespace selfdiag_report_test
