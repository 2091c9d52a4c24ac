// The simulator's play of the group tally, tally wiring, start points, copy
// sets, parallel and serial tally and the switchers' internal bus link.
//
// The panel keeps the tally setup items (area 0x0C): a write is stored and
// reported back as the panel reports a change; a read is answered with the
// stored value, or with the item's free form (0xFFFF addresses) when it was
// never written. Items are keyed by command and index bytes. The switchers
// keep their internal bus links (setup region, 0x11/0x2A and the link tables
// 0xB2 / 0x31): writes are stored and echoed as status messages, reads of
// what was written answered. The GPI, M/E and key links are plain set-up
// items of the switcher's store, which answers them from the factory.
#include "tests/procsim/plays_tally.h"
#include "tests/procsim/plays.h"

#include <map>
#include <mutex>
#include <vector>

namespace procsim {

namespace {

constexpr uint16_t AID_TALLY = 0x0C;
constexpr uint8_t REGION_SETUP = 0x20;

struct State {
    std::map<std::pair<uint16_t, Bytes>, Bytes> items; // (cmd, index) -> data after the index
    std::map<uint16_t, int> writes;
    std::map<std::pair<int, Bytes>, Bytes> swr; // (unit, [cmd1 cmd2 index]) -> value
};

std::mutex Mu;
std::map<const Sim *, State> States;

State &state(const Sim &sim) { return States[&sim]; }

uint16_t be16(const Bytes &m, size_t at) { return static_cast<uint16_t>((m[at] << 8) | m[at + 1]); }

// Index bytes of a tally item: the read form's data.
size_t index_size(uint16_t cmd)
{
    switch (cmd) {
    case 0x1100:
    case 0x1101:
    case 0x1102:
        return 1;
    case 0x1200:
        return 3;
    case 0x1300:
        return 2;
    case 0x1400:
    case 0x1401:
        return 3;
    default:
        return 0;
    }
}

// The value of an item never written: a free entry.
Bytes free_value(uint16_t cmd)
{
    switch (cmd) {
    case 0x1100:
        return {0xFF, 0xFF, 0};
    case 0x1101:
        return {0};
    case 0x1102:
        return {0, 0, 0};
    case 0x1200:
        return {0xFF, 0xFF, 0};
    case 0x1300:
        return {0xFF, 0xFF, 0xFF, 0xFF};
    case 0x1400:
        return {0xFF, 0xFF, 0, 0};
    case 0x1401:
        return {0};
    case 0x1500:
    case 0x1505:
    case 0x1510:
    case 0x1515:
    case 0x1520:
        return Bytes(256, 0xFF);
    case 0x1501:
    case 0x1506:
    case 0x1511:
    case 0x1516:
    case 0x1521:
        return {0, 0, 0, 0};
    default:
        return {0};
    }
}

bool tally_item(uint16_t cmd)
{
    return cmd == 0x1001 || cmd == 0x1002 || cmd == 0x1003 || (cmd >= 0x1100 && cmd <= 0x1102) || cmd == 0x1200 ||
           cmd == 0x1300 || cmd == 0x1400 || cmd == 0x1401 || (cmd >= 0x1500 && cmd <= 0x1521);
}

} // namespace

bool setup_tally_report(Sim &sim, uint16_t cmd, const Bytes &data)
{
    size_t n = index_size(cmd);
    if (data.size() < n)
        return false;
    {
        std::lock_guard<std::mutex> g(Mu);
        state(sim).items[{cmd, Bytes(data.begin(), data.begin() + static_cast<long>(n))}] =
            Bytes(data.begin() + static_cast<long>(n), data.end());
    }
    return sim.send_frame(PANEL_LINK, panel_message(AID_TALLY, cmd, data));
}

int setup_tally_writes(Sim &sim, uint16_t cmd)
{
    std::lock_guard<std::mutex> g(Mu);
    auto &w = state(sim).writes;
    auto it = w.find(cmd);
    return it == w.end() ? 0 : it->second;
}

bool setup_tally_play(Sim &sim, const Bytes &m)
{
    // [host][3][count][region][cmd1][cmd2][data]
    if (m.size() < 6 || m[3] != REGION_SETUP)
        return false;
    uint8_t c1 = static_cast<uint8_t>(m[4] & 0x7F);
    uint8_t c2 = m[5];
    bool write = (m[4] & 0x80) != 0;
    bool link = c1 == 0x11 && c2 == 0x2A;
    bool table = m[4] == 0xB2 || c1 == 0x31;
    if (!link && !table)
        return false;
    // The key: cmd1 (read form), cmd2 and the index bytes.
    Bytes key;
    Bytes value;
    if (table) {
        // Write [B2][t][0][1][0][e][0][v]; read [31][t][e BE16][0][1].
        if (m[4] == 0xB2 && m.size() >= 12) {
            key = {0x31, m[5], 0, m[9]};
            value = {0, m[11]};
        } else if (c1 == 0x31 && m.size() >= 10) {
            key = {0x31, m[5], m[6], m[7]};
        } else {
            // Other shapes are the plain item store's.
            return false;
        }
    } else {
        if (m.size() < 7)
            return false;
        key = {c1, c2, m[6]};
        if (write)
            value = Bytes(m.begin() + 7, m.end());
    }
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        for (int unit : Sim::units_of_host(m[0])) {
            if (write || m[4] == 0xB2)
                st.swr[{unit, key}] = value;
            auto it = st.swr.find({unit, key});
            if (it == st.swr.end())
                continue;
            Bytes body;
            if (table)
                body = {REGION_SETUP, 0x31, key[1], key[2], key[3], 0, 1};
            else
                body = {REGION_SETUP, c1, c2};
            if (!table)
                body.push_back(key[2]);
            body.insert(body.end(), it->second.begin(), it->second.end());
            out.push_back(swr_message(static_cast<uint8_t>(unit), body));
        }
    }
    for (const Bytes &o : out)
        sim.send_frame(PROC_LINK, o);
    return true;
}

bool setup_tally_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4 || be16(f, 4) != AID_TALLY)
        return false;
    uint16_t cmd = static_cast<uint16_t>(be16(f, 6) & 0x7FFF);
    if (!tally_item(cmd))
        return false;
    bool write = (f[6] & 0x80) != 0;
    Bytes d(f.begin() + 8, f.end());
    size_t n = index_size(cmd);
    if (d.size() < n)
        return true;
    Bytes index(d.begin(), d.begin() + static_cast<long>(n));
    Bytes data;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        if (write) {
            st.writes[cmd]++;
            // Assign (the write bit alone) carries no data: nothing to store.
            if (d.size() == n || !sim.answers_tally_writes())
                return true;
            st.items[{cmd, index}] = Bytes(d.begin() + static_cast<long>(n), d.end());
        }
        auto it = st.items.find({cmd, index});
        data = index;
        Bytes v = it != st.items.end() ? it->second : free_value(cmd);
        data.insert(data.end(), v.begin(), v.end());
    }
    sim.send_frame(PANEL_LINK, panel_message(AID_TALLY, cmd, data));
    return true;
}

} // namespace procsim
