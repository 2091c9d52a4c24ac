// Edit-level operations the list jobs are built from: cutting an edit at its
// head or tail, material edits built from a checked edit or copied between
// lists, event data, representative splits, colour-corrector blocks,
// temporary crosspoints and file-name blocks.
#include <cstdio>

#include "zekmain/lm/lm_int.h"

namespace {

// A DC source whose id equals this value counts as absent, and its block and file name are then
// neither counted nor written.
constexpr uint32_t kNoSource = LOGID_PGM_MAX;
constexpr size_t kScratchBytes = 0x2F000;  // 188 cells

// Memory for the throwaway list that lm_getCalcEditSize builds. It is set up afresh on each call,
// so nothing in it outlives the next one.
alignas(8) uint8_t g_scratch[kScratchBytes];

bool present(const DC_SRC &s) { return s.id != kNoSource; }

// The staged blocks of an edit being cut; written back only when the whole
// cut has worked out. Each block starts on an 8-byte boundary so that its
// 32-bit fields can be handed on by address.
struct Cut {
    alignas(8) lm_blk_pointers dir;
    alignas(8) lm_basis bs;
    alignas(8) lm_aroll a;
    alignas(8) lm_broll b;
    alignas(8) lm_audio au;
    alignas(8) lm_croll c[LM_CROLL_MAX];
    // Tell which staged blocks were really read. g_cut is static and not cleared between cuts, so
    // a block whose flag is false still holds data of an earlier edit and must not be used.
    bool hasB, hasAudio, hasC[LM_CROLL_MAX];
};
// Shared by the whole file: besides cut_edit, three list functions below borrow its dir member as
// working space. A block directory kept here does not survive a call to any of them.
Cut g_cut;


// Moves *pos by d frames, counted in the given timecode type; d may be negative. When the timecode
// library reports an error, *pos keeps its old value and the result is false.
bool add_to(int32_t *pos, uint8_t type, int32_t d) {
    TCPOS p, r;
    TCDUR dd;
    TcSetPosData(&p, *pos, type);
    TcSetDurData(&dd, d, type);
    if (TcAddPosDur(&r, &p, &dd) != 0) return false;
    *pos = r.tcfield;
    return true;
}

// Converts a recorder-side distance into source frames. Speed is in thousandths: 50 frames at
// speed 500 give 25, and a negative speed reverses the sign. The product is formed in 64 bits so
// that it cannot overflow, and the division truncates toward zero. With flag 0 the speed is
// ignored.
int32_t scaled(int32_t d, int8_t flag, int32_t speed) {
    return flag != 0 ? static_cast<int32_t>(static_cast<int64_t>(d) * speed / 1000) : d;
}

// Works in three stages: read the blocks into g_cut, decide from effect and key type which sources
// to trim or drop, then compute the new times and write back. Every error return lies before the
// first write, so a result other than 0 means the edit is as it was.
int cut_edit(lm_edit_data *pEDL, uint32_t main, const TCPOS *cut, bool head) {
    if (cut == nullptr || !lm_cellOk(pEDL, main)) return -1;
    Cut &w = g_cut;
    if (lm_getBlkPointers(pEDL, main, &w.dir) != 0) return -1;
    const uint8_t *bp = lm_blkAt(pEDL, w.dir.basisBlock), *ap = lm_blkAt(pEDL, w.dir.arollBlock);
    if (bp == nullptr || ap == nullptr) return -1;
    w.bs = lm_rd<lm_basis>(bp);
    w.a = lm_rd<lm_aroll>(ap);
    const uint8_t *bbp = lm_blkAt(pEDL, w.dir.brollBlock);
    w.hasB = bbp != nullptr;
    if (w.hasB) w.b = lm_rd<lm_broll>(bbp);
    const uint8_t *aup = lm_blkAt(pEDL, w.dir.audioBlock);
    w.hasAudio = aup != nullptr;
    if (w.hasAudio) w.au = lm_rd<lm_audio>(aup);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
        const uint8_t *p = lm_blkAt(pEDL, w.dir.crollBlock[n]);
        w.hasC[n] = p != nullptr;
        if (p != nullptr) w.c[n] = lm_rd<lm_croll>(p);
    }
    const uint8_t rt = w.bs.tcType;
    const int32_t c = cut->tcfield;
    // Signed distance x - y on the 24-hour wheel.
    auto diff = [&](int32_t x, int32_t y) { return lm_subpospos_tcfield(x, y, rt); };
    // dIn is the length from the edit's in to the cut, dOut from the cut to its out. With in 100,
    // out 200 and cut 130 they are 30 and 70.
    const int32_t dIn = diff(c, w.bs.inpoint);
    int32_t dOut = diff(w.bs.outpoint, c);
    // The cut must lie strictly inside the edit; a cut on the in or out point would leave one side
    // empty and is refused.
    if (dIn <= 0 || dOut <= 0) return -1;
    const int32_t bin = w.hasB ? w.b.recorderTimeInpoint : 0, bout = w.hasB ? w.b.recorderTimeOutpoint : 0;
    // A B source that stops before the edit does has its times reckoned from its own end. With cut
    // 130, out 200 and B ending at 180, dOut becomes 50 instead of 70. This comes after the range
    // check because dOut may now be zero or negative, when B ended before the cut, and that is no
    // error.
    if (w.hasB && diff(bout, w.bs.outpoint) < 0) dOut = diff(bout, c);
    const int32_t rate = w.bs.transitionRate;
    auto before = [&](int32_t x) { return diff(c, x) < 0; };           // c before x
    // Also true for a cut ahead of x itself, not just within the rate. Callers that mean "inside
    // the transition" must first rule out a cut at or before x.
    auto before_r = [&](int32_t x) { return diff(c, x) < rate; };      // c before x + rate
    bool trimA = false, trimB = false, bBecomesA = false, dropB = false;
    // Turns the keyed edit into a plain cut on A: B's block is released at commit and only A is
    // trimmed.
    auto key_dropped = [&]() {
        dropB = true;
        w.bs.effectType = DM_EFF_CUT;
        w.bs.key_type = 0;
        trimA = true;
    };
    const uint8_t eff = w.bs.effectType;
    if (eff == DM_EFF_CUT) {
        trimA = true;
    } else if (eff == DM_EFF_MAN) {
        if (!w.hasB) return -1;
        trimA = trimB = true;
    } else if (eff >= DM_EFF_MIX && eff <= DM_EFF_NAM) {
        if (!w.hasB) return -1;
        // The transition covers the rate frames from B's in. With in 100 and rate 25, cuts at 101
        // to 124 are refused, while 100 and 125 are allowed.
        if (diff(c, bin) > 0 && before_r(bin)) return LM_CUT_IN_TRANSITION;
        if (head) {
            if (!before_r(bin)) {
                // The transition lies wholly before the new head, so A is no longer seen. B takes
                // its place and the edit becomes a cut.
                bBecomesA = true;
                w.bs.effectType = DM_EFF_CUT;
                trimB = true;
            } else {
                // The cut is not later than B's in, so the transition stays whole and only the
                // part of A leading up to it gets shorter.
                trimA = true;
            }
        } else if (!before_r(bin)) {
            trimB = true;
        } else {
            // The tail cut comes at or before B's in, so B never appears in what is left and the
            // edit becomes a cut on A.
            dropB = true;
            w.bs.effectType = DM_EFF_CUT;
            w.bs.key_type = 0;
            trimA = true;
        }
    } else if (eff == DM_EFF_KEY) {
        if (!w.hasB) return -1;
        const uint8_t kt = w.bs.key_type;
        // True when the key lasts until the edit's end, so that there is no key-out inside the
        // edit to care for.
        const bool bEnds = bout == w.bs.outpoint;
        const bool bInAfterC = diff(bin, c) >= 0;
        // Case shared by type 5 and by types 1 to 4 whose key runs to the edit's end. The key must
        // be fully in at the cut. A head cut then removes the key's transition, so the type falls
        // back to 0; a tail cut keeps it.
        auto as5 = [&]() -> int {
            if (before_r(bin)) return LM_CUT_IN_TRANSITION;
            trimA = trimB = true;
            if (head) w.bs.key_type = 0;
            return 0;
        };
        // Type 0 has no transition frames to protect, so no cut is refused here; only the order of
        // B's in, B's out and the cut counts.
        if (kt == 0) {
            if (head) {
                if (bEnds) {
                    trimA = true;
                    // A key that starts at or after the new head keeps its own times untouched.
                    trimB = !bInAfterC;
                } else if (bInAfterC) {
                    trimA = true;
                } else if (before(bout)) {
                    trimA = trimB = true;
                    // The key is already on at the new head but still ends inside the edit. Type 6
                    // is the form whose later cuts look at B's out alone.
                    w.bs.key_type = 6;
                } else {
                    key_dropped();
                }
            } else if (bEnds) {
                // The key would start only at or after the new end, so nothing of it remains.
                if (bInAfterC) key_dropped();
                else trimA = trimB = true;
            } else if (bInAfterC) {
                key_dropped();
            } else if (diff(bout, c) < 0) {
                // The key is over before the new end, so B's times stay as they are and only A
                // gets shorter.
                trimA = true;
            } else {
                trimA = trimB = true;
            }
        } else if (kt >= 1 && kt <= 4) {
            // These types have a transition of rate frames after B's in and, when the key ends
            // inside the edit, another after B's out. A cut within either is refused.
            if (head) {
                if (!bEnds) {
                    if (bInAfterC) {
                        trimA = true;
                    } else if (before_r(bin)) {
                        return LM_CUT_IN_TRANSITION;
                    } else if (diff(bout, c) < 0) {
                        // With B's out at 180 and rate 10, cuts at 181 to 189 fall into the
                        // key-out transition; from 190 on the key is gone and B is dropped.
                        if (before_r(bout)) return LM_CUT_IN_TRANSITION;
                        key_dropped();
                    } else {
                        trimA = trimB = true;
                        // The key-in has been cut away but the key-out remains. Types 1 to 4 map
                        // to 7 to 10, so 2 becomes 8, and those types test only the transition
                        // after B's out.
                        w.bs.key_type = static_cast<uint8_t>(kt + 6);
                    }
                } else if (bInAfterC) {
                    trimA = true;
                } else if (as5() != 0) {
                    return LM_CUT_IN_TRANSITION;
                }
            } else if (!bEnds) {
                if (bInAfterC) {
                    key_dropped();
                } else if (before_r(bin)) {
                    return LM_CUT_IN_TRANSITION;
                } else if (diff(bout, c) >= 0) {
                    // The new end comes no later than B's out, so the key now runs to the end of
                    // the edit and its key-out falls away.
                    trimA = trimB = true;
                } else if (before_r(bout)) {
                    return LM_CUT_IN_TRANSITION;
                } else {
                    trimA = true;
                }
            } else if (bInAfterC) {
                key_dropped();
            } else if (as5() != 0) {
                return LM_CUT_IN_TRANSITION;
            }
        } else if (kt == 5) {
            // A cut ahead of B's in is refused as well as one inside the transition, since
            // before_r holds for both.
            if (as5() != 0) return LM_CUT_IN_TRANSITION;
        } else if (kt == 6) {
            // The key is on from the start, without transition frames: before B's out both sources
            // are trimmed; from B's out on, a head cut loses the key and a tail cut leaves B
            // alone.
            if (before(bout)) trimA = trimB = true;
            else if (head) key_dropped();
            else trimA = true;
        } else if (kt >= 7 && kt <= 10) {
            if (before(bout)) {
                trimA = trimB = true;
                // The tail cut removes the key-out transition, so the type becomes 6, which has
                // none.
                if (!head) w.bs.key_type = 6;
            } else if (before_r(bout)) {
                return LM_CUT_IN_TRANSITION;
            } else if (head) {
                key_dropped();
            } else {
                trimA = true;
            }
        } else if (kt == 11) {
            // Here a cut is accepted only while the key is still on, that is before B's out.
            if (!before(bout)) return LM_CUT_IN_TRANSITION;
            trimA = trimB = true;
        }
    }
    // Times of the staged blocks; a failed step leaves the list unchanged.
    bool ok = true;
    lm_aroll &A = w.a;
    lm_broll &B = w.b;
    if (head) {
        w.bs.inpoint = c;
        if (trimA) {
            A.recorderTimeInpoint = c;
            // A's source in moves on by the recorder distance converted to A's speed: 50 frames
            // cut off at speed 500 advance it by 25.
            ok = ok && add_to(&A.arollTimeInpoint, A.arollTcType, scaled(dIn, A.arollSpeedFlag, A.arollSpeed));
        }
        if (trimB) {
            B.recorderTimeInpoint = c;
            // B's new in is counted back from its source out, because B need not have started at
            // the edit's in and dIn would be the wrong length for it. dOut already stops at B's
            // own end.
            B.brollTimeInpoint = B.brollTimeOutpoint;
            ok = ok && add_to(&B.brollTimeInpoint, B.brollTcType, -scaled(dOut, B.brollSpeedFlag, B.brollSpeed));
        }
        // Audio and C sources have no recorder times of their own here, so they move by the edit's
        // dIn whatever was decided for A and B.
        if (w.hasAudio)
            ok = ok && add_to(&w.au.audioTimeInpoint, w.au.audioTcType, scaled(dIn, w.au.audioSpeedFlag, w.au.audioSpeed));
        for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
            if (w.hasC[n])
                ok = ok && add_to(&w.c[n].crollTimeInpoint, w.c[n].crollTcType,
                                  scaled(dIn, w.c[n].crollSpeedFlag, w.c[n].crollSpeed));
    } else {
        w.bs.outpoint = c;
        if (trimA) {
            A.recorderTimeOutpoint = c;
            // The new out is rebuilt from the unchanged in plus the kept length, rather than by
            // shortening the old out.
            A.arollTimeOutpoint = A.arollTimeInpoint;
            ok = ok && add_to(&A.arollTimeOutpoint, A.arollTcType, scaled(dIn, A.arollSpeedFlag, A.arollSpeed));
        }
        if (trimB) {
            B.recorderTimeOutpoint = c;
            // B's source out moves back by the part cut off, measured from the earlier of B's out
            // and the edit's out.
            ok = ok && add_to(&B.brollTimeOutpoint, B.brollTcType, -scaled(dOut, B.brollSpeedFlag, B.brollSpeed));
        }
        if (w.hasAudio) {
            w.au.audioTimeOutpoint = w.au.audioTimeInpoint;
            ok = ok && add_to(&w.au.audioTimeOutpoint, w.au.audioTcType,
                              scaled(dIn, w.au.audioSpeedFlag, w.au.audioSpeed));
        }
        for (uint32_t n = 0; n < LM_CROLL_MAX; n++) {
            if (!w.hasC[n]) continue;
            w.c[n].crollTimeOutpoint = w.c[n].crollTimeInpoint;
            ok = ok && add_to(&w.c[n].crollTimeOutpoint, w.c[n].crollTcType,
                              scaled(dIn, w.c[n].crollSpeedFlag, w.c[n].crollSpeed));
        }
    }
    if (!ok) return -1;
    // Commit.
    lm_wr(lm_blkAt(pEDL, w.dir.basisBlock), w.bs);
    if (w.hasAudio) lm_wr(lm_blkAt(pEDL, w.dir.audioBlock), w.au);
    for (uint32_t n = 0; n < LM_CROLL_MAX; n++)
        if (w.hasC[n]) lm_wr(lm_blkAt(pEDL, w.dir.crollBlock[n]), w.c[n]);
    // Order matters: B's staged times are written and the old A block deleted before B's slot is
    // relabelled as A. Relabelling first would leave two A blocks, and the delete by code could
    // hit the wrong one. The slot noted in dir must still be B's after the delete.
    if (bBecomesA) {
        lm_wr(lm_blkAt(pEDL, w.dir.brollBlock), w.b);
        lm_deleteEditBlock(pEDL, main, LM_BLK_AROLL);
        pEDL[w.dir.brollBlock.cellOffset].blockType[w.dir.brollBlock.blockNo] = LM_BLK_AROLL;
        return 0;
    }
    lm_wr(lm_blkAt(pEDL, w.dir.arollBlock), w.a);
    if (w.hasB) lm_wr(lm_blkAt(pEDL, w.dir.brollBlock), w.b);
    // Block type 0 marks the slot as free; its bytes are left behind and may be overwritten by the
    // next block put there.
    if (dropB) pEDL[w.dir.brollBlock.cellOffset].blockType[w.dir.brollBlock.blockNo] = 0;
    return 0;
}

