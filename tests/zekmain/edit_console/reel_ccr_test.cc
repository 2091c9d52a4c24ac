// Colour-correction data of a reel: opening the REEL > CCR sub-dialog, the
// learn request and the switcher's answer (good, other channel, wrong
// length, no valid data, late), recall and clear, and RET back to REEL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/event_reel_kit.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/key_common/pfkey.h"

namespace {

using ax_kit::Bytes;
using ax_kit::kP2;
using ax_kit::kP3;

constexpr uint16_t kF8Txt = 0x00B7;
constexpr uint16_t kF9Txt = 0x00B8;

// The tests press dialog keys by direct calls, read what the editor sends from the recorded pips()
// and play the switcher by feeding answer() into the receiver. The set-up names P1 "0001" and P2
// "0002" and leaves P3 blank, so the source chosen in open_ccr decides which held data matches.
class ReelColourCorrection : public event_reel_kit::ReelBase {
protected:
    void SetUp() override
    {
        ReelBase::SetUp();
        blank_reels(true);
        dm_clr_all_ccrdata(dm());
        zek_auxsetup_set_reel_name(aux(), "0001", LOGID_P1);
        zek_auxsetup_set_reel_name(aux(), "0002", kP2);
        // Mark beeps are switched on because the good-answer test counts the beep sent when a
        // learn succeeds.
        zek_setup_set_mark_beep(setup(), 1);
        possible(true);
        (void)pips();
    }
    void TearDown() override
    {
        // A test may end while a learn still waits with pfk_dtb.busy set, so key playback is
        // resumed and the dialog reset before the base is torn down.
        possible(false);
        continue_pfkey();
        keycode_init_dlg();
        ReelBase::TearDown();
    }
    static void possible(bool on)
    {
        // This flag alone makes the difference between possible and not possible; the switcher
        // control setting is 0 in both cases.
        g_zek_ktr_editor_enable = on ? 1 : 0;
        zek_setup_set_swer_control(setup(), 0);
    }
    // The REEL dialog on `id`, then the F8 (CCR1) or F9 (CCR2) text key.
    static void open_ccr(LOGID id, int ch)
    {
        reel_dlg_init(id);
        keycode_dlgmod_Reel(ch == 0 ? kF8Txt : kF9Txt);
    }
    // A settings block of full size whose first byte can be chosen apart from the rest, because a
    // 0 there means the switcher has no valid data.
    static Bytes settings(uint8_t first, uint8_t fill)
    {
        Bytes s(REEL_CCR_CTL_SIZE, fill);
        s[0] = first;
        return s;
    }
    // The panel's learn answer as the PIP receiver gets it.
    static void answer(const Bytes &after_subcode)
    {
        // An answer is 0x80, 0x01, the channel, then the settings. The caller gives everything
        // from the channel on, so a row can cut or stretch the message at will.
        Bytes d = {0x80, 0x01};
        d.insert(d.end(), after_subcode.begin(), after_subcode.end());
        recieve_pip_zek200a(int(d.size()), d.data());
    }
    static Bytes good_answer(uint8_t ch, uint8_t fill = 0x5A)
    {
        Bytes a = {ch};
        const Bytes s = settings(0x11, fill);
        a.insert(a.end(), s.begin(), s.end());
        return a;
    }
    // pips() hands over the recorded messages and empties the record, so a second call returns
    // just what was sent since the first. The same holds for mark_beeps(): calling one helper
    // throws away what the other would have counted.
    std::vector<Bytes> sent_200a()
    {
        std::vector<Bytes> out;
        for (const auto &p : pips())
            if (p.aid == 0x200A)
                out.push_back(p.data);
        return out;
    }
    int mark_beeps()
    {
        int n = 0;
        for (const auto &p : pips())
            n += p.aid == 0x2003 && p.data == Bytes{0x80, 0x03, 1};
        return n;
    }
    static std::string ccr_reel(int ch)
    {
        const uint8_t *r = dm_get_ccr_reel(dm(), ch);
        // The name field is seven bytes and need not end in a zero, hence the bounded length.
        return std::string(reinterpret_cast<const char *>(r), strnlen(reinterpret_cast<const char *>(r), 7));
    }
    static Bytes ccr_ctl(int ch)
    {
        const uint8_t *c = dm_get_ccr_ctldata(dm(), ch);
        return Bytes(c, c + REEL_CCR_CTL_SIZE);
    }
    // Channel `ch` of the DM holding `reel` with settings `fill`.
    static void hold(int ch, const char *reel, uint8_t fill)
    {
        uint8_t r[7] = {};
        std::memcpy(r, reel, strnlen(reel, 7));
        // Held data starts with 0x22 and a learn answer with 0x11, so a comparison shows which of
        // the two the DM contains.
        const Bytes s = settings(0x22, fill);
        dm_set_ccr_reel_ctldata(dm(), ch, r, s.data());
    }
    static void ccr_key(uint16_t k) { keycode_dlgmod_reel_ccr(k); }
};

// The step depends on the name held in the opened channel: CCR2 with "0001" matches P1 and gives
// the function step, while the same data opened from P2, named "0002", gives the learn step.
TEST_F(ReelColourCorrection, OpeningChoosesTheStepByTheHeldData)
{
    // No data for the reel: the learn step, CCR row, source monitored.
    open_ccr(LOGID_P1, 0);
    EXPECT_EQ(mode(), DLG_MODE_REEL_CCR);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_LRN);
    EXPECT_EQ(func_row(), UINT(DISP_FUNC_KEY_REEL_CCR));
    EXPECT_EQ(keycode_dmmod_reel_get_ccr_ch(), 0);
    EXPECT_EQ(mon_sel_get_mondata(), int32_t(LOGID_P1));
    // CCR2 holding this reel: the function step.
    hold(1, "0001", 0x33);
    open_ccr(LOGID_P1, 1);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    EXPECT_EQ(keycode_dmmod_reel_get_ccr_ch(), 1);
    // Data of another reel in the channel counts as none.
    open_ccr(kP2, 1);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_LRN);
}

