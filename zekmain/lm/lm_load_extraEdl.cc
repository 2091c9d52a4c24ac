// Extended EDL line readers and their reader table: the kind tests of the
// Y Source and GPI rows, the readers of the unnumbered lines (notes, TIME,
// MASTER, RECORDER, RECORDED / PREREAD, decision, EXTRA, SPEED, split lines)
// and the readers that take a line without storing anything.
#include <cstring>

#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_load_extraEdl_int.h"

// ------------------------------------------------------------ shared helpers

int lm_inLineLen(const char *szLineBuff) {
    // The result includes any line end, and a text without a terminator is cut at LM_LINE_MAX.
    if (szLineBuff == nullptr) return 0;
    return static_cast<int>(strnlen(szLineBuff, LM_LINE_MAX));
}

// Returns the characters used, counting leading blanks and the sign, or 0 with *val untouched when
// no digit follows. "  -12:" returns 5 and gives -12.
int lm_inReadInt(const char *p, const char *end, int32_t *val) {
    const char *s = p;
    while (p < end && *p == ' ') p++;
    int neg = 0;
    if (p < end && (*p == '+' || *p == '-')) {
        neg = *p == '-';
        p++;
    }
    int digits = 0;
    int32_t v = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        // Digits after the ninth are consumed but not added, which keeps the value at 999999999 or
        // less and inside int32_t.
        if (digits < 9) v = v * 10 + (*p - '0');
        digits++;
        p++;
    }
    if (digits == 0) return 0;
    *val = neg ? -v : v;
    return static_cast<int>(p - s);
}

// Returns 0 for no number, 1 for seconds alone and 2 for seconds and frames. The ':' must follow
// the seconds directly.
int lm_inReadSecFrm(const char *p, const char *end, int32_t *sec, int32_t *frm, int *negative) {
    *negative = 0;
    const char *q = p;
    while (q < end && *q == ' ') q++;
    // The sign is kept apart from the number, because "-00:12" reads as 0 seconds and would
    // otherwise lose its minus.
    if (q < end && *q == '-') *negative = 1;
    int n = lm_inReadInt(p, end, sec);
    if (n == 0) return 0;
    if (*sec < 0) *negative = 1;
    p += n;
    if (p >= end || *p != ':') return 1;
    p++;
    if (lm_inReadInt(p, end, frm) == 0) return 1;
    return 2;
}

// Takes the sign from `negative`, not from sec. Seconds and frames are limited to 0-99 so that
// each fits its own byte of the packed value, and *out is written only on success.
int lm_inSecFrmDur(int32_t sec, int32_t frm, int negative, uint8_t type, int32_t *out) {
    if (sec < 0) sec = -sec;
    if (sec > 99 || frm < 0 || frm > 99) return -1;
    TCDUR d{};
    const uint32_t hmsf = (static_cast<uint32_t>(GetBCDCode(sec)) << 8) | GetBCDCode(frm);
    if (TcCnvHMSFFieldDur(&d, hmsf, type) != 0) return -1;
    *out = negative ? -d.tcfield : d.tcfield;
    return 0;
}

// Packs a split without needing the timecode type: seconds in the second byte, frames in the
// lowest, and the sign as the LM_SPLIT_NEG flag. lm_splitToField turns this form into fields once
// the type is given.
int lm_splitToIntermediate(int32_t sec, int32_t frm, int negative, int32_t *out) {
    if (sec < 0) sec = -sec;
    if (sec > 99 || frm < 0 || frm > 99) return -1;
    *out = (static_cast<int32_t>(GetBCDCode(sec)) << 8) + GetBCDCode(frm) + (negative ? LM_SPLIT_NEG : 0);
    return 0;
}

int lm_splitToField(int32_t v, uint8_t type, int32_t *out) {
    TCDUR d{};
    // Only the low 16 bits carry seconds and frames. The sign is taken from the flag afterwards
    // and applied to the converted duration.
    const uint32_t hmsf = static_cast<uint32_t>(v) & 0xFFFFu;
    if (TcCnvHMSFFieldDur(&d, hmsf, type) != 0) return -1;
    *out = (v & LM_SPLIT_NEG) != 0 ? -d.tcfield : d.tcfield;
    return 0;
}

