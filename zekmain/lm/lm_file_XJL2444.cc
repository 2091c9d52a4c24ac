// The 2444 dialect writer: the extended list cut down to what that edit
// controller reads — 99-column source lines with three-digit edit numbers,
// reels as four-digit reel codes, four audio channels, and no timecode-module,
// extra-channel, pre-read, split or speed lines.
#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"

// Writes a range of edits to an open file, working from cells that hold typed blocks. The public
// dump calls share one walk, which collects the reel names, writes the header, and then writes
// notes, rows and GPI lines for each accepted edit, with the tail last. Block types in a cell pick
// their row writers, mostly from this table, and a writer overlays its fields on a blank line. The
// reel table belongs to the walk and is handed down, but gOutputInPrinters and gAliasEnable are
// globals, so two dumps must not run at once.
const TAG_LM_OUT_EXTRA2444 lmOut2444[LM_OUT2444_ROWS] = {
    {"Basic", 0x1000, nullptr},
    {"     ", 0x3000, lm_NoteExtraOut2444},
    {"A Row", 0x2000, lm_ARowExtraOut2444},
    {"B Row", 0x2100, lm_BRowExtraOut2444},
    {"C Row", 0x2200, lm_CRowExtraOut2444},
    {"Audio", 0x2300, lm_AudioExtraOut2444},
    {"K1 Fill", 0x2500, lm_KFillExtraOut2444},
    {"K2 Fill", 0x2501, lm_KFillExtraOut2444},
    {"K3 Fill", 0x2502, lm_KFillExtraOut2444},
    {"K4 Fill", 0x2503, lm_KFillExtraOut2444},
    {"K1 Source", 0x2600, lm_KSourceExtraOut2444},
    {"K2 Source", 0x2601, lm_KSourceExtraOut2444},
    {"K3 Source", 0x2602, lm_KSourceExtraOut2444},
    {"K4 Source", 0x2603, lm_KSourceExtraOut2444},
};

namespace {

constexpr size_t kWritten = 98;  // columns 1-98 of the 99-column source lines

const char kTitle2444[] = "EDT  REL   MODE  TYP P S   T     P-VTR IN    P-VTR OUT   R-VTR IN    R-VTR OUT";
static_assert(sizeof(kTitle2444) - 1 == 78, "TITLE line is 78 characters");

// Copies the text without its terminating zero, so blanks already in the line stay behind a short
// text. Nothing checks the length against the field, so the caller must pick a text that fits.
void put(char *col, const char *text) { std::memcpy(col, text, std::strlen(text)); }

// The result can be null: the row writers then return 1 with no output, and the walk drops the
// edit through qualifies.
lm_basis *basisOf(lm_edit_data *pList, lm_edit_data *pHead) {
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pList, pHead, LM_BLK_BASIS));
}

// Fields shared by the X, Y and Z lines.
void putCommon(char *line, const lm_basis *b, const char *reel, LM_INFO_XJL2444 *pInfo) {
    // The X layout is laid over Y and Z lines too, so id, reelname and editMode1 must sit at the
    // same columns in all three structs.
    TAG_LM_FIELD_XSOURCE2444 *x = reinterpret_cast<TAG_LM_FIELD_XSOURCE2444 *>(line);
    char tmp[16];
    // Pads to three digits, so edit 7 becomes 007. A number of 1000 would be cut to 100 by the
    // three-byte copy; qualifies keeps such edits out of the walk.
    std::snprintf(tmp, sizeof(tmp), "%.3u", static_cast<unsigned>(b->editNumber));
    std::memcpy(x->id, tmp, 3);
    // The table keeps the pointer: it must be the block's own name.
    lm_reelNameCnvDump_Xjl2444(x->reelname, reel, pInfo);
    lm_x1_editMode1(x->editMode1, b->editMode);
    // Bits 5 and 6 land in columns 95-96 and 97-98, the last four of the kWritten columns.
    if ((b->editMode & (1u << 5)) != 0) put(line + 94, "A3");
    if ((b->editMode & (1u << 6)) != 0) put(line + 96, "A4");
}

