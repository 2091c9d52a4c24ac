// Possibility checks of an auto execution: the chain of checks that refuses
// a run with an error code and the ids concerned, or passes it and sets the
// send mask.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_exec_local.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Decides whether an auto execution may run, and with which groups of data. Each public check
// zeroes Ax_Data_Send_F, tests the edit and its devices, and writes the mask as its last decision,
// so a refusal leaves nothing to send. The device tests are six steps run in a fixed order by
// ax_run_chain, which stops at the first one that leaves an error in src->ax_err. The manual
// record calls the per-id helpers directly on a list of recorders. The plan functions of
// ax_plan.cc then work from the mask set here.
constexpr uint8_t SERIAL_VDCP = 4;        // serial-port type of a disk device
// Keeps bits 12-15 and 4-7 and ignores the rest: 0xD305 gives 0xD000 and belongs to the class,
// 0xD010 stays 0xD010 and does not.
constexpr uint16_t DEV_CLASS_MASK = 0xF0F0; // device types of the effects class
constexpr uint16_t DEV_CLASS_VQE = 0xD000;

// The C-roll slots the non-stop check fills for its assignment and
// readiness steps, kept to be put back (large: out of the stack).
DC_SRC Ax_Ns_Croll_Save[LOGID_MAX];

bool ax_is_tape_id(uint32_t id) { return id <= LOGID_P12 || (id >= LOGID_R1 && id <= LOGID_R4); }

uint8_t ax_port(const AX_SRC_DATA *src, uint32_t id)
{
    return zek_init_get_port_number(src->p_init, static_cast<int32_t>(id));
}

// Ports run from 0 to 59; a number of 60 or more means that the id has no port.
bool ax_has_port(const AX_SRC_DATA *src, uint32_t id) { return ax_port(src, id) < 60; }

// Device type the panel reports for the id's port (0xFFFF without one).
uint16_t ax_port_dev_type(const AX_SRC_DATA *src, uint32_t id)
{
    uint8_t port = ax_port(src, id);
    return port < 60 ? sys_data_get_dev_type(port) : 0xFFFF;
}

bool ax_is_vqe_class(const AX_SRC_DATA *src, uint32_t id)
{
    // An id without a port gives 0xFFFF, which masks to 0xF0F0, so it is not in the class.
    return (ax_port_dev_type(src, id) & DEV_CLASS_MASK) == DEV_CLASS_VQE;
}

bool ax_ok(const AX_SRC_DATA *src) { return src->ax_err.err_stat == AX_ERR_OK; }

// The source slots of the edit other than the recorder: A, B, audio and the
// C rolls, those holding a source.
template <typename F> void ax_for_each_source(const DC_DATA *dc, F f)
{
    // An empty slot holds LOGID_PGM_MAX and is skipped. Nothing removes duplicates: a source that
    // sits in two slots is visited twice.
    const DC_BKG &b = dc->bkg;
    const DC_SRC *fixed[3] = {&b.aroll, &b.broll, &b.audio};
    for (const DC_SRC *s : fixed)
        if (s->id != LOGID_PGM_MAX)
            f(*s);
    for (const DC_SRC &s : b.croll)
        if (s.id != LOGID_PGM_MAX)
            f(s);
}

// The recorders whose readiness and record inhibit are tested: R1-R4 of a
// multi-record edit up to the first without a port, else the recorder.
template <typename F> void ax_for_each_recorder(const AX_SRC_DATA *src, F f)
{
    const DC_DATA *dc = src->p_dc;
    if (dc->edt_sts & DC_STS_MULTI_REC) {
        for (uint32_t id = LOGID_R1; id <= LOGID_R4; ++id) {
            // The walk ends at the first gap. With ports on R1, R2 and R4, f sees R1 and R2 but
            // not R4; without a port on R1 it sees none.
            if (!ax_has_port(src, id))
                break;
            f(id);
        }
        return;
    }
    f(dc->bkg.rec.id);
}

// A refusal that has no message of its own still names one: without it the
// source record would say "no error" to the caller that shows it.
void ax_refuse_unknown(AX_SRC_DATA *src)
{
    ax_err_clear(&src->ax_err);
    src->ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
}

