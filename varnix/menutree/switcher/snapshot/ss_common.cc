// Region numbering, value-field parsing and message builders of the
// snapshot rows.
#include "varnix/menutree/switcher/snapshot/ss_common.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_frame.h"

// Gives the snapshot rows one shared view of region numbers, value texts and outgoing messages.
// The region helpers map a number to its byte, mask, index or name. The parsers split a value into
// views and turn the fields into checked numbers, reporting a refusal with -1 and a log line. The
// builders each create nodes of their own and splice them in through an SsList, which remembers
// the tail; ss_list_init has to run before the first of them. A last helper queues a text line to
// the clients of a request.
uint8_t ss_region_byte(int region)
{
    if (region >= SS_RGN_PP && region <= SS_RGN_USER8)
        return static_cast<uint8_t>(region);
    // The sub regions follow the effects processors and the router in the numbering but come right
    // after the user regions as bytes: P/P Sub, 22 in the name table, becomes 13.
    if (region >= SS_RGN_PPSUB && region <= SS_RGN_ME3SUB)
        return static_cast<uint8_t>(region - 9);
    // The effects processors, the router and unknown numbers have no byte.
    return 0;
}

// Spreads the regions over two mask bytes: banks in the low half of the first, their sub regions
// in its high half, user regions in the second. User3 gives 0 and 0x04, M/E-1 Sub gives 0x20 and
// 0. Other regions give 0 in both.
void ss_region_masks(int region, uint8_t *mask_a, uint8_t *mask_b)
{
    uint8_t a = 0, b = 0;
    if (region >= SS_RGN_PP && region <= SS_RGN_ME3)
        a = static_cast<uint8_t>(1u << (region - 1));
    else if (region >= SS_RGN_USER1 && region <= SS_RGN_USER8)
        b = static_cast<uint8_t>(1u << (region - SS_RGN_USER1));
    else if (region >= SS_RGN_PPSUB && region <= SS_RGN_ME3SUB)
        a = static_cast<uint8_t>(0x10u << (region - SS_RGN_PPSUB));
    // Either output may be null when the caller needs just the other.
    if (mask_a != nullptr)
        *mask_a = a;
    if (mask_b != nullptr)
        *mask_b = b;
}

// Numbers the banks 0 to 3 and their sub regions 4 to 7; -1 tells that the region is neither, so
// test it before using it as an array index.
int ss_bank_index(int region)
{
    if (region >= SS_RGN_PP && region <= SS_RGN_ME3)
        return region - 1;
    if (region >= SS_RGN_PPSUB && region <= SS_RGN_ME3SUB)
        return region - SS_RGN_PPSUB + 4;
    return -1;
}

const char *ss_region_name(int region)
{
    // Indexed by region number, so the order must follow the SS_RGN_ constants. Entry 0 is a
    // filler, as regions count from 1.
    static const char *const names[SS_RGN_LAST + 1] = {
        "",      "P/P",   "M/E-1", "M/E-2", "M/E-3", "User1",     "User2",     "User3",     "User4",
        "User5", "User6", "User7", "User8", "VQE1",  "VQE2",      "VQE3",      "VQE4",      "VQE5",
        "VQE6",  "VQE7",  "VQE8",  "RTR",   "P/P Sub", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub",
    };
    return region >= 1 && region <= SS_RGN_LAST ? names[region] : "";
}

// Reads a hexadecimal text into 32-bit words and returns the number of the lowest set bit, counted
// from 1. 0 means that no bit is set or that the arguments or the length were refused.
int get_ss_main_region(const char *text, uint32_t *words, int count)
{
    if (text == nullptr || words == nullptr || count < 1 || count > 10)
        return 0;
    // Looking one character past the limit is enough to recognise a text that is too long without
    // scanning all of it.
    size_t len = strnlen(text, 81);
    if (len > 80)
        return 0;
    int nwords = static_cast<int>(len / 8) + 1;
    if (nwords > count)
        return 0;
    // Clears all words of the caller, including those that the text does not reach.
    for (int i = 0; i < count; i++)
        words[i] = 0;
    for (int i = 0; i < nwords; i++) {
        // Groups are counted from the text's start; the last may be short.
        long start = 8L * (nwords - i - 1);
        long end = start + 8 < static_cast<long>(len) ? start + 8 : static_cast<long>(len);
        uint32_t v = 0;
        for (long p = start; p < end; p++) {
            char c = text[p];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                     : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            // A character that is no digit ends its group; the digits before it still count.
            if (d < 0)
                break;
            v = v * 16 + static_cast<uint32_t>(d);
        }
        words[i] = v;
    }
    // Word 0 holds the end of the text and is searched first: "4" gives the word 4, whose bit 2
    // returns 3.
    for (int i = 0; i < nwords; i++)
        for (int bit = 0; bit < 32; bit++)
            if (words[i] & (1u << bit))
                return 32 * i + bit + 1;
    return 0;
}

