// Event records of the DM: DMC (variable-speed) events, video process,
// switcher video process, switcher and mixer events, and the register
// directory that holds the edit's register files.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_env.h"

namespace {
// Ids are unsigned, so this one comparison covers the whole valid range before an id indexes a
// per-source table.
constexpr bool id_ok(uint32_t id) { return id < LOGID_MAX; }
// A path starting with 'R', such as REG_CUR/ or REG_NEW/, counts as a working directory whose
// files may be changed in place. For other paths the snapshot and event code copies the files into
// a working directory first.
bool is_work_dir(const uint8_t *path) { return path && path[0] == 'R'; }
const char *cpath(const uint8_t *p) { return reinterpret_cast<const char *>(p); }
const uint8_t *upath(const char *p) { return reinterpret_cast<const uint8_t *>(p); }
}  // namespace

// ----------------------------------------------------------- register path
int dm_chk_evt(const DM_DATA *dm, uint32_t bits) { return dm->event.valid & bits ? 1 : 0; }
// The low three bits of event.valid are register kinds 1, 2 and 4, the same bits that go to the
// reg_file calls as a mask. Clearing a bit here leaves the files themselves alone.
void dm_clr_evt(DM_DATA *dm, uint32_t bits) { dm->event.valid &= ~bits; }
void dm_set_evt(DM_DATA *dm, uint32_t bits) { dm->event.valid |= bits; }
// An empty path is reported as null, so callers have one test for an edit without register files.
const uint8_t *dm_get_reg_path(const DM_DATA *dm) { return dm->event.path[0] ? dm->event.path : nullptr; }
void dm_set_reg_path(DM_DATA *dm, const uint8_t *path) {
    // The buffer is zeroed before the copy and its last byte is never written, so the path stays
    // terminated. A null path leaves it empty. The argument must not point into this same buffer.
    std::memset(dm->event.path, 0, sizeof dm->event.path);
    if (path) std::strncpy(reinterpret_cast<char *>(dm->event.path), cpath(path), sizeof dm->event.path - 1);
}
void dm_copy_evt(DM_DATA *dst, const DM_DATA *src) { dst->event = src->event; }
// Picks the working directory for this edit's own register files: REG_CUR/ when the recall tag is
// set, REG_NEW/ otherwise.
const char *reg_dir_of(const DM_DATA *dm) { return dm->edittag & DM_EDITTAG_RECALL ? "REG_CUR/" : "REG_NEW/"; }

void dm_swap_reg_path(DM_DATA *a, DM_DATA *b, const char *dir_a, const char *dir_b) {
    const DM_ENV *env = dm_env();
    if (!dm_get_reg_path(a) && !dm_get_reg_path(b)) return;
    // Registers of b that lie outside the working directories are copied to REG_CUR/ first, so the
    // swap below works on the copy. The path is changed after the copy because it names the
    // source.
    if (dm_get_reg_path(b) && !is_work_dir(b->event.path)) {
        env->reg_file_copy(cpath(b->event.path), "REG_CUR/", 7, 1);
        dm_set_reg_path(b, upath("REG_CUR/"));
    }
    const bool has_a = dm_get_reg_path(a) != nullptr, has_b = dm_get_reg_path(b) != nullptr;
    if (has_a && has_b) {
        // Files and paths are both exchanged. With reg_file_swap trading the contents of the two
        // directories, each edit still points at the registers it had, now in the other edit's
        // directory.
        env->reg_file_swap(cpath(a->event.path), cpath(b->event.path));
        uint8_t tmp[16];
        std::memcpy(tmp, a->event.path, 16);
        std::memcpy(a->event.path, b->event.path, 16);
        std::memcpy(b->event.path, tmp, 16);
    } else if (has_a) {
        // With registers on one side, they trade places with what is in that side's given
        // directory, and the path follows them there.
        env->reg_file_swap(cpath(a->event.path), dir_a);
        dm_set_reg_path(a, upath(dir_a));
    } else {
        env->reg_file_swap(cpath(b->event.path), dir_b);
        dm_set_reg_path(b, upath(dir_b));
    }
}

// ------------------------------------------------------------- DMC events
uint8_t dm_dmcevt_str(DM_DATA *dm, const DMCEVT *evt, uint32_t id, uint8_t *out) {
    // The code in *out is 0 for stored, 1 for a full list, 2 for a time already taken and 4 for a
    // bad id. The return value is the new index, or 255 when nothing was stored.
    if (!id_ok(id)) {
        *out = 4;
        return 255;
    }
    DMCEVTDATA &d = dm->dmcevt[id];
    // The list must have a free slot before the shift below, which writes one element past the
    // current count.
    if (d.cnt >= DM_EVT_MAX) {
        *out = 1;
        return 255;
    }
    uint32_t i = 0;
    // The list is kept in ascending time without duplicates, so the first later event marks the
    // insert position. With times 10 and 30, a new 20 stops at i = 1, moves 30 to index 2 and
    // returns 1.
    for (; i < d.cnt; i++) {
        if (d.dmc[i].time == evt->time) {
            *out = 2;
            return 255;
        }
        if (d.dmc[i].time > evt->time) break;
    }
    std::memmove(&d.dmc[i + 1], &d.dmc[i], (d.cnt - i) * sizeof(DMCEVT));
    d.dmc[i] = *evt;
    d.cnt++;
    *out = 0;
    return static_cast<uint8_t>(i);
}

