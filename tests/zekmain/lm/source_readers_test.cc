// Extended EDL source-row readers: X, Y and Z Source lines read field by
// field into the basis block and the rolls of a one-edit list image.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/edl_c_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

using edl_c_kit::Edit;
using edl_c_kit::kHour;
using edl_c_kit::kSec;
using edl_c_kit::Line;

namespace {

// Expected times in these tests are counted in fields, so a frame number in a line counts double:
// "-00:05" is 5 frames and reads back as -10.
constexpr int32_t kFrame = 2;  // fields per frame

// Field count of HH:MM:SS:FF, 30-frame non-drop.
constexpr int32_t tc(int h, int m, int s, int f) { return ((h * 60 + m) * 60 + s) * kSec + f * kFrame; }

// Builds a plain cut with columns counted from 1. The recorder times are parameters because the
// character before the frames chooses the timecode type. Tests overwrite single columns
// afterwards, so a later at() on the same column wins.
Line x_line(const char *rec = "01:00:00.00", const char *recOut = "01:00:10.00") {
    Line l;
    l.at(1, "0001").at(6, "A___").at(13, "VA1A2").at(19, "C").at(33, "00:10:00.00").at(45, "00:10:10.00")
        .at(57, rec).at(69, recOut);
    return l;
}

// The edit starts with timecode type 0, which means unset, so the 1 expected in the basis has to
// come from the '.' in the recorder times.
TEST(XSource, FieldsOfAFullLine) {
    Edit e(0);
    Line l = x_line();
    // Channel marks sit in fixed two-character slots: the gap in "A5  A7" is the A6 slot, so bit 8
    // of editMode stays clear while bits 7 and 9 are set. "DM+050" is stored as 500, a speed in
    // tenths of a percent.
    l.at(86, "DM+050").at(95, "A3A4").at(111, "A5  A7").at(120, "RM").at(123, "Ps").at(126, "AS").at(130, "F21");
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 1);
    const lm_basis *b = e.basis();
    const lm_aroll *a = e.as<lm_aroll>(LM_BLK_AROLL);
    ASSERT_NE(a, nullptr);
    // Both columns are int64_t, so members of different width and signedness can share one table,
    // and a failure prints a number together with the field name.
    struct Row {
        const char *field;
        int64_t got, want;
    } rows[] = {
        {"editNumber", b->editNumber, 1},
        {"tcType from '.'", b->tcType, 1},
        {"editMode", b->editMode, (7u << 2) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 9)},
        {"effectType", b->effectType, 1},
        {"inpoint", b->inpoint, tc(1, 0, 0, 0)},
        {"outpoint", b->outpoint, tc(1, 0, 10, 0)},
        {"recorderTimeInpoint", a->recorderTimeInpoint, tc(1, 0, 0, 0)},
        {"recorderTimeOutpoint", a->recorderTimeOutpoint, tc(1, 0, 10, 0)},
        {"arollTimeInpoint", a->arollTimeInpoint, tc(0, 10, 0, 0)},
        {"arollTimeOutpoint", a->arollTimeOutpoint, tc(0, 10, 10, 0)},
        {"arollTcType", a->arollTcType, 1},
        {"arollSpeedFlag", a->arollSpeedFlag, 1},
        {"arollSpeed", a->arollSpeed, 500},
        {"basis masterSub", b->masterSub, 1},
        {"aroll masterSub", a->masterSub, 0x82},
        {"iAudio", e.audio, LM_BLK_AROLL},
        {"basis fieldType", b->fieldType, 1},
        {"aroll fieldType", a->fieldType, 1},
    };
    for (const Row &r : rows) EXPECT_EQ(r.got, r.want) << r.field;
    EXPECT_STREQ(a->t.reelName, "A___");
    // The two blocks are the basis and the A roll. A blank split column must not add a split
    // block.
    EXPECT_EQ(e.nBlock, 2);
}

