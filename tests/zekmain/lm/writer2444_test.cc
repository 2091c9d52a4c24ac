// The 2444 dialect writer: exact lines of the fixture list, the edits it
// leaves out, the audio-to-video change, the variants and write failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "tests/zekmain/support/edl_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using lm_a_kit::kHour;

// A line of n blanks in which text is overwritten at a column counted from 1. Text that runs past
// the end makes the line longer, so an expected line keeps its exact width only if its last field
// fits.
struct Cols {
    std::string s;
    explicit Cols(size_t n) : s(n, ' ') {}
    Cols &at(size_t col, std::string_view t) {
        s.replace(col - 1, t.size(), t);
        return *this;
    }
};

const std::string kEnd = "\r\n\x0f";

// The rewind flushes what was just written and lets the same stream be read from its start. The
// bytes are collected by count, so 0x00 inside the list does not end the text.
std::string slurp(FILE *fp) {
    std::rewind(fp);
    std::string out;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, fp)) > 0) out.append(b, n);
    return out;
}

struct Written {
    int rc = 0;
    std::string bytes;
};

// Keeps the return code next to the bytes, so a test can check both from one call. The temporary
// file disappears when it is closed.
Written write2444(lm_edit_data *l, int first, int last) {
    Written w;
    FILE *fp = std::tmpfile();
    w.rc = lm_dumpEDL2444(l, fp, first, last);
    w.bytes = slurp(fp);
    std::fclose(fp);
    return w;
}

// Gets the tail from the library's own tail writer. The tests use it to find where the body ends
// and to check that the list closes with it, without spelling out its contents.
std::string tailOf(lm_edit_data *l, int first, int last, const char *reel) {
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_WriteTailOfExtra(l, first, last, reel, fp), 1);
    std::string t = slurp(fp);
    std::fclose(fp);
    return t;
}

// Lines of a written list after its 143-byte header, up to the tail.
std::vector<std::string> bodyLines(const std::string &bytes, size_t tailSize) {
    std::vector<std::string> out;
    // Output shorter than header and tail gives no lines. Without this check the unsigned
    // subtraction below would wrap round to a huge length.
    if (bytes.size() < 143 + tailSize) return out;
    const std::string body = bytes.substr(143, bytes.size() - 143 - tailSize);
    size_t at = 0;
    while (at < body.size()) {
        const size_t e = body.find(kEnd, at);
        // Bytes left without a line end are kept as a last entry, so a cut-off line shows up as a
        // mismatch instead of vanishing.
        if (e == std::string::npos) {
            out.push_back(body.substr(at));
            break;
        }
        out.push_back(body.substr(at, e - at));
        at = e + kEnd.size();
    }
    return out;
}

// The 98-column source line of an edit (first one), or "".
std::string sourceLine(const std::string &bytes, const char *id) {
    size_t at = 0;
    while ((at = bytes.find(kEnd, at)) != std::string::npos) {
        at += kEnd.size();
        // The line end has to follow exactly 98 columns later. This passes over the 113-column GPI
        // lines, which start with the same edit number.
        if (bytes.compare(at, 3, id) == 0 && bytes.compare(at + 98, 3, kEnd) == 0) return bytes.substr(at, 98);
    }
    return "";
}

// The list lives inside buf and l points into it, so the pointer is good as long as the Fixture
// exists. A copy would still point into the buffer of the first one.
struct Fixture {
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    explicit Fixture(uint32_t cells = edl_kit::kFixtureCells) : buf(cells * LM_CELL_SIZE) {
        l = reinterpret_cast<lm_edit_data *>(buf.data());
        edl_kit::build_fixture(l, cells);
    }
};

// The columns that source rows share. The number has three digits here, 1 becoming "001", so reel
// and mode start one column earlier than in the extended rows.
std::string src(int no, const char *reel) {
    char id[8];
    std::snprintf(id, sizeof id, "%.3d", no);
    return Cols(98).at(1, id).at(5, reel).at(12, "VA1A2").s;
}