TEST_F(ReelColourCorrection, NoReelNameOrRecordingConsoleLeavesTheReelDialog)
{
    open_ccr(kP3, 0); // P3 has no reel name
    EXPECT_EQ(mode(), DLG_MODE_REEL);
    EXPECT_EQ(step(), DLG_STEP_REEL_NAME);
    for (int cons : {CONS_MODE_AUTOREC, CONS_MODE_BKGDREC}) {
        SCOPED_TRACE(cons);
        // The console mode is set before the REEL dialog is opened again, so each pass starts from
        // a fresh dialog and the CCR key is what gets refused.
        keycode_set_cons_mode(cons);
        open_ccr(LOGID_P1, 0);
        EXPECT_EQ(mode(), DLG_MODE_REEL);
    }
    // The console mode is not put back by this fixture's TearDown, so the test does it itself.
    keycode_set_cons_mode(CONS_MODE_DM);
}

TEST_F(ReelColourCorrection, LearnSendsTheRequestAndWaits)
{
    open_ccr(LOGID_P1, 1);
    (void)pips();
    ccr_key(DMK_ENTER2);
    // The request is 0x00, 0x01 and the channel, here 1 for CCR2.
    EXPECT_EQ(sent_200a(), (std::vector<Bytes>{{0x00, 0x01, 0x01}}));
    EXPECT_EQ(step(), DLG_STEP_CCR_LEARN);
    EXPECT_TRUE(pfk_dtb.busy);
    // Waiting: every key is ignored.
    for (uint16_t k : {DMK_ENTER, DMK_RET, DMK_F1, DMK_F2, DMK_F3}) {
        ccr_key(k);
        EXPECT_EQ(step(), DLG_STEP_CCR_LEARN);
        EXPECT_EQ(mode(), DLG_MODE_REEL_CCR);
    }
    // The ignored keys included ENTER, which would have sent a second request if the waiting step
    // had handled it.
    EXPECT_TRUE(sent_200a().empty());
}

