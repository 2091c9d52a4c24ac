// Switcher events: the time entry, the mark of the panel, the rate entry and
// the conversion of an entered time, which the mixer-event dialog shares.
#include "zekmain/edit_console/keycode_swer_event.h"

#include <cstdint>

#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

namespace {

// The slot of the recorder's timing (the multi recorders keep theirs in 0).
LOGID rec_slot(const DM_DATA *dm)
{
    // An id of LOGID_MAX or above is outside the per-source timing slots, so it is replaced by
    // LOGID_R.
    const LOGID r = dm_get_rec(dm);
    return r < LOGID_MAX ? r : LOGID_R;
}

// Asked before the type of the IN point is read or a position is converted; without an IN point
// there is no timecode type to work in and the callers answer error 68.
bool rec_has_in(const DM_DATA *dm) { return dm_get_inpoint_stat(dm, rec_slot(dm)) != DM_TCSTAT_INVALID; }

uint8_t rec_in_tctype(DM_DATA *dm) { return TcGetPosType(dm_get_inpoint(dm, rec_slot(dm))); }

// Sums are formed in 64 bits and tested here before they are narrowed, so an overflow becomes an
// error number instead of a wrapped time.
bool fits32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// A position and an offset exclude each other: taking one clears the other's bit and leaves the
// remaining bits alone. With type and offset entered, valid 0x05 becomes 0x03.
void take_pos(const TCPOS *pos, uint8_t *valid, SW_EVT_TIME *time)
{
    time->pos = *pos;
    *valid = static_cast<uint8_t>((*valid & ~SW_EVT_VALID_DUR) | SW_EVT_VALID_POS);
}

} // namespace

int32_t sw_evt_one_second() { return TcGetInfField(TCINF_01S, static_cast<uint8_t>(g_zek_frame_rate)); }

// Every error return comes before `valid` or `time` is written, so a refused entry leaves the
// previous one in force.
int sw_evt_clc_settime(int32_t value, uint8_t type, uint8_t sign, uint8_t *valid, SW_EVT_TIME *time)
{
    if (sign == SCRPAD_SIGN_NONE) {
        TCPOS pos{};
        TcSetPosData(&pos, value, type);
        if (TcSetPosNorm(&pos) < 0)
            return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
        take_pos(&pos, valid, time);
        return 0;
    }
    const int32_t d = sign == SCRPAD_SIGN_MINUS ? -value : value;
    // A signed value adjusts an entered position, which stays a position; only without one does it
    // build up an offset.
    if (*valid & SW_EVT_VALID_POS) {
        // The conversion works on a copy, so a failure does not disturb the entered position.
        TCPOS base = time->pos;
        if (TcGetPosType(&base) != type && TcCnvPosType(&base, type) != 0)
            return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
        TCDUR dur{};
        TcSetDurData(&dur, d, type);
        TCPOS pos{};
        if (TcAddPosDur(&pos, &base, &dur) < 0 || TcSetPosNorm(&pos) < 0)
            return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
        take_pos(&pos, valid, time);
        return 0;
    }
    // Signed entries accumulate: after an offset of 30, "-45" gives -15. Without the DUR bit the
    // old content of time->dur is ignored and the sum starts at 0.
    const int64_t offset = ((*valid & SW_EVT_VALID_DUR) ? int64_t(time->dur.tcfield) : 0) + d;
    if (!fits32(offset))
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    TcSetDurData(&time->dur, static_cast<int32_t>(offset), type);
    *valid = static_cast<uint8_t>((*valid & ~SW_EVT_VALID_POS) | SW_EVT_VALID_DUR);
    return 0;
}

int sw_evt_pad_fields(uint8_t type, int32_t *fields)
{
    const _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    const uint8_t cnt = scrpad_get_cnt(pad);
    int32_t f;
    if (cnt <= 2 || scrpad_get_ftc(pad))
        f = scrpad_get_field_frame(pad, type);
    else if (scrpad_get_sign(pad) == SCRPAD_SIGN_NONE)
        f = scrpad_get_field_tc_pos(pad, type);
    else
        f = scrpad_get_field_tc_dur(pad, type);
    // An empty pad is refused whatever the reader returned, and a negative result means no valid
    // timecode; *fields is written only on success.
    if (cnt == 0 || f < 0)
        return DISP_ERROR_MSG_SCR_TC_ENTRY;
    *fields = f;
    return 0;
}

void sw_evt_show_error(int err)
{
    // This error needs the set of sources it applies to, here just the current recorder.
    if (err == DISP_ERROR_MSG_DEF_R_INPOS) {
        UINT ids[3] = {0, 0, 0};
        dm_idset_on(ids, dm_get_rec(dm_get_cur_dmdata()));
        disp_set_dlg_err_lgid(err, ids, 1);
        return;
    }
    disp_set_dlg_err(err, 1);
}

void sw_evt_show_pad_error(int err)
{
    scrpad_set_scr_err_stat(scrpad_get_cur_scrdata(), 1, err);
    if (err == DISP_ERROR_MSG_DEF_R_INPOS)
        sw_evt_show_error(err);
}

// A number above DM_EVT_MAX is cut to it rather than refused; sw_evt_idx_rcl then limits it
// further to the events in the list.
int sw_evt_pad_event_no(int *n)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0)
        return 0;
    const int32_t v = scrpad_get_num(pad);
    if (v < 0) {
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_NUM_ENTRY);
        return 0;
    }
    *n = v > DM_EVT_MAX ? DM_EVT_MAX : static_cast<int>(v);
    return 1;
}

