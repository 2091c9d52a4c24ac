// Extended EDL row writers: source rows, splits, notes and GPI lines.
//
// Each row writer answers 1 when its lines were written (or nothing was
// due), 0 when a value could not be computed (nothing written) and -1 when
// the file refused a byte.
#include <cstdio>
#include <cstring>

#include "zekmain/PNL/timecode.h"
#include "zekmain/lm/lm.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_file_NKF6434_int.h"

// Turns the blocks of one edit into lines of a text EDL. This table pairs a block code with its
// row writer; "Basic" has a null writer, so test the pointer before a call. A row writer looks up
// the edit's basis block, overlays a field template on a blank line, fills in columns and hands
// the line to the checked writers. Writers share the bAudio flag: a roll row that carries the
// audio reel sets it, and the audio row is then skipped, so rolls must come before audio. GPI
// lines have their own entry point and do not pass through the table.
const TAG_LM_OUT_EXTRA lmOut[LM_OUT_ROWS] = {
    {"Basic", 0x1000, nullptr},
    {"     ", 0x3000, lm_NoteExtraOut},
    {"Split", 0x1100, lm_SplitExtraOut},
    {"MultiSplit", 0x1101, lm_SplitExtraOut},
    {"MultiSplit", 0x1102, lm_SplitExtraOut},
    {"A Row", 0x2000, lm_ARowExtraOut},
    {"B Row", 0x2100, lm_BRowExtraOut},
    {"C Row", 0x2200, lm_CRowExtraOut},
    {"Audio", 0x2300, lm_AudioExtraOut},
    {"K1 Fill", 0x2500, lm_KFillExtraOut},
    {"K2 Fill", 0x2501, lm_KFillExtraOut},
    {"K3 Fill", 0x2502, lm_KFillExtraOut},
    {"K4 Fill", 0x2503, lm_KFillExtraOut},
    {"K1 Source", 0x2600, lm_KSourceExtraOut},
    {"K2 Source", 0x2601, lm_KSourceExtraOut},
    {"K3 Source", 0x2602, lm_KSourceExtraOut},
    {"K4 Source", 0x2603, lm_KSourceExtraOut},
};

namespace {

// Bytes written for a source row. The line buffers are one byte longer and filled with blanks
// throughout, so they are not C strings and must be written by length.
constexpr int kRowLen = 132;

// Indexed by mode bits 2 to 4, where bit 2 is V, bit 3 is A1 and bit 4 is A2. Each text fits the
// five-character column.
const char *const kEditModeText[8] = {" A", "V    ", " A1  ", "VA1  ", "   A2", "V  A2", " A1A2", "VA1A2"};
const char *const kFieldText[4] = {"   ", "F21", "F12", "F22"};

// Gives a view into the edit's own block, not a copy, or null when the lookup gives null. T must
// fit the code passed in, as nothing here checks it.
template <typename T>
T *blockOf(lm_edit_data *pList, lm_edit_data *pHead, uint16_t code) {
    return reinterpret_cast<T *>(lm_GetBlockInEdit(pList, pHead, code));
}

// Copies without the terminating NUL so that the blanks after the text survive. The text must fit
// its column, as no width is passed in.
void put(char *col, const char *text) { std::memcpy(col, text, std::strlen(text)); }

// A reel of a block (8 bytes, maybe without NUL) as a C string.
void reelStr(char dst[9], const char *src) {
    // A full eight-character reel name has no room for a NUL, so the ninth byte of dst supplies
    // it.
    std::memcpy(dst, src, 8);
    dst[8] = '\0';
}

void putEditNumber(char *col, uint16_t editNumber) {
    char tmp[16];
    // Pads with zeros to the fixed width, so edit 7 becomes "0007".
    std::snprintf(tmp, sizeof(tmp), "%.4u", static_cast<unsigned>(editNumber));
    std::memcpy(col, tmp, 4);
}

}  // namespace

void lm_x1_editMode1(char *col, uint32_t mode) {
    // Bit 0 wins over bit 1, and either one hides the channel bits. With both clear, mode 0x14
    // shifted right by two gives 5, which selects "V  A2".
    if ((mode & 0x1u) != 0)
        put(col, "ASSY1");
    else if ((mode & 0x2u) != 0)
        put(col, "ASMBL");
    else
        put(col, kEditModeText[(mode >> 2) & 0x7u]);
}

