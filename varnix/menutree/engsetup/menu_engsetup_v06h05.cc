// Engineering Setup@Router/Tally@Tally Copy, @Parallel Tally and @Serial
// Tally, and the Option rows that write their items in the panel's own
// numbering and carry their initial read. As with the wiring, the tables
// follow the panel: they change only through the hooks.
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

namespace {

using namespace tally_field;
void put16(uint8_t *p, unsigned v) { put_be16(p, static_cast<uint16_t>(v)); }

void enter(const char *who) { Log_Output(0, LOGMOD_ES_TALLY2, "%s: ENTER", who); }
int leave(const char *who, CmdData **list)
{
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_TALLY2, "%s: EXIT", who);
    return 0;
}

// Sends cmd with no data; the leave, or -1.
int send_bare(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t cmd)
{
    return tally_panel_message(r, list, cmd, nullptr, 0) ? leave(who, list) : -1;
}

// The fields of a put value cut at runs of "," and blanks; the count, or
// -1 when there are more than max.
int fields_of(const char *value, char *buf, size_t size, char **f, int max)
{
    return sys_split_fields(value, buf, size, f, max);
}

const char *src_name(unsigned addr)
{
    return addr >= 1 && addr <= TALLY_SOURCES ? TallyMatrixName_src[addr - 1].name : "--";
}
const char *dst_name(unsigned addr)
{
    return addr >= 1 && addr <= TALLY_SOURCES ? TallyMatrixName_dst[addr - 1].name : "--";
}

// The list scheme's encoder over the headers of a table.
template <class E, size_t N> int list_encoder(const char *who, E (&tbl)[N], int32_t *changed, ClientCmdData_t *r)
{
    enter(who);
    if (r == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        for (auto &e : tbl)
            local_item_changed(&e.hdr);
        *changed = 1;
        break;
    case CMDID_REMOVE:
        break;
    case CMDID_FIRST_SUBSCRIBER:
        for (auto &e : tbl)
            local_item_first_subscriber(&e.hdr);
        *changed = 1;
        break;
    case CMDID_LAST_SUBSCRIBER:
        for (auto &e : tbl)
            local_item_last_subscriber(&e.hdr);
        break;
    default:
        return -1;
    }
    Log_Output(0, LOGMOD_ES_TALLY2, "%s: EXIT", who);
    return 0;
}

} // namespace

// ---- hooks ---------------------------------------------------------------------------

int sys_dec_tally_copy_tally(unsigned copy_set, unsigned from, unsigned to)
{
    Log_Output(0, LOGMOD_ES_TALLY2, "sys_dec_tally_copy_tally: ENTER");
    if (copy_set >= TALLY_COPY_SETS) {
        Log_Output(3, LOGMOD_ES_TALLY2, "sys_dec_tally_copy_tally: illegal copyset = [%u]", copy_set);
        return -1;
    }
    TallyCopyEntry &e = TallyCopyInfo[copy_set];
    e.from = static_cast<uint16_t>(from);
    e.to = static_cast<uint16_t>(to);
    // The panel has answered for this set.
    TallyCopyPending[copy_set] = 0;
    local_item_changed(&e.hdr);
    IsTallyCopyInfoChanged = 1;
    Log_Output(0, LOGMOD_ES_TALLY2, "sys_dec_tally_copy_tally: EXIT");
    return 0;
}

int sys_dec_paratally_tally(int kind, int dcu, int output, unsigned a1, unsigned a2, unsigned a3)
{
    const char *who = "sys_dec_paratally_tally";
    Log_Output(0, LOGMOD_ES_TALLY2, "%s: ENTER", who);
    if (dcu < 0 || dcu >= PARATALLY_DCUS || output < 0 || output >= PARATALLY_OUTPUTS) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal dcu = [%d], output = [%d]", who, dcu, output);
        return -1;
    }
    ParaTallyEntry &e = ParaTallyInfo[dcu * PARATALLY_OUTPUTS + output];
    if (kind == 0x1400) {
        if (a1 == 0 || (a1 > TALLY_SOURCES && a1 != TALLY_NONE)) {
            Log_Output(0, LOGMOD_ES_TALLY2, "%s: illegal address = [%u]", who, a1);
            return -1;
        }
        e.addr = static_cast<int32_t>(a1);
        e.level = static_cast<int32_t>(a2 & 0xFF);
        e.cls = static_cast<int32_t>(a3);
    } else if (kind == 0x1401) {
        if (a1 > 16) {
            Log_Output(0, LOGMOD_ES_TALLY2, "%s: illegal tallytype = [%u]", who, a1);
            return -1;
        }
        e.type = static_cast<int32_t>(a1);
    } else {
        return -1;
    }
    IsParaTallyInfoChanged = 1;
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_TALLY2, "%s: EXIT", who);
    return 0;
}

