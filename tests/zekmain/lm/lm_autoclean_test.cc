// Auto clean-up of the previous edit, the corrected-edit and record-over
// checks, and the block-by-block comparison of two edits.
#include "tests/zekmain/support/ax_kit.h"
#include "tests/zekmain/support/lm_b_kit.h"
#include "zekmain/disp/disp_scrl_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/list_operation/lo.h"

using namespace lm_b_kit;

namespace {

// Checks that a new edit shortens the edit before it in the list when it records over its tail,
// and by how much for cuts, mixes and keys. Further tests cover the comparison that tells whether
// two stored edits differ, the checks that judge a changed record against its stored edit, and
// lo_ChkModEdit, which reports such a result with codes of its own. Most tests store records,
// change single blocks with patch and compare list_state before and after to show that nothing
// else moved. P0 and P1 bound the previous edit, which is 600 fields long.
constexpr int32_t P0 = kT0, P1 = kT0 + 600;

// The previous edit is cut back to the new in point when that lies after P0 and before P1 and the
// new edit reaches at least P1. A new edit that ends even one field earlier changes nothing, since
// the tail of the old one is still needed.
TEST(AutoClean, CutEdits) {
    const struct {
        const char *name;
        int32_t nin, nout;
        int32_t pout;  // previous edit's out point afterwards
    } rows[] = {
        {"overlaps the tail", P0 + 400, P1 + 100, P0 + 400},
        {"ends at the out point", P0 + 400, P1, P0 + 400},
        {"from the second field on", P0 + 1, P1 + 100, P0 + 1},
        {"starts at the in point", P0, P1 + 100, P1},
        {"starts at the out point", P1, P1 + 100, P1},
        {"starts after", P1 + 10, P1 + 100, P1},
        {"ends before the out point", P0 + 400, P1 - 1, P1},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(16);
        ASSERT_EQ(put_cut(L, 1, P0, P1), 0);
        ASSERT_EQ(put_cut(L, 2, r.nin, r.nout), 0);
        const auto before = list_state(L);
        const lm_aroll a0 = aroll(L, 1);
        EXPECT_EQ(lm_autoCleanUp(L, 2), 0);
        EXPECT_EQ(+bas(L, 1).outpoint, r.pout);
        const lm_aroll a = aroll(L, 1);
        EXPECT_EQ(+a.recorderTimeOutpoint, r.pout);
        // The source out point loses as many fields as the recorder side: in the first row P1 -
        // (P0 + 400) = 200.
        EXPECT_EQ(+a.arollTimeOutpoint, a0.arollTimeOutpoint - (P1 - r.pout));
        EXPECT_EQ(+a.arollTimeInpoint, a0.arollTimeInpoint);
        // For rows without a cut the whole list must be unchanged, not just the times read above.
        if (r.pout == P1) {
            EXPECT_EQ(before, list_state(L));
        }
        EXPECT_EQ(+bas(L, 2).inpoint, r.nin);
    }
}

TEST(AutoClean, MixKeepsItsTransition) {
    // A roll 10 s, B roll from 10:00:05:00, one-second mix: the transition
    // ends at 10:00:06:00.
    List L(16);
    auto mix = mix_dc(1, 5 * kSec, kSec);
    source(&mix->bkg.audio, 3, 7000, 10 * kSec);
    source(&mix->bkg.croll[4], 4, 9000, 10 * kSec);
    ASSERT_EQ(store(L, mix.get()), 0);
    // Starts 20 fields into the transition, at P0 + 320. Cutting there would break the mix, so the
    // out point goes to P0 + 360 and 240 fields are removed instead of 280.
    ASSERT_EQ(put_cut(L, 2, P0 + 5 * kSec + 20, P1 + 100), 0);
    const lm_aroll a0 = aroll(L, 1);
    const lm_audio au0 = block<lm_audio>(L, cell_of(L, 1), LM_BLK_AUDIO);
    // The pointer is used again after the clean-up to read the new values, which works because the
    // block stays at its place in the list.
    const uint8_t *cp = lm_GetBlockInEdit(L, &L.l[cell_of(L, 1)], static_cast<uint16_t>(LM_BLK_CROLL + 0));
    ASSERT_NE(cp, nullptr);
    lm_croll c0;
    std::memcpy(&c0, cp, sizeof(c0));
    const lm_broll b0 = broll(L, 1);
    ASSERT_EQ(lm_autoCleanUp(L, 2), 0);
    const int32_t trst = P0 + 6 * kSec;
    EXPECT_EQ(+bas(L, 1).outpoint, trst);
    const lm_aroll a = aroll(L, 1);
    const lm_broll b = broll(L, 1);
    // The A roll is needed up to the end of the transition, so not one byte of it may change. The
    // B roll, audio and C roll run on to the end of the edit, so their source out points drop by
    // 240.
    EXPECT_EQ(0, std::memcmp(&a, &a0, sizeof(a)));
    EXPECT_EQ(+b.recorderTimeOutpoint, trst);
    EXPECT_EQ(+b.brollTimeOutpoint, b0.brollTimeOutpoint - (P1 - trst));
    EXPECT_EQ(+b.brollTimeInpoint, b0.brollTimeInpoint);
    const lm_audio au = block<lm_audio>(L, cell_of(L, 1), LM_BLK_AUDIO);
    EXPECT_EQ(+au.audioTimeOutpoint, au0.audioTimeOutpoint - (P1 - trst));
    EXPECT_EQ(+au.audioTimeInpoint, au0.audioTimeInpoint);
    lm_croll c;
    std::memcpy(&c, cp, sizeof(c));
    EXPECT_EQ(+c.crollTimeOutpoint, c0.crollTimeOutpoint - (P1 - trst));
}

// A stored mix edit turned into a key edit of the given key type with its
// A roll over the whole edit and the key (B roll) from bin to bout.
void make_key(lm_edit_data *l, uint8_t keyType, int32_t bin, int32_t bout) {
    patch<lm_basis>(l, 1, LM_BLK_BASIS, [&](lm_basis &b) {
        b.effectType = DM_EFF_KEY;
        b.key_type = keyType;
        // Counts as 20 fields in the expected out points of the key tests.
        b.transitionRate = 20;
    });
    patch<lm_aroll>(l, 1, LM_BLK_AROLL, [](lm_aroll &a) {
        a.recorderTimeInpoint = P0;
        a.recorderTimeOutpoint = P1;
    });
    patch<lm_broll>(l, 1, LM_BLK_BROLL, [&](lm_broll &b) {
        b.recorderTimeInpoint = bin;
        b.recorderTimeOutpoint = bout;
    });
}

// How far the edit may shrink depends on the key type and on whether the key lasts to the end of
// the edit. A key with a transition keeps that transition whole, and a fade out leaves the edit as
// it was.
TEST(AutoClean, KeyEdits) {
    const struct {
        const char *name;
        uint8_t keyType;
        int32_t bin, bout, nin;
        // Two examples with the rate of 20. A mix in that starts at P0 + 100 and runs to the end
        // stops at P0 + 120, although the new edit starts at P0 + 50. With a key that ends at P0 +
        // 400 the limit is P0 + 420.
        int32_t pout;
        // True when the key runs to the end of the edit, so that its out point has to move with
        // the A roll. Otherwise the key already ends no later than the new out point and keeps its
        // own.
        bool bFollows;
    } rows[] = {
        // The key ends 200 fields before the A roll: at most 200 go.
        {"cut in, key ends early", 0, P0 + 100, P0 + 400, P0 + 200, P0 + 400, false},
        {"cut in, key ends early, small overlap", 0, P0 + 100, P0 + 400, P0 + 500, P0 + 500, false},
        {"cut in, key to the end", 0, P0 + 100, P1, P0 + 200, P0 + 200, true},
        {"cut in, key to the end, keeps a field", 0, P0 + 100, P1, P0 + 50, P0 + 101, true},
        {"mix in, key ends early", 1, P0 + 100, P0 + 400, P0 + 200, P0 + 420, false},
        {"mix in, key to the end", 2, P0 + 100, P1, P0 + 50, P0 + 120, true},
        {"fade in", 5, P0 + 100, P1, P0 + 50, P0 + 120, true},
        {"cut out", 6, P0 + 100, P0 + 400, P0 + 200, P0 + 400, false},
        {"mix out", 8, P0 + 100, P0 + 400, P0 + 200, P0 + 420, false},
        {"fade out", 11, P0 + 100, P0 + 400, P0 + 200, P1, false},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        List L(16);
        ASSERT_EQ(store(L, mix_dc(1, 5 * kSec, kSec).get()), 0);
        make_key(L, r.keyType, r.bin, r.bout);
        // The new edit runs past P1 in each row, so the result depends on its in point alone.
        ASSERT_EQ(put_cut(L, 2, r.nin, P1 + 100), 0);
        const auto before = list_state(L);
        ASSERT_EQ(lm_autoCleanUp(L, 2), 0);
        EXPECT_EQ(+bas(L, 1).outpoint, r.pout);
        EXPECT_EQ(+aroll(L, 1).recorderTimeOutpoint, r.pout);
        EXPECT_EQ(+broll(L, 1).recorderTimeOutpoint, r.bFollows ? r.pout : r.bout);
        if (r.pout == P1) {
            EXPECT_EQ(before, list_state(L));
        }
    }
}

TEST(AutoClean, RefusalsAndVariants) {
    List L(16);
    ASSERT_EQ(put_cut(L, 1, P0, P1), 0);
    ASSERT_EQ(put_cut(L, 2, P0 + 300, P1, "RL05"), 0);
    ASSERT_EQ(put_cut(L, 3, P0 + 300, P1 + 100), 0);
    const auto before = list_state(L);
    // The first edit has nothing before it to clean. Numbers outside the valid range give the same
    // -6, while a valid number that is not in the list gives -4.
    EXPECT_EQ(lm_autoCleanUp(L, 1), -6);  // first edit of the list
    EXPECT_EQ(lm_autoCleanUp(L, 0), -6);
    EXPECT_EQ(lm_autoCleanUp(L, 10000), -6);
    EXPECT_EQ(lm_autoCleanUp(L, 7), -4);
    EXPECT_EQ(lm_autoCleanUp(nullptr, 2), -1);
    EXPECT_EQ(lm_autoCleanUp(L, 2), 0);  // another recorder reel: nothing
    EXPECT_EQ(lm_autoCleanUp_Rreel(L, 3, nullptr), -1);
    // The previous edit is the neighbour in the list, not the previous one on the reel. Edit 1 is
    // on RL00 and overlapped, but it stays as it is.
    EXPECT_EQ(lm_autoCleanUp_Rreel(L, 3, "RL00"), 0);  // the previous edit (2) is on RL05
    EXPECT_EQ(lm_autoCleanUp_Rreel(L, 2, "RL00"), 0);  // the new edit is on RL05
    EXPECT_EQ(before, list_state(L));
    // A previous edit that may not be cleaned up stays.
    patch<lm_basis>(L, 2, LM_BLK_BASIS, [](lm_basis &b) { std::memcpy(b.reelName, "RL00\0\0\0", 8); });
    ASSERT_NE(add_block(L, 2, 0x3100), nullptr);
    const auto gpi = list_state(L);
    EXPECT_EQ(lm_autoCleanUp(L, 3), 0);
    EXPECT_EQ(gpi, list_state(L));
    // An unknown effect type or a timecode type above 4 is a failure.
    List M(16);
    ASSERT_EQ(put_cut(M, 1, P0, P1), 0);
    ASSERT_EQ(put_cut(M, 2, P0 + 300, P1), 0);
    patch<lm_basis>(M, 1, LM_BLK_BASIS, [](lm_basis &b) { b.effectType = 9; });
    auto m0 = list_state(M);
    // Holds back the error message, so that the test can look for the function name in it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_autoCleanUp(M, 2), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("[lm_autoCleanUp]"), std::string::npos);
    EXPECT_EQ(m0, list_state(M));
    patch<lm_basis>(M, 1, LM_BLK_BASIS, [](lm_basis &b) {
        // Back to a valid effect, which leaves the timecode type as the one reason for the
        // failure.
        b.effectType = DM_EFF_CUT;
        b.tcType = 7;
    });
    // Taken again because the patch itself changed the list.
    m0 = list_state(M);
    EXPECT_EQ(lm_autoCleanUp(M, 2), -1);
    EXPECT_EQ(m0, list_state(M));
    // The R-reel variant cleans edits of its reel.
    EXPECT_EQ(lm_autoCleanUp_Rreel(L, 3, "RL00"), 0);
}

// ------------------------------------------------------------- comparison

TEST(CompareEdit, BlockByBlock) {
    List L(16);
    auto dc = cut_dc(1);
    ASSERT_EQ(store(L, dc.get()), 0);
    // The same record is stored again under another number, so both edits have the same content.
    dc->edt_num = 2;
    ASSERT_EQ(store(L, dc.get()), 0);
    auto noted = cut_dc(3);
    std::snprintf(noted->note.data[0], sizeof(noted->note.data[0]), "a note");
    noted->note.line = 1;
    ASSERT_EQ(store(L, noted.get()), 0);
    const uint32_t c1 = cell_of(L, 1), c2 = cell_of(L, 2), c3 = cell_of(L, 3);
    EXPECT_EQ(lm_compareEDITByType(L, c1, L, c2), 100);  // only the edit number differs
    EXPECT_EQ(lm_compareEDITByType(L, c3, L, c1), 200);  // the first has a note, the second not
    EXPECT_EQ(lm_compareEDITByType(L, c1, L, c3), 200);
    EXPECT_EQ(lm_compareEDITByType(L, 0, L, c2), 200);
    EXPECT_EQ(lm_compareEDITByType(L, c1, L, 0), 200);
    EXPECT_EQ(lm_compareEDITByType(nullptr, c1, L, c2), 200);
    // The clip duration of a source counts only when the clip attribute
    // says so; bytes after it never count.
    const struct {
        const char *name;
        uint8_t attribute;
        int32_t duration;
        uint8_t tail;
        int want;
    } rows[] = {
        {"duration without the attribute", 0, 77, 0, 100},
        {"duration with the attribute", 4, 77, 0, 200},
        {"bytes after the duration", 0, 0, 9, 100},
    };
    // The first and third rows change bytes that must not count, so the edits stay equal. In the
    // second row the attribute makes the duration of 77 count.
    for (const auto &r : rows) {
        List M(16);
        ASSERT_EQ(store(M, cut_dc(1).get()), 0);
        ASSERT_EQ(store(M, cut_dc(2).get()), 0);
        patch<lm_aroll>(M, 2, LM_BLK_AROLL, [&](lm_aroll &a) {
            a.t.fm_clip_duration = r.duration;
            a.t.reserved3[5] = r.tail;
        });
        if (r.attribute != 0) {
            // Both edits get the attribute, otherwise the attribute itself would be the difference
            // found.
            for (uint16_t n : {1, 2})
                patch<lm_aroll>(M, n, LM_BLK_AROLL, [&](lm_aroll &a) { a.t.fm_clip_attribute = r.attribute; });
        }
        EXPECT_EQ(lm_compareEDITByType(M, cell_of(M, 1), M, cell_of(M, 2)), r.want) << r.name;
    }
    // Blocks of every compared kind, added to one edit only.
    for (uint16_t code : {0x1100, 0x2503, 0x6000, 0x75C0, 0x9FF0, 0x9080, 0x3603, 0x34F8, 0x2248, 0x311F, 0x303F,
                          0x4018, 0x5418, 0x5700, 0x3218, 0x3300, 0x6500, 0x7080, 0x8004, 0x85C4, 0x8504}) {
        // A new pair for each code, so the added block is the one difference between the edits.
        List M(16);
        ASSERT_EQ(store(M, cut_dc(1).get()), 0);
        ASSERT_EQ(store(M, cut_dc(2).get()), 0);
        ASSERT_NE(add_block(M, 2, code), nullptr);
        EXPECT_EQ(lm_compareEDITByType(M, cell_of(M, 1), M, cell_of(M, 2)), 200) << std::hex << code;
    }
    // Types outside the comparison.
    for (uint16_t code : {0x3604, 0x34FF, 0x8505, 0x9081}) {
        // 0x3604, 0x8505 and 0x9081 lie just one above codes that do count, 0x3603, 0x8504 and
        // 0x9080.
        List M(16);
        ASSERT_EQ(store(M, cut_dc(1).get()), 0);
        ASSERT_EQ(store(M, cut_dc(2).get()), 0);
        ASSERT_NE(add_block(M, 2, code), nullptr);
        EXPECT_EQ(lm_compareEDITByType(M, cell_of(M, 1), M, cell_of(M, 2)), 100) << std::hex << code;
    }
}

// ------------------------------------------------------- correction checks

TEST(AutoClean, CorrectionChecks) {
    List L(32);
    ASSERT_EQ(store(L, cut_dc(1).get()), 0);
    ASSERT_EQ(store(L, cut_dc(2, kT0 + 20 * kSec).get()), 0);
    const auto before = list_state(L);
    const struct {
        const char *name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(DC_DATA *dc);
        int check, recOver;
    } rows[] = {
        {"unchanged", [](DC_DATA *) {}, -20, 12},
        {"a note", [](DC_DATA *dc) {
             std::snprintf(dc->note.data[0], sizeof(dc->note.data[0]), "new");
             dc->note.line = 1;
         }, 3, 12},
        {"source in", [](DC_DATA *dc) {
             // In and out move together, so the duration in the record stays right.
             dc->bkg.aroll.time.in += 10;
             dc->bkg.aroll.time.out += 10;
         }, 3, 0},
        {"recorder out", [](DC_DATA *dc) {
             // Recorder and source both lose 10 fields, in out point and duration alike, to keep
             // the record consistent.
             dc->bkg.rec.time.out -= 10;
             dc->bkg.rec.time.dur -= 10;
             dc->bkg.aroll.time.out -= 10;
             dc->bkg.aroll.time.dur -= 10;
         }, 0, 0},
        {"recorder reel", [](DC_DATA *dc) { std::snprintf(dc->bkg.rec.reel, sizeof(dc->bkg.rec.reel), "RL44"); }, 0, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from a fresh record equal to stored edit 2, so changes do not add up.
        auto dc = cut_dc(2, kT0 + 20 * kSec);
        r.change(dc.get());
        EXPECT_EQ(lm_checkCorrectEdit(L, dc.get()), r.check);
        EXPECT_EQ(lm_chkCleanRecOver(L, dc.get()), r.recOver);
        // Both checks just report: the list must be the same after them, even when the record
        // differs.
        EXPECT_EQ(before, list_state(L));
    }
    auto absent = cut_dc(7);
    EXPECT_EQ(lm_checkCorrectEdit(L, absent.get()), -4);
    EXPECT_EQ(lm_chkCleanRecOver(L, absent.get()), -4);
    EXPECT_EQ(lm_checkCorrectEdit(nullptr, absent.get()), -1);
    EXPECT_EQ(lm_checkCorrectEdit(L, nullptr), -1);
    EXPECT_EQ(lm_chkCleanRecOver(L, nullptr), -1);
    // A record that does not store (a mix without its B roll).
    auto broken = cut_dc(2, kT0 + 20 * kSec);
    // The effect now asks for a B roll that the cut record does not have.
    broken->bkg.eff_typ = DM_EFF_MIX;
    testing::internal::CaptureStderr();
    EXPECT_EQ(lm_checkCorrectEdit(L, broken.get()), -1);
    EXPECT_EQ(lm_chkCleanRecOver(L, broken.get()), -1);
    // Ends the capture begun above. The text is dropped, as just the return values matter here.
    testing::internal::GetCapturedStderr();
}

// A cut record with enough note lines to need two cells.
std::unique_ptr<DC_DATA> two_cells(uint16_t number) {
    auto dc = cut_dc(number);
    for (int i = 0; i < 14; i++) std::snprintf(dc->note.data[i], sizeof(dc->note.data[i]), "line %d", i);
    // The line count has to match the lines filled in above.
    dc->note.line = 14;
    return dc;
}

TEST(AutoClean, NoRoomForTheCorrection) {
    // Two one-cell edits fill the list.
    List L(3);
    ASSERT_EQ(store(L, cut_dc(1).get()), 0);
    ASSERT_EQ(store(L, cut_dc(2, kT0 + 20 * kSec).get()), 0);
    // With three cells and two one-cell edits nothing is free, so one cell of a list is not
    // available for edits.
    ASSERT_EQ(L.h()->freeLen, 0u);
    auto dc = two_cells(1);
    // Makes sure that the record really needs two cells, as the results below depend on it.
    ASSERT_EQ(lm_calcEditSize(L, dc.get()), 2);
    EXPECT_EQ(lm_checkCorrectEdit(L, dc.get()), -19);
    // With a free cell the two cells are there.
    List M(4);
    ASSERT_EQ(store(M, cut_dc(1).get()), 0);
    ASSERT_EQ(store(M, cut_dc(2, kT0 + 20 * kSec).get()), 0);
    // The cell of the old edit counts as available: together with the one free cell it makes the
    // two that are needed. In the full list there was just that one cell, hence -19.
    EXPECT_EQ(lm_checkCorrectEdit(M, dc.get()), 3);
}

}  // namespace

// ------------------------------------------- the list-operation modify check

namespace {

// Gives the list-operation code a list of its own for the length of one test.
class ModCheck : public ax_kit::Ax {
protected:
    void SetUp() override
    {
        lo_intUseEdl(list_);
        cut();
        // The number under which the check looks for the stored edit.
        dm_set_editnum(dm(), 5);
    }
    // Takes the list away from the list-operation code while list_ still exists. The member is
    // destroyed after TearDown, and the pointer would otherwise outlive it.
    void TearDown() override { lo_intUseEdl(nullptr); }
    lm_kit::List list_{64};
};

// The codes differ from those of lm_checkCorrectEdit: an absent edit gives -6 instead of -4, an
// unchanged one -1 instead of -20, and a null DM gives -2. A real correction is 0 in both.
TEST_F(ModCheck, MapsTheCorrectionCheck)
{
    // No edit 5 in the list yet.
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), -6);
    // The DM's own check stored as edit 5: nothing to correct.
    check();
    // Stores the record as the DM holds it now, so the next check compares it with an equal edit.
    ASSERT_EQ(lm_kit::store(list_, dc()), 0);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), -1);
    // A later out point: a correction.
    dur(LOGID_R, 12 * kSec);
    EXPECT_EQ(lo_ChkModEdit(dm(), 7), 0);
    EXPECT_EQ(lo_ChkModEdit(nullptr, 7), -2);
}

}  // namespace
