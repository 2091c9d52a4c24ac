// Shotbox registers of the panel: the list of every register with its
// label, lock and auto-run flags and contents, store, recall, lock, rename
// and the current register. The messages are the panel's (host 0, class
// 4, application id 13) and go out as built, without the switchers'
// fan-out.
#include "varnix/menutree/switcher/framemem/shotbox.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

// Encoders turn a client's command into panel messages, and decoders turn stored panel messages
// back into client text. An encoder checks the verb, takes a node with a packed header, adds the
// register number and payload, and sets the write bit for a change. The register list works
// differently: it asks for three items per register, and its decoder merges the replies and queues
// the lines itself. This table picks the slots that appear in the text form, for storing and
// listing alike, so both use the same columns. Scratch buffers are static, so calls must not
// overlap.
constexpr bool isaddregion[SHOTBOX_SLOTS] = {
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  // 0-9
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  // 10-19
    false, false, false, false, true,  true,  true,  true,  true,  true,  // 20-29
    true,  false, true,  true,  true,  true,  true,  true,  true,  true,  // 30-39
    true,  true,  true,  true,  true,                                     // 40-44
};

namespace {

constexpr int used_slots()
{
    int n = 0;
    for (bool used : isaddregion)
        n += used ? 1 : 0;
    return n;
}
// The 45 entries less 20-23 and 31 make 40. Clients count slot fields by position, so a change to
// the table shifts their columns; the assertion makes such a change stop the build.
static_assert(used_slots() == 40);

// Adds bytes at the end and raises the node length and the big-endian count inside the message by
// the same amount, as the two must stay in step. The header has to be packed first, since its
// count is read here, and n bytes must still fit.
void append(CmdData *node, const uint8_t *bytes, int n)
{
    memcpy(node->data + node->length, bytes, static_cast<size_t>(n));
    node->length = static_cast<uint16_t>(node->length + n);
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + n));
}
void append16(CmdData *node, unsigned v)
{
    uint8_t b[2];
    put_be16(b, static_cast<uint16_t>(v));
    append(node, b, 2);
}
// The command word is big-endian, so this sets a bit in its high byte and keeps the rest of the
// command.
void set_write(CmdData *node) { node->data[PNL_POS_CMD] |= PNL_WRITE; }

// Verbs 2-12 without 9-11.
bool verb_2to12(const char *who, int cmdid)
{
    if (!leaf_is_verb_2to12(cmdid)) {
        Log_Output(verb_refusal_level(cmdid), LOGMOD_SHOTBOX, "%s: not supported command, cmdid [%d].", who, cmdid);
        return false;
    }
    return true;
}

// For the actions Store, Recall and Rename, which have no value to read or to subscribe to.
bool put_only(const char *who, int cmdid)
{
    if (cmdid != CMDID_PUT) {
        Log_Output(verb_refusal_level(cmdid), LOGMOD_SHOTBOX, "%s: not supported command, cmdid [%d].", who, cmdid);
        return false;
    }
    return true;
}

// A node with the panel header of the record's row; null (logged) when
// the record has no row.
CmdData *header(const char *who, ClientCmdData_t *r, CmdData **list)
{
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0) {
        Log_Output(3, LOGMOD_SHOTBOX, "%s: no row to build the message of.", who);
        return nullptr;
    }
    return node;
}

void trace(const char *who, const CmdData *list)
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

// Common exit of the encoders: passes the result through and dumps the messages only when it is
// not negative.
int done(const char *who, const CmdData *list, int result)
{
    if (result >= 0)
        trace(who, list);
    Log_Output(0, LOGMOD_SHOTBOX, "%s: EXIT", who);
    return result;
}

