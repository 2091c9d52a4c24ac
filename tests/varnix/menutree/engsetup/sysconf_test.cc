// System Config: the connection table and its Common Area copy, Panel
// Assign, Switcher Assign, System Operation Mode, Single Simul, Setup
// Target, Execute and the three lists, with the bad values they refuse.
#include "tests/varnix/support/sysconf_kit.h"

#include <memory>

namespace {

using sysconf_kit::walk_in;
using Strings = std::vector<std::string>;

class SysConf : public sysconf_kit::Fixture {
protected:
    sysconf_kit::Walked put(const std::string &p) { return walk_in(EngSetupV01H02_tbl, CMDID_PUT, p); }
    sysconf_kit::Walked read(const std::string &p) { return walk_in(EngSetupV01H02_tbl, CMDID_READ, p); }
    const ConnInfo &me()
    {
        const ConnInfo *c = sys_search_my_connection();
        EXPECT_NE(c, nullptr);
        static ConnInfo none{};
        return c != nullptr ? *c : none;
    }
};

// ---- Panel Assign --------------------------------------------------------------

TEST_F(SysConf, PanelAssignPutSendsFiveItemsAndChangesTheTableAtOnce)
{
    record(1, 0);
    sysconf_kit::Walked w = put("Panel Assign#1,1,2,true,false,ture");
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Strings{"00 04 00 07 00 0A 80 08 01 01 01", "00 04 00 07 00 0A 80 08 01 02 02",
                                   "00 04 00 05 00 0A 80 09 01", "00 04 00 05 00 0A 80 0A 00",
                                   "00 04 00 05 00 0A 80 0B 01"}));
    // The table has changed before any answer of the panel.
    EXPECT_EQ(me().swr1, 1);
    EXPECT_EQ(me().swr2, 2);
    EXPECT_STREQ(me().names[2], "SWR2");
}

TEST_F(SysConf, PanelAssignFlagsAndBlanks)
{
    record(1, 2);
    struct Row {
        const char *value;
        Strings masters;
    } rows[] = {
        {"2,1,0,false,true,true", {"00 04 00 05 00 0A 80 09 00", "00 04 00 05 00 0A 80 0A 02", "00 04 00 05 00 0A 80 0B 02"}},
        {"3 2 1 TRUE ture x", {"00 04 00 05 00 0A 80 09 00", "00 04 00 05 00 0A 80 0A 03", "00 04 00 05 00 0A 80 0B 00"}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = put(std::string("Panel Assign#") + r.value);
        ASSERT_EQ(w.result, 0) << r.value;
        ASSERT_EQ(w.messages.size(), 5u) << r.value;
        EXPECT_EQ(Strings(w.messages.begin() + 2, w.messages.end()), r.masters) << r.value;
    }
}

TEST_F(SysConf, PanelAssignBadValuesAreRefusedWithoutTouchingTheTable)
{
    record(1, 0);
    for (const char *v : {"1,1,2,true,false", "1,1,2,true,false,true,true", "5,1,2,true,true,true",
                          "0,1,2,true,true,true", "1,3,2,true,true,true", "1,1,x,true,true,true", "1,-1,2,a,b,c",
                          "", "1,256,2,true,true,true"}) {
        clear();
        sysconf_kit::Walked w = put(std::string("Panel Assign#") + v);
        EXPECT_EQ(w.result, -1) << v;
        EXPECT_TRUE(w.messages.empty()) << v;
        EXPECT_EQ(last(), std::string("sys_enc_panelassign: illegal value [") + v + "].");
        EXPECT_EQ(me().swr1, 1) << v;
        EXPECT_EQ(me().swr2, 0) << v;
        EXPECT_EQ(sysconf_count(), 1) << v;
    }
}

TEST_F(SysConf, PanelAssignReadAsksThisPanelsItems)
{
    record(1, 2);
    sysconf_kit::Walked w = read("Panel Assign");
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Strings{"00 04 00 06 00 0A 00 08 01 01", "00 04 00 06 00 0A 00 08 01 02",
                                   "00 04 00 04 00 0A 00 09", "00 04 00 04 00 0A 00 0A", "00 04 00 04 00 0A 00 0B"}));
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_ASSIGN, "Panel Assign").result, -1);
}

