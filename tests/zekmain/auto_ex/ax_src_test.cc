// The auto-edit source record: kind and part from the dialog, edit mode,
// record duration and transition start from the checked edit, user bits,
// the error status of the check (every rule in its order), the reference
// times, the record-operation flags and the logical-id bitmap.
#include "tests/zekmain/support/ax_kit.h"

#include "tests/zekmain/support/lm_kit.h"
#include "zekmain/disp/disp_dlg_tbl.h"
#include "zekmain/disp/disp_scrl_data.h"

namespace {

using namespace ax_kit;

// TEST_F takes the suite name from the class name, so this empty class lists these tests under
// their own suite while they keep the set-up and helpers of Ax.
class AxSrc : public Ax {};

TEST_F(AxSrc, KindFromTheDialogModeAndPartFromTheStep)
{
    // Both record modes share kind 0. A mode without a kind of its own, here 0 and 102, gets 1,
    // the same answer as DLG_MODE_MS_PVW.
    const struct {
        int mode;
        uint8_t kind;
    } kinds[] = {{DLG_MODE_P_PVW, 2}, {DLG_MODE_R_PVW, 3}, {DLG_MODE_SW_PVW, 4}, {DLG_MODE_REC, 0},
                 {DLG_MODE_AUTO_REC, 0}, {DLG_MODE_MS_PVW, 1}, {0, 1}, {102, 1}};
    for (const auto &r : kinds)
        EXPECT_EQ(ax_get_edit(r.mode), r.kind) << r.mode;
    // The part falls back in the same way: steps 0 and 20 give 0, the answer for the in point.
    const struct {
        int step;
        uint8_t part;
    } parts[] = {{DLG_STEP_TRANS, 1}, {DLG_STEP_OUT, 2}, {DLG_STEP_IN, 0}, {0, 0}, {20, 0}};
    for (const auto &r : parts)
        EXPECT_EQ(ax_get_part(r.step), r.part) << r.step;
}

TEST_F(AxSrc, RecordOfACheckedCut)
{
    cut();
    zek_init_set_user_bit(init(), 0x12345678);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    EXPECT_EQ(s.edit, AX_EDIT_REC);
    EXPECT_EQ(s.part, AX_PART_IN);
    EXPECT_EQ(s.edit_mode, AX_EMD_INS_VA); // a fresh edit inserts video, A1 and A2
    EXPECT_EQ(s.rec_dur, 10 * kSec);
    // A cut has no transition, and -1 says so. 0 could not, because it is a real start time, as
    // the key fade in of the reference times shows.
    EXPECT_EQ(s.trans_start, -1);
    EXPECT_EQ(s.usrs_bit, 0x12345678u);
    EXPECT_EQ(s.evt_bit, AX_EVT_KF_RCL); // marked for recall events when recording
    EXPECT_EQ(s.ax_err.err_stat, AX_ERR_OK);
    // The OR of the three words is 0 only when each of them is 0, so an accepted edit names no
    // device at all.
    EXPECT_EQ(s.ax_err.err_lgid[0] | s.ax_err.err_lgid[1] | s.ax_err.err_lgid[2], 0u);
    // The record holds pointers to the current setup, initial condition, auxiliary setup and
    // checked edit. It therefore reflects later changes to them and must not be used after they
    // are gone.
    EXPECT_EQ(s.p_setup, zek_setup_get_cur_setup_data());
    EXPECT_EQ(s.p_init, zek_init_get_cur_init_data());
    EXPECT_EQ(s.p_aux, zek_auxsetup_get_cur_auxsetup_data());
    EXPECT_EQ(s.p_dc, dc_get_cur_dcdata());
}

TEST_F(AxSrc, UserBitsOfTheNoteComeFirst)
{
    cut();
    zek_init_set_user_bit(init(), 0x11111111);
    // The note's user-bit mark is its first line.
    dm()->note.row_cnt = 2;
    // The eight characters after the mark are read as hexadecimal digits, so 12AB34CD becomes
    // 0x12AB34CD. The initial condition holds a different value, which shows where the result came
    // from.
    std::snprintf(reinterpret_cast<char *>(dm()->note.data[0]), DM_NOTE_COL_MAX, "==US 12AB34CD");
    std::snprintf(reinterpret_cast<char *>(dm()->note.data[1]), DM_NOTE_COL_MAX, "TAKE 3");
    EXPECT_EQ(src(AX_EDIT_REC).usrs_bit, 0x12AB34CDu);
    // Anywhere else the line is only text: the initial condition's bits.
    std::snprintf(reinterpret_cast<char *>(dm()->note.data[0]), DM_NOTE_COL_MAX, "TAKE 3");
    // The same two lines now stand in swapped order and nothing else has changed, so the position
    // alone decides whether the mark counts.
    std::snprintf(reinterpret_cast<char *>(dm()->note.data[1]), DM_NOTE_COL_MAX, "==US 12AB34CD");
    EXPECT_EQ(src(AX_EDIT_REC).usrs_bit, 0x11111111u);
}

TEST_F(AxSrc, EditModeFromTheCheckedEdit)
{
    // Video with audio, video alone and audio alone are three separate insert modes. The audio row
    // sets the first and third audio bits to show that any mix of tracks without video is still
    // the audio mode.
    const struct {
        std::vector<uint32_t> bits;
        uint8_t mode;
    } rows[] = {
        {{DM_EDITMODE_1STEDIT}, AX_EMD_1STEDIT},
        {{DM_EDITMODE_ASSEMBLE}, AX_EMD_ASSEMBLE},
        {{DM_EDITMODE_VIDEO, DM_EDITMODE_AUDIO1}, AX_EMD_INS_VA},
        {{DM_EDITMODE_VIDEO}, AX_EMD_INS_V},
        {{DM_EDITMODE_AUDIO1, DM_EDITMODE_AUDIO1 + 2}, AX_EMD_INS_A},
        {{}, AX_EMD_NONE},
    };
    cut();
    for (const auto &r : rows) {
        // dm_set_editmode_on adds a bit to those already set, as the rows with two bits need.
        // Without this clearing the first-edit bit would still be set in the assemble row.
        dm()->editmode[0] = 0;
        for (uint32_t b : r.bits)
            dm_set_editmode_on(dm(), b);
        AX_SRC_DATA s = src(AX_EDIT_PVW);
        EXPECT_EQ(s.edit_mode, r.mode) << int(r.mode);
        if (r.bits.empty()) {
            EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_EDIT_MODE);
        }
    }
}

