// Register commands of the snapshot rows: lock, unlock, copy, move, swap,
// rename and delete of snapshot, wipe, VQE-wipe and key snapshot
// registers, their store and recall, and the current registers.
#include <cstdio>
#include <cstring>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_common.h"

namespace {

// The fields of a register command, checked before anything is built.
struct RegArgs {
    // Source selection, one bit per region with bit 0 for region 1; for the key kinds, one bit per
    // bank. ss_parse_mask reports a refusal as a negative number, so a mask that got through is
    // zero or more.
    long mask;
    int first;
    // Set for range and copy operations only; a rename leaves it zero.
    int last;
    uint8_t name[SS_NAME_SENT];
    // Destination selection of a copy. The builders take only its lowest set bit, through main_of,
    // so one command has one destination.
    long dmask;
    int dreg;
    // Last field of a copy. The builders send it as a byte of 1 when true and 3 when false.
    bool flag;
};

// Groups the operations by the fields they need. The shape decides how many fields
// parse_register_args expects and which byte layout each builder writes, so a new operation of a
// known shape needs an entry in shape_of and in the code tables below.
enum OpShape { OP_NONE, OP_RENAME, OP_RANGE, OP_COPY };

OpShape shape_of(uint8_t op)
{
    switch (op) {
    case SS_OP_LABEL:
        return OP_RENAME;
    case SS_OP_DELETE:
    case SS_OP_LOCK:
    case SS_OP_UNLOCK:
        return OP_RANGE;
    case SS_OP_COPY:
    case SS_OP_MOVE:
    case SS_OP_SWAP:
        return OP_COPY;
    default:
        return OP_NONE;
    }
}

// Parses the value of a put or set: mask (below limit_bits), then by the
// operation's shape. maxreg: the kind's highest register. 0, or -1 with a
// log line.
int parse_register_args(const ClientCmdData_t *record, OpShape shape, int limit_bits, int maxreg, RegArgs *a,
                        const char *caller)
{
    SsFields f;
    if (ss_split_fields(record->value, &f, caller) != 0)
        return -1;
    // A rename has mask, register and name; a range has mask, first and last; a copy has mask,
    // first, last, destination mask, destination register and flag. OP_NONE would also come out as
    // 6, so callers turn it away before parsing.
    int want = shape == OP_RENAME ? 3 : shape == OP_RANGE ? 3 : 6;
    if (f.n != want) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: [%d] fields in [%.64s], [%d] expected, refused.", caller, f.n,
                   record->value, want);
        return -1;
    }
    // Members that the shape never reaches stay zero, such as last, dmask and dreg for a rename.
    memset(a, 0, sizeof *a);
    a->mask = ss_parse_mask(f.f[0], limit_bits, caller);
    if (a->mask < 0)
        return -1;
    // Registers count from 1, so a valid number can't be mistaken for the negative result that
    // reports a refusal.
    long first = ss_parse_number(f.f[1], 1, maxreg, "register", caller);
    if (first < 0)
        return -1;
    a->first = static_cast<int>(first);
    if (shape == OP_RENAME)
        return ss_parse_name(f.f[2], a->name, caller);
    long last = ss_parse_number(f.f[2], 1, maxreg, "last register", caller);
    if (last < 0)
        return -1;
    a->last = static_cast<int>(last);
    if (shape == OP_RANGE)
        return 0;
    a->dmask = ss_parse_mask(f.f[3], limit_bits, caller);
    if (a->dmask < 0)
        return -1;
    long dreg = ss_parse_number(f.f[4], 1, maxreg, "destination register", caller);
    if (dreg < 0)
        return -1;
    a->dreg = static_cast<int>(dreg);
    a->flag = ss_is_true(f.f[5]);
    return 0;
}