uint8_t dm_dmcevt_mod(DM_DATA *dm, const DMCEVT *evt, uint32_t id, uint32_t n, uint8_t *out) {
    // Here n counts from 0, whereas dm_dmcevt_rcl and dm_dmcevt_del count events from 1.
    if (!id_ok(id) || n >= DM_EVT_MAX || n >= dm->dmcevt[id].cnt) {
        *out = 4;
        return 255;
    }
    const DMCEVT &old = dm->dmcevt[id].dmc[n];
    // A change that alters neither type, speed nor time is refused with code 3, and the list stays
    // untouched.
    if (old.type == evt->type && old.spd == evt->spd && old.time == evt->time) {
        *out = 3;
        return 255;
    }
    // Delete and store on a copy of the list, so a failed store leaves the
    // edit as it was.
    DMCEVTDATA work = dm->dmcevt[id];
    // The old event leaves the copy before the time check, so keeping its own time is no clash. A
    // new time can move the event: with 10, 20, 30 and n = 0 set to 25, the list becomes 20, 25,
    // 30 and the result is 1.
    std::memmove(&work.dmc[n], &work.dmc[n + 1], (work.cnt - n - 1) * sizeof(DMCEVT));
    work.cnt--;
    uint32_t i = 0;
    for (; i < work.cnt; i++) {
        if (work.dmc[i].time == evt->time) {
            *out = 2;
            return 255;
        }
        if (work.dmc[i].time > evt->time) break;
    }
    std::memmove(&work.dmc[i + 1], &work.dmc[i], (work.cnt - i) * sizeof(DMCEVT));
    work.dmc[i] = *evt;
    work.cnt++;
    work.enbl = dm->dmcevt[id].enbl;
    // The edit changes in this single assignment, after the last check that can refuse the event.
    dm->dmcevt[id] = work;
    *out = 0;
    return static_cast<uint8_t>(i);
}

DMCEVTDATA *dm_get_dmcevtdata(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &dm->dmcevt[id] : nullptr; }
DMCEVT *dm_dmcevt_rcl(DM_DATA *dm, uint32_t id, uint32_t n) {
    // The limit is the capacity, not the current count, so the pointer may lead to an unused slot.
    // Callers that need a stored event must compare n with cnt themselves.
    return id_ok(id) && n >= 1 && n <= DM_EVT_MAX ? &dm->dmcevt[id].dmc[n - 1] : nullptr;
}

// The enbl flag may stay set only while there is something for it to act on, an event or a video
// process. Deletions call this last so that an emptied entry falls back to 0.
static void dmc_settle_enbl(DM_DATA *dm, uint32_t id) {
    if (dm->dmcevt[id].cnt == 0 && !dm_chk_vproc(dm, id, 0)) dm->dmcevt[id].enbl = 0;
}

int dm_dmcevt_del(DM_DATA *dm, uint32_t id, uint32_t n) {
    if (!id_ok(id) || n > DM_EVT_MAX) return 0;
    DMCEVTDATA &d = dm->dmcevt[id];
    // Number 0 stands for the initial state, meaning the register number and the video process,
    // while events start at 1. A number past the last event but within capacity removes nothing
    // and still returns 1.
    if (n == 0) {
        d.regno = 0xFFFF;
        dm_clr_vproc(dm, id);
    } else if (n <= d.cnt) {
        // Later events move down one place and the freed last slot is zeroed. With three events
        // and n = 2, dmc[2] moves to dmc[1] and dmc[2] is cleared.
        std::memmove(&d.dmc[n - 1], &d.dmc[n], (d.cnt - n) * sizeof(DMCEVT));
        std::memset(&d.dmc[d.cnt - 1], 0, sizeof(DMCEVT));
        d.cnt--;
    }
    dmc_settle_enbl(dm, id);
    return 1;
}

int dm_dmcevt_all_del(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return 0;
    std::memset(&dm->dmcevt[id], 0, sizeof(DMCEVTDATA));
    // Zeroing alone would leave register number 0, so the "no register" mark 0xFFFF is put back
    // afterwards.
    dm->dmcevt[id].regno = 0xFFFF;
    // Resetting valid is enough to drop the video process: the old values remain but the getters
    // refuse them.
    if (VPROCDATA *v = dm_get_vproc(dm, id)) v->valid = 0;
    return 1;
}

