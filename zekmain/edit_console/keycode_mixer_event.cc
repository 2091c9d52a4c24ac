// Mixer events of the DM (the mixer-event dialog, dialog mode 81): a
// transition of chosen audio channels with a rate, or the recall of a mixer
// register, at a time of the edit. The time entry, the mark and the rate
// entry are those of the switcher events.
#include "zekmain/edit_console/keycode_mixer_event.h"

#include <cstdint>
#include <cstring>

#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_send.h"

namespace {

// One bit per channel: bit 0 is toggled by F1 and bit 7 by F8. mx_evt_set_trans_ch masks with
// this, so no higher bit gets into an entry.
constexpr uint16_t MX_EVT_ALL_CH = 0x00FF;
constexpr int32_t MX_EVT_REGNO_MAX = 4095;
constexpr uint8_t MX_EVT_MIXER_CTRL_OFF1 = 1, MX_EVT_MIXER_CTRL_OFF2 = 2;

// The entries in progress. The valid bits tell which fields count as entered, so a field must be
// read together with its bit. rcl_no numbers the recalled event from 1, and 0 is the top, with no
// event recalled.
MX_EVT_MNG_DATA MxEvtMng;
// It is filled before the list is changed, so it holds the event even when the list call then
// fails.
MXEVT MxEvtBuilt; // the event built at STORE or MODIFY
bool MxEvtRateSet;
// The step and row that a prompt goes back to. prompt_step leaves both alone, which is what lets
// mx_evt_dlg_ret restore the step the prompt was opened from.
int MxEvtDlgStep = DLG_STEP_MX_EVENT_SEL;
int MxEvtFuncId = DISP_FUNC_KEY_MX_EVENT;

DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }
MXEVTDATA *list(DM_DATA *dm) { return dm_get_mxevtdata(dm); }

// The rate under entry, one second of fields until one is entered.
void first_rate()
{
    // A flag decides this, not a rate of 0, so a rate that was entered or copied is not
    // overwritten later. mx_evt_reset clears the flag, and the default is then made again on the
    // next use.
    if (!MxEvtRateSet) {
        MxEvtMng.trans.rate = sw_evt_one_second();
        MxEvtRateSet = true;
    }
}

// The recalled event, or null at the top or when it is gone.
const MXEVT *recalled(DM_DATA *dm)
{
    // rcl_no is held apart from the list and can be larger than a list that has shrunk. With three
    // events, 3 is the last valid number and 4 gives null.
    if (MxEvtMng.rcl_no == 0 || MxEvtMng.rcl_no > list(dm)->cnt)
        return nullptr;
    return dm_mxevt_rcl(dm, MxEvtMng.rcl_no);
}

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

bool entered_type(uint8_t type) { return (MxEvtMng.valid & SW_EVT_VALID_TYPE) && MxEvtMng.type == type; }

void redraw()
{
    disp_dm_mx_evt();
    disp_evt_area();
}

void show_error(int err) { sw_evt_show_error(err); }
void show_pad_error(int err) { sw_evt_show_pad_error(err); }

// The main step with its row, remembered.
void main_step()
{
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
}

// The main step with the error shown.
void main_with_error(int err)
{
    main_step();
    show_error(err);
}

// A prompt step: not remembered, the row stays.
void prompt_step(int step)
{
    // Coming from another mode, the dialog's own mode and remembered row are put back first. The
    // step is set directly, not through mx_evt_set_dlg_step, because that would overwrite the step
    // to return to.
    if (keycode_get_dlg_mode() != DLG_MODE_MX_EVENT) {
        keycode_set_dlg_mode(DLG_MODE_MX_EVENT);
        disp_set_func(static_cast<UINT>(MxEvtFuncId));
    }
    keycode_set_dlg_step(step);
}

// After a store or modify: the event at idx is recalled, the entries are
// cleared and the event is executed.
void put_done(uint8_t idx)
{
    // The list index counts from 0 and rcl_no from 1, so index 0 becomes event 1. Callers have
    // already turned away 255, so the sum still fits in a byte. mx_evt_clr_new keeps rcl_no, and
    // mx_evt_exec then sends this same event.
    MxEvtMng.rcl_no = static_cast<uint8_t>(idx + 1);
    mx_evt_clr_new();
    redraw();
    mx_evt_exec();
}

} // namespace

