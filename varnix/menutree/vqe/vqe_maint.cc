// Effects-processor status and maintenance requests: self-diagnosis and
// Ethernet reads, operating hours, board configuration, the auto-load
// questions and the all-delete of the snapshot registers.
#include "varnix/menutree/vqe/vqe_maint.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_std.h"

namespace {

constexpr uint8_t CMD1_IF = 0x70;

bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}
bool is_write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// The system-wide number of the processor in host's slot; 0 for an empty
// slot.
int32_t number_in_slot(const ConnInfo *c, int host)
{
    const int32_t ids[4] = {c->vqe1, c->vqe2, c->vqe3, c->vqe4};
    return ids[host - HOST_VQE1];
}

// Queues one framed read [host][8][count][channel 1][0x70][item][selector].
void queue_read(int host, uint8_t item, std::initializer_list<uint8_t> selector)
{
    unsigned char frame[16] = {};
    int n = 7 + static_cast<int>(selector.size());
    put_be16(frame, static_cast<uint16_t>(n));
    unsigned char *m = frame + 2;
    m[VQE_POS_HOST] = static_cast<unsigned char>(host);
    m[VQE_POS_CLASS] = CLASS_VQE;
    m[VQE_POS_COUNT] = static_cast<unsigned char>(n - 3);
    m[VQE_POS_CHANNEL] = 0x01;
    m[VQE_POS_CMD1] = CMD1_IF;
    put_be16(m + VQE_POS_CMD2, item);
    int at = VQE_POS_DATA;
    for (uint8_t b : selector)
        m[at++] = b;
    add_to_sendqueue(n + 2, frame, SENDQUE_MODE_NORMAL);
}

// The connection record for the self-diagnosis reads of host; null (logged)
// without one or for a host that is no effects processor.
const ConnInfo *diag_record(const char *name, int host)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, LOGMOD_VQE_MAINT, "vqe_enc_autoload_start: sys_search_my_connection error.");
        return nullptr;
    }
    if (host < HOST_VQE1 || host > HOST_VQE4) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: illegal host [%d].", name, host);
        return nullptr;
    }
    return c;
}

// Selector of item 21: the first Ethernet line on the processors numbered 1
// and 2 and in 3G single-processor mode, else the second.
uint8_t ether_line(const ConnInfo *c, int host)
{
    int32_t number = number_in_slot(c, host);
    return (number == 1 || number == 2 || is_vqe_singleproc3g()) ? 1 : 2;
}

// A hexadecimal token of at most 8 digits (an optional "0x" in front) at
// *p; moves *p behind it.
bool hex_token(const char **p, uint32_t *out)
{
    const char *t = *p;
    if (t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t += 2;
    int digits = 0;
    uint32_t v = 0;
    for (;; t++, digits++) {
        int d;
        if (*t >= '0' && *t <= '9')
            d = *t - '0';
        else if (*t >= 'a' && *t <= 'f')
            d = *t - 'a' + 10;
        else if (*t >= 'A' && *t <= 'F')
            d = *t - 'A' + 10;
        else
            break;
        if (digits == 8)
            return false;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    if (digits == 0)
        return false;
    *out = v;
    *p = t;
    return true;
}

// "item, hours": two hexadecimal tokens separated by a comma and blanks;
// the item must fit a byte.
bool parse_hours(const char *value, uint8_t *item, uint32_t *hours)
{
    const char *p = value;
    uint32_t a = 0, b = 0;
    if (!hex_token(&p, &a) || a > 0xFF || *p != ',')
        return false;
    p++;
    while (*p == ' ')
        p++;
    if (!hex_token(&p, &b) || *p != '\0')
        return false;
    *item = static_cast<uint8_t>(a);
    *hours = b;
    return true;
}

// The host of effects processor number, or -1 with the log line (repeated
// on standard output when print). A failed connection search has its own
// line where search_error says so; otherwise it counts as not available.
int target_host(const char *name, int number, bool search_error, bool print)
{
    int host = vqe_host_of_number(number);
    if (host < 0 && search_error) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: sys_search_my_connection error.", name);
        return -1;
    }
    if (host <= 0) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: target VQE%d is not available.", name, number);
        if (print)
            printf("%s: target VQE%d is not available.\n", name, number);
        return -1;
    }
    return host;
}

// A message of r's row aimed at host, channel 1; null when none could be
// made.
CmdData *host_node(ClientCmdData_t *r, CmdData **list, int host)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_nohostcm(r, node) != 0)
        return nullptr;
    node->data[VQE_POS_HOST] = static_cast<uint8_t>(host);
    node->data[VQE_POS_CHANNEL] = 0x01;
    return node;
}

