// Engineering Setup@Router/Tally@Group Tally, @Wiring and @Tally Enable:
// the group tally, the tally wiring list and the tally start points, the
// Option rows that carry their initial read, and the tally side tables
// with their hooks. The tables are the panel's: New, Modify and Delete
// send panel writes, and an entry changes only when the panel reports the
// item back through its hook.
#include "varnix/menutree/engsetup/menu_engsetup_es2.h"
#include "varnix/menutree/engsetup/menu_engsetup_tally.h"
#include "varnix/menutree/engsetup/menu_engsetup_v02.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/framing.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/tree_rows.h"

// Holds the tally tables and turns menu and Option requests on them into panel messages. The
// encoders cut the request text into fields, check them, pack them with 16-bit values high byte
// first and hand them to tally_panel_message; they leave the table entries' tally data alone. The
// two hooks go the other way: they check a panel report, store it, mark the entry and raise the
// changed flag of its table. A list decoder sends lines only while that flag is up, and lowers it
// afterwards. es_tally_tables_init must run before the tables are used, because a free entry is
// recognised by TALLY_NONE and not by zero.
TallyWireEntry TallyWireInfo[TALLY_LEVELS * TALLY_SOURCES];
TallyEnableEntry TallyEnableInfo[TALLY_START_POINTS];
TallyCopyEntry TallyCopyInfo[TALLY_COPY_SETS];
ParaTallyEntry ParaTallyInfo[PARATALLY_DCUS * PARATALLY_OUTPUTS];
SerialTallySrcEntry SerialTallySrcAssign[SERIALTALLY_PORTS * SERIALTALLY_BITS];
// Raised by the wiring hook and by the list encoder, lowered by the wiring list decoder once the
// whole list is queued. While it is 0 the decoder sends nothing.
int32_t IsWiringChanged = 0;
int32_t IsTallyEnableInfoChanged = 0;
int32_t IsTallyCopyInfoChanged = 0;
int32_t IsParaTallyInfoChanged = 0;
int32_t IsSerialTallyInfoDCU1_1Changed = 0;
int32_t IsSerialTallyInfoDCU1_2Changed = 0;
int32_t IsSerialTallyInfoDCU2_1Changed = 0;
int32_t IsSerialTallyInfoDCU2_2Changed = 0;
int32_t IsSerialTallyInfoSCU_Changed = 0;
// One byte per start point, set when New has sent its writes and cleared when the panel reports a
// destination for that point. It closes the gap in which the table still shows the point as free.
uint8_t TallyEnablePending[TALLY_START_POINTS];
uint8_t TallyCopyPending[TALLY_COPY_SETS];

// Gives back all start points held by a New that the panel has not yet answered. The tables stay
// as they are, so a point that the panel has already reported remains taken through its dst_addr.
void tally_release_pending()
{
    memset(TallyEnablePending, 0, sizeof TallyEnablePending);
    memset(TallyCopyPending, 0, sizeof TallyCopyPending);
}

// Rn has the code 2n-1 and Gn the code 2n, so R3 is 5 and G3 is 6. The highest code, 16, is also
// the limit that sys_dec_tally_enable_tally applies to a reported type; a longer table needs that
// check raised too. The last row is told by its null name, as code 0 is in use.
const SysValRow val_tallytype[] = {
    {"Off", 0}, {"R1", 1},  {"G1", 2},  {"R2", 3},  {"G2", 4},  {"R3", 5},  {"G3", 6},  {"R4", 7},  {"G4", 8},
    {"R5", 9},  {"G5", 10}, {"R6", 11}, {"G6", 12}, {"R7", 13}, {"G7", 14}, {"R8", 15}, {"G8", 16}, {nullptr, 0},
};

// "Tally Input" contains a blank, which is why enable_fields cuts this name at the comma only. The
// hook refuses codes above 2, in step with this table.
const SysValRow val_tallyenabletype[] = {
    {"Disable", 0},
    {"Enable", 1},
    {"Tally Input", 2},
    {nullptr, 0},
};