// ---- value fields -------------------------------------------------------------

int ss_split_fields(const char *value, SsFields *out, const char *caller)
{
    // Set before the first check, so a refused value leaves no fields behind.
    out->n = 0;
    if (value == nullptr)
        return -1;
    // The fields are views into value, not copies: value has to outlive them and stay unchanged.
    std::string_view v(value, strnlen(value, CMD_VALUE_SIZE));
    // The read verbs leave the path's closing "#" behind the value.
    while (!v.empty() && v.back() == '#')
        v.remove_suffix(1);
    for (char c : v)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            Log_Output(3, LOGMOD_SS_COMMON, "%s: control character in value [%.64s], refused.", caller, value);
            return -1;
        }
    size_t pos = 0;
    for (;;) {
        // Empty fields are kept, so positions stay fixed: "1,,5" gives three fields, and an empty
        // value gives one empty field rather than none.
        size_t comma = v.find(',', pos);
        std::string_view field = v.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
        // Only leading spaces go here; the mask and number parsers drop trailing ones themselves.
        while (!field.empty() && field.front() == ' ')
            field.remove_prefix(1);
        if (out->n == SS_FIELDS_MAX) {
            Log_Output(3, LOGMOD_SS_COMMON, "%s: more than [%d] fields in [%.64s], refused.", caller, SS_FIELDS_MAX,
                       value);
            out->n = 0;
            return -1;
        }
        out->f[out->n++] = field;
        if (comma == std::string_view::npos)
            break;
        pos = comma + 1;
    }
    return 0;
}

// Returns the mask, which is above 0, or -1, so callers need to test only for a negative result.
long ss_parse_mask(std::string_view text, int limit_bits, const char *caller)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // Seven digits are 28 bits, which fit a long of 32 bits without reaching its sign.
    if (text.empty() || text.size() > 7) {
        Log_Output(3, LOGMOD_SS_COMMON, "%s: region mask [%.*s] must have 1 to 7 hexadecimal digits, refused.", caller,
                   static_cast<int>(text.size() > 64 ? 64 : text.size()), text.data());
        return -1;
    }
    long mask = 0;
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) {
            Log_Output(3, LOGMOD_SS_COMMON, "%s: region mask [%.*s] is not hexadecimal, refused.", caller,
                       static_cast<int>(text.size()), text.data());
            return -1;
        }
        mask = mask * 16 + d;
    }
    // With limit_bits 16, FFFF passes and 10000 is refused. An empty mask is refused too, so a
    // parsed mask names at least one region.
    if (mask == 0 || (mask >> limit_bits) != 0) {
        Log_Output(3, LOGMOD_SS_COMMON, "%s: region mask [%.*s] names no region or one beyond [%d], refused.", caller,
                   static_cast<int>(text.size()), text.data(), limit_bits);
        return -1;
    }
    return mask;
}

// Accepts plain decimal digits only, with no sign. Failure is reported as -1, which callers can
// tell from a value only while lo is not negative.
long ss_parse_number(std::string_view text, long lo, long hi, const char *what, const char *caller)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    long v = 0;
    // Six digits at most keep v below 1000000, so the sum cannot overflow before the range check.
    bool ok = !text.empty() && text.size() <= 6;
    for (char c : text) {
        if (!ok || c < '0' || c > '9') {
            ok = false;
            break;
        }
        v = v * 10 + (c - '0');
    }
    if (!ok || v < lo || v > hi) {
        Log_Output(3, LOGMOD_SS_COMMON, "%s: %s [%.*s] is not a number from %ld to %ld, refused.", caller, what,
                   static_cast<int>(text.size() > 64 ? 64 : text.size()), text.data(), lo, hi);
        return -1;
    }
    return v;
}

