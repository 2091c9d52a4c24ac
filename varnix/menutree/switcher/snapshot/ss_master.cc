// Master snapshots and master timelines: control-panel registers of area
// 15. The command encoders build one panel message [0][4][count][aid][id]
// [kind] + data; the list encoder reads label, attribute and contents of
// every register, and the list decoder turns the panel mirror's registers
// into one line per changed register.
#include "varnix/menutree/switcher/snapshot/ss_master.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/leafutil.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// Columns of each kind: master snapshot 0-19, 26, 40-44; master timeline
// 0-19, 24, 25, 27-30, 32-44.
constexpr bool column_of(int kind, int c)
{
    if (c < 0 || c >= MS_COLUMNS)
        return false;
    if (c <= 19)
        return true;
    // Both kinds share columns 0-19. Kind 0 then adds 26 and 40-44, giving 20 + 1 + 5 = 26. Kind 1
    // adds 24, 25, 27-30 and 32-44, giving 20 + 2 + 4 + 13 = 39.
    if (kind == 0)
        return c == 26 || c >= 40;
    if (kind == 1)
        return c == 24 || c == 25 || (c >= 27 && c <= 30) || c >= 32;
    return false;
}
constexpr int columns_of(int kind)
{
    int n = 0;
    for (int c = 0; c < MS_COLUMNS; c++)
        n += column_of(kind, c) ? 1 : 0;
    return n;
}
// Pins both totals at compile time. The column count sets how many value fields a store accepts
// and how many fields a list line has, so editing column_of changes what clients send and receive.
static_assert(columns_of(0) == 26 && columns_of(1) == 39);


// The kind byte of the record: the low byte of num_arg1, 0 or 1; -1 (logged)
// for any other.
int kind_of(const char *who, const ClientCmdData_t *r)
{
    int kind = r->num_arg1 & 0xFF;
    if (kind > 1) {
        Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: illegal kind [%d].", who, kind);
        return -1;
    }
    return kind;
}

// Accepts command ids from CMDID_ADD to CMDID_INITREAD, except the block from CMDID_UNKNOWN to
// CMDID_LASTREF. The log level of a refusal depends on the id.
bool verb_ok(const char *who, int cmdid)
{
    if (cmdid < CMDID_ADD || cmdid > CMDID_INITREAD || (cmdid >= CMDID_UNKNOWN && cmdid <= CMDID_LASTREF)) {
        Log_Output(verb_refusal_level(cmdid), LOGMOD_MS_SNAPSHOT, "%s: not supported command, cmdid [%d].", who, cmdid);
        return false;
    }
    return true;
}

// Adds bytes at the end of the message and raises both node->length and the big-endian count
// inside the message, which must move together. The header has to be packed first, because the
// count is read back and increased. There is no bounds check here: the caller must keep the
// message within node->data.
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

// The comma-separated fields of a value, empty fields kept.
struct Fields {
    // The pointers in f point into work, so a copied Fields would still refer to the buffer of its
    // source.
    char work[CMD_VALUE_SIZE];
    // Room for the register number, 45 column values and one more field. Entries from n onward are
    // unset or left from an earlier cut, so every read must first check the index against n.
    const char *f[MS_COLUMNS + 2];
    int n = 0;
    bool too_many = false;
};
void cut_fields(const char *value, Fields *out)
{
    snprintf(out->work, sizeof out->work, "%s", value);
    out->n = 0;
    out->too_many = false;
    char *p = out->work;
    for (;;) {
        // Reached only when another field follows a full table: a value with 46 commas fills all
        // 47 entries, and a 47th comma sets too_many.
        if (out->n == static_cast<int>(sizeof out->f / sizeof out->f[0])) {
            out->too_many = true;
            return;
        }
        out->f[out->n++] = p;
        char *comma = strchr(p, ',');
        if (comma == nullptr)
            return;
        *comma = '\0';
        p = comma + 1;
    }
}

