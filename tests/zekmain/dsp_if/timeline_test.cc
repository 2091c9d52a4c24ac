// DM timeline graph, model side: the wanted graph that the decision check
// gives, line by line, for every effect type, the error and open-end rules,
// the split line, the event marks and a span of 0.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "tests/zekmain/support/dm_kit.h"
#include "tests/zekmain/support/timeline_edits_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dsp_if/dsp_if.h"

using namespace popup_kit;

namespace {

// Fixture for the graph tests. The post-roll length lives in the global init data and the built
// graph in the global g_dmg_by_dc, so each case starts from a known state of both. Only the init
// data is put back afterwards, and the graph is reset at the next SetUp.
class Timeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The whole init record is copied before the post-roll is changed, because TearDown writes
        // the whole record back.
        saved_ = *zek_init_get_cur_init_data();
        TCDUR post{};
        // The limits in GpiMarkSlots depend on these 60 fields: with OUT at 380, an event at 440
        // still gets a mark and one at 441 gets none. A change here shifts those rows.
        TcSetDurData(&post, 60, TC_TYPE_30ND);
        zek_init_set_post_roll_time(zek_init_get_cur_init_data(), &post);
        // Starts from the hidden default, so a graph left by an earlier case cannot satisfy a
        // check.
        g_dmg_by_dc = g_dmg_def;
    }
    void TearDown() override { *zek_init_get_cur_init_data() = saved_; }
    _ZEK_INIT_DATA saved_{};
};

// Compares five members of a line and leaves out warning, which SplitLine checks itself. The
// checks are EXPECT, so one call reports all the members that differ, each with the label in what.
void expect_line(const DMG_LINE &l, int visible, int error, int start, int length, int open_end,
                 const std::string &what)
{
    EXPECT_EQ(l.visible, visible) << what;
    EXPECT_EQ(l.error, error) << what;
    EXPECT_EQ(l.start, start) << what;
    EXPECT_EQ(l.length, length) << what;
    EXPECT_EQ(l.openEnd, open_end) << what;
}

} // namespace

TEST_F(Timeline, DefaultsAreHiddenFullLines)
{
    // Pins the byte sizes of the two graph structures, so an added, removed or resized member that
    // changes them shows up here.
    EXPECT_EQ(sizeof(DMG_DYNAMIC), 560u);
    EXPECT_EQ(sizeof(DMG_INFO), 1000u);
    EXPECT_EQ(g_dmg_def.visible, 0);
    // The split line is switched on in the default even though the graph as a whole is hidden. The
    // error cases further down therefore expect it to be turned off explicitly.
    EXPECT_EQ(g_dmg_def.sp_visible, 1);
    EXPECT_EQ(g_dmg_def.type, 0);
    for (const DMG_LINE &l : g_dmg_def.line)
        expect_line(l, 1, 0, 0, 1000, 0, "default line");
    EXPECT_EQ(g_dmg_def.key.bg_line_bold, 1);
    EXPECT_EQ(g_dmg_def.key.fg_line_bold, 1);
    EXPECT_EQ(g_dmg_def.key.bg_trans_in, 0);
    EXPECT_EQ(marks(g_dmg_def.gpi) + marks(g_dmg_def.keyevt), 0);
}

// The example of the A/B roll: A 100 fields, rate 30, edit 200 fields.
TEST_F(Timeline, AbRollTransitionStartsAtHalfAndRunsFifteenPercent)
{
    // Positions are thousandths of the span, here the 200 fields of the edit: 100 x 1000 / 200 =
    // 500 and 30 x 1000 / 200 = 150. trans.end holds the length of the transition, not the point
    // where it ends, which would be 650.
    for (uint8_t eff : {DM_EFF_MIX, DM_EFF_WIPE, DM_EFF_SMIX, DM_EFF_NAM}) {
        Dc dc(eff, 0, 200);
        set_src(dc->bkg.aroll, 1, 1000, 100);
        dc->bkg.tran.rate = 30;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1) << int(eff);
        EXPECT_EQ(g.type, DMG_TYPE_ABROLL) << int(eff);
        EXPECT_EQ(g.trans.start, 500) << int(eff);
        EXPECT_EQ(g.trans.end, 150) << int(eff);
        EXPECT_EQ(g.trans.extend, 0) << int(eff);
        // The transition is carried by trans alone. The lines stay full length and are not cut at
        // the point where A gives way to B.
        for (int i = 1; i <= 4; ++i)
            expect_line(g.line[i], 1, 0, 0, 1000, 0, "A/B line " + std::to_string(i));
        EXPECT_EQ(g.line[DMG_LINE_AUDIO].visible, 0);
        EXPECT_EQ(g.line[DMG_LINE_GPI].visible, 0) << "no GPI event, no mark line";
    }
}

// The same edit entered into the DM record and checked by the decision check.
TEST_F(Timeline, AbRollFromTheDecisionCheck)
{
    dm_kit::reset_env();
    dm_kit::Edit e;
    DM_DATA *dm = e.dm.get();
    dm_kit::in(dm, 0, dm_kit::kT0);
    // IN and OUT 200 fields apart, 100 fields of A and a rate of 30 repeat the numbers of the
    // hand-filled record, so the same 500 and 150 must come out after the decision check has
    // derived them.
    dm_kit::out(dm, 0, dm_kit::kT0 + 200);
    dm_kit::in(dm, 1, 1000);
    dm_kit::dur(dm, 1, 100);
    dm_kit::in(dm, 2, 5000);
    dm_set_efftype(dm, DM_EFF_MIX);
    dm_set_tosrc(dm, 2);
    dm_kit::trans(dm, 30);
    dm_set_editmode_on(dm, DM_EDITMODE_ASSEMBLE);
    decision_check_force(dm, e.dc.get(), 7);
    disp_dmg_make(e.dc.get());
    EXPECT_EQ(g_dmg_by_dc.visible, 1);
    EXPECT_EQ(g_dmg_by_dc.type, DMG_TYPE_ABROLL);
    EXPECT_EQ(g_dmg_by_dc.trans.start, 500);
    EXPECT_EQ(g_dmg_by_dc.trans.end, 150);
    // Only EXPECT checks stand before this call, so it is reached even when a value is wrong. An
    // ASSERT above it would leave the environment set on failure.
    dm_env_set(nullptr);
}

