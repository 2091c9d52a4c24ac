// Engineering Setup@System@Install: versions, unit configuration and the processors' function lists.
//
// Every switcher and effects processor reports a 32-byte function list;
// the bits in use tell the V6.00 command set, dual-processor and
// single-processor 3G operation. The License rows hand each list to the
// text clients as it arrives. The initial read asks each processor for
// its list before it walks the tree, so that rows kept for the V6.00
// command set are read from a switcher that has it.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/unit_models.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uint8_t FUNCLIST_CMD2 = 0x11;
constexpr uint16_t VQE_FUNCLIST_CMD2 = 0x0031;

// Queues one processor message (without its frame length) for sending.
int queue_message(const uint8_t *msg, int len)
{
    uint8_t block[32];
    put_be16(block, static_cast<uint16_t>(len));
    memcpy(block + 2, msg, static_cast<size_t>(len));
    return add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL) < 0 ? -1 : 0;
}

// The devices of "License@Function List": bits 4-7 of the row's first
// number name the kind (3 a switcher, 8 an effects processor), bits 0-3
// the unit, as the System Config leaves name them.
constexpr unsigned FL_SWITCHER = 0x3, FL_VQE = 0x8;

// The read message of a device's function-list item: the item that the
// processor's reply fills in the mirror. Its length, 0 for a device that
// has no list here.
int functionlist_query(unsigned kind, unsigned unit, uint8_t *msg)
{
    if (kind == FL_SWITCHER && (unit == 1 || unit == 2)) {
        const uint8_t m[6] = {static_cast<uint8_t>(unit), CLASS_SWR, 3, KTR_EA_SETUP, 0x10, FUNCLIST_CMD2};
        memcpy(msg, m, sizeof m);
        return 6;
    }
    if (kind == FL_VQE && unit >= 1 && unit <= 4) {
        const uint8_t m[7] = {static_cast<uint8_t>(2 + unit), CLASS_VQE, 4, 0x01, 0x70,
                              static_cast<uint8_t>(VQE_FUNCLIST_CMD2 >> 8), static_cast<uint8_t>(VQE_FUNCLIST_CMD2)};
        memcpy(msg, m, sizeof m);
        return 7;
    }
    return 0;
}

} // namespace

int ktr_chk_SwrV600(int unit)
{
    static unsigned char list[32];
    memset(list, 0, sizeof list);
    ktr_read_functionlist(unit, list);
    return list[1] & 0x01;
}

int vqe_read_functionlist(int host, unsigned char *buf)
{
    if (buf == nullptr)
        return 0;
    memset(buf, 0, 32);
    if (host < HOST_VQE1 || host > HOST_VQE4)
        return 32;
    static unsigned char msg[64];
    memset(msg, 0, sizeof msg);
    const unsigned char head[] = {static_cast<unsigned char>(host), CLASS_VQE, 4, 0x01, 0x70, 0x00, 0x31};
    memcpy(msg, head, sizeof head);
    if (vqe_bridgefunc_bufaccess(RD_DATA, msg) >= 0)
        memcpy(buf, msg + 7, 32);
    return 32;
}

int sys_request_swr_functionlist(int unit)
{
    if (unit != 1 && unit != 2) {
        Log_Output(3, MOD_INSTALL, "sys_request_swr_functionlist: illegal switcher [%d].", unit);
        return -1;
    }
    const uint8_t msg[6] = {static_cast<uint8_t>(unit), CLASS_SWR, 3, KTR_EA_SETUP, 0x10, FUNCLIST_CMD2};
    return queue_message(msg, 6);
}

int sys_request_vqe_functionlist(int unit)
{
    if (unit < 1 || unit > 4) {
        Log_Output(3, MOD_INSTALL, "sys_request_vqe_functionlist: illegal effects processor [%d].", unit);
        return -1;
    }
    const uint8_t msg[7] = {static_cast<uint8_t>(2 + unit), CLASS_VQE, 4, 0x0F, 0x70,
                            static_cast<uint8_t>(VQE_FUNCLIST_CMD2 >> 8), static_cast<uint8_t>(VQE_FUNCLIST_CMD2)};
    return queue_message(msg, 7);
}

