// The RECALL SEGMENT dialog: opening in the last mode, the segment each
// function key copies from the saved edit (and only that one), the multiple
// choice with its clear keys and ENTER, the switcher events put off to the
// continuation key, and an empty save buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "tests/zekmain/support/key_console_kit.h"
#include "zekmain/disp/disp_func.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/edit_console/keycode_rclseg.h"

namespace {

using key_console_kit::kSec;
using key_console_kit::kT0;

constexpr uint16_t kRecallSeg = 0x1173, kClr1 = 0x103B, kClear = 0x10BB;

bool same(const void *a, const void *b, size_t n) { return std::memcmp(a, b, n) == 0; }

// Whether a segment of two edits is the same.
bool same_dmc(const DM_DATA *a, const DM_DATA *b)
{
    // The fields are compared one by one because regno lies in the same structure but belongs to
    // the EFFECT# segment. Comparing whole entries would make F1 seem to fail whenever the effect
    // numbers differ. The vproc data counts as part of this segment.
    for (uint32_t id = 0; id < LOGID_MAX; ++id) {
        const DMCEVTDATA &x = a->dmcevt[id], &y = b->dmcevt[id];
        if (x.cnt != y.cnt || x.enbl != y.enbl || !same(x.dmc, y.dmc, sizeof x.dmc))
            return false;
    }
    return same(a->vproc, b->vproc, sizeof a->vproc);
}
bool same_sw(const DM_DATA *a, const DM_DATA *b) { return same(&a->swevt, &b->swevt, sizeof a->swevt); }
bool same_note(const DM_DATA *a, const DM_DATA *b) { return same(&a->note, &b->note, sizeof a->note); }
bool same_gpi(const DM_DATA *a, const DM_DATA *b) { return same(a->gpidata, b->gpidata, sizeof a->gpidata); }
bool same_tc(const DM_DATA *a, const DM_DATA *b) { return same(a->tcdata, b->tcdata, sizeof a->tcdata); }
bool same_mx(const DM_DATA *a, const DM_DATA *b) { return same(&a->mxevt, &b->mxevt, sizeof a->mxevt); }
bool same_ccr(const DM_DATA *a, const DM_DATA *b) { return same(&a->ccrdata, &b->ccrdata, sizeof a->ccrdata); }
bool same_regno(const DM_DATA *a, const DM_DATA *b)
{
    for (uint32_t id = 0; id < LOGID_MAX; ++id)
        if (a->dmcevt[id].regno != b->dmcevt[id].regno)
            return false;
    return true;
}
bool same_key(const DM_DATA *a, const DM_DATA *b) { return same(a->keyevt, b->keyevt, sizeof a->keyevt); }

// Ties a function key to the comparison that tells whether its segment is equal in two edits. The
// tests walk the table both to press the keys and to check the result, so a segment added here is
// covered by both.
struct Segment {
    uint16_t key;
    const char *label;
    bool (*same)(const DM_DATA *, const DM_DATA *);
};
const Segment kSegments[] = {
    {DMK_F1, "DMC EVENT", same_dmc}, {DMK_F2, "SW EVENT", same_sw},  {DMK_F3, "NOTE", same_note},
    {DMK_F4, "GPI", same_gpi},       {DMK_F5, "TIMECODE", same_tc},  {DMK_F6, "MX EVENT", same_mx},
    {DMK_F7, "CCR", same_ccr},       {DMK_F8, "EFFECT#", same_regno}, {DMK_F9, "KEY EVENT", same_key},
};

// Two edits are in play: the current one, dm(), and the saved one in Dm_Save_Buf, from which the
// dialog copies segments into the current one. RclSegMng keeps the last mode and the multiple
// choice after the dialog closes, so it is reset around every test. The save buffer starts empty;
// a test that needs a saved edit calls fill_saved() first.
class RclSeg : public key_console_kit::Console {
protected:
    void SetUp() override
    {
        key_console_kit::Console::SetUp();
        RclSegMng = RCLSEG_MNG{RCLSEG_MODE_SINGLE, 0, 0};
        empty_save_buffer();
        // The current edit goes from P1 to R, lasts 10 s and has its P1 in point at kT0 + 10 s.
        // fill_saved() depends on these values to make its time code differ.
        dm_set_fromsrc(dm(), LOGID_P1);
        in(LOGID_R, kT0);
        dur(LOGID_R, 10 * kSec);
        in(LOGID_P1, kT0 + 10 * kSec);
        check();
    }
    void TearDown() override
    {
        keycode_init_dlg();
        RclSegMng = RCLSEG_MNG{RCLSEG_MODE_SINGLE, 0, 0};
        empty_save_buffer();
        key_console_kit::Console::TearDown();
    }
    static void empty_save_buffer()
    {
        dm_init_dmdata(&Dm_Save_Buf);
        // The number 0xFFFF stands for no saved edit. It is set after the initialisation so that
        // this cannot replace it.
        Dm_Save_Buf.editnum = 0xFFFF;
    }
    static DM_DATA *saved() { return dm_save_buf_get_dmdata(); }
    // A saved edit (number 7) whose every segment differs from the current
    // edit's.
    static void fill_saved()
    {
        DM_DATA *s = saved();
        // Starting from a copy of the current edit means that the lines below are the only
        // differences. Each comparison in kSegments needs at least one of them, or its segment
        // would look copied before any key is pressed.
        dm_copy_dmdata(s, dm());
        s->editnum = 7;
        DMCEVTDATA &e = s->dmcevt[LOGID_P1];
        e.cnt = 1;
        e.enbl = 1;
        e.dmc[0] = DMCEVT{500, 10, DM_DMCEVT_TYP_STEP};
        // Sits beside the DMC events in the same entry, yet is recalled by F8 and not by F1.
        e.regno = 12;
        s->vproc[LOGID_P1].valid = 1;
        s->vproc[LOGID_P1].hdy = 100;
        s->swevt.cnt = 1;
        s->swevt.swer[0].time = 4;
        s->swevt.swer[0].type = DM_SWEVT_TYP_TRANS;
        s->note.row_cnt = 1;
        // Six bytes take the terminating zero along.
        std::memcpy(s->note.data[0], "SAVED", 6);
        s->gpidata[3].enbl = 1;
        s->gpidata[3].gpievt[0].refpoint = 2;
        // 5 s after kT0, where the current edit has 10 s.
        s->tcdata[LOGID_P1].inpoint.pos.tcfield = kT0 + 5 * kSec;
        s->mxevt.cnt = 1;
        s->mxevt.mixer[0].time = 6;
        s->mxevt.mixer[0].type = DM_MXEVT_TYP_RCL;
        s->ccrdata.valid = 1;
        s->ccrdata.ccr[0].reel[0] = 'C';
        s->keyevt[1][2].enbl = 1;
        s->keyevt[1][2].evt[0].refpoint = 3;
    }
    // A key message without running what it posts to the internal pipe.
    static void key_unpumped(uint16_t code)
    {
        // The key code goes high byte first: 0x1173 is sent as 0x11, 0x73. What the key posts
        // stays in the pipe until pump() runs, which lets a test look at the state in between.
        uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
        recieve_pip_zek2001(7, d);
    }
};

TEST_F(RclSeg, OpensInTheLastMode)
{
    key(kRecallSeg);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_SINGLE);
    EXPECT_EQ(step(), DLG_STEP_RCLSEG_SEL_SINGLE);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_RCLSEG_SEL_SINGLE);
    // F10 switches between the two modes and records the new one in last_mode, which the next
    // opening starts from.
    key(DMK_F10);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_MULTI);
    EXPECT_EQ(step(), DLG_STEP_RCLSEG_SEL_MULTI);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
    EXPECT_EQ(RclSegMng.last_mode, RCLSEG_MODE_MULTI);
    key(0x100F); // RET
    EXPECT_EQ(mode(), 0);
    key(kRecallSeg);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_MULTI);
    EXPECT_EQ(step(), DLG_STEP_RCLSEG_SEL_MULTI);
    key(DMK_F10);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_SINGLE);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_RCLSEG_SEL_SINGLE);
    EXPECT_EQ(RclSegMng.last_mode, RCLSEG_MODE_SINGLE);
}