int dm_dmcevt_all_dis_enb(DM_DATA *dm, uint32_t id) {
    if (!id_ok(id)) return 0;
    // An entry with neither events nor a video process has nothing to switch, so the flag is left
    // alone and 0 is returned.
    if (dm->dmcevt[id].cnt == 0 && !dm_chk_vproc(dm, id, 0)) return 0;
    dm->dmcevt[id].enbl ^= 1;
    return 1;
}

// Resets the event lists of the whole table but leaves the video process entries as they are,
// unlike dm_dmcevt_all_del.
void dm_dmcevt_all_clr(DM_DATA *dm) {
    std::memset(dm->dmcevt, 0, sizeof dm->dmcevt);
    for (DMCEVTDATA &d : dm->dmcevt) d.regno = 0xFFFF;
}

int dm_dmcevt_chk_spd_evt(const DM_DATA *dm, uint32_t id) {
    // LOGID_R1 is answered from the event list of id 0.
    if (id == LOGID_R1) id = 0;
    if (!id_ok(id)) return 0;
    const DMCEVTDATA &d = dm->dmcevt[id];
    // The second bound keeps the scan inside the array even if cnt holds a larger value.
    for (uint32_t i = 0; i < d.cnt && i < DM_EVT_MAX; i++)
        if (d.dmc[i].type == DM_DMCEVT_TYP_STEP || d.dmc[i].type == DM_DMCEVT_TYP_LINEAR) return 1;
    return 0;
}

// Both 0 and 0xFFFF mean that no register is assigned.
int dm_dmcevt_chk_regno(const DM_DATA *dm, uint32_t id) {
    return id_ok(id) && dm->dmcevt[id].regno != 0 && dm->dmcevt[id].regno != 0xFFFF ? 1 : 0;
}

void dm_dmcevt_copy_speed(DM_DATA *dst, const DM_DATA *src) {
    for (uint32_t id = 0; id < LOGID_MAX; id++) {
        // The destination's register number is saved around the whole-struct copy, so events and
        // enbl come from the source while regno stays. dm_dmcevt_copy_regno transfers the part
        // left out here.
        uint16_t regno = dst->dmcevt[id].regno;
        dst->dmcevt[id] = src->dmcevt[id];
        dst->dmcevt[id].regno = regno;
    }
}

void dm_dmcevt_copy_regno(DM_DATA *dst, const DM_DATA *src) {
    for (uint32_t id = 0; id < LOGID_MAX; id++) dst->dmcevt[id].regno = src->dmcevt[id].regno;
}

// ---------------------------------------------------------- video process
uint8_t dm_vproc_cnv_id(uint32_t id) {
    if (id <= LOGID_UNMNT21) return static_cast<uint8_t>(id);
    // R1 to R4 share entry 0, so a video process set through one of them is seen through the
    // others and through id 0. Ids with no entry give 255.
    if (id >= LOGID_R1 && id <= LOGID_R4) return 0;
    return 255;
}
VPROCDATA *dm_get_vproc(DM_DATA *dm, uint32_t id) {
    uint8_t i = dm_vproc_cnv_id(id);
    return i == 255 ? nullptr : &dm->vproc[i];
}
void dm_set_vproc(const VPROCDATA *src, VPROCDATA *dst) {
    if (src && dst) *dst = *src;
}

namespace {
// Ties one video process item to its bit in valid and to its inclusive value range, so getter and
// setter apply the same limits.
struct VpItem {
    uint16_t bit;
    int16_t lo, hi;
};
// The eight bits together fill the 0xFF mask that dm_chk_vproc tests.
constexpr VpItem kHdy{0x01, 0, 23168}, kHdpb{0x02, 0, 23168}, kHdpr{0x04, 0, 23168}, kHdstup{0x08, -42, 42},
    kVideo{0x10, 0, 23168}, kChroma{0x20, 0, 23168}, kHue{0x40, -30, 30}, kStup{0x80, -42, 42};

int vp_get(const VPROCDATA *e, const VpItem &it, int16_t value, int16_t *out) {
    // The range is checked again on reading because dm_set_vproc copies whole entries unchecked.
    // On a 0 return *out keeps its former value.
    if (!e || !(e->valid & it.bit) || value < it.lo || value > it.hi) return 0;
    *out = value;
    return 1;
}
template <typename T>
void vp_set(VPROCDATA *e, const VpItem &it, int on, int32_t value, T *field) {
    if (!e) return;
    const int16_t v = static_cast<int16_t>(value);
    if (on && v >= it.lo && v <= it.hi) {
        e->valid |= it.bit;
        *field = static_cast<T>(v);
    } else {
        // Switching an item off and giving it a value out of range have the same effect: its bit
        // is cleared and the stored number stays behind unread. A hue of 31, for example, lies
        // outside -30 to 30 and turns hue off.
        e->valid &= static_cast<uint16_t>(~it.bit);
    }
}
}  // namespace

