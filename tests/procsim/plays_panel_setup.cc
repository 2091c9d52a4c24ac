// The simulator's play of the panel preferences, device interface and
// operation items, the switcher transition and key/wipe items and the
// effects processors' setup.
//
// The panel keeps the button assignments and labels, the GPI inputs and
// outputs and the FC actions of its setup area (0x0A) and the panel
// select (area 0x0B): a write is stored and reported back as the panel
// reports a change, a read is answered with the stored entry (zeros for an
// entry never written), and so are the crosspoint table of each bank, the
// audio-follow bank, the transition module buttons of each bank and the
// buttons of the device control, DSK/FTB and fade-to-black modules, the
// Vorla pad module's UNDO button, the crosspoint module's macro buttons,
// the Util 2 inhibit, the extension ports' banks and the compact key
// transition modules' buttons. The operation items kept the same way are the
// Vorla pad's modes (setup 0x1026, 0x102E, 0x102F) and the bank number
// selected for each register kind and bank (operation 0x0011). The switcher
// and effects-processor items of these branches are answered by the plain
// item store.
#include "tests/procsim/plays.h"

#include <map>
#include <mutex>
#include <tuple>

namespace procsim {

namespace {

struct Item {
    uint16_t aid;
    uint16_t cmd;
    uint8_t index; // address bytes after the command id
    uint8_t width; // value bytes
};
constexpr Item Items[] = {
    {0x0A, 0x1035, 1, 5}, // preference buttons: kind, parameter
    {0x0A, 0x1036, 1, 5}, // utility module buttons
    {0x0A, 0x1037, 1, 8}, // utility module labels
    {0x0A, 0x1060, 1, 5}, // key-to-bus buttons
    {0x0A, 0x1061, 1, 4}, // key-to-bus labels
    {0x0A, 0x100D, 1, 7}, // GPI inputs: trigger, action, register, region
    {0x0A, 0x100E, 1, 11}, // GPI outputs: trigger, action, register, width, timing, region
    {0x0A, 0x105D, 2, 4}, // FC actions: action, argument
    {0x0B, 0x0007, 0, 3}, // panel select
    {0x0A, 0x1026, 0, 1}, // Vorla pad: wipe/effects-processor auto delegation
    {0x0A, 0x102E, 0, 1}, // Vorla pad: wipe/effects-processor display
    {0x0A, 0x102F, 0, 1}, // Vorla pad: snapshot/effect display
    {0x0B, 0x0011, 2, 1}, // bank number select: register kind (0-5), bank (0-7)
    {0x0A, 0x1002, 1, 1}, // crosspoint table of each bank or bus: Main, Sub 1-14
    {0x0A, 0x1065, 0, 1}, // audio-follow bank
    {0x0A, 0x1038, 1, 1}, // transition module of a bank: limit group
    {0x0A, 0x1039, 1, 1}, // transition module of a bank: direction group
    {0x0A, 0x1064, 2, 1}, // transition module: type of a bank's button 0-5
    {0x0A, 0x105A, 2, 1}, // joystick/trackball (0) and search-dial (1) module buttons
    {0x0A, 0x1053, 1, 1}, // DSK/FTB module buttons
    {0x0A, 0x1055, 1, 1}, // fade-to-black module buttons
    {0x0A, 0x1009, 2, 1}, // key trans link: module, key; the keyers that follow
    {0x0A, 0x1048, 0, 1}, // next trans link
    {0x0A, 0x1059, 2, 1}, // M/E operation inhibit: bank, bus
    {0x0A, 0x106C, 1, 1}, // joystick/trackball inhibit of an effects-processor channel
    {0x0A, 0x1042, 1, 1}, // Vorla pad module: UNDO button assignment
    {0x0A, 0x1054, 1, 1}, // crosspoint module: PRE MCRO/POST MCRO function of a bank
    {0x0A, 0x1057, 0, 1}, // Multi Program 2: Util 2 inhibit
    {0x0A, 0x1067, 1, 1}, // extension panel: bank of a port (0xFF: default)
    {0x0A, 0x106A, 2, 1}, // compact key transition module: function of a module's button
};

using Key = std::tuple<uint16_t, uint16_t, Bytes>;
std::mutex Mu;
std::map<const Sim *, std::map<Key, Bytes>> States;

const Item *item_of(uint16_t aid, uint16_t cmd)
{
    for (const Item &i : Items)
        if (i.aid == aid && i.cmd == cmd)
            return &i;
    return nullptr;
}

} // namespace

bool setup_panel_play(Sim &, const Bytes &) { return false; }

bool setup_panel_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t cmd = static_cast<uint16_t>(((f[6] << 8) | f[7]) & 0x7FFF);
    const Item *it = item_of(aid, cmd);
    if (it == nullptr)
        return false;
    if (f.size() < 8u + it->index)
        return true; // a request without its address: taken, not answered
    Bytes idx(f.begin() + 8, f.begin() + 8 + it->index);
    bool write = (f[6] & 0x80) != 0;
    Bytes value;
    {
        std::lock_guard<std::mutex> g(Mu);
        auto &st = States[&sim];
        Key key{aid, cmd, idx};
        if (write) {
            if (f.size() != 8u + it->index + it->width)
                return true; // a write of the wrong size is dropped
            st[key] = Bytes(f.begin() + 8 + it->index, f.end());
        }
        auto found = st.find(key);
        if (found != st.end())
            value = found->second;
        else if (!panel_start_value(aid, cmd, &value) || value.size() != it->width)
            value = Bytes(it->width, 0);
    }
    Bytes data = idx;
    data.insert(data.end(), value.begin(), value.end());
    return sim.send_frame(PANEL_LINK, panel_message(aid, cmd, data));
}

} // namespace procsim
