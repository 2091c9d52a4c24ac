// Separation of multi-channel insert edits.
#include "tests/zekmain/support/lm_c_kit.h"

using namespace lm_c_kit;

namespace {

// Channels count from 1: ch(1) is bit 3 and ch(16) is bit 18. ch(0) would give bit 2, which is
// kVideo, so a loop over audio channels must start at 1. The amap argument of the tests counts
// from bit 0 instead: 0xD sets bits 0, 2 and 3, meaning audio 1, 3 and 4.
constexpr uint32_t ch(uint32_t k) { return 1u << (k + 2); }  // audio channel k
constexpr uint32_t kVideo = 1u << 2;

// Runs the job over the whole list to the end; answers the last result.
int run_all(lm_edit_data *l, lm_info_advcleanup *info) {
    // Stays 0 when the record is already finished and no step runs.
    int r = 0;
    // The guard ends the loop after 100 steps if finishCount never reaches totalCount. The result
    // is then still 0, so a caller must check finishCount or the list itself to know that the job
    // completed.
    for (int guard = 0; guard < 100 && info->finishCount < info->totalCount; guard++) {
        r = lm_stepSeparate(l, info);
        sane(l);
        if (r != 0) return r;
    }
    return r;
}

// Shared by all tests here and carries values over from one to the next, so each test calls
// lm_initSeparate before it relies on a field.
lm_info_advcleanup g_info;

}  // namespace

namespace {

// An empty numbers vector marks the row whose expected list is computed in the test body.
// Otherwise modes runs parallel to numbers and must have the same length.
struct SeparateRow {
    const char *name;
    uint32_t v, amap;
    std::vector<uint16_t> numbers;
    std::vector<uint32_t> modes;  // edit mode of each edit in list order
};

}  // namespace

TEST(Separate, ChannelsBecomeEdits) {
    // In the first row edit 5 keeps its lowest channel, audio 1. Audio 3 and 4 go to copies
    // numbered from the highest number in use plus one, 7 and 8, which are linked right behind
    // edit 5 and so ahead of edit 6. An edit with one channel yields no copy.
    const SeparateRow rows[] = {
        {"audio 1, 3, 4", 0, 0xD, {5, 7, 8, 6}, {ch(1), ch(3), ch(4), kVideo}},
        {"video and audio 1", 1, 0x1, {5, 7, 6}, {kVideo, ch(1), kVideo}},
        {"video alone", 1, 0, {5, 6}, {kVideo, kVideo}},
        {"audio 2 alone", 0, 0x2, {5, 6}, {ch(2), kVideo}},
        {"video and all 16 audio", 1, 0xFFFF, {}, {}},
    };
    for (const SeparateRow &row : rows) {
        SCOPED_TRACE(row.name);
        List L(64);
        ASSERT_EQ(store_ins(L.l, 5, row.v, row.amap), 0);
        // Edit 6 has video only, so it stays whole, and as the highest number in the list it makes
        // the copies start at 7.
        ASSERT_EQ(store_ins(L.l, 6, 1, 0), 0);
        ASSERT_EQ(lm_initSeparate(L.l, &g_info, 5, 6, "RL00"), 0);
        // Counts the edits of the range as they stand at initialisation; copies made later do not
        // raise it, which is why finishCount ends at 2 below even when edit 5 became three edits.
        EXPECT_EQ(g_info.totalCount, 2);
        EXPECT_EQ(g_info.finishCount, 0);
        EXPECT_EQ(g_info.currEditNum, 5);
        EXPECT_EQ(run_all(L.l, &g_info), 0);
        if (row.numbers.empty()) {
            // Seventeen channels: the edit keeps video, copies 7 .. 22 follow.
            std::vector<uint16_t> want{5};
            for (uint16_t n = 7; n <= 22; n++) want.push_back(n);
            want.push_back(6);
            EXPECT_EQ(numbers(L.l), want);
            EXPECT_EQ(edit_mode(L.l, 5), kVideo);
            // Copy 6 + k carries audio k: 7 has audio 1 and 22 has audio 16.
            for (uint16_t k = 1; k <= 16; k++) EXPECT_EQ(edit_mode(L.l, static_cast<uint16_t>(6 + k)), ch(k));
            continue;
        }
        EXPECT_EQ(numbers(L.l), row.numbers);
        for (size_t i = 0; i < row.numbers.size(); i++) EXPECT_EQ(edit_mode(L.l, row.numbers[i]), row.modes[i]) << i;
        EXPECT_EQ(g_info.finishCount, 2);
        // The range's last edit was not split, so the end number is unchanged.
        EXPECT_EQ(g_info.endNum, 6);
    }
}

