// Status reports: one line per event, queued for every text client of the
// event's mask; the rows that set the masks; the daemon's option rows.
#include "varnix/core/statusreport.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_system_reads.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

uint32_t StatusReport_cid = 0;
uint32_t InitreadNotify_cid = 0;
uint32_t ActiveNotice_VQE_Edge_cid = 0;
uint32_t ActiveNotice_VQE_VideoModify_cid = 0;
uint32_t ActiveNotice_VQE_Freeze_cid = 0;
uint32_t ActiveNotice_VQE_NonLinear_cid = 0;
uint32_t ActiveNotice_VQE_LightTrail_cid = 0;
uint32_t ActiveNotice_VQE_InputOutput_cid = 0;
uint32_t ActiveNotice_VQE_EnhancedVideoModify_cid = 0;
uint32_t MenuMacroRun_cid = 0;
uint32_t PanelGPIInStatus_cid = 0;
int32_t InitreadNotify_status[7] = {0, 0, 0, 0, 0, 0, 0};

void statusreport_clear_client(int cid)
{
    if (cid < 0 || cid >= 32)
        return;
    uint32_t keep = ~(1u << cid);
    for (uint32_t *m : {&StatusReport_cid, &InitreadNotify_cid, &ActiveNotice_VQE_Edge_cid,
                        &ActiveNotice_VQE_VideoModify_cid, &ActiveNotice_VQE_Freeze_cid,
                        &ActiveNotice_VQE_NonLinear_cid, &ActiveNotice_VQE_LightTrail_cid,
                        &ActiveNotice_VQE_InputOutput_cid, &ActiveNotice_VQE_EnhancedVideoModify_cid,
                        &MenuMacroRun_cid, &PanelGPIInStatus_cid, &MacroEventData_cid})
        *m &= keep;
}

int statusreport_queue_line(int cid, const char *text)
{
    if (text == nullptr)
        return -1;
    SendQueue_t *q = alloc_client_sendqueue(cid);
    if (q == nullptr)
        return -1;
    size_t n = strlen(text);
    if (n > STATUSREPORT_BUF_SIZE - 1)
        n = STATUSREPORT_BUF_SIZE - 1;
    q->buf = static_cast<unsigned char *>(ifd_malloc(static_cast<int>(n + 3)));
    memcpy(q->buf, text, n);
    q->buf[n] = '\r';
    q->buf[n + 1] = '\n';
    q->buf[n + 2] = '\0';
    q->length = static_cast<uint16_t>(n + 2);
    return 0;
}

