// Effects-processor feature leaves of Engineering Setup and the operation
// menus: GPI trigger and action items, copy and swap of channels, the
// spotlight copy and swap, and the monitor output select.
#include "varnix/menutree/vqe/vqe_feat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/vqe/vqe_std.h"

using namespace vqefeat;

// ---- GPI trigger and output action ---------------------------------------------

namespace {

// [GPI number] behind a new header of the row.
CmdData *gpi_header(ClientCmdData_t *r, CmdData **list)
{
    CmdData *node = new_header(r, list, row_cmd1(r), row_cmd2(r));
    if (node == nullptr || !add_byte(node, static_cast<uint8_t>(r->num_arg2 & 0xFF)))
        return nullptr;
    return node;
}

int enc_gpi_byte(const char *name, bool outaction, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *node = gpi_header(r, list);
    if (node == nullptr)
        return -1;
    if (r->cmdid == CMDID_DEFAULT) {
        node->data[VQE_POS_CMD1] = static_cast<uint8_t>((node->data[VQE_POS_CMD1] | VQE_WRITE) + 1);
        node->data[VQE_POS_DATA] = 0;
        add_byte(node, 0);
    } else {
        if (byte_verb(name, r, node, r->value) != 0)
            return -1;
        if (outaction && is_write_verb(r->cmdid) && node->data[node->length - 1] >= 3) {
            Log_Output(3, LOGMOD_VQE_FEAT, "vqe_enc_gpioutaction: Illegal Action Type.");
            return -1;
        }
    }
    return send_node(r, node);
}

int dec_gpi_byte(const char *name, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value(name, true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    if (!due(flags) || reply_tail(q, 2) == nullptr)
        return 0;
    vqe_convert_byte_std(q + VQE_POS_CLASS, value, VQE_CODE2TEXT, size);
    return 0;
}

} // namespace

int vqe_enc_gpitrigger(ClientCmdData_t *record, CmdData **list)
{
    return enc_gpi_byte("vqe_enc_gpitrigger", false, record, list);
}
int vqe_enc_gpioutaction(ClientCmdData_t *record, CmdData **list)
{
    return enc_gpi_byte("vqe_enc_gpioutaction", true, record, list);
}
int vqe_dec_gpitrigger(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_gpi_byte("vqe_dec_gpitrigger", block, entry, value, size);
}
int vqe_dec_gpioutaction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_gpi_byte("vqe_dec_gpioutaction", block, entry, value, size);
}

// ---- GPI input action --------------------------------------------------------------

