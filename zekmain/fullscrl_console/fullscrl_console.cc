// Scroll search and the full-screen scroll console: the key handling of
// both, the searches by edit number, timecode, reel and note that move the
// scroll view instead of recalling, the shuttle, and the way back to the DM
// console.
#include "zekmain/fullscrl_console/fullscrl_console.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"

namespace {

constexpr uint16_t FS_KEY_ENTER_TXT = 0x000A;
constexpr uint16_t FS_KEY_RET_TXT = 0x000D;
constexpr uint16_t FS_KEY_F1_TXT = 0x00B0;
constexpr uint16_t FS_KEY_F10_TXT = 0x00B9;
constexpr uint16_t FS_KEY_ENTER = 0x102A;
constexpr uint16_t FS_KEY_ENTER2 = 0x1051;
constexpr uint16_t FS_KEY_RET = 0x100F;
constexpr uint16_t FS_KEY_JOG = 0x1061;
constexpr uint16_t FS_KEY_F1 = 0x1053;
constexpr uint16_t FS_KEY_F2 = 0x1054;
constexpr uint16_t FS_KEY_F3 = 0x1055;
constexpr uint16_t FS_KEY_F4 = 0x1056;
constexpr uint16_t FS_KEY_F6 = 0x1058;
constexpr uint16_t FS_KEY_F7 = 0x1059;
constexpr uint16_t FS_KEY_F8 = 0x105A;
constexpr uint16_t FS_KEY_F9 = 0x105B;
constexpr uint16_t FS_KEY_F10 = 0x105C;
constexpr uint16_t FS_KEY_RCL_SCRL = 0x10F5;
constexpr uint16_t FS_KEY_RCL_FULL_S = 0x10F7;
constexpr uint16_t FS_KEY_RCL_HALF_S = 0x10F8;
constexpr uint16_t FS_KEY_NONE = 0xFFFF;
constexpr uint16_t FS_NO_EDIT = 0xFFFF;

DM_DATA ScrlSrchDm;
DM_DATA ScrlSrchWorkDm;
SCROLL_TYPE ScrlSrchBkupType = SCROLL_TYPE_OFF;
uint8_t FullScrlDialMode = FULLSCRL_DIAL_NONE;
int16_t FullScrlDialPos = 0;
uint16_t FullScrlSndIntKey = 0;

bool is_enter(uint16_t key) { return key == FS_KEY_ENTER || key == FS_KEY_ENTER2; }

void not_found() { disp_set_dlg_err(DISP_ERROR_MSG_EDIT_NOT_FOUND, 1); }

// In the full screen with the dial in shuttle, a found edit puts the dial
// back into jog.
void scrl_srch_pst_proc()
{
    if (keycode_get_cons_mode() == CONS_MODE_FULLSCRL && FullScrlDialMode == FULLSCRL_DIAL_SHTL) {
        FullScrlDialMode = FULLSCRL_DIAL_JOG;
        pclPipSendDialMode(FULLSCRL_DIAL_JOG);
    }
}

// Moves the view to edit `edt`; true when it is in the list.
bool scrl_srch_exec(uint16_t edt)
{
    if (edt == FS_NO_EDIT || disp_dm_scroll_edtno(edt) == 0)
        return false;
    scrl_srch_pst_proc();
    return true;
}

// The view to the edit a search found, which becomes the start of the next.
bool scrl_srch_rep_exec(DM_DATA *p_argDm)
{
    if (disp_dm_scroll_edtno(dm_get_editnum(p_argDm)) == 0)
        return false;
    dm_copy_dmdata(&ScrlSrchDm, p_argDm);
    dm_set_recall_page(&ScrlSrchDm, 1);
    scrl_srch_pst_proc();
    return true;
}

// A new search starts at the recorded edit under the scroll view, or the
// top edit.
void fullscrl_init_rep_srch()
{
    uint16_t edt = get_scroll_rec_edt_num();
    if (edt == FS_NO_EDIT)
        edt = lo_GetEditNumberTop();
    dm_copy_dmdata(&ScrlSrchDm, dm_get_cur_dmdata());
    if (lo_RecallEditNumber(edt, &ScrlSrchDm) == 0)
        dm_set_recall_page(&ScrlSrchDm, 1);
}

void fullscrl_tc_scrl_srch(bool argInit)
{
    if (argInit) {
        if (!dm_make_rcl_tc())
            return;
        fullscrl_init_rep_srch();
    }
    const RCL_DATA *rcl = dm_recall_get_rcl_data();
    char reel[8] = {};
    zek_auxsetup_get_reel_name(zek_auxsetup_get_cur_auxsetup_data(), reel,
                               mon_sel_cnv_mondata(static_cast<int32_t>(rcl->lgid)));
    reel[7] = 0;
    dm_copy_dmdata(&ScrlSrchWorkDm, &ScrlSrchDm);
    if (lo_RecallTimeCode(&ScrlSrchDm, reel, &rcl->tc, &ScrlSrchWorkDm) != 0 ||
        !scrl_srch_rep_exec(&ScrlSrchWorkDm)) {
        keycode_set_dlg_step(DLG_STEP_RCL_TC);
        not_found();
        return;
    }
    keycode_set_dlg_step(DLG_STEP_RCL_TC_REP);
}

// Reel and note searches differ in the text they take, the engine search
// and their two steps.
struct TextSearch {
    bool (*make)();
    int (*search)(const DM_DATA *, const char *, DM_DATA *);
    int rep_step;
};

constexpr TextSearch fs_reel_search = {dm_make_rcl_reel, lo_RecallReelName, DLG_STEP_RCL_REEL_REP};
constexpr TextSearch fs_note_search = {dm_make_rcl_note, lo_RecallNoteKeyword, DLG_STEP_RCL_NOTE_REP};

void fullscrl_text_scrl_srch(const TextSearch &s, bool argInit)
{
    if (argInit) {
        if (!s.make())
            return;
        fullscrl_init_rep_srch();
    }
    dm_copy_dmdata(&ScrlSrchWorkDm, &ScrlSrchDm);
    if (s.search(&ScrlSrchDm, dm_recall_get_rcl_data()->Rcl_Text_Data, &ScrlSrchWorkDm) != 0 ||
        !scrl_srch_rep_exec(&ScrlSrchWorkDm)) {
        not_found();
        return;
    }
    keycode_set_dlg_step(s.rep_step);
}

uint16_t fullscrl_cnv_txtkey(uint16_t key)
{
    if (key == FS_KEY_ENTER_TXT)
        return FS_KEY_ENTER;
    if (key == FS_KEY_RET_TXT)
        return FS_KEY_RET;
    if (key >= FS_KEY_F1_TXT && key <= FS_KEY_F10_TXT)
        return static_cast<uint16_t>(FS_KEY_F1 + (key - FS_KEY_F1_TXT));
    return FS_KEY_NONE;
}

// Steps 72 and 74: ENTER(TXT) starts a search; RET(TXT) and the text-mode
// function keys end the pad and act as their plain keys; ENTER repeats.
void fullscrl_text_main(const TextSearch &s, uint16_t key)
{
    if (key == FS_KEY_ENTER_TXT) {
        fullscrl_text_scrl_srch(s, true);
        return;
    }
    if (key == FS_KEY_RET_TXT || (key >= FS_KEY_F1_TXT && key <= FS_KEY_F10_TXT)) {
        txtpad_end();
        fullscrl_main(fullscrl_cnv_txtkey(key));
        return;
    }
    if (is_enter(key)) {
        fullscrl_text_scrl_srch(s, false);
        return;
    }
    fullscrl_main(key);
}

void fullscrl_text_rep_main(const TextSearch &s, uint16_t key)
{
    if (is_enter(key)) {
        fullscrl_text_scrl_srch(s, false);
        return;
    }
    fullscrl_text_main(s, key);
}

void fullscrl_by_number(uint16_t edt)
{
    keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
    if (!scrl_srch_exec(edt)) {
        std::fprintf(stderr, "[%s]:edtno=%d\n", "fullscrl_main", edt);
        not_found();
    }
}

// The internal shuttle key: one step of scrolling per key while the dial
// stays in shuttle at 3 or more either way.
void fullscrl_rep()
{
    --FullScrlSndIntKey;
    if (FullScrlDialMode == FULLSCRL_DIAL_SHTL && std::abs(static_cast<int>(FullScrlDialPos)) >= FULLSCRL_SHTL_MIN) {
        disp_dm_scroll_shtl(FullScrlDialPos);
        if (FullScrlSndIntKey == 0 && pclIntPipSendKeyCode(FULLSCRL_KEY_SHTL) == 0)
            ++FullScrlSndIntKey;
    }
    if (static_cast<int16_t>(FullScrlSndIntKey) < 0) {
        FullScrlDialMode = FULLSCRL_DIAL_SHTL;
        FullScrlSndIntKey = 0;
    }
}

} // namespace

