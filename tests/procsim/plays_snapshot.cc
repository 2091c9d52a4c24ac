// The switchers' snapshot registers as the simulator plays them: per
// switcher, 99 snapshot registers in each of the 16 switcher regions, the
// wipe and VQE-wipe banks (10 registers) and the key banks (4 registers);
// on the panel the router snapshot registers and the key recall modes.
// Reads are answered from these registers in the layouts the switcher
// mirror decodes; store, recall, lock, copy, move, swap, rename, delete and
// attribute writes change them, and every change is reported as the
// switcher reports it (labels, attributes, status and lock bitmaps,
// current registers).
#include "tests/procsim/plays.h"

#include <array>
#include <cstring>
#include <string>

namespace procsim {

namespace {

// Holds one state per simulator and serves two links from it. Processor-link messages enter
// through snapshot_play, which applies them to each addressed switcher unit and sends them by
// command byte to the snapshot, store and recall, bank or pattern handlers; these change the unit
// first and then let a Reporter encode what it now holds. Panel frames enter through
// snapshot_answer_panel, which serves the router registers and key recall modes in the same state.
// In both protocols the top bit of the command marks a write, and requests that fail a length or
// range check mostly end without an answer.
constexpr uint8_t EA = 0x21;
constexpr int REGS = 99;
constexpr int BANK_REGS = 10;
constexpr int KEY_REGS = 4;
constexpr int REGIONS = 16; // region bytes 1-16
constexpr int RTR_REGS = 100;
constexpr int RTR_DESTS = 128;

// Crosspoint hold items: ten of a mix/effect bank, 60 of a user region.
constexpr uint8_t MeItems[10] = {0x11, 0x12, 0x1A, 0x1C, 0x1E, 0x20, 0x13, 0x14, 0x66, 0x15};
constexpr uint8_t UserFirst = 0x2A, UserLast = 0x65;

// A default-constructed register is what delete and move leave behind. hold has 128 entries
// because item codes are seven bits wide once their flag bit is removed.
struct SnapReg {
    std::string label;
    bool exists = false;
    bool lock = false;
    uint8_t dissolve = 0;
    uint8_t autotrans = 0;
    uint8_t gpi = 0;
    uint16_t duration = 0;
    std::array<uint8_t, 128> hold{}; // by item code
};

// Copy, move and swap carry the whole struct, pattern included, and then clear the lock.
struct BankReg {
    std::string label;
    bool exists = false;
    bool lock = false;
    uint16_t pattern = 0;
};

// temp_duration belongs to register number 0, which only the duration command accepts; regs[0]
// itself stays unused.
struct Region {
    SnapReg regs[REGS + 1]; // 1-99
    uint16_t temp_duration = 0;
};

// Sized for the larger banks; key banks use registers 1-4 of it, and bank_of hands out the size
// that applies. While current is 0 nothing was stored or recalled, and reads of it get no answer.
struct Bank {
    BankReg regs[BANK_REGS + 1];
    uint8_t current = 0;
};

// Two ways of indexing meet here: regions, wipe and vqewipe take the region byte itself and leave
// index 0 unused, while current, stored and recalled take the region byte minus 1. Region byte 5
// is regions[5] but current[4].
struct Unit {
    Region regions[REGIONS + 1];
    Bank wipe[REGIONS + 1];
    Bank vqewipe[REGIONS + 1];
    Bank key[5][4]; // region 1-4, key 0-3
    uint8_t current[16] = {};
    uint8_t stored[16] = {};   // last stored register by region byte
    uint8_t recalled[16] = {}; // last recalled register
    uint8_t mp2 = 0;
};

// In xpt a 0 counts as nothing set, and reads leave such destinations out.
struct RtrReg {
    std::string label;
    bool exists = false;
    bool lock = false;
    uint8_t xpt[RTR_DESTS] = {};
};

struct SnapState : PlayState {
    Unit units[2];
    RtrReg rtr[RTR_REGS];
    uint8_t recall_mode[4][4] = {};
};

// Created on first use. The cast relies on this slot of play_state holding nothing but a
// SnapState.
SnapState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_SNAPSHOT];
    if (!slot)
        slot = std::make_unique<SnapState>();
    return static_cast<SnapState &>(*slot);
}

bool user_byte(int rb) { return rb >= 5 && rb <= 12; }
bool me_byte(int rb) { return (rb >= 1 && rb <= 4) || (rb >= 13 && rb <= 16); }

