// The file-list console: keys of the disk-recorder and frame-memory list
// dialogs, the update and open requests with their replies, the cursor
// moves, the sort dialog, the frame-memory stop time and the dial.
#include "zekmain/flist_console/flist_console.h"

#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h" // reel_dlg_init
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/pcl.h"

namespace {

// Two codes serve as enter; the stop-time step takes either. kShtl is also sent by this code
// itself, from flist_rcv_shtl and flist_shtl_rep.
constexpr uint16_t kRet = 0x100F, kUp = 0x103D, kDown = 0x103E, kAllStop = 0x1039, kEnter = 0x102A,
                   kEnter2 = 0x1051, kJog = 0x1061, kShtl = 0xF016;
// kF1 to kF4 must stay consecutive, because sort_keys takes key - kF1 as the sort order.
constexpr uint16_t kF1 = 0x1053, kF2 = 0x1054, kF3 = 0x1055, kF4 = 0x1056, kF5 = 0x1057, kF6 = 0x1058,
                   kF10 = 0x105C;
constexpr int kVdcpDevType = 4;

// Name of the requested entry, filled by take_cur_entry and written to the edit data by
// open_reply. There is one buffer, so it serves one open request at a time.
char FlistCtrlName[24];
// Attributes and board that fm_recall collects; they reach the edit data only when open_reply gets
// status 1.
FMFILEDATA FlistCtrlFm;
// Page of the frame-memory function keys, 0 or 1. It decides both the row shown and what F1 to F6
// do in fm_step_main_keys.
int FlistMainFuncPage;
// Where flist_dlg_ret goes back to; chosen once per opening in flist_dlg_init.
int RetDlgSrc;

FLIST_DATA_CTRL &ctrl() { return *flist_get_data_ctrl(); }

// The device's name after an error text, with the error buzzer.
void err_with_id(int err, LOGID id)
{
    UINT ids[3] = {0, 0, 0};
    // One bit per device over three 32-bit words: id 40 sets bit 8 of word 1. An id of 96 or more
    // would index past the array, so the mask then stays empty.
    if (id < 96)
        ids[id / 32] = 1u << (id % 32);
    disp_set_dlg_err_lgid(err, ids, 1);
}

// Mode, step and function-key row change together here. The steps that wait for a panel reply pass
// row 0.
void set_dialog(int mode, int step, UINT row)
{
    keycode_set_dlg_mode(mode);
    keycode_set_dlg_step(step);
    disp_set_func(row);
}

UINT fm_main_row() { return FlistMainFuncPage == 0 ? DISP_FUNC_KEY_FM_FLIST_MAIN1 : DISP_FUNC_KEY_FM_FLIST_MAIN2; }
void vdcp_main() { set_dialog(DLG_MODE_FLIST_MAIN, DLG_STEP_FLIST_MAIN, DISP_FUNC_KEY_FLIST_MAIN); }
void fm_main() { set_dialog(DLG_MODE_FM_FLIST_MAIN, DLG_STEP_FM_FLIST_MAIN, fm_main_row()); }

bool is_fm(LOGID id) { return id >= LOGID_FM1 && id <= LOGID_FM8; }
// True for the first two frame memories; flist_dlg_init uses it to notice a change between that
// pair and the others.
bool fm12(LOGID id) { return id == LOGID_FM1 || id == LOGID_FM1 + 1; }

void redraw_cursor() { dsp_if_flist_trg(DSP_IF_FLIST_CURSOR); }
void redraw_list()
{
    dsp_if_flist_trg(DSP_IF_FLIST_LIST);
    dsp_if_flist_trg(DSP_IF_FLIST_CURSOR);
}

// ---- cursor moves ---------------------------------------------------------------

struct Move {
    // Window top and cursor as they were before a move, for the comparison in finish_move.
    uint16_t top, cur;
};

// Redraws only what a move changed and returns 1 if anything was drawn. The shuttle relies on that
// result to tell a real move from one blocked at the end of the list.
int finish_move(const Move &was)
{
    FLIST_DATA_CTRL &c = ctrl();
    int drawn = 0;
    if (c.top != was.top || flist_chk_chg_cur_name()) {
        dsp_if_flist_trg(DSP_IF_FLIST_LIST);
        drawn = 1;
    }
    // A redrawn list needs its cursor drawn again even if the cursor's row number is the same.
    if (c.cur != was.cur || drawn) {
        redraw_cursor();
        drawn = 1;
    }
    return drawn;
}

// Entries are numbered from 1, but the window may start at row 0. With top 1, cur 2 and n 5 the
// target is clamped to 0, so top becomes 0 while the cursor stops at 1.
void move_up(int n)
{
    FLIST_DATA_CTRL &c = ctrl();
    int cur = c.cur - n;
    if (cur < 0)
        cur = 0;
    if (cur < c.top)
        c.top = static_cast<uint16_t>(cur);
    c.cur = static_cast<uint16_t>(cur < 1 ? 1 : cur);
}

// The window may reach one row past the last entry, the cursor may not. With 20 entries, top 10,
// end 19, cur 19 and n 5, the target 24 is cut to 21, the window shifts by 2 to 12..21 and the
// cursor ends at 20.
void move_down(int n)
{
    FLIST_DATA_CTRL &c = ctrl();
    const int last = c.lst.cnt + 1;
    int cur = c.cur + n;
    if (cur > c.end) {
        if (cur > last)
            cur = last;
        // Top and end shift by the same amount, which keeps the window height.
        const int shift = cur - c.end;
        c.end = static_cast<uint16_t>(cur);
        c.top = static_cast<uint16_t>(c.top + shift);
    }
    if (cur >= last)
        cur = c.lst.cnt;
    c.cur = static_cast<uint16_t>(cur);
}

enum MoveKind { MOVE_TOP, MOVE_END, MOVE_PGUP, MOVE_PGDN };

// Page and end moves work from the present window, top to end inclusive. A list of one entry or
// none has nowhere to go and gives 0 without drawing.
int move_page(MoveKind kind)
{
    FLIST_DATA_CTRL &c = ctrl();
    if (c.lst.cnt <= 1)
        return 0;
    const Move was{c.top, c.cur};
    const int page = c.end - c.top + 1;
    const int last = c.lst.cnt + 1;
    switch (kind) {
    case MOVE_TOP:
        c.top = 0;
        c.cur = 1;
        break;
    case MOVE_END: {
        // The height is taken before end is overwritten. With 20 entries and a window 0..9, end
        // becomes 21 and top 12; for a list shorter than the window, top would be negative and is
        // held at 0.
        const int span = c.end - c.top;
        c.cur = c.lst.cnt;
        c.end = static_cast<uint16_t>(last);
        c.top = static_cast<uint16_t>(last - span < 0 ? 0 : last - span);
        break;
    }
    case MOVE_PGUP: {
        int top = c.top - page;
        if (top < 0)
            top = 0;
        // The cursor moves by the distance the window really moved, so it keeps its place on the
        // screen. From top 4 and cur 7 with a page of 10, top goes to 0 and cur to 3; with top
        // already 0 the cursor stays.
        const int by = c.top - top;
        c.top = static_cast<uint16_t>(top);
        const int cur = c.cur - by;
        c.cur = static_cast<uint16_t>(cur < 1 ? 1 : cur);
        break;
    }
    case MOVE_PGDN: {
        int end = c.end + page;
        if (end > last)
            end = last;
        // Same rule downward: with 20 entries, window 5..14 and cur 8, end is cut from 24 to 21,
        // so everything moves by 7 and cur becomes 15.
        const int by = end - c.end;
        c.end = static_cast<uint16_t>(end);
        c.top = static_cast<uint16_t>(c.top + by);
        int cur = c.cur + by;
        if (cur >= last)
            cur = c.lst.cnt;
        c.cur = static_cast<uint16_t>(cur);
        break;
    }
    }
    return finish_move(was);
}

// The list keys of the main steps; true when the key was one of them.
bool list_key(uint16_t key)
{
    // A list key counts as taken even if nothing could move, so the main steps still clear an old
    // error after it.
    switch (key) {
    case kUp:
        flist_up_dn(-1);
        return true;
    case kDown:
        flist_up_dn(1);
        return true;
    case 0x10BD:
    case 0x10CB:
        move_page(MOVE_PGUP);
        return true;
    case 0x10BE:
    case 0x10CD:
        move_page(MOVE_PGDN);
        return true;
    case 0x10C2:
    case 0x113D:
        move_page(MOVE_TOP);
        return true;
    case 0x10C4:
    case 0x113E:
        move_page(MOVE_END);
        return true;
    default:
        return false;
    }
}

// ---- requests -------------------------------------------------------------------

// Starts an update once the temporary list file is empty: the request for
// `dev`, with the dialog waiting in `step`.
bool start_update(int reset, int mode, int step, LOGID dev)
{
    // `reset` is the result of the list initialisation, which the caller has already run as an
    // argument. Non-zero stops here, before the dialog or the PF sequence is touched.
    if (reset != 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_INTERNAL, 1);
        return false;
    }
    // The PF sequence is held until take_reply continues it; otherwise its next keys would arrive
    // in the waiting step.
    pause_pfkey();
    // The waiting step is set before the request goes out, because take_reply accepts a reply only
    // in that step.
    set_dialog(mode, step, 0);
    pclPipSendFListCtrl(static_cast<int32_t>(dev), 1);
    return true;
}

