// Input normaliser and column re-alignment of EDL text lines.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstdint>
#include <cstring>

#define GU(text, off, sz) {text, off, sz}

// Units are tried in this order along a word, with the bare A last because it would also match the
// start of the longer ones. The offset is the unit's place in the section: A2 alone lands in the
// fourth and fifth column, a bare A in the second.
const GRID_UNIT g_gu_edit_mode_1[6] = {
    GU("V", 0, 1), GU("A1", 1, 2), GU("A2", 3, 2), GU("ASMBL", 0, 5), GU("ASSY1", 0, 5), GU("A", 1, 1),
};
const GRID_UNIT g_gu_edit_mode_2[2] = {GU("A3", 0, 2), GU("A4", 2, 2)};
const GRID_UNIT g_gu_edit_mode_3[4] = {GU("A5", 0, 2), GU("A6", 2, 2), GU("A7", 4, 2), GU("A8", 6, 2)};
// Two columns for A9 and three for each of the other seven make up the 23 columns of the section.
const GRID_UNIT g_gu_extra_ch[8] = {
    GU("A9", 0, 2),   GU("A10", 2, 3),  GU("A11", 5, 3),  GU("A12", 8, 3),
    GU("A13", 11, 3), GU("A14", 14, 3), GU("A15", 17, 3), GU("A16", 20, 3),
};
#undef GU

// The row is the line type plus the section's id, so the order here and the values of the line
// types depend on each other. The first number is the width of the full grid; a word that covers
// it closes the section in lm_standardize.
const GRID_DESC g_grid_desc[LM_GRID_DESC_ROWS] = {
    {5, g_gu_edit_mode_1, 6}, {4, g_gu_edit_mode_2, 2}, {8, g_gu_edit_mode_3, 4},  // X source
    {5, g_gu_edit_mode_1, 6}, {4, g_gu_edit_mode_2, 2}, {8, g_gu_edit_mode_3, 4},  // Y source
    {5, g_gu_edit_mode_1, 6}, {4, g_gu_edit_mode_2, 2}, {8, g_gu_edit_mode_3, 4},  // Z source
    {23, g_gu_extra_ch, 8},                                                         // EXTRA channels
};

// The size leaves out the closing zero, as keys are compared by length.
#define K(text) {text, (uint8_t)(sizeof(text) - 1)}

// A section's option number is the index into this table, so a row cannot move without changing
// the descriptor tables. The place of a text in its row counts too, because lm_check_string_chara
// returns it.
const CHARA_SET g_chara_set_group[LM_OPTION_MAX + 1] = {
    {{K("V"), K("A"), K("A1"), K("A2"), K("ASSY1")}, 5},                  // 0 edit mode 1
    {{K("C"), K("FM")}, 2},                                                // 1 edit type
    {{K("DM"), K("MDM")}, 2},                                              // 2 slow speed
    {{K("A3"), K("A4")}, 2},                                               // 3 edit mode 2
    {{K("A5"), K("A6"), K("A7"), K("A8")}, 4},                             // 4 edit mode 3
    {{K("RM"), K("Rm"), K("RS"), K("Rs")}, 4},                             // 5 recorder
    {{K("PM"), K("Pm"), K("PS"), K("Ps")}, 4},                             // 6 player
    {{K("AS")}, 1},                                                        // 7 audio source
    {{K("F21"), K("F12"), K("F22")}, 3},                                   // 8 field editing
    {{K("GPI")}, 1},                                                       // 9 GPI reference
    {{K("A9"), K("A10"), K("A11"), K("A12"), K("A13"), K("A14"), K("A15"), K("A16")}, 8},  // 10 extra channels
    {{K("NAM"), K("SMX"), K("REV")}, 3},                                   // 11 edit type 2
    {{K("CH2"), K("CH3"), K("CH4"), K("CH5"), K("CH6"), K("CH7"), K("CH8")}, 7},  // 12 split in/ex
    {{K("C"), K("D"), K("W"), K("FM"), K("KI"), K("KOF"), K("KO"), K("M"), K("MV"), K("MA"), K("MVD"), K("MB"),
      K("MBF"), K("KBF"), K("KB")},
     15},                                                                  // 13 effect type
    {{K("C")}, 1},                                                         // 14 edit colour
    {{K("MASTER"), K("RECORDER"), K("REEL")}, 3},                          // 15 fixed master/recorder reel
    {{K("RECORDER"), K("REEL")}, 2},                                       // 16 fixed recorder reel
    {{K("TIME"), K("CODE"), K("MODULE")}, 3},                              // 17 fixed time code module
    {{}, 0},                                                               // 18 none
};
#undef K