// The dialog still opens without the switcher; the refusal comes at ENTER, which stays on the
// learn step instead of waiting for an answer that cannot come.
TEST_F(ReelColourCorrection, LearnRefusedWithoutTheSwitcher)
{
    possible(false);
    open_ccr(LOGID_P1, 0);
    (void)pips();
    ccr_key(DMK_ENTER);
    EXPECT_TRUE(sent_200a().empty());
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_LRN);
    EXPECT_EQ(shown_err(), 53);
    EXPECT_EQ(shown_err_text(), "CANNOT READ DATA");
}

// The answer carries no reel name. The "0001" stored with the settings comes from the source the
// dialog was opened on.
TEST_F(ReelColourCorrection, GoodAnswerStoresReelAndSettings)
{
    open_ccr(LOGID_P1, 0);
    ccr_key(DMK_ENTER);
    (void)pips();
    answer(good_answer(0));
    EXPECT_FALSE(pfk_dtb.busy);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    EXPECT_EQ(shown_err(), 0);
    EXPECT_EQ(dm_chk_ccr_valid(dm(), 0), 1);
    EXPECT_EQ(ccr_reel(0), "0001");
    Bytes want = settings(0x11, 0x5A);
    EXPECT_EQ(ccr_ctl(0), want);
    EXPECT_EQ(mark_beeps(), 1);
}

// A reel is held by one channel: learning CCR1 for 0001 drops CCR2's 0001.
TEST_F(ReelColourCorrection, LearningMovesTheReelToTheChannel)
{
    hold(1, "0001", 0x44);
    open_ccr(LOGID_P1, 0);
    ccr_key(DMK_ENTER);
    answer(good_answer(0));
    EXPECT_EQ(dm_chk_ccr_valid(dm(), 0), 1);
    EXPECT_EQ(ccr_reel(0), "0001");
    // CCR2 loses its data although the answer named channel 0, which keeps a reel from having two
    // sets of settings.
    EXPECT_EQ(dm_chk_ccr_valid(dm(), 1), 0);
}

struct BadAnswerRow {
    const char *what;
    // The bytes from the channel on, as answer() takes them.
    Bytes after_subcode;
};

// Every bad answer: back to the learn step with "CANNOT READ DATA", the DM
// untouched, playback resumed, nothing read past the message.
TEST_F(ReelColourCorrection, BadAnswersLeaveTheDmAlone)
{
    // This message has the right channel and the full length, so the zero at the start of the
    // settings is the one reason to refuse it.
    Bytes no_data = {0x00};
    const Bytes zero = settings(0x00, 0x77);
    no_data.insert(no_data.end(), zero.begin(), zero.end());
    // One byte less and one byte more than a good answer show that the length must match exactly.
    Bytes short_one = good_answer(0);
    short_one.pop_back();
    Bytes long_one = good_answer(0);
    long_one.push_back(0x01);
    const BadAnswerRow rows[] = {
        {"first settings byte 0 (289 bytes)", no_data},
        {"other channel", good_answer(1)},
        {"channel out of range", good_answer(7)},
        {"288 bytes", short_one},
        {"290 bytes", long_one},
        {"channel byte only", {0x00}},
        {"nothing after the sub-code", {}},
    };
    // CCR2 holds another reel's data, so an answer for channel 1 that was wrongly stored would
    // change the DM and be noticed.
    hold(1, "0009", 0x66);
    for (const BadAnswerRow &r : rows) {
        SCOPED_TRACE(r.what);
        open_ccr(LOGID_P1, 0);
        ccr_key(DMK_ENTER);
        // Without a waiting learn the answer would be dropped as late, and the DM check below
        // would pass for the wrong reason.
        ASSERT_EQ(step(), DLG_STEP_CCR_LEARN);
        const auto before = dm_copy();
        answer(r.after_subcode);
        EXPECT_FALSE(pfk_dtb.busy);
        EXPECT_EQ(step(), DLG_STEP_REEL_CCR_LRN);
        EXPECT_EQ(shown_err_text(), "CANNOT READ DATA");
        EXPECT_TRUE(same_dm(before.get()));
    }
}