void fullscrl_reset()
{
    FullScrlDialMode = FULLSCRL_DIAL_NONE;
    FullScrlDialPos = 0;
    FullScrlSndIntKey = 0;
    ScrlSrchBkupType = SCROLL_TYPE_OFF;
}

uint8_t fullscrl_get_dial_mode() { return FullScrlDialMode; }
int16_t fullscrl_get_dial_pos() { return FullScrlDialPos; }
uint16_t fullscrl_get_snd_int_key() { return FullScrlSndIntKey; }

void scrl_srch_bkup_scrl_type() { ScrlSrchBkupType = static_cast<SCROLL_TYPE>(get_scroll_type()); }
SCROLL_TYPE scrl_srch_get_bkup_scrl_type() { return ScrlSrchBkupType; }
void scrl_srch_set_dial_mode(uint8_t argMode) { FullScrlDialMode = argMode; }
void scrl_srch_init_dm() { dm_copy_dmdata(&ScrlSrchDm, dm_get_cur_dmdata()); }
DM_DATA *scrl_srch_get_dm() { return &ScrlSrchDm; }

void keycode_fullscrl_mod(uint16_t argKey, int argDlgMode, int argCont)
{
    (void)argDlgMode;
    switch (argKey) {
    case FS_KEY_RET_TXT:
    case FS_KEY_RET:
        fullscrl_ret();
        return;
    case FS_KEY_JOG:
        FullScrlDialMode = FULLSCRL_DIAL_JOG;
        return;
    case FULLSCRL_KEY_SHTL:
        fullscrl_rep();
        return;
    case FS_KEY_RCL_SCRL:
        argKey = FS_KEY_F8;
        break;
    default:
        keycode_dmmod_srcsel(&argKey, argCont);
        break;
    }
    if (ax_src_sel_main(argKey, argCont))
        return;
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_RCL_EDIT_NO:
    case DLG_STEP_RCL_LAST_REC_ERR:
        fullscrl_main(argKey);
        return;
    case DLG_STEP_RCL_TC:
        fullscrl_tc_main(argKey);
        return;
    case DLG_STEP_RCL_TC_REP:
        fullscrl_tc_rep_main(argKey);
        return;
    case DLG_STEP_RCL_REEL:
        fullscrl_reel_main(argKey);
        return;
    case DLG_STEP_RCL_REEL_REP:
        fullscrl_reel_rep_main(argKey);
        return;
    case DLG_STEP_RCL_NOTE:
        fullscrl_note_main(argKey);
        return;
    case DLG_STEP_RCL_NOTE_REP:
        fullscrl_note_rep_main(argKey);
        return;
    default:
        return;
    }
}

