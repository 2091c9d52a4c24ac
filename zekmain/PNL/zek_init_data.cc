// The initial-settings record: the current instance, its accessors, the
// slot lookups and the default initialisation.
#include "zekmain/PNL/zek_init_data.h"

#include <array>
#include <cstring>

#include "zekmain/PNL/zek_init_key_default.h"
#include "zekmain/init_console/init_asgn.h"
#include "zekmain/system/zek_sys.h"

namespace {

// The one current record. zek_init_get_cur_init_data hands out its address, so changes made
// through that pointer are seen by every holder of it.
_ZEK_INIT_DATA init_data;

// lookup_id turns ID 0 into 73 before a search, and 78 marks a slot without a device.
constexpr int32_t LID_R = 0;
constexpr int32_t LID_R1 = 73;
constexpr int32_t LID_NONE = 78;

// Indexed by timecode type and counted in fields: 300 is 5 seconds at 60 fields a second and 6
// seconds at 50, and 288 is 6 seconds at 48.
constexpr std::array<uint32_t, 5> ZekInitPreRollTimeDefault = {300, 300, 300, 300, 288};
// Two seconds in every row: 120 at 60 fields a second, 100 at 50, 96 at 48.
constexpr std::array<uint32_t, 5> ZekInitPostRollTimeDefault = {120, 120, 120, 100, 96};

constexpr std::array<uint32_t, ZEK_INIT_MND_COL_PLT_MAX> init_def_plt_col = {
    0xFF1F1F, 0x00E600, 0xE6E61F, 0x0000E6, 0xE600E6, 0x00C8F0, 0xE6E6E6, 0x000000,
    0x00419B, 0x786400, 0xF05087, 0x006419, 0xEB871E, 0x7B797B, 0x0A3246,
};

bool slot_ok(int n) { return n >= 0 && n < ZEK_INIT_SLOT_MAX; }

// Copies the two members one by one because the record keeps times in its own ZEK_TC8 type; its
// other bytes, if it has them, are left alone.
void tc8_set(ZEK_TC8 *dst, int32_t field, uint8_t type)
{
    dst->tcfield = field;
    dst->tctype = type;
}

void tc8_get(const ZEK_TC8 *src, TCBASE *out)
{
    out->tcfield = src->tcfield;
    out->tctype = src->tctype;
}

// Slots have to hold 73 rather than 0 to be found, since a search for 0 looks for 73.
int32_t lookup_id(int32_t id) { return id == LID_R ? LID_R1 : id; }

// The frame rate setting doubles as the timecode type and as the index into the roll time
// defaults.
uint8_t cur_rate() { return static_cast<uint8_t>(g_zek_frame_rate); }

// Byte fields by accessor name.
uint8_t *byte_field(_ZEK_INIT_DATA *r, int which);

} // namespace

_ZEK_INIT_DATA *zek_init_get_cur_init_data() { return &init_data; }

void zek_init_cpy_init_data(_ZEK_INIT_DATA *dst, const _ZEK_INIT_DATA *src)
{
    // Source and destination may be the same record, for which memcpy is not defined, so that case
    // is skipped along with null pointers.
    if (dst && src && dst != src)
        std::memcpy(dst, src, sizeof(_ZEK_INIT_DATA));
}

uint32_t zek_init_get_pre_roll_time_default(uint8_t type)
{
    // A type above 4 reads as 0 fields instead of running past the table.
    return type < ZekInitPreRollTimeDefault.size() ? ZekInitPreRollTimeDefault[type] : 0;
}

uint32_t zek_init_get_post_roll_time_default(uint8_t type)
{
    return type < ZekInitPostRollTimeDefault.size() ? ZekInitPostRollTimeDefault[type] : 0;
}

