// EDL text lines: line end, line reader, header skip, line kinds, speed and trim conversions.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

// Handles the text layer of an edit list file: line ends, the header with its comment, and single
// lines. read_line is the base for reading; it strips the top bit of each byte, finds the end of
// the line and reports through flags whether the line is ignored, opens a new edit or finishes the
// list. The line-kind tests share two flags kept by the caller, and the X test has to succeed
// first, since the Y, Z and Learn tests fail until its flag is set. The reading calls depend on
// the file position left by the call before.
const char gcLineTerminator[3] = {0x0D, 0x0A, 0x0F};
const char gcEditTerminator[1] = {0x00};
int gOutputInPrinters = 0;

namespace {

constexpr int kHeaderBytes = 143;
// A header that does not start with these five bytes is refused by read_header.
constexpr unsigned char kHeaderStart[5] = {0x00, 0x00, 0x0D, 0x0A, 0x0F};
constexpr int kCommentAt = 6;
constexpr int kCommentMax = 40;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool begins_with(const char *s, int len, const char *word) {
    const int n = (int)std::strlen(word);
    return len >= n && std::memcmp(s, word, (size_t)n) == 0;
}

bool holds(const char *s, int len, const char *word) {
    const int n = (int)std::strlen(word);
    for (int i = 0; i + n <= len; i++)
        if (std::memcmp(s + i, word, (size_t)n) == 0) return true;
    return false;
}

// The line reader behind lm_getlineXpri and lm_getline; pEditNumber null
// leaves out the edit-number logic.
int read_line(FILE *fp, char *szLine, int *len, int *bNewEdit, int *bFinished, int *bIgnored, int *bytesPerLine,
              uint16_t *pEditNumber) {
    // bNewEdit is not cleared on entry, unlike the other flags, so the caller must reset it before
    // each call.
    if (fp == nullptr || szLine == nullptr || len == nullptr || bNewEdit == nullptr || bFinished == nullptr ||
        bIgnored == nullptr || bytesPerLine == nullptr)
        return -1;
    char buf[LM_LINE_MAX];
    std::memset(buf, 0, sizeof buf);
    *bytesPerLine = 0;
    *bFinished = 0;
    *bIgnored = 0;
    *len = 0;

    int taken = 0;
    bool sawLF = false;
    bool atEnd = false;
    // A line that fills LM_LINE_MAX is cut there, and its rest comes back as the next line.
    while (taken < LM_LINE_MAX) {
        const int c = std::fgetc(fp);
        if (c == EOF) {
            *bFinished = 1;
            *bNewEdit = 1;
            atEnd = true;
            break;
        }
        const char b = (char)(c & 0x7F);
        // After the line feed, further bytes up to 0x0F still belong to this line, so CR LF 0x0F
        // and a following 0x00 are taken together. The first higher byte is pushed back unmasked
        // for the next call.
        if (sawLF && (unsigned char)b > 0x0F) {
            std::ungetc(c, fp);  // first byte of the next line
            break;
        }
        buf[taken++] = b;
        if (b == 0x0A) sawLF = true;
    }
    *bytesPerLine = taken;
    *len = (int)strnlen(buf, (size_t)taken);
    if (taken == 0) return -1;
    // No terminator is added, so callers must go by the length, which stops at the first zero byte
    // but counts CR and LF. szLine needs room for LM_LINE_MAX bytes.
    std::memcpy(szLine, buf, (size_t)taken);

    // Every test below looks at the bytes of this line only.
    const int textLen = *len;
    // The last line of a file without END is still delivered with result 0; only a read that gets
    // no byte at all returns -1.
    if (atEnd && !begins_with(buf, textLen, "END")) {
        *bNewEdit = 1;
        *bFinished = 1;
        return 0;
    }
    if (buf[0] == '-' || buf[0] == '.') {
        *bIgnored = 1;
        return 0;
    }
    int32_t number = 0;
    if (is_digit(buf[0])) {
        for (int i = 0; i < textLen && is_digit(buf[i]); i++) {
            number = number * 10 + (buf[i] - '0');
            if (number > 0xFFFE) number = 0xFFFE;  // far above any edit number; keeps the sum bounded
        }
        if (holds(buf, textLen, "  TOTAL TIME  ")) {
            *bIgnored = 1;
            return 0;
        }
    }
    if (begins_with(buf, textLen, "END")) {
        *bNewEdit = 1;
        *bFinished = 1;
        return 0;
    }
    if (pEditNumber == nullptr) return 0;
    // With an edit number known, a line with another number opens a new edit. A text line counts
    // as number 0, so after 005 a note raises the flag and resets the number, and the following
    // 006 is adopted without a second flag: the note belongs to 006.
    if (*pEditNumber != 0) {
        if (number == *pEditNumber || begins_with(buf, textLen, "VQE") || begins_with(buf, textLen, "SPEED"))
            return 0;
        *bNewEdit = 1;
        *pEditNumber = (uint16_t)number;
    } else if (number != 0) {
        *pEditNumber = (uint16_t)number;
    }
    return 0;
}

// Line start and number test of the line kinds: longer than 3 characters,
// three digits and a digit or a blank.
bool number_test(const char *s) {
    if (s == nullptr) return false;
    const size_t n = strnlen(s, LM_LINE_MAX);
    return n > 3 && is_digit(s[0]) && is_digit(s[1]) && is_digit(s[2]) && (is_digit(s[3]) || s[3] == ' ');
}

// Rewinds first, so the caller's position does not matter, and on success leaves the file just
// behind the 143 header bytes, where lm_setCommentEDL goes on copying.
int read_header(FILE *fp, unsigned char *hdr) {
    if (fp == nullptr || std::fseek(fp, 0, SEEK_SET) != 0) return -1;
    if (std::fread(hdr, 1, kHeaderBytes, fp) != (size_t)kHeaderBytes) return -1;
    if (std::memcmp(hdr, kHeaderStart, sizeof kHeaderStart) != 0) return -1;
    return 0;
}

}  // namespace

