// Panel operation and maintenance settings: the generic byte leaves (a
// word outside the row's table is refused and nothing is sent), Next Trans
// All, the shared Rewind&1st KF items, and the effect auto save and
// default key-frame duration of the switchers and effects processors.
#include "tests/varnix/support/panel_setup_kit.h"

#include "varnix/codecs/vqe_mirror.h"

#include <gtest/gtest.h>

namespace {

using panel_setup_kit::decoded;
using panel_setup_kit::Msgs;
using panel_setup_kit::sent;

const std::string P = "Engineering Setup@Panel@Operation@";
const std::string M = "Engineering Setup@Panel@Maintenance@";

class PanelOperation : public setup_kit::Fixture {};

} // namespace

TEST_F(PanelOperation, RowCounts)
{
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV02H06_tbl) + 1, 115);
    EXPECT_EQ(panel_setup_kit::count_rows(EngSetupV02H07_tbl) + 1, 5);
}

TEST_F(PanelOperation, GenericLeaves)
{
    const std::pair<std::string, Msgs> rows[] = {
        {P + "Button Tally#System", {"00 04 00 05 00 0A 90 27 01"}},
        {P + "Button Tally#Independ", {"00 04 00 05 00 0A 90 27 00"}},
        {P + "Button Tally@Tally Type#G8", {"00 04 00 05 00 0A 80 0F 0F"}},
        {P + "Button Tally@Tally Type#R1", {"00 04 00 05 00 0A 80 0F 00"}},
        {P + "Trans Rate Display#Timecode", {"00 04 00 05 00 0A 90 28 01"}},
        {P + "S-Bus Name Link#On", {"00 04 00 05 00 0A 90 4C 01"}},
        {P + "S-Bus Name Link#false", {"00 04 00 05 00 0A 90 4C 00"}},
        {P + "Source/Dest Name#S-Bus Type+No.", {"00 04 00 05 00 0A 90 05 02"}},
        {P + "Name Display Mode#4 Character", {"00 04 00 05 00 0A 90 06 02"}},
        {P + "Main Split Fader#Left", {"00 04 00 05 00 0A 90 0F 01"}},
        {P + "Custom Button@Run#Cancel", {"00 04 00 05 00 0A 90 22 01"}},
        {P + "Custom Button@GXN-6444 Button@Util Button#Lock", {"00 04 00 05 00 0A 90 2A 01"}},
        {P + "Custom Button@GXN-2444 Button@Xpt Hold#All Bus", {"00 04 00 05 00 0A 90 45 01"}},
        {P + "Custom Button@Auto Trans/Take Key On Stats#Enable", {"00 04 00 05 00 0A 90 6B 01"}},
        {P + "Effect Mode@Recall Mode#Recall&Run", {"00 04 00 05 00 0A 90 1D 02"}},
        {P + "Effect Mode@Effect Auto Save@DEV12#On", {"00 04 00 06 00 0A 90 20 0B 01"}},
        {P + "Effect Mode@Effect Auto Save@MACRO#OFF", {"00 04 00 06 00 0A 90 20 0E 00"}},
        {P + "Vorla Pad Mode@Snapshot/Effect Display#Register Name", {"00 04 00 05 00 0A 90 2F 01"}},
        {P + "Sensitivity@Trackball Fine Mode#1/8", {"00 04 00 05 00 0A 90 14 02"}},
        {P + "Sensitivity@Search Dial@Jog Dial Sensitivity@Push#6", {"00 04 00 06 00 0A 90 72 01 05"}},
        {P + "Sensitivity@Search Dial@SHTL/VAR Dial Range#Wide", {"00 04 00 05 00 0A 90 5B 01"}},
        {P + "Macro@M/E-3@Vorla Pad Edit Mode#Full Editing", {"00 04 00 06 00 0A 90 49 03 01"}},
        {P + "Macro@Macro Recall Override#Enable", {"00 04 00 05 00 0A 90 6F 01"}},
        {M + "LCD Brightness#5", {"00 04 00 05 00 0A 90 18 04"}},
        {M + "Alarm#Disable", {"00 04 00 05 00 0A 90 1B 00"}},
    };
    for (auto &[path, want] : rows)
        EXPECT_EQ(sent(CMDID_PUT, path), want) << path;
}

TEST_F(PanelOperation, UnknownWordsAreRefused)
{
    const char *rows[] = {
        "Button Tally#Bogus", "Button Tally@Tally Type#G9", "Sensitivity@Double Click#Fastest",
        "Macro@P/P@Vorla Pad Edit Mode#", "Effect Mode@Rewind&1st KF@GPI@DEV1#maybe",
    };
    for (const char *r : rows)
        EXPECT_EQ(sent(CMDID_PUT, P + r), Msgs{"refused"}) << r;
    EXPECT_EQ(sent(CMDID_PUT, M + "LED Brightness#6"), Msgs{"refused"});
    EXPECT_TRUE(logged("pnl_enc_byte_std: illegal value [Bogus], nothing sent."));
    EXPECT_TRUE(logged("pnl_enc_byte_std_with_numarg1: illegal value [maybe], nothing sent."));
    EXPECT_EQ(codec_kit::take_proc_frames().size(), 0u);
}