bool ax_src_ready(const AX_SRC_DATA *src, const char *who)
{
    if (src == nullptr || src->p_dc == nullptr || src->p_setup == nullptr || src->p_init == nullptr ||
        src->p_aux == nullptr) {
        std::fprintf(stderr, "[%s] source record without its references\n", who);
        return false;
    }
    return true;
}

void ax_set_dev_ready_id(AX_SRC_DATA *src, uint32_t id)
{
    // The listed states record the id as not ready. With another state the error record stays as
    // it was, so an error found for an earlier id survives.
    switch (get_dev_status(static_cast<int32_t>(id))) {
    case 0:
    case 1:
    case 2:
    case 25:
    case 26:
    case 255:
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_DEV_READY, id);
        break;
    default:
        break;
    }
}

void ax_set_vqe_dev_ready_err(AX_SRC_DATA *src, uint32_t id)
{
    // With a nonzero control setting these devices are not tested for readiness at all.
    if (zek_setup_get_vqe_control(src->p_setup) == 0)
        ax_set_dev_ready_id(src, id);
}

void ax_set_fm_dev_ready_err(AX_SRC_DATA *src, uint32_t id)
{
    uint8_t st = get_dev_status(static_cast<int32_t>(id));
    // A narrower list than for tape devices: status 2, an error for those, is accepted for a frame
    // memory.
    if (st == 0 || st == 25)
        ax_set_dev_ready_id(src, id);
}

// A disk device that is stopped (status 2) with a device file on its VDCP
// port is not waited for (it loads the file); R2-R4 always are.
bool ax_chk_ddr_dev_ready_err(const AX_SRC_DATA *src, uint32_t id)
{
    // True from this function exempts the device from the readiness test, so false here means that
    // the ordinary test applies.
    if (src->edit == AX_EDIT_SYNC_PLAY || (id >= LOGID_R2 && id <= LOGID_R4))
        return false;
    if (get_dev_status(static_cast<int32_t>(id)) != 2)
        return false;
    // The file name of R1 is looked up under R.
    const char *file = dc_get_dev_file_name(src->p_dc, id == LOGID_R1 ? uint32_t(LOGID_R) : id);
    if (file == nullptr || file[0] == '\0')
        return false;
    return pnl_setup_get_dev_type(static_cast<int32_t>(id)) == SERIAL_VDCP;
}

// The exemptions come first and the general test last. A switcher preview or a sync grade above 4
// ends it at once, then effects-class devices go by their own rule, then a stopped disk device
// with a file is let through.
void ax_set_vtr_dev_ready_err(AX_SRC_DATA *src, uint32_t id)
{
    if (src->edit == AX_EDIT_SW_PVW)
        return;
    if (zek_auxsetup_get_sync_grade(src->p_aux, static_cast<int32_t>(id)) > 4)
        return;
    if (ax_is_vqe_class(src, id)) {
        ax_set_vqe_dev_ready_err(src, id);
        return;
    }
    if (ax_chk_ddr_dev_ready_err(src, id))
        return;
    ax_set_dev_ready_id(src, id);
}

void ax_set_rec_inhi_id(AX_SRC_DATA *src, uint32_t id)
{
    if (ax_is_vqe_class(src, id))
        return;
    // The recorder R is reported as R1.
    const uint32_t asked = id == LOGID_R ? uint32_t(LOGID_R1) : id;
    // The inhibit is asked for R1 when the id is R, but the error carries the id that was passed
    // in.
    if (sys_data_chk_rec_inhi(static_cast<int32_t>(asked)))
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_REC_INHIBIT, id);
}

void ax_set_dev_file_err(AX_SRC_DATA *src, const DC_SRC &s)
{
    if (s.id == LOGID_PGM_MAX || s.devfile[0] == '\0')
        return;
    // A source without a port has no device type to compare, so its file name is not judged here.
    if (!ax_has_port(src, s.id))
        return;
    if (pnl_setup_get_dev_type(static_cast<int32_t>(s.id)) != SERIAL_VDCP)
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_ILGL_DEV_TYP, s.id);
}

