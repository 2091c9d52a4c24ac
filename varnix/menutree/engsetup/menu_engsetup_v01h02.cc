// Engineering Setup@System@System Config: the connection table, its Common Area copy and the setup target.
//
// The panel processor stores which switchers and effects processors every
// panel drives; the daemon keeps one ConnInfo per panel number in SysConf
// (filled from the panel's System Config items and from this panel's own
// writes), hands the records to the file daemon through the Common Area,
// and answers the rest of the daemon's question "which processors are
// mine" through sys_search_my_connection.
#include "varnix/menutree/engsetup/menu_engsetup_common.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/vqe/vqe_std.h"
#include "varnix/menutree/tree_rows.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr uint16_t AID_SYSTEM = 0x0A;
constexpr uint16_t PNL_SYSCONFIG = 0x0008;
constexpr uint16_t PNL_SYSOPEMODE = 0x0007;
constexpr uint16_t PNL_NETWORKMASTER = 0x0009;
constexpr uint16_t PNL_TALLYMASTER = 0x000A;
constexpr uint16_t PNL_GPIMASTER = 0x000B;
constexpr uint8_t VQE_SINGLESIMUL = 0x85;

// Devices of the System Config item.
constexpr unsigned DEV_SWR1 = 1;
constexpr unsigned DEV_SWR2 = 2;
// The four effects processors take consecutive device numbers, 17 to 20, so code below reaches
// them as DEV_VQE1 plus an index of 0 to 3.
constexpr unsigned DEV_VQE1 = 17;

// Ranges of the ids a setup client may write: panels 1-4, switchers 0-2
// (0 none), effects processors 0-4.
constexpr long PANEL_MAX = 4;
constexpr long SWR_MAX = 2;
constexpr long VQE_MAX = 4;

// The connection table: one node per panel number, record a ConnInfo.
ListNode *SysConf = nullptr;

// The Engineering Setup target: 1 switcher 1, 2 switcher 2, 3 both.
struct SetupTargetItem {
    LocalItemHeader hdr;
    uint8_t value;
};
// Starts at 3, both switchers; sysconf_clear puts the same value back, so the two places must stay
// in step.
SetupTargetItem SetupTarget = {{0, 0, 0}, 3};

// What the Panel Assign and Switcher Assign decoders last reported, per
// panel number 1-4.
struct AssignSlots {
    // Indexed by panel number minus 1, then by device: swr by device minus 1, vqe by device minus
    // 17. Panel 2's device 19 is therefore vqe[1][2].
    unsigned swr[4][2];
    unsigned vqe[4][4];
    // Each entry holds a panel number, not a flag. A panel is master when the entry equals its own
    // number, and 0 matches no panel.
    unsigned master[3]; // network, tally, GPI
};
AssignSlots Assign = {};

// The result has to be tested for null, as the walkers below do, because find_or_create queues a
// node before it allocates the record.
ConnInfo *record_of(ListNode *n) { return static_cast<ConnInfo *>(n->record); }

bool is_write(int cmdid) { return cmdid == CMDID_PUT || cmdid == CMDID_SET; }
bool is_read(int cmdid)
{
    return cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
           cmdid == CMDID_INITREAD;
}
// Verbs 2-12 except assign and the internal codes.
bool verb_ok(int cmdid)
{
    // The range test takes in everything between the first and last verb, so each code inside it
    // that is not a client verb has to be excluded by name.
    return cmdid >= CMDID_ADD && cmdid <= CMDID_INITREAD && cmdid != CMDID_ASSIGN && cmdid != CMDID_UNKNOWN &&
           cmdid != CMDID_FIRSTREF && cmdid != CMDID_LASTREF;
}

// A whole decimal number within 0..max; -1 otherwise.
long decimal_field(const char *text, long max)
{
    // Testing the first character for a digit refuses the empty string as well as the leading
    // spaces and signs that strtol would skip or accept.
    if (text == nullptr || *text < '0' || *text > '9')
        return -1;
    char *end = nullptr;
    long v = strtol(text, &end, 10);
    // The end pointer must reach the terminator, so "2x" is refused. A number too long for a long
    // comes back as LONG_MAX and fails the upper limit.
    if (*end != '\0' || v < 0 || v > max)
        return -1;
    return v;
}

// Relies on ConnInfo holding its six int32_t ids next to each other in exactly this order.
// Inserting or moving a member there would send writes to the wrong processor.
int32_t *id_slot(ConnInfo *c, int k) { return &c->swr1 + k; } // 0 swr1, 1 swr2, 2-5 vqe1-vqe4

void set_id(ConnInfo *c, int k, const char *kind, unsigned value)
{
    *id_slot(c, k) = static_cast<int32_t>(value);
    // Slot 0 of names is the panel's own name, so an id's name sits one place further on. For
    // example k 3 with kind "VQE" and value 2 sets vqe2 to 2 and names[4] to "VQE2"; value 0 means
    // no processor and blanks the name.
    char *name = c->names[k + 1];
    if (value == 0)
        memset(name, 0, 16);
    else
        snprintf(name, 16, "%s%u", kind, value);
}

// Steps 1 and 2 of the hooks: the panel's record, created (cleared, with
// the highest refcount of the nodes passed) when there is none.
ConnInfo *find_or_create(unsigned panel, const char *who, int module, bool created_log_is_create)
{
    // Creation is reached only after the whole list has been walked without a match, so by then
    // this is the maximum over all nodes, or 0 for an empty table.
    int8_t highest = 0;
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        if (n->hdr.refcount > highest)
            highest = n->hdr.refcount;
        ConnInfo *c = record_of(n);
        // The table keeps one record per panel, and this match is what guarantees it: a second
        // call for the same number returns the existing record with its ids untouched.
        if (c != nullptr && c->conn_id == static_cast<int32_t>(panel)) {
            Log_Output(0, module, "%s: Found connection info for panel_id [%d], [%p].", who, panel,
                       static_cast<void *>(n));
            return c;
        }
    }
    if (created_log_is_create)
        Log_Output(3, module, "%s: create connection info.", who);
    else
        Log_Output(3, module, "%s: Could not found connection info.", who);
    // From here on the node is already part of the table, even if the allocation of its record
    // fails.
    ListNode *n = pnl_add_queue(&SysConf);
    if (n == nullptr)
        return nullptr;
    ConnInfo *c = static_cast<ConnInfo *>(ifd_calloc(1, static_cast<int>(sizeof(ConnInfo))));
    if (c == nullptr)
        return nullptr;
    c->conn_id = static_cast<int32_t>(panel);
    snprintf(c->names[0], sizeof c->names[0], "PNL%u", panel);
    n->record = c;
    // The lists subscribe to the table as a whole, so a late record takes over the count of the
    // existing nodes. With two subscribers it starts at refcount 2 and needsend 2 and is owed to
    // both; with none, needsend is 0 and dec_list passes over it.
    n->hdr.refcount = highest;
    n->hdr.needsend = highest;
    n->hdr.flags = MIF_NEEDSEND;
    return c;
}

