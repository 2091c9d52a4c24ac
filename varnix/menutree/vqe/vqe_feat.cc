// Effects-processor feature leaves: the helpers the feature files share, one
// value written to several items, the signed shapes and transitions, the
// non-linear pattern, key-frame path types, the effects-processor wipe,
// texture, model and mask items and the default key-frame duration.
#include "varnix/menutree/vqe/vqe_feat.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/menu_vqe.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/switcher/me/wipe_leaves.h"
#include "varnix/menutree/vqe/vqe_std.h"

// ---- shared helpers --------------------------------------------------------

namespace vqefeat {

// Add and remove count as reads here: other_verb leaves cmd1 without the write bit for them, just
// as for get, read and initread, and the leaves that accept only reads accept them too.
bool is_read_verb(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

bool is_write_verb(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// The three row_ helpers take their values from the argument row of the record and tolerate a
// missing record or row: the scale index is then -1, cmd1 and cmd2 are 0.
int row_scale(const ClientCmdData_t *r) { return r != nullptr && r->cmdargp != nullptr ? r->cmdargp->scvindex : -1; }

uint8_t row_cmd1(const ClientCmdData_t *r)
{
    return r != nullptr && r->cmdargp != nullptr ? static_cast<uint8_t>(r->cmdargp->cmd1 & 0xFF) : 0;
}

uint16_t row_cmd2(const ClientCmdData_t *r) { return r != nullptr && r->cmdargp != nullptr ? r->cmdargp->cmd2 : 0; }

// Keeps two counters in step: the node length, which says where the next byte goes, and the count
// byte inside the message. A full node is refused, and so is a count of 0xFF, which one more step
// would wrap to 0. Nothing changes on refusal.
bool add_byte(CmdData *node, uint8_t b)
{
    if (node == nullptr || node->length >= CMDDATA_SIZE || node->data[VQE_POS_COUNT] == 0xFF)
        return false;
    node->data[node->length] = b;
    node->length++;
    node->data[VQE_POS_COUNT]++;
    return true;
}

// Appends an empty node, lets the library pack the header, then puts the given cmd1 and cmd2 over
// what was packed. If packing fails the node is not taken off the list here, so a null result does
// not mean the list is unchanged.
CmdData *new_header(ClientCmdData_t *r, CmdData **list, uint8_t cmd1, uint16_t cmd2)
{
    if (r == nullptr || list == nullptr)
        return nullptr;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || vqe_pack_vqeheader_nohostcm(r, node) != 0)
        return nullptr;
    node->data[VQE_POS_CMD1] = cmd1;
    put_be16(node->data + VQE_POS_CMD2, cmd2);
    return node;
}

// Sets host and channel in a message built by new_header and may put further messages behind it,
// which is why callers that add values afterwards walk from the node along next. Callers take a
// result of 0 as no message to send.
int fan_out(ClientCmdData_t *r, CmdData *node, const int32_t *host_hint, const int32_t *channel_hint)
{
    return vqe_update_cmddata_hostcm(r, node, host_hint, channel_hint);
}

namespace {

// The write bit is set before the addition, so a plus of 1 or 2 selects a neighbouring write
// command. Marking a node twice with a nonzero plus would add twice; each node is to be marked
// once.
void write_mark(CmdData *node, int plus)
{
    node->data[VQE_POS_CMD1] = static_cast<uint8_t>((node->data[VQE_POS_CMD1] | VQE_WRITE) + plus);
}

// Verbs other than put and set: assign and default set the write bit with
// these additions to cmd1 (default with a zero byte), reads stand; any
// other verb is logged and refused.
int other_verb(const char *name, const ClientCmdData_t *r, CmdData *node, int assign_plus, int default_plus)
{
    switch (r->cmdid) {
    case CMDID_ASSIGN:
        write_mark(node, assign_plus);
        return 0;
    case CMDID_DEFAULT:
        write_mark(node, default_plus);
        return add_byte(node, 0) ? 0 : -1;
    default:
        if (is_read_verb(r->cmdid))
            return 0;
        Log_Output(0, LOGMOD_VQE_FEAT, "%s: verb [%d] not supported.", name, r->cmdid);
        return -1;
    }
}

} // namespace

// Builds a one-byte item. For put and set the converter stores the code in the message, and only
// the two counters are moved here. Assign leaves cmd1 without an addition, default adds 1 and a
// zero byte. It has to run before fan_out, so that the messages made from this node carry the
// byte. A null text converts as an empty one.
int byte_verb(const char *name, ClientCmdData_t *r, CmdData *node, const char *text)
{
    if (r == nullptr || node == nullptr)
        return -1;
    if (is_write_verb(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        snprintf(buf, sizeof buf, "%s", text != nullptr ? text : "");
        if (node->length >= CMDDATA_SIZE)
            return -1;
        // The converter gets the message from its class byte on and a writable copy of the text,
        // so the caller's text stays as it is.
        if (vqe_convert_byte_std(node->data + VQE_POS_CLASS, buf, VQE_TEXT2CODE, static_cast<int>(sizeof buf)) != 0)
            return -1;
        node->length++;
        node->data[VQE_POS_COUNT]++;
        write_mark(node, 0);
        return 0;
    }
    return other_verb(name, r, node, 0, 1);
}

// Only for verbs other than put and set, which end in other_verb's refusal. Writes of 16-bit items
// go through short_values instead, because their value depends on the host of each message. Assign
// adds 1 to cmd1 and default adds 2.
int short_verb(const char *name, ClientCmdData_t *r, CmdData *node)
{
    if (r == nullptr || node == nullptr)
        return -1;
    return other_verb(name, r, node, 1, 2);
}

// Converts the text once for each message from node to the end of the list and appends two bytes
// to it. Call it directly after fan_out and before another item is appended, or that item would
// receive this value as well. Returns 1 when at least one message took a relative value, 0 when
// none did, -1 on failure; messages handled before a failure stay changed.
int short_values(ClientCmdData_t *r, CmdData *node, const char *text)
{
    int result = 0;
    int scale = row_scale(r);
    for (CmdData *n = node; n != nullptr; n = n->next) {
        // An empty node holds no message, so it gets no value.
        if (n->length == 0)
            continue;
        if (n->length + 2 > CMDDATA_SIZE)
            return -1;
        char buf[CMD_VALUE_SIZE];
        snprintf(buf, sizeof buf, "%s", text != nullptr ? text : "");
        // Host and scale both enter the conversion, so the same text may give different codes for
        // two messages. The host byte must therefore be set by fan_out first.
        int c = vqe_convert_short_std(n->data + VQE_POS_CLASS, buf, VQE_TEXT2CODE, scale, n->data[VQE_POS_HOST],
                                      static_cast<int>(sizeof buf));
        if (c < 0)
            return -1;
        n->length = static_cast<uint16_t>(n->length + 2);
        n->data[VQE_POS_COUNT] = static_cast<uint8_t>(n->data[VQE_POS_COUNT] + 2);
        // A relative value (result 1) is sent under the command one above the absolute one.
        write_mark(n, c == 1 ? 1 : 0);
        if (c == 1)
            result = 1;
    }
    return result;
}

// The quiet counterpart of other_verb: it logs nothing, and assign adds nothing to cmd1. Put and
// set are not handled and give -1, so callers branch off their writes first. The node must not be
// null.
int plain_verb(int cmdid, CmdData *node, int default_plus)
{
    if (cmdid == CMDID_ASSIGN) {
        write_mark(node, 0);
    } else if (cmdid == CMDID_DEFAULT) {
        write_mark(node, default_plus);
        add_byte(node, 0);
    } else if (!is_read_verb(cmdid)) {
        return -1;
    }
    return 0;
}

// For messages that are complete: all value bytes must be in the node before this call, as nothing
// is added after the hosts are set. Turns the count of fan_out into 0 or -1.
int send_node(ClientCmdData_t *r, CmdData *node) { return fan_out(r, node, nullptr, nullptr) > 0 ? 0 : -1; }

// Sends a bare command: the header with the write bit and no value byte. The text of the record is
// not looked at, and verbs other than put and set are refused.
int enc_write_only(ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr || !is_write_verb(r->cmdid))
        return -1;
    CmdData *node = new_header(r, list, row_cmd1(r), row_cmd2(r));
    if (node == nullptr)
        return -1;
    write_mark(node, 0);
    return send_node(r, node);
}

// Parses the number before it creates the message, so an illegal text leaves the list as it was.
// *v is set for put and set only; callers start it at 0 and use it only on a write.
CmdData *number_header(const char *name, const char *what, ClientCmdData_t *r, CmdData **list, long lo, long hi,
                       long *v)
{
    if (r == nullptr || list == nullptr)
        return nullptr;
    if (is_write_verb(r->cmdid) && !parse_decimal(r->value, lo, hi, v)) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal %s [%s].", name, what, r->value);
        return nullptr;
    }
    return new_header(r, list, row_cmd1(r), row_cmd2(r));
}

// Builds one item for any verb and sets its hosts. Returns 0 on success and -1 on failure; a short
// write may also return 1, meaning a relative value, so a caller that passes ITEM_SHORT must not
// take every nonzero result for an error.
int enc_item(const char *name, ClientCmdData_t *r, CmdData **list, ItemKind kind, uint8_t cmd1, uint16_t cmd2,
             const char *text, const int32_t *host_hint, const int32_t *channel_hint)
{
    CmdData *node = new_header(r, list, cmd1, cmd2);
    if (node == nullptr)
        return -1;
    if (kind == ITEM_BYTE) {
        if (byte_verb(name, r, node, text) != 0)
            return -1;
        return fan_out(r, node, host_hint, channel_hint) > 0 ? 0 : -1;
    }
    // The order is the reverse of the byte case: hosts first, then values, since short_values
    // converts for the host of each message.
    if (is_write_verb(r->cmdid)) {
        if (fan_out(r, node, host_hint, channel_hint) == 0)
            return -1;
        return short_values(r, node, text);
    }
    if (short_verb(name, r, node) != 0)
        return -1;
    return fan_out(r, node, host_hint, channel_hint) > 0 ? 0 : -1;
}

// Accepts a whole decimal number from lo to hi with blanks or tabs around it: " 42\t" gives 42,
// while "12a", "+5", an empty text and a number too large for long are refused. *out changes only
// on success and may be null when only the check is wanted.
bool parse_decimal(const char *text, long lo, long hi, long *out)
{
    if (text == nullptr)
        return false;
    std::string_view s(text);
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    if (s.empty())
        return false;
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    // The end test rejects trailing characters, because from_chars stops at the first non-digit
    // and still reports success for the digits before it.
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return false;
    if (out != nullptr)
        *out = v;
    return true;
}

// Cuts the text at runs of separators, so "a,,b" with "," gives two tokens, not three, and a text
// of separators only gives 0. More than max tokens, or a token over 23 characters, gives -1;
// tokens cut before that are already stored.
int split_tokens(const char *text, const char *separators, char (*tokens)[24], int max)
{
    if (text == nullptr || separators == nullptr)
        return -1;
    int n = 0;
    const char *p = text;
    while (*p != '\0') {
        size_t skip = strspn(p, separators);
        p += skip;
        if (*p == '\0')
            break;
        size_t len = strcspn(p, separators);
        if (n >= max || len >= sizeof tokens[0])
            return -1;
        memcpy(tokens[n], p, len);
        tokens[n][len] = '\0';
        n++;
        p += len;
    }
    return n;
}

// Caps the recorded length at the size of the command array, so that the readers below cannot run
// past it, whatever length the block states.
int stored_length(const Clientdmb *block)
{
    if (block == nullptr)
        return 0;
    return block->length < CDMB_CMD_SIZE ? block->length : CDMB_CMD_SIZE;
}

// Asks the mirror for the value of the query in q, which is completed in place. Results are flags
// of 0 or more, or -2 when there is no value. Decoders treat -2 differently from -1: due() is
// false for it, so they return 0 with an empty text, while -1 makes them fail.
int mirror_read(unsigned char *q)
{
    int before = q[VQE_POS_COUNT];
    int flags = vqe_bridgefunc_bufaccess(RD_DATA, q);
    // A reply with a value raises the count byte; an unchanged count means nothing was appended.
    if (flags < 0 || q[VQE_POS_COUNT] == before)
        return -2;
    return flags;
}

// Turns one stored message into a query and reads the mirror with it. The entry takes part in the
// decoding, unlike in read_stored. The tag only completes the function name in the log text.
int read_refch_frame(const char *name, const char *tag, const unsigned char *frame, const ClientReqDataQueue_t *entry,
                     unsigned char *q)
{
    memset(q, 0, QUERY_SIZE);
    // The first two bytes are a big-endian length that leaves itself out: 00 07 stands for 9 bytes
    // in all.
    int len = get_be16(frame) + 2;
    if (vqe_dec_pack_vqecommand_refch(len, frame, q, entry) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: vqe_dec_pack_vqecommand_refch%s returns -1, EXIT", name, tag);
        return -1;
    }
    return mirror_read(q);
}

// Looks up the message to decode with vqe_skip_command_nohostcm, then goes on as read_refch_frame
// does. A missing block fails before entry is used.
int read_refch(const char *name, const Clientdmb *block, const ClientReqDataQueue_t *entry, unsigned char *q)
{
    const unsigned char *found = nullptr;
    if (block == nullptr || vqe_skip_command_nohostcm(block->cmd_array, stored_length(block), &found) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: vqe_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    return read_refch_frame(name, "", found, entry, q);
}

int read_stored(const char *name, const Clientdmb *block, unsigned char *q)
{
    memset(q, 0, QUERY_SIZE);
    if (block == nullptr || vqe_dec_pack_vqecommand(stored_length(block), block->cmd_array, q) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: vqe_dec_pack_vqecommand returns -1, EXIT", name);
        return -1;
    }
    return mirror_read(q);
}

// Empties the value before anything can fail, so a decoder that returns early leaves a valid empty
// text behind. The return values are those of mirror_read, with -1 for unusable arguments or a
// block that cannot be decoded.
int read_for_value(const char *name, bool by_refch, const Clientdmb *block, const ClientReqDataQueue_t *entry,
                   char *value, int size, unsigned char *q)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return by_refch ? read_refch(name, block, entry, q) : read_stored(name, block, q);
}

// Tells whether a decoded value is to be delivered: the mirror has flagged it as needing to be
// sent, or TallyMode is on. Negative results of the read helpers come out false, so callers need
// no separate test for -2.
bool due(int flags) { return flags >= 0 && ((flags & MIF_NEEDSEND) != 0 || TallyMode != 0); }

// Finds the last n bytes of a reply without knowing what lies between header and value. The whole
// message is count + 3 bytes long: with a count of 6 and n of 2 the result is q + 7. Null when
// those bytes would begin inside the header or the message would exceed the query buffer.
const unsigned char *reply_tail(const unsigned char *q, int n)
{
    int total = q[VQE_POS_COUNT] + 3;
    if (n < 0 || total - n < VQE_POS_DATA || total > QUERY_SIZE)
        return nullptr;
    return q + total - n;
}

// Maps a host to a unit index from 0. In dual-processor mode the four hosts from HOST_VQE1 to
// HOST_VQE4 give host - 1, and others fall back to 0. Otherwise three named hosts give 0 and
// everything else gives 1, so an unknown host ends in a different unit in the two modes.
int combine_unit_of_host(uint8_t host)
{
    if (is_vqe_dualprocmode())
        return host >= HOST_VQE1 && host <= HOST_VQE4 ? host - 1 : 0;
    return host == HOST_VQE1 || host == HOST_VQE3 || host == HOST_VQE13 ? 0 : 1;
}

} // namespace vqefeat