// Reads exactly 11 bytes from col without any length check, so the caller must make sure they
// exist. *out stays unchanged on failure.
int lm_inTcPos(const char *col, uint8_t type, int32_t *out) {
    char t[12];
    std::memcpy(t, col, 11);
    t[11] = 0;
    // Whatever separates seconds from frames is replaced by ':', so one loop parses all the
    // separators used in that place.
    t[8] = ':';
    int32_t v[4] = {};
    const char *p = t;
    const char *end = t + 11;
    for (int i = 0; i < 4; i++) {
        // Because lm_inReadInt skips blanks, a field such as " 1" is accepted. Negative numbers
        // and numbers over 99 are refused, as each has to fit one byte.
        const int n = lm_inReadInt(p, end, &v[i]);
        if (n == 0 || v[i] < 0 || v[i] > 99) return -1;
        p += n;
        if (i < 3) {
            if (p >= end || *p != ':') return -1;
            p++;
        }
    }
    // Hours go into the top byte, then minutes, seconds and frames downwards.
    const uint32_t hmsf = (static_cast<uint32_t>(GetBCDCode(v[0])) << 24) |
                          (static_cast<uint32_t>(GetBCDCode(v[1])) << 16) |
                          (static_cast<uint32_t>(GetBCDCode(v[2])) << 8) | GetBCDCode(v[3]);
    TCPOS pos{};
    if (TcCnvHMSFField(&pos, hmsf, type) != 0) return -1;
    *out = pos.tcfield;
    return 0;
}

// Aligns a line to the columns of the template that getDesc describes. work must have room for
// LM_IN_WORK + 1 bytes and is not touched until both the descriptor and the formatting have
// succeeded.
int lm_inNormalise(const char *szLineBuff, int (*getDesc)(STD_LINE_DESC *), char *work, int copyLen) {
    // The formatting runs on a local copy, so the caller's line keeps its text.
    char buf[256];
    std::memset(buf, 0, sizeof(buf));
    const int n = lm_inLineLen(szLineBuff);
    std::memcpy(buf, szLineBuff, static_cast<size_t>(n));
    STD_LINE_DESC desc;
    std::memset(&desc, 0, sizeof(desc));
    if (getDesc(&desc) != 0) return -1;
    if (lm_input_format(buf, n, &desc) != 0) return -1;
    // Blank fill lets the readers look at fixed columns even when the line is shorter than its
    // template.
    std::memset(work, ' ', LM_IN_WORK);
    work[LM_IN_WORK] = 0;
    for (int i = 0; i < copyLen && i < LM_LINE_MAX; i++) {
        const char c = buf[i];
        if (c == 0 || c == '\r' || c == '\n') break;
        work[i] = c;
    }
    return 0;
}

// Hands out the next slot of the cell and advances *nBlock. The block stays part of pthisEdl and
// must not be freed. Callers should validate their input first, because a slot once taken is not
// given back.
uint8_t *lm_inNewBlock(lm_edit_data *pthisEdl, int *nBlock, uint16_t type, const char *who) {
    if (pthisEdl == nullptr || nBlock == nullptr || *nBlock < 0 || *nBlock >= static_cast<int>(LM_CELL_SLOTS)) {
        std::fprintf(stderr, "[%s] no free slot in the cell for block 0x%04x\n", who, type);
        return nullptr;
    }
    pthisEdl->blockType[*nBlock] = type;
    uint8_t *b = pthisEdl->block[*nBlock];
    // The readers fill in only what the line supplies, so everything else has to start at zero.
    std::memset(b, 0, LM_BLOCK_SIZE);
    (*nBlock)++;
    return b;
}

