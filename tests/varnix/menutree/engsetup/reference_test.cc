// Reference, 3D mode, the switcher and effects-processor aspects, Active
// Line and the FC Format rows below "Engineering Setup@System@Format".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/varnix/support/format_kit.h"
#include "varnix/menutree/engsetup/menu_engsetup_format.h"
#include "varnix/menutree/switcher/roots/fc.h"

namespace {

using namespace format_kit;

class FormatReference : public testing::Test {
protected:
    void SetUp() override { reset(); }
    // The tests fill the connection table through record(). It is emptied here because SetUp()
    // calls reset() alone, and ActiveLineWithoutRecordsSendsNothing depends on finding no record.
    void TearDown() override
    {
        reset();
        sysconf_clear();
    }
};

// One command with all it may cause: the walk's result, the messages for the devices and the lines
// for the client. Empty lists are compared too, so a refused command that still sent something
// would fail.
struct RowCase {
    int cmdid;
    const char *path;
    const char *value;
    int result;
    Texts messages;
    Texts lines;
};

void expect_rows(const RowCase *cases, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        const RowCase &c = cases[i];
        // Lines left over from the case before are taken and dropped, so the second take_lines()
        // sees what this walk produced and nothing older.
        take_lines(1);
        Walk w = walk(c.cmdid, c.path, c.value);
        EXPECT_EQ(w.result, c.result) << c.path << " " << c.value << " verb " << c.cmdid;
        EXPECT_EQ(w.messages, c.messages) << c.path << " " << c.value;
        EXPECT_EQ(take_lines(1), c.lines) << c.path << " " << c.value;
    }
}

// ---- Reference and 3D Mode -----------------------------------------------------------

TEST_F(FormatReference, ReferenceAnd3DModeRows)
{
    // Switcher 1 and effects processors 1 and 2 are present, which makes SWR2 and VQE3 the absent
    // units in the table below.
    record(1, 1, 0, {1, 2, 0, 0}, 0);
    const std::string ref = Path + "Reference@";
    // A switcher message has the host, 03, a count of the bytes behind it, 20, the command pair
    // and the data, as in 01 03 04 20 90 0A 01. An effects processor has host number plus 2, then
    // 08, the count and a channel map: VQE1 is 03. The write bit is 0x80 in both. A read also
    // tells the client "--" until the device answers. For an absent unit a read is refused, while
    // a put returns 0 and sends nothing.
    const RowCase cases[] = {
        {CMDID_PUT, "Reference@SWR1", "BB", 0, {"01 03 04 20 90 0A 01"}, {}},
        {CMDID_PUT, "Reference@SWR1", "Tri-Sync", 0, {"01 03 04 20 90 0A 00"}, {}},
        {CMDID_PUT, "Reference@SWR1", "Tri Sync", 0, {"01 03 04 20 90 0A 00"}, {}},
        {CMDID_PUT, "Reference@VQE1", "BB", 0, {"03 08 05 01 80 00 86 01"}, {}},
        // the effects-processor table has no "Tri-Sync"
        {CMDID_PUT, "Reference@VQE1", "Tri-Sync", -1, {}, {}},
        {CMDID_PUT, "Reference@SWR1", "bb", -1, {}, {}},
        {CMDID_PUT, "Reference@SWR1", "", -1, {}, {}},
        {CMDID_PUT, "3D Mode@VQE2", "3D", 0, {"04 08 05 01 80 00 87 01"}, {}},
        {CMDID_PUT, "3D Mode@SWR1", "2D", 0, {"01 03 04 20 BF 00 00"}, {}},
        {CMDID_PUT, "3D Mode@SWR1", "4D", -1, {}, {}},
        {CMDID_READ, "Reference@SWR1", "", 0, {"01 03 03 20 10 0A"}, {ref + "SWR1#--"}},
        {CMDID_ADD, "Reference@VQE2", "", 0, {"04 08 04 01 00 00 86"}, {ref + "VQE2#--"}},
        {CMDID_GET, "3D Mode@SWR1", "", 0, {"01 03 03 20 3F 00"}, {Path + "3D Mode@SWR1#--"}},
        {CMDID_READ, "3D Mode@VQE1", "", 0, {"03 08 04 01 00 00 87"}, {Path + "3D Mode@VQE1#--"}},
        // absent units
        {CMDID_READ, "Reference@SWR2", "", -1, {}, {}},
        {CMDID_READ, "3D Mode@VQE3", "", -1, {}, {}},
        {CMDID_PUT, "Reference@SWR2", "BB", 0, {}, {}},
        // verbs
        {CMDID_ASSIGN, "Reference@SWR1", "", -1, {}, {}},
        {CMDID_LASTREF, "3D Mode@VQE1", "", -1, {}, {}},
    };
    expect_rows(cases, std::size(cases));
}