TEST_F(SysConf, PanelAssignWithoutRecordFails)
{
    PnlBuf[790199 + 3 + 3] = 1;
    sysconf_kit::Walked w = read("Panel Assign");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("sys_enc_panelassign: sys_search_my_connection error."));
}

TEST_F(SysConf, PanelAssignDecoderReportsThisPanel)
{
    record(1, 2);
    sysconf_kit::Walked w = read("Panel Assign");
    sysconf_kit::Sub sub(w, "Engineering Setup@System@System Config@Panel Assign#");
    sysconf_kit::panel_report(0x0A, 0x0008, {1, 1, 1});
    sysconf_kit::panel_report(0x0A, 0x0008, {1, 2, 2});
    sysconf_kit::panel_report(0x0A, 0x0009, {1});
    sysconf_kit::panel_report(0x0A, 0x000A, {0});
    sysconf_kit::panel_report(0x0A, 0x000B, {1});
    std::string v;
    EXPECT_EQ(sub.decode(&v), 1);
    EXPECT_EQ(sysconf_kit::lines(1), Strings{"Engineering Setup@System@System Config@Panel Assign#1,1,2,true,false,true"});
    // Nothing changed since: nothing reported.
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");
    EXPECT_TRUE(sysconf_kit::lines(1).empty());
}

// ---- Switcher Assign -----------------------------------------------------------

TEST_F(SysConf, SwitcherAssignWritesTheDevicesOfTheNamedSwitcher)
{
    struct Row {
        const char *value;
        Strings messages;
    } rows[] = {
        {"1,1,2", {"00 04 00 07 00 0A 80 08 01 11 01", "00 04 00 07 00 0A 80 08 01 12 02"}},
        {"2,3,4", {"00 04 00 07 00 0A 80 08 01 13 03", "00 04 00 07 00 0A 80 08 01 14 04"}},
        {"1,1,2,3,4",
         {"00 04 00 07 00 0A 80 08 01 11 01", "00 04 00 07 00 0A 80 08 01 12 02", "00 04 00 07 00 0A 80 08 01 13 03",
          "00 04 00 07 00 0A 80 08 01 14 04"}},
        {"1,1,2,3", {"00 04 00 07 00 0A 80 08 01 11 01", "00 04 00 07 00 0A 80 08 01 12 02"}},
    };
    for (const Row &r : rows) {
        sysconf_clear();
        record(1, 2);
        sysconf_kit::Walked w = put(std::string("Switcher Assign#") + r.value);
        EXPECT_EQ(w.result, 0) << r.value;
        EXPECT_EQ(w.messages, r.messages) << r.value;
    }
}

TEST_F(SysConf, SwitcherAssignRefusals)
{
    record(1, 2);
    Log_SetLevel(0);
    sysconf_kit::Walked w = put("Switcher Assign#5,1,2");
    EXPECT_EQ(w.result, -1);
    EXPECT_TRUE(logged("sys_enc_switcherassign: Illegal Switcher ID."));
    for (const char *v : {"1,1", "1,1,2,3,4,5", "1,5,2", "1,a,2", "", "1,1,-2"}) {
        clear();
        sysconf_kit::Walked b = put(std::string("Switcher Assign#") + v);
        EXPECT_EQ(b.result, -1) << v;
        EXPECT_TRUE(b.messages.empty()) << v;
        EXPECT_EQ(last(), std::string("sys_enc_switcherassign: illegal value [") + v + "].");
        EXPECT_EQ(me().vqe1, 0) << v;
    }
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_ASSIGN, "Switcher Assign#1,1,2").result, -1);
}

TEST_F(SysConf, SwitcherAssignReadAndDecoder)
{
    record(1, 2, {1, 2});
    sysconf_kit::Walked w = read("Switcher Assign");
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Strings{"00 04 00 06 00 0A 00 08 01 11", "00 04 00 06 00 0A 00 08 01 12",
                                   "00 04 00 06 00 0A 00 08 01 13", "00 04 00 06 00 0A 00 08 01 14"}));
    for (uint8_t d = 17; d <= 20; d++)
        sysconf_kit::panel_report(0x0A, 8, {1, d, static_cast<uint8_t>(d - 16)});
    sysconf_kit::Sub sub(w, "SA#");
    std::string v;
    EXPECT_EQ(sub.decode(&v), 1);
    EXPECT_EQ(sysconf_kit::lines(1), (Strings{"SA#1,1,2,3,4", "SA#2,3,4"}));
}