TEST_F(AxSrc, OpenEndRecordsTenHours)
{
    cut();
    // Without a valid recorder duration the edit has no end, which the check marks with
    // DC_STS_OPEN_END.
    dm_set_dur_stat(dm(), LOGID_R, DM_TCSTAT_INVALID);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_TRUE(dc()->edt_sts & DC_STS_OPEN_END);
    // Times count 60 units to the second, so ten hours are 10 * 3600 * 60 = 2160000. The open end
    // is no error when recording from the in point.
    EXPECT_EQ(s.rec_dur, 2160000);
    EXPECT_EQ(s.ax_err.err_stat, AX_ERR_OK);
}

TEST_F(AxSrc, PartFromTheDialogStepButNotForTheSwitcherPreview)
{
    cut();
    keycode_set_dlg_step(DLG_STEP_TRANS);
    EXPECT_EQ(src(AX_EDIT_PVW).part, AX_PART_TRANS);
    // The dialog step is still DLG_STEP_TRANS from above. Only the kind has changed, so it is the
    // switcher preview itself that ignores the step.
    EXPECT_EQ(src(AX_EDIT_SW_PVW).part, AX_PART_IN);
    keycode_set_dlg_step(DLG_STEP_OUT);
    EXPECT_EQ(src(AX_EDIT_R_PVW).part, AX_PART_OUT);
}

// An open-end cut whose A roll has a time error: from the out point the
// open end says "out point not defined"; from the in point the status is
// taken from a copy without the open end ("edit point not defined"), and
// the checked edit itself keeps its bit.
TEST_F(AxSrc, OpenEndCountsOnlyFromTheOutPoint)
{
    auto d = blank_dc();
    slot(d->bkg.rec, LOGID_R);
    slot(d->bkg.aroll, LOGID_P1);
    // The recorder gets an in point but no duration, which matches the open end set below. The
    // checked edit is filled by hand so that exactly these bits reach the status rules.
    d->bkg.rec.time.set_map = DC_SET_IN;
    d->bkg.eff_typ = 1;
    d->bkg.err_map = DC_ERR_A_TIME;
    d->edt_sts = DC_STS_OPEN_END;
    AX_SRC_DATA s{};
    ax_create_src_data_dc(&s, AX_EDIT_PVW, d.get());
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_EDIT_POINT);
    EXPECT_EQ(s.rec_dur, 2160000);
    EXPECT_TRUE(d->edt_sts & DC_STS_OPEN_END);
    // The step is the only thing that changes between the two calls. The second call can still
    // find the open end because the first one left the checked edit alone.
    keycode_set_dlg_step(DLG_STEP_OUT);
    ax_create_src_data_dc(&s, AX_EDIT_PVW, d.get());
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_OUT_POINT);
    // From the out point the status also names the devices concerned, one bit per logical id: the
    // recorder and the A roll of this cut.
    EXPECT_EQ(s.ax_err.err_lgid[0], 1u << LOGID_R | 1u << LOGID_P1);
}