TEST_F(FormatReference, ReferenceDecodersReadBackAndCheckTheUnit)
{
    nb_kit::TestLog log;
    record(1, 1, 0, {1, 2, 0, 0}, 0);
    int result = 0;
    // Effects processor 1's reference and effects processor 2's 3D mode.
    ASSERT_GE(vqe_report(3, 0x01, 0x0086, {0x00}), 0);
    // The add yields the message and record that subscribe() turns into a subscription, and
    // decode() then looks up the stored report through it. The report may come before the add, as
    // here, because it waits in the mirror.
    Walk v = walk(CMDID_ADD, "Reference@VQE1");
    nb_kit::Subscription sv;
    subscribe(sv, v);
    // Value 0 is told as "Tri Sync" without the hyphen, although a put to a switcher takes both
    // spellings.
    EXPECT_EQ(decode(sv, &result), "Tri Sync");
    EXPECT_EQ(result, 0);
    ASSERT_GE(vqe_report(4, 0x01, 0x0087, {0x01}), 0);
    Walk d = walk(CMDID_ADD, "3D Mode@VQE2");
    nb_kit::Subscription sd;
    subscribe(sd, d);
    EXPECT_EQ(decode(sd, &result), "3D");
    EXPECT_EQ(result, 0);
    struct Case {
        Bytes stored;
        const char *log;
    };
    // The valid message for this row is 04 08 04 01 00 00 87. Each case changes one part of it,
    // the host, the 08 or the final code, so that exactly the check named in the log has to catch
    // it.
    const Case cases[] = {
        {{0x03, 0x08, 0x04, 0x01, 0x00, 0x00, 0x87}, "sys_dec_format_vqe_3dmode: not Expected the Host ID."},
        {{0x04, 0x03, 0x04, 0x01, 0x00, 0x00, 0x87}, "sys_dec_format_vqe_3dmode: not with PID_VQEV2."},
        {{0x04, 0x08, 0x04, 0x01, 0x00, 0x00, 0x86}, "sys_dec_format_vqe_3dmode: not with ENC_SC_3DMode."},
    };
    for (const Case &c : cases) {
        nb_kit::Subscription s;
        // The subscription is built by hand from the altered message but keeps the record of the
        // VQE2 row, so the decoder compares the two. A mismatch gives result 1 and no text, not
        // -1.
        nb_kit::subscribe(s, {c.stored}, d.record, d.record.arg);
        EXPECT_EQ(decode(s, &result), "");
        EXPECT_EQ(result, 1) << c.log;
        EXPECT_TRUE(log.has(c.log)) << c.log;
    }
    // Sent once (the notification pass lowers the count): nothing new.
    sub_sendcount_from_tallybuf(sv.block.length, sv.block.cmd_array);
    EXPECT_EQ(decode(sv, &result), "");
    EXPECT_EQ(result, 1);
    // Switcher rows.
    Walk s1 = walk(CMDID_ADD, "Reference@SWR1");
    struct SwrCase {
        Bytes stored;
        const char *log;
    };
    // The same three checks for a switcher: host 02 instead of 01, 04 instead of 03, and command
    // 06 instead of 0A.
    const SwrCase swr_cases[] = {
        {{0x02, 0x03, 0x03, 0x20, 0x10, 0x0A}, "sys_dec_format_switcher_reference: not Expected the Host ID."},
        {{0x01, 0x04, 0x03, 0x20, 0x10, 0x0A}, "sys_dec_format_switcher_reference: not with PID_KTR."},
        {{0x01, 0x03, 0x03, 0x20, 0x10, 0x06}, "sys_dec_format_switcher_reference: not with CMD2_ReferenceInput."},
    };
    for (const SwrCase &c : swr_cases) {
        nb_kit::Subscription s;
        nb_kit::subscribe(s, {c.stored}, s1.record, s1.record.arg);
        EXPECT_EQ(decode(s, &result), "");
        EXPECT_EQ(result, 1) << c.log;
        EXPECT_TRUE(log.has(c.log)) << c.log;
    }
    // Both switcher items must have a place in the mirror, or the report below could not be stored
    // and the decode would fail for another reason.
    ASSERT_TRUE(swr_mirror_has({0x20, 0x10, 0x0A}));
    ASSERT_TRUE(swr_mirror_has({0x20, 0x3F, 0x00}));
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x0A, 0x00}), 0);
    nb_kit::Subscription ss;
    subscribe(ss, s1);
    EXPECT_EQ(decode(ss, &result), "Tri Sync");
    EXPECT_EQ(result, 0);
}

