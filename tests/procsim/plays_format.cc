// Format items (video formats, references, 3D modes, aspects, active lines, FC formats) the simulator plays.
//
// The panel's video format (group 10, command 6: line, rate, scan) is kept
// and answered to reads; a write (command 0x8006) is stored and reported
// back as the panel reports a change. The switchers' reference input
// (region 0x20, cmd1 0x10, cmd2 0x0A) and 3D mode (cmd1 0x3F, cmd2 0x00),
// one byte each, are kept per switcher the same way. The video format and
// the bank aspects of the switchers are the plain store's.
#include "tests/procsim/plays_format.h"
#include "tests/procsim/plays.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

// Slot of Sim::play_state kept by these plays.
constexpr int PLAY_ES1_FORMAT = 14;

struct FormatState : PlayState {
    Bytes panel_format; // the system's video format until it is written
    std::map<Bytes, uint8_t, BytesLess> swr[2];      // (region, cmd1, cmd2) -> byte
};

std::mutex Mu;

FormatState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_ES1_FORMAT];
    if (!slot) {
        auto st = std::make_unique<FormatState>();
        st->panel_format = sim.video_format();
        slot = std::move(st);
    }
    return static_cast<FormatState &>(*slot);
}

bool byte_item(uint8_t c1, uint8_t c2) { return (c1 == 0x10 && c2 == 0x0A) || (c1 == 0x3F && c2 == 0x00); }

} // namespace

bool setup_format_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t group = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t cmd = static_cast<uint16_t>((f[6] << 8) | f[7]);
    if (group != 10 || (cmd & 0x7FFF) != 6)
        return false;
    Bytes value;
    {
        std::lock_guard<std::mutex> g(Mu);
        FormatState &st = state(sim);
        if ((cmd & 0x8000) != 0) {
            if (f.size() < 11)
                return true; // a write without its three bytes changes nothing
            st.panel_format.assign(f.begin() + 8, f.begin() + 11);
        }
        value = st.panel_format;
    }
    sim.send_frame(PANEL_LINK, panel_message(10, 6, value));
    return true;
}

bool setup_format_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 6 || m[3] != 0x20)
        return false;
    uint8_t c1 = m[4] & 0x7F;
    uint8_t c2 = m[5];
    if (!byte_item(c1, c2))
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    bool write = (m[4] & 0x80) != 0;
    if (write && m.size() < 7)
        return true;
    Bytes key{0x20, c1, c2};
    std::vector<std::pair<int, uint8_t>> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        FormatState &st = state(sim);
        for (int unit : units) {
            uint8_t &v = st.swr[unit - 1][key];
            if (write)
                v = m[6];
            out.emplace_back(unit, v);
        }
    }
    for (const auto &[unit, v] : out)
        sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), {0x20, c1, c2, v}));
    return true;
}

} // namespace procsim