// Open-ended cut, first GPI event 90 fields after IN at 60 fields a second:
// span 2 x (90 + 60) = 300 fields, the mark in slot 90 x 38 / 300 = 11.
TEST_F(Timeline, OpenEndedCutTakesItsSpanFromTheFirstEvent)
{
    Dc dc(DM_EFF_CUT);
    dc.open_end().gpi_at(0, 0, kT0 + 90);
    // The result is a distance from the recorder IN in fields, not a time code: the event stands
    // at kT0 + 90 and 90 comes back.
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 90);
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(g.visible, 1);
    EXPECT_EQ(g.type, DMG_TYPE_CUT);
    EXPECT_EQ(g.line[DMG_LINE_REC].openEnd, 1);
    EXPECT_EQ(g.line[DMG_LINE_SRC_A].openEnd, 1);
    EXPECT_EQ(g.line[DMG_LINE_SRC_B].openEnd, 0);
    EXPECT_EQ(g.line[DMG_LINE_GPI].visible, 1);
    EXPECT_EQ(g.gpi.edit[11], 1);
    EXPECT_EQ(marks(g.gpi), 1);
    DMG_EVT_MARKER m{};
    // An open-ended edit has no OUT of its own, so the marker info takes the span passed in as its
    // duration and places its OUT at IN plus that span, kT0 + 300.
    ASSERT_EQ(disp_dmg_get_evt_marker_info(dc.get(), &m, 300), 1);
    EXPECT_EQ(m.rdur, 300);
    EXPECT_EQ(m.opend_flg, 1);
    EXPECT_EQ(TcGetPosField(&m.rout), kT0 + 300);
}

// The event 10 fields before IN cannot set the span, but it still gets its mark. With no IN split,
// the time before IN is not divided and the mark goes to pre[0].
TEST_F(Timeline, OpenEndedCutWithoutEventsMarksLaterEventsPastTheEnd)
{
    Dc dc(DM_EFF_CUT);
    dc.open_end();
    // An event before IN is no "first event after IN".
    dc.gpi_at(0, 0, kT0 - 10);
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(g.visible, 1);
    EXPECT_EQ(g.gpi.pre[0], 1);
    EXPECT_EQ(marks(g.gpi), 1);
}

// Where a GPI event lands, by its distance from the recorder IN, on a
// 380-field edit (slot = distance / 10) with 60 fields of post-roll.
TEST_F(Timeline, GpiMarkSlots)
{
    // The places a mark can take. pre[0] is before everything, pre[1] is the split IN itself and
    // pre[2] lies between split IN and IN. post[0] lies between OUT and a later split OUT, and
    // post[1] is the post-roll. Without an OUT split the post-roll follows OUT directly, so 400
    // lands in post[1].
    enum Slot { PRE0, PRE1, PRE2, EDIT, POST0, POST1, NONE };
    // One event on a 380-field edit. With an OUT split of 30 the split OUT is at 410 and the
    // post-roll runs from there to 470, so 400 goes to post[0], 420 to post[1] and 471 gets no
    // mark. An event at OUT computes to slot 38 and is held in the last one, 37.
    struct Row {
        const char *name;
        int32_t offset;
        int32_t in_split;   // fields, 0 none
        int32_t out_split;  // fields, 0 none
        Slot slot;
        int edit;
    } rows[] = {
        {"at IN", 0, 0, 0, EDIT, 0},
        {"one slot in", 10, 0, 0, EDIT, 1},
        {"just before OUT", 379, 0, 0, EDIT, 37},
        {"at OUT", 380, 0, 0, EDIT, 37},
        {"in the post-roll", 400, 0, 0, POST1, 0},
        {"at the end of post-roll", 440, 0, 0, POST1, 0},
        {"after the post-roll", 441, 0, 0, NONE, 0},
        {"before IN", -10, 0, 0, PRE0, 0},
        {"between the split IN and IN", -10, -30, 0, PRE2, 0},
        {"at the split IN", -30, -30, 0, PRE1, 0},
        {"before the split IN", -40, -30, 0, PRE0, 0},
        {"before the split OUT", 400, 0, 30, POST0, 0},
        {"after the split OUT, in the post-roll", 420, 0, 30, POST1, 0},
        {"after the split OUT's post-roll", 471, 0, 30, NONE, 0},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_CUT, 0, 380);
        // A split length counts only together with its status bit, so both are set. The bit is
        // or-ed in to keep the status the record already has.
        if (r.in_split) {
            dc->edt_sts |= DC_STS_IN_SPLIT;
            dc->bkg.split.info[0].dur = r.in_split;
        }
        if (r.out_split) {
            dc->edt_sts |= DC_STS_OUT_SPLIT;
            dc->bkg.split.info[1].dur = r.out_split;
        }
        dc.gpi_at(3, 5, kT0 + r.offset);
        const DMG_DYNAMIC &g = make(dc);
        // An ASSERT inside the loop ends the whole test, so rows after a hidden graph are not run.
        ASSERT_EQ(g.visible, 1) << r.name;
        const DMG_GPI &m = g.gpi;
        switch (r.slot) {
        case PRE0: EXPECT_EQ(m.pre[0], 1) << r.name; break;
        case PRE1: EXPECT_EQ(m.pre[1], 1) << r.name; break;
        case PRE2: EXPECT_EQ(m.pre[2], 1) << r.name; break;
        case EDIT: EXPECT_EQ(m.edit[r.edit], 1) << r.name; break;
        case POST0: EXPECT_EQ(m.post[0], 1) << r.name; break;
        case POST1: EXPECT_EQ(m.post[1], 1) << r.name; break;
        case NONE: break;
        }
        // The switch looks at the expected slot alone. The total also catches a second mark
        // elsewhere, and it is the only check on the marks for a NONE row. The mark line must be
        // shown exactly when there is a mark.
        EXPECT_EQ(marks(m), r.slot == NONE ? 0 : 1) << r.name;
        EXPECT_EQ(g.line[DMG_LINE_GPI].visible, r.slot == NONE ? 0 : 1) << r.name;
    }
}

