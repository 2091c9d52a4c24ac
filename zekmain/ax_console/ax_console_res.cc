// The panel's answers to an automatic execution: end, record-off, stopped,
// errors with their logical-id bitmap, warnings, edit-mode reports, the
// out points of record-off answers, marks while recording and the end of a
// review.
#include <array>
#include <cstdio>

#include "common/framing.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/auto_ex/ax_exec.h"
#include "zekmain/auto_ex/ax_track_local.h" // controlled_device
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/dm_cons.h"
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
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Turns the panel's answers into edit data, dialog state and screen updates. Answers that carry
// data, such as out points and bitmaps, are stored in the tables here, and the record-off, end,
// stopped and error handlers read them, so storing has to come first. Record-off writes the out
// point into the recorded edit and then runs the normal end. The end handlers branch on
// Key_Cur_Dlg_Mode, the execution that ran; the stopped answer also follows Key_Next_Dlg_Mode,
// which the keys stored. Console and dialog modes are tested before they are reset, so the order
// of calls inside a handler matters.
constexpr uint32_t LGID_R = 0;
// R1 can stand for the same recorder as R, so read_lgid_map (for a single recorder) and
// set_rec_off_out_pos turn 73 into 0.
constexpr uint32_t LGID_R1 = 73;
constexpr uint32_t LGID_LAST = 76; // R4
// The loops over edit data stop at this id; 73 to 76 appear here only in the bitmaps and the
// out-point tables.
constexpr uint32_t LGID_DM_LAST = 72;
// Ids 62 to 69 decide which message error code 10 shows.
constexpr uint32_t LGID_FM1 = 62;
constexpr uint32_t LGID_FM8 = 69;
// Digit bits of a packed H:M:S:F out point.
constexpr uint32_t HMSF_DIGITS = 0x3F7F7F3Fu;
// Bytes of one record-off record: id, out point, DMC speed.
constexpr int REC_OFF_RECORD = 9;

// One bit per logical id, 32 to a word: id 73 is bit 9 of word 2, since 73 = 2 * 32 + 9.
uint32_t Ax_Err_LgId[3];
uint32_t Ax_War_LgId[3];
// Both tables are zero-filled at start-up and read as "none" only once init_rec_off_out_pos has
// run.
std::array<uint32_t, AX_OUT_POINT_IDS> DeviceOutPoint_TC;
std::array<int32_t, AX_OUT_POINT_IDS> DeviceOutPoint_SPEED;

// The map helpers make no range check; an id must be below 96, the number of bits in three words.
bool map_has(const uint32_t *map, uint32_t id) { return (map[id / 32] >> (id % 32)) & 1u; }
void map_set(uint32_t *map, uint32_t id) { map[id / 32] |= 1u << (id % 32); }
void map_clr(uint32_t *map, uint32_t id) { map[id / 32] &= ~(1u << (id % 32)); }
bool map_any(const uint32_t *map) { return (map[0] | map[1] | map[2]) != 0; }

// Three big-endian words of a logical-id bitmap; R1 is shown as R when the
// current edit has a single recorder.
void read_lgid_map(const uint8_t *bytes, uint32_t *map)
{
    // Reads 12 bytes, so the caller must have at least that many behind the pointer.
    for (int i = 0; i < 3; ++i)
        map[i] = get_be32(bytes + 4 * i);
    // With a single recorder and id 73 reported, bit 9 of word 2 is cleared and bit 0 of word 0 is
    // set. With several recorders the two ids stay apart.
    const DC_DATA *dc = dc_get_cur_dcdata();
    if (!(dc->edt_sts & DC_STS_MULTI_REC) && map_has(map, LGID_R1)) {
        map_clr(map, LGID_R1);
        map_set(map, LGID_R);
    }
}

// The in/out/duration lines and the edit duration of the current edit.
void redraw_in_out()
{
    disp_dm_all_in_out_dur();
    disp_dm_edit_dur(dm_get_cur_dmdata());
}

void restore_mon_sel() { mon_sel_set_mondata(mon_sel_get_multi_mondata(), 1); }

