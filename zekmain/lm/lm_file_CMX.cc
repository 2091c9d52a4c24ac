// CMX edit decision lists: a title, frame-code-mode lines, one or two event
// lines per A and B roll, SPLIT lines for audio splits. Only the A and B rolls
// of an edit are written.
#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"

// Writes a range of edits as CMX text, where split and event lines are records of fixed columns,
// blanked with spaces and filled without terminators. The two entries at the end share dumpCmx,
// which resolves the range, fills the reel table, writes the title and first FCM line, then
// follows the nextEDIT links and sends out the split lines, A row and B row of an edit in that
// order. Trouble met in the row helpers is recorded through s_write, which points at a local of
// dumpCmx, and outTcType carries the last announced code type from line to line.
const char gcLineTerminatorCMX[2] = {0x0D, 0x0A};
// Type of the latest frame-code announcement. lm_out_cmx_TimeCode compares against it to leave out
// repeats; its bInit call overwrites it, so an earlier list cannot suppress the first FCM line.
uint8_t outTcType = 0;

namespace {

void put(char *col, const char *text) { std::memcpy(col, text, std::strlen(text)); }

lm_basis *basisOf(lm_edit_data *pList, lm_edit_data *pHead) {
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pList, pHead, LM_BLK_BASIS));
}

// Write state of one call: a write that failed or a reel without a code
// fails the whole list.
struct CmxWrite {
    bool failed = false;
    // Set by putReel. Unlike failed it does not stop the walk; dumpCmx answers -1 at the end.
    bool noReelCode = false;
};
// Null outside dumpCmx, so a row writer called on its own records nothing; noteWrite and putReel
// test for that.
CmxWrite *s_write = nullptr;

void noteWrite(FILE *fp) {
    if (std::ferror(fp) != 0 && s_write != nullptr) s_write->failed = true;
}

// HH:MM:SS:FF of a position or duration; a conversion that fails leaves the
// text of the last one that did not.
void tcText(char *dst, int32_t field, uint8_t type, bool duration) {
    static char last[12] = "00:00:00:00";
    uint32_t hmsf = 0;
    TCBASE t{};
    t.tcfield = field;
    t.tctype = type;
    const int32_t r = duration ? TcCnvDurHMSF(&hmsf, &t) : TcCnvPosHMSF(&hmsf, &t);
    if (r == 0) {
        char tmp[32];
        // hmsf holds one BCD byte per unit, hours on top: 0x01020304 gives 01:02:03:04. The buffer
        // is larger than 11 because %.2d sets a minimum width, not a maximum.
        std::snprintf(tmp, sizeof tmp, "%.2d:%.2d:%.2d:%.2d", GetBinary(static_cast<uint8_t>(hmsf >> 24)),
                      GetBinary(static_cast<uint8_t>(hmsf >> 16)), GetBinary(static_cast<uint8_t>(hmsf >> 8)),
                      GetBinary(static_cast<uint8_t>(hmsf)));
        std::memcpy(last, tmp, 11);
    }
    std::memcpy(dst, last, 11);
}

// Edit-mode text of a mode value masked with 0x7F; nullptr for a value the
// table does not hold (the column stays blank).
const char *modeText(uint32_t v) {
    if (v == 0x1 || v == 0x2) return "AA/V";
    // One low bit alone gives AA/V above; both together, or one with a higher bit, have no text: 3
    // and 5 give nullptr.
    if (v == 0 || (v & 0x3u) != 0 || (v & ~0x7Fu) != 0) return nullptr;
    static const char *const kText[8] = {"NONE", "V   ", "A   ", "B   ", "A2  ", "A2/V", "AA  ", "AA/V"};
    // Bits 2 to 4 form the index: 0x0C gives 3, "B   ", and 0x14 gives 5, "A2/V". With just bit 5
    // or 6 set the index is 0, "NONE".
    return kText[(v >> 2) & 0x7u];
}

void putMode(char *col, uint32_t v) {
    const char *t = modeText(v);
    if (t != nullptr) std::memcpy(col, t, 4);
}

// The audio field: "AUD" with the A3 / A4 marks.
void putAudio(TAG_LM_FIELD_AUDIO_CMX *a, uint32_t mode) {
    const bool a3 = (mode & (1u << 5)) != 0, a4 = (mode & (1u << 6)) != 0, assy = (mode & 0x3u) != 0;
    if (!assy && !a3 && !a4) return;
    put(a->id, "AUD");
    // Mode 0x60, or a set low bit, marks 3 and 4 in their own columns. A single channel goes in
    // the first column whichever it is, so 0x40 puts '4' in A3.
    if ((a3 && a4) || assy) {
        a->A3[0] = '3';
        a->A4[0] = '4';
    } else {
        a->A3[0] = a4 ? '4' : '3';
    }
}

