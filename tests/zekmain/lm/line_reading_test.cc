/*
 * Feeds hand-built byte strings through temporary files to the line reader, the header and comment
 * functions and the position helpers, and calls the kind tests, trimming and speed conversion on
 * plain strings. The reader cases list what each successive call must return, and read_all replays
 * them on one open file while carrying the edit number from call to call. header() builds the
 * 143-byte header on which the expected offsets of the header, comment and position tests rest.
 * The global gOutputInPrinters selects the form of the line end and has to be 0 again when its
 * test ends.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

// Line reader, header skip, line kinds, trim and speed conversions.

namespace {

using Bytes = std::string;

// A temporary file holding the given bytes, positioned at its start.
struct TmpFile {
    FILE *fp = std::tmpfile();
    // If no temporary file can be created, fp stays null and the destructor skips the close.
    explicit TmpFile(const Bytes &b) {
        if (fp == nullptr) return;
        std::fwrite(b.data(), 1, b.size(), fp);
        std::rewind(fp);
    }
    ~TmpFile() {
        if (fp) std::fclose(fp);
    }
    // Reads the whole file from its start and leaves the position at its end. A function called on
    // the same file afterwards has to seek for itself, as lm_getCommentEDL does in
    // CommentInHeader.
    Bytes all() const {
        Bytes out;
        // The rewind is also required between writing and reading the same stream.
        std::rewind(fp);
        int c;
        while ((c = std::fgetc(fp)) != EOF) out.push_back((char)c);
        return out;
    }
};

const Bytes T = Bytes("\r\n\x0f", 3);  // line end, file mode

// Expected result of one call. text holds every byte consumed, while len stops at the first NUL:
// "001 A" with its line end and a following 0x00 is 9 bytes but has len 8.
struct Line {
    Bytes text;  // bytes consumed
    int len;
    int newEdit, finished, ignored;
    uint16_t editNo;
};

struct ReadRow {
    const char *name;
    Bytes file;
    std::vector<Line> lines;
};

void read_all(const ReadRow &r) {
    SCOPED_TRACE(r.name);
    TmpFile f(r.file);
    ASSERT_NE(f.fp, nullptr);
    // Declared outside the loop because the reader compares each line's number with the one left
    // by the previous call to detect a new edit.
    uint16_t editNo = 0;
    for (const Line &want : r.lines) {
        // The line buffer is exactly 140 bytes: the reader never writes past it.
        std::vector<char> line(LM_LINE_MAX, '#');
        // fin and ign start at -1, which no row expects, so a flag the reader leaves unset fails
        // the comparison.
        int len = -1, newEdit = 0, fin = -1, ign = -1, bytes = -1;
        ASSERT_EQ(lm_getlineXpri(f.fp, line.data(), &len, &newEdit, &fin, &ign, &bytes, &editNo), 0);
        // Compared by byte count and not as a C string, because a consumed line may contain NUL
        // bytes.
        EXPECT_EQ(Bytes(line.data(), (size_t)bytes), want.text);
        EXPECT_EQ(len, want.len);
        EXPECT_EQ(newEdit, want.newEdit);
        EXPECT_EQ(fin, want.finished);
        EXPECT_EQ(ign, want.ignored);
        EXPECT_EQ(editNo, want.editNo);
    }
    std::vector<char> line(LM_LINE_MAX);
    int len, newEdit = 0, fin, ign, bytes;
    // One call more than the listed lines must report the end: -1, no bytes and the finished flag
    // set. A row that lists too few lines fails here.
    EXPECT_EQ(lm_getlineXpri(f.fp, line.data(), &len, &newEdit, &fin, &ign, &bytes, &editNo), -1);
    EXPECT_EQ(bytes, 0);
    EXPECT_EQ(fin, 1);
}

}  // namespace

TEST(LineReading, TerminatorFileAndPrinterMode) {
    for (int printer : {0, 1}) {
        TmpFile f("");
        gOutputInPrinters = printer;
        EXPECT_EQ(lm_line_terminate(f.fp), 1);
        EXPECT_EQ(f.all(), printer ? Bytes("\r\n") : T);
    }
    // Restores file mode, since the flag is global and would otherwise change the line ends
    // written by later tests.
    gOutputInPrinters = 0;
    EXPECT_EQ(Bytes(gcLineTerminator, 3), T);
    EXPECT_EQ(gcEditTerminator[0], '\0');
}

TEST(LineReading, FailedLineEndIsReported) {
    FILE *full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    // Without a buffer the write fails inside lm_line_terminate. With one, the error would appear
    // only at fclose, after the result was checked.
    std::setvbuf(full, nullptr, _IONBF, 0);
    EXPECT_EQ(lm_line_terminate(full), -1);
    std::fclose(full);
}

TEST(LineReading, LinesFlagsAndEditNumbers) {
    const Bytes nul("\0", 1);
    // Bytes lose their top bit, so 0xB0 reads as '0' and 0xC1 as 'A'. A line of 150 letters fills
    // the 140-byte buffer, and the next call returns the other 10 plus the 3-byte line end, 13 in
    // all. Edit numbers stop at 0xFFFE however many digits follow. A line without a number starts
    // a new edit only if a numbered one came before; VQE and SPEED lines are exceptions that stay
    // with the current edit and keep its number.
    const std::vector<ReadRow> rows = {
        {"edits separated by 0x00, same number, VQE and SPEED continue",
         "001 A" + T + nul + "001 B" + T + "002 C" + T + "VQE 1" + T + "SPEED +100.0" + T + "END\r\n",
         {{"001 A" + T + nul, 8, 0, 0, 0, 1},
          {"001 B" + T, 8, 0, 0, 0, 1},
          {"002 C" + T, 8, 1, 0, 0, 2},
          {"VQE 1" + T, 8, 0, 0, 0, 2},
          {"SPEED +100.0" + T, 15, 0, 0, 0, 2},
          {"END\r\n", 5, 1, 1, 0, 2}}},
        {"printer mode lines",
         "001 A\r\n001 B\r\n002 C\r\nEND\r\n",
         {{"001 A\r\n", 7, 0, 0, 0, 1},
          {"001 B\r\n", 7, 0, 0, 0, 1},
          {"002 C\r\n", 7, 1, 0, 0, 2},
          {"END\r\n", 5, 1, 1, 0, 2}}},
        {"top-bit bytes read as their low 7 bits",
         "\xB0\xB0\xB1 \xC1\x8D\x8A\x8F" "END\r\n",
         {{"001 A" + T, 8, 0, 0, 0, 1}, {"END\r\n", 5, 1, 1, 0, 1}}},
        {"a 150-byte line without LF comes as 140 bytes and the rest",
         Bytes(150, 'A') + T + "END\r\n",
         {{Bytes(140, 'A'), 140, 0, 0, 0, 0}, {Bytes(10, 'A') + T, 13, 0, 0, 0, 0}, {"END\r\n", 5, 1, 1, 0, 0}}},
        {"TOTAL TIME line and dash lines are ignored",
         "-----" + T + ".x" + T + "001 A" + T + "001  TOTAL TIME  00:00:10:00" + T + "END\r\n",
         {{"-----" + T, 8, 0, 0, 1, 0},
          {".x" + T, 5, 0, 0, 1, 0},
          {"001 A" + T, 8, 0, 0, 0, 1},
          {"001  TOTAL TIME  00:00:10:00" + T, 31, 0, 0, 1, 1},
          {"END\r\n", 5, 1, 1, 0, 1}}},
        {"a line without number after numbered lines starts the next edit",
         "001 A" + T + "NOTE" + T + "END\r\n",
         {{"001 A" + T, 8, 0, 0, 0, 1}, {"NOTE" + T, 7, 1, 0, 0, 0}, {"END\r\n", 5, 1, 1, 0, 0}}},
        {"NUL inside a line ends len, not the line",
         Bytes("AB\0CD", 5) + T + "END\r\n",
         {{Bytes("AB\0CD", 5) + T, 2, 0, 0, 0, 0}, {"END\r\n", 5, 1, 1, 0, 0}}},
        {"no LF and no END: end of file finishes the edit before its number is taken",
         "001 A",
         {{"001 A", 5, 1, 1, 0, 0}}},
        {"a full line of 140 digits stays inside the line",
         Bytes(140, '9'),
         {{Bytes(140, '9'), 140, 0, 0, 0, 0xFFFE}}},
        {"a full line of 140 digits followed by its end",
         Bytes(140, '1') + T + "END\r\n",
         {{Bytes(140, '1'), 140, 0, 0, 0, 0xFFFE}, {T, 3, 1, 0, 0, 0}, {"END\r\n", 5, 1, 1, 0, 0}}},
    };
    for (const ReadRow &r : rows) read_all(r);
}

// This variant does not look at numbers, so "002 B" after "001 A" is not reported as a new edit.
// Only the END line sets the flag.
TEST(LineReading, OlderReaderHasNoEditNumbers) {
    TmpFile f("001 A" + T + "002 B" + T + "END\r\n");
    char line[LM_LINE_MAX];
    int len, newEdit = 0, fin, ign, bytes;
    ASSERT_EQ(lm_getline(f.fp, line, &len, &newEdit, &fin, &ign, &bytes), 0);
    ASSERT_EQ(lm_getline(f.fp, line, &len, &newEdit, &fin, &ign, &bytes), 0);
    EXPECT_EQ(newEdit, 0);
    ASSERT_EQ(lm_getline(f.fp, line, &len, &newEdit, &fin, &ign, &bytes), 0);
    EXPECT_EQ(newEdit, 1);
    EXPECT_EQ(fin, 1);
}

namespace {

// The layout is 6 lead bytes, a 40-byte comment, a line end, 79 dashes and five line ends: 6 + 40
// + 3 + 79 + 15 = 143. The dashes therefore start at 49. A comment of any other length than 40
// shifts every offset the tests expect.
Bytes header(const Bytes &comment = Bytes(40, ' ')) {
    Bytes h("\0\0\r\n\x0f@", 6);
    h += comment;
    h += T + Bytes(79, '-') + T + T + T + T + T;
    return h;
}

}  // namespace

TEST(LineReading, SkipHeader) {
    EXPECT_EQ(header().size(), 143u);
    struct Row {
        const char *name;
        Bytes file;
        int rc;
        int32_t offset;
    };
    // With an '@' the result is the dash line at 49. Without one it is the first printable byte,
    // at 4 after two zeros, CR and LF. The 480-byte rows contain no such place, and the search has
    // to give up with -1.
    const Row rows[] = {
        {"written header: the dash line", header() + "0001" + T, 0, 49},
        {"comment of zeros after the @", header(Bytes("HI") + Bytes(38, '\0')) + "0001" + T, 0, 49},
        {"no @: first printable byte", Bytes("\0\0\r\n", 4) + "0001 A" + T, 0, 4},
        {"one byte", Bytes("\0", 1), -1, -1},
        {"nothing but zeros", Bytes(480, '\0'), -1, -1},
        {"@ and printable to the end", Bytes("\0@", 2) + Bytes(478, 'x'), -1, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        TmpFile f(r.file);
        // The failing rows expect this -1 back, which shows that the offset is left alone on
        // failure.
        int32_t off = -1;
        EXPECT_EQ(lm_skipHeader(f.fp, &off), r.rc);
        EXPECT_EQ(off, r.offset);
        if (r.rc == 0) {
            EXPECT_EQ(std::ftell(f.fp), r.offset);
        }
    }
}

TEST(LineReading, CommentInHeader) {
    TmpFile f(header(Bytes("MY LIST") + Bytes(33, '\0')) + "0001" + T);
    char c[41];
    ASSERT_EQ(lm_getCommentEDL(f.fp, c), 0);
    EXPECT_STREQ(c, "MY LIST");

    TmpFile in(header() + "0001 BODY" + T);
    TmpFile out("");
    const std::string longer(50, 'Z');
    // Writes to the first file a copy of the second with the comment replaced. The 50 characters
    // are cut to the 40 the header has room for, and the body after the header is copied
    // unchanged.
    ASSERT_EQ(lm_setCommentEDL(out.fp, in.fp, longer.c_str()), 0);
    const Bytes got = out.all();
    EXPECT_EQ(got, header(Bytes(40, 'Z')) + "0001 BODY" + T);
    ASSERT_EQ(lm_getCommentEDL(out.fp, c), 0);
    EXPECT_EQ(std::string(c), std::string(40, 'Z'));

    // Bytes are 7-bit: 0xC1 is 'A', 0x80 is a control byte that ends the comment.
    TmpFile topBit(header(Bytes("\xC1" "B\x80" "CD") + Bytes(35, ' ')));
    ASSERT_EQ(lm_getCommentEDL(topBit.fp, c), 0);
    EXPECT_STREQ(c, "AB");

    TmpFile shortFile(header().substr(0, 100));
    EXPECT_EQ(lm_getCommentEDL(shortFile.fp, c), LM_ERR_FILE);
    Bytes wrong = header();
    // Index 4 is the 0x0F of the first line end. One wrong byte in the fixed part makes both
    // reading the comment and copying the file fail.
    wrong[4] = 'X';
    TmpFile bad(wrong);
    EXPECT_EQ(lm_getCommentEDL(bad.fp, c), LM_ERR_FILE);
    EXPECT_EQ(lm_setCommentEDL(out.fp, bad.fp, "x"), LM_ERR_FILE);
}

TEST(LineReading, LineKinds) {
    struct Row {
        const char *name;
        FN_LM_ISKINDOF fn;
        const char *rowName;
        const char *line;
        int x, y;        // flags before
        int result;
        int xAfter, yAfter;
    };
    // The "D" falls on column 19. The string is a named variable because the rows keep pointers
    // into it and must not outlive it.
    const std::string yLine = std::string("0001 P2     VA1A2 D    000 00:05 ") + "01:00:00:00";
    const Row rows[] = {
        {"X: first numbered line", lm_isKindOfXSource, "", "0001 P1", 0, 0, 1, 1, 0},
        {"X: three digits and blank", lm_isKindOfXSource, "", "001 P1", 0, 0, 1, 1, 0},
        {"X: already seen", lm_isKindOfXSource, "", "0001 P1", 1, 0, 0, 1, 0},
        {"X: too short", lm_isKindOfXSource, "", "001", 0, 0, 0, 0, 0},
        {"X: letter in number", lm_isKindOfXSource, "", "00A1 P1", 0, 0, 0, 0, 0},
        {"Z: after X", lm_isKindOfZSource, "", "0001 P3", 1, 1, 1, 1, 1},
        {"Z: before X", lm_isKindOfZSource, "", "0001 P3", 0, 0, 0, 0, 0},
        {"Learn: no colon", lm_isKindOfLearn, "", "0001 LRN TEXT", 1, 0, 1, 1, 0},
        {"Learn: colon", lm_isKindOfLearn, "", "0001 01:00", 1, 0, 0, 1, 0},
        {"Y: dissolve column", lm_isKindOfYSource, "", yLine.c_str(), 1, 0, 1, 1, 1},
        {"Y: Y seen", lm_isKindOfYSource, "", yLine.c_str(), 1, 1, 0, 1, 1},
        {"Y: no X", lm_isKindOfYSource, "", yLine.c_str(), 0, 0, 0, 0, 0},
        {"named: prefix", lm_isKindOf, "MASTER", "MASTER REEL", 0, 0, 1, 0, 0},
        {"named: shorter line", lm_isKindOf, "MASTER", "MAST", 0, 0, 0, 0, 0},
        {"named: note row", lm_isKindOf, " ", "  a note", 0, 0, 1, 0, 0},
        {"named: other", lm_isKindOf, "END", "SPLIT-IN", 0, 0, 0, 0, 0},
        {"unknown", lm_isKindOfUnknown, "", "anything", 0, 0, 1, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        int x = r.x, y = r.y;
        // Only zero or nonzero is compared, since a kind test may return any nonzero value for
        // yes.
        EXPECT_EQ(r.fn(r.rowName, r.line, &x, &y) != 0, r.result != 0);
        EXPECT_EQ(x, r.xAfter);
        EXPECT_EQ(y, r.yAfter);
    }
    // Y-source columns after re-alignment: W, KI, KO and FM are B rolls too.
    for (const char *mark : {"W  ", "KI ", "KO ", "FM ", "C  "}) {
        std::string l = "0001 P2     VA1A2 " + std::string(mark) + "    000 00:05 01:00:00:00";
        int x = 1, y = 0;
        EXPECT_EQ(lm_isKindOfYSource("", l.c_str(), &x, &y) != 0, mark[0] != 'C') << mark;
    }
}

// A text of blanks only is trimmed to length 1, not 0; only an input of size 0 gives 0. CR and LF
// are trimmed like blanks.
TEST(LineReading, TrimRightAndSpeed) {
    struct TrimRow {
        std::string text;
        int size;
        int want;
    };
    const TrimRow trims[] = {{"AB  ", 4, 2}, {"    ", 4, 1}, {"", 0, 0}, {"A\r\n", 3, 1}, {"ABC", 3, 3}};
    for (const TrimRow &r : trims) EXPECT_EQ(trimRight(r.text.data(), r.size), r.want) << r.text;

    struct SpeedRow {
        std::string text;
        int32_t want;
    };
    // The result is in tenths whether or not a decimal is written: "+100.0" and "+100" both give
    // 1000, and "-7" gives -70. A lone sign gives 0.
    const SpeedRow speeds[] = {
        {"+100.0", 1000}, {"-50.5", -505}, {"+050.0  ", 500}, {"0.0", 0}, {"+100", 1000}, {"-7", -70}, {"+", 0},
    };
    for (const SpeedRow &r : speeds) {
        // A buffer of exactly the text's size: the conversion reads nothing past it.
        std::vector<char> exact(r.text.begin(), r.text.end());
        EXPECT_EQ(lm_getSpeedFrmStr(exact.data(), (int)exact.size()), r.want) << r.text;
    }
}

TEST(LineReading, SmallHelpers) {
    char dst[8];
    EXPECT_EQ(lm_trim_blank(dst, "A B C  ", 7), 3);
    EXPECT_EQ(std::string(dst, 3), "ABC");
    EXPECT_EQ(dst[3], '\0');

    testing::internal::CaptureStdout();
    lm_printf_exit("X", "reel", "bad reel");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Found error at line:bad reel\n ");

    // From 0 the answer is the second edit at 154, so position 0 stands for the first edit and not
    // for the header. From 140 the 0x00 at 143 is found and the byte after it, 144, is returned.
    // From 160 no further 0x00 follows, which gives -1.
    TmpFile f(header() + Bytes("\0", 1) + "0001 A" + T + Bytes("\0", 1) + "0002 B" + T);
    // Header 0-142, 0x00 at 143, first edit 144-152, 0x00 at 153, second edit 154-162.
    EXPECT_EQ(lm_GetNextReadingPos(f.fp, 0), 154);
    EXPECT_EQ(lm_GetNextReadingPos(f.fp, 140), 144);
    EXPECT_EQ(lm_GetNextReadingPos(f.fp, 150), 154);
    EXPECT_EQ(lm_GetNextReadingPos(f.fp, 160), -1);
}

TEST(LineReading, LinesOfEditAtPosition) {
    const Bytes file = header() + "TIME" + T + Bytes("TITLE", 5) + T + "MASTER" + T + "REC" + T + Bytes("\0", 1) +
                       "0001 A" + T + "0001 B" + T + "SPEED +1.0" + T + Bytes("\0", 1) + "0002 C" + T + "END\r\n";
    TmpFile f(file);
    // At offset 0: after the header's dash line and the four lines that follow it.
    EXPECT_EQ(lm_getLinesInExtraAtPos(f.fp, 0), 3);
    const long second = (long)file.find("0002");
    EXPECT_EQ(lm_getLinesInExtraAtPos(f.fp, (int32_t)second), 1);  // END is not a line of the edit
}

// The basis block and fifteen notes make sixteen blocks, so the GPI block is the seventeenth. The
// lookup goes by the address of the block's data, and an address that belongs to no block of the
// edit gives type 0.
TEST(LineReading, BlockTypeOfSlot) {
    lm_kit::List list(8);
    const uint32_t c = lm_a_kit::add_edit(list, 2);
    uint8_t *b = lm_a_kit::put(list, c, LM_BLK_BASIS);
    for (int i = 0; i < 15; i++) lm_a_kit::put(list, c, (uint16_t)(LM_BLK_NOTE + i));
    uint8_t *inExtra = lm_a_kit::put(list, c, LM_BLK_GPI + 3);
    EXPECT_EQ(lm_GetBlockTypeInEdit(list, &list.l[c], b), LM_BLK_BASIS);
    EXPECT_EQ(lm_GetBlockTypeInEdit(list, &list.l[c], inExtra), LM_BLK_GPI + 3);
    uint8_t elsewhere[64];
    EXPECT_EQ(lm_GetBlockTypeInEdit(list, &list.l[c], elsewhere), 0);
}
