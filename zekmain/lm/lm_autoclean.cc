// Auto clean-up of the edit before a newly stored last edit, the checks of a
// corrected edit against its stored version, and the block-by-block
// comparison of two edits.
#include <cstdio>

#include "zekmain/lm/lm_clean_int.h"

namespace {

// The checks store the corrected edit into a list of their own; 188 cells
// of module storage, never on the stack.
constexpr size_t kScratchBytes = 0x2F000;
// The buffer is laid out afresh by each call of stored_and_scratch, so the cells of one check are
// gone once the next begins, and the two checks must not overlap. 0x2F000 bytes over 188 cells
// gives 1024 bytes a cell.
alignas(8) uint8_t g_scratch[kScratchBytes];

// How a block type is compared.
enum Kind : uint8_t {
    kFull,    // all 64 bytes
    kSource,  // a source block: 54 bytes, the clip duration too when bit 2 of byte 52 is set
    kBasis,   // all 64 bytes, the second block taken with the first's edit number
};
// Which codes of a range are compared.
enum Filter : uint8_t {
    kAll,
    kEventPairs,  // code modulo 8 is 0 to 3
    kCcrParts,    // code modulo 16 is 0 to 4
};

// A run of block codes, with both ends included, that share one way of comparing. The row {0x9080,
// 0x9500, 0x10} visits 0x9080, 0x9090 and so on up to 0x9500, which makes 73 codes.
struct TypeRow {
    uint16_t first;
    uint16_t last;
    uint16_t step;
    Filter filter;
    Kind kind;
};

// Block types compared by lm_compareEDITByType, in order.
constexpr TypeRow kCompareRows[] = {
    {0x2000, 0x2000, 1, kAll, kSource},
    {0x2100, 0x2100, 1, kAll, kSource},
    {0x2300, 0x2300, 1, kAll, kSource},
    {0x1000, 0x1000, 1, kAll, kBasis},
    {0x1100, 0x1100, 1, kAll, kFull},
    {0x1101, 0x1101, 1, kAll, kFull},
    {0x1102, 0x1102, 1, kAll, kFull},
    {0x2500, 0x2503, 1, kAll, kFull},
    {0x2600, 0x2603, 1, kAll, kFull},
    {0x6000, 0x6000, 1, kAll, kFull},
    {0x6040, 0x6040, 1, kAll, kFull},
    {0x65C0, 0x65C0, 1, kAll, kFull},
    {0x7000, 0x7000, 1, kAll, kFull},
    {0x7040, 0x7040, 1, kAll, kFull},
    {0x75C0, 0x75C0, 1, kAll, kFull},
    {0x9000, 0x9000, 1, kAll, kFull},
    {0x9040, 0x9040, 1, kAll, kFull},
    {0x95C0, 0x95C0, 1, kAll, kFull},
    {0x9FF0, 0x9FF0, 1, kAll, kFull},
    {0x9080, 0x9500, 0x10, kAll, kFull},
    {0x3600, 0x367B, 1, kEventPairs, kFull},
    {0x3400, 0x34FB, 1, kEventPairs, kFull},
    {0x2200, 0x2248, 1, kAll, kSource},
    {0x3100, 0x311F, 1, kAll, kFull},
    {0x3000, 0x303F, 1, kAll, kFull},
    {0x4000, 0x4018, 1, kAll, kFull},
    {0x4100, 0x4118, 1, kAll, kFull},
    {0x4200, 0x5418, 1, kAll, kFull},
    {0x5700, 0x5718, 1, kAll, kFull},
    {0x3200, 0x3218, 1, kAll, kFull},
    {0x3300, 0x3318, 1, kAll, kFull},
    {0x6080, 0x6500, 0x10, kAll, kFull},
    {0x7080, 0x7500, 0x10, kAll, kFull},
    {0x8000, 0x8004, 1, kAll, kFull},
    {0x8040, 0x8044, 1, kAll, kFull},
    {0x85C0, 0x85C4, 1, kAll, kFull},
    {0x8080, 0x8504, 1, kCcrParts, kFull},
};

// Block types of the record-over check, in order; notes are left out.
constexpr TypeRow kRecOverRows[] = {
    {0x1000, 0x1000, 1, kAll, kFull},
    {0x1100, 0x1102, 1, kAll, kFull},
    {0x2000, 0x2000, 1, kAll, kFull},
    {0x2100, 0x2100, 1, kAll, kFull},
    {0x2300, 0x2300, 1, kAll, kFull},
    {0x2500, 0x2503, 1, kAll, kFull},
    {0x2600, 0x2603, 1, kAll, kFull},
    {0x6000, 0x6000, 1, kAll, kFull},
    {0x6040, 0x6040, 1, kAll, kFull},
    {0x65C0, 0x65C0, 1, kAll, kFull},
    {0x7000, 0x7000, 1, kAll, kFull},
    {0x7040, 0x7040, 1, kAll, kFull},
    {0x75C0, 0x75C0, 1, kAll, kFull},
    {0x9000, 0x9000, 1, kAll, kFull},
    {0x9040, 0x9040, 1, kAll, kFull},
    {0x95C0, 0x95C0, 1, kAll, kFull},
    {0x9FF0, 0x9FF0, 1, kAll, kFull},
    {0x2200, 0x2248, 1, kAll, kFull},
    {0x9080, 0x9500, 0x10, kAll, kFull},
    {0x3100, 0x311F, 1, kAll, kFull},
    {0x3600, 0x367B, 1, kEventPairs, kFull},
    {0x3400, 0x34FB, 1, kEventPairs, kFull},
    {0x4000, 0x4018, 1, kAll, kFull},
    {0x4100, 0x4118, 1, kAll, kFull},
    {0x4200, 0x5418, 1, kAll, kFull},
    {0x5700, 0x5718, 1, kAll, kFull},
    {0x3200, 0x3218, 1, kAll, kFull},
    {0x3300, 0x3318, 1, kAll, kFull},
    {0x6080, 0x6500, 0x10, kAll, kFull},
    {0x7080, 0x7500, 0x10, kAll, kFull},
    {0x8000, 0x8004, 1, kAll, kFull},
    {0x8040, 0x8044, 1, kAll, kFull},
    {0x85C0, 0x85C4, 1, kAll, kFull},
    {0x8080, 0x8504, 1, kCcrParts, kFull},
};

// Compares two blocks that are both present; same_blocks settles the missing ones first. Neither
// block is changed.
bool blocks_equal(const uint8_t *a, const uint8_t *b, Kind kind) {
    if (kind == kSource) {
        if (std::memcmp(a, b, 54) != 0) return false;
        // Byte 52 lies inside the 54 bytes just found equal, so testing the bit in one block
        // answers for both. Without the bit, a difference in the duration is ignored.
        return (a[52] & 0x04) == 0 || std::memcmp(a + 54, b + 54, 4) == 0;
    }
    if (kind == kBasis) {
        uint8_t copy[LM_BLOCK_SIZE];
        std::memcpy(copy, b, LM_BLOCK_SIZE);
        // Only the local copy takes over the number, so edit 12 and edit 40 compare as equal when
        // everything else in their basis blocks agrees.
        std::memcpy(copy + offsetof(lm_basis, editNumber), a + offsetof(lm_basis, editNumber), 2);
        return std::memcmp(a, copy, LM_BLOCK_SIZE) == 0;
    }
    return std::memcmp(a, b, LM_BLOCK_SIZE) == 0;
}

// true when the two edits agree in every type of the rows.
template <size_t N>
bool same_blocks(const TypeRow (&rows)[N], lm_edit_data *l1, uint32_t c1, lm_edit_data *l2, uint32_t c2) {
    // Stops at the first difference. Rows are independent of each other, so their order affects
    // the speed and not the result.
    for (const TypeRow &row : rows) {
        // The counter is wider than a block code, so a row that ended near 0xFFFF would still
        // leave the loop.
        for (uint32_t code = row.first; code <= row.last; code += row.step) {
            // From 0x3600 this compares 0x3600 to 0x3603, skips 0x3604 to 0x3607 and goes on at
            // 0x3608.
            if (row.filter == kEventPairs && code % 8 > 3) continue;
            // From 0x8080 this compares 0x8080 to 0x8084 and goes on at 0x8090.
            if (row.filter == kCcrParts && code % 16 > 4) continue;
            const uint8_t *a = lm_GetBlockInEdit(l1, &l1[c1], static_cast<uint16_t>(code));
            const uint8_t *b = lm_GetBlockInEdit(l2, &l2[c2], static_cast<uint16_t>(code));
            // A type missing from both edits counts as equal; one present in a single edit makes
            // the edits differ.
            if ((a == nullptr) != (b == nullptr)) return false;
            if (a != nullptr && !blocks_equal(a, b, row.kind)) return false;
        }
    }
    return true;
}

// The stored edit of the DC record's number and the DC record stored into
// the scratch list as its first edit.
int stored_and_scratch(lm_edit_data *pEDL, DC_DATA *pDC, uint32_t *stored, lm_edit_data **scratch,
                       uint32_t *scratchCell) {
    // The range is tested at full width, before the number is narrowed to 16 bits for the search.
    if (pDC->edt_num < LM_EDITNO_MIN || pDC->edt_num > LM_EDITNO_MAX) return LM_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, static_cast<uint16_t>(pDC->edt_num), lm_info(pEDL)->listHead, stored) != 0) return LM_EDIT_NOT_FOUND;
    lm_edit_data *s = lm_initEditList(g_scratch, sizeof(g_scratch));
    if (s == nullptr) return -1;
    // The record goes through the ordinary store, so both sides of the comparison are in block
    // form. The store's own error code reaches only stderr; callers get -1.
    const int r = lm_storeEdit(s, pDC, 0);
    if (r != 0) {
        std::fprintf(stderr, "[lm_checkCorrectEdit] the corrected edit does not store (%d)\n", r);
        return -1;
    }
    *scratch = s;
    *scratchCell = lm_info(s)->listHead;
    return 0;
}