namespace {

// editMode2 at column 95 and the A5-A8 pairs at column 111.
void putChannels(char *line, uint32_t mode) {
    // A3 and A4 are marked whatever the assembly bits say, while A5 to A8 are dropped when bit 0
    // or 1 is set. Bits 7 to 10 map to successive two-byte cells, so bit 8 puts "A6" at offset
    // 112.
    if ((mode & (1u << 5)) != 0) put(line + 94, "A3");
    if ((mode & (1u << 6)) != 0) put(line + 96, "A4");
    if ((mode & 0x3u) == 0) {
        static const char *const kPair[4] = {"A5", "A6", "A7", "A8"};
        for (int i = 0; i < 4; i++)
            if ((mode & (1u << (7 + i))) != 0) put(line + 110 + 2 * i, kPair[i]);
    }
}

void putMark(char *col, char who, uint8_t masterSub) {
    char m = 0;
    // Bit 0x80 selects the lower-case letter of the same mark. Any other value returns before
    // writing, so both columns stay blank.
    switch (masterSub) {
        case 0x01: m = 'M'; break;
        case 0x81: m = 'm'; break;
        case 0x02: m = 'S'; break;
        case 0x82: m = 's'; break;
        default: return;
    }
    col[0] = who;
    col[1] = m;
}

}  // namespace

void lm_x1_slowSpeed(char *col, int8_t flag, int32_t speed) {
    // The speed is held in tenths and rounded to a whole number, halves away from zero: 1005 gives
    // "DM+101" and -255 gives "DM-026". The sum is done in 64 bits so that adding 5 or negating
    // cannot overflow at the ends of the int32_t range.
    if (flag <= 0) return;
    char tmp[24];
    if (speed >= 0)
        std::snprintf(tmp, sizeof(tmp), "DM+%.3d", static_cast<int>((static_cast<int64_t>(speed) + 5) / 10));
    else
        std::snprintf(tmp, sizeof(tmp), "DM-%.3d", static_cast<int>((static_cast<int64_t>(speed) - 5) / -10));
    // Stops at nine characters so that a very large speed cannot run on past its column.
    std::memcpy(col, tmp, std::strlen(tmp) > 9 ? 9 : std::strlen(tmp));
}

namespace {

void putFieldEditing(char *col, uint8_t fieldType) {
    // The low two bits pick the text; zero leaves the column untouched.
    if ((fieldType & 0x3u) != 0) put(col, kFieldText[fieldType & 0x3u]);
}

// The SPEED line before a row of a roll with a speed flag above 0.
int writeSpeedLine(FILE *fp, int8_t flag, int32_t speed) {
    // No line is due for a flag of 0 or below, and that counts as success, so the caller goes on
    // to the row itself.
    if (flag <= 0) return 1;
    TAG_LM_FIELD_SPEED s;
    std::memset(&s, ' ', sizeof(s));
    put(s.speed, "SPEED");
    put(s.mode, flag == 1 ? "VAR" : "PP");
    // Keeps the tenth that the DM text of the row rounds away: 1005 gives "+100.5" here. The sign
    // is written by hand, so the value is made positive first.
    char tmp[32];
    if (speed >= 0)
        std::snprintf(tmp, sizeof(tmp), "+%.1f", speed / 10.0);
    else
        std::snprintf(tmp, sizeof(tmp), "-%.1f", -(speed / 10.0));
    std::memcpy(s.value, tmp, std::strlen(tmp) > sizeof(s.value) ? sizeof(s.value) : std::strlen(tmp));
    return lm_x1_writeLine(fp, &s, sizeof(s));
}

// "AS" when the edit's audio block carries the roll's reel; sets the flag.
void putAudioSource(char *col, lm_edit_data *pList, lm_edit_data *pHead, const char *rollReel, int *bAudio) {
    const lm_audio *au = blockOf<lm_audio>(pList, pHead, LM_BLK_AUDIO);
    // At most eight characters are compared, because a stored reel may lack a NUL.
    if (au == nullptr || std::strncmp(au->t.reelName, rollReel, 8) != 0) return;
    put(col, "AS");
    // The row writers set this flag but do not clear it, so the caller must zero it before each
    // edit or a later audio row would be left out.
    if (bAudio != nullptr) *bAudio = 1;
}

// The row, after its SPEED line unless the dialect has none.
int writeRow(FILE *fp, const char *line, int8_t flag, int32_t speed, bool speedLine) {
    // The SPEED line applies to the row after it, so it goes first, and the row is not attempted
    // if that write fails.
    if (speedLine && writeSpeedLine(fp, flag, speed) < 0) return -1;
    return lm_x1_writeLine(fp, line, kRowLen);
}

}  // namespace

// ------------------------------------------------------------ source rows