// A register number: a plain decimal from lo to hi; -1 (logged) for
// anything else.
long register_of(const char *who, const char *text, long lo, long hi)
{
    long v = 0;
    if (!leaf_parse_decimal(text, lo, hi, &v)) {
        Log_Output(3, LOGMOD_SHOTBOX,
                   "%s: illegal register number [%.64s], %ld-%ld only.", who, text != nullptr ? text : "",
                   lo, hi);
        return -1;
    }
    return v;
}

// The fields of a value cut at every "," or " " (two separators in a row
// enclose an empty field).
struct Fields {
    // The fields point into this buffer, which is cut in place, so a copied Fields would still
    // point into the first one.
    char work[CMD_VALUE_SIZE];
    // Room for number, attribute, one field per slot of the full table and one more. A store uses
    // 2 + 40 of them, so a few surplus fields are still kept and can be counted.
    const char *f[2 + SHOTBOX_SLOTS + 1];
    int n = 0;
    bool too_many = false;
};
// Works on a copy, since cutting writes terminators into the text. The field is stored before the
// end is tested, so even an empty value gives one field and f[0] is valid. "5,true,S12,,E3" gives
// five fields, the fourth empty.
void cut_fields(const char *value, Fields *out)
{
    snprintf(out->work, sizeof out->work, "%s", value);
    out->n = 0;
    out->too_many = false;
    char *text = out->work;
    for (;;) {
        // Reached with a full array only if a separator promised more text; a value that fills the
        // array exactly returns below without the flag.
        if (out->n == static_cast<int>(sizeof out->f / sizeof out->f[0])) {
            out->too_many = true;
            return;
        }
        char *next = nullptr;
        int r = one_word_abstraction(", ", text, &next);
        out->f[out->n++] = text;
        if (r < 0)
            return;
        text = next;
    }
}

// A slot field: "S<n>" (1) or "E<n>" (2), n 0-65535; any other field
// (an empty one included) leaves the slot empty (kind 0).
bool slot_of(const char *text, uint8_t *kind, uint16_t *reg)
{
    *kind = 0;
    *reg = 0;
    if (text[0] != 'S' && text[0] != 'E')
        return true;
    long v = 0;
    // Digits are checked first, so a sign or a bare letter is refused. "S12" gives kind 1 and
    // number 12; "S", "S-1" and "E70000" fail; "X7" has already passed as an empty slot.
    std::string_view digits(text + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos ||
        !leaf_parse_decimal(text + 1, 0, 0xFFFF, &v))
        return false;
    *kind = text[0] == 'S' ? 1 : 2;
    *reg = static_cast<uint16_t>(v);
    return true;
}

// ---- list working copies, cleared at every pass -------------------------------

char SbLabel[SHOTBOX_REGISTERS + 1][SHOTBOX_LABEL + 1];
// Byte 0 is the auto-run flag, followed by three bytes per slot: the kind and a big-endian number.
uint8_t SbContents[SHOTBOX_REGISTERS + 1][SHOTBOX_CONTENTS];
// Bit 0x01 is the lock; bit 0x02 must be set for the slots to be listed.
uint8_t SbAttribute[SHOTBOX_REGISTERS + 1];
// Set when at least one reply for the register was decoded in this pass; other registers produce
// no line.
uint8_t SbSend[SHOTBOX_REGISTERS + 1];
char SbLine[TALLY_VALUE_SIZE + CDMB_CMD_SIZE];

// A label as the list shows it: up to its first control character.
void clean_label(char *label)
{
    // The cast keeps bytes from 0x80 up from counting as negative and being cut as control
    // characters.
    for (char *p = label; *p != '\0'; p++)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) {
            Log_Output(3, LOGMOD_SHOTBOX, "shotbox_dec_register_list: label with a control character cut.");
            *p = '\0';
            return;
        }
}

} // namespace

