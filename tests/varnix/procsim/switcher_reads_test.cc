// The simulated switchers answer a read with the width of the addressed
// item, and do not answer a read of an item they know no width for. The
// test plays Varnix's processor port itself and talks to the simulator.
#include "tests/procsim/procsim.h"
#include "tests/support/support.h"
#include "tests/varnix/support/proc_port_kit.h"

#include <gtest/gtest.h>

using procsim::Bytes;
using testsupport::kWaitMs;

namespace {

class ProcsimReads : public testing::Test {
protected:
    proc_port_kit::ProcPort port;

    void SetUp() override
    {
        // The switchers of the small system: their function list is all zero.
        procsim::Options o = procsim::small_system();
        o.fields = false;
        o.startup = false;
        ASSERT_TRUE(port.start(o));
    }
    bool send(const Bytes &msg) { return port.send(msg); }
    // The next frame's payload from the simulator, empty when none comes
    // within ms.
    Bytes next(int ms) { return port.next(ms); }
};

struct ReadCase {
    const char *what;
    Bytes query;  // address and index bytes after host, class and count
    Bytes answer; // address, index bytes and value
};

const ReadCase kReads[] = {
    // The video format is the system's: 1080 lines, 29.97/59.94, interlaced.
    {"video format: three bytes", {0x20, 0x10, 0x06}, {0x20, 0x10, 0x06, 0, 1, 0}},
    {"video format, write form of cmd1", {0x20, 0x90, 0x06}, {0x20, 0x90, 0x06, 0, 1, 0}},
    {"function list: 32 bytes", {0x20, 0x10, 0x11}, [] {
         Bytes b{0x20, 0x10, 0x11};
         b.resize(3 + 32, 0);
         return b;
     }()},
    {"screen format of bank 2", {0x20, 0x10, 0x07, 2}, {0x20, 0x10, 0x07, 2, 0}},
    {"remote assignment of port 3", {0x20, 0x0A, 3}, {0x20, 0x0A, 3, 0}},
    {"aux control: port and bus name", {0x20, 0x0B, 1, 7}, {0x20, 0x0B, 1, 7, 0}},
    {"channel assignment: bank and channel", {0x20, 0x53, 1, 5}, {0x20, 0x53, 1, 5, 0}},
    {"bus-link table", {0x20, 0xB2, 1}, {0x20, 0xB2, 1, 0, 0, 0, 0, 0, 0}},
    // A bus's Y gain (absolute form) starts at unity, 100.00.
    {"video-processor 16-bit item", {0x1E, 0xA1, 2, 9}, {0x1E, 0xA1, 2, 9, 0xC0, 0}},
    {"channel allocation", {0x28, 0x20}, {0x28, 0x20, 0, 0, 0, 0, 0, 0, 0, 0}},
    // A key type never set reads as Luminance (1), as a switcher starts.
    {"key type of key 2, M/E-1", {0x01, 0xE6, 0x05}, {0x01, 0x66, 0x05, 1}},
    {"key type of key 4, PGM/PST SUB", {0x04, 0x6E, 0x05}, {0x04, 0x6E, 0x05, 1}},
    // A bank's bus starts with crosspoint 1 on it.
    {"bus of M/E-3", {0x03, 0x04}, {0x03, 0x04, 0, 1}},
    // Output n carries AUX n (class 9, signal n - 1), reported in the form
    // of an assignment of a class other than 1.
    {"signal of output 1", {0x20, 0x33, 0}, {0x20, 0xB4, 0, 9, 0}},
    {"signal of output 48", {0x20, 0x33, 47}, {0x20, 0xB4, 47, 9, 47}},
};

TEST_F(ProcsimReads, ReadsAreAnsweredWithTheItemWidth)
{
    for (const ReadCase &c : kReads) {
        ASSERT_TRUE(send(procsim::swr_message(1, c.query))) << c.what;
        EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, c.answer))) << c.what;
    }
}

TEST_F(ProcsimReads, ReadOfAnUnknownItemIsNotAnswered)
{
    // An item without a known width gets no answer; the read of a known
    // item sent behind it is the next frame to come, and the answer to
    // another read after that the one after it (so nothing came late).
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x10, 0x7F})));
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x00})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, {0x20, 0x00, 0})));
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x10, 0x06})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)),
              procsim::to_hex(procsim::swr_message(1, {0x20, 0x10, 0x06, 0, 1, 0})));
    // Once written, the unknown item is echoed and its value read back.
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x10, 0x7F, 0xAA, 0xBB})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, {0x20, 0x10, 0x7F, 0xAA, 0xBB})));
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x10, 0x7F})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, {0x20, 0x10, 0x7F, 0xAA, 0xBB})));
}

