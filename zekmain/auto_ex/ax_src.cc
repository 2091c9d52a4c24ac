// The auto-edit source record: what is executed and from where, its error
// status from the checked edit, the reference times, the record-operation
// flags and the logical-id bitmap.
#include <cstdio>
#include <cstring>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_exec_local.h"
#include "zekmain/auto_ex/ax_swer.h"
#include "zekmain/auto_ex/ax_track.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_scrl_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

// Bit 0 and bit 1 are set by ax_make_rec_op and read through ax_get_rec_op. The value describes
// the edit last passed there, so it has to be made again when the edit changes.
uint32_t Ax_Rec_Op;
// One bit for each logical id, 32 to a word: id 40 is bit 8 of word 1. It is shared by the whole
// program and collects ids until ax_init_lgid_bitmap clears it.
uint32_t Ax_Data_LgId_Bitmap[3];

namespace {

// The open-end-cleared copy of the DC that the error status is taken from
// (large: kept out of the stack; the editor runs one execution at a time).
DC_DATA Ax_Err_Dc;

} // namespace

// ---- error status ------------------------------------------------------------

void ax_err_clear(AX_ERR *err)
{
    err->err_stat = AX_ERR_OK;
    err->err_lgid[0] = err->err_lgid[1] = err->err_lgid[2] = 0;
}

// Replaces the code but only adds the id. Ids marked earlier stay set until ax_err_clear, which is
// why both status makers clear the record first.
void ax_err_set(AX_ERR *err, uint8_t code, uint32_t id)
{
    err->err_stat = code;
    ax_err_add_id(err, id);
}

void ax_err_add_id(AX_ERR *err, uint32_t id)
{
    // Only real devices are shown; 78 (no source) never is.
    if (id <= LOGID_R4)
        err->err_lgid[id / 32] |= 1u << (id % 32);
}

// Finds the one error to show for an edit that cannot be executed. The tests run in order of
// priority and the first hit ends the search, so an edit with an unmounted reel and no A source
// reports the reel alone. An executable edit leaves the status at AX_ERR_OK.
void ax_make_err_stat(AX_ERR *err, const DC_DATA *dc)
{
    ax_err_clear(err);
    if (dc == nullptr) {
        std::fprintf(stderr, "[ax_make_err_stat] no checked edit\n");
        err->err_stat = DISP_ERROR_MSG_UNKNOWN;
        return;
    }
    const DC_BKG &b = dc->bkg;
    const uint32_t e = b.err_map;
    // This stored type has a single value for all keys. dc_get_eff_typ, used further down, divides
    // keys into kinds 7 to 18, so the two numbers must not be mixed.
    const uint8_t eff = b.eff_typ; // 1 cut, 6 MAN, 7 key
    if (dc->edt_sts & DC_STS_EXEC)
        return;
    if (e & (DC_ERR_UNMNT | DC_ERR_NO_REEL)) {
        err->err_stat = DISP_ERROR_MSG_UNMNT;
        return;
    }
    if (e & DC_ERR_NO_EMD) {
        err->err_stat = DISP_ERROR_MSG_AX_EDIT_MODE;
        return;
    }
    if (e & DC_ERR_NO_A) {
        err->err_stat = eff == 1   ? DISP_ERROR_MSG_AX_SRC
                        : eff == 6 ? DISP_ERROR_MSG_AX_BGA_SRC
                        : eff == 7 ? DISP_ERROR_MSG_AX_BG_SRC
                                   : DISP_ERROR_MSG_AX_FRM_SRC;
        return;
    }
    if (e & DC_ERR_NO_B) {
        err->err_stat = eff == 6   ? DISP_ERROR_MSG_AX_BGB_SRC
                        : eff == 7 ? DISP_ERROR_MSG_AX_FG_SRC
                                   : DISP_ERROR_MSG_AX_TO_SRC;
        return;
    }
    // Two separate conflicts share this flag. If neither pair of ids is equal, no message is
    // chosen and the search goes on with the tests below.
    if (e & DC_ERR_SAME_AB) {
        if (b.broll.id == b.aroll.id) {
            ax_err_set(err, DISP_ERROR_MSG_AX_CFT_SRC, b.aroll.id);
            return;
        }
        if (b.audio.id == b.rec.id) {
            ax_err_set(err, DISP_ERROR_MSG_AX_CFT_SRC, b.rec.id);
            return;
        }
    }
    if (e & DC_ERR_REC_IS_SRC) {
        err->err_stat = DISP_ERROR_MSG_AX_ILGL_EDIT_MODE;
        return;
    }
    // No flag gave a reason, so the edit is examined in detail. If that check finds nothing
    // either, the status stays DC_CHK_EDIT_OK and the default case reports an unknown error,
    // because the edit is still not executable.
    DC_CHK_EDIT_DATA chk{};
    chk.stat = DC_CHK_EDIT_OK;
    chk.err_lgid = LOGID_PGM_MAX;
    dc_chk_edit_stat(&chk, dc);
    switch (chk.stat) {
    case DC_CHK_EDIT_ILGL_CUT_SRC_DUR:
    case DC_CHK_EDIT_ILGL_R_DUR:
    case DC_CHK_EDIT_ILGL_BROLL_DUR:
    case DC_CHK_EDIT_ILGL_BGA_DUR:
    case DC_CHK_EDIT_ILGL_BGB_DUR:
    case DC_CHK_EDIT_ILGL_BG_DUR:
    case DC_CHK_EDIT_ILGL_FG_DUR:
        ax_err_set(err, DISP_ERROR_MSG_AX_ILGL_DUR, chk.err_lgid);
        break;
    // The recorder is always marked, then the sources whose out point may be the missing one.
    // Kinds 2 to 5 add B; 6, 12 and 18 add A and B; 7 to 11 add A, and B only when it has no
    // duration; the rest add A. A key of kind 7 with a B duration of 0 thus marks all three.
    case DC_CHK_EDIT_UNDEF_OUT_POINT: {
        const uint8_t kind = dc_get_eff_typ(dc);
        ax_err_set(err, DISP_ERROR_MSG_AX_OUT_POINT, b.rec.id);
        if (kind >= 2 && kind <= 5) {
            ax_err_add_id(err, b.broll.id);
        } else if (kind == 6 || kind == 12 || kind == 18) {
            ax_err_add_id(err, b.aroll.id);
            ax_err_add_id(err, b.broll.id);
        } else if (kind >= 7 && kind <= 11) {
            ax_err_add_id(err, b.aroll.id);
            if (dc_get_broll_dur(dc) == 0)
                ax_err_add_id(err, b.broll.id);
        } else {
            ax_err_add_id(err, b.aroll.id);
        }
        break;
    }
    case DC_CHK_EDIT_UNDEF_EDIT_POINT:
        err->err_stat = DISP_ERROR_MSG_AX_EDIT_POINT;
        break;
    case DC_CHK_EDIT_ILGL_SPLIT:
        err->err_stat = DISP_ERROR_MSG_AX_SPLIT;
        break;
    default:
        err->err_stat = DISP_ERROR_MSG_UNKNOWN;
        break;
    }
}