bool vdcp_update()
{
    // same_list must be set first: the type check, the initialisation and the request all use it,
    // while an error names the device of the dialog, c.id.
    FLIST_DATA_CTRL &c = ctrl();
    flist_vdcp_set_same_list(c.id);
    if (pnl_setup_get_dev_type(static_cast<int32_t>(c.same_list)) != kVdcpDevType) {
        err_with_id(DISP_ERROR_MSG_UPDATE_FILE, c.id);
        return false;
    }
    return start_update(vdcp_init_flist_data(c.same_list), DLG_MODE_FLIST_MAIN, DLG_STEP_FLIST_UP, c.same_list);
}

bool fm_update()
{
    return start_update(fm_init_flist_data(), DLG_MODE_FM_FLIST_MAIN, DLG_STEP_FM_FLIST_UP, ctrl().id);
}

// The entry under the cursor, its name kept until the panel answers; false
// when there is none or its name is empty.
bool take_cur_entry(FLIST_DATA *e)
{
    if (flist_get_cur_data(e) == 0)
        return false;
    // Copies the whole fixed field, so e->name must hold at least 24 bytes. The forced terminator
    // leaves at most 23 characters, a length fm_recall counts on.
    std::memcpy(FlistCtrlName, e->name, sizeof FlistCtrlName);
    FlistCtrlName[sizeof FlistCtrlName - 1] = '\0';
    return FlistCtrlName[0] != '\0';
}

