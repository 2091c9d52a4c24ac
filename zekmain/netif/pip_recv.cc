// Messages from the panel, dispatched by AID and sub-code, and the table of
// device states the panel reports per logical id.
#include "zekmain/netif/pip_recv.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/resume/zek_resume.h"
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
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/lm/lm_jobs.h"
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
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

// The ids 73 to 76 are contiguous, and the range tests below rely on that. Marks from these four
// recorders are folded to id 0, while status and time keep an entry for each of them.
constexpr int32_t LID_R1 = 73;
constexpr int32_t LID_R4 = 76;
// All bits set means no time. It must not reach the timecode conversions or the df test as if it
// were a value, so the users below check for it first.
constexpr uint32_t TC_NONE = 0xFFFFFFFF;

// These tables start zeroed, so before clear_dev_info runs a stored time reads 0, not TC_NONE.
// Status, time, speed and mark are reached through dev_idx, which turns id 0 into entry 73.
std::array<uint8_t, ZEK_DEV_MAX> dev_status{};
std::array<ZEK_DEV_CUR_TIME, ZEK_DEV_MAX> dev_cur_time{};
std::array<int32_t, ZEK_DEV_MAX> dev_speed_data{};
std::array<uint32_t, ZEK_DEV_MAX> dev_mark_data{};
// Indexed by the id itself and not through dev_idx: recorder mark speeds sit in entry 0 here,
// whereas the mark times keep the recorder in entry 73.
std::array<int32_t, ZEK_DEV_MARK_SPD_MAX> dev_mark_speed_data{};

// Logical id to table entry: 0 is the recorder, entry 73; -1 outside.
int dev_idx(int32_t id)
{
    if (id == 0)
        return LID_R1;
    if (id < 0 || id >= ZEK_DEV_MAX)
        return -1;
    return id;
}

// The data of a message must hold `need` bytes; otherwise the message is
// refused whole and reported.
bool has(int len, int need, const char *func)
{
    // The len that callers pass is count - 2 or an already reduced length, because the count of a
    // PIP message includes the two AID bytes.
    if (len >= need)
        return true;
    fprintf(stderr, "%s: short message (%d).\n", func, len);
    return false;
}

// True means refuse. Id 0 passes, as dev_idx maps it to the recorder, and an id taken from a
// single message byte can only fail at the upper end.
bool bad_id(int32_t id, const char *func)
{
    if (dev_idx(id) >= 0)
        return false;
    fprintf(stderr, "%s: logical id out of range (%d).\n", func, id);
    return true;
}

// The multi-recorder id shown for R1-R4: the one in use, else R1.
int32_t multi_rec_shown()
{
    int32_t m = multi_rec_get_lgid();
    return (m >= LID_R1 && m <= LID_R4) ? m : LID_R1;
}

int cons_mode() { return keycode_get_cons_mode(); }

} // namespace

// One bit per logical id, 32 to a word: id 73 is bit 9 of word 2, as 73 = 2 * 32 + 9. An id
// outside the map is dropped without a report.
void zek_lgid_map_set(uint32_t *map, int32_t id)
{
    if (id >= 0 && id < 32 * ZEK_LGID_MAP_WORDS)
        map[id / 32] |= 1u << (id % 32);
}

// The range is tested before the map is read, so an id outside it simply reads as not set.
bool zek_lgid_map_test(const uint32_t *map, int32_t id)
{
    return id >= 0 && id < 32 * ZEK_LGID_MAP_WORDS && (map[id / 32] & (1u << (id % 32))) != 0;
}

// ---- device tables ------------------------------------------------------

uint8_t get_dev_status(int32_t id)
{
    // An id outside the table reads as status 0, which deviceStatusJudge refuses, so callers need
    // no separate range check.
    int i = dev_idx(id);
    return i < 0 ? 0 : dev_status[static_cast<size_t>(i)];
}

void set_dev_status(int32_t id, uint8_t status)
{
    int i = dev_idx(id);
    if (i >= 0)
        dev_status[static_cast<size_t>(i)] = status;
}

// Never null: an id outside the table gets a shared entry holding TC_NONE. Otherwise the pointer
// leads into the live table and its contents change with the next update, so copy the entry to
// keep a value.
const ZEK_DEV_CUR_TIME *get_dev_cur_time(int32_t id)
{
    static const ZEK_DEV_CUR_TIME none = {TC_NONE, 0};
    int i = dev_idx(id);
    return i < 0 ? &none : &dev_cur_time[static_cast<size_t>(i)];
}

void set_dev_cur_time(int32_t id, uint32_t time, uint8_t type)
{
    int i = dev_idx(id);
    if (i >= 0)
        dev_cur_time[static_cast<size_t>(i)] = {time, type};
}

int32_t getDeviceSpeed(int32_t id)
{
    int i = dev_idx(id);
    return i < 0 ? 0 : dev_speed_data[static_cast<size_t>(i)];
}

void updateDeviceSpeed(int32_t id, int32_t speed)
{
    int i = dev_idx(id);
    if (i >= 0)
        dev_speed_data[static_cast<size_t>(i)] = speed;
}

uint32_t get_dev_mark_data(int32_t id)
{
    int i = dev_idx(id);
    return i < 0 ? TC_NONE : dev_mark_data[static_cast<size_t>(i)];
}