// ---- Switcher Aspect -----------------------------------------------------------------------

TEST_F(FormatReference, SwitcherAspectPutAndRead)
{
    // Both switchers are present, so the read below has ten messages, five banks for each.
    record(1, 1, 2, {1, 2, 3, 4}, 2);
    // The fields are M/E-1, M/E-2, M/E-3, P/P and user, but the banks count P/P as 0, M/E-1 to
    // M/E-3 as 1 to 3 and user as 4. The value 16:9,4:3,4:3,16:9,4:3 therefore gives banks 0 to 4
    // the data 1, 1, 0, 0, 0. The messages go out in bank order, after the whole value has been
    // checked, so one bad aspect stops all five. An unknown switcher, SWR3, is not an error but
    // sends nothing.
    const RowCase cases[] = {
        {CMDID_PUT,
         "Switcher Aspect",
         "SWR1,16:9,4:3,4:3,16:9,4:3",
         0,
         {"01 03 05 20 90 07 00 01", "01 03 05 20 90 07 01 01", "01 03 05 20 90 07 02 00", "01 03 05 20 90 07 03 00",
          "01 03 05 20 90 07 04 00"},
         {}},
        {CMDID_PUT,
         "Switcher Aspect",
         "SWR2 4:3 4:3 16:9 4:3 16:9",
         0,
         {"02 03 05 20 90 07 00 00", "02 03 05 20 90 07 01 00", "02 03 05 20 90 07 02 00", "02 03 05 20 90 07 03 01",
          "02 03 05 20 90 07 04 01"},
         {}},
        // an aspect that is not one: the whole command is refused
        {CMDID_PUT, "Switcher Aspect", "SWR1,16:9,4:3,5:4,16:9,4:3", -1, {}, {}},
        {CMDID_PUT, "Switcher Aspect", "SWR1,16:9,4:3,4:3,16:9", -1, {}, {}},
        {CMDID_PUT, "Switcher Aspect", "SWR1,16:9,4:3,4:3,16:9,4:3,4:3", -1, {}, {}},
        {CMDID_PUT, "Switcher Aspect", "SWR3,16:9,4:3,4:3,16:9,4:3", 0, {}, {}},
        {CMDID_READ,
         "Switcher Aspect",
         "",
         0,
         {"01 03 04 20 10 07 00", "01 03 04 20 10 07 01", "01 03 04 20 10 07 02", "01 03 04 20 10 07 03",
          "01 03 04 20 10 07 04", "02 03 04 20 10 07 00", "02 03 04 20 10 07 01", "02 03 04 20 10 07 02",
          "02 03 04 20 10 07 03", "02 03 04 20 10 07 04"},
         {}},
        {CMDID_ASSIGN, "Switcher Aspect", "", -1, {}, {}},
        {CMDID_FIRSTREF, "Switcher Aspect", "", -1, {}, {}},
    };
    expect_rows(cases, std::size(cases));
    // The initial read of switcher 2 reads switcher 2's five banks.
    Walk w = walk(CMDID_INITREAD, "Switcher Aspect", "", 1, 32);
    EXPECT_EQ(w.result, 0);
    ASSERT_EQ(w.messages.size(), 5u);
    EXPECT_EQ(w.messages[0], "02 03 04 20 10 07 00");
}