// File-name block code of a source block code; 0 for none.
uint16_t filename_code(uint16_t src) {
    if (src == LM_BLK_BASIS) return LM_BLK_FILENAME_BASIS;
    if (src == LM_BLK_AROLL) return LM_BLK_FILENAME + LM_SRC_OFS_A;
    if (src == LM_BLK_BROLL) return LM_BLK_FILENAME + LM_SRC_OFS_B;
    if (src == LM_BLK_AUDIO) return LM_BLK_FILENAME + LM_SRC_OFS_AUDIO;
    // C sources lie 16 codes apart, so source 2 gets the C base plus 32. ccr_base keeps this
    // spacing, which leaves room for the numbered parts of each corrector.
    if (src >= LM_BLK_CROLL && src < LM_BLK_CROLL + LM_CROLL_MAX)
        return static_cast<uint16_t>(LM_BLK_FILENAME + LM_SRC_OFS_C + 16 * (src - LM_BLK_CROLL));
    return 0;
}

// Colour-corrector base code of a source block code; 0 for none.
uint16_t ccr_base(uint16_t src) {
    // Uses the same per-source offset as the file names, moved to the corrector range. The basis
    // block can have a file name but no corrector.
    const uint16_t f = filename_code(src);
    if (f == 0 || src == LM_BLK_BASIS) return 0;
    return static_cast<uint16_t>(f - LM_BLK_FILENAME + LM_BLK_CCR);
}

