// The DM buffers, logical-id names, start values and ALL CLEAR.
#include "zekmain/dm_data/dm_data.h"

#include <cstring>

#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

// Indexed by logical id, so the order is fixed: R is 0, P/P is 42, R1 is 73 and PGM is 77.
const char *const dm_lgid_name_table[78] = {
    "R",      "P1",      "P2",      "P3",      "P4",      "P5",      "P6",      "P7",
    "P8",     "P9",      "P10",     "P11",     "P12",     "Aux1",    "Aux2",    "Aux3",
    "Aux4",   "Aux5",    "Aux6",    "Aux7",    "Aux8",    "UnMnt1",  "UnMnt2",  "UnMnt3",
    "UnMnt4", "UnMnt5",  "UnMnt6",  "UnMnt7",  "UnMnt8",  "UnMnt9",  "UnMnt10", "UnMnt11",
    "UnMnt12", "UnMnt13", "UnMnt14", "UnMnt15", "UnMnt16", "UnMnt17", "UnMnt18", "UnMnt19",
    "UnMnt20", "UnMnt21", "P/P",    "M/E1",    "M/E2",    "M/E3",    "User1",   "User2",
    "User3",  "User4",   "User5",   "User6",   "User7",   "User8",   "VQE1",    "VQE2",
    "VQE3",   "VQE4",    "VQE5",    "VQE6",    "VQE7",    "VQE8",    "FM1",     "FM2",
    "FM3",    "FM4",     "FM5",     "FM6",     "FM7",     "FM8",     "Color1",  "Color2",
    "Black",  "R1",      "R2",      "R3",      "R4",      "PGM",
};

const char *const dm_audio_name_table[DM_EDITMODE_MAX] = {
    "1st-Ed", "Assemble", "Video", "A1",  "A2",  "A3",  "A4",  "A5",  "A6", "A7",
    "A8",     "A9",       "A10",   "A11", "A12", "A13", "A14", "A15", "A16",
};

// The three index variables below decide which buffer plays which part, so a role can move by
// changing an index without copying the data.
DM_DATA Dm_Data[3];
uint8_t Cur_dm_index = 0;
uint8_t Last_edit_buf_index = 1;
uint8_t Last_edit_tmp_buf_index = 2;
DM_DATA New_Page_Dm_Data;
DM_DATA Tmp_Dm_Data;
// Holds the result of the last ALL CLEAR; dm_all_clear_dmdata both builds in it and compares
// against it.
DM_DATA CLR_ALL_Dm_Data;
DM_DATA Dm_Save_Buf;
DM_DATA Edit_Cons_Internal_Dm;
DC_DATA Rcl_Ed_Dc;
uint8_t Last_edit_Reg_Mod_F = 0;
void (*const Dm_Set_Toggle_Fld[2])(DM_DATA *dm, uint32_t id) = {dm_toggle_inpoint_fld,
                                                                 dm_toggle_outpoint_fld};

// An index above 2 falls back to buffer 0, so the getters never return a pointer outside the
// array.
static DM_DATA *dm_buf(uint8_t index) { return &Dm_Data[index < 3 ? index : 0]; }

DM_DATA *dm_get_cur_dmdata() { return dm_buf(Cur_dm_index); }
DM_DATA *dm_get_last_ed_dmdata() { return dm_buf(Last_edit_buf_index); }
DM_DATA *dm_get_last_ed_tmp_dmdata() { return dm_buf(Last_edit_tmp_buf_index); }
DM_DATA *dm_get_new_page_dmdata() { return &New_Page_Dm_Data; }
DM_DATA *dm_get_tmp_dmdata() { return &Tmp_Dm_Data; }

void dm_copy_dmdata(DM_DATA *dst, const DM_DATA *src) {
    // memcpy must not be given overlapping memory, so copying a buffer onto itself is skipped.
    if (dst != src) std::memcpy(dst, src, sizeof *dst);
}