// A decimal number 0..limit (an empty field counts as 0 when empty_zero);
// -1 when it is none.
long number(const char *text, long limit, bool empty_zero)
{
    if (text == nullptr)
        return -1;
    if (*text == '\0')
        return empty_zero ? 0 : -1;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    // Trailing text is refused, so "7x" gives -1. strtol itself skips leading blanks and accepts a
    // plus sign, so " 7" gives 7. A number too large for long comes back as LONG_MAX and fails the
    // limit test.
    if (end == text || *end != '\0' || v < 0 || v > limit)
        return -1;
    return v;
}

// Register number in field i, 0 to 99, or -1 with a log entry. A missing field and an empty one
// are both refused, so a register never defaults to 0.
long reg_field(const char *who, const Fields &fl, int i)
{
    long v = i < fl.n ? number(fl.f[i], MS_REGISTERS - 1, false) : -1;
    if (v < 0)
        Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: illegal register number [%s].", who, i < fl.n ? fl.f[i] : "");
    return v;
}

enum Op { OP_CURRENT, OP_STORE, OP_LOCK, OP_COPY, OP_MOVE, OP_SWAP, OP_DELETE, OP_RENAME };

// The operation data of put and set; false (logged) when the value is
// refused.
bool op_data(const char *who, Op op, int kind, const char *value, CmdData *node)
{
    // Static, so the fields last only until the next call and two calls must not overlap. Each
    // operation checks its fields before appending, so a refused value adds no operation data to
    // the message.
    static Fields fl;
    cut_fields(value, &fl);
    if (fl.too_many) {
        Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: too many fields in [%s].", who, value);
        return false;
    }
    switch (op) {
    case OP_CURRENT: {
        long reg = reg_field(who, fl, 0);
        if (reg < 0 || fl.n != 1)
            return false;
        append16(node, static_cast<unsigned>(reg));
        return true;
    }
    case OP_STORE: {
        long reg = reg_field(who, fl, 0);
        if (reg < 0)
            return false;
        int cols = columns_of(kind);
        // The client sends values only for the columns its kind uses, one after another, while the
        // message carries all 45 columns in order. Columns outside the kind stay 0.
        uint16_t values[MS_COLUMNS] = {};
        // next counts fields and c counts columns, and they part at the first gap. For kind 0,
        // fields 1-20 fill columns 0-19, field 21 fills column 26 and fields 22-26 fill columns
        // 40-44.
        int next = 1;
        for (int c = 0; c < MS_COLUMNS; c++) {
            if (!column_of(kind, c))
                continue;
            // Missing trailing fields and empty fields both store 0, so "5,12" sets column 0 of
            // register 5 to 12 and clears the rest.
            long v = next < fl.n ? number(fl.f[next], 0xFFFF, true) : 0;
            if (v < 0) {
                Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: illegal column value [%s].", who, fl.f[next]);
                return false;
            }
            values[c] = static_cast<uint16_t>(v);
            next++;
        }
        // Surplus fields are tolerated while empty, so trailing commas do no harm; one with text
        // refuses the whole store.
        for (int i = 1 + cols; i < fl.n; i++)
            if (fl.f[i][0] != '\0') {
                Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: more than [%d] column values in [%s].", who, cols, value);
                return false;
            }
        append16(node, static_cast<unsigned>(reg));
        for (uint16_t v : values)
            append16(node, v);
        return true;
    }
    case OP_LOCK: {
        long reg = reg_field(who, fl, 0);
        if (reg < 0 || fl.n != 2)
            return false;
        append16(node, static_cast<unsigned>(reg));
        // The same bits that ms_format_register_line reads: 0x02 marks an existing register and
        // 0x01 a locked one. Locking sends 3 and unlocking sends 2, so the existing bit stays set
        // in both. Any text other than exactly "true" unlocks.
        uint8_t b = strcmp(fl.f[1], "true") == 0 ? 3 : 2;
        append(node, &b, 1);
        return true;
    }
    case OP_COPY:
    case OP_MOVE:
    case OP_SWAP: {
        long first = reg_field(who, fl, 0), last = reg_field(who, fl, 1), dest = reg_field(who, fl, 2);
        if (first < 0 || last < 0 || dest < 0 || fl.n != 4)
            return false;
        append16(node, static_cast<unsigned>(first));
        append16(node, static_cast<unsigned>(last));
        append16(node, static_cast<unsigned>(dest));
        // The comparison is exact and case-sensitive: any fourth field other than "true", even an
        // empty one, sends 3.
        uint8_t b = strcmp(fl.f[3], "true") == 0 ? 1 : 3;
        append(node, &b, 1);
        return true;
    }
    case OP_DELETE: {
        long first = reg_field(who, fl, 0), last = reg_field(who, fl, 1);
        if (first < 0 || last < 0 || fl.n != 2)
            return false;
        append16(node, static_cast<unsigned>(first));
        append16(node, static_cast<unsigned>(last));
        return true;
    }
    case OP_RENAME: {
        long reg = reg_field(who, fl, 0);
        if (reg < 0)
            return false;
        // The name is the rest of the value: it may hold commas itself.
        const char *comma = strchr(value, ',');
        const char *name = comma != nullptr ? comma + 1 : "";
        size_t len = strlen(name);
        // The length is counted in bytes. The name goes out without a terminator, so its end
        // follows from the message count alone.
        if (len < 1 || len > 8) {
            Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: illegal register name [%s], 1 to 8 characters.", who, name);
            return false;
        }
        append16(node, static_cast<unsigned>(reg));
        append(node, reinterpret_cast<const uint8_t *>(name), static_cast<int>(len));
        return true;
    }
    }
    return false;
}

