// The plan builder with the real builders of every group: the final send
// mask for a table of edits, groups that produce nothing leaving the burst
// while the rest still goes, the learn and recall-event bits, the reference
// time shift, and the clip-, disk- and non-stop-record variants.
#include "tests/zekmain/support/ax_kit.h"

#include <algorithm>
#include <functional>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/file_utility/file_reg_int.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/frec_console/frec_console.h"

namespace {

using namespace ax_kit;

// The editor enable and the clip record data are process-wide, so the fixture copies both by value
// before a test and writes them back afterwards. The destructor also runs when an ASSERT leaves
// the test body early; without it a test that switched the editor on would change the masks of the
// tests after it.
class AxPlan : public Ax {
protected:
    AxPlan() : editor_enable_(g_zek_ktr_editor_enable), clip_(*fm_clip_get_rec_data()) {}
    ~AxPlan() override
    {
        g_zek_ktr_editor_enable = editor_enable_;
        *fm_clip_get_rec_data() = clip_;
    }

    // FM1 cut to R: R1 on port 0, FM1 in at 01:00:00:00.
    void fm_cut()
    {
        // Only the recorder is given a port here. FM1 gets no more than a ready status and an in
        // point, and that is enough for the edit to pass the check. The duration on R closes the
        // edit after ten seconds.
        device(LOGID_R, 0);
        status(LOGID_FM1, kReady);
        dm_set_fromsrc(dm(), LOGID_FM1);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_FM1, kT0);
    }
    // Check and build: the source record is kept for the test.
    int build(uint8_t kind)
    {
        // The dialog step is global and the check's answer can depend on it, so it is set before
        // the source record is made. A refusal returns 0 before the builder runs and leaves the
        // reason in src_.ax_err.
        keycode_set_dlg_step(0);
        src_ = src(kind);
        reset_plan();
        if (!ax_check_possible(&src_, plan()))
            return 0;
        // The builder starts from the mask that the check left in Ax_Data_Send_F and takes groups
        // out of it, so it has to follow a successful check with the same source record and plan.
        ax_create_data(plan(), &src_);
        return 1;
    }
    // Every switch on that adds groups to the check's mask.
    static void all_groups_on()
    {
        g_zek_ktr_editor_enable = 1;
        // The clear comes first because the next call toggles: with region 0 already active, the
        // toggle alone would switch it off. After both calls region 0 is active whatever the setup
        // held before.
        zek_setup_clear_active_region(setup());
        zek_setup_toggle_active_region(setup(), 0);
        zek_setup_set_ss_transfer(setup(), 1);
        zek_setup_set_auto_effect_data(setup(), 1);
        zek_setup_set_avideo_process_data(setup(), 1);
    }

    AX_SRC_DATA src_{};

private:
    int editor_enable_;
    FM_CLIP_REC_DATA clip_;
};

TEST_F(AxPlan, RecordedFrameMemoryCutKeepsSwitcherDeviceAndFrameMemoryTracks)
{
    fm_cut();
    zek_setup_set_mixer_control(setup(), 1);
    ASSERT_EQ(build(AX_EDIT_REC), 1) << int(src_.ax_err.err_stat);
    EXPECT_EQ(Ax_Data_Send_F, AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM);
    EXPECT_GT(plan()->ax_dev_track_data.len, 0u);
    // One frame-memory command takes 32 bytes and begins with the id of its frame memory, so a
    // length of 32 means a single command. A full track of eight commands is 8 x 32 = 256 bytes.
    EXPECT_EQ(plan()->ax_fm_track_data.len, 32u);
    EXPECT_EQ(plan()->ax_fm_track_data.data[0], LOGID_FM1);
    // The recorder has its device-control record.
    EXPECT_EQ(ax_chk_lgid_bitmap(LOGID_R1) | ax_chk_lgid_bitmap(LOGID_R), 1);
}

