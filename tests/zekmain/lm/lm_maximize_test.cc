// Maximizing insert edits (merging channel edits).
#include "tests/zekmain/support/lm_c_kit.h"

using namespace lm_c_kit;

namespace {

// Channel 1 is bit 3 (8), channel 2 bit 4 (16), channel 3 bit 5 (32); bit 2 is left to video. The
// maps given to store_ins count from bit 0, so map 0x4 comes back in the edit mode as ch(3).
constexpr uint32_t ch(uint32_t k) { return 1u << (k + 2); }
constexpr uint32_t kVideo = 1u << 2;

// Shared by the tests of this file. run_max fills it anew through lm_initMaximize, so endNum can
// be read after a run, but only until the next init. Tests that call the stepping functions
// themselves have to set it up first.
lm_info_advcleanup g_info;

// Runs the job to completion; answers the last result. `mergedIn` gets the
// phase of every step that removed an edit.
int run_max(lm_edit_data *l, uint16_t start, uint16_t end, std::vector<int32_t> *mergedIn = nullptr,
            const char *reel = "RL00") {
    // Errors of the init and of a step reach the caller unchanged, so a test comparing with 0
    // prints the real code.
    int r = lm_initMaximize(l, &g_info, start, end, reel);
    if (r != 0) return r;
    // The cap of 500 steps turns a job whose finishCount stops growing into the -99 below, where
    // the test would otherwise hang.
    for (int guard = 0; guard < 500 && g_info.finishCount < g_info.totalCount; guard++) {
        // Phase and length are read before the step, because the step may move currStatus on and a
        // merge would then be booked under the following phase.
        const int32_t phase = g_info.currStatus;
        const int32_t len = lm_getListNum(l);
        r = lm_stepMaximize(l, &g_info);
        // Placed before the return, so the list is also checked after a step that failed.
        sane(l);
        if (r != 0) return r;
        // Gives one entry per step, however many edits that step removed; a step that merges three
        // edits into one still adds a single phase.
        if (mergedIn != nullptr && lm_getListNum(l) < len) mergedIn->push_back(phase);
    }
    return g_info.finishCount >= g_info.totalCount ? 0 : -99;
}

// Stores `text` as note line `line` of the edit at `cell`; each line has its own block type,
// LM_BLK_NOTE + line. The text must fit into noteStrings.
void add_note(lm_edit_data *l, uint32_t cell, uint16_t line, const char *text) {
    uint8_t *p = add_block(l, cell, static_cast<uint16_t>(LM_BLK_NOTE + line));
    // A fatal assertion leaves only this helper: the calling test goes on, though it is marked as
    // failed.
    ASSERT_NE(p, nullptr);
    // The zeroed note supplies the terminator, since the length and the copy below leave it out.
    // Tests that compare the stored text as a C string depend on that.
    lm_note n{};
    n.noteLength = static_cast<uint16_t>(std::strlen(text));
    std::memcpy(n.noteStrings, text, std::strlen(text));
    std::memcpy(p, &n, sizeof(n));
}

}  // namespace

// Two adjacent edits that differ only in their channels become one. The survivor takes the number
// of the edit with the lowest channel, so with channel 2 first and channel 1 second it is called
// 2.
TEST(Maximize, NeighboursMerge) {
    struct Row {
        const char *name;
        uint32_t firstMap, secondMap;
        uint16_t number;
    };
    const Row rows[] = {
        {"channel 1 then channel 2", 0x1, 0x2, 1},
        {"channel 2 then channel 1", 0x2, 0x1, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 0, row.firstMap), 0);
        const uint32_t c1 = cell_of(L.l, 1);
        ASSERT_EQ(store_ins(L.l, 2, 0, row.secondMap), 0);
        // Has to be asked before the run, which removes one of the two edits and with it the
        // meaning of its cell.
        EXPECT_NE(lm_chkMaximizeCondition(L.l, c1, cell_of(L.l, 2)), 0);
        std::vector<int32_t> phases;
        ASSERT_EQ(run_max(L.l, 1, 2, &phases), 0);
        EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{row.number}));
        // Number and place are decided apart: even when the result is called 2, it stays in the
        // cell of the first edit.
        EXPECT_EQ(cell_of(L.l, row.number), c1);
        EXPECT_EQ(edit_mode(L.l, row.number), ch(1) | ch(2));
        EXPECT_EQ(phases, (std::vector<int32_t>{LM_MAXIMIZE_NEIGHBOURS}));
        // The job's end number follows the renumbering; otherwise it could name an edit that is
        // gone.
        EXPECT_EQ(g_info.endNum, row.number);
        // One of the 32 cells holds no edit, so 31 are usable; the merged edit takes one and 30
        // are left, the candidate's cell among them.
        EXPECT_EQ(L.h()->freeLen, 30u);
    }
}

