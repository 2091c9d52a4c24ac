// Panel Config and Xpt Assign: the external bus link and crosspoint side
// tables, their hooks and value tables.
#pragma once

#include "varnix/core/log_modules.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

// ---- shared by both branches (menu_engsetup_v02h01.cc) --------------------------

// The message bytes on standard output while the log level is 0 or below.
void v02_print_cmddata(const char *who, const CmdData *list);
// One panel message of the row's area and command (bit 15 for a write)
// with data bytes; the new cell, or null.
CmdData *v02_panel_message(ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *data, int n);

// ---- external bus link (menu_engsetup_v02h01.cc) ------------------------------

inline constexpr int TALLY_MATRIX_NAMES = 1024;
inline constexpr int EXTLINK_BUSES = 64;
inline constexpr int EXTLINK_MATRICES = 8;
inline constexpr int EXTLINK_TABLES = 8;
inline constexpr int EXTLINK_PAIRS = 128;
inline constexpr int MASTERBUS_SOURCES = 122;

struct TallyMatrixNameEntry {
    LocalItemHeader hdr;
    char name[33]; // at most 32 characters
};
// A field of 255 (0xFFFF for a start) is "not assigned".
struct ExtLinkBusAssignEntry {
    LocalItemHeader hdr;
    uint8_t matrix;
    uint8_t masterbus;
    uint8_t linkdst;
    uint8_t linktable;
};
struct ExtLinkMatrixAssignEntry {
    LocalItemHeader hdr;
    uint16_t src_start;
    uint16_t dst_start;
    uint8_t level;
};
struct ExtLinkXptTableAssignEntry {
    LocalItemHeader hdr;
    uint8_t src;
};

extern LocalItemHeader ExtBusLinkMasterBus;
extern TallyMatrixNameEntry TallyMatrixName_src[TALLY_MATRIX_NAMES];
extern TallyMatrixNameEntry TallyMatrixName_dst[TALLY_MATRIX_NAMES];
extern ExtLinkBusAssignEntry ExtLinkBusAssign[EXTLINK_BUSES];             // link n at n-1
extern ExtLinkMatrixAssignEntry ExtLinkMatrixAssign[EXTLINK_MATRICES];    // matrix n at n-1
extern ExtLinkXptTableAssignEntry ExtLinkXptTableAssign[EXTLINK_TABLES * EXTLINK_PAIRS]; // (t-1)*128+(p-1)
extern int IsExtLinkBusAssignChanged;
extern int IsLinkMatrixAssignChanged;
extern int IsLinkXptTableAssignChanged;

// The 122 master-bus sources, list number = position + 1, then an empty row.
extern const char *const val_extbuslinkmasterbussource[MASTERBUS_SOURCES + 1];

// Zeroes the link tables and flags and gives the tally matrix names their
// start-up defaults ("IN%03d" / "OUT%03d", "%04d" from 1000 on).
void sys_buslink_tables_init();