namespace {
int32_t *serial_flag(unsigned port)
{
    switch (port) {
    case 0:
        return &IsSerialTallyInfoDCU1_1Changed;
    case 1:
        return &IsSerialTallyInfoDCU1_2Changed;
    case 2:
        return &IsSerialTallyInfoDCU2_1Changed;
    case 3:
        return &IsSerialTallyInfoDCU2_2Changed;
    default:
        return &IsSerialTallyInfoSCU_Changed;
    }
}
} // namespace

int sys_dec_serialtallysrc_tally(unsigned port, const unsigned short *addresses)
{
    Log_Output(0, LOGMOD_ES_TALLY2, "sys_dec_serialtallysrc_tally: ENTER");
    if (port >= SERIALTALLY_PORTS || addresses == nullptr) {
        Log_Output(3, LOGMOD_ES_TALLY2, "sys_dec_serialtallysrc_tally: illegal port = [%u]", port);
        return -1;
    }
    for (int b = 0; b < SERIALTALLY_BITS; b++) {
        SerialTallySrcEntry &e = SerialTallySrcAssign[port * SERIALTALLY_BITS + static_cast<unsigned>(b)];
        e.addr = addresses[b];
        local_item_changed(&e.hdr);
    }
    *serial_flag(port) = 1;
    Log_Output(0, LOGMOD_ES_TALLY2, "sys_dec_serialtallysrc_tally: EXIT");
    return 0;
}

// ---- Tally Copy ------------------------------------------------------------------------

int sys_enc_tally_copy_list(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_tally_copy_list", TallyCopyInfo, &IsTallyCopyInfoChanged, r);
}

int sys_dec_tally_copy_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (IsTallyCopyInfoChanged == 0)
        return 1;
    tally_queue_kill(entry);
    for (unsigned s = 0; s < TALLY_COPY_SETS; s++) {
        TallyCopyEntry &e = TallyCopyInfo[s];
        if (e.from == TALLY_NONE && e.to == TALLY_NONE)
            continue;
        snprintf(value, static_cast<size_t>(size), "%u,%u,%s,%u,%s", s + 1, static_cast<unsigned>(e.from),
                 src_name(e.from), static_cast<unsigned>(e.to), src_name(e.to));
        sys_queue_list_line(entry, value);
        lower(&e.hdr);
    }
    IsTallyCopyInfoChanged = 0;
    return 1;
}

namespace {
bool copy_write(ClientCmdData_t *r, CmdData **list, unsigned set, unsigned from, unsigned to)
{
    uint8_t d[6];
    put16(d, set);
    put16(d + 2, from);
    put16(d + 4, to);
    return tally_panel_message(r, list, 0x9300, d, 6);
}

// A set a New may take: free in the table and not written by an earlier
// New whose report has not come yet.
bool copy_free(int s) { return TallyCopyInfo[s].from == TALLY_NONE && TallyCopyPending[s] == 0; }
} // namespace

