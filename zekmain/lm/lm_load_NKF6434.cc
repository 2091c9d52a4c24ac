// Extended EDL loaders: the one-edit loader and the stepwise assemble,
// replace and verify loads, plus the whole-file load.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "zekmain/lm/lm_int.h"
#include "zekmain/lm/lm_jobs.h"

// Reads EDL text one edit at a time and hands each edit to the assemble or replace rules, or
// compares it with an edit of an existing list. An init call fills the load record and resets
// shared globals; step calls follow, one per edit. Each step goes through step_read, where a
// one-edit loader builds a temporary list that the step frees after use. All formats share this
// path and differ mainly in the reader table given to loadOne. The record's file offset says where
// the next edit starts, with zero meaning the first. Because gBitArray and other carried state are
// global, two loads must not be interleaved.
uint32_t gBitArray = 0;

namespace {

// Line buffer of the loader: one reader line plus blank room, NUL-filled,
// so that nothing a reader looks at lies outside it.
constexpr int kLineBuf = 256;
constexpr int kStepBound = 10000;  // steps of the whole-file load

// Case-sensitive prefix test: "ENDING" also begins with "END". Both strings must be
// NUL-terminated, which the zero-filled line buffer provides.
bool begins(const char *s, const char *word) { return std::strncmp(s, word, std::strlen(word)) == 0; }

// A byte of text (not a line-end or separator byte) in the line.
bool has_text(const char *s, int len) {
    // A blank is 0x20 and so counts as text. The unsigned cast keeps bytes above 0x7F counting as
    // text where plain char is signed.
    for (int i = 0; i < len; i++)
        if (static_cast<unsigned char>(s[i]) >= 0x20) return true;
    return false;
}

// The starting texts of every load record. "30FRAME" matches neither rate prefix that loadOneEdit
// looks for, so a load begins with the 30D type for its later edits.
void start_texts(LM_INFO_MNG_HEADER *h) {
    std::snprintf(h->avBase, sizeof h->avBase, "%s", "VIDEO BASE");
    std::snprintf(h->infoPrehead, sizeof h->infoPrehead, "%s", "OFF");
    std::snprintf(h->infoRec, sizeof h->infoRec, "%s", "OFF");
    // Copies the field size less one bytes and sets the last byte itself, so the text may be cut
    // to fit. The literal holds 29 bytes with its NUL, so the field must not grow past 30 bytes
    // without changing this copy.
    std::memcpy(h->infoField, "IN=1ST FIELD / OUT=1ST FIELD", sizeof h->infoField - 1);
    h->infoField[sizeof h->infoField - 1] = '\0';
    std::snprintf(h->infoTcType, sizeof h->infoTcType, "%s", "30FRAME");
}

// Fills a fixed 8-byte reel field, zero-padded so that nothing of a longer earlier name remains. A
// null source gives an empty name. The source needs no NUL if it fills LM_REEL_LEN, but it must
// not overlap dst, which is cleared before the source is read.
void put_reel(char dst[8], const char *src) {
    std::memset(dst, 0, 8);
    if (src != nullptr) std::memcpy(dst, src, strnlen(src, LM_REEL_LEN));
}

// Chains a new extra cell behind the cell being filled; 0 or -2.
int chain_cell(lm_edit_data *pTmp, lm_edit_data *pHead, lm_edit_data **pThis, int *nBlock) {
    // Links are cell indexes, not pointers, with 0 for none. With the head in cell 1 and new cells
    // 2 and 3, the head's extraEDIT becomes 2, cell 2 gets preEDIT 0 and nextEDIT 3, and cell 3
    // gets preEDIT 2. If no cell can be had, nothing is changed.
    uint32_t x = 0;
    if (lm_makeNode(pTmp, 1, &x) != 0) return -2;
    // The first extra cell hangs on extraEDIT because the head's nextEDIT links edits, not the
    // cells of one edit.
    if (*pThis == pHead) {
        pHead->extraEDIT = x;
        pTmp[x].preEDIT = 0;
    } else {
        (*pThis)->nextEDIT = x;
        pTmp[x].preEDIT = static_cast<uint32_t>(*pThis - pTmp);
    }
    pTmp[x].nextEDIT = 0;
    *pThis = &pTmp[x];
    *nBlock = 0;
    return 0;
}

// The next edit of the load record's file, read into a temporary list.
// Answers the list (caller delete[]s it) or null with *status set.
// The one-edit loader of a format.
typedef lm_edit_data *(*OneLoader)(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError);

// The array is sized from the number of lines reported at the record's offset, so the count must
// come before the loader runs. The loader does its own seek and does not depend on where the count
// leaves the file.
lm_edit_data *read_next(LM_INFO_MNG_HEADER *h, int *status, OneLoader one) {
    int lines = 1;
    if (lm_getLinesIn2744AtPos(h->fp, h->fpOffset, &lines) != 0) {
        *status = -1;
        return nullptr;
    }
    int bytes = 0;
    // One cell for each 15 lines and one more: 44 lines give 44 / 15 + 1 = 3, to which loadOneEdit
    // adds the list's own cell. If an edit still needs more cells, the loader answers -2. The byte
    // count is dropped, since the steps take the next offset from the file position.
    return one(lines / 15 + 1, h->fp, h->fpOffset, &bytes, h->infoTcType, h->masterRecorderReelName, status);
}

// Whether the byte before the line at offset at is the 0x00 that the writers
// put before every edit. The file position is kept.
bool followsEditByte(FILE *fp, long at) {
    // The first line of a file has no byte before it. This and any failed seek or tell answer
    // false, so the line is then treated as an ordinary one.
    if (at <= 0) return false;
    const long here = std::ftell(fp);
    if (here < 0 || std::fseek(fp, at - 1, SEEK_SET) != 0) return false;
    const int c = std::fgetc(fp);
    // The position must be restored because the caller is in the middle of its line loop and the
    // next read has to continue after the current line.
    if (std::fseek(fp, here, SEEK_SET) != 0) return false;
    return c == 0x00;
}

// Returns a pointer into pTmp, valid only until that list is freed; null if the list has no valid
// head cell.
lm_basis *head_basis(lm_edit_data *pTmp) {
    const uint32_t c = lm_info(pTmp)->listHead;
    if (!lm_cellOk(pTmp, c)) return nullptr;
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pTmp, &pTmp[c], LM_BLK_BASIS));
}