// The null test has to come here as well as in vp_get, because e->hdy is read to build the
// argument before the call.
int dm_get_vproc_hdy(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kHdy, e->hdy, out) : 0; }
int dm_get_vproc_hdpb(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kHdpb, e->hdpb, out) : 0; }
int dm_get_vproc_hdpr(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kHdpr, e->hdpr, out) : 0; }
int dm_get_vproc_hdstup(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kHdstup, e->hdstup, out) : 0; }
int dm_get_vproc_video(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kVideo, e->video, out) : 0; }
int dm_get_vproc_chroma(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kChroma, e->chroma, out) : 0; }
int dm_get_vproc_hue(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kHue, e->hue, out) : 0; }
int dm_get_vproc_stup(const VPROCDATA *e, int16_t *out) { return e ? vp_get(e, kStup, e->stup, out) : 0; }
// A null entry passes a null field pointer, which vp_set does not reach because it returns on the
// null entry first.
void dm_set_vproc_hdy(VPROCDATA *e, int on, int32_t v) { vp_set(e, kHdy, on, v, e ? &e->hdy : nullptr); }
void dm_set_vproc_hdpb(VPROCDATA *e, int on, int32_t v) { vp_set(e, kHdpb, on, v, e ? &e->hdpb : nullptr); }
void dm_set_vproc_hdpr(VPROCDATA *e, int on, int32_t v) { vp_set(e, kHdpr, on, v, e ? &e->hdpr : nullptr); }
void dm_set_vproc_hdstup(VPROCDATA *e, int on, int32_t v) { vp_set(e, kHdstup, on, v, e ? &e->hdstup : nullptr); }
void dm_set_vproc_video(VPROCDATA *e, int on, int32_t v) { vp_set(e, kVideo, on, v, e ? &e->video : nullptr); }
void dm_set_vproc_chroma(VPROCDATA *e, int on, int32_t v) { vp_set(e, kChroma, on, v, e ? &e->chroma : nullptr); }
void dm_set_vproc_hue(VPROCDATA *e, int on, int32_t v) { vp_set(e, kHue, on, v, e ? &e->hue : nullptr); }
void dm_set_vproc_stup(VPROCDATA *e, int on, int32_t v) { vp_set(e, kStup, on, v, e ? &e->stup : nullptr); }

void dm_clr_vproc(DM_DATA *dm, uint32_t id) {
    uint8_t i = dm_vproc_cnv_id(id);
    if (i == 255) return;
    dm->vproc[i].valid = 0;
    // The converted index is used here too, so for R1 to R4 the flag looked at is that of entry 0.
    if (dm->dmcevt[i].cnt == 0 && dm->dmcevt[i].regno == 0) dm->dmcevt[i].enbl = 0;
}
void dm_clr_all_vproc(DM_DATA *dm) {
    for (uint32_t id = 0; id < DM_VPROC_MAX; id++) dm_clr_vproc(dm, id);
}
int dm_chk_vproc(const DM_DATA *dm, uint32_t id, int in_force) {
    uint8_t i = dm_vproc_cnv_id(id);
    // Any of the eight item bits makes a video process present. With in_force 1 it also has to
    // have an enbl other than 1, while with 0 the flag is ignored.
    if (i == 255 || !(dm->vproc[i].valid & 0xFF)) return 0;
    if (in_force == 1 && dm->dmcevt[i].enbl == 1) return 0;
    return 1;
}
void dm_copy_vproc(DM_DATA *dst, const DM_DATA *src) { std::memcpy(dst->vproc, src->vproc, sizeof dst->vproc); }

