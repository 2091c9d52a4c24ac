// The switcher set-up items addressed by M/E, key and number through their
// Engineering Setup paths: the messages they build, the non-drop key bits
// read from the mirror and shown by their decoder, and the re-entry
// assignments with their value checks.
#include "tests/varnix/support/setup_kit.h"
#include "varnix/menutree/switcher/roots/setupitems.h"
#include "varnix/menutree/swr_std.h"

namespace {

using setup_kit::Msgs;
using setup_kit::walk;

class SetupItems : public setup_kit::Fixture {
protected:
    // The non-drop key byte of M/E me in switcher 1's mirror.
    static void nondropkey(uint8_t me, uint8_t byte) { swr_kit::mirror_write({1, 3, 5, 0x20, 0x12, 0x07, me, byte}); }
};

struct HexRow {
    int cmdid;
    const char *path;
    const char *hex; // "" when refused (nothing sent)
};

TEST_F(SetupItems, HexTableOfTheSetupItems)
{
    nondropkey(1, 0x0F);
    nondropkey(2, 0x00);
    const HexRow rows[] = {
        // Key auto drop of M/E-2 Key3 and the DSK auto drop of P/P.
        {CMDID_SET, "Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#On",
         "01 03 06 20 92 10 02 03 01"},
        {CMDID_PUT, "Engineering Setup@Switcher@Key/Wipe/FM@DSK Auto Drop@DSK Auto Drop@DSK2#false",
         "01 03 06 20 92 10 00 02 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe/FM/CCR@DSK Auto Drop@Key Auto Drop@P/P@Key4",
         "01 03 05 20 12 10 00 04"},
        // Non-drop key: the mirror's byte with KEY3's bit cleared or set.
        {CMDID_SET, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3#false",
         "01 03 05 20 92 07 01 0B"},
        {CMDID_SET, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-2@KEY3#true",
         "01 03 05 20 92 07 02 04"},
        {CMDID_PUT, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY4#yes",
         "01 03 05 20 92 07 01 07"},
        {CMDID_GET, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@P/P@KEY1",
         "01 03 04 20 12 07 00"},
        {CMDID_ASSIGN, "Knob1#Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@PGM/PST@KEY2",
         "01 03 04 20 92 07 00"},
        // Re-entry 5 to 12; a read; the default of the item.
        {CMDID_SET, "Engineering Setup@Switcher@Output@ReEntryAssign@5#12", "01 03 04 20 BE 05 0C"},
        {CMDID_PUT, "Engineering Setup@Switcher@Output@ReEntryAssign@23#255", "01 03 04 20 BE 17 FF"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@ReEntryAssign@0", "01 03 03 20 3E 00"},
        {CMDID_DEFAULT, "Engineering Setup@Switcher@Output@ReEntryAssign@5", "01 03 07 20 85 01 03 20 BE 05"},
        // Video process levels by input: the absolute mark on cmd2, num_arg1 = input - 1.
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@10@Video Gain", "01 03 04 20 20 88 09"},
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@1@Y Gain", "01 03 04 20 20 89 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@80@C Gain", "01 03 04 20 20 8A 4F"},
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@2@Hue Delay", "01 03 04 20 20 8C 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Input@Video Process@3@Black Level", "01 03 04 20 20 8B 02"},
        // Output clip levels and safe-title boxes.
        {CMDID_GET, "Engineering Setup@Switcher@Output@Video Clip@1@White Clip", "01 03 04 20 11 89 00"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Video Clip@49@Dark Clip", "01 03 04 20 11 8A 30"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Video Clip@7@Chroma Clip", "01 03 04 20 11 8B 06"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Safe Title@4@Box1@Box Size", "01 03 04 20 02 88 03"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Safe Title@49@Box2@Box Size", "01 03 04 20 02 89 30"},
        {CMDID_GET, "Engineering Setup@Switcher@Output@Safe Title@12@Box2@Luminance", "01 03 04 20 02 8A 0B"},
        // Wipe soft edge default by M/E; the effects processors' keys and channels.
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@M/E-3", "01 03 04 20 24 88 03"},
        {CMDID_GET, "Engineering Setup@Switcher@Key/Wipe@Wipe Edge Default@Soft@P/P", "01 03 04 20 24 88 00"},
        {CMDID_PUT, "Engineering Setup@Switcher@Device Interface@VQE Type Setting@VQE Assigned Key#Up to 3 Keys",
         "01 03 03 20 D4 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Device Interface@VQE Type Setting@VQE Assigned Key", "01 03 02 20 54"},
        {CMDID_PUT, "Engineering Setup@Switcher@Config@VQE Config@M/E-2@8#On", "01 03 05 20 D3 02 07 01"},
        {CMDID_GET, "Engineering Setup@Switcher@Config@VQE Config@P/P@1", "01 03 04 20 53 00 00"},
        // Refused: values outside the tables, a default of the non-drop key.
        {CMDID_SET, "Engineering Setup@Switcher@Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#on", ""},
        {CMDID_DEFAULT, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3", ""},
        {CMDID_PUT, "Engineering Setup@Switcher@Device Interface@VQE Type Setting@VQE Assigned Key#Up to 4 Keys", ""},
    };
    for (const HexRow &r : rows) {
        setup_kit::Walked w = walk(r.cmdid, r.path);
        if (r.hex[0] == '\0') {
            EXPECT_EQ(w.result, -1) << r.path;
            EXPECT_TRUE(w.messages.empty()) << r.path;
        } else {
            EXPECT_GE(w.result, 0) << r.path;
            EXPECT_EQ(w.messages, Msgs{r.hex}) << r.path;
        }
    }
}

TEST_F(SetupItems, NonDropKeyReadsTheByteOfItsOwnMe)
{
    EXPECT_EQ(ktr_read_nondropkey(3), 0);
    nondropkey(3, 0xA5);
    nondropkey(1, 0x0F);
    EXPECT_EQ(ktr_read_nondropkey(3), 0xA5);
    EXPECT_EQ(ktr_read_nondropkey(1), 0x0F);
    // Each put starts again from the mirror's byte: the two keys of one
    // M/E make two messages, the second without the first's bit.
    EXPECT_EQ(walk(CMDID_PUT, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-3@KEY2#true")
                  .messages,
              Msgs{"01 03 05 20 92 07 03 A7"});
    EXPECT_EQ(walk(CMDID_PUT, "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-3@KEY1#false")
                  .messages,
              Msgs{"01 03 05 20 92 07 03 A4"});
}

TEST_F(SetupItems, NonDropKeyDecoderShowsTheKeysBit)
{
    const char *path = "Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-1@KEY3";
    setup_kit::Walked w = walk(CMDID_ADD, path);
    ASSERT_EQ(w.messages, Msgs{"01 03 04 20 12 07 01"});
    swr_kit::Walked mw = swr_kit::walk(CMDID_ADD, path);
    swr_kit::Subscription s;
    swr_kit::subscribe(s, mw);
    ASSERT_EQ(s.entry.num_arg2, 4);
    swr_kit::mirror_sent({1, 3, 4, 0x20, 0x12, 0x07, 0x01});
    // Not changed: nothing to report.
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_nondropkey, s), "");
    nondropkey(1, 0x04);
    int result = -2;
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_nondropkey, s, &result), "true");
    EXPECT_EQ(result, 0);
    nondropkey(1, 0x0B);
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_nondropkey, s), "false");
    // In tally mode every read reports.
    swr_kit::mirror_sent({1, 3, 4, 0x20, 0x12, 0x07, 0x01});
    TallyMode = 1;
    EXPECT_EQ(swr_kit::decode_with(ktr_dec_nondropkey, s), "false");
}