// Writes number, label, lock mark, auto-run mark and the 40 slot fields. Register 7 with label
// "CAM", attribute 0x03, auto-run set and S 12 in slot 0 begins "7,CAM,L,AR,S012". Null contents
// give an empty auto-run mark and empty slots.
int shotbox_register_line(int reg, const char *label, uint8_t attribute, const uint8_t *contents, char *line,
                          int size)
{
    if (line == nullptr || size < 1)
        return 0;
    int n = snprintf(line, static_cast<size_t>(size), "%d,%s,%s,%s", reg, label != nullptr ? label : "",
                     (attribute & 0x01) ? "L" : "", contents != nullptr && contents[0] != 0 ? "AR" : "");
    // snprintf returns the length it wanted, so n can pass size; the test ends the loop before
    // size - n turns negative.
    for (int s = 0; s < SHOTBOX_SLOTS && n < size; s++) {
        if (!isaddregion[s])
            continue;
        // Offsets count the skipped slots too: slot 24 is the 21st field in the text but starts at
        // byte 1 + 72.
        const uint8_t *slot = contents != nullptr ? contents + 1 + 3 * s : nullptr;
        unsigned kind = slot != nullptr ? slot[0] : 0;
        unsigned num = slot != nullptr ? get_be16(slot + 1) : 0;
        // The S bit is tested first, so a kind with both bits set is listed as S.
        if ((attribute & 0x02) && (kind & 0x01))
            n += snprintf(line + n, static_cast<size_t>(size - n), ",S%03u", num);
        else if ((attribute & 0x02) && (kind & 0x02))
            n += snprintf(line + n, static_cast<size_t>(size - n), ",E%03u", num);
        else
            n += snprintf(line + n, static_cast<size_t>(size - n), ",");
    }
    return n < size ? n : size - 1;
}

// Queues reads for attributes, then labels, then contents, one message per register and item. The
// verb is copied along, so adding and removing go through the same messages.
int shotbox_enc_register_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_list";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    if (r->cmdid != CMDID_ADD && r->cmdid != CMDID_REMOVE && r->cmdid != CMDID_READ && r->cmdid != CMDID_INITREAD) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_SHOTBOX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // The reads come from a scratch record whose row carries the item.
    static ClientCmdData_t copy;
    static CmdString_t row;
    copy = *r;
    copy.pid = 4;
    row = *r->cmdargp;
    copy.cmdargp = &row;
    for (uint16_t item : {SHOTBOX_CMD_ATTRIBUTE, SHOTBOX_CMD_LABEL, SHOTBOX_CMD_CONTENTS}) {
        // The header is packed from the row's command, so the item is changed in a private copy of
        // the row; the table itself is const.
        row.cmd1 = item;
        for (int reg = 1; reg <= SHOTBOX_REGISTERS; reg++) {
            CmdData *node = header(who, &copy, list);
            if (node == nullptr)
                return -1;
            append16(node, static_cast<unsigned>(reg));
        }
    }
    Log_Output(0, LOGMOD_SHOTBOX, "%s: EXIT", who);
    return 0;
}

