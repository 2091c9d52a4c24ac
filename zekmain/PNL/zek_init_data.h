// The initial-settings record: system, execution and EDL preferences, the
// device-slot assignment, GPI port names, programmable function keys, the
// editor screen's layout and colours, and the key assignment of the editing
// keyboard. The record is stored byte for byte in the resume file, so its
// layout is packed and fixed (8226 bytes, little-endian numbers).
#pragma once

#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"

#pragma pack(push, 1)

// A timecode value as it is stored inside a packed record.
struct ZEK_TC8 {
    // The count is signed. The aux-setup defaults store -1 here with type 0, so code that reads a
    // stored value has to expect a negative count.
    int32_t tcfield;
    uint8_t tctype;
    // Fills the value up to 8 bytes, 4 + 1 + 3. zek_auxsetup_set_port_sync_time leaves these bytes
    // alone, so two values with equal count and type can still differ in a byte compare.
    uint8_t rsv[3];
};
static_assert(sizeof(ZEK_TC8) == 8);

// Three 8-byte times, six single bytes and one 32-bit word give 24 + 6 + 4 = 34 bytes. With
// packing of 1, UserBit sits at offset 30, which is not a multiple of 4, so go through the member
// or its accessors and don't keep a plain uint32_t pointer to it.
struct _ZEK_INIT_SYS {
    ZEK_TC8 ShowStartTime;
    ZEK_TC8 PreRollTime;
    ZEK_TC8 PostRollTime;
    uint8_t ReactionTime;
    uint8_t FrameCtrlMode;
    uint8_t DecisionBase;
    uint8_t FieldEditing;
    uint8_t CFLearn;
    uint8_t EditPointData;
    uint32_t UserBit;
};
static_assert(sizeof(_ZEK_INIT_SYS) == 34);

// With single bytes only, the size check can't notice two of them changing places. A swap would
// make existing resume files load with both settings exchanged.
struct _ZEK_INIT_EXE {
    uint8_t FlyEdit;
    uint8_t SkipRec;
    uint8_t ContRec;
    uint8_t BkgdRec;
    uint8_t ButtEdit;
    uint8_t NStopRec;
    uint8_t LivePrvw;
    uint8_t ARollReleaseMode;
    uint8_t VTRRelease;
    uint8_t PreCueupMode;
};
static_assert(sizeof(_ZEK_INIT_EXE) == 10);

// Slots and ports have different limits: the slot arrays run 0-89, SameList only 0-59. Bound each
// loop by the limit of the array it touches.
enum : int { ZEK_INIT_SLOT_MAX = 90, ZEK_INIT_PORT_MAX = 60, ZEK_INIT_XJL_REEL_MAX = 10 };

// Entry n of the first six arrays belongs to slot n, so moving a slot means moving its entry in
// each of them. The sizes add up as 360 + 180 + 180 + 90 + 90 + 720 + 240 + 70 = 1930.
struct _ZEK_INIT_DEV {
    int32_t LogicalID[ZEK_INIT_SLOT_MAX];
    uint16_t SwtchrXpt[ZEK_INIT_SLOT_MAX];
    uint16_t MixerXpt[ZEK_INIT_SLOT_MAX];
    uint8_t InputDly[ZEK_INIT_SLOT_MAX];
    uint8_t OutputDly[ZEK_INIT_SLOT_MAX];
    ZEK_TC8 OffsetTime[ZEK_INIT_SLOT_MAX];
    // Shorter than the arrays above: slot 60 is valid for them, but SameList[60] would already lie
    // in XjlReel.
    int32_t SameList[ZEK_INIT_PORT_MAX];
    // There are ten names for ninety slots, so a slot number can't serve as the row. The reel
    // accessors take the slot, not the row.
    uint8_t XjlReel[ZEK_INIT_XJL_REEL_MAX][7];
};
static_assert(sizeof(_ZEK_INIT_DEV) == 1930);

enum : int { ZEK_INIT_GPI_MAX = 32 };

