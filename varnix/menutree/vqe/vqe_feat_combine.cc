// Effects-processor feature leaves of the Global Effect tree: the combine
// status and order of the channels, the combiner priority, modes, mix ratio
// and depth softness, the combine group select, and the brick items.
#include "varnix/menutree/vqe/vqe_feat.h"

#include <cstdio>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_std.h"

using namespace vqefeat;

namespace {

// The order cmd1 and this cmd2 also go into the raw frame of vqe_dec_combinestatus_tally, where
// cmd2 80 is spelled out as the bytes 0x00 0x50. A change of COMBINE_CMD2 has to be made there as
// well.
constexpr uint8_t COMBINE_STATUS_CMD1 = 50, COMBINE_ORDER_CMD1 = 52;
constexpr uint16_t COMBINE_CMD2 = 80;

// The first data byte of a combine item of one channel bit.
int read_combine_item(uint8_t cmd1, uint8_t channel_bit, int unit)
{
    // The buffer is static and shared by the status and order reads, so calls must not overlap.
    // Clearing it keeps bytes of an earlier reply out of the new query, and the caller gets a
    // plain byte, not a pointer into it.
    static unsigned char q[QUERY_SIZE];
    memset(q, 0, sizeof q);
    q[VQE_POS_HOST] = HOST_VQE1;
    q[VQE_POS_CLASS] = CLASS_VQE;
    // The count covers what follows it in a query without data: one channel byte, cmd1 and the two
    // bytes of cmd2.
    q[VQE_POS_COUNT] = 4;
    q[VQE_POS_CHANNEL] = channel_bit;
    q[VQE_POS_CMD1] = cmd1;
    put_be16(q + VQE_POS_CMD2, COMBINE_CMD2);
    vqe_get_real_hostid(q);
    if (is_vqe_dualprocmode()) {
        // In dual-processor mode the unit names the processor directly: unit 2 gives host 3 and
        // unit 5 gives host 6. With any other unit the host stays as vqe_get_real_hostid left it.
        if (unit >= 2 && unit <= 5)
            q[VQE_POS_HOST] = static_cast<uint8_t>(unit + 1);
    } else if (unit != 0) {
        // Outside dual-processor mode a nonzero unit means the second processor, so the host moves
        // from the first of a pair to its partner, and from HOST_VQE13 to HOST_VQE24. The host
        // must already have gone through vqe_get_real_hostid, because the step is chosen by its
        // result.
        if (q[VQE_POS_HOST] == HOST_VQE1 || q[VQE_POS_HOST] == HOST_VQE3)
            q[VQE_POS_HOST]++;
        else if (q[VQE_POS_HOST] == HOST_VQE13)
            q[VQE_POS_HOST] = HOST_VQE24;
    }
    // An item that cannot be read counts as 0, which callers cannot tell from a status that is off
    // or from order 0.
    if (mirror_read(q) < 0)
        return 0;
    return q[VQE_POS_DATA];
}

// Combine status of channels 1 to 4 -> combine type.
struct CombineTypeRow {
    // Index 0 is channel 1. It is 0 in each row of the table, so a set status on channel 1 matches
    // nothing and the type becomes COMBINE_NONE. The comparison is exact, so a status other than 0
    // or 1 also matches nothing.
    uint8_t s[4];
    int type;
};
constexpr CombineTypeRow CombineTypes[] = {
    {{0, 1, 0, 0}, 0}, {{0, 0, 1, 0}, 1}, {{0, 0, 0, 1}, 2}, {{0, 1, 1, 0}, 3},
    {{0, 0, 1, 1}, 4}, {{0, 1, 0, 1}, 5}, {{0, 1, 1, 1}, 6},
};
// This value is both the type for no combination and the size of CombinedChannels, so a type must
// be checked against it before it is used as an index. A set status joins a channel with the one
// before it: type 1 has only channel 3 set and combines channels 2 and 3, mask 0x06.
constexpr int COMBINE_NONE = 7;
// The channels (bits of channels 1 to 4) that each type combines.
constexpr uint8_t CombinedChannels[COMBINE_NONE] = {0x03, 0x06, 0x0C, 0x07, 0x0E, 0x0F, 0x0F};

// Replaces a pair host by one processor of the pair. The decoders do this before they read the
// mirror and before they ask combine_unit_of_host for the unit; other hosts pass unchanged.
uint8_t host_of_stored(uint8_t host)
{
    if (host == HOST_VQE13)
        return HOST_VQE1;
    if (host == HOST_VQE24)
        return HOST_VQE2;
    return host;
}

// Walks the stored frames of a block; false when one is malformed.
template <class Fn> bool each_stored(const Clientdmb *block, Fn fn)
{
    // Each frame is a big-endian 16-bit length followed by that many message bytes, starting at
    // the host byte. The callback has already run for the frames before a malformed one, so
    // callers must drop what it gathered when the result is false. A block without a frame gives
    // false too.
    int at = 0;
    int frames = 0;
    int length = stored_length(block);
    while (at + 2 <= length) {
        int n = get_be16(block->cmd_array + at);
        const unsigned char *msg = block->cmd_array + at + 2;
        // The order of the tests matters: the count byte is read only once the frame is known to
        // hold a full header and to lie inside the stored bytes. The 3 stands for host, class and
        // count itself, so a count of 4 needs a length of at least 7.
        if (n < VQE_POS_DATA || at + 2 + n > length || msg[VQE_POS_COUNT] + 3 > n)
            return false;
        fn(msg);
        frames++;
        at += 2 + n;
    }
    return frames > 0;
}

} // namespace

