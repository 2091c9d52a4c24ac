// The auto-edit plan the panel executes, the source record an execution is
// prepared in, and the non-stop plan of a continuous record.
//
// The records the panel reads are held in wire form: packed structs of byte
// arrays, every multi-byte field big-endian, filled with ax_put_be16/32 (no
// builder takes the address of a multi-byte member of a packed struct).
// Lengths (`len`) of the variable groups are host-order 32-bit numbers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/netif/pip_send.h" // _AX_SWER_EVENT_DATA

static_assert(std::endian::native == std::endian::little,
              "the mixer learn length goes out little-endian as held");

inline void ax_put_be16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void ax_put_be32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline uint16_t ax_get_be16(const uint8_t *p) { return uint16_t(p[0] << 8 | p[1]); }
inline uint32_t ax_get_be32(const uint8_t *p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// Execution kinds (`edit`), parts (`part`) and plan edit modes (`edit_mode`).
enum : uint8_t {
    AX_EDIT_REC = 0,
    AX_EDIT_PVW = 1,
    AX_EDIT_P_PVW = 2,
    AX_EDIT_R_PVW = 3,
    AX_EDIT_SW_PVW = 4,
    AX_EDIT_RVW = 5,
    AX_EDIT_SYNC_PLAY = 6,
    AX_EDIT_MAN_REC = 7,
    AX_EDIT_FILE_REC = 8, // `ax_exec_type` of a file record
};
enum : uint8_t { AX_PART_IN = 0, AX_PART_TRANS = 1, AX_PART_OUT = 2 };
enum : uint8_t {
    AX_EMD_1STEDIT = 0,
    AX_EMD_ASSEMBLE = 1,
    AX_EMD_INS_VA = 2,
    AX_EMD_INS_V = 3,
    AX_EMD_INS_A = 4,
    AX_EMD_NONE = 5,
};
// Send mask `Ax_Data_Send_F`.
enum : uint16_t {
    AX_SEND_SWER = 0x1,
    AX_SEND_SWER_EV = 0x2,
    AX_SEND_MIXER = 0x4,
    AX_SEND_DEV = 0x8,
    AX_SEND_GPI = 0x10,
    AX_SEND_KF = 0x20,
    AX_SEND_KF_EV = 0x40,
    AX_SEND_SWER_SS = 0x80,
    AX_SEND_SWER_VP = 0x100,
    AX_SEND_CCR = 0x200,
    AX_SEND_KEYEVT = 0x400,
    AX_SEND_FM = 0x800,
};
// `evt_bit` of the source record and `ax_evt_bit` of the plan.
enum : uint32_t { AX_EVT_KF_RCL = 0x1, AX_EVT_DMC = 0x2, AX_EVT_SWER_LRN = 0x4, AX_EVT_MIXER_LRN = 0x8 };
// `event` byte of the system data.
enum : uint8_t { AX_SYS_EVT_SWER = 0x1, AX_SYS_EVT_KF = 0x2, AX_SYS_EVT_REC_OP = 0x4 };
// Error status: 83 ('S', DISP_ERROR_MSG_MAX) means the execution may go on.
inline constexpr uint8_t AX_ERR_OK = 83;

// Error status of an execution: the code and the logical ids concerned
// (bit i of word i / 32).
typedef struct _AX_ERR {
    uint8_t err_stat;
    uint32_t err_lgid[3];
} AX_ERR;

// What is to be executed and from where (one per execution, in memory only).
typedef struct _AX_SRC_DATA {
    uint8_t edit_mode;   // AX_EMD_*
    uint8_t edit;        // AX_EDIT_*
    uint8_t part;        // AX_PART_*
    int32_t rec_dur;     // fields; ten hours for an open end
    int32_t trans_start; // from the recorder in point, -1 without a transition
    uint32_t usrs_bit;
    uint32_t evt_bit;    // AX_EVT_*
    AX_ERR ax_err;
    _ZEK_SETUP_DATA *p_setup;
    _ZEK_INIT_DATA *p_init;
    _ZEK_AUXSETUP_DATA *p_aux;
    DC_DATA *p_dc;
} AX_SRC_DATA;

#pragma pack(push, 1)
// System data (0x8100).
typedef struct _ZEK_AX_SYS_DATA {
    uint8_t tctype, rec_tctype, edit_mode, ax_exec_type, ax_exec_part, event, preread;
    uint8_t preroll[4], postroll[4], rec_dur[4], in_offset_dur[4], out_offset_dur[4], trans_start[4], ub[4];
    uint8_t recoff_allow_start[4], recoff_allow_end[4], recoff_allow_2nd_start[4], recoff_allow_2nd_end[4];
    uint8_t edtmod_allow_start[4], edtmod_allow_end[4], rec_inpos[4];
} ZEK_AX_SYS_DATA;
static_assert(sizeof(ZEK_AX_SYS_DATA) == 63);
static_assert(offsetof(ZEK_AX_SYS_DATA, preread) == 6 && offsetof(ZEK_AX_SYS_DATA, preroll) == 7 &&
              offsetof(ZEK_AX_SYS_DATA, postroll) == 11 && offsetof(ZEK_AX_SYS_DATA, rec_dur) == 15 &&
              offsetof(ZEK_AX_SYS_DATA, in_offset_dur) == 19 && offsetof(ZEK_AX_SYS_DATA, out_offset_dur) == 23 &&
              offsetof(ZEK_AX_SYS_DATA, trans_start) == 27 && offsetof(ZEK_AX_SYS_DATA, ub) == 31 &&
              offsetof(ZEK_AX_SYS_DATA, recoff_allow_start) == 35 &&
              offsetof(ZEK_AX_SYS_DATA, recoff_allow_end) == 39 &&
              offsetof(ZEK_AX_SYS_DATA, recoff_allow_2nd_start) == 43 &&
              offsetof(ZEK_AX_SYS_DATA, recoff_allow_2nd_end) == 47 &&
              offsetof(ZEK_AX_SYS_DATA, edtmod_allow_start) == 51 &&
              offsetof(ZEK_AX_SYS_DATA, edtmod_allow_end) == 55 && offsetof(ZEK_AX_SYS_DATA, rec_inpos) == 59);

// One non-stop system entry (0x8101, up to 91 a message).
typedef struct _ZEK_AX_SYS_NS_REC_DATA {
    uint8_t rate[2], edt_dur[4], tran_time[4];
} ZEK_AX_SYS_NS_REC_DATA;
static_assert(sizeof(ZEK_AX_SYS_NS_REC_DATA) == 10);
static_assert(offsetof(ZEK_AX_SYS_NS_REC_DATA, edt_dur) == 2 && offsetof(ZEK_AX_SYS_NS_REC_DATA, tran_time) == 6);

// A colour-corrector input crosspoint of the switcher before data.
typedef struct _AX_SWER_CCR_XPT {
    uint8_t xpt_valid_f, xpt_bus, xpt_num[2];
} AX_SWER_CCR_XPT;
static_assert(sizeof(AX_SWER_CCR_XPT) == 4);

// Switcher before data (0x8200).
typedef struct _AX_SWER_BEFORE_DATA {
    uint8_t frst_ed_pvw_xpt_valid_f, frst_ed_pvw_xpt[2];
    uint8_t frst_ed_usd_xpt_valid_f, frst_ed_usd_xpt_bank, frst_ed_usd_xpt[2];
    uint8_t cueup_xpt_valid_f, cueup_xpt_bank, cueup_xpt_bus, cueup_xpt[2];
    uint8_t preroll_xpt_valid_f, preroll_xpt_bank, preroll_xpt_bus, preroll_xpt[2];
    uint8_t from_src_valid_f, from_src_bank, from_src_xpt[2];
    uint8_t to_src_valid_f, to_src_bank, to_src_xpt[2];
    uint8_t key_src_valid_f, key_src_bank, key_src_bus, key_src_xpt[2];
    uint8_t all_stop_valid, all_stop_bank, all_stop_stat[4];
    uint8_t tran_valid_f, tran_mode, tran_type, wipe_ptrn[2], wipe_dirc;
    uint8_t key_ctrl_valid, key_ctrl_func, key_ctrl_stat;
    AX_SWER_CCR_XPT ccr[2];
    uint8_t fm_src_valid_f, fm_src_bank, fm_src_xpt[2];
} AX_SWER_BEFORE_DATA;
static_assert(sizeof(AX_SWER_BEFORE_DATA) == 57);
static_assert(offsetof(AX_SWER_BEFORE_DATA, frst_ed_pvw_xpt) == 1 &&
              offsetof(AX_SWER_BEFORE_DATA, frst_ed_usd_xpt_valid_f) == 3 &&
              offsetof(AX_SWER_BEFORE_DATA, frst_ed_usd_xpt_bank) == 4 &&
              offsetof(AX_SWER_BEFORE_DATA, frst_ed_usd_xpt) == 5 &&
              offsetof(AX_SWER_BEFORE_DATA, cueup_xpt_valid_f) == 7 &&
              offsetof(AX_SWER_BEFORE_DATA, cueup_xpt_bank) == 8 && offsetof(AX_SWER_BEFORE_DATA, cueup_xpt_bus) == 9 &&
              offsetof(AX_SWER_BEFORE_DATA, cueup_xpt) == 10 &&
              offsetof(AX_SWER_BEFORE_DATA, preroll_xpt_valid_f) == 12 &&
              offsetof(AX_SWER_BEFORE_DATA, preroll_xpt_bank) == 13 &&
              offsetof(AX_SWER_BEFORE_DATA, preroll_xpt_bus) == 14 && offsetof(AX_SWER_BEFORE_DATA, preroll_xpt) == 15);
static_assert(offsetof(AX_SWER_BEFORE_DATA, from_src_valid_f) == 17 &&
              offsetof(AX_SWER_BEFORE_DATA, from_src_bank) == 18 && offsetof(AX_SWER_BEFORE_DATA, from_src_xpt) == 19 &&
              offsetof(AX_SWER_BEFORE_DATA, to_src_valid_f) == 21 && offsetof(AX_SWER_BEFORE_DATA, to_src_bank) == 22 &&
              offsetof(AX_SWER_BEFORE_DATA, to_src_xpt) == 23 && offsetof(AX_SWER_BEFORE_DATA, key_src_valid_f) == 25 &&
              offsetof(AX_SWER_BEFORE_DATA, key_src_bank) == 26 && offsetof(AX_SWER_BEFORE_DATA, key_src_bus) == 27 &&
              offsetof(AX_SWER_BEFORE_DATA, key_src_xpt) == 28 && offsetof(AX_SWER_BEFORE_DATA, all_stop_valid) == 30 &&
              offsetof(AX_SWER_BEFORE_DATA, all_stop_bank) == 31 && offsetof(AX_SWER_BEFORE_DATA, all_stop_stat) == 32);
static_assert(offsetof(AX_SWER_BEFORE_DATA, tran_valid_f) == 36 && offsetof(AX_SWER_BEFORE_DATA, tran_mode) == 37 &&
              offsetof(AX_SWER_BEFORE_DATA, tran_type) == 38 && offsetof(AX_SWER_BEFORE_DATA, wipe_ptrn) == 39 &&
              offsetof(AX_SWER_BEFORE_DATA, wipe_dirc) == 41 && offsetof(AX_SWER_BEFORE_DATA, key_ctrl_valid) == 42 &&
              offsetof(AX_SWER_BEFORE_DATA, key_ctrl_func) == 43 && offsetof(AX_SWER_BEFORE_DATA, key_ctrl_stat) == 44 &&
              offsetof(AX_SWER_BEFORE_DATA, ccr) == 45 && offsetof(AX_SWER_BEFORE_DATA, ccr[1]) == 49 &&
              offsetof(AX_SWER_BEFORE_DATA, fm_src_valid_f) == 53 && offsetof(AX_SWER_BEFORE_DATA, fm_src_bank) == 54 &&
              offsetof(AX_SWER_BEFORE_DATA, fm_src_xpt) == 55);

// Switcher track data (0x8201); reference times are signed field counts.
typedef struct _AX_SWER_TRACK_DATA {
    uint8_t from_src_valid_f, from_src_bank, from_src_bus, from_src_xpt[2], from_src_ref_time[4];
    uint8_t postroll_valid_f, postroll_xpt[2], postroll_ref_time[4];
    uint8_t auto_tran_valid_f, auto_tran_bank, auto_tran_rate[2], auto_tran_ref_time[4];
    uint8_t auto_tran_2nd_valid_f, auto_tran_2nd_bank, auto_tran_2nd_rate[2], auto_tran_2nd_ref_time[4];
} AX_SWER_TRACK_DATA;
static_assert(sizeof(AX_SWER_TRACK_DATA) == 32);
static_assert(offsetof(AX_SWER_TRACK_DATA, from_src_xpt) == 3 && offsetof(AX_SWER_TRACK_DATA, from_src_ref_time) == 5 &&
              offsetof(AX_SWER_TRACK_DATA, postroll_valid_f) == 9 && offsetof(AX_SWER_TRACK_DATA, postroll_xpt) == 10 &&
              offsetof(AX_SWER_TRACK_DATA, postroll_ref_time) == 12 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_valid_f) == 16 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_bank) == 17 && offsetof(AX_SWER_TRACK_DATA, auto_tran_rate) == 18 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_ref_time) == 20 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_2nd_valid_f) == 24 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_2nd_bank) == 25 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_2nd_rate) == 26 &&
              offsetof(AX_SWER_TRACK_DATA, auto_tran_2nd_ref_time) == 28);

