// The setup record (keyboard behaviour, audio insert keys, switcher and
// mixer control, superimpose, VTR constant sets, effects-processor control)
// and the aux-setup record (per-port timecode source, sync grade, sync time
// and timecode jump; per-source reel names, source display and DMC ranges).
// Both are stored byte for byte in the resume and settings files, so their
// layouts are packed and fixed (little-endian numbers).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"

#pragma pack(push, 1)

// Fixes the byte layout of two packed records, the setup record and the aux-setup record, and
// declares the functions that read, write, copy and initialise them. The functions take a pointer
// to the record, so the same ones serve the current record or a copy of it. The setup record also
// carries 70 VTR constant sets, which the lookup functions weigh against built-in device rows to
// settle the 16 bytes for a port. A change to a field's size or place moves what follows it, and
// the size and offset checks then stop the build.
struct _ZEK_SETUP_CTRL_PNL {
    uint8_t mark_beep;
    uint8_t comp_beep;
    uint8_t error_beep;
    uint8_t jog_dial_response;
    uint8_t shtl_dial_range;
    uint8_t var_dial_range;
    uint8_t dial_direct_cont;
    uint8_t select_r1_after;
    uint8_t select_cut_src;
};
// Nine single bytes. A tenth field here would shift the sections behind it in _ZEK_SETUP_DATA,
// starting with aud_insert_key at offset 9.
static_assert(sizeof(_ZEK_SETUP_CTRL_PNL) == 9);

struct _ZEK_SETUP_SWER_CTRL {
    uint8_t control;
    uint8_t monitoring;
    // Sits at offset 2 of the section only because packing is on. With natural alignment it would
    // move to offset 4 and the struct would grow from 15 to 20 bytes.
    int32_t pb_cueup_xpt;
    uint8_t used_region;
    uint8_t used_pvwbus;
    uint32_t active_region;
    uint8_t sshot_data_transfer;
    uint8_t auto_effect_data;
    uint8_t avideo_process_data;
};
static_assert(sizeof(_ZEK_SETUP_SWER_CTRL) == 15);

struct _ZEK_SETUP_MIXER_CTRL {
    uint8_t control;
    uint8_t monitoring;
    int32_t pb_cueup_xpt;
};
// 1 + 1 + 4 bytes. Unpacked, the number would be aligned to 4 and the size would be 8.
static_assert(sizeof(_ZEK_SETUP_MIXER_CTRL) == 6);

struct _ZEK_SETUP_SUPER_IMPOSE {
    uint8_t start_up;
    uint8_t character_type;
    uint8_t vertical_position;
    uint8_t horizontal_position;
    uint8_t cut_in_display;
    uint8_t timecode_display;
    uint8_t recorder_ee_delay;
};
static_assert(sizeof(_ZEK_SETUP_SUPER_IMPOSE) == 7);

// One VTR constant set: 16 data bytes (device type and minimum pre-roll
// big-endian in bytes 0-3) and the audio preset mode.
struct ZEK_SETUP_VTR_CNST_DTB {
    // Laid out as cvt_vtr_const_dtb writes it: two big-endian numbers, then the twelve bytes from
    // editDelay to minServoLock of a TL_VTR_CONST row.
    uint8_t data[16];
    // Kept outside data, so the functions that hand out only 16 bytes, such as
    // get_setup_vtr_const_dtb, do not deliver it.
    uint8_t audio;
};
static_assert(sizeof(ZEK_SETUP_VTR_CNST_DTB) == 17);

// Indexes 0 to 59 are the port sets and 60 to 69 the user sets, so user set 3 is port[63]. MAX has
// to stay the sum of the other two.
enum : int { ZEK_SETUP_VTR_CNST_PORT = 60, ZEK_SETUP_VTR_CNST_USER = 10, ZEK_SETUP_VTR_CNST_MAX = 70 };

