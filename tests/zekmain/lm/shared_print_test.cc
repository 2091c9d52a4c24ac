// Routines the edit-controller dialects share with the extended format (the
// audio-to-video decision, the dialect MASTER / RECORDER readers, the VQE
// line) and the printable list with its display rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_c_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using lm_a_kit::kHour;

// ------------------------------------------------------------ audio to video

struct DecisionCase {
    const char *what;
    bool audioBased;
    bool withSplit;
    // Read only when withSplit is set. A negative value lets the audio lead, a positive one brings
    // it in late.
    int32_t splitIn;
    uint8_t effect;
    int32_t rate;
    bool withBroll;
    int32_t brollRecIn;  // relative to the basis in-point
    // Expected answer of lm_bChangeAudioToVideo: 1 where the edit stays audio based, 0 where it
    // counts as video based.
    int want;
};

// Among the audio based rows, only one gives 0: a dissolve with a late split whose B roll has
// already started when the split arrives. With split +10, a B roll at in-point + 0 is in time (0),
// while one at in-point + 20 comes after the split (1). The other audio based rows lack at least
// one of these conditions and stay at 1.
TEST(AudioToVideo, DecisionTable) {
    const DecisionCase rows[] = {
        {"video based", false, true, -10, 1, 0, false, 0, 0},
        {"audio based without split block", true, false, 0, 1, 0, false, 0, 1},
        {"audio based with split-in 0", true, true, 0, 2, 30, true, 0, 1},
        {"audio cut, split -10, no B roll", true, true, -10, 1, 0, false, 0, 1},
        {"audio dissolve, split +10, B roll at recorder in", true, true, 10, 2, 30, true, 0, 0},
        {"audio dissolve, split +10, B roll after the split", true, true, 10, 2, 30, true, 20, 1},
        {"audio cut, split +10, B roll at recorder in", true, true, 10, 1, 0, true, 0, 1},
        {"audio wipe without rate, split +10", true, true, 10, 3, 0, true, 0, 1},
    };
    for (const DecisionCase &r : rows) {
        SCOPED_TRACE(r.what);
        // A new list for each row, so that no split or B roll block from an earlier case is still
        // attached to the edit.
        std::vector<uint8_t> buf(16 * LM_CELL_SIZE);
        lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
        const uint32_t c = lm_a_kit::add_edit(l);
        lm_a_kit::Basis bv;
        bv.bits = r.audioBased ? LM_BIT_AUDIO_BASE : 0;
        bv.eff = r.effect;
        bv.rate = r.rate;
        // 0x1C is 0x4 + 0x8 + 0x10, the bits for V, A1 and A2. The last check of the loop expects
        // this same value, so the two must be changed together.
        bv.mode = 0x1C;
        lm_a_kit::basis(l, c, bv);
        lm_a_kit::roll(l, c, LM_BLK_AROLL, lm_a_kit::Roll{});
        // Without a split the block is left out altogether, not written with 0; the table has a
        // row for each of the two situations.
        if (r.withSplit) lm_a_kit::split(l, c, r.splitIn, 0);
        if (r.withBroll) {
            lm_a_kit::Roll b;
            // The table holds an offset, while the roll block takes an absolute recorder time, so
            // the basis in-point is added here.
            b.recIn = bv.in + r.brollRecIn;
            lm_a_kit::roll(l, c, LM_BLK_BROLL, b);
        }
        EXPECT_EQ(lm_bChangeAudioToVideo(l, &l[c]), r.want);
        // The edit mode is put back after the representative split.
        EXPECT_EQ(reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS))->editMode, 0x1Cu);
    }
}