// The check's mask and the builder's pruning for a table of edits.
TEST_F(AxPlan, FinalSendMaskOfATableOfEdits)
{
    struct Row {
        const char *what;
        uint8_t kind;
        std::function<void()> setup;
        uint16_t mask;
    };
    const Row rows[] = {
        {"player cut, recorded", AX_EDIT_REC, [this] { cut(); },
         uint16_t(AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV)},
        {"player cut, switcher disabled", AX_EDIT_REC,
         [this] {
             cut();
             zek_setup_set_swer_control(setup(), 1);
         },
         uint16_t(AX_SEND_MIXER | AX_SEND_DEV)},
        {"frame-memory cut, mixer disabled", AX_EDIT_REC,
         [this] {
             fm_cut();
             zek_setup_set_mixer_control(setup(), 1);
         },
         uint16_t(AX_SEND_SWER | AX_SEND_DEV | AX_SEND_FM)},
        {"frame-memory cut, switcher preview: no device rolls", AX_EDIT_SW_PVW, [this] { fm_cut(); },
         uint16_t(AX_SEND_SWER | AX_SEND_FM)},
        {"region cut: a key-frame target", AX_EDIT_REC,
         [this] {
             // The region takes the place of the player as the source. KF stays in the mask
             // because M/E1 is a key-frame target; for the plain player cut the check asks for KF
             // too, but the builder finds no target and drops it.
             cut();
             dm_set_fromsrc(dm(), LOGID_ME1);
             in(LOGID_ME1, kT0);
             status(LOGID_ME1, kReady);
         },
         uint16_t(AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_KF)},
        {"every switch on: only the recorder's video process to send", AX_EDIT_REC,
         [this] {
             cut();
             all_groups_on();
         },
         uint16_t(AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_SWER_VP)},
    };
    for (const Row &r : rows) {
        // Switches set by one row would still be on in the next, so the setup, the editor enable
        // and the edit go back to their defaults first. The row's setup has to follow
        // dm_init_dmdata, which would wipe the cut it makes.
        zek_setup_data_init(setup());
        g_zek_ktr_editor_enable = 0;
        dm_init_dmdata(dm());
        r.setup();
        // The error status is a uint8_t, which a stream would print as a character; the cast to
        // int shows the code as a number.
        ASSERT_EQ(build(r.kind), 1) << r.what << " " << int(src_.ax_err.err_stat);
        EXPECT_EQ(Ax_Data_Send_F, r.mask) << r.what << std::hex << " 0x" << Ax_Data_Send_F;
    }
}

// Every group whose builder produced nothing leaves the mask; the burst
// still carries the others.
TEST_F(AxPlan, GroupsThatProduceNothingAreLeftOutAndTheRestGoes)
{
    cut();
    all_groups_on();
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_REC);
    reset_plan();
    ASSERT_EQ(ax_check_possible(&src_, plan()), 1);
    // A copy is needed because the builder clears bits in the same global.
    const uint16_t asked = Ax_Data_Send_F;
    // The check asked for every group that its switches allow.
    for (uint16_t bit : {AX_SEND_SWER, AX_SEND_SWER_EV, AX_SEND_MIXER, AX_SEND_DEV, AX_SEND_GPI, AX_SEND_KF,
                         AX_SEND_KF_EV, AX_SEND_SWER_SS, AX_SEND_CCR, AX_SEND_KEYEVT, AX_SEND_FM})
        EXPECT_TRUE(asked & bit) << bit;
    ax_create_data(plan(), &src_);
    // No register event, snapshot, corrector, GPI, key frame, key event,
    // effect event or frame memory in the edit: each group is dropped (the
    // recorder's video process stays).
    for (uint16_t bit : {AX_SEND_SWER_EV, AX_SEND_SWER_SS, AX_SEND_CCR, AX_SEND_GPI, AX_SEND_KF, AX_SEND_KF_EV,
                         AX_SEND_KEYEVT, AX_SEND_FM})
        EXPECT_FALSE(Ax_Data_Send_F & bit) << bit;
    ASSERT_EQ(Ax_Data_Send_F, AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_SWER_VP);
    pips();
    ASSERT_EQ(ax_send_data(plan()), 0);
    // The comparison covers order as well as content: 0x8000 opens the burst, 0x8001 closes it,
    // and 0x8703 is the video process that stayed. The codes of dropped groups, such as 0x8501 for
    // GPI and 0x8600 for key frames, must be missing.
    EXPECT_EQ(subs(ax_msgs()),
              (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8703, 0x8300, 0x8301, 0x8401, 0x8001}));
}

