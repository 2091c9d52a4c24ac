// Sync-play offsets and the FRAME BUMP dialog. The panel reports, when sync
// play ends, the field offset by which it moved each device; the offsets are
// kept relative to one reference device (offset 0), which the operator may
// change in FRAME BUMP before TRIM IN adds them to the IN points.
#include "zekmain/edit_console/keycode_sync_play.h"

#include <cstdio>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Offsets in fields. SYNC_PLAY_NO_OFFSET marks an empty slot and 0 marks a reference, so the two
// must not be mixed up.
int32_t SyncPlayData[SYNC_PLAY_ID_MAX];
// Static storage starts as zeros, which would read as thirteen reference devices. ensure_ready
// therefore fills the table before its first use.
bool sync_play_ready = false;

constexpr int kTrue = 1;
constexpr int kFalse = 0;
// Lies outside 0-12, so used_id rejects it and it can stand for "no device".
constexpr int32_t NO_ID = 78;
// Reports may name the recorder by this id; read_report files it under slot 0.
constexpr int32_t REC_R1 = 73;
constexpr int HEAD = 6;  // data length, AID and sub-code before the entries
constexpr int ENTRY = 5; // logical id and 32-bit offset

void ensure_ready()
{
    if (!sync_play_ready)
        keycode_set_syncplay_init();
}

bool used_id(int32_t id) { return id >= 0 && id <= SYNC_PLAY_LAST_ID; }

uint8_t dev_type(int32_t id) { return static_cast<uint8_t>(sys_data_get_dev_tc_type(id)); }

int32_t fields(int column, int32_t id) { return TcGetInfField(column, dev_type(id)); }

// The bytes are joined unsigned to keep the shift into the top bit well defined, then taken as
// signed: FF FF FF FE is -2.
int32_t get_be32s(const uint8_t *p)
{
    return static_cast<int32_t>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
}

// What one report holds for R and P1-P12.
struct Report {
    // id[i] is either i itself or NO_ID, so it serves as the "was reported" flag for offset[i].
    int32_t id[SYNC_PLAY_LAST_ID + 1];
    int32_t offset[SYNC_PLAY_LAST_ID + 1];
};

// Reads the entries of the answer; false when it holds none.
bool read_report(const uint8_t *msg, int size, Report *rep)
{
    if (msg == nullptr || size < HEAD)
        return false;
    // The length told in the message and the bytes that arrived both limit the count. With 10
    // bytes told and 13 arrived, told is 2, held is (13 - 6) / 5 = 1, and one entry is read.
    const int told = (msg[0] << 8 | msg[1]) / ENTRY;
    const int held = (size - HEAD) / ENTRY;
    if (told > held)
        fprintf(stderr, "%s: %d entries told, %d arrived.\n", "sync_play_set_res", told, held);
    const int count = told < held ? told : held;
    if (count == 0)
        return false;
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i) {
        rep->id[i] = NO_ID;
        rep->offset[i] = SYNC_PLAY_NO_OFFSET;
    }
    const DM_DATA *dm = dm_get_cur_dmdata();
    for (int n = 0; n < count; ++n) {
        const uint8_t *e = msg + HEAD + n * ENTRY;
        int32_t id = e[0] == REC_R1 ? 0 : e[0];
        // Entries for other ids and for devices that dm_chk_ms_en reports as enabled are left out.
        // If an id comes twice, the later entry wins.
        if (!used_id(id) || dm_chk_ms_en(dm, static_cast<uint32_t>(id)))
            continue;
        rep->id[id] = id;
        rep->offset[id] = get_be32s(e + 1);
    }
    // Also true when every entry was skipped above; the report then holds only NO_ID and changes
    // no offset.
    return true;
}

// The first stored offsets: relative to the monitored device when it was
// reported, else to the first device reported.
void sync_play_init(const Report &rep)
{
    // Subtracting the reference's offset makes the reference 0. With R at 10, P1 at 4 and P1
    // monitored, R is stored as 6 and P1 as 0.
    const int32_t mon = mon_sel_get_mondata();
    int32_t ref = NO_ID;
    if (used_id(mon) && rep.id[mon] != NO_ID) {
        ref = mon;
    } else {
        for (int i = 0; i <= SYNC_PLAY_LAST_ID && ref == NO_ID; ++i)
            if (rep.id[i] != NO_ID)
                ref = i;
    }
    if (ref == NO_ID)
        return;
    const int32_t r = rep.offset[ref];
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i) {
        if (rep.id[i] == NO_ID)
            continue;
        int32_t out = 0;
        // When the subtraction is refused, the slot keeps what it held.
        if (r == 0)
            SyncPlayData[i] = rep.offset[i];
        else if (sync_play_calc_set_data(i, rep.offset[i], r, &out))
            SyncPlayData[i] = out;
    }
}