// The error table of the answers.
constexpr std::array<AX_ERR_ROW, 14> err_rows = {{
    {0, DISP_ERROR_MSG_AX_SWER, 0, 0, 0},
    {1, DISP_ERROR_MSG_AX_MIXER, 0, 0, 0},
    {4, DISP_ERROR_MSG_AX_REC, 0, 0, 0},
    {5, DISP_ERROR_MSG_AX_SYNC_DOWN, 0, 1, 1},
    {0xE1, DISP_ERROR_MSG_FILE_TRANS, 0, 1, 1},
    {0xE2, DISP_ERROR_MSG_REG_LOCK, 0, 1, 1},
    {2, DISP_ERROR_MSG_AX_DEV, 1, 1, 0},
    {3, DISP_ERROR_MSG_AX_CUEUP, 1, 1, 0},
    {6, DISP_ERROR_MSG_AX_CF_LEARN, 1, 1, 0},
    {9, DISP_ERROR_MSG_AX_REC_INHIBIT, 1, 1, 0},
    {10, DISP_ERROR_MSG_LOAD_FILE, 1, 1, 0},
    {11, DISP_ERROR_MSG_DISK_FULL, 1, 0, 0},
    {12, DISP_ERROR_MSG_OPEN_FILE, 1, 1, 0},
    {-1, DISP_ERROR_MSG_UNKNOWN, 1, 0, 0},
}};

// The source whose out-point field flag a record-off keeps; 78 for none.
uint32_t rec_off_keep_fld(DM_DATA *dm, const TCPOS *pos)
{
    // The caller skips the returned id while it clears the out-point field flags of ids 0 to 72.
    // LOGID_PGM_MAX lies above that range, so returning it gets every flag cleared.
    uint32_t rec = dm_get_rec(dm);
    switch (dm_get_efftype(dm)) {
    case 1:
    case 6:
        return LOGID_PGM_MAX;
    case 7: {
        if (dm_get_keytype(dm) > 4)
            return LOGID_PGM_MAX;
        uint32_t to = dm_get_tosrc(dm);
        if (to > LGID_DM_LAST)
            return LOGID_PGM_MAX;
        TCDUR since{};
        if (TcSubPosPos(&since, pos, dm_get_inpoint(dm, rec)) != 0)
            return LOGID_PGM_MAX;
        // The sum is taken in 64 bits and the comparison is strict. With a key delay of 30 fields
        // and a duration of 60, a record-off 91 fields after the in point keeps the flag of the to
        // source; at 90 fields nothing is kept.
        int64_t limit = int64_t(dm_get_keydly(dm)->tcfield) + int64_t(dm_get_duration(dm, to)->tcfield);
        return int64_t(since.tcfield) > limit ? to : uint32_t(LOGID_PGM_MAX);
    }
    default: {
        // The from source keeps its flag unless it is the recorder itself, whose out point is
        // about to be replaced.
        uint32_t from = dm_get_fromsrc(dm);
        return from == rec ? uint32_t(LOGID_PGM_MAX) : from;
    }
    }
}

} // namespace

// ---- out points of record-off answers ------------------------------------------

void init_rec_off_out_pos()
{
    // Zero can be a real timecode or speed, so "none" needs values of its own.
    DeviceOutPoint_TC.fill(AX_OUT_POINT_NONE);
    DeviceOutPoint_SPEED.fill(AX_OUT_SPEED_NONE);
}

// The tables are cleared first, so devices missing from this answer read as "none", as do all of
// them after a null or short one. Records start at byte 4, and 6 bytes of the count are not
// records: a count of 24 gives (24 - 6) / 9 = 2 records, at bytes 4 and 13. If an id comes twice,
// the later record wins.
void set_rec_off_out_pos(int count, const uint8_t *data)
{
    init_rec_off_out_pos();
    if (data == nullptr || count < 6 + REC_OFF_RECORD)
        return;
    int n = (count - 6) / REC_OFF_RECORD;
    for (int i = 0; i < n; ++i) {
        const uint8_t *rec = data + 4 + REC_OFF_RECORD * i;
        uint32_t id = rec[0];
        // This happens whatever the number of recorders, unlike in read_lgid_map.
        if (id == LGID_R1)
            id = LGID_R;
        // The id indexes the tables, so a bad one is reported and skipped; the records after it
        // are still read.
        if (id > LGID_LAST) {
            fprintf(stderr, "[%s]:logical id out of range (%u)\n", "set_rec_off_out_pos", id);
            continue;
        }
        DeviceOutPoint_TC[id] = get_be32(rec + 1);
        DeviceOutPoint_SPEED[id] = static_cast<int32_t>(get_be32(rec + 5));
    }
}