// A code holds the selector of groups 1-4 in its low and of groups 5-8 in
// its high four bits; the name is "Gp", the low text, the high text.
const SysValRow val_tallygroupassign[] = {
    {"Gp0", 0}, {"Gp1-4", 1}, {"Gp1-3", 2}, {"Gp1-2", 3}, {"Gp1", 4}, {"Gp2-4", 5}, {"Gp2-3", 6}, {"Gp2", 7},
    {"Gp3-4", 8}, {"Gp3", 9}, {"Gp4", 10},
    {"Gp5-8", 11},
    {"Gp5-7", 0x20}, {"Gp5-6", 0x30}, {"Gp5", 0x40}, {"Gp6-8", 0x50}, {"Gp6-7", 0x60}, {"Gp6", 0x70},
    {"Gp7-8", 0x80}, {"Gp7", 0x90}, {"Gp8", 0xA0}, {"Gp5-8", 0xB0},
    {"Gp5-7", 12}, {"Gp5-6", 13}, {"Gp5", 14}, {"Gp6-8", 15}, {"Gp6-7", 16}, {"Gp6", 17}, {"Gp7-8", 18},
    {"Gp7", 19}, {"Gp8", 20},
    {"Gp1-45-8", 0xB1}, {"Gp1-45-7", 0x21}, {"Gp1-45-6", 0x31}, {"Gp1-45", 0x41}, {"Gp1-46-8", 0x51},
    {"Gp1-46-7", 0x61}, {"Gp1-46", 0x71}, {"Gp1-47-8", 0x81}, {"Gp1-47", 0x91}, {"Gp1-48", 0xA1},
    {"Gp1-35-8", 0xB2}, {"Gp1-35-7", 0x22}, {"Gp1-35-6", 0x32}, {"Gp1-35", 0x42}, {"Gp1-36-8", 0x52},
    {"Gp1-36-7", 0x62}, {"Gp1-36", 0x72}, {"Gp1-37-8", 0x82}, {"Gp1-37", 0x92}, {"Gp1-38", 0xA2},
    {"Gp1-25-8", 0xB3}, {"Gp1-25-7", 0x23}, {"Gp1-25-6", 0x33}, {"Gp1-25", 0x43}, {"Gp1-26-8", 0x53},
    {"Gp1-26-7", 0x63}, {"Gp1-26", 0x73}, {"Gp1-27-8", 0x83}, {"Gp1-27", 0x93}, {"Gp1-28", 0xA3},
    {"Gp15-8", 0xB4}, {"Gp15-7", 0x24}, {"Gp15-6", 0x34}, {"Gp15", 0x44}, {"Gp16-8", 0x54},
    {"Gp16-7", 0x64}, {"Gp16", 0x74}, {"Gp17-8", 0x84}, {"Gp17", 0x94}, {"Gp18", 0xA4},
    {"Gp2-45-8", 0xB5}, {"Gp2-45-7", 0x25}, {"Gp2-45-6", 0x35}, {"Gp2-45", 0x45}, {"Gp2-46-8", 0x55},
    {"Gp2-46-7", 0x65}, {"Gp2-46", 0x75}, {"Gp2-47-8", 0x85}, {"Gp2-47", 0x95}, {"Gp2-48", 0xA5},
    {"Gp2-35-8", 0xB6}, {"Gp2-35-7", 0x26}, {"Gp2-35-6", 0x36}, {"Gp2-35", 0x46}, {"Gp2-36-8", 0x56},
    {"Gp2-36-7", 0x66}, {"Gp2-36", 0x76}, {"Gp2-37-8", 0x86}, {"Gp2-37", 0x96}, {"Gp2-38", 0xA6},
    {"Gp25-8", 0xB7}, {"Gp25-7", 0x27}, {"Gp25-6", 0x37}, {"Gp25", 0x47}, {"Gp26-8", 0x57},
    {"Gp26-7", 0x67}, {"Gp26", 0x77}, {"Gp27-8", 0x87}, {"Gp27", 0x97}, {"Gp28", 0xA7},
    {"Gp3-45-8", 0xB8}, {"Gp3-45-7", 0x28}, {"Gp3-45-6", 0x38}, {"Gp3-45", 0x48}, {"Gp3-46-8", 0x58},
    {"Gp3-46-7", 0x68}, {"Gp3-46", 0x78}, {"Gp3-47-8", 0x88}, {"Gp3-47", 0x98}, {"Gp3-48", 0xA8},
    {"Gp35-8", 0xB9}, {"Gp35-7", 0x29}, {"Gp35-6", 0x39}, {"Gp35", 0x49}, {"Gp36-8", 0x59},
    {"Gp36-7", 0x69}, {"Gp36", 0x79}, {"Gp37-8", 0x89}, {"Gp37", 0x99}, {"Gp38", 0xA9},
    {"Gp45-8", 0xBA}, {"Gp45-7", 0x2A}, {"Gp45-6", 0x3A}, {"Gp45", 0x4A}, {"Gp46-8", 0x5A},
    {"Gp46-7", 0x6A}, {"Gp46", 0x7A}, {"Gp47-8", 0x8A}, {"Gp47", 0x9A}, {"Gp48", 0xAA},
    {nullptr, 0},
};

// ---- shared by the tally leaves ----------------------------------------------------

bool tally_panel_message(ClientCmdData_t *r, CmdData **list, uint16_t cmd, const uint8_t *data, int n)
{
    // Reduces the returned pointer to success or failure, which is all that the tally encoders
    // need.
    return v02_panel_message(r, list, cmd, data, n) != nullptr;
}

// The list decoders queue this line ahead of the entries, so a list that has become empty still
// sends the KILL line alone.
void tally_queue_kill(const ClientReqDataQueue_t *entry) { sys_queue_list_line(entry, "KILL"); }

namespace {

using namespace tally_field;

// Stores the high byte first and keeps only the low 16 bits, so callers check the range
// beforehand. For example, 300 becomes 01 2C.
void put16(uint8_t *p, unsigned v) { put_be16(p, static_cast<uint16_t>(v)); }

// Cuts a put value at runs of "," and blanks into exactly count numbers;
// false when it has another number of fields.
bool numbers(const char *value, unsigned *v, int count)
{
    char buf[CMD_VALUE_SIZE];
    // The slots limit count to eight; the callers here ask for five fields at most.
    char *f[8];
    int n = sys_split_fields(value, buf, sizeof buf, f, count);
    // Returning before v is written leaves the caller's zeros in place, so the refusal message
    // that follows logs zeros and not uninitialised values.
    if (n != count)
        return false;
    for (int i = 0; i < count; i++)
        v[i] = num(f[i]);
    return true;
}

void enter(const char *who) { Log_Output(0, LOGMOD_ES_TALLY, "%s: ENTER", who); }
// Returns 0 so that an encoder can end with it as its success result. The refusing paths return -1
// directly and therefore log no EXIT line.
int leave(const char *who, CmdData **list)
{
    v02_print_cmddata(who, *list);
    Log_Output(0, LOGMOD_ES_TALLY, "%s: EXIT", who);
    return 0;
}

// Sends cmd with no data; the leave, or -1.
int send_bare(const char *who, ClientCmdData_t *r, CmdData **list, uint16_t cmd)
{
    return tally_panel_message(r, list, cmd, nullptr, 0) ? leave(who, list) : -1;
}

// ---- list scheme ----

enum TallyTable { TT_WIRE, TT_ENABLE };

// The two tables have different entry types, so the callback gets only the address of the header
// that both types carry. This lets one list encoder serve both tables.
template <class F> void each_header(TallyTable t, F f)
{
    if (t == TT_WIRE)
        for (auto &e : TallyWireInfo)
            f(&e.hdr);
    else
        for (auto &e : TallyEnableInfo)
            f(&e.hdr);
}

// Must pair each table with the flag that its own list decoder tests; a mismatch would mark the
// entries but leave the list unsent.
int32_t *changed_flag(TallyTable t) { return t == TT_WIRE ? &IsWiringChanged : &IsTallyEnableInfoChanged; }

// Serves the subscription side of a list without sending anything to the panel. Adding, reading or
// a first subscriber raises the table's flag, so the decoder sends the complete list again even if
// the panel reported nothing new.
int list_encoder(const char *who, TallyTable t, ClientCmdData_t *r)
{
    enter(who);
    if (r == nullptr)
        return -1;
    switch (r->cmdid) {
    case CMDID_ADD:
    case CMDID_READ:
        // Marks all entries, used or not; the decoder later skips the unused ones by their
        // destination.
        each_header(t, local_item_changed);
        *changed_flag(t) = 1;
        break;
    case CMDID_REMOVE:
        break;
    case CMDID_FIRST_SUBSCRIBER:
        each_header(t, local_item_first_subscriber);
        *changed_flag(t) = 1;
        break;
    case CMDID_LAST_SUBSCRIBER:
        // The flag is left alone here, since nobody remains who would need a fresh list.
        each_header(t, local_item_last_subscriber);
        break;
    default:
        return -1;
    }
    Log_Output(0, LOGMOD_ES_TALLY, "%s: EXIT", who);
    return 0;
}

const char *dst_name(unsigned addr)
{
    // Addresses count from 1 while the name table counts from 0, so address 1 uses element 0.
    // Testing for at least 1 first keeps address 0 from wrapping round in the subtraction.
    return addr >= 1 && addr <= TALLY_SOURCES ? TallyMatrixName_dst[addr - 1].name : "--";
}

const char *code_name(const SysValRow *tbl, int32_t code)
{
    const char *t = nullptr;
    // A code without a name is shown as "--", so one unknown value does not drop the whole line
    // from the list.
    return sys_val_decode(tbl, code, &t) == 0 ? t : "--";
}

} // namespace

