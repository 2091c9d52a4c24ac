// Panel button, bus and router assignments: the encoders write panel
// messages (header, index bytes from the path's numbers, then for put and
// set the value), the decoders read the item back from the panel mirror
// and give its text.
#include "varnix/menutree/panel/assign.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"

namespace {

// ---- tables ------------------------------------------------------------------

// Banks and keys of a DSK fader button.
constexpr const char *DskBank_tbl[] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
// Position in this table and in DskBank_tbl is the code put in the message: the encoder finds it
// with word_index and the decoder indexes with it, so the order of the words must not change.
constexpr const char *DskKey_tbl[] = {"Key1", "Key2", "Key3", "Key4"};

// Ten-key default region codes by GXN mode, in button order.
constexpr uint8_t TenKeyGxn0_tbl[] = {1, 2, 3, 0, 255, 4, 5, 6, 7, 67, 32, 33, 34, 35, 96, 36, 37, 38, 39, 97, 64, 65};
constexpr uint8_t TenKeyGxn1_tbl[] = {1, 0, 4, 5, 32, 33, 34, 35, 64, 65, 255, 255};
constexpr uint8_t TenKeyGxn2_tbl[] = {32, 33, 1, 2, 0, 7, 96};
constexpr uint8_t TenKeyGxn3_tbl[] = {1, 0, 128, 4, 5, 6, 8, 9, 10, 11, 69, 97, 64, 65, 67};

// One row per GXN mode. Button i of a row gets number first + i and region code codes[i]. The
// "6444EMemRcl" row starts at 8 and has 15 codes, so it fills buttons 8 to 22, and button 10 gets
// code 128.
struct TenKeyDefault {
    const char *value; // the "Gxn" value that selects the mode
    uint8_t first;     // number of the first button
    const uint8_t *codes;
    // Number of buttons; sizeof gives it directly because the code tables hold single bytes.
    int count;
};
// GxnMode is an index into this table, so moving a row changes the mode numbers that
// pnl_10keybutton_gxn_mode reports. Row 0 is the mode in force at start and after
// pnl_assign_reset.
constexpr TenKeyDefault TenKeyDefault_tbl[] = {
    {"false", 1, TenKeyGxn0_tbl, static_cast<int>(sizeof TenKeyGxn0_tbl)},
    {"true", 1, TenKeyGxn1_tbl, static_cast<int>(sizeof TenKeyGxn1_tbl)},
    {"6444ERegSel", 1, TenKeyGxn2_tbl, static_cast<int>(sizeof TenKeyGxn2_tbl)},
    {"6444EMemRcl", 8, TenKeyGxn3_tbl, static_cast<int>(sizeof TenKeyGxn3_tbl)},
};
constexpr int GXN_MODES = static_cast<int>(sizeof TenKeyDefault_tbl / sizeof TenKeyDefault_tbl[0]);

// Router source button names are read in blocks of buttons.
struct RouterBlock {
    uint8_t first;
    uint8_t last;
};
// Indexed by the zero-based block number of the path. Button numbers are 1-based and both ends are
// included; the last block is shorter because it ends at ROUTER_BUTTONS.
constexpr RouterBlock RouterBlock_tbl[] = {
    {1, 24},    // BLOCK 0
    {25, 48},   // BLOCK 1
    {49, 72},   // BLOCK 2
    {73, 96},   // BLOCK 3
    {97, 120},  // BLOCK 4
    {121, 128}, // BLOCK 5
};
constexpr int ROUTER_BLOCKS = static_cast<int>(sizeof RouterBlock_tbl / sizeof RouterBlock_tbl[0]);

// Size of the name field in the message. A name that fills all 17 bytes has no terminating zero,
// so readers must bound the length themselves.
constexpr int ROUTER_NAME = 17;
constexpr int ROUTER_TABLES = 5;
constexpr int ROUTER_BUTTONS = 128;
constexpr int DATA8_SIZE = 8;
constexpr int KEYTRANS_KEYS = 16;

// The GXN mode the ten-key default follows.
int GxnMode = 0;

// ---- message nodes -------------------------------------------------------------

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// The test relies on the numeric order of the CMDID constants: ids from CMDID_ADD to
// CMDID_INITREAD pass, except the span CMDID_UNKNOWN to CMDID_LASTREF inside them. An id inserted
// in the enumeration changes what is accepted here.
bool verb_refused(int cmdid)
{
    return cmdid < CMDID_ADD || cmdid > CMDID_INITREAD || (cmdid >= CMDID_UNKNOWN && cmdid <= CMDID_LASTREF);
}

// Adds n bytes and keeps node->length and the message's own count field in step. The header must
// already be packed, since the count is raised from the value stored there. When the bytes would
// pass CMDDATA_SIZE, nothing is copied and neither length changes.
bool append(CmdData *node, const void *bytes, int n)
{
    if (n < 0 || node->length + n > CMDDATA_SIZE)
        return false;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + n));
    return true;
}
bool append_byte(CmdData *node, uint8_t b) { return append(node, &b, 1); }