static int rowA(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio, bool speedLine) {
    const lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    // A missing basis or source block answers 0 here, whereas rowB and rowC answer 1 for the same
    // case.
    if (b == nullptr || pSrcBlock == nullptr) return 0;
    lm_aroll a;
    std::memcpy(&a, pSrcBlock, sizeof(a));
    char line[kRowLen + 1];
    std::memset(line, ' ', sizeof(line));
    // The template lies directly over the blank line, so a field that is not set below comes out
    // as blanks.
    TAG_LM_FIELD_XSOURCE *x = reinterpret_cast<TAG_LM_FIELD_XSOURCE *>(line);
    putEditNumber(x->id, b->editNumber);
    char reel[9];
    reelStr(reel, a.t.reelName);
    lm_reelNameDump(reel, x->reelname);
    lm_x1_editMode1(x->editMode1, b->editMode);
    // Effect 7 is a key, and this row is its background: "KBF" for key types 5 and 11, "KB" for
    // the rest. Effects other than 6 and 7 show as a cut on this row, since the transition itself
    // is described on the B row.
    if (b->effectType == 6)
        put(x->editType, "FM");
    else if (b->effectType == 7)
        put(x->editType, (b->key_type == 5 || b->key_type == 11) ? "KBF" : "KB");
    else
        put(x->editType, "C");
    if (b->effectType == 7) put(x->pattern, "99");
    const lm_split *sp = blockOf<lm_split>(pListHead, pHeadEdit, LM_BLK_SPLIT);
    // A zero split leaves the column blank. lm_x1_durText gives the magnitude alone, so the sign
    // is placed separately: one second early reads "-01:00".
    if (sp != nullptr && sp->splitInpoint != 0) {
        x->split[0] = sp->splitInpoint < 0 ? '-' : '+';
        lm_x1_durText(x->split + 1, sp->splitInpoint, b->tcType);
    }
    int32_t playOut = a.arollTimeOutpoint;
    // For key type 11 the background has to play on through the key-out, so its play-out point is
    // moved later by an extension worked out from the transition rate and the speed. A negative
    // speed flag counts as none.
    if (b->effectType == 7 && b->key_type == 11) {
        const int8_t flag = a.arollSpeedFlag > 0 ? a.arollSpeedFlag : 0;
        TCDUR ext{};
        TcSetDurData(&ext, lm_keyOutExtension(b->transitionRate, static_cast<uint8_t>(flag), a.arollSpeed), b->tcType);
        TCPOS pos{}, out{};
        TcSetPosData(&pos, a.arollTimeOutpoint, a.arollTcType);
        // This runs before any byte of the row is written, so a failed addition can answer 0
        // without leaving a partial row behind.
        if (TcAddPosDur(&out, &pos, &ext) != 0) {
            std::fprintf(stderr, "[lm_ARowExtraOut] key-out extension of edit %u cannot be added\n",
                         static_cast<unsigned>(b->editNumber));
            return 0;
        }
        playOut = out.tcfield;
    }
    lm_x1_posText(x->playInPoint, a.arollTimeInpoint, a.arollTcType);
    lm_x1_posText(x->playOutPoint, playOut, a.arollTcType);
    // A key takes its record points from the basis; for other effects the A roll carries its own.
    const bool key = b->effectType == 7;
    lm_x1_posText(x->recorderInPoint, key ? b->inpoint : a.recorderTimeInpoint, b->tcType);
    lm_x1_posText(x->recorderOutPoint, key ? b->outpoint : a.recorderTimeOutpoint, b->tcType);
    // Starting one byte in keeps a blank at the head of the column.
    lm_x1_slowSpeed(x->slowSpeed + 1, a.arollSpeedFlag, a.arollSpeed);
    putChannels(line, b->editMode);
    // The recorder mark comes from the basis and the player mark from the roll. The B and C rows
    // carry the player mark alone.
    putMark(x->recorder, 'R', b->masterSub);
    putMark(x->player, 'P', a.masterSub);
    putAudioSource(x->audioSource, pListHead, pHeadEdit, a.t.reelName, bAudio);
    putFieldEditing(x->fieldEditing, a.fieldType);
    return writeRow(fp, line, a.arollSpeedFlag, a.arollSpeed, speedLine);
}

void lm_x1_yRollFields(char *editType, char *pattern, char *transition, char *points, char *slowSpeed,
                       const lm_basis *b, const lm_broll &r) {
    const uint8_t eff = b->effectType;
    const uint8_t kt = b->key_type;
    // Key types run in pairs six apart, such as 2 and 8 or 4 and 10: up to 5 is a key-in ("KI"),
    // above that a key-out ("KO"). Effects not named here fall through to "D".
    if (eff == 6)
        put(editType, "FM");
    else if (eff == 3)
        put(editType, "W");
    else if (eff == 7)
        put(editType, kt <= 5 ? "KI" : "KO");
    else
        put(editType, "D");
    char tmp[16];
    // Wipes, and keys of type 4 or 10, print the pattern number in hexadecimal: a stored decimal
    // 18 reads "0012". Other keys take the fixed text below, and the remaining effects leave the
    // pattern blank.
    if (eff == 3 || (eff == 7 && (kt == 4 || kt == 10))) {
        std::snprintf(tmp, sizeof(tmp), "%.4x", static_cast<unsigned>(b->wipePatternNumber));
        std::memcpy(pattern, tmp, 4);
    } else if (eff == 7) {
        put(pattern, "0080");
    }
    // Effects outside this list, such as 6, have their duration left blank.
    if (eff == 2 || eff == 3 || eff == 4 || eff == 5 || eff == 7) lm_x1_durText(transition, b->transitionRate, b->tcType);
    // Each text takes 11 characters and the twelfth stays blank as a separator. The caller's
    // play-in, play-out, record-in and record-out columns must therefore lie 12 bytes apart, with
    // 47 bytes in reach of points. The first pair uses the roll's timecode type, the second pair
    // the basis type.
    lm_x1_posText(points, r.brollTimeInpoint, r.brollTcType);
    lm_x1_posText(points + 12, r.brollTimeOutpoint, r.brollTcType);
    lm_x1_posText(points + 24, r.recorderTimeInpoint, b->tcType);
    lm_x1_posText(points + 36, r.recorderTimeOutpoint, b->tcType);
    lm_x1_slowSpeed(slowSpeed + 1, r.brollSpeedFlag, r.brollSpeed);
}