// Region byte of a two-byte region mask (the lowest region it names), 0 for none.
int region_of_mask(uint8_t a, uint8_t b)
{
    // Mask A is searched completely before mask B, and the first bit found ends the search: A 0x06
    // gives region 2, and A 0x10 with B 0x01 gives 13.
    for (int i = 0; i < 4; i++)
        if (a & (1u << i))
            return i + 1;
    for (int i = 0; i < 4; i++)
        if (a & (0x10u << i))
            return 13 + i;
    for (int i = 0; i < 8; i++)
        if (b & (1u << i))
            return 5 + i;
    return 0;
}

// The reverse of region_of_mask for one region: 14 gives A 0x20 and B 0, 6 gives A 0 and B 0x02. A
// region byte outside 1-16 leaves both masks 0.
void mask_of_region(int rb, uint8_t *a, uint8_t *b)
{
    *a = 0;
    *b = 0;
    if (rb >= 1 && rb <= 4)
        *a = static_cast<uint8_t>(1u << (rb - 1));
    else if (rb >= 13 && rb <= 16)
        *a = static_cast<uint8_t>(0x10u << (rb - 13));
    else if (rb >= 5 && rb <= 12)
        *b = static_cast<uint8_t>(1u << (rb - 5));
}

bool reg_ok(int reg) { return reg >= 1 && reg <= REGS; }

// Encodes the state of one unit into switcher messages. Where a method takes cmd1, callers pass
// 0x08 to answer a read and 0x88 to report a change. It keeps a reference to the simulator, so it
// must not outlive it.
class Reporter {
public:
    Reporter(Sim &sim, int unit) : sim_(sim), unit_(unit) {}
    void send(const Bytes &body) { sim_.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit_), body)); }

    void label(int rb, int reg, const std::string &l, uint8_t cmd1)
    {
        uint8_t a, b;
        mask_of_region(rb, &a, &b);
        Bytes m{EA, cmd1, 0x0D, static_cast<uint8_t>(reg), a, b};
        append(m, l.data(), l.size());
        send(m);
    }
    // cmd2 picks the field that is sent; any value but the three listed returns before the send.
    void value(uint8_t cmd2, int rb, int reg, const SnapReg &r, uint8_t cmd1)
    {
        Bytes m{EA, cmd1, cmd2, static_cast<uint8_t>(reg)};
        switch (cmd2) {
        case 0x02:
            append(m, Bytes{static_cast<uint8_t>(rb), r.dissolve});
            break;
        case 0x03:
            append(m, Bytes{static_cast<uint8_t>(rb), r.gpi});
            break;
        case 0x04:
            append(m, Bytes{static_cast<uint8_t>(rb), r.autotrans});
            break;
        default:
            return;
        }
        send(m);
    }
    void duration(int rb, int reg, uint16_t d, uint8_t cmd1)
    {
        // The duration goes out as decimal digits, hundreds in one byte and tens and units packed
        // in the next: 345 becomes 0x03 0x45. A thousands digit would be dropped.
        send({EA, cmd1, 0x08, static_cast<uint8_t>(reg), static_cast<uint8_t>(rb), static_cast<uint8_t>(d / 100 % 10),
              static_cast<uint8_t>((d / 10 % 10) * 16 + d % 10)});
    }
    void hold(int rb, int reg, const SnapReg &r, uint8_t cmd1)
    {
        // Pairs of item code and value follow the region byte. Bit 0x80 is set on each code but
        // the last, so a user region runs from 0xAA to 0x65 in 60 pairs.
        Bytes m{EA, cmd1, 0x06, static_cast<uint8_t>(reg), static_cast<uint8_t>(rb | 0x40)};
        if (user_byte(rb)) {
            for (int c = UserFirst; c <= UserLast; c++)
                m.insert(m.end(), {static_cast<uint8_t>(c | (c < UserLast ? 0x80 : 0)), r.hold[c]});
        } else {
            for (int i = 0; i < 10; i++)
                m.insert(m.end(), {static_cast<uint8_t>(MeItems[i] | (i < 9 ? 0x80 : 0)), r.hold[MeItems[i]]});
        }
        send(m);
    }
    void bitmaps(int rb, const Region &g)
    {
        uint8_t a, b;
        mask_of_region(rb, &a, &b);
        for (uint8_t cmd2 : {0x80, 0x88}) {
            Bytes m{EA, 0x88, cmd2, a, b};
            // 99 registers need 13 bytes. Register 1 is bit 0 of the first byte, so register 10
            // lands in byte 1 as bit 1 (0x02).
            Bytes bits(13, 0);
            for (int reg = 1; reg <= REGS; reg++) {
                bool on = cmd2 == 0x80 ? g.regs[reg].exists : g.regs[reg].lock;
                if (on)
                    bits[static_cast<size_t>((reg - 1) / 8)] |= static_cast<uint8_t>(1u << ((reg - 1) % 8));
            }
            m.insert(m.end(), bits.begin(), bits.end());
            send(m);
        }
    }
    // Sends the register's own items but not the bitmaps; callers changing a range send those
    // once, after their loop. User regions have no auto-transition item in the report.
    void whole(int rb, int reg, const SnapReg &r)
    {
        label(rb, reg, r.label, 0x88);
        value(0x02, rb, reg, r, 0x88);
        value(0x03, rb, reg, r, 0x88);
        if (!user_byte(rb))
            value(0x04, rb, reg, r, 0x88);
        duration(rb, reg, r.duration, 0x88);
        hold(rb, reg, r, 0x88);
    }
    void current(const Unit &u)
    {
        Bytes m{EA, 0x88, 0x0E};
        // The array goes out as it lies in memory, which is why it is indexed by region byte minus
        // 1.
        append(m, u.current, 16);
        send(m);
    }
    // Bank form: [ea][0xD3][attr][reg][group][kind]...
    void bank_label(uint8_t g, uint8_t kind, int reg, const std::string &l)
    {
        // Bank messages carry 0xD3 both as answers to reads and as reports of changes, so there is
        // no cmd1 parameter here.
        Bytes m{EA, 0xD3, 0x0D, static_cast<uint8_t>(reg), g, kind};
        append(m, l.data(), l.size());
        send(m);
    }
    void bank_bitmaps(uint8_t g, uint8_t kind, const Bank &k, int regs)
    {
        for (uint8_t cmd2 : {0x80, 0x88}) {
            Bytes m{EA, 0xD3, cmd2, g, kind};
            // Rounded up to whole bytes: 10 registers take 2 bytes, 4 registers take 1.
            Bytes bits(static_cast<size_t>((regs + 7) / 8), 0);
            for (int reg = 1; reg <= regs; reg++) {
                bool on = cmd2 == 0x80 ? k.regs[reg].exists : k.regs[reg].lock;
                if (on)
                    bits[static_cast<size_t>((reg - 1) / 8)] |= static_cast<uint8_t>(1u << ((reg - 1) % 8));
            }
            m.insert(m.end(), bits.begin(), bits.end());
            send(m);
        }
    }
    void bank_current(uint8_t g, uint8_t kind, const Bank &k) { send({EA, 0xD3, 0x0E, g, kind, k.current}); }
    void pattern(uint8_t ptn_cmd1, int reg, uint8_t g, uint8_t kind, uint16_t p)
    {
        // The request's cmd1 comes back with its top bit set, and the pattern as four packed
        // decimal digits: 1234 becomes 0x12 0x34.
        send({EA, static_cast<uint8_t>(ptn_cmd1 | 0x80), 0x00, static_cast<uint8_t>(reg), g, kind,
              static_cast<uint8_t>((p / 1000 % 10) * 16 + p / 100 % 10), static_cast<uint8_t>((p / 10 % 10) * 16 + p % 10)});
    }

