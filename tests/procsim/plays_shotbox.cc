// The panel's shotbox registers (application id 13): 99 registers, each
// with a label, an attribute byte (bit 0 locked, bit 1 contents stored) and
// the contents (auto-run byte and 45 slots), and the current register.
// Reads are answered from them; rename, lock, store, recall and current
// writes change them and are answered with the items they changed, as the
// panel reports its own changes. Tests set a register through
// shotbox_set_register.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_shotbox.h"

#include <cstring>
#include <mutex>

namespace procsim {

namespace {

// Keeps the registers in a per-simulator state that one mutex guards, and moves them between panel
// messages and memory. An incoming panel frame is decoded, applied to the state and answered; a
// test's setter is the second way in and ends in the same message builders. Both build their
// messages while holding the lock and send them after releasing it, so the lock is never held
// during a send.
constexpr uint16_t AID_SHOTBOX = 13;
constexpr int REGS = 99;
constexpr int SLOTS = 45;

// Index 0 of regs stays unused so that register numbers index directly; current is 0 until a write
// or recall sets it.
struct ShotboxState : PlayState {
    ShotboxRegister regs[REGS + 1]; // 1-99
    uint16_t current = 0;
};

// The play runs on the simulator thread, the setters on the test's.
std::mutex Mu;

// Creates the state on first use. Callers hold Mu, since both the creation and the returned
// reference are shared between threads.
ShotboxState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_SHOTBOX];
    if (!slot)
        slot = std::make_unique<ShotboxState>();
    return static_cast<ShotboxState &>(*slot);
}

uint8_t hi(int v) { return static_cast<uint8_t>((v >> 8) & 0xFF); }
uint8_t lo(int v) { return static_cast<uint8_t>(v & 0xFF); }
int be16(const uint8_t *p) { return (p[0] << 8) | p[1]; }
bool reg_ok(int reg) { return reg >= 1 && reg <= REGS; }

Bytes label_msg(int reg, const ShotboxRegister &r)
{
    Bytes d{hi(reg), lo(reg)};
    for (size_t i = 0; i < 8; i++)
        d.push_back(i < r.label.size() ? static_cast<uint8_t>(r.label[i]) : 0);
    return panel_message(AID_SHOTBOX, 0x0000, d);
}

Bytes attribute_msg(int reg, const ShotboxRegister &r)
{
    uint8_t attr = static_cast<uint8_t>((r.stored ? 2 : 0) | (r.lock ? 1 : 0));
    return panel_message(AID_SHOTBOX, 0x0001, {hi(reg), lo(reg), attr});
}

Bytes contents_msg(int reg, const ShotboxRegister &r)
{
    // Three bytes for each slot after the register and auto-run bytes make 138 bytes of data, the
    // same layout the store command takes in.
    Bytes d{hi(reg), lo(reg), static_cast<uint8_t>(r.autorun ? 1 : 0)};
    for (int s = 0; s < SLOTS; s++) {
        d.push_back(r.kind[s]);
        d.push_back(hi(r.number[s]));
        d.push_back(lo(r.number[s]));
    }
    return panel_message(AID_SHOTBOX, 0x0002, d);
}

Bytes current_msg(uint16_t cur) { return panel_message(AID_SHOTBOX, 0x0006, {hi(cur), lo(cur)}); }

std::vector<Bytes> register_msgs(int reg, const ShotboxRegister &r)
{
    return {label_msg(reg, r), attribute_msg(reg, r), contents_msg(reg, r)};
}

void send_all(Sim &sim, const std::vector<Bytes> &msgs)
{
    for (const Bytes &m : msgs)
        sim.send_frame(PANEL_LINK, m);
}

} // namespace

bool shotbox_answer_panel(Sim &sim, const Bytes &f)
{
    // The group and command words reach up to f[7], so shorter frames are refused before anything
    // is decoded.
    if (f.size() < 8)
        return false;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    if (group != AID_SHOTBOX)
        return false;
    uint16_t cmd = static_cast<uint16_t>((f[6] << 8) | f[7]);
    bool write = (cmd & 0x8000) != 0;
    uint16_t id = cmd & 0x7FFF;
    const uint8_t *d = f.data() + 8;
    size_t n = f.size() - 8;
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        ShotboxState &st = state(sim);
        if (id == 0x0006) {
            // Zero is accepted besides 1-99. Register 100 leaves the old value, and the answer
            // then carries that old value.
            if (write && n >= 2 && (be16(d) == 0 || reg_ok(be16(d))))
                st.current = static_cast<uint16_t>(be16(d));
            out.push_back(current_msg(st.current));
        } else if (n >= 2 && reg_ok(be16(d))) {
            int reg = be16(d);
            ShotboxRegister &r = st.regs[reg];
            if (!write) {
                if (id == 0x0000)
                    out.push_back(label_msg(reg, r));
                else if (id == 0x0001)
                    out.push_back(attribute_msg(reg, r));
                else if (id == 0x0002)
                    out.push_back(contents_msg(reg, r));
            } else {
                switch (id) {
                case 0x0000: // rename
                    // A locked register keeps its label but is still answered with it. The name
                    // ends at the first zero byte or after 8 bytes; n is at least 2 here, so n - 2
                    // cannot wrap.
                    if (!r.lock)
                        r.label.assign(reinterpret_cast<const char *>(d + 2),
                                       strnlen(reinterpret_cast<const char *>(d + 2), n - 2 > 8 ? 8 : n - 2));
                    out.push_back(label_msg(reg, r));
                    break;
                case 0x0001: // lock
                    if (n >= 3)
                        r.lock = (d[2] & 1) != 0;
                    out.push_back(attribute_msg(reg, r));
                    break;
                case 0x0002: // store: auto run and the 45 slots
                    // With 45 slots n must reach 138: slot index 44 has its kind in d[135] and its
                    // number in d[136] and d[137].
                    if (n >= 3 + 3 * SLOTS && !r.lock) {
                        r.autorun = d[2] != 0;
                        for (int s = 0; s < SLOTS; s++) {
                            r.kind[s] = d[3 + 3 * s];
                            r.number[s] = static_cast<uint16_t>(be16(d + 4 + 3 * s));
                        }
                        r.stored = true;
                    }
                    // Sent also when the store was refused, so the answer shows what the register
                    // really holds.
                    out = register_msgs(reg, r);
                    break;
                case 0x0003: // recall: the register becomes the current one
                    st.current = static_cast<uint16_t>(reg);
                    out.push_back(current_msg(st.current));
                    break;
                default:
                    break;
                }
            }
        }
    }
    send_all(sim, out);
    return true;
}

bool shotbox_set_register(Sim &sim, int reg, const ShotboxRegister &r)
{
    if (!reg_ok(reg))
        return false;
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        ShotboxRegister &x = state(sim).regs[reg];
        x = r;
        if (x.label.size() > 8)
            x.label.resize(8);
        out = register_msgs(reg, x);
    }
    bool ok = true;
    // The send stands before && so that a failed message does not keep the later ones from being
    // tried.
    for (const Bytes &m : out)
        ok = sim.send_frame(PANEL_LINK, m) && ok;
    return ok;
}

ShotboxRegister shotbox_register(Sim &sim, int reg)
{
    std::lock_guard<std::mutex> g(Mu);
    // The register is copied out under the lock; a number outside 1-99 gives a default one.
    return reg_ok(reg) ? state(sim).regs[reg] : ShotboxRegister{};
}

int shotbox_current(Sim &sim)
{
    std::lock_guard<std::mutex> g(Mu);
    return state(sim).current;
}

} // namespace procsim
