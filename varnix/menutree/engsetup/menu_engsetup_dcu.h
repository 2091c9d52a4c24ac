// Engineering Setup of the device control units (DCU1, DCU2): the GPI
// input and output assignment, the parallel input and output
// configuration, the format-converter actions, the GPI test fire, the
// serial ports with their device parameters and the P-Bus devices, and
// the terse "Option@Setup@DCU" forms. Every leaf builds panel messages of
// the tally setup area (0x0C; the test fire area 0x0B) and reads the
// panel mirror; the daemon keeps none of these values itself.
#pragma once

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// What a verb asks of a leaf encoder.
namespace dcu_verb {
enum Verb { V_REFUSED, V_READ, V_WRITE, V_ASSIGN };

inline Verb verb_of(int cmdid)
{
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD:
        return V_READ;
    case CMDID_PUT:
    case CMDID_SET:
        return V_WRITE;
    case CMDID_ASSIGN:
        return V_ASSIGN;
    default:
        return V_REFUSED;
    }
}
} // namespace dcu_verb

// Panel command ids of the DCU items (unit 1; unit 2 adds 0x10 where the
// item exists per unit).
inline constexpr uint16_t DCU_CMD_INPUTCONF = 0x2000;
inline constexpr uint16_t DCU_CMD_INPUTASSIGN = 0x2100;
inline constexpr uint16_t DCU_CMD_FCINPUTASSIGN = 0x2101;
inline constexpr uint16_t DCU_CMD_OUTPUTCONF = 0x2400;
inline constexpr uint16_t DCU_CMD_OUTPUTASSIGN = 0x2500;
inline constexpr uint16_t DCU_CMD_TESTFIRE = 0x8005;
inline constexpr uint16_t DCU_UNIT2_STEP = 0x10;

// GPI slots and parallel ports of one unit; serial ports; P-Bus lines and
// devices.
inline constexpr int DCU_GPI_SLOTS = 50;
inline constexpr int DCU_INPUTS = 102;
inline constexpr int DCU_OUTPUTS = 270;
inline constexpr int DCU_SERIAL_PORTS = 30;
inline constexpr int DCU_PORTNAME_SIZE = 16;
inline constexpr int DCU_PBUS_LINES = 3;
inline constexpr int DCU_PBUS_DEVICES = 24;
inline constexpr int DCU_PBUS_DELAYS = 18;
inline constexpr int DCU_PBUSNAME_SIZE = 8;

// ---- GPI and parallel configuration ----------------------------------------------
int pnl_enc_dcu_inputconf(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_outputconf(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_gpiinassign(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_gpioutassign(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_fcactionassign(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_testfire(ClientCmdData_t *r, CmdData **list);
int pnl_dec_dcu_inputconf(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_outputconf(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_gpiinassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_gpioutassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_fcactionassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_testfire(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The checks of a GPI assignment put (fields in message order); 0, or -1
// after the level-3 line that names the reason.
int dcu_check_gpiinassign(unsigned trigger, unsigned target, unsigned item_h, unsigned item_l, unsigned region);
int dcu_check_gpioutassign(unsigned trigger, unsigned target, unsigned act, unsigned reg, unsigned width,
                           unsigned timing, unsigned region);
int dcu_check_fcaction(unsigned item_h, unsigned item_l);

// "Option@Setup@DCU", "@DCU1", "@DCU2": put and set only, no range checks.
int commandsetup_enc_dcu_inputaction(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_dcu_outputaction(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_dcu_inputconfig(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_dcu_outputconfig(ClientCmdData_t *r, CmdData **list);

// ---- serial ports ------------------------------------------------------------------
int pnl_enc_dcu_serialtype(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialscu(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialname(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialnameclear(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialstatus(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialvtrtcsrc(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialvtrconstant(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrrk7ltype(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrrk7ltcsrc(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrrk7lconstant(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcptype(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcpconstant(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcptcsense(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcpnamemode(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcp_framectrmode(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcp_loop(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcp_recue(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialdveousconstant(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialpbusname(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialpbusnameclear(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialpbusdelay(ClientCmdData_t *r, CmdData **list);
int pnl_dec_dcu_serialname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_serialnameclear(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_serialstatus(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_serialpbusname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_serialpbusnameclear(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_dcu_serialpbusdelay(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- the switcher's device interface (menu_engsetup_v03h07.cc) ----------------------
// The checks of the switcher's GPI puts: the action and its three
// arguments of kind 1 (inputs) or 3 (outputs), the pulse of an output
// trigger code; 0, or -1 after the level-3 line.
int ktr_check_swr_gpiaction(int kind, const unsigned *action_and_args);
int ktr_check_swr_gpipulse(unsigned code, unsigned width, unsigned timing);
int ktr_enc_swr_gpitriggertype(ClientCmdData_t *r, CmdData **list);
int ktr_dec_swr_gpitriggertype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_swr_gpiactiontype(ClientCmdData_t *r, CmdData **list);
int ktr_dec_swr_gpiactiontype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_swr_gpitestfire(ClientCmdData_t *r, CmdData **list);
int ktr_dec_swr_gpitestfire(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_swr_fcoptionassign(ClientCmdData_t *r, CmdData **list);
int ktr_dec_swr_fcoptionassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