int vqe_read_combine_status(uint8_t channel_bit, int unit)
{
    return read_combine_item(COMBINE_STATUS_CMD1, channel_bit, unit);
}

int vqe_read_combine_order(uint8_t channel_bit, int unit)
{
    return read_combine_item(COMBINE_ORDER_CMD1, channel_bit, unit);
}

int vqe_read_combine_type(int unit)
{
    // This costs four mirror reads, one per channel, and the statuses must match a row as a whole.
    // One unreadable channel therefore changes the type instead of raising an error.
    int s[4];
    for (int k = 0; k < 4; k++)
        s[k] = vqe_read_combine_status(static_cast<uint8_t>(1u << k), unit);
    for (const CombineTypeRow &row : CombineTypes)
        if (s[0] == row.s[0] && s[1] == row.s[1] && s[2] == row.s[2] && s[3] == row.s[3])
            return row.type;
    return COMBINE_NONE;
}

int vqe_read_combine_real_priority(int values[4], int unit)
{
    if (values == nullptr)
        return -1;
    // Each place starts as 255, so callers may index any of the four whatever the type is, and
    // places without a combined channel stay 255.
    for (int k = 0; k < 4; k++)
        values[k] = 255;
    int type = vqe_read_combine_type(unit);
    if (type < 0 || type >= COMBINE_NONE)
        return COMBINE_NONE;
    // Channels outside the combination are not read and get 255, which keeps them out of the
    // sorting below.
    int order[4];
    for (int k = 0; k < 4; k++)
        order[k] = (CombinedChannels[type] & (1u << k)) ? vqe_read_combine_order(static_cast<uint8_t>(1u << k), unit)
                                                         : 255;
    if (type == 5) {
        // Two combiners: channels 1-2 and channels 3-4, each in its order.
        for (int pair = 0; pair < 4; pair += 2) {
            // Each pair is sorted by itself and keeps its own two places. Orders 1, 0 for channels
            // 1-2 and 0, 1 for channels 3-4 give 0, 1, 0, 1; a sort over the four channels would
            // drop the repeated orders.
            int a = order[pair], b = order[pair + 1];
            values[pair] = a < b ? a : b;
            values[pair + 1] = a < b ? b : a;
        }
        return type;
    }
    // One combiner: its orders ascending, each order once.
    int last = -1;
    // Each pass picks the smallest order above the last one taken. For type 3, orders 2, 0, 1 and
    // the filler 255 give 0, 1, 2, 255. Equal orders take one place, so 1, 1, 2 gives 1, 2, 255,
    // 255.
    for (int i = 0; i < 4; i++) {
        int next = 255;
        for (int k = 0; k < 4; k++)
            if (order[k] > last && order[k] < next)
                next = order[k];
        // 255 is the start value of the search as well as the mark for no channel, so finding
        // nothing smaller means the list is complete.
        if (next == 255)
            break;
        values[i] = next;
        last = next;
    }
    return type;
}

