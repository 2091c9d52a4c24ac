// CMX lists read back one edit per step: the line reader, the grouping of
// lines into edits, the line handlers that fill the edit's blocks, and the
// stepwise assemble, replace and verify loads. Every edit read from CMX is on
// recorder reel "0990".
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

uint8_t refTcType = TC_TYPE_25;
uint8_t curTcType = TC_TYPE_25;
int &gAssembleFlag = gStageOfAssemble;
int bInitInpoint = 0;

namespace {

constexpr int kEditLines = 16;     // recognised lines of one edit at most
constexpr int kEventLinesRead = 3; // event lines of an edit that are read
constexpr int kStepBound = 10000;  // steps of the whole-file load
constexpr long kEditNumberMax = 9999;  // edit numbers the list holds: 1 to 9999
constexpr long kDurationMax = 999;     // frames a transition duration holds
constexpr int kReelColumn = 6;         // characters of a reel the block keeps
const char kCmxReel[] = "0990";

// What a load has to tell the operator, kept from a load's set-up to the
// next one: why it stopped (the line and what is wrong with it) and, for a
// load that went through, two reel names it stored as one.
char s_reason[96];       // what is wrong with the line being handled
char s_loadError[128];
char s_loadWarning[160];

// Reel names as written in this load and as stored: two names stored as one
// are one reel to the editor.
struct ReelSeen {
    char text[33];
    char stored[LM_REEL_LEN + 1];
};
constexpr int kReelsSeen = 1000;
ReelSeen s_reels[kReelsSeen];
int s_reelCount = 0;

__attribute__((format(printf, 1, 2))) void refuse(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(s_reason, sizeof s_reason, fmt, ap);
    va_end(ap);
}

void clearLoadTexts() {
    s_reason[0] = '\0';
    s_loadError[0] = '\0';
    s_loadWarning[0] = '\0';
    s_reelCount = 0;
}

struct ModeRow {
    const char *text;
    uint32_t aLine;  // value on the A-roll line
    uint32_t other;  // value on the other event lines
};
// The search order of the mode texts.
const char *const szModeTmp[8] = {"AA/V", "A2/V", "V   ", "AA  ", "A   ", "A2  ", "NONE", "B   "};
const ModeRow kModes[8] = {
    {"AA/V", 0x1C, 0x1C}, {"B   ", 0x0C, 0x0C}, {"A2/V", 0x14, 0x14}, {"V   ", 0x04, 0x04},
    {"AA  ", 0x18, 0x18}, {"A   ", 0x08, 0x08}, {"A2  ", 0x10, 0x10}, {"NONE", 0x00, 0x40},
};

int lineLen(const char *s) { return static_cast<int>(strnlen(s, LM_CMX_LINE)); }

// First occurrence of word in the first n characters of s, or -1.
int findIn(const char *s, int n, const char *word, int from = 0) {
    const int k = static_cast<int>(std::strlen(word));
    for (int i = from < 0 ? 0 : from; i + k <= n; i++)
        if (std::memcmp(s + i, word, static_cast<size_t>(k)) == 0) return i;
    return -1;
}

bool digit(char c) { return c >= '0' && c <= '9'; }
bool blank(char c) { return c == ' ' || c == '\t'; }
// A character that ends a word of an event line.
bool gap(char c) { return blank(c) || c == '\r' || c == '\n' || c == '\0'; }

// A timecode as written at column at: HH:MM:SS:FF, two digits each, the last
// mark any punctuation (drop-frame lists write ';', '.' or ','), a word of
// its own.
bool tcWritten(const char *s, int n, int at) {
    if (at < 0 || at + 11 > n) return false;
    const char *f = s + at;
    for (int i : {0, 1, 3, 4, 6, 7, 9, 10})
        if (!digit(f[i])) return false;
    if (f[2] != ':' || f[5] != ':' || std::ispunct(static_cast<unsigned char>(f[8])) == 0) return false;
    return (at == 0 || gap(s[at - 1])) && (at + 11 == n || gap(s[at + 11]));
}

// The mode text of an event line from column from on: its column and its
// row, or -1.
int modeOf(const char *s, int n, int *row, int from = 0) {
    for (const char *t : szModeTmp) {
        const int at = findIn(s, n, t, from);
        if (at < 0) continue;
        for (int r = 0; r < 8; r++)
            if (std::strcmp(kModes[r].text, t) == 0) *row = r;
        return at;
    }
    return -1;
}

// A timecode field of 12 characters at col: HH?MM?SS?FF with the ninth
// character taken as ':'. 0 and the position, or -1 when it does not read.
int readTc(const char *s, int n, int col, uint8_t type, int32_t *out) {
    char f[13];
    std::memset(f, ' ', 12);
    f[12] = '\0';
    for (int i = 0; i < 12 && col + i < n; i++) f[i] = s[col + i];
    f[8] = ':';
    int h = 0, m = 0, sec = 0, fr = 0;
    if (std::sscanf(f, "%d:%d:%d:%d", &h, &m, &sec, &fr) != 4) return -1;
    if (h < 0 || h > 99 || m < 0 || m > 99 || sec < 0 || sec > 99 || fr < 0 || fr > 99) return -1;
    const uint32_t hmsf = (static_cast<uint32_t>(GetBCDCode(h)) << 24) | (static_cast<uint32_t>(GetBCDCode(m)) << 16) |
                          (static_cast<uint32_t>(GetBCDCode(sec)) << 8) | GetBCDCode(fr);
    TCPOS p{};
    if (TcCnvHMSFField(&p, hmsf, type) != 0) return -1;
    *out = p.tcfield;
    return 0;
}

// What the event-line handlers share: the event number, the four timecode
// fields, the mode text, the type character and the reel.
struct EventLine {
    const char *s;
    int n;
    long number;   // the line's leading digits as a number
    int digits;    // characters of the event number
    int tc[4];     // columns of player in, player out, recorder in, recorder out
    int modeAt;    // column of the mode text
    int modeRow;   // row of kModes
    int typeAt;    // column of the type character, or -1
    char reel[8];  // reel name as the block keeps it
    char reelText[33];  // the reel as written
};

// A line in the columns of the format: the timecode area starts two
// characters before the first ':' from column 16 on and holds four fields 12
// characters apart; the mode text is found after the reel; the type is the
// first non-blank from the sixth character after the mode text's start. Lines
// with tabs, or with a type or field that does not sit in these columns, are
// not read this way. 0 or -1.
int columnsOf(EventLine *e, int reelAt, int reelEnd) {
    const char *s = e->s;
    const int n = e->n;
    const int colon = findIn(s, n, ":", 15);
    if (colon < 2) return -1;
    const int tc0 = colon - 2;
    for (int k = 0; k < 4; k++)
        if (!tcWritten(s, n, tc0 + 12 * k)) return -1;
    for (int i = 0; i < tc0 + 47; i++)
        if (s[i] == '\t') return -1;
    int row = -1;
    int at = modeOf(s, n, &row, reelEnd);
    if (at < 0) at = modeOf(s, n, &row, reelAt);
    if (at < 0 || row < 0 || at >= tc0 || s[at + 4] != ' ' || s[at + 5] != ' ') return -1;
    e->modeAt = at;
    e->modeRow = row;
    e->typeAt = -1;
    for (int i = at + 6; i < tc0; i++) {
        if (s[i] != ' ') {
            e->typeAt = i;
            break;
        }
    }
    for (int k = 0; k < 4; k++) e->tc[k] = tc0 + 12 * k;
    return 0;
}

// A line of words apart by runs of blanks and tabs: reel, mode, up to three
// words of type, key mark and duration, then the four timecodes. 0, or -1
// with the reason.
int wordsOf(EventLine *e, int reelAt) {
    const char *s = e->s;
    const int n = e->n;
    int at[12];
    int len[12];
    int words = 0;
    for (int i = reelAt; i < n && words < 12;) {
        while (i < n && gap(s[i])) i++;
        if (i >= n) break;
        at[words] = i;
        while (i < n && !gap(s[i])) i++;
        len[words] = i - at[words];
        words++;
    }
    if (words < 2) {
        refuse("NO EDIT MODE");
        return -1;
    }
    int row = -1;
    for (int r = 0; r < 8; r++) {
        const char *t = kModes[r].text;
        int k = 4;
        while (k > 0 && t[k - 1] == ' ') k--;
        if (len[1] == k && std::memcmp(s + at[1], t, static_cast<size_t>(k)) == 0) row = r;
    }
    if (row < 0) {
        refuse("NO EDIT MODE");
        return -1;
    }
    int first = -1;
    for (int w = 2; w < words && first < 0; w++)
        if (len[w] == 11 && tcWritten(s, n, at[w])) first = w;
    if (first < 0) {
        refuse(findIn(s, n, ":") < 0 ? "NO TIMECODE" : "TIMECODE NOT READABLE");
        return -1;
    }
    if (first > 5) {
        refuse("WORDS BETWEEN EDIT MODE AND TIMECODES NOT READABLE");
        return -1;
    }
    for (int k = 0; k < 4; k++) {
        if (first + k >= words || len[first + k] != 11 || !tcWritten(s, n, at[first + k])) {
            refuse("FOUR TIMECODES NEEDED, %d READ", k);
            return -1;
        }
        e->tc[k] = at[first + k];
    }
    e->modeAt = at[1];
    e->modeRow = row;
    e->typeAt = first > 2 ? at[2] : -1;
    return 0;
}

int parseEvent(const char *s, EventLine *e, const char *who) {
    std::memset(e, 0, sizeof *e);
    e->s = s;
    e->n = lineLen(s);
    e->typeAt = -1;
    e->modeRow = -1;
    const int n = e->n;
    // The event number is every leading digit; the reel starts at the first
    // non-blank after it.
    int i = 0;
    while (i < n && digit(s[i])) {
        if (e->number <= kEditNumberMax) e->number = e->number * 10 + (s[i] - '0');
        i++;
    }
    e->digits = i;
    while (i < n && blank(s[i])) i++;
    const int reelAt = i;
    while (i < n && !gap(s[i])) i++;
    const int reelEnd = i;
    s_reason[0] = '\0';
    if (columnsOf(e, reelAt, reelEnd) != 0 && wordsOf(e, reelAt) != 0) {
        std::fprintf(stderr, "[%s] event line not read: %s\n", who, s_reason);
        return LM_ERR_FILE;
    }
    // The reel text: from the reel's start up to the mode text; the block
    // keeps what the reel column holds of it.
    int end = e->modeAt;
    while (end > reelAt && gap(s[end - 1])) end--;
    const int written = end > reelAt ? end - reelAt : 0;
    char col[8];
    std::memset(col, ' ', sizeof col);
    for (int k = 0; k < written && k < 7; k++) col[k] = s[reelAt + k];
    col[7] = '\0';
    std::memset(e->reel, 0, sizeof e->reel);
    lm_reelNameCnvLoad(e->reel, col);
    const int kept = written < static_cast<int>(sizeof e->reelText) - 1 ? written : static_cast<int>(sizeof e->reelText) - 1;
    std::memcpy(e->reelText, s + reelAt, static_cast<size_t>(kept));
    e->reelText[kept] = '\0';
    return 0;
}

// Enters the reel of an event line read into the load's reel list; a reel
// name cut to the reel column that comes out as another name already met
// gives the load's warning, which names both.
void noteReel(const EventLine &e) {
    for (int k = 0; k < s_reelCount; k++) {
        const ReelSeen &r = s_reels[k];
        if (std::strcmp(r.text, e.reelText) == 0) return;
        const bool cut = std::strlen(r.text) > kReelColumn || std::strlen(e.reelText) > kReelColumn;
        if (s_loadWarning[0] == '\0' && cut && std::strncmp(r.stored, e.reel, LM_REEL_LEN) == 0) {
            std::snprintf(s_loadWarning, sizeof s_loadWarning, "REELS %s AND %s BOTH LOADED AS %.7s", r.text,
                          e.reelText, e.reel);
            std::fprintf(stderr, "[lm_loadOneEDLCMX] %s\n", s_loadWarning);
        }
    }
    if (s_reelCount >= kReelsSeen) return;
    ReelSeen &r = s_reels[s_reelCount++];
    std::memcpy(r.text, e.reelText, sizeof r.text);
    std::memset(r.stored, 0, sizeof r.stored);
    std::memcpy(r.stored, e.reel, LM_REEL_LEN);
}

char typeChar(const EventLine &e) { return e.typeAt >= 0 ? e.s[e.typeAt] : ' '; }

// The four timecodes of an event line: player in and out with the source
// type, recorder in and out with the recorder's. 0, or -1 with the reason.
int readTimes(const EventLine &e, uint8_t recType, uint8_t srcType, int32_t *playIn, int32_t *playOut,
              int32_t *recIn, int32_t *recOut) {
    int32_t *const out[4] = {playIn, playOut, recIn, recOut};
    for (int k = 0; k < 4; k++) {
        if (readTc(e.s, e.n, e.tc[k], k < 2 ? srcType : recType, out[k]) != 0) {
            static const char *const kField[4] = {"PLAYER IN", "PLAYER OUT", "RECORDER IN", "RECORDER OUT"};
            refuse("%s %.11s NOT A TIMECODE OF THE LIST'S FRAME RATE", kField[k], e.s + e.tc[k]);
            return -1;
        }
    }
    return 0;
}

// The duration of a dissolve or wipe in frames: the one word of digits
// between the type (a wipe's pattern included) and the timecodes, written
// apart from the type or straight after it; none gives 0. Two words there,
// or one that is not a number of frames the list holds, are refused.
int readDuration(const EventLine &e, long *frames) {
    *frames = 0;
    const char *s = e.s;
    int i = e.typeAt + 1;
    if (typeChar(e) == 'W')
        while (i < e.tc[0] && !gap(s[i])) i++;
    int words = 0, from = -1, to = -1;
    while (i < e.tc[0]) {
        while (i < e.tc[0] && gap(s[i])) i++;
        if (i >= e.tc[0]) break;
        if (words++ == 0) from = i;
        while (i < e.tc[0] && !gap(s[i])) i++;
        if (words == 1) to = i;
    }
    if (words == 0) return 0;
    bool number = words == 1;
    long v = 0;
    for (int k = from; number && k < to; k++) {
        if (!digit(s[k])) number = false;
        else if (v <= kDurationMax) v = v * 10 + (s[k] - '0');
    }
    if (!number) {
        refuse("%c DURATION NOT READABLE", typeChar(e));
        return -1;
    }
    if (v > kDurationMax) {
        refuse("%c DURATION %.*s ABOVE %ld FRAMES", typeChar(e), to - from > 12 ? 12 : to - from, s + from,
               kDurationMax);
        return -1;
    }
    *frames = v;
    return 0;
}

// The next free slot of the edit's main cell; nullptr (logged) when full.
uint8_t *newBlock(int *nBlock, lm_edit_data *node, uint16_t type, const char *who) {
    if (*nBlock < 0 || *nBlock >= static_cast<int>(LM_CELL_SLOTS)) {
        std::fprintf(stderr, "[%s] the edit needs more than %u blocks: format error\n", who,
                     static_cast<unsigned>(LM_CELL_SLOTS));
        refuse("MORE LINES IN ONE EVENT THAN AN EDIT HOLDS");
        return nullptr;
    }
    uint8_t *b = node->block[*nBlock];
    std::memset(b, 0, LM_BLOCK_SIZE);
    node->blockType[*nBlock] = type;
    (*nBlock)++;
    return b;
}

template <typename T>
T *blockOf(lm_edit_data *pList, lm_edit_data *node, uint16_t code) {
    return reinterpret_cast<T *>(lm_GetBlockInEdit(pList, node, code));
}

}  // namespace