bool vdcp_load()
{
    FLIST_DATA_CTRL &c = ctrl();
    if (pnl_setup_get_dev_type(static_cast<int32_t>(c.id)) != kVdcpDevType) {
        err_with_id(DISP_ERROR_MSG_AX_ILGL_DEV_TYP, c.id);
        return false;
    }
    FLIST_DATA e{};
    // Without a usable entry nothing is sent and no new error is shown; false only keeps a message
    // that is already up.
    if (!take_cur_entry(&e))
        return false;
    pause_pfkey();
    set_dialog(DLG_MODE_FLIST_MAIN, DLG_STEP_FLIST_OPN, 0);
    pclPipSendFileOpen(static_cast<int32_t>(c.id), FlistCtrlName);
    return true;
}

bool fm_recall()
{
    FLIST_DATA_CTRL &c = ctrl();
    FLIST_DATA e{};
    if (!take_cur_entry(&e))
        return false;
    // The command byte goes in front of the name. The base 0x80 keeps it from being zero, which
    // would end the string at once. List mode 3 with entry attribute 1 gives cmd 0x87 and attr 7.
    uint8_t cmd = 0x80;
    uint16_t attr = 0;
    if (c.lst.mode & 1) {
        cmd |= 4;
        attr |= 4;
    }
    if (c.lst.mode & 2) {
        cmd |= 2;
        attr |= 2;
    }
    if (e.attr & 1) {
        cmd |= 1;
        attr |= 1;
    }
    // The loop setting goes only into the kept attributes, not into the command byte, so writing
    // attr back on success preserves it.
    if (dm_get_fmfiledata_loop(dm_get_cur_dmdata(), c.id) == 1)
        attr |= 8;
    FlistCtrlFm.attr = attr;
    FlistCtrlFm.board = e.board;
    // Exactly fits one command byte, 23 name characters and the terminator.
    char text[25];
    std::snprintf(text, sizeof text, "%c%s", cmd, FlistCtrlName);
    pause_pfkey();
    set_dialog(DLG_MODE_FM_FLIST_MAIN, DLG_STEP_FM_FLIST_OPN, 0);
    pclPipSendFileOpen(static_cast<int32_t>(c.id), text);
    return true;
}

