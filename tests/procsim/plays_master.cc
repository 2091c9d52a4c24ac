// The panel's master snapshots and master timelines (area 15): two banks
// (kind 0 and 1) of 100 registers, each with a label, an attribute byte
// (bit 1 exists, bit 0 locked) and 45 16-bit column values, and the
// current register of each bank. Reads are answered from the registers;
// writes (store, lock, copy, move, swap, delete, rename, current) change
// them and are answered with the items they changed, as the panel reports
// its own changes.
#include "tests/procsim/plays.h"

#include <cstring>
#include <string>

namespace procsim {

namespace {

constexpr uint16_t AID_MASTER = 15;
constexpr int MASTER_REGS = 100;
constexpr int MASTER_COLUMNS = 45;

// A default-constructed register is the empty one: no label, neither flag set, all columns zero.
// Delete and move rely on this when they assign MasterReg{}, so a new field needs a default that
// means empty.
struct MasterReg {
    std::string label;
    bool exists = false;
    bool lock = false;
    uint16_t columns[MASTER_COLUMNS] = {};
};

// The kind byte of a message, 0 or 1, indexes both arrays directly, so it must be checked before
// either is touched.
struct MasterState : PlayState {
    MasterReg regs[2][MASTER_REGS];
    uint16_t current[2] = {};
};

// Creates the registers on first use and keeps them in the Sim's slot, so each Sim has its own
// set. The cast is unchecked: nothing but a MasterState may be stored under PLAY_MASTER.
MasterState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_MASTER];
    if (!slot)
        slot = std::make_unique<MasterState>();
    return static_cast<MasterState &>(*slot);
}

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }
// Reads two bytes unchecked; callers test the payload length first.
int be16(const uint8_t *p) { return (p[0] << 8) | p[1]; }

// The label field is eight bytes whatever the name's length: "AB" goes out as its two characters
// and six zeros, and a longer label is cut.
void send_label(Sim &sim, int kind, int reg, const MasterReg &r)
{
    Bytes d{static_cast<uint8_t>(kind), hi(reg), lo(reg)};
    for (size_t i = 0; i < 8; i++)
        d.push_back(i < r.label.size() ? static_cast<uint8_t>(r.label[i]) : 0);
    sim.send_frame(PANEL_LINK, panel_message(AID_MASTER, 0x0000, d));
}

void send_attribute(Sim &sim, int kind, int reg, const MasterReg &r)
{
    // An existing unlocked register gives 2, an existing locked one 3, and a locked but empty one
    // 1.
    uint8_t attr = static_cast<uint8_t>((r.exists ? 2 : 0) | (r.lock ? 1 : 0));
    sim.send_frame(PANEL_LINK, panel_message(AID_MASTER, 0x0001, {static_cast<uint8_t>(kind), hi(reg), lo(reg), attr}));
}

// The payload is 93 bytes: kind, two bytes of register number and 45 columns of two bytes, high
// byte first.
void send_contents(Sim &sim, int kind, int reg, const MasterReg &r)
{
    Bytes d{static_cast<uint8_t>(kind), hi(reg), lo(reg)};
    for (uint16_t v : r.columns) {
        d.push_back(hi(v));
        d.push_back(lo(v));
    }
    sim.send_frame(PANEL_LINK, panel_message(AID_MASTER, 0x0003, d));
}

void send_register(Sim &sim, int kind, int reg, const MasterReg &r)
{
    send_attribute(sim, kind, reg, r);
    send_label(sim, kind, reg, r);
    send_contents(sim, kind, reg, r);
}

void send_current(Sim &sim, int kind, uint16_t cur)
{
    sim.send_frame(PANEL_LINK, panel_message(AID_MASTER, 0x0006, {static_cast<uint8_t>(kind), hi(cur), lo(cur)}));
}

bool reg_ok(int reg) { return reg >= 0 && reg < MASTER_REGS; }

// Copies, moves or swaps registers first..last onto dest..; flag 1 leaves
// the destination's label as it was.
void transfer(Sim &sim, MasterReg *bank, int kind, uint16_t id, int first, int last, int dest, bool keep_names)
{
    // The whole request is refused, with no answer, if either range leaves the bank. Registers 97
    // to 99 onto 98 would end at 98 + 2 = 100, so nothing is copied.
    if (!reg_ok(first) || !reg_ok(last) || first > last || !reg_ok(dest) || !reg_ok(dest + (last - first)))
        return;
    int n = last - first + 1;
    // Both ranges are copied before any write because they may overlap. Copying 0-2 onto 1-3 in
    // place would spread register 0 over all three destinations.
    MasterReg src[MASTER_REGS];
    MasterReg dst[MASTER_REGS];
    for (int i = 0; i < n; i++) {
        src[i] = bank[first + i];
        dst[i] = bank[dest + i];
    }
    // A locked destination keeps everything. The source's lock is not carried over, so a copy of a
    // locked register arrives unlocked.
    auto put = [&](MasterReg &to, const MasterReg &from) {
        if (to.lock)
            return;
        std::string label = to.label;
        to.exists = from.exists;
        memcpy(to.columns, from.columns, sizeof to.columns);
        to.label = keep_names ? label : from.label;
    };
    for (int i = 0; i < n; i++)
        put(bank[dest + i], src[i]);
    if (id == 0x0101) { // move: the sources that are not destinations become empty
        for (int i = 0; i < n; i++) {
            int s = first + i;
            // Moving 0-2 onto 1 (n = 3) empties only register 0, since 1 and 2 have just received
            // new contents.
            if ((s < dest || s > dest + n - 1) && !bank[s].lock)
                bank[s] = MasterReg{};
        }
    } else if (id == 0x0104) { // swap: the destinations' old contents go to the sources
        for (int i = 0; i < n; i++)
            put(bank[first + i], dst[i]);
    }
    // Walking the bank by number reports a register in both ranges once. Locked registers are
    // reported too, with their unchanged contents.
    for (int r = 0; r < MASTER_REGS; r++)
        if ((r >= first && r <= last) || (r >= dest && r < dest + n))
            send_register(sim, kind, r, bank[r]);
}

} // namespace