namespace {

char g_report[STATUSREPORT_BUF_SIZE];

// Transfer result codes of report type 2.
struct ResultText {
    int code;
    const char *text;
};
constexpr std::array<ResultText, 28> TransferResult = {{
    {1, "ERROR: NOT SUPPORTED"},        {2, "ERROR: DESTINATION NG"},
    {3, "ERROR: OUT OF MEMORY"},        {4, "ERROR: ILLEGAL BLOCK ID"},
    {5, "ERROR: CANNOT PROCESS"},       {6, "ERROR: CLF CHECK SUM ERROR"},
    {7, "ERROR: SEQUENCE ERROR"},       {8, "ERROR: OUT OF BUFFER"},
    {9, "ERROR: PACKET FORMAT ERROR"},  {32, "ERROR: UPLOAD DATA SIZE"},
    {33, "ERROR: CANNOT CREATE HEADER"}, {34, "ERROR: INVALIDE REGISTER NO."},
    {35, "ERROR: DOWNLOAD FILE SIZE"},  {36, "ERROR: INVALID VERSION"},
    {37, "ERROR: INVALID FORMAT"},      {38, "ERROR: INVALID MODEL"},
    {39, "ERROR: INVALID CATEGORY"},    {40, "ERROR: WRONG FILE SIZE"},
    {41, "ERROR: UNCOMPRESS ERROR"},    {42, "ERROR: CHECK SUM ERROR"},
    {43, "ERROR: BROKEN DATA"},         {44, "ERROR: LOCKED REGISTER"},
    {128, "ERROR: LOCAL STORAGE ACCESS"}, {129, "ERROR: OPERATION BUSY"},
    {130, "ERROR: ILLEGAL FILENAME"},   {132, "ERROR: NO FREE SPACE"},
    {0, nullptr},                       {0, nullptr},
}};

const char *transfer_result_text(unsigned code)
{
    for (const ResultText &r : TransferResult)
        if (r.text != nullptr && static_cast<unsigned>(r.code) == code)
            return r.text;
    return "ERROR: UNDEFINED ERROR";
}

const char *device_error_text(int kind)
{
    switch (kind) {
    case 1:
        return "ERROR: NOT SUPPORTED";
    case 16:
        return "ERROR: ERASE ERROR";
    case 17:
        return "ERROR: WRITE ERROR";
    case 18:
        return "ERROR: NOT DOWNLOADED";
    default:
        return "ERROR: UNDEFINED ERROR";
    }
}

constexpr std::array<const char *, 4> AccessLampLines = {
    "FILEXFER@Access Lamp@USB Storage#true", "FILEXFER@Access Lamp@USB Storage#false",
    "FILEXFER@Access Lamp@Transfer#true", "FILEXFER@Access Lamp@Transfer#false"};

// The unit's host id and name in this panel's connection record; -1 logged
// when the record or the unit is missing.
int unit_name(const ConnInfo *ci, int host, const char **name)
{
    int32_t id = 0;
    switch (host) {
    case 1: id = ci->swr1; break;
    case 2: id = ci->swr2; break;
    case 3: id = ci->vqe1; break;
    case 4: id = ci->vqe2; break;
    case 5: id = ci->vqe3; break;
    case 6: id = ci->vqe4; break;
    default: return -1;
    }
    if (id == 0) {
        Log_Output(3, LOGMOD_SEND_STATUSREPORT,
                   "send_statusreport: illegal connection info for host_id == [%02X].", host);
        return -1;
    }
    *name = ci->names[host];
    return 0;
}

// Types 9, 10, 12 and 13: N (and X) of a processor unit of this panel.
int unit_line(unsigned type, int kind, const char *text)
{
    bool vqe = type == 9 || type == 12;
    if (vqe ? (kind < 3 || kind > 6) : (kind < 1 || kind > 2)) {
        const char *fmt = type == 12   ? "send_statusreport: [VQE File Process Progress] received from illegal host == [%02X]."
                          : type == 13 ? "send_statusreport: [SWR File Process Progress] Error received from illegal host == [%02X]."
                                       : "send_statusreport: Error received from illegal host == [%02X].";
        Log_Output(3, LOGMOD_SEND_STATUSREPORT, fmt, static_cast<unsigned>(kind) & 0xFFu);
        return -1;
    }
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr) {
        Log_Output(3, LOGMOD_SEND_STATUSREPORT, "send_statusreport: sys_search_my_connection error.");
        return -1;
    }
    const char *name = nullptr;
    if (unit_name(ci, kind, &name) != 0)
        return -1;
    char n16[17];
    memcpy(n16, name, 16);
    n16[16] = '\0';
    switch (type) {
    case 9:
        snprintf(g_report, sizeof g_report, "WARNING@VQE Error Status#%s", n16);
        break;
    case 10:
        snprintf(g_report, sizeof g_report, "WARNING@Switcher Error Status#%s", n16);
        break;
    case 12:
        snprintf(g_report, sizeof g_report, "INFORMATION@VQE File Process Progress#%s,%s", n16, text ? text : "");
        break;
    default:
        snprintf(g_report, sizeof g_report, "INFORMATION@SWR File Process Progress#%s,%s", n16, text ? text : "");
        break;
    }
    return 0;
}

// Sends g_report to every client of mask, each logged under module.
void send_to_mask(uint32_t mask, int module, const char *who)
{
    for (int cid = 0; cid < 32; cid++) {
        if (!(mask & (1u << cid)))
            continue;
        if (statusreport_queue_line(cid, g_report) == 0)
            Log_Output(0, module, "%s: added data [%s] for client[%d] to ClientSendQueue.", who, g_report, cid);
    }
}

} // namespace

