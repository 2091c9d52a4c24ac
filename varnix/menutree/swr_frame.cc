// The switcher command frame: headers, host choice, fan-out, default
// wraps and the read side of the switcher decoders.
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_frame.h"

#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/util.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

uint8_t row_cmd1(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd1 & 0xFF) : 0;
}

uint8_t row_cmd2(const ClientCmdData_t *record)
{
    return record->cmdargp != nullptr ? static_cast<uint8_t>(record->cmdargp->cmd2 & 0xFF) : 0;
}

// Selector from a set of connected switchers (bit 0 switcher 1, bit 1 switcher 2).
uint16_t selector_of_switchers(int swr)
{
    // Only the two lowest bits count. An empty set gives SWR_SEL_KEEP, which leaves the host byte
    // of a message as it is.
    switch (swr & 3) {
    case 1:
        return SWR_SEL_SWR1;
    case 2:
        return SWR_SEL_SWR2;
    case 3:
        return SWR_SEL_BOTH;
    default:
        return SWR_SEL_KEEP;
    }
}

// Selector from the Engineering Setup target (1, 2, 3).
uint16_t selector_of_setuptarget()
{
    // Starts at 0 so that a read which doesn't store a target ends in SWR_SEL_KEEP, the same as a
    // target outside 1 to 3.
    int32_t target = 0;
    sys_read_setuptarget(&target);
    return selector_of_switchers(target >= 1 && target <= 3 ? target : 0);
}

uint8_t host_of_selector(uint16_t selector, uint8_t host)
{
    // Other bits of the selector are masked off first. If neither switcher bit is set, the host
    // passed in comes back unchanged, so callers must supply one that is already usable.
    switch (selector & SWR_SEL_BOTH) {
    case SWR_SEL_BOTH:
        return HOST_SWR_BOTH;
    case SWR_SEL_SWR2:
        return HOST_SWR2;
    case SWR_SEL_SWR1:
        return HOST_SWR1;
    default:
        return host;
    }
}

} // namespace

int ktr_is_dual_operation()
{
    return is_pnl_dualsimulmode() || is_swr_dualprocmode();
}

// Moves a first-key command to the given key by adding a step that depends on the command group:
// 0x32 with keyid 2 becomes 0x42, and 0x62 with keyid 3 becomes 0x6E. The top bit is ignored for
// the choice but kept in the result, so 0xE0 with keyid 1 gives 0xE4. Other commands return -1 and
// stay unchanged.
int ktr_extract_keyid(uint8_t *cmd1, uint8_t keyid)
{
    if (cmd1 == nullptr)
        return -1;
    int step;
    uint8_t base = static_cast<uint8_t>(*cmd1 & 0x7F);
    if (base >= 0x30 && base <= 0x35)
        step = 8;
    else if (base == 0x50)
        step = 1;
    else if (base == 0x60 || base == 0x62)
        step = 4;
    else
        return -1;
    *cmd1 = static_cast<uint8_t>(*cmd1 + keyid * step);
    return 0;
}

int ktr_get_keyid(const unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    // The message starts at its class byte, without a host, so each position is one lower than in
    // a full frame. The key follows from the distance to the group's base: 0x6A gives (0x6A -
    // 0x62) / 4 = 2.
    uint8_t c1 = msg[KTR_POS_CMD1 - 1] & 0x7F;
    if (c1 >= 0x50 && c1 <= 0x53)
        return c1 - 0x50;
    if (c1 == 0x60 || c1 == 0x64 || c1 == 0x68 || c1 == 0x6C)
        return (c1 - 0x60) / 4;
    if (c1 == 0x62 || c1 == 0x66 || c1 == 0x6A || c1 == 0x6E)
        return (c1 - 0x62) / 4;
    return -1;
}