TEST_F(Timeline, GpiPortsOutOfControlAndEventsWithoutPositionGiveNoMark)
{
    Dc dc(DM_EFF_CUT, 0, 380);
    dc.gpi_at(0, 0, kT0 + 100);
    // At 100 fields this event would fall in slot 10. A nonzero exec_ctrl takes the port out of
    // control, and its events are then left out.
    dc->gpi.port[0].exec_ctrl = 1;
    // A tape-time event of a source the edit does not use.
    DC_GPI_EVENT &e = dc->gpi.port[1].event[0];
    // With ref_point 1 the time is a tape time of the source in e.source, so it has to be related
    // to that source's IN before it has a place on the recorder axis. Source 40 gives nothing to
    // relate it to, hence no mark.
    e.ref_point = 1;
    e.source = 40;
    TcSetPosData(&e.abs_time, 1030, TC_TYPE_30ND);
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(marks(g.gpi), 0);
    EXPECT_EQ(g.line[DMG_LINE_GPI].visible, 0);
}

TEST_F(Timeline, GpiEventAtASourceTapeTime)
{
    Dc dc(DM_EFF_CUT, 0, 380);
    // 30 fields into source A, which starts at the recorder IN.
    DC_GPI_EVENT &e = dc->gpi.port[2].event[7];
    // Tape time 1030 is 30 fields past the source's IN of 1000, and 30 x 38 / 380 gives slot 3.
    e.ref_point = 1;
    e.source = 1;
    TcSetPosData(&e.abs_time, 1030, TC_TYPE_30ND);
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(g.gpi.edit[3], 1);
    EXPECT_EQ(marks(g.gpi), 1);
}

TEST_F(Timeline, KeyEventMarks)
{
    Dc dc(DM_EFF_CUT, 0, 380);
    // 190 x 38 / 380 = 19. The second event would fall in slot 10, but its keyer is taken out of
    // control below, so the total of one mark proves that it was skipped.
    dc.keyevt_at(1, 2, 4, kT0 + 190);
    dc.keyevt_at(3, 3, 0, kT0 + 100);
    dc->key_event.keyer[3][3].exec_ctrl = 1;  // keyer not under control
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(g.keyevt.edit[19], 1);
    EXPECT_EQ(marks(g.keyevt), 1);
    EXPECT_EQ(g.line[DMG_LINE_KEYEVT].visible, 1);
    // GPI and key events keep separate sets of marks, so a key event must not appear among the GPI
    // marks.
    EXPECT_EQ(marks(g.gpi), 0);

    // When the only event belongs to a keyer out of control, no mark is left and the line itself
    // disappears.
    Dc none(DM_EFF_CUT, 0, 380);
    none.keyevt_at(0, 0, 0, kT0 + 100);
    none->key_event.keyer[0][0].exec_ctrl = 2;
    EXPECT_EQ(make(none).line[DMG_LINE_KEYEVT].visible, 0);
}

// The first event after IN: the nearer of the GPI and key events, over the
// ports and keyers under control only.
TEST_F(Timeline, FirstEventAfterIn)
{
    Dc dc(DM_EFF_CUT);
    // 0 stands for no event found. An event exactly at IN is not counted either, so 0 cannot be
    // mistaken for a real distance.
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 0);
    dc.gpi_at(0, 0, kT0 + 90).keyevt_at(2, 1, 3, kT0 + 50);
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 50);
    dc.gpi_at(4, 1, kT0 + 20);
    dc->gpi.port[4].exec_ctrl = 2;
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 50) << "port 4 is not under control";
    dc.gpi_at(5, 1, kT0);       // at IN: not after it
    dc.gpi_at(6, 1, kT0 - 5);   // before IN
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 50);
    // With the keyer out of control its event at 50 drops out. The search falls back to the GPI
    // event at 90, still passing over the nearer port 4 and the events at and before IN.
    dc->key_event.keyer[2][1].exec_ctrl = 1;
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 90);
    // Only OUT is marked as known, so there is no point to measure from, although the events are
    // still in the record.
    dc->bkg.rec.time.set_map = DC_SET_OUT;
    EXPECT_EQ(disp_dmg_get_event_point(dc.get()), 0) << "no recorder IN";
}

// A key whose parts add up to the span but round to 999 thousandths: the
// missing thousandth goes to the key line's length.
TEST_F(Timeline, KeyInRoundsToAWholeAxis)
{
    {
        // Delay, key and ramp are 1 field each of a span of 3. Each scales to 333 and together
        // they make 999, so the key line becomes 334 while its start and both ramps stay at 333.
        Dc dc(DM_EFF_KEY, DM_KEY_MIX_IN, 3);
        set_src(dc->bkg.aroll, 1, 1000, 3);
        set_src(dc->bkg.broll, 2, 5000, 1);
        dc->bkg.key.delay = 1;
        dc->bkg.tran.rate = 1;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.type, DMG_TYPE_KEY);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 1000);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 333);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 334);
        EXPECT_EQ(g.key.fg_trans_in, 333);
        EXPECT_EQ(g.key.fg_trans_out, 333);
        EXPECT_EQ(g.key.bg_line_bold, 1);
    }
    {
        // A key cut in has no transition.
        Dc dc(DM_EFF_KEY, DM_KEY_CUT_IN, 3);
        // A delay of 1 and a key of 2 fill the span of 3: 333 + 666 = 999, so the length becomes
        // 667. The rate of 1 is set on purpose and must have no effect on a cut.
        set_src(dc->bkg.aroll, 1, 1000, 1);
        set_src(dc->bkg.broll, 2, 5000, 2);
        dc->bkg.key.delay = 1;
        dc->bkg.tran.rate = 1;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 333);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 333);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 667);
        EXPECT_EQ(g.key.fg_trans_in, 0);
        EXPECT_EQ(g.key.fg_trans_out, 0);
    }
}

