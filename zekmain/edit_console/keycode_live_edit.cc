// LIVE EDIT: F1 starts a fly preview, F2 a fly record of the composed edit.
// A start the execution accepts moves to the fly-edit console (console mode
// 8) with the sources the edit uses on the function keys; a refused one
// shows why on the dialog's error line.
#include "zekmain/edit_console/keycode_live_edit.h"

#include <cstring>
#include <initializer_list>

#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

namespace {

// Work buffers of one start, used by this dialog's code alone. fly_edit_exec clears both, fills
// Fly_Src from the edit and has it checked; Fly_Plan is built from it after the check accepts.
// refused() reads the error out of Fly_Src, so it must not be cleared in between.
AX_DATA Fly_Plan;
AX_SRC_DATA Fly_Src;

// Value of the edit argument that selects the preview; any other value takes the record branch.
constexpr int EDIT_FLY_PVW = 1;
constexpr uint32_t EDT_TAG_BIT8 = 0x100;

// The order in which sources take the function keys F1-F10.
struct FuncRange {
    // Both ends belong to the range.
    LOGID first;
    LOGID last;
};
constexpr FuncRange func_order[] = {
    {1, 12},  // P1-P12
    {54, 61}, // VQE1-VQE8
    {43, 45}, // M/E1-M/E3
    {42, 42}, // P/P
    {46, 53}, // USER1-USER8
    {62, 69}, // FM1-FM8
    {13, 20}, // AUX1-AUX8
    {70, 72}, // CB1, CB2, BLACK
};

FLY_EDIT_INFO &fly() { return LiveEditInfo.fly; }

// The three 32-bit words hold ids 0 to 95: id 43, for example, is bit 11 of word 1. Larger ids
// count as not in the set, and set_add and set_remove ignore them, so no access runs past the
// third word.
bool in_set(const uint32_t *set, uint32_t id) { return id < 96 && (set[id / 32] >> (id % 32) & 1u) != 0; }
void set_add(uint32_t *set, uint32_t id)
{
    if (id < 96)
        set[id / 32] |= 1u << (id % 32);
}
void set_remove(uint32_t *set, uint32_t id)
{
    if (id < 96)
        set[id / 32] &= ~(1u << (id % 32));
}

void refused(int edit)
{
    // This status carries nothing to show, so the dialog stays as it is.
    if (Fly_Src.ax_err.err_stat == DISP_ERROR_MSG_UNKNOWN)
        return;
    keycode_init_dlg();
    disp_dm_all_in_out_dur();
    event_set_dlg(0);
    // With a background dialog open, its title, messages and function keys are left alone and just
    // the error line is added.
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_INIT) {
        disp_set_dlg_title(edit == EDIT_FLY_PVW ? DISP_DLG_TITLE_FLY_PVW : DISP_DLG_TITLE_FLY_REC);
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_msg_snd(0);
        disp_set_dlg_ctrl(0);
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
    }
    disp_set_dlg_err_lgid(Fly_Src.ax_err.err_stat, Fly_Src.ax_err.err_lgid, 1);
}

} // namespace

void keycode_dmmod_live_edit()
{
    dm_evt_dlg_end();
    keycode_set_dlg_mode(DLG_MODE_LIVE_EDIT);
    keycode_set_dlg_step(0);
    disp_set_func(DISP_FUNC_KEY_LIVE_EDIT);
    // The clearing has to come before the two assignments below, which would otherwise be wiped.
    std::memset(&LiveEditInfo, 0, sizeof LiveEditInfo);
    LiveEditInfo.pAxData = edl_get_edit_str_data();
    dm_copy_dmdata(&LiveEditInfo.dm, dm_get_cur_dmdata());
}

void keycode_dlgmod_live_edit(uint16_t key)
{
    if (key == DMK_F1)
        fly_edit_exec(1);
    else if (key == DMK_F2)
        fly_edit_exec(0);
}

