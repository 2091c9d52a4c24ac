// Timer set ("T-SET"): the control-track timers of the selected players and
// recorders preset from the scratch pad (AID 0x2008, 0x80 0x06).
#include "zekmain/dev_ctrl/dev_ctrl.h"

#include "zekmain/auto_ex/ax_data.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint16_t KEY_ENTER = 0x102A;
constexpr uint16_t KEY_ENTER2 = 0x1051;
constexpr int TSET_RECS_MAX = 16; // P1-P12, R1-R4

bool bit(const uint32_t *map, uint32_t id) { return id < 96 && ((map[id / 32] >> (id % 32)) & 1u); }

void pad_error(_SCRPAD_DATA *pad) { scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY); }

} // namespace

void dev_ctrl_tset()
{
    keycode_set_dlg_mode(DLG_MODE_TSET);
    keycode_set_dlg_step(DLG_STEP_INIT);
    disp_set_func(DISP_FUNC_KEY_NO);
}

void dev_ctrl_tset_send(uint16_t keycode)
{
    if (keycode_get_dlg_mode() != DLG_MODE_TSET)
        return;
    if (keycode == KEY_ENTER || keycode == KEY_ENTER2)
        keycode_TSet_ENTER();
}

// The scratch-pad entry as a timer value of a timecode type: with a sign
// 00:00:00:00 plus or minus the entered duration, else the entry as frames
// (two digits, or frame mode) or as a timecode.
int32_t scrpad_timer_set_frame_rate(const _SCRPAD_DATA *pad, uint8_t type)
{
    if (pad == nullptr || scrpad_get_cnt(pad) == 0 || type > TC_TYPE_MAX)
        return -1;
    const bool frames = scrpad_get_cnt(pad) == 2 || scrpad_get_ftc(pad) == 1;
    const uint8_t sign = scrpad_get_sign(pad);
    TCPOS pos{};
    if (sign != SCRPAD_SIGN_NONE) {
        const int32_t v = scrpad_get_dur(pad, type, type);
        if (v < 0)
            return -1;
        TCPOS zero{};
        TcSetPosData(&zero, 0, type);
        TCDUR d{};
        TcSetDurData(&d, v, type);
        if ((sign == SCRPAD_SIGN_MINUS ? TcSubPosDur(&pos, &zero, &d) : TcAddPosDur(&pos, &zero, &d)) != 0)
            return -1;
    } else {
        const int32_t v = frames ? scrpad_get_field_frame(pad, type) : scrpad_get_field_tc_pos(pad, type);
        if (v < 0)
            return -1;
        TcSetPosData(&pos, v, type);
    }
    uint32_t hmsf = 0;
    if (TcCnvPosHMSF(&hmsf, &pos) != 0)
        return -1;
    return static_cast<int32_t>(hmsf);
}

// ENTER of the timer-set dialog: a record per selected player or recorder
// with the value of its timecode type; a device whose value cannot be made
// is left out and the scratch pad shows an error.
void keycode_TSet_ENTER()
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0) {
        pad_error(pad);
        return;
    }
    int32_t first, second;
    if (g_zek_frame_rate >= 0 && g_zek_frame_rate <= TC_TYPE_30D) {
        first = scrpad_timer_set_frame_rate(pad, TC_TYPE_30ND);
        second = scrpad_timer_set_frame_rate(pad, TC_TYPE_30D);
    } else {
        first = second = scrpad_timer_set_frame_rate(pad, static_cast<uint8_t>(g_zek_frame_rate));
    }
    const uint32_t *sel = src_sel_get_srcdata();
    uint8_t recs[TSET_RECS_MAX * 6];
    int n = 0, failed = 0;
    for (uint32_t id = LOGID_P1; id <= LOGID_R4; ++id) {
        if (!bit(sel, id) || (id > LOGID_P12 && id < LOGID_R1))
            continue;
        const uint8_t type = sys_data_get_tc_type(static_cast<int32_t>(id));
        const int32_t v = type == TC_TYPE_30D ? second : first;
        if (v < 0) {
            ++failed;
            continue;
        }
        recs[6 * n] = static_cast<uint8_t>(id);
        ax_put_be32(recs + 6 * n + 1, static_cast<uint32_t>(v));
        recs[6 * n + 5] = type;
        ++n;
    }
    pclPipSendDevCtrlTimerSet(n, recs);
    if (failed == 0) {
        scrpad_data_clear(pad);
        keycode_init_dlg();
    } else {
        pad_error(pad);
    }
}