// An id above 76 reads as "none" instead of running past the table. The recorder R1 has to be
// asked for as id 0, where its record is stored.
uint32_t get_rec_off_out_pos(uint32_t id) { return id <= LGID_LAST ? DeviceOutPoint_TC[id] : AX_OUT_POINT_NONE; }

int32_t get_rec_off_dmc_speed(uint32_t id) { return id <= LGID_LAST ? DeviceOutPoint_SPEED[id] : AX_OUT_SPEED_NONE; }

// ---- error and warning bitmaps --------------------------------------------------

void ax_console_clear_err_lgid() { Ax_Err_LgId[0] = Ax_Err_LgId[1] = Ax_Err_LgId[2] = 0; }

const uint32_t *ax_console_get_err_lgid() { return Ax_Err_LgId; }

// Expects the error code in byte 0 and the 12-byte bitmap after it. The codes handled here are the
// ones whose err_rows entry has ids 1, so a new code that lists ids needs a change in both places.
// Other codes leave the stored bitmap as it was.
void ax_console_set_err_lgid(const uint8_t *data)
{
    if (data == nullptr)
        return;
    uint8_t code = data[0];
    uint32_t map[3];
    read_lgid_map(data + 1, map);
    switch (code) {
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
    case 12:
    case 0xE1:
    case 0xE2:
        // These codes replace the bitmap, so ids from an earlier error do not show up again.
        for (int i = 0; i < 3; ++i)
            Ax_Err_LgId[i] = map[i];
        break;
    case 5:
        // Code 5 adds to the bitmap: if id 3 is reported first and id 8 later, both are listed.
        // The check for controlled devices runs for every id, not just the new ones, so a device
        // that is no longer controlled drops out as well.
        for (uint32_t id = 0; id <= LGID_LAST; ++id) {
            if (map_has(map, id))
                map_set(Ax_Err_LgId, id);
            if (!ax_track::controlled_device(id))
                map_clr(Ax_Err_LgId, id);
        }
        break;
    default:
        break;
    }
}

void init_war_lgid() { Ax_War_LgId[0] = Ax_War_LgId[1] = Ax_War_LgId[2] = 0; }

// Replaces the earlier warnings; a null pointer leaves them as they are.
void set_war_lgid(const uint8_t *map)
{
    if (map == nullptr)
        return;
    read_lgid_map(map, Ax_War_LgId);
}

const uint32_t *ax_console_get_war_lgid() { return Ax_War_LgId; }

// Returns 1 when a warning was shown, so that the caller does not put another message up. The
// bitmap is not cleared here and shows again on the next call.
int disp_war_lgid()
{
    if (!map_any(Ax_War_LgId))
        return 0;
    disp_set_dlg_err_lgid(DISP_ERROR_MSG_TC_JUMP, Ax_War_LgId, 1);
    return 1;
}

// ---- end, record-off, stopped ----------------------------------------------------

namespace {

// The screen after an execution that ended or stopped: the in/out lines, then
// a timecode jump found meanwhile, or else the error line from before it.
void redraw_after_exec()
{
    redraw_in_out();
    if (!disp_war_lgid())
        disp_set_dlg_pre_err(0);
}

} // namespace