namespace {

constexpr int GPI_ENTRIES = 8;
constexpr uint8_t GPI_ALL = 0xFF;

bool gpi_single(unsigned t) { return t == 1 || t == 2 || t == 4 || t == 8; }

// One hexadecimal token ("1F", "0x1f"); false when it is anything else.
bool parse_hex(const char *text, unsigned long *out)
{
    const char *p = text;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    size_t digits = strspn(p, "0123456789abcdefABCDEF");
    if (digits == 0 || digits > 8 || p[digits] != '\0')
        return false;
    *out = strtoul(p, nullptr, 16);
    return true;
}

struct GpiEntry {
    unsigned target;
    unsigned action;
    unsigned long arg1;
    unsigned long arg2;
};

// The checks of one entry; the log line of the first failing one, or null.
const char *gpi_check(const GpiEntry &e)
{
    unsigned t = e.target;
    if (!(t == 0 || gpi_single(t) || t == GPI_ALL))
        return "vqe_enc_gpiinaction: Illegal Target.";
    if (e.action > 12)
        return "vqe_enc_gpiinaction: Illegal Action Type.";
    switch (e.action) {
    case 0:
        if (t != 0)
            return "vqe_enc_gpiinaction: Illegal Target for NOP.";
        break;
    case 1:
    case 2:
    case 3:
        if (!gpi_single(t))
            return "vqe_enc_gpiinaction: Illegal Target.";
        if (e.arg1 < 1 || e.arg1 > 999)
            return "vqe_enc_gpiinaction: Illegal SS or EFF No.";
        return nullptr;
    case 8:
        if (t != GPI_ALL)
            return "vqe_enc_gpiinaction: Illegal Target for VF.";
        if (e.arg1 >= 14)
            return "vqe_enc_gpiinaction: Illegal Video Format(arg1).";
        if (e.arg2 >= 14)
            return "vqe_enc_gpiinaction: Illegal Video Format(arg2).";
        return nullptr;
    case 9:
    case 10:
        if (!gpi_single(t) && t != GPI_ALL)
            return "vqe_enc_gpiinaction: Illegal Target.";
        break;
    case 11:
        if (t != GPI_ALL)
            return "vqe_enc_gpiinaction: Illegal Target for Level Enable.";
        if (e.arg1 > 1)
            return "vqe_enc_gpiinaction: Invalid Leve Enable value.";
        if (e.arg2 != 0)
            return "vqe_enc_gpiinaction: arg2 must be 0.";
        return nullptr;
    default:
        if (!gpi_single(t))
            return "vqe_enc_gpiinaction: Illegal Target.";
        break;
    }
    if (e.arg1 != 0)
        return "vqe_enc_gpiinaction: arg1 must be 0.";
    if (e.arg2 != 0)
        return "vqe_enc_gpiinaction: arg2 must be 0.";
    return nullptr;
}

// The target code written for a target: one channel bit in both groups;
// in dual-processor mode VQE3 and VQE4 are written as VQE1 and VQE2.
uint8_t gpi_code(unsigned target, bool dual)
{
    switch (target) {
    case 1:
        return 0x11;
    case 2:
        return 0x22;
    case 4:
        return dual ? 0x11 : 0x44;
    case 8:
        return dual ? 0x22 : 0x88;
    default:
        return static_cast<uint8_t>(target);
    }
}

// Fills the eight entries behind the GPI number; 0 or -1 (logged).
int gpi_entries(const char *value, CmdData *node)
{
    static char tokens[4 * GPI_ENTRIES][24];
    int n = split_tokens(value, ", ", tokens, 4 * GPI_ENTRIES);
    if (n <= 0 || n % 4 != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_enc_gpiinaction: illegal action list [%s].", value);
        return -1;
    }
    unsigned long v[4 * GPI_ENTRIES];
    for (int i = 0; i < n; i++)
        if (!parse_hex(tokens[i], &v[i])) {
            Log_Output(3, LOGMOD_VQE_FEAT, "vqe_enc_gpiinaction: illegal token [%s].", tokens[i]);
            return -1;
        }
    bool dual = is_vqe_dualprocmode() != 0;
    GpiEntry e{0, 0, 0, 0};
    for (int k = 0; k < GPI_ENTRIES; k++) {
        if (4 * k < n) {
            e.target = static_cast<unsigned>(v[4 * k] > 0xFFFF ? 0xFFFF : v[4 * k]);
            e.action = static_cast<unsigned>(v[4 * k + 1] > 0xFFFF ? 0xFFFF : v[4 * k + 1]);
            e.arg1 = v[4 * k + 2];
            e.arg2 = v[4 * k + 3];
        }
        // Past the given entries the previous target code and action repeat.
        if (const char *fault = gpi_check(e)) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s", fault);
            return -1;
        }
        uint8_t code = gpi_code(e.target, dual);
        add_byte(node, code);
        add_byte(node, static_cast<uint8_t>(e.action));
        if (e.action >= 1 && e.action <= 3) {
            add_byte(node, static_cast<uint8_t>(e.arg1 >> 8));
            add_byte(node, static_cast<uint8_t>(e.arg1 & 0xFF));
        } else {
            add_byte(node, static_cast<uint8_t>(e.arg1));
            add_byte(node, static_cast<uint8_t>(e.arg2));
        }
        e.target = code;
    }
    return 0;
}

} // namespace

int vqe_enc_gpiinaction(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    bool write = is_write_verb(record->cmdid);
    if (!write && record->cmdid != CMDID_ASSIGN && !is_read_verb(record->cmdid))
        return -1;
    CmdData *node = gpi_header(record, list);
    if (node == nullptr)
        return -1;
    if (write && gpi_entries(record->value, node) != 0)
        return -1;
    if (write || record->cmdid == CMDID_ASSIGN)
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    return send_node(record, node);
}