TEST_F(FormatReference, SwitcherAspectLinesListTheBanks)
{
    record(1, 1, 2, {1, 2, 3, 4}, 2);
    Walk w = walk(CMDID_ADD, "Switcher Aspect");
    ASSERT_EQ(w.messages.size(), 10u);
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    // Banks as the put example wrote them: M/E-1, M/E-2, M/E-3, P/P, user.
    const uint8_t sw1[5] = {1, 1, 0, 0, 0}; // by bank index 0-4
    // Banks 0 and 1 are P/P and M/E-1, so 16:9 has to appear in the fourth and the first field of
    // the line.
    for (uint8_t bank = 0; bank < 5; bank++)
        ASSERT_GE(swr_report(1, {0x20, 0x10, 0x07, bank, sw1[bank]}), 0);
    // Switcher 2 has reported nothing yet and gets no line, although the subscription covers both
    // switchers.
    EXPECT_EQ(decode(s, &result), "SWR1,16:9,4:3,4:3,16:9,4:3");
    EXPECT_EQ(result, 0);
    // Both switchers changed: two lines, the second after CR LF and the path.
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x07, 0x04, 0x01}), 0);
    // Bank 0 of switcher 2 is P/P, the fourth field. Its other banks were not reported and show
    // 4:3, the value 0.
    ASSERT_GE(swr_report(2, {0x20, 0x10, 0x07, 0x00, 0x01}), 0);
    std::string v = decode(s, &result);
    EXPECT_EQ(v.substr(0, v.find('\r')), "SWR1,16:9,4:3,4:3,16:9,16:9");
    EXPECT_EQ(v.substr(v.find('\r')), "\r\n" + Path + "Switcher Aspect#SWR2,4:3,4:3,4:3,16:9,4:3");
}

// ---- VQE Aspect -----------------------------------------------------------------------------

TEST_F(FormatReference, VqeAspectFollowsTheTwoModeRules)
{
    // Neither mode: effects processors 1 and 2 only.
    record(1, 1, 2, {1, 2, 3, 4}, 0);
    // An effects processor has four channels, each named by one bit of the map: 01, 02, 04 and 08.
    // One message goes out for each channel, and the fields follow channel order, so
    // 16:9,4:3,16:9,4:3 gives the data 1, 0, 1, 0. Without a dual mode a put to VQE3 returns 0 and
    // sends nothing.
    const RowCase single[] = {
        {CMDID_READ,
         "VQE Aspect",
         "",
         0,
         {"03 08 04 01 00 00 81", "03 08 04 02 00 00 81", "03 08 04 04 00 00 81", "03 08 04 08 00 00 81",
          "04 08 04 01 00 00 81", "04 08 04 02 00 00 81", "04 08 04 04 00 00 81", "04 08 04 08 00 00 81"},
         {}},
        {CMDID_PUT,
         "VQE Aspect",
         "VQE2,16:9,4:3,16:9,4:3",
         0,
         {"04 08 05 01 80 00 81 01", "04 08 05 02 80 00 81 00", "04 08 05 04 80 00 81 01", "04 08 05 08 80 00 81 00"},
         {}},
        {CMDID_PUT, "VQE Aspect", "VQE3,16:9,4:3,16:9,4:3", 0, {}, {}},
        {CMDID_PUT, "VQE Aspect", "VQE2,16:9,4:3,16:10,4:3", -1, {}, {}},
        {CMDID_PUT, "VQE Aspect", "VQE2,16:9,4:3,16:9", -1, {}, {}},
    };
    expect_rows(single, std::size(single));
    // Switcher 1 dual processor, the effects processors not: a put to VQE3
    // goes out, a read still reads effects processors 1 and 2 only.
    switcher_functionlist(0x04);
    // The same put that sent nothing above now gives four messages. Host 05 is effects processor 3
    // plus 2.
    Walk p = walk(CMDID_PUT, "VQE Aspect", "VQE3,4:3,4:3,4:3,16:9");
    EXPECT_EQ(p.messages, (Texts{"05 08 05 01 80 00 81 00", "05 08 05 02 80 00 81 00", "05 08 05 04 80 00 81 00",
                                 "05 08 05 08 80 00 81 01"}));
    Walk r = walk(CMDID_READ, "VQE Aspect");
    EXPECT_EQ(r.messages.size(), 8u);
    // The initial read of effects processor 4 reads its four channels.
    Walk ir = walk(CMDID_INITREAD, "VQE Aspect", "", 1, 8);
    EXPECT_EQ(ir.messages, (Texts{"06 08 04 01 00 00 81", "06 08 04 02 00 00 81", "06 08 04 04 00 00 81",
                                  "06 08 04 08 00 00 81"}));
}

