// The layout of the switcher mirror: the size of a unit, the place of each
// region, and every item of the address map in bytes of its own inside its
// region. Then each item is written through the access function with every
// element and with a spread of index and value bytes: a decoder must touch
// no byte outside its item's place.
#include "tests/varnix/support/mirror_kit.h"
#include "tests/varnix/support/nb_kit.h"
#include "varnix/codecs/swr_dec.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using mirror_kit::Bytes;

// The regions of a unit by the region byte: [from, to).
struct Region {
    unsigned first, last; // region bytes
    uint32_t from, stride, extent;
};
const Region Regions[] = {
    {0, 7, 0, 24667, 24667},        // mix/effect banks
    {32, 32, 197336, 0, 39142},     // set-up
    {30, 30, 236478, 0, 26752},     // video processor
    {20, 21, 263230, 14960, 14960}, // frame memories
    {33, 33, 293150, 0, 75283},     // key frames and the current register
    {40, 40, 372994, 0, 32},        // link to the effects processors
    {22, 23, 373026, 882, 882},     // colour correctors
    {33, 33, 374790, 0, 151},       // snapshot stores
};
constexpr uint32_t UnitSize = 374941;

TEST(SwitcherMirrorLayout, UnitAndRegionsArePinned)
{
    EXPECT_EQ(KTR_UNIT_SIZE, UnitSize);
    EXPECT_EQ(KTR_BUF_SIZE, 2 * UnitSize);
    EXPECT_EQ(KTR_ME_BASE, Regions[0].from);
    EXPECT_EQ(KTR_ME_EXTENT, Regions[0].extent);
    EXPECT_EQ(KTR_SETUP_BASE, Regions[1].from);
    EXPECT_EQ(KTR_VPROC_BASE, Regions[1].from + Regions[1].extent);
    EXPECT_EQ(KTR_VPROC_BASE, Regions[2].from);
    EXPECT_EQ(KTR_VPROC_EXTENT, Regions[2].extent);
    EXPECT_EQ(KTR_FMEM1_BASE, Regions[3].from);
    EXPECT_EQ(KTR_FMEM2_BASE, Regions[3].from + Regions[3].stride);
    EXPECT_EQ(KTR_FMEM_EXTENT, Regions[3].extent);
    EXPECT_EQ(KTR_KF_BASE, Regions[4].from);
    EXPECT_EQ(KTR_VQELINK_BASE, Regions[5].from);
    EXPECT_EQ(KTR_VQELINK_EXTENT, Regions[5].extent);
    EXPECT_EQ(KTR_CCR1_BASE, Regions[6].from);
    EXPECT_EQ(KTR_CCR2_BASE, Regions[6].from + Regions[6].stride);
    EXPECT_EQ(KTR_CCR_EXTENT, Regions[6].extent);
    EXPECT_EQ(KTR_SSSTORE_BASE, Regions[7].from);
    EXPECT_EQ(Regions[7].from + Regions[7].extent, UnitSize);
    // No two regions share bytes.
    std::vector<std::pair<uint32_t, uint32_t>> all;
    for (const Region &r : Regions)
        for (unsigned k = r.first; k <= r.last; k++)
            all.emplace_back(r.from + (k - r.first) * r.stride, r.from + (k - r.first) * r.stride + r.extent);
    std::sort(all.begin(), all.end());
    for (size_t i = 1; i < all.size(); i++)
        EXPECT_LE(all[i - 1].second, all[i].first) << "region at " << all[i].first;
    EXPECT_LE(all.back().second, UnitSize);
}

// One item of the address map: its place, its decoder (the parent's for a
// row that inherits it), its address bytes and its row.
struct Item {
    uint32_t start, size;
    LeafDecoder dec;
    Bytes addr;
    const KtrAddrRow *row;
};

void collect(const KtrAddrRow *t, uint32_t base, LeafDecoder dec, Bytes &addr, std::vector<Item> *out)
{
    for (unsigned k = 0; k < 256; k++) {
        const KtrAddrRow &row = t[k];
        if (row.child == nullptr && row.decoder == nullptr && row.size == 0)
            continue;
        addr.push_back(static_cast<unsigned char>(k));
        uint32_t at = base + row.offset;
        LeafDecoder d = row.decoder != nullptr ? row.decoder : dec;
        if (row.size > 0 && d != nullptr)
            out->push_back(Item{at, row.size, d, addr, &row});
        if (row.child != nullptr && addr.size() < 8)
            collect(row.child, at, d, addr, out);
        addr.pop_back();
    }
}