TEST_F(AxSrc, ReviewLooksOnlyAtAnUnmountedRecorder)
{
    auto d = blank_dc();
    slot(d->bkg.rec, kP3);
    // Both bits would stop any other kind. A review passes over them because the recorder is
    // mounted.
    d->bkg.err_map = DC_ERR_NO_A | DC_ERR_NO_EMD;
    AX_SRC_DATA s{};
    ax_create_src_data_dc(&s, AX_EDIT_RVW, d.get());
    EXPECT_EQ(s.ax_err.err_stat, AX_ERR_OK);
    // The error map stays as it was, without DC_ERR_UNMNT, so the review must recognise the
    // unmounted recorder by its id. The offset of 4 shows that more ids than LOGID_UNMNT1 count as
    // unmounted.
    d->bkg.rec.id = LOGID_UNMNT1 + 4;
    ax_create_src_data_dc(&s, AX_EDIT_RVW, d.get());
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_UNMNT);
    // Any other kind looks at the whole check.
    ax_create_src_data_dc(&s, AX_EDIT_PVW, d.get());
    // The recorder is still unmounted, but the whole check goes by the error map. There the
    // missing edit mode comes before the missing A source.
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_AX_EDIT_MODE);
}

// Every rule of the error status, in its order, each with the variant that
// passes it on to the next.
TEST_F(AxSrc, ErrorStatusTakesTheFirstRuleThatApplies)
{
    // sts and err are the state and error bits of the checked edit; a, b and audio are source ids.
    // A bdur of 0 means that the B roll has no duration set. code is the expected status and ids
    // are the devices it must name.
    struct Row {
        const char *what;
        uint32_t sts, err;
        uint8_t eff, keytype;
        uint32_t a, b, audio;
        int32_t bdur;
        uint8_t code;
        std::vector<uint32_t> ids;
    };
    const uint32_t NO = LOGID_PGM_MAX;
    // Many rows also set the bit of a later rule to prove the order. The unmounted row carries
    // DC_ERR_NO_EMD as well, yet must give 17 and not 19. A same-source bit with sources 5 and 6
    // and no audio finds no pair, so the rule for the recorder as source answers with 58.
    const Row rows[] = {
        {"executable whatever the bits", DC_STS_EXEC, DC_ERR_UNMNT | DC_ERR_NO_A, 1, 0, 1, NO, NO, 0, 83, {}},
        {"unmounted", 0, DC_ERR_UNMNT | DC_ERR_NO_EMD, 1, 0, 1, NO, NO, 0, 17, {}},
        {"empty reel", 0, DC_ERR_NO_REEL, 1, 0, 1, NO, NO, 0, 17, {}},
        {"no edit mode", 0, DC_ERR_NO_EMD | DC_ERR_NO_A, 1, 0, 1, NO, NO, 0, 19, {}},
        {"cut without source", 0, DC_ERR_NO_A | DC_ERR_NO_B, 1, 0, NO, NO, NO, 0, 24, {}},
        {"MAN without A", 0, DC_ERR_NO_A, 6, 0, NO, 2, NO, 0, 26, {}},
        {"key without background", 0, DC_ERR_NO_A, 7, 1, NO, 2, NO, 0, 27, {}},
        {"mix without from", 0, DC_ERR_NO_A, 2, 0, NO, 2, NO, 0, 25, {}},
        {"MAN without B", 0, DC_ERR_NO_B | DC_ERR_SAME_AB, 6, 0, 1, NO, NO, 0, 29, {}},
        {"key without foreground", 0, DC_ERR_NO_B, 7, 4, 1, NO, NO, 0, 30, {}},
        {"wipe without to", 0, DC_ERR_NO_B, 3, 0, 1, NO, NO, 0, 28, {}},
        {"A equals B", 0, DC_ERR_SAME_AB | DC_ERR_REC_IS_SRC, 2, 0, 5, 5, NO, 0, 21, {5}},
        {"audio equals the recorder", 0, DC_ERR_SAME_AB, 2, 0, 5, 6, 0, 0, 21, {0}},
        {"same-source bit without a pair goes on", 0, DC_ERR_SAME_AB | DC_ERR_REC_IS_SRC, 2, 0, 5, 6, NO, 0, 58, {}},
        {"recorder as source outside insert", 0, DC_ERR_REC_IS_SRC, 1, 0, 0, NO, NO, 0, 58, {}},
        {"edit point not defined", 0, 0, 1, 0, 1, NO, NO, 0, 20, {}},
        {"illegal split", 0, DC_ERR_SPLIT_EQ, 1, 0, 1, NO, NO, 0, 23, {}},
        {"no effect", 0, DC_ERR_NO_EFF, 0, 0, 1, NO, NO, 0, 48, {}},
        // Undefined out point (open end) with the ids by effect kind.
        {"out point: cut", DC_STS_OPEN_END, 0, 1, 0, 1, NO, NO, 0, 31, {0, 1}},
        {"out point: mix", DC_STS_OPEN_END, 0, 2, 0, 1, 2, NO, 0, 31, {0, 2}},
        {"out point: MAN", DC_STS_OPEN_END, 0, 6, 0, 1, 2, NO, 0, 31, {0, 1, 2}},
        {"out point: key mix in, B without duration", DC_STS_OPEN_END, 0, 7, 1, 1, 2, NO, 0, 31, {0, 1, 2}},
        {"out point: key mix in, B with duration", DC_STS_OPEN_END, 0, 7, 1, 1, 2, NO, 60, 31, {0, 1}},
        {"out point: key fade in", DC_STS_OPEN_END, 0, 7, 5, 1, 2, NO, 0, 31, {0, 1, 2}},
        {"out point: key mix out", DC_STS_OPEN_END, 0, 7, 7, 1, 2, NO, 0, 31, {0, 1}},
    };
    for (const Row &r : rows) {
        // Each row starts from a blank edit, so no bit or source of the row before can trigger an
        // earlier rule.
        auto d = blank_dc();
        slot(d->bkg.rec, LOGID_R);
        d->bkg.rec.time.set_map = DC_SET_IN;
        if (r.a != NO)
            slot(d->bkg.aroll, r.a);
        if (r.b != NO) {
            slot(d->bkg.broll, r.b, kT0, r.bdur);
            // The duration bit follows bdur, because an undefined out point names the B roll of a
            // key mix in only when it lacks a duration. With 0 the ids are 0, 1 and 2; with 60
            // they are 0 and 1.
            d->bkg.broll.time.set_map = DC_SET_IN | (r.bdur ? DC_SET_DUR : 0u);
        }
        // This is written even when the row has no audio source, so LOGID_PGM_MAX must count as no
        // source and never match the recorder or a roll.
        d->bkg.audio.id = static_cast<uint8_t>(r.audio);
        d->bkg.eff_typ = r.eff;
        d->bkg.key.type = r.keytype;
        d->bkg.err_map = r.err;
        d->edt_sts = r.sts;
        AX_ERR e{};
        e.err_lgid[1] = 0xFFFF; // cleared first
        ax_make_err_stat(&e, d.get());
        EXPECT_EQ(e.err_stat, r.code) << r.what;
        uint32_t want[3] = {0, 0, 0};
        // Each word holds 32 ids: id 5 is bit 5 of word 0, and id 32 would be bit 0 of word 1. All
        // ids used here lie in word 0, so the other two words must be empty.
        for (uint32_t id : r.ids)
            want[id / 32] |= 1u << (id % 32);
        EXPECT_EQ(e.err_lgid[0], want[0]) << r.what;
        EXPECT_EQ(e.err_lgid[1], want[1]) << r.what;
        EXPECT_EQ(e.err_lgid[2], want[2]) << r.what;
    }
}