// Takes the cells back after a failed build of a new edit at `node`.
void undo_new_edit(lm_edit_data *pEDL, uint32_t node, uint32_t oldCur) {
    // For a node already linked into the list: it is unlinked before its cells are freed, so that
    // no neighbour points at free cells. A node whose insertion failed is freed directly by the
    // caller.
    lm_remove(pEDL, node, node, 1);
    lm_freeNode(pEDL, node);
    lm_info(pEDL)->curPos = oldCur;
}

// Lists the codes of the blocks that the edit really has, in the order they are to be stored,
// basis first. Callers can therefore look each one up again without finding null. At most 11 fixed
// codes and two per C source arise, which fits their arrays of 2 * LM_CROLL_MAX + 12.
int material_codes(lm_edit_data *src, uint32_t cell, uint16_t *codes, uint32_t max, bool splits) {
    uint32_t n = 0;
    auto add = [&](uint16_t code) {
        if (n < max && lm_GetBlockInEdit(src, &src[cell], code) != nullptr) codes[n++] = code;
    };
    add(LM_BLK_BASIS);
    if (splits) {
        add(LM_BLK_SPLIT);
        add(LM_BLK_MULTI_IN);
        add(LM_BLK_MULTI_OUT);
    }
    add(LM_BLK_AROLL);
    add(LM_BLK_BROLL);
    add(LM_BLK_AUDIO);
    add(LM_BLK_FILENAME_BASIS);
    add(LM_BLK_FILENAME + LM_SRC_OFS_A);
    add(LM_BLK_FILENAME + LM_SRC_OFS_B);
    add(LM_BLK_FILENAME + LM_SRC_OFS_AUDIO);
    for (uint16_t k = 0; k < LM_CROLL_MAX; k++) {
        add(static_cast<uint16_t>(LM_BLK_CROLL + k));
        add(filename_code(static_cast<uint16_t>(LM_BLK_CROLL + k)));
    }
    return static_cast<int>(n);
}

}  // namespace

