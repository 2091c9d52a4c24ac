// The CMX reader: the kept golden file loaded back, line reading and
// grouping, split cuts, keys, FCM lines, bad files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

namespace {

using File = lm_a_kit::TextFile;

// Gives the golden file's bytes unchanged; binary mode keeps the CR LF pairs that the reader sees.
// A file that can't be opened gives an empty string, so the caller has to check for that before
// loading.
std::string goldenBytes() {
    const std::string path = std::string(PANEL_SOURCE_DIR) + "/tests/zekmain/refs/cmx.edl";
    FILE *f = std::fopen(path.c_str(), "rb");
    std::string s;
    if (f == nullptr) return s;
    char b[4096];
    size_t n;
    while ((n = std::fread(b, 1, sizeof b, f)) > 0) s.append(b, n);
    std::fclose(f);
    return s;
}

// Holds a 64-cell list and the answer of each load step. The list is set up inside buf, so buf
// must outlive every use of l and of the block pointers handed out below.
struct Loaded {
    std::vector<uint8_t> buf = std::vector<uint8_t>(64 * LM_CELL_SIZE);
    lm_edit_data *l;
    std::vector<int> steps;
    Loaded() { l = lm_initEditList(buf.data(), buf.size()); }
    // Replace-loads the whole file one step at a time.
    void load(const std::string &bytes) {
        File f(bytes);
        LM_INFO_MNG_REPLACE info{};
        // A failed ASSERT here leaves only load(), not the calling test. steps then stays empty,
        // which the caller's comparison of steps shows.
        ASSERT_EQ(lm_initReplaceLoad_CMX(l, f.fp, &info), 0);
        // The bound ends the test if the loader keeps asking for more. The final answer is stored
        // before the break, so steps holds the LM_LOAD_MORE values (10) followed by the one that
        // ended the load, such as 50 or -1.
        for (int i = 0; i < 100; i++) {
            const int r = lm_stepReplaceLoad_CMX(l, &info);
            steps.push_back(r);
            if (r != LM_LOAD_MORE) break;
        }
    }
    // c goes into the search as the list head and comes out as the cell found. 0 means "no such
    // edit", and basis() and block() turn it into a null pointer.
    uint32_t cell(uint16_t no) {
        uint32_t c = lm_a_kit::hdr(l)->listHead;
        int32_t pos = 0;
        return lm_searchByEditNo(l, no, &c, &pos) == 0 ? c : 0;
    }
    lm_basis *basis(uint16_t no) {
        const uint32_t c = cell(no);
        return c == 0 ? nullptr : reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[c], LM_BLK_BASIS));
    }
    // The cast is unchecked, so T must be the struct that belongs to code. Null means either that
    // the edit is missing or that it has no such block.
    template <typename T>
    T *block(uint16_t no, uint16_t code) {
        const uint32_t c = cell(no);
        return c == 0 ? nullptr : reinterpret_cast<T *>(lm_GetBlockInEdit(l, &l[c], code));
    }
};