void print_cmddata(const CmdData *node)
{
    if (log_get_loglevel() > 0)
        return;
    printf("*cmddata = ");
    for (int i = 0; i < node->length; i++)
        printf("%02X ", node->data[i]);
    printf("\n");
}

// The client sets of the auto-load answers, by slot.
uint32_t *const AutoLoadExistSets[4] = {&AutoLoadExist_VQE1_cid, &AutoLoadExist_VQE2_cid, &AutoLoadExist_VQE3_cid,
                                        &AutoLoadExist_VQE4_cid};
uint32_t *const AutoLoadStartSets[4] = {&AutoLoadStart_VQE1_cid, &AutoLoadStart_VQE2_cid, &AutoLoadStart_VQE3_cid,
                                        &AutoLoadStart_VQE4_cid};

int enc_autoload(const char *name, uint32_t *const sets[4], ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    int number = r->num_arg1 & 0x0F;
    int host = target_host(name, number, true, true);
    if (host < 0)
        return -1;
    uint32_t *set = sets[host - HOST_VQE1];
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_REMOVE:
        if (r->cid < 0 || r->cid >= 32) {
            Log_Output(3, LOGMOD_VQE_MAINT, "%s: illegal client [%d].", name, r->cid);
            return -1;
        }
        if (r->cmdid == CMDID_ADD)
            *set |= 1u << r->cid;
        else
            *set &= ~(1u << r->cid);
        // The answer goes to the client set; nothing is sent or subscribed.
        return -1;
    case CMDID_PUT:
    case CMDID_SET: {
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (node == nullptr || vqe_pack_vqeheader_nohostcm(r, node) != 0)
            return -1;
        int result = vqe_convert_byte_std(node->data + 1, r->value, VQE_TEXT2CODE, CMD_VALUE_SIZE);
        if (result < 0)
            return -1;
        node->length++;
        node->data[VQE_POS_COUNT]++;
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
        node->data[VQE_POS_HOST] = static_cast<uint8_t>(host);
        node->data[VQE_POS_CHANNEL] = 0x01;
        return result;
    }
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD:
    case CMDID_ASSIGN:
    case CMDID_DEFAULT:
        return cmddata_append(list, nullptr, 0) != nullptr ? 0 : -1;
    default:
        return -1;
    }
}

} // namespace

int vqe_host_of_number(int number)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr)
        return -1;
    if (number < 1 || number > 4)
        return 0;
    for (int host = HOST_VQE1; host <= HOST_VQE4; host++)
        if (number_in_slot(c, host) == number)
            return host;
    return 0;
}

int vqe_read_self_diagnosis(int host)
{
    const ConnInfo *c = diag_record("vqe_read_self_diagnosis", host);
    if (c == nullptr)
        return -1;
    queue_read(host, 20, {});
    queue_read(host, 21, {ether_line(c, host)});
    for (uint8_t s = 0; s <= 5; s++)
        queue_read(host, 22, {s});
    queue_read(host, 23, {1});
    queue_read(host, 23, {2});
    queue_read(host, 24, {1});
    queue_read(host, 24, {0x11});
    queue_read(host, 55, {});
    return 0;
}

int vqe_read_self_diag_ether(int host)
{
    const ConnInfo *c = diag_record("vqe_read_self_diag_ether", host);
    if (c == nullptr)
        return -1;
    queue_read(host, 21, {ether_line(c, host)});
    return 0;
}

int vqe_selfdiag_enc_operation_hours(ClientCmdData_t *r, CmdData **list)
{
    static const char *const name = "vqe_selfdiag_enc_operation_hours";
    Log_Output(0, LOGMOD_VQE_MAINT, "%s: ENTER", name);
    if (r == nullptr || list == nullptr || !is_write_verb(r->cmdid))
        return -1;
    int number = (r->num_arg1 & 0x0F) - 2;
    int host = target_host(name, number, false, true);
    if (host < 0)
        return -1;
    Log_Output(0, LOGMOD_VQE_MAINT, "%s: value = [%s].", name, r->value);
    uint8_t item = 0;
    uint32_t hours = 0;
    if (!parse_hours(r->value, &item, &hours)) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: illegal value [%s], refused.", name, r->value);
        return -1;
    }
    CmdData *node = host_node(r, list, host);
    if (node == nullptr)
        return -1;
    unsigned char *d = node->data + node->length;
    d[0] = item;
    d[1] = 0;
    put_be32(d + 2, hours);
    node->length = static_cast<uint16_t>(node->length + 6);
    node->data[VQE_POS_COUNT] = static_cast<uint8_t>(node->data[VQE_POS_COUNT] + 6);
    node->data[VQE_POS_CMD1] |= VQE_WRITE;
    // The rows carry "no target": the host and channel set here stay.
    if (vqe_update_cmddata_hostcm(r, node, nullptr, nullptr) == 0)
        return -1;
    return 0;
}