namespace {

// Template lengths of the fixed lines.
constexpr int kTimeLen = 20;
// The reel field starts at offset 21, so a length of 27 leaves it six characters.
constexpr int kMasterLen = 27;
// Here the reel field starts at offset 14 and has eight characters.
constexpr int kRecorderLen = 22;
constexpr int kExtraLen = 38;
constexpr int kSpeedLen = 21;
constexpr int kSplitLen = 53;
constexpr int kSplitExLen = 60;

// The block returned lives in the edit list, and the readers change it in place. On null the
// message is already logged and the reader just returns 0.
lm_basis *basis_of(lm_edit_data *pListHead, lm_edit_data *pHeadOfEdit, const char *who) {
    uint8_t *b = lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_BASIS);
    if (b == nullptr) std::fprintf(stderr, "[%s] the edit has no basis block\n", who);
    return reinterpret_cast<lm_basis *>(b);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Three digits and a digit or a blank: a numbered source or GPI line.
bool number_test(const char *line, int len) {
    // The length test comes first so that index 3 exists: "0012" and "001 " pass, while a bare
    // "001" does not.
    return len > 3 && is_digit(line[0]) && is_digit(line[1]) && is_digit(line[2]) &&
           (is_digit(line[3]) || line[3] == ' ');
}

// Length of the line's text, up to its line end.
int text_len(const char *line) {
    const int n = lm_inLineLen(line);
    int i = 0;
    while (i < n && line[i] != '\r' && line[i] != '\n') i++;
    return i;
}

// The columns of a fixed line: normalised into its template, or (the older
// readers) copied from the line as it stands, up to its line end.
int line_columns(const char *szLineBuff, int (*getDesc)(STD_LINE_DESC *), char *w, int len, bool raw) {
    // Both paths leave the same layout in w, text followed by blanks, so the column offsets of the
    // readers hold for either.
    if (!raw) return lm_inNormalise(szLineBuff, getDesc, w, len);
    std::memset(w, ' ', LM_IN_WORK);
    w[LM_IN_WORK] = '\0';
    int n = text_len(szLineBuff);
    if (n > len) n = len;
    std::memcpy(w, szLineBuff, static_cast<size_t>(n));
    return 0;
}

bool has_at(const char *p, const char *end, const char *word) {
    // The unsigned cast requires p <= end, which find_in keeps through its loop condition.
    const size_t n = std::strlen(word);
    return static_cast<size_t>(end - p) >= n && std::memcmp(p, word, n) == 0;
}

const char *find_in(const char *p, const char *end, const char *word) {
    for (; p < end; p++)
        if (has_at(p, end, word)) return p;
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------ kind tests

// A Y Source line names its transition (W, D, FM, KI, KO) in the columns
// between the edit mode and the first timecode. A Z Source line leaves those
// columns blank, so the DM+nnn speed behind its timecodes does not make it a
// B roll: the search stops at the first word that holds a ':'.
int lm_isKindOfYSource_Ex(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    // A Y source is accepted only once an X source has been seen and no Y source yet. The flag is
    // set here on success and left alone otherwise.
    if (szLineBuff == nullptr || bXSourceExist == nullptr || bYSourceExist == nullptr) return 0;
    if (*bXSourceExist == 0 || *bYSourceExist != 0) return 0;
    const int len = text_len(szLineBuff);
    if (!number_test(szLineBuff, len)) return 0;
    // Skips the edit number, the blanks and the edit mode word, so that letters of the mode cannot
    // be taken for a transition.
    int i = 0;
    while (i < len && is_digit(szLineBuff[i])) i++;
    while (i < len && szLineBuff[i] == ' ') i++;
    while (i < len && szLineBuff[i] != ' ') i++;
    // Words up to the first one with a ':'.
    int stop = i;
    // In "001 V1 D 030 01:00:00:00" i is 6 and the scan stops at 13, leaving " D 030 " to be
    // searched. Without a word holding ':' the search runs to the end of the line.
    while (stop < len) {
        int w = stop;
        while (w < len && szLineBuff[w] == ' ') w++;
        int e = w;
        bool colon = false;
        while (e < len && szLineBuff[e] != ' ') {
            if (szLineBuff[e] == ':') colon = true;
            e++;
        }
        if (colon) {
            stop = w;
            break;
        }
        stop = e;
    }
    const char *p = szLineBuff + i;
    const char *end = szLineBuff + stop;
    // The marks are looked for as substrings, so "W012" counts as a W as well.
    static const char *const kMarks[] = {"W", "D", "FM", "KI", "KO"};
    for (const char *m : kMarks) {
        if (find_in(p, end, m) != nullptr) {
            *bYSourceExist = 1;
            return 1;
        }
    }
    return 0;
}

// "GPI" has to be the first word after the edit number. Unlike the Y source test this one changes
// no flag, so several lines of an edit can match.
int lm_isKindOfGPI_Ex(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    (void)bYSourceExist;
    if (szLineBuff == nullptr || bXSourceExist == nullptr || *bXSourceExist == 0) return 0;
    const int len = text_len(szLineBuff);
    if (!number_test(szLineBuff, len)) return 0;
    int i = 0;
    while (i < len && is_digit(szLineBuff[i])) i++;
    while (i < len && szLineBuff[i] == ' ') i++;
    return has_at(szLineBuff + i, szLineBuff + len, "GPI") ? 1 : 0;
}

// ------------------------------------------------------------ readers that store nothing

#define LM_ARGS                                                                                              \
    FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, lm_edit_data *pHeadOfEdit,              \
        lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note, uint16_t *iAudio, TAG_LM_IN_SPEED *pS
// All readers share one parameter list because the tables hold pointers to them. The casts only
// silence unused warnings and do not stop a reader from using a parameter.
#define LM_UNUSED_ARGS                                                                                      \
    (void)fp;                                                                                                \
    (void)szLineBuff;                                                                                        \
    (void)nBlock;                                                                                            \
    (void)pthisEdl;                                                                                          \
    (void)pHeadOfEdit;                                                                                       \
    (void)pListHead;                                                                                         \
    (void)iSN;                                                                                               \
    (void)ISN_Note;                                                                                          \
    (void)iAudio;                                                                                            \
    (void)pS

// These kinds have rows of their own so that their lines are recognised, and the result 1 reports
// them as taken without touching the edit.
int lm_Learn_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Block_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Title2744_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Title_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_BlockTotal_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_End_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Field_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Dsk_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }
int lm_Unknown_ExtraIn(LM_ARGS) { LM_UNUSED_ARGS; return 1; }

// ------------------------------------------------------------ readers that store

// Notes take the block types 0x3000-0x303F; a 65th note line (or a note after
// the GPI lines of the edit, whose reader reuses the counter) is dropped and
// logged, the line still counts as taken.
int lm_Note_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    if (ISN_Note == nullptr || szLineBuff == nullptr) return 0;
    if (*ISN_Note < LM_BLK_NOTE) {
        std::fprintf(stderr, "[lm_Note_ExtraIn] note line after the GPI lines of the edit: line dropped\n");
        return 1;
    }
    // The counter is itself the block type, so the first value refused is 0x3000 + 64 = 0x3040.
    if (*ISN_Note >= LM_BLK_NOTE + LM_NOTE_MAX) {
        std::fprintf(stderr, "[lm_Note_ExtraIn] more than %u note lines in the edit: line dropped\n", LM_NOTE_MAX);
        return 1;
    }
    uint8_t *b = lm_inNewBlock(pthisEdl, nBlock, *ISN_Note, "lm_Note_ExtraIn");
    if (b == nullptr) return 0;
    (*ISN_Note)++;
    lm_note *n = reinterpret_cast<lm_note *>(b);
    // Only the first 70 characters are considered and the text starts at offset 10, which leaves
    // at most 60. A line of 10 characters or fewer still gets a block, with note length 0.
    const int len = static_cast<int>(strnlen(szLineBuff, 70));
    if (len > 10) {
        int size = len - 10;
        if (size > static_cast<int>(sizeof(n->noteStrings))) size = sizeof(n->noteStrings);
        size = trimRight(szLineBuff + 10, size);
        std::memcpy(n->noteStrings, szLineBuff + 10, static_cast<size_t>(size));
        n->noteLength = static_cast<uint16_t>(size);
    }
    return 1;
}

