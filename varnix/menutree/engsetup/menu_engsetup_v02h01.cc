// Engineering Setup@Panel@Config: the panel's module configuration and the
// external bus link. The link tables are the panel's: a put sends the new
// assignment and the table takes it only when the panel reports it back
// through sys_dec_buslink_extlink_tally; the list leaves send whole tables
// line by line to their subscribers.
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/tree_rows.h"

// Serves the panel configuration subtree: row tables map menu paths to encoder and decoder
// functions, and the bus link leaves add their own side tables. An encoder either marks side-table
// entries as owed to subscribers, or appends panel messages to the caller's list through
// v02_panel_message. Panel reports enter through sys_dec_buslink_extlink_tally, which stores the
// fields, marks the entry and raises the table's change flag. The list decoders then turn owed
// entries into text lines, settle them and lower the flag once nothing is owed. The ordinary
// configuration leaves go through checked, which runs a generic encoder on a private list and
// hands the cells on only if the value was accepted. sys_buslink_tables_init puts the tables,
// names and flags into their start state.
LocalItemHeader ExtBusLinkMasterBus;
// Entry n-1 holds name n, for 1 to 1024. Each name has a header of its own, so a single name can
// be owed to a subscriber without resending the rest.
TallyMatrixNameEntry TallyMatrixName_src[TALLY_MATRIX_NAMES];
TallyMatrixNameEntry TallyMatrixName_dst[TALLY_MATRIX_NAMES];
// Written field by field in sys_dec_buslink_extlink_tally. The put leaf below only builds a
// message and leaves these entries as they are.
ExtLinkBusAssignEntry ExtLinkBusAssign[EXTLINK_BUSES];
ExtLinkMatrixAssignEntry ExtLinkMatrixAssign[EXTLINK_MATRICES];
// Eight tables of 128 pairs laid end to end, 1024 entries in one flat array. Pair 5 of table 2 is
// at (2-1)*128+(5-1) = 132.
ExtLinkXptTableAssignEntry ExtLinkXptTableAssign[EXTLINK_TABLES * EXTLINK_PAIRS];
// The three flags are a quick gate for owed_list, which returns without scanning while its flag is
// 0. Whoever marks an entry of these tables must therefore raise the matching flag too, or the
// entry stays unsent. The master bus and the names have no flag.
int IsExtLinkBusAssignChanged = 0;
int IsLinkMatrixAssignChanged = 0;
int IsLinkXptTableAssignChanged = 0;

// The order is part of the interface, since sys_dec_buslink_masterbuslist numbers the lines by
// position. Each of the four M/E and P/P blocks takes 13 places, so "P/P Program" is 40, "AUX1" is
// 55 and "MON1" is 103. Inserting a name in the middle renumbers all the ones behind it.
const char *const val_extbuslinkmasterbussource[MASTERBUS_SOURCES + 1] = {
    "M/E-1 Program", "M/E-1 Preset", "M/E-1 Key1 Fill", "M/E-1 Key1 Source", "M/E-1 Key2 Fill",
    "M/E-1 Key2 Source", "M/E-1 Key3 Fill", "M/E-1 Key3 Source", "M/E-1 Key4 Fill", "M/E-1 Key4 Source",
    "M/E-1 Utility 1", "M/E-1 Utility 2", "M/E-1 VQE External",
    "M/E-2 Program", "M/E-2 Preset", "M/E-2 Key1 Fill", "M/E-2 Key1 Source", "M/E-2 Key2 Fill",
    "M/E-2 Key2 Source", "M/E-2 Key3 Fill", "M/E-2 Key3 Source", "M/E-2 Key4 Fill", "M/E-2 Key4 Source",
    "M/E-2 Utility 1", "M/E-2 Utility 2", "M/E-2 VQE External",
    "M/E-3 Program", "M/E-3 Preset", "M/E-3 Key1 Fill", "M/E-3 Key1 Source", "M/E-3 Key2 Fill",
    "M/E-3 Key2 Source", "M/E-3 Key3 Fill", "M/E-3 Key3 Source", "M/E-3 Key4 Fill", "M/E-3 Key4 Source",
    "M/E-3 Utility 1", "M/E-3 Utility 2", "M/E-3 VQE External",
    "P/P Program", "P/P Preset", "P/P Key1 Fill", "P/P Key1 Source", "P/P Key2 Fill",
    "P/P Key2 Source", "P/P Key3 Fill", "P/P Key3 Source", "P/P Key4 Fill", "P/P Key4 Source",
    "P/P Utility 1", "P/P Utility 2", "P/P VQE External",
    "Frame Memory Source 1", "Frame Memory Source 2",
    "AUX1", "AUX2", "AUX3", "AUX4", "AUX5", "AUX6", "AUX7", "AUX8", "AUX9", "AUX10", "AUX11", "AUX12",
    "AUX13", "AUX14", "AUX15", "AUX16", "AUX17", "AUX18", "AUX19", "AUX20", "AUX21", "AUX22", "AUX23", "AUX24",
    "AUX25", "AUX26", "AUX27", "AUX28", "AUX29", "AUX30", "AUX31", "AUX32", "AUX33", "AUX34", "AUX35", "AUX36",
    "AUX37", "AUX38", "AUX39", "AUX40", "AUX41", "AUX42", "AUX43", "AUX44", "AUX45", "AUX46", "AUX47", "AUX48",
    "MON1", "MON2", "MON3", "MON4", "MON5", "MON6", "MON7", "MON8",
    "VQE Utility 1", "VQE Utility 2", "CCR 1", "CCR 2",
    "M/E-1 Sub Program", "M/E-1 Sub Preset", "M/E-2 Sub Program", "M/E-2 Sub Preset", "M/E-3 Sub Program",
    "M/E-3 Sub Preset", "P/P Sub Program", "P/P Sub Preset",
    "",
};

// Walks the whole list it is given, so cells that were in the caller's list before this leaf ran
// are printed as well.
void v02_print_cmddata(const char *who, const CmdData *list)
{
    // Raising the log level above 0 silences the dump. The test comes first, so at such a level
    // the list is not walked at all.
    if (log_get_loglevel() > 0)
        return;
    for (const CmdData *n = list; n != nullptr; n = n->next) {
        printf("%s: *cmddata = ", who);
        for (int i = 0; i < n->length; i++)
            printf("%02X ", n->data[i]);
        printf("\n");
    }
}

// Builds one message in three layers: the header packed from the request, the command written over
// the header's command field, and the data bytes behind the header. The cell belongs to the
// caller's list. The returned pointer is used by the leaves here only to tell success from
// failure.
CmdData *v02_panel_message(ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *data, int n)
{
    // The cell is appended empty and filled in place, so messages stand in the list in the order
    // in which the leaf built them.
    CmdData *node = cmddata_append(list, nullptr, 0);
    // The header has to be packed before the size test, because node->length then gives the place
    // where the data start. A message that would run past CMDDATA_SIZE is refused before any data
    // byte is copied.
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0 || node->length + n > CMDDATA_SIZE)
        return nullptr;
    // Overwrites the command that came with the header. The caller's cmd decides what is sent,
    // including bit 15 for a write: 0x5001 goes out as 0xD001 when send_write asks for it.
    put_be16(node->data + PNL_POS_CMD, cmd);
    // With n at 0 the copy is skipped, so data may then be null.
    if (n > 0)
        memcpy(node->data + node->length, data, static_cast<size_t>(n));
    // The length grows only after the copy, since the copy uses the old length as its offset.
    node->length = static_cast<uint16_t>(node->length + n);
    // The count field covers 4 bytes more than the data: a link write with 5 data bytes carries 9,
    // a read with a one-byte key carries 5.
    put_be16(node->data + PNL_POS_COUNT, static_cast<uint16_t>(4 + n));
    return node;
}

namespace {

// Put and set are treated alike throughout: both lead to a write message, every other verb is
// handled or refused before that.
bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }

// A decimal field 0..limit; a missing field reads as 0. False for any
// other text.
bool number_field(char **fields, int n, int i, unsigned long limit, unsigned long *out)
{
    *out = 0;
    // A short value is legal. "3,2" put to a five-field leaf leaves fields 2 to 4 at 0, which the
    // assignment leaves then turn into "not assigned".
    if (i >= n)
        return true;
    const char *t = fields[i];
    // The first character must be a digit because strtoul by itself would accept leading blanks
    // and a sign, and would wrap "-1" to a huge number. An empty field fails here as well, unlike
    // a missing one.
    if (*t < '0' || *t > '9')
        return false;
    char *end = nullptr;
    unsigned long v = strtoul(t, &end, 10);
    // Trailing text such as "12x" stops strtoul early and is refused. A number too large for
    // unsigned long comes back as ULONG_MAX, which is above each limit used here, so overflow is
    // refused by the same comparison.
    if (*end != '\0' || v > limit)
        return false;
    *out = v;
    return true;
}