// Shared part of the steps: the next edit, or the status to return at once
// (*done set). A file that ended after lines that carried no edit gives 50.
lm_edit_data *step_read(LM_INFO_MNG_HEADER *h, int *status, bool *done, OneLoader one) {
    *done = true;
    // On every early exit here the temporary list is already freed and done stays true, so a
    // caller that sees done must only return the status. When done is false the caller owns the
    // list.
    lm_edit_data *tmp = read_next(h, status, one);
    if (*status != LM_LOAD_MORE && *status != LM_LOAD_LAST) {
        delete[] tmp;
        return nullptr;
    }
    if (tmp == nullptr) {
        *status = -1;
        return nullptr;
    }
    const lm_basis *b = head_basis(tmp);
    // The edit number 0 is taken as "no edit" only at the end of the file, as with trailing lines
    // after the last edit. The same number with LM_LOAD_MORE is passed on as an edit.
    if (b == nullptr || (*status == LM_LOAD_LAST && b->editNumber == 0)) {
        delete[] tmp;
        *status = LM_LOAD_LAST;
        return nullptr;
    }
    // Carried into the next edit: loadOneEdit copies it into the basis of any edit that does not
    // start at offset 0. The init functions set it to 0, so a new load does not inherit it.
    gBitArray = b->bitArray;
    *done = false;
    return tmp;
}

}  // namespace

