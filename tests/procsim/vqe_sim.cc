/*
 * Plays the processors from two shared tables: the taught items, which tell how to take a message
 * apart, and the store, which holds values by unit, channel and address. A frame passes from
 * handler() to handle(), which finds its item, stores or looks up the value and echoes it under
 * the same host and mask. Tests fill the same store through preset() and report(), so later reads
 * see their values. One mutex guards both tables; it is not recursive, so frames are sent and
 * locking methods called only after it is released.
 */
#include "tests/procsim/vqe_sim.h"

#include <algorithm>

namespace procsim {

namespace {

// The monitor select of a unit (cmd1 2, 0x000A) and its entries: a read
// names the item alone.
const Bytes MonitorSelect{2, 0, 10};
constexpr uint8_t MonitorEntries = 4;

// An item's address bytes followed by its value: the message's count
// covers both.
Bytes with_value(const Bytes &address, const Bytes &value)
{
    Bytes b = address;
    b.resize(address.size() + value.size());
    std::copy(value.begin(), value.end(), b.begin() + static_cast<long>(address.size()));
    return b;
}

} // namespace

// A host id stands for one unit or a group, as a bit mask: 4 gives 0x2, unit 2 alone, and 129
// gives 0x5, units 1 and 3. The 0 for other ids makes handle() ignore the frame.
unsigned vqe_units(uint8_t host)
{
    switch (host) {
    case 3:
        return 0x1;
    case 4:
        return 0x2;
    case 5:
        return 0x4;
    case 6:
        return 0x8;
    case 129:
        return 0x5;
    case 130:
        return 0xA;
    case 131:
        return 0x3;
    case 132:
        return 0xC;
    case 133:
        return 0x6;
    case 134:
        return 0x9;
    case 135:
        return 0x7;
    case 138:
        return 0xE;
    case 139:
        return 0xF;
    default:
        return 0;
    }
}

void VqeSim::define_item(const VqeItem &item)
{
    // Appending puts the item ahead of earlier ones with the same address, since item_of searches
    // from the back.
    std::lock_guard<std::mutex> g(mu_);
    items_.push_back(item);
}

Bytes VqeSim::value(int unit, int channel, const Bytes &address) const
{
    std::lock_guard<std::mutex> g(mu_);
    // Slots count from zero across the units: unit 2, channel 3 is slot 11. The first index of
    // handle() and report() is already zero-based, so they do not subtract 1.
    auto it = store_.find({(unit - 1) * 8 + channel, address});
    return it == store_.end() ? Bytes{} : it->second;
}

std::vector<Bytes> VqeSim::received() const
{
    std::lock_guard<std::mutex> g(mu_);
    return received_;
}

// The taught item a message names, the latest teaching first: cmd1 as
// read (*plain), its write form (cmd1 + 128) or one of its default forms.
const VqeItem *VqeSim::item_of(const Bytes &msg, bool *write, bool *plain) const
{
    // The caller must hold mu_, and the returned pointer is good only until items_ changes. Byte 4
    // is cmd1, so a shorter message names nothing.
    if (msg.size() < 5)
        return nullptr;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        size_t n = it->address.size();
        if (n == 0 || msg.size() < 4 + n)
            continue;
        int c = msg[4], a = it->address[0];
        // With cmd1 2 and two forms, 2 is the read and 130 and 131 are the write and default
        // forms; 132 does not match.
        bool rd = c == a, other = c >= a + 128 && c < a + 128 + it->forms;
        if (!rd && !other)
            continue;
        if (!std::equal(it->address.begin() + 1, it->address.end(), msg.begin() + 5))
            continue;
        *write = other;
        *plain = rd;
        return &*it;
    }
    return nullptr;
}

void VqeSim::define_map()
{
    std::vector<VqeItem> map;
    add_vqe_map_items(&map);
    std::lock_guard<std::mutex> g(mu_);
    // Inserting at the front keeps items taught earlier ahead of the map's, because the search
    // starts at the back.
    items_.insert(items_.begin(), map.begin(), map.end());
    // Items whose zero is none of their values hold a value of their own
    // from the units' start: the corner-pinning marker selection (a mask
    // of the four corners) holds all four.
    for (int slot = 0; slot < 32; slot++)
        store_[{slot, VqeCornerMarkerAddress}] = Bytes{15};
}

