// Texts of the EDL scroll lines: the fields of the source lines, the fixed
// lines, notes, reel and file lines, the line counts of an edit, and
// damaged records that never reach past a line's buffer.
#include "tests/zekmain/support/scrl_kit.h"

namespace scrl_kit {
namespace {

// Line builds read globals besides the record they get: the frame rate, the master reel and the
// switch for file names. SetUp puts these into a known state and TearDown undoes it, or one test's
// rate would leak into the next.
class ScrollLines : public ::testing::Test {
protected:
    int saved_rate_ = 0;
    void SetUp() override {
        saved_rate_ = g_zek_frame_rate;
        g_zek_frame_rate = TC_TYPE_30ND;
        clr_scroll_data();
        // Written after the clear, the order the both-ways test repeats when it clears halfway. A
        // record whose recorder reel differs from this name gets an extra reel line, which would
        // shift the expected counts.
        std::strcpy(sb()->reel, "RL00");
    }
    void TearDown() override {
        clr_scroll_data();
        g_zek_frame_rate = saved_rate_;
    }
};

// Visible columns a..b (inclusive) of a line.
std::string cols(const std::string &vis, size_t a, size_t b) { return vis.substr(a, b - a + 1); }

// Fixes the layout the other tests index into: number 0-4, recorded mark 5-6, reel 7-12, mode
// 13-23, learn mark 24, effect 25-27, split or transition 28-42, then four timecodes of 11
// columns, two blanks apart, from 43, 56, 69 and 82. A field that changes its width moves the
// fields after it.
TEST_F(ScrollLines, CutARollLineColumnByColumn) {
    SCRL_DATA r = cut_record(12);
    r.edt_tag = SCRL_TAG_RECORDED;
    // This text keeps the font switches, shown as ^ and a digit, so its offsets run ahead of the
    // visible columns. The 17 blanks after C are the last two of the effect field and the 15 of
    // the empty split field.
    const std::string text = src_text(r, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(text, "^3 0012^0^3R ^0RL01   V1         C" + std::string(17, ' ') +
                        "00:00:16.20  00:00:26.20  10:00:00.00  10:00:10.00");
    DSP_SCRL_MSG m{};
    disp_scrl_make_src(&m, &r, DSP_SCRL_MSG_TYP_ARL, 0, 11);
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(m.pos, 11);
    const std::string vis = visible(m.buf);
    EXPECT_EQ(vis.size(), 93u) << "no speed: the line ends after the record out point";
    EXPECT_EQ(cols(vis, 0, 4), " 0012");
    EXPECT_EQ(cols(vis, 5, 6), "R ");
    EXPECT_EQ(cols(vis, 7, 12), "RL01  ");
    EXPECT_EQ(cols(vis, 13, 23), " V1        ");
    EXPECT_EQ(cols(vis, 24, 24), " ");
    EXPECT_EQ(cols(vis, 25, 27), "C  ");
    EXPECT_EQ(cols(vis, 28, 42), std::string(15, ' '));
    EXPECT_EQ(cols(vis, 43, 53), "00:00:16.20");
    EXPECT_EQ(cols(vis, 56, 66), "00:00:26.20");
    EXPECT_EQ(cols(vis, 69, 79), "10:00:00.00");
    EXPECT_EQ(cols(vis, 82, 92), "10:00:10.00");
}

// Tag bits 23 to 30 put "!" into column 24 of the A-roll line; bit 22, the neighbour below, leaves
// it blank. The B-roll line of the same record keeps the column blank, so the later columns line
// up in both.
TEST_F(ScrollLines, LearnMarkOnlyOnTheARollLine) {
    SCRL_DATA r = cut_record(1);
    r.eff_type = 2;
    std::strcpy(r.broll.reel, "RL02");
    for (uint32_t bit = 23; bit <= 31; bit++) {
        r.edt_tag = 1u << bit;
        if (bit == 31) continue;  // a folded run has no source line
        EXPECT_EQ(cols(src_vis(r, DSP_SCRL_MSG_TYP_ARL), 24, 24), "!") << bit;
        EXPECT_EQ(cols(src_vis(r, DSP_SCRL_MSG_TYP_BRL), 24, 24), " ") << bit;
    }
    r.edt_tag = 1u << 22;
    EXPECT_EQ(cols(src_vis(r, DSP_SCRL_MSG_TYP_ARL), 24, 24), " ");
}

// Four digits fit, so larger numbers keep their last four: 12345 shows 2345 and 65535 shows 5535.
// Tag bit 0 switches the field to font 3, while tag 2 leaves it in font 0.
TEST_F(ScrollLines, EditNumberField) {
    struct Row {
        uint16_t num;
        uint32_t tag;
        const char *field;
    } rows[] = {{1, 0, "^0 0001^0"}, {9999, 1, "^3 9999^0"}, {42, 2, "^0 0042^0"}, {12345, 0, "^0 2345^0"},
                {65535, 1, "^3 5535^0"}};
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(r.num);
        d.edt_tag = r.tag;
        EXPECT_EQ(src_text(d, DSP_SCRL_MSG_TYP_AUD).substr(0, 9), r.field) << r.num;
        DSP_SCRL_MSG m{};
        disp_scrl_make_file(&m, &d, DSP_SCRL_MSG_TYP_ARF, 0, 0);
        EXPECT_EQ(shown(m.buf).substr(0, 9), r.field) << r.num;
    }
}

// Bit 0 gives ASSY1 and wins over bit 1 (mode 3), bit 1 alone gives ASMBL, bit 2 gives V. Bits 3
// to 10 put the digits 1 to 8 at fixed places, so bits 3, 5 and 10 read "1 3    8" with the gaps
// kept. Bits 11 and 18 show A in the last column; bit 19 no longer does.
TEST_F(ScrollLines, EditModeField) {
    struct Row {
        uint32_t mode;
        const char *field;
    } rows[] = {
        {0x1, " ASSY1     "},
        {0x3, " ASSY1     "},
        {0x2, " ASMBL     "},
        {0x4, " V         "},
        {0x4 | (1u << 3) | (1u << 5) | (1u << 10), " V1 3    8 "},
        {(1u << 3) | (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9) | (1u << 10),
         "  12345678 "},
        {0x4 | (1u << 11), " V        ^2A^0"},
        {1u << 18, "          ^2A^0"},
        {1u << 19, "           "},
        {0, "           "},
    };
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(5);
        d.edt_mode = r.mode;
        // Offset 17 is the number field with its switches (9), the recorded mark (2) and the reel
        // (6). The compared length follows the expected string, because a field with "^2A^0" has
        // 15 characters instead of 11.
        EXPECT_EQ(src_text(d, DSP_SCRL_MSG_TYP_CRL).substr(17, std::strlen(r.field)), r.field) << std::hex << r.mode;
    }
}

// For effects 0 to 5 the A-roll line shows C and the B-roll line tells them apart. In effect 7 the
// key type decides two things independently, the F on the A-roll line and KI or KO on the B-roll
// line: key 5 gives KBF with KI, key 6 KB with KO, key 11 KBF with KO. Effect 9 reads like effect
// 0.
TEST_F(ScrollLines, EffectFieldOfTheARollAndBRollLines) {
    struct Row {
        uint8_t eff, key;
        const char *a, *b;
    } rows[] = {
        {0, 0, "C  ", "   "},  {1, 0, "C  ", "C  "},  {2, 0, "C  ", "D  "},  {3, 0, "C  ", "W  "},
        {4, 0, "C  ", "D  "},  {5, 0, "C  ", "D  "},  {6, 0, "FM ", "FM "},  {7, 0, "KB ", "KI "},
        {7, 5, "KBF", "KI "},  {7, 11, "KBF", "KO "}, {7, 6, "KB ", "KO "},  {7, 1, "KB ", "KI "},
        {9, 0, "C  ", "   "},
    };
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(5);
        d.eff_type = r.eff;
        d.key_typ = r.key;
        EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_ARL), 25, 27), r.a) << int(r.eff) << "/" << int(r.key);
        EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_BRL), 25, 27), r.b) << int(r.eff) << "/" << int(r.key);
        EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_CRL), 25, 42), std::string(18, ' '));
    }
}