// Keeps the part from the cut onward. Gives 0, LM_CUT_IN_TRANSITION, or -1 for a bad argument or a
// failed calculation.
int lm_cutEditHead(lm_edit_data *pEDL, uint32_t mainCell, const TCPOS *cut) {
    return cut_edit(pEDL, mainCell, cut, true);
}

// Keeps the part before the cut, with the same results as the head cut.
int lm_cutEditTail(lm_edit_data *pEDL, uint32_t mainCell, const TCPOS *cut) {
    return cut_edit(pEDL, mainCell, cut, false);
}

// Answers 1 at the first sign of event data, and 0 when there is none or the edit's blocks cannot
// be located. With withGpi 0 the GPI blocks are passed over.
int lm_haveEventData(lm_edit_data *pEDL, uint32_t mainCell, int withGpi) {
    lm_blk_pointers &d = g_cut.dir;
    if (lm_getBlkPointers(pEDL, mainCell, &d) != 0) return 0;
    // In the block directory a cellOffset of 0 stands for a block the edit does not have.
    auto any = [](const lm_blk_pointer *e, size_t n) {
        for (size_t i = 0; i < n; i++)
            if (e[i].cellOffset != 0) return true;
        return false;
    };
    if (const uint8_t *b = lm_blkAt(pEDL, d.basisBlock))
        if (lm_rd<lm_basis>(b).registerLinkNumber != 0) return 1;
    if (withGpi && (any(d.gpiBlock, 32) || any(d.extendgpiBlock, 128))) return 1;
    if (any(d.keyevtBlock, 64)) return 1;
    // A source block can carry an effect register without any separate event block, so its tail,
    // 32 bytes into the block, is looked at too.
    auto reg = [&](const lm_blk_pointer &e, size_t tailOfs) {
        const uint8_t *p = lm_blkAt(pEDL, e);
        return p != nullptr && lm_rd<lm_src_tail>(p + tailOfs).effectRegNum != 0;
    };
    if (reg(d.arollBlock, 32) || reg(d.brollBlock, 32) || reg(d.audioBlock, 32)) return 1;
    for (const lm_blk_pointer &e : d.crollBlock)
        if (reg(e, 32)) return 1;
    if (any(d.dmcArollBlock, 25) || any(d.dmcBrollBlock, 25) || any(d.dmcAudioBlock, 25) ||
        any(&d.dmcCrollBlock[0][0], 73 * 25) || any(d.swerBlock, 25) || any(d.mixerBlock, 25))
        return 1;
    const lm_blk_pointer *singles[] = {&d.ccrArollBlock, &d.ccrBrollBlock, &d.ccrAudioBlock, &d.swvpArollBlock,
                                       &d.swvpBrollBlock, &d.swvpAudioBlock, &d.tbcArollBlock, &d.tbcBrollBlock,
                                       &d.tbcAudioBlock};
    for (const lm_blk_pointer *e : singles)
        if (e->cellOffset != 0) return 1;
    if (any(d.ccrCrollBlock, 73) || any(d.swvpCrollBlock, 73) || any(d.tbcCrollBlock, 73)) return 1;
    return 0;
}

