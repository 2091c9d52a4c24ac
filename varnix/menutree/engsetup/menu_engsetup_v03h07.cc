// Engineering Setup@Switcher@Device Interface: the switcher's GPI inputs
// and outputs (trigger types, action lists, test fire), its remote ports
// and their AUX control, the kind, keys and SDI connections of the
// effects processors it drives, and the format-converter pairs of its GPI
// ports.
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"

#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/menutree/engsetup/menu_engsetup_common.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/swr_values.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The item kinds written in place of cmd2.
enum : int { KIND_IN_TRIGGER = 0, KIND_IN_ACTION = 1, KIND_OUT_TRIGGER = 2, KIND_OUT_ACTION = 3, KIND_FC = 4 };

using namespace dcu_verb;

// Appends a byte and raises the count in the header with it, so the two cannot drift apart. Only
// the low 8 bits are kept. A full node takes neither the byte nor the count.
void node_byte(CmdData *node, unsigned v)
{
    if (node->length >= CMDDATA_SIZE)
        return;
    node->data[node->length++] = static_cast<uint8_t>(v & 0xFF);
    node->data[KTR_POS_COUNT] = static_cast<uint8_t>(node->data[KTR_POS_COUNT] + 1);
}
// Turns a read into a write or an assign. The encoders call it only after the value has passed its
// checks.
void node_write(CmdData *node) { node->data[KTR_POS_CMD1] = static_cast<uint8_t>(node->data[KTR_POS_CMD1] | KTR_WRITE); }

// A new node with the header, cmd2 replaced by kind, then the port bit.
CmdData *start(ClientCmdData_t *r, CmdData **list, int kind)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0)
        return nullptr;
    // The kind takes the place of the row's cmd2. Encoders whose rows keep an entry number there
    // must add it again as a data byte.
    node->data[KTR_POS_CMD2] = static_cast<uint8_t>(kind);
    // First data byte after the header; the entry number and the values follow it, and the
    // decoders' length checks count on that order.
    node_byte(node, r->num_arg2);
    return node;
}