// The lowest set bit of a mask plus one (0 for none).
int main_of(long mask)
{
    // Scans upward and stops at the first hit: mask 0x0C has bits 2 and 3 set and gives 3. The
    // result is a one-based region number, which leaves 0 free to mean that no bit is set.
    for (int bit = 0; bit < 32; bit++)
        if (mask & (1L << bit))
            return bit + 1;
    return 0;
}

// The region mask of a read verb (the value may be empty): the mask, or
// 0 when the value names none.
long read_verb_mask(const ClientCmdData_t *record, int limit_bits, const char *caller)
{
    SsFields f;
    // The empty value is tested first, so it never reaches the field splitter. Only the first
    // field counts, and further fields are ignored. An unusable value also ends as 0, which makes
    // the caller's region loop send nothing instead of failing the command.
    if (record->value[0] == '\0' || ss_split_fields(record->value, &f, caller) != 0 || f.n < 1)
        return 0;
    long mask = ss_parse_mask(f.f[0], limit_bits, caller);
    return mask < 0 ? 0 : mask;
}

// The default branch stands for unlock. That holds because vqe_region returns on OP_NONE before it
// gets here, so SS_OP_UNLOCK is the only operation left over.
uint16_t vqe_sub_of(uint8_t op)
{
    switch (op) {
    case SS_OP_COPY:
        return SS_VQE_COPY;
    case SS_OP_MOVE:
        return SS_VQE_MOVE;
    case SS_OP_SWAP:
        return SS_VQE_SWAP;
    case SS_OP_LABEL:
        return SS_VQE_NAME;
    case SS_OP_DELETE:
        return SS_VQE_DELETE;
    case SS_OP_LOCK:
        return SS_VQE_LOCK;
    default:
        return SS_VQE_UNLOCK;
    }
}

// Lock and unlock share the default code SS_RTR_LOCK; router_region tells them apart with the
// third data byte.
uint16_t rtr_cmd_of(uint8_t op)
{
    switch (op) {
    case SS_OP_COPY:
        return SS_RTR_COPY;
    case SS_OP_MOVE:
        return SS_RTR_MOVE;
    case SS_OP_SWAP:
        return SS_RTR_SWAP;
    case SS_OP_LABEL:
        return SS_RTR_LABEL;
    case SS_OP_DELETE:
        return SS_RTR_DELETE;
    default:
        return SS_RTR_LOCK;
    }
}

// High byte first: register 300 is 0x012C and goes out as 0x01, 0x2C. The router messages need two
// bytes per register, while the switcher and effects messages use one.
void put16(uint8_t *p, int v)
{
    p[0] = static_cast<uint8_t>((v >> 8) & 0xFF);
    p[1] = static_cast<uint8_t>(v & 0xFF);
}

// Builds one message for region r. The caller loops over the regions, so a mask with three
// switcher regions gives three messages that differ only in their region mask bytes. A read sends
// the row's operation without data, and neither r nor the parsed fields matter then.
void switcher_region(SsList *l, const ClientCmdData_t *record, int r, uint8_t op, const RegArgs &a, bool write)
{
    if (!write) {
        ss_add_swr(l, record, SS_CMD1_SNAPSHOT, op, nullptr, 0);
        return;
    }
    uint8_t ma = 0, mb = 0;
    ss_region_masks(r, &ma, &mb);
    uint8_t d[16] = {};
    int n = 0;
    switch (shape_of(op)) {
    case OP_RENAME:
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = ma;
        d[2] = mb;
        // The name starts behind the register and the two mask bytes. With 16 bytes in d,
        // SS_NAME_SENT can't exceed 13 unless the buffer grows too.
        memcpy(d + 3, a.name, SS_NAME_SENT);
        n = 3 + SS_NAME_SENT;
        break;
    case OP_RANGE:
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = static_cast<uint8_t>(a.last);
        // A copy has its destination register in this place. A range has none, and the zero keeps
        // the region masks at bytes 3 and 4 in both layouts.
        d[2] = 0;
        d[3] = ma;
        d[4] = mb;
        n = 5;
        break;
    case OP_COPY: {
        uint8_t da = 0, db = 0;
        // The destination is the same for each source region: with mask 0x03 and destination mask
        // 0x04, regions 1 and 2 each send a copy to region 3.
        ss_region_masks(main_of(a.dmask), &da, &db);
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = static_cast<uint8_t>(a.last);
        d[2] = static_cast<uint8_t>(a.dreg);
        d[3] = ma;
        d[4] = mb;
        d[5] = da;
        d[6] = db;
        d[7] = a.flag ? 1 : 3;
        n = 8;
        break;
    }
    case OP_NONE:
        return;
    }
    ss_add_swr(l, record, SS_CMD1_SNAPSHOT | KTR_WRITE, op, d, n);
}

