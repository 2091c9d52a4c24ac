// The switcher address map of the small operation roots: the colour
// correctors' tables by cmd1, the key-frame path types, crosspoints and
// spline parameters by group, the format converters, the colour
// backgrounds' wash items and the side flags.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/roots_kit.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_dec.h"
#include "varnix/codecs/swr_feat.h"
#include "varnix/codecs/swr_mirror.h"

namespace {

using namespace roots_kit;

class RootsMirror : public CleanMirrors {};

// Keys of a table that name an item (a decoder or a child).
std::vector<int> keys_of(const KtrAddrRow *t)
{
    std::vector<int> keys;
    for (int k = 0; k < 256; k++)
        if (t[k].decoder != nullptr || t[k].child != nullptr)
            keys.push_back(k);
    return keys;
}

// The offset and decoder an address leads to (from the region byte on).
KtrAddrWalk walk_to(const Bytes &address)
{
    Bytes m = {1, 3, static_cast<uint8_t>(address.size())};
    m.insert(m.end(), address.begin(), address.end());
    m.resize(m.size() + 16, 0);
    KtrAddrWalk w{};
    w.decoder = nullptr;
    ktr_addr_walk(m.data(), &w);
    return w;
}

// 16- and 32-bit values as the mirror hands them back (host order).
Bytes h16(uint16_t v)
{
    Bytes b(2);
    memcpy(b.data(), &v, 2);
    return b;
}
Bytes h32(uint32_t v)
{
    Bytes b(4);
    memcpy(b.data(), &v, 4);
    return b;
}

// Writes value to the item of address on switcher 1, reads it back through
// read_address; the value read (empty when the read failed).
Bytes round_trip(const Bytes &address, const Bytes &value, const Bytes &read_address)
{
    Bytes w = {1, 3, static_cast<uint8_t>(address.size() + value.size())};
    w.insert(w.end(), address.begin(), address.end());
    w.insert(w.end(), value.begin(), value.end());
    if (mirror_write(w) < 0)
        return {};
    unsigned char q[64] = {1, 3, static_cast<unsigned char>(read_address.size())};
    memcpy(q + 3, read_address.data(), read_address.size());
    if (ktr_bridgefunc_bufaccess(RD_DATA, q) < 0)
        return {};
    size_t end = q[2] + 3u;
    size_t from = 3 + read_address.size();
    return Bytes(q + from, q + end);
}

TEST_F(RootsMirror, ColourCorrectorTablesByCmd1)
{
    // cmd1 -> the keys of its table (absolute twins of 16-bit items included).
    const std::map<int, int> rows = {
        {0x00, 2},  {0x01, 2},  {0x10, 5},  {0x11, 5},  {0x12, 2},  {0x13, 5},  {0x14, 2},  {0x15, 2},  {0x16, 7},
        {0x17, 2},  {0x21, 10}, {0x30, 32}, {0x31, 36}, {0x32, 16}, {0x33, 60}, {0x34, 10}, {0x35, 10}, {0x36, 26},
        {0x37, 12}, {0x41, 8},  {0x42, 8},  {0x51, 16}, {0x52, 16}, {0x53, 10}, {0x54, 10},
    };
    std::set<const KtrAddrRow *> tables;
    for (int c1 = 0; c1 < 128; c1++) {
        const KtrAddrRow &r = KtrCCR_tbl[c1];
        auto it = rows.find(c1);
        if (it == rows.end()) {
            EXPECT_EQ(r.child, nullptr) << c1;
            continue;
        }
        ASSERT_NE(r.child, nullptr) << c1;
        tables.insert(r.child);
        int n = static_cast<int>(keys_of(r.child).size());
        EXPECT_EQ(n, it->second) << std::hex << c1;
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 60);
        // Bit 7 of cmd1 names the same table.
        EXPECT_EQ(KtrCCR_tbl[c1 | 0x80].child, r.child);
    }
    EXPECT_EQ(tables.size(), 25u);
}