// Each mode finishes differently: a recording updates the edit, a review does its own screen work
// and returns at once, and sync play keeps its dialog. redraw turns false when the recording
// branch has loaded an effect or recalled a page, so the common redraw is left out.
void ax_console_res_ok()
{
    keycode_set_cons_mode(CONS_MODE_DM);
    restore_mon_sel();
    continue_pfkey();
    disp_dm_running_time_delete();
    bool redraw = true;
    switch (Key_Cur_Dlg_Mode) {
    case DLG_MODE_REC: {
        keycode_init_dlg();
        DM_DATA *rec = edl_get_edit_str_data()->pDm;
        dm_recall_set_last_rec_edtnum(dm_get_editnum(rec));
        if (ax_get_rec_op() & 1u) {
            // Once the first edit is recorded, the edit carries on as an assemble edit.
            if (dm_check_editmode(rec, DM_EDITMODE_1STEDIT) == 1)
                dm_set_editmode_on(rec, DM_EDITMODE_ASSEMBLE);
            dm_set_recflag(rec, 1);
            // time_track_set_str_rec and time_track_clr_str_rec enclose the effect number and the
            // effect load, so both must stay between them.
            time_track_set_str_rec();
            dmc_evt_auto_eff_num(rec);
            file_load_eff(rec);
            time_track_clr_str_rec();
            redraw = false;
        } else {
            redraw = ax_console_res_ok_rec() != 1;
        }
        break;
    }
    case DLG_MODE_RVW:
        rvw_post_process();
        return;
    case DLG_MODE_SYNC_PLAY:
        // Clearing the warnings first keeps redraw_after_exec from showing a timecode jump after
        // sync play.
        init_war_lgid();
        break;
    default:
        keycode_init_dlg();
        break;
    }
    event_set_dlg(0);
    if (!redraw)
        return;
    redraw_after_exec();
}

// Returns 1 when a new page was recalled, which tells ax_console_res_ok to skip its redraw, and 0
// when only the mark, the number and the list area were refreshed.
int ax_console_res_ok_rec()
{
    DM_DATA *dm = dm_get_cur_dmdata();
    uint16_t num = dm_get_editnum(dm);
    lo_ModEditMode(num, 0x00000001u, 0x00000002u);
    bool due = false;
    // An edit already tagged as recorded does not make a backup due by itself; it then depends on
    // rec_backup_check_data.
    if (lo_ModRecMarkOn(num) == 1 && !(dm_get_edittag(dm) & DM_EDITTAG_RECORDED)) {
        dm_set_recflag(dm, 1);
        due = true;
    }
    if (due || rec_backup_check_data() == 1)
        lo_intBackupTrigger();
    // Renumbering gets the number by address and can change it, so it is written back to the edit
    // before the number is displayed.
    exec_auto_renumber(&num);
    dm_set_editnum(dm, num);
    alarmKeyboardBuzzer_STORE();
    if (ax_get_rec_op() & 2u) {
        dm_new_page_recall(5);
        return 1;
    }
    disp_dm_mark();
    disp_dm_editnum();
    disp_scrl_area();
    return 0;
}

// The out point goes into the edit before ax_console_res_ok runs, because that call finishes the
// recording using the same edit. If any check fails, the marks stay as they are and the normal end
// still runs.
void ax_console_res_rec_off()
{
    DM_DATA *dm = edl_get_edit_str_data()->pDm;
    uint32_t r = dm_get_rec(dm);
    uint32_t p = get_rec_off_out_pos(r);
    if (r <= LGID_DM_LAST && p != AX_OUT_POINT_NONE) {
        const TCPOS *in = dm_get_inpoint(dm, r);
        TCPOS pos{};
        pos.tctype = in->tctype;
        // The mask drops bits that are not digits: 0x41028315 becomes 0x01020315, that is
        // 01:02:03:15.
        if (TcCnvHMSFField(&pos, p & HMSF_DIGITS, in->tctype) == 0) {
            // The packed value has no place for a field, so the field flag of the in point is
            // carried over as one extra field.
            if (dm_get_inpoint_fld(dm, r) != 0)
                pos.tcfield += 1;
            // The marks below are stored only if the split data accepts the new out point.
            if (dm_recalc_split_data(dm, &pos) == 1) {
                dm_set_inpoint_stat(dm, r, 1);
                dm_set_outpoint_stat(dm, r, 2);
                dm_set_dur_stat(dm, r, 0);
                uint32_t keep = rec_off_keep_fld(dm, &pos);
                for (uint32_t id = 0; id <= LGID_DM_LAST; ++id)
                    if (id != keep)
                        dm_set_outpoint_fld(dm, id, 0);
                dm_set_outpoint(dm, r, &pos);
                // The duration is worked out last, once the new out point is in the edit.
                dc_clc_tc_dur(dm, r);
            }
        }
    }
    ax_console_res_ok();
}