// ------------------------------------------------------------ reading lines

int lm_line_Read_CMX(FILE *fp, LM_IN_CMX_EDIT *pCmxEdit, int *pFinish) {
    std::memset(pCmxEdit, 0, sizeof *pCmxEdit);
    unsigned char dropped[3] = {1, 1, 1};  // the last three bytes dropped, oldest first
    int stored = 0;
    // A line ends with a line feed, or with a carriage return that no line
    // feed follows (lists from machines that end lines so, or mix the two).
    bool lineEnd = false, keep = true, overlong = false;
    long taken = 0;
    for (;;) {
        const int c = std::fgetc(fp);
        if (c == EOF) {
            if (pFinish != nullptr) *pFinish = 1;
            pCmxEdit->bValid = (!overlong && stored > 3) ? 1 : 0;
            break;
        }
        const unsigned char b = static_cast<unsigned char>(c);
        if (overlong) {
            // A line past the buffer is consumed up to its line end.
            taken++;
            if (b == 0x0A) break;
            if (b == 0x0D) {
                const int next = std::fgetc(fp);
                if (next == 0x0A) taken++;
                else if (next != EOF) std::ungetc(next, fp);
                break;
            }
            continue;
        }
        if (lineEnd && b > 0x0F) {
            std::ungetc(c, fp);
            pCmxEdit->bValid = 1;
            break;
        }
        taken++;
        if (b == 0x00 || ((b == 0x0D || b == 0x0A) && dropped[0] == 0x00)) {
            dropped[0] = dropped[1];
            dropped[1] = dropped[2];
            dropped[2] = b;
            continue;
        }
        if (stored >= LM_CMX_LINE - 1) {
            overlong = true;
            if (b == 0x0A) break;
            continue;
        }
        // Bytes after the line end belong to the line but carry nothing: they
        // are counted, not kept, so blank lines never fill the buffer.
        if (keep) pCmxEdit->szLineBuff[stored++] = static_cast<char>(b & 0x7F);
        if (b == 0x0A) {
            lineEnd = true;
            keep = false;
        } else if (b == 0x0D) {
            lineEnd = true;
        } else if (lineEnd) {
            keep = false;
        }
    }
    pCmxEdit->szLineBuff[stored < LM_CMX_LINE ? stored : LM_CMX_LINE - 1] = '\0';
    pCmxEdit->charsInLine = taken;
    return 0;
}

