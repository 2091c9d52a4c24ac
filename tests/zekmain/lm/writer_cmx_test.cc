// The CMX writer: the fixture list line by line and against its kept golden
// file, FCM decisions, split cuts, transitions, edits left out, failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

// Builds one expected line of fixed width. at() returns the line itself so calls can be chained,
// and a later call overwrites columns that an earlier one filled.
struct Cols {
    std::string s;
    explicit Cols(size_t n) : s(n, ' ') {}
    Cols &at(size_t col, std::string_view t) {
        // Columns count from 1, so column 1 is index 0. Text running past the end lengthens the
        // line instead of being cut, which changes the width the comparisons rely on.
        s.replace(col - 1, t.size(), t);
        return *this;
    }
};

// The stream must allow both writing and reading, as tmpfile does. The rewind flushes what the
// dump wrote and is also what makes reading after writing legal.
std::string slurp(FILE *fp) {
    std::rewind(fp);
    std::string out;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, fp)) > 0) out.append(b, n);
    return out;
}

// A fresh list of 64 cells for one test. l points into buf, so buf must not be resized, and a
// copied List would still work on the memory of the first.
struct List {
    std::vector<uint8_t> buf = std::vector<uint8_t>(64 * LM_CELL_SIZE);
    lm_edit_data *l;
    List() { l = lm_initEditList(buf.data(), buf.size()); }
    // An edit of a 30-frame drop-frame list with a non-drop A roll.
    uint32_t edit(uint16_t no, uint32_t mode, uint8_t eff, const char *aReel, int32_t recIn = 600,
                  int32_t recOut = 1200) {
        lm_a_kit::Basis b;
        b.no = no;
        b.mode = mode;
        b.eff = eff;
        b.type = 2;
        b.reel = "REC1";
        // Times count fields, two to a frame. At 30 frames a second the default 600 to 1200 is 10
        // s to 20 s, expected as 00:00:10:00 and 00:00:20:00.
        b.in = recIn;
        b.out = recOut;
        lm_a_kit::Roll a;
        a.reel = aReel;
        // 1000 fields are 500 frames, 00:00:16:20. No player out is set; the tests expect 1000 +
        // 600 = 1600 fields, 800 frames, 00:00:26:20.
        a.in = 1000;
        a.type = 1;
        a.recIn = recIn;
        a.recOut = recOut;
        return lm_a_kit::cut(l, b, a);
    }
    // Points into the list memory, so a test can change the basis after edit() and before the
    // dump.
    lm_basis *basis(uint32_t c) { return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS)); }
    // Uses the default record span of edit(), so both rolls cover the same time. The player runs
    // from 3000 fields, 00:00:50:00, to 3600 fields, 00:01:00:00.
    void broll(uint32_t c, const char *reel) {
        lm_a_kit::Roll r;
        r.reel = reel;
        r.in = 3000;
        r.type = 1;
        r.recIn = 600;
        r.recOut = 1200;
        lm_a_kit::roll(l, c, LM_BLK_BROLL, r);
    }
    // Returns the text and passes the result code through rc, so a test can check both a failure
    // and what reached the file before it.
    std::string cmx(int first, int last, int *rc) {
        FILE *fp = std::tmpfile();
        *rc = lm_dumpEDL_CMX(l, fp, first, last);
        std::string s = slurp(fp);
        std::fclose(fp);
        return s;
    }
};

// The fixture list of the CMX tests.
void buildFixture(List &t) {
    const uint32_t e1 = t.edit(1, 0x1C, 1, "TAPE1");  // video-based cut, split +10 frames
    lm_a_kit::split(t.l, e1, 20, 0);
    const uint32_t e2 = t.edit(2, 0x1C, 2, "TAPE1");  // dissolve of 60 fields
    // Expected as 030, since 60 fields are 30 frames.
    t.basis(e2)->transitionRate = 60;
    t.broll(e2, "0005");
    const uint32_t e3 = t.edit(3, 0x1C, 3, "TAPE2");  // wipe 0x1A5 of 2400 fields
    // 2400 fields are 1200 frames, too many for the three digits of the column, so 999 is
    // expected.
    t.basis(e3)->transitionRate = 2400;
    t.basis(e3)->wipePatternNumber = 0x1A5;
    t.broll(e3, "BLK");
    // This edit lies between 3 and 5 in the list and so inside the dumped range. Its number has
    // four digits where the event column has three; it is left out and the dump still returns 0.
    t.edit(1000, 0x1C, 1, "TAPE3");                     // not written
    t.edit(5, 0x1, 1, "TAPE1");                         // assemble only
}