TEST(ReaderCmx, GoldenFileLoadsBack) {
    const std::string bytes = goldenBytes();
    ASSERT_FALSE(bytes.empty());
    Loaded d;
    d.load(bytes);
    // One step per stored edit: 1, 2 and 3 answer 10, and 5, the last, answers 50.
    EXPECT_EQ(d.steps, (std::vector<int>{10, 10, 10, 50}));
    for (uint16_t no : {1, 2, 3, 5}) {
        SCOPED_TRACE(no);
        lm_basis *b = d.basis(no);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->reelName, "0990");
        EXPECT_EQ(b->tcType, 2);  // "FCM: DROP FRAME" after the title
        lm_aroll *a = d.block<lm_aroll>(no, LM_BLK_AROLL);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->arollTcType, 1);  // the non-drop A rolls
        EXPECT_EQ(a->recorderTimeInpoint, 600);
        EXPECT_EQ(a->arollTimeInpoint, 1000);
    }
    // 1: the split cut comes back as one A roll with the video line's points.
    EXPECT_EQ(d.basis(1)->effectType, 1);
    EXPECT_EQ(d.basis(1)->editMode, 0x1Cu);
    ASSERT_NE(d.block<lm_split>(1, LM_BLK_SPLIT), nullptr);
    EXPECT_EQ(d.block<lm_split>(1, LM_BLK_SPLIT)->splitInpoint, 20);
    EXPECT_EQ(d.block<lm_broll>(1, LM_BLK_BROLL), nullptr);
    // 2: dissolve of 60 fields from reel 005.
    EXPECT_EQ(d.basis(2)->effectType, 2);
    EXPECT_EQ(d.basis(2)->transitionRate, 60);
    ASSERT_NE(d.block<lm_broll>(2, LM_BLK_BROLL), nullptr);
    // Reel names come back four characters wide, so 005 in the file is compared as "0005".
    EXPECT_STREQ(d.block<lm_broll>(2, LM_BLK_BROLL)->t.reelName, "0005");
    EXPECT_STREQ(d.block<lm_aroll>(2, LM_BLK_AROLL)->t.reelName, "0001");
    // 3: wipe 0x1A5 from "BL".
    EXPECT_EQ(d.basis(3)->effectType, 3);
    EXPECT_EQ(d.basis(3)->wipePatternNumber, 0x1A5);
    // Rates are in fields, two to a frame, so 1998 fields are 999 frames, the most a three-digit
    // duration can say.
    EXPECT_EQ(d.basis(3)->transitionRate, 1998);
    EXPECT_STREQ(d.block<lm_broll>(3, LM_BLK_BROLL)->t.reelName, "BLK");
    // 5: the audio field gives A3 and A4.
    EXPECT_EQ(d.basis(5)->editMode, 0x1Cu | (1u << 5) | (1u << 6));
}

// Writes an audio-based split cut with the CMX dump and loads it back. The in-point is 600 and the
// split 20, so the video line starts at 620. That becomes the edit's in-point, and the split turns
// to -20, because the audio starts 20 fields before it.
TEST(ReaderCmx, AudioBasedCutComesBackVideoBased) {
    std::vector<uint8_t> buf(16 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    lm_a_kit::Basis bv;
    bv.mode = 0x1C;
    bv.bits = LM_BIT_AUDIO_BASE;
    bv.in = 600;
    bv.out = 1200;
    lm_a_kit::Roll a;
    a.recIn = 600;
    a.recOut = 1200;
    const uint32_t c = lm_a_kit::cut(l, bv, a);
    lm_a_kit::split(l, c, 20, 0);
    FILE *fp = std::tmpfile();
    ASSERT_EQ(lm_dumpEDL_CMX(l, fp, 1, 1), 0);
    std::string bytes(2048, '\0');
    // The stream was just written, and C requires a repositioning call before reading from it. The
    // string is then cut down to the count really read, which can't exceed the 2048 bytes set
    // aside.
    std::rewind(fp);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), fp));
    std::fclose(fp);
    // Makes sure the dump really wrote the delayed-video form; otherwise the checks after the load
    // would not be about this case.
    ASSERT_NE(bytes.find("VIDEO DELAY="), std::string::npos);
    Loaded d;
    d.load(bytes);
    EXPECT_EQ(d.steps, (std::vector<int>{50}));
    ASSERT_NE(d.basis(1), nullptr);
    EXPECT_EQ(d.basis(1)->bitArray & LM_BIT_AUDIO_BASE, 0u);
    EXPECT_EQ(d.block<lm_split>(1, LM_BLK_SPLIT)->splitInpoint, -20);
    EXPECT_EQ(d.block<lm_aroll>(1, LM_BLK_AROLL)->recorderTimeInpoint, 620);  // the video line's
    EXPECT_EQ(d.basis(1)->inpoint, 620);
    EXPECT_EQ(d.basis(1)->editMode, 0x1Cu);
}

// A small CMX file of 25-frame or given-FCM lines.
std::string cmx(const std::vector<std::string> &lines) {
    std::string s = "TITLE: HAND MADE\r\n\r\n";
    for (const std::string &l : lines) s += l + "\r\n";
    return s;
}