TEST_F(AxSrc, IllegalDurationNamesTheSourceOfTheCheck)
{
    auto d = blank_dc();
    slot(d->bkg.rec, LOGID_R);
    slot(d->bkg.aroll, kP4);
    d->bkg.eff_typ = 1;
    d->bkg.err_map = DC_ERR_A_TIME;
    // The error map of the edit says that the A roll has a time error, and the map of the roll
    // says which one. A short source gives the illegal duration instead of an undefined edit
    // point, and only that source is named.
    d->bkg.aroll.err_map = DC_SRCERR_SHORT;
    AX_ERR e{};
    ax_make_err_stat(&e, d.get());
    EXPECT_EQ(e.err_stat, DISP_ERROR_MSG_AX_ILGL_DUR);
    EXPECT_EQ(e.err_lgid[0], 1u << kP4);
}

// The status of real checks: a complete cut, a cut whose source has no in
// point, and an edit number of 10000 (executable, not storable).
TEST_F(AxSrc, ErrorStatusOfRealChecks)
{
    cut();
    EXPECT_EQ(src(AX_EDIT_REC).ax_err.err_stat, AX_ERR_OK);
    dm_set_editnum(dm(), 10000);
    EXPECT_EQ(src(AX_EDIT_REC).ax_err.err_stat, AX_ERR_OK);
    // The number goes back to a storable one, so the next status can come only from the missing in
    // point.
    dm_set_editnum(dm(), 1);
    dm_set_inpoint_stat(dm(), LOGID_P1, DM_TCSTAT_INVALID);
    EXPECT_EQ(src(AX_EDIT_REC).ax_err.err_stat, DISP_ERROR_MSG_AX_EDIT_POINT);
    // The in point is still invalid here. The unmounted source wins because its rule comes
    // earlier.
    dm_set_fromsrc(dm(), LOGID_UNMNT1);
    EXPECT_EQ(src(AX_EDIT_REC).ax_err.err_stat, DISP_ERROR_MSG_UNMNT);
}