// The edit that uses every group: each group is built, and every message
// goes in its place.
TEST_F(AxPlan, EditUsingEveryGroupKeepsEveryGroup)
{
    every_group_edit();
    ASSERT_EQ(build(AX_EDIT_REC), 1) << int(src_.ax_err.err_stat);
    // SWER_EV, SWER_SS and KF_EV are not in this set, as this test does not switch their transfers
    // on. Without the effect-event transfer the recall of M/E1 goes out as a recall event, 0x8602.
    const uint16_t all = AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_SWER_VP |
                         AX_SEND_CCR | AX_SEND_KEYEVT | AX_SEND_FM;
    EXPECT_EQ(Ax_Data_Send_F, all) << std::hex << Ax_Data_Send_F;
    EXPECT_EQ(plan()->ax_evt_bit, AX_EVT_KF_RCL | AX_EVT_DMC | AX_EVT_SWER_LRN | AX_EVT_MIXER_LRN);
    ASSERT_EQ(plan()->ax_kf_event_data.cnt, 1);
    EXPECT_EQ(plan()->ax_kf_event_data.id[0], LOGID_ME1);
    pips();
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    EXPECT_EQ(subs(got), (std::vector<uint16_t>{0x8000, 0x8100, 0x8200, 0x8201, 0x8701, 0x8703, 0x8704, 0x8300,
                                                0x8301, 0x8702, 0x8401, 0x8501, 0x8600, 0x8901, 0x8705, 0x8700,
                                                0x8602, 0x8001}));
    // The size is asserted because the next lines index into the vector: entry 8 is the 0x8301
    // mixer message and entry 16 the 0x8602 recall, just before the closing 0x8001. In the recall
    // the register number takes two bytes, so 5 goes out as 5, 0, and 300 would go out as 44, 1.
    ASSERT_EQ(got.size(), 18u);
    // Register 5 of M/E1, low byte first.
    EXPECT_EQ(got[16], msg(0x8602, {1, LOGID_ME1, 5, 0}));
    // The body is the plan's mixer record taken as raw bytes, 309 of them, so a change to the
    // layout of that record also changes the message.
    EXPECT_EQ(got[8], msg(0x8301, bytes(&plan()->ax_mixer_track_data, 309)));
}

