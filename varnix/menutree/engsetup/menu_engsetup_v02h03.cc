// Engineering Setup@Panel@Aux Assign and Option@Setup@Aux: the bus behind
// each aux delegation button, inhibits, the bus-name list and the shift
// mode; below "RTR Mode Set" the router destinations, source tables, shift
// modes, level buttons and SS enables, with the router name lists. The
// buttons' buses and the router source tables are kept in side tables that
// the panel decoders' hooks fill; the other leaves read the panel mirror.
#include "varnix/menutree/engsetup/menu_engsetup_auxrtr.h"
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/auxbus.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Encoders turn a tree command into panel messages or into marks on local items, and decoders turn
// pending state into text lines for the client. Mirror-backed leaves walk the requests stored in
// the subscription block and fetch current values from the panel mirror. Side-table leaves ignore
// that block and go by the needsend marks in AuxAssign, RtrTblAssign and the list headers. The two
// tally hooks fill and mark those tables, so a write encoder leaves them untouched. In the 16-bit
// assignment words bit 15 is a flag and the low 15 bits a number. The row tables at the end bind
// paths to these functions.
AuxAssignEntry AuxAssign[AUX_BOXES][AUX_BUTTONS];
// One flat array holds all the tables, RTR_BUTTONS entries each. Tables count from 0 and buttons
// from 1, so an entry sits at table * RTR_BUTTONS + button - 1. The stored value keeps bit 15,
// which readers mask off with 0x7FFF.
AuxAssignEntry RtrTblAssign[RTR_TABLES * RTR_BUTTONS];
// Lets sys_dec_auxassign_rtrtblassign return at once when no entry was marked, without scanning
// the whole table. Code that marks entries of RtrTblAssign has to set it too, or the marks stay
// unseen until something else sets it.
int32_t IsRtrTblAssignChanged;
// Gates the destination name list: its decoder produces lines while needsend is above zero.
LocalItemHeader RtrBus;
LocalItemHeader RtrSrcBus;
// Gates the A-List as a whole. It holds no data of its own; the lines come from RtrTblAssign.
LocalItemHeader RtrSrcList;
// Zero-based index of the first name in the next batch. An add or read sets it back to 0, and the
// decoder moves it on by LIST_BATCH when a batch fills up.
int32_t SIC_RtrDestinationNameCount;
int32_t SIC_RtrSourceNameCount;

void es_auxrtr_tables_init()
{
    // Puts the entries and their headers back to the unmarked, unsubscribed state in one go. This
    // relies on all-zero bytes being a valid empty entry.
    memset(AuxAssign, 0, sizeof AuxAssign);
    memset(RtrTblAssign, 0, sizeof RtrTblAssign);
    IsRtrTblAssignChanged = 0;
    RtrBus = LocalItemHeader{};
    RtrSrcBus = LocalItemHeader{};
    RtrSrcList = LocalItemHeader{};
    SIC_RtrDestinationNameCount = 0;
    SIC_RtrSourceNameCount = 0;
    // The bus list's position and header are declared elsewhere, yet they are reset here with the
    // rest, so that the list starts again from its first entry.
    SIC_AuxBusNameCount = 0;
    AuxBus = MirrorItemHeader{};
}

namespace {

constexpr int LIST_BATCH = 64;   // names per pass of a name list
// An upper limit on lines for one decoder call. Entries beyond it keep their needsend mark, and a
// later call picks them up.
constexpr int ASSIGN_BATCH = 65; // items per pass of the side-table lists

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
bool is_read(int cmdid)
{
    // Remove counts as a read because it builds the same request messages as add does. Only code
    // that goes through local_verb first treats remove as a separate case.
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_READ || cmdid == CMDID_INITREAD;
}
bool is_read_or_get(int cmdid) { return is_read(cmdid) || cmdid == CMDID_GET; }

// A whole decimal number (no sign, no trailing text), or -1.
long whole_number(const char *t)
{
    // The first character is tested here because strtoul itself would accept leading blanks and a
    // sign. Null and empty text also end here.
    if (t == nullptr || *t < '0' || *t > '9')
        return -1;
    char *end = nullptr;
    unsigned long v = strtoul(t, &end, 10);
    // Trailing text such as "12a" is refused. On overflow strtoul returns its largest value, which
    // the limit catches too, so the result fits a long and cannot be mistaken for the -1 of a
    // failure.
    if (*end != '\0' || v > 0xFFFFFF)
        return -1;
    return static_cast<long>(v);
}

bool is_sep(char c) { return c == ',' || c == ' ' || c == '\t'; }

// Splits the value at its first run of separators: the number before it in
// *number (-1 when it is not a whole number) and the rest in rest.
void first_and_rest(const char *value, long *number, char *rest, size_t size)
{
    char head[32] = {};
    size_t i = 0;
    // Counting goes on past the end of head although storing stops. An overlong number is thus
    // seen by its length and gives -1 instead of being read from its first digits. A value that
    // starts with a separator leaves head empty and also gives -1.
    while (value[i] != '\0' && !is_sep(value[i])) {
        if (i + 1 < sizeof head)
            head[i] = value[i];
        i++;
    }
    *number = i < sizeof head ? whole_number(head) : -1;
    // A whole run of separators counts as one, so "12, CAM" gives 12 and "CAM". Blanks further on
    // in the rest are kept, which names and words of more than one part need.
    while (value[i] != '\0' && is_sep(value[i]))
        i++;
    snprintf(rest, size, "%s", value + i);
}

// Copies text up to the first "," into out; the rest after it (separators
// skipped) in *after.
void until_comma(const char *text, char *out, size_t size, const char **after)
{
    // Unlike first_and_rest this splits at a comma alone, so a name with blanks stays whole: "CAM
    // 1, true" gives "CAM 1" and leaves *after at "true".
    const char *c = strchr(text, ',');
    size_t n = c != nullptr ? static_cast<size_t>(c - text) : strlen(text);
    // A longer text is cut to fit, leaving room for the terminator.
    if (n >= size)
        n = size - 1;
    memcpy(out, text, n);
    out[n] = '\0';
    // Without a comma *after points at the terminating zero, so callers get an empty string and
    // not a null pointer.
    const char *p = c != nullptr ? c + 1 : text + strlen(text);
    while (*p != '\0' && is_sep(*p))
        p++;
    *after = p;
}

// The entry of val_auxbussource (0-143) with this exact non-empty name and
// a code that is not negative; -1 when none.
int bus_by_name(const char *name)
{
    if (name == nullptr || *name == '\0')
        return -1;
    // The index is returned, not the code. Callers look the code up in val_auxbussource
    // themselves. When two entries share a name the lower index wins.
    for (int i = 0; i < AUXBUS_SOURCES; i++)
        if (val_auxbussource[i].code >= 0 && val_auxbussource[i].name[0] != '\0' &&
            strcmp(val_auxbussource[i].name, name) == 0)
            return i;
    return -1;
}

// The name of a bus code, or null when no entry 0-143 has it.
const char *bus_name(int code)
{
    // Unused entries can carry a negative code, so a negative argument must not be allowed to
    // match one of them.
    if (code < 0)
        return nullptr;
    for (int i = 0; i < AUXBUS_SOURCES; i++)
        if (val_auxbussource[i].code == code)
            return val_auxbussource[i].name;
    return nullptr;
}

// A panel message of the row's area with a command id (bit 15 for a
// write) and data; null without room.
CmdData *message(ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *d, int n)
{
    // The message is appended to *list, so an encoder may call this many times for one command.
    // Each caller gives up with -1 on null.
    return v02_panel_message(r, list, cmd, d, n);
}

int done(const char *who, int module, const CmdData *list)
{
    // Prints the finished list before the exit line, so it has to be called after the last message
    // was added.
    v02_print_cmddata(who, list);
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

// The local-item verbs of a side-table leaf over n items: add/read restart
// the report, 10 and 11 count the subscribed paths, remove does nothing.
// True when the verb was one of these (*result then 0).
template <class Each> bool local_verb(Each each, int cmdid)
{
    // The verb is turned into an action on one header, and each decides which headers get it. A
    // leaf with one header and a leaf with a whole table can so share this switch. Initread, get
    // and the write verbs give false and are left to the caller.
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        each([](LocalItemHeader *h) { local_item_changed(h); });
        return true;
    case CMDID_FIRSTREF:
        each([](LocalItemHeader *h) { local_item_first_subscriber(h); });
        return true;
    case CMDID_LASTREF:
        each([](LocalItemHeader *h) { local_item_last_subscriber(h); });
        return true;
    case CMDID_REMOVE:
        return true;
    default:
        return false;
    }
}

// A name list's encoder: the header's counts and the list's position.
int name_list_enc(const char *who, int module, ClientCmdData_t *r, LocalItemHeader *h, int32_t *position)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (r == nullptr)
        return -1;
    // Add and read are taken out before local_verb because they must also move the position back.
    // Without that a new reader would start in the middle of the list.
    if (r->cmdid == CMDID_ADD || r->cmdid == CMDID_READ) {
        local_item_changed(h);
        // The table-backed list passes null here because it has no position to reset.
        if (position != nullptr)
            *position = 0;
    } else if (!local_verb([h](auto f) { f(h); }, r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), module, "%s: not supported command, cmdid [%d].", who, r->cmdid);
        return -1;
    }
    Log_Output(0, module, "%s: EXIT", who);
    return 0;
}