// The node is cleared but not unlinked: it stays in the caller's list with length 0.
void empty_node(CmdData *node)
{
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

// Marks the message as a write in its command byte. The bits already there are kept, so the header
// has to be packed first; setting the mark twice does no harm.
void set_write(CmdData *node) { node->data[PNL_POS_CMD] |= PNL_WRITE; }

// Dumps the whole list, including nodes that were in it before the current leaf added its own.
// Nothing is printed unless the log level is 0 or lower.
void log_cmddata(const char *who, const CmdData *list)
{
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// The first message of a leaf: a node with the header; null (logged) for
// a verb outside the panel encoders' rules or a missing record.
CmdData *open_message(const char *who, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return nullptr;
    // The verb is checked before a node is added, so a refused verb leaves the list as it was.
    if (verb_refused(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_ASSIGN, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return nullptr;
    }
    // From here on the node belongs to the list. If packing the header fails, the leaf gets null
    // and returns -1, with the node still linked.
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return nullptr;
    return node;
}

// Ends a message: put and set after their value, assign, and the reads.
int close_message(const char *who, ClientCmdData_t *r, CmdData **list, CmdData *node)
{
    // An assign gets the write mark too, although the encoders append value bytes for put and set
    // alone. Reads go out with the mark unset.
    if (is_write(r->cmdid) || r->cmdid == CMDID_ASSIGN)
        set_write(node);
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: EXIT", who);
    return 0;
}

// Refuses a write: nothing is sent and the encoder fails.
int refuse(const char *who, CmdData *node, const char *what, const char *value)
{
    Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal %s [%s], nothing sent.", who, what, value);
    // Index bytes, and perhaps part of the value, may already be in the node, so it is cleared
    // rather than left as a half-built message.
    empty_node(node);
    return -1;
}

// A view into the record, not a copy: it is valid as long as the record's value is unchanged. The
// length is bounded by the array, so a value without a terminating zero is handled as well.
std::string_view value_of(const ClientCmdData_t *r) { return {r->value, strnlen(r->value, sizeof r->value)}; }

// Index of text in a word table, -1 when it is none.
template <size_t N> int word_index(const char *const (&tbl)[N], std::string_view text)
{
    // The comparison is exact, including case and blanks: "Key1" is found at 0, while "key1" and
    // "Key1 " give -1.
    for (size_t i = 0; i < N; i++)
        if (text == tbl[i])
            return static_cast<int>(i);
    return -1;
}

// One to max_digits hexadecimal digits, nothing else.
bool hex_digits_of(std::string_view t, int max_digits, uint32_t *out)
{
    // The prefix is removed before the length check, so it does not count as digits: "0x1F" passes
    // with max_digits 2, and "0x" alone fails as empty.
    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X'))
        t.remove_prefix(2);
    if (t.empty() || t.size() > static_cast<size_t>(max_digits))
        return false;
    // Each digit shifts the earlier ones up by four bits: "1F" gives 1, then 0x1F. Callers ask for
    // at most 8 digits, which is what 32 bits hold. On a bad digit *out is left untouched.
    uint32_t v = 0;
    for (char c : t) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0)
            return false;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    *out = v;
    return true;
}

// Appends the codes of n value texts separated by "," (the last text is
// the rest of the value), each through the panel's value conversion;
// false when a text is missing or does not convert (logged).
bool append_codes(const char *who, CmdData *node, const char *value, int n)
{
    // Commas are overwritten with zeros below, so the split works on a copy and the record's value
    // stays whole for the log line and later use.
    char work[CMD_VALUE_SIZE];
    snprintf(work, sizeof work, "%s", value);
    char *p = work;
    for (int i = 0; i < n; i++) {
        char *text = p;
        // The last text is not searched for a comma. With n = 2, "A,B,C" is split into "A" and
        // "B,C", and the conversion decides whether the second one is acceptable.
        if (i < n - 1) {
            char *comma = strchr(p, ',');
            if (comma == nullptr) {
                Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: value [%s] does not hold %d texts separated by \",\".", who,
                           value, n);
                return false;
            }
            *comma = '\0';
            p = comma + 1;
        }
        // The conversion leaves the code just behind the message, at data[length], so there must
        // be room for that byte before the call.
        if (node->length >= CMDDATA_SIZE ||
            pnl_convert_byte_std(node->data + 1, text, PNL_TEXT2CODE, CMD_VALUE_SIZE) != 0)
            return false;
        // The code already sits at this position; appending it onto itself is what moves the
        // length and the count past it. The next conversion then works one byte further on.
        append_byte(node, node->data[node->length]);
    }
    return true;
}

// A name of at most `width` characters, zero padded to `width` bytes;
// a longer text is cut (logged).
void append_name(const char *who, CmdData *node, const char *value, int width)
{
    // width must not exceed this buffer; the callers pass 8 and 17. The zero fill provides the
    // padding, so a name of 3 characters in an 8-byte field is followed by 5 zeros.
    char area[32] = {};
    size_t len = strnlen(value, CMD_VALUE_SIZE);
    if (len > static_cast<size_t>(width))
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: text [%s] longer than %d characters, cut.", who, value, width);
    memcpy(area, value, len < static_cast<size_t>(width) ? len : static_cast<size_t>(width));
    append(node, area, width);
}

// ---- decoders ------------------------------------------------------------------

unsigned char AsgQuery[PNL_QUERY_SIZE];
// Both buffers are shared by the decoders in this namespace and overwritten by the next
// read_reply. Pointers from tail_of point into AsgAnswer, so they must be used before another item
// is read, and two decodes must not run at once.
unsigned char AsgAnswer[PNL_QUERY_SIZE];

// Describes the item now in AsgQuery and AsgAnswer. Both sizes are whole message lengths, so
// answer - request is the number of bytes the mirror added.
struct Reply {
    int flags;
    int request; // bytes of the request
    int answer;  // bytes of the answer (the request and what the mirror added)
};

// Empties the output before anything can fail. A decoder that stops early or has nothing to report
// therefore hands back an empty text instead of the caller's old one.
int start(const char *who, char *value, int size)
{
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

// Repacks the block's first stored request and reads it from the mirror;
// -1 when the repack fails or the mirror holds no such item (logged).
int read_reply(const char *who, const Clientdmb *block, Reply *rp)
{
    // The tests run left to right: the block must hold the two length bytes before they are read,
    // and the whole frame before it is repacked. A frame length of 8 needs 10 bytes in the block.
    if (block == nullptr || block->length < 2 || get_be16(block->cmd_array) + 2 > block->length ||
        pnl_dec_pack_pnlcommand(get_be16(block->cmd_array) + 2, block->cmd_array, AsgQuery) != 0) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The mirror works on a copy, because the untouched query is needed afterwards to tell how
    // long the request was.
    memcpy(AsgAnswer, AsgQuery, sizeof AsgAnswer);
    rp->flags = panel_bridgefunc_bufaccess(RD_DATA, AsgAnswer);
    if (rp->flags < 0) {
        Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: the panel mirror holds no such item.", who);
        return -1;
    }
    // The count leaves out the first four bytes of the message, hence the + 4: a count of 5 means
    // a message of 9 bytes.
    rp->request = get_be16(AsgQuery + PNL_POS_COUNT) + 4;
    int answer = get_be16(AsgAnswer + PNL_POS_COUNT) + 4;
    // Capped at the buffer size, so a position computed from the answer length does not run past
    // the end of AsgAnswer.
    rp->answer = answer > PNL_QUERY_SIZE ? PNL_QUERY_SIZE : answer;
    return 0;
}

// Decides whether the item's text is given out: either the mirror flagged it as needing to be
// sent, or TallyMode is on. When it is false the decoders still succeed, with an empty value.
bool report(const Reply &rp) { return (rp.flags & MIF_NEEDSEND) != 0 || TallyMode; }

// The last width bytes the mirror added, or null when it added fewer.
const unsigned char *tail_of(const char *who, const Reply &rp, int width)
{
    // Counting from the end skips extra bytes the mirror may put before the value. With a request
    // of 9 bytes, an answer of 12 and width 2, the result points at bytes 10 and 11.
    if (rp.answer - rp.request >= width)
        return AsgAnswer + rp.answer - width;
    Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: reply of [%d] bytes, [%d] needed.", who, rp.answer - rp.request, width);
    return nullptr;
}

// The text of the answer's code byte `at` (from the first byte the mirror
// added) through the panel's value conversion; empty when it has none.
void code_text(const Reply &rp, int at, char *text, int size)
{
    static unsigned char msg[PNL_QUERY_SIZE];
    // The count is shortened below, so this is done on a copy; AsgAnswer keeps its full length for
    // the next code.
    memcpy(msg, AsgAnswer, sizeof msg);
    // The conversion reads the message's last byte: end the message there.
    put_be16(msg + PNL_POS_COUNT, static_cast<uint16_t>(rp.request + at + 1 - 4));
    pnl_convert_byte_std(msg + 1, text, PNL_CODE2TEXT, size);
}

int done(const char *who, const char *value)
{
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// The texts of n code bytes, joined with ",".
int dec_codes(const char *who, Clientdmb *block, char *value, int size, int n)
{
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, &rp) != 0)
        return -1;
    if (report(rp) && tail_of(who, rp, n) != nullptr) {
        // Offset of the first code among the added bytes. If the mirror added 5 bytes and n is 4,
        // it is 1, so the last four are converted, matching what tail_of checked.
        int first = rp.answer - rp.request - n;
        int used = 0;
        for (int i = 0; i < n; i++) {
            char text[17];
            code_text(rp, first + i, text, sizeof text);
            int w = snprintf(value + used, static_cast<size_t>(size - used), i == 0 ? "%s" : ",%s", text);
            // When the output is full, snprintf has already cut and terminated the text, so the
            // loop just stops. Going on would let used pass size and make the remaining size
            // wrong.
            if (w < 0 || w >= size - used)
                break;
            used += w;
        }
    }
    return done(who, value);
}

} // namespace