// Builds the effects-processor message for region r. The region goes to ss_add_vqe as an argument
// and is not part of the data, so the data begins directly with the register. Only the destination
// of a copy has to be named in the data.
void vqe_region(SsList *l, const ClientCmdData_t *record, int r, uint8_t op, const RegArgs &a)
{
    uint8_t d[16] = {};
    int n = 0;
    switch (shape_of(op)) {
    case OP_COPY: {
        int dr = main_of(a.dmask);
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = static_cast<uint8_t>(a.last);
        // Sets the channel bit in both halves of the byte. The channel repeats after four regions:
        // SS_RGN_VQE1 + 2 and SS_RGN_VQE1 + 6 both shift by 2 and give 0x44. A destination below
        // SS_RGN_VQE1 would make the shift count negative; ktr_enc_ss_register refuses such a
        // command before calling.
        d[2] = static_cast<uint8_t>(0x11u << ((dr - SS_RGN_VQE1) % 4));
        d[3] = static_cast<uint8_t>(a.dreg);
        d[4] = a.flag ? 1 : 3;
        n = 5;
        break;
    }
    case OP_RENAME:
        d[0] = static_cast<uint8_t>(a.first);
        memcpy(d + 1, a.name, SS_NAME_SENT);
        n = 1 + SS_NAME_SENT;
        break;
    case OP_RANGE:
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = static_cast<uint8_t>(a.last);
        n = 2;
        break;
    case OP_NONE:
        return;
    }
    ss_add_vqe(l, record, r, SS_VQE_WRITE, vqe_sub_of(op), d, n);
}

// Takes no region number, since only SS_RGN_RTR leads here. Writes are panel messages with 16-bit
// register numbers, unlike the switcher messages with their region masks.
void router_region(SsList *l, uint8_t op, const RegArgs &a, bool write)
{
    if (!write) {
        // Any other verb: the area id alone (count 2).
        const uint8_t bare[6] = {HOST_PANEL, CLASS_PANEL, 0, 2, SS_AID_RTR >> 8, SS_AID_RTR & 0xFF};
        ss_add_raw(l, bare, 6);
        return;
    }
    uint8_t d[16] = {};
    uint16_t cmd = static_cast<uint16_t>(SS_PNL_WRITE | rtr_cmd_of(op));
    switch (shape_of(op)) {
    case OP_RENAME:
        put16(d, a.first);
        memcpy(d + 2, a.name, SS_NAME_SENT);
        ss_add_panel(l, SS_AID_RTR, cmd, d, 2 + SS_NAME_SENT);
        break;
    case OP_RANGE:
        // Delete carries first and last in a single message. Lock and unlock carry one register
        // per message and therefore need the loop below.
        if (op == SS_OP_DELETE) {
            put16(d, a.first);
            put16(d + 2, a.last);
            ss_add_panel(l, SS_AID_RTR, cmd, d, 4);
            break;
        }
        // Registers 5 to 7 give three messages, for 5, 6 and 7. The buffer is reused, so both
        // register bytes and the state byte are written again on each pass.
        for (int reg = a.first; reg <= a.last; reg++) {
            put16(d, reg);
            // The state byte that separates the two operations under the shared command code: 3
            // locks and 2 unlocks.
            d[2] = op == SS_OP_LOCK ? 3 : 2;
            ss_add_panel(l, SS_AID_RTR, cmd, d, 3);
        }
        break;
    case OP_COPY:
        put16(d, a.first);
        put16(d + 2, a.last);
        put16(d + 4, a.dreg);
        d[6] = a.flag ? 1 : 3;
        ss_add_panel(l, SS_AID_RTR, cmd, d, 7);
        break;
    case OP_NONE:
        break;
    }
}

} // namespace

