/*
 * Runs the writers of the extended EDL on small edits and compares the text they leave with the
 * expected columns. Edit builds a list with one edit, run gives one block to a writer with a
 * temporary file, and Cols lays out the expected line by column number. Times are in fields, 60 to
 * a second and 2 to a frame, so 600 fields print as ten seconds. The audio flag links the row
 * writers: a row that marks the audio source sets it for the writers after it. A writer answers 1
 * when done, 0 when the row cannot be made and -1 when the file refuses the data.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

// Extended EDL row writers: source rows, split, note and GPI lines.

namespace {

using lm_a_kit::kHour;

// A line of n blanks into which texts are placed by column, counted from 1 as in the EDL layout.
// Placing a text replaces as many blanks as it has characters, so the width stays n as long as the
// text ends inside the line.
struct Cols {
    std::string s;
    explicit Cols(size_t n) : s(n, ' ') {}
    Cols &at(size_t col, std::string_view t) {
        s.replace(col - 1, t.size(), t);
        return *this;
    }
};

// The end of a line is three bytes, so a full row of 132 columns takes 135 bytes in the file. The
// length checks and the offsets from the end of the text below count on that.
const std::string kEnd = "\r\n\x0f";

// One edit in a list of its own.
struct Edit {
    lm_kit::List l{16};
    uint32_t c = 0;
    lm_basis *b = nullptr;
    // The defaults give edit 12, a cut with recorder times from 01:00:00.00 to 01:00:10.00. Mode
    // 0x1C sets the bits for V, A1 and A2, which is why the expected rows show "0012" and "VA1A2".
    explicit Edit(uint8_t eff = 1, uint32_t mode = 0x1C, int32_t rate = 0, uint8_t keyType = 0) {
        c = lm_a_kit::add_edit(l);
        lm_a_kit::Basis v;
        v.no = 12;
        v.reel = "REC1";
        v.in = kHour;
        v.out = kHour + 600;
        v.type = 1;
        v.mode = mode;
        v.eff = eff;
        v.rate = rate;
        v.keyType = keyType;
        b = lm_a_kit::basis(l, c, v);
    }
    // Adds a roll that plays from hour 2, with recorder times equal to those of the basis. The two
    // hours differ, so a play time written into a recorder column would be noticed.
    lm_aroll *roll(uint16_t code, const char *reel, int8_t flag = 0, int32_t speed = 1000) {
        lm_a_kit::Roll r;
        r.reel = reel;
        r.in = 2 * kHour;
        r.out = 2 * kHour + 600;
        r.flag = flag;
        r.speed = speed;
        r.recIn = kHour;
        r.recOut = kHour + 600;
        return lm_a_kit::roll(l, c, code, r);
    }
    // Adds a C roll or audio source that plays from hour 3. No recorder times are set on it, so
    // the ones in its row can be traced to the basis.
    lm_croll *src(uint16_t code, const char *reel, int8_t flag = 0, int32_t speed = 1000) {
        lm_a_kit::Roll r;
        r.reel = reel;
        r.in = 3 * kHour;
        r.out = 3 * kHour + 600;
        r.flag = flag;
        r.speed = speed;
        return lm_a_kit::src(l, c, code, r);
    }
    // The pointer is worked out from the index at each call, so it takes in whatever blocks were
    // added to the edit in the meantime.
    lm_edit_data *head() { return &l.l[c]; }
};

// What a row writer writes, with its result and the audio flag after it.
struct Out {
    int result = 0;
    int audio = 0;
    std::string text;
};

// The audio argument is the flag before the call and Out.audio the flag after it, so a test can
// pass the state of one row on to the next.
Out run(FN_LM_WRITETOEXTRA w, Edit &e, uint8_t *block, int audio = 0) {
    Out o;
    o.audio = audio;
    FILE *f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return o;
    o.result = w(f, block, e.l, e.head(), &o.audio);
    // Going back to the start is needed for reading what was written, and the C library also
    // requires a reposition between writing and reading the same stream.
    std::rewind(f);
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) o.text.append(buf, n);
    std::fclose(f);
    return o;
}

// Collects the text of any callable that takes a FILE pointer. The GPI writer needs this because
// its arguments differ from those that run can pass.
template <typename F>
std::string capture(F f) {
    FILE *fp = std::tmpfile();
    EXPECT_NE(fp, nullptr);
    if (fp == nullptr) return {};
    f(fp);
    std::rewind(fp);
    std::string s;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), fp)) > 0) s.append(buf, n);
    std::fclose(fp);
    return s;
}

uint8_t *raw(void *p) { return static_cast<uint8_t *>(p); }

// The row of a plain cut for the A roll that Edit::roll builds: play in and out in columns 33 and
// 45, recorder in and out in 57 and 69. Tests start from it and overwrite the columns they are
// about.
std::string xRow(const char *reel, const char *mode = "VA1A2") {
    return Cols(132)
        .at(1, "0012")
        .at(6, reel)
        .at(13, mode)
        .at(19, "C")
        .at(33, "02:00:00.00")
        .at(45, "02:00:10.00")
        .at(57, "01:00:00.00")
        .at(69, "01:00:10.00")
        .s;
}

}  // namespace

TEST(RowWriter, TableRows) {
    struct Row {
        const char *title;
        uint16_t type;
        FN_LM_WRITETOEXTRA w;
    };
    // The order counts as well as the content, since the rows are compared index by index. Block
    // types are given as numbers, so a changed constant fails here too, and "Basic" is the entry
    // without a writer.
    const Row rows[LM_OUT_ROWS] = {
        {"Basic", 0x1000, nullptr},
        {"     ", 0x3000, lm_NoteExtraOut},
        {"Split", 0x1100, lm_SplitExtraOut},
        {"MultiSplit", 0x1101, lm_SplitExtraOut},
        {"MultiSplit", 0x1102, lm_SplitExtraOut},
        {"A Row", 0x2000, lm_ARowExtraOut},
        {"B Row", 0x2100, lm_BRowExtraOut},
        {"C Row", 0x2200, lm_CRowExtraOut},
        {"Audio", 0x2300, lm_AudioExtraOut},
        {"K1 Fill", 0x2500, lm_KFillExtraOut},
        {"K2 Fill", 0x2501, lm_KFillExtraOut},
        {"K3 Fill", 0x2502, lm_KFillExtraOut},
        {"K4 Fill", 0x2503, lm_KFillExtraOut},
        {"K1 Source", 0x2600, lm_KSourceExtraOut},
        {"K2 Source", 0x2601, lm_KSourceExtraOut},
        {"K3 Source", 0x2602, lm_KSourceExtraOut},
        {"K4 Source", 0x2603, lm_KSourceExtraOut},
    };
    for (int i = 0; i < LM_OUT_ROWS; i++) {
        EXPECT_STREQ(lmOut[i].szTitle, rows[i].title) << i;
        EXPECT_EQ(lmOut[i].blockType, rows[i].type) << i;
        EXPECT_EQ(lmOut[i].fpWriteOut, rows[i].w) << i;
    }
}

TEST(RowWriter, EditModeTexts) {
    struct Row {
        uint32_t mode;
        const char *text;
    };
    // Bit 0 wins over bit 1, so 0x3 still gives "ASSY1". With both clear, the bits 0x4, 0x8 and
    // 0x10 each fill their own place, and 0x14 leaves a gap where A1 would stand.
    const Row rows[] = {
        {0x1, "ASSY1"}, {0x3, "ASSY1"}, {0x2, "ASMBL"}, {0x0, " A"},     {0x4, "V    "}, {0x8, " A1  "},
        {0xC, "VA1  "}, {0x10, "   A2"}, {0x14, "V  A2"}, {0x18, " A1A2"}, {0x1C, "VA1A2"},
    };
    for (const Row &r : rows) {
        Edit e(1, r.mode);
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01");
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        ASSERT_EQ(o.result, 1);
        // The length is checked first because substr throws when its start lies beyond the end of
        // the text.
        ASSERT_GE(o.text.size(), 132u);
        EXPECT_EQ(o.text.substr(12, 6), Cols(6).at(1, r.text).s) << std::hex << r.mode;
    }
}

TEST(RowWriter, ChannelColumns) {
    struct Row {
        uint32_t mode;
        std::string mode2;  // columns 95-99
        std::string xpt;    // columns 111-119
    };
    // Bits 5 and 6 stand for A3 and A4, and bits 7 to 10 for A5 to A8. Each channel has a fixed
    // place, so A5 with A8 leaves the four columns between them blank.
    const Row rows[] = {
        {0x1C | (1u << 5) | (1u << 6), "A3A4 ", Cols(9).s},
        {0x1C | (1u << 5), "A3   ", Cols(9).s},
        {0x1C | (1u << 7) | (1u << 10), Cols(5).s, Cols(9).at(1, "A5").at(7, "A8").s},
        {0x1C | (1u << 8) | (1u << 9), Cols(5).s, Cols(9).at(3, "A6A7").s},
        {0x2 | (1u << 7) | (1u << 6), "  A4 ", Cols(9).s},  // assemble: no A5-A8 pairs
    };
    for (const Row &r : rows) {
        Edit e(1, r.mode);
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01");
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        ASSERT_EQ(o.text.size(), 132u + 3u);
        EXPECT_EQ(o.text.substr(94, 5), r.mode2) << std::hex << r.mode;
        EXPECT_EQ(o.text.substr(110, 9), r.xpt) << std::hex << r.mode;
    }
}

TEST(RowWriter, ReelColumn) {
    struct Row {
        const char *reel;
        const char *col;  // columns 6-12
    };
    const Row rows[] = {{"A", "A___   "}, {"BLK", "BLK    "}, {"", "____   "}, {"FM3", "FM3_   "}, {"TAPE01", "TAPE01 "}};
    for (const Row &r : rows) {
        Edit e;
        lm_aroll *a = e.roll(LM_BLK_AROLL, r.reel);
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        EXPECT_EQ(o.text.substr(5, 7), r.col) << "reel \"" << r.reel << "\"";
    }
}

TEST(RowWriter, CutRowAndMarks) {
    struct Row {
        uint8_t recMs, playMs;
        const char *rec, *play;
        uint8_t field;
        const char *fieldText;
    };
    // The low values 1 and 2 choose M or S, and bit 0x80 makes that letter small: 0x81 gives "Rm".
    // Values 0 and 3 leave the mark blank, with or without the high bit.
    const Row rows[] = {
        {1, 2, "RM", "PS", 1, "F21"},  {0x81, 0x82, "Rm", "Ps", 2, "F12"}, {2, 1, "RS", "PM", 3, "F22"},
        {0, 3, "  ", "  ", 0, "   "},   {0x80, 0x83, "  ", "  ", 0, "   "},
    };
    for (const Row &r : rows) {
        Edit e;
        e.b->masterSub = r.recMs;
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01");
        a->masterSub = r.playMs;
        a->fieldType = r.field;
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        // The offsets count from 0, so 119, 122 and 129 are columns 120, 123 and 130. Each
        // replacement is as long as what it replaces, which keeps the row at 132.
        const std::string want =
            Cols(132).s.replace(0, 132, xRow("TAPE01")).replace(119, 2, r.rec).replace(122, 2, r.play).replace(129, 3,
                                                                                                            r.fieldText);
        EXPECT_EQ(o.text, want + kEnd) << int(r.recMs) << "/" << int(r.playMs);
        EXPECT_EQ(o.audio, 0);
    }
}

TEST(RowWriter, SpeedLinesAndSlowSpeed) {
    struct Row {
        int8_t flag;
        int32_t speed;
        const char *speedLine;  // empty: no SPEED line
        const char *dm;         // columns 86-91
    };
    // Speed is in thousandths: 994 is written as +99.4 on the SPEED line, but the row column holds
    // whole percent without rounding, "DM+099". Flags 0 and -1 suppress both texts even though the
    // speed is 500.
    const Row rows[] = {
        {2, -1000, "PP", "DM-100"}, {1, 994, "VAR", "DM+099"}, {1, 1000, "VAR", "DM+100"},
        {1, 500, "VAR", "DM+050"},  {2, 0, "PP", "DM+000"},    {0, 500, "", "      "},
        {-1, 500, "", "      "},
    };
    // These belong to the rows above by index, so a row added there needs its value here in the
    // same position.
    const char *values[] = {"-100.0", "+99.4", "+100.0", "+50.0", "+0.0", "", ""};
    for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); i++) {
        const Row &r = rows[i];
        Edit e;
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01", r.flag, r.speed);
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        std::string want;
        // The SPEED line is a separate line with its own ending and comes before the row it
        // applies to.
        if (r.speedLine[0] != '\0') want = Cols(21).at(1, "SPEED").at(7, r.speedLine).at(12, values[i]).s + kEnd;
        want += Cols(132).s.replace(0, 132, xRow("TAPE01")).replace(85, 6, r.dm) + kEnd;
        EXPECT_EQ(o.text, want) << int(r.flag) << " " << r.speed;
    }
}

TEST(RowWriter, SplitColumn) {
    struct Row {
        int32_t in;
        const char *col;  // columns 26-32
    };
    // Ten fields are five frames, so -10 gives "-00:05". 4512 fields are 75 seconds and 6 frames,
    // and since the column has no minutes, 15:06 remains. A split of 0 leaves the column blank.
    const Row rows[] = {{-10, "-00:05 "}, {10, "+00:05 "}, {0, "       "}, {4500 + 12, "+15:06 "}};
    for (const Row &r : rows) {
        Edit e;
        lm_a_kit::split(e.l, e.c, r.in, 0);
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01");
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        EXPECT_EQ(o.text.substr(25, 7), r.col) << r.in;
    }
}

TEST(RowWriter, KeyRowsAndKeyOutExtension) {
    struct Row {
        uint8_t keyType;
        int8_t flag;
        int32_t speed;
        const char *editType;
        const char *playOut;
    };
    // transition 60 fields (1 s) over an A roll that ends at 02:00:10:00
    const Row rows[] = {
        {11, 1, 500, "KBF", "02:00:12.00"},   // 60 x 1000 / 500 = 120 fields
        {11, 1, -500, "KBF", "02:00:08.00"},  // -120 fields
        {11, 1, 1000, "KBF", "02:00:11.00"},  // 60 / 1
        {11, 1, 2000, "KBF", "02:00:10.15"},  // 60 / 2 = 30 fields
        {11, 0, 500, "KBF", "02:00:10.00"},   // no speed: no extension
        {11, 1, 0, "KBF", "02:00:10.00"},
        {5, 1, 500, "KBF", "02:00:10.00"},    // fade in: no extension
        {1, 0, 1000, "KB", "02:00:10.00"},
    };
    for (const Row &r : rows) {
        Edit e(7, 0x1C, 60, r.keyType);
        // The basis is moved one second later than the roll, whose recorder times still start on
        // the hour. That makes it visible which of the two the row takes its recorder columns
        // from.
        e.b->inpoint = kHour + 60;
        e.b->outpoint = kHour + 660;
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01", r.flag, r.speed);
        const Out o = run(lm_ARowExtraOut, e, raw(a));
        ASSERT_EQ(o.result, 1);
        // A SPEED line may stand in front, so the row is taken as the last 135 bytes without the
        // three of the line ending.
        const std::string x = o.text.substr(o.text.size() - 135, 132);
        EXPECT_EQ(x.substr(18, 4), Cols(4).at(1, r.editType).s) << int(r.keyType);
        EXPECT_EQ(x.substr(22, 3), "99 ");
        EXPECT_EQ(x.substr(44, 11), r.playOut) << int(r.keyType) << " " << r.speed;
        EXPECT_EQ(x.substr(56, 11), "01:00:01.00") << "key rows take the basis recorder times";
        EXPECT_EQ(x.substr(68, 11), "01:00:11.00");
    }
    // An extension that cannot be added writes nothing, SPEED line included.
    Edit e(7, 0x1C, 60, 11);
    lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01", 1, 500);
    // With this timecode type the sum for the play out point fails. The answer is then 0, which
    // keeps it apart from the -1 of a failed write, and the SPEED line must not have been written
    // ahead of that calculation.
    a->arollTcType = 9;
    const Out o = run(lm_ARowExtraOut, e, raw(a));
    EXPECT_EQ(o.result, 0);
    EXPECT_TRUE(o.text.empty());
}

TEST(RowWriter, YRowColumns) {
    struct Row {
        uint8_t eff, keyType, dir;
        uint16_t pattern;
        int32_t rate;
        const char *editType, *pat, *trans, *type2;
    };
    // Effects 2, 4 and 5 share the "D" and differ in the last column. Key types 4 and 10 print the
    // pattern of the basis, such as 0x33 as "0033", while the other key types here print "0080".
    // Effects 1 and 6 leave the transition blank although a rate of 60 is set, and half a second
    // prints as 15 frames.
    const Row rows[] = {
        {2, 0, 0, 0, 60, "D", "     ", "01:00 ", "   "},
        {3, 0, 1, 0x1a, 4500, "W", "001a ", "15:00 ", "REV"},  // 75 s: the minutes are not written
        {3, 0, 0, 0x2b, 30, "W", "002b ", "00:15 ", "   "},
        {4, 0, 0, 0, 60, "D", "     ", "01:00 ", "SMX"},
        {5, 0, 0, 0, 60, "D", "     ", "01:00 ", "NAM"},
        {6, 0, 0, 0, 60, "FM", "     ", "      ", "   "},
        {1, 0, 0, 0, 60, "D", "     ", "      ", "   "},
        {7, 1, 0, 0, 60, "KI", "0080 ", "01:00 ", "   "},
        {7, 2, 0, 0, 60, "KI", "0080 ", "01:00 ", "NAM"},
        {7, 4, 1, 0x33, 60, "KI", "0033 ", "01:00 ", "REV"},
        {7, 5, 0, 0, 60, "KI", "0080 ", "01:00 ", "   "},
        {7, 9, 0, 0, 60, "KO", "0080 ", "01:00 ", "SMX"},
        {7, 10, 0, 0x44, 60, "KO", "0044 ", "01:00 ", "   "},
        {7, 11, 0, 0, 60, "KO", "0080 ", "01:00 ", "   "},
    };
    for (const Row &r : rows) {
        Edit e(r.eff, 0x1C, r.rate, r.keyType);
        e.b->wipeDirection = r.dir;
        e.b->wipePatternNumber = r.pattern;
        lm_aroll *bb = e.roll(LM_BLK_BROLL, "TAPE02");
        const Out o = run(lm_BRowExtraOut, e, raw(bb));
        ASSERT_EQ(o.result, 1);
        // The roll has speed flag 0, so no SPEED line comes first and the offsets below can count
        // from the start of the text.
        ASSERT_EQ(o.text.size(), 135u);
        EXPECT_EQ(o.text.substr(0, 12), "0012 TAPE02 ");
        EXPECT_EQ(o.text.substr(18, 3), Cols(3).at(1, r.editType).s) << int(r.eff) << "/" << int(r.keyType);
        EXPECT_EQ(o.text.substr(21, 5), r.pat) << int(r.eff) << "/" << int(r.keyType);
        EXPECT_EQ(o.text.substr(26, 6), r.trans) << int(r.eff) << "/" << int(r.keyType);
        EXPECT_EQ(o.text.substr(101, 3), r.type2) << int(r.eff) << "/" << int(r.keyType);
        EXPECT_EQ(o.text.substr(32, 48),
                  Cols(48).at(1, "02:00:00.00").at(13, "02:00:10.00").at(25, "01:00:00.00").at(37, "01:00:10.00").s);
    }
}

TEST(RowWriter, AudioSourceMarks) {
    // A roll and audio on the same reel: "AS" on the X row, no audio row.
    {
        Edit e;
        lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01");
        lm_croll *au = e.src(LM_BLK_AUDIO, "TAPE01");
        const Out x = run(lm_ARowExtraOut, e, raw(a));
        EXPECT_EQ(x.text.substr(125, 4), "AS  ");
        EXPECT_EQ(x.audio, 1);
        // The flag set by the A row goes in here. The audio writer then answers 1 without any
        // text, since the source is already marked, so the roll rows have to be written before the
        // audio row.
        const Out ao = run(lm_AudioExtraOut, e, raw(au), x.audio);
        EXPECT_EQ(ao.result, 1);
        EXPECT_TRUE(ao.text.empty());
    }
    // B roll on the audio's reel: "AS" in 126-127 of the Y row.
    {
        Edit e(2, 0x1C, 60);
        lm_aroll *bb = e.roll(LM_BLK_BROLL, "TAPE02");
        e.src(LM_BLK_AUDIO, "TAPE02");
        // The flag starts at 0 here, so the 1 checked below was set by the B row itself.
        const Out y = run(lm_BRowExtraOut, e, raw(bb));
        EXPECT_EQ(y.text.substr(125, 2), "AS");
        EXPECT_EQ(y.audio, 1);
    }
    // Audio on a reel of its own: a Z row with "AS" in 130-131.
    {
        Edit e;
        e.roll(LM_BLK_AROLL, "TAPE01");
        lm_croll *au = e.src(LM_BLK_AUDIO, "AUD01");
        // This row has no edit type in column 19. Its recorder times are those of the basis,
        // because the audio block was given none of its own.
        const Out z = run(lm_AudioExtraOut, e, raw(au));
        const std::string want = Cols(132)
                                     .at(1, "0012")
                                     .at(6, "AUD01")
                                     .at(13, "VA1A2")
                                     .at(33, "03:00:00.00")
                                     .at(45, "03:00:10.00")
                                     .at(57, "01:00:00.00")
                                     .at(69, "01:00:10.00")
                                     .at(130, "AS")
                                     .s;
        EXPECT_EQ(z.text, want + kEnd);
        EXPECT_EQ(z.audio, 1);
    }
}

TEST(RowWriter, ZRowOfACRoll) {
    Edit e;
    e.roll(LM_BLK_AROLL, "TAPE01");
    lm_croll *c = e.src(LM_BLK_CROLL + 1, "TAPE05", 1, -500);
    // The master mark follows the rule of the A roll: 1 gives M, and the high bit makes it small,
    // hence "Pm" in column 123.
    c->masterSub = 0x81;
    const Out z = run(lm_CRowExtraOut, e, raw(c));
    const std::string want = Cols(21).at(1, "SPEED").at(7, "VAR").at(12, "-50.0").s + kEnd +
                             Cols(132)
                                 .at(1, "0012")
                                 .at(6, "TAPE05")
                                 .at(13, "VA1A2")
                                 .at(33, "03:00:00.00")
                                 .at(45, "03:00:10.00")
                                 .at(57, "01:00:00.00")
                                 .at(69, "01:00:10.00")
                                 .at(86, "DM-050")
                                 .at(123, "Pm")
                                 .s +
                             kEnd;
    EXPECT_EQ(z.text, want);
    EXPECT_EQ(z.audio, 0);
}

TEST(RowWriter, SplitLines) {
    // SPLIT-OUT ALL from the split block.
    {
        Edit e;
        // The split-in of -10 does not appear in the text below, where just the split-out is
        // written: -4 fields are two frames, "-00:02".
        lm_a_kit::split(e.l, e.c, -10, -4);
        uint8_t *sp = lm_GetBlockInEdit(e.l, e.head(), LM_BLK_SPLIT);
        const Out o = run(lm_SplitExtraOut, e, sp);
        EXPECT_EQ(o.text, Cols(53).at(1, "SPLIT-OUT").at(11, "ALL=-00:02").s + kEnd);
    }
    // Channel groups: values of 0 are "+" in group 0 and "-" in groups 1-3.
    {
        Edit e(1, 0x1C | (1u << 7));
        lm_multi_in *m = reinterpret_cast<lm_multi_in *>(lm_a_kit::put(e.l, e.c, LM_BLK_MULTI_IN));
        // Index 0 is channel 1, so index 1 is CH2 with -10 fields or five frames, index 2 is CH3
        // with one second, and index 5 is CH6 with two frames.
        m->audiosplitInpoint[1] = -10;
        m->audiosplitInpoint[2] = 60;
        m->audiosplitInpoint[5] = 4;
        const Out o = run(lm_SplitExtraOut, e, raw(m));
        const std::string g0 =
            Cols(53).at(1, "SPLIT-IN").at(11, "CH1=+00:00").at(22, "CH2=-00:05").at(33, "CH3=+01:00").at(44, "CH4=+00:00").s;
        // These lines are 60 wide and their entries 12 apart, against 53 and 11 in group 0, which
        // leaves room for two-digit channel numbers such as "CH13=-00:00".
        const std::string g1 =
            Cols(60).at(1, "SPLIT-EXIN").at(13, "CH5=-00:00").at(25, "CH6=+00:02").at(37, "CH7=-00:00").at(49, "CH8=-00:00").s;
        EXPECT_EQ(o.text, g0 + kEnd + g1 + kEnd);
    }
    // Only A5 set: no group-0 line, one SPLIT-EXIN line for channels 5-8.
    {
        Edit e(1, 1u << 7);
        lm_multi_in *m = reinterpret_cast<lm_multi_in *>(lm_a_kit::put(e.l, e.c, LM_BLK_MULTI_IN));
        const Out o = run(lm_SplitExtraOut, e, raw(m));
        EXPECT_EQ(o.text, Cols(60).at(1, "SPLIT-EXIN").at(13, "CH5=-00:00").at(25, "CH6=-00:00").at(37, "CH7=-00:00")
                                  .at(49, "CH8=-00:00").s + kEnd);
    }
    // Split, multi in and multi out: the writer acts once, for the split block.
    {
        // Bit 11 brings in the line for channels 9 to 12 and bit 15 the one for 13 to 16. Bits 7
        // to 10 are clear, so no line for channels 5 to 8 is expected.
        Edit e(1, 0x1C | (1u << 11) | (1u << 15));
        lm_a_kit::split(e.l, e.c, 0, 2);
        lm_multi_in *mi = reinterpret_cast<lm_multi_in *>(lm_a_kit::put(e.l, e.c, LM_BLK_MULTI_IN));
        lm_multi_out *mo = reinterpret_cast<lm_multi_out *>(lm_a_kit::put(e.l, e.c, LM_BLK_MULTI_OUT));
        // Index 15 is channel 16, and 2 fields are one frame, which shows up at the end of the
        // very last line.
        mo->audiosplitOutpoint[15] = 2;
        EXPECT_TRUE(run(lm_SplitExtraOut, e, raw(mi)).text.empty());
        EXPECT_TRUE(run(lm_SplitExtraOut, e, raw(mo)).text.empty());
        const Out o = run(lm_SplitExtraOut, e, lm_GetBlockInEdit(e.l, e.head(), LM_BLK_SPLIT));
        // The expected order is the ALL line of the split block, then the split-in groups from low
        // to high, then the split-out groups in the same way.
        std::string want = Cols(53).at(1, "SPLIT-OUT").at(11, "ALL=+00:01").s + kEnd;
        want += Cols(53).at(1, "SPLIT-IN").at(11, "CH1=+00:00").at(22, "CH2=+00:00").at(33, "CH3=+00:00").at(44, "CH4=+00:00").s + kEnd;
        want += Cols(60).at(1, "SPLIT-EXIN").at(13, "CH9=-00:00").at(25, "CH10=-00:00").at(37, "CH11=-00:00").at(49, "CH12=-00:00").s + kEnd;
        want += Cols(60).at(1, "SPLIT-EXIN").at(13, "CH13=-00:00").at(25, "CH14=-00:00").at(37, "CH15=-00:00").at(49, "CH16=-00:00").s + kEnd;
        want += Cols(53).at(1, "SPLIT-OUT").at(11, "CH1=+00:00").at(22, "CH2=+00:00").at(33, "CH3=+00:00").at(44, "CH4=+00:00").s + kEnd;
        want += Cols(60).at(1, "SPLIT-EXOUT").at(13, "CH9=-00:00").at(25, "CH10=-00:00").at(37, "CH11=-00:00").at(49, "CH12=-00:00").s + kEnd;
        want += Cols(60).at(1, "SPLIT-EXOUT").at(13, "CH13=-00:00").at(25, "CH14=-00:00").at(37, "CH15=-00:00").at(49, "CH16=+00:01").s + kEnd;
        EXPECT_EQ(o.text, want);
    }
}

TEST(RowWriter, NoteLines) {
    struct Row {
        const char *text;
        std::string want;
    };
    // Each note starts after ten blanks, and spaces and line feeds at its end are dropped. An
    // empty note still produces a line, made of the ten blanks alone.
    const Row rows[] = {
        {"HELLO", std::string(10, ' ') + "HELLO"},
        {"TRAILING   ", std::string(10, ' ') + "TRAILING"},
        {"LF\n\n", std::string(10, ' ') + "LF"},
        {"   ", std::string(10, ' ')},
        {"", std::string(10, ' ')},
        {"123456789012345678901234567890123456789012345678901234567890", std::string(10, ' ') + "123456789012345678901234567890123456789012345678901234567890"},
    };
    for (const Row &r : rows) {
        Edit e;
        lm_a_kit::note(e.l, e.c, 3, r.text);
        uint8_t *n = lm_GetBlockInEdit(e.l, e.head(), LM_BLK_NOTE + 3);
        const Out o = run(lm_NoteExtraOut, e, n);
        EXPECT_EQ(o.result, 1);
        EXPECT_EQ(o.text, r.want + kEnd) << r.text;
    }
}

TEST(RowWriter, KeyFillAndSourceWriteNothing) {
    Edit e;
    uint8_t *kf = lm_a_kit::put(e.l, e.c, LM_BLK_KFILL);
    uint8_t *ks = lm_a_kit::put(e.l, e.c, LM_BLK_KSOURCE + 3);
    EXPECT_EQ(run(lm_KFillExtraOut, e, kf).result, 1);
    EXPECT_TRUE(run(lm_KFillExtraOut, e, kf).text.empty());
    EXPECT_EQ(run(lm_KSourceExtraOut, e, ks).result, 1);
    EXPECT_TRUE(run(lm_KSourceExtraOut, e, ks).text.empty());
}

namespace {

// Builds the expected line for one GPI event. A null reel leaves column 27 blank, as for the "RA"
// events, which are not tied to a reel.
std::string gpiLine(const char *port, const char *ref, const char *reel, const char *time) {
    Cols c(113);
    c.at(1, "0012").at(8, "GPI").at(12, port).at(22, ref).at(57, time);
    if (reel != nullptr) c.at(27, reel);
    return c.s + kEnd;
}

}  // namespace

TEST(RowWriter, GpiLines) {
    // Events 0 and 1 used: extended block 0 is not written.
    {
        Edit e;
        // The plain block at offset 2 is port 03. Extended blocks come eight to a port, so offset
        // 16 is the first one of that same port.
        lm_gpi *g = reinterpret_cast<lm_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_GPI + 2));
        g->refPoint[0] = 1;
        // The odd field is removed before printing: 121 becomes 120, which is two seconds after
        // the hour.
        g->triggerTime[0] = kHour + 121;  // the field bit is cleared
        g->refPoint[1] = 2;
        g->triggerTime[1] = kHour + 240;
        lm_extend_gpi *x = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 16));
        x->event[0].refPoint = 2;
        // If this event were written, a third line would follow, so the two expected lines also
        // prove that the block was skipped.
        x->event[0].triggerTime = 60;
        const std::string s = capture([&](FILE *f) { EXPECT_EQ(lm_WriteGPIToExtra(e.head(), e.l, f), 1); });
        EXPECT_EQ(s, gpiLine("03", "REEL", "REC1", "01:00:02.00") + gpiLine("03", "RA", nullptr, "01:00:04.00"));
    }
    // Event 1 unused: the extended block's lines come after event 0's line.
    {
        Edit e;
        e.roll(LM_BLK_AROLL, "TAPE01");
        e.roll(LM_BLK_BROLL, "TAPE02");
        e.src(LM_BLK_CROLL + 2, "TAPE07");
        e.src(LM_BLK_AUDIO, "AUD01");
        lm_gpi *g = reinterpret_cast<lm_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_GPI + 0));
        g->refPoint[0] = 1;
        g->triggerTime[0] = kHour + 120;
        g->refPoint[2] = 3;
        g->triggerTime[2] = kHour + 360;
        lm_extend_gpi *x0 = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 0));
        x0->event[0].refPoint = 1;
        // The source number selects the reel to print. In this test 4 gives the B roll, 10 the C
        // roll at offset 2 and 92 the audio, and 0 is used further down for the A roll.
        x0->event[0].source = 4;
        x0->event[0].triggerTime = 3 * kHour;
        x0->event[1].refPoint = 2;
        // In an extended block the time of an "RA" event counts from the recorder in point: 61
        // loses its odd field and gives one second after 01:00:00.00. The plain block holds the
        // full time instead.
        x0->event[1].triggerTime = 61;
        x0->event[1].repeatTime = 12;
        // An interval of 30 fields is 15 frames, printed as "00:00:00.15" beside the repeat value
        // 12.
        x0->event[1].repeatInterval = 30;
        lm_extend_gpi *x1 = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 1));
        x1->event[0].refPoint = 1;
        x1->event[0].source = 10;
        x1->event[0].triggerTime = 4 * kHour;
        x1->event[1].refPoint = 1;
        x1->event[1].source = 92;
        x1->event[1].triggerTime = 5 * kHour;
        lm_extend_gpi *x2 = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 2));
        x2->event[0].refPoint = 1;
        x2->event[0].source = 50;  // a C roll the edit does not have: the basis reel
        x2->event[0].triggerTime = 6 * kHour;
        const std::string s = capture([&](FILE *f) { EXPECT_EQ(lm_WriteGPIToExtra(e.head(), e.l, f), 1); });
        // The lines of extended block 0 come between plain event 0 and plain event 2. Blocks 1 and
        // 2 follow after the plain events.
        std::string want = gpiLine("01", "REEL", "REC1", "01:00:02.00");
        want += gpiLine("01", "REEL", "TAPE02", "03:00:00.00");
        std::string rpt = Cols(113).at(1, "0012").at(8, "GPI").at(12, "01").at(22, "RA").at(57, "01:00:01.00")
                              .at(94, "RPT").at(98, "12").at(103, "00:00:00.15").s + kEnd;
        want += rpt;
        want += gpiLine("01", "RA", nullptr, "01:00:06.00");
        want += gpiLine("01", "REEL", "TAPE07", "04:00:00.00");
        want += gpiLine("01", "REEL", "AUD01", "05:00:00.00");
        want += gpiLine("01", "REEL", "REC1", "06:00:00.00");
        EXPECT_EQ(s, want);
    }
    // A port without a plain block: its extended blocks in order k = 0..3.
    {
        Edit e;
        e.roll(LM_BLK_AROLL, "TAPE01");
        // Port 32 starts at 8 * 31, and this is its block 3. It is added before block 1 yet
        // expected after it, so the order comes from the block number and not from the order of
        // insertion. Its event 0 is unused and gives no line.
        lm_extend_gpi *x3 = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 8 * 31 + 3));
        x3->event[1].refPoint = 1;
        x3->event[1].source = 0;
        x3->event[1].triggerTime = 2 * kHour;
        lm_extend_gpi *x1 = reinterpret_cast<lm_extend_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_EXTGPI + 8 * 31 + 1));
        x1->event[0].refPoint = 2;
        x1->event[0].triggerTime = 0;
        const std::string s = capture([&](FILE *f) { EXPECT_EQ(lm_WriteGPIToExtra(e.head(), e.l, f), 1); });
        EXPECT_EQ(s, gpiLine("32", "RA", nullptr, "01:00:00.00") + gpiLine("32", "REEL", "TAPE01", "02:00:00.00"));
    }
}

TEST(RowWriter, FullMediumIsReported) {
    // Writes to this Linux device fail as if the disk were full, which lets the error path be
    // tested without filling one.
    FILE *f = std::fopen("/dev/full", "w");
    if (f == nullptr) GTEST_SKIP() << "/dev/full is not available";
    // Without a buffer the error appears inside the writer's own call. With one, short rows would
    // seem to succeed and the failure would come later, at a flush or at the close.
    std::setvbuf(f, nullptr, _IONBF, 0);
    Edit e(2, 0x1C, 60);
    lm_aroll *a = e.roll(LM_BLK_AROLL, "TAPE01", 1, 500);
    lm_aroll *bb = e.roll(LM_BLK_BROLL, "TAPE02");
    lm_croll *c = e.src(LM_BLK_CROLL, "TAPE03");
    lm_a_kit::note(e.l, e.c, 0, "N");
    lm_gpi *g = reinterpret_cast<lm_gpi *>(lm_a_kit::put(e.l, e.c, LM_BLK_GPI));
    g->refPoint[0] = 1;
    lm_a_kit::split(e.l, e.c, 0, 4);
    int audio = 0;
    struct Row {
        const char *what;
        FN_LM_WRITETOEXTRA w;
        uint8_t *blk;
    };
    const Row rows[] = {
        {"A row", lm_ARowExtraOut, raw(a)},
        {"B row", lm_BRowExtraOut, raw(bb)},
        {"C row", lm_CRowExtraOut, raw(c)},
        {"note", lm_NoteExtraOut, lm_GetBlockInEdit(e.l, e.head(), LM_BLK_NOTE)},
        {"split", lm_SplitExtraOut, lm_GetBlockInEdit(e.l, e.head(), LM_BLK_SPLIT)},
    };
    for (const Row &r : rows) {
        // The error state of a stream persists, so it is cleared before each writer. Otherwise the
        // -1 could stem from the failure of the row before.
        std::clearerr(f);
        EXPECT_EQ(r.w(f, r.blk, e.l, e.head(), &audio), -1) << r.what;
    }
    std::clearerr(f);
    EXPECT_EQ(lm_WriteGPIToExtra(e.head(), e.l, f), -1);
    std::fclose(f);
}