struct ZEK_SETUP_VTR_CNST {
    ZEK_SETUP_VTR_CNST_DTB port[ZEK_SETUP_VTR_CNST_MAX];
};
static_assert(sizeof(ZEK_SETUP_VTR_CNST) == 1190);

struct ZEK_SETUP_VQE_CTRL {
    uint8_t control;
};

// 3 pages of 9 keys make 27 words of 4 bytes, the 108 bytes between offsets 9 and 117 of the setup
// record.
enum : int { ZEK_SETUP_AUD_PAGE_MAX = 3, ZEK_SETUP_AUD_KEY_MAX = 9 };

struct _ZEK_SETUP_DATA {
    _ZEK_SETUP_CTRL_PNL ctrl_pnl;
    // Indexed by page first, then key: page 1, key 2 is word 1 * 9 + 2 = 11 and starts at byte 9 +
    // 44 = 53 of the record.
    uint32_t aud_insert_key[ZEK_SETUP_AUD_PAGE_MAX][ZEK_SETUP_AUD_KEY_MAX];
    _ZEK_SETUP_SWER_CTRL swer_ctrl;
    _ZEK_SETUP_MIXER_CTRL mixer_ctrl;
    _ZEK_SETUP_SUPER_IMPOSE super_impose;
    ZEK_SETUP_VTR_CNST vtr_cnst;
    ZEK_SETUP_VQE_CTRL vqe_ctrl;
};

// Two index ranges are in use: 60 for port arrays and 73 for logical-id arrays. An index that is
// valid for one is not automatically valid for the other.
enum : int { ZEK_AUX_PORT_MAX = 60, ZEK_AUX_LOGID_MAX = 73, ZEK_AUX_DMC_RANGE_MAX = 25 };

struct _ZEK_AUXSETUP_REELINFO {
    // A fixed-width field. A name that fills all seven bytes leaves no room for a terminator, so
    // it must not be handed to C string functions as it stands.
    uint8_t reel_name[7];
    uint8_t ccr;
};
static_assert(sizeof(_ZEK_AUXSETUP_REELINFO) == 8);

struct _ZEK_AUXSETUP_SRC_DISP {
    uint8_t disp_line;
    uint8_t popup_line;
    // One byte for each of the 73 logical ids, which with the two line bytes makes 75.
    uint8_t src_disp_data[ZEK_AUX_LOGID_MAX];
};
static_assert(sizeof(_ZEK_AUXSETUP_SRC_DISP) == 75);

struct _ZEK_AUXSETUP_DMC_RANGE {
    // Four signed 32-bit numbers to a row. The 25 rows take 400 bytes and close the aux-setup
    // record.
    int32_t revers;
    int32_t forward;
    int32_t slow;
    int32_t scan;
};
static_assert(sizeof(_ZEK_AUXSETUP_DMC_RANGE) == 16);

struct _ZEK_AUXSETUP_DATA {
    // Sized by logical id (73), unlike sync_grade, sync_time and tc_jump, which have 60 entries,
    // although its accessors include a pair with "port" in the name.
    uint8_t tc_source[ZEK_AUX_LOGID_MAX];
    uint8_t sync_grade[ZEK_AUX_PORT_MAX];
    _ZEK_AUXSETUP_REELINFO reel_info[ZEK_AUX_LOGID_MAX];
    // Each entry takes 8 bytes: 60 of them fill the 480 bytes from offset 717 to 1197. The
    // accessors pass the time as a TCPOS.
    ZEK_TC8 sync_time[ZEK_AUX_PORT_MAX];
    _ZEK_AUXSETUP_SRC_DISP src_display;
    uint8_t tc_jump[ZEK_AUX_PORT_MAX];
    _ZEK_AUXSETUP_DMC_RANGE dmc_range[ZEK_AUX_DMC_RANGE_MAX];
};

#pragma pack(pop)