// Fan-out to the switchers and the closing log lines.
int finish(const char *who, int module, ClientCmdData_t *r, CmdData **list)
{
    // Set before the request is passed on, so the messages are handled under this pid and not
    // under the one the request came with.
    r->pid = 3;
    if (ktr_update_cmddata_host(r, *list) != 0)
        return -1;
    ktr_log_cmddata(who, *list);
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

// A number of the given base (hexadecimal: an optional "0x" in front);
// an empty text is 0. false when the text is no number.
bool number(const char *text, int base, unsigned long *out)
{
    const char *p = text;
    while (*p == ' ')
        p++;
    // The prefix is skipped before the empty test, so "0x" alone also reads as 0.
    if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    if (*p == '\0') {
        *out = 0;
        return true;
    }
    // strtoul would accept a sign and wrap a negative number round, so signs are refused here. Ten
    // characters are enough for 4294967295; trailing blanks count towards the limit.
    if (*p == '-' || *p == '+' || strlen(p) > 10)
        return false;
    char *end = nullptr;
    // strtoul reports overflow through errno and does not clear it on success, so an old error
    // would otherwise be taken for a new one.
    errno = 0;
    unsigned long v = strtoul(p, &end, base);
    while (*end == ' ')
        end++;
    // Anything left after the digits and blanks makes the text illegal, as in "12a"; text without
    // a digit fails here too, since end has not moved.
    if (errno != 0 || *end != '\0')
        return false;
    *out = v;
    return true;
}

// Decimal fields cut at runs of "," and blanks (missing = 0), each taken
// as its low 8 bits; false (logged) for too many fields or a field that
// is no number.
bool decimal_fields(const char *who, int module, const char *value, unsigned *out, int n)
{
    char buf[CMD_VALUE_SIZE];
    // Eight slots, so n may be at most 8; the callers ask for 4 and 2.
    char *f[8];
    int got = sys_split_fields(value, buf, sizeof buf, f, n);
    if (got < 0) {
        Log_Output(3, module, "%s: illegal value [%s].", who, value);
        return false;
    }
    for (int i = 0; i < n; i++) {
        unsigned long v = 0;
        // Fields past the last one given keep v = 0, so "6" is read as 6,0,0,0 by the action
        // encoder.
        if (i < got && !number(f[i], 10, &v)) {
            Log_Output(3, module, "%s: illegal value [%s].", who, value);
            return false;
        }
        out[i] = static_cast<unsigned>(v & 0xFF);
    }
    return true;
}

// ---- action checks --------------------------------------------------------------------

// One argument's test.
enum ArgTest : uint8_t {
    A_ZERO,      // must be 0
    A_BELOW,     // below lim
    A_RANGE,     // lo..lim
    A_NOTZERO,   // not 0
    A_NOTBOTH0,  // arguments 1 and 2 not both 0 (argument 2 not tested)
    A_KEYBITS,   // 1, 2, 4 or 8
    A_ANY,       // not tested
};
// lim is exclusive for A_BELOW and inclusive for A_RANGE; lo counts only for A_RANGE. reason is
// the text logged when the test fails and plays no part in the decision.
struct ArgRule {
    ArgTest test;
    uint8_t lo;
    uint8_t lim;
    const char *reason;
};
// arg[k] tests argument k + 1 of the action. The tables are searched from the top and the first
// row whose range holds the action decides alone.
struct ActionRow {
    uint8_t first; // actions first..last share the rule
    uint8_t last;
    ArgRule arg[3];
};

constexpr ArgRule Z1{A_ZERO, 0, 0, "arg1 must be 0."};
constexpr ArgRule Z2{A_ZERO, 0, 0, "arg2 must be 0."};
constexpr ArgRule Z3{A_ZERO, 0, 0, "arg3 must be 0."};
// Used where an action needs a register, 1 to 99. REG0 is its counterpart for actions that take
// none and must send 0.
constexpr ArgRule REG{A_RANGE, 1, 99, "Illegal Reg No."};
constexpr ArgRule REG0{A_ZERO, 0, 0, "Register No. must be 0."};
constexpr ArgRule SKIP{A_ANY, 0, 0, ""};
// Looks at arguments 1 and 2 together, so the rows that use it put SKIP in second place to avoid
// testing argument 2 on its own.
constexpr ArgRule REGION{A_NOTBOTH0, 0, 0, "Illegal Region."};

// The rows do not overlap, so their order is free. Numbers in no row, such as 8, 9, 19, 20, 26 and
// 27, are refused as illegal actions. For actions 3 and 4 argument 2 may be 0 to 3.
constexpr ActionRow InputActions[] = {
    {0, 0, {Z1, Z2, Z3}},
    {1, 2, {{A_BELOW, 0, 8, "Illegal Me No.."}, Z2, Z3}},
    {3, 4, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_BELOW, 0, 4, "arg2 must be 0."}, Z3}},
    {5, 5, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_BELOW, 0, 4, "Illegal Key No."}, REG}},
    {6, 7, {{A_ZERO, 0, 0, "Illegal Me No.."}, Z2, Z3}},
    {10, 12, {{A_BELOW, 0, 2, "Illegal FM Ch."}, Z2, Z3}},
    {32, 33, {{A_BELOW, 0, 2, "Illegal FM Ch."}, Z2, Z3}},
    {13, 15, {REGION, SKIP, REG}},
    {16, 18, {REGION, SKIP, REG0}},
    {25, 25, {REGION, SKIP, REG0}},
    {21, 21, {{A_BELOW, 0, 14, "Illegal vfmt_c."}, {A_BELOW, 0, 14, "Illegal vfmt_o."}, Z3}},
    {22, 23, {REGION, SKIP, Z3}},
    {24, 24, {{A_BELOW, 0, 2, "Illegal level value.."}, Z2, Z3}},
    {28, 28, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_KEYBITS, 0, 0, "arg2 must be 0."}, Z3}},
    {29, 31, {{A_BELOW, 0, 8, "Illegal FM."}, Z2, Z3}},
};

