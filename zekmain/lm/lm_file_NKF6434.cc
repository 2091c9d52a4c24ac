// Extended EDL writer: the walk over the list and the fixed lines.
//
// Every write is checked: a line writer answers -1 when the file refused a
// byte, and lm_dumpEDL then stops and answers LM_ERR_FILE, so a full medium
// never reads as a written file.
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"
#include "zekmain/lm/lm_jobs.h"

namespace {

// Writes an edit list as extended text, as its printable form or as the 2744 dialect, all through
// one walk, dumpRange, which the lm_dump entries at the end call with different settings. The walk
// sends the header, then at the first edit it writes the time code, title, master and block lines,
// then the lines and cells of each edit, and last the tail with the totals. Cells go through a
// table that maps a block type to its row writer. Line writers answer a negative value when a
// write failed. The globals gOutputInPrinters and gAliasEnable are set before the first byte,
// since writers depend on them.
int s_cutOffCount = 0;  // page line counter (the file has no page breaks)

constexpr int kPadLines = 13;
constexpr int kPadZeros = 100;

const char kTitle[] = "EDT   REL   MODE  TYP P S  T     P-VTR IN    P-VTR OUT   R-VTR IN    R-VTR OUT";
// sizeof counts the terminator, hence the minus one; lm_WriteTitleOfExtra writes the same length.
static_assert(sizeof(kTitle) - 1 == 78, "TITLE line is 78 characters");

lm_basis *basisOf(lm_edit_data *pEDL, lm_edit_data *cell) {
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pEDL, cell, LM_BLK_BASIS));
}

// Copies a text into a column without its terminator.
void put(char *col, const char *text) { std::memcpy(col, text, std::strlen(text)); }

// The total time of the range on the reel, "00:00:00:00" when it cannot be computed.
void totalText(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, char *dst) {
    // The fallback goes in first, so each early return below leaves a complete 11-character time
    // in the column.
    std::memcpy(dst, "00:00:00:00", 11);
    if (pList == nullptr || p_reelName == nullptr || p_reelName[0] == '\0') return;
    TCPOS minPos{}, maxPos{};
    if (lm_getRecorderMinTCPart(pList, p_reelName, static_cast<uint16_t>(startEdit), static_cast<uint16_t>(endEdit),
                                &minPos) != 0)
        return;
    if (lm_getRecorderMaxTCPart(pList, p_reelName, static_cast<uint16_t>(startEdit), static_cast<uint16_t>(endEdit),
                                &maxPos) != 0)
        return;
    if (maxPos.tctype > TC_TYPE_MAX) return;
    // The earliest position takes over the type of the latest, so that both operands of the
    // subtraction and the printed result share one type.
    TCPOS earliest = minPos;
    earliest.tctype = maxPos.tctype;
    TCDUR total{};
    if (TcSubPosPos(&total, &maxPos, &earliest) < 0) return;
    total.tctype = maxPos.tctype;
    int32_t field = total.tcfield;
    // The latest position can come out below the earliest, for example when the recording runs
    // past midnight. The negative total is then added to position zero and the resulting position
    // is printed; if that does not answer 0, the zeros stay.
    if (field < 0) {
        TCPOS zero{}, wrapped{};
        zero.tctype = maxPos.tctype;
        if (TcAddPosDur(&wrapped, &zero, &total) != 0) return;
        field = wrapped.tcfield;
    }
    lm_x1_posText(dst, field, maxPos.tctype);
}

}  // namespace

// ------------------------------------------------------------ checked writes and texts

int lm_x1_write(FILE *fp, const void *p, size_t n) {
    if (n == 0) return 0;
    // ferror stays set until clearerr, so an earlier failed write on this stream makes this call
    // fail as well.
    if (std::fwrite(p, 1, n, fp) != n || std::ferror(fp) != 0) {
        std::fprintf(stderr, "[lm_x1_write] writing %zu bytes of the EDL file failed\n", n);
        return -1;
    }
    return 0;
}

int lm_x1_endLine(FILE *fp) {
    lm_line_terminate(fp);
    // The outcome of lm_line_terminate is read from the stream, not from its result. Only a line
    // end that went out is counted as a page line.
    if (std::ferror(fp) != 0) {
        std::fprintf(stderr, "[lm_x1_endLine] writing a line end of the EDL file failed\n");
        return -1;
    }
    lm_WriteCutOffLine(fp, 0);
    return 0;
}