// The side-table verbs shared by the five list leaves: mark, first and
// last subscriber. Returns 1 when the verb was one of them (result in
// *result), 0 when the caller handles it.
enum TableKind { TK_MASTERBUS, TK_SRCNAME, TK_DSTNAME, TK_BUS, TK_MATRIX, TK_XPTTABLE };

// Calls f on the header of each entry of one table. The entry types differ but each starts its
// bookkeeping in a LocalItemHeader, so the verbs in table_verb can be written once for all six
// kinds. A new kind needs a case here and, if its decoder uses owed_list, one in set_changed.
template <class F> void each_entry(TableKind k, F f)
{
    switch (k) {
    case TK_MASTERBUS:
        // The master bus list is constant text, so one header stands for all 122 lines: the list
        // is owed as a whole or not at all.
        f(&ExtBusLinkMasterBus);
        break;
    case TK_SRCNAME:
        for (auto &e : TallyMatrixName_src)
            f(&e.hdr);
        break;
    case TK_DSTNAME:
        for (auto &e : TallyMatrixName_dst)
            f(&e.hdr);
        break;
    case TK_BUS:
        for (auto &e : ExtLinkBusAssign)
            f(&e.hdr);
        break;
    case TK_MATRIX:
        for (auto &e : ExtLinkMatrixAssign)
            f(&e.hdr);
        break;
    case TK_XPTTABLE:
        for (auto &e : ExtLinkXptTableAssign)
            f(&e.hdr);
        break;
    }
}

// Raises the flag that opens owed_list for the three assignment tables. For the master bus and the
// two name tables it does nothing, since their decoders look at needsend directly.
void set_changed(TableKind k)
{
    if (k == TK_BUS)
        IsExtLinkBusAssignChanged = 1;
    else if (k == TK_MATRIX)
        IsLinkMatrixAssignChanged = 1;
    else if (k == TK_XPTTABLE)
        IsLinkXptTableAssignChanged = 1;
}

// Handles the verbs that concern subscribers and not the panel: no message is built here. When it
// returns false, *result has not been touched and the caller goes on with the verb.
bool table_verb(TableKind k, int cmdid, int *result)
{
    switch (cmdid) {
    // Add and read both mark the complete table, so the next pass of the decoder lists each entry
    // and not just those that changed lately.
    case CMDID_ADD:
    case CMDID_READ:
        each_entry(k, local_item_changed);
        // The flag goes up together with the marks. Without it an assignment table whose flag had
        // been lowered would keep its entries marked but unsent.
        set_changed(k);
        *result = 0;
        return true;
    // Accepted without touching the table. The bookkeeping for a path that goes away completely is
    // done under the last-subscriber verb.
    case CMDID_REMOVE:
        *result = 0;
        return true;
    // The first subscriber also raises the flag, so the entries its headers now owe can pass the
    // gate in owed_list.
    case CMDID_FIRST_SUBSCRIBER:
        each_entry(k, local_item_first_subscriber);
        set_changed(k);
        *result = 0;
        return true;
    // No flag is raised here, because the end of a subscription creates nothing to send. If a flag
    // is still up, the next owed_list pass scans the table and lowers it once nothing is owed.
    case CMDID_LAST_SUBSCRIBER:
        each_entry(k, local_item_last_subscriber);
        *result = 0;
        return true;
    default:
        return false;
    }
}

// A list leaf that only lists (the master bus and the names).
int list_encoder(const char *who, TableKind k, ClientCmdData_t *r)
{
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: ENTER", who);
    // Only the request itself is needed: these leaves build no message, so neither the message
    // list nor cmdargp is looked at.
    if (r == nullptr)
        return -1;
    int result = -1;
    // The master bus and name lists have nothing to ask the panel for, so an initial read, a put
    // or a set ends in the refusal below with -1.
    if (!table_verb(k, r->cmdid, &result)) {
        // The level depends on the verb, so verb_refusal_level decides how loudly each kind of
        // refusal is logged.
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_BUSLINK, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: EXIT", who);
    return result;
}

// Cuts a put value into at most max fields; -1 when it has more.
int put_fields(const ClientCmdData_t *r, char *buf, size_t size, char **fields, int max)
{
    // The fields point into buf, so buf has to outlive their use. put_numbers keeps both in the
    // same stack frame for that reason.
    return sys_split_fields(r->value, buf, size, fields, max);
}

void illegal(const char *who) { Log_Output(3, LOGMOD_ES_BUSLINK, "%s: illegal parameter.", who); }

// Client text uses 0 for "not assigned" while the message byte for it is 255. A client may also
// write 255 itself, with the same effect. The cast loses nothing because the callers have limited
// v to 255.
uint8_t none_byte(unsigned long v) { return v == 0 ? 255 : static_cast<uint8_t>(v); }
// The way back from none_byte: the stored marker prints as 0, other values print as they are. The
// marker is a parameter because starts use 0xFFFF and bytes use 255. A table entry still at its
// start value of 0 prints as 0 too.
unsigned shown(unsigned v, unsigned none) { return v == none ? 0 : v; }

// Closes a leaf that has built its messages: prints them, logs the exit, 0.
int done(const char *who, CmdData **list)
{
    // Runs after all messages are in the list, so one dump shows everything the leaf has built.
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: EXIT", who);
    return 0;
}

// Sends one write message of command cmd and closes the leaf; -1 when it
// does not fit.
int send_write(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *data, int n)
{
    // Bit 15 turns the command into its write form: 0x5000 becomes 0xD000, 0x5003 becomes 0xD003.
    // Callers pass the plain command.
    if (v02_panel_message(r, list, cmd | 0x8000, data, n) == nullptr)
        return -1;
    return done(who, list);
}

// Reads count decimal fields of the put value, field i at most limit[i];
// false (logged) when the value has more fields or one of them is off.
bool put_numbers(const char *who, const ClientCmdData_t *r, const unsigned long *limit, int count,
                 unsigned long *v)
{
    // The value is split in a local copy of the same capacity as the request's value, so the
    // request keeps its text for later log lines.
    char buf[CMD_VALUE_SIZE];
    // Room for five fields, the most that a leaf here asks for (the link assignment). A leaf with
    // more fields needs a larger array, since count is handed on as the maximum.
    char *f[5];
    int n = put_fields(r, buf, sizeof buf, f, count);
    // n is tested before the fields are read, because after a failed split f holds nothing usable.
    // The loop stops at the first bad field, so v is complete only when the function returns true.
    for (int i = 0; i < count; i++)
        if (n < 0 || !number_field(f, n, i, limit[i], &v[i])) {
            illegal(who);
            return false;
        }
    return true;
}

// The opening of the assignment list leaves: the side-table verbs, the
// initial read (its messages built by initread) and the refusal of any
// other non-write. True when the call is settled (result in *result),
// false to go on with the write.
bool assign_opening(const char *who, TableKind k, ClientCmdData_t *r, CmdData **list,
                    int (*initread)(ClientCmdData_t *, CmdData **), int *result)
{
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: ENTER", who);
    *result = -1;
    // The result is already -1 here, so returning true makes the leaf stop with a failure. Past
    // this point leaves may use r, r->cmdargp and list without further tests.
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return true;
    // Subscriber verbs come first. They need no parameters and no panel traffic, so the call is
    // settled with the result 0.
    if (table_verb(k, r->cmdid, result))
        return true;
    *result = -1;
    // An initial read asks the panel for the current assignments. The answers do not come back
    // through this call; they reach the table as reports through the tally hook. Plain reads
    // differ: table_verb answers those from the table as it stands.
    if (r->cmdid == CMDID_INITREAD) {
        // On failure the result stays -1 and the messages are not printed.
        if (initread(r, list) == 0)
            *result = done(who, list);
        return true;
    }
    // What is left must be a put or a set. This test is what allows the leaves to parse r->value
    // right after a false return.
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_BUSLINK, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return true;
    }
    return false;
}