int ktr_get_real_hostid(uint8_t *host, uint8_t ea, uint8_t cmd1)
{
    if (host == nullptr)
        return -1;
    // Outside dual operation the host is HOST_SWR1 for every command, and neither the setup target
    // nor the connections are consulted.
    if (!ktr_is_dual_operation()) {
        *host = HOST_SWR1;
        return 0;
    }
    if (ea == KTR_EA_SETUP) {
        // This setup command keeps the host byte that the caller put in, even in dual operation.
        if ((cmd1 & 0x7F) == 0x10)
            return 0;
        *host = host_of_selector(selector_of_setuptarget(), *host);
        return 0;
    }
    int swr = 0;
    // On failure the host is still set, to switcher 1, before -1 is returned. pack_header ignores
    // the result and relies on that fallback.
    if (swr_my_switchers(&swr) != 0) {
        Log_Output(3, LOGMOD_SWR_FRAME, "ktr_get_real_hostid: sys_search_my_connection error.");
        *host = HOST_SWR1;
        return -1;
    }
    *host = host_of_selector(selector_of_switchers(swr), *host);
    return 0;
}

// Chooses the selector for sending in three steps: a keep mode ends at once, then the setup target
// or the connected switchers decide, and finally hostinfo may replace the choice. A failed
// connection search leaves switcher 1 selected and returns -1.
int ktr_get_real_sendhostid(uint16_t *selector, const ClientCmdData_t *record)
{
    if (selector == nullptr || record == nullptr)
        return -1;
    int result = 0;
    uint16_t mode = record->sendhostinfo & SHI_HOSTMASK;
    if (mode == SHI_KEEPHOST) {
        *selector = SWR_SEL_KEEP;
        return 0;
    }
    if (mode == SHI_SETUPTARGET) {
        *selector = ktr_is_dual_operation() ? selector_of_setuptarget() : SWR_SEL_SWR1;
    } else if (ktr_is_dual_operation()) {
        int swr = 0;
        if (swr_my_switchers(&swr) != 0) {
            Log_Output(3, LOGMOD_SWR_FRAME, "ktr_get_real_sendhostid: sys_search_my_connection error.");
            *selector = SWR_SEL_SWR1;
            result = -1;
        } else {
            *selector = selector_of_switchers(swr);
        }
    } else {
        *selector = SWR_SEL_SWR1;
    }
    // A host named in the record wins over the computed one, also after a failed search, where the
    // result remains -1. It has no effect in keep mode, which has already returned.
    if (record->hostinfo != 0 && record->hostinfo != *selector)
        *selector = record->hostinfo;
    return result;
}

// Writes the chosen host into each message and, if the record asks for it, splits a message for
// both switchers into one for each. Messages A and B, both for the pair, become A1, A2, B1, B2 and
// the result is 4.
int ktr_create_commands_hostmap(const ClientCmdData_t *record, CmdData *list, uint16_t selector)
{
    int nodes = 0;
    for (CmdData *node = list; node != nullptr; node = node->next) {
        nodes++;
        // An empty node has no host byte to patch, but it is still counted.
        if (node->length == 0)
            continue;
        node->data[KTR_POS_HOST] = host_of_selector(selector, node->data[KTR_POS_HOST]);
        if ((record->sendhostinfo & SHI_SPLITBOTH) == 0 || node->data[KTR_POS_HOST] != HOST_SWR_BOTH)
            continue;
        auto *copy = static_cast<CmdData *>(ifd_malloc(static_cast<int>(sizeof(CmdData))));
        memcpy(copy, node, sizeof(CmdData));
        node->data[KTR_POS_HOST] = HOST_SWR1;
        copy->data[KTR_POS_HOST] = HOST_SWR2;
        // The copy takes over the rest of the list before the node is pointed at it; in the
        // reverse order the tail would be lost. Stepping onto the copy afterwards keeps the loop
        // from visiting it again.
        copy->next = node->next;
        node->next = copy;
        node = copy;
        nodes++;
    }
    return nodes;
}