// The effect, rate and split of +10 match the table row that gives 0, so only the multi-split
// block can turn the first answer into 1.
TEST(AudioToVideo, MultiSplitGivesTheRepresentative) {
    // The multi-split of A1/A2 leads by 4 fields while the split block says +10:
    // the representative (negative) split keeps the edit audio based.
    std::vector<uint8_t> buf(16 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    const uint32_t c = lm_a_kit::add_edit(l);
    lm_a_kit::Basis bv;
    bv.bits = LM_BIT_AUDIO_BASE;
    bv.eff = 2;
    bv.rate = 30;
    bv.mode = 0x1C;
    lm_a_kit::basis(l, c, bv);
    lm_a_kit::roll(l, c, LM_BLK_AROLL, lm_a_kit::Roll{});
    lm_a_kit::split(l, c, 10, 0);
    lm_a_kit::roll(l, c, LM_BLK_BROLL, lm_a_kit::Roll{});
    // m points at the block inside the list buffer, so the later write to channel 0 changes the
    // edit in place and the second call sees it without a rebuild.
    lm_multi_in *m = reinterpret_cast<lm_multi_in *>(lm_a_kit::put(l, c, LM_BLK_MULTI_IN));
    // With -4 and 6 the negative value decides. Once channel 0 becomes 8, both values are positive
    // and nothing holds the edit on audio any longer.
    m->audiosplitInpoint[0] = -4;
    m->audiosplitInpoint[1] = 6;
    EXPECT_EQ(lm_bChangeAudioToVideo(l, &l[c]), 1);
    m->audiosplitInpoint[0] = 8;  // all leading channels late: the B roll starts in time
    EXPECT_EQ(lm_bChangeAudioToVideo(l, &l[c]), 0);
}

// ------------------------------------------------------------ dialect readers

using edl_c_kit::Edit;
using edl_c_kit::Line;

// Scoped alias setup: the state is global, so the destructor takes it back even when a fatal
// assertion leaves the test early.
struct AliasOn {
    AliasOn() {
        char table[10][7] = {};
        // Only three bytes are copied. The array starts zeroed, so the name stays terminated and
        // the other nine entries stay empty.
        std::memcpy(table[0], "FX1", 3);
        lm_initAliasTable(nullptr, 0, 0, &table[0][0]);
        gAliasEnable = 1;
    }
    ~AliasOn() {
        gAliasEnable = 0;
        std::memset(gXjlReel, 0, sizeof gXjlReel);
    }
};

// The alias sits in the first table entry, and the 2744 readers turn FX1 into VQ1. Names shorter
// than four characters that are no alias are filled up with underscores (A becomes A___), while
// REEL01 and TAPE9 pass unchanged.
TEST(DialectReaders, MasterAndRecorderThroughTheAliases) {
    AliasOn on;
    struct Row {
        FN_LM_READFROMEXTRA reader;
        std::string line;
        const char *reel;
    } rows[] = {
        {lm_in_Master2744, Line(27).at(1, "MASTER RECORDER REEL").at(22, "FX1").read(), "VQ1"},
        {lm_in_Master2744, Line(27).at(1, "MASTER RECORDER REEL").at(22, "A").read(), "A___"},
        {lm_in_Recorder2744, Line(22).at(1, "RECORDER REEL").at(15, "FX1").read(), "VQ1"},
        {lm_in_Recorder2744, Line(22).at(1, "RECORDER REEL").at(15, "REEL01").read(), "REEL01"},
        {lm_Master_ExtraIn2744, Line(27).at(1, "MASTER RECORDER REEL").at(22, "FX1").read(), "VQ1"},
        {lm_Recorder_ExtraIn2744, Line(22).at(1, "RECORDER REEL").at(15, "TAPE9").read(), "TAPE9"},
        // The extended reader does not take aliases.
        {lm_in_Master, Line(27).at(1, "MASTER RECORDER REEL").at(22, "FX1").read(), "FX1_"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // The edit starts with a different reel name, so a reader that returns 1 without storing
        // anything still fails the comparison.
        Edit e(1, "OLDNAME");
        EXPECT_EQ(e.run(r.reader, r.line), 1);
        EXPECT_STREQ(e.basis()->reelName, r.reel);
    }
}

TEST(DialectReaders, RawReadersStayInsideAShortLine) {
    // A MASTER line cut off before its reel column reads as one whose reel
    // column is blank, and nothing past the line is read.
    Edit blank(1, "OLDNAME");
    // The expected name is taken from a full-width line with a blank reel column, so the test
    // holds whatever a blank column is stored as.
    ASSERT_EQ(blank.run(lm_in_Master2744, Line(27).at(1, "MASTER RECORDER REEL").read()), 1);
    Edit e(1, "OLDNAME");
    EXPECT_EQ(e.run(lm_Master_ExtraIn2744, "MASTER\r\n"), 1);
    EXPECT_STREQ(e.basis()->reelName, blank.basis()->reelName);
    // The comparison above would also pass if both readers had left the name alone; this check
    // rules that out.
    EXPECT_STRNE(e.basis()->reelName, "OLDNAME");
}

// The reader returns 1 for each of these lines, even with no key or no number, so the outcome
// shows only in the two globals.
TEST(DialectReaders, VqeLine) {
    struct Row {
        const char *what;
        int alias;
        std::string line;
        int wantNo;
        int wantEnable;
    } rows[] = {
        {"aliases off", 0, "VQE   EFF-NO   12\r\n", 0, 0},
        {"aliases on", 1, "VQE   EFF-NO   12\r\n", 12, 1},
        {"aliases on, no number", 1, "VQE   EFF-NO   XY\r\n", 0, 0},
        {"aliases on, no key", 1, "VQE   REG 5\r\n", 0, 0},
        {"aliases on, number right after the key", 1, "VQE EFF-NO7\r\n", 7, 1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // 99 is a value that no row expects. A result of 0 therefore proves that the reader wrote
        // the register number and did not merely leave it.
        gVQERegisterNO = 99;
        gVQEEnable = 0;
        gAliasEnable = r.alias;
        Edit e;
        EXPECT_EQ(e.run(lm_Vqe_ExtraIn, r.line), 1);
        EXPECT_EQ(gVQERegisterNO, r.wantNo);
        EXPECT_EQ(gVQEEnable, r.wantEnable);
        gAliasEnable = 0;
    }
    // Aliases off leave an earlier enable as it was.
    gVQEEnable = 1;
    Edit e;
    EXPECT_EQ(e.run(lm_Vqe_ExtraIn, "VQE   EFF-NO   12\r\n"), 1);
    // With aliases off the register number is still set to 0; only the enable flag is left
    // untouched.
    EXPECT_EQ(gVQERegisterNO, 0);
    EXPECT_EQ(gVQEEnable, 1);
    gVQEEnable = 0;
}

// ------------------------------------------------------------ printable list

struct Fixture {
    // Owns the cells that l points into, so l is valid only as long as this Fixture lives. A
    // copied Fixture would still point at the cells of the first one.
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    Fixture() : buf(edl_kit::kFixtureCells * LM_CELL_SIZE) {
        l = reinterpret_cast<lm_edit_data *>(buf.data());
        edl_kit::build_fixture(l, edl_kit::kFixtureCells);
    }
};

// Returns the whole stream from its start, zero bytes included. The rewind is needed because the
// position is at the end after writing, and because C requires repositioning between writing and
// reading the same stream. The caller still has to close fp.
std::string slurp(FILE *fp) {
    std::rewind(fp);
    std::string out;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, fp)) > 0) out.append(b, n);
    return out;
}