int sys_enc_tally_copy_new(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_copy_new";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    int set = -1;
    for (int s = 0; s < TALLY_COPY_SETS && set < 0; s++)
        if (copy_free(s))
            set = s;
    if (set < 0) {
        Log_Output(1, LOGMOD_ES_TALLY2, "%s: no more data copy set available.", who);
        return -1;
    }
    char buf[CMD_VALUE_SIZE];
    char *f[16];
    int n = fields_of(r->value, buf, sizeof buf, f, 16);
    unsigned from = n >= 1 ? num(f[0]) : 0, last = n >= 2 ? num(f[1]) : 0, to = n >= 3 ? num(f[2]) : 0;
    if (n < 3 || from > TALLY_SOURCES || last > TALLY_SOURCES || from > last) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter for source, from = [%u], to = [%u].", who, from, last);
        return -1;
    }
    unsigned to_last = to + (last - from);
    if (to > TALLY_SOURCES || to_last > TALLY_SOURCES) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter for dest., from = [%u], to = [%u].", who, to, to_last);
        return -1;
    }
    if (last - from > TALLY_COPY_RUN) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: too much won't be accepted, srcfrom = [%u], srcto = [%u].", who, from,
                   last);
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: the number of acceptable command is [%d].", who, TALLY_COPY_RUN);
        return -1;
    }
    int used[TALLY_COPY_RUN + 1];
    int count = 0;
    for (unsigned j = from; j <= last; j++) {
        if (j != from) {
            int next = -1;
            for (int s = set + 1; s < TALLY_COPY_SETS && next < 0; s++)
                if (copy_free(s))
                    next = s;
            if (next < 0) {
                Log_Output(1, LOGMOD_ES_TALLY2, "%s: no more data copy set available.", who);
                break;
            }
            set = next;
        }
        if (!copy_write(r, list, static_cast<unsigned>(set), j, to + j - from))
            return -1;
        used[count++] = set;
    }
    for (int i = 0; i < count; i++)
        TallyCopyPending[used[i]] = 1;
    return leave(who, list);
}

int sys_enc_tally_copy_modify(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_copy_modify";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3];
    int n = fields_of(r->value, buf, sizeof buf, f, 3);
    unsigned set = n >= 1 ? num(f[0]) : 0, from = n >= 2 ? num(f[1]) : 0, to = n >= 3 ? num(f[2]) : 0;
    if (n != 3 || set < 1 || set > TALLY_COPY_SETS || from > TALLY_SOURCES || to > TALLY_SOURCES) {
        Log_Output(3, LOGMOD_ES_TALLY2,
                   "%s: illegal parameter for modify, copyset = [%u], from = [%u], to = [%u].", who, set - 1, from, to);
        return -1;
    }
    if (!copy_write(r, list, set - 1, from, to))
        return -1;
    return leave(who, list);
}

int sys_enc_tally_copy_delete(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_copy_delete";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[1];
    int n = fields_of(r->value, buf, sizeof buf, f, 1);
    unsigned set = n == 1 ? num(f[0]) : 0;
    if (n != 1 || set < 1 || set > TALLY_COPY_SETS) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter for copyset = [%u]", who, set - 1);
        return -1;
    }
    if (!copy_write(r, list, set - 1, TALLY_NONE, TALLY_NONE))
        return -1;
    return leave(who, list);
}

int commandsetup_enc_tally_datacopy(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_tally_datacopy";
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    unsigned v[3] = {0, 0, 0};
    if (!option_numbers(r->value, v, verb == OV_WRITE ? 3 : 1) || v[0] >= TALLY_COPY_SETS || v[1] > 0xFFFF ||
        v[2] > 0xFFFF) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    if (verb == OV_INITREAD)
        gInitReadLoop = TALLY_COPY_SETS;
    uint8_t d[6];
    put16(d, v[0]);
    put16(d + 2, v[1]);
    put16(d + 4, v[2]);
    bool w = verb == OV_WRITE;
    if (!tally_panel_message(r, list, static_cast<uint16_t>(w ? cmd | 0x8000 : cmd), d, w ? 6 : 2))
        return -1;
    return leave(who, list);
}

// ---- Parallel Tally ----------------------------------------------------------------------

int sys_enc_paratally_list(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_paratally_list", ParaTallyInfo, &IsParaTallyInfoChanged, r);
}