// One read message per key 1..count, the key as its only data byte.
int read_each_key(ClientCmdData_t *r, CmdData **list, uint16_t cmd, int count)
{
    // Keys are 1-based as on the wire. The byte cast is lossless for the counts used, 64 links and
    // 8 matrices.
    for (int key = 1; key <= count; key++) {
        uint8_t b = static_cast<uint8_t>(key);
        if (v02_panel_message(r, list, cmd, &b, 1) == nullptr)
            return -1;
    }
    return 0;
}

// Asks for 64 links in 64 messages, each with the plain command 0x5001 and no write bit.
int bus_initread(ClientCmdData_t *r, CmdData **list) { return read_each_key(r, list, 0x5001, EXTLINK_BUSES); }

// Asks for the 8 matrices in the same way, with command 0x5000.
int matrix_initread(ClientCmdData_t *r, CmdData **list)
{
    return read_each_key(r, list, 0x5000, EXTLINK_MATRICES);
}

// Asks for each pair of each table separately, 8 * 128 = 1024 messages, the largest burst that a
// leaf of this branch produces.
int xpttable_initread(ClientCmdData_t *r, CmdData **list)
{
    for (int t = 1; t <= EXTLINK_TABLES; t++)
        for (int p = 1; p <= EXTLINK_PAIRS; p++) {
            // One byte for the table and two for the pair, high byte first. Table 2, pair 5 gives
            // 02 00 05. This matches the first three bytes of the write message, which adds the
            // source as a fourth.
            uint8_t data[3] = {static_cast<uint8_t>(t), 0, 0};
            put_be16(data + 1, static_cast<uint16_t>(p));
            if (v02_panel_message(r, list, 0x5002, data, 3) == nullptr)
                return -1;
        }
    return 0;
}

} // namespace

// Must run before the tables are listed if the names are to show their defaults. Running it again
// also clears the headers, so marks for entries still owed to subscribers are lost along with the
// assignments.
void sys_buslink_tables_init()
{
    memset(&ExtBusLinkMasterBus, 0, sizeof ExtBusLinkMasterBus);
    // The clearing comes before the names are written, since it covers the names as well as the
    // headers.
    memset(TallyMatrixName_src, 0, sizeof TallyMatrixName_src);
    memset(TallyMatrixName_dst, 0, sizeof TallyMatrixName_dst);
    for (int n = 1; n <= TALLY_MATRIX_NAMES; n++) {
        // Names 1 to 999 are padded to three digits, as in "IN007" and "OUT999". From 1000 on,
        // source and destination both get the bare number, so name 1000 reads "1000" in both
        // tables.
        if (n < 1000) {
            snprintf(TallyMatrixName_src[n - 1].name, sizeof TallyMatrixName_src[n - 1].name, "IN%03d", n);
            snprintf(TallyMatrixName_dst[n - 1].name, sizeof TallyMatrixName_dst[n - 1].name, "OUT%03d", n);
        } else {
            snprintf(TallyMatrixName_src[n - 1].name, sizeof TallyMatrixName_src[n - 1].name, "%04d", n);
            snprintf(TallyMatrixName_dst[n - 1].name, sizeof TallyMatrixName_dst[n - 1].name, "%04d", n);
        }
    }
    // The fields start at 0 and not at the 255 marker. The lists show 0 for both, so a client
    // cannot tell an entry that has not been reported yet from one reported as unassigned.
    memset(ExtLinkBusAssign, 0, sizeof ExtLinkBusAssign);
    memset(ExtLinkMatrixAssign, 0, sizeof ExtLinkMatrixAssign);
    memset(ExtLinkXptTableAssign, 0, sizeof ExtLinkXptTableAssign);
    IsExtLinkBusAssignChanged = IsLinkMatrixAssignChanged = IsLinkXptTableAssignChanged = 0;
}

// ---- hook -----------------------------------------------------------------------

int sys_dec_buslink_extlink_tally(int kind, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)
{
    const char *who = "sys_dec_buslink_extlink_tally";
    // The arguments are cut to 16 bits before they are logged and tested, so the log shows the
    // values that are really used and the range tests work on them.
    a &= 0xFFFF;
    b &= 0xFFFF;
    c &= 0xFFFF;
    d &= 0xFFFF;
    e &= 0xFFFF;
    Log_Output(0, LOGMOD_ES_BUSLINK,
               "sys_dec_buslink_extlink_tally: type = [%u], arg1 = [%u], arg2 = [%u], arg3 = [%u], arg4,= [%d], "
               "arg5 = [%d].",
               static_cast<unsigned>(kind), a, b, c, static_cast<int>(d), static_cast<int>(e));
    // Each case that stores sets h to the header of its entry, and the other ways out return
    // early. The common marking at the end therefore has a valid header.
    LocalItemHeader *h = nullptr;
    switch (kind) {
    case 0x5000:
        // The panel counts from 1. The test refuses 0 as well, which would otherwise index before
        // the array.
        if (a < 1 || a > EXTLINK_MATRICES) {
            Log_Output(3, LOGMOD_ES_BUSLINK, "%s: illegal matrix number [%u].", who, a);
            return -1;
        }
        // Starts keep 16 bits, since the marker for them is 0xFFFF and a matrix may begin above
        // 255. The level is a byte.
        ExtLinkMatrixAssign[a - 1].src_start = static_cast<uint16_t>(b);
        ExtLinkMatrixAssign[a - 1].dst_start = static_cast<uint16_t>(c);
        ExtLinkMatrixAssign[a - 1].level = static_cast<uint8_t>(d);
        h = &ExtLinkMatrixAssign[a - 1].hdr;
        // Flag and entry mark belong together: the flag lets owed_list start its scan, and the
        // mark set at the end tells it which entry to send.
        IsLinkMatrixAssignChanged = 1;
        break;
    case 0x5001:
        if (a < 1 || a > EXTLINK_BUSES) {
            Log_Output(3, LOGMOD_ES_BUSLINK, "%s: illegal link number [%u].", who, a);
            return -1;
        }
        // Each of the four fields is cut to a byte, so the marker 255 survives and is turned into
        // 0 only when the line is written.
        ExtLinkBusAssign[a - 1].matrix = static_cast<uint8_t>(b);
        ExtLinkBusAssign[a - 1].masterbus = static_cast<uint8_t>(c);
        ExtLinkBusAssign[a - 1].linkdst = static_cast<uint8_t>(d);
        ExtLinkBusAssign[a - 1].linktable = static_cast<uint8_t>(e);
        h = &ExtLinkBusAssign[a - 1].hdr;
        IsExtLinkBusAssignChanged = 1;
        break;
    case 0x5002:
        // Both parts of the key are checked, because a pair above 128 would land in the next
        // table's range and still look like a valid index.
        if (a < 1 || a > EXTLINK_TABLES || b < 1 || b > EXTLINK_PAIRS) {
            Log_Output(3, LOGMOD_ES_BUSLINK, "%s: illegal table [%u] or pair [%u].", who, a, b);
            return -1;
        }
        // The same formula is undone with / and % in sys_dec_buslink_extlinkxpttableassign. A
        // change to the layout has to be made in both places.
        ExtLinkXptTableAssign[(a - 1) * EXTLINK_PAIRS + (b - 1)].src = static_cast<uint8_t>(c);
        h = &ExtLinkXptTableAssign[(a - 1) * EXTLINK_PAIRS + (b - 1)].hdr;
        IsLinkXptTableAssignChanged = 1;
        break;
    // Only 0x5000, 0x5001 and 0x5002 carry assignments. The table clear command 0x5003 has no case
    // and returns -1.
    default:
        return -1;
    }
    // Marked on each report, whether or not the values differ from the old ones. The mark comes
    // after the fields are stored, so what becomes due is the new content.
    local_item_changed(h);
    return 0;
}

// ---- list leaves ----------------------------------------------------------------

int sys_enc_buslink_masterbuslist(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_buslink_masterbuslist", TK_MASTERBUS, r);
}

int sys_enc_buslink_sbussrcnamelist(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_buslink_sbussrcnamelist", TK_SRCNAME, r);
}

int sys_enc_buslink_sbusdstnamelist(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_buslink_sbusdstnamelist", TK_DSTNAME, r);
}

// Sends all lines in one go when the list is owed, and returns -1 when it is not. The two name
// lists differ here: they return 1 even if no line was queued.
int sys_dec_buslink_masterbuslist(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    if (ExtBusLinkMasterBus.needsend <= 0)
        return -1;
    char text[64];
    // The list number is the position plus 1, so the first line is "1,M/E-1 Program" and the last
    // is "122,P/P Sub Preset".
    for (int n = 1; n <= MASTERBUS_SOURCES; n++) {
        snprintf(text, sizeof text, "%d,%s", n, val_extbuslinkmasterbussource[n - 1]);
        sys_queue_list_line(entry, text);
    }
    // Taken once after the loop, since the single header stands for the whole list.
    local_item_take(&ExtBusLinkMasterBus);
    return 1;
}

