// A list of cuts for the EDL text benchmarks: one recorder reel, a hundred
// source reels, each edit with a note.
#pragma once

#include <cstdio>
#include <cstring>
#include <vector>

#include "zekmain/lm/lm_extraEdl.h"

namespace edlbench {

constexpr int32_t kSec = 60;  // fields per second, 30-frame

inline void put_block(lm_edit_data *cell, int slot, uint16_t type, const void *rec, size_t n) {
    cell->blockType[slot] = type;
    std::memcpy(cell->block[slot], rec, n);
}

// A list of `edits` cuts numbered from 1, each `seconds` long, one after the
// other on the recorder from 01:00:00:00.
inline lm_edit_data *build(std::vector<uint8_t> &buf, uint32_t edits, int32_t seconds = 10) {
    buf.assign(static_cast<size_t>(edits + 8) * LM_CELL_SIZE, 0);
    lm_edit_data *l = lm_initEditList(buf.data(), buf.size());
    for (uint32_t n = 1; n <= edits; n++) {
        uint32_t c = 0;
        lm_makeNode(l, 1, &c);
        lm_insAfter(l, reinterpret_cast<lm_list_info *>(l)->listTail, c, c, 1);
        const int32_t rec = static_cast<int32_t>(3600 * kSec + static_cast<int32_t>(n - 1) * seconds * kSec);
        lm_basis b{};
        b.editNumber = static_cast<uint16_t>(n);
        b.blockNumber = 1;
        b.effectType = 1;
        b.editMode = 0x1C;
        std::memcpy(b.reelName, "REC1", 4);
        b.inpoint = rec;
        b.outpoint = rec + seconds * kSec;
        b.tcType = 1;
        put_block(&l[c], 0, LM_BLK_BASIS, &b, sizeof b);
        lm_aroll a{};
        std::snprintf(a.t.reelName, sizeof a.t.reelName, "T%04u", n % 100);
        a.recorderTimeInpoint = b.inpoint;
        a.recorderTimeOutpoint = b.outpoint;
        a.arollTimeInpoint = 7200 * kSec + static_cast<int32_t>(n % 500) * kSec;
        a.arollTimeOutpoint = a.arollTimeInpoint + seconds * kSec;
        a.arollTcType = 1;
        a.arollSpeed = 1000;
        put_block(&l[c], 1, LM_BLK_AROLL, &a, sizeof a);
        lm_note note{};
        note.noteLength = 10;
        std::memcpy(note.noteStrings, "SCENE NOTE", 10);
        put_block(&l[c], 2, LM_BLK_NOTE, &note, sizeof note);
    }
    return l;
}

}  // namespace edlbench