TEST(Separate, CopiesCarryTheMaterialButNotTheNotes) {
    List L(64);
    DC_DATA *dc = new DC_DATA;
    // Video and audio 1 make two channels, hence one copy, which takes number 4.
    make_ins(dc, 3, 1, 0x1);
    std::snprintf(dc->note.data[0], sizeof(dc->note.data[0]), "first line");
    dc->note.line = 1;
    std::snprintf(dc->bkg.aroll.devfile, sizeof(dc->bkg.aroll.devfile), "clip.mxf");
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    const uint32_t c3 = cell_of(L.l, 3);
    // Shows that the source edit really has a note, without which its absence from the copy would
    // prove nothing.
    ASSERT_NE(blk(L.l, c3, LM_BLK_NOTE), nullptr);
    ASSERT_EQ(lm_initSeparate(L.l, &g_info, 3, 3, "RL00"), 0);
    ASSERT_EQ(lm_stepSeparate(L.l, &g_info), 0);
    sane(L.l);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{3, 4}));
    const uint32_t c4 = cell_of(L.l, 4);
    EXPECT_EQ(blk(L.l, c4, LM_BLK_NOTE), nullptr);
    EXPECT_NE(blk(L.l, c3, LM_BLK_NOTE), nullptr);
    ASSERT_NE(blk(L.l, c4, LM_BLK_FILENAME), nullptr);
    EXPECT_EQ(0, std::memcmp(blk(L.l, c3, LM_BLK_AROLL), blk(L.l, c4, LM_BLK_AROLL), 64));
    EXPECT_EQ(0, std::memcmp(blk(L.l, c3, LM_BLK_FILENAME), blk(L.l, c4, LM_BLK_FILENAME), 64));
    // The range's last edit was separated: the end moves to its last copy.
    EXPECT_EQ(g_info.endNum, 4);
    // A further step has nothing to do.
    const auto before = list_state(L.l);
    EXPECT_EQ(lm_stepSeparate(L.l, &g_info), 0);
    EXPECT_EQ(before, list_state(L.l));
}

namespace {

// Each row changes one property of an otherwise separable edit. The values that leave a property
// alone are code 0, type 1, reel RL00, regLink 0 and effectReg 0.
struct LeftAloneRow {
    const char *name;
    uint16_t code;  // block added to the edit, 0 = none
    uint8_t type;   // edit-mode type of the record: 1 insert, 2 assemble, 3 first
    const char *reel;
    int regLink;
    int effectReg;
};

}  // namespace