TEST_F(Timeline, KeyInErrorsAndOpenEnd)
{
    // Builds a mix-in key with delay D = 10, rate T = 20 and key length B = 150, in the time-error
    // group with its status cleared. The argument picks the one record that carries the error: 0
    // recorder, 1 source A, 2 source B; any other value marks none.
    auto key_in = [](uint32_t which) {
        Dc dc(DM_EFF_KEY, DM_KEY_MIX_IN, 200);
        set_src(dc->bkg.broll, 2, 5000, 150);
        dc->bkg.key.delay = 10;
        dc->bkg.tran.rate = 20;
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_A_TIME;
        if (which == 0)
            dc->bkg.rec.err_map = DC_SRCERR_SHORT;
        else if (which == 1)
            dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
        else if (which == 2)
            dc->bkg.broll.err_map = DC_SRCERR_SHORT;
        return dc;
    };
    {
        // Recorder too short: scaled against 2 x (T + D) = 60 fields.
        Dc dc = key_in(0);
        const DMG_DYNAMIC &g = make(dc);
        ASSERT_EQ(g.visible, 1);
        // The recorder's 200 fields against a span of 60 give 3333. Line lengths are not limited
        // to the axis of 1000, so a line may run far past its right end.
        expect_line(g.line[DMG_LINE_REC], 1, 1, 0, 3333, 0, "recorder");
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].length, 3333);
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].error, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 1000);
        // 10 x 1000 / 60 = 166 for the delay, and the ramp below is 20 x 1000 / 60 = 333.
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 166);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 834) << "B + D = the span: rounded up to 1000";
        EXPECT_EQ(g.key.fg_trans_in, 333);
        EXPECT_EQ(g.sp_visible, 0) << "no split line over an error";
    }
    {
        Dc dc = key_in(1);
        set_src(dc->bkg.aroll, 1, 1000, 0);
        // The error is set again after set_src, so the case does not depend on what that call
        // leaves in err_map.
        dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].visible, 0) << "A of no length is hidden";
        EXPECT_EQ(g.sp_visible, 0);
        // The same error on an A that has a length keeps the line and marks it as faulty. Hiding
        // is only for a source with nothing to draw.
        Dc with_dur = key_in(1);
        EXPECT_EQ(make(with_dur).line[DMG_LINE_SRC_A].error, 1);
    }
    {
        Dc dc = key_in(2);
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].error, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 166);
        // With B itself in error its line is only as long as the ramp, 20 of 60 fields, and not
        // its own 150.
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 333);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 1000);
    }
    {
        Dc dc = key_in(3);  // in the error group, no source error, closed edit
        EXPECT_TRUE(is_default(make(dc)));
    }
    {
        // Open end, B of no length: 2 x (T + D) = 60 fields.
        Dc dc(DM_EFF_KEY, DM_KEY_MIX_IN);
        dc.open_end();
        set_src(dc->bkg.broll, 2, 5000, 0);
        dc->bkg.key.delay = 10;
        dc->bkg.tran.rate = 20;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_REC].openEnd, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].openEnd, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].openEnd, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 1000);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 166);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 834);
    }
    {
        // Open end, B at least T: 2 x (B + D) = 320 fields, ramp out too.
        Dc dc(DM_EFF_KEY, DM_KEY_MIX_IN);
        dc.open_end();
        set_src(dc->bkg.broll, 2, 5000, 150);
        dc->bkg.key.delay = 10;
        dc->bkg.tran.rate = 20;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].openEnd, 0);
        // 10, 150 and 20 fields against 320 give 31, 468 and 62, with fractions cut off. The parts
        // cover about half the axis, so no missing thousandth is added, and B is closed because
        // its length is known.
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].start, 31);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 468);
        EXPECT_EQ(g.key.fg_trans_out, 62);
    }
}

TEST_F(Timeline, KeyOut)
{
    // Key-out rows; rec, b and rate are fields, the last three columns thousandths. A closed edit
    // scales against rec: 100 of 200 is 500. In the second row 666 + 333 = 999, so the key line
    // gets 667. The open row has no recorder length and scales against 2 x (100 + 50) = 300,
    // giving 333 and 166.
    struct Row {
        const char *name;
        uint8_t keytype;
        int32_t rec, b, rate;
        bool open;
        int a_len, b_len, ramp_out;
    } rows[] = {
        {"mix out", DM_KEY_MIX_OUT, 200, 100, 50, false, 1000, 500, 250},
        {"rounded to the whole axis", DM_KEY_MIX_OUT, 3, 2, 1, false, 1000, 667, 333},
        {"cut out has no transition", DM_KEY_CUT_OUT, 200, 100, 50, false, 1000, 500, 0},
        {"open end", DM_KEY_MIX_OUT, 0, 100, 50, true, 1000, 333, 166},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_KEY, r.keytype, r.rec);
        set_src(dc->bkg.broll, 2, 5000, r.b);
        dc->bkg.tran.rate = r.rate;
        if (r.open)
            dc.open_end();
        const DMG_DYNAMIC &g = make(dc);
        ASSERT_EQ(g.visible, 1) << r.name;
        EXPECT_EQ(g.type, DMG_TYPE_KEY) << r.name;
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, r.a_len) << r.name;
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, r.b_len) << r.name;
        EXPECT_EQ(g.key.fg_trans_out, r.ramp_out) << r.name;
        EXPECT_EQ(g.line[DMG_LINE_REC].openEnd, r.open ? 1 : 0) << r.name;
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].openEnd, r.open ? 1 : 0) << r.name;
    }
    // Source A in error with no length: hidden, the rest against 2 (B + T).
    Dc dc(DM_EFF_KEY, DM_KEY_MIX_OUT, 200);
    // A has no length here. The span of 300 gives B and the ramp the same 333 and 166 as the
    // open-end row, even though the recorder has 200 fields.
    set_src(dc->bkg.aroll, 1, 1000, 0);
    set_src(dc->bkg.broll, 2, 5000, 100);
    dc->bkg.tran.rate = 50;
    dc->edt_sts = 0;
    dc->bkg.err_map = DC_ERR_REC_TIME;
    dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
    const DMG_DYNAMIC &g = make(dc);
    EXPECT_EQ(g.line[DMG_LINE_SRC_A].visible, 0);
    EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 333);
    EXPECT_EQ(g.key.fg_trans_out, 166);
}