using namespace vqefeat;

namespace {

// The built messages on standard output while the log level is 0 or below.
void print_cmddata(const CmdData *list)
{
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("*cmddata = ");
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// The first stored message with a target, and how many stored bytes lie
// from it to the end of the block.
int stored_rest(const Clientdmb *block, const unsigned char *at)
{
    // The pointer must lie inside the command array of this block. With 30 stored bytes and a
    // message at offset 12, 18 remain, which bounds the next skip.
    return stored_length(block) - static_cast<int>(at - block->cmd_array);
}

// Holds two decimal digits only: 37 becomes 0x37 and higher digits are dropped, so callers split
// larger numbers first. The value must not be negative.
uint8_t bcd_byte(int v) { return static_cast<uint8_t>(pnl_bintobcd(v % 100)); }

// Four BCD digits of two bytes; -1 when a nibble is no digit.
int bcd4(uint8_t hi, uint8_t lo)
{
    // The nibbles are taken from the highest digit down: 0x12 and 0x34 give 1234, while 0x1A in
    // either byte gives -1.
    int d[4] = {hi >> 4, hi & 0x0F, lo >> 4, lo & 0x0F};
    int v = 0;
    for (int x : d) {
        if (x > 9)
            return -1;
        v = v * 10 + x;
    }
    return v;
}

} // namespace

// ---- one value to several items ------------------------------------------

namespace {

// Points at an id array without owning it, so the array must outlive the row; the ones used here
// are constants at namespace scope.
struct MultiRow {
    ItemKind kind;
    const uint16_t *ids;
    int n;
};

// Taking the array by reference lets the compiler deduce the count, so ids and n cannot drift
// apart when an id is added.
template <size_t N> constexpr MultiRow short_row(const uint16_t (&ids)[N]) { return {ITEM_SHORT, ids, int(N)}; }
template <size_t N> constexpr MultiRow byte_row(const uint16_t (&ids)[N]) { return {ITEM_BYTE, ids, int(N)}; }

constexpr uint16_t IdsBorderAll[] = {1, 2, 3, 4}, IdsBorderH[] = {1, 2}, IdsBorderV[] = {3, 4};
constexpr uint16_t IdsBorderSoft[] = {15, 10};
// The same four items are grouped by direction (H and V) and by signal (video and key). A changed
// number has to change in the All list and in one list of each grouping; the blur lists below are
// built alike.
constexpr uint16_t IdsDefocusAll[] = {110, 112, 111, 113}, IdsDefocusH[] = {110, 111}, IdsDefocusV[] = {112, 113},
                   IdsDefocusVideo[] = {110, 112}, IdsDefocusKey[] = {111, 113};
constexpr uint16_t IdsBlurAll[] = {115, 117, 116, 118}, IdsBlurH[] = {115, 116}, IdsBlurV[] = {117, 118},
                   IdsBlurVideo[] = {115, 117}, IdsBlurKey[] = {116, 118};
constexpr uint16_t IdsSepia[] = {152, 153};
constexpr uint16_t IdsPosterSolar[] = {101, 100}, IdsContrast[] = {98, 99};
// An id alone does not identify an item: 118 is a byte item here and a short item in the blur
// lists.
constexpr uint16_t IdsFrontV[] = {123, 125}, IdsFrontH[] = {122, 124}, IdsBackV[] = {114, 118}, IdsBackH[] = {113, 117};
// IdsWaveRandom serves two leaves, wave random and mosaic glass random, so a change to it alters
// both.
constexpr uint16_t IdsWaveRandom[] = {233, 234}, IdsRippleRandom[] = {236, 237};
constexpr uint16_t IdsBeveledAll[] = {160, 161, 162, 163}, IdsBeveledH[] = {160, 161}, IdsBeveledV[] = {162, 163};
constexpr uint16_t IdsBeveledIntensity[] = {167, 168, 169, 170};
constexpr uint16_t IdsBeveledLum[] = {64, 68, 72, 76}, IdsBeveledSat[] = {65, 69, 73, 77},
                   IdsBeveledHue[] = {66, 70, 74, 78};
constexpr uint16_t IdsKeyBorder[] = {352, 353}, IdsSketchSharp[] = {326, 327};
constexpr uint16_t IdsArtEdgeH[] = {384, 385}, IdsArtEdgeV[] = {386, 387}, IdsArtEdgeAll[] = {384, 385, 386, 387};
constexpr uint16_t IdsArtEdgePos[] = {388, 389, 390, 391}, IdsArtEdgeSoft[] = {394, 395, 392, 393};
constexpr uint16_t IdsFlexShadow[] = {418, 419};

// The kind of the row must match the width of all its items, since one encoder is used for the
// whole list.
int enc_multi(const MultiRow &row, ClientCmdData_t *r, CmdData **list)
{
    if (row.kind == ITEM_BYTE)
        return vqe_enc_byte_multiple_ids(r, list, row.ids, row.n);
    return vqe_enc_short_multiple_ids(r, list, row.ids, row.n);
}

} // namespace

// Defines an encode leaf that only binds a row to enc_multi. It is undefined again after the list
// below.
#define VQE_MULTI(fn, row)                                                                                            \
    int fn(ClientCmdData_t *record, CmdData **list) { return enc_multi(row, record, list); }

VQE_MULTI(vqe_enc_border_all, short_row(IdsBorderAll))
VQE_MULTI(vqe_enc_border_h, short_row(IdsBorderH))
VQE_MULTI(vqe_enc_border_v, short_row(IdsBorderV))
VQE_MULTI(vqe_enc_bordersoft_all, short_row(IdsBorderSoft))
VQE_MULTI(vqe_enc_defocus_all, short_row(IdsDefocusAll))
VQE_MULTI(vqe_enc_defocus_h, short_row(IdsDefocusH))
VQE_MULTI(vqe_enc_defocus_v, short_row(IdsDefocusV))
VQE_MULTI(vqe_enc_defocus_videoall, short_row(IdsDefocusVideo))
VQE_MULTI(vqe_enc_defocus_keyall, short_row(IdsDefocusKey))
VQE_MULTI(vqe_enc_blur_all, short_row(IdsBlurAll))
VQE_MULTI(vqe_enc_blur_h, short_row(IdsBlurH))
VQE_MULTI(vqe_enc_blur_v, short_row(IdsBlurV))
VQE_MULTI(vqe_enc_blur_videoall, short_row(IdsBlurVideo))
VQE_MULTI(vqe_enc_blur_keyall, short_row(IdsBlurKey))
VQE_MULTI(vqe_enc_sepia_mixall, short_row(IdsSepia))
VQE_MULTI(vqe_enc_poster_solar, byte_row(IdsPosterSolar))
VQE_MULTI(vqe_enc_contrast, byte_row(IdsContrast))
VQE_MULTI(vqe_enc_front_vinvert, byte_row(IdsFrontV))
VQE_MULTI(vqe_enc_front_hinvert, byte_row(IdsFrontH))
VQE_MULTI(vqe_enc_back_vinvert, byte_row(IdsBackV))
VQE_MULTI(vqe_enc_back_hinvert, byte_row(IdsBackH))
VQE_MULTI(vqe_enc_wave_random_all, short_row(IdsWaveRandom))
VQE_MULTI(vqe_enc_mosaicglass_random_all, short_row(IdsWaveRandom))
VQE_MULTI(vqe_enc_ripple_random_all, short_row(IdsRippleRandom))
VQE_MULTI(vqe_enc_beveled_all, short_row(IdsBeveledAll))
VQE_MULTI(vqe_enc_beveled_h, short_row(IdsBeveledH))
VQE_MULTI(vqe_enc_beveled_v, short_row(IdsBeveledV))
VQE_MULTI(vqe_enc_beveledintensity_all, short_row(IdsBeveledIntensity))
VQE_MULTI(vqe_enc_beveledlum_all, short_row(IdsBeveledLum))
VQE_MULTI(vqe_enc_beveledsat_all, short_row(IdsBeveledSat))
VQE_MULTI(vqe_enc_beveledhue_all, short_row(IdsBeveledHue))
VQE_MULTI(vqe_enc_keyborder_width_all, short_row(IdsKeyBorder))
VQE_MULTI(vqe_enc_sketchsharp_all, short_row(IdsSketchSharp))
VQE_MULTI(vqe_enc_artedge_width_h, short_row(IdsArtEdgeH))
VQE_MULTI(vqe_enc_artedge_width_v, short_row(IdsArtEdgeV))
VQE_MULTI(vqe_enc_artedge_width_all, short_row(IdsArtEdgeAll))
VQE_MULTI(vqe_enc_artedge_pos_all, short_row(IdsArtEdgePos))
VQE_MULTI(vqe_enc_artedge_soft_all, short_row(IdsArtEdgeSoft))
VQE_MULTI(vqe_enc_flexshadow_size_all, short_row(IdsFlexShadow))

#undef VQE_MULTI

// ---- signed shapes and transitions -----------------------------------------

namespace {

// Says how one item takes the value when several items get the same text with different signs.
struct SignedItem {
    uint16_t cmd2;
    char sign; // '+' the absolute value, '-' its negative, '=' the text unchanged
};

// Value texts of these leaves go through a 20-byte buffer.
constexpr size_t SHAPE_TEXT_SIZE = 20;

// The value text with the sign of an item; false when it does not fit the
// buffer.
bool signed_text(const char *value, char sign, char *out)
{
    // For '+' and '-' one leading minus is dropped, so the typed sign has no effect: "5" and "-5"
    // both give "5" for '+' and "-5" for '-'. With '=' the typed sign stays.
    const char *text = sign == '=' ? value : value[0] == '-' ? value + 1 : value;
    size_t minus = sign == '-' ? 1 : 0;
    size_t n = strlen(text);
    // Room for the closing zero is included: 19 characters fit, but a '-' item leaves only 18 for
    // the digits.
    if (minus + n >= SHAPE_TEXT_SIZE)
        return false;
    if (minus)
        out[0] = '-';
    memcpy(out + minus, text, n + 1);
    return true;
}

// Writes one value to several items, each with its own sign. Every item gets a header, then its
// hosts, then a converted value for each message; reads and the other verbs get messages without a
// signed value. Returns 0 or -1, and on a failure midway the messages of earlier items remain in
// the list.
template <size_t N> int enc_signed(const char *name, ClientCmdData_t *r, CmdData **list, const SignedItem (&items)[N])
{
    if (r == nullptr || list == nullptr)
        return -1;
    bool write = is_write_verb(r->cmdid);
    char text[SHAPE_TEXT_SIZE];
    if (write) {
        // All signs are tried before the first message is built, so a text that is too long for
        // just one item adds nothing to the list. The results are thrown away here and built again
        // below.
        for (const SignedItem &it : items)
            if (!signed_text(r->value, it.sign, text)) {
                Log_Output(3, LOGMOD_VQE_FEAT, "%s: value [%s] is too long.", name, r->value);
                return -1;
            }
    }
    int scale = row_scale(r);
    int kept = 0;
    for (const SignedItem &it : items) {
        CmdData *node = new_header(r, list, row_cmd1(r), it.cmd2);
        if (node == nullptr)
            return -1;
        if (!write) {
            if (short_verb(name, r, node) != 0 || fan_out(r, node, nullptr, nullptr) == 0)
                return -1;
            continue;
        }
        if (fan_out(r, node, nullptr, nullptr) == 0)
            return -1;
        // Starts at the node of this item, so messages of earlier items, which lie before it, are
        // not given a second value.
        for (CmdData *n = node; n != nullptr; n = n->next) {
            if (n->length == 0)
                continue;
            // Built anew for each message, because the converter receives a writable buffer.
            signed_text(r->value, it.sign, text);
            if (n->length + 2 > CMDDATA_SIZE)
                return -1;
            int c = vqe_convert_short_std(n->data + VQE_POS_CLASS, text, VQE_TEXT2CODE, scale, n->data[VQE_POS_HOST],
                                          static_cast<int>(sizeof text));
            if (c < 0) {
                Log_Output(3, LOGMOD_VQE_FEAT, "%s: value [%s] refused for item [%d].", name, text, it.cmd2);
                return -1;
            }
            if (c != 0) {
                // A relative value has no sign to give: that message is left out.
                memset(n->data, 0, sizeof n->data);
                // Length 0 is what the loops over messages test to pass over a node; the node
                // itself stays linked in the list.
                n->length = 0;
                continue;
            }
            n->length = static_cast<uint16_t>(n->length + 2);
            n->data[VQE_POS_COUNT] = static_cast<uint8_t>(n->data[VQE_POS_COUNT] + 2);
            // No addition to cmd1 is needed as in short_values, since relative values have been
            // dropped above.
            n->data[VQE_POS_CMD1] |= VQE_WRITE;
            kept++;
        }
    }
    // Without this a purely relative value would count as a success although every message had
    // been emptied.
    if (write && kept == 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: value [%s] leaves no message to send.", name, r->value);
        return -1;
    }
    return 0;
}

// A value of 5 sends -5 to item 26, 5 to 27, 5 to 28 and -5 to 29, so one number crops all sides
// alike. CropH and CropV are the two halves of this list and must keep the same signs.
constexpr SignedItem CropAll[] = {{26, '-'}, {27, '+'}, {28, '+'}, {29, '-'}};
constexpr SignedItem CropH[] = {{26, '-'}, {27, '+'}};
constexpr SignedItem CropV[] = {{28, '+'}, {29, '-'}};
// Taken together with CornPinY by neighbouring item numbers, a value of 10 for both gives the
// corners (-10, 10), (10, 10), (-10, -10) and (10, -10).
constexpr SignedItem CornPinX[] = {{528, '-'}, {530, '+'}, {532, '-'}, {534, '+'}};
constexpr SignedItem CornPinY[] = {{529, '+'}, {531, '+'}, {533, '-'}, {535, '-'}};
// Both items take the text as typed, sign included. Relative values are still left out by
// enc_signed.
constexpr SignedItem TransH[] = {{224, '='}, {235, '='}};
constexpr SignedItem TransV[] = {{225, '='}, {236, '='}};

} // namespace

int vqe_enc_crop_all(ClientCmdData_t *record, CmdData **list)
{
    return enc_signed("vqe_enc_crop_all", record, list, CropAll);
}
int vqe_enc_crop_h(ClientCmdData_t *record, CmdData **list) { return enc_signed("vqe_enc_crop_h", record, list, CropH); }
int vqe_enc_crop_v(ClientCmdData_t *record, CmdData **list) { return enc_signed("vqe_enc_crop_v", record, list, CropV); }
int vqe_enc_short_cornpin_allposx(ClientCmdData_t *record, CmdData **list)
{
    return enc_signed("vqe_enc_short_cornpin_allposx", record, list, CornPinX);
}
int vqe_enc_short_cornpin_allposy(ClientCmdData_t *record, CmdData **list)
{
    return enc_signed("vqe_enc_short_cornpin_allposy", record, list, CornPinY);
}
int vqe_enc_type_mode_transitionh(ClientCmdData_t *record, CmdData **list)
{
    return enc_signed("vqe_enc_type_mode_transitionh", record, list, TransH);
}
int vqe_enc_type_mode_transitionv(ClientCmdData_t *record, CmdData **list)
{
    return enc_signed("vqe_enc_type_mode_transitionv", record, list, TransV);
}

int vqe_enc_reset_corner(ClientCmdData_t *record, CmdData **list) { return enc_write_only(record, list); }

// ---- non-linear pattern ------------------------------------------------------

namespace {
// The pattern and the on state share one cmd2 and differ only in cmd1.
constexpr uint8_t NL_PATTERN_CMD1 = 52, NL_ON_CMD1 = 50;
constexpr uint16_t NL_CMD2 = 160;
} // namespace

// Sends two messages, first the pattern and then the on state, both with the same text.
// vqe_dec_nonlinear depends on this order. For a write of an empty text or "null" only the on
// state is sent, with the text "null", so the stored pattern is not touched.
int vqe_enc_nonlinear(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_nonlinear";
    if (record == nullptr || list == nullptr)
        return -1;
    const char *text = record->value;
    bool pattern = true;
    if (is_write_verb(record->cmdid) && (text[0] == '\0' || strcmp(text, "null") == 0)) {
        text = "null";
        pattern = false;
    }
    // For byte items enc_item gives only 0 or -1, so any nonzero result is a failure here.
    if (pattern && enc_item(name, record, list, ITEM_BYTE, NL_PATTERN_CMD1, NL_CMD2, text, nullptr, nullptr) != 0)
        return -1;
    return enc_item(name, record, list, ITEM_BYTE, NL_ON_CMD1, NL_CMD2, text, nullptr, nullptr) != 0 ? -1 : 0;
}

// Reads the pattern from the first message and the on state from the second, and joins them into
// one value. The text stays empty if either of them is not due. The query buffer is static and
// used for both reads, so calls must not overlap.
int vqe_dec_nonlinear(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_nonlinear";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char q[QUERY_SIZE];
    const unsigned char *first = nullptr;
    if (block == nullptr || vqe_skip_command_nohostcm(block->cmd_array, stored_length(block), &first) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_nonlinear: vqe_skip_command_nohostcm returns -1, EXIT");
        return -1;
    }
    int flags = read_refch_frame(name, "", first, entry, q);
    if (flags == -1)
        return -1;
    if (!due(flags))
        return 0;
    char pattern[CMD_VALUE_SIZE] = "";
    // The pattern has to become text now, because the second read reuses q.
    vqe_convert_byte_std(q + VQE_POS_CLASS, pattern, VQE_CODE2TEXT, static_cast<int>(sizeof pattern));

    const unsigned char *next = nullptr, *second = nullptr;
    // Two steps lead to the second message: past the pattern message first, then over what
    // vqe_skip_command_nohostcm skips. The remaining length is worked out afresh from each
    // position, so that neither step looks beyond the stored bytes.
    if (vqe_skip_to_nextcommand(first, stored_rest(block, first), &next) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_nonlinear: vqe_skip_to_nextcommand returns -1, EXIT");
        return -1;
    }
    if (vqe_skip_command_nohostcm(next, stored_rest(block, next), &second) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_nonlinear: vqe_skip_command_nohostcm(2nd) returns -1, EXIT");
        return -1;
    }
    flags = read_refch_frame(name, "(2nd)", second, entry, q);
    if (flags == -1)
        return -1;
    if (!due(flags))
        return 0;
    char on[CMD_VALUE_SIZE] = "";
    vqe_convert_byte_std(q + VQE_POS_CLASS, on, VQE_CODE2TEXT, static_cast<int>(sizeof on));
    // When the on state reads "true" the pattern itself is the answer; any other text is handed on
    // as it is, and the pattern is ignored.
    snprintf(value, static_cast<size_t>(size), "%s", strcmp(on, "true") == 0 ? pattern : on);
    return 0;
}

// ---- key-frame path ----------------------------------------------------------

namespace {

constexpr uint8_t KF_JS_CMD1 = 67, KF_AS_CMD1 = 83;

// Items of cmd1 83 whose path-type byte is written whole.
bool kf_whole_byte(uint16_t cmd2)
{
    switch (cmd2) {
    case 0x8002:
    case 0x8003:
    case 0x8004:
    case 0x8006:
    case 0x8007:
    case 0x800C:
    case 0x800D:
    case 0x800F:
    case 0x8015:
        return true;
    default:
        return false;
    }
}

// The value table of a path item; null for another cmd1.
const VqeValRow *kf_table(uint8_t cmd1, int num_arg2)
{
    if (cmd1 == KF_JS_CMD1)
        return vqe_value_table("vqeval_js_Vqepathtype");
    // For cmd1 83 one byte holds two settings, and num_arg2 chooses between them: 2 means the high
    // half with its own table, anything else the low half. For cmd1 67 num_arg2 plays no part.
    if (cmd1 == KF_AS_CMD1)
        return vqe_value_table(num_arg2 == 2 ? "vqeval_as_Vqepathtype" : "vqeval_js_Vqepathtype_nospline");
    return nullptr;
}

// A nonzero num_arg1 replaces the cmd2 of the argument row; 0 counts as not given.
uint16_t cmd2_or_arg(const ClientCmdData_t *r) { return r->num_arg1 != 0 ? r->num_arg1 : row_cmd2(r); }

} // namespace

// Looks up the code for a path name in the table that fits the command of the message. *code is
// set only on success. For cmd1 83 the result is just one half of the byte to be written;
// vqe_enc_byte_Vqe_kf_path merges in the other.
int vqe_enc_convert_kfPath(unsigned char *message, const char *text, int num_arg2, uint8_t *code)
{
    if (message == nullptr || text == nullptr || code == nullptr)
        return -1;
    // The pointer starts at the class byte, one byte into the message, hence the minus 1. The mask
    // removes the write bit, so a marked message finds the same table.
    uint8_t cmd1 = static_cast<uint8_t>(message[VQE_POS_CMD1 - 1] & 0x7F);
    const VqeValRow *rows = kf_table(cmd1, num_arg2);
    int32_t v = 0;
    if (rows == nullptr || vqe_value_code(rows, text, &v) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_enc_convert_kfPath: could not found [%s].", text);
        return -1;
    }
    *code = static_cast<uint8_t>(v & 0xFF);
    return 0;
}

// The reverse lookup. The text is emptied first, so an unknown code leaves an empty text besides
// the result -1.
int vqe_dec_convert_kfPath(const unsigned char *message, uint8_t code, int num_arg2, char *text, int size)
{
    if (text == nullptr || size < 1)
        return -1;
    text[0] = '\0';
    if (message == nullptr)
        return -1;
    uint8_t cmd1 = static_cast<uint8_t>(message[VQE_POS_CMD1 - 1] & 0x7F);
    uint8_t key = code;
    // Only the half that num_arg2 selects is looked up: a code of 0x23 becomes 0x20 for num_arg2 2
    // and 0x03 otherwise.
    if (cmd1 == KF_AS_CMD1)
        key = num_arg2 == 2 ? (code & 0xF0) : (code & 0x0F);
    const VqeValRow *rows = kf_table(cmd1, num_arg2);
    const char *t = rows != nullptr ? vqe_value_text(rows, key) : nullptr;
    if (t == nullptr) {
        Log_Output(3, LOGMOD_VQE_FEAT, "vqe_dec_convert_kfPath: could not found [0x%02X].", key);
        return -1;
    }
    snprintf(text, static_cast<size_t>(size), "%s", t);
    return 0;
}

// Returns the path byte now held in the mirror, 0 to 255, or -1. It works on a copy of the header,
// so the message being built is not altered, but that message must already have its host, or the
// wrong item would be asked for.
int vqe_read_kfPathType(unsigned char *query)
{
    if (query == nullptr)
        return -1;
    static unsigned char q[QUERY_SIZE];
    memset(q, 0, sizeof q);
    memcpy(q, query, VQE_POS_DATA);
    // A count of 4 describes a message with no value bytes, and clearing the top bit of cmd1 makes
    // it a read, whatever state the caller's message is in.
    q[VQE_POS_COUNT] = 4;
    q[VQE_POS_CMD1] &= 0x7F;
    if (mirror_read(q) < 0)
        return -1;
    const unsigned char *b = reply_tail(q, 1);
    return b != nullptr ? *b : -1;
}

// Uses the general byte conversion, without the merging of halves that vqe_enc_byte_Vqe_kf_path
// does. The list is printed even when encoding failed.
int vqe_enc_byte_keyframe_path(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    int r = enc_item("vqe_enc_byte_keyframe_path", record, list, ITEM_BYTE, row_cmd1(record), cmd2_or_arg(record),
                     record->value, nullptr, nullptr);
    print_cmddata(*list);
    return r;
}

// The two arguments are ORed into the item number, for example 0x8000 and 0x0003 into 0x8003; the
// cmd2 of the argument row is not used. A relative value makes the result 1.
int vqe_enc_3dtrans_curve_param(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr)
        return -1;
    uint16_t cmd2 = static_cast<uint16_t>(record->num_arg1 | record->num_arg2);
    int r = enc_item("vqe_enc_3dtrans_curve_param", record, list, ITEM_SHORT, row_cmd1(record), cmd2, record->value,
                     nullptr, nullptr);
    print_cmddata(*list);
    return r;
}

