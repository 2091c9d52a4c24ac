// Effect registers of every region through the panel (lock, copy, move,
// swap, merge, delete, rename, effect dissolve, temporary duration), the
// register-status lists and temporary durations the daemon keeps from the
// panel's reports, the all-delete sequences, the macro attachment list and
// the macro on-line edit helpers.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/menu_panel.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr int EFFECT_REGIONS = 129;   // region ids 0-128
inline constexpr int EFFECT_REGISTERS = 400; // entries per region
inline constexpr uint8_t EFFECT_CMD_REGSTATUS = 0x20, EFFECT_CMD_TEMPDURATION = 0x86, EFFECT_CMD_COPY = 0xA0,
                         EFFECT_CMD_MOVE = 0xA1, EFFECT_CMD_DELETE = 0xA2, EFFECT_CMD_MERGE = 0xA3,
                         EFFECT_CMD_SWAP = 0xA4, EFFECT_CMD_LOCK = 0xA5, EFFECT_CMD_RENAME = 0xA6,
                         EFFECT_CMD_DISSOLVE = 0xA7, EFFECT_CMD_ALLDELETE = 0xB2;

struct EffectRegEntry {
    int8_t refcount;
    int8_t needsend;
    uint8_t flags; // bit 1 need-send
    char name[9];
    uint8_t attribute;
    uint16_t value; // host order
};
struct EffectTempDurationEntry {
    int8_t refcount;
    int8_t needsend;
    uint8_t flags;
    uint16_t duration;
};
extern EffectRegEntry EffectRegStatus[EFFECT_REGIONS][EFFECT_REGISTERS];
extern int32_t IsEffectRegStatusChanged[EFFECT_REGIONS];
extern EffectTempDurationEntry EffectTempDuration[EFFECT_REGIONS];
extern int32_t Macro_Attachment_List_Notice;
extern uint32_t MacroEventData_cid;

// Region names (51 rows, text = code; "VQE1".."VQE8" twice: 16-23 and
// 32-39) and the region each bit of a region bitmap selects.
extern const PnlValRow val_effectregionstr[];
extern const uint8_t RegionBitmapTable[64];

// Region names: the code of the first row with the text, -1 when none;
// the text of the first row with the code, null when none.
int effect_search_regionid(const char *text);
const char *effect_search_regionstr(int code);
// Registers a region holds (400, 251 or 100); 0 for an id above 128.
int effect_region_registers(int region);
// [0][4][count 3][aid][command byte = low byte of the row's cmd1]; +7.
int effect_pack_pnlheader(const ClientCmdData_t *record, CmdData *node);

int effect_enc_lock(ClientCmdData_t *record, CmdData **list);
int effect_enc_effectdissolve(ClientCmdData_t *record, CmdData **list);
int effect_enc_delete(ClientCmdData_t *record, CmdData **list);
int effect_enc_rename(ClientCmdData_t *record, CmdData **list);
int effect_enc_copymove(ClientCmdData_t *record, CmdData **list);
int effect_enc_merge(ClientCmdData_t *record, CmdData **list);
int effect_enc_xpthold(ClientCmdData_t *record, CmdData **list);
int effect_enc_tempduration(ClientCmdData_t *record, CmdData **list);
int effect_dec_tempduration(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int effect_enc_regstat(ClientCmdData_t *record, CmdData **list);
int effect_dec_regstat(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
// Timeline-group reports of the panel, message given from its class byte.
int effect_dec_timelinecmd_tally(const unsigned char *from_class);

// All-delete (Register@All Delete): -1 unless put/set "true"; queue
// their framed messages on the normal queue and return 0.
int alldelete_enc_effect(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_shotbox(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_macro(ClientCmdData_t *record, CmdData **list);
int alldelete_enc_snapshot_pnl(ClientCmdData_t *record);

// Macro attachments and on-line edit.
int pnl_enc_macro_attach_list(ClientCmdData_t *record, CmdData **list);
int pnl_dec_macro_attach_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_macroregflag(ClientCmdData_t *record, CmdData **list);
int pnl_dec_macroregflag(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_macro_eventdata(ClientCmdData_t *record, CmdData **list);
int pnl_enc_macro_cliprecall(ClientCmdData_t *record, CmdData **list);

// Tables the Effect tree and the Macro tree share.
extern const CmdString_t EffectV01H02_tbl[]; // "Lock"
extern const CmdString_t EffectV01H03_tbl[]; // "Copy"
extern const CmdString_t EffectV01H06_tbl[]; // "Delete"
extern const CmdString_t EffectV01H07_tbl[]; // "Rename"
// EffectV02_tbl: declared in switcher/roots/oproots.h, defined in
// effect_tree.cc.

// Start-up state (tests): the status tables, the attachment entries and
// their change flags, the counts and the client masks zeroed.
void effect_reg_reset();