namespace {

int time_line(char *szLineBuff, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, bool raw, const char *who) {
    lm_basis *b = basis_of(pListHead, pHeadOfEdit, who);
    if (b == nullptr) return 0;
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, lm_getStdTimeCodeLineDesc, w, kTimeLen, raw) != 0) return 0;
    // Any rate other than the three below leaves type 0. The GPI reader takes its timecode type
    // from this field, so the line has to be read before the times that depend on it.
    b->tcType = 0;
    if (std::memcmp(w + 18, "30", 2) == 0) b->tcType = 1;
    else if (std::memcmp(w + 18, "25", 2) == 0) b->tcType = 3;
    else if (std::memcmp(w + 18, "24", 2) == 0) b->tcType = 4;
    return 1;
}

}  // namespace

// Finds the rate in the normalised columns, so small shifts in the line's layout are left to the
// formatting step.
int lm_in_Time(LM_ARGS) {
    LM_UNUSED_ARGS;
    return time_line(szLineBuff, pHeadOfEdit, pListHead, false, "lm_in_Time");
}

// The older readers of the dialect tables read the raw columns.
int lm_Time_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return time_line(szLineBuff, pHeadOfEdit, pListHead, true, "lm_Time_ExtraIn");
}

// RECORDED lines are searched by keyword and not by column, so the raw and the normalised table
// can use the same reader.
int lm_Recorded_ExtraIn(LM_ARGS) { return lm_in_Recorded(fp, szLineBuff, nBlock, pthisEdl, pHeadOfEdit, pListHead, iSN, ISN_Note, iAudio, pS); }