// Checks the source's dmc value against the limits of its device, both ends included. With limits
// -100 and 300, a value of 300 passes and 301 is refused. Sources without the DMC set bit or with
// a sync grade above 4 are not checked.
void ax_set_dmc_range_id(AX_SRC_DATA *src, const DC_SRC &s)
{
    if ((s.time.set_map & DC_SET_DMC) == 0)
        return;
    if (zek_auxsetup_get_sync_grade(src->p_aux, static_cast<int32_t>(s.id)) > 4)
        return;
    int32_t rev = 0, fwd = 0;
    // A getter that returns 0 gave no limit, and the source then passes unchecked.
    if (zek_auxsetup_get_dmcrange_rev(src->p_aux, static_cast<int32_t>(s.id), &rev) == 0 ||
        zek_auxsetup_get_dmcrange_fwd(src->p_aux, static_cast<int32_t>(s.id), &fwd) == 0)
        return;
    if (s.time.dmc < rev || s.time.dmc > fwd)
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_DMC_RANGE, s.id);
}

// The chain of checks, each run only while the status is still "go on";
// the non-stop and file records run their own selection of the steps.
enum : uint32_t {
    // The bit positions are the indexes of step_fn in ax_run_chain: 0x10 is bit 4 and selects
    // ax_make_dev_file. A new step needs its bit, its table entry, the loop bound and AX_CHAIN_ALL
    // changed together.
    AX_CHAIN_ASGN = 0x1, AX_CHAIN_READY = 0x2, AX_CHAIN_VDCP = 0x4, AX_CHAIN_INHI = 0x8,
    AX_CHAIN_FILE = 0x10, AX_CHAIN_DMC = 0x20,
    AX_CHAIN_ALL = 0x3F,
};

int ax_run_chain(AX_SRC_DATA *src, uint32_t steps)
{
    static void (*const step_fn[6])(AX_SRC_DATA *) = {
        ax_make_no_asgn_lgid_err_stat, ax_make_dev_ready_err_stat, ax_make_rec_vdcp,
        ax_make_rec_inhi,              ax_make_dev_file,           ax_make_dmc_range,
    };
    for (int i = 0; i < 6; ++i) {
        if ((steps >> i & 1u) == 0)
            continue;
        // Has to come before the call, because each step begins by clearing ax_err: running one
        // more step after a refusal would erase the error and let the run pass.
        if (!ax_ok(src))
            return 0;
        step_fn[i](src);
    }
    // Covers the last step that ran, whose result the test in the loop has not seen.
    return ax_ok(src) ? 1 : 0;
}

// Step 6 of the check: the groups of the burst. kinds: with the conditions
// on the execution kind (record and previews), without them (non-stop and
// file records).
void ax_set_send_mask(AX_SRC_DATA *src, AX_DATA *plan, bool kinds)
{
    const uint8_t kind = src->edit;
    uint16_t mask = 0;
    if (zek_setup_get_swer_control(src->p_setup) != 1)
        mask |= AX_SEND_SWER;
    // With kinds off, the setup switch alone decides on the mixer; with kinds on, a switcher
    // preview leaves it out as well.
    if (zek_setup_get_mixer_control(src->p_setup) != 1 && (!kinds || kind != AX_EDIT_SW_PVW))
        mask |= AX_SEND_MIXER;
    mask |= AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM;
    if (ax_chk_keyevt(src))
        mask |= AX_SEND_KEYEVT;
    // The video process goes only with its setup switch on (the recorder
    // would otherwise carry an entry in every plan).
    const bool vp = ax_chk_swer_vp() != 0;
    if (!kinds || kind != AX_EDIT_SYNC_PLAY) {
        // The builder writes into the plan as part of the decision, so the plan given to the check
        // has to be the one that is completed afterwards.
        if (vp && ax_create_rec_swer_vp_data(plan, src))
            mask |= AX_SEND_SWER_VP;
    }
    // Groups that depend on the sources are left out of the two kinds that play the recorder
    // alone.
    if (!kinds || (kind != AX_EDIT_R_PVW && kind != AX_EDIT_RVW)) {
        if (ax_chk_swer_ev())
            mask |= AX_SEND_SWER_EV | AX_SEND_SWER_SS;
        // Shares its bit with the recorder's entry above: either builder producing something is
        // enough to send the group.
        if (vp && ax_create_swer_vp_data(plan, src))
            mask |= AX_SEND_SWER_VP;
        // Takes back the snapshot bit set together with the event bit, so events still go out when
        // snapshot transfer is off.
        if (zek_setup_get_ss_transfer(src->p_setup) == 0)
            mask &= static_cast<uint16_t>(~AX_SEND_SWER_SS);
        if (ax_chk_swer_ccr())
            mask |= AX_SEND_CCR;
        if (ax_chk_eff_ev())
            mask |= AX_SEND_KF_EV;
    }
    // Written once, when complete; until then the zero set by the calling check stands.
    Ax_Data_Send_F = mask;
}

} // namespace