// Checks the whole command first and then walks the regions in ascending order, handing each set
// bit to the builder for its type of region. A record for another ea returns 0 without a message;
// an unknown operation or a refused field returns -1 before a message is built.
int ktr_enc_ss_register(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_register";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    if (record->ea != SS_EA) {
        ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
        return 0;
    }
    // Has to come before parsing: for key kinds the mask counts 16 banks instead of regions and
    // the register limit is SS_KEY_REGS, so the checks below would apply the wrong ranges.
    if (ss_is_key_kind(record->num_arg2))
        return ktr_enc_sub_ss_register(record, list);
    uint8_t op = leaf_row_cmd2(record);
    OpShape shape = shape_of(op);
    if (shape == OP_NONE) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: not a register operation, cmd2 [0x%02X].", name, op);
        return -1;
    }
    bool write = leaf_is_write_verb(record->cmdid);
    RegArgs a{};
    if (write) {
        if (parse_register_args(record, shape, SS_RGN_LAST, SS_SNAP_REGS, &a, name) != 0)
            return -1;
        // The channel byte of an effects-processor copy names the
        // destination's channel: the destination must be such a region.
        if (shape == OP_COPY && !ss_is_vqe_region(main_of(a.dmask))) {
            // The rule matters only if a source is an effects region, so the source mask is
            // searched for one. A single hit refuses the whole command, including its switcher and
            // router regions, so a copy is never sent in part.
            for (int r = SS_RGN_VQE1; r <= SS_RGN_VQE8; r++)
                if (a.mask & (1L << (r - 1))) {
                    Log_Output(3, LOGMOD_SS_REGISTER,
                               "%s: destination of an effects-processor copy is region [%d], refused.", name,
                               main_of(a.dmask));
                    return -1;
                }
        }
    } else {
        // Only the mask is filled for a read. The other members keep their zeros, and the read
        // branches of the builders don't look at them.
        a.mask = read_verb_mask(record, SS_RGN_LAST, name);
    }
    SsList l;
    ss_list_init(&l, list);
    int last = 0;
    for (int r = 1; r <= SS_RGN_LAST; r++) {
        if (!(a.mask & (1L << (r - 1))))
            continue;
        if (ss_is_swr_region(r)) {
            switcher_region(&l, record, r, op, a, write);
            last = r;
        } else if (ss_is_vqe_region(r)) {
            // Effects regions have no read message. They are passed over without touching last, so
            // last names only regions for which a builder ran.
            if (write) {
                vqe_region(&l, record, r, op, a);
                last = r;
            }
        } else if (r == SS_RGN_RTR) {
            router_region(&l, op, a, write);
            last = r;
        }
    }
    // A region already set in the record is kept. Otherwise it becomes the last region handled, or
    // the lowest one in the mask if none was: a read that names just one effects region still ends
    // up with that region here.
    if (record->num_arg1 == 0)
        record->num_arg1 = static_cast<uint16_t>(last != 0 ? last : main_of(a.mask));
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