// No two neighbours share their times here, so the neighbour phase removes nothing and the matches
// 1 with 3 and 2 with 4 are left to the phase that looks across the range.
TEST(Maximize, SeparatedEditsMergeAcrossTheRange) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
    ASSERT_EQ(store_ins(L.l, 2, 0, 0x1, "RL00", kT0 + 5000), 0);  // other times: never merged
    ASSERT_EQ(store_ins(L.l, 3, 0, 0x2), 0);
    ASSERT_EQ(store_ins(L.l, 4, 1, 0, "RL00", kT0 + 5000), 0);  // matches 2, with 3 between
    std::vector<int32_t> phases;
    ASSERT_EQ(run_max(L.l, 1, 4, &phases), 0);
    // 2 and 4 merge at 2's place under 4's number (video is the lowest channel).
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 4}));
    EXPECT_EQ(edit_mode(L.l, 1), ch(1) | ch(2));
    EXPECT_EQ(edit_mode(L.l, 4), kVideo | ch(1));
    // Two entries mean two steps: unlike neighbours, these merges came one per step.
    EXPECT_EQ(phases, (std::vector<int32_t>{LM_MAXIMIZE_ACROSS, LM_MAXIMIZE_ACROSS}));
    EXPECT_EQ(g_info.endNum, 4);
}

// The number changes twice on the way: 7 (channel 3) and 8 (channel 1) give 8, then video from 9
// gives 9. The channels add up to 4 + 8 + 32 = 44.
TEST(Maximize, ThreeNeighboursInOneStep) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 7, 0, 0x4), 0);
    ASSERT_EQ(store_ins(L.l, 8, 0, 0x1), 0);
    ASSERT_EQ(store_ins(L.l, 9, 1, 0), 0);
    std::vector<int32_t> phases;
    ASSERT_EQ(run_max(L.l, 7, 9, &phases), 0);
    // Video is the lowest channel: edit 9's number.
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{9}));
    EXPECT_EQ(edit_mode(L.l, 9), kVideo | ch(1) | ch(3));
    EXPECT_EQ(phases.size(), 1u);  // both merges in one neighbour step
    EXPECT_EQ(g_info.endNum, 9);
}

namespace {

// One way of making two mergeable edits differ. `spoil` gets the cells of edit 1 (b, the base) and
// edit 2 (c, the candidate); `merged` is the expected answer of the condition and also the
// expected outcome of the run.
struct DiffRow {
    const char *name;
    void (*spoil)(lm_edit_data *l, uint32_t b, uint32_t c);
    bool merged;
};

}  // namespace