int32_t get_dev_mark_speed_data(int32_t id)
{
    if (id < 0 || id >= ZEK_DEV_MARK_SPD_MAX)
        return 0;
    return dev_mark_speed_data[static_cast<size_t>(id)];
}

// Resets status, time and recording inhibit, but leaves speed and marks as they are. Working with
// i rather than id makes id 0 clear the recorder's entry 73.
void clear_dev_info_one(int32_t id)
{
    int i = dev_idx(id);
    if (i < 0)
        return;
    dev_status[static_cast<size_t>(i)] = 0;
    dev_cur_time[static_cast<size_t>(i)] = {TC_NONE, 0};
    sys_data_clr_rec_inhi(i);
}

void clear_dev_info()
{
    // Starts at 1 because id 0 is only another name for entry 73, which the loop reaches under its
    // own number.
    for (int32_t id = 1; id < ZEK_DEV_MAX; ++id)
        clear_dev_info_one(id);
}

void clear_dev_mark_data()
{
    for (int i = 0; i < LID_R1; ++i)
        dev_mark_data[static_cast<size_t>(i)] = TC_NONE;
}

// Refuses 0, 2, 25, 26 and 255 and accepts every other status. updateDeviceTC discards times while
// a device is in a refused status, and updateDeviceStatus uses the same test to decide when to ask
// for the time again.
bool deviceStatusJudge(uint8_t status)
{
    return status == 1 || (status >= 3 && status <= 24) || (status >= 27 && status <= 254);
}

// Three answers, and no refusal of bad ids: 13 to 20 give 2, the listed ranges give 0, and
// whatever is left, such as 21, 70 or a number outside the table, gives 1.
int checkMarkEnable(int32_t id)
{
    if ((id >= 0 && id <= 12) || (id >= 42 && id <= 69) || (id >= 73 && id <= 76))
        return 0;
    if (id >= 13 && id <= 20)
        return 2;
    return 1;
}

// Among ids 0 to 12 only the recorder of the current DM data gives 1: with recorder 5, id 5 gives
// 1 and id 6 gives 0. Unlike in checkMarkEnable, ids 62 to 69 and 73 to 76 give 1 here.
int checkMarkEnable_speed(int32_t id)
{
    if (id >= 0 && id <= 12 && id != static_cast<int32_t>(dm_get_rec(dm_get_cur_dmdata())))
        return 0;
    if (id >= 42 && id <= 61)
        return 0;
    return 1;
}

// Stores the new status first, then works from the old one to decide whether the time has to be
// requested and the display redrawn.
void updateDeviceStatus(int32_t id, uint8_t status)
{
    int i = dev_idx(id);
    if (i < 0)
        return;
    uint8_t old = dev_status[static_cast<size_t>(i)];
    dev_status[static_cast<size_t>(i)] = status;
    // A repeated status ends here to spare the redraw, except 30 and 31, which are handled again
    // each time they are reported.
    if (old == status && status != 30 && status != 31)
        return;
    // While the old status was a refused one, updateDeviceTC dropped the times that came in, so
    // the stored time may be stale and the panel is asked for this device alone.
    if (!deviceStatusJudge(old)) {
        uint32_t map[ZEK_LGID_MAP_WORDS] = {0, 0, 0};
        zek_lgid_map_set(map, i);
        pclPipSendCurTimeRead(map);
    }
    // The four recorders share one shown position. If R1 is shown, a new status of R2 is kept in
    // the table but not drawn.
    if (i >= LID_R1 && i <= LID_R4 && i != multi_rec_shown())
        return;
    disp_dev_status(i, 1);
    if (!deviceStatusJudge(status))
        sys_data_clr_rec_inhi(i);
}

// Drops the time when the device's last stored status is a refused one, so the status has to
// arrive before the time does.
void updateDeviceTC(int32_t id, uint32_t time)
{
    int i = dev_idx(id);
    if (i < 0 || !deviceStatusJudge(dev_status[static_cast<size_t>(i)]))
        return;
    // Bit 6 of the lowest byte goes on as the device's df flag. TC_NONE has that bit set too and
    // would switch the flag on, hence the test. The flag is handed over before the type is read
    // for the table entry.
    if (time != TC_NONE)
        sys_data_set_dev_df(i, (time & 0x40) != 0);
    dev_cur_time[static_cast<size_t>(i)] = {time, sys_data_get_tc_type(i)};
    if (i >= LID_R1 && i <= LID_R4 && i != multi_rec_shown())
        return;
    disp_dev_cur_time(i, 1);
}

