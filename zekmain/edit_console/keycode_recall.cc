// Bringing edits of the list back into the DM: the RECALL dialog (by
// number, last recorded, lowest and highest number, recorder timecode, reel
// name, note keyword, scroll cursor and the scroll searches), the one-key
// recall shortcuts, BS and FS, the frame-rate checks of a recall and the
// edit-number reading every list dialog shares.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/edit_console/keycode_store_int.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_live_edit.h"
#include "zekmain/edit_console/keycode_track_menu.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/sys_data/sys_data.h"

// Characters and control keys the text pad refuses in reel and keyword entry.
const char recall_reel_prohibit_char[] = " ";
const char recall_note_prohibit_char[] = "";
const char recall_prohibit_ctrl[] = {'\x0A', '\xA2', '\xA3', '\xA6', '\xA7', '\xAA', '\xAB',
                                     '\xA0', '\xA1', '\xAE', '\xAF', '\0'};

namespace {

// 0xFFFF stands for no number: it is the value at start and after edl_recall_reset, until
// dm_recall_set_last_rec_edtnum stores one.
uint16_t Last_Rec_Edt_Num = 0xFFFF;
// Keeps source, time and text of the last search, so that ENTER in a repeat step can search on
// without a new entry.
RCL_DATA Rcl_Data;
DM_DATA Rcl_Dm;             // the copy a recall fills

_ZEK_INIT_DATA *init() { return zek_init_get_cur_init_data(); }
bool is_recall_page(const DM_DATA *dm) { return dm != nullptr && (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }
bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }
_SCRPAD_DATA *pad() { return scrpad_get_cur_scrdata(); }
bool has_edits() { return lo_get_edt_cnt() > 0; }
int recall_func_row() { return keycode_get_cons_mode() == CONS_MODE_BKGDREC ? 144 : 143; }

// A fresh copy of the current DM for a recall to fill.
DM_DATA *recall_copy()
{
    // The lookup gets this copy to fill, not the DM on screen, so a failed recall leaves the edit
    // being composed as it was. Fields the lookup does not fill keep the current values. There is
    // one buffer, so a new recall overwrites the copy of the one before.
    dm_copy_dmdata(&Rcl_Dm, dm_get_cur_dmdata());
    return &Rcl_Dm;
}

// R1 to R4 are looked up under R; other ids pass unchanged.
uint32_t timecode_src(uint32_t id) { return id >= LOGID_R1 && id <= LOGID_R4 ? uint32_t(LOGID_R) : id; }

void shortcut_fail(int code)
{
    keycode_init_dlg();
    event_set_dlg(0);
    // -1 is reported as a missing edit, and any other failure code shows the unknown error.
    disp_set_dlg_err(code == -1 ? DISP_ERROR_MSG_EDIT_NOT_FOUND : DISP_ERROR_MSG_UNKNOWN, 1);
}

void open_text_pad(uint32_t count, const char *prohibit, int step)
{
    // Opening an entry drops the text of the last search and the error still shown. count limits
    // the typing: 6 characters for a reel, 8 for a keyword.
    std::memset(Rcl_Data.Rcl_Text_Data, 0, sizeof Rcl_Data.Rcl_Text_Data);
    disp_set_dlg_err(0, 0);
    scrpad_data_clear(pad());
    txtpad_data_init(0);
    txtpad_set_condition(count, 1, prohibit, recall_prohibit_ctrl);
    txtpad_start();
    keycode_set_dlg_step(step);
}

// The text typed on the pad, at most 89 characters and a terminator.
void take_text()
{
    // One byte more than a pad line, so a full line still has room for its terminator.
    char line[TXTPAD_LINE_SIZE + 1] = {};
    txtpad_get_data(0, line);
    line[TXTPAD_LINE_SIZE] = 0;
    std::memset(Rcl_Data.Rcl_Text_Data, 0, sizeof Rcl_Data.Rcl_Text_Data);
    // The length is capped one below the buffer size and the buffer was zeroed, so the text ends
    // in a 0 even when the line is longer.
    std::memcpy(Rcl_Data.Rcl_Text_Data, line, ::strnlen(line, sizeof Rcl_Data.Rcl_Text_Data - 1));
}

// A scroll search may start (not during a background record); the scroll
// type in use is kept when the search opens. True when it may.
bool scroll_start()
{
    if (keycode_get_cons_mode() == CONS_MODE_BKGDREC)
        return false;
    // The type is remembered only while the dialog mode is not yet DLG_MODE_SCRL_SRCH, so callers
    // must run this before they set that mode. With the mode set earlier, the type in use would
    // not be noted for RET to restore.
    if (keycode_get_dlg_mode() != DLG_MODE_SCRL_SRCH)
        scrl_srch_bkup_scrl_type();
    return true;
}

} // namespace