// Returns the number of cells the material needs, LM_HAS_EVENTS when it carries event data, 0 when
// the scratch list cannot be set up, or a negative error. *eventFlag is set to 1 but not cleared,
// so the caller must start it at 0.
int32_t lm_getCalcEditSize(DC_DATA *pDC, int *eventFlag) {
    if (pDC == nullptr || eventFlag == nullptr) return LM_BAD_ARGUMENT;
    const DC_BKG &k = pDC->bkg;
    // The basis and A blocks are there in every edit; the others are added below. The count must
    // match what lm_copyMaterial_fromDC_toEDL writes.
    uint32_t blocks = 2;
    const uint8_t tin = k.split.info[0].type, tout = k.split.info[1].type;
    if (tin >= 1 && tin <= 4) blocks++;
    if (tout >= 1 && tout <= 4) blocks++;
    // Types 1 and 3 on both sides share one split block, so in type 1 with out type 3 adds one
    // block, not two.
    if ((tin == 1 || tin == 3) && (tout == 1 || tout == 3)) blocks--;
    if (present(k.broll)) blocks += 1 + (k.broll.devfile[0] != 0 ? 1 : 0);
    if (present(k.audio)) blocks += 1 + (k.audio.devfile[0] != 0 ? 1 : 0);
    for (const DC_SRC &s : k.croll)
        if (present(s)) blocks += 1 + (s.devfile[0] != 0 ? 1 : 0);
    if (k.rec.devfile[0] != 0) blocks++;
    if (k.aroll.devfile[0] != 0) blocks++;
    lm_edit_data *scratch = lm_initEditList(g_scratch, sizeof(g_scratch));
    if (scratch == nullptr) return 0;
    // The event test works on list blocks, so the edit is first stored in the scratch list; the
    // real list is not touched.
    if (lm_storeEdit(scratch, pDC, 0) != 0) return -1;
    if (lm_haveEventData(scratch, lm_info(scratch)->listHead, 1)) {
        *eventFlag = 1;
        return LM_HAS_EVENTS;
    }
    // Rounds up to whole cells: LM_CELL_SLOTS blocks need one cell, one block more needs two.
    return static_cast<int32_t>((blocks + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS);
}

// On success returns the new edit's cell, which also becomes the current position. With event data
// nothing is built and the size function's result is handed back.
int32_t lm_copyMaterial_fromDC_toEDL(lm_edit_data *pEDL, DC_DATA *pDC, int *eventFlag) {
    if (pEDL == nullptr || pDC == nullptr || eventFlag == nullptr) return LM_BAD_ARGUMENT;
    const int32_t cells = lm_getCalcEditSize(pDC, eventFlag);
    if (cells <= 0 || *eventFlag != 0) return cells;
    lm_list_info *h = lm_info(pEDL);
    const uint32_t oldCur = h->curPos;
    uint32_t node;
    if (lm_makeNode(pEDL, static_cast<uint32_t>(cells), &node) != 0) return LM_FULL;
    if (lm_insAfter(pEDL, 0, node, node, 1) != 0) {
        lm_freeNode(pEDL, node);
        h->curPos = oldCur;
        return -1;
    }
    if (lm_clearEdit(pEDL, node) != 0) {
        undo_new_edit(pEDL, node, oldCur);
        return -1;
    }
    const DC_BKG &k = pDC->bkg;
    uint32_t cell = node;
    uint8_t slot = 0;
    int fail = 0;
    // Keeps the first failure and moves the cursor on only after a good write. The setter passed
    // as argument runs before fail is looked at, so later setters may still write to the unmoved
    // slot; the undo at the end discards the whole edit.
    auto put = [&](int r) {
        if (fail != 0) return;
        if (r != 0) {
            fail = -7;
            return;
        }
        lm_gotoNextBlk(pEDL, node, &cell, &slot);
    };
    const uint32_t savedNo = pDC->edt_num;
    // The basis setter takes its data from pDC, so the new cell is lent to it as the edit number
    // and the caller's number is put back straight after.
    pDC->edt_num = node;
    put(lm_setBasisBlock(pEDL, cell, slot, pDC));
    pDC->edt_num = savedNo;
    const uint8_t tin = k.split.info[0].type, tout = k.split.info[1].type;
    if (tin == 1 || tin == 3 || tout == 1 || tout == 3) put(lm_setSplitBlock(pEDL, cell, slot, pDC));
    if (tin == 2 || tin == 4) put(lm_setMultiSplitInBlock(pEDL, cell, slot, pDC));
    if (tout == 2 || tout == 4) put(lm_setMultiSplitOutBlock(pEDL, cell, slot, pDC));
    put(lm_setArollBlock(pEDL, cell, slot, pDC));
    if (present(k.broll)) put(lm_setBrollBlock(pEDL, cell, slot, pDC));
    // C blocks are numbered without gaps, whatever the logical ids: sources present at ids 3 and 7
    // become numbers 0 and 1.
    uint8_t n = 0;
    for (uint8_t id = 0; id < LOGID_MAX && fail == 0; id++) {
        if (!present(k.croll[id])) continue;
        if (!lm_cellOk(pEDL, cell)) fail = -1;
        else put(lm_setCrollBlock(pEDL, cell, slot, pDC, id, n++));
    }
    if (present(k.audio)) put(lm_setAudioBlock(pEDL, cell, slot, pDC));
    if (k.rec.devfile[0] != 0) put(lm_setFilenameRecorderBlock(pEDL, cell, slot, pDC));
    if (k.aroll.devfile[0] != 0) put(lm_setFilenameArollBlock(pEDL, cell, slot, pDC));
    if (present(k.broll) && k.broll.devfile[0] != 0) put(lm_setFilenameBrollBlock(pEDL, cell, slot, pDC));
    n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        // The count repeats the numbering of the C blocks and goes on even for a source without a
        // file name. That keeps names paired with sources: ids 3 and 7 get offsets 0 and 16.
        const uint16_t ofs = static_cast<uint16_t>(16 * n++);
        if (k.croll[id].devfile[0] != 0) put(lm_setFilenameCrollBlock(pEDL, cell, slot, pDC, id, ofs));
    }
    if (present(k.audio) && k.audio.devfile[0] != 0) put(lm_setFilenameAudioBlock(pEDL, cell, slot, pDC));
    if (fail != 0) {
        undo_new_edit(pEDL, node, oldCur);
        return fail;
    }
    h->curPos = node;
    return static_cast<int32_t>(node);
}