namespace {

// A reader table and what sets a dialect's one-edit loader apart.
struct Table {
    // Rows are tried in order and the first match wins, so the order of rows is part of the
    // format. The count n must not exceed the array that rows points to.
    const LM_EXTRAEDL_IN *rows;
    int n;
    bool dialect;  // no pending SPEED line; a failed seek reads as -1
};
const Table kExtended{lmIn_6434, LM_IN_6434_ROWS, false};

// Reads lines until the next edit begins or the file ends, and puts the blocks of one edit into a
// new list. On success the caller must delete[] the list and iError holds LM_LOAD_MORE or
// LM_LOAD_LAST; on failure the result is null and iError holds the error. Lines that belong to the
// next edit are given back by seeking.
lm_edit_data *loadOneEdit(const Table &tbl, int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit,
                          char *infoTcType, char *szMasterReelName, int *iError) {
    int dummyErr = 0, dummyBytes = 0;
    if (iError == nullptr) iError = &dummyErr;
    if (bytesOfEdit == nullptr) bytesOfEdit = &dummyBytes;
    *bytesOfEdit = 0;
    // The request is for usable cells; one more is added because the array also holds the list's
    // own information. The test for less than 1 comes first so that the cast never sees a negative
    // number.
    if (iFreeCellNum < 1 || static_cast<uint32_t>(iFreeCellNum) + 1 > LM_CELLS_MAX) {
        *iError = -2;
        return nullptr;
    }
    const uint32_t n = static_cast<uint32_t>(iFreeCellNum) + 1;
    lm_edit_data *tmp = new (std::nothrow) lm_edit_data[n]();
    if (tmp == nullptr || lm_initEditList(tmp, static_cast<size_t>(n) * LM_CELL_SIZE) == nullptr) {
        delete[] tmp;
        *iError = -2;
        return nullptr;
    }
    int status = LM_LOAD_MORE;
    // Frame type given to edits after the first, chosen from the record's text. The first edit
    // starts with a zeroed basis instead and takes its values from its own lines.
    uint8_t laterType = TC_TYPE_30D;
    if (infoTcType != nullptr && begins(infoTcType, "24FRAME")) laterType = TC_TYPE_24;
    if (infoTcType != nullptr && begins(infoTcType, "25FRAME")) laterType = TC_TYPE_25;

    if (fp == nullptr || offset < 0) {
        delete[] tmp;
        *iError = LM_ERR_FILE;
        return nullptr;
    }
    // Offset 0 means the start of the file, where a header may have to be passed. Any other offset
    // must be one at which an earlier call stopped.
    if (offset == 0) {
        int32_t at = 0;
        if (std::fseek(fp, 0, SEEK_SET) != 0 || lm_skipHeader(fp, &at) != 0) {
            delete[] tmp;
            *iError = LM_ERR_FILE;
            return nullptr;
        }
    } else if (std::fseek(fp, offset, SEEK_SET) != 0) {
        delete[] tmp;
        *iError = tbl.dialect ? -1 : LM_ERR_FILE;
        return nullptr;
    }
    // Taken after the header is skipped, so bytesOfEdit counts from the first line of the edit and
    // leaves the header out.
    const long start = std::ftell(fp);

    lm_edit_data *pHead = nullptr;
    lm_edit_data *pThis = nullptr;
    int nBlock = 0;
    int edits = 0;
    uint16_t iSN = LM_BLK_CROLL, ISN_Note = LM_BLK_NOTE, iAudio = 0;
    int bX = 0, bY = 0;
    TAG_LM_IN_SPEED speed{};
    uint16_t editNo = 0;
    // Also makes the first pass open an edit, whatever that line holds; this is how a SPEED or VQE
    // line given back by the previous call comes to belong to this edit.
    int bNewEdit = 1;  // the first line read opens the edit
    // Set only when reading stopped at a proper boundary. The checks after the loop refuse the
    // edit if it is still false.
    bool ended = false;
    bool prevSpeed = false;
    long prevSpeedAt = 0;
    bool prevVqe = false;  // a VQE line that opens an edit: the edit byte stands before it
    long prevVqeAt = 0;

    for (;;) {
        char line[kLineBuf];
        std::memset(line, 0, sizeof line);
        int len = 0, bFinished = 0, bIgnored = 0, bytes = 0;
        const long lineAt = std::ftell(fp);
        if (lm_getlineXpri(fp, line, &len, &bNewEdit, &bFinished, &bIgnored, &bytes, &editNo) != 0) {
            std::fprintf(stderr, "EDL load: no line could be read at offset %ld\n", lineAt);
            status = -1;
            break;
        }
        // Leaves before prevSpeed and prevVqe are updated, so a SPEED line still counts as the
        // line before the next edit when only ignored lines lie between them.
        if (bIgnored) continue;
        if (bNewEdit) {
            bNewEdit = 0;
            // The readers only note audio in iAudio; its block is built from the edit's source
            // here, once all lines of the edit have been read. This must precede both exits below,
            // or the last audio block of the edit would be lost.
            if (pHead != nullptr && iAudio != 0) {
                if (nBlock >= static_cast<int>(LM_CELL_SLOTS) && chain_cell(tmp, pHead, &pThis, &nBlock) != 0) {
                    status = -2;
                    break;
                }
                pThis->blockType[nBlock] = LM_BLK_AUDIO;
                lm_GetAudioFromSource(pThis->block[nBlock], pHead, tmp, iAudio);
                nBlock++;
                iAudio = 0;
            }
            if (bFinished) {
                ended = true;
                // A last line with no text, holding only control bytes, ends the file as well as
                // an END line does. Any other last line refuses the edit.
                if (!begins(line, "END") && has_text(line, len)) {
                    // The file stops inside an edit: that edit is incomplete.
                    std::fprintf(stderr, "EDL load: the file ends without an END line; last edit refused\n");
                    status = -1;
                } else if (status != LM_LOAD_MORE) {
                    // A line of the last edit failed: the edit is refused.
                    std::fprintf(stderr, "EDL load: a line of the last edit failed; edit refused\n");
                    status = -1;
                } else {
                    // A file that ends before any line opened an edit is an error, not an empty
                    // load.
                    status = pHead != nullptr ? LM_LOAD_LAST : -1;
                }
                break;
            }
            if (edits == 1) {
                // The line starts the next edit: it (and a SPEED line, or a
                // VQE line after the edit byte, right before it) is read
                // again by the next call, which also takes the VQE register.
                const bool vqeBack = !prevSpeed && prevVqe && prevVqeAt > start;
                // Example: start is 100, a SPEED line stands at 300 and the next edit's line at
                // 320. The file goes back to 300, bytesOfEdit becomes 200, and the next call reads
                // the SPEED line first.
                const long back = prevSpeed ? prevSpeedAt : vqeBack ? prevVqeAt : lineAt;
                // The VQE line has already gone through the readers in this call. Clearing the
                // flag keeps its register from being used twice and from being reported as dropped
                // in loadOne.
                if (vqeBack) gVQEEnable = 0;
                if (std::fseek(fp, back, SEEK_SET) != 0) status = LM_ERR_FILE;
                *bytesOfEdit = static_cast<int>(back - start);
                ended = true;
                break;
            }
            uint32_t m = 0;
            if (lm_makeNode(tmp, 1, &m) != 0) {
                status = -2;
                break;
            }
            // Adds the single cell m as both first and last of the inserted run, behind the
            // current tail.
            lm_insAfter(tmp, lm_info(tmp)->listTail, m, m, 1);
            pHead = &tmp[m];
            pThis = pHead;
            pHead->blockType[0] = LM_BLK_BASIS;
            lm_basis basis{};
            basis.blockNumber = 1;
            // Only later edits inherit the master reel, frame type and bit array, as starting
            // values that the edit's own lines can replace. The basis is copied into slot 0 before
            // any reader runs, since readers are given the head cell.
            if (offset > 0) {
                put_reel(basis.reelName, szMasterReelName);
                basis.tcType = laterType;
                basis.bitArray = gBitArray;
            }
            std::memcpy(pHead->block[0], &basis, sizeof basis);
            // Slot 0 is taken by the basis. The counters and pending values below are restarted so
            // that nothing passes from one edit to the next through them.
            nBlock = 1;
            iSN = LM_BLK_CROLL;
            ISN_Note = LM_BLK_NOTE;
            iAudio = 0;
            bX = 0;
            bY = 0;
            speed = TAG_LM_IN_SPEED{};
            edits++;
        }
        // Done before each line, so a reader always starts with at least one free slot in pThis,
        // even if the line turns out to add no block.
        if (nBlock >= static_cast<int>(LM_CELL_SLOTS) && chain_cell(tmp, pHead, &pThis, &nBlock) != 0) {
            status = -2;
            break;
        }
        for (int k = 0; k < tbl.n; k++) {
            // The kind test runs before the reader and may set bX and bY, which keep their values
            // over the lines of the edit. Leaving the loop after the first match means that one
            // line is read by one row at most.
            const LM_EXTRAEDL_IN &row = tbl.rows[k];
            if (row.fpIsKindOf(row.szName, line, &bX, &bY) == 0) continue;
            if (row.fpReadIn(fp, line, &nBlock, pThis, pHead, tmp, &iSN, &ISN_Note, &iAudio,
                             tbl.dialect ? nullptr : &speed) != 1) {
                std::fprintf(stderr, "EDL load: %.10s line refused at offset %ld\n", row.szName, lineAt);
                // Reading goes on after a refused line so that the whole edit is passed over and
                // further refused lines are reported too. The status is kept, and the edit is
                // refused after the loop.
                status = LM_ERR_FILE;
            }
            break;
        }
        // Judged on the text alone, whether or not a row accepted the line.
        prevSpeed = begins(line, "SPEED");
        prevSpeedAt = lineAt;
        prevVqe = tbl.dialect && begins(line, "VQE") && followsEditByte(fp, lineAt);
        prevVqeAt = lineAt;
    }

    // Running out of cells keeps its own code. Every other failure in the loop, LM_ERR_FILE from a
    // refused line or a failed seek included, is answered as -1 below.
    if (status == -2) {
        delete[] tmp;
        *iError = -2;
        return nullptr;
    }
    if (!ended || (status != LM_LOAD_MORE && status != LM_LOAD_LAST)) {
        delete[] tmp;
        *iError = -1;
        return nullptr;
    }
    // The end-of-file exit leaves the count at 0, so it is taken from the file position after the
    // last line. The other exit has already set it to where the next edit starts.
    if (*bytesOfEdit == 0) *bytesOfEdit = static_cast<int>(std::ftell(fp) - start);
    lm_list_info *h = lm_info(tmp);
    h->curPos = h->listHead;
    if (h->listHead != 0) tmp[h->listHead].preEDIT = 0;
    *iError = status;
    return tmp;
}

// One edit. A VQE register that no source line of the edit took ends with
// the edit: it never reaches a later edit's roll.
lm_edit_data *loadOne(const Table &tbl, int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit,
                      char *infoTcType, char *szMasterReelName, int *iError) {
    lm_edit_data *tmp = loadOneEdit(tbl, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
    // Runs after a failed load too. For tables that are not dialects the flag is left as it is.
    if (tbl.dialect && gVQEEnable != 0) {
        std::fprintf(stderr, "EDL load: VQE register %d without a source line in its edit dropped\n", gVQERegisterNO);
        gVQEEnable = 0;
    }
    return tmp;
}

}  // namespace

lm_edit_data *lm_loadOneEDL_NKF6434(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError) {
    return loadOne(kExtended, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}

// Prepares an assemble load that continues behind the last edit of pEDL. It does not read the file
// or change the list; the first step does the reading.
int lm_initAssembleLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    std::memset(pInfo, 0, sizeof *pInfo);
    put_reel(pInfo->recorderReelName, pRecorderReelName);
    pInfo->curPos = lm_info(pEDL)->listTail;
    pInfo->maxEditNum = lm_getMaxEditNum(pEDL);
    pInfo->validRecIn = 0;
    TCPOS out{};
    // maxRecorderOutpoint has a meaning only when validRecOut is 1. It stays 0 if no outpoint was
    // found for this reel.
    if (lm_getRecorderMaxTC(pEDL, pInfo->recorderReelName, &out) == 0) {
        pInfo->validRecOut = 1;
        pInfo->maxRecorderOutpoint = out.tcfield;
    } else {
        pInfo->validRecOut = 0;
    }
    pInfo->h.fp = fp;
    pInfo->h.fpOffset = 0;
    pInfo->h.editCount = 0;
    // The master reel begins as the recorder reel, so later edits inherit the name the caller
    // gave.
    put_reel(pInfo->h.masterRecorderReelName, pInfo->recorderReelName);
    start_texts(&pInfo->h);
    gBitArray = 0;
    gStageOfAssemble = 1;
    // Alias mode is switched off by every init, so the alias variants must switch it on after
    // calling this one.
    gAliasEnable = 0;
    return 0;
}

// The record does not store its format, so all steps of one load must be given the same one-edit
// loader.
static int lm_stepAssembleLoad_NKF6434_with(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo, OneLoader one) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (pInfo->h.fp == nullptr) return LM_ERR_FILE;
    int status = 0;
    bool done = false;
    lm_edit_data *tmp = step_read(&pInfo->h, &status, &done, one);
    if (done) return status;
    // The loader leaves the file where the next edit starts, so this is the offset for the next
    // step. It is passed to the rule load and not stored here. As an int32_t it can hold offsets
    // up to 2147483647.
    const int32_t next = static_cast<int32_t>(std::ftell(pInfo->h.fp));
    const int r = lm_assembleRuleLoad(pEDL, pInfo, tmp, next, status);
    // The list is freed whatever the rule load answered, so pEDL must not keep pointers into it.
    delete[] tmp;
    return r;
}