// ---- the chain steps ----------------------------------------------------------

void ax_make_no_asgn_lgid_err_stat(AX_SRC_DATA *src)
{
    // Returns without an error being recorded, as src itself may be null.
    if (!ax_src_ready(src, "ax_make_no_asgn_lgid_err_stat"))
        return;
    ax_err_clear(&src->ax_err);
    if (src->edit == AX_EDIT_SW_PVW)
        return;
    // One bit per logical id, filled from the 60 ports and then asked for each id of the edit.
    uint32_t assigned[3] = {0, 0, 0};
    for (int port = 0; port < 60; ++port) {
        int32_t id = zek_init_get_logical_id(src->p_init, port);
        // Negative ids and those past R4 are dropped before they reach the bit set.
        if (id >= 0 && id <= static_cast<int32_t>(LOGID_R4))
            dm_idset_on(assigned, static_cast<uint32_t>(id));
    }
    // R has a port through R1: an edit recording on R passes when R1 is assigned.
    if (dm_idset_chk(assigned, LOGID_R1))
        dm_idset_on(assigned, LOGID_R);
    auto test = [&](uint32_t id) {
        // Ids outside the tape range pass without a port, so an effects or frame-memory source
        // raises no assignment error.
        if (ax_is_tape_id(id) && !dm_idset_chk(assigned, id))
            ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_ASGN_LGID, id);
    };
    const DC_DATA *dc = src->p_dc;
    if (src->edit != AX_EDIT_P_PVW)
        test(dc->bkg.rec.id);
    if (src->edit != AX_EDIT_R_PVW && src->edit != AX_EDIT_RVW)
        ax_for_each_source(dc, [&](const DC_SRC &s) { test(s.id); });
}

// Picks the readiness rule by id range. An id in none of the four ranges is not tested and leaves
// the error record alone. The record is not cleared here, so callers can run it over several ids
// and look at the result once.
void ax_set_dev_ready_err(AX_SRC_DATA *src, uint32_t id)
{
    if (!ax_src_ready(src, "ax_set_dev_ready_err"))
        return;
    if (ax_is_tape_id(id))
        ax_set_vtr_dev_ready_err(src, id);
    else if (id >= LOGID_PP && id <= LOGID_USR8)
        ax_set_dev_ready_id(src, id);
    else if (id >= LOGID_VQE1 && id <= LOGID_VQE8)
        ax_set_vqe_dev_ready_err(src, id);
    else if (id >= LOGID_FM1 && id <= LOGID_FM8)
        ax_set_fm_dev_ready_err(src, id);
}

void ax_make_dev_ready_err_stat(AX_SRC_DATA *src)
{
    if (!ax_src_ready(src, "ax_make_dev_ready_err_stat"))
        return;
    ax_err_clear(&src->ax_err);
    // Which side is tested follows the kind: P_PVW and SW_PVW skip the recorders, R_PVW and RVW
    // skip the sources, and the remaining kinds test both.
    if (src->edit != AX_EDIT_P_PVW && src->edit != AX_EDIT_SW_PVW)
        ax_for_each_recorder(src, [&](uint32_t id) { ax_set_dev_ready_err(src, id); });
    if (src->edit != AX_EDIT_R_PVW && src->edit != AX_EDIT_RVW)
        ax_for_each_source(src->p_dc, [&](const DC_SRC &s) { ax_set_dev_ready_err(src, s.id); });
}

