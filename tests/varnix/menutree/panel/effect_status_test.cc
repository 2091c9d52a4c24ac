// The register-status lists and temporary durations of the effect
// regions: the panel's timeline reports, the reference counts of the
// subscriptions, the lines the lists send to their clients themselves, the
// merge of the remote effects-processor regions, and the reports refused.
#include "tests/varnix/support/effect_kit.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace effect_kit;

class EffectStatus : public Fixture {};

const std::string VQE2 = "Effect@Effect@Attribute@List@VQE2#";
const std::string PP = "Effect@Effect@Attribute@List@P/P#";

// A subscription sends every register of the region once, the registers
// 0, 100, 200 and 300 of an effects-processor region excepted.
TEST_F(EffectStatus, SubscriptionSendsEveryRegisterOnce)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@VQE2"), 0) << log();
    std::vector<std::string> got = pass();
    ASSERT_EQ(got.size(), 396u);
    EXPECT_EQ(got.front(), VQE2 + "1,E,,,,0");
    EXPECT_EQ(got[98], VQE2 + "99,E,,,,0");
    EXPECT_EQ(got[99], VQE2 + "101,E,,,,0");
    EXPECT_EQ(got.back(), VQE2 + "399,E,,,,0");
    for (const char *reg : {"0,", "100,", "200,", "300,"})
        EXPECT_TRUE(starting(got, VQE2 + reg).empty()) << reg;
    EXPECT_TRUE(pass().empty());
    EXPECT_EQ(IsEffectRegStatusChanged[17], 0);
    // The other regions: every register, register 0 included.
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@P/P"), 0);
    got = pass();
    ASSERT_EQ(got.size(), 100u);
    EXPECT_EQ(got.front(), PP + "0,E,,,,0");
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@Dev12"), 0);
    EXPECT_EQ(pass().size(), 251u);
}

// Each line: register, "E" when bit 0 is clear, the name, "L" for bit 1,
// "D" for bit 7, the value.
TEST_F(EffectStatus, ReportedRegisterLineShowsItsAttributeBits)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@P/P"), 0);
    pass();
    const struct {
        int reg;
        const char *name;
        uint8_t attribute;
        uint16_t value;
        const char *line;
    } cases[] = {
        {1, "OPENING", 0x01, 7, "1,,OPENING,,,7"},      {2, "", 0x00, 0, "2,E,,,,0"},
        {3, "LOCKED", 0x03, 1, "3,,LOCKED,L,,1"},       {4, "DISS", 0x81, 65535, "4,,DISS,,D,65535"},
        {5, "ABCDEFGH", 0x82, 300, "5,E,ABCDEFGH,L,D,300"}, {99, "LAST", 0xFF, 2, "99,,LAST,L,D,2"},
    };
    for (const auto &c : cases) {
        ASSERT_GE(report(regstat(0, c.reg, c.name, c.attribute, c.value)), 0);
        EXPECT_EQ(pass(), std::vector<std::string>{PP + c.line}) << c.line;
    }
}

// A report of region 33 marks the list of region 17; the two entries are
// merged: attributes ORed, the other name when this one is empty, the
// other value when this one is 0.
TEST_F(EffectStatus, ReportForRegion33MarksTheListOfRegion17)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@VQE2"), 0);
    pass();
    ASSERT_GE(report(regstat(33, 5, "REMOTE", 0x01, 7)), 0);
    EXPECT_EQ(IsEffectRegStatusChanged[17], 1);
    EXPECT_EQ(IsEffectRegStatusChanged[33], 1);
    EXPECT_EQ(pass(), std::vector<std::string>{VQE2 + "5,,REMOTE,,,7"});

    const struct {
        const char *lname;
        uint8_t lattr;
        uint16_t lvalue;
        const char *rname;
        uint8_t rattr;
        uint16_t rvalue;
        const char *line;
    } cases[] = {
        {"LOCAL", 0x00, 0, "REMOTE", 0x02, 9, "6,E,LOCAL,L,,9"},
        {"", 0x01, 4, "REMOTE", 0x80, 9, "7,,REMOTE,,D,4"},
        {"", 0x00, 0, "", 0x00, 0, "8,E,,,,0"},
        {"LOCAL", 0x01, 3, "", 0x00, 0, "9,,LOCAL,,,3"},
    };
    int reg = 6;
    for (const auto &c : cases) {
        ASSERT_GE(report(regstat(33, reg, c.rname, c.rattr, c.rvalue)), 0);
        ASSERT_GE(report(regstat(17, reg, c.lname, c.lattr, c.lvalue)), 0);
        std::vector<std::string> got = pass();
        ASSERT_FALSE(got.empty()) << c.line;
        EXPECT_EQ(got.back(), VQE2 + c.line);
        reg++;
    }
}