std::vector<Item> items()
{
    std::vector<Item> out;
    Bytes addr;
    collect(KtrEA_tbl.data(), 0, nullptr, addr, &out);
    return out;
}

std::string hex(const Bytes &b)
{
    std::string s;
    char t[4];
    for (unsigned char c : b) {
        snprintf(t, sizeof t, "%s%02X", s.empty() ? "" : " ", c);
        s += t;
    }
    return s;
}

// The bytes an item of region byte r may use.
bool in_region(unsigned r, uint32_t from, uint32_t to)
{
    for (const Region &g : Regions)
        if (r >= g.first && r <= g.last) {
            uint32_t lo = g.from + (r - g.first) * g.stride;
            if (from >= lo && to <= lo + g.extent)
                return true;
        }
    return false;
}

TEST(SwitcherMirrorLayout, EveryItemHasBytesOfItsOwnInItsRegion)
{
    std::vector<Item> all = items();
    ASSERT_GT(all.size(), 1000u);
    // Rows that name one item twice (a repeated key, an absolute form)
    // give one place.
    std::map<std::pair<uint32_t, uint32_t>, const Item *> places;
    for (const Item &i : all) {
        EXPECT_TRUE(in_region(i.addr[0], i.start, i.start + i.size))
            << "[" << hex(i.addr) << "] at " << i.start << ", " << i.size << " bytes";
        places.emplace(std::make_pair(i.start, i.size), &i);
    }
    uint32_t end = 0;
    const Item *last = nullptr;
    for (const auto &[place, i] : places) {
        if (last != nullptr) {
            EXPECT_LE(end, place.first) << "[" << hex(i->addr) << "] at " << place.first << " shares bytes with ["
                                        << hex(last->addr) << "]";
        }
        if (place.first + place.second > end) {
            end = place.first + place.second;
            last = i;
        }
    }
    EXPECT_LE(end, UnitSize);
}

class SwitcherMirrorWrites : public testing::Test {
protected:
    void SetUp() override { mirror_kit::reset_daemon(); }
    void TearDown() override { mirror_kit::reset_daemon(); }
};

// The video processor's decoders keep a record per bank and bus inside the
// region: their items are the region.
uint32_t allowed_from(const Item &i)
{
    return i.addr[0] == 30 ? KTR_VPROC_BASE : i.start;
}
uint32_t allowed_to(const Item &i)
{
    return i.addr[0] == 30 ? KTR_VPROC_BASE + KTR_VPROC_EXTENT : i.start + i.size;
}

// Writes data to the item of switcher 1; the message is as long as the
// count byte allows.
void write(const Item &i, const Bytes &data)
{
    Bytes m{HOST_SWR1, CLASS_SWR, 0};
    m.insert(m.end(), i.addr.begin(), i.addr.end());
    m.insert(m.end(), data.begin(), data.end());
    m.resize(std::min<size_t>(m.size(), 255 + 3), 0);
    m[2] = static_cast<unsigned char>(m.size() - 3);
    ktr_bridgefunc_bufaccess(WR_DATA, m.data());
}