// Starts from a pair that does merge, shown by the first row, so a refused merge in another row
// comes from its one change.
TEST(Maximize, DifferencesPreventTheMerge) {
    const DiffRow rows[] = {
        {"identical", [](lm_edit_data *, uint32_t, uint32_t) {}, true},
        {"one C roll on one", [](lm_edit_data *l, uint32_t, uint32_t c) { add_block(l, c, LM_BLK_CROLL + 2); }, false},
        {"C rolls differ",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // Both edits get the block, so the contents decide here; in the row above, the mere
             // presence on one side was enough.
             add_block(l, b, LM_BLK_CROLL + 2)[0] = 1;
             add_block(l, c, LM_BLK_CROLL + 2)[0] = 2;
         },
         false},
        {"file name on one", [](lm_edit_data *l, uint32_t b, uint32_t) {
             // Six bytes, because the terminator is copied along with the five characters.
             std::memcpy(add_block(l, b, LM_BLK_FILENAME), "a.mxf", 6);
         }, false},
        {"audio file names differ",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // The audio source keeps its file name in a block of its own, so a difference there
             // counts even though neither edit has a name at LM_BLK_FILENAME.
             std::memcpy(add_block(l, b, LM_BLK_FILENAME + LM_SRC_OFS_AUDIO), "a.wav", 6);
             std::memcpy(add_block(l, c, LM_BLK_FILENAME + LM_SRC_OFS_AUDIO), "b.wav", 6);
         },
         false},
        {"A roll differs", [](lm_edit_data *l, uint32_t, uint32_t c) {
             // A single unit on the source out point is enough; there is no tolerance.
             patch<lm_aroll>(l, c, LM_BLK_AROLL, [](lm_aroll &a) { a.arollTimeOutpoint++; });
         }, false},
        {"pre-read on one", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_PREREAD; });
         }, false},
        {"recorded flag on one (not compared)", [](lm_edit_data *l, uint32_t, uint32_t c) {
             // Whether an edit was already recorded does not hinder the merge, in contrast to the
             // pre-read bit of the same bitArray.
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.bitArray |= LM_BIT_RECORDED; });
         }, true},
        {"split out point differs",
         [](lm_edit_data *l, uint32_t b, uint32_t) { put32(add_block(l, b, LM_BLK_SPLIT) + 4, 30); }, false},
        {"split in point against none (0)",
         [](lm_edit_data *l, uint32_t b, uint32_t) { put32(add_block(l, b, LM_BLK_SPLIT), 0); }, true},
        {"multi split in on one", [](lm_edit_data *l, uint32_t b, uint32_t) { add_block(l, b, LM_BLK_MULTI_IN); }, false},
        {"equal multi split out, split out points differ",
         [](lm_edit_data *l, uint32_t b, uint32_t c) {
             // With equal multi split blocks on both sides the plain split out point no longer
             // counts: 30 against none merges here, while the same 30 without these blocks
             // prevents it. The out point lies at byte 4 of the split block, the in point at byte
             // 0.
             add_block(l, b, LM_BLK_MULTI_OUT);
             add_block(l, c, LM_BLK_MULTI_OUT);
             put32(add_block(l, b, LM_BLK_SPLIT) + 4, 30);
         },
         true},
        {"effect types differ", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.effectType = DM_EFF_MAN; });
         }, false},
        {"in points differ", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.inpoint++; });
         }, false},
        {"timecode types differ", [](lm_edit_data *l, uint32_t, uint32_t c) {
             patch<lm_basis>(l, c, LM_BLK_BASIS, [](lm_basis &b) { b.tcType = TC_TYPE_25; });
         }, false},
    };
    for (const DiffRow &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
        ASSERT_EQ(store_ins(L.l, 2, 0, 0x2), 0);
        const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
        row.spoil(L.l, b, c);
        // The condition is asked first because a successful run removes c. Checking both shows
        // that the stepwise job comes to the same verdict as the condition.
        EXPECT_EQ(lm_chkMaximizeCondition(L.l, b, c) != 0, row.merged);
        ASSERT_EQ(run_max(L.l, 1, 2), 0);
        EXPECT_EQ(numbers(L.l).size(), row.merged ? 1u : 2u);
    }
}