TEST_F(FormatReference, VqeAspectLines)
{
    nb_kit::TestLog log;
    record(1, 1, 0, {1, 2, 0, 0}, 0);
    Walk w = walk(CMDID_ADD, "VQE Aspect");
    ASSERT_EQ(w.messages.size(), 8u);
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    // The data is the low bit of the channel, so channels 0 and 2 become 4:3 and channels 1 and 3
    // become 16:9. Host 4 is VQE2; VQE1 has no report and no line.
    for (uint8_t ch = 0; ch < 4; ch++)
        ASSERT_GE(vqe_report(4, static_cast<uint8_t>(1u << ch), 0x0081, {static_cast<uint8_t>(ch & 1)}), 0);
    EXPECT_EQ(decode(s, &result), "VQE2,4:3,16:9,4:3,16:9");
    EXPECT_EQ(result, 0);
    // A stored message with two channel bits is passed over, logged.
    std::vector<swr_kit::Bytes> q(w.raw.begin(), w.raw.end());
    // Messages 0 to 3 belong to VQE1 and 4 to 7 to VQE2, so q[5] is the second channel of VQE2 and
    // byte 3 is its channel map, changed from 02 to 03. The other three messages are still used,
    // and the second field stays "--".
    q[5][3] = 0x03;
    nb_kit::Subscription bad;
    nb_kit::subscribe(bad, q, w.record, w.record.arg);
    ASSERT_GE(vqe_report(4, 0x01, 0x0081, {0x01}), 0);
    EXPECT_EQ(decode(bad, &result), "VQE2,16:9,--,4:3,16:9");
    EXPECT_TRUE(log.has("sys_dec_format_vqeaspect: Illegal Ch. map = 03."));
}

