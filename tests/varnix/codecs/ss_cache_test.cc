// The register caches as the switchers' answers fill them: answers become
// list lines, and answers that do not fit (numbers out of range, labels that
// are not text, entries cut short) are refused whole with a log line,
// leaving every cache as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/support.h"
#include "tests/varnix/support/ss_kit.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/log.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"

namespace {

using swr_kit::Bytes;

// Each test starts from cleared stores and an empty log in its own temporary root. The log must
// work because the tests judge a refusal by its log text as well as by the unchanged caches.
class SnapshotCache : public ::testing::Test {
protected:
    testsupport::TempRoot root;
    std::string path;
    void SetUp() override
    {
        ss_kit::reset();
        // Log_Init gets the real path from root.at, while root.write and root.read take the name
        // inside the root. The empty file is there before the log opens it.
        path = root.at("/var/log2/ss.log");
        root.write("/var/log2/ss.log", "");
        Log_Init(path.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
    }
    void TearDown() override
    {
        Log_SetLevel(10);
        ss_kit::reset();
    }
    std::string log() { return root.read("/var/log2/ss.log"); }

    // A switcher message of host 1 ([host][3][count] + body) into the mirror.
    static void answer(const Bytes &body, uint8_t host = 1)
    {
        // The count byte covers the body alone, so a six-byte body gives {1, 3, 6, ...}. The cast
        // limits a body to 255 bytes.
        Bytes m{host, 0x03, static_cast<uint8_t>(body.size())};
        m.insert(m.end(), body.begin(), body.end());
        // The 64 zeros lie beyond the count. An entry cut short must therefore be noticed from the
        // count, since the bytes behind it are readable.
        m.resize(m.size() + 64, 0);
        ktr_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    static std::string line(int region, int reg)
    {
        char buf[768];
        ss_snapshot_line(0, region, reg, buf, sizeof buf);
        return buf;
    }
};

// The answers of a locked P/P register with holds A and 2, dissolve on
// with duration 30, auto transition off and GPI 3.
TEST_F(SnapshotCache, AnswersMakeTheListLine)
{
    // Behind the attribute come two bytes of region bitmap (bit 0 is region 1) and 13 bytes of
    // register bitmap, 104 bits for 99 registers.
    Bytes status{0x21, 0x88, 0x80, 0x01, 0x00};
    Bytes bits(13, 0);
    bits[0] = 0x10; // register 5
    status.insert(status.end(), bits.begin(), bits.end());
    answer(status);
    Bytes lock = status;
    lock[2] = 0x88;
    answer(lock);
    answer({0x21, 0x88, 0x0D, 5, 0x01, 0x00, 'N', 'E', 'W', 'S'});
    // In 0x41 the bit 0x40 announces code and value pairs, and the low bits name region 1. Bit
    // 0x80 on a code means another pair follows, so 0x15 ends the run. The codes 0x11 and 0x1C
    // carry 1, which gives the field A2.
    answer({0x21, 0x88, 0x06, 5, 0x41, 0x91, 1, 0x92, 0, 0x9A, 0, 0x9C, 1, 0x9E, 0, 0xA0, 0, 0x93, 0, 0x94, 0, 0xE6,
            0, 0x15, 0});
    answer({0x21, 0x88, 0x02, 5, 0x01, 1});
    // The duration is packed decimal: 0x00 0x30 reads as 30, not 48.
    answer({0x21, 0x88, 0x08, 5, 0x01, 0x00, 0x30});
    answer({0x21, 0x88, 0x04, 5, 0x41, 0x1A, 0});
    answer({0x21, 0x88, 0x03, 5, 0x01, 3});
    EXPECT_EQ(line(1, 5), "5,NEWS,L,A2,30,,3");
    // Messages and list lines count registers from 1 and the caches from 0, so register 5 is index
    // 4.
    EXPECT_EQ(IsSnapShotAttribChanged[0][0][4][SS_CHANGED], 1);
    // Switcher 2's answers fill the other unit; the lists read unit 1.
    answer({0x21, 0x88, 0x0D, 6, 0x01, 0x00, 'T', 'W', 'O'}, 2);
    EXPECT_STREQ(SnapShotAttribInfo[1][0][5].label, "TWO");
    EXPECT_STREQ(SnapShotAttribInfo[0][0][5].label, "");
    EXPECT_EQ(log().find("refused"), std::string::npos) << log();
}

struct BadAnswer {
    const char *what;
    Bytes body;
};

TEST_F(SnapshotCache, BadAnswersAreRefusedWhole)
{
    // A five-byte address, then a name field of 32 bytes padded with zeros. Its length is right,
    // so the line end is the one thing left to refuse.
    Bytes clip_name{0x21, 0x88, 0x13, 1, 0x05};
    std::string bad_name = "CLIP\nX";
    clip_name.insert(clip_name.end(), bad_name.begin(), bad_name.end());
    clip_name.resize(5 + 32, 0);
    // Several cases begin with a valid entry, so a decoder that stored while it parsed would leave
    // a trace: the second dissolve entry 0x1F names region 31 after a good entry for region 1.
    // Others sit just past a limit, such as register 100 after 99.
    const BadAnswer cases[] = {
        {"label with a line end", {0x21, 0x88, 0x0D, 1, 0x01, 0x00, 'A', '\r', '\n', 'B'}},
        {"label of register 100", {0x21, 0x88, 0x0D, 100, 0x01, 0x00, 'A'}},
        {"label bitmap without region", {0x21, 0x88, 0x0D, 1, 0x00, 0x00, 'A'}},
        {"duration digit not decimal", {0x21, 0x88, 0x08, 1, 0x01, 0x0A, 0x00}},
        {"duration tens not decimal", {0x21, 0x88, 0x08, 1, 0x01, 0x00, 0xA0}},
        {"duration region code 20", {0x21, 0x88, 0x08, 1, 0x14, 0x00, 0x10}},
        {"dissolve, second entry names no region", {0x21, 0x88, 0x02, 1, 0x81, 1, 0x1F, 1}},
        {"dissolve, entry without value", {0x21, 0x88, 0x02, 1, 0x01}},
        {"dissolve, sub-entries cut short", {0x21, 0x88, 0x02, 1, 0x41}},
        {"dissolve of register 100", {0x21, 0x88, 0x02, 100, 0x01, 1}},
        {"crosspoint, second entry cut short", {0x21, 0x88, 0x06, 1, 0x81, 6, 0x42, 0x91}},
        {"crosspoint, entry names no region", {0x21, 0x88, 0x06, 1, 0x00, 6}},
        {"GPI of register 0", {0x21, 0x88, 0x03, 0, 0x01, 3}},
        {"GPI region code 17", {0x21, 0x88, 0x03, 1, 0x11, 3}},
        {"status bitmap cut short", {0x21, 0x88, 0x80, 0x01, 0x00, 0xFF}},
        {"status bitmap without region", {0x21, 0x88, 0x80, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"bank label of register 11", {0x21, 0xD3, 0x0D, 11, 0x41, 0x24, 'W'}},
        {"bank of group code 5", {0x21, 0xD3, 0x01, 1, 0x45, 0x24, 1}},
        {"key bank register 5", {0x21, 0xD3, 0x01, 5, 0x41, 0x12, 1}},
        {"bank of unknown kind", {0x21, 0xD3, 0x01, 1, 0x41, 0x30, 1}},
        {"pattern digits not decimal", {0x21, 0xD5, 0x00, 1, 0x41, 0x24, 0x1A, 0x00}},
        {"pattern of register 0", {0x21, 0xD5, 0x00, 0, 0x41, 0x24, 0x00, 0x01}},
        {"current register 11 of a wipe bank", {0x21, 0xD3, 0x0E, 0x41, 0x24, 11}},
        {"clip, second channel out of range", {0x21, 0x88, 0x10, 1, 0x45, 0x80 | 110, 1, 32, 1}},
        {"clip name with a line end", clip_name},
        {"clip value cut short", {0x21, 0x88, 0x14, 1, 0x05, 0x01}},
    };
    for (const BadAnswer &c : cases) {
        SCOPED_TRACE(c.what);
        // Stores and log are emptied for each case, or an earlier case's "refused" line would
        // satisfy the check for this one.
        ss_kit::reset();
        root.write("/var/log2/ss.log", "");
        Log_Init(path.c_str(), VARNIX_LOG_SIZE);
        Log_SetLevel(3);
        answer(c.body);
        // The flags are single bytes, so sizeof the whole array is also their number and one flat
        // loop covers every unit, region, register and flag.
        const uint8_t *flags = &IsSnapShotAttribChanged[0][0][0][0];
        for (size_t i = 0; i < sizeof IsSnapShotAttribChanged; i++)
            ASSERT_EQ(flags[i], 0) << i;
        for (int r = 0; r < SS_REGIONS; r++)
            EXPECT_EQ(SnapShotAttribInfo[0][r][0].dissolve + SnapShotAttribInfo[0][r][0].xpt[0] +
                          SnapShotAttribInfo[0][r][0].label[0],
                      0);
        EXPECT_EQ(WipeSSAttribInfo[0][0][0].label[0], 0);
        EXPECT_EQ(IsWipeSSAttribChanged[0][0][0][SS_CHANGED] + IsWipeSSPtnChanged[0][0][0][SS_CHANGED], 0);
        // Index 3 is register 4, the neighbour of the refused register 5, so a number clamped into
        // range would show here.
        EXPECT_EQ(KeySSAttribInfo[0][0][0][3].lock, 0);
        EXPECT_EQ(SSClipAttribInfo[0][0][0][0].event + SSClipAttribInfo[0][0][0][0].name[0], 0);
        EXPECT_EQ(IsSSClipAttribChanged[0][0][0][0][SS_CHANGED], 0);
        std::string text = log();
        EXPECT_NE(text.find("[444] ktr_dec_ss: attribute ["), std::string::npos) << text;
        EXPECT_NE(text.find("refused"), std::string::npos) << text;
    }
}

// Whatever bytes arrive for the snapshot region, the decoders stay inside
// their stores (the sanitizer build checks every access).
TEST_F(SnapshotCache, ArbitraryAnswersStayInside)
{
    Log_SetLevel(10);
    // The fixed seed makes a failing run repeatable. The unsigned arithmetic wraps by definition,
    // and the byte is taken from bit 16 up because the low bits of such a generator repeat
    // quickly.
    uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<uint8_t>(seed >> 16);
    };
    const uint8_t cmd1s[] = {0x08, 0x88, 0x53, 0xD3, 0x55, 0xD5, 0x56, 0xD6, 0x00, 0x80, 0x10, 0x90};
    const uint8_t attrs[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x06, 0x08, 0x0D, 0x0E, 0x10,
                             0x11, 0x12, 0x13, 0x14, 0x15, 0x80, 0x86, 0x87, 0x88};
    testing::internal::CaptureStdout(); // the mirror prints what it cannot place
    for (int i = 0; i < 20000; i++) {
        // Lengths run from 3 to 62, so the three address bytes written below exist.
        size_t n = 3 + next() % 60;
        Bytes body(n);
        body[0] = 0x21;
        body[1] = cmd1s[next() % sizeof cmd1s];
        body[2] = attrs[next() % sizeof attrs];
        // About a quarter of the bytes fall in 0 to 19, where many valid registers and region
        // codes lie, so more messages get past the first range checks.
        for (size_t k = 3; k < n; k++)
            body[k] = (next() & 3) == 0 ? static_cast<uint8_t>(next() % 20) : next();
        answer(body, static_cast<uint8_t>(1 + next() % 2));
    }
    testing::internal::GetCapturedStdout();
    char buf[768];
    // Whatever the random answers stored must still format into the buffer for each region and
    // register.
    for (int region = 1; region <= 25; region++)
        for (int reg = 1; reg <= 99; reg++)
            EXPECT_GE(ss_snapshot_line(0, region, reg, buf, sizeof buf), 0);
}

} // namespace