// Position plus a duration; false (logged) when the sum leaves the dial.
bool addField(int32_t *out, int32_t pos, uint8_t posType, int32_t dur, const char *who, const lm_basis *b) {
    TCPOS p{}, r{};
    TCDUR d{};
    TcSetPosData(&p, pos, posType);
    TcSetDurData(&d, dur, posType);
    // The caller's value is replaced only after the sum has succeeded; on failure it keeps what it
    // had.
    if (TcAddPosDur(&r, &p, &d) < 0) {
        std::fprintf(stderr, "[%s] edit %u: time out of range, line not written\n", who,
                     static_cast<unsigned>(b->editNumber));
        return false;
    }
    *out = r.tcfield;
    return true;
}

// The split shift of a source: S scaled by a variable speed.
int32_t scaledSplit(int32_t s, int8_t speedFlag, int32_t speed) {
    // A speed of 1000 leaves S unchanged, and 60 at speed 500 gives 60 * 500 / 1000 = 30. The
    // product is taken in 64 bits because split times speed can pass the 32-bit range. The
    // division drops the fraction toward zero.
    if (speedFlag > 0) return static_cast<int32_t>(static_cast<int64_t>(s) * speed / 1000);
    return s;
}

// Reduces the line writer's result to the row convention: -1 for a failed write, 1 otherwise.
int writeSourceLine(FILE *fp, const char *line) { return lm_x1_writeLine(fp, line, kWritten) < 0 ? -1 : 1; }

}  // namespace

// ------------------------------------------------------------ source rows

int lm_ARowExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                        LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)bAudio;
    lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    lm_aroll a;
    std::memcpy(&a, pSrcBlock, sizeof(a));
    char line[sizeof(TAG_LM_FIELD_XSOURCE2444) + 1];
    std::memset(line, ' ', sizeof(line));
    TAG_LM_FIELD_XSOURCE2444 *x = reinterpret_cast<TAG_LM_FIELD_XSOURCE2444 *>(line);
    // The name is passed from the source block, not from the copy in a: that copy ends with this
    // call, while the table still holds the pointer for later lines.
    putCommon(line, b, reinterpret_cast<lm_aroll *>(pSrcBlock)->t.reelName, pInfoXjl2444);
    // Effect type 7 takes the key path: the type field reads KB or KBF, the pattern is 99, and the
    // recorder times come from the basis instead of the A roll.
    const bool key = b->effectType == 7;
    if (b->effectType == 6)
        put(x->editType, "FM");
    else if (key)
        put(x->editType, (b->key_type == 11 || b->key_type == 5) ? "KBF" : "KB");
    else
        put(x->editType, "C");
    if (key) put(x->pattern, "99");

    const int32_t s = lm_representativeSplit(pListHead, pHeadEdit);
    // When an edit with a split is written video based, three values change together: the printed
    // sign is reversed, play in moves by the scaled split, and recorder in moves by S itself. With
    // S = 10 and an active speed of 500, the sign is '-', play in moves by 5 and recorder in by
    // 10. The out points take no part in this.
    const bool change = s != 0 && lm_bChangeAudioToVideo(pListHead, pHeadEdit) == 1;
    if (s != 0) {
        char sign = s < 0 ? '-' : '+';
        if (change) sign = sign == '-' ? '+' : '-';
        x->split[0] = sign;
        lm_x1_durText(x->split + 1, s, b->tcType);
    }
    int32_t playIn = a.arollTimeInpoint;
    int32_t recIn = key ? b->inpoint : a.recorderTimeInpoint;
    if (change) {
        // Each sum uses the timecode type of its own field, since source and recorder may count
        // differently. If either sum fails, the row is dropped before anything is written.
        if (!addField(&playIn, playIn, a.arollTcType, scaledSplit(s, a.arollSpeedFlag, a.arollSpeed),
                      "lm_ARowExtraOut2444", b) ||
            !addField(&recIn, recIn, b->tcType, s, "lm_ARowExtraOut2444", b))
            return -1;
    }
    int32_t playOut = a.arollTimeOutpoint;
    // Key type 11 moves play out by an extension computed from transition rate and speed, while
    // recorder out stays at the basis outpoint. A negative speed flag is turned into 0 first,
    // because the cast to uint8_t would make 255 out of -1.
    if (key && b->key_type == 11) {
        const int8_t flag = a.arollSpeedFlag > 0 ? a.arollSpeedFlag : 0;
        const int32_t ext = lm_keyOutExtension(b->transitionRate, static_cast<uint8_t>(flag), a.arollSpeed);
        if (!addField(&playOut, playOut, a.arollTcType, ext, "lm_ARowExtraOut2444", b)) return 0;
    }
    lm_x1_posText(x->playInPoint, playIn, a.arollTcType);
    lm_x1_posText(x->playOutPoint, playOut, a.arollTcType);
    lm_x1_posText(x->recorderInPoint, recIn, b->tcType);
    lm_x1_posText(x->recorderOutPoint, key ? b->outpoint : a.recorderTimeOutpoint, b->tcType);
    lm_x1_slowSpeed(x->slowSpeed + 1, a.arollSpeedFlag, a.arollSpeed);
    return writeSourceLine(fp, line);
}