// ------------------------------------------------------------ shared state

MX_EVT_MNG_DATA *mx_evt_get_mng()
{
    // Filling in the default here keeps a caller from seeing the zeroed rate before any entry was
    // made.
    first_rate();
    return &MxEvtMng;
}

const MXEVT *mx_evt_get_built() { return &MxEvtBuilt; }

void mx_evt_set_top_rcl_no() { MxEvtMng.rcl_no = 0; }

// Mirrors the eight channel bits for the message to the mixer: bit 0 goes to bit 7, bit 1 to bit
// 6, and so on. 0x0003 becomes 0xC0. Bits above 7 are ignored.
uint8_t mx_evt_cnv_trans_ch(uint16_t channels)
{
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (channels & (1u << i))
            out = static_cast<uint8_t>(out | 1u << (7 - i));
    return out;
}

// Unlike mx_evt_init_mng, this also forgets the rate and the remembered step and row.
void mx_evt_reset()
{
    std::memset(&MxEvtMng, 0, sizeof MxEvtMng);
    std::memset(&MxEvtBuilt, 0, sizeof MxEvtBuilt);
    MxEvtRateSet = false;
    MxEvtDlgStep = DLG_STEP_MX_EVENT_SEL;
    MxEvtFuncId = DISP_FUNC_KEY_MX_EVENT;
}

void mx_evt_init_mng()
{
    first_rate();
    // The rate is carried over the memset. MxEvtRateSet stays true, so first_rate would not refill
    // a rate that was wiped here.
    const int32_t rate = MxEvtMng.trans.rate;
    std::memset(&MxEvtMng, 0, sizeof MxEvtMng);
    MxEvtMng.trans.rate = rate;
}

// Drops the entered type, time, channels and register number, but keeps rcl_no and the rate.
// Store, modify and copy rely on this: the list position stays, and the last rate serves the next
// transition.
void mx_evt_clr_new()
{
    first_rate();
    MxEvtMng.valid = 0;
    MxEvtMng.type = DM_MXEVT_TYP_UNDEF;
    std::memset(&MxEvtMng.time, 0, sizeof MxEvtMng.time);
    MxEvtMng.trans.ch = 0;
    MxEvtMng.rcl.regno = 0;
}

// ------------------------------------------------------------ steps and rows

void mx_evt_set_dlg_step(int step)
{
    if (keycode_get_dlg_mode() != DLG_MODE_MX_EVENT)
        keycode_set_dlg_mode(DLG_MODE_MX_EVENT);
    keycode_set_dlg_step(step);
    MxEvtDlgStep = step;
}

void mx_evt_disp_set_func(int row)
{
    disp_set_func(static_cast<UINT>(row));
    MxEvtFuncId = row;
}

// Nonzero fresh also goes to the top of the list. The entries are left as they are; the opening
// code clears them separately with mx_evt_init_mng.
void mx_evt_set_dlg(int fresh)
{
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    scrpad_data_init(scrpad_get_cur_scrdata());
    if (fresh)
        mx_evt_set_top_rcl_no();
}

// The counterpart of prompt_step: it restores the remembered step and row and leaves the entries
// alone.
void mx_evt_dlg_ret()
{
    if (keycode_get_dlg_mode() != DLG_MODE_MX_EVENT)
        keycode_set_dlg_mode(DLG_MODE_MX_EVENT);
    keycode_set_dlg_step(MxEvtDlgStep);
    disp_set_func(static_cast<UINT>(MxEvtFuncId));
}

void mx_evt_dlg_end() { dm_evt_dlg_end(); }

// RET goes back by one level. If the dialog is not in front, it is brought back where it was; on
// the main step it is ended. The time and recall prompts return to the step they were opened from,
// so a time prompt opened during channel selection goes back there. The remaining steps go to the
// main step. The entries are kept, so RET does not undo them.
void mx_evt_ret()
{
    const int step = keycode_get_dlg_step();
    if (keycode_get_dlg_src() != DLG_SRC_INIT || keycode_get_dlg_mode() != DLG_MODE_MX_EVENT) {
        mx_evt_dlg_ret();
        return;
    }
    if (step == DLG_STEP_MX_EVENT_SEL) {
        mx_evt_dlg_end();
    } else if (step == DLG_STEP_MX_EVENT_SETIN || step == DLG_STEP_MX_EVENT_RCL) {
        mx_evt_dlg_ret();
    } else {
        mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
        mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    }
}

