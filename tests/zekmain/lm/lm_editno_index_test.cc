// The index of a list's edit numbers against the search through the list,
// after every kind of change the engine makes to a list.
#include <random>
#include <string>

#include "tests/zekmain/support/lm_c_kit.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_int.h"

using namespace lm_c_kit;

namespace {

// The small range makes random numbers hit edits already in the list often, so refusals are
// exercised as well as successes.
constexpr uint16_t kTop = 120;  // edit numbers used: 1 .. kTop

// Every number from 0 to past the top answers as the search from the head
// answers, and the index (when the list keeps one) agrees with the list.
void same_as_search(lm_edit_data *l, const std::string &what) {
    SCOPED_TRACE(what);
    for (uint32_t no = 0; no <= kTop + 2; no++) {
        uint32_t cell = 0;
        const int r = lm_findEditNo(l, static_cast<uint16_t>(no), &cell);
        const uint32_t want = cell_of(l, static_cast<uint16_t>(no));
        // Both must first agree on whether the number exists; the cells are compared only when it
        // does, as a failed search has none to give.
        ASSERT_EQ(r == 0, want != 0) << "edit " << no;
        if (r == 0) {
            ASSERT_EQ(cell, want) << "edit " << no;
        }
    }
    EXPECT_NE(lm_noIndexCheck(l), -1);
}

uint16_t some_number(lm_edit_data *l, std::mt19937 &rng) {
    const std::vector<uint16_t> nos = numbers(l);
    // An empty list gives 1, which avoids a division by zero. That number is not in the list, so
    // callers have to cope with an absent edit.
    return nos.empty() ? 1 : nos[rng() % nos.size()];
}

struct Op {
    const char *name;
    void (*run)(lm_edit_data *l, std::mt19937 &rng);
};

// Storing answers "taken" exactly when the search finds the number.
void store_at(lm_edit_data *l, std::mt19937 &rng, uint16_t ahead) {
    const uint16_t no = static_cast<uint16_t>(1 + rng() % kTop);
    // Looked up before the store, since afterwards the number would be found in either case.
    const bool taken = cell_of(l, no) != 0;
    static DC_DATA dc;
    make_ins(&dc, no, 1, 0, "RL00", kT0 + 100 * no, 100);
    const int r = store(l, &dc, ahead);
    if (taken) {
        EXPECT_EQ(r, LM_EDIT_NUMBER_TAKEN) << no;
    }
    // A free number may still fail to be stored, for instance when the cells run out, so only a
    // success is checked further: curPos must then be the new edit's cell.
    if (r == 0) {
        EXPECT_EQ(cell_of(l, no), reinterpret_cast<lm_list_info *>(l)->curPos);
    }
}

const Op kOps[] = {
    {"store at the tail", [](lm_edit_data *l, std::mt19937 &rng) { store_at(l, rng, LM_EDITNO_LAST); }},
    {"store at the head", [](lm_edit_data *l, std::mt19937 &rng) { store_at(l, rng, 0); }},
    {"store after an edit", [](lm_edit_data *l, std::mt19937 &rng) { store_at(l, rng, some_number(l, rng)); }},
    {"store with two cells",
     [](lm_edit_data *l, std::mt19937 &rng) {
         static DC_DATA dc;
         const uint16_t no = static_cast<uint16_t>(1 + rng() % kTop);
         make_ins(&dc, no, 1, 0, "RL00", kT0, 100);
         // Twenty note lines do not fit in the first cell, so this edit takes an extra one that
         // holds no edit number of its own.
         dc.note.line = 20;
         for (int i = 0; i < 20; i++) std::snprintf(dc.note.data[i], sizeof(dc.note.data[i]), "line %d", i);
         store(l, &dc, some_number(l, rng));
     }},
    {"delete a run",
     [](lm_edit_data *l, std::mt19937 &rng) {
         const uint16_t a = some_number(l, rng);
         // The second number may stand before the first, which the engine refuses. The result is
         // ignored because the index has to agree with the list after a refusal too.
         lm_deleteEdit(l, a, rng() % 2 ? a : some_number(l, rng));
     }},
    {"move a run",
     [](lm_edit_data *l, std::mt19937 &rng) {
         const uint16_t a = some_number(l, rng);
         lm_moveEdit(l, a, rng() % 2 ? a : some_number(l, rng), rng() % 3 ? some_number(l, rng) : 0);
     }},
    {"copy a run",
     [](lm_edit_data *l, std::mt19937 &rng) {
         const uint16_t a = some_number(l, rng);
         lm_copyEdit(l, a, a, some_number(l, rng), static_cast<uint16_t>(1 + rng() % kTop));
     }},
    {"renumber a run",
     [](lm_edit_data *l, std::mt19937 &rng) {
         const uint16_t a = some_number(l, rng);
         lm_updateEditNum(l, a, some_number(l, rng), static_cast<uint16_t>(1 + rng() % kTop));
     }},
    {"renumber the list", [](lm_edit_data *l, std::mt19937 &) { lm_AutoRenum(l); }},
    {"one number twice",
     [](lm_edit_data *l, std::mt19937 &rng) {
         const uint32_t c = cell_of(l, some_number(l, rng));
         // Sets the number directly, without the refusal that storing and renumbering give for one
         // in use. This is how duplicates enter the list.
         if (c != 0) lm_setEditNo(l, c, some_number(l, rng));
     }},
    {"sort by edit number",
     [](lm_edit_data *l, std::mt19937 &) {
         lm_sort_info info{};
         if (lm_initSortEDLByEditNo(l, &info) != 0) return;
         std::vector<uint8_t> buf(info.buffSize);
         // The sort works in memory owned by the caller; buf has to live until the last step.
         info.pSortBuff = buf.data();
         while (info.finishSteps < info.totalSteps)
             if (lm_stepSortEDLByEditNo(l, &info) != 0) return;
     }},
    {"image saved, list cleared, image restored",
     [](lm_edit_data *l, std::mt19937 &) {
         FILE *f = std::tmpfile();
         ASSERT_NE(f, nullptr);
         const uint32_t cells = reinterpret_cast<lm_list_info *>(l)->EDLsize;
         ASSERT_EQ(lm_saveEDLImage(l, f), 0);
         ASSERT_EQ(lm_clearList(l, cells), 0);
         // Saving leaves the file position at the end, so the restore would find nothing to read
         // without this.
         std::rewind(f);
         EXPECT_EQ(lm_restoreEDLImage(l, f), 0);
         std::fclose(f);
     }},
    {"list cleared",
     [](lm_edit_data *l, std::mt19937 &rng) {
         // Clearing only about one time in four lets the list grow between clears.
         if (rng() % 4 == 0) lm_clearList(l, reinterpret_cast<lm_list_info *>(l)->EDLsize);
     }},
};

}  // namespace

