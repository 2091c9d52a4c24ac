// Key-frame events of the auto-edit plan: the setup tests of the effect
// events, the effect register events (register 99) and the register recall
// events, stored so that the 0x8602 sender puts each number out low byte
// first.
#include "tests/zekmain/support/track_kit.h"

#include <fstream>

#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_send.h"

namespace {

using track_kit::Bytes;

class KfEvents : public track_kit::Track {
protected:
    static constexpr uint32_t PP = LOGID_PP, ME1 = LOGID_ME1, ME2 = LOGID_ME1 + 1, ME3 = LOGID_ME3;
    static constexpr uint32_t VQE1 = LOGID_VQE1;

    KfEvents() : editor_enable_(g_zek_ktr_editor_enable) { g_zek_ktr_editor_enable = 1; }
    ~KfEvents() override { g_zek_ktr_editor_enable = editor_enable_; }

    void cut_with_targets()
    {
        use(LOGID_R, 0);
        in(LOGID_R, kT0);
        out(LOGID_R, kT0 + 10 * kSec);
        for (uint32_t id : {PP, ME1, ME2, ME3, VQE1}) {
            in(id, kT0 + int32_t(id) * kSec);
            if (id != PP && id != ME1)
                dm_tgl_csrc(dm(), id, 1);
        }
        dm_set_fromsrc(dm(), PP);
        dm_set_audiosrc(dm(), ME1);
    }
    // The events as the 0x8602 message carries them.
    Bytes wire()
    {
        const ZEK_AX_KF_EVNT &e = plan()->ax_kf_event_data;
        pips();
        EXPECT_EQ(pclPipSendAxKFEvent(e.cnt, e.id, e.num), 0);
        const auto p = pips();
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? Bytes{} : p[0].data;
    }
    void reg_file(const std::string &name)
    {
        std::ofstream(data_path("ZEKWORK/REG_NEW/" + name)) << "reg";
    }

private:
    int editor_enable_;
};

TEST_F(KfEvents, SetupTestsOfTheEffectEvents)
{
    struct Row {
        uint8_t control;
        int editor;
        uint8_t vqe;
        int swer_ev, vqe_ev, both;
        uint32_t first, last;
    };
    const Row rows[] = {
        {0, 1, 0, 1, 1, 3, 42, 61}, {3, 1, 0, 1, 1, 3, 42, 61}, {4, 1, 1, 1, 0, 1, 42, 53},
        {5, 1, 1, 1, 0, 1, 42, 53}, {1, 1, 0, 0, 1, 2, 54, 61}, {2, 1, 0, 0, 1, 2, 54, 61},
        {0, 0, 0, 0, 1, 2, 54, 61}, {1, 1, 1, 0, 0, 0, 78, 78},
    };
    for (const Row &r : rows) {
        zek_setup_set_swer_control(setup(), r.control);
        g_zek_ktr_editor_enable = r.editor;
        zek_setup_set_vqe_control(setup(), r.vqe);
        EXPECT_EQ(ax_chk_swer_eff_ev(), r.swer_ev) << int(r.control) << " " << r.editor;
        EXPECT_EQ(ax_chk_vqe_eff_ev(), r.vqe_ev);
        EXPECT_EQ(ax_chk_swer_vqe_eff_ev(), r.both);
        uint32_t first = 0, last = 0;
        EXPECT_EQ(ax_get_swer_vqe_eff_lgid(&first, &last), r.both);
        EXPECT_EQ(first, r.first);
        EXPECT_EQ(last, r.last);
    }
    zek_setup_set_auto_effect_data(setup(), 0);
    EXPECT_EQ(ax_chk_eff_ev(), 0);
    zek_setup_set_auto_effect_data(setup(), 1);
    EXPECT_EQ(ax_chk_eff_ev(), 1);
}

TEST_F(KfEvents, KeyFrameTargetsAndTheDoneMap)
{
    uint32_t done[3] = {};
    dm_idset_on(done, ME1);
    struct Row {
        uint32_t id;
        uint8_t vqe;
        int answer;
    };
    const Row rows[] = {{41, 0, 0}, {PP, 0, 1}, {ME1, 0, 0}, {LOGID_USR8, 0, 1}, {VQE1, 0, 1},
                        {VQE1, 1, 0},  {LOGID_VQE8, 0, 1}, {LOGID_FM1, 0, 0}, {LOGID_R1, 0, 0}};
    for (const Row &r : rows) {
        zek_setup_set_vqe_control(setup(), r.vqe);
        EXPECT_EQ(ax_chk_kf_ctrl_id(r.id, done), r.answer) << r.id;
    }
}

TEST_F(KfEvents, RecallEventsNeedARegisterFrom1To99)
{
    cut_with_targets();
    dm()->dmcevt[PP].regno = 37;
    dm()->dmcevt[ME1].regno = 0;
    dm()->dmcevt[ME2].regno = 100;
    dm()->dmcevt[ME3].regno = 99;
    dm()->dmcevt[VQE1].regno = 5;
    check();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_kf_rcl_ev_data(plan(), &s), 1);
    EXPECT_EQ(plan()->ax_sys_data.event, AX_SYS_EVT_KF);
    // Ids then register numbers low byte first.
    EXPECT_EQ(wire(), (Bytes{0x86, 0x02, 3, uint8_t(PP), 37, 0, uint8_t(ME3), 99, 0, uint8_t(VQE1), 5, 0}));
}

