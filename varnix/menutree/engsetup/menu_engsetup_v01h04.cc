// Engineering Setup@System@Start Up and Setup@System: start-up modes of every unit.
//
// Every processor keeps its start-up mode (resume or custom), the setup and
// the initial status it loads (factory or user). The per-unit leaves read
// and write one of these items of one unit, the list leaf all three of
// every unit this panel is connected to; Setup Define and Initial Status
// Define store the present setup or status as the user version.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint16_t AID_SYSTEM = 0x0A;
constexpr uint8_t PID_PANEL = 4;
constexpr uint8_t PID_KTR = 3;
constexpr uint8_t PID_VQEV2 = 8;

// The three start-up items: the panel command, the switcher cmd2 and the
// effects-processor cmd2, with the names the decoders log.
struct StartupItem {
    uint16_t pnl;
    uint8_t swr;
    uint16_t vqe;
    const char *pnl_name;
    const char *swr_name;
    const char *vqe_name;
    const char *table; // the panel value table of the item
};
constexpr StartupItem ITEM_RESUME = {1, 1, 0x0082, "PNL_Resume", "CMD2_Resume", "ENC_SC_ResumeMode", "val_resume"};
constexpr StartupItem ITEM_SETUP = {2, 2, 0x0083, "PNL_StartupSetup", "CMD2_StartupSetup", "ENC_SC_StartupSetup",
                                    "val_startup"};
constexpr StartupItem ITEM_INITSTATUS = {3, 3, 0x0084, "PNL_StartupInitStatus", "CMD2_StartupInitStatus",
                                         "ENC_SC_StartupInitStatus", "val_startup"};

bool is_write(int c) { return c == CMDID_PUT || c == CMDID_SET; }
bool is_listread(int c) { return c == CMDID_ADD || c == CMDID_REMOVE || c == CMDID_READ || c == CMDID_INITREAD; }

void set_host(CmdData *list, uint8_t host)
{
    for (CmdData *n = list; n != nullptr; n = n->next)
        if (n->length > 0)
            n->data[0] = host;
}

// Position p of the record: 0 panel, 1 switcher 1, 2 switcher 2, 3-6
// effects processors 1-4; its presence word and its name.
int32_t presence(const ConnInfo *c, int p) { return p == 0 ? c->conn_id : (&c->swr1)[p - 1]; }
bool connected_as(const ConnInfo *c, int p, const char *name)
{
    return presence(c, p) != 0 && strncmp(c->names[p], name, 16) == 0;
}
// Names only, no presence test; an empty name names no unit.
bool named_as(const ConnInfo *c, int p, const char *name)
{
    return name[0] != '\0' && strncmp(c->names[p], name, 16) == 0;
}

bool dual_swr() { return is_pnl_dualsimulmode() || is_swr_dualprocmode(); }
bool dual_vqe() { return is_pnl_dualsimulmode() || is_vqe_dualprocmode(); }

// True when text is one of the names of the panel value table.
bool in_table(const char *table, const char *text)
{
    for (const PnlValRow *v = pnl_value_table(table); v != nullptr && v->text != nullptr; v++)
        if (strcmp(v->text, text) == 0)
            return true;
    return false;
}

// The first stored message of a subscription: its frame length + 2 and
// its framed bytes; false when there is none.
bool first_stored(const Clientdmb *block, int *len, const uint8_t **framed)
{
    if (block == nullptr || block->length < 2)
        return false;
    int n = get_be16(block->cmd_array);
    if (n < 3 || n + 2 > block->length)
        return false;
    *len = n + 2;
    *framed = block->cmd_array;
    return true;
}