void dm_recall_half_scr_init()
{
    if (!scroll_start())
        return;
    keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
    keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
    // The half view lists the EDL: a scroll type that shows none (OFF)
    // becomes ON, so the list is built and drawn; RET restores the type
    // remembered above.
    if (keycode_get_cons_mode() == CONS_MODE_FULLSCRL) {
        // Coming from the full view, the console mode goes back to DM and the DM screen is drawn
        // again before the list area is added to it.
        keycode_set_cons_mode(CONS_MODE_DM);
        disp_dm_main(dm_get_cur_dmdata());
        disp_scroll_area(SCROLL_TYPE_ON);
        scrl_srch_set_dial_mode(FULLSCRL_DIAL_NONE);
    } else {
        if (disp_get_scrl_type() == DISP_SCRL_TYP_NO)
            disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
        // A type other than OFF already shows a list and is left as it is.
        if (get_scroll_type() == SCROLL_TYPE_OFF)
            disp_scroll_area(SCROLL_TYPE_ON);
    }
}

void dm_recall_full_scr_init(int argFlag)
{
    if (!scroll_start())
        return;
    scrl_srch_set_dial_mode(FULLSCRL_DIAL_NONE);
    keycode_set_cons_mode(CONS_MODE_FULLSCRL);
    keycode_set_dlg_mode(DLG_MODE_SCRL_SRCH);
    keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
    pclPipSendDialMode(FULLSCRL_DIAL_NONE);
    if (argFlag)
        disp_full_scrl(1);
    // The scroll type FULL: the list fills the screen (built around the
    // edit being composed); leaving restores the type remembered above.
    disp_scroll_area(SCROLL_TYPE_FULL);
}

void dm_recall_timecode_init()
{
    Rcl_Data.tc.tcfield = -1;
    keycode_set_dlg_step(DLG_STEP_RCL_TC);
}

void dm_recall_timecode_src_sel(int32_t id)
{
    if (id < 0 || id >= static_cast<int32_t>(LOGID_PGM_MAX))
        return;
    Rcl_Data.lgid = static_cast<LOGID>(id);
    // Choosing a source returns to the entry step, so after a hit the next ENTER reads the pad
    // again instead of repeating the old time.
    keycode_set_dlg_step(DLG_STEP_RCL_TC);
}

void dm_recall_reel_init() { open_text_pad(6, recall_reel_prohibit_char, DLG_STEP_RCL_REEL); }
void dm_recall_note_init() { open_text_pad(8, recall_note_prohibit_char, DLG_STEP_RCL_NOTE); }

// The three dm_make_rcl_ functions prepare the search data without searching and tell whether
// there is something to search for.
bool dm_make_rcl_tc() { return dm_recall_timecode_entry() == 0; }

bool dm_make_rcl_reel()
{
    // The pad is read before txtpad_end closes it. A numeric name is then padded, so typing 12
    // looks for 0012.
    take_text();
    data_only_number(Rcl_Data.Rcl_Text_Data);
    txtpad_end();
    return Rcl_Data.Rcl_Text_Data[0] != 0;
}

bool dm_make_rcl_note()
{
    take_text();
    txtpad_end();
    return Rcl_Data.Rcl_Text_Data[0] != 0;
}

