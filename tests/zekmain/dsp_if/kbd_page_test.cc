// KEYBOARD SETTING page of the system setup: labels, value texts of the
// setup console's work copy, the changed colour against the record in force,
// the cursor and codes without a text.
#include <gtest/gtest.h>

#include "tests/zekmain/dsp_if/set_screen_kit.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dsp_if/dsp_if_kbd.h"
#include "zekmain/setup_console/setup_console.h"

using namespace set_screen_kit;

namespace {

// The setup console's work copy, the record in force and the setting position outlive a case, so
// each case starts with both records equal and the position at 0, and all three are put back
// afterwards. With equal records a value text is expected in the normal colour until a case makes
// them differ.
class KeyboardPage : public SetScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_KEYBOAD; }
    void SetUp() override
    {
        // The base fixture is set up before anything is saved and torn down after everything is
        // restored.
        SetScreenTest::SetUp();
        saved_cur_ = *zek_setup_get_cur_setup_data();
        saved_work_ = *work();
        saved_pos_ = keycode_stupmod_get_setup_position();
        *work() = *zek_setup_get_cur_setup_data();
        keycode_stupmod_set_setup_position(0);
    }
    void TearDown() override
    {
        *zek_setup_get_cur_setup_data() = saved_cur_;
        *work() = saved_work_;
        keycode_stupmod_set_setup_position(saved_pos_);
        SetScreenTest::TearDown();
    }
    static _ZEK_SETUP_DATA *work() { return keycode_stupmod_get_work_stup_data(); }
    static _ZEK_SETUP_DATA *cur() { return zek_setup_get_cur_setup_data(); }
    void full()
    {
        // This path calls the page's full draw directly, without a trigger or a pass. The clear
        // removes the texts of an earlier draw, which matters where one case draws the page many
        // times.
        clear_screen(kBg);
        dsp_if_all_kbd_main(dsp_if_get_data());
    }
    void part(UINT n)
    {
        // The trigger only flags the part; the drawing happens in the pass that follows.
        dsp_if_kbd_trg(n);
        dsp_if_ctrl_main();
    }
    _ZEK_SETUP_DATA saved_cur_{}, saved_work_{};
    int saved_pos_ = 0;
};

TEST_F(KeyboardPage, TitleAndLabels)
{
    full();
    EXPECT_TRUE(text_at(0, 0, "== SYSTEM SETUP ==", 0, kFg, kBg));
    EXPECT_TRUE(text_at(2, 3, "KEYBOARD SETTING", 0, kFg, kBg));
    const char *labels[] = {"1. MARK BEEP",           "2. COMPLETION BEEP", "3. ERROR BEEP",
                            "4. JOG DIAL RESPONSE",   "5. DIAL DIRECT CONTROL", "6. SELECT R1 AFTER",
                            "7. SELECT CUT SOURCE"};
    for (int i = 0; i < 7; i++)
        EXPECT_TRUE(text_at(4 + 2 * i, 5, labels[i], 0, kFg, kBg)) << labels[i];
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
}

TEST_F(KeyboardPage, ValueTexts)
{
    struct Row {
        void (*set)(_ZEK_SETUP_DATA *, int);
        // The texts are indexed by the stored value, 0 to 3. An empty text means that the value
        // has none, so the field must be blank.
        int line, width;
        const char *texts[4];
    } rows[] = {
        {zek_setup_set_mark_beep, 4, 4, {"OFF", "ON*", "ON*", "ON*"}},
        {zek_setup_set_comp_beep, 6, 4, {"OFF", "ON*", "ON*", "ON*"}},
        {zek_setup_set_error_beep, 8, 4, {"OFF", "ON*", "ON*", "ON*"}},
        {zek_setup_set_jog_dial_response, 10, 4, {"LOW*", "MID", "HIGH", ""}},
        {zek_setup_set_dial_direct_cont, 12, 4, {"OFF*", "ON", "ON", "ON"}},
        {zek_setup_set_select_r1_after, 14, 9, {"SRC ONLY*", "ANY KEY", "ANY KEY", "ANY KEY"}},
        {zek_setup_set_select_cut_src, 16, 7, {"NORMAL*", "DIALOG", "", ""}},
    };
    for (const Row &r : rows)
        for (int v = 0; v < 4; v++) {
            // Both records get the value, so the text stays in kFg and the changed colour cannot
            // come in.
            r.set(work(), v);
            r.set(cur(), v);
            full();
            EXPECT_TRUE(text_at(r.line, 41, r.texts[v], 0, kFg, kBg, r.width)) << r.line << " " << v;
        }
}

TEST_F(KeyboardPage, JogResponseWithoutTextIsClearedAndFlushed)
{
    full();
    zek_setup_set_jog_dial_response(work(), 3);
    // The full draw may have left a flush rectangle; dropping it ensures that the one checked
    // below comes from the jog part alone.
    dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA)->flsh = 0;
    UINT mask = 0;
    DISP_LAYOUT_COL l;
    dsp_if_set_layout(&l);
    dsp_if_kbd_jog(&mask, &l, DSP_SET_MODE_PART);
    EXPECT_TRUE(blank_at(10, 41, 4, kBg));
    const _DSP_IF_FLSH_DATA f = flushed();
    EXPECT_TRUE(f.flsh);
    EXPECT_EQ(f.line, 10u);
    EXPECT_EQ(f.col, 41u);
    EXPECT_EQ(f.width, 4u);
}

TEST_F(KeyboardPage, ChangedMarkBeepAndStore)
{
    zek_setup_set_mark_beep(work(), 1);
    zek_setup_set_mark_beep(cur(), 1);
    full();
    EXPECT_TRUE(text_at(4, 41, "ON*", 0, kFg, kBg));
    zek_setup_set_mark_beep(work(), 0);
    // Taken after the work copy changed but before the pass, so the comparison shows that only the
    // four value cells were repainted.
    const Pixels before = grab_all();
    part(DSP_IF_KBD_MARK);
    EXPECT_TRUE(text_at(4, 41, "OFF", 0, kChg, kBg, 4));
    EXPECT_TRUE(unchanged_outside(before, 4, 41, 4, 1));
    *cur() = *work();
    // Storing draws nothing by itself. The part is triggered again, and the same OFF turns from
    // kChg to kFg because the records now agree.
    part(DSP_IF_KBD_MARK);
    EXPECT_TRUE(text_at(4, 41, "OFF", 0, kFg, kBg, 4));
}

TEST_F(KeyboardPage, CursorLastPositionAndBeyond)
{
    full();
    keycode_stupmod_set_setup_position(6);
    part(DSP_IF_KBD_CURSOR);
    EXPECT_TRUE(blank_at(4, 3, 1, kBg));
    EXPECT_TRUE(text_at(16, 3, "x", 2, kFg, kBg));
    keycode_stupmod_set_setup_position(7);
    const Pixels before = grab_all();
    part(DSP_IF_KBD_CURSOR);
    EXPECT_TRUE(grab_all() == before);
}

} // namespace