// Returns false only for a frame that is too short or of another group. A malformed or unknown
// request of this area still returns true, but gets no answer.
bool master_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8)
        return false;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    if (group != AID_MASTER)
        return false;
    uint16_t cmd = static_cast<uint16_t>((f[6] << 8) | f[7]);
    // The top bit of the command separates writes from reads of the same item: 0x8003 stores
    // contents, 0x0003 reads them.
    bool write = (cmd & 0x8000) != 0;
    uint16_t id = cmd & 0x7FFF;
    const uint8_t *d = f.data() + 8;
    size_t n = f.size() - 8;
    if (n < 1 || d[0] > 1)
        return true; // no kind byte, or a kind the panel does not have
    int kind = d[0];
    MasterState &st = state(sim);
    MasterReg *bank = st.regs[kind];
    if (!write) {
        // Handled before the register check because this read carries only the kind byte.
        if (id == 0x0006) {
            send_current(sim, kind, st.current[kind]);
            return true;
        }
        if (n < 3 || !reg_ok(be16(d + 1)))
            return true;
        int reg = be16(d + 1);
        if (id == 0x0000)
            send_label(sim, kind, reg, bank[reg]);
        else if (id == 0x0001)
            send_attribute(sim, kind, reg, bank[reg]);
        else if (id == 0x0003)
            send_contents(sim, kind, reg, bank[reg]);
        return true;
    }
    switch (id) {
    case 0x0006: // current register
        if (n >= 3 && reg_ok(be16(d + 1))) {
            st.current[kind] = static_cast<uint16_t>(be16(d + 1));
            send_current(sim, kind, st.current[kind]);
        }
        break;
    case 0x0003: // store
        if (n >= 3 && reg_ok(be16(d + 1))) {
            MasterReg &r = bank[be16(d + 1)];
            if (!r.lock) {
                // Columns missing from a short message become zero. With n = 7, columns 0 and 1
                // are read from bytes 3 to 6 and the other 43 are cleared. The label stays as it
                // was.
                for (int c = 0; c < MASTER_COLUMNS; c++)
                    r.columns[c] = static_cast<uint16_t>(3 + 2 * c + 1 < static_cast<int>(n) ? be16(d + 3 + 2 * c) : 0);
                r.exists = true;
            }
            send_register(sim, kind, be16(d + 1), r);
        }
        break;
    case 0x0001: // lock
        if (n >= 4 && reg_ok(be16(d + 1))) {
            MasterReg &r = bank[be16(d + 1)];
            // Only the value 3 locks; any other value unlocks.
            r.lock = d[3] == 3;
            send_attribute(sim, kind, be16(d + 1), r);
        }
        break;
    case 0x0000: // rename
        if (n >= 3 && reg_ok(be16(d + 1))) {
            MasterReg &r = bank[be16(d + 1)];
            // The name ends at the first zero byte, after eight bytes or at the end of the
            // payload, so a message without name bytes clears the label. Renaming does not make an
            // empty register exist.
            if (!r.lock)
                r.label.assign(reinterpret_cast<const char *>(d + 3), strnlen(reinterpret_cast<const char *>(d + 3), n - 3 > 8 ? 8 : n - 3));
            send_label(sim, kind, be16(d + 1), r);
        }
        break;
    case 0x0102: // delete
        if (n >= 5) {
            int first = be16(d + 1), last = be16(d + 3);
            // The range stops at the bank's end: 98 to 105 deletes 98 and 99. A first above last
            // does nothing. Locked registers are kept but still reported.
            for (int r = first; r <= last && reg_ok(r) && reg_ok(first); r++) {
                if (!bank[r].lock)
                    bank[r] = MasterReg{};
                send_register(sim, kind, r, bank[r]);
            }
        }
        break;
    case 0x0100: // copy
    case 0x0101: // move
    case 0x0104: // swap
        if (n >= 8)
            transfer(sim, bank, kind, id, be16(d + 1), be16(d + 3), be16(d + 5), d[7] == 1);
        break;
    default:
        break;
    }
    return true;
}

} // namespace procsim
