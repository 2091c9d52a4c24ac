// The possibility checks of an execution: a table of settings and device
// states in, the answer, the error code and the ids concerned out; one row
// for each rule of the chain and the mode check, both sides of each
// condition. Then the manual-record, fly-edit, non-stop and file-record
// variants.
#include "tests/zekmain/support/ax_kit.h"

#include <functional>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace ax_kit;

// Some rows switch the global editor enable on, so the fixture saves it and the destructor writes
// it back, also after a failed ASSERT.
class AxPossible : public Ax {
protected:
    AxPossible() : editor_enable_(g_zek_ktr_editor_enable) {}
    ~AxPossible() override { g_zek_ktr_editor_enable = editor_enable_; }

    // The source record lives only inside run(), so the answer, the code and the three id words
    // are copied out of it.
    struct Out {
        int result;
        uint8_t code;
        uint32_t ids[3];
    };
    // The check of the current edit for kind from the dialog step.
    Out run(uint8_t kind, int step = 0)
    {
        // The step is set first because the edit-mode and open-end rules depend on it. Each run
        // makes a new source record: a status left over from an earlier refusal would stop the
        // next check before its chain.
        keycode_set_dlg_step(step);
        AX_SRC_DATA s = src(kind);
        reset_plan();
        int r = ax_check_possible(&s, plan());
        return {r, s.ax_err.err_stat, {s.ax_err.err_lgid[0], s.ax_err.err_lgid[1], s.ax_err.err_lgid[2]}};
    }
    static std::string ids_of(const uint32_t *w)
    {
        // Three words of 32 bits hold the ids 0 to 95. They come out in rising order, so equal
        // bitmaps give equal text: a first word of 3 gives 0 and 1, and bit 0 of the third word
        // gives 64. A failed comparison then shows ids instead of raw words.
        std::string s;
        for (uint32_t id = 0; id < 96; ++id)
            if (w[id / 32] >> (id % 32) & 1u)
                s += std::to_string(id) + " ";
        return s;
    }

    // Recorders R1 and R3 of a multi-record edit (R2 has no port); the
    // recorder offsets are all zero.
    void multi_record()
    {
        device(LOGID_R3, 3);
        check();
    }

private:
    int editor_enable_;
};

// setup runs after the standard cut has been made, so a row states just what differs from an edit
// that is ready. ids holds plain ids, which the loop turns into a bitmap; an empty list means that
// no id may be reported.
struct Row {
    const char *what;
    uint8_t kind;
    int step;
    std::function<void()> setup;
    int result;
    uint8_t code;
    std::vector<uint32_t> ids;
};