TEST_F(SysConf, SwitcherAssignAWalkContinuesIntoSingleSimul)
{
    record(1, 0, {1, 2});
    // The row is a leaf and a parent: the path that goes on reaches Single Simul.
    sysconf_kit::Walked w = read("Switcher Assign@Single Simul@SWR1");
    ASSERT_EQ(w.result, 0);
    ASSERT_NE(w.leaf, nullptr);
    EXPECT_STREQ(w.leaf->name, "SWR1");
    EXPECT_EQ(w.messages,
              (Strings{"01 03 03 20 10 09", "03 08 04 01 00 00 85", "04 08 04 01 00 00 85", "00 04 00 04 00 0A 00 07"}));
}

// ---- the table and its Common Area copy -------------------------------------------

class SysConfCommonArea : public SysConf {
protected:
    void SetUp() override
    {
        SysConf::SetUp();
        area = std::make_unique<CommonArea_t>();
        memset(area.get(), 0, sizeof(CommonArea_t));
        area->semid = -1;
        CommonArea = area.get();
    }
    std::unique_ptr<CommonArea_t> area;
};

TEST_F(SysConfCommonArea, SwitcherTwoSetToZeroClearsItsEffectsProcessors)
{
    record(1, 2, {1, 2, 3, 4});
    ASSERT_EQ(area->SysConfcount, 1);
    EXPECT_EQ(area->syscnfarea[0].vqe4, 4);
    EXPECT_STREQ(area->syscnfarea[0].names[6], "VQE4");
    // The panel's notification: device 2 of panel 1 is 0.
    sysconf_kit::panel_report(0x0A, 8, {1, 2, 0});
    for (const ConnInfo *c : {&me(), static_cast<const ConnInfo *>(&area->syscnfarea[0])}) {
        EXPECT_EQ(c->swr2, 0);
        EXPECT_EQ(c->vqe3, 0);
        EXPECT_EQ(c->vqe4, 0);
        EXPECT_STREQ(c->names[2], "");
        EXPECT_STREQ(c->names[5], "");
        EXPECT_STREQ(c->names[6], "");
        EXPECT_EQ(c->vqe2, 2);
        EXPECT_STREQ(c->names[4], "VQE2");
    }
    EXPECT_EQ(area->SysConfcount, 1);
}