// A reply of the panel: a paused PF sequence goes on; only the step that
// waits for it (`vdcp_step` or `fm_step` by device kind) takes it, and goes
// back to the main step. True when the reply is taken.
bool take_reply(bool fm, int vdcp_step, int fm_step)
{
    // Done before the step check, so that a reply arriving after the dialog has moved on still
    // releases the PF sequence.
    continue_pfkey();
    if (keycode_get_dlg_step() != (fm ? fm_step : vdcp_step))
        return false;
    if (fm)
        fm_main();
    else
        vdcp_main();
    return true;
}

void update_reply(int status, bool fm)
{
    if (!take_reply(fm, DLG_STEP_FLIST_UP, DLG_STEP_FM_FLIST_UP))
        return;
    FLIST_DATA_CTRL &c = ctrl();
    // Status 3 is the only one treated as failure here; every other value goes on to process the
    // list.
    if (status == 3) {
        err_with_id(DISP_ERROR_MSG_UPDATE_FILE, c.id);
        return;
    }
    const int moved = fm ? fm_wr_pst_proc_flist_data() : vdcp_wr_pst_proc_flist_data(c.same_list);
    if (moved != 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_UNKNOWN, 1);
        return;
    }
    // The old positions belong to the previous list, so they are dropped before the display
    // control is set up again.
    c.top = c.end = c.cur = 0;
    if (fm)
        flist_fm_init_dsp_ctrl(1);
    else
        flist_vdcp_init_dsp_ctrl(c.same_list, 1);
    disp_flist_main();
}

void open_reply(int status, bool fm)
{
    if (!take_reply(fm, DLG_STEP_FLIST_OPN, DLG_STEP_FM_FLIST_OPN))
        return;
    FLIST_DATA_CTRL &c = ctrl();
    // The edit data changes only now, not when the request is sent, so a refused file leaves the
    // device's former name in place. A status other than 1 or 2 just ends the wait.
    if (status == 1) {
        DM_DATA *dm = dm_get_cur_dmdata();
        dm_set_dev_file(dm, c.id, reinterpret_cast<const uint8_t *>(FlistCtrlName));
        if (fm) {
            dm_set_fmfiledata_attr(dm, c.id, FlistCtrlFm.attr);
            dm_set_fmfiledata_board(dm, c.id, FlistCtrlFm.board);
        }
        redraw_list();
    } else if (status == 2) {
        err_with_id(fm ? DISP_ERROR_MSG_RECALL_FILE : DISP_ERROR_MSG_LOAD_FILE, c.id);
    }
}

// ---- the dialog modes -------------------------------------------------------------

