// Engineering Setup@System@Network Config: the hosts files and the host list.
//
// The host list (NetConf) is read from the hosts work file, which the
// daemon itself writes from the panel computer's own address, the outside
// network set-up tool writes, and Clear and Default copy from the stored and
// the factory file. The list holds at most NETCONF_MAX hosts (the panel's
// SRAM host area has no room for more). Its reference count is kept for the
// list as a whole, so hosts that appear after a reload (or in a list that
// was empty when a client subscribed) still reach the subscribers.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sys/types.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/childproc.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/recv.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/sram.h"

namespace {

constexpr const char *DEFAULT_HOSTS_FILE = "/usr/local/etc/hosts.default";
constexpr const char *NETLANESET_TOOL = "/usr/local/sbin/netlaneset";
constexpr const char *NETLANESET_OUTPUT = "/tmp/hosts";

// Longest line of the hosts work file the reader takes, terminator included.
constexpr int HOSTFILE_LINE_SIZE = 16368;
// Seconds between two no-switcher warnings.
constexpr long NOSWITCHER_INTERVAL = 15;

ListNode *NetConf = nullptr;
int NetConfCount = 0;
// Reference count of the list: survives reloads and an empty list.
int8_t NetConfRefcount = 0;

char LineBuf[HOSTFILE_LINE_SIZE];

// The last no-switcher warning: whether one was sent, and when.
bool NoSwitcherSent = false;
time_t NoSwitcherTime = 0;

// Kinds of host by the third octet: processor class and name.
struct HostKind {
    int32_t pid;
    const char *name;
};
constexpr HostKind HostKinds[] = {
    {4, "PNL"}, // 1: panel
    {3, "SWR"}, // 2: switcher processor
    {8, "VQE"}, // 3: effects processor
};

NetConfHost *record_of(ListNode *n) { return static_cast<NetConfHost *>(n->record); }

// Frees every node and host; the highest reference count the list had.
int8_t free_list()
{
    int8_t keep = NetConfRefcount;
    for (ListNode *n = NetConf; n != nullptr; n = n->next) {
        if (n->hdr.refcount > keep)
            keep = n->hdr.refcount;
        ifd_free(n->record);
        n->record = nullptr;
    }
    pnl_free_queue(&NetConf);
    NetConfCount = 0;
    NetConfRefcount = keep;
    return keep;
}

// Reads the decimal octet at *p: digits only, at least one. The value
// (capped at 99999 so that a long run of digits cannot overflow), or -1
// when no digit is there; *p moves behind the digits.
long read_octet(const char **p)
{
    const char *s = *p;
    if (*s < '0' || *s > '9')
        return -1;
    long v = 0;
    while (*s >= '0' && *s <= '9') {
        v = v * 10 + (*s - '0');
        if (v > 99999)
            v = 99999;
        s++;
    }
    *p = s;
    return v;
}

// The refusals told in this reading of the file, as octet and value: a
// file of many equal lines (an empty set-up's "0.0.0.0" for every host)
// gives its reason once per reading.
struct Refusal {
    int n;
    long v;
};
std::array<Refusal, 32> Refused;
int RefusedCount = 0;

bool told_before(int n, long v)
{
    for (int i = 0; i < RefusedCount; i++)
        if (Refused[i].n == n && Refused[i].v == v)
            return true;
    if (RefusedCount < static_cast<int>(Refused.size()))
        Refused[RefusedCount++] = {n, v};
    return false;
}

// Refuses octet n (1-4) of a line: the diagnostic on standard output (once
// per reading for the same octet and value), and a log line for an octet
// the 8-bit address fields cannot hold.
void octet_invalid(int n, long v, const char *line)
{
    if (!told_before(n, v))
        printf("load_hostfile: us%d invalid, [%d].\n", n, static_cast<int>(v));
    if (v > 255)
        Log_Output(3, LOGMOD_HOSTFILE, "load_hostfile: octet %d [%ld] above 255 in line [%.64s], line skipped.", n, v,
                   line);
}

// Reads one line's address; true with the four octets when it names a host
// of this installation.
bool parse_host_line(const char *line, int ctrllan, uint8_t o[4])
{
    const char *p = line;
    for (int n = 1; n <= 4; n++) {
        long v = read_octet(&p);
        bool ok = v >= 0 && v <= 255;
        if (n < 4) {
            ok = ok && *p == '.';
            if (*p == '.')
                p++;
        }
        if (n == 3)
            ok = ok && v >= 1 && v <= 3;
        else
            ok = ok && v != 0;
        if (!ok) {
            octet_invalid(n, v, line);
            return false;
        }
        o[n - 1] = static_cast<uint8_t>(v);
        if (n == 2 && ctrllan != 0 && (o[1] & 0x7F) != ctrllan) {
            Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: target host must be included in differenct ctrl-lan [%d]",
                       static_cast<int>(o[1]));
            return false;
        }
    }
    return true;
}