// The encoder counts the subscriber paths of its region: 10 when a path is
// subscribed first, 11 when its last client has gone; add and read mark
// every register; other verbs are refused.
TEST_F(EffectStatus, ReferenceCountingOnVerbs10And11)
{
    CmdString_t row{"P/P", commondata(CD_NUMARG1, 0), 0x20, 0, nullptr, effect_enc_regstat, effect_dec_regstat,
                    -1, 0, 0, 0};
    ClientCmdData_t r{};
    r.cmdargp = &row;
    r.num_arg1 = 0;
    CmdData *list = nullptr;
    auto run = [&](int cmdid) {
        r.cmdid = cmdid;
        int result = effect_enc_regstat(&r, &list);
        EXPECT_EQ(list, nullptr) << cmdid; // no message, ever
        return result;
    };
    EXPECT_EQ(run(CMDID_FIRSTREF), 0);
    EXPECT_EQ(run(CMDID_FIRSTREF), 0);
    EXPECT_EQ(EffectRegStatus[0][0].refcount, 2);
    EXPECT_EQ(EffectRegStatus[0][99].needsend, 2);
    EXPECT_EQ(EffectRegStatus[0][99].flags & MIF_NEEDSEND, MIF_NEEDSEND);
    EXPECT_EQ(EffectRegStatus[0][100].refcount, 0); // past the region's registers
    EXPECT_EQ(IsEffectRegStatusChanged[0], 1);
    IsEffectRegStatusChanged[0] = 0;
    EffectRegStatus[0][50].needsend = 0;
    EXPECT_EQ(run(CMDID_ADD), 0);
    EXPECT_EQ(EffectRegStatus[0][50].needsend, 2);
    EXPECT_EQ(IsEffectRegStatusChanged[0], 1);
    EXPECT_EQ(run(CMDID_REMOVE), 0);
    EXPECT_EQ(EffectRegStatus[0][50].refcount, 2);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(run(CMDID_LASTREF), 0);
    EXPECT_EQ(EffectRegStatus[0][50].refcount, 0); // not below 0
    for (int cmdid : {CMDID_PUT, CMDID_GET, CMDID_SET, CMDID_ASSIGN, CMDID_INITREAD, CMDID_DEFAULT})
        EXPECT_EQ(run(cmdid), -1) << cmdid;
    EXPECT_TRUE(logged("effect_enc_regstat: illegal cmd_id [4].")) << log();
    r.num_arg1 = 129;
    EXPECT_EQ(run(CMDID_ADD), -1);
    EXPECT_TRUE(logged("effect_enc_regstat: illegal region_id [129].")) << log();
}

// Through the core: one count per path, whatever the number of its
// clients; the last client's remove lowers it.
TEST_F(EffectStatus, CountsFollowTheSubscriptionsOfTheCore)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@User3", 1), 0);
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@User3", 2), 0);
    EXPECT_EQ(EffectRegStatus[10][1].refcount, 1);
    // Both clients get the list the second add asked for.
    pass(1);
    pass(2);
    ASSERT_EQ(say("remove Effect@Effect@Attribute@List@User3", 1), 0);
    EXPECT_EQ(EffectRegStatus[10][1].refcount, 1);
    ASSERT_GE(report(regstat(10, 1, "U3", 0x01, 1)), 0);
    read_tallydata();
    EXPECT_TRUE(panel_stack::lines(1).empty());
    EXPECT_EQ(panel_stack::lines(2), std::vector<std::string>{"Effect@Effect@Attribute@List@User3#1,,U3,,,1"});
    ASSERT_EQ(say("remove Effect@Effect@Attribute@List@User3", 2), 0);
    EXPECT_EQ(EffectRegStatus[10][1].refcount, 0);
    ASSERT_GE(report(regstat(10, 1, "U3", 0x03, 1)), 0);
    read_tallydata();
    EXPECT_TRUE(panel_stack::lines(2).empty());
}