TEST_F(AxPossible, AnswersTheTableOfSettingsAndDeviceStatesWithCodesAndIds)
{
    // The inner call finds the port that the id holds, and LOGID_PGM_MAX, which stands for no
    // device, is then written to that port. The id must still have a port when this is called.
    auto unassign = [](uint32_t id) {
        zek_init_set_logical_id(init(), static_cast<int32_t>(LOGID_PGM_MAX), zek_init_crt_lid_port(id));
    };
    auto devfile = [](uint32_t id, const char *name) {
        dm_set_dev_file(dm(), id, reinterpret_cast<const uint8_t *>(name));
    };
    // Accepted rows carry code 83. A refusal carries the code of the rule that stopped it: 32 no
    // port, 33 not ready, 34 VDCP recorder, 11 record inhibit, 12 device file, 36 speed range, 48
    // edit mode, 31 open end. The recorder of this single-record cut is reported as id 0, also
    // where a row addresses it as LOGID_R1.
    const std::vector<Row> rows = {
        {"everything ready", AX_EDIT_REC, 0, [] {}, 1, 83, {}},
        // Assignment.
        {"source without a port", AX_EDIT_REC, 0, [&] { unassign(LOGID_P1); }, 0, 32, {1}},
        {"recorder without a port", AX_EDIT_REC, 0, [&] { unassign(LOGID_R1); }, 0, 32, {0}},
        {"player preview leaves the recorder out", AX_EDIT_P_PVW, 0, [&] { unassign(LOGID_R1); }, 1, 83, {}},
        {"recorder preview leaves the sources out", AX_EDIT_R_PVW, 0, [&] { unassign(LOGID_P1); }, 1, 83, {}},
        {"switcher preview tests no port", AX_EDIT_SW_PVW, 0,
         [&] {
             unassign(LOGID_P1);
             unassign(LOGID_R1);
         },
         1, 83, {}},
        {"an uncontrolled source needs no port", AX_EDIT_REC, 0,
         [] {
             // AUX1 gets neither a port nor a ready status here. As an uncontrolled source it is
             // passed over by both the assignment and the readiness step.
             dm_set_fromsrc(dm(), LOGID_AUX1);
             in(LOGID_AUX1, kT0);
         },
         1, 83, {}},
        // Readiness.
        {"source not ready", AX_EDIT_REC, 0, [] { status(LOGID_P1, 1); }, 0, 33, {1}},
        {"source stopped", AX_EDIT_REC, 0, [] { status(LOGID_P1, 2); }, 0, 33, {1}},
        {"source status 25", AX_EDIT_REC, 0, [] { status(LOGID_P1, 25); }, 0, 33, {1}},
        {"source status 26", AX_EDIT_REC, 0, [] { status(LOGID_P1, 26); }, 0, 33, {1}},
        {"source status 255", AX_EDIT_REC, 0, [] { status(LOGID_P1, 255); }, 0, 33, {1}},
        {"source status 0", AX_EDIT_REC, 0, [] { status(LOGID_P1, 0); }, 0, 33, {1}},
        {"source status 4 is ready", AX_EDIT_REC, 0, [] { status(LOGID_P1, 4); }, 1, 83, {}},
        {"recorder not ready", AX_EDIT_REC, 0, [] { status(LOGID_R1, 1); }, 0, 33, {0}},
        {"player preview does not wait for the recorder", AX_EDIT_P_PVW, 0, [] { status(LOGID_R1, 1); }, 1, 83,
         {}},
        {"recorder preview does not wait for the sources", AX_EDIT_R_PVW, 0, [] { status(LOGID_P1, 1); }, 1, 83,
         {}},
        {"switcher preview does not wait for tape", AX_EDIT_SW_PVW, 0, [] { status(LOGID_P1, 1); }, 1, 83, {}},
        {"sync grade 5 is not waited for", AX_EDIT_REC, 0,
         [] {
             // Grade 5 takes the device on port 1 out of the readiness step, and grade 4 in the
             // next row does not, which fixes the boundary. Grade 5 also lifts the VDCP recorder
             // rule and the speed range in later rows.
             status(LOGID_P1, 1);
             zek_auxsetup_set_port_sync_grade(aux(), 5, 1);
         },
         1, 83, {}},
        {"sync grade 4 is waited for", AX_EDIT_REC, 0,
         [] {
             status(LOGID_P1, 1);
             zek_auxsetup_set_port_sync_grade(aux(), 4, 1);
         },
         0, 33, {1}},
        {"stopped disk device with a file on a VDCP port", AX_EDIT_REC, 0,
         [&] {
             // Status 2 refuses a source on a tape port, but passes here with a VDCP port and a
             // named file. The next row leaves out the file and gets 33 again.
             device(LOGID_P1, 1, SERIAL_PORT_VDCP);
             status(LOGID_P1, 2);
             devfile(LOGID_P1, "CLIP01");
         },
         1, 83, {}},
        {"stopped disk device without a file", AX_EDIT_REC, 0,
         [&] {
             device(LOGID_P1, 1, SERIAL_PORT_VDCP);
             status(LOGID_P1, 2);
         },
         0, 33, {1}},
        {"effects-class device, effects control on", AX_EDIT_REC, 0,
         [] {
             device(LOGID_P1, 1, SERIAL_PORT_VTR, 0xD10A);
             status(LOGID_P1, 1);
         },
         0, 33, {1}},
        {"effects-class device, effects control off", AX_EDIT_REC, 0,
         [] {
             // Control value 1 switches the effects control off, and the status of the
             // effects-class device then no longer counts. The row before has the same device and
             // status with the control on and is refused.
             device(LOGID_P1, 1, SERIAL_PORT_VTR, 0xD10A);
             status(LOGID_P1, 1);
             zek_setup_set_vqe_control(setup(), 1);
         },
         1, 83, {}},
        {"effects processor source not ready", AX_EDIT_REC, 0,
         [] {
             dm_set_fromsrc(dm(), LOGID_VQE1);
             in(LOGID_VQE1, kT0);
             status(LOGID_VQE1, 0);
         },
         0, 33, {LOGID_VQE1}},
        {"effects processor with effects control off", AX_EDIT_REC, 0,
         [] {
             dm_set_fromsrc(dm(), LOGID_VQE1);
             in(LOGID_VQE1, kT0);
             status(LOGID_VQE1, 0);
             zek_setup_set_vqe_control(setup(), 1);
         },
         1, 83, {}},
        {"region source not ready", AX_EDIT_REC, 0,
         [] {
             dm_set_fromsrc(dm(), LOGID_ME1);
             in(LOGID_ME1, kT0);
             status(LOGID_ME1, 26);
         },
         0, 33, {LOGID_ME1}},
        {"frame memory in status 25", AX_EDIT_REC, 0,
         [] {
             dm_set_fromsrc(dm(), LOGID_FM1);
             in(LOGID_FM1, kT0);
             status(LOGID_FM1, 25);
         },
         0, 33, {LOGID_FM1}},
        {"frame memory in another status", AX_EDIT_REC, 0,
         [] {
             // Status 1 refuses a player but not a frame memory. For a frame memory it is status
             // 25, in the row before, that is refused.
             dm_set_fromsrc(dm(), LOGID_FM1);
             in(LOGID_FM1, kT0);
             status(LOGID_FM1, 1);
         },
         1, 83, {}},
        // Disk recorder.
        {"recorder on a VDCP port", AX_EDIT_REC, 0, [] { device(LOGID_R, 0, SERIAL_PORT_VDCP); }, 0, 34, {0}},
        {"VDCP recorder at sync grade 5", AX_EDIT_REC, 0, [] { device(LOGID_R, 0, SERIAL_PORT_VDCP, 0, 5); }, 1,
         83, {}},
        {"R3 on a VDCP port counts for R", AX_EDIT_REC, 0, [] { device(LOGID_R3, 7, SERIAL_PORT_VDCP); }, 0, 34,
         {LOGID_R3}},
        {"player preview with both monitorings on", AX_EDIT_P_PVW, 0,
         [] {
             // A player preview gets past a VDCP recorder when both monitorings are on; the mixer
             // value 2 counts as on. The next row differs only in a mixer value of 0 and is
             // refused with 34.
             device(LOGID_R, 0, SERIAL_PORT_VDCP);
             zek_setup_set_swer_monitoring(setup(), 1);
             zek_setup_set_mixer_monitoring(setup(), 2);
         },
         1, 83, {}},
        {"player preview with one monitoring on", AX_EDIT_P_PVW, 0,
         [] {
             device(LOGID_R, 0, SERIAL_PORT_VDCP);
             zek_setup_set_swer_monitoring(setup(), 1);
             zek_setup_set_mixer_monitoring(setup(), 0);
         },
         0, 34, {0}},
        // Record inhibit.
        {"recording inhibited", AX_EDIT_REC, 0, [] { sys_data_set_rec_inhi(LOGID_R1, 1); }, 0, 11, {0}},
        {"a preview records nothing", AX_EDIT_PVW, 0, [] { sys_data_set_rec_inhi(LOGID_R1, 1); }, 1, 83, {}},
        {"inhibit of an effects-class recorder", AX_EDIT_REC, 0,
         [] {
             // The inhibit is the same one that refuses the first row of this group. The device
             // type makes the difference.
             device(LOGID_R, 0, SERIAL_PORT_VTR, 0xD000);
             sys_data_set_rec_inhi(LOGID_R1, 1);
         },
         1, 83, {}},
        // Device file.
        {"device file on a tape port", AX_EDIT_REC, 0, [&] { devfile(LOGID_P1, "CLIP01"); }, 0, 12, {1}},
        {"device file on a VDCP port", AX_EDIT_REC, 0,
         [&] {
             // A device file needs a VDCP port. The row before names the same file for the tape
             // port that cut() gives P1 and is refused with 12.
             device(LOGID_P1, 1, SERIAL_PORT_VDCP);
             devfile(LOGID_P1, "CLIP01");
         },
         1, 83, {}},
        {"recorder preview leaves the source files out", AX_EDIT_R_PVW, 0, [&] { devfile(LOGID_P1, "CLIP01"); },
         1, 83, {}},
        // Speed range.
        {"speed at the forward limit", AX_EDIT_REC, 0,
         [] {
             // The limits are inclusive: a speed of 2000 passes against a forward limit of 2000,
             // while 2002 is refused. On the reverse side -1002 is refused against a limit of
             // -1000.
             dm_kit::speed(dm(), LOGID_P1, 2000);
             zek_auxsetup_set_dmcrange_rev(aux(), LOGID_P1, -1000);
             zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
         },
         1, 83, {}},
        {"speed above the forward limit", AX_EDIT_REC, 0,
         [] {
             dm_kit::speed(dm(), LOGID_P1, 2002);
             zek_auxsetup_set_dmcrange_rev(aux(), LOGID_P1, -1000);
             zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
         },
         0, 36, {1}},
        {"speed below the reverse limit", AX_EDIT_REC, 0,
         [] {
             dm_kit::speed(dm(), LOGID_P1, -1002);
             zek_auxsetup_set_dmcrange_rev(aux(), LOGID_P1, -1000);
             zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
         },
         0, 36, {1}},
        {"speed out of range at sync grade 5", AX_EDIT_REC, 0,
         [] {
             dm_kit::speed(dm(), LOGID_P1, 2002);
             zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
             zek_auxsetup_set_port_sync_grade(aux(), 5, 1);
         },
         1, 83, {}},
        // Edit mode.
        {"first edit previewed from the in point", AX_EDIT_PVW, 0,
         [] { dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT); }, 0, 48, {}},
        {"first edit previewed from the transition", AX_EDIT_PVW, DLG_STEP_TRANS,
         [] { dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT); }, 1, 83, {}},
        {"first edit, recorder preview", AX_EDIT_R_PVW, 0, [] { dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT); }, 0,
         48, {}},
        {"assemble, recorder preview from the out point", AX_EDIT_R_PVW, DLG_STEP_OUT,
         [] { dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE); }, 0, 48, {}},
        {"assemble, recorder preview from the in point", AX_EDIT_R_PVW, 0,
         [] { dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE); }, 1, 83, {}},
        // Open end from the out point.
        {"open end previewed from the out point", AX_EDIT_PVW, DLG_STEP_OUT,
         [] { dm_set_dur_stat(dm(), LOGID_R, DM_TCSTAT_INVALID); }, 0, 31, {0, 1}},
        {"open end previewed from the in point", AX_EDIT_PVW, 0,
         [] { dm_set_dur_stat(dm(), LOGID_R, DM_TCSTAT_INVALID); }, 1, 83, {}},
        // A status already set stops before the chain.
        {"the check's own error", AX_EDIT_REC, 0, [] { dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVALID); }, 0,
         20, {}},
    };
    for (const Row &r : rows) {
        // A fresh setting for every row.
        zek_init_data_init(init(), 1);
        // Ports, sync grades, speed limits, inhibits and device states are kept outside the edit,
        // so a change made by one row would decide the rows after it. The order is defaults, then
        // the cut, then the row's own change; loading defaults later would undo that change.
        zek_auxsetup_data_init(aux());
        zek_setup_data_init(setup());
        zekKtrInitSerialPortSetting();
        sys_data_init();
        sys_data_set_dev_tc_type_all(TC_TYPE_30ND);
        // A player in status 0 is refused as not ready, so a device that an edit brings in has to
        // be given its status by cut() or by the row.
        for (uint32_t id = 1; id < ZEK_DEV_MAX; ++id)
            status(id, 0);
        dm_init_dmdata(dm());
        cut();
        r.setup();
        Out o = run(r.kind, r.step);
        uint32_t want[3] = {0, 0, 0};
        // An id selects word id / 32 and bit id % 32, so the list {0, 1} gives a first word of 3.
        for (uint32_t id : r.ids)
            want[id / 32] |= 1u << (id % 32);
        EXPECT_EQ(o.result, r.result) << r.what;
        EXPECT_EQ(o.code, r.code) << r.what;
        EXPECT_EQ(ids_of(o.ids), ids_of(want)) << r.what;
        if (o.result == 0) {
            // A refusal must also clear the send mask, so that no group is left over for a send.
            EXPECT_EQ(Ax_Data_Send_F, 0) << r.what;
        }
    }
}

