// The panel message codec: the header every panel leaf writes, the rules
// by verb the panel encoders share, the generic byte, 16-bit, indexed and
// multi-command encoders with their decoders, the panel's value tables and
// the conversion between value text and code byte, the sub-decoders other
// trees read panel items with, and the small reads through which the
// daemon asks the panel mirror about this panel.
//
// A panel message is [host 0][class 4][count, 16-bit][aid, 16-bit]
// [command id, 16-bit, bit 15 = write][index bytes][value], all
// big-endian; count is the number of bytes after the count field.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Byte positions inside a panel message (counted from the host byte).
enum : int {
    PNL_POS_HOST = 0,
    PNL_POS_CLASS = 1,
    PNL_POS_COUNT = 2,
    PNL_POS_AID = 4,
    PNL_POS_CMD = 6,
    PNL_POS_DATA = 8,
};
inline constexpr uint8_t PNL_WRITE = 0x80; // write flag: bit 7 of the byte at PNL_POS_CMD

// Room of the decoders' query buffers: a stored request plus what the
// mirror appends to it.
inline constexpr int PNL_QUERY_SIZE = CMDDATA_SIZE + 64;

// One row of a panel value table; a table ends with a row whose text is
// null. Text to code takes the first row with that text, code to text the
// first row with that code.
struct PnlValRow {
    const char *text;
    int32_t code;
};
struct PnlValTable {
    const char *name;
    const PnlValRow *rows;
};
// Every panel value table by its name (tests and listings).
extern const PnlValTable PnlValue_tbls[];
extern const int PnlValue_tblcount;
const PnlValRow *pnl_value_table(const char *name);
// Row i of the byte conversion's choice of table (tests and listings): the
// aid, the first command id it serves and its table (null where the byte is
// a number); -1 past the last row.
int pnl_byte_conv_at(int i, uint16_t *aid, uint16_t *first, const PnlValRow **table);

// Directions of the converters.
enum : int { PNL_TEXT2CODE = 1, PNL_CODE2TEXT = 2 };

// ---- header and message nodes --------------------------------------------

// Writes host 0, class 4, count 4, the record's aid and the row's cmd1 at
// the end of node and adds 8 to its length; 0, -1 without row or room.
int pnl_pack_pnlheader(const ClientCmdData_t *record, CmdData *node);

// ---- generic encoders (menu-tree row convention) -------------------------