int sys_dec_paratally_list(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    if (IsParaTallyInfoChanged == 0)
        return 1;
    tally_queue_kill(entry);
    char line[256];
    for (int o = 0; o < PARATALLY_OUTPUTS; o++) {
        for (int d = 0; d < PARATALLY_DCUS; d++) {
            ParaTallyEntry &e = ParaTallyInfo[d * PARATALLY_OUTPUTS + o];
            if (e.addr == TALLY_NONE)
                continue;
            unsigned addr = static_cast<unsigned>(e.addr);
            const char *cls = "--";
            const char *name = "--";
            char level[16];
            snprintf(level, sizeof level, "%u", static_cast<unsigned>(e.level));
            if (e.cls == 0) {
                cls = "Src";
                snprintf(level, sizeof level, "-");
                name = src_name(addr);
            } else if (e.cls == 1) {
                cls = "Dest";
                name = dst_name(addr);
            }
            const char *type = nullptr;
            if (sys_val_decode(val_tallytype, e.type, &type) != 0)
                type = "--";
            snprintf(line, sizeof line, "%u,%u,%u,%s,%u,%s,%s,%s", static_cast<unsigned>(d + 1),
                     static_cast<unsigned>(o / 54 + 2), static_cast<unsigned>(o % 54 + 1), cls, addr, name, level, type);
            sys_queue_list_line(entry, line);
            lower(&e.hdr);
        }
        lower(&TallyMatrixName_src[o].hdr);
        lower(&TallyMatrixName_dst[o].hdr);
    }
    IsParaTallyInfoChanged = 0;
    return 1;
}

namespace {
// DCU, slot and output of a put; the output index as a 16-bit number.
void para_index(char **f, unsigned *dcu, unsigned *index)
{
    *dcu = num(f[0]);
    unsigned slot = num(f[1]), output = num(f[2]);
    *index = static_cast<uint16_t>((slot - 2) * 54 + output - 1);
}

bool para_writes(ClientCmdData_t *r, CmdData **list, unsigned index, unsigned dcu, unsigned addr, unsigned level,
                 unsigned cls, unsigned type)
{
    uint8_t a[7];
    put16(a, index);
    a[2] = static_cast<uint8_t>(dcu);
    put16(a + 3, addr);
    a[5] = static_cast<uint8_t>(level);
    a[6] = static_cast<uint8_t>(cls);
    uint8_t t[4];
    put16(t, index);
    t[2] = static_cast<uint8_t>(dcu);
    t[3] = static_cast<uint8_t>(type);
    return tally_panel_message(r, list, 0x9400, a, 7) && tally_panel_message(r, list, 0x9401, t, 4);
}
} // namespace

int sys_enc_paratally_set(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_paratally_set";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[7];
    int n = fields_of(r->value, buf, sizeof buf, f, 7);
    if (n != 7) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter.", who);
        return -1;
    }
    unsigned dcu = 0, index = 0;
    para_index(f, &dcu, &index);
    int cls = strcmp(f[3], "Src") == 0 ? 0 : strcmp(f[3], "Dest") == 0 ? 1 : -1;
    unsigned addr = num(f[4]), level = num(f[5]);
    int32_t type = 0;
    bool typed = sys_val_encode(val_tallytype, f[6], &type) == 0;
    if (dcu - 1 > 1 || index > 269 || addr > TALLY_SOURCES || level > TALLY_LEVELS || cls < 0 || !typed) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter.", who);
        return -1;
    }
    if (!para_writes(r, list, index, dcu - 1, addr, level, static_cast<unsigned>(cls), static_cast<unsigned>(type)))
        return -1;
    return leave(who, list);
}

int sys_enc_paratally_clear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_paratally_clear";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[3];
    int n = fields_of(r->value, buf, sizeof buf, f, 3);
    unsigned dcu = 0, index = 0xFFFF;
    if (n == 3)
        para_index(f, &dcu, &index);
    if (n != 3 || dcu - 1 > 1 || index >= PARATALLY_OUTPUTS) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter.", who);
        return -1;
    }
    if (!para_writes(r, list, index, dcu - 1, TALLY_NONE, 0, 0, 0))
        return -1;
    return leave(who, list);
}