TEST(Separate, EditsLeftAlone) {
    const LeftAloneRow rows[] = {
        {"first edit", 0, 3, "RL00", 0, 0},
        {"assemble edit", 0, 2, "RL00", 0, 0},
        {"other recorder reel", 0, 1, "RL09", 0, 0},
        {"GPI", LM_BLK_GPI, 1, "RL00", 0, 0},
        {"extended GPI", LM_BLK_EXTGPI, 1, "RL00", 0, 0},
        {"key event", LM_BLK_KEYEVT, 1, "RL00", 0, 0},
        {"DMC", LM_BLK_DMC_A, 1, "RL00", 0, 0},
        {"switcher event", LM_BLK_SWER, 1, "RL00", 0, 0},
        {"mixer event", LM_BLK_MIXER, 1, "RL00", 0, 0},
        {"TBC", LM_BLK_TBC, 1, "RL00", 0, 0},
        {"video process", LM_BLK_SWVP, 1, "RL00", 0, 0},
        {"CCR", LM_BLK_CCR, 1, "RL00", 0, 0},
        {"register link", 0, 1, "RL00", 12, 0},
        {"effect register", 0, 1, "RL00", 0, 3},
    };
    for (const LeftAloneRow &row : rows) {
        SCOPED_TRACE(row.name);
        List L(32);
        DC_DATA *dc = new DC_DATA;
        make_ins(dc, 1, 1, 0x3, row.reel);
        dc->emd.type = row.type;
        ASSERT_EQ(store(L.l, dc), 0);
        delete dc;
        const uint32_t c = cell_of(L.l, 1);
        if (row.code != 0) {
            ASSERT_NE(add_block(L.l, c, row.code), nullptr);
        }
        if (row.regLink != 0) {
            // A nonzero regLink only switches this patch on; the value written is the literal 12,
            // and effectReg works the same way with 3.
            patch<lm_basis>(L.l, c, LM_BLK_BASIS, [&](lm_basis &b) { b.registerLinkNumber = 12; });
        }
        if (row.effectReg != 0) {
            patch<lm_aroll>(L.l, c, LM_BLK_AROLL, [&](lm_aroll &a) { a.t.effectRegNum = 3; });
        }
        // Confirms for the insert rows that the edit still holds three channels after the patches,
        // so it is the row's property and not a lack of channels that keeps it whole.
        if (row.type == 1) {
            EXPECT_EQ(edit_mode(L.l, 1), kVideo | ch(1) | ch(2));
        }
        const auto before = list_state(L.l);
        ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 1, "RL00"), 0);
        EXPECT_EQ(lm_stepSeparate(L.l, &g_info), 0);
        EXPECT_EQ(before, list_state(L.l));
        // An edit that is passed over still counts as finished, so the job moves on.
        EXPECT_EQ(g_info.finishCount, 1);
    }
}

namespace {

struct InitRow {
    const char *name;
    uint16_t start, end;
    int result;
    uint16_t total;
};

}  // namespace

// Error codes tell the cases apart: -16 for the start, -17 for the end, -26 for a null argument
// and -27 for a count that does not fit the walk. An end that lies ahead of the start in the list
// gives the same -17 as an absent one.
TEST(Separate, Initialisation) {
    List L(32);
    for (uint16_t n : {2, 4, 6, 8}) ASSERT_EQ(store_ins(L.l, n, 1, 0), 0);
    const InitRow rows[] = {
        {"whole list", 2, 8, 0, 4},
        {"one edit", 4, 4, 0, 1},
        {"first and last by 0 and 10000", 0, 10000, 0, 4},
        {"start absent", 3, 8, -16, 0},
        {"end absent", 2, 7, -17, 0},
        {"end before start", 6, 4, -17, 0},
    };
    for (const InitRow &row : rows) {
        SCOPED_TRACE(row.name);
        // Filling the record with a nonzero pattern means the zeros checked below must have been
        // written by the initialisation, not left from an earlier row.
        std::memset(&g_info, 0xA5, sizeof(g_info));
        EXPECT_EQ(lm_initSeparate(L.l, &g_info, row.start, row.end, "RL00"), row.result);
        if (row.result == 0) {
            EXPECT_EQ(g_info.totalCount, row.total);
            EXPECT_EQ(g_info.finishCount, 0);
            EXPECT_EQ(+g_info.validOffset[9998], 0u);
            EXPECT_EQ(+g_info.currStatus, 0);
        }
    }
    EXPECT_EQ(lm_initSeparate(nullptr, &g_info, 2, 8, "RL00"), -26);
    EXPECT_EQ(lm_initSeparate(L.l, nullptr, 2, 8, "RL00"), -26);
    EXPECT_EQ(lm_initSeparate(L.l, &g_info, 2, 8, nullptr), -26);
    // A header that counts fewer edits than the range walks through.
    L.h()->listLen = 2;
    // The range 2 to 6 passes edits 2, 4 and 6, three against a count of 2.
    EXPECT_EQ(lm_initSeparate(L.l, &g_info, 2, 6, "RL00"), -27);
    L.h()->listLen = 4;
}

