// Video-process adjust of a VTR source (steps 336-340 of the speed-event
// dialog): the read and its reply, the adjust keys and the search dial,
// RECALL, LEARN, CLEAR, REFRESH, UNITY, ALL UNITY and STORE. The working
// copy under adjustment is the `vproc` field of the dialog's management
// record; only STORE and a successful LEARN put it into the DM.
#include "zekmain/edit_console/keycode_vproc.h"

#include <cstdint>
#include <cstdio>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/netif/pip_send.h"

namespace {

constexpr uint16_t VPROC_KEY_UP = 0x103D;
constexpr uint16_t VPROC_KEY_DOWN = 0x103E;
constexpr uint16_t VPROC_KEY_TOP = 0x10C2;
constexpr uint16_t VPROC_KEY_TOP2 = 0x113D;
constexpr uint16_t VPROC_KEY_END = 0x10C4;
constexpr uint16_t VPROC_KEY_END2 = 0x113E;

constexpr int VPROC_KEY_STEP = 16;      // one arrow key on a gain
constexpr int VPROC_DIAL_PER_STEP = 79; // dial counts per step of a small value
constexpr uint8_t VPROC_DIAL_MODE = 20;
constexpr uint16_t VPROC_REGNO_NONE = 0xFFFF;

// Reply groups and where their bytes lie.
constexpr uint16_t VPROC_GRP_COM = 0x0010;
constexpr uint16_t VPROC_GRP_LGCY = 0x0040;
constexpr uint16_t VPROC_GRP_HD = 0x0001;
constexpr int VPROC_RPL_HEAD = 3;
constexpr int VPROC_RPL_COM_END = 7;
constexpr int VPROC_RPL_LGCY_END = 12;
constexpr int VPROC_RPL_HD_END = 24;

constexpr int16_t VPROC_GAIN_MAX = 23168;
constexpr int16_t VPROC_GAIN_UNITY = 16384;
constexpr int16_t VPROC_STUP_LIMIT = 42;
constexpr int16_t VPROC_HUE_LIMIT = 30;

constexpr VPROC_ADJST_CTRL VprocAdjstCtrl[VPROC_ITEM_MAX] = {
    {0, dm_get_vproc_hdy, dm_set_vproc_hdy, 0, VPROC_GAIN_MAX, VPROC_GAIN_UNITY, 2},
    {0, dm_get_vproc_hdpb, dm_set_vproc_hdpb, 0, VPROC_GAIN_MAX, VPROC_GAIN_UNITY, 3},
    {0, dm_get_vproc_hdpr, dm_set_vproc_hdpr, 0, VPROC_GAIN_MAX, VPROC_GAIN_UNITY, 4},
    {1, dm_get_vproc_hdstup, dm_set_vproc_hdstup, -VPROC_STUP_LIMIT, VPROC_STUP_LIMIT, 0, 5},
    {0, dm_get_vproc_video, dm_set_vproc_video, 0, VPROC_GAIN_MAX, VPROC_GAIN_UNITY, 7},
    {0, dm_get_vproc_chroma, dm_set_vproc_chroma, 0, VPROC_GAIN_MAX, VPROC_GAIN_UNITY, 8},
    {1, dm_get_vproc_hue, dm_set_vproc_hue, -VPROC_HUE_LIMIT, VPROC_HUE_LIMIT, 0, 9},
    {1, dm_get_vproc_stup, dm_set_vproc_stup, -VPROC_STUP_LIMIT, VPROC_STUP_LIMIT, 0, 10},
};

uint8_t VprocCursor;
VPROC_DIAL VprocDial; // VprocDialPos and VprocDialVal
uint8_t VprocLrnPstProc;
int VprocLrnBkupStep;

DMC_EVT_MNG_DATA *mng() { return dmc_evt_get_mng(); }
DM_DATA *cur_dm() { return dm_get_cur_dmdata(); }

VPROCDATA *work() { return &mng()->vproc; }

// The DM's video-process data of the dialog's source (null for none).
VPROCDATA *dm_vproc() { return dm_get_vproc(cur_dm(), mng()->id); }

bool dm_has_vproc() { return dm_chk_vproc(cur_dm(), mng()->id, 0) == 1; }

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

uint16_t be16(const uint8_t *p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
int16_t sbe16(const uint8_t *p) { return static_cast<int16_t>(be16(p)); }
int8_t s8(uint8_t b) { return static_cast<int8_t>(b); }

// The item's line of the pop-up drawn again.
void mark_line(int item)
{
    DSP_IF_DATA *d = dsp_if_get_data();
    d->popup_data.popup_tbc_data = static_cast<UBYTE>(d->popup_data.popup_tbc_data | (1u << item));
    dsp_if_popup_trg(DSP_IF_POPUP_TBC);
}

void redraw_popup()
{
    if (disp_get_popup_type() == DISP_POPUP_TYP_VPROC)
        disp_popup();
}

void set_step(int step) { keycode_set_dlg_step(step); }

bool is_enter(uint16_t key) { return key == DMK_ENTER || key == DMK_ENTER2; }

} // namespace

// ------------------------------------------------------------ shared state

const VPROC_ADJST_CTRL *vproc_get_ctrl() { return VprocAdjstCtrl; }
int vproc_get_cursor() { return VprocCursor; }
void vproc_set_cursor(int cursor) { VprocCursor = static_cast<uint8_t>(cursor); }

void vproc_init_dial()
{
    VprocDial.pos = 0;
    VprocDial.val = 0;
}

VPROC_DIAL *vproc_get_dial() { return &VprocDial; }

int vproc_chk_dlg()
{
    const int s = keycode_get_dlg_step();
    return s >= DLG_STEP_VPROC_MAIN && s <= DLG_STEP_VPROC_LRNNING ? 1 : 0;
}

void vproc_reset()
{
    VprocCursor = 0;
    vproc_init_dial();
    VprocLrnPstProc = VPROC_LRN_PST_OPEN;
    VprocLrnBkupStep = DLG_STEP_DMC_EVENT_MAIN;
}

// ------------------------------------------------------------ messages

void vproc_rd_trigger(int next)
{
    VprocLrnPstProc = static_cast<uint8_t>(next);
    VprocLrnBkupStep = keycode_get_dlg_step();
    set_step(DLG_STEP_VPROC_LRNNING);
    pclPipSendVideoProcRd(static_cast<int32_t>(mng()->id));
    pause_pfkey();
}

int vproc_wr_trigger(uint16_t flags, const VPROCDATA *data)
{
    return pclPipSendVideoProcWr(static_cast<int32_t>(mng()->id), flags, data);
}

int vproc_rcv_com(int length, const uint8_t *reply, VPROCDATA *data)
{
    if (length < VPROC_RPL_COM_END)
        return -1;
    dm_set_vproc_video(data, 1, sbe16(reply + 3));
    dm_set_vproc_chroma(data, 1, sbe16(reply + 5));
    return 0;
}

int vproc_rcv_lgcy(int length, const uint8_t *reply, VPROCDATA *data)
{
    if (length < VPROC_RPL_LGCY_END)
        return -1;
    dm_set_vproc_stup(data, 1, clamp(s8(reply[7]), -VPROC_STUP_LIMIT, VPROC_STUP_LIMIT));
    data->h = s8(reply[8]);
    data->sc = sbe16(reply + 9);
    dm_set_vproc_hue(data, 1, clamp(s8(reply[11]), -VPROC_HUE_LIMIT, VPROC_HUE_LIMIT));
    return 0;
}

int vproc_rcv_hd(int length, const uint8_t *reply, VPROCDATA *data)
{
    if (length < VPROC_RPL_HD_END)
        return -1;
    dm_set_vproc_hdy(data, 1, sbe16(reply + 12));
    dm_set_vproc_hdpb(data, 1, sbe16(reply + 14));
    dm_set_vproc_hdpr(data, 1, sbe16(reply + 16));
    data->hdfn = sbe16(reply + 18);
    data->hdsy = sbe16(reply + 20);
    dm_set_vproc_hdstup(data, 1, clamp(sbe16(reply + 22), -VPROC_STUP_LIMIT, VPROC_STUP_LIMIT));
    return 0;
}

void vproc_rcv_data(int length, const uint8_t *reply)
{
    if (keycode_get_bkgd_dlg_mode() != DLG_MODE_DMC_EVENT)
        return;
    // Only a read that is waiting takes a reply; a late or unasked one
    // would move the dialog away from where the operator is.
    if (keycode_get_dlg_step() != DLG_STEP_VPROC_LRNNING)
        return;
    bool ok = false;
    if (reply && length >= VPROC_RPL_HEAD) {
        const int32_t rcv = reply[0] == LOGID_R1 ? 0 : reply[0];
        const int32_t id = static_cast<int32_t>(mng()->id);
        const uint16_t groups = be16(reply + 1);
        if (rcv != id) {
            std::fprintf(stderr, "[%s] : id = %d / rcv id = %d\n", __func__, id, rcv);
        } else if (groups != 0) {
            VPROCDATA *w = work();
            w->valid = 0;
            bool any = false;
            if ((groups & VPROC_GRP_COM) && vproc_rcv_com(length, reply, w) == 0)
                any = true;
            if ((groups & VPROC_GRP_LGCY) && vproc_rcv_lgcy(length, reply, w) == 0)
                any = true;
            if ((groups & VPROC_GRP_HD) && vproc_rcv_hd(length, reply, w) == 0)
                any = true;
            ok = any;
        }
    }
    switch (VprocLrnPstProc) {
    case VPROC_LRN_PST_OPEN:
        if (ok) {
            disp_set_func(DISP_FUNC_KEY_VPROC);
            disp_set_popup_info(DISP_POPUP_TYP_VPROC);
            VprocCursor = 0;
            vproc_init_dial();
            pclPipSendDialMode(VPROC_DIAL_MODE);
            set_step(DLG_STEP_VPROC_MAIN);
        } else {
            dmc_evt_set_main_step();
        }
        break;
    case VPROC_LRN_PST_REFRESH:
        set_step(VprocLrnBkupStep);
        if (ok)
            redraw_popup();
        break;
    case VPROC_LRN_PST_LEARN:
    default:
        if (ok) {
            dm_set_vproc(work(), dm_vproc());
            dmc_evt_redraw_event_lines();
            set_step(DLG_STEP_VPROC_MAIN);
            redraw_popup();
            alarmKeyboardBuzzer_MARK();
        } else {
            set_step(DLG_STEP_VPROC_LRN);
        }
        break;
    }
    if (!ok)
        disp_set_dlg_err(DISP_ERROR_MSG_DATA, 1);
    continue_pfkey();
}

// ------------------------------------------------------------ adjust

void vproc_adjst_key(int step)
{
    const VPROC_ADJST_CTRL &c = VprocAdjstCtrl[VprocCursor & 7];
    const int item = VprocCursor & 7;
    int16_t v = 0;
    if (!c.get_func(work(), &v))
        return;
    int s = step;
    if (c.type == 1)
        s = step >= 0 ? step / VPROC_KEY_STEP : -((-step + VPROC_KEY_STEP - 1) / VPROC_KEY_STEP);
    if ((v <= c.min && s <= 0) || (v >= c.max && s >= 0))
        return;
    c.set_func(work(), 1, clamp(v + s, c.min, c.max));
    mark_line(item);
    vproc_wr_trigger(static_cast<uint16_t>(1u << item), work());
}

void vproc_adjst_dial(int position)
{
    const uint16_t pos = static_cast<uint16_t>(position);
    // The dial position is a 16-bit count that wraps.
    const int32_t turned = static_cast<int16_t>(static_cast<uint16_t>(pos - VprocDial.pos));
    int32_t counts = turned + VprocDial.val;
    VprocDial.pos = pos;
    const int item = VprocCursor & 7;
    const VPROC_ADJST_CTRL &c = VprocAdjstCtrl[item];
    int16_t v = 0;
    if (!c.get_func(work(), &v))
        return;
    if ((v <= c.min && counts < 0) || (v >= c.max && counts > 0)) {
        VprocDial.val = 0;
        return;
    }
    int32_t delta = counts;
    if (c.type == 0) {
        VprocDial.val = 0;
    } else {
        delta = counts / VPROC_DIAL_PER_STEP;
        VprocDial.val = counts % VPROC_DIAL_PER_STEP;
    }
    c.set_func(work(), 1, clamp(v + delta, c.min, c.max));
    mark_line(item);
    vproc_wr_trigger(static_cast<uint16_t>(1u << item), work());
}

void vproc_cursor(int cursor)
{
    VprocCursor = static_cast<uint8_t>(cursor & 7);
    VprocDial.val = 0;
    redraw_popup();
}

void vproc_unity(int item, int write)
{
    if (item < 0 || item >= VPROC_ITEM_MAX)
        return;
    const VPROC_ADJST_CTRL &c = VprocAdjstCtrl[item];
    int16_t v = 0;
    if (!c.get_func(work(), &v))
        return;
    c.set_func(work(), 1, c.unty);
    mark_line(item);
    if (write)
        vproc_wr_trigger(static_cast<uint16_t>(1u << item), work());
}

void vproc_all_unity()
{
    uint16_t flags = 0;
    for (int i = 0; i < VPROC_ITEM_MAX; ++i) {
        int16_t v = 0;
        if (!VprocAdjstCtrl[i].get_func(work(), &v))
            continue;
        vproc_unity(i, 0);
        flags = static_cast<uint16_t>(flags | (1u << i));
    }
    if (flags)
        vproc_wr_trigger(flags, work());
}

void vproc_store()
{
    VPROCDATA *dst = dm_vproc();
    if (!dst || (work()->valid & 0xFF) == 0)
        return;
    dm_set_vproc(work(), dst);
    dmc_evt_redraw_event_lines();
    alarmKeyboardBuzzer_MARK();
}

// ------------------------------------------------------------ functions

void vproc_rcl_init()
{
    if (dm_has_vproc())
        set_step(DLG_STEP_VPROC_RCL);
}

void vproc_rcl_exec()
{
    if (mng()->id > LOGID_P12)
        return;
    const VPROCDATA *src = dm_vproc();
    if (!src)
        return;
    *work() = *src;
    vproc_wr_trigger(static_cast<uint16_t>(work()->valid & 0xFF), work());
    set_step(DLG_STEP_VPROC_MAIN);
    redraw_popup();
}

void vproc_lrn_exec() { vproc_rd_trigger(VPROC_LRN_PST_LEARN); }

void vproc_clr_init()
{
    if (dm_has_vproc())
        set_step(DLG_STEP_VPROC_CLR);
}

void vproc_clr_exec()
{
    DM_DATA *dm = cur_dm();
    dm_clr_vproc(dm, mng()->id);
    // The source's events are used again once nothing of it is left to
    // switch off: no events and no effect register number (0xFFFF).
    if (DMCEVTDATA *list = dm_get_dmcevtdata(dm, mng()->id)) {
        if (list->cnt == 0 && (list->regno == VPROC_REGNO_NONE || list->regno == 0))
            list->enbl = 0;
    }
    dmc_evt_redraw_event_lines();
    set_step(DLG_STEP_VPROC_MAIN);
}

void vproc_refresh() { vproc_rd_trigger(VPROC_LRN_PST_REFRESH); }

void vproc_ret()
{
    if (keycode_get_dlg_step() == DLG_STEP_VPROC_MAIN)
        dmc_evt_set_main_step();
    else
        set_step(DLG_STEP_VPROC_MAIN);
}

// ------------------------------------------------------------ steps

namespace {

void key_ret() { vproc_ret(); }
void key_left() { vproc_adjst_key(-VPROC_KEY_STEP); }
void key_right() { vproc_adjst_key(VPROC_KEY_STEP); }
void key_up() { vproc_cursor(VprocCursor == 0 ? VPROC_ITEM_MAX - 1 : VprocCursor - 1); }
void key_down() { vproc_cursor(VprocCursor >= VPROC_ITEM_MAX - 1 ? 0 : VprocCursor + 1); }
void key_top() { vproc_cursor(0); }
void key_end() { vproc_cursor(VPROC_ITEM_MAX - 1); }
void key_lrn() { set_step(DLG_STEP_VPROC_LRN); }
void key_unity() { vproc_unity(VprocCursor, 1); }
void key_nothing() {}

struct VprocKeyRow {
    uint16_t key;
    void (*handler)();
};

// Keys of the adjust step.
constexpr VprocKeyRow vproc_main_rows[] = {
    {DMK_RET, key_ret},
    {DMK_LEFT, key_left},
    {DMK_RIGHT, key_right},
    {VPROC_KEY_UP, key_up},
    {VPROC_KEY_DOWN, key_down},
    {VPROC_KEY_TOP, key_top},
    {VPROC_KEY_TOP2, key_top},
    {VPROC_KEY_END, key_end},
    {VPROC_KEY_END2, key_end},
    {DMK_F1, vproc_rcl_init},
    {DMK_F2, key_lrn},
    {DMK_F3, vproc_clr_init},
    {DMK_F4, key_nothing},
    {DMK_F5, key_nothing},
    {DMK_F6, key_nothing},
    {DMK_F7, vproc_refresh},
    {DMK_F8, key_unity},
    {DMK_F9, vproc_all_unity},
    {DMK_F10, key_nothing},
    {DMK_STORE, vproc_store},
};

} // namespace

void vproc_main(uint16_t key)
{
    for (const VprocKeyRow &row : vproc_main_rows) {
        if (row.key == key) {
            row.handler();
            return;
        }
    }
    dmc_evt_main(key);
}

void vproc_lrn(uint16_t key)
{
    if (is_enter(key))
        vproc_lrn_exec();
    else
        vproc_main(key);
}

void vproc_rcl(uint16_t key)
{
    if (is_enter(key))
        vproc_rcl_exec();
    else
        vproc_main(key);
}

void vproc_clr(uint16_t key)
{
    if (is_enter(key))
        vproc_clr_exec();
    else
        vproc_main(key);
}

void vproc_lrnning(uint16_t key)
{
    if (key != DMK_RET)
        return;
    continue_pfkey();
    dm_evt_dlg_end();
}