// Moves a mark of recorder 74, 75 or 76 to R1's time base by adding the difference between R1's
// offset and its own. Returns 1 when converted or when the id needs no conversion, and 0 when it
// could not convert. In the 0 case *time is unchanged, and the callers here ignore the result, so
// the raw time is then used.
int makeMultiRecMarkTC(int32_t id, uint32_t *time)
{
    if (id < 74 || id > LID_R4)
        return 1;
    if (*time == TC_NONE)
        return 0;
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    int slot_r1 = zek_init_get_index_number(rec, LID_R1);
    int slot_dev = zek_init_get_index_number(rec, id);
    // Without an entry for both recorders in the init data there are no two offsets to compare, so
    // the mark stays as it came.
    if (slot_r1 < 0 || slot_dev < 0)
        return 0;
    uint8_t type_r1 = sys_data_get_tc_type(LID_R1);
    TCPOS pos{};
    pos.tctype = sys_data_get_tc_type(id);
    // The mask keeps the digits and strips the flag bits of each byte, the df bit 0x40 included:
    // 0x10203055 becomes 0x10203015.
    if (TcCnvHMSFPos(&pos, *time & 0x3F7F7F3F) < 0)
        return 0;
    // The mark and both offsets are all brought to R1's timecode type before any arithmetic, since
    // two recorders may run on different types.
    if (TcCnvPosType(&pos, type_r1) < 0)
        return 0;
    TCPOS off_r1{}, off_dev{};
    zek_init_get_offset_time(rec, &off_r1, slot_r1);
    zek_init_get_offset_time(rec, &off_dev, slot_dev);
    if (TcCnvPosType(&off_r1, type_r1) < 0 || TcCnvPosType(&off_dev, type_r1) < 0)
        return 0;
    TCDUR diff{};
    if (TcSubPosPos(&diff, &off_r1, &off_dev) < 0)
        return 0;
    TCPOS moved{};
    if (TcAddPosDur(&moved, &pos, &diff) < 0)
        return 0;
    // Converted into a local first, so that a failure in this last step still leaves the caller's
    // time untouched.
    uint32_t out = 0;
    if (TcCnvPosHMSF(&out, &moved) < 0)
        return 0;
    *time = out;
    return 1;
}

// Takes a mark report: the sub-code, a type byte at data[2], then records of five bytes, an id and
// a big-endian value. Types 0 and 1 carry lists of marks, 3, 4 and 6 use one record, and 5 carries
// a list of speeds. Whether anything changed or failed is collected on the way and told to the
// operator once at the end.
void recieveMarkData(int count, const uint8_t *data)
{
    static const char *func = "recieveMarkData";
    int len = count - 2;
    if (!has(len, 3, func))
        return;
    // The dialog error shown if a step fails. Type 5 replaces it with 51, and the event handlers
    // that receive its address can set their own.
    int err_code = 50;
    bool err = false;
    int changed = 0;
    uint8_t type = data[2];
    // Whole records really present. A message with two records has count 15 and len 13, and (13 -
    // 3) / 5 gives 2.
    int avail = (len - 3) / 5;
    const uint8_t *recs = data + 3;
    uint32_t map[ZEK_LGID_MAP_WORDS] = {0, 0, 0};
    _DM_DATA *dm = dm_get_cur_dmdata();
    bool allowed = ax_console_chk_mark() != 0;

    // The id rules of a single mark: 73 is R1, stored as 0; 74-76 are moved
    // to R1's time base and stored as 0. -1 when the record is not taken.
    auto single = [&](int32_t *id, uint32_t *v) -> int {
        *id = recs[0];
        *v = get_be32(recs + 1);
        if (*id >= ZEK_DEV_MAX) {
            fprintf(stderr, "%s: logical id out of range (%d).\n", func, *id);
            return -1;
        }
        // Asked with the id as it came, before 73 to 76 are folded to 0, so the check can still
        // tell the recorders apart.
        if (man_rec_chk_markid(*id) == 1)
            return -1;
        if (*id == LID_R1) {
            *id = 0;
        } else if (*id > LID_R1) {
            makeMultiRecMarkTC(*id, v);
            *id = 0;
        }
        return 0;
    };

    if (type == 0 || type == 1) {
        if (!allowed)
            return;
        // The number by count can exceed what is there: with count 14 it gives 2, but the 12 data
        // bytes hold one whole record, so avail cuts it to 1 and keeps the loop inside the
        // message.
        int n = (count - 4) / 5;
        if (n > avail)
            n = avail;
        // Runs only after the permission check, so a message that is not allowed leaves the
        // earlier marks in place.
        clear_dev_mark_data();
        // R1 and the other recorders all end up as id 0. Once R1 has been seen, later records of
        // 74 to 76 are skipped, and an R1 record that comes after one of them overwrites it, so R1
        // wins in either order. Without R1 the last of the others stays.
        bool r1_present = false;
        for (int k = 0; k < n; ++k) {
            const uint8_t *r = recs + 5 * k;
            int32_t id = r[0];
            uint32_t v = get_be32(r + 1);
            if (id >= ZEK_DEV_MAX) {
                fprintf(stderr, "%s: logical id out of range (%d).\n", func, id);
                continue;
            }
            if (man_rec_chk_markid(id) == 1)
                continue;
            if (id == LID_R1) {
                r1_present = true;
                id = 0;
            } else if (id > LID_R1) {
                if (r1_present)
                    continue;
                makeMultiRecMarkTC(id, &v);
                id = 0;
            }
            // For a recorder the value lands in entry 73 through dev_idx, while the map below gets
            // bit 0. Readers must ask get_dev_mark_data for id 0 or 73.
            dev_mark_data[static_cast<size_t>(dev_idx(id))] = v;
            zek_lgid_map_set(map, id);
            keycode_const_reg_last_mark(id, v);
        }
        int r;
        if (type == 0) {
            // An open background dialog takes a type 0 mark for itself, and then neither the DM
            // data nor the fly edit console is given it. Type 1 has no such detour.
            int bkgd = keycode_get_bkgd_dlg_mode();
            if (bkgd == 'R') {
                r = dmc_evt_markin(&changed, map, &err_code);
            } else if (bkgd == 'P') {
                r = sw_evt_markin(&changed, map, &err_code);
            } else if (bkgd == 'Q') {
                r = mx_evt_markin(&changed, map, &err_code);
            } else {
                r = keycode_set_dm_tcdata(0, 1, &changed, map);
                if (cons_mode() == CONS_MODE_FLYEDT)
                    fly_edit_mark_tc(0, map);
            }
        } else {
            r = keycode_set_dm_tcdata(1, 1, &changed, map);
            if (cons_mode() == CONS_MODE_FLYEDT)
                fly_edit_mark_tc(1, map);
        }
        // A failure does not skip the step below: positions that were changed before it are still
        // recorded, although the operator is shown the error.
        if (r == -1)
            err = true;
        if (changed) {
            rec_set_mark_pos(type == 1 ? 1 : 0, map);
            make_sync_cursor_data(dm);
        }
    } else if (type == 3 || type == 4) {
        // The lambda reads five bytes without a check of its own, so one whole record must be
        // present before it is called. Further records are ignored.
        if (!allowed || avail < 1)
            return;
        int32_t id;
        uint32_t v;
        if (single(&id, &v) == 0) {
            keycode_const_reg_last_mark(id, v);
            if (split_set_mark_data(type, id, v, &changed) == -1)
                err = true;
            if (cons_mode() == CONS_MODE_FLYEDT)
                fly_edit_mark_splt(type, id, v);
        }
    } else if (type == 5) {
        err_code = 51;
        if (!allowed || avail < 1)
            return;
        int n = (count - 5) / 5;
        if (n > avail)
            n = avail;
        for (int k = 0; k < n; ++k) {
            const uint8_t *r = recs + 5 * k;
            int32_t id = r[0];
            // Folded before the range test, so that a recorder's 73 to 76 is judged as entry 0 of
            // the speed table rather than by its own number.
            if (id >= LID_R1 && id <= LID_R4)
                id = 0;
            if (id >= ZEK_DEV_MARK_SPD_MAX) {
                fprintf(stderr, "%s: logical id out of range (%d).\n", func, id);
                continue;
            }
            if (man_rec_chk_markid(id) == 1)
                continue;
            dev_mark_speed_data[static_cast<size_t>(id)] = static_cast<int32_t>(get_be32(r + 1));
            zek_lgid_map_set(map, id);
        }
        // Reversed compared with type 0: only the 'R' dialog diverts the speeds, and every other
        // mode writes them to the DM data.
        if (keycode_get_bkgd_dlg_mode() != 'R') {
            if (keycode_set_dm_dmcdata(1, &changed, map) == -1)
                err = true;
            if (cons_mode() == CONS_MODE_FLYEDT)
                fly_edit_mark_spd(map);
        } else {
            dmc_evt_markspd(&changed, map);
        }
        if (changed)
            rec_set_mark_spd(map);
    } else if (type == 6) {
        if (!allowed || avail < 1)
            return;
        int32_t id;
        uint32_t v;
        // A key-delay mark is no time the operator marked: it leaves the
        // last-mark registers alone.
        if (single(&id, &v) == 0) {
            // Type 6 reports its failures itself and returns. A changed of -1 must not fall
            // through to the ending, where any nonzero value counts as a successful mark and would
            // sound the mark buzzer.
            if (mark_keydly_setdata(id, v, &changed) == -1) {
                disp_set_dlg_err(50, 1);
                return;
            }
            if (changed == -1) {
                alarmKeyboardBuzzer_ERROR();
                return;
            }
        }
    } else {
        return;
    }

    // An error outweighs a change. If neither happened, for instance because every record was
    // dropped, the buzzer stays silent and an error already on display is left standing.
    if (err) {
        disp_set_dlg_err(err_code, 1);
    } else if (changed) {
        alarmKeyboardBuzzer_MARK();
        disp_set_dlg_err(0, 0);
    }
}