int send_statusreport(unsigned type, int kind, const char *text)
{
    const char *x = text ? text : "";
    switch (type) {
    case 1:
    case 3:
        if (kind != 0 || x[0] == '\0')
            return -1;
        snprintf(g_report, sizeof g_report, "FILEXFER@Progress#%s", x);
        break;
    case 2:
        if (kind == 0)
            snprintf(g_report, sizeof g_report, "FILEXFER@Result#%s,OK", x);
        else
            snprintf(g_report, sizeof g_report, "FILEXFER@Result#%s,NG(%s)", x,
                     transfer_result_text(static_cast<unsigned>(kind)));
        break;
    case 4:
        snprintf(g_report, sizeof g_report, "FILEXFER@Result#%s,NG(%s)", x, device_error_text(kind));
        break;
    case 5:
        if (kind != 0 && kind != 1)
            return -1;
        snprintf(g_report, sizeof g_report, "%s", kind == 0 ? "CONNECT@Status#OK" : "CONNECT@Status#NG");
        break;
    case 6:
        if (kind < 0 || kind > 3)
            return -1;
        snprintf(g_report, sizeof g_report, "%s", AccessLampLines[static_cast<size_t>(kind)]);
        break;
    case 7:
        snprintf(g_report, sizeof g_report, "WARNING@No Switcher#true");
        break;
    case 8:
        snprintf(g_report, sizeof g_report, "WARNING@Panel Error Status#%04X", static_cast<unsigned>(kind) & 0xFFFFu);
        break;
    case 9:
    case 10:
    case 12:
    case 13:
        if (unit_line(type, kind, x) != 0)
            return -1;
        break;
    case 11:
        snprintf(g_report, sizeof g_report, "WARNING@System Config#%s", x);
        break;
    case 14:
        snprintf(g_report, sizeof g_report, "INFORMATION@PNL File Process Progress#%s", x);
        break;
    case 15:
    case 16:
        snprintf(g_report, sizeof g_report, "%s", x);
        break;
    default:
        return -1;
    }
    send_to_mask(StatusReport_cid, LOGMOD_SEND_STATUSREPORT, "send_statusreport");
    return 0;
}

int is_usbpath(const char *path) { return path != nullptr && strncmp(path, "/mnt/usb/", 9) == 0 ? 1 : 0; }

int send_accesslamp_message(const char *path, int on)
{
    int kind = is_usbpath(path) ? (on ? 0 : 1) : (on ? 2 : 3);
    send_statusreport(6, kind, nullptr);
    return 0;
}

int send_menumacroreport(int number)
{
    snprintf(g_report, sizeof g_report, "%s%d", "Info@Menu Macro@Run#", static_cast<int>(static_cast<int8_t>(number)));
    send_to_mask(MenuMacroRun_cid, LOGMOD_SEND_MENUMACROREPORT, "send_menumacroreport");
    return 0;
}

int send_panelgpiinstatus(unsigned status)
{
    unsigned v = status & 0xFFu;
    if (v >= 8)
        return -1;
    snprintf(g_report, sizeof g_report, "Panel@Panel GPI IN Status#%u", v);
    send_to_mask(PanelGPIInStatus_cid, LOGMOD_SEND_PANELGPIINSTATUS, "send_panelgpiinstatus");
    return 0;
}

int change_initreadnotify_status(unsigned index, int status)
{
    if (index > 6)
        return -1;
    if (static_cast<unsigned>(status) > 2)
        return -2;
    InitreadNotify_status[index] = status;
    send_initreadnotify(index);
    return 0;
}

int send_initreadnotify(unsigned index)
{
    if (index > 6)
        return -1;
    for (unsigned cid = 0; cid < 32; cid++)
        if (InitreadNotify_cid & (1u << cid))
            send_initreadnotify_cid(index, cid);
    return 0;
}

int send_initreadnotify_cid(unsigned index, unsigned cid)
{
    static constexpr std::array<const char *, 3> StatusText = {"end", "start", "process"};
    if (index > 6)
        return -1;
    if (cid > 31)
        return -2;
    int32_t st = InitreadNotify_status[index];
    if (st < 0 || st > 2)
        return -3;
    if (!(InitreadNotify_cid & (1u << cid)))
        return 0;
    char line[64];
    snprintf(line, sizeof line, "%s#%d,%s", "Info@Initial Read Status", static_cast<int>(index),
             StatusText[static_cast<size_t>(st)]);
    statusreport_queue_line(static_cast<int>(cid), line);
    Log_Output(0, LOGMOD_SEND_INITREADNOTIFY_CID,
               "send_initreadnotify_cid: added data [%s] for client[%u] to ClientSendQueue.", line, cid);
    return 0;
}

// ---------------------------------------------------------------------------
// Rows.

namespace {

bool is_put_or_set(const ClientCmdData_t *r) { return r->cmdid == CMDID_PUT || r->cmdid == CMDID_SET; }

// Sets or clears the client's bit of mask by the value; -1 for other verbs.
int set_mask_by_value(ClientCmdData_t *r, uint32_t *mask)
{
    if (r == nullptr || !is_put_or_set(r) || r->cid < 0 || r->cid > 31)
        return -1;
    uint32_t bit = 1u << r->cid;
    if (strcmp(r->value, "true") == 0)
        *mask |= bit;
    else
        *mask &= ~bit;
    return 0;
}

} // namespace