// ---- combine status ------------------------------------------------------------

int vqe_enc_combine_status(ClientCmdData_t *record, CmdData **list) { return vqe_enc_byte_std(record, list); }

// Works on the first stored message only. A first pass over its channel mask asks the mirror
// whether anything changed, and a second pass reads the statuses. The result is "true" when at
// least one of the channels is on; with no change value stays empty and the return is 0.
int vqe_dec_combine_status(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *name = "vqe_dec_combine_status";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    int length = stored_length(block);
    if (length < 2 + VQE_POS_DATA) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: no stored message.", name);
        return -1;
    }
    int bc = get_be16(block->cmd_array);
    // A difference is only logged, since further frames may follow the first one. The check below
    // refuses a length that is too short for a header or runs past the stored bytes.
    if (bc != length - 2)
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: bc [%d] != length [%d], might be analyzed by another function.", name, bc,
                   length);
    const unsigned char *msg = block->cmd_array + 2;
    if (bc < VQE_POS_DATA || bc + 2 > length) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal message length [%d].", name, bc);
        return -1;
    }
    static unsigned char q[QUERY_SIZE];
    uint8_t host = host_of_stored(msg[VQE_POS_HOST]);
    uint8_t mask = msg[VQE_POS_CHANNEL];
    // In TallyMode the value is reported even when no channel has changed.
    bool changed = TallyMode != 0;
    for (int ch = 0; ch < 8; ch++) {
        if (!(mask & (1u << ch)))
            continue;
        // The query is rebuilt for each channel because mirror_read puts its reply into the same
        // buffer. Only the header is copied and the count is set back to 4, so data bytes of the
        // stored message do not become part of the query.
        memset(q, 0, sizeof q);
        memcpy(q, msg, VQE_POS_DATA);
        q[VQE_POS_HOST] = host;
        q[VQE_POS_COUNT] = 4;
        q[VQE_POS_CHANNEL] = static_cast<uint8_t>(1u << ch);
        int flags = mirror_read(q);
        if (flags >= 0 && (flags & MIF_NEEDSEND))
            changed = true;
    }
    if (!changed)
        return 0;
    // The unit is taken from the mapped host, so the reads below go to the same side as the stored
    // message.
    int unit = combine_unit_of_host(host);
    bool any = false;
    for (int ch = 0; ch < 8; ch++) {
        if (!(mask & (1u << ch)))
            continue;
        int status = vqe_read_combine_status(static_cast<uint8_t>(1u << ch), unit);
        printf("vqe_dec_combine_status: read channel [%d]. cimbine_stat = [%s].\n", ch + 1, status ? "ON" : "OFF");
        if (status != 0)
            any = true;
    }
    snprintf(value, static_cast<size_t>(size), "%s", any ? "true" : "false");
    return 0;
}

int vqe_dec_combinestatus_tally(int host)
{
    if (host < HOST_VQE1 || host > HOST_VQE4) {
        // A pair of processors reports the status of every channel at the
        // start: each host is told at its level once, again at the debug level.
        static bool told[256];
        const bool again = host >= 0 && host < 256 && told[host];
        if (host >= 0 && host < 256)
            told[host] = true;
        Log_Output(again ? 0 : 3, LOGMOD_VQE_FEAT, "vqe_dec_combinestatus_tally: illegal host [%d].", host);
        return -1;
    }
    // The leading length 7 does not count its own two bytes, which makes 9 bytes in total. Channel
    // mask 0x0F asks for the orders of channels 1 to 4 in one message, and cmd1 goes out without
    // the write bit, as a read.
    unsigned char frame[9] = {0x00, 0x07, static_cast<unsigned char>(host), CLASS_VQE, 4, 0x0F, COMBINE_ORDER_CMD1,
                              0x00, 0x50};
    add_to_sendqueue(static_cast<int>(sizeof frame), frame, SENDQUE_MODE_NORMAL);
    return 0;
}

// ---- combiner priority -----------------------------------------------------------

namespace {

bool is_channel_text(const char *text)
{
    // Accepts exactly "Ch1" to "Ch8". The tests run left to right and stop at the first mismatch,
    // so a shorter text is not read beyond its terminator.
    return text[0] == 'C' && text[1] == 'h' && text[2] >= '1' && text[2] <= '8' && text[3] == '\0';
}

} // namespace