namespace {

// MASTER and RECORDER: the basis reel name from the column at `col`, after
// at most `skip` blanks, converted with `conv`. With `normalise` the line is
// first brought into its template's columns; without, the columns are read
// from the line as it stands (the readers of the first-generation dialect
// tables).
int read_reel_line(char *szLineBuff, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead,
                   int (*getDesc)(STD_LINE_DESC *), int len, int col, int skip,
                   int (*conv)(const char *, char *), bool normalise, const char *who) {
    lm_basis *b = basis_of(pListHead, pHeadOfEdit, who);
    if (b == nullptr) return 0;
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, getDesc, w, len, !normalise) != 0) return 0;
    // Clearing comes after the columns have been fetched, so a line that cannot be normalised
    // keeps the previous reel name.
    std::memset(b->reelName, 0, sizeof(b->reelName));
    const char *p = w + col;
    // The limit keeps p inside or just behind the field: for MASTER it moves from 21 to 27 at
    // most, even when the field is blank.
    for (int i = 0; i < skip && *p == ' '; i++) p++;
    conv(p, b->reelName);
    // Forces a terminator whatever the conversion wrote into the last byte.
    b->reelName[sizeof(b->reelName) - 1] = 0;
    return 1;
}

// The word after `key` (after blanks and control bytes) is "ON".
int word_on(const char *p, const char *end, const char *key) {
    // p must point at the key itself. "RECORDED   ON" gives 1, "RECORDED OFF" gives 0, and a key
    // at the end of the line also gives 0.
    p += std::strlen(key);
    while (p < end && static_cast<unsigned char>(*p) <= 0x20) p++;
    return has_at(p, end, "ON") ? 1 : 0;
}

}  // namespace

int lm_in_Master(LM_ARGS) {
    LM_UNUSED_ARGS;
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdMasterLineDesc, kMasterLen, 21, 6,
                          lm_reelNameLoad, true, "lm_in_Master");
}

int lm_in_Recorder(LM_ARGS) {
    LM_UNUSED_ARGS;
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdRecorderLineDesc, kRecorderLen, 14, 8,
                          lm_reelNameLoad, true, "lm_in_Recorder");
}

// Uses the same offsets as lm_in_Master, but on the line as it stands, so the reel has to be in
// its exact column already.
int lm_Master_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdMasterLineDesc, kMasterLen, 21, 6,
                          lm_reelNameLoad, false, "lm_Master_ExtraIn");
}

int lm_Recorder_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdRecorderLineDesc, kRecorderLen, 14, 8,
                          lm_reelNameLoad, false, "lm_Recorder_ExtraIn");
}

// The MASTER and RECORDER readers of the edit-controller dialect tables: the
// reel name goes through the dialect's reel and alias conversion.
namespace {

// Differs from the plain MASTER reader only in the conversion function, the columns are the same.
int master2744(char *szLineBuff, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, bool normalise,
               const char *who) {
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdMasterLineDesc, kMasterLen, 21, 6,
                          lm_reelNameLoad2744, normalise, who);
}

int recorder2744(char *szLineBuff, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, bool normalise,
                 const char *who) {
    return read_reel_line(szLineBuff, pHeadOfEdit, pListHead, lm_getStdRecorderLineDesc, kRecorderLen, 14, 8,
                          lm_reelNameLoad2744, normalise, who);
}

}  // namespace

int lm_in_Master2744(LM_ARGS) {
    LM_UNUSED_ARGS;
    return master2744(szLineBuff, pHeadOfEdit, pListHead, true, "lm_in_Master2744");
}

int lm_in_Recorder2744(LM_ARGS) {
    LM_UNUSED_ARGS;
    return recorder2744(szLineBuff, pHeadOfEdit, pListHead, true, "lm_in_Recorder2744");
}

int lm_Master_ExtraIn2744(LM_ARGS) {
    LM_UNUSED_ARGS;
    return master2744(szLineBuff, pHeadOfEdit, pListHead, false, "lm_Master_ExtraIn2744");
}

int lm_Recorder_ExtraIn2744(LM_ARGS) {
    LM_UNUSED_ARGS;
    return recorder2744(szLineBuff, pHeadOfEdit, pListHead, false, "lm_Recorder_ExtraIn2744");
}

// ------------------------------------------------------------ VQE line

int gVQERegisterNO = 0;
// Set once a register number has been read. The VQE reader does not clear it again, it resets only
// the number.
int gVQEEnable = 0;

