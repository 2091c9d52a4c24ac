// Engineering Setup@Panel@Prefs/Utility: what the panel's assignable
// buttons do (the preference buttons, the utility module's buttons and the
// key-to-bus buttons, each an action kind and a 32-bit parameter, with
// their labels), the menu short cut and the panel select; and the message
// helpers the panel setup leaves share.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_pnlsetup.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

// ---- shared message helpers ------------------------------------------------------

namespace pnlsetup {

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

bool is_read(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}

bool verb_served(int cmdid) { return is_write(cmdid) || is_read(cmdid) || cmdid == CMDID_ASSIGN; }

// Checks pointers and verb, appends a node to the list and has the header packed into it. The
// header must come before the payload, because append raises the count field it finds there. After
// a non-null return, r, r->cmdargp and list are known to be non-null, and the encoders rely on
// that.
CmdData *open_message(const char *who, int mod, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, mod, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return nullptr;
    // The verb is tested before cmddata_append, so a refused verb leaves the list as it was.
    if (!verb_served(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), mod, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return nullptr;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return nullptr;
    return node;
}

// Keeps two lengths in step: node->length and the big-endian count inside the message at
// PNL_POS_COUNT. Adding one byte and then four raises both by 5. If the bytes would pass
// CMDDATA_SIZE, nothing is changed and false comes back.
bool append(CmdData *node, const void *bytes, int n)
{
    if (node == nullptr || n < 0 || node->length + n > CMDDATA_SIZE)
        return false;
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + n));
    return true;
}
bool append_byte(CmdData *node, uint8_t b) { return append(node, &b, 1); }
bool append_be16(CmdData *node, uint16_t v)
{
    uint8_t b[2];
    put_be16(b, v);
    return append(node, b, 2);
}
bool append_be32(CmdData *node, uint32_t v)
{
    uint8_t b[4];
    put_be32(b, v);
    return append(node, b, 4);
}