static int rowB(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio, bool speedLine) {
    const lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    // Without a basis or a source block no row is due, so this counts as success.
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    lm_broll r;
    std::memcpy(&r, pSrcBlock, sizeof(r));
    char line[kRowLen + 1];
    std::memset(line, ' ', sizeof(line));
    TAG_LM_FIELD_YSOURCE *y = reinterpret_cast<TAG_LM_FIELD_YSOURCE *>(line);
    putEditNumber(y->id, b->editNumber);
    char reel[9];
    reelStr(reel, r.t.reelName);
    lm_reelNameDump(reel, y->reelname);
    lm_x1_editMode1(y->editMode1, b->editMode);
    const uint8_t eff = b->effectType;
    const uint8_t kt = b->key_type;
    // Passing playInPoint alone is enough, because the helper reaches the other three points by
    // their distance from it.
    lm_x1_yRollFields(y->editType, y->pattern, y->transition, y->playInPoint, y->slowSpeed, b, r);
    putChannels(line, b->editMode);
    // The second type column refines a "D", "W" or key. The key types again come in key-in and
    // key-out pairs, and "REV" applies to wipe patterns whose direction is 1.
    if (eff == 5 || (eff == 7 && (kt == 2 || kt == 8)))
        put(y->editType2, "NAM");
    else if (eff == 4 || (eff == 7 && (kt == 3 || kt == 9)))
        put(y->editType2, "SMX");
    else if ((eff == 3 || (eff == 7 && (kt == 4 || kt == 10))) && b->wipeDirection == 1)
        put(y->editType2, "REV");
    putMark(y->player, 'P', r.masterSub);
    putAudioSource(y->audioSource, pListHead, pHeadEdit, r.t.reelName, bAudio);
    putFieldEditing(y->fieldEditing, r.fieldType);
    return writeRow(fp, line, r.brollSpeedFlag, r.brollSpeed, speedLine) < 0 ? -1 : 1;
}

static int rowC(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio, bool speedLine) {
    const lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    // As in rowB, a missing block means no row and no error.
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    lm_croll c;
    std::memcpy(&c, pSrcBlock, sizeof(c));
    char line[kRowLen + 1];
    std::memset(line, ' ', sizeof(line));
    TAG_LM_FIELD_ZSOURCE *z = reinterpret_cast<TAG_LM_FIELD_ZSOURCE *>(line);
    putEditNumber(z->id, b->editNumber);
    char reel[9];
    reelStr(reel, c.t.reelName);
    lm_reelNameDump(reel, z->reelname);
    lm_x1_editMode1(z->editMode1, b->editMode);
    // The play points use the roll's timecode type, while the record points come from the basis.
    // Edit type, pattern and transition are left blank on this row.
    lm_x1_posText(z->playInPoint, c.crollTimeInpoint, c.crollTcType);
    lm_x1_posText(z->playOutPoint, c.crollTimeOutpoint, c.crollTcType);
    lm_x1_posText(z->recorderInPoint, b->inpoint, b->tcType);
    lm_x1_posText(z->recorderOutPoint, b->outpoint, b->tcType);
    lm_x1_slowSpeed(z->slowSpeed + 1, c.crollSpeedFlag, c.crollSpeed);
    putChannels(line, b->editMode);
    putMark(z->player, 'P', c.masterSub);
    putAudioSource(z->audioSource, pListHead, pHeadEdit, c.t.reelName, bAudio);
    return writeRow(fp, line, c.crollSpeedFlag, c.crollSpeed, speedLine) < 0 ? -1 : 1;
}

int lm_ARowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    // The three plain roll writers differ from their 2744 counterparts in asking for the SPEED
    // line and writing no VQE line.
    return rowA(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, true);
}

int lm_BRowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    return rowB(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, true);
}