// ---- the dispatcher -------------------------------------------------------

namespace {

// Couples an AID with its handler and with the kind of length that handler expects.
struct PipZekRow {
    uint16_t aid;
    void (*handler)(int, const uint8_t *);
    bool data_length; // handler gets count - 2 rather than count
};

// The flag must match the handler's own checks: those marked true compare against the data length
// directly, the others subtract 2 themselves. A wrong flag shifts every length test by two bytes.
// 0x2007 has no row and takes the unsupported path.
constexpr std::array<PipZekRow, 12> pip_zek_table = {{
    {0x2000, recieve_pip_zek2000, false},
    {0x2001, recieve_pip_zek2001, false},
    {0x2002, recieve_pip_zek2002, false},
    {0x2003, recieve_pip_zek2003, false},
    {0x2004, recieve_pip_zek2004, false},
    {0x2005, recieve_pip_zek2005, false},
    {0x2006, recieve_pip_zek2006, false},
    {0x2008, recieve_pip_zek2008, false},
    {0x2009, recieve_pip_zek2009, true},
    {0x200A, recieve_pip_zek200a, true},
    {0x200B, recieve_pip_zek200b, true},
    {0x20FF, recieve_pip_zek20ff, true},
}};

} // namespace

// Runs the common steps around each message: the dc execution state is reset before the handler,
// and the display pass follows it. A key code also acknowledges a standing error before the key
// itself is handled.
void recieve_pip_zek(int count, uint16_t aid, const uint8_t *data)
{
    dc_reset_dc_exec(dc_get_cur_dcdata());
    if (aid == PIP_AID_KBD_KEYCODE)
        zekMainAckErrorByKey();
    const PipZekRow *row = nullptr;
    for (const PipZekRow &r : pip_zek_table)
        if (r.aid == aid)
            row = &r;
    if (!row) {
        fprintf(stderr, "%s: Unsupported AID(0x%04x).\n", "recieve_pip_zek", aid);
        disp_set_no_ctrl();
    } else {
        row->handler(row->data_length ? count - 2 : count, data);
    }
    // Left to the end because handlers call disp_set_no_ctrl while they work. Until the first
    // start-up is done the pass is not run at all.
    if (g_zek_init_step & ZEK_INIT_STEP_DONE)
        disp_ctrl_main();
}