void empty_node(CmdData *node)
{
    if (node == nullptr)
        return;
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

// Last step of an encoder, once the payload is in. Put, set and assign get the PNL_WRITE bit; for
// the read verbs the command byte stays as the header packing left it. r and node must be
// non-null.
int close_message(const char *who, int mod, ClientCmdData_t *r, CmdData **list, CmdData *node)
{
    if (is_write(r->cmdid) || r->cmdid == CMDID_ASSIGN)
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    if (log_get_loglevel() <= 0)
        for (const CmdData *n = *list; n != nullptr; n = n->next) {
            printf("%s: *cmddata = ", who);
            for (int i = 0; i < n->length; i++)
                printf("%02X ", n->data[i]);
            printf("\n");
        }
    Log_Output(0, mod, "%s: EXIT", who);
    return 0;
}

// Empties the nodes but leaves them linked, including those that were in the list before this
// message. The fixed -1 lets an encoder refuse with a single return statement.
int refuse_all(CmdData **list)
{
    if (list != nullptr)
        for (CmdData *n = *list; n != nullptr; n = n->next)
            empty_node(n);
    return -1;
}

namespace {
// Reply only points into these static buffers, so an answer holds just until the next dec_read. A
// decoder has to format its value before another one runs.
unsigned char DecQuery[PNL_QUERY_SIZE];
unsigned char DecAnswer[PNL_QUERY_SIZE];
} // namespace

// Makes value an empty string before anything else can fail, so a decoder that stops early still
// leaves a terminated text.
int dec_start(const char *who, int mod, char *value, int size)
{
    Log_Output(0, mod, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    return 0;
}

// The block starts with a big-endian length that does not count its own two bytes, hence the + 2:
// a leading 00 0C stands for 14 bytes, and block->length must be at least 14. The test for fewer
// than two bytes comes first, since get_be16 reads two. rp->query and rp->answer are set only on
// success.
int dec_read(const char *who, int mod, const Clientdmb *block, Reply *rp)
{
    if (block == nullptr || block->length < 2 || get_be16(block->cmd_array) + 2 > block->length) {
        Log_Output(3, mod, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    int length = get_be16(block->cmd_array) + 2;
    if (log_get_loglevel() <= 0) {
        // Each byte takes three characters; the NUL that snprintf adds as a fourth is overwritten
        // by the next byte. Byte 2 lands at offset 0, byte 3 at offset 3.
        char dump[CDMB_CMD_SIZE * 3 + 1] = {};
        for (int i = 2; i < length && i < CDMB_CMD_SIZE; i++)
            snprintf(dump + (i - 2) * 3, 4, "%02X ", block->cmd_array[i]);
        Log_Output(0, mod, "%s: data = %s", who, dump);
    }
    if (pnl_dec_pack_pnlcommand(length, block->cmd_array, DecQuery) != 0) {
        Log_Output(3, mod, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The mirror is asked with a copy, so DecQuery keeps the unpacked request whatever the call
    // writes into DecAnswer. A negative result means failure, otherwise it is a set of flag bits
    // for dec_due.
    memcpy(DecAnswer, DecQuery, sizeof DecAnswer);
    rp->flags = panel_bridgefunc_bufaccess(RD_DATA, DecAnswer);
    if (rp->flags < 0) {
        Log_Output(0, mod, "%s: the panel mirror holds no such item.", who);
        return -1;
    }
    rp->query = DecQuery;
    rp->answer = DecAnswer;
    return 0;
}

// When this is false, the decoder still returns 0 but with an empty value. Callers must tell that
// from a failure, which is -1.
bool dec_due(const Reply &rp) { return (rp.flags & MIF_NEEDSEND) != 0 || TallyMode; }

int dec_done(const char *who, int mod, const char *value)
{
    Log_Output(0, mod, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// Takes the two bytes in the machine's own order, unlike get_be16: on a little-endian machine 03
// 10 gives 0x1003. memcpy allows p to be unaligned.
uint16_t host16(const unsigned char *p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}

} // namespace pnlsetup

using namespace pnlsetup;

namespace {

// ---- the three assignment families ------------------------------------------------

struct Family {
    const char *enc;      // encoder name (its logs)
    const char *dec;      // decoder name
    const char *enclabel; // label encoder name, null for the preference buttons
    const char *declabel;
    int mod;
    // It is also the number of bytes copied to and from label buffers dimensioned by
    // UTL_LABEL_SIZE, so a family must not have a larger value.
    int label_size; // 8 utility module, 4 key-to-bus
};
constexpr Family Prefs{"pnl_enc_prefsassign", "pnl_dec_prefsassign", nullptr, nullptr, LOGMOD_ES_PREFS, 0};
constexpr Family Utility{"pnl_enc_utlassign", "pnl_dec_utlassign", "pnl_enc_utllabel", "pnl_dec_utllabel",
                         LOGMOD_ES_UTILITY, UTL_LABEL_SIZE};
constexpr Family Key2Bus{"pnl_enc_key2busassign", "pnl_dec_key2busassign", "pnl_enc_key2buslabel",
                         "pnl_dec_key2buslabel", LOGMOD_ES_KEY2BUS, KEY2BUS_LABEL_SIZE};

// A decimal byte: digits only, 0..255.
bool decimal_byte(const char *t, uint8_t *out)
{
    if (t == nullptr || *t == '\0')
        return false;
    // end shows where the number stopped: "12x" leaves it on the x and is refused. errno has to be
    // cleared first, because strtol sets it on overflow but does not reset it on success.
    char *end = nullptr;
    errno = 0;
    long v = strtol(t, &end, 10);
    if (errno != 0 || end == t || *end != '\0' || v < 0 || v > 255)
        return false;
    *out = static_cast<uint8_t>(v);
    return true;
}

// The action kind: a decimal number taken as a byte.
bool kind_of(const char *t, unsigned *out)
{
    // The number is cut to its low byte before enc_assign compares it with 4. So "258" counts as
    // kind 2, while "-1" becomes 255 and is refused there.
    if (t == nullptr || *t == '\0')
        return false;
    char *end = nullptr;
    errno = 0;
    long v = strtol(t, &end, 10);
    if (errno != 0 || end == t || *end != '\0')
        return false;
    *out = static_cast<unsigned>(v) & 0xFF;
    return true;
}

// Kind 1: up to eight hexadecimal digits ("0x" allowed); other kinds: a
// signed decimal number that fits 32 bits.
bool parameter_of(unsigned kind, const char *t, uint32_t *out)
{
    if (t == nullptr || *t == '\0')
        return false;
    char *end = nullptr;
    errno = 0;
    if (kind == 1) {
        const char *digits = (t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) ? t + 2 : t;
        // At most eight digits fit 32 bits, so strtoul needs no further check. The digit test also
        // keeps out signs, blanks and a second "0x", which strtoul would accept. A bare "0x" is
        // refused.
        if (*digits == '\0' || strlen(digits) > 8 || strspn(digits, "0123456789abcdefABCDEF") != strlen(digits))
            return false;
        *out = static_cast<uint32_t>(strtoul(digits, &end, 16));
        return true;
    }
    // The range spans signed and unsigned 32-bit numbers, so "-1" and "4294967295" both give FF FF
    // FF FF. dec_assign prints the parameter as signed, so both come back as -1.
    long long v = strtoll(t, &end, 10);
    if (errno != 0 || end == t || *end != '\0' || v < -2147483648LL || v > 4294967295LL)
        return false;
    *out = static_cast<uint32_t>(v);
    return true;
}

// A read sends the button number alone; a write adds the kind and the big-endian parameter. Button
// 5 with kind 2 and parameter 300 gives the payload 05 02 00 00 01 2C.
int enc_assign(const Family &f, ClientCmdData_t *r, CmdData **list)
{
    CmdData *node = open_message(f.enc, f.mod, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid)) {
        Log_Output(0, f.mod, "%s: value = [%s].", f.enc, r->value);
        char buf[CMD_VALUE_SIZE];
        char *fld[3] = {};
        int n = sys_split_fields(r->value, buf, sizeof buf, fld, 3);
        unsigned kind = 0;
        uint32_t param = 0;
        // The button number is already in the node, so failures from here on go through refuse_all
        // and leave no partial message.
        if (n != 2 || !kind_of(fld[0], &kind)) {
            Log_Output(3, f.mod, "%s: illegal value [%s].", f.enc, r->value);
            return refuse_all(list);
        }
        if (kind > 4) {
            Log_Output(3, f.mod, "%s: illegal action kind [%u].", f.enc, kind);
            return refuse_all(list);
        }
        if (!parameter_of(kind, fld[1], &param)) {
            Log_Output(3, f.mod, "%s: illegal parameter [%s].", f.enc, fld[1]);
            return refuse_all(list);
        }
        append_byte(node, static_cast<uint8_t>(kind));
        append_be32(node, param);
    }
    return close_message(f.enc, f.mod, r, list, node);
}

// Returns 0 with an empty value in three cases: nothing is due, the answer is for another button,
// or the kind is above 4.
int dec_assign(const Family &f, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (dec_start(f.dec, f.mod, value, size) != 0)
        return -1;
    Reply rp;
    if (dec_read(f.dec, f.mod, block, &rp) != 0)
        return -1;
    if (!dec_due(rp)) {
        Log_Output(0, f.mod, "%s: no need to update knob value.", f.dec);
        return dec_done(f.dec, f.mod, value);
    }
    const unsigned char *item = rp.answer + PNL_POS_DATA;
    // The message carries only the low byte of num_arg1, so the comparison masks it in the same
    // way. Without an entry the answer is taken as it is.
    if (entry != nullptr && item[0] != (entry->num_arg1 & 0xFF))
        return dec_done(f.dec, f.mod, value);
    unsigned kind = item[1];
    const unsigned char *p = item + 2;
    // Parameter bytes 00 00 01 2C read as "1,0x0000012C" for kind 1 and as "2,300" for kind 2.
    if (kind == 1)
        snprintf(value, static_cast<size_t>(size), "%d,0x%02X%02X%02X%02X", 1, p[0], p[1], p[2], p[3]);
    else if (kind <= 4)
        snprintf(value, static_cast<size_t>(size), "%d,%d", kind, static_cast<int32_t>(get_be32(p)));
    return dec_done(f.dec, f.mod, value);
}

int enc_label(const Family &f, ClientCmdData_t *r, CmdData **list)
{
    CmdData *node = open_message(f.enclabel, f.mod, r, list);
    if (node == nullptr)
        return -1;
    append_byte(node, static_cast<uint8_t>(r->num_arg1 & 0xFF));
    if (is_write(r->cmdid)) {
        Log_Output(0, f.mod, "%s: value = [%s].", f.enclabel, r->value);
        // The label field holds label_size characters: a longer text is
        // cut there, a shorter one padded with NUL.
        char label[UTL_LABEL_SIZE] = {};
        // The field keeps its width whatever the text: with a label_size of 4, "CAMERA" is sent as
        // "CAME" and "PV" as 50 56 00 00. An empty value sends nothing but NULs.
        size_t len = strnlen(r->value, sizeof r->value);
        size_t take = len < static_cast<size_t>(f.label_size) ? len : static_cast<size_t>(f.label_size);
        memcpy(label, r->value, take);
        append(node, label, f.label_size);
    }
    return close_message(f.enclabel, f.mod, r, list, node);
}

int dec_label(const Family &f, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (dec_start(f.declabel, f.mod, value, size) != 0)
        return -1;
    Reply rp;
    if (dec_read(f.declabel, f.mod, block, &rp) != 0)
        return -1;
    if (!dec_due(rp)) {
        Log_Output(0, f.mod, "%s: no need to update knob value.", f.declabel);
        return dec_done(f.declabel, f.mod, value);
    }
    const unsigned char *item = rp.answer + PNL_POS_DATA;
    if (entry != nullptr && item[0] != (entry->num_arg1 & 0xFF))
        return dec_done(f.declabel, f.mod, value);
    // A label that fills its field has no NUL in the message; the extra zeroed byte ends it.
    char label[UTL_LABEL_SIZE + 1] = {};
    memcpy(label, item + 1, static_cast<size_t>(f.label_size));
    snprintf(value, static_cast<size_t>(size), "%s", label);
    return dec_done(f.declabel, f.mod, value);
}

} // namespace

int pnl_enc_prefsassign(ClientCmdData_t *r, CmdData **list) { return enc_assign(Prefs, r, list); }
int pnl_enc_utlassign(ClientCmdData_t *r, CmdData **list) { return enc_assign(Utility, r, list); }
int pnl_enc_key2busassign(ClientCmdData_t *r, CmdData **list) { return enc_assign(Key2Bus, r, list); }
int pnl_dec_prefsassign(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s) { return dec_assign(Prefs, b, e, v, s); }
int pnl_dec_utlassign(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s) { return dec_assign(Utility, b, e, v, s); }
int pnl_dec_key2busassign(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s)
{
    return dec_assign(Key2Bus, b, e, v, s);
}
int pnl_enc_utllabel(ClientCmdData_t *r, CmdData **list) { return enc_label(Utility, r, list); }
int pnl_enc_key2buslabel(ClientCmdData_t *r, CmdData **list) { return enc_label(Key2Bus, r, list); }
int pnl_dec_utllabel(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s) { return dec_label(Utility, b, e, v, s); }
int pnl_dec_key2buslabel(Clientdmb *b, ClientReqDataQueue_t *e, char *v, int s)
{
    return dec_label(Key2Bus, b, e, v, s);
}

// Serves put and set only. Reads and CMDID_ASSIGN, which open_message would let through, are
// refused beforehand, so no node is appended for them.
int pnl_enc_menushortcut(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_menushortcut";
    const int mod = LOGMOD_ES_SHORTCUT;
    if (r == nullptr || !is_write(r->cmdid)) {
        Log_Output(0, mod, "%s: ENTER", who);
        Log_Output(verb_refusal_level(r != nullptr ? r->cmdid : -1), mod, "%s: not supported command, cmdid [%d].",
                   who, r != nullptr ? r->cmdid : -1);
        return -1;
    }
    CmdData *node = open_message(who, mod, r, list);
    if (node == nullptr)
        return -1;
    char buf[CMD_VALUE_SIZE];
    char *fld[3] = {};
    uint8_t a = 0;
    uint8_t b = 0;
    if (sys_split_fields(r->value, buf, sizeof buf, fld, 3) != 2 || !decimal_byte(fld[0], &a) ||
        !decimal_byte(fld[1], &b)) {
        Log_Output(3, mod, "%s: illegal value [%s].", who, r->value);
        return refuse_all(list);
    }
    append_byte(node, a);
    append_byte(node, b);
    return close_message(who, mod, r, list, node);
}

// A read has no payload; a write has a byte and a big-endian 16-bit number. Values 3 and 513 give
// 03 02 01.
int pnl_enc_panelselect(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_panelselect";
    const int mod = LOGMOD_ES_PANELSELECT;
    CmdData *node = open_message(who, mod, r, list);
    if (node == nullptr)
        return -1;
    if (is_write(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        char *fld[3] = {};
        uint8_t a = 0;
        char *end = nullptr;
        // -1 marks failure of whatever sort: a wrong field count, a bad first field or a bad
        // number all end with b at -1, and the one range test below refuses them.
        long b = -1;
        if (sys_split_fields(r->value, buf, sizeof buf, fld, 3) == 2 && decimal_byte(fld[0], &a)) {
            errno = 0;
            b = strtol(fld[1], &end, 10);
            if (errno != 0 || end == fld[1] || *end != '\0')
                b = -1;
        }
        if (b < 0 || b > 0xFFFF) {
            Log_Output(3, mod, "%s: illegal value [%s].", who, r->value);
            return refuse_all(list);
        }
        append_byte(node, a);
        append_be16(node, static_cast<uint16_t>(b));
    }
    return close_message(who, mod, r, list, node);
}

// The queue entry is not used, because the message carries no item number to compare. The bytes 03
// 02 01 are formatted as "3,513".
int pnl_dec_panelselect(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_panelselect";
    const int mod = LOGMOD_ES_PANELSELECT;
    if (dec_start(who, mod, value, size) != 0)
        return -1;
    Reply rp;
    if (dec_read(who, mod, block, &rp) != 0)
        return -1;
    if (!dec_due(rp)) {
        Log_Output(0, mod, "%s: no need to update knob value.", who);
        return dec_done(who, mod, value);
    }
    const unsigned char *item = rp.answer + PNL_POS_DATA;
    snprintf(value, static_cast<size_t>(size), "%d,%d", item[0], get_be16(item + 1));
    return dec_done(who, mod, value);
}

// ---- rows ---------------------------------------------------------------------------

namespace {

// The names "0" .. "255" of the numbered rows.
struct NumberNames {
    char s[256][4];
};
constexpr NumberNames make_number_names()
{
    NumberNames n{};
    // A leading digit is written only when the number is large enough to have it: 207 gives 2,
    // then 20 % 10 = 0, then 7, while 7 gives a single digit.
    for (int i = 0; i < 256; i++) {
        int at = 0;
        if (i >= 100)
            n.s[i][at++] = static_cast<char>('0' + i / 100);
        if (i >= 10)
            n.s[i][at++] = static_cast<char>('0' + (i / 10) % 10);
        n.s[i][at++] = static_cast<char>('0' + i % 10);
        n.s[i][at] = '\0';
    }
    return n;
}
constexpr NumberNames Num = make_number_names();

constexpr uint32_t AID_SETUP = commondata(CD_AID, 0x0A);
constexpr uint32_t AID_OPERATION = commondata(CD_AID, 0x0B);
constexpr uint16_t IR_NONE = 0;


// Rows "0" .. "n-1", num_arg1 = the row's number, then the end row.
template <int N> constexpr std::array<CmdString_t, N + 1> numbered(uint16_t cmd, EncFunc enc, DecFunc dec)
{
    // N may not exceed 256, the number of names in Num. The encoders send num_arg1 as the first
    // payload byte, and the decoders compare it with the answer.
    std::array<CmdString_t, N + 1> t{};
    for (int i = 0; i < N; i++)
        t[static_cast<size_t>(i)] =
            ktr_row_leaf(Num.s[i], commondata(CD_NUMARG1, static_cast<uint32_t>(i)), cmd, 0, enc, dec, -1, IR_PANEL);
    t[N] = KTR_ROW_END;
    return t;
}

constexpr auto PrefsSet_tbl = numbered<16>(0x1035, pnl_enc_prefsassign, pnl_dec_prefsassign);
// Set and Label have the same row count, so a button's assignment and its label are reached under
// the same number. Change both together.
constexpr auto UtlSet_tbl = numbered<192>(0x1036, pnl_enc_utlassign, pnl_dec_utlassign);
constexpr auto UtlLabel_tbl = numbered<192>(0x1037, pnl_enc_utllabel, pnl_dec_utllabel);
constexpr auto Key2BusSet_tbl = numbered<160>(0x1060, pnl_enc_key2busassign, pnl_dec_key2busassign);
constexpr auto Key2BusLabel_tbl = numbered<160>(0x1061, pnl_enc_key2buslabel, pnl_dec_key2buslabel);

// There is no decoder, because pnl_enc_menushortcut refuses reads.
constexpr CmdString_t ShortCut = ktr_row_leaf("Short Cut", AID_OPERATION, 0x0006, 0, pnl_enc_menushortcut, nullptr, -1, IR_NONE);
constexpr CmdString_t PanelSelect =
    ktr_row_leaf("Panel Select", AID_OPERATION, 0x0007, 0, pnl_enc_panelselect, pnl_dec_panelselect, -1, IR_PANEL);

constexpr CmdString_t UtilityModuleAssign_tbl[] = {
    ktr_row_node("Set", AID_SETUP, UtlSet_tbl.data(), IR_PANEL),
    ktr_row_node("Label", AID_SETUP, UtlLabel_tbl.data(), IR_PANEL),
    ShortCut,
    PanelSelect,
    KTR_ROW_END,
};
constexpr CmdString_t Key2BusButtonAssign_tbl[] = {
    ktr_row_node("Set", AID_SETUP, Key2BusSet_tbl.data(), IR_PANEL),
    ktr_row_node("Label", AID_SETUP, Key2BusLabel_tbl.data(), IR_PANEL),
    ShortCut,
    PanelSelect,
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Panel@Prefs/Utility".
const CmdString_t EngSetupV02H04_tbl[] = {
    ktr_row_node("Set", AID_SETUP, PrefsSet_tbl.data(), IR_PANEL),
    ktr_row_node("Utility Module Assign", 0, UtilityModuleAssign_tbl, IR_PANEL),
    ktr_row_node("Key2 Bus Button Assign", 0, Key2BusButtonAssign_tbl, IR_PANEL),
    ShortCut,
    PanelSelect,
    KTR_ROW_END,
};
