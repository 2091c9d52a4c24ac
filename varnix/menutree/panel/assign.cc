// Panel button, bus and router assignments. Not taken yet: every encoder
// refuses its command and every decoder has nothing to report.
#include "varnix/menutree/panel/assign.h"

namespace {

// The GXN mode the ten-key default follows.
int GxnMode = 0;

// An empty value: nothing to report.
int nothing(char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

} // namespace

int pnl_enc_dskfaderbtnassign(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_dskfaderbtnassign(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_ky_assign_data2_with_numarg1(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_ky_assign_data2_with_numarg1(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_10keybuttonassign(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_10keybuttonassign(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_10keybutton_default(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_10keybutton_gxn(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_regselall_defaultrecall(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_keytranslink(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_keytranslink(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_nexttransall(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_nexttransall(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_data8_with_numarg1(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_data4_with_numarg1(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_byte_with_xpt(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_data17_name_with_router(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_data17(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_data17_name_tbl_with_router(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_data17_name_block_with_router(ClientCmdData_t *, CmdData **) { return -1; }

int pnl_10keybutton_gxn_mode() { return GxnMode; }

void pnl_assign_reset() { GxnMode = 0; }