TEST_F(FormatReference, AspectLeavesByVerb)
{
    // These two rows are made by hand so that the encoders can be called directly, without the
    // tree. They hold the command numbers seen in the messages: 0x10 and 0x07 for the switcher,
    // 0x0081 for the effects processor.
    CmdString_t swr{"x", 0, 0x10, 0x07, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    CmdString_t vqe{"x", 0, 0x00, 0x0081, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    struct Case {
        EncFunc enc;
        int cmdid;
        const char *value;
        int result;
        const char *hex;
    };
    // The switcher is counted from 0 and the effects processor from 1: "1, 3" is switcher 2, host
    // 02, with bank 3, while "2, 3" is VQE2, host 04, with channel map 1 << 3 = 08. Banks end at
    // 4, channels at 3 and effects processors at 4. An assign drops bank and aspect for the
    // switcher, but the effects processor keeps its channel, because the map is part of the
    // message head.
    const Case cases[] = {
        {ktr_enc_setup_switcheraspect, CMDID_READ, "1, 3", 0, "02 03 04 20 10 07 03"},
        {ktr_enc_setup_switcheraspect, CMDID_PUT, "1, 0, 16:9", 0, "02 03 05 20 90 07 00 01"},
        {ktr_enc_setup_switcheraspect, CMDID_ASSIGN, "1, 0", 0, "02 03 03 20 90 07"},
        {ktr_enc_setup_switcheraspect, CMDID_PUT, "1, 0, 1:1", -1, ""},
        {ktr_enc_setup_switcheraspect, CMDID_PUT, "1, 5, 4:3", -1, ""},
        {ktr_enc_setup_switcheraspect, CMDID_READ, "1", -1, ""},
        {ktr_enc_setup_switcheraspect, CMDID_LASTREF, "1, 0", -1, ""},
        {vqe_enc_setup_vqeaspect, CMDID_GET, "2, 3", 0, "04 08 04 08 00 00 81"},
        {vqe_enc_setup_vqeaspect, CMDID_SET, "4, 0, 4:3", 0, "06 08 05 01 80 00 81 00"},
        {vqe_enc_setup_vqeaspect, CMDID_ASSIGN, "1, 1", 0, "03 08 04 02 80 00 81"},
        {vqe_enc_setup_vqeaspect, CMDID_PUT, "5, 0, 4:3", -1, ""},
        {vqe_enc_setup_vqeaspect, CMDID_PUT, "1, 4, 4:3", -1, ""},
        {vqe_enc_setup_vqeaspect, CMDID_UNKNOWN, "1, 1", -1, ""},
    };
    for (const Case &c : cases) {
        ClientCmdData_t r = nb_kit::record(c.enc == vqe_enc_setup_vqeaspect ? &vqe : &swr, c.cmdid, c.value);
        // 0x20 is the fourth byte of the switcher messages expected above.
        r.ea = 0x20;
        r.num_arg1 = 2;
        nb_kit::Encoded e = nb_kit::encode_with(c.enc, r);
        EXPECT_EQ(e.result, c.result) << c.value;
        if (c.result == 0) {
            ASSERT_EQ(e.messages.size(), 1u) << c.value;
            EXPECT_EQ(e.messages[0], c.hex) << c.value;
        }
    }
    // Switcher 1 has reported no screen aspect, so the reader gives "--" and still returns 0.
    char text[16];
    EXPECT_EQ(ktr_read_screenaspect(1, text, sizeof text), 0);
    EXPECT_STREQ(text, "--");
}

// ---- Active Line ------------------------------------------------------------------------------

TEST_F(FormatReference, ActiveLineListsEveryPanel)
{
    // Two panel records, each with switcher 1 and effects processor 1.
    record(2, 1, 0, {3, 0, 0, 0}, 0);
    // The record added before this one has effects processor 3. The lines below follow the order
    // of adding, so VQE3 is told before VQE1.
    record(1, 1, 0, {1, 0, 0, 0}, 0);
    ASSERT_EQ(sysconf_count(), 2);
    ASSERT_NE(sysconf_list(), nullptr) << "the connection table hands out no list";
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x00, 0x01, 0x00}), 0);
    // First subscriber, then the add.
    EXPECT_EQ(walk(CMDID_FIRSTREF, "Active Line").result, 0);
    Walk w = walk(CMDID_ADD, "Active Line");
    EXPECT_EQ(w.result, 0);
    // No device is asked. The list is put together from the connection table and from what the
    // mirror already holds.
    EXPECT_TRUE(w.messages.empty());
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    // The text goes out as lines through take_lines(), so the decoder's own value stays empty and
    // its result is 1.
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, 1);
    const std::string al = Path + "Active Line#";
    EXPECT_EQ(take_lines(1), (Texts{al + "KILL", al + "SWR1,VQE3,--,1080i,--", al + "SWR1,VQE1,--,1080i,--"}));
    // Sent: nothing more until the next add.
    decode(s, &result);
    EXPECT_TRUE(take_lines(1).empty());
    // A read makes the list due once more, and it is told in full again: the KILL line and one
    // line for each of the two records.
    EXPECT_EQ(walk(CMDID_READ, "Active Line").result, 0);
    decode(s, &result);
    EXPECT_EQ(take_lines(1).size(), 3u);
    // get, put, set, assign and initread are refused; remove does nothing.
    for (int verb : {CMDID_GET, CMDID_PUT, CMDID_SET, CMDID_ASSIGN, CMDID_INITREAD})
        EXPECT_EQ(walk(verb, "Active Line").result, -1) << verb;
    EXPECT_EQ(walk(CMDID_REMOVE, "Active Line").result, 0);
    // The last subscriber gone: nothing is due any more.
    EXPECT_EQ(walk(CMDID_LASTREF, "Active Line").result, 0);
    EXPECT_EQ(walk(CMDID_ADD, "Active Line").result, 0);
    decode(s, &result);
    EXPECT_TRUE(take_lines(1).empty());
}