// Two paths of one region (the Macro tree's list and the Effect tree's
// MACRO row) each get every change.
TEST_F(EffectStatus, EveryPathOfARegionGetsItsLines)
{
    ASSERT_EQ(say("add Macro@Register@List", 1), 0);
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@MACRO", 2), 0);
    EXPECT_EQ(EffectRegStatus[68][250].refcount, 2);
    read_tallydata();
    EXPECT_EQ(panel_stack::lines(1).size(), 251u);
    EXPECT_EQ(panel_stack::lines(2).size(), 251u);
    ASSERT_GE(report(regstat(68, 3, "MCR3", 0x01, 0)), 0);
    read_tallydata();
    EXPECT_EQ(panel_stack::lines(1), std::vector<std::string>{"Macro@Register@List#3,,MCR3,,,0"});
    EXPECT_EQ(panel_stack::lines(2), std::vector<std::string>{"Effect@Effect@Attribute@List@MACRO#3,,MCR3,,,0"});
    EXPECT_EQ(IsEffectRegStatusChanged[68], 0);
    EXPECT_TRUE(pass(1).empty());
}

// A read is served once: the list goes out, the subscription ends.
TEST_F(EffectStatus, ReadSendsTheListOnce)
{
    ASSERT_EQ(say("read Effect@Effect@Attribute@List@GPI", 4), 0);
    EXPECT_EQ(pass(4).size(), 100u);
    EXPECT_EQ(Clientdmb_top, nullptr);
    EXPECT_EQ(EffectRegStatus[65][0].refcount, 0);
    ASSERT_GE(report(regstat(65, 2, "G", 0x01, 0)), 0);
    EXPECT_TRUE(pass(4).empty());
}

// A register name is shown up to its first control character.
TEST_F(EffectStatus, NameIsCutAtAControlCharacter)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@P/P"), 0);
    pass();
    ASSERT_GE(report(regstat(0, 8, std::string("AB\r\nCD", 6), 0x01, 1)), 0);
    EXPECT_EQ(pass(), std::vector<std::string>{PP + "8,,AB,,,1"});
    EXPECT_TRUE(logged("register name with a control character cut.")) << log();
}