int lm_CRowExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    return rowC(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, true);
}

int lm_AudioExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    // A roll row of this edit has already been marked "AS", so a row for the same reel would
    // repeat it.
    if (bAudio != nullptr && *bAudio != 0) return 1;
    // The audio block is read as an lm_croll, so the two layouts must stay in step. Given the
    // edit's own audio block, the reel compares equal to itself and this row is marked "AS" too.
    return lm_CRowExtraOut(fp, pSrcBlock, pListHead, pHeadEdit, bAudio);
}

// ------------------------------------------------------------ 2744 source rows

namespace {

// In alias mode an effects-processor output with an alias gets a VQE line
// naming the source's effect register before its row.
int vqeLine(FILE *fp, const uint8_t *pSrcBlock) {
    lm_src_tail t;
    // Every roll kind and the audio block come through here, so each must keep its tail at the
    // same offset as lm_aroll.
    std::memcpy(&t, pSrcBlock + offsetof(lm_aroll, t), sizeof(t));
    const int a = lm_aliasOfReel(t.reelName);
    // Only aliases 0 to 7 get a line. Any other answer writes nothing and still counts as success.
    if (a < 0 || a > 7) return 1;
    TAG_LM_FIELD_VQE v;
    std::memset(&v, ' ', sizeof(v));
    put(v.id, "VQE");
    // Register 0 leaves the effect columns blank.
    if (t.effectRegNum != 0) {
        char tmp[24];
        const int n = std::snprintf(tmp, sizeof(tmp), "EFF-NO   %u", static_cast<unsigned>(t.effectRegNum));
        // The text runs on from effNO into effect, so the two fields must stay adjacent in the
        // template. The copy is capped at their joint width.
        std::memcpy(v.effNO, tmp, static_cast<size_t>(n) < sizeof(v.effNO) + sizeof(v.effect) ? static_cast<size_t>(n)
                                                                                             : sizeof(v.effNO) + sizeof(v.effect));
    }
    if (lm_x1_write(fp, &v, sizeof(v) - 1) != 0) return -1;
    lm_line_terminate(fp);
    // The line end gives no result that is checked here, so the stream's error flag is read
    // instead. That flag is sticky and also reports an earlier failed write.
    return std::ferror(fp) != 0 ? -1 : 1;
}

}  // namespace

int lm_ARowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    // The VQE line must come right before the row it describes, so a failed write stops here
    // rather than leave a row without it.
    if (pSrcBlock != nullptr && vqeLine(fp, pSrcBlock) < 0) return -1;
    return rowA(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, false);
}

int lm_BRowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    if (pSrcBlock != nullptr && vqeLine(fp, pSrcBlock) < 0) return -1;
    return rowB(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, false);
}

int lm_CRowExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    if (pSrcBlock != nullptr && vqeLine(fp, pSrcBlock) < 0) return -1;
    return rowC(fp, pSrcBlock, pListHead, pHeadEdit, bAudio, false);
}

int lm_AudioExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    if (bAudio != nullptr && *bAudio != 0) return 1;
    // Goes through the 2744 C row, so audio gets a VQE line on the same terms as the rolls.
    return lm_CRowExtraOut2744(fp, pSrcBlock, pListHead, pHeadEdit, bAudio);
}

int lm_KFillExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    (void)fp, (void)pSrcBlock, (void)pListHead, (void)pHeadEdit, (void)bAudio;
    // Key fill and key source blocks produce no line of their own. Answering 1 lets the walk over
    // the edit go on.
    return 1;
}

int lm_KSourceExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    (void)fp, (void)pSrcBlock, (void)pListHead, (void)pHeadEdit, (void)bAudio;
    return 1;
}

// ------------------------------------------------------------ split lines