// Writes a path type, for cmd1 83 as read, change and write, so that setting one half of the byte
// keeps the other. Messages are finished one by one because each host may hold a different current
// value.
int vqe_enc_byte_Vqe_kf_path(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_byte_Vqe_kf_path";
    if (record == nullptr || list == nullptr)
        return -1;
    uint8_t cmd1 = row_cmd1(record);
    uint16_t cmd2 = cmd2_or_arg(record);
    CmdData *node = new_header(record, list, cmd1, cmd2);
    if (node == nullptr)
        return -1;
    // Other verbs carry no path name, so the byte can be settled before the hosts are set.
    if (!is_write_verb(record->cmdid)) {
        if (byte_verb(name, record, node, nullptr) != 0 || fan_out(record, node, nullptr, nullptr) == 0)
            return -1;
        print_cmddata(*list);
        return 0;
    }
    if (fan_out(record, node, nullptr, nullptr) == 0)
        return -1;
    for (CmdData *n = node; n != nullptr; n = n->next) {
        if (n->length == 0)
            continue;
        uint8_t code = 0;
        if (vqe_enc_convert_kfPath(n->data + VQE_POS_CLASS, record->value, record->num_arg2, &code) != 0)
            return -1;
        if ((cmd1 & 0x7F) == KF_AS_CMD1) {
            // Needs the host set by fan_out above. If the current byte cannot be read the write is
            // refused, since the other half would be unknown.
            int current = vqe_read_kfPathType(n->data);
            if (current < 0) {
                Log_Output(3, LOGMOD_VQE_FEAT, "%s: could not read the current path type of cmd2 [0x%04X].", name,
                           cmd2);
                return -1;
            }
            if (record->num_arg2 == 2) {
                // The low half read back is checked before it is written out again; a value above
                // 5 stops the write.
                if ((current & 0x0F) > 5) {
                    Log_Output(3, LOGMOD_VQE_FEAT, "%s: current path type [0x%02X] is illegal.", name, current);
                    return -1;
                }
                // A new code 0x20 with a current byte 0x13 gives 0x23: the high half is new, the
                // low half is kept.
                code = static_cast<uint8_t>((code & 0xF0) | (current & 0x0F));
            } else if (!kf_whole_byte(cmd2)) {
                // The other way round: code 0x03 with a current byte 0x21 gives 0x23. Items listed
                // in kf_whole_byte skip this and send the table code as it stands.
                code = static_cast<uint8_t>((current & 0xF0) | (code & 0x0F));
            }
        }
        if (!add_byte(n, code))
            return -1;
        n->data[VQE_POS_CMD1] |= VQE_WRITE;
    }
    print_cmddata(*list);
    return 0;
}