TEST_F(AxPossible, MultiRecordTestsTheRecordersUpToTheFirstWithoutAPort)
{
    cut();
    device(LOGID_R3, 3);
    // The edit is checked again after R3 got its port, so that dc() reflects it. The multi-record
    // flag asserted next is the precondition for the rest of the test.
    check();
    ASSERT_TRUE(dc()->edt_sts & DC_STS_MULTI_REC) << std::hex << dc()->edt_sts;
    // R3 lies behind R2, which has no port: not tested.
    status(LOGID_R3, 1);
    // Either the status or the inhibit would refuse the edit if R3 were tested, so an answer of 1
    // shows that the walk over the recorders ends at R2.
    sys_data_set_rec_inhi(LOGID_R3, 1);
    EXPECT_EQ(run(AX_EDIT_REC).result, 1);
    // R1 is.
    sys_data_set_rec_inhi(LOGID_R1, 1);
    // In a multi-record edit the recorder is reported under its own id: R1 lies in the third word,
    // at bit LOGID_R1 - 64. The check of word 0 at the end makes sure that id 0, used for a single
    // recorder, is not reported as well.
    Out o = run(AX_EDIT_REC);
    EXPECT_EQ(o.code, DISP_ERROR_MSG_AX_REC_INHIBIT);
    EXPECT_EQ(o.ids[2], 1u << (LOGID_R1 - 64));
    // The inhibit is lifted before the status is changed, so that readiness is the one rule left
    // to refuse.
    sys_data_set_rec_inhi(LOGID_R1, 0);
    status(LOGID_R1, 0);
    o = run(AX_EDIT_REC);
    EXPECT_EQ(o.code, DISP_ERROR_MSG_AX_DEV_READY);
    EXPECT_EQ(o.ids[2], 1u << (LOGID_R1 - 64));
    EXPECT_EQ(o.ids[0], 0u);
}

