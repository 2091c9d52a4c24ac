// Extended EDL source-row readers: the X Source line (A roll, basis block and
// the conversion of the edit's split values), the Y Source line (B roll,
// transition or key) and the Z Source line (C rolls and the audio roll).
#include <cstring>

#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_load_extraEdl_int.h"

namespace {

constexpr int kXYLen = 133;  // X and Y work copies (and their "AS" search) end at column 133
// Same role for a Z row, one column shorter, so its "AS" search can match at index 129 at the
// latest.
constexpr int kZLen = 132;

// Compares without needing a terminator, so p must have at least as many readable characters as
// word is long.
bool has_at(const char *p, const char *word) { return std::memcmp(p, word, std::strlen(word)) == 0; }

// The whole word has to lie inside [from, to). With from 122, to 132 and "AS", the last start
// tried is 130.
bool find_between(const char *w, int from, int to, const char *word) {
    const int n = static_cast<int>(std::strlen(word));
    for (int i = from; i + n <= to; i++)
        if (std::memcmp(w + i, word, static_cast<size_t>(n)) == 0) return true;
    return false;
}

// Roll timecode type from the separator of its play in-point (column 33).
uint8_t roll_type(const char *w, uint8_t basisType) {
    // Index 40 is the separator before the frames. Types 1 and 2 are decided again for each roll,
    // so a roll may differ from the recorder side; another basis type is inherited whatever the
    // separator is.
    if (basisType == 1 || basisType == 2) return w[32 + 8] == ',' ? 2 : 1;
    return basisType;
}

// A timecode column, or `keep` when it does not hold one.
int32_t tc_val(const char *col, uint8_t type, int32_t keep) {
    // Callers pass the field's current value as keep, so a blank or unreadable column leaves that
    // field as it was.
    int32_t v = 0;
    return lm_inTcPos(col, type, &v) == 0 ? v : keep;
}

// Speed of a roll: the pending SPEED line, else "DM" with a value in the
// slowSpeed column (85-94), else normal speed.
struct Speed {
    // 0 for normal speed, 1 for a value read from the row, otherwise the flag of the pending SPEED
    // line.
    int8_t flag;
    // In thousandths of normal speed: 1000 is normal, and a "DM50" in the row gives 500.
    int32_t speed;
};
// Fills out completely on every path: the defaults are set first and replaced only by a pending
// speed or a readable value.
void roll_speed(const char *w, TAG_LM_IN_SPEED *pS, Speed *out) {
    int8_t *flag = &out->flag;
    int32_t *speed = &out->speed;
    *flag = 0;
    *speed = 1000;
    if (pS != nullptr && pS->speedFlag > 0) {
        *flag = pS->speedFlag;
        *speed = pS->speed;
        // A pending speed serves one roll only. Without this reset the next roll row of the edit
        // would take it as well.
        pS->speedFlag = 0;
        pS->speed = 0;
        return;
    }
    // Both letters have to fit within indexes 84 to 93, so the last start is 92.
    for (int i = 84; i < 93; i++) {
        if (w[i] == 'D' && w[i + 1] == 'M') {
            // A space or the column's end right after "DM" counts as no value, and the roll keeps
            // normal speed.
            if (i + 2 < 94 && w[i + 2] != ' ') {
                int32_t v = 0;
                // The range test keeps the multiplication by 10 far from overflow: the largest
                // accepted value, 999999, becomes 9999990.
                if (lm_inReadInt(w + i + 2, w + 94, &v) > 0 && v > -1000000 && v < 1000000) {
                    *flag = 1;
                    *speed = v * 10;
                }
            }
            // The first "DM" settles the matter even when its value was refused; later columns are
            // not tried.
            return;
        }
    }
}

// Reads a two-character mark: the letter who, then M (1) or S (2). A lower-case second letter adds
// 0x80, so "Rs" gives 0x82. Anything else gives 0.
uint8_t mark(const char *p, char who) {
    if (p[0] != who) return 0;
    switch (p[1]) {
    case 'M': return 1;
    case 'm': return 0x81;
    case 'S': return 2;
    case 's': return 0x82;
    default: return 0;
    }
}

// Field editing: the first "F" from the audioSource column (126) on.
void field_bits(const char *w, int end, int *left, int *right) {
    *left = *right = 0;
    // Up to two characters beyond an "F" are read, so w has to reach two places past end - 1.
    for (int i = 125; i < end; i++) {
        if (w[i] == 'F') {
            *left = w[i + 1] == '2';
            *right = w[i + 2] == '2';
            // Only the first "F" counts, even when neither character after it is '2'.
            return;
        }
    }
}

// Edit-mode texts of columns 13-17, by code (bits 2-4 of editMode).
struct ModeText {
    // Bit 0 stands for V, bit 1 for A1 and bit 2 for A2, so "VA2" is 5. A plain "A" is 0.
    uint32_t code;
    // Exactly five characters, blanks included, because the lookup compares the full width of the
    // column.
    const char *text;
};
// The same mode is listed once per accepted position in the column. The texts all differ over five
// characters, so their order does not affect the result.
constexpr ModeText kModeTexts[30] = {
    {0, " A   "}, {0, "A    "}, {0, "  A  "}, {0, "   A "}, {0, "    A"},
    {1, "V    "}, {1, " V   "}, {1, "  V  "}, {1, "   V "}, {1, "    V"},
    {2, " A1  "}, {2, "A1   "}, {2, "  A1 "}, {2, "   A1"},
    {3, "VA1  "}, {3, " VA1 "}, {3, "  VA1"},
    {4, "   A2"}, {4, "A2   "}, {4, " A2  "}, {4, "  A2 "},
    {5, "V  A2"}, {5, "V A2 "}, {5, " V A2"}, {5, "VA2  "}, {5, " VA2 "}, {5, "  VA2"},
    {6, " A1A2"}, {6, "A1A2 "},
    {7, "VA1A2"},
};

// How a source-row reader finds its columns and reads its reel: the extended
// format, the edit-controller dialects through the normaliser, or the older
// dialect readers through the column re-alignment.
struct SrcStyle {
    bool dialect;  // dialect reel names, VQE registers, speed from the row only
    bool raw;      // columns re-aligned instead of normalised
};
// The initialisers give dialect first, then raw. Each public entry point at the end of the file
// picks one of these four combinations.
const SrcStyle kExtended{false, false};
const SrcStyle kExtendedRaw{false, true};
const SrcStyle kDialect{true, false};
const SrcStyle kDialectRaw{true, true};

// Fills w, which must hold LM_IN_WORK + 1 characters, and returns 0 on success. getDesc matters
// only when normalising; kind (1 for X, 2 for Y, 3 for Z) only when re-aligning.
int columns(const char *szLineBuff, int (*getDesc)(STD_LINE_DESC *), char *w, int len, int kind,
            const SrcStyle &st) {
    if (!st.raw) return lm_inNormalise(szLineBuff, getDesc, w, len);
    // Blanks past a short line let the readers test fixed columns without checking the line's
    // length.
    std::memset(w, ' ', LM_IN_WORK);
    w[LM_IN_WORK] = '\0';
    const int n = lm_inLineLen(szLineBuff);
    int k = 0;
    while (k < n && k < len && szLineBuff[k] != '\r' && szLineBuff[k] != '\n') k++;
    std::memcpy(w, szLineBuff, static_cast<size_t>(k));
    // A line already in the standard layout is kept as it is.
    if (w[34] == ':' && w[3] != ' ') return 0;
    // The re-alignment works on a copy, so a refusal leaves w as it was read.
    char line[LM_IN_WORK + 1];
    std::memcpy(line, w, sizeof line);
    if (lm_moveLineSource(line, kind) != 0) return -1;
    // Only the first len columns come back; anything the re-alignment put beyond them is dropped
    // and w stays blank there.
    std::memcpy(w, line, static_cast<size_t>(len));
    return 0;
}

// The roll's reel; a dialect roll first takes a pending VQE register.
void loadReel(const SrcStyle &st, const char *col, lm_src_tail *t) {
    if (st.dialect) {
        if (gVQEEnable != 0) {
            t->effectRegNum = static_cast<uint16_t>(gVQERegisterNO);
            // Clearing the global makes the register single-use, so the following rolls do not
            // repeat it.
            gVQEEnable = 0;
        }
        lm_reelNameLoad2744(col, t->reelName);
    } else {
        lm_reelNameLoad(col, t->reelName);
    }
    t->reelName[sizeof(t->reelName) - 1] = 0;
}

}  // namespace