int info_enc_statusreport(ClientCmdData_t *r, CmdData **) { return set_mask_by_value(r, &StatusReport_cid); }
int info_enc_menumacroreport(ClientCmdData_t *r, CmdData **) { return set_mask_by_value(r, &MenuMacroRun_cid); }
int pnl_enc_panelgpiinstatus(ClientCmdData_t *r, CmdData **) { return set_mask_by_value(r, &PanelGPIInStatus_cid); }

int info_enc_initreadnotify(ClientCmdData_t *r, CmdData **)
{
    if (set_mask_by_value(r, &InitreadNotify_cid) != 0)
        return -1;
    if (strcmp(r->value, "true") == 0)
        for (unsigned i = 0; i <= 6; i++)
            send_initreadnotify_cid(i, static_cast<unsigned>(r->cid));
    return 0;
}

int local_set_logoption(ClientCmdData_t *r)
{
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    int v = static_cast<int>(strtol(r->value, nullptr, 10));
    switch (r->cmdargp->cmd2) {
    case 3:
        log_set_loglevel(v);
        break;
    case 4:
        Log_SetModule(v, 1);
        break;
    case 6:
        Log_SetModule(v, 0);
        break;
    case 5:
        Log_SetAllModule(1);
        break;
    case 7:
        Log_SetAllModule(0);
        break;
    default:
        break;
    }
    return -1;
}

int local_set_option(ClientCmdData_t *r, CmdData **)
{
    if (r != nullptr && r->cmdargp != nullptr && r->cmdargp->cmd1 == 2)
        local_set_logoption(r);
    return -1;
}

int local_set_tallymode(ClientCmdData_t *r, CmdData **)
{
    if (r != nullptr)
        TallyMode = strtol(r->value, nullptr, 10) > 0 ? 1 : 0;
    return -1;
}

int local_set_sleeptimer(ClientCmdData_t *, CmdData **) { return -1; }

int debug_show_connectioninfo(ClientCmdData_t *, CmdData **)
{
    const ConnInfo *ci = sys_search_my_connection();
    if (ci == nullptr) {
        printf("debug_show_connectioninfo: sys_search_my_connection error.\n");
        fflush(stdout);
        return -1;
    }
    static constexpr std::array<const char *, 7> IdNames = {"connid", "hostid_swr", "hostid_swr2", "hostid_vqe1",
                                                           "hostid_vqe2", "hostid_vqe3", "hostid_vqe4"};
    static constexpr std::array<const char *, 7> NameNames = {"hostname_pnl", "hostname_swr", "hostname_swr2",
                                                             "hostname_vqe1", "hostname_vqe2", "hostname_vqe3",
                                                             "hostname_vqe4"};
    const int32_t ids[7] = {ci->conn_id, ci->swr1, ci->swr2, ci->vqe1, ci->vqe2, ci->vqe3, ci->vqe4};
    printf("\n");
    char line[128];
    for (size_t i = 0; i < 7; i++) {
        snprintf(line, sizeof line, "debug_show_connectioninfo: cip->%-13s = [%d].", IdNames[i], ids[i]);
        printf("%s\n", line);
        Log_Output(5, LOGMOD_DEBUG_SHOW_CONNECTIONINFO, "%s", line);
    }
    for (size_t i = 0; i < 7; i++) {
        char n16[17];
        memcpy(n16, ci->names[i], 16);
        n16[16] = '\0';
        snprintf(line, sizeof line, "debug_show_connectioninfo: cip->%-13s = [%s].", NameNames[i], n16);
        printf("%s\n", line);
        Log_Output(5, LOGMOD_DEBUG_SHOW_CONNECTIONINFO, "%s", line);
    }
    printf("\n");
    fflush(stdout);
    return -1;
}

int alldelete_isputtrue(const ClientCmdData_t *r)
{
    return r != nullptr && is_put_or_set(r) && memcmp(r->value, "true", 5) == 0 ? 1 : 0;
}

int alldelete_enc_snapshot(ClientCmdData_t *r, CmdData **)
{
    if (!alldelete_isputtrue(r))
        return -1;
    alldelete_enc_snapshot_pnl(r);
    alldelete_enc_snapshot_vqe(r);
    alldelete_enc_snapshot_swr(r);
    return 0;
}

