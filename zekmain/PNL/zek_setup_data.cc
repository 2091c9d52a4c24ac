// The setup and aux-setup records: the current instances, their accessors
// and their defaults.
#include "zekmain/PNL/zek_setup_data.h"

#include <cstring>

namespace {

// Both records have static storage, so the pointers handed out stay valid for the whole run.
// Nothing here loads the defaults by itself: a caller has to run zek_setup_data_init and
// zek_auxsetup_data_init on them.
_ZEK_SETUP_DATA setup_data;
_ZEK_AUXSETUP_DATA auxsetup_data;

// These IDs are also positions in the reel name table below: 0 is "0990" and 72 is "BLK". Shifting
// a row there would part the names from these constants.
constexpr int32_t LID_R = 0;
constexpr int32_t LID_P1 = 1;
constexpr int32_t LID_P4 = 4;
constexpr int32_t LID_UNMNT1 = 21;
constexpr int32_t LID_UNMNT21 = 41;
constexpr int32_t LID_BLACK = 72;

// The port (0-59) that the current initial settings give a logical ID, or
// -1 when it has none.
int id_port(int32_t id)
{
    // The lookup uses the current initial settings, even when the caller works on some other
    // aux-setup record. A result of 60 or more, whether a higher slot or a not-found value,
    // becomes -1 because the port tables end at 59.
    uint8_t p = zek_init_get_port_number(zek_init_get_cur_init_data(), id);
    return p < ZEK_AUX_PORT_MAX ? p : -1;
}

// Reel names and display data are indexed by the logical ID itself, so they need this range check
// but no port lookup.
bool reel_id_ok(int32_t id) { return id >= 0 && id < ZEK_AUX_LOGID_MAX; }

} // namespace

// Default reel names by logical ID; the unmounted sources have none.
const uint8_t zek_auxsetup_reel_name_default[ZEK_AUX_LOGID_MAX][7] = {
    "0990", "0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010",
    "0011", "0012", "0013", "0014", "0015", "0016", "0017", "0018", "0019", "0020",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "PP", "ME1", "ME2", "ME3",
    "US1", "US2", "US3", "US4", "US5", "US6", "US7", "US8",
    "VQ1", "VQ2", "VQ3", "VQ4", "VQ5", "VQ6", "VQ7", "VQ8",
    "FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8",
    "CB1", "CB2", "BLK",
};

// ---- setup record ----------------------------------------------------------

_ZEK_SETUP_DATA *zek_setup_get_cur_setup_data() { return &setup_data; }

// memmove allows dst and src to be the same record or to overlap.
void zek_setup_cpy_setup_data(_ZEK_SETUP_DATA *dst, const _ZEK_SETUP_DATA *src)
{
    std::memmove(dst, src, sizeof(_ZEK_SETUP_DATA));
}

// The cast keeps the low byte: 256 is stored as 0 and -1 as 255. There is no range check, so a
// getter can return any byte that was stored.
#define ZEK_SETUP_DEFINE_BYTE(name, field)                                                         \
    void zek_setup_set_##name(_ZEK_SETUP_DATA *rec, int value) { rec->field = static_cast<uint8_t>(value); } \
    uint8_t zek_setup_get_##name(const _ZEK_SETUP_DATA *rec) { return rec->field; }

