// Extended EDL line readers: the reader table, the kind tests of the Y Source
// and GPI rows, and every reader of the unnumbered lines.
#include <gtest/gtest.h>

#include <string>

#include "tests/zekmain/support/edl_c_kit.h"
#include "zekmain/lm/lm_extraEdl.h"

using edl_c_kit::Edit;
using edl_c_kit::Line;

namespace {

// Expected contents of one row of a reader table. The name is compared as text and the two
// functions by address, so a row whose reader was replaced by an equivalent one fails too.
struct TableRow {
    const char *name;
    FN_LM_ISKINDOF kind;
    FN_LM_READFROMEXTRA reader;
};

// The order is part of the contract, because the first row whose kind test accepts a line wins.
// The numbered kinds come first, and the catch-all "Unknown" comes last because any row after it
// could not be reached. The positions are used as plain numbers below, in the first-generation
// test and in the expected rows of KindOfLines, so inserting a row here means renumbering both.
const TableRow kRows[LM_IN_6434_ROWS] = {
    {"X Source", lm_isKindOfXSource, lm_in_XSource_NKF6434},
    {"GPI", lm_isKindOfGPI_Ex, lm_in_GPI_XJL2744},
    {"Learn", lm_isKindOfLearn, lm_Learn_ExtraIn},
    {"Y Source", lm_isKindOfYSource_Ex, lm_in_YSource_NKF6434},
    {"Z Source", lm_isKindOfZSource, lm_in_ZSource_NKF6434},
    {" ", lm_isKindOf, lm_Note_ExtraIn},
    {"TIME", lm_isKindOf, lm_in_Time},
    {"BLOCK", lm_isKindOf, lm_Block_ExtraIn},
    {"EDT", lm_isKindOf, lm_Title2744_ExtraIn},
    {".", lm_isKindOf, lm_BlockTotal_ExtraIn},
    {"END", lm_isKindOf, lm_End_ExtraIn},
    {"TITLE", lm_isKindOf, lm_Title2744_ExtraIn},
    {"MASTER", lm_isKindOf, lm_in_Master},
    {"RECORDER", lm_isKindOf, lm_in_Recorder},
    {"AUDIO", lm_isKindOf, lm_Decision_ExtraIn},
    {"VIDEO", lm_isKindOf, lm_Decision_ExtraIn},
    {"RECORDED", lm_isKindOf, lm_in_Recorded},
    {"PREREAD", lm_isKindOf, lm_in_Recorded},
    {"SPLIT-IN", lm_isKindOf, lm_in_Split},
    {"SPLIT-OUT", lm_isKindOf, lm_in_Split},
    {"SPLIT-EX", lm_isKindOf, lm_in_SplitEx},
    {"EXTRA", lm_isKindOf, lm_in_Extra},
    {"FIELD", lm_isKindOf, lm_Field_ExtraIn},
    {"SPEED", lm_isKindOf, lm_in_Speed},
    {"DSK", lm_isKindOf, lm_Dsk_ExtraIn},
    {"Unknown", lm_isKindOfUnknown, lm_Unknown_ExtraIn},
};

TEST(LineReaderTable, RowsInOrder) {
    for (int i = 0; i < LM_IN_6434_ROWS; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(lmIn_6434[i].szName, kRows[i].name);
        EXPECT_EQ(lmIn_6434[i].fpIsKindOf, kRows[i].kind);
        EXPECT_EQ(lmIn_6434[i].fpReadIn, kRows[i].reader);
    }
}

// The first-generation table: the same kinds, its readers take the raw
// columns, and the Y Source row re-aligns before it looks.
TEST(LineReaderTable, FirstGenerationRowsInOrder) {
    // Starts from a copy of kRows, so the assignments below list just the differences. A row that
    // is not overridden must be identical in both tables.
    TableRow rows[LM_IN_6434_ROWS];
    for (int i = 0; i < LM_IN_6434_ROWS; i++) rows[i] = kRows[i];
    rows[0].reader = lm_XSource_ExtraIn;
    // Row 3 is replaced whole because its kind test differs as well as its reader. The other
    // overrides change the reader and leave the kind test as it is.
    rows[3] = {"Y Source", lm_isKindOfYSource, lm_YSource_ExtraIn};
    rows[4].reader = lm_ZSource_ExtraIn;
    rows[6].reader = lm_Time_ExtraIn;
    rows[12].reader = lm_Master_ExtraIn;
    rows[13].reader = lm_Recorder_ExtraIn;
    rows[16].reader = lm_Recorded_ExtraIn;
    rows[17].reader = lm_Recorded_ExtraIn;
    rows[18].reader = lm_Split_ExtraIn;
    rows[19].reader = lm_Split_ExtraIn;
    rows[20].reader = lm_SplitEx_ExtraIn;
    rows[21].reader = lm_Extra_ExtraIn;
    rows[23].reader = lm_Speed_ExtraIn;
    for (int i = 0; i < LM_IN_6434_ROWS; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(lmIn[i].szName, rows[i].name);
        EXPECT_EQ(lmIn[i].fpIsKindOf, rows[i].kind);
        EXPECT_EQ(lmIn[i].fpReadIn, rows[i].reader);
    }
}

// The first row of the table that takes a line, with the edit's flags.
int first_row(const std::string &line, int &x, int &y) {
    // The flags are passed by pointer and a kind test may change them. The X test sets x when it
    // takes a line and the Y test sets y, so a later call with the same variables sees the edit as
    // further along.
    for (int i = 0; i < LM_IN_6434_ROWS; i++)
        if (lmIn_6434[i].fpIsKindOf(lmIn_6434[i].szName, line.c_str(), &x, &y)) return i;
    // The last row accepts any line, so -1 shows up only if that catch-all stops doing so.
    return -1;
}

// A Z Source line with a speed (DM+050) in an edit without a Y line.
std::string z_with_speed() {
    // Columns 19 and 27 stay blank, so the line has neither a transition letter nor a duration.
    // The speed text at column 86 must not be enough for the Y test to claim it.
    return Line()
        .at(1, "0002").at(6, "B___").at(13, "VA1A2")
        .at(33, "00:10:00.00").at(45, "00:10:05.00").at(57, "01:00:00.00").at(69, "01:00:05.00")
        .at(86, "DM+050")
        .read();
}

// The "D" at column 19 marks the transition. The same text serves two rows of KindOfLines, where
// only the Y flag decides whether it is the Y line or a further Z line.
std::string y_dissolve() {
    return Line()
        .at(1, "0002").at(6, "B___").at(13, "VA1A2").at(19, "D").at(27, "01:00")
        .at(33, "00:10:00.00").at(45, "00:10:05.00").at(57, "01:00:00.00").at(69, "01:00:05.00")
        .read();
}

// One line with the flags it meets. Only the Y flag is checked afterwards; the change of the X
// flag is covered by the kind tests in line_reading_test.cc.
struct KindRow {
    const char *what;
    std::string line;
    int x, y;      // flags before
    int row;       // first row that takes the line
    int yAfter;    // Y flag after
};

TEST(LineReaderTable, KindOfLines) {
    const std::string x = Line().at(1, "0002").at(6, "A___").at(13, "VA1A2").at(19, "C")
                              .at(33, "00:10:00.00").at(45, "00:10:05.00").at(57, "01:00:00.00")
                              .at(69, "01:00:05.00").read();
    const std::string gpi = Line(113).at(1, "0002").at(8, "GPI").at(12, "01").at(22, "RA")
                                .at(57, "01:00:01.00").read();
    // The dissolve with x=1, y=0 is refused by row 0 (an X line was seen), by row 1 (no GPI word)
    // and by row 2 (it contains ':'), then taken by row 3, which sets y to 1. With y already 1,
    // row 3 refuses the same text and row 4 takes it. "SPLIT-EXIN" does not begin with "SPLIT-IN",
    // so it passes row 18 and reaches the shared prefix "SPLIT-EX" at row 20.
    const KindRow rows[] = {
        {"first numbered line is the X line", x, 0, 0, 0, 0},
        {"GPI line after the X line", gpi, 1, 0, 1, 0},
        {"numbered line without ':' is a learn line", "0002  LEARN\r\n\x0f", 1, 0, 2, 0},
        {"dissolve is the Y line", y_dissolve(), 1, 0, 3, 1},
        {"Z line with a speed and no Y line stays a Z line", z_with_speed(), 1, 0, 4, 0},
        {"second transition line is a Z line", y_dissolve(), 1, 1, 4, 1},
        {"note", "          a note\r\n\x0f", 1, 0, 5, 0},
        {"TIME", "TIME CODE MODULES 30\r\n\x0f", 0, 0, 6, 0},
        {"SPLIT-EXIN", "SPLIT-EXIN  CH5=+00:01\r\n\x0f", 0, 0, 20, 0},
        {"SPLIT-EXOUT", "SPLIT-EXOUT CH5=+00:01\r\n\x0f", 0, 0, 20, 0},
        {"AUDIO BASED", "AUDIO BASED\r\n\x0f", 0, 0, 14, 0},
        {"anything else", "WHATEVER\r\n\x0f", 0, 0, 25, 0},
    };
    for (const KindRow &r : rows) {
        SCOPED_TRACE(r.what);
        // The table is const and the kind tests write to the flags, so each row works on its own
        // copies.
        int xf = r.x, yf = r.y;
        EXPECT_EQ(first_row(r.line, xf, yf), r.row);
        EXPECT_EQ(yf, r.yAfter);
    }
}

// Three conditions have to hold together: an X line already seen, the whole word GPI, and an edit
// number of more than two digits. The refusals after x is set break one of the last two each, with
// "GP" and with "02".
TEST(LineReaderTable, GpiKindNeedsXLineAndGpiWord) {
    const std::string gpi = Line(113).at(1, "0002").at(8, "GPI").at(12, "01").read();
    int x = 0, y = 0;
    EXPECT_EQ(lm_isKindOfGPI_Ex("GPI", gpi.c_str(), &x, &y), 0);
    x = 1;
    EXPECT_NE(lm_isKindOfGPI_Ex("GPI", gpi.c_str(), &x, &y), 0);
    EXPECT_EQ(lm_isKindOfGPI_Ex("GPI", "0002   GP 01\r\n", &x, &y), 0);
    EXPECT_EQ(lm_isKindOfGPI_Ex("GPI", "02 GPI 01\r\n", &x, &y), 0);
}

TEST(LineReaders, RecordedAndPreread) {
    // Each word acts on its own bit alone: "PREREAD OFF" clears one bit and leaves RECORDED set. A
    // keyword with neither ON nor OFF counts as off, as the last row shows.
    struct Row {
        const char *line;
        uint32_t before, after;
    } rows[] = {
        {"RECORDED OFF   PREREAD ON\r\n\x0f", LM_BIT_RECORDED, LM_BIT_PREREAD},
        {"PREREAD OFF\r\n\x0f", LM_BIT_RECORDED | LM_BIT_PREREAD, LM_BIT_RECORDED},
        {"RECORDED ON\r\n\x0f", 0, LM_BIT_RECORDED},
        {"RECORDED\r\n\x0f", LM_BIT_RECORDED, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        Edit e;
        e.basis()->bitArray = r.before;
        EXPECT_EQ(e.run(lm_in_Recorded, r.line), 1);
        EXPECT_EQ(e.basis()->bitArray, r.after);
    }
}

// Both lines run on the same edit, so the second check proves that "VIDEO BASED" clears the bit
// that "AUDIO BASED" set, rather than finding it clear from the start.
TEST(LineReaders, DecisionLines) {
    Edit e;
    EXPECT_EQ(e.run(lm_Decision_ExtraIn, "AUDIO BASED\r\n\x0f"), 1);
    EXPECT_EQ(e.basis()->bitArray, LM_BIT_AUDIO_BASE);
    EXPECT_EQ(e.run(lm_Decision_ExtraIn, "VIDEO BASED\r\n\x0f"), 1);
    EXPECT_EQ(e.basis()->bitArray, 0u);
}

// The two digits at column 19 choose the type: 30 gives 1, 25 gives 3 and 24 gives 4. The value 29
// has no type of its own here and gives 0.
TEST(LineReaders, TimeLineSetsType) {
    struct Row {
        const char *rate;
        uint8_t type;
    } rows[] = {{"30", 1}, {"25", 3}, {"24", 4}, {"29", 0}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rate);
        Edit e(2);
        EXPECT_EQ(e.run(lm_in_Time, Line(20).at(1, "TIME CODE MODULES").at(19, r.rate).read()), 1);
        EXPECT_EQ(e.basis()->tcType, r.type);
    }
}

// The two readers treat trailing underscores differently: the master reel keeps "A___" as written,
// while the recorder reel "FM3_" is stored as "FM3".
TEST(LineReaders, MasterAndRecorderReels) {
    struct Row {
        FN_LM_READFROMEXTRA reader;
        std::string line;
        const char *reel;
    } rows[] = {
        {lm_in_Master, Line(27).at(1, "MASTER RECORDER REEL").at(22, "A___").read(), "A___"},
        {lm_in_Master, Line(27).at(1, "MASTER RECORDER REEL").at(22, "REEL01").read(), "REEL01"},
        {lm_in_Recorder, Line(22).at(1, "RECORDER REEL").at(15, "BLK").read(), "BLK"},
        {lm_in_Recorder, Line(22).at(1, "RECORDER REEL").at(15, "FM3_").read(), "FM3"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        // The old name is longer than every new one, so a missing terminator would show. "BLK"
        // copied without one would read back as "BLKNAME".
        Edit e(1, "OLDNAME");
        EXPECT_EQ(e.run(r.reader, r.line), 1);
        EXPECT_STREQ(e.basis()->reelName, r.reel);
    }
}

// Audio channel n sets bit n + 2 of editMode, so A9 is bit 11 and A16 is bit 18. A9 stands at
// column 16, and the columns used for the higher channels follow 18 + 3 * (n - 10), which puts A12
// at 24 and A16 at 36.
TEST(LineReaders, ExtraChannels) {
    struct Row {
        const char *what;
        std::string line;
        uint32_t bits;
    } rows[] = {
        {"A9 only", Line(38).at(1, "EXTRA").at(7, "CHANNELS").at(16, "A9").read(), 1u << 11},
        {"A9 A16", Line(38).at(1, "EXTRA").at(7, "CHANNELS").at(16, "A9").at(36, "A16").read(),
         (1u << 11) | (1u << 18)},
        {"A10 A12", Line(38).at(1, "EXTRA").at(7, "CHANNELS").at(18, "A10").at(24, "A12").read(),
         (1u << 12) | (1u << 14)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e;
        // A bit set beforehand must survive, because the reader adds the extra channels to those
        // already in editMode.
        e.basis()->editMode = 0x4;
        EXPECT_EQ(e.run(lm_in_Extra, r.line), 1);
        EXPECT_EQ(e.basis()->editMode, 0x4u | r.bits);
    }
}

// Speeds are stored in tenths with their sign, so "-50.5" becomes -505. The flag is 1 for VAR and
// 2 for PP, and a line without a number gives 0.
TEST(LineReaders, SpeedLines) {
    struct Row {
        std::string line;
        char flag;
        int32_t speed;
    } rows[] = {
        {Line(21).at(1, "SPEED").at(7, "VAR").at(12, "+100.0").read(), 1, 1000},
        {Line(21).at(1, "SPEED").at(7, "VAR").at(12, "+50.0").read(), 1, 500},
        {Line(21).at(1, "SPEED").at(7, "PP").at(12, "-50.5").read(), 2, -505},
        {Line(21).at(1, "SPEED").at(7, "VAR").read(), 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        Edit e;
        // A nonzero start value makes the row without a speed meaningful, since the reader has to
        // reset the flag to 0 itself.
        e.speed.speedFlag = 2;
        EXPECT_EQ(e.run(lm_in_Speed, r.line), 1);
        EXPECT_EQ(e.speed.speedFlag, r.flag);
        // With flag 0 the speed field has no defined value for this test, so it is not compared.
        if (r.flag != 0) {
            EXPECT_EQ(e.speed.speed, r.speed);
        }
    }
}

// The first-generation readers take the columns as they stand: a line in the
// template's columns reads as with the normaliser, one whose words are only
// blank-separated misses what is not in its column.
TEST(LineReaders, FirstGenerationReadersTakeTheRawColumns) {
    {
        Edit e;
        EXPECT_EQ(e.run(lm_Speed_ExtraIn, Line(21).at(1, "SPEED").at(7, "PP").at(12, "-50.5").read()), 1);
        EXPECT_EQ(e.speed.speedFlag, 2);
        EXPECT_EQ(e.speed.speed, -505);
        Edit n;
        EXPECT_EQ(n.run(lm_in_Speed, std::string("SPEED VAR +50.0\r\n")), 1);
        EXPECT_EQ(n.speed.speedFlag, 1);
        EXPECT_EQ(n.speed.speed, 500);
        // In this text the "+" stands at column 11, one before the place the raw reader looks at.
        // The line is still taken with result 1, so the result alone does not tell whether a speed
        // was found.
        Edit r;
        EXPECT_EQ(r.run(lm_Speed_ExtraIn, std::string("SPEED VAR +50.0\r\n")), 1);
        EXPECT_EQ(r.speed.speedFlag, 0);  // the "+" is not in column 12
    }
    {
        Edit e;
        EXPECT_EQ(e.run(lm_Extra_ExtraIn, Line(38).at(1, "EXTRA").at(7, "CHANNELS").at(16, "A9").at(36, "A16").read()), 1);
        EXPECT_EQ(e.basis()->editMode, (1u << 11) | (1u << 18));
        // Here "A9" stands at column 7 instead of 16. The raw reader takes the line and leaves
        // editMode untouched.
        Edit r;
        EXPECT_EQ(r.run(lm_Extra_ExtraIn, std::string("EXTRA A9\r\n")), 1);
        EXPECT_EQ(r.basis()->editMode, 0u);
        Edit n;
        EXPECT_EQ(n.run(lm_in_Extra, std::string("EXTRA CHANNELS A9\r\n")), 1);
        EXPECT_EQ(n.basis()->editMode, 1u << 11);
    }
    {
        Edit e;
        EXPECT_EQ(e.run(lm_Master_ExtraIn, Line(27).at(1, "MASTER RECORDER REEL").at(22, "REC1").read()), 1);
        EXPECT_STREQ(e.basis()->reelName, "REC1");
        Edit r;
        // The raw reader keeps the underscores of "R2__", whereas lm_in_Recorder strips them.
        EXPECT_EQ(r.run(lm_Recorder_ExtraIn, Line(22).at(1, "RECORDER REEL").at(15, "R2__").read()), 1);
        EXPECT_STREQ(r.basis()->reelName, "R2__");
        Edit t;  // no template refuses the raw line: a wrong first word still reads
        EXPECT_EQ(t.run(lm_Master_ExtraIn, Line(27).at(1, "TAPE").at(22, "REC1").read()), 1);
        EXPECT_STREQ(t.basis()->reelName, "REC1");
        Edit n;
        EXPECT_EQ(n.run(lm_in_Master, Line(27).at(1, "TAPE").at(22, "REC1").read()), 0);
    }
    {
        // Channel n is stored at index n - 1, so CH5 goes to in[4]. The four digits become four
        // hexadecimal digits and a minus sets bit 16, which turns "-00:03" into 0x10003.
        Edit e;
        EXPECT_EQ(e.run(lm_SplitEx_ExtraIn,
                        Line(60).at(1, "SPLIT-EXIN").at(13, "CH5=+00:05").at(25, "CH6=-00:03").read()),
                  1);
        const int32_t *in = e.as<int32_t>(LM_BLK_MULTI_IN);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in[4], 0x0005);
        EXPECT_EQ(in[5], 0x10003);
    }
}

// The text starts after ten blanks and is cut at 60 characters. Trailing blanks and the line end
// are not counted, so the second note has length 10. Each note takes the type held in the counter
// and then advances it, which gives two different types for the two blocks.
TEST(LineReaders, NoteLines) {
    Edit e;
    const std::string text65(65, 'n');
    EXPECT_EQ(e.run(lm_Note_ExtraIn, "          " + text65 + "\r\n\x0f"), 1);
    EXPECT_EQ(e.run(lm_Note_ExtraIn, "          short note   \r\n\x0f"), 1);
    const lm_note *n0 = e.as<lm_note>(LM_BLK_NOTE);
    const lm_note *n1 = e.as<lm_note>(LM_BLK_NOTE + 1);
    ASSERT_NE(n0, nullptr);
    ASSERT_NE(n1, nullptr);
    EXPECT_EQ(+n0->noteLength, 60);
    // The string is built from an explicit length, so the check does not depend on a terminator
    // after the 60 stored characters.
    EXPECT_EQ(std::string(n0->noteStrings, 60), std::string(60, 'n'));
    EXPECT_EQ(+n1->noteLength, 10);
    EXPECT_EQ(std::string(n1->noteStrings, 10), "short note");
    EXPECT_EQ(e.note, LM_BLK_NOTE + 2);
    EXPECT_EQ(e.nBlock, 3);
}

// At most 64 note blocks (0x3000-0x303F): a further note line is dropped and
// still taken, and a note after the GPI lines (whose reader reuses the
// counter) is dropped as well.
TEST(LineReaders, NotesBeyondSixtyFourAreDropped) {
    Edit e;
    // Starting at the last valid number reaches the limit with one note instead of sixty-four: the
    // first line below uses it up and the second finds none left.
    e.note = LM_BLK_NOTE + 63;
    EXPECT_EQ(e.run(lm_Note_ExtraIn, "          last note\r\n\x0f"), 1);
    EXPECT_EQ(e.nBlock, 2);
    EXPECT_EQ(+e.head->blockType[1], LM_BLK_NOTE + 63);
    EXPECT_EQ(e.run(lm_Note_ExtraIn, "          one too many\r\n\x0f"), 1);
    EXPECT_EQ(e.nBlock, 2);
    EXPECT_EQ(e.block(LM_BLK_NOTE + 64), nullptr);
    EXPECT_EQ(e.block(LM_BLK_GPI), nullptr);

    Edit g;
    // The GPI reader leaves port * 10 + lines taken in this counter. Such a value lies below the
    // note types, and using it as a block type would store the note under a wrong type.
    g.note = 12;  // port 1, two GPI lines taken
    EXPECT_EQ(g.run(lm_Note_ExtraIn, "          after the GPI lines\r\n\x0f"), 1);
    EXPECT_EQ(g.nBlock, 1);
    EXPECT_EQ(+g.head->blockType[1], 0);
}

// A minus sets bit 16 even for a zero offset, so "-00:00" gives 0x10000 and stays distinct from
// "+00:00". Channels not named on the line read as 0. The ALL form makes a different block type,
// with the split-out offset in its second value.
TEST(LineReaders, SplitLines) {
    struct Row {
        const char *what;
        std::string line;
        uint16_t type;
        int32_t v[4];
    } rows[] = {
        {"split-in channel line", Line(53).at(1, "SPLIT-IN").at(11, "CH1=-00:05").read(), LM_BLK_MULTI_IN,
         {0x10005, 0, 0, 0}},
        {"split-out channel line", Line(53).at(1, "SPLIT-OUT").at(11, "CH1=+00:05").at(22, "CH2=+01:10")
                                       .at(33, "CH3=-00:00").at(44, "CH4=+12:29").read(),
         LM_BLK_MULTI_OUT, {0x0005, 0x0110, 0x10000, 0x1229}},
        {"split-out all", Line(53).at(1, "SPLIT-OUT").at(11, "ALL=+00:10").read(), LM_BLK_SPLIT, {0, 0x0010, 0, 0}},
        {"split-out all negative", Line(53).at(1, "SPLIT-OUT").at(11, "ALL=-00:03").read(), LM_BLK_SPLIT,
         {0, 0x10003, 0, 0}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        Edit e;
        EXPECT_EQ(e.run(lm_in_Split, r.line), 1);
        EXPECT_EQ(+e.head->blockType[1], r.type);
        EXPECT_EQ(e.nBlock, 2);
        const int32_t *v = reinterpret_cast<const int32_t *>(e.head->block[1]);
        for (int i = 0; i < 4; i++) EXPECT_EQ(v[i], r.v[i]) << i;
    }
}

// The SPLIT-IN line has to come first, because it creates the block that the two extended lines
// then fill. CH5 to CH8 go to indexes 4 to 7 and CH13 to index 12, and the values written earlier
// have to remain.
TEST(LineReaders, SplitExFillsItsGroup) {
    Edit e;
    EXPECT_EQ(e.run(lm_in_Split, Line(53).at(1, "SPLIT-IN").at(11, "CH1=+00:01").read()), 1);
    EXPECT_EQ(e.run(lm_in_SplitEx, Line(60).at(1, "SPLIT-EXIN").at(13, "CH5=-00:02").at(25, "CH6=+00:03")
                                        .at(37, "CH7=-00:00").at(49, "CH8=+00:04").read()),
              1);
    EXPECT_EQ(e.run(lm_in_SplitEx, Line(60).at(1, "SPLIT-EXIN").at(13, "CH13=+00:07").read()), 1);
    EXPECT_EQ(e.nBlock, 2);  // the group-0 block is filled, no new block
    const int32_t *v = e.as<int32_t>(LM_BLK_MULTI_IN);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v[0], 0x0001);
    EXPECT_EQ(v[4], 0x10002);
    EXPECT_EQ(v[5], 0x0003);
    EXPECT_EQ(v[6], 0x10000);
    EXPECT_EQ(v[7], 0x0004);
    EXPECT_EQ(v[12], 0x0007);

    Edit o;  // no group-0 line: a new block
    EXPECT_EQ(o.run(lm_in_SplitEx, Line(60).at(1, "SPLIT-EXOUT").at(13, "CH9=+00:02").read()), 1);
    EXPECT_EQ(+o.head->blockType[1], LM_BLK_MULTI_OUT);
    EXPECT_EQ(o.as<int32_t>(LM_BLK_MULTI_OUT)[8], 0x0002);
}

// A channel outside 1-16 (or a first channel whose group lies past the
// block) fails the line and changes nothing.
TEST(LineReaders, SplitExChannelOutOfRangeFails) {
    // An extended line covers four channels counted from the first one named. CH13 is the highest
    // that fits, covering 13 to 16; CH16 would reach channel 19 and write past the sixteen values.
    // The range check has to come before a block is added, or nBlock would already be 2 on
    // failure.
    for (const char *ch : {"CH99=+00:01", "CH0=+00:01", "CH16=+00:01", "CHX=+00:01", "CH-3=+00:01"}) {
        SCOPED_TRACE(ch);
        Edit e;
        EXPECT_EQ(e.run(lm_in_SplitEx, Line(60).at(1, "SPLIT-EXIN").at(13, ch).read()), 0);
        EXPECT_EQ(e.nBlock, 1);
        EXPECT_EQ(+e.head->blockType[1], 0);
    }
}

TEST(LineReaders, LinesTakenWithoutStoring) {
    const FN_LM_READFROMEXTRA readers[] = {lm_Learn_ExtraIn,   lm_Block_ExtraIn, lm_Title2744_ExtraIn,
                                           lm_Title_ExtraIn,   lm_BlockTotal_ExtraIn, lm_End_ExtraIn,
                                           lm_Field_ExtraIn,   lm_Dsk_ExtraIn,   lm_Unknown_ExtraIn};
    for (FN_LM_READFROMEXTRA r : readers) {
        Edit e;
        // The whole edit buffer is copied before the call and compared byte for byte, so a stray
        // write anywhere in it is caught. All readers get the same text because none of them
        // depends on what the line says.
        const std::vector<uint8_t> before(e.buf);
        EXPECT_EQ(e.run(r, "BLOCK 001\r\n\x0f"), 1);
        EXPECT_EQ(e.buf, before);
        EXPECT_EQ(e.nBlock, 1);
    }
}

// A full cell is a failure and returns 0, unlike a surplus note, which is dropped with result 1.
// Setting the slot count is enough, since the readers go by that number.
TEST(LineReaders, FullCellRefusesNewBlock) {
    Edit e;
    e.nBlock = LM_CELL_SLOTS;
    EXPECT_EQ(e.run(lm_Note_ExtraIn, "          a note\r\n\x0f"), 0);
    EXPECT_EQ(e.run(lm_in_Split, Line(53).at(1, "SPLIT-OUT").at(11, "ALL=+00:10").read()), 0);
}

}  // namespace