TEST_F(ProcsimReads, ElementsOfAnArrayItemKeepTheirOwnValues)
{
    ASSERT_TRUE(send(procsim::swr_message(2, {0x20, 0x0A, 1, 0x05})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(2, {0x20, 0x0A, 1, 0x05})));
    ASSERT_TRUE(send(procsim::swr_message(2, {0x20, 0x0A, 2})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(2, {0x20, 0x0A, 2, 0})));
    ASSERT_TRUE(send(procsim::swr_message(2, {0x20, 0x0A, 1})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(2, {0x20, 0x0A, 1, 0x05})));
}

// The circuit boards' self-diagnosis data (group 0 of 0x1B, by slot) start
// as the system's board list states them: a listed slot holds its board
// with the status and id given, a slot the list does not name is empty.
TEST(ProcsimBoards, BoardReadsFollowTheSystemsBoardList)
{
    procsim::Options o = procsim::small_system();
    o.fields = false;
    o.startup = false;
    o.swr_boards[0] = "10:OK 9:NG:00A1 13:EMPTY";
    o.swr_boards[1] = "";
    proc_port_kit::ProcPort port;
    ASSERT_TRUE(port.start(o));
    struct BoardCase {
        uint8_t unit, slot;
        uint8_t status, id_high, id_low;
    };
    const BoardCase cases[] = {
        {1, 10, 0, 0, 0},        // OK
        {1, 9, 128, 0x00, 0xA1}, // NG, with its id
        {1, 13, 255, 0, 0},      // listed as empty
        {1, 11, 255, 0, 0},      // not listed: no board
        {2, 10, 255, 0, 0},      // a switcher without boards
    };
    for (const BoardCase &c : cases) {
        ASSERT_TRUE(port.send(procsim::swr_message(c.unit, {0x20, 0x1B, 0x00, c.slot})));
        const Bytes want{0x20, 0x1B, 0x00, c.slot, c.status, c.id_high, c.id_low};
        EXPECT_EQ(procsim::to_hex(port.next(kWaitMs)), procsim::to_hex(procsim::swr_message(c.unit, want)))
            << "switcher " << int(c.unit) << ", slot " << int(c.slot);
    }
}

// An output's assignment is kept by output and read back in the form the
// switcher reports it: a class 1 signal (0xB3) with the signal alone, the
// edit preview, preset and aux classes (0xB4) with the class. There are
// 48 outputs.
TEST_F(ProcsimReads, OutputAssignmentsAreKeptAndReportedByOutput)
{
    const ReadCase steps[] = {
        {"M/E-1 Out 3 on output 7", {0x20, 0xB3, 6, 85}, {0x20, 0xB3, 6, 85}},
        {"preset on output 5", {0x20, 0xB4, 4, 8, 0}, {0x20, 0xB4, 4, 8, 0}},
        {"output 7 read back", {0x20, 0x33, 6}, {0x20, 0xB3, 6, 85}},
        {"output 5 read back", {0x20, 0x33, 4}, {0x20, 0xB4, 4, 8, 0}},
        {"output 6 untouched", {0x20, 0x33, 5}, {0x20, 0xB4, 5, 9, 5}},
        {"output 7 back on an aux bus", {0x20, 0xB4, 6, 9, 20}, {0x20, 0xB4, 6, 9, 20}},
        {"output 7 read again", {0x20, 0x33, 6}, {0x20, 0xB4, 6, 9, 20}},
    };
    for (const ReadCase &c : steps) {
        ASSERT_TRUE(send(procsim::swr_message(1, c.query))) << c.what;
        EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, c.answer))) << c.what;
    }
    // The other switcher keeps its own.
    ASSERT_TRUE(send(procsim::swr_message(2, {0x20, 0x33, 6})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(2, {0x20, 0xB4, 6, 9, 6})));
    // A write without its signal and a read of an output beyond the last
    // are not answered: the next answer is the read sent behind them.
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0xB4, 3, 9})));
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x33, 48})));
    ASSERT_TRUE(send(procsim::swr_message(1, {0x20, 0x33, 3})));
    EXPECT_EQ(procsim::to_hex(next(kWaitMs)), procsim::to_hex(procsim::swr_message(1, {0x20, 0xB4, 3, 9, 3})));
}

} // namespace