int vqe_dec_gpiinaction(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_gpiinaction";
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value(name, true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *d = reply_tail(q, 4 * GPI_ENTRIES);
    if (!due(flags) || d == nullptr)
        return 0;
    bool dual = is_vqe_dualprocmode() != 0;
    uint8_t host = q[VQE_POS_HOST];
    bool second = host == HOST_VQE2 || host == HOST_VQE4 || host == HOST_VQE24;
    char text[TALLY_VALUE_SIZE];
    int at = 0;
    for (int k = 0; k < GPI_ENTRIES; k++) {
        const unsigned char *g = d + 4 * k;
        unsigned target = g[0];
        unsigned shown;
        if (dual) {
            // Each processor of a dual pair knows its own two channels only.
            switch (target) {
            case 0x11:
            case 0x01:
                shown = second ? 4 : 1;
                break;
            case 0x22:
            case 0x02:
                shown = second ? 8 : 2;
                break;
            case 0x44:
            case 0x88:
            case 0x04:
            case 0x08:
                return 0;
            case 0x00:
            case GPI_ALL:
                shown = target;
                break;
            default:
                Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_gpiinaction: Illegal Target.");
                return 0;
            }
        } else {
            switch (target) {
            case 0x11:
                shown = 1;
                break;
            case 0x22:
                shown = 2;
                break;
            case 0x44:
                shown = 4;
                break;
            case 0x88:
                shown = 8;
                break;
            case 0x00:
            case 0x01:
            case 0x02:
            case 0x04:
            case 0x08:
            case GPI_ALL:
                shown = target;
                break;
            default:
                Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_gpiinaction: Illegal Target.");
                return 0;
            }
        }
        int n;
        if (g[1] >= 1 && g[1] <= 3)
            n = snprintf(text + at, sizeof text - static_cast<size_t>(at), "%s0x%02x,0x%02x,0x%04x,0x%02x",
                         k == 0 ? "" : ",", shown, g[1], get_be16(g + 2), 0);
        else
            n = snprintf(text + at, sizeof text - static_cast<size_t>(at), "%s0x%02x,0x%02x,0x%02x,0x%02x",
                         k == 0 ? "" : ",", shown, g[1], g[2], g[3]);
        if (n < 0 || at + n >= static_cast<int>(sizeof text))
            return 0;
        at += n;
    }
    snprintf(value, static_cast<size_t>(size), "%s", text);
    return 0;
}

// ---- copy and swap ---------------------------------------------------------------------

namespace {

constexpr uint16_t COPYSWAP_COPY = 3, COPYSWAP_SWAP = 4, COPYSWAP_UNDO = 5;

// A channel's bit within its processor: in dual-processor mode each
// processor has two channels, otherwise four.
uint8_t channel_bit(int channel, bool dual)
{
    int local = dual ? (channel - 1) % 2 : (channel - 1) % 4;
    return static_cast<uint8_t>(1u << local);
}

} // namespace

int vqe_enc_copyswap(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_copyswap";
    if (record == nullptr || list == nullptr || !is_write_verb(record->cmdid))
        return -1;
    uint16_t cmd2 = static_cast<uint16_t>(row_cmd2(record) + record->num_arg1);
    if (cmd2 != COPYSWAP_COPY && cmd2 != COPYSWAP_SWAP && cmd2 != COPYSWAP_UNDO) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal command [%d].", name, cmd2);
        return -1;
    }
    static char tokens[2][24];
    int n = split_tokens(record->value, ",", tokens, 2);
    long a = 0, b = 0;
    bool ok = n >= 1 && parse_decimal(tokens[0], 1, 8, &a);
    if (ok && n == 2)
        ok = parse_decimal(tokens[1], 1, 8, &b);
    if (ok && cmd2 != COPYSWAP_UNDO && n != 2)
        ok = false;
    if (!ok || strchr(record->value, ',') != strrchr(record->value, ',')) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal channels [%s].", name, record->value);
        return -1;
    }
    bool dual = is_vqe_dualprocmode() != 0;
    uint8_t bit_a = channel_bit(static_cast<int>(a), dual);
    uint8_t bit_b = b != 0 ? channel_bit(static_cast<int>(b), dual) : 0;
    int32_t hint = static_cast<int32_t>(a);
    for (int group = 0; group < 2; group++) {
        int shift = 4 * group;
        CmdData *node = new_header(record, list, row_cmd1(record), cmd2);
        if (node == nullptr)
            return -1;
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
        if (cmd2 == COPYSWAP_COPY) {
            add_byte(node, static_cast<uint8_t>(bit_a << shift));
            add_byte(node, static_cast<uint8_t>(bit_b << shift));
        } else if (cmd2 == COPYSWAP_SWAP) {
            add_byte(node, static_cast<uint8_t>((bit_a | bit_b) << shift));
        } else {
            add_byte(node, static_cast<uint8_t>(bit_a << shift));
        }
        if (fan_out(record, node, &hint, nullptr) == 0)
            return -1;
    }
    return 0;
}

// ---- spotlight ---------------------------------------------------------------------------