TEST(Writer2444, FixtureLinesExactly) {
    Fixture f;
    const Written w = write2444(f.l, 1, 4);
    ASSERT_EQ(w.rc, 0);
    // The header is checked against the first 143 bytes of the fixture's ordinary dump, so both
    // must open with the same header.
    const std::vector<uint8_t> ext = edl_kit::dump_to_bytes(f.l);
    ASSERT_GE(ext.size(), 143u);
    EXPECT_EQ(w.bytes.substr(0, 143), std::string(ext.begin(), ext.begin() + 143));
    const std::string tail = tailOf(f.l, 1, 4, "REC1");
    ASSERT_GE(w.bytes.size(), tail.size());
    EXPECT_EQ(w.bytes.substr(w.bytes.size() - tail.size()), tail);
    // No 0x00 before an edit: the only one in the body follows the TITLE line.
    const std::string body = w.bytes.substr(143, w.bytes.size() - 143 - tail.size());
    EXPECT_EQ(std::count(body.begin(), body.end(), '\0'), 1);

    const std::string title = "EDT  REL   MODE  TYP P S   T     P-VTR IN    P-VTR OUT   R-VTR IN    R-VTR OUT";
    // Reels appear as numbers, not names. Speed shows in the times of edit 4: over ten recorded
    // seconds the DM+200 roll plays 20 seconds and the DM-050 roll plays 5. The zero byte is put
    // in with an explicit length, since a plain literal would stop at it.
    const std::vector<std::string> want = {
        Cols(10).at(1, "").s + "OPENING SHOT",
        title,
        std::string("\0", 1) + Cols(29).at(1, "MASTER RECORDER REEL").at(22, "0001").s,
        "BLOCK 001",
        Cols(98).at(1, src(1, "0002")).at(18, "C").at(33, "02:00:00.00").at(45, "02:00:10.00").at(57, "01:00:00.00")
            .at(69, "01:00:10.00").s,
        Cols(113).at(1, "001").at(8, "GPI").at(12, "01").at(22, "REEL").at(27, "0001").at(57, "01:00:02.00").s,
        Cols(113).at(1, "001").at(8, "GPI").at(12, "01").at(22, "REEL").at(27, "0002").at(57, "02:00:04.00")
            .at(94, "RPT").at(98, "3").at(103, "00:00:02.00").s,
        Cols(98).at(1, src(2, "0002")).at(18, "C").at(26, "-00:05").at(33, "02:00:10.00").at(45, "02:00:11.00")
            .at(57, "01:00:10.00").at(69, "01:00:11.00").s,
        Cols(98).at(1, src(2, "0003")).at(18, "D").at(27, "01:00").at(33, "03:00:00.00").at(45, "03:00:10.00")
            .at(57, "01:00:10.00").at(69, "01:00:20.00").s,
        Cols(98).at(1, src(3, "0004")).at(18, "KBF").at(23, "99").at(33, "04:00:00.00").at(45, "04:00:07.00")
            .at(57, "01:00:20.00").at(69, "01:00:30.00").at(85, "DM+050").s,
        Cols(98).at(1, src(3, "0005")).at(18, "KO").at(22, "0080").at(27, "01:00").at(33, "05:00:00.00")
            .at(45, "05:00:10.00").at(57, "01:00:20.00").at(69, "01:00:30.00").s,
        Cols(98).at(1, src(4, "0006")).at(18, "C").at(33, "06:00:00.00").at(45, "06:00:20.00").at(57, "01:00:30.00")
            .at(69, "01:00:40.00").at(85, "DM+200").s,
        Cols(98).at(1, src(4, "0007")).at(33, "07:00:00.00").at(45, "07:00:05.00").at(57, "01:00:30.00")
            .at(69, "01:00:40.00").at(85, "DM-050").s,
        Cols(98).at(1, src(4, "0008")).at(33, "08:00:00.00").at(45, "08:00:10.00").at(57, "01:00:30.00")
            .at(69, "01:00:40.00").s,
    };
    const std::vector<std::string> got = bodyLines(w.bytes, tail.size());
    // The sizes must agree before the loop, because it indexes both vectors by the same i.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) EXPECT_EQ(got[i], want[i]) << "line " << i;
    EXPECT_EQ(gOutputInPrinters, 0);

    // The kept golden file holds these bytes.
    const std::string golden = std::string(PANEL_SOURCE_DIR) + "/tests/zekmain/refs/2444.edl";
    // With this variable set the file is rewritten before it is read, so the comparison below
    // compares the output with itself. Set it just to accept new output. The stream is a temporary
    // and is closed at the end of the statement, before the file is opened again.
    if (std::getenv("PANEL_WRITE_GOLDEN") != nullptr) std::ofstream(golden, std::ios::binary) << w.bytes;
    std::ifstream g(golden, std::ios::binary);
    ASSERT_TRUE(g.good()) << golden;
    // Both streams are opened in binary mode, so line ends, 0x0f and zero bytes are compared
    // unchanged.
    EXPECT_EQ(w.bytes, std::string((std::istreambuf_iterator<char>(g)), std::istreambuf_iterator<char>()));
    EXPECT_EQ(gAliasEnable, 0);
}