// Returns 1 when the row was taken and 0 when it was refused. It has to run before readY on an
// edit, because it creates the A roll and settles the timecode type, effect type and key type that
// readY goes on from.
static int readX(FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl,
                 lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note,
                 uint16_t *iAudio, TAG_LM_IN_SPEED *pS, const SrcStyle &st) {
    lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_BASIS));
    if (b == nullptr) {
        std::fprintf(stderr, "[lm_in_XSource_NKF6434] the edit has no basis block\n");
        return 0;
    }
    lm_split *split = reinterpret_cast<lm_split *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_SPLIT));
    // Remembered before a split block may be created below: only a block that already existed can
    // hold a split-out still to be converted.
    const bool hadSplit = split != nullptr;
    int32_t *mIn = reinterpret_cast<int32_t *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_MULTI_IN));
    int32_t *mOut = reinterpret_cast<int32_t *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_MULTI_OUT));
    // Edit number first, so that a refused line places no block. It is read
    // from the line as it stands: the number field of the columns is four
    // wide, so 10000 would come out of them as 1000.
    int32_t editNo = 0;
    lm_inReadInt(szLineBuff, szLineBuff + lm_inLineLen(szLineBuff), &editNo);
    if (editNo > LM_EDIT_NUM_MAX || editNo < 0) {
        std::fprintf(stderr, "[lm_in_XSource_NKF6434] edit number %d above %d\n", editNo, LM_EDIT_NUM_MAX);
        return 0;
    }
    char w[LM_IN_WORK + 1];
    if (columns(szLineBuff, lm_getStdXSourceLineDesc, w, kXYLen, 1, st) != 0) return 0;
    // The number stored in the basis block is the one from the columns, so the range is tested
    // again on this reading.
    lm_inReadInt(w, w + 5, &editNo);
    if (editNo > LM_EDIT_NUM_MAX || editNo < 0) {
        std::fprintf(stderr, "[lm_in_XSource_NKF6434] edit number %d above %d\n", editNo, LM_EDIT_NUM_MAX);
        return 0;
    }
    const bool splitCol = w[25] == '+' || w[25] == '-';
    // One slot for the A roll and one more when the row has a split sign but the edit has no split
    // block yet. Counting both first means a full cell gets neither.
    const int need = (splitCol && split == nullptr ? 1 : 0) + 1;
    if (nBlock == nullptr || *nBlock < 0 || *nBlock + need > static_cast<int>(LM_CELL_SLOTS)) {
        std::fprintf(stderr, "[lm_in_XSource_NKF6434] no free slot in the cell\n");
        return 0;
    }
    if (splitCol && split == nullptr)
        split = reinterpret_cast<lm_split *>(lm_inNewBlock(pthisEdl, nBlock, LM_BLK_SPLIT, "lm_in_XSource_NKF6434"));
    lm_aroll *a = reinterpret_cast<lm_aroll *>(lm_inNewBlock(pthisEdl, nBlock, LM_BLK_AROLL, "lm_in_XSource_NKF6434"));
    if (a == nullptr) return 0;

    b->editNumber = static_cast<uint16_t>(editNo);
    loadReel(st, w + 5, &a->t);
    a->t.reelName[sizeof(a->t.reelName) - 1] = 0;

    if (has_at(w + 12, "ASSY1")) {
        // Assembly modes replace the whole of editMode, unlike the channel texts below, which add
        // their bits to what is there.
        b->editMode = 1;
    } else if (has_at(w + 12, "ASMBL")) {
        b->editMode = 2;
    } else {
        bool found = false;
        for (const ModeText &m : kModeTexts) {
            if (std::memcmp(w + 12, m.text, 5) == 0) {
                // "VA1A2" has code 7 and so sets 0x1C. The two low bits, used by the assembly
                // modes, are not touched.
                b->editMode |= m.code << 2;
                found = true;
                break;
            }
        }
        // An unknown text clears all the mode bits. The A3, A4 and later channel bits are
        // therefore added further down, after this point.
        if (!found) b->editMode = 0;
    }

    // This is provisional: readY turns 1 into 2 or 3 when a B roll follows, and turns 6 into 7
    // when its row holds "KI" or "KO".
    if (w[18] == 'C') {
        b->effectType = 1;
    } else {
        b->effectType = 6;
        // A non-zero key type left here makes readY choose 5 for "KI" or 11 for "KO", unless the
        // row's transition is "00:00".
        if (has_at(w + 18, "KBF")) b->key_type = 11;
    }

    // The separator before the frames of the recorder in-point.
    const char sep = w[56 + 8];
    if (b->tcType == 0) {
        if (sep == ',') b->tcType = 2;
        else if (sep == '.') b->tcType = 1;
        else if (sep == ':') b->tcType = 3;
    } else if (b->tcType == 1 || b->tcType == 2) {
        // Types 1 and 2 may still change into each other from row to row. A type of 3 stays, and a
        // colon never alters a type already set.
        if (sep == ',') b->tcType = 2;
        else if (sep == '.') b->tcType = 1;
    }
    // Taken only now because every recorder time and split below is converted with the settled
    // type.
    const uint8_t t = b->tcType;

    a->recorderTimeInpoint = tc_val(w + 56, t, a->recorderTimeInpoint);
    a->recorderTimeOutpoint = tc_val(w + 68, t, a->recorderTimeOutpoint);
    // The edit takes the A roll's recorder range for now; the B roll of a transition or a C roll
    // may move it later.
    b->inpoint = a->recorderTimeInpoint;
    b->outpoint = a->recorderTimeOutpoint;

    // Splits.
    if (splitCol && split != nullptr) {
        int32_t s = 0, f = 0, v = 0;
        int neg = 0;
        if (lm_inReadSecFrm(w + 25, w + 32, &s, &f, &neg) == 2) {
            // The sign column decides by itself that the split is negative, whatever the reader
            // reported.
            if (w[25] == '-') neg = 1;
            if (lm_inSecFrmDur(s, f, neg, t, &v) != 0) {
                std::fprintf(stderr, "[lm_in_XSource_NKF6434] split-in out of range\n");
                return 0;
            }
            split->splitInpoint = v;
        }
    }
    // Zero means no split-out and needs no conversion.
    if (hadSplit && split->splitOutpoint != 0) {
        int32_t v = 0;
        if (lm_splitToField(split->splitOutpoint, t, &v) != 0) return 0;
        split->splitOutpoint = v;
    }
    // Index of the edit's first cell in the list, which is how the split lookup addresses the
    // edit.
    const uint32_t mainCell = static_cast<uint32_t>(pHeadOfEdit - pListHead);
    int32_t rep = 0;
    if (mIn != nullptr) {
        // Each non-zero entry is converted in place, so running this twice over one edit would
        // convert values that are already converted.
        for (int i = 0; i < 16; i++)
            if (mIn[i] != 0 && lm_splitToField(mIn[i], t, &mIn[i]) != 0) return 0;
        // The representative value replaces the split-in just read from the row. Group 16 is asked
        // first, and group 48 only when that gave nothing or zero.
        if (split != nullptr) {
            if (lm_getSplit_Reprentative(pListHead, mainCell, nullptr, 16, &rep) != 1) rep = 0;
            if (rep == 0 && lm_getSplit_Reprentative(pListHead, mainCell, nullptr, 48, &rep) != 1) rep = 0;
            split->splitInpoint = rep;
        }
    }
    if (mOut != nullptr) {
        for (int i = 0; i < 16; i++)
            if (mOut[i] != 0 && lm_splitToField(mOut[i], t, &mOut[i]) != 0) return 0;
        if (split != nullptr) {
            // Same rule for the split-out, with groups 32 and then 64.
            if (lm_getSplit_Reprentative(pListHead, mainCell, nullptr, 32, &rep) != 1) rep = 0;
            if (rep == 0 && lm_getSplit_Reprentative(pListHead, mainCell, nullptr, 64, &rep) != 1) rep = 0;
            split->splitOutpoint = rep;
        }
    }

    a->arollTcType = roll_type(w, t);
    a->arollTimeInpoint = tc_val(w + 32, a->arollTcType, a->arollTimeInpoint);
    a->arollTimeOutpoint = tc_val(w + 44, a->arollTcType, a->arollTimeOutpoint);
    {
        Speed v{};
        // A dialect row passes no pending speed, so one that is waiting stays in pS.
        roll_speed(w, st.dialect ? nullptr : pS, &v);
        a->arollSpeedFlag = v.flag;
        a->arollSpeed = v.speed;
    }

    if (has_at(w + 94, "A3")) b->editMode |= 1u << 5;
    if (has_at(w + 96, "A4")) b->editMode |= 1u << 6;
    // Indexes 110, 112, 114 and 116 map to bits 7 to 10; an 'A' at 114 sets bit 9.
    if (!st.dialect)
        for (int k = 0; k < 4; k++)
            if (w[110 + 2 * k] == 'A') b->editMode |= 1u << (7 + k);

    b->masterSub = mark(w + 119, 'R');
    a->masterSub = mark(w + 122, 'P');
    // Tells the caller which block carries the audio mark. A row without "AS" leaves the earlier
    // value alone.
    if (iAudio != nullptr && find_between(w, 122, kXYLen - 1, "AS")) *iAudio = LM_BLK_AROLL;
    int left = 0, right = 0;
    field_bits(w, kXYLen, &left, &right);
    // Left is bit 0 and right is bit 1, so "F22" gives 3 and "F 2" gives 2.
    b->fieldType = static_cast<uint8_t>(right * 2 + left);
    a->fieldType = b->fieldType;
    return 1;
}