// ---- the stored reads of a subscription -------------------------------------------------

// Each framed panel request of the subscription whose command is cmd:
// f(framed, frame length + 2, data after the command id, data length).
template <class F> void each_request(const Clientdmb *block, uint16_t cmd, F f)
{
    if (block == nullptr)
        return;
    int at = 0;
    // Each stored request is a big-endian 16-bit length followed by that many message bytes. With
    // a length of 10, for example, the next request starts 12 bytes further on.
    while (at + 2 <= block->length) {
        int len = get_be16(block->cmd_array + at);
        // A length too short for a command id, or one that runs past the block, ends the walk. The
        // start of the next request could not be trusted after it.
        if (len < PNL_POS_DATA || at + 2 + len > block->length)
            break;
        const unsigned char *framed = block->cmd_array + at;
        const unsigned char *msg = framed + 2;
        // Bit 15 is masked off, so a request matches its command id with or without the write
        // mark.
        if (msg[PNL_POS_CLASS] == 4 && (get_be16(msg + PNL_POS_CMD) & 0x7FFF) == cmd)
            f(framed, len + 2, msg + PNL_POS_DATA, len - PNL_POS_DATA);
        at += 2 + len;
    }
}

// Reads the mirror item of a stored request into answer (from the host
// byte; the value follows the request's own bytes) and counts its
// need-send down; the item's flags, or -1.
int mirror_item(const unsigned char *framed, int length, unsigned char *answer)
{
    static unsigned char query[PNL_QUERY_SIZE];
    if (pnl_dec_pack_pnlcommand(length, framed, query) != 0)
        return -1;
    // The mirror access writes its result over the buffer it is given. The copy keeps query as the
    // plain request, which the second access below still needs.
    memcpy(answer, query, PNL_QUERY_SIZE);
    // The flags have to be fetched before the count goes down, since the second access may clear
    // the need-send mark that the caller is about to test. Calling this twice for one request
    // would use up two sends.
    int flags = panel_bridgefunc_bufaccess(RD_DATA, answer);
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
    return flags < 0 ? -1 : flags;
}

// In tally mode an item is reported even when it is not marked. Callers still have to sort out
// negative flags first, since -1 has the need-send bit set.
bool due(int flags) { return (flags & MIF_NEEDSEND) != 0 || TallyMode; }


// Queues each text of lines in order and leaves the last in value.
int queue_lines(ClientReqDataQueue_t *entry, const char (*lines)[64], int n, char *value, int size)
{
    // Cleared first, so that an empty list leaves an empty string and not the text of an earlier
    // call.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    for (int i = 0; i < n; i++) {
        sys_queue_list_line(entry, lines[i]);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", lines[i]);
    }
    // The result is 1 even when no line was queued.
    return 1;
}

} // namespace

// ---- hooks --------------------------------------------------------------------------------

int sys_dec_auxassigntally(unsigned aux_box, int button, unsigned value)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxassigntally: ENTER");
    // The box is unsigned, so this one test also stops a negative number that was converted on the
    // way in.
    if (aux_box > 2) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_dec_auxassigntally: invalid auxbox [%d].", static_cast<int>(aux_box));
        return -1;
    }
    if (button < 1 || button > AUX_BUTTONS) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_dec_auxassigntally: invalid button [%d].", button);
        return -1;
    }
    // Bit 15, the inhibit flag, is dropped here: 0x8005 is stored as bus 5. Leaves that report or
    // preserve the inhibit take it from the panel mirror instead.
    unsigned bus = value & 0x7FFF;
    if (bus >= AUXBUS_SOURCES)
        Log_Output(3, LOGMOD_ES_AUX, "sys_dec_auxassigntally: invalid bus [%d].", static_cast<int>(bus));
    // Buttons count from 1 and the array from 0, so button 1 is slot 0.
    AuxAssignEntry &e = AuxAssign[aux_box][button - 1];
    e.value = static_cast<uint16_t>(bus);
    // Marks the entry for sending. It comes after the store, so whoever reacts to the mark finds
    // the new bus.
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxassigntally: EXIT");
    return 0;
}

int sys_dec_rtrtblassigntally(int table, int source, unsigned value)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "sys_dec_rtrtblassigntally: ENTER");
    if (table < 0 || table >= RTR_TABLES || source < 1 || source > RTR_BUTTONS) {
        Log_Output(3, LOGMOD_ES_RTRAUX, "sys_dec_rtrtblassigntally: invalid table [%d] or button [%d].", table,
                   source);
        return -1;
    }
    // Table 2, source 3 lands in slot 2 * RTR_BUTTONS + 2. The range test above keeps this index
    // inside the flat array.
    AuxAssignEntry &e = RtrTblAssign[table * RTR_BUTTONS + source - 1];
    // The word is kept whole, with bit 15, because both table decoders print that bit as the last
    // field of their lines.
    e.value = static_cast<uint16_t>(value);
    local_item_changed(&e.hdr);
    // Set along with the entry's mark. The Assign decoder looks at this flag before it looks at
    // any entry.
    IsRtrTblAssignChanged = 1;
    Log_Output(0, LOGMOD_ES_RTRAUX, "sys_dec_rtrtblassigntally: EXIT");
    return 0;
}

// ---- Aux Assign ---------------------------------------------------------------------------

namespace {
// The box is fixed here and not taken from num_arg1, so the box number in the row has no effect on
// the assign and inhibit leaves.
constexpr int AUX_ES_BOX = 2; // the Engineering Setup leaves' aux box

template <class F> void each_box2(F f)
{
    for (AuxAssignEntry &e : AuxAssign[AUX_ES_BOX])
        f(&e.hdr);
}
} // namespace

int sys_enc_auxassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxassign";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    // Subscriptions are served from the side table and send nothing to the panel. Any verb left
    // after this is either a write or refused.
    if (local_verb([](auto f) { each_box2(f); }, r->cmdid)) {
        Log_Output(0, LOGMOD_ES_AUX, "%s: EXIT", who);
        return 0;
    }
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_AUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long button = -1;
    char name[CMD_VALUE_SIZE];
    // The value is "<button>,<bus name>". The name is everything after the separators, so it may
    // contain blanks and even a comma.
    first_and_rest(r->value, &button, name, sizeof name);
    if (button < 1 || button > AUX_BUTTONS) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_enc_auxassign: illegal delegation number, [%u].",
                   static_cast<unsigned>(button < 0 ? 0 : button));
        return -1;
    }
    int at = bus_by_name(name);
    if (at < 0) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_enc_auxassign: illegal bus name, [%s].", name);
        return -1;
    }
    uint16_t word = static_cast<uint16_t>(val_auxbussource[at].code);
    // The message carries bus and inhibit in one word, so writing the bus alone would clear the
    // inhibit. The current state is read and put back: button 5 with code 12, inhibited, goes out
    // as 02 05 80 0C.
    if (is_aux_inhibit(AUX_ES_BOX, static_cast<int>(button)) != 0)
        word |= 0x8000;
    uint8_t d[4] = {AUX_ES_BOX, static_cast<uint8_t>(button), 0, 0};
    put_be16(d + 2, word);
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_AUX, *list);
}