void recieve_pip_zek2000(int count, const uint8_t *data)
{
    if (!has(count - 2, 2, "recieve_pip_zek2000"))
        return;
    uint16_t sub = get_be16(data);
    if (sub != 0x8001) {
        fprintf(stderr, "%s: Unsupported yet.\n", "recieve_pip_zek2000");
        return;
    }
    // The first check only covers the sub-code, and this one covers the two bytes behind it. A
    // status byte of 0 is passed on as true, any other value as false.
    if (!has(count - 2, 4, "recieve_pip_zek2000"))
        return;
    zekInitRcvPnlKBDStatus(data[2] == 0);
    zekInitRcvPnlKBDid(data[3]);
}

void recieve_pip_zek2001(int count, const uint8_t *data)
{
    int len = count - 2;
    if (!has(len, 2, "recieve_pip_zek2001"))
        return;
    // Messages posted by the file link carry only the key code.
    _ZEK_PIP_KBD_KEYCODE msg{};
    // Set before the copy, so that it survives a message of only two bytes: that one yields device
    // 1 with status and keynum 0, while a full record overwrites it.
    msg.device = 1;
    // Copies at most the five bytes of the record. A shorter message fills only its front, and a
    // longer one is cut.
    std::memcpy(&msg, data, len < static_cast<int>(sizeof(msg)) ? static_cast<size_t>(len) : sizeof(msg));
    uint16_t keycode = get_be16(msg.keycode);
    // Until the scan step is finished the start-up sees each key first and may consume it.
    // Afterwards the left side is false and the start-up is no longer asked.
    if (!(g_zek_init_step & ZEK_INIT_STEP_SCAN) && zekInitScanResult(keycode))
        return;
    _DM_DATA *dm = dm_get_cur_dmdata();
    keycode_dmmod_pre_proc(dm);
    const uint8_t *m = reinterpret_cast<const uint8_t *>(&msg);
    // A result of 0 means the key goes no further. The after-step below still runs, to match the
    // pre-step already made.
    if (stop_pfkey(m) != 0) {
        int mode = keycode_get_cons_mode();
        if (mode == CONS_MODE_PGMPF) {
            keycode_pgmpf_mod(m);
        } else if (mode == CONS_MODE_ASSIGNKEY) {
            keycode_asnkey_main(m);
        } else {
            keycode_proc(keycode, msg.device);
            start_pfkey(m);
        }
    }
    // The current DM data is fetched anew instead of reusing dm, because the key may have switched
    // to another set.
    if (zekInitIsComplete())
        keycode_dmmod_post_proc(dm_get_cur_dmdata());
}

void recieve_pip_zek2002(int count, const uint8_t *data)
{
    disp_set_no_ctrl();
    if (!has(count - 2, 3, "recieve_pip_zek2002"))
        return;
    uint8_t mode = data[0];
    // The cast through int16_t restores the sign: the bytes FF FE become -2 and not 65534.
    int position = static_cast<int16_t>(get_be16(data + 1));
    // The first match takes the movement: full scroll by the message's mode, then an open vproc
    // dialog, then the GPI dialog, and otherwise the DM scroll.
    if (mode == 18) {
        fullscrl_rcv_shtl(position);
    } else if (vproc_chk_dlg()) {
        vproc_adjst_dial(position);
        disp_dm_scroll_set_dial_pos(position);
    } else if (keycode_get_dlg_mode() == DLG_MODE_GPI) {
        disp_gpi_scroll_dial(position);
    } else {
        disp_dm_scroll_dial(position);
    }
}

void recieve_pip_zek2003(int count, const uint8_t *data)
{
    if (!has(count - 2, 2, "recieve_pip_zek2003"))
        return;
    // Other sub-codes are ignored silently. The length report appears only for 0x8000 without its
    // third byte, because the second check is not reached otherwise.
    if (get_be16(data) != 0x8000 || !has(count - 2, 3, "recieve_pip_zek2003"))
        return;
    if (data[2] == 18)
        fullscrl_rcv_init_shtl();
    else if (data[2] == 17)
        disp_dm_scroll_set_dial_pos(0);
}

void recieve_pip_zek2004(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_zek2004";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    switch (get_be16(data)) {
    case 0x8001: {
        if (!has(len, 3, func) || bad_id(data[2], func))
            return;
        mon_sel_recv_mondata(data[2]);
        src_sel_add_lgid(data[2], 0);
        break;
    }
    case 0x8005:
        disp_set_no_ctrl();
        // count includes the AID and the sub-code, two bytes each, so count - 4 is what remains
        // from data + 2 on. A message with nothing behind the sub-code is skipped.
        if (count - 4 > 0)
            sys_data_rcv_dev_type(count - 4, data + 2);
        break;
    case 0x8007:
        disp_set_no_ctrl();
        if (has(len, 4, func))
            sys_data_set_rec_inhi(data[2], data[3]);
        break;
    default:
        break;
    }
}