// Appends a host made from the four octets, with the list's reference
// count and the need-send flag; who names the caller in the log lines.
void append_host(const uint8_t o[4], int8_t refcount, const char *who, int module)
{
    ListNode *node = pnl_add_queue(&NetConf);
    auto *h = static_cast<NetConfHost *>(ifd_malloc(static_cast<int>(sizeof(NetConfHost))));
    memset(h, 0, sizeof *h);
    const HostKind &k = HostKinds[o[2] - 1];
    h->pid = k.pid;
    h->hostid = static_cast<int32_t>(o[3]);
    const unsigned a = o[0], b = o[1], c = o[2], d = o[3];
    snprintf(h->deviceid, sizeof h->deviceid, "%s%03u%s%03u", k.name, b, "D", d);
    snprintf(h->hostname, sizeof h->hostname, "%s%u", k.name, d);
    snprintf(h->cip, sizeof h->cip, "%u.%u.%u.%u", a, b, c, d);
    snprintf(h->dip, sizeof h->dip, "%u.%u.%u.%u", a, (b | 0x80u) & 0xFFu, c, d);
    node->record = h;
    node->hdr.refcount = refcount;
    local_item_changed(&node->hdr);
    NetConfCount++;
    Log_Output(2, module, "%s: hip->cip == [%s]", who, h->cip);
    Log_Output(2, module, "%s: hip->dip == [%s]", who, h->dip);
    Log_Output(2, module, "%s: hip->hostname == [%s]", who, h->hostname);
    Log_Output(2, module, "%s: hip->deviceid == [%s]", who, h->deviceid);
    Log_Output(2, module, "%s: hip->pid == [%d]", who, h->pid);
    Log_Output(2, module, "%s: hip->hostid == [%d]", who, h->hostid);
}

// Reads the rest of a line that did not fit the buffer; false at the end
// of the file.
bool skip_rest_of_line(FILE *f)
{
    int c;
    while ((c = fgetc(f)) != EOF)
        if (c == '\n')
            return true;
    return false;
}

bool put_or_set(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// Copies a hosts file over the work file; the copy's status.
int copy_over_workfile(const char *from)
{
    std::string src = panel_path(from);
    std::string dst = panel_path(InitInfo.HostFileWorkPath);
    char cmd[IFD_EXEC_CMD_MAX * 2];
    snprintf(cmd, sizeof cmd, "/bin/cp \"%s\" \"%s\"", src.c_str(), dst.c_str());
    return ifd_system(cmd);
}

} // namespace

