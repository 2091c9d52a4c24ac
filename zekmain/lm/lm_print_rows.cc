// Display rows of one edit: each source of the edit as a 100-character row
// (edit number, reel, edit mode, edit type, play and recorder points, speed),
// for a viewer that shows the list in fixed columns.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"

namespace {

// Column starts (0-based) of a display row.
constexpr int kColNumber = 0;     // "%.4d"
constexpr int kColReel = 5;       // 7 characters, file form of the reel
constexpr int kColMode = 13;      // 19 characters
constexpr int kModeLen = 19;
constexpr int kColType = 33;      // 7 characters
constexpr int kColPlayIn = 41;    // four timecodes of 11 characters
constexpr int kColPlayOut = 53;
constexpr int kColRecIn = 65;
constexpr int kColRecOut = 77;
constexpr int kColSpeed = 89;     // up to 10 characters
constexpr int kSpeedLen = 10;

void put(char *col, const char *text, size_t max) {
    size_t n = std::strlen(text);
    if (n > max) n = max;
    std::memcpy(col, text, n);
}

// The source's points and speed, taken out of the block kinds.
struct RowPoints {
    int32_t playIn, playOut, recIn, recOut;
    uint8_t playType;
    int8_t speedFlag;
    int32_t speed;
    const char *reel;  // 8 bytes
};

void editModeText(char *col, uint32_t mode) {
    if ((mode & 0x1u) != 0) {
        put(col, "ASSY1", kModeLen);
        return;
    }
    if ((mode & 0x2u) != 0) {
        put(col, "ASMBL", kModeLen);
        return;
    }
    char t[64];
    int n = 0;
    if ((mode & (1u << 2)) != 0) t[n++] = 'V';
    bool any = false;
    for (int ch = 0; ch < 16; ch++) {
        if ((mode & (1u << (3 + ch))) == 0) continue;
        if (!any) {
            t[n++] = 'A';
            any = true;
        }
        n += std::snprintf(t + n, sizeof(t) - static_cast<size_t>(n), "%d", ch + 1);
    }
    t[n] = '\0';
    put(col, t, kModeLen);
}

void editTypeText(char *col, const lm_basis *b) {
    if (b->effectType == 6)
        put(col, "FM", 7);
    else if (b->effectType == 7)
        put(col, (b->key_type == 5 || b->key_type == 11) ? "KBF" : "KB", 7);
    else
        put(col, "C", 7);
}

// Fills the row; 1 when written, 0 without a basis block.
int fillRow(char *pRow, const RowPoints &p, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    const lm_basis *b = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_BASIS));
    if (b == nullptr || pRow == nullptr) return 0;
    std::memset(pRow, ' ', LM_SCROLL_ROW);
    char tmp[16];
    std::snprintf(tmp, sizeof(tmp), "%.4d", static_cast<int>(b->editNumber));
    put(pRow + kColNumber, tmp, 4);
    char reel[9];
    std::memcpy(reel, p.reel, 8);
    reel[8] = '\0';
    char fileReel[16];
    std::memset(fileReel, ' ', sizeof(fileReel));
    lm_reelNameDump(reel, fileReel);
    std::memcpy(pRow + kColReel, fileReel, 7);
    editModeText(pRow + kColMode, b->editMode);
    editTypeText(pRow + kColType, b);
    lm_x1_posText(pRow + kColPlayIn, p.playIn, p.playType);
    lm_x1_posText(pRow + kColPlayOut, p.playOut, p.playType);
    lm_x1_posText(pRow + kColRecIn, p.recIn, b->tcType);
    lm_x1_posText(pRow + kColRecOut, p.recOut, b->tcType);
    if (p.speedFlag > 0) {
        char sp[24];
        // Tenths of a percent rounded to whole percents, halves away from 0.
        const int64_t v = p.speed;
        const int64_t pct = v >= 0 ? (v + 5) / 10 : (v - 5) / 10;
        std::snprintf(sp, sizeof(sp), "%d%%", static_cast<int>(pct));
        put(pRow + kColSpeed, sp, kSpeedLen);
    }
    pRow[LM_SCROLL_ROW - 1] = '\n';
    // The audio block is not shown again when a source row carries its reel.
    if (bAudio != nullptr) {
        const uint8_t *au = lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_AUDIO);
        if (au != nullptr && p.reel != reinterpret_cast<const lm_audio *>(au)->t.reelName &&
            std::strncmp(reinterpret_cast<const lm_audio *>(au)->t.reelName, p.reel, 8) == 0)
            *bAudio = 1;
    }
    return 1;
}

}  // namespace