// ---- hooks ---------------------------------------------------------------------------

int sys_dec_tally_wiresetup_tally(unsigned src_index, unsigned level_index, unsigned dst_addr, unsigned dst_level)
{
    Log_Output(0, LOGMOD_ES_TALLY, "sys_dec_tally_wiresetup_tally: ENTER");
    // Both indices count from 0 here, unlike the numbers in the list lines, which start at 1. The
    // check protects the table index computed below.
    if (src_index >= TALLY_SOURCES || level_index >= TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "sys_dec_tally_wiresetup_tally: illegal source = [%u], level = [%u]", src_index,
                   level_index);
        return -1;
    }
    // The table is stored level by level: all sources of level 0, then all of level 1. The list
    // decoder computes the same index from its 1-based numbers, so the two expressions must change
    // together.
    TallyWireEntry &e = TallyWireInfo[level_index * TALLY_SOURCES + src_index];
    e.dst_addr = static_cast<uint16_t>(dst_addr);
    e.dst_level = static_cast<uint8_t>(dst_level);
    // Both marks are needed: the header records which entry changed, and the flag makes the list
    // decoder run through the table at all.
    local_item_changed(&e.hdr);
    IsWiringChanged = 1;
    Log_Output(0, LOGMOD_ES_TALLY, "sys_dec_tally_wiresetup_tally: EXIT");
    return 0;
}

// Stores one of three parts of a start point, chosen by kind: 0 takes destination and level, 1 the
// type, 2 the enable code, DCU index and tally input. These are the same groups that enable_writes
// sends as three messages. Each part is checked completely before it is stored, so a refused
// report leaves the entry and the flag unchanged.
int sys_dec_tally_enable_tally(int kind, unsigned point, unsigned a1, unsigned a2, unsigned a3)
{
    const char *who = "sys_dec_tally_enable_tally";
    Log_Output(0, LOGMOD_ES_TALLY, "%s: ENTER", who);
    if (point >= TALLY_START_POINTS) {
        Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal startpoint = [%u]", who, point);
        return -1;
    }
    TallyEnableEntry &e = TallyEnableInfo[point];
    switch (kind) {
    case 0:
        // TALLY_NONE is let through because it marks the start point as unused. Address 0 is
        // refused, as valid addresses start at 1.
        if (a1 == 0 || (a1 > TALLY_SOURCES && a1 != TALLY_NONE)) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal dstaddr = [%u]", who, a1);
            return -1;
        }
        // Level 0 is accepted, unlike in New and Modify, because Delete writes it along with the
        // empty destination.
        if (a2 > TALLY_LEVELS) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal dstlaevel = [%u]", who, a2);
            return -1;
        }
        e.dst_addr = static_cast<uint16_t>(a1);
        e.dst_level = static_cast<uint8_t>(a2);
        // The panel has answered for this start point.
        TallyEnablePending[point] = 0;
        break;
    case 1:
        if (a1 > 16) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal tallytype = [%u]", who, a1);
            return -1;
        }
        // Only a destination report clears the pending mark; a type or enable report leaves the
        // point reserved, since dst_addr may still read as free.
        e.type = static_cast<uint8_t>(a1);
        break;
    case 2:
        if (a1 > 2) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal tallyenable = [%u]", who, a1);
            return -1;
        }
        // The panel keeps DCU indices 0 to 2; New and Modify write only the
        // two DCUs, but an index the panel holds is shown as it is.
        if (a2 > 2) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal dcu = [%u]", who, a2);
            return -1;
        }
        if (a3 > TALLY_INPUTS) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: illegal in_port = [%u]", who, a3);
            return -1;
        }
        e.enable = static_cast<uint8_t>(a1);
        e.dcu = static_cast<uint8_t>(a2);
        e.in_port = static_cast<uint8_t>(a3);
        break;
    default:
        return -1;
    }
    IsTallyEnableInfoChanged = 1;
    local_item_changed(&e.hdr);
    Log_Output(0, LOGMOD_ES_TALLY, "%s: EXIT", who);
    return 0;
}

// ---- Group Tally -----------------------------------------------------------------------