// Like the assemble init, but without recorder reel, outpoint or assemble stage. The master reel
// is left empty by the memset.
int lm_initReplaceLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    std::memset(pInfo, 0, sizeof *pInfo);
    pInfo->curPos = lm_info(pEDL)->listTail;
    pInfo->h.fp = fp;
    start_texts(&pInfo->h);
    gBitArray = 0;
    gAliasEnable = 0;
    return 0;
}

// Same path as the assemble step, with the replace rules deciding what happens to the edit in
// pEDL. The null check on fp also catches a zeroed record that no init has completed.
static int lm_stepReplaceLoad_NKF6434_with(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo, OneLoader one) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (pInfo->h.fp == nullptr) return LM_ERR_FILE;
    int status = 0;
    bool done = false;
    lm_edit_data *tmp = step_read(&pInfo->h, &status, &done, one);
    if (done) return status;
    const int32_t next = static_cast<int32_t>(std::ftell(pInfo->h.fp));
    const int r = lm_replaceRuleLoad(pEDL, pInfo, tmp, next, status);
    delete[] tmp;
    return r;
}

// Finds the cells of the first and last edit to verify. If a lookup fails, the record is left with
// a null fp, so a step called on it anyway answers LM_ERR_FILE.
int lm_initVerifyLoad_NKF6434(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    std::memset(pInfo, 0, sizeof *pInfo);
    // Clamped before the cast so that large or negative numbers do not wrap: -1 gives 0 and 70000
    // gives 10000, where the bare cast would give 4464.
    uint16_t first = static_cast<uint16_t>(startEdit < 0 ? 0 : startEdit > 10000 ? 10000 : startEdit);
    uint16_t last = static_cast<uint16_t>(endEdit < 0 ? 0 : endEdit > 10000 ? 10000 : endEdit);
    // With an empty list there is nothing to search, and both positions stay 0 from the memset.
    if (lm_info(pEDL)->listLen != 0) {
        if (lm_getValidEditNum(pEDL, &first) != 0 || lm_getValidEditNum(pEDL, &last) != 0) return -1;
        uint32_t c = lm_info(pEDL)->listHead;
        int32_t pos = 0;
        if (lm_searchByEditNo(pEDL, first, &c, &pos) != 0) return -1;
        pInfo->startPos = c;
        // The first search wrote to c and pos, so both are set back to the head before the second
        // one.
        c = lm_info(pEDL)->listHead;
        pos = 0;
        if (lm_searchByEditNo(pEDL, last, &c, &pos) != 0) return -1;
        pInfo->endPos = c;
    }
    pInfo->h.fp = fp;
    start_texts(&pInfo->h);
    gBitArray = 0;
    gAliasEnable = 0;
    return 0;
}

