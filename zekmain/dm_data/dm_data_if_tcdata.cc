// Accessors of the per-source data of the DM record: reels, device files,
// in and out points, durations, fields and play speeds.
#include <cstdio>
#include <cstring>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

namespace {
constexpr bool id_ok(uint32_t id) { return id < LOGID_MAX; }
// Reel names fill up to 7 bytes and may lack a terminator, so the comparison is limited to 7 and
// ends earlier at a common zero byte.
bool reel_eq(const uint8_t *a, const uint8_t *b) {
    return std::strncmp(reinterpret_cast<const char *>(a), reinterpret_cast<const char *>(b), 7) == 0;
}
}  // namespace

// ------------------------------------------------------------------ reels
uint8_t *dm_get_reel(DM_DATA *dm, uint32_t id) { return id_ok(id) ? dm->tcreel[id] : nullptr; }

void dm_set_reel(DM_DATA *dm, uint32_t id, const uint8_t *reel) {
    if (!id_ok(id)) return;
    // Zeroing first pads short names and makes a null reel clear the entry. A name of 7 characters
    // is stored without a terminator, so readers must limit themselves to 7 bytes. The argument
    // must not be the entry itself.
    std::memset(dm->tcreel[id], 0, 7);
    if (reel) std::strncpy(reinterpret_cast<char *>(dm->tcreel[id]), reinterpret_cast<const char *>(reel), 7);
}

LOGID dm_get_lgid_for_reel(const DM_DATA *dm, const uint8_t *reel) {
    static const uint8_t empty[1] = {0};
    // A null reel is looked up as an empty name, which finds the first id without a reel.
    if (!reel) reel = empty;
    // If several ids hold the same reel, the lowest one is returned. LOGID_PGM_MAX means that none
    // matched.
    for (uint32_t id = 0; id < LOGID_MAX; id++)
        if (reel_eq(dm->tcreel[id], reel)) return id;
    return LOGID_PGM_MAX;
}

void dm_copy_unmnt_reel(DM_DATA *dst, const DM_DATA *src) {
    // The unmounted reels lie one after another from LOGID_UNMNT1, so a single block of 21 names
    // of 7 bytes, 147 in all, covers them.
    std::memcpy(dst->tcreel[LOGID_UNMNT1], src->tcreel[LOGID_UNMNT1], 21 * 7);
}
void dm_clr_unmnt_reel(DM_DATA *dm) { std::memset(dm->tcreel[LOGID_UNMNT1], 0, 21 * 7); }

// ----------------------------------------------------------- device files
void dm_all_clr_dev_file(DM_DATA *dm) { std::memset(dm->devfile, 0, sizeof dm->devfile); }
void dm_clr_dev_file(DM_DATA *dm, uint32_t id) {
    if (id_ok(id)) std::memset(dm->devfile[id], 0, 24);
}
uint8_t *dm_get_dev_file(DM_DATA *dm, uint32_t id) { return id_ok(id) ? dm->devfile[id] : nullptr; }
void dm_cpy_dev_file(uint8_t *dst_name, const uint8_t *src_name) {
    if (!dst_name || !src_name) return;
    // Reads a full 23 bytes whatever the length of the name, so the source must be a buffer of at
    // least that size, such as a devfile entry. For a shorter string use dm_set_dev_file.
    std::memcpy(dst_name, src_name, 23);
    dst_name[23] = 0;
}
void dm_set_dev_file(DM_DATA *dm, uint32_t id, const uint8_t *name) {
    // A null name leaves the present entry as it is; dm_clr_dev_file is the call that empties it.
    if (!id_ok(id) || !name) return;
    // Copy at most 23 characters without reading past the caller's string.
    std::memset(dm->devfile[id], 0, 24);
    std::strncpy(reinterpret_cast<char *>(dm->devfile[id]), reinterpret_cast<const char *>(name), 23);
}