// Merges stored replies by register and queues one line for each register touched. The result is 1
// on every path; value only signals whether lines went out. Nothing happens until
// IsShotboxRegChangedAll is set.
int shotbox_dec_register_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "shotbox_dec_register_list";
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (IsShotboxRegChangedAll == 0)
        return 1;
    if (block == nullptr || entry == nullptr)
        return 1;
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    memset(SbLabel, 0, sizeof SbLabel);
    memset(SbContents, 0, sizeof SbContents);
    memset(SbAttribute, 0, sizeof SbAttribute);
    memset(SbSend, 0, sizeof SbSend);
    int at = 0;
    int total = block->length > CDMB_CMD_SIZE ? CDMB_CMD_SIZE : block->length;
    // The block is a run of messages, each behind a two-byte big-endian length: a length of 20
    // moves on by 22. A bad length ends the walk, as the next message can no longer be found.
    while (at + 2 <= total) {
        int framelen = get_be16(block->cmd_array + at);
        if (framelen < 1 || at + 2 + framelen > total) {
            Log_Output(3, LOGMOD_SHOTBOX, "%s: stored message of [%d] bytes beyond the block.", who, framelen);
            break;
        }
        const unsigned char *framed = block->cmd_array + at;
        const unsigned char *msg = framed + 2;
        at += 2 + framelen;
        // The length test comes first, so that the two bytes of the register number are present
        // before they are read.
        if (framelen < PNL_POS_DATA + 2 || msg[PNL_POS_CLASS] != CLASS_PANEL ||
            get_be16(msg + PNL_POS_AID) != SHOTBOX_AID)
            continue;
        int reg = get_be16(msg + PNL_POS_DATA);
        if (reg < 1 || reg > SHOTBOX_REGISTERS)
            continue;
        int result = -1;
        switch (get_be16(msg + PNL_POS_CMD)) {
        case SHOTBOX_CMD_LABEL:
            result = pnl_dec_shotbox_label(framelen + 2, framed, SbLabel[reg]);
            break;
        case SHOTBOX_CMD_ATTRIBUTE:
            result = pnl_dec_shotbox_attribute(framelen + 2, framed, &SbAttribute[reg]);
            break;
        case SHOTBOX_CMD_CONTENTS:
            result = pnl_dec_shotbox_contents(framelen + 2, framed, SbContents[reg]);
            break;
        default:
            continue;
        }
        // One item is enough for a line. Parts without a reply keep their cleared state, so a
        // label alone gives a line with empty marks and slots.
        if (result == 0)
            SbSend[reg] = 1;
    }
    int sent = 0;
    for (int reg = 1; reg <= SHOTBOX_REGISTERS; reg++) {
        if (!SbSend[reg])
            continue;
        clean_label(SbLabel[reg]);
        char line[512];
        shotbox_register_line(reg, SbLabel[reg], SbAttribute[reg], SbContents[reg], line, sizeof line);
        snprintf(SbLine, sizeof SbLine, "%s%s", entry->strp != nullptr ? entry->strp : "", line);
        uint32_t queued = queue_client_line(entry->cid, SbLine, "\r\n");
        if (log_get_loglevel() <= 0)
            for (int c = 0; c < CDMB_CLIENTS; c++)
                if (queued & (1u << c))
                    Log_Output(0, LOGMOD_SHOTBOX,
                               "%s: added data [%s] for client[%d] to ClientSendQueue.", who, SbLine, c);
        sent++;
    }
    // A non-empty value tells the notification pass that lines went out
    // (a one-shot reader is then served); the lines are already queued.
    if (sent > 0 && value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "1");
    // Cleared only after the lines are queued; the return for a missing block or entry leaves it
    // set for a later call.
    IsShotboxRegChangedAll = 0;
    Log_Output(0, LOGMOD_SHOTBOX, "%s: EXIT", who);
    return 1;
}