void putReel(char *col, const char *reel, LM_INFO_CMX *pInfo) {
    if (lm_reelNameCnvDump(col, reel, pInfo) != 0 && s_write != nullptr) s_write->noReelCode = true;
}

// Position plus a duration in fields.
int32_t addPos(int32_t pos, uint8_t type, int32_t dur) {
    TCPOS p{}, r{};
    TCDUR d{};
    TcSetPosData(&p, pos, type);
    TcSetDurData(&d, dur, type);
    if (TcAddPosDur(&r, &p, &d) < 0) {
        std::fprintf(stderr, "[lm_dumpEDL_CMX] time %d + %d leaves the dial; kept\n", static_cast<int>(pos),
                     static_cast<int>(dur));
        return pos;
    }
    return r.tcfield;
}

int writeLine(FILE *fp, const void *p, size_t n) {
    std::fwrite(p, 1, n, fp);
    lm_out_cmx_Term(fp);
    noteWrite(fp);
    return 0;
}

// The split delay of an edit: the multi-split representative, else the
// split block's split-in.
int32_t splitDelay(lm_edit_data *pListHead, lm_edit_data *pHeadEdit) {
    const int32_t r = lm_getReprOfMultiSplit(pListHead, pHeadEdit);
    if (r != 0) return r;
    const lm_split *sp = reinterpret_cast<const lm_split *>(lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_SPLIT));
    return sp != nullptr ? sp->splitInpoint : 0;
}

int32_t playerDelay(int32_t d, int8_t flag, int32_t speed) {
    if (flag == 0) return d;
    // Speed counts in thousandths: 30 at 500 gives 15, and -15 at 500 gives -7, as the division
    // drops the fraction. The 64-bit product keeps a long delay from overflowing first.
    return static_cast<int32_t>(static_cast<int64_t>(d) * speed / 1000);
}

int splitLine(FILE *fp, int32_t d, const lm_basis *b) {
    if (d == 0) return 0;
    TAG_LM_FIELD_SPLIT_CMX s;
    std::memset(&s, ' ', sizeof s);
    put(s.id, "SPLIT:");
    const bool audioBased = (b->bitArray & LM_BIT_AUDIO_BASE) != 0;
    // The sign and the edit's base together name the delayed side: 10 is an audio delay on a
    // video-based edit and a video delay on an audio-based one, and -10 swaps the two. The time
    // itself is then written without a sign.
    put(s.channel, (d >= 0) != audioBased ? "AUDIO DELAY=" : "VIDEO DELAY=");
    tcText(s.inpoint, d < 0 ? -d : d, b->tcType, true);
    return writeLine(fp, &s, sizeof s);
}

// The common part of an event line.
void eventLine(TAG_LM_FIELD_XSOURCE_CMX *x, const lm_basis *b, const char *reel, LM_INFO_CMX *pInfo,
               int32_t playIn, uint8_t playType, int32_t recIn, int32_t recOut) {
    std::memset(x, ' ', sizeof *x);
    char tmp[16];
    std::snprintf(tmp, sizeof tmp, "%.3u", static_cast<unsigned>(b->editNumber % 1000));
    std::memcpy(x->id, tmp, 3);
    putReel(x->reelname, reel, pInfo);
    putMode(x->editMode1, b->editMode & 0x7Fu);
    tcText(x->playInPoint, playIn, playType, false);
    // The play-out is derived, as play-in plus the recorder length: play-in 100 with recorder 500
    // to 560 gives 160.
    tcText(x->playOutPoint, addPos(playIn, playType, lm_subpospos_tcfield(recOut, recIn, b->tcType)), playType,
           false);
    tcText(x->recorderInPoint, recIn, b->tcType, false);
    tcText(x->recorderOutPoint, recOut, b->tcType, false);
    putAudio(reinterpret_cast<TAG_LM_FIELD_AUDIO_CMX *>(x->audio), b->editMode);
}

}  // namespace

int lm_out_cmx_Term(FILE *fp) {
    std::fwrite(gcLineTerminatorCMX, 1, sizeof gcLineTerminatorCMX, fp);
    return 0;
}