namespace {

// ENTER of the RECALL dialog by step.
void recall_enter(int step)
{
    // A first ENTER reads the entry, and a hit moves on to the _REP step. ENTER there searches
    // again with the kept data. The current DM, by then the edit just found, goes into the search
    // along with it.
    switch (step) {
    case DLG_STEP_RCL_EDIT_NO: {
        _SCRPAD_DATA *p = pad();
        if (scrpad_get_cnt(p) == 0) {
            disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
            return;
        }
        const uint16_t n = lo_GetEditNumberScr(p);
        if (n == LO_NO_EDIT) {
            scrpad_set_scr_err_stat(p, 1, DISP_ERROR_MSG_EDIT_NOT_FOUND);
            return;
        }
        // The pad is cleared only after a hit, so a number that was not found stays on it with its
        // error mark.
        if (dm_recall_editnum(n, 1) == 0)
            scrpad_data_clear(p);
        return;
    }
    case DLG_STEP_RCL_TC:
        if (dm_recall_timecode_entry() == 0)
            dm_recall_tc();
        return;
    case DLG_STEP_RCL_TC_REP:
        dm_recall_tc();
        return;
    case DLG_STEP_RCL_REEL:
        take_text();
        data_only_number(Rcl_Data.Rcl_Text_Data);
        keycode_set_dlg_step(DLG_STEP_RCL_REEL);
        txtpad_end();
        dm_recall_reel();
        return;
    case DLG_STEP_RCL_REEL_REP:
        dm_recall_reel();
        return;
    case DLG_STEP_RCL_NOTE:
        take_text();
        keycode_set_dlg_step(DLG_STEP_RCL_NOTE);
        txtpad_end();
        dm_recall_note();
        return;
    case DLG_STEP_RCL_NOTE_REP:
        dm_recall_note();
        return;
    default:
        return; // 69: the error state of LAST REC
    }
}

} // namespace

// ---- records -------------------------------------------------------------------

void dm_recall_set_last_rec_edtnum(uint16_t num) { Last_Rec_Edt_Num = num; }
uint16_t dm_recall_get_last_rec_edtnum() { return Last_Rec_Edt_Num; }
RCL_DATA *dm_recall_get_rcl_data() { return &Rcl_Data; }
void dm_recall_set_rcl_tc_lgid(LOGID id) { Rcl_Data.lgid = id; }

void edl_recall_reset()
{
    Last_Rec_Edt_Num = 0xFFFF;
    std::memset(&Rcl_Data, 0, sizeof Rcl_Data);
    // Zero is not the reset state of these two: the source defaults to R, and -1 marks that no
    // time is set.
    Rcl_Data.lgid = LOGID_R;
    Rcl_Data.tc.tcfield = -1;
}

void edl_edit_num_data_init(EDIT_NUM_DATA *p)
{
    if (p == nullptr)
        return;
    // 0xFFFF at both ends means that no range is set.
    p->start = 0xFFFF;
    p->end = 0xFFFF;
}

void edl_init_edit_num_old_reel() { std::memset(edl_get_edit_num_data()->old_reel, 0, 7); }
void edl_init_edit_num_new_reel() { std::memset(edl_get_edit_num_data()->new_reel, 0, 7); }

int edl_get_edit_num_scr(uint16_t *num)
{
    if (num == nullptr)
        return 0;
    _SCRPAD_DATA *p = pad();
    // An empty pad accepts the number the caller already holds: with *num at 12 the result is 1
    // and 12 stays, with 0xFFFF it is 0. A pad that holds no usable number gives 0 and leaves *num
    // alone.
    if (scrpad_get_cnt(p) == 0)
        return *num != 0xFFFF ? 1 : 0;
    const uint16_t n = lo_GetEditNumberScr(p);
    if (n == LO_NO_EDIT)
        return 0;
    *num = n;
    disp_set_dlg_err(0, 0);
    return 1;
}

void data_only_number(char *name)
{
    if (name == nullptr)
        return;
    // Pads a purely numeric name of one to three digits to four: 7 becomes 0007 and 123 becomes
    // 0123. Empty names, names of four or more characters and names with a character other than a
    // digit stay as typed. The buffer must have room for five bytes.
    const size_t len = ::strnlen(name, sizeof Rcl_Data.Rcl_Text_Data);
    if (len < 1 || len > 3)
        return;
    for (size_t i = 0; i < len; ++i)
        if (name[i] < '0' || name[i] > '9')
            return;
    char out[5] = {'0', '0', '0', '0', 0};
    std::memcpy(out + (4 - len), name, len);
    std::memcpy(name, out, 5);
}

// ---- frame rate --------------------------------------------------------------------

int dm_tc_family(int tctype) { return tctype == 3 || tctype == 4 ? tctype : 0; }

