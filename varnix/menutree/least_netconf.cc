// The Engineering Setup network configuration as the panel's SRAM setup
// data needs it now: the host list read from the hosts work file and the
// Network Config rows List and Define.
//
// The list holds at most NETCONF_MAX hosts (the panel's SRAM host area has
// no room for more). Every host carries the counts of a daemon-side item:
// the reference count (subscribed paths showing the list, the same for
// every host and kept across reloads) and the need-send count (paths that
// still have to receive the host).
#include "varnix/menutree/least_netconf.h"

#include <cstdio>
#include <cstring>

#include "common/panel_env.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_panel.h"

namespace {

enum : int { LOGMOD_HOSTFILE = 889, LOGMOD_NETCONF_LIST = 1554, LOGMOD_NETCONF_LISTDEC = 1555,
             LOGMOD_NETCONF_DEFINE = 1557 };

// Longest line of the hosts work file the reader takes, terminator included.
constexpr int HOSTFILE_LINE_SIZE = 16368;

struct NetConfNode {
    MirrorItemHeader h;
    NetConfHost host;
};

NetConfNode NetConf[NETCONF_MAX];
int NetConfCount = 0;
// Reference count of the list: survives reloads and an empty list.
int8_t NetConfRefcount = 0;

char LineBuf[HOSTFILE_LINE_SIZE];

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

void mark(NetConfNode &n)
{
    n.h.needsend = n.h.refcount;
    n.h.flags = static_cast<uint8_t>(n.h.flags | MIF_NEEDSEND);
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

// Refuses octet n (1-4) of a line: the diagnostic on standard output, and
// a log line for an octet the 8-bit address area cannot hold.
void octet_invalid(int n, long v, const char *line)
{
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
        switch (n) {
        case 1:
            ok = ok && v != 0;
            break;
        case 2:
            ok = ok && v != 0;
            break;
        case 3:
            ok = ok && v >= 1 && v <= 3;
            break;
        default:
            ok = ok && v != 0;
            break;
        }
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

void fill_host(NetConfHost &h, const uint8_t o[4])
{
    const HostKind &k = HostKinds[o[2] - 1];
    memset(&h, 0, sizeof h);
    h.pid = k.pid;
    h.hostid = static_cast<int32_t>(o[3]);
    const unsigned a = o[0], b = o[1], c = o[2], d = o[3];
    snprintf(h.deviceid, sizeof h.deviceid, "%s%03u%s%03u", k.name, b, "D", d);
    snprintf(h.hostname, sizeof h.hostname, "%s%u", k.name, d);
    snprintf(h.cip, sizeof h.cip, "%u.%u.%u.%u", a, b, c, d);
    snprintf(h.dip, sizeof h.dip, "%u.%u.%u.%u", a, (b | 0x80u) & 0xFFu, c, d);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->cip == [%s]", h.cip);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->dip == [%s]", h.dip);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->hostname == [%s]", h.hostname);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->deviceid == [%s]", h.deviceid);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->pid == [%d]", h.pid);
    Log_Output(2, LOGMOD_HOSTFILE, "load_hostfile: hip->hostid == [%d]", h.hostid);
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

} // namespace

int load_hostfile()
{
    // The new hosts inherit the reference count of the list.
    int8_t keep = NetConfRefcount;
    for (int i = 0; i < NetConfCount; i++)
        if (NetConf[i].h.refcount > keep)
            keep = NetConf[i].h.refcount;
    NetConfRefcount = keep;
    memset(NetConf, 0, sizeof NetConf);
    NetConfCount = 0;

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
        NetConfNode &n = NetConf[NetConfCount++];
        fill_host(n.host, o);
        n.h.refcount = keep;
        mark(n);
    }
    ifd_fclose(f);
    if (left_out > 0)
        Log_Output(3, LOGMOD_HOSTFILE, "load_hostfile: [%d] host lines beyond %d left out.", left_out, NETCONF_MAX);
    return NetConfCount;
}

int netconf_count() { return NetConfCount; }

const NetConfHost *netconf_host(int i)
{
    if (i < 0 || i >= NetConfCount)
        return nullptr;
    return &NetConf[i].host;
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
        Log_Output(3, LOGMOD_NETCONF_DEFINE, "%s: not supported command, cmdid [%d].", who, r->cmdid);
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
    Log_Output(0, LOGMOD_NETCONF_DEFINE, "%s: EXIT", who);
    return 0;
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
        load_hostfile();
        for (int i = 0; i < NetConfCount; i++)
            mark(NetConf[i]);
        break;
    case CMDID_REMOVE:
        load_hostfile();
        break;
    case CMDID_FIRSTREF:
        if (NetConfRefcount < INT8_MAX)
            NetConfRefcount++;
        for (int i = 0; i < NetConfCount; i++) {
            NetConf[i].h.refcount = NetConfRefcount;
            mark(NetConf[i]);
        }
        break;
    case CMDID_LASTREF:
        if (NetConfRefcount > 0)
            NetConfRefcount--;
        for (int i = 0; i < NetConfCount; i++) {
            MirrorItemHeader &h = NetConf[i].h;
            h.refcount = NetConfRefcount;
            if (h.needsend > h.refcount)
                h.needsend = h.refcount;
            if (h.needsend <= 0)
                h.flags = static_cast<uint8_t>(h.flags & ~MIF_NEEDSEND);
        }
        break;
    default:
        Log_Output(3, LOGMOD_NETCONF_LIST, "%s: not supported command, cmdid [%d].", who, r->cmdid);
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
    if (NetConfCount == 0 || entry == nullptr || entry->strp == nullptr)
        return -1;
    static char line[CMD_ARG_SIZE + 128];
    int sent = 0;
    for (int i = 0; i < NetConfCount; i++) {
        NetConfNode &n = NetConf[i];
        if (n.h.needsend <= 0)
            continue;
        if (sent == 0) {
            snprintf(line, sizeof line, "%s%s", entry->strp, "KILL");
            queue_client_line(entry->cid, line, "\r\n");
        }
        const NetConfHost &h = n.host;
        snprintf(line, sizeof line, "%s%s,%s,%s,%s,%s", entry->strp, h.deviceid, h.hostname, h.cip, h.dip, h.pip);
        queue_client_line(entry->cid, line, "\r\n");
        Log_Output(0, LOGMOD_NETCONF_LISTDEC, "%s: added data [%s] for clients [0x%08X].", who, line, entry->cid);
        n.h.needsend--;
        if (n.h.needsend <= 0)
            n.h.flags = static_cast<uint8_t>(n.h.flags & ~MIF_NEEDSEND);
        sent++;
    }
    // A non-empty value tells the notification pass that lines went out.
    snprintf(value, static_cast<size_t>(size), "%s", sent > 0 ? "1" : "");
    return 1;
}

void netconf_reset()
{
    memset(NetConf, 0, sizeof NetConf);
    NetConfCount = 0;
    NetConfRefcount = 0;
}

namespace {

constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

// Engineering Setup@System@Network Config: the initial read never enters it.
constexpr CmdString_t EngSetupV01H01_tbl[] = {
    {"List", 0, 0, 0, nullptr, sys_enc_netconf_list, sys_dec_netconf_list, -1, 0, 0, 0},
    {"Define", commondata(CD_AID, 0x0A), 0x000D, 0, nullptr, sys_enc_netconf_define, nullptr, -1, 0, 0, 0},
    End,
};

} // namespace

const CmdString_t EngSetupV01_tbl[] = {
    {"Network Config", 0, 0, 0, EngSetupV01H01_tbl, nullptr, nullptr, -1, 0, 0, 0},
    End,
};