namespace {

constexpr int8_t S_ = LM_FIELD_STRING, N_ = LM_FIELD_NUMBER, T_ = LM_FIELD_TIME_CODE,
                 TS = LM_FIELD_TRANSITION_SPLIT, G_ = LM_FIELD_GRIDED, F_ = LM_FIELD_FIXED;

// One descriptor row: begin column counted from 1, width, field type, option set.
struct Row {
    uint8_t begin;
    uint8_t length;
    int8_t field;
    // For a string, number or time section, 0 takes whatever word comes, 1 to 17 a word that fits
    // that row of g_chara_set_group, and 18 goes by the field type. For a gridded section 0 means
    // that it must be present.
    int8_t option;
};

// Turns the rows into the four parallel arrays lm_getStdLineDesc takes. N comes from the table, so
// a new row needs no count elsewhere as long as LM_STD_SECTIONS is not exceeded.
template <size_t N>
int fill(int lineType, const Row (&rows)[N], STD_LINE_DESC *d) {
    int8_t opt[N], ft[N];
    uint8_t beg[N], len[N];
    for (size_t i = 0; i < N; i++) {
        opt[i] = rows[i].option;
        ft[i] = rows[i].field;
        beg[i] = rows[i].begin;
        len[i] = rows[i].length;
    }
    return lm_getStdLineDesc(lineType, opt, ft, beg, len, (int)N, d);
}

// The rows at index 2, 11 and 14 must stay the gridded edit modes, since lm_getStdLineDesc hands
// out the grid ids by index. The same holds for kY and kZ.
constexpr Row kX[] = {{1, 4, N_, 0},    {6, 6, S_, 0},    {13, 5, G_, 0},   {19, 3, F_, 13},  {23, 2, N_, 18},
                      {26, 6, TS, 18},  {33, 11, T_, 0},  {45, 11, T_, 0},  {57, 11, T_, 0},  {69, 11, T_, 0},
                      {85, 7, S_, 2},   {95, 4, G_, 3},   {100, 1, S_, 14}, {102, 8, S_, 1},  {111, 8, G_, 4},
                      {120, 2, S_, 5},  {123, 2, S_, 6},  {126, 3, S_, 7},  {130, 3, S_, 8}};
// Against kX the number after the effect is wider and begins one column earlier, the split begins
// one column later, and there is no recorder section.
constexpr Row kY[] = {{1, 4, N_, 0},    {6, 6, S_, 0},    {13, 5, G_, 0},   {19, 3, F_, 13},  {22, 4, N_, 18},
                      {27, 6, TS, 18},  {33, 11, T_, 0},  {45, 11, T_, 0},  {57, 11, T_, 0},  {69, 11, T_, 0},
                      {85, 7, S_, 2},   {95, 4, G_, 3},   {100, 1, S_, 14}, {102, 8, S_, 11}, {111, 8, G_, 4},
                      {123, 2, S_, 6},  {126, 3, S_, 7},  {130, 3, S_, 8}};
// The effect is a listed string here and not a fixed one, so a line without it is not refused.
constexpr Row kZ[] = {{1, 4, N_, 0},    {6, 6, S_, 0},    {13, 5, G_, 0},   {19, 3, S_, 13},  {22, 4, N_, 18},
                      {27, 6, TS, 18},  {33, 11, T_, 0},  {45, 11, T_, 0},  {57, 11, T_, 0},  {69, 11, T_, 0},
                      {85, 7, S_, 2},   {95, 4, G_, 3},   {100, 1, S_, 14}, {102, 8, S_, 1},  {111, 8, G_, 4},
                      {123, 2, S_, 6},  {130, 2, S_, 7}};
constexpr Row kExtra[] = {{1, 5, S_, 0}, {7, 8, S_, 0}, {16, 23, G_, 0}};
constexpr Row kNote[] = {{1, 10, S_, 0}, {11, 60, S_, 0}};
constexpr Row kBlock[] = {{1, 5, S_, 0}, {7, 3, N_, 0}};
constexpr Row kGpi[] = {{1, 4, N_, 0}, {8, 3, S_, 0}, {12, 2, N_, 0}, {22, 4, S_, 9}, {27, 6, S_, 18}, {58, 11, T_, 0}};
constexpr Row kLearn[] = {{1, 4, N_, 0}, {6, 3, S_, 18}, {11, 60, S_, 0}};
constexpr Row kTotal[] = {{1, 1, S_, 0}, {63, 4, S_, 0}, {69, 11, T_, 0}};
constexpr Row kEnd[] = {{1, 3, S_, 0}, {57, 10, S_, 0}, {69, 11, T_, 0}};
// Each fixed section takes any text of its row, so the words are checked but not their order.
constexpr Row kMaster[] = {{1, 6, F_, 15}, {8, 8, F_, 15}, {17, 4, F_, 15}, {22, 6, S_, 0}};
constexpr Row kRecorder[] = {{1, 8, F_, 16}, {10, 4, F_, 16}, {15, 6, S_, 0}};
constexpr Row kDecBase[] = {{1, 5, S_, 0}, {7, 5, S_, 0}};
constexpr Row kRecMP[] = {{1, 8, S_, 0}, {9, 3, S_, 0}, {14, 7, S_, 0}, {23, 3, S_, 0}};
constexpr Row kSplit[] = {{1, 9, S_, 0}, {11, 10, S_, 0}, {22, 10, F_, 12}, {33, 10, F_, 12}, {44, 10, F_, 12}};
constexpr Row kSplitEx[] = {{1, 11, S_, 0}, {13, 11, S_, 0}, {25, 11, S_, 0}, {37, 11, S_, 0}, {49, 11, S_, 0}};
constexpr Row kDsk[] = {{1, 3, S_, 0}, {6, 2, S_, 0}, {15, 6, TS, 0}, {22, 4, S_, 0}, {27, 6, S_, 0}, {57, 11, T_, 0}};
constexpr Row kVqe[] = {{1, 3, S_, 0}, {5, 6, S_, 0}, {13, 3, N_, 0}};
constexpr Row kField[] = {{1, 5, S_, 0}, {7, 4, S_, 0}, {12, 4, S_, 0}, {17, 5, S_, 0}};
constexpr Row kTimeCode[] = {{1, 4, F_, 17}, {6, 4, F_, 17}, {11, 7, F_, 17}, {19, 2, N_, 0}};
constexpr Row kSpeed[] = {{1, 5, S_, 0}, {7, 3, S_, 0}, {12, 8, TS, 0}};

// Column re-alignment tables (columns counted from 1).
struct MoveTable {
    // First column of the window in which a field is looked for.
    const uint8_t *B;
    // Column a field is written to. It also bounds the windows: from index 3 on, a field is
    // searched up to its own target column.
    const uint8_t *E;
    // Size of each field plus one; S - 1 characters are copied.
    const uint8_t *S;
    int count;
    // Field columns of the narrow layout, used as both start and end of the windows. Fields from
    // count2444 on are not copied and stay blank.
    const uint8_t *B2444;
    int count2444;
    // Most characters of the line that are read.
    int limit;
};
// At index 6, for example, a time code that starts anywhere in columns 30 to 33 is put at column
// 33 with 12 - 1 = 11 characters.
constexpr uint8_t kXB[19] = {1, 6, 11, 17, 21, 24, 30, 42, 54, 66, 82, 92, 97, 99, 108, 117, 120, 123, 127};
constexpr uint8_t kXE[19] = {1, 6, 13, 19, 23, 26, 33, 45, 57, 69, 86, 95, 100, 102, 111, 120, 123, 126, 130};
constexpr uint8_t kXS[19] = {5, 7, 6, 4, 3, 7, 12, 12, 12, 16, 10, 5, 2, 9, 9, 3, 3, 4, 4};
constexpr uint8_t kYB[18] = {1, 6, 11, 17, 20, 25, 30, 42, 54, 66, 82, 92, 97, 99, 108, 120, 123, 127};
constexpr uint8_t kYE[18] = {1, 6, 13, 19, 22, 27, 33, 45, 57, 69, 86, 95, 100, 102, 111, 123, 126, 130};
constexpr uint8_t kYS[18] = {5, 7, 6, 3, 5, 6, 12, 12, 12, 16, 10, 5, 2, 9, 12, 3, 4, 4};
// Index 2 moves 20 - 1 = 19 characters in one piece, from the edit mode up to column 31, so the
// fields in between are not aligned one by one and the table is shorter than the other two.
constexpr uint8_t kZB[14] = {1, 6, 11, 30, 42, 54, 66, 82, 92, 97, 99, 108, 120, 127};
constexpr uint8_t kZE[14] = {1, 6, 13, 33, 45, 57, 69, 86, 95, 100, 102, 111, 123, 130};
constexpr uint8_t kZS[14] = {5, 7, 20, 12, 12, 12, 16, 10, 5, 2, 9, 12, 7, 3};
constexpr uint8_t posXB2444[12] = {1, 5, 12, 18, 23, 26, 33, 45, 57, 69, 85, 95};
constexpr uint8_t posYB2444[12] = {1, 5, 12, 18, 22, 27, 33, 45, 57, 69, 85, 95};
constexpr uint8_t posZB2444[9] = {1, 5, 12, 33, 45, 57, 69, 85, 95};
constexpr MoveTable kMove[3] = {
    {kXB, kXE, kXS, 19, posXB2444, 12, 133},
    {kYB, kYE, kYS, 18, posYB2444, 12, 133},
    {kZB, kZE, kZS, 14, posZB2444, 9, 132},
};
// Each text is five characters wide, blanks included. They are tried in this order over the whole
// window, so an earlier text wins even when a later one would fit further left.
constexpr const char *kEditModeTexts[10] = {"ASMBL", "ASSY1", "VA1A2", "VA1  ", "V  A2",
                                            " A1A2", "V    ", " A1  ", "   A2", " A   "};

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word of hexadecimal digits only.
bool is_hex_word(const char *w, int n) {
    if (n <= 0) return false;
    for (int i = 0; i < n; i++) {
        const char c = w[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

// Word and output buffers carry room past 256 so that a unit or a field placed
// near the end never leaves them.
constexpr int kWork = 256;
constexpr int kSlack = 64;

// Places n characters at column col of the output line, never past its end.
void place(char (&out)[kWork + kSlack], int col, const char *data, int n) {
    if (col < 0 || col >= (int)sizeof out || n <= 0) return;
    if (n > (int)sizeof out - col) n = (int)sizeof out - col;
    std::memcpy(out + col, data, (size_t)n);
}

// Units missing at the front are passed over, but after the first match they must follow without a
// gap: in the A5 to A8 grid, A6A7 is accepted, while A5A7 fails at A6 and sets the count back to
// 0.
bool grid_covers(const GRID_UNIT *units, int total, const char *data, int size) {
    int covered = 0;
    for (int u = 0; u < total; u++) {
        const int us = units[u].size;
        if (covered + us <= size && std::memcmp(data + covered, units[u].data, (size_t)us) == 0) {
            covered += us;
        } else if (covered != 0 && covered != size) {
            covered = 0;
            break;
        }
    }
    return covered != 0;
}

}  // namespace

int lm_getStdLineDesc(int lineType, const int8_t *pOption_type, const int8_t *pField_type, const uint8_t *pBegin_pos,
                      const uint8_t *pLength, int total, STD_LINE_DESC *pStdLineDesc) {
    if (pOption_type == nullptr || pField_type == nullptr || pBegin_pos == nullptr || pLength == nullptr ||
        pStdLineDesc == nullptr || total < 0 || total > LM_STD_SECTIONS)
        return LM_ERR_DESC;
    // Clearing leaves id 0 in every section. The extra channel line relies on this, as its line
    // type alone then gives its grid row.
    std::memset(pStdLineDesc, 0, sizeof *pStdLineDesc);
    pStdLineDesc->type = lineType;
    pStdLineDesc->total = total;
    for (int i = 0; i < total; i++) {
        DATA_SECTION_DESC &s = pStdLineDesc->data_sec[i];
        s.option_type = pOption_type[i];
        s.field_type = pField_type[i];
        // The tables count columns from 1, the descriptor from 0: column 33 becomes 32.
        s.sec_desc.begin_pos = (uint8_t)(pBegin_pos[i] - 1);
        s.sec_desc.length = pLength[i];
    }
    // The three edit mode grids of a source line share one line type, so the ids tell their rows
    // apart.
    if (lineType == LM_XSOURCE_LINE || lineType == LM_YSOURCE_LINE || lineType == LM_ZSOURCE_LINE) {
        if (total > 2) pStdLineDesc->data_sec[2].un.id = LM_GRIDED_SECTION_EDIT_MODE_1;
        if (total > 11) pStdLineDesc->data_sec[11].un.id = LM_GRIDED_SECTION_EDIT_MODE_2;
        if (total > 14) pStdLineDesc->data_sec[14].un.id = LM_GRIDED_SECTION_EDIT_MODE_3;
    }
    return 0;
}

// These builders differ only in line type and table. One of them has to fill the descriptor before
// it is given to lm_input_format.
int lm_getStdXSourceLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_XSOURCE_LINE, kX, d) : LM_ERR_DESC; }
int lm_getStdYSourceLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_YSOURCE_LINE, kY, d) : LM_ERR_DESC; }
int lm_getStdZSourceLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_ZSOURCE_LINE, kZ, d) : LM_ERR_DESC; }
int lm_getStdExtraLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_EXTRA_LINE, kExtra, d) : LM_ERR_DESC; }
int lm_getStdNoteLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_NOTE_LINE, kNote, d) : LM_ERR_DESC; }
int lm_getStdBlockLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_BLOCK_LINE, kBlock, d) : LM_ERR_DESC; }
int lm_getStdGPILineDesc(STD_LINE_DESC *d) { return d ? fill(LM_GPI_LINE, kGpi, d) : LM_ERR_DESC; }
int lm_getStdLearnLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_LEARN_LINE, kLearn, d) : LM_ERR_DESC; }
int lm_getStdTotalLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_TOTAL_LINE, kTotal, d) : LM_ERR_DESC; }
int lm_getStdEndLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_END_LINE, kEnd, d) : LM_ERR_DESC; }
int lm_getStdMasterLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_MASTER_LINE, kMaster, d) : LM_ERR_DESC; }
int lm_getStdRecorderLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_RECORDER_LINE, kRecorder, d) : LM_ERR_DESC; }
int lm_getStdDecBaseLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_DECISION_BASE_LINE, kDecBase, d) : LM_ERR_DESC; }
int lm_getStdRecMPLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_RECORD_MP_LINE, kRecMP, d) : LM_ERR_DESC; }
int lm_getStdSplitLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_SPLIT_LINE, kSplit, d) : LM_ERR_DESC; }
int lm_getStdSplitExLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_SPLITEX_LINE, kSplitEx, d) : LM_ERR_DESC; }
int lm_getStdDskLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_DSK_LINE, kDsk, d) : LM_ERR_DESC; }
int lm_getStdVqeLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_VQE_LINE, kVqe, d) : LM_ERR_DESC; }
int lm_getStdFieldLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_FIELD_LINE, kField, d) : LM_ERR_DESC; }
int lm_getStdTimeCodeLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_TIME_CODE_LINE, kTimeCode, d) : LM_ERR_DESC; }
int lm_getStdSpeedLineDesc(STD_LINE_DESC *d) { return d ? fill(LM_SPEED_LINE, kSpeed, d) : LM_ERR_DESC; }