// The first argument forms the function names, the second is the path inside the record. They need
// not match: ss_transfer reads and writes sshot_data_transfer.
ZEK_SETUP_DEFINE_BYTE(mark_beep, ctrl_pnl.mark_beep)
ZEK_SETUP_DEFINE_BYTE(comp_beep, ctrl_pnl.comp_beep)
ZEK_SETUP_DEFINE_BYTE(error_beep, ctrl_pnl.error_beep)
ZEK_SETUP_DEFINE_BYTE(jog_dial_response, ctrl_pnl.jog_dial_response)
ZEK_SETUP_DEFINE_BYTE(shtl_dial_range, ctrl_pnl.shtl_dial_range)
ZEK_SETUP_DEFINE_BYTE(var_dial_range, ctrl_pnl.var_dial_range)
ZEK_SETUP_DEFINE_BYTE(dial_direct_cont, ctrl_pnl.dial_direct_cont)
ZEK_SETUP_DEFINE_BYTE(select_r1_after, ctrl_pnl.select_r1_after)
ZEK_SETUP_DEFINE_BYTE(select_cut_src, ctrl_pnl.select_cut_src)
ZEK_SETUP_DEFINE_BYTE(swer_control, swer_ctrl.control)
ZEK_SETUP_DEFINE_BYTE(used_region, swer_ctrl.used_region)
ZEK_SETUP_DEFINE_BYTE(used_pvwbus, swer_ctrl.used_pvwbus)
ZEK_SETUP_DEFINE_BYTE(ss_transfer, swer_ctrl.sshot_data_transfer)
ZEK_SETUP_DEFINE_BYTE(auto_effect_data, swer_ctrl.auto_effect_data)
ZEK_SETUP_DEFINE_BYTE(avideo_process_data, swer_ctrl.avideo_process_data)
ZEK_SETUP_DEFINE_BYTE(mixer_control, mixer_ctrl.control)
ZEK_SETUP_DEFINE_BYTE(start_up, super_impose.start_up)
ZEK_SETUP_DEFINE_BYTE(character_type, super_impose.character_type)
ZEK_SETUP_DEFINE_BYTE(vertical_position, super_impose.vertical_position)
ZEK_SETUP_DEFINE_BYTE(horizontal_position, super_impose.horizontal_position)
ZEK_SETUP_DEFINE_BYTE(cut_in_display, super_impose.cut_in_display)
ZEK_SETUP_DEFINE_BYTE(timecode_display, super_impose.timecode_display)
ZEK_SETUP_DEFINE_BYTE(recorder_ee_delay, super_impose.recorder_ee_delay)
ZEK_SETUP_DEFINE_BYTE(vqe_control, vqe_ctrl.control)
#undef ZEK_SETUP_DEFINE_BYTE

void zek_setup_set_swer_monitoring(_ZEK_SETUP_DATA *rec, int value)
{
    rec->swer_ctrl.monitoring = static_cast<uint8_t>(value);
}
void zek_setup_set_mixer_monitoring(_ZEK_SETUP_DATA *rec, int value)
{
    rec->mixer_ctrl.monitoring = static_cast<uint8_t>(value);
}
// Returns the stored value unchanged, 4 included. Use this one to show or copy the setting.
uint8_t zek_setup_get_swer_monitormode(const _ZEK_SETUP_DATA *rec) { return rec->swer_ctrl.monitoring; }
uint8_t zek_setup_get_mixer_monitormode(const _ZEK_SETUP_DATA *rec) { return rec->mixer_ctrl.monitoring; }
// "RECORDER2" counts as "RECORDER" for the auto-edit plan.
uint8_t zek_setup_get_swer_monitoring(const _ZEK_SETUP_DATA *rec)
{
    // A stored 4 comes back as 0 here, while zek_setup_get_swer_monitormode still gives 4. Writing
    // this result back through the setter would lose the difference.
    return rec->swer_ctrl.monitoring == 4 ? 0 : rec->swer_ctrl.monitoring;
}
uint8_t zek_setup_get_mixer_monitoring(const _ZEK_SETUP_DATA *rec)
{
    return rec->mixer_ctrl.monitoring == 4 ? 0 : rec->mixer_ctrl.monitoring;
}

// Kept as a full 32-bit logical ID with no range check. The default is LID_BLACK, 72.
void zek_setup_set_swer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int32_t id) { rec->swer_ctrl.pb_cueup_xpt = id; }
int32_t zek_setup_get_swer_pb_cueup_xpt(const _ZEK_SETUP_DATA *rec) { return rec->swer_ctrl.pb_cueup_xpt; }
void zek_setup_set_mixer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int32_t id) { rec->mixer_ctrl.pb_cueup_xpt = id; }
int32_t zek_setup_get_mixer_pb_cueup_xpt(const _ZEK_SETUP_DATA *rec) { return rec->mixer_ctrl.pb_cueup_xpt; }