// ----------------------------------------------- switcher video process
SWVPDATA *dm_get_swvp(DM_DATA *dm, uint32_t id) { return id_ok(id) ? &dm->swvp[id] : nullptr; }
void dm_set_swvp(const SWVPDATA *src, SWVPDATA *dst) {
    if (!src || !dst) return;
    // The target is zeroed before the source is read, so the two must be different records. Items
    // whose bit is off in the source end up as 0 instead of carrying a stale value over.
    std::memset(dst, 0, sizeof *dst);
    dst->valid = src->valid & 0x3F;
    if (src->valid & (1u << DM_SWVP_ENBL)) dst->enbl = src->enbl;
    if (src->valid & (1u << DM_SWVP_V_GAIN)) dst->v_gain = src->v_gain;
    if (src->valid & (1u << DM_SWVP_Y_GAIN)) dst->y_gain = src->y_gain;
    if (src->valid & (1u << DM_SWVP_C_GAIN)) dst->c_gain = src->c_gain;
    if (src->valid & (1u << DM_SWVP_BLACK)) dst->black = src->black;
    if (src->valid & (1u << DM_SWVP_HUE)) dst->hue = src->hue;
}
void dm_cpy_swvp(const DM_DATA *src_dm, DM_DATA *dst_dm) { std::memcpy(dst_dm->swvp, src_dm->swvp, sizeof dst_dm->swvp); }
void dm_clr_swvp(DM_DATA *dm, uint32_t id) {
    if (id_ok(id)) std::memset(&dm->swvp[id], 0, sizeof(SWVPDATA));
}
void dm_clr_all_swvp(DM_DATA *dm) { std::memset(dm->swvp, 0, sizeof dm->swvp); }
int dm_chk_swvp(const DM_DATA *dm, uint32_t id) { return id_ok(id) && (dm->swvp[id].valid & 0x3F) ? 1 : 0; }

// --------------------------------------------------------- switcher events
static uint32_t ordered_insert_pos(const SWEVT *list, uint32_t cnt, int32_t time) {
    // Gives the index of the first later event, so an event with an equal time goes behind those
    // already there. With times 10, 20, 20 a new 20 lands at 3. Unlike the DMC list, equal times
    // are accepted.
    uint32_t i = 0;
    while (i < cnt && list[i].time <= time) i++;
    return i;
}

static uint8_t swevt_insert(SWEVTDATA &d, const SWEVT *evt) {
    // A full list is refused before anything moves, so 255 means the list is unchanged.
    if (d.cnt >= DM_EVT_MAX) return 255;
    uint32_t i = ordered_insert_pos(d.swer, d.cnt, evt->time);
    std::memmove(&d.swer[i + 1], &d.swer[i], (d.cnt - i) * sizeof(SWEVT));
    d.swer[i] = *evt;
    d.cnt++;
    return static_cast<uint8_t>(i);
}

static void swevt_remove(SWEVTDATA &d, uint32_t i) {
    // The index must be below cnt, which callers check first: the unsigned cnt - i - 1 would
    // otherwise wrap to a huge length.
    std::memmove(&d.swer[i], &d.swer[i + 1], (d.cnt - i - 1) * sizeof(SWEVT));
    std::memset(&d.swer[d.cnt - 1], 0, sizeof(SWEVT));
    d.cnt--;
}

uint8_t dm_swevt_str(DM_DATA *dm, const SWEVT *evt, uint8_t *ss_flag) {
    const DM_ENV *env = dm_env();
    // The event is stored before any file is touched, so a full list leaves the register files
    // alone.
    uint8_t index = swevt_insert(dm->swevt, evt);
    if (index == 255) return 255;
    if (ss_flag && *ss_flag == 1) {
        // A flag of 1 asks for the snapshot files waiting in REG_TMP/ to be taken over. If there
        // are none, the event stays stored and the flag goes back as 0 to tell the caller.
        if (!env->reg_file_chk("REG_TMP/", 4)) {
            *ss_flag = 0;
            return index;
        }
        const char *w = reg_dir_of(dm);
        // The edit needs a working directory before files are moved in. Without a path it gets its
        // own directory, and with a path elsewhere its registers of all three kinds are copied
        // there first.
        if (!dm_get_reg_path(dm)) {
            dm_set_reg_path(dm, upath(w));
        } else if (!is_work_dir(dm->event.path)) {
            env->reg_file_copy(cpath(dm->event.path), w, 7, 1);
            dm_set_reg_path(dm, upath(w));
        }
        // Snapshot files found while bit 4 is off do not belong to this edit, so they are deleted
        // before they can mix with the ones moved in.
        if (!(dm->event.valid & 4) && env->reg_file_chk(cpath(dm->event.path), 4))
            env->reg_file_del(cpath(dm->event.path), 4);
        dm->event.valid |= 4;
        env->reg_file_move("REG_TMP/", cpath(dm->event.path), 4, 0);
    }
    return index;
}

uint8_t dm_swevt_mod(DM_DATA *dm, const SWEVT *evt, uint32_t n, uint8_t *out) {
    if (n >= DM_EVT_MAX || n >= dm->swevt.cnt) {
        *out = 4;
        return 255;
    }
    SWEVTDATA work = dm->swevt;
    // The old type must be read before the removal shifts another event into slot n.
    const bool was_ss = work.swer[n].type == DM_SWEVT_TYP_SS;
    // Removal and sorted insertion run on the copy, so the returned index can differ from n when
    // the time has changed.
    swevt_remove(work, n);
    uint8_t index = swevt_insert(work, evt);
    if (index == 255) {
        *out = 4;
        return 255;
    }
    work.enbl = dm->swevt.enbl;
    dm->swevt = work;
    // Snapshot files no longer referenced go once the new event is in place,
    // so a modified snapshot event keeps its file.
    if (was_ss) dm_swevt_clnup_ss(dm);
    return index;
}

