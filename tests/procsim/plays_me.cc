// The key items of the banks: their widths (so reads are answered), the
// channel allocation of the effects-processor link, which the switcher
// keeps itself and reports after every channel select, and the link items
// a key writes and reads back.
#include "tests/procsim/plays.h"

#include <cstdint>
#include <initializer_list>

namespace procsim {

namespace {

void item(std::vector<SwrItem> *items, uint8_t region, uint8_t cmd1, uint8_t cmd2, int width, int index = 0)
{
    items->push_back(SwrItem{Bytes{region, cmd1, cmd2}, width, index});
}

// 16-bit items have a second place with cmd2 | 0x08 (the absolute value).
void shorts(std::vector<SwrItem> *items, uint8_t region, uint8_t cmd1, uint8_t first, uint8_t last)
{
    for (int c2 = first; c2 <= last; c2++) {
        item(items, region, cmd1, static_cast<uint8_t>(c2), 2);
        item(items, region, cmd1, static_cast<uint8_t>(c2 | 0x08), 2);
    }
}

void bytes(std::vector<SwrItem> *items, uint8_t region, uint8_t cmd1, std::initializer_list<uint8_t> c2s)
{
    for (uint8_t c2 : c2s)
        item(items, region, cmd1, c2, 1);
}

void add_key_items(std::vector<SwrItem> *items, uint8_t region, uint8_t key)
{
    // Key process (0x62 + 4 x key).
    uint8_t kp = static_cast<uint8_t>(0x62 + 4 * key);
    bytes(items, region, kp,
          {0x00, 0x01, 0x02, 0x03, 0x05, 0x06, 0x0A, 0x0B, 0x0E, 0x11, 0x12, 0x13, 0x14, 0x16, 0x17, 0x18, 0x19,
           0x1A, 0x1B, 0x28, 0x29, 0x2B, 0x2C, 0x30, 0x36, 0x3E});
    shorts(items, region, kp, 0x80, 0x87);
    shorts(items, region, kp, 0x90, 0x94);
    shorts(items, region, kp, 0xA0, 0xA7);
    shorts(items, region, kp, 0xB0, 0xB4);
    shorts(items, region, kp, 0xC0, 0xC4);
    shorts(items, region, kp, 0xE0, 0xE7);
    shorts(items, region, kp, 0xF0, 0xF4);
    // Zabton, delay, drop, clean modes (0x60 + 4 x key).
    uint8_t kp2 = static_cast<uint8_t>(0x60 + 4 * key);
    bytes(items, region, kp2, {0x02, 0x03, 0x04, 0x05, 0x06, 0x07});
    shorts(items, region, kp2, 0x80, 0x81);
    shorts(items, region, kp2, 0x87, 0x87);
    // Chroma key (0x50 + key): the sample cursor is six bytes.
    uint8_t ck = static_cast<uint8_t>(0x50 + key);
    for (uint8_t c2 = 0x00; c2 <= 0x0F; c2++)
        item(items, region, ck, c2, 1);
    item(items, region, ck, 0x80, 6);
    item(items, region, ck, 0x88, 6);
    shorts(items, region, ck, 0x81, 0x87);
    shorts(items, region, ck, 0x90, 0x94);
    shorts(items, region, ck, 0x96, 0x97);
    shorts(items, region, ck, 0xA0, 0xA7);
    shorts(items, region, ck, 0xB0, 0xB7);
    // Resizer (0x58 + key): the index byte first.
    uint8_t rz = static_cast<uint8_t>(0x58 + key);
    item(items, region, rz, 0x18, 1, 1);
    item(items, region, rz, 0x28, 1, 1);
    item(items, region, rz, 0x48, 4, 1);
    item(items, region, rz, 0x68, 2, 1);
    item(items, region, rz, 0x78, 2, 1);
    // The key's pattern families: main mask, fill matte, edge matte, zabton.
    for (uint8_t base : {0x30, 0x31, 0x32, 0x35}) {
        uint8_t wash = static_cast<uint8_t>(base + 8 * key);
        item(items, region, wash, 0x00, 2);
        bytes(items, region, wash,
              {0x03, 0x04, 0x06, 0x08, 0x09, 0x0A, 0x0C, 0x0D, 0x10, 0x11, 0x15, 0x16, 0x17, 0x1A, 0x22, 0x23, 0x26});
        shorts(items, region, wash, 0x80, 0x85);
        shorts(items, region, wash, 0x91, 0x91);
        shorts(items, region, wash, 0xA0, 0xA0);
        shorts(items, region, wash, 0xA7, 0xA7);
        shorts(items, region, wash, 0xB1, 0xB5);
        item(items, region, wash, 0x86, 4);
        item(items, region, wash, 0x8E, 4);
    }
}

constexpr uint8_t LINK = 0x28;
constexpr uint8_t CHANNEL_SELECT = 0xA2;

// Owner kind of a channel by the key id in the select (keys 1-4, then the
// other owners).
int owner_kind(int keyid)
{
    static const int kinds[] = {6, 7, 8, 9, 2, 3, 4, 5, 1};
    return keyid >= 0 && keyid <= 8 ? kinds[keyid] : -1;
}

// A channel select [28][A2][region x 16 + key (bit 7 override)][count and
// channels in nibbles]: the switcher gives the owner exactly the channels
// named (keeping their on-air bits), reports the allocation and the select.
bool channel_select(Sim &sim, const Bytes &m)
{
    if (m.size() != 9)
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    uint8_t sel = m[5];
    uint8_t region = static_cast<uint8_t>((sel >> 4) & 0x07);
    int kind = owner_kind(sel & 0x0F);
    if (kind < 0)
        return false;
    int n = m[6] >> 4;
    int named[4] = {m[6] & 0x0F, m[7] >> 4, m[7] & 0x0F, m[8] >> 4};
    if (n > 4)
        return false;
    uint8_t mine = static_cast<uint8_t>(region << 4 | kind);
    for (int unit : units) {
        Bytes alloc = sim.swr_value(unit, {LINK, 0x20});
        alloc.resize(8, 0);
        for (uint8_t &e : alloc)
            if ((e & 0x7F) == mine)
                e = static_cast<uint8_t>(e & 0x80);
        for (int i = 0; i < n; i++)
            if (named[i] < 8)
                alloc[named[i]] = static_cast<uint8_t>((alloc[named[i]] & 0x80) | mine);
        sim.swr_report(unit, {LINK, 0x22}, {sel, m[6], m[7], m[8]});
        sim.swr_report(unit, {LINK, 0x20}, alloc);
    }
    return true;
}

// The link items of a key (monitor, external processed key of a bank,
// frame-memory feed): one item each whatever bit 7 of cmd1 says, so what a
// key wrote is what a read of it answers.
bool link_item(Sim &sim, const Bytes &m)
{
    uint8_t c1 = m[4] & 0x7F;
    size_t index = c1 == 0x28 ? 1 : 0; // the bank of the external key
    size_t width = c1 == 0x28 ? 1 : 2;
    if (m.size() < 5 + index)
        return false;
    const std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    Bytes address(2 + index);
    address[0] = LINK;
    address[1] = c1;
    for (size_t i = 0; i < index; i++)
        address[2 + i] = m[5 + i];
    Bytes data(m.begin() + 5 + static_cast<long>(index), m.end());
    bool write = (m[4] & 0x80) != 0 && data.size() >= width;
    for (int unit : units) {
        Bytes value;
        if (write) {
            value.assign(data.begin(), data.begin() + static_cast<long>(width));
        } else {
            value = sim.swr_value(unit, address);
            value.resize(width, 0);
        }
        sim.swr_report(unit, address, value);
    }
    return true;
}

// A key type the switcher never had set reads as Luminance, as a switcher
// starts: every key has a type.
bool key_type_read(Sim &sim, const Bytes &m)
{
    uint8_t c1 = m.size() > 4 ? static_cast<uint8_t>(m[4] & 0x7F) : 0;
    if (m.size() != 6 || m[1] != 3 || m[3] >= 8 || m[5] != 0x05 || c1 < 0x62 || c1 > 0x6E || (c1 - 0x62) % 4 != 0)
        return false;
    std::vector<int> units = Sim::units_of_host(m[0]);
    if (units.empty())
        return false;
    Bytes address = {m[3], c1, m[5]};
    for (int unit : units) {
        Bytes value = sim.swr_value(unit, address);
        sim.swr_report(unit, address, value.empty() ? Bytes{1} : value);
    }
    return true;
}

} // namespace

void add_me_items(std::vector<SwrItem> *items)
{
    for (uint8_t region = 0; region < 8; region++)
        for (uint8_t key = 0; key < 4; key++)
            add_key_items(items, region, key);
}

bool me_play(Sim &sim, const Bytes &msg)
{
    if (key_type_read(sim, msg))
        return true;
    if (msg.size() < 5 || msg[1] != 3 || msg[3] != LINK)
        return false;
    if (msg[4] == CHANNEL_SELECT)
        return channel_select(sim, msg);
    uint8_t c1 = msg[4] & 0x7F;
    if (c1 == 0x23 || c1 == 0x28 || c1 == 0x29)
        return link_item(sim, msg);
    return false;
}

} // namespace procsim
