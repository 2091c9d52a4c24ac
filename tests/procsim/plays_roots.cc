// The small operation roots' items as the simulator plays them: the
// colour correctors (regions 0x16, 0x17), the key-frame path types and
// spline parameters (region 0x21, cmd1 0x41, 0x43, 0x61, 0x69), the colour
// backgrounds (cmd1 0x3F) and side flags (cmd1 0x1E, cmd2 0x09) of the
// banks, and the set-up items of Misc, copy/swap, default and the format
// converters (region 0x20, cmd1 0x00, 0x02/0x06, 0x03, 0x04/0x02-0x03, 0x09,
// 0x1A, 0x52).
//
// Every item is kept in the simulator's store under its address without
// the write bit; a write is stored and reported back as the switcher's
// status message, a read is answered with the stored value (before the
// first write the item's start value: zeros for most, the formats that
// suit the system's format for the format converters' formats). The FC
// Format item and the FC Signal Format record hold the same board
// formats, and a write of one changes the other. A 16-bit value written
// with a relative step (cmd2 without its absolute mark 0x08, or the key-frame
// spline cmd1 0x61) moves the stored value, which is reported under the
// absolute address. Copies, swaps, undos, keyer defaults and the format
// converters' copies and default are taken without an answer.
#include "tests/procsim/plays.h"

#include <algorithm>
#include <cstdint>