namespace {

// The 1-based number of the line that starts at offset at: line feeds, and
// carriage returns no line feed follows, before it.
long lineNumberAt(FILE *fp, long at) {
    if (std::fseek(fp, 0, SEEK_SET) != 0) return 0;
    long line = 1;
    bool cr = false;
    for (long i = 0; i < at; i++) {
        const int c = std::fgetc(fp);
        if (c == EOF) break;
        if (cr && c != 0x0A) line++;
        cr = c == 0x0D;
        if (c == 0x0A) line++;
    }
    if (cr) line++;
    return line;
}

// Keeps the first failure of a load: the line at offset at and the reason.
void noteFault(FILE *fp, long at, const char *reason) {
    if (s_loadError[0] != '\0') return;
    const long line = lineNumberAt(fp, at);
    std::snprintf(s_loadError, sizeof s_loadError, "LINE %ld: %s", line, reason);
    std::fprintf(stderr, "[lm_loadOneEDLCMX] %s\n", s_loadError);
}

}  // namespace

const char *lm_getLoadErrorText_CMX() { return s_loadError; }
const char *lm_getLoadWarningText_CMX() { return s_loadWarning; }

// ------------------------------------------------------------ the line-kind table

namespace {

// An event line: longer than 3 characters and starting with three digits, or
// with one or two digits and a blank when a timecode follows (lists whose
// event numbers are not padded to three digits).
bool numbered(const char *s) {
    const int n = lineLen(s);
    if (n <= 3) return false;
    int d = 0;
    while (d < n && digit(s[d])) d++;
    if (d >= 3) return true;
    if (d == 0 || !blank(s[d])) return false;
    for (int i = d; i + 11 <= n; i++)
        if (tcWritten(s, n, i)) return true;
    return false;
}

}  // namespace