// The recorder out point of an edit as the correction check compares it:
// the audio-based edit's out point moved by its split out.
int out_and_reel(lm_edit_data *l, uint32_t cell, TCPOS *out, char reel[8]) {
    // Gives back the point and an 8-byte reel name, or -1 when the edit has no basis block or the
    // moved point can't be normalised.
    const uint8_t *bp = lmc_block(l, cell, LM_BLK_BASIS);
    if (bp == nullptr) return -1;
    const lm_basis b = lm_rd<lm_basis>(bp);
    TcSetPosData(out, b.outpoint, b.tcType);
    std::memset(reel, 0, 8);
    // At most seven characters go into eight zeroed bytes, so the name is terminated even if the
    // stored one fills its field.
    std::memcpy(reel, b.reelName, strnlen(b.reelName, 7));
    const uint8_t *sp = lmc_block(l, cell, LM_BLK_SPLIT);
    if ((b.bitArray & LM_BIT_AUDIO_BASE) != 0 && sp != nullptr) {
        const int32_t so = lm_rd<lm_split>(sp).splitOutpoint;
        if (so != 0) {
            // The split is signed: a field of 1000 with a split of -25 becomes 975. The sum is
            // formed in 64 bits, and the point must then be normalised before it is compared.
            out->tcfield = static_cast<int32_t>(static_cast<int64_t>(out->tcfield) + so);
            if (TcSetPosNorm(out) != 0) return -1;
        }
    }
    return 0;
}