SWEVTDATA *dm_get_swevtdata(DM_DATA *dm) { return &dm->swevt; }
SWEVT *dm_swevt_rcl(DM_DATA *dm, uint32_t n) { return n >= 1 && n <= DM_EVT_MAX ? &dm->swevt.swer[n - 1] : nullptr; }

int dm_swevt_ip_del(DM_DATA *dm) {
    const DM_ENV *env = dm_env();
    if (!dm_get_reg_path(dm)) return 0;
    const char *w = reg_dir_of(dm);
    // In a working directory the kind 1 files are deleted. Elsewhere the original is left intact
    // and just kinds 2 and 4 (mask 6) are copied to the working directory, which drops kind 1 the
    // same way.
    if (is_work_dir(dm->event.path))
        env->reg_file_del(cpath(dm->event.path), 1);
    else
        env->reg_file_copy(cpath(dm->event.path), w, 6, 1);
    dm->event.valid &= ~1u;
    // The path survives only if kind 2 or 4 is still held; otherwise the edit has no register
    // files left to name.
    dm_set_reg_path(dm, dm->event.valid & 6 ? upath(w) : nullptr);
    return 1;
}

int dm_swevt_evt_del(DM_DATA *dm, uint32_t i) {
    if (i >= dm->swevt.cnt) return 0;
    // Read the type first and clean up after the removal: while the event is in the list, its
    // snapshot file still counts as referenced.
    const bool ss = dm->swevt.swer[i].type == DM_SWEVT_TYP_SS;
    swevt_remove(dm->swevt, i);
    if (ss) dm_swevt_clnup_ss(dm);
    return 1;
}

int dm_swevt_del(DM_DATA *dm, uint32_t n) {
    if (n > DM_EVT_MAX) return 0;
    // Number 0 deletes the initial state and n deletes the event at index n - 1. A number past the
    // last event changes no event and still returns 1.
    if (n == 0)
        dm_swevt_ip_del(dm);
    else
        dm_swevt_evt_del(dm, n - 1);
    // With no event and no initial state left, enbl has nothing to act on and returns to 0.
    if (dm->swevt.cnt == 0 && !(dm->event.valid & 1)) dm->swevt.enbl = 0;
    return 1;
}

int dm_swevt_all_del(DM_DATA *dm) {
    dm_swevt_ip_del(dm);
    std::memset(&dm->swevt, 0, sizeof dm->swevt);
    // The list is empty by now, so no snapshot file finds a matching event and the cleanup removes
    // them all. Kind 2 registers keep their bit and the path.
    dm_swevt_clnup_ss(dm);
    return 1;
}

int dm_swevt_all_dis_enb(DM_DATA *dm) {
    if (!(dm->event.valid & 1) && dm->swevt.cnt == 0) return 0;
    dm->swevt.enbl ^= 1;
    // When the flag turns to 1, registers outside the working directories are brought into
    // REG_CUR/, whatever the recall tag says.
    if (dm->swevt.enbl == 1 && (dm->event.valid & 7) && dm_get_reg_path(dm) && !is_work_dir(dm->event.path)) {
        dm_env()->reg_file_copy(cpath(dm->event.path), "REG_CUR/", 7, 1);
        dm_set_reg_path(dm, upath("REG_CUR/"));
    }
    return 1;
}

// Empties the event list alone; register files, valid bits and path stay, unlike in
// dm_swevt_all_del.
void dm_swevt_all_clr(DM_DATA *dm) { std::memset(&dm->swevt, 0, sizeof dm->swevt); }

void dm_swevt_ip_str(DM_DATA *dm, const uint32_t *ids) {
    const DM_ENV *env = dm_env();
    const char *w = reg_dir_of(dm);
    if (ids) env->reg_file_del_ip(w, ids);
    // Bit 1 follows what is really in the directory after the deletion for the given ids. If no
    // kind 1 file is left, the path is kept just for kinds 2 and 4.
    if (env->reg_file_chk(w, 1)) {
        dm->event.valid |= 1;
        dm_set_reg_path(dm, upath(w));
    } else {
        dm->event.valid &= ~1u;
        dm_set_reg_path(dm, dm->event.valid & 6 ? upath(w) : nullptr);
    }
}