namespace {

// Address of a sub-snapshot register: [region byte | 0x40][letter].
void bank_address(int kind, int bit, uint8_t *addr)
{
    // Four key banks share one region byte. Bit 6 gives 6 / 4 + 1 = 2, so the first byte is 0x42,
    // and 6 % 4 = 2 gives the letter SS_KEY_LETTER0 + 2.
    if (ss_is_key_kind(kind)) {
        addr[0] = static_cast<uint8_t>((bit / 4 + 1) | 0x40);
        addr[1] = static_cast<uint8_t>(SS_KEY_LETTER0 + bit % 4);
        return;
    }
    addr[0] = static_cast<uint8_t>(ss_region_byte(bit + 1) | 0x40);
    addr[1] = kind == SS_KIND_WIPE ? SS_LETTER_WIPE : SS_LETTER_VQEWIPE;
}

// Whether mask bit `bit` names a register bank of the kind.
bool bank_bit(int kind, int bit)
{
    // The lower limit matters: a copy with an empty mask arrives here as bit -1, because main_of
    // returns 0 and the caller subtracts 1.
    if (ss_is_key_kind(kind))
        return bit >= 0 && bit < 16;
    return ss_is_bank_region(bit + 1);
}

} // namespace

// Handles the key, wipe and VQE-wipe kinds, and is also called by ktr_enc_ss_register for key
// kinds. Only write verbs produce messages; a read or another kind returns 0 with nothing added.
int ktr_enc_sub_ss_register(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_sub_ss_register";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    int kind = record->num_arg2;
    bool key = ss_is_key_kind(kind);
    if (record->ea != SS_EA || (!key && kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE) ||
        !leaf_is_write_verb(record->cmdid)) {
        ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
        return 0;
    }
    uint8_t op = leaf_row_cmd2(record);
    OpShape shape = shape_of(op);
    if (shape == OP_NONE) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: not a register operation, cmd2 [0x%02X].", name, op);
        return -1;
    }
    int bits = key ? 16 : SS_RGN_LAST;
    RegArgs a{};
    if (parse_register_args(record, shape, bits, key ? SS_KEY_REGS : SS_WIPE_REGS, &a, name) != 0)
        return -1;
    // Key kinds take a fixed command, so it makes no difference whether they came in directly or
    // through ktr_enc_ss_register. The other kinds use the command of their row.
    uint8_t cmd1 = key ? static_cast<uint8_t>(SS_CMD1_SUB) : leaf_row_cmd1(record);
    cmd1 = static_cast<uint8_t>(cmd1 | KTR_WRITE);
    SsList l;
    ss_list_init(&l, list);
    int last = 0;
    // A copy is one message between one source bank and one destination bank, each the lowest bit
    // of its mask. Further source bits are ignored here, whereas ktr_enc_ss_register sends one
    // copy per source region.
    if (shape == OP_COPY) {
        int src = main_of(a.mask) - 1, dst = main_of(a.dmask) - 1;
        if (!bank_bit(kind, src) || !bank_bit(kind, dst)) {
            Log_Output(3, LOGMOD_SS_REGISTER, "%s: copy between regions [%d] and [%d] has no such registers.", name,
                       src + 1, dst + 1);
            return -1;
        }
        // The layout fills the buffer exactly: three register bytes, two address bytes for the
        // source, two for the destination and the flag byte.
        uint8_t d[8];
        d[0] = static_cast<uint8_t>(a.first);
        d[1] = static_cast<uint8_t>(a.last);
        d[2] = static_cast<uint8_t>(a.dreg);
        bank_address(kind, src, d + 3);
        bank_address(kind, dst, d + 5);
        d[7] = a.flag ? 1 : 3;
        ss_add_swr(&l, record, cmd1, op, d, 8);
        // For keys the record gets the region and not the bank: source bit 9 gives 9 / 4 + 1 = 3.
        last = key ? src / 4 + 1 : src + 1;
    } else {
        for (int bit = 0; bit < bits; bit++) {
            // Bits that name no bank of this kind are skipped without a log line. Only a mask with
            // no usable bit at all is logged after the loop, and the function returns 0 in that
            // case too.
            if (!(a.mask & (1L << bit)) || !bank_bit(kind, bit))
                continue;
            uint8_t d[16] = {};
            int n;
            if (shape == OP_RENAME) {
                d[0] = static_cast<uint8_t>(a.first);
                bank_address(kind, bit, d + 1);
                memcpy(d + 3, a.name, SS_NAME_SENT);
                n = 3 + SS_NAME_SENT;
            } else {
                d[0] = static_cast<uint8_t>(a.first);
                d[1] = static_cast<uint8_t>(a.last);
                d[2] = 0;
                bank_address(kind, bit, d + 3);
                n = 5;
            }
            ss_add_swr(&l, record, cmd1, op, d, n);
            last = key ? bit / 4 + 1 : bit + 1;
        }
        if (last == 0)
            Log_Output(3, LOGMOD_SS_REGISTER, "%s: mask [%lX] names no register bank of kind [%d].", name, a.mask,
                       kind);
    }
    if (record->num_arg1 == 0)
        record->num_arg1 = static_cast<uint16_t>(last);
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