// These wrappers turn the library's result codes into true for success. The subtraction of two
// points accepts zero or more, the other two accept only zero.
bool tc_sub(TCDUR *d, const TCPOS &a, const TCPOS &b) { return TcSubPosPos(d, &a, &b) >= 0; }
bool tc_subd(TCPOS *r, const TCPOS &p, const TCDUR &d) { return TcSubPosDur(r, &p, &d) == 0; }
bool tc_addd(TCPOS *r, const TCPOS &p, const TCDUR &d) { return TcAddPosDur(r, &p, &d) == 0; }
// The comparison code 4 is read as "a is earlier than b"; lm_checkCorrectEdit reads 3 as equal.
bool before(const TCPOS &a, const TCPOS &b) { return lm_TcCmpPosPos(&a, &b) == 4; }

// Shortens the edit before editNum so that it ends where editNum begins, or as near to that as its
// effect allows. The result 0 means either that it was trimmed or that there was nothing to do,
// and a caller can't tell which.
int auto_clean(lm_edit_data *pEDL, uint16_t editNum, const char *reel, bool needReel) {
    if (pEDL == nullptr) return -1;
    if (needReel && reel == nullptr) return -1;
    if (editNum < LM_EDITNO_MIN || editNum > LM_EDITNO_MAX) return LM_BAD_EDIT_RANGE;
    uint32_t N;
    if (lmc_find(pEDL, editNum, lm_info(pEDL)->listHead, &N) != 0) return LM_EDIT_NOT_FOUND;
    // The cell number 0 stands for "no previous edit", so the first edit of the list ends here.
    const uint32_t P = pEDL[N].preEDIT;
    if (P == 0) return LM_BAD_EDIT_RANGE;
    if (!lm_cellOk(pEDL, P)) return -1;
    const uint8_t *nbp = lmc_block(pEDL, N, LM_BLK_BASIS);
    if (needReel) {
        if (nbp == nullptr) return -1;
        // Another recorder reel is no error: the previous edit just stays as it is.
        if (std::strncmp(reinterpret_cast<const char *>(nbp + offsetof(lm_basis, reelName)), reel, 8) != 0) return 0;
    }
    // Only -1 is a failure; other non-zero answers mean the pair isn't to be cleaned.
    int r = lm_chkCleanUpCondition(pEDL, P, N);
    if (r == -1) return -1;
    if (r != 0) return 0;
    // The block pointers taken from here on are used again for the writes at the end, so nothing
    // in between may move or drop blocks.
    uint8_t *pbp = lmc_block(pEDL, P, LM_BLK_BASIS);
    nbp = lmc_block(pEDL, N, LM_BLK_BASIS);
    if (pbp == nullptr || nbp == nullptr) return -1;
    lm_basis pb = lm_rd<lm_basis>(pbp);
    const lm_basis nb = lm_rd<lm_basis>(nbp);
    const uint8_t pt = pb.tcType;
    const TCPOS Pin = lmc_pos(pb.inpoint, pt), Pout = lmc_pos(pb.outpoint, pt);
    const TCPOS Nin = lmc_pos(nb.inpoint, nb.tcType), Nout = lmc_pos(nb.outpoint, nb.tcType);
    // Trimming needs P.in < N.in < P.out <= N.out. With P at 100 to 200, an N of 150 to 250 trims
    // it, while an N of 150 to 180 ends inside P and leaves it whole.
    if (!before(Pin, Nin)) return 0;
    if (!before(Nin, Pout)) return 0;
    if (before(Nout, Pout)) return 0;
    uint8_t *ap = lmc_block(pEDL, P, LM_BLK_AROLL);
    if (ap == nullptr) return -1;
    uint8_t *bp = lmc_block(pEDL, P, LM_BLK_BROLL);
    lm_aroll A = lm_rd<lm_aroll>(ap);
    // B stays zeroed when the block is missing. The effects that need a B roll test bp themselves,
    // and a missing block isn't written back.
    lm_broll B{};
    if (bp != nullptr) B = lm_rd<lm_broll>(bp);
    TCDUR overlap, rate, one;
    if (!tc_sub(&overlap, Pout, Nin)) return -1;
    TcSetDurData(&rate, pb.transitionRate, pt);
    TcSetDurData(&one, 1, pt);
    TCPOS cutPos;
    // Going back by the overlap expresses the new edit's in point in P's own time code type: 200
    // less an overlap of 50 gives 150. The branches below can only move this cut later.
    if (!tc_subd(&cutPos, Pout, overlap)) return -1;
    bool followA = false, followB = false;
    const uint8_t eff = pb.effectType;
    const TCPOS Arin = lmc_pos(A.recorderTimeInpoint, pt), Arout = lmc_pos(A.recorderTimeOutpoint, pt);
    if (eff == DM_EFF_MIX || eff == DM_EFF_WIPE || eff == DM_EFF_SMIX || eff == DM_EFF_NAM) {
        if (bp == nullptr) return -1;
        TCDUR adur;
        TCPOS t1, trst;
        if (!tc_sub(&adur, Arout, Arin) || !tc_addd(&t1, Pin, adur) || !tc_addd(&trst, t1, rate)) return -1;
        // The A part and the whole transition must survive. With P in at 100, an A part of 20 and
        // a rate of 30, the cut can't come before 150, even if the new edit starts at 130.
        if (before(cutPos, trst)) cutPos = trst;
        // The cut falls after the transition, where only the B roll is still running, so the A
        // roll's out point stays.
        followB = true;
    } else if (eff == DM_EFF_CUT || eff == DM_EFF_MAN) {
        TCPOS least;
        if (!tc_addd(&least, Pin, one)) return -1;
        if (before(cutPos, least)) cutPos = least;
        if (eff == DM_EFF_CUT) {
            followA = true;
        } else {
            // This effect runs both rolls to the end of the edit, so it needs a B block and both
            // are shortened.
            if (bp == nullptr) return -1;
            followA = followB = true;
        }
    } else if (eff == DM_EFF_KEY) {
        if (bp == nullptr) return -1;
        const TCPOS Brin = lmc_pos(B.recorderTimeInpoint, pt), Brout = lmc_pos(B.recorderTimeOutpoint, pt);
        TCDUR d1, d2, most;
        // For a key, d1 is how far A runs on after B and d2 is the length of B. From them each key
        // type works out "most", the longest piece that may come off the end.
        if (!tc_sub(&d1, Arout, Brout) || !tc_sub(&d2, Brout, Brin)) return -1;
        const bool equalOuts = B.recorderTimeOutpoint == A.recorderTimeOutpoint;
        const uint8_t kt = pb.key_type;
        if (kt == 0) {
            // If A outlasts B, the cut may go back to B's out point and B is untouched. If they
            // end together, B keeps one unit: with B from 120 to 200, most is 79 and the limit is
            // 121.
            if (!equalOuts) {
                most = d1;
            } else if (TcSubDurDur(&most, &d2, &one) < 0) {
                return -1;
            }
            followA = true;
            followB = equalOuts;
        } else if (kt >= 1 && kt <= 4) {
            TCDUR r1, r2;
            if (TcSubDurDur(&r1, &d1, &rate) < 0 || TcSubDurDur(&r2, &d2, &rate) < 0) return -1;
            // One transition rate more is kept than the plain lengths require. With both outs at
            // 200, B in at 120 and a rate of 20, most is 60 and the cut can't come before 140.
            most = equalOuts ? r2 : r1;
            followA = true;
            followB = equalOuts;
        } else if (kt == 5) {
            if (TcSubDurDur(&most, &d2, &rate) < 0) return -1;
            followA = followB = true;
        } else if (kt == 6) {
            most = d1;
            followA = true;
        } else if (kt >= 7 && kt <= 10) {
            if (TcSubDurDur(&most, &d1, &rate) < 0) return -1;
            followA = true;
        } else if (kt == 11) {
            // Edits of this key type are left whole, and that counts as success.
            return 0;
        } else {
            std::fprintf(stderr, "[lm_autoCleanUp] key type %u of edit %u is unknown\n", kt, pb.editNumber);
            return -1;
        }
        TCPOS limit;
        if (!tc_subd(&limit, Pout, most)) return -1;
        // The later of the wanted cut and the limit wins, so an overlap may remain.
        if (before(cutPos, limit)) cutPos = limit;
    } else {
        std::fprintf(stderr, "[lm_autoCleanUp] effect type %u of edit %u is unknown\n", eff, pb.editNumber);
        return -1;
    }
    TCDUR cutDur;
    // The length really removed, which can be less than the overlap. Every source that follows
    // loses this same length.
    if (!tc_sub(&cutDur, Pout, cutPos)) return -1;
    // Every new point is worked out before the first is written.
    auto back = [&](int32_t *src, uint8_t type) {
        // Works on the local copies of the blocks, each in its source's own time code type. With
        // 50 cut off, a source out of 580 becomes 530.
        TCPOS s = lmc_pos(*src, type), o;
        if (!tc_subd(&o, s, cutDur)) return false;
        *src = o.tcfield;
        return true;
    };
    pb.outpoint = cutPos.tcfield;
    if (followA) {
        A.recorderTimeOutpoint = cutPos.tcfield;
        if (!back(&A.arollTimeOutpoint, A.arollTcType)) return -1;
    }
    if (followB) {
        B.recorderTimeOutpoint = cutPos.tcfield;
        if (!back(&B.brollTimeOutpoint, B.brollTcType)) return -1;
    }
    // Audio and C rolls follow the cut whatever the effect is.
    uint8_t *aup = lmc_block(pEDL, P, LM_BLK_AUDIO);
    lm_audio au{};
    if (aup != nullptr) {
        au = lm_rd<lm_audio>(aup);
        if (!back(&au.audioTimeOutpoint, au.audioTcType)) return -1;
    }
    // Static, so these arrays take no stack, but calls share them and must not overlap.
    static lm_croll cs[LM_CROLL_MAX];
    static uint8_t *cp[LM_CROLL_MAX];
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        // Stored for missing blocks too, so that the write loop below can't pick up a pointer left
        // by an earlier call.
        cp[n] = lmc_block(pEDL, P, static_cast<uint16_t>(LM_BLK_CROLL + n));
        if (cp[n] == nullptr) continue;
        cs[n] = lm_rd<lm_croll>(cp[n]);
        if (!back(&cs[n].crollTimeOutpoint, cs[n].crollTcType)) return -1;
    }
    // The stored edit changes only from here on, and no step after this can fail, so a return of
    // -1 leaves the previous edit as it was.
    lm_wr(pbp, pb);
    lm_wr(ap, A);
    if (bp != nullptr) lm_wr(bp, B);
    if (aup != nullptr) lm_wr(aup, au);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (cp[n] != nullptr) lm_wr(cp[n], cs[n]);
    return 0;
}

}  // namespace