void zek_init_set_show_start_time(_ZEK_INIT_DATA *rec, const TCPOS *pos)
{
    // Stored as given, without normalising, so an unset time of -1 survives a round trip through
    // the record.
    tc8_set(&rec->Sys_Data.ShowStartTime, pos->tcfield, pos->tctype);
}
void zek_init_get_show_start_time(const _ZEK_INIT_DATA *rec, TCPOS *out)
{
    tc8_get(&rec->Sys_Data.ShowStartTime, out);
}
void zek_init_set_pre_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur)
{
    tc8_set(&rec->Sys_Data.PreRollTime, dur->tcfield, dur->tctype);
}
void zek_init_get_pre_roll_time(const _ZEK_INIT_DATA *rec, TCDUR *out)
{
    tc8_get(&rec->Sys_Data.PreRollTime, out);
}
void zek_init_set_post_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur)
{
    tc8_set(&rec->Sys_Data.PostRollTime, dur->tcfield, dur->tctype);
}
void zek_init_get_post_roll_time(const _ZEK_INIT_DATA *rec, TCDUR *out)
{
    tc8_get(&rec->Sys_Data.PostRollTime, out);
}

// Every byte accessor names one byte of the record; the table below keeps
// them in the order of the accessor list in the header.
namespace {

// The accessor list in the header yields one BF_ constant per name, in list order, and BF_MAX ends
// up as their number.
enum ByteField : int {
#define ZEK_INIT_ENUM_BYTE(name) BF_##name,
    ZEK_INIT_BYTE_ACCESSORS(ZEK_INIT_ENUM_BYTE)
#undef ZEK_INIT_ENUM_BYTE
    BF_MAX
};

// The index is not checked, so callers pass BF_ constants. The table is built per call because its
// pointers lead into the given record.
uint8_t *byte_field(_ZEK_INIT_DATA *r, int which)
{
    _ZEK_INIT_SYS &s = r->Sys_Data;
    _ZEK_INIT_EXE &e = r->Exe_Data;
    _ZEK_INIT_EDL &l = r->Edl_Data;
    ZEK_MND_DM_MENU &m = r->Mnd_Data.DmMenu;
    ZEK_MND_DM_BKGD_COL &b = m.BkgdCol;
    ZEK_MND_DM_CHAR_COL &c = m.CharCol;
    ZEK_MND_SET_MENU &t = r->Mnd_Data.SetMenu;
    // Must stay in the order of ZEK_INIT_BYTE_ACCESSORS. An entry too many fails to compile, but a
    // missing one shifts those after it and leaves a null at the end, and two swapped ones compile
    // and quietly exchange their settings.
    uint8_t *const fields[BF_MAX] = {
        &s.ReactionTime, &s.FrameCtrlMode, &s.DecisionBase, &s.FieldEditing, &s.CFLearn,
        &s.EditPointData, &e.FlyEdit, &e.SkipRec, &e.ContRec, &e.BkgdRec, &e.ButtEdit,
        &e.NStopRec, &e.LivePrvw, &e.ARollReleaseMode, &e.VTRRelease, &e.PreCueupMode,
        &l.RippleMod, &l.AutoCleanup, &l.AutoRenumber, &l.DispRecEdt, &l.StrNewEdtByFS,
        &l.NewEdtStrPos, &l.ScrollFollowEdt, &l.DirectSetReel, &l.QckEdtMod, &l.MasterSubSrcStr,
        &l.LastPageStrMod, &l.AutoTimeTrack, &l.FileNameDispScrl, &l.PullDown, &m.EditPos,
        &m.SrcPos, &m.DlgPos, &m.ScrlPos, &m.FuncPos, &m.PopupPos, &m.SrcLayout, &m.SrcCol,
        &b.EditCol, &b.PopupCol, &b.SrcIdCol, &b.SrcPosCol, &b.SrcStatCol, &b.SrcTcCol,
        &b.SrcNameCol, &b.SrcFcmCol, &b.DlgCol, &b.ScrlCol, &b.ScrlCurCol, &b.FuncCol,
        &c.EditCol, &c.EditEdmCol, &c.EditErrGphCol, &c.EditASrcGphCol, &c.EditBSrcGphCol,
        &c.PopupCol, &c.PopupGrayOutCol, &c.SrcTitleCol, &c.SrcIdCol, &c.SrcPosCol,
        &c.SrcStatCol, &c.SrcRecStatCol, &c.SrcTcCol, &c.SrcNameCol, &c.SrcFcmCol,
        &c.SrcRunTimeCol, &c.SrcAudMonCol, &c.DlgCol, &c.DlgRedCol, &c.DlgErrCol, &c.ScrlCol,
        &c.ScrlCurEditCol, &c.ScrlCurCol, &c.FuncCol, &c.FuncYellowCol, &t.BkgdCol,
        &t.Char1Col, &t.Char2Col, &t.Char3Col, &t.Char4Col,
    };
    return fields[which];
}

} // namespace