// One non-stop switcher entry (0x8204, up to 151 a message).
typedef struct _NS_REC_SWER_DATA {
    uint8_t data_f, frm_xpt, to_xpt, tran_type, wipe_ptrn[2];
} NS_REC_SWER_DATA;
static_assert(sizeof(NS_REC_SWER_DATA) == 6 && offsetof(NS_REC_SWER_DATA, wipe_ptrn) == 4);

// Mixer before data (0x8300).
typedef struct _AUTO_EX_MIXER_BEFORE_DATA {
    uint8_t first_edit_xpt_valid_f, first_edit_xpt[2], mon_mode_first_edit;
    uint8_t cueup_xpt_valid_f, cueup_xpt[2], preroll_xpt_valid_f, preroll_xpt[2];
    uint8_t from_src_xpt_valid_f, from_src_xpt[2], to_src_xpt_valid_f, to_src_xpt[2];
    uint8_t tran_rate_valid_f, tran_rate[2], all_clear_valid_f;
    uint8_t cueup_mon_mode_valid_f, cueup_mon_mode[4], preroll_mon_mode_valid_f, preroll_mon_mode[4];
} AUTO_EX_MIXER_BEFORE_DATA;
static_assert(sizeof(AUTO_EX_MIXER_BEFORE_DATA) == 30);
static_assert(offsetof(AUTO_EX_MIXER_BEFORE_DATA, mon_mode_first_edit) == 3 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, cueup_xpt_valid_f) == 4 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, cueup_xpt) == 5 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, preroll_xpt_valid_f) == 7 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, preroll_xpt) == 8 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, from_src_xpt_valid_f) == 10 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, from_src_xpt) == 11 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, to_src_xpt_valid_f) == 13 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, to_src_xpt) == 14 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, tran_rate_valid_f) == 16 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, tran_rate) == 17 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, all_clear_valid_f) == 19 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, cueup_mon_mode_valid_f) == 20 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, cueup_mon_mode) == 21 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, preroll_mon_mode_valid_f) == 25 &&
              offsetof(AUTO_EX_MIXER_BEFORE_DATA, preroll_mon_mode) == 26);