int lm_isKindOfXSourceCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist) {
    (void)szKind;
    if (*bXSourceExist != 0 || !numbered(szLineBuff)) return 0;
    *bXSourceExist = 1;
    return 1;
}

int lm_isKindOfYSourceCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist) {
    (void)szKind;
    if (*bXSourceExist == 0) return 0;
    return numbered(szLineBuff) ? 1 : 0;
}

int lm_isKindOfCMX(const char *szKind, const char *szLineBuff, int *bXSourceExist) {
    (void)bXSourceExist;
    return std::strncmp(szLineBuff, szKind, std::strlen(szKind)) == 0 ? 1 : 0;
}

int lm_get_cmx_lineInfo_x(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber) {
    *lineType = LM_CMX_EVENT;
    // The line's leading integer; numbers past the 16 bits stay apart from
    // every edit number and are refused when the edit is read.
    long n = 0;
    for (int i = 0; i < LM_CMX_LINE && digit(szLineBuff[i]); i++) {
        n = n * 10 + (szLineBuff[i] - '0');
        if (n > 0xFFFF) n = 0xFFFF;
    }
    *editNumber = static_cast<uint16_t>(n);
    return 0;
}

int lm_get_cmx_lineInfo_split(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber) {
    (void)szLineBuff;
    *lineType = LM_CMX_SPLIT;
    *editNumber = 0;
    return 0;
}

int lm_get_cmx_lineInfo_time(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber) {
    (void)szLineBuff;
    *lineType = LM_CMX_FCM;
    *editNumber = 0;
    return 0;
}

int lm_get_cmx_lineInfo_audio(const char *szLineBuff, uint8_t *lineType, uint16_t *editNumber) {
    (void)szLineBuff;
    *lineType = LM_CMX_AUD;
    *editNumber = 0;
    return 0;
}

const LM_IN_CMX lmInCMX[LM_IN_CMX_ROWS] = {
    {"X Source", lm_isKindOfXSourceCMX, lm_get_cmx_lineInfo_x, lm_in_CMX_XSource},
    {"Y Source", lm_isKindOfYSourceCMX, lm_get_cmx_lineInfo_x, lm_in_CMX_YSource},
    {"SPLIT:", lm_isKindOfCMX, lm_get_cmx_lineInfo_split, lm_in_CMX_Split},
    {"FCM:", lm_isKindOfCMX, lm_get_cmx_lineInfo_time, lm_in_CMX_Time},
    {"AUD", lm_isKindOfCMX, lm_get_cmx_lineInfo_audio, lm_in_CMX_Audio},
};

int lm_line_Parse_CMX(LM_IN_CMX_EDIT *pCmxEdit) {
    pCmxEdit->lineType = 0;
    pCmxEdit->editNumber = 0;
    if (pCmxEdit->bValid == 0) return 0;
    int bX = 0;  // local: every numbered line counts as an event line
    for (const LM_IN_CMX &row : lmInCMX) {
        if (row.fpIsKindOf(row.szName, pCmxEdit->szLineBuff, &bX) == 0) continue;
        row.fGetLineInfo(pCmxEdit->szLineBuff, &pCmxEdit->lineType, &pCmxEdit->editNumber);
        break;
    }
    return 0;
}

int lm_in_cmx_Title(FILE *fp, LM_IN_CMX_MNG *pcmxMng) {
    LM_IN_CMX_EDIT line;
    int finish = 0;
    lm_line_Read_CMX(fp, &line, &finish);
    pcmxMng->offset = line.charsInLine;
    return 0;
}

const char *lm_getString(const char *pLine, int iSize) { return (pLine != nullptr && iSize > 0) ? pLine : nullptr; }

// ------------------------------------------------------------ line handlers

int lm_in_CMX_Audio(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared) {
    (void)nBlock, (void)pShared;
    if (lm_GetBlockInEdit(pListHead, node, LM_BLK_BROLL) != nullptr) return 0;
    lm_basis *b = blockOf<lm_basis>(pListHead, node, LM_BLK_BASIS);
    if (b == nullptr) return LM_ERR_FILE;
    const int n = lineLen(szLineBuff);
    if (findIn(szLineBuff, n, "3") >= 0) b->editMode |= 1u << 5;
    if (findIn(szLineBuff, n, "4") >= 0) b->editMode |= 1u << 6;
    return 0;
}

int lm_in_CMX_XSource(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared) {
    LM_IN_CMX_PARAM *prm = static_cast<LM_IN_CMX_PARAM *>(pShared);
    lm_basis *b = blockOf<lm_basis>(pListHead, node, LM_BLK_BASIS);
    if (b == nullptr || prm == nullptr) return LM_ERR_FILE;
    uint8_t *blk = newBlock(nBlock, node, LM_BLK_AROLL, "lm_in_CMX_XSource");
    if (blk == nullptr) return LM_ERR_FILE;
    lm_aroll *a = reinterpret_cast<lm_aroll *>(blk);
    EventLine e{};
    if (int r = parseEvent(szLineBuff, &e, "lm_in_CMX_XSource"); r != 0) return r;
    if (e.number < 1 || e.number > kEditNumberMax) {
        refuse("EVENT %.*s OUTSIDE EDIT NUMBERS 1-%ld", e.digits > 12 ? 12 : e.digits, e.s, kEditNumberMax);
        return LM_ERR_FILE;
    }
    if (typeChar(e) == 'D' || typeChar(e) == 'W') {
        // A transition needs the line of the source it starts from.
        refuse("%c LINE WITHOUT A LINE OF EVENT %ld BEFORE IT", typeChar(e), e.number);
        return LM_ERR_FILE;
    }
    noteReel(e);
    b->editMode = kModes[e.modeRow].aLine;
    const bool key = typeChar(e) == 'K';
    b->effectType = key ? 6 : 1;
    prm->bArollKB = key ? 1 : 0;
    std::memcpy(a->t.reelName, e.reel, sizeof a->t.reelName);
    b->editNumber = static_cast<uint16_t>(e.number);
    b->blockNumber = 1;
    a->arollTcType = curTcType;
    if (readTimes(e, b->tcType, curTcType, &a->arollTimeInpoint, &a->arollTimeOutpoint, &a->recorderTimeInpoint,
                  &a->recorderTimeOutpoint) != 0)
        return LM_ERR_FILE;
    b->inpoint = a->recorderTimeInpoint;
    b->outpoint = a->recorderTimeOutpoint;
    a->arollSpeed = 1000;
    a->arollSpeedFlag = 0;
    const int aud = findIn(e.s, e.n, "AUD");
    if (aud >= 0) return lm_in_CMX_Audio(szLineBuff + aud, nBlock, node, pListHead, pShared);
    return 0;
}