void ax_set_rec_vdcp(AX_SRC_DATA *src, uint32_t id)
{
    if (!ax_src_ready(src, "ax_set_rec_vdcp"))
        return;
    if (!ax_has_port(src, id))
        return;
    if (pnl_setup_get_dev_type(static_cast<int32_t>(id)) != SERIAL_VDCP)
        return;
    // R1 to R4 share the sync grade stored for R, so the grade is read under R while the error
    // names the real id.
    const uint32_t grade_id = id >= LOGID_R1 && id <= LOGID_R4 ? uint32_t(LOGID_R) : id;
    // A VDCP recorder is accepted with grade 5 and no other.
    if (zek_auxsetup_get_sync_grade(src->p_aux, static_cast<int32_t>(grade_id)) != 5)
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_CANNOT_EX, id);
}

void ax_make_rec_vdcp(AX_SRC_DATA *src)
{
    if (!ax_src_ready(src, "ax_make_rec_vdcp"))
        return;
    ax_err_clear(&src->ax_err);
    // Both monitoring settings have to be nonzero for these previews to skip the test; with one of
    // them at zero the recorder is still checked.
    if ((src->edit == AX_EDIT_P_PVW || src->edit == AX_EDIT_SW_PVW) &&
        zek_setup_get_swer_monitoring(src->p_setup) != 0 && zek_setup_get_mixer_monitoring(src->p_setup) != 0)
        return;
    const uint32_t rec = src->p_dc->bkg.rec.id;
    ax_set_rec_vdcp(src, rec);
    // R2 to R4 are tested here whatever the multi-record flag says; those without a port drop out
    // inside ax_set_rec_vdcp.
    if (rec == LOGID_R)
        for (uint32_t id = LOGID_R2; id <= LOGID_R4; ++id)
            ax_set_rec_vdcp(src, id);
}

void ax_make_rec_inhi(AX_SRC_DATA *src)
{
    if (!ax_src_ready(src, "ax_make_rec_inhi"))
        return;
    ax_err_clear(&src->ax_err);
    // The inhibit matters for the kinds that really record; previews and reviews pass.
    if (src->edit != AX_EDIT_REC && src->edit != AX_EDIT_MAN_REC)
        return;
    ax_for_each_recorder(src, [&](uint32_t id) { ax_set_rec_inhi_id(src, id); });
}

void ax_make_dev_file(AX_SRC_DATA *src)
{
    if (!ax_src_ready(src, "ax_make_dev_file"))
        return;
    ax_err_clear(&src->ax_err);
    const DC_DATA *dc = src->p_dc;
    if (src->edit != AX_EDIT_P_PVW && src->edit != AX_EDIT_SW_PVW)
        ax_set_dev_file_err(src, dc->bkg.rec);
    if (src->edit != AX_EDIT_R_PVW && src->edit != AX_EDIT_RVW)
        ax_for_each_source(dc, [&](const DC_SRC &s) { ax_set_dev_file_err(src, s); });
}

void ax_make_dmc_range(AX_SRC_DATA *src)
{
    if (!ax_src_ready(src, "ax_make_dmc_range"))
        return;
    ax_err_clear(&src->ax_err);
    const DC_DATA *dc = src->p_dc;
    ax_for_each_source(dc, [&](const DC_SRC &s) {
        // A source that is also the recorder is left out of the range test.
        if (s.id != dc->bkg.rec.id)
            ax_set_dmc_range_id(src, s);
    });
}

// ---- the checks -----------------------------------------------------------------

int ax_check_emd(uint8_t kind, uint8_t part, const DC_EMD *emd)
{
    if (emd == nullptr)
        return 0;
    if (emd->type == 3) {
        if (kind == AX_EDIT_R_PVW)
            return 0;
        if (kind == AX_EDIT_PVW && part == AX_PART_IN)
            return 0;
    } else if (emd->type == 2) {
        if (kind == AX_EDIT_R_PVW && (part == AX_PART_TRANS || part == AX_PART_OUT))
            return 0;
    }
    return 1;
}