// Bit 2 is video and audio channel n is bit n + 2, so "A2" is 4 << 2 = 16 and "VA1A2" is 4 + 8 +
// 16 = 28. The two assemble modes use the values 1 and 2 below those bits.
TEST(XSource, EditModeTexts) {
    struct Row {
        const char *text;
        uint32_t mode;
    } rows[] = {
        {"ASSY1", 1}, {"ASMBL", 2}, {"V", 1u << 2}, {"A1", 2u << 2}, {"VA1", 3u << 2}, {"A2", 4u << 2},
        {"VA1A2", 7u << 2},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.text);
        Edit e;
        Line l = x_line();
        // The five blanks wipe the "VA1A2" of x_line first. Without them "V" would leave the
        // column unchanged and "A1" would leave "A11A2".
        l.at(13, "     ").at(13, r.text);
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 1);
        EXPECT_EQ(e.basis()->editMode, r.mode);
    }
}

TEST(XSource, EditNumberAboveLimitFails) {
    Edit e;
    Line l = x_line();
    // The fifth digit fills the blank in column 5, so the number runs straight into the reel name
    // in column 6. The refusal has to come before an A roll block is made.
    l.at(1, "10000");
    EXPECT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 0);
    EXPECT_EQ(e.block(LM_BLK_AROLL), nullptr);
}

// A five-digit number with a blank after it: the four-wide number column
// would make 10000 read as 1000; every source-row reader of an X line refuses it.
TEST(XSource, FiveDigitEditNumberIsNotCutToFour) {
    struct Row {
        const char *what;
        FN_LM_READFROMEXTRA reader;
    } rows[] = {
        {"extended", lm_in_XSource_NKF6434},
        {"first generation", lm_XSource_ExtraIn},
        {"dialect", lm_in_XSource_XJL2744},
        {"older dialect", lm_ExtraIn2744_XSource},
    };
    // The line is spelled out as raw text because the reel name has to start one column later,
    // leaving a blank after the fifth digit. The three bytes at the end are the line end that
    // closes a row.
    const std::string line =
        "10000 A___  VA1A2 C           00:10:00.00 00:10:10.00 01:00:00.00 01:00:10.00\r\n\x0f";
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // A new Edit for each reader keeps a block or number left by one reader from hiding or
        // causing the result of the next.
        Edit e;
        EXPECT_EQ(e.run(r.reader, line), 0);
        EXPECT_EQ(e.block(LM_BLK_AROLL), nullptr);
        EXPECT_EQ(e.basis()->editNumber, 0);
    }
    // The same line numbered 9999 loads.
    std::string ok = line;
    // "9999 " is as long as "10000", so no other column moves. That the line now loads shows that
    // the number alone caused the refusals above.
    ok.replace(0, 5, "9999 ");
    Edit e;
    EXPECT_EQ(e.run(lm_in_XSource_NKF6434, ok), 1);
    EXPECT_EQ(e.basis()->editNumber, 9999);
}

// The separator of the recorder times picks type 1 for '.', 2 for ',' and 3 for ':'. Types 1 and 2
// may replace each other from line to line, while a list already at type 4 keeps it although the
// line shows '.'.
TEST(XSource, TimecodeTypes) {
    struct Row {
        const char *what;
        uint8_t before;
        const char *rec, *recOut;
        uint8_t after;
    } rows[] = {
        {"unset, ','", 0, "01:00:00,00", "01:00:10,00", 2},
        {"unset, ':'", 0, "01:00:00:00", "01:00:10:00", 3},
        {"type 1 follows ','", 1, "01:00:00,00", "01:00:10,00", 2},
        {"type 2 follows '.'", 2, "01:00:00.00", "01:00:10.00", 1},
        {"25 frames stays with ':'", 3, "01:00:00:00", "01:00:10:00", 3},
        {"24 frames stays", 4, "01:00:00.00", "01:00:10.00", 4},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e(r.before);
        Line l = x_line(r.rec, r.recOut);
        // A list preset to type 3 gets ':' in the source times as well, so the whole line agrees
        // with its type.
        if (r.before == 3) l.at(33, "00:10:00:00").at(45, "00:10:10:00");
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 1);
        EXPECT_EQ(e.basis()->tcType, r.after);
        const lm_aroll *a = e.as<lm_aroll>(LM_BLK_AROLL);
        // The source times of x_line use '.', so the roll gets type 1 even where the recorder
        // times make the basis type 2. With types 3 and 4 the roll follows the basis. The unary
        // plus passes a promoted copy, so EXPECT_EQ binds no reference to the struct member.
        EXPECT_EQ(+a->arollTcType, r.after == 2 || r.after == 1 ? 1 : r.after);
    }
}