int lm_line_terminate(FILE *fp) {
    // Printer output gets CR LF, file output also the 0x0F.
    const size_t n = gOutputInPrinters ? 2 : 3;
    if (fp == nullptr || std::fwrite(gcLineTerminator, 1, n, fp) != n) {
        std::fprintf(stderr, "lm_line_terminate: line end could not be written\n");
        return -1;
    }
    return 1;
}

int lm_getlineXpri(FILE *fp, char *szLine, int *len, int *bNewEdit, int *bFinished, int *bIgnored, int *bytesPerLine,
                   uint16_t *pEditNumber) {
    // A null edit number is replaced by a local 0, which can never raise the flag for a changed
    // number; END and end of file still do.
    uint16_t none = 0;
    return read_line(fp, szLine, len, bNewEdit, bFinished, bIgnored, bytesPerLine,
                     pEditNumber != nullptr ? pEditNumber : &none);
}

int lm_getline(FILE *fp, char *szLine, int *len, int *bNewEdit, int *bFinished, int *bIgnored, int *bytesPerLine) {
    return read_line(fp, szLine, len, bNewEdit, bFinished, bIgnored, bytesPerLine, nullptr);
}

// Finds where the text behind the header begins. The file must stand at its start, since the
// offset is counted from the first byte read here but used from the start of the file. On 00 00 0D
// 0A 0F '@' 'A' 'B' 00 00 'T', the text after '@' and the control bytes behind it are skipped,
// giving offset 10.
int lm_skipHeader(FILE *fp, int32_t *p_offset) {
    if (fp == nullptr || p_offset == nullptr) return -1;
    unsigned char buf[LM_HEADER_SCAN];
    const int got = (int)std::fread(buf, 1, sizeof buf, fp);
    const int n = got - 1;
    if (n <= 0) return -1;
    for (int i = 0; i < n; i++) buf[i] &= 0x7F;
    int i = 0;
    while (i < n && buf[i] == 0x00) i++;
    bool at = false;
    while (i < n) {
        // Tested before the printable check, because '@' is itself printable and would end the
        // scan.
        if (buf[i] == '@') {
            at = true;
            break;
        }
        if (buf[i] >= 0x20) break;
        i++;
    }
    if (i >= n) return -1;
    if (at) {
        i++;
        while (i < n && buf[i] >= 0x20) i++;
        while (i < n && buf[i] < 0x20) i++;
        if (i >= n) return -1;
    }
    *p_offset = i;
    if (std::fseek(fp, i, SEEK_SET) != 0) return -1;
    return 0;
}

// Returns the position just behind the next zero byte. With offset 200 the scan begins at 202, and
// a zero at 210 gives 211. End of file without a zero gives -1.
int32_t lm_GetNextReadingPos(FILE *fp, int32_t offset) {
    if (fp == nullptr) return -1;
    const long start = offset > 0 ? (long)offset + 2 : 145L;
    if (std::fseek(fp, start, SEEK_SET) != 0) return -1;
    long pos = start;
    for (;;) {
        const int c = std::fgetc(fp);
        if (c == EOF) return -1;
        pos++;
        if (c == 0x00) return (int32_t)pos;
    }
}