int load_hostfile()
{
    Log_Output(0, LOGMOD_HOSTFILE, "load_hostfile: ENTER");
    int8_t keep = free_list();
    RefusedCount = 0;

    std::string path = panel_path(InitInfo.HostFileWorkPath);
    FILE *f = fopen(path.c_str(), "r");
    if (f == nullptr) {
        Log_Output(3, LOGMOD_HOSTFILE, "load_hostfile: Could not open hostfile, [%s].", InitInfo.HostFileWorkPath);
        return 0;
    }
    int ctrllan = pnl_read_ctrllanid();
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: pnl_read_ctrllanid, [%d]", ctrllan);
    int left_out = 0;
    int line_no = 0;
    while (fgets(LineBuf, sizeof LineBuf, f) != nullptr) {
        line_no++;
        size_t len = strlen(LineBuf);
        bool whole = len > 0 && LineBuf[len - 1] == '\n';
        if (!whole && len == sizeof LineBuf - 1) {
            // Longer than the reader takes: the line is not read at all.
            Log_Output(3, LOGMOD_HOSTFILE, "load_hostfile: line [%d] longer than [%d] bytes, skipped.", line_no,
                       HOSTFILE_LINE_SIZE - 1);
            if (!skip_rest_of_line(f))
                break;
            continue;
        }
        LineBuf[strcspn(LineBuf, "\r\n")] = '\0';
        const char *p = LineBuf;
        while (*p == ' ' || *p == '\t')
            p++;
        Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: [%s]", p);
        if (*p == '#' || *p == '\0')
            continue;
        uint8_t o[4];
        if (!parse_host_line(p, ctrllan, o))
            continue;
        if (NetConfCount >= NETCONF_MAX) {
            left_out++;
            continue;
        }
        append_host(o, keep, "load_hostfile", LOGMOD_HOSTFILE);
    }
    ifd_fclose(f);
    if (left_out > 0)
        Log_Output(3, LOGMOD_HOSTFILE, "load_hostfile: [%d] host lines beyond %d left out.", left_out, NETCONF_MAX);
    Log_Output(0, LOGMOD_HOSTFILE, "load_hostfile: EXIT");
    return NetConfCount;
}

int set_defaulthostinfo()
{
    Log_Output(0, LOGMOD_DEFAULTHOST, "set_defaulthostinfo: ENTER");
    int8_t keep = free_list();
    unsigned char addr[4] = {};
    pnl_read_ipaddr(addr);
    if (addr[0] == 0 || addr[0] == 255) {
        Log_Output(2, LOGMOD_DEFAULTHOST, "_set_defaulthostinfo: illegal ip address [%d]", addr[0]);
        return -1;
    }
    int id = pnl_read_ctrllanid();
    if (id < 1 || id > 254) {
        Log_Output(2, LOGMOD_DEFAULTHOST, "_set_defaulthostinfo: illegal ctrl-lan id[%d]", id);
        return -1;
    }
    std::string path = panel_path(InitInfo.HostFileWorkPath);
    FILE *f = fopen(path.c_str(), "w");
    if (f == nullptr) {
        Log_Output(3, LOGMOD_DEFAULTHOST, "set_defaulthostinfo: could not open work hosts file [%s].",
                   InitInfo.HostFileWorkPath);
        return -1;
    }
    // Panels 1-4, switchers 1-2, effects processors 1-4.
    struct Unit {
        uint8_t kind;
        uint8_t unit;
    };
    constexpr Unit Units[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {3, 3}, {3, 4}};
    for (const Unit &u : Units) {
        const uint8_t o[4] = {addr[0], static_cast<uint8_t>(id), u.kind, u.unit};
        fprintf(f, "%u.%u.%u.%u\n", o[0], o[1], o[2], o[3]);
        append_host(o, keep, "set_defaulthostinfo", LOGMOD_DEFAULTHOST);
    }
    ifd_fclose(f);
    Log_Output(0, LOGMOD_DEFAULTHOST, "set_defaulthostinfo: EXIT");
    return 0;
}

int exec_netlaneset()
{
    Log_Output(0, LOGMOD_NETLANESET, "exec_netlaneset: ENTER");
    fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) {
        Log_Output(4, LOGMOD_NETLANESET, "exec_netlaneset: 1st fork error.");
        return -1;
    }
    if (pid == 0) {
        printf("exec_netlaneset: 1st child process has been created, ppid = %d.\n", static_cast<int>(getppid()));
        fflush(stdout);
        ifd_system_and_redirect(NETLANESET_TOOL, NETLANESET_OUTPUT);
        ifd_sync();
        _exit(0);
    }
    Log_Output(1, LOGMOD_NETLANESET, "exec_netlaneset: returned from 1st fork, pid == %d.", static_cast<int>(pid));
    Log_Output(0, LOGMOD_NETLANESET, "exec_netlaneset: EXIT");
    return 0;
}