int sys_enc_tally_groupassign(ClientCmdData_t *r, CmdData **list)
{
    // The row's read command becomes a write by setting the top bit, so 0x1001 turns into 0x9001.
    // A write carries one code byte, an assign uses the write command with no data, and both kinds
    // of read send the plain command with no data.
    const char *who = "sys_enc_tally_groupassign";
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    switch (option_verb(r->cmdid)) {
    case OV_WRITE: {
        int32_t code = 0;
        if (sys_val_encode(val_tallygroupassign, r->value, &code) != 0) {
            Log_Output(0, LOGMOD_ES_TALLY, "%s: could not found [%s].", who, r->value);
            return -1;
        }
        // All codes in the table fit one byte, the largest being 0xBA, so the cast loses nothing.
        // A combined code is sent as it stands: "Gp1-45-7" goes out as 0x21, the low 1 for "1-4"
        // and the high 2 for "5-7".
        uint8_t b = static_cast<uint8_t>(code);
        if (!tally_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), &b, 1))
            return -1;
        break;
    }
    case OV_ASSIGN:
        if (!tally_panel_message(r, list, static_cast<uint16_t>(cmd | 0x8000), nullptr, 0))
            return -1;
        break;
    case OV_READ:
    case OV_INITREAD:
        if (!tally_panel_message(r, list, cmd, nullptr, 0))
            return -1;
        break;
    case OV_REFUSE:
        return -1;
    }
    return leave(who, list);
}

// Turns a panel block into the group name. On failure, or when the change need not be shown, value
// is left as an empty string, because it is cleared before any of the later checks.
int sys_dec_tally_groupassign(Clientdmb *block, ClientReqDataQueue_t *, char *value, int size)
{
    const char *who = "sys_dec_tally_groupassign";
    Log_Output(0, LOGMOD_ES_TALLY, "%s: ENTER", who);
    if (value == nullptr || size < 1 || block == nullptr)
        return -1;
    value[0] = '\0';
    // Being static, the buffer is shared by all calls, so this decoder must not run in two threads
    // at once.
    static unsigned char query[PNL_QUERY_SIZE];
    // The first two bytes give the length without themselves, hence the 2 added. A block too short
    // to hold them yields 0, which the next check refuses; that check also refuses a frame longer
    // than the bytes received.
    int framelen = block->length >= 2 ? get_be16(block->cmd_array) + 2 : 0;
    if (framelen < 2 + PNL_POS_DATA || framelen > block->length ||
        pnl_dec_pack_pnlcommand(framelen, block->cmd_array, query) != 0)
        return -1;
    int flags = panel_bridgefunc_bufaccess(RD_DATA, query);
    if (flags < 0)
        return -1;
    // Without the send flag and outside TallyMode the call succeeds with an empty value, which
    // differs from the -1 of a bad frame.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode)
        return 0;
    // The count plus 4 gives the end of the data in the repacked command. The check below demands
    // at least one data byte and an end inside the buffer, so that reading query[n - 1] stays in
    // bounds.
    int n = get_be16(query + PNL_POS_COUNT) + 4;
    if (n <= PNL_POS_DATA || n > PNL_QUERY_SIZE)
        return -1;
    // The code is the last data byte. Some names have two codes, such as "Gp5-7" with 0x20 and 12,
    // so both of these codes show the same text and the text does not tell which one the panel
    // holds.
    uint8_t code = query[n - 1];
    const char *t = nullptr;
    if (sys_val_decode(val_tallygroupassign, code, &t) != 0) {
        Log_Output(0, LOGMOD_ES_TALLY, "%s: could not found [0x%02X].", who, code);
        return -1;
    }
    snprintf(value, static_cast<size_t>(size), "%s", t);
    return 0;
}

// ---- Wiring ------------------------------------------------------------------------------

int sys_enc_tally_wiring_list(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_tally_wiring_list", TT_WIRE, r);
}

int sys_dec_tally_wiring_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // Returns 1 with an empty value and queues nothing, not even the KILL line, so an unchanged
    // list is not disturbed.
    if (IsWiringChanged == 0)
        return 1;
    // Has to come before the first entry, as the complete list is rebuilt below and not just the
    // changed lines.
    tally_queue_kill(entry);
    // The outer loop runs over sources, so the lines come out ordered by source and then level,
    // although the table is stored by level.
    for (unsigned s = 1; s <= TALLY_SOURCES; s++) {
        for (unsigned l = 1; l <= TALLY_LEVELS; l++) {
            TallyWireEntry &e = TallyWireInfo[(l - 1) * TALLY_SOURCES + (s - 1)];
            // Skips sources with no destination. A deleted wire drops out here once the panel has
            // reported it with TALLY_NONE.
            if (e.dst_addr == TALLY_NONE || e.dst_level < 1 || e.dst_level > TALLY_LEVELS)
                continue;
            // The line holds source, source name, level, destination, destination name and
            // destination level. value doubles as the line buffer, so on return it still contains
            // the last line queued.
            snprintf(value, static_cast<size_t>(size), "%u,%s,%u,%u,%s,%u", s, TallyMatrixName_src[s - 1].name, l,
                     static_cast<unsigned>(e.dst_addr), dst_name(e.dst_addr), static_cast<unsigned>(e.dst_level));
            sys_queue_list_line(entry, value);
            lower(&e.hdr);
        }
        // The lines above quote the matrix names, so the name headers are handled along with the
        // list. This happens for each source number, even if none of its levels is wired.
        lower(&TallyMatrixName_src[s - 1].hdr);
        lower(&TallyMatrixName_dst[s - 1].hdr);
    }
    IsWiringChanged = 0;
    return 1;
}

namespace {
// Builds the six data bytes of the wiring write shared by New, Modify and Delete: source, level,
// destination, destination level. Source 10 level 1 to destination 40 level 2 gives 00 0A 01 00 28
// 02. The command 0x9200 is the rows' 0x1200 with the write bit set. Callers check the ranges,
// since the values are narrowed here.
bool wiring_write(ClientCmdData_t *r, CmdData **list, unsigned src, unsigned level, unsigned dst, unsigned dlevel)
{
    uint8_t d[6];
    put16(d, src);
    d[2] = static_cast<uint8_t>(level);
    put16(d + 3, dst);
    d[5] = static_cast<uint8_t>(dlevel);
    return tally_panel_message(r, list, 0x9200, d, 6);
}
} // namespace