int dm_recall_chk_frame_rate(DM_DATA *dm)
{
    const int sys = dm_env()->frame_rate();
    if (dm == nullptr)
        return sys;
    const uint32_t rec = timecode_src(dm_get_rec(dm));
    // Compares the type of the recorder's IN point with the system's. A DM without that point
    // counts as type 0. On a match the system type is returned; a mismatch shows a warning and
    // returns -1, but the recalls here go on all the same.
    const TCPOS *in = dm_get_inpoint(dm, rec);
    const int type = in != nullptr ? in->tctype : 0;
    if (dm_tc_family(type) == dm_tc_family(sys))
        return sys;
    disp_set_dlg_err(DISP_ERROR_MSG_FRAME_RATE_WAR, 0);
    return -1;
}

int dm_chk_frame_rate()
{
    // Judges the list by its first edit alone. An empty list or a first edit that cannot be read
    // passes as 0.
    if (!has_edits())
        return 0;
    static DC_DATA first;
    // The static buffer still holds the edit of the previous call, so it is wiped before the
    // lookup.
    std::memset(&first, 0, sizeof first);
    if (lo_RecallPosition(0, &first) != 1) {
        std::fprintf(stderr, "[%s]:edt rcl err!!\n", __func__);
        return 0;
    }
    return dm_tc_family(first.bkg.rec.time.tctype) == dm_tc_family(dm_env()->frame_rate()) ? 0 : -1;
}

// ---- recall ------------------------------------------------------------------------

int dm_recall_uses_unmnt(const DM_DATA *dm)
{
    if (dm == nullptr)
        return 0;
    // A reel counts as used when a role plays it: the five single roles are tested first, then the
    // C-roll set. An unmounted reel that merely sits in its slot does not count.
    const uint32_t used[] = {dm_get_rec(dm), dm_get_fromsrc(dm), dm_get_tosrc(dm), dm_get_fgsrc(dm),
                             dm_get_audiosrc(dm)};
    for (uint32_t id : used)
        if (dm_chk_is_unmnt(id))
            return 1;
    for (uint32_t id = LOGID_UNMNT1; id <= LOGID_UNMNT21; ++id)
        if (dm_chk_csrc(dm, id, DM_CSRC))
            return 1;
    return 0;
}

int dm_recall_unmnt(DM_DATA *dm)
{
    // Opens the direct-set-reel dialog when the edit needs an unmounted reel and the set-up value
    // is 1. Otherwise it closes whatever dialog is open, so a caller that needs the old mode and
    // step must read them first.
    if (dm_recall_uses_unmnt(dm) && zek_init_get_edl_direct_set_reel(init()) == 1) {
        keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
        keycode_set_dlg_step(DLG_STEP_INIT);
        return 1;
    }
    keycode_init_dlg();
    return 0;
}

void dm_recall_post_process(DM_DATA *dm, int flag)
{
    if (dm == nullptr)
        return;
    DM_DATA *cur = dm_get_cur_dmdata();
    // An edit still being composed is put aside before the recall covers it. The test for the
    // recall tag keeps a second recall from replacing that page with the edit recalled first.
    if (!is_recall_page(cur))
        dm_copy_dmdata(dm_get_new_page_dmdata(), cur);
    // The caller may pass the current DM itself; then there is nothing to copy.
    if (dm != cur)
        dm_copy_dmdata(cur, dm);
    // Set after the copy, so the page is marked whatever tag the copy brought along.
    dm_set_recall_page(cur, 1);
    last_x_buf_init();
    const DM_ENV *env = dm_env();
    env->writeInitialSpeed();
    env->keycode_const_reg_set_index(0);
    dmc_evt_set_rcl_no(0);
    mx_evt_set_top_rcl_no();
    sw_evt_set_top_rcl_no();
    env->disp_up_scrl_layout();
    env->disp_dm_main();
    // With bit 0 set the recall ends its dialog or moves to direct set reel. The searches by time,
    // reel and note pass 0 and keep their dialog open for a repeat.
    if (flag & 1) {
        // Read before dm_recall_unmnt replaces them. They are stored with the direct-set-reel
        // state, where drct_set_reel_ax looks once the reels are placed.
        const int mode = keycode_get_dlg_mode();
        const int step = keycode_get_dlg_step();
        if (dm_recall_unmnt(cur) != 0) {
            drct_set_reel_set_dlg(mode, step);
            disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
        }
    }
    dm_recall_chk_frame_rate(cur);
    last_edit_buf_rcl_edt();
}

