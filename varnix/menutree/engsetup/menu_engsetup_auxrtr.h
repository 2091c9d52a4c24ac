// The aux bus and router assignment of the panel ("Engineering Setup@Panel@
// Aux Assign", "Option@Setup@Aux"), the router tally matrix of
// "Engineering Setup@Router/Tally@Router" and "Option@Setup@Router": side
// tables, hooks, encoders and decoders.
#pragma once

#include <cstdint>

#include "varnix/core/log_modules.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

inline constexpr int AUX_BOXES = 3;
inline constexpr int AUX_BUTTONS = 128;
inline constexpr int RTR_TABLES = 5;
inline constexpr int RTR_BUTTONS = 128;
inline constexpr int RTR_NAMES = 1024;

// "1" to "138": the names of numbered rows (text[0] is empty).
struct AuxRtrNumberNames {
    char text[139][4];
};
constexpr AuxRtrNumberNames auxrtr_make_numbers()
{
    AuxRtrNumberNames n{};
    for (int i = 1; i <= 138; i++) {
        int k = 0;
        if (i >= 100)
            n.text[i][k++] = static_cast<char>('0' + i / 100);
        if (i >= 10)
            n.text[i][k++] = static_cast<char>('0' + (i / 10) % 10);
        n.text[i][k++] = static_cast<char>('0' + i % 10);
        n.text[i][k] = '\0';
    }
    return n;
}
inline constexpr AuxRtrNumberNames AUXRTR_NUMBERS = auxrtr_make_numbers();

#pragma pack(push, 1)
// One delegation button (aux side) or one source button (router side):
// value bits 0-14 the bus code or router source, bit 15 the inhibit.
struct AuxAssignEntry {
    LocalItemHeader hdr;
    uint8_t spare;
    uint16_t value;
};
#pragma pack(pop)
static_assert(sizeof(AuxAssignEntry) == 6);

// Per aux box (0-2), button n at n-1; each box has its own items so that a
// report for one box never changes another box's list.
extern AuxAssignEntry AuxAssign[AUX_BOXES][AUX_BUTTONS];
// Table t (0-4), source button s at t * 128 + s - 1.
extern AuxAssignEntry RtrTblAssign[RTR_TABLES * RTR_BUTTONS];
extern int32_t IsRtrTblAssignChanged;
// The destination-name list and the source-name list each keep their own
// counts and position.
extern LocalItemHeader RtrBus;    // "RTR Mode Set@List"
extern LocalItemHeader RtrSrcBus; // "Table Assign@List"
extern LocalItemHeader RtrSrcList; // "Table Assign@A-List"
extern int32_t SIC_RtrDestinationNameCount;
extern int32_t SIC_RtrSourceNameCount;

// Panel hooks: the panel wrote an aux delegation assignment (box 0-2,
// button 1-128) or a router source assignment (table 0-4, button 1-128).
int sys_dec_auxassigntally(unsigned aux_box, int button, unsigned value);
int sys_dec_rtrtblassigntally(int table, int source, unsigned value);

// ---- Aux Assign (menu_engsetup_v02h03.cc) ------------------------------------------
int sys_enc_auxassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_auxbus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxshiftmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxinhibit(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxinhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_inhibit(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_inhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int commandsetup_enc_auxassign(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_auxshiftmode(ClientCmdData_t *r, CmdData **list);

// ---- RTR Mode Set (menu_engsetup_v02h03.cc) ----------------------------------------
int sys_enc_auxassign_rtrassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrdestlist(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrdestlist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_tableassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_tableassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtr_distshiftmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtr_distshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrxptshiftmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrxptshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrexptshiftassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrexptshiftassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrtblassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrtblassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrsrclist(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrsrclist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtrtblassignlist(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtrtblassignlist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_levelbuttonassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_levelbuttonassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_auxassign_rtr_ssdstenable(ClientCmdData_t *r, CmdData **list);
int sys_dec_auxassign_rtr_ssdstenable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Router source assignment by number (bound to no row).
int commandsetup_enc_rtrsrcassign(ClientCmdData_t *r, CmdData **list);

// ---- Router/Tally@Router (menu_engsetup_v06h01.cc) ----------------------------------
int sys_enc_tally_matrix(ClientCmdData_t *r, CmdData **list);
int sys_dec_tally_matrix(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_byte_externalbox(ClientCmdData_t *r, CmdData **list);
int pnl_enc_short_externalbox(ClientCmdData_t *r, CmdData **list);
int pnl_dec_short_externalbox(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int commandsetup_enc_rtr_xptcontrol(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_execload(ClientCmdData_t *r, CmdData **list);
// Copies source to destination (board paths) with file-system calls and
// syncs; 0 always (a failure is logged).
int backup_initfile(const char *source, const char *destination);
// The directory of a Tally/Aux Load, as the client gave it (a board path
// ending in "/"): 0 when it lies below the memory card's mount, with no
// ".." element and no link leading out of the mount; -1 otherwise.
int execload_check_directory(const char *directory);