// Copies a name into a field of SS_NAME_SENT bytes, which out must provide. The check for control
// characters comes first, so a refused name leaves out untouched.
int ss_parse_name(std::string_view text, uint8_t *out, const char *caller)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            Log_Output(3, LOGMOD_SS_COMMON, "%s: name holds a control character, refused.", caller);
            return -1;
        }
    // A short name is padded with zeros and a longer one is cut. A name that fills the field has
    // no terminator.
    memset(out, 0, SS_NAME_SENT);
    size_t n = text.size() < static_cast<size_t>(SS_NAME_SENT) ? text.size() : static_cast<size_t>(SS_NAME_SENT);
    memcpy(out, text.data(), n);
    return 0;
}

// ---- message builders ---------------------------------------------------------

void ss_list_init(SsList *l, CmdData **head)
{
    // Keeps the address of the caller's head pointer, so the first splice into an empty list can
    // set it. Nothing else may append to the list while l is in use, since a splice overwrites the
    // next pointer of the remembered tail.
    l->head = head;
    l->tail = *head;
    if (l->tail != nullptr)
        while (l->tail->next != nullptr)
            l->tail = l->tail->next;
}

void ss_list_splice(SsList *l, CmdData *sub)
{
    if (sub == nullptr)
        return;
    if (l->tail == nullptr)
        *l->head = sub;
    else
        l->tail->next = sub;
    // The spliced part may hold several nodes, so the tail moves on to its real end.
    l->tail = sub;
    while (l->tail->next != nullptr)
        l->tail = l->tail->next;
}

namespace {

// Prepares only the length and the link; each builder writes the data and sets the length to
// match.
CmdData *new_node()
{
    auto *node = static_cast<CmdData *>(ifd_malloc(static_cast<int>(sizeof(CmdData))));
    node->length = 0;
    node->next = nullptr;
    return node;
}

} // namespace

