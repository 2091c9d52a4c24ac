// The SPLIT dialog: the choice of step by base, status and cursor, typed
// durations with and without a sign, ADV/DELAY, OFF, ALL OFF, MULTI/ALL, the
// multi-split pop-up size and channel cursor, SWAP BASE and IN/OUT, and the
// split marks from the panel with the sources each side takes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/split_kit.h"
#include "zekmain/disp/disp_popup.h"

namespace {

using event_reel_kit::kFrame;
using key_console_kit::kP2;
using key_console_kit::tc_text;

using split_kit::kIn;
using split_kit::kOut;
using split_kit::kSplit;
constexpr uint16_t kUp = 0x103D, kDown = 0x103E, kTop = 0x10C2, kEnd = 0x10C4;

class Split : public split_kit::Base {
protected:
    void SetUp() override
    {
        split_kit::Base::SetUp();
        cut_from_p1();
    }
    static int32_t ch(int side, int c) { return sd(side).multi_dur[c - 1].tcfield; }
    static uint8_t stat(int side) { return dm_get_split_data_stat(dm(), side); }
    static void set_ch(int side, int c, int32_t fields)
    {
        TCDUR d{};
        TcSetDurData(&d, fields, static_cast<uint8_t>(g_zek_frame_rate));
        dm_set_mlt_split_dur(dm(), side, c - 1, &d);
    }
    // The dialog opened and the pad typed, then ENTER.
    void enter(const char *typed)
    {
        pad_typed(typed);
        key(DMK_ENTER);
    }
};

TEST_F(Split, OpensOnTheStepOfTheSplit)
{
    struct Case {
        uint8_t base;
        int32_t single;
        int step;
        UINT row;
    };
    const Case cases[] = {
        {0, 0, DLG_STEP_SPLIT_AA, DISP_FUNC_KEY_SPLIT_ALL},  {0, -4, DLG_STEP_SPLIT_AA, DISP_FUNC_KEY_SPLIT_ALL},
        {0, 4, DLG_STEP_SPLIT_AD, DISP_FUNC_KEY_SPLIT_ALL},  {1, 0, DLG_STEP_SPLIT_VA, DISP_FUNC_KEY_SPLIT},
        {1, 1, DLG_STEP_SPLIT_VD, DISP_FUNC_KEY_SPLIT},      {1, -2, DLG_STEP_SPLIT_VA, DISP_FUNC_KEY_SPLIT},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.single));
        keycode_init_dlg();
        dm_set_dmbase(dm(), c.base);
        set_single(kIn, c.single);
        key(kSplit);
        EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN);
        EXPECT_EQ(step(), c.step);
        EXPECT_EQ(func_row(), c.row);
    }
}

TEST_F(Split, TypedDurations)
{
    struct Case {
        const char *what;
        int32_t before;
        uint16_t adv_delay; // 0, or F4 before typing
        const char *typed;
        int32_t after;
    };
    const Case cases[] = {
        {"ten frames on the advance step", 0, 0, "10", -10 * kFrame},
        {"ten frames on the delay step", 0, DMK_F4, "10", 10 * kFrame},
        {"minus shortens an advance", -10 * kFrame, 0, "-3", -7 * kFrame},
        {"plus lengthens an advance", -10 * kFrame, 0, "+3", -13 * kFrame},
        {"plus lengthens a delay", 10 * kFrame, 0, "+3", 13 * kFrame},
        {"minus shortens a delay", 10 * kFrame, 0, "-3", 7 * kFrame},
        {"a bare value replaces", -10 * kFrame, 0, "4", -4 * kFrame},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_init_dlg();
        set_single(kIn, c.before);
        key(kSplit);
        if (c.adv_delay)
            key(c.adv_delay);
        enter(c.typed);
        EXPECT_EQ(single(kIn), c.after);
        EXPECT_EQ(stat(kIn), 1);
        EXPECT_EQ(mode(), 0); // a single duration closes the dialog
        EXPECT_EQ(scrpad_get_cnt(scrpad_get_cur_scrdata()), 0);
    }
}

TEST_F(Split, ADurationReplacesAMark)
{
    dm_set_mark_split_src(dm(), kIn, LOGID_P1);
    TCPOS p{};
    TcSetPosData(&p, 1000, TC_TYPE_30ND);
    dm_set_mark_split_pos(dm(), kIn, &p);
    dm_set_split_data_stat(dm(), kIn, 2);
    key(kSplit);
    enter("5");
    EXPECT_EQ(single(kIn), -5 * kFrame);
    EXPECT_EQ(sd(kIn).marksrc, LOGID_PGM_MAX);
    EXPECT_EQ(sd(kIn).markpos.tcfield, -1);
    EXPECT_EQ(stat(kIn), 1);
}