// An edit list of plain cuts built by the test.
struct Cuts {
    // The list is set up inside this 64-cell buffer, so the buffer has to be declared, and thereby
    // built, before the constructor body uses it.
    std::vector<uint8_t> buf = std::vector<uint8_t>(64 * LM_CELL_SIZE);
    lm_edit_data *l;
    Cuts() { l = lm_initEditList(buf.data(), buf.size()); }
    // Returns the cell index of the new edit, which the other kit calls and basis() take to find
    // the edit again.
    uint32_t add(uint16_t no, uint32_t mode, const char *rec = "REC1", const char *reel = "TAPE") {
        lm_a_kit::Basis b;
        b.no = no;
        b.mode = mode;
        b.reel = rec;
        lm_a_kit::Roll a;
        a.reel = reel;
        return lm_a_kit::cut(l, b, a);
    }
    lm_basis *basis(uint32_t c) { return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS)); }
};

TEST(Writer2444, EditsLeftOutAndTailKept) {
    Cuts c;
    c.add(1, 0x4);
    c.add(1000, 0x4);            // four digits: left out
    c.add(3, 1u << 7);           // A5 only: left out
    c.add(4, 1u << 5);           // A3 only: written
    c.add(5, 0x4, "REC2");       // another recorder reel
    const Written w = write2444(c.l, 1, 5);
    ASSERT_EQ(w.rc, 0);
    const std::string tail = tailOf(c.l, 1, 5, "REC1");
    EXPECT_EQ(w.bytes.substr(w.bytes.size() - tail.size()), tail);
    const std::vector<std::string> got = bodyLines(w.bytes, tail.size());
    std::vector<std::string> ids;
    for (const std::string &s : got)
        if (s.size() == 98) ids.push_back(s.substr(0, 3));
    EXPECT_EQ(ids, (std::vector<std::string>{"001", "004", "005"}));
    // Edit 1000 must not turn up cut to its last three digits.
    EXPECT_EQ(w.bytes.find("000 "), std::string::npos);
    for (const std::string &s : got) {
        if (s.size() != 98 || s.substr(0, 3) != "004") continue;
        // These are columns 12 to 17, the mode. A3 has no place of its own there, so a bare "A" is
        // written and the channel is named in column 95.
        EXPECT_EQ(s.substr(11, 6), " A    ");
        EXPECT_EQ(s.substr(94, 2), "A3");
    }
    // The RECORDER line comes right before edit 5, and only there.
    size_t rec = 0;
    for (size_t i = 0; i < got.size(); i++) {
        if (got[i].rfind("RECORDER REEL", 0) != 0) continue;
        rec++;
        EXPECT_EQ(got[i], Cols(22).at(1, "RECORDER REEL").at(15, "0003").s);  // REC1, TAPE, REC2
        ASSERT_LT(i + 1, got.size());
        EXPECT_EQ(got[i + 1].substr(0, 3), "005");
    }
    EXPECT_EQ(rec, 1u);
}

TEST(Writer2444, NoEditQualifiesGivesHeaderAndTail) {
    Cuts c;
    // Bit 8 is A6, and 2000 has four digits, so neither edit can be written in this dialect. The
    // result is still a success, with the header directly followed by the tail.
    c.add(1, 1u << 8);
    c.add(2000, 0x4);
    const Written w = write2444(c.l, 1, 2000);
    ASSERT_EQ(w.rc, 0);
    const std::string tail = tailOf(c.l, 1, 2000, nullptr);
    ASSERT_EQ(w.bytes.size(), 143 + tail.size());
    EXPECT_EQ(w.bytes.substr(143), tail);
}

TEST(Writer2444, SplitLosesItsMinutes) {
    Cuts c;
    const uint32_t e = c.add(1, 0x1C);
    // The column holds seconds and frames. Of 3670 fields, 3600 are the minute that is dropped, 60
    // are one second, and the remaining 10 are 5 frames, which gives "+01:05".
    lm_a_kit::split(c.l, e, 3660 + 10, 0);  // 1 min 1 s 5 frames
    const Written w = write2444(c.l, 1, 1);
    ASSERT_EQ(w.rc, 0);
    const std::string x = sourceLine(w.bytes, "001");
    ASSERT_FALSE(x.empty());
    EXPECT_EQ(x.substr(25, 6), "+01:05");
}