// Starts an event line with the columns that every event fills. The result is laid over another
// blank line of the same width, and the later at() calls add the times.
std::string ev(const char *id, const char *reel, const char *mode) {
    return Cols(92).at(1, id).at(6, reel).at(11, mode).s;
}

std::string goldenPath() { return PANEL_SOURCE_DIR "/tests/zekmain/refs/cmx.edl"; }

TEST(WriterCmx, FixtureLinesAndGolden) {
    List t;
    buildFixture(t);
    int rc = 0;
    const std::string out = t.cmx(1, 5, &rc);
    ASSERT_EQ(rc, 0);
    // In edit 1 the delay of 20 fields moves only the audio line: player in 1020 fields is 510
    // frames, 00:00:17:00, and recorder in 620 fields is 310 frames, 00:00:10:10. Both out times
    // stay.
    const std::vector<std::string> want = {
        "TITLE: TARQ EDITING CONTROL SOFTWARE",
        "",
        "",
        "FCM: DROP FRAME",
        Cols(32).at(1, "SPLIT:").at(8, "AUDIO DELAY=").at(21, "00:00:00:10").s,
        "FCM: NON-DROP FRAME",
        Cols(92).at(1, ev("001", "001", "V   ")).at(18, "C").at(27, "00:00:16:20").at(39, "00:00:26:20")
            .at(51, "00:00:10:00").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("001", "001", "AA  ")).at(18, "C").at(27, "00:00:17:00").at(39, "00:00:26:20")
            .at(51, "00:00:10:10").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("002", "001", "AA/V")).at(18, "C").at(27, "00:00:16:20").at(39, "00:00:26:20")
            .at(51, "00:00:10:00").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("002", "005", "AA/V")).at(18, "D").at(23, "030").at(27, "00:00:50:00")
            .at(39, "00:01:00:00").at(51, "00:00:10:00").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("003", "002", "AA/V")).at(18, "C").at(27, "00:00:16:20").at(39, "00:00:26:20")
            .at(51, "00:00:10:00").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("003", "BL", "AA/V")).at(18, "W1a5").at(23, "999").at(27, "00:00:50:00")
            .at(39, "00:01:00:00").at(51, "00:00:10:00").at(63, "00:00:20:00").s,
        Cols(92).at(1, ev("005", "001", "AA/V")).at(18, "C").at(27, "00:00:16:20").at(39, "00:00:26:20")
            .at(51, "00:00:10:00").at(63, "00:00:20:00").at(80, "AUD").at(86, "3").at(92, "4").s,
    };
    std::string expect;
    for (const std::string &l : want) expect += l + "\r\n";
    // This check does not stop the test, so a run that rewrites the golden file does so even when
    // the text differs from the lines above.
    EXPECT_EQ(out, expect);

    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read back. In such a run the golden comparison holds trivially and only the list above
    // judges the output.
    if (std::getenv("PANEL_WRITE_GOLDEN") != nullptr) std::ofstream(goldenPath(), std::ios::binary) << out;
    std::ifstream g(goldenPath(), std::ios::binary);
    ASSERT_TRUE(g.good()) << goldenPath();
    const std::string golden((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>());
    EXPECT_EQ(out, golden);
    EXPECT_EQ(gAliasEnable, 0);
}