TEST_F(RootsMirror, ColourCorrectorItemsHaveTheirOwnPlaces)
{
    // Every item of corrector 1 lies inside its 882 bytes; no two items
    // overlap; a 16-bit item's absolute twin is the same place.
    std::map<uint32_t, std::string> places;
    for (int c1 = 0; c1 < 128; c1++) {
        const KtrAddrRow *t = KtrCCR_tbl[c1].child;
        if (t == nullptr)
            continue;
        for (int k : keys_of(t)) {
            KtrAddrWalk w = walk_to({0x16, static_cast<uint8_t>(c1), static_cast<uint8_t>(k)});
            ASSERT_NE(w.decoder, nullptr) << c1 << "/" << k;
            const KtrShape *shape = ktr_shape_of(w.decoder);
            ASSERT_NE(shape, nullptr);
            EXPECT_GE(w.offset, KTR_CCR1_BASE);
            EXPECT_LE(w.offset + shape->stride, KTR_CCR1_BASE + KTR_CCR_EXTENT) << c1 << "/" << k;
            bool analog = c1 == 0x21 || (c1 >= 0x30 && c1 <= 0x37) || c1 >= 0x51;
            if (analog && (k & 0x08)) {
                KtrAddrWalk rel = walk_to({0x16, static_cast<uint8_t>(c1), static_cast<uint8_t>(k & ~0x08)});
                EXPECT_EQ(rel.offset, w.offset) << c1 << "/" << k;
                continue;
            }
            char name[16];
            snprintf(name, sizeof name, "%02X/%02X", c1, k);
            auto [it, fresh] = places.emplace(w.offset, name);
            EXPECT_TRUE(fresh) << name << " shares its place with " << it->second;
        }
    }
    // Neighbouring places do not overlap.
    uint32_t last_end = 0;
    for (const auto &[at, name] : places) {
        KtrAddrWalk w = walk_to({0x16, static_cast<uint8_t>(std::stoi(name.substr(0, 2), nullptr, 16)),
                                 static_cast<uint8_t>(std::stoi(name.substr(3), nullptr, 16))});
        EXPECT_GE(at, last_end) << name;
        last_end = at + ktr_shape_of(w.decoder)->stride;
    }
    // Corrector 2 keeps its own values.
    EXPECT_EQ(round_trip({0x17, 0xB3, 0x40}, {0x12, 0x34}, {0x17, 0x33, 0x48}), h16(0x1234));
    EXPECT_EQ(round_trip({0x16, 0xD2, 0x8E}, {1, 2, 3, 4}, {0x16, 0x52, 0x86}), h32(0x01020304));
    EXPECT_EQ(round_trip({0x16, 0xC2, 0xFF}, {0x01}, {0x16, 0x42, 0xFF}), (Bytes{0x01}));
    EXPECT_EQ(round_trip({0x16, 0xC1, 0x00}, {0x12, 0x34}, {0x16, 0x41, 0x00}), h16(0x1234));
    unsigned char q[32] = {1, 3, 3, 0x16, 0x33, 0x48};
    ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q), 0);
    EXPECT_EQ(q[6], 0);
    EXPECT_EQ(q[7], 0);
}