int sys_dec_auxassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxassign: ENTER");
    if (value != nullptr && size > 0)
        value[0] = '\0';
    int sent = 0;
    for (int i = 0; i < AUX_BUTTONS && sent < ASSIGN_BATCH; i++) {
        AuxAssignEntry &e = AuxAssign[AUX_ES_BOX][i];
        // Tested on each entry, so a call picks up wherever marks remain, and no position has to
        // be kept between calls.
        if (e.hdr.needsend <= 0)
            continue;
        const char *name = bus_name(static_cast<int16_t>(e.value));
        if (name == nullptr) {
            // An unknown bus still gets its line, with an empty name, and its mark is taken like
            // any other. Otherwise the entry would come up again in each later call.
            Log_Output(3, LOGMOD_ES_AUX, "sys_dec_auxassign: invalid busnum = [%d].", static_cast<int>(e.value));
            name = "";
        }
        char line[64];
        snprintf(line, sizeof line, "%d,%s", i + 1, name);
        sys_queue_list_line(entry, line);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", line);
        // Takes one send off this entry after its line is queued. Entries that the batch limit
        // left out keep theirs.
        local_item_take(&e.hdr);
        sent++;
    }
    return 1;
}

int sys_dec_auxbus(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxbus: ENTER");
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // Returns -1 when nothing is due, unlike the 1 of a pass that ran.
    if (AuxBus.needsend <= 0)
        return -1;
    // A position outside the list starts it again from the top, which also keeps the index below
    // within the table.
    if (SIC_AuxBusNameCount < 0 || SIC_AuxBusNameCount >= AUXBUS_SOURCES)
        SIC_AuxBusNameCount = 0;
    // Sent ahead of the first batch alone, so later batches add to the same list.
    if (SIC_AuxBusNameCount == 0)
        sys_queue_list_line(entry, "KILL");
    int sent = 0;
    for (int i = SIC_AuxBusNameCount; i < AUXBUS_SOURCES; i++) {
        const AuxBusSource &s = val_auxbussource[i];
        // Entries with code -1 or flag 0xFF produce no line and do not count towards the batch.
        if (s.code == -1 || s.flag == 0xFF)
            continue;
        if (sent == LIST_BATCH) {
            SIC_AuxBusNameCount += LIST_BATCH;
            // Balances the decrement after the loop. The item stays due, and a later call goes on
            // with the rest.
            AuxBus.needsend++;
            break;
        }
        sys_queue_list_line(entry, s.name);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", s.name);
        sent++;
    }
    AuxBus.needsend--;
    // The flag is cleared together with the count, and the count is held at zero, so that the two
    // agree about whether anything is due.
    if (AuxBus.needsend <= 0) {
        AuxBus.needsend = 0;
        AuxBus.flags = static_cast<uint8_t>(AuxBus.flags & ~MIF_NEEDSEND);
    }
    return 1;
}

int sys_enc_auxshiftmode(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxshiftmode";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    uint8_t d[2] = {static_cast<uint8_t>(r->num_arg1), 0};
    if (is_write(r->cmdid)) {
        // The index of a word is the code sent to the panel: "Off" is 0, "Lock" 1 and "Hold" 2.
        static const char *const words[] = {"Off", "Lock", "Hold"};
        int code = -1;
        for (int i = 0; i < 3; i++)
            if (strcmp(r->value, words[i]) == 0)
                code = i;
        // A word that is none of the three is refused: nothing is sent.
        if (code < 0) {
            Log_Output(3, LOGMOD_ES_AUX, "sys_enc_auxshiftmode: illegal shift mode, [%s].", r->value);
            return -1;
        }
        d[1] = static_cast<uint8_t>(code);
        if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 2) == nullptr)
            return -1;
    } else if (is_read(r->cmdid)) {
        // A read sends the box byte alone, while a write sends box and mode. The second byte of d
        // is left out by the length of 1.
        if (message(r, list, r->cmdargp->cmd1, d, 1) == nullptr)
            return -1;
    } else {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_AUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    return done(who, LOGMOD_ES_AUX, *list);
}

int sys_dec_auxshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxshiftmode: ENTER");
    if (value != nullptr && size > 0)
        value[0] = '\0';
    each_request(block, 0x1004, [&](const unsigned char *framed, int length, const unsigned char *d, int n) {
        // The length is tested before the first data byte is read, since a request may carry no
        // data at all.
        if (n < 1 || d[0] >= 2)
            return;
        char text[32] = {};
        int r = pnl_dec_byte_std_setup(length, framed, text, sizeof text);
        // Requests for box 1 are decoded as well, but box 0 alone yields a line.
        if (d[0] == 0 && r == 0 && text[0] != '\0') {
            sys_queue_list_line(entry, text);
            if (value != nullptr && size > 0)
                snprintf(value, static_cast<size_t>(size), "%s", text);
        }
    });
    return 1;
}

namespace {

// 128 reads of aux box 2, buttons 1-128.
int box2_reads(ClientCmdData_t *r, CmdData **list)
{
    // A read covers all buttons with one request each. These requests are what the inhibit
    // decoders later find in the subscription block. If one does not fit, the whole read fails.
    for (int b = 1; b <= AUX_BUTTONS; b++) {
        uint8_t d[2] = {AUX_ES_BOX, static_cast<uint8_t>(b)};
        if (message(r, list, r->cmdargp->cmd1, d, 2) == nullptr)
            return -1;
    }
    return 0;
}

// Button before the first separator, 1-128 as a byte.
bool delg_button(const char *who, const char *value, long *button, char *rest, size_t size)
{
    first_and_rest(value, button, rest, size);
    if (*button < 1 || *button > AUX_BUTTONS) {
        Log_Output(3, LOGMOD_ES_AUX, "%s: illegal delgnum = %u.", who, static_cast<unsigned>(*button < 0 ? 0 : *button));
        return false;
    }
    return true;
}

} // namespace

int sys_enc_auxinhibit(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxinhibit";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (is_read(r->cmdid))
        return box2_reads(r, list) == 0 ? done(who, LOGMOD_ES_AUX, *list) : -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_AUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long button = -1;
    char rest[CMD_VALUE_SIZE];
    if (!delg_button(who, r->value, &button, rest, sizeof rest))
        return -1;
    // The panel takes bus and inhibit in one word, so the current bus has to be known before the
    // flag can be changed. A bus outside 0 to 143 is refused, because sending it back would write
    // a bad assignment.
    int bus = pnl_read_auxassign(AUX_ES_BOX, static_cast<int>(button));
    if (bus < 0 || bus >= AUXBUS_SOURCES) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_enc_auxinhibit: illegal busnum = %u.", static_cast<unsigned>(bus));
        return -1;
    }
    uint8_t d[4] = {AUX_ES_BOX, static_cast<uint8_t>(button), 0, 0};
    // The bus stays as it was and bit 15 follows the flag field: bus 5 with a true flag gives
    // 0x8005, with a false one 0x0005.
    put_be16(d + 2, static_cast<uint16_t>(bus | (sys_flag_field(rest) ? 0x8000 : 0)));
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_AUX, *list);
}

namespace {

// The buttons of the stored reads (first data byte in boxes) whose item
// needs sending, with their mirror words.
struct Marked {
    // Indexed directly by button number, so slot 0 stays empty and no offset is needed.
    bool on[AUX_BUTTONS + 1] = {};
    uint8_t box[AUX_BUTTONS + 1] = {};
    uint16_t word[AUX_BUTTONS + 1] = {};
};

void marked_buttons(const Clientdmb *block, Marked &m, bool box0_too)
{
    each_request(block, 0x1003, [&](const unsigned char *framed, int length, const unsigned char *d, int n) {
        // n is tested first, because the box and button bytes exist only from a length of 2 on.
        // The button check keeps the index inside the arrays of Marked.
        if (n < 2 || !(d[0] == 2 || (box0_too && d[0] == 0)) || d[1] < 1 || d[1] > AUX_BUTTONS)
            return;
        uint16_t w = 0;
        // A result of 0 marks the button for output. If two requests name the same button, the
        // later one in the block replaces the earlier, including its box.
        if (pnl_dec_auxassign(length, framed, &w) == 0) {
            m.on[d[1]] = true;
            m.box[d[1]] = d[0];
            m.word[d[1]] = w;
        }
    });
}

} // namespace

int sys_dec_auxinhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxinhibit: ENTER");
    // Static storage lives on between calls, so it is reset before use. It also means the function
    // must not run twice at the same time.
    static Marked m;
    m = Marked{};
    marked_buttons(block, m, false);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // Output follows the button number, not the order of the requests in the block.
    for (int b = 1; b <= AUX_BUTTONS; b++) {
        if (!m.on[b])
            continue;
        char line[64];
        snprintf(line, sizeof line, "%d,%s", b, (m.word[b] & 0x8000) ? "true" : "false");
        sys_queue_list_line(entry, line);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", line);
    }
    return 1;
}