static int readY(FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl,
                 lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note,
                 uint16_t *iAudio, TAG_LM_IN_SPEED *pS, const SrcStyle &st) {
    lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_BASIS));
    lm_aroll *a = reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_AROLL));
    // Both blocks come from the edit's X row. The key handling below also changes the A roll's
    // out-points.
    if (b == nullptr || a == nullptr) {
        std::fprintf(stderr, "[lm_in_YSource_NKF6434] the edit has no basis block or A roll\n");
        return 0;
    }
    lm_broll *r = reinterpret_cast<lm_broll *>(lm_inNewBlock(pthisEdl, nBlock, LM_BLK_BROLL, "lm_in_YSource_NKF6434"));
    if (r == nullptr) return 0;
    char w[LM_IN_WORK + 1];
    if (columns(szLineBuff, lm_getStdYSourceLineDesc, w, kXYLen, 2, st) != 0) return 0;
    loadReel(st, w + 5, &r->t);
    r->t.reelName[sizeof(r->t.reelName) - 1] = 0;
    const uint8_t t = b->tcType;

    bool key = false;
    const bool keyIn = has_at(w + 18, "KI");
    // The X row's 'C' is resolved first, so "KI" and "KO" are looked at only when that row did not
    // start a transition.
    if (b->effectType == 1) b->effectType = w[18] == 'W' ? 3 : 2;
    else if (keyIn || has_at(w + 18, "KO")) key = true;

    // The pattern number is hexadecimal and ends at the first other character: "080 " gives 0x80.
    // A number found here makes the effect a wipe, even if the row has no 'W'.
    if (w[21] != ' ') {
        uint32_t v = 0;
        int digits = 0;
        for (int i = 21; i < 26; i++) {
            const char c = w[i];
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) break;
            v = (v << 4) | static_cast<uint32_t>(d);
            digits++;
        }
        if (digits > 0) {
            b->wipePatternNumber = static_cast<uint16_t>(v);
            b->effectType = 3;
        }
    }
    // A blank column keeps the transition rate the basis block already had.
    if (w[26] != ' ') {
        int32_t s = 0, f = 0, v = 0;
        int neg = 0;
        if (lm_inReadSecFrm(w + 26, w + 32, &s, &f, &neg) == 2) {
            if (lm_inSecFrmDur(s, f, neg, t, &v) != 0) {
                std::fprintf(stderr, "[lm_in_YSource_NKF6434] transition out of range\n");
                return 0;
            }
            b->transitionRate = v;
        }
    }

    r->brollTcType = roll_type(w, t);
    r->brollTimeInpoint = tc_val(w + 32, r->brollTcType, r->brollTimeInpoint);
    r->brollTimeOutpoint = tc_val(w + 44, r->brollTcType, r->brollTimeOutpoint);
    r->recorderTimeInpoint = tc_val(w + 56, t, r->recorderTimeInpoint);
    r->recorderTimeOutpoint = tc_val(w + 68, t, r->recorderTimeOutpoint);
    // A transition lasts until the B roll ends on the recorder, while a key keeps the A roll's
    // out-point.
    if (!key) b->outpoint = r->recorderTimeOutpoint;
    {
        Speed v{};
        roll_speed(w, st.dialect ? nullptr : pS, &v);
        r->brollSpeedFlag = v.flag;
        r->brollSpeed = v.speed;
    }

    const bool nam = has_at(w + 101, "NAM");
    const bool smx = has_at(w + 101, "SMX");
    const bool rev = has_at(w + 101, "REV");
    // The dialects' NAM / SMX / REV column only chooses the key type.
    if (!st.dialect) {
        // Tested after the pattern number, so these words override the wipe chosen there. For a
        // key the effect type is replaced again below, and the words then select the key type.
        if (nam) b->effectType = 5;
        else if (smx) b->effectType = 4;
        else if (rev) {
            b->effectType = 3;
            b->wipeDirection = 1;
        }
    }
    r->masterSub = mark(w + 122, 'P');
    if (iAudio != nullptr && find_between(w, 122, kXYLen - 1, "AS")) *iAudio = LM_BLK_BROLL;

    // Key-out types are the key-in types plus 6. With key_type still 0, "KI" and NAM give 2, while
    // "KO" and pattern 0x80 give 7.
    if (key) {
        b->effectType = 7;
        const bool zero = has_at(w + 26, "00:00");
        if (keyIn) {
            if (zero) b->key_type = 0;
            else if (b->key_type == 0) b->key_type = nam ? 2 : smx ? 3 : b->wipePatternNumber == 0x80 ? 1 : 4;
            else b->key_type = 5;
        } else {
            if (zero) b->key_type = 6;
            else if (b->key_type == 0) b->key_type = nam ? 8 : smx ? 9 : b->wipePatternNumber == 0x80 ? 7 : 10;
            else b->key_type = 11;
        }
        // Has to follow the choice above, which still compares the pattern with 0x80. Only types 4
        // and 10 are keys with a wipe, so only they keep a pattern and a direction.
        if (b->key_type != 4 && b->key_type != 10) b->wipePatternNumber = 0;
        else if (rev) b->wipeDirection = 1;
        b->key_select = 0;
        b->transition_mode = 1;
        b->transition_lever = 1;
        // The delay is the distance from the A roll's recorder in-point to the B roll's: two
        // seconds when the key starts two seconds later. Equal in-points leave key_delay as it
        // was.
        if (r->recorderTimeInpoint != a->recorderTimeInpoint) {
            TCPOS pb{}, pa{};
            TCDUR d{};
            TcSetPosData(&pb, r->recorderTimeInpoint, t);
            TcSetPosData(&pa, a->recorderTimeInpoint, t);
            if (TcSubPosPos(&d, &pb, &pa) < 0) return 0;
            b->key_delay = d.tcfield;
        }
        if (b->key_type == 11) {
            // Undo the writer's key-out extension of the A roll.
            TCPOS p{}, o{};
            TCDUR d{};
            // The recorder side shrinks by the transition rate itself. The edit's own out-point
            // was copied by readX before this step and does not follow.
            TcSetPosData(&p, a->recorderTimeOutpoint, t);
            TcSetDurData(&d, b->transitionRate, t);
            if (TcSubPosDur(&o, &p, &d) < 0) return 0;
            a->recorderTimeOutpoint = o.tcfield;
            TcSetPosData(&p, a->arollTimeOutpoint, a->arollTcType);
            // The play side needs its own amount, since a roll at another speed covers a different
            // length of tape, and it is counted in the roll's own timecode type.
            TcSetDurData(&d, lm_keyOutExtension(b->transitionRate, static_cast<uint8_t>(a->arollSpeedFlag),
                                                a->arollSpeed),
                         a->arollTcType);
            if (TcSubPosDur(&o, &p, &d) < 0) return 0;
            a->arollTimeOutpoint = o.tcfield;
        }
    }

    int left = 0, right = 0;
    field_bits(w, kXYLen, &left, &right);
    r->fieldType = 0;
    // For effect types 2 to 5 the right-hand bit is also added to the basis block, on top of what
    // the X row put there. Other effects keep it in the B roll only.
    if (b->effectType < 2 || b->effectType > 5) {
        r->fieldType = static_cast<uint8_t>(right * 2 + left);
    } else {
        if (left) r->fieldType |= 1;
        if (right) {
            r->fieldType |= 2;
            b->fieldType |= 2;
        }
    }
    return 1;
}