// All 32 names come first and then all 32 times, so the data of one port is not contiguous. Port 5
// has its name at byte 5 * 9 = 45 and its time at 288 + 5 = 293.
struct _ZEK_INIT_GPI {
    uint8_t GpiPortName[ZEK_INIT_GPI_MAX][9];
    uint8_t GpiRctTime[ZEK_INIT_GPI_MAX];
};
static_assert(sizeof(_ZEK_INIT_GPI) == 320);

struct _ZEK_INIT_EDL {
    uint8_t RippleMod;
    uint8_t AutoCleanup;
    uint8_t AutoRenumber;
    uint8_t DispRecEdt;
    uint8_t StrNewEdtByFS;
    uint8_t NewEdtStrPos;
    uint8_t ScrollFollowEdt;
    uint8_t DirectSetReel;
    uint8_t QckEdtMod;
    uint8_t MasterSubSrcStr;
    uint8_t LastPageStrMod;
    uint8_t AutoTimeTrack;
    uint8_t FileNameDispScrl;
    uint8_t PullDown;
};
static_assert(sizeof(_ZEK_INIT_EDL) == 14);

// The names count from 1 but the values from 0: ZEK_PFK_1 is 0 and ZEK_PFK_20 is 19. ZEK_PFK_MAX
// comes out as 20, the array length and not a key. One more key before it would lengthen the
// record by 212 bytes and stop the build at the size checks.
enum ZEK_PFK_NO : int {
    ZEK_PFK_1 = 0, ZEK_PFK_2, ZEK_PFK_3, ZEK_PFK_4, ZEK_PFK_5, ZEK_PFK_6, ZEK_PFK_7,
    ZEK_PFK_8, ZEK_PFK_9, ZEK_PFK_10, ZEK_PFK_11, ZEK_PFK_12, ZEK_PFK_13, ZEK_PFK_14,
    ZEK_PFK_15, ZEK_PFK_16, ZEK_PFK_17, ZEK_PFK_18, ZEK_PFK_19, ZEK_PFK_20, ZEK_PFK_MAX
};

// 9 + 1 + 2 + 200 = 212 bytes. The odd label length and the step byte together make 10, so loop
// and key fall on even offsets within the buffer.
struct ZEK_PFK_BUF {
    uint8_t label[9];
    uint8_t step;
    uint16_t loop;
    uint16_t key[100];
};
static_assert(sizeof(ZEK_PFK_BUF) == 212);

// 20 * 212 = 4240 bytes, more than half of the whole record. A byte added to one buffer would move
// the screen and keyboard sections by 20.
struct ZEK_INIT_PFK {
    ZEK_PFK_BUF pfk[ZEK_PFK_MAX];
};
static_assert(sizeof(ZEK_INIT_PFK) == 4240);

// The value splits into two bits: bit 0 chooses low over up and bit 1 right over left, so 3 is low
// right. The uint8_t base keeps the enum as wide as the stored position bytes.
enum ZEK_INIT_MND_POPUP_POS : uint8_t {
    ZEK_INIT_MND_POPUP_UP_LEFT = 0,
    ZEK_INIT_MND_POPUP_LOW_LEFT = 1,
    ZEK_INIT_MND_POPUP_UP_RIGHT = 2,
    ZEK_INIT_MND_POPUP_LOW_RIGHT = 3,
};

// The six values cover every order of the three parts PO, ST and TC. They follow no sorted
// sequence, so compare by name and don't derive a position from the number.
enum ZEK_INIT_MND_SRCDTLAYOUT : uint8_t {
    ZEK_INIT_MND_SRCDT_PO_ST_TC = 0,
    ZEK_INIT_MND_SRCDT_TC_PO_ST = 1,
    ZEK_INIT_MND_SRCDT_TC_ST_PO = 2,
    ZEK_INIT_MND_SRCDT_ST_PO_TC = 3,
    ZEK_INIT_MND_SRCDT_ST_TC_PO = 4,
    ZEK_INIT_MND_SRCDT_PO_TC_ST = 5,
};