// The common frame of the command encoders.
int enc_command(const char *who, Op op, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (pnl_pack_pnlheader(r, node) != 0)
        return -1;
    int kind = kind_of(who, r);
    if (kind < 0 || !verb_ok(who, r->cmdid))
        return -1;
    uint8_t k = static_cast<uint8_t>(kind);
    append(node, &k, 1);
    if (leaf_is_write_verb(r->cmdid)) {
        if (!op_data(who, op, kind, r->value, node))
            return -1;
        // The write flag goes into the first byte of the two-byte command id. The list decoder
        // masks the id with 0x7FFF, so it recognises an item whether or not the top bit is set.
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    } else if (r->cmdid == CMDID_ASSIGN) {
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    if (log_get_loglevel() <= 0) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < node->length; i++)
            printf("%02X ", node->data[i]);
        printf("\n");
    }
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: EXIT", who);
    return 0;
}

// List work tables, reused by every list decoding.
char MsLabel[MS_REGISTERS][MS_LABEL_SIZE];
// Filled per register from the stored messages and cleared at the start of each decoding, so
// nothing carries over from one list to the next. Being shared, these tables allow only one list
// decoding at a time.
uint16_t MsContents[MS_REGISTERS][MS_COLUMNS];
uint8_t MsAttribute[MS_REGISTERS];
uint8_t MsNeedSend[MS_REGISTERS];
char MsLine[TALLY_VALUE_SIZE + CDMB_CMD_SIZE];

// A label as the list shows it: up to its first control character.
void clean_label(char *label)
{
    // The cast keeps bytes from 0x80 up from looking negative where char is signed; without it,
    // accented or multi-byte characters would be cut as control characters.
    for (char *p = label; *p != '\0'; p++)
        if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) {
            Log_Output(3, LOGMOD_MS_SNAPSHOT,
                       "_pnl_dec_ms_snapshot_register_list: label with a control character cut.");
            *p = '\0';
            return;
        }
}

} // namespace

int ms_column_used(int kind, int column) { return column_of(kind, column) ? 1 : 0; }
// The test on kind is needed because column_of accepts columns 0-19 before it looks at the kind;
// without it any other kind would count 20.
int ms_column_count(int kind) { return kind == 0 || kind == 1 ? columns_of(kind) : 0; }