TEST_F(SysConfCommonArea, AFifthPanelIsKeptButNotCopied)
{
    for (unsigned p = 1; p <= 5; p++)
        sys_dec_syscon_tally(p, 1, 1);
    EXPECT_EQ(sysconf_count(), 5);
    EXPECT_EQ(area->SysConfcount, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(area->syscnfarea[i].conn_id, i + 1);
    // Panel 5 changes again: still no slot, no slot overwritten.
    sys_dec_syscon_tally(5, 2, 2);
    EXPECT_EQ(area->SysConfcount, 4);
    EXPECT_EQ(area->syscnfarea[3].conn_id, 4);
    EXPECT_EQ(area->syscnfarea[3].swr2, 0);
}

TEST_F(SysConfCommonArea, UnknownDeviceLeavesAnEmptyRecordAndNoSlot)
{
    sys_dec_syscon_tally(3, 9, 1);
    EXPECT_EQ(sysconf_count(), 1);
    EXPECT_EQ(area->SysConfcount, 0);
    create_syscon_tbl(3);
    EXPECT_EQ(sysconf_count(), 1);
    create_syscon_tbl(4);
    EXPECT_EQ(sysconf_count(), 2);
}

// Standard output shows the connection table after a tally that changed
// it; a tally that repeats what the table holds prints nothing.
TEST_F(SysConf, TheTableIsPrintedWhenATallyChangedIt)
{
    const std::string banner = "## Debug Information: sys_dec_syscon_tally() ##\n";
    testing::internal::CaptureStdout();
    sys_dec_syscon_tally(1, 1, 1);
    std::string out = testing::internal::GetCapturedStdout();
    testing::internal::CaptureStdout();
    sys_dec_syscon_tally(1, 1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    sys_dec_syscon_tally(1, 2, 2);
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find(banner), 0u) << out;
    EXPECT_NE(out.find(" host id SWR2 :    [SWR2]  id == [2]\n"), std::string::npos) << out;
}

TEST_F(SysConf, DebugModeCountsThisPanelAsPanelOne)
{
    sys_dec_syscon_tally(1, 1, 1);
    PnlBuf[790199 + 3 + 3] = 0;
    EXPECT_EQ(sys_search_my_connection(), nullptr);
    InitInfo.DebugMode = 1;
    ASSERT_NE(sys_search_my_connection(), nullptr);
    EXPECT_EQ(sys_search_my_connection()->conn_id, 1);
}

TEST_F(SysConf, MySwitchers)
{
    int swr = -1;
    PnlBuf[790199 + 3 + 3] = 1;
    EXPECT_EQ(swr_my_switchers(&swr), -1);
    EXPECT_EQ(swr, 0);
    record(1, 2);
    EXPECT_EQ(swr_my_switchers(&swr), 0);
    EXPECT_EQ(swr, 3);
    sys_dec_syscon_tally(1, 2, 0);
    EXPECT_EQ(swr_my_switchers(&swr), 0);
    EXPECT_EQ(swr, 1);
}

// ---- System Operation Mode and Single Simul ---------------------------------------

TEST_F(SysConf, OperationModeSendsThePanelItemAndTheFlags)
{
    struct Row {
        const char *mode;
        Strings messages;
    } rows[] = {
        {"Dual Proc", {"00 04 00 05 00 0A 80 07 03", "01 03 04 20 90 09 00", "03 08 05 01 80 00 85 00"}},
        {"Dual Simul", {"00 04 00 05 00 0A 80 07 02", "01 03 04 20 90 09 00", "03 08 05 01 80 00 85 00"}},
        {"Single Simul", {"00 04 00 05 00 0A 80 07 01", "01 03 04 20 90 09 01", "03 08 05 01 80 00 85 01"}},
        {"Single Proc", {"00 04 00 05 00 0A 80 07 00", "01 03 04 20 90 09 00", "03 08 05 01 80 00 85 00"}},
        {"Single Proc 3G", {"00 04 00 05 00 0A 80 07 04", "01 03 04 20 90 09 00", "03 08 05 01 80 00 85 00"}},
    };
    record(1, 0, {1});
    for (const Row &r : rows) {
        sysconf_kit::Walked w = put(std::string("System Operation Mode@PNL1#") + r.mode);
        EXPECT_EQ(w.result, 0) << r.mode;
        EXPECT_EQ(w.messages, r.messages) << r.mode;
    }
}

TEST_F(SysConf, DualSimulReachesBothSwitchersProcessors)
{
    record(1, 2, {1, 2, 3, 4});
    sysconf_kit::Walked w = put("System Operation Mode@PNL2#Dual Simul");
    ASSERT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Strings{"00 04 00 05 00 0A 80 07 02", "01 03 04 20 90 09 00", "03 08 05 01 80 00 85 00",
                                   "04 08 05 01 80 00 85 00", "02 03 04 20 90 09 00", "05 08 05 01 80 00 85 00",
                                   "06 08 05 01 80 00 85 00"}));
}

TEST_F(SysConf, OperationModeRefusals)
{
    record(1, 0);
    for (const char *v : {"Triple", "", "dual proc"}) {
        clear();
        sysconf_kit::Walked w = put(std::string("System Operation Mode@PNL1#") + v);
        EXPECT_EQ(w.result, -1) << v;
        EXPECT_TRUE(w.messages.empty()) << v;
        EXPECT_EQ(last(), std::string("sys_enc_sysopemode: illegal value [") + v + "].");
    }
    sysconf_kit::Walked r = read("System Operation Mode@PNL3");
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.messages, Strings{"00 04 00 04 00 0A 00 07"});
    sysconf_clear();
    PnlBuf[790199 + 3 + 3] = 1;
    EXPECT_EQ(read("System Operation Mode@PNL1").result, -1);
    EXPECT_TRUE(logged("sys_enc_sysopemode: sys_search_my_connection error."));
    EXPECT_EQ(put("System Operation Mode").result, -2); // an inner row: no encoder
}