// Unlike the other two steps, this one advances the record itself and leaves pEDL unchanged.
static int lm_stepVerifyLoad_NKF6434_with(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo, OneLoader one) {
    if (pEDL == nullptr || pInfo == nullptr) return -1;
    if (pInfo->h.fp == nullptr) return LM_ERR_FILE;
    int status = 0;
    bool done = false;
    lm_edit_data *tmp = step_read(&pInfo->h, &status, &done, one);
    // The end of the file without a further edit is answered as LM_LOAD_LAST plus 100, without any
    // comparison. Errors pass through unchanged.
    if (done) return status == LM_LOAD_LAST ? status + 100 : status;
    // Must stand before fpOffset is updated, since 0 is what marks the first edit. The basis needs
    // no null check because step_read has already refused a list without one. Other frame types
    // leave the starting "30FRAME" in place.
    if (pInfo->h.fpOffset == 0) {
        // The first edit carries the master reel and frame rate into the next.
        const lm_basis *b = head_basis(tmp);
        put_reel(pInfo->h.masterRecorderReelName, b->reelName);
        if (b->tcType == TC_TYPE_24) std::snprintf(pInfo->h.infoTcType, sizeof pInfo->h.infoTcType, "%s", "24FRAME");
        if (b->tcType == TC_TYPE_25) std::snprintf(pInfo->h.infoTcType, sizeof pInfo->h.infoTcType, "%s", "25FRAME");
    }
    pInfo->h.fpOffset = static_cast<int32_t>(std::ftell(pInfo->h.fp));
    pInfo->h.editCount++;
    const int cmp = lm_compareEDITByType(pEDL, pInfo->startPos, tmp, lm_info(tmp)->listHead);
    delete[] tmp;
    // Moves to the next edit so that file and list advance together. The index stays where it is
    // once it no longer names a valid cell.
    if (lm_cellOk(pEDL, pInfo->startPos)) pInfo->startPos = pEDL[pInfo->startPos].nextEDIT;
    // The comparison result is added to the load status, so the caller has to take the sum apart
    // to learn both.
    return status + cmp;
}