TEST(Writer2444, AudioToVideoChange) {
    // An audio-based cut with the audio leading by 10 fields and no B roll is
    // written video based: the split sign turns, play and record in move by S.
    Cuts c;
    const uint32_t e = c.add(1, 0x1C);
    c.basis(e)->bitArray = LM_BIT_AUDIO_BASE;
    lm_a_kit::split(c.l, e, -10, 0);
    // An audio-based dissolve that keeps its audio basis.
    lm_a_kit::Basis b2;
    b2.no = 2;
    b2.reel = "REC1";
    b2.mode = 0x1C;
    b2.bits = LM_BIT_AUDIO_BASE;
    b2.eff = 2;
    b2.rate = 30;
    const uint32_t e2 = lm_a_kit::cut(c.l, b2);
    lm_a_kit::split(c.l, e2, 10, 0);
    // The B roll is what sets this edit apart from the first: it stays audio based and needs the
    // "AUDIO BASED" line in front of it.
    lm_a_kit::roll(c.l, e2, LM_BLK_BROLL, lm_a_kit::Roll{});
    const Written w = write2444(c.l, 1, 2);
    ASSERT_EQ(w.rc, 0);
    const std::string tail = tailOf(c.l, 1, 2, "REC1");
    const std::vector<std::string> got = bodyLines(w.bytes, tail.size());
    // Play in 1000 - 10 fields and record in kHour - 10 (30-frame, type 1).
    const std::string in = "00:00:16.15", recIn = "00:59:59.25";
    // The checks in the loop depend on lines being found, so these flags make the test fail when
    // edit 1 or the basis line is absent.
    bool sawX1 = false, sawAudioBased = false;
    for (size_t i = 0; i < got.size(); i++) {
        if (got[i] == "AUDIO BASED") {
            sawAudioBased = true;
            ASSERT_LT(i + 1, got.size());
            EXPECT_EQ(got[i + 1].substr(0, 3), "002");
        }
        EXPECT_NE(got[i], "VIDEO BASED");
        if (got[i].size() == 98 && got[i].substr(0, 3) == "001") {
            sawX1 = true;
            EXPECT_EQ(got[i].substr(25, 6), "+00:05");
            EXPECT_EQ(got[i].substr(32, 11), in);
            EXPECT_EQ(got[i].substr(56, 11), recIn);
        }
    }
    EXPECT_TRUE(sawX1);
    EXPECT_TRUE(sawAudioBased);
    EXPECT_EQ(c.basis(e)->bitArray, LM_BIT_AUDIO_BASE);  // the basis is put back
    EXPECT_EQ(c.basis(e)->editMode, 0x1Cu);
}

TEST(Writer2444, AudioRollAlwaysAZLine) {
    Cuts c;
    // The A roll and the audio roll share one reel name on purpose: the audio roll must still get
    // its own row and not be merged with the first.
    const uint32_t e = c.add(1, 0x1C, "REC1", "SAME");
    lm_a_kit::Roll au;
    au.reel = "SAME";
    lm_a_kit::src(c.l, e, LM_BLK_AUDIO, au);
    const Written w = write2444(c.l, 1, 1);
    ASSERT_EQ(w.rc, 0);
    const std::string tail = tailOf(c.l, 1, 1, "REC1");
    size_t rows = 0;
    for (const std::string &s : bodyLines(w.bytes, tail.size()))
        if (s.size() == 98) rows++;
    EXPECT_EQ(rows, 2u);
}

// A refused call must leave the file empty, so the arguments are checked before the header goes
// out. Bad lists and ranges give -1, while a null file has its own code.
TEST(Writer2444, Refusals) {
    Fixture f;
    struct Row {
        const char *what;
        bool nullList, nullFile;
        int first, last, want;
    } rows[] = {
        {"null list", true, false, 1, 4, -1},
        {"unknown start", false, false, 9, 4, -1},
        {"end before start", false, false, 3, 1, -1},
        {"null file", false, true, 1, 4, LM_ERR_FILE},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        FILE *fp = r.nullFile ? nullptr : std::tmpfile();
        EXPECT_EQ(lm_dumpEDL2444(r.nullList ? nullptr : f.l, fp, r.first, r.last), r.want);
        if (fp != nullptr) {
            EXPECT_EQ(slurp(fp), "");
            std::fclose(fp);
        }
    }
    FILE *fp = std::tmpfile();
    EXPECT_EQ(lm_dumpEDL2444_Rreel(f.l, fp, 1, 4, nullptr), -1);
    EXPECT_EQ(lm_dumpEDL2444_Alias(f.l, fp, 1, 4, nullptr), -1);
    EXPECT_EQ(slurp(fp), "");
    std::fclose(fp);
}

