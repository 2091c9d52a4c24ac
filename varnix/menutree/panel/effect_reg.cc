// Effect registers through the panel: the register-status lists and
// temporary durations kept from the panel's reports, the macro attachment
// notice and the macro event-data clients, the snapshot all-delete messages
// of the panel. The region operations, the status lists, the effect, shotbox
// and macro all-delete sequences and the macro on-line edit helpers send
// nothing yet.
#include "varnix/menutree/panel/effect_reg.h"

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/sendqueue.h"

#include <cstring>

EffectRegEntry EffectRegStatus[EFFECT_REGIONS][EFFECT_REGISTERS];
int32_t IsEffectRegStatusChanged[EFFECT_REGIONS];
EffectTempDurationEntry EffectTempDuration[EFFECT_REGIONS];
int32_t Macro_Attachment_List_Notice = 0;
uint32_t MacroEventData_cid = 0;

namespace {

// An empty value: nothing to report.
int nothing(char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

// Queues one framed message on the normal processor or panel queue.
void queue_framed(const uint8_t *msg, int len)
{
    uint8_t block[64];
    if (len > static_cast<int>(sizeof block) - 2)
        return;
    put_be16(block, static_cast<uint16_t>(len));
    memcpy(block + 2, msg, static_cast<size_t>(len));
    add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL);
}

} // namespace

int effect_search_regionid(const char *) { return -1; }
const char *effect_search_regionstr(int) { return nullptr; }
int effect_region_registers(int) { return 0; }
int effect_pack_pnlheader(const ClientCmdData_t *, CmdData *) { return -1; }

int effect_enc_lock(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_effectdissolve(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_delete(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_rename(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_copymove(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_merge(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_xpthold(ClientCmdData_t *, CmdData **) { return -1; }
int effect_enc_tempduration(ClientCmdData_t *, CmdData **) { return -1; }
int effect_dec_tempduration(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int effect_enc_regstat(ClientCmdData_t *, CmdData **) { return -1; }
int effect_dec_regstat(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int effect_dec_timelinecmd_tally(const unsigned char *) { return 0; }

int alldelete_enc_effect(ClientCmdData_t *, CmdData **) { return -1; }
int alldelete_enc_shotbox(ClientCmdData_t *, CmdData **) { return -1; }
int alldelete_enc_macro(ClientCmdData_t *, CmdData **) { return -1; }

int alldelete_enc_snapshot_pnl(ClientCmdData_t *)
{
    uint8_t m1[] = {0x00, CLASS_PANEL, 0x00, 0x07, 0x00, 0x0F, 0x81, 0x12, 0x00, 0x01, 0x63};
    uint8_t m2[] = {0x00, CLASS_PANEL, 0x00, 0x06, 0x00, 0x13, 0x81, 0x12, 0x01, 0x63};
    queue_framed(m1, sizeof m1);
    queue_framed(m2, sizeof m2);
    return 0;
}

int pnl_enc_macro_attach_list(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_macro_attach_list(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_macroregflag(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_macroregflag(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_macro_eventdata(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_macro_cliprecall(ClientCmdData_t *, CmdData **) { return -1; }

void effect_reg_reset()
{
    memset(EffectRegStatus, 0, sizeof EffectRegStatus);
    memset(IsEffectRegStatusChanged, 0, sizeof IsEffectRegStatusChanged);
    memset(EffectTempDuration, 0, sizeof EffectTempDuration);
    Macro_Attachment_List_Notice = 0;
    MacroEventData_cid = 0;
}