// ------------------------------------------------------------ entries

void mx_evt_set_type(uint8_t type)
{
    if (type > DM_MXEVT_TYP_RCL)
        return;
    // Entries of one type make no sense for the other, so a change of type drops them, the time
    // included. Choosing the same type again keeps them, so the channels survive a second F2.
    if ((MxEvtMng.valid & SW_EVT_VALID_TYPE) && MxEvtMng.type != type)
        mx_evt_clr_new();
    MxEvtMng.type = type;
    MxEvtMng.valid |= SW_EVT_VALID_TYPE;
    redraw();
}

// With a number on the pad the time is taken at once and the step stays. With an empty pad the
// prompt opens, and ENTER there ends in mx_evt_settime.
void mx_evt_setin()
{
    if (scrpad_get_cnt(scrpad_get_cur_scrdata()) == 0) {
        prompt_step(DLG_STEP_MX_EVENT_SETIN);
        return;
    }
    const int err = sw_evt_settime(&MxEvtMng.valid, &MxEvtMng.time);
    if (err)
        show_pad_error(err);
    else
        scrpad_data_init(scrpad_get_cur_scrdata());
    redraw();
}

void mx_evt_settime()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    int err = 0;
    // ENTER on an empty pad takes back an entered time: both time bits are cleared and the fields
    // are left behind unused.
    if (scrpad_get_cnt(pad) == 0)
        MxEvtMng.valid = static_cast<uint8_t>(MxEvtMng.valid & ~(SW_EVT_VALID_POS | SW_EVT_VALID_DUR));
    else
        err = sw_evt_settime(&MxEvtMng.valid, &MxEvtMng.time);
    // The prompt closes whether or not the time was accepted. On an error the pad is not cleared.
    mx_evt_dlg_ret();
    if (err)
        show_pad_error(err);
    else
        scrpad_data_init(pad);
    redraw();
}

void mx_evt_trans_init_step()
{
    mx_evt_set_type(DM_MXEVT_TYP_TRANS);
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_TRANS_SEL_CH);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT_TRANS_SEL_CH);
}

void mx_evt_set_trans_ch(uint16_t channels)
{
    MxEvtMng.trans.ch = static_cast<uint16_t>(channels & MX_EVT_ALL_CH);
    // The map bit follows the mask, so switching off the last channel counts as no channels
    // entered, and a store is then refused.
    if (MxEvtMng.trans.ch != 0)
        MxEvtMng.valid |= SW_EVT_VALID_MAP;
    else
        MxEvtMng.valid = static_cast<uint8_t>(MxEvtMng.valid & ~SW_EVT_VALID_MAP);
    redraw();
}

void mx_evt_trans_sel_ch(uint16_t key)
{
    if (key >= DMK_F1 && key <= DMK_F8) {
        // The subtraction needs the codes of F1 to F8 to be consecutive. With channels 0x05, F3
        // toggles bit 2 and leaves 0x01.
        mx_evt_set_trans_ch(static_cast<uint16_t>(MxEvtMng.trans.ch ^ (1u << (key - DMK_F1))));
        return;
    }
    if (key == DMK_F9) {
        // Clears the channels if all eight are on, otherwise switches all of them on; a partial
        // choice such as 0x0F becomes 0xFF first.
        mx_evt_set_trans_ch((MxEvtMng.trans.ch & MX_EVT_ALL_CH) == MX_EVT_ALL_CH ? 0 : MX_EVT_ALL_CH);
        return;
    }
    // F10 is swallowed here. Passed on to mx_evt_main, it would open the prompt to delete all
    // events.
    if (key == DMK_F10)
        return;
    if (is_enter(key)) {
        first_rate();
        if (sw_evt_set_trans_rate(&MxEvtMng.trans.rate) == 0)
            redraw();
        return;
    }
    // Keys without a meaning on this step, such as STORE, SET IN or BS, act as on the main step.
    mx_evt_main(key);
}