private:
    Sim &sim_;
    int unit_;
};

// ---- main snapshot registers (cmd1 0x08) ---------------------------------------

void snap_read(Reporter &rp, Unit &u, uint8_t cmd2, const uint8_t *d, size_t n)
{
    switch (cmd2) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x06:
    case 0x08: {
        if (n < 2)
            return;
        // The mask strips flag bits from the region byte, such as the 0x40 that Reporter::hold
        // adds. Register 0 passes this check because the duration read below accepts it.
        int reg = d[0], rb = d[1] & 0x1F;
        if (rb < 1 || rb > REGIONS || reg > REGS)
            return;
        Region &g = u.regions[rb];
        if (cmd2 == 0x08) {
            rp.duration(rb, reg, reg == 0 ? g.temp_duration : g.regs[reg].duration, 0x08);
            return;
        }
        if (reg == 0)
            return;
        if (cmd2 == 0x06)
            rp.hold(rb, reg, g.regs[reg], 0x08);
        else
            rp.value(cmd2, rb, reg, g.regs[reg], 0x08);
        return;
    }
    case 0x0D: {
        if (n < 3 || !reg_ok(d[0]))
            return;
        int rb = region_of_mask(d[1], d[2]);
        if (rb != 0)
            rp.label(rb, d[0], u.regions[rb].regs[d[0]].label, 0x08);
        return;
    }
    case 0x80:
    case 0x88: {
        if (n < 2)
            return;
        int rb = region_of_mask(d[0], d[1]);
        // Either bitmap request is answered with both bitmaps, existence and lock.
        if (rb != 0)
            rp.bitmaps(rb, u.regions[rb]);
        return;
    }
    case 0x0E:
        rp.current(u);
        return;
    default:
        return;
    }
}