// Builds one event line by fixed columns, counted from 1. Each text overwrites as many blanks as
// it is long, so the line stays 92 characters wide. A type such as "D    015" starts at column 18
// and so brings its duration to column 23.
std::string event(const char *no, const char *reel, const char *mode, const char *type, const char *tcs) {
    std::string l(92, ' ');
    auto at = [&](size_t col, const std::string &t) { l.replace(col - 1, t.size(), t); };
    at(1, no);
    at(6, reel);
    at(11, mode);
    at(18, type);
    at(27, tcs);
    return l;
}

// Source in and out, then recorder in and out; both spans are 10 s long.
const char *kTcs = "00:00:10:00 00:00:20:00 00:01:00:00 00:01:10:00";

TEST(ReaderCmx, NoFcmMeansTwentyFiveFrames) {
    File f(cmx({event("001", "001", "V   ", "C", kTcs)}));
    // Preset to another value, so that "25FRAME" below can only come from the load.
    char info[10] = "30FRAME";
    int err = 0;
    int32_t next = 0;
    // The edits come back in a new array that the caller owns and frees with delete[].
    lm_edit_data *t = lm_loadOneEDLCMX(f.fp, 0, nullptr, info, &err, &next);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(err, 50);
    EXPECT_STREQ(info, "25FRAME");
    const lm_basis *b = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(t, &t[lm_a_kit::hdr(t)->listHead], LM_BLK_BASIS));
    EXPECT_EQ(b->tcType, 3);
    EXPECT_STREQ(b->reelName, "0990");
    EXPECT_EQ(b->inpoint, 60 * 50);  // one minute of 25-frame fields
    delete[] t;
}

// The FCM line after the title sets the type of the edits themselves, 1 for all three. A later one
// changes only the A roll's source type and holds until the next FCM line, so edit 3 is drop frame
// (2) as well as edit 2.
TEST(ReaderCmx, FcmLinesChangeTheSourceTypeOnly) {
    Loaded d;
    d.load(cmx({"FCM: NON-DROP FRAME", event("001", "001", "V   ", "C", kTcs), "FCM: DROP FRAME",
                event("002", "001", "V   ", "C", kTcs), event("003", "002", "V   ", "C", kTcs)}));
    EXPECT_EQ(d.steps, (std::vector<int>{10, 10, 50}));
    const struct {
        uint16_t no;
        uint8_t src;
    } rows[] = {{1, 1}, {2, 2}, {3, 2}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.no);
        ASSERT_NE(d.basis(r.no), nullptr);
        EXPECT_EQ(d.basis(r.no)->tcType, 1);
        EXPECT_EQ(d.block<lm_aroll>(r.no, LM_BLK_AROLL)->arollTcType, r.src);
    }
}

TEST(ReaderCmx, KeyPairAlignsTheBRoll) {
    // A "K B" line and a "K" line: the B roll's out-points follow the A roll's;
    // with three event lines the in-points too.
    std::string bLine = event("001", "002", "V   ", "K", "00:00:30:00 00:00:40:00 00:01:02:00 00:01:08:00");
    Loaded two;
    two.load(cmx({event("001", "001", "V   ", "K B", kTcs), bLine}));
    ASSERT_NE(two.basis(1), nullptr);
    EXPECT_EQ(two.basis(1)->effectType, 6);
    const lm_aroll *a = two.block<lm_aroll>(1, LM_BLK_AROLL);
    const lm_broll *b = two.block<lm_broll>(1, LM_BLK_BROLL);
    ASSERT_NE(b, nullptr);
    // The A roll ends at 1:10 on the recorder and the B line at 1:08, so the B roll's out-points
    // both move 2 s later: the recorder side to 70 s, the source from 40 s to 42 s.
    EXPECT_EQ(b->recorderTimeOutpoint, a->recorderTimeOutpoint);
    EXPECT_EQ(b->brollTimeOutpoint, (40 + 2) * 50);  // moved by the same 2 s
    EXPECT_EQ(b->recorderTimeInpoint, 62 * 50);       // in-points untouched with two lines
}