// Only the reel, number and channel fields are filled here; the remaining Y fields are left to
// lm_x1_yRollFields, which gets both the basis and the B roll. No split shift is applied in this
// function.
int lm_BRowExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                        LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)bAudio;
    lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    lm_broll r;
    std::memcpy(&r, pSrcBlock, sizeof(r));
    char line[sizeof(TAG_LM_FIELD_YSOURCE2444) + 1];
    std::memset(line, ' ', sizeof(line));
    TAG_LM_FIELD_YSOURCE2444 *y = reinterpret_cast<TAG_LM_FIELD_YSOURCE2444 *>(line);
    putCommon(line, b, reinterpret_cast<lm_broll *>(pSrcBlock)->t.reelName, pInfoXjl2444);
    lm_x1_yRollFields(y->editType, y->pattern, y->transition, y->playInPoint, y->slowSpeed, b, r);
    return writeSourceLine(fp, line);
}

// Applies the same split shift as the A row, but takes the recorder times from the basis in every
// case and does not print the split itself. The shift is worked out again here, so a change to the
// rule in one row has to be made in the other.
int lm_CRowExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                        LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)bAudio;
    lm_basis *b = basisOf(pListHead, pHeadEdit);
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    lm_croll c;
    std::memcpy(&c, pSrcBlock, sizeof(c));
    char line[sizeof(TAG_LM_FIELD_ZSOURCE2444) + 1];
    std::memset(line, ' ', sizeof(line));
    TAG_LM_FIELD_ZSOURCE2444 *z = reinterpret_cast<TAG_LM_FIELD_ZSOURCE2444 *>(line);
    putCommon(line, b, reinterpret_cast<lm_croll *>(pSrcBlock)->t.reelName, pInfoXjl2444);
    const int32_t s = lm_representativeSplit(pListHead, pHeadEdit);
    const bool change = s != 0 && lm_bChangeAudioToVideo(pListHead, pHeadEdit) == 1;
    int32_t playIn = c.crollTimeInpoint;
    int32_t recIn = b->inpoint;
    if (change) {
        if (!addField(&playIn, playIn, c.crollTcType, scaledSplit(s, c.crollSpeedFlag, c.crollSpeed),
                      "lm_CRowExtraOut2444", b) ||
            !addField(&recIn, recIn, b->tcType, s, "lm_CRowExtraOut2444", b))
            return -1;
    }
    lm_x1_posText(z->playInPoint, playIn, c.crollTcType);
    lm_x1_posText(z->playOutPoint, c.crollTimeOutpoint, c.crollTcType);
    lm_x1_posText(z->recorderInPoint, recIn, b->tcType);
    lm_x1_posText(z->recorderOutPoint, b->outpoint, b->tcType);
    lm_x1_slowSpeed(z->slowSpeed + 1, c.crollSpeedFlag, c.crollSpeed);
    return writeSourceLine(fp, line);
}

int lm_AudioExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                         LM_INFO_XJL2444 *pInfoXjl2444) {
    // A nonzero flag suppresses the row, and a null pointer counts as zero. Otherwise the audio
    // block is read as an lm_croll, so it must have that layout.
    if (bAudio != nullptr && *bAudio != 0) return 1;
    return lm_CRowExtraOut2444(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, pInfoXjl2444);
}

// Adapter that drops the reel table, so that the shared note writer fits the function type of
// lmOut2444.
int lm_NoteExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                        LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)pInfoXjl2444;
    return lm_NoteExtraOut(fp, pSrcBlock, pListHead, pHeadEdit, bAudio);
}

// Key fill blocks have table entries but yield no line; 1 is also what the other writers return
// when they have no block to work on.
int lm_KFillExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio,
                         LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)fp, (void)pSrcBlock, (void)pListHead, (void)pHeadEdit, (void)bAudio, (void)pInfoXjl2444;
    return 1;
}