namespace {
// The two Option rows of "ParaTally": output index (16 bits), DCU index,
// then the item's fields (sizes 1 or 2).
int para_option(const char *who, ClientCmdData_t *r, CmdData **list, const int *sizes, int count)
{
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    int fields = verb == OV_WRITE ? count : 2;
    unsigned v[5];
    bool ok = option_numbers(r->value, v, fields);
    uint8_t d[8];
    int n = 0;
    for (int i = 0; ok && i < fields; i++) {
        if (v[i] > (sizes[i] == 2 ? 0xFFFFu : 0xFFu)) {
            ok = false;
            break;
        }
        if (sizes[i] == 2) {
            put16(d + n, v[i]);
            n += 2;
        } else {
            d[n++] = static_cast<uint8_t>(v[i]);
        }
    }
    if (!ok) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    if (verb == OV_INITREAD) {
        gInitReadLoop = PARATALLY_DCUS * PARATALLY_OUTPUTS;
        gInitReadLoopSub = PARATALLY_DCUS;
    }
    if (!tally_panel_message(r, list, static_cast<uint16_t>(verb == OV_WRITE ? cmd | 0x8000 : cmd), d, n))
        return -1;
    return leave(who, list);
}
} // namespace

int commandsetup_enc_paratally_assignaddr(ClientCmdData_t *r, CmdData **list)
{
    static const int sizes[5] = {2, 1, 2, 1, 1};
    return para_option("commandsetup_enc_paratally_assignaddr", r, list, sizes, 5);
}

int commandsetup_enc_paratally_assigntype(ClientCmdData_t *r, CmdData **list)
{
    static const int sizes[3] = {2, 1, 1};
    return para_option("commandsetup_enc_paratally_assigntype", r, list, sizes, 3);
}

// ---- Serial Tally -------------------------------------------------------------------------

namespace {
// Port 0-4 of unit num_arg1 (0 DCU1, 1 DCU2, 16 SCU) and port num_arg2;
// -1 for another pair.
int serial_port(unsigned unit, unsigned port)
{
    if ((unit == 0 || unit == 1) && port <= 1)
        return static_cast<int>(2 * unit + port);
    if (unit == 16)
        return 4;
    return -1;
}

const uint16_t SerialSourceItem[SERIALTALLY_PORTS] = {0x1500, 0x1505, 0x1510, 0x1515, 0x1520};
} // namespace

int sys_enc_serialtallysrc_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_serialtallysrc_list";
    enter(who);
    if (r == nullptr || list == nullptr)
        return -1;
    int port = serial_port(r->num_arg1, r->num_arg2);
    if (port < 0) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal unit = [%u], port = [%u]", who, r->num_arg1, r->num_arg2);
        return -1;
    }
    SerialTallySrcEntry *e = SerialTallySrcAssign + port * SERIALTALLY_BITS;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_READ:
        for (int b = 0; b < SERIALTALLY_BITS; b++)
            local_item_changed(&e[b].hdr);
        *serial_flag(static_cast<unsigned>(port)) = 1;
        break;
    case CMDID_FIRST_SUBSCRIBER:
        for (int b = 0; b < SERIALTALLY_BITS; b++)
            local_item_first_subscriber(&e[b].hdr);
        *serial_flag(static_cast<unsigned>(port)) = 1;
        break;
    case CMDID_LAST_SUBSCRIBER:
        for (int b = 0; b < SERIALTALLY_BITS; b++)
            local_item_last_subscriber(&e[b].hdr);
        break;
    default:
        return -1;
    }
    if (!tally_panel_message(r, list, SerialSourceItem[port], nullptr, 0))
        return -1;
    return leave(who, list);
}

