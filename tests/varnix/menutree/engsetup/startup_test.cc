// Start Up and Initialize: the per-unit leaves of every kind, the list
// with its lines per arriving item, Setup Define, Initial Status Define,
// Initialize, the "Setup@System@Start Up" leaves, and the bad values they
// refuse.
#include "tests/varnix/support/sysconf_kit.h"

namespace {

using sysconf_kit::Bytes;
using sysconf_kit::walk_in;
using Strings = std::vector<std::string>;

// Walks menu paths through the Start Up, Initialize and Setup tables and compares the messages the
// encoders build, as hex text, and the result they return. Apart from the missing-record case, a
// test first calls record() to say which units are connected, because the encoders look the unit
// up there. Start-up mode, setup and initial status travel as items 1, 2 and 3, or as 82, 83 and
// 84 to a VQE. Decoder tests run the other way: values are reported first, then stored queries are
// decoded and the resulting value or the lines of client slot 1 are compared.
class StartUp : public sysconf_kit::Fixture {
protected:
    // hostinfo carries a target as a bit mask beside the path; left at 0, the path or the setup
    // target decides where the message goes.
    sysconf_kit::Walked su(int cmdid, const std::string &p, uint16_t hostinfo = 0)
    {
        return walk_in(EngSetupV01H04_tbl, cmdid, p, hostinfo);
    }
    sysconf_kit::Walked init(int cmdid, const std::string &p) { return walk_in(EngSetupV01H05_tbl, cmdid, p); }
};

// A block of stored messages, each framed by its 16-bit length.
void fill_block(swr_kit::Subscription &s, const std::vector<Bytes> &msgs, const char *path)
{
    ClientCmdData_t r{};
    swr_kit::subscribe_all(s, msgs, r, -1);
    // The path is the prefix of every line the list decoder writes, so the expected lines begin
    // with exactly this text.
    snprintf(s.path, sizeof s.path, "%s", path);
    // Bit 1 of the client mask names client slot 1, the slot that lines(1) reads back; with
    // another bit the list tests would find no lines.
    s.entry.cid = 1u << 1;
}

TEST_F(StartUp, PerUnitLeavesOfAllKinds)
{
    // Switchers 1 and 2 and VQE1 and VQE2 are connected. VQE3 is left out on purpose, so that its
    // rows below are refused.
    record(1, 2, {1, 2});
    // In a put to VQE2, "04 08 05 01 80 00 82 01", 04 is the host (unit number plus 2), 08 the
    // class, 05 the count of bytes that follow, 82 the start-up mode and 01 Resume. Panel messages
    // have a 16-bit length instead: in "00 04 00 05 00 0A 80 02 01" the 00 05 covers the five
    // bytes after it. User and Resume are sent as 01, Factory and Custom as 00.
    struct Row {
        int cmdid;
        const char *path;
        int result;
        Strings messages;
    } rows[] = {
        {CMDID_READ, "Resume@PNL1", 0, {"00 04 00 04 00 0A 00 01"}},
        {CMDID_PUT, "Setup@PNL1#User", 0, {"00 04 00 05 00 0A 80 02 01"}},
        {CMDID_SET, "Init Status@PNL1#Factory", 0, {"00 04 00 05 00 0A 80 03 00"}},
        {CMDID_READ, "Resume@PNL2", -1, {}},
        {CMDID_GET, "Resume@PNL1", -1, {}},
        {CMDID_READ, "Resume@SWR1", 0, {"01 03 03 20 10 01"}},
        {CMDID_PUT, "Setup@SWR1#User", 0, {"01 03 04 20 90 02 01"}},
        {CMDID_PUT, "Resume@SWR1#Custom", 0, {"01 03 04 20 90 01 00"}},
        {CMDID_READ, "Init Status@VQE1", 0, {"03 08 04 01 00 00 84"}},
        {CMDID_PUT, "Resume@VQE2#Resume", 0, {"04 08 05 01 80 00 82 01"}},
        {CMDID_PUT, "Setup@VQE3#User", -1, {}},
        {CMDID_READ, "Setup@VQE3", -1, {}},
        {CMDID_INITREAD, "Init Status@SWR1", 0, {"01 03 03 20 10 03"}},
    };
    for (const Row &r : rows) {
        // An initial read gets its target in hostinfo: 16 goes with switcher 1, as 32 does with
        // switcher 2 and 4 with VQE3 in later tests.
        sysconf_kit::Walked w = su(r.cmdid, r.path, r.cmdid == CMDID_INITREAD ? 16 : 0);
        EXPECT_EQ(w.result, r.result) << r.path;
        EXPECT_EQ(w.messages, r.messages) << r.path;
    }
    EXPECT_TRUE(logged("sys_enc_startup_setup_vqe: hostname_str == [VQE3] does not much.."));
}

TEST_F(StartUp, SecondSwitcherOutsideTheDualModesSendsNothing)
{
    record(1, 2, {}, 0);
    sysconf_kit::Walked w = su(CMDID_PUT, "Resume@SWR2#Custom");
    // Leaving out the message is not a refusal: the put succeeds with nothing to send.
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(w.messages.empty());
    // In dual simultaneous operation the same put reaches switcher 2.
    swr_kit::set_panel_mode(2);
    // The record is not rebuilt after the mode change, so the encoder must look at the panel mode
    // on each walk and not only when the units are recorded.
    sysconf_kit::Walked d = su(CMDID_PUT, "Resume@SWR2#Custom");
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.messages, Strings{"02 03 04 20 90 01 00"});
    sysconf_kit::Walked rd = su(CMDID_READ, "Resume@SWR2");
    EXPECT_EQ(rd.messages, Strings{"02 03 03 20 10 01"});
}