// Declaration order is storage order. A colour inserted here would shift CharCol, SetMenu, the
// palette and the key tables behind it.
struct ZEK_MND_DM_BKGD_COL {
    uint8_t EditCol, PopupCol, SrcIdCol, SrcPosCol, SrcStatCol, SrcTcCol, SrcNameCol, SrcFcmCol,
        DlgCol, ScrlCol, ScrlCurCol, FuncCol;
};
static_assert(sizeof(ZEK_MND_DM_BKGD_COL) == 12);

struct ZEK_MND_DM_CHAR_COL {
    uint8_t EditCol, EditEdmCol, EditErrGphCol, EditASrcGphCol, EditBSrcGphCol, PopupCol,
        PopupGrayOutCol, SrcTitleCol, SrcIdCol, SrcPosCol, SrcStatCol, SrcRecStatCol, SrcTcCol,
        SrcNameCol, SrcFcmCol, SrcRunTimeCol, SrcAudMonCol, DlgCol, DlgRedCol, DlgErrCol, ScrlCol,
        ScrlCurEditCol, ScrlCurCol, FuncCol, FuncYellowCol;
};
static_assert(sizeof(ZEK_MND_DM_CHAR_COL) == 25);

// Eight single bytes come before the two colour blocks: 8 + 12 + 25 = 45.
struct ZEK_MND_DM_MENU {
    uint8_t EditPos;
    uint8_t SrcPos;
    uint8_t DlgPos;
    uint8_t ScrlPos;
    uint8_t FuncPos;
    uint8_t PopupPos;
    uint8_t SrcLayout;
    uint8_t SrcCol;
    ZEK_MND_DM_BKGD_COL BkgdCol;
    ZEK_MND_DM_CHAR_COL CharCol;
};
static_assert(sizeof(ZEK_MND_DM_MENU) == 45);

struct ZEK_MND_SET_MENU {
    uint8_t BkgdCol, Char1Col, Char2Col, Char3Col, Char4Col;
};
static_assert(sizeof(ZEK_MND_SET_MENU) == 5);

enum : int { ZEK_INIT_MND_COL_PLT_MAX = 15 };

// The palette begins after 45 + 5 = 50 bytes, at 6598 in the whole record. That is no multiple of
// 4, so its words are unaligned and a plain uint32_t pointer into them is not portable.
struct ZEK_INIT_MND {
    ZEK_MND_DM_MENU DmMenu;
    ZEK_MND_SET_MENU SetMenu;
    uint32_t ColorPalette[ZEK_INIT_MND_COL_PLT_MAX];
};
static_assert(sizeof(ZEK_INIT_MND) == 110);

enum : int { ZEK_KBD_TYPE_MAX = 2, ZEK_KEY_LAYER_MAX = 4, ZEK_KEY_NUM_MAX = 98 };

struct ZEK_INIT_KEY {
    // Indexed by keyboard, layer and key, with the key running fastest. table[1][2][5] is element
    // 392 + 196 + 5 = 593. zek_init_key_default is declared with the same three limits, so both
    // tables change shape together.
    uint16_t table[ZEK_KBD_TYPE_MAX][ZEK_KEY_LAYER_MAX][ZEK_KEY_NUM_MAX];
};
static_assert(sizeof(ZEK_INIT_KEY) == 1568);

// The member order is the order in the resume file. 34 + 10 + 1930 + 320 + 14 + 4240 + 110 + 1568
// = 8226.
struct _ZEK_INIT_DATA {
    _ZEK_INIT_SYS Sys_Data;
    _ZEK_INIT_EXE Exe_Data;
    _ZEK_INIT_DEV Dev_Data;
    _ZEK_INIT_GPI Gpi_Data;
    _ZEK_INIT_EDL Edl_Data;
    ZEK_INIT_PFK PFK_Data;
    ZEK_INIT_MND Mnd_Data;
    ZEK_INIT_KEY Key_Data;
};

#pragma pack(pop)

