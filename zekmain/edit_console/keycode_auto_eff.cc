// Automatic effect data: when MIX or WIPE follows a CUT or a KEY, the sources
// of the transition come from the edit before the DM's place in the list.
// Also the marked key delay (MARK K-DLY).
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_effect_int.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

// Stands for "no source", both as the result of a search and as an empty to source.
constexpr LOGID NONE = LOGID_PGM_MAX;

// The edit before the DM's place, recalled for the comparison.
DM_DATA Auto_Eff_Prev_Dm;

enum class Variant { Cut, Key };

// Compares seven bytes without stopping at a zero, so the bytes after a shorter name count too.
bool reel_equal(const uint8_t *a, const uint8_t *b) { return std::memcmp(a, b, 7) == 0; }
bool reel_empty(const uint8_t *r) { return r[0] == 0; }

// The source on air at the record IN in the previous edit; NONE to stop.
LOGID found_source(Variant v, DM_DATA *dm, DM_DATA *prev, int32_t rin, int32_t pin, int32_t pout)
{
    uint8_t ptype = dm_get_efftype(prev);
    // Both ends count: a record IN equal to the previous OUT still finds a source.
    bool in_range = pin <= rin && rin <= pout;
    switch (ptype) {
    case DM_EFF_CUT:
        return in_range ? dm_get_fromsrc(prev) : NONE;
    case DM_EFF_MAN:
    case DM_EFF_KEY:
        if (!in_range)
            return NONE;
        // For KEY the DM's own from source is kept; when it is a mounted one, auto_eff_run then
        // finds from and to equal and empties the to source.
        return v == Variant::Cut ? dm_get_fromsrc(prev) : dm_get_fromsrc(dm);
    case DM_EFF_MIX:
    case DM_EFF_WIPE:
    case DM_EFF_SMIX:
    case DM_EFF_NAM: {
        if (rin < pin)
            return NONE;
        LOGID from = dm_get_fromsrc(prev);
        int32_t from_dur = from < LOGID_MAX ? dm_get_duration(prev, from)->tcfield : 0;
        if (from_dur < 0)
            from_dur = 0;
        // The from source holds up to and including pin + from_dur, the to source after that up to
        // pout. With pin 1000, from_dur 30 and pout 1100, rin 1030 gives from, 1031 gives to and
        // 1101 gives NONE.
        if (rin <= pin + from_dur)
            return from;
        if (rin <= pout)
            return dm_get_tosrc(prev);
        return NONE;
    }
    default:
        return NONE;
    }
}

// An unmounted source of the previous edit is the DM's unmounted slot that
// holds the same reel name (searched in order up to the first empty name).
LOGID match_unmounted(DM_DATA *dm, DM_DATA *prev, LOGID found)
{
    const uint8_t *name = dm_get_reel(prev, found);
    if (name == nullptr || reel_empty(name))
        return NONE;
    for (LOGID id = LOGID_UNMNT1; id <= LOGID_UNMNT21; ++id) {
        const uint8_t *mine = dm_get_reel(dm, id);
        if (mine == nullptr || reel_empty(mine))
            break;
        if (reel_equal(mine, name))
            return id;
    }
    return NONE;
}

void auto_eff_run(Variant v, DM_DATA *dm)
{
    DM_DATA *prev = &Auto_Eff_Prev_Dm;
    // The callers have already set the new effect type, so an early return from here keeps that
    // type and leaves the sources as they are.
    if (lo_RecallOffset(dm, -1, prev) != 0)
        return;
    if (dm_get_rec(dm) != LOGID_R || dm_get_rec(prev) != LOGID_R)
        return;
    if (dm_get_inpoint_stat(dm, LOGID_R) == DM_TCSTAT_INVALID)
        return;
    uint8_t type = TcGetPosType(dm_get_inpoint(dm, LOGID_R));
    // Copies, so that the conversion does not touch the recalled edit, which tt_calc still reads
    // below. Both must be in the DM's timecode type before their fields can be compared with rin.
    TCPOS pin = *dm_get_inpoint(prev, LOGID_R);
    TCPOS pout = *dm_get_outpoint(prev, LOGID_R);
    if (pin.tcfield < 0 || pout.tcfield < 0 || TcCnvPosType(&pin, type) != 0 || TcCnvPosType(&pout, type) != 0)
        return;
    int32_t rin = dm_get_inpoint(dm, LOGID_R)->tcfield;
    LOGID found = found_source(v, dm, prev, rin, pin.tcfield, pout.tcfield);
    if (found >= LOGID_MAX)
        return;
    // The same reel can sit in different unmounted slots of the two edits: prev_id is the id to
    // use with prev, found the one to use with dm.
    LOGID prev_id = found;
    if (dm_chk_is_unmnt(found)) {
        found = match_unmounted(dm, prev, found);
        if (found == NONE)
            return;
    }
    // Only a source with neither point set gets a tracked IN, so points already in the DM are not
    // overwritten.
    if (v == Variant::Cut && dm_get_inpoint_stat(dm, found) == DM_TCSTAT_INVALID &&
        dm_get_outpoint_stat(dm, found) == DM_TCSTAT_INVALID) {
        // How far into the previous edit the DM starts: a previous IN of 1000 and a record IN of
        // 1100 give 100.
        TCDUR offset{};
        TcSetDurData(&offset, rin - pin.tcfield, type);
        TCPOS pos{};
        // Starts at -1 so that a position left unset by tt_calc fails the test for pos.tcfield >=
        // 0.
        TcSetPosData(&pos, -1, type);
        uint8_t fld = 0;
        if (tt_calc(prev, prev_id, NONE, &offset, &pos, &fld) != 0 && pos.tcfield >= 0) {
            dm_set_inpoint(dm, found, &pos);
            dm_set_inpoint_stat(dm, found, DM_TCSTAT_TIMETRACK);
            dm_set_inpoint_fld(dm, found, 0);
            dm_set_time_track_pos(dm);
            int32_t spd = dm_get_dmc_valid_flag(prev, prev_id) ? dm_get_dmc_speed(prev, prev_id) : 1000;
            dm_set_time_track_spd(dm, found, spd);
            disp_dm_all_in_out_dur();
        }
    }
    LOGID from, to;
    if (v == Variant::Cut) {
        // Read before dm_set_fromsrc replaces it: if source 3 was on air and the DM held 5, the
        // transition runs from 3 to 5.
        to = dm_get_fromsrc(dm);
        from = found;
    } else {
        uint8_t ptype = dm_get_efftype(prev);
        from = found;
        to = ptype >= DM_EFF_CUT && ptype <= DM_EFF_NAM ? dm_get_fromsrc(dm) : NONE;
    }
    if (from == to)
        to = NONE;
    dm_set_fromsrc(dm, from);
    dm_set_tosrc(dm, to);
    disp_dm_from_src(from);
    disp_dm_to_src(to);
    disp_dm_rec_src(dm_get_rec(dm));
}

} // namespace