namespace {

// Mask and register of a store or recall; 0, or -1 with a log line.
int parse_mask_register(const ClientCmdData_t *record, int limit_bits, int maxreg, long *mask, int *reg,
                        const char *caller)
{
    SsFields f;
    // The mask is written to the caller's variable before the register is checked, so after -1
    // neither output may be used. Both callers return at once.
    if (ss_split_fields(record->value, &f, caller) != 0)
        return -1;
    if (f.n != 2) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: [%d] fields in [%.64s], 2 expected, refused.", caller, f.n,
                   record->value);
        return -1;
    }
    *mask = ss_parse_mask(f.f[0], limit_bits, caller);
    if (*mask < 0)
        return -1;
    long r = ss_parse_number(f.f[1], 1, maxreg, "register", caller);
    if (r < 0)
        return -1;
    *reg = static_cast<int>(r);
    return 0;
}

} // namespace

int ktr_enc_ss_keystorerecall(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_keystorerecall";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    uint8_t cmd1 = leaf_row_cmd1(record);
    if (record->ea != SS_EA || !ss_is_key_kind(record->num_arg2) || !leaf_is_write_verb(record->cmdid) ||
        (cmd1 != SS_CMD1_SUBSTORE && cmd1 != SS_CMD1_SUBRECALL)) {
        ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
        return 0;
    }
    long mask = 0;
    int reg = 0;
    if (parse_mask_register(record, 16, SS_KEY_REGS, &mask, &reg, name) != 0)
        return -1;
    SsList l;
    ss_list_init(&l, list);
    int last = 0;
    for (int bit = 0; bit < 16; bit++) {
        if (!(mask & (1L << bit)))
            continue;
        // One message per set bit, made of the register and the two address bytes. The -1 takes
        // the place where the register commands pass their operation, since store and recall are
        // told apart by cmd1 alone.
        uint8_t d[3] = {static_cast<uint8_t>(reg), 0, 0};
        // Any key kind would do here, because bank_address treats them alike and derives the
        // address from the bit.
        bank_address(SS_KIND_KEY1, bit, d + 1);
        ss_add_swr(&l, record, static_cast<uint8_t>(cmd1 | KTR_WRITE), -1, d, 3);
        last = bit / 4 + 1;
    }
    if (record->num_arg1 == 0)
        record->num_arg1 = static_cast<uint16_t>(last);
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

int ktr_enc_ss_wipestorerecall(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_wipestorerecall";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    int kind = record->num_arg2;
    uint8_t cmd1 = leaf_row_cmd1(record);
    bool write = leaf_is_write_verb(record->cmdid) && (cmd1 == SS_CMD1_SUBSTORE || cmd1 == SS_CMD1_SUBRECALL);
    // Only a recall row can be read. A read verb on a store row matches neither flag and returns 0
    // without a message.
    bool read = (record->cmdid == CMDID_READ || record->cmdid == CMDID_INITREAD) && cmd1 == SS_CMD1_SUBRECALL;
    if (record->ea != SS_EA || (kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE) || (!write && !read)) {
        ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
        return 0;
    }
    long mask = 0;
    int reg = 0;
    if (write) {
        if (parse_mask_register(record, SS_RGN_LAST, SS_WIPE_REGS, &mask, &reg, name) != 0)
            return -1;
    } else {
        mask = read_verb_mask(record, SS_RGN_LAST, name);
    }
    SsList l;
    ss_list_init(&l, list);
    for (int bit = 0; bit < SS_RGN_LAST; bit++) {
        if (!(mask & (1L << bit)) || !ss_is_bank_region(bit + 1))
            continue;
        // A write puts the register in front of the bank address and uses all three bytes; a read
        // sends only the two address bytes.
        uint8_t d[3];
        if (write) {
            d[0] = static_cast<uint8_t>(reg);
            bank_address(kind, bit, d + 1);
            ss_add_swr(&l, record, static_cast<uint8_t>(cmd1 | KTR_WRITE), -1, d, 3);
        } else {
            bank_address(kind, bit, d);
            ss_add_swr(&l, record, cmd1, -1, d, 2);
        }
    }
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

// Unlike the other store and recall encoders, this one takes its region from num_arg1 and expects
// just the register number in the value. One call therefore gives at most one message.
int ktr_enc_ss_storerecall(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_ss_storerecall";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr || record->cmdargp == nullptr)
        return -1;
    if (record->num_arg2 != SS_KIND_SNAPSHOT) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: register kind [%d] has no store or recall here.", name,
                   record->num_arg2);
        return -1;
    }
    int region = record->num_arg1;
    if (!ss_is_swr_region(region)) {
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: region [%d] has no switcher snapshot registers.", name, region);
        return -1;
    }
    uint8_t ma = 0, mb = 0;
    ss_region_masks(region, &ma, &mb);
    uint8_t cmd1 = leaf_row_cmd1(record);
    SsList l;
    ss_list_init(&l, list);
    switch (record->cmdid) {
    case CMDID_PUT:
    case CMDID_SET: {
        long reg = ss_parse_number(record->value, 1, SS_SNAP_REGS, "register", name);
        if (reg < 0)
            return -1;
        uint8_t d[3] = {static_cast<uint8_t>(reg), ma, mb};
        ss_add_swr(&l, record, static_cast<uint8_t>(cmd1 | KTR_WRITE), -1, d, 3);
        break;
    }
    // These verbs all send the same query, with the region masks and no register.
    // ktr_dec_ss_storerecall expects the register right behind those masks in the answer.
    case CMDID_ADD:
    case CMDID_REMOVE:
    case CMDID_GET:
    case CMDID_READ:
    case CMDID_INITREAD: {
        uint8_t d[2] = {ma, mb};
        ss_add_swr(&l, record, cmd1, -1, d, 2);
        break;
    }
    default:
        Log_Output(3, LOGMOD_SS_REGISTER, "%s: not supported command, cmdid [0x%02X].", name,
                   static_cast<unsigned>(record->cmdid));
        return -1;
    }
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

// Reads the current register of one wipe or VQE-wipe bank. Command and operation are constants and
// not taken from the row, which is why cmdargp isn't checked here as it is in the other encoders.
int ktr_enc_sub_ss_currrentreg(ClientCmdData_t *record, CmdData **list)
{
    static const char *name = "ktr_enc_sub_ss_currrentreg";
    ss_log_enter(LOGMOD_SS_REGISTER, name);
    if (record == nullptr || list == nullptr)
        return -1;
    int kind = record->num_arg2;
    int region = record->num_arg1;
    if (record->ea != SS_EA || record->cmdid != CMDID_READ || (kind != SS_KIND_WIPE && kind != SS_KIND_VQEWIPE) ||
        !ss_is_bank_region(region)) {
        ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
        return 0;
    }
    SsList l;
    ss_list_init(&l, list);
    uint8_t d[2];
    bank_address(kind, region - 1, d);
    ss_add_swr(&l, record, SS_CMD1_SUB, SS_OP_CURRENT, d, 2);
    ss_log_exit(LOGMOD_SS_REGISTER, name, *list);
    return 0;
}

// ---- decoders ------------------------------------------------------------------

namespace {

// Shared result of the decoders that deliver no value. It empties the text and returns 1 without
// looking at the block or the entry, while the two decoders that read an answer return 0 or -1.
int handled(const char *name, char *value, int size)
{
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: ENTER", name);
    if (value != nullptr && size > 0)
        value[0] = '\0';
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: EXIT", name);
    return 1;
}

} // namespace

int ktr_dec_ss_register(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return handled("ktr_dec_ss_register", value, size);
}
int ktr_dec_sub_ss_register(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return handled("ktr_dec_sub_ss_register", value, size);
}
int ktr_dec_ss_keystorerecall(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return handled("ktr_dec_ss_keystorerecall", value, size);
}
int ktr_dec_ss_wipestorerecall(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return handled("ktr_dec_ss_wipestorerecall", value, size);
}
int ktr_dec_sub_ss_currrentreg(Clientdmb *, ClientReqDataQueue_t *, char *value, int size)
{
    return handled("ktr_dec_sub_ss_currrentreg", value, size);
}

int ktr_dec_ss_storerecall(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *name = "ktr_dec_ss_storerecall";
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    // One buffer serves all calls, so calls of this decoder must not overlap.
    // ktr_dec_read_subscribed clears it before each read.
    static unsigned char answer[KTR_ANSWER_SIZE];
    int length = 0;
    int flags = ktr_dec_read_subscribed(block, entry, answer, &length);
    if (flags < 0)
        return -1;
    // Without the send flag and outside tally mode this returns success with an empty text, so a
    // result of 0 alone does not mean that a value was written.
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_SS_REGISTER, "%s: no need to update value.", name);
        return 0;
    }
    // The query is [ea][cmd1][mask A][mask B]; the register follows it.
    if (length < 8)
        return -1;
    // In an answer of 8 bytes this is index 7, the place after host, class, count and the four
    // query bytes.
    snprintf(value, static_cast<size_t>(size), "%u", static_cast<unsigned>(answer[length - 1]));
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: EXIT with value = [%s].", name, value);
    return 0;
}

