// The encoders of the Info rows that talk to one switcher: auto load, board
// configuration, self-diagnosis operation hours; and the switchers'
// self-diagnosis reads.
#include "varnix/menutree/switcher/roots/info.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_values.h"

namespace {

constexpr int MOD = LOGMOD_SWR_INFO;
constexpr uint8_t SELFDIAG_CMD1 = 0x1B;

// The host (1 or 2) of the row's switcher: its number (num_arg1 & 0x0F)
// as this panel's connection record lists it first or second; -1 with the
// caller's log line when there is no record or the switcher is neither.
int row_host(const char *name, int num_arg1, bool to_stdout)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD, "%s: sys_search_my_connection error.", name);
        return -1;
    }
    // Only the low nibble counts, so 0x31 and 0x32 of the auto-load rows and 1 and 2 of the board
    // rows all come down to switcher 1 or 2.
    int swr = num_arg1 & 0x0F;
    // The result is the place in the connection record, not the switcher's number: with swr1 = 2,
    // row 0x32 gives HOST_SWR1. The test for 0 keeps an entry of 0 in the record from matching a
    // row without a number.
    if (swr != 0 && swr == c->swr1)
        return HOST_SWR1;
    if (swr != 0 && swr == c->swr2)
        return HOST_SWR2;
    if (to_stdout) {
        printf("%s: target SWR%d is not available.\n", name, swr);
        fflush(stdout);
    }
    Log_Output(3, MOD, "%s: target SWR%d is not available.", name, swr);
    return -1;
}

// The encoders here call this before they append a node, so a refused verb leaves the list as it
// was.
int refuse_verb(const char *name, const ClientCmdData_t *record)
{
    Log_Output(verb_refusal_level(record->cmdid), MOD, "%s: not supported command, cmdid [0x%02X].", name,
               static_cast<unsigned>(record->cmdid));
    return -1;
}

// The auto-load mask of an item (Data Exist or Start) and a host.
uint32_t *autoload_mask(bool exist, int host)
{
    // The pointer leads to the global mask itself, so the caller changes it in place. Any host but
    // HOST_SWR1 gets a switcher 2 mask, so a -1 from row_host must be turned away first.
    if (exist)
        return host == HOST_SWR1 ? &AutoLoadExist_SWR1_cid : &AutoLoadExist_SWR2_cid;
    return host == HOST_SWR1 ? &AutoLoadStart_SWR1_cid : &AutoLoadStart_SWR2_cid;
}

int enc_autoload(const char *name, bool exist, ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // Even add and remove need the host, because it picks the mask; they fail when the switcher is
    // not in the connection record.
    int host = row_host(name, record->num_arg1, true);
    if (host < 0)
        return -1;
    int cmdid = record->cmdid;
    if (cmdid == CMDID_ADD || cmdid == CMDID_REMOVE) {
        // The subscription lives in the mask; nothing is sent.
        if (record->cid < 0 || record->cid >= CDMB_CLIENTS) {
            Log_Output(3, MOD, "%s: illegal client [%d].", name, record->cid);
            return -1;
        }
        uint32_t *mask = autoload_mask(exist, host);
        // One bit per client: cid 5 sets or clears 0x20. Adding twice or removing an absent client
        // changes nothing, and the range check above bounds the shift.
        if (cmdid == CMDID_ADD)
            *mask |= 1u << record->cid;
        else
            *mask &= ~(1u << record->cid);
        Log_Output(0, MOD, "%s: client [%d] %s, mask [0x%08X].", name, record->cid,
                   cmdid == CMDID_ADD ? "added" : "removed", *mask);
        // A successful add or remove also ends with -1, with the list untouched; callers cannot
        // take -1 here as a sign of failure.
        return -1;
    }
    if (cmdid == CMDID_UNKNOWN || cmdid == CMDID_FIRSTREF || cmdid == CMDID_LASTREF || cmdid == CMDID_RAW ||
        cmdid < CMDID_ADD || cmdid > CMDID_DEFAULT)
        return refuse_verb(name, record);
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (!leaf_is_write_verb(cmdid)) {
        // Served, but nothing to send.
        Log_Output(0, MOD, "%s: EXIT", name);
        return 0;
    }
    ktr_enc_pack_ktrheader(record, node);
    uint8_t *msg = node->data;
    // The converter takes the message from its class byte on, one past the host. The length and
    // the count byte are then raised together for the one value byte.
    if (ktr_convert_byte_std(msg + 1, record->value, KTR_TEXT2CODE, CMD_VALUE_SIZE) < 0) {
        Log_Output(0, MOD, "%s: EXIT", name);
        return -1;
    }
    node->length++;
    msg[KTR_POS_COUNT]++;
    msg[KTR_POS_CMD1] |= KTR_WRITE;
    // The row's switcher, as it is: no fan-out.
    msg[KTR_POS_HOST] = static_cast<uint8_t>(host);
    ktr_log_cmddata(name, *list);
    Log_Output(0, MOD, "%s: EXIT", name);
    return 0;
}