constexpr ArgRule REGION1{A_NOTZERO, 0, 0, "Illegal Region1."};
// Output actions have rules of their own: 8, 19 and 20 exist only here, while 10 to 13 and
// everything above 20 are missing. REGION1 wants argument 1 to be nonzero by itself, since
// argument 2 must be 0 in these rows.
constexpr ActionRow OutputActions[] = {
    {0, 0, {Z1, Z2, Z3}},
    {19, 20, {Z1, Z2, Z3}},
    {1, 2, {{A_BELOW, 0, 4, "Illegal Me No.."}, Z2, Z3}},
    {3, 4, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_BELOW, 0, 4, "arg2 must be 0."}, Z3}},
    {8, 8, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_BELOW, 0, 4, "arg2 must be 0."}, Z3}},
    {5, 5, {{A_BELOW, 0, 4, "Illegal Me No.."}, {A_BELOW, 0, 4, "Illegal Key No."}, REG}},
    {6, 7, {{A_ZERO, 0, 0, "Illegal Me No.."}, Z2, Z3}},
    {14, 15, {REGION1, Z2, REG}},
    {16, 18, {REGION1, Z2, REG0}},
};

// v is the argument under test; args points to the first of the three and is needed for the rule
// that looks at a pair.
bool arg_ok(const ArgRule &rule, unsigned v, const unsigned *args)
{
    switch (rule.test) {
    case A_ZERO:
        return v == 0;
    case A_BELOW:
        return v < rule.lim;
    case A_RANGE:
        return v >= rule.lo && v <= rule.lim;
    case A_NOTZERO:
        return v != 0;
    case A_NOTBOTH0:
        return !(args[0] == 0 && args[1] == 0);
    case A_KEYBITS:
        return v == 1 || v == 2 || v == 4 || v == 8;
    case A_ANY:
        return true;
    }
    return false;
}

} // namespace

// The action and its three arguments for kind 1 (input) or 3 (output);
// 0, or -1 after the level-3 line.
int ktr_check_swr_gpiaction(int kind, const unsigned *a)
{
    const char *who = "ktr_enc_swr_gpiactiontype";
    const char *side = kind == KIND_IN_ACTION ? "(Input Action)" : "(Output Action)";
    // Any kind other than KIND_IN_ACTION is checked as an output action, so the caller must have
    // limited the kind beforehand.
    const ActionRow *rows = kind == KIND_IN_ACTION ? InputActions : OutputActions;
    size_t n = kind == KIND_IN_ACTION ? std::size(InputActions) : std::size(OutputActions);
    for (size_t i = 0; i < n; i++) {
        if (a[0] < rows[i].first || a[0] > rows[i].last)
            continue;
        // a holds the action and then its arguments, hence k + 1. The input 5,3,2,100 meets the
        // row for action 5, passes 3 < 4 and 2 < 4, and fails on 100 > 99 with "Illegal Reg
        // No.(Input Action)".
        for (int k = 0; k < 3; k++)
            if (!arg_ok(rows[i].arg[k], a[k + 1], a + 1)) {
                Log_Output(3, LOGMOD_ENC_ACTION, "%s: %s%s", who, rows[i].arg[k].reason, side);
                return -1;
            }
        return 0;
    }
    Log_Output(3, LOGMOD_ENC_ACTION, "%s: Illegal action.%s", who, side);
    return -1;
}

// Pulse width and timing of an output trigger of code; 0 or -1 (logged).
int ktr_check_swr_gpipulse(unsigned code, unsigned width, unsigned timing)
{
    const char *who = "ktr_enc_swr_gpitriggertype";
    const char *reason = nullptr;
    // Codes 0 and 4 take neither width nor timing, code 3 takes a timing of 0 to 2 but no width,
    // and the other codes take a width up to 60 and a timing up to 2. A width of 0x3C is therefore
    // the largest accepted and 0x3D is refused.
    if (code == 0 || code == 4) {
        if (width != 0)
            reason = "PULSE_WIDTH is not 0.";
        else if (timing != 0)
            reason = "PULSE_TIMING is not 0.";
    } else if (code == 3) {
        if (width != 0)
            reason = "PULSE_WIDTH is not 0.";
        else if (timing > 2)
            reason = "Illegal Palse Timing.";
    } else {
        if (width > 60)
            reason = "Illegal Palse Width.";
        else if (timing > 2)
            reason = "Illegal Palse Timing.";
    }
    if (reason == nullptr)
        return 0;
    Log_Output(3, LOGMOD_ENC_TRIGGER, "%s: %s", who, reason);
    return -1;
}