TEST_F(SwitcherMirrorWrites, NoDecoderWritesOutsideItsItem)
{
    static const unsigned char zero[KTR_UNIT_SIZE] = {};
    std::vector<Item> all = items();
    // A table that several rows share is written once, through its first
    // row: its decoders place their bytes from the row's offset.
    std::map<std::pair<const KtrAddrRow *, LeafDecoder>, const Item *> seen;
    std::mt19937 rng(7);
    // Index and value bytes near the edges of the tables.
    const unsigned char edges[] = {0, 1, 2, 3, 4, 5, 7, 8, 14, 15, 16, 23, 24, 31, 32, 44, 45, 48, 49, 63, 64,
                                   79, 80, 89, 90, 127, 128, 129, 172, 173, 174, 200, 254, 255};
    auto pick = [&] { return edges[rng() % sizeof edges]; };
    for (const Item &i : all) {
        if (!seen.emplace(std::make_pair(i.row, i.dec), &i).second)
            continue;
        const KtrShape *s = ktr_shape_of(i.dec);
        Bytes data(255, 0x5A);
        if (s != nullptr && s->index_bytes == 1) {
            for (unsigned e = 0; e < 256; e++) {
                data[0] = static_cast<unsigned char>(e);
                write(i, data);
            }
        } else if (s != nullptr && s->index_bytes == 2) {
            for (unsigned a = 0; a < 256; a += 5)
                for (unsigned b = 0; b < 256; b += 3) {
                    data[0] = static_cast<unsigned char>(a);
                    data[1] = static_cast<unsigned char>(b);
                    write(i, data);
                }
        } else if (s != nullptr) {
            write(i, data);
        } else {
            // Feature decoders: the first two bytes swept, then edge bytes
            // everywhere.
            for (unsigned a = 0; a < 256; a++)
                for (unsigned b = 0; b < 256; b += 17) {
                    data.assign(255, 0);
                    data[0] = static_cast<unsigned char>(a);
                    data[1] = static_cast<unsigned char>(b);
                    write(i, data);
                }
            for (int n = 0; n < 3000; n++) {
                for (unsigned char &c : data)
                    c = pick();
                write(i, data);
            }
        }
        uint32_t from = allowed_from(i), to = allowed_to(i);
        memset(KtrBuf + from, 0, to - from);
        if (memcmp(KtrBuf, zero, KTR_UNIT_SIZE) != 0) {
            uint32_t at = 0;
            while (KtrBuf[at] == 0)
                at++;
            ADD_FAILURE() << "[" << hex(i.addr) << "] (" << i.start << ", " << i.size << " bytes) wrote byte "
                          << at;
            memset(KtrBuf, 0, KTR_UNIT_SIZE);
        }
        ASSERT_EQ(memcmp(KtrBuf + KTR_UNIT_SIZE, zero, KTR_UNIT_SIZE), 0) << "[" << hex(i.addr) << "]";
    }
}

// A switcher's report whose index names no place of its item is refused
// whole and logged, and no byte of either unit changes.
TEST_F(SwitcherMirrorWrites, ReportsOutsideTheLayoutAreRefusedAndLogged)
{
    static const unsigned char zero[KTR_BUF_SIZE] = {};
    struct Case {
        const char *what;
        Bytes msg; // from the region byte on
        const char *logged;
    };
    Bytes block46{0x14, 0x00, 0x80, 46};
    block46.resize(block46.size() + 16, 0x5A);
    Bytes block174{0x15, 0x00, 0x80, 174};
    block174.resize(block174.size() + 16, 0x5A);
    const Case cases[] = {
        {"key memory of M/E 8", {0x20, 0x13, 8, 1}, "element [8] beyond [8]"},
        {"M/E output of M/E 4", {0x20, 0x12, 0x0B, 4, 0, 1}, "report [20 12 0B] names no place"},
        {"key set-up of bus 15", {0x20, 0x12, 0x0D, 0, 15, 1, 1}, "report [20 12 0D] names no place"},
        {"key set-up of key 5", {0x20, 0x12, 0x0D, 0, 0, 5, 1}, "report [20 12 0D] names no place"},
        {"user configuration 17", {0x20, 0x11, 0x60, 17, 0x41}, "report [20 11 60] names no place"},
        {"side-flag aspect of entry 129", {0x20, 0x12, 0x15, 0, 129, 1, 1}, "report [20 12 15] names no place"},
        {"bus-link table 8", {0x20, 0x31, 8, 0, 1, 1, 2, 3, 4, 5, 6}, "report [20 31 08] names no place"},
        {"input phase of input 129", {0x20, 0x11, 0x0A, 129, 1}, "element [129] beyond [129]"},
        {"register block 46", block46, "illegal register block [46]"},
        {"register block 174", block174, "illegal register block [174]"},
    };
    for (const Case &c : cases) {
        nb_kit::TestLog log;
        for (unsigned char host : {HOST_SWR1, HOST_SWR2, HOST_SWR_BOTH}) {
            Bytes m{host, CLASS_SWR, static_cast<unsigned char>(c.msg.size())};
            m.insert(m.end(), c.msg.begin(), c.msg.end());
            m.resize(m.size() + 16, 0);
            EXPECT_EQ(ktr_bridgefunc_bufaccess(WR_DATA, m.data()), -1) << c.what;
        }
        EXPECT_TRUE(log.has(c.logged)) << c.what << "\n" << log.text();
        EXPECT_EQ(memcmp(KtrBuf, zero, KTR_BUF_SIZE), 0) << c.what;
    }
}

} // namespace