void fullscrl_main(uint16_t argKey)
{
    const int step = keycode_get_dlg_step();
    if (is_enter(argKey)) {
        if (step != DLG_STEP_RCL_EDIT_NO && step != DLG_STEP_RCL_LAST_REC_ERR)
            return;
        _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
        const uint16_t edt = scrpad_get_cnt(pad) == 0 ? FS_NO_EDIT : lo_GetEditNumberScr(pad);
        if (scrl_srch_exec(edt)) {
            keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
            scrpad_data_clear(pad);
        } else {
            not_found();
        }
        return;
    }
    switch (argKey) {
    case FS_KEY_F1:
        if (scrl_srch_exec(dm_recall_get_last_rec_edtnum())) {
            keycode_set_dlg_step(DLG_STEP_RCL_EDIT_NO);
        } else {
            keycode_set_dlg_step(DLG_STEP_RCL_LAST_REC_ERR);
            not_found();
        }
        return;
    case FS_KEY_F2:
        dm_recall_set_rcl_tc_lgid(static_cast<LOGID>(mon_sel_get_mondata()));
        dm_recall_timecode_init();
        return;
    case FS_KEY_F3:
        fullscrl_by_number(lo_GetEditNumberMin());
        return;
    case FS_KEY_F4:
        fullscrl_by_number(lo_GetEditNumberMax());
        return;
    case FS_KEY_F6:
        dm_recall_reel_init();
        return;
    case FS_KEY_F7:
        dm_recall_note_init();
        return;
    case FS_KEY_F8:
    case FS_KEY_RCL_SCRL: {
        const uint16_t edt = get_scroll_edt_num();
        if (edt == FS_NO_EDIT)
            return;
        fullscrl_ret();
        dm_recall_editnum(edt, 1);
        event_set_dlg(1);
        return;
    }
    case FS_KEY_F9:
    case FS_KEY_RCL_HALF_S:
        dm_recall_half_scr_init();
        return;
    case FS_KEY_F10:
    case FS_KEY_RCL_FULL_S:
        dm_recall_full_scr_init(keycode_get_cons_mode() != CONS_MODE_FULLSCRL);
        return;
    default:
        return;
    }
}

