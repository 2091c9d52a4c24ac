// The simulator's play of the device control units' GPI and serial ports
// (panel area 0x0C) and their test fire (area 0x0B), and of the
// switcher's GPI test fire. The panel keeps every DCU item it is written
// and answers a read or a write with the item's status message (a
// parallel port never written is assigned to no GPI slot); a test fire is
// only recorded, never answered.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_dcu.h"

#include <map>
#include <mutex>
#include <utility>

namespace procsim {

namespace {

constexpr uint16_t AID_DCU = 0x0C;
constexpr uint16_t AID_TESTFIRE = 0x0B;

// Key length (after the command id) and value length of a DCU item, or
// false for a command that is not one.
bool dcu_item(uint16_t cmd, size_t *key, size_t *value)
{
    switch (cmd) {
    case 0x2000:
    case 0x2010:
        *key = 1, *value = 1;
        return true;
    case 0x2400:
    case 0x2410:
        *key = 2, *value = 1;
        return true;
    case 0x2100:
        *key = 1, *value = 8;
        return true;
    case 0x2101:
        *key = 2, *value = 4;
        return true;
    case 0x2500:
        *key = 1, *value = 12;
        return true;
    case 0x3001:
    case 0x3011:
        *key = 1, *value = 16;
        return true;
    case 0x3101:
        *key = 2, *value = 8;
        return true;
    case 0x3100:
        *key = 3, *value = 1;
        return true;
    case 0x300F:
    case 0x301F:
        *key = 0, *value = 30;
        return true;
    default:
        break;
    }
    uint16_t base = static_cast<uint16_t>(cmd & 0xFFEF);
    if (base == 0x3000 || base == 0x3002 || base == 0x3201 || base == 0x3301 || base == 0x3302 ||
        (base >= 0x3401 && base <= 0x3406)) {
        *key = 1, *value = 1;
        return true;
    }
    if (base == 0x3200 || base == 0x3300 || base == 0x3400 || base == 0x3500) {
        *key = 2, *value = 1;
        return true;
    }
    return false;
}

// The value of an item the panel was never written: a parallel port of
// the input or output configuration is not assigned to a GPI slot (0xFF);
// a serial port's disk-recorder type, time-code sense, name mode and frame
// control start on the first word of their tables ("Player", "Zero",
// "Fixed8", "Drop"); every other item is zero.
Bytes unset_value(uint16_t cmd, size_t value)
{
    if (cmd == 0x2000 || cmd == 0x2010 || cmd == 0x2400 || cmd == 0x2410)
        return Bytes(value, 0xFF);
    uint16_t base = static_cast<uint16_t>(cmd & 0xFFEF);
    if (base == 0x3301 || (base >= 0x3401 && base <= 0x3404))
        return Bytes(value, 1);
    return Bytes(value, 0);
}

struct State {
    std::map<std::pair<uint16_t, Bytes>, Bytes> items; // (command, key) -> value
    int panel_testfires = 0;
    int swr_testfires = 0;
};

std::mutex Mu;
std::map<const Sim *, State> States;

State &state(const Sim &sim) { return States[&sim]; }

} // namespace

bool setup_dcu_play(Sim &sim, const Bytes &m)
{
    // The switcher's GPI test fire: [host][3][3][0x23][0x80][port].
    if (m.size() == 6 && m[3] == 0x23 && m[4] == 0x80) {
        std::lock_guard<std::mutex> g(Mu);
        state(sim).swr_testfires++;
        return true;
    }
    return false;
}

bool setup_dcu_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t word = static_cast<uint16_t>((f[6] << 8) | f[7]);
    if (aid == AID_TESTFIRE && word == 0x8005) {
        std::lock_guard<std::mutex> g(Mu);
        state(sim).panel_testfires++;
        return true;
    }
    if (aid != AID_DCU)
        return false;
    uint16_t cmd = static_cast<uint16_t>(word & 0x7FFF);
    bool write = (word & 0x8000) != 0;
    size_t key = 0, value = 0;
    if (!dcu_item(cmd, &key, &value) || f.size() < 8 + key)
        return false;
    Bytes k(f.begin() + 8, f.begin() + 8 + static_cast<long>(key));
    Bytes v;
    {
        std::lock_guard<std::mutex> g(Mu);
        auto &items = state(sim).items;
        auto id = std::make_pair(cmd, k);
        if (write && f.size() == 8 + key + value)
            items[id] = Bytes(f.begin() + 8 + static_cast<long>(key), f.end());
        auto it = items.find(id);
        v = it != items.end() ? it->second : unset_value(cmd, value);
    }
    Bytes data = k;
    data.insert(data.end(), v.begin(), v.end());
    sim.send_frame(PANEL_LINK, panel_message(AID_DCU, cmd, data));
    return true;
}

int setup_dcu_testfires(const Sim &sim, bool panel)
{
    std::lock_guard<std::mutex> g(Mu);
    auto it = States.find(&sim);
    if (it == States.end())
        return 0;
    return panel ? it->second.panel_testfires : it->second.swr_testfires;
}

} // namespace procsim