// Splits the line at blanks into offsets and lengths without copying text. The descriptor points
// into pSourceData, so the buffer must stay in place until lm_standardize has run. The buffer
// itself is changed as well: the line end becomes a zero.
int lm_analysDataSection(char *pSourceData, int count, DATA_LINE_DESC *pDataLineDesc) {
    if (pSourceData == nullptr || count < 0 || pDataLineDesc == nullptr) return -1;
    int len = count;
    char *cut = static_cast<char *>(std::memchr(pSourceData, '\r', (size_t)count));
    // Looked for only when there is no carriage return, so a CR LF pair is cut at the CR.
    if (cut == nullptr) cut = static_cast<char *>(std::memchr(pSourceData, '\n', (size_t)count));
    if (cut != nullptr) {
        *cut = '\0';
        // A zero further up shortens the line again.
        len = (int)strnlen(pSourceData, (size_t)(cut - pSourceData));
    }
    if (len > 255) len = 255;  // word offsets are single bytes; no line comes near this
    int words = 0;
    int pos = 0;
    while (pos < len) {
        // A blank at the very start of the line yields an empty first word, which a first section
        // with option 0 takes as a blank field. Later runs of blanks are skipped whole and yield
        // no empty words.
        const char *blank = static_cast<const char *>(std::memchr(pSourceData + pos, ' ', (size_t)(len - pos)));
        int end;
        if (blank != nullptr) {
            end = (int)(blank - pSourceData);
        } else {
            end = len;
            // The last word has no blank behind it. A single character on the last byte of the
            // buffer is not taken as a word.
            if (!(len - pos != 0 && pos + 1 < count)) break;
        }
        if (words >= LM_DATA_SECTIONS) {
            // Without pSource, lm_standardize refuses the descriptor, so a line with too many
            // words cannot be used by mistake.
            pDataLineDesc->pSource = nullptr;
            return -2;
        }
        DATA_SECTION_DESC &s = pDataLineDesc->data_sec[words++];
        s.option_type = (int8_t)0xFF;
        s.field_type = (int8_t)0xFF;
        s.sec_desc.begin_pos = (uint8_t)pos;
        s.sec_desc.length = (uint8_t)(end - pos);
        s.un.id = 0;
        if (blank == nullptr) break;
        pos = end;
        while (pos < len && pSourceData[pos] == ' ') pos++;
    }
    pDataLineDesc->data_sec_count = (uint16_t)words;
    pDataLineDesc->pSource = pSourceData;
    pDataLineDesc->source_size = count;
    return 0;
}