int sys_dec_serialtallysrc_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (block == nullptr || value == nullptr || size < 1)
        return -1;
    static unsigned char query[PNL_QUERY_SIZE];
    int framelen = block->length >= 2 ? get_be16(block->cmd_array) + 2 : 0;
    if (framelen < 2 + PNL_POS_DATA || framelen > block->length ||
        pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0)
        return -1;
    uint16_t cmd = get_be16(query + PNL_POS_CMD) & 0x7FFF;
    int port = -1;
    for (int p = 0; p < SERIALTALLY_PORTS; p++)
        if (SerialSourceItem[p] == cmd)
            port = p;
    if (port < 0) {
        value[0] = '\0';
        return 0;
    }
    int32_t *changed = serial_flag(static_cast<unsigned>(port));
    if (*changed == 0)
        return 1;
    tally_queue_kill(entry);
    char line[64];
    for (int b = 0; b < SERIALTALLY_BITS; b++) {
        SerialTallySrcEntry &e = SerialTallySrcAssign[port * SERIALTALLY_BITS + b];
        unsigned addr = e.addr == TALLY_NONE ? 0 : static_cast<unsigned>(e.addr);
        snprintf(line, sizeof line, "%d,%u,%s", b, addr, src_name(addr));
        sys_queue_list_line(entry, line);
        lower(&e.hdr);
        lower(&TallyMatrixName_src[b].hdr);
    }
    *changed = 0;
    return 1;
}

int pnl_enc_serialtally_allclear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_serialtally_allclear";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    int port = serial_port(r->num_arg1, r->num_arg2);
    if (port < 0) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal unit = [%u], port = [%u]", who, r->num_arg1, r->num_arg2);
        return -1;
    }
    uint8_t d[2 * SERIALTALLY_BITS];
    memset(d, 0xFF, sizeof d);
    if (!tally_panel_message(r, list, static_cast<uint16_t>(SerialSourceItem[port] | 0x8000), d, sizeof d))
        return -1;
    return leave(who, list);
}

int pnl_enc_serialtally_srcassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_serialtally_srcassign";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *f[2];
    int n = fields_of(r->value, buf, sizeof buf, f, 2);
    unsigned bit = n >= 1 ? num(f[0]) : 0, addr = n >= 2 ? num(f[1]) : 0;
    // Only bits 0-127 are bits of a port.
    if (n != 2 || bit >= SERIALTALLY_BITS || addr > TALLY_SOURCES) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter.", who);
        return -1;
    }
    uint8_t d[5] = {static_cast<uint8_t>(r->num_arg1), static_cast<uint8_t>(r->num_arg2), static_cast<uint8_t>(bit),
                    0, 0};
    put16(d + 3, addr == 0 ? TALLY_NONE : addr);
    if (!tally_panel_message(r, list, 0x9530, d, 5))
        return -1;
    return leave(who, list);
}

int pnl_dec_serialtally_srcassign(Clientdmb *, ClientReqDataQueue_t *, char *, int) { return 0; }

namespace {
// A tally type row: the row's command id (plus the Option unit and port
// offsets); a put appends four bytes cut at ",".
int type_row(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t cmd)
{
    enter(who);
    if (r == nullptr || list == nullptr)
        return -1;
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    if (verb != OV_WRITE)
        return send_bare(who, r, list, cmd);
    unsigned v[4];
    if (!option_numbers(r->value, v, 4) || v[0] > 255 || v[1] > 255 || v[2] > 255 || v[3] > 255) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    uint8_t d[4] = {static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                    static_cast<uint8_t>(v[3])};
    if (!tally_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), d, 4))
        return -1;
    return leave(who, list);
}

uint16_t option_item(const ClientCmdData_t *r)
{
    return static_cast<uint16_t>(r->cmdargp->cmd1 + 16 * r->num_arg1 + 5 * r->num_arg2);
}
} // namespace

int pnl_enc_serialtally_type(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    return type_row("pnl_enc_serialtally_type", r, list, r->cmdargp->cmd1);
}