int lm_x1_writeLine(FILE *fp, const void *p, size_t n) {
    if (lm_x1_write(fp, p, n) != 0 || lm_x1_endLine(fp) != 0) return -1;
    // Success is 1 here but 0 in lm_x1_write and lm_x1_endLine, so callers of the line writers
    // test for a negative value and not for nonzero.
    return 1;
}

namespace {

// Two decimal digits of a BCD byte.
void digits2(char *dst, uint8_t bcd) {
    const int32_t v = GetBinary(bcd);
    // The sign is dropped and each digit is taken modulo 10, so the two characters are digits
    // whatever GetBinary returns; 0x25 gives '2' and '5'.
    const uint32_t u = static_cast<uint32_t>(v < 0 ? -v : v);
    dst[0] = static_cast<char>('0' + (u / 10) % 10);
    dst[1] = static_cast<char>('0' + u % 10);
}

}  // namespace

void lm_x1_posText(char *dst, int32_t field, uint8_t type) {
    uint32_t hmsf = 0;
    TCPOS pos{};
    // A negative field is shown as time zero, and so is one that cannot be converted. dst receives
    // exactly 11 characters and no terminator, as it is a column inside a longer line.
    pos.tcfield = field < 0 ? 0 : field;
    pos.tctype = type;
    if (TcCnvPosHMSF(&hmsf, &pos) != 0) hmsf = 0;
    digits2(dst, static_cast<uint8_t>(hmsf >> 24));
    dst[2] = ':';
    digits2(dst + 3, static_cast<uint8_t>(hmsf >> 16));
    dst[5] = ':';
    digits2(dst + 6, static_cast<uint8_t>(hmsf >> 8));
    // The mark before the frames shows the type: 0x01020304 reads 01:02:03.04 for type 1,
    // 01:02:03,04 for type 2 and 01:02:03:04 for the others.
    dst[8] = type == 1 ? '.' : type == 2 ? ',' : ':';
    digits2(dst + 9, static_cast<uint8_t>(hmsf));
}

void lm_x1_durText(char *dst, int32_t field, uint8_t type) {
    uint32_t hmsf = 0;
    TCDUR dur{};
    // The magnitude is printed, so a caller that needs the sign must show it elsewhere. Just
    // seconds and frames are written, five characters in all: 0x00000215 gives 02:15, and hours or
    // minutes above that are dropped.
    dur.tcfield = field < 0 ? -field : field;
    dur.tctype = type;
    if (TcCnvDurHMSF(&hmsf, &dur) != 0) hmsf = 0;
    digits2(dst, static_cast<uint8_t>(hmsf >> 8));
    dst[2] = ':';
    digits2(dst + 3, static_cast<uint8_t>(hmsf));
}

// ------------------------------------------------------------ simple lines

int lm_WriteCutOffLine(FILE *fp, int newCount) {
    (void)fp;
    if (newCount != 0) {
        // Nothing is written to the file. A new header restarts the count at 3; otherwise each
        // call adds one line, and the 56th line starts again at 0.
        s_cutOffCount = 3;
    } else if (++s_cutOffCount > 55) {
        s_cutOffCount = 0;
    }
    return 1;
}

int lm_WriteHeaderOfExtra(void *pInfo, FILE *fp) {
    (void)pInfo;
    if (gOutputInPrinters != 0) {
        // One '@', 40 spaces and six CR LF pairs make 53 bytes. In the loop i = 0 fills places 41
        // and 42, and i = 5 fills 51 and 52.
        char pnt[53];
        pnt[0] = '@';
        std::memset(pnt + 1, ' ', 40);
        for (int i = 0; i < 6; i++) {
            pnt[41 + 2 * i] = 0x0D;
            pnt[42 + 2 * i] = 0x0A;
        }
        if (lm_x1_write(fp, pnt, sizeof(pnt)) != 0) return -1;
        lm_WriteCutOffLine(fp, 1);
        return 1;
    }
    // The record is not blanked beforehand and goes out whole, so a member left unset would put
    // stray bytes in the file.
    TAG_LM_FIELD_HEADER h;
    static const char kEnd[3] = {0x0D, 0x0A, 0x0F};
    const char start[5] = {0x00, 0x00, 0x0D, 0x0A, 0x0F};
    std::memcpy(h.line10, start, 5);
    h.lineAt[0] = '@';
    std::memset(h.line20, ' ', sizeof(h.line20));
    std::memcpy(h.line25, kEnd, 3);
    std::memset(h.line30, '-', sizeof(h.line30));
    std::memcpy(h.line35, kEnd, 3);
    std::memcpy(h.line40, kEnd, 3);
    std::memcpy(h.line50, kEnd, 3);
    std::memcpy(h.line60, kEnd, 3);
    std::memcpy(h.line70, kEnd, 3);
    if (lm_x1_write(fp, &h, sizeof(h)) != 0) return -1;
    lm_WriteCutOffLine(fp, 1);
    return 1;
}