// ---- DSK fader buttons -----------------------------------------------------------

int pnl_enc_dskfaderbtnassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_dskfaderbtnassign";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    // Module and key are zero-based and have four values each; the check covers reads as well as
    // writes.
    if (r->num_arg1 > 3 || r->num_arg2 > 3) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal module [%d] or key [%d].", who, r->num_arg1, r->num_arg2);
        empty_node(node);
        return -1;
    }
    append_byte(node, static_cast<uint8_t>(r->num_arg1));
    append_byte(node, static_cast<uint8_t>(r->num_arg2));
    if (is_write(r->cmdid)) {
        std::string_view v = value_of(r);
        // Splits at the first comma. "M/E-1,Key2" gives bank 1 and key 1, appended in that order;
        // either word missing from its table refuses the whole write.
        size_t comma = v.find(',');
        if (comma == std::string_view::npos)
            return refuse(who, node, "bank and key", r->value);
        int bank = word_index(DskBank_tbl, v.substr(0, comma));
        int key = word_index(DskKey_tbl, v.substr(comma + 1));
        if (bank < 0 || key < 0)
            return refuse(who, node, "bank and key", r->value);
        append_byte(node, static_cast<uint8_t>(bank));
        append_byte(node, static_cast<uint8_t>(key));
    }
    return close_message(who, r, list, node);
}