// The lock never travels: the target ends up unlocked whatever the source was. Callers have to
// check the target's lock before they call.
void copy_reg(SnapReg &to, const SnapReg &from, bool without_name)
{
    to = from;
    to.lock = false;
    if (without_name)
        to.label.clear();
}

// Each case checks lengths and ranges, changes the unit and then reports the value now held. A
// message that fails a check is dropped without an answer.
void snap_write(Reporter &rp, Unit &u, uint8_t cmd2, const uint8_t *d, size_t n)
{
    switch (cmd2) {
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x06:
    case 0x08: {
        if (n < 3)
            return;
        int reg = d[0], rb = d[1] & 0x1F;
        if (rb < 1 || rb > REGIONS || reg > REGS)
            return;
        Region &g = u.regions[rb];
        if (reg == 0) {
            // Register 0 takes a duration only. The digits are the reverse of Reporter::duration:
            // 0x03 0x45 gives 3 * 100 + 4 * 10 + 5 = 345.
            if (cmd2 == 0x08 && n >= 4) {
                g.temp_duration = static_cast<uint16_t>((d[2] & 0x0F) * 100 + (d[3] >> 4) * 10 + (d[3] & 0x0F));
                rp.duration(rb, 0, g.temp_duration, 0x88);
            }
            return;
        }
        SnapReg &r = g.regs[reg];
        if (cmd2 == 0x02) {
            r.dissolve = d[2];
            rp.value(cmd2, rb, reg, r, 0x88);
        } else if (cmd2 == 0x03) {
            r.gpi = d[2];
            rp.value(cmd2, rb, reg, r, 0x88);
        } else if (cmd2 == 0x04) {
            // This item has its value in d[3], not in d[2] as the two above, so it needs one byte
            // more than the common check ensured.
            if (n < 4)
                return;
            r.autotrans = d[3];
            rp.value(cmd2, rb, reg, r, 0x88);
        } else if (cmd2 == 0x08) {
            if (n < 4)
                return;
            r.duration = static_cast<uint16_t>((d[2] & 0x0F) * 100 + (d[3] >> 4) * 10 + (d[3] & 0x0F));
            rp.duration(rb, reg, r.duration, 0x88);
        } else {
            // Takes as many code and value pairs as the message holds and ignores an odd byte at
            // the end. Masking with 0x7F removes the continuation flag and keeps the index inside
            // the 128 entries. The report then lists all hold items of the region, not just those
            // written.
            for (size_t p = 2; p + 1 < n; p += 2)
                r.hold[d[p] & 0x7F] = d[p + 1];
            rp.hold(rb, reg, r, 0x88);
        }
        return;
    }
    case 0x0D: { // rename: [reg][mask A][mask B][name 8]
        if (n < 3 || !reg_ok(d[0]))
            return;
        int rb = region_of_mask(d[1], d[2]);
        if (rb == 0)
            return;
        // The name ends at the first zero byte or at the end of the message. The length check
        // above keeps n - 3 from wrapping.
        std::string name(reinterpret_cast<const char *>(d + 3), strnlen(reinterpret_cast<const char *>(d + 3), n - 3));
        SnapReg &r = u.regions[rb].regs[d[0]];
        r.label = name;
        rp.label(rb, d[0], r.label, 0x88);
        return;
    }
    case 0x81:
    case 0x86:
    case 0x87: { // [first][last][0][mask A][mask B]
        if (n < 5)
            return;
        int rb = region_of_mask(d[3], d[4]);
        if (rb == 0)
            return;
        Region &g = u.regions[rb];
        // Both ends are included. A last register of 255 stops at 99, and a first register of 0 is
        // passed over by the check inside.
        for (int reg = d[0]; reg <= d[1] && reg <= REGS; reg++) {
            if (!reg_ok(reg))
                continue;
            SnapReg &r = g.regs[reg];
            if (cmd2 == 0x81) {
                if (r.lock)
                    continue; // a locked register is kept
                r = SnapReg();
                rp.whole(rb, reg, r);
            } else {
                // Only the lock bit changes here, and the bitmaps sent after the loop show it, so
                // no item report is needed.
                r.lock = cmd2 == 0x86;
            }
        }
        rp.bitmaps(rb, g);
        return;
    }
    case 0x82:
    case 0x83:
    case 0x84: { // [first][last][dest][mask A][mask B][dest A][dest B][flag]
        if (n < 8)
            return;
        int src = region_of_mask(d[3], d[4]), dst = region_of_mask(d[5], d[6]);
        if (src == 0 || dst == 0)
            return;
        Region &gs = u.regions[src];
        Region &gd = u.regions[dst];
        bool without_name = d[7] == 1;
        // Source and target advance together: first 5, last 7, dest 20 pairs 5 with 20, 6 with 21
        // and 7 with 22. Leaving 1-99 on either side ends the run, while a locked target skips
        // just that pair.
        for (int i = 0; d[0] + i <= d[1]; i++) {
            int s = d[0] + i, t = d[2] + i;
            if (!reg_ok(s) || !reg_ok(t))
                break;
            if (gd.regs[t].lock)
                continue;
            if (cmd2 == 0x84) {
                // The source is saved first because the next line overwrites it and the target
                // still needs its old contents.
                SnapReg a = gs.regs[s];
                copy_reg(gs.regs[s], gd.regs[t], without_name);
                copy_reg(gd.regs[t], a, without_name);
                rp.whole(src, s, gs.regs[s]);
            } else {
                copy_reg(gd.regs[t], gs.regs[s], without_name);
                // A move of a register onto itself must not clear it, since source and target are
                // then the same object.
                if (cmd2 == 0x83 && !(src == dst && s == t)) {
                    gs.regs[s] = SnapReg();
                    rp.whole(src, s, gs.regs[s]);
                }
            }
            rp.whole(dst, t, gd.regs[t]);
        }
        // One pair of bitmaps covers the whole run; when both regions are the same, a second pair
        // would only repeat it.
        rp.bitmaps(src, gs);
        if (dst != src)
            rp.bitmaps(dst, gd);
        return;
    }
    default:
        return;
    }
}