// A review has just one test here: whether the recorder's reel is unmounted. Errors of the sources
// are ignored, so an edit that ax_make_err_stat rejects can still come out as AX_ERR_OK.
void ax_rvw_make_err_stat(AX_ERR *err, const DC_DATA *dc)
{
    ax_err_clear(err);
    if (dc == nullptr) {
        std::fprintf(stderr, "[ax_rvw_make_err_stat] no checked edit\n");
        err->err_stat = DISP_ERROR_MSG_UNKNOWN;
        return;
    }
    if (dm_chk_is_unmnt(dc->bkg.rec.id))
        err->err_stat = DISP_ERROR_MSG_UNMNT;
}

// ---- source record -------------------------------------------------------------

uint8_t ax_get_edit(int dlg_mode)
{
    // Automatic recording counts as recording, and any mode not listed becomes an ordinary
    // preview. AX_EDIT_RVW is not among the results, so a review has to be named by the caller.
    switch (dlg_mode) {
    case DLG_MODE_P_PVW:
        return AX_EDIT_P_PVW;
    case DLG_MODE_R_PVW:
        return AX_EDIT_R_PVW;
    case DLG_MODE_SW_PVW:
        return AX_EDIT_SW_PVW;
    case DLG_MODE_REC:
    case DLG_MODE_AUTO_REC:
        return AX_EDIT_REC;
    default:
        return AX_EDIT_PVW;
    }
}

uint8_t ax_get_part(int dlg_step)
{
    if (dlg_step == DLG_STEP_TRANS)
        return AX_PART_TRANS;
    if (dlg_step == DLG_STEP_OUT)
        return AX_PART_OUT;
    return AX_PART_IN;
}

// Only inserts (type 1) look at the channel maps. An insert with neither video nor audio selected
// gives AX_EMD_NONE, the same as an unknown type.
static uint8_t ax_src_edit_mode(const DC_EMD &emd)
{
    switch (emd.type) {
    case 3:
        return AX_EMD_1STEDIT;
    case 2:
        return AX_EMD_ASSEMBLE;
    case 1:
        if (emd.v_map != 0 && emd.a_map != 0)
            return AX_EMD_INS_VA;
        if (emd.v_map != 0)
            return AX_EMD_INS_V;
        if (emd.a_map != 0)
            return AX_EMD_INS_A;
        return AX_EMD_NONE;
    default:
        return AX_EMD_NONE;
    }
}

