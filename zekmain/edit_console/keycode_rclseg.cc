// The RECALL SEGMENT dialog. Single mode copies the segment of the function
// key pressed; multi mode toggles segments with the function keys and copies
// them with ENTER. A recall that includes the switcher events waits one
// main-loop pass for its continuation key, as register files may be copied
// with them.
#include "zekmain/edit_console/keycode_rclseg.h"

#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/netif/pcl.h"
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
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"

// Starts in single mode with nothing chosen. single_data and multi_data also carry the choice
// across the wait for the continuation key, since that key brings no segment bits of its own.
RCLSEG_MNG RclSegMng = {RCLSEG_MODE_SINGLE, 0, 0};

namespace {

constexpr uint16_t K_CLR1 = 0x103B;
constexpr uint16_t K_CLEAR = 0x10BB;
constexpr uint16_t NO_EDIT = 0xFFFF;

// One segment bit stands for two copies, so the speed and the vproc data of the saved edit arrive
// together or not at all.
void copy_dmc_event(DM_DATA *dst, const DM_DATA *src)
{
    dm_dmcevt_copy_speed(dst, src);
    dm_copy_vproc(dst, src);
}
// Wraps the three-argument library call so that it fits the copy column of the table.
void copy_timecode(DM_DATA *dst, const DM_DATA *src) { dm_copy_timecode(dst, src, 1); }

// A row ties bit, key and copy routine together. segment_of reads it by key and rclseg_exec by
// bit, so a new segment needs a row here for both to see it.
struct RclSegRow {
    uint32_t bit;
    uint16_t key;
    void (*copy)(DM_DATA *dst, const DM_DATA *src);
};

// The segments in the order they are copied.
const RclSegRow rclseg_rows[] = {
    {RCLSEG_DMC_EVENT, DMK_F1, copy_dmc_event},
    {RCLSEG_SW_EVENT, DMK_F2, dm_swevt_copy},
    {RCLSEG_NOTE, DMK_F3, dm_copy_note},
    {RCLSEG_GPI, DMK_F4, dm_copy_gpi_data},
    {RCLSEG_TIMECODE, DMK_F5, copy_timecode},
    {RCLSEG_MX_EVENT, DMK_F6, dm_mxevt_copy},
    {RCLSEG_CCR, DMK_F7, dm_copy_ccrdata},
    {RCLSEG_EFFECT_NO, DMK_F8, dm_dmcevt_copy_regno},
    {RCLSEG_KEY_EVENT, DMK_F9, dm_copy_keyevt_data},
};

// The segment bit of a function key F1-F9, 0 for any other key.
uint32_t segment_of(uint16_t key)
{
    // F3 gives 0x004, for example. F10 has no row and gives 0, so the selection steps test it
    // before they come here.
    for (const RclSegRow &r : rclseg_rows)
        if (r.key == key)
            return r.bit;
    return 0;
}

void open_single()
{
    keycode_set_dlg_mode(DLG_MODE_RCLSEG_SINGLE);
    keycode_set_dlg_step(DLG_STEP_RCLSEG_SEL_SINGLE);
    disp_set_func(DISP_FUNC_KEY_RCLSEG_SEL_SINGLE);
}

void open_multi()
{
    // multi_data is left alone here, so an earlier choice is still in force when the multi step
    // opens again.
    keycode_set_dlg_mode(DLG_MODE_RCLSEG_MULTI);
    keycode_set_dlg_step(DLG_STEP_RCLSEG_SEL_MULTI);
    disp_set_func(DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
}

} // namespace

void keycode_dmmod_rclseg()
{
    // F10 in the selection steps sets last_mode, so the dialog reopens in the mode last switched
    // to.
    if (RclSegMng.last_mode == RCLSEG_MODE_MULTI)
        open_multi();
    else
        open_single();
}

int keycode_rclseg_chk_multi_data(uint32_t bits)
{
    // Tests the mode, not the step, so the keys stay marked while a multi recall waits for its
    // continuation key.
    return keycode_get_dlg_mode() == DLG_MODE_RCLSEG_MULTI && (RclSegMng.multi_data & bits) != 0 ? 1 : 0;
}

int keycode_rclseg_chk_en_clr_key() { return keycode_get_dlg_step() == DLG_STEP_RCLSEG_SEL_MULTI ? 1 : 0; }

void keycode_dlgstep_rclseg_sel_single(uint16_t key)
{
    if (key == DMK_F10) {
        RclSegMng.last_mode = RCLSEG_MODE_MULTI;
        open_multi();
        return;
    }
    const uint32_t bit = segment_of(key);
    if (bit == 0)
        return;
    // Stored before the start, because a recall with switcher events returns at once and is
    // carried out later from single_data.
    RclSegMng.single_data = bit;
    rclseg_exec_step(RclSegMng.single_data);
}

void keycode_dlgstep_rclseg_sel_multi(uint16_t key)
{
    switch (key) {
    case DMK_F10:
        RclSegMng.last_mode = RCLSEG_MODE_SINGLE;
        open_single();
        return;
    case K_CLR1:
    case K_CLEAR:
        RclSegMng.multi_data = 0;
        disp_set_func(DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
        return;
    case DMK_ENTER:
    case DMK_ENTER2:
        // ENTER with nothing chosen just closes the dialog. After a recall multi_data keeps its
        // bits.
        if (RclSegMng.multi_data != 0)
            rclseg_exec_step(RclSegMng.multi_data);
        else
            rclseg_exit_step();
        return;
    default:
        break;
    }
    const uint32_t bit = segment_of(key);
    if (bit == 0)
        return;
    // Toggles one bit: from an empty choice F1 then F3 gives 0x005, and F1 again leaves 0x004.
    RclSegMng.multi_data ^= bit;
    disp_set_func(DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
}

void keycode_dlgstep_rclseg_recalling(uint16_t key)
{
    if (key != KEY_INT_RCL_SEG)
        return;
    // The step set by rclseg_exec_step tells which of the two stored choices to copy.
    const int step = keycode_get_dlg_step();
    if (step == DLG_STEP_RCLSEG_RECALLING_SINGLE)
        rclseg_exec(RclSegMng.single_data);
    else if (step == DLG_STEP_RCLSEG_RECALLING_MULTI)
        rclseg_exec(RclSegMng.multi_data);
    else
        continue_pfkey(); // the recall was left meanwhile
}

void rclseg_exec_step(uint32_t segments)
{
    // Without a saved edit the dialog stays open in its selection step and nothing is copied.
    if (dm_get_editnum(dm_save_buf_get_dmdata()) == NO_EDIT)
        return;
    if ((segments & RCLSEG_SW_EVENT) == 0) {
        rclseg_exec(segments);
        return;
    }
    // The waiting step is set before the key is sent, as the handler picks the choice by that step
    // when the key arrives. After pause_pfkey the way out of the wait must reach continue_pfkey:
    // rclseg_exec calls it, and so does the handler when the step has changed meanwhile.
    keycode_set_dlg_step(keycode_get_dlg_mode() == DLG_MODE_RCLSEG_MULTI ? DLG_STEP_RCLSEG_RECALLING_MULTI
                                                                         : DLG_STEP_RCLSEG_RECALLING_SINGLE);
    pclIntPipSendKeyCode(KEY_INT_RCL_SEG);
    pause_pfkey();
}

void rclseg_exec(uint32_t segments)
{
    DM_DATA *cur = dm_get_cur_dmdata();
    const DM_DATA *saved = dm_save_buf_get_dmdata();
    // Chosen parts of the current DM are overwritten in table order; parts whose bit is not set
    // keep what was composed.
    for (const RclSegRow &r : rclseg_rows)
        if ((segments & r.bit) != 0)
            r.copy(cur, saved);
    keycode_const_reg_set_index(0);
    disp_up_scrl_layout();
    disp_dm_main(cur);
    // Also runs for a recall that did not pause the function keys, since both ways end here.
    continue_pfkey();
    alarmKeyboardBuzzer_MARK();
    rclseg_exit_step();
}

void rclseg_exit_step()
{
    keycode_init_dlg();
    event_set_dlg(1);
}

void keycode_dlgmod_rclseg(uint16_t key)
{
    // The continuation key is taken in any step, so that a recall left
    // meanwhile still lets the function keys go on.
    if (key == KEY_INT_RCL_SEG) {
        keycode_dlgstep_rclseg_recalling(key);
        return;
    }
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_RCLSEG_SEL_SINGLE:
        keycode_dlgstep_rclseg_sel_single(key);
        break;
    case DLG_STEP_RCLSEG_SEL_MULTI:
        keycode_dlgstep_rclseg_sel_multi(key);
        break;
    // The two waiting steps end up here, so other keys pressed during the wait do not change the
    // choice that is about to be copied.
    default:
        break;
    }
}
