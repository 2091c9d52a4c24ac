// Switcher events of the auto-edit plan: the initial-position register and
// the snapshot registers found in the edit's register directory (real files
// below the test's data directory), the learn data of the switcher events
// and the learn check.
#include <filesystem>
#include <fstream>

#include "tests/zekmain/support/swer_kit.h"

using namespace swer_kit;

namespace {

// Fixture for the switcher event and learn tests. Each test starts from effect 1 with REG_CUR/ as
// the register path, so a test only adds register files, active regions and events. The order
// matters: settings on the DM come first, then source(), whose result the tests read in dc(), then
// the ax_create call, whose result event() shows.
class SwerEvents : public SwerEnv {
protected:
    SwerEvents()
    {
        edit(1);
        dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_CUR/"));
    }
    // An ofstream creates the file but not its directories, and a failed open goes unnoticed here.
    // A test that removes REG_CUR must therefore create it again before calling this.
    void file(const std::string &name)
    {
        std::ofstream(data_path("ZEKWORK/REG_CUR/" + name)) << "reg";
    }
    // Replaces the whole active-region map in the setup, so regions from an earlier call do not
    // stay active.
    static void active(uint32_t map) { setup()->swer_ctrl.active_region = map; }
    // The region is a logical id such as LOGID_ME1, not an active-region bit. The ASSERT leaves
    // only this helper: the test fails, but its remaining lines still run.
    void trans(int32_t time, uint8_t rgn, uint16_t type, int32_t rate)
    {
        SWEVT e{};
        e.time = time;
        e.type = DM_SWEVT_TYP_TRANS;
        e.evt.trans.rgn = rgn;
        e.evt.trans.type = type;
        e.evt.trans.rate = rate;
        uint8_t ss = 0;
        ASSERT_NE(dm_swevt_str(dm(), &e, &ss), 255);
    }
    // Unlike in trans(), the region is a map of active-region bits, so one snapshot event can name
    // several regions at once.
    void snapshot(int32_t time, uint32_t rgn, uint16_t regno)
    {
        SWEVT e{};
        e.time = time;
        e.type = DM_SWEVT_TYP_SS;
        e.evt.ss.rgn = rgn;
        e.evt.ss.regno = regno;
        uint8_t ss = 0;
        ASSERT_NE(dm_swevt_str(dm(), &e, &ss), 255);
    }
    const _AX_SWER_EVENT_DATA &event() { return plan()->ax_swer_event_data; }
};

using SwerEvent = SwerEvents;
using SwerLearn = SwerEvents;

// Active-region bits: 0-2 M/E1-M/E3, 3 P/P, 4-11 User1-User8.
constexpr uint32_t ME1 = 0x1, ME2 = 0x2, PP = 0x8, USR1 = 0x10, USR8 = 0x800;

TEST_F(SwerEvent, InitialPositionRegisterOfAnActiveRegionWithItsFile)
{
    // Only P/P gets a file. One active region with its file is enough, and ip_rgn then takes the
    // whole active map, P/P and M/E1 (0x9), not just the region whose file was found.
    file("PP_099.SSS");
    active(PP | ME1);
    dm_set_evt(dm(), 1);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->event.map & 1, 1u);
    // Preset so that the last check shows the switcher flag being added to the system event, not
    // written over it.
    plan()->ax_sys_data.event = AX_SYS_EVT_REC_OP;
    EXPECT_EQ(ax_create_swer_ev_data(plan(), &src), 1);
    EXPECT_EQ(event().type, 1);
    EXPECT_EQ(event().ip_reg, 99);
    EXPECT_EQ(event().ip_rgn, PP | ME1);
    EXPECT_EQ(plan()->ax_sys_data.event, AX_SYS_EVT_REC_OP | AX_SYS_EVT_SWER);
}