int pnl_dec_dskfaderbtnassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_dskfaderbtnassign";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, &rp) != 0)
        return -1;
    if (!report(rp)) {
        Log_Output(0, LOGMOD_PNL_ASSIGN, "pnl_dec_dskfaderbtnassign: no need to update knob value.");
        return 0;
    }
    if (const unsigned char *b = tail_of(who, rp, 2)) {
        // The item is kept in host order: the bank is its high byte.
        uint16_t v;
        // Copied with memcpy because the two bytes need not be aligned for a 16-bit load. On a
        // little-endian machine the bytes 01 02 give 0x0201: bank 2, key 1, or "M/E-2,Key2".
        memcpy(&v, b, 2);
        unsigned bank = v >> 8, key = v & 0xFF;
        // The numbers index the word tables, so a value outside them is dropped and the text stays
        // empty while the decoder still succeeds.
        if (bank <= 3 && key <= 3)
            snprintf(value, static_cast<size_t>(size), "%s,%s", DskBank_tbl[bank], DskKey_tbl[key]);
    }
    return done(who, value);
}

// ---- compact key modules and ten-key regions ---------------------------------------

// The row's number byte, then (writes) n button codes from the value.
static int enc_numarg1_codes(const char *who, ClientCmdData_t *r, CmdData **list, int n)
{
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    // Some codes may have been appended before one failed, so the node is emptied. The result is 0
    // here, unlike the -1 that refuse gives for a bad value.
    if (is_write(r->cmdid) && !append_codes(who, node, r->value, n)) {
        empty_node(node);
        return 0;
    }
    return close_message(who, r, list, node);
}

