// The effects-processor message frame: the header builders, the choice of
// the target effects processors (hosts) and channels of a command with the
// fan-out of one encoded message into one message per host and channel,
// and on the way back the choice of the processor and channel a
// subscribed item is read from.
//
// An effects-processor message is [host][class 8][count][channel mask]
// [cmd1, bit 7 = write][cmd2, 16-bit big-endian][data]; count is the
// number of bytes after itself (4 plus the data).
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Byte positions inside an effects-processor message.
enum : int {
    VQE_POS_HOST = 0,
    VQE_POS_CLASS = 1,
    VQE_POS_COUNT = 2,
    VQE_POS_CHANNEL = 3,
    VQE_POS_CMD1 = 4,
    VQE_POS_CMD2 = 5,
    VQE_POS_DATA = 7,
};
inline constexpr uint8_t VQE_WRITE = 0x80;

// Bits of ClientCmdData_t::vqe_sendcm.
inline constexpr uint16_t VQE_SENDCM_MASK = 0x00FF;     // explicit channel mask
inline constexpr uint16_t VQE_SENDCM_EXPLICIT = 0x0100; // channel rule: the mask, 1 when empty
inline constexpr uint16_t VQE_SENDCM_BYCMD = 0x0200;    // channel rule: the command table
inline constexpr uint16_t VQE_SENDCM_SECOND = 0x0400;   // the second processor of a side
inline constexpr uint16_t VQE_SENDCM_SPLIT = 0x0800;    // one message per channel
// Bits of ClientCmdData_t::sendhostinfo.
inline constexpr uint16_t VQE_SHI_NOTARGET = 0x1000;
inline constexpr uint16_t VQE_SHI_SETUPSIDE = 0x2000;
inline constexpr uint16_t VQE_SHI_CHOOSE = 0x4000;
inline constexpr uint16_t VQE_SHI_EACH = 0x8000;

// Host id of a host mask 1-15 (bit 0 VQE1 ... bit 3 VQE4); 0 for mask 0
// or above 15.
uint8_t vqe_hostid_of_mask(unsigned mask);

// ---- header builders (each adds its bytes to the node's length) ----------

// Host from vqe_get_real_hostid, class 8, count 4, channel mask by
// vqe_chinfo (0x0F, 0xF0, 0xFF), cmd1, cmd2.
int vqe_pack_vqeheader(ClientCmdData_t *record, CmdData *node);
// Host unit + 2, class 8, count 4, the given channel mask, cmd1, cmd2.
int vqe_pack_vqeheader_with_host_cm(ClientCmdData_t *record, CmdData *node, int unit, uint8_t mask);
// Class 8, count 4, cmd1, cmd2; host and channel left 0 for
// vqe_update_cmddata_hostcm.
int vqe_pack_vqeheader_nohostcm(ClientCmdData_t *record, CmdData *node);

// ---- target resolution ---------------------------------------------------
// The hints are optional (null for none): host_hint is a channel number
// (cmd1 0) or a register / region number (cmd1 104), channel_hint the
// channel or region number some commands add to num_arg1. The switcher
// snapshot encoders pass their region number as both.

// Decides hosts and channels of every message of list and fans it out;
// the number of messages, 0 when no target was found (list unchanged).
int vqe_update_cmddata_hostcm(ClientCmdData_t *record, CmdData *list, const int32_t *host_hint,
                              const int32_t *channel_hint);
// The same, one message per processor and per channel.
int vqe_update_cmddata_hostcm_each(ClientCmdData_t *record, CmdData *list, const int32_t *host_hint,
                                   const int32_t *channel_hint);
// Moves *node to the last node of its list; the number of nodes (0 for an
// empty list).
int vqe_get_cmddata_end(CmdData **node);

// The steps of the resolution (tests and callers that need one of them).
int vqe_get_real_hostid(unsigned char *message);
int vqe_get_real_sendhostid(uint16_t *mask, ClientCmdData_t *record, const unsigned char *message,
                            const int32_t *host_hint);
int vqe_get_real_sendhostid_dualproc(uint16_t *mask, ClientCmdData_t *record, const unsigned char *message);
// 1 when the default channel group was used, else 0.
int vqe_get_real_sendcm(uint8_t *channels, const ClientCmdData_t *record, const unsigned char *message,
                        const int32_t *channel_hint);
int vqe_get_defaultch(uint8_t *channels, const ClientCmdData_t *record);
int vqe_create_commands_hostmap(const ClientCmdData_t *record, CmdData *list, uint16_t mask);
int vqe_create_commands_channelmap(const ClientCmdData_t *record, CmdData *list, uint8_t channels, int use_default);

// Narrow the requested mask *mask with the panel's reference or selected
// channel byte of effects processor host (3-6).
int vqe_get_refch(uint8_t host, uint8_t *mask);
int vqe_get_selch(uint8_t host, uint8_t *mask);
// The narrowing rule itself: requested mask r, panel byte p.
uint8_t vqe_narrow_channel(uint8_t r, uint8_t p);

// ---- decode side ---------------------------------------------------------

// Copies one stored read message (length = frame length + 2; stored = the
// 16-bit frame length, then the message) into out (CMDDATA_SIZE + 64
// bytes); -1 with the log line on a length mismatch.
int vqe_dec_pack_vqecommand(int length, const unsigned char *stored, unsigned char *out);
// The same, logging a mismatch and going on; host and channel replaced by
// the subscriber's reference processor and channel.
int vqe_dec_pack_vqecommand_refch(int length, const unsigned char *stored, unsigned char *out,
                                  const ClientReqDataQueue_t *subscriber);
int vqe_get_real_host_refcm(unsigned char *message, uint8_t *channel, const ClientReqDataQueue_t *subscriber,
                            const unsigned char *stored);
// Host mask of the subscriber's reference processors; 0 when none.
int vqe_get_real_refhostid(const ClientReqDataQueue_t *subscriber, const unsigned char *stored);
int vqe_get_real_refhostid_dualproc(const ClientReqDataQueue_t *subscriber, const unsigned char *stored);
int vqe_get_dec_host_and_refch(unsigned char *message, uint8_t *channel, const ClientReqDataQueue_t *subscriber);
// message[0] gets the reference processor, *channel (the requested mask)
// is narrowed by its reference channel.
int vqe_get_host_and_refch(unsigned char *message, unsigned char *channel);
int vqe_get_host_and_refch_dp(unsigned char *message, unsigned char *channel);

// Walk a buffer of length-prefixed stored messages; 0 and *found, or -1
// and null.
int vqe_skip_command_nohostcm(const unsigned char *list, int length, const unsigned char **found);
int vqe_skip_to_nextcommand(const unsigned char *list, int length, const unsigned char **found);

// ---- mode tests ----------------------------------------------------------

int is_vqe_dualprocmode();
int is_vqe_singleproc3g();
// 0 when message (from its class byte) is a processor-level command.
int vqe_protcol_gui_change_check(const unsigned char *from_class);
// Whether cmd1 (low 7 bits) / cmd2 is a processor-level command: column 0
// the send side, 1 the decode side.
int vqe_is_proclevel_command(uint8_t cmd1, uint16_t cmd2, int decode_side);