// Mixer track data (the first 300 bytes of 0x8301).
typedef struct _AUTO_EX_MIXER_TRACK_DATA {
    uint8_t post_roll_xpt_valid_f, post_roll_xpt[2], post_roll_xpt_ref_time[4];
    uint8_t tran_start_valid_f, tran_start_ref_time[4];
    uint8_t edit_mon_mode_valid_f[32], edit_mon_mode[32][4], edit_mon_mode_ref_time[32][4];
} AUTO_EX_MIXER_TRACK_DATA;
static_assert(sizeof(AUTO_EX_MIXER_TRACK_DATA) == 300);
static_assert(offsetof(AUTO_EX_MIXER_TRACK_DATA, post_roll_xpt_ref_time) == 3 &&
              offsetof(AUTO_EX_MIXER_TRACK_DATA, tran_start_valid_f) == 7 &&
              offsetof(AUTO_EX_MIXER_TRACK_DATA, tran_start_ref_time) == 8 &&
              offsetof(AUTO_EX_MIXER_TRACK_DATA, edit_mon_mode_valid_f) == 12 &&
              offsetof(AUTO_EX_MIXER_TRACK_DATA, edit_mon_mode) == 44 &&
              offsetof(AUTO_EX_MIXER_TRACK_DATA, edit_mon_mode_ref_time) == 172);