TEST_F(AxSrc, ReferenceTimesByEffectKind)
{
    // trans_point is the reference point, trans_start the start of the transition, with -1 for
    // none, and second the start of a second transition, with 0 for none.
    struct Row {
        const char *what;
        uint8_t eff, keytype, point;
        int32_t adur, bdur, rate, kdly, rdur;
        uint32_t sts;
        int32_t trans_point, trans_start, second;
    };
    // A mix takes its point from the A duration, a key in from the delay and a key out from the B
    // duration. An odd duration is rounded down for the start: 301 gives 300. From the centre half
    // the rate comes off, so 300 with rate 61 starts at 270. The second transition must fit into
    // the record: 60 + 300 + 30 = 390 fits into 600 but not into 380. An open end sets no such
    // limit.
    const Row rows[] = {
        {"cut", 1, 0, 0, 301, 0, 60, 0, 600, 0, 301, -1, 0},
        {"MAN", 6, 0, 0, 300, 300, 60, 0, 600, 0, 300, -1, 0},
        {"mix, odd A duration", 2, 0, 0, 301, 300, 60, 0, 600, 0, 301, 300, 0},
        {"mix from the effect centre", 2, 0, 1, 300, 300, 61, 0, 600, 0, 300, 270, 0},
        {"key cut in", 7, 0, 0, 600, 300, 0, 60, 600, 0, 60, 60, 360},
        {"key cut in, B past the end", 7, 0, 0, 600, 540, 0, 60, 600, 0, 60, 60, 0},
        {"key wipe in", 7, 4, 0, 600, 300, 30, 60, 600, 0, 60, 60, 360},
        {"key wipe in, no room for the second", 7, 4, 0, 600, 300, 30, 60, 380, 0, 60, 60, 0},
        {"key mix in from the centre", 7, 1, 1, 600, 300, 30, 60, 600, 0, 60, 45, 344},
        {"key mix in, open end", 7, 1, 0, 600, 300, 30, 60, 0, DC_STS_OPEN_END, 60, 60, 360},
        {"key mix in, open end, no B duration", 7, 1, 0, 600, 0, 30, 60, 0, DC_STS_OPEN_END, 60, 60, 0},
        {"key fade in", 7, 5, 0, 600, 300, 30, 60, 600, 0, 0, 0, 0},
        {"key mix out", 7, 7, 0, 600, 201, 30, 60, 600, 0, 201, 200, 0},
        {"key fade out from the centre", 7, 11, 1, 600, 200, 30, 0, 600, 0, 200, 185, 0},
    };
    for (const Row &r : rows) {
        auto d = blank_dc();
        slot(d->bkg.rec, LOGID_R, kT0, r.rdur);
        slot(d->bkg.aroll, LOGID_P1, kT0, r.adur);
        slot(d->bkg.broll, kP2, kT0, r.bdur);
        d->bkg.eff_typ = r.eff;
        d->bkg.key.type = r.keytype;
        d->bkg.key.delay = r.kdly;
        d->bkg.tran.rate = r.rate;
        d->bkg.tran.point = r.point;
        d->edt_sts = r.sts;
        EXPECT_EQ(ax_get_trans_point_ref_time(d.get()), r.trans_point) << r.what;
        EXPECT_EQ(ax_get_trans_start_ref_time(d.get()), r.trans_start) << r.what;
        EXPECT_EQ(ax_get_trans_start_2nd_ref_time(d.get()), r.second) << r.what;
    }
}