// The connection table on standard output, when it differs from what
// this caller printed last: every tally of the system configuration comes
// here, and most change nothing.
void dump(const char *who)
{
    // Each of the two callers has its own remembered text, so output by one does not suppress the
    // same table for the other. Any name other than the tally function's shares the second string.
    static std::string last_syscon, last_connfile;
    std::string &last = strcmp(who, "sys_dec_syscon_tally") == 0 ? last_syscon : last_connfile;
    std::string text;
    char line[160];
    // Formats one line into the fixed buffer and appends it. A line longer than the buffer is cut
    // by snprintf, not overrun.
    auto add = [&](const char *fmt, auto... v) {
        snprintf(line, sizeof line, fmt, v...);
        text += line;
    };
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        const ConnInfo *c = record_of(n);
        if (c == nullptr)
            continue;
        add("[%s] conn_id == [%d]\n", c->names[0], c->conn_id);
        add(" host id SWR1 :    [%s]  id == [%d]\n", c->names[1], c->swr1);
        // The print order differs from the slot order: the first switcher's processors come first,
        // then the second switcher with its own. k is the same slot number that id_slot uses, and
        // the name is again at k + 1.
        struct {
            const char *word;
            int k;
        } const order[] = {{"VQE1", 2}, {"VQE2", 3}, {"SWR2", 1}, {"VQE3", 4}, {"VQE4", 5}};
        // Ids of 0 are left out here, while the SWR1 line above is printed even when its id is 0.
        for (const auto &o : order) {
            int32_t id = (&c->swr1)[o.k];
            if (id != 0)
                add(" host id %s :    [%s]  id == [%d]\n", o.word, c->names[o.k + 1], id);
        }
        text += "\n";
    }
    // The remembered text starts empty, so an empty table on the first call prints nothing.
    if (text == last)
        return;
    last = text;
    printf("## Debug Information: %s() ##\n%s## Debug Information: %s() ##\n", who, text.c_str(), who);
}

// Step 4 of sys_dec_syscon_tally: the record's Common Area slot follows.
void common_area_copy(const ConnInfo *c)
{
    // Without a mapped Common Area the table in this process is still complete; only the shared
    // copy is skipped.
    if (CommonArea == nullptr)
        return;
    int count = CommonArea->SysConfcount;
    // The count comes from shared memory, so the loop is also bounded by the number of slots in
    // the array.
    for (int i = 0; i < count && i < SYSCONF_COMMON_SLOTS; i++)
        if (CommonArea->syscnfarea[i].conn_id == c->conn_id) {
            // The whole record is copied under the area's semaphore, so another holder of it
            // cannot see new ids beside old names.
            semaphore_lock(CommonArea->semid);
            memcpy(&CommonArea->syscnfarea[i], c, sizeof *c);
            semaphore_unlock(CommonArea->semid);
            return;
        }
    // Reached only when no slot carries this panel number; an existing slot is overwritten in
    // place and never added twice.
    pnl_add_sysconf(c);
}

// A subscription's stored messages: calls f(framelen + 2, framed) for
// every complete one.
template <class F> void walk_stored(const Clientdmb *block, F f)
{
    if (block == nullptr)
        return;
    int pos = 0;
    // Each stored message is a two-byte big-endian length followed by that many bytes. A length of
    // 10 calls f with 12 and moves pos on by 12.
    while (pos + 2 <= block->length) {
        int n = get_be16(block->cmd_array + pos);
        // A zero length would repeat the same position for ever, and a length past the end means a
        // cut-off tail. Either one ends the walk; messages already handed to f stand.
        if (n <= 0 || pos + 2 + n > block->length)
            break;
        f(n + 2, block->cmd_array + pos);
        pos += 2 + n;
    }
}

// The panel message of a stored frame (from its host byte), or null when
// it is not a panel message of area 0x0A with a command.
const uint8_t *system_message(int len, const uint8_t *framed, uint16_t *cmd)
{
    // len counts the two length bytes as well, hence the extra 2. After this test the header
    // fields can be read, but data bytes from PNL_POS_DATA on need a length test by the caller.
    if (len < 2 + PNL_POS_DATA)
        return nullptr;
    // Offsets below are counted from the host byte, not from the length prefix. The command is
    // returned without its top bit, so it can be compared directly with the PNL_ constants whether
    // or not that bit was set in the message.
    const uint8_t *m = framed + 2;
    if (m[PNL_POS_CLASS] != CLASS_PANEL || get_be16(m + PNL_POS_AID) != AID_SYSTEM)
        return nullptr;
    *cmd = static_cast<uint16_t>(get_be16(m + PNL_POS_CMD) & 0x7FFF);
    return m;
}