int sys_enc_auxassign_inhibit(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxassign_inhibit";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (is_read(r->cmdid))
        return box2_reads(r, list) == 0 ? done(who, LOGMOD_ES_AUX, *list) : -1;
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_AUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long button = -1;
    char rest[CMD_VALUE_SIZE];
    if (!delg_button(who, r->value, &button, rest, sizeof rest))
        return -1;
    char name[CMD_VALUE_SIZE];
    const char *flag = nullptr;
    // The rest is "<bus name>,<flag>". With no second comma the flag is an empty string and not
    // null, so it can be passed on as it is.
    until_comma(rest, name, sizeof name, &flag);
    int at = bus_by_name(name);
    if (at < 0) {
        Log_Output(3, LOGMOD_ES_AUX, "sys_enc_auxassign_inhibit: illegal bus name, [%s].", name);
        return -1;
    }
    uint8_t d[4] = {AUX_ES_BOX, static_cast<uint8_t>(button), 0, 0};
    // Both parts come from the client here, so the mirror is not consulted as it is in the two
    // leaves that change one part. Code 12 with a true flag becomes 0x800C.
    put_be16(d + 2, static_cast<uint16_t>((sys_flag_field(flag) ? 0x8000 : 0) | (val_auxbussource[at].code & 0xFF)));
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_AUX, *list);
}

int sys_dec_auxassign_inhibit(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_AUX, "sys_dec_auxassign_inhibit: ENTER");
    static Marked m;
    m = Marked{};
    // Box 0 is let in as well as box 2, and m.box remembers which one it was, because the bus is
    // looked up per box below.
    marked_buttons(block, m, true);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    for (int b = 1; b <= AUX_BUTTONS; b++) {
        if (!m.on[b])
            continue;
        // The line joins two sources: the bus comes from the side table that the tally hook fills,
        // the inhibit from the mirror word. The box is 0 or 2 here, so the index stays in range.
        int code = AuxAssign[m.box[b]][b - 1].value;
        const char *name = bus_name(code);
        if (name == nullptr) {
            Log_Output(3, LOGMOD_ES_AUX, "sys_dec_auxassign_inhibit: invalid busnum = [%d].", code);
            // An unknown bus gives no line at all here, whereas sys_dec_auxassign sends one with
            // an empty name.
            continue;
        }
        char line[64];
        snprintf(line, sizeof line, "%d,%s,%s", b, name, (m.word[b] & 0x8000) ? "true" : "false");
        sys_queue_list_line(entry, line);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", line);
    }
    return 1;
}

// ---- Option@Setup@Aux ---------------------------------------------------------------------

namespace {
// add, remove, get, read, initread: the read form; put and set: the write
// form; assign: the write mark alone; anything else refused.
bool option_verb(int cmdid) { return is_read_or_get(cmdid) || is_write(cmdid) || cmdid == CMDID_ASSIGN; }
} // namespace

int commandsetup_enc_auxassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_auxassign";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr || !option_verb(r->cmdid))
        return -1;
    if (r->num_arg1 >= 3) {
        Log_Output(0, LOGMOD_ES_AUX, "commandsetup_enc_auxassign: Illegal aux box number = [%u].", r->num_arg1);
        return -1;
    }
    // The delegation number is sent as it is, counted from 1.
    if (r->num_arg2 < 1 || r->num_arg2 > AUX_BUTTONS) {
        Log_Output(0, LOGMOD_ES_AUX, "commandsetup_enc_auxassign: Illegal delegation number = [%u].", r->num_arg2);
        return -1;
    }
    uint8_t d[4] = {static_cast<uint8_t>(r->num_arg1), static_cast<uint8_t>(r->num_arg2), 0, 0};
    int n = 2;
    uint16_t cmd = r->cmdargp->cmd1;
    if (is_write(r->cmdid)) {
        long code = whole_number(r->value);
        bool ok = false;
        // The value is a bus code, not a name. It must belong to a named entry and leave bit 15
        // free, since that bit means inhibit. A value that is no number comes in as -1 and fails
        // the same test.
        for (int i = 0; i < AUXBUS_SOURCES && !ok; i++)
            ok = code >= 0 && val_auxbussource[i].code == code && (code & 0x8000) == 0 &&
                 val_auxbussource[i].name[0] != '\0';
        if (!ok) {
            Log_Output(0, LOGMOD_ES_AUX, "commandsetup_enc_auxassign: Illegal bus number = [%d].",
                       static_cast<int>(code));
            return -1;
        }
        // Box 2 takes a 16-bit word and the other boxes a single byte, so the message length
        // differs: code 12 on button 5 is 02 05 00 0C for box 2 but 00 05 0C for box 0.
        if (r->num_arg1 == 2) {
            put_be16(d + 2, static_cast<uint16_t>(code));
            n = 4;
        } else {
            d[2] = static_cast<uint8_t>(code);
            n = 3;
        }
        cmd |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        // Assign sets the write mark but adds no bus, so the message has the short length of a
        // read.
        cmd |= 0x8000;
    }
    if (message(r, list, cmd, d, n) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_AUX, *list);
}

int commandsetup_enc_auxshiftmode(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_auxshiftmode";
    Log_Output(0, LOGMOD_ES_AUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr || !option_verb(r->cmdid))
        return -1;
    if (r->num_arg1 >= 2) {
        Log_Output(0, LOGMOD_ES_AUX, "commandsetup_enc_auxshiftmode: Illegal aux box number = [%u].", r->num_arg1);
        return -1;
    }
    uint8_t d[2] = {static_cast<uint8_t>(r->num_arg1), 0};
    int n = 1;
    uint16_t cmd = r->cmdargp->cmd1;
    if (is_write(r->cmdid)) {
        long mode = whole_number(r->value);
        // The mode is a number here, not a word as in sys_enc_auxshiftmode. Text that is not a
        // number arrives as -1 and is refused with the rest.
        if (mode < 0 || mode > 2) {
            Log_Output(0, LOGMOD_ES_AUX, "commandsetup_enc_auxshiftmode: Illegal shiftmode = [%u].",
                       static_cast<unsigned>(mode));
            return -1;
        }
        d[1] = static_cast<uint8_t>(mode);
        n = 2;
        cmd |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        cmd |= 0x8000;
    }
    if (message(r, list, cmd, d, n) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_AUX, *list);
}

// ---- RTR Mode Set: the per-button leaves ---------------------------------------------------