namespace {
// Shared by source and destination names. It walks all 1024 entries on each call, as there is no
// change flag for these tables, and queues a line only for those that are owed.
int name_list(TallyMatrixNameEntry *tbl, ClientReqDataQueue_t *entry)
{
    char text[64];
    for (int n = 1; n <= TALLY_MATRIX_NAMES; n++) {
        if (tbl[n - 1].hdr.needsend == 0)
            continue;
        // The longest line is four digits, a comma and 32 characters, 37 in all, which fits the
        // 64-byte buffer with its NUL.
        snprintf(text, sizeof text, "%d,%s", n, tbl[n - 1].name);
        sys_queue_list_line(entry, text);
        // Taken entry by entry right after its line is queued, so a name that is not owed keeps
        // its state.
        local_item_take(&tbl[n - 1].hdr);
    }
    return 1;
}
} // namespace

int sys_dec_buslink_sbussrcnamelist(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    return name_list(TallyMatrixName_src, entry);
}

int sys_dec_buslink_sbusdstnamelist(Clientdmb *, ClientReqDataQueue_t *entry, char *, int)
{
    return name_list(TallyMatrixName_dst, entry);
}

// The assignment lists send the entries still owed to a subscribed path;
// the change flag stays up while any entry is owed to another path.
namespace {
template <class E, class Line>
int owed_list(E *tbl, int count, int *changed, ClientReqDataQueue_t *entry, char *value, int size, Line line)
{
    // The result travels as queued lines, so the direct value is made empty. This happens before
    // the flag test, so the caller does not find old text in it when nothing is sent.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // Nothing has been marked since the last complete pass. Returning 1 here is the same answer as
    // after a scan, so the caller cannot tell the two apart.
    if (*changed == 0)
        return 1;
    char text[64];
    bool owed = false;
    for (int i = 0; i < count; i++) {
        E &e = tbl[i];
        // Only owed entries are formatted. After a single report this sends one line, after an add
        // or read the whole table.
        if (e.hdr.needsend == 0)
            continue;
        // The caller's formatter gets the array index and not the number the client sees. Each
        // formatter converts it itself, which lets the crosspoint table derive two numbers from
        // one index.
        line(text, sizeof text, i, e);
        sys_queue_list_line(entry, text);
        // The take comes after the line is queued and before the next test, because needsend is
        // meant to show what remains owed once this path has been served.
        local_item_take(&e.hdr);
        owed = owed || e.hdr.needsend > 0;
    }
    // Lowered only after a full scan in which each served entry came down to nothing owed.
    // Lowering it earlier would shut out another subscribed path that still waits for its lines.
    if (!owed)
        *changed = 0;
    return 1;
}
} // namespace

// One line per link: number, matrix, master bus, destination, table, in the same order that the
// put leaf accepts, so a received line can be put back unchanged.
int sys_dec_buslink_extlinkbusassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return owed_list(ExtLinkBusAssign, EXTLINK_BUSES, &IsExtLinkBusAssignChanged, entry, value, size,
                     [](char *text, size_t n, int i, const ExtLinkBusAssignEntry &e) {
                         // Index 2 with the fields 255, 5, 255, 2 gives "3,0,5,0,2".
                         snprintf(text, n, "%u,%u,%u,%u,%u", static_cast<unsigned>(i + 1), shown(e.matrix, 255),
                                  shown(e.masterbus, 255), shown(e.linkdst, 255), shown(e.linktable, 255));
                     });
}

// One line per matrix: number, source start, destination start, level.
int sys_dec_buslink_extlinkmatrixassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return owed_list(ExtLinkMatrixAssign, EXTLINK_MATRICES, &IsLinkMatrixAssignChanged, entry, value, size,
                     [](char *text, size_t n, int i, const ExtLinkMatrixAssignEntry &e) {
                         // The starts are compared with 0xFFFF and the level with 255, so a start
                         // of 255 is an ordinary number here and prints as such.
                         snprintf(text, n, "%u,%u,%u,%u", static_cast<unsigned>(i + 1), shown(e.src_start, 0xFFFF),
                                  shown(e.dst_start, 0xFFFF), shown(e.level, 255));
                     });
}

int sys_dec_buslink_extlinkxpttableassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    // Entry (t-1)*128+(p-1) is pair p of table t.
    return owed_list(ExtLinkXptTableAssign, EXTLINK_TABLES * EXTLINK_PAIRS, &IsLinkXptTableAssignChanged, entry,
                     value, size, [](char *text, size_t n, int i, const ExtLinkXptTableAssignEntry &e) {
                         // Index 132 gives table 132/128+1 = 2 and pair 132%128+1 = 5. The last
                         // index 1023 gives table 8, pair 128.
                         snprintf(text, n, "%u,%u,%u", static_cast<unsigned>(i / EXTLINK_PAIRS + 1),
                                  static_cast<unsigned>(i % EXTLINK_PAIRS + 1), shown(e.src, 255));
                     });
}

// ---- assignment leaves -------------------------------------------------------------

int sys_enc_buslink_extlinkbusassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_buslink_extlinkbusassign";
    int result = -1;
    // A true return covers both success and failure, so the leaf passes on result and does not
    // assume either.
    if (assign_opening(who, TK_BUS, r, list, bus_initread, &result))
        return result;
    // The limit of 255 keeps the later byte casts lossless. The tighter bound for the link number
    // is tested separately below.
    const unsigned long limit[5] = {255, 255, 255, 255, 255};
    unsigned long v[5];
    if (!put_numbers(who, r, limit, 5, v))
        return -1;
    // Also catches an absent link number, which put_numbers reads as 0.
    if (v[0] < 1 || v[0] > EXTLINK_BUSES) {
        illegal(who);
        return -1;
    }
    // "3,2" becomes 03 02 FF FF FF, and "3,0,5,0,2" becomes 03 FF 05 FF 02.
    uint8_t data[5] = {static_cast<uint8_t>(v[0]), none_byte(v[1]), none_byte(v[2]), none_byte(v[3]),
                       none_byte(v[4])};
    return send_write(who, r, list, 0x5001, data, 5);
}

// Clears a link by writing it with all four fields unassigned. There is no separate clear command:
// the message is the same as a put of the link number alone to the assignment leaf.
int sys_enc_buslink_extlinkclear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_buslink_extlinkclear";
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: ENTER", who);
    // A clear has no table to subscribe to and nothing to read, so verbs other than put and set
    // fail at once and assign_opening is not used.
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    const unsigned long limit[1] = {255};
    unsigned long link = 0;
    // With a limit of one field, a value that carries more, such as "3,1", is refused and not cut
    // down to the link number.
    if (!put_numbers(who, r, limit, 1, &link))
        return -1;
    if (link < 1 || link > EXTLINK_BUSES) {
        illegal(who);
        return -1;
    }
    // The marker is written out for each field, as none_byte would give for 0.
    uint8_t data[5] = {static_cast<uint8_t>(link), 255, 255, 255, 255};
    return send_write(who, r, list, 0x5001, data, 5);
}

// Put value: matrix, source start, destination start, level. The first and last go out as bytes,
// the two starts as 16-bit numbers with the high byte first, six bytes in all.
int sys_enc_buslink_extlinkmatrixassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_buslink_extlinkmatrixassign";
    int result = -1;
    if (assign_opening(who, TK_MATRIX, r, list, matrix_initread, &result))
        return result;
    // The starts may use the full 16 bits, while the matrix number and level must fit a byte.
    const unsigned long limit[4] = {255, 0xFFFF, 0xFFFF, 255};
    unsigned long v[4];
    if (!put_numbers(who, r, limit, 4, v))
        return -1;
    if (v[0] < 1 || v[0] > EXTLINK_MATRICES) {
        illegal(who);
        return -1;
    }
    uint8_t data[6];
    data[0] = static_cast<uint8_t>(v[0]);
    // A start of 0 or a missing one is sent as 0xFFFF. "2,17" gives 02 00 11 FF FF 01.
    put_be16(data + 1, v[1] == 0 ? 0xFFFF : static_cast<uint16_t>(v[1]));
    put_be16(data + 3, v[2] == 0 ? 0xFFFF : static_cast<uint16_t>(v[2]));
    // The level is the exception to the 0 rule: 0 or a missing level is sent as 1 and not as the
    // 255 marker, so none_byte must not be used here.
    data[5] = v[3] == 0 ? 1 : static_cast<uint8_t>(v[3]);
    return send_write(who, r, list, 0x5000, data, 6);
}

