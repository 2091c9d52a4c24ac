// The switcher set-up items played here (region 0x20): the safe-title box
// levels (cmd1 0x02, cmd2 0x80-0x82), the output clip levels (0x11,
// 0x81-0x83) and the input video process levels (0x20, 0x80-0x84), each by
// output or input and read and reported in their absolute form (cmd2 |
// 0x08); the non-drop key bits (0x12/0x07, by M/E) and the key auto drop
// (0x12/0x10, by M/E and key); the self-diagnosis items (0x1B), with the
// operation hours and the board-existence settings (0x1B/0x0A) that the
// panel sets; and the auto-load answers of the panel (0x10/0x0B, 0x0C)
// and the panel's clock (0x48/0x90), which the switcher takes without a
// report. Reads are answered from the values kept, writes change them and
// are reported as the switcher reports a change. The other set-up items
// are the plain store's.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_setup.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint8_t EA = 0x20;

// Data bytes of a self-diagnosis answer after its sub-item, by group
// (groups 7-9 are answered whole, without a sub-item).
constexpr int DiagData[14] = {3, 3, 3, 5, 5, 2, 4, 3, 1, 0, 4, 2, 1, 2};

struct SetupState : PlayState {
    // Per unit: item address (region, cmd1, cmd2, index bytes) -> value.
    std::map<Bytes, Bytes> values[2];
    std::vector<Bytes> autoload[2]; // the panel's auto-load answers
};

std::mutex Mu;

SetupState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_SETUP];
    if (!slot)
        slot = std::make_unique<SetupState>();
    return static_cast<SetupState &>(*slot);
}

// A 16-bit level: cmd1 and the cmd2 range of its absolute form.
bool level_item(uint8_t c1, uint8_t c2)
{
    uint8_t a = c2 | 0x08;
    switch (c1) {
    case 0x02:
        return a >= 0x88 && a <= 0x8A;
    case 0x11:
        return a >= 0x89 && a <= 0x8B;
    case 0x20:
        return a >= 0x88 && a <= 0x8C;
    default:
        return false;
    }
}

// The answer to one message of a played item, or false when the item is
// not played here. out gets the bodies to report.
bool play(SetupState &st, int unit, const Bytes &m, std::vector<Bytes> *out)
{
    uint8_t c1 = m[4] & 0x7F;
    bool write = (m[4] & 0x80) != 0;
    const uint8_t *d = m.data() + 6;
    size_t n = m.size() - 6;
    uint8_t c2 = m[5];
    auto &values = st.values[unit - 1];
    if (level_item(c1, c2)) {
        // [index][16-bit value]; a write without the absolute mark is relative.
        if (n < 1)
            return true;
        Bytes key{EA, c1, static_cast<uint8_t>(c2 | 0x08), d[0]};
        Bytes &v = values[key];
        if (v.size() != 2)
            v = Bytes{0, 0};
        if (write) {
            if (n < 3)
                return true;
            int delta = static_cast<int16_t>((d[1] << 8) | d[2]);
            int now = (c2 & 0x08) ? ((d[1] << 8) | d[2]) : ((v[0] << 8) | v[1]) + delta;
            v = Bytes{static_cast<uint8_t>((now >> 8) & 0xFF), static_cast<uint8_t>(now & 0xFF)};
        }
        Bytes body = key;
        body.insert(body.end(), v.begin(), v.end());
        out->push_back(body);
        return true;
    }
    if (c1 == 0x12 && (c2 == 0x07 || c2 == 0x10)) {
        // Non-drop key: [M/E][byte]; auto drop: [M/E][key][byte].
        size_t index = c2 == 0x07 ? 1 : 2;
        if (n < index)
            return true;
        Bytes key{EA, c1, c2};
        key.insert(key.end(), d, d + index);
        Bytes &v = values[key];
        if (v.size() != 1)
            v = Bytes{0};
        if (write) {
            if (n < index + 1)
                return true;
            v[0] = d[index];
        }
        Bytes body = key;
        body.push_back(v[0]);
        out->push_back(body);
        return true;
    }
    // The panel's clock (0x48/0x90) is set without a report: the switcher
    // keeps no item for it that a report could name.
    if (c1 == 0x48 && write)
        return true;
    if (c1 == 0x10 && (c2 == 0x0B || c2 == 0x0C)) {
        if (write)
            st.autoload[unit - 1].push_back(m);
        return true;
    }
    if (c1 == 0x1B) {
        if (c2 >= 14)
            return true;
        bool whole = c2 >= 7 && c2 <= 9;
        if (!whole && n < 1)
            return true;
        Bytes key{EA, c1, c2};
        if (!whole)
            key.push_back(d[0]);
        size_t width = static_cast<size_t>(DiagData[c2]);
        if (width == 0)
            return true; // the group keeps nothing to answer with
        Bytes &v = values[key];
        if (v.size() != width)
            v = Bytes(width, 0);
        if (write) {
            // Operation hours [item][0][hours]; board existence [item][value].
            if (whole || n < 1 + width)
                return true;
            v.assign(d + 1, d + 1 + width);
        }
        Bytes body = key;
        body.insert(body.end(), v.begin(), v.end());
        out->push_back(body);
        return true;
    }
    return false;
}

} // namespace

void add_setup_items(std::vector<SwrItem> *) {}

bool setup_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 6 || m[3] != EA)
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    bool played = false;
    std::vector<std::pair<int, Bytes>> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        SetupState &st = state(sim);
        for (int unit : units) {
            std::vector<Bytes> bodies;
            played = play(st, unit, m, &bodies);
            for (Bytes &b : bodies)
                out.emplace_back(unit, std::move(b));
        }
    }
    for (const auto &[unit, body] : out)
        sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
    return played;
}

bool setup_autoload_notify(Sim &sim, int unit, bool exist, uint8_t value)
{
    if (unit != 1 && unit != 2)
        return false;
    return sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit),
                                                 {EA, 0x10, static_cast<uint8_t>(exist ? 0x0B : 0x0C), value}));
}

Bytes setup_value(Sim &sim, int unit, const Bytes &address)
{
    std::lock_guard<std::mutex> g(Mu);
    if (unit != 1 && unit != 2)
        return {};
    auto &values = state(sim).values[unit - 1];
    auto it = values.find(address);
    return it == values.end() ? Bytes{} : it->second;
}

bool setup_report(Sim &sim, int unit, const Bytes &address, const Bytes &value)
{
    if (unit != 1 && unit != 2)
        return false;
    {
        std::lock_guard<std::mutex> g(Mu);
        state(sim).values[unit - 1][address] = value;
    }
    Bytes body = address;
    body.insert(body.end(), value.begin(), value.end());
    return sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
}

void setup_set_selfdiag(Sim &sim, int unit, uint8_t group, uint8_t sub, const Bytes &data)
{
    std::lock_guard<std::mutex> g(Mu);
    if ((unit != 1 && unit != 2) || group >= 14)
        return;
    Bytes key{EA, 0x1B, group};
    if (group < 7 || group > 9)
        key.push_back(sub);
    state(sim).values[unit - 1][key] = data;
}

} // namespace procsim