namespace {

// Selects how the fields after the button are checked and packed, and how the answer is printed.
// The encoder and decoder of a leaf must use the same kind.
enum ButtonLeaf { BL_ASSIGN, BL_TABLE, BL_SS };

int button_leaf(const char *who, ButtonLeaf kind, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    bool read = is_read(r->cmdid);
    if (!read && !is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_RTRAUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (r->num_arg1 > 1) {
        Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal aux box number = [%u].", who, r->num_arg1);
        return -1;
    }
    uint8_t box = static_cast<uint8_t>(r->num_arg1);
    if (read) {
        // One request per button, in button order. The decoder's line order follows from this, as
        // it walks the requests in the order they are stored.
        for (int b = 1; b <= AUX_BUTTONS; b++) {
            uint8_t d[2] = {box, static_cast<uint8_t>(b)};
            if (message(r, list, r->cmdargp->cmd1, d, 2) == nullptr)
                return -1;
        }
        return done(who, LOGMOD_ES_RTRAUX, *list);
    }
    char buf[CMD_VALUE_SIZE];
    char *f[3] = {};
    int n = sys_split_fields(r->value, buf, sizeof buf, f, 3);
    // Checked before the kinds part ways, since the value starts with the button number in each of
    // them.
    long button = n >= 1 ? whole_number(f[0]) : -1;
    if (button < 1 || button > AUX_BUTTONS) {
        if (kind == BL_SS)
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal destination no, [%s].", who, r->value);
        else
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
        return -1;
    }
    uint8_t d[4] = {box, static_cast<uint8_t>(button), 0, 0};
    // Button byte, box byte and one byte of value are the usual form. The router assignment alone
    // widens this to a 16-bit word.
    int len = 3;
    if (kind == BL_ASSIGN) {
        // Destinations are numbered from 1, both in the text and in the message. The third field
        // is optional and sets bit 15: "4,20,true" gives the word 0x8014.
        long dst = n >= 2 ? whole_number(f[1]) : -1;
        if (n > 3 || dst < 1 || dst > RTR_NAMES) {
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        put_be16(d + 2, static_cast<uint16_t>(dst | (n >= 3 && sys_flag_field(f[2]) ? 0x8000 : 0)));
        len = 4;
    } else if (kind == BL_TABLE) {
        long t = n >= 2 ? whole_number(f[1]) : -1;
        if (n != 2 || t < 1 || t > RTR_TABLES) {
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        // Tables count from 1 in this leaf's text and from 0 in the message, so "4,3" sends 2.
        // button_list adds the 1 again.
        d[2] = static_cast<uint8_t>(t - 1);
    } else {
        const char *flag = n >= 2 ? f[1] : "";
        // Exactly the words "true" and "false" are accepted here, unlike the flag of the assign
        // leaf, which goes through sys_flag_field.
        if (n != 2 || (strcmp(flag, "true") != 0 && strcmp(flag, "false") != 0)) {
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        // The byte is inverted: "true" is sent as 0 and "false" as 1. button_list turns it back
        // the same way, so both places have to change together.
        d[2] = strcmp(flag, "true") == 0 ? 0 : 1;
    }
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, len) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

// Size of one output line with its terminator. It matches the array type that queue_lines takes.
constexpr int LINE = 64;

int button_list(const char *who, ButtonLeaf kind, uint16_t cmd, Clientdmb *block, ClientReqDataQueue_t *entry,
                char *value, int size)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    static char lines[AUX_BUTTONS][LINE];
    int count = 0;
    static unsigned char answer[PNL_QUERY_SIZE];
    int at = 0;
    // Walks the block itself instead of using each_request. A request with another command id is
    // therefore fetched, logged and skipped, and not passed over in silence.
    while (block != nullptr && at + 2 <= block->length) {
        int len = get_be16(block->cmd_array + at);
        if (len < PNL_POS_DATA || at + 2 + len > block->length)
            break;
        const unsigned char *framed = block->cmd_array + at;
        // Moved on before the item is looked at, because the continue statements below would
        // otherwise come back to the same request forever.
        at += 2 + len;
        int flags = mirror_item(framed, len + 2, answer);
        if (flags < 0 || !due(flags))
            continue;
        uint16_t id = static_cast<uint16_t>(get_be16(answer + PNL_POS_CMD) & 0x7FFF);
        unsigned box = answer[PNL_POS_DATA], button = answer[PNL_POS_DATA + 1];
        // The length test makes sure that the request named both box and button. The other tests
        // check what came back in the answer before it is printed.
        bool ok = id == cmd && len >= PNL_POS_DATA + 2 && box <= 2 && button >= 1 && button <= AUX_BUTTONS;
        char line[LINE] = {};
        if (ok && kind == BL_ASSIGN) {
            // The mirror answers this word in the panel's byte order.
            uint16_t w = static_cast<uint16_t>(get_be16(answer + PNL_POS_DATA + 2));
            unsigned dst = w & 0x7FFF;
            // A destination of 0 or above RTR_NAMES makes the item illegal. The line already
            // printed is then dropped below.
            ok = dst >= 1 && dst <= RTR_NAMES;
            snprintf(line, sizeof line, "%u,%u,%s", button, dst, (w & 0x8000) ? "true" : "false");
        } else if (ok && kind == BL_TABLE) {
            unsigned t = answer[PNL_POS_DATA + 2];
            ok = t < RTR_TABLES;
            snprintf(line, sizeof line, "%u,%u", button, t + 1);
        } else if (ok) {
            snprintf(line, sizeof line, "%u,%s", button, answer[PNL_POS_DATA + 2] == 0 ? "true" : "false");
        }
        if (!ok) {
            Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
            continue;
        }
        // Keeps the static array from overflowing when the block holds more requests than there
        // are buttons. Lines past the limit are left out.
        if (count < AUX_BUTTONS)
            memcpy(lines[count++], line, LINE);
    }
    return queue_lines(entry, lines, count, value, size);
}

} // namespace

int sys_enc_auxassign_rtrassign(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_auxassign_rtrassign", BL_ASSIGN, r, list);
}
int sys_dec_auxassign_rtrassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list("sys_dec_auxassign_rtrassign", BL_ASSIGN, 0x103A, block, entry, value, size);
}
int sys_enc_auxassign_tableassign(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_auxassign_tableassign", BL_TABLE, r, list);
}
int sys_dec_auxassign_tableassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list("sys_dec_auxassign_tableassign", BL_TABLE, 0x103C, block, entry, value, size);
}
int sys_enc_auxassign_rtr_ssdstenable(ClientCmdData_t *r, CmdData **list)
{
    return button_leaf("sys_enc_auxassign_rtr_ssdstenable", BL_SS, r, list);
}
int sys_dec_auxassign_rtr_ssdstenable(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return button_list("sys_dec_auxassign_rtr_ssdstenable", BL_SS, 0x1046, block, entry, value, size);
}

// ---- Dest Shift Mode ------------------------------------------------------------------------

int sys_enc_auxassign_rtr_distshiftmode(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxassign_rtr_distshiftmode";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (!is_read(r->cmdid) && !is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_RTRAUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    // Boxes 0 to 2 are accepted here, one more than button_leaf allows.
    if (r->num_arg1 >= 3) {
        Log_Output(3, LOGMOD_ES_RTRAUX, "sys_enc_auxassign_rtr_distshiftmode: Illegal aux box number = [%u].",
                   r->num_arg1);
        return -1;
    }
    uint8_t d[2] = {static_cast<uint8_t>(r->num_arg1), 0};
    if (is_write(r->cmdid)) {
        // "Off" is 0 and "Lock" is 1; any other word becomes 2, which the decoder prints as
        // "Hold".
        d[1] = strcmp(r->value, "Off") == 0 ? 0 : strcmp(r->value, "Lock") == 0 ? 1 : 2;
        if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 2) == nullptr)
            return -1;
    } else if (message(r, list, r->cmdargp->cmd1, d, 1) == nullptr) {
        return -1;
    }
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

int sys_dec_auxassign_rtr_distshiftmode(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "sys_dec_auxassign_rtr_distshiftmode";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    // The text is returned through value and not queued, so this decoder cannot work without a
    // buffer. Its results also differ from the list decoders: 0 after a normal pass, even an empty
    // one.
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (block == nullptr || block->length < 2)
        return 0;
    // One request is looked at, the first in the block. That fits the encoder, which builds a
    // single message per read.
    int len = get_be16(block->cmd_array);
    if (len < PNL_POS_DATA || len + 2 > block->length)
        return 0;
    static unsigned char answer[PNL_QUERY_SIZE];
    int flags = mirror_item(block->cmd_array, len + 2, answer);
    if (flags < 0 || !due(flags))
        return 0;
    uint16_t id = static_cast<uint16_t>(get_be16(answer + PNL_POS_CMD) & 0x7FFF);
    unsigned box = answer[PNL_POS_DATA], mode = answer[PNL_POS_DATA + 1];
    // Checked against the answer, not the request, so a wrong item leaves value empty instead of
    // showing a mode.
    if (id != 0x103B || box > 2 || mode > 2) {
        Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
        return 0;
    }
    snprintf(value, static_cast<size_t>(size), "%s", mode == 0 ? "Off" : mode == 1 ? "Lock" : "Hold");
    return 0;
}

// ---- the per-table leaves --------------------------------------------------------------------