int ax_check_possible(AX_SRC_DATA *src, AX_DATA *plan)
{
    Ax_Data_Send_F = 0;
    if (!ax_src_ready(src, "ax_check_possible"))
        return 0;
    if (plan == nullptr) {
        std::fprintf(stderr, "[ax_check_possible] no plan\n");
        ax_refuse_unknown(src);
        return 0;
    }
    // An error already in the record refuses the run and is kept, so the caller has to hand in a
    // clear status.
    if (!ax_ok(src))
        return 0;
    DC_DATA *dc = src->p_dc;
    if (!ax_check_emd(src->edit, src->part, &dc->emd)) {
        ax_refuse_unknown(src);
        return 0;
    }
    // Compares kinds by number, so it depends on the order of the AX_EDIT values.
    if (src->edit <= AX_EDIT_SW_PVW && (dc->edt_sts & DC_STS_EXEC))
        last_edit_buf_store_preview();
    if (src->part == AX_PART_OUT && (dc->edt_sts & DC_STS_OPEN_END)) {
        const uint8_t kind = dc_get_eff_typ(dc);
        ax_err_clear(&src->ax_err);
        ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_OUT_POINT, dc->bkg.rec.id);
        // The error lists the recorder first, then the rolls concerned: kinds 6 and 12 add A and
        // B, 2 to 5 add B, others add A. Kind 3, for instance, names the recorder and B.
        if (kind == 6 || kind == 12) {
            ax_err_add_id(&src->ax_err, dc->bkg.aroll.id);
            ax_err_add_id(&src->ax_err, dc->bkg.broll.id);
        } else if (kind >= 2 && kind <= 5) {
            ax_err_add_id(&src->ax_err, dc->bkg.broll.id);
        } else {
            ax_err_add_id(&src->ax_err, dc->bkg.aroll.id);
        }
        return 0;
    }
    if (!ax_run_chain(src, AX_CHAIN_ALL))
        return 0;
    ax_set_send_mask(src, plan, true);
    disp_dm_running_time_init();
    return 1;
}

int ax_man_rec_check_possible(AX_SRC_DATA *src)
{
    Ax_Data_Send_F = 0;
    if (!ax_src_ready(src, "ax_man_rec_check_possible"))
        return 0;
    // Starts from a clear record, unlike ax_check_possible, which refuses on an error left there.
    ax_err_clear(&src->ax_err);
    const DC_DATA *dc = src->p_dc;
    const uint32_t rec = dc->bkg.rec.id;
    if (rec == LOGID_PGM_MAX) {
        src->ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
        return 0;
    }
    uint32_t list[4];
    int n = 0;
    // Here R stands for several machines as soon as R2 has a port. R3 and R4 are added one by one,
    // so ports on R1, R2 and R4 give a list of three, where ax_for_each_recorder would stop at R2.
    if (rec == LOGID_R && ax_has_port(src, LOGID_R2)) {
        list[n++] = LOGID_R1;
        list[n++] = LOGID_R2;
        for (uint32_t id = LOGID_R3; id <= LOGID_R4; ++id)
            if (ax_has_port(src, id))
                list[n++] = id;
    } else {
        list[n++] = rec;
    }
    for (int i = 0; i < n; ++i) {
        // Tested before the other steps because the VDCP and file helpers pass an id without a
        // port silently.
        if (!ax_has_port(src, list[i])) {
            ax_err_set(&src->ax_err, DISP_ERROR_MSG_AX_ASGN_LGID, list[i]);
            return 0;
        }
    }
    for (int i = 0; i < n; ++i)
        ax_set_dev_ready_err(src, list[i]);
    // Looked at after the whole list, so all recorders get the readiness test before the next kind
    // of test starts.
    if (!ax_ok(src))
        return 0;
    for (int i = 0; i < n; ++i)
        ax_set_rec_vdcp(src, list[i]);
    if (!ax_ok(src))
        return 0;
    for (int i = 0; i < n; ++i)
        ax_set_rec_inhi_id(src, list[i]);
    if (!ax_ok(src))
        return 0;
    ax_set_dev_file_err(src, dc->bkg.rec);
    if (!ax_ok(src))
        return 0;
    uint16_t mask = AX_SEND_DEV;
    if (zek_setup_get_swer_control(src->p_setup) != 1)
        mask |= AX_SEND_SWER;
    if (zek_setup_get_mixer_control(src->p_setup) != 1)
        mask |= AX_SEND_MIXER;
    Ax_Data_Send_F = mask;
    return 1;
}

