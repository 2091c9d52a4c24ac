// The switcher set-up items played here (region 0x20): the safe-title box
// levels (cmd1 0x02, cmd2 0x80-0x82), the output clip levels (0x11,
// 0x81-0x83) and the input video process levels (0x20, 0x80-0x84), each by
// output or input, starting at the switcher's own defaults, and read and
// reported in their absolute form (cmd2 | 0x08); the non-drop key bits
// (0x12/0x07, by M/E) and the key auto drop
// (0x12/0x10, by M/E and key); the self-diagnosis items (0x1B: the
// circuit boards as the system's board list gives them), with the
// operation hours and the board-existence settings (0x1B/0x0A) that the
// panel sets; the side-flag aspect (0x12/0x15, runs of entries 1-128) and
// widths (0x12/0x16, absolute 0x1E); the signal each of the 48 outputs
// carries (read 0x33, written 0xB3 and 0xB4), each output on its own aux
// bus from the start (output n on AUX n); and the auto-load answers of the
// panel (0x10/0x0B, 0x0C) and the panel's clock (0x48/0x90), which the
// switcher takes without a report. Reads are answered from the values
// kept, writes change them and are reported as the switcher reports a
// change. The other set-up items are the plain store's, which learns their
// index bytes and widths from add_setup_items.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_setup.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace procsim {