// One switcher item message: area 0x20, cmd1 0x10, cmd2; host byte host.
int swr_item(const ClientCmdData_t *client, CmdData **list, int cmdid, uint8_t cmd2, int unit, const char *value)
{
    EsDerived d;
    es_derive(&d, client, PID_KTR, 0x10, cmd2);
    d.rec.ea = KTR_EA_SETUP;
    d.rec.cmdid = cmdid;
    d.rec.num_arg1 = static_cast<uint16_t>(unit);
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    CmdData *more = nullptr;
    int r = ktr_enc_byte_std(&d.rec, &more);
    set_host(more, static_cast<uint8_t>(unit));
    es_splice(list, more);
    return r;
}

// One effects-processor setup item (cmd1 0, cmd2) for processor k, id num.
int vqe_item(const ClientCmdData_t *client, CmdData **list, int cmdid, uint16_t cmd2, int k, int num,
             const char *value)
{
    EsDerived d;
    es_derive(&d, client, PID_VQEV2, 0, cmd2);
    d.rec.cmdid = cmdid;
    d.rec.num_arg1 = static_cast<uint16_t>(num);
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    const uint16_t ids[] = {cmd2};
    CmdData *more = nullptr;
    int r = vqe_enc_byte_setup_multiple_ids(&d.rec, &more, ids, 1);
    set_host(more, static_cast<uint8_t>(2 + k));
    es_splice(list, more);
    return r;
}

// One panel item of area 0x0A.
int pnl_item(const ClientCmdData_t *client, CmdData **list, int cmdid, uint16_t cmd, const char *value)
{
    EsDerived d;
    es_derive(&d, client, PID_PANEL, cmd, 0);
    d.rec.aid = AID_SYSTEM;
    d.rec.cmdid = cmdid;
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    return pnl_enc_byte_std(&d.rec, list);
}

// ---- per-unit encoders ---------------------------------------------------------

enum Kind { K_PANEL, K_SWR, K_VQE };

const ConnInfo *lookup(const char *who)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        Log_Output(3, MOD_STARTUP, "%s: sys_search_my_connection error.", who);
    return c;
}