// "VQE" lines of the dialect tables: in alias mode a line naming "EFF-NO"
// gives the effects-processor register of the edit's next source line.
int lm_Vqe_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    // The reset comes before the alias test, so each VQE line drops the earlier register even when
    // alias mode is off.
    gVQERegisterNO = 0;
    if (gAliasEnable == 0) return 1;
    const int n = text_len(szLineBuff);
    static const char kKey[] = "EFF-NO";
    const int k = static_cast<int>(sizeof(kKey) - 1);
    for (int i = 0; i + k <= n; i++) {
        if (std::memcmp(szLineBuff + i, kKey, static_cast<size_t>(k)) != 0) continue;
        const char *p = szLineBuff + i + k;
        const char *end = szLineBuff + n;
        while (p < end && *p == ' ') p++;
        // The digit test rules out signed numbers: "EFF-NO 12" gives register 12, while "EFF-NO
        // -3" leaves it at 0.
        if (p < end && is_digit(*p)) {
            int32_t v = 0;
            if (lm_inReadInt(p, end, &v) > 0) {
                gVQERegisterNO = v;
                gVQEEnable = 1;
            }
        }
        // Only the first "EFF-NO" of the line is evaluated, whether or not a number follows it.
        break;
    }
    return 1;
}

// Each keyword is handled on its own, so one line can set both bits: "RECORDED ON PREREAD OFF"
// sets the first and clears the second. A keyword that does not occur leaves its bit as it was.
int lm_in_Recorded(LM_ARGS) {
    LM_UNUSED_ARGS;
    lm_basis *b = basis_of(pListHead, pHeadOfEdit, "lm_in_Recorded");
    if (b == nullptr) return 0;
    const char *p = szLineBuff;
    const char *end = szLineBuff + lm_inLineLen(szLineBuff);
    if (const char *r = find_in(p, end, "RECORDED")) {
        if (word_on(r, end, "RECORDED")) b->bitArray |= LM_BIT_RECORDED;
        else b->bitArray &= ~LM_BIT_RECORDED;
    }
    if (const char *r = find_in(p, end, "PREREAD")) {
        if (word_on(r, end, "PREREAD")) b->bitArray |= LM_BIT_PREREAD;
        else b->bitArray &= ~LM_BIT_PREREAD;
    }
    return 1;
}

int lm_Decision_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    lm_basis *b = basis_of(pListHead, pHeadOfEdit, "lm_Decision_ExtraIn");
    if (b == nullptr) return 0;
    // The tables send only AUDIO and VIDEO lines here, so everything that does not start with
    // "VIDEO" selects the audio base.
    if (std::strncmp(szLineBuff, "VIDEO", 5) == 0) b->bitArray &= ~LM_BIT_AUDIO_BASE;
    else b->bitArray |= LM_BIT_AUDIO_BASE;
    return 1;
}

namespace {

int extra_line(char *szLineBuff, lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, bool raw, const char *who) {
    lm_basis *b = basis_of(pListHead, pHeadOfEdit, who);
    if (b == nullptr) return 0;
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, lm_getStdExtraLineDesc, w, kExtraLen, raw) != 0) return 0;
    // The columns are counted from 1, hence the -1 below. Entry k sets bit 11 + k, so an 'A' in
    // column 21 (k = 2) sets bit 13. Bits are only added, and a blank column does not clear a mode
    // that was set earlier.
    static const int kCols[8] = {16, 18, 21, 24, 27, 30, 33, 36};
    for (int k = 0; k < 8; k++)
        if (w[kCols[k] - 1] == 'A') b->editMode |= 1u << (11 + k);
    return 1;
}

int speed_line(char *szLineBuff, TAG_LM_IN_SPEED *pS, bool raw) {
    if (pS == nullptr) return 0;
    // The flag is cleared before anything can fail, so a line that cannot be normalised does not
    // leave an earlier speed active.
    pS->speedFlag = 0;
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, lm_getStdSpeedLineDesc, w, kSpeedLen, raw) != 0) return 0;
    if (std::memcmp(w + 6, "VAR", 3) == 0) pS->speedFlag = 1;
    else if (std::memcmp(w + 6, "PP", 2) == 0) pS->speedFlag = 2;
    // A speed counts only with an explicit sign at offset 11. Without it the flag returns to 0,
    // even after "VAR" or "PP", and pS->speed keeps its old value.
    if (w[11] == '+' || w[11] == '-') pS->speed = lm_getSpeedFrmStr(w + 11, kSpeedLen - 11);
    else pS->speedFlag = 0;
    return 1;
}

}  // namespace

int lm_in_Extra(LM_ARGS) {
    LM_UNUSED_ARGS;
    return extra_line(szLineBuff, pHeadOfEdit, pListHead, false, "lm_in_Extra");
}

int lm_Extra_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return extra_line(szLineBuff, pHeadOfEdit, pListHead, true, "lm_Extra_ExtraIn");
}