int lm_WriteTimeOfExtra(lm_basis *pFirstEditBasisBlock, FILE *fp) {
    TAG_LM_FIELD_TIMECODE t;
    std::memset(&t, ' ', sizeof(t));
    put(t.title, "TIME CODE MODULES");
    const uint8_t type = pFirstEditBasisBlock != nullptr ? pFirstEditBasisBlock->tcType : 0;
    // A missing block counts as type 0, and types outside 1 to 4 leave the rate column blank.
    if (type == 1 || type == 2)
        put(t.tcType, "30");
    else if (type == 3)
        put(t.tcType, "25");
    else if (type == 4)
        put(t.tcType, "24");
    return lm_x1_writeLine(fp, &t, sizeof(t));
}

int lm_WriteTitleOfExtra(lm_basis *pBasisBlock, FILE *fp) {
    (void)pBasisBlock;
    if (lm_x1_write(fp, kTitle, sizeof(kTitle) - 1) != 0) return -1;
    lm_line_terminate(fp);
    // The file form has one gcEditTerminator byte after the title line; the printable form leaves
    // it out.
    if (gOutputInPrinters == 0 && lm_x1_write(fp, gcEditTerminator, 1) != 0) return -1;
    // In printer mode this is the check that catches a failed line end, because no lm_x1_write
    // follows it.
    if (std::ferror(fp) != 0) {
        std::fprintf(stderr, "[lm_WriteTitleOfExtra] writing the TITLE line failed\n");
        return -1;
    }
    lm_WriteCutOffLine(fp, 0);
    return 1;
}

int lm_WriteMasterOfExtra(lm_basis *pFirstEditBasisBlock, FILE *fp) {
    TAG_LM_FIELD_MASTER m;
    std::memset(&m, ' ', sizeof(m));
    put(m.title, "MASTER RECORDER REEL");
    if (pFirstEditBasisBlock != nullptr) {
        // The block's reel name is copied as eight raw bytes, so the ninth, zeroed byte guarantees
        // the terminator a full-length name would lack.
        char reel[9] = {};
        std::memcpy(reel, pFirstEditBasisBlock->reelName, 8);
        lm_reelNameDump(reel, m.reelName);
    }
    return lm_x1_writeLine(fp, &m, sizeof(m));
}

int lm_WriteMasterOfExtra_Rreel(const char *p_recordReelName, FILE *fp) {
    TAG_LM_FIELD_MASTER m;
    std::memset(&m, ' ', sizeof(m));
    put(m.title, "MASTER RECORDER REEL");
    if (p_recordReelName != nullptr) {
        char reel[9] = {};
        // The caller's name is a C string that may be shorter than eight characters; a fixed copy
        // of eight could read past its end.
        std::memcpy(reel, p_recordReelName, strnlen(p_recordReelName, 8));
        lm_reelNameDump(reel, m.reelName);
    }
    return lm_x1_writeLine(fp, &m, sizeof(m));
}

int lm_WriteBlockOfExtra(lm_basis *pBasisBlock, FILE *fp) {
    (void)pBasisBlock;
    return lm_x1_writeLine(fp, "BLOCK 001", 9);
}

int lm_WriteRecorderOfExtra(lm_basis *pBasisBlock, FILE *fp) {
    TAG_LM_FIELD_RECORDER r;
    std::memset(&r, ' ', sizeof(r));
    put(r.title, "RECORDER REEL");
    if (pBasisBlock != nullptr) {
        char reel[9] = {};
        std::memcpy(reel, pBasisBlock->reelName, 8);
        lm_reelNameDump(reel, r.reelName);
    }
    return lm_x1_writeLine(fp, &r, sizeof(r));
}