// Pattern numbers show their hex digits, 0x0123 as 0123, and R marks direction 1. Rates count half
// frames: 4 shows 00:02 and 1 rounds down to 00:00. Keys 0 and 6 show 00:00 even for a rate of 60,
// which is 30 frames, while keys 1 and 11 show their rate. Key 12 and effects 1 and 6 leave the
// field blank.
TEST_F(ScrollLines, TransitionFieldOfTheBRollLine) {
    struct Row {
        uint8_t eff, key;
        int32_t rate;
        uint16_t ptrn;
        uint8_t dir;
        const char *field;
    } rows[] = {
        {3, 0, 20 * kFrame, 0x0123, 1, "  0123R  00:20 "},
        {3, 0, 90 * kFrame, 0x0123, 0, "  0123   03:00 "},
        {2, 0, 30 * kFrame, 0, 0, "         01:00 "},
        {4, 0, 1, 0, 0, "         00:00 "},
        {5, 0, 2 * kFrame, 0, 0, "         00:02 "},
        {7, 6, 60, 0, 0, "  MIX    00:00 "},
        {7, 0, 60, 0, 0, "  MIX    00:00 "},
        {7, 1, 10 * kFrame, 0, 0, "  MIX    00:10 "},
        {7, 11, 10 * kFrame, 0, 0, "  MIX    00:10 "},
        {7, 2, 4, 0, 0, "  NAM    00:02 "},
        {7, 9, 4, 0, 0, "  S-MIX  00:02 "},
        {7, 10, 4, 0x9999, 1, "  9999R  00:02 "},
        {7, 12, 4, 0, 0, "               "},
        {6, 0, 4, 0, 0, "               "},
        {1, 0, 4, 0, 0, "               "},
    };
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(5);
        d.eff_type = r.eff;
        d.key_typ = r.key;
        d.tran = {r.rate, r.ptrn, r.dir, 0};
        EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_BRL), 28, 42), r.field)
            << int(r.eff) << "/" << int(r.key);
    }
}