int noswitcher_statusreport(int, int, int)
{
    time_t now = time(nullptr);
    if (NoSwitcherSent) {
        // A clock that went backwards counts as far ahead.
        long passed = now >= NoSwitcherTime ? static_cast<long>(now - NoSwitcherTime) : 0x7FFFFFFFL;
        if (passed <= NOSWITCHER_INTERVAL)
            return 0;
    }
    NoSwitcherSent = true;
    NoSwitcherTime = now;
    send_statusreport(7, 0, nullptr);
    return 0;
}

int netconf_count() { return NetConfCount; }

const NetConfHost *netconf_host(int i)
{
    if (i < 0)
        return nullptr;
    for (ListNode *n = NetConf; n != nullptr; n = n->next, i--)
        if (i == 0)
            return record_of(n);
    return nullptr;
}

void netconf_reset()
{
    free_list();
    NetConfRefcount = 0;
    NoSwitcherSent = false;
    NoSwitcherTime = 0;
}

int sys_enc_netconf_list(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_netconf_list";
    Log_Output(0, LOGMOD_NETCONF_LIST, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        if (r->cid >= 0 && r->cid < 32 && ClientNetconf[r->cid] != 0) {
            // The automatic configuration of this client has rewritten the
            // work file: the panel stores the new system setup data first.
            pnl_update_sramsysdata(1);
            ClientNetconf[r->cid] = 0;
        }
        load_hostfile();
        for (ListNode *n = NetConf; n != nullptr; n = n->next)
            local_item_changed(&n->hdr);
        break;
    case CMDID_REMOVE:
        load_hostfile();
        break;
    case CMDID_FIRSTREF:
        if (NetConfRefcount < INT8_MAX)
            NetConfRefcount++;
        for (ListNode *n = NetConf; n != nullptr; n = n->next)
            local_item_first_subscriber(&n->hdr);
        break;
    case CMDID_LASTREF:
        if (NetConfRefcount > 0)
            NetConfRefcount--;
        for (ListNode *n = NetConf; n != nullptr; n = n->next)
            local_item_last_subscriber(&n->hdr);
        break;
    default:
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_NETCONF_LIST, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    Log_Output(0, LOGMOD_NETCONF_LIST, "%s: EXIT (hosts [%d], refcount [%d]).", who, NetConfCount, NetConfRefcount);
    return 0;
}

int sys_dec_netconf_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_netconf_list";
    if (value == nullptr || size < 2)
        return -1;
    value[0] = '\0';
    if (NetConf == nullptr || entry == nullptr || entry->strp == nullptr)
        return -1;
    int sent = 0;
    bool switcher = false;
    for (ListNode *n = NetConf; n != nullptr; n = n->next) {
        if (n->hdr.needsend <= 0)
            continue;
        if (sent == 0)
            sys_queue_list_line(entry, "KILL");
        const NetConfHost *h = record_of(n);
        snprintf(value, static_cast<size_t>(size), "%s,%s,%s,%s,%s", h->deviceid, h->hostname, h->cip, h->dip, h->pip);
        sys_queue_list_line(entry, value);
        Log_Output(0, LOGMOD_NETCONF_LISTDEC, "%s: added data [%s] for clients [0x%08X].", who, value, entry->cid);
        if (h->hostname[0] == 'S')
            switcher = true;
        local_item_take(&n->hdr);
        sent++;
    }
    if (sent > 0 && !switcher)
        noswitcher_statusreport(0, 0, 0);
    return 1;
}

int sys_enc_netconf_exec(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_netconf_exec";
    Log_Output(0, LOGMOD_NETCONF_EXEC, "%s: ENTER", who);
    if (r == nullptr || r->cmdid != CMDID_PUT) {
        Log_Output(verb_refusal_level(r ? r->cmdid : -1), LOGMOD_NETCONF_EXEC,
                   "%s: not supported command, cmdid [%d].", who, r ? r->cmdid : -1);
        return -1;
    }
    exec_netlaneset();
    if (r->cid >= 0 && r->cid < 32)
        ClientNetconf[r->cid] = 1;
    Log_Output(0, LOGMOD_NETCONF_EXEC, "%s: EXIT", who);
    return 0;
}

