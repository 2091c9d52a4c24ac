/*
 * Checks the extended EDL writer byte by byte, because its format mixes text with NUL and SI
 * control bytes that a text comparison could miss. Most tests build a small list with the kit
 * helpers, write it to a temporary file through dump(), and compare either the whole text or
 * single lines with an expectation assembled by hand. header(), firstEditLines() and tail() supply
 * the fixed parts, and lines() strips the framing again so tests can address lines by index. One
 * test switches the global gOutputInPrinters and has to restore it, as the others expect file
 * mode.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

// Extended EDL writer: fixed lines, walk, golden file, write errors.

namespace {

using lm_a_kit::kHour;

// A blank line of n columns filled at 1-based columns.
struct Cols {
    std::string s;
    explicit Cols(size_t n) : s(n, ' ') {}
    // The text must fit between its column and the end, or the line grows beyond n and everything
    // after it shifts in a byte comparison.
    Cols &at(size_t col, std::string_view t) {
        s.replace(col - 1, t.size(), t);
        return *this;
    }
};

// The usual line end in file mode: CR, LF and the control byte SI (0x0F).
const std::string kEnd = "\r\n\x0f";
// The plain line end, used by the two total lines and by the printer header.
const std::string kCrLf = "\r\n";

// The fixed start of a file: 6 + 40 + 3 + 79 + 15 = 143 bytes. lines() and the framing test use
// this length as a plain number, so a change here must be made there too.
std::string header() {
    // The length is passed because the text begins with NUL; without it the string would be empty.
    // The @ also ends the hex escape, as it is not a hex digit.
    std::string h("\0\0\r\n\x0f@", 6);
    h += std::string(40, ' ') + kEnd + std::string(79, '-') + kEnd + kEnd + kEnd + kEnd + kEnd;
    return h;
}

// The fixed end of a file: two total lines of 79 columns with a plain CR LF, 13 empty lines and
// 100 NUL bytes. Both total lines show the same time.
std::string tail(const char *total) {
    std::string t = Cols(79).at(1, ".").at(63, "TIME").at(69, total).s + kCrLf;
    t += Cols(79).at(1, "END").at(57, "TOTAL TIME").at(69, total).s + kCrLf;
    for (int i = 0; i < 13; i++) t += kEnd;
    t += std::string(100, '\0');
    return t;
}

// The four lines that appear once, with the first edit that is written: time code type, column
// titles, master reel and block number. A NUL byte stands between the titles and the master reel
// line.
std::string firstEditLines(const char *tcText, const char *reelFile) {
    std::string s = Cols(20).at(1, "TIME CODE MODULES").at(19, tcText).s + kEnd;
    s += "EDT   REL   MODE  TYP P S  T     P-VTR IN    P-VTR OUT   R-VTR IN    R-VTR OUT" + kEnd + std::string(1, '\0');
    s += Cols(27).at(1, "MASTER RECORDER REEL").at(22, reelFile).s + kEnd;
    s += "BLOCK 001" + kEnd;
    return s;
}

// The byte in front of each edit. Adding the literal "\0" to a string would add nothing, as it
// counts as empty text.
std::string nul() { return std::string(1, '\0'); }

// The fixture file, line by line from the format's column tables.
std::vector<uint8_t> expectedFixture() {
    std::string f = header();
    // edit 1
    f += nul();
    // Note lines are indented by ten columns and come before the fixed lines, even in the first
    // edit.
    f += std::string(10, ' ') + "OPENING SHOT" + kEnd;
    f += firstEditLines("30", "REC1");
    f += Cols(132)
             .at(1, "0001")
             .at(6, "TAPE01")
             .at(13, "VA1A2")
             .at(19, "C")
             .at(33, "02:00:00.00")
             .at(45, "02:00:10.00")
             .at(57, "01:00:00.00")
             .at(69, "01:00:10.00")
             .at(120, "RM")
             .at(123, "PS")
             .s +
         kEnd;
    // A GPI row is 113 columns wide, against 132 for a roll. This one is on the recorder reel, two
    // seconds after the edit starts.
    f += Cols(113).at(1, "0001").at(8, "GPI").at(12, "01").at(22, "REEL").at(27, "REC1").at(57, "01:00:02.00").s + kEnd;
    // The same kind of row on the player reel, four seconds into TAPE01, with a repeat count of 3
    // and an interval of two seconds.
    f += Cols(113)
             .at(1, "0001")
             .at(8, "GPI")
             .at(12, "01")
             .at(22, "REEL")
             .at(27, "TAPE01")
             .at(57, "02:00:04.00")
             .at(94, "RPT")
             .at(98, "3")
             .at(103, "00:00:02.00")
             .s +
         kEnd;
    // edit 2
    f += nul();
    // The outgoing roll of the dissolve runs only for the transition: the rate of 01:00 is one
    // second, so it ends at 02:00:11.00 and 01:00:11.00, while the incoming roll below fills all
    // ten seconds. The split takes its sign in column 26 and its time from column 27.
    f += Cols(132)
             .at(1, "0002")
             .at(6, "TAPE01")
             .at(13, "VA1A2")
             .at(19, "C")
             .at(26, "-00:05")
             .at(33, "02:00:10.00")
             .at(45, "02:00:11.00")
             .at(57, "01:00:10.00")
             .at(69, "01:00:11.00")
             .s +
         kEnd;
    f += Cols(132)
             .at(1, "0002")
             .at(6, "TAPE02")
             .at(13, "VA1A2")
             .at(19, "D")
             .at(27, "01:00")
             .at(33, "03:00:00.00")
             .at(45, "03:00:10.00")
             .at(57, "01:00:10.00")
             .at(69, "01:00:20.00")
             .s +
         kEnd;
    // edit 3
    f += nul();
    // A SPEED line comes directly before the roll it belongs to, and the same speed returns as a
    // whole percentage in the DM column of that roll: +50.0 becomes DM+050.
    f += Cols(21).at(1, "SPEED").at(7, "VAR").at(12, "+50.0").s + kEnd;
    f += Cols(132)
             .at(1, "0003")
             .at(6, "TAPE03")
             .at(13, "VA1A2")
             .at(19, "KBF")
             .at(23, "99")
             .at(33, "04:00:00.00")
             .at(45, "04:00:07.00")
             .at(57, "01:00:20.00")
             .at(69, "01:00:30.00")
             .at(86, "DM+050")
             .s +
         kEnd;
    f += Cols(132)
             .at(1, "0003")
             .at(6, "KEY01")
             .at(13, "VA1A2")
             .at(19, "KO")
             .at(22, "0080")
             .at(27, "01:00")
             .at(33, "05:00:00.00")
             .at(45, "05:00:10.00")
             .at(57, "01:00:20.00")
             .at(69, "01:00:30.00")
             .s +
         kEnd;
    // edit 4
    f += nul();
    // At double speed the player covers 20 seconds of tape, 06:00:00 to 06:00:20, while the
    // recorder runs for ten.
    f += Cols(21).at(1, "SPEED").at(7, "PP").at(12, "+200.0").s + kEnd;
    f += Cols(132)
             .at(1, "0004")
             .at(6, "TAPE04")
             .at(13, "VA1A2")
             .at(19, "C")
             .at(33, "06:00:00.00")
             .at(45, "06:00:20.00")
             .at(57, "01:00:30.00")
             .at(69, "01:00:40.00")
             .at(86, "DM+200")
             .s +
         kEnd;
    // Each roll with a speed of its own gets its own SPEED line. At half speed in reverse the span
    // is five seconds of tape for ten of recording, and the sign is kept in DM-050.
    f += Cols(21).at(1, "SPEED").at(7, "VAR").at(12, "-50.0").s + kEnd;
    f += Cols(132)
             .at(1, "0004")
             .at(6, "TAPE05")
             .at(13, "VA1A2")
             .at(33, "07:00:00.00")
             .at(45, "07:00:05.00")
             .at(57, "01:00:30.00")
             .at(69, "01:00:40.00")
             .at(86, "DM-050")
             .s +
         kEnd;
    // This roll has no SPEED line and no DM entry. Like the roll before it, it leaves the
    // transition column empty, since only the first row of this cut shows the C.
    f += Cols(132)
             .at(1, "0004")
             .at(6, "AUD01")
             .at(13, "VA1A2")
             .at(33, "08:00:00.00")
             .at(45, "08:00:10.00")
             .at(57, "01:00:30.00")
             .at(69, "01:00:40.00")
             .at(130, "AS")
             .s +
         kEnd;
    // All four edits are on REC1, from 01:00:00 to 01:00:40.
    f += tail("00:00:40.00");
    return std::vector<uint8_t>(f.begin(), f.end());
}

// Turns bytes into a string so that a failed comparison prints readable text; NUL bytes are kept.
std::string asText(const std::vector<uint8_t> &v) { return std::string(v.begin(), v.end()); }

// Bytes lm_dumpEDL writes for a range, with its result.
std::string dump(lm_edit_data *l, int first, int last, int *result) {
    FILE *f = std::tmpfile();
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the function returns early. *result then keeps the caller's start value.
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return {};
    *result = lm_dumpEDL(l, f, first, last);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) s.append(buf, n);
    std::fclose(f);
    return s;
}

// Edits of ten seconds placed end to end: number 1 starts at the full hour, number 2 covers
// 01:00:10 to 01:00:20. Numbers count from 1.
lm_a_kit::Basis cutBasis(uint16_t no, const char *reel = "REC1", uint8_t type = 1) {
    lm_a_kit::Basis b;
    b.no = no;
    b.reel = reel;
    b.in = kHour + 600 * (no - 1);
    b.out = kHour + 600 * no;
    b.type = type;
    // Video with A1 and A2, shown as VA1A2 in the mode column.
    b.mode = 0x1C;
    return b;
}

// The record times follow the same formula as cutBasis, so both must be called with the same
// number. The player times are the same for every number, two hours plus ten seconds.
lm_a_kit::Roll cutRoll(uint16_t no, const char *reel = "TAPE01", uint8_t type = 1) {
    lm_a_kit::Roll r;
    r.reel = reel;
    r.in = 2 * kHour;
    r.out = 2 * kHour + 600;
    r.type = type;
    r.recIn = kHour + 600 * (no - 1);
    r.recOut = kHour + 600 * no;
    return r;
}

// Lines of a dump (split at the file-mode line end), without the header.
std::vector<std::string> lines(const std::string &s) {
    std::vector<std::string> out;
    // Skips the 143 bytes of header(). Output shorter than that gives an empty result.
    size_t p = 143;
    while (p < s.size()) {
        size_t e = s.find("\r\n", p);
        // The 100 NUL bytes at the end have no line end after them and are dropped here, while the
        // 13 padding lines come out as empty strings.
        if (e == std::string::npos) break;
        std::string line = s.substr(p, e - p);
        while (!line.empty() && line[0] == '\0') line.erase(0, 1);
        out.push_back(line);
        p = e + 2;
        // SI follows the line end, so it would otherwise become the first character of the next
        // line.
        if (p < s.size() && s[p] == '\x0f') p++;
    }
    return out;
}

}  // namespace

TEST(Writer, FixtureMatchesTheFormatTables) {
    lm_kit::List l(edl_kit::kFixtureCells);
    edl_kit::build_fixture(l, edl_kit::kFixtureCells);
    const std::vector<uint8_t> got = edl_kit::dump_to_bytes(l);
    const std::vector<uint8_t> want = expectedFixture();
    // The sizes must agree first, as the loop reads both arrays by the same index. The loop stops
    // at the first wrong byte and names its offset.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) ASSERT_EQ(got[i], want[i]) << "byte " << i;
}

// Compares the same fixture with the stored file. A deliberate change of format has to be made
// both there and in expectedFixture(), or one of the two tests fails.
TEST(Writer, FixtureMatchesTheGoldenFile) {
    lm_kit::List l(edl_kit::kFixtureCells);
    edl_kit::build_fixture(l, edl_kit::kFixtureCells);
    const std::vector<uint8_t> golden = lm_a_kit::file_bytes(edl_kit::golden_path());
    ASSERT_FALSE(golden.empty()) << edl_kit::golden_path();
    EXPECT_EQ(asText(edl_kit::dump_to_bytes(l)), asText(golden));
}

TEST(Writer, GoldenFileFraming) {
    const std::vector<uint8_t> g = lm_a_kit::file_bytes(edl_kit::golden_path());
    // Makes sure the header and the NUL tail can both be there; the substr calls below would throw
    // on a shorter file.
    ASSERT_GT(g.size(), 143u + 100u);
    const uint8_t start[6] = {0x00, 0x00, 0x0D, 0x0A, 0x0F, 0x40};
    EXPECT_EQ(std::memcmp(g.data(), start, 6), 0);
    const std::string s = asText(g);
    EXPECT_EQ(s.substr(0, 143), header());
    EXPECT_EQ(s.substr(s.size() - 100), std::string(100, '\0'));
    std::string pad;
    for (int i = 0; i < 13; i++) pad += kEnd;
    EXPECT_EQ(s.substr(s.size() - 100 - pad.size(), pad.size()), pad);
    // BLOCK TOTAL and END end with CR LF only; every other line with CR LF SI.
    const size_t endPos = s.rfind("END");
    ASSERT_NE(endPos, std::string::npos);
    // After the 79 columns come CR LF and then at once the CR of the first padding line, which
    // shows that no SI stands between them.
    EXPECT_EQ(s.substr(endPos + 79, 3), std::string("\r\n\r"));
    // One line back: 79 columns and two bytes of line end make 81.
    const size_t totalPos = endPos - 81;
    EXPECT_EQ(s[totalPos], '.');
    EXPECT_EQ(s.substr(totalPos + 79, 2), kCrLf);
    size_t crlfSi = 0, crlf = 0;
    for (size_t i = 143; i + 1 < s.size(); i++) {
        if (s[i] == '\r' && s[i + 1] == '\n') {
            if (i + 2 < s.size() && s[i + 2] == '\x0f')
                crlfSi++;
            else
                crlf++;
        }
    }
    // Exactly the two total lines lack the SI. The other count must exceed the 13 padding lines,
    // so that real lines are covered as well.
    EXPECT_EQ(crlf, 2u);
    EXPECT_GT(crlfSi, 13u);
}

TEST(Writer, RangeErrors) {
    lm_kit::List l(16);
    for (uint16_t n = 1; n <= 3; n++) lm_a_kit::cut(l, cutBasis(n), cutRoll(n));
    struct Row {
        const char *what;
        bool list;
        bool file;
        int first, last;
        int want;
    };
    const Row rows[] = {
        {"null list", false, true, 1, 3, -1},
        {"start not found", true, true, 7, 3, -1},
        {"end not found", true, true, 1, 9, -1},
        {"end before start", true, true, 3, 1, -1},
        {"null file", true, false, 1, 3, -8},
        {"whole list", true, true, 1, 3, 0},
        {"one edit", true, true, 2, 2, 0},
    };
    for (const Row &r : rows) {
        // dump() opens a file of its own, so the null file has to be tried with a direct call.
        if (!r.file) {
            EXPECT_EQ(lm_dumpEDL(r.list ? l.l : nullptr, nullptr, r.first, r.last), r.want) << r.what;
            continue;
        }
        // 99 is not a result any row expects, so a value that was never set would show up.
        int res = 99;
        const std::string s = dump(r.list ? l.l : nullptr, r.first, r.last, &res);
        EXPECT_EQ(res, r.want) << r.what;
        if (r.want != 0) {
            EXPECT_TRUE(s.empty()) << r.what << ": nothing is written";
        }
    }
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // A null reel name is refused with -1, like a bad range.
    EXPECT_EQ(lm_dumpEDL_Rreel(l, f, 1, 3, nullptr), -1);
    std::fclose(f);
}

// An edit with a basis but no A roll is skipped without an error. With no edit written, the total
// is zero and has a colon before the frames, where written edits of this type give a dot.
TEST(Writer, NoARollGivesHeaderTailAndPaddingOnly) {
    lm_kit::List l(16);
    for (uint16_t n = 1; n <= 2; n++) {
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::basis(l, c, cutBasis(n));
    }
    int res = 99;
    const std::string s = dump(l, 1, 2, &res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(s, header() + tail("00:00:00:00"));
}

TEST(Writer, FirstWrittenEditCarriesTheFixedLines) {
    lm_kit::List l(16);
    const uint32_t c1 = lm_a_kit::add_edit(l);
    // With no A roll this edit is not written, so OLD1 must not become the master reel; REC2 of
    // the next edit takes its place.
    lm_a_kit::basis(l, c1, cutBasis(1, "OLD1"));
    const uint32_t c2 = lm_a_kit::add_edit(l);
    lm_a_kit::note(l, c2, 0, "N2");
    lm_a_kit::basis(l, c2, cutBasis(2, "REC2"));
    lm_a_kit::roll(l, c2, LM_BLK_AROLL, cutRoll(2));
    int res = 99;
    const std::string s = dump(l, 1, 2, &res);
    EXPECT_EQ(res, 0);
    const std::string want = header() + nul() + std::string(10, ' ') + "N2" + kEnd + firstEditLines("30", "REC2");
    // Compares only the start of the output; the rows that follow are left to other tests.
    EXPECT_EQ(s.substr(0, want.size()), want);
    // the total counts the written edit's reel: 01:00:10 .. 01:00:20
    EXPECT_NE(s.find(Cols(79).at(1, "END").at(57, "TOTAL TIME").at(69, "00:00:10.00").s), std::string::npos);
}

TEST(Writer, RecorderLineAndTotalOnTheFirstReel) {
    lm_kit::List l(16);
    lm_a_kit::cut(l, cutBasis(1, "REC1"), cutRoll(1));
    lm_a_kit::cut(l, cutBasis(2, "B"), cutRoll(2));
    lm_a_kit::cut(l, cutBasis(3, "REC1"), cutRoll(3));
    int res = 99;
    const std::string s = dump(l, 1, 3, &res);
    EXPECT_EQ(res, 0);
    const std::vector<std::string> ls = lines(s);
    // Short recorder reel names are filled up with underscores to four characters.
    const std::string rec = Cols(22).at(1, "RECORDER REEL").at(15, "B___").s;
    size_t recorders = 0;
    for (const std::string &x : ls) recorders += x == rec;
    EXPECT_EQ(recorders, 1u);
    // edits 1 and 3 on REC1: 01:00:00 .. 01:00:30
    EXPECT_NE(s.find(Cols(79).at(1, ".").at(63, "TIME").at(69, "00:00:30.00").s), std::string::npos);
}

// A flag line is written only when a state changes from one edit to the next, and the first edit
// counts as following one with all flags off. Preread set on both edits therefore gives a single
// PREREAD ON, in front of the first.
TEST(Writer, RecordedPrereadAndDecisionLines) {
    struct Row {
        const char *what;
        uint32_t bits1, bits2;
        std::vector<std::string> want;  // the flag lines in file order
    };
    const std::string pre = Cols(28).at(1, "PREREAD").at(9, "ON").s;
    // Two changes in the same edit share one line, with RECORDED first.
    const std::string recOnPreOff = Cols(28).at(1, "RECORDED").at(10, "ON").at(15, "PREREAD").at(23, "OFF").s;
    const std::string recOff = Cols(28).at(1, "RECORDED").at(10, "OFF").s;
    const std::string audio = "AUDIO BASED", video = "VIDEO BASED";
    const Row rows[] = {
        {"only preread, twice", LM_BIT_PREREAD, LM_BIT_PREREAD, {pre}},
        {"nothing set", 0, 0, {}},
        {"recorded on, preread flips off", LM_BIT_PREREAD, LM_BIT_RECORDED, {pre, recOnPreOff}},
        {"recorded then off", LM_BIT_RECORDED, 0, {Cols(28).at(1, "RECORDED").at(10, "ON").s, recOff}},
        {"audio based then video based", LM_BIT_AUDIO_BASE, 0, {audio, video}},
        {"video based first: no decision line", 0, LM_BIT_AUDIO_BASE, {audio}},
    };
    for (const Row &r : rows) {
        lm_kit::List l(16);
        lm_a_kit::Basis b1 = cutBasis(1), b2 = cutBasis(2);
        b1.bits = r.bits1;
        b2.bits = r.bits2;
        lm_a_kit::cut(l, b1, cutRoll(1));
        lm_a_kit::cut(l, b2, cutRoll(2));
        int res = 99;
        const std::string s = dump(l, 1, 2, &res);
        EXPECT_EQ(res, 0) << r.what;
        std::vector<std::string> got;
        // Keeps only flag lines, so the rows and fixed lines around them do not matter here. The
        // decision lines are compared whole, as they have no padding.
        for (const std::string &x : lines(s))
            if (x.rfind("RECORDED", 0) == 0 || x.rfind("PREREAD", 0) == 0 || x == audio || x == video) got.push_back(x);
        EXPECT_EQ(got, r.want) << r.what;
    }
}

TEST(Writer, ExtraLineAndTimeTypes) {
    struct Row {
        const char *what;
        uint8_t type;
        // Audio channel n has bit n + 2, so bits 11 and 18 are A9 and A16. The row with 0x2 shows
        // that assemble mode suppresses the EXTRA line although bit 11 is set.
        uint32_t mode;
        const char *timeText;  // TIME line columns 19-20
        char sep;              // separator before the frames
        bool extra;
    };
    const Row rows[] = {
        {"30 non-drop", 1, 0x1C | (1u << 11) | (1u << 18), "30", '.', true},
        {"30 drop frame", 2, 0x1C, "30", ',', false},
        {"25", 3, 0x1C, "25", ':', false},
        {"24", 4, 0x1C, "24", ':', false},
        {"assemble hides extra channels", 1, 0x2 | (1u << 11), "30", '.', false},
    };
    for (const Row &r : rows) {
        lm_kit::List l(8);
        lm_a_kit::Basis b = cutBasis(1, "REC1", r.type);
        b.mode = r.mode;
        lm_a_kit::cut(l, b, cutRoll(1, "TAPE01", r.type));
        int res = 99;
        const std::string s = dump(l, 1, 1, &res);
        EXPECT_EQ(res, 0) << r.what;
        const std::vector<std::string> ls = lines(s);
        ASSERT_GE(ls.size(), 6u) << r.what;
        EXPECT_EQ(ls[0], Cols(20).at(1, "TIME CODE MODULES").at(19, r.timeText).s) << r.what;
        const std::string extra = Cols(38).at(1, "EXTRA").at(7, "CHANNELS").at(16, "A9").at(36, "A16").s;
        // The fixed lines have indexes 0 to 3, so index 4 is the EXTRA line if there is one and
        // otherwise the roll, which then moves up from index 5.
        EXPECT_EQ(ls[4] == extra, r.extra) << r.what;
        const std::string &x = r.extra ? ls[5] : ls[4];
        ASSERT_EQ(x.size(), 132u) << r.what;
        // The separator is the ninth character of a time, eight places after its first. For column
        // 33 that is index 32 + 8 = 40.
        for (int col : {33, 45, 57, 69}) EXPECT_EQ(x[col - 1 + 8], r.sep) << r.what << " column " << col;
    }
}

TEST(Writer, RreelWriterUsesTheGivenReel) {
    lm_kit::List l(16);
    lm_a_kit::cut(l, cutBasis(1, "REC1"), cutRoll(1));
    lm_a_kit::cut(l, cutBasis(2, "REC2"), cutRoll(2));
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The given reel becomes the master although the first edit is on REC1. That edit then gets a
    // RECORDER REEL line of its own, and the total covers just the ten seconds on REC2.
    ASSERT_EQ(lm_dumpEDL_Rreel(l, f, 1, 2, "REC2"), 0);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) s.append(buf, n);
    std::fclose(f);
    const std::vector<std::string> ls = lines(s);
    EXPECT_EQ(ls[2], Cols(27).at(1, "MASTER RECORDER REEL").at(22, "REC2").s);
    EXPECT_EQ(ls[4], Cols(22).at(1, "RECORDER REEL").at(15, "REC1").s);
    EXPECT_NE(s.find(Cols(79).at(1, ".").at(63, "TIME").at(69, "00:00:10.00").s), std::string::npos);
}

// A full medium: every write fails; the writer reports it and never 0.
TEST(Writer, FullMediumIsAnError) {
    FILE *full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "/dev/full is not available";
    // Without a buffer the first write already fails. setvbuf has to come before any other use of
    // the stream.
    std::setvbuf(full, nullptr, _IONBF, 0);
    lm_kit::List l(edl_kit::kFixtureCells);
    edl_kit::build_fixture(l, edl_kit::kFixtureCells);
    EXPECT_EQ(lm_dumpEDL(l, full, 1, 4), LM_ERR_FILE);
    std::fclose(full);

    // Buffered: the failure shows when the writer flushes at its end.
    FILE *buffered = std::fopen("/dev/full", "w");
    ASSERT_NE(buffered, nullptr);
    EXPECT_EQ(lm_dumpEDL(l, buffered, 1, 4), LM_ERR_FILE);
    std::fclose(buffered);

    // The line writers report the failure of their own line.
    FILE *f = std::fopen("/dev/full", "w");
    ASSERT_NE(f, nullptr);
    std::setvbuf(f, nullptr, _IONBF, 0);
    lm_basis b{};
    // The single line writers return -1 for a failed write, while the whole dump returns
    // LM_ERR_FILE.
    EXPECT_EQ(lm_WriteHeaderOfExtra(nullptr, f), -1);
    // The error flag of a stream stays set until it is cleared. Clearing it between calls makes
    // each result depend on that call's own write.
    std::clearerr(f);
    EXPECT_EQ(lm_WriteTimeOfExtra(&b, f), -1);
    std::clearerr(f);
    EXPECT_EQ(lm_WriteBlockOfExtra(&b, f), -1);
    std::clearerr(f);
    EXPECT_EQ(lm_WriteTailOfExtra(l, 1, 4, "REC1", f), -1);
    std::fclose(f);
}

TEST(Writer, CutOffLineAndUnusedWriters) {
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(lm_WriteCutOffLine(f, 1), 1);
    // Many calls in a row, so that the counter kept between calls also runs high; the position
    // check below then covers all of them.
    for (int i = 0; i < 200; i++) EXPECT_EQ(lm_WriteCutOffLine(f, 0), 1);
    uint8_t blk[64] = {};
    EXPECT_EQ(lm_WriteRecordOfExtra(blk, f), 1);
    EXPECT_EQ(lm_WriteFieldOfExtra(blk, f), 1);
    EXPECT_EQ(std::ftell(f), 0L) << "the page counter and the unused writers write nothing";
    std::fclose(f);
}

TEST(Writer, PrinterHeaderIs53Bytes) {
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // A global switch, set back directly after the call and before the fatal assertion below,
    // which could leave the test early with printer mode still on.
    gOutputInPrinters = 1;
    EXPECT_EQ(lm_WriteHeaderOfExtra(nullptr, f), 1);
    gOutputInPrinters = 0;
    std::rewind(f);
    char buf[64];
    // The buffer is larger than the expected 53 bytes, so a longer header would be noticed. The
    // length is 1 + 40 + 6 * 2; this form has no NUL, no SI and no dashes.
    ASSERT_EQ(std::fread(buf, 1, sizeof(buf), f), 53u);
    std::fclose(f);
    std::string want = "@" + std::string(40, ' ');
    for (int i = 0; i < 6; i++) want += kCrLf;
    EXPECT_EQ(std::string(buf, 53), want);
}

// Notes come first from every cell of the edit; the rows follow in slot
// order, main cell first, C rolls after the first among them.
TEST(Writer, ExtraCellsAndSlotOrder) {
    lm_kit::List l(16);
    const uint32_t c = lm_a_kit::add_edit(l, 2);
    lm_a_kit::basis(l, c, cutBasis(1));
    lm_a_kit::roll(l, c, LM_BLK_AROLL, cutRoll(1));
    for (uint16_t i = 0; i < 13; i++) lm_a_kit::note(l, c, i, ("NOTE " + std::to_string(i)).c_str());
    // extraEDIT is the index of the edit's next cell, with 0 for none. The test needs a second
    // cell to show that its blocks are written as well.
    ASSERT_NE(l.l[c].extraEDIT, 0u);
    lm_a_kit::note(l, c, 13, "NOTE 13");
    lm_a_kit::Roll r9 = cutRoll(1, "TAPE09");
    // The higher C roll is stored first on purpose. TAPE09 must then come out before TAPE08, which
    // shows that the writer follows the slots and does not sort by roll.
    lm_a_kit::src(l, c, LM_BLK_CROLL + 1, r9);
    lm_a_kit::Roll r8 = cutRoll(1, "TAPE08");
    lm_a_kit::src(l, c, LM_BLK_CROLL, r8);
    EXPECT_EQ(l.l[l.l[c].extraEDIT].blockType[1], LM_BLK_CROLL + 1);
    int res = 99;
    const std::string s = dump(l, 1, 1, &res);
    EXPECT_EQ(res, 0);
    const std::vector<std::string> ls = lines(s);
    ASSERT_GE(ls.size(), 21u);
    for (int i = 0; i < 14; i++) EXPECT_EQ(ls[i], std::string(10, ' ') + "NOTE " + std::to_string(i));
    EXPECT_EQ(ls[14].rfind("TIME CODE MODULES", 0), 0u);
    // 14 notes and 4 fixed lines come first, so the rows begin at index 18. The main cell's A roll
    // leads, then the two C rolls of the extra cell.
    EXPECT_EQ(ls[18].substr(0, 12), "0001 TAPE01 ");
    EXPECT_EQ(ls[19].substr(0, 12), "0001 TAPE09 ");
    EXPECT_EQ(ls[20].substr(0, 12), "0001 TAPE08 ");
    EXPECT_EQ(ls[21][0], '.');
}

// The flags are compared with the edit before in the list, written or not.
TEST(Writer, PrereadComparesWithTheEditBeforeOutsideTheRange) {
    struct Row {
        uint32_t bits1, bits2;
        const char *want;  // the flag line of edit 2, empty for none
    };
    const Row rows[] = {
        {LM_BIT_RECORDED, LM_BIT_RECORDED, ""},
        {0, LM_BIT_RECORDED, "RECORDED ON"},
        {LM_BIT_RECORDED | LM_BIT_PREREAD, 0, "RECORDED OFF  PREREAD OFF"},
    };
    for (const Row &r : rows) {
        lm_kit::List l(16);
        lm_a_kit::Basis b1 = cutBasis(1), b2 = cutBasis(2);
        b1.bits = r.bits1;
        b2.bits = r.bits2;
        lm_a_kit::cut(l, b1, cutRoll(1));
        lm_a_kit::cut(l, b2, cutRoll(2));
        int res = 99;
        // Only edit 2 is dumped, so edit 1 can affect the output solely through the comparison of
        // flags.
        const std::string s = dump(l, 2, 2, &res);
        EXPECT_EQ(res, 0);
        const std::vector<std::string> ls = lines(s);
        ASSERT_GE(ls.size(), 5u);
        // In the third row the two blanks after the first OFF put PREREAD in column 15, its fixed
        // place in this line.
        const std::string want = r.want[0] == '\0' ? std::string() : Cols(28).at(1, r.want).s;
        // Edit 2 is the first one written, so its flag line, if any, is at index 4 after the fixed
        // lines. If the roll row 0002 is there instead, no flag line was written, which counts as
        // an empty text.
        EXPECT_EQ(ls[4].rfind("0002", 0) == 0 ? std::string() : ls[4], want) << r.bits1 << "/" << r.bits2;
    }
}