TEST_F(PanelOperation, RewindPathsAddressTheSameItem)
{
    Msgs a = sent(CMDID_PUT, P + "Effect Mode@Rewind&1st KF@P-Bus@DEV3#true");
    EXPECT_EQ(a, Msgs{"00 04 00 06 00 0A 90 34 02 01"});
    for (const char *via : {"GPI", "DDR/VTR", "MACRO"})
        EXPECT_EQ(sent(CMDID_PUT, P + "Effect Mode@Rewind&1st KF@" + via + "@DEV3#true"), a) << via;
}

TEST_F(PanelOperation, NextTransAllSetsOneBit)
{
    swr_kit::panel_write(nb_kit::bytes("00 04 00 05 00 0A 90 23 01"));
    EXPECT_EQ(sent(CMDID_PUT, P + "Custom Button@Next Trans All@Key2#true"), Msgs{"00 04 00 05 00 0A 90 23 05"});
    EXPECT_EQ(sent(CMDID_PUT, P + "Custom Button@Next Trans All@Bkgd#false"), Msgs{"00 04 00 05 00 0A 90 23 00"});
    EXPECT_EQ(decoded(P + "Custom Button@Next Trans All@Bkgd"), "true");
    EXPECT_EQ(decoded(P + "Custom Button@Next Trans All@Key1"), "false");
}

TEST_F(PanelOperation, PanelKeyFrameDuration)
{
    swr_kit::panel_write(nb_kit::bytes("00 04 00 07 00 0A 80 06 00 02 00")); // 25 frames a second
    EXPECT_EQ(sent(CMDID_PUT, P + "Effect Mode@Default KF Duration@DEV2#74"),
              Msgs{"00 04 00 09 00 0A 90 21 01 00 00 02 24"});
}

TEST_F(PanelOperation, EffectAutoSaveOfTheEffectsProcessors)
{
    Msgs got = sent(CMDID_PUT, P + "Effect Mode@Effect Auto Save@VQE#On");
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < 4; i++) {
        EXPECT_EQ(got[i].substr(0, 2), std::string(1, '0') + std::to_string(3 + i)) << got[i];
        EXPECT_EQ(got[i].substr(12, 8), "82 00 50") << got[i];
    }
    EXPECT_EQ(sent(CMDID_PUT, P + "Effect Mode@Effect Auto Save@VQE#Sometimes"), Msgs{"refused"});
    // The switchers' own item.
    Msgs swr = sent(CMDID_PUT, P + "Effect Mode@Effect Auto Save@KTR#On");
    ASSERT_FALSE(swr.empty());
    EXPECT_EQ(swr[0].substr(2), " 03 04 20 91 50 01");
}

TEST_F(PanelOperation, InitialReadOfTheEffectsProcessorsRow)
{
    swr_kit::Walked w = swr_kit::walk(CMDID_READ, P + "Effect Mode@Effect Auto Save@VQE");
    ASSERT_GE(w.result, 0);
    ClientCmdData_t r = w.record;
    r.cmdid = CMDID_INITREAD;
    r.hostinfo = 4;
    swr_kit::Encoded e = swr_kit::encode_with(r.cmdargp->encfunc, r);
    EXPECT_EQ(e.result, 0);
    EXPECT_TRUE(e.messages.empty());
    r.hostinfo = 2;
    e = swr_kit::encode_with(r.cmdargp->encfunc, r);
    ASSERT_EQ(e.messages.size(), 1u);
    EXPECT_EQ(e.messages[0][0], 4);
}

TEST_F(PanelOperation, EffectsProcessorDurationIsShownInFrames)
{
    swr_kit::panel_write(nb_kit::bytes("00 04 00 07 00 0A 80 06 00 02 00")); // 25
    const std::pair<std::string, std::string> rows[] = {
        {"03 08 08 01 82 00 53 24 02 00 00", "74"},
        {"03 08 08 01 82 00 53 29 01 00 00", "49"},
    };
    for (auto &[note, want] : rows) {
        swr_kit::Bytes b = nb_kit::bytes(note);
        b.resize(b.size() + 16);
        vqe_bridgefunc_bufaccess(WR_DATA, b.data());
        EXPECT_EQ(decoded(P + "Effect Mode@Default KF Duration@VQE"), want) << note;
    }
}

TEST_F(PanelOperation, EffectAutoSaveDecoderOfTheEffectsProcessors)
{
    // The effects processors' auto save byte, by the processors' on/off table.
    swr_kit::Bytes b = nb_kit::bytes("03 08 05 01 82 00 50 01");
    b.resize(b.size() + 16);
    vqe_bridgefunc_bufaccess(WR_DATA, b.data());
    EXPECT_EQ(decoded(P + "Effect Mode@Effect Auto Save@VQE"), "true");
    // Nothing reported since: nothing to show.
    EXPECT_EQ(decoded(P + "Effect Mode@Default KF Duration@VQE"), "");
}