// Speed events, a speed-event register 1-99 or a video process on a source
// of the edit: such an edit is not run as a fly edit.
static int ax_fly_edit_chk_dmc_evt(const DC_DATA *dc)
{
    auto has = [](const DC_SRC &s) {
        // A nonzero type in the first entry is enough to show that speed events exist.
        return s.dmcevt[0].type != 0 || (s.regno >= 1 && s.regno <= 99) || s.vproc.valid != 0;
    };
    const DC_BKG &b = dc->bkg;
    if (b.aroll.id != LOGID_PGM_MAX && has(b.aroll))
        return 1;
    // The B roll does not count with effect type 1, even if its slot holds a source.
    if (b.eff_typ != 1 && b.broll.id != LOGID_PGM_MAX && has(b.broll))
        return 1;
    if (b.audio.id != LOGID_PGM_MAX && has(b.audio))
        return 1;
    for (const DC_SRC &s : b.croll)
        if (s.id != LOGID_PGM_MAX && has(s))
            return 1;
    return 0;
}

// Returns 0 for a refusal, 1 when the fly edit may run, and 2 when the edit is not suited to one.
// With 2 the mask stays zero and no error is set, so callers must not treat it as a pass. The
// tests that give 2 come before the device chain, so such an edit is turned away without asking
// the devices.
int ax_fly_edit_check_possible(AX_SRC_DATA *src, uint32_t flags)
{
    Ax_Data_Send_F = 0;
    if (!ax_src_ready(src, "ax_fly_edit_check_possible"))
        return 0;
    if (!ax_ok(src))
        return 0;
    if (flags & 0x2) {
        ax_err_clear(&src->ax_err);
        src->ax_err.err_stat = DISP_ERROR_MSG_RCL_PAGE;
        return 0;
    }
    DC_DATA *dc = src->p_dc;
    const DC_BKG &b = dc->bkg;
    if (src->edit_mode == AX_EMD_1STEDIT || (src->edit_mode == AX_EMD_ASSEMBLE && src->edit == AX_EDIT_PVW))
        return 2;
    if (b.eff_typ == 6 || b.rec.id != LOGID_R)
        return 2;
    if (b.split.info[1].type != 0)
        return 2;
    if (dc->event.map != 0)
        return 2;
    if (ax_fly_edit_chk_dmc_evt(dc))
        return 2;
    if (dc->sw_event[0].type != 0 || (dc->edt_sts & DC_STS_SWVP) || dc->mx_event[0].type != 0)
        return 2;
    if (ax_chk_swer_ccr() && (dc->ccrdata.valid & 0x3) != 0)
        return 2;
    if (src->edit <= AX_EDIT_SW_PVW && (dc->edt_sts & DC_STS_EXEC))
        last_edit_buf_store_preview();
    if (!ax_run_chain(src, AX_CHAIN_ALL))
        return 0;
    const uint8_t sw = zek_setup_get_swer_control(src->p_setup);
    const uint8_t mx = zek_setup_get_mixer_control(src->p_setup);
    uint16_t mask = AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM;
    // Control settings 1 and 3 both leave the group out here, while the other checks exclude it
    // for 1 alone.
    if (sw != 1 && sw != 3)
        mask |= AX_SEND_SWER;
    if (mx != 1 && mx != 3)
        mask |= AX_SEND_MIXER;
    if (ax_chk_keyevt(src))
        mask |= AX_SEND_KEYEVT;
    Ax_Data_Send_F = mask;
    return 1;
}

