// Register lists of the snapshot rows: the read messages that fill the
// register caches, the subscription bookkeeping (changed bytes and kill
// flags) and the list lines queued straight onto the subscribers' queues.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "varnix/codecs/pnl_setting.h"
#include "varnix/codecs/swr_snap.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/subscription.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"

namespace {

// The lists read unit 1 of the caches (the first switcher).
constexpr int UNIT = 0;

// What a command id asks of a list encoder: raise the flags so that the cached lines go out again,
// send read messages and then raise the flags, end with result 0, or refuse with -1.
enum ListVerb { LV_MARK, LV_READ_MARK, LV_NOTHING, LV_FAIL };

// Adding a subscriber and the first reference raise flags without any read message, so their lines
// come from the caches as they stand; the two read verbs query the devices as well.
ListVerb list_verb(int cmdid)
{
    switch (cmdid) {
    case CMDID_ADD:
    case CMDID_FIRSTREF:
        return LV_MARK;
    case CMDID_READ:
    case CMDID_INITREAD:
        return LV_READ_MARK;
    case CMDID_REMOVE:
    case CMDID_LASTREF:
        return LV_NOTHING;
    default:
        return LV_FAIL;
    }
}

// Expects one of the two wipe kinds: anything other than SS_KIND_WIPE gets the VQE-wipe letter, so
// the callers sort out other kinds first.
uint8_t letter_of(int kind) { return kind == SS_KIND_WIPE ? SS_LETTER_WIPE : SS_LETTER_VQEWIPE; }

int fail_verb(const char *name, const ClientCmdData_t *record)
{
    Log_Output(3, LOGMOD_SS_LIST, "%s: not supported command, cmdid [0x%02X].", name,
               static_cast<unsigned>(record->cmdid));
    return -1;
}

// The verb of a list encoder: true with *v when the encoder goes on; false
// with *result when it ends here (a refused verb: -1, logged; remove and
// the last reference: 0 with the EXIT line).
bool list_goes_on(const char *name, const ClientCmdData_t *record, CmdData **list, ListVerb *v, int *result)
{
    *v = list_verb(record->cmdid);
    // A refused verb leaves the list and the flags untouched and the caller hands back the -1 in
    // *result.
    if (*v == LV_FAIL) {
        *result = fail_verb(name, record);
        return false;
    }
    if (*v == LV_NOTHING) {
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        *result = 0;
        return false;
    }
    return true;
}

// ---- read messages --------------------------------------------------------------

void read_switcher_region(SsList *l, const ClientCmdData_t *record, int region)
{
    // A register is addressed in two ways below: most messages carry the region byte, while labels
    // and the two closing whole-region reads carry the two mask bytes. Region 22 has region byte
    // 13.
    uint8_t rb = ss_region_byte(region);
    uint8_t ma = 0, mb = 0;
    ss_region_masks(region, &ma, &mb);
    bool user = ss_is_user_region(region);
    static const uint8_t groups[] = {SS_OP_DISSOLVE, SS_OP_GPI, SS_OP_AUTOTRANS, SS_OP_DURATION, SS_OP_LABEL,
                                     SS_OP_XPTHOLD};
    // All these messages are the switcher's: one list, one fan-out.
    CmdData *sub = nullptr;
    CmdData *tail = nullptr;
    // Builds each message as a list of its own and links it behind the last one. Keeping the tail
    // avoids walking sub for every one of several hundred nodes; tail and sub must change
    // together, as sub is set only by the first call.
    auto add = [&](uint8_t cmd2, const uint8_t *d, int n) {
        CmdData *one = nullptr;
        ss_swr_node(&one, SS_CMD1_SNAPSHOT, cmd2, d, n);
        if (tail == nullptr)
            sub = one;
        else
            tail->next = one;
        tail = one;
    };
    // Six groups of 99 registers, one extra duration read and two whole-region reads make 597
    // messages before the fan-out; a user region skips auto transition and comes to 498.
    for (uint8_t g : groups) {
        if (g == SS_OP_AUTOTRANS && user)
            continue;
        for (int reg = 1; reg <= SS_SNAP_REGS; reg++) {
            // Zeroed for every register because the label read sends five bytes and sets just
            // three: register, two mask bytes, then two zeros.
            uint8_t d[64] = {};
            int n;
            if (g == SS_OP_LABEL) {
                d[0] = static_cast<uint8_t>(reg);
                d[1] = ma;
                d[2] = mb;
                n = 5;
            } else if (g == SS_OP_XPTHOLD && user) {
                d[0] = static_cast<uint8_t>(reg);
                // A user region's crosspoint-hold read sets bit 0x40 in the region byte and lists
                // 48 codes, 0x2A to 0x59. Bit 0x80 is set on all but the last, so the bytes run
                // 0xAA, 0xAB and so on to 0xD8, then 0x59. With register and region that makes 50
                // bytes.
                d[1] = static_cast<uint8_t>(rb | 0x40);
                for (int i = 0; i < 48; i++)
                    d[2 + i] = static_cast<uint8_t>((0x2A + i) | (i < 47 ? 0x80 : 0));
                n = 50;
            } else {
                d[0] = static_cast<uint8_t>(reg);
                d[1] = rb;
                n = 2;
            }
            add(g, d, n);
        }
        // The duration group also reads register 0, which the loop over 1 to 99 leaves out.
        if (g == SS_OP_DURATION) {
            uint8_t d[2] = {0, rb};
            add(g, d, 2);
        }
    }
    uint8_t m[2] = {ma, mb};
    add(SS_OP_REGIONSTATUS, m, 2);
    add(SS_OP_REGIONLOCK, m, 2);
    // The fan-out runs once over the finished sub-list and before the splice, so it sees these
    // switcher messages and none that l already held.
    ktr_update_cmddata_host(record, sub);
    ss_list_splice(l, sub);
}

// Unlike the switcher read, each message here goes through its own host and channel choice inside
// ss_add_vqe. The region is not in the data; it is passed beside it, so the data is the register
// number alone.
void read_vqe_region(SsList *l, const ClientCmdData_t *record, int region)
{
    static const uint16_t subs[] = {SS_VQE_ATTR20, SS_VQE_XPTHOLD, SS_VQE_DISSOLVE, SS_VQE_DURATION, SS_VQE_NAME};
    for (uint16_t s : subs) {
        for (int reg = 1; reg <= SS_SNAP_REGS; reg++) {
            uint8_t d = static_cast<uint8_t>(reg);
            ss_add_vqe(l, record, region, SS_VQE_READ, s, &d, 1);
        }
        // As for the switcher, duration is asked for register 0 too, after registers 1 to 99.
        if (s == SS_VQE_DURATION) {
            uint8_t d = 0;
            ss_add_vqe(l, record, region, SS_VQE_READ, s, &d, 1);
        }
    }
    ss_add_vqe(l, record, region, SS_VQE_READ, SS_VQE_BANKSTATUS, nullptr, 0);
    ss_add_vqe(l, record, region, SS_VQE_READ, SS_VQE_BANKLOCK, nullptr, 0);
}

void read_router_region(SsList *l)
{
    // Router messages are panel messages and take no record, so no fan-out applies. Registers run
    // from 0 here, not 1, which gives 100 reads per command and 300 in all.
    static const uint16_t cmds[] = {SS_RTR_LOCK, SS_RTR_XPT, SS_RTR_LABEL};
    for (uint16_t c : cmds)
        for (int reg = 0; reg <= SS_SNAP_REGS; reg++) {
            // The register number goes out as two bytes, high byte first. The crosspoint read
            // sends all four bytes, the lock and label reads just the first two.
            uint8_t d[4] = {static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), 0, 0xFF};
            ss_add_panel(l, SS_AID_RTR, c, d, c == SS_RTR_XPT ? 4 : 2);
        }
}