int pnl_enc_ky_assign_data2_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    return enc_numarg1_codes("pnl_enc_ky_assign_data2_with_numarg1", r, list, 2);
}

int pnl_dec_ky_assign_data2_with_numarg1(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_codes("pnl_dec_ky_assign_data2_with_numarg1", block, value, size, 2);
}

int pnl_enc_10keybuttonassign(ClientCmdData_t *r, CmdData **list)
{
    return enc_numarg1_codes("pnl_enc_10keybuttonassign", r, list, 4);
}

int pnl_dec_10keybuttonassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    return dec_codes("pnl_dec_10keybuttonassign", block, value, size, 4);
}

// Writes the default region of each ten-key button, one message per button, from the row GxnMode
// selects. The record's value is not looked at, so pnl_enc_10keybutton_gxn has to run first for
// another mode to take effect.
int pnl_enc_10keybutton_default(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_10keybutton_default";
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_ASSIGN, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (GxnMode < 0 || GxnMode >= GXN_MODES) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal GXN mode [%d], nothing sent.", who, GxnMode);
        return 0;
    }
    const TenKeyDefault &d = TenKeyDefault_tbl[GxnMode];
    for (int i = 0; i < d.count; i++) {
        CmdData *node = cmddata_append(list, nullptr, 0);
        if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
            return -1;
        // In mode 0 the first three messages carry 1 1, 2 2 and 3 3, and the fourth carries 4 0:
        // the button number, then its region code.
        append_byte(node, static_cast<uint8_t>(d.first + i));
        append_byte(node, d.codes[i]);
        set_write(node);
    }
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: EXIT (GXN mode [%d], [%d] buttons).", who, GxnMode, d.count);
    return 0;
}

// Sends no message: it only stores the mode that later default writes follow. The value must equal
// a table word exactly; on any other text the old mode stays and the call fails.
int pnl_enc_10keybutton_gxn(ClientCmdData_t *r, CmdData **)
{
    const char *who = "pnl_enc_10keybutton_gxn";
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_ASSIGN, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    for (int m = 0; m < GXN_MODES; m++)
        if (strcmp(r->value, TenKeyDefault_tbl[m].value) == 0) {
            GxnMode = m;
            Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: EXIT (GXN mode [%d]).", who, GxnMode);
            return 0;
        }
    Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal value [%s], GXN mode stays [%d].", who, r->value, GxnMode);
    return -1;
}

int pnl_enc_regselall_defaultrecall(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_regselall_defaultrecall";
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_ASSIGN, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    // The message is the bare header. Since put and set are the only verbs let through, it leaves
    // with the write mark set.
    return close_message(who, r, list, node);
}

// ---- key trans link and next trans all ------------------------------------------------