int lm_in_Speed(LM_ARGS) {
    LM_UNUSED_ARGS;
    return speed_line(szLineBuff, pS, false);
}

int lm_Speed_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return speed_line(szLineBuff, pS, true);
}

namespace {

// Handles two layouts: with "CH1" up to four values, one behind each '=', otherwise a single value
// from offset 14. Values are stored in the packed form of lm_splitToIntermediate, not in fields.
int split_line(char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, bool raw) {
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, lm_getStdSplitLineDesc, w, kSplitLen, raw) != 0) return 0;
    const char *end = w + kSplitLen;
    int32_t vals[4] = {};
    int count = 0;
    uint16_t type = LM_BLK_SPLIT;
    if (find_in(w, end, "CH1") != nullptr) {
        type = find_in(w, end, "SPLIT-IN") != nullptr ? LM_BLK_MULTI_IN : LM_BLK_MULTI_OUT;
        const char *p = static_cast<const char *>(std::memchr(w, '=', kSplitLen));
        while (p != nullptr && count < 4) {
            int32_t s = 0, f = 0;
            int neg = 0;
            // A value without both seconds and frames stays 0 but keeps its place. In "CH1=01:10
            // CH2= CH3=-00:05" the third value still lands in vals[2].
            if (lm_inReadSecFrm(p + 1, end, &s, &f, &neg) == 2 && lm_splitToIntermediate(s, f, neg, &vals[count]) != 0) {
                std::fprintf(stderr, "[lm_in_Split] split value out of range\n");
                return 0;
            }
            count++;
            // The search resumes right behind the last '=' and its length shrinks accordingly, so
            // it ends at the template length.
            p = static_cast<const char *>(std::memchr(p + 1, '=', static_cast<size_t>(end - (p + 1))));
        }
    } else {
        int32_t s = 0, f = 0;
        int neg = 0;
        if (lm_inReadSecFrm(w + 14, end, &s, &f, &neg) == 2) {
            if (w[14] == '-') neg = 1;
            if (lm_splitToIntermediate(s, f, neg, &vals[0]) != 0) {
                std::fprintf(stderr, "[lm_in_Split] split value out of range\n");
                return 0;
            }
        }
    }
    // The slot is requested only after all values have passed, so a value out of range leaves the
    // cell unchanged.
    uint8_t *blk = lm_inNewBlock(pthisEdl, nBlock, type, "lm_in_Split");
    if (blk == nullptr) return 0;
    if (type == LM_BLK_SPLIT) {
        reinterpret_cast<lm_split *>(blk)->splitOutpoint = vals[0];
    } else {
        // A multi split block is treated as an array of int32_t, and this line form fills the
        // first four entries, with 0 for channels not given.
        int32_t *e = reinterpret_cast<int32_t *>(blk);
        for (int i = 0; i < 4; i++) e[i] = vals[i];
    }
    return 1;
}

}  // namespace

int lm_in_Split(LM_ARGS) {
    LM_UNUSED_ARGS;
    return split_line(szLineBuff, nBlock, pthisEdl, false);
}

int lm_Split_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return split_line(szLineBuff, nBlock, pthisEdl, true);
}

