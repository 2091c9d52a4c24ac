// System Config, Start Up, Initialize and Install items the simulator plays for the Engineering Setup tree.
#include "tests/procsim/plays_sysconf.h"
#include "tests/procsim/plays.h"

#include <map>
#include <mutex>
#include <vector>

namespace procsim {

namespace {

constexpr uint16_t AID_SYSTEM = 0x0A;
constexpr uint16_t AID_VERSION = 0x0B;

// What one simulator holds for these items. Both arrays are indexed by unit - 1, and a function
// list stays empty until a test sets it.
struct State {
    std::map<uint16_t, uint8_t> panel_items;              // commands 1-5, 9-11
    std::map<std::pair<uint8_t, uint8_t>, uint8_t> config; // (panel, device) -> id
    std::map<uint8_t, std::string> versions;
    std::map<Bytes, Bytes, BytesLess> swr[2];                         // (cmd2) -> value per unit
    Bytes funclist[2];
};

// Guards States and all it holds. Frames are gathered under the lock and sent after it is
// released.
std::mutex Mu;
std::map<const Sim *, State> States;

// The caller must hold Mu. The first use for a Sim creates an empty State; map entries do not
// move, so the reference stays good when another Sim is added.
State &state(const Sim &sim) { return States[&sim]; }

uint16_t be16(const Bytes &m, size_t at) { return static_cast<uint16_t>((m[at] << 8) | m[at + 1]); }

} // namespace

// Units other than 1 and 2 are ignored. The length is not checked here: a list that is not 32
// bytes is kept but never answered.
void setup_set_function_list(Sim &sim, int unit, const Bytes &list)
{
    std::lock_guard<std::mutex> g(Mu);
    if (unit == 1 || unit == 2)
        state(sim).funclist[unit - 1] = list;
}

void setup_set_version(Sim &sim, uint8_t idx, const std::string &text)
{
    std::lock_guard<std::mutex> g(Mu);
    state(sim).versions[idx] = text;
}

// The int result keeps "none" (-1) apart from a stored 0 to 255, and find() avoids creating an
// entry by asking.
int setup_sysconfig(Sim &sim, uint8_t panel, uint8_t device)
{
    std::lock_guard<std::mutex> g(Mu);
    auto &c = state(sim).config;
    auto it = c.find({panel, device});
    return it == c.end() ? -1 : it->second;
}

bool setup_sysconf_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t aid = be16(f, 4);
    // The top bit of the command word is the write flag, so 0x80 0x08 is a write of command 8.
    uint16_t cmd = static_cast<uint16_t>(be16(f, 6) & 0x7FFF);
    bool write = (f[6] & 0x80) != 0;
    Bytes data(f.begin() + 8, f.end());
    std::vector<Bytes> out;
    bool played = false;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        if (aid == AID_SYSTEM) {
            if (cmd >= 1 && cmd <= 5) {
                played = true;
                if (write && !data.empty())
                    st.panel_items[cmd] = data[0];
                // The [] makes a start-up item that was never written read as 0, so commands 1-5
                // always report. Commands 9-11 use find() and stay unplayed until written.
                out.push_back(panel_message(AID_SYSTEM, cmd, Bytes{st.panel_items[cmd]}));
            } else if (cmd == 8 && data.size() >= 2) {
                auto key = std::make_pair(data[0], data[1]);
                if (write && data.size() >= 3) {
                    st.config[key] = data[2];
                    played = true;
                }
                // A write of {1, 2, 7} stores 7 under (1, 2) and reports {1, 2, 7}. A read of a
                // pair never written leaves played false.
                auto it = st.config.find(key);
                if (it != st.config.end()) {
                    played = true;
                    out.push_back(panel_message(AID_SYSTEM, 8, Bytes{data[0], data[1], it->second}));
                }
            } else if (cmd >= 9 && cmd <= 11) {
                if (write && !data.empty())
                    st.panel_items[cmd] = data[0];
                auto it = st.panel_items.find(cmd);
                if (it != st.panel_items.end()) {
                    played = true;
                    out.push_back(panel_message(AID_SYSTEM, cmd, Bytes{it->second}));
                }
            } else if (cmd >= 12 && cmd <= 14) {
                // Execute, define and initialize: the panel acts, nothing comes back.
                played = write;
            }
        } else if (aid == AID_VERSION && cmd == 3 && !data.empty()) {
            played = true;
            // c_str() cuts the text at its first zero byte, so a terminator that was sent is not
            // stored; the report adds its own. {3, 'V', '2', 0} stores "V2".
            if (write)
                st.versions[data[0]] = std::string(data.begin() + 1, data.end()).c_str();
            auto it = st.versions.find(data[0]);
            std::string text = it != st.versions.end() ? it->second : "V1.00";
            Bytes body{data[0]};
            append(body, text.data(), text.size());
            body.push_back(0);
            out.push_back(panel_message(AID_VERSION, 3, body));
        }
    }
    // The operation mode is kept by the Sim, not in State, and is set with Mu released.
    if (aid == AID_SYSTEM && cmd == 7 && write && !data.empty()) {
        sim.set_opmode(data[0]);
        return true;
    }
    for (const Bytes &m : out)
        sim.send_frame(PANEL_LINK, m);
    return played;
}

bool setup_sysconf_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 6 || m[3] != 0x20 || (m[4] & 0x7F) != 0x10)
        return false;
    uint8_t c2 = m[5];
    bool write = (m[4] & 0x80) != 0;
    // Value bytes per item; 0 means the item is not played here.
    int width = c2 <= 5 ? 1 : (c2 == 0x20 || c2 == 0x21) ? 2 : c2 == 0x11 ? 32 : 0;
    if (width == 0)
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    std::vector<std::pair<int, Bytes>> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        State &st = state(sim);
        for (int unit : units) {
            if (c2 == 0x11) {
                // One unit without a 32-byte list drops the answers already gathered for the
                // others, as nothing is sent before the loop ends.
                if (write || st.funclist[unit - 1].size() != 32)
                    return false; // the plain store's
                Bytes body{0x20, 0x10, 0x11};
                body.insert(body.end(), st.funclist[unit - 1].begin(), st.funclist[unit - 1].end());
                out.emplace_back(unit, body);
                continue;
            }
            Bytes &v = st.swr[unit - 1][Bytes{c2}];
            if (write) {
                // A write too short for its value is taken without a report, and the stored value
                // stays as it was.
                if (m.size() < 6 + static_cast<size_t>(width))
                    return true;
                v.assign(m.begin() + 6, m.begin() + 6 + width);
            } else if (v.size() != static_cast<size_t>(width)) {
                // An item never written reads as zeros of its full width.
                v.assign(static_cast<size_t>(width), 0);
            }
            Bytes body{0x20, 0x10, c2};
            body.insert(body.end(), v.begin(), v.end());
            out.emplace_back(unit, body);
        }
    }
    for (const auto &[unit, body] : out)
        sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
    return true;
}

} // namespace procsim