// Each function key of the single choice copies its own segment and no other,
// and closes the dialog.
TEST_F(RclSeg, EachKeyCopiesItsSegmentOnly)
{
    fill_saved();
    const auto current = dm_copy();
    for (const Segment &s : kSegments) {
        SCOPED_TRACE(s.label);
        // Back to the untouched edit, since the segment copied in the pass before would otherwise
        // still match the saved one and fail the check.
        dm_copy_dmdata(dm(), current.get());
        check();
        key(kRecallSeg);
        key(s.key);
        EXPECT_EQ(mode(), 0);
        // Every key is checked against all the segments: its own must now be equal and the others
        // must still differ. A key that copies too much fails just as one that copies nothing.
        for (const Segment &o : kSegments)
            EXPECT_EQ(o.same(dm(), saved()), o.key == s.key) << o.label;
    }
}

TEST_F(RclSeg, EffectNumbersAndDmcEventsAreSeparate)
{
    fill_saved();
    key(kRecallSeg);
    key(DMK_F8);
    EXPECT_EQ(dm()->dmcevt[LOGID_P1].regno, 12);
    EXPECT_EQ(dm()->dmcevt[LOGID_P1].cnt, 0);
    // A third number, neither the saved 12 nor the initial one, so that F1 taking the effect
    // number along would show.
    dm()->dmcevt[LOGID_P1].regno = 3;
    key(kRecallSeg);
    key(DMK_F1);
    EXPECT_EQ(dm()->dmcevt[LOGID_P1].cnt, 1);
    EXPECT_EQ(dm()->dmcevt[LOGID_P1].dmc[0].spd, 500);
    EXPECT_EQ(dm()->vproc[LOGID_P1].hdy, 100);
    EXPECT_EQ(dm()->dmcevt[LOGID_P1].regno, 3);
}