// Shared read of one stored panel item: *out the byte at offset of the
// mirror's answer; 0 when it needs sending (or TallyMode), else -1.
int read_panel_item(const char *who, int module, int len, const uint8_t *framed, int offset, int *out)
{
    // Both buffers are static, so calls must not overlap. The answer overwrites its request, which
    // is why the request is kept in a second copy for the send-count call.
    static unsigned char query[PNL_QUERY_SIZE];
    static unsigned char answer[PNL_QUERY_SIZE];
    if (out == nullptr || pnl_dec_pack_pnlcommand(len, framed, query) != 0) {
        Log_Output(3, module, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    memcpy(answer, query, sizeof answer);
    int flags = panel_bridgefunc_bufaccess(RD_DATA, answer);
    if (flags < 0)
        return -1;
    *out = answer[offset];
    // Made for each item the mirror answered, before the decision below, so the send count is
    // updated even when the caller is told there is nothing new. The flags tested next were read
    // before this call.
    panel_bridgefunc_bufaccess(SUB_SENDCOUNT, query);
    // In TallyMode the value counts as new whatever the flag says. On the -1 path below, *out has
    // already been filled, so callers must go by the return value.
    if ((flags & MIF_NEEDSEND) != 0 || TallyMode)
        return 0;
    Log_Output(0, module, "%s: no need to update value.", who);
    return -1;
}

// The single-simultaneous flag of one switcher (host 1 or 2, id num_arg1)
// through the generic switcher encoder; the new message's host byte set.
int flag_switcher(const ClientCmdData_t *client, CmdData **list, int cmdid, const char *value, int32_t id,
                  uint8_t host)
{
    EsDerived d;
    es_derive(&d, client, 3, 0x10, 0x09);
    d.rec.ea = KTR_EA_SETUP;
    d.rec.cmdid = cmdid;
    d.rec.num_arg1 = static_cast<uint16_t>(id);
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    // The message is built on a list of its own so that the host byte lands in the new message and
    // not in one already waiting in *list. es_splice then joins the two.
    CmdData *more = nullptr;
    int r = ktr_enc_byte_std(&d.rec, &more);
    // The encoder may have built nothing, in which case there is no host byte to set.
    if (more != nullptr)
        more->data[KTR_POS_HOST] = host;
    es_splice(list, more);
    return r;
}

// The single-simultaneous flag of one effects processor (setup item 0x85).
int flag_vqe(const ClientCmdData_t *client, CmdData **list, int cmdid, const char *value, int32_t id, uint8_t host)
{
    EsDerived d;
    es_derive(&d, client, 8, 0, VQE_SINGLESIMUL);
    d.rec.cmdid = cmdid;
    d.rec.num_arg1 = static_cast<uint16_t>(id);
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    // The encoder takes a list of setup items; here the list has a single entry, the flag itself.
    static const uint16_t ids[] = {VQE_SINGLESIMUL};
    CmdData *more = nullptr;
    int r = vqe_enc_byte_setup_multiple_ids(&d.rec, &more, ids, 1);
    // As in flag_switcher, the host byte is written while the message is still on its private
    // list.
    if (more != nullptr)
        more->data[0] = host;
    es_splice(list, more);
    return r;
}

// The panel's System Operation Mode item (cmd1 7) with verb cmdid and value.
int opemode_item(const ClientCmdData_t *client, CmdData **list, int cmdid, const char *value)
{
    // Goes through the standard panel encoder and appends straight to *list; unlike the two flag
    // builders it sets no host byte of its own.
    EsDerived d;
    es_derive(&d, client, 4, PNL_SYSOPEMODE, 0);
    d.rec.aid = AID_SYSTEM;
    d.rec.cmdid = cmdid;
    snprintf(d.rec.value, sizeof d.rec.value, "%s", value);
    return pnl_enc_byte_std(&d.rec, list);
}

// The flag messages of the processors of one set, in order: SWR, VQE a, VQE b.
struct FlagSet {
    // An id of 0 means the place is empty and gets no message. The host bytes are fixed by the
    // place in the set, while the ids come from the connection record.
    int32_t swr, vqe_a, vqe_b;
    uint8_t host_swr, host_a, host_b;
};
int flag_messages(const ClientCmdData_t *client, CmdData **list, int cmdid, const char *value, const FlagSet &s,
                  int *result)
{
    // *result ends up as the code of the last message built, and is left as the caller set it when
    // all three ids are 0. Callers therefore start it at 0.
    if (s.swr != 0)
        *result = flag_switcher(client, list, cmdid, value, s.swr, s.host_swr);
    if (s.vqe_a != 0)
        *result = flag_vqe(client, list, cmdid, value, s.vqe_a, s.host_a);
    if (s.vqe_b != 0)
        *result = flag_vqe(client, list, cmdid, value, s.vqe_b, s.host_b);
    return *result;
}
// The host follows the position and the id follows the record: if this panel's swr1 is 2, the
// message goes to host 1 with num_arg1 2. The effects processors of the two sets use hosts 3, 4
// and 5, 6.
FlagSet first_set(const ConnInfo *c) { return {c->swr1, c->vqe1, c->vqe2, 1, 3, 4}; }
FlagSet second_set(const ConnInfo *c) { return {c->swr2, c->vqe3, c->vqe4, 2, 5, 6}; }

// The list leaves: one line per record.
using LineFunc = void (*)(const ConnInfo *c, char *out, size_t size);

// The line has four fields in either case, with "--" for an empty one. Panel 2 with swr1 1 gives
// "PNL2,SWR1,--,--"; with swr1 0 it gives "PNL2,--,--,--".
void line_panel(const ConnInfo *c, char *out, size_t size)
{
    if (c->swr1 != 0)
        snprintf(out, size, "%s%d,%s%d,--,--", "PNL", c->conn_id, "SWR", c->swr1);
    else
        snprintf(out, size, "%s%d,--,--,--", "PNL", c->conn_id);
}

// Describes the first switcher and its two processors only. Fields keep their place when one is
// missing: swr1 1, vqe1 0 and vqe2 3 give "SWR1,--,VQE3,--". Without swr1 the whole line is
// dashes, even if a vqe id is set.
void line_switcher(const ConnInfo *c, char *out, size_t size)
{
    if (c->swr1 == 0)
        snprintf(out, size, "--,--,--,--");
    else if (c->vqe1 != 0 && c->vqe2 != 0)
        snprintf(out, size, "%s%d,%s%d,%s%d,--", "SWR", c->swr1, "VQE", c->vqe1, "VQE", c->vqe2);
    else if (c->vqe1 != 0)
        snprintf(out, size, "%s%d,%s%d,--,--", "SWR", c->swr1, "VQE", c->vqe1);
    else if (c->vqe2 != 0)
        snprintf(out, size, "%s%d,--,%s%d,--", "SWR", c->swr1, "VQE", c->vqe2);
    else
        snprintf(out, size, "%s%d,--,--,--", "SWR", c->swr1);
}

// The record holds nothing for this list, so each record yields the same two empty fields.
void line_dcu(const ConnInfo *, char *out, size_t size) { snprintf(out, size, "--,--"); }

int dec_list(const char *who, int module, LineFunc f, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, module, "%s: ENTER", who);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // An empty table answers -1, whereas a table with nothing pending answers 1 and queues no
    // line.
    if (SysConf == nullptr) {
        Log_Output(0, module, "%s: no connection info.", who);
        return -1;
    }
    bool killed = false;
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        const ConnInfo *c = record_of(n);
        // Only records still owed to a subscriber are listed, so one changed record yields one
        // line and not the whole table.
        if (c == nullptr || n->hdr.needsend <= 0)
            continue;
        // The "KILL" line goes out once, ahead of the first record line, and not at all when no
        // record is pending.
        if (!killed) {
            sys_queue_list_line(entry, "KILL");
            killed = true;
        }
        // Taken once for each line queued, so the record's pending count follows what was handed
        // out.
        local_item_take(&n->hdr);
        char line[96];
        f(c, line, sizeof line);
        sys_queue_list_line(entry, line);
    }
    Log_Output(0, module, "%s: EXIT", who);
    return 1;
}

} // namespace

// ---- the connection table ------------------------------------------------------

const ConnInfo *sys_search_my_connection()
{
    // The panel's own number is read on each call, so a change of it takes effect at the next
    // lookup. The pointer returned belongs to the table and must not be kept across sysconf_clear.
    int me = pnl_read_myhostid();
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        const ConnInfo *c = record_of(n);
        if (c != nullptr && c->conn_id == me) {
            Log_Output(0, MOD_SEARCH, "sys_search_my_connection: Found my connection info, [%p].",
                       static_cast<const void *>(n));
            return c;
        }
    }
    // A normal outcome before a record for this panel exists, so each caller has to handle null.
    Log_Output(3, MOD_SEARCH, "sys_search_my_connection: Could not found connection info.");
    return nullptr;
}

int sys_dec_syscon_tally(unsigned panel, unsigned device, unsigned value)
{
    Log_Output(0, MOD_SYSCON_TALLY, "sys_dec_syscon_tally: ENTER");
    // The three numbers are single bytes in the panel message; anything above the low byte is
    // dropped, so panel 0x101 is handled as panel 1.
    panel &= 0xFF;
    device &= 0xFF;
    value &= 0xFF;
    // Comes before the device is checked, so a report for an unknown device still creates the
    // panel's record, but without a Common Area copy.
    ConnInfo *c = find_or_create(panel, "sys_dec_syscon_tally", MOD_SYSCON_TALLY, false);
    if (c == nullptr)
        return 0;
    if (device == DEV_SWR1) {
        set_id(c, 0, "SWR", value);
    } else if (device == DEV_SWR2) {
        set_id(c, 1, "SWR", value);
        // Slots 4 and 5 are vqe3 and vqe4, the processors of the second switcher, and they go with
        // it. Removing switcher 1 leaves vqe1 and vqe2 as they are.
        if (value == 0) {
            set_id(c, 4, "VQE", 0);
            set_id(c, 5, "VQE", 0);
        }
    } else if (device >= DEV_VQE1 && device < DEV_VQE1 + 4) {
        // Devices 17 to 20 map to slots 2 to 5: device 19 gives 2 + (19 - 17) = 4, which is vqe3.
        set_id(c, 2 + static_cast<int>(device - DEV_VQE1), "VQE", value);
    } else {
        Log_Output(0, MOD_SYSCON_TALLY, "sys_dec_syscon_tally: unknown device id [%u].", device);
        return 0;
    }
    // Has to follow the change above, since it copies the record as it stands now.
    common_area_copy(c);
    dump("sys_dec_syscon_tally");
    Log_Output(0, MOD_SYSCON_TALLY, "sys_dec_syscon_tally: EXIT");
    return 0;
}