// Region index (0-2 M/E, 3 P/P, 4-11 User) of a snapshot file name, -1 when
// the name does not carry one.
static int ss_region(const char *name) {
    // M/E names carry their digit in third place and User names in fourth. A name starting with
    // ME2 gives 1 and one starting with USR3 gives 4 + 2 = 6.
    size_t len = std::strlen(name);
    if (name[0] == 'P') return 3;
    if (name[0] == 'M' && len > 2 && name[2] >= '1' && name[2] <= '3') return name[2] - '1';
    if (name[0] == 'U' && len > 3 && name[3] >= '1' && name[3] <= '8') return 4 + name[3] - '1';
    return -1;
}

static int ss_number(const char *name) {
    const char *dot = std::strchr(name, '.');
    // The number is the two digits right before the first dot, so ME205.SSN gives 5. Requiring two
    // characters there keeps the reads below from starting ahead of the name.
    if (!dot || dot - name < 2) return -1;
    char a = dot[-2], b = dot[-1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

void dm_swevt_clnup_ss(DM_DATA *dm) {
    const DM_ENV *env = dm_env();
    if (!dm_get_reg_path(dm) || !(dm->event.valid & 4)) return;
    // Files are unlinked further down, so registers held elsewhere are copied to a working
    // directory first and the originals survive.
    if (!is_work_dir(dm->event.path)) {
        const char *w = reg_dir_of(dm);
        env->reg_file_copy(cpath(dm->event.path), w, 7, 1);
        dm_set_reg_path(dm, upath(w));
    }
    char dir[512];
    env->reg_file_make_full_path(dir, sizeof dir, cpath(dm->event.path));
    // Counts the snapshot files still in use. It also stays 0 when the directory cannot be opened,
    // and bit 4 is then cleared as if none were left.
    int remaining = 0;
    if (dir[0]) {
        if (DIR *d = opendir(dir)) {
            while (struct dirent *e = readdir(d)) {
                char file[1024];
                std::snprintf(file, sizeof file, "%s/%s", dir, e->d_name);
                struct stat sb;
                // Mode bit 0x8000 is set for regular files and not for directories, so
                // subdirectories and files without .SSN in their name are passed over.
                if (stat(file, &sb) != 0 || !(sb.st_mode & 0x8000) || !std::strstr(e->d_name, ".SSN")) continue;
                const int rgn = ss_region(e->d_name), num = ss_number(e->d_name);
                bool keep = false;
                for (uint32_t i = 0; i < dm->swevt.cnt && !keep; i++) {
                    const SWEVT &s = dm->swevt.swer[i];
                    // A file is kept if some snapshot event covers its region and has its number.
                    // A region mask of 0x05 covers regions 0 and 2. The test for rgn >= 0 must
                    // precede the shift, as shifting by -1 is undefined.
                    keep = s.type == DM_SWEVT_TYP_SS && rgn >= 0 && ((s.evt.ss.rgn >> rgn) & 1u) &&
                           s.evt.ss.regno == num;
                }
                if (keep)
                    remaining++;
                else
                    unlink(file);
            }
            closedir(d);
        }
    }
    if (remaining == 0) {
        dm->event.valid &= ~4u;
        // Kinds 1 and 2 may share the directory, so the path is dropped only when neither is
        // present.
        if (!(dm->event.valid & 3)) dm_set_reg_path(dm, nullptr);
    }
}

// Uses the region order of ss_region and relies on consecutive ids within each group. Index 6
// gives LOGID_USR1 + 2, which dm_swevt_cnv_actrgn_lgid turns back into 6. Other indexes give
// LOGID_PGM_MAX, and the reverse answers 12.
uint32_t dm_swevt_cnv_lgid_actrgn(uint32_t index) {
    if (index == 3) return LOGID_PP;
    if (index <= 2) return LOGID_ME1 + index;
    if (index >= 4 && index <= 11) return LOGID_USR1 + index - 4;
    return LOGID_PGM_MAX;
}
uint32_t dm_swevt_cnv_actrgn_lgid(uint32_t id) {
    if (id == LOGID_PP) return 3;
    if (id >= LOGID_ME1 && id <= LOGID_ME3) return id - LOGID_ME1;
    if (id >= LOGID_USR1 && id <= LOGID_USR8) return id - LOGID_USR1 + 4;
    return 12;
}

void dm_swevt_copy(DM_DATA *dst, const DM_DATA *src) {
    const DM_ENV *env = dm_env();
    dst->swevt = src->swevt;
    // Mask 5 joins kinds 1 and 4, which belong to the switcher events. If neither edit has them,
    // copying the list was enough.
    if (!(dst->event.valid & 5) && !(src->event.valid & 5)) return;
    const bool dst_work = dm_get_reg_path(dst) && is_work_dir(dst->event.path);
    // Kinds 1 and 4 come from the source while kind 2 remains the destination's own: 7 in the
    // destination and 1 in the source give 3.
    dst->event.valid = (dst->event.valid & ~5u) | (src->event.valid & 5u);
    if (!(dst->event.valid & 2) && !(src->event.valid & 5)) {
        dm_set_reg_path(dst, nullptr);
        return;
    }
    const char *w = reg_dir_of(dst);
    // Old files in the working directory must go before new ones arrive. Kind 2 is spared when the
    // destination already keeps its own there; otherwise what lies there is stale and goes too.
    uint32_t kinds = (dst_work && (dst->event.valid & 2)) ? 5u : 7u;
    uint32_t present = env->reg_file_chk(w, kinds);
    if (present) env->reg_file_del(w, present);
    if (!dm_get_reg_path(dst)) {
        dm_set_reg_path(dst, upath(w));
    } else if (!is_work_dir(dst->event.path)) {
        // The destination's kind 2 files are fetched while the path still names their old place.
        if (dst->event.valid & 2) env->reg_file_copy(cpath(dst->event.path), w, 2, 0);
        dm_set_reg_path(dst, upath(w));
    }
    // This copy comes last because it needs the directory cleared and the destination path
    // settled.
    if ((src->event.valid & 5) && dm_get_reg_path(src))
        env->reg_file_copy(cpath(src->event.path), cpath(dst->event.path), src->event.valid & 5, 0);
}

// ----------------------------------------------------------- mixer events
static uint8_t mxevt_insert(MXEVTDATA &d, const MXEVT *evt) {
    // Follows the switcher list: a full list is refused unchanged, and an event with an equal time
    // goes behind the earlier ones.
    if (d.cnt >= DM_EVT_MAX) return 255;
    uint32_t i = 0;
    while (i < d.cnt && d.mixer[i].time <= evt->time) i++;
    std::memmove(&d.mixer[i + 1], &d.mixer[i], (d.cnt - i) * sizeof(MXEVT));
    d.mixer[i] = *evt;
    d.cnt++;
    return static_cast<uint8_t>(i);
}
static void mxevt_remove(MXEVTDATA &d, uint32_t i) {
    // The caller guarantees i < cnt, without which the unsigned length would wrap.
    std::memmove(&d.mixer[i], &d.mixer[i + 1], (d.cnt - i - 1) * sizeof(MXEVT));
    std::memset(&d.mixer[d.cnt - 1], 0, sizeof(MXEVT));
    d.cnt--;
}

uint8_t dm_mxevt_str(DM_DATA *dm, const MXEVT *evt) { return mxevt_insert(dm->mxevt, evt); }
uint8_t dm_mxevt_mod(DM_DATA *dm, const MXEVT *evt, uint32_t n, uint8_t *out) {
    if (n >= DM_EVT_MAX || n >= dm->mxevt.cnt) {
        *out = 4;
        return 255;
    }
    // Working on a copy means a refused insertion leaves the stored list intact.
    MXEVTDATA work = dm->mxevt;
    mxevt_remove(work, n);
    uint8_t index = mxevt_insert(work, evt);
    if (index == 255) {
        *out = 4;
        return 255;
    }
    work.enbl = dm->mxevt.enbl;
    dm->mxevt = work;
    return index;
}
MXEVTDATA *dm_get_mxevtdata(DM_DATA *dm) { return &dm->mxevt; }
// Counts from 1 up to the capacity, so the slot returned can lie beyond the stored events.
MXEVT *dm_mxevt_rcl(DM_DATA *dm, uint32_t n) { return n >= 1 && n <= DM_EVT_MAX ? &dm->mxevt.mixer[n - 1] : nullptr; }
int dm_mxevt_evt_del(DM_DATA *dm, uint32_t i) {
    if (i >= dm->mxevt.cnt) return 0;
    mxevt_remove(dm->mxevt, i);
    return 1;
}
int dm_mxevt_del(DM_DATA *dm, uint32_t n) {
    if (n > DM_EVT_MAX) return 0;
    // Mixer events have no initial state, so 0 deletes nothing and just lets the flag be settled
    // below.
    if (n > 0) dm_mxevt_evt_del(dm, n - 1);
    if (dm->mxevt.cnt == 0) dm->mxevt.enbl = 0;
    return 1;
}
int dm_mxevt_all_del(DM_DATA *dm) {
    // No register files belong to mixer events, so zeroing the list, its count and enbl completes
    // the deletion.
    std::memset(&dm->mxevt, 0, sizeof dm->mxevt);
    return 1;
}
int dm_mxevt_all_dis_enb(DM_DATA *dm) {
    if (dm->mxevt.cnt == 0) return 0;
    dm->mxevt.enbl ^= 1;
    return 1;
}
void dm_mxevt_all_clr(DM_DATA *dm) { std::memset(&dm->mxevt, 0, sizeof dm->mxevt); }
void dm_mxevt_copy(DM_DATA *dst, const DM_DATA *src) { dst->mxevt = src->mxevt; }