int lm_updateXYSource(lm_aroll *aroll, lm_broll *broll, lm_basis *basis, int bIn) {
    if (aroll == nullptr || broll == nullptr || basis == nullptr) return 0;
    basis->effectType = 6;
    auto align = [&](int32_t aRec, int32_t *bRec, int32_t *bPlay) {
        if (aRec == *bRec) return true;
        TCPOS pa{}, pb{}, play{}, moved{};
        TCDUR d{};
        TcSetPosData(&pa, aRec, basis->tcType);
        TcSetPosData(&pb, *bRec, basis->tcType);
        if (TcSubPosPos(&d, &pa, &pb) < 0) return false;
        TcSetPosData(&play, *bPlay, broll->brollTcType);
        d.tctype = broll->brollTcType;
        if (TcAddPosDur(&moved, &play, &d) < 0) return false;
        *bPlay = moved.tcfield;
        *bRec = aRec;
        return true;
    };
    if (bIn != 0 && !align(aroll->recorderTimeInpoint, &broll->recorderTimeInpoint, &broll->brollTimeInpoint))
        return 0;
    align(aroll->recorderTimeOutpoint, &broll->recorderTimeOutpoint, &broll->brollTimeOutpoint);
    return 0;
}

int lm_in_CMX_YSource(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared) {
    LM_IN_CMX_PARAM *prm = static_cast<LM_IN_CMX_PARAM *>(pShared);
    lm_basis *b = blockOf<lm_basis>(pListHead, node, LM_BLK_BASIS);
    if (b == nullptr || prm == nullptr) return LM_ERR_FILE;
    const int r = prm->readTimes++;
    const bool keyPair = prm->numberLines == 2 || (prm->numberLines == 3 && r == 1);
    const bool read = keyPair || r == 0;
    if (!read || r >= kEventLinesRead - 1) {
        // Event lines the format has no place for are passed over.
        std::fprintf(stderr, "[lm_in_CMX_YSource] event line %d of edit %u ignored\n", r + 2,
                     static_cast<unsigned>(b->editNumber));
        return 0;
    }
    EventLine e{};
    if (int rc = parseEvent(szLineBuff, &e, "lm_in_CMX_YSource"); rc != 0) return rc;
    const char type = typeChar(e);
    lm_split *sp = blockOf<lm_split>(pListHead, node, LM_BLK_SPLIT);
    lm_aroll *a = blockOf<lm_aroll>(pListHead, node, LM_BLK_AROLL);
    const bool unite = (r == 0 && prm->numberLines >= 3) || (sp != nullptr && sp->splitInpoint != 0 && type == 'C' && r == 0);
    if (unite) {
        // The second line of a split cut belongs to the A roll.
        if (a != nullptr && sp != nullptr && sp->splitInpoint < 0) {
            if (readTc(e.s, e.n, e.tc[0], a->arollTcType, &a->arollTimeInpoint) != 0 ||
                readTc(e.s, e.n, e.tc[2], b->tcType, &a->recorderTimeInpoint) != 0) {
                refuse("TIMECODE NOT READABLE");
                return LM_ERR_FILE;
            }
            b->inpoint = a->recorderTimeInpoint;
        }
        b->editMode |= kModes[e.modeRow].other;
        const int aud = findIn(e.s, e.n, "AUD");
        if (aud >= 0) return lm_in_CMX_Audio(szLineBuff + aud, nBlock, node, pListHead, pShared);
        return 0;
    }
    long transition = 0;
    if ((type == 'D' || type == 'W') && readDuration(e, &transition) != 0) return LM_ERR_FILE;
    uint8_t *blk = newBlock(nBlock, node, LM_BLK_BROLL, "lm_in_CMX_YSource");
    if (blk == nullptr) return LM_ERR_FILE;
    lm_broll *y = reinterpret_cast<lm_broll *>(blk);
    noteReel(e);
    std::memcpy(y->t.reelName, e.reel, sizeof y->t.reelName);
    switch (type) {
        case 'C':
            b->effectType = 1;
            break;
        case 'K':
            b->effectType = 6;
            prm->bBrollKB = 1;
            break;
        case 'D':
            b->effectType = 2;
            b->transitionRate = static_cast<int32_t>(2 * transition);
            break;
        case 'W': {
            b->effectType = 3;
            char p[5] = {};
            for (int k = 0; k < 4 && e.typeAt + 1 + k < e.n; k++) p[k] = e.s[e.typeAt + 1 + k];
            unsigned pattern = 0;
            if (std::sscanf(p, "%x", &pattern) == 1) b->wipePatternNumber = static_cast<uint16_t>(pattern);
            b->transitionRate = static_cast<int32_t>(2 * transition);
            break;
        }
        default:
            break;
    }
    y->brollTcType = curTcType;
    y->brollSpeed = 1000;
    if (readTimes(e, b->tcType, curTcType, &y->brollTimeInpoint, &y->brollTimeOutpoint, &y->recorderTimeInpoint,
                  &y->recorderTimeOutpoint) != 0)
        return LM_ERR_FILE;
    b->outpoint = y->recorderTimeOutpoint;
    if (keyPair && prm->bArollKB != 0 && type == 'K') lm_updateXYSource(a, y, b, prm->numberLines != 2);
    return 0;
}