int lm_WriteExtraOfExtra(lm_basis *pBasis, FILE *fp) {
    if (pBasis == nullptr) return 1;
    const uint32_t mode = pBasis->editMode;
    // Bits 11 to 18 are the channels A9 to A16. With none of them set, or with either low bit set,
    // no line is written and 1 still reports success.
    if ((mode & 0x3u) != 0 || (mode & 0x7F800u) == 0) return 1;
    TAG_LM_FIELD_EXTRA e;
    std::memset(&e, ' ', sizeof(e));
    put(e.extra, "EXTRA");
    put(e.channels, "CHANNELS");
    struct Col {
        char *col;
        const char *text;
    };
    const Col cols[8] = {{e.a9, "A9"},   {e.a10, "A10"}, {e.a11, "A11"}, {e.a12, "A12"},
                         {e.a13, "A13"}, {e.a14, "A14"}, {e.a15, "A15"}, {e.a16, "A16"}};
    // Bit 11 + i belongs to entry i, so the order of cols matters: mode 0x1800 prints A9 and A10.
    for (int i = 0; i < 8; i++)
        if ((mode & (1u << (11 + i))) != 0) put(cols[i].col, cols[i].text);
    return lm_x1_writeLine(fp, &e, sizeof(e));
}

int lm_WritePreReadOfExtra(lm_edit_data *pEDL, lm_edit_data *pEdit, FILE *fp) {
    if (pEDL == nullptr || pEdit == nullptr) return 1;
    const lm_basis *b = basisOf(pEDL, pEdit);
    if (b == nullptr) return 1;
    const uint32_t bits = b->bitArray;
    uint32_t prevBits = 0;
    // The comparison is with the neighbour in the list, even one that lies before the written
    // range. Without a neighbour the earlier state counts as off, so a first edit reports ON but
    // not OFF.
    const uint32_t prev = pEdit->preEDIT;
    if (prev != 0 && prev < reinterpret_cast<lm_list_info *>(pEDL)->EDLsize) {
        const lm_basis *pb = basisOf(pEDL, &pEDL[prev]);
        if (pb != nullptr) prevBits = pb->bitArray;
    }
    const bool recChanged = ((bits ^ prevBits) & LM_BIT_RECORDED) != 0;
    const bool preChanged = ((bits ^ prevBits) & LM_BIT_PREREAD) != 0;
    if (!recChanged && !preChanged) return 1;
    TAG_LM_FIELD_PREREAD p;
    std::memset(&p, ' ', sizeof(p));
    char *line = reinterpret_cast<char *>(&p);
    const bool recOn = (bits & LM_BIT_RECORDED) != 0;
    const bool preOn = (bits & LM_BIT_PREREAD) != 0;
    if (recChanged) {
        // Offsets count from the start of the line: RECORDED fills 0 to 7 with its state at 9, and
        // PREREAD fills 14 to 20 with its state at 22. On its own PREREAD moves to the front, with
        // its state at 8.
        put(line, "RECORDED");
        put(line + 9, recOn ? "ON" : "OFF");
        if (preChanged) {
            put(line + 14, "PREREAD");
            put(line + 22, preOn ? "ON" : "OFF");
        }
    } else {
        put(line, "PREREAD");
        put(line + 8, preOn ? "ON" : "OFF");
    }
    return lm_x1_writeLine(fp, &p, sizeof(p));
}

int lm_WriteDecisionOfExtra(lm_basis *pBasisBlock, FILE *fp) {
    const bool audio = pBasisBlock != nullptr && (pBasisBlock->bitArray & LM_BIT_AUDIO_BASE) != 0;
    // Both texts are 11 characters long, which the fixed length relies on.
    return lm_x1_writeLine(fp, audio ? "AUDIO BASED" : "VIDEO BASED", 11);
}