int vqe_enc_combiner_priority(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_combiner_priority";
    if (record == nullptr || list == nullptr)
        return -1;
    // num_arg1 is the place in the priority list, counted from 1. It is checked for reads too,
    // before any node is made, and it indexes priority[] below.
    int which = record->num_arg1;
    if (which < 1 || which > 4) {
        printf("vqe_enc_combiner_priority: illegal priority specified.\n");
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_enc_combiner_priority: illegal priority specified.");
        return -1;
    }
    CmdData *node = nullptr;
    if (is_write_verb(record->cmdid)) {
        if (!is_channel_text(record->value)) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal channel specified, [%s].", name, record->value);
            return -1;
        }
        int priority[4];
        vqe_read_combine_real_priority(priority, record->ea);
        node = new_header(record, list, row_cmd1(record), row_cmd2(record));
        if (node == nullptr || !add_byte(node, static_cast<uint8_t>(priority[which - 1])))
            return -1;
        // Put and set do not pass through byte_verb here, so the write bit has to be set by hand
        // once the header exists.
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else {
        if (is_read_verb(record->cmdid))
            record->vqe_sendcm = static_cast<uint16_t>(record->vqe_sendcm | VQE_SENDCM_SPLIT);
        node = new_header(record, list, row_cmd1(record), row_cmd2(record));
        if (node == nullptr || byte_verb(name, record, node, nullptr) != 0)
            return -1;
    }
    return send_node(record, node);
}

// Goes from a place in the list back to a channel: it takes the order at place num_arg1 and looks
// for the channel that has this order. Value stays empty, with return 0, when nothing changed, the
// place is outside 1 to 4, or no channel holds it.
int vqe_dec_combiner_priority(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_combiner_priority";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || entry == nullptr)
        return -1;
    static unsigned char q[QUERY_SIZE];
    bool changed = TallyMode != 0;
    int host = -1;
    // One changed frame is enough for a report, so the callback visits each frame, but only the
    // first one decides the host and with it the unit.
    bool ok = each_stored(block, [&](const unsigned char *msg) {
        memset(q, 0, sizeof q);
        memcpy(q, msg, VQE_POS_DATA);
        q[VQE_POS_HOST] = host_of_stored(msg[VQE_POS_HOST]);
        q[VQE_POS_COUNT] = 4;
        if (host < 0)
            host = q[VQE_POS_HOST];
        int flags = mirror_read(q);
        if (flags >= 0 && (flags & MIF_NEEDSEND))
            changed = true;
    });
    if (!ok) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: stored messages cannot be read.", name);
        return -1;
    }
    int which = entry->num_arg1;
    if (!changed || which < 1 || which > 4)
        return 0;
    // each_stored returns true only after at least one frame, so host has been set by now and the
    // cast cannot turn the -1 into a host number.
    int unit = combine_unit_of_host(static_cast<uint8_t>(host));
    int priority[4];
    vqe_read_combine_real_priority(priority, unit);
    int wanted = priority[which - 1];
    if (wanted == 255)
        return 0;
    for (int ch = 1; ch <= 4; ch++) {
        // The search runs upward, so the lowest channel with the wanted order is the one shown.
        if (vqe_read_combine_order(static_cast<uint8_t>(1u << (ch - 1)), unit) != wanted)
            continue;
        int shown = ch;
        // Outside dual-processor mode the second processor's channels are numbered 5 to 8, so its
        // channel 2 is shown as "Ch6".
        if (!is_vqe_dualprocmode() && unit == 1)
            shown += 4;
        snprintf(value, static_cast<size_t>(size), "Ch%d", shown);
        return 0;
    }
    return 0;
}

namespace {

// Combiner priority 1 and 2 of the older rows: the row's own number.
int enc_priority_number(const char *name, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *node = new_header(r, list, row_cmd1(r), row_cmd2(r));
    if (node == nullptr)
        return -1;
    if (is_write_verb(r->cmdid)) {
        // The byte written is the low byte of the row's num_arg1; the text in r->value is not
        // looked at.
        if (!add_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF)))
            return -1;
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (byte_verb(name, r, node, nullptr) != 0) {
        return -1;
    }
    return send_node(r, node);
}

} // namespace