int pnl_dec_serialtally_type(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    if (block == nullptr || value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char query[PNL_QUERY_SIZE];
    int framelen = block->length >= 2 ? get_be16(block->cmd_array) + 2 : 0;
    if (framelen < 2 + PNL_POS_DATA || framelen > block->length ||
        pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0)
        return -1;
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    int n = get_be16(query + PNL_POS_COUNT) + 4;
    if (n < PNL_POS_DATA + 4 || n > PNL_QUERY_SIZE)
        return 0;
    // The four type bytes are told in ascending order.
    unsigned char t[4];
    memcpy(t, query + n - 4, sizeof t);
    std::sort(t, t + 4);
    snprintf(value, static_cast<size_t>(size), "%d,%d,%d,%d", t[0], t[1], t[2], t[3]);
    return 0;
}

int commandsetup_enc_serialtally_assignaddr(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_serialtally_assignaddr";
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = option_item(r);
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    if (verb != OV_WRITE)
        return send_bare(who, r, list, cmd);
    char value[1024];
    snprintf(value, sizeof value, "%s", r->value);
    unsigned v[SERIALTALLY_BITS];
    bool ok = option_numbers(value, v, SERIALTALLY_BITS);
    for (int i = 0; ok && i < SERIALTALLY_BITS; i++)
        ok = v[i] <= 0xFFFF;
    if (!ok) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter.", who);
        return -1;
    }
    uint8_t d[2 * SERIALTALLY_BITS];
    for (int i = 0; i < SERIALTALLY_BITS; i++)
        put16(d + 2 * i, v[i]);
    if (!tally_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), d, sizeof d))
        return -1;
    return leave(who, list);
}

int commandsetup_enc_serialtally_assigntype(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr)
        return -1;
    return type_row("commandsetup_enc_serialtally_assigntype", r, list, option_item(r));
}

int commandsetup_enc_serialtally_serialportassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_serialtally_serialportassign";
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = static_cast<uint16_t>(r->cmdargp->cmd1 + 16 * r->num_arg1);
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    uint8_t d[2] = {static_cast<uint8_t>(r->num_arg2), 0};
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    if (verb != OV_WRITE)
        return tally_panel_message(r, list, cmd, d, 1) ? leave(who, list) : -1;
    unsigned v[1];
    if (!option_numbers(r->value, v, 1) || r->value[0] == '\0' || v[0] > 255) {
        Log_Output(3, LOGMOD_ES_TALLY2, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    d[1] = static_cast<uint8_t>(v[0]);
    if (!tally_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), d, 2))
        return -1;
    return leave(who, list);
}

// ---- rows ----------------------------------------------------------------------------------

