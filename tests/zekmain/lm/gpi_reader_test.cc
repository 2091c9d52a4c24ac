// GPI line reader and edit line counter: blocks built from runs of GPI lines
// of one port, the lines it pushes back, the state counter it keeps across
// calls, and the count of the lines of the next edit.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/edl_c_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

using edl_c_kit::Edit;
using edl_c_kit::kSec;
using edl_c_kit::Line;

namespace {

constexpr int32_t tc(int h, int m, int s, int f) { return ((h * 60 + m) * 60 + s) * kSec + f * 2; }

// A GPI line as the writer lays it out.
std::string gpi(const char *port, const char *ref, const char *reel, const char *time, const char *rpt = nullptr,
                const char *count = nullptr, const char *interval = nullptr, const char *id = "0001") {
    Line l(113);
    l.at(1, id).at(8, "GPI").at(12, port).at(22, ref).at(57, time);
    if (reel != nullptr) l.at(27, reel);
    if (rpt != nullptr) l.at(94, rpt).at(98, count).at(103, interval);
    return l.read();
}

// An edit with its X line read: recorder reel "MST", A roll "SRC", recorder
// in-point 01:00:00:00.
struct GpiEdit : Edit {
    GpiEdit() : Edit(1, "MST") {
        nBlock = 2;
        head->blockType[1] = LM_BLK_AROLL;
        std::strncpy(reinterpret_cast<lm_aroll *>(head->block[1])->t.reelName, "SRC", 7);
        basis()->inpoint = tc(1, 0, 0, 0);
        basis()->editNumber = 1;
    }
};

TEST(GpiReader, PlainRunEndsAtAnotherPort) {
    GpiEdit e;
    const std::string l1 = gpi("01", "REEL", "MST", "01:00:01.00");
    const std::string port2 = gpi("02", "RA", nullptr, "01:00:04.00");
    e.follow(gpi("01", "REEL", "MST", "01:00:02.00") + gpi("01", "REEL", "MST", "01:00:03.00") + port2 +
             Line(20).at(1, "END").read());
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, l1), 1);
    const lm_gpi *g = e.as<lm_gpi>(LM_BLK_GPI);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(+e.head->blockType[2], LM_BLK_GPI);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(+g->refPoint[i], 1) << i;
        EXPECT_EQ(+g->triggerTime[i], tc(1, 0, 1 + i, 0)) << i;
    }
    EXPECT_EQ(+g->refPoint[3], 0);
    EXPECT_EQ(e.note, 0);
    // The port-2 line was pushed back for the loader.
    const long at = std::ftell(e.fp);
    std::string next(port2.size(), 0);
    ASSERT_EQ(std::fread(next.data(), 1, next.size(), e.fp), next.size());
    EXPECT_EQ(next, port2);
    std::fseek(e.fp, at + static_cast<long>(port2.size()), SEEK_SET);
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, port2), 1);
    const lm_gpi *g2 = e.as<lm_gpi>(LM_BLK_GPI + 1);
    ASSERT_NE(g2, nullptr);
    EXPECT_EQ(+g2->refPoint[0], 2);
    EXPECT_EQ(+g2->triggerTime[0], tc(1, 0, 4, 0));  // a plain "RA" event keeps the absolute time
    EXPECT_EQ(e.note, 21);
}

TEST(GpiReader, PlainThenExtendedOfOnePort) {
    GpiEdit e;
    const std::string plain = gpi("05", "REEL", "MST", "01:00:01.00");
    const std::string ext = gpi("05", "RA", nullptr, "01:00:02.00", "RPT", "3", "00:00:01.00");
    e.follow(ext + Line(20).at(1, "END").read());
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, plain), 1);
    EXPECT_EQ(+e.head->blockType[2], LM_BLK_GPI + 4);
    EXPECT_EQ(+e.as<lm_gpi>(LM_BLK_GPI + 4)->refPoint[0], 1);
    EXPECT_EQ(e.note, 51);
    // The loader reads the pushed-back line again.
    std::string again(ext.size(), 0);
    ASSERT_EQ(std::fread(again.data(), 1, again.size(), e.fp), again.size());
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, ext), 1);
    const uint16_t type = LM_BLK_EXTGPI + 32 + 0;
    EXPECT_EQ(+e.head->blockType[3], type);
    const lm_extend_gpi *x = e.as<lm_extend_gpi>(type);
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(+x->event[0].refPoint, 0);
    EXPECT_EQ(+x->event[1].refPoint, 2);
    EXPECT_EQ(+x->event[1].triggerTime, 2 * kSec);  // an "RA" extended event is an offset from the record in-point
    EXPECT_EQ(+x->event[1].repeatTime, 3);
    EXPECT_EQ(+x->event[1].repeatInterval, tc(0, 0, 1, 0));
    EXPECT_EQ(e.note, 52);
}

TEST(GpiReader, RepeatCountIsReadWhole) {
    // The count written at column 98 comes back with all its digits.
    struct Row {
        const char *count;
        int want;
    } rows[] = {{"1", 1}, {"12", 12}, {"255", 255}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.count);
        GpiEdit e;
        e.follow(Line(20).at(1, "END").read());
        EXPECT_EQ(e.run(lm_in_GPI_XJL2744, gpi("02", "RA", nullptr, "01:00:02.00", "RPT", r.count, "00:00:03.00")), 1);
        const lm_extend_gpi *x = e.as<lm_extend_gpi>(LM_BLK_EXTGPI + 8);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(+x->event[0].repeatTime, r.want);
        EXPECT_EQ(+x->event[0].repeatInterval, tc(0, 0, 3, 0));
    }
}