TEST_F(RootsMirror, KeyFrameTablesByGroup)
{
    const KtrAddrRow *path_main = KtrSnapShot_tbl[0x41].child;
    const KtrAddrRow *xpt_main = KtrSnapShot_tbl[0x43].child;
    const KtrAddrRow *an_main = KtrSnapShot_tbl[0x69].child;
    ASSERT_NE(path_main, nullptr);
    ASSERT_NE(xpt_main, nullptr);
    ASSERT_NE(an_main, nullptr);
    EXPECT_EQ(KtrSnapShot_tbl[0x61].child, an_main);
    EXPECT_EQ(KtrSnapShot_tbl[0xC1].child, path_main);
    EXPECT_EQ(keys_of(path_main).size(), 16u);
    const KtrAddrRow *path_sub = path_main[1].child;
    const KtrAddrRow *xpt_sub = xpt_main[1].child;
    const KtrAddrRow *an_sub = an_main[1].child;
    EXPECT_EQ(keys_of(path_sub).size(), 111u);
    EXPECT_EQ(keys_of(xpt_sub).size(), 85u);
    EXPECT_EQ(keys_of(an_sub).size(), 31u);
    EXPECT_EQ(keys_of(an_sub[255].child).size(), 3u);
    // The groups of the menu: no path type for the second video, no
    // crosspoint for the processes, transitions and wipes.
    EXPECT_EQ(path_sub[135].decoder, nullptr);
    EXPECT_EQ(path_sub[26].decoder, ktr_dec_kfpathtype);
    EXPECT_EQ(xpt_sub[135].decoder, ktr_dec_kfpathXpt);
    for (int g : {18, 26, 28, 36, 102, 110, 210, 215, 216, 219})
        EXPECT_EQ(xpt_sub[g].decoder, nullptr) << g;
    for (int g : {18, 21, 36, 37, 102, 107, 110, 117, 201, 204, 210, 213, 216, 219, 255})
        EXPECT_NE(an_sub[g].child, nullptr) << g;
    for (int g : {26, 28, 46, 94, 130, 137, 209, 212, 217, 218})
        EXPECT_EQ(an_sub[g].child, nullptr) << g;
    // Every item of every region lies in that region's 4,704 bytes.
    for (int region = 1; region <= 16; region++) {
        uint32_t lo = KTR_KF_BASE + static_cast<uint32_t>(region - 1) * 4704;
        for (uint8_t cmd1 : {0x41, 0x43}) {
            for (int g : keys_of(cmd1 == 0x41 ? path_sub : xpt_sub)) {
                KtrAddrWalk w = walk_to({0x21, cmd1, static_cast<uint8_t>(region), static_cast<uint8_t>(g)});
                ASSERT_NE(w.decoder, nullptr);
                EXPECT_GE(w.offset, lo);
                EXPECT_LE(w.offset + 12, lo + 4704);
            }
        }
        for (int g : keys_of(an_sub)) {
            KtrAddrWalk w = walk_to({0x21, 0x69, static_cast<uint8_t>(region), static_cast<uint8_t>(g), 0x03});
            ASSERT_NE(w.decoder, nullptr);
            EXPECT_GE(w.offset, lo);
            EXPECT_LE(w.offset + 5, lo + 4704);
        }
    }
    EXPECT_LE(KTR_KF_BASE + 16 * 4704, KTR_KF_END);
    // Writes and reads of the three items.
    EXPECT_EQ(round_trip({0x21, 0xC1, 0x10, 0xFF}, {0x25}, {0x21, 0x41, 0x10, 0xFF}), (Bytes{0x25}));
    EXPECT_EQ(round_trip({0x21, 0xC3, 0x10, 0xFF}, {0x01}, {0x21, 0x43, 0x10, 0xFF}), (Bytes{0x01}));
    EXPECT_EQ(round_trip({0x21, 0xE1, 0x03, 36, 0x02}, {0x00, 0x07}, {0x21, 0x69, 0x03, 36, 0x02}), h16(0x0007));
    // Path type and crosspoint of one group are separate values.
    unsigned char q[32] = {1, 3, 4, 0x21, 0x41, 0x10, 0xFF};
    ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q), 0);
    EXPECT_EQ(q[7], 0x25);
    // A group without a path type has no item.
    unsigned char none[32] = {1, 3, 4, 0x21, 0x41, 0x01, 135};
    EXPECT_EQ(ktr_bridgefunc_bufaccess(RD_DATA, none), -1);
}