namespace {

enum TableLeaf { TL_XPTSHIFT, TL_EXPTSHIFT };

int table_leaf(const char *who, TableLeaf kind, ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    if (is_read(r->cmdid)) {
        // The table number alone makes up a read request. Writes add one byte with the mode.
        for (int t = 0; t < RTR_TABLES; t++) {
            uint8_t d[1] = {static_cast<uint8_t>(t)};
            if (message(r, list, r->cmdargp->cmd1, d, 1) == nullptr)
                return -1;
        }
        return done(who, LOGMOD_ES_RTRAUX, *list);
    }
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_RTRAUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long t = -1;
    char rest[CMD_VALUE_SIZE];
    // Splitting once keeps the blank inside the word: "2,Key Button" gives table 2 and "Key
    // Button". A plain split at blanks would tear it apart.
    first_and_rest(r->value, &t, rest, sizeof rest);
    // Two fields: the table, then the word (which may hold blanks).
    if (t < 0 || t >= RTR_TABLES || strchr(rest, ',') != nullptr) {
        Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
        return -1;
    }
    uint8_t d[2] = {static_cast<uint8_t>(t), 0};
    if (kind == TL_XPTSHIFT)
        d[1] = strcmp(rest, "Off") == 0 ? 0 : strcmp(rest, "Lock") == 0 ? 1 : 2;
    else
        d[1] = strcmp(rest, "Key Button") == 0 ? 1 : 0;
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 2) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

int table_list(const char *who, TableLeaf kind, uint16_t cmd, Clientdmb *block, ClientReqDataQueue_t *entry,
               char *value, int size)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    static char lines[RTR_TABLES][LINE];
    int count = 0;
    static unsigned char answer[PNL_QUERY_SIZE];
    each_request(block, cmd, [&](const unsigned char *framed, int length, const unsigned char *, int) {
        int flags = mirror_item(framed, length, answer);
        if (flags < 0 || !due(flags))
            return;
        unsigned t = answer[PNL_POS_DATA], b = answer[PNL_POS_DATA + 1];
        // The highest valid byte depends on the kind: three shift modes, but two states for the Ex
        // Xpt leaf.
        if (t > 4 || b > (kind == TL_XPTSHIFT ? 2u : 1u)) {
            Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
            return;
        }
        // Guards the static array, since a block could hold more requests than there are tables.
        // The item's send has already been counted down at this point.
        if (count >= RTR_TABLES)
            return;
        if (kind == TL_XPTSHIFT)
            snprintf(lines[count++], LINE, "%u,%s", t, b == 0 ? "Off" : b == 1 ? "Lock" : "Hold");
        else
            snprintf(lines[count++], LINE, "%u,%s", t, b == 1 ? "Key Button" : "No Assign");
    });
    return queue_lines(entry, lines, count, value, size);
}

} // namespace

int sys_enc_auxassign_rtrxptshiftmode(ClientCmdData_t *r, CmdData **list)
{
    return table_leaf("sys_enc_auxassign_rtrxptshiftmode", TL_XPTSHIFT, r, list);
}
int sys_dec_auxassign_rtrxptshiftmode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return table_list("sys_dec_auxassign_rtrxptshiftmode", TL_XPTSHIFT, 0x103E, block, entry, value, size);
}
int sys_enc_auxassign_rtrexptshiftassign(ClientCmdData_t *r, CmdData **list)
{
    return table_leaf("sys_enc_auxassign_rtrexptshiftassign", TL_EXPTSHIFT, r, list);
}
int sys_dec_auxassign_rtrexptshiftassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return table_list("sys_dec_auxassign_rtrexptshiftassign", TL_EXPTSHIFT, 0x103F, block, entry, value, size);
}

// ---- Level Assign ----------------------------------------------------------------------------

int sys_enc_auxassign_levelbuttonassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxassign_levelbuttonassign";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    bool read = is_read(r->cmdid);
    if (!read && !is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_RTRAUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    if (r->num_arg1 > 1) {
        Log_Output(3, LOGMOD_ES_RTRAUX, "sys_enc_auxassign_levelbuttonassign: Illegal aux box number = [%u].",
                   r->num_arg1);
        return -1;
    }
    uint8_t box = static_cast<uint8_t>(r->num_arg1);
    if (read) {
        // Four level buttons, numbered from 0 in the message.
        for (int i = 0; i < 4; i++) {
            uint8_t d[2] = {box, static_cast<uint8_t>(i)};
            if (message(r, list, r->cmdargp->cmd1, d, 2) == nullptr)
                return -1;
        }
        return done(who, LOGMOD_ES_RTRAUX, *list);
    }
    char buf[CMD_VALUE_SIZE];
    char *f[2] = {};
    int n = sys_split_fields(r->value, buf, sizeof buf, f, 2);
    long button = n >= 1 ? whole_number(f[0]) : -1;
    long level = n >= 2 ? whole_number(f[1]) : -1;
    // A missing field counts as -1 and is refused here. The level must fit the 16-bit word it is
    // sent in, and 0 is allowed.
    if (button < 1 || button > 4 || level < 0 || level > 0xFFFF) {
        Log_Output(0, LOGMOD_ES_RTRAUX, "sys_enc_auxassign_levelbuttonassign: illegal value, [%s].", r->value);
        return -1;
    }
    // Text counts buttons from 1, the panel from 0: "3,10" for box 0 sends 00 02 00 0A. The
    // decoder adds the 1 back.
    uint8_t d[4] = {box, static_cast<uint8_t>(button - 1), 0, 0};
    put_be16(d + 2, static_cast<uint16_t>(level));
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

int sys_dec_auxassign_levelbuttonassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_auxassign_levelbuttonassign";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    static char lines[4][LINE];
    int count = 0;
    static unsigned char answer[PNL_QUERY_SIZE];
    each_request(block, 0x1040, [&](const unsigned char *framed, int length, const unsigned char *, int) {
        int flags = mirror_item(framed, length, answer);
        if (flags < 0 || !due(flags))
            return;
        unsigned box = answer[PNL_POS_DATA], i = answer[PNL_POS_DATA + 1];
        if (box > 2 || i > 3) {
            Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
            return;
        }
        // Lines past the fourth are dropped, as the array holds one per level button. Box numbers
        // are not part of the line.
        if (count < 4)
            snprintf(lines[count++], LINE, "%u,%u", i + 1,
                     static_cast<unsigned>(get_be16(answer + PNL_POS_DATA + 2)));
    });
    return queue_lines(entry, lines, count, value, size);
}

// ---- router name lists -----------------------------------------------------------------------

namespace {

int name_list_dec(const char *who, LocalItemHeader *h, int32_t *position, const char *prefix,
                  ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (h->needsend <= 0)
        return -1;
    // Starts over when the position has left the list, so the loop below has at least one name to
    // send.
    if (*position < 0 || *position >= RTR_NAMES)
        *position = 0;
    int sent = 0;
    for (int n = *position; n < RTR_NAMES; n++) {
        // Tested before the next name is built, so more names are known to follow. From position 0
        // a full pass sends numbers 0001 to 0064, and the next one starts at 0065.
        if (sent == LIST_BATCH) {
            *position += LIST_BATCH;
            // Makes up for the send taken after the loop, so the header stays due until the last
            // batch has gone out.
            h->needsend++;
            break;
        }
        char name[16];
        // Names are made up from prefix and number, not read from a table: index 0 with "RTR" is
        // "RTR0001".
        snprintf(name, sizeof name, "%s%04d", prefix, n + 1);
        sys_queue_list_line(entry, name);
        if (value != nullptr && size > 0)
            snprintf(value, static_cast<size_t>(size), "%s", name);
        sent++;
    }
    local_item_take(h);
    return 1;
}

} // namespace

int sys_enc_auxassign_rtrdestlist(ClientCmdData_t *r, CmdData **)
{
    return name_list_enc("sys_enc_auxassign_rtrdestlist", LOGMOD_ES_RTRAUX, r, &RtrBus,
                         &SIC_RtrDestinationNameCount);
}
int sys_dec_auxassign_rtrdestlist(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return name_list_dec("sys_dec_auxassign_rtrdestlist", &RtrBus, &SIC_RtrDestinationNameCount, "RTR", entry,
                         value, size);
}
int sys_enc_auxassign_rtrsrclist(ClientCmdData_t *r, CmdData **)
{
    return name_list_enc("sys_enc_auxassign_rtrsrclist", LOGMOD_ES_RTRAUX, r, &RtrSrcBus, &SIC_RtrSourceNameCount);
}
int sys_dec_auxassign_rtrsrclist(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return name_list_dec("sys_dec_auxassign_rtrsrclist", &RtrSrcBus, &SIC_RtrSourceNameCount, "SRC", entry, value,
                         size);
}

// ---- Table Assign@Assign and A-List ----------------------------------------------------------

