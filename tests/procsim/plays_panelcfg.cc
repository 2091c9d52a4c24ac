// Panel Config, external bus link and crosspoint assignment items the simulator plays.
//
// The panel keeps the external link tables (area 0x0C, commands 0x5000 to
// 0x5003): a write is stored and reported back as the panel reports a
// change, a read is answered with the stored entry (255 and 0xFFFF, "not
// assigned", for an entry never written). The switchers keep their
// crosspoint source names and colours (setup region, 0x35 and 0x39) and
// pair assignments (0x30): writes are stored and echoed as status
// messages, reads answered (a colour under 0xB9, the form the switcher
// reports it in); the pair-table controls (0x3C) are taken without an
// answer.
#include "tests/procsim/plays_panelcfg.h"
#include "tests/procsim/plays.h"

#include <array>
#include <map>
#include <mutex>
#include <vector>

namespace procsim {

namespace {

constexpr uint16_t AID_LINK = 0x0C;
constexpr uint8_t REGION_SETUP = 0x20;

struct State {
    std::map<int, Bytes> matrix; // 1-8 -> [src BE16][dst BE16][level]
    std::map<int, Bytes> bus;    // 1-64 -> [matrix][master bus][linked dst][link table]
    std::map<std::pair<int, int>, uint8_t> xpt; // (table, pair) -> linked source
    std::map<std::pair<int, uint16_t>, Bytes> name;   // (unit, signal) -> [class][16 bytes]
    std::map<std::pair<int, uint16_t>, Bytes> colour; // (unit, signal) -> [class][0x01][colour]
    std::map<std::pair<int, uint16_t>, Bytes> pair;   // (unit, pair) -> 6 bytes
};

std::mutex Mu;
std::map<const Sim *, State> States;

State &state(const Sim &sim) { return States[&sim]; }

uint16_t be16(const Bytes &m, size_t at) { return static_cast<uint16_t>((m[at] << 8) | m[at + 1]); }
void put16(Bytes &b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

} // namespace

bool setup_report_xpt_name(Sim &sim, int unit, uint16_t signal, uint8_t cls, const std::string &name)
{
    if (unit != 1 && unit != 2)
        return false;
    Bytes stored{cls};
    for (size_t i = 0; i < 16; i++)
        stored.push_back(i < name.size() ? static_cast<uint8_t>(name[i]) : 0);
    {
        std::lock_guard<std::mutex> g(Mu);
        state(sim).name[{unit, signal}] = stored;
    }
    Bytes body{REGION_SETUP, 0x35, cls};
    put16(body, signal);
    body.insert(body.end(), stored.begin() + 1, stored.end());
    return sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
}

Bytes setup_extlink_bus(Sim &sim, int link)
{
    std::lock_guard<std::mutex> g(Mu);
    auto &b = state(sim).bus;
    auto it = b.find(link);
    return it == b.end() ? Bytes{} : it->second;
}

bool setup_panelcfg_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4 || be16(f, 4) != AID_LINK)
        return false;
    uint16_t cmd = static_cast<uint16_t>(be16(f, 6) & 0x7FFF);
    if (cmd < 0x5000 || cmd > 0x5003)
        return false;
    bool write = (f[6] & 0x80) != 0;
    Bytes d(f.begin() + 8, f.end());
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        if (cmd == 0x5000 && !d.empty() && d[0] >= 1 && d[0] <= 8) {
            if (write && d.size() >= 6)
                st.matrix[d[0]] = Bytes(d.begin() + 1, d.begin() + 6);
            auto it = st.matrix.find(d[0]);
            Bytes v = it != st.matrix.end() ? it->second : Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            Bytes data{d[0]};
            append(data, v);
            out.push_back(panel_message(AID_LINK, 0x5000, data));
        } else if (cmd == 0x5001 && !d.empty() && d[0] >= 1 && d[0] <= 64) {
            if (write && d.size() >= 5)
                st.bus[d[0]] = Bytes(d.begin() + 1, d.begin() + 5);
            auto it = st.bus.find(d[0]);
            Bytes v = it != st.bus.end() ? it->second : Bytes{0xFF, 0xFF, 0xFF, 0xFF};
            Bytes data{d[0]};
            append(data, v);
            out.push_back(panel_message(AID_LINK, 0x5001, data));
        } else if (cmd == 0x5002 && d.size() >= 3 && d[0] >= 1 && d[0] <= 8 && be16(d, 1) >= 1 &&
                   be16(d, 1) <= 128) {
            auto key = std::make_pair(static_cast<int>(d[0]), static_cast<int>(be16(d, 1)));
            if (write && d.size() >= 4)
                st.xpt[key] = d[3];
            auto it = st.xpt.find(key);
            Bytes data(d.begin(), d.begin() + 3);
            data.push_back(it != st.xpt.end() ? it->second : 0xFF);
            out.push_back(panel_message(AID_LINK, 0x5002, data));
        } else if (cmd == 0x5003 && write && !d.empty() && d[0] >= 1 && d[0] <= 8) {
            for (int p = 1; p <= 128; p++) {
                st.xpt[{d[0], p}] = 0xFF;
                Bytes data{d[0]};
                put16(data, static_cast<uint16_t>(p));
                data.push_back(0xFF);
                out.push_back(panel_message(AID_LINK, 0x5002, data));
            }
        } else {
            return false;
        }
    }
    for (const Bytes &m : out)
        sim.send_frame(PANEL_LINK, m);
    return true;
}