// C rolls take the block types 0x2200-0x2248; a line that would make a 74th
// C roll is refused (its type would run into the audio roll's).
static int readZ(FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl,
                 lm_edit_data *pHeadOfEdit, lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note,
                 uint16_t *iAudio, TAG_LM_IN_SPEED *pS, const SrcStyle &st) {
    lm_basis *b = reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(pListHead, pHeadOfEdit, LM_BLK_BASIS));
    // iSN carries the block type for the next C roll from one Z row to the next, so the row cannot
    // be placed without it.
    if (b == nullptr || iSN == nullptr) {
        std::fprintf(stderr, "[lm_in_ZSource_NKF6434] the edit has no basis block\n");
        return 0;
    }
    char w[LM_IN_WORK + 1];
    if (columns(szLineBuff, lm_getStdZSourceLineDesc, w, kZLen, 3, st) != 0) return 0;
    // Must be known before a block is made: the audio roll has a fixed type and is exempt from the
    // C roll limit.
    const bool audio = find_between(w, 122, kZLen - 1, "AS");
    if (!audio && (*iSN < LM_BLK_CROLL || *iSN >= LM_BLK_CROLL + LM_CROLL_MAX)) {
        std::fprintf(stderr, "[lm_in_ZSource_NKF6434] more than %u C rolls in the edit\n", LM_CROLL_MAX);
        return 0;
    }
    lm_croll *c = reinterpret_cast<lm_croll *>(
        lm_inNewBlock(pthisEdl, nBlock, audio ? LM_BLK_AUDIO : *iSN, "lm_in_ZSource_NKF6434"));
    if (c == nullptr) return 0;
    (*iSN)++;
    const uint8_t t = b->tcType;
    loadReel(st, w + 5, &c->t);
    c->t.reelName[sizeof(c->t.reelName) - 1] = 0;
    c->crollTcType = roll_type(w, t);
    c->crollTimeInpoint = tc_val(w + 32, c->crollTcType, c->crollTimeInpoint);
    c->crollTimeOutpoint = tc_val(w + 44, c->crollTcType, c->crollTimeOutpoint);
    // Recorder times of a Z row go straight to the edit, so the last row with readable times sets
    // its range. Blank columns keep the range so far.
    b->inpoint = tc_val(w + 56, t, b->inpoint);
    b->outpoint = tc_val(w + 68, t, b->outpoint);
    {
        Speed v{};
        roll_speed(w, st.dialect ? nullptr : pS, &v);
        c->crollSpeedFlag = v.flag;
        c->crollSpeed = v.speed;
    }
    c->masterSub = mark(w + 122, 'P');
    // Field editing is not read from a Z row.
    c->fieldType = 0;
    return 1;
}