int sys_enc_buslink_masterbuslist(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_masterbuslist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_sbussrcnamelist(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_sbussrcnamelist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_sbusdstnamelist(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_sbusdstnamelist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_extlinkbusassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_extlinkbusassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_extlinkclear(ClientCmdData_t *r, CmdData **list);
int sys_enc_buslink_extlinkmatrixassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_extlinkmatrixassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_extlinkxpttableassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_buslink_extlinkxpttableassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_buslink_extlinkxpttableassignclear(ClientCmdData_t *r, CmdData **list);

// The generic panel leaves of Panel Config and Xpt Assign: the generic
// encoder of the same name, except that a put or set whose value is not
// in the command's table is refused (-1, nothing sent) instead of leaving
// an empty message; the on/off commands also take "ON"/"On" and
// "OFF"/"Off".
int pnlcfg_enc_byte_std(ClientCmdData_t *r, CmdData **list);
int pnlcfg_enc_byte_std_with_numarg1(ClientCmdData_t *r, CmdData **list);
int pnlcfg_enc_byte_std_with_numarg12(ClientCmdData_t *r, CmdData **list);
int pnlcfg_enc_10keybuttonassign(ClientCmdData_t *r, CmdData **list);
int pnlcfg_enc_ky_assign_data2_with_numarg1(ClientCmdData_t *r, CmdData **list);
int pnlcfg_enc_devctrlbtnassign(ClientCmdData_t *r, CmdData **list);

extern const CmdString_t EngSetupV02H01C04_tbl[];

// ---- crosspoint assignment (menu_engsetup_v02h02.cc) ---------------------------

inline constexpr int XPT_SLOTS = 128;
inline constexpr int XPT_PAIRS = 128;
inline constexpr int XPT_SIGNALS = 200;

struct XptSourceEntry {
    LocalItemHeader hdr;
    char name[17];  // 16 characters and a NUL
    uint8_t colour; // 0 orange, 1 green, 2 yellow
};
struct XptAssignEntry {
    LocalItemHeader hdr;
    uint8_t video;       // source slot 1-128 (0: none)
    uint8_t video_class;
    uint8_t key;
    uint8_t key_class;
};

// One slot row: display name, switcher signal number, class.
struct XptSlotRow {
    const char *name;
    int32_t signal;
    int32_t cls;
};

extern LocalItemHeader XptSrc;
extern XptSourceEntry XptSource[2][XPT_SLOTS]; // switcher index 0, 1; slot n at n-1
extern XptAssignEntry XptAssign[2][XPT_PAIRS];  // pair n at n-1
// Slots 1-128 at 0-127, then the class 9 rows, then an empty row.
extern const XptSlotRow val_inputsignal_new[];
// Signal number -> slot (0: no slot).
extern const int32_t sigconvert_tbl[XPT_SIGNALS];
// The short signal names of "Setup@Panel@Xpt Assign@Select", then an empty row.
extern const XptSlotRow val_inputsignal[];
extern const char *const val_xptassign_block_list[123];
extern const char *const val_xptassign_table_list[16];

// Zeroes the crosspoint side tables.
void sys_xptassign_tables_init();

int sys_dec_xptsourcenametally(unsigned swr, unsigned signal, int cls, const char *name);
int sys_dec_xptsourcecolortally(unsigned swr, unsigned signal, int cls, int colour);
int sys_dec_xptassigntally(unsigned swr, unsigned pair, unsigned video, int video_class, unsigned key,
                           int key_class);

int sys_enc_xptsource(ClientCmdData_t *r, CmdData **list);
int sys_dec_xptsource(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_xptassign_color(ClientCmdData_t *r, CmdData **list);
int sys_enc_xptassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_xptassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_xptassign_control(ClientCmdData_t *r, CmdData **list);
int sys_enc_xptinhibit(ClientCmdData_t *r, CmdData **list);
int sys_dec_xptinhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_subxptassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_subxptassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_subxptassign_inhibit(ClientCmdData_t *r, CmdData **list);
int sys_dec_subxptassign_inhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_subxptassign_edit(ClientCmdData_t *r, CmdData **list);
int sys_enc_xpttableselect(ClientCmdData_t *r, CmdData **list);
int sys_dec_xpttableselect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_xptshiftmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_xptshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_xptshiftallbusmode(ClientCmdData_t *r, CmdData **list);
int sys_dec_xptshiftallbusmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_xptdefaultrecall(ClientCmdData_t *r, CmdData **list);
int sys_enc_xpttablecopy(ClientCmdData_t *r, CmdData **list);
int pnl_enc_tally_nameexport(ClientCmdData_t *r, CmdData **list);
int pnl_dec_tally_nameexport(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_enc_mixerxptassign(ClientCmdData_t *r, CmdData **list);
int sys_dec_mixerxptassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int commandsetup_enc_xptassign(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_xptshiftmode(ClientCmdData_t *r, CmdData **list);
int commandsetup_enc_xpttblassign(ClientCmdData_t *r, CmdData **list);