// Takes "number,true|false,slots" and builds the register number, the auto-run byte and three
// bytes per slot. "5,true,S12" starts with 00 05 01 01 00 0C, and the rest is zero. The checks
// come before the header, so refused text adds no message.
int shotbox_enc_register_store(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_store";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !put_only(who, r->cmdid))
        return -1;
    static Fields fl;
    cut_fields(r->value, &fl);
    long reg = 0;
    if (!leaf_parse_decimal(fl.f[0], 0, 0xFFFF, &reg)) {
        Log_Output(3, LOGMOD_SHOTBOX, "%s: illegal REG_NUM [%.64s], not a number.", who, fl.f[0]);
        return -1;
    }
    if (reg < 1 || reg > SHOTBOX_REGISTERS) {
        Log_Output(3, LOGMOD_SHOTBOX, "shotbox_enc_register_store: illegal REG_NUM = %u.", static_cast<unsigned>(reg));
        return -1;
    }
    const char *attr = fl.n > 1 ? fl.f[1] : "";
    if (strcmp(attr, "true") != 0 && strcmp(attr, "false") != 0) {
        Log_Output(3, LOGMOD_SHOTBOX, "shotbox_enc_register_store: illegal REG_ATTR = %s.", attr);
        return -1;
    }
    uint8_t data[2 + 1 + 3 * SHOTBOX_SLOTS] = {};
    put_be16(data, static_cast<uint16_t>(reg));
    data[2] = strcmp(attr, "true") == 0 ? 1 : 0;
    int next = 2;
    for (int s = 0; s < SHOTBOX_SLOTS; s++) {
        // The message holds the full slot table while the text leaves some out, so s and next
        // drift apart: slot 24 is read from field 22. Skipped slots stay zero.
        if (!isaddregion[s])
            continue;
        // A value may stop early; the missing fields count as empty slots.
        const char *field = next < fl.n ? fl.f[next] : "";
        next++;
        uint8_t kind = 0;
        uint16_t num = 0;
        if (!slot_of(field, &kind, &num)) {
            Log_Output(3, LOGMOD_SHOTBOX,
                       "%s: illegal slot [%.64s], the number after S or E is 0-65535.", who, field);
            return -1;
        }
        data[3 + 3 * s] = kind;
        put_be16(data + 4 + 3 * s, num);
    }
    // next is 42 here, so a 43rd field is refused, even an empty one made by a trailing separator.
    if (fl.too_many || next < fl.n) {
        Log_Output(3, LOGMOD_SHOTBOX, "%s: more than [%d] slots in [%.64s].", who, next - 2, r->value);
        return -1;
    }
    CmdData *node = header(who, r, list);
    if (node == nullptr)
        return -1;
    append(node, data, static_cast<int>(sizeof data));
    set_write(node);
    return done(who, *list, 0);
}

int shotbox_enc_register_recall(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_recall";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !put_only(who, r->cmdid))
        return -1;
    // Register 0 is refused here, though it is accepted when the current register is set.
    long reg = register_of(who, r->value, 1, SHOTBOX_REGISTERS);
    if (reg < 0)
        return -1;
    CmdData *node = header(who, r, list);
    if (node == nullptr)
        return -1;
    append16(node, static_cast<unsigned>(reg));
    set_write(node);
    return done(who, *list, 0);
}

// The register comes from the row's num_arg1, not from the text. Write verbs add the lock byte and
// the write bit, ASSIGN sets the write bit without a byte, and the other accepted verbs send the
// number alone as a read.
int shotbox_enc_register_lock(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_lock";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !verb_2to12(who, r->cmdid))
        return -1;
    CmdData *node = header(who, r, list);
    if (node == nullptr)
        return -1;
    append16(node, r->num_arg1);
    if (leaf_is_write_verb(r->cmdid)) {
        // A text the table does not hold leaves the byte 0.
        node->data[node->length] = 0;
        pnl_convert_byte_std(node->data + 1, r->value, PNL_TEXT2CODE, CMD_VALUE_SIZE);
        // The byte was not added through append, so node length and message count are raised by
        // hand.
        node->length++;
        put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(get_be16(node->data + PNL_POS_COUNT) + 1));
        set_write(node);
    } else if (r->cmdid == CMDID_ASSIGN) {
        set_write(node);
    }
    return done(who, *list, 0);
}

