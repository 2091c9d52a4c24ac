// The M/E bank subtree shared by PGM/PST, M/E-1 to M/E-3 and their SUB and
// BOTH forms (the root row sets the region ea), and the bus crosspoint
// assignment of its Status branch.
#pragma once

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// Region codes of the banks.
enum : uint8_t {
    EA_PGMPST = 0x00,
    EA_ME1 = 0x01,
    EA_ME2 = 0x02,
    EA_ME3 = 0x03,
    EA_PGMPST_SUB = 0x04,
    EA_ME1_SUB = 0x05,
    EA_ME2_SUB = 0x06,
    EA_ME3_SUB = 0x07,
    EA_PGMPST_BOTH = 0x70,
    EA_ME1_BOTH = 0x71,
    EA_ME2_BOTH = 0x72,
    EA_ME3_BOTH = 0x73,
};

extern const CmdString_t ME1_tbl[];
extern const CmdString_t ME1V00_tbl[];
extern const CmdString_t ME1V00H01_tbl[];
extern const CmdString_t ME1V01_tbl[];

// Crosspoint assignment of one bus: [host][3][2][ea][bus] (+ 16-bit value).
int ktr_enc_xpt_assign_short(ClientCmdData_t *record, CmdData **list);
int ktr_dec_xpt_assign_short(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// The 16-bit crosspoint value of a text ("12", "12,KeySrc").
uint16_t ktr_xpt_value_of_text(const char *text);