int vqe_dec_byte_Vqe_kf_path(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value("vqe_dec_byte_Vqe_kf_path", true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 1);
    if (!due(flags) || b == nullptr)
        return 0;
    // The result is left aside on purpose of the contract: an unknown code gives an empty text and
    // still counts as decoded. Without an entry the low half is taken.
    vqe_dec_convert_kfPath(q + VQE_POS_CLASS, *b, entry != nullptr ? entry->num_arg2 : 0, value, size);
    return 0;
}

// ---- effects-processor wipe ----------------------------------------------------

int vqe_enc_vqewipemode(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_vqewipemode";
    if (record == nullptr || list == nullptr)
        return -1;
    int pattern = record->num_arg1;
    // Four BCD digits are all the message has room for.
    if (pattern > 9999) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal pattern number [%d].", name, pattern);
        return -1;
    }
    long v = 0;
    // The value is parsed here, before a message exists; for verbs other than put and set v stays
    // 0 and is not sent.
    CmdData *node = number_header(name, "value", record, list, 0, 255, &v);
    if (node == nullptr)
        return -1;
    // The pattern number goes ahead of the value for every verb, reads included: 1234 is sent as
    // 0x12 0x34. The decoder compares these two bytes with the pattern it was asked for.
    add_byte(node, bcd_byte(pattern / 100));
    add_byte(node, bcd_byte(pattern % 100));
    if (is_write_verb(record->cmdid)) {
        add_byte(node, static_cast<uint8_t>(v));
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (plain_verb(record->cmdid, node, 1) != 0) {
        return -1;
    }
    return send_node(record, node);
}

