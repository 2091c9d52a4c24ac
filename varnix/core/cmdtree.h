// The menu tree: rows, the message nodes their encoders build, and the
// calling conventions every row codec follows.
//
// A table is an array of CmdString_t ended by a row whose name is null.
// Walking a path applies each passed row's commondata to the command record
// (ClientCmdData_t, cmdparse.h) in path order; the leaf's encoder builds the
// processor messages, its decoder turns mirror state into notification text.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"

// One processor message built by an encoder: its length, its bytes (starting
// with the host id) and the next node. Nodes are allocated with ifd_malloc.
inline constexpr int CMDDATA_SIZE = 1154;
struct CmdData {
    uint16_t length;
    uint8_t data[CMDDATA_SIZE];
    CmdData *next;
};

struct Clientdmb;
struct ClientReqDataQueue_t;

// Encoder: reads the record (cmdid, value, fields set by common data and
// prefixes), appends its message nodes to *list in sending order; -1 on
// failure (the caller frees the list), anything else on success.
using EncFunc = int (*)(ClientCmdData_t *record, CmdData **list);

// Decoder: decodes the subscribed item into value (size bytes, 512); an
// empty text means nothing to report. -1 not supported, 1 nothing to send
// (or: the decoder queued its own lines), any other value: send value.
using DecFunc = int (*)(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

struct CmdString_t {
    const char *name;
    uint32_t commondata;
    uint16_t cmd1;
    uint16_t cmd2;
    const CmdString_t *child;
    EncFunc encfunc;
    DecFunc decfunc;
    int16_t scvindex;   // scale type of an analog item, -1 none
    uint16_t readflags; // initial-read targets and loop bits
    uint16_t descflags; // initial-read descend targets
    uint16_t reserved;
};

// Common data: bits 16-23 select the field, bits 0-15 the value, bits 24-31
// are flags.
enum : uint32_t {
    CD_NONE = 0,
    CD_PID = 1,
    CD_EA = 2,
    CD_KEYID = 3,
    CD_NEEDREFRESH = 4,
    CD_AID = 5,
    CD_NUMARG1 = 6,
    CD_NUMARG2 = 7,
    CD_VQECHINFO = 8,
    CD_VQESENDCM = 9,
    CD_HOSTINFO = 10,
};
constexpr uint32_t commondata(uint32_t kind, uint32_t value, uint32_t flags = 0)
{
    return (flags & 0xFF000000u) | ((kind & 0xFFu) << 16) | (value & 0xFFFFu);
}

// Initial-read target bits of readflags/descflags.
enum : uint16_t {
    IR_PANEL = 0x0001,
    IR_SWR1 = 0x0002,
    IR_SWR2 = 0x0004,
    IR_VQE1 = 0x0008,
    IR_VQE2 = 0x0010,
    IR_VQE3 = 0x0020,
    IR_VQE4 = 0x0040,
    IR_VQEALL = 0x0078,
    IR_LOOP = 0x0080,
    IR_LOOPARG1 = 0x0100,
    IR_LOOPARG2 = 0x0200,
    IR_LOOP1FROM1 = 0x0400,
    IR_LOOP2FROM1 = 0x0800,
    IR_SWRV600 = 0x1000,
};

// The root of the tree.
extern const CmdString_t Topmenu_tbl[];

// Appends a node holding msg[0..len) to the end of *list; the new node, or
// null when len exceeds a node.
CmdData *cmddata_append(CmdData **list, const uint8_t *msg, int len);
// Frees every node of *list and sets it to null.
void cmddata_free(CmdData **list);