// The return code goes out through rc so that the test body can assert on it, since the ASSERT
// macros need a function returning void. tmpfile opens in binary mode, so CR LF pairs come back
// exactly as written.
std::string printable(lm_edit_data *l, int first, int last, int *rc) {
    FILE *fp = std::tmpfile();
    *rc = lm_dumpPrintableEDL(l, fp, first, last);
    std::string s = slurp(fp);
    std::fclose(fp);
    return s;
}

// The printable list is the extended list with printer framing: the same
// lines in the same order, CR LF ends, no 0x00 or 0x0F bytes, no padding.
TEST(Printable, SameLinesAsTheFileInPrinterFraming) {
    Fixture f;
    const std::vector<uint8_t> fileBytes = edl_kit::dump_to_bytes(f.l);
    int rc = 0;
    const std::string p = printable(f.l, 1, 4, &rc);
    ASSERT_EQ(rc, 0);

    // The printer header is 53 bytes: the @, 40 spaces and six CR LF pairs of two bytes each (1 +
    // 40 + 12).
    std::string hdr = "@" + std::string(40, ' ');
    for (int i = 0; i < 6; i++) hdr += "\r\n";
    // Has to be fatal: p.substr(53) further down would throw on a shorter text.
    ASSERT_GE(p.size(), 53u);
    EXPECT_EQ(p.substr(0, 53), hdr);
    EXPECT_EQ(p.find('\0'), std::string::npos);
    EXPECT_EQ(p.find('\x0f'), std::string::npos);

    // The file's lines after its 143-byte header, framing bytes dropped, the
    // padding after END cut off.
    std::string body(fileBytes.begin() + 143, fileBytes.end());
    std::string expect;
    for (char ch : body)
        if (ch != '\0' && ch != '\x0f') expect += ch;
    // The leading CR LF ties END to the start of a line, so the same word inside a note does not
    // match. The next search starts two bytes later to step over that pair and find the end of the
    // END line itself.
    const size_t endAt = expect.find("\r\nEND ");
    ASSERT_NE(endAt, std::string::npos);
    const size_t endLineEnd = expect.find("\r\n", endAt + 2);
    ASSERT_NE(endLineEnd, std::string::npos);
    expect.resize(endLineEnd + 2);
    EXPECT_EQ(p.substr(53), expect);
    // Nothing follows the END line.
    EXPECT_EQ(p.compare(p.size() - 2, 2, "\r\n"), 0);
    // The closing CR LF starts at size - 2, so searching back from size - 3 finds the line end
    // before it. Two bytes after that the last line begins, and this must be where the last END
    // stands.
    EXPECT_EQ(p.rfind("END "), p.rfind("\r\n", p.size() - 3) + 2);
    // Printer mode is over once the list is written.
    EXPECT_EQ(gOutputInPrinters, 0);
    EXPECT_EQ(gAliasEnable, 0);
}