// Copies the material blocks of one edit into a new edit behind `after`, and sets *newCell only on
// success. Splits of the source edit are not taken over; the one passed in, if any, takes their
// place.
int lm_copyEDIT_fromEDL(lm_edit_data *dst, uint32_t *newCell, uint32_t after, lm_edit_data *src, uint32_t srcCell,
                        const lm_split *split) {
    if (dst == nullptr || newCell == nullptr || !lm_cellOk(src, srcCell) || after >= lm_info(dst)->EDLsize)
        return LM_BAD_ARGUMENT;
    uint16_t codes[2 * LM_CROLL_MAX + 12];
    const int count = material_codes(src, srcCell, codes, sizeof(codes) / sizeof(codes[0]), false);
    const uint32_t blocks = 1 + static_cast<uint32_t>(count) + (split != nullptr ? 1 : 0);
    const uint32_t cells = (blocks + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS;
    lm_list_info *h = lm_info(dst);
    const uint32_t oldCur = h->curPos;
    uint32_t node;
    int r = lm_makeNode(dst, cells, &node);
    if (r != 0) return r;
    if (lm_insAfter(dst, after, node, node, 1) != 0) {
        lm_freeNode(dst, node);
        return -1;
    }
    if (lm_clearEdit(dst, node) != 0) {
        undo_new_edit(dst, node, oldCur);
        return -1;
    }
    uint32_t cell = node;
    uint8_t slot = 0;
    auto put = [&](uint16_t code, const uint8_t *bytes) {
        uint8_t *p = lm_putBlock(dst, cell, slot, code);
        if (p == nullptr) return false;
        std::memcpy(p, bytes, LM_BLOCK_SIZE);
        lm_gotoNextBlk(dst, node, &cell, &slot);
        return true;
    };
    bool ok = true;
    for (int i = 0; i < count && ok; i++) {
        ok = put(codes[i], lm_GetBlockInEdit(src, &src[srcCell], codes[i]));
        // The split goes in directly after the first copied block, the same place material_codes
        // gives it behind the basis.
        if (i == 0 && split != nullptr && ok) {
            uint8_t bytes[LM_BLOCK_SIZE];
            std::memcpy(bytes, split, LM_BLOCK_SIZE);
            ok = put(LM_BLK_SPLIT, bytes);
        }
    }
    if (!ok) {
        undo_new_edit(dst, node, oldCur);
        return -1;
    }
    // The copied basis comes from another edit, so the copy gets a number of its own, taken from
    // its cell index.
    lm_setEditNo(dst, node, static_cast<uint16_t>(node));
    *newCell = node;
    return 0;
}

// Counts source blocks only: A, B, audio and C. Basis, splits, names and notes do not count, so 0
// means no source is left.
int32_t lm_getBlocksOfMaterialRemains(lm_edit_data *pEDL, uint32_t mainCell) {
    if (!lm_cellOk(pEDL, mainCell)) return LM_BAD_ARGUMENT;
    lm_blk_pointers &d = g_cut.dir;
    if (lm_getBlkPointers(pEDL, mainCell, &d) != 0) return LM_BAD_ARGUMENT;
    int32_t n = (d.arollBlock.cellOffset != 0) + (d.brollBlock.cellOffset != 0) + (d.audioBlock.cellOffset != 0);
    for (const lm_blk_pointer &e : d.crollBlock) n += e.cellOffset != 0;
    return n;
}

// Notes cannot be assumed to fit the old cells, so the edit is built anew and the old one removed.
// Callers must go on with the returned cell; on failure it is the old one. Only material, splits
// and notes are carried over, other blocks go with the old edit.
uint32_t lm_qkt_noteline(lm_edit_data *pEDL, uint32_t mainCell, const DC_DATA *pDC, uint16_t editNo) {
    if (!lm_cellOk(pEDL, mainCell) || pDC == nullptr) return mainCell;
    uint16_t codes[2 * LM_CROLL_MAX + 12];
    const int count = material_codes(pEDL, mainCell, codes, sizeof(codes) / sizeof(codes[0]), true);
    // The note lines: the checked edit's rows, the edit line, the old notes.
    static char lines[LM_NOTE_MAX][61];
    uint32_t nl = 0;
    for (uint32_t i = 0; i < pDC->note.line && i < DM_NOTE_ROW_MAX && nl < LM_NOTE_MAX; i++) {
        std::memset(lines[nl], 0, sizeof(lines[nl]));
        std::memcpy(lines[nl++], pDC->note.data[i], strnlen(pDC->note.data[i], 60));
    }
    // Edit number 7 gives "===== EDIT 0007 =====". The line is left out when the new rows already
    // fill the table.
    if (nl < LM_NOTE_MAX) std::snprintf(lines[nl++], 61, "===== EDIT %.4d =====", editNo);
    // Old notes follow the new ones with gaps in their numbering closed; those beyond LM_NOTE_MAX
    // are lost.
    for (uint16_t i = 0; i < LM_NOTE_MAX && nl < LM_NOTE_MAX; i++) {
        const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], static_cast<uint16_t>(LM_BLK_NOTE + i));
        if (p == nullptr) continue;
        const lm_note nb = lm_rd<lm_note>(p);
        std::memset(lines[nl], 0, sizeof(lines[nl]));
        std::memcpy(lines[nl++], nb.noteStrings, nb.noteLength <= 60 ? nb.noteLength : 60);
    }
    const uint32_t cells = (static_cast<uint32_t>(count) + nl + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS;
    lm_list_info *h = lm_info(pEDL);
    const uint32_t oldCur = h->curPos;
    uint32_t node;
    if (lm_makeNode(pEDL, cells, &node) != 0) return mainCell;
    // The new edit is linked right behind the old one, so the order of the list is unchanged once
    // the old one goes.
    if (lm_insAfter(pEDL, mainCell, node, node, 1) != 0) {
        lm_freeNode(pEDL, node);
        h->curPos = oldCur;
        return mainCell;
    }
    if (lm_clearEdit(pEDL, node) != 0) {
        undo_new_edit(pEDL, node, oldCur);
        return mainCell;
    }
    uint32_t cell = node;
    uint8_t slot = 0;
    for (int i = 0; i < count; i++) {
        std::memcpy(lm_putBlock(pEDL, cell, slot, codes[i]), lm_GetBlockInEdit(pEDL, &pEDL[mainCell], codes[i]),
                    LM_BLOCK_SIZE);
        lm_gotoNextBlk(pEDL, node, &cell, &slot);
    }
    for (uint32_t i = 0; i < nl; i++) {
        lm_note nb{};
        nb.noteLength = static_cast<uint16_t>(strnlen(lines[i], 60));
        std::memcpy(nb.noteStrings, lines[i], nb.noteLength);
        lm_wr(lm_putBlock(pEDL, cell, slot, static_cast<uint16_t>(LM_BLK_NOTE + i)), nb);
        lm_gotoNextBlk(pEDL, node, &cell, &slot);
    }
    // The old edit has to stay until here because the copy loop reads from it. Its cells are freed
    // only if it could be unlinked.
    if (lm_remove(pEDL, mainCell, mainCell, 1) == 0) lm_freeNode(pEDL, mainCell);
    h->curPos = node;
    return node;
}

