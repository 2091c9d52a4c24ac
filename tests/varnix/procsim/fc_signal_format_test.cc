// The simulated switchers' format converters: the FC Signal Format record
// (set-up item 0x1A/0x16: the input formats of boards 1 and 2, then the
// system's format, line, rate and scan each) starts with the input format
// that suits the system's video format on each board the switcher's model
// and board list give it, and "not set" (255) where it has none; the FC
// Format item (0x1A/0x00) holds the same six board bytes. Writes are kept
// and reported, and a write of either item changes the other. The test
// plays Varnix's processor port itself and talks to the simulator.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/proc_port_kit.h"

#include <gtest/gtest.h>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

const Bytes kSignalFormat{0x20, 0x1A, 0x16};
const Bytes kFcFormat{0x20, 0x1A, 0x00};

Bytes with(Bytes address, const Bytes &value)
{
    address.insert(address.end(), value.begin(), value.end());
    return address;
}

struct StartCase {
    const char *what;
    const char *model;
    const char *boards;
    uint8_t format[3];
    Bytes record; // the nine bytes switcher 1 answers
};

const StartCase kStarts[] = {
    {"the default system: 1080i/59.94, both boards", "KTR6444G", "10:OK 9:OK 13:OK 11:OK", {0, 1, 0},
     {4, 1, 0, 4, 1, 0, 0, 1, 0}},
    {"a 1080i/50 system", "KTR6444G", "10:OK 9:OK 13:OK 11:OK", {0, 2, 0}, {3, 2, 0, 3, 2, 0, 0, 2, 0}},
    {"a 576i/50 system converts up from 1080i/50", "KTR6444G", "10:OK 9:OK", {3, 2, 0}, {0, 2, 0, 0, 2, 0, 3, 2, 0}},
    {"a 480i/59.94 system", "KTR6444G", "10:OK 9:OK", {4, 1, 0}, {0, 1, 0, 0, 1, 0, 4, 1, 0}},
    {"a 720P/50 system", "KTR6444G", "10:OK 9:OK", {2, 2, 1}, {3, 2, 0, 3, 2, 0, 2, 2, 1}},
    {"a 1080PsF/29.97 system", "KTR6444G", "10:OK 9:OK", {0, 4, 2}, {4, 1, 0, 4, 1, 0, 0, 4, 2}},
    {"a 1080P/50 system takes the formats of 1080i/50", "KTR6444G", "10:OK 9:OK", {0, 2, 1},
     {3, 2, 0, 3, 2, 0, 0, 2, 1}},
    {"a 1080i/60 system has no converter format", "KTR6444G", "10:OK 9:OK", {0, 0, 0},
     {255, 255, 255, 255, 255, 255, 0, 0, 0}},
    {"board 1 alone", "KTR6444G", "10:OK 13:OK", {0, 1, 0}, {4, 1, 0, 255, 255, 255, 0, 1, 0}},
    {"board 2 alone", "KTR6444G", "9:OK", {0, 1, 0}, {255, 255, 255, 4, 1, 0, 0, 1, 0}},
    {"a failed board is no converter", "KTR6444G", "10:OK 9:NG:00A1", {0, 1, 0}, {4, 1, 0, 255, 255, 255, 0, 1, 0}},
    {"the SF model's slots", "KTR6444GSF", "5:OK 4:OK 2:OK", {0, 1, 0}, {4, 1, 0, 4, 1, 0, 0, 1, 0}},
    {"the SF model has nothing in the other model's slots", "KTR6444GSF", "10:OK 9:OK", {0, 1, 0},
     {255, 255, 255, 255, 255, 255, 0, 1, 0}},
    {"the simple P/P model's one board", "KTR8444", "4:OK 0:OK", {0, 1, 0}, {4, 1, 0, 255, 255, 255, 0, 1, 0}},
    {"a model without converters", "KTR6444X", "10:OK 9:OK", {0, 1, 0}, {255, 255, 255, 255, 255, 255, 0, 1, 0}},
    {"no model", "", "10:OK 9:OK", {0, 1, 0}, {255, 255, 255, 255, 255, 255, 0, 1, 0}},
};

procsim::Options quiet()
{
    procsim::Options o = procsim::small_system();
    o.fields = false;
    o.startup = false;
    return o;
}