// One parameter list for all twelve entry points, so their signatures stay identical.
#define LM_SRC_ARGS                                                                                          \
    FILE *fp, char *szLineBuff, int *nBlock, lm_edit_data *pthisEdl, lm_edit_data *pHeadOfEdit,             \
        lm_edit_data *pListHead, uint16_t *iSN, uint16_t *ISN_Note, uint16_t *iAudio, TAG_LM_IN_SPEED *pS
// Hands the same names on in the order readX, readY and readZ expect; the style is appended by
// each entry point.
#define LM_SRC_PASS fp, szLineBuff, nBlock, pthisEdl, pHeadOfEdit, pListHead, iSN, ISN_Note, iAudio, pS

// The messages in the three readers carry the names of this first group, whichever entry point was
// called.
int lm_in_XSource_NKF6434(LM_SRC_ARGS) { return readX(LM_SRC_PASS, kExtended); }
int lm_in_YSource_NKF6434(LM_SRC_ARGS) { return readY(LM_SRC_PASS, kExtended); }
int lm_in_ZSource_NKF6434(LM_SRC_ARGS) { return readZ(LM_SRC_PASS, kExtended); }
int lm_XSource_ExtraIn(LM_SRC_ARGS) { return readX(LM_SRC_PASS, kExtendedRaw); }
int lm_YSource_ExtraIn(LM_SRC_ARGS) { return readY(LM_SRC_PASS, kExtendedRaw); }
int lm_ZSource_ExtraIn(LM_SRC_ARGS) { return readZ(LM_SRC_PASS, kExtendedRaw); }
// The dialect entry points share the readers above, so a change there affects them as well.
int lm_in_XSource_XJL2744(LM_SRC_ARGS) { return readX(LM_SRC_PASS, kDialect); }
int lm_in_YSource_XJL2744(LM_SRC_ARGS) { return readY(LM_SRC_PASS, kDialect); }
int lm_in_ZSource_XJL2744(LM_SRC_ARGS) { return readZ(LM_SRC_PASS, kDialect); }
int lm_ExtraIn2744_XSource(LM_SRC_ARGS) { return readX(LM_SRC_PASS, kDialectRaw); }
int lm_ExtraIn2744_YSource(LM_SRC_ARGS) { return readY(LM_SRC_PASS, kDialectRaw); }
int lm_ExtraIn2744_ZSource(LM_SRC_ARGS) { return readZ(LM_SRC_PASS, kDialectRaw); }