int lm_in_CMX_Split(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared) {
    (void)pShared;
    lm_basis *b = blockOf<lm_basis>(pListHead, node, LM_BLK_BASIS);
    if (b == nullptr) return LM_ERR_FILE;
    uint8_t *blk = newBlock(nBlock, node, LM_BLK_SPLIT, "lm_in_CMX_Split");
    if (blk == nullptr) return LM_ERR_FILE;
    lm_split *sp = reinterpret_cast<lm_split *>(blk);
    const char *s = szLineBuff;
    const int n = lineLen(s);
    // The delay in columns 21-32 with the channel in 8-12; else the words
    // "AUDIO" or "VIDEO", "DELAY=" and the delay, apart by blanks or tabs.
    int at = 20;
    bool video = n >= 12 && std::memcmp(s + 7, "VIDEO", 5) == 0;
    if (!tcWritten(s, n, at)) {
        at = -1;
        const int delay = findIn(s, n, "DELAY=", 6);
        int w = 6;
        while (w < n && blank(s[w])) w++;
        video = w + 5 <= n && std::memcmp(s + w, "VIDEO", 5) == 0;
        for (int i = delay < 0 ? n : delay + 6; i < n && at < 0; i++)
            if (!blank(s[i])) at = tcWritten(s, n, i) ? i : n;
        if (at < 0 || at >= n) {
            refuse("SPLIT DELAY NOT READABLE");
            return LM_ERR_FILE;
        }
    }
    int32_t d = 0;
    if (readTc(s, n, at, b->tcType, &d) != 0) {
        refuse("SPLIT DELAY %.11s NOT A TIMECODE OF THE LIST'S FRAME RATE", s + at);
        return LM_ERR_FILE;
    }
    if (video) d = -d;
    sp->splitInpoint = d;
    return 0;
}

int lm_in_CMX_Time(char *szLineBuff, int *nBlock, lm_edit_data *node, lm_edit_data *pListHead, void *pShared) {
    (void)nBlock, (void)node, (void)pListHead;
    LM_IN_CMX_PARAM *prm = static_cast<LM_IN_CMX_PARAM *>(pShared);
    uint8_t t = 0;
    if (std::strncmp(szLineBuff, "FCM: DROP ", 10) == 0) t = TC_TYPE_30D;
    else if (std::strncmp(szLineBuff, "FCM: NON-D", 10) == 0) t = TC_TYPE_30ND;
    if (t == 0 && std::strncmp(szLineBuff, "FCM:", 4) == 0) {
        // The same words apart by other blanks or tabs.
        const char *w = szLineBuff + 4;
        while (blank(*w)) w++;
        if (w > szLineBuff + 4 && std::strncmp(w, "DROP", 4) == 0 && blank(w[4])) t = TC_TYPE_30D;
        else if (w > szLineBuff + 4 && std::strncmp(w, "NON-D", 5) == 0) t = TC_TYPE_30ND;
    }
    if (t == 0) return 0;
    curTcType = t;
    if (prm != nullptr) prm->tcType = t;
    return 0;
}

// ------------------------------------------------------------ one edit

namespace {

struct ReadLine {
    LM_IN_CMX_EDIT l;
    long at;  // file offset of the line
};

}  // namespace

int lm_in_EDIT_CMX(lm_edit_data *pEDL, uint32_t node, FILE *fp, LM_IN_CMX_MNG *pcmxMng) {
    if (pEDL == nullptr || fp == nullptr || pcmxMng == nullptr || !lm_cellOk(pEDL, node)) return -1;
    if (std::fseek(fp, pcmxMng->offset, SEEK_SET) != 0) return -1;
    const long start = pcmxMng->offset;
    ReadLine lines[kEditLines];
    int count = 0;
    int events = 0;
    int number = -1;       // N, once set
    int heldFcm = -1;      // index of an FCM line waiting for the next line
    long leaveAt = -1;     // offset of the first line left for the next edit
    bool endedByNext = false;
    int finish = 0;
    while (count < kEditLines) {
        ReadLine rl{};
        rl.at = std::ftell(fp);
        lm_line_Read_CMX(fp, &rl.l, &finish);
        lm_line_Parse_CMX(&rl.l);
        if (rl.l.lineType == 0) {
            if (finish != 0) break;
            continue;  // not recognised: skipped
        }
        const int no = rl.l.lineType == LM_CMX_EVENT ? rl.l.editNumber : 0;
        if (number >= 0 && no != number) {
            if (rl.l.lineType == LM_CMX_AUD) {
                // stays in the edit
            } else if (rl.l.lineType == LM_CMX_FCM && heldFcm < 0) {
                heldFcm = count;
                lines[count++] = rl;
                if (finish != 0) break;
                continue;
            } else {
                leaveAt = heldFcm >= 0 ? lines[heldFcm].at : rl.at;
                if (heldFcm >= 0) count = heldFcm;
                endedByNext = true;
                break;
            }
        }
        heldFcm = -1;
        if (rl.l.lineType == LM_CMX_EVENT) {
            if (number < 0) number = no;
            events++;
        }
        lines[count++] = rl;
        if (finish != 0) break;
    }
    if (count == 0) {
        pcmxMng->offset = static_cast<int32_t>(std::ftell(fp));
        if (finish != 0) pcmxMng->bFinish = 1;
        noteFault(fp, start, "NO EVENT LINE FROM HERE TO THE END");
        return LM_ERR_FILE;
    }
    if (!endedByNext && finish != 0) pcmxMng->bFinish = 1;
    const long after = leaveAt >= 0 ? leaveAt : lines[count - 1].at + lines[count - 1].l.charsInLine;

    lm_edit_data *cell = &pEDL[node];
    std::memset(cell->blockType, 0, sizeof cell->blockType);
    cell->blockType[0] = LM_BLK_BASIS;
    lm_basis *b = reinterpret_cast<lm_basis *>(cell->block[0]);
    std::memset(b, 0, sizeof *b);
    b->tcType = pcmxMng->tcType;
    std::memcpy(b->reelName, kCmxReel, sizeof kCmxReel - 1);
    LM_IN_CMX_PARAM prm{};
    prm.tcType = pcmxMng->tcType;
    prm.numberLines = events;
    int nBlock = 1;
    int result = 0;
    int bX = 0;  // shared by the edit's lines: the first event line is the X line
    // A line the handlers refuse fails the edit: nothing of a file is
    // stored in part.
    for (int i = 0; i < count && result == 0; i++) {
        s_reason[0] = '\0';
        for (const LM_IN_CMX &row : lmInCMX) {
            if (row.fpIsKindOf(row.szName, lines[i].l.szLineBuff, &bX) == 0) continue;
            result = row.fpReadIn(lines[i].l.szLineBuff, &nBlock, cell, pEDL, &prm);
            if (lines[i].l.lineType == LM_CMX_EVENT) prm.tcType = pcmxMng->tcType;
            break;
        }
        if (result != 0) noteFault(fp, lines[i].at, s_reason[0] != '\0' ? s_reason : "LINE NOT READABLE");
    }
    pcmxMng->offset = static_cast<int32_t>(after);
    return result;
}