TEST(XSource, SplitInColumn) {
    Edit e;
    Line l = x_line();
    l.at(26, "-00:05");
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 1);
    const lm_split *s = e.as<lm_split>(LM_BLK_SPLIT);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(+s->splitInpoint, -10);
    // The X line creates the split block as well as the A roll, and the split takes the earlier
    // slot in the block table.
    EXPECT_EQ(+e.head->blockType[1], LM_BLK_SPLIT);
    EXPECT_EQ(+e.head->blockType[2], LM_BLK_AROLL);
}

// A split block from a SPLIT-OUT line only, with a blank split column: the
// split-in stays 0 and the split-out is converted to fields.
TEST(XSource, SplitOutLineOnly) {
    Edit e;
    // The split line is read before the X row it belongs to. The values are checked after that
    // row, because it is the row that finishes them.
    ASSERT_EQ(e.run(lm_in_Split, Line(53).at(1, "SPLIT-OUT").at(11, "ALL=+00:10").read()), 1);
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x_line().read()), 1);
    const lm_split *s = e.as<lm_split>(LM_BLK_SPLIT);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(+s->splitInpoint, 0);
    EXPECT_EQ(+s->splitOutpoint, 10 * kFrame);
}

// Per-channel splits keep their own arrays, with CH1 at index 0, and are also reduced to one pair
// in the split block. In fields, -00:05 and -00:02 become -10 and -4, and +00:03 and +00:01 become
// 6 and 2.
TEST(XSource, ChannelSplitsConverted) {
    Edit e;
    ASSERT_EQ(e.run(lm_in_Split, Line(53).at(1, "SPLIT-IN").at(11, "CH1=-00:05").at(22, "CH2=-00:02").read()), 1);
    ASSERT_EQ(e.run(lm_in_Split, Line(53).at(1, "SPLIT-OUT").at(11, "CH1=+00:03").at(22, "CH2=+00:01").read()), 1);
    Line l = x_line();
    // The mode is written with a blank in the video position, so the edit records A1 and A2
    // without picture. The split-in column repeats the CH1 value, so both sources agree on -10.
    l.at(13, "     ").at(13, " A1A2").at(26, "-00:05");
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, l.read()), 1);
    const int32_t *in = e.as<int32_t>(LM_BLK_MULTI_IN);
    const int32_t *out = e.as<int32_t>(LM_BLK_MULTI_OUT);
    const lm_split *s = e.as<lm_split>(LM_BLK_SPLIT);
    ASSERT_TRUE(in && out && s);
    EXPECT_EQ(in[0], -10);
    EXPECT_EQ(in[1], -4);
    EXPECT_EQ(out[0], 6);
    EXPECT_EQ(out[1], 2);
    EXPECT_EQ(+s->splitInpoint, -10);  // the smallest split-in of A1, A2
    EXPECT_EQ(+s->splitOutpoint, 6);   // the largest split-out
}

// Builds the second row of an edit, with the same edit number and recorder times as x_line but
// another reel and source times at 20 minutes, so a value taken from the wrong row shows up.
Line y_line(const char *type, const char *pattern, const char *trans) {
    Line l;
    l.at(1, "0001").at(6, "B___").at(13, "VA1A2").at(19, type).at(33, "00:20:00.00").at(45, "00:20:10.00")
        .at(57, "01:00:00.00").at(69, "01:00:10.00");
    // An empty pattern or transition is not written, which leaves the column as a new Line has it.
    if (pattern[0] != 0) l.at(22, pattern);
    if (trans[0] != 0) l.at(27, trans);
    return l;
}