int pnl_enc_keytranslink(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_keytranslink";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    int n = r->num_arg1;
    // Checked for reads too: a key of 16 or more would otherwise wrap round onto a valid module,
    // as 16 gives (4 + 1) % 4 = 1.
    if (n >= KEYTRANS_KEYS) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal key number [%d], 0 to %d only.", who, n, KEYTRANS_KEYS - 1);
        empty_node(node);
        return -1;
    }
    // Keys 0-3 are module 1, 4-7 module 2, 8-11 module 3, 12-15 module 0.
    append_byte(node, static_cast<uint8_t>((n / 4 + 1) % 4));
    // The low two bits are the key within its module. Key 5 is sent as module 2, key 1, and key 13
    // as module 0, key 1.
    append_byte(node, static_cast<uint8_t>(n & 3));
    if (is_write(r->cmdid)) {
        uint32_t link = 0;
        if (!hex_digits_of(value_of(r), 2, &link))
            return refuse(who, node, "link byte", r->value);
        append_byte(node, static_cast<uint8_t>(link));
    }
    return close_message(who, r, list, node);
}

int pnl_dec_keytranslink(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "pnl_dec_keytranslink";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, &rp) != 0)
        return -1;
    // Module and key are taken from the request's own bytes, so it must be long enough to hold
    // both.
    if (rp.request < PNL_POS_DATA + 2) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: request of [%d] bytes has no module and key.", who, rp.request);
        return -1;
    }
    unsigned module = AsgAnswer[PNL_POS_DATA], key = AsgAnswer[PNL_POS_DATA + 1];
    if (module > 3) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal module [%u].", who, module);
        return -1;
    }
    // Undoes the encoder's numbering: module 2 with key 1 gives 4 + 1 = 5, and module 0 with key 1
    // gives 13. The two mappings must be changed together.
    static constexpr unsigned FirstKey[4] = {12, 0, 4, 8};
    const unsigned char *b = report(rp) ? tail_of(who, rp, 1) : nullptr;
    // The answer is used only if it is for the key this entry subscribed to; for another key the
    // text stays empty and the result is 0. A byte 0x0A is given as "0A" followed by a blank.
    if (b != nullptr && entry != nullptr && FirstKey[module] + key == entry->num_arg1)
        snprintf(value, static_cast<size_t>(size), "%02X ", b[0]);
    return done(who, value);
}

int pnl_enc_nexttransall(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_nexttransall";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    if (is_write(r->cmdid)) {
        // num_arg1 is a bit mask within one byte, not an index. Zero would change nothing, and a
        // higher bit has no place in the byte sent.
        if (r->num_arg1 == 0 || r->num_arg1 > 0xFF) {
            Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal bit [0x%X].", who, r->num_arg1);
            empty_node(node);
            return -1;
        }
        // The message carries the whole byte, so the current state is read and one mask changed in
        // it. From 0x05, "true" with mask 0x02 sends 0x07, and "false" with mask 0x04 sends 0x01.
        unsigned cur = static_cast<unsigned>(pnl_read_nexttrans()) & 0xFF;
        // Any text other than exactly "true" clears the bits.
        if (strcmp(r->value, "true") == 0)
            cur |= r->num_arg1;
        else
            cur &= ~static_cast<unsigned>(r->num_arg1);
        append_byte(node, static_cast<uint8_t>(cur));
    }
    return close_message(who, r, list, node);
}

int pnl_dec_nexttransall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "pnl_dec_nexttransall";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, &rp) != 0)
        return -1;
    const unsigned char *b = report(rp) ? tail_of(who, rp, 1) : nullptr;
    // Several entries can share the same byte, each picking its own bits through num_arg1: with
    // 0x05, mask 0x04 reads "true" and mask 0x02 "false".
    if (b != nullptr && entry != nullptr)
        snprintf(value, static_cast<size_t>(size), "%s", (b[0] & entry->num_arg1) != 0 ? "true" : "false");
    return done(who, value);
}

// ---- key-unit configuration, protect status, 32-bit values --------------------------

int pnl_enc_data8_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_data8_with_numarg1";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid))
        append_name(who, node, r->value, DATA8_SIZE);
    return close_message(who, r, list, node);
}