int create_syscon_tbl(unsigned panel)
{
    Log_Output(0, MOD_CREATE_SYSCON, "create_syscon_tbl: ENTER");
    // Only makes sure that a record exists; the ids of an existing one are kept, and the Common
    // Area is not written here. The printout that follows appears on every call, unlike dump, and
    // shows only the first switcher's set.
    find_or_create(panel & 0xFF, "create_syscon_tbl", MOD_CREATE_SYSCON, true);
    printf("## Debug Information: create_syscon_tbl() ##\n");
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        const ConnInfo *c = record_of(n);
        if (c == nullptr)
            continue;
        printf("[%s] conn_id == [%d]\n", c->names[0], c->conn_id);
        printf("    [%s]  id == [%d]\n", c->names[1], c->swr1);
        if (c->vqe1 != 0)
            printf("    [%s]  id == [%d]\n", c->names[3], c->vqe1);
        if (c->vqe2 != 0)
            printf("    [%s]  id == [%d]\n", c->names[4], c->vqe2);
    }
    printf("## Debug Information: create_syscon_tbl() ##\n");
    Log_Output(0, MOD_CREATE_SYSCON, "create_syscon_tbl: EXIT");
    return 0;
}

// Does no more than print the table, and only when it differs from what this caller printed
// before.
void create_connectionfile() { dump("create_connectionfile"); }

void sysconf_clear()
{
    // The records are separate allocations reached only through the nodes, so they are released
    // before the node list goes. Pointers obtained earlier from sys_search_my_connection or
    // sysconf_list are invalid afterwards.
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        ifd_free(n->record);
        n->record = nullptr;
    }
    pnl_free_queue(&SysConf);
    // The target and the assign slots are reset with the table, so the next decode does not mix
    // old reports with new records.
    SetupTarget = SetupTargetItem{{0, 0, 0}, 3};
    Assign = AssignSlots{};
}

int sysconf_count()
{
    int n = 0;
    for (ListNode *p = SysConf; p != nullptr; p = p->next)
        n++;
    return n;
}

int swr_my_switchers(int *swr)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        if (swr != nullptr)
            *swr = 0;
        return -1;
    }
    // The bits stand for places, not ids: bit 0 for swr1 and bit 1 for swr2. A panel with swr1 2
    // and swr2 0 gives 1; with both places filled it gives 3.
    int bits = (c->swr1 != 0 ? 1 : 0) | (c->swr2 != 0 ? 2 : 0);
    if (swr != nullptr)
        *swr = bits;
    return 0;
}

int is_singlesimulmode(int host)
{
    if (host != 1 && host != 2)
        return 0;
    // A read request for the same setup item that flag_switcher writes. The rest of the buffer is
    // zeroed, and the mirror puts its answer into the same array.
    unsigned char msg[48] = {static_cast<unsigned char>(host), CLASS_SWR, 3, KTR_EA_SETUP, 0x10, 0x09};
    if (ktr_bridgefunc_bufaccess(RD_DATA, msg) < 0)
        return 0;
    // The value follows the six request bytes. Only an exact 1 counts as on; a failed read and any
    // other value both give 0.
    return msg[6] == 1 ? 1 : 0;
}

int sys_read_setuptarget(int32_t *out)
{
    // The value is returned as well as stored, so a caller that wants only the return value may
    // pass null.
    if (out != nullptr)
        *out = SetupTarget.value;
    return SetupTarget.value;
}

// Returns the target in force afterwards, so a caller can tell a refused value by comparing. The
// item is not marked for its subscribers here, which sys_enc_setuptarget does on a write.
int sys_set_setuptarget(int value)
{
    // Only a value that names switchers is kept.
    if (value >= 1 && value <= 3)
        SetupTarget.value = static_cast<uint8_t>(value);
    else
        Log_Output(3, MOD_SETUPTARGET_ENC, "sys_set_setuptarget: illegal target [%d].", value);
    return SetupTarget.value;
}

// ---- panel messages ------------------------------------------------------------

int pnl_enc_systemconfig(ClientCmdData_t *r, CmdData **list, unsigned panel, unsigned device, unsigned value)
{
    const char *who = "pnl_enc_systemconfig";
    Log_Output(0, MOD_SYSCONFIG_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    int cmdid = r->cmdid;
    uint8_t *m = node->data;
    if (is_write(cmdid)) {
        // The table changes before the panel answers.
        sys_dec_syscon_tally(panel, device, value);
        m[8] = static_cast<uint8_t>(panel);
        m[9] = static_cast<uint8_t>(device);
        m[10] = static_cast<uint8_t>(value);
        node->length = 11;
        // The count leaves out the first four bytes of the message: length 11 gives 7, and the
        // read form below with length 10 gives 6. Both numbers must change together if a field is
        // added.
        put_be16(m + PNL_POS_COUNT, 7);
        // Done after the header is packed, because it sets a bit in the command's first byte that
        // the header has just filled in.
        m[PNL_POS_CMD] |= PNL_WRITE;
    } else if (cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ ||
               cmdid == CMDID_INITREAD) {
        // A read names only panel and device; the value argument is ignored and the table is not
        // touched.
        m[8] = static_cast<uint8_t>(panel);
        m[9] = static_cast<uint8_t>(device);
        node->length = 10;
        put_be16(m + PNL_POS_COUNT, 6);
    } else {
        Log_Output(0, MOD_SYSCONFIG_ENC, "pnl_enc_systemconfig: Illegal cmdid [%d].", cmdid);
        return -1;
    }
    Log_Output(0, MOD_SYSCONFIG_ENC, "%s: EXIT", who);
    return 0;
}

int pnl_enc_masterpanel(ClientCmdData_t *r, CmdData **list, unsigned panel, int flag)
{
    const char *who = "pnl_enc_masterpanel";
    Log_Output(0, MOD_MASTERPANEL_ENC, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    // Tested before a node is appended, so an illegal verb leaves *list as it was.
    if (!verb_ok(r->cmdid)) {
        Log_Output(0, MOD_MASTERPANEL_ENC, "pnl_enc_masterpanel: Illegal cmdid [%d].", r->cmdid);
        return -1;
    }
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    // A read needs no data byte and goes out as the bare header. A write carries the master's
    // panel number: panel 3 with the flag set sends 3, with the flag clear it sends 0.
    if (is_write(r->cmdid)) {
        node->data[8] = static_cast<uint8_t>(flag != 0 ? panel : 0);
        node->length = 9;
        put_be16(node->data + PNL_POS_COUNT, 5);
        node->data[PNL_POS_CMD] |= PNL_WRITE;
    }
    Log_Output(0, MOD_MASTERPANEL_ENC, "%s: EXIT", who);
    return 0;
}

int pnl_dec_systemconfig(int len, const uint8_t *message, int *unit)
{
    // Byte 10 is where pnl_enc_systemconfig puts the value, after panel and device.
    return read_panel_item("pnl_dec_systemconfig", MOD_SYSCONFIG_DEC, len, message, 10, unit);
}

int pnl_dec_masterpanel(int len, const uint8_t *message, int *unit)
{
    // A master item has no panel or device in front, so its only data byte is at 8.
    return read_panel_item("pnl_dec_masterpanel", MOD_MASTERPANEL_DEC, len, message, 8, unit);
}

int create_command_single_proc(ClientCmdData_t *r, CmdData **list, int flag)
{
    const char *who = "create_command_single_proc";
    Log_Output(0, MOD_CREATE_COMMAND, "%s: ENTER", who);
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD_CREATE_COMMAND, "create_command_single_proc: sys_search_my_connection error.");
        return -1;
    }
    int result = 0;
    // Only the first switcher's set is addressed; processors of the second set get no message from
    // here.
    flag_messages(r, list, CMDID_PUT, flag != 0 ? "true" : "false", first_set(c), &result);
    Log_Output(0, MOD_CREATE_COMMAND, "%s: EXIT", who);
    return result;
}