// Initialisation takes any non-null name, keeps at most 8 characters and pads with zeros. The
// length is judged by the step, which accepts 6 characters and refuses 7 or more as well as an
// empty name.
TEST(Separate, OverLongReelNames) {
    struct Row {
        const char *reel;
        const char stored[8];
        int step;
    };
    const Row rows[] = {
        {"RL00", {'R', 'L', '0', '0', 0, 0, 0, 0}, 0},
        {"ABCDEF", {'A', 'B', 'C', 'D', 'E', 'F', 0, 0}, 0},
        {"ABCDEFG", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 0}, -26},
        {"ABCDEFGHIJ", {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, -26},
        {"", {0, 0, 0, 0, 0, 0, 0, 0}, -26},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.reel);
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 1, 1), 0);
        ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 1, row.reel), 0);
        // Compares all 8 bytes, since a name that fills the field has no terminating zero.
        EXPECT_EQ(0, std::memcmp(g_info.recorderReelName, row.stored, 8));
        const auto before = list_state(L.l);
        EXPECT_EQ(lm_stepSeparate(L.l, &g_info), row.step);
        if (row.step != 0) {
            EXPECT_EQ(before, list_state(L.l));
            EXPECT_EQ(g_info.finishCount, 0);
        }
    }
}

TEST(Separate, BadHeaderAndMissingEdit) {
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 1), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 1), 0);
    ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 2, "RL00"), 0);
    EXPECT_EQ(lm_stepSeparate(nullptr, &g_info), -26);
    EXPECT_EQ(lm_stepSeparate(L.l, nullptr), -26);
    struct Row {
        const char *name;
        void (*spoil)(lm_list_info *);
    };
    const Row rows[] = {
        {"edit count not below the cell count", [](lm_list_info *h) { h->listLen = h->EDLsize; }},
        {"head outside", [](lm_list_info *h) { h->listHead = h->EDLsize; }},
        {"no edits", [](lm_list_info *h) { h->listLen = 0; }},
        {"too many cells", [](lm_list_info *h) { h->EDLsize = 0x10001; }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The whole header is saved by value and put back after the step, so each row is tested
        // with just its own field spoiled.
        const lm_list_info keep = *L.h();
        row.spoil(L.h());
        EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -26);
        *L.h() = keep;
    }
    // The current edit has gone: -4.
    g_info.currEditNum = 7;
    const auto before = list_state(L.l);
    EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -4);
    EXPECT_EQ(before, list_state(L.l));
}

TEST(Separate, EditNumbersRunOut) {
    // With 9999 in use the first copy fails; the edit stays whole.
    {
        List L(32);
        ASSERT_EQ(store_ins(L.l, 1, 1, 0x3), 0);
        ASSERT_EQ(store_ins(L.l, 9999, 1, 0), 0);
        ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 1, "RL00"), 0);
        const auto before = list_state(L.l);
        EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -10);
        EXPECT_EQ(before, list_state(L.l));
        sane(L.l);
        // The copy called directly gives the same -10 that the step returned.
        EXPECT_EQ(lm_copyEditByCell(L.l, cell_of(L.l, 1)), -10);
    }
    // With 9997 in use, three channels make one copy (9998) before running out;
    // the range end follows the piece that keeps the rest.
    {
        List L(32);
        // Video and audio 1 to 3 need three copies, but only 9998 and 9999 are free above 9997.
        // Each copy first takes all remaining channels and then hands on all but its lowest, so
        // the third copy's failure leaves audio 2 and 3 together on 9999 and no channel is lost.
        ASSERT_EQ(store_ins(L.l, 1, 1, 0x7), 0);
        ASSERT_EQ(store_ins(L.l, 9997, 1, 0), 0);
        ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 1, "RL00"), 0);
        EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -10);
        sane(L.l);
        EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 9998, 9999, 9997}));
        EXPECT_EQ(edit_mode(L.l, 1), kVideo);
        EXPECT_EQ(edit_mode(L.l, 9998), ch(1));
        EXPECT_EQ(edit_mode(L.l, 9999), ch(2) | ch(3));
        EXPECT_EQ(g_info.endNum, 9999);
    }
}

