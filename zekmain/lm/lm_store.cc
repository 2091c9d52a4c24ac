// Storing a checked edit into a list as a chain of typed blocks, and
// recalling an edit of the list into a checked-edit record.
#include <cstdio>

#include "zekmain/lm/lm_int.h"

namespace {

// An id equal to this marks a B roll, C roll or audio source as absent. Zero cannot serve, because
// lm_getLogID hands out 0 as an ordinary id.
constexpr uint32_t kNoSource = LOGID_PGM_MAX;

// The private reel log a recall works with.
uint8_t lm_reelLog[LM_REELLOG_SIZE];
// Shared by successive recalls, like the reel log above: lm_recallEdit refills both, so one recall
// has to finish before another starts, and neither holds anything of use between calls.
lm_blk_pointers g_dir;

// Not asked of the A roll: lm_initDC leaves that id at zero, and both the writer and the size
// count take an A roll for granted.
bool present(const DC_SRC &s) { return s.id != kNoSource; }

// Together with extended_gpi this splits the used events (ref_point not 0) in two, with no overlap
// and no gap. With ref_point 1, repeat 0, source 5 and a recorder id of 3 the event is extended;
// with source 3 it is plain. Change both conditions together, or an event is stored twice or not
// at all.
bool plain_gpi(const DC_DATA *dc, const DC_GPI_EVENT &e) {
    return e.ref_point != 0 && e.repeat == 0 && (e.ref_point != 1 || e.source == dc->bkg.rec.id);
}
bool extended_gpi(const DC_DATA *dc, const DC_GPI_EVENT &e) {
    return e.ref_point != 0 && (e.repeat != 0 || (e.ref_point == 1 && e.source != dc->bkg.rec.id));
}

// Events of a list up to the first empty one.
template <typename E>
uint32_t events(const E *list) {
    // An event behind a gap is not counted: types 1, 1, 0, 1 give 2. A completely filled list ends
    // at DM_EVT_MAX.
    uint32_t n = 0;
    while (n < DM_EVT_MAX && list[n].type != 0) n++;
    return n;
}
// Blocks to reserve for n events, four to a block: 3 events give 1, 5 give 2. Four events also
// give 2, although write_list stops before a second block when the fifth event is empty, so the
// figure is an upper bound there.
uint32_t event_blocks(uint32_t n) { return n > 0 ? n / 4 + 1 : 0; }

// The link number is the leading decimal number of the register text: "12AB" gives 12. Text
// without one gives 0, which lm_storeEdit takes as "no link" and does not look up.
int32_t register_link(const DC_DATA *dc) {
    // One byte longer than the field, so a register text that fills all 16 bytes is still
    // terminated for sscanf.
    char reg[17] = {};
    std::memcpy(reg, dc->event.reg, 16);
    int link = 0;
    if (std::sscanf(reg, "%d", &link) != 1) link = 0;
    return link;
}

// Where the store writes next.
struct Cursor {
    // main stays on the edit's first cell while cell and slot move on together. The position is
    // always the next block to fill, which holds only as long as step() is called after a stored
    // block and not after a failed or skipped one.
    lm_edit_data *pEDL;
    uint32_t main;
    uint32_t cell;
    uint8_t slot;
    void step() { lm_gotoNextBlk(pEDL, main, &cell, &slot); }
    bool ok() const { return lm_cellOk(pEDL, cell); }
};

// Writes one event list (speed, switcher or mixer events) block by block.
template <typename F>
int write_list(Cursor &c, bool (*empty_at)(const void *, uint32_t), const void *list, int32_t last, int32_t noblk,
               F setter) {
    // Round i handles the block that starts at event 4 * i, so six events are offered as blocks
    // starting at 0 and 4. Only that first event is tested here; how many of the four are used is
    // up to the setter.
    for (uint32_t i = 0; i < LM_EVT_BLOCK_MAX; i++) {
        if (empty_at(list, 4 * i)) return 0;
        const int r = setter(c, static_cast<uint8_t>(4 * i));
        if (r == 0) {
            // Three good answers are told apart: 0 means stored with more to follow, last means
            // stored and finished, noblk means nothing was written. The cursor therefore must not
            // move for noblk, or an unused slot would be left in the chain.
            c.step();
        } else if (r == last) {
            c.step();
            return 0;
        } else if (r == noblk) {
            return 0;
        } else {
            return -1;
        }
    }
    return 0;
}

// These three take an untyped pointer so that one write_list serves three event types. The cast
// must fit the list passed beside it, and the list must reach index 4 * (LM_EVT_BLOCK_MAX - 1), as
// the index is not checked.
bool dmc_empty(const void *l, uint32_t i) { return static_cast<const DMCEVT *>(l)[i].type == 0; }
bool sw_empty(const void *l, uint32_t i) { return static_cast<const SWEVT *>(l)[i].type == 0; }
bool mx_empty(const void *l, uint32_t i) { return static_cast<const MXEVT *>(l)[i].type == 0; }

// Both the writer and lm_calcEditSize ask these two, which keeps the reserved space and the
// written blocks in step. A TBC block needs just one of the low eight valid bits; a switcher block
// needs bit 0 and enbl exactly 1.
bool tbc_on(const DC_SRC &s) { return (s.vproc.valid & 0xFF) != 0; }
bool swvp_on(const DC_SRC &s) { return (s.swvp.valid & 1u) != 0 && s.swvp.enbl == 1; }

// Writes every block of the edit; answers 0 or the store's failure code.
int write_blocks(lm_edit_data *pEDL, uint32_t main, DC_DATA *dc) {
    // The chain begins in slot 0 of the edit's first cell, with the basis block. The blocks that
    // follow, and the conditions for them, are counted again in lm_calcEditSize; a block added
    // here must be added there too, or the edit may outgrow its cells.
    Cursor c{pEDL, main, main, 0};
    const DC_BKG &k = dc->bkg;
    // The setter has already run with the current cell and slot when put sees its result, so
    // stepping here prepares the place for the next setter. On failure the cursor stays where it
    // was.
    auto put = [&](int r) {
        if (r != 0) return false;
        c.step();
        return true;
    };
    if (!put(lm_setBasisBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    const uint8_t tin = k.split.info[0].type, tout = k.split.info[1].type;
    // Types 1 and 3 share one block for the in and out side, while 2 and 4 take a block per side.
    // In type 1 with out type 3 gives one block; in type 1 with out type 2 gives a split block and
    // a multi split out block.
    if ((tin == 1 || tin == 3 || tout == 1 || tout == 3) && !put(lm_setSplitBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if ((tin == 2 || tin == 4) && !put(lm_setMultiSplitInBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if ((tout == 2 || tout == 4) && !put(lm_setMultiSplitOutBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if (!put(lm_setArollBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if (present(k.broll) && !put(lm_setBrollBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    // Numbers the present C rolls in id order: if only ids 5 and 9 are present they become 0 and
    // 1. The file name, speed, TBC and switcher loops below repeat this count, and must skip the
    // same rolls, so that their blocks refer to the right C roll.
    uint8_t n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        if (!c.ok()) return -1;
        if (!put(lm_setCrollBlock(pEDL, c.cell, c.slot, dc, id, n++))) return LM_EDIT_NOT_STORED;
    }
    if (present(k.audio) && !put(lm_setAudioBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if (k.rec.devfile[0] != 0 && !put(lm_setFilenameRecorderBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if (k.aroll.devfile[0] != 0 && !put(lm_setFilenameArollBlock(pEDL, c.cell, c.slot, dc))) return LM_EDIT_NOT_STORED;
    if (present(k.broll) && k.broll.devfile[0] != 0 && !put(lm_setFilenameBrollBlock(pEDL, c.cell, c.slot, dc)))
        return LM_EDIT_NOT_STORED;
    n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        // The number is used up before the file name is tested, so a C roll without a name still
        // takes its 16: the third present roll gets offset 32 even if the first two have no names.
        const uint16_t ofs = static_cast<uint16_t>(16 * n++);
        if (k.croll[id].devfile[0] != 0 && !put(lm_setFilenameCrollBlock(pEDL, c.cell, c.slot, dc, id, ofs)))
            return LM_EDIT_NOT_STORED;
    }
    if (present(k.audio) && k.audio.devfile[0] != 0 && !put(lm_setFilenameAudioBlock(pEDL, c.cell, c.slot, dc)))
        return LM_EDIT_NOT_STORED;
    for (uint8_t i = 0; i < dc->note.line; i++)
        if (!put(lm_setNoteBlock(pEDL, c.cell, c.slot, dc, i))) return LM_EDIT_NOT_STORED;
    // kk runs through the keyers of all regions, four to a region: kk 6 is region 1, keyer 2. A
    // keyer with exec_ctrl set has its events left out of the list.
    for (uint8_t kk = 0; kk < LM_KEYER_MAX; kk++) {
        const DC_KEYEVT_KEYER &kr = dc->key_event.keyer[kk / 4][kk % 4];
        if (kr.exec_ctrl != 0) continue;
        // The eight events go in pairs, one block per pair, named by its first event. A pair with
        // one used event is still written; a pair with none costs no block.
        for (uint8_t j = 0; j < 4; j++) {
            if (kr.event[2 * j].ref_point == 0 && kr.event[2 * j + 1].ref_point == 0) continue;
            if (!put(lm_setKeyevtBlock(pEDL, c.cell, c.slot, dc, kk, static_cast<uint8_t>(2 * j)))) return LM_EDIT_NOT_STORED;
        }
    }
    // One block covers all plain events of a port. The extended ones follow in a second pass over
    // the ports, in pairs as for the keyers, so a port with both kinds gets both kinds of block.
    for (uint8_t p = 0; p < LM_GPI_PORT_MAX; p++) {
        const DC_GPI_PORT &gp = dc->gpi.port[p];
        if (gp.exec_ctrl != 0) continue;
        bool any = false;
        for (const DC_GPI_EVENT &e : gp.event) any = any || plain_gpi(dc, e);
        if (any && !put(lm_setGpiBlock(pEDL, c.cell, c.slot, dc, p))) return LM_EDIT_NOT_STORED;
    }
    for (uint8_t p = 0; p < LM_GPI_PORT_MAX; p++) {
        const DC_GPI_PORT &gp = dc->gpi.port[p];
        if (gp.exec_ctrl != 0) continue;
        for (uint8_t j = 0; j < 4; j++) {
            if (!extended_gpi(dc, gp.event[2 * j]) && !extended_gpi(dc, gp.event[2 * j + 1])) continue;
            if (!put(lm_setExtendGpiBlock(pEDL, c.cell, c.slot, dc, p, static_cast<uint8_t>(2 * j)))) return LM_EDIT_NOT_STORED;
        }
    }
    // write_list moves the same cursor c that put uses, since it is passed by reference. Any
    // nonzero answer is turned into the store's failure code by the caller.
    auto dmc_list = [&](const DC_SRC &s, auto setter) {
        return write_list(c, dmc_empty, s.dmcevt, LM_DMC_LAST, LM_DMC_NOBLK, setter);
    };
    if (dmc_list(k.aroll, [&](Cursor &cc, uint8_t f) { return lm_setDMCArollBlock(pEDL, cc.cell, cc.slot, dc, f); }))
        return LM_EDIT_NOT_STORED;
    if (present(k.broll) &&
        dmc_list(k.broll, [&](Cursor &cc, uint8_t f) { return lm_setDMCBrollBlock(pEDL, cc.cell, cc.slot, dc, f); }))
        return LM_EDIT_NOT_STORED;
    n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        const uint8_t ord = n++;
        if (dmc_list(k.croll[id], [&](Cursor &cc, uint8_t f) {
                return lm_setDMCCrollBlock(pEDL, cc.cell, cc.slot, dc, id, ord, f);
            }))
            return LM_EDIT_NOT_STORED;
    }
    if (present(k.audio) &&
        dmc_list(k.audio, [&](Cursor &cc, uint8_t f) { return lm_setDMCAudioBlock(pEDL, cc.cell, cc.slot, dc, f); }))
        return LM_EDIT_NOT_STORED;
    if (write_list(c, sw_empty, dc->sw_event, LM_SWER_LAST, LM_SWER_NOBLK,
                   [&](Cursor &cc, uint8_t f) { return lm_setSwerBlock(pEDL, cc.cell, cc.slot, dc, f); }))
        return LM_EDIT_NOT_STORED;
    if (write_list(c, mx_empty, dc->mx_event, LM_MIXER_LAST, LM_MIXER_NOBLK,
                   [&](Cursor &cc, uint8_t f) { return lm_setMixerBlock(pEDL, cc.cell, cc.slot, dc, f); }))
        return LM_EDIT_NOT_STORED;
    // Video process: TBC, then switcher video process, of A, B, C rolls, audio.
    if (tbc_on(k.aroll) && !put(lm_setTBCArollBlock(pEDL, c.cell, c.slot, dc))) return LM_TBC_BLOCKS;
    if (present(k.broll) && tbc_on(k.broll) && !put(lm_setTBCBrollBlock(pEDL, c.cell, c.slot, dc))) return LM_TBC_BLOCKS;
    n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        const uint8_t ord = n++;
        // The test comes after the count: a C roll without TBC data writes nothing but keeps its
        // order number, so the next one is not mistaken for it. The switcher loop below does the
        // same.
        if (!tbc_on(k.croll[id])) continue;
        if (!c.ok()) return -1;
        if (!put(lm_setTBCCrollBlock(pEDL, c.cell, c.slot, dc, id, ord))) return LM_TBC_BLOCKS;
    }
    if (present(k.audio) && tbc_on(k.audio) && !put(lm_setTBCAudioBlock(pEDL, c.cell, c.slot, dc))) return LM_TBC_BLOCKS;
    if (swvp_on(k.aroll) && !put(lm_setSWVPArollBlock(pEDL, c.cell, c.slot, dc))) return LM_SWVP_NOT_STORED;
    if (present(k.broll) && swvp_on(k.broll) && !put(lm_setSWVPBrollBlock(pEDL, c.cell, c.slot, dc))) return LM_SWVP_NOT_STORED;
    n = 0;
    for (uint8_t id = 0; id < LOGID_MAX; id++) {
        if (!present(k.croll[id])) continue;
        const uint8_t ord = n++;
        if (!swvp_on(k.croll[id])) continue;
        if (!c.ok()) return -1;
        if (!put(lm_setSWVPCrollBlock(pEDL, c.cell, c.slot, dc, id, ord))) return LM_SWVP_NOT_STORED;
    }
    if (present(k.audio) && swvp_on(k.audio) && !put(lm_setSWVPAudioBlock(pEDL, c.cell, c.slot, dc))) return LM_SWVP_NOT_STORED;
    // Bit ch of valid switches a corrector channel on, so valid 2 stores channel 1 alone. Each
    // channel takes LM_CCR_PARTS blocks, tied to a source through the block type found for its
    // reel name. That lookup is given the edit being written, whose source blocks were put in
    // earlier.
    for (uint8_t ch = 0; ch < 2; ch++) {
        if ((dc->ccrdata.valid & (1u << ch)) == 0) continue;
        char reel[8] = {};
        std::memcpy(reel, dc->ccrdata.ccr[ch].reel, LM_REEL_LEN);
        const uint16_t src = lm_getBlockTypeFromReel(pEDL, main, reel);
        for (uint8_t part = 0; part < LM_CCR_PARTS; part++)
            if (!put(lm_setCCRBlock(pEDL, c.cell, c.slot, src, part, ch, dc))) return LM_CCR_NOT_STORED;
    }
    return 0;
}

// Reel name of a block at a directory entry, as a terminated string.
void reel_at(lm_edit_data *pEDL, const lm_blk_pointer &e, size_t offset, char out[8]) {
    // Clearing first makes a block that lm_blkAt cannot find read as an empty name, which
    // lm_setLogID skips. The offset has to point at the reel name itself; for the rolls and audio
    // this relies on the name being at the very start of t.
    std::memset(out, 0, 8);
    if (const uint8_t *p = lm_blkAt(pEDL, e)) std::memcpy(out, p + offset, LM_REEL_LEN);
}

}  // namespace

int lm_initDC(DC_DATA *pDC) {
    if (pDC == nullptr) return -1;
    std::memset(pDC, 0, sizeof(*pDC));
    // These ids need the absent marker after the clearing, as a zero id would make present()
    // report a source. Recorder and A roll keep 0.
    pDC->bkg.broll.id = kNoSource;
    pDC->bkg.audio.id = kNoSource;
    for (DC_SRC &s : pDC->bkg.croll) s.id = kNoSource;
    for (DC_GPI_PORT &p : pDC->gpi.port) {
        p.data_ctrl = p.exec_ctrl = 0;
        for (DC_GPI_EVENT &e : p.event) {
            e.abs_time.tcfield = -1;
            e.rel_time.tcfield = 0;
            // A ref_point of 0 marks the event as unused; the writer and the size count pass over
            // it whatever its other fields hold. The key events below follow the same rule.
            e.ref_point = 0;
            e.fld_type = 0;
            e.source = kNoSource;
            e.repeat = 0;
            e.interval = 0;
        }
    }
    for (auto &rgn : pDC->key_event.keyer) {
        for (DC_KEYEVT_KEYER &kr : rgn) {
            kr.data_ctrl = kr.exec_ctrl = 0;
            for (DC_KEYEVT_EVENT &e : kr.event) {
                e.abs_time.tcfield = -1;
                e.rel_time.tcfield = 0;
                e.ref_point = 0;
                e.fld_type = 0;
                e.source = kNoSource;
                e.trans = 0;
            }
        }
    }
    return 0;
}

// On a miss *id is left untouched. The comparison ends at LM_REEL_LEN, so log entries need no
// terminator. An empty name would match the first blank entry, so callers should filter it out as
// lm_setLogID does.
int lm_getLogID(const uint8_t *reelLog, const char *reel, uint8_t *id) {
    if (reelLog == nullptr || reel == nullptr || id == nullptr) return -1;
    auto match = [&](uint32_t i) {
        return std::strncmp(reinterpret_cast<const char *>(reelLog + LM_REEL_LEN * i), reel, LM_REEL_LEN) == 0;
    };
    // The order is a priority, with both ends included: a reel logged at 21 and at 50 is answered
    // with 50, because 42 to 72 is searched before 21 to 41. The log must hold at least 73
    // entries.
    static const uint8_t ranges[3][2] = {{0, 20}, {42, 72}, {21, 41}};
    for (const auto &r : ranges) {
        for (uint32_t i = r[0]; i <= r[1]; i++) {
            if (match(i)) {
                *id = static_cast<uint8_t>(i);
                return 0;
            }
        }
    }
    return LM_REEL_NOT_LOGGED;
}

int lm_setLogID(lm_edit_data *pEDL, const lm_blk_pointers *dir, const uint8_t *reelLogIn, uint8_t *reelLogOut) {
    if (pEDL == nullptr || dir == nullptr || reelLogIn == nullptr || reelLogOut == nullptr) return -1;
    // Room for the basis, A roll, B roll and audio names plus each key fill, key source and C roll
    // entry of the directory. count is not checked against it, so enlarging one of those arrays
    // means checking this size.
    char names[85][8];
    uint32_t count = 0;
    reel_at(pEDL, dir->basisBlock, offsetof(lm_basis, reelName), names[count++]);
    reel_at(pEDL, dir->arollBlock, offsetof(lm_aroll, t), names[count++]);
    reel_at(pEDL, dir->brollBlock, offsetof(lm_broll, t), names[count++]);
    for (const lm_blk_pointer &e : dir->kfillBlock) reel_at(pEDL, e, offsetof(lm_kfill, reelName), names[count++]);
    for (const lm_blk_pointer &e : dir->ksourceBlock) reel_at(pEDL, e, offsetof(lm_ksource, reelName), names[count++]);
    reel_at(pEDL, dir->audioBlock, offsetof(lm_audio, t), names[count++]);
    for (const lm_blk_pointer &e : dir->crollBlock) reel_at(pEDL, e, offsetof(lm_croll, t), names[count++]);
    // The caller's log stays unchanged unless it is passed as the output as well, which is
    // allowed. Clearing the unmounted entries drops names from an earlier edit, so all of those
    // places are free for this one.
    if (reelLogOut != reelLogIn) std::memmove(reelLogOut, reelLogIn, LM_REELLOG_SIZE);
    std::memset(reelLogOut + LM_REEL_LEN * LOGID_UNMNT1, 0, LM_REEL_LEN * (LOGID_UNMNT21 - LOGID_UNMNT1 + 1));
    uint32_t next = LOGID_UNMNT1;
    for (uint32_t i = 0; i < count; i++) {
        if (names[i][0] == 0) continue;
        uint8_t id;
        // The search runs on the log being built, so a reel used by two blocks is entered once:
        // the second search finds the entry made by the first.
        const int r = lm_getLogID(reelLogOut, names[i], &id);
        if (r == -1) return -1;
        if (r == LM_REEL_NOT_LOGGED) {
            std::memcpy(reelLogOut + LM_REEL_LEN * next, names[i], LM_REEL_LEN);
            // A full range is not an error. The remaining names stay unlogged, and the order of
            // collection above decides who gets a place, with recorder, A roll and B roll first.
            if (++next > LOGID_UNMNT21) return 0;
        }
    }
    return 0;
}

// Counts the blocks write_blocks would produce for the same record, without touching the list, and
// answers in cells. lm_storeEdit reserves exactly this many, so the conditions here have to follow
// those of the writer.
int32_t lm_calcEditSize(lm_edit_data *pEDL, const DC_DATA *pDC) {
    if (pEDL == nullptr || pDC == nullptr) return -1;
    const DC_BKG &k = pDC->bkg;
    // The basis and A roll blocks, which are written for every edit.
    uint32_t blocks = 2;
    const uint8_t tin = k.split.info[0].type, tout = k.split.info[1].type;
    if (tin != 0) blocks++;
    if (tout != 0) blocks++;
    // Both sides were counted above but share one split block here: in type 1 and out type 3 add
    // 2, less 1. In type 2 and out type 4 keep their two blocks.
    if ((tin == 1 || tin == 3) && (tout == 1 || tout == 3)) blocks--;
    if (present(k.broll)) blocks += 1 + (k.broll.devfile[0] != 0 ? 1 : 0);
    if (present(k.audio)) blocks += 1 + (k.audio.devfile[0] != 0 ? 1 : 0);
    for (const DC_SRC &s : k.croll)
        if (present(s)) blocks += 1 + (s.devfile[0] != 0 ? 1 : 0);
    if (k.rec.devfile[0] != 0) blocks++;
    if (k.aroll.devfile[0] != 0) blocks++;
    blocks += pDC->note.line;
    for (uint32_t kk = 0; kk < LM_KEYER_MAX; kk++) {
        const DC_KEYEVT_KEYER &kr = pDC->key_event.keyer[kk / 4][kk % 4];
        if (kr.exec_ctrl != 0) continue;
        for (uint32_t j = 0; j < 4; j++)
            if (kr.event[2 * j].ref_point != 0 || kr.event[2 * j + 1].ref_point != 0) blocks++;
    }
    for (const DC_GPI_PORT &gp : pDC->gpi.port) {
        if (gp.exec_ctrl != 0) continue;
        bool any = false;
        for (const DC_GPI_EVENT &e : gp.event) any = any || plain_gpi(pDC, e);
        if (any) blocks++;
        for (uint32_t j = 0; j < 4; j++)
            if (extended_gpi(pDC, gp.event[2 * j]) || extended_gpi(pDC, gp.event[2 * j + 1])) blocks++;
    }
    blocks += event_blocks(events(k.aroll.dmcevt));
    if (present(k.broll)) blocks += event_blocks(events(k.broll.dmcevt));
    for (const DC_SRC &s : k.croll)
        if (present(s)) blocks += event_blocks(events(s.dmcevt));
    if (present(k.audio)) blocks += event_blocks(events(k.audio.dmcevt));
    blocks += event_blocks(events(pDC->sw_event));
    blocks += event_blocks(events(pDC->mx_event));
    const DC_SRC *all[3] = {&k.aroll, &k.broll, &k.audio};
    for (const DC_SRC *s : all) {
        // The A roll is let through by address, as its id does not tell whether it is there.
        if (s != &k.aroll && !present(*s)) continue;
        if (tbc_on(*s)) blocks++;
        if (swvp_on(*s)) blocks++;
    }
    for (const DC_SRC &s : k.croll) {
        if (!present(s)) continue;
        if (tbc_on(s)) blocks++;
        if (swvp_on(s)) blocks++;
    }
    for (uint32_t ch = 0; ch < 2; ch++)
        if (pDC->ccrdata.valid & (1u << ch)) blocks += LM_CCR_PARTS;
    // Rounds up to whole cells: if a cell held 4 blocks, 9 blocks would need 3 cells.
    return static_cast<int32_t>((blocks + LM_CELL_SLOTS - 1) / LM_CELL_SLOTS);
}

// The checks that refuse an edit all come before the first cell is taken, so a refusal leaves the
// list unchanged. Their order decides which code is answered when several apply.
int lm_storeEdit(lm_edit_data *pEDL, DC_DATA *pDC, uint16_t aheadEditNo) {
    if (pEDL == nullptr || pDC == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    // Anything but a cut needs a second picture source, so a transition without a B roll is
    // refused.
    if (pDC->bkg.eff_typ != DM_EFF_CUT && !present(pDC->bkg.broll)) return LM_EDIT_NOT_STORED;
    // Only the low 16 bits count: 65537 is stored and searched for as edit 1.
    const uint16_t number = static_cast<uint16_t>(pDC->edt_num & 0xFFFF);
    uint32_t c = 0;
    lm_noIndexMark mark;
    // Success of the search means the number is in use. The mark it fills in is kept until the
    // edit is complete and then handed to lm_noIndexAdded.
    if (lm_findEditNo(pEDL, number, &c, &mark) == 0) return LM_EDIT_NUMBER_TAKEN;
    const int32_t link = register_link(pDC);
    if (link != 0 && lm_srchRegLinkNum(pEDL, static_cast<uint16_t>(link)) != 0) return LM_LINK_NUMBER_TAKEN;
    uint32_t after = 0;
    // LM_EDITNO_LAST or above puts the edit behind the tail, and another nonzero number must
    // belong to an existing edit. With 0, after stays 0 and names no edit.
    if (aheadEditNo >= LM_EDITNO_LAST) {
        after = h->listTail;
    } else if (aheadEditNo != 0) {
        if (lm_findEditNo(pEDL, aheadEditNo, &after) != 0) return -1;
        if (!lm_cellOk(pEDL, after)) return -1;
    }
    // The first edit speaks for the whole list. Types 25 and 24 each mix only with themselves; two
    // differing types that are neither may stand together. An empty list takes any type.
    if (h->listLen > 0) {
        if (!lm_cellOk(pEDL, h->listHead)) return -1;
        const uint8_t *hb = lm_GetBlockInEdit(pEDL, &pEDL[h->listHead], LM_BLK_BASIS);
        if (hb == nullptr) return -1;
        const uint8_t o = lm_rd<lm_basis>(hb).tcType, nt = pDC->bkg.rec.time.tctype;
        if (o != nt && (nt == TC_TYPE_25 || nt == TC_TYPE_24 || o == TC_TYPE_25 || o == TC_TYPE_24)) return LM_FRAME_RATE_MISMATCH;
    }
    const int32_t cells = lm_calcEditSize(pEDL, pDC);
    if (cells < 1) return -1;
    uint32_t node;
    if (lm_makeNode(pEDL, static_cast<uint32_t>(cells), &node) != 0) return LM_FULL;
    // From here on a failure gives every cell back, and the list, its free
    // list and its cursor are as before the call.
    const uint32_t oldCur = h->curPos;
    // The node is not linked yet if this fails, so freeing it is enough.
    if (lm_insAfter(pEDL, after, node, node, 1) != 0) {
        lm_freeNode(pEDL, node);
        return -1;
    }
    // A failed clear skips the writing and takes the same way back as a failed block, answering
    // -1; otherwise the writer's own code is passed on.
    int r = lm_clearEdit(pEDL, node) != 0 ? -1 : write_blocks(pEDL, node, pDC);
    if (r != 0) {
        // Unlink first, then free: the other way round the list would for a moment lead into cells
        // that are already free.
        lm_remove(pEDL, node, node, 1);
        lm_freeNode(pEDL, node);
        h->curPos = oldCur;
        return r;
    }
    h->curPos = node;
    lm_noIndexAdded(mark, pEDL, node);
    return 0;
}

// Finds the edit, builds its block directory and a private reel log, then lets one getter per
// block fill the record. A failure after lm_initDC leaves pDC partly filled and the list cursor on
// the edit, so the record is to be used only after a 0.
int lm_recallEdit(lm_edit_data *pEDL, uint16_t editNo, const uint8_t *p_reelLog, DC_DATA *pDC) {
    if (pEDL == nullptr || pDC == nullptr || p_reelLog == nullptr) return -1;
    lm_list_info *h = lm_info(pEDL);
    uint32_t main = h->listHead;
    int32_t pos = 0;
    if (h->listLen == 0 || lm_searchByEditNo(pEDL, editNo, &main, &pos) != 0) return LM_EDIT_NOT_FOUND;
    if (!lm_cellOk(pEDL, main)) return -1;
    h->curPos = main;
    // Parts of the edit that have no block keep these defaults, for instance a B roll marked
    // absent.
    lm_initDC(pDC);
    lm_blk_pointers &d = g_dir;
    if (lm_getBlkPointers(pEDL, main, &d) != 0) return -1;
    // Has to come before the getters, which translate reel names into ids with this log. It adds
    // the edit's unknown reels to the private copy and leaves p_reelLog alone.
    if (lm_setLogID(pEDL, &d, p_reelLog, lm_reelLog) != 0) return -1;
    const uint8_t *log = lm_reelLog;
    // A getter's result: tolerant ones accept an unknown reel (-9).
    auto ok = [](int r, bool tolerant) { return r == 0 || (tolerant && r == LM_REEL_NOT_LOGGED); };
    auto C = [](const lm_blk_pointer &e) { return e.cellOffset; };
    auto S = [](const lm_blk_pointer &e) { return e.blockNo; };
    // Cell offset 0 stands for "no such block in this edit".
    auto has = [](const lm_blk_pointer &e) { return e.cellOffset != 0; };

    if (has(d.basisBlock) && !ok(lm_getBasisBlock(pEDL, C(d.basisBlock), S(d.basisBlock), log, pDC), true)) return -1;
    if (has(d.splitBlock) && !ok(lm_getSplitBlock(pEDL, C(d.splitBlock), S(d.splitBlock), log, pDC, main), false))
        return -1;
    if (has(d.multisplitinBlock) &&
        !ok(lm_getMultiSplitInBlock(pEDL, C(d.multisplitinBlock), S(d.multisplitinBlock), log, pDC, main), false))
        return -1;
    if (has(d.multisplitoutBlock) &&
        !ok(lm_getMultiSplitOutBlock(pEDL, C(d.multisplitoutBlock), S(d.multisplitoutBlock), log, pDC, main), false))
        return -1;
    if (has(d.arollBlock) && !ok(lm_getArollBlock(pEDL, C(d.arollBlock), S(d.arollBlock), log, pDC), true)) return -1;
    if (has(d.brollBlock) && !ok(lm_getBrollBlock(pEDL, C(d.brollBlock), S(d.brollBlock), log, pDC), true)) return -1;
    if (has(d.audioBlock) && !ok(lm_getAudioBlock(pEDL, C(d.audioBlock), S(d.audioBlock), log, pDC, main), true))
        return -1;
    // The two tables are matched by position: entry 2 is the A roll in both. Reorder them
    // together.
    const lm_blk_pointer *names[4] = {&d.filenameBasisBlock, &d.filenameAudioBlock, &d.filenameArollBlock,
                                      &d.filenameBrollBlock};
    int (*const name_get[4])(lm_edit_data *, uint32_t, uint8_t, const uint8_t *, DC_DATA *) = {
        lm_getFilenameRecorderBlock, lm_getFilenameAudioBlock, lm_getFilenameArollBlock, lm_getFilenameBrollBlock};
    for (int i = 0; i < 4; i++)
        if (has(*names[i]) && !ok(name_get[i](pEDL, C(*names[i]), S(*names[i]), log, pDC), true)) return -1;
    for (const lm_blk_pointer &e : d.filenameCrollBlock)
        if (has(e) && !ok(lm_getFilenameCrollBlock(pEDL, C(e), S(e), log, pDC, main), true)) return -1;
    for (const lm_blk_pointer &e : d.crollBlock)
        if (has(e) && !ok(lm_getCrollBlock(pEDL, C(e), S(e), log, pDC), true)) return -1;
    // Notes end at the first empty entry, unlike the other lists, where gaps are skipped; the
    // index doubles as the line number.
    for (uint8_t i = 0; i < LM_NOTE_MAX && has(d.noteBlock[i]); i++)
        if (lm_getNoteBlock(pEDL, C(d.noteBlock[i]), S(d.noteBlock[i]), pDC, i) != 0) return -1;
    // Four entries per keyer, one for each event pair the store can write. The 8-bit index needs 4
    // * LM_KEYER_MAX to stay at 255 or less, or the loop would not end; the extended GPI loop has
    // the same limit.
    for (uint8_t i = 0; i < 4 * LM_KEYER_MAX; i++) {
        const lm_blk_pointer &e = d.keyevtBlock[i];
        if (has(e) && lm_getKeyevtBlock(pEDL, C(e), S(e), pDC, i, main, log) != 0) return -1;
    }
    for (uint8_t p = 0; p < LM_GPI_PORT_MAX; p++) {
        const lm_blk_pointer &e = d.gpiBlock[p];
        if (has(e) && lm_getGpiBlock(pEDL, C(e), S(e), pDC, p, main, log) != 0) return -1;
    }
    for (uint8_t i = 0; i < 4 * LM_GPI_PORT_MAX; i++) {
        const lm_blk_pointer &e = d.extendgpiBlock[i];
        if (has(e) && lm_getExtendGpiBlock(pEDL, C(e), S(e), pDC, i, main, log) != 0) return -1;
    }
    for (const lm_blk_pointer &e : d.dmcArollBlock)
        if (has(e) && lm_getDMCArollBlock(pEDL, C(e), S(e), pDC) != 0) return -1;
    for (const lm_blk_pointer &e : d.dmcBrollBlock)
        if (has(e) && lm_getDMCBrollBlock(pEDL, C(e), S(e), pDC) != 0) return -1;
    for (const auto &row : d.dmcCrollBlock)
        for (const lm_blk_pointer &e : row)
            if (has(e) && !ok(lm_getDMCCrollBlock(pEDL, C(e), S(e), pDC, main, log), true)) return -1;
    for (const lm_blk_pointer &e : d.dmcAudioBlock)
        if (has(e) && lm_getDMCAudioBlock(pEDL, C(e), S(e), pDC) != 0) return -1;
    for (const lm_blk_pointer &e : d.swerBlock)
        if (has(e) && lm_getSwerBlock(pEDL, C(e), S(e), pDC) != 0) return -1;
    for (const lm_blk_pointer &e : d.mixerBlock)
        if (has(e) && lm_getMixerBlock(pEDL, C(e), S(e), pDC) != 0) return -1;
    if (has(d.tbcArollBlock) && lm_getTBCArollBlock(pEDL, C(d.tbcArollBlock), S(d.tbcArollBlock), pDC) != 0) return -1;
    if (has(d.tbcBrollBlock) && lm_getTBCBrollBlock(pEDL, C(d.tbcBrollBlock), S(d.tbcBrollBlock), pDC) != 0) return -1;
    if (has(d.tbcAudioBlock) && lm_getTBCAudioBlock(pEDL, C(d.tbcAudioBlock), S(d.tbcAudioBlock), pDC) != 0) return -1;
    for (const lm_blk_pointer &e : d.tbcCrollBlock)
        if (has(e) && !ok(lm_getTBCCrollBlock(pEDL, C(e), S(e), pDC, main, log), true)) return -1;
    if (has(d.swvpArollBlock) && lm_getSWVPArollBlock(pEDL, C(d.swvpArollBlock), S(d.swvpArollBlock), pDC) != 0)
        return -1;
    if (has(d.swvpBrollBlock) && lm_getSWVPBrollBlock(pEDL, C(d.swvpBrollBlock), S(d.swvpBrollBlock), pDC) != 0)
        return -1;
    if (has(d.swvpAudioBlock) && lm_getSWVPAudioBlock(pEDL, C(d.swvpAudioBlock), S(d.swvpAudioBlock), pDC) != 0)
        return -1;
    for (const lm_blk_pointer &e : d.swvpCrollBlock)
        if (has(e) && !ok(lm_getSWVPCrollBlock(pEDL, C(e), S(e), pDC, main, log), true)) return -1;
    // Colour correctors: A roll, B roll, then audio and C rolls while a
    // channel is left.
    uint8_t ch = 0;
    // Channels are dealt out in the order found, not taken from the block: correctors on the B
    // roll and one C roll come back as channels 0 and 1. A and B roll need no limit check, since
    // they can use up two channels at most.
    if (has(d.ccrArollBlock)) {
        if (lm_getCCRBlock(pEDL, main, LM_BLK_AROLL, ch, pDC) != 0) return -1;
        ch++;
    }
    if (has(d.ccrBrollBlock)) {
        if (lm_getCCRBlock(pEDL, main, LM_BLK_BROLL, ch, pDC) != 0) return -1;
        ch++;
    }
    if (ch < 2 && has(d.ccrAudioBlock)) {
        if (lm_getCCRBlock(pEDL, main, LM_BLK_AUDIO, ch, pDC) != 0) return -1;
        ch++;
    }
    for (uint16_t n = 0; n < LM_CROLL_MAX && ch < 2; n++) {
        if (!has(d.ccrCrollBlock[n])) continue;
        if (lm_getCCRBlock(pEDL, main, static_cast<uint16_t>(LM_BLK_CROLL + n), ch, pDC) != 0) return -1;
        ch++;
    }
    return 0;
}