// Stored offset plus reported offset of one device.
void add_report(int32_t id, int32_t reported)
{
    // A device without a stored offset has no relation to the reference, so a later report alone
    // does not bring it in.
    if (SyncPlayData[id] == SYNC_PLAY_NO_OFFSET || reported == SYNC_PLAY_NO_OFFSET)
        return;
    TCDUR a{}, b{}, sum{};
    TcSetDurData(&a, SyncPlayData[id], dev_type(id));
    TcSetDurData(&b, reported, dev_type(id));
    TcAddDurDur(&sum, &a, &b);
    SyncPlayData[id] = sum.tcfield;
}

bool is_device_key(uint16_t key)
{
    // The second and fourth ranges are the first and third with 0x80 added.
    return (key >= 0x101E && key <= 0x1024) || (key >= 0x109E && key <= 0x10A4) ||
           (key >= 0x111F && key <= 0x1124) || (key >= 0x119F && key <= 0x11A4);
}

// The day lengths are field counts that depend on the timecode type of the device, so they are
// looked up per id.
bool is_half_or_whole_day(int32_t r, int32_t id)
{
    const int32_t half = fields(TCINF_12H, id), day = fields(TCINF_24H, id);
    return r == half || r == -half || r == day || r == -day;
}

// One device's offset re-based on the reference offset r; false leaves it.
bool rebase(int32_t id, int32_t b, int32_t r, int32_t *out)
{
    TCDUR db{}, dr{}, res{};
    TcSetDurData(&db, b, dev_type(id));
    TcSetDurData(&dr, r, dev_type(id));
    // A negative result code is accepted only when TcChkDur12H confirms the result. The sign is
    // turned when r is itself exactly a half or whole day.
    if (TcSubDurDur(&res, &db, &dr) < 0) {
        if (TcChkDur12H(&res) == 0)
            return false;
        if (is_half_or_whole_day(r, id))
            res.tcfield = -res.tcfield;
    }
    const int32_t day = fields(TCINF_24H, id);
    // Offsets of opposite sign cannot differ by 0, so a zero here is a whole day that wrapped.
    // With b at +12 hours and r at -12 hours the slot gets minus one day instead of 0, which would
    // make it a second reference.
    if (res.tcfield == 0) {
        if (b > 0 && r < 0)
            res.tcfield = -day;
        else if (r > 0 && b < 0)
            res.tcfield = day;
        else if (b == 0 && (r == day || r == -day))
            res.tcfield = -r;
    }
    *out = res.tcfield;
    return true;
}

} // namespace

void keycode_set_syncplay_init()
{
    sync_play_ready = true;
    for (int32_t &d : SyncPlayData)
        d = SYNC_PLAY_NO_OFFSET;
}

void sync_play_set_dur(int32_t id, int32_t offset)
{
    // Needed before the write: a later first call of ensure_ready would wipe the value just set.
    ensure_ready();
    if (used_id(id))
        SyncPlayData[id] = offset;
}

int32_t sync_play_get_dur(int32_t id)
{
    ensure_ready();
    return used_id(id) ? SyncPlayData[id] : SYNC_PLAY_NO_OFFSET;
}

int sync_play_calc_set_data(int32_t id, int32_t a, int32_t b, int32_t *out)
{
    if (a == SYNC_PLAY_NO_OFFSET || b == SYNC_PLAY_NO_OFFSET)
        return kFalse;
    TCDUR da{}, db{}, res{};
    TcSetDurData(&da, a, dev_type(id));
    TcSetDurData(&db, b, dev_type(id));
    // On a refused result *out stays untouched, so callers must test the return value before
    // storing.
    if (TcSubDurDur(&res, &da, &db) < 0) {
        const int32_t half = fields(TCINF_12H, id);
        if (res.tcfield != half && res.tcfield != -half)
            return kFalse;
    }
    *out = res.tcfield;
    return kTrue;
}

int32_t sync_play_get_base_id()
{
    ensure_ready();
    const int32_t mon = mon_sel_get_mondata();
    // Several slots can be 0 at once, for instance after TRIM IN; the monitored device then takes
    // precedence over the lowest id.
    if (used_id(mon) && SyncPlayData[mon] == 0)
        return mon;
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i)
        if (SyncPlayData[i] == 0)
            return i;
    return NO_ID;
}