// Transition lengths become fields: "01:00" is one second or 60, and "00:15" is 15 frames or 30.
// Pattern digits are read as hexadecimal, so "0012" is 0x12, which is 18 and not 12. NAM and SMX
// turn a dissolve, effect 2, into effects 5 and 4.
TEST(YSource, Transitions) {
    struct Row {
        const char *what;
        const char *type, *pattern, *trans, *type2;
        uint8_t eff;
        uint16_t pat;
        int32_t rate;
        uint8_t dir;
    } rows[] = {
        {"dissolve", "D", "", "01:00", "", 2, 0, 60, 0},
        {"wipe", "W", "0012", "00:15", "", 3, 0x12, 30, 0},
        {"wipe reverse", "W", "0012", "00:15", "REV", 3, 0x12, 30, 1},
        {"wipe, pattern with hexadecimal letters", "W", "00ab", "00:15", "", 3, 0xab, 30, 0},
        {"wipe, pattern of letters only", "W", "abcd", "00:15", "REV", 3, 0xabcd, 30, 1},
        {"non-additive mix", "D", "", "02:00", "NAM", 5, 0, 120, 0},
        {"super mix", "D", "", "02:00", "SMX", 4, 0, 120, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e;
        // The X row has to come first: it sets up the edit and its A roll, and the Y row then adds
        // the B roll and the transition to that same edit.
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x_line().read()), 1);
        Line y = y_line(r.type, r.pattern, r.trans);
        if (r.type2[0] != 0) y.at(102, r.type2);
        y.at(123, "PM");
        ASSERT_EQ(e.run(lm_in_YSource_NKF6434, y.read()), 1);
        const lm_basis *b = e.basis();
        const lm_broll *br = e.as<lm_broll>(LM_BLK_BROLL);
        ASSERT_NE(br, nullptr);
        EXPECT_EQ(+b->effectType, r.eff);
        EXPECT_EQ(+b->wipePatternNumber, r.pat);
        EXPECT_EQ(+b->transitionRate, r.rate);
        EXPECT_EQ(+b->wipeDirection, r.dir);
        EXPECT_EQ(+br->brollTimeInpoint, tc(0, 20, 0, 0));
        EXPECT_EQ(+br->brollTimeOutpoint, tc(0, 20, 10, 0));
        EXPECT_EQ(+br->recorderTimeInpoint, tc(1, 0, 0, 0));
        EXPECT_EQ(+b->outpoint, tc(1, 0, 10, 0));
        EXPECT_EQ(+br->masterSub, 1);
        EXPECT_STREQ(br->t.reelName, "B___");
        // With no "DM" mark on the line the B roll gets 1000, which is 100.0 percent, and the flag
        // stays 0 to show that no speed was given.
        EXPECT_EQ(+br->brollSpeed, 1000);
        EXPECT_EQ(+br->brollSpeedFlag, 0);
    }
}

// "KBF" on the X line and "KO" with a one-second transition on the Y line:
// a KEY FADE OUT whose A roll recorder out-point comes back by one second
// and whose play out-point comes back by the transition at the A roll's
// speed, for speeds inside and outside -999..999.
TEST(YSource, KeyFadeOutUndoesExtension) {
    // The expected shift is 60 fields * 1000 / speed: 500 gives 120, 2000 gives 30, and -500 gives
    // -120, which moves the out-point forward. In the last row no speed is set and the play
    // out-point is expected to stay.
    struct Row {
        int32_t speed;
        int32_t back;  // fields the play out-point moves back
    } rows[] = {{500, 120}, {-500, -120}, {1000, 60}, {2000, 30}, {0, 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.speed);
        Edit e;
        if (r.speed != 0) {
            e.speed.speedFlag = 1;
            e.speed.speed = r.speed;
        }
        Line x = x_line();
        // The later source out-point, 00:10:20, is the value the shift is taken from. For speed
        // 500 the result is 00:10:20 less two seconds, or 00:10:18.
        x.at(19, "KBF").at(23, "99").at(45, "00:10:20.00");
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x.read()), 1);
        Line y = y_line("KO", "0080", "01:00");
        ASSERT_EQ(e.run(lm_in_YSource_NKF6434, y.read()), 1);
        const lm_basis *b = e.basis();
        const lm_aroll *a = e.as<lm_aroll>(LM_BLK_AROLL);
        EXPECT_EQ(+b->effectType, 7);
        EXPECT_EQ(+b->key_type, 11);
        EXPECT_EQ(+b->transitionRate, kSec);
        EXPECT_EQ(+b->wipePatternNumber, 0);
        EXPECT_EQ(+b->transition_mode, 1);
        EXPECT_EQ(+b->transition_lever, 1);
        EXPECT_EQ(+a->recorderTimeOutpoint, tc(1, 0, 9, 0));
        EXPECT_EQ(+a->arollTimeOutpoint, tc(0, 10, 20, 0) - r.back);
        EXPECT_EQ(+b->outpoint, tc(1, 0, 10, 0));  // a key line leaves the basis out-point
    }
}