// A hexadecimal number of 1-8 digits (blanks around it allowed), at most
// max; false for anything else.
bool parse_hex(const char *text, size_t len, uint32_t max, uint32_t *out)
{
    // The text is a piece of a longer string and ends at len, not at a null character, so both
    // trims work on the length. Blanks alone leave len 0 and are refused below.
    while (len > 0 && (*text == ' ' || *text == '\t')) {
        text++;
        len--;
    }
    while (len > 0 && (text[len - 1] == ' ' || text[len - 1] == '\t'))
        len--;
    // Eight digits fill 32 bits exactly, so the sum below cannot overflow. Leading zeros count as
    // digits, and a 0x prefix fails at the x.
    if (len < 1 || len > 8)
        return false;
    uint32_t v = 0;
    for (size_t i = 0; i < len; i++) {
        char ch = text[i];
        int d = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                                                  : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10 : -1;
        if (d < 0)
            return false;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    if (v > max)
        return false;
    *out = v;
    return true;
}

void append_be32(CmdData *node, uint32_t v)
{
    // High byte first: 0x0001F4A0 goes out as 00 01 F4 A0.
    const uint8_t b[4] = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v)};
    leaf_append(node, b, 4);
}

// The item and the hours of an operation-hours value: two hexadecimal
// numbers separated by commas or blanks; an empty value is 0 and 0.
bool parse_hours(const char *name, const char *value, uint32_t *item, uint32_t *hours)
{
    *item = 0;
    *hours = 0;
    if (leaf_value_too_long(value)) {
        Log_Output(3, MOD, "%s: value too long.", name);
        return false;
    }
    const char *p = value;
    auto sep = [](char ch) { return ch == ',' || ch == ' ' || ch == '\t'; };
    while (*p != '\0' && sep(*p))
        p++;
    // Nothing but separators counts as empty, so such a write goes out with item 0 and 0 hours.
    if (*p == '\0')
        return true;
    const char *a = p;
    while (*p != '\0' && !sep(*p))
        p++;
    size_t alen = static_cast<size_t>(p - a);
    while (*p != '\0' && sep(*p))
        p++;
    const char *b = p;
    while (*p != '\0' && !sep(*p))
        p++;
    size_t blen = static_cast<size_t>(p - b);
    while (*p != '\0' && sep(*p))
        p++;
    // For "1A, 2BC" the pieces are "1A" and "2BC". A single number leaves blen 0, which parse_hex
    // refuses, and a third one leaves p short of the end. The item is held to 0xFF because it is
    // sent as one byte.
    if (*p != '\0' || !parse_hex(a, alen, 0xFF, item) || !parse_hex(b, blen, 0xFFFFFFFFu, hours)) {
        Log_Output(3, MOD, "%s: illegal value [%.64s], an item and hours in hexadecimal only.", name, value);
        return false;
    }
    return true;
}

} // namespace

int ktr_enc_autoload_exist(ClientCmdData_t *record, CmdData **list)
{
    return enc_autoload("ktr_enc_autoload_exist", true, record, list);
}

int ktr_enc_autoload_start(ClientCmdData_t *record, CmdData **list)
{
    return enc_autoload("ktr_enc_autoload_start", false, record, list);
}

void swr_autoload_clear_client(int cid)
{
    if (cid < 0 || cid >= CDMB_CLIENTS)
        return;
    // All four masks are cleared without asking for a host, so this also works when a switcher has
    // left the connection record. A later client with the same cid then starts without
    // subscriptions.
    uint32_t bit = 1u << cid;
    AutoLoadExist_SWR1_cid &= ~bit;
    AutoLoadExist_SWR2_cid &= ~bit;
    AutoLoadStart_SWR1_cid &= ~bit;
    AutoLoadStart_SWR2_cid &= ~bit;
}