int lm_out_cmx_Title(FILE *fp, lm_edit_data *pListHead) {
    (void)pListHead;
    static const char kTitle[] = "TITLE: TARQ EDITING CONTROL SOFTWARE";
    std::fwrite(kTitle, 1, sizeof kTitle - 1, fp);
    for (int i = 0; i < 3; i++) lm_out_cmx_Term(fp);
    noteWrite(fp);
    return 0;
}

int lm_out_cmx_TimeCode(FILE *fp, uint8_t tcTypeRecorder, uint8_t tcTypeTarget, int bInit) {
    uint8_t type = tcTypeRecorder;
    if (bInit == 0) {
        type = tcTypeTarget;
        if (type == outTcType) return 0;
    }
    // Types other than 1 and 2 have no FCM text but are still remembered, so the sequence 2, 3, 2
    // announces DROP FRAME twice.
    outTcType = type;
    const char *t = type == 2 ? "FCM: DROP FRAME" : type == 1 ? "FCM: NON-DROP FRAME" : nullptr;
    if (t != nullptr) writeLine(fp, t, std::strlen(t));
    return 0;
}

int lm_out_cmx_Split(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit) {
    const lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 0;
    lm_split sp;
    std::memcpy(&sp, pSrcBlock, sizeof sp);
    return splitLine(fp, sp.splitInpoint, b);
}

int32_t lm_getReprOfMultiSplit(lm_edit_data *pListHead, lm_edit_data *pHeadEdit) {
    const lm_basis *b = basisOf(pListHead, pHeadEdit);
    const uint8_t *blk = lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_MULTI_IN);
    if (b == nullptr || blk == nullptr) return 0;
    lm_multi_in m;
    std::memcpy(&m, blk, sizeof m);
    bool any = false, negative = false;
    int32_t most = 0, largest = 0;
    for (int ch = 0; ch < 4; ch++) {
        if ((b->editMode & (1u << (3 + ch))) == 0) continue;
        const int32_t v = m.audiosplitInpoint[ch];
        // The first selected channel seeds both extremes; otherwise the starting zero would beat a
        // smallest value of 5.
        if (!any || v < most) most = v;
        if (!any || v > largest) largest = v;
        any = true;
        if (v < 0) negative = true;
    }
    if (!any) return 0;
    // One negative delay among the selected channels switches from the largest to the smallest: 5
    // and 12 give 12, but 5, -3 and 12 give -3.
    return negative ? most : largest;
}

int lm_out_cmx_MultiSplit(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit) {
    const lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 0;
    return splitLine(fp, lm_getReprOfMultiSplit(pListHead, pHeadEdit), b);
}

int lm_out_cmx_ARow(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                    LM_INFO_CMX *pInfoCmx) {
    const lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 0;
    lm_aroll a;
    std::memcpy(&a, pSrcBlock, sizeof a);
    const char *reel = reinterpret_cast<const lm_aroll *>(pSrcBlock)->t.reelName;
    TAG_LM_FIELD_XSOURCE_CMX x;
    eventLine(&x, b, reel, pInfoCmx, a.arollTimeInpoint, a.arollTcType, a.recorderTimeInpoint, a.recorderTimeOutpoint);
    if (b->effectType == 6)
        put(x.editType, "K B");
    else
        put(x.editType, "C");
    // The FCM line has to reach the file before the event line whose player times it describes.
    lm_out_cmx_TimeCode(fp, 0, a.arollTcType, 0);

    const int32_t d = splitDelay(pListHead, pHeadEdit);
    const int32_t dp = playerDelay(d, a.arollSpeedFlag, a.arollSpeed);
    const bool audioBased = (b->bitArray & LM_BIT_AUDIO_BASE) != 0;
    auto delay = [&](TAG_LM_FIELD_XSOURCE_CMX &l) {
        // Out-points stay where they are, so the line changes length: recorder 500 to 560 with d =
        // 10 becomes 510 to 560.
        tcText(l.recorderInPoint, addPos(a.recorderTimeInpoint, b->tcType, d), b->tcType, false);
        tcText(l.playInPoint, addPos(a.arollTimeInpoint, a.arollTcType, dp), a.arollTcType, false);
    };
    if (d != 0 && b->effectType == 1) {
        // A split cut: a video line and an audio line, the later one delayed.
        TAG_LM_FIELD_XSOURCE_CMX video = x, audio = x;
        put(video.editMode1, "V   ");
        if ((b->editMode & 0x78u) != 0) {
            // putMode leaves the column alone when a value has no text, so the copied text is
            // blanked first. Mode 0x0C gives "V   " on the video line and "A   " on the audio
            // line.
            std::memset(audio.editMode1, ' ', 4);
            putMode(audio.editMode1, b->editMode & 0x78u);
        }
        delay(audioBased ? video : audio);
        // The line with the earlier recorder in-point leads: on a video-based edit d = 10 starts
        // the audio later, so video goes first, and d = -10 reverses that.
        const bool videoFirst = audioBased ? d < 0 : d > 0;
        writeLine(fp, videoFirst ? &video : &audio, sizeof x);
        writeLine(fp, videoFirst ? &audio : &video, sizeof x);
        return 0;
    }
    // Mixes, wipes and keys with a split move the audio-based edit's in-points;
    // every other edit is written as without a split.
    if (d != 0 && b->effectType >= 2 && b->effectType <= 6 && audioBased) delay(x);
    writeLine(fp, &x, sizeof x);
    return 0;
}