// Put value: table, pair, source. A source of 0 or a missing one unassigns the pair by sending
// 255.
int sys_enc_buslink_extlinkxpttableassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_buslink_extlinkxpttableassign";
    int result = -1;
    if (assign_opening(who, TK_XPTTABLE, r, list, xpttable_initread, &result))
        return result;
    // The pair is allowed 16 bits at this stage because the message carries it in two bytes; its
    // real bound of 128 is tested below.
    const unsigned long limit[3] = {255, 0xFFFF, 255};
    unsigned long v[3];
    if (!put_numbers(who, r, limit, 3, v))
        return -1;
    // Both keys are needed. "2" alone is refused, because the missing pair reads as 0.
    if (v[0] < 1 || v[0] > EXTLINK_TABLES || v[1] < 1 || v[1] > EXTLINK_PAIRS) {
        illegal(who);
        return -1;
    }
    uint8_t data[4];
    data[0] = static_cast<uint8_t>(v[0]);
    // "2,5,9" gives 02 00 05 09, and "2,5" gives 02 00 05 FF.
    put_be16(data + 1, static_cast<uint16_t>(v[1]));
    data[3] = none_byte(v[2]);
    return send_write(who, r, list, 0x5002, data, 4);
}

// Sends the clear command for one whole table, in place of 128 pair writes with an unassigned
// source. The local table is not touched here.
int sys_enc_buslink_extlinkxpttableassignclear(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_buslink_extlinkxpttableassignclear";
    Log_Output(0, LOGMOD_ES_BUSLINK, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    const unsigned long limit[1] = {255};
    unsigned long t = 0;
    if (!put_numbers(who, r, limit, 1, &t))
        return -1;
    if (t < 1 || t > EXTLINK_TABLES) {
        illegal(who);
        return -1;
    }
    // The table number is the only data byte; command 0x5003 goes out as 0xD003.
    uint8_t data[1] = {static_cast<uint8_t>(t)};
    return send_write(who, r, list, 0x5003, data, 1);
}

// ---- the generic panel leaves, refusing words outside their tables -------------

namespace {

// The on/off commands (area 0x0A and Button Enable of area 0x0B).
bool onoff_command(uint16_t aid, uint16_t cmd)
{
    if (aid == 0x0B)
        return cmd == 0x000B;
    if (aid != 0x0A)
        return false;
    // In the rows below these are the "Select" rows of the 10 key table, "Dual M/E Xpt Swap",
    // "Util 2 Inhibit", the M/E operation inhibits and the VQE channel inhibits. A new on/off row
    // in this area has to be added here if it is to accept ON and OFF.
    switch (cmd) {
    case 0x1043:
    case 0x1047:
    case 0x1057:
    case 0x1059:
    case 0x106C:
        return true;
    default:
        return false;
    }
}

// Runs a generic encoder so that a refused value leaves no trace in the caller's list. A write is
// encoded into a private list, the cells are inspected, and then either all of them are freed or
// all are handed on. who is used for the log line only.
int checked(const char *who, EncFunc generic, ClientCmdData_t *r, CmdData **list)
{
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Only writes carry a value that can be refused. Other verbs go straight to the generic
    // encoder with the caller's own request and list.
    if (!is_write(r->cmdid))
        return generic(r, list);
    // The word is replaced in a copy, so the caller's request stays as it came and the refusal
    // below can log the text that the client sent.
    ClientCmdData_t copy = *r;
    if (onoff_command(r->aid, r->cmdargp->cmd1)) {
        // Only these two spellings are translated; "on" or "oN" pass through unchanged and are
        // left to the generic encoder. "ON" becomes "true" and "OFF" becomes "false".
        if (strcmp(r->value, "ON") == 0 || strcmp(r->value, "On") == 0)
            snprintf(copy.value, sizeof copy.value, "true");
        else if (strcmp(r->value, "OFF") == 0 || strcmp(r->value, "Off") == 0)
            snprintf(copy.value, sizeof copy.value, "false");
    }
    // A separate list makes it possible to judge and free only the new cells. In the caller's list
    // they would stand behind cells of earlier leaves.
    CmdData *mine = nullptr;
    int result = generic(&copy, &mine);
    // No cell at all counts as a refusal too, even if the generic encoder reported success.
    bool empty = mine == nullptr;
    // A cell of length 0 is the sign that the value was not found. One such cell is enough to
    // refuse the whole write, so a partly filled set of messages is not sent.
    for (CmdData *n = mine; n != nullptr; n = n->next)
        if (n->length == 0)
            empty = true;
    // Only -1 is taken as failure of the generic encoder; any other result is handed back
    // unchanged at the end.
    if (result == -1 || empty) {
        // The private cells belong to this function until they are linked into the caller's list,
        // so they have to be freed on this way out.
        cmddata_free(&mine);
        Log_Output(3, LOGMOD_ES_BUSLINK, "%s: illegal value [%s], nothing sent.", who, r->value);
        return -1;
    }
    // Hand the cells on behind the caller's list.
    CmdData **tail = list;
    // tail points at the link to be filled and not at a cell, so an empty list needs no special
    // case: *list itself is then the link.
    while (*tail != nullptr)
        tail = &(*tail)->next;
    *tail = mine;
    return result;
}

} // namespace

// The name passed on is that of the generic encoder, so refusals are logged without the pnlcfg_
// prefix. The wrappers that follow do the same, and differ only in the encoder they run.
int pnlcfg_enc_byte_std(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_byte_std", pnl_enc_byte_std, r, list);
}
int pnlcfg_enc_byte_std_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_byte_std_with_numarg1", pnl_enc_byte_std_with_numarg1, r, list);
}
int pnlcfg_enc_byte_std_with_numarg12(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_byte_std_with_numarg12", pnl_enc_byte_std_with_numarg12, r, list);
}
int pnlcfg_enc_10keybuttonassign(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_10keybuttonassign", pnl_enc_10keybuttonassign, r, list);
}
int pnlcfg_enc_ky_assign_data2_with_numarg1(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_ky_assign_data2_with_numarg1", pnl_enc_ky_assign_data2_with_numarg1, r, list);
}
// Used by the joystick and search dial rows, which share one command and are told apart by the
// number on their parent node.
int pnlcfg_enc_devctrlbtnassign(ClientCmdData_t *r, CmdData **list)
{
    return checked("pnl_enc_devctrlbtnassign", pnl_enc_devctrlbtnassign, r, list);
}

// ---- rows ---------------------------------------------------------------------------
namespace {


} // namespace

// The first three rows have command 0 because their encoders send nothing. For the others the
// encoder names its command itself when it calls v02_panel_message, so changing the number in a
// row does not change what is sent; both must be kept equal. "Clear" shares 0x5001 with the link
// assignment and has no decoder, as does the table clear, since neither has a value to list.
const CmdString_t EngSetupV02H01C04_tbl[] = {
    ktr_row_leaf("Master Bus List", 0x0u, 0x0000, 0, sys_enc_buslink_masterbuslist, sys_dec_buslink_masterbuslist),
    ktr_row_leaf("S-BUS Src Name List", 0x0u, 0x0000, 0, sys_enc_buslink_sbussrcnamelist,
        sys_dec_buslink_sbussrcnamelist),
    ktr_row_leaf("S-BUS Dst Name List", 0x0u, 0x0000, 0, sys_enc_buslink_sbusdstnamelist,
        sys_dec_buslink_sbusdstnamelist),
    ktr_row_leaf("Ext Link Bus Assign", 0x0u, 0x5001, 0, sys_enc_buslink_extlinkbusassign,
        sys_dec_buslink_extlinkbusassign, -1, 0x1),
    ktr_row_leaf("Clear", 0x0u, 0x5001, 0, sys_enc_buslink_extlinkclear, nullptr),
    ktr_row_leaf("Ext Link Matrix Assign", 0x0u, 0x5000, 0, sys_enc_buslink_extlinkmatrixassign,
        sys_dec_buslink_extlinkmatrixassign, -1, 0x1),
    ktr_row_leaf("Ext Link Xpt Table Assign", 0x0u, 0x5002, 0, sys_enc_buslink_extlinkxpttableassign,
        sys_dec_buslink_extlinkxpttableassign, -1, 0x1),
    ktr_row_leaf("Ext Link Xpt Table Assign Clear", 0x0u, 0x5003, 0, sys_enc_buslink_extlinkxpttableassignclear,
        nullptr),
    KTR_ROW_END,
};