// Wires a run of sources to an equally long run of destinations, one write per source. The value
// "10,12,1,40,2" takes sources 10 to 12 on level 1 to destinations 40 to 42 on level 2, provided
// these are in range.
int sys_enc_tally_wiring_new(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_wiring_new";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    char value[1153];
    snprintf(value, sizeof value, "%s", r->value);
    unsigned v[5] = {0, 0, 0, 0, 0};
    bool counted = numbers(value, v, 5);
    unsigned from = v[0], to = v[1], level = v[2], dfrom = v[3], dlevel = v[4];
    // Requiring from to be no greater than to keeps the unsigned difference used below from
    // wrapping to a huge number.
    if (!counted || from > TALLY_SOURCES || to > TALLY_SOURCES || level > TALLY_LEVELS || from > to) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for source, from = [%u], to = [%u], level = [%u].", who,
                   from, to, level);
        return -1;
    }
    unsigned dto = dfrom + (to - from);
    // The end of the destination run is derived and not entered, so it needs its own check: a
    // start within range can still run past the last destination.
    if (dfrom > TALLY_SOURCES || dto > TALLY_SOURCES || dlevel > TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for dest., from = [%u], to = [%u], level = [%u].", who,
                   dfrom, dto, dlevel);
        return -1;
    }
    if (to - from > TALLY_COPY_RUN) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: too much won't be accepted, srcfrom = [%u], srcto = [%u].", who, from, to);
        Log_Output(3, LOGMOD_ES_TALLY, "%s: the number of acceptable command is [%d].", who, TALLY_COPY_RUN);
        return -1;
    }
    // All the ranges are checked before this loop, so a bad parameter is refused before the first
    // write is built.
    for (unsigned j = from; j <= to; j++)
        if (!wiring_write(r, list, j, level, dfrom + j - from, dlevel))
            return -1;
    return leave(who, list);
}

// Takes source, level, destination and destination level, and sends a single write for that source
// and level. There is no test whether the pair is already wired, so it also serves to wire a free
// one.
int sys_enc_tally_wiring_modify(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_wiring_modify";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    unsigned v[4] = {0, 0, 0, 0};
    bool counted = numbers(r->value, v, 4);
    if (!counted || v[0] > TALLY_SOURCES || v[1] > TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for source = [%u], level = [%u].", who, v[0], v[1]);
        return -1;
    }
    if (v[2] > TALLY_SOURCES || v[3] > TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for dest. = [%u], level = [%u].", who, v[2], v[3]);
        return -1;
    }
    if (!wiring_write(r, list, v[0], v[1], v[2], v[3]))
        return -1;
    return leave(who, list);
}

int sys_enc_tally_wiring_delete(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_wiring_delete";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    unsigned v[2] = {0, 0};
    bool counted = numbers(r->value, v, 2);
    if (!counted || v[0] > TALLY_SOURCES || v[1] > TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for source = [%u], level = [%u].", who, v[0], v[1]);
        return -1;
    }
    // There is no separate delete command: the wire is overwritten with the empty destination and
    // level 0. The entry stays in the list until the hook receives the panel's report.
    if (!wiring_write(r, list, v[0], v[1], TALLY_NONE, 0))
        return -1;
    return leave(who, list);
}

// ---- Tally Enable ------------------------------------------------------------------------

int sys_enc_tally_enable_list(ClientCmdData_t *r, CmdData **)
{
    return list_encoder("sys_enc_tally_enable_list", TT_ENABLE, r);
}

int sys_dec_tally_enable_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (IsTallyEnableInfoChanged == 0)
        return 1;
    tally_queue_kill(entry);
    for (unsigned p = 0; p < TALLY_START_POINTS; p++) {
        TallyEnableEntry &e = TallyEnableInfo[p];
        // An unused start point keeps its type and enable codes in the table, so the destination
        // decides whether it is listed.
        if (e.dst_addr == TALLY_NONE || e.dst_level < 1 || e.dst_level > TALLY_LEVELS)
            continue;
        // The start point and DCU are stored from 0 and shown from 1, while level and tally input
        // are shown as stored. Index 4 with DCU index 0 therefore appears as start point 5, DCU 1.
        // A stored DCU index of 2 appears as 3, a number that New and Modify do not accept.
        snprintf(value, static_cast<size_t>(size), "%u,%u,%s,%u,%s,%s,%u,%u", p + 1, static_cast<unsigned>(e.dst_addr),
                 dst_name(e.dst_addr), static_cast<unsigned>(e.dst_level), code_name(val_tallytype, e.type),
                 code_name(val_tallyenabletype, e.enable), static_cast<unsigned>(e.dcu) + 1,
                 static_cast<unsigned>(e.in_port));
        sys_queue_list_line(entry, value);
        lower(&e.hdr);
    }
    IsTallyEnableInfoChanged = 0;
    return 1;
}

