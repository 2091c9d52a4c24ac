// Butt editing: IN points left open are taken from the devices' positions
// when an edit starts, and the pending state (IN status 5) follows the
// butt-edit setting of the initial settings.
#include <cstring>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_timing_int.h"
#include "zekmain/netif/pip_recv.h"

namespace {

bool butt_edit_on() { return zek_init_get_butt_edit(zek_init_get_cur_init_data()) != 0; }

bool recalled(const DM_DATA *dm) { return (dm_get_edittag(dm) & DM_EDITTAG_RECALL) != 0; }

} // namespace

// Sorts the devices of the edit into two disjoint id sets: `take` for INs still open, whose
// position has to be read, and `confirm` for pending INs, which only need a new status. `edit` 2
// leaves the recorder out and 3 leaves only the recorder; other values, such as the 0 passed by
// REC, cover both sides.
void set_butt_edt_trgt(DM_DATA *dm, int edit, uint32_t *take, uint32_t *confirm)
{
    take[0] = take[1] = take[2] = 0;
    confirm[0] = confirm[1] = confirm[2] = 0;
    uint32_t ids[3] = {0, 0, 0};
    if (edit != 2)
        dm_idset_on(ids, dm_get_rec(dm));
    if (edit != 3) {
        dm_idset_on(ids, dm_get_fromsrc(dm));
        if (dm_get_efftype(dm) != DM_EFF_CUT)
            dm_idset_on(ids, dm_get_tosrc(dm));
        dm_idset_on(ids, dm_get_audiosrc(dm));
        uint32_t c[3] = {0, 0, 0};
        dm_get_csrc(dm, DM_CSRC | DM_TMPCSRC | DM_MSCSRC, c);
        for (int w = 0; w < 3; ++w)
            ids[w] |= c[w];
    }
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(ids, id))
            continue;
        const uint8_t stat = dm_get_inpoint_stat(dm, id);
        // An IN with another status, a marked one for instance, goes into neither set and is left
        // as it is.
        if (stat == DM_TCSTAT_INVALID)
            dm_idset_on(take, id);
        else if (stat == DM_TCSTAT_INVISIBLE)
            dm_idset_on(confirm, id);
    }
}

// Answers 1 when the edit may go on, which includes the cases where butt editing does not apply,
// and 0 when a device with an open IN is not ready. Such a device does not end the loop, so with
// two open INs the ready device can still be marked although the answer is 0.
int butt_edit_mark_in(DM_DATA *dm, int edit)
{
    if (dm == nullptr || recalled(dm) || !butt_edit_on() || dm_check_editmode(dm, DM_EDITMODE_1STEDIT))
        return 1;
    uint32_t take[3], confirm[3];
    set_butt_edt_trgt(dm, edit, take, confirm);
    bool ready = true;
    bool changed = false;
    LOGID first_ms = LOGID_PGM_MAX;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (dm_idset_chk(take, id)) {
            if (!deviceStatusJudge(get_dev_status(static_cast<int32_t>(id)))) {
                ready = false;
                continue;
            }
            TCPOS pos{};
            if (tt_get_dev_pos(id, &pos)) {
                last_x_buf_store();
                dm_set_inpoint(dm, id, &pos);
                dm_set_inpoint_stat(dm, id, DM_TCSTAT_MARK);
                dm_set_inpoint_fld(dm, id, 2);
                pre_dck_in(dm, id);
                changed = true;
                // Keeps the lowest changed id that passes dm_chk_ms_en; LOGID_PGM_MAX means none
                // was found, and sync_tc_ms is then called with that value.
                if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
                    first_ms = id;
            }
        } else if (dm_idset_chk(confirm, id)) {
            // A pending IN keeps its time: no position is read here and only the status is set.
            last_x_buf_store();
            dm_set_inpoint_stat(dm, id, DM_TCSTAT_SET);
            pre_dck_in(dm, id);
            changed = true;
            if (first_ms == LOGID_PGM_MAX && dm_chk_ms_en(dm, id))
                first_ms = id;
        }
    }
    time_track_trim(dm);
    sync_tc_ms(dm, first_ms, 1);
    if (changed)
        disp_dm_tc_data(dm);
    last_x_buf_unlock();
    return ready ? 1 : 0;
}

int cnv_butt_edit_dm_stat(DM_DATA *dm, uint8_t from, uint8_t to)
{
    if (dm == nullptr)
        return 0;
    int any = 0;
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (dm_get_inpoint_stat(dm, id) == from) {
            dm_set_inpoint_stat(dm, id, to);
            any = 1;
        }
    return any;
}

int cnv_butt_edit_stat(uint8_t from, uint8_t to)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // While a recalled edit is shown, the conversion goes to the new page instead, so the recalled
    // edit keeps its statuses.
    if (recalled(dm))
        dm = dm_get_new_page_dmdata();
    return cnv_butt_edit_dm_stat(dm, from, to);
}

void butt_edit_stat_ctrl(const _ZEK_INIT_DATA *old_rec, const _ZEK_INIT_DATA *new_rec)
{
    if (old_rec == nullptr || new_rec == nullptr)
        return;
    const uint8_t before = zek_init_get_butt_edit(old_rec);
    const uint8_t after = zek_init_get_butt_edit(new_rec);
    // Compares on with off, not the raw values: a change from 1 to 2 converts nothing.
    if ((before != 0) == (after != 0))
        return;
    if (after != 0)
        cnv_butt_edit_stat(DM_TCSTAT_TIMETRACK, DM_TCSTAT_INVISIBLE);
    else
        cnv_butt_edit_stat(DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK);
}

void butt_edit_stat_off(DM_DATA *dm)
{
    if (dm == nullptr || !butt_edit_on() || recalled(dm))
        return;
    if (cnv_butt_edit_dm_stat(dm, DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK))
        disp_dm_tc_data(dm);
}

void butt_edit_stat_clear(const uint32_t *ids, uint16_t keycode)
{
    switch (keycode) {
    case 0x1039: // ALL STOP
    case 0x10AE: // STOP
    case 0x112E: // STB OFF
    case 0x1139: // ALL STBOFF
    case 0x113F: // CTL/TC
        return;
    default:
        break;
    }
    DM_DATA *dm = dm_get_cur_dmdata();
    if (ids == nullptr || recalled(dm))
        return;
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        if (!dm_idset_chk(ids, id) || dm_get_inpoint_stat(dm, id) != DM_TCSTAT_INVISIBLE)
            continue;
        last_x_buf_store();
        // INVALID puts the device into the `take` set of the next butt_edit_mark_in, so its
        // position is read afresh instead of the old time being confirmed.
        dm_set_inpoint_stat(dm, id, DM_TCSTAT_INVALID);
        pre_dck_in(dm, id);
    }
    time_track_trim(dm);
    last_x_buf_unlock();
    disp_dm_all_in_out_dur();
}

// Counterpart of butt_edit_stat_off for when the setting is off, where no pending IN may remain.
// Unlike that one, it also converts a recalled edit and does not redraw.
void butt_edit_stat_cnvt(DM_DATA *dm)
{
    if (dm == nullptr || butt_edit_on())
        return;
    cnv_butt_edit_dm_stat(dm, DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK);
}