// Generates a setter and getter per name. The value is cut to its low byte, so 256 is stored as 0.
// The const_cast is there because byte_field takes a writable record; the getter does no more than
// read through it.
#define ZEK_INIT_DEFINE_BYTE(name)                                                                 \
    void zek_init_set_##name(_ZEK_INIT_DATA *rec, int value)                                       \
    {                                                                                              \
        *byte_field(rec, BF_##name) = static_cast<uint8_t>(value);                                 \
    }                                                                                              \
    uint8_t zek_init_get_##name(const _ZEK_INIT_DATA *rec)                                         \
    {                                                                                              \
        return *byte_field(const_cast<_ZEK_INIT_DATA *>(rec), BF_##name);                          \
    }
ZEK_INIT_BYTE_ACCESSORS(ZEK_INIT_DEFINE_BYTE)
#undef ZEK_INIT_DEFINE_BYTE

void zek_init_set_user_bit(_ZEK_INIT_DATA *rec, uint32_t bits) { rec->Sys_Data.UserBit = bits; }
uint32_t zek_init_get_user_bit(const _ZEK_INIT_DATA *rec) { return rec->Sys_Data.UserBit; }

// Slot fields. Slot numbers are the caller's to keep in 0-89; one outside
// leaves the record alone and reads as 0, its logical ID as none.
void zek_init_set_logical_id(_ZEK_INIT_DATA *rec, int32_t id, int n)
{
    // The ID is stored unchanged, without the 0 to 73 mapping that the searches apply.
    if (slot_ok(n))
        rec->Dev_Data.LogicalID[n] = id;
}
int32_t zek_init_get_logical_id(const _ZEK_INIT_DATA *rec, int n)
{
    return slot_ok(n) ? rec->Dev_Data.LogicalID[n] : LID_NONE;
}
void zek_init_set_input_dly(_ZEK_INIT_DATA *rec, int v, int n)
{
    if (slot_ok(n))
        rec->Dev_Data.InputDly[n] = static_cast<uint8_t>(v);
}
uint8_t zek_init_get_input_dly(const _ZEK_INIT_DATA *rec, int n)
{
    return slot_ok(n) ? rec->Dev_Data.InputDly[n] : 0;
}
void zek_init_set_output_dly(_ZEK_INIT_DATA *rec, int v, int n)
{
    if (slot_ok(n))
        rec->Dev_Data.OutputDly[n] = static_cast<uint8_t>(v);
}
uint8_t zek_init_get_output_dly(const _ZEK_INIT_DATA *rec, int n)
{
    return slot_ok(n) ? rec->Dev_Data.OutputDly[n] : 0;
}
void zek_init_set_offset_time(_ZEK_INIT_DATA *rec, const TCPOS *pos, int n)
{
    if (slot_ok(n))
        tc8_set(&rec->Dev_Data.OffsetTime[n], pos->tcfield, pos->tctype);
}
void zek_init_get_offset_time(const _ZEK_INIT_DATA *rec, TCPOS *out, int n)
{
    if (slot_ok(n))
        tc8_get(&rec->Dev_Data.OffsetTime[n], out);
    else {
        // The output is filled in for a bad slot too, as zero fields of undefined type, so the
        // caller does not read a stale value.
        out->tcfield = 0;
        out->tctype = 0;
    }
}
// The index variants take a slot number directly; the variants without index in their name take a
// logical ID and search for its slot.
void zek_init_set_index_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n)
{
    if (slot_ok(n))
        rec->Dev_Data.SwtchrXpt[n] = v;
}
uint16_t zek_init_get_index_swtchr_xpt(const _ZEK_INIT_DATA *rec, int n)
{
    return slot_ok(n) ? rec->Dev_Data.SwtchrXpt[n] : 0;
}
void zek_init_set_index_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n)
{
    if (slot_ok(n))
        rec->Dev_Data.MixerXpt[n] = v;
}
uint16_t zek_init_get_index_mixer_xpt(const _ZEK_INIT_DATA *rec, int n)
{
    return slot_ok(n) ? rec->Dev_Data.MixerXpt[n] : 0;
}

