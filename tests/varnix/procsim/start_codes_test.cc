// Every byte item the simulated switchers answer before anything wrote it
// reads a code that Varnix's conversion table of the item names, as a real
// switcher reports only codes its own tables hold. The test plays Varnix's
// processor port, reads each switcher item that Varnix converts through a
// table, and hands each one-byte answer to Varnix's converter.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/proc_port_kit.h"
#include "varnix/menutree/swr_values.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

// The regions whose byte items Varnix converts through tables: the banks,
// the frame memories, the colour correctors, the video processor, the
// setup and the snapshot region.
constexpr uint8_t kRegions[] = {0, 1, 2, 3, 4, 5, 6, 7, 0x14, 0x15, 0x16, 0x17, 0x1E, 0x20, 0x21};

// Values tried for the index bytes of an array item: the first elements
// and every value that makes Varnix choose another table.
constexpr uint8_t kIndexValues[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 15, 24, 25, 26, 27, 28, 88, 128, 192, 228, 255};

// The conversion Varnix applies to a message given from its class byte on.
KtrByteConv conversion(const Bytes &from_class)
{
    std::array<unsigned char, 64> m{};
    std::copy(from_class.begin(), from_class.end(), m.begin());
    return ktr_select_byte_conv(m.data());
}

// The table Varnix converts the item of region ea, cmd1 c1, cmd2 c2
// through for some index byte; null when none.
const KtrValRow *table_of(uint8_t ea, uint8_t c1, uint8_t c2)
{
    std::array<unsigned char, 64> m{3, 4, ea, c1, c2};
    for (uint8_t x : kIndexValues) {
        m[5] = x;
        KtrByteConv c = ktr_select_byte_conv(m.data());
        if (c.kind == KTR_CONV_TABLE)
            return c.table;
    }
    return nullptr;
}

// The read of each table item as Varnix sends it: the item's address and
// its index bytes (each index value tried in the first of them). Items no
// plain store entry names are read by region, cmd1 and cmd2.
std::set<Bytes> reads(const std::vector<procsim::SwrItem> &items)
{
    // The first item of each address: of the items whose address a read
    // starts with, the first one names it.
    std::map<Bytes, size_t> first;
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].address.size() <= 3)
            first[items[i].address] = i;
    std::set<Bytes> out;
    for (uint8_t ea : kRegions)
        for (int c1 = 0; c1 < 0x80; c1++) {
            // When every cmd2 takes the same table, cmd2 numbers an element
            // (a port, a bus, a key), and the element numbers of
            // kIndexValues stand for all.
            std::array<const KtrValRow *, 256> tables;
            for (int c2 = 0; c2 < 256; c2++)
                tables[c2] = table_of(ea, uint8_t(c1), uint8_t(c2));
            const bool element =
                tables[0] != nullptr && std::all_of(tables.begin(), tables.end(), [&](auto t) { return t == tables[0]; });
            for (int c2 = 0; c2 < 256; c2++) {
                const Bytes probe{ea, uint8_t(c1), uint8_t(c2)};
                if (tables[c2] == nullptr ||
                    (element && std::find(std::begin(kIndexValues), std::end(kIndexValues), c2) ==
                                    std::end(kIndexValues)))
                    continue;
                const procsim::SwrItem *item = nullptr;
                size_t at = items.size();
                for (size_t n = 1; n <= 3; n++) {
                    auto f = first.find(Bytes(probe.begin(), probe.begin() + static_cast<long>(n)));
                    if (f != first.end() && f->second < at)
                        at = f->second;
                }
                if (at < items.size())
                    item = &items[at];
                size_t len = item ? item->address.size() + static_cast<size_t>(item->index) : 3;
                if (len <= 3) {
                    out.insert(Bytes(probe.begin(), probe.begin() + static_cast<long>(std::max<size_t>(len, 2))));
                    continue;
                }
                for (uint8_t x : kIndexValues) {
                    Bytes r = probe;
                    r.resize(len, 0);
                    r[3] = x;
                    out.insert(r);
                }
            }
        }
    return out;
}

class SimulatorStartCodes : public testing::Test {
protected:
    proc_port_kit::ProcPort port;

    void SetUp() override
    {
        procsim::Options o;
        o.fields = false;
        o.startup = false;
        ASSERT_TRUE(port.start(o));
    }
};

TEST_F(SimulatorStartCodes, EveryUnwrittenByteItemReadsACodeVarnixNames)
{
    // Each read is followed by one of a key's link item (two bytes), whose
    // answer ends what the read brought: an item the simulator does not
    // answer has nothing before it.
    const Bytes fence{0x28, 0x23};
    const std::set<Bytes> all = reads(port.sim->swr_items());
    ASSERT_GT(all.size(), 1000u);
    std::string faults;
    size_t answered = 0;
    // The reads go in batches, each with its fence, so that the link
    // carries many at once.
    const std::vector<Bytes> list(all.begin(), all.end());
    constexpr size_t kBatch = 64;
    for (size_t at = 0; at < list.size(); at += kBatch) {
        const size_t end = std::min(list.size(), at + kBatch);
        Bytes out;
        for (size_t i = at; i < end; i++) {
            procsim::append(out, procsim::frame(procsim::swr_message(1, list[i])));
            procsim::append(out, procsim::frame(procsim::swr_message(1, fence)));
        }
        ASSERT_TRUE(testsupport::send_all(port.fd, out.data(), out.size()));
        for (size_t i = at; i < end; i++) {
            const Bytes &r = list[i];
            for (;;) {
                Bytes p = port.next(kWaitMs);
                ASSERT_FALSE(p.empty()) << "no answer to the fence after " << procsim::to_hex(r);
                if (p.size() == 7 && std::equal(fence.begin(), fence.end(), p.begin() + 3))
                    break;
                // The answer of the read: its address and index bytes, one
                // value byte. Wider values are no byte items.
                if (p.size() != 3 + r.size() + 1 || !std::equal(r.begin(), r.end(), p.begin() + 3))
                    continue;
                answered++;
                Bytes from_class(p.begin() + 1, p.end());
                if (conversion(from_class).kind != KTR_CONV_TABLE)
                    continue;
                std::array<unsigned char, 64> m{};
                std::copy(from_class.begin(), from_class.end(), m.begin());
                char text[64];
                if (ktr_convert_byte_std(m.data(), text, KTR_CODE2TEXT, sizeof text) != 0)
                    faults += procsim::to_hex(Bytes(p.begin() + 3, p.end())) + "\n";
            }
        }
    }
    EXPECT_GT(answered, 1000u);
    EXPECT_EQ(faults, "") << "items answered with a code their table has no text for (address, index, code)";
}

} // namespace