void mx_evt_regrcl()
{
    mx_evt_set_type(DM_MXEVT_TYP_RCL);
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_REGNO);
}

void mx_evt_set_regrcl_regno()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0)
        return;
    const int32_t n = scrpad_get_num(pad);
    // 1 and 4095 are accepted, 0 and 4096 are not. A refused number leaves the earlier register
    // number and its valid bit unchanged.
    if (n < 1 || n > MX_EVT_REGNO_MAX) {
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_NUM_ENTRY);
        return;
    }
    MxEvtMng.rcl.regno = static_cast<uint16_t>(n);
    MxEvtMng.valid |= SW_EVT_VALID_REG;
    scrpad_data_init(pad);
    redraw();
}

void mx_evt_clr()
{
    mx_evt_clr_new();
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    redraw();
}

// Turns the recalled event into new entries without storing anything. rcl_no stays, and the dialog
// moves to the entry step of the event's type so that the copy can be changed before STORE.
void mx_evt_copy()
{
    DM_DATA *dm = cur_dm();
    const MXEVT *ev = recalled(dm);
    if (!ev || (ev->type != DM_MXEVT_TYP_TRANS && ev->type != DM_MXEVT_TYP_RCL))
        return;
    TCPOS pos{};
    // The time is converted before anything is cleared, so a failure here leaves the present
    // entries whole.
    if (dmc_evt_cnv_recin(dm, ev->time, &pos) != 0)
        return;
    mx_evt_clr_new();
    MxEvtMng.type = ev->type;
    MxEvtMng.time.pos = pos;
    MxEvtMng.valid = SW_EVT_VALID_TYPE | SW_EVT_VALID_POS;
    if (ev->type == DM_MXEVT_TYP_TRANS) {
        // This brings in the rate of the event too, replacing the one kept from earlier entries.
        MxEvtMng.trans = ev->evt.trans;
        MxEvtMng.valid |= SW_EVT_VALID_MAP;
        mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_TRANS_SEL_CH);
        mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT_TRANS_SEL_CH);
    } else {
        MxEvtMng.rcl = ev->evt.rcl;
        MxEvtMng.valid |= SW_EVT_VALID_REG;
        mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_REGNO);
        mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    }
    redraw();
}

// ------------------------------------------------------------ store

int mx_evt_store_data_chk(DM_DATA *dm, MXEVT *evt)
{
    const uint8_t valid = MxEvtMng.valid;
    if (list(dm)->cnt >= DM_EVT_MAX)
        return DISP_ERROR_MSG_DMCEVT_UPPER_LMT;
    if (!(valid & SW_EVT_VALID_TYPE))
        return DISP_ERROR_MSG_DEF_DMCEVT;
    std::memset(evt, 0, sizeof *evt);
    evt->type = MxEvtMng.type;
    if (evt->type == DM_MXEVT_TYP_TRANS) {
        if (!(valid & SW_EVT_VALID_MAP))
            return DISP_ERROR_MSG_DEF_DMCEVT;
        evt->evt.trans = MxEvtMng.trans;
    } else if (evt->type == DM_MXEVT_TYP_RCL) {
        if (!(valid & SW_EVT_VALID_REG))
            return DISP_ERROR_MSG_DEF_DMCEVT;
        evt->evt.rcl = MxEvtMng.rcl;
    } else {
        return DISP_ERROR_MSG_DEF_DMCEVT;
    }
    // The recalled event's time is the base for the entered time; at the top it is 0. A rcl_no
    // without an event is an error, so that the time is not worked out from a wrong base.
    int32_t base = 0;
    if (MxEvtMng.rcl_no != 0) {
        const MXEVT *old = recalled(dm);
        if (!old)
            return DISP_ERROR_MSG_UNKNOWN;
        base = old->time;
    }
    return sw_evt_entered_time(dm, valid, &MxEvtMng.time, base, &evt->time);
}