// One non-stop mixer entry (0x8304, up to 201 a message).
typedef struct _NS_REC_MIXER_DATA {
    uint8_t data_f, frm_xpt, to_xpt;
} NS_REC_MIXER_DATA;
static_assert(sizeof(NS_REC_MIXER_DATA) == 3);

// Device track: system header, events, control records.
typedef struct _ZEK_AX_DEV_SYS_DATA {
    uint8_t ax_type, ax_mode, usr_bit[4], preroll[4], postroll[4];
} ZEK_AX_DEV_SYS_DATA;
static_assert(sizeof(ZEK_AX_DEV_SYS_DATA) == 14);
static_assert(offsetof(ZEK_AX_DEV_SYS_DATA, usr_bit) == 2 && offsetof(ZEK_AX_DEV_SYS_DATA, preroll) == 6 &&
              offsetof(ZEK_AX_DEV_SYS_DATA, postroll) == 10);
typedef struct _ZEK_AX_DEV_EVT_DATA {
    uint8_t map[4], time[4];
} ZEK_AX_DEV_EVT_DATA;
static_assert(sizeof(ZEK_AX_DEV_EVT_DATA) == 8 && offsetof(ZEK_AX_DEV_EVT_DATA, time) == 4);
typedef struct _ZEK_AX_DEV_CTL_DATA {
    uint8_t log_id, port_num, ctl_type, edit_inf, exec_inf, syc_type, tc_type, tc_src;
    int8_t io_dly;
    uint8_t vtr_cnst[16], ddr_name[24], speed[4], ref_in[4], ref_out[4], tape_in[4];
} ZEK_AX_DEV_CTL_DATA;
static_assert(sizeof(ZEK_AX_DEV_CTL_DATA) == 65);
static_assert(offsetof(ZEK_AX_DEV_CTL_DATA, tc_src) == 7 && offsetof(ZEK_AX_DEV_CTL_DATA, io_dly) == 8 &&
              offsetof(ZEK_AX_DEV_CTL_DATA, vtr_cnst) == 9 && offsetof(ZEK_AX_DEV_CTL_DATA, ddr_name) == 25 &&
              offsetof(ZEK_AX_DEV_CTL_DATA, speed) == 49 && offsetof(ZEK_AX_DEV_CTL_DATA, ref_in) == 53 &&
              offsetof(ZEK_AX_DEV_CTL_DATA, ref_out) == 57 && offsetof(ZEK_AX_DEV_CTL_DATA, tape_in) == 61);