TEST_F(ScrollLines, DurationsShowSecondsAndFramesOfTheSystemRate) {
    SCRL_DATA d = cut_record(5);
    d.eff_type = 2;
    // 75 * 60 + 3 * 2 = 4506 half frames are 2253 frames, which is 75 seconds and 3 frames at 30
    // per second; 75 modulo 60 leaves 15.
    d.tran.rate = 75 * kSec + 3 * kFrame;  // 1:15:03, minutes not shown
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_BRL), 36, 41), " 15:03");
    g_zek_frame_rate = TC_TYPE_25;
    d.tran.rate = 51;  // 25 frames: one second and half a frame
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_BRL), 36, 41), " 01:00");
    g_zek_frame_rate = 9;  // no such rate: the digits stay blank
    // The colon goes too, but the field keeps its width, so the timecodes after it do not move.
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_BRL), 36, 41), "      ");
}

// Tag bit 1 picks the letter, A when set and V when clear. Types 1 and 3 show a signed offset,
// type 4 adds M in font 1, types 0 and 2 show nothing, and with neither side shown the letter goes
// as well. Offsets are half frames, so -20 reads -00:10. A side that is not shown is filled with
// blanks, which keeps the other one in place.
TEST_F(ScrollLines, SplitFieldOfTheARollLine) {
    struct Row {
        uint32_t tag;
        uint8_t in_type;
        int32_t in;
        uint8_t out_type;
        int32_t out;
        const char *field;
    } rows[] = {
        {0, 1, -15 * kFrame, 0, 0, "V-00:15        "},
        {0, 3, 15 * kFrame, 1, 2 * kSec, "V+00:15 +02:00 "},
        {2, 0, 0, 3, -kSec, "A       -01:00 "},
        {0, 4, -20, 4, 40, "V-00:10^1M^0+00:20^1M^0"},
        {0, 2, -20, 2, 40, "               "},
        {2, 2, -20, 0, 40, "               "},
    };
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(5);
        d.edt_tag = r.tag;
        d.split = {r.in_type, {}, r.in, r.out_type, {}, r.out};
        const std::string text = src_text(d, DSP_SCRL_MSG_TYP_ARL);
        // The split field starts after "^0 0005^0" (9), two blanks, reel (6),
        // mode (11), mark (1) and effect (3).
        EXPECT_EQ(text.substr(32, std::strlen(r.field)), r.field) << int(r.in_type) << "/" << int(r.out_type);
        // With both M marks the field is 23 characters of text, 8 of them in four switches, and
        // still takes 15 columns.
        EXPECT_EQ(visible(text.c_str()).substr(28, 15).size(), 15u);
    }
}