TEST_F(RclSeg, EmptySaveBufferCopiesNothingAndStaysOpen)
{
    key(kRecallSeg);
    // Taken with the dialog already open. The loop never reopens it, so each key also relies on
    // the one before having left the dialog at its first step.
    const auto before = dm_copy();
    for (const Segment &s : kSegments) {
        SCOPED_TRACE(s.label);
        key(s.key);
        EXPECT_EQ(mode(), DLG_MODE_RCLSEG_SINGLE);
        EXPECT_EQ(step(), DLG_STEP_RCLSEG_SEL_SINGLE);
        EXPECT_TRUE(same_dm(before.get()));
    }
    // Keys that choose nothing are ignored.
    key(DMK_ENTER);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_SINGLE);
    EXPECT_EQ(step(), DLG_STEP_RCLSEG_SEL_SINGLE);
}

TEST_F(RclSeg, SwitcherEventsWaitForTheContinuationKey)
{
    fill_saved();
    struct Case {
        bool multi;
        // The step the dialog rests in between starting the recall and getting the continuation
        // key.
        int waiting_step;
    };
    const Case cases[] = {{false, DLG_STEP_RCLSEG_RECALLING_SINGLE}, {true, DLG_STEP_RCLSEG_RECALLING_MULTI}};
    const auto current = dm_copy();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.multi ? "multi" : "single");
        dm_copy_dmdata(dm(), current.get());
        RclSegMng.last_mode = c.multi ? RCLSEG_MODE_MULTI : RCLSEG_MODE_SINGLE;
        key(kRecallSeg);
        // In the multiple mode F2 only marks the segment and ENTER starts the recall, while in the
        // single mode F2 starts it directly. The key that starts it is the one sent without
        // pumping.
        if (c.multi) {
            key(DMK_F2);
            key_unpumped(DMK_ENTER);
        } else {
            key_unpumped(DMK_F2);
        }
        EXPECT_EQ(step(), c.waiting_step);
        EXPECT_FALSE(same_sw(dm(), saved()));
        // Keys meanwhile do nothing.
        keycode_dlgmod_rclseg(DMK_F3);
        EXPECT_EQ(step(), c.waiting_step);
        EXPECT_FALSE(same_note(dm(), saved()));
        pump(); // the continuation key
        // Only now are the switcher events copied, and the dialog closes in the same run.
        EXPECT_TRUE(same_sw(dm(), saved()));
        EXPECT_EQ(mode(), 0);
    }
    // The note alone is copied at once.
    dm_copy_dmdata(dm(), current.get());
    RclSegMng.last_mode = RCLSEG_MODE_SINGLE;
    key(kRecallSeg);
    // Without the switcher events there is no waiting step: the note is there and the dialog is
    // closed before anything is pumped.
    key_unpumped(DMK_F3);
    EXPECT_TRUE(same_note(dm(), saved()));
    EXPECT_EQ(mode(), 0);
    pump();
}