// Reports the tables refuse: none of them touches a table.
TEST_F(EffectStatus, RefusedReportsTouchNothing)
{
    ASSERT_EQ(say("add Effect@Effect@Attribute@List@P/P"), 0);
    ASSERT_EQ(say("add Effect@Effect@Attribute@Temporary Duration@P/P"), 0);
    pass();
    Bytes m = regstat(0, 99, "", 0x01, 1);
    // The register number at the region's count.
    testing::internal::CaptureStdout();
    EXPECT_EQ(effect_dec_timelinecmd_tally(regstat(0, 100, "X", 0x01, 1).data() + 1), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(regstat(16, 400, "X", 0x01, 1).data() + 1), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("effect_dec_timelinecmd_tally: illegal region_id [0x0000] or reg_num [0x0064].\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("illegal region_id [0x0010] or reg_num [0x0190]."), std::string::npos) << out;
    // Region above 128.
    EXPECT_EQ(effect_dec_timelinecmd_tally(regstat(129, 1, "X", 0x01, 1).data() + 1), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(duration(200, 5).data() + 1), -1);
    EXPECT_TRUE(logged("effect_dec_timelinecmd_tally: illegal region_id [129].")) << log();
    EXPECT_TRUE(logged("effect_dec_timelinecmd_tally: illegal region_id [200].")) << log();
    // Shorter than the layout: the message's count says so, whatever
    // follows it.
    for (int count : {3, 4, 16}) {
        Bytes s = m;
        s[2] = hi(count);
        s[3] = lo(count);
        EXPECT_EQ(effect_dec_timelinecmd_tally(s.data() + 1), -1) << count;
    }
    Bytes d = duration(0, 7);
    d[3] = 5;
    EXPECT_EQ(effect_dec_timelinecmd_tally(d.data() + 1), -1);
    EXPECT_TRUE(logged("effect_dec_timelinecmd_tally: command [0x20] of [16] bytes, [17] needed.")) << log();
    EXPECT_TRUE(logged("effect_dec_timelinecmd_tally: command [0x06] of [5] bytes, [6] needed.")) << log();
    // Other commands, the temporary-duration command of the daemon's own
    // messages among them.
    EXPECT_EQ(effect_dec_timelinecmd_tally(timeline(0x86, {0, 0, 5}).data() + 1), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(timeline(0x10, Bytes(20, 0)).data() + 1), -1);
    Bytes bare{0, 4, 0, 2, 0x10, 0x00};
    EXPECT_EQ(effect_dec_timelinecmd_tally(bare.data() + 1), -1);
    EXPECT_EQ(effect_dec_timelinecmd_tally(nullptr), -1);
    EXPECT_EQ(IsEffectRegStatusChanged[0], 0);
    EXPECT_EQ(EffectRegStatus[0][99].needsend, 0);
    EXPECT_EQ(EffectTempDuration[0].needsend, 0);
    EXPECT_TRUE(pass().empty());
    // And what is in the layout is taken.
    EXPECT_EQ(effect_dec_timelinecmd_tally(m.data() + 1), 0);
    EXPECT_EQ(effect_dec_timelinecmd_tally(duration(0, 7).data() + 1), 0);
    EXPECT_EQ(pass(), (std::vector<std::string>{PP + "99,,,,,1", "Effect@Effect@Attribute@Temporary Duration@P/P#7"}));
}

// The mirror's timeline path hands the reports on (commands 6 and 0x20).
TEST_F(EffectStatus, MirrorPathHandsTheReportsOn)
{
    ASSERT_GE(report(regstat(48, 250, "DEV", 0x01, 12)), 0);
    EXPECT_STREQ(EffectRegStatus[48][250].name, "DEV");
    EXPECT_EQ(EffectRegStatus[48][250].value, 12);
    EXPECT_EQ(IsEffectRegStatusChanged[48], 1);
    ASSERT_GE(report(duration(48, 0x1234)), 0);
    EXPECT_EQ(EffectTempDuration[48].duration, 0x0234);
}

// A temporary duration: sent once on subscription, again on every report;
// a remote region's report marks the local one, which shows the remote
// duration while its own is 0.
TEST_F(EffectStatus, TemporaryDurationFollowsItsReports)
{
    const std::string path = "Effect@Effect@Attribute@Temporary Duration@VQE2#";
    ASSERT_EQ(say("add Effect@Effect@Attribute@Temporary Duration@VQE2"), 0);
    EXPECT_EQ(EffectTempDuration[17].refcount, 1);
    EXPECT_EQ(pass(), std::vector<std::string>{path + "0"});
    EXPECT_TRUE(pass().empty());
    ASSERT_GE(report(duration(33, 0x0FFF)), 0);
    EXPECT_EQ(EffectTempDuration[33].duration, 0x07FF);
    EXPECT_EQ(pass(), std::vector<std::string>{path + "2047"});
    ASSERT_GE(report(duration(17, 5)), 0);
    EXPECT_EQ(pass(), std::vector<std::string>{path + "5"});
    ASSERT_EQ(say("remove Effect@Effect@Attribute@Temporary Duration@VQE2"), 0);
    EXPECT_EQ(EffectTempDuration[17].refcount, 0);
    ASSERT_GE(report(duration(17, 6)), 0);
    EXPECT_TRUE(pass().empty());
}

// The decoders refuse a region above 128 with their own lines.
TEST_F(EffectStatus, DecodersRefuseRegionsAbove128)
{
    ClientReqDataQueue_t e{};
    char path[] = "x#";
    e.strp = path;
    e.cid = 2;
    e.num_arg1 = 129;
    char value[512];
    EXPECT_EQ(effect_dec_regstat(nullptr, &e, value, sizeof value), -1);
    EXPECT_EQ(effect_dec_tempduration(nullptr, &e, value, sizeof value), -1);
    EXPECT_TRUE(logged("effect_dec_regstat: illegal region_id [129].")) << log();
    EXPECT_TRUE(logged("effect_dec_tempduration: illegal region_id [129].")) << log();
    EXPECT_TRUE(panel_stack::lines(1).empty());
}

} // namespace