// Read as two rows of five, wkDspTyp holds the separator for a type and flag at 5 * flag + type:
// type 2 with the flag set is index 7, the semicolon.
TEST_F(ScrollLines, TimecodeSeparatorsByTypeAndFieldFlag) {
    const char seps[2][5] = {{'.', '.', ',', '.', '.'}, {':', ':', ';', ':', ':'}};
    EXPECT_STREQ(wkDspTyp, "..,..::;::");
    for (uint8_t type = 0; type <= 4; type++) {
        for (uint8_t flag = 0; flag <= 1; flag++) {
            SCRL_DATA d = cut_record(5);
            // The out time gets the opposite flag, so a line that used one flag for both times
            // would fail in either pass.
            d.aroll.src_time = {3 * kSec, 4 * kSec, type, flag, static_cast<uint8_t>(1 - flag), 0};
            const std::string vis = src_vis(d, DSP_SCRL_MSG_TYP_ARL);
            // Column 51 is 43 + 8, the separator before the frames of the in time; 64 is 56 + 8,
            // the same place in the out time.
            EXPECT_EQ(vis[51], seps[flag][type]) << int(type) << "/" << int(flag);
            EXPECT_EQ(vis[64], seps[1 - flag][type]) << int(type) << "/" << int(flag);
        }
    }
    // A damaged type shows blanks; a damaged flag counts as set.
    SCRL_DATA d = cut_record(5);
    d.aroll.src_time = {3 * kSec, 4 * kSec, 7, 0, 9, 0};
    const std::string vis = src_vis(d, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(cols(vis, 43, 53), std::string(11, ' '));
    // The type is made valid first, so that the out flag of 9 is the one damaged value left; it
    // gives the colon of a set flag.
    d.aroll.src_time.type = 1;
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_ARL), 56, 66), "00:00:04:00");
    // Drop frame and 25-frame counts.
    d.aroll.src_time = {2157840 + 2 * 60, 0, 2, 1, 0, 0};
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_ARL), 43, 53), "10:00:02;00");
    // 10 * 3600 * 25 = 900000 frames are 1800000 half frames, and 51 more hold 25 whole frames,
    // one second. The time's own type sets the count here, since the global rate is still 30.
    d.aroll.src_time = {1800000 + 51, 0, 3, 0, 0, 0};
    EXPECT_EQ(cols(src_vis(d, DSP_SCRL_MSG_TYP_ARL), 43, 53), "10:00:01.00");
}

// Speeds are in tenths, so -505 reads -050.5. Values stop at 999.9 either way, which keeps the
// field at 9 columns. INT32_MIN has no positive counterpart, so a plain negation of it would
// overflow. Types 0 and 3 add no field.
TEST_F(ScrollLines, SpeedField) {
    struct Row {
        uint8_t type;
        int32_t speed;
        const char *field;
    } rows[] = {{1, 1000, " DM+100.0"}, {2, -505, " PP-050.5"}, {1, 0, " DM+000.0"},    {1, 3, " DM+000.3"},
                {2, 99999, " PP+999.9"}, {1, INT32_MIN, " DM-999.9"}, {0, 1000, ""}, {3, 1000, ""}};
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(5);
        d.aroll.dmc = {r.speed, r.type, {}};
        d.audio.dmc = {r.speed, r.type, {}};
        std::strcpy(d.audio.reel, "RL13");
        const std::string a = src_vis(d, DSP_SCRL_MSG_TYP_ARL);
        const std::string au = src_vis(d, DSP_SCRL_MSG_TYP_AUD);
        // On a line of exactly 93 characters substr(93) gives an empty string, the value expected
        // without a speed; a shorter line would throw.
        EXPECT_EQ(a.substr(93), r.field) << r.speed;
        EXPECT_EQ(au.substr(93), r.field) << r.speed;
        EXPECT_LE(a.size(), 102u);
    }
}