namespace {

// A and B rolls share their block layout.
int rollRow(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    if (pSrcBlock == nullptr) return 0;
    lm_aroll r;
    std::memcpy(&r, pSrcBlock, sizeof(r));
    const RowPoints p{r.arollTimeInpoint, r.arollTimeOutpoint, r.recorderTimeInpoint, r.recorderTimeOutpoint,
                      r.arollTcType,      r.arollSpeedFlag,    r.arollSpeed,          reinterpret_cast<lm_aroll *>(pSrcBlock)->t.reelName};
    return fillRow(pRow, p, pListHead, pHeadEdit, bAudio);
}

}  // namespace

int lm_dARowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    return rollRow(pRow, pSrcBlock, pListHead, pHeadEdit, bAudio);
}

int lm_dBRowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    return rollRow(pRow, pSrcBlock, pListHead, pHeadEdit, bAudio);
}

// C rolls and the audio block: the recorder points are the edit's own.
int lm_dCRowExtraOut(char *pRow, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    if (pSrcBlock == nullptr) return 0;
    const lm_basis *b = reinterpret_cast<const lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_BASIS));
    if (b == nullptr) return 0;
    // C roll and audio blocks share their layout.
    lm_croll c;
    std::memcpy(&c, pSrcBlock, sizeof(c));
    const RowPoints p{c.crollTimeInpoint, c.crollTimeOutpoint, b->inpoint,  b->outpoint,
                      c.crollTcType,      c.crollSpeedFlag,    c.crollSpeed, reinterpret_cast<lm_croll *>(pSrcBlock)->t.reelName};
    return fillRow(pRow, p, pListHead, pHeadEdit, bAudio);
}

int lm_strconv_ScrollEdit(char *pBuff, int iSize, lm_edit_data *pEDL, int EditNumber) {
    if (pEDL == nullptr || pBuff == nullptr) return -1;
    if (EditNumber < 0 || EditNumber > 0xFFFF) return -1;
    const lm_list_info *info = reinterpret_cast<const lm_list_info *>(pEDL);
    uint32_t cell = info->listHead;
    int32_t pos = 0;
    if (cell == 0 || lm_searchByEditNo(pEDL, static_cast<uint16_t>(EditNumber), &cell, &pos) != 0) return -1;
    lm_edit_data *head = &pEDL[cell];
    int bAudio = 0;
    int k = 0;
    uint32_t steps = 0;
    for (lm_edit_data *c = head; c != nullptr;) {
        for (uint32_t slot = 0; slot < LM_CELL_SLOTS; slot++) {
            const uint16_t t = c->blockType[slot];
            int (*row)(char *, uint8_t *, lm_edit_data *, lm_edit_data *, int *) = nullptr;
            if (t == LM_BLK_AROLL)
                row = lm_dARowExtraOut;
            else if (t == LM_BLK_BROLL)
                row = lm_dBRowExtraOut;
            else if (t >= LM_BLK_CROLL && t <= LM_BLK_CROLL + 0x48)
                row = lm_dCRowExtraOut;
            else if (t == LM_BLK_AUDIO && bAudio == 0)
                row = lm_dCRowExtraOut;
            if (row == nullptr) continue;
            if (static_cast<int64_t>(iSize) < static_cast<int64_t>(LM_SCROLL_ROW) * (k + 1)) return LM_FULL;
            if (row(pBuff + LM_SCROLL_ROW * k, c->block[slot], pEDL, head, &bAudio) == 1) k++;
        }
        const uint32_t next = c == head ? head->extraEDIT : c->nextEDIT;
        if (next == 0 || next >= info->EDLsize || ++steps >= info->EDLsize) break;
        c = &pEDL[next];
    }
    return 0;
}