int dm_mv_dev_file(const DM_DATA *src_dm, DM_DATA *dst_dm) {
    // The source may be the destination itself: work from a copy of its files.
    static uint8_t files[LOGID_UNMNT21 + 1][24];
    // These static buffers are shared between calls, so two calls must not overlap in time.
    static uint8_t reels[LOGID_UNMNT21 + 1][7];
    // Both tables have to be saved before the destination is cleared, or a move within one record
    // would lose its own files.
    std::memcpy(files, src_dm->devfile, sizeof files);
    std::memcpy(reels, src_dm->tcreel, sizeof reels);
    dm_all_clr_dev_file(dst_dm);
    int moved = 0;
    for (uint32_t s = 0; s <= LOGID_UNMNT21; s++) {
        // Ids without a file are skipped, so an empty name cannot overwrite one already placed.
        if (!files[s][0]) continue;
        // The search goes on after a match: a reel held by two destination ids gives both the file
        // and adds 2 to the result. A file whose reel is not in the destination is dropped.
        for (uint32_t d = 0; d <= LOGID_UNMNT21; d++)
            if (reel_eq(dst_dm->tcreel[d], reels[s])) {
                dm_cpy_dev_file(dst_dm->devfile[d], files[s]);
                moved++;
            }
    }
    return moved;
}

// -------------------------------------------------------- points and status
#define TCD(dm, id) (dm)->tcdata[id]

// A bad id reads as status 0, the same answer as for a point that has not been set.
uint8_t dm_get_inpoint_stat(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).inpoint.stat : 0; }
uint8_t dm_get_outpoint_stat(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).outpoint.stat : 0; }
uint8_t dm_get_dur_stat(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).duration.stat : 0; }
void dm_set_inpoint_stat(DM_DATA *dm, uint32_t id, uint8_t stat) {
    if (id_ok(id)) TCD(dm, id).inpoint.stat = stat;
}
void dm_set_outpoint_stat(DM_DATA *dm, uint32_t id, uint8_t stat) {
    if (id_ok(id)) TCD(dm, id).outpoint.stat = stat;
}
void dm_set_dur_stat(DM_DATA *dm, uint32_t id, uint8_t stat) {
    if (id_ok(id)) TCD(dm, id).duration.stat = stat;
}
// Makes the duration the imaginary value of the three. An in or out point that was imaginary
// becomes a set one, so that not more than one of them is left in that state.
void dm_set_dur_stat_img(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCDATA &t = TCD(dm, id);
    if (t.inpoint.stat == DM_TCSTAT_IMAGINARY) t.inpoint.stat = DM_TCSTAT_SET;
    if (t.outpoint.stat == DM_TCSTAT_IMAGINARY) t.outpoint.stat = DM_TCSTAT_SET;
    t.duration.stat = DM_TCSTAT_IMAGINARY;
}
uint8_t dm_get_inpoint_fld(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).inpoint.field : 0; }
uint8_t dm_get_outpoint_fld(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).outpoint.field : 0; }
// The pointer leads into the record itself, so writing through it changes the position without
// touching status or field.
TCPOS *dm_get_inpoint(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &TCD(dm, id).inpoint.pos : nullptr; }
TCPOS *dm_get_outpoint(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &TCD(dm, id).outpoint.pos : nullptr; }
TCDUR *dm_get_duration(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &TCD(dm, id).duration.dur : nullptr; }

void dm_get_init_spd_dur(DM_DATA *dm, uint32_t id, TCDUR *out) {
    // A duration needs both points. If either has status 0 or the id is bad, the output is set to
    // -1 with type 0, the values dm_clr_inpoint also uses for an empty position.
    if (id_ok(id) && TCD(dm, id).inpoint.stat != 0 && TCD(dm, id).outpoint.stat != 0) {
        TcSubPosPos(out, &TCD(dm, id).outpoint.pos, &TCD(dm, id).inpoint.pos);
    } else {
        TcSetDurData(out, -1, 0);
    }
}

