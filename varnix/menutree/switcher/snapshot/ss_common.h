// What the snapshot rows share: region numbers and their codes in switcher
// messages, register kinds, the region-mask text, strict parsing of the
// comma-separated value fields, and the builders that append switcher,
// effects-processor and panel messages to an encoder's list (each kind of
// message passing its own host choice and fan-out).
#pragma once

#include <cstdint>
#include <string_view>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/switcher/leafutil.h"

inline constexpr uint8_t SS_EA = 0x21; // region code of every snapshot message

// Regions (num_arg1; bit region - 1 of a region mask).
enum : int {
    SS_RGN_PP = 1,
    SS_RGN_ME1 = 2,
    SS_RGN_ME3 = 4,
    SS_RGN_USER1 = 5,
    SS_RGN_USER8 = 12,
    SS_RGN_VQE1 = 13,
    SS_RGN_VQE8 = 20,
    SS_RGN_RTR = 21,
    SS_RGN_PPSUB = 22,
    SS_RGN_ME3SUB = 25,
    SS_RGN_LAST = 25,
};

// Register kinds (num_arg2).
enum : int {
    SS_KIND_WIPE = 0,
    SS_KIND_VQEWIPE = 1,
    SS_KIND_KEY1 = 2,
    SS_KIND_KEY4 = 5,
    SS_KIND_SNAPSHOT = 6,
};

// Registers per kind.
inline constexpr int SS_SNAP_REGS = 99;
inline constexpr int SS_WIPE_REGS = 10;
inline constexpr int SS_KEY_REGS = 4;

// Switcher snapshot commands (cmd1) and operations (cmd2).
enum : uint8_t {
    SS_CMD1_STORE = 0x00,
    SS_CMD1_SNAPSHOT = 0x08,
    SS_CMD1_MP2 = 0x09,
    SS_CMD1_RECALL = 0x10,
    SS_CMD1_SUBSTORE = 0x50,
    SS_CMD1_SUBRECALL = 0x51,
    SS_CMD1_SUB = 0x53,
    SS_CMD1_WIPEPTN = 0x55,
    SS_CMD1_VQEWIPEPTN = 0x56,
};
enum : uint8_t {
    SS_OP_STATUS = 0x00,
    SS_OP_LOCKATTR = 0x01,
    SS_OP_DISSOLVE = 0x02,
    SS_OP_GPI = 0x03,
    SS_OP_AUTOTRANS = 0x04,
    SS_OP_XPTHOLD = 0x06,
    SS_OP_DURATION = 0x08,
    SS_OP_LABEL = 0x0D,
    SS_OP_CURRENT = 0x0E,
    SS_OP_REGIONSTATUS = 0x80,
    SS_OP_DELETE = 0x81,
    SS_OP_COPY = 0x82,
    SS_OP_MOVE = 0x83,
    SS_OP_SWAP = 0x84,
    SS_OP_LOCK = 0x86,
    SS_OP_UNLOCK = 0x87,
    SS_OP_REGIONLOCK = 0x88,
    SS_OP_RECALLMODE = 0xFF, // the key recall-mode row (a panel item)
};
inline constexpr uint8_t SS_LETTER_WIPE = 0x24;    // "$"
inline constexpr uint8_t SS_LETTER_VQEWIPE = 0x25; // "%"
inline constexpr uint8_t SS_KEY_LETTER0 = 0x12;    // Key1; Key2-Key4 follow

// Effects-processor snapshot commands.
inline constexpr uint8_t SS_VQE_READ = 0x68;
inline constexpr uint8_t SS_VQE_WRITE = 0xE8;
enum : uint16_t {
    SS_VQE_COPY = 0x0010,
    SS_VQE_MOVE = 0x0011,
    SS_VQE_DELETE = 0x0012,
    SS_VQE_LOCK = 0x0013,
    SS_VQE_UNLOCK = 0x0014,
    SS_VQE_SWAP = 0x0015,
    SS_VQE_NAME = 0x001F,
    SS_VQE_ATTR20 = 0x0020,
    SS_VQE_XPTHOLD = 0x0021,
    SS_VQE_DISSOLVE = 0x0022,
    SS_VQE_DURATION = 0x0023,
    SS_VQE_GPI = 0x0024,
    SS_VQE_BANKSTATUS = 0x0040,
    SS_VQE_BANKLOCK = 0x0041,
};

// Panel areas and router commands.
inline constexpr uint16_t SS_AID_KEYSS = 11;
inline constexpr uint16_t SS_AID_RTR = 0x0013;
enum : uint16_t {
    SS_RTR_LABEL = 0x0000,
    SS_RTR_LOCK = 0x0001,
    SS_RTR_XPT = 0x0007,
    SS_RTR_COPY = 0x0100,
    SS_RTR_MOVE = 0x0101,
    SS_RTR_DELETE = 0x0102,
    SS_RTR_SWAP = 0x0104,
    SS_PNL_WRITE = 0x8000,
};
inline constexpr uint16_t SS_KEYSS_RECALLMODE = 0x0004;

inline constexpr int SS_NAME_SENT = 8;  // characters of a name that a rename sends

// ---- regions ---------------------------------------------------------------