TEST(Writer2444, FullMediumIsAFailure) {
    Fixture f;
    // Writes to this device fail for lack of space. Small writes can wait in the stdio buffer and
    // fail when flushed, so the writer has to notice the error before it returns.
    FILE *fp = std::fopen("/dev/full", "w");
    if (fp == nullptr) GTEST_SKIP() << "no /dev/full";
    EXPECT_EQ(lm_dumpEDL2444(f.l, fp, 1, 4), LM_ERR_FILE);
    std::fclose(fp);
}

TEST(Writer2444, Variants) {
    Cuts c;
    c.add(1, 0x1C, "REC1", "VQ1");
    c.add(2, 0x1C, "REC9", "TAPE");
    {
        FILE *fp = std::tmpfile();
        ASSERT_EQ(lm_dumpEDL2444_Rreel(c.l, fp, 1, 2, "REC9"), 0);
        const std::string s = slurp(fp);
        std::fclose(fp);
        // MASTER from the given reel; edit 1 (REC1) gets a RECORDER line, edit 2 none.
        const std::vector<std::string> got = bodyLines(s, tailOf(c.l, 1, 2, "REC9").size());
        std::vector<std::string> recorderBefore;
        for (size_t i = 0; i + 1 < got.size(); i++)
            if (got[i].rfind("RECORDER REEL", 0) == 0) recorderBefore.push_back(got[i + 1].substr(0, 3));
        // The line marks a reel that differs from the one announced as master. REC9 was given, so
        // it is number 0001 and edit 2 needs no line, while REC1 becomes 0002.
        EXPECT_EQ(recorderBefore, std::vector<std::string>{"001"});
        EXPECT_NE(s.find(Cols(29).at(1, "MASTER RECORDER REEL").at(22, "0001").s), std::string::npos);
        EXPECT_NE(s.find(Cols(22).at(1, "RECORDER REEL").at(15, "0002").s), std::string::npos);
    }
    {
        // Ten entries of seven bytes, with entry 0 standing for reel VQ1. The zeroed entries give
        // no alias.
        char table[10][7] = {};
        std::memcpy(table[0], "FX1", 3);
        FILE *fp = std::tmpfile();
        ASSERT_EQ(lm_dumpEDL2444_Alias(c.l, fp, 1, 2, &table[0][0]), 0);
        const std::string s = slurp(fp);
        std::fclose(fp);
        const std::string x = sourceLine(s, "001");
        ASSERT_FALSE(x.empty());
        EXPECT_EQ(x.substr(4, 7), "FX1    ");
        EXPECT_EQ(gAliasEnable, 1);  // the alias variant leaves alias mode on
        // The alias switch and reel table are globals that outlive the call. They are put back by
        // hand so that later tests, such as the fixture test that expects the switch at 0, are not
        // affected.
        gAliasEnable = 0;
        std::memset(gXjlReel, 0, sizeof gXjlReel);
    }
}

// Pins title, block type and function for each place in the table. The four fill rows share one
// function and so do the four source rows; the block type tells the keyers apart. The basic row
// has no function.
TEST(Writer2444, RowTable) {
    const struct {
        const char *title;
        uint16_t type;
        FN_LM_WRITETOEXTRA2444 w;
    } rows[LM_OUT2444_ROWS] = {
        {"Basic", 0x1000, nullptr},
        {"     ", 0x3000, lm_NoteExtraOut2444},
        {"A Row", 0x2000, lm_ARowExtraOut2444},
        {"B Row", 0x2100, lm_BRowExtraOut2444},
        {"C Row", 0x2200, lm_CRowExtraOut2444},
        {"Audio", 0x2300, lm_AudioExtraOut2444},
        {"K1 Fill", 0x2500, lm_KFillExtraOut2444},
        {"K2 Fill", 0x2501, lm_KFillExtraOut2444},
        {"K3 Fill", 0x2502, lm_KFillExtraOut2444},
        {"K4 Fill", 0x2503, lm_KFillExtraOut2444},
        {"K1 Source", 0x2600, lm_KSourceExtraOut2444},
        {"K2 Source", 0x2601, lm_KSourceExtraOut2444},
        {"K3 Source", 0x2602, lm_KSourceExtraOut2444},
        {"K4 Source", 0x2603, lm_KSourceExtraOut2444},
    };
    for (int i = 0; i < LM_OUT2444_ROWS; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(lmOut2444[i].szTitle, rows[i].title);
        EXPECT_EQ(lmOut2444[i].blockType, rows[i].type);
        EXPECT_EQ(lmOut2444[i].fpWriteOut, rows[i].w);
    }
}

}  // namespace
