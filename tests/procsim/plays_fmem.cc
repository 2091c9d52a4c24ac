// The frame memories of the switchers (regions 0x14 and 0x15) as the
// simulator plays them: every item is kept under its address without the
// write bit, a write is stored and reported back as the switcher's status
// message, a read is answered with the stored value (zeros before the
// first write). Played beyond that: a still recalled as a pair shows on
// both outputs of the pair, a relative position step moves the stored
// position, the file operations are taken without an answer, and a bank of
// field-invert registers is answered with the switcher's report that the
// bank is done.
#include "tests/procsim/plays.h"

namespace procsim {

namespace {

constexpr uint8_t EA_PROC1 = 0x14;
constexpr uint8_t EA_PROC2 = 0x15;
constexpr uint8_t WRITE = 0x80;

// An item: cmd1 (without the write bit), cmd2 or -1 where the output index
// follows cmd1, the index bytes that belong to the item's address and the
// width of its value.
struct FmemItem {
    uint8_t cmd1;
    int cmd2;
    int index;
    int width;
};

const FmemItem kItems[] = {
    {0x00, 0x00, 0, 1},  // control table
    {0x00, 0x01, 0, 1},  // control table 2
    {0x00, 0x14, 0, 1},  // pair mode of the outputs
    {0x00, 0x80, 1, 16}, // register bitmap: the block number, 16 bytes
    {0x00, 0x81, 2, 10}, // file name: the register number, a number and the name
    {0x00, 0xA0, 0, 1},  // extended capacity
    {0x01, 0x83, 0, 2},  // stored registers
    {0x01, 0x84, 0, 2},  // register count
    {0x01, 0x85, 0, 2},  // stored registers of the extended bank
    {0x02, 0x60, 0, 1},  // mask link
    {0x04, 0x02, 0, 1},  // output pair select
    {0x20, -1, 2, 10},   // output state: output and d0; state byte and name
    {0x21, -1, 2, 1},    // output lock: output and d0
    {0x23, -1, 2, 1},    // reposition mode (d0 0) and centring (d0 2)
    {0x28, -1, 2, 4},    // position: output and d0; H and V
};

const FmemItem *item_of(uint8_t cmd1, uint8_t cmd2)
{
    for (const FmemItem &it : kItems)
        if (it.cmd1 == cmd1 && (it.cmd2 < 0 || it.cmd2 == cmd2))
            return &it;
    return nullptr;
}

std::vector<int> units_of(uint8_t host)
{
    if (host == 1 || host == 2)
        return {host};
    if (host == 128)
        return {1, 2};
    return {};
}

// Sends a status message of an item without storing it.
void answer(Sim &sim, int unit, const Bytes &address, const Bytes &value)
{
    Bytes body = address;
    body.insert(body.end(), value.begin(), value.end());
    sim.send_frame(PROC_LINK, swr_message(static_cast<uint8_t>(unit), body));
}

uint16_t be16(const Bytes &b, size_t at) { return static_cast<uint16_t>((b[at] << 8) | b[at + 1]); }

// A recall in pair mode: the pair's first output (processor 1) shows the
// first still, the next output (processor 2) the second one.
void recall_pair(Sim &sim, int unit, uint8_t n, const Bytes &data)
{
    Bytes first(data.begin(), data.begin() + 10);
    first[0] = 0x05;
    first[1] = 'M';
    Bytes second = first;
    second[1] = 'S';
    sim.swr_report(unit, Bytes{EA_PROC1, 0x20, n, 0x00}, first);
    sim.swr_report(unit, Bytes{EA_PROC2, 0x20, static_cast<uint8_t>(n + 1), 0x00}, second);
}

// A position step (d0 0x80) moves the stored position; an absolute
// position (d0 0x88) replaces it.
Bytes position_after(Sim &sim, int unit, const Bytes &key, uint8_t d0, const Bytes &data)
{
    if (d0 != 0x80)
        return Bytes(data.begin(), data.begin() + 4);
    Bytes now = sim.swr_value(unit, key);
    if (now.size() < 4)
        now.assign(4, 0);
    uint16_t h = static_cast<uint16_t>(be16(now, 0) + be16(data, 0));
    uint16_t v = static_cast<uint16_t>(be16(now, 2) + be16(data, 2));
    return Bytes{static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h), static_cast<uint8_t>(v >> 8),
                 static_cast<uint8_t>(v)};
}

bool frame_memory(Sim &sim, const Bytes &m)
{
    uint8_t region = m[3];
    uint8_t c1 = static_cast<uint8_t>(m[4] & 0x7F);
    bool write = (m[4] & WRITE) != 0;
    if (m.size() < 6)
        return false;
    // Renaming (cmd2 0) and deleting (cmd2 1) stills: taken, nothing
    // reported.
    if (c1 == 0x03 && m[5] <= 0x01)
        return true;
    const FmemItem *it = item_of(c1, m[5]);
    if (it == nullptr)
        return false;
    size_t alen = 3 + static_cast<size_t>(it->index); // region, cmd1, cmd2 or output, index bytes
    if (it->cmd2 < 0)
        alen = 2 + static_cast<size_t>(it->index);
    if (m.size() < 3 + alen)
        return true;
    Bytes key(m.begin() + 3, m.begin() + 3 + static_cast<long>(alen));
    key[1] = c1;
    uint8_t d0 = 0;
    if (c1 == 0x28) {
        d0 = key[3];
        key[3] = 0x88; // the position is one item, relative or absolute
    }
    Bytes data(m.begin() + 3 + static_cast<long>(alen), m.end());
    for (int unit : units_of(m[0])) {
        if (write) {
            if (data.size() < static_cast<size_t>(it->width))
                return true;
            if (c1 == 0x20 && (data[0] & 0x80) != 0 && region == EA_PROC1) {
                recall_pair(sim, unit, static_cast<uint8_t>(key[2] & ~1), data);
                continue;
            }
            Bytes value = c1 == 0x28 ? position_after(sim, unit, key, d0, data)
                                     : Bytes(data.begin(), data.begin() + it->width);
            sim.swr_report(unit, key, value);
        } else {
            Bytes value = sim.swr_value(unit, key);
            if (value.empty())
                value.assign(static_cast<size_t>(it->width), 0);
            answer(sim, unit, key, value);
        }
    }
    return true;
}

// Field invert of one bank: three 0 bytes, the bank number and 16 bitmap
// bytes. The report names the bank in its fourth byte and "done" (0x02)
// in its third.
bool field_invert(Sim &sim, const Bytes &m)
{
    if (m.size() < 3 + 3 + 4 || (m[4] & WRITE) == 0)
        return true;
    uint8_t bank = m[9];
    for (int unit : units_of(m[0]))
        answer(sim, unit, Bytes{0x20, 0x08, 0x20}, Bytes{0x00, 0x00, 0x02, bank});
    return true;
}

} // namespace

// The frame-memory items are played below rather than kept as plain items:
// their names fold the write bit, which the plain store keeps for these
// regions.
void add_fmem_items(std::vector<SwrItem> *) {}

bool fmem_play(Sim &sim, const Bytes &m)
{
    if (m.size() < 5)
        return false;
    if (m[3] == EA_PROC1 || m[3] == EA_PROC2)
        return frame_memory(sim, m);
    if (m[3] == 0x20 && (m[4] & 0x7F) == 0x08 && m.size() >= 6 && m[5] == 0x20)
        return field_invert(sim, m);
    return false;
}

} // namespace procsim