typedef int (*ReplaceStep)(lm_edit_data *, LM_INFO_MNG_REPLACE *);
typedef int (*ReplaceInit)(lm_edit_data *, FILE *, LM_INFO_MNG_REPLACE *);

// Replaces the whole EDL by running a format's init and then its steps to the end of the file. The
// pair passed in must belong to the same format.
static int loadWhole(lm_edit_data *pEDL, FILE *fp, ReplaceInit init, ReplaceStep step) {
    if (pEDL == nullptr) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    LM_INFO_MNG_REPLACE info{};
    if (int r = init(pEDL, fp, &info); r != 0) return r;
    // Comes after init so that bad arguments leave the old edits untouched. Init took curPos from
    // the old tail, which no longer applies once the list is cleared, hence the reset to 0.
    lm_clearEDLReplaceLoad(pEDL, &info);
    info.curPos = 0;
    // Limits the load to 10000 steps: if the last of them still answers LM_LOAD_MORE, the result
    // is -1. Neither this exit nor a failed step takes back the edits already loaded.
    for (int k = 0; k < kStepBound; k++) {
        const int r = step(pEDL, &info);
        if (r == LM_LOAD_LAST) return 0;
        if (r != LM_LOAD_MORE) return r;
    }
    return -1;
}

// ------------------------------------------------------------ public steps

int lm_stepAssembleLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_NKF6434);
}
int lm_stepReplaceLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_NKF6434);
}
int lm_stepVerifyLoad_NKF6434(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo) {
    return lm_stepVerifyLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_NKF6434);
}
int lm_loadEDL_NKF6434(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad_NKF6434, lm_stepReplaceLoad_NKF6434);
}

// ------------------------------------------------------------ first-generation extended loaders

namespace {
// Only the reader table differs from kExtended; since it is not a dialect either, SPEED lines are
// kept pending here too.
const Table kFirstGen{lmIn, LM_IN_6434_ROWS, false};
}  // namespace

lm_edit_data *lm_loadOneEDL(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                            char *szMasterReelName, int *iError) {
    return loadOne(kFirstGen, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}
// The first-generation calls share the init functions with the NKF6434 ones; the format is chosen
// only by the loader that the step passes on.
int lm_initAssembleLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName) {
    return lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName);
}
int lm_stepAssembleLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL);
}
int lm_initReplaceLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo);
}
int lm_stepReplaceLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL);
}
int lm_initVerifyLoad_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit) {
    return lm_initVerifyLoad_NKF6434(pEDL, fp, pInfo, startEdit, endEdit);
}
int lm_stepVerifyLoad_P1(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo) {
    return lm_stepVerifyLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL);
}
int lm_loadEDL_P1(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad_P1, lm_stepReplaceLoad_P1);
}

// ------------------------------------------------------------ the edit-controller dialects

// Reader tables of the dialect loaders. A line of a kind a table lacks falls
// through to the Unknown row and loads nothing.
const LM_EXTRAEDL_IN lmIn_2744[LM_IN_2744_ROWS] = {
    {"X Source", lm_isKindOfXSource, lm_in_XSource_XJL2744},
    {"GPI", lm_isKindOfGPI_Ex, lm_in_GPI_XJL2744},
    {"Learn", lm_isKindOfLearn, lm_Learn_ExtraIn},
    {"Y Source", lm_isKindOfYSource_Ex, lm_in_YSource_XJL2744},
    {"Z Source", lm_isKindOfZSource, lm_in_ZSource_XJL2744},
    {" ", lm_isKindOf, lm_Note_ExtraIn},
    {"TIME", lm_isKindOf, lm_in_Time},
    {"BLOCK", lm_isKindOf, lm_Block_ExtraIn},
    {"EDT", lm_isKindOf, lm_Title2744_ExtraIn},
    {".", lm_isKindOf, lm_BlockTotal_ExtraIn},
    {"END", lm_isKindOf, lm_End_ExtraIn},
    {"TITLE", lm_isKindOf, lm_Title2744_ExtraIn},
    {"MASTER", lm_isKindOf, lm_in_Master2744},
    {"RECORDER", lm_isKindOf, lm_in_Recorder2744},
    {"AUDIO", lm_isKindOf, lm_Decision_ExtraIn},
    {"VIDEO", lm_isKindOf, lm_Decision_ExtraIn},
    {"RECORDED", lm_isKindOf, lm_in_Recorded},
    {"PREREAD", lm_isKindOf, lm_in_Recorded},
    {"SPLIT-IN", lm_isKindOf, lm_in_Split},
    {"SPLIT-OUT", lm_isKindOf, lm_in_Split},
    {"FIELD", lm_isKindOf, lm_Field_ExtraIn},
    {"VQE", lm_isKindOf, lm_Vqe_ExtraIn},
    {"DSK", lm_isKindOf, lm_Dsk_ExtraIn},
    {"Unknown", lm_isKindOfUnknown, lm_Unknown_ExtraIn},
};