int ktr_update_cmddata_host(const ClientCmdData_t *record, CmdData *list)
{
    if (record == nullptr || list == nullptr)
        return 0;
    uint16_t selector = SWR_SEL_KEEP;
    int result = ktr_get_real_sendhostid(&selector, record);
    // Keeping the host also means no splitting, because the split is part of the host mapping that
    // is skipped here.
    if (selector == SWR_SEL_KEEP)
        return result;
    ktr_create_commands_hostmap(record, list, selector);
    return result;
}

// Moves the caller's pointer to the last node, so a caller that still needs the head must hold its
// own copy. The count begins at the node passed in.
int ktr_get_cmddata_end(CmdData **node)
{
    if (node == nullptr || *node == nullptr)
        return 0;
    int nodes = 1;
    while ((*node)->next != nullptr) {
        *node = (*node)->next;
        nodes++;
    }
    return nodes;
}

// Appends a header behind the bytes the node already holds. Room for six bytes is required in
// every variant, even for the five-byte header without cmd2.
static int pack_header(const ClientCmdData_t *record, CmdData *node, bool host, bool cmd2)
{
    if (record == nullptr || node == nullptr || node->length + 6 > CMDDATA_SIZE)
        return -1;
    uint8_t *msg = node->data + node->length;
    uint8_t cmd1 = row_cmd1(record);
    // The host is looked up with the command as it stands in the row, before the key shift below
    // changes it.
    if (host)
        ktr_get_real_hostid(&msg[KTR_POS_HOST], record->ea, cmd1);
    if (record->keyid != 0)
        ktr_extract_keyid(&cmd1, record->keyid);
    msg[KTR_POS_CLASS] = CLASS_SWR;
    // The count covers the bytes after itself: ea and cmd1, plus cmd2 if present. The total length
    // is thus the count plus 3.
    msg[KTR_POS_COUNT] = cmd2 ? 3 : 2;
    msg[KTR_POS_EA] = record->ea;
    msg[KTR_POS_CMD1] = cmd1;
    if (cmd2)
        msg[KTR_POS_CMD2] = row_cmd2(record);
    node->length = static_cast<uint16_t>(node->length + (cmd2 || !host ? 6 : 5));
    return 0;
}

int ktr_enc_pack_ktrheader(const ClientCmdData_t *record, CmdData *node)
{
    return pack_header(record, node, true, true);
}

int ktr_enc_pack_ktrheader_nocmd2(const ClientCmdData_t *record, CmdData *node)
{
    return pack_header(record, node, true, false);
}

int ktr_enc_pack_ktrheader_nohost(const ClientCmdData_t *record, CmdData *node)
{
    return pack_header(record, node, false, true);
}

// The counterpart of ktr_get_real_sendhostid for a stored query. In keep mode the selector is
// derived from the host in the query, and an unknown host gives -1.
int ktr_get_real_refhostid(const ClientReqDataQueue_t *entry, uint8_t *host)
{
    if (entry == nullptr || host == nullptr)
        return -1;
    int result = 0;
    uint16_t selector = SWR_SEL_KEEP;
    uint16_t mode = entry->sendhostinfo & SHI_HOSTMASK;
    if (mode == SHI_KEEPHOST) {
        if (*host == HOST_SWR1)
            selector = SWR_SEL_SWR1;
        else if (*host == HOST_SWR2)
            selector = SWR_SEL_SWR2;
        else if (*host == HOST_SWR_BOTH)
            selector = SWR_SEL_BOTH;
        else
            result = -1;
    } else if (mode == SHI_SETUPTARGET) {
        selector = ktr_is_dual_operation() ? selector_of_setuptarget() : SWR_SEL_SWR1;
    } else if (ktr_is_dual_operation()) {
        int swr = 0;
        if (swr_my_switchers(&swr) != 0) {
            Log_Output(3, LOGMOD_SWR_FRAME, "ktr_get_real_refhostid: sys_search_my_connection error.");
            result = -1;
        } else {
            selector = selector_of_switchers(swr);
        }
    } else {
        selector = SWR_SEL_SWR1;
    }
    // Here hostinfo replaces the selector in every mode, keep mode included, unlike on the sending
    // side.
    if (entry->hostinfo != 0)
        selector = entry->hostinfo;
    // Compared by range, not by equality: 0x10 to 0x1F means switcher 1, 0x20 to 0x2F switcher 2,
    // and 0x30 or more both. Anything lower leaves the host as it was.
    if (selector >= 0x30)
        *host = HOST_SWR_BOTH;
    else if (selector >= 0x20)
        *host = HOST_SWR2;
    else if (selector >= 0x10)
        *host = HOST_SWR1;
    return result;
}