void mx_evt_store_exec(const MXEVT *evt)
{
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    MxEvtBuilt = *evt;
    const uint8_t idx = dm_mxevt_str(cur_dm(), evt);
    // 255 means the event was not stored. The entries are then kept, since they are cleared in
    // put_done.
    if (idx == 255) {
        show_error(DISP_ERROR_MSG_DMCEVT_UPPER_LMT);
        return;
    }
    put_done(idx);
}

void mx_evt_store()
{
    MXEVT evt{};
    const int err = mx_evt_store_data_chk(cur_dm(), &evt);
    if (err) {
        mx_evt_dlg_ret();
        show_error(err);
        return;
    }
    mx_evt_store_exec(&evt);
}

// ------------------------------------------------------------ modify

int mx_evt_pre_chk_mod()
{
    DM_DATA *dm = cur_dm();
    const MXEVT *ev = recalled(dm);
    if (!ev)
        return -1;
    const uint8_t valid = MxEvtMng.valid;
    // This comes first because the comparisons below read the type-specific part of the event,
    // which makes sense only when both types agree.
    if ((valid & SW_EVT_VALID_TYPE) && MxEvtMng.type != ev->type)
        return 1;
    if (entered_type(DM_MXEVT_TYP_RCL) && (valid & SW_EVT_VALID_REG) && MxEvtMng.rcl.regno != ev->evt.rcl.regno)
        return 1;
    if (entered_type(DM_MXEVT_TYP_TRANS) &&
        (MxEvtMng.trans.ch != ev->evt.trans.ch || MxEvtMng.trans.rate != ev->evt.trans.rate))
        return 1;
    if ((valid & SW_EVT_VALID_POS) && !sw_evt_same_pos(dm, &MxEvtMng.time.pos, ev->time))
        return 1;
    // A duration of zero would not move the event, so it does not count as a change.
    if ((valid & SW_EVT_VALID_DUR) && MxEvtMng.time.dur.tcfield != 0)
        return 1;
    return 0;
}

void mx_evt_mod()
{
    if (MxEvtMng.rcl_no == 0)
        return;
    const int r = mx_evt_pre_chk_mod();
    // A real change waits for STORE, which the prompt table hands to mx_evt_mod_exec. Otherwise
    // the main step shows why there is nothing to do.
    if (r == 1) {
        prompt_step(DLG_STEP_MX_EVENT_MOD);
        return;
    }
    main_with_error(r < 0 ? DISP_ERROR_MSG_UNKNOWN : DISP_ERROR_MSG_DMCEVT_NOT_MOD);
}

// Starts from a copy of the recalled event and replaces just what was entered. With only a time
// entered, the type and its data stay as they were.
int mx_evt_mod_data_chk(DM_DATA *dm, MXEVT *evt)
{
    const MXEVT *old = recalled(dm);
    if (!old)
        return DISP_ERROR_MSG_UNKNOWN;
    const uint8_t valid = MxEvtMng.valid;
    *evt = *old;
    if (entered_type(DM_MXEVT_TYP_TRANS)) {
        // The whole transition is replaced, channels and rate together, so the channels must have
        // been entered.
        if (!(valid & SW_EVT_VALID_MAP))
            return DISP_ERROR_MSG_DEF_DMCEVT;
        std::memset(&evt->evt, 0, sizeof evt->evt);
        evt->type = DM_MXEVT_TYP_TRANS;
        evt->evt.trans = MxEvtMng.trans;
    } else if (entered_type(DM_MXEVT_TYP_RCL)) {
        // A register recall that stays one may lack a new number and then keeps its old one. A
        // transition turned into a recall has no number to keep, so one is required.
        if (old->type == DM_MXEVT_TYP_RCL) {
            if (valid & SW_EVT_VALID_REG)
                evt->evt.rcl = MxEvtMng.rcl;
        } else {
            if (!(valid & SW_EVT_VALID_REG))
                return DISP_ERROR_MSG_DEF_DMCEVT;
            // Zeroed first so that nothing of the old transition remains beside the register
            // number.
            std::memset(&evt->evt, 0, sizeof evt->evt);
            evt->type = DM_MXEVT_TYP_RCL;
            evt->evt.rcl = MxEvtMng.rcl;
        }
    }
    if (valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR))
        return sw_evt_entered_time(dm, valid, &MxEvtMng.time, old->time, &evt->time);
    return 0;
}