static_assert(sizeof(_ZEK_INIT_DATA) == 8226);
// The total size can't reveal a changed order, so the offsets are pinned too. SwtchrXpt and
// MixerXpt, for example, are both 180 bytes long, and only their offset checks would catch a swap.
static_assert(offsetof(_ZEK_INIT_DATA, Exe_Data) == 34);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data) == 44);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.SwtchrXpt) == 404);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.MixerXpt) == 584);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.InputDly) == 764);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.OutputDly) == 854);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.OffsetTime) == 944);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.SameList) == 1664);
static_assert(offsetof(_ZEK_INIT_DATA, Dev_Data.XjlReel) == 1904);
static_assert(offsetof(_ZEK_INIT_DATA, Gpi_Data) == 1974);
// Section start plus the names: 1974 + 32 * 9 = 2262.
static_assert(offsetof(_ZEK_INIT_DATA, Gpi_Data.GpiRctTime) == 2262);
static_assert(offsetof(_ZEK_INIT_DATA, Edl_Data) == 2294);
static_assert(offsetof(_ZEK_INIT_DATA, PFK_Data) == 2308);
static_assert(offsetof(_ZEK_INIT_DATA, Mnd_Data) == 6548);
static_assert(offsetof(_ZEK_INIT_DATA, Mnd_Data.DmMenu.BkgdCol) == 6556);
static_assert(offsetof(_ZEK_INIT_DATA, Mnd_Data.DmMenu.CharCol) == 6568);
static_assert(offsetof(_ZEK_INIT_DATA, Mnd_Data.SetMenu) == 6593);
static_assert(offsetof(_ZEK_INIT_DATA, Mnd_Data.ColorPalette) == 6598);
// The last section: 6658 + 1568 = 8226 leaves no bytes behind it.
static_assert(offsetof(_ZEK_INIT_DATA, Key_Data) == 6658);

// Record and defaults.
_ZEK_INIT_DATA *zek_init_get_cur_init_data();
void zek_init_cpy_init_data(_ZEK_INIT_DATA *dst, const _ZEK_INIT_DATA *src);
uint32_t zek_init_get_pre_roll_time_default(uint8_t type);
uint32_t zek_init_get_post_roll_time_default(uint8_t type);

// Timecode fields.
void zek_init_set_show_start_time(_ZEK_INIT_DATA *rec, const TCPOS *pos);
void zek_init_get_show_start_time(const _ZEK_INIT_DATA *rec, TCPOS *out);
void zek_init_set_pre_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur);
void zek_init_get_pre_roll_time(const _ZEK_INIT_DATA *rec, TCDUR *out);
void zek_init_set_post_roll_time(_ZEK_INIT_DATA *rec, const TCDUR *dur);
void zek_init_get_post_roll_time(const _ZEK_INIT_DATA *rec, TCDUR *out);

// Byte fields: zek_init_set_<name>(rec, value) stores the low byte,
// zek_init_get_<name>(rec) returns it.
#define ZEK_INIT_BYTE_ACCESSORS(X)                                                                 \
    X(reaction_time) X(frame_ctrl_mode) X(decision_base) X(field_editing) X(cf_learn)              \
    X(edit_point_data) X(fly_edit) X(skip_rec) X(cont_rec) X(bkgd_rec) X(butt_edit)                \
    X(nonstop_rec) X(live_prvw) X(a_roll_release_mode) X(vtr_release) X(pre_cueup_mod)             \
    X(edl_ripple_mod) X(edl_auto_cleanup) X(edl_auto_renumber) X(edl_disp_rec_edt)                 \
    X(edl_str_new_edt_by_fs) X(edl_new_edt_str_pos) X(edl_scroll_follow_edt)                       \
    X(edl_direct_set_reel) X(edl_qck_edt_mod) X(edl_master_sub_src_str) X(edl_last_page_str_mod)   \
    X(edl_auto_time_track) X(edl_file_name_disp_scrl) X(edl_pull_down) X(edit_area_pos)            \
    X(src_area_pos) X(dlg_area_pos) X(scrl_area_pos) X(func_area_pos) X(popup_pos) X(src_layout)   \
    X(src_col) X(edit_bkgd_col) X(popup_bkgd_col) X(src_id_bkgd_col) X(src_pos_bkgd_col)           \
    X(src_stat_bkgd_col) X(src_tc_bkgd_col) X(src_name_bkgd_col) X(src_fcm_bkgd_col)               \
    X(dlg_bkgd_col) X(scrl_bkgd_col) X(scrl_cur_bkgd_col) X(func_bkgd_col) X(edit_char_col)        \
    X(edit_edm_char_col) X(edit_err_gph_char_col) X(edit_asrc_gph_char_col)                        \
    X(edit_bsrc_gph_char_col) X(popup_char_col) X(popup_gray_out_char_col) X(src_title_char_col)   \
    X(src_id_char_col) X(src_pos_char_col) X(src_stat_char_col) X(src_rec_stat_char_col)           \
    X(src_tc_char_col) X(src_name_char_col) X(src_fcm_char_col) X(src_run_time_char_col)           \
    X(src_aud_mon_char_col) X(dlg_char_col) X(dlg_red_char_col) X(dlg_err_char_col)                \
    X(scrl_char_col) X(scrl_cur_edit_char_col) X(scrl_cur_char_col) X(func_char_col)               \
    X(func_yellow_char_col) X(set_bkgd_col) X(set_char1_col) X(set_char2_col) X(set_char3_col)     \
    X(set_char4_col)