// Which fields count depends on the effect type: wipe pattern and direction for wipes, the key
// fields for keys. Only the condition is called, no run is made.
TEST(Maximize, TransitionAndKeyFields) {
    struct Row {
        const char *name;
        uint8_t effect;
        void (*spoil)(lm_basis &b);
        bool merged;
    };
    const Row rows[] = {
        {"mix, equal", DM_EFF_MIX, [](lm_basis &) {}, true},
        {"mix, rates differ", DM_EFF_MIX, [](lm_basis &b) { b.transitionRate++; }, false},
        {"wipe, patterns differ", DM_EFF_WIPE, [](lm_basis &b) { b.wipePatternNumber++; }, false},
        {"wipe, directions differ", DM_EFF_WIPE, [](lm_basis &b) { b.wipeDirection ^= 1; }, false},
        {"mix, patterns differ (not compared)", DM_EFF_MIX, [](lm_basis &b) { b.wipePatternNumber++; }, true},
        {"key, delays differ", DM_EFF_KEY, [](lm_basis &b) { b.key_delay++; }, false},
        {"key, types differ", DM_EFF_KEY, [](lm_basis &b) { b.key_type++; }, false},
        {"key, equal", DM_EFF_KEY, [](lm_basis &) {}, true},
        {"MAN, delays differ (not compared)", DM_EFF_MAN, [](lm_basis &b) { b.key_delay++; }, true},
        // Other effect types merge only edits the same in times and material.
        {"default type, equal", DM_EFF_DEFAULT, [](lm_basis &) {}, true},
        {"default type, in points differ", DM_EFF_DEFAULT, [](lm_basis &b) { b.inpoint++; }, false},
        {"default type, out points differ", DM_EFF_DEFAULT, [](lm_basis &b) { b.outpoint++; }, false},
        {"type 8, equal", 8, [](lm_basis &) {}, true},
        {"type 8, timecode types differ", 8, [](lm_basis &b) { b.tcType ^= 1; }, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
        ASSERT_EQ(store_ins(L.l, 2, 0, 0x2), 0);
        const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
        // Both edits get the same effect type, and a B roll where they have none, so that they
        // still agree in everything before `spoil` is applied.
        for (uint32_t x : {b, c}) {
            patch<lm_basis>(L.l, x, LM_BLK_BASIS, [&](lm_basis &bs) { bs.effectType = row.effect; });
            if (blk(L.l, x, LM_BLK_BROLL) == nullptr) add_block(L.l, x, LM_BLK_BROLL);
        }
        // Only the candidate is changed. Applied to both, the difference would cancel out and each
        // row would merge.
        patch<lm_basis>(L.l, c, LM_BLK_BASIS, row.spoil);
        EXPECT_EQ(lm_chkMaximizeCondition(L.l, b, c) != 0, row.merged);
    }
}

// Edit 2 would merge with edit 1 but for the one property of its row. The job must finish with 0
// all the same: such an edit is passed over, not reported as an error.
TEST(Maximize, EditsLeftAlone) {
    struct Row {
        const char *name;
        uint8_t type;
        const char *reel;
        // Block type added to edit 2; 0 stands for none.
        uint16_t evt;
    };
    const Row rows[] = {
        {"first edit", 3, "RL00", 0},
        {"assemble edit", 2, "RL00", 0},
        {"other recorder reel", 1, "RL04", 0},
        {"event data", 1, "RL00", LM_BLK_GPI},
        {"mixer event", 1, "RL00", LM_BLK_MIXER},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
        DC_DATA *dc = new DC_DATA;
        make_ins(dc, 2, 0, 0x2, row.reel);
        // Set after make_ins, which prepares an insert edit; the type has to be in place before
        // the edit is stored.
        dc->emd.type = row.type;
        ASSERT_EQ(store(L.l, dc), 0);
        delete dc;
        if (row.evt != 0) add_block(L.l, cell_of(L.l, 2), row.evt);
        // Taken after the event block was added, so the comparison covers the run alone. It
        // compares the whole list state, not just the numbers.
        const auto before = list_state(L.l);
        ASSERT_EQ(run_max(L.l, 1, 2), 0);
        EXPECT_EQ(before, list_state(L.l));
    }
}

TEST(Maximize, NotesAreCollected) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
    ASSERT_EQ(store_ins(L.l, 2, 0, 0x2), 0);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    add_note(L.l, b, 0, "base note");
    add_note(L.l, c, 0, "first of the candidate");
    add_note(L.l, c, 1, "second of the candidate");
    ASSERT_EQ(run_max(L.l, 1, 2), 0);
    ASSERT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    const char *want[] = {"base note", "first of the candidate", "second of the candidate"};
    for (uint16_t i = 0; i < 3; i++) {
        // b is still valid after the run because the base keeps its cell; c is not, its edit
        // having been merged away.
        const uint8_t *p = blk(L.l, b, static_cast<uint16_t>(LM_BLK_NOTE + i));
        ASSERT_NE(p, nullptr) << i;
        // The text starts behind the two bytes of noteLength.
        EXPECT_STREQ(reinterpret_cast<const char *>(p + 2), want[i]);
    }
}

