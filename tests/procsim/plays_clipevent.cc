// The clip events of the snapshot user regions (region 0x21, cmd1 0x08,
// cmd2 0x10-0x15): per switcher, user region (region bytes 5-12), register
// (1-99) and frame-memory channel (codes 0x6E-0x75) the event, auto play
// and loop flags, the clip name and the start and stop timecodes. A read
// of an attribute for several channels ([register][region | 0x40]
// [channel | 0x80]...[channel]) is answered with each channel followed by
// its value; a name read names one channel. Writes change the event and
// are answered with the attribute written, as the switcher reports it.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_clipevent.h"

#include <cstring>
#include <mutex>

namespace procsim {

namespace {

constexpr uint8_t EA = 0x21;
constexpr int REGS = 99;
constexpr int USERS = 8;
constexpr int CHANNELS = 8;
constexpr uint8_t CH1 = 0x6E;
constexpr int NAME = 32;

struct ClipState : PlayState {
    ClipEvent ev[2][USERS][CHANNELS][REGS + 1];
};

std::mutex Mu;

ClipState &state(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_CLIPEVENT];
    if (!slot)
        slot = std::make_unique<ClipState>();
    return static_cast<ClipState &>(*slot);
}

// The value bytes of attribute cmd2 of an event.
Bytes value_of(uint8_t cmd2, const ClipEvent &e)
{
    switch (cmd2) {
    case 0x10:
        return {static_cast<uint8_t>(e.event ? 1 : 0)};
    case 0x11:
        return {static_cast<uint8_t>(e.autoplay ? 1 : 0)};
    case 0x12:
        return {static_cast<uint8_t>(e.loop ? 1 : 0)};
    case 0x13: {
        Bytes n(NAME, 0);
        std::copy(e.name.begin(), e.name.begin() + static_cast<long>(e.name.size() < NAME ? e.name.size() : NAME),
                  n.begin());
        return n;
    }
    case 0x14:
        return {static_cast<uint8_t>(e.start_valid ? 1 : 0), static_cast<uint8_t>(e.start >> 8),
                static_cast<uint8_t>(e.start & 0xFF)};
    default:
        return {static_cast<uint8_t>(e.stop_valid ? 1 : 0), static_cast<uint8_t>(e.stop >> 8),
                static_cast<uint8_t>(e.stop & 0xFF)};
    }
}

size_t width_of(uint8_t cmd2) { return cmd2 == 0x13 ? NAME : (cmd2 == 0x14 || cmd2 == 0x15) ? 3 : 1; }

void apply(uint8_t cmd2, ClipEvent &e, const uint8_t *v)
{
    switch (cmd2) {
    case 0x10:
        e.event = v[0] != 0;
        break;
    case 0x11:
        e.autoplay = v[0] != 0;
        break;
    case 0x12:
        e.loop = v[0] != 0;
        break;
    case 0x13:
        e.name.assign(reinterpret_cast<const char *>(v), strnlen(reinterpret_cast<const char *>(v), NAME));
        break;
    case 0x14:
        // The switcher takes the timecode itself; the flag says whether one is set.
        e.start_valid = v[0] != 0;
        break;
    default:
        e.stop_valid = v[0] != 0;
        break;
    }
}

// One channel's report: [ea][0x88][cmd2][reg][region | 0x40][channel][value].
Bytes report(uint8_t cmd2, int reg, int rb, int ch, const ClipEvent &e)
{
    Bytes m{EA, 0x88, cmd2, static_cast<uint8_t>(reg), static_cast<uint8_t>(rb | 0x40),
            static_cast<uint8_t>(CH1 + ch)};
    Bytes v = value_of(cmd2, e);
    m.insert(m.end(), v.begin(), v.end());
    return m;
}

bool args_ok(int unit, int rb, int reg, int ch)
{
    return unit >= 1 && unit <= 2 && rb >= 5 && rb <= 12 && reg >= 1 && reg <= REGS && ch >= 1 && ch <= CHANNELS;
}

} // namespace

bool clipevent_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 6 || m[3] != EA || (m[4] & 0x7F) != 0x08 || m[5] < 0x10 || m[5] > 0x15)
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    uint8_t cmd2 = m[5];
    bool write = (m[4] & 0x80) != 0;
    const uint8_t *d = m.data() + 6;
    size_t n = m.size() - 6;
    if (n < 3)
        return true;
    int reg = d[0], rb = d[1] & 0x1F;
    if (reg < 1 || reg > REGS || rb < 5 || rb > 12)
        return true;
    for (int unit : units) {
        std::vector<Bytes> out;
        {
            std::lock_guard<std::mutex> g(Mu);
            ClipState &st = state(sim);
            auto &events = st.ev[unit - 1][rb - 5];
            if (write) {
                // [reg][region][channel][value]
                int ch = (d[2] & 0x7F) - CH1;
                if (ch < 0 || ch >= CHANNELS || n < 3 + width_of(cmd2))
                    continue;
                apply(cmd2, events[ch][reg], d + 3);
                out.push_back(report(cmd2, reg, rb, ch, events[ch][reg]));
            } else {
                // [reg][region | 0x40][channel | 0x80]...[channel]: each channel and its value.
                Bytes a{EA, 0x08, cmd2, static_cast<uint8_t>(reg), static_cast<uint8_t>(rb | 0x40)};
                for (size_t i = 2; i < n; i++) {
                    int ch = (d[i] & 0x7F) - CH1;
                    if (ch < 0 || ch >= CHANNELS)
                        break;
                    a.push_back(d[i]);
                    Bytes v = value_of(cmd2, events[ch][reg]);
                    a.insert(a.end(), v.begin(), v.end());
                    if (!(d[i] & 0x80))
                        break;
                }
                out.push_back(a);
            }
        }
        for (const Bytes &body : out)
            sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
    }
    return true;
}

bool clipevent_set(Sim &sim, int unit, int region, int reg, int ch, const ClipEvent &e)
{
    if (!args_ok(unit, region, reg, ch))
        return false;
    std::vector<Bytes> out;
    {
        std::lock_guard<std::mutex> g(Mu);
        ClipEvent &x = state(sim).ev[unit - 1][region - 5][ch - 1][reg];
        x = e;
        if (x.name.size() > NAME)
            x.name.resize(NAME);
        for (uint8_t cmd2 = 0x10; cmd2 <= 0x15; cmd2++)
            out.push_back(report(cmd2, reg, region, ch - 1, x));
    }
    bool ok = true;
    for (const Bytes &body : out)
        ok = sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body)) && ok;
    return ok;
}

ClipEvent clipevent_get(Sim &sim, int unit, int region, int reg, int ch)
{
    std::lock_guard<std::mutex> g(Mu);
    if (!args_ok(unit, region, reg, ch))
        return ClipEvent{};
    return state(sim).ev[unit - 1][region - 5][ch - 1][reg];
}

} // namespace procsim