int lm_WriteBlockTotalOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp) {
    TAG_LM_FIELD_TOTALLINE t;
    std::memset(&t, ' ', sizeof(t));
    t.dot[0] = '.';
    put(t.time, "TIME");
    totalText(pList, startEdit, endEdit, p_reelName, t.totalTime);
    if (lm_x1_write(fp, &t, sizeof(t)) != 0) return -1;
    // The line end is written directly and not through lm_x1_endLine, so it is the same in printer
    // and file mode; the page line is therefore counted by hand below.
    static const char kCrLf[2] = {0x0D, 0x0A};
    if (lm_x1_write(fp, kCrLf, 2) != 0) return -1;
    lm_WriteCutOffLine(fp, 0);
    return 1;
}

int lm_WriteEndOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp) {
    TAG_LM_FIELD_END e;
    std::memset(&e, ' ', sizeof(e));
    put(e.end, "END");
    put(e.totalTime, "TOTAL TIME");
    totalText(pList, startEdit, endEdit, p_reelName, e.time);
    if (lm_x1_write(fp, &e, sizeof(e)) != 0) return -1;
    static const char kCrLf[2] = {0x0D, 0x0A};
    if (lm_x1_write(fp, kCrLf, 2) != 0) return -1;
    lm_WriteCutOffLine(fp, 0);
    return 1;
}

int lm_WriteTailOfExtra(lm_edit_data *pList, int startEdit, int endEdit, const char *p_reelName, FILE *fp) {
    if (lm_WriteBlockTotalOfExtra(pList, startEdit, endEdit, p_reelName, fp) < 0) return -1;
    if (lm_WriteEndOfExtra(pList, startEdit, endEdit, p_reelName, fp) < 0) return -1;
    // The printable form ends with the END line. The file form goes on with 13 line ends and 100
    // zero bytes.
    if (gOutputInPrinters != 0) return 1;
    for (int i = 0; i < kPadLines; i++)
        if (lm_x1_endLine(fp) != 0) return -1;
    static const char kZeros[kPadZeros] = {};
    if (lm_x1_write(fp, kZeros, sizeof(kZeros)) != 0) return -1;
    return 1;
}

int lm_WriteNotesToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pListHead, int bAudio, FILE *fp) {
    if (pHeadEdit == nullptr || pListHead == nullptr) return 1;
    const uint32_t size = reinterpret_cast<lm_list_info *>(pListHead)->EDLsize;
    lm_edit_data *cell = pHeadEdit;
    // The chain leaves the head cell through extraEDIT and then runs through nextEDIT. In the head
    // cell itself nextEDIT leads to the next edit, so following it here would print that edit's
    // notes.
    uint32_t next = pHeadEdit->extraEDIT;
    // The step limit ends the loop even if the links form a circle.
    for (uint32_t steps = 0; cell != nullptr && steps <= size; steps++) {
        for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
            const uint16_t type = cell->blockType[s];
            if (type >= LM_BLK_NOTE && type < LM_BLK_NOTE + LM_NOTE_MAX) {
                // Each note gets its own copy of the flag, so a change made by one note writer
                // does not reach the next.
                int flag = bAudio;
                if (lm_NoteExtraOut(fp, cell->block[s], pListHead, pHeadEdit, &flag) < 0) return -1;
            }
        }
        if (next == 0 || next >= size) break;
        cell = &pListHead[next];
        next = cell->nextEDIT;
    }
    return 1;
}

namespace {

int cellOut(lm_edit_data *pHeadEdit, lm_edit_data *pCell, lm_edit_data *pListHead, int *bAudio, FILE *fp,
            const TAG_LM_OUT_EXTRA *rows, int nRows, FN_LM_WRITETOEXTRA cRow) {
    if (pCell == nullptr) return 1;
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
        const uint16_t type = pCell->blockType[s];
        FN_LM_WRITETOEXTRA writer = nullptr;
        // Notes were already written ahead of the cells by lm_WriteNotesToExtra; passing them on
        // here would print them twice.
        if (type >= LM_BLK_NOTE && type <= LM_BLK_NOTE + 0x3F) continue;
        // The first row with exactly this type wins. A row whose writer is null leaves the block
        // unwritten, the same as having no row.
        for (int r = 0; r < nRows; r++) {
            if (rows[r].blockType == type) {
                writer = rows[r].fpWriteOut;
                break;
            }
        }
        // The table is matched by exact type, so the further C rows, from LM_BLK_CROLL + 1 to +
        // 0x48, are recognised by range and handed to cRow.
        if (writer == nullptr && type >= LM_BLK_CROLL + 1 && type <= LM_BLK_CROLL + 0x48) writer = cRow;
        if (writer == nullptr) continue;
        if (writer(fp, pCell->block[s], pListHead, pHeadEdit, bAudio) < 0) return -1;
    }
    return 1;
}

}  // namespace