int vqe_dec_vqewipemode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_vqewipemode";
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    const unsigned char *found = nullptr;
    if (block == nullptr || vqe_skip_command_nohostcm(block->cmd_array, stored_length(block), &found) != 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: vqe_skip_command_nohostcm returns -1, EXIT", name);
        return -1;
    }
    // The stored length leaves out its own two bytes, so it is compared with the block length less
    // 2. A difference is only logged, and decoding goes on with this one message.
    int bc = get_be16(found);
    if (bc != stored_length(block) - 2)
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: bc [%d] != length [%d], might be analyzed by another function.", name, bc,
                   stored_length(block));
    const unsigned char *msg = found + 2;
    // The count must cover the 4 of a bare message plus the two pattern bytes; shorter messages
    // could not be compared below.
    if (bc < VQE_POS_DATA + 2 || msg[VQE_POS_COUNT] < 6) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: stored message holds no pattern number.", name);
        return -1;
    }
    static unsigned char q[QUERY_SIZE];
    memset(q, 0, sizeof q);
    // Only the header and the pattern digits are taken over, and the count is set to match, so a
    // value byte of the stored message is dropped and the mirror supplies its own.
    memcpy(q, msg, VQE_POS_DATA + 2);
    q[VQE_POS_COUNT] = 6;
    uint8_t channel = q[VQE_POS_CHANNEL];
    // The real host and channel have to be in the query before the mirror is read, as they decide
    // which item is looked up.
    vqe_get_real_host_refcm(q, &channel, entry, msg);
    q[VQE_POS_CHANNEL] = channel;
    int flags = mirror_read(q);
    const unsigned char *b = reply_tail(q, 1);
    if (!due(flags) || b == nullptr || entry == nullptr)
        return 0;
    // If the digits in the reply belong to another pattern than the entry names, the value stays
    // empty and the call still succeeds.
    if (bcd4(q[VQE_POS_DATA], q[VQE_POS_DATA + 1]) != entry->num_arg1)
        return 0;
    snprintf(value, static_cast<size_t>(size), "%d", *b);
    return 0;
}