void recieve_pip_zek2005(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_zek2005";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    switch (get_be16(data)) {
    case 0x8002:
        disp_set_no_ctrl();
        // The id is at data[2] and the four time bytes at data[3] to data[6], which makes the
        // minimum 7.
        if (has(len, 7, func) && !bad_id(data[2], func))
            updateDeviceTC(data[2], get_be32(data + 3));
        break;
    case 0x8003:
        disp_set_no_ctrl();
        if (has(len, 4, func) && !bad_id(data[2], func)) {
            // The table is updated first, so the check that follows runs with the new status
            // already stored.
            updateDeviceStatus(data[2], data[3]);
            sys_data_chk_cf_lrn_sts(data[2], data[3]);
        }
        break;
    case 0x8004:
        recieveMarkData(count, data);
        break;
    case 0x8006:
        disp_set_no_ctrl();
        if (has(len, 7, func) && !bad_id(data[2], func))
            updateDeviceSpeed(data[2], static_cast<int32_t>(get_be32(data + 3)));
        break;
    // A constant with its time. For 74 to 76 the time is moved to R1's base, but unlike in
    // recieveMarkData the id is passed on unfolded.
    case 0x8007: {
        if (!has(len, 11, func) || !ax_console_chk_mark())
            return;
        int32_t id = data[2];
        uint32_t time = get_be32(data + 3);
        makeMultiRecMarkTC(id, &time);
        keycode_const_reg_mark_const(id, time, get_be32(data + 7));
        break;
    }
    default:
        break;
    }
}

namespace {

// Hands the result of an automatic edit to the console that is running. The type at data[2]
// selects the outcome and the console mode selects the receiver. File mode shares the background
// recording handlers, and modes not named fall to ax_console.
void auto_edit_result(int count, const uint8_t *data)
{
    if (!has(count - 2, 4, "recieve_pip_zek2006"))
        return;
    int type = data[2];
    int code = data[3];
    int mode = keycode_get_cons_mode();
    switch (type) {
    case 0:
        if (mode == CONS_MODE_AUTOREC)
            auto_rec_res_ok();
        else if (mode == CONS_MODE_BKGDREC || mode == CONS_MODE_FILE)
            bkgd_rec_res_ok();
        else if (mode == CONS_MODE_FLYEDT)
            fly_edit_res_end();
        else if (mode == CONS_MODE_FREC)
            frec_res_ok();
        else
            ax_console_res_ok();
        break;
    case 1:
    case 5: {
        // The out positions are stored before the console is told, so that they are in place while
        // it reacts.
        set_rec_off_out_pos(count, data);
        int fly = 1;
        if (mode == CONS_MODE_FLYEDT)
            fly = fly_edit_res_rec_off();
        else if (mode == CONS_MODE_FREC)
            frec_res_ok();
        else
            ax_console_res_rec_off();
        // fly stays 1 for every mode but fly edit, so the positions are reset after use. Fly edit
        // can return another value to keep them.
        if (fly == 1)
            init_rec_off_out_pos();
        break;
    }
    case 2:
        if (mode == CONS_MODE_AUTOREC)
            auto_rec_res_stop();
        else if (mode == CONS_MODE_BKGDREC || mode == CONS_MODE_FILE)
            bkgd_rec_res_stop();
        else if (mode == CONS_MODE_FLYEDT)
            fly_edit_res_stop();
        else if (mode == CONS_MODE_FREC)
            frec_res_stop();
        else
            ax_console_res_stop();
        break;
    case 3: {
        // The error code is followed by a 12-byte logical-id bitmap. Without
        // it the error still acts as its code says, naming no device:
        // dropping it would leave the console waiting for an end that the
        // panel has already reported.
        uint8_t coded[13] = {data[3]};
        // 16 is the sub-code (2), type (1), code (1) and bitmap (12). The copy starts at the code,
        // so coded holds the code followed by the 12 bitmap bytes.
        if (count - 2 >= 16)
            std::memcpy(coded, data + 3, sizeof coded);
        else
            fprintf(stderr, "recieve_pip_zek2006: error %d without its device bitmap (%d).\n", code, count - 2);
        ax_console_set_err_lgid(coded);
        if (mode == CONS_MODE_AUTOREC)
            auto_rec_res_err(code);
        else if (mode == CONS_MODE_BKGDREC || mode == CONS_MODE_FILE)
            bkgd_rec_res_err(code);
        else if (mode == CONS_MODE_FLYEDT)
            fly_edit_res_err(code);
        else if (mode == CONS_MODE_FREC)
            frec_res_err(code);
        else
            ax_console_res_err(code);
        break;
    }
    case 4: {
        if (mode == CONS_MODE_AUTOREC) {
            auto_rec_res_ok();
        } else if (mode == CONS_MODE_BKGDREC || mode == CONS_MODE_FILE) {
            bkgd_rec_res_ok();
        } else if (mode == CONS_MODE_FREC) {
            frec_res_ok();
        } else {
            // Only the consoles in this branch need the out positions here. The recording modes
            // above treat type 4 just like type 0.
            set_rec_off_out_pos(count, data);
            int fly = 1;
            if (mode == CONS_MODE_FLYEDT)
                fly = fly_edit_res_end();
            else
                ax_console_res_ok();
            if (fly == 1)
                init_rec_off_out_pos();
        }
        break;
    }
    case 6:
        fst_ed_rec_end();
        break;
    case 7:
        sys_data_set_cf_lrn_req(0);
        break;
    default:
        break;
    }
}

} // namespace