TEST_F(StartUp, InitialReadOfThirdProcessorOutsideDualSendsNothing)
{
    // All four VQEs are recorded here, so it is the mode 0 in the last argument, not a missing
    // unit, that holds back the read of VQE3.
    record(1, 2, {1, 2, 3, 4}, 0);
    sysconf_kit::Walked w = su(CMDID_INITREAD, "Setup@VQE3", 4);
    EXPECT_TRUE(w.messages.empty());
    // Here the missing message does come with a failure, unlike the put to switcher 2 outside the
    // dual modes, which returns 0.
    EXPECT_EQ(w.result, -1);
    swr_kit::set_panel_mode(2);
    sysconf_kit::Walked d = su(CMDID_INITREAD, "Setup@VQE3", 4);
    EXPECT_EQ(d.result, 0);
    EXPECT_EQ(d.messages, Strings{"05 08 04 01 00 00 83"});
}

TEST_F(StartUp, UnknownWordsAreRefusedAndNothingIsBuilt)
{
    record(1, 2, {1});
    // The words differ from valid ones in four ways: a longer word that starts like a valid one, a
    // different letter case, an empty value, and a word that belongs to another item (Factory is
    // valid for Init Status but not for Resume).
    for (const char *p : {"Resume@PNL1#Resumed", "Setup@SWR1#user", "Init Status@VQE1#", "Resume@SWR1#Factory"}) {
        // Starts each path afresh, so that last() shows the refusal of this path and not that of
        // the one before.
        clear();
        sysconf_kit::Walked w = su(CMDID_PUT, p);
        EXPECT_EQ(w.result, -1) << p;
        EXPECT_TRUE(w.messages.empty()) << p;
        EXPECT_NE(last().find(": illegal value ["), std::string::npos) << p;
    }
}

// record() is not called, so the search for the connected units fails before a host name can be
// matched. PNL1 is accepted by these leaves in the other tests, which rules out the name as the
// cause.
TEST_F(StartUp, NoRecordFailsEveryEncoder)
{
    PnlBuf[790199 + 3 + 3] = 1;
    EXPECT_EQ(su(CMDID_READ, "Resume@PNL1").result, -1);
    EXPECT_TRUE(logged("sys_enc_startup_resume_panel: sys_search_my_connection error."));
    EXPECT_EQ(su(CMDID_PUT, "Setup Define#PNL1").result, -1);
    EXPECT_EQ(init(CMDID_PUT, "Initialize#Reset,PNL1").result, -1);
    EXPECT_EQ(last(), "sys_enc_startup_list: sys_search_my_connection error.");
}