int dm_recall_editnum(uint16_t number, int flags)
{
    DM_DATA *copy = recall_copy();
    const int r = lo_RecallEditNumber(number, copy);
    if (r != 0) {
        // Bit 0 of flags decides whether a miss is shown on the pad; the lookup's code is returned
        // either way.
        if (flags & 1)
            scrpad_set_scr_err_stat(pad(), 1, DISP_ERROR_MSG_EDIT_NOT_FOUND);
        return r;
    }
    dm_recall_post_process(copy, 1);
    return 0;
}

int dm_recall_offset(int offset)
{
    if (!has_edits())
        return -1;
    DM_DATA *copy = recall_copy();
    // Counts from the current DM: BS passes -1 and FS passes +1. A result of 2 goes through
    // dm_new_page_recall instead of loading an edit, and the caller still gets the 2.
    const int r = lo_RecallOffset(dm_get_cur_dmdata(), offset, copy);
    if (r == 0)
        dm_recall_post_process(copy, 1);
    else if (r == 2)
        dm_new_page_recall(15);
    return r;
}

int dm_shrtcut_rcl(uint16_t number)
{
    DM_DATA *copy = recall_copy();
    const int r = lo_RecallEditNumber(number, copy);
    if (r != 0)
        return r;
    // Passes 0, so the post process neither closes the dialog nor opens direct set reel; that
    // choice is made below, after event_dlg_init.
    dm_recall_post_process(copy, 0);
    event_dlg_init(keycode_get_dlg_mode(), 1);
    if (dm_recall_uses_unmnt(dm_get_cur_dmdata()) && zek_init_get_edl_direct_set_reel(init()) == 1 &&
        keycode_get_dlg_mode() != DLG_MODE_DRCT_SET_REEL) {
        keycode_set_dlg_mode(DLG_MODE_DRCT_SET_REEL);
        keycode_set_dlg_step(DLG_STEP_INIT);
        disp_set_func(DISP_FUNC_KEY_EFF_TYPE);
        // 0, 0 replaces a dialog stored earlier, so placing the reels does not resume an old
        // preview or record.
        drct_set_reel_set_dlg(0, 0);
    }
    return 0;
}

// The time of the timecode step: the pad, or the DM's IN point of the
// source. 0 when a time is there.
int dm_recall_timecode_entry()
{
    const uint32_t id = timecode_src(Rcl_Data.lgid);
    const uint8_t type = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(id)));
    _SCRPAD_DATA *p = pad();
    if (scrpad_get_cnt(p) != 0) {
        // Two digits, or the F/TC frame mode, are a count of frames.
        const bool frames = scrpad_get_cnt(p) == 2 || scrpad_get_ftc(p) != 0;
        const int32_t f = frames ? scrpad_get_field_frame(p, type) : scrpad_get_field_tc_pos(p, type);
        // A negative position is an invalid time: the pad shows the error, and the time of the
        // last search stays in Rcl_Data.
        if (f < 0) {
            scrpad_set_scr_err_stat(p, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
            return -1;
        }
        TcSetPosData(&Rcl_Data.tc, f, type);
        scrpad_data_clear(p);
        return 0;
    }
    DM_DATA *cur = dm_get_cur_dmdata();
    // An empty pad falls back on the IN point. The range test comes first, so an id from LOGID_MAX
    // up is not used for the lookup.
    if (id >= LOGID_MAX || dm_get_inpoint_stat(cur, id) == 0)
        return -1;
    Rcl_Data.tc = *dm_get_inpoint(cur, id);
    return 0;
}

int dm_recall_tc()
{
    const uint32_t id = timecode_src(Rcl_Data.lgid);
    char reel[8] = {};
    // The search gets a reel name and a time, so the source serves to find its reel in the set-up.
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), reel, static_cast<int32_t>(id));
    DM_DATA *copy = recall_copy();
    if (lo_RecallTimeCode(dm_get_cur_dmdata(), reel, &Rcl_Data.tc, copy) != 0) {
        // After a miss, also one from the repeat step, ENTER has to read a time again.
        keycode_set_dlg_step(DLG_STEP_RCL_TC);
        disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
        return -1;
    }
    dm_recall_post_process(copy, 0);
    keycode_set_dlg_mode(DLG_MODE_DM_RECALL);
    keycode_set_dlg_step(DLG_STEP_RCL_TC_REP);
    dm_recall_chk_frame_rate(dm_get_cur_dmdata());
    disp_set_func(static_cast<UINT>(recall_func_row()));
    return 0;
}