namespace {

constexpr uint32_t AREA_TALLY = 0x5000Cu;

constexpr CmdString_t SerialTypePort_tbl[] = {
    ktr_row_leaf("DCU1 Port1", 0, 0x1501, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, -1, 0x1),
    ktr_row_leaf("DCU1 Port2", 0, 0x1506, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, -1, 0x1),
    ktr_row_leaf("DCU2 Port1", 0, 0x1511, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, -1, 0x1),
    ktr_row_leaf("DCU2 Port2", 0, 0x1516, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, -1, 0x1),
    ktr_row_leaf("SCU Editor Panel Port", 0, 0x1521, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, -1, 0x1),
    KTR_ROW_END,
};

constexpr CmdString_t SourceAssignLeaf_tbl[] = {
    ktr_row_leaf("List", 0, 0, 0, sys_enc_serialtallysrc_list, sys_dec_serialtallysrc_list),
    ktr_row_leaf("All Clear", 0, 0, 0, pnl_enc_serialtally_allclear, nullptr),
    ktr_row_leaf("Bit", 0, 0x1530, 0, pnl_enc_serialtally_srcassign, pnl_dec_serialtally_srcassign),
    KTR_ROW_END,
};

constexpr CmdString_t SourceAssignPort_tbl[] = {
    ktr_row_node("Port1", 0x70000u, SourceAssignLeaf_tbl),
    ktr_row_node("Port2", 0x70001u, SourceAssignLeaf_tbl),
    ktr_row_node("Editor Panel Port", 0x70000u, SourceAssignLeaf_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t SourceAssignUnit_tbl[] = {
    ktr_row_node("DCU1", 0x60000u, SourceAssignPort_tbl),
    ktr_row_node("DCU2", 0x60001u, SourceAssignPort_tbl),
    ktr_row_node("SCU", 0x60010u, SourceAssignPort_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t OptSerialPortLeaf_tbl[] = {
    ktr_row_leaf("AssignAddr", 0, 0x1500, 0, commandsetup_enc_serialtally_assignaddr, nullptr, -1, 0x1),
    ktr_row_leaf("AssignType", 0, 0x1501, 0, commandsetup_enc_serialtally_assigntype, nullptr, -1, 0x1),
    KTR_ROW_END,
};

#define SP(n) ktr_row_leaf(#n, 0x70000u + (n), 0x3000, 0, commandsetup_enc_serialtally_serialportassign, nullptr)
constexpr CmdString_t OptSerialPortAssign_tbl[] = {
    SP(1),  SP(2),  SP(3),  SP(4),  SP(5),  SP(6),  SP(7),  SP(8),  SP(9),  SP(10),
    SP(11), SP(12), SP(13), SP(14), SP(15), SP(16), SP(17), SP(18), SP(19), SP(20),
    SP(21), SP(22), SP(23), SP(24), SP(25), SP(26), SP(27), SP(28), SP(29), SP(30),
    KTR_ROW_END,
};
#undef SP

constexpr CmdString_t OptSerialDcu_tbl[] = {
    ktr_row_node("Port1", 0x70000u, OptSerialPortLeaf_tbl, 0x1),
    ktr_row_node("Port2", 0x70001u, OptSerialPortLeaf_tbl, 0x1),
    ktr_row_leaf("AssignAddr", 0, 0x1500, 0, commandsetup_enc_serialtally_assignaddr, nullptr),
    ktr_row_leaf("AssignType", 0, 0x1501, 0, commandsetup_enc_serialtally_assigntype, nullptr),
    ktr_row_node("SerialPortAssign", 0, OptSerialPortAssign_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t OptSerialScu_tbl[] = {
    ktr_row_node("Editor Panel Port", 0x70000u, OptSerialPortLeaf_tbl, 0x1),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Router/Tally@Tally Copy".
const CmdString_t EngSetupV06H05_tbl[] = {
    ktr_row_leaf("List", AREA_TALLY, 0x1300, 0, sys_enc_tally_copy_list, sys_dec_tally_copy_list),
    ktr_row_leaf("New", AREA_TALLY, 0x1300, 0, sys_enc_tally_copy_new, nullptr),
    ktr_row_leaf("Modify", AREA_TALLY, 0x1300, 0, sys_enc_tally_copy_modify, nullptr),
    ktr_row_leaf("Delete", AREA_TALLY, 0x1300, 0, sys_enc_tally_copy_delete, nullptr),
    KTR_ROW_END,
};

// "Engineering Setup@Router/Tally@Parallel Tally" (and "Paralell Tally").
const CmdString_t EngSetupV06H06_tbl[] = {
    ktr_row_leaf("List", AREA_TALLY, 0, 0, sys_enc_paratally_list, sys_dec_paratally_list),
    ktr_row_leaf("Set", AREA_TALLY, 0, 0, sys_enc_paratally_set, nullptr),
    ktr_row_leaf("Clear", AREA_TALLY, 0, 0, sys_enc_paratally_clear, nullptr),
    KTR_ROW_END,
};

// "Engineering Setup@Router/Tally@Serial Tally".
const CmdString_t EngSetupV06H07_tbl[] = {
    ktr_row_node("Tally Type", AREA_TALLY, SerialTypePort_tbl, 0x1),
    ktr_row_node("Source Assign", AREA_TALLY, SourceAssignUnit_tbl),
    KTR_ROW_END,
};

// "Option@Setup@ParaTally".
const CmdString_t CommandSetupParaTally_tbl[] = {
    ktr_row_leaf("AssignAddr", AREA_TALLY, 0x1400, 0, commandsetup_enc_paratally_assignaddr, nullptr, -1, 0x0281),
    ktr_row_leaf("AssignType", AREA_TALLY, 0x1401, 0, commandsetup_enc_paratally_assigntype, nullptr, -1, 0x0281),
    KTR_ROW_END,
};

// "Option@Setup@SerialTally".
const CmdString_t CommandSetupSerialTally_tbl[] = {
    ktr_row_node("DCU1", 0x60000u, OptSerialDcu_tbl, 0x1),
    ktr_row_node("DCU2", 0x60001u, OptSerialDcu_tbl, 0x1),
    ktr_row_node("SCU", 0x60002u, OptSerialScu_tbl, 0x1),
    KTR_ROW_END,
};