lm_edit_data *lm_loadOneEDLCMX(FILE *fp, int32_t offset, const char *szMasterReelName, char *infoTcType,
                               int *iError, int32_t *bytesOfEdit) {
    (void)szMasterReelName;
    int dummy = 0;
    int32_t dummyBytes = 0;
    if (iError == nullptr) iError = &dummy;
    if (bytesOfEdit == nullptr) bytesOfEdit = &dummyBytes;
    if (fp == nullptr || offset < 0) {
        *iError = -1;
        return nullptr;
    }
    lm_edit_data *tmp = new (std::nothrow) lm_edit_data[3]();
    if (tmp == nullptr || lm_initEditList(tmp, 3 * LM_CELL_SIZE) == nullptr) {
        delete[] tmp;
        *iError = -2;
        return nullptr;
    }
    LM_IN_CMX_MNG mng{};
    mng.offset = offset;
    mng.tcType = refTcType;
    if (offset == 0) {
        if (std::fseek(fp, 0, SEEK_SET) != 0) {
            delete[] tmp;
            *iError = -1;
            return nullptr;
        }
        // Blank lines and a byte-order mark before the title are passed over,
        // so that the line after the title is still the one that may set the
        // list's timecode type.
        long first = 0;
        for (int c = std::fgetc(fp); c != EOF; c = std::fgetc(fp), first++) {
            if (first == 0 && c == 0xEF) {
                unsigned char bom[2] = {};
                if (std::fread(bom, 1, 2, fp) == 2 && bom[0] == 0xBB && bom[1] == 0xBF) {
                    first += 2;
                    continue;
                }
                break;
            }
            if (c != ' ' && c != '\t' && c != 0x0D && c != 0x0A && c != 0x00) break;
        }
        if (std::fseek(fp, first, SEEK_SET) != 0) {
            delete[] tmp;
            *iError = -1;
            return nullptr;
        }
        // A list without a title line would lose its first event to it.
        LM_IN_CMX_EDIT title;
        int finish0 = 0;
        lm_line_Read_CMX(fp, &title, &finish0);
        lm_line_Parse_CMX(&title);
        EventLine asEvent{};
        if (title.lineType == LM_CMX_EVENT && parseEvent(title.szLineBuff, &asEvent, "lm_loadOneEDLCMX") == 0) {
            noteFault(fp, first, "AN EVENT LINE WHERE THE TITLE BELONGS");
            delete[] tmp;
            *iError = -1;
            return nullptr;
        }
        if (std::fseek(fp, first, SEEK_SET) != 0) {
            delete[] tmp;
            *iError = -1;
            return nullptr;
        }
        lm_in_cmx_Title(fp, &mng);
        LM_IN_CMX_EDIT next;
        int finish = 0;
        const long at = std::ftell(fp);
        lm_line_Read_CMX(fp, &next, &finish);
        uint8_t type = TC_TYPE_25;
        if (next.bValid != 0 && std::strncmp(next.szLineBuff, "FCM:", 4) == 0) {
            LM_IN_CMX_PARAM prm{};
            prm.tcType = 0;
            lm_in_CMX_Time(next.szLineBuff, nullptr, nullptr, nullptr, &prm);
            // An FCM line that names neither rate keeps the 30-frame non-drop type.
            type = prm.tcType != 0 ? prm.tcType : static_cast<uint8_t>(TC_TYPE_30ND);
            mng.offset = static_cast<int32_t>(at + next.charsInLine);
        } else {
            mng.offset = static_cast<int32_t>(at);
        }
        refTcType = type;
        curTcType = type;
        mng.tcType = type;
        if (infoTcType != nullptr) {
            if (type == TC_TYPE_24) std::memcpy(infoTcType, "24FRAME", 8);
            if (type == TC_TYPE_25) std::memcpy(infoTcType, "25FRAME", 8);
        }
    }
    uint32_t node = 0;
    if (lm_makeNode(tmp, 1, &node) != 0) {
        delete[] tmp;
        *iError = -2;
        return nullptr;
    }
    const int r = lm_in_EDIT_CMX(tmp, node, fp, &mng);
    const bool hasRoll = lm_GetBlockInEdit(tmp, &tmp[node], LM_BLK_AROLL) != nullptr;
    if (r != 0 || !hasRoll) {
        if (r == 0) {
            std::fprintf(stderr, "[lm_loadOneEDLCMX] an edit without an event line at offset %ld\n",
                         static_cast<long>(offset));
            noteFault(fp, offset, "SPLIT OR FCM LINES WITHOUT AN EVENT LINE");
        }
        delete[] tmp;
        *iError = -1;
        return nullptr;
    }
    lm_insAfter(tmp, 0, node, node, 1);
    lm_info(tmp)->curPos = node;
    *iError = mng.bFinish != 0 ? LM_LOAD_LAST : LM_LOAD_MORE;
    *bytesOfEdit = mng.offset;
    return tmp;
}

int lm_get_LinesOfEdit_CMX(FILE *fp, int32_t offset, int *p_lines) {
    if (fp == nullptr || p_lines == nullptr) return -1;
    lm_edit_data tmp[2] = {};
    if (lm_initEditList(tmp, sizeof tmp) == nullptr) return -1;
    uint32_t node = 0;
    if (lm_makeNode(tmp, 1, &node) != 0) return -1;
    LM_IN_CMX_MNG mng{};
    mng.offset = offset;
    mng.tcType = refTcType;
    const uint8_t saved = curTcType;
    const int r = lm_in_EDIT_CMX(tmp, node, fp, &mng);
    curTcType = saved;
    int used = 0;
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
        if (tmp[node].blockType[s] != 0) used++;
    *p_lines = used;
    return r == 0 ? 0 : -1;
}

// ------------------------------------------------------------ stepwise loads