// One GPI entry of the GPI track.
typedef struct _ZEK_GPI_EVT_DATA {
    uint8_t port, repeat, dly, time[4], interval[4];
} ZEK_GPI_EVT_DATA;
static_assert(sizeof(ZEK_GPI_EVT_DATA) == 11);
static_assert(offsetof(ZEK_GPI_EVT_DATA, dly) == 2 && offsetof(ZEK_GPI_EVT_DATA, time) == 3 &&
              offsetof(ZEK_GPI_EVT_DATA, interval) == 7);

// One key-frame control command of the key-frame track.
typedef struct _ZEK_AX_KF_CTRL {
    uint8_t lgid, ctrl_mode, tc_type, pos[4], offset[4], spd[4];
} ZEK_AX_KF_CTRL;
static_assert(sizeof(ZEK_AX_KF_CTRL) == 15);
static_assert(offsetof(ZEK_AX_KF_CTRL, tc_type) == 2 && offsetof(ZEK_AX_KF_CTRL, pos) == 3 &&
              offsetof(ZEK_AX_KF_CTRL, offset) == 7 && offsetof(ZEK_AX_KF_CTRL, spd) == 11);

// One frame-memory command of the frame-memory track.
typedef struct _AX_FM_CMD {
    uint8_t lgid, sts, name[9], tc_type, delay[4], ref_out[4], pos[4], in[4], dur[4];
} AX_FM_CMD;
static_assert(sizeof(AX_FM_CMD) == 32);
static_assert(offsetof(AX_FM_CMD, name) == 2 && offsetof(AX_FM_CMD, tc_type) == 11 &&
              offsetof(AX_FM_CMD, delay) == 12 && offsetof(AX_FM_CMD, ref_out) == 16 && offsetof(AX_FM_CMD, pos) == 20 &&
              offsetof(AX_FM_CMD, in) == 24 && offsetof(AX_FM_CMD, dur) == 28);

