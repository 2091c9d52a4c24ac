// Least forms of the screen and key-console services that the edit model,
// the auto execution and device control call (see least_exec_needs.h).
// Each does what its console promises as far as this tree can; the console
// actions note their calls.
#include "zekmain/edit_console/least_exec_needs.h"

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/least_dlg_needs.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/netif/pip_recv.h"

namespace {

// Gives 0 to 15 for a digit in either letter case and -1 for anything else, so that a bad
// character can be told from the digit 0.
int hex_digit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The in-point statuses `from` of every id of the DM become `to`.
void in_stat_change(DM_DATA *dm, uint8_t from, uint8_t to)
{
    // Each id is tested once, so an id that has just become `to` is not looked at again.
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (dm_get_inpoint_stat(dm, id) == from)
            dm_set_inpoint_stat(dm, id, to);
}

// The dm member stays null until the first edl_get_edit_str_data() or until edl_set_edit_str_dm()
// puts one in.
EDIT_STR_DATA Edit_Str_Data;

} // namespace

// The first row with "UB" and eight hexadecimal digits directly after it wins; a malformed row is
// passed over and the search goes on below it. `out` may be null when only the presence matters,
// and it is left untouched when 0 is returned.
int keycode_note_get_ub(const DM_DATA *dm, uint32_t *out)
{
    if (dm == nullptr)
        return 0;
    const NOTEDATA &note = dm->note;
    // The row count is limited to the size of the array, so a larger count cannot lead the loop
    // past the note's rows.
    const int rows = note.row_cnt < int(DM_NOTE_ROW_MAX) ? int(note.row_cnt) : int(DM_NOTE_ROW_MAX);
    for (int r = 0; r < rows; ++r) {
        const uint8_t *row = note.data[r];
        if (row[0] != 'U' || row[1] != 'B')
            continue;
        uint32_t ub = 0;
        int n = 0;
        for (; n < 8; ++n) {
            int d = hex_digit(row[2 + n]);
            if (d < 0)
                break;
            // The first digit ends up in the top four bits: "UB12345678" gives 0x12345678.
            ub = ub << 4 | static_cast<uint32_t>(d);
        }
        // Fewer than eight digits make the row count as ordinary text, not as a shorter value.
        if (n < 8)
            continue;
        if (out != nullptr)
            *out = ub;
        return 1;
    }
    return 0;
}

void butt_edit_stat_cnvt(DM_DATA *dm)
{
    stand_in_note("butt_edit_stat_cnvt");
    // The statuses are touched only while the butt-edit setting of the current init data is 0.
    if (dm == nullptr || zek_init_get_butt_edit(zek_init_get_cur_init_data()) != 0)
        return;
    in_stat_change(dm, DM_TCSTAT_INVISIBLE, DM_TCSTAT_TIMETRACK);
}

void butt_edit_stat_clear(const uint32_t *, uint16_t keycode)
{
    stand_in_note("butt_edit_stat_clear 0x%04x", keycode);
}

void ms_last_x_buf_store()
{
    stand_in_note("ms_last_x_buf_store");
    last_x_buf_store();
}

int sync_tc_ms(DM_DATA *, uint32_t id, uint32_t flags)
{
    stand_in_note("sync_tc_ms %u 0x%x", id, flags);
    return -1;
}

void auto_time_track(DM_DATA *dm, DC_DATA *)
{
    stand_in_note("auto_time_track");
    if (dm != nullptr)
        in_stat_change(dm, DM_TCSTAT_TIMETRACK, DM_TCSTAT_SET);
}

void time_track_trim(DM_DATA *dm)
{
    // The note comes before the null test, so a call without a DM is traced as well.
    stand_in_note("time_track_trim");
    if (dm == nullptr)
        return;
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
}

int tt_get_dev_pos(uint32_t id, TCPOS *out)
{
    const ZEK_DEV_CUR_TIME *t = get_dev_cur_time(static_cast<int32_t>(id));
    // A time of all ones stands for no known position, and *out then keeps its old content.
    if (t == nullptr || t->time == 0xFFFFFFFFu || out == nullptr)
        return 0;
    TCPOS p{};
    p.tctype = t->type;
    // The mask drops the bits of each packed byte that are not digits: a lowest byte of 0x65
    // becomes 0x25. The conversion goes into a local, so a failure leaves *out as it was.
    if (TcCnvHMSFPos(&p, t->time & 0x3F7F7F3Fu) != 0)
        return 0;
    *out = p;
    return 1;
}

uint32_t fm_clip_get_rec_src_id()
{
    const uint8_t src = fm_clip_get_rec_data()->src;
    return src >= LOGID_FM1 && src <= LOGID_FM8 ? src : static_cast<uint32_t>(LOGID_PGM_MAX);
}

uint8_t key_evt_cnv_pnl_rgn(uint32_t rgn)
{
    static constexpr uint8_t panel[4] = {1, 2, 3, 0};
    return rgn < 4 ? panel[rgn] : 255;
}

// Map 0x0001 gives 0x80 and map 0x0006 gives 0x60; bits 8 to 15 of the map are ignored.
uint8_t mx_evt_cnv_trans_ch(uint16_t map)
{
    uint8_t out = 0;
    for (int i = 0; i < 8; ++i)
        if (map & (1u << i))
            out = static_cast<uint8_t>(out | 1u << (7 - i));
    return out;
}

// Once a DM is held, later calls return it even if the current DM has changed. Setting null with
// edl_set_edit_str_dm() makes the next call fetch the current DM again.
EDIT_STR_DATA *edl_get_edit_str_data()
{
    if (Edit_Str_Data.dm == nullptr)
        Edit_Str_Data.dm = dm_get_cur_dmdata();
    return &Edit_Str_Data;
}

void edl_set_edit_str_dm(DM_DATA *dm) { Edit_Str_Data.dm = dm; }

void disp_dm_running_time_init() { Disp_Tc_Running_Time = DISP_TC_RUNNING_TIME_NONE; }