int32_t dm_one_second() { return TcGetInfField(TCINF_01S, static_cast<uint8_t>(dm_env()->frame_rate())); }

int dm_chk_is_unmnt(uint32_t id) { return id >= LOGID_UNMNT1 && id <= LOGID_UNMNT21 ? 1 : 0; }

void dm_apply_dmdata_from_auxetup(DM_DATA *dm, const struct _ZEK_AUXSETUP_DATA *auxsetup) {
    for (uint32_t id = 0; id < LOGID_MAX; id++) dm_env()->auxsetup_get_reel_name(auxsetup, dm->tcreel[id], id);
}

int dm_sync_dmdata_from_auxetup(DM_DATA *dm, struct _ZEK_AUXSETUP_DATA *auxsetup) {
    const DM_ENV *env = dm_env();
    static DM_DATA kept_dm;
    uint8_t kept_reels[LOGID_MAX][7];
    // The untouched copy is what dm_mv_dev_file later compares with the renamed data. Being
    // static, it is shared between calls, so the function must not be entered twice at once.
    dm_copy_dmdata(&kept_dm, dm);
    // All names are read before any is set, because set_reel_name may write the store they come
    // from, as it does in the default table.
    for (uint32_t id = 0; id < LOGID_MAX; id++) env->auxsetup_get_reel_name(auxsetup, kept_reels[id], id);
    for (uint32_t id = 0; id <= LOGID_AUX8; id++) env->set_reel_name(id, kept_reels[id]);
    for (uint32_t id = 0; id < LOGID_MAX; id++) std::memcpy(dm->tcreel[id], kept_reels[id], 7);
    // Must run after the new names are in dm, since it takes the old and the new state together.
    int r = dm_mv_dev_file(&kept_dm, dm);
    for (uint32_t id = 0; id < LOGID_MAX; id++) env->auxsetup_set_reel_name(auxsetup, kept_reels[id], id);
    return r;
}

void dm_init_dmdata(DM_DATA *dm) {
    const DM_ENV *env = dm_env();
    const uint8_t rate = static_cast<uint8_t>(env->frame_rate());
    // Everything starts at zero; the lines below set just what needs another start value.
    std::memset(dm, 0, sizeof *dm);
    dm->editnum = static_cast<uint16_t>(env->lo_GetEditNumberNew());
    dm->dmbase = env->decision_base();
    dm->effbase = env->edit_point_data();
    dm->efftype.type = DM_EFF_CUT;
    dm->efftype.fromsrc = LOGID_P1;
    dm->efftype.tosrc = LOGID_PGM_MAX;
    dm->efftype.fgsrc = LOGID_PGM_MAX;
    dm->editmode[0] |= (1u << DM_EDITMODE_VIDEO) | (1u << DM_EDITMODE_AUDIO1) | (1u << (DM_EDITMODE_AUDIO1 + 1));
    TcSetDurData(&dm->efftype.keydly, 0, rate);
    dm->efftype.markkeysrc = LOGID_PGM_MAX;
    TcSetPosData(&dm->efftype.markkeypos, -1, rate);
    TcSetDurData(&dm->efftype.transtime, dm_one_second(), rate);
    TcSetDurData(&dm->efftype.keytranstime, dm_one_second(), rate);
    dm->audiosrc = LOGID_PGM_MAX;
    dm->rec = LOGID_R;
    dm_apply_dmdata_from_auxetup(dm, env->auxsetup_cur());
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        TCDATA &t = dm->tcdata[id];
        // The value -1 is a filler: the zero stat left by memset is what makes dc_tc treat the
        // point as unknown.
        TcSetPosData(&t.inpoint.pos, -1, 0);
        TcSetPosData(&t.outpoint.pos, -1, 0);
        TcSetDurData(&t.duration.dur, -1, 0);
        // Normal speed is stored even though validflag is 0, so the field does not read as a
        // still.
        t.dmcdata.dmcspeed = 1000;
    }
    for (int n = 0; n < 2; n++) {
        dm->splitdata[n].marksrc = LOGID_PGM_MAX;
        dm->splitdata[n].markpos.tcfield = -1;
    }
    dm_init_gpi_data(dm);
    dm_dmcevt_all_clr(dm);
    dm_clr_all_vproc(dm);
    dm_clr_all_swvp(dm);
    dm_clr_all_tmpxpt(dm);
    dm_all_init_keyevt_data(dm);
    dm_all_clr_fmfiledata(dm);
}