TEST_F(AxPossible, CheckedEditIsKeptAsTheLastPreviewedEdit)
{
    cut();
    // The edit number serves as a mark. After the review the kept copy must still show 42 although
    // the edit already has 43; the recorder preview then replaces it with 43.
    dm_set_editnum(dm(), 42);
    ASSERT_EQ(run(AX_EDIT_PVW).result, 1);
    EXPECT_EQ(dm_get_last_ed_tmp_dmdata()->editnum, 42);
    // A review is not kept.
    dm_set_editnum(dm(), 43);
    ASSERT_EQ(run(AX_EDIT_RVW).result, 1);
    EXPECT_EQ(dm_get_last_ed_tmp_dmdata()->editnum, 42);
    // A recorder preview is.
    ASSERT_EQ(run(AX_EDIT_R_PVW).result, 1);
    EXPECT_EQ(dm_get_last_ed_tmp_dmdata()->editnum, 43);
}

// Step 6: the groups of the burst by setup and kind.
TEST_F(AxPossible, SendMaskBySetupAndKind)
{
    struct MaskRow {
        const char *what;
        uint8_t kind;
        std::function<void()> setup;
        uint16_t mask;
    };
    // These four groups are asked for in every row, even where the cut has no GPI event, key frame
    // or frame memory. The check goes by setup and kind, and the plan builder drops the empty
    // groups later.
    const uint16_t base = AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM;
    const std::vector<MaskRow> rows = {
        {"default setup", AX_EDIT_REC, [] {}, uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER)},
        {"switcher control 1 sends no switcher group", AX_EDIT_REC, [] { zek_setup_set_swer_control(setup(), 1); },
         uint16_t(base | AX_SEND_MIXER)},
        {"switcher control 3 keeps it", AX_EDIT_REC, [] { zek_setup_set_swer_control(setup(), 3); },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER)},
        {"mixer control 1", AX_EDIT_REC, [] { zek_setup_set_mixer_control(setup(), 1); },
         uint16_t(base | AX_SEND_SWER)},
        {"switcher preview has no mixer", AX_EDIT_SW_PVW, [] {}, uint16_t(base | AX_SEND_SWER)},
        {"switcher events", AX_EDIT_REC,
         [] {
             // The editor enable and an active region together bring the switcher events, and the
             // snapshot switch adds its own bit. The corrector bit does not depend on the region:
             // it is also set in the video process rows, which activate none.
             g_zek_ktr_editor_enable = 1;
             zek_setup_clear_active_region(setup());
             zek_setup_toggle_active_region(setup(), 0);
             zek_setup_set_ss_transfer(setup(), 1);
         },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_SWER_EV | AX_SEND_SWER_SS | AX_SEND_CCR)},
        {"switcher events without snapshot transfer", AX_EDIT_REC,
         [] {
             g_zek_ktr_editor_enable = 1;
             zek_setup_clear_active_region(setup());
             zek_setup_toggle_active_region(setup(), 0);
             zek_setup_set_ss_transfer(setup(), 0);
         },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_SWER_EV | AX_SEND_CCR)},
        {"video process with its switch on", AX_EDIT_REC,
         [] {
             // Valid data for P1 does not ask for the video process by itself. The next row has
             // the same data without the avideo switch and must lack SWER_VP, with the other
             // groups unchanged.
             g_zek_ktr_editor_enable = 1;
             zek_setup_set_avideo_process_data(setup(), 1);
             dm()->swvp[LOGID_P1].valid = 0x2;
         },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_SWER_VP | AX_SEND_CCR)},
        {"video process with its switch off", AX_EDIT_REC,
         [] {
             g_zek_ktr_editor_enable = 1;
             dm()->swvp[LOGID_P1].valid = 0x2;
         },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_CCR)},
        {"recorder preview takes no switcher events", AX_EDIT_R_PVW,
         [] {
             // The setup is that of the switcher-events row; the kind alone takes out the events,
             // the snapshots and the corrector.
             g_zek_ktr_editor_enable = 1;
             zek_setup_clear_active_region(setup());
             zek_setup_toggle_active_region(setup(), 0);
             zek_setup_set_ss_transfer(setup(), 1);
         },
         uint16_t(base | AX_SEND_SWER | AX_SEND_MIXER)},
    };
    for (const MaskRow &r : rows) {
        zek_setup_data_init(setup());
        g_zek_ktr_editor_enable = 0;
        dm_init_dmdata(dm());
        cut();
        r.setup();
        keycode_set_dlg_step(0);
        AX_SRC_DATA s = src(r.kind);
        reset_plan();
        ASSERT_EQ(ax_check_possible(&s, plan()), 1) << r.what;
        uint16_t want = r.mask;
        // Key events and effect events depend on more than the columns of this table, so their
        // bits are taken from the predicates. No effect events are expected for a recorder preview
        // or a review.
        if (ax_chk_keyevt(&s))
            want |= AX_SEND_KEYEVT;
        if (ax_chk_eff_ev() && r.kind != AX_EDIT_R_PVW && r.kind != AX_EDIT_RVW)
            want |= AX_SEND_KF_EV;
        EXPECT_EQ(Ax_Data_Send_F, want) << r.what;
    }
}