int vqe_enc_sptlgt_copyswap(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_sptlgt_copyswap";
    if (record == nullptr || list == nullptr || !is_write_verb(record->cmdid))
        return -1;
    static char tokens[2][24];
    long a = 0, b = 0;
    if (split_tokens(record->value, ",", tokens, 2) != 2 || strchr(record->value, ',') != strrchr(record->value, ',') ||
        !parse_decimal(tokens[0], 0, 255, &a) || !parse_decimal(tokens[1], 0, 255, &b)) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal value [%s].", name, record->value);
        return -1;
    }
    CmdData *node = new_header(record, list, row_cmd1(record), row_cmd2(record));
    if (node == nullptr)
        return -1;
    add_byte(node, static_cast<uint8_t>(a));
    add_byte(node, static_cast<uint8_t>(b));
    node->data[VQE_POS_CMD1] |= VQE_WRITE;
    return send_node(record, node);
}

int vqe_enc_sptlgt_undo(ClientCmdData_t *record, CmdData **list) { return enc_write_only(record, list); }

// ---- monitor select ------------------------------------------------------------------------

namespace {

constexpr int MONITOR_ENTRIES = 4;

// [host][8][5][channel][cmd1][cmd2][entry]: one monitor entry.
void monitor_query(unsigned char *q, uint8_t host, uint8_t channel, uint8_t cmd1, uint16_t cmd2, int entry)
{
    memset(q, 0, QUERY_SIZE);
    q[VQE_POS_HOST] = host;
    q[VQE_POS_CLASS] = CLASS_VQE;
    q[VQE_POS_COUNT] = 5;
    q[VQE_POS_CHANNEL] = channel;
    q[VQE_POS_CMD1] = static_cast<uint8_t>(cmd1 & 0x7F);
    put_be16(q + VQE_POS_CMD2, cmd2);
    q[VQE_POS_DATA] = static_cast<uint8_t>(entry);
}

} // namespace

int vqe_enc_monitor_select(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_monitor_select";
    if (record == nullptr || list == nullptr)
        return -1;
    if (record->cmdid == CMDID_FIRSTREF || record->cmdid == CMDID_LASTREF) {
        // The subscription's own read names no entry: count the four here.
        static unsigned char q[QUERY_SIZE];
        int mode = record->cmdid == CMDID_FIRSTREF ? ADD_REFCOUNT : SUB_REFCOUNT;
        for (int k = 0; k < MONITOR_ENTRIES; k++) {
            monitor_query(q, HOST_VQE1, 0x01, row_cmd1(record), row_cmd2(record), k);
            vqe_bridgefunc_bufaccess(mode, q);
        }
        return 0;
    }
    long v[3] = {};
    if (is_write_verb(record->cmdid)) {
        static char tokens[3][24];
        bool ok = split_tokens(record->value, ", ", tokens, 3) == 3;
        for (int i = 0; ok && i < 3; i++)
            ok = parse_decimal(tokens[i], 0, 255, &v[i]);
        if (!ok) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal value [%s].", name, record->value);
            return -1;
        }
    }
    CmdData *node = new_header(record, list, row_cmd1(record), row_cmd2(record));
    if (node == nullptr)
        return -1;
    if (is_write_verb(record->cmdid)) {
        for (long x : v)
            add_byte(node, static_cast<uint8_t>(x));
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (byte_verb(name, record, node, nullptr) != 0) {
        return -1;
    }
    return send_node(record, node);
}

int vqe_dec_monitor_select(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_monitor_select";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    const unsigned char *found = nullptr;
    if (block == nullptr || entry == nullptr ||
        vqe_skip_command_nohostcm(block->cmd_array, stored_length(block), &found) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: vqe_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    const unsigned char *msg = found + 2;
    static unsigned char q[QUERY_SIZE];
    static char line[TALLY_VALUE_SIZE + 256];
    for (int k = 0; k < MONITOR_ENTRIES; k++) {
        monitor_query(q, msg[VQE_POS_HOST], msg[VQE_POS_CHANNEL], msg[VQE_POS_CMD1], get_be16(msg + VQE_POS_CMD2), k);
        int flags = mirror_read(q);
        const unsigned char *d = reply_tail(q, 3);
        if (!due(flags) || d == nullptr)
            continue;
        // The entry, then the value's high and low byte (kept in host order).
        uint16_t v = 0;
        memcpy(&v, d + 1, sizeof v);
        char text[32];
        snprintf(text, sizeof text, "%d,%d,%d", d[0], v >> 8, v & 0xFF);
        monitor_query(q, msg[VQE_POS_HOST], msg[VQE_POS_CHANNEL], msg[VQE_POS_CMD1], get_be16(msg + VQE_POS_CMD2), k);
        vqe_bridgefunc_bufaccess(SUB_SENDCOUNT, q);
        snprintf(line, sizeof line, "%s%s", entry->strp != nullptr ? entry->strp : "", text);
        queue_client_line(entry->cid, line, "\r\n");
        snprintf(value, static_cast<size_t>(size), "%s", text);
    }
    return 1;
}