int lm_getLinesInExtraAtPos(FILE *fp, int32_t offset) {
    if (fp == nullptr) return -1;
    char line[LM_LINE_MAX + 1];
    int len = 0, bNewEdit = 0, bFinished = 0, bIgnored = 0, bytes = 0;
    uint16_t editNo = 0;
    if (offset <= 0) {
        if (std::fseek(fp, 0, SEEK_SET) != 0) return -1;
        int32_t at = 0;
        if (lm_skipHeader(fp, &at) != 0) return -1;
        // Five lines after the header are passed over, and the edit number is cleared afterwards
        // so that they do not influence the count.
        for (int k = 0; k < 5; k++)
            if (lm_getlineXpri(fp, line, &len, &bNewEdit, &bFinished, &bIgnored, &bytes, &editNo) != 0) return 0;
        editNo = 0;
    } else if (std::fseek(fp, offset, SEEK_SET) != 0) {
        return -1;
    }
    int lines = 0;
    for (;;) {
        const long here = std::ftell(fp);
        bNewEdit = 0;
        if (lm_getlineXpri(fp, line, &len, &bNewEdit, &bFinished, &bIgnored, &bytes, &editNo) != 0) break;
        // The first line counts even when it is flagged. At a later flagged line the file is put
        // back to its start, so for 005, 005, 006 the result is 2 and the next read gets 006.
        if (bNewEdit && lines > 0) {
            std::fseek(fp, here, SEEK_SET);
            break;
        }
        lines++;
        if (bFinished) break;
    }
    return lines;
}

uint16_t lm_GetBlockTypeInEdit(lm_edit_data *pListHead, lm_edit_data *pThis, const uint8_t *pSrcBlock) {
    if (pListHead == nullptr || pThis == nullptr || pSrcBlock == nullptr) return 0;
    const uint32_t size = reinterpret_cast<lm_list_info *>(pListHead)->EDLsize;
    lm_edit_data *cell = pThis;
    uint32_t next = pThis->extraEDIT;
    for (uint32_t guard = 0; cell != nullptr && guard <= LM_CELLS_MAX; guard++) {
        // Blocks are matched by address, not by content, so the caller must pass the pointer
        // stored in the cell.
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++)
            if (pSrcBlock == cell->block[s]) return cell->blockType[s];
        if (next == 0 || next >= size) break;
        cell = &pListHead[next];
        next = cell->nextEDIT;
    }
    return 0;
}

// Only prints; control returns to the caller, which has to deal with the error itself.
void lm_printf_exit(const char *szLineType, const char *szField, const char *szMsg) {
    (void)szLineType;
    (void)szField;
    std::printf("Found error at line:%s\n ", szMsg != nullptr ? szMsg : "");
}

// Removes blanks inside the text too: "A B C" becomes "ABC" with result 3. szDst is cleared first,
// so it must not overlap szSrc, and iSize nonblank characters leave no room for a terminator.
int lm_trim_blank(char *szDst, const char *szSrc, int iSize) {
    if (szDst == nullptr || szSrc == nullptr || iSize <= 0) return 0;
    std::memset(szDst, 0, (size_t)iSize);
    int n = 0;
    for (int i = 0; i < iSize && szSrc[i] != '\0'; i++)
        if (szSrc[i] != ' ') szDst[n++] = szSrc[i];
    return n;
}

// pComment needs 41 bytes, 40 characters and the zero. Reading stops at the first control byte.
int lm_getCommentEDL(FILE *fp, char *pComment) {
    unsigned char hdr[kHeaderBytes];
    if (pComment == nullptr || read_header(fp, hdr) != 0) return LM_ERR_FILE;
    int n = 0;
    while (n < kCommentMax && (hdr[kCommentAt + n] & 0x7F) >= 0x20) {
        pComment[n] = (char)(hdr[kCommentAt + n] & 0x7F);
        n++;
    }
    pComment[n] = '\0';
    return 0;
}

int lm_setCommentEDL(FILE *fpOut, FILE *fpIn, const char *pComment) {
    unsigned char hdr[kHeaderBytes];
    // The input header is checked before anything is written, so a refused input leaves the output
    // untouched.
    if (fpOut == nullptr || read_header(fpIn, hdr) != 0) return LM_ERR_FILE;
    // The old comment is zeroed first, otherwise a shorter new one would keep the tail of the old.
    std::memset(hdr + kCommentAt, 0, kCommentMax);
    if (pComment != nullptr) std::memcpy(hdr + kCommentAt, pComment, strnlen(pComment, kCommentMax));
    if (std::fwrite(hdr, 1, sizeof hdr, fpOut) != sizeof hdr) {
        std::fprintf(stderr, "lm_setCommentEDL: header could not be written\n");
        return LM_ERR_FILE;
    }
    char buf[4096];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fpIn)) > 0) {
        if (std::fwrite(buf, 1, got, fpOut) != got) {
            std::fprintf(stderr, "lm_setCommentEDL: file could not be written\n");
            return LM_ERR_FILE;
        }
    }
    return 0;
}