namespace {

// The fields of a start point value: destination, level and type cut at
// runs of "," and blanks, the enable name up to the next "," only, then
// the DCU (which must follow that comma directly) and the tally input.
struct EnableFields {
    // The zeros matter: when the split stops early, the fields not reached stay 0 or empty, and
    // enable_writes can still log them.
    unsigned dst = 0, level = 0, dcu = 0, in_port = 0;
    bool extra = false; // fields after the tally input
    char type[32] = "";
    char enable[32] = "";
};

// Tabs are not separators; they stay part of the field.
bool sep(char c) { return c == ',' || c == ' '; }

// The next field cut at runs of separators; false when it does not fit.
bool next_field(const char *&p, char *out, size_t size)
{
    // At the end of the text the function succeeds with an empty field, so true does not prove
    // that a field was present. The callers' range and name checks have to catch a missing one.
    while (*p != '\0' && sep(*p))
        p++;
    size_t n = 0;
    while (p[n] != '\0' && !sep(p[n]))
        n++;
    // The terminating zero needs a place too, so a buffer of 32 takes fields of up to 31
    // characters. On failure p has already moved past the separators but not past the field.
    if (n >= size)
        return false;
    memcpy(out, p, n);
    out[n] = '\0';
    p += n;
    return true;
}

// Splits the text without judging the values. "12,3,R1,Tally Input,1,5" gives destination 12,
// level 3, type "R1", enable "Tally Input", DCU 1 and input 5. False means only that a field was
// too long for its buffer.
bool enable_fields(const char *value, EnableFields *f)
{
    const char *p = value;
    char t[32];
    if (!next_field(p, t, sizeof t))
        return false;
    f->dst = num(t);
    if (!next_field(p, t, sizeof t))
        return false;
    f->level = num(t);
    if (!next_field(p, f->type, sizeof f->type))
        return false;
    while (*p != '\0' && sep(*p))
        p++;
    // Without a comma the whole rest becomes the enable name: "Enable 1 5" is taken as one name,
    // which enable_writes then fails to find in its table.
    const char *c = strchr(p, ',');
    size_t n = c != nullptr ? static_cast<size_t>(c - p) : strlen(p);
    if (n >= sizeof f->enable)
        return false;
    memcpy(f->enable, p, n);
    f->enable[n] = '\0';
    p += n;
    // Steps over exactly one comma, not a run of separators, so that the test below can see
    // whether the DCU follows directly.
    if (*p == ',')
        p++;
    // A blank here leaves the DCU field empty.
    if (*p == ' ' || *p == ',' || *p == '\0') {
        // p is not moved, so the number after the blank is read as the tally input. For "Enable,
        // 1,5" the DCU becomes 0, the input 1, and the 5 is left over as an extra field;
        // enable_writes refuses it because of the DCU.
        f->dcu = 0;
    } else {
        size_t k = 0;
        while (p[k] != '\0' && !sep(p[k]))
            k++;
        if (k >= sizeof t)
            return false;
        memcpy(t, p, k);
        t[k] = '\0';
        f->dcu = num(t);
        p += k;
    }
    if (!next_field(p, t, sizeof t))
        return false;
    f->in_port = num(t);
    // Nothing may follow the tally input.
    while (*p != '\0' && sep(*p))
        p++;
    f->extra = *p != '\0';
    return true;
}

// Checks the fields in the order given and builds the three writes of
// start point sp; -1 (logged with who's name) for a refused field.
int enable_writes(const char *who, ClientCmdData_t *r, CmdData **list, unsigned sp, const char *value)
{
    EnableFields f;
    bool whole = enable_fields(value, &f);
    // A text that could not be split is reported with this message as well, whichever field was
    // too long.
    if (!whole || f.dst < 1 || f.dst > TALLY_SOURCES) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for dstaddr = [%u]", who, f.dst);
        return -1;
    }
    if (f.level < 1 || f.level > TALLY_LEVELS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for dstlevel = [%u]", who, f.level);
        return -1;
    }
    int32_t type = 0, enable = 0;
    if (sys_val_encode(val_tallytype, f.type, &type) != 0) {
        Log_Output(0, LOGMOD_ES_TALLY, "%s: could not found tallytype = [%s].", who, f.type);
        return -1;
    }
    if (sys_val_encode(val_tallyenabletype, f.enable, &enable) != 0) {
        Log_Output(0, LOGMOD_ES_TALLY, "%s: could not found tallytype = [%s].", who, f.enable);
        return -1;
    }
    if (f.dcu < 1 || f.dcu > 2) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for dstnum = [%u]", who, f.dcu - 1);
        return -1;
    }
    if (f.in_port < 1 || f.in_port > TALLY_INPUTS || f.extra) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for in_port = [%u]", who, f.in_port);
        return -1;
    }
    // The start point arrives here counted from 0 and goes first in all three messages. For start
    // point 5 with destination 12 and level 3 the bytes are 04 00 0C 03.
    uint8_t a[4] = {static_cast<uint8_t>(sp), 0, 0, static_cast<uint8_t>(f.level)};
    put16(a + 1, f.dst);
    uint8_t t[2] = {static_cast<uint8_t>(sp), static_cast<uint8_t>(type)};
    // The tally input comes before the DCU in this message, whereas the hook takes the DCU as a2
    // and the input as a3. The DCU is sent from 0, the input from 1 as entered.
    uint8_t e[4] = {static_cast<uint8_t>(sp), static_cast<uint8_t>(enable), static_cast<uint8_t>(f.in_port),
                    static_cast<uint8_t>(f.dcu - 1)};
    if (!tally_panel_message(r, list, 0x9100, a, 4) || !tally_panel_message(r, list, 0x9101, t, 2) ||
        !tally_panel_message(r, list, 0x9102, e, 4))
        return -1;
    return 0;
}

} // namespace

// Picks the lowest free start point itself, so the value starts with the destination and has no
// start point number. Two New requests in a row get different points even before the panel has
// answered the first.
int sys_enc_tally_enable_new(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_enable_new";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    // A start point written by an earlier New stays taken until the panel
    // reports it.
    int sp = -1;
    for (int p = 0; p < TALLY_START_POINTS && sp < 0; p++)
        if (TallyEnableInfo[p].dst_addr == TALLY_NONE && TallyEnablePending[p] == 0)
            sp = p;
    if (sp < 0) {
        Log_Output(1, LOGMOD_ES_TALLY, "%s: no more start point available.", who);
        return -1;
    }
    if (enable_writes(who, r, list, static_cast<unsigned>(sp), r->value) != 0)
        return -1;
    // Set only after all three writes were built, so a refused value does not use up a start
    // point.
    TallyEnablePending[sp] = 1;
    return leave(who, list);
}

int sys_enc_tally_enable_modify(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_enable_modify";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    const char *p = r->value;
    char t[32];
    // next_field moves p past the number, and enable_writes carries on from there with the same
    // fields as in New. A number too long for t counts as 0 and is refused by the range check.
    unsigned sp = next_field(p, t, sizeof t) ? num(t) : 0;
    if (sp < 1 || sp > TALLY_START_POINTS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for startpoint = [%u]", who, sp);
        return -1;
    }
    // The pending mark is not set here, because the caller names the start point and no free one
    // has to be reserved.
    if (enable_writes(who, r, list, sp - 1, p) != 0)
        return -1;
    return leave(who, list);
}

int sys_enc_tally_enable_delete(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "sys_enc_tally_enable_delete";
    enter(who);
    if (r == nullptr || list == nullptr || !is_write(r->cmdid))
        return -1;
    unsigned v[1] = {0};
    bool counted = numbers(r->value, v, 1);
    if (!counted || v[0] < 1 || v[0] > TALLY_START_POINTS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter for startpoint = [%u]", who, v[0] - 1);
        return -1;
    }
    // Destination FF FF and level 0 empty the start point. Type and enable are not written; the
    // list decoder ignores them once the destination is gone.
    uint8_t d[4] = {static_cast<uint8_t>(v[0] - 1), 0xFF, 0xFF, 0};
    if (!tally_panel_message(r, list, 0x9100, d, 4))
        return -1;
    return leave(who, list);
}