int lm_WriteCellToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pCell, lm_edit_data *pListHead, int *bAudio, FILE *fp) {
    return cellOut(pHeadEdit, pCell, pListHead, bAudio, fp, lmOut, LM_OUT_ROWS, lm_CRowExtraOut);
}

// cellOut searches this table for LM_OUT2744_ROWS entries, so the constant has to follow when a
// row is added. Basic has no writer because the walk itself puts the edit's basis data into the
// file.
const TAG_LM_OUT_EXTRA lmOut2744[LM_OUT2744_ROWS] = {
    {"Basic", 0x1000, nullptr},
    {"     ", 0x3000, lm_NoteExtraOut},
    {"Split", 0x1100, lm_SplitExtraOut2744},
    {"MultiSplit", 0x1101, lm_SplitExtraOut2744},
    {"MultiSplit", 0x1102, lm_SplitExtraOut2744},
    {"A Row", 0x2000, lm_ARowExtraOut2744},
    {"B Row", 0x2100, lm_BRowExtraOut2744},
    {"C Row", 0x2200, lm_CRowExtraOut2744},
    {"Audio", 0x2300, lm_AudioExtraOut2744},
    {"K1 Fill", 0x2500, lm_KFillExtraOut},
    {"K2 Fill", 0x2501, lm_KFillExtraOut},
    {"K3 Fill", 0x2502, lm_KFillExtraOut},
    {"K4 Fill", 0x2503, lm_KFillExtraOut},
    {"K1 Source", 0x2600, lm_KSourceExtraOut},
    {"K2 Source", 0x2601, lm_KSourceExtraOut},
    {"K3 Source", 0x2602, lm_KSourceExtraOut},
    {"K4 Source", 0x2603, lm_KSourceExtraOut},
};

// Here pEDL is the single cell to write, not the list; block lookups go through pListHead.
int lm_WriteCellToExtra2744(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, lm_edit_data *pListHead, int *bAudio,
                            FILE *fp) {
    return cellOut(pHeadEdit, pEDL, pListHead, bAudio, fp, lmOut2744, LM_OUT2744_ROWS, lm_CRowExtraOut2744);
}

int lm_WriteRecordOfExtra(uint8_t *pBlock, FILE *fp) {
    (void)pBlock;
    (void)fp;
    return 1;
}

int lm_WriteFieldOfExtra(uint8_t *pBlock, FILE *fp) {
    (void)pBlock;
    (void)fp;
    return 1;
}

// ------------------------------------------------------------ the walk

int lm_x1_findRange(lm_edit_data *pEDL, int startEdit, int endEdit, uint32_t *startCell, int32_t *count) {
    if (pEDL == nullptr || startEdit < 0 || startEdit > 0xFFFF || endEdit < 0 || endEdit > 0xFFFF) return -1;
    uint32_t cell = reinterpret_cast<const lm_list_info *>(pEDL)->listHead;
    int32_t pos = 0;
    if (cell == 0 || lm_searchByEditNo(pEDL, static_cast<uint16_t>(startEdit), &cell, &pos) != 0) return -1;
    const int32_t startPos = pos;
    // The second search is handed the start cell and its position, where cmxRange gives its second
    // search the head again. Positions 4 and 6 give 6 - 4 + 1 = 3 edits.
    uint32_t endCell = cell;
    if (lm_searchByEditNo(pEDL, static_cast<uint16_t>(endEdit), &endCell, &pos) != 0) return -1;
    *startCell = cell;
    *count = pos - startPos + 1;
    return 0;
}