// Finds one delay to stand for a multi-channel split: kind 16 is the smallest in delay, 48 the
// largest in, 32 the largest out, 64 the smallest out. Data comes from pDC if given, otherwise
// from the edit in the list. Returns 1 if that side has a split, else 0.
int lm_getSplit_Reprentative(lm_edit_data *pEDL, uint32_t mainCell, const DC_DATA *pDC, int32_t kind,
                             int32_t *value) {
    if (value == nullptr) return 0;
    // A caller that finds no split reads a delay of 0.
    *value = 0;
    uint32_t inMask = 0, outMask = 0;
    int32_t inVals[16] = {}, outVals[16] = {};
    if (pDC != nullptr) {
        const DC_SPLIT_INF &si = pDC->bkg.split.info[0], &so = pDC->bkg.split.info[1];
        const bool all = pDC->emd.type == 2 || pDC->emd.type == 3;
        if (si.type == 2 || si.type == 4) inMask = all ? 0xFFFF : (si.m_map & 0xFFFF);
        if (so.type == 2 || so.type == 4) outMask = all ? 0xFFFF : (so.m_map & 0xFFFF);
        std::memcpy(inVals, si.m_dur, sizeof(inVals));
        std::memcpy(outVals, so.m_dur, sizeof(outVals));
    } else {
        if (!lm_cellOk(pEDL, mainCell)) return 0;
        const uint8_t *bp = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_BASIS);
        if (bp == nullptr) return 0;
        const uint32_t mode = lm_rd<lm_basis>(bp).editMode;
        // If either of the two lowest mode bits is set, all 16 channels count; otherwise bits 3 to
        // 18 select them. Mode 0x28 gives mask 5, that is channels 0 and 2.
        const uint32_t mask = (mode & 3u) != 0 ? 0xFFFFu : (mode >> 3) & 0xFFFFu;
        if (const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_MULTI_IN)) {
            inMask = mask;
            std::memcpy(inVals, p, sizeof(inVals));
        }
        if (const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], LM_BLK_MULTI_OUT)) {
            outMask = mask;
            std::memcpy(outVals, p, sizeof(outVals));
        }
    }
    bool hasIn = false, hasOut = false;
    int32_t minIn = 0, maxIn = 0, minOut = 0, maxOut = 0;
    for (int ch = 0; ch < 16; ch++) {
        if (inMask & (1u << ch)) {
            // The first selected channel sets both limits. Without the hasIn test the initial 0
            // would win, and delays of 5 and 8 would give a minimum of 0.
            if (!hasIn || inVals[ch] < minIn) minIn = inVals[ch];
            if (!hasIn || inVals[ch] > maxIn) maxIn = inVals[ch];
            hasIn = true;
        }
        if (outMask & (1u << ch)) {
            if (!hasOut || outVals[ch] < minOut) minOut = outVals[ch];
            if (!hasOut || outVals[ch] > maxOut) maxOut = outVals[ch];
            hasOut = true;
        }
    }
    switch (kind) {
    case 16: if (!hasIn) return 0; *value = minIn; return 1;
    case 48: if (!hasIn) return 0; *value = maxIn; return 1;
    case 32: if (!hasOut) return 0; *value = maxOut; return 1;
    case 64: if (!hasOut) return 0; *value = minOut; return 1;
    default: return 0;
    }
}

// Looks in the order A, B, audio, C, so a reel used by several sources gives the first of them; 0
// means it is not in the edit.
uint16_t lm_getBlockTypeFromReel(lm_edit_data *pEDL, uint32_t mainCell, const char *reel) {
    if (!lm_cellOk(pEDL, mainCell) || reel == nullptr) return 0;
    auto has = [&](uint16_t code) {
        const uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], code);
        return p != nullptr && lm_reelEq(lm_rd<lm_src_tail>(p + 32).reelName, reel);
    };
    if (has(LM_BLK_AROLL)) return LM_BLK_AROLL;
    if (has(LM_BLK_BROLL)) return LM_BLK_BROLL;
    if (has(LM_BLK_AUDIO)) return LM_BLK_AUDIO;
    for (uint16_t n = 0; n < LM_CROLL_MAX; n++)
        if (has(static_cast<uint16_t>(LM_BLK_CROLL + n))) return static_cast<uint16_t>(LM_BLK_CROLL + n);
    return 0;
}

// Stores one part of a corrector's control data in a slot. Part 0 has a header and the first
// bytes, parts 1 to 3 start at 56, 120 and 184, and the last part takes the rest from 248.
// lm_getCCRBlock joins them by the same offsets, so both must change together.
int lm_setCCRBlock(lm_edit_data *pEDL, uint32_t cell, uint8_t slot, uint16_t sourceCode, uint8_t part,
                   uint8_t corrector, const DC_DATA *pDC) {
    const uint16_t base = ccr_base(sourceCode);
    uint8_t *p = lm_slotAt(pEDL, cell, slot);
    if (p == nullptr || pDC == nullptr || base == 0 || part >= LM_CCR_PARTS || corrector > 1) return -1;
    const uint8_t *ctl = pDC->ccrdata.ccr[corrector].ctldata;
    if (part == 0) {
        lm_ccr_header hd{};
        hd.ctl_size = LM_CCR_CTL_SIZE;
        hd.ccrResNum = corrector;
        std::memcpy(hd.ctldata, ctl, sizeof(hd.ctldata));
        lm_wr(p, hd);
    } else if (part < 4) {
        std::memcpy(p, ctl + 56 + 64 * (part - 1), LM_BLOCK_SIZE);
    } else {
        std::memcpy(p, ctl + 248, LM_CCR_CTL_SIZE - 248);
    }
    pEDL[cell].blockType[slot] = static_cast<uint16_t>(base + part);
    return 0;
}

// Here corrector chooses the target in pDC; the number stored in the header is only checked for
// range. The source block must exist, as the reel name is taken from it.
int lm_getCCRBlock(lm_edit_data *pEDL, uint32_t mainCell, uint16_t sourceCode, uint8_t corrector, DC_DATA *pDC) {
    const uint16_t base = ccr_base(sourceCode);
    if (!lm_cellOk(pEDL, mainCell) || pDC == nullptr || base == 0 || corrector > 1) return -1;
    const uint8_t *srcBlk = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], sourceCode);
    if (srcBlk == nullptr) return -1;
    const uint8_t *parts[LM_CCR_PARTS];
    for (uint16_t i = 0; i < LM_CCR_PARTS; i++) {
        parts[i] = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], static_cast<uint16_t>(base + i));
        // The parts are located before anything in pDC is changed, so an incomplete set leaves pDC
        // as it was.
        if (parts[i] == nullptr) return -1;
    }
    const lm_ccr_header hd = lm_rd<lm_ccr_header>(parts[0]);
    if (hd.ccrResNum > 1) return -1;
    CCRCH &ch = pDC->ccrdata.ccr[corrector];
    // One bit per corrector: corrector 1 sets bit value 2 and leaves the bit of corrector 0 alone.
    pDC->ccrdata.valid = static_cast<uint8_t>(pDC->ccrdata.valid | (1u << corrector));
    std::memcpy(ch.reel, lm_rd<lm_src_tail>(srcBlk + 32).reelName, LM_REEL_LEN);
    std::memcpy(ch.ctldata, hd.ctldata, sizeof(hd.ctldata));
    for (int i = 1; i < 4; i++) std::memcpy(ch.ctldata + 56 + 64 * (i - 1), parts[i], LM_BLOCK_SIZE);
    std::memcpy(ch.ctldata + 248, parts[4], LM_CCR_CTL_SIZE - 248);
    return 0;
}