bool VqeSim::answer_panel(Sim &sim, const Bytes &m)
{
    // [0][4][count][group 11][command 0x0008, bit 15 a write][N1][three bytes]
    if (m.size() < 9 || m[0] != 0 || m[1] != 4 || m[4] != 0 || m[5] != 11 || (m[6] & 0x7F) != 0 || m[7] != 8)
        return false;
    Bytes v;
    {
        std::lock_guard<std::mutex> g(mu_);
        // A write too short to hold the three bytes changes nothing and is answered with the
        // status as it stands.
        if ((m[6] & 0x80) != 0 && m.size() >= 12)
            mode_status_.assign(m.begin() + 9, m.begin() + 12);
        v = mode_status_;
    }
    // The answer repeats the request's N1 ahead of the three status bytes.
    v.insert(v.begin(), m[8]);
    return sim.send_frame(PANEL_LINK, panel_message(11, 0x0008, v));
}

void VqeSim::preset(int unit, const Bytes &address, const Bytes &value)
{
    if (unit < 1 || unit > 4)
        return;
    std::lock_guard<std::mutex> g(mu_);
    // Unit 3 fills slots 16 to 23. The item need not be taught yet, but a read through handle()
    // finds the value only once it is.
    for (int ch = 0; ch < 8; ch++)
        store_[{(unit - 1) * 8 + ch, address}] = value;
}

void VqeSim::handle(Sim &sim, Link link, const Bytes &m)
{
    if (link != PROC_LINK || m.size() < 5 || m[1] != 8 || vqe_units(m[0]) == 0)
        return;
    bool write = false, plain = false;
    Bytes reply;
    std::vector<Bytes> entries;
    {
        std::lock_guard<std::mutex> g(mu_);
        // Recorded before the item lookup, so received() also lists messages that get no answer.
        received_.push_back(m);
        // Only a message ending right after the address is the whole read; one that also names an
        // entry goes on to item_of.
        if (m.size() == 4 + MonitorSelect.size() &&
            std::equal(MonitorSelect.begin(), MonitorSelect.end(), m.begin() + 4)) {
            // The monitor select is read as a whole: the unit answers with
            // each of its four entries.
            unsigned units = vqe_units(m[0]);
            // A group read is answered with the value of its lowest unit and lowest channel: host
            // 130 (0xA) with mask 0x0C reads unit 2, channel 2. The bounds stop the search at the
            // last channel when the mask is 0.
            int u = 0, ch = 0;
            while (u < 3 && !(units & (1u << u)))
                u++;
            while (ch < 7 && !(m[3] & (1u << ch)))
                ch++;
            for (uint8_t k = 0; k < MonitorEntries; k++) {
                Bytes key = MonitorSelect;
                key.push_back(k);
                auto f = store_.find({u * 8 + ch, key});
                entries.push_back(vqe_message(m[0], m[3], with_value(key, f == store_.end() ? Bytes(2, 0) : f->second)));
            }
        }
    }
    if (!entries.empty()) {
        for (const Bytes &e : entries)
            sim.send_frame(PROC_LINK, e);
        return;
    }
    {
        // Held until the reply is built, because the item pointer refers into items_.
        std::lock_guard<std::mutex> g(mu_);
        const VqeItem *it = item_of(m, &write, &plain);
        if (it == nullptr)
            return;
        // Four header bytes precede the address, so a three-byte address puts the element or value
        // at offset 7.
        size_t at = 4 + it->address.size();
        size_t index = static_cast<size_t>(it->index), lead = static_cast<size_t>(it->lead);
        size_t width = static_cast<size_t>(it->width);
        if (m.size() < at + index)
            return; // an element item without its element
        // The key: the address and the element; the answer carries the
        // leading bytes as they came (zero when the read left them out).
        Bytes key = it->address;
        key.insert(key.end(), m.begin() + static_cast<long>(at), m.begin() + static_cast<long>(at + index));
        Bytes head = key;
        for (size_t k = 0; k < lead; k++)
            head.push_back(at + index + k < m.size() ? m[at + index + k] : 0);
        // For an item with a three-byte address, no index, four leading bytes and width 2, the
        // value starts at 11 and a storing write needs 13 bytes.
        size_t vat = at + index + lead;
        unsigned units = vqe_units(m[0]);
        uint8_t mask = m[3];
        // A write or default form that carries a value stores it; one
        // without is answered like a read.
        if (write && m.size() >= vat + width) {
            Bytes v(m.begin() + static_cast<long>(vat), m.begin() + static_cast<long>(vat + width));
            for (int u = 0; u < 4; u++)
                for (int ch = 0; ch < 8; ch++)
                    if ((units & (1u << u)) && (mask & (1u << ch)))
                        store_[{u * 8 + ch, key}] = v;
            reply = vqe_message(m[0], mask, with_value(head, v));
        } else if (write || plain) {
            int u = 0, ch = 0;
            while (u < 3 && !(units & (1u << u)))
                u++;
            while (ch < 7 && !(mask & (1u << ch)))
                ch++;
            auto f = store_.find({u * 8 + ch, key});
            // An item without a stored value reads as zeros of its full width.
            Bytes v = f == store_.end() ? Bytes(width, 0) : f->second;
            reply = vqe_message(m[0], mask, with_value(head, v));
        }
    }
    if (!reply.empty())
        sim.send_frame(PROC_LINK, reply);
}

