// The simulated effects processors answer every item of their address map
// with the item's shape: its index bytes, the leading bytes it passes over
// and the width of its value; a write is kept and echoed with the plain
// cmd1, a read of an item outside the map gets no answer. The test plays
// Varnix's processor port itself.
#include "tests/procsim/vqe_sim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/proc_port_kit.h"

#include <gtest/gtest.h>
#include <string>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

class EffectsProcessorMap : public testing::Test {
protected:
    proc_port_kit::ProcPort port;

    void start(procsim::Options o)
    {
        o.fields = false;
        o.startup = false;
        ASSERT_TRUE(port.start(o));
    }
    // The next effects-processor frame from the simulator as hex, empty
    // when none comes within the wait.
    std::string next()
    {
        for (;;) {
            Bytes p = port.next(kWaitMs);
            if (p.empty() || p[1] == 8)
                return procsim::to_hex(p);
        }
    }
    // A read (host 3, channel 1) of these address and index bytes.
    std::string read(const Bytes &ad)
    {
        EXPECT_TRUE(port.send(procsim::vqe_message(3, 0x01, ad)));
        return next();
    }
};

struct ReadCase {
    const char *what;
    Bytes query;        // after the channel mask
    std::string answer; // the whole answer, hex
};

const ReadCase Reads[] = {
    {"a byte of the signal set-up", {0, 0, 1}, "03 08 05 01 00 00 01 00"},
    {"the video format: three bytes, the system's", {0, 0, 128}, "03 08 07 01 00 00 80 00 01 00"},
    {"a 32-bit item of the signal set-up", {0, 0, 144}, "03 08 08 01 00 00 90 00 00 00 00"},
    {"a GPI input of port 3", {2, 0, 16, 3}, "03 08 06 01 02 00 10 03 00"},
    {"the default key-frame duration: four bytes", {2, 0, 83}, "03 08 08 01 02 00 53 00 00 00 00"},
    {"a monitor item below index 10", {2, 0, 10, 2}, "03 08 07 01 02 00 0A 02 00 00"},
    {"an initial crop of element 0x0102", {13, 0, 5, 1, 2}, "03 08 0A 01 0D 00 05 01 02 00 00 00 00"},
    {"a picture-bus byte of table 1", {50, 1, 16}, "03 08 05 01 32 01 10 00"},
    {"an analog item of set table 2", {80, 2, 33}, "03 08 06 01 50 02 21 00 00"},
    {"a byte of the effect group", {83, 128, 255}, "03 08 05 01 53 80 FF 00"},
    {"a set-up word", {64, 0, 196}, "03 08 08 01 40 00 C4 00 00 00 00"},
    {"a pattern byte behind its four leading bytes", {98, 0, 0, 9, 8, 7, 6}, "03 08 09 01 62 00 00 09 08 07 06 00"},
    {"the wipe mode of group 0x29, number 0x15", {112, 0, 12, 0x29, 0x15}, "03 08 07 01 70 00 0C 29 15 00"},
    {"a name of index 4: eight bytes", {112, 0, 36, 4},
     "03 08 0D 01 70 00 24 04 00 00 00 00 00 00 00 00"},
    {"function list 2: 32 bytes", {112, 0, 50},
     "03 08 24 01 70 00 32 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
     " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    {"the model code of the default system", {112, 0, 5}, "03 08 08 01 70 00 05 00 00 00 01"},
};

TEST_F(EffectsProcessorMap, EachShapeIsAnsweredWithItsWidth)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    for (const ReadCase &c : Reads)
        EXPECT_EQ(read(c.query), c.answer) << c.what;
}

// A write (cmd1 + 128) is kept per unit and channel and echoed with the
// plain cmd1; a read of the same element gives it back, another element
// of the item keeps its own value. A default form without a value is
// answered with the value kept.
TEST_F(EffectsProcessorMap, WritesAreKeptAndEchoed)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    struct Step {
        uint8_t host, mask;
        Bytes msg;          // after the channel mask
        std::string answer; // hex
    } steps[] = {
        {3, 0x02, {128 + 13, 0, 5, 1, 2, 0x11, 0x22, 0x33, 0x44}, "03 08 0A 02 0D 00 05 01 02 11 22 33 44"},
        {3, 0x02, {13, 0, 5, 1, 2}, "03 08 0A 02 0D 00 05 01 02 11 22 33 44"},
        {3, 0x02, {13, 0, 5, 1, 3}, "03 08 0A 02 0D 00 05 01 03 00 00 00 00"},
        {3, 0x01, {13, 0, 5, 1, 2}, "03 08 0A 01 0D 00 05 01 02 00 00 00 00"},
        {129, 0x01, {128 + 52, 0, 224, 1}, "81 08 05 01 34 00 E0 01"},
        {5, 0x01, {52, 0, 224}, "05 08 05 01 34 00 E0 01"},
        {4, 0x01, {52, 0, 224}, "04 08 05 01 34 00 E0 00"},
        {5, 0x01, {129 + 52, 0, 224}, "05 08 05 01 34 00 E0 01"},
    };
    for (const Step &s : steps) {
        ASSERT_TRUE(port.send(procsim::vqe_message(s.host, s.mask, s.msg)));
        EXPECT_EQ(next(), s.answer) << procsim::to_hex(s.msg);
    }
    EXPECT_EQ(port.sim->vqe().value(1, 1, {13, 0, 5, 1, 2}), (Bytes{0x11, 0x22, 0x33, 0x44}));
    EXPECT_EQ(port.sim->vqe().value(3, 0, {52, 0, 224}), (Bytes{1}));
}

// Items outside the map, and the report items that keep nothing, get no
// answer: the next answer on the link is that of a read sent after them.
TEST_F(EffectsProcessorMap, ItemsOutsideTheMapAreNotAnswered)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::Options()));
    const Bytes silent[] = {{1, 0, 0}, {0, 0, 3}, {112, 0, 13}, {112, 0, 20}, {112, 1, 17}, {50, 2, 0}};
    for (const Bytes &q : silent)
        ASSERT_TRUE(port.send(procsim::vqe_message(3, 0x01, q)));
    EXPECT_EQ(read({0, 0, 2}), "03 08 05 01 00 00 02 00");
}

// The small system plays no effects processor at all.
TEST_F(EffectsProcessorMap, TheSmallSystemPlaysNone)
{
    ASSERT_NO_FATAL_FAILURE(start(procsim::small_system()));
    ASSERT_TRUE(port.send(procsim::vqe_message(3, 0x01, {0, 0, 1})));
    // A switcher read goes after it; its answer is the first frame back.
    ASSERT_TRUE(port.send(procsim::swr_message(1, {0x20, 0x10, 0x11})));
    Bytes p = port.next(kWaitMs);
    // The small system's switchers hold the function list of the older
    // generation: all zero.
    Bytes want{1, 3, 35, 0x20, 0x10, 0x11};
    want.resize(38, 0);
    EXPECT_EQ(procsim::to_hex(p), procsim::to_hex(want));
}

} // namespace
