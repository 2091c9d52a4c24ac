/*
 * Checks how loosely spaced edit-list lines are turned into fixed-column ones. A line is split
 * into words, each word is matched against the sections of a line descriptor, and the matches land
 * at the descriptor's columns; the tests drive that path whole through lm_input_format and then
 * its parts: splitting, field types, keyword sets, grids and descriptors. The last tests cover
 * lm_moveLineSource, which shifts fields that stand a column or two off instead of placing words
 * anew. Expected results are full-width blank images, so a stray character in a column meant to be
 * blank fails too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

// Input normaliser (word placement by descriptor) and column re-alignment.

namespace {

// A blank line image with texts at 0-based columns.
std::string image(size_t width, std::initializer_list<std::pair<size_t, std::string>> at) {
    // Each replace swaps as many characters as the text has, so the width holds only while column
    // plus text stays inside it. Text running past the end would lengthen the string, and a column
    // beyond the width throws.
    std::string s(width, ' ');
    for (const auto &[col, text] : at) s.replace(col, text.size(), text);
    return s;
}

// Runs the normaliser on a line in a 256-byte blank buffer; answers the status
// and the 139 characters before the NUL it puts at 139.
int normalise(int (*desc)(STD_LINE_DESC *), const std::string &line, std::string *out) {
    // The blanks behind the line carry no NUL, so the length argument alone tells the normaliser
    // where the line stops. A line must fit the 256 bytes, as the copy is not bounded. On a
    // non-zero status out is left untouched.
    char buf[256];
    std::memset(buf, ' ', sizeof buf);
    std::memcpy(buf, line.data(), line.size());
    STD_LINE_DESC d;
    EXPECT_EQ(desc(&d), 0);
    const int rc = lm_input_format(buf, (int)line.size(), &d);
    if (rc == 0) {
        EXPECT_EQ(buf[139], '\0');
        *out = std::string(buf, 139);
    }
    return rc;
}

const std::string TC1 = "01:00:00:00", TC2 = "01:00:10:00", TC3 = "02:00:00:00", TC4 = "02:00:10:00";
// Four 11-character codes with single blanks between them make 47 characters. Placed from column
// 32 they keep that spacing: 32, 44, 56 and 68 are 12 apart.
const std::string TCS = TC1 + " " + TC2 + " " + TC3 + " " + TC4;
const std::string END = "\r\n\x0f";

}  // namespace

// Each row gives a loosely spaced line and the exact image it must become. Status -2 marks a line
// with a word that fits no place the descriptor still offers.
TEST(Normaliser, WordPlacement) {
    struct Row {
        const char *name;
        int (*desc)(STD_LINE_DESC *);
        std::string line;
        int rc;
        std::string want;  // 139 columns
    };
    // Shared by the one-word and the three-word spelling of the edit mode, which must give the
    // same image. The edit mode starts at column 12 and its units have offsets 0, 1 and 3, so V
    // goes to 12, A1 to 13 and A2 to 15.
    const std::string xPlaced =
        image(139, {{0, "0001"}, {5, "P1"}, {12, "VA1A2"}, {18, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}});
    // Sections without a matching word stay blank and later words still find their own columns:
    // "MASTER R1" puts R1 at 21, not at 7 where RECORDER belongs. The first word has no such
    // freedom, so TAPE is refused. Channels of one grid may come in several words: A9A10 fills
    // columns 15 to 19 and A11 follows at 20. A missing edit type is accepted after VA1A2 in one
    // word but refused after V A1 A2.
    const std::vector<Row> rows = {
        {"X line with single blanks", lm_getStdXSourceLineDesc, "0001 P1 VA1A2 C " + TCS + END, 0, xPlaced},
        {"edit mode as three words V A1 A2", lm_getStdXSourceLineDesc, "0001 P1 V A1 A2 C " + TCS + END, 0, xPlaced},
        {"edit mode V alone", lm_getStdXSourceLineDesc, "0001 P1 V C " + TCS + END, 0,
         image(139, {{0, "0001"}, {5, "P1"}, {12, "V"}, {18, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}})},
        {"edit mode A alone", lm_getStdXSourceLineDesc, "0001 P1 A C " + TCS, 0,
         image(139, {{0, "0001"}, {5, "P1"}, {13, "A"}, {18, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}})},
        {"edit mode matching no unit", lm_getStdXSourceLineDesc, "0001 P1 XYZ C " + TCS, -2, ""},
        {"no edit type after a one-word edit mode", lm_getStdXSourceLineDesc, "0001 P1 VA1A2 " + TCS, 0,
         image(139, {{0, "0001"}, {5, "P1"}, {12, "VA1A2"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}})},
        {"no edit type after a spread edit mode", lm_getStdXSourceLineDesc, "0001 P1 V A1 A2 " + TCS, -2, ""},
        {"dissolve with split and pattern", lm_getStdYSourceLineDesc, "0002 P2 VA1A2 D 000 00:05 " + TCS, 0,
         image(139, {{0, "0002"},
                     {5, "P2"},
                     {12, "VA1A2"},
                     {18, "D"},
                     {21, "000"},
                     {26, "00:05"},
                     {32, TC1},
                     {44, TC2},
                     {56, TC3},
                     {68, TC4}})},
        {"wipe whose pattern has hexadecimal letters", lm_getStdYSourceLineDesc, "0002 P2 VA1A2 W 000a 00:05 " + TCS,
         0,
         image(139, {{0, "0002"},
                     {5, "P2"},
                     {12, "VA1A2"},
                     {18, "W"},
                     {21, "000a"},
                     {26, "00:05"},
                     {32, TC1},
                     {44, TC2},
                     {56, TC3},
                     {68, TC4}})},
        {"wipe whose pattern is upper-case hexadecimal", lm_getStdYSourceLineDesc, "0002 P2 VA1A2 W 00FF " + TCS, 0,
         image(139, {{0, "0002"}, {5, "P2"}, {12, "VA1A2"}, {18, "W"}, {21, "00FF"}, {32, TC1}, {44, TC2}, {56, TC3},
                     {68, TC4}})},
        {"MASTER line", lm_getStdMasterLineDesc, "MASTER RECORDER REEL R1" + END, 0,
         image(139, {{0, "MASTER"}, {7, "RECORDER"}, {16, "REEL"}, {21, "R1"}})},
        {"MASTER line missing later fixed words", lm_getStdMasterLineDesc, "MASTER R1", 0,
         image(139, {{0, "MASTER"}, {21, "R1"}})},
        {"MASTER line with another first word", lm_getStdMasterLineDesc, "TAPE RECORDER REEL R1", -2, ""},
        {"EXTRA channels over two words", lm_getStdExtraLineDesc, "EXTRA AUDIO A9A10 A11", 0,
         image(139, {{0, "EXTRA"}, {6, "AUDIO"}, {15, "A9A10A11"}})},
        {"SPEED line", lm_getStdSpeedLineDesc, "SPEED VAR +50.0" + END, 0,
         image(139, {{0, "SPEED"}, {6, "VAR"}, {11, "+50.0"}})},
        {"words beyond the last section are dropped", lm_getStdBlockLineDesc, "BLOCK 001 EXTRA WORDS", 0,
         image(139, {{0, "BLOCK"}, {6, "001"}})},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        std::string out;
        EXPECT_EQ(normalise(r.desc, r.line, &out), r.rc);
        // A refused line has no image to compare; its empty want is only a filler.
        if (r.rc == 0) {
            EXPECT_EQ(out, r.want);
        }
    }
}

// Refusal does not mean an untouched buffer: the line break is cut before the words are matched.
// "0001 P1 XYZ C" is 13 characters long, so the NUL stands at 13 where the carriage return was,
// while the words keep their places.
TEST(Normaliser, RejectedLineKeepsItsCutLineBreak) {
    char buf[256];
    std::memset(buf, ' ', sizeof buf);
    const std::string line = "0001 P1 XYZ C\r\n";
    std::memcpy(buf, line.data(), line.size());
    STD_LINE_DESC d;
    lm_getStdXSourceLineDesc(&d);
    EXPECT_EQ(lm_input_format(buf, (int)line.size(), &d), -2);
    EXPECT_EQ(buf[13], '\0');
    EXPECT_EQ(std::string(buf, 13), "0001 P1 XYZ C");
}

TEST(Normaliser, WordSplitting) {
    struct Row {
        std::string line;
        int rc;
        std::vector<std::pair<int, int>> words;  // begin, length
    };
    // Two characters a word: 65 words take 130 bytes and 64 take 128, which are the lengths passed
    // to lm_input_format at the end of this test.
    std::string many;
    for (int i = 0; i < 65; i++) many += "W ";
    std::string sixtyFour;
    for (int i = 0; i < 64; i++) sixtyFour += "W ";
    // A leading blank yields a word of length 0 at position 0, so the first real word becomes the
    // second entry. Trailing blanks yield nothing, and a line break ends the line whatever follows
    // it.
    const std::vector<Row> rows = {
        {"AB  CD EF", 0, {{0, 2}, {4, 2}, {7, 2}}},
        {"AB  CD E", 0, {{0, 2}, {4, 2}}},  // a last one-character word at the very end is not taken
        {" AB", 0, {{0, 0}, {1, 2}}},
        {"AB\r\nCD", 0, {{0, 2}}},
        {"AB  ", 0, {{0, 2}}},
        {"", 0, {}},
        {many, -2, {}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        std::vector<char> buf(r.line.begin(), r.line.end());
        // The added NUL also gives the empty line a real address, so that row tests length 0 and
        // not a null source.
        buf.push_back('\0');
        DATA_LINE_DESC d;
        std::memset(&d, 0, sizeof d);
        EXPECT_EQ(lm_analysDataSection(buf.data(), (int)r.line.size(), &d), r.rc);
        if (r.rc != 0) {
            EXPECT_EQ(d.pSource, nullptr);
            continue;
        }
        // Stops the test on a wrong count, since the loop below indexes by the expected number of
        // words.
        ASSERT_EQ(d.data_sec_count, r.words.size());
        for (size_t i = 0; i < r.words.size(); i++) {
            EXPECT_EQ(d.data_sec[i].sec_desc.begin_pos, r.words[i].first);
            EXPECT_EQ(d.data_sec[i].sec_desc.length, r.words[i].second);
            // 0xFF as a signed byte is -1; without the cast the comparison would be with 255.
            EXPECT_EQ(d.data_sec[i].option_type, (int8_t)0xFF);
        }
    }
    DATA_LINE_DESC d;
    char x[] = "A";
    // A null source, a negative length and a null result each give -1, apart from the -2 for too
    // many words. Length 0 is valid, as the empty row shows.
    EXPECT_EQ(lm_analysDataSection(nullptr, 1, &d), -1);
    EXPECT_EQ(lm_analysDataSection(x, -1, &d), -1);
    EXPECT_EQ(lm_analysDataSection(x, 1, nullptr), -1);

    // 64 words fit; a 65th rejects the whole line.
    std::string out;
    STD_LINE_DESC sd;
    char buf[256];
    std::memset(buf, ' ', sizeof buf);
    std::memcpy(buf, sixtyFour.data(), 128);
    lm_getStdNoteLineDesc(&sd);
    EXPECT_EQ(lm_input_format(buf, 128, &sd), 0);
    std::memset(buf, ' ', sizeof buf);
    std::memcpy(buf, many.data(), 130);
    // The same 65 words that make lm_analysDataSection answer -2 come out of lm_input_format as
    // -1, so here -2 stays the answer for words that cannot be placed. The 64 words above pass
    // although a note line has two sections, because surplus words are dropped.
    EXPECT_EQ(lm_input_format(buf, 130, &sd), -1);
}

TEST(Normaliser, FieldTypes) {
    struct Row {
        std::string word;
        int want;
    };
    // The whole word must fit a type: A3A4 is made of grid units from end to end, while the X in
    // A3X turns it into a plain string. Colons alone do not make a time either, as 1:2:AB shows,
    // and a leading minus still leaves a split time.
    const Row rows[] = {
        {"01:00:00:00", LM_FIELD_TIME_CODE}, {"00:05", LM_FIELD_TRANSITION_SPLIT}, {"-00:05", LM_FIELD_TRANSITION_SPLIT},
        {"A3A4", LM_FIELD_GRIDED},           {"A4", LM_FIELD_GRIDED},              {"A5A6A7A8", LM_FIELD_GRIDED},
        {"A3X", LM_FIELD_STRING},            {"P1", LM_FIELD_STRING},              {"123", LM_FIELD_NUMBER},
        {"1:2:AB", LM_FIELD_STRING},      {"AB:1:2", LM_FIELD_STRING},
    };
    for (const Row &r : rows) EXPECT_EQ(lm_check_field_type(r.word.data(), (int)r.word.size()), r.want) << r.word;
}

// A key's position is part of the lookup's answer, so moving a key within its set changes the
// numbers callers receive, even when the same words are still found.
TEST(Normaliser, KeywordSets) {
    // Every set, key by key, in search order.
    const std::vector<std::vector<std::string>> sets = {
        {"V", "A", "A1", "A2", "ASSY1"},
        {"C", "FM"},
        {"DM", "MDM"},
        {"A3", "A4"},
        {"A5", "A6", "A7", "A8"},
        {"RM", "Rm", "RS", "Rs"},
        {"PM", "Pm", "PS", "Ps"},
        {"AS"},
        {"F21", "F12", "F22"},
        {"GPI"},
        {"A9", "A10", "A11", "A12", "A13", "A14", "A15", "A16"},
        {"NAM", "SMX", "REV"},
        {"CH2", "CH3", "CH4", "CH5", "CH6", "CH7", "CH8"},
        {"C", "D", "W", "FM", "KI", "KOF", "KO", "M", "MV", "MA", "MVD", "MB", "MBF", "KBF", "KB"},
        {"C"},
        {"MASTER", "RECORDER", "REEL"},
        {"RECORDER", "REEL"},
        {"TIME", "CODE", "MODULE"},
        {},
    };
    ASSERT_EQ(sets.size(), 19u);
    for (size_t s = 0; s < sets.size(); s++) {
        // The size is asserted first so that the key loop stays inside the set.
        ASSERT_EQ(g_chara_set_group[s].total, (int)sets[s].size()) << s;
        for (size_t k = 0; k < sets[s].size(); k++) {
            EXPECT_EQ(std::string(g_chara_set_group[s].key[k].data), sets[s][k]);
            EXPECT_EQ(g_chara_set_group[s].key[k].size, sets[s][k].size());
        }
    }
    struct Row {
        std::string data;
        int set;
        int want;
    };
    // Searching one set answers the key's index: KOF is 5 in set 13. Set 18 is empty itself and
    // stands for a search across the sets, answering set number plus 100 times key index: CH5 is
    // key 3 of set 12, so 12 + 300 = 312, and MODULE is key 2 of set 17, so 217. No match is -1
    // either way.
    const Row rows[] = {{"KOF", 13, 5}, {"KO", 13, 6}, {"X", 13, -1}, {"CH5", 18, 12 + 300}, {"V", 18, 0},
                        {"MODULE", 18, 17 + 200}, {"ZZ", 18, -1}};
    for (const Row &r : rows)
        EXPECT_EQ(lm_check_string_chara(r.data.data(), (int)r.data.size(), r.set), r.want) << r.data;
}

TEST(Normaliser, GridsAndDescriptors) {
    struct GridRow {
        int index;
        int length;
        int total;
        const GRID_UNIT *units;
    };
    // Grids 0 to 8 repeat three unit tables in turn. The pointers are compared, so the repeats
    // must share the tables and not hold copies.
    const GridRow grids[] = {{0, 5, 6, g_gu_edit_mode_1}, {1, 4, 2, g_gu_edit_mode_2}, {2, 8, 4, g_gu_edit_mode_3},
                             {3, 5, 6, g_gu_edit_mode_1}, {4, 4, 2, g_gu_edit_mode_2}, {5, 8, 4, g_gu_edit_mode_3},
                             {6, 5, 6, g_gu_edit_mode_1}, {7, 4, 2, g_gu_edit_mode_2}, {8, 8, 4, g_gu_edit_mode_3},
                             {9, 23, 8, g_gu_extra_ch}};
    for (const GridRow &g : grids) {
        EXPECT_EQ(g_grid_desc[g.index].length, g.length);
        EXPECT_EQ(g_grid_desc[g.index].total, g.total);
        EXPECT_EQ(g_grid_desc[g.index].pgu, g.units);
    }
    // Offsets count from the start of the grid. V, A1 and A2 together fill its 5 columns, ASMBL
    // and ASSY1 each take all of them, and a lone A sits at offset 1, leaving the V column blank.
    const std::pair<std::string, std::pair<int, int>> em1[] = {
        {"V", {0, 1}}, {"A1", {1, 2}}, {"A2", {3, 2}}, {"ASMBL", {0, 5}}, {"ASSY1", {0, 5}}, {"A", {1, 1}}};
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(std::string(g_gu_edit_mode_1[i].data), em1[i].first);
        EXPECT_EQ(g_gu_edit_mode_1[i].offset, em1[i].second.first);
        EXPECT_EQ(g_gu_edit_mode_1[i].size, em1[i].second.second);
    }
    EXPECT_EQ(std::string(g_gu_extra_ch[7].data), "A16");
    // A16 is 3 characters long, so 20 + 3 ends exactly at the grid's length of 23.
    EXPECT_EQ(g_gu_extra_ch[7].offset, 20);

    // One sampled section for each row, with the descriptor's type and section count. For fixed
    // words the option agrees with the set numbers of the KeywordSets test: 13 is the set with C,
    // D and W, 15 the one with MASTER, RECORDER and REEL.
    struct DescRow {
        int (*fn)(STD_LINE_DESC *);
        int type;
        int total;
        int section;
        int begin;  // 0-based
        int length;
        int field;
        int option;
    };
    const DescRow descs[] = {
        {lm_getStdXSourceLineDesc, LM_XSOURCE_LINE, 19, 18, 129, 3, LM_FIELD_STRING, 8},
        {lm_getStdXSourceLineDesc, LM_XSOURCE_LINE, 19, 3, 18, 3, LM_FIELD_FIXED, 13},
        {lm_getStdYSourceLineDesc, LM_YSOURCE_LINE, 18, 13, 101, 8, LM_FIELD_STRING, 11},
        {lm_getStdZSourceLineDesc, LM_ZSOURCE_LINE, 17, 16, 129, 2, LM_FIELD_STRING, 7},
        {lm_getStdExtraLineDesc, LM_EXTRA_LINE, 3, 2, 15, 23, LM_FIELD_GRIDED, 0},
        {lm_getStdNoteLineDesc, LM_NOTE_LINE, 2, 1, 10, 60, LM_FIELD_STRING, 0},
        {lm_getStdBlockLineDesc, LM_BLOCK_LINE, 2, 1, 6, 3, LM_FIELD_NUMBER, 0},
        {lm_getStdGPILineDesc, LM_GPI_LINE, 6, 5, 57, 11, LM_FIELD_TIME_CODE, 0},
        {lm_getStdLearnLineDesc, LM_LEARN_LINE, 3, 1, 5, 3, LM_FIELD_STRING, 18},
        {lm_getStdTotalLineDesc, LM_TOTAL_LINE, 3, 1, 62, 4, LM_FIELD_STRING, 0},
        {lm_getStdEndLineDesc, LM_END_LINE, 3, 1, 56, 10, LM_FIELD_STRING, 0},
        {lm_getStdMasterLineDesc, LM_MASTER_LINE, 4, 2, 16, 4, LM_FIELD_FIXED, 15},
        {lm_getStdRecorderLineDesc, LM_RECORDER_LINE, 3, 1, 9, 4, LM_FIELD_FIXED, 16},
        {lm_getStdDecBaseLineDesc, LM_DECISION_BASE_LINE, 2, 1, 6, 5, LM_FIELD_STRING, 0},
        {lm_getStdRecMPLineDesc, LM_RECORD_MP_LINE, 4, 3, 22, 3, LM_FIELD_STRING, 0},
        {lm_getStdSplitLineDesc, LM_SPLIT_LINE, 5, 4, 43, 10, LM_FIELD_FIXED, 12},
        {lm_getStdSplitExLineDesc, LM_SPLITEX_LINE, 5, 4, 48, 11, LM_FIELD_STRING, 0},
        {lm_getStdDskLineDesc, LM_DSK_LINE, 6, 2, 14, 6, LM_FIELD_TRANSITION_SPLIT, 0},
        {lm_getStdVqeLineDesc, LM_VQE_LINE, 3, 2, 12, 3, LM_FIELD_NUMBER, 0},
        {lm_getStdFieldLineDesc, LM_FIELD_LINE, 4, 3, 16, 5, LM_FIELD_STRING, 0},
        {lm_getStdTimeCodeLineDesc, LM_TIME_CODE_LINE, 4, 2, 10, 7, LM_FIELD_FIXED, 17},
        {lm_getStdSpeedLineDesc, LM_SPEED_LINE, 3, 2, 11, 8, LM_FIELD_TRANSITION_SPLIT, 0},
    };
    for (const DescRow &r : descs) {
        SCOPED_TRACE(r.type);
        STD_LINE_DESC d;
        ASSERT_EQ(r.fn(&d), 0);
        EXPECT_EQ(d.type, r.type);
        EXPECT_EQ(d.total, r.total);
        EXPECT_EQ(d.data_sec[r.section].sec_desc.begin_pos, r.begin);
        EXPECT_EQ(d.data_sec[r.section].sec_desc.length, r.length);
        EXPECT_EQ(d.data_sec[r.section].field_type, r.field);
        EXPECT_EQ(d.data_sec[r.section].option_type, r.option);
        EXPECT_EQ(r.fn(nullptr), LM_ERR_DESC);
    }
    // In all three source lines un.id is the grid index for sections 2, 11 and 14, pointing at the
    // grids of 5, 4 and 8 columns. The field type is checked with it because the number is a grid
    // index only for a gridded section.
    for (auto fn : {lm_getStdXSourceLineDesc, lm_getStdYSourceLineDesc, lm_getStdZSourceLineDesc}) {
        STD_LINE_DESC d;
        fn(&d);
        EXPECT_EQ(d.data_sec[2].un.id, 0);
        EXPECT_EQ(d.data_sec[11].un.id, 1);
        EXPECT_EQ(d.data_sec[14].un.id, 2);
        EXPECT_EQ(d.data_sec[2].field_type, LM_FIELD_GRIDED);
        EXPECT_EQ(d.data_sec[11].field_type, LM_FIELD_GRIDED);
        EXPECT_EQ(d.data_sec[14].field_type, LM_FIELD_GRIDED);
    }
    const int8_t o[1] = {0}, f[1] = {0};
    // Columns go in counted from 1 and are stored counted from 0: the 1 given here must come back
    // as begin_pos 0.
    const uint8_t b[1] = {1}, l[1] = {1};
    EXPECT_EQ(lm_getStdLineDesc(0, nullptr, f, b, l, 1, nullptr), LM_ERR_DESC);
    STD_LINE_DESC d;
    EXPECT_EQ(lm_getStdLineDesc(LM_NOTE_LINE, o, f, b, l, 1, &d), 0);
    EXPECT_EQ(d.data_sec[0].sec_desc.begin_pos, 0);
}

namespace {

// A source line image of 133 columns plus its NUL.
struct Line133 {
    char buf[134];
    // Short text is padded with blanks and long text cut at 133, so the NUL at the end survives
    // either way.
    explicit Line133(const std::string &s) {
        std::memset(buf, ' ', 133);
        buf[133] = '\0';
        std::memcpy(buf, s.data(), s.size() < 133 ? s.size() : 133);
    }
    // Takes all 133 columns by count, so a NUL written inside the line would show up as a
    // difference instead of shortening the result.
    std::string str() const { return std::string(buf, 133); }
};

}  // namespace

TEST(Normaliser, ColumnRealignment) {
    struct Row {
        const char *name;
        int type;
        std::string in;
        int rc;
        std::string want;
    };
    const std::string standardX =
        image(133, {{0, "0001"}, {5, "P1"}, {12, "VA1A2"}, {18, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}});
    // With a three-digit event number the next fields stand one column early: reel 4 to 5, edit
    // mode 11 to 12, type 17 to 18. Timecodes at 32 and the duration at 26 are in place already
    // and must not move along. The Z row passes 132 columns, hence the blank added to its result.
    // Types 1, 2 and 3 are X, Y and Z lines; without a recognisable edit mode the answer is -15.
    const std::vector<Row> rows = {
        {"narrow X line", 1,
         image(133, {{0, "001"}, {4, "P1"}, {11, "VA1A2"}, {17, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}}), 0,
         image(133, {{0, "001"}, {5, "P1"}, {12, "VA1A2"}, {18, "C"}, {32, TC1}, {44, TC2}, {56, TC3}, {68, TC4}})},
        {"standard X line is kept", 1, standardX, 0, standardX},
        {"narrow Y line with transition", 2,
         image(133, {{0, "002"}, {4, "P2"}, {11, "VA1A2"}, {17, "D"}, {26, "00:05"}, {32, TC1}}), 0,
         image(133, {{0, "002"}, {5, "P2"}, {12, "VA1A2"}, {18, "D"}, {26, "00:05"}, {32, TC1}})},
        {"narrow Z line", 3, image(132, {{0, "003"}, {4, "P3"}, {11, "V  A2"}, {32, TC1}, {84, "DM+050"}}), 0,
         image(132, {{0, "003"}, {5, "P3"}, {12, "V  A2"}, {32, TC1}, {85, "DM+050"}}) + " "},
        {"no edit mode", 1, image(133, {{0, "0001"}, {5, "P1"}, {12, "XXXXX"}, {32, TC1}}), -15, ""},
        {"type 0 leaves the line", 0, "0001 X", 0, image(133, {{0, "0001 X"}})},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Line133 l(r.in);
        EXPECT_EQ(lm_moveLineSource(l.buf, r.type), r.rc);
        if (r.rc == 0) {
            EXPECT_EQ(l.str(), r.want);
        }
    }
    Line133 l("0001");
    EXPECT_EQ(lm_moveLineSource(nullptr, 1), LM_ERR_DESC);
    // Accepted types run from 0 to 3, so the values just outside are refused.
    EXPECT_EQ(lm_moveLineSource(l.buf, 4), LM_ERR_DESC);
    EXPECT_EQ(lm_moveLineSource(l.buf, -1), LM_ERR_DESC);
}

TEST(Normaliser, SlowSpeedMdmMovedToColumn85) {
    // MDM starts at 85 or 86 counted from 0 and must end at 84 from both. The three columns before
    // it are checked to be blank, so a shift too far to the left is caught.
    for (size_t late : {1u, 2u}) {
        SCOPED_TRACE(late);
        Line133 l(image(133, {{0, "0001"}, {5, "P1"}, {12, "VA1A2"}, {18, "C"}, {32, TC1}, {84 + late, "MDM+050"}}));
        ASSERT_EQ(lm_moveLineSource(l.buf, 1), 0);
        EXPECT_EQ(l.str().substr(84, 3), "MDM");
        EXPECT_EQ(l.str().substr(81, 3), "   ");
    }
    Line133 l(image(133, {{0, "0001"}, {5, "P1"}, {12, "VA1A2"}, {18, "C"}, {32, TC1}, {85, "MDM+050"}}));
    ASSERT_EQ(lm_moveLineSource(l.buf, 1), 0);
    // The speed value moves with its keyword. The text filled columns 85 to 91 before and fills 84
    // to 90 after, so column 91 must be blanked or a second 0 would trail the number.
    EXPECT_EQ(l.str().substr(84, 9), "MDM+050  ");
}