TEST(Printable, FirstEditWithoutARollIsSkipped) {
    Fixture f;
    // The search begins at the list head and leaves the cell of edit 1 in the same variable, which
    // the delete call then takes.
    uint32_t cell = lm_a_kit::hdr(f.l)->listHead;
    int32_t pos = 0;
    ASSERT_EQ(lm_searchByEditNo(f.l, 1, &cell, &pos), 0);
    ASSERT_EQ(lm_deleteEditBlock(f.l, cell, LM_BLK_AROLL), 0);
    int rc = 0;
    const std::string p = printable(f.l, 1, 4, &rc);
    ASSERT_EQ(rc, 0);
    // Edit 1 leaves no row and no note; edit 2 supplies TIME, TITLE, MASTER, BLOCK.
    EXPECT_EQ(p.find("0001 "), std::string::npos);
    EXPECT_EQ(p.find("OPENING SHOT"), std::string::npos);
    const size_t time = p.find("TIME CODE");
    const size_t edit2 = p.find("0002 ");
    ASSERT_NE(time, std::string::npos);
    // Needed before the comparisons: a missing edit 2 would be npos, the largest size_t, and
    // headings found anywhere would count as lying before it. A missing heading needs no such
    // check, as npos fails EXPECT_LT by itself.
    ASSERT_NE(edit2, std::string::npos);
    EXPECT_LT(time, edit2);
    EXPECT_LT(p.find("EDT   REL"), edit2);
    EXPECT_LT(p.find("MASTER"), edit2);
}

// A refused call must leave the stream empty and printer mode off. A null file has its own code,
// LM_ERR_FILE, while bad edit numbers, a null list and a null reel give -1.
TEST(Printable, RefusalsWriteNothing) {
    Fixture f;
    struct Row {
        const char *what;
        bool nullList;
        bool nullFile;
        int first, last;
        int want;
    } rows[] = {
        {"start edit not held", false, false, 7, 4, -1},
        {"end edit before start", false, false, 3, 2, -1},
        {"null list", true, false, 1, 4, -1},
        {"null file", false, true, 1, 4, LM_ERR_FILE},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        FILE *fp = r.nullFile ? nullptr : std::tmpfile();
        EXPECT_EQ(lm_dumpPrintableEDL(r.nullList ? nullptr : f.l, fp, r.first, r.last), r.want);
        if (fp != nullptr) {
            EXPECT_EQ(slurp(fp), "");
            std::fclose(fp);
        }
        EXPECT_EQ(gOutputInPrinters, 0);
    }
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_dumpPrintableEDL_Rreel(f.l, fp, 1, 4, nullptr), -1);
    EXPECT_EQ(slurp(fp), "");
    std::fclose(fp);
}

TEST(Printable, GivenRecorderReel) {
    Fixture f;
    FILE *fp = std::tmpfile();
    ASSERT_EQ(lm_dumpPrintableEDL_Rreel(f.l, fp, 1, 4, "MST9"), 0);
    const std::string p = slurp(fp);
    std::fclose(fp);
    const size_t master = p.find("MASTER");
    ASSERT_NE(master, std::string::npos);
    // The search is cut at the end of the MASTER line, so the reel name appearing on a later line
    // would not satisfy it.
    EXPECT_NE(p.substr(master, p.find("\r\n", master) - master).find("MST9"), std::string::npos);
    // Every edit is on REC1, not the given reel: each gets a RECORDER line.
    size_t n = 0;
    // Resuming one character past each hit counts every occurrence once and lets the loop end at
    // npos.
    for (size_t at = p.find("RECORDER REEL"); at != std::string::npos; at = p.find("RECORDER REEL", at + 1)) n++;
    EXPECT_GE(n, 4u);
}

TEST(Printable, FullMediumIsAFailure) {
    Fixture f;
    FILE *fp = std::fopen("/dev/full", "w");
    if (fp == nullptr) GTEST_SKIP() << "no /dev/full";
    // /dev/full rejects each write for lack of space. Without buffering the error reaches the dump
    // call itself; with a buffer it could stay hidden until fclose. setvbuf has to come before any
    // other operation on the stream.
    std::setvbuf(fp, nullptr, _IONBF, 0);
    EXPECT_EQ(lm_dumpPrintableEDL(f.l, fp, 1, 4), LM_ERR_FILE);
    std::fclose(fp);
    EXPECT_EQ(gOutputInPrinters, 0);
}