int sys_enc_unitconfig(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_unitconfig";
    Log_Output(0, MOD_INSTALL, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    int c = r->cmdid;
    bool write = c == CMDID_PUT || c == CMDID_SET;
    bool read = c == CMDID_ADD || c == CMDID_REMOVE || c == CMDID_GET || c == CMDID_READ || c == CMDID_INITREAD;
    if (!write && !read && c != CMDID_ASSIGN) {
        Log_Output(verb_refusal_level(c), MOD_INSTALL, "%s: not supported command, cmdid [%d].", who, c);
        return -1;
    }
    long v = 0;
    if (write) {
        // A decimal 0-65535, nothing else: a word would be sent as 0.
        const char *t = r->value;
        char *end = nullptr;
        v = strtol(t, &end, 10);
        if (*t < '0' || *t > '9' || *end != '\0' || v < 0 || v > 0xFFFF) {
            Log_Output(3, MOD_INSTALL, "%s: illegal value [%s].", who, r->value);
            return -1;
        }
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0)
        return -1;
    uint8_t *m = node->data;
    if (write) {
        put_be16(m + node->length, static_cast<uint16_t>(v));
        node->length = static_cast<uint16_t>(node->length + 2);
        m[KTR_POS_COUNT] = static_cast<uint8_t>(m[KTR_POS_COUNT] + 2);
        m[KTR_POS_CMD1] |= KTR_WRITE;
    } else if (c == CMDID_ASSIGN) {
        m[KTR_POS_CMD1] |= KTR_WRITE;
    }
    ktr_update_cmddata_host(r, *list);
    Log_Output(0, MOD_INSTALL, "%s: EXIT", who);
    return 0;
}

int sys_dec_unitconfig(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_unitconfig";
    Log_Output(0, MOD_INSTALL, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return -1;
    static unsigned char query[CMDDATA_SIZE + 64];
    memset(query, 0, sizeof query);
    int len = get_be16(block->cmd_array) + 2;
    if (len > block->length || ktr_dec_pack_ktrcommand(len, block->cmd_array, query, entry) != 0) {
        Log_Output(3, MOD_INSTALL, "%s: ktr_dec_pack_ktrcommand returns -1, EXIT", who);
        return -1;
    }
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0) {
        Log_Output(3, MOD_INSTALL, "%s: no mirror item, EXIT", who);
        return -1;
    }
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode) {
        uint16_t v = 0;
        memcpy(&v, query + 6, 2);
        snprintf(value, static_cast<size_t>(size), "%d", v);
    }
    Log_Output(0, MOD_INSTALL, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

int sys_enc_functionlist(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_functionlist";
    Log_Output(0, MOD_INSTALL, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    int c = r->cmdid;
    if (c == CMDID_FIRSTREF || c == CMDID_LASTREF)
        return 0; // the processor's reply is the subscribers' news: nothing to start or stop
    if (c != CMDID_ADD && c != CMDID_REMOVE && c != CMDID_GET && c != CMDID_READ) {
        Log_Output(verb_refusal_level(c), MOD_INSTALL, "%s: not supported command, cmdid [%d].", who, c);
        return -1;
    }
    uint8_t msg[8];
    int len = functionlist_query(r->num_arg1 >> 4, r->num_arg1 & 0x0F, msg);
    if (len == 0) {
        Log_Output(3, MOD_INSTALL, "%s: no function list for device [%02X].", who, r->num_arg1);
        return -1;
    }
    if (cmddata_append(list, msg, len) == nullptr)
        return -1;
    Log_Output(0, MOD_INSTALL, "%s: EXIT", who);
    return 0;
}

int sys_dec_functionlist(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "sys_dec_functionlist";
    Log_Output(0, MOD_INSTALL, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // The subscribed read: one framed message, the device's item.
    if (block == nullptr || block->length < 2 + 6 || get_be16(block->cmd_array) + 2 > block->length) {
        Log_Output(3, MOD_INSTALL, "%s: no function-list read, EXIT", who);
        return -1;
    }
    const uint8_t *sent = block->cmd_array + 2;
    uint8_t msg[8];
    int len = 0;
    if (sent[1] == CLASS_SWR)
        len = functionlist_query(FL_SWITCHER, sent[0], msg);
    else if (sent[1] == CLASS_VQE && sent[0] >= HOST_VQE1)
        len = functionlist_query(FL_VQE, sent[0] - 2u, msg);
    if (len == 0 || get_be16(block->cmd_array) != len || memcmp(sent, msg, static_cast<size_t>(len)) != 0) {
        Log_Output(3, MOD_INSTALL, "%s: not a function-list read, EXIT", who);
        return -1;
    }
    static unsigned char query[64];
    memset(query, 0, sizeof query);
    memcpy(query, msg, static_cast<size_t>(len));
    int flags = sent[1] == CLASS_SWR ? ktr_bridgefunc_bufaccess(RD_DATA, query) : vqe_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0) {
        Log_Output(3, MOD_INSTALL, "%s: no mirror item, EXIT", who);
        return -1;
    }
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode) {
        if (size < 65)
            return -1;
        for (int k = 0; k < 32; k++)
            snprintf(value + 2 * k, 3, "%02X", query[len + k]);
    }
    Log_Output(0, MOD_INSTALL, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

namespace {

const CmdString_t EngSetupV01H06C11_tbl[] = {
    ktr_row_leaf("MainApp", 0, 3, 0, pnl_enc_versioninfo, pnl_dec_versioninfo, -1, IR_PANEL),
    ktr_row_leaf("Main2nd", 0, 3, 1, pnl_enc_versioninfo, pnl_dec_versioninfo, -1, IR_PANEL),
    ktr_row_leaf("Comm0App", 0, 3, 2, pnl_enc_versioninfo, pnl_dec_versioninfo, -1, IR_PANEL),
    ktr_row_leaf("Comm02nd", 0, 3, 3, pnl_enc_versioninfo, pnl_dec_versioninfo, -1, IR_PANEL),
    ktr_row_leaf("Comm0App", 0, 3, 4, pnl_enc_versioninfo, pnl_dec_versioninfo, -1, IR_PANEL),
    ktr_row_leaf("Comm02nd", 0, 3, 3, pnl_enc_versioninfo, pnl_dec_versioninfo),
    KTR_ROW_END,
};

const CmdString_t EngSetupV01H06C13_tbl[] = {
    ktr_row_leaf("CCR Config", 0, 0x10, 0x20, sys_enc_unitconfig, sys_dec_unitconfig, -1, IR_SWR1 | IR_SWR2),
    ktr_row_leaf("FM Data", 0, 0x10, 0x21, sys_enc_unitconfig, sys_dec_unitconfig, -1, IR_SWR1 | IR_SWR2),
    KTR_ROW_END,
};

// "License@Function List": the menu program asks every device it knows by
// name; a panel's list is not kept here, so a panel is not a row.
const CmdString_t FunctionList_tbl[] = {
    ktr_row_leaf("SWR1", commondata(CD_NUMARG1, 0x31), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    ktr_row_leaf("SWR2", commondata(CD_NUMARG1, 0x32), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    ktr_row_leaf("VQE1", commondata(CD_NUMARG1, 0x81), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    ktr_row_leaf("VQE2", commondata(CD_NUMARG1, 0x82), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    ktr_row_leaf("VQE3", commondata(CD_NUMARG1, 0x83), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    ktr_row_leaf("VQE4", commondata(CD_NUMARG1, 0x84), 0, 0, sys_enc_functionlist, sys_dec_functionlist),
    KTR_ROW_END,
};

const CmdString_t License_tbl[] = {
    ktr_row_node("Function List", 0, FunctionList_tbl),
    ktr_row_node("Model Code ID", 0, ModelCodeID_tbl),
    KTR_ROW_END,
};

} // namespace

const CmdString_t EngSetupV01H06_tbl[] = {
    ktr_row_node("Version", 0x5000B, EngSetupV01H06C11_tbl, IR_PANEL),
    ktr_row_node("Unit Config", 0x20020, EngSetupV01H06C13_tbl, IR_SWR1 | IR_SWR2),
    ktr_row_node("License", 0, License_tbl),
    KTR_ROW_END,
};
