// Reel-name fields of EDL text: file form, aliases, CMX reel numbers.
#include "zekmain/lm/lm_extraEdl.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <initializer_list>

// Zero switches off both alias lookups below, so names then go through the plain padding and
// numbering rules even when gXjlReel is filled.
int gAliasEnable = 0;
// Row i holds the alias of szXjlReel[i]. A leading NUL marks an empty row, and an alias of seven
// characters has no terminator, so rows are read with a bounded length.
char gXjlReel[10][7] = {};

namespace {

constexpr int kColumn = 6;  // reel column of the extended family
constexpr int kCutCount = 30;
constexpr int kXjlCount = 10;

// Four-character file forms whose trailing underscores are padding. lm_reelNameLoad strips them
// for these entries, while another four-character name such as "AB1_" keeps its underscore.
const char *const szCut[kCutCount] = {
    "FM1_", "FM2_", "FM3_", "FM4_", "FM5_", "FM6_", "FM7_", "FM8_", "CB1_", "CB2_",
    "PP__", "ME1_", "ME2_", "ME3_", "US1_", "US2_", "US3_", "US4_", "US5_", "US6_",
    "US7_", "US8_", "VQ1_", "VQ2_", "VQ3_", "VQ4_", "VQ5_", "VQ6_", "VQ7_", "VQ8_",
};
// The order is tied to the rows of gXjlReel: moving an entry here would give its alias to another
// reel.
const char *const szXjlReel[kXjlCount] = {"VQ1", "VQ2", "VQ3", "VQ4", "VQ5", "VQ6", "VQ7", "VQ8", "CB1", "CB2"};

// A reel name may fill all seven bytes without a NUL, so an unbounded strlen could run into the
// next field.
size_t name_len(const char *s) { return strnlen(s, LM_REEL_LEN); }

// Lengths are compared first, so a prefix is no match: "VQ1" differs from "VQ10".
bool same_name(const char *a, const char *b) {
    const size_t n = name_len(a);
    return n == name_len(b) && std::memcmp(a, b, n) == 0;
}

bool is_blk(const char *s, size_t n) { return n == 3 && std::memcmp(s, "BLK", 3) == 0; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Index of the internal name that carries a non-empty alias equal to name, or -1.
int alias_for_name(const char *name) {
    if (!gAliasEnable) return -1;
    // The internal names are distinct, so the first match settles the result, even when its alias
    // is empty and the answer is -1.
    for (int i = 0; i < kXjlCount; i++)
        if (same_name(name, szXjlReel[i])) return gXjlReel[i][0] != '\0' ? i : -1;
    return -1;
}

// Index of the non-empty alias field equal to the n characters of text, or -1.
int alias_for_text(const char *text, int n) {
    if (!gAliasEnable) return -1;
    for (int i = 0; i < kXjlCount; i++) {
        const size_t an = name_len(gXjlReel[i]);
        // The length test on an keeps empty rows from matching blank text, for which n is 0.
        if (an != 0 && an == (size_t)n && std::memcmp(gXjlReel[i], text, an) == 0) return i;
    }
    return -1;
}

// The block's reel name: 7 bytes, NUL-padded.
void set_name(char *dst, const char *text, size_t n) {
    // Clearing first removes the tail of a longer old name. Only seven bytes are written, so the
    // eighth byte of a block's reelName field keeps its value.
    std::memset(dst, 0, LM_REEL_LEN);
    if (n > LM_REEL_LEN) n = LM_REEL_LEN;
    std::memcpy(dst, text, n);
}

// Callers pass n below 4, which keeps both copies inside tmp. With "PP" and "____", two pad
// characters are added and the result is "PP__".
void pad_name(char *dst, const char *text, size_t n, const char *pad) {
    char tmp[LM_REEL_LEN + 1] = {};
    std::memcpy(tmp, text, n);
    const size_t add = std::min(n < 4 ? 4 - n : 0, std::strlen(pad));  // up to 4 characters
    std::memcpy(tmp + n, pad, add);
    set_name(dst, tmp, std::strlen(tmp));
}

// Reel names of the blocks of one cell that can clash with an alias.
template <typename Fn>
void each_reel(lm_edit_data *cell, Fn fn) {
    // Reading B roll, C roll and audio blocks as lm_aroll works because the shared tail starts at
    // offset 32 in each of them; the basis block has its name at 40 and needs its own cast. 0x48
    // is 72, the last C roll ordinal.
    for (uint32_t s = 0; s < LM_CELL_SLOTS; s++) {
        const uint16_t t = cell->blockType[s];
        const uint8_t *b = cell->block[s];
        if (t == LM_BLK_BASIS)
            fn(reinterpret_cast<const lm_basis *>(b)->reelName);
        else if (t == LM_BLK_AROLL || t == LM_BLK_BROLL || t == LM_BLK_AUDIO ||
                 (t >= LM_BLK_CROLL && t <= LM_BLK_CROLL + 0x48))
            fn(reinterpret_cast<const lm_aroll *>(b)->t.reelName);
    }
}

}  // namespace

// Writes at most six characters without a terminator and returns how many, so the caller has to
// end or pad the field itself. A null argument gives 0 and writes nothing.
int lm_reelNameDump(const char *szReelName, char *szDst) {
    if (szReelName == nullptr || szDst == nullptr) return 0;
    const int a = alias_for_name(szReelName);
    if (a >= 0) {
        const size_t n = strnlen(gXjlReel[a], kColumn);
        std::memcpy(szDst, gXjlReel[a], n);
        return (int)n;
    }
    size_t n = name_len(szReelName);
    if (n > (size_t)kColumn) n = kColumn;
    std::memcpy(szDst, szReelName, n);
    // Short names are filled to four characters: "VQ1" becomes "VQ1_" and an empty name "____".
    // BLK stays at three so that it reads back as BLK.
    if (n <= 3 && !is_blk(szReelName, name_len(szReelName))) {
        for (size_t i = n; i < 4; i++) szDst[i] = '_';
        return 4;
    }
    return (int)n;
}

// The return value is 0 on every path and tells nothing about success. When the trimmed length is
// 0, szDst keeps its old contents.
int lm_reelNameLoad(const char *szReelName, char *szDst) {
    if (szReelName == nullptr || szDst == nullptr) return 0;
    const int n = trimRight(szReelName, kColumn);
    if (n == 0) return 0;
    if (n == 4)
        for (int i = 0; i < kCutCount; i++)
            if (std::memcmp(szReelName, szCut[i], 4) == 0) {
                // k ends after the last character that is not an underscore: "PP__" gives 2 and
                // "ME1_" gives 3.
                size_t k = 4;
                while (k > 0 && szCut[i][k - 1] == '_') k--;
                set_name(szDst, szCut[i], k);
                return 0;
            }
    if (n < 4 && !is_blk(szReelName, (size_t)n))
        pad_name(szDst, szReelName, (size_t)n, "____");
    else
        set_name(szDst, szReelName, (size_t)n);
    return 0;
}

int lm_aliasOfReel(const char *szReelName) { return szReelName == nullptr ? -1 : alias_for_name(szReelName); }

// Unlike lm_reelNameLoad, this tries the aliases first and does not consult szCut, so "VQ1_" keeps
// its underscore here.
int lm_reelNameLoad2744(const char *szReelName, char *szDst) {
    if (szReelName == nullptr || szDst == nullptr) return 0;
    const int n = trimRight(szReelName, kColumn);
    if (n == 0) return 0;
    const int a = alias_for_text(szReelName, n);
    if (a >= 0) {
        set_name(szDst, szXjlReel[a], std::strlen(szXjlReel[a]));
        return 0;
    }
    if (!is_blk(szReelName, (size_t)n) && n < 4)
        pad_name(szDst, szReelName, (size_t)n, "____");
    else
        set_name(szDst, szReelName, (size_t)n);
    return 0;
}

// p_reelAliasTable must supply all 70 bytes of the table; null keeps the aliases already loaded.
// Without a list the clash check is skipped.
int lm_initAliasTable(lm_edit_data *pList, uint32_t iSrchFrom, int iCount, const char *p_reelAliasTable) {
    if (p_reelAliasTable != nullptr) std::memcpy(gXjlReel, p_reelAliasTable, sizeof gXjlReel);
    if (pList == nullptr) return 0;
    const uint32_t size = reinterpret_cast<lm_list_info *>(pList)->EDLsize;
    // An alias equal to a reel name in the edits is dropped. Otherwise a file could not tell the
    // two apart: with "TAPE1" as alias of VQ1, a real reel "TAPE1" would load as VQ1.
    auto clear_clash = [](const char *reel) {
        for (int i = 0; i < kXjlCount; i++)
            if (gXjlReel[i][0] != '\0' && same_name(gXjlReel[i], reel)) std::memset(gXjlReel[i], 0, LM_REEL_LEN);
    };
    uint32_t cell = iSrchFrom;
    for (int e = 0; e < iCount && cell != 0 && cell < size; e++) {
        each_reel(&pList[cell], clear_clash);
        uint32_t x = pList[cell].extraEDIT;
        // Extra cells hang off extraEDIT and are chained through nextEDIT. The guard stops after
        // as many steps as the list has cells, so a chain that loops back still ends.
        for (uint32_t guard = 0; x != 0 && x < size && guard < size; guard++) {
            each_reel(&pList[x], clear_clash);
            x = pList[x].nextEDIT;
        }
        cell = pList[cell].nextEDIT;
    }
    return 0;
}

namespace {

// Numbers a reel name stands for: at most five characters after leading
// blanks, 1 to max.
int reelNumber(const char *szSrc, int max) {
    if (szSrc == nullptr) return 0;
    size_t i = 0;
    while (i < LM_REEL_LEN && szSrc[i] == ' ') i++;
    int value = 0;
    // Five digits reach 99999 at most, so value cannot overflow. " 012" gives 12, while "12A"
    // gives 0 because a non-digit rejects the name.
    for (int k = 0; k < 5 && i < LM_REEL_LEN; k++, i++) {
        const char c = szSrc[i];
        if (c == '\0' || c == ' ') break;
        if (!is_digit(c)) return 0;
        value = value * 10 + (c - '0');
    }
    return value >= 1 && value <= max ? value : 0;
}

// Enters into tbl (size slots, slot n - 1 for number n) every numeric reel
// name of the blocks `codes` of iPod edits from startOffset; the count is per
// occurrence.
template <size_t N>
int fillNumberTable(lm_edit_data *pEDL, const char **tbl, int size, uint32_t startOffset, int iPod,
                    const uint16_t (&codes)[N], int *count) {
    if (pEDL == nullptr) return -1;
    const uint32_t cells = reinterpret_cast<lm_list_info *>(pEDL)->EDLsize;
    int n = 0;
    uint32_t cell = startOffset;
    for (int e = 0; e < iPod && cell != 0 && cell < cells; e++) {
        for (const uint16_t code : codes) {
            const uint8_t *blk = lm_GetBlockInEdit(pEDL, &pEDL[cell], code);
            if (blk == nullptr) continue;
            // The reel name sits at offset 32 of the source blocks and 40 of the basis block.
            const char *reel = code == LM_BLK_BASIS ? reinterpret_cast<const lm_basis *>(blk)->reelName
                                                    : reinterpret_cast<const lm_aroll *>(blk)->t.reelName;
            const int num = reelNumber(reel, size);
            if (num > 0 && tbl != nullptr) {
                // The slot keeps a pointer into the list buffer, not a copy, so the table is valid
                // only while those cells stay in place. A later block with the same number
                // replaces the pointer.
                tbl[num - 1] = reel;
                n++;
            }
        }
        cell = pEDL[cell].nextEDIT;
    }
    if (count != nullptr) *count = n;
    return 0;
}

// The table slot of a name: found (>= 0, *isNew 0), or the first empty slot
// (*isNew 1), or -1 with every slot taken.
int tableSlot(const char **tbl, int size, const char *name, int *isNew) {
    *isNew = 0;
    if (tbl == nullptr) return -1;
    // Numeric reels can leave gaps, but other names enter at the first gap, so the search meets a
    // stored one before it reaches an empty slot. With slots 0 and 2 taken, a new name gets slot
    // 1.
    for (int j = 0; j < size; j++) {
        if (tbl[j] == nullptr) {
            *isNew = 1;
            return j;
        }
        if (same_name(tbl[j], name)) return j;
    }
    return -1;
}

}  // namespace

// Run this before lm_reelNameCnvDump so that numbers already used as reel names are occupied and
// not handed to other reels. The table is not cleared here: unused slots must already be null.
int lm_setReelNameTable(lm_edit_data *pEDL, const char **szReelNameBuf, uint32_t startOffset, int iPod,
                        int *iNumOfReelNum) {
    static const uint16_t kCodes[] = {LM_BLK_AROLL, LM_BLK_BROLL};
    return fillNumberTable(pEDL, szReelNameBuf, LM_CMX_REEL_MAX, startOffset, iPod, kCodes, iNumOfReelNum);
}

int lm_reelNameCnvNum(const char *szSrc) { return reelNumber(szSrc, LM_CMX_REEL_MAX); }

// Writes two to three characters for codes and up to four for an alias, without a terminator. A
// return of -1 means that nothing was written.
int lm_reelNameCnvDump(char *szDst, const char *szSrc, LM_INFO_CMX *pInfoCmx) {
    if (szDst == nullptr || szSrc == nullptr) return -1;
    const int a = alias_for_name(szSrc);
    if (a >= 0) {
        std::memcpy(szDst, gXjlReel[a], strnlen(gXjlReel[a], 4));
        return 0;
    }
    int isNew = 0;
    // The lookup only proposes a slot. It is recorded further down, after BLK and numeric names
    // have returned, so those use up no slot.
    const int slot = pInfoCmx != nullptr ? tableSlot(pInfoCmx->tblReelName, LM_CMX_REEL_MAX, szSrc, &isNew) : -1;
    if (is_blk(szSrc, name_len(szSrc))) {
        std::memcpy(szDst, "BL", 2);
        return 0;
    }
    char code[16];
    const int number = lm_reelNameCnvNum(szSrc);
    if (number > 0) {
        std::snprintf(code, sizeof code, "%.3d", number);
        std::memcpy(szDst, code, 3);
        return 0;
    }
    if (slot < 0) {
        // Three digits hold 999 reels: a further name has no code.
        std::fprintf(stderr, "lm_reelNameCnvDump: reel \"%.7s\" has no CMX reel number, %d reels in use\n",
                     szSrc, LM_CMX_REEL_MAX);
        return -1;
    }
    if (isNew) {
        // szSrc itself is stored, so the caller's string must outlive the table.
        pInfoCmx->tblReelName[slot] = szSrc;
        pInfoCmx->iNumOfReelNum++;
    }
    // Slots count from 0 and codes from 1: slot 0 is written as "001".
    std::snprintf(code, sizeof code, "%.3d", slot + 1);
    std::memcpy(szDst, code, 3);
    return 0;
}

// ------------------------------------------------------------ 2444 reel codes

int lm_setReelNameTable_Xjl2444(lm_edit_data *pEDL, const char **szReelNameBuf, uint32_t startOffset, int iPod,
                                int *iNumOfReelNum) {
    static const uint16_t kCodes[] = {
        LM_BLK_BASIS, LM_BLK_AROLL, LM_BLK_BROLL,
#define C(n) static_cast<uint16_t>(LM_BLK_CROLL + (n))
        C(0),  C(1),  C(2),  C(3),  C(4),  C(5),  C(6),  C(7),  C(8),  C(9),  C(10), C(11), C(12), C(13), C(14),
        C(15), C(16), C(17), C(18), C(19), C(20), C(21), C(22), C(23), C(24), C(25), C(26), C(27), C(28), C(29),
        C(30), C(31), C(32), C(33), C(34), C(35), C(36), C(37), C(38), C(39), C(40), C(41), C(42), C(43), C(44),
        C(45), C(46), C(47), C(48), C(49), C(50), C(51), C(52), C(53), C(54), C(55), C(56), C(57), C(58), C(59),
        C(60), C(61), C(62), C(63), C(64), C(65), C(66), C(67), C(68), C(69), C(70), C(71), C(72),
#undef C
        LM_BLK_AUDIO};
    return fillNumberTable(pEDL, szReelNameBuf, LM_XJL2444_REEL_MAX, startOffset, iPod, kCodes, iNumOfReelNum);
}

int lm_reelNameCnvNum_Xjl2444(const char *szSrc) { return reelNumber(szSrc, LM_XJL2444_REEL_MAX); }

int lm_reelNameCnvDump_Xjl2444(char *szDst, const char *szSrc, LM_INFO_XJL2444 *pInfoXjl2444) {
    if (szDst == nullptr || szSrc == nullptr) return 0;
    const int a = alias_for_name(szSrc);
    if (a >= 0) {
        std::memcpy(szDst, gXjlReel[a], strnlen(gXjlReel[a], 7));
        return 0;
    }
    int isNew = 0;
    const int slot = pInfoXjl2444 != nullptr
                         ? tableSlot(pInfoXjl2444->tblReelName, LM_XJL2444_REEL_MAX, szSrc, &isNew)
                         : -1;
    char code[16];
    if (is_blk(szSrc, name_len(szSrc))) {
        std::memcpy(szDst, "BLK", 3);
        return 0;
    }
    const int number = lm_reelNameCnvNum_Xjl2444(szSrc);
    if (number > 0) {
        std::snprintf(code, sizeof code, "%.4d", number);
        std::memcpy(szDst, code, 4);
        return 0;
    }
    // isNew is set only when a table was given and a free slot found, so pInfoXjl2444 and slot are
    // usable here without another test.
    if (isNew) {
        pInfoXjl2444->tblReelName[slot] = szSrc;
        pInfoXjl2444->iNumOfReelNum++;
    }
    // Every slot taken and the name absent: the search ends past the table.
    const int written = slot >= 0 ? slot + 1 : LM_XJL2444_REEL_MAX + 1;
    // The precision is a minimum, so a number of more than four digits is copied whole, and szDst
    // needs room for it.
    const int n = std::snprintf(code, sizeof code, "%.4d", written);
    std::memcpy(szDst, code, static_cast<size_t>(n));
    return 0;
}

// Reads a CMX reel field back into a block name. Numbers gain leading zeros up to four digits: "7"
// becomes "0007" and "012" becomes "0012".
int lm_reelNameCnvLoad(char *szDst, const char *szSrc) {
    if (szDst == nullptr || szSrc == nullptr) return 0;
    const int n = trimRight(szSrc, kColumn);
    const int a = alias_for_text(szSrc, n);
    if (a >= 0) {
        set_name(szDst, szXjlReel[a], std::strlen(szXjlReel[a]));
        return 0;
    }
    char t[LM_REEL_LEN + 1] = {};
    auto all_digits = [&](int k) {
        for (int i = 0; i < k; i++)
            if (!is_digit(szSrc[i])) return false;
        return true;
    };
    switch (n) {
    case 1:
        if (is_digit(szSrc[0])) std::snprintf(t, sizeof t, "000%c", szSrc[0]);
        else std::snprintf(t, sizeof t, "%c___", szSrc[0]);
        break;
    case 2:
        if (std::memcmp(szSrc, "BL", 2) == 0) std::snprintf(t, sizeof t, "BLK");
        else if (all_digits(2)) std::snprintf(t, sizeof t, "00%.2s", szSrc);
        else std::snprintf(t, sizeof t, "%.2s__", szSrc);
        break;
    case 3:
        if (all_digits(3)) std::snprintf(t, sizeof t, "0%.3s", szSrc);
        else std::snprintf(t, sizeof t, "%.3s_", szSrc);
        break;
    case 4:
        // A four-character field ending in B gets a leading zero and grows to five: "012B" becomes
        // "0012B".
        if (szSrc[3] == 'B') std::snprintf(t, sizeof t, "0%.4s", szSrc);
        else std::snprintf(t, sizeof t, "%.4s", szSrc);
        break;
    default:
        // Lengths of five and six are copied unchanged. A length of 0 leaves t empty, so szDst is
        // cleared here, where lm_reelNameLoad would leave it alone.
        std::memcpy(t, szSrc, (size_t)(n < 0 ? 0 : n));
        break;
    }
    set_name(szDst, t, std::strlen(t));
    return 0;
}