// ---- Option rows -------------------------------------------------------------------------

namespace {

// A start point row: fields are the write data sizes (1 or 2 bytes each),
// the first the start point.
int startpoint_row(const char *who, ClientCmdData_t *r, CmdData **list, const int *sizes, int count)
{
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    unsigned v[4] = {0, 0, 0, 0};
    // A read needs only the first number, the start point; the other elements of v stay 0 and are
    // not packed.
    if (!option_numbers(r->value, v, verb == OV_WRITE ? count : 1)) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    // Sets the loop count of the initial read to the number of start points, so that the one row
    // covers them all.
    if (verb == OV_INITREAD)
        gInitReadLoop = TALLY_START_POINTS;
    // Large enough for four fields of two bytes, the most that v can supply.
    uint8_t d[8];
    int n = 0;
    for (int i = 0; i < (verb == OV_WRITE ? count : 1); i++) {
        // Checked before the narrowing casts: 256 in a one-byte field would otherwise go out as 0.
        if (v[i] > (sizes[i] == 2 ? 0xFFFFu : 0xFFu)) {
            Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter [%s].", who, r->value);
            return -1;
        }
        if (sizes[i] == 2) {
            put16(d + n, v[i]);
            n += 2;
        } else {
            d[n++] = static_cast<uint8_t>(v[i]);
        }
    }
    if (v[0] >= TALLY_START_POINTS) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    if (!tally_panel_message(r, list, static_cast<uint16_t>(verb == OV_WRITE ? cmd | 0x8000 : cmd), d, n))
        return -1;
    return leave(who, list);
}

} // namespace

int commandsetup_enc_tally_startpointaddr(ClientCmdData_t *r, CmdData **list)
{
    static const int sizes[3] = {1, 2, 1};
    return startpoint_row("commandsetup_enc_tally_startpointaddr", r, list, sizes, 3);
}

int commandsetup_enc_tally_startpointtype(ClientCmdData_t *r, CmdData **list)
{
    static const int sizes[2] = {1, 1};
    return startpoint_row("commandsetup_enc_tally_startpointtype", r, list, sizes, 2);
}

int commandsetup_enc_tally_startpointenbl(ClientCmdData_t *r, CmdData **list)
{
    static const int sizes[4] = {1, 1, 1, 1};
    return startpoint_row("commandsetup_enc_tally_startpointenbl", r, list, sizes, 4);
}

// A read sends source and level in three bytes, a write adds destination and destination level for
// six, in the layout that wiring_write uses. It is separate from startpoint_row because a read
// needs two numbers here and the initial read runs over two dimensions.
int commandsetup_enc_tally_wiresetup(ClientCmdData_t *r, CmdData **list)
{
    const char *who = "commandsetup_enc_tally_wiresetup";
    enter(who);
    if (r == nullptr || r->cmdargp == nullptr || list == nullptr)
        return -1;
    uint16_t cmd = r->cmdargp->cmd1;
    OptVerb verb = option_verb(r->cmdid);
    if (verb == OV_REFUSE)
        return -1;
    if (verb == OV_ASSIGN)
        return send_bare(who, r, list, static_cast<uint16_t>(cmd | 0x8000));
    unsigned v[4] = {0, 0, 0, 0};
    // On a read v[2] and v[3] are still 0, so the same width checks serve both cases.
    if (!option_numbers(r->value, v, verb == OV_WRITE ? 4 : 2) || v[0] > 0xFFFF || v[2] > 0xFFFF || v[1] > 0xFF ||
        v[3] > 0xFF) {
        Log_Output(3, LOGMOD_ES_TALLY, "%s: illegal parameter [%s].", who, r->value);
        return -1;
    }
    if (verb == OV_INITREAD) {
        // The loop count covers all source and level pairs, and the sub count gives the number of
        // levels within it.
        gInitReadLoop = TALLY_LEVELS * TALLY_SOURCES;
        gInitReadLoopSub = TALLY_LEVELS;
    }
    uint8_t d[6];
    put16(d, v[0]);
    d[2] = static_cast<uint8_t>(v[1]);
    int n = 3;
    if (verb == OV_WRITE) {
        put16(d + 3, v[2]);
        d[5] = static_cast<uint8_t>(v[3]);
        n = 6;
    }
    if (!tally_panel_message(r, list, static_cast<uint16_t>(verb == OV_WRITE ? cmd | 0x8000 : cmd), d, n))
        return -1;
    return leave(who, list);
}

// ---- reset -------------------------------------------------------------------------------

void es_tally_tables_init()
{
    memset(TallyWireInfo, 0, sizeof TallyWireInfo);
    for (auto &e : TallyWireInfo)
        e.dst_addr = TALLY_NONE;
    memset(TallyEnableInfo, 0, sizeof TallyEnableInfo);
    for (auto &e : TallyEnableInfo)
        e.dst_addr = TALLY_NONE;
    memset(TallyCopyInfo, 0, sizeof TallyCopyInfo);
    for (auto &e : TallyCopyInfo)
        e.from = e.to = TALLY_NONE;
    memset(ParaTallyInfo, 0, sizeof ParaTallyInfo);
    for (auto &e : ParaTallyInfo)
        e.addr = TALLY_NONE;
    memset(SerialTallySrcAssign, 0, sizeof SerialTallySrcAssign);
    for (auto &e : SerialTallySrcAssign)
        e.addr = TALLY_NONE;
    // Reservations from before the reset have to go as well, or New would keep passing over points
    // that are now empty.
    tally_release_pending();
    // With the flags down, the list decoders send nothing until a panel report or a new
    // subscription raises them again.
    IsWiringChanged = IsTallyEnableInfoChanged = IsTallyCopyInfoChanged = IsParaTallyInfoChanged = 0;
    IsSerialTallyInfoDCU1_1Changed = IsSerialTallyInfoDCU1_2Changed = 0;
    IsSerialTallyInfoDCU2_1Changed = IsSerialTallyInfoDCU2_2Changed = IsSerialTallyInfoSCU_Changed = 0;
    es_intlink_tables_init();
}