TEST_F(AxPossible, ManualRecord)
{
    cut();
    check();
    AX_SRC_DATA s = src(AX_EDIT_MAN_REC);
    EXPECT_EQ(ax_man_rec_check_possible(&s), 1);
    // A manual record asks for these three groups alone; the GPI, key-frame and frame-memory bits
    // that the normal check sets in every mask row are missing.
    EXPECT_EQ(Ax_Data_Send_F, AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV);
    // With R2 assigned, R1, R2 and the assigned of R3 and R4 record.
    device(LOGID_R2, 4);
    // R3 is given no port, and yet R4 behind it is tested and refused below. The normal check
    // differs: it stops at the first recorder without a port.
    device(LOGID_R4, 6);
    sys_data_set_rec_inhi(LOGID_R4, 1);
    s = src(AX_EDIT_MAN_REC);
    EXPECT_EQ(ax_man_rec_check_possible(&s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_REC_INHIBIT);
    EXPECT_EQ(s.ax_err.err_lgid[2], 1u << (LOGID_R4 - 64));
    EXPECT_EQ(Ax_Data_Send_F, 0);
    sys_data_set_rec_inhi(LOGID_R4, 0);
    status(LOGID_R2, 1);
    s = src(AX_EDIT_MAN_REC);
    EXPECT_EQ(ax_man_rec_check_possible(&s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_DEV_READY);
    EXPECT_EQ(s.ax_err.err_lgid[2], 1u << (LOGID_R2 - 64));
    status(LOGID_R2, kReady);
    zek_setup_set_swer_control(setup(), 1);
    s = src(AX_EDIT_MAN_REC);
    EXPECT_EQ(ax_man_rec_check_possible(&s), 1);
    EXPECT_EQ(Ax_Data_Send_F, AX_SEND_MIXER | AX_SEND_DEV);
    // A player as recorder without a port.
    dm_set_rec(dm(), kP5);
    // The new recorder gets its own in point and duration, so that the missing port is the one
    // thing wrong with the edit.
    in(kP5, kT0);
    dur(kP5, 10 * kSec);
    s = src(AX_EDIT_MAN_REC);
    EXPECT_EQ(ax_man_rec_check_possible(&s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_ASGN_LGID);
    EXPECT_EQ(s.ax_err.err_lgid[0], 1u << kP5);
    // No recorder at all.
    auto d = blank_dc();
    // LOGID_PGM_MAX as the recorder id stands for no recorder. There is no device to name, and the
    // answer is the unknown error.
    d->bkg.rec.id = LOGID_PGM_MAX;
    ax_create_src_data_dc(&s, AX_EDIT_MAN_REC, d.get());
    EXPECT_EQ(ax_man_rec_check_possible(&s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_UNKNOWN);
}

TEST_F(AxPossible, FlyEdit)
{
    cut();
    AX_SRC_DATA s = src(AX_EDIT_PVW);
    const uint16_t keyevt = ax_chk_keyevt(&s) ? AX_SEND_KEYEVT : 0;
    // The fly-edit check has three answers in this test: 1 for accepted, 0 for refused with an
    // error code, and 2 for an edit that is not a candidate.
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 1);
    EXPECT_EQ(Ax_Data_Send_F,
              AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM | keyevt);
    // Value 3 keeps the switcher group in the normal check but takes it out of a fly edit. The
    // mixer group goes with its own value of 3.
    zek_setup_set_swer_control(setup(), 3);
    zek_setup_set_mixer_control(setup(), 3);
    s = src(AX_EDIT_PVW);
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 1);
    EXPECT_EQ(Ax_Data_Send_F, AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM | keyevt);
    // Refused by the caller's flag.
    s = src(AX_EDIT_PVW);
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0x2), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_RCL_PAGE);
    // Not a fly-edit candidate.
    const struct {
        const char *what;
        std::function<void()> setup;
    } no[] = {
        {"first edit", [] { dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT); }},
        {"MAN",
         [] {
             // The second source gets a port and an in point as well, so that the effect type
             // rules the edit out and not an incomplete source.
             dm_set_efftype(dm(), 6);
             dm_set_tosrc(dm(), kP2);
             device(kP2, 2);
             in(kP2, kT0 + 100 * kSec);
         }},
        {"recorder not R",
         [] {
             dm_set_rec(dm(), kP5);
             in(kP5, kT0);
             dur(kP5, 10 * kSec);
         }},
        {"register events",
         [] {
             dm()->event.valid = 0x2;
             std::snprintf(reinterpret_cast<char *>(dm()->event.path), sizeof(dm()->event.path), "REG_CUR/");
         }},
        {"speed events",
         [] {
             DMCEVTDATA &e = dm()->dmcevt[LOGID_P1];
             // The event is entered with enbl at 0 and still rules the edit out; the switcher and
             // mixer event rows do the same.
             e.cnt = 1;
             e.enbl = 0;
             e.dmc[0].spd = 500;
             e.dmc[0].time = 10;
             e.dmc[0].type = DM_DMCEVT_TYP_STEP;
         }},
        {"speed-event register of a region",
         [] {
             dm_set_fromsrc(dm(), LOGID_ME1);
             in(LOGID_ME1, kT0);
             status(LOGID_ME1, kReady);
             dm()->dmcevt[LOGID_ME1].regno = 12;
         }},
        {"video process of the source", [] { dm()->vproc[LOGID_P1].valid = 1; }},
        {"switcher event", [] {
             dm()->swevt.cnt = 1;
             dm()->swevt.enbl = 0;
             dm()->swevt.swer[0].type = DM_SWEVT_TYP_TRANS;
         }},
        {"mixer event", [] {
             dm()->mxevt.cnt = 1;
             dm()->mxevt.enbl = 0;
             dm()->mxevt.mixer[0].type = DM_MXEVT_TYP_TRANS;
         }},
        {"split at the out side", [] {
             TCDUR d{};
             TcSetDurData(&d, -30, TC_TYPE_30ND);
             // Index 1 is the out side of the split; index 0 is the in side.
             dm_set_split_data_stat(dm(), 1, 1);
             dm_set_split_dur(dm(), 1, &d);
         }},
    };
    for (const auto &r : no) {
        // The row's change has to come last, because clearing the edit or the setup afterwards
        // would remove it. Resetting the setup also takes back the control values of 3 set above.
        dm_init_dmdata(dm());
        cut();
        zek_setup_data_init(setup());
        r.setup();
        s = src(AX_EDIT_PVW);
        EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 2) << r.what;
    }
    // An assemble only as a preview.
    dm_init_dmdata(dm());
    cut();
    // Assemble mode gives 2 for a preview, while recording the same edit is accepted with 1.
    dm_set_editmode_on(dm(), DM_EDITMODE_ASSEMBLE);
    s = src(AX_EDIT_PVW);
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 2);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 1);
    // The chain still runs.
    status(LOGID_P1, 1);
    // The edit is still a candidate, so a player that is not ready gives 0 with an error code and
    // not 2.
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_fly_edit_check_possible(&s, 0), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_DEV_READY);
}