// Line layout: register, label, "E" for an empty register, "L" for a locked one, then one field
// per column of the kind. Attribute 3 with 12 in column 0 of snapshot register 5, label "Intro",
// gives "5,Intro,,L,12" followed by 25 commas. A register that does not exist keeps all its
// commas, so the field count is constant per kind.
int ms_format_register_line(int kind, int reg, const char *label, uint8_t attribute, const uint16_t *columns,
                            char *line, int size)
{
    if (line == nullptr || size < 1 || (kind != 0 && kind != 1))
        return 0;
    bool exists = (attribute & 0x02) != 0;
    int n = snprintf(line, static_cast<size_t>(size), "%d,%s,%s,%s", reg, label != nullptr ? label : "",
                     exists ? "" : "E", (attribute & 0x01) ? "L" : "");
    for (int c = 0; c < MS_COLUMNS && n < size; c++) {
        if (!column_of(kind, c))
            continue;
        // A zero column is written as an empty field, matching the store operation, which reads an
        // empty field as 0.
        if (exists && columns != nullptr && columns[c] != 0)
            n += snprintf(line + n, static_cast<size_t>(size - n), ",%d", columns[c]);
        else
            n += snprintf(line + n, static_cast<size_t>(size - n), ",");
    }
    // snprintf returns the length it would have needed, so n can pass size when the line is cut.
    // The loop stops then, and the result is the length really held in the buffer.
    return n < size ? n : size - 1;
}

int pnl_enc_ms_snapshot_register_current(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_current", OP_CURRENT, r, list);
}
int pnl_enc_ms_snapshot_register_store(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_store", OP_STORE, r, list);
}
int pnl_enc_ms_snapshot_register_lock(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_lock", OP_LOCK, r, list);
}
int pnl_enc_ms_snapshot_register_copy(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_copy", OP_COPY, r, list);
}
int pnl_enc_ms_snapshot_register_move(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_move", OP_MOVE, r, list);
}
int pnl_enc_ms_snapshot_register_swap(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_swap", OP_SWAP, r, list);
}
int pnl_enc_ms_snapshot_register_delete(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_delete", OP_DELETE, r, list);
}
int pnl_enc_ms_snapshot_register_rename(ClientCmdData_t *r, CmdData **list)
{
    return enc_command("pnl_enc_ms_snapshot_register_rename", OP_RENAME, r, list);
}

// Queues three reads per register, 300 messages in all, each holding the kind byte and the
// register number. The attribute, label and contents ids match those handled by
// pnl_dec_ms_snapshot_register_list.
int pnl_enc_ms_snapshot_register_list(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "pnl_enc_ms_snapshot_register_list";
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    int kind = kind_of(who, r);
    if (kind < 0)
        return -1;
    // The list can only be read or subscribed to; write verbs are refused here, unlike in
    // enc_command.
    if (r->cmdid != CMDID_ADD && r->cmdid != CMDID_REMOVE && r->cmdid != CMDID_READ && r->cmdid != CMDID_INITREAD) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_MS_SNAPSHOT, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // The reads are built through a copy of the record whose row carries
    // the item as its command id.
    static ClientCmdData_t copy;
    static CmdString_t row;
    // Only the copies are changed, so the caller's record and its command row keep their values.
    // Both are static and overwritten by each call, so calls must not overlap.
    copy = *r;
    row = *r->cmdargp;
    copy.cmdargp = &row;
    for (int reg = 0; reg < MS_REGISTERS; reg++)
        for (uint16_t item : {MS_CMD_ATTRIBUTE, MS_CMD_LABEL, MS_CMD_CONTENTS}) {
            row.cmd1 = item;
            CmdData *node = cmddata_append(list, nullptr, 0);
            pnl_pack_pnlheader(&copy, node);
            uint8_t k = static_cast<uint8_t>(kind);
            append(node, &k, 1);
            append16(node, static_cast<unsigned>(reg));
        }
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: EXIT", who);
    return 0;
}