TEST_F(SysConf, SingleSimulInitialReadAsksOneProcessor)
{
    record(1, 2, {1, 2, 3, 4});
    struct Row {
        const char *path;
        uint16_t hostinfo;
        Strings messages;
    } rows[] = {
        {"Switcher Assign@Single Simul@SWR1", 16, {"01 03 03 20 10 09"}},
        {"Switcher Assign@Single Simul@VQE1", 1, {"03 08 04 01 00 00 85"}},
        {"Switcher Assign@Single Simul@VQE1", 2, {"04 08 04 01 00 00 85"}},
        {"Switcher Assign@Single Simul@SWR2", 32, {"02 03 03 20 10 09"}},
        {"Switcher Assign@Single Simul@SWR2", 4, {"05 08 04 01 00 00 85"}},
        {"Switcher Assign@Single Simul@VQE2", 8, {"06 08 04 01 00 00 85"}},
        {"Switcher Assign@Single Simul@VQE3", 4, {}},
        {"Switcher Assign@Single Simul@VQE4", 8, {}},
        {"Switcher Assign@Single Simul@SWR1", 32, {}},
        {"Switcher Assign@Single Simul@PNL0", 0, {"00 04 00 04 00 0A 00 07"}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = walk_in(EngSetupV01H02_tbl, CMDID_INITREAD, r.path, r.hostinfo);
        EXPECT_EQ(w.result, 0) << r.path << " " << r.hostinfo;
        EXPECT_EQ(w.messages, r.messages) << r.path << " " << r.hostinfo;
    }
}

TEST_F(SysConf, SingleSimulPutAndRefusal)
{
    record(1, 0, {1, 0});
    sysconf_kit::Walked w = put("Switcher Assign@Single Simul@SWR1#true");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, (Strings{"01 03 04 20 90 09 01", "03 08 05 01 80 00 85 01"}));
    clear();
    sysconf_kit::Walked b = put("Switcher Assign@Single Simul@SWR1#yes");
    EXPECT_EQ(b.result, -1);
    EXPECT_TRUE(b.messages.empty());
    EXPECT_EQ(last(), "sys_enc_singlesimul: illegal value [yes].");
}

TEST_F(SysConf, SingleSimulModeOfASwitcher)
{
    EXPECT_EQ(is_singlesimulmode(1), 0);
    swr_kit::mirror_write({1, 3, 4, 0x20, 0x10, 0x09, 1});
    EXPECT_EQ(is_singlesimulmode(1), 1);
    EXPECT_EQ(is_singlesimulmode(2), 0);
    EXPECT_EQ(is_singlesimulmode(3), 0);
}

// ---- Setup Target, Execute and the lists -------------------------------------------

TEST_F(SysConf, SetupTargetTakesOneToThreeOnly)
{
    Log_SetLevel(0);
    int32_t t = 0;
    EXPECT_EQ(sys_read_setuptarget(&t), 3);
    EXPECT_EQ(t, 3);
    struct Row {
        const char *value;
        int result;
        int target;
    } rows[] = {{"3", 0, 3}, {"A", -1, 3}, {"2", 0, 2}, {"0", -1, 2}, {"4", -1, 2}, {"", -1, 2},
                {"1", 0, 1}, {"103", -1, 1}, {"-1", -1, 1}, {"2", 0, 2}};
    for (const Row &r : rows) {
        EXPECT_EQ(put(std::string("Setup Target#") + r.value).result, r.result) << r.value;
        EXPECT_EQ(sys_read_setuptarget(nullptr), r.target) << r.value;
    }
    // A read reports the target.
    sysconf_kit::Walked first = walk_in(EngSetupV01H02_tbl, CMDID_FIRSTREF, "Setup Target");
    EXPECT_EQ(first.result, 0);
    sysconf_kit::Walked rd = read("Setup Target");
    EXPECT_EQ(rd.result, 0);
    EXPECT_TRUE(rd.messages.empty());
    sysconf_kit::Sub sub(rd, "ST#");
    std::string v;
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "2");
    EXPECT_EQ(sub.decode(&v), 1);
    EXPECT_EQ(v, "");
    EXPECT_TRUE(logged("sys_dec_setuptarget: no need to update knob value."));
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_GET, "Setup Target").result, -1);
    EXPECT_EQ(sys_set_setuptarget(0), 2);
    EXPECT_EQ(sys_set_setuptarget(3), 3);
}