// A SPLIT-EX line names its first channel after "CH" in column 13; the group
// (channel / 4) picks entries 4g..4g+3. A channel outside 1-16, or one whose
// group lies past the block, fails the line before anything is changed.
namespace {

int split_ex_line(char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, lm_edit_data *pHeadOfEdit,
                  lm_edit_data *pListHead, bool raw) {
    char w[LM_IN_WORK + 1];
    if (line_columns(szLineBuff, lm_getStdSplitExLineDesc, w, kSplitExLen, raw) != 0) return 0;
    const char *end = w + kSplitExLen;
    int32_t ch = 0;
    // lm_inReadInt would skip blanks, so the test of offset 14 makes sure that the number follows
    // "CH" directly.
    if (std::memcmp(w + 12, "CH", 2) != 0 || lm_inReadInt(w + 14, end, &ch) == 0 || w[14] == ' ' || ch < 1 ||
        ch > 16 || ch / 4 > 3) {
        std::fprintf(stderr, "[lm_in_SplitEx] channel outside 1-16 in a SPLIT-EX line\n");
        return 0;
    }
    // Channel 5 gives group 1 and entries 4 to 7, channel 13 gives group 3 and entries 12 to 15.
    const int group = ch / 4;
    int32_t vals[4] = {};
    int count = 0;
    const char *p = static_cast<const char *>(std::memchr(w, '=', kSplitExLen));
    while (p != nullptr && count < 4) {
        int32_t s = 0, f = 0;
        int neg = 0;
        if (lm_inReadSecFrm(p + 1, end, &s, &f, &neg) == 2 && lm_splitToIntermediate(s, f, neg, &vals[count]) != 0) {
            std::fprintf(stderr, "[lm_in_SplitEx] split value out of range\n");
            return 0;
        }
        count++;
        p = static_cast<const char *>(std::memchr(p + 1, '=', static_cast<size_t>(end - (p + 1))));
    }
    const uint16_t type = find_in(w, end, "SPLIT-EXIN") != nullptr ? LM_BLK_MULTI_IN : LM_BLK_MULTI_OUT;
    // The edit's existing block of this type is extended when there is one, so several SPLIT-EX
    // lines, or a multi-channel SPLIT line before them, end up in the same block.
    uint8_t *blk = lm_GetBlockInEdit(pListHead, pHeadOfEdit, type);
    if (blk == nullptr) blk = lm_inNewBlock(pthisEdl, nBlock, type, "lm_in_SplitEx");
    if (blk == nullptr) return 0;
    int32_t *e = reinterpret_cast<int32_t *>(blk);
    // Only as many entries are written as the line has '=' signs, up to four, so the other groups
    // and channels keep their values.
    for (int i = 0; i < count; i++) e[4 * group + i] = vals[i];
    return 1;
}

}  // namespace

int lm_in_SplitEx(LM_ARGS) {
    LM_UNUSED_ARGS;
    return split_ex_line(szLineBuff, nBlock, pthisEdl, pHeadOfEdit, pListHead, false);
}

// The raw variant needs "CH" exactly at offset 12 of the line as received, since nothing shifts it
// into place.
int lm_SplitEx_ExtraIn(LM_ARGS) {
    LM_UNUSED_ARGS;
    return split_ex_line(szLineBuff, nBlock, pthisEdl, pHeadOfEdit, pListHead, true);
}

// ------------------------------------------------------------ the reader table

const LM_EXTRAEDL_IN lmIn_6434[LM_IN_6434_ROWS] = {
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

// The first-generation table: the same kinds, read from the raw columns; the
// Y Source row re-aligns the line before it looks at the edit type.
const LM_EXTRAEDL_IN lmIn[LM_IN_6434_ROWS] = {
    {"X Source", lm_isKindOfXSource, lm_XSource_ExtraIn},
    {"GPI", lm_isKindOfGPI_Ex, lm_in_GPI_XJL2744},
    {"Learn", lm_isKindOfLearn, lm_Learn_ExtraIn},
    {"Y Source", lm_isKindOfYSource, lm_YSource_ExtraIn},
    {"Z Source", lm_isKindOfZSource, lm_ZSource_ExtraIn},
    {" ", lm_isKindOf, lm_Note_ExtraIn},
    {"TIME", lm_isKindOf, lm_Time_ExtraIn},
    {"BLOCK", lm_isKindOf, lm_Block_ExtraIn},
    {"EDT", lm_isKindOf, lm_Title2744_ExtraIn},
    {".", lm_isKindOf, lm_BlockTotal_ExtraIn},
    {"END", lm_isKindOf, lm_End_ExtraIn},
    {"TITLE", lm_isKindOf, lm_Title2744_ExtraIn},
    {"MASTER", lm_isKindOf, lm_Master_ExtraIn},
    {"RECORDER", lm_isKindOf, lm_Recorder_ExtraIn},
    {"AUDIO", lm_isKindOf, lm_Decision_ExtraIn},
    {"VIDEO", lm_isKindOf, lm_Decision_ExtraIn},
    {"RECORDED", lm_isKindOf, lm_Recorded_ExtraIn},
    {"PREREAD", lm_isKindOf, lm_Recorded_ExtraIn},
    {"SPLIT-IN", lm_isKindOf, lm_Split_ExtraIn},
    {"SPLIT-OUT", lm_isKindOf, lm_Split_ExtraIn},
    {"SPLIT-EX", lm_isKindOf, lm_SplitEx_ExtraIn},
    {"EXTRA", lm_isKindOf, lm_Extra_ExtraIn},
    {"FIELD", lm_isKindOf, lm_Field_ExtraIn},
    {"SPEED", lm_isKindOf, lm_Speed_ExtraIn},
    {"DSK", lm_isKindOf, lm_Dsk_ExtraIn},
    {"Unknown", lm_isKindOfUnknown, lm_Unknown_ExtraIn},
};