// A group that cannot be built leaves the burst; every other group still
// goes. One row per group, from the edit that uses every group.
TEST_F(AxPlan, AGroupThatProducesNothingIsLeftOutAndTheOthersGo)
{
    // remove takes one input away from the full edit, bit is the group that must then leave the
    // mask, and absent is the message that must then be missing from the burst.
    struct Row {
        const char *what;
        std::function<void()> remove;
        uint16_t bit;
        uint16_t absent;
    };
    // A GPI or key event counts as absent once its reference point is 0. dm_tgl_csrc toggles, so
    // it removes FM1 or ME1 because every_group_edit has put them in as C-roll sources; on an edit
    // without them it would add them instead.
    const Row rows[] = {
        {"no GPI event", [] { dm()->gpidata[0].gpievt[0].refpoint = 0; }, AX_SEND_GPI, 0x8501},
        {"no key event", [] { dm()->keyevt[DM_KEYEVT_RGN_ME1][DM_KEY1].evt[0].refpoint = 0; }, AX_SEND_KEYEVT,
         0x8705},
        {"no frame memory", [] { dm_tgl_csrc(dm(), LOGID_FM1, DM_CSRC); }, AX_SEND_FM, 0x8901},
        {"no key-frame target",
         [] {
             dm_tgl_csrc(dm(), LOGID_ME1, DM_CSRC);
         },
         AX_SEND_KF, 0x8600},
        {"no corrector channel", [] { dm_clr_ccr_valid(dm(), 0); }, AX_SEND_CCR, 0x8704},
        {"video process already sent",
         [] {
             // This row removes no data from the edit. The two sent marks are enough for the
             // builder to drop the group.
             dm_set_swvp_send(dm());
             dm_set_swvp_r_send(dm());
         },
         AX_SEND_SWER_VP, 0x8703},
    };
    for (const Row &r : rows) {
        zek_setup_data_init(setup());
        dm_init_dmdata(dm());
        every_group_edit();
        r.remove();
        ASSERT_EQ(build(AX_EDIT_REC), 1) << r.what;
        const uint16_t all = AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF |
                             AX_SEND_SWER_VP | AX_SEND_CCR | AX_SEND_KEYEVT | AX_SEND_FM;
        EXPECT_EQ(Ax_Data_Send_F, uint16_t(all & ~r.bit)) << r.what;
        pips();
        ASSERT_EQ(ax_send_data(plan()), 0) << r.what;
        const std::vector<uint16_t> got = subs(ax_msgs());
        // The full burst also holds 0x8700 and 0x8602. They are not in this list, so the rows make
        // no statement about them.
        for (uint16_t sub : {0x8000, 0x8100, 0x8200, 0x8201, 0x8701, 0x8703, 0x8704, 0x8300, 0x8301, 0x8702,
                             0x8401, 0x8501, 0x8600, 0x8901, 0x8705, 0x8001}) {
            const bool there = std::find(got.begin(), got.end(), sub) != got.end();
            // One comparison works both ways: the removed group's message must be missing, and
            // each other listed message must be there.
            EXPECT_EQ(there, sub != r.absent) << r.what << std::hex << " 0x" << sub;
        }
    }
}

// The register-transfer groups (IP register, snapshots, effect events)
// asked by the check but without register files: dropped, and no transfer
// follows the burst.
TEST_F(AxPlan, RegisterGroupsWithoutRegisterFilesAreDropped)
{
    every_group_edit();
    zek_setup_set_ss_transfer(setup(), 1);
    zek_setup_set_auto_effect_data(setup(), 1);
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_REC);
    reset_plan();
    ASSERT_EQ(ax_check_possible(&src_, plan()), 1);
    // All three bits have to be asked for first; otherwise finding them clear after the build
    // would not show that the builder dropped them.
    ASSERT_EQ(Ax_Data_Send_F & (AX_SEND_SWER_EV | AX_SEND_SWER_SS | AX_SEND_KF_EV),
              AX_SEND_SWER_EV | AX_SEND_SWER_SS | AX_SEND_KF_EV);
    ax_create_data(plan(), &src_);
    EXPECT_EQ(Ax_Data_Send_F & (AX_SEND_SWER_EV | AX_SEND_SWER_SS | AX_SEND_KF_EV), 0);
    // The recall events are built in place of the effect events.
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 1);
    pips();
    // A transfer still pending from earlier work would look like one started by this burst, so it
    // is aborted and the empty state is asserted before sending.
    file_transfer_reg_abort();
    ASSERT_EQ(reg_xfer_pending(), 0);
    ASSERT_EQ(ax_send_data(plan()), 0);
    EXPECT_EQ(reg_xfer_pending(), 0);
    const std::vector<uint16_t> got = subs(ax_msgs());
    EXPECT_NE(std::find(got.begin(), got.end(), 0x8602), got.end());
}