namespace {

// The messages of the pattern-modify leaves on standard output.
void print_patternmodify(const char *name, const CmdData *list)
{
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: cmd = [", name);
        // A fixed 15 bytes are shown, so bytes beyond the length of a short message appear too.
        // Unlike print_cmddata this does not depend on the log level.
        for (int i = 0; i < 15; i++)
            printf(i == 0 ? "%02X" : " %02X", n->data[i]);
        printf("]\n");
    }
}

// [0][current pattern, big-endian][3] behind a new header; null when the
// M/E has no current pattern.
CmdData *patternmodify_header(const char *name, ClientCmdData_t *r, CmdData **list, uint16_t cmd2)
{
    // Asked for before the header is made, so the list stays unchanged when there is no current
    // pattern.
    int pattern = ktr_get_current_vqewipepattern(r);
    if (pattern < 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: no current effects-processor wipe pattern.", name);
        return nullptr;
    }
    CmdData *node = new_header(r, list, row_cmd1(r), cmd2);
    if (node == nullptr)
        return nullptr;
    add_byte(node, 0);
    // The number is binary here, not BCD as in the wipe mode: 1234 goes out as 0x04 0xD2.
    add_byte(node, static_cast<uint8_t>(pattern >> 8));
    add_byte(node, static_cast<uint8_t>(pattern & 0xFF));
    add_byte(node, 3);
    return node;
}

// Puts the value behind the four bytes of patternmodify_header. Byte values are added before the
// hosts are set and short values after, as in enc_item. Returns 1 for a relative short value. The
// messages are printed only on success.
int enc_patternmodify(const char *name, ItemKind kind, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || list == nullptr)
        return -1;
    CmdData *node = patternmodify_header(name, r, list, row_cmd2(r));
    if (node == nullptr)
        return -1;
    int result = 0;
    if (kind == ITEM_BYTE) {
        if (byte_verb(name, r, node, r->value) != 0 || fan_out(r, node, nullptr, nullptr) == 0)
            return -1;
    } else if (is_write_verb(r->cmdid)) {
        if (fan_out(r, node, nullptr, nullptr) == 0)
            return -1;
        result = short_values(r, node, r->value);
    } else if (short_verb(name, r, node) != 0 || fan_out(r, node, nullptr, nullptr) == 0) {
        return -1;
    }
    print_patternmodify(name, *list);
    return result;
}

