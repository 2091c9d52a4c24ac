// Key Frame menu: how the switcher interpolates between key frames of an
// effect timeline, per key-frame region and parameter group (crosspoint
// switching, hue direction, curve shape), the spline parameters of curved
// paths, and the default key-frame duration of the switcher.
//
// Key-frame items live in region 0x21: [0x21][cmd1][key-frame region 1-16]
// [group] and, for the spline parameters, [parameter]. The key-frame region
// comes from the record's aid, the group from num_arg1, the parameter (or,
// on the hue/curve rows, the nibble) from num_arg2.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/swr_values.h"
#include "varnix/menutree/switcher/roots/roots.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr uint8_t KTR_EA_KEYFRAME = 0x21;
inline constexpr uint8_t KF_CMD1_PATHTYPE = 0x41; // hue (high nibble) and curve (low nibble)
inline constexpr uint8_t KF_CMD1_XPT = 0x43;      // crosspoint switching
inline constexpr uint8_t KF_CMD1_SPLINE = 0x69;   // spline parameters, 16-bit
inline constexpr int KF_REGION_MAX = 16;
inline constexpr int KF_SPLINE_SCALE = 65;

// num_arg2 of the hue/curve rows and of the spline rows.
enum : uint16_t {
    KF_NIBBLE_HUE = 2,
    KF_NIBBLE_CURVE = 3,
    KF_SPLINE_TENS = 1,
    KF_SPLINE_BIAS = 2,
    KF_SPLINE_CONT = 3,
};

// The path-type value tables.
extern const KtrValRow val_keyframepathtype_Xpt[];
extern const KtrValRow val_keyframepathtype_Hue[];
extern const KtrValRow val_keyframepathtype_Curve[];
extern const KtrValRow val_keyframepathtype_Curve_nospline[];
extern const KtrValRow val_keyframepathtype_Curve_offstep[];

// The curve table of a parameter group.
const KtrValRow *ktr_kf_curve_table(int group);
// Groups whose curve code replaces the whole path-type byte (the key
// transitions and the monitors).
bool ktr_kf_whole_byte_group(int group);
// The value table of a path-type item (cmd1 0x41 with nibble num_arg2, or
// 0x43) of a group; null when there is none.
const KtrValRow *ktr_kf_pathtype_table(uint8_t cmd1, uint16_t num_arg2, int group);

// Hue/curve (0x41) and crosspoint (0x43) rows. Verbs 2-14 (9-11 and 13
// refused); a write of a hue or curve merges the code with the other
// nibble of the current byte.
int ktr_enc_byte_keyframe_path(ClientCmdData_t *record, CmdData **list);
// The code of the record's value text for the item of msg (from its host
// byte, group after cmd2), written right after the message's last byte
// (the caller counts it). 0, or -1 (logged) when the region is not 0x21,
// the item has no table or the text is not in it.
int ktr_enc_convert_kf_pathtype(unsigned char *msg, const ClientCmdData_t *record);
// The current data byte of the path-type item of msg (from its host byte),
// read with cmd1 (the write bit cleared).
int ktr_read_kfPathType(const unsigned char *msg, uint8_t cmd1);
int ktr_dec_byte_keyframe_path(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The text of the data byte of a path-type answer (from its host byte, the
// byte last, length bytes long) for the nibble num_arg2. 0, or -1 (logged,
// empty text) when no row has the code.
int ktr_dec_convert_kf_pathtype(const unsigned char *reply, int length, char *text, uint16_t num_arg2, int size);

// Spline parameters Tens, Bias, Cont (cmd1 0x69, 16-bit, scale type 65).
int ktr_enc_keyframe_curve_param(ClientCmdData_t *record, CmdData **list);
int ktr_dec_keyframe_curve_param(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// msg from its class byte. Text to code: "diff" and a number is sent as it
// is (1), any other text through the scale type (0), the 16-bit value
// written big-endian after the message's last byte (the caller counts it);
// code to text: the last two bytes in host order. -1 when the region is
// not 0x21 or the text is not a number (nothing written).
int ktr_convert_kf_short(unsigned char *msg, char *text, int direction, int scvindex, int size);

// The default key-frame duration (ktr_enc_kfduration, sys_enc_kfduration)
// is declared in roots.h.

// The tables below KeyFrame_tbl that have names of their own.
extern const CmdString_t KeyFramePath_tbl[];
extern const CmdString_t KF_Me_tbl[];
extern const CmdString_t KF_PP_tbl[];
extern const CmdString_t KF_User_tbl[];
extern const CmdString_t KF_MeKey1_tbl[];
extern const CmdString_t KF_MeKey2_tbl[];
extern const CmdString_t KF_MeKey3_tbl[];
extern const CmdString_t KF_MeKey4_tbl[];
extern const CmdString_t KF_MeBkgdUtil_tbl[];
extern const CmdString_t KF_MeWipeVQEWipe_tbl[];
extern const CmdString_t KF_Vqe3DTransLoc_tbl[];
extern const CmdString_t KF_Vqe3DTransGlb_tbl[];
extern const CmdString_t KF_VqeEffect_tbl[];
extern const CmdString_t KF_VqeGlobalEffect_tbl[];
extern const CmdString_t KF_3DTrans_tbl[];
extern const CmdString_t KF_Effect_tbl[];
extern const CmdString_t KF_GlobalEffect_tbl[];
extern const CmdString_t KF_All_tbl[];
extern const CmdString_t KeyFrameVqeWipe_tbl[];
extern const CmdString_t KeyFrameVqeWipePtn_tbl[];
extern const CmdString_t KeyFrameRegionSelecte_tbl[];
extern const CmdString_t KeyFrameRegionEnable_tbl[];