// Without letters the colons decide: 01:00:00:00 is a time code, 12:05 a transition or split, 025
// a number. A word with a letter is gridded when it fits the A3 to A8 grids, as A3A4 does, and a
// string otherwise. Null or empty input counts as a number.
int lm_check_field_type(const char *data, int size) {
    if (data == nullptr || size <= 0) return LM_FIELD_NUMBER;
    int colons = 0;
    bool letter = false;
    for (int i = 0; i < size; i++) {
        if (is_letter(data[i])) {
            letter = true;
            break;
        }
        if (data[i] == ':') colons++;
    }
    if (!letter && colons >= 2) return LM_FIELD_TIME_CODE;
    if (!letter && colons == 1) return LM_FIELD_TRANSITION_SPLIT;
    if (grid_covers(g_gu_edit_mode_2, 2, data, size) || grid_covers(g_gu_edit_mode_3, 4, data, size))
        return LM_FIELD_GRIDED;
    return letter ? LM_FIELD_STRING : LM_FIELD_NUMBER;
}

// Compares whole words, while lm_standardize also accepts shared beginnings. From LM_OPTION_MAX
// on, all sets are searched and the answer packs set and place: FM is text 1 of set 1, so it gives
// 1 + 100 * 1 = 101. A text found in several sets is reported for the lowest one.
int lm_check_string_chara(const char *data, int size, int set) {
    if (data == nullptr || size < 0 || set < 0) return -1;
    auto search = [&](int s) {
        const CHARA_SET &cs = g_chara_set_group[s];
        for (int k = 0; k < cs.total; k++)
            if (cs.key[k].size == size && std::memcmp(cs.key[k].data, data, (size_t)size) == 0) return k;
        return -1;
    };
    if (set < LM_OPTION_MAX) return search(set);
    for (int s = 0; s < LM_OPTION_MAX; s++) {
        const int k = search(s);
        if (k >= 0) return s + 100 * k;
    }
    return -1;
}