namespace {

// What a walk writes: the extended list, its printable form, or the 2744
// dialect (with or without aliases).
enum class Walk { Extended, Printer, Dialect2744 };

// The walk of the extended, printer and 2744 writers. reelGiven: null when the
// first written edit's reel is the master reel, else the caller's recorder
// reel. aliasTable: the 2744 alias mode's table, or null.
int dumpRange(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *reelGiven, Walk walk,
              const char *aliasTable, const char *who) {
    uint32_t startCell = 0;
    int32_t count = 0;
    // The range is checked before the file, so a bad range with a null file answers -1 and not
    // LM_ERR_FILE.
    if (lm_x1_findRange(pEDL, startEdit, endEdit, &startCell, &count) != 0) return -1;
    const lm_list_info *info = reinterpret_cast<const lm_list_info *>(pEDL);
    if (fp == nullptr) return LM_ERR_FILE;
    const bool printer = walk == Walk::Printer;
    const bool dialect = walk == Walk::Dialect2744;

    std::clearerr(fp);
    // Both modes are set anew for each list and before the header, whose form already depends on
    // gOutputInPrinters.
    gOutputInPrinters = printer ? 1 : 0;
    gAliasEnable = 0;
    if (aliasTable != nullptr) {
        gAliasEnable = 1;
        lm_initAliasTable(pEDL, startCell, count, aliasTable);
    }
    if (lm_WriteHeaderOfExtra(nullptr, fp) < 0) return LM_ERR_FILE;

    bool firstWritten = false;
    char masterReel[9] = {};
    if (reelGiven != nullptr) std::memcpy(masterReel, reelGiven, strnlen(reelGiven, 8));
    // Zero stands for video based, so a list that starts that way gets no decision line until the
    // first audio-based edit.
    uint32_t lastDecision = 0;
    uint32_t c = startCell;
    for (int32_t k = 0; k < count && c != 0 && c < info->EDLsize; k++, c = pEDL[c].nextEDIT) {
        lm_edit_data *edit = &pEDL[c];
        int bAudio = 0;
        lm_basis *b = basisOf(pEDL, edit);
        // A skipped edit writes nothing, not even its notes, yet it still uses up one of count.
        if (b == nullptr || lm_GetBlockInEdit(pEDL, edit, LM_BLK_AROLL) == nullptr) continue;
        // The 2744 controller cannot take an edit that records only A9 to A16.
        if (dialect && (b->editMode & ~(0xFFu << 11)) == 0) continue;
        if (!printer && lm_x1_write(fp, gcEditTerminator, 1) != 0) return LM_ERR_FILE;
        if (lm_WriteNotesToExtra(edit, pEDL, bAudio, fp) < 0) return LM_ERR_FILE;
        char reel[9] = {};
        std::memcpy(reel, b->reelName, 8);
        // These lines wait for the first edit that is really written, so a skipped edit at the
        // start of the range cannot supply the time code type or the master reel.
        if (!firstWritten) {
            firstWritten = true;
            if (reelGiven == nullptr) std::memcpy(masterReel, reel, sizeof(masterReel));
            if (lm_WriteTimeOfExtra(b, fp) < 0 || lm_WriteTitleOfExtra(b, fp) < 0) return LM_ERR_FILE;
            const int m = reelGiven == nullptr ? lm_WriteMasterOfExtra(b, fp) : lm_WriteMasterOfExtra_Rreel(reelGiven, fp);
            if (m < 0 || lm_WriteBlockOfExtra(b, fp) < 0) return LM_ERR_FILE;
        }
        // The comparison is with the master reel and not with the previous edit, so two edits in a
        // row on another reel each get their RECORDER REEL line.
        if (std::strcmp(reel, masterReel) != 0 && lm_WriteRecorderOfExtra(b, fp) < 0) return LM_ERR_FILE;
        if (!dialect && lm_WriteExtraOfExtra(b, fp) < 0) return LM_ERR_FILE;
        if (lm_WritePreReadOfExtra(pEDL, edit, fp) < 0) return LM_ERR_FILE;
        const uint32_t decision = b->bitArray & LM_BIT_AUDIO_BASE;
        if (decision != lastDecision) {
            if (lm_WriteDecisionOfExtra(b, fp) < 0) return LM_ERR_FILE;
            lastDecision = decision;
        }
        auto cell = dialect ? lm_WriteCellToExtra2744 : lm_WriteCellToExtra;
        if (cell(edit, edit, pEDL, &bAudio, fp) < 0) return LM_ERR_FILE;
        uint32_t steps = 0;
        // The edit's head cell has gone out above; its extra cells follow through nextEDIT, with
        // steps bounding a circular chain.
        for (uint32_t x = edit->extraEDIT; x != 0 && x < info->EDLsize && steps < info->EDLsize;
             x = pEDL[x].nextEDIT, steps++)
            if (cell(edit, &pEDL[x], pEDL, &bAudio, fp) < 0) return LM_ERR_FILE;
        // The ferror test also catches a row writer that hit a write error without reporting it.
        if (lm_WriteGPIToExtra(edit, pEDL, fp) < 0 || std::ferror(fp) != 0) return LM_ERR_FILE;
    }
    // With no edit written and no reel given there is no reel to total, and the null makes
    // totalText print zeros.
    const char *tailReel = (firstWritten || reelGiven != nullptr) ? masterReel : nullptr;
    if (lm_WriteTailOfExtra(pEDL, startEdit, endEdit, tailReel, fp) < 0) return LM_ERR_FILE;
    // Bytes still in the buffer can fail at the flush, so success is not reported before it.
    if (std::fflush(fp) != 0 || std::ferror(fp) != 0) {
        std::fprintf(stderr, "[%s] the EDL file could not be written out\n", who);
        return LM_ERR_FILE;
    }
    return 0;
}

int report(int r, FILE *fp, const char *who) {
    // A null file also yields LM_ERR_FILE, but without this message, as no write was tried.
    if (r == LM_ERR_FILE && fp != nullptr) std::fprintf(stderr, "[%s] write failed: file not written\n", who);
    return r;
}

}  // namespace