// Store (cmd1 0x00) and recall (0x10) of one region's register.
void store_recall(Reporter &rp, Unit &u, uint8_t cmd1, bool write, const uint8_t *d, size_t n)
{
    bool store = (cmd1 & 0x7F) == 0x00;
    if (!write) { // [mask A][mask B]: the register last stored or recalled
        if (n < 2)
            return;
        int rb = region_of_mask(d[0], d[1]);
        if (rb == 0)
            return;
        // Still 0 when nothing was stored or recalled in this region, and then 0 is what the
        // answer carries.
        uint8_t reg = store ? u.stored[rb - 1] : u.recalled[rb - 1];
        rp.send({EA, static_cast<uint8_t>(cmd1 & 0x7F), reg, d[0], d[1]});
        return;
    }
    if (n < 3 || !reg_ok(d[0]))
        return;
    int rb = region_of_mask(d[1], d[2]);
    if (rb == 0)
        return;
    Region &g = u.regions[rb];
    // A store marks the register as existing and reports it; label, duration and the other items
    // stay as earlier writes left them. A locked register refuses the store, and a recall needs a
    // register that exists; neither refusal is answered.
    if (store) {
        SnapReg &r = g.regs[d[0]];
        if (r.lock)
            return;
        r.exists = true;
        u.stored[rb - 1] = d[0];
        rp.whole(rb, d[0], r);
        rp.bitmaps(rb, g);
    } else {
        if (!g.regs[d[0]].exists)
            return;
        u.recalled[rb - 1] = d[0];
    }
    // Reached only by a store or recall that took effect. The command is echoed with its write
    // bit, and the current registers follow, so they already include this change.
    u.current[rb - 1] = d[0];
    rp.send({EA, static_cast<uint8_t>(cmd1 | 0x80), d[0], d[1], d[2]});
    rp.current(u);
}

// ---- banks (cmd1 0x53, 0x50, 0x51, 0x55, 0x56) ------------------------------------

// The bank of an address [group | 0x40][kind]; null for none. regs: its size.
Bank *bank_of(Unit &u, uint8_t g, uint8_t kind, int *regs)
{
    // Drops the 0x40 flag, so group 0x42 with kind 0x14 gives key[2][2]. regs is written only
    // together with a bank that is found, so callers test the pointer before they use the size.
    int code = g & 0x1F;
    if (kind == 0x24 || kind == 0x25) {
        if (!me_byte(code))
            return nullptr;
        *regs = BANK_REGS;
        return kind == 0x24 ? &u.wipe[code] : &u.vqewipe[code];
    }
    if (kind >= 0x12 && kind <= 0x15 && code >= 1 && code <= 4) {
        *regs = KEY_REGS;
        return &u.key[code][kind - 0x12];
    }
    return nullptr;
}

// Reports one changed register of a bank. A register number outside the bank sends the bitmaps
// alone.
void bank_report(Reporter &rp, uint8_t g, uint8_t kind, Bank &k, int regs, int reg)
{
    if (reg >= 1 && reg <= regs)
        rp.bank_label(g, kind, reg, k.regs[reg].label);
    rp.bank_bitmaps(g, kind, k, regs);
}