int ktr_enc_swr_gpitriggertype(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_swr_gpitriggertype";
    Log_Output(0, LOGMOD_ENC_TRIGGER, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    Verb v = verb_of(r->cmdid);
    int kind = r->num_arg1;
    if (v == V_REFUSED || (kind != KIND_IN_TRIGGER && kind != KIND_OUT_TRIGGER))
        return -1;
    CmdData *node = start(r, list, kind);
    if (node == nullptr)
        return -1;
    if (v == V_WRITE) {
        char name[CMD_VALUE_SIZE];
        const char *rest = nullptr;
        // A copy, because the text is cut at its first comma below while r->value must stay whole
        // for the log line.
        snprintf(name, sizeof name, "%s", r->value);
        if (kind == KIND_OUT_TRIGGER) {
            char *comma = strchr(name, ',');
            if (comma != nullptr) {
                *comma = '\0';
                // The comma sits at the same offset in the copy and in r->value, so the remainder
                // can be read from the original.
                rest = r->value + (comma - name) + 1;
            }
        }
        // The place of the next free byte, where the converted code is looked for.
        int at = node->length;
        if (ktr_convert_byte_std(node->data + 1, name, KTR_TEXT2CODE, static_cast<int>(sizeof name)) != 0)
            return -1;
        unsigned code = node->data[at];
        // The conversion does not move node->length, so this stores the code at the same index
        // again and thereby counts it.
        node_byte(node, code);
        if (kind == KIND_OUT_TRIGGER) {
            unsigned long width = 0, timing = 0;
            char wbuf[CMD_VALUE_SIZE] = {}, tbuf[CMD_VALUE_SIZE] = {};
            // With a bare name both texts stay empty and read as 0, which passes the pulse check
            // for every code.
            if (rest != nullptr) {
                snprintf(wbuf, sizeof wbuf, "%s", rest);
                char *c2 = strchr(wbuf, ',');
                if (c2 != nullptr) {
                    *c2 = '\0';
                    snprintf(tbuf, sizeof tbuf, "%s", c2 + 1);
                }
            }
            // Width and timing are hexadecimal with or without "0x": "10" means 16. A further
            // comma would mean a fourth field and is refused.
            if (strchr(tbuf, ',') != nullptr || !number(wbuf, 16, &width) || !number(tbuf, 16, &timing)) {
                Log_Output(3, LOGMOD_ENC_TRIGGER, "%s: illegal value [%s].", who, r->value);
                return -1;
            }
            // The low 8 bits are checked because node_byte sends just those.
            if (ktr_check_swr_gpipulse(code, width & 0xFF, timing & 0xFF) != 0)
                return -1;
            node_byte(node, width);
            node_byte(node, timing);
        }
        node_write(node);
    } else if (v == V_ASSIGN) {
        node_write(node);
    }
    return finish(who, LOGMOD_ENC_TRIGGER, r, list);
}

int ktr_enc_swr_gpiactiontype(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_swr_gpiactiontype";
    Log_Output(0, LOGMOD_ENC_ACTION, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    Verb v = verb_of(r->cmdid);
    int kind = r->num_arg1;
    if (v == V_REFUSED)
        return -1;
    if (kind != KIND_IN_ACTION && kind != KIND_OUT_ACTION) {
        Log_Output(3, LOGMOD_ENC_ACTION, "%s: Illegal cmd2", who);
        return -1;
    }
    CmdData *node = start(r, list, kind);
    if (node == nullptr)
        return -1;
    // start has put the kind over cmd2, so the row's entry number, 1 to 8, follows the port bit as
    // data. A write then adds the action and its three arguments.
    node_byte(node, r->cmdargp->cmd2);
    if (v == V_WRITE) {
        unsigned a[4];
        // Values are parsed and checked before the first one is appended, so no partly filled
        // write is passed on.
        if (!decimal_fields(who, LOGMOD_ENC_ACTION, r->value, a, 4) || ktr_check_swr_gpiaction(kind, a) != 0)
            return -1;
        for (unsigned x : a)
            node_byte(node, x);
        node_write(node);
    } else if (v == V_ASSIGN) {
        node_write(node);
    }
    return finish(who, LOGMOD_ENC_ACTION, r, list);
}

int ktr_enc_swr_gpitestfire(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_swr_gpitestfire";
    Log_Output(0, LOGMOD_ENC_TESTFIRE, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // A test fire is an action: only put and set fire it, never a
    // subscription or a read.
    if (verb_of(r->cmdid) != V_WRITE) {
        Log_Output(0, LOGMOD_ENC_TESTFIRE, "%s: no fire on cmdid [%d].", who, r->cmdid);
        return -1;
    }
    // Does not go through start: the row's cmd2 is the output to fire and must stay in the header,
    // and no port bit or value follows.
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || ktr_enc_pack_ktrheader(r, node) != 0)
        return -1;
    return finish(who, LOGMOD_ENC_TESTFIRE, r, list);
}

int ktr_enc_swr_fcoptionassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "ktr_enc_swr_fcoptionassign";
    Log_Output(0, LOGMOD_ENC_FCOPTION, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    Verb v = verb_of(r->cmdid);
    if (v == V_REFUSED)
        return -1;
    CmdData *node = start(r, list, KIND_FC);
    if (node == nullptr)
        return -1;
    node_byte(node, r->cmdargp->cmd2);
    // 0 for FC1 and 1 for FC2, given by the parent row. The data is port bit, entry, this number
    // and, for a write, the two formats.
    node_byte(node, r->num_arg1);
    if (v == V_WRITE) {
        unsigned ab[2];
        if (!decimal_fields(who, LOGMOD_ENC_FCOPTION, r->value, ab, 2))
            return -1;
        // Each format must be 0 to 11. A missing field has been read as 0 and passes.
        if (ab[0] >= 12) {
            Log_Output(3, LOGMOD_ENC_FCOPTION, "%s: Illegal vfmt_c.(Input Action)", who);
            return -1;
        }
        if (ab[1] >= 12) {
            Log_Output(3, LOGMOD_ENC_FCOPTION, "%s: Illegal vfmt_o.(Input Action)", who);
            return -1;
        }
        node_byte(node, ab[0]);
        node_byte(node, ab[1]);
        node_write(node);
    } else if (v == V_ASSIGN) {
        node_write(node);
    }
    return finish(who, LOGMOD_ENC_FCOPTION, r, list);
}

namespace {

// One buffer for all decoders below, filled by read_item and valid until its next call. Each
// decoder must finish with it before another item is read.
unsigned char Answer[KTR_ANSWER_SIZE];

// Reads the subscribed item; the answer's whole length, 0 when it is not
// to be reported, -1 when it cannot be read.
int read_item(const char *who, int module, Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    // Emptied before the read, so every early return leaves the caller an empty text instead of an
    // old one.
    value[0] = '\0';
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, Answer, &length);
    if (flags < 0) {
        Log_Output(3, module, "%s: no mirror item, EXIT", who);
        return -1;
    }
    // Without a need-send mark the item is skipped unless tally mode asks for it anyway; the 0
    // makes the decoders return an empty value.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    return length;
}

} // namespace

int ktr_dec_swr_gpitriggertype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "ktr_dec_swr_gpitriggertype";
    int length = read_item(who, LOGMOD_DEC_TRIGGER, block, entry, value, size);
    if (length <= 0)
        return length < 0 ? -1 : 0;
    // The same rows serve inputs and outputs, so the answer's cmd2, where the encoder put the
    // kind, decides how the bytes are read.
    int kind = Answer[KTR_POS_CMD2];
    if (kind == KIND_OUT_TRIGGER) {
        // Port bit, code, width and timing must all be there, or the reads from the end would
        // reach into the header.
        if (length < KTR_POS_INDEX + 4)
            return -1;
        unsigned code = Answer[length - 3], width = Answer[length - 2], timing = Answer[length - 1];
        const KtrValRow *t = ktr_value_table("val_gpi_outtrigger");
        for (; t != nullptr && t->name != nullptr; t++)
            if (static_cast<unsigned>(t->code) == code) {
                // Both numbers are printed in hexadecimal because the encoder reads them so: a
                // width of 16 shows as 0x10 and can be written back as it stands.
                snprintf(value, static_cast<size_t>(size), "%s,0x%02X,0x%02x", t->name, width, timing);
                return 0;
            }
        // A code without a name in the table, or a table that is not found, is an error and not an
        // empty value.
        return -1;
    }
    const KtrValRow *t = ktr_value_table("val_gpi_intrigger");
    unsigned code = Answer[length - 1];
    for (; t != nullptr && t->name != nullptr; t++)
        if (static_cast<unsigned>(t->code) == code) {
            snprintf(value, static_cast<size_t>(size), "%s", t->name);
            return 0;
        }
    return -1;
}