class AxNonStopCheck : public AxPossible {
protected:
    // make_unique fills the plan of the run with zeros, and an in point of 0 is not the mark for
    // an unused source. The test therefore writes -1 into all of them before it enters P3.
    std::unique_ptr<NS_REC_INF> ns_ = std::make_unique<NS_REC_INF>();
};

// The sources of the run take their C-roll slots only for the assignment
// and readiness steps; the checked edit is as before afterwards.
TEST_F(AxNonStopCheck, RunSourcesAreCheckedAndTheEditPutBack)
{
    cut();
    for (TCPOS &p : ns_->inpos)
        p.tcfield = -1;
    ns_->inpos[kP3].tcfield = kT0;
    ns_->inpos[kP3].tctype = TC_TYPE_30ND;
    std::snprintf(ns_->devfile[kP3], sizeof(ns_->devfile[kP3]), "NSFILE");
    AX_SRC_DATA s = src(AX_EDIT_REC);
    // The copy is taken after src() and just before the check. Comparing the whole record catches
    // a C-roll slot left filled, and the check compared here is a refused one, so the edit has to
    // be put back on that path too.
    auto before = std::make_unique<DC_DATA>(*dc());
    EXPECT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_ASGN_LGID);
    EXPECT_EQ(s.ax_err.err_lgid[0], 1u << kP3);
    EXPECT_EQ(std::memcmp(before.get(), dc(), sizeof(DC_DATA)), 0);
    device(kP3, 3);
    // Status 2 is refused although the run names a file for P3; the table accepts a stopped device
    // with a file on a VDCP port.
    status(kP3, 2);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_DEV_READY);
    // The device file of the run is not tested after the slots are put back.
    status(kP3, kReady);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 1);
    // Only these four bits are compared, so the test leaves open which other groups are asked for.
    EXPECT_EQ(Ax_Data_Send_F & (AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_FM),
              AX_SEND_SWER | AX_SEND_MIXER | AX_SEND_DEV | AX_SEND_FM);
    // No speed range in the non-stop check.
    dm_kit::speed(dm(), LOGID_P1, 3000);
    // A speed of 3000 against a limit of 2000 would be refused with 36 by the normal check; here
    // the answer must stay 1.
    zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 1);
    // But the record inhibit.
    sys_data_set_rec_inhi(LOGID_R1, 1);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_ns_rec_check_possible(ns_.get(), &s), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_REC_INHIBIT);
}