TEST_F(SetupItems, ReEntryValueIsADecimalNumber)
{
    const char *base = "Engineering Setup@Switcher@Output@ReEntryAssign@5#";
    for (const char *bad : {"", "12x", "x12", "256", "-1", "1 2", "0x0C"}) {
        setup_kit::Walked w = walk(CMDID_PUT, std::string(base) + bad);
        EXPECT_EQ(w.result, -1) << bad;
        EXPECT_TRUE(w.messages.empty()) << bad;
    }
    EXPECT_TRUE(logged("ktr_enc_reenty_assign: illegal value [12x], a number 0-255 only."));
    EXPECT_EQ(walk(CMDID_PUT, std::string(base).append(" 7 ")).messages, Msgs{"01 03 04 20 BE 05 07"});
    // Re-entries run from 0 to 23: there is no row 24.
    EXPECT_EQ(walk(CMDID_PUT, "Engineering Setup@Switcher@Output@ReEntryAssign@24#1").result, -2);
    // The standard conversion takes re-entries 0-23 only.
    CmdString_t row{"x", 0, 0x3E, 0, nullptr, ktr_enc_reenty_assign, ktr_dec_byte_std, -1, 0, 0, 0};
    ClientCmdData_t r = swr_kit::make_record(&row, CMDID_PUT, "3", 0x20);
    r.num_arg1 = 24;
    EXPECT_EQ(swr_kit::encode_with(ktr_enc_reenty_assign, r).result, -1);
}

TEST_F(SetupItems, ReEntryAndNonDropKeyVerbs)
{
    EXPECT_EQ(walk(CMDID_ASSIGN, "Knob1#Engineering Setup@Switcher@Output@ReEntryAssign@2").messages,
              Msgs{"01 03 03 20 BE 02"});
    for (int verb : {CMDID_RAW, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF}) {
        CmdString_t row{"x", 0, 0x3E, 0, nullptr, ktr_enc_reenty_assign, ktr_dec_byte_std, -1, 0, 0, 0};
        ClientCmdData_t r = swr_kit::make_record(&row, verb, "3", 0x20);
        EXPECT_EQ(swr_kit::encode_with(ktr_enc_reenty_assign, r).result, -1) << verb;
        CmdString_t nd{"x", 0, 0x12, 0x07, nullptr, ktr_enc_nondropkey, ktr_dec_nondropkey, -1, 0, 0, 0};
        ClientCmdData_t n = swr_kit::make_record(&nd, verb, "true", 0x20);
        EXPECT_EQ(swr_kit::encode_with(ktr_enc_nondropkey, n).result, -1) << verb;
    }
}

// In dual operation the set-up items go to the switcher of the setup target.
TEST_F(SetupItems, DualOperationSendsToTheSetupTarget)
{
    swr_kit::set_panel_mode(2);
    sys_set_setuptarget(2);
    EXPECT_EQ(walk(CMDID_PUT, "Engineering Setup@Switcher@Output@ReEntryAssign@5#12").messages,
              Msgs{"02 03 04 20 BE 05 0C"});
    sys_set_setuptarget(3);
    EXPECT_EQ(walk(CMDID_PUT, "Engineering Setup@Switcher@Output@ReEntryAssign@5#12").messages,
              Msgs{"80 03 04 20 BE 05 0C"});
    EXPECT_EQ(walk(CMDID_PUT, "48@Engineering Setup@Switcher@Output@ReEntryAssign@5#12").messages,
              (Msgs{"01 03 04 20 BE 05 0C", "02 03 04 20 BE 05 0C"}));
}

} // namespace