TEST_F(AxSrc, TransitionStartOfAComposedMix)
{
    // Unlike the rows above, this mix goes through the real check, so it also covers the path from
    // the dialog data to the start in the record.
    trans(2, 30, 5 * kSec);
    AX_SRC_DATA s = src(AX_EDIT_REC);
    ASSERT_EQ(s.ax_err.err_stat, AX_ERR_OK);
    EXPECT_EQ(s.trans_start, 5 * kSec);
}

TEST_F(AxSrc, NormalisedKindAndPart)
{
    struct Row {
        uint8_t mode, kind, part, eff;
        uint8_t want_kind, want_part;
    };
    // A preview of a first or assemble edit becomes AX_EDIT_P_PVW unless it starts at the in
    // point. Effects 1 and 6 have no transition, so that part becomes the in point. The kind must
    // be settled first: in the last row the part ends as AX_PART_IN, yet the kind has changed
    // because the part was still AX_PART_TRANS.
    const Row rows[] = {
        {AX_EMD_1STEDIT, AX_EDIT_PVW, AX_PART_TRANS, 2, AX_EDIT_P_PVW, AX_PART_TRANS},
        {AX_EMD_ASSEMBLE, AX_EDIT_PVW, AX_PART_OUT, 2, AX_EDIT_P_PVW, AX_PART_OUT},
        {AX_EMD_ASSEMBLE, AX_EDIT_PVW, AX_PART_IN, 2, AX_EDIT_PVW, AX_PART_IN},
        {AX_EMD_INS_VA, AX_EDIT_PVW, AX_PART_OUT, 2, AX_EDIT_PVW, AX_PART_OUT},
        {AX_EMD_1STEDIT, AX_EDIT_R_PVW, AX_PART_OUT, 2, AX_EDIT_R_PVW, AX_PART_OUT},
        {AX_EMD_INS_VA, AX_EDIT_REC, AX_PART_TRANS, 1, AX_EDIT_REC, AX_PART_IN},
        {AX_EMD_INS_VA, AX_EDIT_REC, AX_PART_TRANS, 6, AX_EDIT_REC, AX_PART_IN},
        {AX_EMD_INS_VA, AX_EDIT_REC, AX_PART_TRANS, 3, AX_EDIT_REC, AX_PART_TRANS},
        {AX_EMD_1STEDIT, AX_EDIT_PVW, AX_PART_TRANS, 1, AX_EDIT_P_PVW, AX_PART_IN},
    };
    for (const Row &r : rows) {
        auto d = blank_dc();
        d->bkg.eff_typ = r.eff;
        AX_SRC_DATA s{};
        s.edit_mode = r.mode;
        s.edit = r.kind;
        s.part = r.part;
        s.p_dc = d.get();
        ax_norm_src_data(&s);
        // The casts make the values print as numbers; a uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(s.edit, r.want_kind) << int(r.mode) << " " << int(r.kind) << " " << int(r.part);
        EXPECT_EQ(s.part, r.want_part) << int(r.mode) << " " << int(r.kind) << " " << int(r.part);
    }
}

// The record operation depends on the current list as well as on the edit, so this fixture stores
// edits 5, 6 and 7 and makes their list current.
class AxRecOp : public Ax {
protected:
    void SetUp() override
    {
        for (uint16_t n : {5, 6, 7}) {
            auto d = lm_kit::cut_dc(n);
            ASSERT_EQ(lm_kit::store(list_, d.get()), 0);
        }
        lo_intUseEdl(list_);
        cut();
        check();
    }
    // The list is a member and dies with the fixture. The global pointer to it has to be cleared
    // before that, or later tests would reach a destroyed list.
    void TearDown() override { lo_intUseEdl(nullptr); }
    lm_kit::List list_{64};
};