int ktr_dec_ss_current_register(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size)
{
    static const char *name = "ktr_dec_ss_current_register";
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: ENTER", name);
    if (value == nullptr || size < 1)
        return -1;
    value[0] = '\0';
    static unsigned char answer[KTR_ANSWER_SIZE];
    // No length is asked for, because a fixed run of sixteen bytes is printed. The buffer is
    // cleared before the read, so bytes that were not filled print as 0.
    int flags = ktr_dec_read_subscribed(block, entry, answer, nullptr);
    if (flags < 0)
        return -1;
    if ((flags & MIF_NEEDSEND) == 0 && !TallyMode) {
        Log_Output(0, LOGMOD_SS_REGISTER, "%s: no need to update value.", name);
        return 0;
    }
    // Sixteen bytes follow the address [ea][0x08][0x0E].
    int at = 0;
    // snprintf returns the length it needed, not the length it wrote, so at can pass size when the
    // text is cut. The loop test then stops before size - at turns negative. Sixteen three-digit
    // numbers and fifteen commas take 63 characters, so 64 bytes hold any result.
    for (int i = 0; i < 16 && at < size; i++)
        at += snprintf(value + at, static_cast<size_t>(size - at), i ? ",%u" : "%u",
                       static_cast<unsigned>(answer[KTR_POS_INDEX + i]));
    Log_Output(0, LOGMOD_SS_REGISTER, "%s: EXIT with value = [%s].", name, value);
    return 0;
}