TEST_F(Timeline, KeyFadeInAndOut)
{
    {
        // Fade in with the recorder too short: against 2T = 100 fields.
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_IN, 200);
        dc->bkg.tran.rate = 50;
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_REC_TIME;
        dc->bkg.rec.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        // 200 fields against 100 give 2000, twice the axis. The picture lines stay at 1000, and
        // the ramp of 50 fields takes half of it.
        expect_line(g.line[DMG_LINE_REC], 1, 1, 0, 2000, 0, "fade in recorder");
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 1000);
        EXPECT_EQ(g.key.bg_trans_in, 500);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 1000);
        EXPECT_EQ(g.key.fg_trans_in, 500);
    }
    {
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_IN);
        dc.open_end();
        // An open fade in has no length to scale against, so it uses twice the rate as well: 50 of
        // 100 fields is 500 for both ramps.
        dc->bkg.tran.rate = 50;
        const DMG_DYNAMIC &g = make(dc);
        for (int i : {DMG_LINE_REC, DMG_LINE_SRC_A, DMG_LINE_SRC_B})
            EXPECT_EQ(g.line[i].openEnd, 1) << i;
        EXPECT_EQ(g.key.bg_trans_in, 500);
        EXPECT_EQ(g.key.fg_trans_in, 500);
    }
    {
        // Fade out with the recorder too short: the recorder lines end at
        // the right end of the axis.
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_OUT, 200);
        dc->bkg.tran.rate = 50;
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_REC_TIME;
        dc->bkg.rec.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        // A fade out is anchored at its end, so the recorder's length of 2000 starts at -1000 to
        // finish at 1000. A negative start is a valid value here.
        expect_line(g.line[DMG_LINE_REC], 1, 1, -1000, 2000, 0, "fade out recorder");
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 500);
        EXPECT_EQ(g.key.bg_trans_out, 500);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 500);
        EXPECT_EQ(g.key.fg_trans_out, 500);
    }
    {
        // Fade out with every source short of an OUT: no event and split lines.
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_OUT, 200);
        dc->bkg.tran.rate = 50;
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_A_TIME;
        dc->bkg.rec.err_map = dc->bkg.aroll.err_map = dc->bkg.broll.err_map = DC_SRCERR_IN_ONLY;
        // This event, 10 fields after IN, is there to show that marks are dropped when no record
        // has a usable end.
        dc.gpi_at(0, 0, kT0 + 10);
        const DMG_DYNAMIC &g = make(dc);
        ASSERT_EQ(g.visible, 1);
        EXPECT_EQ(g.sp_visible, 0);
        EXPECT_EQ(g.line[DMG_LINE_GPI].visible, 0);
        EXPECT_EQ(g.line[DMG_LINE_KEYEVT].visible, 0);
        EXPECT_EQ(marks(g.gpi), 0);
    }
    {
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_OUT, 3);
        // 2 and 1 fields of 3 scale to 666 and 333. The missing thousandth goes to the line and
        // not to the ramp, for both A and B.
        set_src(dc->bkg.aroll, 1, 1000, 2);
        set_src(dc->bkg.broll, 2, 5000, 2);
        dc->bkg.tran.rate = 1;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].length, 667);
        EXPECT_EQ(g.key.bg_trans_out, 333);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].length, 667);
    }
    {
        Dc dc(DM_EFF_KEY, DM_KEY_FADE_OUT, 200);
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_A_TIME;  // in the group, no source error
        EXPECT_TRUE(is_default(make(dc)));
    }
}

TEST_F(Timeline, CutAndManualErrors)
{
    {
        Dc dc(DM_EFF_CUT);
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_A_TIME;
        dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1);
        // For a cut, a source A in error is hidden, not drawn with the error flag as in a key or
        // an A/B roll.
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].visible, 0);
        dc->bkg.aroll.err_map = 0;
        EXPECT_TRUE(is_default(make(dc))) << "an error without a source to show it";
        // The time error is still in err_map. The execute status outranks it, so the graph is
        // drawn again.
        dc->edt_sts = DC_STS_EXEC;
        EXPECT_EQ(make(dc).visible, 1) << "the check found no blocking error";
    }
    {
        Dc dc(DM_EFF_MAN);
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_B_TIME;
        dc->bkg.broll.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.type, DMG_TYPE_MAN);
        EXPECT_EQ(g.line[DMG_LINE_SRC_A].visible, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].visible, 0);
        // Both sources are in error from here on. A takes precedence: its line is hidden and B's
        // is shown again, although B's own error is still set.
        dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
        EXPECT_EQ(make(dc).line[DMG_LINE_SRC_A].visible, 0);
        EXPECT_EQ(make(dc).line[DMG_LINE_SRC_B].visible, 1);
    }
    {
        Dc dc(DM_EFF_MAN);
        dc.open_end().gpi_at(0, 0, kT0 + 90);
        const DMG_DYNAMIC &g = make(dc);
        for (int i : {DMG_LINE_REC, DMG_LINE_SRC_A, DMG_LINE_SRC_B})
            EXPECT_EQ(g.line[i].openEnd, 1) << i;
        EXPECT_EQ(g.gpi.edit[11], 1) << "span 300 fields";
    }
}