// Writes to the first slot holding the ID and does nothing if there is none. ID 78 matches the
// first empty slot, so callers should not pass it as a device.
void zek_init_set_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t xpt, int32_t id)
{
    int n = zek_init_get_index_number(rec, id);
    if (n >= 0)
        rec->Dev_Data.SwtchrXpt[n] = xpt;
}
void zek_init_set_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t xpt, int32_t id)
{
    int n = zek_init_get_index_number(rec, id);
    if (n >= 0)
        rec->Dev_Data.MixerXpt[n] = xpt;
}
uint16_t zek_init_get_swtchr_xpt(const _ZEK_INIT_DATA *rec, int32_t id)
{
    int n = zek_init_get_index_number(rec, id);
    // 0xFFFF is also what the defaults store, so an unknown ID and a slot that was not set up read
    // alike. The lookup by slot number answers 0 for a bad slot instead.
    return n >= 0 ? rec->Dev_Data.SwtchrXpt[n] : 0xFFFF;
}
uint16_t zek_init_get_mixer_xpt(const _ZEK_INIT_DATA *rec, int32_t id)
{
    int n = zek_init_get_index_number(rec, id);
    return n >= 0 ? rec->Dev_Data.MixerXpt[n] : 0xFFFF;
}

void zek_init_set_same_file_list(_ZEK_INIT_DATA *rec, int n, int32_t id)
{
    // The ID is mapped here like in the searches, so an entry for 0 is kept as 73 and reads back
    // as 73.
    if (n >= 0 && n < ZEK_INIT_PORT_MAX)
        rec->Dev_Data.SameList[n] = lookup_id(id);
}
int32_t zek_init_get_same_file_list_portnum(const _ZEK_INIT_DATA *rec, int n)
{
    return (n >= 0 && n < ZEK_INIT_PORT_MAX) ? rec->Dev_Data.SameList[n] : LID_NONE;
}
int32_t zek_init_get_same_file_list_logid(const _ZEK_INIT_DATA *rec, int32_t id)
{
    // Goes from ID to port to list entry. A device found beyond the port range has no entry and
    // gives 78.
    uint8_t port = zek_init_get_port_number(rec, id);
    return port != 255 ? rec->Dev_Data.SameList[port] : LID_NONE;
}

// Searches the port slots alone, so devices in the higher slots give 255 here although
// zek_init_get_index_number finds them. The lowest matching port wins when an ID occurs twice.
uint8_t zek_init_get_port_number(const _ZEK_INIT_DATA *rec, int32_t id)
{
    int32_t want = lookup_id(id);
    for (int n = 0; n < ZEK_INIT_PORT_MAX; ++n)
        if (rec->Dev_Data.LogicalID[n] == want)
            return static_cast<uint8_t>(n);
    return 255;
}

// Searches all slots and answers -1 for no match, so the result can be tested with n >= 0 before
// it is used as an index.
int zek_init_get_index_number(const _ZEK_INIT_DATA *rec, int32_t id)
{
    int32_t want = lookup_id(id);
    for (int n = 0; n < ZEK_INIT_SLOT_MAX; ++n)
        if (rec->Dev_Data.LogicalID[n] == want)
            return n;
    return -1;
}

// Looks in the current record, not in a copy the caller may be editing.
uint8_t zek_init_crt_lid_port(int32_t id) { return zek_init_get_port_number(&init_data, id); }

// Ten slots have a reel entry: 60-67 map to 0-7, 84 to 8 and 85 to 9. By the defaults below these
// are VQE1-VQE8, Color1 and Color2. Other slots give 255, which callers test before indexing.
uint8_t zek_init_get_xjl_reel_idx(int slot)
{
    if (slot >= 60 && slot <= 67)
        return static_cast<uint8_t>(slot - 60);
    if (slot == 84)
        return 8;
    if (slot == 85)
        return 9;
    return 255;
}

void zek_init_set_xjl_reel(_ZEK_INIT_DATA *rec, int slot, const char *name)
{
    uint8_t idx = zek_init_get_xjl_reel_idx(slot);
    if (idx == 255 || !name)
        return;
    // Six bytes of the name, stopping early at its end; the seventh byte
    // stays the entry's terminator.
    size_t len = strnlen(name, 6);
    // The name need not be terminated if it has six bytes or more. A shorter one is padded with
    // zeros, so that nothing of a longer earlier name remains: AB after ABCDEF leaves four zero
    // bytes.
    std::memcpy(rec->Dev_Data.XjlReel[idx], name, len);
    if (len < 6)
        std::memset(rec->Dev_Data.XjlReel[idx] + len, 0, 6 - len);
}