TEST_F(RootsMirror, FormatConverterItems)
{
    const KtrAddrRow *fc = KtrSetup_tbl[0x1A].child;
    ASSERT_NE(fc, nullptr);
    EXPECT_EQ(KtrSetup_tbl[0x9A].child, fc);
    EXPECT_EQ(keys_of(fc).size(), 24u);
    EXPECT_EQ(fc[0x00].decoder, ktr_dec_data6);
    EXPECT_EQ(fc[0x16].decoder, ktr_dec_data9);
    EXPECT_EQ(fc[0x08].decoder, ktr_dec_short_with_numarg1);
    EXPECT_EQ(fc[0x0A].decoder, ktr_dec_short_with_numarg1);
    for (int k : {0x01, 0x07, 0x09, 0x0B, 0x14, 0x17})
        EXPECT_EQ(fc[k].decoder, ktr_dec_byte_with_numarg1) << k;
    // The default (read by the FC Adjust page) is a byte.
    EXPECT_EQ(fc[0x18].decoder, ktr_dec_byte);
    for (int k : {0x15, 0xFF})
        EXPECT_EQ(fc[k].decoder, nullptr) << k;
    // Twenty channels each.
    EXPECT_EQ(round_trip({0x20, 0x9A, 0x08, 19}, {0x00, 0xF0}, {0x20, 0x1A, 0x08, 19}), h16(0x00F0));
    EXPECT_EQ(round_trip({0x20, 0x9A, 0x14, 0}, {0x07}, {0x20, 0x1A, 0x14, 0}), (Bytes{0x07}));
    EXPECT_EQ(round_trip({0x20, 0x9A, 0x16}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0x20, 0x1A, 0x16}),
              (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(round_trip({0x20, 0x9A, 0x00}, {1, 2, 3, 4, 5, 6}, {0x20, 0x1A, 0x00}), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(round_trip({0x20, 0x9A, 0x08, 20}, {0x00, 0x01}, {0x20, 0x1A, 0x08, 20}), Bytes{});
}

TEST_F(RootsMirror, ColourBackgroundWashItems)
{
    const KtrAddrRow *wash = KtrME_tbl[0x3F].child;
    ASSERT_NE(wash, nullptr);
    // The items the colour backgrounds add, each with its absolute twin.
    for (int k : {0x92, 0xA1, 0xA2, 0xA3, 0xA4, 0xC2, 0xC3, 0xD6}) {
        ASSERT_EQ(wash[k].decoder, ktr_dec_short) << k;
        EXPECT_EQ(wash[k | 0x08].decoder, ktr_dec_short) << k;
        EXPECT_EQ(wash[k | 0x08].offset, wash[k].offset) << k;
        EXPECT_EQ(round_trip({0x01, 0xBF, static_cast<uint8_t>(k)}, {0x01, 0x23},
                             {0x01, 0x3F, static_cast<uint8_t>(k | 0x08)}),
                  h16(0x0123))
            << k;
    }
    // Their places are their own: the neighbours keep their values.
    EXPECT_EQ(round_trip({0x00, 0xBF, 0x91}, {0x11, 0x11}, {0x00, 0x3F, 0x91}), h16(0x1111));
    EXPECT_EQ(round_trip({0x00, 0xBF, 0x92}, {0x22, 0x22}, {0x00, 0x3F, 0x9A}), h16(0x2222));
    unsigned char q[32] = {1, 3, 3, 0x00, 0x3F, 0x91};
    ASSERT_GE(ktr_bridgefunc_bufaccess(RD_DATA, q), 0);
    uint16_t v;
    memcpy(&v, q + 6, 2);
    EXPECT_EQ(v, 0x1111);
}

TEST_F(RootsMirror, SideFlagsByBus)
{
    const KtrAddrRow *trans = KtrME_tbl[0x1E].child;
    ASSERT_NE(trans, nullptr);
    EXPECT_EQ(trans[0x09].decoder, ktr_dec_byte_with_numarg1);
    EXPECT_EQ(trans[0x09].elements, 4);
    for (uint8_t bus = 0; bus < 4; bus++)
        EXPECT_EQ(round_trip({0x02, 0x9E, 0x09, bus}, {static_cast<uint8_t>(bus + 1)}, {0x02, 0x1E, 0x09, bus}),
                  (Bytes{static_cast<uint8_t>(bus + 1)}));
    EXPECT_EQ(round_trip({0x02, 0x9E, 0x09, 4}, {0x01}, {0x02, 0x1E, 0x09, 4}), Bytes{});
}

} // namespace