TEST_F(AxPossible, FileRecordHasNoModeCheckButTheSpeedRange)
{
    cut();
    // The normal check refuses a first edit with recorder preview with code 48, so an answer of 1
    // shows that the mode check is not part of this variant.
    dm_set_editmode_on(dm(), DM_EDITMODE_1STEDIT);
    AX_SRC_DATA s = src(AX_EDIT_R_PVW);
    reset_plan();
    EXPECT_EQ(ax_file_rec_check_possible(&s, plan()), 1);
    EXPECT_TRUE(Ax_Data_Send_F & AX_SEND_DEV);
    dm_kit::speed(dm(), LOGID_P1, 3000);
    zek_auxsetup_set_dmcrange_rev(aux(), LOGID_P1, -1000);
    zek_auxsetup_set_dmcrange_fwd(aux(), LOGID_P1, 2000);
    s = src(AX_EDIT_R_PVW);
    EXPECT_EQ(ax_file_rec_check_possible(&s, plan()), 0);
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_DMC_RANGE);
    // Record inhibit is not a file-record step.
    dm_kit::speed(dm(), LOGID_P1, 1000);
    // The speed was put back within its limits first, so the inhibit is the one thing that could
    // refuse. For the same kind the normal check answers 0 with code 11.
    sys_data_set_rec_inhi(LOGID_R1, 1);
    s = src(AX_EDIT_REC);
    EXPECT_EQ(ax_file_rec_check_possible(&s, plan()), 1);
}