int create_command_dual_simul(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "create_command_dual_simul";
    Log_Output(0, MOD_CREATE_COMMAND, "%s: ENTER", who);
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD_CREATE_COMMAND, "create_command_dual_simul: sys_search_my_connection error.");
        return -1;
    }
    // Shared by both calls, so an empty second set leaves the first set's result in place.
    int result = 0;
    // The flag is cleared on all processors of both sets, since single simul mode is the only one
    // that sets it.
    flag_messages(r, list, CMDID_PUT, "false", first_set(c), &result);
    flag_messages(r, list, CMDID_PUT, "false", second_set(c), &result);
    Log_Output(0, MOD_CREATE_COMMAND, "%s: EXIT", who);
    return result;
}

// ---- leaves --------------------------------------------------------------------

namespace {

// This panel's record for an assign encoder; null (logged) when there is
// none (the host file read again when reload) or it has no id yet.
const ConnInfo *assign_connection(const char *who, int module, bool reload)
{
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, module, "%s: sys_search_my_connection error.", who);
        // The reload does not rescue the current request: null is returned all the same, and a
        // later request can find the record.
        if (reload)
            load_hostfile();
        return nullptr;
    }
    // Panel number 0 can match a record when this panel's own id reads as 0, but it cannot be used
    // as a panel in a System Config item.
    if (c->conn_id == 0) {
        Log_Output(0, module, "%s: EXIT with error, cip->conn_id == 0.", who);
        return nullptr;
    }
    return c;
}

// The opening of an assign decoder: value emptied and this panel's
// record; null (logged) when the caller is to return *rc, -1 without a
// value buffer, 0 without a record.
const ConnInfo *assign_dec_opening(const char *who, int module, char *value, int size, int *rc)
{
    Log_Output(0, module, "%s: ENTER", who);
    *rc = -1;
    if (value == nullptr || size < 1)
        return nullptr;
    value[0] = '\0';
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, module, "%s: sys_search_my_connection error.", who);
        *rc = 0;
    }
    return c;
}

} // namespace

int sys_enc_panelassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_panelassign";
    Log_Output(0, MOD_PANELASSIGN_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    EsDerived d;
    es_derive(&d, r, 4, PNL_SYSCONFIG, 0);
    d.rec.aid = AID_SYSTEM;
    if (is_write(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        char *f[8];
        long p = -1, s1 = -1, s2 = -1;
        // Exactly six fields are needed: panel, switcher 1, switcher 2, then the network, tally
        // and GPI flags. With any other number the three numbers stay -1, and the range test below
        // refuses the value.
        if (sys_split_fields(r->value, buf, sizeof buf, f, 8) == 6) {
            p = decimal_field(f[0], PANEL_MAX);
            s1 = decimal_field(f[1], SWR_MAX);
            s2 = decimal_field(f[2], SWR_MAX);
        }
        // Switcher id 0 is allowed and means none, but panel 0 is not.
        if (p < 1 || s1 < 0 || s2 < 0) {
            Log_Output(3, MOD_PANELASSIGN_ENC, "sys_enc_panelassign: illegal value [%s].", r->value);
            return -1;
        }
        int flags[3];
        // Any text other than these two spellings counts as false and raises no error.
        for (int i = 0; i < 3; i++)
            flags[i] = strcmp(f[3 + i], "true") == 0 || strcmp(f[3 + i], "ture") == 0;
        // SET and PUT are both sent as PUT. Every check on the value lies before this point, so a
        // refused value changes neither the table nor *list.
        d.rec.cmdid = CMDID_PUT;
        if (pnl_enc_systemconfig(&d.rec, list, static_cast<unsigned>(p), DEV_SWR1, static_cast<unsigned>(s1)) != 0) {
            Log_Output(0, MOD_PANELASSIGN_ENC, "sys_enc_panelassign: EXIT with error on pnl_enc_systemconfig(SWR1).");
            return -1;
        }
        // An s2 of 0 also clears vqe3 and vqe4 in the local table, through sys_dec_syscon_tally.
        if (pnl_enc_systemconfig(&d.rec, list, static_cast<unsigned>(p), DEV_SWR2, static_cast<unsigned>(s2)) != 0) {
            Log_Output(0, MOD_PANELASSIGN_ENC, "sys_enc_panelassign: EXIT with error on pnl_enc_systemconfig(SWR2).");
            return -1;
        }
        static const struct {
            uint16_t cmd;
            const char *text;
        } masters[] = {
            {PNL_NETWORKMASTER, "sys_enc_panelassign: EXIT with error on pnl_enc_masterpanel(PNL_NetworkMaster)."},
            {PNL_TALLYMASTER, "sys_enc_panelassign: EXIT with error on pnl_enc_masterpanel(PNL_TallyMaster)."},
            {PNL_GPIMASTER, "sys_enc_panelassign: EXIT with error on pnl_enc_masterpanel(PNL_GPIMaster)."},
        };
        for (int i = 0; i < 3; i++) {
            // One derived record serves all three masters; the command number in its row is what
            // tells the messages apart.
            d.row.cmd1 = masters[i].cmd;
            if (pnl_enc_masterpanel(&d.rec, list, static_cast<unsigned>(p), flags[i]) != 0) {
                Log_Output(0, MOD_PANELASSIGN_ENC, "%s", masters[i].text);
                return -1;
            }
        }
        Log_Output(0, MOD_PANELASSIGN_ENC, "%s: EXIT", who);
        return 0;
    }
    if (!is_read(r->cmdid))
        return -1;
    const ConnInfo *c = assign_connection(who, MOD_PANELASSIGN_ENC, true);
    if (c == nullptr)
        return -1;
    unsigned me = static_cast<unsigned>(c->conn_id);
    // A read always asks about this panel itself. The value 0 is a placeholder argument that
    // pnl_enc_systemconfig does not use for reads.
    if (pnl_enc_systemconfig(&d.rec, list, me, DEV_SWR1, 0) != 0 ||
        pnl_enc_systemconfig(&d.rec, list, me, DEV_SWR2, 0) != 0)
        return -1;
    // The three masters too: the row's num_arg1 is always 0, and the
    // panel's initial read (num_arg1 1) waits for their answers as well.
    for (uint16_t cmd : {PNL_NETWORKMASTER, PNL_TALLYMASTER, PNL_GPIMASTER}) {
        d.row.cmd1 = cmd;
        if (pnl_enc_masterpanel(&d.rec, list, me, 0) != 0)
            return -1;
    }
    Log_Output(0, MOD_PANELASSIGN_ENC, "%s: EXIT", who);
    return 0;
}

int sys_dec_panelassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_panelassign";
    int rc = 0;
    const ConnInfo *c = assign_dec_opening(who, MOD_PANELASSIGN_DEC, value, size, &rc);
    if (c == nullptr)
        return rc;
    // Records which panels had something new in this pass; the values themselves stay in Assign
    // from one call to the next, so a row can combine a new field with older ones.
    bool marked[4] = {};
    walk_stored(block, [&](int len, const uint8_t *framed) {
        uint16_t cmd = 0;
        const uint8_t *m = system_message(len, framed, &cmd);
        if (m == nullptr)
            return;
        // Bytes 8 and 9 are read next, so the message must hold ten bytes besides its two length
        // bytes.
        if (cmd == PNL_SYSCONFIG && len >= 2 + 10) {
            unsigned panel = m[8], device = m[9];
            // Checked before the numbers are used as array indexes; a processor device from 17 up
            // is refused here too.
            if (panel < 1 || panel > 4 || (device != DEV_SWR1 && device != DEV_SWR2)) {
                Log_Output(3, MOD_PANELASSIGN_DEC, "sys_dec_panelassign: illegal item [%u][%u].", panel, device);
                return;
            }
            int unit = 0;
            unsigned *slot = &Assign.swr[panel - 1][device - 1];
            if (pnl_dec_systemconfig(len, framed, &unit) == 0) {
                *slot = static_cast<unsigned>(unit);
                marked[panel - 1] = true;
            } else if (InitInfo.DebugMode != 0) {
                *slot = device;
                marked[panel - 1] = true;
            }
        } else if (cmd >= PNL_NETWORKMASTER && cmd <= PNL_GPIMASTER) {
            int unit = 0;
            // The item carries only the master's number, and a change alters the flag of the old
            // master as well as the new one, so all four rows are marked.
            if (pnl_dec_masterpanel(len, framed, &unit) == 0) {
                Assign.master[cmd - PNL_NETWORKMASTER] = static_cast<unsigned>(unit);
                for (bool &b : marked)
                    b = true;
            }
        }
    });
    bool any = marked[0] || marked[1] || marked[2] || marked[3];
    int me = c->conn_id;
    // Only this panel's row is written out. If just another panel's items changed, the function
    // still returns 1, with value empty and no line queued.
    if (me >= 1 && me <= 4 && marked[me - 1]) {
        const char *t[3];
        for (int i = 0; i < 3; i++)
            t[i] = Assign.master[i] == static_cast<unsigned>(me) ? "true" : "false";
        // Same field order that sys_enc_panelassign accepts. Panel 2 with switchers 1 and 0 that
        // is network master only gives "2,1,0,true,false,false".
        snprintf(value, static_cast<size_t>(size), "%d,%u,%u,%s,%s,%s", me, Assign.swr[me - 1][0],
                 Assign.swr[me - 1][1], t[0], t[1], t[2]);
        sys_queue_list_line(entry, value);
    }
    Log_Output(0, MOD_PANELASSIGN_DEC, "%s: EXIT with value = [%s].", who, value);
    if (any)
        return 1;
    value[0] = '\0';
    return 0;
}