void sync_play_set_res(const uint8_t *msg, int size)
{
    ensure_ready();
    Report rep{};
    if (!read_report(msg, size, &rep))
        return;
    // Fixed before the loop, because the loop changes the slots that this search looks at.
    const int32_t base = sync_play_get_base_id();
    if (base == NO_ID) {
        sync_play_init(rep);
        return;
    }
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i) {
        if (rep.id[i] == NO_ID)
            continue;
        if (i != base) {
            add_report(i, rep.offset[i]);
            continue;
        }
        // The reference stays at 0, so its own movement is taken from all the others instead. With
        // R as base moving 2, and P1 stored at 5 and moving 3, P1 becomes 5 - 2 + 3 = 6.
        for (int j = 0; j <= SYNC_PLAY_LAST_ID; ++j) {
            int32_t out = 0;
            if (j != base && sync_play_calc_set_data(j, SyncPlayData[j], rep.offset[base], &out))
                SyncPlayData[j] = out;
        }
    }
}

void sync_play_end(const uint8_t *msg, int size)
{
    // The offsets are taken over in any dialog mode; only the step into FRAME BUMP depends on sync
    // play still being the current dialog.
    sync_play_set_res(msg, size);
    if (keycode_get_dlg_mode() != DLG_MODE_SYNC_PLAY)
        return;
    ax_console_res_ok();
    keycode_dmmod_frame_bump();
}

void keycode_dmmod_frame_bump()
{
    keycode_set_dlg_mode(DLG_MODE_FRAME_BUMP);
    keycode_set_dlg_step(0);
    disp_set_popup_info(DISP_POPUP_TYP_FRAME_BUMP);
    disp_set_func(DISP_FUNC_KEY_FRAME_BUMP);
}

void keycode_dlgmod_frame_bump(uint16_t key)
{
    // The key only triggers the re-base. Which device becomes the reference is read from the
    // monitor selection, which must be up to date by then.
    if (is_device_key(key))
        keycode_set_frame_bump();
    else if (key == DMK_F1)
        keycode_trimin_frame_bump();
}

void keycode_set_frame_bump()
{
    ensure_ready();
    const int32_t mon = mon_sel_get_mondata();
    if (!used_id(mon))
        return;
    // Copied out because the loop turns this very slot into 0 on its way. With R 0, P1 5, P2 8 and
    // P1 monitored, the result is R -5, P1 0, P2 3.
    const int32_t r = SyncPlayData[mon];
    if (r == SYNC_PLAY_NO_OFFSET || r == 0)
        return;
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i) {
        int32_t out = 0;
        if (SyncPlayData[i] != SYNC_PLAY_NO_OFFSET && rebase(i, SyncPlayData[i], r, &out))
            SyncPlayData[i] = out;
    }
}

void keycode_trimin_frame_bump()
{
    ensure_ready();
    DM_DATA *dm = dm_get_cur_dmdata();
    DC_DATA *dc = dc_get_cur_dcdata();
    for (int i = 0; i <= SYNC_PLAY_LAST_ID; ++i) {
        const uint32_t id = static_cast<uint32_t>(i);
        const uint8_t stat = dm_get_inpoint_stat(dm, id);
        // Devices without an offset or without a valid IN point are passed over and keep their
        // slot.
        if (SyncPlayData[i] == SYNC_PLAY_NO_OFFSET || stat == DM_TCSTAT_INVALID)
            continue;
        TCPOS pos{}, moved{};
        if (!dc_get_in_point(&pos, dc, dm, id))
            continue;
        TCDUR off{};
        // The offset is read in the type of the IN point, not of the device, so that both operands
        // of the addition match.
        TcSetDurData(&off, SyncPlayData[i], pos.tctype);
        if (TcAddPosDur(&moved, &pos, &off) < 0)
            continue;
        // Once moved, an imaginary or time-track point is a value of its own and becomes a set
        // one; other states are kept.
        const uint8_t new_stat =
            stat == DM_TCSTAT_IMAGINARY || stat == DM_TCSTAT_TIMETRACK ? uint8_t(DM_TCSTAT_SET) : stat;
        const TCPOS *old = dm_get_inpoint(dm, id);
        // The store must come before the setters below, while the edit still holds the old point,
        // and is made only if something really changes.
        if (new_stat != stat || old->tcfield != moved.tcfield || old->tctype != moved.tctype)
            last_x_buf_store();
        dm_set_inpoint_stat(dm, id, new_stat);
        dm_set_inpoint(dm, id, &moved);
        pre_dck_in(dm, id);
        // A zero offset makes a second TRIM IN add nothing. Devices skipped above keep their
        // offset.
        SyncPlayData[i] = 0;
    }
    last_x_buf_unlock();
    // Run once after the loop, so the decision check sees all the moved IN points together.
    decision_check(dm, dc, 7);
    time_track_trim(dm);
    disp_dm_all_in_out_dur();
}

void frame_bump_post_proc(int new_mode)
{
    // Setting FRAME BUMP again is not leaving it, so the panel is told nothing then.
    if (new_mode != DLG_MODE_FRAME_BUMP)
        pclZekSendSyncPlay();
}
