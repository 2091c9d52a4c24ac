// The simulator's play of the aux bus and router assignment (panel area
// 0x0A) and of the router tally matrix, external boxes, name group and
// router crosspoint control (tally setup area 0x0C).
//
// The panel keeps these items in a store keyed by area, command id and
// index bytes: a write is stored and reported back as the panel reports a
// change (the same message with the write bit clear), a read is answered
// from the store, else with the value the panel holds from its start (the
// router assignment of the router's factory state, plays_router.cc), and
// not at all for an item with neither.
#include "tests/procsim/plays.h"
#include "tests/procsim/plays_panel_data.h"

#include <map>
#include <mutex>

namespace procsim {

namespace {

constexpr uint16_t AID_SETUP = 0x0A;
constexpr uint16_t AID_TALLY = 0x0C;

// The items the play keeps: area, first and last command id and the
// number of index bytes in front of the value.
struct Layout {
    uint16_t aid;
    uint16_t first;
    uint16_t last;
    uint8_t index;
};

constexpr Layout Layouts[] = {
    {AID_SETUP, 0x1003, 0x1003, 2}, // aux delegation assign: box, button
    {AID_SETUP, 0x1004, 0x1004, 1}, // aux shift mode: box
    {AID_SETUP, 0x103A, 0x103A, 2}, // router destination: box, button
    {AID_SETUP, 0x103B, 0x103B, 1}, // destination shift mode: box
    {AID_SETUP, 0x103C, 0x103C, 2}, // source table: box, button
    {AID_SETUP, 0x103D, 0x103D, 2}, // router source: table, button
    {AID_SETUP, 0x103E, 0x103F, 1}, // crosspoint shift mode and assign: table
    {AID_SETUP, 0x1040, 0x1040, 2}, // level button: box, button
    {AID_SETUP, 0x1046, 0x1046, 2}, // SS enable: box, destination
    {AID_TALLY, 0x0100, 0x0104, 0}, // matrix of switcher 1
    {AID_TALLY, 0x0110, 0x0114, 0}, // matrix of switcher 2
    {AID_TALLY, 0x0200, 0x0205, 0}, // external boxes 1-4
    {AID_TALLY, 0x0210, 0x0215, 0},
    {AID_TALLY, 0x0220, 0x0225, 0},
    {AID_TALLY, 0x0230, 0x0235, 0},
    {AID_TALLY, 0x0300, 0x0300, 0}, // name group
    {AID_TALLY, 0x0400, 0x0400, 1}, // router crosspoint control: crosspoint
    {AID_TALLY, 0x0410, 0x0410, 1},
};

const Layout *layout_of(uint16_t aid, uint16_t cmd)
{
    for (const Layout &l : Layouts)
        if (l.aid == aid && cmd >= l.first && cmd <= l.last)
            return &l;
    return nullptr;
}

std::mutex Mu;
std::map<const Sim *, std::map<Bytes, Bytes, BytesLess>> Stores;

Bytes key_of(uint16_t aid, uint16_t cmd, const uint8_t *index, size_t n)
{
    Bytes k{static_cast<uint8_t>(aid >> 8), static_cast<uint8_t>(aid), static_cast<uint8_t>(cmd >> 8),
            static_cast<uint8_t>(cmd)};
    append(k, index, n);
    return k;
}

} // namespace

// No switcher message belongs to these items.
bool setup_auxrtr_play(Sim &, const Bytes &) { return false; }

bool setup_auxrtr_answer_panel(Sim &sim, const Bytes &f)
{
    if (f.size() < 8 || f[0] != 0 || f[1] != 4)
        return false;
    uint16_t aid = static_cast<uint16_t>((f[4] << 8) | f[5]);
    uint16_t cmd = static_cast<uint16_t>(((f[6] & 0x7F) << 8) | f[7]);
    bool write = (f[6] & 0x80) != 0;
    const Layout *layout = layout_of(aid, cmd);
    if (layout == nullptr)
        return false;
    const uint8_t *d = f.data() + 8;
    size_t n = f.size() - 8;
    if (n < layout->index)
        return true; // ours, but too short to name an item
    Bytes out;
    {
        std::lock_guard<std::mutex> lock(Mu);
        std::map<Bytes, Bytes, BytesLess> &st = Stores[&sim];
        Bytes key = key_of(aid, cmd, d, layout->index);
        if (write) {
            if (n > layout->index)
                st[key] = Bytes(d + layout->index, d + n);
            out = f;
            out[6] &= 0x7F;
        } else {
            auto it = st.find(key);
            Bytes start = router_start_value(aid, cmd, d, layout->index);
            if (it != st.end() || !start.empty() || panel_start_value(aid, cmd, &start)) {
                Bytes data(d, d + layout->index);
                const Bytes &value = it != st.end() ? it->second : start;
                data.insert(data.end(), value.begin(), value.end());
                out = panel_message(aid, cmd, data);
            }
        }
    }
    if (!out.empty())
        sim.send_frame(PANEL_LINK, out);
    return true;
}

Bytes auxrtr_value(Sim &sim, uint16_t aid, uint16_t cmd, const Bytes &index)
{
    {
        std::lock_guard<std::mutex> lock(Mu);
        const std::map<Bytes, Bytes, BytesLess> &st = Stores[&sim];
        auto it = st.find(key_of(aid, cmd, index.data(), index.size()));
        if (it != st.end())
            return it->second;
    }
    return router_start_value(aid, cmd, index.data(), index.size());
}

} // namespace procsim