void vdcp_main_keys(uint16_t key)
{
    FLIST_DATA_CTRL &c = ctrl();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_FLIST_MAIN: {
        // Goes false when an action fails, so that the error it has just shown is not wiped below.
        bool clear = true;
        if (key == kRet) {
            flist_dlg_ret();
            return;
        }
        // The empty branch is intended: list_key has already done the move inside the condition.
        if (list_key(key)) {
        } else if (key == kF1) {
            clear = vdcp_update();
        } else if (key == kF2) {
            set_dialog(DLG_MODE_FLIST_SORT, DLG_STEP_FLIST_SORT, DISP_FUNC_KEY_FLIST_SORT);
        } else if (key == kF3) {
            clear = vdcp_load();
        } else if (key == kF4) {
            dm_clr_dev_file(dm_get_cur_dmdata(), c.id);
            redraw_list();
        } else {
            // An unknown key leaves the current error message standing.
            return;
        }
        if (clear)
            disp_set_dlg_err(0, 0);
        break;
    }
    case DLG_STEP_FLIST_UP:
        // Only asks for the update to stop; the dialog keeps waiting until a reply moves it back
        // to the main step.
        if (key == kAllStop)
            pclPipSendFListCtrl(static_cast<int32_t>(c.same_list), 0);
        break;
    default:
        break;
    }
}

// Also runs from the stop-time step, through fm_main_keys. That is why several actions set the
// main step explicitly: they may have been called during an entry.
void fm_step_main_keys(uint16_t key)
{
    FLIST_DATA_CTRL &c = ctrl();
    bool clear = true;
    if (key == kRet) {
        flist_dlg_ret();
        return;
    }
    if (list_key(key)) {
    } else if (key == kF10) {
        FlistMainFuncPage ^= 1;
        disp_set_func(fm_main_row());
    } else if (FlistMainFuncPage == 0 && key == kF1) {
        clear = fm_update();
    } else if (FlistMainFuncPage == 0 && key == kF2) {
        set_dialog(DLG_MODE_FM_FLIST_SORT, DLG_STEP_FM_FLIST_SORT, DISP_FUNC_KEY_FM_FLIST_SORT);
    } else if (FlistMainFuncPage == 0 && key == kF3) {
        clear = fm_recall();
    } else if (FlistMainFuncPage == 0 && key == kF4) {
        dm_clr_dev_file(dm_get_cur_dmdata(), c.id);
        keycode_set_dlg_step(DLG_STEP_FM_FLIST_MAIN);
        redraw_list();
    } else if (FlistMainFuncPage == 1 && key == kF4) {
        dm_tgl_fmfiledata_loop(dm_get_cur_dmdata(), c.id);
        keycode_set_dlg_step(DLG_STEP_FM_FLIST_MAIN);
        redraw_list();
    } else if (FlistMainFuncPage == 1 && key == kF5) {
        // With an empty scratch pad F5 opens the entry step and waits for digits; with digits
        // already typed it stores them at once.
        if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0) {
            keycode_set_dlg_step(DLG_STEP_FM_FLIST_SET_STOP);
        } else {
            clear = flist_fm_set_stop() == 1;
        }
    } else if (FlistMainFuncPage == 1 && key == kF6) {
        clear = flist_fm_mark_stop() == 1;
    } else {
        return;
    }
    if (clear)
        disp_set_dlg_err(0, 0);
}

void fm_main_keys(uint16_t key)
{
    FLIST_DATA_CTRL &c = ctrl();
    switch (keycode_get_dlg_step()) {
    case DLG_STEP_FM_FLIST_MAIN:
        fm_step_main_keys(key);
        break;
    case DLG_STEP_FM_FLIST_UP:
        if (key == kAllStop)
            pclPipSendFListCtrl(static_cast<int32_t>(c.id), 0);
        break;
    case DLG_STEP_FM_FLIST_SET_STOP:
        // Return only leaves the entry and stores nothing; in the main step the same key closes
        // the dialog.
        if (key == kRet) {
            keycode_set_dlg_step(DLG_STEP_FM_FLIST_MAIN);
        } else if (key == kEnter || key == kEnter2) {
            if (flist_fm_set_stop() == 1)
                disp_set_dlg_err(0, 0);
        } else {
            // All other keys act as in the main step, so the list can be moved or a time marked
            // during the entry.
            fm_step_main_keys(key);
        }
        break;
    default:
        break;
    }
}

