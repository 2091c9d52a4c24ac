// The switcher command frame shared by every leaf of the switcher tree:
// message header and key offset, choice of the target switcher, fan-out of
// one message to several switchers, the default wraps, and the read side
// every decoder uses (repack the subscribed query, read the mirror).
//
// A switcher message is [host][class 3][count][ea][cmd1][cmd2][index][value];
// count is the number of bytes after itself, multi-byte values big-endian.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Byte positions inside a switcher message (counted from the host byte).
enum : int {
    KTR_POS_HOST = 0,
    KTR_POS_CLASS = 1,
    KTR_POS_COUNT = 2,
    KTR_POS_EA = 3,
    KTR_POS_CMD1 = 4,
    KTR_POS_CMD2 = 5,
    KTR_POS_INDEX = 6,
};

// Bits of ClientCmdData_t::sendhostinfo.
inline constexpr uint16_t SHI_KEEPHOST = 0x1000;    // keep the host byte of the header
inline constexpr uint16_t SHI_SETUPTARGET = 0x2000; // send to the Engineering Setup target
inline constexpr uint16_t SHI_HOSTMASK = 0x3000;
inline constexpr uint16_t SHI_SPLITBOTH = 0x8000;   // send a both-switchers message twice

// Target selectors of a send (bits 4-5 name the switchers).
inline constexpr uint16_t SWR_SEL_KEEP = 0x00;
inline constexpr uint16_t SWR_SEL_SWR1 = 0x10;
inline constexpr uint16_t SWR_SEL_SWR2 = 0x20;
inline constexpr uint16_t SWR_SEL_BOTH = 0x30;

inline constexpr uint8_t KTR_WRITE = 0x80;   // write bit of cmd1
inline constexpr uint8_t KTR_ABSOLUTE = 0x08; // absolute mark of cmd1 / cmd2
inline constexpr uint8_t KTR_EA_SETUP = 0x20; // region of the setup items

// Header: host, class 3, count 3, ea, cmd1 with key offset, cmd2; length += 6.
int ktr_enc_pack_ktrheader(const ClientCmdData_t *record, CmdData *node);
// The same without cmd2: count 2, length += 5.
int ktr_enc_pack_ktrheader_nocmd2(const ClientCmdData_t *record, CmdData *node);
// Bytes 1-5 only; the host byte is left as it is; length += 6.
int ktr_enc_pack_ktrheader_nohost(const ClientCmdData_t *record, CmdData *node);

// Adds the offset of key keyid to *cmd1 (0x30-0x35 step 8, 0x50 step 1, 0x60
// and 0x62 step 4); -1 for a cmd1 that has no key family (left unchanged).
int ktr_extract_keyid(uint8_t *cmd1, uint8_t keyid);
// Key number 0-3 of a message given from its class byte on, or -1.
int ktr_get_keyid(const unsigned char *msg);

// Host of a new message with region ea and cmd1; -1 when this panel's
// connection record is missing (*host is then 1).
int ktr_get_real_hostid(uint8_t *host, uint8_t ea, uint8_t cmd1);
// Target selector of a send (SWR_SEL_*); -1 when the connection record is
// missing (*selector is then SWR_SEL_SWR1).
int ktr_get_real_sendhostid(uint16_t *selector, const ClientCmdData_t *record);
// Rewrites the host bytes for the selector and splits both-switchers
// messages when the record asks for it; the number of nodes.
int ktr_create_commands_hostmap(const ClientCmdData_t *record, CmdData *list, uint16_t selector);
// The fan-out every encoder ends with; 0, or -1 as ktr_get_real_sendhostid.
int ktr_update_cmddata_host(const ClientCmdData_t *record, CmdData *list);
// Moves *node to the last node of its list; the number of nodes.
int ktr_get_cmddata_end(CmdData **node);

// Host of a mirror read for a subscriber; -1 when it cannot be decided
// (*host is then unchanged).
int ktr_get_real_refhostid(const ClientReqDataQueue_t *entry, uint8_t *host);
// Copies a framed message (length = message length + 2, framed = the
// 16-bit big-endian length and the message) into out (CMDDATA_SIZE bytes)
// with the host byte replaced by the subscriber's reference host.
int ktr_dec_pack_ktrcommand(int length, const unsigned char *framed, unsigned char *out,
                            const ClientReqDataQueue_t *entry);

// Mirror reads for the leaves' own use. query is given from its class byte
// on: class, count, ea, cmd1, cmd2, index bytes.
int ktr_read_data1(unsigned char *query);
int ktr_read_data3(const unsigned char *query, unsigned char *dst);
uint32_t ktr_read_data4(const unsigned char *query);
int ktr_read_data6(const unsigned char *query, unsigned char *dst);
int ktr_read_data18(const unsigned char *query, unsigned char *dst);
// Video format code of a switcher, and the aspect code stored under n.
int ktr_read_videoformat(uint8_t host);
int ktr_read_aspect(uint8_t host, uint8_t n);

// Switcher operating modes (from switcher 1's function list and the panel).
int is_swr_dualprocmode();
int is_swr_singleproc3g();
// Dual simultaneous mode of the panel or dual-processor switcher.
int ktr_is_dual_operation();

// The default wrap: turns the query in node into the switcher's
// default-recall message for it (cmd1 gets the write bit); 0.
int ktr_enc_wrap_default(CmdData *node);

// Encoder of the branch rows for the default verb.
int ktr_enc_defaultrecall(ClientCmdData_t *record, CmdData **list);
// Encoder that builds nothing (the top-level row "null").
int ktr_enc_nop(ClientCmdData_t *record, CmdData **list);

// The read side of a standard decoder: repacks the subscription's first
// query into answer (CMDDATA_SIZE + 64 bytes) for the subscriber's host and
// reads the item from the mirror; the item's flag byte, or -1. On success
// *length is the answer's whole length (count + 3).
int ktr_dec_read_subscribed(Clientdmb *block, ClientReqDataQueue_t *entry, unsigned char *answer,
                            int *length);
inline constexpr int KTR_ANSWER_SIZE = CMDDATA_SIZE + 64;

// Logs a built message list at log level 0 or below ("*cmddata = ").
void ktr_log_cmddata(const char *caller, const CmdData *list);