// Walks the sections and the words with one cursor each. A word that fits is placed in its
// section's columns; one that does not fit leaves an optional section blank and is tried on the
// next. The line is built in out and copied back at the end, so a refused line keeps its text.
// Words left over after the last section are dropped.
int lm_standardize(DATA_LINE_DESC *pDataLineDesc, STD_LINE_DESC *pStdLineDesc) {
    if (pDataLineDesc == nullptr || pStdLineDesc == nullptr || pDataLineDesc->pSource == nullptr) return -2;
    char out[kWork + kSlack];
    std::memset(out, ' ', sizeof out);
    const int total = pStdLineDesc->total < 0                ? 0
                      : pStdLineDesc->total > LM_STD_SECTIONS ? LM_STD_SECTIONS
                                                              : pStdLineDesc->total;
    const int words = pDataLineDesc->data_sec_count > LM_DATA_SECTIONS ? LM_DATA_SECTIONS
                                                                        : pDataLineDesc->data_sec_count;
    const char *src = pDataLineDesc->pSource;

    // g counts the units placed in the open gridded section, over several words if need be.
    // matched outlives a section, because a following fixed section looks at it.
    int si = 0, wi = 0, g = 0;
    bool matched = false;
    char word[kWork + kSlack];
    int wl = 0;
    int loadedWord = -1;
    while (si < total && wi < words) {
        if (loadedWord != wi) {
            // The padding lets the code below compare and copy by the width of a unit or section
            // without meeting the next word of the line.
            std::memset(word, ' ', sizeof word);
            const SECTION_DESC &w = pDataLineDesc->data_sec[wi].sec_desc;
            wl = w.length;
            std::memcpy(word, src + w.begin_pos, (size_t)wl);
            loadedWord = wi;
        }
        const DATA_SECTION_DESC &sec = pStdLineDesc->data_sec[si];
        const int col = sec.sec_desc.begin_pos;
        const int width = sec.sec_desc.length;
        const int option = sec.option_type;
        if (sec.field_type == LM_FIELD_GRIDED) {
            const int gi = pStdLineDesc->type + sec.un.id;
            if (gi < 0 || gi >= LM_GRID_DESC_ROWS) return -2;
            const GRID_DESC &grid = g_grid_desc[gi];
            matched = false;
            int covered = 0;
            // Once the grid holds a unit, a word wider than the section cannot continue it and is
            // not tried.
            if (!(g != 0 && (wl > width || wl > grid.length))) {
                int at = 0;
                // at moves along the word while the units go by: for VA2, V goes to the first
                // column, A1 does not match, and A2 goes to offset 3, which leaves two blanks
                // between them.
                for (int u = 0; u < grid.total; u++) {
                    const GRID_UNIT &unit = grid.pgu[u];
                    if (std::memcmp(word + at, unit.data, unit.size) != 0) continue;
                    place(out, col + unit.offset, unit.data, unit.size);
                    covered += unit.size;
                    at += unit.size;
                    g++;
                    matched = true;
                    if (covered >= wl) break;
                }
            }
            // Nothing has matched yet. A missing first edit mode or extra channel grid makes the
            // line unusable; the other grids stay blank and the word passes to the next section.
            if (g == 0) {
                if (option == 0) return -2;
                si++;
            } else if (covered == grid.length) {
                // One word filled the whole grid, as VA1A2 or ASMBL does, so no further word can
                // belong to it.
                g = 0;
                si++;
                wi++;
            } else if (matched) {
                // The section stays open for channels written as separate words. In V C, the V is
                // placed and taken here; C then matches no unit, closes the section below and is
                // tried on the effect.
                wi++;
            } else {
                g = 0;
                si++;
            }
        } else if (sec.field_type == LM_FIELD_FIXED) {
            bool hit = false;
            if (option >= 0 && option < LM_OPTION_MAX) {
                // A key only has to be the beginning of the word; what follows it is kept up to
                // the section's width.
                const CHARA_SET &cs = g_chara_set_group[option];
                for (int k = 0; k < cs.total && !hit; k++)
                    hit = std::memcmp(word, cs.key[k].data, cs.key[k].size) == 0;
            }
            if (hit) {
                place(out, col, word, width);
                wi++;
                matched = true;
            } else if (!matched) {
                // A miss is refused only while matched is false. After a hit in an earlier fixed
                // section, or a grid filled by one word, this section stays blank and the word is
                // tried on the next.
                return -2;
            }
            si++;
        } else if (option == 0) {
            place(out, col, word, width);
            si++;
            wi++;
        } else if (option > 0 && option < LM_OPTION_MAX && g_chara_set_group[option].total > 0) {
            const CHARA_SET &cs = g_chara_set_group[option];
            for (int k = 0; k < cs.total; k++) {
                // The shorter length decides, so F2 fits F21, and a longer word fits by its
                // beginning. The section is passed either way, so a missing entry only leaves
                // blanks.
                const int n = cs.key[k].size < wl ? cs.key[k].size : wl;
                if (std::memcmp(cs.key[k].data, word, (size_t)n) == 0) {
                    place(out, col, word, width);
                    wi++;
                    break;
                }
            }
            si++;
        } else {
            // A number section also takes a hexadecimal word: the wipe pattern
            // is written "%.4x", so pattern 10 comes as "000a".
            const bool hex = sec.field_type == LM_FIELD_NUMBER && is_hex_word(word, wl);
            // A word of another type is kept for the next section: with no number and no split
            // after the effect, 01:00:00:00 passes both sections and lands in the first time code.
            if (hex || lm_check_field_type(word, wl) == sec.field_type) {
                place(out, col, word, width);
                wi++;
            }
            si++;
        }
    }
    // LM_LINE_MAX bytes are written however short the input was, so the caller's buffer must have
    // at least that size.
    std::memcpy(pDataLineDesc->pSource, out, LM_LINE_MAX);
    pDataLineDesc->pSource[LM_LINE_MAX - 1] = '\0';
    return 0;
}