// Turns one list entry into a setter and a getter declaration: X(fly_edit) gives
// zek_init_set_fly_edit and zek_init_get_fly_edit. The setter takes an int, so 300 is accepted and
// kept as 44.
#define ZEK_INIT_DECLARE_BYTE(name)                                                                \
    void zek_init_set_##name(_ZEK_INIT_DATA *rec, int value);                                      \
    uint8_t zek_init_get_##name(const _ZEK_INIT_DATA *rec);
// Only the helper macro is undefined afterwards. The name list stays defined, so a file that
// includes this header can expand it with a macro of its own. A name added to the list is merely
// declared and still needs its two definitions.
ZEK_INIT_BYTE_ACCESSORS(ZEK_INIT_DECLARE_BYTE)
#undef ZEK_INIT_DECLARE_BYTE

void zek_init_set_user_bit(_ZEK_INIT_DATA *rec, uint32_t bits);
uint32_t zek_init_get_user_bit(const _ZEK_INIT_DATA *rec);

// Slot fields by slot number 0-89.
void zek_init_set_logical_id(_ZEK_INIT_DATA *rec, int32_t id, int n);
int32_t zek_init_get_logical_id(const _ZEK_INIT_DATA *rec, int n);
void zek_init_set_input_dly(_ZEK_INIT_DATA *rec, int v, int n);
uint8_t zek_init_get_input_dly(const _ZEK_INIT_DATA *rec, int n);
void zek_init_set_output_dly(_ZEK_INIT_DATA *rec, int v, int n);
uint8_t zek_init_get_output_dly(const _ZEK_INIT_DATA *rec, int n);
void zek_init_set_offset_time(_ZEK_INIT_DATA *rec, const TCPOS *pos, int n);
void zek_init_get_offset_time(const _ZEK_INIT_DATA *rec, TCPOS *out, int n);
void zek_init_set_index_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n);
// The "index" in the name marks the versions that take a slot number. Those without it take a
// logical ID with the same argument types, so the compiler won't notice if the wrong one is
// called.
uint16_t zek_init_get_index_swtchr_xpt(const _ZEK_INIT_DATA *rec, int n);
void zek_init_set_index_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t v, int n);
uint16_t zek_init_get_index_mixer_xpt(const _ZEK_INIT_DATA *rec, int n);

// Crosspoints by logical ID.
void zek_init_set_swtchr_xpt(_ZEK_INIT_DATA *rec, uint16_t xpt, int32_t id);
void zek_init_set_mixer_xpt(_ZEK_INIT_DATA *rec, uint16_t xpt, int32_t id);
uint16_t zek_init_get_swtchr_xpt(const _ZEK_INIT_DATA *rec, int32_t id);
uint16_t zek_init_get_mixer_xpt(const _ZEK_INIT_DATA *rec, int32_t id);