uint8_t *zek_init_get_xjl_reel(_ZEK_INIT_DATA *rec, int slot)
{
    uint8_t idx = zek_init_get_xjl_reel_idx(slot);
    // Points into the record, not to a copy, so it is valid as long as the record is and writes
    // through it change the settings.
    return idx == 255 ? nullptr : rec->Dev_Data.XjlReel[idx];
}

void zek_init_set_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n, const char *name)
{
    if (n >= ZEK_INIT_GPI_MAX || !name)
        return;
    // Shorter names are padded with zeros, while the defaults are filled with spaces. A name of
    // eight characters or more gets no terminator, so readers have to stop after eight bytes.
    size_t len = strnlen(name, 8);
    std::memcpy(rec->Gpi_Data.GpiPortName[n], name, len);
    if (len < 8)
        std::memset(rec->Gpi_Data.GpiPortName[n] + len, 0, 8 - len);
}

uint8_t *zek_init_get_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n)
{
    return n < ZEK_INIT_GPI_MAX ? rec->Gpi_Data.GpiPortName[n] : nullptr;
}

void zek_init_set_gpi_rct_time(_ZEK_INIT_DATA *rec, uint8_t n, int v)
{
    // The value is narrowed to a byte, so callers keep it within 0-255.
    if (n < ZEK_INIT_GPI_MAX)
        rec->Gpi_Data.GpiRctTime[n] = static_cast<uint8_t>(v);
}

uint8_t zek_init_get_gpi_rct_time(const _ZEK_INIT_DATA *rec, uint8_t n)
{
    return n < ZEK_INIT_GPI_MAX ? rec->Gpi_Data.GpiRctTime[n] : 0;
}

void zek_init_set_pfk_data(_ZEK_INIT_DATA *rec, int n, const ZEK_PFK_BUF *buf)
{
    // Replaces the whole key buffer, its loop setting included; a bad number or null buffer leaves
    // the record as it was.
    if (n >= 0 && n < ZEK_PFK_MAX && buf)
        std::memcpy(&rec->PFK_Data.pfk[n], buf, sizeof(ZEK_PFK_BUF));
}

void zek_init_get_pfk_data(const _ZEK_INIT_DATA *rec, int n, ZEK_PFK_BUF *buf)
{
    if (n >= 0 && n < ZEK_PFK_MAX && buf)
        std::memcpy(buf, &rec->PFK_Data.pfk[n], sizeof(ZEK_PFK_BUF));
}

void zek_init_cpy_pfk_data(_ZEK_INIT_DATA *dst, const _ZEK_INIT_DATA *src)
{
    // Copies the PFK section alone, leaving the other settings of the destination in place.
    if (dst && src && dst != src)
        std::memcpy(&dst->PFK_Data, &src->PFK_Data, sizeof(ZEK_INIT_PFK));
}

void zek_init_set_plt_rgb(_ZEK_INIT_DATA *rec, int n, uint32_t rgb)
{
    if (n >= 0 && n < ZEK_INIT_MND_COL_PLT_MAX)
        rec->Mnd_Data.ColorPalette[n] = rgb;
}

uint32_t zek_init_get_plt_rgb(const _ZEK_INIT_DATA *rec, int n)
{
    return (n >= 0 && n < ZEK_INIT_MND_COL_PLT_MAX) ? rec->Mnd_Data.ColorPalette[n] : 0;
}

uint32_t zek_init_get_def_plt_col(int n)
{
    // Out-of-range numbers, negative ones included, fall back to the last default colour, whereas
    // zek_init_get_plt_rgb answers 0 for them.
    if (n < 0 || n >= ZEK_INIT_MND_COL_PLT_MAX)
        n = ZEK_INIT_MND_COL_PLT_MAX - 1;
    return init_def_plt_col[static_cast<size_t>(n)];
}