// The answer must release pfk_dtb.busy even when no dialog wants the data; otherwise key playback
// would stay stopped after the operator left the dialog.
TEST_F(ReelColourCorrection, LateAnswerIsIgnoredButResumesPlayback)
{
    open_ccr(LOGID_P1, 0);
    ccr_key(DMK_ENTER);
    keycode_dmmod_reel_CR(); // the dialog went away
    keycode_set_dlg_mode(DLG_MODE_REEL);
    const auto before = dm_copy();
    answer(good_answer(0));
    EXPECT_FALSE(pfk_dtb.busy);
    EXPECT_EQ(mode(), DLG_MODE_REEL);
    EXPECT_TRUE(same_dm(before.get()));
}

TEST_F(ReelColourCorrection, RecallSendsTheHeldSettings)
{
    hold(0, "0001", 0x5C);
    open_ccr(LOGID_P1, 0);
    ASSERT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    ccr_key(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_RCL);
    // Not possible: nothing sent, the step stays.
    possible(false);
    (void)pips();
    ccr_key(DMK_ENTER);
    EXPECT_TRUE(sent_200a().empty());
    // Staying on the recall step lets the same ENTER work as soon as the switcher is available, as
    // the next press shows.
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_RCL);
    possible(true);
    ccr_key(DMK_ENTER);
    // A recall has the same layout as a learn answer: 0x80, 0x01, the channel, then the whole
    // settings block.
    Bytes want = {0x80, 0x01, 0x00};
    const Bytes s = settings(0x22, 0x5C);
    want.insert(want.end(), s.begin(), s.end());
    EXPECT_EQ(sent_200a(), (std::vector<Bytes>{want}));
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
}

TEST_F(ReelColourCorrection, ClearDropsTheChannel)
{
    hold(0, "0001", 0x5C);
    open_ccr(LOGID_P1, 0);
    ccr_key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_CLR);
    ccr_key(DMK_ENTER);
    EXPECT_EQ(dm_chk_ccr_valid(dm(), 0), 0);
    // After a clear the dialog returns to the function step, not to the learn step that opening an
    // empty channel would give.
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    // Without data for the reel RECALL and CLEAR are refused; LEARN is not.
    ccr_key(DMK_F1);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    ccr_key(DMK_F3);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_SEL);
    ccr_key(DMK_F2);
    EXPECT_EQ(step(), DLG_STEP_REEL_CCR_LRN);
}

// P2 is used because it is not the first source: position 2 and the name "0002" on the pad line
// prove that the source was carried back, not reset. The half-typed "12" must be dropped so it
// does not end up in the reel name.
TEST_F(ReelColourCorrection, RetGoesBackToTheReelDialogOnTheSameSource)
{
    open_ccr(kP2, 0);
    pad_typed("12");
    ccr_key(DMK_RET);
    EXPECT_EQ(mode(), DLG_MODE_REEL);
    EXPECT_EQ(step(), DLG_STEP_REEL_NAME);
    EXPECT_EQ(func_row(), UINT(DISP_FUNC_KEY_REEL_NAME));
    EXPECT_EQ(keycode_dmmod_reel_get_page(), 0);
    EXPECT_EQ(keycode_dmmod_reel_get_position(), 2);
    EXPECT_EQ(scrpad_get_cur_scrdata()->cnt, 0);
    char pad_line[90] = {};
    txtpad_get_data(0, pad_line);
    EXPECT_EQ(std::string(pad_line, strnlen(pad_line, 7)), "0002");
}

} // namespace