// Same file list (slots 0-59).
void zek_init_set_same_file_list(_ZEK_INIT_DATA *rec, int n, int32_t id);
// The setter above takes the slot before the ID, the reverse of zek_init_set_logical_id. Both
// arguments are integers, so swapped ones compile.
int32_t zek_init_get_same_file_list_portnum(const _ZEK_INIT_DATA *rec, int n);
int32_t zek_init_get_same_file_list_logid(const _ZEK_INIT_DATA *rec, int32_t id);

// Slot lookups.
uint8_t zek_init_get_port_number(const _ZEK_INIT_DATA *rec, int32_t id);
// Returns an int, while zek_init_get_port_number returns a byte. The setup code treats a port
// number of 60 or more as no port.
int zek_init_get_index_number(const _ZEK_INIT_DATA *rec, int32_t id);
uint8_t zek_init_crt_lid_port(int32_t id);

// Reel names of the edit-controller dialects.
uint8_t zek_init_get_xjl_reel_idx(int slot);
void zek_init_set_xjl_reel(_ZEK_INIT_DATA *rec, int slot, const char *name);
uint8_t *zek_init_get_xjl_reel(_ZEK_INIT_DATA *rec, int slot);

// GPI ports.
void zek_init_set_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n, const char *name);
uint8_t *zek_init_get_gpi_port_name(_ZEK_INIT_DATA *rec, uint8_t n);
void zek_init_set_gpi_rct_time(_ZEK_INIT_DATA *rec, uint8_t n, int v);
// The port number is a byte, so a caller's 256 has become 0 before the function sees it. Check
// wider values before the call.
uint8_t zek_init_get_gpi_rct_time(const _ZEK_INIT_DATA *rec, uint8_t n);

// Programmable function keys.
void zek_init_set_pfk_data(_ZEK_INIT_DATA *rec, int n, const ZEK_PFK_BUF *buf);
void zek_init_get_pfk_data(const _ZEK_INIT_DATA *rec, int n, ZEK_PFK_BUF *buf);
void zek_init_cpy_pfk_data(_ZEK_INIT_DATA *dst, const _ZEK_INIT_DATA *src);

// Palette.
void zek_init_set_plt_rgb(_ZEK_INIT_DATA *rec, int n, uint32_t rgb);
uint32_t zek_init_get_plt_rgb(const _ZEK_INIT_DATA *rec, int n);
uint32_t zek_init_get_def_plt_col(int n);

// Key assignment.
void zek_init_set_key_data(_ZEK_INIT_DATA *rec, uint8_t kbd, uint8_t layer, uint8_t key, uint16_t code);
// The arguments follow the table's dimensions: keyboard, layer, key.
uint16_t zek_init_get_key_data(const _ZEK_INIT_DATA *rec, uint8_t kbd, uint8_t layer, uint8_t key);
const uint16_t *zek_init_get_key_default(uint8_t kbd);
uint16_t zek_init_get_def_keycode(uint8_t kbd, uint8_t layer, uint8_t key);

// Initialisation.
void zek_init_data_init(_ZEK_INIT_DATA *rec, int both_keyboards);
void zek_init_sys_data_init(_ZEK_INIT_DATA *rec);
void zek_init_exe_data_init(_ZEK_INIT_DATA *rec);
void zek_init_dev_data_dcu1_init(_ZEK_INIT_DATA *rec);
void zek_init_dev_data_dcu2_init(_ZEK_INIT_DATA *rec);
void zek_init_dev_data_other_init(_ZEK_INIT_DATA *rec);
void zek_init_gpi_data_init(_ZEK_INIT_DATA *rec);
void zek_init_edl_data_init(_ZEK_INIT_DATA *rec);
void zek_init_pfk_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_dm_menu_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_dm_bkgd_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_dm_char_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_set_menu_data_init(_ZEK_INIT_DATA *rec);
void zek_init_mnd_col_plt_data_init(_ZEK_INIT_DATA *rec);
void zek_init_key_data_init(_ZEK_INIT_DATA *rec, int both_keyboards);
void zek_init_time_data_init(_ZEK_INIT_DATA *rec);