int dec_patternmodify(const char *name, ItemKind kind, Clientdmb *block, ClientReqDataQueue_t *entry, char *value,
                      int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value(name, true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    // The tail is used only as a length test: the four bytes in front of the value plus one or two
    // value bytes must be present before the converters look for the value.
    if (!due(flags) || reply_tail(q, kind == ITEM_BYTE ? 5 : 6) == nullptr)
        return 0;
    // Short values need the scale index of the block and the host from the reply. block cannot be
    // null here, because read_refch has already failed for that.
    if (kind == ITEM_BYTE)
        vqe_convert_byte_std(q + VQE_POS_CLASS, value, VQE_CODE2TEXT, size);
    else
        vqe_convert_short_std(q + VQE_POS_CLASS, value, VQE_CODE2TEXT, block->scvindex, q[VQE_POS_HOST], size);
    return 0;
}

} // namespace

int vqe_enc_patternmodify_byte(ClientCmdData_t *record, CmdData **list)
{
    return enc_patternmodify("vqe_enc_patternmodify_byte", ITEM_BYTE, record, list);
}
int vqe_enc_patternmodify_short(ClientCmdData_t *record, CmdData **list)
{
    return enc_patternmodify("vqe_enc_patternmodify_short", ITEM_SHORT, record, list);
}
int vqe_dec_patternmodify_byte(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_patternmodify("vqe_dec_patternmodify_byte", ITEM_BYTE, block, entry, value, size);
}
int vqe_dec_patternmodify_short(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_patternmodify("vqe_dec_patternmodify_short", ITEM_SHORT, block, entry, value, size);
}

// Centres the wipe by writing zero to items 0 and 1, one message each. The record's own cmd2 and
// value text are ignored, and only put and set are accepted.
int vqe_enc_vqewipeposcenter(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_vqewipeposcenter";
    if (record == nullptr || list == nullptr || !is_write_verb(record->cmdid))
        return -1;
    for (uint16_t item : {uint16_t{0}, uint16_t{1}}) {
        CmdData *node = patternmodify_header(name, record, list, item);
        if (node == nullptr)
            return -1;
        // Two zero bytes form the 16-bit value directly, so no scale conversion is involved.
        add_byte(node, 0);
        add_byte(node, 0);
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
        if (fan_out(record, node, nullptr, nullptr) == 0)
            return -1;
    }
    print_patternmodify(name, *list);
    return 0;
}

// ---- texture, model, mask pattern -------------------------------------------

int vqe_enc_textureexist(ClientCmdData_t *record, CmdData **list)
{
    // The item can only be read; put, set, assign and default are refused before a message is
    // made.
    if (record == nullptr || list == nullptr || !is_read_verb(record->cmdid))
        return -1;
    CmdData *node = new_header(record, list, row_cmd1(record), row_cmd2(record));
    return node == nullptr ? -1 : send_node(record, node);
}