TEST_F(ScrollLines, CRollAndAudioLinesUseTheEditsRecordTimes) {
    SCRL_DATA d = cut_record(7);
    std::strcpy(d.croll[2].reel, "RL05");
    d.croll[2].time = {4 * kSec, 5 * kSec, 1, 0, 0, 0};
    // One and two half frames, so a C-roll line that took the A-roll's record times would show
    // 00:00:00 from column 69 on instead of 10:00:00.
    d.aroll.rec_time = {1, 2, 1, 0, 0, 0};
    const std::string vis = src_vis(d, DSP_SCRL_MSG_TYP_CRL, 2);
    EXPECT_EQ(cols(vis, 7, 12), "RL05  ");
    EXPECT_EQ(cols(vis, 43, 53), "00:00:04.00");
    EXPECT_EQ(cols(vis, 56, 66), "00:00:05.00");
    EXPECT_EQ(cols(vis, 69, 79), "10:00:00.00");
    EXPECT_EQ(cols(vis, 82, 92), "10:00:10.00");
    DSP_SCRL_MSG m{};
    disp_scrl_make_src(&m, &d, DSP_SCRL_MSG_TYP_CRL, 2, 3);
    EXPECT_EQ(m.ofs, 2);
    EXPECT_EQ(m.pos, 3);
}

// While names are hidden, a reel with a file turns to font 3, the one hint that the file exists.
// With dspfil set the name has a line of its own and the reel stays plain. Text offset 11 is the
// number field (9) plus the recorded mark (2).
TEST_F(ScrollLines, ReelFieldMarksAnAttachedFileWhileFileNamesAreHidden) {
    SCRL_DATA d = cut_record(7);
    std::strcpy(d.aroll.file, "CLIP01.MXF");
    EXPECT_EQ(src_text(d, DSP_SCRL_MSG_TYP_ARL).substr(11, 10), "^3RL01  ^0");
    sb()->dspfil = 1;
    EXPECT_EQ(src_text(d, DSP_SCRL_MSG_TYP_ARL).substr(11, 6), "RL01  ");
    DSP_SCRL_MSG m{};
    disp_scrl_make_file(&m, &d, DSP_SCRL_MSG_TYP_ARF, 0, 6);
    EXPECT_EQ(shown(m.buf), "^0 0007^0  FILE=CLIP01.MXF");
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_ARF);
    EXPECT_EQ(m.ofs, 0);
    std::strcpy(d.croll[4].reel, "RL09");
    std::strcpy(d.croll[4].file, "C_FILE");
    disp_scrl_make_file(&m, &d, DSP_SCRL_MSG_TYP_CRF, 4, 6);
    EXPECT_EQ(shown(m.buf), "^0 0007^0  FILE=C_FILE");
    EXPECT_EQ(m.ofs, 4);
}

// A title line has 1 + 44 + 12 + 44 = 101 columns, the switches not counted. The top line belongs
// to no edit and carries position -1. An unknown type such as 99 becomes a CLR line.
TEST_F(ScrollLines, FixedLines) {
    DSP_SCRL_MSG m{};
    const std::string bar(44, 'a');
    disp_scrl_make_fixed(&m, DSP_SCRL_MSG_TYP_TOP);
    EXPECT_EQ(shown(m.buf), " ^2" + bar + "^0 TOP OF EDL ^2" + bar);
    EXPECT_EQ(disp_scrl_text_columns(m.buf), 101);
    EXPECT_EQ(m.pos, -1);
    disp_scrl_make_fixed(&m, DSP_SCRL_MSG_TYP_END);
    EXPECT_EQ(shown(m.buf), " ^2" + bar + "^0 END OF EDL ^2" + bar);
    disp_scrl_make_fixed(&m, DSP_SCRL_MSG_TYP_CLR);
    EXPECT_STREQ(m.buf, "");
    disp_scrl_make_inv(&m, 4, 9);
    EXPECT_STREQ(m.buf, " ----");
    EXPECT_EQ(m.pos, 4);
    EXPECT_EQ(m.ofs, 9);
    disp_scrl_make_fixed(&m, 99);
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_CLR);
}