void sort_keys(uint16_t key, bool fm)
{
    if (key == kRet) {
        if (fm)
            fm_main();
        else
            vdcp_main();
        return;
    }
    // The range covers more codes than list_key knows; the others fall into its default case and
    // do nothing.
    if (key == kUp || key == kDown || (key >= 0x10BD && key <= 0x10CD) || key == 0x113D || key == 0x113E) {
        list_key(key);
        return;
    }
    // F1 to F4 give orders 0 to 3. flist_sort_set itself returns to the main step.
    if (key >= kF1 && key <= kF4)
        flist_sort_set(key - kF1);
}

} // namespace

int flist_get_main_func_page() { return FlistMainFuncPage; }
const char *flist_get_ctrl_name() { return FlistCtrlName; }

// Opens the list dialog for a device and returns 1, or 0 if the console is not in DM mode or the
// data control refuses the device. On 0 the console and dialog modes are unchanged.
int flist_dlg_init(int32_t id)
{
    if (keycode_get_cons_mode() != CONS_MODE_DM)
        return 0;
    // The four single R devices share one list under LOGID_R.
    if (id >= int32_t(LOGID_R1) && id <= int32_t(LOGID_R4))
        id = LOGID_R;
    FLIST_DATA_CTRL &c = ctrl();
    // Type, device and list pointer must be read before flist_init_data_ctrl, as the tests for
    // `force` compare them with the new state.
    const uint8_t old_type = c.lst.type;
    const LOGID old_id = c.id;
    const bool had_list = c.lst.pData != nullptr;
    if (flist_init_data_ctrl(static_cast<LOGID>(id)) == 0)
        return 0;
    RetDlgSrc = FLIST_RET_REEL;
    // The dialog mode still tells where the call came from; vdcp_main or fm_main overwrites it
    // further down. A frame memory opened from the reel dialog therefore returns to the reel
    // dialog, not to the group.
    if (keycode_get_dlg_mode() == DLG_MODE_REEL) {
        scrpad_data_clear(scrpad_get_cur_scrdata());
        txtpad_end();
        select_lgid(id == LOGID_R ? multi_rec_trns_lgid(LOGID_R) : id, 0);
    } else if (is_fm(c.id)) {
        RetDlgSrc = FLIST_RET_FM_GROUP;
    }
    int force = had_list && old_type != c.lst.type ? 1 : 0;
    // Going from LOGID_FM1 + 1 to LOGID_FM1 + 2 forces a new set-up; a change inside either group
    // does not.
    if (is_fm(c.id) && is_fm(old_id) && fm12(old_id) != fm12(c.id))
        force = 1;
    keycode_set_cons_mode(CONS_MODE_FLIST);
    if (c.lst.type == FLIST_LST_TYPE_VDCP) {
        vdcp_main();
        flist_vdcp_init_dsp_ctrl(c.same_list, force);
    } else {
        // Must precede fm_main, which picks the function-key row from the page.
        FlistMainFuncPage = 0;
        fm_main();
        disp_set_popup_info(DISP_POPUP_TYP_FM_FLIST);
        flist_fm_init_dsp_ctrl(force);
    }
    disp_flist_main();
    return 1;
}

void keycode_flist_mod(uint16_t key, int dlg_mode, int)
{
    // The dial keys are handled before the mode is looked at, so they act in every list dialog.
    if (key == kJog) {
        ctrl().dial.mode = FLIST_DIAL_JOG;
        return;
    }
    if (key == kShtl) {
        flist_shtl_rep();
        return;
    }
    switch (dlg_mode) {
    case DLG_MODE_FLIST_MAIN:
        vdcp_main_keys(key);
        break;
    case DLG_MODE_FLIST_SORT:
        sort_keys(key, false);
        break;
    case DLG_MODE_FM_FLIST_MAIN:
        fm_main_keys(key);
        break;
    case DLG_MODE_FM_FLIST_SORT:
        sort_keys(key, true);
        break;
    default:
        break;
    }
}