int sys_enc_auxassign_rtrtblassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_auxassign_rtrtblassign";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr)
        return -1;
    auto each = [](auto f) {
        for (AuxAssignEntry &e : RtrTblAssign)
            f(&e.hdr);
    };
    if (r->cmdid == CMDID_ADD || r->cmdid == CMDID_READ || r->cmdid == CMDID_FIRSTREF) {
        local_verb(each, r->cmdid);
        // The marks alone are not enough. The decoder would return at its first test if this flag
        // were still 0. Last-reference and remove mark nothing new, so they leave it alone.
        IsRtrTblAssignChanged = 1;
        Log_Output(0, LOGMOD_ES_RTRAUX, "%s: EXIT", who);
        return 0;
    }
    if (r->cmdid == CMDID_LASTREF || r->cmdid == CMDID_REMOVE) {
        local_verb(each, r->cmdid);
        Log_Output(0, LOGMOD_ES_RTRAUX, "%s: EXIT", who);
        return 0;
    }
    char buf[CMD_VALUE_SIZE];
    char *f[4] = {};
    int n = sys_split_fields(r->value, buf, sizeof buf, f, 4);
    if (r->cmdid == CMDID_INITREAD) {
        // An initial read asks for one entry, given as "<table>,<button>" with exactly two fields.
        long t = n == 2 ? whole_number(f[0]) : -1;
        long b = n == 2 ? whole_number(f[1]) : -1;
        if (t < 0 || t >= RTR_TABLES || b < 1 || b > RTR_BUTTONS) {
            Log_Output(0, LOGMOD_ES_RTRAUX, "%s: illegal value, [%s].", who, r->value);
            return -1;
        }
        // Tells the initial-read code how many steps this leaf takes in all and how many buttons
        // make up one table.
        gInitReadLoop = RTR_TABLES * RTR_BUTTONS;
        gInitReadLoopSub = RTR_BUTTONS;
        uint8_t d[2] = {static_cast<uint8_t>(t), static_cast<uint8_t>(b)};
        if (message(r, list, r->cmdargp->cmd1, d, 2) == nullptr)
            return -1;
        return done(who, LOGMOD_ES_RTRAUX, *list);
    }
    if (!is_write(r->cmdid)) {
        Log_Output(verb_refusal_level(r->cmdid), LOGMOD_ES_RTRAUX, "%s: not supported command, cmdid [%d].", who,
                   r->cmdid);
        return -1;
    }
    long t = n >= 1 ? whole_number(f[0]) : -1;
    long b = n >= 2 ? whole_number(f[1]) : -1;
    long src = n >= 3 ? whole_number(f[2]) : -1;
    // Missing fields arrive as -1 and fail here. Tables start at 0 in this leaf, not at 1 as in
    // the TableSet leaf.
    if (t < 0 || t >= RTR_TABLES || b < 1 || b > RTR_BUTTONS || src < 1 || src > RTR_NAMES) {
        Log_Output(0, LOGMOD_ES_RTRAUX, "sys_enc_auxassign_rtrtblassign: illegal value, [%s].", r->value);
        return -1;
    }
    uint8_t d[4] = {static_cast<uint8_t>(t), static_cast<uint8_t>(b), 0, 0};
    // "0,3,17,true" is sent as 00 03 80 11: source 17 in the low bits, the optional fourth field
    // in bit 15.
    put_be16(d + 2, static_cast<uint16_t>(src | (n >= 4 && sys_flag_field(f[3]) ? 0x8000 : 0)));
    if (message(r, list, static_cast<uint16_t>(r->cmdargp->cmd1 | 0x8000), d, 4) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

int sys_dec_auxassign_rtrtblassign(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_auxassign_rtrtblassign";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (IsRtrTblAssignChanged == 0)
        return 1;
    int sent = 0;
    for (int t = 0; t < RTR_TABLES; t++)
        for (int b = 1; b <= RTR_BUTTONS; b++) {
            AuxAssignEntry &e = RtrTblAssign[t * RTR_BUTTONS + b - 1];
            if (e.hdr.needsend <= 0)
                continue;
            // Leaves without clearing IsRtrTblAssignChanged, so a later call scans again and sends
            // the entries that are still marked.
            if (sent == ASSIGN_BATCH)
                return 1;
            unsigned src = e.value & 0x7FFF;
            if (src < 1 || src > RTR_NAMES) {
                Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
                continue;
            }
            char line[LINE];
            snprintf(line, sizeof line, "%d,%d,%u,%s", t, b, src, (e.value & 0x8000) ? "true" : "false");
            sys_queue_list_line(entry, line);
            if (value != nullptr && size > 0)
                snprintf(value, static_cast<size_t>(size), "%s", line);
            // Taken after the line is queued, which is how the next scan knows to pass this entry
            // by.
            local_item_take(&e.hdr);
            sent++;
        }
    // Reached only after a scan of the whole table that did not hit the batch limit.
    IsRtrTblAssignChanged = 0;
    return 1;
}

int sys_enc_auxassign_rtrtblassignlist(ClientCmdData_t *r, CmdData **)
{
    return name_list_enc("sys_enc_auxassign_rtrtblassignlist", LOGMOD_ES_RTRAUX, r, &RtrSrcList, nullptr);
}

int sys_dec_auxassign_rtrtblassignlist(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_auxassign_rtrtblassignlist";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // Two marks are needed for a line: the list's own header here, and that of the entry further
    // down.
    if (RtrSrcList.needsend <= 0)
        return -1;
    // Lists the first 16 buttons of each table, not all RTR_BUTTONS. There is no batch limit, so
    // one call sends everything that is due.
    for (int t = 0; t < RTR_TABLES; t++)
        for (int b = 1; b <= 16; b++) {
            AuxAssignEntry &e = RtrTblAssign[t * RTR_BUTTONS + b - 1];
            if (e.hdr.needsend <= 0)
                continue;
            unsigned src = e.value & 0x7FFF;
            if (src < 1 || src > RTR_NAMES) {
                // Such an item can never be shown: it is skipped and no
                // longer marked, so the list goes on and finishes.
                Log_Output(3, LOGMOD_ES_RTRAUX, "%s: Illegal pnlcommand or paramator.", who);
                e.hdr.needsend = 0;
                e.hdr.flags = static_cast<uint8_t>(e.hdr.flags & ~MIF_NEEDSEND);
                continue;
            }
            char line[LINE];
            snprintf(line, sizeof line, "%d,%d,%s%04u,%s", t, b, "SRC", src, (e.value & 0x8000) ? "true" : "false");
            // The entry's own mark stays in place for a valid line. It is
            // sys_dec_auxassign_rtrtblassign that takes it, so the order in which the two decoders
            // run affects what this list shows.
            sys_queue_list_line(entry, line);
            if (value != nullptr && size > 0)
                snprintf(value, static_cast<size_t>(size), "%s", line);
        }
    local_item_take(&RtrSrcList);
    return 1;
}

int commandsetup_enc_rtrsrcassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_rtrsrcassign";
    Log_Output(0, LOGMOD_ES_RTRAUX, "%s: ENTER", who);
    if (r == nullptr || list == nullptr || r->cmdargp == nullptr || !option_verb(r->cmdid))
        return -1;
    if (r->num_arg1 >= 5) {
        Log_Output(0, LOGMOD_ES_RTRAUX, "commandsetup_enc_rtrsrcassign: Illegal aux box number = [%u].", r->num_arg1);
        return -1;
    }
    if (r->num_arg2 < 1 || r->num_arg2 > AUX_BUTTONS) {
        Log_Output(0, LOGMOD_ES_RTRAUX, "commandsetup_enc_rtrsrcassign: Illegal delegation number = [%u].",
                   r->num_arg2);
        return -1;
    }
    uint8_t d[4] = {static_cast<uint8_t>(r->num_arg1), static_cast<uint8_t>(r->num_arg2), 0, 0};
    // Reads and the assign verb send the two number bytes alone; a write adds the source word.
    int n = 2;
    uint16_t cmd = r->cmdargp->cmd1;
    if (is_write(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        char *f[2] = {};
        int k = sys_split_fields(r->value, buf, sizeof buf, f, 2);
        long src = k >= 1 ? whole_number(f[0]) : -1;
        if (src < 1 || src > RTR_NAMES) {
            Log_Output(0, LOGMOD_ES_RTRAUX, "commandsetup_enc_rtrsrcassign: illegal value, [%s].", r->value);
            return -1;
        }
        // The optional second field sets bit 15, so "17,true" gives 0x8011 and a plain "17" gives
        // 0x0011.
        put_be16(d + 2, static_cast<uint16_t>(src | (k >= 2 && sys_flag_field(f[1]) ? 0x8000 : 0)));
        n = 4;
        cmd |= 0x8000;
    } else if (r->cmdid == CMDID_ASSIGN) {
        cmd |= 0x8000;
    }
    if (message(r, list, cmd, d, n) == nullptr)
        return -1;
    return done(who, LOGMOD_ES_RTRAUX, *list);
}

// ---- rows ------------------------------------------------------------------------------------

namespace {

constexpr uint32_t PANEL_SETUP = commondata(CD_AID, 0x0A);
// Gives a row the first argument 0, which the encoders see as num_arg1, their box number.
constexpr uint32_t BOX0 = commondata(CD_NUMARG1, 0);


// "Option@Setup@Aux@Assign@<box>@1" .. "@128".
constexpr std::array<CmdString_t, AUX_BUTTONS + 1> make_option_buttons()
{
    std::array<CmdString_t, AUX_BUTTONS + 1> rows{};
    // Button b goes into slot b - 1 but keeps its own number as label and second argument, so slot
    // 0 is button 1.
    for (int b = 1; b <= AUX_BUTTONS; b++)
        rows[b - 1] = ktr_row_leaf(AUXRTR_NUMBERS.text[b], commondata(CD_NUMARG2, static_cast<uint32_t>(b)), 0x1003, 0, commandsetup_enc_auxassign, nullptr, -1, IR_PANEL);
    // The extra slot holds the end mark. Table readers have no other way to learn the length, as
    // nodes pass on a bare pointer.
    rows[AUX_BUTTONS] = KTR_ROW_END;
    return rows;
}
constexpr std::array<CmdString_t, AUX_BUTTONS + 1> OptionAuxButtons_tbl = make_option_buttons();

// All boxes share one button table. The box node supplies the first argument and the button leaf
// the second, so "2@7" reaches the encoder as box 2, button 7. commandsetup_enc_auxassign accepts
// boxes 0 to 2 and refuses the others.
constexpr CmdString_t OptionAuxAssignBoxes_tbl[] = {
    ktr_row_node("0", commondata(CD_NUMARG1, 0), OptionAuxButtons_tbl.data(), IR_PANEL),
    ktr_row_node("1", commondata(CD_NUMARG1, 1), OptionAuxButtons_tbl.data()),
    ktr_row_node("2", commondata(CD_NUMARG1, 2), OptionAuxButtons_tbl.data(), IR_PANEL),
    ktr_row_node("3", commondata(CD_NUMARG1, 3), OptionAuxButtons_tbl.data()),
    ktr_row_node("4", commondata(CD_NUMARG1, 4), OptionAuxButtons_tbl.data()),
    KTR_ROW_END,
};

// The label and the first argument have to agree in each row. commandsetup_enc_auxshiftmode
// accepts boxes 0 and 1, which are also the rows that carry IR_PANEL. No decoder is bound, so
// these rows report nothing back.
constexpr CmdString_t OptionAuxShift_tbl[] = {
    ktr_row_leaf("0", commondata(CD_NUMARG1, 0), 0x1004, 0, commandsetup_enc_auxshiftmode, nullptr, -1, IR_PANEL),
    ktr_row_leaf("1", commondata(CD_NUMARG1, 1), 0x1004, 0, commandsetup_enc_auxshiftmode, nullptr, -1, IR_PANEL),
    ktr_row_leaf("2", commondata(CD_NUMARG1, 2), 0x1004, 0, commandsetup_enc_auxshiftmode, nullptr),
    ktr_row_leaf("3", commondata(CD_NUMARG1, 3), 0x1004, 0, commandsetup_enc_auxshiftmode, nullptr),
    ktr_row_leaf("4", commondata(CD_NUMARG1, 4), 0x1004, 0, commandsetup_enc_auxshiftmode, nullptr),
    KTR_ROW_END,
};

// "...@RTR Mode Set@Source Table Assign@Table Assign".
constexpr CmdString_t RtrTableAssign_tbl[] = {
    ktr_row_leaf("Assign", 0, 0x103D, 0, sys_enc_auxassign_rtrtblassign, sys_dec_auxassign_rtrtblassign, -1,
        IR_PANEL | IR_LOOP | IR_LOOPARG2 | IR_LOOP2FROM1),
    ktr_row_leaf("List", 0, 0, 0, sys_enc_auxassign_rtrsrclist, sys_dec_auxassign_rtrsrclist),
    ktr_row_leaf("A-List", 0, 0, 0, sys_enc_auxassign_rtrtblassignlist, sys_dec_auxassign_rtrtblassignlist),
    KTR_ROW_END,
};
// "...@RTR Mode Set@Source Table Assign".
constexpr CmdString_t RtrSourceTableAssign_tbl[] = {
    ktr_row_leaf("Xpt Shift Mode", 0, 0x103E, 0, sys_enc_auxassign_rtrxptshiftmode, sys_dec_auxassign_rtrxptshiftmode,
        -1, IR_PANEL),
    ktr_row_leaf("Ex Xpt Shift Mode", 0, 0x103F, 0, sys_enc_auxassign_rtrexptshiftassign,
        sys_dec_auxassign_rtrexptshiftassign, -1, IR_PANEL),
    ktr_row_node("Table Assign", PANEL_SETUP, RtrTableAssign_tbl, IR_PANEL),
    KTR_ROW_END,
};
// "...@RTR Mode Set@Level Button Assign".
constexpr CmdString_t RtrLevelButtonAssign_tbl[] = {
    ktr_row_leaf("Level Assign", 0, 0x1040, 0, sys_enc_auxassign_levelbuttonassign,
        sys_dec_auxassign_levelbuttonassign, -1, IR_PANEL),
    KTR_ROW_END,
};
// "Engineering Setup@Panel@Aux Assign@RTR Mode Set" (and "RTR Mode Setting").
constexpr CmdString_t RtrModeSet_tbl[] = {
    ktr_row_leaf("Assign", BOX0, 0x103A, 0, sys_enc_auxassign_rtrassign, sys_dec_auxassign_rtrassign, -1, IR_PANEL),
    ktr_row_leaf("List", 0, 0, 0, sys_enc_auxassign_rtrdestlist, sys_dec_auxassign_rtrdestlist),
    ktr_row_leaf("TableSet", BOX0, 0x103C, 0, sys_enc_auxassign_tableassign, sys_dec_auxassign_tableassign, -1,
        IR_PANEL),
    ktr_row_leaf("Dest Shift Mode", BOX0, 0x103B, 0, sys_enc_auxassign_rtr_distshiftmode,
        sys_dec_auxassign_rtr_distshiftmode, -1, IR_PANEL),
    ktr_row_node("Source Table Assign", PANEL_SETUP, RtrSourceTableAssign_tbl, IR_PANEL),
    ktr_row_node("Level Button Assign", PANEL_SETUP, RtrLevelButtonAssign_tbl, IR_PANEL),
    ktr_row_leaf("SS Enable", BOX0, 0x1046, 0, sys_enc_auxassign_rtr_ssdstenable, sys_dec_auxassign_rtr_ssdstenable,
        -1, IR_PANEL),
    KTR_ROW_END,
};

} // namespace

// "Engineering Setup@Panel@Aux Assign".
const CmdString_t EngSetupV02H03_tbl[] = {
    ktr_row_leaf("Assign", BOX0, 0x1003, 0, sys_enc_auxassign, sys_dec_auxassign),
    ktr_row_leaf("Bus", 0, 0, 0, sys_enc_auxbus, sys_dec_auxbus),
    ktr_row_leaf("Shift Mode", BOX0, 0x1004, 0, sys_enc_auxshiftmode, sys_dec_auxshiftmode, -1, IR_PANEL),
    ktr_row_leaf("Inhibit", BOX0, 0x1003, 0, sys_enc_auxinhibit, sys_dec_auxinhibit),
    ktr_row_leaf("Assign/Inhibit", BOX0, 0x1003, 0, sys_enc_auxassign_inhibit, sys_dec_auxassign_inhibit),
    ktr_row_node("RTR Mode Set", 0, RtrModeSet_tbl, IR_PANEL),
    ktr_row_node("RTR Mode Setting", 0, RtrModeSet_tbl),
    KTR_ROW_END,
};

// "Option@Setup@Aux".
const CmdString_t CommandSetupAux_tbl[] = {
    ktr_row_node("Assign", PANEL_SETUP, OptionAuxAssignBoxes_tbl, IR_PANEL),
    ktr_row_node("Shift", PANEL_SETUP, OptionAuxShift_tbl, IR_PANEL),
    KTR_ROW_END,
};