TEST_F(AxPossible, MissingReferencesAreRefused)
{
    AX_SRC_DATA s{};
    testing::internal::CaptureStderr();
    // This record exists but has no p_dc, which is refused like a null pointer.
    EXPECT_EQ(ax_check_possible(&s, plan()), 0);
    EXPECT_EQ(ax_check_possible(nullptr, plan()), 0);
    EXPECT_EQ(ax_man_rec_check_possible(nullptr), 0);
    EXPECT_EQ(ax_fly_edit_check_possible(nullptr, 0), 0);
    EXPECT_EQ(ax_ns_rec_check_possible(nullptr, nullptr), 0);
    EXPECT_EQ(ax_file_rec_check_possible(nullptr, nullptr), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[ax_check_possible]"), std::string::npos);
}

TEST_F(AxPossible, RefusalForAMissingPlanNamesTheUnknownError)
{
    cut();
    // The lambdas give the three checks one signature. The plan is missing in each, while the
    // source record is there to take the error.
    struct Row {
        const char *what;
        std::function<int(AX_SRC_DATA *)> check;
        const char *message;
    } rows[] = {
        {"record and previews", [](AX_SRC_DATA *s) { return ax_check_possible(s, nullptr); },
         "[ax_check_possible] no plan\n"},
        {"non-stop record", [](AX_SRC_DATA *s) { return ax_ns_rec_check_possible(nullptr, s); },
         "[ax_ns_rec_check_possible] no non-stop plan\n"},
        {"file record", [](AX_SRC_DATA *s) { return ax_file_rec_check_possible(s, nullptr); },
         "[ax_file_rec_check_possible] no plan\n"},
    };
    for (const Row &r : rows) {
        AX_SRC_DATA s = src(AX_EDIT_PVW);
        ASSERT_EQ(s.ax_err.err_stat, AX_ERR_OK) << r.what;
        // The bit is planted so that the zero after the call shows that a refusal clears old ids,
        // and not merely that none were set.
        s.ax_err.err_lgid[0] = 1u << LOGID_P1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(r.check(&s), 0) << r.what;
        // The whole text is compared, newline included, so a second message on stderr would fail
        // the row.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.message) << r.what;
        EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_UNKNOWN) << r.what;
        EXPECT_EQ(s.ax_err.err_lgid[0], 0u) << r.what;
        EXPECT_EQ(Ax_Data_Send_F, 0) << r.what;
    }
}

} // namespace