TEST(ReaderCmx, AudLinesAndGrouping) {
    Loaded d;
    d.load(cmx({"* a comment", event("001", "001", "V   ", "C", kTcs), "AUD   3", "", "TITLE: AGAIN",
                "FCM: NON-DROP FRAME", event("002", "001", "V   ", "C", kTcs), "AUD   4",
                event("003", "001", "V   ", "C", kTcs), event("003", "002", "V   ", "D    015", kTcs), "AUD   3 4"}));
    // Edit 3 is made of two event lines with the same number, so there are three steps for four
    // event lines. The comment, the blank line and the second title add no edit.
    EXPECT_EQ(d.steps, (std::vector<int>{10, 10, 50}));
    // V alone gives 0x04; "AUD   3" adds bit 5 and "AUD   4" bit 6, so edit 1 has 0x24.
    EXPECT_EQ(d.basis(1)->editMode, 0x04u | (1u << 5));
    EXPECT_EQ(d.basis(2)->editMode, 0x04u | (1u << 6));
    EXPECT_EQ(d.block<lm_aroll>(2, LM_BLK_AROLL)->arollTcType, 1);  // the FCM line between belongs to edit 2
    // Edit 1 comes before any FCM line and so has the 25-frame type, 3.
    EXPECT_EQ(d.block<lm_aroll>(1, LM_BLK_AROLL)->arollTcType, 3);
    EXPECT_EQ(d.basis(3)->editMode, 0x04u);  // after a B-roll line the AUD line changes nothing
    // The 015 in the event line is in frames, which makes 30 fields.
    EXPECT_EQ(d.basis(3)->transitionRate, 30);
}

TEST(ReaderCmx, LineReader) {
    const struct {
        const char *what;
        // The row with a NUL passes its length, 8, because a plain literal would end at the NUL.
        std::string bytes;
        int valid;
        std::string kept;
        long taken;
    } rows[] = {
        {"plain line", std::string("001 X\r\nNEXT"), 1, "001 X\r\n", 7},
        {"blank lines belong to the line", std::string("ABCD\r\n\r\n\r\nZ"), 1, "ABCD\r\n", 10},
        {"NUL bytes dropped", std::string("AB\0CD\r\nZ", 8), 1, "ABCD\r\n", 7},
        {"short last line", std::string("AB"), 0, "AB", 2},
        {"top bit masked", std::string("AB\xC3" "D\r\nZ"), 1, "ABCD\r\n", 6},
        {"overlong line", std::string(150, 'x').append("\r\nNEXT"), 0, std::string(LM_CMX_LINE - 1, 'x'), 152},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        File f(r.bytes);
        LM_IN_CMX_EDIT e;
        int finish = 0;
        // The call answers 0 for short and overlong lines too; only bValid tells them apart from
        // good ones.
        ASSERT_EQ(lm_line_Read_CMX(f.fp, &e, &finish), 0);
        EXPECT_EQ(e.bValid, r.valid);
        EXPECT_EQ(std::string(e.szLineBuff), r.kept);
        EXPECT_EQ(e.charsInLine, r.taken);
    }
}

// A file with a line the load refuses is refused whole: the first step fails
// and nothing of it is stored, with the line and the reason to show.
TEST(ReaderCmx, BadFilesAreRefusedWhole) {
    const struct {
        const char *what;
        std::vector<std::string> lines;
        std::vector<int> steps;
        const char *why;
    } rows[] = {
        {"nothing after the title", {"* nothing here"}, {-1}, "LINE 3: NO EVENT LINE FROM HERE TO THE END"},
        {"last edit without a timecode", {event("001", "001", "V   ", "C", kTcs), "002  001  V      C"}, {-1},
         "LINE 4: NO TIMECODE"},
        {"last edit without a mode", {event("001", "001", "V   ", "C", kTcs), event("002", "001", "QQQQ", "C", kTcs)},
         {-1}, "LINE 4: NO EDIT MODE"},
        {"more split lines than the cell holds",
         {"SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10",
          "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10",
          "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10",
          "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10",
          "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10", "SPLIT: AUDIO DELAY= 00:00:00:10",
          event("001", "001", "V   ", "C", kTcs)},
         {-1}, "LINE 17: MORE LINES IN ONE EVENT THAN AN EDIT HOLDS"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.what);
        Loaded d;
        d.load(cmx(r.lines));
        EXPECT_EQ(d.steps, r.steps);
        EXPECT_EQ(d.basis(1), nullptr);
        // Looking up edit 1 alone would miss an edit stored under another number; the list length
        // covers that.
        EXPECT_EQ(lm_a_kit::hdr(d.l)->listLen, 0u);
        EXPECT_STREQ(lm_getLoadErrorText_CMX(), r.why);
    }
}

