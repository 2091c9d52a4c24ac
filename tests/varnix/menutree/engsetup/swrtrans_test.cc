// Switcher transition, key/wipe and SDI interface setup: the rows, the
// bus toggle and show key hold time encoders and decoders, the non-drop
// key mask and the aliases of Key/Wipe.
#include "tests/varnix/support/panel_setup_kit.h"

#include <gtest/gtest.h>

namespace {

using panel_setup_kit::Msgs;
using panel_setup_kit::sent;

const std::string T = "Engineering Setup@Switcher@Transition@";
const std::string K = "Engineering Setup@Switcher@Key/Wipe@";

class SwitcherTransition : public setup_kit::Fixture {};

} // namespace

TEST_F(SwitcherTransition, RowCounts)
{
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV03H04_tbl) + 1, 72);
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV03H05_tbl) + 1, 65);
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV03H0A_tbl) + 1, 3);
}

TEST_F(SwitcherTransition, BusToggle)
{
    const std::pair<std::string, Msgs> rows[] = {
        {"Bus Toggle@M/E-2 Sub#true", {"01 03 05 20 92 01 06 01"}},
        {"Bus Toggle@M/E-2 Sub#True", {"01 03 05 20 92 01 06 00"}},
        {"Bus Toggle@P/P Sub#false", {"01 03 05 20 92 01 04 00"}},
        {"Bus Toggle@M/E-3#true", {"01 03 05 20 92 01 03 01"}},
        {"Bus Toggle@PGM/PST#true", {"01 03 05 20 92 01 00 01"}},
    };
    for (auto &[path, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, T + path), want) << path;
    EXPECT_EQ(sent(CMDID_READ, T + "Bus Toggle@M/E-1 Sub"), Msgs{"01 03 04 20 12 01 05"});
    for (int v : {CMDID_LOGIN, CMDID_RAW, CMDID_DEFAULT})
        EXPECT_EQ(sent(v, T + "Bus Toggle@M/E-1"), Msgs{"refused"}) << v;
}

TEST_F(SwitcherTransition, ShowKeyHoldTime)
{
    const std::pair<std::string, Msgs> rows[] = {
        {"1500", {"01 03 05 20 92 12 15 00"}},
        {"9999", {"01 03 05 20 92 12 99 99"}},
        {"7", {"01 03 05 20 92 12 00 07"}},
        {"10000", {"refused"}},
        {"-1", {"refused"}},
        {"1.5", {"refused"}},
    };
    for (auto &[v, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, K + "Show Key@Hold Time@Hold Time#" + v), want) << v;
    EXPECT_EQ(sent(CMDID_READ, K + "Show Key@Hold Time@Hold Time"), Msgs{"01 03 03 20 12 12"});
}

TEST_F(SwitcherTransition, GenericRows)
{
    const std::pair<std::string, Msgs> rows[] = {
        {T + "Transition Preview@M/E-2#Normal", {"01 03 05 20 92 08 02 01"}},
        {T + "Key Transition@P/P#Independ", {"01 03 05 20 92 04 00 01"}},
        {T + "Split Fader@M/E-1#true", {"01 03 05 20 92 02 01 01"}},
        {T + "FTB@PGM4#true", {"01 03 05 20 92 03 03 01"}},
        {T + "Preset Color Mix@Stroke Mode@P/P Sub#Single", {"01 03 05 20 92 06 04 01"}},
        {T + "Preset Color Mix@One Time Enable@M/E-3 Sub#true", {"01 03 05 20 92 13 07 01"}},
        {T + "Transition Curve@Fader Curve@M/E-3#Adv Tally Mode", {"01 03 05 20 92 00 03 01"}},
        {K + "Key Memory@M/E-2#Full", {"01 03 04 20 93 02 02"}},
        {K + "Key Memory@P/P#Simple", {"01 03 04 20 93 00 01"}},
        {K + "Video Proc Memory#true", {"01 03 04 20 A0 00 01"}},
        {K + "Mask/Border Process@M/E-1#Border>Mask", {"01 03 04 20 98 01 FF"}},
        {K + "Key Priority@M/E-1#Fix", {"01 03 05 20 92 05 01 01"}},
        {K + "Xpt Hold Mode@M/E-3#Key Disable with Status", {"01 03 04 20 B8 03 02"}},
        {K + "Pattern Limit Transition@PGM/PST#Auto", {"01 03 05 20 92 09 00 01"}},
        {K + "CCR Intrnl Signl Enbl#false", {"01 03 04 20 BD 00 00"}},
        {K + "Show Key@Show Key Enable@EDIT PVW#true", {"01 03 05 20 92 11 04 01"}},
        {K + "DSK Auto Drop@DSK Auto Drop@DSK3#true", {"01 03 06 20 92 10 00 03 01"}},
        {K + "DSK Auto Drop@Key Auto Drop@M/E-2@Key4#true", {"01 03 06 20 92 10 02 04 01"}},
        {K + "FM Auto Store#true", {"01 03 04 20 88 00 01"}},
        {K + "Key Priority@M/E-1#Fixed", {"refused"}},
        {"Engineering Setup@Switcher@SDI I/F@VQE1#SDI", {"01 03 04 20 D0 00 01"}},
        {"Engineering Setup@Switcher@SDI I/F@VQE2#Dedicated", {"01 03 04 20 D0 01 00"}},
        {"Engineering Setup@Switcher@SDI I/F@VQE2#HDMI", {"refused"}},
    };
    for (auto &[path, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, path), want) << path;
    // Key Memory names the M/E by cmd2 alone.
    EXPECT_EQ(sent(CMDID_READ, K + "Key Memory@M/E-3"), Msgs{"01 03 03 20 13 03"});
}

TEST_F(SwitcherTransition, KeyWipeAliasesReachTheSameLeaf)
{
    for (const char *alias : {"Key/Wipe/FM", "Key/Wipe/FM/CCR"})
        EXPECT_EQ(sent(CMDID_PUT, std::string("Engineering Setup@Switcher@") + alias + "@Key Priority@M/E-1#Normal"),
                  sent(CMDID_PUT, K + "Key Priority@M/E-1#Normal"))
            << alias;
    EXPECT_EQ(sent(CMDID_GET, K + "List"), Msgs{"refused"});
    EXPECT_TRUE(logged("No function available for Encode."));
}

TEST_F(SwitcherTransition, NonDropKeyKeepsTheOtherBits)
{
    swr_kit::mirror_write(nb_kit::bytes("01 03 05 20 12 07 01 03"));
    EXPECT_EQ(sent(CMDID_PUT, T + "Preset Color Mix@Non Drop Key@M/E-1@KEY3#true"), Msgs{"01 03 05 20 92 07 01 07"});
    swr_kit::mirror_write(nb_kit::bytes("01 03 05 20 12 07 01 07"));
    EXPECT_EQ(sent(CMDID_PUT, T + "Preset Color Mix@Non Drop Key@M/E-1@KEY3#false"), Msgs{"01 03 05 20 92 07 01 03"});
}