TEST_F(Timeline, AbRollErrorsAndOpenEnd)
{
    // Builds a mix of 200 recorder fields with A = 100 and rate 30, status cleared and a time
    // error set. No source is marked, so unchanged it gives the hidden default; each block adds
    // the one condition it tests.
    auto ab = [] {
        Dc dc(DM_EFF_MIX, 0, 200);
        set_src(dc->bkg.aroll, 1, 1000, 100);
        dc->bkg.tran.rate = 30;
        dc->edt_sts = 0;
        dc->bkg.err_map = DC_ERR_B_TIME;
        return dc;
    };
    {
        Dc dc = ab();
        dc->bkg.rec.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        // The span is 2 x (100 + 30) = 260 fields: 200 gives 769, the start of the transition 100
        // gives 384 and its length 30 gives 115.
        expect_line(g.line[DMG_LINE_REC], 1, 1, 0, 769, 0, "recorder against 2 x 130");
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].length, 769);
        EXPECT_EQ(g.trans.start, 384);
        EXPECT_EQ(g.trans.end, 115);
    }
    {
        Dc dc = ab();
        dc->bkg.broll.err_map = DC_SRCERR_SHORT;
        const DMG_DYNAMIC &g = make(dc);
        // An error on B shows on the A line, since the two sources share one run in an A/B roll.
        // Its 500 is 130 of 260 fields.
        expect_line(g.line[DMG_LINE_SRC_A], 1, 1, 0, 500, 0, "A/B line in error");
        EXPECT_EQ(g.trans.start, 384);
    }
    {
        Dc dc = ab();
        EXPECT_TRUE(is_default(make(dc)));
    }
    {
        Dc dc = ab();
        dc.open_end();
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1);
        EXPECT_EQ(g.line[DMG_LINE_REC].openEnd, 1);
        EXPECT_EQ(g.line[DMG_LINE_SRC_B].openEnd, 1);
        EXPECT_EQ(g.trans.start, 384);
        EXPECT_EQ(g.trans.end, 115);
    }
    {
        // An IN split longer than A + rate sets the span.
        Dc dc(DM_EFF_MIX);
        set_src(dc->bkg.aroll, 1, 1000, 100);
        dc->bkg.tran.rate = 30;
        dc.open_end();
        dc->edt_sts |= DC_STS_IN_SPLIT;
        // 200 exceeds A + rate = 130, so the split decides. The span of 520 fields gives 100 x
        // 1000 / 520 = 192 and 30 x 1000 / 520 = 57.
        dc->bkg.split.info[0].dur = 200;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.trans.start, 192) << "100 of 2 x (200 + 60)";
        EXPECT_EQ(g.trans.end, 57);
    }
}

TEST_F(Timeline, AudioSourceLine)
{
    // A row sets the audio source, how its IN is known, and whether an error is present. A given
    // IN shows the line in both states. A derived IN is enough only without an error, and an OUT
    // alone never is in these rows.
    struct Row {
        const char *name;
        uint8_t id;
        uint32_t set_map;
        bool rec_error;
        int visible;
    } rows[] = {
        {"no audio source", 78, DC_SET_IN, false, 0},
        {"IN not known", 3, DC_SET_OUT, false, 0},
        {"IN given", 3, DC_SET_IN, false, 1},
        {"IN derived", 3, DC_IMG_IN, false, 1},
        {"IN derived, recorder in error", 3, DC_IMG_IN, true, 0},
        {"IN given, recorder in error", 3, DC_SET_IN, true, 1},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_MAN);
        dc->bkg.audio.id = r.id;
        dc->bkg.audio.time.set_map = r.set_map;
        // The error is a time error carried by source A with the status cleared, which keeps the
        // manual graph itself visible.
        if (r.rec_error) {
            dc->edt_sts = 0;
            dc->bkg.err_map = DC_ERR_A_TIME;
            dc->bkg.aroll.err_map = DC_SRCERR_SHORT;
        }
        EXPECT_EQ(make(dc).line[DMG_LINE_AUDIO].visible, r.visible) << r.name;
    }
}

TEST_F(Timeline, RecorderTracksByEditMode)
{
    // Types 2 and 3 show both recorder tracks even with empty maps, and types 0 and 9 show neither
    // even with maps set. For type 1 the maps decide: with base 0 video is the base track and
    // audio the split track, and base 1 swaps them, so {1, 1, 0, 8} shows the base track only.
    struct Row {
        uint8_t type, base;
        uint32_t v_map, a_map;
        int base_track, split_track;
    } rows[] = {
        {0, 0, 1, 1, 0, 0}, {2, 0, 0, 0, 1, 1}, {3, 0, 0, 0, 1, 1}, {9, 0, 1, 1, 0, 0},
        {1, 0, 0, 8, 0, 1}, {1, 0, 4, 0, 1, 0}, {1, 1, 0, 8, 1, 0}, {1, 1, 4, 0, 0, 1},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_CUT);
        dc->emd.type = r.type;
        dc->bkg.split.base = r.base;
        dc->emd.v_map = r.v_map;
        dc->emd.a_map = r.a_map;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1);
        EXPECT_EQ(g.line[DMG_LINE_REC].visible, r.base_track) << int(r.type) << "/" << int(r.base);
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].visible, r.split_track) << int(r.type) << "/" << int(r.base);
    }
}