int ax_ns_rec_check_possible(NS_REC_INF *ns, AX_SRC_DATA *src)
{
    Ax_Data_Send_F = 0;
    if (!ax_src_ready(src, "ax_ns_rec_check_possible"))
        return 0;
    if (ns == nullptr) {
        std::fprintf(stderr, "[ax_ns_rec_check_possible] no non-stop plan\n");
        ax_refuse_unknown(src);
        return 0;
    }
    if (!ax_ok(src))
        return 0;
    DC_DATA *dc = src->p_dc;
    if (dc->edt_sts & DC_STS_EXEC)
        last_edit_buf_store_preview();
    // Every source the run uses takes its C-roll slot for the assignment
    // and readiness steps; the slots are put back right after.
    std::memcpy(Ax_Ns_Croll_Save, dc->bkg.croll, sizeof(Ax_Ns_Croll_Save));
    for (uint32_t id = 1; id < LOGID_MAX; ++id) {
        // A tcfield of -1 marks an id the run does not use. Its slot keeps what the edit had
        // there, so a C roll already present is checked too.
        if (ns->inpos[id].tcfield == -1)
            continue;
        DC_SRC &s = dc->bkg.croll[id];
        s.id = static_cast<uint8_t>(id);
        std::memcpy(s.devfile, ns->devfile[id], sizeof(s.devfile));
        // The copy fills the whole field, so the end of the string is forced.
        s.devfile[sizeof(s.devfile) - 1] = '\0';
    }
    // The result is not needed here: an error stays in ax_err and makes the second chain return 0
    // before its first step. This way the C rolls are put back on the refused path as well.
    ax_run_chain(src, AX_CHAIN_ASGN | AX_CHAIN_READY);
    std::memcpy(dc->bkg.croll, Ax_Ns_Croll_Save, sizeof(Ax_Ns_Croll_Save));
    if (!ax_run_chain(src, AX_CHAIN_VDCP | AX_CHAIN_INHI | AX_CHAIN_FILE))
        return 0;
    uint16_t mask = AX_SEND_DEV | AX_SEND_GPI | AX_SEND_KF | AX_SEND_FM;
    if (zek_setup_get_swer_control(src->p_setup) != 1)
        mask |= AX_SEND_SWER;
    if (zek_setup_get_mixer_control(src->p_setup) != 1)
        mask |= AX_SEND_MIXER;
    if (ax_chk_keyevt(src))
        mask |= AX_SEND_KEYEVT;
    // Set from the setup switch alone, as there is no plan to build into yet; ax_create_swer_mixer
    // drops the bit later if nothing is built.
    if (ax_chk_swer_vp())
        mask |= AX_SEND_SWER_VP;
    if (ax_chk_swer_ev())
        mask |= AX_SEND_SWER_EV | AX_SEND_SWER_SS;
    if (zek_setup_get_ss_transfer(src->p_setup) == 0)
        mask &= static_cast<uint16_t>(~AX_SEND_SWER_SS);
    if (ax_chk_swer_ccr())
        mask |= AX_SEND_CCR;
    if (ax_chk_eff_ev())
        mask |= AX_SEND_KF_EV;
    Ax_Data_Send_F = mask;
    return 1;
}

int ax_file_rec_check_possible(AX_SRC_DATA *src, AX_DATA *plan)
{
    Ax_Data_Send_F = 0;
    if (!ax_src_ready(src, "ax_file_rec_check_possible"))
        return 0;
    if (plan == nullptr) {
        std::fprintf(stderr, "[ax_file_rec_check_possible] no plan\n");
        ax_refuse_unknown(src);
        return 0;
    }
    if (!ax_ok(src))
        return 0;
    // The recorder's VDCP grade and record inhibit steps are left out of this selection.
    if (!ax_run_chain(src, AX_CHAIN_ASGN | AX_CHAIN_READY | AX_CHAIN_FILE | AX_CHAIN_DMC))
        return 0;
    // With kinds off, the video process of both recorder and sources is considered whatever
    // src->edit says.
    ax_set_send_mask(src, plan, false);
    return 1;
}