// Leaves out rows 16, 17, 20 and 21 of the 2744 table: RECORDED, PREREAD, FIELD and VQE. Rows are
// picked by index, so inserting or moving a row in lmIn_2744 changes this table too. The source
// table must stay defined above it, as its rows are copied from there.
const LM_EXTRAEDL_IN lmIn_2444[LM_IN_2444_ROWS] = {
    lmIn_2744[0],  lmIn_2744[1],  lmIn_2744[2],  lmIn_2744[3],  lmIn_2744[4],  lmIn_2744[5],  lmIn_2744[6],
    lmIn_2744[7],  lmIn_2744[8],  lmIn_2744[9],  lmIn_2744[10], lmIn_2744[11], lmIn_2744[12], lmIn_2744[13],
    lmIn_2744[14], lmIn_2744[15], lmIn_2744[18], lmIn_2744[19], lmIn_2744[22], lmIn_2744[23],
};

namespace {
// The true flag gives the readers no pending SPEED record and turns on the handling of VQE lines
// before an edit and of unused VQE registers.
const Table k2744{lmIn_2744, LM_IN_2744_ROWS, true};
const Table k2444{lmIn_2444, LM_IN_2444_ROWS, true};

// The alias mode of a dialect load: the aliases over every edit of the EDL,
// so an alias equal to a reel the EDL holds is emptied.
void aliasMode(lm_edit_data *pEDL, const char *p_reelAliasTable) {
    // Must follow the init call, which clears the flag, and precede the first step.
    gAliasEnable = 1;
    lm_initAliasTable(pEDL, lm_info(pEDL)->listHead, static_cast<int>(lm_info(pEDL)->listLen), p_reelAliasTable);
}
}  // namespace

lm_edit_data *lm_loadOneEDL_XJL2444(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError) {
    return loadOne(k2444, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}
lm_edit_data *lm_loadOneEDL_XJL2744(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                    char *szMasterReelName, int *iError) {
    return loadOne(k2744, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}

int lm_initAssembleLoad_XJL2444(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName) {
    return lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName);
}
int lm_stepAssembleLoad_XJL2444(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_XJL2444);
}
int lm_initReplaceLoad_XJL2444(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo);
}
int lm_stepReplaceLoad_XJL2444(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_XJL2444);
}
// A missing alias table is refused before the record or any global is touched. Null pEDL and pInfo
// are refused by the shared init, before aliasMode uses the list.
int lm_initAssembleLoad2444_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable) {
    if (p_reelAliasTable == nullptr) return -1;
    if (int r = lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName); r != 0) return r;
    aliasMode(pEDL, p_reelAliasTable);
    return 0;
}
// No alias argument is needed because the mode lives in gAliasEnable and the alias table. Another
// init between the steps would switch it off for this load.
int lm_stepAssembleLoad2444_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_XJL2444(pEDL, pInfo);
}
int lm_initReplaceLoad2444_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable) {
    if (p_reelAliasTable == nullptr) return -1;
    if (int r = lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo); r != 0) return r;
    aliasMode(pEDL, p_reelAliasTable);
    return 0;
}
int lm_stepReplaceLoad2444_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_XJL2444(pEDL, pInfo);
}
int lm_loadEDL_XJL2444(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad_XJL2444, lm_stepReplaceLoad_XJL2444);
}

int lm_initAssembleLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                const char *pRecorderReelName) {
    return lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName);
}
int lm_stepAssembleLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_XJL2744);
}
int lm_initReplaceLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo);
}
int lm_stepReplaceLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_XJL2744);
}
// Works as the 2444 alias init does, with the list pointer also checked up front; the answer for a
// null list is -1 in both.
int lm_initAssembleLoad2744_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo,
                                  const char *pRecorderReelName, const char *p_reelAliasTable) {
    if (pEDL == nullptr || p_reelAliasTable == nullptr) return -1;
    if (int r = lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName); r != 0) return r;
    aliasMode(pEDL, p_reelAliasTable);
    return 0;
}
int lm_stepAssembleLoad2744_Alias(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_XJL2744(pEDL, pInfo);
}
int lm_initReplaceLoad2744_Alias(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo,
                                 const char *p_reelAliasTable) {
    if (pEDL == nullptr || p_reelAliasTable == nullptr) return -1;
    if (int r = lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo); r != 0) return r;
    aliasMode(pEDL, p_reelAliasTable);
    return 0;
}
int lm_stepReplaceLoad2744_Alias(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_XJL2744(pEDL, pInfo);
}
// The 2444 formats have no verify calls here; this pair serves the 2744 reader table.
int lm_initVerifyLoad_XJL2744(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit) {
    return lm_initVerifyLoad_NKF6434(pEDL, fp, pInfo, startEdit, endEdit);
}
int lm_stepVerifyLoad_XJL2744(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo) {
    return lm_stepVerifyLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL_XJL2744);
}
int lm_loadEDL_XJL2744(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad_XJL2744, lm_stepReplaceLoad_XJL2744);
}

// ------------------------------------------------------------ first-generation dialect loaders

