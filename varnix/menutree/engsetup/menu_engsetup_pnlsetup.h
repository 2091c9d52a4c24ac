// Engineering Setup@Panel, @Switcher@Transition/Key/Wipe and @VQE: the
// encoders and decoders of the panel's button assignments, device interface
// and operation settings, of the switcher's bus toggle and show key hold
// time, of the effects processors' initial crop, and the panel message
// helpers they share (menu_engsetup_v02h04.cc).
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"
#include "varnix/menutree/menu_panel.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// ---- Prefs/Utility (v02h04) ---------------------------------------------------------

int pnl_enc_prefsassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_prefsassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_utlassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_utlassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_key2busassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_key2busassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_utllabel(ClientCmdData_t *r, CmdData **list);
int pnl_dec_utllabel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_key2buslabel(ClientCmdData_t *r, CmdData **list);
int pnl_dec_key2buslabel(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_menushortcut(ClientCmdData_t *r, CmdData **list);
int pnl_enc_panelselect(ClientCmdData_t *r, CmdData **list);
int pnl_dec_panelselect(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Label widths of the utility module and the key-to-bus buttons.
inline constexpr int UTL_LABEL_SIZE = 8;
inline constexpr int KEY2BUS_LABEL_SIZE = 4;

// ---- Device Interface (v02h05) ------------------------------------------------------

int pnl_enc_scu_gpiinassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_scu_gpiinassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_scu_gpioutassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_scu_gpioutassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_scu_fcactionassign(ClientCmdData_t *r, CmdData **list);
int pnl_dec_scu_fcactionassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_enc_scu_testfire(ClientCmdData_t *r, CmdData **list);
int pnl_dec_scu_testfire(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- Operation and Maintenance (v02h06) ---------------------------------------------

// The generic panel byte leaves of these branches: a word outside the
// row's table is refused (level 3, -1, nothing sent); "ON"/"On" and
// "OFF"/"Off" are the on/off table's other spellings of true and false.
int pnlope_enc_byte_std(ClientCmdData_t *r, CmdData **list);
int pnlope_enc_byte_std_with_numarg1(ClientCmdData_t *r, CmdData **list);
int sys_enc_effectautosave(ClientCmdData_t *r, CmdData **list);
int sys_dec_effectautosave(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int sys_dec_kfduration(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- Switcher@Transition and @Key/Wipe (v03h04) -------------------------------------

int ktr_enc_setup_bustoggle(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_bustoggle(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int ktr_enc_setup_showkeyholdtime(ClientCmdData_t *r, CmdData **list);
int ktr_dec_setup_showkeyholdtime(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// ---- Engineering Setup@VQE (v04) ------------------------------------------------------

int vqe_enc_setup_initialcrop(ClientCmdData_t *r, CmdData **list);
int vqe_enc_setup_initialcrop_unity(ClientCmdData_t *r, CmdData **list);

// ---- shared message helpers (v02h04) ------------------------------------------------

namespace pnlsetup {

bool is_write(int cmdid);
// add, remove, get, read, initread.
bool is_read(int cmdid);
// Verbs the panel setup encoders serve: 2..8 and 12.
bool verb_served(int cmdid);

// Logs ENTER; for a served verb a node with the panel header, else null
// (logged at level 3).
CmdData *open_message(const char *who, int mod, ClientCmdData_t *r, CmdData **list);
bool append(CmdData *node, const void *bytes, int n);
bool append_byte(CmdData *node, uint8_t b);
bool append_be16(CmdData *node, uint16_t v);
bool append_be32(CmdData *node, uint32_t v);
void empty_node(CmdData *node);
// Sets the write bit for put, set and assign, prints the bytes at log
// level 0, logs EXIT; 0.
int close_message(const char *who, int mod, ClientCmdData_t *r, CmdData **list, CmdData *node);
// Empties every node of *list (nothing is sent); -1.
int refuse_all(CmdData **list);

// Decoders: the stored request read back from the panel mirror.
struct Reply {
    int flags;
    const unsigned char *query;  // the repacked request (from the host byte)
    const unsigned char *answer; // the request with the item copied in
};
// Clears value, logs ENTER; -1 without room.
int dec_start(const char *who, int mod, char *value, int size);
// Logs the stored request at level 0, repacks it and reads the item; -1
// when the request cannot be unpacked or the mirror has no such item.
int dec_read(const char *who, int mod, const Clientdmb *block, Reply *rp);
// Due: need-send flag set or the daemon's tally mode on.
bool dec_due(const Reply &rp);
// Logs EXIT with the value; 0.
int dec_done(const char *who, int mod, const char *value);
// A 16-bit field the mirror keeps in host order.
uint16_t host16(const unsigned char *p);

} // namespace pnlsetup