// The recorder's IN point is checked first because its timecode type decides how the typed digits
// are read.
int sw_evt_settime(uint8_t *valid, SW_EVT_TIME *time)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (!rec_has_in(dm))
        return DISP_ERROR_MSG_DEF_R_INPOS;
    const uint8_t type = rec_in_tctype(dm);
    int32_t fields = 0;
    const int err = sw_evt_pad_fields(type, &fields);
    if (err)
        return err;
    return sw_evt_clc_settime(fields, type, scrpad_get_sign(scrpad_get_cur_scrdata()), valid, time);
}

int sw_evt_set_trans_rate(int32_t *rate)
{
    _SCRPAD_DATA *pad = scrpad_get_cur_scrdata();
    if (scrpad_get_cnt(pad) == 0)
        return 1;
    TCDUR base{};
    // A negative rate counts as 0 when a signed entry adjusts it, and a negative result is stored
    // as 0 too. On an invalid entry *rate keeps its value and the pad its digits.
    TcSetDurData(&base, *rate < 0 ? 0 : *rate, static_cast<uint8_t>(g_zek_frame_rate));
    TCDUR result{};
    if (scrpad_calc_1m(&result, &base, pad) == -1) {
        scrpad_set_scr_err_stat(pad, 1, DISP_ERROR_MSG_SCR_TC_ENTRY);
        return -1;
    }
    *rate = result.tcfield < 0 ? 0 : result.tcfield;
    scrpad_data_init(pad);
    return 0;
}

int sw_evt_mark_others(int *changed, const uint32_t *map, int *r)
{
    const LOGID rec = rec_slot(dm_get_cur_dmdata());
    // The recorder is removed from a copy, since `map` itself is still needed for the answer at
    // the end.
    uint32_t others[3] = {map[0], map[1], map[2]};
    dm_idset_off(others, rec);
    *r = 0;
    if ((others[0] | others[1] | others[2]) && keycode_set_dm_tcdata(0, 1, changed, others) == -1)
        *r = -1;
    return dm_idset_chk(map, rec) ? 1 : 0;
}

int sw_evt_mark_rec_pos(TCPOS *pos)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    if (!rec_has_in(dm))
        return DISP_ERROR_MSG_DEF_R_INPOS;
    const uint32_t hmsf = get_dev_mark_data(static_cast<int32_t>(rec_slot(dm)));
    TcSetPosType(pos, rec_in_tctype(dm));
    // A mark of all ones stands for no timecode and is refused before it reaches the conversion.
    if (hmsf == 0xFFFFFFFFu || TcCnvHMSFPos(pos, hmsf) != 0)
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    return 0;
}

// `err` and `changed` may both be null. An event error overrides `r`, while a failure of the other
// sources (-1) is passed on even when the recorder's mark was taken.
int sw_evt_mark_result(int e, int r, int *changed, int *err)
{
    if (e) {
        if (err)
            *err = e;
        return -1;
    }
    if (changed)
        ++*changed;
    return r;
}

int sw_evt_marktime(int *changed, const uint32_t *map, int *err, uint8_t *valid, SW_EVT_TIME *time)
{
    int r = 0;
    // Without the recorder among the marks the entered time stays as it is. *err is written only
    // for an error, so otherwise it keeps the caller's value.
    if (!sw_evt_mark_others(changed, map, &r))
        return r;
    TCPOS pos{};
    int e = sw_evt_mark_rec_pos(&pos);
    // Passed on without a sign, the mark replaces an earlier position or offset instead of adding
    // to it.
    if (!e)
        e = sw_evt_clc_settime(TcGetPosField(&pos), TcGetPosType(&pos), SCRPAD_SIGN_NONE, valid, time);
    return sw_evt_mark_result(e, r, changed, err);
}

int sw_evt_entered_time(DM_DATA *dm, uint8_t valid, const SW_EVT_TIME *time, int32_t base, int32_t *out)
{
    if (!(valid & (SW_EVT_VALID_POS | SW_EVT_VALID_DUR)))
        return DISP_ERROR_MSG_DEF_DMCEVT_TIME;
    if (!rec_has_in(dm))
        return DISP_ERROR_MSG_DEF_R_INPOS;
    if (valid & SW_EVT_VALID_POS) {
        TCDUR off{};
        if (tt_get_offset(dm, rec_slot(dm), &time->pos, &off) != 1)
            return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
        *out = off.tcfield;
        return 0;
    }
    // An offset of -30 on a base of 100 gives 70.
    const int64_t t = int64_t(base) + time->dur.tcfield;
    if (!fits32(t))
        return DISP_ERROR_MSG_ILGL_DMCEVT_TIME;
    *out = static_cast<int32_t>(t);
    return 0;
}

// Both positions are compared in the type of the event's own position. A failed conversion answers
// 0, which sw_evt_pre_chk_mod treats as a change.
int sw_evt_same_pos(const DM_DATA *dm, const TCPOS *entered, int32_t t)
{
    TCPOS shown{};
    if (dmc_evt_cnv_recin(dm, t, &shown) != 0)
        return 0;
    TCPOS e = *entered;
    if (TcGetPosType(&e) != TcGetPosType(&shown) && TcCnvPosType(&e, TcGetPosType(&shown)) != 0)
        return 0;
    return TcGetPosField(&e) == TcGetPosField(&shown) ? 1 : 0;
}