// Cuts only at the first separator, so a label may hold spaces and commas: "12,CAM 1" gives
// register 12 and "CAM 1". Without a separator the label is empty and the name goes out as zeros.
int shotbox_enc_register_rename(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_rename";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !put_only(who, r->cmdid))
        return -1;
    char work[CMD_VALUE_SIZE];
    snprintf(work, sizeof work, "%s", r->value);
    char *label = nullptr;
    if (one_word_abstraction(", ", work, &label) < 0)
        label = work + strlen(work);
    long reg = register_of(who, work, 1, SHOTBOX_REGISTERS);
    if (reg < 0)
        return -1;
    // The label is cut to its first 8 bytes.
    size_t len = strnlen(label, static_cast<size_t>(SHOTBOX_LABEL));
    // Only the bytes that are kept get checked; what lies behind the cut cannot cause a refusal.
    for (size_t i = 0; i < len; i++)
        if (static_cast<unsigned char>(label[i]) < 0x20 || label[i] == 0x7F) {
            Log_Output(3, LOGMOD_SHOTBOX, "%s: illegal label, a control character in it.", who);
            return -1;
        }
    // The field has a fixed size and is padded with zeros; a label of full length has no
    // terminator.
    uint8_t name[SHOTBOX_LABEL] = {};
    memcpy(name, label, len);
    CmdData *node = header(who, r, list);
    if (node == nullptr)
        return -1;
    append16(node, static_cast<unsigned>(reg));
    append(node, name, SHOTBOX_LABEL);
    set_write(node);
    return done(who, *list, 0);
}

// A read carries the header alone. A write adds the number, checked before the header is made, and
// may be 0.
int shotbox_enc_register_current(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "shotbox_enc_register_current";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !verb_2to12(who, r->cmdid))
        return -1;
    long reg = 0;
    if (leaf_is_write_verb(r->cmdid)) {
        reg = register_of(who, r->value, 0, SHOTBOX_REGISTERS);
        if (reg < 0)
            return -1;
    }
    CmdData *node = header(who, r, list);
    if (node == nullptr)
        return -1;
    if (leaf_is_write_verb(r->cmdid)) {
        append16(node, static_cast<unsigned>(reg));
        set_write(node);
    } else if (r->cmdid == CMDID_ASSIGN) {
        set_write(node);
    }
    return done(who, *list, 0);
}