void ax_create_src_data(AX_SRC_DATA *src, uint8_t kind) { ax_create_src_data_dc(src, kind, dc_get_cur_dcdata()); }

// Fills the record in a fixed order: settings and times, then the event bits, then the error
// status. The later steps read what the earlier ones stored. Without a checked edit the record is
// still usable: pointers are null, trans_start is -1 for no transition, and the error is set to
// unknown.
void ax_create_src_data_dc(AX_SRC_DATA *src, uint8_t kind, DC_DATA *dc)
{
    if (src == nullptr)
        return;
    std::memset(src, 0, sizeof(*src));
    if (dc == nullptr) {
        std::fprintf(stderr, "[ax_create_src_data] no checked edit\n");
        src->edit = kind;
        src->trans_start = -1;
        src->ax_err.err_stat = DISP_ERROR_MSG_UNKNOWN;
        return;
    }
    src->edit = kind;
    src->part = kind == AX_EDIT_SW_PVW ? uint8_t(AX_PART_IN) : ax_get_part(keycode_get_dlg_step());
    src->edit_mode = ax_src_edit_mode(dc->emd);
    // An open-ended edit has no duration of its own, so ten hours in the recorder's time-code type
    // stands in for it. Later code can then compare times as usual.
    if (dc->edt_sts & DC_STS_OPEN_END)
        src->rec_dur = TcGetInfField(TCINF_10H, dc_get_rec_tctype(dc));
    else
        src->rec_dur = dc_get_rec_dur(dc);
    src->trans_start = ax_get_trans_start_ref_time(dc);
    src->p_setup = zek_setup_get_cur_setup_data();
    src->p_init = zek_init_get_cur_init_data();
    src->p_aux = zek_auxsetup_get_cur_auxsetup_data();
    src->p_dc = dc;
    uint32_t ub = 0;
    // User bits given in a note of the current edit take precedence over the ones in the initial
    // settings.
    if (keycode_note_get_ub(dm_get_cur_dmdata(), &ub) == 1)
        src->usrs_bit = ub;
    else
        src->usrs_bit = zek_init_get_user_bit(src->p_init);
    // Must come before the error status below: a learn execution sets part back to AX_PART_IN, and
    // part decides there how an open end is judged.
    ax_make_evt(src);
    if (kind == AX_EDIT_RVW) {
        ax_rvw_make_err_stat(&src->ax_err, dc);
    } else {
        // The check works on a copy because the flag change must not reach the real edit. The
        // comparison avoids copying the structure onto itself if the caller passed that very copy.
        if (&Ax_Err_Dc != dc)
            Ax_Err_Dc = *dc;
        // The open-end flag stays in the copy only when execution starts at the out point. For the
        // other parts the edit is checked as if its end were closed.
        if (src->part != AX_PART_OUT)
            Ax_Err_Dc.edt_sts &= ~DC_STS_OPEN_END;
        ax_make_err_stat(&src->ax_err, &Ax_Err_Dc);
    }
}

void ax_make_evt(AX_SRC_DATA *src)
{
    src->evt_bit = 0;
    // The speed-event and key-frame recall registrations mark bits 1 and 0.
    ax_make_dmc_ev_info(src);
    ax_make_kf_rcl_ev_info(src);
    if (ax_chk_swr_lrn_exe(src)) {
        src->evt_bit |= AX_EVT_SWER_LRN;
        src->part = AX_PART_IN;
    }
    if (ax_chk_mix_lrn_exe(src)) {
        src->evt_bit |= AX_EVT_MIXER_LRN;
        src->part = AX_PART_IN;
    }
}

// Brings combinations that make no sense to a nearby valid one. A preview of a first or assemble
// edit that starts after the in point becomes AX_EDIT_P_PVW. Cuts (1) and kind 6 have no automatic
// transition, so starting at the transition means starting at the in point. The first rule looks
// at part before the second one changes it.
void ax_norm_src_data(AX_SRC_DATA *src)
{
    if (src == nullptr || src->p_dc == nullptr)
        return;
    if ((src->edit_mode == AX_EMD_1STEDIT || src->edit_mode == AX_EMD_ASSEMBLE) && src->edit == AX_EDIT_PVW &&
        src->part != AX_PART_IN)
        src->edit = AX_EDIT_P_PVW;
    const uint8_t kind = dc_get_eff_typ(src->p_dc);
    if (src->part == AX_PART_TRANS && (kind == 1 || kind == 6))
        src->part = AX_PART_IN;
}