int lm_out_multiSplit(FILE *fp, int bSplitIn, lm_basis *pBasis, const int32_t *pMSplit, int iGroup) {
    // Each mask holds the four channel bits of its group plus assembly bits 0 and 1: bits 3 to 6
    // for CH1 to CH4, 7 to 10 for CH5 to CH8, and so on up to bit 18. The video bit is in none of
    // them. When one bit matches, all four channels of the group are listed, including those that
    // are off.
    static const uint32_t kMask[4] = {0x7B, 0x783, 0x7803, 0x78003};
    if (pBasis == nullptr || pMSplit == nullptr || iGroup < 0 || iGroup > 3) return 1;
    if ((pBasis->editMode & kMask[iGroup]) == 0) return 1;
    char item[32];
    // Leaves its text in the shared item buffer, so copy it out before the next call. Zero reads
    // "+00:00" in the first group and "-00:00" in the others, which is what plusForZero selects.
    auto makeItem = [&](int ch, int32_t v, bool plusForZero) {
        const bool plus = plusForZero ? v >= 0 : v > 0;
        char ssff[6] = {};
        lm_x1_durText(ssff, v, pBasis->tcType);
        std::snprintf(item, sizeof(item), "CH%d=%c%.5s", ch, plus ? '+' : '-', ssff);
    };
    if (iGroup == 0) {
        TAG_LM_FIELD_SPLIT s;
        std::memset(&s, ' ', sizeof(s));
        put(s.split, bSplitIn != 0 ? "SPLIT-IN" : "SPLIT-OUT");
        char *cols[4] = {s.dataField, s.ch2Field, s.ch3Field, s.ch4Field};
        for (int i = 0; i < 4; i++) {
            makeItem(i + 1, pMSplit[i], true);
            // A one-digit channel always makes ten characters, as in "CH1=+01:05".
            std::memcpy(cols[i], item, 10);
        }
        return lm_x1_writeLine(fp, &s, sizeof(s));
    }
    TAG_LM_FIELD_SPLITEX s;
    std::memset(&s, ' ', sizeof(s));
    put(s.split, bSplitIn != 0 ? "SPLIT-EXIN" : "SPLIT-EXOUT");
    char *cols[4] = {s.dataField, s.ch2Field, s.ch3Field, s.ch4Field};
    for (int i = 0; i < 4; i++) {
        // Group 2 with i at 1 gives channel 10, held in entry 9, so pMSplit must reach 16 entries
        // for the last group.
        const int ch = 4 * iGroup + i + 1;
        makeItem(ch, pMSplit[4 * iGroup + i], false);
        // The length varies here, since CH9 takes ten characters and CH10 takes eleven.
        std::memcpy(cols[i], item, std::strlen(item));
    }
    return lm_x1_writeLine(fp, &s, sizeof(s));
}

static int splitRows(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int groups) {
    lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    if (b == nullptr || pSrcBlock == nullptr) return 1;
    uint8_t *split = lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_SPLIT);
    uint8_t *mIn = lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_MULTI_IN);
    uint8_t *mOut = lm_GetBlockInEdit(pListHead, pHeadEdit, LM_BLK_MULTI_OUT);
    // The table sends the split, multi-in and multi-out codes all to this function, yet the lines
    // must appear once. The first of the three present writes everything and calls for the others
    // return at once. The test compares addresses, so pSrcBlock must point into the edit list and
    // not at a copy.
    const uint8_t *actor = split != nullptr ? split : mIn != nullptr ? mIn : mOut;
    if (pSrcBlock != actor) return 1;
    if (split != nullptr) {
        lm_split sp;
        std::memcpy(&sp, split, sizeof(sp));
        // The split-in has no line of its own here because rowA puts it in its split column.
        if (sp.splitOutpoint != 0) {
            TAG_LM_FIELD_SPLIT s;
            std::memset(&s, ' ', sizeof(s));
            put(s.split, "SPLIT-OUT");
            char ssff[6] = {};
            lm_x1_durText(ssff, sp.splitOutpoint, b->tcType);
            char item[32];
            std::snprintf(item, sizeof(item), "ALL=%c%.5s", sp.splitOutpoint < 0 ? '-' : '+', ssff);
            std::memcpy(s.dataField, item, 10);
            if (lm_x1_writeLine(fp, &s, sizeof(s)) < 0) return -1;
        }
    }
    if (mIn != nullptr) {
        lm_multi_in m;
        std::memcpy(&m, mIn, sizeof(m));
        for (int g = 0; g < 4; g++)
            if (g < groups && lm_out_multiSplit(fp, 1, b, m.audiosplitInpoint, g) < 0) return -1;
    }
    if (mOut != nullptr) {
        lm_multi_out m;
        std::memcpy(&m, mOut, sizeof(m));
        for (int g = 0; g < 4; g++)
            if (g < groups && lm_out_multiSplit(fp, 0, b, m.audiosplitOutpoint, g) < 0) return -1;
    }
    return 1;
}

int lm_SplitExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    (void)bAudio;
    return splitRows(fp, pSrcBlock, pListHead, pHeadEdit, 4);
}

// The 2744 dialect takes the split lines of channels A1 to A4 only.
int lm_SplitExtraOut2744(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    (void)bAudio;
    return splitRows(fp, pSrcBlock, pListHead, pHeadEdit, 1);
}

// ------------------------------------------------------------ notes

int lm_NoteExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int *bAudio) {
    (void)pListHead, (void)pHeadEdit, (void)bAudio;
    if (pSrcBlock == nullptr) return 1;
    lm_note n;
    std::memcpy(&n, pSrcBlock, sizeof(n));
    TAG_LM_FIELD_NOTE line;
    std::memset(&line, ' ', sizeof(line));
    // The length is bounded because a full note may have no NUL. Trailing blanks and newlines are
    // then dropped, so an empty note still gives a line, made of the ten leading blanks.
    size_t len = strnlen(n.noteStrings, sizeof(n.noteStrings));
    while (len > 0 && (n.noteStrings[len - 1] == ' ' || n.noteStrings[len - 1] == '\n')) len--;
    std::memcpy(line.text, n.noteStrings, len);
    return lm_x1_writeLine(fp, &line, sizeof(line.blank) + len);
}