TEST_F(SysConf, ExecuteIsAWriteOnly)
{
    sysconf_kit::Walked w = put("Execute#true");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, Strings{"00 04 00 05 00 0A 80 0C 00"});
    EXPECT_EQ(read("Execute").result, -1);
    EXPECT_EQ(put("DCU Assign#1").result, -2); // no encoder
    sysconf_kit::Walked s = put("S-Bus Remote#Mode2");
    EXPECT_EQ(s.messages, Strings{"00 04 00 05 00 0C 90 04 01"});
}

TEST_F(SysConf, ListsReportEveryRecordAfterKill)
{
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_PUT, "Panel").result, -1);
    sysconf_kit::Walked empty = read("Panel");
    sysconf_kit::Sub none(empty, "P#");
    std::string v;
    EXPECT_EQ(none.decode(&v), -1);

    record(1, 0, {1, 2});
    sys_dec_syscon_tally(2, 1, 2);
    sys_dec_syscon_tally(2, 18, 4);
    sys_dec_syscon_tally(3, 17, 3);
    sys_dec_syscon_tally(4, 1, 1);
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_FIRSTREF, "Panel").result, 0);
    struct Row {
        const char *leaf;
        Strings lines;
    } rows[] = {
        {"Panel", {"L#KILL", "L#PNL1,SWR1,--,--", "L#PNL2,SWR2,--,--", "L#PNL3,--,--,--", "L#PNL4,SWR1,--,--"}},
        {"Switcher", {"L#KILL", "L#SWR1,VQE1,VQE2,--", "L#SWR2,--,VQE4,--", "L#--,--,--,--", "L#SWR1,--,--,--"}},
        {"DCU", {"L#KILL", "L#--,--", "L#--,--", "L#--,--", "L#--,--"}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = read(r.leaf);
        ASSERT_EQ(w.result, 0) << r.leaf;
        sysconf_kit::Sub sub(w, "L#");
        EXPECT_EQ(sub.decode(&v), 1) << r.leaf;
        EXPECT_EQ(sysconf_kit::lines(1), r.lines) << r.leaf;
        // Reported once: nothing more until the next read.
        EXPECT_EQ(sub.decode(&v), 1) << r.leaf;
        EXPECT_TRUE(sysconf_kit::lines(1).empty()) << r.leaf;
    }
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_LASTREF, "Panel").result, 0);
    EXPECT_EQ(walk_in(EngSetupV01H02_tbl, CMDID_REMOVE, "Panel").result, 0);
}

TEST_F(SysConf, SystemConfigMessageByVerb)
{
    Log_SetLevel(0);
    CmdString_t row{};
    row.cmd1 = 8;
    ClientCmdData_t r{};
    r.cmdargp = &row;
    r.aid = 0x0A;
    struct Row {
        int cmdid;
        int result;
        Strings messages;
    } rows[] = {
        {CMDID_GET, 0, {"00 04 00 06 00 0A 00 08 02 11"}},  {CMDID_INITREAD, 0, {"00 04 00 06 00 0A 00 08 02 11"}},
        {CMDID_SET, 0, {"00 04 00 07 00 0A 80 08 02 11 03"}}, {CMDID_ASSIGN, -1, {}},
        {CMDID_FIRSTREF, -1, {}},
    };
    for (const Row &x : rows) {
        r.cmdid = x.cmdid;
        CmdData *list = nullptr;
        EXPECT_EQ(pnl_enc_systemconfig(&r, &list, 2, 17, 3), x.result);
        Strings got;
        for (CmdData *n = list; n != nullptr; n = n->next)
            if (x.result == 0)
                got.push_back(swr_kit::hex(n->data, n->length));
        cmddata_free(&list);
        EXPECT_EQ(got, x.messages) << x.cmdid;
    }
    EXPECT_TRUE(logged("pnl_enc_systemconfig: Illegal cmdid [6]."));
}

} // namespace