// Picks out event lines by their width alone: the title, FCM and SPLIT lines are shorter than 92
// columns. A last line without CR LF is dropped.
std::vector<std::string> eventLines(const std::string &s) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < s.size()) {
        const size_t e = s.find("\r\n", at);
        if (e == std::string::npos) break;
        if (e - at == 92) out.push_back(s.substr(at, 92));
        at = e + 2;
    }
    return out;
}

TEST(WriterCmx, AudioBasedSplitCut) {
    // The audio line goes first unchanged; the video line is moved by the delay.
    List t;
    const uint32_t e = t.edit(1, 0x1C, 1, "TAPE1");
    // Plain assignment, so other bits of the basis are cleared as well.
    t.basis(e)->bitArray = LM_BIT_AUDIO_BASE;
    lm_a_kit::split(t.l, e, 20, 0);
    int rc = 0;
    const std::string out = t.cmx(1, 1, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_NE(out.find("VIDEO DELAY="), std::string::npos);
    const std::vector<std::string> ev = eventLines(out);
    ASSERT_EQ(ev.size(), 2u);
    // substr counts from 0, one less than the column: 10 is column 11 (mode), 26 is column 27
    // (player in), 50 is column 51 (recorder in).
    EXPECT_EQ(ev[0].substr(10, 4), "AA  ");
    EXPECT_EQ(ev[0].substr(50, 11), "00:00:10:00");
    EXPECT_EQ(ev[1].substr(10, 4), "V   ");
    EXPECT_EQ(ev[1].substr(50, 11), "00:00:10:10");
    EXPECT_EQ(ev[1].substr(26, 11), "00:00:17:00");
}

TEST(WriterCmx, HalfSpeedMixMovesPlayerByHalf) {
    List t;
    const uint32_t e = t.edit(1, 0x1C, 2, "TAPE1");
    t.basis(e)->bitArray = LM_BIT_AUDIO_BASE;
    t.basis(e)->transitionRate = 30;
    lm_aroll *a = reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(t.l, &t.l[e], LM_BLK_AROLL));
    a->arollSpeedFlag = 1;
    // 500 stands for half speed here: while the recorder moves 20 fields the player moves 10, from
    // 1000 to 1010 fields, which is 505 frames or 00:00:16:25.
    a->arollSpeed = 500;
    lm_a_kit::split(t.l, e, 20, 0);
    int rc = 0;
    const std::vector<std::string> ev = eventLines(t.cmx(1, 1, &rc));
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].substr(50, 11), "00:00:10:10");  // recorder in + 20 fields
    EXPECT_EQ(ev[0].substr(26, 11), "00:00:16:25");  // player in + 10 fields
}

TEST(WriterCmx, FrameCodeModes) {
    {
        // 25-frame list: title, two empty lines, no FCM line at all.
        List t;
        const uint32_t e = t.edit(1, 0x1C, 1, "TAPE1");
        // The basis and the A roll both get the 25-frame type, because a roll that differs from
        // its list is what brings in a second FCM line.
        t.basis(e)->tcType = 3;
        reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(t.l, &t.l[e], LM_BLK_AROLL))->arollTcType = 3;
        int rc = 0;
        const std::string out = t.cmx(1, 1, &rc);
        ASSERT_EQ(rc, 0);
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        EXPECT_EQ(out.rfind("TITLE: TARQ EDITING CONTROL SOFTWARE\r\n\r\n\r\n", 0), 0u);
        EXPECT_EQ(out.find("FCM:"), std::string::npos);
        // outTcType is a global that the dump leaves set, so it must be read before another dump
        // runs.
        EXPECT_EQ(outTcType, 3);
    }
    {
        // Several non-drop A rolls in a drop-frame list: one NON-DROP line only.
        List t;
        t.edit(1, 0x1C, 1, "TAPE1");
        t.edit(2, 0x1C, 1, "TAPE1");
        int rc = 0;
        const std::string out = t.cmx(1, 2, &rc);
        ASSERT_EQ(rc, 0);
        size_t n = 0;
        for (size_t at = out.find("FCM: NON-DROP FRAME"); at != std::string::npos;
             at = out.find("FCM: NON-DROP FRAME", at + 1))
            n++;
        EXPECT_EQ(n, 1u);
        // The shorter text is not contained in the NON-DROP line, so the two searches find
        // different lines.
        EXPECT_LT(out.find("FCM: DROP FRAME"), out.find("FCM: NON-DROP FRAME"));
    }
}