inline bool ss_is_swr_region(int r) { return (r >= SS_RGN_PP && r <= SS_RGN_USER8) || (r >= SS_RGN_PPSUB && r <= SS_RGN_ME3SUB); }
inline bool ss_is_vqe_region(int r) { return r >= SS_RGN_VQE1 && r <= SS_RGN_VQE8; }
inline bool ss_is_user_region(int r) { return r >= SS_RGN_USER1 && r <= SS_RGN_USER8; }
// Regions of the mix/effect banks and their Sub halves (wipe and VQE-wipe
// snapshots live there).
inline bool ss_is_bank_region(int r) { return (r >= SS_RGN_PP && r <= SS_RGN_ME3) || (r >= SS_RGN_PPSUB && r <= SS_RGN_ME3SUB); }
inline bool ss_is_key_kind(int kind) { return kind >= SS_KIND_KEY1 && kind <= SS_KIND_KEY4; }

// Region byte of a switcher region (1-12 as they are, 22-25 -> 13-16); 0 for others.
uint8_t ss_region_byte(int region);
// The two region-mask bytes of a switcher region (0, 0 for others).
void ss_region_masks(int region, uint8_t *mask_a, uint8_t *mask_b);
// Index 0-7 of a bank region in the wipe and VQE-wipe stores (1-4 -> 0-3,
// 22-25 -> 4-7); -1 for others.
int ss_bank_index(int region);
// The table row name of a region ("P/P", "User3", "VQE2", "RTR", "M/E-1 Sub").
const char *ss_region_name(int region);

// The main region of a hexadecimal region-mask text: words (count of them)
// are filled from 8-digit groups, the last group lowest; the number of the
// lowest set bit plus one, 0 when there is none or the text is too long.
int get_ss_main_region(const char *text, uint32_t *words, int count);

// ---- value fields -----------------------------------------------------------

inline constexpr int SS_FIELDS_MAX = 8;
struct SsFields {
    std::string_view f[SS_FIELDS_MAX];
    int n;
};
// Cuts value at commas (an empty field between two commas stays a field),
// each field without its leading blanks; a closing "#" (left by the read
// verbs) is not part of the value. -1 with a log line when there are
// more than SS_FIELDS_MAX fields or the value holds a control character.
int ss_split_fields(const char *value, SsFields *out, const char *caller);

// A region mask: 1-7 hexadecimal digits naming at least one region and no
// bit at or above limit_bits. The mask, or -1 with a log line.
long ss_parse_mask(std::string_view text, int limit_bits, const char *caller);
// A decimal number from lo to hi (trailing blanks allowed); -1 with a log
// line for anything else.
long ss_parse_number(std::string_view text, long lo, long hi, const char *what, const char *caller);
// Whether a flag field says "true".
inline bool ss_is_true(std::string_view text) { return text == "true"; }
// A register name without a control character: its first SS_NAME_SENT
// characters are copied NUL-padded into out (8 bytes), the rest is cut.
// 0, or -1 with a log line.
int ss_parse_name(std::string_view text, uint8_t *out, const char *caller);

// The put/set verbs: leaf_is_write_verb.

// ---- message builders -------------------------------------------------------

// A message list under construction, appended at its tail.
struct SsList {
    CmdData **head;
    CmdData *tail;
};
void ss_list_init(SsList *l, CmdData **head);
// Appends the nodes of sub (a list of its own) to l.
void ss_list_splice(SsList *l, CmdData *sub);

// A switcher snapshot message [host][3][count][0x21][cmd1][cmd2][data]
// (without cmd2 when cmd2 < 0) appended to sub; the host as the header
// packer chooses it.
CmdData *ss_swr_node(CmdData **sub, uint8_t cmd1, int cmd2, const uint8_t *data, int n);
// The same, passed through the switcher fan-out of record and appended to l.
void ss_add_swr(SsList *l, const ClientCmdData_t *record, uint8_t cmd1, int cmd2, const uint8_t *data, int n);
// An effects-processor snapshot message (command, sub-command, data) for
// region, passed through the effects-processor host and channel choice and
// appended to l.
// flag_at >= 0: data byte flag_at of every message the fan-out makes is
// set to that message's channel-mask byte.
void ss_add_vqe(SsList *l, const ClientCmdData_t *record, int region, uint8_t command, uint16_t sub,
                const uint8_t *data, int n, int flag_at = -1);
// A panel message [0][4][count][aid][command][data] appended to l as built.
void ss_add_panel(SsList *l, uint16_t aid, uint16_t command, const uint8_t *data, int n);

// A message of n bytes appended to l as it stands.
void ss_add_raw(SsList *l, const uint8_t *msg, int n);

// ---- list lines --------------------------------------------------------------

struct ClientReqDataQueue_t;
// Queues path + line + CR LF for every client subscribed to entry (the
// debug line "added data" under name and module); the clients it went to.
uint32_t ss_send_line(int module, const char *name, const ClientReqDataQueue_t *entry, const char *path,
                      const char *line);

// Logs a list at log level 0 or below, and the ENTER and EXIT lines.
void ss_log_enter(int module, const char *name);
void ss_log_exit(int module, const char *name, const CmdData *list);
