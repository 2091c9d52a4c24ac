// Messages whose counts name more than the mirror or the message can hold
// are refused whole: the mirror and the bytes around the message stay as
// they were, and the refusal is logged at level 3.
#include "tests/support/support.h"
#include "tests/varnix/support/codec_kit.h"
#include "varnix/core/bintimeline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace {

using codec_kit::Bytes;

class DecoderBounds : public codec_kit::LogFixture {};

// A message at the start of a buffer much larger than any message, the
// rest filled with a mark that a write past the message would change.
constexpr size_t BUF = 1024;
constexpr unsigned char MARK = 0xA5;

std::unique_ptr<unsigned char[]> in_buffer(const Bytes &msg)
{
    auto buf = std::make_unique<unsigned char[]>(BUF);
    memset(buf.get(), MARK, BUF);
    memcpy(buf.get(), msg.data(), msg.size());
    return buf;
}

struct SwrCase {
    const char *what;
    int mode;
    Bytes msg;     // host, class, count, address, data
    int answer;    // count after an accepted read; -1: refused
    const char *log;
};

TEST_F(DecoderBounds, SwitcherCrosspointPairCounts)
{
    // Crosspoint assignment (setup 0x30, and 0xB0 for the same item): data
    // is a count byte, the first pair (16 bits) and a second count (16
    // bits); a read answers 6 bytes per pair up to pair 128.
    const SwrCase cases[] = {
        {"the fuzz finding: pair 16, 0xFD + 0x2202 pairs", RD_DATA,
         {0x01, 0x03, 0x09, 0x20, 0xB0, 0xFD, 0x00, 0x10, 0x22, 0x02, 0x03, 0xA9}, -1,
         "ktr_bridgefunc_bufaccess: answer of [678] bytes does not fit behind [9]."},
        {"the fuzz finding written: entries missing", WR_DATA,
         {0x01, 0x03, 0x09, 0x20, 0xB0, 0xFD, 0x00, 0x10, 0x22, 0x02, 0x03, 0xA9}, -1,
         "ktr_bridgefunc_bufaccess: message too short, [7] of [683] bytes."},
        {"41 pairs fit", RD_DATA, {0x01, 0x03, 0x07, 0x20, 0x30, 0x00, 0x00, 0x01, 0x00, 0x29}, 7 + 41 * 6, ""},
        {"42 pairs do not", RD_DATA, {0x01, 0x03, 0x07, 0x20, 0x30, 0x00, 0x00, 0x01, 0x00, 0x2A}, -1,
         "ktr_bridgefunc_bufaccess: answer of [252] bytes does not fit behind [7]."},
        {"the count in its first byte", RD_DATA, {0x02, 0x03, 0x07, 0x20, 0x30, 0x2A, 0x00, 0x01, 0x00, 0x00}, -1,
         "ktr_bridgefunc_bufaccess: answer of [252] bytes does not fit behind [7]."},
        {"both switchers", RD_DATA, {0x80, 0x03, 0x07, 0x20, 0xB0, 0xFF, 0x00, 0x01, 0xFF, 0xFF}, -1,
         "ktr_bridgefunc_bufaccess: answer of [768] bytes does not fit behind [7]."},
        {"pairs past 128 are not answered", RD_DATA, {0x01, 0x03, 0x07, 0x20, 0x30, 0xFF, 0x00, 0x80, 0xFF, 0xFF},
         7 + 6, ""},
    };
    for (const SwrCase &c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t i = 0; i < KTR_BUF_SIZE; i++)
            KtrBuf[i] = static_cast<unsigned char>(i * 7);
        std::vector<unsigned char> before(KtrBuf, KtrBuf + KTR_BUF_SIZE);
        clear();
        auto buf = in_buffer(c.msg);
        int r = ktr_bridgefunc_bufaccess(c.mode, buf.get());
        EXPECT_TRUE(memcmp(before.data(), KtrBuf, KTR_BUF_SIZE) == 0);
        if (c.answer < 0) {
            EXPECT_EQ(r, -1);
            EXPECT_TRUE(memcmp(buf.get(), c.msg.data(), c.msg.size()) == 0);
            for (size_t i = c.msg.size(); i < BUF; i++)
                ASSERT_EQ(buf[i], MARK) << "byte " << i;
        } else {
            EXPECT_GE(r, 0);
            EXPECT_EQ(buf[2], c.answer);
            for (size_t i = 3 + static_cast<size_t>(c.answer); i < BUF; i++)
                ASSERT_EQ(buf[i], MARK) << "byte " << i;
        }
        EXPECT_EQ(last(), c.log);
    }
}

TEST_F(DecoderBounds, SwitcherAddressEndingWithTheCount)
{
    // Messages whose count ends inside the address, each in a buffer of
    // exactly its own size: the walk must not look at a byte behind it.
    const Bytes cases[] = {
        {0x01, 0x03, 0x01, 0x20},
        {0x01, 0x03, 0x02, 0x20, 0x10},
        {0x01, 0x03, 0x02, 0x21, 0x08},
        {0x02, 0x03, 0x03, 0x21, 0x41, 0x01},
    };
    for (const Bytes &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        for (int mode : {WR_DATA, RD_DATA, ADD_REFCOUNT}) {
            auto msg = std::make_unique<unsigned char[]>(c.size());
            memcpy(msg.get(), c.data(), c.size());
            testing::internal::CaptureStdout();
            EXPECT_EQ(ktr_bridgefunc_bufaccess(mode, msg.get()), -1);
            testing::internal::GetCapturedStdout();
            EXPECT_TRUE(memcmp(msg.get(), c.data(), c.size()) == 0);
        }
    }
}