TEST_F(FormatReference, ActiveLineLineForms)
{
    // The third effects processor is 0, meaning absent, so its place in the line of switcher 2
    // shows "--" while VQE4 keeps the second place.
    record(1, 1, 2, {1, 2, 0, 4}, 2);
    ASSERT_NE(sysconf_list(), nullptr) << "the connection table hands out no list";
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x02, 0x06, 0x01}), 0);
    walk(CMDID_FIRSTREF, "Active Line");
    Walk w = walk(CMDID_ADD, "Active Line");
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    decode(s, &result);
    const std::string al = Path + "Active Line#";
    // Dual simultaneous: a line for switcher 2 with effects processors 3 and 4
    // (switcher 2 has reported nothing: line 0, scan 0).
    EXPECT_EQ(take_lines(1), (Texts{al + "KILL", al + "SWR1,VQE1,VQE2,720p,--", al + "SWR2,--,VQE4,1080i,--"}));
    char text[16];
    ASSERT_GE(swr_report(1, {0x20, 0x10, 0x06, 0x00, 0x01, 0x07}), 0);
    ktr_read_activeline(1, text);
    EXPECT_STREQ(text, "--");
    ktr_read_activeline(3, text);
    EXPECT_STREQ(text, "--");
}

TEST_F(FormatReference, ActiveLineWithoutRecordsSendsNothing)
{
    // The add itself succeeds on an empty connection table. The decoder is what answers -1, where
    // a list with nothing new to tell answers 1.
    Walk w = walk(CMDID_ADD, "Active Line");
    EXPECT_EQ(w.result, 0);
    nb_kit::Subscription s;
    subscribe(s, w);
    int result = 0;
    EXPECT_EQ(decode(s, &result), "");
    EXPECT_EQ(result, -1);
}

// ---- FC Format -----------------------------------------------------------------------------

TEST_F(FormatReference, FcFormatRows)
{
    nb_kit::TestLog log;
    record(1, 1, 0, {1, 0, 0, 0}, 0);
    Walk p = walk(CMDID_PUT, "FC Format@SWR1", "0,1,0,255,255,255");
    // The six values follow 9A 00 as one byte each, so the count is 3 + 6 = 9. The decoder below
    // gives the same six numbers back in the same order.
    EXPECT_EQ(p.messages, Texts{"01 03 09 20 9A 00 00 01 00 FF FF FF"});
    ASSERT_GE(swr_report(1, {0x20, 0x1A, 0x00, 0, 1, 0, 255, 255, 255}), 0);
    Walk r = walk(CMDID_ADD, "FC Format@SWR1");
    ASSERT_EQ(r.messages, Texts{"01 03 03 20 1A 00"});
    nb_kit::Subscription s;
    subscribe(s, r);
    EXPECT_EQ(decode(s), "0,1,0,255,255,255");
    Walk none = walk(CMDID_READ, "FC Format@SWR2");
    // The record has no second switcher, so the read is refused and logged instead of being sent
    // to a unit that is not there.
    EXPECT_EQ(none.result, -1);
    EXPECT_TRUE(log.has("sys_enc_format_fcformat: target SWR2 is not available."));
}

// ---- tree rows -----------------------------------------------------------------------------

struct TreeRow {
    const char *path;
    uint32_t commondata;
    uint16_t cmd1;
    EncFunc enc;
    DecFunc dec;
    uint16_t readflags;
    // For the parent rows, which have neither encoder nor decoder, this is the union of their
    // children's readflags: 0x6 | 0x78 = 0x7E for Reference and 3D Mode, 0x1006 for FC Format. A
    // new child with other flags needs its parent changed as well.
    uint16_t descflags;
};