void dm_init_new_page_dmdata() { New_Page_Dm_Data.editnum = 0xFFFF; }

void dm_all_clear_dmdata(DM_DATA *dm) {
    const DM_ENV *env = dm_env();
    env->sys_data_update_dev_tc_type();
    // A buffer byte for byte equal to the last clear result has nothing left to clear, so no LAST
    // X store or redraw follows. The device timecode types are refreshed before this test in
    // either case.
    if (std::memcmp(dm, &CLR_ALL_Dm_Data, sizeof *dm) == 0) return;
    if (env->keycode_const_reg_get_index() != 0) env->keycode_const_reg_set_index(0);
    env->auto_rec_log_clr_popup();

    DM_DATA *c = &CLR_ALL_Dm_Data;
    // The clear is built in a copy, so dm keeps its old contents for the comparison further down.
    // Whatever the steps below do not reset carries over.
    dm_copy_dmdata(c, dm);
    c->dmbase = env->decision_base();
    c->preread = 0;
    // Drops the three send marks and leaves the other edit tags as they were.
    c->edittag &= ~(DM_EDITTAG_EFF_SEND | DM_EDITTAG_SWVP_SEND | DM_EDITTAG_SWVP_R_SEND);
    c->rec = LOGID_R;
    c->efftype.type = DM_EFF_CUT;
    c->efftype.fromsrc = LOGID_P1;
    c->efftype.tosrc = LOGID_PGM_MAX;
    c->efftype.fgsrc = LOGID_PGM_MAX;
    dm_clr_markkeydly(c);
    c->audiosrc = LOGID_PGM_MAX;
    dm_clr_csrc(c, DM_CSRC);
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        TCDATA &t = c->tcdata[id];
        // Clearing the stats is enough to make the points unknown; their old positions stay in the
        // record.
        t.inpoint.stat = 0;
        t.outpoint.stat = 0;
        t.duration.stat = 0;
        t.dmcdata.validflag = 0;
        t.dmcdata.dmcspeed = 1000;
    }
    dm_clr_unmnt_reel(c);
    dm_all_clr_dev_file(c);
    dm_all_clr_fmfiledata(c);
    dm_set_split_data_stat(c, 0, 0);
    dm_set_split_data_stat(c, 1, 0);
    dm_init_gpi_data(c);
    std::memset(&c->note, 0, sizeof c->note);
    dm_clr_evt(c, 0x7);
    dm_set_reg_path(c, nullptr);
    dm_dmcevt_all_clr(c);
    dm_clr_all_vproc(c);
    dm_clr_all_swvp(c);
    dm_swevt_all_clr(c);
    dm_mxevt_all_clr(c);
    dm_all_clr_ms(c);
    dm_clr_all_ccrdata(c);
    dm_clr_all_tmpxpt(c);
    dm_all_init_keyevt_data(c);

    // LAST X is stored if the timing data changed, and before the copy below, while dm still holds
    // the old values.
    if (std::memcmp(c->tcdata, dm->tcdata, sizeof c->tcdata) != 0) {
        env->last_x_buf_store();
        env->last_x_buf_unlock();
    }
    // From here dm equals CLR_ALL_Dm_Data, which is what lets a repeated clear return early.
    dm_copy_dmdata(dm, c);
    env->disp_up_scrl_layout();
    env->disp_dm_main();
}