void recieve_pip_zek2006(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_zek2006";
    int mode = keycode_get_cons_mode();
    // The first test relies on the numeric order of the console modes: one inserted between
    // CONS_MODE_AUTOEXEC and CONS_MODE_FLYEDT becomes accepted without a change here.
    bool taken = (mode >= CONS_MODE_AUTOEXEC && mode <= CONS_MODE_FLYEDT) || mode == CONS_MODE_FILE ||
                 mode == CONS_MODE_FREC || keycode_get_dlg_mode() == DLG_MODE_FRAME_BUMP;
    // With no console to take the answer, the panel is sent a stop instead. This comes before the
    // length check, so a short message triggers it too.
    if (!taken) {
        pclPipSendAxStop(0);
        return;
    }
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    uint16_t sub = get_be16(data);
    // From here on the cases leave by break, even when a message is too short, so that the
    // after-step at the end is reached. The running time is the one exception.
    keycode_dmmod_pre_proc(dm_get_cur_dmdata());
    switch (sub) {
    case 0x8002:
        auto_edit_result(count, data);
        break;
    case 0x8004: // the running time changes nothing the after-step looks at
        disp_set_no_ctrl();
        if (has(len, 6, func))
            disp_dm_running_time(get_be32(data + 2));
        return;
    case 0x8005:
        if (!has(len, 3, func))
            break;
        if (mode == CONS_MODE_AUTOREC)
            ns_rec_res_ok(data[2]);
        else if (mode == CONS_MODE_AUTOEXEC)
            rec_res_edtmod_end(data[2]);
        else
            disp_set_no_ctrl();
        break;
    case 0x8006:
        disp_set_no_ctrl();
        if (!has(len, 3, func))
            break;
        // 0 clears the warning ids. Any other value must be followed by a 12-byte id map, which
        // gives 2 + 1 + 12 = 15 bytes.
        if (data[2] == 0)
            init_war_lgid();
        else if (has(len, 15, func))
            set_war_lgid(data + 3);
        break;
    case 0x8007:
        // Steps back over the four-byte PIP header, and count + 2 adds the length field that count
        // leaves out. This holds only while data points into the complete message, so a copy of
        // the data alone must not be passed in.
        sync_play_end(data - 4, count + 2); // from the data length on
        break;
    case 0x8008: // an error report carries its kind and three words of ids
        if (has(len, 3, func) && (data[2] != 3 || has(len, 16, func)))
            man_rec_rcv_stat(data + 2);
        break;
    case 0x8009:
        if (has(len, 7, func))
            fly_edit_res_stat(get_be32(data + 3));
        break;
    case 0x8800:
        if (has(len, 7, func))
            rec_rcv_edtmod(data + 2);
        break;
    default:
        break;
    }
    // Once the first start-up has ended, a recorder changed by an answer is
    // reported even while a broken link is being made again: the panel
    // keeps the recorder it was last told.
    if (g_zek_init_step & ZEK_INIT_STEP_DONE)
        keycode_dmmod_post_proc(dm_get_cur_dmdata());
}

void recieve_pip_zek2008(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_zek2008";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    switch (get_be16(data)) {
    case 0x8008:
        if (count - 4 > 0)
            rcv_tmp_tc_src(count - 4, data + 2);
        break;
    case 0x8009:
        disp_set_no_ctrl();
        if (has(len, 3, func))
            sync_jog_rcv_bs(data[2]);
        break;
    case 0x800A:
        // Two blocks of 12 bytes follow the sub-code, at offsets 2 and 14, and 2 + 12 + 12 gives
        // 26.
        if (has(len, 26, func))
            sync_jog_rcv_tg(data + 2, data + 14);
        break;
    case 0x800B:
        // Empty and short replies too: the read that waits for them fails.
        vproc_rcv_data(len - 2, data + 2);
        break;
    case 0x800C:
        if (has(len, 3, func))
            update_mon_mute_channel(data[2]);
        break;
    default:
        break;
    }
}

namespace {

#pragma pack(push, 1)
// Packed to the 17 bytes of the message, but the numbers are in host order. The handler therefore
// fills it field by field, and a plain copy of the message would leave them byte-swapped on a
// little-endian machine.
struct ZEK_PIP_REG_REC {
    uint16_t cmd;
    uint16_t regnum;
    uint32_t sel[3];
    uint8_t type;
};
#pragma pack(pop)
static_assert(sizeof(ZEK_PIP_REG_REC) == 17);

} // namespace

