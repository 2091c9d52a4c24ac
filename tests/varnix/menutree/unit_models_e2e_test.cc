// End to end on loopback: the real Varnix with the settings the simulated
// system's installer would write serves each unit's model code and the
// switchers' circuit boards to a text client; a setting the daemon does
// not know is refused at start with its key in the log, and its unit then
// serves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/varnix_stack.h"

namespace {

const std::string MC = "Engineering Setup@System@Install@License@Model Code ID@";
const std::string CB = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID";

using UnitModelRows = varnix_stack::ClientStack;

TEST_F(UnitModelRows, TheDefaultSystemTellsEveryUnitItHasAndItsBoards)
{
    procsim::Options o;
    start(o);
    const struct {
        const char *verb;
        const char *unit;
        const char *value;
    } rows[] = {
        {"add", "PNL1", "PNL1,WDQ6474B"}, {"read", "SWR1", "SWR1,KTR6444G"}, {"add", "SWR2", "SWR2,KTR6444G"},
        {"add", "VQE1", "VQE1,JXR2444"},  {"read", "VQE4", "VQE4,JXR2444"},
    };
    for (const auto &r : rows) {
        say(std::string(r.verb) + " " + MC + r.unit);
        EXPECT_TRUE(line(MC + r.unit + "#" + r.value)) << acc << log();
    }
    say("add " + CB);
    for (const char *swr : {"SWR1", "SWR2"})
        for (const char *slot : {",10,OK,0000", ",9,OK,0000", ",13,OK,0000", ",11,OK,0000"})
            EXPECT_TRUE(line(CB + "#" + swr + slot)) << acc << log();
    // The system has one panel: the others have no model and are refused.
    say("read " + MC + "PNL2");
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_TRUE(testsupport::wait_until(
        [&] { return log().find("sys_enc_modelcodeid: no model code is set for [PNL2].") != std::string::npos; },
        testsupport::kWaitMs))
        << log();
    EXPECT_TRUE(lines_with(MC + "PNL2").empty()) << acc;
}

TEST_F(UnitModelRows, SettingsTheDaemonDoesNotKnowAreRefusedByTheirKey)
{
    procsim::Options o;
    // Another model set, then the installer's mistakes over it.
    ASSERT_TRUE(procsim::choose_models(&o, "wide-switcher"));
    start_varnix(testsupport::concat({QuietIni, "ModelCodeSWR2=KTR9444\nModelCodeVQE2=JXR2444#VQE3,JXR6444\n"
                                                "CircuitBoardsSWR1=10:MAYBE\n"}),
                 o);
    fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    for (const char *key : {"ModelCodeSWR2 [KTR9444] is no switcher model code",
                            "ModelCodeVQE2 [JXR2444#VQE3,JXR6444] is no effects processor model code",
                            "CircuitBoardsSWR1 [10:MAYBE] is no board list"})
        EXPECT_NE(log().find(std::string("unitmodels_check: ") + key), std::string::npos) << key << "\n" << log();
    for (const char *u : {"SWR2", "VQE2"})
        say("add " + MC + u);
    say("add " + CB);
    say("put Info@Self Diagnosis Notice@SWR1#true");
    // The rows are told in one pass, in the order they were asked: once
    // the last has come, any line of the refused ones would be there.
    say("add " + MC + "SWR1");
    ASSERT_TRUE(line(MC + "SWR1#SWR1,KTR6444X")) << acc << log();
    EXPECT_TRUE(lines_with(MC + "SWR2").empty()) << acc;
    EXPECT_TRUE(lines_with(MC + "VQE2").empty()) << acc;
    EXPECT_TRUE(lines_with(CB).empty()) << acc;
    EXPECT_TRUE(lines_with(MC + "VQE3").empty()) << acc;
}

// The menu asks for each switcher's self-diagnosis notices at start: the
// notices begin with the switcher's boards from the settings, each
// switcher's to the client that asked for that switcher. (The simulated
// switchers answer their own board reads too, with every slot "OK" and id
// 0000: the settings here differ from that in status and id.)
TEST_F(UnitModelRows, ASwitchersSelfDiagnosisNoticesBeginWithItsBoards)
{
    procsim::Options o;
    start_varnix(testsupport::concat({QuietIni, "CircuitBoardsSWR1=10:OK:00A1 9:EMPTY 13:NG:0013 11:OK:0011\n"
                                                "CircuitBoardsSWR2=5:EMPTY:0005\n"}),
                 o);
    fd = served_client(acc);
    ASSERT_GE(fd, 0) << log();
    say("put Info@Self Diagnosis Notice@SWR1#true");
    for (const char *board : {"10,OK,00A1", "9,EMPTY,0000", "13,NG,0013", "11,OK,0011"})
        EXPECT_TRUE(line(CB + "#SWR1," + board)) << acc << log();
    // The round trip after them: had the other switcher's boards come,
    // they would be here.
    ASSERT_TRUE(sync(fd, acc)) << log();
    EXPECT_TRUE(lines_with(CB + "#SWR2").empty()) << acc;
    say("put Info@Self Diagnosis Notice@SWR2#true");
    EXPECT_TRUE(line(CB + "#SWR2,5,EMPTY,0005")) << acc << log();
}

} // namespace