int pnl_enc_data4_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_data4_with_numarg1";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid)) {
        uint32_t v = 0;
        if (!hex_digits_of(value_of(r), 8, &v))
            return refuse(who, node, "hexadecimal value", r->value);
        uint8_t b[4];
        // Sent high byte first and always as four bytes, however few digits were given: "1234"
        // becomes 00 00 12 34.
        put_be32(b, v);
        append(node, b, 4);
    }
    return close_message(who, r, list, node);
}

// ---- router ---------------------------------------------------------------------

int pnl_enc_byte_with_xpt(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_byte_with_xpt";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, 0);
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid)) {
        // The code is left at data[length], as in append_codes. A text that does not convert
        // empties the node and returns 0.
        if (pnl_convert_byte_std(node->data + 1, r->value, PNL_TEXT2CODE, CMD_VALUE_SIZE) != 0) {
            empty_node(node);
            return 0;
        }
        append_byte(node, node->data[node->length]);
    }
    return close_message(who, r, list, node);
}

int pnl_enc_data17_name_with_router(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_data17_name_with_router";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, 0);
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid))
        append_name(who, node, r->value, ROUTER_NAME);
    return close_message(who, r, list, node);
}

int pnl_enc_data17_name_tbl_with_router(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_data17_name_tbl_with_router";
    CmdData *node = open_message(who, r, list);
    if (node == nullptr)
        return -1;
    // Table and button are 1-based in the path and go into the message unchanged, for reads as
    // well as writes.
    if (r->num_arg1 < 1 || r->num_arg1 > ROUTER_TABLES || r->num_arg2 < 1 || r->num_arg2 > ROUTER_BUTTONS) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal table [%d] or button [%d].", who, r->num_arg1, r->num_arg2);
        empty_node(node);
        return -1;
    }
    append_byte(node, 0);
    append_byte(node, static_cast<uint8_t>(r->num_arg1));
    append_byte(node, static_cast<uint8_t>(r->num_arg2));
    if (is_write(r->cmdid))
        append_name(who, node, r->value, ROUTER_NAME);
    return close_message(who, r, list, node);
}

int pnl_enc_data17_name_block_with_router(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_data17_name_block_with_router";
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // A block is only asked for, never written, so no verb but add is accepted and the write mark
    // is not set.
    if (r->cmdid != CMDID_ADD) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_PNL_ASSIGN, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // The block number indexes RouterBlock_tbl, so it must be checked first. This comes before the
    // node is added, so a refusal leaves the list unchanged.
    if (r->num_arg1 < 1 || r->num_arg1 > ROUTER_TABLES || r->num_arg2 >= ROUTER_BLOCKS) {
        Log_Output(3, LOGMOD_PNL_ASSIGN, "%s: illegal table [%d] or block [%d].", who, r->num_arg1, r->num_arg2);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    const RouterBlock &b = RouterBlock_tbl[r->num_arg2];
    // Requests a range of names in one message: table 2 with block 5 gives the bytes 0, 2, 121,
    // 128.
    const uint8_t body[4] = {0, static_cast<uint8_t>(r->num_arg1), b.first, b.last};
    append(node, body, 4);
    log_cmddata(who, *list);
    Log_Output(0, LOGMOD_PNL_ASSIGN, "%s: EXIT", who);
    return 0;
}

int pnl_dec_data17(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_data17";
    if (start(who, value, size) != 0)
        return -1;
    Reply rp;
    if (read_reply(who, block, &rp) != 0)
        return -1;
    const unsigned char *b = report(rp) ? tail_of(who, rp, ROUTER_NAME) : nullptr;
    if (b != nullptr) {
        const char *name = reinterpret_cast<const char *>(b);
        // A full field has no terminating zero, so the length is limited to 17 bytes; shorter
        // names end at their first zero. A name longer than the output is cut by snprintf.
        snprintf(value, static_cast<size_t>(size), "%.*s", static_cast<int>(strnlen(name, ROUTER_NAME)), name);
    }
    return done(who, value);
}

int pnl_10keybutton_gxn_mode() { return GxnMode; }

void pnl_assign_reset() { GxnMode = 0; }