// Packing belongs to a type from its definition on, so these checks hold after the pop. The
// sections add up as 9 + 108 + 15 + 6 + 7 + 1190 + 1 = 1336.
static_assert(sizeof(_ZEK_SETUP_DATA) == 1336);
static_assert(offsetof(_ZEK_SETUP_DATA, aud_insert_key) == 9);
static_assert(offsetof(_ZEK_SETUP_DATA, swer_ctrl) == 117);
// 117 + 2 is an odd offset, so the number is not aligned. Read and write it through the member or
// with memcpy; a plain int32_t pointer to it would be misaligned.
static_assert(offsetof(_ZEK_SETUP_DATA, swer_ctrl.pb_cueup_xpt) == 119);
static_assert(offsetof(_ZEK_SETUP_DATA, swer_ctrl.active_region) == 125);
static_assert(offsetof(_ZEK_SETUP_DATA, mixer_ctrl) == 132);
static_assert(offsetof(_ZEK_SETUP_DATA, mixer_ctrl.pb_cueup_xpt) == 134);
static_assert(offsetof(_ZEK_SETUP_DATA, super_impose) == 138);
static_assert(offsetof(_ZEK_SETUP_DATA, vtr_cnst) == 145);
// Together with the total of 1336 this also pins ZEK_SETUP_VQE_CTRL to one byte, as that struct
// has no size check of its own.
static_assert(offsetof(_ZEK_SETUP_DATA, vqe_ctrl) == 1335);

// 73 + 60 + 584 + 480 + 75 + 60 + 400 = 1732, in member order.
static_assert(sizeof(_ZEK_AUXSETUP_DATA) == 1732);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, sync_grade) == 73);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, reel_info) == 133);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, sync_time) == 717);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, src_display) == 1197);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, tc_jump) == 1272);
static_assert(offsetof(_ZEK_AUXSETUP_DATA, dmc_range) == 1332);

// ---- setup record ----------------------------------------------------------

_ZEK_SETUP_DATA *zek_setup_get_cur_setup_data();
void zek_setup_cpy_setup_data(_ZEK_SETUP_DATA *dst, const _ZEK_SETUP_DATA *src);

// Byte fields: zek_setup_set_<name>(rec, value) stores the low byte,
// zek_setup_get_<name>(rec) returns it.
#define ZEK_SETUP_BYTE_ACCESSORS(X)                                                                \
    X(mark_beep) X(comp_beep) X(error_beep) X(jog_dial_response) X(shtl_dial_range)                \
    X(var_dial_range) X(dial_direct_cont) X(select_r1_after) X(select_cut_src) X(swer_control)     \
    X(used_region) X(used_pvwbus) X(ss_transfer) X(auto_effect_data) X(avideo_process_data)        \
    X(mixer_control) X(start_up) X(character_type) X(vertical_position) X(horizontal_position)     \
    X(cut_in_display) X(timecode_display) X(recorder_ee_delay) X(vqe_control)

// Turns each name of the list into a setter and a getter declaration, so mark_beep gives
// zek_setup_set_mark_beep and zek_setup_get_mark_beep. Values outside 0 to 255 do not survive the
// round trip: 300 is stored as 44.
#define ZEK_SETUP_DECLARE_BYTE(name)                                                               \
    void zek_setup_set_##name(_ZEK_SETUP_DATA *rec, int value);                                    \
    uint8_t zek_setup_get_##name(const _ZEK_SETUP_DATA *rec);
// Only the declaring macro is undefined after this. The list stays defined, so it can be expanded
// again with another macro.
ZEK_SETUP_BYTE_ACCESSORS(ZEK_SETUP_DECLARE_BYTE)
#undef ZEK_SETUP_DECLARE_BYTE