TEST_F(Timeline, SplitLine)
{
    // On a 200-field edit one field is 5 thousandths. -1 and 1001 mean left and right of the axis.
    // The overlap row runs backwards: the OUT split at 180 fields gives start 900, the IN split at
    // 10 gives 50, and the length is 50 - 900 = -850.
    struct Row {
        const char *name;
        uint32_t err, sts;
        int32_t in_dur, out_dur;
        int error, warning, start, length;
    } rows[] = {
        {"split after the end", 0x200, 0, 0, 0, 1, 0, 1001, 0},
        {"split before the start", 0x400, 0, 0, 0, 1, 0, -1, 0},
        {"split points inconsistent", 0x800, 0, 50, 0, 1, 0, 250, 0},
        {"split overlaps", 0x1000, 0, 10, -20, 1, 0, 900, -850},
        {"two errors at once are no single fault", 0x600, 0, 0, 0, 0, 0, 0, 1000},
        {"IN split", 0, DC_STS_IN_SPLIT, 20, 0, 0, 0, 100, 1000},
        {"multi-audio IN split", 0, DC_STS_IN_MSPLIT, 20, 0, 0, 0, 100, 1000},
        {"IN split before IN", 0, DC_STS_IN_SPLIT, -20, 0, 0, 0, -1, 1000},
        {"IN split warning", 0x2000, 0, 20, 0, 0, 1, 100, 1000},
        {"OUT split before OUT", 0, DC_STS_OUT_SPLIT, 0, -40, 0, 0, 0, 800},
        {"OUT split after OUT", 0, DC_STS_OUT_MSPLIT, 0, 40, 0, 0, 0, 1001},
        {"OUT split warning", 0x4000, 0, 0, -40, 0, 1, 0, 800},
        {"no split", 0, 0, 20, -40, 0, 0, 0, 1000},
    };
    // An IN split moves only start and leaves length at 1000, while an OUT split puts its point
    // into length: 200 - 40 = 160 fields, 800. Without a status bit or a warning the durations are
    // ignored, as the last row shows.
    for (const Row &r : rows) {
        Dc dc(DM_EFF_CUT, 0, 200);
        dc->bkg.err_map = r.err;
        dc->edt_sts |= r.sts;
        dc->bkg.split.info[0].dur = r.in_dur;
        dc->bkg.split.info[1].dur = r.out_dur;
        const DMG_DYNAMIC &g = make(dc);
        ASSERT_EQ(g.visible, 1) << r.name;
        EXPECT_EQ(g.sp_visible, 1) << r.name;
        const DMG_LINE &sp = g.line[DMG_LINE_REC_SP];
        EXPECT_EQ(sp.error, r.error) << r.name;
        EXPECT_EQ(sp.warning, r.warning) << r.name;
        EXPECT_EQ(sp.start, r.start) << r.name;
        EXPECT_EQ(sp.length, r.length) << r.name;
    }
    // No split line without its track or over an error.
    Dc hidden(DM_EFF_CUT);
    hidden->emd.type = 1;
    hidden->emd.v_map = 4;
    hidden->bkg.err_map = 0x200;
    EXPECT_EQ(make(hidden).sp_visible, 0);
    EXPECT_EQ(make(hidden).line[DMG_LINE_REC_SP].error, 0);
}

// A span of 0 with a known IN and OUT leaves every scaled value where it is.
TEST_F(Timeline, SpanOfZeroLeavesTheLinesWhereTheyAre)
{
    {
        // No length, no A and no rate: there is nothing to divide by, so the transition stays at
        // 0.
        Dc dc(DM_EFF_MIX, 0, 0);
        set_src(dc->bkg.aroll, 1, 1000, 0);
        dc->bkg.tran.rate = 0;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1);
        EXPECT_EQ(g.trans.start, 0);
        EXPECT_EQ(g.trans.end, 0);
    }
    // The zero-length counterparts of rows in SplitLine. No point can be scaled, so start stays at
    // 0 and length at 1000. Only the inconsistent-points error 0x800 still sets its length of 0.
    struct Row {
        uint32_t err, sts;
        int32_t in_dur, out_dur;
        int start, length;
    } rows[] = {
        {0x800, 0, 50, 0, 0, 0},
        {0x1000, 0, 10, -20, 0, 1000},
        {0, DC_STS_IN_SPLIT, 20, 0, 0, 1000},
        {0, DC_STS_OUT_SPLIT, 0, -40, 0, 1000},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_CUT, 0, 0);
        dc->bkg.err_map = r.err;
        dc->edt_sts |= r.sts;
        dc->bkg.split.info[0].dur = r.in_dur;
        dc->bkg.split.info[1].dur = r.out_dur;
        // OUT coincides with IN, so an event 10 fields later lies in the post-roll and its mark
        // goes to post[1], not to an edit slot.
        dc.gpi_at(0, 0, kT0 + 10);
        const DMG_DYNAMIC &g = make(dc);
        ASSERT_EQ(g.visible, 1);
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].start, r.start) << std::hex << r.err << " " << r.sts;
        EXPECT_EQ(g.line[DMG_LINE_REC_SP].length, r.length) << std::hex << r.err << " " << r.sts;
        EXPECT_EQ(g.gpi.post[1], 1) << "an edit of no length puts later events past the end";
    }
    {
        Dc dc(DM_EFF_KEY, DM_KEY_MIX_IN, 0);
        set_src(dc->bkg.aroll, 1, 1000, 0);
        set_src(dc->bkg.broll, 2, 5000, 0);
        dc->bkg.tran.rate = 0;
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_EQ(g.visible, 1);
        expect_line(g.line[DMG_LINE_SRC_B], 1, 0, 0, 1000, 0, "key line of an empty key");
    }
}