namespace {

constexpr uint8_t EA = 0x20;

// The switcher's outputs, and the signal class of the aux buses (signal n
// is AUX n+1).
constexpr uint8_t kOutputs = 48;
constexpr uint8_t kAuxClass = 9;

// Data bytes of a self-diagnosis answer after its sub-item, by group
// (groups 7-9 are answered whole, without a sub-item).
constexpr int DiagData[14] = {3, 3, 3, 5, 5, 2, 4, 3, 1, 0, 4, 2, 1, 2};

struct SetupState : PlayState {
    // Per unit: item address (region, cmd1, cmd2, index bytes) -> value.
    std::map<Bytes, Bytes, BytesLess> values[2];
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

// The level a switcher starts with, by cmd1 and the absolute cmd2: the
// video clips open (white and chroma at the top, dark at the bottom), the
// input video process at unity, the safe-title boxes at 90 % and 80 %;
// the others (box luminance, side-flag widths) at 0.
uint16_t level_default(uint8_t c1, uint8_t c2)
{
    struct Row {
        uint8_t cmd1, cmd2;
        uint16_t value;
    };
    static constexpr Row Rows[] = {
        {0x11, 0x89, 0xFFFF}, // white clip
        {0x11, 0x8A, 0x0000}, // dark clip
        {0x11, 0x8B, 0xFFFF}, // chroma clip
        {0x20, 0x88, 0xC000}, // video gain
        {0x20, 0x89, 0xC000}, // Y gain
        {0x20, 0x8A, 0xC000}, // C gain
        {0x20, 0x8B, 0x1000}, // black level
        {0x20, 0x8C, 0x8000}, // hue delay
        {0x02, 0x88, 0xE666}, // box 1 size
        {0x02, 0x89, 0xCCCC}, // box 2 size
    };
    for (const Row &r : Rows)
        if (r.cmd1 == c1 && r.cmd2 == c2)
            return r.value;
    return 0;
}

// The answer to one message of a played item, or false when the item is
// not played here. out gets the bodies to report. boards is the unit's
// board list.
bool play(SetupState &st, int unit, const std::string &boards, const Bytes &m, std::vector<Bytes> *out)
{
    uint8_t c1 = m[4] & 0x7F;
    bool write = (m[4] & 0x80) != 0;
    const uint8_t *d = m.data() + 6;
    size_t n = m.size() - 6;
    uint8_t c2 = m[5];
    auto &values = st.values[unit - 1];
    // A 16-bit level: [index bytes][value], kept and reported in its
    // absolute form (cmd2 | 0x08); a write without the mark is relative.
    // The levels above by output or input; the side-flag width
    // (0x12/0x16) by M/E and side.
    size_t index = level_item(c1, c2) ? 1 : c1 == 0x12 && (c2 | 0x08) == 0x1E ? 2 : 0;
    if (index > 0) {
        if (n < index)
            return true;
        Bytes key{EA, c1, static_cast<uint8_t>(c2 | 0x08)};
        append(key, d, index);
        Bytes &v = values[key];
        if (v.size() != 2) {
            uint16_t start = level_default(c1, static_cast<uint8_t>(c2 | 0x08));
            v = Bytes{static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF)};
        }
        if (write) {
            if (n < index + 2)
                return true;
            int given = (d[index] << 8) | d[index + 1];
            int now = (c2 & 0x08) ? given : ((v[0] << 8) | v[1]) + static_cast<int16_t>(given);
            v = Bytes{static_cast<uint8_t>((now >> 8) & 0xFF), static_cast<uint8_t>(now & 0xFF)};
        }
        Bytes body = key;
        body.insert(body.end(), v.begin(), v.end());
        out->push_back(body);
        return true;
    }
    if (c1 == 0x12 && c2 == 0x15) {
        // Side-flag aspect of entries 1-128: [first (16 bits)][n][n values].
        if (n < 3)
            return true;
        int first = (d[0] << 8) | d[1];
        int count = d[2];
        if (first < 1 || first > 128)
            return true;
        if (first + count > 129)
            count = 129 - first;
        Bytes key{EA, c1, c2};
        Bytes &v = values[key];
        if (v.size() != 129)
            v = Bytes(129, 0);
        if (write) {
            if (n < 3 + static_cast<size_t>(count))
                return true;
            for (int k = 0; k < count; k++)
                v[static_cast<size_t>(first + k)] = d[3 + k];
        }
        Bytes body{EA, c1, c2, d[0], d[1], static_cast<uint8_t>(count)};
        body.insert(body.end(), v.begin() + first, v.begin() + first + count);
        out->push_back(body);
        return true;
    }
    if (c1 == 0x12 && (c2 == 0x07 || c2 == 0x10)) {
        // Non-drop key: [M/E][byte]; auto drop: [M/E][key][byte].
        size_t index = c2 == 0x07 ? 1 : 2;
        if (n < index)
            return true;
        Bytes key{EA, c1, c2};
        append(key, d, index);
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
    if (c1 == 0x33 || c1 == 0x34) {
        // The signal of output c2 (0-47): a read (0x33, the output in the
        // place of cmd2) is answered, and a write kept and reported, as the
        // switcher reports an assignment: [0xB3][output][signal] for a
        // class 1 signal, else [0xB4][output][class][signal].
        if (c2 >= kOutputs)
            return true;
        Bytes key{EA, 0xB3, c2};
        Bytes &v = values[key];
        if (v.size() != 2)
            v = Bytes{kAuxClass, c2}; // output n carries AUX n
        if (write) {
            if (n < (c1 == 0x33 ? 1u : 2u))
                return true;
            v = c1 == 0x33 ? Bytes{1, d[0]} : Bytes{d[0], d[1]};
        }
        out->push_back(v[0] == 1 ? Bytes{EA, 0xB3, c2, v[1]} : Bytes{EA, 0xB4, c2, v[0], v[1]});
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
            v = c2 == 0 ? swr_board_start(boards, d[0]) : Bytes(width, 0);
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

// A circuit board's self-diagnosis data (group 0, by slot: status, board
// id) as the switcher starts with it: what its board list ("slot:status[:id]"
// apart by blanks) says of the slot; a slot the list does not name holds
// no board.
Bytes swr_board_start(const std::string &boards, uint8_t slot)
{
    constexpr uint8_t Empty = 255;
    size_t p = 0;
    while (p < boards.size()) {
        size_t e = boards.find(' ', p);
        std::string entry = boards.substr(p, e == std::string::npos ? std::string::npos : e - p);
        p = e == std::string::npos ? boards.size() : e + 1;
        size_t c = entry.find(':');
        if (c == std::string::npos || std::strtol(entry.c_str(), nullptr, 10) != slot)
            continue;
        size_t c2 = entry.find(':', c + 1);
        std::string status = entry.substr(c + 1, c2 == std::string::npos ? std::string::npos : c2 - c - 1);
        unsigned long id = c2 == std::string::npos ? 0 : std::strtoul(entry.c_str() + c2 + 1, nullptr, 16);
        uint8_t code = status == "OK" ? 0 : status == "NG" ? 128 : Empty;
        return Bytes{code, static_cast<uint8_t>((id >> 8) & 0xFF), static_cast<uint8_t>(id & 0xFF)};
    }
    return Bytes{Empty, 0, 0};
}

void add_setup_items(std::vector<SwrItem> *items)
{
    // The set-up items the menu tree reads, with their index bytes and the
    // width of their value (as the switcher's address map has them).
    struct Row {
        uint8_t cmd1, first, last, width, index;
    };
    static constexpr Row Rows[] = {
        {0x02, 0x00, 0x09, 1, 1}, // safe title switches and aspects of an output
        {0x11, 0x00, 0x01, 1, 0}, // switching timing, logical M/E assignment
        {0x11, 0x0A, 0x0B, 1, 1}, // input phase and through mode of an input
        {0x11, 0x0C, 0x0C, 1, 0}, // matte illegal colour limit
        {0x11, 0x0D, 0x0F, 1, 1}, // output through mode, V blank mask, 4:3 crop
        {0x11, 0x2C, 0x2C, 3, 1}, // M/E link
        {0x11, 0x2D, 0x2D, 3, 1}, // key link
        {0x11, 0x50, 0x50, 1, 0}, // effect auto save
        {0x11, 0x54, 0x54, 4, 0}, // default key-frame duration
        {0x11, 0x60, 0x60, 1, 1}, // user configuration: its list of numbers (one or more bytes)
        {0x11, 0x84, 0x84, 2, 0}, // system phase
        {0x11, 0x88, 0x88, 3, 0}, // reference output phase: line, time
        {0x11, 0x8C, 0x8C, 2, 0},
        {0x12, 0x00, 0x03, 1, 1}, // fader curve, bus toggle, split fader, fade to black
        {0x12, 0x05, 0x06, 1, 1}, // key priority, preset colour mix stroke
        {0x12, 0x08, 0x0A, 1, 1}, // transition preview, pattern limit transition, bank configuration
        {0x12, 0x0B, 0x0C, 1, 2}, // M/E output assignment, background bus: M/E and output
        {0x12, 0x0D, 0x0D, 1, 3}, // key set-up: M/E, output and key
        {0x12, 0x0E, 0x0F, 1, 2}, // key-preview mode, downstream-key bus signal
        {0x12, 0x11, 0x11, 1, 1}, // show key of a preview
        {0x12, 0x12, 0x12, 2, 0}, // show key hold time
        {0x12, 0x13, 0x13, 1, 1}, // one-time enable
        {0x12, 0x17, 0x1B, 1, 0}, // side flags auto, auto crop, recall, sub wipe, editor I/F
        {0x17, 0x00, 0x00, 1, 1}, // GPI input trigger: port bit
        {0x17, 0x01, 0x01, 4, 2}, // GPI input action: port bit, action
        {0x17, 0x02, 0x02, 3, 1}, // GPI output trigger
        {0x17, 0x03, 0x03, 4, 2}, // GPI output action
        {0x17, 0x04, 0x04, 2, 3}, // format-converter option: port bit, action, converter
        {0x17, 0x10, 0x10, 16, 1}, // GPI link list: eight 16-bit values of a list (list bit)
        {0x17, 0x11, 0x11, 2, 1},  // GPI link delay of a list
        {0x17, 0x12, 0x12, 18, 1}, // GPI link bus mask of a list
        {0x17, 0x14, 0x14, 1, 0},  // GPI link re-entry
        {0x1A, 0x18, 0x18, 1, 0}, // format-converter default
        {0x20, 0x00, 0x00, 1, 0}, // video process memory
        {0x20, 0x10, 0x10, 1, 1}, // video process of an input
        {0x3D, 0x00, 0x01, 1, 0}, // colour-corrector internal signal, re-entry
        {0x3F, 0x01, 0x03, 1, 1}, // 3D input link, L/R exchange, frame-memory output link
        {0x50, 0x00, 0x01, 1, 0}, // SDI interface type of effects processors 1 and 2
        {0x51, 0x00, 0x17, 1, 1}, // SDI interface of a connector: set
    };
    for (const Row &r : Rows)
        for (unsigned c2 = r.first; c2 <= r.last; c2++)
            items->push_back(SwrItem{Bytes{EA, r.cmd1, static_cast<uint8_t>(c2)}, r.width, r.index});
}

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
            played = play(st, unit, sim.swr_boards(unit), m, &bodies);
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