// A merge may need a cell of its own when the base has no slot left. The note lines must then
// continue in that extra cell without a gap.
TEST(Maximize, NotesSpillIntoANewCell) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 0, 0x1), 0);
    ASSERT_EQ(store_ins(L.l, 2, 0, 0x2), 0);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    // The base's main cell is full; the candidate brings three notes.
    uint16_t line = 0;
    while (add_block(L.l, b, static_cast<uint16_t>(LM_BLK_NOTE + line)) != nullptr) line++;
    // extraEDIT 0 means that no further cell is attached. This makes sure that filling the slots
    // did not attach one already.
    ASSERT_EQ(L.l[b].extraEDIT, 0u);
    uint32_t cell = 0;
    // -36 reports that the edit has no free slot; it does not mean that the list is out of cells.
    EXPECT_EQ(lm_getNoUseBlockNoInEdit(L.l, b, &cell), -36);
    for (uint16_t i = 0; i < 3; i++) add_note(L.l, c, i, "extra");
    ASSERT_EQ(run_max(L.l, 1, 2), 0);
    ASSERT_NE(L.l[b].extraEDIT, 0u);
    for (uint16_t i = 0; i < line + 3; i++) EXPECT_NE(blk(L.l, b, static_cast<uint16_t>(LM_BLK_NOTE + i)), nullptr) << i;
    // The three new notes fill slots 0 to 2 of the extra cell, so the first free one is 3, and the
    // search has to follow extraEDIT to find it.
    EXPECT_EQ(lm_getNoUseBlockNoInEdit(L.l, b, &cell), 3);
    EXPECT_EQ(cell, L.l[b].extraEDIT);
}

// An edit has at most 64 note lines, 0 to 63. With the base full, the merge still takes place and
// the candidate's note is given up.
TEST(Maximize, SixtyFourNotesDropTheCandidatesNotes) {
    List L(32);
    DC_DATA *dc = new DC_DATA;
    make_ins(dc, 1, 0, 0x1);
    dc->note.line = 64;
    for (int i = 0; i < 64; i++) std::snprintf(dc->note.data[i], sizeof(dc->note.data[i]), "n%d", i);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    ASSERT_EQ(store_ins(L.l, 2, 0, 0x2), 0);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    ASSERT_NE(blk(L.l, b, LM_BLK_NOTE + 63), nullptr);
    add_note(L.l, c, 0, "dropped");
    // Read after the candidate's note was added, so that the + 1 below counts just the candidate's
    // cell coming back and shows that the base took no new one.
    const uint32_t freeBefore = L.h()->freeLen;
    ASSERT_EQ(run_max(L.l, 1, 2), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1}));
    EXPECT_EQ(edit_mode(L.l, 1), ch(1) | ch(2));
    EXPECT_EQ(L.h()->freeLen, freeBefore + 1);
    for (uint16_t i = 0; i < 64; i++) {
        const uint8_t *p = blk(L.l, b, static_cast<uint16_t>(LM_BLK_NOTE + i));
        ASSERT_NE(p, nullptr);
        EXPECT_STRNE(reinterpret_cast<const char *>(p + 2), "dropped");
    }
}