TEST_F(RclSeg, MultipleChoice)
{
    fill_saved();
    RclSegMng.last_mode = RCLSEG_MODE_MULTI;
    key(kRecallSeg);
    keys({DMK_F1, DMK_F3, DMK_F8});
    // The choice is a set of bits, one for each segment, and pressing a key again takes its bit
    // out.
    EXPECT_EQ(RclSegMng.multi_data, RCLSEG_DMC_EVENT | RCLSEG_NOTE | RCLSEG_EFFECT_NO);
    EXPECT_EQ(keycode_rclseg_chk_multi_data(RCLSEG_NOTE), 1);
    // Asked about two segments at once, the answer is 0 here because neither is chosen.
    EXPECT_EQ(keycode_rclseg_chk_multi_data(RCLSEG_GPI | RCLSEG_SW_EVENT), 0);
    key(DMK_F1); // toggled off
    EXPECT_EQ(RclSegMng.multi_data, RCLSEG_NOTE | RCLSEG_EFFECT_NO);
    EXPECT_EQ(disp_get_func(), DISP_FUNC_KEY_RCLSEG_SEL_MULTI);
    EXPECT_EQ(mode(), DLG_MODE_RCLSEG_MULTI);
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(same_note(dm(), saved()));
    EXPECT_TRUE(same_regno(dm(), saved()));
    // F1 was taken back, so the DMC events stay as they were although the effect numbers in the
    // same entries were copied.
    EXPECT_FALSE(same_dmc(dm(), saved()));
    EXPECT_FALSE(same_tc(dm(), saved()));
    // The choice survives closing; the marks show only in the multi mode.
    EXPECT_EQ(keycode_rclseg_chk_multi_data(RCLSEG_NOTE), 0);
    key(kRecallSeg);
    EXPECT_EQ(keycode_rclseg_chk_multi_data(RCLSEG_NOTE), 1);
}

TEST_F(RclSeg, EnterWithNothingChosenClosesWithoutCopying)
{
    fill_saved();
    RclSegMng.last_mode = RCLSEG_MODE_MULTI;
    key(kRecallSeg);
    const auto before = dm_copy();
    // SetUp cleared multi_data, so ENTER finds no bit set. It still closes the dialog, unlike a
    // segment key on an empty save buffer.
    key(DMK_ENTER);
    EXPECT_EQ(mode(), 0);
    EXPECT_TRUE(same_dm(before.get()));
}

// On the multiple choice the scratch pad leaves its clear keys to the
// dialog, which clears the choice; elsewhere they clear the pad.
TEST_F(RclSeg, ClearKeysClearTheChoice)
{
    for (uint16_t clear : {kClr1, kClear}) {
        SCOPED_TRACE(clear);
        // Needed in each pass, because the F10 below leaves the single mode as the last one.
        RclSegMng.last_mode = RCLSEG_MODE_MULTI;
        key(kRecallSeg);
        keys({DMK_F2, DMK_F9});
        type("12");
        EXPECT_EQ(keycode_rclseg_chk_en_clr_key(), 1);
        key(clear);
        EXPECT_EQ(RclSegMng.multi_data, 0u);
        // The choice is gone but both typed characters are still on the pad, so the key reached
        // the dialog alone.
        EXPECT_EQ(scrpad_get_cnt(pad()), 2);
        key(DMK_F10);
        EXPECT_EQ(keycode_rclseg_chk_en_clr_key(), 0);
        key(clear);
        // Less than two, not zero, so the check holds for a key that removes one character as well
        // as for one that empties the pad.
        EXPECT_LT(scrpad_get_cnt(pad()), 2);
        // The next pass types "12" again and expects a count of exactly 2, so nothing may remain
        // on the pad.
        scrpad_data_clear(pad());
        keycode_init_dlg();
    }
}

} // namespace