int ktr_dec_pack_ktrcommand(int length, const unsigned char *framed, unsigned char *out,
                            const ClientReqDataQueue_t *entry)
{
    if (framed == nullptr || out == nullptr)
        return -1;
    // The frame is a two-byte length, high byte first, followed by the query. A query with four
    // bytes after its count is 7 bytes long, so bc is 7, the frame length 9, and the count byte 4
    // satisfies 4 + 3 = 7.
    int bc = (framed[0] << 8) | framed[1];
    if (bc != length - 2) {
        Log_Output(3, LOGMOD_SWR_FRAME,
                   "ktr_dec_pack_ktrcommand: bc [%d] != length [%d], might be analyzed by another function.",
                   bc, length - 2);
        return -1;
    }
    // A stored query always holds its host, class, count and region; its
    // count byte must agree with its length.
    if (bc < 4 || bc > CMDDATA_SIZE || framed[2 + KTR_POS_COUNT] + 3 != bc) {
        Log_Output(3, LOGMOD_SWR_FRAME, "ktr_dec_pack_ktrcommand: illegal message length [%d].", bc);
        return -1;
    }
    memcpy(out, framed + 2, static_cast<size_t>(bc));
    ktr_get_real_refhostid(entry, &out[KTR_POS_HOST]);
    return 0;
}

int ktr_dec_read_subscribed(Clientdmb *block, ClientReqDataQueue_t *entry, unsigned char *answer,
                            int *length)
{
    if (block == nullptr || entry == nullptr || answer == nullptr)
        return -1;
    if (block->length < 2)
        return -1;
    // The stored length doesn't include its own two bytes. The sum is checked against the block
    // before the query is copied out.
    int framelen = ((block->cmd_array[0] << 8) | block->cmd_array[1]) + 2;
    if (framelen > block->length) {
        Log_Output(3, LOGMOD_SWR_FRAME, "ktr_dec_read_subscribed: frame [%d] beyond block [%d].", framelen,
                   block->length);
        return -1;
    }
    memset(answer, 0, KTR_ANSWER_SIZE);
    if (ktr_dec_pack_ktrcommand(framelen, block->cmd_array, answer, entry) != 0)
        return -1;
    int flags = ktr_bridgefunc_bufaccess(RD_DATA, answer);
    if (flags < 0)
        return -1;
    // Taken from the count byte after the read, so it describes the answer as it stands in the
    // buffer and not the query that was stored.
    if (length != nullptr)
        *length = answer[KTR_POS_COUNT] + 3;
    return flags;
}

// One mirror read of a query given from its class byte on; the value
// follows the query's last byte in msg.
static int read_query(const unsigned char *query, unsigned char *msg, int msgsize)
{
    if (query == nullptr)
        return -1;
    int count = query[1];
    // Keeps 32 bytes free behind the query for the value. The longest run read through read_run is
    // 18 bytes and therefore stays inside msg; a longer one must not exceed that reserve.
    if (count < 1 || count + 3 + 32 > msgsize)
        return -1;
    memset(msg, 0, static_cast<size_t>(msgsize));
    // Copies class, count and the counted bytes to index 1, leaving index 0 for the host. The
    // value then begins at index count + 3, which is what the function returns.
    memcpy(msg + 1, query, static_cast<size_t>(count + 2));
    ktr_get_real_hostid(&msg[KTR_POS_HOST], query[KTR_POS_EA - 1], query[KTR_POS_CMD1 - 1]);
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return -1;
    return count + 3;
}