// With no follow-up, or with auto-record, the execution is closed down as at a normal end; for the
// others the next execution starts without going back to console mode DM here.
void ax_console_res_stop()
{
    continue_pfkey();
    const uint32_t next = Key_Next_Dlg_Mode;
    const uint32_t next_step = Key_Next_Dlg_Step;
    // A step outside IN to OUT, such as the 0 of a request without a step, becomes IN.
    const uint32_t step = (next_step >= DLG_STEP_IN && next_step <= DLG_STEP_OUT) ? next_step : uint32_t(DLG_STEP_IN);
    switch (next) {
    case 0:
    case DLG_MODE_AUTO_REC:
        restore_mon_sel();
        // This must come before the console mode changes, which it tests, and before the dialog
        // checks below: it turns an open INSERT dialog back into REC, and only then do those
        // checks recognise the recording.
        if (Key_Cur_Dlg_Mode == DLG_MODE_REC && keycode_get_cons_mode() == CONS_MODE_AUTOEXEC)
            rec_edtmod_ret(1);
        if (keycode_get_dlg_mode() == DLG_MODE_REC && rec_backup_check_data() == 1)
            lo_intBackupTrigger();
        keycode_set_cons_mode(CONS_MODE_DM);
        if (Key_Cur_Dlg_Mode == DLG_MODE_RVW) {
            rvw_post_process();
        } else {
            // The dialog is reset only if it still belongs to the execution that stopped; one
            // opened in the meantime stays.
            if (uint32_t(keycode_get_dlg_mode()) == Key_Cur_Dlg_Mode)
                keycode_init_dlg();
            event_set_dlg(0);
            redraw_after_exec();
            if (next == DLG_MODE_AUTO_REC)
                keycode_dmmod_auto_rec();
        }
        break;
    case DLG_MODE_MS_PVW:
    case DLG_MODE_P_PVW:
    case DLG_MODE_R_PVW:
        keycode_set_dlg_step(int(step));
        keycode_set_dlg_mode(int(next));
        // The second argument counts the preview kinds from 1, starting at DLG_MODE_MS_PVW.
        keycode_dmmod_pvw(1, int(next - DLG_MODE_MS_PVW + 1));
        break;
    case DLG_MODE_SW_PVW:
        keycode_set_dlg_step(DLG_STEP_IN);
        keycode_dmmod_swpvw();
        break;
    case DLG_MODE_REC:
        keycode_dmmod_pre_sel_rec();
        break;
    case DLG_MODE_RVW:
        keycode_set_dlg_step(int(step));
        keycode_dmmod_rvw(1, 5);
        break;
    default:
        break;
    }
    disp_dm_running_time_delete();
    disp_bkgd_rec_editnum();
    // Cleared for every case, so that a stopped answer without a new key does not repeat the
    // follow-up.
    Key_Next_Dlg_Mode = 0;
    Key_Next_Dlg_Step = 0;
}

// ---- errors -------------------------------------------------------------------------