int ktr_dec_swr_gpiactiontype(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    int length = read_item("ktr_dec_swr_gpiactiontype", LOGMOD_DEC_ACTION, block, entry, value, size);
    if (length < 0)
        return -1;
    // Port bit, entry, action and three arguments make six bytes. A length of 0, meaning nothing
    // to report, fails this test too and leaves the value empty.
    if (length >= KTR_POS_INDEX + 6)
        snprintf(value, static_cast<size_t>(size), "%d,%d,%d,%d", Answer[length - 4], Answer[length - 3],
                 Answer[length - 2], Answer[length - 1]);
    return 0;
}

int ktr_dec_swr_gpitestfire(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

int ktr_dec_swr_fcoptionassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    int length = read_item("ktr_dec_swr_fcoptionassign", LOGMOD_DEC_FCOPTION, block, entry, value, size);
    if (length < 0)
        return -1;
    // Five bytes: port bit, entry, converter number and the two formats, of which just the formats
    // are shown.
    if (length >= KTR_POS_INDEX + 5)
        snprintf(value, static_cast<size_t>(size), "%d,%d", Answer[length - 2], Answer[length - 1]);
    return 0;
}

// ---- the tables ---------------------------------------------------------------------------

namespace {

// Commondata: the switcher's set-up region (pid 3, ea 0x20) and the test
// fire region 0x23.
constexpr uint32_t SWR_SETUP = commondata(CD_EA, 0x20);
// Given to the "Test Fire" node below "GPI Output", whose own rows use SWR_SETUP, so that the test
// fire commands go to another region.
constexpr uint32_t SWR_TESTFIRE = commondata(CD_EA, 0x23);
// What a row sets here reaches the encoders as num_arg1, and the value of arg2 as num_arg2. That
// is how parent rows hand a kind, converter or port bit down to shared leaves.
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
constexpr uint16_t D_SWR = KTR_DESCEND;
constexpr uint16_t D_SWR_V6 = KTR_INIT_V6;

// Port and entry rows take Digits[i + 1] and start at "1"; the SDI connectors take Digits[i] and
// run from "0" to "23".
constexpr const char *Digits[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11",
                                  "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"};
constexpr const char *Remotes[] = {"REMOTE1", "REMOTE2", "REMOTE3", "REMOTE4"};
constexpr const char *RemoteN[] = {"Remote1", "Remote2", "Remote3", "Remote4"};

// Six characters hold "AUX48" and its closing zero.
struct AuxNames {
    char text[48][6];
};
constexpr AuxNames make_aux_names()
{
    AuxNames a{};
    for (int i = 0; i < 48; i++) {
        // Index i names AUX i + 1, and the tens digit is written only from 10 on: i = 8 gives
        // "AUX9", i = 9 gives "AUX10".
        int n = i + 1, k = 0;
        a.text[i][k++] = 'A';
        a.text[i][k++] = 'U';
        a.text[i][k++] = 'X';
        if (n >= 10)
            a.text[i][k++] = static_cast<char>('0' + n / 10);
        a.text[i][k++] = static_cast<char>('0' + n % 10);
        a.text[i][k] = '\0';
    }
    return a;
}
// Kept at namespace scope because the constexpr rows point at its text, and such pointers need an
// object with static storage.
constexpr AuxNames AuxRowNames = make_aux_names();

// Builds N rows at compile time by calling make with 0 to N - 1 and adds the end marker, so a
// table made this way cannot lack it.
template <size_t N, typename Make> constexpr std::array<CmdString_t, N + 1> run(Make make)
{
    std::array<CmdString_t, N + 1> t{};
    for (size_t i = 0; i < N; i++)
        t[i] = make(static_cast<int>(i));
    t[N] = KTR_ROW_END;
    return t;
}


// The port rows "1".."8": num_arg2 = the port's bit.
constexpr uint32_t port_bit(int i) { return arg2(1u << i); }

// Used under both "GPI Input" and "GPI Output"; the parent's arg1 tells the encoder which. The
// cmd2 of 0 is a placeholder that start replaces with the kind.
constexpr auto TriggerPorts_tbl = run<8>([](int i) {
    return ktr_row_leaf(Digits[i + 1], port_bit(i), 0x17, 0x00, ktr_enc_swr_gpitriggertype,
        ktr_dec_swr_gpitriggertype, -1, KTR_INIT);
});

constexpr auto ActionEntries_tbl = run<8>([](int i) {
    return ktr_row_leaf(Digits[i + 1], 0, 0x17, static_cast<uint16_t>(i + 1), ktr_enc_swr_gpiactiontype,
        ktr_dec_swr_gpiactiontype, -1, KTR_INIT);
});
// Eight ports share one entry table. Port 3, entry 2 reaches the encoder as port bit 0x04 from
// this row and cmd2 = 2 from the leaf.
constexpr auto ActionPorts_tbl = run<8>([](int i) { return ktr_row_node(Digits[i + 1], port_bit(i), ActionEntries_tbl.data(), D_SWR); });

// These rows have no init flag, unlike the settings around them, because a test fire holds no
// state to fetch.
constexpr auto TestFire_tbl = run<8>([](int i) {
    return ktr_row_leaf(Digits[i + 1], 0, 0x80, static_cast<uint16_t>(i + 1), ktr_enc_swr_gpitestfire,
        ktr_dec_swr_gpitestfire);
});

constexpr CmdString_t GpiInput_tbl[] = {
    ktr_row_node("Trigger Type", arg1(KIND_IN_TRIGGER), TriggerPorts_tbl.data(), D_SWR),
    ktr_row_node("Action Type", arg1(KIND_IN_ACTION), ActionPorts_tbl.data(), D_SWR),
    KTR_ROW_END,
};

constexpr CmdString_t GpiOutput_tbl[] = {
    ktr_row_node("Trigger Type", arg1(KIND_OUT_TRIGGER), TriggerPorts_tbl.data(), D_SWR),
    ktr_row_node("Action Type", arg1(KIND_OUT_ACTION), ActionPorts_tbl.data(), D_SWR),
    ktr_row_node("Test Fire", SWR_TESTFIRE, TestFire_tbl.data()),
    KTR_ROW_END,
};

// Hung under two names in the top table, "Remove Assign" and "Remote Assign", so both lead to the
// same four items and a change here affects both.
constexpr auto RemoteAssign_tbl = run<4>([](int i) {
    return ktr_row_byte(Remotes[i], 0, 0x0A, static_cast<uint16_t>(i), KTR_INIT);
});

constexpr auto AuxRemote_tbl = run<4>([](int i) {
    return ktr_row_leaf(RemoteN[i], 0, 0x0B, static_cast<uint16_t>(i), ktr_enc_byte_std_with_numarg1,
        ktr_dec_byte_std, -1, KTR_INIT);
});

// 49 rows: number 0 is "EDIT PVW" and 1 to 48 are the AUX buses, hence the i - 1 into the names.
// The number goes down as num_arg1, while the remote is the leaf's cmd2.
constexpr auto AuxControl_tbl = run<49>([](int i) {
    if (i == 0)
        return ktr_row_node("EDIT PVW", arg1(0), AuxRemote_tbl.data(), D_SWR);
    return ktr_row_node(AuxRowNames.text[i - 1], arg1(static_cast<uint32_t>(i)), AuxRemote_tbl.data(), D_SWR);
});

// cmd2 is the connector, 0 to 23, and num_arg1 comes from the "0" or "1" row of SdiSet_tbl, so one
// table covers both sets.
constexpr auto SdiConnectors_tbl = run<24>([](int i) {
    return ktr_row_leaf(Digits[i], 0, 0x51, static_cast<uint16_t>(i), ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std,
        -1, KTR_INIT);
});

constexpr CmdString_t SdiSet_tbl[] = {
    ktr_row_node("0", arg1(0), SdiConnectors_tbl.data(), D_SWR),
    ktr_row_node("1", arg1(1), SdiConnectors_tbl.data(), D_SWR),
    KTR_ROW_END,
};

constexpr CmdString_t SdiInterface_tbl[] = {
    ktr_row_node("Set", 0, SdiSet_tbl, D_SWR),
    KTR_ROW_END,
};

constexpr CmdString_t VqeTypeSetting_tbl[] = {
    ktr_row_byte("VQE1 Type", 0, 0x50, 0x00, KTR_INIT),
    ktr_row_byte("VQE2 Type", 0, 0x50, 0x01, KTR_INIT),
    ktr_row_leaf("VQE Assigned Key", 0, 0x54, 0, ktr_enc_byte_std_nocmd2, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("VQE SDI Interface", SWR_SETUP, SdiInterface_tbl, D_SWR),
    KTR_ROW_END,
};

// Rows of the converter tables carry KTR_INIT_V6 where the other settings have KTR_INIT; their
// parent nodes use D_SWR_V6 to match.
constexpr auto FcEntries_tbl = run<8>([](int i) {
    return ktr_row_leaf(Digits[i + 1], 0, 0x17, static_cast<uint16_t>(i + 1), ktr_enc_swr_fcoptionassign,
        ktr_dec_swr_fcoptionassign, -1, KTR_INIT_V6);
});
constexpr auto FcPorts_tbl =
    run<8>([](int i) { return ktr_row_node(Digits[i + 1], port_bit(i), FcEntries_tbl.data(), D_SWR_V6); });

// FC1 and FC2 differ only in num_arg1, which the encoder sends as the third data byte.
constexpr CmdString_t FcFormatAssign_tbl[] = {
    ktr_row_node("FC1", arg1(0), FcPorts_tbl.data(), D_SWR_V6),
    ktr_row_node("FC2", arg1(1), FcPorts_tbl.data(), D_SWR_V6),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Switcher@Device Interface".
const CmdString_t EngSetupV03H07_tbl[] = {
    ktr_row_node("GPI Input", SWR_SETUP, GpiInput_tbl, D_SWR),
    ktr_row_node("GPI Output", SWR_SETUP, GpiOutput_tbl, D_SWR),
    ktr_row_node("Remove Assign", SWR_SETUP, RemoteAssign_tbl.data(), D_SWR),
    ktr_row_node("Remote Assign", SWR_SETUP, RemoteAssign_tbl.data(), D_SWR),
    ktr_row_node("AUX Control", SWR_SETUP, AuxControl_tbl.data(), D_SWR),
    ktr_row_node("VQE Type Setting", SWR_SETUP, VqeTypeSetting_tbl, D_SWR),
    ktr_row_node("FC Format Assign", SWR_SETUP, FcFormatAssign_tbl, D_SWR),
    KTR_ROW_END,
};