int info_enc_xptbus2button(ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_INFO_ENC_XPTBUS2BUTTON, "info_enc_xptbus2button: ENTER");
    if (r == nullptr || r->cmdargp == nullptr || r->cmdid < CMDID_ADD || r->cmdid > CMDID_INITREAD ||
        r->cmdid == CMDID_UNKNOWN || r->cmdid == CMDID_FIRSTREF || r->cmdid == CMDID_LASTREF)
        return -1;
    uint8_t msg[8] = {0x00, 0x04, 0x00, 0x04};
    put_be16(msg + 4, r->aid);
    uint16_t cmd = r->cmdargp->cmd1;
    if (r->cmdid == CMDID_PUT || r->cmdid == CMDID_ASSIGN || r->cmdid == CMDID_SET)
        cmd |= 0x8000;
    put_be16(msg + 6, cmd);
    if (cmddata_append(list, msg, 8) == nullptr)
        return -1;
    if (log_get_loglevel() <= 0) {
        printf("*cmddata = ");
        for (uint8_t b : msg)
            printf("%02X ", b);
        printf("\n");
    }
    Log_Output(0, LOGMOD_INFO_ENC_XPTBUS2BUTTON, "info_enc_xptbus2button: EXIT");
    return 0;
}

int info_dec_xptbus2button(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    Log_Output(0, LOGMOD_INFO_DEC_XPTBUS2BUTTON, "info_dec_xptbus2button: ENTER");
    if (block == nullptr || value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char query[CDMB_CMD_SIZE];
    if (pnl_dec_pack_pnlcommand(block->length, block->cmd_array, query) == -1) {
        Log_Output(0, LOGMOD_INFO_DEC_XPTBUS2BUTTON,
                   "info_dec_xptbus2button: pnl_dec_pack_pnlcommand returns -1, EXIT");
        return -1;
    }
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (TallyMode == 1 || (flags >= 0 && (flags & MIF_NEEDSEND) != 0)) {
        snprintf(value, static_cast<size_t>(size), "%d", query[8]);
    } else {
        Log_Output(0, LOGMOD_INFO_DEC_XPTBUS2BUTTON, "info_dec_xptbus2button: no need to update knob value.");
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Tables.

namespace {

constexpr CmdString_t row(const char *name, EncFunc enc, uint16_t cmd1 = 0, uint16_t cmd2 = 0)
{
    return {name, 0, cmd1, cmd2, nullptr, enc, nullptr, -1, 0, 0, 0};
}
constexpr CmdString_t sub(const char *name, const CmdString_t *child)
{
    return {name, 0, 0, 0, child, nullptr, nullptr, -1, 0, 0, 0};
}
constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

constexpr CmdString_t OptionLogModule_tbl[] = {
    row("Add", local_set_option, 2, 4),
    row("Remove", local_set_option, 2, 6),
    row("AddAll", local_set_option, 2, 5),
    row("RemoveAll", local_set_option, 2, 7),
    End,
};
constexpr CmdString_t OptionLogLevel_tbl[] = {row("Set", local_set_option, 2, 3), End};
constexpr CmdString_t OptionLogFile_tbl[] = {sub("Module", OptionLogModule_tbl), sub("LogLevel", OptionLogLevel_tbl),
                                             End};
constexpr CmdString_t OptionTallyMode_tbl[] = {row("Set", local_set_tallymode), End};
constexpr CmdString_t OptionTimerCount_tbl[] = {row("Set", local_set_sleeptimer, 5, 0xC), End};
constexpr CmdString_t OptionTimer_tbl[] = {sub("TimerCount", OptionTimerCount_tbl), End};
constexpr CmdString_t OptionDebug_tbl[] = {row("ShowConnection", debug_show_connectioninfo),
                                          row("Memory count", memory_count_info), End};

} // namespace

const CmdString_t HiddenOption_tbl[] = {
    sub("LogFile", OptionLogFile_tbl),
    sub("TallyMode", OptionTallyMode_tbl),
    sub("Timer", OptionTimer_tbl),
    // The terse numeric command form of the panel setup tables; the panel
    // reads them at start-up.
    {"Setup", 0, 0, 0, CommandSetup_tbl, nullptr, nullptr, -1, 0, 0x1, 0},
    sub("Debug", OptionDebug_tbl),
    {"Effect", commondata(CD_AID, 0x1000), 0, 0, EffectOption_tbl, nullptr, nullptr, -1, 0, 0, 0},
    End,
};