TEST_F(SwerEvent, InitialPositionRegisterWithoutAFileOfAnActiveRegionIsNotSet)
{
    // Each row changes one condition: the region of the file, its extension, or the register bits
    // of the edit. The column valid goes to dm_set_evt, where bit 0 asks for the initial-position
    // register; the value 2 leaves that bit clear.
    struct {
        const char *name;
        uint32_t active;
        const char *file;
        uint32_t valid;
        int result;
    } rows[] = {
        {"file of an inactive region", PP, "ME1_099.SSS", 1, 0},
        {"M/E1 file, M/E1 active", ME1, "ME1_099.SSS", 1, 1},
        {"user region 8", USR8, "USR8_099.SSS", 1, 1},
        {"no input-point register on the edit", PP, "PP_099.SSS", 2, 0},
        {"only a snapshot of register 99", PP, "PP_099.SSN", 1, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Starts each row with an empty directory; a file left by the previous row could otherwise
        // satisfy this one.
        std::filesystem::remove_all(data_path("ZEKWORK/REG_CUR"));
        std::filesystem::create_directories(data_path("ZEKWORK/REG_CUR"));
        file(r.file);
        active(r.active);
        // dm_set_evt is given only the bits of this row, so bits 0 to 2 are cleared first to drop
        // those of the row before.
        dm_clr_evt(dm(), 7);
        dm_set_evt(dm(), r.valid);
        AX_SRC_DATA &src = source(AX_EDIT_REC);
        fresh_plan();
        EXPECT_EQ(ax_create_swer_ev_data(plan(), &src), r.result);
        EXPECT_EQ(event().type, r.result);
        EXPECT_EQ(event().ip_rgn, r.result ? r.active : 0u);
        EXPECT_EQ(plan()->ax_sys_data.event, r.result ? AX_SYS_EVT_SWER : 0);
    }
}

TEST_F(SwerEvent, InitialPositionRegisterWithoutRegisterPathIsLogged)
{
    active(PP);
    dm_set_evt(dm(), 1);
    // Takes back the path set by the constructor. The missing path must end in a log line and a
    // result of 0, with the event type untouched.
    dm_set_reg_path(dm(), nullptr);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_swer_ev_data(plan(), &src), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_swer_ev_data] no register path\n");
    EXPECT_EQ(event().type, 0);
}

TEST_F(SwerEvent, SnapshotsWhoseFilesExistInActiveRegions)
{
    file("PP_007.SSN");
    file("USR1_040.SSN");
    // The two M/E1 files are there to be ignored. ME1_099 belongs to an event whose region is
    // inactive, and ME1_007 matches the register of the first event, which does not name M/E1.
    file("ME1_099.SSN");
    file("ME1_007.SSN");
    active(PP | ME2 | USR1);
    snapshot(10, PP | ME2, 7);      // P/P kept, M/E2 has no file
    trans(20, LOGID_ME1, 2, 30);    // skipped
    snapshot(30, USR1, 40);         // register 40: word 1 bit 7
    snapshot(40, ME1, 99);          // M/E1 is not active
    snapshot(50, ME1 | PP, 100);    // no register 100
    dm_set_evt(dm(), 4);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    ASSERT_EQ(dc()->event.map & 4, 4u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &src), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_swer_ss_data] snapshot 100 out of range\n");
    EXPECT_EQ(event().type, 2);
    EXPECT_EQ(event().ss_rgn, PP | USR1);
    // Indexed by region bit number, then by word. Register n sits in word (n - 1) / 32 at bit (n -
    // 1) % 32, so register 7 of P/P is [3][0] bit 6.
    uint32_t want[12][4] = {};
    want[3][0] = 1u << 6;
    want[4][1] = 1u << 7;
    for (int r = 0; r < 12; ++r)
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(event().ss_reg[r][w], want[r][w]) << r << " " << w;
    EXPECT_EQ(plan()->ax_sys_data.event, AX_SYS_EVT_SWER);

    // On the wire (after the register transfer): type, register, regions,
    // the 48 words region by region, all big-endian: 204 bytes.
    (void)pips();
    // The earlier messages were drained by the call above, so the single entry expected next can
    // only come from this send.
    ASSERT_EQ(pclPipSendAxSwerEvent(&event()), 0);
    const std::vector<auto_ex_kit::Pip> sent = pips();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aid, 0x2006);
    std::string wire = "82 02 | 02 00 | 00000000 |";
    for (int r = 0; r < 12; ++r)
        for (int w = 0; w < 4; ++w)
            wire += r == 3 && w == 0 ? " 00000040" : r == 4 && w == 1 ? " 00000080" : " 00000000";
    // The snapshot regions close the message after the register words: P/P 0x08 and User1 0x10
    // give 0x18.
    wire += " | 00000018";
    EXPECT_EQ(sent[0].data.size(), 204u);
    EXPECT_EQ(show(sent[0].data), show(hex(wire)));
}