int adjust_set_fld_data(uint8_t *fld) {
    // Only the first and second field exist; 2 asks for the field-editing
    // setting, anything else is refused.
    if (*fld == 2) {
        *fld = dm_env()->field_editing();
        // The request value 2 has been replaced in the caller's variable, so what the caller
        // stores next is the setting and not the 2.
        return 0;
    }
    return *fld <= 1 ? 0 : 2;
}
int dm_set_inpoint_fld(DM_DATA *dm, uint32_t id, uint8_t fld) {
    // The check may rewrite fld, so it has to run before the store. A bad id or a refused field
    // returns 2 and changes nothing.
    if (!id_ok(id) || adjust_set_fld_data(&fld) != 0) return 2;
    TCD(dm, id).inpoint.field = fld;
    return 0;
}
int dm_set_outpoint_fld(DM_DATA *dm, uint32_t id, uint8_t fld) {
    if (!id_ok(id) || adjust_set_fld_data(&fld) != 0) return 2;
    TCD(dm, id).outpoint.field = fld;
    return 0;
}
void dm_set_inpoint(DM_DATA *dm, uint32_t id, const TCPOS *p) {
    // Sets the position alone. Status and field have their own setters, so a new in point needs
    // those calls as well. The pointer must not be null, as it is read for any valid id.
    if (id_ok(id)) TcSetPosData(&TCD(dm, id).inpoint.pos, p->tcfield, p->tctype);
}
void dm_set_outpoint(DM_DATA *dm, uint32_t id, const TCPOS *p) {
    if (id_ok(id)) TcSetPosData(&TCD(dm, id).outpoint.pos, p->tcfield, p->tctype);
}
void dm_set_duration(DM_DATA *dm, uint32_t id, const TCDUR *d) {
    if (id_ok(id)) TcSetDurData(&TCD(dm, id).duration.dur, d->tcfield, d->tctype);
}
void dm_toggle_inpoint_fld(DM_DATA *dm, uint32_t id) {
    // A point with status 0 has no field to toggle. Any non-zero field turns to 0, and 0 turns to
    // 1.
    if (id_ok(id) && TCD(dm, id).inpoint.stat != 0) TCD(dm, id).inpoint.field = TCD(dm, id).inpoint.field ? 0 : 1;
}
void dm_toggle_outpoint_fld(DM_DATA *dm, uint32_t id) {
    if (id_ok(id) && TCD(dm, id).outpoint.stat != 0) TCD(dm, id).outpoint.field = TCD(dm, id).outpoint.field ? 0 : 1;
}
void dm_clr_inpoint(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    // Status and position are reset while the field keeps its last value.
    TCD(dm, id).inpoint.stat = 0;
    TcSetPosData(&TCD(dm, id).inpoint.pos, -1, 0);
}

// ----------------------------------------------------------------- speeds
uint8_t dm_get_dmc_valid_flag(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).dmcdata.validflag : 0; }
void dm_set_dmc_valid_flag(DM_DATA *dm, uint32_t id, uint8_t flag) {
    if (id_ok(id)) TCD(dm, id).dmcdata.validflag = flag;
}
// A bad id reads as 1000, the same speed that dm_clr_dmc_data restores.
int32_t dm_get_dmc_speed(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).dmcdata.dmcspeed : 1000; }
void dm_set_dmc_speed(DM_DATA *dm, uint32_t id, int32_t speed) {
    if (id_ok(id)) TCD(dm, id).dmcdata.dmcspeed = speed;
}
uint8_t dm_get_dmc_type(const DM_DATA *dm, uint32_t id) { return id_ok(id) ? TCD(dm, id).dmcdata.dmc_type : 0; }
void dm_set_dmc_type(DM_DATA *dm, uint32_t id, uint8_t type) {
    if (id_ok(id)) TCD(dm, id).dmcdata.dmc_type = type;
}
DMCDATA *dm_get_dmc_data(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &TCD(dm, id).dmcdata : nullptr; }
void dm_set_dmc_data(DM_DATA *dm, uint32_t id, const DMCDATA *d) {
    // The whole struct is taken over, flag, type and speed together, so the pointer must be valid.
    if (id_ok(id)) TCD(dm, id).dmcdata = *d;
}
int dm_cmp_dmc_data(const DMCDATA *a, const DMCDATA *b) {
    // Returns 0 for equal and 1 for different, in the sense of memcmp. Comparing field by field
    // keeps padding bytes out of the result.
    return a->validflag == b->validflag && a->dmc_type == b->dmc_type && a->dmcspeed == b->dmcspeed ? 0 : 1;
}
void dm_clr_dmc_data(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return;
    TCD(dm, id).dmcdata.validflag = 0;
    TCD(dm, id).dmcdata.dmc_type = 0;
    // The cleared speed is 1000 and not 0, so zeroing the struct would not be the same.
    TCD(dm, id).dmcdata.dmcspeed = 1000;
}
void dm_copy_tcdata(DM_DATA *dst, const DM_DATA *src) { std::memcpy(dst->tcdata, src->tcdata, sizeof dst->tcdata); }