// ------------------------------------------------------------ display rows

std::string row(const std::vector<char> &b, int k) { return std::string(b.data() + LM_SCROLL_ROW * k, LM_SCROLL_ROW); }

TEST(DisplayRows, SourcesOfAnEdit) {
    Fixture f;
    // The # fill marks bytes not yet written, which is how the tests see where the output stops.
    std::vector<char> b(10 * LM_SCROLL_ROW, '#');
    // Edit 4: A roll TAPE04 at 200 %, C roll TAPE05 at -50 %, audio AUD01.
    ASSERT_EQ(lm_strconv_ScrollEdit(b.data(), static_cast<int>(b.size()), f.l, 4), 0);
    const std::string a = row(b, 0), c = row(b, 1), au = row(b, 2);
    EXPECT_EQ(a.substr(0, 4), "0004");
    EXPECT_EQ(a.substr(5, 6), "TAPE04");
    EXPECT_EQ(a.substr(13, 5), "VA12 ");
    // The channel digits follow a single A, so V with A1 and A2 reads VA12.
    EXPECT_EQ(a.substr(33, 2), "C ");
    EXPECT_NE(a.find("200%"), std::string::npos);
    // Rows have a fixed width with the newline as their last byte, which is what lets row() cut
    // them out by index.
    EXPECT_EQ(a[LM_SCROLL_ROW - 1], '\n');
    EXPECT_EQ(c.substr(5, 6), "TAPE05");
    EXPECT_NE(c.find("-50%"), std::string::npos);
    EXPECT_EQ(au.substr(5, 5), "AUD01");
    EXPECT_EQ(au.find('%'), std::string::npos);
    EXPECT_EQ(b[3 * LM_SCROLL_ROW], '#');  // three rows only

    // Edit 3: the fade key.
    ASSERT_EQ(lm_strconv_ScrollEdit(b.data(), static_cast<int>(b.size()), f.l, 3), 0);
    // The buffer is reused, so row 0 now holds edit 3 in place of edit 4.
    EXPECT_EQ(row(b, 0).substr(33, 4), "KBF ");
}

TEST(DisplayRows, BufferAndEditChecks) {
    Fixture f;
    std::vector<char> b(10 * LM_SCROLL_ROW, '#');
    // Edit 4 needs three rows and the size given ends 50 bytes into the third, so the result is
    // -2, distinct from the -1 for an unknown edit or a null pointer.
    EXPECT_EQ(lm_strconv_ScrollEdit(b.data(), 2 * LM_SCROLL_ROW + 50, f.l, 4), -2);
    EXPECT_EQ(b[2 * LM_SCROLL_ROW], '#');  // no row past the given size
    EXPECT_EQ(lm_strconv_ScrollEdit(b.data(), static_cast<int>(b.size()), f.l, 77), -1);
    EXPECT_EQ(lm_strconv_ScrollEdit(nullptr, 1000, f.l, 1), -1);
    EXPECT_EQ(lm_strconv_ScrollEdit(b.data(), 1000, nullptr, 1), -1);
}

TEST(DisplayRows, AudioOnTheSourceReelIsNotRepeated) {
    std::vector<uint8_t> buf(16 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    const uint32_t c = lm_a_kit::add_edit(l);
    lm_a_kit::Basis bv;
    // The bits are 0x4, 0x8 and 0x1000. Channel numbers are joined without a separator, so A1 and
    // A10 after the V read VA110.
    bv.mode = 0x4 | (1u << 3) | (1u << 12);  // V A1 A10
    lm_a_kit::basis(l, c, bv);
    lm_a_kit::Roll a;
    a.reel = "SAME";
    lm_a_kit::roll(l, c, LM_BLK_AROLL, a);
    // The audio block gets the very same roll values as the A roll, so it would add nothing new to
    // the display.
    lm_a_kit::src(l, c, LM_BLK_AUDIO, a);
    std::vector<char> b(4 * LM_SCROLL_ROW, '#');
    ASSERT_EQ(lm_strconv_ScrollEdit(b.data(), static_cast<int>(b.size()), l, 1), 0);
    EXPECT_EQ(row(b, 0).substr(13, 6), "VA110 ");
    // The second row is still untouched, so the audio source got no row of its own.
    EXPECT_EQ(b[LM_SCROLL_ROW], '#');
}

}  // namespace