int vqe_enc_combiner_priority_1(ClientCmdData_t *record, CmdData **list)
{
    return enc_priority_number("vqe_enc_combiner_priority_1", record, list);
}
int vqe_enc_combiner_priority_2(ClientCmdData_t *record, CmdData **list)
{
    return enc_priority_number("vqe_enc_combiner_priority_2", record, list);
}
// This row reports nothing: value is emptied and 0 returned without a look at the stored message.
// The decoder for priority 2 does the same.
int vqe_dec_combiner_priority_1(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}
int vqe_dec_combiner_priority_2(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

// ---- combiner modes -----------------------------------------------------------------

namespace {

// The three modes are values of one byte, so the auto, mix and depth rows are on/off views of the
// same item and at most one of them can show "true".
constexpr uint8_t COMBINE_MIX = 1, COMBINE_AUTO = 2, COMBINE_DEPTH = 3;

int enc_combiner_mode(const char *name, uint8_t mode, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    uint8_t data = 0;
    // The text is checked before new_header runs, so a refused value leaves no node behind in the
    // list. Only "true" and "false" are accepted, and "false" writes 0 whichever mode the row
    // stands for.
    if (is_write_verb(r->cmdid)) {
        if (strcmp(r->value, "true") == 0) {
            data = mode;
        } else if (strcmp(r->value, "false") != 0) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal value [%s].", name, r->value);
            return -1;
        }
    }
    CmdData *node = new_header(r, list, row_cmd1(r), row_cmd2(r));
    if (node == nullptr)
        return -1;
    if (is_write_verb(r->cmdid)) {
        add_byte(node, data);
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (byte_verb(name, r, node, nullptr) != 0) {
        return -1;
    }
    return send_node(r, node);
}

int dec_combiner_mode(const char *name, uint8_t mode, Clientdmb *block, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    // With by_refch false the item is read with the stored message's own host and channel, so no
    // subscriber entry is needed. Only -1 is an error; an unreadable item comes back as -2 and is
    // left to due().
    int flags = read_for_value(name, false, block, nullptr, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 1);
    if (!due(flags) || b == nullptr)
        return 0;
    // The same byte answers each row: a 2 gives "true" for auto and "false" for mix and depth.
    snprintf(value, static_cast<size_t>(size), "%s", *b == mode ? "true" : "false");
    return 0;
}

} // namespace

int vqe_enc_combiner_auto(ClientCmdData_t *record, CmdData **list)
{
    return enc_combiner_mode("vqe_enc_combiner_auto", COMBINE_AUTO, record, list);
}
int vqe_enc_combiner_mix(ClientCmdData_t *record, CmdData **list)
{
    return enc_combiner_mode("vqe_enc_combiner_mix", COMBINE_MIX, record, list);
}
int vqe_enc_combiner_depth(ClientCmdData_t *record, CmdData **list)
{
    return enc_combiner_mode("vqe_enc_combiner_depth", COMBINE_DEPTH, record, list);
}
int vqe_dec_combiner_auto(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_combiner_mode("vqe_dec_combiner_auto", COMBINE_AUTO, block, value, size);
}
int vqe_dec_combiner_mix(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_combiner_mode("vqe_dec_combiner_mix", COMBINE_MIX, block, value, size);
}
int vqe_dec_combiner_depth(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_combiner_mode("vqe_dec_combiner_depth", COMBINE_DEPTH, block, value, size);
}

// The mix ratio and depth softness go to the second channel of each
// combined pair: the combine type is the channel hint.
int vqe_enc_combiner_mixratio(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    // record->ea is the unit whose combine type is read. The type is read afresh for each command,
    // so the target channels follow the present combination; type 7, no combination, is passed on
    // as a hint as well.
    int32_t type = vqe_read_combine_type(record->ea);
    return enc_item("vqe_enc_combiner_mixratio", record, list, ITEM_SHORT, row_cmd1(record), row_cmd2(record),
                    record->value, nullptr, &type);
}

int vqe_enc_combiner_depthsoft(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    int32_t type = vqe_read_combine_type(record->ea);
    return enc_item("vqe_enc_combiner_depthsoft", record, list, ITEM_SHORT, row_cmd1(record), row_cmd2(record),
                    record->value, nullptr, &type);
}

int vqe_enc_combine_gpselect(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_combine_gpselect";
    long v = 0;
    // The range 0 to 255 for put and set is what lets the value be cast to one byte below without
    // loss. For other verbs v stays 0 and is not used.
    CmdData *node = number_header(name, "value", record, list, 0, 255, &v);
    if (node == nullptr)
        return -1;
    if (is_write_verb(record->cmdid)) {
        add_byte(node, static_cast<uint8_t>(v));
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (byte_verb(name, record, node, nullptr) != 0) {
        return -1;
    }
    return send_node(record, node);
}

int vqe_dec_combine_gpselect(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value("vqe_dec_combine_gpselect", false, block, nullptr, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 1);
    if (!due(flags) || b == nullptr)
        return 0;
    snprintf(value, static_cast<size_t>(size), "%d", *b);
    return 0;
}

// ---- brick ------------------------------------------------------------------------------

namespace {

// Channel 2 of side ea combined: the brick starts at channel 1, else at
// channel 2 (hint 1).
int32_t brick_hint(const ClientCmdData_t *r) { return vqe_read_combine_status(0x02, r->ea) == 0 ? 1 : 0; }

// The right and bottom sides of a symmetric crop take the ones' complement.
bool brick_complement(uint16_t cmd2) { return cmd2 == 181 || cmd2 == 183 || cmd2 == 185 || cmd2 == 187; }

} // namespace

int vqe_enc_byte_brick(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    // The hint is a local whose address is passed on, so it only has to live until enc_item
    // returns. It depends on the status of channel 2 at this moment.
    int32_t hint = brick_hint(record);
    return enc_item("vqe_enc_byte_brick", record, list, ITEM_BYTE, row_cmd1(record), row_cmd2(record), record->value,
                    nullptr, &hint);
}

int vqe_enc_short_brick(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    int32_t hint = brick_hint(record);
    return enc_item("vqe_enc_short_brick", record, list, ITEM_SHORT, row_cmd1(record), row_cmd2(record),
                    record->value, nullptr, &hint);
}

// Sends one value to several items of the row's cmd1, one enc_item call per id. The hint is read
// once, so each id gets the same one. When an id is refused the result is -1 and nodes of earlier
// ids stay in the list; otherwise the result is that of the last id.
int vqe_enc_short_brick_multiple_ids(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n)
{
    const char *name = "vqe_enc_short_brick_multiple_ids";
    if (record == nullptr || list == nullptr || ids == nullptr || n < 1)
        return -1;
    int32_t hint = brick_hint(record);
    int result = 0;
    for (int i = 0; i < n; i++) {
        // The end of the list is noted before enc_item appends, so that the messages of this id
        // can be told from those already there. A null end means the list was empty and the new
        // messages start at its head.
        CmdData *end = *list;
        vqe_get_cmddata_end(&end);
        result = enc_item(name, record, list, ITEM_SHORT, row_cmd1(record), ids[i], record->value, nullptr, &hint);
        if (result < 0)
            return -1;
        // Only put and set carry a value to complement; a read of the same ids goes out as it is.
        if (!is_write_verb(record->cmdid) || !brick_complement(ids[i]))
            continue;
        // enc_item may have fanned out to several hosts and channels, each with its own converted
        // value, so the complement is applied to each new message. Starting behind end matters: a
        // second pass over a message would restore the original value.
        for (CmdData *m = end != nullptr ? end->next : *list; m != nullptr; m = m->next) {
            if (m->length < VQE_POS_DATA + 2)
                continue;
            uint8_t *v = m->data + m->length - 2;
            // The value is the last two bytes of the message. 100 is 0x0064 and becomes 0xFF9B,
            // which is -101 as a signed number.
            put_be16(v, static_cast<uint16_t>(~get_be16(v)));
        }
    }
    return result;
}

int vqe_enc_short_brick_h(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr)
        return -1;
    uint16_t cmd2 = row_cmd2(record);
    // The horizontal pair is the row's item and the next one. A row with cmd2 180 writes 180 and
    // 181, and since 181 is a complemented id, a converted value of 100 goes out as 100 and -101.
    const uint16_t ids[2] = {cmd2, static_cast<uint16_t>(cmd2 + 1)};
    return vqe_enc_short_brick_multiple_ids(record, list, ids, 2);
}