void flist_dlg_ret()
{
    keycode_set_cons_mode(CONS_MODE_DM);
    if (RetDlgSrc == FLIST_RET_FM_GROUP) {
        keycode_init_dlg();
        keycode_dmmod_srcsel_fm();
        src_sel_set_flist_selmod();
    } else {
        reel_dlg_init(ctrl().id);
    }
    event_set_dlg(0);
    disp_dm_main(dm_get_cur_dmdata());
}

// Positive n moves down, negative up. Returns 1 if something was redrawn, 0 for no move or a list
// of fewer than two entries.
int flist_up_dn(int n)
{
    FLIST_DATA_CTRL &c = ctrl();
    if (c.lst.cnt <= 1 || n == 0)
        return 0;
    const Move was{c.top, c.cur};
    if (n > 0)
        move_down(n);
    else
        move_up(-n);
    return finish_move(was);
}

void flist_sort_set(int order)
{
    FLIST_DATA_CTRL &c = ctrl();
    zekFListOrderResumeWrite(order);
    flist_set_sort_order(order);
    // Sorts by c.order, read after flist_set_sort_order has run, not by the argument directly.
    flist_sort_lst(c.order);
    c.top = c.end = 0;
    // The cursor goes to the first entry of the new order; 0 stands for an empty list.
    c.cur = c.lst.cnt > 0 ? 1 : 0;
    redraw_list();
    if (c.lst.type == FLIST_LST_TYPE_FM)
        fm_main();
    else
        vdcp_main();
}

int flist_fm_set_stop()
{
    FLIST_DATA_CTRL &c = ctrl();
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    DM_DATA *dm = dm_get_cur_dmdata();
    // Entering nothing is the way to remove a stop time.
    if (scrpad_get_cnt(pad) == 0) {
        dm_clr_fmfiledata_dur(dm, c.id);
    } else {
        TCDUR base{};
        const int32_t stored = dm_get_fmfiledata_dur(dm, c.id);
        // -1 means that no duration is stored; the calculation then starts from zero.
        base.tcfield = stored == -1 ? 0 : stored;
        base.tctype = static_cast<uint8_t>(sys_data_get_dev_tc_type(static_cast<int32_t>(c.id)));
        TCDUR result{};
        if (scrpad_calc_1h(&result, &base, pad) == -1) {
            // A bad entry keeps the pad and puts the dialog in the entry step, also when F5 in the
            // main step led here, so the digits can be corrected.
            keycode_set_dlg_step(DLG_STEP_FM_FLIST_SET_STOP);
            scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
            return 0;
        }
        // Negative results are stored as 0; a stored -1 would read back as no duration.
        dm_set_fmfiledata_dur(dm, c.id, result.tcfield < 0 ? 0 : result.tcfield);
        scrpad_data_clear(pad);
    }
    keycode_set_dlg_step(DLG_STEP_FM_FLIST_MAIN);
    redraw_list();
    return 1;
}

int flist_fm_mark_stop()
{
    FLIST_DATA_CTRL &c = ctrl();
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(static_cast<int32_t>(c.id));
    TCDUR dur{};
    // The null test must come first. A time whose masked fields are all ones counts as no time.
    // For the conversion the top byte is dropped: 0x01020304 becomes 0x00020304.
    if (!t || t->time == 0xFFFFFFFFu || (t->time & 0x3F7F7F3Fu) == 0x3F7F7F3Fu ||
        TcCnvHMSFFieldDur(&dur, t->time & 0x007F7F3Fu, t->type) != 0) {
        disp_set_dlg_err(DISP_ERROR_MSG_MARK, 1);
        return 0;
    }
    dm_set_fmfiledata_dur(dm_get_cur_dmdata(), c.id, dur.tcfield);
    alarmKeyboardBuzzer_MARK();
    keycode_set_dlg_step(DLG_STEP_FM_FLIST_MAIN);
    redraw_list();
    return 1;
}

// ---- replies ------------------------------------------------------------------------