// Splits and places one line within the same buffer, which ends as a zero-terminated line in
// standard columns. A splitting error gives -1, while the -2 of lm_standardize is passed on.
int lm_input_format(char *szBuffer, int size, STD_LINE_DESC *pStdLineDesc) {
    if (szBuffer == nullptr || pStdLineDesc == nullptr) return -1;
    DATA_LINE_DESC data;
    std::memset(&data, 0, sizeof data);
    if (lm_analysDataSection(szBuffer, size, &data) != 0) return -1;
    // Entries behind the filled ones are set to -1, so leftovers there cannot be taken for
    // sections.
    const int from = pStdLineDesc->total < 0 ? 0 : pStdLineDesc->total;
    for (int i = from; i < LM_STD_SECTIONS; i++) {
        pStdLineDesc->data_sec[i].option_type = (int8_t)0xFF;
        pStdLineDesc->data_sec[i].field_type = (int8_t)0xFF;
    }
    return lm_standardize(&data, pStdLineDesc);
}

// Types 1, 2 and 3 pick the X, Y and Z tables; type 0 leaves the line alone. The line is copied to
// work, blanked, and its fields written back at their columns in E, so text outside the fields is
// lost. The buffer must reach the table's last column even when the line is shorter.
int lm_moveLineSource(char *szLineBuff, int szType) {
    if (szLineBuff == nullptr || szType < 0 || szType > 3) return LM_ERR_DESC;
    if (szType == 0) return 0;
    const MoveTable &t = kMove[szType - 1];
    char work[kWork + kSlack];
    std::memset(work, ' ', sizeof work);
    const size_t len = strnlen(szLineBuff, (size_t)t.limit);
    std::memcpy(work, szLineBuff, len);
    std::memset(szLineBuff, ' ', len);

    // A blank in column 4 marks the narrow layout, with an edit number of at most three
    // characters. Window start and end are then the same, so the field loop copies from fixed
    // columns.
    const bool narrow = work[3] == ' ';
    const uint8_t *B = narrow ? t.B2444 : t.B;
    const uint8_t *E = narrow ? t.B2444 : t.E;
    const int count = narrow ? t.count2444 : t.count;

    std::memcpy(szLineBuff, work, (size_t)(t.S[0] - 1));

    // Reel name: up to and including the window's first blank.
    {
        const int from = B[1] - 1, to = E[2] - 1;
        int n = t.S[1] - 1;
        for (int i = from; i < to; i++)
            if (work[i] == ' ') {
                // The blank is counted too: the name 001 gives 4. With no blank in the window,
                // S[1] - 1 = 6 characters are taken.
                n = i - from + 1;
                break;
            }
        if (n > to - from) n = to - from;
        std::memcpy(szLineBuff + t.E[1] - 1, work + from, (size_t)n);
    }
    // Edit mode: the first listed text that lies in the window.
    {
        const int from = B[2] - 1, to = E[3] - 1;
        int found = -1;
        for (int k = 0; k < 10 && found < 0; k++)
            for (int i = from; i + 5 <= to; i++)
                if (std::memcmp(work + i, kEditModeTexts[k], 5) == 0) {
                    found = i;
                    break;
                }
        // The line was blanked above, so on this return only the edit number and the reel name
        // have been written back.
        if (found < 0) return LM_BAD_EDIT_MODE;
        std::memcpy(szLineBuff + t.E[2] - 1, work + found, (size_t)(t.S[2] - 1));
    }
    for (int f = 3; f < count; f++) {
        const int from = B[f] - 1, last = E[f] - 1;
        // Goes back from the target column over blanks, then to the start of the word found there.
        // A time code at column 31 in the window 30 to 33 is reached from 33 and moves two columns
        // to the right. A window of blanks is copied from its first column.
        int p = last;
        while (p >= from && work[p] == ' ') p--;
        int start = from;
        if (p >= from) {
            while (p - 1 >= from && work[p - 1] != ' ') p--;
            start = p;
        }
        std::memcpy(szLineBuff + t.E[f] - 1, work + start, (size_t)(t.S[f] - 1));
    }
    // The source line descriptors place the slow speed at column 85, while the move tables write
    // it from column 86. An MDM found within nine columns from 85 is shifted left to 85, by way of
    // moved because the two ranges overlap.
    char *speed = szLineBuff + 84;
    for (int k = 0; k + 3 <= 9; k++)
        if (std::memcmp(speed + k, "MDM", 3) == 0) {
            char moved[9];
            std::memcpy(moved, speed + k, 9);
            std::memcpy(speed, moved, 9);
            break;
        }
    return 0;
}