int lm_isKindOfXSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    (void)bYSourceExist;
    if (bXSourceExist == nullptr || *bXSourceExist != 0 || !number_test(szLineBuff)) return 0;
    *bXSourceExist = 1;
    return 1;
}

// A line that passes the Y or Learn test passes this one too, so it identifies a Z line only after
// those have been ruled out.
int lm_isKindOfZSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    (void)bYSourceExist;
    return bXSourceExist != nullptr && *bXSourceExist != 0 && number_test(szLineBuff) ? 1 : 0;
}

int lm_isKindOfLearn(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    (void)bYSourceExist;
    if (bXSourceExist == nullptr || *bXSourceExist == 0 || !number_test(szLineBuff)) return 0;
    // A numbered line with no ':' anywhere holds no colon-separated time, which marks it as a
    // Learn line.
    return std::memchr(szLineBuff, ':', strnlen(szLineBuff, LM_LINE_MAX)) == nullptr ? 1 : 0;
}

int lm_isKindOfYSource(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    if (bXSourceExist == nullptr || bYSourceExist == nullptr || *bXSourceExist == 0 || *bYSourceExist != 0 ||
        !number_test(szLineBuff))
        return 0;
    constexpr int kCols = 133;
    char buf[kCols + 1];
    // Blank padding lets the fixed columns be read on short lines, and shifting works on this
    // copy, not on the caller's text.
    std::memset(buf, ' ', kCols);
    buf[kCols] = '\0';
    std::memcpy(buf, szLineBuff, strnlen(szLineBuff, kCols));
    // A three-digit number, or no ':' at index 34, means the line goes through lm_moveLineSource
    // before index 18 is read.
    if (buf[34] != ':' || buf[3] == ' ') lm_moveLineSource(buf, 2);
    const bool isY = buf[18] == 'W' || buf[18] == 'D' || std::memcmp(buf + 18, "FM", 2) == 0 ||
                     std::memcmp(buf + 18, "KI", 2) == 0 || std::memcmp(buf + 18, "KO", 2) == 0;
    if (!isY) return 0;
    *bYSourceExist = 1;
    return 1;
}

int lm_isKindOf(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)bXSourceExist;
    (void)bYSourceExist;
    if (szLine == nullptr || szLineBuff == nullptr) return 0;
    if (szLine[0] == ' ' && szLineBuff[0] == ' ') return 1;
    // The length is bounded by the size of szName, so a name that fills its field without a
    // terminator can be compared. sizeof does not evaluate the null pointer.
    const size_t nameLen = strnlen(szLine, sizeof(((LM_EXTRAEDL_IN *)nullptr)->szName));
    const size_t lineLen = strnlen(szLineBuff, LM_LINE_MAX);
    return lineLen >= nameLen && std::memcmp(szLineBuff, szLine, nameLen) == 0 ? 1 : 0;
}

// Matches every line, so it has to be tried after all other kinds.
int lm_isKindOfUnknown(const char *szLine, const char *szLineBuff, int *bXSourceExist, int *bYSourceExist) {
    (void)szLine;
    (void)szLineBuff;
    (void)bXSourceExist;
    (void)bYSourceExist;
    return 1;
}

// Never returns less than 1 for a nonempty size, so an all-blank text counts as one character.
int trimRight(const char *szBuff, int iSize) {
    if (szBuff == nullptr || iSize <= 0) return 0;
    int n = iSize;
    while (n > 1 && (unsigned char)szBuff[n - 1] <= 0x20) n--;
    return n;
}

// Returns the speed in tenths: "+12.5" gives 125, "-50" gives -500, and "3.79" gives 37 because
// only the first decimal is read. Text without digits gives 0.
int32_t lm_getSpeedFrmStr(const char *szSpeed, int iSize) {
    const int n = trimRight(szSpeed, iSize);
    int i = 0;
    bool negative = false;
    if (i < n && (szSpeed[i] == '+' || szSpeed[i] == '-')) {
        negative = szSpeed[i] == '-';
        i++;
    }
    // Every read stays among the n characters: a text without '.' has no tenths.
    int64_t value = 0;
    while (i < n && szSpeed[i] != '.') {
        if (!is_digit(szSpeed[i])) break;
        // Digits stop adding up once the value reaches 1000000000, which keeps the 64-bit sum
        // bounded; the result is then limited to INT32_MAX before the sign is applied.
        if (value < 1000000000LL) value = value * 10 + (szSpeed[i] - '0');
        i++;
    }
    value *= 10;
    if (i < n && szSpeed[i] == '.' && i + 1 < n && is_digit(szSpeed[i + 1])) value += szSpeed[i + 1] - '0';
    if (value > INT32_MAX) value = INT32_MAX;
    return (int32_t)(negative ? -value : value);
}