int enc_unit(const char *who, Kind kind, const StartupItem &item, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, MOD_STARTUP, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *c = lookup(who);
    if (c == nullptr)
        return -1;
    int n = r->num_arg1 & 0x0F;
    char name[16];
    snprintf(name, sizeof name, kind == K_PANEL ? "PNL%d" : kind == K_SWR ? "SWR%d" : "VQE%d", n);
    r->num_arg2 = static_cast<uint16_t>(n);
    int cmdid = r->cmdid;
    if (is_write(cmdid) && !in_table(item.table, r->value)) {
        Log_Output(3, MOD_STARTUP, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    int result = -1;
    switch (kind) {
    case K_PANEL:
        if (is_listread(cmdid)) {
            if (!connected_as(c, 0, name))
                return -1;
            result = pnl_item(r, list, cmdid, item.pnl, r->value);
        } else if (is_write(cmdid)) {
            if (!connected_as(c, 0, name)) {
                Log_Output(3, MOD_STARTUP, "%s: hostname_str == [%s] does not much..", who, name);
                return -1;
            }
            result = pnl_item(r, list, CMDID_PUT, item.pnl, r->value);
        }
        break;
    case K_SWR: {
        bool s1 = connected_as(c, 1, name), s2 = connected_as(c, 2, name);
        if (cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ) {
            if (s1)
                result = swr_item(r, list, cmdid, item.swr, 1, r->value);
            if (dual_swr() && s2)
                result = swr_item(r, list, cmdid, item.swr, 2, r->value);
        } else if (is_write(cmdid)) {
            result = 0;
            int unit = s1 ? 1 : 2;
            if ((s1 || s2) && (unit == 1 || dual_swr()))
                result = swr_item(r, list, CMDID_PUT, item.swr, unit, r->value);
        } else if (cmdid == CMDID_INITREAD) {
            // The walk of one switcher meets the rows of both: the row of a
            // switcher that another walk reads sends nothing and is done; a
            // switcher this panel cannot reach is refused.
            if (s1 && r->hostinfo == 16)
                result = swr_item(r, list, cmdid, item.swr, 1, r->value);
            else if (dual_swr() && s2 && r->hostinfo == 32)
                result = swr_item(r, list, cmdid, item.swr, 2, r->value);
            else if (s1 || (dual_swr() && s2))
                result = 0;
        }
        break;
    }
    case K_VQE: {
        int considered = dual_vqe() ? 4 : 2;
        if (cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ) {
            for (int k = 1; k <= considered; k++)
                if (connected_as(c, 2 + k, name))
                    result = vqe_item(r, list, cmdid, item.vqe, k, presence(c, 2 + k) & 0xFFFF, r->value);
        } else if (is_write(cmdid)) {
            int k = 0;
            for (int i = 1; i <= 4 && k == 0; i++)
                if (connected_as(c, 2 + i, name))
                    k = i;
            if (k == 0) {
                Log_Output(3, MOD_STARTUP, "%s: hostname_str == [%s] does not much..", who, name);
                return -1;
            }
            result = 0;
            if (k <= considered)
                result = vqe_item(r, list, CMDID_PUT, item.vqe, k, k, r->value);
        } else if (cmdid == CMDID_INITREAD) {
            int k = r->hostinfo == 1 ? 1 : r->hostinfo == 2 ? 2 : r->hostinfo == 4 ? 3 : r->hostinfo == 8 ? 4 : 0;
            if (k != 0 && k <= considered && connected_as(c, 2 + k, name)) {
                result = vqe_item(r, list, cmdid, item.vqe, k, presence(c, 2 + k) & 0xFFFF, r->value);
            } else {
                // The row of another effects processor, read by that
                // processor's own walk: nothing to send here. Refused only
                // when no processor this panel reaches has the name.
                for (int i = 1; i <= considered && result != 0; i++)
                    if (connected_as(c, 2 + i, name))
                        result = 0;
            }
        }
        break;
    }
    }
    if (result != 0)
        return -1;
    Log_Output(0, MOD_STARTUP, "%s: EXIT", who);
    return 0;
}

// ---- per-unit decoders ---------------------------------------------------------

int dec_unit(const char *who, Kind kind, const StartupItem &item, Clientdmb *block, ClientReqDataQueue_t *entry,
             char *value, int size)
{
    Log_Output(0, MOD_STARTUP, "%s: ENTER", who);
    const ConnInfo *c = lookup(who);
    if (c == nullptr)
        return -1;
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    int len = 0;
    const uint8_t *framed = nullptr;
    if (kind != K_VQE && !first_stored(block, &len, &framed))
        return -1;
    const uint8_t *m = framed != nullptr ? framed + 2 : nullptr;
    switch (kind) {
    case K_PANEL: {
        if (len < 2 + PNL_POS_DATA || m[PNL_POS_CLASS] != PID_PANEL) {
            Log_Output(3, MOD_STARTUP, "%s: not with PID_PANEL.", who);
            return -1;
        }
        if ((get_be16(m + PNL_POS_CMD) & 0x7FFF) != item.pnl) {
            Log_Output(3, MOD_STARTUP, "%s: not with %s.", who, item.pnl_name);
            return -1;
        }
        int r = pnl_dec_byte_std_setup(len, framed, value, size);
        if (r < 0)
            return -1;
        if (r == 1)
            value[0] = '\0';
        break;
    }
    case K_SWR: {
        char name[16];
        snprintf(name, sizeof name, "SWR%d", entry != nullptr ? entry->num_arg2 : 0);
        uint8_t host = connected_as(c, 1, name) ? 1 : connected_as(c, 2, name) ? 2 : 0;
        if (host == 0)
            return -1;
        if (len < 2 + 6 || m[KTR_POS_CLASS] != PID_KTR) {
            Log_Output(3, MOD_STARTUP, "%s: not with PID_KTR.", who);
            return -1;
        }
        if (m[KTR_POS_HOST] != host)
            return -1;
        if (m[KTR_POS_CMD2] != item.swr) {
            Log_Output(3, MOD_STARTUP, "%s: not with %s.", who, item.swr_name);
            return -1;
        }
        int r = ktr_dec_byte_std_setup(len, framed, value, entry, size);
        if (r < 0)
            return -1;
        if (r == 1)
            value[0] = '\0';
        break;
    }
    case K_VQE: {
        if (block == nullptr)
            return -1;
        const unsigned char *found = nullptr;
        int total = block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
        if (vqe_skip_command_nohostcm(block->cmd_array, total, &found) != 0 || found == nullptr) {
            Log_Output(3, MOD_STARTUP, "%s: vqe_skip_command_nohostcm returns -1, EXIT", who);
            return -1;
        }
        int flen = get_be16(found) + 2;
        const uint8_t *v = found + 2;
        if (flen < 2 + VQE_POS_DATA)
            return -1;
        char name[16];
        snprintf(name, sizeof name, "VQE%d", entry != nullptr ? entry->num_arg2 : 0);
        uint8_t host = 0;
        for (int k = 1; k <= 4 && host == 0; k++)
            if (connected_as(c, 2 + k, name))
                host = static_cast<uint8_t>(2 + k);
        if (host == 0)
            return -1;
        if (v[VQE_POS_CLASS] != PID_VQEV2) {
            Log_Output(3, MOD_STARTUP, "%s: not with PID_VQEV2.", who);
            return -1;
        }
        if (v[VQE_POS_HOST] != host)
            return -1;
        if (get_be16(v + VQE_POS_CMD2) != item.vqe) {
            Log_Output(3, MOD_STARTUP, "%s: not with %s.", who, item.vqe_name);
            return -1;
        }
        int r = vqe_dec_byte_std_setup(flen, found, value, 0, size);
        if (r < 0)
            return -1;
        if (r == 1)
            value[0] = '\0';
        break;
    }
    }
    Log_Output(0, MOD_STARTUP, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// ---- the list ------------------------------------------------------------------

// Start-up mode, setup and initial status of the seven positions.
char StartUpList[7][3][16];

void queue_line(ClientReqDataQueue_t *entry, const char *line)
{
    if (entry == nullptr || entry->strp == nullptr)
        return;
    char text[640];
    snprintf(text, sizeof text, "%s%s", entry->strp, line);
    for (int cid = 0; cid < 32; cid++) {
        if (!(entry->cid & (1u << cid)))
            continue;
        if (queue_client_line(1u << cid, text, "\r\n") != 0)
            Log_Output(0, MOD_STARTUP, "sys_dec_startup_list: added data [%s%s] for client[%d] to ClientSendQueue.",
                       entry->strp, line, cid);
    }
}

void build_line(const ConnInfo *c, int p, char *out, size_t size)
{
    const char *t[3];
    for (int i = 0; i < 3; i++)
        t[i] = StartUpList[p][i][0] != '\0' ? StartUpList[p][i] : "--";
    snprintf(out, size, "%s,%s,%s,%s", c->names[p], t[0], t[1], t[2]);
}

} // namespace

#define STARTUP_UNIT(item, kind, encname, decname)                                                                     \
    int encname(ClientCmdData_t *r, CmdData **list) { return enc_unit(#encname, kind, item, r, list); }                \
    int decname(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)                                 \
    {                                                                                                                  \
        return dec_unit(#decname, kind, item, block, entry, value, size);                                             \
    }

STARTUP_UNIT(ITEM_RESUME, K_PANEL, sys_enc_startup_resume_panel, sys_dec_startup_resume_panel)
STARTUP_UNIT(ITEM_RESUME, K_SWR, sys_enc_startup_resume_switcher, sys_dec_startup_resume_switcher)
STARTUP_UNIT(ITEM_RESUME, K_VQE, sys_enc_startup_resume_vqe, sys_dec_startup_resume_vqe)
STARTUP_UNIT(ITEM_SETUP, K_PANEL, sys_enc_startup_setup_panel, sys_dec_startup_setup_panel)
STARTUP_UNIT(ITEM_SETUP, K_SWR, sys_enc_startup_setup_switcher, sys_dec_startup_setup_switcher)
STARTUP_UNIT(ITEM_SETUP, K_VQE, sys_enc_startup_setup_vqe, sys_dec_startup_setup_vqe)
STARTUP_UNIT(ITEM_INITSTATUS, K_PANEL, sys_enc_startup_initstatus_panel, sys_dec_startup_initstatus_panel)
STARTUP_UNIT(ITEM_INITSTATUS, K_SWR, sys_enc_startup_initstatus_switcher, sys_dec_startup_initstatus_switcher)
STARTUP_UNIT(ITEM_INITSTATUS, K_VQE, sys_enc_startup_initstatus_vqe, sys_dec_startup_initstatus_vqe)

#undef STARTUP_UNIT

int sys_enc_startup_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_startup_list";
    Log_Output(0, MOD_STARTUP, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *c = lookup(who);
    if (c == nullptr)
        return -1;
    int cmdid = r->cmdid;
    if (is_listread(cmdid)) {
        static const uint8_t swr_cmd2[] = {1, 2, 3};
        static const uint16_t vqe_cmd2[] = {0x0082, 0x0083, 0x0084};
        static const uint16_t pnl_cmd[] = {1, 2, 3};
        for (int unit = 1; unit <= 2; unit++) {
            if (presence(c, unit) == 0 || (unit == 2 && !dual_swr()))
                continue;
            EsDerived d;
            es_derive(&d, r, PID_KTR, 0x10, 0);
            d.rec.ea = KTR_EA_SETUP;
            d.rec.num_arg1 = static_cast<uint16_t>(unit);
            CmdData *more = nullptr;
            ktr_enc_byte_multiple_cmd2(&d.rec, &more, swr_cmd2, 3);
            set_host(more, static_cast<uint8_t>(unit));
            es_splice(list, more);
        }
        for (int k = 1; k <= 4; k++) {
            if (presence(c, 2 + k) == 0 || (k > 2 && !dual_vqe()))
                continue;
            EsDerived d;
            es_derive(&d, r, PID_VQEV2, 0, 0);
            d.rec.num_arg1 = static_cast<uint16_t>(presence(c, 2 + k) & 0xFFFF);
            CmdData *more = nullptr;
            vqe_enc_byte_setup_multiple_ids(&d.rec, &more, vqe_cmd2, 3);
            set_host(more, static_cast<uint8_t>(2 + k));
            es_splice(list, more);
        }
        EsDerived d;
        es_derive(&d, r, PID_PANEL, 1, 0);
        d.rec.aid = AID_SYSTEM;
        pnl_enc_byte_multiple_cmd(&d.rec, list, pnl_cmd, 3);
        Log_Output(0, MOD_STARTUP, "%s: EXIT", who);
        return 0;
    }
    if (!is_write(cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[6];
    if (sys_split_fields(r->value, buf, sizeof buf, f, 6) != 4 || !in_table("val_startup", f[1]) ||
        !in_table("val_resume", f[2]) || !in_table("val_startup", f[3])) {
        Log_Output(3, MOD_STARTUP, "%s: illegal value [%s].", who, r->value);
        return -1;
    }
    const char *name = f[0], *setup = f[1], *mode = f[2], *init = f[3];
    int result = 0;
    if (named_as(c, 1, name) || named_as(c, 2, name)) {
        int unit = named_as(c, 1, name) ? 1 : 2;
        const char *vals[3] = {mode, setup, init};
        for (int i = 0; i < 3 && result == 0; i++)
            result = swr_item(r, list, CMDID_PUT, static_cast<uint8_t>(i + 1), unit, vals[i]);
    } else if (named_as(c, 3, name) || named_as(c, 4, name) || named_as(c, 5, name) || named_as(c, 6, name)) {
        int k = 1;
        while (!named_as(c, 2 + k, name))
            k++;
        const char *vals[3] = {mode, setup, init};
        for (int i = 0; i < 3 && result == 0; i++)
            result = vqe_item(r, list, CMDID_PUT, static_cast<uint16_t>(0x82 + i), k, k, vals[i]);
    } else if (named_as(c, 0, name)) {
        const char *vals[3] = {mode, setup, init};
        for (int i = 0; i < 3 && result == 0; i++)
            result = pnl_item(r, list, CMDID_PUT, static_cast<uint16_t>(i + 1), vals[i]);
    } else {
        Log_Output(3, MOD_STARTUP, "sys_enc_startup_list: hostname_str == [%s] does not much..", name);
        return -1;
    }
    if (result != 0)
        return -1;
    Log_Output(0, MOD_STARTUP, "%s: EXIT", who);
    return 0;
}

int sys_dec_startup_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_startup_list";
    Log_Output(0, MOD_STARTUP, "%s: ENTER", who);
    const ConnInfo *c = lookup(who);
    if (c == nullptr)
        return -1;
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // Every position starts from nothing: a text of an earlier block must
    // not be shown as this block's.
    memset(StartUpList, 0, sizeof StartUpList);
    bool changed[7] = {};
    int pos = 0;
    int total = block != nullptr ? block->length : 0;
    while (block != nullptr && pos + 2 <= total) {
        int n = get_be16(block->cmd_array + pos);
        if (n < 3 || pos + 2 + n > total)
            break;
        const uint8_t *framed = block->cmd_array + pos;
        const uint8_t *m = framed + 2;
        int len = n + 2;
        pos += 2 + n;
        char line[128] = "";
        int p = -1;
        if (m[1] == PID_PANEL && n >= PNL_POS_DATA) {
            int cmd = get_be16(m + PNL_POS_CMD) & 0x7FFF;
            if (cmd >= 1 && cmd <= 3) {
                char *t = StartUpList[0][cmd - 1];
                t[0] = '\0';
                if (pnl_dec_byte_std_setup(len, framed, t, 16) == 0)
                    changed[0] = true;
            }
            p = changed[0] ? 0 : -1;
        } else if (m[1] == PID_KTR && n >= 6) {
            if (m[0] != 1 && m[0] != 2) {
                Log_Output(3, MOD_STARTUP, "sys_dec_startup_list: Illegal Host ID == %02X.", m[0]);
                continue;
            }
            int q = m[0];
            int c2 = m[KTR_POS_CMD2];
            if (c2 >= 1 && c2 <= 3) {
                char *t = StartUpList[q][c2 - 1];
                t[0] = '\0';
                if (ktr_dec_byte_std_setup(len, framed, t, entry, 16) == 0)
                    changed[q] = true;
            }
            p = changed[q] ? q : -1;
        } else if (m[1] == PID_VQEV2 && n >= VQE_POS_DATA) {
            if (m[0] < 3 || m[0] > 6) {
                Log_Output(3, MOD_STARTUP, "sys_dec_startup_list: Illegal Host ID == %02X.", m[0]);
                continue;
            }
            int q = m[0];
            int c2 = get_be16(m + VQE_POS_CMD2);
            if (c2 >= 0x82 && c2 <= 0x84) {
                char *t = StartUpList[q][c2 - 0x82];
                t[0] = '\0';
                if (vqe_dec_byte_std_setup(len, framed, t, 0, 16) == 0)
                    changed[q] = true;
            }
            p = changed[q] ? q : -1;
        }
        if (p >= 0) {
            build_line(c, p, line, sizeof line);
            queue_line(entry, line);
        }
    }
    Log_Output(0, MOD_STARTUP, "%s: EXIT", who);
    return 1;
}

// ---- Setup Define and Initial Status Define ---------------------------------------

namespace {

int enc_define(const char *who, uint16_t pnl_cmd, uint8_t swr_cmd2, uint16_t vqe_cmd2, ClientCmdData_t *r,
               CmdData **list)
{
    Log_Output(0, MOD_STARTUP, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), MOD_STARTUP, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD_STARTUP, "sys_enc_startup_list: sys_search_my_connection error.");
        return -1;
    }
    // The unit name: at most 255 characters.
    const char *name = strnlen(r->value, 256) < 256 ? r->value : "";
    int result = 0;
    if (named_as(c, 0, name))
        result = pnl_item(r, list, CMDID_PUT, pnl_cmd, "true");
    else if (named_as(c, 1, name) || named_as(c, 2, name))
        result = swr_item(r, list, CMDID_PUT, swr_cmd2, named_as(c, 1, name) ? 1 : 2, "true");
    else
        for (int k = 1; k <= 4; k++)
            if (named_as(c, 2 + k, name)) {
                result = vqe_item(r, list, CMDID_PUT, vqe_cmd2, k, k, "true");
                break;
            }
    if (result != 0)
        return -1;
    Log_Output(0, MOD_STARTUP, "%s: EXIT", who);
    return 0;
}

} // namespace

int sys_enc_setup_define(ClientCmdData_t *r, CmdData **list)
{
    return enc_define("sys_enc_setup_define", 4, 4, 0x0001, r, list);
}
int sys_enc_initialstatus_define(ClientCmdData_t *r, CmdData **list)
{
    return enc_define("sys_enc_initialstatus_define", 5, 5, 0x0002, r, list);
}
int sys_dec_setup_define(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}
int sys_dec_initialstatus_define(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

// ---- Setup@System@Start Up ------------------------------------------------------

// The plain switcher byte item of the setup region. The setup region's
// cmd1 0x10 items leave the host to their encoder in dual operation, and
// the "Start Up" row keeps the host the encoder wrote: a message without a
// host would go to the panel processor. The unit prefix or the initial
// read's target names the switcher; without one, the setup target does.
int sys_enc_setup_startup_byte(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *more = nullptr;
    int result = ktr_enc_byte_std(r, &more);
    uint8_t host = 0;
    switch (r->hostinfo) {
    case 16:
        host = 1;
        break;
    case 32:
        host = 2;
        break;
    case 48:
        host = 128;
        break;
    default: {
        int32_t t = sys_read_setuptarget(nullptr);
        host = t == 2 ? 2 : t == 3 ? 128 : 1;
        break;
    }
    }
    for (CmdData *n = more; n != nullptr; n = n->next)
        if (n->length > 0 && n->data[KTR_POS_HOST] == 0)
            n->data[KTR_POS_HOST] = host;
    es_splice(list, more);
    return result;
}

// ---- the rows ------------------------------------------------------------------

namespace {

constexpr uint16_t R_SWR = IR_SWR1 | IR_SWR2;

#define UNIT_ROWS(enc_p, dec_p, read_p, enc_s, dec_s, enc_v, dec_v)                                                    \
    ktr_row_leaf("PNL1", 0x60041, 0, 0, enc_p, dec_p, -1, read_p), ktr_row_leaf("PNL2", 0x60042, 0, 0, enc_p, dec_p, -1, read_p),                \
        ktr_row_leaf("PNL3", 0x60043, 0, 0, enc_p, dec_p, -1, read_p), ktr_row_leaf("PNL4", 0x60044, 0, 0, enc_p, dec_p, -1, read_p),            \
        ktr_row_leaf("SWR1", 0x60031, 0, 0, enc_s, dec_s, -1, R_SWR), ktr_row_leaf("SWR2", 0x60032, 0, 0, enc_s, dec_s, -1, R_SWR),              \
        ktr_row_leaf("VQE1", 0x60081, 0, 0, enc_v, dec_v, -1, IR_VQEALL), ktr_row_leaf("VQE2", 0x60082, 0, 0, enc_v, dec_v, -1, IR_VQEALL),      \
        ktr_row_leaf("VQE3", 0x60083, 0, 0, enc_v, dec_v, -1, IR_VQEALL), ktr_row_leaf("VQE4", 0x60084, 0, 0, enc_v, dec_v, -1, IR_VQEALL), KTR_ROW_END

const CmdString_t EngSetupV01H04C01_tbl[] = {
    UNIT_ROWS(sys_enc_startup_resume_panel, sys_dec_startup_resume_panel, 0, sys_enc_startup_resume_switcher,
              sys_dec_startup_resume_switcher, sys_enc_startup_resume_vqe, sys_dec_startup_resume_vqe),
};
const CmdString_t EngSetupV01H04C02_tbl[] = {
    UNIT_ROWS(sys_enc_startup_setup_panel, sys_dec_startup_setup_panel, 0, sys_enc_startup_setup_switcher,
              sys_dec_startup_setup_switcher, sys_enc_startup_setup_vqe, sys_dec_startup_setup_vqe),
};
const CmdString_t EngSetupV01H04C03_tbl[] = {
    UNIT_ROWS(sys_enc_startup_initstatus_panel, sys_dec_startup_initstatus_panel, IR_PANEL,
              sys_enc_startup_initstatus_switcher, sys_dec_startup_initstatus_switcher,
              sys_enc_startup_initstatus_vqe, sys_dec_startup_initstatus_vqe),
};

#undef UNIT_ROWS

// Setup@System@Start Up: plain switcher items of the setup region (0x20).
const CmdString_t SetupV01H03_tbl[] = {
    ktr_row_leaf("Start Up Mode", 0x20020, 0x10, 0x01, sys_enc_setup_startup_byte, ktr_dec_byte_std, -1, R_SWR),
    ktr_row_leaf("Setup", 0x20020, 0x10, 0x02, sys_enc_setup_startup_byte, ktr_dec_byte_std, -1, R_SWR),
    ktr_row_leaf("Setup Define", 0x20020, 0x10, 0x04, sys_enc_setup_startup_byte, ktr_dec_byte_std, -1, R_SWR),
    ktr_row_leaf("Initial Status", 0x20020, 0x10, 0x03, sys_enc_setup_startup_byte, ktr_dec_byte_std, -1, R_SWR),
    ktr_row_leaf("Initial Status Define", 0x20020, 0x10, 0x05, sys_enc_setup_startup_byte, ktr_dec_byte_std, -1, R_SWR),
    KTR_ROW_END,
};

} // namespace

const CmdString_t EngSetupV01H04_tbl[] = {
    ktr_row_leaf("List", 0x51000000, 0, 0, sys_enc_startup_list, sys_dec_startup_list),
    ktr_row_node("Resume", 0x51000000, EngSetupV01H04C01_tbl, 0x7E),
    ktr_row_node("Setup", 0x51000000, EngSetupV01H04C02_tbl, 0x7E),
    ktr_row_node("Init Status", 0x51000000, EngSetupV01H04C03_tbl, 0x7F),
    ktr_row_leaf("Setup Define", 0x51000000, 0, 0, sys_enc_setup_define, sys_dec_setup_define),
    ktr_row_leaf("Initial Status Define", 0x51000000, 0, 0, sys_enc_initialstatus_define, sys_dec_initialstatus_define),
    KTR_ROW_END,
};

const CmdString_t SetupV01_tbl[] = {
    ktr_row_node("Start Up", 0x10000000, SetupV01H03_tbl, IR_SWR1 | IR_SWR2),
    KTR_ROW_END,
};