int pnl_enc_byte_std(ClientCmdData_t *record, CmdData **list);
int pnl_enc_short_std(ClientCmdData_t *record, CmdData **list);
int pnl_enc_byte_std_with_numarg1(ClientCmdData_t *record, CmdData **list);
int pnl_enc_byte_std_with_numarg12(ClientCmdData_t *record, CmdData **list);
int pnl_enc_short_x2_std(ClientCmdData_t *record, CmdData **list);
int pnl_enc_commonknob(ClientCmdData_t *record, CmdData **list);
int pnl_enc_versioninfo(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ipaddr(ClientCmdData_t *record, CmdData **list);
int pnl_enc_topmenu(ClientCmdData_t *record, CmdData **list);
int pnl_enc_vqerefch(ClientCmdData_t *record, CmdData **list);
int pnl_enc_vqeselch(ClientCmdData_t *record, CmdData **list);
// One message per command id of ids (n of them), chained; a value that
// does not convert empties only its own node.
int pnl_enc_byte_multiple_cmd(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);
int pnl_enc_short_multiple_cmd(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n);

// ---- standard decoders (menu-tree row convention) ------------------------

// The item's text when it changed (or TallyMode), else an empty value: 0;
// -1 when the message cannot be repacked or the changed item holds a code
// without a text.
int pnl_dec_byte_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_short_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_short_x2_std(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_commonknob(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_vqerefch(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_vqeselch(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_versioninfo(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_topmenu(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_ipaddr(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- sub-decoders for decoders of other trees ----------------------------
// length: the stored frame's length + 2; framed: the 16-bit big-endian
// frame length followed by the stored read message; out: the item's raw
// field. They read the mirror, copy the field and release the item; 0 when
// the item had changed, 1 when not, -1 when the repack failed.

int pnl_dec_shotbox_attribute(int length, const unsigned char *framed, unsigned char *out);   // 1 byte
int pnl_dec_shotbox_label(int length, const unsigned char *framed, char *out);                // 8 + NUL
int pnl_dec_shotbox_contents(int length, const unsigned char *framed, unsigned char *out);    // 136 bytes
int pnl_dec_ms_snapshot_register_list_attr(int length, const unsigned char *framed, unsigned char *out); // 1
int pnl_dec_ms_snapshot_register_list_label(int length, const unsigned char *framed, char *out);        // 8 + NUL
// 45 big-endian 16-bit column values (90 bytes) as the panel sent them.
int pnl_dec_ms_snapshot_register_list_contents(int length, const unsigned char *framed, unsigned char *out);
int pnl_dec_xptassign(int length, const unsigned char *framed, uint16_t *out);
int pnl_dec_xpttableassign(int length, const unsigned char *framed, unsigned char *out);
int pnl_dec_auxassign(int length, const unsigned char *framed, uint16_t *out);
// These two count TallyMode as a change. value gets the text (size bytes).
int pnl_dec_byte_std_setup(int length, const unsigned char *framed, char *value, int size);
int pnl_dec_short_std_setup(int length, const unsigned char *framed, uint16_t *out);

// ---- conversion ----------------------------------------------------------

// msg is given from its class byte on. Text to code writes the code right
// after the message's last byte (the caller counts it); code to text reads
// the message's last byte into text (size bytes). 0, or -1 when no table
// applies or the lookup fails (text then empty). A code without a text is
// logged as a fault the first time for its area, command and code, later
// at the debug level.
int pnl_convert_byte_std(unsigned char *msg, char *text, int direction, int size);
// Forgets which codes without a text have been logged (start-up and tests).
void pnl_forget_unknown_codes();
// 16-bit values: scvindex -1 (0xFFFF) a plain number, otherwise a scale
// type; code to text reads the last two bytes in host order (as the
// mirror answers), text to code writes two big-endian bytes.
int pnl_convert_short_std(unsigned char *msg, char *text, int direction, int scvindex, int size);

// Copies a stored request (length = frame length + 2; framed = the 16-bit
// frame length, then the message) into query (PNL_QUERY_SIZE bytes); -1
// with the log line when the frame length is not length - 2, or when the
// message's own count or size does not fit.
int pnl_dec_pack_pnlcommand(int length, const unsigned char *framed, unsigned char *query);

// ---- panel reads ---------------------------------------------------------

// request is given from its class byte on ([4][count][aid][cmd][index]).
int pnl_read_data1(const unsigned char *request);
int pnl_read_data2(const unsigned char *request);
int pnl_read_xptassign(int a, int b);
int is_xpt_inhibit(int a, int b);
int pnl_read_auxassign(int a, int b);
int is_aux_inhibit(int a, int b);
int pnl_read_nexttrans();
int pnl_read_procstatus(int n);
int pnl_read_framerate();
int pnl_read_ipaddr(unsigned char *out);
int pnl_read_unitid();
int pnl_read_myhostid();
int pnl_read_ctrllanid();
int is_pnl_dualprocmode();
int is_pnl_singleproc3g();
int pnl_read_funclist(unsigned char *out);
int is_pnl_funclist_supported(int n);
int initial_pnl_funclist();
uint32_t pnl_read_vdcount();

// Mirror writes of the effects-processor channel item, as if the panel had
// reported them.
int pnl_set_vqerefch(uint32_t mask);
int pnl_set_vqeselch(uint32_t mask);

// Queues the self-diagnosis reads of processor host (0 the panel).
int pnl_read_self_diagnosis(int host);

// ---- small helpers -------------------------------------------------------

int pnl_bintobcd(int v);
int pnl_bcdtobin(int b);
// Bit n (0-63) of the hexadecimal number in text (its last 16 digits).
int is_regionbitmap_on(const char *text, int n);
int is_vqeregion(int id);
int is_dev_pbus_region(int id);