// A merge that cannot store the notes must change nothing, neither the list nor the job record.
TEST(Maximize, FailedNoteUnionLeavesBothEdits) {
    // Three cells: two edits and nothing free. The base has no free slot, so
    // the candidate's note needs a new cell that does not exist.
    List L(3);
    // The channels are reversed on purpose: a merge would rename the result to 2, so a step that
    // renumbered or added channels before the notes failed would show in the list state.
    ASSERT_EQ(store_ins(L.l, 1, 0, 0x2), 0);
    ASSERT_EQ(store_ins(L.l, 2, 0, 0x1), 0);
    const uint32_t b = cell_of(L.l, 1), c = cell_of(L.l, 2);
    ASSERT_EQ(L.h()->freeLen, 0u);
    // Adds blocks of one unused type until the base's cell has no slot left; the candidate's cell
    // is untouched and can still take its note.
    while (add_block(L.l, b, 0x0FFF) != nullptr) {
    }
    add_note(L.l, c, 0, "needs room");
    ASSERT_NE(lm_chkMaximizeCondition(L.l, b, c), 0);
    ASSERT_EQ(lm_initMaximize(L.l, &g_info, 1, 2, "RL00"), 0);
    int r = 0;
    // Advances to the neighbour phase without entering it, so the snapshots below are taken
    // directly before the step that has to fail.
    for (int guard = 0; guard < 10 && r == 0 && g_info.currStatus != LM_MAXIMIZE_NEIGHBOURS; guard++)
        r = lm_stepMaximize(L.l, &g_info);
    ASSERT_EQ(r, 0);
    const auto before = list_state(L.l);
    const lm_info_advcleanup job = g_info;
    EXPECT_EQ(lm_stepMaximize(L.l, &g_info), -37);
    // Both edits as they were: numbers, channels, cells; the job record too.
    EXPECT_EQ(before, list_state(L.l));
    EXPECT_EQ(0, std::memcmp(&job, &g_info, sizeof(job)));
    EXPECT_EQ(edit_mode(L.l, 1), ch(2));
    sane(L.l);
    // Called directly, the note union reports -2, where the step around it answers -37. The list
    // has to stay unchanged here too.
    EXPECT_EQ(lm_unionNoteInfo(L.l, b, c), -2);
    EXPECT_EQ(before, list_state(L.l));
}