TEST(Separate, CopyByCell) {
    List L(8);
    DC_DATA *dc = new DC_DATA;
    make_ins(dc, 1, 1, 0x3);
    ASSERT_EQ(store(L.l, dc), 0);
    delete dc;
    EXPECT_EQ(lm_copyEditByCell(nullptr, 1), -1);
    EXPECT_EQ(lm_copyEditByCell(L.l, 0), -1);
    // A list of 8 cells has indices 0 to 7, so 8 is the first one outside; index 0 is refused too.
    EXPECT_EQ(lm_copyEditByCell(L.l, 8), -1);
    const uint32_t c1 = cell_of(L.l, 1);
    ASSERT_EQ(lm_copyEditByCell(L.l, c1), 0);
    sane(L.l);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(L.h()->curPos, cell_of(L.l, 2));
    // A cell of no known block: -1, the list unchanged.
    uint32_t lone = 0;
    ASSERT_EQ(lm_makeNode(L.l, 1, &lone), 0);
    std::memset(L.l[lone].reserved, 0, LM_CELL_PAYLOAD);
    L.l[lone].blockType[0] = LM_BLK_NOTE;
    std::vector<uint8_t> before = list_state(L.l);
    EXPECT_EQ(lm_copyEditByCell(L.l, lone), -1);
    EXPECT_EQ(before, list_state(L.l));
    // The lone cell goes back to the free cells before the list is filled, so the loop below can
    // use it up as well.
    ASSERT_EQ(lm_freeNode(L.l, lone), 0);
    // Fill the list: the cell store's error, nothing changed.
    while (L.h()->freeLen > 0) ASSERT_EQ(lm_copyEditByCell(L.l, c1), 0);
    before = list_state(L.l);
    EXPECT_EQ(lm_copyEditByCell(L.l, c1), -2);
    EXPECT_EQ(before, list_state(L.l));
    sane(L.l);
}

TEST(Separate, FullListStopsTheStep) {
    // Three channels need two copies; only one cell is free.
    List L(4);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0x3), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0), 0);
    // Pins the precondition: with a second free cell the step would succeed and the test would
    // miss its case.
    ASSERT_EQ(L.h()->freeLen, 1u);
    ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 2, "RL00"), 0);
    EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -2);
    sane(L.l);
    // The first piece was split off; the copy keeps both remaining channels.
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 3, 2}));
    EXPECT_EQ(edit_mode(L.l, 1), kVideo);
    EXPECT_EQ(edit_mode(L.l, 3), ch(1) | ch(2));
}

TEST(Separate, RecordNamingAnEndBeyondTheListFails) {
    // The record's range end is no longer in the list: the step that meets
    // the list's last edit before the end refuses with -1 and separates
    // nothing, rather than going on with an edit number of no edit.
    List L(32);
    ASSERT_EQ(store_ins(L.l, 1, 1, 0x1), 0);
    ASSERT_EQ(store_ins(L.l, 2, 1, 0x1), 0);
    ASSERT_EQ(lm_initSeparate(L.l, &g_info, 1, 2, "RL00"), 0);
    // Changed after initialisation, which would itself have refused an absent end with -17.
    g_info.endNum = 99;
    ASSERT_EQ(lm_stepSeparate(L.l, &g_info), 0);
    EXPECT_EQ(numbers(L.l), (std::vector<uint16_t>{1, 3, 2}));
    // The step goes on to edit 2 and skips copy 3, which already has a single channel.
    EXPECT_EQ(g_info.currEditNum, 2);
    const auto before = list_state(L.l);
    // Edit 2 has two channels and could be split, yet it stays whole and uncounted: the missing
    // end is noticed before anything is changed.
    EXPECT_EQ(lm_stepSeparate(L.l, &g_info), -1);
    EXPECT_EQ(before, list_state(L.l));
    EXPECT_EQ(g_info.finishCount, 1);
    sane(L.l);
}