// The read messages of a wipe, VQE-wipe or key bank: labels, then the
// whole-bank status and lock.
void read_bank(SsList *l, const ClientCmdData_t *record, const uint8_t addr[2], int regs)
{
    // addr is the region byte with bit 0x40 set, then the letter of the kind. Wipe register 1 of
    // region 22 is read with 01 4D 24: 13 | 0x40 is 0x4D. The status and lock reads send addr
    // without a register.
    for (int reg = 1; reg <= regs; reg++) {
        uint8_t d[3] = {static_cast<uint8_t>(reg), addr[0], addr[1]};
        ss_add_swr(l, record, SS_CMD1_SUB, SS_OP_LABEL, d, 3);
    }
    ss_add_swr(l, record, SS_CMD1_SUB, SS_OP_REGIONSTATUS, addr, 2);
    ss_add_swr(l, record, SS_CMD1_SUB, SS_OP_REGIONLOCK, addr, 2);
}

// ---- bookkeeping ----------------------------------------------------------------

void mark_snapshot_region(int region)
{
    // Marking covers the whole region whatever the caches hold. The decoders test these flags for
    // nonzero only, then lower them. region must be 1 to 25, since it is used less one as an
    // index.
    for (int reg = 0; reg < SS_REGISTERS; reg++)
        IsSnapShotAttribChanged[UNIT][region - 1][reg][SS_CHANGED] = 2;
    // The kill flag makes the next decode send KILL ahead of its first register line.
    SnapShotKillFlag[region - 1] = 1;
    // The router region gets no temporary-duration line, so its flag stays as it is.
    if (region != SS_RGN_RTR)
        IsSnapShotTempDuration[UNIT][region - 1] = 1;
}