// ----------------------------------------------------------- debug prints
static const char *stat_name(uint8_t stat) {
    static const char *const names[] = {"Invalid", "Set", "Mark", "Imaginary", "Time Track", "Invisible", "Undef"};
    // Status 6 and above share the last name, which keeps the index within the table.
    return names[stat < 6 ? stat : 6];
}
static const char *type_name(uint8_t type, const char *unknown) {
    static const char *const names[] = {"Undef", "30 ND", "30 D", "25", "24"};
    // The caller supplies the text for unknown types, so the "before" prints show XXX and the
    // "after" prints YYY.
    return type <= 4 ? names[type] : unknown;
}
static unsigned long hmsf_of(int32_t count, uint8_t type, bool dur) {
    uint32_t h = 0;
    // Positions and durations go through different conversions, so the caller must say which kind
    // of count it passes.
    if (dur)
        TcCnvFieldHMSFDur(&h, count, type);
    else
        TcCnvFieldHMSF(&h, count, type);
    return h;
}

void print_tc_stat_before(uint8_t stat, uint32_t id) {
    // Leaves the line open after the arrow. print_tc_stat_after must follow with the new value to
    // complete it, and the position and duration prints pair up the same way.
    std::printf("Timecode Stat[%02x] : %s -> ", id, stat_name(stat));
}
void print_tc_stat_after(uint8_t stat) { std::printf("%s\n", stat_name(stat)); }
void print_tc_pos_before(const TCPOS *pos, uint32_t id) {
    // The count is cast to long to match %ld, and the converted time is shown in hexadecimal
    // inside the first brackets.
    std::printf("Timecode[%02x] : %ld[%lx][%s] -> ", id, static_cast<long>(pos->tcfield),
                hmsf_of(pos->tcfield, pos->tctype, false), type_name(pos->tctype, "XXX"));
}
void print_tc_pos_after(const TCPOS *pos) {
    std::printf("%ld[%lx][%s]\n", static_cast<long>(pos->tcfield), hmsf_of(pos->tcfield, pos->tctype, false),
                type_name(pos->tctype, "YYY"));
}
void print_tc_dur_before(const TCDUR *dur, uint32_t id) {
    std::printf("Duration[%02x] : %ld[%lx][%s] -> ", id, static_cast<long>(dur->tcfield),
                hmsf_of(dur->tcfield, dur->tctype, true), type_name(dur->tctype, "XXX"));
}
void print_tc_dur_after(const TCDUR *dur) {
    // Here the converted time is padded to eight hex digits, while the "before" print shows it
    // without padding.
    std::printf("%ld[%08lx][%s]\n", static_cast<long>(dur->tcfield), hmsf_of(dur->tcfield, dur->tctype, true),
                type_name(dur->tctype, "YYY"));
}