TEST(WriterCmx, BRollRules) {
    const struct {
        const char *what;
        uint8_t eff;
        uint16_t pattern;
        int32_t rate;
        bool split;
        // Rates are halved to frames and rounded down, so 61 fields give 030 like 60. A wipe keeps
        // the last three hex digits of its pattern, 0x2001 giving 001, and a manual key shows 000
        // whatever its rate.
        const char *want;  // columns 18-25, or nullptr for no B line
    } rows[] = {
        {"cut without split", 1, 0, 0, false, nullptr},
        {"cut with split", 1, 0, 0, true, "C       "},
        {"dissolve 60", 2, 0, 60, false, "D    030"},
        {"dissolve 2400", 2, 0, 2400, false, "D    999"},
        {"wipe 0x2001", 3, 0x2001, 60, false, "W001 030"},
        {"manual", 6, 0, 60, false, "K    000"},
        {"super mix", 4, 0, 61, false, "D    030"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        List t;
        const uint32_t e = t.edit(1, 0x1C, r.eff, "TAPE1");
        t.basis(e)->transitionRate = r.rate;
        t.basis(e)->wipePatternNumber = r.pattern;
        // A split of zero fields is enough to bring the second line of a cut.
        if (r.split) lm_a_kit::split(t.l, e, 0, 0);
        t.broll(e, "TAPE2");
        int rc = 0;
        const std::vector<std::string> ev = eventLines(t.cmx(1, 1, &rc));
        ASSERT_EQ(rc, 0);
        if (r.want == nullptr) {
            EXPECT_EQ(ev.size(), 1u);
            continue;
        }
        ASSERT_EQ(ev.size(), 2u);
        EXPECT_EQ(ev[1].substr(17, 8), r.want);
    }
}

TEST(WriterCmx, KeyWithSplitStillWritesItsEvent) {
    // A key (or effect type 0) with a split keeps its event line, written as
    // without a split, after its SPLIT line.
    for (uint8_t eff : {uint8_t{7}, uint8_t{0}}) {
        // The cast makes the trace show a number; a uint8_t would be printed as a character.
        SCOPED_TRACE(static_cast<int>(eff));
        List t;
        const uint32_t e = t.edit(1, 0x1C, eff, "TAPE1");
        lm_a_kit::split(t.l, e, 20, 0);
        int rc = 0;
        const std::string out = t.cmx(1, 1, &rc);
        ASSERT_EQ(rc, 0);
        const std::vector<std::string> ev = eventLines(out);
        ASSERT_EQ(ev.size(), 1u);
        // Still the unmoved recorder in; a delay of 20 fields would have given 00:00:10:10.
        EXPECT_EQ(ev[0].substr(50, 11), "00:00:10:00");
        // If no SPLIT line were written, find would return npos, the largest value, and this check
        // would fail too.
        EXPECT_LT(out.find("SPLIT:"), out.find(ev[0]));
    }
}

TEST(WriterCmx, ModeTextsAndEditsLeftOut) {
    const struct {
        // Bit 2 is video, bits 3 and 4 are A1 and A2, so 0x14 reads A2/V. Bit 1 gives AA/V by
        // itself, and bit 0 together with video leaves the column blank.
        uint32_t mode;
        const char *text;
    } rows[] = {
        {0x1C, "AA/V"}, {0x0C, "B   "}, {0x14, "A2/V"}, {0x04, "V   "}, {0x18, "AA  "}, {0x08, "A   "},
        {0x10, "A2  "}, {0x20, "NONE"}, {0x64, "V   "}, {0x02, "AA/V"}, {0x05, "    "},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.mode);
        List t;
        t.edit(1, r.mode, 1, "TAPE1");
        int rc = 0;
        const std::vector<std::string> ev = eventLines(t.cmx(1, 1, &rc));
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].substr(10, 4), r.text);
    }
    List t;
    t.edit(1, 1u << 7, 1, "TAPE1");  // A5 only: nothing in 0x7F
    t.edit(2, 0x4, 1, "TAPE1");
    int rc = 0;
    const std::vector<std::string> ev = eventLines(t.cmx(1, 2, &rc));
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].substr(0, 3), "002");
}