// ---- rows ----------------------------------------------------------------------------------

namespace {

constexpr uint32_t AREA_TALLY = 0x5000Cu;

constexpr CmdString_t OptSwr1_tbl[] = {
    ktr_row_leaf("Level", AREA_TALLY, 0x0100, 0, commandsetup_enc_tally_byte, nullptr),
    ktr_row_leaf("SrcWidth", AREA_TALLY, 0x0101, 0, commandsetup_enc_tally_short, nullptr),
    ktr_row_leaf("DstWidth", AREA_TALLY, 0x0102, 0, commandsetup_enc_tally_short, nullptr),
    ktr_row_leaf("SrcAddr", AREA_TALLY, 0x0103, 0, commandsetup_enc_tally_short, nullptr),
    ktr_row_leaf("DstAddr", AREA_TALLY, 0x0104, 0, commandsetup_enc_tally_short, nullptr),
    KTR_ROW_END,
};

// Builds the rows of one box, with the command numbers of successive boxes 16 apart: for n = 3
// Level is 0x0220 and Enable 0x0225. The argument must be a plain digit, as it is also pasted into
// the table's name. The two widths take one byte here but use the short encoder in OptSwr1_tbl.
#define EXTBOX_TBL(n)                                                                                            \
    constexpr CmdString_t OptExtBox##n##_tbl[] = {                                                              \
        ktr_row_leaf("Level", AREA_TALLY, 0x0200 + 16 * (n - 1), 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),              \
        ktr_row_leaf("SrcWidth", AREA_TALLY, 0x0201 + 16 * (n - 1), 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),           \
        ktr_row_leaf("DstWidth", AREA_TALLY, 0x0202 + 16 * (n - 1), 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),           \
        ktr_row_leaf("SrcAddr", AREA_TALLY, 0x0203 + 16 * (n - 1), 0, commandsetup_enc_tally_short, nullptr, -1, 0x1),           \
        ktr_row_leaf("DstAddr", AREA_TALLY, 0x0204 + 16 * (n - 1), 0, commandsetup_enc_tally_short, nullptr, -1, 0x1),           \
        ktr_row_leaf("Enable", AREA_TALLY, 0x0205 + 16 * (n - 1), 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),             \
        KTR_ROW_END,                                                                                              \
    };
EXTBOX_TBL(1)
EXTBOX_TBL(2)
EXTBOX_TBL(3)
EXTBOX_TBL(4)
#undef EXTBOX_TBL

} // namespace

// "Engineering Setup@Router/Tally@Group Tally".
const CmdString_t EngSetupV06H02_tbl[] = {
    ktr_row_leaf("Tally Group", AREA_TALLY, 0x1001, 0, sys_enc_tally_groupassign, sys_dec_tally_groupassign, -1, 0x1),
    ktr_row_leaf("S-Bus Tally", AREA_TALLY, 0x1002, 0, pnl_enc_byte_std, pnl_dec_byte_std, -1, 0x1),
    KTR_ROW_END,
};

// "Engineering Setup@Router/Tally@Wiring".
const CmdString_t EngSetupV06H03_tbl[] = {
    ktr_row_leaf("List", 0, 0, 0, sys_enc_tally_wiring_list, sys_dec_tally_wiring_list),
    ktr_row_leaf("New", AREA_TALLY, 0x1200, 0, sys_enc_tally_wiring_new, nullptr),
    ktr_row_leaf("Modify", AREA_TALLY, 0x1200, 0, sys_enc_tally_wiring_modify, nullptr),
    ktr_row_leaf("Delete", AREA_TALLY, 0x1200, 0, sys_enc_tally_wiring_delete, nullptr),
    KTR_ROW_END,
};

// "Engineering Setup@Router/Tally@Tally Enable".
const CmdString_t EngSetupV06H04_tbl[] = {
    ktr_row_leaf("List", AREA_TALLY, 0, 0, sys_enc_tally_enable_list, sys_dec_tally_enable_list),
    ktr_row_leaf("New", AREA_TALLY, 0, 0, sys_enc_tally_enable_new, nullptr),
    ktr_row_leaf("Modify", AREA_TALLY, 0, 0, sys_enc_tally_enable_modify, nullptr),
    ktr_row_leaf("Delete", AREA_TALLY, 0x1100, 0, sys_enc_tally_enable_delete, nullptr),
    KTR_ROW_END,
};

// "Option@Setup@Tally".
const CmdString_t CommandSetupTally_tbl[] = {
    ktr_row_node("Swr1", 0x60001u, OptSwr1_tbl),
    ktr_row_node("ExtBox1", 0x60001u, OptExtBox1_tbl, 0x1),
    ktr_row_node("ExtBox2", 0x60002u, OptExtBox2_tbl, 0x1),
    ktr_row_node("ExtBox3", 0x60003u, OptExtBox3_tbl, 0x1),
    ktr_row_node("ExtBox4", 0x60004u, OptExtBox4_tbl, 0x1),
    ktr_row_leaf("GrpAssign", AREA_TALLY, 0x1001, 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),
    ktr_row_leaf("StartPointAddr", AREA_TALLY, 0x1100, 0, commandsetup_enc_tally_startpointaddr, nullptr, -1, 0x0181),
    ktr_row_leaf("StartPointType", AREA_TALLY, 0x1101, 0, commandsetup_enc_tally_startpointtype, nullptr, -1, 0x0181),
    ktr_row_leaf("StartPointEnbl", AREA_TALLY, 0x1102, 0, commandsetup_enc_tally_startpointenbl, nullptr, -1, 0x0181),
    ktr_row_leaf("Wiring", AREA_TALLY, 0x1200, 0, commandsetup_enc_tally_wiresetup, nullptr, -1, 0x0E81),
    ktr_row_leaf("Copy", AREA_TALLY, 0x1300, 0, commandsetup_enc_tally_datacopy, nullptr, -1, 0x0181),
    ktr_row_leaf("GrpCombine", AREA_TALLY, 0x1003, 0, commandsetup_enc_tally_byte, nullptr, -1, 0x1),
    KTR_ROW_END,
};