// The key type comes from both rows together: KB or KBF on the X line, then KI or KO, the
// transition length, the pattern and the NAM or SMX mark on the Y line. A zero length makes a cut.
// Pattern 0080 is stored as 0 and gives no wipe, while 0005 gives a wipe with pattern 5.
TEST(YSource, KeyTypes) {
    struct Row {
        const char *what;
        const char *x, *y, *pattern, *trans, *type2;
        uint8_t keyType;
        uint16_t pat;
    } rows[] = {
        {"cut in", "KB", "KI", "0080", "00:00", "", 0, 0},
        {"mix in", "KB", "KI", "0080", "00:10", "", 1, 0},
        {"non-additive in", "KB", "KI", "0080", "00:10", "NAM", 2, 0},
        {"super mix in", "KB", "KI", "0080", "00:10", "SMX", 3, 0},
        {"wipe in", "KB", "KI", "0005", "00:10", "", 4, 5},
        {"fade in", "KBF", "KI", "0080", "00:10", "", 5, 0},
        {"cut out", "KB", "KO", "0080", "00:00", "", 6, 0},
        {"mix out", "KB", "KO", "0080", "00:10", "", 7, 0},
        {"wipe out", "KB", "KO", "0005", "00:10", "", 10, 5},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e;
        Line x = x_line();
        x.at(19, r.x).at(23, "99");
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x.read()), 1);
        Line y = y_line(r.y, r.pattern, r.trans);
        if (r.type2[0] != 0) y.at(102, r.type2);
        ASSERT_EQ(e.run(lm_in_YSource_NKF6434, y.read()), 1);
        EXPECT_EQ(e.basis()->effectType, 7);
        EXPECT_EQ(e.basis()->key_type, r.keyType);
        EXPECT_EQ(e.basis()->wipePatternNumber, r.pat);
    }
}

TEST(YSource, KeyDelayFromRecorderInPoints) {
    Edit e;
    Line x = x_line();
    x.at(19, "KB").at(23, "99");
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x.read()), 1);
    Line y = y_line("KI", "0080", "00:10");
    // The delay is the Y row's recorder in-point less that of the X row: 01:00:02 - 01:00:00 is
    // two seconds, or 120 fields.
    y.at(57, "01:00:02.00");
    ASSERT_EQ(e.run(lm_in_YSource_NKF6434, y.read()), 1);
    EXPECT_EQ(e.basis()->key_delay, 2 * kSec);
}

// On the B roll F21, F12 and F22 are stored as 1, 2 and 3. For a dissolve the basis receives bit 1
// of that value, so F22 gives 2 and F21 gives 0. For a key the basis is left at 0.
TEST(YSource, FieldEditingAndAudioSource) {
    struct Row {
        const char *what;
        const char *type, *trans, *field;
        uint8_t bField, basisField;
    } rows[] = {
        {"dissolve F22", "D", "01:00", "F22", 3, 2},
        {"dissolve F21", "D", "01:00", "F21", 1, 0},
        {"dissolve F12", "D", "01:00", "F12", 2, 2},
        {"key F12", "KI", "00:10", "F12", 2, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e;
        Line x = x_line();
        if (r.type[0] == 'K') x.at(19, "KB").at(23, "99");
        ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x.read()), 1);
        // An X row without a field mark leaves the basis at 0, so whatever is found there later
        // was put in by the Y row.
        EXPECT_EQ(+e.basis()->fieldType, 0);
        Line y = y_line(r.type, r.type[0] == 'K' ? "0080" : "", r.trans);
        y.at(126, "AS").at(130, r.field);
        ASSERT_EQ(e.run(lm_in_YSource_NKF6434, y.read()), 1);
        EXPECT_EQ(+e.as<lm_broll>(LM_BLK_BROLL)->fieldType, r.bField);
        EXPECT_EQ(+e.basis()->fieldType, r.basisField);
        EXPECT_EQ(e.audio, LM_BLK_BROLL);
    }
}