AX_ERR_ROW ax_console_err_row(int code, int dlg_mode)
{
    // The last row is the fallback for unknown codes, so it has to stay last in err_rows. The row
    // is a copy, which lets the message change below without touching the table.
    AX_ERR_ROW row = err_rows.back();
    for (const AX_ERR_ROW &r : err_rows)
        if (r.code == code) {
            row = r;
            break;
        }
    if (code == 10) {
        row.msg = DISP_ERROR_MSG_LOAD_FILE;
        // One FM id among those reported is enough to turn the message into the recall one. This
        // reads the stored bitmap, so ax_console_set_err_lgid has to run before it.
        for (uint32_t id = LGID_FM1; id <= LGID_FM8; ++id)
            if (map_has(Ax_Err_LgId, id))
                row.msg = DISP_ERROR_MSG_RECALL_FILE;
    } else if (code == 11) {
        row.msg = dlg_mode == DLG_MODE_CLIP_REC ? DISP_ERROR_MSG_FM_MEM : DISP_ERROR_MSG_DISK_FULL;
    }
    return row;
}

// Errors that do not end the execution only show a message, and with ctrl_off also switch the
// dialog control off. Ending errors take the whole console back to mode DM.
void ax_console_res_err(int code)
{
    // The row is looked up before keycode_init_dlg resets the dialog, because code 11 chooses its
    // message by dialog mode.
    const AX_ERR_ROW row = ax_console_err_row(code, keycode_get_dlg_mode());
    if (!row.ends) {
        if (row.ids)
            disp_set_dlg_err_lgid(int(row.msg), Ax_Err_LgId, 0);
        else
            disp_set_dlg_err(int(row.msg), 0);
        if (row.ctrl_off)
            disp_set_dlg_ctrl(0);
        return;
    }
    if (code == 6)
        sys_data_set_cf_lrn_req(1);
    // Has to run while the console mode is still AUTOEXEC, that is before it is set to DM below.
    if (Key_Cur_Dlg_Mode == DLG_MODE_REC && keycode_get_cons_mode() == CONS_MODE_AUTOEXEC) {
        rec_edtmod_ret(1);
        disp_set_dlg_title(DISP_DLG_TITLE_REC);
    }
    file_transfer_reg_abort();
    if (keycode_get_dlg_mode() == DLG_MODE_REC && rec_backup_check_data() == 1)
        lo_intBackupTrigger();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    event_set_dlg(0);
    if (keycode_get_bkgd_dlg_mode() == DLG_MODE_INIT) {
        disp_set_dlg_msg_fst(0);
        disp_set_dlg_ctrl(0);
    }
    redraw_in_out();
    disp_dm_running_time_delete();
    // The error is written after the dialog reset and the redraw, so that they do not wipe it.
    if (row.ids)
        disp_set_dlg_err_lgid(int(row.msg), Ax_Err_LgId, 1);
    else
        disp_set_dlg_err(int(row.msg), 1);
    restore_mon_sel();
    continue_pfkey();
}

// ---- first-edit record end, edit mode, marks ----------------------------------------------

void fst_ed_rec_end()
{
    if (Key_Cur_Dlg_Mode != DLG_MODE_REC && Key_Cur_Dlg_Mode != DLG_MODE_AUTO_REC)
        return;
    // Both edits are switched over. If only the current one were, rec_edtmod_ret(1) would later
    // copy the old word back from the recorded edit.
    dm_set_editmode_on(dm_get_cur_dmdata(), DM_EDITMODE_ASSEMBLE);
    DM_DATA *sent = edl_get_edit_str_data()->pDm;
    if (sent != nullptr)
        dm_set_editmode_on(sent, DM_EDITMODE_ASSEMBLE);
    disp_dm_edit_mode();
    if (keycode_get_cons_mode() == CONS_MODE_AUTOEXEC && (ax_get_rec_op() & 1u))
        disp_set_dlg_msg_fst(DISP_DLG_MSG_REC);
}

// Accepts only reports whose first byte is 0, followed by a four-byte big-endian word. The shift
// moves the panel's bits up by two, so 0x00000003 is stored as 0x0000000C and the two lowest bits
// end up 0. The decisions depend on the edit mode and are checked again.
void rec_rcv_edtmod(const uint8_t *data)
{
    if (data == nullptr || data[0] != 0)
        return;
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_get_editmode(dm)[0] = get_be32(data + 1) << 2;
    disp_dm_edit_mode();
    DC_DATA *dc = dc_get_cur_dcdata();
    dc_reset_dc_exec(dc);
    decision_check(dm, dc, 7);
}