TEST_F(StartUp, ListReadAsksEveryConnectedUnit)
{
    record(1, 0, {1});
    sysconf_kit::Walked w = su(CMDID_READ, "List");
    ASSERT_EQ(w.result, 0);
    // Three units times three items make nine queries, in the order switcher, VQE, panel. The 0
    // given for switcher 2 in record() means not connected, so no query has host 02.
    EXPECT_EQ(w.messages, (Strings{"01 03 03 20 10 01", "01 03 03 20 10 02", "01 03 03 20 10 03",
                                   "03 08 04 01 00 00 82", "03 08 04 01 00 00 83", "03 08 04 01 00 00 84",
                                   "00 04 00 04 00 0A 00 01", "00 04 00 04 00 0A 00 02", "00 04 00 04 00 0A 00 03"}));
    // The Initialize menu has a List leaf of its own, which must ask for the same things in the
    // same order.
    sysconf_kit::Walked i = init(CMDID_READ, "List");
    EXPECT_EQ(i.messages, w.messages);
}

TEST_F(StartUp, ListPutTakesSetupBeforeStartUpMode)
{
    record(1, 2, {1, 2});
    // The value is unit, setup, start-up mode, initial status, but the messages go out in item
    // order. "SWR1, User, Resume, Factory" gives item 1 = 01 (Resume), item 2 = 01 (User) and item
    // 3 = 00 (Factory), and blanks after the commas are accepted. The last row has the right
    // number of fields, yet Factory is no start-up mode. A refused row must send nothing at all,
    // not even the items that were valid.
    struct Row {
        const char *value;
        int result;
        Strings messages;
    } rows[] = {
        {"SWR1, User, Resume, Factory", 0, {"01 03 04 20 90 01 01", "01 03 04 20 90 02 01", "01 03 04 20 90 03 00"}},
        {"SWR2,Factory,Custom,User", 0, {"02 03 04 20 90 01 00", "02 03 04 20 90 02 00", "02 03 04 20 90 03 01"}},
        {"VQE2,User,Resume,User",
         0,
         {"04 08 05 01 80 00 82 01", "04 08 05 01 80 00 83 01", "04 08 05 01 80 00 84 01"}},
        {"PNL1,User,Custom,Factory",
         0,
         {"00 04 00 05 00 0A 80 01 00", "00 04 00 05 00 0A 80 02 01", "00 04 00 05 00 0A 80 03 00"}},
        {"VQE4,User,Resume,User", -1, {}},
        {"SWR1,User,Resume", -1, {}},
        {"SWR1,User,Resume,Factory,User", -1, {}},
        {"SWR1,Users,Resume,Factory", -1, {}},
        {"SWR1,User,Factory,Factory", -1, {}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = su(CMDID_PUT, std::string("List#") + r.value);
        EXPECT_EQ(w.result, r.result) << r.value;
        EXPECT_EQ(w.messages, r.messages) << r.value;
    }
    EXPECT_TRUE(logged("sys_enc_startup_list: hostname_str == [VQE4] does not much.."));
    EXPECT_EQ(su(CMDID_ASSIGN, "List").result, -1);
}

TEST_F(StartUp, PanelRepliesInOneBlockGiveALinePerItem)
{
    record(0, 0);
    // The stored queries carry no values, so the reports have to be in place before the decoder
    // runs: item 1 is 1 (Resume) and item 2 is 0 (Factory).
    sysconf_kit::panel_report(0x0A, 1, {1});
    sysconf_kit::panel_report(0x0A, 2, {0});
    swr_kit::Subscription s;
    fill_block(s, {{0x00, 0x04, 0x00, 0x04, 0x00, 0x0A, 0x00, 0x01}, {0x00, 0x04, 0x00, 0x04, 0x00, 0x0A, 0x00, 0x02}},
               "Engineering Setup@System@Start Up@List#");
    int r = 0;
    swr_kit::decode_with(sys_dec_startup_list, s, &r);
    // The list decoder returns 1 in these tests, also when it refuses every message; the leaf
    // decoders return 0 on success.
    EXPECT_EQ(r, 1);
    // Lines give start-up mode before setup, the reverse of the order a put takes. The second line
    // repeats Resume because texts add up within one block, and "--" stands for an item not yet
    // seen in it.
    EXPECT_EQ(sysconf_kit::lines(1), (Strings{"Engineering Setup@System@Start Up@List#PNL1,Resume,--,--",
                                       "Engineering Setup@System@Start Up@List#PNL1,Resume,Factory,--"}));
}

TEST_F(StartUp, ListForgetsTextsOfEarlierBlocks)
{
    record(1, 2, {1, 2, 3, 4}, 2);
    // VQE3's start-up mode and setup arrive in one block ...
    swr_kit::Subscription s1, s2;
    codec_kit::Bytes mode = codec_kit::vqe(5, 0x01, {0x00, 0x00, 0x82, 0x01});
    codec_kit::Bytes setup = codec_kit::vqe(5, 0x01, {0x00, 0x00, 0x83, 0x01});
    codec_kit::Bytes init = codec_kit::vqe(5, 0x01, {0x00, 0x00, 0x84, 0x00});
    // All three values are in the mirror before the first decode. The "--" for initial status in
    // the first block therefore shows that a column is filled by the query being decoded, not by
    // what the mirror happens to hold.
    for (codec_kit::Bytes *m : {&mode, &setup, &init})
        vqe_bridgefunc_bufaccess(WR_DATA, m->data());
    // Builds the read of one VQE3 item: host 5 is unit 3 plus 2, and c2 selects the item.
    auto query = [](uint8_t c2) { return Bytes{5, 8, 4, 1, 0, 0, c2}; };
    fill_block(s1, {query(0x82), query(0x83)}, "L#");
    int r = 0;
    swr_kit::decode_with(sys_dec_startup_list, s1, &r);
    EXPECT_EQ(sysconf_kit::lines(1), (Strings{"L#VQE3,Resume,--,--", "L#VQE3,Resume,User,--"}));
    // ... its initial status in a later one: the earlier texts are not shown again as new.
    fill_block(s2, {query(0x84)}, "L#");
    swr_kit::decode_with(sys_dec_startup_list, s2, &r);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(sysconf_kit::lines(1), Strings{"L#VQE3,--,--,Factory"});
}

TEST_F(StartUp, ListDecoderRefusesForeignHosts)
{
    record(1, 0);
    swr_kit::Subscription s;
    // The classes and items are valid and only the hosts are not: the panel is 0, the switchers
    // are 1 and 2, and the VQEs are 3 to 6. Both texts must be logged, so the first bad host may
    // not end the block.
    fill_block(s, {{7, 3, 3, 0x20, 0x10, 0x01}, {9, 8, 4, 1, 0, 0, 0x82}}, "L#");
    int r = 0;
    swr_kit::decode_with(sys_dec_startup_list, s, &r);
    EXPECT_EQ(r, 1);
    EXPECT_TRUE(sysconf_kit::lines(1).empty());
    EXPECT_TRUE(logged("sys_dec_startup_list: Illegal Host ID == 07."));
    EXPECT_TRUE(logged("sys_dec_startup_list: Illegal Host ID == 09."));
}

TEST_F(StartUp, PanelLeafDecoder)
{
    record(0, 0);
    sysconf_kit::Walked w = su(CMDID_READ, "Setup@PNL1");
    sysconf_kit::Sub sub(w, "S#");
    std::string v;
    // Reported after the subscription was made: the value is looked up when decode runs, not when
    // the leaf is read.
    sysconf_kit::panel_report(0x0A, 2, {1});
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "User");
    // The one stored message has already been decoded. Decoding again still succeeds but gives an
    // empty text instead of repeating User.
    EXPECT_EQ(sub.decode(&v), 0);
    EXPECT_EQ(v, "");
    // A stored message of another item.
    sysconf_kit::Walked other = su(CMDID_READ, "Resume@PNL1");
    sysconf_kit::Sub wrong(other, "S#");
    // Puts the setup decoder on a subscription whose stored message asks for item 1, so that its
    // own check of the item has to refuse it.
    wrong.s.entry.decfunc = sys_dec_startup_setup_panel;
    EXPECT_EQ(wrong.decode(&v), -1);
    EXPECT_TRUE(logged("sys_dec_startup_setup_panel: not with PNL_StartupSetup."));
}