// The reel is padded to six columns and follows the rule of the source lines: font 3 while a file
// is set but hidden, plain with FILE= after it once names are shown. The recorder line keeps FILE=
// even when the name is empty.
TEST_F(ScrollLines, MasterAndRecorderReelLines) {
    DSP_SCRL_MSG m{};
    std::strcpy(sb()->reel, "TAPE1");
    std::strcpy(sb()->file, "MASTER.MXF");
    disp_scrl_make_mst(&m);
    EXPECT_EQ(shown(m.buf), " MASTER RECORDER REEL ^3TAPE1 ^0");
    sb()->dspfil = 1;
    disp_scrl_make_mst(&m);
    EXPECT_EQ(shown(m.buf), " MASTER RECORDER REEL TAPE1  FILE=MASTER.MXF");
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_MST);
    SCRL_DATA d = cut_record(3);
    std::strcpy(d.rec.reel, "REC2");
    disp_scrl_make_reel(&m, &d, 2);
    EXPECT_EQ(shown(m.buf), " RECORDER REEL REC2   FILE=");
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_REC);
    EXPECT_EQ(m.pos, 2);
    sb()->dspfil = 0;
    disp_scrl_make_reel(&m, &d, 2);
    EXPECT_EQ(shown(m.buf), " RECORDER REEL REC2  ");
}

// The text starts after seven blanks and stops at 60 characters, so a row filled without a
// terminator is still cut. ofs holds the note index plus one.
TEST_F(ScrollLines, NoteLines) {
    SCRL_DATA d = cut_record(3);
    std::strcpy(d.note.data[0], "FIRST LINE");
    std::memset(d.note.data[1], 'N', 61);  // no terminator: 60 characters shown
    d.note.line = 2;
    DSP_SCRL_MSG m{};
    disp_scrl_make_note(&m, &d, 0, 2);
    EXPECT_EQ(shown(m.buf), "       FIRST LINE");
    EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_NOT);
    EXPECT_EQ(m.ofs, 1);
    disp_scrl_make_note(&m, &d, 1, 2);
    EXPECT_EQ(shown(m.buf), "       " + std::string(60, 'N'));
    EXPECT_EQ(m.ofs, 2);
}