void bank_msg(Reporter &rp, Unit &u, uint8_t cmd1, uint8_t cmd2, const uint8_t *d, size_t n)
{
    bool write = (cmd1 & 0x80) != 0;
    int regs = 0;
    // Reads answer only for a bank that exists and, for labels, a register inside it. Group and
    // kind are returned as they came, flag bits included.
    if (!write) {
        if (cmd2 == 0x0D && n >= 3) {
            Bank *k = bank_of(u, d[1], d[2], &regs);
            if (k != nullptr && d[0] >= 1 && d[0] <= regs)
                rp.bank_label(d[1], d[2], d[0], k->regs[d[0]].label);
        } else if ((cmd2 == 0x80 || cmd2 == 0x88) && n >= 2) {
            Bank *k = bank_of(u, d[0], d[1], &regs);
            if (k != nullptr)
                rp.bank_bitmaps(d[0], d[1], *k, regs);
        } else if (cmd2 == 0x0E && n >= 2) {
            Bank *k = bank_of(u, d[0], d[1], &regs);
            if (k != nullptr && k->current != 0)
                rp.bank_current(d[0], d[1], *k);
        }
        return;
    }
    switch (cmd2) {
    case 0x0D: { // [reg][group][kind][name 8]
        if (n < 3)
            return;
        Bank *k = bank_of(u, d[1], d[2], &regs);
        if (k == nullptr || d[0] < 1 || d[0] > regs)
            return;
        // Only group, kind and register number decide whether the name is taken; it ends at the
        // first zero byte or with the message.
        k->regs[d[0]].label.assign(reinterpret_cast<const char *>(d + 3), strnlen(reinterpret_cast<const char *>(d + 3), n - 3));
        rp.bank_label(d[1], d[2], d[0], k->regs[d[0]].label);
        return;
    }
    case 0x81:
    case 0x86:
    case 0x87: { // [first][last][0][group][kind]
        if (n < 5)
            return;
        Bank *k = bank_of(u, d[3], d[4], &regs);
        if (k == nullptr)
            return;
        // Bounded by the bank's own size, so a range of 1-99 on a key bank touches registers 1-4.
        for (int reg = d[0]; reg <= d[1] && reg <= regs; reg++) {
            if (reg < 1)
                continue;
            BankReg &r = k->regs[reg];
            if (cmd2 == 0x81) {
                if (r.lock)
                    continue;
                r = BankReg();
                rp.bank_label(d[3], d[4], reg, r.label);
            } else {
                r.lock = cmd2 == 0x86;
            }
        }
        rp.bank_bitmaps(d[3], d[4], *k, regs);
        return;
    }
    case 0x82:
    case 0x83:
    case 0x84: { // [first][last][dest][src group][src kind][dst group][dst kind][flag]
        if (n < 8)
            return;
        int sregs = 0, dregs = 0;
        Bank *ks = bank_of(u, d[3], d[4], &sregs);
        Bank *kd = bank_of(u, d[5], d[6], &dregs);
        if (ks == nullptr || kd == nullptr)
            return;
        for (int i = 0; d[0] + i <= d[1]; i++) {
            int s = d[0] + i, t = d[2] + i;
            // Each side is checked against its own bank size. Copying wipe registers 1-10 to a key
            // bank from 1 on fills 1-4 and stops at target 5.
            if (s < 1 || s > sregs || t < 1 || t > dregs)
                break;
            if (kd->regs[t].lock)
                continue;
            // The copy is taken before the source is changed and written to the target last. Swap
            // needs this to keep the source's contents, and a move onto the same register survives
            // the clearing for the same reason.
            BankReg a = ks->regs[s];
            if (cmd2 == 0x84) {
                ks->regs[s] = kd->regs[t];
                ks->regs[s].lock = false;
            } else if (cmd2 == 0x83) {
                ks->regs[s] = BankReg();
            }
            kd->regs[t] = a;
            kd->regs[t].lock = false;
            if (d[7] == 1)
                kd->regs[t].label.clear();
            // Unlike the main registers, banks are reported after each pair, label and bitmaps of
            // both sides.
            bank_report(rp, d[3], d[4], *ks, sregs, s);
            bank_report(rp, d[5], d[6], *kd, dregs, t);
        }
        return;
    }
    default:
        return;
    }
}