TEST_F(AxRecOp, FlagsOfNewAndRecalledEdits)
{
    // An edit that was not recalled gets 1, even when its number is stored. A recalled one gets 3
    // when it is the last of the list, 1 when others follow it, and 0 when the list does not hold
    // it.
    const struct {
        uint16_t number;
        bool recalled;
        uint32_t flags;
    } rows[] = {{9, false, 1}, {7, false, 1}, {7, true, 3}, {6, true, 1}, {9, true, 0}};
    for (const auto &r : rows) {
        dm_set_editnum(dm(), r.number);
        dm_set_recall_page(dm(), r.recalled ? 1 : 0);
        // Leftover bits show that the flags are assigned and not added: an OR would give 0xF1 in
        // the first row.
        Ax_Rec_Op = 0xF0;
        ax_make_rec_op(dm());
        EXPECT_EQ(ax_get_rec_op(), r.flags) << r.number << " " << r.recalled;
    }
}

TEST_F(AxSrc, LogicalIdBitmap)
{
    ax_init_lgid_bitmap();
    // These ids lie on the edges: first and last bit of word 0, first bit of word 1, and 77, the
    // highest id accepted.
    for (uint32_t id : {0u, 31u, 32u, 73u, 77u})
        ax_set_lgid_bitmap(id);
    testing::internal::CaptureStderr();
    // Both ids are refused with a message. 78 would still fit into word 2 as bit 14, so the limit
    // is the number of ids and not the size of the word; 200 would fall into word 6.
    ax_set_lgid_bitmap(78);
    ax_set_lgid_bitmap(200);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[ax_set_lgid_bitmap]"), std::string::npos);
    EXPECT_EQ(Ax_Data_LgId_Bitmap[0], 0x80000001u);
    EXPECT_EQ(Ax_Data_LgId_Bitmap[1], 0x1u);
    EXPECT_EQ(Ax_Data_LgId_Bitmap[2], 1u << (73 - 64) | 1u << (77 - 64));
    EXPECT_EQ(ax_chk_lgid_bitmap(73), 1);
    EXPECT_EQ(ax_chk_lgid_bitmap(74), 0);
    // Asking for an id beyond the limit answers 0 like an id that is not set.
    EXPECT_EQ(ax_chk_lgid_bitmap(78), 0);
    EXPECT_EQ(ax_chk_lgid_bitmap(1000), 0);
    ax_init_lgid_bitmap();
    EXPECT_EQ(ax_chk_lgid_bitmap(0), 0);
}

TEST_F(AxSrc, ResetBringsBackTheStartUpState)
{
    // Each of these globals gets a value other than 0 first, so the zeros below can come only from
    // the reset. It covers the send flags of sync play too.
    Ax_Data_Send_F = 0x0FFF;
    Ax_Rec_Op = 3;
    ax_set_lgid_bitmap(5);
    Sync_Play_Send_F = 0x28;
    ax_exec_reset();
    EXPECT_EQ(Ax_Data_Send_F, 0);
    EXPECT_EQ(Ax_Rec_Op, 0u);
    EXPECT_EQ(Ax_Data_LgId_Bitmap[0] | Ax_Data_LgId_Bitmap[1] | Ax_Data_LgId_Bitmap[2], 0u);
    EXPECT_EQ(Sync_Play_Send_F, 0);
}

TEST_F(AxSrc, NoCheckedEditIsRefused)
{
    AX_SRC_DATA s{};
    // The refusals write to stderr. Capturing it keeps the test output readable and lets the test
    // find the name of the refusing function in each message.
    testing::internal::CaptureStderr();
    ax_create_src_data_dc(&s, AX_EDIT_REC, nullptr);
    AX_ERR e{};
    ax_make_err_stat(&e, nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    // A caller without a checked edit still gets a definite error in its record, so the status can
    // be tested as usual.
    EXPECT_EQ(s.ax_err.err_stat, DISP_ERROR_MSG_UNKNOWN);
    EXPECT_EQ(e.err_stat, DISP_ERROR_MSG_UNKNOWN);
    EXPECT_NE(err.find("[ax_create_src_data]"), std::string::npos);
    EXPECT_NE(err.find("[ax_make_err_stat]"), std::string::npos);
}

} // namespace