bool setup_panelcfg_play(Sim &sim, const Bytes &m)
{
    // [host][3][count][region][cmd1][cmd2][data]
    if (m.size() < 6 || m[3] != REGION_SETUP)
        return false;
    uint8_t cmd1 = static_cast<uint8_t>(m[4] & 0x7F);
    bool write = (m[4] & 0x80) != 0;
    if (cmd1 != 0x35 && cmd1 != 0x39 && cmd1 != 0x30 && cmd1 != 0x3C)
        return false;
    if (cmd1 == 0x3C)
        return true;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    Bytes d(m.begin() + 6, m.end());
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        for (int unit : units) {
            if (cmd1 == 0x35 && d.size() >= 2) {
                uint16_t sig = be16(d, 0);
                if (write && d.size() >= 18)
                    st.name[{unit, sig}] = Bytes{m[5]};
                if (write && d.size() >= 18)
                    st.name[{unit, sig}].insert(st.name[{unit, sig}].end(), d.begin() + 2, d.begin() + 18);
                auto it = st.name.find({unit, sig});
                Bytes v = it != st.name.end() ? it->second : Bytes(17, 0);
                if (it == st.name.end())
                    v[0] = m[5];
                Bytes body{REGION_SETUP, 0x35, v[0]};
                put16(body, sig);
                body.insert(body.end(), v.begin() + 1, v.end());
                out.push_back(swr_message(static_cast<uint8_t>(unit), body));
            } else if (cmd1 == 0x39 && d.size() >= 3) {
                uint16_t sig = be16(d, 0);
                if (write && d.size() >= 4)
                    st.colour[{unit, sig}] = Bytes{m[5], d[2], d[3]};
                auto it = st.colour.find({unit, sig});
                Bytes v = it != st.colour.end() ? it->second : Bytes{m[5], 0x01, 0x00};
                // The switcher reports a colour, asked for or written,
                // under the written form of the item.
                Bytes body{REGION_SETUP, 0xB9, v[0]};
                put16(body, sig);
                body.push_back(v[1]);
                body.push_back(v[2]);
                out.push_back(swr_message(static_cast<uint8_t>(unit), body));
            } else if (cmd1 == 0x30 && d.size() >= 4) {
                uint16_t pair = be16(d, 0);
                if (pair < 1 || pair > 128)
                    continue;
                if (write && d.size() >= 10)
                    st.pair[{unit, pair}] = Bytes(d.begin() + 4, d.begin() + 10);
                auto it = st.pair.find({unit, pair});
                Bytes v = it != st.pair.end() ? it->second : Bytes(6, 0);
                Bytes body{REGION_SETUP, 0x30, 0};
                put16(body, pair);
                put16(body, 1);
                body.insert(body.end(), v.begin(), v.end());
                out.push_back(swr_message(static_cast<uint8_t>(unit), body));
            }
        }
    }
    for (const Bytes &r : out)
        sim.send_frame(PROC_LINK, r);
    return true;
}

} // namespace procsim