void zek_init_set_key_data(_ZEK_INIT_DATA *rec, uint8_t kbd, uint8_t layer, uint8_t key, uint16_t code)
{
    // Keyboard and layer count from 0 but keys from 1, so key 1 is stored at index 0 and key 0 is
    // refused before it could index -1.
    if (!rec || kbd >= ZEK_KBD_TYPE_MAX || layer >= ZEK_KEY_LAYER_MAX || key < 1 || key > ZEK_KEY_NUM_MAX)
        return;
    rec->Key_Data.table[kbd][layer][key - 1] = code;
}

uint16_t zek_init_get_key_data(const _ZEK_INIT_DATA *rec, uint8_t kbd, uint8_t layer, uint8_t key)
{
    // 0xFFFF for a bad argument cannot be told from a stored code of the same value.
    if (!rec || kbd >= ZEK_KBD_TYPE_MAX || layer >= ZEK_KEY_LAYER_MAX || key < 1 || key > ZEK_KEY_NUM_MAX)
        return 0xFFFF;
    return rec->Key_Data.table[kbd][layer][key - 1];
}

const uint16_t *zek_init_get_key_default(uint8_t kbd)
{
    if (kbd >= ZEK_KBD_TYPE_MAX)
        return nullptr;
    // Gives the keyboard's defaults as one flat run, layer after layer, with a key at its number
    // minus 1 within its layer. The data is shared and read-only.
    return &zek_init_key_default[kbd][0][0];
}

uint16_t zek_init_get_def_keycode(uint8_t kbd, uint8_t layer, uint8_t key)
{
    if (kbd >= ZEK_KBD_TYPE_MAX || layer >= ZEK_KEY_LAYER_MAX || key < 1 || key > ZEK_KEY_NUM_MAX)
        return 0xFFFF;
    return zek_init_key_default[kbd][layer][key - 1];
}

// Default initialisation, section by section.
void zek_init_sys_data_init(_ZEK_INIT_DATA *rec)
{
    uint8_t rate = cur_rate();
    _ZEK_INIT_SYS &s = rec->Sys_Data;
    // Clears the section first, so the byte settings and the user bits start at 0 and just the
    // three times need values.
    std::memset(&s, 0, sizeof(s));
    // A field count of -1 marks the start time as unset; its type still follows the current rate.
    tc8_set(&s.ShowStartTime, -1, rate);
    tc8_set(&s.PreRollTime, static_cast<int32_t>(zek_init_get_pre_roll_time_default(rate)), rate);
    tc8_set(&s.PostRollTime, static_cast<int32_t>(zek_init_get_post_roll_time_default(rate)), rate);
}

void zek_init_exe_data_init(_ZEK_INIT_DATA *rec)
{
    std::memset(&rec->Exe_Data, 0, sizeof(rec->Exe_Data));
    // The one execution setting that is on by default.
    rec->Exe_Data.LivePrvw = 1;
}

// Both first and last are included in the range.
static void dev_port_slots_init(_ZEK_INIT_DATA *rec, int first, int last)
{
    for (int n = first; n <= last; ++n) {
        // This call gets the slot as it was, with its old logical ID still in place; moved below
        // the writes it would see a cleared slot.
        keycode_initmod_rdy_multi_rec(rec, n);
        rec->Dev_Data.LogicalID[n] = LID_NONE;
        // 0xFFFF, not 0, stands for an unassigned value, matching what the lookups by ID answer
        // for an unknown device.
        rec->Dev_Data.SwtchrXpt[n] = 0xFFFF;
        rec->Dev_Data.MixerXpt[n] = 0xFFFF;
        rec->Dev_Data.InputDly[n] = 0;
        rec->Dev_Data.OutputDly[n] = 0;
        tc8_set(&rec->Dev_Data.OffsetTime[n], 0, cur_rate());
        rec->Dev_Data.SameList[n] = LID_NONE;
    }
}

// The ports come in two blocks of 30, so one block can be reset without touching the other.
void zek_init_dev_data_dcu1_init(_ZEK_INIT_DATA *rec) { dev_port_slots_init(rec, 0, 29); }
void zek_init_dev_data_dcu2_init(_ZEK_INIT_DATA *rec) { dev_port_slots_init(rec, 30, 59); }