TEST(ProcsimFcSignalFormat, StartsWithTheBoardsFormatsForTheSystemFormat)
{
    for (const StartCase &c : kStarts) {
        procsim::Options o = quiet();
        o.swr_model[0] = c.model;
        o.swr_boards[0] = c.boards;
        std::copy(c.format, c.format + 3, o.video_format);
        proc_port_kit::ProcPort port;
        ASSERT_TRUE(port.start(o)) << c.what;
        ASSERT_TRUE(port.send(procsim::swr_message(1, kSignalFormat))) << c.what;
        EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, with(kSignalFormat, c.record))))
            << c.what;
        // The FC Format item holds the same board formats.
        ASSERT_TRUE(port.send(procsim::swr_message(1, kFcFormat))) << c.what;
        EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)),
                  procsim::to_hex(procsim::swr_message(1, with(kFcFormat, Bytes(c.record.begin(), c.record.begin() + 6)))))
            << c.what;
    }
}

// Each switcher answers from its own boards.
TEST(ProcsimFcSignalFormat, EachSwitcherHasItsOwnBoards)
{
    procsim::Options o = quiet();
    o.swr_boards[1] = "";
    proc_port_kit::ProcPort port;
    ASSERT_TRUE(port.start(o));
    ASSERT_TRUE(port.send(procsim::swr_message(2, kSignalFormat)));
    EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)),
              procsim::to_hex(procsim::swr_message(2, with(kSignalFormat, {255, 255, 255, 255, 255, 255, 0, 1, 0}))));
    ASSERT_TRUE(port.send(procsim::swr_message(1, kSignalFormat)));
    EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)),
              procsim::to_hex(procsim::swr_message(1, with(kSignalFormat, {4, 1, 0, 4, 1, 0, 0, 1, 0}))));
}

class ProcsimFcWrites : public testing::Test {
protected:
    proc_port_kit::ProcPort port;

    void SetUp() override { ASSERT_TRUE(port.start(quiet())); }
    // Sends msg (address and data after host, class and count) to
    // switcher 1 and returns the next frame's hex.
    std::string ask(const Bytes &msg)
    {
        EXPECT_TRUE(port.send(procsim::swr_message(1, msg)));
        return procsim::to_hex(port.next(kWaitMs));
    }
    static std::string from1(const Bytes &body) { return procsim::to_hex(procsim::swr_message(1, body)); }
};

TEST_F(ProcsimFcWrites, AWriteIsReportedAndReadBack)
{
    // The signal-format change of the Format page: 576i/50 boards on a
    // 1080i/50 system.
    EXPECT_EQ(ask({0x20, 0x9A, 0x16, 3, 2, 0, 3, 2, 0, 0, 2, 0}), from1(with(kSignalFormat, {3, 2, 0, 3, 2, 0, 0, 2, 0})));
    EXPECT_EQ(ask(kSignalFormat), from1(with(kSignalFormat, {3, 2, 0, 3, 2, 0, 0, 2, 0})));
    // The FC Format item follows the record's board bytes.
    EXPECT_EQ(ask(kFcFormat), from1(with(kFcFormat, {3, 2, 0, 3, 2, 0})));
}

TEST_F(ProcsimFcWrites, TheFcFormatItemChangesTheRecordsBoardFormats)
{
    // Board 2 as frame delay (the system's own format): the record keeps
    // its system format and takes the new board formats.
    EXPECT_EQ(ask({0x20, 0x9A, 0x00, 4, 1, 0, 0, 1, 0}), from1(with(kFcFormat, {4, 1, 0, 0, 1, 0})));
    EXPECT_EQ(ask(kSignalFormat), from1(with(kSignalFormat, {4, 1, 0, 0, 1, 0, 0, 1, 0})));
    EXPECT_EQ(ask(kFcFormat), from1(with(kFcFormat, {4, 1, 0, 0, 1, 0})));
}

TEST_F(ProcsimFcWrites, AWriteWithoutItsNineBytesChangesNothing)
{
    // No report comes for the short write: the next frame is the answer
    // to the read behind it, with the start value.
    ASSERT_TRUE(port.send(procsim::swr_message(1, {0x20, 0x9A, 0x16, 3, 2, 0})));
    EXPECT_EQ(ask(kSignalFormat), from1(with(kSignalFormat, {4, 1, 0, 4, 1, 0, 0, 1, 0})));
    EXPECT_EQ(ask(kFcFormat), from1(with(kFcFormat, {4, 1, 0, 4, 1, 0})));
}

TEST_F(ProcsimFcWrites, BothSwitchersTakeAWriteToBoth)
{
    ASSERT_TRUE(port.send(procsim::swr_message(128, {0x20, 0x9A, 0x16, 0, 1, 0, 0, 1, 0, 4, 1, 0})));
    const Bytes record = with(kSignalFormat, {0, 1, 0, 0, 1, 0, 4, 1, 0});
    EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, record)));
    EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)), procsim::to_hex(procsim::swr_message(2, record)));
    EXPECT_EQ(ask(kFcFormat), from1(with(kFcFormat, {0, 1, 0, 0, 1, 0})));
}

} // namespace