TEST_F(Split, BadEntryIsRefusedAndTheSplitStays)
{
    set_single(kIn, -6 * kFrame);
    key(kSplit);
    const auto before = dm_copy();
    enter("99999999"); // no time of day
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN);
    EXPECT_NE(scrpad_get_scr_err_stat(scrpad_get_cur_scrdata()), 0);
    // An empty pad does nothing.
    pad_clear();
    key(DMK_ENTER);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN);
}

TEST_F(Split, MultiAllStartsEveryChannelWithTheSplit)
{
    set_single(kIn, -20);
    check();
    key(kSplit);
    key(DMK_F6);
    EXPECT_EQ(stat(kIn), 3);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(ch(kIn, c), -20) << "channel " << c;
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MA);
    EXPECT_EQ(func_row(), static_cast<UINT>(DISP_FUNC_KEY_SPLIT_MLT));
    EXPECT_EQ(disp_get_popup_type(), static_cast<UINT>(DISP_POPUP_TYP_MLT_SPLIT_4_LINE));
    // Back to one duration: the status is that of the duration again.
    key(DMK_F6);
    EXPECT_EQ(stat(kIn), 1);
    EXPECT_EQ(single(kIn), -20);
    // Channels with data keep them when multi comes on again.
    set_ch(kIn, 3, 8);
    key(DMK_F6);
    EXPECT_EQ(ch(kIn, 3), 8);
    EXPECT_EQ(ch(kIn, 1), -20);
}

TEST_F(Split, MultiAllOnTheVideoBaseDoesNothing)
{
    dm_set_dmbase(dm(), 1);
    set_single(kIn, -20);
    key(kSplit);
    const auto before = dm_copy();
    key(DMK_F6);
    EXPECT_TRUE(same_dm(before.get()));
    EXPECT_EQ(step(), DLG_STEP_SPLIT_VA);
}

TEST_F(Split, SwapBaseShowsTheOtherBasesStatus)
{
    set_single(kIn, -20);
    check();
    key(kSplit);
    key(DMK_F6); // multi on the audio base only
    key(kDown);
    ASSERT_EQ(Mlt_Splt_Ad_Cur, 1);
    key(DMK_F1);
    EXPECT_EQ(dm_get_dmbase(dm()), 1);
    EXPECT_EQ(stat(kIn), 1); // the video base has no multi split
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 0);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_VA);
    key(DMK_F1);
    EXPECT_EQ(dm_get_dmbase(dm()), 0);
    EXPECT_EQ(stat(kIn), 3);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MA);
}

TEST_F(Split, MultiEntries)
{
    struct Case {
        const char *what;
        int32_t single;
        int32_t ch2; // channel 2 before (0 none)
        const char *typed;
        int32_t others; // every channel but 2 after
        int32_t after2;
    };
    const Case cases[] = {
        {"plus on an advance split", -10, 0, "+5", -5 * kFrame, -5 * kFrame},
        {"minus on an advance split", -10, 0, "-5", 5 * kFrame, 5 * kFrame},
        {"a channel with data keeps its own direction", -10, 4 * kFrame, "+1", -1 * kFrame, 5 * kFrame},
        {"no sign: one advance for all", 6, 4 * kFrame, "3", -3 * kFrame, -3 * kFrame},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        keycode_init_dlg();
        dm_init_split_data(dm(), kIn);
        set_single(kIn, c.single);
        dm_set_split_data_stat(dm(), kIn, 3);
        set_ch(kIn, 2, c.ch2);
        Mlt_Splt_Ad_Cur = 0;
        key(kSplit);
        // A delay split opens on the multi delay step; go to the advance step
        // without clearing anything for the case without a sign.
        if (step() == DLG_STEP_SPLIT_MD)
            keycode_set_dlg_step(DLG_STEP_SPLIT_MA);
        ASSERT_EQ(step(), DLG_STEP_SPLIT_MA);
        enter(c.typed);
        EXPECT_EQ(ch(kIn, 1), c.others);
        EXPECT_EQ(ch(kIn, 16), c.others);
        EXPECT_EQ(ch(kIn, 2), c.after2);
        EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN); // the multi entries keep it open
    }
}