int lm_compareEDITByType(lm_edit_data *pMemList, uint32_t memOffset, lm_edit_data *pObjList, uint32_t objOffset) {
    // A bad cell number gives the same answer as a difference, 200.
    if (!lm_cellOk(pMemList, memOffset) || !lm_cellOk(pObjList, objOffset)) return 200;
    return same_blocks(kCompareRows, pMemList, memOffset, pObjList, objOffset) ? 100 : 200;
}

int lm_autoCleanUp(lm_edit_data *pEDL, uint16_t editNum) { return auto_clean(pEDL, editNum, nullptr, false); }

int lm_autoCleanUp_Rreel(lm_edit_data *pEDL, uint16_t editNum, const char *recorderReelName) {
    // The name is compared with the recorder reel of editNum, not with that of the edit to be
    // trimmed.
    return auto_clean(pEDL, editNum, recorderReelName, true);
}

int lm_checkCorrectEdit(lm_edit_data *pEDL, DC_DATA *pDC) {
    if (pEDL == nullptr || pDC == nullptr) return -1;
    uint32_t stored, sc;
    lm_edit_data *s;
    if (pDC->edt_num < LM_EDITNO_MIN || pDC->edt_num > LM_EDITNO_MAX) return LM_EDIT_NOT_FOUND;
    if (lmc_find(pEDL, static_cast<uint16_t>(pDC->edt_num), lm_info(pEDL)->listHead, &stored) != 0) return LM_EDIT_NOT_FOUND;
    // The size of the stored version is needed for the room check at the end, and 0 cells is
    // treated as an error.
    const int32_t have = lm_getCellNumOfEdit(pEDL, &pEDL[stored]);
    if (have == 0) return -1;
    const int32_t need = lm_calcEditSize(pEDL, pDC);
    if (need < 0) return -1;
    int r = stored_and_scratch(pEDL, pDC, &stored, &s, &sc);
    if (r != 0) return r;
    // Tested before the end points, because an unchanged edit would otherwise be reported as one
    // with the same end.
    if (lm_compareEDITByType(s, sc, pEDL, stored) == 100) return LM_EDIT_UNCHANGED;
    TCPOS o1, o2;
    char r1[8], r2[8];
    if (out_and_reel(s, sc, &o1, r1) != 0 || out_and_reel(pEDL, stored, &o2, r2) != 0) return -1;
    const bool sameOut = lm_TcCmpPosPos(&o1, &o2) == 3 && lm_TcCmpPosPos(&o2, &o1) == 3;
    const int result = sameOut && std::strncmp(r1, r2, 8) == 0 ? LM_SAME_END : LM_OK;
    const int64_t freeCells = lm_info(pEDL)->freeLen;
    // The stored version's cells count as room for the corrected one. With 3 cells held and 2
    // free, a need of 5 fits and a need of 6 doesn't. This answer overrides the result worked out
    // above.
    if (need > have && have + freeCells < need) return LM_NO_ROOM_FOR_EDIT;
    return result;
}

int lm_chkCleanRecOver(lm_edit_data *pEDL, DC_DATA *pDC) {
    if (pEDL == nullptr || pDC == nullptr) return -1;
    uint32_t stored, sc;
    lm_edit_data *s;
    const int r = stored_and_scratch(pEDL, pDC, &stored, &s, &sc);
    if (r != 0) return r;
    // Answers 12 when the blocks agree and 0 when they differ. The basis can be compared whole
    // here, since the stored edit was found by the record's own number.
    return same_blocks(kRecOverRows, s, sc, pEDL, stored) ? 12 : 0;
}
