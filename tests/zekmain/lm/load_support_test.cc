/*
 * Builds small edit lists in buffers owned by each test, runs one operation on them and compares
 * edit numbers, block fields or whole buffers afterwards. Where an operation must be refused, the
 * buffer is compared byte for byte with a copy taken before the call. Assemble and replace are fed
 * one-edit lists one after another, and an info structure carries the position, edit count and
 * file offset from call to call. The assemble rule also depends on the global gStageOfAssemble, so
 * assemble_info has to run before each new sequence. The timecode shift tests fill their info by
 * hand and do not need a load first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "tests/zekmain/support/lm_a_kit.h"
#include "zekmain/lm/lm_extraEdl.h"
#include "zekmain/lm/lm_jobs.h"

// Load support: inserting a loaded list, assemble and replace rules, the
// recorder timecode shift, clearing, edit comparison, audio from a source.

namespace {

using lm_a_kit::kHour;

// A list in a buffer of its own.
struct L {
    // The list lives inside this buffer and l points into it. Copying an L would leave the copy's
    // l on the first object's buffer, and resizing buf would leave l dangling.
    std::vector<uint8_t> buf;
    lm_edit_data *l;
    // One cell of the count is taken by the list's own header, so L(8) has room for 7 cells of
    // edits.
    explicit L(uint32_t cells) : buf(static_cast<size_t>(cells) * LM_CELL_SIZE) {
        l = lm_initEditList(buf.data(), buf.size());
    }
    lm_list_info *h() const { return lm_a_kit::hdr(l); }
};

lm_a_kit::Basis B(uint16_t no, const char *reel = "R", int32_t in = kHour, int32_t out = kHour + 600, uint8_t type = 1) {
    lm_a_kit::Basis b;
    b.no = no;
    b.reel = reel;
    b.in = in;
    b.out = out;
    b.type = type;
    return b;
}

// Edit numbers in list order.
std::vector<uint16_t> numbers(lm_edit_data *l) {
    std::vector<uint16_t> v;
    uint32_t c = lm_a_kit::hdr(l)->listHead;
    // The count limits the walk as well as the end mark, so a chain damaged into a loop still
    // ends, and then shows up as a wrong sequence of numbers.
    for (uint32_t k = 0; c != 0 && k < lm_a_kit::hdr(l)->listLen; k++, c = l[c].nextEDIT) {
        uint16_t no = 0;
        EXPECT_EQ(lm_getEditNo(l, c, &no), 0);
        v.push_back(no);
    }
    return v;
}

// A one-edit temporary list as a loader hands it over.
struct Tmp : L {
    explicit Tmp(uint16_t no, uint8_t type = 1, const char *reel = "R", int32_t in = kHour) : L(4) {
        lm_a_kit::cut(l, B(no, reel, in, in + 600, type));
    }
};

lm_basis *basis(lm_edit_data *l, uint32_t cell) {
    return reinterpret_cast<lm_basis *>(lm_GetBlockInEdit(l, &l[cell], LM_BLK_BASIS));
}

// An unknown number is recorded as a failure but does not stop the test, which goes on with the
// cell then in c.
uint32_t cell_of(lm_edit_data *l, uint16_t no) {
    uint32_t c = lm_a_kit::hdr(l)->listHead;
    int32_t pos = 0;
    EXPECT_EQ(lm_searchByEditNo(l, no, &c, &pos), 0) << no;
    return c;
}

// Sets up the start of an assemble: new edits go behind the current tail, and numbering continues
// from the highest number in the list. The stage is global and may have been moved on by an
// earlier sequence, so it is set back to 1 here.
LM_INFO_MNG_ASSEMBLE assemble_info(lm_edit_data *l, const char *reel = "R") {
    LM_INFO_MNG_ASSEMBLE a{};
    std::strncpy(a.recorderReelName, reel, 7);
    a.curPos = lm_a_kit::hdr(l)->listTail;
    a.maxEditNum = lm_getMaxEditNum(l);
    gStageOfAssemble = 1;
    return a;
}

}  // namespace

// Edit 7 takes two cells and edit 8 one, so three free cells are used up. The links have to be
// rewritten to cells of the target list, since a cell number from the source means nothing there.
TEST(LoadSupport, InsertCopiesEditsWithExtraCellsAfterPosition) {
    L dst(16);
    lm_a_kit::cut(dst.l, B(1));
    lm_a_kit::cut(dst.l, B(2));
    L src(8);
    const uint32_t a = lm_a_kit::add_edit(src.l, 2);  // main cell and one extra cell
    lm_a_kit::basis(src.l, a, B(7));
    // Marks a block in the extra cell, so that the test can tell whether its content came along
    // and not just the main cell.
    src.l[src.l[a].extraEDIT].blockType[3] = LM_BLK_NOTE;
    std::memcpy(src.l[src.l[a].extraEDIT].block[3], "EXTRA", 5);
    lm_a_kit::cut(src.l, B(8));
    const uint32_t freeBefore = dst.h()->freeLen;

    ASSERT_EQ(lm_InsertEdlAfterPos(dst.l, src.l, cell_of(dst.l, 1)), 0);
    EXPECT_EQ(numbers(dst.l), (std::vector<uint16_t>{1, 7, 8, 2}));
    EXPECT_EQ(dst.h()->listLen, 4u);
    EXPECT_EQ(dst.h()->freeLen, freeBefore - 3);
    const uint32_t c7 = cell_of(dst.l, 7);
    ASSERT_NE(dst.l[c7].extraEDIT, 0u);
    const lm_edit_data &x = dst.l[dst.l[c7].extraEDIT];
    // Extra cells hang on extraEDIT only. They are no members of the edit chain, so both chain
    // links must be 0.
    EXPECT_EQ(x.nextEDIT, 0u);
    EXPECT_EQ(x.preEDIT, 0u);
    EXPECT_EQ(x.blockType[3], LM_BLK_NOTE);
    EXPECT_EQ(std::memcmp(x.block[3], "EXTRA", 5), 0);
    EXPECT_EQ(dst.l[cell_of(dst.l, 8)].extraEDIT, 0u);
    // At the head (position 0).
    L one(4);
    lm_a_kit::cut(one.l, B(99));
    // Position 0 means in front of the first edit, so 99 becomes the new head.
    ASSERT_EQ(lm_InsertEdlAfterPos(dst.l, one.l, 0), 0);
    EXPECT_EQ(numbers(dst.l).front(), 99);
}

// The target has two usable cells, one of them taken, and the source needs two. The room must be
// checked before the first copy, or edit 2 would be left behind half way through.
TEST(LoadSupport, InsertIntoTooSmallListChangesNothing) {
    L dst(3);
    lm_a_kit::cut(dst.l, B(1));
    L src(8);
    lm_a_kit::cut(src.l, B(2));
    lm_a_kit::cut(src.l, B(3));
    const std::vector<uint8_t> before = dst.buf;
    EXPECT_EQ(lm_InsertEdlAfterPos(dst.l, src.l, dst.h()->listTail), -2);
    EXPECT_EQ(dst.buf, before);
}

struct NumberRow {
    const char *name;
    std::vector<uint16_t> list;
    std::vector<uint16_t> file;
    // Shows the numbers really stored, which can differ from those in the file.
    std::vector<uint16_t> want;  // the list afterwards
};

// A file number that is still free is kept, even below the highest in the list: 1 to 3 go
// unchanged behind 5 to 10. Once one clashes, later numbers are kept only above the highest so
// far. In the last row 2 clashes and becomes 3, 20 is higher and stays, and 5 is lower and becomes
// 21.
TEST(LoadSupport, AssembleNumbering) {
    const NumberRow rows[] = {
        {"1-3 onto 1-10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"1-3 onto 5-10", {5, 6, 7, 8, 9, 10}, {1, 2, 3}, {5, 6, 7, 8, 9, 10, 1, 2, 3}},
        {"into an empty list", {}, {4, 9, 2}, {4, 9, 2}},
        {"stage 2 keeps higher numbers", {1, 2}, {2, 20, 5}, {1, 2, 3, 20, 21}},
    };
    for (const NumberRow &r : rows) {
        SCOPED_TRACE(r.name);
        L dst(64);
        for (uint16_t n : r.list) lm_a_kit::cut(dst.l, B(n));
        LM_INFO_MNG_ASSEMBLE info = assemble_info(dst.l);
        int32_t off = 0;
        // One info serves the whole file, since the stage and the highest number must carry over
        // from edit to edit. Only the final edit is passed as LM_LOAD_LAST, and on success the
        // call returns the status it was given.
        for (size_t i = 0; i < r.file.size(); i++) {
            Tmp t(r.file[i]);
            const int st = i + 1 == r.file.size() ? LM_LOAD_LAST : LM_LOAD_MORE;
            // The offset grows inside the argument, so the file position kept in the info
            // afterwards is that of the last edit loaded.
            EXPECT_EQ(lm_assembleRuleLoad(dst.l, &info, t.l, off += 100, st), st);
        }
        EXPECT_EQ(numbers(dst.l), r.want);
        EXPECT_EQ(+info.h.editCount, r.file.size());
        EXPECT_EQ(+info.h.fpOffset, off);
    }
}

// Edit numbers end at 9999. Here 9999 clashes and the next number would be 10000, so the edit is
// refused with -10 and the list stays as it was.
TEST(LoadSupport, AssembleAbove9999Refused) {
    L dst(8);
    lm_a_kit::cut(dst.l, B(9999));
    LM_INFO_MNG_ASSEMBLE info = assemble_info(dst.l);
    const std::vector<uint8_t> before = dst.buf;
    Tmp t(9999);
    EXPECT_EQ(lm_assembleRuleLoad(dst.l, &info, t.l, 100, LM_LOAD_MORE), -10);
    EXPECT_EQ(dst.buf, before);
    // A file edit numbered 10000 onto an empty list.
    L empty(8);
    LM_INFO_MNG_ASSEMBLE e = assemble_info(empty.l);
    Tmp big(10000);
    // The limit also holds for numbers taken over unchanged: nothing clashes in an empty list, yet
    // 10000 is still refused.
    EXPECT_EQ(lm_assembleRuleLoad(empty.l, &e, big.l, 100, LM_LOAD_LAST), -10);
    EXPECT_EQ(empty.h()->listLen, 0u);
}

struct TypeRow {
    uint8_t listType;
    uint8_t fileType;
    int want;
    const char *text;  // infoTcType afterwards
};

// The first loaded edit must match the frame rate of the list. Types 1 and 2 both count as 30
// frames and may be mixed; 3 is 25 frames and 4 is 24. An empty list accepts what comes. The text
// names the file's rate, also when the edit is refused.
TEST(LoadSupport, FirstEditTimecodeTypeCheck) {
    const TypeRow rows[] = {
        {1, 3, LM_ERR_TCTYPE, "25FRAME"}, {3, 1, LM_ERR_TCTYPE, "30FRAME"}, {4, 3, LM_ERR_TCTYPE, "25FRAME"},
        {1, 2, LM_LOAD_LAST, "30FRAME"},  {3, 3, LM_LOAD_LAST, "25FRAME"},  {4, 4, LM_LOAD_LAST, "24FRAME"},
        {0, 4, LM_LOAD_LAST, "24FRAME"},  // 0: empty list
    };
    for (const TypeRow &r : rows) {
        // Names the row by its two types: 13 stands for a list of type 1 and a file of type 3.
        SCOPED_TRACE(int(r.listType) * 10 + r.fileType);
        // Both load rules share this check, so every row runs once for each, on a fresh list.
        for (int replace = 0; replace < 2; replace++) {
            L dst(8);
            if (r.listType != 0) lm_a_kit::cut(dst.l, B(1, "R", kHour, kHour + 600, r.listType));
            const std::vector<uint8_t> before = dst.buf;
            Tmp t(5, r.fileType, "MST");
            int got;
            // Points to the header of whichever info the call used, so the checks below serve both
            // rules.
            LM_INFO_MNG_HEADER *h;
            LM_INFO_MNG_ASSEMBLE a = assemble_info(dst.l);
            LM_INFO_MNG_REPLACE p{};
            p.curPos = dst.h()->listTail;
            std::snprintf(a.h.infoTcType, sizeof a.h.infoTcType, "30FRAME");
            std::snprintf(p.h.infoTcType, sizeof p.h.infoTcType, "30FRAME");
            if (replace) {
                got = lm_replaceRuleLoad(dst.l, &p, t.l, 200, LM_LOAD_LAST);
                h = &p.h;
            } else {
                got = lm_assembleRuleLoad(dst.l, &a, t.l, 200, LM_LOAD_LAST);
                h = &a.h;
            }
            EXPECT_EQ(got, r.want);
            EXPECT_STREQ(h->infoTcType, r.text);
            // The recorder reel is taken from the loaded edit even if its type is refused; only
            // the list itself must stay untouched.
            EXPECT_STREQ(h->masterRecorderReelName, "MST");
            if (r.want < 0) {
                EXPECT_EQ(dst.buf, before);
            }
        }
    }
}

// Both usable cells are taken, so the number 3 is fine but there is no cell for it.
TEST(LoadSupport, AssembleNoRoomGivesMinus2) {
    L dst(3);
    lm_a_kit::cut(dst.l, B(1));
    lm_a_kit::cut(dst.l, B(2));
    LM_INFO_MNG_ASSEMBLE info = assemble_info(dst.l);
    Tmp t(3);
    const std::vector<uint8_t> before = dst.buf;
    EXPECT_EQ(lm_assembleRuleLoad(dst.l, &info, t.l, 100, LM_LOAD_MORE), -2);
    EXPECT_EQ(dst.buf, before);
}

// Only edits on the assemble's recorder reel count. The in point on reel X is the lowest of all,
// at half an hour, but is passed over, so the minimum ends at one hour although it came third.
TEST(LoadSupport, AssembleTracksMinimumRecorderIn) {
    L dst(16);
    LM_INFO_MNG_ASSEMBLE info = assemble_info(dst.l, "R");
    const struct {
        const char *reel;
        int32_t in;
    } file[] = {{"R", 3 * kHour}, {"X", kHour / 2}, {"R", kHour}, {"R", 2 * kHour}};
    int32_t off = 0;
    for (auto &f : file) {
        Tmp t(0, 1, f.reel, f.in);
        // The offset is still that of the previous edit here, so 0, 100, 200 and 300 give the
        // numbers 1 to 4.
        basis(t.l, t.h()->listHead)->editNumber = static_cast<uint16_t>(off / 100 + 1);
        ASSERT_EQ(lm_assembleRuleLoad(dst.l, &info, t.l, off += 100, LM_LOAD_MORE), LM_LOAD_MORE);
    }
    EXPECT_EQ(+info.validRecIn, 1);
    EXPECT_EQ(+info.h.minRecorderInpoint, kHour);
}

// An edit whose number exists takes the place of the old one, and the position moves there. A new
// number goes behind that position, so 20 lands between 5 and 6 and not at the tail where the
// position began.
TEST(LoadSupport, ReplaceInPlaceThenAfterLastInserted) {
    L dst(16);
    for (uint16_t n : {4, 5, 6}) lm_a_kit::cut(dst.l, B(n));
    LM_INFO_MNG_REPLACE info{};
    info.curPos = dst.h()->listTail;
    Tmp t5(5, 1, "NEW");
    ASSERT_EQ(lm_replaceRuleLoad(dst.l, &info, t5.l, 100, LM_LOAD_MORE), LM_LOAD_MORE);
    EXPECT_EQ(numbers(dst.l), (std::vector<uint16_t>{4, 5, 6}));
    EXPECT_STREQ(basis(dst.l, cell_of(dst.l, 5))->reelName, "NEW");
    EXPECT_EQ(+info.curPos, cell_of(dst.l, 5));
    Tmp t20(20);
    ASSERT_EQ(lm_replaceRuleLoad(dst.l, &info, t20.l, 200, LM_LOAD_LAST), LM_LOAD_LAST);
    EXPECT_EQ(numbers(dst.l), (std::vector<uint16_t>{4, 5, 20, 6}));
    EXPECT_EQ(+info.h.editCount, 2u);
    EXPECT_EQ(+info.h.fpOffset, 200);
}

// Giving up the old edit 7 would free one cell and make two with the free one, still short of the
// three needed. The room therefore has to be worked out before the old edit is removed.
TEST(LoadSupport, ReplaceWithoutRoomKeepsOldEdit) {
    L dst(4);  // three cells: edits 6 and 7 and one free cell
    lm_a_kit::cut(dst.l, B(6));
    lm_a_kit::cut(dst.l, B(7, "OLD"));
    LM_INFO_MNG_REPLACE info{};
    info.curPos = dst.h()->listTail;
    L tmp(8);  // a new edit 7 of three cells
    const uint32_t c = lm_a_kit::add_edit(tmp.l, 3);
    lm_a_kit::basis(tmp.l, c, B(7, "NEW"));
    const std::vector<uint8_t> before = dst.buf;
    EXPECT_EQ(lm_replaceRuleLoad(dst.l, &info, tmp.l, 100, LM_LOAD_LAST), -2);
    EXPECT_EQ(dst.buf, before);
    EXPECT_STREQ(basis(dst.l, cell_of(dst.l, 7))->reelName, "OLD");
}

// Number 1 exists and would be replaced, but the 25 frame type does not fit the list. The type
// check must come before the old edit is deleted.
TEST(LoadSupport, ReplaceRefusedByTypeKeepsOldEdit) {
    L dst(8);
    lm_a_kit::cut(dst.l, B(1));
    LM_INFO_MNG_REPLACE info{};
    info.curPos = dst.h()->listTail;
    Tmp t(1, 3);
    const std::vector<uint8_t> before = dst.buf;
    EXPECT_EQ(lm_replaceRuleLoad(dst.l, &info, t.l, 100, LM_LOAD_LAST), LM_ERR_TCTYPE);
    EXPECT_EQ(dst.buf, before);
}

namespace {

// The list of the shift tests: edits 1-2 on reel R ending at 02:00:00:00,
// then loaded edits 3 (R, from 01:00:00:00), 4 (reel X), 5 (R).
struct ShiftList : L {
    // The last cell that was there before the load. The shift begins behind it, so edits 1 and 2
    // must never move.
    uint32_t lastOld = 0;
    ShiftList() : L(32) {
        lm_a_kit::cut(l, B(1, "R", kHour, kHour + 600));
        lastOld = lm_a_kit::cut(l, B(2, "R", 2 * kHour - 600, 2 * kHour));
        for (uint16_t n : {3, 4, 5}) {
            const char *reel = n == 4 ? "X" : "R";
            // Edits 3, 4 and 5 start at 1 hour, 1 hour + 600 and 1 hour + 1200 fields, overlapping
            // the time already used by the older edits.
            const int32_t in = kHour + (n - 3) * 600;
            const uint32_t c = lm_a_kit::add_edit(l);
            lm_a_kit::basis(l, c, B(n, reel, in, in + 600));
            lm_a_kit::Roll a;
            a.reel = "R";  // played from the recorder's own reel
            a.in = 5000;
            a.out = 5600;
            a.recIn = in;
            a.recOut = in + 600;
            lm_a_kit::roll(l, c, LM_BLK_AROLL, a);
            lm_a_kit::Roll b = a;
            // The B roll plays from another reel, so its recorder times may move but its source
            // times must stay at 5000.
            b.reel = "P2";
            lm_a_kit::roll(l, c, LM_BLK_BROLL, b);
            lm_gpi *g = reinterpret_cast<lm_gpi *>(lm_a_kit::put(l, c, LM_BLK_GPI + 2));
            // One live trigger 60 fields behind the edit's in point, and one entry without a
            // reference, whose 77 must survive the shift.
            g->refPoint[0] = 1;
            g->triggerTime[0] = in + 60;
            g->refPoint[1] = 0;
            g->triggerTime[1] = 77;
        }
    }
    // Describes a finished assemble: the older edits end at two hours and the loaded ones begin at
    // one hour. Both valid flags must be set for a shift to take place.
    LM_INFO_MNG_ASSEMBLE info() {
        LM_INFO_MNG_ASSEMBLE a{};
        std::strncpy(a.recorderReelName, "R", 7);
        a.curPos = lastOld;
        a.validRecIn = 1;
        a.validRecOut = 1;
        a.maxRecorderOutpoint = 2 * kHour;
        a.h.minRecorderInpoint = kHour;
        return a;
    }
};

}  // namespace

// The older edits end at 2 hours and the loaded ones start at 1 hour, so everything loaded on reel
// R moves by 2 - 1 = 1 hour. Edit 3 then starts exactly where edit 2 ends, at 2 * kHour.
TEST(LoadSupport, TcShiftMovesLoadedEditsOnRecorderReelOneHour) {
    ShiftList s;
    LM_INFO_MNG_ASSEMBLE info = s.info();
    ASSERT_EQ(lm_shiftTCAssembleLoad(s.l, &info), 0);
    struct Row {
        uint16_t no;
        int32_t in;  // basis in point afterwards
        int32_t aRecIn;
        int32_t aSrcIn;
        int32_t bSrcIn;
        int32_t gpi0;
    } rows[] = {
        {1, kHour, kHour, 1000, 0, 0},  // before the loaded edits: untouched (A roll of lm_a_kit::cut)
        {3, 2 * kHour, 2 * kHour, 5000 + kHour, 5000, 2 * kHour + 60},
        {4, kHour + 600, kHour + 600, 5000, 5000, kHour + 660},  // reel X: only its R-reel A roll moves
        {5, 2 * kHour + 1200, 2 * kHour + 1200, 5000 + kHour, 5000, 2 * kHour + 1260},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.no);
        const uint32_t c = cell_of(s.l, r.no);
        EXPECT_EQ(basis(s.l, c)->inpoint, r.in);
        const lm_aroll *a = reinterpret_cast<const lm_aroll *>(lm_GetBlockInEdit(s.l, &s.l[c], LM_BLK_AROLL));
        EXPECT_EQ(a->recorderTimeInpoint, r.aRecIn);
        // Edit 4 records to reel X, so its recorder times and trigger stay. Its A roll plays from
        // reel R, whose material has moved, so the source in point still goes from 5000 to 5000 +
        // kHour.
        if (r.no == 4) {
            EXPECT_EQ(a->arollTimeInpoint, 5000 + kHour);
        } else {
            EXPECT_EQ(a->arollTimeInpoint, r.aSrcIn);
        }
        // Edit 1 was built with lm_a_kit::cut and is given no B roll or GPI block here, so there
        // is nothing further to read.
        if (r.no == 1) continue;
        const lm_broll *b = reinterpret_cast<const lm_broll *>(lm_GetBlockInEdit(s.l, &s.l[c], LM_BLK_BROLL));
        EXPECT_EQ(b->brollTimeInpoint, r.bSrcIn);
        const lm_gpi *g = reinterpret_cast<const lm_gpi *>(lm_GetBlockInEdit(s.l, &s.l[c], LM_BLK_GPI + 2));
        EXPECT_EQ(g->triggerTime[0], r.gpi0);
        EXPECT_EQ(g->triggerTime[1], 77);  // reference 0: not an event
    }
}

// Without a known in point, without a known out point, or with a reel that no edit uses, there is
// nothing to do. That is a success that changes no byte, whereas null pointers give -1.
TEST(LoadSupport, TcShiftNothingToShift) {
    for (int which = 0; which < 3; which++) {
        ShiftList s;
        LM_INFO_MNG_ASSEMBLE info = s.info();
        if (which == 0) info.validRecIn = 0;
        if (which == 1) info.validRecOut = 0;
        if (which == 2) std::strncpy(info.recorderReelName, "NONE", 7);
        const std::vector<uint8_t> before = s.buf;
        EXPECT_EQ(lm_shiftTCAssembleLoad(s.l, &info), 0);
        EXPECT_EQ(s.buf, before) << which;
    }
    EXPECT_EQ(lm_shiftTCAssembleLoad(nullptr, nullptr), -1);
}

// Edits 3 and 4 come first and could be shifted, but edit 5 fails. They must not be left shifted,
// or the loaded part would be torn into two time ranges.
TEST(LoadSupport, TcShiftFailingOnThirdEditChangesNothing) {
    ShiftList s;
    // The third loaded edit's A roll holds an invalid timecode type.
    const uint32_t c = cell_of(s.l, 5);
    lm_aroll *a = reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(s.l, &s.l[c], LM_BLK_AROLL));
    a->arollTcType = 9;
    LM_INFO_MNG_ASSEMBLE info = s.info();
    const std::vector<uint8_t> before = s.buf;
    EXPECT_EQ(lm_shiftTCAssembleLoad(s.l, &info), -1);
    EXPECT_EQ(s.buf, before);
    // One edit, one block: the same all-or-nothing rule.
    TCDUR d{};
    d.tcfield = kHour;
    d.tctype = 1;
    EXPECT_EQ(lm_EDIT_shiftTC(s.l, c, "R", &d), -1);
    EXPECT_EQ(s.buf, before);
    // The same shift works on edit 3, so the refusal above comes from edit 5's timecode type and
    // not from the duration.
    EXPECT_EQ(lm_EDIT_shiftTC(s.l, cell_of(s.l, 3), "R", &d), 0);
    EXPECT_EQ(basis(s.l, cell_of(s.l, 3))->inpoint, 2 * kHour);
}

// Takes the shift apart into its steps. The block step compares the reel first, the timecode step
// moves the source times of a slot without asking for the reel, and the R step moves recorder
// times.
TEST(LoadSupport, BlockAndTimecodeShiftSteps) {
    ShiftList s;
    const uint32_t c = cell_of(s.l, 3);
    TCDUR d{};
    d.tcfield = 600;
    d.tctype = 1;
    // Slot 0 basis, slot 1 A roll, slot 2 B roll (reel P2: not shifted by BLOCK).
    EXPECT_EQ(lm_BLOCK_shiftTC(s.l, c, &s.l[c], 2, "R", &d), 0);
    EXPECT_EQ(reinterpret_cast<lm_broll *>(s.l[c].block[2])->brollTimeInpoint, 5000);
    EXPECT_EQ(lm_TIMECODE_shiftTC(s.l, c, &s.l[c], 2, &d), 0);
    EXPECT_EQ(reinterpret_cast<lm_broll *>(s.l[c].block[2])->brollTimeInpoint, 5600);
    // Slot 0 is the basis, yet the A roll's recorder in point is what moves, from kHour to kHour +
    // 600.
    EXPECT_EQ(lm_TIMECODE_RshiftTC(s.l, c, &s.l[c], 0, &d), 0);
    EXPECT_EQ(reinterpret_cast<lm_aroll *>(s.l[c].block[1])->recorderTimeInpoint, kHour + 600);
    EXPECT_EQ(basis(s.l, c)->inpoint, kHour);  // the recorder side only
    // A cell has slots 0 to 14, so 15 is refused.
    EXPECT_EQ(lm_BLOCK_shiftTC(s.l, c, &s.l[c], 15, "R", &d), -1);
}

TEST(LoadSupport, ClearEmptiesList) {
    L dst(8);
    for (uint16_t n : {3, 1, 2}) lm_a_kit::cut(dst.l, B(n));
    EXPECT_EQ(lm_clearEDLReplaceLoad(dst.l, nullptr), 0);
    EXPECT_EQ(dst.h()->listLen, 0u);
    EXPECT_EQ(dst.h()->freeLen, 7u);
    // Clearing an empty list is no error, and the list stays empty.
    EXPECT_EQ(lm_clearEDLReplaceLoad(dst.l, nullptr), 0);
    EXPECT_EQ(dst.h()->listLen, 0u);
}

// 100 means equal and 200 different. The edit number is left out of the comparison, so the same
// material stored as 1 and as 42 is equal, and a cell offset of 0 is never equal to an edit.
TEST(LoadSupport, CompareEdits) {
    L a(8), b(8);
    const uint32_t ca = lm_a_kit::cut(a.l, B(1));
    lm_a_kit::note(a.l, ca, 0, "HELLO");
    const uint32_t cb = lm_a_kit::cut(b.l, B(42));  // same edit but for the number
    lm_a_kit::note(b.l, cb, 0, "HELLO");
    const uint32_t cn = lm_a_kit::cut(b.l, B(43));  // lacks the note
    struct Row {
        const char *name;
        lm_edit_data *x;
        uint32_t xc;
        lm_edit_data *y;
        uint32_t yc;
        int want;
    } rows[] = {
        {"number only differs", a.l, ca, b.l, cb, 100},
        {"note missing", a.l, ca, b.l, cn, 200},
        {"first offset 0", a.l, 0, b.l, cb, 200},
        {"second offset 0", a.l, ca, b.l, 0, 200},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(lm_compareEDITByType(r.x, r.xc, r.y, r.yc), r.want) << r.name;
        EXPECT_EQ(lm_compareEDIT(r.x, r.xc, r.y, r.yc), r.want) << r.name;
    }
    // Neither comparison changes the edits.
    EXPECT_EQ(basis(b.l, cb)->editNumber, 42);
    // A roll: bytes past 54 count only with a clip duration (attribute bit 2).
    lm_aroll *ra = reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(a.l, &a.l[ca], LM_BLK_AROLL));
    lm_aroll *rb = reinterpret_cast<lm_aroll *>(lm_GetBlockInEdit(b.l, &b.l[cb], LM_BLK_AROLL));
    // Byte 63 now differs. The comparison by type looks only at the bytes that matter for an A
    // roll and still says equal; the plain comparison sees every byte and does not.
    ra->t.reserved3[5] = 1;  // byte 63
    EXPECT_EQ(lm_compareEDITByType(a.l, ca, b.l, cb), 100);
    EXPECT_EQ(lm_compareEDIT(a.l, ca, b.l, cb), 200);
    // A duration alone is not enough: without the attribute bit it has no effect on the comparison
    // by type.
    ra->t.fm_clip_duration = 5;
    EXPECT_EQ(lm_compareEDITByType(a.l, ca, b.l, cb), 100);
    // Set on both sides, so the attribute itself is no difference. What counts now is the duration
    // and the bytes behind 54.
    ra->t.fm_clip_attribute = 4;
    rb->t.fm_clip_attribute = 4;
    EXPECT_EQ(lm_compareEDITByType(a.l, ca, b.l, cb), 200);
}

// Extra cells belong to the comparison: a block type that differs in the second cell makes the
// edits different, and so does a chain of another length.
TEST(LoadSupport, CompareEditExtraChains) {
    L a(8), b(8);
    const uint32_t ca = lm_a_kit::add_edit(a.l, 2);
    lm_a_kit::basis(a.l, ca, B(1));
    const uint32_t cb = lm_a_kit::add_edit(b.l, 2);
    lm_a_kit::basis(b.l, cb, B(1));
    EXPECT_EQ(lm_compareEDIT(a.l, ca, b.l, cb), 100);
    b.l[b.l[cb].extraEDIT].blockType[0] = LM_BLK_NOTE;
    EXPECT_EQ(lm_compareEDIT(a.l, ca, b.l, cb), 200);
    const uint32_t c1 = lm_a_kit::add_edit(b.l, 1);
    lm_a_kit::basis(b.l, c1, B(1));
    EXPECT_EQ(lm_compareEDIT(a.l, ca, b.l, c1), 200);
}

// An audio block can be filled from an A roll or a C roll. Reel, times, type, speed and the
// master/sub byte are carried over, while field type and source type end as 0, even though the A
// roll here has field type 3.
TEST(LoadSupport, AudioFromSource) {
    L l(4);
    const uint32_t c = lm_a_kit::add_edit(l.l);
    lm_a_kit::basis(l.l, c, B(1));
    lm_a_kit::Roll a;
    a.reel = "SEVENCH";
    a.in = 111;
    a.out = 222;
    a.type = 2;
    a.flag = 1;
    a.speed = -500;
    lm_aroll *ab = lm_a_kit::roll(l.l, c, LM_BLK_AROLL, a);
    ab->masterSub = 0x81;
    ab->fieldType = 3;
    lm_a_kit::Roll cr;
    cr.reel = "C9";
    cr.in = 333;
    cr.out = 444;
    cr.type = 3;
    cr.flag = 2;
    cr.speed = 2000;
    lm_croll *cb = lm_a_kit::src(l.l, c, LM_BLK_CROLL + 4, cr);
    cb->masterSub = 2;
    struct Row {
        uint16_t from;
        const char *reel;
        int32_t in, out;
        uint8_t type;
        int8_t flag;
        int32_t speed;
        uint8_t ms;
    } rows[] = {
        {LM_BLK_AROLL, "SEVENCH", 111, 222, 2, 1, -500, 0x81},
        {LM_BLK_CROLL + 4, "C9", 333, 444, 3, 2, 2000, 2},
    };
    for (const Row &r : rows) {
        uint8_t dst[LM_BLOCK_SIZE];
        // Filled with a value other than 0, so the zeros checked at the end must have been written
        // by the call.
        std::memset(dst, 0xEE, sizeof dst);
        EXPECT_EQ(lm_GetAudioFromSource(dst, &l.l[c], l.l, r.from), 1);
        lm_audio au;
        std::memcpy(&au, dst, sizeof au);
        // The length is limited to the 8 bytes of the name field, so a name without a terminator
        // cannot make the read run on.
        EXPECT_EQ(std::string(au.t.reelName, strnlen(au.t.reelName, 8)), r.reel);
        EXPECT_EQ(+au.audioTimeInpoint, r.in);
        EXPECT_EQ(+au.audioTimeOutpoint, r.out);
        EXPECT_EQ(+au.audioTcType, r.type);
        EXPECT_EQ(+au.audioSpeedFlag, r.flag);
        EXPECT_EQ(+au.audioSpeed, r.speed);
        EXPECT_EQ(+au.masterSub, r.ms);
        EXPECT_EQ(+au.fieldType, 0);
        EXPECT_EQ(+au.t.sourceType, 0);
    }
}