TEST_F(SwerEvent, SnapshotRegisterOfEveryKindOfRegion)
{
    // Region index (active-region bit) to the file of its snapshot register.
    struct {
        uint32_t bit;
        uint16_t regno;
        const char *file;
        // The region index is the bit number of the region. The registers sit at word edges: 32 is
        // the last bit of word 0, 33 the first of word 1, 64 the last of word 1, and 99 gives 98 =
        // 3 * 32 + 2, word 3 bit 2.
        int r, word;
        uint32_t mask;
    } rows[] = {
        {PP, 99, "PP_099.SSN", 3, 3, 1u << 2},    {ME1, 7, "ME1_007.SSN", 0, 0, 1u << 6},
        {0x4, 1, "ME3_001.SSN", 2, 0, 1u << 0},   {USR1, 32, "USR1_032.SSN", 4, 0, 1u << 31},
        {USR8, 64, "USR8_064.SSN", 11, 1, 1u << 31}, {ME2, 33, "ME2_033.SSN", 1, 1, 1u << 0},
    };
    // All twelve regions are active, so the result depends only on the event and its file.
    active(0xFFF);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.file);
        std::filesystem::remove_all(data_path("ZEKWORK/REG_CUR"));
        std::filesystem::create_directories(data_path("ZEKWORK/REG_CUR"));
        file(r.file);
        // Without this the snapshots of earlier rows would stay in the event list beside the one
        // under test.
        dm_swevt_all_clr(dm());
        snapshot(10, r.bit, r.regno);
        dm_set_evt(dm(), 4);
        AX_SRC_DATA &src = source(AX_EDIT_REC);
        fresh_plan();
        EXPECT_EQ(ax_create_swer_ss_data(plan(), &src), 1);
        EXPECT_EQ(event().ss_rgn, r.bit);
        EXPECT_EQ(event().ss_reg[r.r][r.word], r.mask);
    }
}

TEST_F(SwerEvent, InitialPositionAndSnapshotsTogether)
{
    file("PP_099.SSS");
    file("PP_010.SSN");
    active(PP);
    snapshot(10, PP, 10);
    dm_set_evt(dm(), 1 | 4);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // Both calls work on the same plan. The first sets type 1 and the second adds 2, giving 3, and
    // neither may disturb the fields of the other.
    EXPECT_EQ(ax_create_swer_ev_data(plan(), &src), 1);
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &src), 1);
    EXPECT_EQ(event().type, 3);
    EXPECT_EQ(event().ip_rgn, PP);
    EXPECT_EQ(event().ss_rgn, PP);
    EXPECT_EQ(event().ss_reg[3][0], 1u << 9);
}

TEST_F(SwerEvent, SnapshotWalkEndsAtTheFirstEventOfAnotherType)
{
    file("ME2_001.SSN");
    file("ME2_002.SSN");
    active(ME2);
    snapshot(10, ME2, 1);
    dm_set_evt(dm(), 4);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // An undefined event after the first ends the walk.
    dc()->sw_event[1].type = DM_SWEVT_TYP_UNDEF;
    // The copy names register 2, which has a file and an active region, so only the end of the
    // walk can keep it out. Had the walk gone on, the word checked below would be 3 instead of 1.
    dc()->sw_event[2] = dc()->sw_event[0];
    dc()->sw_event[2].evt.ss.regno = 2;
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &src), 1);
    EXPECT_EQ(event().ss_reg[1][0], 1u);
}

TEST_F(SwerEvent, NoSnapshotCountedGivesNothing)
{
    active(PP);
    snapshot(10, PP, 5); // no file
    dm_set_evt(dm(), 4);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &src), 0);
    EXPECT_EQ(event().type, 0);
    EXPECT_EQ(plan()->ax_sys_data.event, 0);
    // Without snapshot registers on the edit nothing is looked up.
    file("PP_005.SSN");
    dm_clr_evt(dm(), 4);
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &source(AX_EDIT_REC)), 0);
    dm_set_evt(dm(), 4);
    // The counterpart of the call before: with the bit set again the same file is found, so the 0
    // above came from the cleared bit alone.
    EXPECT_EQ(ax_create_swer_ss_data(plan(), &source(AX_EDIT_REC)), 1);
}

// The learn messages of the switcher events, whole.
TEST_F(SwerLearn, TransitionAndSnapshotEntries)
{
    active(PP | ME1 | USR1 | USR8);
    trans(0x10, LOGID_ME1, 0x0102, 61);        // written, low byte of the type
    trans(0x20, LOGID_ME1 + 1, 2, 30);         // M/E2 not active
    snapshot(0x30, ME1 | ME2 | PP | USR8, 12); // shares M/E1, P/P, User8
    trans(0x40, LOGID_PP, 4, 20000);           // rate out of range -> 0x9999
    snapshot(0x50, ME2, 3);                    // nothing shared
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_create_swer_learn_data(plan(), &src), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_convert_bcd] 10000 out of range\n");
    // A count byte, then nine bytes per entry: kind, time in four bytes, and four bytes that
    // depend on the kind. A transition has region id, type and BCD rate, 61 / 2 = 30 giving 0030.
    // A snapshot has a region map and a binary register, 12 giving 000C. The map has its own bit
    // order: M/E1, P/P and User8 are 0x809 as active regions but 8003 here.
    const Bytes want = hex("03"
                           "01 00000010 2B 02 0030"
                           "02 00000030 80 03 000C"
                           "01 00000040 2A 04 9999");
    EXPECT_EQ(plan()->ax_swer_learn_data.len, want.size());
    // Two bytes more than the message are compared, to show that nothing was written behind the
    // reported length.
    EXPECT_EQ(show(bytes_of(plan()->ax_swer_learn_data.msg, want.size() + 2)), show(want) + " 00 00");
}