// changed is one switcher's table, indexed by group, register and flag byte; group must be a valid
// ss_bank_index result, 0 to 7. The list and pattern rows share this routine with their own tables
// and kill flags.
void mark_bank(uint8_t (*changed)[10][3], int *kill, int group)
{
    for (int reg = 0; reg < SS_WIPE_REGS; reg++)
        changed[group][reg][SS_CHANGED] = 2;
    kill[group] = 1;
}

} // namespace

int ktr_enc_ss_list(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_list";
    ss_log_enter(LOGMOD_SS_LIST, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int kind = record->num_arg2;
    // The kind is sorted out before the region is checked, because the bank and key encoders
    // accept fewer regions and do that check themselves. Any other kind, not just
    // SS_KIND_SNAPSHOT, goes on as a snapshot list.
    if (kind == SS_KIND_WIPE)
        return ktr_enc_wipe_ss_list(record, list);
    if (kind == SS_KIND_VQEWIPE)
        return ktr_enc_vqe_ss_list(record, list);
    if (ss_is_key_kind(kind))
        return ktr_enc_key_ss_list(record, list);
    int region = record->num_arg1;
    // A region without a list is not an error to the caller: it is logged, nothing is appended and
    // the result is 0. The check also protects the region - 1 indexes used further down.
    if (record->ea != SS_EA || region < 1 || region > SS_RGN_LAST) {
        Log_Output(3, LOGMOD_SS_LIST, "%s: region [%d] has no register list.", name, region);
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        return 0;
    }
    ListVerb v = LV_FAIL;
    int result = 0;
    if (!list_goes_on(name, record, list, &v, &result))
        return result;
    if (v == LV_READ_MARK) {
        SsList l;
        ss_list_init(&l, list);
        // With the region known to be 1 to 25, switcher regions take 1 to 12 and 22 to 25 and
        // effects regions 13 to 20, which leaves 21, the router, for the last branch.
        if (ss_is_swr_region(region))
            read_switcher_region(&l, record, region);
        else if (ss_is_vqe_region(region))
            read_vqe_region(&l, record, region);
        else
            read_router_region(&l);
    }
    // Reached by both the marking and the reading verbs. The flags go up while the read messages
    // are merely listed, so a decode can send cached lines before any answer has come in.
    mark_snapshot_region(region);
    ss_log_exit(LOGMOD_SS_LIST, name, *list);
    return 0;
}

namespace {

// Common body of the wipe and VQE-wipe list encoders; kind selects the letter in the messages and
// the flag tables, everything else is the same.
int enc_bank_list(const char *name, ClientCmdData_t *record, CmdData **list, int kind)
{
    ss_log_enter(LOGMOD_SS_LIST, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int region = record->num_arg1;
    int group = ss_bank_index(region);
    // group is -1 for user, effects and router regions. It must be refused here, as it indexes the
    // flag tables below.
    if (record->ea != SS_EA || group < 0) {
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        return 0;
    }
    ListVerb v = LV_FAIL;
    int result = 0;
    if (!list_goes_on(name, record, list, &v, &result))
        return result;
    if (v == LV_READ_MARK) {
        SsList l;
        ss_list_init(&l, list);
        uint8_t addr[2] = {static_cast<uint8_t>(ss_region_byte(region) | 0x40), letter_of(kind)};
        read_bank(&l, record, addr, SS_WIPE_REGS);
    }
    if (kind == SS_KIND_WIPE)
        mark_bank(IsWipeSSAttribChanged[UNIT], WipeSSKillFlag, group);
    else
        mark_bank(IsVqeSSAttribChanged[UNIT], VqeSSKillFlag, group);
    ss_log_exit(LOGMOD_SS_LIST, name, *list);
    return 0;
}

} // namespace

int ktr_enc_wipe_ss_list(ClientCmdData_t *record, CmdData **list)
{
    return enc_bank_list("ktr_enc_wipe_ss_list", record, list, SS_KIND_WIPE);
}

int ktr_enc_vqe_ss_list(ClientCmdData_t *record, CmdData **list)
{
    return enc_bank_list("ktr_enc_vqe_ss_list", record, list, SS_KIND_VQEWIPE);
}

int ktr_enc_key_ss_list(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_key_ss_list";
    ss_log_enter(LOGMOD_SS_LIST, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int region = record->num_arg1;
    int kind = record->num_arg2;
    // Key snapshots exist for regions 1 to 4 only, without the Sub halves, so this test is
    // narrower than the one of the wipe banks.
    if (record->ea != SS_EA || region < SS_RGN_PP || region > SS_RGN_ME3 || !ss_is_key_kind(kind)) {
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        return 0;
    }
    ListVerb v = LV_FAIL;
    int result = 0;
    if (!list_goes_on(name, record, list, &v, &result))
        return result;
    int key = kind - SS_KIND_KEY1;
    if (v == LV_READ_MARK) {
        SsList l;
        ss_list_init(&l, list);
        // Regions 1 to 4 are their own region byte. Adding 0x10 to the kind gives the key letter:
        // kinds 2 to 5 become 0x12 to 0x15, matching SS_KEY_LETTER0 and its followers.
        uint8_t addr[2] = {static_cast<uint8_t>(region | 0x40), static_cast<uint8_t>(0x10 + kind)};
        read_bank(&l, record, addr, SS_KEY_REGS);
        // The recall mode is a panel item and is addressed from zero, unlike the switcher messages
        // above: region 2 with kind 4 is sent as 1, 2.
        uint8_t d[2] = {static_cast<uint8_t>(region - 1), static_cast<uint8_t>(key)};
        ss_add_panel(&l, SS_AID_KEYSS, SS_KEYSS_RECALLMODE, d, 2);
    }
    for (int reg = 0; reg < SS_KEY_REGS; reg++)
        IsKeySSAttribChanged[UNIT][region - 1][key][reg][SS_CHANGED] = 2;
    // One flat index for region and key, four keys to a region: region 2 with kind 4 has key 2 and
    // gives 4 * 1 + 2 = 6. The key decoder and ss_key_line rely on the same numbering.
    int ki = 4 * (region - 1) + key;
    KeySSKillFlag[ki] = 1;
    IsKeySSRecallMode[ki] = 1;
    ss_log_exit(LOGMOD_SS_LIST, name, *list);
    return 0;
}

// Works like the wipe list encoder but reads and marks the patterns, which have their own changed
// and kill flags, so a pattern subscription does not disturb the list rows.
int ktr_enc_ss_wipe_patternattr(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_wipe_patternattr";
    ss_log_enter(LOGMOD_SS_LIST, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int kind = record->num_arg2;
    if (kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE) {
        // Other kinds leave one empty node behind.
        cmddata_append(list, nullptr, 0);
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        return 0;
    }
    int region = record->num_arg1;
    int group = ss_bank_index(region);
    if (record->ea != SS_EA || group < 0) {
        ss_log_exit(LOGMOD_SS_LIST, name, *list);
        return 0;
    }
    ListVerb v = LV_FAIL;
    int result = 0;
    if (!list_goes_on(name, record, list, &v, &result))
        return result;
    if (v == LV_READ_MARK) {
        SsList l;
        ss_list_init(&l, list);
        uint8_t cmd1 = kind == SS_KIND_WIPE ? SS_CMD1_WIPEPTN : SS_CMD1_VQEWIPEPTN;
        for (int reg = 1; reg <= SS_WIPE_REGS; reg++) {
            uint8_t d[3] = {static_cast<uint8_t>(reg), static_cast<uint8_t>(ss_region_byte(region) | 0x40),
                            letter_of(kind)};
            // The operation byte 0x00 is really sent; only a negative cmd2 would leave it out of
            // the message.
            ss_add_swr(&l, record, cmd1, 0x00, d, 3);
        }
    }
    if (kind == SS_KIND_WIPE)
        mark_bank(IsWipeSSPtnChanged[UNIT], WipeSSPtnKillFlag, group);
    else
        mark_bank(IsVQEWipeSSPtnChanged[UNIT], VQEWipeSSPtnKillFlag, group);
    ss_log_exit(LOGMOD_SS_LIST, name, *list);
    return 0;
}

// ---- list lines -----------------------------------------------------------------

namespace {

// Appends to a line kept within size; the length so far.
struct Line {
    char *buf;
    // The whole buffer, terminating NUL included, so len can reach size - 1 at most.
    int size;
    int len;
};

void add(Line &l, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void add(Line &l, const char *fmt, ...)
{
    if (l.len >= l.size - 1)
        return;
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(l.buf + l.len, static_cast<size_t>(l.size - l.len), fmt, ap);
    va_end(ap);
    // vsnprintf returns the length the text would have had, so a cut text must be clamped. With
    // size 16, len 12 and n 10, the sum 22 becomes 15, the position of the NUL, and later calls
    // then add nothing.
    if (n > 0)
        l.len = l.len + n < l.size - 1 ? l.len + n : l.size - 1;
}

// A cached name up to its NUL (at most SS_LABEL characters).
int name_len(const char *label) { return static_cast<int>(strnlen(label, SS_LABEL)); }

} // namespace

// Writes seven comma-separated fields: register, name, lock or E, crosspoints, duration, T, GPI.
// Register 3 named Open in region 1, locked, with xpt[0] set, dissolve at 30, auto transition and
// no GPI gives "3,Open,L,A,30,T,". Returns the length, or -1 for arguments out of range.
int ss_snapshot_line(int unit, int region, int reg, char *buf, int size)
{
    if (buf == nullptr || size < 2 || unit < 0 || unit >= SS_SWITCHERS || region < 1 || region > SS_RGN_LAST ||
        reg < 1 || reg > SS_SNAP_REGS)
        return -1;
    const SnapShotAttrib_t &x = SnapShotAttribInfo[unit][region - 1][reg - 1];
    Line l{buf, size, 0};
    buf[0] = '\0';
    add(l, "%u,%.*s", static_cast<unsigned>(reg), name_len(x.label), x.label);
    // An empty register keeps its number and cached name but shows E in place of the lock, and its
    // other cached attributes are not looked at. The commas still make up the seven fields.
    if (x.status[1] == 0) {
        if (ss_is_user_region(region)) {
            add(l, ",E,00000000000000000000,,,");
        } else if (region == SS_RGN_RTR) {
            add(l, ",E,");
            for (int i = 0; i < SS_RTR_DESTS; i++)
                add(l, "00");
            add(l, ",,,");
        } else {
            add(l, ",E,,,,");
        }
        return l.len;
    }
    add(l, x.lock ? ",L," : ",,");
    if (ss_is_user_region(region)) {
        // The first and last crosspoint bytes count with their two low bits only, written as
        // binary digits with bit 1 first: a value of 2 gives "10". The nine bytes between them are
        // two hexadecimal digits each.
        add(l, "%c%c", (x.xpt[0] & 2) ? '1' : '0', (x.xpt[0] & 1) ? '1' : '0');
        for (int i = 1; i <= 9; i++)
            add(l, "%02x", x.xpt[i]);
        add(l, "%c%c", (x.xpt[10] & 2) ? '1' : '0', (x.xpt[10] & 1) ? '1' : '0');
    } else if (ss_is_vqe_region(region)) {
        // One byte stands for all effects crosspoints, so the text is either complete or absent.
        if (x.xpt[0])
            add(l, "FvFkBvBk");
    } else if (region == SS_RGN_RTR) {
        // Destinations are written from the highest down to the first, two hexadecimal digits
        // each, so the first destination ends the field.
        for (int d = SS_RTR_DESTS - 1; d >= 0; d--)
            add(l, "%02x", SnapShotRtrXpt[unit][reg - 1][d]);
    } else {
        static const char *const tokens[10] = {"A", "B", "1", "2", "3", "4", "U1", "U2", "U3", "D2"};
        // The tokens of all set bytes follow each other without a separator: xpt[0], xpt[2] and
        // xpt[6] give "A1U1".
        for (int i = 0; i < 10; i++)
            if (x.xpt[i])
                add(l, "%s", tokens[i]);
    }
    // A duration counts only with dissolve on. Dissolve with duration 0 writes "0", while no
    // dissolve leaves the field empty, so the two stay distinct.
    if (x.dissolve)
        add(l, ",%u", static_cast<unsigned>(x.duration));
    else
        add(l, ",");
    add(l, x.autotrans ? ",T" : ",");
    if (x.gpi)
        add(l, ",%u", static_cast<unsigned>(x.gpi));
    else
        add(l, ",");
    return l.len;
}

namespace {

// The short form used by wipe, VQE-wipe and key registers: number, name and state. Register 2
// named Open gives "2,Open,L" when locked and "2,Open," when not; an empty register ends in E
// whatever its lock says.
int bank_line_of(const BankSSAttrib_t &x, int reg, char *buf, int size)
{
    Line l{buf, size, 0};
    buf[0] = '\0';
    add(l, "%u,%.*s", static_cast<unsigned>(reg), name_len(x.label), x.label);
    if (x.status[1] == 0)
        add(l, ",E");
    else
        add(l, x.lock ? ",L" : ",");
    return l.len;
}

} // namespace

int ss_bank_line(int unit, int kind, int region, int reg, char *buf, int size)
{
    int group = ss_bank_index(region);
    if (buf == nullptr || size < 2 || unit < 0 || unit >= SS_SWITCHERS || group < 0 || reg < 1 ||
        reg > SS_WIPE_REGS || (kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE))
        return -1;
    const BankSSAttrib_t &x =
        kind == SS_KIND_WIPE ? WipeSSAttribInfo[unit][group][reg - 1] : VqeSSAttribInfo[unit][group][reg - 1];
    return bank_line_of(x, reg, buf, size);
}

int ss_key_line(int unit, int key_region, int reg, char *buf, int size)
{
    if (buf == nullptr || size < 2 || unit < 0 || unit >= SS_SWITCHERS || key_region < 0 || key_region > 15 ||
        reg < 1 || reg > SS_KEY_REGS)
        return -1;
    // key_region is the flat index the key encoder builds, taken apart again: 6 is row 1, key 2,
    // that is region 2 and the third key.
    return bank_line_of(KeySSAttribInfo[unit][key_region / 4][key_region % 4][reg - 1], reg, buf, size);
}

// ---- list decoders --------------------------------------------------------------

namespace {

// Queues "path" + line + CR LF for every subscriber of the entry.
void send_line(const char *name, const ClientReqDataQueue_t *entry, const char *path, const char *line)
{
    ss_send_line(LOGMOD_SS_LIST, name, entry, path, line);
}

// The entry's path cut before the first `word`, with `tail` appended;
// false with the log line when the path has no such word.
bool sibling_path(const char *name, const ClientReqDataQueue_t *entry, const char *word, const char *tail,
                  char *out, int size)
{
    // The first occurrence counts, and everything from it on is replaced by tail. With the word
    // List, "A/List#" becomes "A/Temporary Duration#". A result longer than size is cut.
    const char *at = strstr(entry->strp, word);
    if (at == nullptr) {
        Log_Output(3, LOGMOD_SS_LIST, "%s: invalid command [%s].", name, entry->strp);
        return false;
    }
    snprintf(out, static_cast<size_t>(size), "%.*s%s", static_cast<int>(at - entry->strp), entry->strp, tail);
    return true;
}

// The changes of a list are kept per path: several paths may subscribe to
// one region's list (and each to the region's duration, recall mode and
// KILL). The first path decoded in a notification pass takes a change off
// its flag; the change is marked for the pass with the paths told of it,
// so that every other path on the list is told of it once in the same
// pass. Marks of an earlier pass are dropped.
struct PassMark {
    // The address of the flag serves as the identity of the change; it is compared and not read
    // through.
    const void *flag;
    std::vector<const ClientReqDataQueue_t *> told;
};
std::vector<PassMark> Marks;
uint32_t MarksPass = 0;

// The marks of the pass under way (those of an earlier pass are dropped).
std::vector<PassMark> &pass_marks()
{
    // Cleanup happens on the first look in a new pass, so old marks linger until then. Code that
    // touches Marks directly must have called this first.
    if (MarksPass != TallyPass) {
        Marks.clear();
        MarksPass = TallyPass;
    }
    return Marks;
}

// Whether path e is to be told of the change behind flag: raised (the
// caller lowers it) or taken earlier in this pass and not yet told to e.
bool tell_path(const void *flag, bool raised, const ClientReqDataQueue_t *e)
{
    PassMark *m = nullptr;
    for (PassMark &x : pass_marks())
        if (x.flag == flag)
            m = &x;
    // A raised flag is a new change, even if the same flag was already taken in this pass. The
    // told paths are therefore reset to e alone, and the others will be told again.
    if (raised) {
        if (m == nullptr) {
            Marks.push_back(PassMark{flag, {}});
            // Taken after the push because growing the vector may move its elements.
            m = &Marks.back();
        }
        m->told.assign(1, e);
        return true;
    }
    if (m == nullptr)
        return false;
    for (const ClientReqDataQueue_t *p : m->told)
        if (p == e)
            return false;
    m->told.push_back(e);
    return true;
}

// Whether a mark of this pass lies on a flag from lo up to hi.
inline bool marked_in(const void *lo, const void *hi)
{
    // std::less_equal gives a total order over pointers, which the built-in comparison does not
    // promise for addresses in different arrays, and marks may lie on any flag table.
    for (const PassMark &m : pass_marks())
        if (std::less_equal<const void *>()(lo, m.flag) && std::less_equal<const void *>()(m.flag, hi))
            return true;
    return false;
}

// Most flags of most passes are down with no change of theirs taken: that
// case costs a test and a look at the few marks.
template <typename Flag>
inline bool tell_path(Flag *flag, const ClientReqDataQueue_t *e)
{
    if (*flag == 0 && !marked_in(flag, flag))
        return false;
    // The flag is read before it is lowered. If paths A and B share a flag at 2, A gets true and
    // leaves it 0 with a mark; B finds the mark and gets true once; a second call for either gives
    // false.
    bool told = tell_path(static_cast<const void *>(flag), *flag != 0, e);
    *flag = 0;
    return told;
}

// Sends every changed register's line (KILL first when the region's flag
// is up); the number of lines sent. line_of builds register reg's line.
template <typename LineOf>
int send_changed(const char *name, const ClientReqDataQueue_t *entry, uint8_t *changed, int stride, int regs,
                 int *kill, LineOf line_of)
{
    char line[768];
    int sent = 0;
    bool kill_seen = false;
    // With no mark of this pass on the list's flags (each flag is met once
    // here, so a mark made during the scan is behind it), a lowered flag is
    // the one test it was before the marks.
    const bool any_marks = regs > 0 && marked_in(changed, changed + (regs - 1) * stride);
    for (int reg = 1; reg <= regs; reg++) {
        if (!any_marks) {
            // changed points at the first register's flag and stride leads to the next one. The
            // skip may run past the last register, hence the test after it.
            while (reg <= regs && changed[(reg - 1) * stride] == 0)
                reg++;
            if (reg > regs)
                break;
        }
        if (!tell_path(&changed[(reg - 1) * stride], entry))
            continue;
        // The kill flag is looked at once per scan and only when a register has something to tell.
        // Without a changed register it stays raised for a later decode, and KILL is thus ahead of
        // the first line.
        if (!kill_seen) {
            kill_seen = true;
            if (tell_path(kill, entry))
                send_line(name, entry, entry->strp, "KILL");
        }
        // The register's flag is already down at this point, so a line that cannot be built is
        // dropped and not retried. KILL is not counted in sent.
        if (line_of(reg, line, static_cast<int>(sizeof line)) >= 0) {
            send_line(name, entry, entry->strp, line);
            sent++;
        }
    }
    return sent;
}

int finish(const char *name, char *value, int size, int sent)
{
    // A non-empty value tells the notification pass that lines went out
    // (a one-shot subscriber is then done); the decoder sent them itself.
    if (value != nullptr && size > 1)
        snprintf(value, static_cast<size_t>(size), "%s", sent > 0 ? "1" : "");
    Log_Output(0, LOGMOD_SS_LIST, "%s: EXIT", name);
    return 1;
}

bool entry_ok(const ClientReqDataQueue_t *entry) { return entry != nullptr && entry->strp != nullptr; }

int dec_bank(const char *name, int kind, Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    Log_Output(0, LOGMOD_SS_LIST, "%s: ENTER", name);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    // An entry of another kind, or a region without a bank, ends with 0 and an empty value before
    // any flag is touched, so the change stays pending.
    if (!entry_ok(entry) || entry->num_arg2 != kind)
        return 0;
    int group = ss_bank_index(entry->num_arg1);
    if (group < 0)
        return 0;
    bool wipe = kind == SS_KIND_WIPE;
    uint8_t *changed = wipe ? &IsWipeSSAttribChanged[UNIT][group][0][SS_CHANGED]
                            : &IsVqeSSAttribChanged[UNIT][group][0][SS_CHANGED];
    int *kill = wipe ? &WipeSSKillFlag[group] : &VqeSSKillFlag[group];
    int region = entry->num_arg1;
    int sent = send_changed(name, entry, changed, 3, SS_WIPE_REGS, kill, [&](int reg, char *line, int n) {
        const BankSSAttrib_t &x = wipe ? WipeSSAttribInfo[UNIT][group][reg - 1] : VqeSSAttribInfo[UNIT][group][reg - 1];
        // A register that is gone keeps no pattern.
        if (x.status[1] == 0) {
            // Building the line has a side effect: it zeroes the pattern cached for an empty
            // register, which the pattern decoder later reports as 0.
            if (wipe)
                WipeSSPtnInfo[UNIT][group][reg - 1] = 0;
            else
                VQEWipeSSPtnInfo[UNIT][group][reg - 1] = 0;
        }
        return ss_bank_line(UNIT, kind, region, reg, line, n);
    });
    return finish(name, value, size, sent);
}

} // namespace

int ktr_dec_wipe_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_bank("ktr_dec_wipe_ss_list", SS_KIND_WIPE, block, entry, value, size);
}

int ktr_dec_vqe_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    return dec_bank("ktr_dec_vqe_ss_list", SS_KIND_VQEWIPE, block, entry, value, size);
}

int ktr_dec_key_ss_list(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *name = "ktr_dec_key_ss_list";
    Log_Output(0, LOGMOD_SS_LIST, "%s: ENTER", name);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    if (!entry_ok(entry) || !ss_is_key_kind(entry->num_arg2))
        return 0;
    int region = entry->num_arg1;
    if (region < SS_RGN_PP || region > SS_RGN_ME3)
        return 0;
    int key = entry->num_arg2 - SS_KIND_KEY1;
    int ki = 4 * (region - 1) + key;
    int sent = send_changed(name, entry, &IsKeySSAttribChanged[UNIT][region - 1][key][0][SS_CHANGED], 3, SS_KEY_REGS,
                            &KeySSKillFlag[ki],
                            [&](int reg, char *line, int n) { return ss_key_line(UNIT, ki, reg, line, n); });
    // Remembered because tell_path lowers the flag before it is known whether this path can be
    // turned into the recall-mode path.
    int32_t due = IsKeySSRecallMode[ki];
    if (tell_path(&IsKeySSRecallMode[ki], entry)) {
        char path[CMD_ARG_SIZE + 32];
        if (!sibling_path(name, entry, "Attribute", "Attribute@Recall Mode#", path, static_cast<int>(sizeof path))) {
            IsKeySSRecallMode[ki] = due; // kept for a path that can tell it
            return finish(name, value, size, sent);
        }
        int32_t mode = KeySSRecallMode[ki];
        char line[64];
        // The key is named by a one-bit hexadecimal mask, and the mode bits come in the order
        // 0x02, 0x01, 0x04. Index 6 with mode 3 gives "40,true,true,false".
        snprintf(line, sizeof line, "%x,%s,%s,%s", 1u << ki, (mode & 0x02) ? "true" : "false",
                 (mode & 0x01) ? "true" : "false", (mode & 0x04) ? "true" : "false");
        send_line(name, entry, path, line);
        sent++;
    }
    return finish(name, value, size, sent);
}

int ktr_dec_ss_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *name = "ktr_dec_ss_list";
    Log_Output(0, LOGMOD_SS_LIST, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (!entry_ok(entry))
        return -1;
    int kind = entry->num_arg2;
    // The same dispatch as in ktr_enc_ss_list, so an entry is decoded from the caches and flags
    // its encoder marked. This entry point insists on a value buffer, while the bank and key
    // decoders also accept none.
    if (kind == SS_KIND_WIPE)
        return ktr_dec_wipe_ss_list(block, entry, value, size);
    if (kind == SS_KIND_VQEWIPE)
        return ktr_dec_vqe_ss_list(block, entry, value, size);
    if (ss_is_key_kind(kind))
        return ktr_dec_key_ss_list(block, entry, value, size);
    int region = entry->num_arg1;
    if (region < 1 || region > SS_RGN_LAST)
        return finish(name, value, size, 0);
    int sent = send_changed(name, entry, &IsSnapShotAttribChanged[UNIT][region - 1][0][SS_CHANGED], 3, SS_SNAP_REGS,
                            &SnapShotKillFlag[region - 1], [&](int reg, char *line, int n) {
                                return ss_snapshot_line(UNIT, region, reg, line, n);
                            });
    // Saved for the same reason as the recall-mode flag in the key decoder. The duration goes out
    // on its own path after the register lines, and counts as a line even if no register changed.
    uint8_t due = IsSnapShotTempDuration[UNIT][region - 1];
    if (tell_path(&IsSnapShotTempDuration[UNIT][region - 1], entry)) {
        char path[CMD_ARG_SIZE + 32];
        if (!sibling_path(name, entry, "List", "Temporary Duration#", path, static_cast<int>(sizeof path))) {
            IsSnapShotTempDuration[UNIT][region - 1] = due; // kept for a path that can tell it
            return finish(name, value, size, sent);
        }
        char line[16];
        snprintf(line, sizeof line, "%u", static_cast<unsigned>(SnapShotTempDuration[UNIT][region - 1]));
        send_line(name, entry, path, line);
        sent++;
    }
    return finish(name, value, size, sent);
}

int ktr_dec_ss_wipe_patternattr(Clientdmb *, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *name = "ktr_dec_ss_wipe_patternattr";
    Log_Output(0, LOGMOD_SS_LIST, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    if (!entry_ok(entry))
        return -1;
    int kind = entry->num_arg2;
    int group = ss_bank_index(entry->num_arg1);
    if ((kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE) || group < 0)
        return finish(name, value, size, 0);
    bool wipe = kind == SS_KIND_WIPE;
    uint8_t *changed =
        wipe ? &IsWipeSSPtnChanged[UNIT][group][0][SS_CHANGED] : &IsVQEWipeSSPtnChanged[UNIT][group][0][SS_CHANGED];
    int *kill = wipe ? &WipeSSPtnKillFlag[group] : &VQEWipeSSPtnKillFlag[group];
    // Pattern lines are just register and pattern number, such as "3,12". snprintf's length is not
    // negative here, so send_changed sends each one, empty registers included.
    int sent = send_changed(name, entry, changed, 3, SS_WIPE_REGS, kill, [&](int reg, char *line, int n) {
        unsigned ptn = wipe ? WipeSSPtnInfo[UNIT][group][reg - 1] : VQEWipeSSPtnInfo[UNIT][group][reg - 1];
        return snprintf(line, static_cast<size_t>(n), "%u,%u", static_cast<unsigned>(reg), ptn);
    });
    return finish(name, value, size, sent);
}