Line z_line(const char *reel);

// A Z row has no transition type, pattern or length, so those columns are not written. The reel is
// a parameter because tests read several Z rows into one edit.
Line z_line(const char *reel) {
    Line l;
    l.at(1, "0001").at(6, reel).at(13, "VA1A2").at(33, "00:30:00.00").at(45, "00:30:10.00")
        .at(57, "01:00:00.00").at(69, "01:00:10.00");
    return l;
}

// Each Z line uses up one C roll number, even when "AS" turns it into the audio roll. The first
// line is stored as the audio block, so LM_BLK_CROLL stays empty, the second becomes LM_BLK_CROLL
// + 1, and iSN ends two above its start.
TEST(ZSource, CRollsAndAudioRoll) {
    Edit e;
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x_line().read()), 1);
    Line z1 = z_line("C1__");
    // On a Z row "AS" stands in column 130. On the X and Y rows it is in column 126, and column
    // 130 holds the field mark.
    z1.at(130, "AS");
    ASSERT_EQ(e.run(lm_in_ZSource_NKF6434, z1.read()), 1);
    Line z2 = z_line("C2__");
    z2.at(86, "DM-025").at(123, "Pm");
    ASSERT_EQ(e.run(lm_in_ZSource_NKF6434, z2.read()), 1);
    const lm_audio *au = e.as<lm_audio>(LM_BLK_AUDIO);
    const lm_croll *c = e.as<lm_croll>(LM_BLK_CROLL + 1);
    ASSERT_NE(au, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(e.block(LM_BLK_CROLL), nullptr);
    EXPECT_STREQ(au->t.reelName, "C1__");
    EXPECT_STREQ(c->t.reelName, "C2__");
    EXPECT_EQ(+c->crollTimeInpoint, tc(0, 30, 0, 0));
    EXPECT_EQ(+c->crollTimeOutpoint, tc(0, 30, 10, 0));
    EXPECT_EQ(+c->crollSpeedFlag, 1);
    EXPECT_EQ(+c->crollSpeed, -250);
    EXPECT_EQ(+c->masterSub, 0x81);
    EXPECT_EQ(e.iSN, LM_BLK_CROLL + 2);
    EXPECT_EQ(e.basis()->inpoint, tc(1, 0, 0, 0));
}

// C roll types end at 0x2248: a line that would make a further one is refused.
TEST(ZSource, CRollsBeyondTheLastTypeRefused) {
    Edit e;
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x_line().read()), 1);
    // Setting the counter directly puts the edit in the state that a full run of Z lines would
    // leave, without reading them.
    e.iSN = LM_BLK_CROLL + LM_CROLL_MAX;
    EXPECT_EQ(e.run(lm_in_ZSource_NKF6434, z_line("C9__").read()), 0);
    // The refused line must add nothing: the basis and the A roll from the X row are still the two
    // blocks in the image.
    EXPECT_EQ(e.nBlock, 2);
}

// A SPEED line is held until the next source row takes it. "+25.0" reaches the A roll as 250 with
// its flag set, and the Z row that follows is back at 1000 with flag 0.
TEST(SourceRows, SpeedLineGoesToTheNextRowOnly) {
    Edit e;
    ASSERT_EQ(e.run(lm_in_Speed, Line(21).at(1, "SPEED").at(7, "VAR").at(12, "+25.0").read()), 1);
    ASSERT_EQ(e.run(lm_in_XSource_NKF6434, x_line().read()), 1);
    ASSERT_EQ(e.run(lm_in_ZSource_NKF6434, z_line("C1__").read()), 1);
    EXPECT_EQ(+e.as<lm_aroll>(LM_BLK_AROLL)->arollSpeed, 250);
    EXPECT_EQ(+e.as<lm_aroll>(LM_BLK_AROLL)->arollSpeedFlag, 1);
    EXPECT_EQ(+e.as<lm_croll>(LM_BLK_CROLL)->crollSpeed, 1000);
    EXPECT_EQ(+e.as<lm_croll>(LM_BLK_CROLL)->crollSpeedFlag, 0);
}

}  // namespace