int vqe_dec_textureexist(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value("vqe_dec_textureexist", true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 8);
    if (!due(flags) || b == nullptr)
        return 0;
    char text[17];
    // Each byte becomes two lower-case hex digits, 0x0A giving "0a", so the text is 16 characters
    // long. The closing zero of each pair is overwritten by the next one, and the last one ends
    // the text.
    for (int i = 0; i < 8; i++)
        snprintf(text + 2 * i, 3, "%02x", b[i]);
    snprintf(value, static_cast<size_t>(size), "%s", text);
    return 0;
}

int vqe_enc_texturename(ClientCmdData_t *record, CmdData **list)
{
    if (record == nullptr || list == nullptr || !is_read_verb(record->cmdid))
        return -1;
    CmdData *node = new_header(record, list, row_cmd1(record), row_cmd2(record));
    if (node == nullptr)
        return -1;
    // The low byte of num_arg2 is part of the query itself, not a value to write; higher bits are
    // dropped.
    add_byte(node, static_cast<uint8_t>(record->num_arg2 & 0xFF));
    return send_node(record, node);
}

int vqe_dec_texturename(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_texturename";
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value(name, true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    // The name fills the 8 bytes of its item; it need not end in a zero.
    constexpr int NAME_SIZE = 8;
    const unsigned char *b = reply_tail(q, NAME_SIZE);
    if (!due(flags) || b == nullptr)
        return 0;
    char text[NAME_SIZE + 1];
    int n = 0;
    // The name ends at the first zero, at a control character or after 8 bytes, whichever comes
    // first. Bytes from 0x80 up are kept as they are.
    while (n < NAME_SIZE && b[n] != 0) {
        if (b[n] < 0x20 || b[n] == 0x7F) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: name ends at the control character [0x%02X].", name, b[n]);
            break;
        }
        text[n] = static_cast<char>(b[n]);
        n++;
    }
    text[n] = '\0';
    snprintf(value, static_cast<size_t>(size), "%s", text);
    return 0;
}

int vqe_enc_model(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_model";
    long v = 0;
    // Also covers a null record or list, so record may be used freely once a node has come back.
    CmdData *node = number_header(name, "model number", record, list, INT32_MIN, INT32_MAX, &v);
    if (node == nullptr)
        return -1;
    if (is_write_verb(record->cmdid)) {
        uint32_t u = static_cast<uint32_t>(static_cast<int32_t>(v));
        // Four bytes, highest first; a negative number goes in two's complement, so -2 is sent as
        // FF FF FF FE.
        for (int shift = 24; shift >= 0; shift -= 8)
            add_byte(node, static_cast<uint8_t>(u >> shift));
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (plain_verb(record->cmdid, node, 2) != 0) {
        return -1;
    }
    return send_node(record, node);
}

int vqe_dec_model(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value("vqe_dec_model", true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 4);
    if (!due(flags) || b == nullptr)
        return 0;
    // 32-bit items come back in host byte order.
    int32_t model = 0;
    // Copied rather than cast, since the tail of the reply need not be aligned for a 32-bit read.
    memcpy(&model, b, sizeof model);
    snprintf(value, static_cast<size_t>(size), "%ld", static_cast<long>(model));
    return 0;
}

int vqe_enc_maskpattern(ClientCmdData_t *record, CmdData **list)
{
    const char *name = "vqe_enc_maskpattern";
    long v = 0;
    CmdData *node = number_header(name, "pattern number", record, list, 0, 9999, &v);
    if (node == nullptr)
        return -1;
    if (is_write_verb(record->cmdid)) {
        // Two BCD bytes, 1234 going as 0x12 0x34; the range check above keeps the number within
        // four digits.
        add_byte(node, bcd_byte(static_cast<int>(v / 100)));
        add_byte(node, bcd_byte(static_cast<int>(v % 100)));
        node->data[VQE_POS_CMD1] |= VQE_WRITE;
    } else if (short_verb(name, record, node) != 0) {
        return -1;
    }
    return send_node(record, node);
}

int vqe_dec_maskpattern(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *name = "vqe_dec_maskpattern";
    static unsigned char q[QUERY_SIZE];
    int flags = read_for_value(name, true, block, entry, value, size, q);
    if (flags == -1)
        return -1;
    const unsigned char *b = reply_tail(q, 2);
    if (!due(flags) || b == nullptr)
        return 0;
    // 16-bit items come back in host byte order.
    uint16_t raw = 0;
    memcpy(&raw, b, sizeof raw);
    // The word is split by value, so the digits come out right on any byte order: 0x0123 gives
    // 123, printed without the leading zero. An illegal digit is logged and leaves the value
    // empty, without failing the call.
    int pattern = bcd4(static_cast<uint8_t>(raw >> 8), static_cast<uint8_t>(raw & 0xFF));
    if (pattern < 0) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal BCD value [0x%04X].", name, raw);
        return 0;
    }
    snprintf(value, static_cast<size_t>(size), "%d", pattern);
    return 0;
}

// ---- default key-frame duration ------------------------------------------------

int vqe_enc_defkfduration(ClientCmdData_t *record, CmdData **list, const uint16_t *ids, int n)
{
    const char *name = "vqe_enc_defkfduration";
    if (record == nullptr || list == nullptr || ids == nullptr || n < 1)
        return -1;
    // Here num_arg1 names the effects processor, and it goes into each header below, so no fan_out
    // follows.
    int unit = record->num_arg1;
    if (unit < 1 || unit > 4) {
        Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal effects processor [%d].", name, unit);
        return -1;
    }
    bool write = is_write_verb(record->cmdid);
    // Checked before the first append, so a refused verb such as assign adds no message.
    if (!write && record->cmdid != CMDID_DEFAULT && !is_read_verb(record->cmdid))
        return -1;
    uint8_t bcd[4] = {};
    if (write) {
        long frames = 0;
        if (!parse_decimal(record->value, 0, INT32_MAX, &frames)) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: illegal duration [%s].", name, record->value);
            return -1;
        }
        // The frame count is split into a time at the current frame rate. At 30 frames per second
        // 110000 frames are 1 hour, 1 minute, 6 seconds and 20 frames, stored as the BCD bytes 20
        // 06 01 01.
        long rate = pnl_read_framerate();
        long hours = frames / (3600 * rate);
        // Hours have just two BCD digits, and bcd_byte would silently drop a third.
        if (hours > 99) {
            Log_Output(3, LOGMOD_VQE_FEAT, "%s: duration [%s] is too long.", name, record->value);
            return -1;
        }
        bcd[0] = bcd_byte(static_cast<int>(frames % rate));
        bcd[1] = bcd_byte(static_cast<int>((frames / rate) % 60));
        bcd[2] = bcd_byte(static_cast<int>((frames / (60 * rate)) % 60));
        bcd[3] = bcd_byte(static_cast<int>(hours));
    }
    // One message for each id, all with the same time. If one header fails, the messages made
    // before it stay in the list.
    for (int i = 0; i < n; i++) {
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (node == nullptr || vqe_pack_vqeheader_with_host_cm(record, node, unit, 0x01) != 0)
            return -1;
        put_be16(node->data + VQE_POS_CMD2, ids[i]);
        if (write) {
            for (uint8_t b : bcd)
                add_byte(node, b);
            node->data[VQE_POS_CMD1] |= VQE_WRITE;
        } else if (record->cmdid == CMDID_DEFAULT) {
            // Default follows the form used by short_verb, an addition of 2 and one zero byte;
            // reads leave the header as packed.
            node->data[VQE_POS_CMD1] = static_cast<uint8_t>((node->data[VQE_POS_CMD1] | VQE_WRITE) + 2);
            add_byte(node, 0);
        }
    }
    return 0;
}