int sys_dec_netconf_exec(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

int sys_enc_netconf_define(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_netconf_define";
    Log_Output(0, LOGMOD_NETCONF_DEFINE, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_PUT:
    case CMDID_SET:
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD:
        break;
    default:
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_NETCONF_DEFINE, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // Always area 10, command 13: the write-backs of the SRAM system fields
    // run it with their own record.
    uint8_t msg[9] = {HOST_PANEL, CLASS_PANEL, 0x00, 0x04, 0x00, 0x0A, 0x00, 0x0D, 0x00};
    int len = 8;
    if (put_or_set(r->cmdid)) {
        msg[3] = 0x05;
        msg[6] = 0x80;
        len = 9;
    }
    if (cmddata_append(list, msg, len) == nullptr)
        return -1;
    if (log_get_loglevel() <= 0) {
        printf("*cmddata = ");
        for (int i = 0; i < len; i++)
            printf("%02X ", msg[i]);
        printf("\n");
    }
    Log_Output(0, LOGMOD_NETCONF_DEFINE, "%s: EXIT", who);
    return 0;
}

int sys_enc_netconf_clear(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_netconf_clear";
    Log_Output(0, LOGMOD_NETCONF_CLEAR, "%s: ENTER", who);
    if (r == nullptr || r->cmdid != CMDID_PUT) {
        Log_Output(verb_refusal_level(r ? r->cmdid : -1), LOGMOD_NETCONF_CLEAR,
                   "%s: not supported command, cmdid [%d].", who, r ? r->cmdid : -1);
        return -1;
    }
    int st = copy_over_workfile(InitInfo.HostFilePath);
    printf("sys_enc_netconf_clear: create work host file [%s], returns [%d].\n", InitInfo.HostFileWorkPath, st);
    Log_Output(2, LOGMOD_NETCONF_CLEAR, "sys_enc_netconf_clear: create work host file [%s], returns [%d].",
               InitInfo.HostFileWorkPath, st);
    Log_Output(0, LOGMOD_NETCONF_CLEAR, "%s: EXIT", who);
    return 0;
}

int sys_enc_netconf_default(ClientCmdData_t *r, CmdData **)
{
    const char *who = "sys_enc_netconf_default";
    Log_Output(0, LOGMOD_NETCONF_DEFAULT, "%s: ENTER", who);
    if (r == nullptr || r->cmdid != CMDID_PUT) {
        Log_Output(verb_refusal_level(r ? r->cmdid : -1), LOGMOD_NETCONF_DEFAULT,
                   "%s: not supported command, cmdid [%d].", who, r ? r->cmdid : -1);
        return -1;
    }
    int st = copy_over_workfile(DEFAULT_HOSTS_FILE);
    printf("sys_enc_netconf_default: copy default host file [%s], returns [%d].\n", InitInfo.HostFileWorkPath, st);
    Log_Output(2, LOGMOD_NETCONF_DEFAULT, "sys_enc_netconf_default: create work host file [%s], returns [%d].",
               InitInfo.HostFileWorkPath, st);
    Log_Output(0, LOGMOD_NETCONF_DEFAULT, "%s: EXIT", who);
    return 0;
}

// Engineering Setup@System@Network Config: the initial read never enters it.
const CmdString_t EngSetupV01H01_tbl[] = {
    {"List", 0, 0, 0, nullptr, sys_enc_netconf_list, sys_dec_netconf_list, -1, 0, 0, 0},
    {"Network Auto Config", 0, 0, 0, nullptr, sys_enc_netconf_exec, sys_dec_netconf_exec, -1, 0, 0, 0},
    {"Define", commondata(CD_AID, 0x0A), 0x000D, 0, nullptr, sys_enc_netconf_define, nullptr, -1, 0, 0, 0},
    {"Clear", 0, 0, 0, nullptr, sys_enc_netconf_clear, nullptr, -1, 0, 0, 0},
    {"Default", 0, 0, 0, nullptr, sys_enc_netconf_default, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};