namespace {
// The numbers are 1-based, and "1st Row" to "4th Row" are second names for "1" to "4" with the
// same numbers. A change to one spelling has to be made to the other. Here and below, child tables
// stand before their parents because a node row names its child table.
constexpr CmdString_t CfgMeAssign_tbl[] = {
    ktr_row_leaf("1", 0x60001u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1st Row", 0x60001u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("2nd Row", 0x60002u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("3rd Row", 0x60003u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("4th Row", 0x60004u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// "P/P" is number 0 and "M/E-1" to "M/E-3" are 1 to 3, so these numbers do not line up with the
// row numbers of the assignment table above.
constexpr CmdString_t CfgMeOperation_tbl[] = {
    ktr_row_leaf("P/P", 0x60000u, 0x1011, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("M/E-1", 0x60001u, 0x1011, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("M/E-2", 0x60002u, 0x1011, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("M/E-3", 0x60003u, 0x1011, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Keys are 0-based: "Key1" and its second name "1" are both 0x70000. The table is shared by all
// modules, so a row alone does not tell which module is meant. These rows call their encoder
// directly, without the value test in checked.
constexpr CmdString_t CfgDskBtnKey_tbl[] = {
    ktr_row_leaf("Key1", 0x70000u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("Key2", 0x70001u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("Key3", 0x70002u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("Key4", 0x70003u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("1", 0x70000u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("2", 0x70001u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("3", 0x70002u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    ktr_row_leaf("4", 0x70003u, 0x1012, 0, pnl_enc_dskfaderbtnassign, pnl_dec_dskfaderbtnassign, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The node supplies the module and the leaf the key: "2nd Module" with "Key3" combines 0x60001 and
// 0x70002. The short names "1" to "4" lead to the same key table with the same numbers.
constexpr CmdString_t CfgDskBtnAssign_tbl[] = {
    ktr_row_node("1st Module", 0x60000u, CfgDskBtnKey_tbl, 0x1),
    ktr_row_node("2nd Module", 0x60001u, CfgDskBtnKey_tbl, 0x1),
    ktr_row_node("3rd Module", 0x60002u, CfgDskBtnKey_tbl, 0x1),
    ktr_row_node("4th Module", 0x60003u, CfgDskBtnKey_tbl, 0x1),
    ktr_row_node("1", 0x60000u, CfgDskBtnKey_tbl),
    ktr_row_node("2", 0x60001u, CfgDskBtnKey_tbl),
    ktr_row_node("3", 0x60002u, CfgDskBtnKey_tbl),
    ktr_row_node("4", 0x60003u, CfgDskBtnKey_tbl),
    KTR_ROW_END,
};
} // namespace

namespace {
// Here the module is the last level, so its number sits on the leaf itself. It is 0-based as in
// the button table: "1st Module" and "1" are both 0x60000.
constexpr CmdString_t CfgDskFaderAssign_tbl[] = {
    ktr_row_leaf("1st Module", 0x60000u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2nd Module", 0x60001u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3rd Module", 0x60002u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4th Module", 0x60003u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60000u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60001u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60002u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60003u, 0x101C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgDsk_tbl[] = {
    ktr_row_node("Button Assign", 0x0u, CfgDskBtnAssign_tbl, 0x1),
    ktr_row_node("Fader Assign", 0x0u, CfgDskFaderAssign_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Labels count from 1 and numbers from 0, so "1" is 0x60000, "11" is 0x6000A and "16" is 0x6000F.
constexpr CmdString_t CfgKeySelect_tbl[] = {
    ktr_row_leaf("1", 0x60000u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("2", 0x60001u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("3", 0x60002u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("4", 0x60003u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("5", 0x60004u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("6", 0x60005u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("7", 0x60006u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("8", 0x60007u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("9", 0x60008u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("10", 0x60009u, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("11", 0x6000Au, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("12", 0x6000Bu, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("13", 0x6000Cu, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("14", 0x6000Du, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("15", 0x6000Eu, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    ktr_row_leaf("16", 0x6000Fu, 0x1009, 0, pnl_enc_keytranslink, pnl_dec_keytranslink, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The sixteen key rows use command 0x1009, while "Next Trans Link" is a single setting with a
// command of its own and no number.
constexpr CmdString_t CfgKeyTransLink_tbl[] = {
    ktr_row_node("Key Select", 0x0u, CfgKeySelect_tbl, 0x1),
    ktr_row_leaf("Next Trans Link", 0x0u, 0x1048, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Label and number are equal here, unlike the key selection above. The numbers are written in
// hexadecimal: "10" is 0x6000A, "16" is 0x60010 and "22" is 0x60016.
constexpr CmdString_t Cfg10KeySet_tbl[] = {
    ktr_row_leaf("1", 0x60001u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("5", 0x60005u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("6", 0x60006u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("7", 0x60007u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("8", 0x60008u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("9", 0x60009u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("10", 0x6000Au, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("11", 0x6000Bu, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("12", 0x6000Cu, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("13", 0x6000Du, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("14", 0x6000Eu, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("15", 0x6000Fu, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("16", 0x60010u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("17", 0x60011u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("18", 0x60012u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("19", 0x60013u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("20", 0x60014u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("21", 0x60015u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    ktr_row_leaf("22", 0x60016u, 0x1030, 0, pnlcfg_enc_10keybuttonassign, pnl_dec_10keybuttonassign, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The labels are decimal and have gaps: 0-15, 32-39, 64, 65, 67, 69, 96-107 and 128. The number is
// the same value in hexadecimal, so "32" is 0x60020, "107" is 0x6006B and "128" is 0x60080. The
// gaps are part of the list, so "66" and "68" have no row. Command 0x1043 is an on/off command, so
// ON and OFF are accepted.
constexpr CmdString_t Cfg10KeySelect_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x60005u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x60006u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x60007u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x60008u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x60009u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x6000Au, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x6000Bu, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("12", 0x6000Cu, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("13", 0x6000Du, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("14", 0x6000Eu, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("15", 0x6000Fu, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("32", 0x60020u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("33", 0x60021u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("34", 0x60022u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("35", 0x60023u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("36", 0x60024u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("37", 0x60025u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("38", 0x60026u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("39", 0x60027u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("64", 0x60040u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("65", 0x60041u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("67", 0x60043u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("69", 0x60045u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("96", 0x60060u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("97", 0x60061u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("98", 0x60062u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("99", 0x60063u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("100", 0x60064u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("101", 0x60065u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("102", 0x60066u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("103", 0x60067u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("104", 0x60068u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("105", 0x60069u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("106", 0x6006Au, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("107", 0x6006Bu, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("128", 0x60080u, 0x1043, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// "Default" uses the command of "Set" (0x1030) and "Default Recall" that of "Select" (0x1043),
// each through an encoder of its own. The two defaults and "Gxn" are actions without a decoder.
constexpr CmdString_t Cfg10Key_tbl[] = {
    ktr_row_node("Set", 0x0u, Cfg10KeySet_tbl, 0x1),
    ktr_row_leaf("Default", 0x0u, 0x1030, 0, pnl_enc_10keybutton_default, nullptr),
    ktr_row_node("Select", 0x0u, Cfg10KeySelect_tbl, 0x1),
    ktr_row_leaf("Default Recall", 0x0u, 0x1043, 0, pnl_enc_regselall_defaultrecall, nullptr),
    ktr_row_leaf("Gxn", 0x0u, 0x0000, 0, pnl_enc_10keybutton_gxn, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
// Same 0-based numbers as the table that follows; the two differ only in the command, 0x1038 here
// and 0x1039 there.
constexpr CmdString_t CfgTransLimit_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1038, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1038, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1038, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1038, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgTransNorm_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1039, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1039, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1039, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1039, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The second of two numbers. The encoder is the numarg12 one because the parent node carries the
// first, and the numarg1 encoder used in the neighbouring tables handles only one.
constexpr CmdString_t CfgTranstypeN_tbl[] = {
    ktr_row_leaf("0", 0x70000u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x70001u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x1064, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Four nodes over one table of six leaves give 24 settings, all on command 0x1064. "2" followed by
// "5" combines 0x60002 and 0x70005.
constexpr CmdString_t CfgTranstype_tbl[] = {
    ktr_row_node("0", 0x60000u, CfgTranstypeN_tbl, 0x1),
    ktr_row_node("1", 0x60001u, CfgTranstypeN_tbl, 0x1),
    ktr_row_node("2", 0x60002u, CfgTranstypeN_tbl, 0x1),
    ktr_row_node("3", 0x60003u, CfgTranstypeN_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgTransModule_tbl[] = {
    ktr_row_node("Limit", 0x0u, CfgTransLimit_tbl, 0x1),
    ktr_row_node("Norm", 0x0u, CfgTransNorm_tbl, 0x1),
    ktr_row_node("Transtype", 0x5000Au, CfgTranstype_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Command 0x1042 is not among the on/off commands, so ON and OFF are passed to the generic encoder
// as they are, although the next command number, 0x1043, does take them.
constexpr CmdString_t CfgUndoAssign_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1042, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1042, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1042, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1042, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgVorlaPad_tbl[] = {
    ktr_row_node("UNDO Button Assign", 0x0u, CfgUndoAssign_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Numbers 0 to 3 equal their labels, with command 0x1054.
constexpr CmdString_t CfgXptMacro_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1054, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1054, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1054, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1054, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgXptModule_tbl[] = {
    ktr_row_node("Macro", 0x0u, CfgXptMacro_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Labels 1 to 11 equal their numbers, so "11" is 0x6000B. "Default" is addressed as number 0xFF of
// the same command and goes through the same encoder and decoder as the numbered rows.
constexpr CmdString_t CfgFtbSet_tbl[] = {
    ktr_row_leaf("1", 0x60001u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x60005u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x60006u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x60007u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x60008u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x60009u, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x6000Au, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x6000Bu, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x600FFu, 0x1055, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgFtbModule_tbl[] = {
    ktr_row_node("Set", 0x0u, CfgFtbSet_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Counts from 0, where the fade to black table above counts from 1. The command is also different,
// 0x1053 against 0x1055.
constexpr CmdString_t CfgDskFtbSet_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1053, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1053, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x600FFu, 0x1053, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgDskFtbModule_tbl[] = {
    ktr_row_node("Set", 0x0u, CfgDskFtbSet_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Seventeen buttons, "0" to "16", plus "Default" at 0xFF. Command and numbers overlap with the
// search dial table below; only the parent's number keeps the two devices apart.
constexpr CmdString_t CfgJoystick_tbl[] = {
    ktr_row_leaf("0", 0x70000u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x70001u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x70006u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x70007u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x70008u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x70009u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x7000Au, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x7000Bu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("12", 0x7000Cu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("13", 0x7000Du, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("14", 0x7000Eu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("15", 0x7000Fu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("16", 0x70010u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x700FFu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// Twelve buttons, "0" to "11", with the same command and numbers as the first twelve joystick
// rows. Moving this table under another node would change which device it addresses.
constexpr CmdString_t CfgSearchDial_tbl[] = {
    ktr_row_leaf("0", 0x70000u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x70001u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x70006u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x70007u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x70008u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x70009u, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x7000Au, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x7000Bu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x700FFu, 0x105A, 0, pnlcfg_enc_devctrlbtnassign, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// The first number selects the device: 0 for the joystick or trackball module, 1 for the search
// dial. Button "3" of the search dial is 0x60001 with 0x70003.
constexpr CmdString_t CfgDevCtrlModule_tbl[] = {
    ktr_row_node("Joystick/Trackball Module", 0x60000u, CfgJoystick_tbl, 0x1),
    ktr_row_node("Search Dial", 0x60001u, CfgSearchDial_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Labels "0" to "37" in decimal against hexadecimal numbers: "16" is 0x60010 and "37" is 0x60025.
// "Default" is again 0xFF.
constexpr CmdString_t CfgMenuPanelSet_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x60005u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x60006u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x60007u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x60008u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x60009u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x6000Au, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x6000Bu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("12", 0x6000Cu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("13", 0x6000Du, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("14", 0x6000Eu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("15", 0x6000Fu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("16", 0x60010u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("17", 0x60011u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("18", 0x60012u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("19", 0x60013u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("20", 0x60014u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("21", 0x60015u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("22", 0x60016u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("23", 0x60017u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("24", 0x60018u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("25", 0x60019u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("26", 0x6001Au, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("27", 0x6001Bu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("28", 0x6001Cu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("29", 0x6001Du, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("30", 0x6001Eu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("31", 0x6001Fu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("32", 0x60020u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("33", 0x60021u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("34", 0x60022u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("35", 0x60023u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("36", 0x60024u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("37", 0x60025u, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x600FFu, 0x105F, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgMenuPanel_tbl[] = {
    ktr_row_node("Set", 0x0u, CfgMenuPanelSet_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Eight rows and a default on command 0x1068, with a single number. The other half of the multi
// function module, below, needs two.
constexpr CmdString_t CfgModeSelSet_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x60001u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x60005u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x60006u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x60007u, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x600FFu, 0x1068, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgModeSel_tbl[] = {
    ktr_row_node("Set", 0x0u, CfgModeSelSet_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The sixteen buttons and the default are shared by the three nodes of the next table, which add
// the first number.
constexpr CmdString_t CfgEffMacroN_tbl[] = {
    ktr_row_leaf("0", 0x70000u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x70001u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x70006u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x70007u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("8", 0x70008u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("9", 0x70009u, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("10", 0x7000Au, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("11", 0x7000Bu, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("12", 0x7000Cu, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("13", 0x7000Du, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("14", 0x7000Eu, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("15", 0x7000Fu, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x700FFu, 0x1069, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// The numbers are not consecutive: the effect nodes are 0 and 1, but "Macro" is 0x10 and not 2.
constexpr CmdString_t CfgEffMacro_tbl[] = {
    ktr_row_node("Effect P1", 0x60000u, CfgEffMacroN_tbl, 0x1),
    ktr_row_node("Effect P2", 0x60001u, CfgEffMacroN_tbl, 0x1),
    ktr_row_node("Macro", 0x60010u, CfgEffMacroN_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgMultiFunc_tbl[] = {
    ktr_row_node("Mode Sel Assign", 0x0u, CfgModeSel_tbl, 0x1),
    ktr_row_node("Eff Macro Edit Assign", 0x0u, CfgEffMacro_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// "Port1" is number 0 and "Port2" is 1. "Default" has no decoder here, while the default rows of
// the button tables around it do have one.
constexpr CmdString_t CfgExtPanel_tbl[] = {
    ktr_row_leaf("Port1", 0x60000u, 0x1067, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Port2", 0x60001u, 0x1067, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x600FFu, 0x1067, 0, pnlcfg_enc_byte_std_with_numarg1, nullptr),
    KTR_ROW_END,
};
} // namespace

namespace {
// Buttons "0" to "7" and a default, the second number below each of the 28 nodes that follow.
constexpr CmdString_t CfgCompactTransN_tbl[] = {
    ktr_row_leaf("0", 0x70000u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1", 0x70001u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x70002u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x70003u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x70004u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("5", 0x70005u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("6", 0x70006u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("7", 0x70007u, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Default", 0x700FFu, 0x106A, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// Labels run on in decimal, but the numbers come in groups of four that start 0x10 apart. Label n
// has the number (n/4)*0x10 + n%4: "09" is 2*0x10+1 = 0x21 and "27" is 6*0x10+3 = 0x63. The label
// must therefore not be read as the number.
constexpr CmdString_t CfgCompactTrans_tbl[] = {
    ktr_row_node("00", 0x60000u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("01", 0x60001u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("02", 0x60002u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("03", 0x60003u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("04", 0x60010u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("05", 0x60011u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("06", 0x60012u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("07", 0x60013u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("08", 0x60020u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("09", 0x60021u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("10", 0x60022u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("11", 0x60023u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("12", 0x60030u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("13", 0x60031u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("14", 0x60032u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("15", 0x60033u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("16", 0x60040u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("17", 0x60041u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("18", 0x60042u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("19", 0x60043u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("20", 0x60050u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("21", 0x60051u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("22", 0x60052u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("23", 0x60053u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("24", 0x60060u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("25", 0x60061u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("26", 0x60062u, CfgCompactTransN_tbl, 0x1),
    ktr_row_node("27", 0x60063u, CfgCompactTransN_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The nodes carry no number of their own, so what distinguishes the modules is the command in the
// leaves below them.
constexpr CmdString_t CfgProgramButton_tbl[] = {
    ktr_row_node("Transition Module", 0x0u, CfgTransModule_tbl, 0x1),
    ktr_row_node("Vorla Pad Module", 0x0u, CfgVorlaPad_tbl, 0x1),
    ktr_row_node("Xpt Module", 0x0u, CfgXptModule_tbl, 0x1),
    ktr_row_node("Fade To Black Module", 0x0u, CfgFtbModule_tbl, 0x1),
    ktr_row_node("DSK/FTB Module", 0x0u, CfgDskFtbModule_tbl, 0x1),
    ktr_row_node("Device Control Module", 0x0u, CfgDevCtrlModule_tbl, 0x1),
    ktr_row_node("Menu Panel", 0x0u, CfgMenuPanel_tbl, 0x1),
    ktr_row_node("Multi Function Module", 0x0u, CfgMultiFunc_tbl, 0x1),
    ktr_row_node("Extension Panel", 0x0u, CfgExtPanel_tbl, 0x1),
    ktr_row_node("Compact Key Transition Module", 0x0u, CfgCompactTrans_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Uses the command of the M/E assignment, 0x1010, with 0x10 added to the row: "1st Row" is 0x60011
// here and 0x60001 there. The second names "17" to "20" are the same numbers in decimal.
constexpr CmdString_t CfgDualMeAssign_tbl[] = {
    ktr_row_leaf("1st Row", 0x60011u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2nd Row", 0x60012u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3rd Row", 0x60013u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4th Row", 0x60014u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("17", 0x60011u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("18", 0x60012u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("19", 0x60013u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("20", 0x60014u, 0x1010, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Built like the M/E assignment table, with 1-based rows and "1st Row" to "4th Row" as second
// names, but on command 0x1056.
constexpr CmdString_t CfgMainSubAssign_tbl[] = {
    ktr_row_leaf("1", 0x60001u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("2", 0x60002u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("3", 0x60003u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("4", 0x60004u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("1st Row", 0x60001u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("2nd Row", 0x60002u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("3rd Row", 0x60003u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("4th Row", 0x60004u, 0x1056, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

namespace {
// "Util 2 Inhibit" is one setting for the whole panel, so it uses the encoder without a number.
// Its command 0x1057 accepts ON and OFF.
constexpr CmdString_t CfgMp2_tbl[] = {
    ktr_row_node("Main/Sub Assign", 0x0u, CfgMainSubAssign_tbl, 0x1),
    ktr_row_leaf("Util 2 Inhibit", 0x0u, 0x1057, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The rows have command 0 and call the data8 functions directly, so neither the refusal in checked
// nor the ON and OFF words apply to them.
constexpr CmdString_t CfgKyUnitConfig_tbl[] = {
    ktr_row_leaf("0", 0x60000u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("1", 0x60001u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("2", 0x60002u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("3", 0x60003u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("4", 0x60004u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("5", 0x60005u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("6", 0x60006u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    ktr_row_leaf("7", 0x60007u, 0x0000, 0, pnl_enc_data8_with_numarg1, pnl_dec_data8),
    KTR_ROW_END,
};
} // namespace

namespace {
// Here the labels are the hexadecimal digits of the number: "21" is 0x60021 and "FF" is 0x600FF.
// The 28 positions are the same as in the compact transition table, but that one labels them in
// decimal order, so "10" means 0x10 here and 0x22 there.
constexpr CmdString_t CfgKyModuleAssign_tbl[] = {
    ktr_row_leaf("00", 0x60000u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("01", 0x60001u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("02", 0x60002u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("03", 0x60003u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("10", 0x60010u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("11", 0x60011u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("12", 0x60012u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("13", 0x60013u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("20", 0x60020u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("21", 0x60021u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("22", 0x60022u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("23", 0x60023u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("30", 0x60030u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("31", 0x60031u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("32", 0x60032u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("33", 0x60033u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("40", 0x60040u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("41", 0x60041u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("42", 0x60042u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("43", 0x60043u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("50", 0x60050u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("51", 0x60051u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("52", 0x60052u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("53", 0x60053u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("60", 0x60060u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("61", 0x60061u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("62", 0x60062u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("63", 0x60063u, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    ktr_row_leaf("FF", 0x600FFu, 0x1058, 0, pnlcfg_enc_ky_assign_data2_with_numarg1,
        pnl_dec_ky_assign_data2_with_numarg1),
    KTR_ROW_END,
};
} // namespace

namespace {
constexpr CmdString_t CfgCompactKey_tbl[] = {
    ktr_row_node("KY Unit Config", 0x50002u, CfgKyUnitConfig_tbl),
    ktr_row_node("Module Assign", 0x0u, CfgKyModuleAssign_tbl),
    KTR_ROW_END,
};
} // namespace

namespace {
// A key number is twice the key: "Key1" is 2, "Key2" is 4 and "Key4" is 8. The utility buses are
// 0x0A and 0x0B. The command 0x1059 takes ON and OFF.
constexpr CmdString_t CfgInhibitBus_tbl[] = {
    ktr_row_leaf("Util1 Bus", 0x7000Au, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Util2 Bus", 0x7000Bu, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Key1", 0x70002u, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Key2", 0x70004u, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Key3", 0x70006u, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    ktr_row_leaf("Key4", 0x70008u, 0x1059, 0, pnlcfg_enc_byte_std_with_numarg12, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// The sub rows follow the main ones at a distance of 4: "M/E-2" is 2 and "M/E-2 Sub" is 6. "M/E-2
// Sub" with "Key3" combines 0x60006 and 0x70006.
constexpr CmdString_t CfgMeInhibit_tbl[] = {
    ktr_row_node("P/P", 0x60000u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-1", 0x60001u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-2", 0x60002u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-3", 0x60003u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("P/P Sub", 0x60004u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-1 Sub", 0x60005u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-2 Sub", 0x60006u, CfgInhibitBus_tbl, 0x1),
    ktr_row_node("M/E-3 Sub", 0x60007u, CfgInhibitBus_tbl, 0x1),
    KTR_ROW_END,
};
} // namespace

namespace {
// Channel n has the number n-1, so "VQE1" is 0x60000 and "VQE8" is 0x60007. ON and OFF are
// accepted for command 0x106C.
constexpr CmdString_t CfgVqeChInhibit_tbl[] = {
    ktr_row_leaf("VQE1", 0x60000u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE2", 0x60001u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE3", 0x60002u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE4", 0x60003u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE5", 0x60004u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE6", 0x60005u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE7", 0x60006u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    ktr_row_leaf("VQE8", 0x60007u, 0x106C, 0, pnlcfg_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    KTR_ROW_END,
};
} // namespace

// The top of the branch. Most rows open a subtable; "Reference Module" and "Dual M/E Xpt Swap" are
// single settings without a number, and the second of them takes ON and OFF. "External Bus Link"
// is the one node here whose leaves use the side tables and the tally hook and not the generic
// encoders.
const CmdString_t EngSetupV02H01_tbl[] = {
    ktr_row_node("M/E Assign", 0x0u, CfgMeAssign_tbl, 0x1),
    ktr_row_node("M/E Operation", 0x0u, CfgMeOperation_tbl, 0x1),
    ktr_row_node("DSK Fader Assign", 0x0u, CfgDsk_tbl, 0x1),
    ktr_row_node("External Bus Link", 0x5000Cu, EngSetupV02H01C04_tbl, 0x1),
    ktr_row_node("Key Trans Link", 0x5000Au, CfgKeyTransLink_tbl, 0x1),
    ktr_row_node("10 Key Region Assign", 0x0u, Cfg10Key_tbl, 0x1),
    ktr_row_leaf("Reference Module", 0x5000Au, 0x1029, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    ktr_row_node("Program Button", 0x0u, CfgProgramButton_tbl, 0x1),
    ktr_row_node("Dual M/E Assign", 0x0u, CfgDualMeAssign_tbl, 0x1),
    ktr_row_leaf("Dual M/E Xpt Swap", 0x5000Au, 0x1047, 0, pnlcfg_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    ktr_row_node("MP2 Main/Sub Assign", 0x0u, CfgMp2_tbl, 0x1),
    ktr_row_node("Compact Key Module Assign", 0x0u, CfgCompactKey_tbl),
    ktr_row_node("M/E Operation Inhibit", 0x0u, CfgMeInhibit_tbl, 0x1),
    ktr_row_node("VQE Ch Inhibit", 0x0u, CfgVqeChInhibit_tbl, 0x1),
    KTR_ROW_END,
};