Handler VqeSim::handler(Handler next)
{
    // The handler keeps a bare pointer to this object, which must outlive it. The next handler
    // gets every frame, including those answered here.
    return [this, next](Sim &sim, Link link, const Bytes &payload) {
        handle(sim, link, payload);
        if (next)
            next(sim, link, payload);
    };
}

bool VqeSim::report(Sim &sim, uint8_t host, uint8_t mask, const Bytes &address, const Bytes &value)
{
    {
        // The value is stored even if the send then fails, and no taught item is needed. For an
        // indexed item the address must include the index bytes, or reads will look under another
        // key.
        std::lock_guard<std::mutex> g(mu_);
        unsigned units = vqe_units(host);
        for (int u = 0; u < 4; u++)
            for (int ch = 0; ch < 8; ch++)
                if ((units & (1u << u)) && (mask & (1u << ch)))
                    store_[{u * 8 + ch, address}] = value;
    }
    return sim.send_frame(PROC_LINK, vqe_message(host, mask, with_value(address, value)));
}

// Teaches the item when it is new, stores the value for every channel of
// the unit and reports it.
bool VqeSim::set_unit_item(Sim &sim, int unit, const VqeItem &item, const Bytes &value)
{
    if (unit < 1 || unit > 4)
        return false;
    {
        std::lock_guard<std::mutex> g(mu_);
        bool known = false;
        // Only the address is compared, so an item already taught keeps its own width and forms.
        for (const VqeItem &it : items_)
            known = known || it.address == item.address;
        if (!known)
            items_.push_back(item);
    }
    // Hosts 3 to 6 are the single units 1 to 4, and mask 0xFF takes in all eight channels.
    return report(sim, static_cast<uint8_t>(2 + unit), 0xFF, item.address, value);
}

bool VqeSim::set_format(Sim &sim, int unit, uint8_t format, uint8_t second, uint8_t third)
{
    return set_unit_item(sim, unit, VqeItem{VqeFormatAddress, 3}, Bytes{format, second, third});
}

bool VqeSim::set_aspect(Sim &sim, int unit, uint8_t aspect)
{
    return set_unit_item(sim, unit, VqeItem{VqeAspectAddress, 1}, Bytes{aspect});
}

bool VqeSim::set_model(Sim &sim, int unit, uint32_t model)
{
    // Most significant byte first: 0x01020304 is stored as 1, 2, 3, 4.
    return set_unit_item(sim, unit, VqeItem{VqeModelAddress, 4},
                         Bytes{static_cast<uint8_t>(model >> 24), static_cast<uint8_t>(model >> 16),
                               static_cast<uint8_t>(model >> 8), static_cast<uint8_t>(model)});
}

Bytes vqe_selfdiag_message(uint8_t host, uint8_t index, const Bytes &data)
{
    // Like the builders below, this only makes the message: nothing is stored, and the caller
    // sends it.
    Bytes ad{112, 0, index};
    append(ad, data);
    return vqe_message(host, 0x01, ad);
}

Bytes vqe_autoload_exist_message(uint8_t host) { return vqe_message(host, 0x01, {112, 1, 17}); }

Bytes vqe_autoload_start_message(uint8_t host, uint8_t state) { return vqe_message(host, 0x01, {112, 1, 18, state}); }

Bytes vqe_function_list_message(uint8_t host, int list, const Bytes &bits)
{
    Bytes ad{112, 0, static_cast<uint8_t>(list == 2 ? 50 : 49)};
    Bytes b = bits;
    // Pads a short list with zeros and cuts a long one, so the data is exactly 32 bytes.
    b.resize(32, 0);
    ad.insert(ad.end(), b.begin(), b.end());
    return vqe_message(host, 0x01, ad);
}

Bytes vqe_ss_tally_message(uint8_t host, uint8_t mask, uint8_t index, uint8_t reg, const Bytes &value)
{
    Bytes ad{104, 16, index, reg};
    append(ad, value);
    return vqe_message(host, mask, ad);
}

Bytes vqe_error_status_message(uint8_t host) { return vqe_message(host, 0x01, {112, 0, 13}); }

Bytes vqe_progress_message(uint8_t host, uint16_t pid, uint16_t progress)
{
    // Both numbers go high byte first: a progress of 300 becomes 1, 44.
    return vqe_message(host, 0x01,
                       {112, 0, 19, static_cast<uint8_t>(pid >> 8), static_cast<uint8_t>(pid),
                        static_cast<uint8_t>(progress >> 8), static_cast<uint8_t>(progress)});
}

} // namespace procsim