// Same as the key fill: the block is accepted and passed over without output.
int lm_KSourceExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit,
                           int *bAudio, LM_INFO_XJL2444 *pInfoXjl2444) {
    (void)fp, (void)pSrcBlock, (void)pListHead, (void)pHeadEdit, (void)bAudio, (void)pInfoXjl2444;
    return 1;
}

// ------------------------------------------------------------ fixed lines

int lm_WriteTitleOfExtra2444(lm_basis *pBasisBlock, FILE *fp) {
    (void)pBasisBlock;
    if (lm_x1_write(fp, kTitle2444, sizeof(kTitle2444) - 1) != 0) return -1;
    lm_line_terminate(fp);
    // The zero byte that ends the title goes to files only, not to printer output. It is the byte
    // lm_GetNextReadingPos scans for.
    if (gOutputInPrinters == 0 && lm_x1_write(fp, gcEditTerminator, 1) != 0) return -1;
    // Catches a failed line end as well, because the result of lm_line_terminate is not looked at.
    if (std::ferror(fp) != 0) return -1;
    lm_WriteCutOffLine(fp, 0);
    return 1;
}

namespace {

// MASTER (29 columns, reel at 22) and RECORDER (22 columns, reel at 15) lines.
int reelLine(FILE *fp, const char *label, size_t width, size_t reelCol, const char *reel, LM_INFO_XJL2444 *pInfo) {
    // Columns count from 1, so reelCol 22 is index 21. In both lines the reel takes the last 8
    // columns: 22 to 29 of 29, and 15 to 22 of 22. The buffer must stay larger than the widest
    // line.
    char line[32];
    std::memset(line, ' ', sizeof(line));
    put(line, label);
    lm_reelNameCnvDump_Xjl2444(line + reelCol - 1, reel, pInfo);
    return lm_x1_writeLine(fp, line, width) < 0 ? -1 : 1;
}

}  // namespace

int lm_WriteMasterOfExtra2444(lm_basis *pFirstEditBasisBlock, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444) {
    if (pFirstEditBasisBlock == nullptr) return -1;
    return reelLine(fp, "MASTER RECORDER REEL", 29, 22, pFirstEditBasisBlock->reelName, pInfoXjl2444);
}

// The given name goes to the reel conversion as a pointer, so it has to stay valid as long as the
// reel table is in use.
int lm_WriteMasterOfExtra2444_Rreel(const char *p_recordReelName, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444) {
    if (p_recordReelName == nullptr) return -1;
    return reelLine(fp, "MASTER RECORDER REEL", 29, 22, p_recordReelName, pInfoXjl2444);
}

int lm_WriteRecorderOfExtra2444(lm_basis *pBasisBlock, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444) {
    if (pBasisBlock == nullptr) return -1;
    return reelLine(fp, "RECORDER REEL", 22, 15, pBasisBlock->reelName, pInfoXjl2444);
}

// ------------------------------------------------------------ dispatchers

int lm_WriteCellToExtra2444(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, lm_edit_data *pListHead, int *bAudio,
                            FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444) {
    if (pHeadEdit == nullptr || pEDL == nullptr) return 1;
    for (uint32_t slot = 0; slot < LM_CELL_SLOTS; slot++) {
        const uint16_t t = pEDL->blockType[slot];
        // Note blocks are passed over because the walk writes notes through lm_WriteNotesToExtra
        // ahead of the rows.
        if (t >= LM_BLK_NOTE && t <= LM_BLK_NOTE + 0x3F) continue;
        FN_LM_WRITETOEXTRA2444 w = nullptr;
        // C roll types form a range, whereas the table holds single values, so the range is tested
        // first and the table is searched only for other types.
        if (t >= LM_BLK_CROLL && t <= LM_BLK_CROLL + 0x48) {
            w = lm_CRowExtraOut2444;
        } else {
            for (const TAG_LM_OUT_EXTRA2444 &row : lmOut2444)
                if (row.blockType == t) w = row.fpWriteOut;
        }
        // Row results are not looked at: a row that could not be computed is
        // left out and the next one follows. Write errors show on the file.
        if (w != nullptr) w(fp, pEDL->block[slot], pListHead, pHeadEdit, bAudio, pInfoXjl2444);
    }
    return 1;
}

int lm_GPIExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                       LM_INFO_XJL2444 *pInfoXjl2444) {
    // The style carries the reel table pointer and lives only for the length of this call.
    const LM_GPI_STYLE st{pInfoXjl2444};
    return lm_gpiPlainOut(fp, pSrcBlock, pListHead, pHeadEdit, port, &st);
}