TEST_F(Split, ChannelEntryAndCursor)
{
    set_single(kIn, -10);
    dm_set_split_data_stat(dm(), kIn, 3);
    key(kSplit);
    ASSERT_EQ(step(), DLG_STEP_SPLIT_MA);
    key(kDown);
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 1);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MAA);
    enter("7");
    EXPECT_EQ(ch(kIn, 1), -7 * kFrame);
    // An empty pad moves down.
    key(DMK_ENTER);
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 2);
    set_ch(kIn, 2, 3 * kFrame);
    key(kDown);
    key(kUp); // the step follows the channel
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MAD);
    enter("+1");
    EXPECT_EQ(ch(kIn, 2), 4 * kFrame);
    // UP from channel 1 goes to the last shown; DOWN from it back to 1.
    struct Move {
        int line, from;
        uint16_t key;
        int to;
    };
    const Move moves[] = {
        {2, 1, kUp, 12}, {2, 12, kDown, 1}, {0, 0, kUp, 4}, {1, 0, kDown, 1}, {3, 5, kEnd, 16}, {3, 9, kTop, 1},
    };
    for (const Move &m : moves) {
        Mlt_Splt_Popup_line = m.line;
        Mlt_Splt_Ad_Cur = m.from;
        key(m.key);
        EXPECT_EQ(Mlt_Splt_Ad_Cur, m.to) << m.line << " " << m.from;
    }
}

TEST_F(Split, PopUpSizeGrowsAndComesBackToTheCursor)
{
    set_single(kIn, -10);
    dm_set_split_data_stat(dm(), kIn, 3);
    key(kSplit);
    const int sizes[] = {1, 2, 3};
    for (int s : sizes) {
        key(DMK_F9);
        EXPECT_EQ(Mlt_Splt_Popup_line, s);
        EXPECT_EQ(split_get_end_mlt_ch(), 4 * s + 3);
        EXPECT_EQ(disp_get_popup_type(), static_cast<UINT>(DISP_POPUP_TYP_MLT_SPLIT_4_LINE + s));
    }
    Mlt_Splt_Ad_Cur = 10;
    key(DMK_F9);
    EXPECT_EQ(Mlt_Splt_Popup_line, 2); // channels 1-12 show channel 10
    Mlt_Splt_Popup_line = 3;
    Mlt_Splt_Ad_Cur = 0;
    key(DMK_F9);
    EXPECT_EQ(Mlt_Splt_Popup_line, 0);
    // The resume data's value: above 3 is ignored.
    mlt_splt_popup_line_set(2);
    EXPECT_EQ(Mlt_Splt_Popup_line, 2);
    mlt_splt_popup_line_set(4);
    mlt_splt_popup_line_set(-1);
    EXPECT_EQ(Mlt_Splt_Popup_line, 2);
    Mlt_Splt_Popup_line = 9;
    EXPECT_EQ(split_get_end_mlt_ch(), 0);
    EXPECT_EQ(split_get_start_mlt_ch(), 0);
}

TEST_F(Split, AdvDelayClearsWhatTheStepShows)
{
    // One duration: the split and its mark go.
    set_single(kIn, -10);
    key(kSplit);
    key(DMK_F4);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_AD);
    EXPECT_EQ(single(kIn), 0);
    EXPECT_EQ(stat(kIn), 0);
    keycode_init_dlg();
    // Multi delay step with the 8-channel pop-up: channels 1-8 go, 9-16 stay.
    set_single(kIn, 10);
    dm_set_split_data_stat(dm(), kIn, 3);
    for (int c = 1; c <= 16; ++c)
        set_ch(kIn, c, c);
    Mlt_Splt_Popup_line = 1;
    key(kSplit);
    ASSERT_EQ(step(), DLG_STEP_SPLIT_MD);
    key(DMK_F4);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MA);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(ch(kIn, c), c <= 8 ? 0 : c) << c;
    // The cursor's channel alone.
    key(kEnd); // channel 8
    key(kDown);
    key(kDown); // channel 2
    ASSERT_EQ(Mlt_Splt_Ad_Cur, 2);
    set_ch(kIn, 2, 6);
    key(kDown);
    key(kUp);
    ASSERT_EQ(step(), DLG_STEP_SPLIT_MAD);
    key(DMK_F4);
    EXPECT_EQ(ch(kIn, 2), 0);
    EXPECT_EQ(ch(kIn, 9), 9);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_MAA);
}

