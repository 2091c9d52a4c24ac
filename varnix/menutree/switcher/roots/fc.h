// Format converter items: the switcher's format converters on 16 inputs
// (channels 0-15) and 4 outputs (channels 16-19), items [0x20][0x1A][cmd2]
// [channel]. Copies between converters, the signal format record, the
// edge-crop and letterbox positions, and the FC format of each switcher.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/roots/roots.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr uint8_t FC_CMD1 = 0x1A;
inline constexpr uint8_t FC_CMD2_FORMAT = 0x00;
inline constexpr uint8_t FC_CMD2_EC_POS = 0x08;
inline constexpr uint8_t FC_CMD2_LB_POS = 0x0A;
inline constexpr uint8_t FC_CMD2_COPY = 0x15;
inline constexpr uint8_t FC_CMD2_SIGNAL_FORMAT = 0x16;
inline constexpr uint8_t FC_CMD2_UNDO = 0xFF;
inline constexpr int FC_CHANNELS = 20;
inline constexpr int FC_SIGNAL_FORMAT_SIZE = 9;
inline constexpr int FC_FORMAT_SIZE = 6;
inline constexpr uint8_t FC_FORMAT_UNSET = 255;

// Copy In (num_arg1 0), Copy Out (1) and Undo (2) of converter settings.
// Put and set only; the value of a copy is "first,last,destination"
// (converters counted from 1).
int ktr_enc_format_converter(ClientCmdData_t *record, CmdData **list);

// The nine-byte signal format record [0x20][0x1A][0x16].
int ktr_enc_fcsignalformat(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fcsignalformat(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The record as the switcher mirror holds it (out: nine bytes; all 255
// when the mirror has no answer); 0.
int is_fcsignal_format(uint8_t out[FC_SIGNAL_FORMAT_SIZE]);

// The position range of a channel's edge-crop (EC) or letterbox (LB)
// position under a signal format record: the text runs from -half to
// range - half, the code from 0 to range. false when the record holds 255
// in a byte the item needs or a combination without a range.
struct FcRange {
    int half;
    int range;
};
bool fc_ec_range(const uint8_t record[FC_SIGNAL_FORMAT_SIZE], int channel, FcRange *out);
bool fc_lb_range(const uint8_t record[FC_SIGNAL_FORMAT_SIZE], int channel, FcRange *out);

int ktr_enc_fcec_position(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fcec_position(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_fclb_position(ClientCmdData_t *record, CmdData **list);
int ktr_dec_fclb_position(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The FC format of switcher 1 (row num_arg1 1) or 2 (2): six bytes
// [0x20][0x1A][0x00], sent to that switcher only.
int sys_enc_format_fcformat(ClientCmdData_t *record, CmdData **list);
int sys_dec_format_fcformat(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Copy Swap@Format Converter (and Copy/Swap@Format Converter).
extern const CmdString_t CopySwapV02H01_tbl[];