TEST_F(Timeline, NothingToShowLeavesTheHiddenDefault)
{
    // Each change spoils one condition of a cut that would otherwise be drawn. The lambdas capture
    // nothing, which lets them convert to the plain function pointer.
    struct Row {
        const char *name;
        void (*change)(Dc &);
    } rows[] = {
        {"no recorder", [](Dc &d) { d->bkg.err_map = DC_ERR_NO_REC; }},
        {"no A source", [](Dc &d) { d->bkg.err_map = DC_ERR_NO_A; }},
        {"no B source", [](Dc &d) { d->bkg.err_map = DC_ERR_NO_B; }},
        {"no recorder IN or OUT", [](Dc &d) { d->bkg.rec.time.set_map = DC_SET_DUR; }},
        {"no effect", [](Dc &d) { d->bkg.eff_typ = 0; }},
        {"unknown effect", [](Dc &d) { d->bkg.eff_typ = 19; }},
        {"unknown key type", [](Dc &d) { d->bkg.eff_typ = DM_EFF_KEY; d->bkg.key.type = 30; }},
        {"cut without A", [](Dc &d) { d->bkg.aroll.time.set_map = 0; }},
        {"mix without B", [](Dc &d) { d->bkg.eff_typ = DM_EFF_MIX; d->bkg.broll.time.set_map = 0; }},
        {"manual without A", [](Dc &d) { d->bkg.eff_typ = DM_EFF_MAN; d->bkg.aroll.time.set_map = 0; }},
        {"key without B", [](Dc &d) { d->bkg.eff_typ = DM_EFF_KEY; d->bkg.broll.time.set_map = 0; }},
    };
    for (const Row &r : rows) {
        Dc dc(DM_EFF_CUT);
        // The event would give a mark on a visible graph, so comparing with the default also
        // proves that no mark is left behind.
        dc.gpi_at(0, 0, kT0 + 10);
        r.change(dc);
        EXPECT_TRUE(is_default(make(dc))) << r.name;
    }
    disp_dmg_make(nullptr);
    EXPECT_TRUE(is_default(g_dmg_by_dc));
}

TEST_F(Timeline, TriggerRebuildsAndMarksTheGraphItem)
{
    // Starts with fresh display data so that the flags seen below come from the trigger, and the
    // same call at the end drops the redraw request again.
    dsp_if_init_data();
    Dc dc(DM_EFF_CUT);
    disp_dmg_trg(dc.get());
    EXPECT_EQ(g_dmg_by_dc.visible, 1);
    const DSP_IF_DATA *d = dsp_if_get_data();
    // The request is recorded on three levels, the base area, the DM edit part within it and bit
    // 24 of that part's own flags, and each must be set.
    EXPECT_TRUE(d->dsp_main_flg & (1u << DSP_IF_MAIN_BASE_AREA));
    EXPECT_TRUE(d->base_data.dm.dm_main_flg & (1u << DSP_IF_DM_EDT));
    EXPECT_TRUE(d->base_data.dm.dm_part_flg[DSP_IF_DM_EDT] & (1u << 24));
    dsp_if_init_data();
}

// Damaged check records: extreme durations, rates, split lengths and
// positions never overflow and never crash.
TEST_F(Timeline, DamagedRecordsAreHarmless)
{
    // A fixed seed makes a run repeatable, so a failing record can be reached again with the same
    // build.
    std::mt19937 rng(1234);
    // The ends of the 32-bit range make sums, differences and products overflow if done in 32
    // bits. The values around 0 and 1000 sit at the ends of the axis.
    const int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, -1, 0, 1, 999, 1000, 1001, INT32_MAX - 1, INT32_MAX};
    auto pick = [&] {
        // One draw in three is any 32-bit value and the others come from the table, so the limits
        // meet each other often.
        return rng() % 3 == 0 ? static_cast<int32_t>(rng()) : extremes[rng() % (sizeof extremes / sizeof *extremes)];
    };
    for (int n = 0; n < 3000; ++n) {
        // The ranges for effect and key type go beyond the known values; 19, for one, is an
        // unknown effect above.
        Dc dc(static_cast<uint8_t>(rng() % 20), static_cast<uint8_t>(rng() % 14), pick());
        DC_BKG &b = dc->bkg;
        for (DC_SRC *s : {&b.rec, &b.aroll, &b.broll, &b.audio}) {
            s->time.set_map = rng();
            s->time.in = pick();
            s->time.dur = pick();
            s->time.tctype = static_cast<uint8_t>(rng() % 8);
            s->err_map = rng();
            s->time.dmc = pick();
        }
        b.audio.id = static_cast<uint8_t>(rng());
        b.err_map = rng() & ~0x1c0u;
        b.key.delay = pick();
        b.tran.rate = pick();
        b.split.info[0].dur = pick();
        b.split.info[1].dur = pick();
        b.split.base = static_cast<uint8_t>(rng());
        dc->emd.type = static_cast<uint8_t>(rng() % 5);
        dc->edt_sts = rng();
        for (int k = 0; k < 4; ++k) {
            // Port and event are drawn anew each time, so the events spread over the tables and
            // may overwrite one another.
            DC_GPI_EVENT &e = dc->gpi.port[rng() % 32].event[rng() % 8];
            e.ref_point = static_cast<uint8_t>(rng() % 4);
            e.source = rng() % 100;
            // The time is written straight into the member instead of through TcSetPosData, so
            // position and type can form pairs that a regular setter might not produce.
            e.abs_time.tcfield = pick();
            e.abs_time.tctype = static_cast<uint8_t>(rng() % 8);
            DC_KEYEVT_EVENT &k2 = dc->key_event.keyer[rng() % 4][rng() % 4].event[rng() % 8];
            k2.ref_point = static_cast<uint8_t>(rng() % 4);
            k2.source = rng() % 100;
            k2.abs_time.tcfield = pick();
            k2.abs_time.tctype = static_cast<uint8_t>(rng() % 8);
        }
        const DMG_DYNAMIC &g = make(dc);
        EXPECT_TRUE(g.visible == 0 || g.visible == 1);
        EXPECT_GE(g.type, 0);
        EXPECT_LE(g.type, 3);
        // A hidden graph must equal the default in full: a builder that gives up halfway may not
        // leave lines or marks it has already filled in.
        if (g.visible == 0) {
            EXPECT_TRUE(is_default(g));
        }
    }
}