namespace {

// Reads every edit of the file once before the first one is stored, so that a
// file with a line the load refuses leaves the list as it was. 0, or the
// status of the edit that failed.
int checkWholeFile(LM_INFO_MNG_HEADER *h) {
    const uint8_t ref = refTcType, cur = curTcType;
    // An event number the list holds twice: the load goes through (a replace
    // load stores the later one over the earlier), and says so.
    static bool seen[kEditNumberMax + 1];
    std::memset(seen, 0, sizeof seen);
    int32_t at = 0;
    int status = LM_LOAD_MORE;
    while (status == LM_LOAD_MORE) {
        int32_t next = 0;
        lm_edit_data *tmp = lm_loadOneEDLCMX(h->fp, at, h->masterRecorderReelName, nullptr, &status, &next);
        if (tmp == nullptr) break;
        uint16_t no = 0;
        if (lm_getEditNo(tmp, lm_info(tmp)->listHead, &no) == 0 && no <= kEditNumberMax) {
            if (seen[no] && s_loadWarning[0] == '\0') {
                std::snprintf(s_loadWarning, sizeof s_loadWarning, "EVENT %u IN THE LIST TWICE", no);
                std::fprintf(stderr, "[lm_loadOneEDLCMX] %s\n", s_loadWarning);
            }
            seen[no] = true;
        }
        delete[] tmp;
        if (status == LM_LOAD_MORE && next <= at) {
            noteFault(h->fp, at, "LIST NOT READABLE FROM HERE");
            status = -1;
        }
        at = next;
    }
    refTcType = ref;
    curTcType = cur;
    if (status == LM_LOAD_LAST) return 0;
    return status == -2 ? -2 : -1;
}

lm_edit_data *stepRead(LM_INFO_MNG_HEADER *h, int *status, int32_t *next) {
    *next = 0;
    if (h->fpOffset == 0) {
        if (int r = checkWholeFile(h); r != 0) {
            *status = r;
            return nullptr;
        }
    }
    lm_edit_data *tmp = lm_loadOneEDLCMX(h->fp, h->fpOffset, h->masterRecorderReelName, h->infoTcType, status, next);
    if (tmp == nullptr && *status != -2) *status = -1;
    return tmp;
}

int initCommon(lm_edit_data *pEDL, FILE *fp, void *pInfo) {
    if (pEDL == nullptr || pInfo == nullptr) return LM_BAD_ARGUMENT;
    if (fp == nullptr) return LM_ERR_FILE;
    refTcType = TC_TYPE_25;
    curTcType = TC_TYPE_25;
    bInitInpoint = 0;
    clearLoadTexts();
    return 0;
}

}  // namespace

int lm_initAssembleLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName) {
    if (pRecorderReelName == nullptr) return LM_BAD_ARGUMENT;
    if (int r = initCommon(pEDL, fp, pInfo); r != 0) return r;
    if (int r = lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName); r != 0) return r;
    gAssembleFlag = 1;
    gAliasEnable = 0;
    return 0;
}

namespace {

// One step of an assemble or replace load: the next edit, given to the rule.
template <typename Info, typename Rule>
int stepLoad(lm_edit_data *pEDL, Info *pInfo, Rule rule) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (pInfo->h.fp == nullptr) return LM_ERR_FILE;
    int status = 0;
    int32_t next = 0;
    lm_edit_data *tmp = stepRead(&pInfo->h, &status, &next);
    if (tmp == nullptr) return status;
    const int r = rule(pEDL, pInfo, tmp, next, status);
    delete[] tmp;
    return r;
}

}  // namespace

int lm_stepAssembleLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    if (pInfo != nullptr && pInfo->h.fpOffset == 0) bInitInpoint = 0;
    const int r = stepLoad(pEDL, pInfo, lm_assembleRuleLoad);
    if ((r == LM_LOAD_MORE || r == LM_LOAD_LAST) && pInfo->validRecIn != 0) bInitInpoint = 1;
    return r;
}

int lm_initReplaceLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    if (int r = initCommon(pEDL, fp, pInfo); r != 0) return r;
    if (int r = lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo); r != 0) return r;
    gAliasEnable = 0;
    return 0;
}

int lm_stepReplaceLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return stepLoad(pEDL, pInfo, lm_replaceRuleLoad);
}

int lm_initVerifyLoad_CMX(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit) {
    if (int r = initCommon(pEDL, fp, pInfo); r != 0) return r == -26 ? -1 : r;
    return lm_initVerifyLoad_NKF6434(pEDL, fp, pInfo, startEdit, endEdit);
}

int lm_stepVerifyLoad_CMX(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (pInfo->h.fp == nullptr) return LM_ERR_FILE;
    int status = 0;
    int32_t next = 0;
    lm_edit_data *tmp = stepRead(&pInfo->h, &status, &next);
    if (tmp == nullptr) return status;
    pInfo->h.fpOffset = next;
    pInfo->h.editCount++;
    const int cmp = lm_compareEDITByType(pEDL, pInfo->startPos, tmp, lm_info(tmp)->listHead);
    delete[] tmp;
    if (lm_cellOk(pEDL, pInfo->startPos)) pInfo->startPos = pEDL[pInfo->startPos].nextEDIT;
    return status + cmp;
}

int lm_initAssembleLoad_CMX_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable) {
    if (p_reelAliasTable == nullptr) return LM_BAD_ARGUMENT;
    if (int r = lm_initAssembleLoad_CMX(pEDL, fp, pInfo, pRecorderReelName); r != 0) return r;
    gAliasEnable = 1;
    lm_initAliasTable(pEDL, lm_info(pEDL)->listHead, static_cast<int>(lm_info(pEDL)->listLen), p_reelAliasTable);
    return 0;
}

int lm_stepAssembleLoad_CMX_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_CMX(pEDL, pInfo);
}

int lm_initReplaceLoad_CMX_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable) {
    if (p_reelAliasTable == nullptr) return LM_BAD_ARGUMENT;
    if (int r = lm_initReplaceLoad_CMX(pEDL, fp, pInfo); r != 0) return r;
    gAliasEnable = 1;
    lm_initAliasTable(pEDL, lm_info(pEDL)->listHead, static_cast<int>(lm_info(pEDL)->listLen), p_reelAliasTable);
    return 0;
}

int lm_stepReplaceLoad_CMX_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_CMX(pEDL, pInfo);
}

int lm_loadEDL_CMX(lm_edit_data *pEDL, FILE *fp) {
    if (pEDL == nullptr) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    LM_INFO_MNG_REPLACE info{};
    if (int r = lm_initReplaceLoad_CMX(pEDL, fp, &info); r != 0) return r;
    lm_clearEDLReplaceLoad(pEDL, &info);
    info.curPos = 0;
    for (int step = 0; step < kStepBound; step++) {
        const int r = lm_stepReplaceLoad_CMX(pEDL, &info);
        if (r == LM_LOAD_LAST) return 0;
        if (r != LM_LOAD_MORE) return r;
    }
    return -1;
}