void fly_edit_exec(int edit)
{
    if (keycode_const_reg_get_index() != 0)
        keycode_const_reg_set_index(0);
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    butt_edit_stat_off(dm);
    dm_conv_dev_tctype(dm);
    std::memset(&Fly_Plan, 0, sizeof Fly_Plan);
    std::memset(&Fly_Src, 0, sizeof Fly_Src);
    DM_DATA *tmp = dm_get_tmp_dmdata();
    // The shared store record is pointed at the temporary page here, but the page gets its
    // contents a few lines down, after the decision check.
    if (EDIT_STR_DATA *str = edl_get_edit_str_data())
        str->pDm = tmp;
    decision_check_force(dm, dc, 7);
    // Copied after the check, so the temporary page takes over whatever the check left in the
    // current one. It must be filled before ax_make_rec_op and the edit tag test below use it.
    dm_copy_dmdata(tmp, dm);
    ax_create_src_data(&Fly_Src, static_cast<uint8_t>(edit == EDIT_FLY_PVW ? AX_EDIT_PVW : AX_EDIT_REC));
    int mode = DLG_MODE_FLY_PVW;
    if (edit == EDIT_FLY_PVW) {
        keycode_set_cur_ax_mode(DLG_MODE_MS_PVW, 0);
    } else {
        keycode_set_cur_ax_mode(DLG_MODE_REC, 0);
        ax_make_rec_op(tmp);
        mode = DLG_MODE_FLY_REC;
    }
    // 1 accepts the start, 2 ends it without a message, and any other result goes to refused().
    // The execution mode and the temporary page have already been changed by then, whatever the
    // result.
    const int r = ax_fly_edit_check_possible(&Fly_Src, dm_get_edittag(tmp));
    if (r == 2)
        return;
    if (r != 1) {
        refused(edit);
        return;
    }
    keycode_set_cons_mode(CONS_MODE_FLYEDT);
    // The dialog mode must be set before fly_edit_init, which stores it in the run's record.
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(0);
    disp_set_func(DISP_FUNC_KEY_FLY_EDIT);
    ax_create_data(&Fly_Plan, &Fly_Src);
    ax_send_data(&Fly_Plan);
    ax_console_clear_err_lgid();
    pause_pfkey();
    fly_edit_init();
}

void fly_edit_init()
{
    FLY_EDIT_INFO &f = fly();
    f.efftype = DM_EFF_CUT;
    f.src = LOGID_PGM_MAX;
    f.cnt = 0;
    f.dlg = static_cast<uint32_t>(keycode_get_dlg_mode());
    f.str_err = 0;
    const DC_DATA *dc = dc_get_cur_dcdata();
    // The target set comes first, because fly_edit_make_func hands out keys from it.
    fly_edit_make_trgt(dc);
    fly_edit_make_func();
    fly_edit_make_edt_inf(dc);
}

void fly_edit_make_trgt(const DC_DATA *dc)
{
    uint32_t *t = fly().trgt;
    t[0] = t[1] = t[2] = 0;
    const DC_BKG &b = dc->bkg;
    set_add(t, b.aroll.id);
    // A cut has no second picture source, so the B-roll counts for the other effect types alone.
    if (b.eff_typ != DM_EFF_CUT)
        set_add(t, b.broll.id);
    if (b.audio.id != LOGID_PGM_MAX)
        set_add(t, b.audio.id);
    // A C-roll slot is in use when it holds its own index as id; a slot with another id is
    // skipped.
    for (uint32_t i = 0; i < LOGID_MAX; ++i)
        if (b.croll[i].id == i)
            set_add(t, i);
    for (uint32_t rec : {0u, 73u, 74u, 75u, 76u})
        set_remove(t, rec);
    // The A-roll and B-roll ids are added without a test for "no source", so that id is taken out
    // here.
    set_remove(t, LOGID_PGM_MAX);
}

void fly_edit_make_func()
{
    FLY_EDIT_INFO &f = fly();
    // Keys left over keep LOGID_PGM_MAX, which marks them as empty. With sources 1, 43 and 54 in
    // the set, F1 gets 1, F2 gets 54 and F3 gets 43, because the 54-61 row stands before 43-45;
    // from the eleventh source on there is no key.
    for (LOGID &id : f.func)
        id = LOGID_PGM_MAX;
    size_t n = 0;
    for (const FuncRange &r : func_order)
        for (LOGID id = r.first; id <= r.last && n < 10; ++id)
            if (in_set(f.trgt, id))
                f.func[n++] = id;
}

void fly_edit_make_edt_inf(const DC_DATA *dc)
{
    FLY_EDIT_INFO &f = fly();
    f.edt_inf = 0;
    // This tag excludes the other flag: the result is 1 and the recorder's duration is not looked
    // at.
    if (dc->edt_tag & EDT_TAG_BIT8) {
        f.edt_inf |= 0x1;
        return;
    }
    const DM_DATA *dm = dm_get_cur_dmdata();
    const uint32_t rec = dc->bkg.rec.id;
    // The id range is tested first, before the id is used to ask for a duration status. Flag 2
    // needs both a valid status and a duration above zero.
    if (rec < LOGID_MAX && dm_get_dur_stat(dm, rec) != DM_TCSTAT_INVALID && dc->bkg.rec.time.dur > 0)
        f.edt_inf |= 0x2;
}