namespace {

int text_search(int (*search)(const DM_DATA *, const char *, DM_DATA *), int repeat_step)
{
    if (Rcl_Data.Rcl_Text_Data[0] == 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
        return -1;
    }
    DM_DATA *copy = recall_copy();
    if (search(dm_get_cur_dmdata(), Rcl_Data.Rcl_Text_Data, copy) != 0) {
        // A miss leaves the step as it is, unlike the timecode search: in the repeat step ENTER
        // searches for the same text again.
        disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
        return -1;
    }
    dm_recall_post_process(copy, 0);
    keycode_set_dlg_step(repeat_step);
    dm_recall_chk_frame_rate(dm_get_cur_dmdata());
    return 0;
}

} // namespace

int dm_recall_reel() { return text_search(lo_RecallReelName, DLG_STEP_RCL_REEL_REP); }
int dm_recall_note() { return text_search(lo_RecallNoteKeyword, DLG_STEP_RCL_NOTE_REP); }

// ---- keys -------------------------------------------------------------------------------

void keycode_dmmod_recall()
{
    if (!has_edits()) {
        keycode_init_dlg();
        disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
        return;
    }
    keycode_set_dlg_mode(DLG_MODE_DM_RECALL);
    keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
    disp_set_func(static_cast<UINT>(recall_func_row()));
}

void keycode_dlgmod_recall(uint16_t key)
{
    if (key == DMK_RET_TXT) {
        txtpad_end();
        keycode_init_dlg();
        return;
    }
    if (key >= 0x00B0 && key <= 0x00B9) {
        const int n = key - 0x00B0; // F1(TXT) .. F10(TXT)
        // F1-F4 and F8-F10 leave the text entry, so the pad is closed. F5-F7 skip this, and F6 and
        // F7 then start a new entry on the pad. For example 0x00B5 gives n = 5 and is handled as
        // F6.
        if (n <= 3 || n >= 7)
            txtpad_end();
        key = static_cast<uint16_t>(DMK_F1 + n);
    } else if (key == DMK_ENTER_TXT) {
        key = DMK_ENTER;
    }
    const int step = keycode_get_dlg_step();
    if (is_enter(key)) {
        recall_enter(step);
        return;
    }
    switch (key) {
    case DMK_F1:
        // A miss moves to a step in which ENTER does nothing, while the function keys still work.
        if (dm_recall_editnum(Last_Rec_Edt_Num, 1) != 0) {
            keycode_set_dlg_step(DLG_STEP_RCL_LAST_REC_ERR);
            disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
        }
        return;
    case DMK_F2:
        Rcl_Data.lgid = static_cast<LOGID>(mon_sel_get_mondata());
        dm_recall_timecode_init();
        return;
    case DMK_F3:
        dm_recall_editnum(lo_GetEditNumberMin(), 1);
        return;
    case DMK_F4:
        dm_recall_editnum(lo_GetEditNumberMax(), 1);
        return;
    case DMK_F6:
        dm_recall_reel_init();
        return;
    case DMK_F7:
        dm_recall_note_init();
        return;
    case DMK_F8: {
        const uint16_t n = get_scroll_edt_num();
        // 0xFFFF means that the scroll cursor stands on no edit.
        if (n != 0xFFFF)
            dm_recall_editnum(n, 1);
        return;
    }
    case DMK_F9:
        dm_recall_half_scr_init();
        return;
    case DMK_F10:
        // The console mode is read before the call switches it: outside the full view F10 passes 1
        // and draws the full screen, within it F10 passes 0 and skips that drawing.
        dm_recall_full_scr_init(keycode_get_cons_mode() != CONS_MODE_FULLSCRL);
        return;
    default:
        break;
    }
    // Source keys count only while a time is asked for or repeated; in the other steps they are
    // ignored.
    if (step == DLG_STEP_RCL_TC || step == DLG_STEP_RCL_TC_REP) {
        const int32_t id = keycode_convert_lgid(key);
        if (id >= 0 && id < static_cast<int32_t>(LOGID_PGM_MAX))
            dm_recall_timecode_src_sel(id);
    }
}