// Walks the stored messages of the block, gathers label, attribute and contents per register, then
// queues one line per marked register to each client of the entry. It returns 1 on every path;
// value tells whether lines were made.
int pnl_dec_ms_snapshot_register_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "pnl_dec_ms_snapshot_register_list";
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (block == nullptr || entry == nullptr)
        return 1;
    int kind = entry->num_arg1 & 0xFF;
    if (kind > 1) {
        Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: illegal kind [%d].", who, kind);
        return 1;
    }
    // Each kind has its own change flag. A flag of 0 ends the call before any work, and the flag
    // is cleared only after all lines are queued.
    int32_t &changed = kind == 0 ? IsMasterSnapshotRegChangedAll : IsMasterEffectRegChangedAll;
    if (changed == 0)
        return 1;
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: ENTER", who);
    memset(MsLabel, 0, sizeof MsLabel);
    memset(MsContents, 0, sizeof MsContents);
    memset(MsAttribute, 0, sizeof MsAttribute);
    memset(MsNeedSend, 0, sizeof MsNeedSend);
    int at = 0;
    int total = block->length > CDMB_CMD_SIZE ? CDMB_CMD_SIZE : block->length;
    // The block is a run of messages, each behind a two-byte big-endian length that does not count
    // itself: a length of 11 advances at by 13.
    while (at + 2 <= total) {
        int framelen = get_be16(block->cmd_array + at);
        // A bad length hides where the next message starts, so the walk ends here. Registers
        // already marked still get their lines.
        if (framelen < 1 || at + 2 + framelen > total) {
            Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: stored message of [%d] bytes beyond the block.", who, framelen);
            break;
        }
        const unsigned char *framed = block->cmd_array + at;
        const unsigned char *msg = framed + 2;
        at += 2 + framelen;
        // 11 bytes is the shortest message with a register number: 8 of header, 1 of kind and 2 of
        // register. The length is tested first, so the fields after it are not read from a shorter
        // message. Messages of another area or kind are skipped.
        if (framelen < 11 || msg[PNL_POS_HOST] != HOST_PANEL || msg[PNL_POS_CLASS] != CLASS_PANEL ||
            get_be16(msg + PNL_POS_AID) != PNL_GRP_MS_SNAPSHOT || msg[PNL_POS_DATA] != kind)
            continue;
        int reg = get_be16(msg + PNL_POS_DATA + 1);
        // Keeps the register number within the work tables before it is used as an index.
        if (reg >= MS_REGISTERS)
            continue;
        int r = -1;
        switch (get_be16(msg + PNL_POS_CMD) & 0x7FFF) {
        case MS_CMD_LABEL:
            r = pnl_dec_ms_snapshot_register_list_label(framelen + 2, framed, MsLabel[reg]);
            break;
        case MS_CMD_ATTRIBUTE:
            r = pnl_dec_ms_snapshot_register_list_attr(framelen + 2, framed, &MsAttribute[reg]);
            break;
        case MS_CMD_CONTENTS: {
            unsigned char raw[MS_COLUMNS * 2];
            // The item decoders receive the message with its length prefix, hence framelen + 2 and
            // framed instead of msg.
            r = pnl_dec_ms_snapshot_register_list_contents(framelen + 2, framed, raw);
            // Contents are taken over for every non-negative result, but only a result of 0 marks
            // the register below. A register marked through its label or attribute can therefore
            // still show its columns.
            if (r >= 0)
                for (int c = 0; c < MS_COLUMNS; c++)
                    MsContents[reg][c] = get_be16(raw + 2 * c);
            break;
        }
        default:
            break;
        }
        if (r == 0)
            MsNeedSend[reg] = 1;
    }
    for (int reg = 0; reg < MS_REGISTERS; reg++) {
        if (!MsNeedSend[reg])
            continue;
        char label[MS_LABEL_SIZE];
        // Keeps at most 8 bytes, the same limit as for renaming, and always terminates the copy.
        snprintf(label, sizeof label, "%.8s", MsLabel[reg]);
        clean_label(label);
        // The longest line is a timeline with 39 values of a comma and five digits, 234
        // characters, plus about 14 for register, label and flags, so 512 is ample.
        char line[512];
        ms_format_register_line(kind, reg, label, MsAttribute[reg], MsContents[reg], line, sizeof line);
        snprintf(MsLine, sizeof MsLine, "%s%s", entry->strp != nullptr ? entry->strp : "", line);
        for (int c = 0; c < CDMB_CLIENTS; c++) {
            // cid is a bit mask with one bit per client: a value of 5 sends the line to clients 0
            // and 2.
            if (!(entry->cid & (1u << c)))
                continue;
            if (queue_client_line(1u << c, MsLine, "\r\n") != 0)
                Log_Output(0, LOGMOD_MS_SNAPSHOT,
                           "_pnl_dec_ms_snapshot_register_list: added data [%s] for client[%d] to ClientSendQueue.",
                           MsLine, c);
        }
        // A non-empty value tells the notification pass that lines went
        // out, so that one-shot readers are served.
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", line);
    }
    changed = 0;
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: EXIT", who);
    return 1;
}