TEST_F(StartUp, SwitcherAndVqeLeafDecodersCheckClassHostAndItem)
{
    record(1, 0, {1});
    std::string v;
    swr_kit::Subscription s;
    // Host 1 is a switcher, but class 4 is the one panel messages carry, so the class check fails
    // before the item matters.
    fill_block(s, {{1, 4, 0, 4, 0, 0x0A, 0, 1}}, "S#");
    s.entry.num_arg2 = 1;
    EXPECT_EQ(swr_kit::decode_with(sys_dec_startup_resume_switcher, s), "");
    EXPECT_TRUE(logged("sys_dec_startup_resume_switcher: not with PID_KTR."));
    fill_block(s, {{1, 3, 3, 0x20, 0x10, 0x02}}, "S#");
    // Set again after each fill_block, which subscribes from a zeroed record.
    s.entry.num_arg2 = 1;
    int r = 0;
    swr_kit::decode_with(sys_dec_startup_resume_switcher, s, &r);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(logged("sys_dec_startup_resume_switcher: not with CMD2_Resume."));
    fill_block(s, {{3, 8, 4, 1, 0, 0, 0x83}}, "S#");
    s.entry.num_arg2 = 1;
    swr_kit::decode_with(sys_dec_startup_resume_vqe, s, &r);
    EXPECT_EQ(r, -1);
    EXPECT_TRUE(logged("sys_dec_startup_resume_vqe: not with ENC_SC_ResumeMode."));
    // The VQE item itself.
    codec_kit::Bytes setup = codec_kit::vqe(3, 0x01, {0x00, 0x00, 0x83, 0x01});
    vqe_bridgefunc_bufaccess(WR_DATA, setup.data());
    fill_block(s, {{3, 8, 4, 1, 0, 0, 0x83}}, "S#");
    s.entry.num_arg2 = 1;
    EXPECT_EQ(swr_kit::decode_with(sys_dec_startup_setup_vqe, s, &r), "User");
    EXPECT_EQ(r, 0);
}