// One edit of the non-stop plan, host order (filled by the EDL engine).
typedef struct _NS_REC_EDT_INF {
    int32_t rdur, adur;
    uint16_t rate, ptrn;
    uint8_t edtinf, efftype, swxpt[2], mxxpt[2];
} NS_REC_EDT_INF;
static_assert(sizeof(NS_REC_EDT_INF) == 18);
static_assert(offsetof(NS_REC_EDT_INF, rate) == 8 && offsetof(NS_REC_EDT_INF, ptrn) == 10 &&
              offsetof(NS_REC_EDT_INF, edtinf) == 12 && offsetof(NS_REC_EDT_INF, efftype) == 13 &&
              offsetof(NS_REC_EDT_INF, swxpt) == 14 && offsetof(NS_REC_EDT_INF, mxxpt) == 16);
#pragma pack(pop)

// Variable-length groups: host-order length and the bytes.
typedef struct _AX_MSG_DATA {
    uint32_t len;
    uint8_t msg[1024];
} AX_SWER_LEARN_DATA, AX_SWER_VP_DATA, AX_MIXER_LEARN_DATA;
static_assert(offsetof(_AX_MSG_DATA, msg) == 4);
// The 288 control bytes of colour-corrector channel 0 / 1 in the DC, or null.
typedef struct _AX_SWER_CCR_DATA {
    const uint8_t *p_data[2];
} AX_SWER_CCR_DATA;
// Header 14, event count 1 and 34 events of 8, control count 1 and 16
// control records of 65.
typedef struct _AX_DEV_TRACK_DATA {
    uint32_t len;
    uint8_t data[1328];
} AX_DEV_TRACK_DATA;
static_assert(sizeof(ZEK_AX_DEV_SYS_DATA) + 1 + 34 * sizeof(ZEK_AX_DEV_EVT_DATA) + 1 +
                  16 * sizeof(ZEK_AX_DEV_CTL_DATA) == sizeof(AX_DEV_TRACK_DATA::data));
typedef struct _AX_GPI_TRACK_DATA {
    uint32_t len;
    uint8_t data[2818];
} AX_GPI_TRACK_DATA;
static_assert(256 * sizeof(ZEK_GPI_EVT_DATA) <= sizeof(AX_GPI_TRACK_DATA::data), "room for 256 GPI entries");
// Count byte and up to 20 commands.
typedef struct _AX_KF_TRACK_DATA {
    uint32_t len;
    uint8_t data[301];
} AX_KF_TRACK_DATA;
static_assert(1 + 20 * sizeof(ZEK_AX_KF_CTRL) == sizeof(AX_KF_TRACK_DATA::data));
// Count byte and up to 128 events of 7 bytes.
typedef struct _AX_KEYEVT_DATA {
    uint32_t len;
    uint8_t data[897];
} AX_KEYEVT_DATA;
static_assert(1 + 128 * 7 == sizeof(AX_KEYEVT_DATA::data));
// Up to 8 frame-memory commands.
typedef struct _AX_FM_TRACK_DATA {
    uint32_t len;
    uint8_t data[256];
} AX_FM_TRACK_DATA;
static_assert(8 * sizeof(AX_FM_CMD) == sizeof(AX_FM_TRACK_DATA::data));
// Key-frame recall events; num[i] holds the register number with its two
// bytes exchanged, so that the sender (high byte first) puts it out low
// byte first.
typedef struct _ZEK_AX_KF_EVNT {
    uint8_t cnt;
    uint8_t id[20];
    uint16_t num[20];
} ZEK_AX_KF_EVNT;
static_assert(sizeof(ZEK_AX_KF_EVNT) == 62 && offsetof(ZEK_AX_KF_EVNT, num) == 22);