// Gives the slots from 60 on their fixed logical IDs: slot 60 gets 54, slot 75 gets 69, slot 76
// gets 13 and slot 83 gets 20. Slots from 88 on stay empty. No same-file entries are written, as
// those belong to the ports.
void zek_init_dev_data_other_init(_ZEK_INIT_DATA *rec)
{
    for (int n = 60; n < ZEK_INIT_SLOT_MAX; ++n) {
        int32_t id;
        if (n <= 75)
            id = n - 6; // VQE1-VQE8, FM1-FM8
        else if (n <= 83)
            id = n - 63; // AUX1-AUX8
        else if (n == 84)
            id = 70; // Color1
        else if (n == 85)
            id = 71; // Color2
        else if (n == 86)
            id = 72; // Black
        else if (n == 87)
            id = 77; // PGM
        else
            id = LID_NONE;
        rec->Dev_Data.LogicalID[n] = id;
        rec->Dev_Data.SwtchrXpt[n] = 0xFFFF;
        rec->Dev_Data.MixerXpt[n] = 0xFFFF;
        rec->Dev_Data.InputDly[n] = 0;
        rec->Dev_Data.OutputDly[n] = 0;
        tc8_set(&rec->Dev_Data.OffsetTime[n], 0, cur_rate());
    }
    // Clears whole entries, including the seventh byte that zek_init_set_xjl_reel relies on as
    // terminator and does not write itself.
    std::memset(rec->Dev_Data.XjlReel, 0, sizeof(rec->Dev_Data.XjlReel));
}

void zek_init_gpi_data_init(_ZEK_INIT_DATA *rec)
{
    for (int n = 0; n < ZEK_INIT_GPI_MAX; ++n) {
        rec->Gpi_Data.GpiRctTime[n] = 1;
        // Blank names are eight spaces, not an empty string, so a test for a zero first byte does
        // not find an unnamed port.
        std::memset(rec->Gpi_Data.GpiPortName[n], ' ', 8);
    }
}

void zek_init_edl_data_init(_ZEK_INIT_DATA *rec)
{
    // The section is not cleared beforehand, so a setting added to it needs its own line here or
    // it keeps its old value.
    _ZEK_INIT_EDL &l = rec->Edl_Data;
    l.RippleMod = 1;
    l.AutoCleanup = 1;
    l.AutoRenumber = 0;
    l.DispRecEdt = 0;
    l.StrNewEdtByFS = 0;
    l.NewEdtStrPos = 0;
    l.ScrollFollowEdt = 1;
    l.DirectSetReel = 1;
    l.QckEdtMod = 1;
    l.MasterSubSrcStr = 0;
    l.LastPageStrMod = 1;
    l.AutoTimeTrack = 0;
    l.FileNameDispScrl = 0;
    l.PullDown = 2;
}

void zek_init_pfk_data_init(_ZEK_INIT_DATA *rec)
{
    for (ZEK_PFK_BUF &p : rec->PFK_Data.pfk) {
        // Clearing comes first, since it would otherwise wipe the loop count of 1.
        std::memset(&p, 0, sizeof(p));
        p.loop = 1;
    }
}

void zek_init_mnd_dm_menu_data_init(_ZEK_INIT_DATA *rec)
{
    ZEK_MND_DM_MENU &m = rec->Mnd_Data.DmMenu;
    // The five areas get different positions, 0 to 4, so no two share a place by default.
    m.EditPos = 0;
    m.SrcPos = 1;
    m.DlgPos = 2;
    m.ScrlPos = 3;
    m.FuncPos = 4;
    m.PopupPos = ZEK_INIT_MND_POPUP_UP_RIGHT;
    m.SrcLayout = ZEK_INIT_MND_SRCDT_PO_ST_TC;
    m.SrcCol = 0;
}

void zek_init_mnd_dm_bkgd_data_init(_ZEK_INIT_DATA *rec)
{
    static constexpr std::array<uint8_t, 12> def = {14, 5, 14, 14, 14, 14, 14, 14, 14, 14, 14, 14};
    static_assert(sizeof(def) == sizeof(ZEK_MND_DM_BKGD_COL));
    // Writes the defaults over the structure as raw bytes, in the order its members are declared.
    // The size check catches an added or removed member but not two that change places, so reorder
    // both together.
    std::memcpy(&rec->Mnd_Data.DmMenu.BkgdCol, def.data(), def.size());
}