int lm_out_cmx_BRow(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                    LM_INFO_CMX *pInfoCmx) {
    const lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 0;
    // A plain cut is complete with its A row; a cut with a split block gets a second line here.
    if (b->effectType == 1 && lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_SPLIT) == nullptr) return 0;
    lm_broll r;
    std::memcpy(&r, pSrcBlock, sizeof r);
    const char *reel = reinterpret_cast<const lm_broll *>(pSrcBlock)->t.reelName;
    TAG_LM_FIELD_XSOURCE_CMX xl;
    eventLine(&xl, b, reel, pInfoCmx, r.brollTimeInpoint, r.brollTcType, r.recorderTimeInpoint,
              r.recorderTimeOutpoint);
    // The Y layout is laid over the same record, so the columns eventLine filled are kept and one
    // record is written.
    TAG_LM_FIELD_YSOURCE_CMX *y = reinterpret_cast<TAG_LM_FIELD_YSOURCE_CMX *>(&xl);
    // Half the rate is printed, held to three digits: 60 and 61 both give 030, and 2400 gives 999.
    int32_t n = b->transitionRate / 2;
    if (n > 999) n = 999;
    if (n < 0) n = 0;
    char num[8];
    std::snprintf(num, sizeof num, "%.3d", static_cast<int>(n));
    switch (b->effectType) {
        case 1:
            put(y->editType, "C");
            break;
        case 6:
            put(y->editType, "K");
            put(y->transition, "000");
            break;
        case 3: {
            put(y->editType, "W");
            char pat[8];
            std::snprintf(pat, sizeof pat, "%.3x", static_cast<unsigned>(b->wipePatternNumber & 0xFFFu));
            std::memcpy(y->pattern, pat, 3);
            put(y->transition, num);
            break;
        }
        default:
            put(y->editType, "D");
            put(y->transition, num);
            break;
    }
    lm_out_cmx_TimeCode(fp, 0, r.brollTcType, 0);
    const int32_t d = splitDelay(pListHead, pHeadEdit);
    // In this row just an audio-based key is shifted; the A row shifts audio-based effects 2 to 6.
    if (d != 0 && b->effectType == 6 && (b->bitArray & LM_BIT_AUDIO_BASE) != 0) {
        tcText(xl.recorderInPoint, addPos(r.recorderTimeInpoint, b->tcType, d), b->tcType, false);
        tcText(xl.playInPoint,
               addPos(r.brollTimeInpoint, r.brollTcType, playerDelay(d, r.brollSpeedFlag, r.brollSpeed)),
               r.brollTcType, false);
    }
    writeLine(fp, &xl, sizeof xl);
    return 0;
}