int lm_modifyTemporaryCrosspoint(lm_edit_data *pEDL, uint16_t first, uint16_t last, const char *reel, int32_t kind,
                                 uint16_t oldXpt, uint16_t newXpt) {
    if (pEDL == nullptr || reel == nullptr) return -1;
    const lm_list_info *h = lm_info(pEDL);
    if (h->listLen == 0 || !lm_cellOk(pEDL, h->listHead)) return -1;
    uint32_t fc = h->listHead, lc;
    int32_t p1 = 0, p2;
    if (lm_searchByEditNo(pEDL, first, &fc, &p1) != 0) return LM_EDIT_NOT_FOUND;
    lc = fc;
    p2 = p1;
    if (lm_searchByEditNo(pEDL, last, &lc, &p2) != 0) return LM_EDIT_NOT_FOUND;
    lm_blk_pointers &d = g_cut.dir;
    // The first pass only checks every edit in the range and the second one writes, so an edit
    // with a missing block stops the job before anything has been changed.
    for (int pass = 0; pass < 2; pass++) {
        uint32_t c = fc;
        for (int32_t k = p1; k <= p2; k++) {
            if (lm_getBlkPointers(pEDL, c, &d) != 0) return -1;
            uint8_t *bp = lm_blkAt(pEDL, d.basisBlock);
            if (bp == nullptr || d.arollBlock.cellOffset == 0) return -1;
            lm_basis bs = lm_rd<lm_basis>(bp);
            if (bs.effectType != DM_EFF_CUT && d.brollBlock.cellOffset == 0) return -1;
            if (pass == 1) {
                // Crosspoints are stored one higher than they are passed in: oldXpt 4 looks for 5,
                // and newXpt 9 stores 10.
                const uint16_t from = static_cast<uint16_t>(oldXpt + 1), to = static_cast<uint16_t>(newXpt + 1);
                bool changed = false;
                auto swap = [&](uint16_t &sw, uint16_t &mx) {
                    // Kind 0 changes the switcher field, any other kind the mixer field; the other
                    // field of the pair is left alone.
                    uint16_t &x = kind == 0 ? sw : mx;
                    if (x == from) {
                        x = to;
                        changed = true;
                    }
                };
                if (lm_reelEq(bs.reelName, reel)) swap(bs.temporaryCrossSwer, bs.temporaryCrossMixer);
                auto src = [&](const lm_blk_pointer &e) {
                    uint8_t *p = lm_blkAt(pEDL, e);
                    if (p == nullptr) return;
                    lm_src_tail t = lm_rd<lm_src_tail>(p + 32);
                    if (!lm_reelEq(t.reelName, reel)) return;
                    swap(t.temporaryCrossSwer, t.temporaryCrossMixer);
                    lm_wr(p + 32, t);
                };
                src(d.arollBlock);
                src(d.brollBlock);
                for (const lm_blk_pointer &e : d.crollBlock) src(e);
                src(d.audioBlock);
                // An edit with a changed crosspoint no longer counts as recorded. The basis is
                // written last because a match in any source block also sets changed.
                if (changed) bs.bitArray &= ~LM_BIT_RECORDED;
                lm_wr(bp, bs);
            }
            c = pEDL[c].nextEDIT;
        }
    }
    return 0;
}

// With set nonzero, stores the name for the given source; a null name is stored as zeros. With set
// 0, removes the block. The result is 0 in every case, so it does not tell whether anything was
// changed.
int lm_filename_reset(lm_edit_data *pEDL, uint32_t mainCell, uint16_t sourceCode, const char *name, int set) {
    const uint16_t code = filename_code(sourceCode);
    if (code == 0 || !lm_cellOk(pEDL, mainCell)) return 0;
    lm_filename fn{};
    // A shorter name is padded with zeros from fn; one that fills LM_FILENAME_LEN is stored
    // without a terminator.
    if (name != nullptr) std::memcpy(fn.name, name, strnlen(name, LM_FILENAME_LEN));
    if (uint8_t *p = lm_GetBlockInEdit(pEDL, &pEDL[mainCell], code)) {
        if (set) std::memcpy(p, fn.name, LM_FILENAME_LEN);
        else lm_deleteEditBlock(pEDL, mainCell, code);
        return 0;
    }
    if (!set) return 0;
    // Without an existing name block, the first free slot in the edit's cells is used. If there is
    // none, the name is not stored.
    const int32_t n = lm_chainCells(pEDL, mainCell);
    uint32_t c = mainCell;
    for (int32_t k = 0; k < n; k++) {
        for (uint8_t s = 0; s < LM_CELL_SLOTS; s++) {
            if (pEDL[c].blockType[s] == 0) {
                lm_wr(lm_putBlock(pEDL, c, s, code), fn);
                return 0;
            }
        }
        // The main cell reaches its extra cells through extraEDIT, since its nextEDIT leads to the
        // next edit; from the first extra cell on, nextEDIT links the chain.
        c = k == 0 ? pEDL[c].extraEDIT : pEDL[c].nextEDIT;
    }
    return 0;
}

// Moves a file name from one source to another. If `from` has no name, the target's name is
// removed too, so the target never keeps an old one.
int lm_filename_replace(lm_edit_data *pEDL, uint32_t mainCell, uint16_t target, uint16_t from) {
    if (!lm_cellOk(pEDL, mainCell)) return 0;
    const uint16_t code = filename_code(from);
    const uint8_t *p = code != 0 ? lm_GetBlockInEdit(pEDL, &pEDL[mainCell], code) : nullptr;
    if (p == nullptr) return lm_filename_reset(pEDL, mainCell, target, nullptr, 0);
    // The name is copied out first because p points into the very block that is deleted next.
    // Deleting before storing also lets target and from be the same source: the name is simply put
    // back.
    char name[LM_FILENAME_LEN + 1] = {};
    std::memcpy(name, p, LM_FILENAME_LEN);
    lm_deleteEditBlock(pEDL, mainCell, code);
    return lm_filename_reset(pEDL, mainCell, target, name, 1);
}