int lm_dumpEDL(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit) {
    return report(dumpRange(pEDL, fp, startEdit, endEdit, nullptr, Walk::Extended, nullptr, "lm_dumpEDL"), fp,
                  "lm_dumpEDL");
}

int lm_dumpEDL_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName) {
    // For dumpRange a null reel means the first written edit's own reel, so it is refused here and
    // not silently replaced.
    if (p_recordReelName == nullptr) return -1;
    return report(dumpRange(pEDL, fp, startEdit, endEdit, p_recordReelName, Walk::Extended, nullptr,
                            "lm_dumpEDL_Rreel"),
                  fp, "lm_dumpEDL_Rreel");
}

// The printable list. Printer mode is on for the write only: it goes back to
// file mode on every return, so no later writer inherits the printer line ends.
int lm_dumpPrintableEDL(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit) {
    // dumpRange clears alias mode after its range check; clearing it here as well covers a call
    // refused for a bad range.
    gAliasEnable = 0;
    const int r = dumpRange(pEDL, fp, startEdit, endEdit, nullptr, Walk::Printer, nullptr, "lm_dumpPrintableEDL");
    gOutputInPrinters = 0;
    return report(r, fp, "lm_dumpPrintableEDL");
}

int lm_dumpPrintableEDL_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit,
                              const char *p_recordReelName) {
    // Cleared before the name is tested, so even a refused call leaves alias mode off.
    gAliasEnable = 0;
    if (p_recordReelName == nullptr) return -1;
    const int r = dumpRange(pEDL, fp, startEdit, endEdit, p_recordReelName, Walk::Printer, nullptr,
                            "lm_dumpPrintableEDL_Rreel");
    gOutputInPrinters = 0;
    return report(r, fp, "lm_dumpPrintableEDL_Rreel");
}

// The 2744 writers. Row failures (a time that cannot be computed) leave that
// row out and the write goes on; a failed write of the file is an error.
int lm_dumpEDL2744_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable) {
    // A null table would select the plain 2744 list in dumpRange.
    if (p_reelAliasTable == nullptr) return -1;
    return report(dumpRange(pEDL, fp, startEdit, endEdit, nullptr, Walk::Dialect2744, p_reelAliasTable,
                            "lm_dumpEDL2744_Alias"),
                  fp, "lm_dumpEDL2744_Alias");
}

int lm_dumpEDL2744(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit) {
    return report(dumpRange(pEDL, fp, startEdit, endEdit, nullptr, Walk::Dialect2744, nullptr, "lm_dumpEDL2744"), fp,
                  "lm_dumpEDL2744");
}

int lm_dumpEDL2744_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName) {
    // As in lm_dumpEDL_Rreel, null would stand for the first edit's reel.
    if (p_recordReelName == nullptr) return -1;
    return report(dumpRange(pEDL, fp, startEdit, endEdit, p_recordReelName, Walk::Dialect2744, nullptr,
                            "lm_dumpEDL2744_Rreel"),
                  fp, "lm_dumpEDL2744_Rreel");
}