TEST_F(KfEvents, RecallEventsNameEachTargetOnce)
{
    // Every target is a C roll, and the A roll and the audio source are
    // targets too: the twenty entries hold each target once, so the last C
    // rolls are not crowded out by a second entry of the A roll or audio.
    use(LOGID_R, 0);
    in(LOGID_R, kT0);
    out(LOGID_R, kT0 + 10 * kSec);
    for (uint32_t id = LOGID_PP; id <= LOGID_VQE8; ++id) {
        in(id, kT0 + int32_t(id) * kSec);
        dm_tgl_csrc(dm(), id, 1);
        dm()->dmcevt[id].regno = uint16_t(id - LOGID_PP + 1);
    }
    dm_set_fromsrc(dm(), PP);
    dm_set_audiosrc(dm(), ME1);
    check();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_kf_rcl_ev_data(plan(), &s), 1);
    const ZEK_AX_KF_EVNT &e = plan()->ax_kf_event_data;
    ASSERT_EQ(e.cnt, 20);
    for (uint32_t id = LOGID_PP; id <= LOGID_VQE8; ++id) {
        int entries = 0;
        for (int i = 0; i < e.cnt; ++i)
            if (e.id[i] == id) {
                ++entries;
                // Stored low byte first for the sender.
                EXPECT_EQ(e.num[i] >> 8, int(id - LOGID_PP + 1)) << id;
            }
        EXPECT_EQ(entries, 1) << id;
    }
}

TEST_F(KfEvents, RecallEventsFollowTheEffectEventSetup)
{
    cut_with_targets();
    dm()->dmcevt[PP].regno = 21;
    dm()->dmcevt[VQE1].regno = 5;
    check();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    // The switcher editor disabled: only the effects processor.
    g_zek_ktr_editor_enable = 0;
    ASSERT_EQ(ax_create_kf_rcl_ev_data(plan(), &s), 1);
    EXPECT_EQ(wire(), (Bytes{0x86, 0x02, 1, uint8_t(VQE1), 5, 0}));
    // Neither allowed: no events, no event bit.
    zek_setup_set_vqe_control(setup(), 1);
    new_plan();
    EXPECT_EQ(ax_create_kf_rcl_ev_data(plan(), &s), 0);
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 0);
    EXPECT_EQ(plan()->ax_sys_data.event, 0);
}

TEST_F(KfEvents, RecallMarksTheSourceRecordExceptForRecorderPreviewReviewAndSyncPlay)
{
    for (uint8_t kind = AX_EDIT_REC; kind <= AX_EDIT_MAN_REC; ++kind) {
        AX_SRC_DATA s{};
        s.edit = kind;
        ax_make_kf_rcl_ev_info(&s);
        const bool marked = kind != AX_EDIT_R_PVW && kind != AX_EDIT_RVW && kind != AX_EDIT_SYNC_PLAY;
        EXPECT_EQ(s.evt_bit, marked ? AX_EVT_KF_RCL : 0u) << int(kind);
    }
}

TEST_F(KfEvents, EffectEventsRecallRegister99OfTheTargetsWithFiles)
{
    cut_with_targets();
    dm_set_evt(dm(), 0x2);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    reg_file("PP_099.SKF");
    reg_file("CH1_0099.DKF");
    reg_file("USR1_099.SKF"); // not a target of the edit
    check();
    ASSERT_TRUE(dc()->event.map & 0x2);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(ax_create_kf_ev_data(plan(), &s), 1);
    EXPECT_EQ(plan()->ax_sys_data.event, AX_SYS_EVT_KF);
    EXPECT_EQ(wire(), (Bytes{0x86, 0x02, 2, uint8_t(PP), 99, 0, uint8_t(VQE1), 99, 0}));
    // Effect events already sent with the edit: the events stay, the answer
    // is 0.
    dm_set_eff_send(dm());
    new_plan();
    EXPECT_EQ(ax_create_kf_ev_data(plan(), &s), 0);
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 2);
    EXPECT_EQ(plan()->ax_sys_data.event, 0);
}

TEST_F(KfEvents, NoEffectEventsWithoutRegisterFilesOrEffectRegisters)
{
    cut_with_targets();
    dm_set_evt(dm(), 0x2);
    dm_set_reg_path(dm(), reinterpret_cast<const uint8_t *>("REG_NEW/"));
    check();
    AX_SRC_DATA s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_create_kf_ev_data(plan(), &s), 0);
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 0);
    // Files but no effect register in the edit.
    reg_file("PP_099.SKF");
    dm_clr_evt(dm(), 0x2);
    check();
    new_plan();
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_create_kf_ev_data(plan(), &s), 0);
    EXPECT_EQ(plan()->ax_kf_event_data.cnt, 0);
}

} // namespace