// Reads the current register number from the panel mirror, using the first message of the block as
// the query. It returns -1 on failure and 0 otherwise; a 0 with an empty value means there is
// nothing to send.
int pnl_dec_ms_snapshot_register_current(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "pnl_dec_ms_snapshot_register_current";
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: ENTER", who);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return -1;
    static unsigned char query[PNL_QUERY_SIZE];
    // The stored length leaves out its own two bytes, so they are added here. The result must fit
    // the block before the message is handed on.
    int framelen = get_be16(block->cmd_array) + 2;
    if (framelen > block->length || pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0) {
        Log_Output(3, LOGMOD_MS_SNAPSHOT, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0)
        return -1;
    // An unchanged value is normally not reported; TallyMode reports it anyway.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    // The count leaves out the first four bytes, so count + 4 is the end of the message. It must
    // hold at least the kind and a register number, and stay inside query, because the register is
    // taken from the last two bytes.
    int end = get_be16(query + PNL_POS_COUNT) + 4;
    if (end < PNL_POS_DATA + 3 || end > PNL_QUERY_SIZE)
        return -1;
    uint16_t cur;
    memcpy(&cur, query + end - 2, 2);
    snprintf(value, static_cast<size_t>(size), "%d", cur);
    Log_Output(0, LOGMOD_MS_SNAPSHOT, "%s: EXIT with value = [%s].", who, value);
    return 0;
}

// ---- tables ------------------------------------------------------------------

namespace {
// Sets num_arg1 to 0 in every row below, which kind_of and the list decoder read as the master
// snapshot kind.
constexpr uint32_t KIND0 = commondata(CD_NUMARG1, 0);
}

// The subtables come before the tables whose branch rows point to them. Each table must end with
// KTR_ROW_END.
const CmdString_t SnapshotV01H01C01_tbl[] = {
    ktr_row_leaf("Store", KIND0, MS_CMD_CONTENTS, 0, pnl_enc_ms_snapshot_register_store, nullptr),
    KTR_ROW_END,
};

// The List row has command id 0 because its encoder puts the item ids into its own copy of the
// row.
const CmdString_t SnapshotV01H01_tbl[] = {
    ktr_row_leaf("List", KIND0, 0, 0, pnl_enc_ms_snapshot_register_list, pnl_dec_ms_snapshot_register_list),
    ktr_row_leaf("Current Register", KIND0, MS_CMD_CURRENT, 0, pnl_enc_ms_snapshot_register_current,
                 pnl_dec_ms_snapshot_register_current),
    ktr_row_branch("Edit", KIND0, 0, 0, SnapshotV01H01C01_tbl),
    KTR_ROW_END,
};

// Lock and Rename write the attribute and label items that the list reads back. The edit rows have
// no decoder, so their effect shows through the List row.
const CmdString_t SnapshotV01_tbl[] = {
    ktr_row_branch("Store/Recall", KIND0, 0, 0, SnapshotV01H01_tbl),
    ktr_row_leaf("Lock", KIND0, MS_CMD_ATTRIBUTE, 0, pnl_enc_ms_snapshot_register_lock, nullptr),
    ktr_row_leaf("Copy", KIND0, MS_CMD_COPY, 0, pnl_enc_ms_snapshot_register_copy, nullptr),
    ktr_row_leaf("Move", KIND0, MS_CMD_MOVE, 0, pnl_enc_ms_snapshot_register_move, nullptr),
    ktr_row_leaf("Swap", KIND0, MS_CMD_SWAP, 0, pnl_enc_ms_snapshot_register_swap, nullptr),
    ktr_row_leaf("Delete", KIND0, MS_CMD_DELETE, 0, pnl_enc_ms_snapshot_register_delete, nullptr),
    ktr_row_leaf("Rename", KIND0, MS_CMD_LABEL, 0, pnl_enc_ms_snapshot_register_rename, nullptr),
    KTR_ROW_END,
};