namespace procsim {

namespace {

constexpr uint8_t WRITE = 0x80;
constexpr uint8_t ABSOLUTE = 0x08;
constexpr uint8_t EA_CCR1 = 0x16;
constexpr uint8_t EA_CCR2 = 0x17;
constexpr uint8_t EA_SETUP = 0x20;
constexpr uint8_t EA_KEYFRAME = 0x21;

// What a message addresses: the item's address as it is stored (without
// the write bit, the absolute form for 16-bit items), where its value
// starts in the message and its width; relative: the write is a step.
struct Item {
    Bytes address;
    size_t value_at = 0;
    size_t width = 0;
    bool relative = false;
    bool silent = false; // taken without an answer
};

// A 16-bit (or pair of 16-bit) item with an absolute mark on cmd2.
Item analog(const Bytes &m, uint8_t c1, size_t width)
{
    Item it;
    it.address = {m[3], c1, static_cast<uint8_t>(m[5] | ABSOLUTE)};
    it.value_at = 6;
    it.width = width;
    it.relative = (m[5] & ABSOLUTE) == 0;
    return it;
}

Item plain(const Bytes &m, size_t address_len, size_t width)
{
    Item it;
    it.address.assign(m.begin() + 3, m.begin() + 3 + static_cast<long>(address_len));
    it.address[1] &= 0x7F;
    it.value_at = 3 + address_len;
    it.width = width;
    return it;
}

Item silent_item()
{
    Item it;
    it.silent = true;
    return it;
}

bool ccr_item(const Bytes &m, Item *it)
{
    if (m.size() < 6)
        return false;
    uint8_t c1 = m[4] & 0x7F;
    if (c1 <= 0x17) {
        *it = plain(m, 3, 1);
        return true;
    }
    if (c1 == 0x41 || c1 == 0x42) {
        *it = plain(m, 3, m[5] == 0x00 ? 2 : 1);
        return true;
    }
    if (c1 == 0x51 || c1 == 0x52) {
        *it = analog(m, c1, (m[5] | ABSOLUTE) == 0x8E ? 4 : 2);
        return true;
    }
    if (c1 == 0x21 || (c1 >= 0x30 && c1 <= 0x37) || c1 == 0x53 || c1 == 0x54) {
        *it = analog(m, c1, 2);
        return true;
    }
    return false;
}

bool keyframe_item(const Bytes &m, Item *it)
{
    if (m.size() < 7)
        return false;
    uint8_t c1 = m[4] & 0x7F;
    if (c1 == 0x41 || c1 == 0x43) {
        *it = plain(m, 4, 1);
        return true;
    }
    if ((c1 == 0x61 || c1 == 0x69) && m.size() >= 8) {
        it->address = {m[3], 0x69, m[5], m[6], m[7]};
        it->value_at = 8;
        it->width = 2;
        it->relative = c1 == 0x61;
        return true;
    }
    return false;
}

// Colour background of a bank: bytes below cmd2 0x80 (the pattern number
// 0x00 16-bit), 16-bit values above, the position pair 0x86 four bytes.
bool wash_item(const Bytes &m, Item *it)
{
    if (m.size() < 6)
        return false;
    uint8_t c2 = m[5];
    if (c2 < 0x80) {
        *it = plain(m, 3, c2 == 0x00 ? 2 : 1);
        return true;
    }
    *it = analog(m, 0x3F, (c2 | ABSOLUTE) == 0x8E ? 4 : 2);
    return true;
}

bool setup_item(const Bytes &m, Item *it)
{
    if (m.size() < 5)
        return false;
    uint8_t c1 = m[4] & 0x7F;
    int c2 = m.size() >= 6 ? m[5] : -1;
    switch (c1) {
    case 0x00: // remote enables
    case 0x09: // GPI enable
        *it = plain(m, 2, 1);
        return true;
    case 0x02: // safe title of a box
        if (c2 != 0x06 || m.size() < 7)
            return false;
        *it = plain(m, 4, 1);
        return true;
    case 0x03: // copy, swap, undo
        *it = silent_item();
        return true;
    case 0x04: // keyer default, keyer modify clear
        if (c2 != 0x02 && c2 != 0x03)
            return false;
        *it = silent_item();
        return true;
    case 0x52: // effects-processor override, on-air protect
        if (c2 != 0x00 && c2 != 0x01)
            return false;
        *it = plain(m, 3, 1);
        return true;
    case 0x1A: // format converters
        if (c2 < 0)
            return false;
        if (c2 == 0x00) {
            *it = plain(m, 3, 6);
        } else if (c2 == 0x16) {
            *it = plain(m, 3, 9);
        } else if (c2 == 0x15 || c2 == 0x18 || c2 == 0xFF) {
            *it = silent_item();
        } else if (c2 <= 0x14 || c2 == 0x17) {
            if (m.size() < 7)
                return false;
            *it = plain(m, 4, (c2 == 0x08 || c2 == 0x0A) ? 2 : 1);
        } else {
            return false;
        }
        return true;
    default:
        return false;
    }
}

// The item of a message that this play answers.
bool roots_item(const Bytes &m, Item *it)
{
    if (m.size() < 5)
        return false;
    uint8_t ea = m[3];
    uint8_t c1 = m[4] & 0x7F;
    if (ea == EA_CCR1 || ea == EA_CCR2)
        return ccr_item(m, it);
    if (ea == EA_KEYFRAME)
        return keyframe_item(m, it);
    if (ea < 8 && c1 == 0x3F)
        return wash_item(m, it);
    if (ea < 8 && c1 == 0x1E && m.size() >= 7 && m[5] == 0x09) {
        *it = plain(m, 4, 1);
        return true;
    }
    if (ea == EA_SETUP)
        return setup_item(m, it);
    return false;
}

uint16_t be16(const uint8_t *p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

// The stored value moved by a relative step (each 16-bit half).
Bytes stepped(Bytes value, const uint8_t *step, size_t width)
{
    value.resize(width, 0);
    for (size_t i = 0; i + 2 <= width; i += 2) {
        uint16_t v = static_cast<uint16_t>(be16(value.data() + i) + be16(step + i));
        value[i] = static_cast<uint8_t>(v >> 8);
        value[i + 1] = static_cast<uint8_t>(v & 0xFF);
    }
    return value;
}

// The boards' input formats are both the FC Format item (0x1A/0x00, six
// bytes) and the first six bytes of the FC Signal Format record (0x1A/0x16):
// a write of one changes the other too, which the switcher does not report.
void keep_fc_formats(Sim &sim, int unit, const Bytes &address, const Bytes &value)
{
    const Bytes formats{EA_SETUP, 0x1A, 0x00}, signal{EA_SETUP, 0x1A, 0x16};
    if (address == formats) {
        Bytes record = sim.swr_value(unit, signal);
        record.resize(9, 0);
        std::copy(value.begin(), value.end(), record.begin());
        sim.swr_keep(unit, signal, record);
    } else if (address == signal) {
        sim.swr_keep(unit, formats, Bytes(value.begin(), value.begin() + 6));
    }
}

} // namespace

// The play answers its items itself (roots_play): nothing to teach the
// plain store.
void add_roots_items(std::vector<SwrItem> *) {}

bool roots_play(Sim &sim, const Bytes &m)
{
    Item it;
    if (!roots_item(m, &it))
        return false;
    if (it.silent)
        return true;
    bool write_bit = (m[4] & WRITE) != 0;
    bool has_value = m.size() >= it.value_at + it.width;
    for (int unit : Sim::units_of_host(m[0])) {
        Bytes value;
        if (write_bit) {
            // A write without its value (assign) changes nothing.
            if (!has_value)
                continue;
            const uint8_t *v = m.data() + it.value_at;
            value = it.relative ? stepped(sim.swr_value(unit, it.address), v, it.width) : Bytes(v, v + it.width);
        } else {
            value = sim.swr_value(unit, it.address);
            if (value.empty())
                value = swr_start_value(it.address, it.width);
            value.resize(it.width, 0);
        }
        sim.swr_report(unit, it.address, value);
        if (write_bit)
            keep_fc_formats(sim, unit, it.address, value);
    }
    return true;
}

} // namespace procsim