TEST(EditNumberIndex, AgreesWithTheSearchAfterMixedChanges) {
    // Fixed seeds make a run repeatable, and the trace text names the seed and step that failed.
    for (uint32_t seed = 1; seed <= 4; seed++) {
        std::mt19937 rng(seed);
        List L(260);
        List other(40);  // a second list worked on in between
        for (int step = 0; step < 600; step++) {
            const Op &op = kOps[rng() % (sizeof kOps / sizeof kOps[0])];
            op.run(L.l, rng);
            same_as_search(L.l, std::string(op.name) + ", seed " + std::to_string(seed) + ", step " +
                                    std::to_string(step));
            if (step % 7 == 0) {
                // Entry 0 has to remain an operation that stores, or the second list would stay
                // empty.
                kOps[0].run(other.l, rng);
                same_as_search(other.l, "the other list");
            }
            // An ASSERT in a helper returns from that helper only, so the test has to ask whether
            // one failed.
            if (HasFatalFailure()) return;
        }
    }
}

TEST(EditNumberIndex, ListWithoutBasisOrWithDuplicates) {
    // An edit without basis block ends the search there; a number used twice
    // is found at its first edit from the head.
    List L(32);
    for (uint16_t n = 1; n <= 6; n++) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
    same_as_search(L.l, "six edits");
    const uint32_t c4 = cell_of(L.l, 4);
    // The list now reads 1, 5, 3, 4, 5, 6. A lookup of 5 must give the second cell from the head,
    // not the edit that had the number first.
    ASSERT_EQ(lm_setEditNo(L.l, cell_of(L.l, 2), 5), 0);
    same_as_search(L.l, "edit 5 twice");
    uint32_t cell = 0;
    ASSERT_EQ(lm_findEditNo(L.l, 5, &cell), 0);
    EXPECT_EQ(cell, L.l[L.h()->listHead].nextEDIT);
    ASSERT_EQ(lm_deleteEditBlock(L.l, c4, LM_BLK_BASIS), 0);
    same_as_search(L.l, "edit 4 without basis");
    // Edit 6 is still in the list but stands behind the edit without basis, so it is not found.
    EXPECT_EQ(lm_findEditNo(L.l, 6, &cell), -1);
    EXPECT_EQ(store_ins(L.l, 6, 1, 0), 0) << "the search stops at the edit without basis";
}

TEST(EditNumberIndex, StepwiseLoadKeepsTheIndex) {
    // Edits loaded one per step: every step's number check agrees with the
    // search, and after the load the index holds every loaded edit.
    List written(64);
    for (uint16_t n = 1; n <= 40; n++) ASSERT_EQ(store_ins(written.l, n, 1, 0, "REC1", kT0 + 100 * n, 100), 0);
    // Two loads into the same list: the second renumbers every edit.
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(lm_dumpEDL2744(written.l, f, 1, 40), 0);
    List L(128);
    for (int load = 0; load < 2; load++) {
        std::rewind(f);
        LM_INFO_MNG_ASSEMBLE info{};
        ASSERT_EQ(lm_initAssembleLoad_XJL2744(L.l, f, &info, "REC1"), 0);
        // Starting with LM_LOAD_MORE makes the loop run at least once; any other result, failure
        // included, ends it.
        int r = LM_LOAD_MORE;
        while (r == LM_LOAD_MORE) {
            r = lm_stepAssembleLoad_XJL2744(L.l, &info);
            same_as_search(L.l, "load " + std::to_string(load));
            if (HasFatalFailure()) break;
        }
        EXPECT_EQ(r, LM_LOAD_LAST);
    }
    std::fclose(f);
    EXPECT_EQ(L.h()->listLen, 80u);
    // Stricter than same_as_search, which accepts any answer but -1: here the list must really
    // keep an index.
    EXPECT_EQ(lm_noIndexCheck(L.l), 1);
}