TEST(GpiReader, ExtendedReelEventNamesItsSource) {
    struct Row {
        const char *reel;
        uint8_t source;
    } rows[] = {{"SRC", 0}, {"NOWHERE", 255}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.reel);
        GpiEdit e;
        e.follow(Line(20).at(1, "END").read());
        EXPECT_EQ(e.run(lm_in_GPI_XJL2744, gpi("03", "REEL", r.reel, "00:10:00.00")), 1);
        const lm_extend_gpi *x = e.as<lm_extend_gpi>(LM_BLK_EXTGPI + 16);
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(+x->event[0].refPoint, 1);
        EXPECT_EQ(+x->event[0].source, r.source);
        EXPECT_EQ(+x->event[0].triggerTime, tc(0, 10, 0, 0));
    }
}

TEST(GpiReader, PortsOutsideRangePassedOver) {
    for (const char *bad : {"00", "33"}) {
        SCOPED_TRACE(bad);
        GpiEdit e;
        e.follow(gpi("02", "RA", nullptr, "01:00:02.00") + Line(20).at(1, "END").read());
        EXPECT_EQ(e.run(lm_in_GPI_XJL2744, gpi(bad, "RA", nullptr, "01:00:01.00")), 1);
        const lm_gpi *g = e.as<lm_gpi>(LM_BLK_GPI + 1);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(+g->triggerTime[0], tc(1, 0, 2, 0));
        EXPECT_EQ(e.nBlock, 3);
    }
}

TEST(GpiReader, LineWithoutTimeFails) {
    GpiEdit e;
    e.follow(Line(20).at(1, "END").read());
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, Line(40).at(1, "0001").at(8, "GPI").at(12, "01").at(22, "RA").read()), -1);
    EXPECT_EQ(e.nBlock, 2);
    // A ':' too close to either end of the line: the time would lie outside it.
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, "0001   GPI 01 RA 1:\r\n\x0f"), -1);
    EXPECT_EQ(e.nBlock, 2);
}

TEST(GpiReader, EndOfFileWhileLookingAhead) {
    GpiEdit e;
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, gpi("01", "RA", nullptr, "01:00:01.00")), 0);
    EXPECT_EQ(e.nBlock, 2);
    EXPECT_EQ(+e.head->blockType[2], 0);
}

// Ten lines of one port: eight events are kept, the others are dropped
// (logged) and no index runs past the block.
TEST(GpiReader, MoreThanEightEventsOfAPortDropped) {
    GpiEdit e;
    std::string rest;
    for (int i = 1; i < 10; i++) rest += gpi("01", "RA", nullptr, ("01:00:0" + std::to_string(i) + ".00").c_str());
    e.follow(rest + Line(20).at(1, "END").read());
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, gpi("01", "RA", nullptr, "01:00:00.00")), 1);
    // Nine lines per call: the tenth line is read by the next call.
    std::string tenth = gpi("01", "RA", nullptr, "01:00:09.00");
    std::string got(tenth.size(), 0);
    ASSERT_EQ(std::fread(got.data(), 1, got.size(), e.fp), got.size());
    EXPECT_EQ(got, tenth);
    EXPECT_EQ(e.run(lm_in_GPI_XJL2744, tenth), 1);
    const lm_gpi *g = e.as<lm_gpi>(LM_BLK_GPI);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 8; i++) EXPECT_EQ(+g->triggerTime[i], tc(1, 0, i, 0)) << i;
    EXPECT_EQ(e.nBlock, 3);
    EXPECT_EQ(+e.head->blockType[3], 0);
    EXPECT_EQ(e.note, 18);
}

// The line counter: an edit of five lines followed by another edit.
TEST(GpiReader, LineCounter) {
    std::FILE *fp = std::tmpfile();
    ASSERT_NE(fp, nullptr);
    const std::string lead = "XXXX";
    const std::string edit = Line(20).at(1, "SPEED").at(7, "VAR").at(12, "+50.0").read() +
                             Line(40).at(1, "0001").at(6, "A").at(33, "00:00:00.00").read() +
                             Line(40).at(1, "0001").at(6, "B").at(33, "00:00:00.00").read() +
                             Line(40).at(1, "----").read() +
                             Line(40).at(1, "0001").at(8, "GPI").at(12, "01").read() +
                             Line(40).at(1, "0001").at(6, "C").at(33, "00:00:00.00").read();
    const std::string next = Line(40).at(1, "0002").at(6, "A").at(33, "00:00:00.00").read();
    const std::string all = lead + edit + next;
    ASSERT_EQ(std::fwrite(all.data(), 1, all.size(), fp), all.size());
    int lines = 0;
    EXPECT_EQ(lm_getLinesIn2744AtPos(fp, static_cast<int32_t>(lead.size()), &lines), 0);
    EXPECT_EQ(lines, 7);
    lines = 0;
    EXPECT_EQ(lm_getLinesIn2744AtPos(fp, static_cast<int32_t>(all.size()), &lines), -1);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(lm_getLinesIn2744AtPos(fp, -5, &lines), LM_ERR_FILE);
    std::fclose(fp);
}

}  // namespace