TEST_F(StartUp, DefinesNameAUnit)
{
    record(1, 2, {1, 2});
    // The unit is the value here, not part of the path, and it only chooses the host: the last
    // byte is 00 in every message.
    struct Row {
        const char *path;
        Strings messages;
    } rows[] = {
        {"Setup Define#PNL1", {"00 04 00 05 00 0A 80 04 00"}},
        {"Initial Status Define#SWR2", {"02 03 04 20 90 05 00"}},
        {"Setup Define#VQE2", {"04 08 05 01 80 00 01 00"}},
        {"Initial Status Define#SWR1", {"01 03 04 20 90 05 00"}},
        {"Setup Define#VQE4", {}},
        {"Setup Define#", {}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = su(CMDID_PUT, r.path);
        // An unknown or empty unit still returns 0 and shows only in the missing message, whereas
        // a List put with an unknown unit returns -1.
        EXPECT_EQ(w.result, 0) << r.path;
        EXPECT_EQ(w.messages, r.messages) << r.path;
    }
    EXPECT_EQ(su(CMDID_GET, "Setup Define").result, -1);
}

TEST_F(StartUp, InitializeGoesToThePanelWithTheUnitBit)
{
    record(1, 2, {1, 2, 3, 4});
    // Host 00 receives every message and the unit becomes a bit: SWR2 is 02, VQE2 08, VQE4 20 and
    // PNL1 40. These are not the hostinfo bits, where SWR2 is 32. The last byte is 01 for All
    // Clear and 00 for Reset. The overlong name starts with a valid unit and must be refused, not
    // cut down to SWR1.
    struct Row {
        const char *value;
        int result;
        Strings messages;
    } rows[] = {
        {"All Clear,VQE2", 0, {"00 04 00 06 00 0A 80 0E 08 01"}},
        {"Reset,PNL1", 0, {"00 04 00 06 00 0A 80 0E 40 00"}},
        {"Reset,SWR2", 0, {"00 04 00 06 00 0A 80 0E 02 00"}},
        {"Reset,VQE4", 0, {"00 04 00 06 00 0A 80 0E 20 00"}},
        {"Reset,VQE5", -1, {}},
        {"Reset", -1, {}},
        {"Reset,", -1, {}},
        {"Clear,SWR1", -1, {}},
        {"Reset,SWR1_and_more_than_fifteen", -1, {}},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = init(CMDID_PUT, std::string("Initialize#") + r.value);
        EXPECT_EQ(w.result, r.result) << r.value;
        EXPECT_EQ(w.messages, r.messages) << r.value;
    }
    EXPECT_TRUE(logged("sys_enc_initialize_exec: hostname_str == [VQE5] does not much.."));
    EXPECT_EQ(init(CMDID_READ, "Initialize").result, -1);
}

TEST_F(StartUp, SetupBranchLeavesUseTheSetupRegion)
{
    record(1, 0);
    // No unit appears in these paths; with only switcher 1 connected, all five go to host 01.
    struct Row {
        const char *path;
        const char *message;
    } rows[] = {
        {"Start Up@Start Up Mode#Resume", "01 03 04 20 90 01 01"},
        {"Start Up@Setup#User", "01 03 04 20 90 02 01"},
        {"Start Up@Setup Define#true", "01 03 04 20 90 04 00"},
        {"Start Up@Initial Status#Factory", "01 03 04 20 90 03 00"},
        {"Start Up@Initial Status Define#false", "01 03 04 20 90 05 02"},
    };
    for (const Row &r : rows) {
        sysconf_kit::Walked w = walk_in(SetupV01_tbl, CMDID_PUT, r.path);
        EXPECT_EQ(w.result, 0) << r.path;
        EXPECT_EQ(w.messages, Strings{r.message}) << r.path;
    }
}

TEST_F(StartUp, SetupBranchLeavesNeverGoToThePanelInDualOperation)
{
    // In dual simultaneous operation the setup region leaves the host to
    // the encoder: the unit prefix, the initial read's target or the setup
    // target names the switcher.
    record(1, 2, {}, 2);
    // A hostinfo bit outranks the setup target: with target 3 a put goes to host 80, but with
    // hostinfo 16 the same put goes to switcher 1.
    struct Row {
        int cmdid;
        uint16_t hostinfo;
        int target;
        const char *message;
    } rows[] = {
        {CMDID_PUT, 0, 3, "80 03 04 20 90 02 01"},
        {CMDID_PUT, 0, 2, "02 03 04 20 90 02 01"},
        {CMDID_PUT, 16, 3, "01 03 04 20 90 02 01"},
        {CMDID_INITREAD, 32, 3, "02 03 03 20 10 02"},
        {CMDID_INITREAD, 16, 1, "01 03 03 20 10 02"},
    };
    for (const Row &r : rows) {
        // The target is global and outlives a walk, so it is set for each row, even where hostinfo
        // decides.
        sys_set_setuptarget(r.target);
        sysconf_kit::Walked w = walk_in(SetupV01_tbl, r.cmdid, "Start Up@Setup#User", r.hostinfo);
        EXPECT_EQ(w.result, 0) << r.message;
        EXPECT_EQ(w.messages, Strings{r.message});
    }
}

} // namespace