// Page and key stay inside the table whatever the caller passes.
void zek_setup_toggle_aud_insert_key(_ZEK_SETUP_DATA *rec, uint32_t bits, uint8_t page, uint8_t key)
{
    // Both indexes are unsigned, so the upper limits are enough.
    if (page >= ZEK_SETUP_AUD_PAGE_MAX || key >= ZEK_SETUP_AUD_KEY_MAX)
        return;
    uint32_t v = rec->aud_insert_key[page][key];
    // Works on the mask as a whole and is not an XOR: if one or more of the bits are set, all of
    // them are cleared, otherwise all are set. With v = 1 and bits = 3 the result is 0, where an
    // XOR would leave 2.
    rec->aud_insert_key[page][key] = (v & bits) ? (v & ~bits) : (v | bits);
}
void zek_setup_clear_aud_insert_key(_ZEK_SETUP_DATA *rec, uint8_t page, uint8_t key)
{
    if (page < ZEK_SETUP_AUD_PAGE_MAX && key < ZEK_SETUP_AUD_KEY_MAX)
        rec->aud_insert_key[page][key] = 0;
}
uint32_t zek_setup_get_aud_insert_key(const _ZEK_SETUP_DATA *rec, uint8_t page, uint8_t key)
{
    // A position outside the table reads as 0, the same as a key with nothing assigned.
    if (page >= ZEK_SETUP_AUD_PAGE_MAX || key >= ZEK_SETUP_AUD_KEY_MAX)
        return 0;
    return rec->aud_insert_key[page][key];
}

void zek_setup_toggle_active_region(_ZEK_SETUP_DATA *rec, int n)
{
    // The limit matches the twelve entries of region_id below. It also keeps the shift defined,
    // since a negative count or one of 32 and more is undefined for a 32-bit value.
    if (n < 0 || n >= 12)
        return;
    rec->swer_ctrl.active_region ^= (1u << n);
}
void zek_setup_clear_active_region(_ZEK_SETUP_DATA *rec) { rec->swer_ctrl.active_region = 0; }
uint32_t zek_setup_get_active_region(const _ZEK_SETUP_DATA *rec) { return rec->swer_ctrl.active_region; }

// Turns the region bits into a bitmap over logical IDs, 32 IDs to a word. Region bit 0 is ID 43,
// so it sets bit 43 - 32 = 11 of out[1].
void zek_setup_get_active_region_change_bitmap(const _ZEK_SETUP_DATA *rec, uint32_t out[3])
{
    // Indexed by region bit. ID 42 stands fourth, so the table can't be replaced by adding 42 to
    // the bit number. All the IDs lie between 42 and 53, so only out[1] ever receives bits.
    static constexpr int32_t region_id[12] = {43, 44, 45, 42, 46, 47, 48, 49, 50, 51, 52, 53};
    out[0] = out[1] = out[2] = 0;
    uint32_t r = rec->swer_ctrl.active_region;
    for (int b = 0; b < 12; ++b)
        if (r & (1u << b))
            out[region_id[b] / 32] |= 1u << (region_id[b] % 32);
}

void zek_setup_ctrl_pnl_init(_ZEK_SETUP_DATA *rec)
{
    // The values are assigned by position, so they depend on the order in which the struct
    // declares its members. Reordering the members would move the defaults without a compile
    // error.
    rec->ctrl_pnl = {1, 1, 1, 0, 1, 1, 0, 0, 0};
}

void zek_setup_aud_insert_key_init(_ZEK_SETUP_DATA *rec)
{
    // The table must be cleared before the toggles below. On a key whose bit was already set, a
    // toggle would remove it, and a second initialisation would undo the first. Key index 0 then
    // gets 1 << 3 = 8 and index 7 gets 1 << 10 = 1024.
    for (uint8_t p = 0; p < ZEK_SETUP_AUD_PAGE_MAX; ++p)
        for (uint8_t k = 0; k < ZEK_SETUP_AUD_KEY_MAX; ++k)
            zek_setup_clear_aud_insert_key(rec, p, k);
    // F1-F8 of page 0 insert the channels A1-A8 (bit n + 2 for channel n).
    for (uint8_t k = 0; k < 8; ++k)
        zek_setup_toggle_aud_insert_key(rec, 1u << (k + 3), 0, k);
}

void zek_setup_swer_ctrl_init(_ZEK_SETUP_DATA *rec)
{
    rec->swer_ctrl.control = 0;
    rec->swer_ctrl.monitoring = 1;
    // A logical ID, not a crosspoint number, despite the field's name.
    rec->swer_ctrl.pb_cueup_xpt = LID_BLACK;
    rec->swer_ctrl.used_region = 1;
    rec->swer_ctrl.used_pvwbus = 0;
    rec->swer_ctrl.active_region = 0;
    rec->swer_ctrl.sshot_data_transfer = 0;
    rec->swer_ctrl.auto_effect_data = 0;
    rec->swer_ctrl.avideo_process_data = 0;
}

void zek_setup_mixer_ctrl_init(_ZEK_SETUP_DATA *rec)
{
    rec->mixer_ctrl.control = 0;
    rec->mixer_ctrl.monitoring = 1;
    rec->mixer_ctrl.pb_cueup_xpt = LID_BLACK;
}