// Uses the stored message to build a query, lets panel_bridgefunc_bufaccess fill it, and prints
// the number found at its end. value is emptied first, so an early return leaves no old text.
int shotbox_dec_register_current(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "shotbox_dec_register_current";
    Log_Output(0, LOGMOD_SHOTBOX, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return -1;
    static unsigned char query[PNL_QUERY_SIZE];
    int framelen = get_be16(block->cmd_array) + 2;
    if (framelen > block->length || pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0) {
        Log_Output(3, LOGMOD_SHOTBOX, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0)
        return -1;
    // An unchanged register gives 0 with an empty value, unless TallyMode asks for it anyway.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_SHOTBOX, "%s: no need to update value.", who);
        return 0;
    }
    // The count leaves out the first four bytes, hence + 4. The register is the last two bytes,
    // and the range test keeps that read behind the header and inside the buffer.
    int end = get_be16(query + PNL_POS_COUNT) + 4;
    if (end < PNL_POS_DATA + 2 || end > PNL_QUERY_SIZE)
        return -1;
    uint16_t cur;
    memcpy(&cur, query + end - 2, 2);
    snprintf(value, static_cast<size_t>(size), "%u", static_cast<unsigned>(cur));
    Log_Output(0, LOGMOD_SHOTBOX, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// ---- tables ------------------------------------------------------------------

namespace {

// The lock row of register n.
constexpr CmdString_t lock(const char *name, uint32_t n)
{
    // num_arg1 is how shotbox_enc_register_lock learns the register, so name and n have to match.
    return ktr_row_leaf(name, commondata(CD_NUMARG1, n), SHOTBOX_CMD_ATTRIBUTE, 0, shotbox_enc_register_lock,
        pnl_dec_byte_std, -1, IR_PANEL);
}

} // namespace

const CmdString_t ShotboxV01H01C01_tbl[] = {
    ktr_row_leaf("Store", 0, SHOTBOX_CMD_CONTENTS, 0, shotbox_enc_register_store, nullptr),
    ktr_row_leaf("Recall", 0, SHOTBOX_CMD_RECALL, 0, shotbox_enc_register_recall, nullptr),
    KTR_ROW_END,
};

// List carries the label command, but its encoder replaces the command in its own copy of the row
// for each item.
const CmdString_t ShotboxV01H01_tbl[] = {
    ktr_row_leaf("List", 0, SHOTBOX_CMD_LABEL, 0, shotbox_enc_register_list, shotbox_dec_register_list, -1, IR_PANEL),
    ktr_row_leaf("Current Register", 0, SHOTBOX_CMD_CURRENT, 0, shotbox_enc_register_current,
        shotbox_dec_register_current, -1, IR_PANEL),
    ktr_row_node("Edit", 0, ShotboxV01H01C01_tbl),
    KTR_ROW_END,
};

const CmdString_t ShotboxV01H02_tbl[] = {
    lock("0", 0), lock("1", 1), lock("2", 2), lock("3", 3), lock("4", 4), lock("5", 5), lock("6", 6), lock("7", 7),
    lock("8", 8), lock("9", 9), lock("10", 10), lock("11", 11), lock("12", 12), lock("13", 13), lock("14", 14),
    lock("15", 15), lock("16", 16), lock("17", 17), lock("18", 18), lock("19", 19), lock("20", 20), lock("21", 21),
    lock("22", 22), lock("23", 23), lock("24", 24), lock("25", 25), lock("26", 26), lock("27", 27), lock("28", 28),
    lock("29", 29), lock("30", 30), lock("31", 31), lock("32", 32), lock("33", 33), lock("34", 34), lock("35", 35),
    lock("36", 36), lock("37", 37), lock("38", 38), lock("39", 39), lock("40", 40), lock("41", 41), lock("42", 42),
    lock("43", 43), lock("44", 44), lock("45", 45), lock("46", 46), lock("47", 47), lock("48", 48), lock("49", 49),
    lock("50", 50), lock("51", 51), lock("52", 52), lock("53", 53), lock("54", 54), lock("55", 55), lock("56", 56),
    lock("57", 57), lock("58", 58), lock("59", 59), lock("60", 60), lock("61", 61), lock("62", 62), lock("63", 63),
    lock("64", 64), lock("65", 65), lock("66", 66), lock("67", 67), lock("68", 68), lock("69", 69), lock("70", 70),
    lock("71", 71), lock("72", 72), lock("73", 73), lock("74", 74), lock("75", 75), lock("76", 76), lock("77", 77),
    lock("78", 78), lock("79", 79), lock("80", 80), lock("81", 81), lock("82", 82), lock("83", 83), lock("84", 84),
    lock("85", 85), lock("86", 86), lock("87", 87), lock("88", 88), lock("89", 89), lock("90", 90), lock("91", 91),
    lock("92", 92), lock("93", 93), lock("94", 94), lock("95", 95), lock("96", 96), lock("97", 97), lock("98", 98),
    lock("99", 99),
    KTR_ROW_END,
};

// Same command as the label reads; the write bit makes it a rename. The register comes from the
// value, so one row serves them all.
const CmdString_t ShotboxV01H07_tbl[] = {
    ktr_row_leaf("Rename", 0, SHOTBOX_CMD_LABEL, 0, shotbox_enc_register_rename, nullptr),
    KTR_ROW_END,
};

// Rename lacks IR_PANEL, as does Edit above: their leaves only send and have no decoder.
const CmdString_t ShotboxV01_tbl[] = {
    ktr_row_node("Store/Recall", 0, ShotboxV01H01_tbl, IR_PANEL),
    ktr_row_node("Lock", 0, ShotboxV01H02_tbl, IR_PANEL),
    ktr_row_node("Rename", 0, ShotboxV01H07_tbl),
    KTR_ROW_END,
};

const CmdString_t Shotbox_tbl[] = {
    ktr_row_node("Register", 0, ShotboxV01_tbl, IR_PANEL),
    KTR_ROW_END,
};