TEST_F(Split, OffInOutAndAllOff)
{
    set_single(kIn, -10);
    set_single(kOut, 8);
    key(kSplit);
    key(DMK_F3);
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_OUT);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_AD);
    EXPECT_EQ(Key_Dlg_Mode_Split, DLG_MODE_SPLIT_OUT);
    EXPECT_EQ(split_get_dlg_mode(), 1);
    key(DMK_F5);
    EXPECT_EQ(single(kOut), 0);
    EXPECT_EQ(sd(kOut).marksrc, LOGID_PGM_MAX);
    EXPECT_EQ(single(kIn), -10);
    // The side survives closing.
    keycode_init_dlg();
    key(kSplit);
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_OUT);
    // ALL OFF: both sides, the base of the initial settings, side IN.
    zek_init_set_decision_base(zek_init_get_cur_init_data(), 1);
    set_single(kOut, 8);
    key(DMK_F10);
    EXPECT_EQ(single(kIn), 0);
    EXPECT_EQ(single(kOut), 0);
    EXPECT_EQ(dm_get_dmbase(dm()), 1);
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN);
    EXPECT_EQ(Key_Dlg_Mode_Split, DLG_MODE_SPLIT_IN);
    EXPECT_EQ(step(), DLG_STEP_SPLIT_VA);
    zek_init_set_decision_base(zek_init_get_cur_init_data(), 0);
    // F7 and F8 do nothing.
    const auto before = dm_copy();
    key(DMK_F7);
    key(DMK_F8);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(Split, LeftAndRightGoToTheOtherMultiSide)
{
    set_single(kIn, -10);
    dm_set_split_data_stat(dm(), kIn, 3);
    key(kSplit);
    key(DMK_RIGHT);
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_IN); // the out side is no multi split
    dm_set_split_data_stat(dm(), kOut, 3);
    key(DMK_RIGHT);
    EXPECT_EQ(mode(), DLG_MODE_SPLIT_OUT);
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 1);
}

TEST_F(Split, CursorIsKeptPerEditNumber)
{
    set_single(kIn, -10);
    dm_set_split_data_stat(dm(), kIn, 3);
    dm()->editnum = 7;
    key(kSplit);
    key(kDown);
    key(kDown);
    keycode_init_dlg();
    key(kSplit);
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 2);
    keycode_init_dlg();
    dm()->editnum = 8;
    key(kSplit);
    EXPECT_EQ(Mlt_Splt_Ad_Cur, 0);
    EXPECT_EQ(split_get_mlt_audio_edit_num(), 8);
    EXPECT_EQ(split_chk_mlt_audio_data(dm(), kIn), 0);
    set_ch(kIn, 16, -2);
    EXPECT_EQ(split_chk_mlt_audio_data(dm(), kIn), 1);
}

TEST_F(Split, MarksFromThePanel)
{
    struct Case {
        const char *what;
        uint8_t eff;
        int type;
        int32_t id;
        uint32_t time;
        int result;
        int applied;
    };
    const Case cases[] = {
        {"split in on the from-source of a CUT", DM_EFF_CUT, 3, LOGID_P1, 0x01000500, 0, 1},
        {"the recorder always", DM_EFF_CUT, 4, LOGID_R, 0x01000500, 0, 1},
        {"another source of a CUT", DM_EFF_CUT, 3, int32_t(kP2), 0x01000500, 0, 0},
        {"split out on the from-source of a MIX", DM_EFF_MIX, 4, LOGID_P1, 0x01000500, 0, 0},
        {"split out on the to-source of a MIX", DM_EFF_MIX, 4, int32_t(kP2), 0x01000500, 0, 1},
        {"no timecode", DM_EFF_CUT, 3, LOGID_P1, 0xFFFFFFFF, -1, 0},
        {"no timecode of an AUX source", DM_EFF_MAN, 3, 13, 0xFFFFFFFF, 0, 0},
        {"no time of day", DM_EFF_CUT, 3, LOGID_P1, 0x01007000, -1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dm_all_init_split_data(dm());
        dm_set_efftype(dm(), c.eff);
        dm_set_fromsrc(dm(), c.eff == DM_EFF_MAN ? 13u : uint32_t(LOGID_P1));
        dm_set_tosrc(dm(), kP2);
        set_single(c.type == 4 ? kOut : kIn, -4);
        const auto before = dm_copy();
        int applied = -5;
        EXPECT_EQ(split_set_mark_data(c.type, c.id, c.time, &applied), c.result);
        EXPECT_EQ(applied, c.applied);
        const int side = c.type == 4 ? kOut : kIn;
        if (c.applied) {
            EXPECT_EQ(sd(side).marksrc, static_cast<LOGID>(c.id));
            EXPECT_EQ(tc_text(sd(side).markpos.tcfield), "01:00:05:00");
            EXPECT_EQ(single(side), 0);
            EXPECT_EQ(stat(side), 2);
        } else {
            EXPECT_TRUE(same_dm(before.get()));
        }
    }
    // A multi side keeps its status.
    dm_all_init_split_data(dm());
    dm_set_efftype(dm(), DM_EFF_CUT);
    dm_set_split_data_stat(dm(), kIn, 3);
    int applied = 0;
    EXPECT_EQ(split_set_mark_data(3, LOGID_P1, 0x01000500, &applied), 0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(stat(kIn), 3);
}

TEST_F(Split, MarkMessageThroughThePanelLink)
{
    dm_set_efftype(dm(), DM_EFF_CUT);
    mark(3, {{uint8_t(LOGID_P1), 0x01000500}});
    EXPECT_EQ(sd(kIn).marksrc, LOGID_P1);
    EXPECT_EQ(stat(kIn), 2);
}

} // namespace