// A start below the lowest or an end above the highest number is drawn in to the list's ends, so 1
// to 20 becomes 3 to 9. A number that falls into a gap, such as 4 or 8, is refused with -23.
TEST(Maximize, Initialisation) {
    List L(32);
    EXPECT_EQ(lm_initMaximize(L.l, &g_info, 1, 2, "RL00"), -4);
    for (uint16_t n : {3, 5, 7, 9}) ASSERT_EQ(store_ins(L.l, n, 0, 1), 0);
    struct Row {
        const char *name;
        uint16_t start, end;
        const char *reel;
        int result;
        // Looked at only when `result` is 0; the refused rows leave them at 0.
        uint16_t s, e, total;
    };
    const Row rows[] = {
        {"whole list", 3, 9, "RL00", 0, 3, 9, 4},
        {"below the lowest and above the highest", 1, 20, "RL00", 0, 3, 9, 4},
        {"middle", 5, 7, "RL00", 0, 5, 7, 2},
        {"start absent", 4, 9, "RL00", -23, 0, 0, 0},
        {"end absent", 3, 8, "RL00", -23, 0, 0, 0},
        {"end before start", 7, 5, "RL00", -23, 0, 0, 0},
        {"7-character reel", 3, 9, "ABCDEFG", 0, 3, 9, 4},
        {"8-character reel", 3, 9, "ABCDEFGH", -26, 0, 0, 0},
        {"empty reel", 3, 9, "", -26, 0, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(lm_initMaximize(L.l, &g_info, row.start, row.end, row.reel), row.result);
        if (row.result != 0) continue;
        EXPECT_EQ(g_info.startNum, row.s);
        EXPECT_EQ(g_info.endNum, row.e);
        EXPECT_EQ(g_info.totalCount, row.total);
        // The start edit counts as finished from the beginning, so 4 edits leave 3 to go through.
        EXPECT_EQ(g_info.finishCount, 1);
        EXPECT_EQ(g_info.currEditNum, row.s);
        // The unary plus hands the macro a copy of the value, not a reference to the field itself.
        EXPECT_EQ(+g_info.cmpEditOffset, cell_of(L.l, row.s));
        // The cell behind the end edit marks where the range stops.
        EXPECT_EQ(+g_info.nextEDIT, L.l[cell_of(L.l, row.e)].nextEDIT);
        EXPECT_EQ(+g_info.currStatus, LM_MAXIMIZE_COLLECT);
        EXPECT_STREQ(g_info.recorderReelName, row.reel);
    }
    EXPECT_EQ(lm_initMaximize(nullptr, &g_info, 3, 9, "RL00"), -26);
    EXPECT_EQ(lm_initMaximize(L.l, nullptr, 3, 9, "RL00"), -26);
    EXPECT_EQ(lm_initMaximize(L.l, &g_info, 3, 9, nullptr), -26);
    EXPECT_EQ(lm_stepMaximize(L.l, nullptr), -26);
    // A first edit without basis block has no number: it is not found.
    lm_deleteEditBlock(L.l, cell_of(L.l, 3), LM_BLK_BASIS);
    EXPECT_EQ(lm_initMaximize(L.l, &g_info, 3, 20, "RL00"), -23);
}

// The index is both input and output. The search from 0 stops at 2 with 17 and leaves the index
// there, so a caller has to add 1 before searching on; from 3 it finds 9 at 5. With nothing found,
// the result is 0 and the index equals the total.
TEST(Maximize, NextValidOffset) {
    std::memset(&g_info, 0, sizeof(g_info));
    g_info.validOffset[2] = 17;
    g_info.validOffset[5] = 9;
    struct Row {
        uint32_t index, total, result, after;
    };
    // The total is exclusive: from 3 with total 5, entry 5 is not looked at. 9998 is the largest
    // total accepted; 9999 gives 0 and leaves the index alone.
    const Row rows[] = {{0, 10, 17, 2}, {2, 10, 17, 2}, {3, 10, 9, 5}, {6, 10, 0, 10},
                        {3, 5, 0, 5},   {0, 9998, 17, 2}, {0, 9999, 0, 0}};
    for (const Row &r : rows) {
        uint32_t idx = r.index;
        EXPECT_EQ(lm_getNextValidOffset(&g_info, &idx, r.total), r.result) << r.index << " " << r.total;
        EXPECT_EQ(idx, r.after) << r.index << " " << r.total;
    }
}

TEST(Maximize, FreeSlotSearch) {
    List L(8);
    ASSERT_EQ(store_ins(L.l, 1, 0, 1), 0);
    const uint32_t b = cell_of(L.l, 1);
    uint32_t cell = 0;
    const int first = lm_getNoUseBlockNoInEdit(L.l, b, &cell);
    // Slot 0 is already taken in a stored edit, so a free slot is 1 or higher, and a positive
    // result cannot be confused with the negative errors.
    EXPECT_GE(first, 1);
    EXPECT_EQ(cell, b);
    EXPECT_EQ(lm_getNoUseBlockNoInEdit(L.l, b, nullptr), -26);
    EXPECT_EQ(lm_getNoUseBlockNoInEdit(L.l, 0, &cell), -26);
    EXPECT_EQ(lm_getNoUseBlockNoInEdit(nullptr, b, &cell), -26);
    // An edit cannot be its own candidate, and cell 0 stands for no edit; both are refused like a
    // null pointer.
    EXPECT_EQ(lm_unionNoteInfo(L.l, b, b), -26);
    EXPECT_EQ(lm_unionNoteInfo(L.l, 0, b), -26);
}