namespace {

// Both edits are looked up from the head of the list; their positions give
// the number of edits written, none when the end edit comes before the start
// edit (the title and FCM lines are written all the same).
int cmxRange(lm_edit_data *pEDL, int startEdit, int endEdit, uint32_t *startCell, int32_t *count) {
    // Edit numbers are searched as 16-bit values; without this check 0x10001 would be cut down to
    // edit 1.
    if (pEDL == nullptr || startEdit < 0 || startEdit > 0xFFFF || endEdit < 0 || endEdit > 0xFFFF) return -1;
    const uint32_t head = reinterpret_cast<const lm_list_info *>(pEDL)->listHead;
    if (head == 0) return -1;
    // Both searches start with the head and position 0, so the two positions share one origin: 4
    // and 6 give a count of 3.
    uint32_t s = head, e = head;
    int32_t sPos = 0, ePos = 0;
    if (lm_searchByEditNo(pEDL, static_cast<uint16_t>(startEdit), &s, &sPos) != 0) return -1;
    if (lm_searchByEditNo(pEDL, static_cast<uint16_t>(endEdit), &e, &ePos) != 0) return -1;
    *startCell = s;
    *count = ePos >= sPos ? ePos - sPos + 1 : 0;
    return 0;
}

int dumpCmx(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *aliasTable) {
    uint32_t startCell = 0;
    int32_t count = 0;
    if (cmxRange(pEDL, startEdit, endEdit, &startCell, &count) != 0) return -1;
    if (fp == nullptr) return LM_ERR_FILE;
    const lm_list_info *info = reinterpret_cast<const lm_list_info *>(pEDL);

    // table points into this vector, so it must stay alive and keep its size until the last row is
    // written.
    std::vector<const char *> slots(LM_CMX_REEL_MAX, nullptr);
    LM_INFO_CMX table{};
    table.tblReelName = slots.data();
    int numeric = 0;
    gAliasEnable = 0;
    if (aliasTable != nullptr) {
        gAliasEnable = 1;
        lm_initAliasTable(pEDL, startCell, count, aliasTable);
    }
    lm_setReelNameTable(pEDL, slots.data(), startCell, count, &numeric);
    table.iNumOfReelNum = static_cast<uint16_t>(numeric);

    CmxWrite state;
    s_write = &state;
    // An error flag left on the stream from earlier use would otherwise count as a failure of this
    // list.
    std::clearerr(fp);
    lm_out_cmx_Title(fp, pEDL);
    const lm_basis *first = basisOf(pEDL, &pEDL[startCell]);
    lm_out_cmx_TimeCode(fp, first != nullptr ? first->tcType : 0, 0, 1);
    uint32_t c = startCell;
    for (int32_t k = 0; k < count && c != 0 && c < info->EDLsize && !state.failed; k++, c = pEDL[c].nextEDIT) {
        lm_edit_data *edit = &pEDL[c];
        const lm_basis *b = basisOf(pEDL, edit);
        uint8_t *aroll = lm_GetBlockInEdit(pEDL, edit, LM_BLK_AROLL);
        // A skipped edit still uses up one of count, which was measured in list positions. Numbers
        // from 1000 up do not fit the three-digit column.
        if (b == nullptr || b->editNumber >= 1000 || (b->editMode & 0x7Fu) == 0 || aroll == nullptr) continue;
        uint8_t *split = lm_GetBlockInEdit(pEDL, edit, LM_BLK_SPLIT);
        uint8_t *multi = lm_GetBlockInEdit(pEDL, edit, LM_BLK_MULTI_IN);
        uint8_t *broll = lm_GetBlockInEdit(pEDL, edit, LM_BLK_BROLL);
        if (split != nullptr) lm_out_cmx_Split(fp, split, pEDL, edit);
        if (multi != nullptr) lm_out_cmx_MultiSplit(fp, multi, pEDL, edit);
        lm_out_cmx_ARow(fp, aroll, pEDL, edit, &table);
        if (broll != nullptr) lm_out_cmx_BRow(fp, broll, pEDL, edit, &table);
    }
    // Cleared before state goes out of scope, so a later row call cannot write through a dead
    // pointer.
    s_write = nullptr;
    // Buffered bytes may fail only when they are flushed, so the flush is part of the check.
    if (std::fflush(fp) != 0 || std::ferror(fp) != 0 || state.failed) {
        std::fprintf(stderr, "[lm_dumpEDL_CMX] write failed: file not written\n");
        return LM_ERR_FILE;
    }
    if (state.noReelCode) {
        std::fprintf(stderr, "[lm_dumpEDL_CMX] more reels than CMX reel numbers: list not written whole\n");
        return -1;
    }
    return 0;
}

}  // namespace

int lm_dumpEDL_CMX(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit) {
    return dumpCmx(pEDL, fp, startEdit, endEdit, nullptr);
}

int lm_dumpEDL_CMX_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable) {
    // In dumpCmx a null table means the plain list, so a caller who asked for aliases is refused
    // here.
    if (p_reelAliasTable == nullptr) return -1;
    return dumpCmx(pEDL, fp, startEdit, endEdit, p_reelAliasTable);
}