// A B-roll line counts for effects 0, 2 and 3 but not for the cut, whose B file is ignored too. In
// "files" the A-roll, B-roll and audio bring a line and a file each (6), the C-roll three reels
// and one file (4), 10 together. Notes stop at 64, so 200 of them give 64 + 1 = 65.
TEST_F(ScrollLines, LineCounts) {
    struct Row {
        const char *what;
        void (*make)(SCRL_DATA &);
        int fil;
        DSP_SCRL_CNT cnt;  // invisible reel note aroll arfil broll brfil audio asfil croll crfil total
    } rows[] = {
        {"cut", [](SCRL_DATA &) {}, 0, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"mix", [](SCRL_DATA &d) { d.eff_type = 2; }, 0, {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 2}},
        {"default effect", [](SCRL_DATA &d) { d.eff_type = 0; }, 0, {0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 2}},
        {"recorder reel", [](SCRL_DATA &d) { std::strcpy(d.rec.reel, "OTHER"); }, 0,
         {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"recorder file hidden", [](SCRL_DATA &d) { std::strcpy(d.rec.file, "F"); }, 0,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"recorder file shown", [](SCRL_DATA &d) { std::strcpy(d.rec.file, "F"); }, 1,
         {0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"notes", [](SCRL_DATA &d) { d.note.line = 3; }, 0, {0, 0, 3, 1, 0, 0, 0, 0, 0, 0, 0, 4}},
        {"too many notes", [](SCRL_DATA &d) { d.note.line = 200; }, 0, {0, 0, 64, 1, 0, 0, 0, 0, 0, 0, 0, 65}},
        {"files",
         [](SCRL_DATA &d) {
             d.eff_type = 3;
             std::strcpy(d.aroll.file, "A");
             std::strcpy(d.broll.file, "B");
             std::strcpy(d.audio.reel, "AU");
             std::strcpy(d.audio.file, "C");
             std::strcpy(d.croll[0].reel, "C0");
             std::strcpy(d.croll[1].reel, "C1");
             std::strcpy(d.croll[1].file, "C1F");
             std::strcpy(d.croll[51].reel, "C51");
         },
         1, {0, 0, 0, 1, 1, 1, 1, 1, 1, 3, 1, 10}},
        {"files hidden",
         [](SCRL_DATA &d) {
             std::strcpy(d.aroll.file, "A");
             std::strcpy(d.broll.file, "B");
             std::strcpy(d.croll[1].reel, "C1");
             std::strcpy(d.croll[1].file, "C1F");
         },
         0, {0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 2}},
        {"cut with a B file", [](SCRL_DATA &d) { std::strcpy(d.broll.file, "B"); }, 1,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"hidden run", [](SCRL_DATA &d) { d.edt_tag = SCRL_TAG_INVISIBLE; d.note.line = 3; }, 1,
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Row &r : rows) {
        SCRL_DATA d = cut_record(3);
        r.make(d);
        sb()->dspfil = r.fil;
        // Starts with undefined contents and is compared as raw memory, so get_line_cnt has to
        // write the zero counts as well.
        DSP_SCRL_CNT c;
        get_line_cnt(&d, &c);
        EXPECT_EQ(std::memcmp(&c, &r.cnt, sizeof(c)), 0)
            << r.what << ": " << c.invisible << c.reel << c.note << c.aroll << c.arfil << c.broll << c.brfil << c.audio
            << c.asfil << c.croll << c.crfil << " total " << c.total;
    }
}

// The order is notes, recorder reel, A-roll and its file, B-roll, audio, then the C-roll slots,
// each with its file behind it. B-roll and audio have no file here and the empty slots are
// skipped. Both builders must leave this order in the ring, although make_rev_src is given the
// place of the last line.
TEST_F(ScrollLines, LinesOfOneEditInOrderBothWays) {
    SCRL_DATA d = cut_record(8);
    d.eff_type = 2;
    d.note.line = 2;
    std::strcpy(d.rec.reel, "OTHER");
    std::strcpy(d.aroll.file, "AF");
    std::strcpy(d.audio.reel, "AU");
    std::strcpy(d.croll[0].reel, "C0");
    std::strcpy(d.croll[0].file, "C0F");
    std::strcpy(d.croll[3].reel, "C3");
    sb()->dspfil = 1;
    DSP_SCRL_CNT c;
    get_line_cnt(&d, &c);
    const int want[] = {DSP_SCRL_MSG_TYP_NOT, DSP_SCRL_MSG_TYP_NOT, DSP_SCRL_MSG_TYP_REC, DSP_SCRL_MSG_TYP_ARL,
                        DSP_SCRL_MSG_TYP_ARF, DSP_SCRL_MSG_TYP_BRL, DSP_SCRL_MSG_TYP_AUD, DSP_SCRL_MSG_TYP_CRL,
                        DSP_SCRL_MSG_TYP_CRF, DSP_SCRL_MSG_TYP_CRL};
    EXPECT_EQ(c.total, 10);
    // Ten lines from index 60 run past the end of the 64-line ring and go on at its beginning. The
    // last three arguments are the start index, the room in lines and the position stored in pos.
    EXPECT_EQ(make_fwd_src(&c, &d, 60, 64, 7), 10);
    for (int k = 0; k < 10; k++) {
        EXPECT_EQ(ring_line(60 + k).typ, want[k]) << k;
        EXPECT_EQ(ring_line(60 + k).pos, 7) << k;
    }
    EXPECT_EQ(ring_line(60 + 9).ofs, 3) << "C-roll slot";
    EXPECT_EQ(ring_line(60 + 1).ofs, 2) << "note line + 1";
    // Blanks the ring, so that lines of the forward build cannot pass for those of the reverse
    // one.
    clr_scroll_data();
    sb()->dspfil = 1;
    std::strcpy(sb()->reel, "RL00");
    EXPECT_EQ(make_rev_src(&c, &d, 5, 64, 7), 10);
    for (int k = 0; k < 10; k++) EXPECT_EQ(ring_line(5 - 9 + k).typ, want[k]) << k;
    // With less room only the lines nearest the start are written.
    clr_scroll_data();
    EXPECT_EQ(make_fwd_src(&c, &d, 0, 3, 7), 3);
    // Still blank from the clear: the builder stops at the room it was given and not at the total
    // in c.
    EXPECT_EQ(ring_line(3).typ, DSP_SCRL_MSG_TYP_CLR);
    EXPECT_EQ(make_rev_src(&c, &d, 20, 2, 7), 2);
    EXPECT_EQ(ring_line(20).typ, DSP_SCRL_MSG_TYP_CRL);
    EXPECT_EQ(ring_line(19).typ, DSP_SCRL_MSG_TYP_CRF);
    EXPECT_EQ(ring_line(18).typ, DSP_SCRL_MSG_TYP_CLR);
}

TEST_F(ScrollLines, DamagedRecordsStayInsideTheirLines) {
    SCRL_DATA d;
    std::memset(&d, 0x83, sizeof(d));  // font switches everywhere, no terminators
    d.edt_tag = 0x7FFFFFFF;
    d.note.line = 255;
    for (int fil = 0; fil <= 1; fil++) {
        sb()->dspfil = fil;
        std::memset(sb()->reel, 'R', sizeof(sb()->reel));
        std::memset(sb()->file, 0x81, sizeof(sb()->file));
        for (int typ = DSP_SCRL_MSG_TYP_CLR; typ < DSP_SCRL_MSG_TYP_MAX + 2; typ++) {
            for (int slot : {-7, 0, 51, 52, 9999}) {
                DSP_SCRL_MSG m;
                // Fills the line with non-zero bytes, so a terminator found below must have been
                // written by the builder.
                std::memset(&m, 0x55, sizeof(m));
                if (typ >= DSP_SCRL_MSG_TYP_ARL && typ <= DSP_SCRL_MSG_TYP_AUD)
                    disp_scrl_make_src(&m, &d, typ, slot, 1);
                else if (typ >= DSP_SCRL_MSG_TYP_ARF && typ <= DSP_SCRL_MSG_TYP_ASF)
                    disp_scrl_make_file(&m, &d, typ, slot, 1);
                else if (typ == DSP_SCRL_MSG_TYP_NOT)
                    disp_scrl_make_note(&m, &d, slot, 1);
                else if (typ == DSP_SCRL_MSG_TYP_REC)
                    disp_scrl_make_reel(&m, &d, 1);
                else if (typ == DSP_SCRL_MSG_TYP_MST)
                    disp_scrl_make_mst(&m);
                else
                    disp_scrl_make_fixed(&m, typ);
                // An ASSERT, because counting the columns of a buffer without a terminator would
                // read past its end.
                ASSERT_LT(strnlen(m.buf, sizeof(m.buf)), sizeof(m.buf)) << typ << "/" << slot;
                EXPECT_LE(disp_scrl_text_columns(m.buf), 102) << typ << "/" << slot;
                // Names from the record never carry a font switch into the line.
                if (typ == DSP_SCRL_MSG_TYP_NOT) {
                    EXPECT_EQ(shown(m.buf).find('^'), std::string::npos);
                }
            }
        }
    }
    // The widest source line fills its 114 bytes exactly.
    sb()->dspfil = 0;
    SCRL_DATA w = cut_record(9999);
    w.edt_tag = SCRL_TAG_RECORDED;
    std::strcpy(w.aroll.file, "F");
    w.edt_mode = 0x4 | (0xFFu << 3) | (1u << 12);
    w.split = {4, {}, -20, 4, {}, 20};
    w.aroll.dmc = {1000, 1, {}};
    DSP_SCRL_MSG m{};
    disp_scrl_make_src(&m, &w, DSP_SCRL_MSG_TYP_ARL, 0, 0);
    // 102 columns plus twelve one-byte switches, a pair each for the number, the recorded mark,
    // the reel, the A of the mode and the two M of the split.
    EXPECT_EQ(std::strlen(m.buf), 114u);
    EXPECT_EQ(disp_scrl_text_columns(m.buf), 102);
}

// The reel stops at six columns even without a terminator. The file name uses 24 characters, and
// its newline becomes a blank, so the rest of the name keeps its place.
TEST_F(ScrollLines, LongAndUnprintableNamesAreCutToTheirFields) {
    SCRL_DATA d = cut_record(4);
    std::memcpy(d.aroll.reel, "ABCDEFG", 7);  // seven characters, no terminator
    std::memcpy(d.aroll.file, "123456789012345678901234", 24);
    d.aroll.file[3] = '\n';
    sb()->dspfil = 1;
    const std::string vis = src_vis(d, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(cols(vis, 7, 12), "ABCDEF");
    EXPECT_EQ(cols(vis, 43, 53), "00:00:16.20") << "the columns stay in place";
    DSP_SCRL_MSG m{};
    disp_scrl_make_file(&m, &d, DSP_SCRL_MSG_TYP_ARF, 0, 0);
    EXPECT_EQ(shown(m.buf), "^0 0004^0  FILE=123 56789012345678901234");
}

}  // namespace
}  // namespace scrl_kit