void mx_evt_mod_exec()
{
    DM_DATA *dm = cur_dm();
    MXEVT evt{};
    const int err = mx_evt_mod_data_chk(dm, &evt);
    if (err) {
        mx_evt_dlg_ret();
        show_error(err);
        return;
    }
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    MxEvtBuilt = evt;
    uint8_t why = 0;
    // This call takes an index from 0. The check above has already found the recalled event, so
    // rcl_no is at least 1 and the subtraction cannot wrap. The returned index is the one recalled
    // afterwards, not the old one.
    const uint8_t idx = dm_mxevt_mod(dm, &evt, MxEvtMng.rcl_no - 1u, &why);
    if (idx == 255) {
        show_error(DISP_ERROR_MSG_UNKNOWN);
        return;
    }
    put_done(idx);
}

// ------------------------------------------------------------ delete

void mx_evt_del()
{
    // A stale rcl_no is refused here, before the prompt. The deletion itself waits for STORE.
    if (MxEvtMng.rcl_no != 0 && recalled(cur_dm())) {
        prompt_step(DLG_STEP_MX_EVENT_DEL);
        return;
    }
    main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
}

void mx_evt_del_exec()
{
    DM_DATA *dm = cur_dm();
    // The event number itself is passed here, counted from 1, unlike the index given to
    // dm_mxevt_mod.
    if (MxEvtMng.rcl_no != 0)
        dm_mxevt_del(dm, MxEvtMng.rcl_no);
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    redraw();
    // The number stays on the same place in the list. After deleting 2 of 5, event 2 of the
    // shorter list is executed. After deleting 5 of 5, rcl_no falls back to 4 and nothing is sent.
    // An emptied list leaves it at 0, the top.
    if (MxEvtMng.rcl_no > list(dm)->cnt)
        MxEvtMng.rcl_no = list(dm)->cnt;
    else
        mx_evt_exec();
}

void mx_evt_all_del()
{
    if (list(cur_dm())->cnt == 0) {
        main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
        return;
    }
    prompt_step(DLG_STEP_MX_EVENT_ALL_DEL);
}

void mx_evt_all_del_exec()
{
    dm_mxevt_all_del(cur_dm());
    mx_evt_clr_new();
    // mx_evt_clr_new does not touch rcl_no, so it is set to the top here; no event is left for it
    // to name.
    MxEvtMng.rcl_no = 0;
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    redraw();
}

void mx_evt_all_en_dis()
{
    if (dm_mxevt_all_dis_enb(cur_dm()))
        redraw();
}

// ------------------------------------------------------------ recall

void mx_evt_rcl()
{
    if (list(cur_dm())->cnt == 0) {
        main_with_error(DISP_ERROR_MSG_DMCEVT_NOT_FOUND);
        return;
    }
    prompt_step(DLG_STEP_MX_EVENT_RCL);
}

// Recalls by number: 0 goes to the top, a number beyond the list goes to the last event, and a
// negative one is ignored.
void mx_evt_idx_rcl(int number)
{
    const uint8_t cnt = list(cur_dm())->cnt;
    if (number < 0)
        return;
    // The limit is applied before the cast. With 12 events, 300 gives 12, where the cast alone
    // would give 44.
    MxEvtMng.rcl_no = static_cast<uint8_t>(number > cnt ? cnt : number);
    scrpad_data_init(scrpad_get_cur_scrdata());
    mx_evt_set_dlg_step(DLG_STEP_MX_EVENT_SEL);
    mx_evt_disp_set_func(DISP_FUNC_KEY_MX_EVENT);
    redraw();
    if (MxEvtMng.rcl_no != 0)
        mx_evt_exec();
}

void mx_evt_offset_rcl(int step)
{
    // Worked out as int so that a step back from 0 gives -1 and is refused, not 255. There is no
    // wrapping: at either end of the list the key does nothing.
    const int next = MxEvtMng.rcl_no + step;
    if (next < 0 || next > list(cur_dm())->cnt)
        return;
    MxEvtMng.rcl_no = static_cast<uint8_t>(next);
    redraw();
    if (next != 0)
        mx_evt_exec();
}