void auto_eff_data_cut_set(int auto_eff, DM_DATA *dm, uint8_t type)
{
    dm_set_efftype(dm, type);
    if (auto_eff)
        auto_eff_run(Variant::Cut, dm);
}

void auto_eff_data_key_set(int auto_eff, DM_DATA *dm, uint8_t type)
{
    dm_set_efftype(dm, type);
    // Emptied first, so no old to source remains when auto_eff is off or auto_eff_run gives up.
    dm_set_tosrc(dm, NONE);
    if (auto_eff)
        auto_eff_run(Variant::Key, dm);
}

void auto_eff_data_set(int auto_eff, DM_DATA *dm, uint8_t type)
{
    if (dm == nullptr)
        return;
    // The type the DM has before the change picks the way; each branch then overwrites it.
    switch (dm_get_efftype(dm)) {
    case DM_EFF_CUT:
        auto_eff_data_cut_set(auto_eff, dm, type);
        break;
    case DM_EFF_KEY:
        auto_eff_data_key_set(auto_eff, dm, type);
        break;
    default:
        dm_set_efftype(dm, type);
        break;
    }
}

// ---- marked key delay ------------------------------------------------------------

int mark_keydly_chk_data(int32_t id, DM_DATA *dm)
{
    if (dm_get_efftype(dm) != DM_EFF_KEY)
        return -1;
    // The sign is tested before the cast, so a negative id cannot become a LOGID that matches.
    if (id < 0 || static_cast<LOGID>(id) != dm_get_fromsrc(dm))
        return -1;
    if (mon_sel_get_mondata() != id)
        return -1;
    return 0;
}

int mark_keydly_setdata(int32_t id, uint32_t time, int *changed)
{
    // The result has two parts: a return of -1 means no usable timecode, while a DM that does not
    // take the mark returns 0 with *changed at -1. Only a stored delay sets *changed to 1.
    int dummy = 0;
    if (changed == nullptr)
        changed = &dummy;
    *changed = 0;
    int enable = checkMarkEnable(id);
    if (enable == 1)
        return 0;
    if (time == 0xFFFFFFFFu)
        return enable == 2 ? 0 : -1;
    DM_DATA *dm = dm_get_cur_dmdata();
    if (mark_keydly_chk_data(id, dm) != 0) {
        *changed = -1;
        return 0;
    }
    int type = sys_data_get_dev_tc_type(id);
    TCPOS pos{};
    // Drops the top two bits of the first and last byte and the top bit of the two between: a
    // first byte of 0xC1 becomes 0x01.
    uint32_t hmsf = time & 0x3F7F7F3Fu;
    // A mark comes from the panel: digits that are no timecode of the type
    // are refused like a type that cannot be converted.
    if (type <= TC_TYPE_UNDEF || type > TC_TYPE_MAX || TcChkHMSF(hmsf, static_cast<uint8_t>(type)) != 0 ||
        TcCnvHMSFField(&pos, hmsf, static_cast<uint8_t>(type)) != 0) {
        std::fprintf(stderr, "mark_keydly_setdata: timecode 0x%08x of id %d cannot be converted\n", time, id);
        return -1;
    }
    TcSetPosType(&pos, static_cast<uint8_t>(type));
    dm_set_markkeydly(dm, static_cast<LOGID>(id), &pos);
    disp_dm_keydly(dm_get_keydly(dm), dm_get_efftype(dm), dm_get_keytype(dm));
    *changed = 1;
    return 0;
}