// ------------------------------------------------------------ GPI lines

namespace {

// A blank line that can be reached as raw text or through the field template. The spare last byte
// is never written to the file.
struct GpiLine {
    char text[sizeof(TAG_LM_FIELD_GPI) + 1];
    TAG_LM_FIELD_GPI *g() { return reinterpret_cast<TAG_LM_FIELD_GPI *>(text); }
};

void gpiStart(GpiLine &l, const lm_basis *b, int port, const LM_GPI_STYLE &st) {
    std::memset(l.text, ' ', sizeof(l.text));
    // The style alone decides the width of the number: edit 12 reads "012" with a reel table and
    // "0012" without.
    if (st.reelTable != nullptr) {
        char tmp[16];
        std::snprintf(tmp, sizeof(tmp), "%.3u", static_cast<unsigned>(b->editNumber));
        std::memcpy(l.g()->id, tmp, 3);
    } else {
        putEditNumber(l.g()->id, b->editNumber);
    }
    put(l.g()->gpiMark, "GPI");
    char tmp[16];
    // Ports count from 0 in the code and from 1 in the file. The remainder keeps the text to two
    // digits.
    std::snprintf(tmp, sizeof(tmp), "%.2d", (port + 1) % 100);
    std::memcpy(l.g()->port, tmp, 2);
}

// The reel column: the name as stored, or its 2444 reel code.
void putGpiReel(char *col, const char *reel, const LM_GPI_STYLE &st) {
    if (st.reelTable != nullptr) {
        // Because the pointer is kept, reel must point into the edit list and never at a local
        // copy.
        lm_reelNameCnvDump_Xjl2444(col, reel, st.reelTable);  // the table keeps the block's pointer
        return;
    }
    std::memcpy(col, reel, strnlen(reel, 8));
}

// The reel of an extended event's source roll; the basis reel when the
// source names no roll or the roll is missing from the edit.
const char *sourceReel(lm_edit_data *pList, lm_edit_data *pHead, const lm_basis *b, uint8_t source) {
    // Sources 8 to 80 map one to one onto the C roll codes, so 10 becomes LM_BLK_CROLL + 2. A
    // source that matches no branch leaves code at 0 and falls back to the basis reel.
    uint16_t code = 0;
    if (source == 0)
        code = LM_BLK_AROLL;
    else if (source == 4)
        code = LM_BLK_BROLL;
    else if (source >= 8 && source <= 80)
        code = static_cast<uint16_t>(LM_BLK_CROLL + source - 8);
    else if (source == 92)
        code = LM_BLK_AUDIO;
    if (code != 0) {
        const uint8_t *blk = lm_GetBlockInEdit(pList, pHead, code);
        // Relies on all roll kinds sharing the tail offset of lm_aroll and on the reel name being
        // the first thing in the tail.
        if (blk != nullptr) return reinterpret_cast<const char *>(blk + offsetof(lm_aroll, t));
    }
    return b->reelName;
}

}  // namespace

int lm_gpiExtendOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                    const LM_GPI_STYLE *style) {
    const lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    if (b == nullptr || pSrcBlock == nullptr || style == nullptr) return 1;
    lm_extend_gpi e;
    std::memcpy(&e, pSrcBlock, sizeof(e));
    for (int i = 0; i < 2; i++) {
        const lm_extend_gpi_event &ev = e.event[i];
        // A reference point of 0 marks an unused event, which writes nothing.
        if (ev.refPoint == 0) continue;
        GpiLine l;
        gpiStart(l, b, port, *style);
        // Clears the lowest bit, so the time is always even: 101 becomes 100 and -3 becomes -4.
        const int32_t t = ev.triggerTime & ~1;
        // With reference 1 the trigger time is a position on the source's reel and is printed as
        // it is. Otherwise it is an offset from the record in-point, and the sum of the two is
        // printed.
        if (ev.refPoint == 1) {
            put(l.g()->reference, "REEL");
            putGpiReel(l.g()->reel, sourceReel(pListHead, pHeadEdit, b, ev.source), *style);
            lm_x1_posText(l.g()->eventTime, t, b->tcType);
        } else {
            put(l.g()->reference, "RA");
            TCPOS in{}, at{};
            TCDUR off{};
            TcSetPosData(&in, b->inpoint, b->tcType);
            TcSetDurData(&off, t, b->tcType);
            TcAddPosDur(&at, &in, &off);
            lm_x1_posText(l.g()->eventTime, at.tcfield, b->tcType);
        }
        // A repeat count of 0 leaves the mode, count and interval columns blank.
        if (ev.repeatTime != 0) {
            put(l.g()->repeatMode, "RPT");
            char tmp[16];
            std::snprintf(tmp, sizeof(tmp), "%d", static_cast<int>(ev.repeatTime));
            std::memcpy(l.g()->repeatTime, tmp, std::strlen(tmp) > 5 ? 5 : std::strlen(tmp));
            lm_x1_posText(l.g()->repeatInterval, ev.repeatInterval, b->tcType);
        }
        if (lm_x1_writeLine(fp, l.text, sizeof(TAG_LM_FIELD_GPI)) < 0) return -1;
    }
    return 1;
}