// ------------------------------------------------------------ execution

int mx_evt_exec_pip_snd(const MXEVT *evt)
{
    uint8_t data[3] = {0, 0, 0};
    if (evt->type == DM_MXEVT_TYP_TRANS) {
        // The rate is held in fields and sent in frames, two fields to a frame. 60 becomes 30, and
        // an odd field is dropped. The limits on the next line keep the value within 16 bits
        // before the cast.
        const int32_t frames = evt->evt.trans.rate / 2;
        const uint16_t rate = static_cast<uint16_t>(frames < 0 ? 0 : frames > 0xFFFF ? 0xFFFF : frames);
        data[0] = mx_evt_cnv_trans_ch(evt->evt.trans.ch);
        data[1] = static_cast<uint8_t>(rate >> 8);
        data[2] = static_cast<uint8_t>(rate);
    } else if (evt->type == DM_MXEVT_TYP_RCL) {
        data[0] = static_cast<uint8_t>(evt->evt.rcl.regno >> 8);
        data[1] = static_cast<uint8_t>(evt->evt.rcl.regno);
    } else {
        return -1;
    }
    return pclPipSendMxEvtExec(evt->type, data) < 0 ? -1 : 0;
}

// Sends the recalled event to the mixer. It does nothing when the setup's mixer control is 1 or 2,
// when the list's enbl is 1, at the top, or when the event is gone. The result of sending is not
// reported.
void mx_evt_exec()
{
    const uint8_t ctrl = zek_setup_get_mixer_control(zek_setup_get_cur_setup_data());
    if (ctrl == MX_EVT_MIXER_CTRL_OFF1 || ctrl == MX_EVT_MIXER_CTRL_OFF2)
        return;
    DM_DATA *dm = cur_dm();
    if (list(dm)->enbl == 1 || MxEvtMng.rcl_no == 0)
        return;
    const MXEVT *ev = recalled(dm);
    if (ev)
        mx_evt_exec_pip_snd(ev);
}

// ------------------------------------------------------------ opening, keys

void keycode_dmmod_mixer_event()
{
    const int bkgd = keycode_get_bkgd_dlg_mode();
    // An event dialog already in the background, this one included, is ended before the new one is
    // set up.
    if (bkgd == DLG_MODE_SW_EVENT || bkgd == DLG_MODE_MX_EVENT || bkgd == DLG_MODE_DMC_EVENT)
        dm_evt_dlg_end();
    disp_clr_evt_area();
    mx_evt_set_dlg(1);
    // With this background mode set, keycode_dlgmod_mixer_event still acts on keys handed to it
    // while another dialog mode is in front.
    keycode_set_bkgd_dlg_mode(DLG_MODE_MX_EVENT);
    // Clears the old entries but keeps the last rate for the new session.
    mx_evt_init_mng();
    disp_up_scrl_layout();
    disp_scrl_area();
}

namespace {

// The table's handlers take no arguments, so the two directions need wrappers of their own.
void main_bs() { mx_evt_offset_rcl(-1); }
void main_fs() { mx_evt_offset_rcl(1); }

struct MxEvtKeyRow {
    uint16_t key;
    void (*handler)();
};

// Keys of the main step.
constexpr MxEvtKeyRow mx_evt_main_rows[] = {
    {DMK_RECAL, mx_evt_rcl},
    {DMK_BS, main_bs},
    {DMK_FS, main_fs},
    {DMK_RET, mx_evt_ret},
    {DMK_SET_IN, mx_evt_setin},
    {DMK_F2, mx_evt_trans_init_step},
    {DMK_F3, mx_evt_regrcl},
    {DMK_F4, mx_evt_clr},
    {DMK_F5, mx_evt_copy},
    {DMK_F6, mx_evt_del},
    {DMK_F7, mx_evt_mod},
    {DMK_F9, mx_evt_all_en_dis},
    {DMK_F10, mx_evt_all_del},
    {DMK_STORE, mx_evt_store},
};

void rcl_enter()
{
    int n = 0;
    // If no event number can be had from the pad, nothing is recalled here and the step is not
    // changed.
    if (sw_evt_pad_event_no(&n))
        mx_evt_idx_rcl(n);
}

// The prompt steps: the key each takes (ENTER, or STORE to confirm) and
// what it does; other keys go to the step the prompt came from.
struct MxEvtPromptRow {
    int step;
    bool on_store;
    void (*handler)();
};
// The three prompts that change the list are confirmed by STORE; ENTER does not confirm them and
// is passed on like other keys.
constexpr MxEvtPromptRow mx_evt_prompt_rows[] = {
    {DLG_STEP_MX_EVENT_SETIN, false, mx_evt_settime},
    {DLG_STEP_MX_EVENT_DEL, true, mx_evt_del_exec},
    {DLG_STEP_MX_EVENT_ALL_DEL, true, mx_evt_all_del_exec},
    {DLG_STEP_MX_EVENT_MOD, true, mx_evt_mod_exec},
    {DLG_STEP_MX_EVENT_RCL, false, rcl_enter},
};

// The keys of step 321; the rest as on the main step.
void regno_key(uint16_t key)
{
    if (is_enter(key))
        mx_evt_set_regrcl_regno();
    else
        mx_evt_main(key);
}

} // namespace