void zek_init_mnd_dm_char_data_init(_ZEK_INIT_DATA *rec)
{
    static constexpr std::array<uint8_t, 25> def = {6, 0, 2, 8, 9, 7, 13, 6, 6, 6, 6, 0, 6,
                                                    6, 6, 6, 6, 6, 0, 2, 6, 2, 6, 6, 2};
    static_assert(sizeof(def) == sizeof(ZEK_MND_DM_CHAR_COL));
    // Relies on member order in the same way as the background colours above.
    std::memcpy(&rec->Mnd_Data.DmMenu.CharCol, def.data(), def.size());
}

void zek_init_mnd_set_menu_data_init(_ZEK_INIT_DATA *rec)
{
    static constexpr std::array<uint8_t, 5> def = {14, 6, 2, 0, 13};
    static_assert(sizeof(def) == sizeof(ZEK_MND_SET_MENU));
    // Five bytes in member order: the background colour, then the four character colours.
    std::memcpy(&rec->Mnd_Data.SetMenu, def.data(), def.size());
}

void zek_init_mnd_col_plt_data_init(_ZEK_INIT_DATA *rec)
{
    // Fills the record's own palette, which can then be changed entry by entry without affecting
    // the defaults.
    for (int n = 0; n < ZEK_INIT_MND_COL_PLT_MAX; ++n)
        rec->Mnd_Data.ColorPalette[n] = init_def_plt_col[static_cast<size_t>(n)];
}

void zek_init_mnd_data_init(_ZEK_INIT_DATA *rec)
{
    zek_init_mnd_dm_menu_data_init(rec);
    zek_init_mnd_dm_bkgd_data_init(rec);
    zek_init_mnd_dm_char_data_init(rec);
    zek_init_mnd_set_menu_data_init(rec);
    zek_init_mnd_col_plt_data_init(rec);
}

void zek_init_key_data_init(_ZEK_INIT_DATA *rec, int both_keyboards)
{
    // Nonzero resets the codes of all keyboard types. Otherwise just the one in use is reset and
    // the codes set for the other are kept.
    if (both_keyboards) {
        // The size is taken from the record's table, so the default table has to have the same
        // dimensions.
        std::memcpy(rec->Key_Data.table, zek_init_key_default, sizeof(rec->Key_Data.table));
        return;
    }
    int kbd = g_zek_kbd_id;
    // With an unknown keyboard ID the key table is left as it is.
    if (kbd < 0 || kbd >= ZEK_KBD_TYPE_MAX)
        return;
    std::memcpy(rec->Key_Data.table[kbd], zek_init_key_default[kbd], sizeof(rec->Key_Data.table[kbd]));
}

// The frame rate and keyboard ID globals have to be set before this runs, because the times and
// the key table are chosen by them. On a fresh record, pass both_keyboards nonzero, or the other
// keyboard's codes are not filled in.
void zek_init_data_init(_ZEK_INIT_DATA *rec, int both_keyboards)
{
    zek_init_sys_data_init(rec);
    zek_init_exe_data_init(rec);
    zek_init_dev_data_dcu1_init(rec);
    zek_init_dev_data_dcu2_init(rec);
    zek_init_dev_data_other_init(rec);
    zek_init_gpi_data_init(rec);
    zek_init_edl_data_init(rec);
    zek_init_pfk_data_init(rec);
    zek_init_mnd_data_init(rec);
    zek_init_key_data_init(rec, both_keyboards);
}

// Resets the stored times to the current rate, for use without a full initialisation. Times are
// replaced by defaults, not converted, so offsets that were set are lost; logical IDs, delays and
// the other settings stay.
void zek_init_time_data_init(_ZEK_INIT_DATA *rec)
{
    uint8_t rate = cur_rate();
    _ZEK_INIT_SYS &s = rec->Sys_Data;
    tc8_set(&s.ShowStartTime, -1, rate);
    tc8_set(&s.PreRollTime, static_cast<int32_t>(zek_init_get_pre_roll_time_default(rate)), rate);
    tc8_set(&s.PostRollTime, static_cast<int32_t>(zek_init_get_post_roll_time_default(rate)), rate);
    // Covers the offsets of all slots, ports and fixed devices alike, so none keeps the type of an
    // earlier rate.
    for (ZEK_TC8 &t : rec->Dev_Data.OffsetTime)
        tc8_set(&t, 0, rate);
}