// Store (0x50) and recall (0x51) of a bank register: [reg][group][kind];
// the read of recall: [group][kind].
void bank_store_recall(Reporter &rp, Unit &u, uint8_t cmd1, const uint8_t *d, size_t n)
{
    int regs = 0;
    bool write = (cmd1 & 0x80) != 0;
    if (!write) {
        // A read of either command gives the bank's current register, and nothing while there is
        // none.
        if (n < 2)
            return;
        Bank *k = bank_of(u, d[0], d[1], &regs);
        if (k != nullptr && k->current != 0)
            rp.bank_current(d[0], d[1], *k);
        return;
    }
    if (n < 3)
        return;
    Bank *k = bank_of(u, d[1], d[2], &regs);
    if (k == nullptr || d[0] < 1 || d[0] > regs)
        return;
    BankReg &r = k->regs[d[0]];
    if ((cmd1 & 0x7F) == 0x50) {
        if (r.lock)
            return;
        r.exists = true;
        bank_report(rp, d[1], d[2], *k, regs, d[0]);
    } else if (!r.exists) {
        return;
    }
    // Stores and recalls both end here, so the register last used in either way is the current
    // one.
    k->current = d[0];
    rp.bank_current(d[1], d[2], *k);
}

void pattern_read(Reporter &rp, Unit &u, uint8_t cmd1, const uint8_t *d, size_t n)
{
    int regs = 0;
    // Patterns are only read here; a write is dropped without an answer.
    if (n < 3 || (cmd1 & 0x80) != 0)
        return;
    Bank *k = bank_of(u, d[1], d[2], &regs);
    if (k == nullptr || d[0] < 1 || d[0] > regs)
        return;
    rp.pattern(cmd1, d[0], d[1], d[2], k->regs[d[0]].pattern);
}

} // namespace

void add_snapshot_items(std::vector<SwrItem> *) {}

// Returns true when the message belongs to this play, whether or not it was well formed or caused
// an answer, so the result says nothing about success.
bool snapshot_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 5 || m[3] != EA)
        return false;
    uint8_t cmd1 = m[4];
    uint8_t c1 = cmd1 & 0x7F;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    // A message for this region whose host byte names no unit counts as handled but changes
    // nothing.
    if (units.empty())
        return true;
    SnapState &st = state(sim);
    // One message can address several units; each keeps its own registers and answers through its
    // own Reporter. Unit numbers start at 1, the array at 0.
    for (int unit : units) {
        Unit &u = st.units[unit - 1];
        Reporter rp(sim, unit);
        const uint8_t *rest = m.data() + 5;
        size_t rn = m.size() - 5;
        switch (c1) {
        case 0x08:
            if (rn < 1)
                break;
            if (cmd1 & 0x80)
                snap_write(rp, u, rest[0], rest + 1, rn - 1);
            else
                snap_read(rp, u, rest[0], rest + 1, rn - 1);
            break;
        case 0x00:
        case 0x10:
            store_recall(rp, u, cmd1, (cmd1 & 0x80) != 0, rest, rn);
            break;
        case 0x09:
            if (rn < 1)
                break;
            // A write without a value byte acts as a read. Both are answered with cmd1 0x09 and
            // the value now held.
            if ((cmd1 & 0x80) && rn >= 2)
                u.mp2 = rest[1];
            rp.send({EA, 0x09, rest[0], u.mp2});
            break;
        case 0x53:
            if (rn >= 1)
                bank_msg(rp, u, cmd1, rest[0], rest + 1, rn - 1);
            break;
        case 0x50:
        case 0x51:
            bank_store_recall(rp, u, cmd1, rest, rn);
            break;
        case 0x55:
        case 0x56:
            // Skips the byte after cmd1, so that pattern_read starts at the register number.
            if (rn >= 1)
                pattern_read(rp, u, cmd1, rest + 1, rn - 1);
            break;
        default:
            break; // key frames and the rest of the region: not played here
        }
    }
    return c1 == 0x08 || c1 == 0x00 || c1 == 0x10 || c1 == 0x09 || c1 == 0x53 || c1 == 0x50 || c1 == 0x51 ||
           c1 == 0x55 || c1 == 0x56;
}

} // namespace procsim

namespace procsim {

namespace {

constexpr uint16_t AID_KEYSS = 11;
constexpr uint16_t AID_RTR = 0x0013;

// Sends label and status together, whichever of the two was asked for or changed.
void rtr_report(Sim &sim, int reg, const RtrReg &r)
{
    Bytes label{static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF)};
    Bytes name(8, 0);
    // Held router labels can be longer than 8 characters, because the rename takes all the bytes
    // it gets; the report cuts them at 8 and fills shorter ones with zeros.
    std::copy(r.label.begin(), r.label.begin() + static_cast<long>(r.label.size() < 8 ? r.label.size() : 8),
              name.begin());
    label.insert(label.end(), name.begin(), name.end());
    sim.send_frame(PANEL_LINK, panel_message(AID_RTR, 0x0000, label));
    uint8_t status = static_cast<uint8_t>((r.exists ? 2 : 0) | (r.lock ? 1 : 0));
    sim.send_frame(PANEL_LINK,
                   panel_message(AID_RTR, 0x0001, {static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), status}));
}