int lm_ExtendGPIExtraOut2444(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                             LM_INFO_XJL2444 *pInfoXjl2444) {
    const LM_GPI_STYLE st{pInfoXjl2444};
    return lm_gpiExtendOut(fp, pSrcBlock, pListHead, pHeadEdit, port, &st);
}

int lm_WriteGPIToExtra2444(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp, LM_INFO_XJL2444 *pInfoXjl2444) {
    const LM_GPI_STYLE st{pInfoXjl2444};
    return lm_gpiAllOut(pHeadEdit, pEDL, fp, &st);
}

// ------------------------------------------------------------ the walk

namespace {

// The walk compares against Alias alone; a given record reel is recognised by its non-null
// pointer.
enum class Variant { Plain, Rreel, Alias };

// An edit the 2444 controller can take: basis and A roll, a recorded
// channel among V and A1-A4 (or an assemble), a three-digit number.
bool qualifies(lm_edit_data *pEDL, lm_edit_data *edit, const lm_basis *b) {
    if (b == nullptr || lm_GetBlockInEdit(pEDL, edit, LM_BLK_AROLL) == nullptr) return false;
    // The mask covers bits 7 to 18, and an edit needs at least one bit outside it. An editMode of
    // 0x80 (bit 7 alone) is refused, while 0x20 (bit 5, printed as A3) passes.
    if ((b->editMode & ~(((1u << 12) - 1u) << 7)) == 0) return false;
    return b->editNumber <= 999;
}

int dump2444(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, Variant v, const char *reelGiven,
             const char *aliasTable) {
    uint32_t startCell = 0;
    int32_t count = 0;
    // The range is checked before the file, so a bad range returns -1 even when fp is null, and
    // nothing has been written at that point.
    if (lm_x1_findRange(pEDL, startEdit, endEdit, &startCell, &count) != 0) return -1;
    const lm_list_info *info = reinterpret_cast<const lm_list_info *>(pEDL);
    if (fp == nullptr) return LM_ERR_FILE;

    // Storage for the reel name pointers. The table only points into this vector, so the vector
    // must outlive every line written with the table, and it is filled before the first line
    // because the reel codes are looked up in it.
    std::vector<const char *> slots(LM_XJL2444_REEL_MAX, nullptr);
    LM_INFO_XJL2444 table{};
    table.tblReelName = slots.data();
    int numeric = 0;
    lm_setReelNameTable_Xjl2444(pEDL, slots.data(), startCell, count, &numeric);
    table.iNumOfReelNum = static_cast<uint16_t>(numeric);

    // Clears old error marks so that the later ferror tests report only this dump. Both globals
    // are set afresh too, so that an earlier printer or alias run does not carry over.
    std::clearerr(fp);
    gOutputInPrinters = 0;
    gAliasEnable = 0;
    if (v == Variant::Alias) {
        gAliasEnable = 1;
        lm_initAliasTable(pEDL, startCell, count, aliasTable);
    }
    if (lm_WriteHeaderOfExtra(nullptr, fp) < 0) return LM_ERR_FILE;

    bool firstWritten = false;
    char masterReel[9] = {};
    // At most 8 characters are copied into 9 zeroed bytes, which keeps the name terminated for the
    // strcmp below.
    if (reelGiven != nullptr) std::memcpy(masterReel, reelGiven, strnlen(reelGiven, 8));
    uint32_t lastDecision = 0;
    uint32_t c = startCell;
    // Link 0 ends the list, and a link at or beyond EDLsize stops the walk too. Edits refused by
    // qualifies still use up one of count.
    for (int32_t k = 0; k < count && c != 0 && c < info->EDLsize; k++, c = pEDL[c].nextEDIT) {
        lm_edit_data *edit = &pEDL[c];
        lm_basis *b = basisOf(pEDL, edit);
        if (!qualifies(pEDL, edit, b)) continue;
        int bAudio = 0;
        if (lm_WriteNotesToExtra(edit, pEDL, bAudio, fp) < 0) return LM_ERR_FILE;
        char reel[9] = {};
        std::memcpy(reel, b->reelName, 8);
        // Title, master and block lines wait for the first accepted edit, because without a given
        // reel the master name comes from that edit. A list with no accepted edit gets none of
        // them.
        if (!firstWritten) {
            firstWritten = true;
            if (reelGiven == nullptr) std::memcpy(masterReel, reel, sizeof(masterReel));
            if (lm_WriteTitleOfExtra2444(b, fp) < 0) return LM_ERR_FILE;
            const int m = reelGiven == nullptr ? lm_WriteMasterOfExtra2444(b, fp, &table)
                                               : lm_WriteMasterOfExtra2444_Rreel(reelGiven, fp, &table);
            if (m < 0 || lm_WriteBlockOfExtra(b, fp) < 0) return LM_ERR_FILE;
        }
        // Only edits recorded on a reel other than the master get a RECORDER line.
        if (std::strcmp(reel, masterReel) != 0 && lm_WriteRecorderOfExtra2444(b, fp, &table) < 0) return LM_ERR_FILE;
        // An audio-based edit written video based counts as video based; the
        // basis is put back after its decision line.
        uint32_t decision = b->bitArray & LM_BIT_AUDIO_BASE;
        if (decision != 0 && lm_bChangeAudioToVideo(pEDL, edit) == 1) decision = 0;
        // A decision line is written only on a change, and the start value 0 stands for video
        // based. For the sequence video, audio, audio, video, lines appear at the second and
        // fourth edit.
        if (decision != lastDecision) {
            const uint32_t saved = b->bitArray;
            b->bitArray = (saved & ~LM_BIT_AUDIO_BASE) | decision;
            const int r = lm_WriteDecisionOfExtra(b, fp);
            // Restored before the result is tested, so a write error does not leave the list
            // altered.
            b->bitArray = saved;
            if (r < 0) return LM_ERR_FILE;
            lastDecision = decision;
        }
        lm_WriteCellToExtra2444(edit, edit, pEDL, &bAudio, fp, &table);
        // The extra cells hang on extraEDIT and are then linked by nextEDIT. The step count ends
        // the loop even if the links form a circle.
        uint32_t steps = 0;
        for (uint32_t x = edit->extraEDIT; x != 0 && x < info->EDLsize && steps < info->EDLsize;
             x = pEDL[x].nextEDIT, steps++)
            lm_WriteCellToExtra2444(edit, &pEDL[x], pEDL, &bAudio, fp, &table);
        if (lm_WriteGPIToExtra2444(edit, pEDL, fp, &table) < 0 || std::ferror(fp) != 0) return LM_ERR_FILE;
    }
    // With no accepted edit and no given reel there is no master name, and the tail gets null
    // instead of an empty name.
    const char *tailReel = (firstWritten || reelGiven != nullptr) ? masterReel : nullptr;
    if (lm_WriteTailOfExtra(pEDL, startEdit, endEdit, tailReel, fp) < 0) return LM_ERR_FILE;
    // Buffered output may fail only when it is flushed, so success is reported after this test.
    // The file is left open for the caller.
    if (std::fflush(fp) != 0 || std::ferror(fp) != 0) {
        std::fprintf(stderr, "[lm_dumpEDL2444] the EDL file could not be written out\n");
        return LM_ERR_FILE;
    }
    return 0;
}

// Passes the result through unchanged and logs only LM_ERR_FILE with a real file; a null fp
// returns the same code without a message.
int report(int r, FILE *fp, const char *who) {
    if (r == LM_ERR_FILE && fp != nullptr) std::fprintf(stderr, "[%s] write failed: file not written\n", who);
    return r;
}

}  // namespace

int lm_dumpEDL2444(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit) {
    return report(dump2444(pEDL, fp, startEdit, endEdit, Variant::Plain, nullptr, nullptr), fp, "lm_dumpEDL2444");
}

// A null reel name is refused up front, because the walk would take it to mean that the first edit
// supplies the master reel.
int lm_dumpEDL2444_Rreel(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_recordReelName) {
    if (p_recordReelName == nullptr) return -1;
    return report(dump2444(pEDL, fp, startEdit, endEdit, Variant::Rreel, p_recordReelName, nullptr), fp,
                  "lm_dumpEDL2444_Rreel");
}

// The alias table is applied by lm_initAliasTable before the header is written, and the master
// reel comes from the first accepted edit.
int lm_dumpEDL2444_Alias(lm_edit_data *pEDL, FILE *fp, int startEdit, int endEdit, const char *p_reelAliasTable) {
    if (p_reelAliasTable == nullptr) return -1;
    return report(dump2444(pEDL, fp, startEdit, endEdit, Variant::Alias, nullptr, p_reelAliasTable), fp,
                  "lm_dumpEDL2444_Alias");
}