void vdcp_rcv_flist_ctrl(LOGID, int status) { update_reply(status, false); }
// All four reply handlers ignore the device argument: the dialog step decides whether a reply is
// taken, and results go to the device in the list control.
void fm_rcv_flist_ctrl(LOGID, int status) { update_reply(status, true); }
void vdcp_rcv_fopn_ctrl(LOGID, int status) { open_reply(status, false); }
void fm_rcv_fopn_ctrl(LOGID, int status) { open_reply(status, true); }

// ---- dial ---------------------------------------------------------------------------------

void flist_rcv_init_shtl()
{
    // The count in val is shared with the jog, which keeps its remainder there, so it starts from
    // zero. The dial position is left alone.
    FLIST_DIAL_CTRL &d = ctrl().dial;
    d.mode = FLIST_DIAL_SHTL;
    d.val = 0;
    d.key_cnt = 0;
}

namespace {

// One shuttle step: counts calls and moves toward the dial's side once the
// count reaches the threshold of the dial position.
void flist_shtl_dsp(int pos)
{
    FLIST_DIAL_CTRL &d = ctrl().dial;
    const int a = pos < 0 ? -pos : pos;
    // Further out means faster: below 30 one row per 100 calls, below 60 per 50, below 90 per 5.
    // From 90 it is 4 rows per 5 calls, from 120 it is 8. At -70 every fifth call moves up one
    // row.
    int need = 5, by = 1;
    if (a < 30)
        need = 100;
    else if (a < 60)
        need = 50;
    else if (a < 90)
        need = 5;
    else
        by = a < 120 ? 4 : 8;
    if (++d.val < need)
        return;
    // The count restarts only after a visible move. At the end of the list it stays over the
    // threshold, so the next call tries again at once.
    if (flist_up_dn(pos > 0 ? by : -by)) {
        d.val = 0;
        disp_set_ctrl();
    }
}

bool dial_dlg()
{
    // The steps waiting for a reply and the stop-time entry are left out, so the jog cannot move
    // the cursor there.
    const int s = keycode_get_dlg_step();
    return s == DLG_STEP_FLIST_MAIN || s == DLG_STEP_FLIST_SORT || s == DLG_STEP_FM_FLIST_MAIN ||
           s == DLG_STEP_FM_FLIST_SORT;
}

} // namespace

void flist_shtl_rep()
{
    FLIST_DIAL_CTRL &d = ctrl().dial;
    --d.key_cnt;
    // Positions -2 to 2 count as rest. Returning here posts no further key, so the repetition
    // ends; a switch to jog ends it the same way.
    if (d.mode != FLIST_DIAL_SHTL || (d.pos > -3 && d.pos < 3))
        return;
    flist_shtl_dsp(d.pos);
    if (d.key_cnt == 0) {
        pclIntPipSendKeyCode(kShtl);
        ++d.key_cnt;
    } else if (d.key_cnt < 0) {
        flist_rcv_init_shtl();
    }
}

void flist_rcv_jog(int pos)
{
    FLIST_DIAL_CTRL &d = ctrl().dial;
    const int change = pos - d.pos;
    // Stored even if the dialog ignores the dial; otherwise turns made meanwhile would add up to
    // one jump later.
    d.pos = pos;
    if (!dial_dlg())
        return;
    const int a = change < 0 ? -change : change;
    // A faster turn needs less travel per row. At 10 units per call, 15 calls make one row; a
    // single change of 50 makes one immediately.
    const int div = a < 20 ? 150 : a < 40 ? 100 : 50;
    const int total = change + d.val;
    const int steps = total / div;
    // The remainder carries over with its sign, so slow turns are not lost: change 45 with 30 left
    // over gives 75, one row and 25 kept. A change of -45 from zero moves nothing and keeps -45.
    d.val = total % div;
    if (steps != 0)
        flist_up_dn(steps);
}

void flist_rcv_shtl(int pos)
{
    FLIST_DIAL_CTRL &d = ctrl().dial;
    // Nothing moves here. The position is stored before the key is posted, since flist_shtl_rep
    // reads it when keycode_flist_mod gets kShtl.
    d.pos = pos;
    pclIntPipSendKeyCode(kShtl);
}