TEST_F(AxPlan, SwitcherControl1SendsNoSwitcherMessage)
{
    every_group_edit();
    zek_setup_set_swer_control(setup(), 1);
    ASSERT_EQ(build(AX_EDIT_REC), 1);
    EXPECT_FALSE(Ax_Data_Send_F & AX_SEND_SWER);
    pips();
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<uint16_t> got = subs(ax_msgs());
    // The loop below would pass on an empty burst, so a minimum size is asserted first.
    ASSERT_GT(got.size(), 3u);
    for (uint16_t sub : got) {
        // The shift leaves the high byte, so 0x8200 and 0x8201 both give 0x82 and the whole range
        // is covered at once. The 0x87 codes are named one by one because they are not all
        // switcher messages.
        EXPECT_NE(sub >> 8, 0x82) << std::hex << sub;
        EXPECT_NE(sub, 0x8701);
        EXPECT_NE(sub, 0x8703);
        EXPECT_NE(sub, 0x8704);
    }
}

TEST_F(AxPlan, LearnBitsStayOnlyWithLearnData)
{
    cut();
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_REC);
    reset_plan();
    ASSERT_EQ(ax_check_possible(&src_, plan()), 1);
    // The bits are set by hand between the check and the builder, which is why build() cannot be
    // used here. A plain cut has no learn data, so both learn bits must go, while the DMC bit
    // passes through.
    src_.evt_bit |= AX_EVT_SWER_LRN | AX_EVT_MIXER_LRN | AX_EVT_DMC;
    ax_create_data(plan(), &src_);
    EXPECT_EQ(plan()->ax_evt_bit & (AX_EVT_SWER_LRN | AX_EVT_MIXER_LRN), 0u);
    EXPECT_TRUE(plan()->ax_evt_bit & AX_EVT_DMC);
}

// Recall events are built only without the effect-event transfer; entries
// left in the plan by a dropped effect-event group are not sent.
TEST_F(AxPlan, StaleKeyFrameEventsAreNotRecallEvents)
{
    cut();
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_REC);
    reset_plan();
    ASSERT_EQ(ax_check_possible(&src_, plan()), 1);
    ASSERT_TRUE(src_.evt_bit & AX_EVT_KF_RCL);
    // The leftovers are written after reset_plan and the check, so the builder is the one that has
    // to clear them. The cut has the recall bit set but nothing to recall: the count must go from
    // 3 to 0.
    plan()->ax_kf_event_data.cnt = 3;
    plan()->ax_kf_event_data.id[0] = LOGID_ME1;
    ax_create_data(plan(), &src_);
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 0);
    pips();
    ASSERT_EQ(ax_send_data(plan()), 0);
    for (uint16_t s : subs(ax_msgs()))
        EXPECT_NE(s, 0x8602);
}

TEST_F(AxPlan, ReferenceTimesShiftOnlyForANegativeSplitInFromTheInPoint)
{
    auto d = blank_dc();
    AX_SRC_DATA s{};
    s.p_dc = d.get();
    // The result is time - dur when the part is the in point, the split type is 3 or 4 and the
    // duration is negative: 100 - (-40) = 140. The other rows break at least one of these
    // conditions and get their time back unchanged, the negative time too.
    const struct {
        uint8_t part, type;
        int32_t dur;
        int32_t time, want;
    } rows[] = {
        {AX_PART_IN, 3, -40, 100, 140}, {AX_PART_IN, 4, -40, 100, 140}, {AX_PART_IN, 1, -40, 100, 100},
        {AX_PART_IN, 2, -40, 100, 100}, {AX_PART_IN, 3, 40, 100, 100},  {AX_PART_TRANS, 3, -40, 100, 100},
        {AX_PART_OUT, 4, -40, -7, -7},  {AX_PART_IN, 0, 0, 55, 55},
    };
    for (const auto &r : rows) {
        s.part = r.part;
        d->bkg.split.info[0].type = r.type;
        d->bkg.split.info[0].dur = r.dur;
        EXPECT_EQ(ax_offset_ref_time(r.time, &s), r.want) << int(r.part) << " " << int(r.type) << " " << r.dur;
    }
    EXPECT_EQ(ax_offset_ref_time(9, nullptr), 9);
}