int ktr_read_data1(unsigned char *query)
{
    unsigned char msg[KTR_ANSWER_SIZE];
    int at = read_query(query, msg, sizeof msg);
    if (at < 0)
        return 0;
    // The value is also stored in the caller's array, which must reach that far even if the query
    // itself is shorter. After a failed read the array is untouched and the result is 0, the same
    // as for a real zero.
    query[KTR_POS_INDEX - 1] = msg[at];
    return msg[at];
}

static int read_run(const unsigned char *query, unsigned char *dst, int size)
{
    unsigned char msg[KTR_ANSWER_SIZE];
    int at = read_query(query, msg, sizeof msg);
    if (dst == nullptr)
        return -1;
    if (at < 0) {
        // Callers get zeros instead of stale bytes, which is how ktr_read_data4 arrives at 0 after
        // a failed read.
        memset(dst, 0, static_cast<size_t>(size));
        return -1;
    }
    memcpy(dst, msg + at, static_cast<size_t>(size));
    return 0;
}

int ktr_read_data3(const unsigned char *query, unsigned char *dst) { return read_run(query, dst, 3); }
int ktr_read_data6(const unsigned char *query, unsigned char *dst) { return read_run(query, dst, 6); }
int ktr_read_data18(const unsigned char *query, unsigned char *dst) { return read_run(query, dst, 18); }

uint32_t ktr_read_data4(const unsigned char *query)
{
    unsigned char value[4] = {};
    read_run(query, value, 4);
    uint32_t v;
    // The four bytes are taken over in the machine's own byte order: 01 00 00 00 reads as 1 on a
    // little-endian machine.
    memcpy(&v, value, sizeof v);
    return v;
}

int ktr_read_videoformat(uint8_t host)
{
    unsigned char msg[16] = {host, CLASS_SWR, 3, KTR_EA_SETUP, 0x10, 0x06};
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    // The query takes 3 + 3 = 6 bytes, so its value is at index 6. ktr_read_aspect has one more
    // query byte and finds its value at 7.
    return msg[6];
}

int ktr_read_aspect(uint8_t host, uint8_t n)
{
    unsigned char msg[16] = {host, CLASS_SWR, 4, KTR_EA_SETUP, 0x10, 0x07, n};
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    return msg[7];
}

int is_swr_dualprocmode()
{
    unsigned char list[32] = {};
    ktr_read_functionlist(1, list);
    // The 0x80 bit or a panel in single-processor 3G mode overrules every sign of dual processing.
    // Whenever is_swr_singleproc3g sees either of them, this function gives 0.
    if ((list[3] & 0x80) != 0 || is_pnl_singleproc3g())
        return 0;
    return (list[3] & 0x04) != 0 || is_pnl_dualprocmode() ? 1 : 0;
}

int is_swr_singleproc3g()
{
    unsigned char list[32] = {};
    ktr_read_functionlist(1, list);
    return (list[3] & 0x80) != 0 || is_pnl_singleproc3g() ? 1 : 0;
}

// Wraps a finished message into a setup command by inserting four bytes after the class. The old
// count byte moves along with its data: a message with count 3 and length 6 becomes count 7 and
// length 10. The node must hold exactly one message, or the length check refuses it.
int ktr_enc_wrap_default(CmdData *node)
{
    if (node == nullptr || node->length < 5)
        return -1;
    uint8_t *msg = node->data;
    int count = msg[KTR_POS_COUNT];
    if (count + 4 > 255 || node->length + 4 > CMDDATA_SIZE || count + 3 != node->length)
        return -1;
    // Source and target overlap, hence memmove. It has to run before the new header bytes are
    // written, because they land on the old count and data.
    memmove(msg + 6, msg + KTR_POS_COUNT, static_cast<size_t>(count + 1));
    msg[KTR_POS_COUNT] = static_cast<uint8_t>(count + 4);
    msg[3] = KTR_EA_SETUP;
    msg[4] = 0x85;
    msg[5] = 0x01;
    node->length = static_cast<uint16_t>(node->length + 4);
    return 0;
}