TEST(WriterCmx, Failures) {
    List t;
    t.edit(1, 0x4, 1, "TAPE1");
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_dumpEDL_CMX(nullptr, fp, 1, 1), -1);
    EXPECT_EQ(lm_dumpEDL_CMX(t.l, fp, 2, 2), -1);
    EXPECT_EQ(lm_dumpEDL_CMX_Alias(t.l, fp, 1, 1, nullptr), -1);
    // One file serves all three refused calls, so empty contents show that each was refused before
    // anything was written.
    EXPECT_EQ(slurp(fp), "");
    std::fclose(fp);
    EXPECT_EQ(lm_dumpEDL_CMX(t.l, nullptr, 1, 1), LM_ERR_FILE);
    // This device opens normally but refuses data. So short a text stays in the stdio buffer, and
    // the error appears only if the dump flushes before it returns.
    FILE *full = std::fopen("/dev/full", "w");
    if (full != nullptr) {
        EXPECT_EQ(lm_dumpEDL_CMX(t.l, full, 1, 1), LM_ERR_FILE);
        std::fclose(full);
    }
}

TEST(WriterCmx, EndEditBeforeStartEditWritesNoEvents) {
    List t;
    t.edit(1, 0x1C, 1, "TAPE1");
    t.edit(2, 0x1C, 1, "TAPE2");
    t.edit(3, 0x1C, 1, "TAPE3");
    // Starts at a value no check expects, so a result that was never stored would be noticed.
    int rc = -5;
    const std::string out = t.cmx(3, 1, &rc);
    // The CMX writer accepts a reversed range and writes just the opening lines, whereas the
    // extended writer refuses the same range with -1.
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(out, "TITLE: TARQ EDITING CONTROL SOFTWARE\r\n\r\n\r\nFCM: DROP FRAME\r\n");
    // The end edit is found from the head of the list, not from the start edit.
    const std::vector<std::string> one = eventLines(t.cmx(2, 2, &rc));
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].substr(0, 3), "002");
    // An end edit that the list does not hold is still refused.
    EXPECT_EQ(t.cmx(1, 9, &rc), "");
    EXPECT_EQ(rc, -1);
}

TEST(WriterCmx, ThousandthReelIsAFailure) {
    // 999 reel numbers: 500 dissolves of two reels each name 1000 reels.
    std::vector<uint8_t> buf(600 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    std::vector<std::string> names;
    // All names are made before any pointer to them is taken, since a growing vector would move
    // the strings.
    for (int i = 0; i < 1000; i++) names.push_back("R" + std::to_string(i));
    for (int i = 0; i < 500; i++) {
        lm_a_kit::Basis b;
        b.no = static_cast<uint16_t>(i + 1);
        b.mode = 0x4;
        b.eff = 2;
        lm_a_kit::Roll a;
        a.reel = names[2 * i].c_str();
        const uint32_t c = lm_a_kit::cut(l, b, a);
        lm_a_kit::Roll r;
        r.reel = names[2 * i + 1].c_str();
        lm_a_kit::roll(l, c, LM_BLK_BROLL, r);
    }
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_dumpEDL_CMX(l, fp, 1, 500), -1);
    std::fclose(fp);
    // 499 dissolves fit.
    fp = std::tmpfile();
    // 499 dissolves name 998 reels, one below the limit of 999.
    EXPECT_EQ(lm_dumpEDL_CMX(l, fp, 1, 499), 0);
    std::fclose(fp);
}

}  // namespace