TEST(ReaderCmx, EventLinesAfterTheThirdAreIgnored) {
    Loaded d;
    d.load(cmx({event("001", "001", "V   ", "C", kTcs), event("001", "002", "V   ", "D    015", kTcs),
                event("001", "003", "V   ", "D    015", kTcs), event("001", "004", "V   ", "D    015", kTcs),
                event("001", "005", "V   ", "D    015", kTcs)}));
    EXPECT_EQ(d.steps, (std::vector<int>{50}));
    const uint32_t c = d.cell(1);
    ASSERT_NE(c, 0u);
    int brolls = 0;
    // Goes through the slots directly, because a lookup by code returns a single block and could
    // not show a second B roll.
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
        if (d.l[c].blockType[s] == LM_BLK_BROLL) brolls++;
    EXPECT_LE(brolls, 1);
}

// A null list, info or reel name gives -26, while a null file gives LM_ERR_FILE. The other
// arguments are valid in each call, so the answer belongs to the null one.
TEST(ReaderCmx, InitRefusals) {
    std::vector<uint8_t> buf(8 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    File f(cmx({}));
    LM_INFO_MNG_ASSEMBLE a{};
    LM_INFO_MNG_REPLACE r{};
    EXPECT_EQ(lm_initAssembleLoad_CMX(nullptr, f.fp, &a, "0990"), -26);
    EXPECT_EQ(lm_initAssembleLoad_CMX(l, f.fp, nullptr, "0990"), -26);
    EXPECT_EQ(lm_initAssembleLoad_CMX(l, f.fp, &a, nullptr), -26);
    EXPECT_EQ(lm_initAssembleLoad_CMX(l, nullptr, &a, "0990"), LM_ERR_FILE);
    EXPECT_EQ(lm_initReplaceLoad_CMX(nullptr, f.fp, &r), -26);
    EXPECT_EQ(lm_initReplaceLoad_CMX(l, nullptr, &r), LM_ERR_FILE);
    EXPECT_EQ(lm_getString(nullptr, 3), nullptr);
    EXPECT_EQ(lm_getString("x", 0), nullptr);
}

// The list already holds edits 1 to 3, so the file's 001 and 002 must be added behind them as 4
// and 5. Both the length and the number at the tail are then 5.
TEST(ReaderCmx, AssembleRenumbersOntoAList) {
    std::vector<uint8_t> buf(64 * LM_CELL_SIZE);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    for (uint16_t no = 1; no <= 3; no++) {
        lm_a_kit::Basis b;
        b.no = no;
        b.type = 3;
        b.reel = "0990";
        lm_a_kit::cut(l, b);
    }
    File f(cmx({event("001", "001", "V   ", "C", kTcs), event("002", "001", "V   ", "C", kTcs)}));
    LM_INFO_MNG_ASSEMBLE info{};
    ASSERT_EQ(lm_initAssembleLoad_CMX(l, f.fp, &info, "0990"), 0);
    EXPECT_EQ(lm_stepAssembleLoad_CMX(l, &info), 10);
    EXPECT_EQ(lm_stepAssembleLoad_CMX(l, &info), 50);
    EXPECT_EQ(lm_a_kit::hdr(l)->listLen, 5u);
    uint16_t last = 0;
    ASSERT_EQ(lm_getEditNo(l, lm_a_kit::hdr(l)->listTail, &last), 0);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(bInitInpoint, 1);
}

}  // namespace