void keycode_dmmod_bs()
{
    // An event dialog open in the background takes BS for itself; otherwise BS recalls the edit
    // before the current one.
    switch (keycode_get_bkgd_dlg_mode()) {
    case DLG_MODE_SW_EVENT:
        keycode_dlgmod_swer_event(DMK_BS);
        return;
    case DLG_MODE_MX_EVENT:
        keycode_dlgmod_mixer_event(DMK_BS);
        return;
    case DLG_MODE_DMC_EVENT:
        keycode_dlgmod_dmc_event(DMK_BS);
        return;
    default:
        dm_recall_offset(-1);
        return;
    }
}

void keycode_dmmod_fs()
{
    switch (keycode_get_bkgd_dlg_mode()) {
    case DLG_MODE_SW_EVENT:
        keycode_dlgmod_swer_event(DMK_FS);
        return;
    case DLG_MODE_MX_EVENT:
        keycode_dlgmod_mixer_event(DMK_FS);
        return;
    case DLG_MODE_DMC_EVENT:
        keycode_dlgmod_dmc_event(DMK_FS);
        return;
    default:
        break;
    }
    // On a recalled edit FS recalls the next one. On a new edit it goes on to store instead,
    // provided that the set-up value is 1.
    if (is_recall_page(dm_get_cur_dmdata())) {
        dm_recall_offset(+1);
        return;
    }
    if (zek_init_get_edl_str_new_edt_by_fs(init()) == 1)
        keycode_dlgmod_pre_store();
}

void shrtcut_lst_r_rcl()
{
    if (keycode_get_dlg_mode() == DLG_MODE_SCRL_SRCH)
        return;
    const int r = dm_shrtcut_rcl(Last_Rec_Edt_Num);
    if (r == 0)
        return;
    // On an empty list the shortcut just reports the error. With edits in the list the RECALL
    // dialog opens in its error step, so a function key can pick a different recall.
    if (!has_edits()) {
        shortcut_fail(r);
        return;
    }
    keycode_set_dlg_mode(DLG_MODE_DM_RECALL);
    keycode_set_dlg_step(DLG_STEP_RCL_LAST_REC_ERR);
    disp_set_func(static_cast<UINT>(recall_func_row()));
    disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1);
}

namespace {

void shortcut_number(uint16_t n)
{
    if (keycode_get_dlg_mode() == DLG_MODE_SCRL_SRCH)
        return;
    const int r = dm_shrtcut_rcl(n);
    if (r != 0)
        shortcut_fail(r);
}

// RECALL opened and one of its function keys pressed.
void recall_and_press(uint16_t fkey, bool in_scroll_search_too)
{
    // The time, reel and note shortcuts are blocked in a scroll search; the two view shortcuts
    // pass true and are let through.
    if (!in_scroll_search_too && keycode_get_dlg_mode() == DLG_MODE_SCRL_SRCH)
        return;
    keycode_dmmod_recall();
    // keycode_dmmod_recall gives up on an empty list and closes the dialog; the function key must
    // then not reach the RECALL handler.
    if (keycode_get_dlg_mode() == DLG_MODE_DM_RECALL)
        keycode_dlgmod_recall(fkey);
}

} // namespace

void shrtcut_low_rcl() { shortcut_number(lo_GetEditNumberMin()); }
void shrtcut_high_rcl() { shortcut_number(lo_GetEditNumberMax()); }

void shrtcut_scrl_rcl()
{
    // Unlike the low and high shortcuts this one has no test for the scroll search, so it can
    // recall the cursor edit from there.
    const uint16_t n = get_scroll_edt_num();
    if (n == 0xFFFF)
        return;
    const int r = dm_shrtcut_rcl(n);
    if (r != 0)
        shortcut_fail(r);
}

void shrtcut_tc_rcl() { recall_and_press(DMK_F2, false); }
void shrtcut_reel_rcl() { recall_and_press(DMK_F6, false); }
void shrtcut_note_rcl() { recall_and_press(DMK_F7, false); }
void shrtcut_half_scrl() { recall_and_press(DMK_F9, true); }
void shrtcut_full_scrl() { recall_and_press(DMK_F10, true); }
