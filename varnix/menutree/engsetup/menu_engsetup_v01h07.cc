// Engineering Setup@System@Maintenance: date and time of the switchers and effects processors.
//
// The panel computer's clock, as seconds since 1970 UTC in hexadecimal, is
// passed on unchanged to every switcher and effects processor of this
// panel's connection record. A value that is not a 32-bit hexadecimal
// number is refused: the processors would otherwise be set to 1970.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"

namespace {

// The switcher's date-and-time item (region 0x20) and the effects
// processor's (cmd1 0x00, cmd2 0x0090).
constexpr uint16_t SWR_DATETIME_CMD1 = 0x48;
constexpr uint16_t SWR_DATETIME_CMD2 = 0x90;
constexpr uint16_t VQE_DATETIME_CMD2 = 0x0090;

// Reads the time value: leading blanks, an optional "0x", one to eight
// significant hexadecimal digits and nothing else. False for any other text.
bool read_time(const char *text, uint32_t *out)
{
    if (text == nullptr)
        return false;
    const char *p = text;
    while (*p == ' ' || *p == '\t')
        p++;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    if (!isxdigit(static_cast<unsigned char>(*p)))
        return false;
    const char *q = p;
    while (isxdigit(static_cast<unsigned char>(*q)))
        q++;
    if (*q != '\0')
        return false;
    errno = 0;
    unsigned long long v = strtoull(p, nullptr, 16);
    if (errno != 0 || v > 0xFFFFFFFFull)
        return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

bool put_or_set(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// Moves node to the end of *list.
void append_node(CmdData **list, CmdData *node)
{
    node->next = nullptr;
    if (*list == nullptr) {
        *list = node;
        return;
    }
    CmdData *last = *list;
    while (last->next != nullptr)
        last = last->next;
    last->next = node;
}

void print_message(const CmdData *node)
{
    if (log_get_loglevel() > 0 || node == nullptr)
        return;
    printf("*cmddata = ");
    for (int i = 0; i < node->length; i++)
        printf("%02X ", node->data[i]);
    printf("\n");
}

// The switcher's message for host (1, 2), built by the switcher's 32-bit
// leaf through a derived request and appended at the end of *list.
int swr_datetime(const ClientCmdData_t *r, CmdData **list, int host)
{
    CmdString_t row{};
    row.cmd1 = SWR_DATETIME_CMD1;
    row.cmd2 = SWR_DATETIME_CMD2;
    row.scvindex = -1;
    row.encfunc = ktr_enc_data4;
    ClientCmdData_t d;
    memset(&d, 0, sizeof d);
    d.cmdargp = &row;
    d.cmdid = CMDID_PUT;
    d.pid = 3;
    d.ea = 0x20;
    d.sendhostinfo = r->sendhostinfo;
    d.hostinfo = r->hostinfo;
    snprintf(d.value, sizeof d.value, "%s", r->value);
    CmdData *built = nullptr;
    int result = ktr_enc_data4(&d, &built);
    if (result < 0 || built == nullptr || built->length == 0) {
        cmddata_free(&built);
        return -1;
    }
    // One message for this switcher alone, whatever the routing made.
    CmdData *node = built;
    built = built->next;
    cmddata_free(&built);
    node->data[0] = static_cast<uint8_t>(host);
    append_node(list, node);
    print_message(node);
    return 0;
}

// The effects processor's message for host (3-6), appended at the end of
// *list.
int vqe_datetime(const ClientCmdData_t *r, CmdData **list, int host, uint32_t t)
{
    CmdString_t row{};
    row.cmd1 = 0x00;
    row.cmd2 = VQE_DATETIME_CMD2;
    row.scvindex = -1;
    ClientCmdData_t d;
    memset(&d, 0, sizeof d);
    d.cmdargp = &row;
    d.cmdid = CMDID_PUT;
    d.pid = 8;
    d.vqe_sendcm = r->vqe_sendcm;
    d.sendhostinfo = r->sendhostinfo;
    d.hostinfo = r->hostinfo;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_with_host_cm(&d, node, host - 2, 0x01) != 0)
        return -1;
    uint8_t *msg = node->data;
    put_be32(msg + node->length, t);
    node->length = static_cast<uint16_t>(node->length + 4);
    msg[2] = static_cast<uint8_t>(msg[2] + 4);
    msg[4] = static_cast<uint8_t>(msg[4] | 0x80);
    print_message(node);
    return 0;
}

} // namespace

int sys_enc_setup_datetime(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_setup_datetime";
    Log_Output(0, LOGMOD_DATETIME, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, LOGMOD_DATETIME, "sys_enc_setup_datetime: sys_search_my_connection error.");
        return -1;
    }
    if (!put_or_set(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_DATETIME, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    uint32_t t = 0;
    if (!read_time(r->value, &t)) {
        Log_Output(3, LOGMOD_DATETIME, "%s: illegal time value [%s], nothing sent.", who, r->value);
        return -1;
    }
    if (c->swr1 != 0 && swr_datetime(r, list, HOST_SWR1) != 0)
        return -1;
    if (c->vqe1 != 0 && vqe_datetime(r, list, c->vqe1 + 2, t) != 0)
        return -1;
    if (c->vqe2 != 0 && vqe_datetime(r, list, c->vqe2 + 2, t) != 0)
        return -1;
    if (is_pnl_dualsimulmode() || is_swr_dualprocmode()) {
        if (c->swr2 != 0 && swr_datetime(r, list, HOST_SWR2) != 0)
            return -1;
    }
    if (is_pnl_dualsimulmode() || is_vqe_dualprocmode()) {
        if (c->vqe3 != 0 && vqe_datetime(r, list, c->vqe3 + 2, t) != 0)
            return -1;
        if (c->vqe4 != 0 && vqe_datetime(r, list, c->vqe4 + 2, t) != 0)
            return -1;
    }
    Log_Output(0, LOGMOD_DATETIME, "%s: EXIT", who);
    return 0;
}

int sys_enc_setup_datetime_host(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_setup_datetime_host";
    Log_Output(0, LOGMOD_DATETIME_HOST, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (sys_search_my_connection() == nullptr) {
        Log_Output(3, LOGMOD_DATETIME_HOST, "sys_enc_setup_datetime_host: sys_search_my_connection error.");
        return -1;
    }
    if (!put_or_set(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_DATETIME_HOST, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    uint32_t t = 0;
    if (!read_time(r->value, &t)) {
        Log_Output(3, LOGMOD_DATETIME_HOST, "%s: illegal time value [%s], nothing sent.", who, r->value);
        return -1;
    }
    int host = r->num_arg1;
    int result;
    if (host == HOST_SWR1 || host == HOST_SWR2) {
        result = swr_datetime(r, list, host);
    } else if (host >= HOST_VQE1 && host <= HOST_VQE4) {
        result = vqe_datetime(r, list, host, t);
    } else {
        Log_Output(3, LOGMOD_DATETIME_HOST, "sys_enc_setup_datetime_host: illegal host [%d].", host);
        return -1;
    }
    if (result != 0)
        return -1;
    Log_Output(0, LOGMOD_DATETIME_HOST, "%s: EXIT", who);
    return 0;
}

// Engineering Setup@System@Maintenance@MC: names of the path only.
const CmdString_t EngSetupV01H07C11_tbl[] = {
    {"List", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    {"Format", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};

// Engineering Setup@System@Maintenance: never read at start-up. DateTime
// keeps the host byte of each message (sendhostinfo 0x1000 and 0x4000,
// vqe_sendcm 0x100).
const CmdString_t EngSetupV01H07_tbl[] = {
    {"MC", 0, 0, 0, EngSetupV01H07C11_tbl, nullptr, nullptr, -1, 0, 0, 0},
    {"DateTime", 0x51000000u, 0, 0, nullptr, sys_enc_setup_datetime, nullptr, -1, 0, 0, 0},
    {"Time", 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0},
};