void zek_setup_set_swer_monitoring(_ZEK_SETUP_DATA *rec, int value);
void zek_setup_set_mixer_monitoring(_ZEK_SETUP_DATA *rec, int value);
// The monitoring accessors stand outside the list because each section has two readers,
// monitormode and monitoring, where the list yields one getter per name. A caller has to pick the
// one it means.
uint8_t zek_setup_get_swer_monitormode(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_mixer_monitormode(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_swer_monitoring(const _ZEK_SETUP_DATA *rec);
uint8_t zek_setup_get_mixer_monitoring(const _ZEK_SETUP_DATA *rec);

// The ids pass as full int32_t, like the fields, and are not cut to a byte as in the list
// accessors.
void zek_setup_set_swer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int32_t id);
int32_t zek_setup_get_swer_pb_cueup_xpt(const _ZEK_SETUP_DATA *rec);
void zek_setup_set_mixer_pb_cueup_xpt(_ZEK_SETUP_DATA *rec, int32_t id);
int32_t zek_setup_get_mixer_pb_cueup_xpt(const _ZEK_SETUP_DATA *rec);

// bits is as wide as the stored word. The array has room for page 0 to 2 and key 0 to 8.
void zek_setup_toggle_aud_insert_key(_ZEK_SETUP_DATA *rec, uint32_t bits, uint8_t page, uint8_t key);
void zek_setup_clear_aud_insert_key(_ZEK_SETUP_DATA *rec, uint8_t page, uint8_t key);
uint32_t zek_setup_get_aud_insert_key(const _ZEK_SETUP_DATA *rec, uint8_t page, uint8_t key);

void zek_setup_toggle_active_region(_ZEK_SETUP_DATA *rec, int n);
void zek_setup_clear_active_region(_ZEK_SETUP_DATA *rec);
uint32_t zek_setup_get_active_region(const _ZEK_SETUP_DATA *rec);
// The array bound in the parameter is not enforced by the language: the caller has to supply room
// for three words.
void zek_setup_get_active_region_change_bitmap(const _ZEK_SETUP_DATA *rec, uint32_t out[3]);

void zek_setup_data_init(_ZEK_SETUP_DATA *rec);
// The section initialisers follow the record, one for each of its seven sections. A new section
// needs one as well.
void zek_setup_ctrl_pnl_init(_ZEK_SETUP_DATA *rec);
void zek_setup_aud_insert_key_init(_ZEK_SETUP_DATA *rec);
void zek_setup_swer_ctrl_init(_ZEK_SETUP_DATA *rec);
void zek_setup_mixer_ctrl_init(_ZEK_SETUP_DATA *rec);
void zek_setup_super_impose_init(_ZEK_SETUP_DATA *rec);
void zek_setup_vtr_cnst_init(_ZEK_SETUP_DATA *rec);
void zek_setup_vqe_ctrl_init(_ZEK_SETUP_DATA *rec);

// ---- VTR constant sets -----------------------------------------------------

// A row of the built-in device tables (24 bytes, little-endian).
struct TL_VTR_CONST {
    // The key of the row. Bits 8-11 also decide which table the row has to stand in.
    uint16_t devtype;
    uint16_t minPrlTime;
    uint8_t editDelay;
    uint8_t eeDelay;
    uint8_t overrun;
    uint8_t prlTraj;
    uint8_t tcReadDelay;
    uint8_t startdelay;
    // Signed, unlike its neighbours: the value -4 comes back as -4 from TL_VtrConstAfterSyncDelayM
    // but travels as byte 0xFC in a constant set.
    int8_t svLckDlyM;
    int8_t svLckDlyP;
    // A bit field. TL_VtrConstDMCSyncAdjust takes bits 2-3 from it, and the whole byte is copied
    // into a set.
    uint8_t mode1;
    uint8_t cfLckTime;
    uint8_t maxPrlSpeed;
    uint8_t minServoLock;
    // From here to the end the eight bytes stay in the table: cvt_vtr_const_dtb stops at
    // minServoLock.
    uint8_t mode2;
    uint8_t freezeDelay;
    uint8_t jogVal1;
    uint8_t jogVal2;
    uint8_t shtlVal;
    uint8_t maxPPlaySpd;
    uint8_t mode3;
    uint8_t minSegPlyPrl;
};
// Two 16-bit numbers and twenty bytes leave no gaps, so 24 holds although the packing has been
// switched off.
static_assert(sizeof(TL_VTR_CONST) == 24);

// Constants are local to their source file in C++ unless declared extern first, so the file that
// defines these four has to include this header.
extern const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb;
extern const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_30;
extern const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_25;
extern const ZEK_SETUP_VTR_CNST_DTB def_vtr_cnst_dtb_24;

void zek_setup_set_vtr_cnst(_ZEK_SETUP_DATA *rec, uint8_t n, const ZEK_SETUP_VTR_CNST_DTB *set);
void zek_setup_get_vtr_cnst(const _ZEK_SETUP_DATA *rec, uint8_t n, ZEK_SETUP_VTR_CNST_DTB *out);
void zek_setup_get_vtr_cnst_port(const _ZEK_SETUP_DATA *rec, uint8_t port, ZEK_SETUP_VTR_CNST_DTB *out);
void zek_setup_get_vtr_cnst_user(const _ZEK_SETUP_DATA *rec, uint8_t n, ZEK_SETUP_VTR_CNST_DTB *out);
void zek_setup_get_vtr_cnst_type(uint16_t devtype, ZEK_SETUP_VTR_CNST_DTB *out);
void zek_setup_get_vtr_cnst_frame(uint8_t tctype, ZEK_SETUP_VTR_CNST_DTB *out);
// Gives a pointer into a constant table, not a copy, or nullptr when the type has no row. The
// TL_VtrConst readers below accept that nullptr; cvt_vtr_const_dtb does not.
const TL_VTR_CONST *TL_SearchVtrConst(uint16_t devtype);
int TL_VtrConstPreroll(const TL_VTR_CONST *row);
int TL_VtrConstEditDelay(const TL_VTR_CONST *row);
int TL_VtrConstOverRun(const TL_VTR_CONST *row);
int TL_VtrConstStartDelay(const TL_VTR_CONST *row);
int TL_VtrConstAfterSyncDelayM(const TL_VTR_CONST *row);
int TL_VtrConstAfterSyncDelayP(const TL_VTR_CONST *row);
int TL_VtrConstDMCSyncAdjust(const TL_VTR_CONST *row);
void cvt_vtr_const_dtb(uint8_t out[16], const TL_VTR_CONST *row);
int get_vtr_const_dtb(uint8_t out[16], uint16_t devtype);
void get_setup_vtr_const_dtb(const _ZEK_SETUP_DATA *rec, uint8_t port, uint8_t out[16]);

// ---- aux-setup record ------------------------------------------------------

_ZEK_AUXSETUP_DATA *zek_auxsetup_get_cur_auxsetup_data();
void zek_auxsetup_cpy_auxsetup_data(_ZEK_AUXSETUP_DATA *dst, const _ZEK_AUXSETUP_DATA *src);
uint8_t zek_auxsetup_get_dmc_range_indx(int32_t id);

// The value comes before the index and both are uint8_t, so swapped arguments compile without a
// word.
void zek_auxsetup_set_port_tc_source(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n);
// Takes a non-const record, unlike most getters here, so it cannot be called through a const
// pointer.
uint8_t zek_auxsetup_get_port_tc_source(_ZEK_AUXSETUP_DATA *rec, uint8_t n);
void zek_auxsetup_set_port_sync_grade(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n);
uint8_t zek_auxsetup_get_port_sync_grade(const _ZEK_AUXSETUP_DATA *rec, uint8_t n);
void zek_auxsetup_set_port_sync_time(_ZEK_AUXSETUP_DATA *rec, const TCPOS *pos, uint8_t n);
void zek_auxsetup_get_port_sync_time(const _ZEK_AUXSETUP_DATA *rec, TCPOS *out, uint8_t n);
void zek_auxsetup_set_port_tc_jump(_ZEK_AUXSETUP_DATA *rec, uint8_t v, uint8_t n);
uint8_t zek_auxsetup_get_port_tc_jump(const _ZEK_AUXSETUP_DATA *rec, uint8_t n);

int zek_auxsetup_set_tc_src(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id);
int zek_auxsetup_set_sync_grade(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id);
int zek_auxsetup_set_sync_time(_ZEK_AUXSETUP_DATA *rec, const TCPOS *pos, int32_t id);
int zek_auxsetup_set_tc_jump(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id);
// The byte itself is the result, so there is no separate status as with
// zek_auxsetup_get_sync_time.
uint8_t zek_auxsetup_get_tc_src(_ZEK_AUXSETUP_DATA *rec, int32_t id);
uint8_t zek_auxsetup_get_sync_grade(const _ZEK_AUXSETUP_DATA *rec, int32_t id);
uint8_t zek_auxsetup_get_tc_jump(const _ZEK_AUXSETUP_DATA *rec, int32_t id);
int zek_auxsetup_get_sync_time(const _ZEK_AUXSETUP_DATA *rec, TCPOS *out, int32_t id);

void zek_auxsetup_set_reel_name(_ZEK_AUXSETUP_DATA *rec, const char *name, int32_t id);
void zek_auxsetup_get_reel_name(const _ZEK_AUXSETUP_DATA *rec, char *out, int32_t id);
void zek_auxsetup_set_ccr(_ZEK_AUXSETUP_DATA *rec, uint8_t v, int32_t id);
uint8_t zek_auxsetup_get_ccr(const _ZEK_AUXSETUP_DATA *rec, int32_t id);

void zek_auxsetup_set_disp_line(_ZEK_AUXSETUP_DATA *rec, uint8_t v);
uint8_t zek_auxsetup_get_disp_line(const _ZEK_AUXSETUP_DATA *rec);
void zek_auxsetup_set_popup_line(_ZEK_AUXSETUP_DATA *rec, uint8_t v);
uint8_t zek_auxsetup_get_popup_line(const _ZEK_AUXSETUP_DATA *rec);
// Here the id comes before the value, the reverse of the tc_src, sync_grade and tc_jump setters.
void zek_auxsetup_set_src_disp_data(_ZEK_AUXSETUP_DATA *rec, int32_t id, uint8_t v);
uint8_t zek_auxsetup_get_src_disp_data(const _ZEK_AUXSETUP_DATA *rec, int32_t id);

// The order is id, then value, and both are int32_t, so the compiler cannot notice a swap.
void zek_auxsetup_set_dmcrange_rev(_ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t v);
void zek_auxsetup_set_dmcrange_fwd(_ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t v);
void zek_auxsetup_set_dmcrange_slow(_ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t v);
void zek_auxsetup_set_dmcrange_scan(_ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t v);
// The range arrives through out, apart from the int result, so any 32-bit number can be a range.
int zek_auxsetup_get_dmcrange_rev(const _ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t *out);
int zek_auxsetup_get_dmcrange_fwd(const _ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t *out);
int zek_auxsetup_get_dmcrange_slow(const _ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t *out);
int zek_auxsetup_get_dmcrange_scan(const _ZEK_AUXSETUP_DATA *rec, int32_t id, int32_t *out);

void zek_auxsetup_data_init(_ZEK_AUXSETUP_DATA *rec);
void zek_auxsetup_time_data_init(_ZEK_AUXSETUP_DATA *rec);

// Rows have the same seven-byte width as reel_name and the same count as reel_info. They too are
// fixed-width fields, not C strings.
extern const uint8_t zek_auxsetup_reel_name_default[ZEK_AUX_LOGID_MAX][7];