// ---- record-operation flags ------------------------------------------------------

void ax_make_rec_op(DM_DATA *dm)
{
    // Bit 0 starts set and survives unless lo_ChkModEdit reports something. A null edit, or one
    // without bit 0x2 in edittag, therefore ends with the value 1. For a tagged edit that passes
    // the check and carries the end edit number the result is 3.
    Ax_Rec_Op = 1;
    if (dm == nullptr) {
        std::fprintf(stderr, "[ax_make_rec_op] no edit\n");
        return;
    }
    if ((dm->edittag & 0x2) == 0)
        return;
    const uint8_t option = zek_init_get_edl_master_sub_src_str(zek_init_get_cur_init_data()) == 1 ? 7 : 3;
    if (lo_ChkModEdit(dm, option) != 0)
        Ax_Rec_Op &= ~1u;
    if (dm->editnum == lo_GetEditNumberEnd())
        Ax_Rec_Op |= 2u;
    else
        Ax_Rec_Op &= ~2u;
}

uint32_t ax_get_rec_op() { return Ax_Rec_Op; }

// ---- reference times ---------------------------------------------------------------

int32_t ax_get_trans_point_ref_time(const DC_DATA *dc)
{
    // Picks the length that runs before the transition. Kinds 7 to 11 wait for the key delay, kind
    // 12 starts at once, kinds 13 to 18 run through the B duration first, and the others run
    // through the A duration.
    const uint8_t kind = dc_get_eff_typ(dc);
    if (kind >= 7 && kind <= 11)
        return dc_get_key_dly(dc);
    if (kind == 12)
        return 0;
    if (kind >= 13 && kind <= 18)
        return dc_get_broll_dur(dc);
    return dc_get_aroll_dur(dc);
}

// Clears the lowest bit, which rounds downwards for negative values too: 31 becomes 30 and -3
// becomes -4.
static int32_t ax_even_down(int32_t t) { return t & ~int32_t(1); }

// Gives -1 when there is no automatic transition. Otherwise the point is made even, and with
// transition point 1 the start moves ahead by half the rate. An A duration of 61 and a rate of 20
// give 60, or 50 with point 1. The result can be negative when the point lies close to zero.
int32_t ax_get_trans_start_ref_time(const DC_DATA *dc)
{
    const uint8_t kind = dc_get_eff_typ(dc);
    if (kind == 1 || kind == 6)
        return -1;
    int32_t t = ax_even_down(ax_get_trans_point_ref_time(dc));
    if (dc_get_tran_point(dc) == 1)
        t -= dc_get_tran_rate(dc) / 2;
    return t;
}

// The second transition takes a key out again after the B duration, so only kinds 7 to 11 have
// one. 0 means none, and the caller tests for a value above 0.
int32_t ax_get_trans_start_2nd_ref_time(const DC_DATA *dc)
{
    const uint8_t kind = dc_get_eff_typ(dc);
    if (kind < 7 || kind > 11)
        return 0;
    const int32_t rate = dc_get_tran_rate(dc);
    const int32_t bd = dc_get_broll_dur(dc);
    const int32_t rd = dc_get_rec_dur(dc);
    int32_t k = dc_get_key_dly(dc);
    if (dc_get_tran_point(dc) == 1)
        k -= rate / 2;
    const int32_t t = k + bd;
    bool take;
    // Decides whether the second transition still fits. With a delay of 30, a B duration of 100
    // and a rate of 20 it would start at 130. Kind 7 needs only a recording longer than 130, while
    // kinds 8 to 11 need at least 150 so that it can finish. An open end sets no limit, so any B
    // duration will do.
    if (dc->edt_sts & DC_STS_OPEN_END)
        take = bd != 0;
    else if (kind == 7)
        take = t < rd;
    else
        take = rd >= t + rate;
    return take ? ax_even_down(t) : 0;
}

// ---- logical-id bitmap ---------------------------------------------------------------

void ax_init_lgid_bitmap()
{
    for (uint32_t &w : Ax_Data_LgId_Bitmap)
        w = 0;
}

void ax_set_lgid_bitmap(uint32_t id)
{
    if (id > LOGID_PGM) {
        std::fprintf(stderr, "[ax_set_lgid_bitmap] logical id %u out of range\n", id);
        return;
    }
    Ax_Data_LgId_Bitmap[id / 32] |= 1u << (id % 32);
}

// Out-of-range ids are simply not in the set, and unlike the setter this prints nothing.
int ax_chk_lgid_bitmap(uint32_t id)
{
    if (id > LOGID_PGM)
        return 0;
    return (Ax_Data_LgId_Bitmap[id / 32] >> (id % 32)) & 1u ? 1 : 0;
}