struct NoticeCase {
    const char *what;
    bool panel;
    Bytes msg;
    const char *log;
};

TEST_F(DecoderBounds, NoticesHoldWhatTheirTextReads)
{
    // Self-diagnosis and Ethernet notices: the text of each kind reads a
    // fixed number of bytes behind the item; a shorter message is refused
    // (each message in a buffer of its own size). Whole ones go on to the
    // sender, which finds no connection record here.
    const NoticeCase cases[] = {
        {"switcher item 1, no data", false, codec_kit::swr(1, {0x20, 0x1B, 0x01}),
         "ktr_bridgefunc_bufaccess: message too short, [0] of [4] bytes."},
        {"switcher item 0, two of four", false, codec_kit::swr(2, {0x20, 0x1B, 0x00, 0x12, 0x34}),
         "ktr_bridgefunc_bufaccess: message too short, [2] of [4] bytes."},
        {"switcher item 0, whole", false, codec_kit::swr(1, {0x20, 0x1B, 0x00, 0x00, 0x01, 0x00, 0x00}),
         "send_selfdiagnosis: sys_search_my_connection error."},
        {"panel item 1, two of six", true, mirror_kit::pnl(PNL_GRP_OPERATION, 0x001B, {0x00, 0x01}),
         "panel_dec_selfdiagnosis: message too short, [2] of [6] bytes."},
        {"panel item 1, whole", true, mirror_kit::pnl(PNL_GRP_OPERATION, 0x001B, {0x00, 0x01, 0, 0, 0, 0}),
         "send_selfdiagnosis: sys_search_my_connection error."},
        {"panel Ethernet status, none of three", true, mirror_kit::pnl(PNL_GRP_OPERATION, 0x001C, {}),
         "panel_dec_EthernetStatus: message too short, [0] of [3] bytes."},
        {"panel Ethernet status, whole", true, mirror_kit::pnl(PNL_GRP_OPERATION, 0x001C, {1, 2, 3}),
         "send_selfdiagnosis: sys_search_my_connection error."},
    };
    for (const NoticeCase &c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        Bytes msg = c.msg;
        testing::internal::CaptureStdout();
        if (c.panel)
            panel_bridgefunc_bufaccess(WR_DATA, msg.data());
        else
            ktr_bridgefunc_bufaccess(WR_DATA, msg.data());
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(last(), c.log);
    }
}

TEST_F(DecoderBounds, PanelQueriesEndWithTheirIndexBytes)
{
    // Queries of one-byte elements carry two index bytes and no value:
    // the decoders must not look behind them (each message in a buffer of
    // its own size).
    struct Row {
        uint16_t group, cmd;
    };
    const Row rows[] = {{PNL_GRP_SETUP, 0x1059}, {PNL_GRP_SETUP, 0x1064}, {PNL_GRP_SETUP, 0x106A},
                        {PNL_GRP_SETUP, 0x105A}, {PNL_GRP_SETUP, 0x1069}, {PNL_GRP_OPERATION, 0x0011}};
    for (const Row &r : rows)
        for (int mode : {RD_FLAG, ADD_REFCOUNT, WR_NEEDSENDBIT_ON}) {
            SCOPED_TRACE(testing::Message() << "command " << r.cmd << " mode " << mode);
            const Bytes sent = mirror_kit::pnl(r.group, r.cmd, {0, 0});
            Bytes msg(sent); // a copy holds just its bytes
            testing::internal::CaptureStdout();
            EXPECT_GE(panel_bridgefunc_bufaccess(mode, msg.data()), 0);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(msg, sent);
        }
}

TEST_F(DecoderBounds, EffectsLabelEndingWithItsRegister)
{
    // A snapshot label message of its register byte alone clears the
    // label; there is no value byte behind it to look at.
    strcpy(SnapShotAttribInfo[0][12][8].label, "old");
    Bytes msg = codec_kit::vqe(HOST_VQE1, 0x01, {0x68, 0x10, 0x30, 9});
    vqe_bridgefunc_bufaccess(WR_DATA, msg.data());
    EXPECT_EQ(SnapShotAttribInfo[0][12][8].label[0], 0);
    EXPECT_EQ(IsSnapShotAttribChanged[0][12][8][2], 1);
}

TEST_F(DecoderBounds, PanelTimelineCountBeforeItsItem)
{
    // A panel timeline message from its class byte: count (16 bits), group
    // (two bytes), then the item byte; a count that ends before the item
    // is refused without looking behind it (each message in a buffer of
    // its own size).
    struct Row {
        Bytes msg;
        int result;
        const char *log;
    };
    const Row rows[] = {
        {{4, 0, 0}, -1, "read_timeline_command: illegal data length = -3."},
        {{4, 0, 1, 0x10}, -1, "read_timeline_command: illegal data length = -2."},
        {{4, 0, 2, 0x10, 0x00}, -1, "read_timeline_command: illegal data length = -1."},
        {{4, 0, 3, 0x10, 0x00, 9}, 0, ""},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::PrintToString(r.msg));
        clear();
        Bytes msg(r.msg);
        EXPECT_EQ(read_timeline_command(msg.data()), r.result);
        EXPECT_EQ(last(), r.log);
    }
}

} // namespace