TEST_F(AxPlan, ClipRecordNeedsARecordingFrameMemory)
{
    fm_cut();
    // LOGID_PGM_MAX stands for no frame memory. FM1 is a source of this edit, which does not make
    // it the recorder, so the check still passes and it is the builder that refuses.
    fm_clip_get_rec_data()->src = LOGID_PGM_MAX;
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_P_PVW);
    reset_plan();
    ASSERT_EQ(ax_file_rec_check_possible(&src_, plan()), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(ax_clip_rec_create_data(plan(), &src_), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_clip_rec_create_data] no recording frame memory"),
              std::string::npos);
    EXPECT_EQ(src_.ax_err.err_stat, DISP_ERROR_MSG_UNKNOWN);
    EXPECT_EQ(Ax_Data_Send_F, 0);
}

TEST_F(AxPlan, ClipRecordOfAFrameMemoryBuildsFileRecordSystemData)
{
    cut();
    fm_clip_get_rec_data()->src = LOGID_FM1 + 1;
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_P_PVW);
    reset_plan();
    ASSERT_EQ(ax_file_rec_check_possible(&src_, plan()), 1);
    ASSERT_EQ(ax_clip_rec_create_data(plan(), &src_), 0);
    EXPECT_EQ(plan()->ax_sys_data.ax_exec_type, AX_EDIT_FILE_REC);
    // One hour at 60 units a second: 60 x 3600 = 216000.
    EXPECT_EQ(sget32(plan()->ax_sys_data.rec_inpos), 216000);
    // A plain player cut loses its FM group in the builder. Here the group stays, because the
    // recording frame memory takes a command of its own.
    EXPECT_TRUE(Ax_Data_Send_F & AX_SEND_FM);
    EXPECT_EQ(src_.ax_err.err_stat, AX_ERR_OK);
}