TEST_F(SwerLearn, HundredEventsNoneActiveGiveNoLearnData)
{
    active(PP);
    for (int i = 0; i < 100; ++i)
        trans(i * 2, LOGID_ME1 + 1, 2, 30);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // Makes sure the hundredth event reached the DC; otherwise the empty result would say nothing
    // about a full list.
    ASSERT_EQ(dc()->sw_event[99].type, DM_SWEVT_TYP_TRANS);
    EXPECT_EQ(ax_create_swer_learn_data(plan(), &src), 0);
    EXPECT_EQ(plan()->ax_swer_learn_data.len, 0u);
    EXPECT_EQ(plan()->ax_swer_learn_data.msg[0], 0);
    EXPECT_EQ(ax_chk_swr_lrn_exe(&src), 0);
}

TEST_F(SwerLearn, HundredActiveEventsFillTheMessage)
{
    active(ME1);
    for (int i = 0; i < 100; ++i)
        trans(i, LOGID_ME1, 2, 2 * i);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    EXPECT_EQ(ax_create_swer_learn_data(plan(), &src), 1);
    const AX_SWER_LEARN_DATA &ld = plan()->ax_swer_learn_data;
    // One count byte and 100 entries of nine bytes.
    EXPECT_EQ(ld.len, 901u);
    EXPECT_EQ(ld.msg[0], 100);
    // The last entry starts at offset 892. Its time is 99 (0x63) and its rate 198 / 2 = 99 frames,
    // which is 0x99 in BCD.
    EXPECT_EQ(show(bytes_of(ld.msg + 1 + 9 * 99, 9)), "01 00 00 00 63 2B 02 00 99");
}

TEST_F(SwerLearn, LearnCheck)
{
    active(ME1);
    control(0);
    trans(10, LOGID_ME1, 2, 30);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // The first row passes, and the others vary the plan kind, the control, the editor enable or
    // the active regions. Record, preview and switcher preview pass, as do controls 0, 3, 4 and 5.
    struct {
        const char *name;
        uint8_t kind;
        int ctl;
        int enable;
        uint32_t active;
        int want;
    } rows[] = {
        {"record, active region", AX_EDIT_REC, 0, 1, ME1, 1},
        {"preview", AX_EDIT_PVW, 0, 1, ME1, 1},
        {"switcher preview", AX_EDIT_SW_PVW, 0, 1, ME1, 1},
        {"recorder preview", AX_EDIT_R_PVW, 0, 1, ME1, 0},
        {"review", AX_EDIT_RVW, 0, 1, ME1, 0},
        {"sync play", AX_EDIT_SYNC_PLAY, 0, 1, ME1, 0},
        {"control 3 (events only)", AX_EDIT_REC, 3, 1, ME1, 1},
        {"control 4", AX_EDIT_REC, 4, 1, ME1, 1},
        {"control 5", AX_EDIT_REC, 5, 1, ME1, 1},
        {"control 1", AX_EDIT_REC, 1, 1, ME1, 0},
        {"control 2", AX_EDIT_REC, 2, 1, ME1, 0},
        {"editor disabled on the switcher", AX_EDIT_REC, 0, 0, ME1, 0},
        {"event outside the active regions", AX_EDIT_REC, 0, 1, PP, 0},
        {"no active region", AX_EDIT_REC, 0, 1, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        control(r.ctl);
        g_zek_ktr_editor_enable = r.enable;
        active(r.active);
        // The kind is changed in the existing record, so all rows are judged on the same M/E1
        // transition.
        src.edit = r.kind;
        EXPECT_EQ(ax_chk_swr_lrn_exe(&src), r.want);
    }
    // The initial-position register alone asks for the learn data.
    control(0);
    g_zek_ktr_editor_enable = 1;
    // With P/P active the stored M/E1 transition no longer counts, so the next result rests on the
    // register bit.
    active(PP);
    src.edit = AX_EDIT_REC;
    dc()->event.map = 1;
    EXPECT_EQ(ax_chk_swr_lrn_exe(&src), 1);
    dc()->event.map = 0;
    // With the register bit cleared, the first event becomes a snapshot sharing P/P, which must be
    // enough by itself.
    dc()->sw_event[0].type = DM_SWEVT_TYP_SS;
    dc()->sw_event[0].evt.ss.rgn = PP;
    EXPECT_EQ(ax_chk_swr_lrn_exe(&src), 1);
}

TEST_F(SwerEvent, ChecksOfTheSwitcherSetup)
{
    // All three checks need the editor enabled and control 0, 3, 4 or 5. Beyond that, ev needs an
    // active region, vp needs the avp setting, and ccr needs neither, as the last two rows show.
    struct {
        int ctl, enable;
        uint32_t active;
        uint8_t avp;
        int ev, vp, ccr;
    } rows[] = {
        {0, 1, PP, 1, 1, 1, 1}, {3, 1, PP, 1, 1, 1, 1}, {4, 1, PP, 1, 1, 1, 1}, {5, 1, PP, 1, 1, 1, 1},
        {1, 1, PP, 1, 0, 0, 0}, {2, 1, PP, 1, 0, 0, 0}, {0, 0, PP, 1, 0, 0, 0}, {0, 1, 0, 1, 0, 1, 1},
        {0, 1, PP, 0, 1, 0, 1},
    };
    for (const auto &r : rows) {
        // Packs the row into one number for the failure message: control 3, enable 1, P/P (8) and
        // avp 1 read as 3181.
        SCOPED_TRACE(r.ctl * 1000 + r.enable * 100 + int(r.active) * 10 + r.avp);
        control(r.ctl);
        g_zek_ktr_editor_enable = r.enable;
        active(r.active);
        zek_setup_set_avideo_process_data(setup(), r.avp);
        EXPECT_EQ(ax_chk_swer_ev(), r.ev);
        EXPECT_EQ(ax_chk_swer_vp(), r.vp);
        EXPECT_EQ(ax_chk_swer_ccr(), r.ccr);
    }
}

} // namespace