TEST_F(FormatReference, TreeRows)
{
    const TreeRow rows[] = {
        {"Reference", 0x51000000, 0, nullptr, nullptr, 0, 0x7E},
        {"Reference@SWR1", 0x60031, 0, sys_enc_format_switcher_reference, sys_dec_format_switcher_reference, 0x6, 0},
        {"Reference@SWR2", 0x60032, 0, sys_enc_format_switcher_reference, sys_dec_format_switcher_reference, 0x6, 0},
        {"Reference@VQE1", 0x60081, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, 0x78, 0},
        {"Reference@VQE2", 0x60082, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, 0x78, 0},
        {"Reference@VQE3", 0x60083, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, 0x78, 0},
        {"Reference@VQE4", 0x60084, 0, sys_enc_format_vqe_reference, sys_dec_format_vqe_reference, 0x78, 0},
        {"Active Line", 0, 0, sys_enc_format_activeline, sys_dec_format_activeline, 0, 0},
        {"Switcher Aspect", 0x51000000, 0, sys_enc_format_switcheraspect, sys_dec_format_switcheraspect, 0x6, 0},
        {"VQE Aspect", 0x58000000, 0, sys_enc_format_vqeaspect, sys_dec_format_vqeaspect, 0x78, 0},
        {"FC Format", 0x51000000, 0, nullptr, nullptr, 0, 0x1006},
        {"FC Format@SWR1", 0x60001, 0x1A, sys_enc_format_fcformat, sys_dec_format_fcformat, 0x1006, 0},
        {"FC Format@SWR2", 0x60002, 0x1A, sys_enc_format_fcformat, sys_dec_format_fcformat, 0x1006, 0},
        {"3D Mode", 0x51000000, 0, nullptr, nullptr, 0, 0x7E},
        {"3D Mode@SWR1", 0x60031, 0, sys_enc_format_switcher_3dmode, sys_dec_format_switcher_3dmode, 0x6, 0},
        {"3D Mode@SWR2", 0x60032, 0, sys_enc_format_switcher_3dmode, sys_dec_format_switcher_3dmode, 0x6, 0},
        {"3D Mode@VQE1", 0x60081, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, 0x78, 0},
        {"3D Mode@VQE2", 0x60082, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, 0x78, 0},
        {"3D Mode@VQE3", 0x60083, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, 0x78, 0},
        {"3D Mode@VQE4", 0x60084, 0, sys_enc_format_vqe_3dmode, sys_dec_format_vqe_3dmode, 0x78, 0},
    };
    for (const TreeRow &t : rows) {
        ClientCmdData_t r{};
        // The search starts from the real table, so a renamed or moved row is caught here. The
        // assertion after it ends the test before a null row could be read.
        const CmdString_t *row = find_row(EngSetupV01H03_tbl, t.path, &r);
        ASSERT_NE(row, nullptr) << t.path;
        EXPECT_EQ(row->commondata, t.commondata) << t.path;
        EXPECT_EQ(row->cmd1, t.cmd1) << t.path;
        // cmd2 and scvindex have the same value in all rows, 0 and -1, and so are not columns of
        // the table.
        EXPECT_EQ(row->cmd2, 0) << t.path;
        EXPECT_EQ(row->encfunc, t.enc) << t.path;
        EXPECT_EQ(row->decfunc, t.dec) << t.path;
        EXPECT_EQ(row->scvindex, -1) << t.path;
        EXPECT_EQ(row->readflags, t.readflags) << t.path;
        EXPECT_EQ(row->descflags, t.descflags) << t.path;
    }
    // VQE Aspect: keep-host, per-command routing and one message per channel.
    ClientCmdData_t r{};
    find_row(EngSetupV01H03_tbl, "VQE Aspect", &r);
    // The flags are compared through a mask, so other bits may be set. Both bits of 0x5000 are
    // required; one alone would fail.
    EXPECT_EQ(r.sendhostinfo & 0x5000, 0x5000);
    EXPECT_EQ(r.vqe_sendcm & 0x800, 0x800);
}

} // namespace