int lm_gpiPlainOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port,
                   const LM_GPI_STYLE *style) {
    const lm_basis *b = blockOf<lm_basis>(pListHead, pHeadEdit, LM_BLK_BASIS);
    if (b == nullptr || pSrcBlock == nullptr || style == nullptr || port < 0 ||
        port >= static_cast<int>(LM_GPI_PORT_MAX))
        return 1;
    lm_gpi g;
    std::memcpy(&g, pSrcBlock, sizeof(g));
    for (int i = 0; i < 8; i++) {
        // The eight entries form four pairs, and a pair with a free entry may have an extended
        // block. It is looked up at the odd entry, so its lines fall between the two of the pair.
        // For port 2 and i at 5 the code is LM_BLK_EXTGPI + 18. A pair with both entries in use
        // skips the lookup.
        if ((i & 1) != 0 && (g.refPoint[i - 1] == 0 || g.refPoint[i] == 0)) {
            uint8_t *ext =
                lm_GetBlockInEdit(pListHead, pHeadEdit, static_cast<uint16_t>(LM_BLK_EXTGPI + 8 * port + i / 2));
            if (ext != nullptr && lm_gpiExtendOut(fp, ext, pListHead, pHeadEdit, port, style) < 0) return -1;
        }
        if (g.refPoint[i] == 0) continue;
        GpiLine l;
        gpiStart(l, b, port, *style);
        // A plain event names no source, so the basis reel is used. Its "RA" time is printed
        // without adding the record in-point, unlike in lm_gpiExtendOut.
        if (g.refPoint[i] == 1) {
            put(l.g()->reference, "REEL");
            putGpiReel(l.g()->reel, b->reelName, *style);
        } else {
            put(l.g()->reference, "RA");
        }
        lm_x1_posText(l.g()->eventTime, g.triggerTime[i] & ~1, b->tcType);
        if (lm_x1_writeLine(fp, l.text, sizeof(TAG_LM_FIELD_GPI)) < 0) return -1;
    }
    return 1;
}

int lm_gpiAllOut(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp, const LM_GPI_STYLE *style) {
    if (pHeadEdit == nullptr || pEDL == nullptr) return 1;
    for (int port = 0; port < static_cast<int>(LM_GPI_PORT_MAX); port++) {
        uint8_t *plain = lm_GetBlockInEdit(pEDL, pHeadEdit, static_cast<uint16_t>(LM_BLK_GPI + port));
        if (plain != nullptr) {
            if (lm_gpiPlainOut(fp, plain, pEDL, pHeadEdit, port, style) < 0) return -1;
            // lm_gpiPlainOut has already looked up this port's extended blocks, so going on to the
            // loop below would write them twice.
            continue;
        }
        for (int k = 0; k < 4; k++) {
            // The codes are spaced eight apart per port although four are read, so port 1 covers
            // LM_BLK_EXTGPI + 8 to + 11.
            uint8_t *ext = lm_GetBlockInEdit(pEDL, pHeadEdit, static_cast<uint16_t>(LM_BLK_EXTGPI + 8 * port + k));
            if (ext != nullptr && lm_gpiExtendOut(fp, ext, pEDL, pHeadEdit, port, style) < 0) return -1;
        }
    }
    return 1;
}

namespace {
// The null table is what selects four-digit edit numbers and reels as stored.
const LM_GPI_STYLE kExtendedGpi{nullptr};
}  // namespace

int lm_ExtendGPIExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port) {
    return lm_gpiExtendOut(fp, pSrcBlock, pListHead, pHeadEdit, port, &kExtendedGpi);
}

int lm_GPIExtraOut(FILE *fp, uint8_t *pSrcBlock, lm_edit_data *pListHead, lm_edit_data *pHeadEdit, int port) {
    return lm_gpiPlainOut(fp, pSrcBlock, pListHead, pHeadEdit, port, &kExtendedGpi);
}

int lm_WriteGPIToExtra(lm_edit_data *pHeadEdit, lm_edit_data *pEDL, FILE *fp) {
    return lm_gpiAllOut(pHeadEdit, pEDL, fp, &kExtendedGpi);
}
