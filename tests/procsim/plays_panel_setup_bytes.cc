// The panel's one-byte setup items of Panel Config, DSK Fader Assign,
// Device Interface, Xpt Assign and Maintenance (setup group 10) that no
// other play keeps: the reference module (0x1029), the dual M/E crosspoint
// swap (0x1047), the fader of each DSK fader module (0x101C, module 0-3),
// the aux bus override mode (0x1071), the LCD, LED and switch brightness
// (0x1018-0x101A), the editor enable of each DCU serial port (0x1033, port
// 0-59) and the side-flags button of the crosspoint rows (0x1050). Like the
// panel's other setup items they start at 0 (the first value of each:
// "Joystick", off, "Key1", "Momentary", "1", off, 0); a write is stored and
// reported back as the panel reports a change, a read is answered with the
// value held.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_SETUP = 10;
// The play's slot in Sim::play_state (past the shared ones).
constexpr int PLAY_PANEL_SETUP_BYTES = 15;

struct Item {
    uint16_t cmd;
    uint8_t index; // 1: an index byte in front of the value
    uint8_t last;  // highest index
};
constexpr Item Items[] = {
    {0x1029, 0, 0}, // Reference Module
    {0x1047, 0, 0}, // Dual M/E Xpt Swap
    {0x101C, 1, 3}, // DSK Fader Assign@Fader Assign, modules 0-3
    {0x1071, 0, 0}, // Aux Bus Override Mode
    {0x1018, 0, 0}, // LCD Brightness
    {0x1019, 0, 0}, // LED Brightness
    {0x101A, 0, 0}, // Switch Brightness
    {0x1033, 1, 59}, // DCU Serial Port Assign@<port>@ZEK Editor Enbl, ports 0-59
    {0x1050, 0, 0},  // Xpt Assign@Side Flags Button Assign
};

struct Held : PlayState {
    std::map<std::pair<uint16_t, uint8_t>, uint8_t> values; // (cmd, index) -> value
};

std::mutex Mu;

Held &held(Sim &sim)
{
    auto &slot = sim.play_state[PLAY_PANEL_SETUP_BYTES];
    if (!slot)
        slot = std::make_unique<Held>();
    return static_cast<Held &>(*slot);
}

const Item *item_of(uint16_t cmd)
{
    for (const Item &i : Items)
        if (i.cmd == cmd)
            return &i;
    return nullptr;
}

} // namespace

bool panel_setup_bytes_answer(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    const uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    const uint16_t cmd = static_cast<uint16_t>(((f[6] & 0x7F) << 8) | f[7]);
    const Item *it = aid == AID_SETUP ? item_of(cmd) : nullptr;
    if (it == nullptr)
        return false;
    const bool write = (f[6] & 0x80) != 0;
    const size_t n = f.size() - 8;
    if (n < it->index || (write && n != it->index + 1u))
        return true; // ours, but no item named or a write of the wrong size: dropped
    const uint8_t index = it->index ? f[8] : 0;
    if (index > it->last)
        return true;
    uint8_t value;
    {
        std::lock_guard<std::mutex> g(Mu);
        Held &h = held(sim);
        if (write)
            h.values[{cmd, index}] = f[8 + it->index];
        auto found = h.values.find({cmd, index});
        value = found != h.values.end() ? found->second : 0;
    }
    Bytes data;
    if (it->index)
        data.push_back(index);
    data.push_back(value);
    return sim.send_frame(PANEL_LINK, panel_message(aid, cmd, data));
}

} // namespace procsim