int sys_enc_switcherassign(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_switcherassign";
    Log_Output(0, MOD_SWITCHERASSIGN_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *c = assign_connection(who, MOD_SWITCHERASSIGN_ENC, false);
    if (c == nullptr)
        return -1;
    if (!verb_ok(r->cmdid))
        return -1;
    unsigned me = static_cast<unsigned>(c->conn_id);
    EsDerived d;
    es_derive(&d, r, 4, PNL_SYSCONFIG, 0);
    d.rec.aid = AID_SYSTEM;
    if (is_write(r->cmdid)) {
        char buf[CMD_VALUE_SIZE];
        char *f[8];
        int n = sys_split_fields(r->value, buf, sizeof buf, f, 8);
        long v[5] = {-1, -1, -1, -1, -1};
        // Three fields are a switcher id and its two processors; five are a switcher id and all
        // four. With four fields the last is checked but not sent.
        bool ok = n >= 3 && n <= 5;
        for (int i = 0; ok && i < n; i++) {
            // The first field only has to fit a byte here, since it is compared with the record's
            // own switchers further down; the others are effects processor ids with 0 for none.
            v[i] = decimal_field(f[i], i == 0 ? 255 : VQE_MAX);
            ok = v[i] >= 0;
        }
        if (!ok) {
            Log_Output(3, MOD_SWITCHERASSIGN_ENC, "sys_enc_switcherassign: illegal value [%s].", r->value);
            return -1;
        }
        bool four = n == 5;
        unsigned offset;
        // The five-field form covers all processors, so its switcher id is not compared. In the
        // shorter form the id picks the pair, and swr1 wins if both places hold the same id.
        if (v[0] == c->swr1 || four)
            offset = 0;
        else if (v[0] == c->swr2)
            offset = 2;
        else {
            Log_Output(0, MOD_SWITCHERASSIGN_ENC, "sys_enc_switcherassign: Illegal Switcher ID.");
            return -1;
        }
        d.rec.cmdid = CMDID_PUT;
        static const char *const texts[] = {
            "sys_enc_switcherassign: EXIT with error on pnl_enc_systemconfig(SWR1).",
            "sys_enc_switcherassign: EXIT with error on pnl_enc_systemconfig(SWR2).",
            "sys_enc_switcherassign: EXIT with error on pnl_enc_systemconfig(VQE3).",
            "sys_enc_switcherassign: EXIT with error on pnl_enc_systemconfig(VQE4).",
        };
        int count = four ? 4 : 2;
        for (int i = 0; i < count; i++) {
            // With three fields naming swr2 the offset is 2 and the devices are 19 and 20; naming
            // swr1 gives 17 and 18. The five-field form runs from 17 to 20.
            unsigned device = DEV_VQE1 + (i < 2 ? offset + static_cast<unsigned>(i) : static_cast<unsigned>(i));
            if (pnl_enc_systemconfig(&d.rec, list, me, device, static_cast<unsigned>(v[1 + i])) != 0) {
                Log_Output(0, MOD_SWITCHERASSIGN_ENC, "%s", texts[i]);
                return -1;
            }
        }
        Log_Output(0, MOD_SWITCHERASSIGN_ENC, "%s: EXIT", who);
        return 0;
    }
    // Every verb that is not a write asks for all four processors, whichever switchers are
    // connected.
    for (unsigned device = DEV_VQE1; device < DEV_VQE1 + 4; device++)
        if (pnl_enc_systemconfig(&d.rec, list, me, device, 0) != 0)
            return -1;
    Log_Output(0, MOD_SWITCHERASSIGN_ENC, "%s: EXIT", who);
    return 0;
}

int sys_dec_switcherassign(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    const char *who = "sys_dec_switcherassign";
    int rc = 0;
    const ConnInfo *c = assign_dec_opening(who, MOD_SWITCHERASSIGN_DEC, value, size, &rc);
    if (c == nullptr)
        return rc;
    bool marked[4] = {};
    walk_stored(block, [&](int len, const uint8_t *framed) {
        uint16_t cmd = 0;
        const uint8_t *m = system_message(len, framed, &cmd);
        if (m == nullptr || cmd != PNL_SYSCONFIG || len < 2 + 10)
            return;
        unsigned panel = m[8], device = m[9];
        // The same command also carries the switcher items, so other devices are skipped without a
        // log entry.
        if (device < DEV_VQE1 || device >= DEV_VQE1 + 4)
            return;
        if (panel < 1 || panel > 4) {
            Log_Output(3, MOD_SWITCHERASSIGN_DEC, "sys_dec_switcherassign: illegal panel [%u].", panel);
            return;
        }
        int unit = 0;
        unsigned *slot = &Assign.vqe[panel - 1][device - DEV_VQE1];
        if (pnl_dec_systemconfig(len, framed, &unit) == 0) {
            *slot = static_cast<unsigned>(unit);
            marked[panel - 1] = true;
        } else if (InitInfo.DebugMode != 0 && (device == DEV_VQE1 || device == DEV_VQE1 + 2)) {
            *slot = device == DEV_VQE1 ? 1 : 3;
            marked[panel - 1] = true;
        }
    });
    bool any = marked[0] || marked[1] || marked[2] || marked[3];
    int me = c->conn_id;
    if (me >= 1 && me <= 4 && marked[me - 1]) {
        const unsigned *q = Assign.vqe[me - 1];
        // The two lines match the two forms the encoder accepts. With switchers 1 and 2 and
        // processors 1 to 4 they are "1,1,2,3,4" and "2,3,4"; value is left holding the last one
        // written.
        if (c->swr1 != 0) {
            snprintf(value, static_cast<size_t>(size), "%d,%u,%u,%u,%u", c->swr1, q[0], q[1], q[2], q[3]);
            sys_queue_list_line(entry, value);
        }
        if (c->swr2 != 0) {
            snprintf(value, static_cast<size_t>(size), "%d,%u,%u", c->swr2, q[2], q[3]);
            sys_queue_list_line(entry, value);
        }
    }
    Log_Output(0, MOD_SWITCHERASSIGN_DEC, "%s: EXIT", who);
    // True for a change on any of the four panels, even when no line was queued for this one.
    if (any)
        return 1;
    value[0] = '\0';
    return 0;
}

int sys_enc_sysopemode(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_sysopemode";
    Log_Output(0, MOD_SYSOPEMODE, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    if (sys_search_my_connection() == nullptr) {
        Log_Output(3, MOD_SYSOPEMODE, "sys_enc_sysopemode: sys_search_my_connection error.");
        return -1;
    }
    if (!verb_ok(r->cmdid))
        return -1;
    // Reads concern only the panel's own item; the processors' flags are touched by writes alone.
    if (!is_write(r->cmdid))
        return opemode_item(r, list, r->cmdid, r->value);
    // A mode name the panel item cannot carry is refused before anything is built.
    bool known = false;
    for (const PnlValRow *v = pnl_value_table("val_simulmode"); v != nullptr && v->text != nullptr; v++)
        known = known || strcmp(v->text, r->value) == 0;
    if (!known) {
        Log_Output(3, MOD_SYSOPEMODE, "sys_enc_sysopemode: illegal value [%s].", r->value);
        return -1;
    }
    // The panel item goes into the list ahead of the flag messages. Its result is replaced by
    // theirs in the modes named below; any other mode in the value table sends the panel item
    // alone.
    int result = opemode_item(r, list, CMDID_PUT, r->value);
    if (strcmp(r->value, "Single Proc") == 0 || strcmp(r->value, "Single Proc 3G") == 0)
        result = create_command_single_proc(r, list, 0);
    else if (strcmp(r->value, "Single Simul") == 0)
        result = create_command_single_proc(r, list, 1);
    else if (strcmp(r->value, "Dual Simul") == 0 || strcmp(r->value, "Dual Proc") == 0)
        result = create_command_dual_simul(r, list);
    Log_Output(0, MOD_SYSOPEMODE, "%s: EXIT", who);
    return result;
}

int sys_dec_sysopemode(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return pnl_dec_byte_std(block, entry, value, size);
}

int sys_enc_singlesimul(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_singlesimul";
    Log_Output(0, MOD_SINGLESIMUL, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    const ConnInfo *c = sys_search_my_connection();
    if (c == nullptr) {
        Log_Output(3, MOD_SINGLESIMUL, "sys_enc_singlesimul: sys_search_my_connection error.");
        return -1;
    }
    // The low four bits choose the switcher's side: 1 takes swr1 with vqe1 and vqe2, 2 takes swr2
    // with vqe3 and vqe4. Any other number yields an empty set, for which no flag message is
    // built.
    unsigned u = r->num_arg1 & 0xF;
    FlagSet s = u == 1 ? first_set(c) : u == 2 ? second_set(c) : FlagSet{0, 0, 0, 0, 0, 0};
    int cmdid = r->cmdid;
    int result = 0;
    if (cmdid == CMDID_ADD || cmdid == CMDID_REMOVE || cmdid == CMDID_GET || cmdid == CMDID_READ) {
        flag_messages(r, list, cmdid, r->value, s, &result);
        // The panel's own item is left out while the record has no panel number.
        if (c->conn_id != 0)
            result = opemode_item(r, list, cmdid, r->value);
    } else if (is_write(cmdid)) {
        // Only the exact words are accepted, and the test precedes the first message, so a refused
        // value leaves *list unchanged.
        if (strcmp(r->value, "true") != 0 && strcmp(r->value, "false") != 0) {
            Log_Output(3, MOD_SINGLESIMUL, "sys_enc_singlesimul: illegal value [%s].", r->value);
            return -1;
        }
        flag_messages(r, list, CMDID_PUT, r->value, s, &result);
        result = opemode_item(r, list, CMDID_PUT, r->value);
    } else if (cmdid == CMDID_INITREAD) {
        // An initial read covers one processor at a time, named by hostinfo: 0 the panel, 16 and
        // 32 the switchers, 1 and 2 the first set's effects processors, 4 and 8 the second's. With
        // unit 2, hostinfo 32 reads swr2 at host 2, while 16 builds nothing and still returns 0.
        uint16_t hi = r->hostinfo;
        if (hi == 0) {
            if (c->conn_id != 0)
                result = opemode_item(r, list, cmdid, r->value);
        } else if ((u == 1 && hi == 16) || (u == 2 && hi == 32)) {
            if (s.swr != 0)
                result = flag_switcher(r, list, cmdid, r->value, s.swr, s.host_swr);
        } else if ((u == 1 && hi == 1) || (u == 2 && hi == 4)) {
            if (s.vqe_a != 0)
                result = flag_vqe(r, list, cmdid, r->value, s.vqe_a, s.host_a);
        } else if ((u == 1 && hi == 2) || (u == 2 && hi == 8)) {
            if (s.vqe_b != 0)
                result = flag_vqe(r, list, cmdid, r->value, s.vqe_b, s.host_b);
        }
    } else {
        return -1;
    }
    Log_Output(0, MOD_SINGLESIMUL, "%s: EXIT", who);
    // Callers see only 0 or -1, whatever code the encoders gave.
    return result < 0 ? -1 : 0;
}

int sys_dec_singlesimul(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    // Emptied first, so that value is a valid string even if the decoder below writes nothing.
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return ktr_dec_byte_std(block, entry, value, size);
}

int sys_enc_setuptarget(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_setuptarget";
    Log_Output(0, MOD_SETUPTARGET_ENC, "%s: ENTER", who);
    if (r == nullptr || list == nullptr)
        return -1;
    // The target lives only in this process, so no case puts a message into *list; the cases just
    // maintain the value and its send state.
    switch (r->cmdid) {
    case CMDID_PUT:
    case CMDID_SET: {
        // A hexadecimal 1-3; anything else would name no switcher.
        const char *t = r->value;
        char *end = nullptr;
        unsigned long v = strtoul(t, &end, 16);
        // strtoul skips spaces and accepts a sign, wrapping negative numbers to large ones, so
        // those first characters are refused separately. The end test refuses trailing text: "2"
        // passes, "2z" does not.
        if (*t == '\0' || *t == '-' || *t == '+' || *t == ' ' || *end != '\0' || v < 1 || v > 3) {
            Log_Output(3, MOD_SETUPTARGET_ENC, "sys_enc_setuptarget: illegal value [%s].", r->value);
            return -1;
        }
        SetupTarget.value = static_cast<uint8_t>(v);
        local_item_changed(&SetupTarget.hdr);
        break;
    }
    case CMDID_ADD:
    case CMDID_READ:
        // The value has not changed, but marking it makes the decoder hand out the current one to
        // whoever asked.
        local_item_changed(&SetupTarget.hdr);
        break;
    case CMDID_FIRSTREF:
        local_item_first_subscriber(&SetupTarget.hdr);
        break;
    case CMDID_LASTREF:
        local_item_last_subscriber(&SetupTarget.hdr);
        break;
    case CMDID_REMOVE:
        break;
    default:
        // Other verbs, GET and INITREAD among them, are refused.
        return -1;
    }
    Log_Output(0, MOD_SETUPTARGET_ENC, "%s: EXIT", who);
    return 0;
}

int sys_dec_setuptarget(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    Log_Output(0, MOD_SETUPTARGET_DEC, "sys_dec_setuptarget: ENTER");
    if (value == nullptr || size < 1)
        return -1;
    LocalItemHeader &h = SetupTarget.hdr;
    // In TallyMode the value is given out even when nothing is pending.
    if (TallyMode || (h.flags & MIF_NEEDSEND) != 0) {
        snprintf(value, static_cast<size_t>(size), "%d", SetupTarget.value);
        h.needsend = static_cast<int8_t>(h.needsend - 1);
        // The flag stays up until the pending count is used up: from 2 the first call leaves 1 and
        // keeps the flag, the second reaches 0 and clears it. The clamp covers a TallyMode call
        // that starts at 0.
        if (h.needsend <= 0) {
            h.needsend = 0;
            h.flags = static_cast<uint8_t>(h.flags & ~MIF_NEEDSEND);
        }
        Log_Output(0, MOD_SETUPTARGET_DEC, "sys_dec_setuptarget: EXIT with value = [%s].", value);
        return 0;
    }
    Log_Output(0, MOD_SETUPTARGET_DEC, "sys_dec_setuptarget: no need to update knob value.");
    value[0] = '\0';
    // Here 1 means nothing new and 0 means a value was written, the reverse of the assign decoders
    // above.
    return 1;
}

int sys_enc_syscon_execute(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_syscon_execute";
    Log_Output(0, MOD_EXECUTE, "%s: ENTER", who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    CmdData *node = cmddata_append(list, nullptr, 0);
    if (node == nullptr || pnl_pack_pnlheader(r, node) != 0)
        return -1;
    // The item needs one data byte, always 0, which gives length 9 and count 5 as in a master
    // panel write.
    node->data[8] = 0;
    node->length = 9;
    put_be16(node->data + PNL_POS_COUNT, 5);
    if (!is_write(r->cmdid))
        return -1;
    node->data[PNL_POS_CMD] |= PNL_WRITE;
    Log_Output(0, MOD_EXECUTE, "%s: EXIT", who);
    return 0;
}

int sys_enc_syscon(ClientCmdData_t *r, CmdData **list)
{
    Log_Output(0, MOD_SYSCON_LIST, "sys_enc_syscon: ENTER");
    if (r == nullptr || list == nullptr)
        return -1;
    // The Panel, Switcher and DCU rows share this function and the nodes' headers, so subscribers
    // and pending sends are counted per record and not per list.
    for (ListNode *n = SysConf; n != nullptr; n = n->next) {
        switch (r->cmdid) {
        case CMDID_ADD:
        case CMDID_READ:
            local_item_changed(&n->hdr);
            break;
        case CMDID_FIRSTREF:
            local_item_first_subscriber(&n->hdr);
            break;
        case CMDID_LASTREF:
            local_item_last_subscriber(&n->hdr);
            break;
        case CMDID_REMOVE:
            break;
        default:
            return -1;
        }
    }
    // With an empty table the switch above never runs, so the verb is checked again to give the
    // same answer for an illegal one. A verb added to the switch has to be added here too.
    if (r->cmdid != CMDID_ADD && r->cmdid != CMDID_READ && r->cmdid != CMDID_FIRSTREF &&
        r->cmdid != CMDID_LASTREF && r->cmdid != CMDID_REMOVE)
        return -1;
    Log_Output(0, MOD_SYSCON_LIST, "sys_enc_syscon: EXIT");
    return 0;
}

int sys_enc_syscon_panel(ClientCmdData_t *, CmdData **) { return 0; }
int sys_enc_syscon_switcher(ClientCmdData_t *, CmdData **) { return 0; }
int sys_enc_syscon_dcu(ClientCmdData_t *, CmdData **) { return 0; }

int sys_dec_syscon_panel(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    // The three list decoders differ only in their line function and log module; selection, "KILL"
    // line and return values come from dec_list.
    return dec_list("sys_dec_syscon_panel", MOD_SYSCON_PANEL, line_panel, entry, value, size);
}
int sys_dec_syscon_switcher(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_list("sys_dec_syscon_switcher", MOD_SYSCON_SWITCHER, line_switcher, entry, value, size);
}
int sys_dec_syscon_dcu(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_list("sys_dec_syscon_dcu", MOD_SYSCON_DCU, line_dcu, entry, value, size);
}

// The connection table's list, for the readers of other branches.
ListNode *sysconf_list() { return SysConf; }

// ---- the rows ------------------------------------------------------------------

namespace {


// The rows share one encoder and decoder and differ in argument and initial-read hosts. PNL0
// repeats PNL1's argument but is the one row flagged for the panel's initial read; the SWR and VQE
// rows are flagged for their own kinds, which fits the INITREAD branches in sys_enc_singlesimul.
const CmdString_t SingleSimulUnit_tbl[] = {
    ktr_row_leaf("PNL0", 0x60041, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_PANEL),
    ktr_row_leaf("PNL1", 0x60041, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul),
    ktr_row_leaf("PNL2", 0x60042, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul),
    ktr_row_leaf("PNL3", 0x60043, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul),
    ktr_row_leaf("PNL4", 0x60044, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul),
    ktr_row_leaf("SWR1", 0x60031, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_SWR1 | IR_SWR2),
    ktr_row_leaf("SWR2", 0x60032, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_SWR1 | IR_SWR2),
    ktr_row_leaf("VQE1", 0x60081, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_VQEALL),
    ktr_row_leaf("VQE2", 0x60082, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_VQEALL),
    ktr_row_leaf("VQE3", 0x60083, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_VQEALL),
    ktr_row_leaf("VQE4", 0x60084, 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, -1, IR_VQEALL),
    KTR_ROW_END,
};

const CmdString_t SwitcherAssign_tbl[] = {
    ktr_row_node("Single Simul", 0x51000000, SingleSimulUnit_tbl, 0x7F),
    KTR_ROW_END,
};

// The encoder takes its connection from this panel's own record, so the processors addressed are
// the same whichever of the four rows is used.
const CmdString_t SysOpeMode_tbl[] = {
    ktr_row_leaf("PNL1", 0x60001, 0, 0, sys_enc_sysopemode, sys_dec_sysopemode),
    ktr_row_leaf("PNL2", 0x60002, 0, 0, sys_enc_sysopemode, sys_dec_sysopemode),
    ktr_row_leaf("PNL3", 0x60003, 0, 0, sys_enc_sysopemode, sys_dec_sysopemode),
    ktr_row_leaf("PNL4", 0x60004, 0, 0, sys_enc_sysopemode, sys_dec_sysopemode),
    KTR_ROW_END,
};

} // namespace

// "Switcher Assign" is both an item with its own encoder and decoder and the parent of the Single
// Simul rows. "Execute" has no decoder because it is only ever sent. The end row closes the table
// and must stay last.
const CmdString_t EngSetupV01H02_tbl[] = {
    ktr_row_leaf("Panel", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_panel),
    ktr_row_leaf("Switcher", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_switcher),
    ktr_row_leaf("DCU", 0, 0, 0, sys_enc_syscon, sys_dec_syscon_dcu),
    ktr_row("Switcher Assign", 0, 0, 0, SwitcherAssign_tbl, sys_enc_switcherassign, sys_dec_switcherassign, -1, 0,
        0x7F),
    ktr_row_node("System Operation Mode", 0x51000000, SysOpeMode_tbl),
    ktr_row_leaf("Setup Target", 0, 0, 0, sys_enc_setuptarget, sys_dec_setuptarget),
    ktr_row_leaf("Panel Assign", 0, 0, 0, sys_enc_panelassign, sys_dec_panelassign),
    ktr_row_value("DCU Assign"),
    ktr_row_leaf("Execute", 0x5000A, 0xC, 0, sys_enc_syscon_execute, nullptr),
    ktr_row_leaf("S-Bus Remote", 0x5000C, 0x1004, 0, pnl_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    KTR_ROW_END,
};
