// Panel button, bus and router assignments: DSK fader buttons, compact key
// modules, ten-key region buttons and their defaults, key trans link, next
// trans all, key-unit configuration text, and the router's level,
// crosspoint, names and protect status.
#pragma once

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

#define ASSIGN_ENC(name) int name(ClientCmdData_t *record, CmdData **list)
#define ASSIGN_DEC(name) int name(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
ASSIGN_ENC(pnl_enc_dskfaderbtnassign);            ASSIGN_DEC(pnl_dec_dskfaderbtnassign);
ASSIGN_ENC(pnl_enc_ky_assign_data2_with_numarg1); ASSIGN_DEC(pnl_dec_ky_assign_data2_with_numarg1);
ASSIGN_ENC(pnl_enc_10keybuttonassign);            ASSIGN_DEC(pnl_dec_10keybuttonassign);
ASSIGN_ENC(pnl_enc_10keybutton_default);
ASSIGN_ENC(pnl_enc_10keybutton_gxn);
ASSIGN_ENC(pnl_enc_regselall_defaultrecall);
ASSIGN_ENC(pnl_enc_keytranslink);                 ASSIGN_DEC(pnl_dec_keytranslink);
ASSIGN_ENC(pnl_enc_nexttransall);                 ASSIGN_DEC(pnl_dec_nexttransall);
ASSIGN_ENC(pnl_enc_data8_with_numarg1);           // decoder pnl_dec_data8 (devctl.h)
ASSIGN_ENC(pnl_enc_data4_with_numarg1);           // decoder pnl_dec_data4 (devctl.h)
ASSIGN_ENC(pnl_enc_byte_with_xpt);                // decoder pnl_dec_byte_std
ASSIGN_ENC(pnl_enc_data17_name_with_router);      ASSIGN_DEC(pnl_dec_data17);
ASSIGN_ENC(pnl_enc_data17_name_tbl_with_router);
ASSIGN_ENC(pnl_enc_data17_name_block_with_router);
#undef ASSIGN_ENC
#undef ASSIGN_DEC

// The GXN mode the ten-key default follows (0-3).
int pnl_10keybutton_gxn_mode();
// Start-up state (tests): GXN mode 0.
void pnl_assign_reset();