CmdData *ss_swr_node(CmdData **sub, uint8_t cmd1, int cmd2, const uint8_t *data, int n)
{
    CmdData *node = new_node();
    uint8_t *m = node->data;
    // A negative cmd2 means a message without a second command byte, whose data starts one byte
    // earlier.
    int head = cmd2 >= 0 ? 6 : 5;
    // The count byte holds head - 3 + n and cannot exceed 255. Data that would not fit is dropped
    // as a whole, and the message goes out with its header only.
    if (n < 0 || head + n > 255 + 3)
        n = 0;
    ktr_get_real_hostid(&m[KTR_POS_HOST], SS_EA, cmd1);
    m[KTR_POS_CLASS] = CLASS_SWR;
    // Counts what follows the first three bytes: a second command byte and 4 data bytes give 6 - 3
    // + 4 = 7.
    m[KTR_POS_COUNT] = static_cast<uint8_t>(head - 3 + n);
    m[KTR_POS_EA] = SS_EA;
    m[KTR_POS_CMD1] = cmd1;
    if (cmd2 >= 0)
        m[KTR_POS_CMD2] = static_cast<uint8_t>(cmd2);
    if (n > 0)
        memcpy(m + head, data, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(head + n);
    // Walks to the end on each call, so nodes keep their order. The list owns the node; the
    // returned pointer is for access only.
    CmdData **tail = sub;
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = node;
    return node;
}

void ss_add_swr(SsList *l, const ClientCmdData_t *record, uint8_t cmd1, int cmd2, const uint8_t *data, int n)
{
    // Built on a list of its own, so the host update receives this message alone and not the ones
    // already queued in l.
    CmdData *sub = nullptr;
    ss_swr_node(&sub, cmd1, cmd2, data, n);
    ktr_update_cmddata_host(record, sub);
    ss_list_splice(l, sub);
}

// Builds an effects-processor message and splices in the node or nodes that result. On failure it
// adds nothing and returns no status. flag_at names a data byte to be replaced by the channel
// byte; a negative value means none.
void ss_add_vqe(SsList *l, const ClientCmdData_t *record, int region, uint8_t command, uint16_t sub_command,
                const uint8_t *data, int n, int flag_at)
{
    // The effects-processor header takes its command words from the row:
    // a row of this message's own.
    CmdString_t row{};
    if (record->cmdargp != nullptr)
        row = *record->cmdargp;
    // The row gets the command without its top bit; the full byte is written into the finished
    // header further down.
    row.cmd1 = static_cast<uint16_t>(command & 0x7F);
    row.cmd2 = sub_command;
    ClientCmdData_t copy;
    // Works on a copy of the record, so the caller's record keeps pointing to its own row.
    memcpy(&copy, record, sizeof copy);
    copy.cmdargp = &row;
    CmdData *sub = new_node();
    // The header comes first because its length decides whether the data still fits.
    if (vqe_pack_vqeheader(&copy, sub) != 0 || sub->length + n > CMDDATA_SIZE || n < 0) {
        Log_Output(3, LOGMOD_SS_COMMON, "ss_add_vqe: header of region [%d] not built.", region);
        ifd_free(sub);
        return;
    }
    uint8_t *m = sub->data;
    m[4] = command;
    if (n > 0)
        memcpy(m + sub->length, data, static_cast<size_t>(n));
    sub->length = static_cast<uint16_t>(sub->length + n);
    // The header was packed without data, so its count byte has to grow by the bytes just
    // appended.
    m[2] = static_cast<uint8_t>(m[2] + n);
    int32_t hint = region;
    if (vqe_update_cmddata_hostcm(&copy, sub, &hint, &hint) == 0) {
        // No processor or channel: nothing of this region is sent.
        cmddata_free(&sub);
        return;
    }
    // Done after the host update, when the channel byte is settled, and for each node separately,
    // as each carries its own channel.
    if (flag_at >= 0 && flag_at < n)
        for (CmdData *node = sub; node != nullptr; node = node->next)
            if (node->length > VQE_POS_DATA + flag_at)
                node->data[VQE_POS_DATA + flag_at] = node->data[VQE_POS_CHANNEL];
    ss_list_splice(l, sub);
}

void ss_add_panel(SsList *l, uint16_t aid, uint16_t command, const uint8_t *data, int n)
{
    CmdData *node = new_node();
    uint8_t *m = node->data;
    // Data that does not fit the node is left out entirely, and the eight header bytes go out
    // alone.
    if (n < 0 || 8 + n > CMDDATA_SIZE)
        n = 0;
    m[0] = HOST_PANEL;
    m[1] = CLASS_PANEL;
    // The length covers the four bytes of aid and command plus the data, high byte first. Five
    // data bytes give 9, in a message of 13 bytes.
    m[2] = static_cast<uint8_t>((4 + n) >> 8);
    m[3] = static_cast<uint8_t>((4 + n) & 0xFF);
    m[4] = static_cast<uint8_t>(aid >> 8);
    m[5] = static_cast<uint8_t>(aid & 0xFF);
    m[6] = static_cast<uint8_t>(command >> 8);
    m[7] = static_cast<uint8_t>(command & 0xFF);
    if (n > 0)
        memcpy(m + 8, data, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(8 + n);
    ss_list_splice(l, node);
}

// Adds a finished message unchanged. The bytes are copied, so msg stays with the caller; a null,
// empty or oversized message is skipped without a log line.
void ss_add_raw(SsList *l, const uint8_t *msg, int n)
{
    if (msg == nullptr || n < 1 || n > CMDDATA_SIZE)
        return;
    CmdData *node = new_node();
    memcpy(node->data, msg, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(n);
    ss_list_splice(l, node);
}

void ss_log_enter(int module, const char *name) { Log_Output(0, module, "%s: ENTER", name); }

void ss_log_exit(int module, const char *name, const CmdData *list)
{
    ktr_log_cmddata(name, list);
    Log_Output(0, module, "%s: EXIT", name);
}

// Queues path and line as one text and returns a mask with bit c set for each client c that
// received it: 0x5 stands for clients 0 and 2. A missing argument gives 0.
uint32_t ss_send_line(int module, const char *name, const ClientReqDataQueue_t *entry, const char *path,
                      const char *line)
{
    static char text[CMD_ARG_SIZE + 1024];
    if (entry == nullptr || path == nullptr || line == nullptr)
        return 0;
    // A text longer than the buffer is cut, not refused.
    snprintf(text, sizeof text, "%s%s", path, line);
    uint32_t sent = queue_client_line(entry->cid, text, "\r\n");
    if (log_get_loglevel() <= 0)
        for (int c = 0; c < 32; c++)
            if (sent & (1u << c))
                Log_Output(0, module, "%s: added data [%s] for client[%d] to ClientSendQueue.", name, text, c);
    return sent;
}