int ktr_enc_info_board_config(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "ktr_enc_info_board_config";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    int host = row_host(name, record->num_arg1, false);
    if (host < 0)
        return -1;
    int cmdid = record->cmdid;
    if (!leaf_is_read_verb(cmdid) && !leaf_is_write_verb(cmdid))
        return refuse_verb(name, record);
    // The value is parsed before a node is appended, so a bad one leaves nothing half built in the
    // list. A read keeps v at 0 and never uses it.
    uint32_t v = 0;
    if (leaf_is_write_verb(cmdid) &&
        (leaf_value_too_long(record->value) ||
         !parse_hex(record->value, strlen(record->value), 0xFFFFFFFFu, &v))) {
        Log_Output(3, MOD, "%s: illegal value [%.64s], 1-8 hexadecimal digits only.", name,
                   record->value);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    ktr_enc_pack_ktrheader(record, node);
    // Set after the header is packed, so that the row's switcher stands here whatever the packing
    // wrote.
    node->data[KTR_POS_HOST] = static_cast<uint8_t>(host);
    // A read ends with this item byte; a write adds the four value bytes after it.
    leaf_append_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
    if (leaf_is_write_verb(cmdid)) {
        append_be32(node, v);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    ktr_log_cmddata(name, *list);
    Log_Output(0, MOD, "%s: EXIT", name);
    return 0;
}

int ktr_dec_info_board_config(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char name[] = "ktr_dec_info_board_config";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || entry == nullptr || block->length < 2)
        return -1;
    // The length field does not count its own two bytes, hence the + 2. The frame must fit the
    // block before it is unpacked.
    int framelen = get_be16(block->cmd_array) + 2;
    if (framelen > block->length || framelen > CMDDATA_SIZE) {
        Log_Output(3, MOD, "%s: frame [%d] beyond block [%d].", name, framelen, block->length);
        return -1;
    }
    // The buffer is static and shared by all calls, so it is cleared each time and the function
    // must not run in two threads at once.
    static unsigned char answer[KTR_ANSWER_SIZE];
    memset(answer, 0, sizeof answer);
    if (ktr_dec_pack_ktrcommand(framelen, block->cmd_array, answer, entry) != 0)
        return -1;
    int host = row_host(name, entry->num_arg1, false);
    if (host < 0)
        return -1;
    // The same host override as in the encoder, so that the lookup asks the row's switcher.
    answer[KTR_POS_HOST] = static_cast<uint8_t>(host);
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
    if (flags < 0)
        return -1;
    // Without a fresh answer, and outside tally mode, the function ends with 0 and an empty value.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, MOD, "%s: no need to update value.", name);
        return 0;
    }
    // The count leaves out host, class and itself, hence the + 3. A full answer has count 8 (three
    // address bytes, item, four value bytes), so end is 11.
    int end = answer[KTR_POS_COUNT] + 3;
    // [host][3][count][0x20][0x1B][0x0A][item][four bytes]
    if (end < KTR_POS_INDEX + 5) {
        Log_Output(3, MOD, "%s: answer of [%d] bytes too short.", name, end);
        return -1;
    }
    const unsigned char *v = answer + end - 4;
    snprintf(value, static_cast<size_t>(size), "%02X%02X%02X%02X", v[0], v[1], v[2], v[3]);
    Log_Output(0, MOD, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int selfdiag_enc_operation_hours(ClientCmdData_t *record, CmdData **list)
{
    static const char name[] = "selfdiag_enc_operation_hours";
    Log_Output(0, MOD, "%s: ENTER", name);
    if (record == nullptr || list == nullptr)
        return -1;
    // The same rows hang under every device of Self Diagnosis Notice; these
    // are the switchers' (slots 1 and 2).
    if (record->num_arg1 != 1 && record->num_arg1 != 2) {
        Log_Output(3, MOD, "%s: device [%d] is no switcher.", name, record->num_arg1);
        return -1;
    }
    int cmdid = record->cmdid;
    if (!leaf_is_read_verb(cmdid) && !leaf_is_write_verb(cmdid))
        return refuse_verb(name, record);
    uint32_t item = 0, hours = 0;
    if (leaf_is_write_verb(cmdid) && !parse_hours(name, record->value, &item, &hours))
        return -1;
    CmdData *node = leaf_header_node(record, list);
    // Unlike row_host, a missing record or an unlisted switcher is no error here: the host from
    // the header stays.
    if (const ConnInfo *c = sys_search_my_connection()) {
        if (record->num_arg1 == c->swr1)
            node->data[KTR_POS_HOST] = HOST_SWR1;
        else if (record->num_arg1 == c->swr2)
            node->data[KTR_POS_HOST] = HOST_SWR2;
    }
    if (leaf_is_write_verb(cmdid)) {
        // The value "3,1F4" becomes 03 00 00 00 01 F4: the item, a zero byte, then 500 hours high
        // byte first. A read sends the header alone.
        const uint8_t head[2] = {static_cast<uint8_t>(item), 0};
        leaf_append(node, head, 2);
        append_be32(node, hours);
        node->data[KTR_POS_CMD1] |= KTR_WRITE;
    }
    return leaf_finish(name, MOD, record, list, 0);
}

namespace {

// Sub-items of the self-diagnosis groups 0-13 ({-1}: the group is read as
// a whole; {}: not read).
struct DiagGroup {
    uint8_t sub[40];
    int n; // -1 whole group
};

// Both ends are included: range(0, 31) holds 32 sub-items. The tables are built at compile time,
// so a list that overruns the 40 places does not compile.
constexpr DiagGroup range(int first, int last)
{
    DiagGroup g{};
    for (int i = first; i <= last; i++)
        g.sub[g.n++] = static_cast<uint8_t>(i);
    return g;
}
// Appends b's sub-items after a's, in order. Both must be lists: WHOLE as the first one would
// index with -1.
constexpr DiagGroup join(DiagGroup a, const DiagGroup &b)
{
    for (int i = 0; i < b.n; i++)
        a.sub[a.n++] = b.sub[i];
    return a;
}
constexpr DiagGroup WHOLE{{}, -1};
constexpr DiagGroup NOTREAD{{}, 0};

// The position in this table is the group byte that is sent, so entries must not be moved or left
// out; a group that is not read keeps its place with NOTREAD.
constexpr DiagGroup DiagGroups[14] = {
    range(0, 31),
    join(join(join(join(join(join(range(1, 3), range(17, 19)), range(65, 69)), range(81, 85)), range(97, 101)),
              range(113, 117)),
         range(129, 133)),
    range(0, 31),
    range(1, 4), // PSU operation hours
    join(join(range(1, 3), range(17, 19)), range(33, 37)), // fan operation hours
    range(0, 31),
    range(1, 4),
    WHOLE,
    WHOLE,
    WHOLE,
    NOTREAD,
    range(1, 4),
    range(0, 3),
    range(1, 4),
};

// A whole group costs one read, a list one read per sub-item. The groups give 32 + 31 + 32 + 4 +
// 11 + 32 + 4 + 3 + 0 + 4 + 4 + 4 = 161.
constexpr int diag_reads()
{
    int n = 0;
    for (const DiagGroup &g : DiagGroups)
        n += g.n < 0 ? 1 : g.n;
    return n;
}
// Ties the constant in the header to the table: a change to the groups does not compile until both
// agree.
static_assert(diag_reads() == SWR_SELFDIAG_READS);

void queue_read(int host, uint8_t group, int sub)
{
    // Two length bytes, then host, class, count and address. The length covers host to group, 6
    // bytes, or 7 with a sub-item, when the count also rises from 3 to 4.
    uint8_t block[9] = {0, 0, static_cast<uint8_t>(host), CLASS_SWR, 3, KTR_EA_SETUP, SELFDIAG_CMD1, group, 0};
    int len = 6;
    if (sub >= 0) {
        block[4] = 4;
        block[8] = static_cast<uint8_t>(sub);
        len = 7;
    }
    put_be16(block, static_cast<uint16_t>(len));
    // The queue gets the length field too: 8 bytes for a whole group, 9 with a sub-item.
    add_to_sendqueue(len + 2, block, SENDQUE_MODE_NORMAL);
}

bool v600_host(const char *name, int host)
{
    if (host != HOST_SWR1 && host != HOST_SWR2) {
        Log_Output(3, MOD, "%s: illegal host [%d].", name, host);
        return false;
    }
    // The callers return 0 when this check fails, so a switcher without the command set is skipped
    // and not reported as an error.
    if (ktr_chk_SwrV600(host) == 0) {
        Log_Output(1, MOD, "%s: SWR[%d] has no V6.00 command set, nothing read.", name, host);
        return false;
    }
    return true;
}

} // namespace

int swr_read_self_diagnosis(int host)
{
    static const char name[] = "swr_read_self_diagnosis";
    if (!v600_host(name, host))
        return 0;
    int n = 0;
    for (uint8_t g = 0; g < 14; g++) {
        const DiagGroup &d = DiagGroups[g];
        if (d.n < 0) {
            queue_read(host, g, -1);
            n++;
        }
        // Runs only for lists: with n at -1 or 0 the loop makes no pass, so a whole group is
        // queued once above and an unread group not at all.
        for (int i = 0; i < d.n; i++, n++)
            queue_read(host, g, d.sub[i]);
    }
    Log_Output(1, MOD, "%s: SWR[%d], [%d] reads queued.", name, host, n);
    return 0;
}

int swr_read_self_diag_ether(int host)
{
    static const char name[] = "swr_read_self_diag_ether";
    if (!v600_host(name, host))
        return 0;
    // The same four reads as entry 11 of DiagGroups, so a full self-diagnosis read already
    // includes them. A change to one belongs in the other.
    for (int k = 1; k <= 4; k++)
        queue_read(host, 0x0B, k);
    return 0;
}