// Assigned by position like the control panel defaults, so the member order of the struct matters
// here too.
void zek_setup_super_impose_init(_ZEK_SETUP_DATA *rec) { rec->super_impose = {1, 0, 1, 5, 1, 0, 0}; }

void zek_setup_vqe_ctrl_init(_ZEK_SETUP_DATA *rec) { rec->vqe_ctrl.control = 0; }

// The record is not cleared first, unlike the aux-setup record. A field added to it keeps its old
// content unless one of these steps sets it.
void zek_setup_data_init(_ZEK_SETUP_DATA *rec)
{
    zek_setup_ctrl_pnl_init(rec);
    zek_setup_aud_insert_key_init(rec);
    zek_setup_swer_ctrl_init(rec);
    zek_setup_mixer_ctrl_init(rec);
    zek_setup_super_impose_init(rec);
    zek_setup_vtr_cnst_init(rec);
    zek_setup_vqe_ctrl_init(rec);
}

// ---- aux-setup record ------------------------------------------------------

_ZEK_AUXSETUP_DATA *zek_auxsetup_get_cur_auxsetup_data() { return &auxsetup_data; }

void zek_auxsetup_cpy_auxsetup_data(_ZEK_AUXSETUP_DATA *dst, const _ZEK_AUXSETUP_DATA *src)
{
    std::memmove(dst, src, sizeof(_ZEK_AUXSETUP_DATA));
}

// Packs three separate ID ranges into table entries 0-24: 0-12 stay as they are, 54-61 become
// 13-20 and 42-45 become 21-24. ID 56, for example, gives 56 - 54 + 13 = 15. A new range needs
// entries of its own in dmc_range.
uint8_t zek_auxsetup_get_dmc_range_indx(int32_t id)
{
    if (id >= 0 && id <= 12)
        return static_cast<uint8_t>(id);
    if (id >= 54 && id <= 61)
        return static_cast<uint8_t>(id - 54 + 13);
    if (id >= 42 && id <= 45)
        return static_cast<uint8_t>(id - 42 + 21);
    // These four IDs share entry 0 with ID 0, so a range set through one of them changes it for
    // all five.
    if (id >= 73 && id <= 76)
        return 0;
    // 255 means no entry, and the range accessors below test for it before they index the table.
    return 255;
}

void zek_auxsetup_set_port_tc_source(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n)
{
    // The value is not checked here. One of 4 or more is stored and then replaced by the getter on
    // the next read.
    if (n < ZEK_AUX_PORT_MAX)
        rec->tc_source[n] = v;
}

// Takes a writable record because reading can change it.
uint8_t zek_auxsetup_get_port_tc_source(_ZEK_AUXSETUP_DATA *rec, uint8_t n)
{
    // 6 lies outside the valid sources 0-3, so a caller can tell a bad port from a stored value.
    if (n >= ZEK_AUX_PORT_MAX)
        return 6;
    if (rec->tc_source[n] < 4)
        return rec->tc_source[n];
    // An invalid source is repaired in the record as well as in the result: a stored 7 returns 0
    // and is 0 from then on.
    rec->tc_source[n] = 0;
    return 0;
}

void zek_auxsetup_set_port_sync_grade(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n)
{
    if (n < ZEK_AUX_PORT_MAX)
        rec->sync_grade[n] = v;
}
uint8_t zek_auxsetup_get_port_sync_grade(const _ZEK_AUXSETUP_DATA *rec, uint8_t n)
{
    // A bad port gives 0 here, which looks like a stored 0. The version by logical ID returns 255
    // instead.
    return n < ZEK_AUX_PORT_MAX ? rec->sync_grade[n] : 0;
}

// Count and type only: the three unused bytes of the stored value stay.
void zek_auxsetup_set_port_sync_time(_ZEK_AUXSETUP_DATA *rec, const TCPOS *pos, uint8_t n)
{
    if (n >= ZEK_AUX_PORT_MAX)
        return;
    rec->sync_time[n].tcfield = pos->tcfield;
    rec->sync_time[n].tctype = pos->tctype;
}
void zek_auxsetup_get_port_sync_time(const _ZEK_AUXSETUP_DATA *rec, TCPOS *out, uint8_t n)
{
    // For a bad port, out keeps what the caller had in it and nothing reports this.
    // zek_auxsetup_get_sync_time returns a flag.
    if (n >= ZEK_AUX_PORT_MAX)
        return;
    out->tcfield = rec->sync_time[n].tcfield;
    out->tctype = rec->sync_time[n].tctype;
}