void rec_res_edtmod_end(int)
{
    if (Key_Cur_Dlg_Mode == DLG_MODE_REC)
        rec_edtmod_ret(1);
}

// Returns 0 when marks are not allowed. The console mode is tested as well, because the end
// handlers here do not clear Key_Cur_Dlg_Mode, so on its own it could name a review that is over.
int ax_console_chk_mark()
{
    int cons = keycode_get_cons_mode();
    if ((cons == CONS_MODE_AUTOEXEC || cons == CONS_MODE_AUTOREC || cons == CONS_MODE_FLYEDT) &&
        (Key_Cur_Dlg_Mode == DLG_MODE_RVW || Key_Cur_Dlg_Mode == DLG_MODE_AUTO_REC))
        return 0;
    return 1;
}

namespace {
// The edit marks go into: the one being recorded, while recording.
DM_DATA *mark_target()
{
    // Null outside the three recording modes makes both mark handlers do nothing.
    if (Key_Cur_Dlg_Mode != DLG_MODE_REC && Key_Cur_Dlg_Mode != DLG_MODE_CLIP_REC &&
        Key_Cur_Dlg_Mode != DLG_MODE_DDR_REC)
        return nullptr;
    return edl_get_edit_str_data()->pDm;
}
} // namespace

void rec_set_mark_pos(int out, const uint32_t *map)
{
    DM_DATA *dm = mark_target();
    if (dm == nullptr || map == nullptr)
        return;
    for (uint32_t id = 0; id <= LGID_DM_LAST; ++id) {
        if (!map_has(map, id))
            continue;
        TCPOS pos{};
        // An id without a usable position is skipped and the others are still marked.
        if (keycode_make_mark_data(id, &pos) != 0 || pos.tcfield == -1)
            continue;
        if (out == 0) {
            // The status and the point are stored before pre_dck_in is called for the id.
            dm_set_inpoint_stat(dm, id, 2);
            dm_set_inpoint(dm, id, &pos);
            pre_dck_in(dm, id);
        } else {
            dm_set_outpoint_stat(dm, id, 2);
            dm_set_outpoint(dm, id, &pos);
            pre_dck_out(dm, id);
        }
    }
}

void rec_set_mark_spd(const uint32_t *map)
{
    DM_DATA *dm = mark_target();
    if (dm == nullptr || map == nullptr)
        return;
    for (uint32_t id = 0; id <= LGID_DM_LAST; ++id) {
        if (!map_has(map, id))
            continue;
        int32_t speed = 0;
        if (getMarkData_speed(id, &speed) != 0)
            continue;
        // Starts from a copy of the stored data, so only the valid flag and the speed change.
        DMCDATA d = *dm_get_dmc_data(dm, id);
        d.validflag = 1;
        d.dmcspeed = speed;
        dm_set_dmc_data(dm, id, &d);
        pre_dck_dmc(dm, id);
    }
}

// ---- end of a review ------------------------------------------------------------------

void rvw_post_process()
{
    dmc_evt_rstr_rcl_no();
    DM_DATA *saved = rvw_get_bkup_dmdata();
    if (saved != nullptr && (dm_get_edittag(saved) & DM_EDITTAG_RECALL)) {
        DM_DATA *dm = dm_get_cur_dmdata();
        dm_copy_dmdata(dm, saved);
        writeInitialSpeed();
        DC_DATA *dc = dc_get_cur_dcdata();
        decision_check_force(dm, dc, 7);
        keycode_init_dlg();
        disp_dm_main(dm);
        event_set_dlg(0);
        disp_set_dlg_pre_err(0);
        return;
    }
    dm_new_page_recall(15);
    event_set_dlg(0);
}

// Resets only the values kept by this console; nothing is sent to the panel or drawn.
void ax_console_reset()
{
    Key_Cur_Dlg_Mode = Key_Cur_Dlg_Step = 0;
    Key_Next_Dlg_Mode = Key_Next_Dlg_Step = 0;
    ax_console_clear_err_lgid();
    init_war_lgid();
    init_rec_off_out_pos();
}