// A clip record whose sources take all eight frame-memory commands has no
// room for the recording frame memory: the plan is refused with the clip
// frame memory's id and nothing of it reaches the link.
TEST_F(AxPlan, ClipRecordWithoutRoomForItsRecorderIsRefusedAndNothingIsSent)
{
    auto compose = [this](int c_rolls) {
        // Each call needs a fresh edit: dm_tgl_csrc toggles, so a second pass over the same edit
        // would take the C-rolls out again.
        dm_init_dmdata(dm());
        device(LOGID_R, 0);
        dm_set_fromsrc(dm(), LOGID_FM1);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        // The upper bound is inclusive and FM1 is already the from source. compose(7) therefore
        // gives FM1 and seven C-rolls, which fill all eight commands, and compose(6) gives seven
        // sources.
        for (uint32_t id = LOGID_FM1; id <= LOGID_FM1 + uint32_t(c_rolls); ++id) {
            status(id, kReady);
            in(id, kT0);
            if (id != LOGID_FM1)
                dm_tgl_csrc(dm(), id, DM_CSRC);
        }
        keycode_set_dlg_step(0);
        src_ = src(AX_EDIT_P_PVW);
        reset_plan();
        return ax_file_rec_check_possible(&src_, plan());
    };
    fm_clip_get_rec_data()->src = LOGID_FM1;
    ASSERT_EQ(compose(7), 1);
    testing::internal::CaptureStderr();
    const int built = ax_clip_rec_create_data(plan(), &src_);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(built, -1);
    EXPECT_NE(err.find("[ax_clip_rec_create_data] no room for the recorder entry of FM1"), std::string::npos);
    EXPECT_EQ(src_.ax_err.err_stat, DISP_ERROR_MSG_UNKNOWN);
    EXPECT_EQ(src_.ax_err.err_lgid[0], 0u);
    // The ids form a bitmap of 32-bit words. FM1 lies in word 1, so its bit number is its id less
    // 32.
    EXPECT_EQ(src_.ax_err.err_lgid[1], 1u << (LOGID_FM1 - 32));
    EXPECT_EQ(Ax_Data_Send_F, 0);
    // The console sends a plan only when it was built.
    if (built == 0)
        ax_send_data(plan());
    // The stop is sent on purpose: as the one message found on the link, it shows that messages do
    // arrive there and that the refused plan put none before it.
    ASSERT_EQ(pclPipSendAxStop(0), 0);
    EXPECT_EQ(ax_msgs(), (std::vector<Bytes>{msg(0x8003, {0})}));
    // Seven sources leave the eighth command to the recorder.
    ASSERT_EQ(compose(6), 1);
    ASSERT_EQ(ax_clip_rec_create_data(plan(), &src_), 0);
    EXPECT_EQ(src_.ax_err.err_stat, AX_ERR_OK);
    EXPECT_TRUE(Ax_Data_Send_F & AX_SEND_FM);
    ASSERT_EQ(plan()->ax_fm_track_data.len, 256u);
    // The recorder's command follows those of the seven sources, at byte 7 x 32 = 224. FM1 is a
    // source and the recorder at once here.
    EXPECT_EQ(plan()->ax_fm_track_data.data[7 * 32], LOGID_FM1);
    ASSERT_EQ(ax_send_data(plan()), 0);
    const std::vector<Bytes> got = ax_msgs();
    ASSERT_FALSE(got.empty());
    bool fm = false;
    for (const Bytes &m : got)
        if (subs({m})[0] == 0x8901) {
            fm = true;
            EXPECT_EQ(m, msg(0x8901, bytes(plan()->ax_fm_track_data.data, 256)));
        }
    // Without this flag a burst that lacks the 0x8901 message would pass the loop unnoticed.
    EXPECT_TRUE(fm);
}

TEST_F(AxPlan, DiskRecordBuildsFileRecordSystemDataOfItsRecorder)
{
    cut();
    device(kP5, 5, SERIAL_PORT_VDCP);
    keycode_set_dlg_step(0);
    src_ = src(AX_EDIT_P_PVW);
    reset_plan();
    ASSERT_EQ(ax_file_rec_check_possible(&src_, plan()), 1);
    // The recorder is the id passed in, here a player id on a VDCP port, while the cut itself
    // still records to R.
    ax_ddr_rec_create_data(plan(), &src_, kP5);
    EXPECT_EQ(plan()->ax_sys_data.ax_exec_type, AX_EDIT_FILE_REC);
    EXPECT_EQ(sget32(plan()->ax_sys_data.rec_inpos), kT0);
    EXPECT_EQ(sget32(plan()->ax_sys_data.postroll), 0);
}

TEST_F(AxPlan, NoPlanOrSourceIsRefused)
{
    AX_SRC_DATA s{};
    testing::internal::CaptureStderr();
    ax_create_data(nullptr, &s);
    // The pointer is valid here, but the record has no p_dc, and that is refused as well.
    ax_create_data(plan(), &s);
    ax_ns_rec_create_data(nullptr, plan(), &s);
    EXPECT_EQ(ax_clip_rec_create_data(plan(), nullptr), -1);
    ax_ddr_rec_create_data(plan(), nullptr, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ax_create_data] no plan or source record"), std::string::npos);
    EXPECT_NE(err.find("[ax_clip_rec_create_data]"), std::string::npos);
    const AX_DATA zero{};
    // An all-zero plan shows that no refused call wrote a part of it. This relies on the test
    // putting nothing into the plan beforehand.
    EXPECT_EQ(std::memcmp(plan(), &zero, sizeof(AX_DATA)), 0);
}

} // namespace