void rtr_xpt(Sim &sim, int reg, int dest, uint8_t v)
{
    sim.send_frame(PANEL_LINK, panel_message(AID_RTR, 0x0007,
                                             {static_cast<uint8_t>(reg >> 8), static_cast<uint8_t>(reg & 0xFF), 0,
                                              static_cast<uint8_t>(dest), v}));
}

} // namespace

// Returns false for frames under 8 bytes and for groups or ids that are not played here. Once a
// frame is recognised, a bad register or a short body still returns true, but without an answer.
bool snapshot_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8)
        return false;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t cmd = static_cast<uint16_t>((f[6] << 8) | f[7]);
    bool write = (cmd & 0x8000) != 0;
    uint16_t id = cmd & 0x7FFF;
    SnapState &st = state(sim);
    const uint8_t *d = f.data() + 8;
    size_t n = f.size() - 8;
    if (group == AID_KEYSS && id == 0x0004) {
        if (n < 2 || d[0] > 3 || d[1] > 3)
            return true;
        // The reference lets the answer show the stored mode in each case, also after a read or a
        // write that is too short.
        uint8_t &mode = st.recall_mode[d[0]][d[1]];
        if (write && n >= 3)
            mode = d[2];
        sim.send_frame(PANEL_LINK, panel_message(AID_KEYSS, 0x0004, {d[0], d[1], mode}));
        return true;
    }
    if (group != AID_RTR)
        return false;
    if (n < 2)
        return true;
    int reg = (d[0] << 8) | d[1];
    if (reg >= RTR_REGS)
        return true;
    if (!write) {
        if (id == 0x0000 || id == 0x0001) {
            rtr_report(sim, reg, st.rtr[reg]);
        } else if (id == 0x0007) {
            // One message for each destination that is set, so a register without crosspoints gets
            // no answer at all.
            for (int dest = 0; dest < RTR_DESTS; dest++)
                if (st.rtr[reg].xpt[dest] != 0)
                    rtr_xpt(sim, reg, dest, st.rtr[reg].xpt[dest]);
        }
        return true;
    }
    switch (id) {
    case 0x0000:
        st.rtr[reg].label.assign(reinterpret_cast<const char *>(d + 2), strnlen(reinterpret_cast<const char *>(d + 2), n - 2));
        rtr_report(sim, reg, st.rtr[reg]);
        break;
    case 0x0001:
        // Only the value 3 locks; any other value unlocks.
        if (n >= 3)
            st.rtr[reg].lock = d[2] == 3;
        rtr_report(sim, reg, st.rtr[reg]);
        break;
    case 0x0007:
        // The range check keeps the destination inside the 128 entries of xpt; a larger one is
        // neither stored nor reported.
        if (n >= 5 && d[3] < RTR_DESTS) {
            st.rtr[reg].xpt[d[3]] = d[4];
            rtr_xpt(sim, reg, d[3], d[4]);
        }
        break;
    case 0x0102: { // delete [first][last]
        if (n < 4)
            break;
        int last = (d[2] << 8) | d[3];
        for (int r = reg; r <= last && r < RTR_REGS; r++) {
            // Register 0 and locked registers are passed over, and the rest of the range is still
            // deleted.
            if (r == 0 || st.rtr[r].lock)
                continue;
            st.rtr[r] = RtrReg();
            rtr_report(sim, r, st.rtr[r]);
        }
        break;
    }
    case 0x0100:
    case 0x0101:
    case 0x0104: { // [first][last][dest][flag]
        if (n < 7)
            break;
        int last = (d[2] << 8) | d[3], dest = (d[4] << 8) | d[5];
        for (int i = 0; reg + i <= last; i++) {
            int s = reg + i, t = dest + i;
            // A locked target ends the whole run here, where the switcher registers skip it and go
            // on. Pairs already handled stay changed.
            if (s >= RTR_REGS || t >= RTR_REGS || s == 0 || t == 0 || st.rtr[t].lock)
                break;
            // Saved first, since swap and move overwrite the source before the target is written.
            RtrReg a = st.rtr[s];
            if (id == 0x0104)
                st.rtr[s] = st.rtr[t];
            else if (id == 0x0101)
                st.rtr[s] = RtrReg();
            st.rtr[t] = a;
            st.rtr[t].lock = false;
            if (d[6] == 1)
                st.rtr[t].label.clear();
            rtr_report(sim, s, st.rtr[s]);
            rtr_report(sim, t, st.rtr[t]);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace procsim