// The auto-edit plan (the caller zeroes it before building).
typedef struct _AX_DATA {
    ZEK_AX_SYS_DATA ax_sys_data;
    AX_SWER_BEFORE_DATA ax_swer_before_data;
    AX_SWER_TRACK_DATA ax_swer_track_data;
    _AX_SWER_EVENT_DATA ax_swer_event_data; // host order
    AX_SWER_LEARN_DATA ax_swer_learn_data;
    AX_SWER_VP_DATA ax_swer_vp_data;
    AX_SWER_CCR_DATA ax_swer_ccr_data;
    AUTO_EX_MIXER_BEFORE_DATA ax_mixer_before_data;
    AUTO_EX_MIXER_TRACK_DATA ax_mixer_track_data;
    uint8_t ax_mixer_track_gap[2];           // zero: bytes 300-301 of the mixer track message
    AX_MIXER_LEARN_DATA ax_mixer_learn_data; // len = bytes 302-305, msg[0..2] = bytes 306-308
    AX_DEV_TRACK_DATA ax_dev_track_data;
    AX_GPI_TRACK_DATA ax_gpi_track_data;
    AX_KF_TRACK_DATA ax_kf_track_data;
    AX_KEYEVT_DATA ax_keyevt_data;
    ZEK_AX_KF_EVNT ax_kf_event_data;
    AX_FM_TRACK_DATA ax_fm_track_data;
    uint32_t ax_evt_bit; // AX_EVT_*
} AX_DATA;
static_assert(offsetof(AX_DATA, ax_mixer_track_gap) == offsetof(AX_DATA, ax_mixer_track_data) + 300 &&
                  offsetof(AX_DATA, ax_mixer_learn_data) == offsetof(AX_DATA, ax_mixer_track_data) + 302 &&
                  offsetof(AX_DATA, ax_mixer_learn_data) + offsetof(_AX_MSG_DATA, msg) ==
                      offsetof(AX_DATA, ax_mixer_track_data) + 306,
              "the mixer track message carries the 9 bytes behind the record");

// The non-stop plan (filled by the EDL engine's non-stop check; about
// 190 KB: never on the stack).
typedef struct _NS_REC_INF {
    uint16_t cnt;
    DC_EMD edtmd;
    TCPOS inpos[LOGID_MAX]; // field count -1 when not set
    int32_t offset[LOGID_MAX];
    char devfile[LOGID_MAX][24];
    FMFILEDATA fmfile[LOGID_MAX];
    uint32_t startpos, totalCount, curEditOffset;
    NS_REC_EDT_INF inf[9999];
} NS_REC_INF;
// Input of the non-stop check. In memory only: the reel references are
// pointers here, so the record is not the board's 585 bytes.
typedef struct _NS_REC_SRC {
    const uint8_t *pReel[LOGID_MAX];
    uint16_t swxpt[LOGID_MAX];
    uint16_t mxxpt[LOGID_MAX]; // 0xFFFF none
    uint8_t option;            // bit 0 skip record, bit 1 continuous record
} NS_REC_SRC;

// Plan-wide state (defined with the plan builder).
extern uint16_t Ax_Data_Send_F;
extern uint32_t Ax_Rec_Op;                  // bit 0 may be stored, bit 1 last edit of the list
extern uint32_t Ax_Data_LgId_Bitmap[3];     // ids with a device-control record
extern uint8_t Sync_Play_Send_F;            // 8 device track, 0x20 key-frame track