const LM_EXTRAEDL_IN lmIn2744[LM_IN_2744_ROWS] = {
    {"X Source", lm_isKindOfXSource, lm_ExtraIn2744_XSource},
    {"GPI", lm_isKindOfGPI_Ex, lm_in_GPI_XJL2744},
    {"Learn", lm_isKindOfLearn, lm_Learn_ExtraIn},
    {"Y Source", lm_isKindOfYSource, lm_ExtraIn2744_YSource},
    {"Z Source", lm_isKindOfZSource, lm_ExtraIn2744_ZSource},
    {" ", lm_isKindOf, lm_Note_ExtraIn},
    {"TIME", lm_isKindOf, lm_Time_ExtraIn},
    {"BLOCK", lm_isKindOf, lm_Block_ExtraIn},
    {"EDT", lm_isKindOf, lm_Title2744_ExtraIn},
    {".", lm_isKindOf, lm_BlockTotal_ExtraIn},
    {"END", lm_isKindOf, lm_End_ExtraIn},
    {"TITLE", lm_isKindOf, lm_Title2744_ExtraIn},
    {"MASTER", lm_isKindOf, lm_Master_ExtraIn2744},
    {"RECORDER", lm_isKindOf, lm_Recorder_ExtraIn2744},
    {"AUDIO", lm_isKindOf, lm_Decision_ExtraIn},
    {"VIDEO", lm_isKindOf, lm_Decision_ExtraIn},
    {"RECORDED", lm_isKindOf, lm_Recorded_ExtraIn},
    {"PREREAD", lm_isKindOf, lm_Recorded_ExtraIn},
    {"SPLIT-IN", lm_isKindOf, lm_Split_ExtraIn},
    {"SPLIT-OUT", lm_isKindOf, lm_Split_ExtraIn},
    {"FIELD", lm_isKindOf, lm_Field_ExtraIn},
    {"VQE", lm_isKindOf, lm_Vqe_ExtraIn},
    {"DSK", lm_isKindOf, lm_Dsk_ExtraIn},
    {"Unknown", lm_isKindOfUnknown, lm_Unknown_ExtraIn},
};

// Picks the same row numbers as lmIn_2444, which works because both 2744 tables list their kinds
// in the same order. The two tables differ in readers, and in the kind test for Y Source.
const LM_EXTRAEDL_IN lmIn2444[LM_IN_2444_ROWS] = {
    lmIn2744[0],  lmIn2744[1],  lmIn2744[2],  lmIn2744[3],  lmIn2744[4],  lmIn2744[5],  lmIn2744[6],
    lmIn2744[7],  lmIn2744[8],  lmIn2744[9],  lmIn2744[10], lmIn2744[11], lmIn2744[12], lmIn2744[13],
    lmIn2744[14], lmIn2744[15], lmIn2744[18], lmIn2744[19], lmIn2744[22], lmIn2744[23],
};

namespace {
// Dialects like k2744 and k2444, so SPEED and VQE lines are treated the same way; only the rows
// differ.
const Table kOld2744{lmIn2744, LM_IN_2744_ROWS, true};
const Table kOld2444{lmIn2444, LM_IN_2444_ROWS, true};
}  // namespace

lm_edit_data *lm_loadOneEDL2444(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                char *szMasterReelName, int *iError) {
    return loadOne(kOld2444, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}
lm_edit_data *lm_loadOneEDL2744(int iFreeCellNum, FILE *fp, int32_t offset, int *bytesOfEdit, char *infoTcType,
                                char *szMasterReelName, int *iError) {
    return loadOne(kOld2744, iFreeCellNum, fp, offset, bytesOfEdit, infoTcType, szMasterReelName, iError);
}
// The P1 dialect calls below use the shared init as well, so what makes a load first-generation is
// the one-edit loader in its step.
int lm_initAssembleLoad2444_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName) {
    return lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName);
}
int lm_stepAssembleLoad2444_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL2444);
}
int lm_initReplaceLoad2444_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo);
}
int lm_stepReplaceLoad2444_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL2444);
}
// Clears pEDL before reading, so a file that fails part way leaves only the edits read up to then.
int lm_loadEDL2444_P1(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad2444_P1, lm_stepReplaceLoad2444_P1);
}
int lm_initAssembleLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_ASSEMBLE *pInfo, const char *pRecorderReelName) {
    return lm_initAssembleLoad_NKF6434(pEDL, fp, pInfo, pRecorderReelName);
}
int lm_stepAssembleLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_ASSEMBLE *pInfo) {
    return lm_stepAssembleLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL2744);
}
int lm_initReplaceLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_initReplaceLoad_NKF6434(pEDL, fp, pInfo);
}
int lm_stepReplaceLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_REPLACE *pInfo) {
    return lm_stepReplaceLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL2744);
}
int lm_loadEDL2744_P1(lm_edit_data *pEDL, FILE *fp) {
    return loadWhole(pEDL, fp, lm_initReplaceLoad2744_P1, lm_stepReplaceLoad2744_P1);
}
int lm_initVerifyLoad2744_P1(lm_edit_data *pEDL, FILE *fp, LM_INFO_MNG_VERIFY *pInfo, int startEdit, int endEdit) {
    return lm_initVerifyLoad_NKF6434(pEDL, fp, pInfo, startEdit, endEdit);
}
// The result is the same sum of load status and comparison as in the other verify steps.
int lm_stepVerifyLoad2744_P1(lm_edit_data *pEDL, LM_INFO_MNG_VERIFY *pInfo) {
    return lm_stepVerifyLoad_NKF6434_with(pEDL, pInfo, lm_loadOneEDL2744);
}