// Goes by the remembered step, because the current one is the prompt's. F1 pressed at a time
// prompt that was opened from channel selection therefore toggles the first channel.
void mx_evt_dlg_step_branch(uint16_t key)
{
    if (MxEvtDlgStep == DLG_STEP_MX_EVENT_TRANS_SEL_CH)
        mx_evt_trans_sel_ch(key);
    else if (MxEvtDlgStep == DLG_STEP_MX_EVENT_REGNO)
        regno_key(key);
    else
        mx_evt_main(key);
}

// Looks the key up in the table of the main step; a key without a row is ignored.
void mx_evt_main(uint16_t key)
{
    for (const MxEvtKeyRow &row : mx_evt_main_rows) {
        if (row.key == key) {
            row.handler();
            return;
        }
    }
}

void keycode_dlgmod_mixer_event(uint16_t key)
{
    if (keycode_get_dlg_mode() != DLG_MODE_MX_EVENT) {
        // A key of the DM console handed on while the dialog is in the
        // background: it acts as on the main step.
        if (keycode_get_bkgd_dlg_mode() == DLG_MODE_MX_EVENT)
            mx_evt_main(key);
        return;
    }
    const int step = keycode_get_dlg_step();
    // RET is taken before the steps are looked at, so the channel, register and prompt steps
    // cannot give it another meaning.
    if (key == DMK_RET) {
        mx_evt_ret();
        return;
    }
    if (step == DLG_STEP_MX_EVENT_SEL) {
        mx_evt_main(key);
        return;
    }
    if (step == DLG_STEP_MX_EVENT_TRANS_SEL_CH) {
        mx_evt_trans_sel_ch(key);
        return;
    }
    if (step == DLG_STEP_MX_EVENT_REGNO) {
        regno_key(key);
        return;
    }
    for (const MxEvtPromptRow &row : mx_evt_prompt_rows) {
        if (row.step != step)
            continue;
        // A prompt acts on its own key alone. On the delete prompt, ENTER goes to the step behind
        // it and only STORE deletes.
        if (row.on_store ? key == DMK_STORE : is_enter(key))
            row.handler();
        else
            mx_evt_dlg_step_branch(key);
        return;
    }
}

// ------------------------------------------------------------ marks

int mx_evt_markin(int *changed, const uint32_t *map, int *err)
{
    const LOGID r_id = dm_get_rec(cur_dm());
    // A recorder id outside the range is replaced by LOGID_R before it is looked up in the map.
    const bool rec_marked = dm_idset_chk(map, r_id < LOGID_MAX ? r_id : LOGID_R);
    const int r = sw_evt_marktime(changed, map, err, &MxEvtMng.valid, &MxEvtMng.time);
    // A mark of the recorder brings the dialog back on its main step,
    // whichever step it was on; the entries stay.
    if (rec_marked) {
        // This follows sw_evt_marktime so that the redraw shows the marked time. The mark's own
        // result is returned unchanged either way.
        main_step();
        redraw();
    }
    return r;
}