namespace {

TEST_F(SwerEvent, BadInputIsRefusedWithALine)
{
    testing::internal::CaptureStderr();
    ax_create_swer_data(plan(), nullptr);
    // The frame-memory and disk variants report a missing record under the name
    // ax_create_swer_data, hence three equal lines at the start of the expected text.
    ax_create_swer_fm_rec_data(plan(), nullptr);
    ax_create_swer_vdcp_rec_data(plan(), nullptr);
    EXPECT_EQ(ax_create_swer_ev_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_create_swer_ss_data(nullptr, nullptr), 0);
    EXPECT_EQ(ax_create_swer_learn_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_create_swer_vp_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_create_rec_swer_vp_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_create_swer_ccr_data(plan(), nullptr), 0);
    EXPECT_EQ(ax_snd_swer_ns_data(nullptr, nullptr), -1);
    // Refuses without a line of its own, so eleven calls leave ten lines.
    EXPECT_EQ(ax_chk_swr_lrn_exe(nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[ax_create_swer_data] no source record\n"
              "[ax_create_swer_data] no source record\n"
              "[ax_create_swer_data] no source record\n"
              "[ax_create_swer_ev_data] no plan or source record\n"
              "[ax_create_swer_ss_data] no plan or source record\n"
              "[ax_create_swer_learn_data] no plan or source record\n"
              "[ax_create_swer_vp_data] no plan or source record\n"
              "[ax_create_rec_swer_vp_data] no plan or source record\n"
              "[ax_create_swer_ccr_data] no plan or source record\n"
              "[ax_snd_swer_ns_data] no non-stop plan\n");
    // A transition type the table does not hold and a switcher control
    // above 5.
    edit(2);
    AX_SRC_DATA &src = source(AX_EDIT_REC);
    // Set in the DC after source(), so the plan builder itself meets the bad type. It logs the
    // type and leaves the transition not valid.
    dc()->bkg.tran.type = 5;
    testing::internal::CaptureStderr();
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_swer_tran_data] transition type 5 out of range\n");
    EXPECT_EQ(plan()->ax_swer_before_data.tran_valid_f, 0);
    control(6);
    // The previous call may have filled other before data, so a new plan is needed for the
    // all-zero check. The bad transition type is still set, yet only the control is logged: the
    // control is checked before the transition is built.
    fresh_plan();
    testing::internal::CaptureStderr();
    ax_create_swer_data(plan(), &src);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ax_create_swer_data] control 6 out of range\n");
    EXPECT_EQ(bytes_of(plan()->ax_swer_before_data), Bytes(57, 0));
}

} // namespace