void zek_auxsetup_set_port_tc_jump(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n)
{
    if (n < ZEK_AUX_PORT_MAX)
        rec->tc_jump[n] = v;
}
uint8_t zek_auxsetup_get_port_tc_jump(const _ZEK_AUXSETUP_DATA *rec, uint8_t n)
{
    return n < ZEK_AUX_PORT_MAX ? rec->tc_jump[n] : 0;
}

// The value is stored under the port that the ID has now. If the ID later moves to another port,
// the setting stays with the old port. Returns 1 when stored and 0 when the ID has no port.
int zek_auxsetup_set_tc_src(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id)
{
    int p = id_port(id);
    if (p < 0)
        return 0;
    // p is 0-59 here, so the cast to a byte loses nothing.
    zek_auxsetup_set_port_tc_source(rec, v, static_cast<uint8_t>(p));
    return 1;
}
int zek_auxsetup_set_sync_grade(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id)
{
    int p = id_port(id);
    if (p < 0)
        return 0;
    zek_auxsetup_set_port_sync_grade(rec, v, static_cast<uint8_t>(p));
    return 1;
}
int zek_auxsetup_set_sync_time(_ZEK_AUXSETUP_DATA *rec, const TCPOS *pos, int32_t id)
{
    int p = id_port(id);
    if (p < 0)
        return 0;
    zek_auxsetup_set_port_sync_time(rec, pos, static_cast<uint8_t>(p));
    return 1;
}
int zek_auxsetup_set_tc_jump(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id)
{
    int p = id_port(id);
    if (p < 0)
        return 0;
    zek_auxsetup_set_port_tc_jump(rec, v, static_cast<uint8_t>(p));
    return 1;
}
uint8_t zek_auxsetup_get_tc_src(_ZEK_AUXSETUP_DATA *rec, int32_t id)
{
    int p = id_port(id);
    return p < 0 ? 6 : zek_auxsetup_get_port_tc_source(rec, static_cast<uint8_t>(p));
}
uint8_t zek_auxsetup_get_sync_grade(const _ZEK_AUXSETUP_DATA *rec, int32_t id)
{
    int p = id_port(id);
    // No further range check is needed before indexing, because id_port returns either -1 or 0-59.
    return p < 0 ? 255 : rec->sync_grade[p];
}
uint8_t zek_auxsetup_get_tc_jump(const _ZEK_AUXSETUP_DATA *rec, int32_t id)
{
    int p = id_port(id);
    return p < 0 ? 255 : rec->tc_jump[p];
}
// Reports failure through the return value, and out is left unchanged when it is 0.
int zek_auxsetup_get_sync_time(const _ZEK_AUXSETUP_DATA *rec, TCPOS *out, int32_t id)
{
    int p = id_port(id);
    if (p < 0)
        return 0;
    zek_auxsetup_get_port_sync_time(rec, out, static_cast<uint8_t>(p));
    return 1;
}

void zek_auxsetup_set_reel_name(_ZEK_AUXSETUP_DATA *rec, const char *name, int32_t id)
{
    if (!reel_id_ok(id))
        return;
    uint8_t *dst = rec->reel_info[id].reel_name;
    // Clearing all seven bytes first keeps the tail of a longer old name from showing behind a
    // shorter new one. A null name therefore just clears the entry.
    std::memset(dst, 0, 7);
    // Up to seven characters are kept, and a name of seven leaves no terminating zero. "ABCDEFGH"
    // is stored as "ABCDEFG".
    for (int i = 0; i < 7 && name && name[i]; ++i)
        dst[i] = static_cast<uint8_t>(name[i]);
}
void zek_auxsetup_get_reel_name(const _ZEK_AUXSETUP_DATA *rec, char *out, int32_t id)
{
    if (!reel_id_ok(id)) {
        std::memset(out, 0, 7);
        return;
    }
    // Copies exactly seven bytes, so out needs room for seven. Because a full-length name has no
    // terminator, a caller that wants a C string must add an eighth byte set to zero.
    std::memcpy(out, rec->reel_info[id].reel_name, 7);
}
void zek_auxsetup_set_ccr(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id)
{
    if (reel_id_ok(id))
        rec->reel_info[id].ccr = v;
}
uint8_t zek_auxsetup_get_ccr(const _ZEK_AUXSETUP_DATA *rec, int32_t id)
{
    return reel_id_ok(id) ? rec->reel_info[id].ccr : 0;
}