int vqe_enc_info_board_config(ClientCmdData_t *r, CmdData **list)
{
    static const char *const name = "vqe_enc_info_board_config";
    Log_Output(0, LOGMOD_VQE_MAINT, "%s: ENTER", name);
    if (r == nullptr || list == nullptr)
        return -1;
    int number = r->num_arg1 & 0x0F;
    int host = target_host(name, number, false, true);
    if (host < 0)
        return -1;
    if (!is_read_verb(r->cmdid))
        return -1;
    CmdData *node = host_node(r, list, host);
    if (node == nullptr)
        return -1;
    print_cmddata(node);
    Log_Output(0, LOGMOD_VQE_MAINT, "%s: EXIT", name);
    return 0;
}

int vqe_dec_info_board_config(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *const name = "vqe_dec_info_board_config";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || entry == nullptr)
        return -1;
    int length = block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
    const unsigned char *found = nullptr;
    if (vqe_skip_command_nohostcm(block->cmd_array, length, &found) != 0) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: vqe_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    static unsigned char query[VQE_QUERY_SIZE];
    memset(query, 0, sizeof query);
    if (vqe_dec_pack_vqecommand(get_be16(found) + 2, found, query) != 0) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: vqe_dec_pack_vqecommand returns -1, EXIT", name);
        return -1;
    }
    int number = entry->num_arg1 & 0x0F;
    int host = target_host(name, number, true, false);
    if (host < 0)
        return -1;
    query[VQE_POS_HOST] = static_cast<uint8_t>(host);
    int before = query[VQE_POS_COUNT];
    int flags = vqe_bridgefunc_bufaccess(RD_DATA, query);
    int count = query[VQE_POS_COUNT];
    if (flags < 0 || count < before + 2) {
        Log_Output(3, LOGMOD_VQE_MAINT, "%s: no 16-bit value for cmd1 [%d] cmd2 [%d], EXIT", name,
                   query[VQE_POS_CMD1] & 0x7F, get_be16(query + VQE_POS_CMD2));
        return -1;
    }
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    uint16_t v;
    memcpy(&v, query + count + 1, sizeof v);
    snprintf(value, static_cast<size_t>(size), "%04X", v);
    return 0;
}

int vqe_enc_autoload_exist(ClientCmdData_t *r, CmdData **list)
{
    return enc_autoload("vqe_enc_autoload_exist", AutoLoadExistSets, r, list);
}

int vqe_enc_autoload_start(ClientCmdData_t *r, CmdData **list)
{
    return enc_autoload("vqe_enc_autoload_start", AutoLoadStartSets, r, list);
}

void vqe_autoload_clear_client(int cid)
{
    if (cid < 0 || cid >= 32)
        return;
    uint32_t bit = 1u << cid;
    for (uint32_t *set : AutoLoadExistSets)
        *set &= ~bit;
    for (uint32_t *set : AutoLoadStartSets)
        *set &= ~bit;
}

int alldelete_enc_snapshot_vqe(ClientCmdData_t *)
{
    uint8_t hosts[4];
    int n = 0;
    if (is_vqe_dualprocmode()) {
        for (uint8_t h : {HOST_VQE1, HOST_VQE2, HOST_VQE3, HOST_VQE4})
            hosts[n++] = h;
    } else if (is_pnl_dualsimulmode()) {
        hosts[n++] = HOST_VQE13;
        hosts[n++] = HOST_VQE24;
    } else {
        hosts[n++] = HOST_VQE1;
        hosts[n++] = HOST_VQE2;
    }
    for (int i = 0; i < n; i++)
        for (uint8_t mask : {uint8_t{0x11}, uint8_t{0x22}, uint8_t{0x44}, uint8_t{0x88}}) {
            // Write of cmd1 104, item 26: registers 1 to 99.
            unsigned char frame[11] = {0x00, 0x09, hosts[i], CLASS_VQE, 6, mask, 0xE8, 0x00, 26, 1, 99};
            add_to_sendqueue(static_cast<int>(sizeof frame), frame, SENDQUE_MODE_NORMAL);
        }
    return 0;
}