void fullscrl_tc_main(uint16_t argKey)
{
    if (keycode_convert_lgid(argKey) != static_cast<int32_t>(LOGID_PGM_MAX)) {
        dm_recall_timecode_src_sel(keycode_convert_lgid(argKey));
        return;
    }
    if (is_enter(argKey)) {
        fullscrl_tc_scrl_srch(true);
        return;
    }
    fullscrl_main(argKey);
}

void fullscrl_tc_rep_main(uint16_t argKey)
{
    if (is_enter(argKey)) {
        fullscrl_tc_scrl_srch(false);
        return;
    }
    fullscrl_tc_main(argKey);
}

void fullscrl_reel_main(uint16_t argKey) { fullscrl_text_main(fs_reel_search, argKey); }
void fullscrl_reel_rep_main(uint16_t argKey) { fullscrl_text_rep_main(fs_reel_search, argKey); }
void fullscrl_note_main(uint16_t argKey) { fullscrl_text_main(fs_note_search, argKey); }
void fullscrl_note_rep_main(uint16_t argKey) { fullscrl_text_rep_main(fs_note_search, argKey); }

void fullscrl_ret()
{
    const INT now = get_scroll_type();
    FullScrlDialMode = FULLSCRL_DIAL_NONE;
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    event_set_dlg(0);
    disp_dm_main(dm_get_cur_dmdata());
    const SCROLL_TYPE was = ScrlSrchBkupType;
    switch (now) {
    case SCROLL_TYPE_ON:
        if (was == SCROLL_TYPE_OFF || was == SCROLL_TYPE_AUTO)
            disp_scroll_area(was);
        break;
    case SCROLL_TYPE_AUTO:
        if (was == SCROLL_TYPE_ON)
            disp_scroll_area(SCROLL_TYPE_AUTO);
        else if (was == SCROLL_TYPE_OFF)
            disp_scroll_area(SCROLL_TYPE_OFF);
        break;
    case SCROLL_TYPE_FULL:
        disp_scroll_area(was);
        break;
    default:
        break;
    }
}

void fullscrl_rcv_init_shtl()
{
    FullScrlDialMode = FULLSCRL_DIAL_SHTL;
    FullScrlSndIntKey = 0;
}

void fullscrl_rcv_shtl(int argPos)
{
    if (argPos < INT16_MIN || argPos > INT16_MAX) {
        std::fprintf(stderr, "[%s]:position %d out of range\n", __func__, argPos);
        return;
    }
    FullScrlDialPos = static_cast<int16_t>(argPos);
    if (FullScrlSndIntKey == 0 && pclIntPipSendKeyCode(FULLSCRL_KEY_SHTL) == 0)
        ++FullScrlSndIntKey;
}