void zek_auxsetup_set_disp_line(_ZEK_AUXSETUP_DATA *rec, uint8_t v) { rec->src_display.disp_line = v; }
uint8_t zek_auxsetup_get_disp_line(const _ZEK_AUXSETUP_DATA *rec) { return rec->src_display.disp_line; }
void zek_auxsetup_set_popup_line(_ZEK_AUXSETUP_DATA *rec, uint8_t v) { rec->src_display.popup_line = v; }
uint8_t zek_auxsetup_get_popup_line(const _ZEK_AUXSETUP_DATA *rec) { return rec->src_display.popup_line; }
void zek_auxsetup_set_src_disp_data(_ZEK_AUXSETUP_DATA *rec, int32_t id, uint8_t v)
{
    if (reel_id_ok(id))
        rec->src_display.src_disp_data[id] = v;
}
uint8_t zek_auxsetup_get_src_disp_data(const _ZEK_AUXSETUP_DATA *rec, int32_t id)
{
    return reel_id_ok(id) ? rec->src_display.src_disp_data[id] : 0;
}

// Generates a setter and a getter for one member of a range entry. For an ID without an entry the
// setter does nothing, and the getter returns 0 and leaves *out alone.
#define ZEK_AUX_DMC(name, field)                                                                   \
    void zek_auxsetup_set_dmcrange_##name(_ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t v)          \
    {                                                                                              \
        uint8_t i = zek_auxsetup_get_dmc_range_indx(id);                                           \
        if (i != 255)                                                                              \
            rec->dmc_range[i].field = v;                                                           \
    }                                                                                              \
    int zek_auxsetup_get_dmcrange_##name(const _ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t *out)  \
    {                                                                                              \
        uint8_t i = zek_auxsetup_get_dmc_range_indx(id);                                           \
        if (i == 255)                                                                              \
            return 0;                                                                              \
        *out = rec->dmc_range[i].field;                                                            \
        return 1;                                                                                  \
    }
ZEK_AUX_DMC(rev, revers)
ZEK_AUX_DMC(fwd, forward)
ZEK_AUX_DMC(slow, slow)
ZEK_AUX_DMC(scan, scan)
#undef ZEK_AUX_DMC

void zek_auxsetup_time_data_init(_ZEK_AUXSETUP_DATA *rec)
{
    // Marks each sync time with count -1 and type 0. The reserved bytes are not touched.
    for (ZEK_TC8 &t : rec->sync_time) {
        t.tcfield = -1;
        t.tctype = 0;
    }
}

void zek_auxsetup_data_init(_ZEK_AUXSETUP_DATA *rec)
{
    // Must come first. It also supplies the defaults of the fields not named below, such as
    // tc_source, sync_grade, tc_jump and ccr, which all start at 0.
    std::memset(rec, 0, sizeof(*rec));
    // 2 is the general value, and the steps below overwrite the exceptions: ID 0 gets 0, IDs 1-4
    // get 1 and IDs 21-41 get 0. Run after them, this loop would erase them.
    for (uint8_t &d : rec->src_display.src_disp_data)
        d = 2;
    // IDs 21-41 are skipped and keep the zeros from the memset. The others copy a full seven-byte
    // row, including the zeros behind a short name.
    for (int32_t id = 0; id < ZEK_AUX_LOGID_MAX; ++id)
        if (id < LID_UNMNT1 || id > LID_UNMNT21)
            std::memcpy(rec->reel_info[id].reel_name, zek_auxsetup_reel_name_default[id], 7);
    rec->src_display.src_disp_data[LID_R] = 0;
    for (int32_t id = LID_P1; id <= LID_P4; ++id)
        rec->src_display.src_disp_data[id] = 1;
    for (int32_t id = LID_UNMNT1; id <= LID_UNMNT21; ++id)
        rec->src_display.src_disp_data[id] = 0;
    rec->src_display.disp_line = 6;
    rec->src_display.popup_line = 2;
    // Has to follow the memset, which would turn the -1 counts back into 0.
    zek_auxsetup_time_data_init(rec);
    // Every entry gets the same four values, assigned by member position. Entry 0 also serves IDs
    // 73-76.
    for (_ZEK_AUXSETUP_DMC_RANGE &r : rec->dmc_range)
        r = {-1000, 3000, 200, 2000};
}