void ktr_log_cmddata(const char *, const CmdData *list)
{
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *node = list; node != nullptr; node = node->next) {
        printf("*cmddata = ");
        for (int i = 0; i < node->length; i++)
            printf("%02X ", node->data[i]);
        printf("\n");
    }
}

int ktr_enc_defaultrecall(ClientCmdData_t *record, CmdData **list)
{
    Log_Output(0, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: ENTER");
    if (record == nullptr || list == nullptr)
        return -1;
    if (record->cmdid != CMDID_DEFAULT) {
        Log_Output(3, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: not supportted command, cmdid [0x%02X].",
                   static_cast<unsigned>(record->cmdid));
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    // The header is packed from the record's own ea so that the host is chosen for it. Only then
    // are ea and cmd1 replaced by the setup command, while cmd2 of the row stays in the message.
    ktr_enc_pack_ktrheader(record, node);
    uint8_t *msg = node->data;
    msg[KTR_POS_EA] = KTR_EA_SETUP;
    msg[KTR_POS_CMD1] = 0x84;
    uint8_t ea = record->ea;
    uint8_t data[2] = {};
    int n = 0;
    int result = 0;
    switch (row_cmd2(record)) {
    case 0x03:
        // The region and key are sent as shifted numbers: ea 2 with keyid 1 gives the bytes 3 and
        // 19.
        data[0] = static_cast<uint8_t>(ea + 1);
        data[1] = static_cast<uint8_t>(record->keyid + 18);
        n = 2;
        break;
    case 0x05:
    case 0x07:
    case 0x0F:
        data[0] = static_cast<uint8_t>(ea + 1);
        data[1] = 26;
        n = 2;
        break;
    case 0x09:
        if (ea == 0 || ea == 4 || ea == 1 || ea == 5) {
            data[0] = 5;
            data[1] = (ea == 0 || ea == 4) ? 0x6A : 0x6B;
            n = 2;
        } else {
            Log_Output(3, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: not supportted command, ea [0x%02X].", ea);
            result = -1;
        }
        break;
    case 0x0D:
        if (ea == 22 || ea == 23) {
            data[0] = 5;
            data[1] = ea == 22 ? 0x68 : 0x69;
            n = 2;
        } else {
            Log_Output(3, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: not supportted command, ea [0x%02X].", ea);
            result = -1;
        }
        break;
    case 0x20:
        // One bit per bank; region codes of 8 and above have no bit.
        data[0] = ea < 8 ? static_cast<uint8_t>(1u << ea) : 0;
        n = 1;
        break;
    default:
        Log_Output(3, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: not supportted command, cmd2 [0x%02X].",
                   row_cmd2(record));
        result = -1;
        break;
    }
    memcpy(msg + node->length, data, static_cast<size_t>(n));
    // Count and length must grow by the same n, since the frame checks expect the length to be the
    // count plus 3.
    msg[KTR_POS_COUNT] = static_cast<uint8_t>(msg[KTR_POS_COUNT] + n);
    node->length = static_cast<uint16_t>(node->length + n);
    ktr_update_cmddata_host(record, *list);
    ktr_log_cmddata("ktr_enc_defaultrecall", *list);
    Log_Output(0, LOGMOD_SWR_FRAME, "ktr_enc_defaultrecall: EXIT");
    return result;
}

int ktr_enc_nop(ClientCmdData_t *, CmdData **)
{
    Log_Output(0, LOGMOD_SWR_FRAME, "ktr_enc_nop: ENTER");
    Log_Output(0, LOGMOD_SWR_FRAME, "ktr_enc_nop: EXIT");
    return 0;
}