// length already excludes the AID, so the tests here are not reduced by 2 again.
void recieve_pip_zek2009(int length, const uint8_t *data)
{
    if (length < 2)
        return;
    uint16_t sub = get_be16(data);
    if (sub == 0x8003) {
        disp_set_no_ctrl();
        if (length - 2 > 0)
            reg_rcv_regnum(length - 2, data + 2);
        return;
    }
    // The type byte is at data[16], so at least 17 bytes are needed for a register record.
    if (sub > 0x8002 || length <= 16)
        return;
    ZEK_PIP_REG_REC rec{};
    rec.cmd = sub;
    rec.regnum = get_be16(data + 2);
    for (int i = 0; i < 3; ++i)
        rec.sel[i] = get_be32(data + 4 + 4 * i);
    rec.type = data[16];
    if (sub == 0x8000)
        reg_rcv_store(&rec);
    else if (sub == 0x8001)
        reg_rcv_recall(&rec);
    else
        reg_rcv_delete(&rec);
}

void recieve_pip_zek200a(int length, const uint8_t *data)
{
    if (length < 2)
        return;
    uint16_t sub = get_be16(data);
    // Both receivers get the bytes behind the sub-code. A message without any is still passed on,
    // with length 0.
    if (sub == 0x8000)
        rcv_swvp_data(length - 2, data + 2);
    else if (sub == 0x8001)
        rcv_swccr_data(length - 2, data + 2);
}

void recieve_pip_zek200b(int length, const uint8_t *data)
{
    static const char *func = "recieve_pip_zek200b";
    if (length < 2)
        return;
    const uint8_t *p = data + 2;
    switch (get_be16(data)) {
    case 0x8000:
        if (has(length, 4, func))
            dev_rcv_flist_ctrl(data[2], data[3]);
        break;
    case 0x8001:
        dev_wr_flist_data(length - 2, p);
        break;
    case 0x8002:
        if (has(length, 4, func))
            dev_rcv_fopn_ctrl(data[2], data[3]);
        break;
    case 0x8003: // slot and a 23-byte name (frame memories: flags and 22)
        if (has(length, 26, func))
            dev_rcv_cur_name(p);
        break;
    // The file-record answers: the device, then what each carries (a
    // default name of 4, the check result, free lengths of 4 or 8, flags).
    case 0x8004:
        if (has(length, 2 + 5, func))
            fm_clip_rcv_dlg_inf(1, p);
        break;
    case 0x8005:
        if (!has(length, 2 + 2, func))
            break;
        // The same sub-code answers two requests, and the open dialog tells which one is waiting
        // for it.
        if (keycode_get_dlg_mode() == DLG_MODE_CLIP_REC)
            fm_clip_rcv_pre_chk(1, p);
        else
            vdcp_ddr_rcv_pre_chk(1, p);
        break;
    case 0x8006:
        // The minimum depends on the receiver: five bytes behind the sub-code for the disk
        // remainder, nine for a clip recording. Within the latter the dialog step separates the
        // opening read from the later check before recording.
        if (keycode_get_dlg_mode() != DLG_MODE_CLIP_REC) {
            if (has(length, 2 + 5, func))
                vdcp_ddr_rcv_disk_remain(p);
        } else if (!has(length, 2 + 9, func)) {
            break;
        } else if (keycode_get_dlg_step() == DLG_STEP_CLIP_REC_RD_DLG_INF) {
            fm_clip_rcv_dlg_inf(2, p);
        } else {
            fm_clip_rcv_pre_chk(2, p);
        }
        break;
    case 0x8007:
        if (has(length, 2 + 2, func))
            fm_clip_rcv_fmbrd(p);
        break;
    default:
        break;
    }
}

void recieve_pip_zek20ff(int length, const uint8_t *data)
{
    disp_set_no_ctrl();
    // The measurement is the panel's: taken only from the editor link.
    if (pfmc_chk_rcv_pipe()) {
        fprintf(stderr, "%s: not from the editor link, refused.\n", "recieve_pip_zek20ff");
        return;
    }
    if (length < 2)
        return;
    switch (get_be16(data)) {
    case 0x8000:
        if (length >= 3)
            pfmc_rcv_start(data[2]);
        break;
    case 0x8001:
        if (length >= 4)
            pfmc_rcv_data(get_be16(data + 2));
        break;
    case 0x8002:
        pfmc_rcv_end();
        break;
    default:
        break;
    }
}

// ---- panel AIDs -----------------------------------------------------------

void recieve_pip_ip(int count, const uint8_t *data)
{
    // This message has no sub-code: the four address bytes start at data[0].
    if (has(count - 2, 4, "recieve_pip_ip"))
        zekInitRcvPnlIpAddress(data);
}

void recieve_pip_pnlsetup(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_pnlsetup";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    switch (get_be16(data)) {
    case 0x8006:
        // The rate is the second byte behind the sub-code. data[2] is skipped, which is why four
        // bytes are required and not three.
        if (has(len, 4, func))
            zekInitRcvPnlFrameRate(data[3]);
        break;
    case 0x8008:
        if (has(len, 5, func))
            zekInitRcvPnlSysConfig(data + 2);
        break;
    case 0x904D:
        if (has(len, 3, func))
            zekInitRcvPnlSioConfig(data[2]);
        break;
    case 0x9031:
    case 0x9032:
    case 0x9033:
        // Passed on whole, with the unreduced count and the sub-code still in front, so the
        // receiver can tell the three settings apart.
        recieve_pip_pnlsetup_setting(count, data);
        break;
    default:
        // An unknown sub-code is reported here, whereas most handlers above drop theirs silently.
        zekKtrTellUnsupported(func, get_be16(data));
        break;
    }
}
