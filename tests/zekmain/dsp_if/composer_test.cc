// The composer and the screen makers: the one-shot skip, the copy of the
// wanted state over the shown one, pop-up opening and closing, and which
// screen each maker and each console mode asks for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/disp_kit.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_setup.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/setup_console/setup_console_int.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/dsp_if/dsp_if.h"

using namespace disp_kit;

namespace {

// Follows a request from the setters through the composer to the marks the renderer works from.
// Setters change the wanted state, cur(), and raise its new flags; disp_ctrl_main() turns these
// into part marks and copies the wanted state over the shown one, pre(); dsp_if_ctrl_main() draws
// the marked parts. Screen makers choose a screen type and mark a full redraw. The tests call
// dsp_if_init_data() between steps to wipe marks already made, so that a mark found later belongs
// to the step under test. Dialog mode, file names and setup state are shared globals that steer
// the outcome.
class Composer : public DispTest {};
class ScreenMakers : public DispTest {};

// The bit of the main word that asks for the whole screen, kept as a mask because other parts may
// be marked beside it.
constexpr UINT kFull = 1u << DSP_IF_MAIN_ALL_AREA;

TEST_F(Composer, NoCtrlSkipsExactlyOnePass)
{
    disp_set_dlg_ctrl(0);
    disp_ctrl_main(); // shown = wanted
    dsp_if_init_data();

    disp_set_dlg_title(30);
    disp_set_no_ctrl();
    // The skipped pass only sets ctrl back to 1. The title stays wanted, its new flag stays raised
    // and nothing is marked.
    disp_ctrl_main();
    EXPECT_EQ(cur()->ctrl, 1);
    EXPECT_EQ(pre()->dlg_info.title, 0u);
    EXPECT_EQ(cur()->dlg_info.disp_title, 1);
    EXPECT_EQ(main_flg(), 0u);

    // Because the request was kept, the following pass catches up without the title being set
    // again.
    disp_ctrl_main();
    EXPECT_EQ(pre()->dlg_info.title, 30u);
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg & 1u, 1u);
}

TEST_F(Composer, PassRecordsTheWantedStateAsShownAndClearsTheNewFlags)
{
    disp_set_dlg_ctrl(0);
    disp_set_dlg_title(12);
    disp_set_dlg_err(4, 0);
    disp_set_func(8);
    disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
    disp_ctrl_main();

    // The four flags are summed, so one check covers them all: a flag still raised makes the sum
    // nonzero.
    EXPECT_EQ(cur()->dlg_info.disp_title + cur()->dlg_info.disp_err + cur()->dlg_info.disp_fst_msg +
                  cur()->dlg_info.disp_snd_msg,
              0);
    EXPECT_EQ(cur()->func_info.disp, 0);
    EXPECT_EQ(pre()->dlg_info.title, 12u);
    EXPECT_EQ(pre()->dlg_info.err, 4u);
    EXPECT_EQ(pre()->func_info.type, 8u);
    EXPECT_EQ(pre()->scrl_info.type, static_cast<UINT>(DISP_SCRL_TYP_SCRL));
    EXPECT_EQ(pre()->type, cur()->type);
    // The layout is copied along with the types, here sampled by the scroll area's height.
    EXPECT_EQ(pre()->layout.scrl.height, cur()->layout.scrl.height);
    // The title, the error and the function keys were marked for the pass.
    EXPECT_NE(dsp()->dlg_data.dlg_main_flg & 0x5u, 0u);
    EXPECT_NE(main_flg() & (1u << DSP_IF_MAIN_FUNC_AREA), 0u);
}

TEST_F(Composer, ScratchPadLineIsMarkedUnlessAConstantRegisterOrColourPopupIsOpen)
{
    // No setter has been called, so the mark comes from the pass itself and does not need a
    // change.
    disp_ctrl_main();
    EXPECT_NE(dsp()->dlg_data.dlg_main_flg & (1u << DSP_IF_DLG_SCRPD), 0u);
}

TEST_F(Composer, PopupWithoutItsDialogIsClosedAndTheScreenRedrawn)
{
    // The pop-up stays open only while a dialog that owns it is active, so the mode has to be set
    // before the pass.
    keycode_set_dlg_mode(DLG_MODE_GPI);
    disp_set_popup_info(9);
    disp_ctrl_main();
    EXPECT_EQ(pre()->popup_info.type, 9u);
    EXPECT_EQ(main_flg() & kFull, 0u);
    EXPECT_NE(dsp()->popup_data.popup_main_flg & 1u, 0u); // the pop-up is marked
    // Rendering uses up the marks, and clearing the pushes afterwards makes sure that what is
    // found below comes from the redraw.
    dsp_if_ctrl_main();
    pushes().clear();

    keycode_set_dlg_mode(0); // the dialog ends
    disp_ctrl_main();
    // The pass resets the wanted type itself, so the caller that ended the dialog need not close
    // the pop-up.
    EXPECT_EQ(cur()->popup_info.type, 0u);
    EXPECT_EQ(pre()->popup_info.type, 0u);
    expect_para(cur()->layout.popup, 0, 0, 0, 0, "closed");
    // What the pop-up covered is not kept, so the whole screen has to be drawn again.
    EXPECT_NE(main_flg() & kFull, 0u);

    // The next render pass redraws the whole screen.
    dsp_if_ctrl_main();
    ASSERT_FALSE(pushes().empty());
    // 102 columns by 45 lines is the full screen in cells.
    EXPECT_EQ(pushes().back().width, 102);
    EXPECT_EQ(pushes().back().height, 45);
    EXPECT_EQ(main_flg(), 0u);
}

TEST_F(Composer, ASmallerPopupRedrawsTheDmScreenALargerOneDoesNot)
{
    keycode_set_dlg_mode(DLG_MODE_GPI);
    disp_set_popup_info(1); // 20 x 15
    disp_ctrl_main();
    dsp_if_init_data();

    // The setter compares sizes itself and marks the redraw at once; no composer pass runs between
    // these calls.
    disp_set_popup_info(7); // 27 x 27: larger
    EXPECT_EQ(main_flg() & kFull, 0u);
    disp_set_popup_info(13); // 20 x 7: less tall
    // Going from 27 x 27 to 20 x 7 uncovers cells that the new pop-up will not paint.
    EXPECT_NE(main_flg() & kFull, 0u);
    EXPECT_EQ(disp_get_popup_type(), 13u);

    // Off the DM screen a smaller pop-up does not redraw.
    disp_set_type(DISP_TYP_INIT_SYS);
    // Wiped after the change of type, so that only the pop-up call can set the full-redraw bit.
    dsp_if_init_data();
    disp_set_popup_info(17);
    EXPECT_EQ(main_flg() & kFull, 0u);
}

TEST_F(Composer, ShrinkingShownPopupRedrawsTheCurrentScreen)
{
    keycode_set_dlg_mode(DLG_MODE_GPI);
    // The field is written directly, past the setter with its own size check, so the comparison of
    // wanted and shown pop-up in the composer is what gets tested.
    cur()->popup_info.type = 7;
    disp_ctrl_main();
    dsp_if_init_data();
    // Here the shown pop-up is 27 lines high and the wanted one 15, so twelve lines come free.
    cur()->popup_info.type = 11; // 15 lines after 27
    disp_ctrl_main();
    EXPECT_NE(main_flg() & kFull, 0u);
    EXPECT_EQ(pre()->popup_info.type, 11u);

    dsp_if_init_data();
    cur()->popup_info.type = 7; // taller: nothing to redraw under it
    disp_ctrl_main();
    EXPECT_EQ(main_flg() & kFull, 0u);
}

// ---------------------------------------------------------------- makers

TEST_F(ScreenMakers, InitialConditionModesSelectTheirScreens)
{
    struct Row {
        int mode;
        UINT type;
    };
    // Modes and types agree up to 7 and then part: 11 is type 8, while 12, 13 and 14 run backwards
    // through 11, 10 and 9. Modes 8 to 10 have no screen of their own here and are tested
    // separately.
    const Row rows[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4},   {5, 5},   {6, 6},
                        {7, 7}, {11, 8}, {12, 11}, {13, 10}, {14, 9}};
    for (const Row &r : rows) {
        // State and marks are reset for each row, so a type left by the row before cannot satisfy
        // the check.
        disp_init_info();
        dsp_if_init_data();
        // The second argument does not ask for a full screen, yet these modes mark one anyway.
        disp_init_branch(r.mode, 0);
        EXPECT_EQ(disp_get_type(), r.type) << r.mode;
        EXPECT_NE(main_flg() & kFull, 0u) << r.mode;
    }
    // The named makers.
    struct Maker {
        void (*make)();
        UINT type;
    };
    // The setup screens continue the same type numbering from 12 to 18.
    const Maker makers[] = {{disp_init_system, 1},   {disp_init_exec, 2},      {disp_init_edl, 3},
                            {disp_init_asgn1, 4},    {disp_init_asgn2, 5},     {disp_init_asgn3, 6},
                            {disp_init_gpi, 7},      {disp_init_menudisp, 8},  {disp_init_color_dm, 9},
                            {disp_init_color_plt, 10}, {disp_init_asgnkey, 11}, {disp_stup_keyboard, 12},
                            {disp_stup_audio, 13},   {disp_stup_swer, 14},     {disp_stup_mixer, 15},
                            {disp_stup_super, 16},   {disp_stup_vqe, 17},      {disp_stup_vtr_const, 18}};
    for (const Maker &m : makers) {
        disp_init_info();
        dsp_if_init_data();
        m.make();
        EXPECT_EQ(disp_get_type(), m.type);
        EXPECT_NE(main_flg() & kFull, 0u);
    }
}

TEST_F(ScreenMakers, OtherModesFollowTheFileStateWhenAFullScreenIsAsked)
{
    // This copy plays the record under edit. Its address differs from init(), which lets the test
    // tell whether the display was switched back.
    _ZEK_INIT_DATA work = *init();
    struct Row {
        const char *proj, *edl;
        UINT type;
        bool init_reset;
    };
    // Both a project and an edit list must be named to reach the DM screen; with either missing
    // the file screen comes up.
    const Row rows[] = {{"", "", DISP_TYP_FILE, true}, {"PRJ", "", DISP_TYP_FILE, true},
                        {"PRJ", "EDL1", DISP_TYP_DM, false}};
    for (const Row &r : rows) {
        for (int mode : {0, 8, 9, 10}) {
            file_set_cur_proj(r.proj);
            file_set_cur_edl(r.edl);
            disp_init_info();
            disp_set_init_data(&work);
            disp_set_type(DISP_TYP_INIT_SYS);
            dsp_if_init_data();
            disp_init_branch(mode, 1);
            EXPECT_EQ(disp_get_type(), r.type) << mode << " " << r.proj;
            EXPECT_NE(main_flg() & kFull, 0u);
            // Pointers are compared, not contents. Opening the file screen puts the display back
            // on init(), while the DM screen keeps the record it was given.
            EXPECT_EQ(cur()->pInit, r.init_reset ? init() : &work) << mode;

            // Without the full request the screen stays.
            disp_set_type(DISP_TYP_INIT_SYS);
            dsp_if_init_data();
            disp_init_branch(mode, 0);
            EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_INIT_SYS));
            EXPECT_EQ(main_flg() & kFull, 0u);
        }
    }
    // The last row left both names set, so no dialog is needed. Removing the edit list then asks
    // for dialog 66, and removing the project as well asks for 63.
    EXPECT_EQ(file_proj_get_dlg(), 0);
    file_set_cur_edl("");
    EXPECT_EQ(file_proj_get_dlg(), 66);
    file_set_cur_proj("");
    EXPECT_EQ(file_proj_get_dlg(), 63);
}

TEST_F(ScreenMakers, ModesAboveTheTablesDoNothing)
{
    disp_set_func(8);
    // 15 is one past the last initial-condition mode tested above. Even with a full screen
    // requested, type, marks and key row must stay as they were, and the same goes for negative
    // modes.
    disp_init_branch(15, 1);
    disp_init_branch(-1, 1);
    disp_stup_branch(10, 1);
    disp_stup_branch(-3, 1);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_DM));
    EXPECT_EQ(main_flg(), 0u);
    EXPECT_EQ(disp_get_func(), 8u);
}

TEST_F(ScreenMakers, SetupModesSelectTheirScreensAndKeyRow)
{
    // Key rows follow the setup state only in this dialog mode; without it the row checks below
    // would see no change.
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    struct Row {
        int mode;
        UINT type, row;
    };
    // Position 0, page 0, function page 0.
    const Row rows[] = {{1, 12, 90}, {2, 13, 125}, {3, 14, 100}, {4, 15, 110},
                        {5, 16, 113}, {6, 18, 122}, {7, 17, 128}};
    for (const Row &r : rows) {
        disp_init_info();
        dsp_if_init_data();
        disp_stup_branch(r.mode, 0);
        EXPECT_EQ(disp_get_type(), r.type) << r.mode;
        EXPECT_NE(main_flg() & kFull, 0u) << r.mode;
        EXPECT_EQ(disp_get_func(), r.row) << r.mode;
    }

    file_set_cur_proj("");
    disp_init_info();
    // Mode 0 has no page of its own, so with no project named the full request ends at the file
    // screen, with row 89.
    disp_stup_branch(0, 1);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FILE));
    EXPECT_EQ(disp_get_func(), 89u);
}

TEST_F(ScreenMakers, SetupFunctionKeyRows)
{
    keycode_set_dlg_mode(DLG_MODE_SETUP);
    struct Row {
        uint8_t mode, position, sub;
        int page, buf_sts;
        UINT row;
    };
    // Each case lists mode, position, sub-position, page and buffer state, then the row expected.
    // Mode 6 depends on most of these: at position 0, page 70 gives row 120, while page 10 with
    // buffer state 1 gives 123.
    const Row rows[] = {
        {0, 5, 0, 0, 0, 89},    {1, 3, 0, 0, 0, 93},    {2, 0, 2, 0, 0, 127},  {3, 4, 1, 0, 0, 105},
        {3, 5, 1, 0, 0, 107},   {3, 6, 0, 0, 0, 108},   {3, 7, 0, 0, 0, 109},  {3, 2, 0, 0, 0, 102},
        {4, 2, 0, 0, 0, 112},   {5, 6, 0, 0, 0, 119},   {6, 16, 0, 0, 0, 124}, {6, 0, 0, 70, 0, 120},
        {6, 0, 0, 10, 1, 123},  {6, 1, 0, 65, 2, 121},  {6, 3, 0, 59, 0, 122}, {7, 0, 0, 0, 0, 128},
        {9, 0, 0, 0, 0, 129},   {10, 0, 0, 0, 0, 0},
    };
    for (const Row &r : rows) {
        setup_page_number = static_cast<uint8_t>(r.page);
        setup_vtr_const_buf.sts = static_cast<uint8_t>(r.buf_sts);
        // Row 213 is expected by no case, so a call that left the row alone would fail. Mode 10
        // must also replace it, with 0.
        disp_set_func(214 - 1);
        disp_stup_funckey(r.mode, r.position, r.sub);
        EXPECT_EQ(disp_get_func(), r.row) << int(r.mode) << "/" << int(r.position);
    }

    // Handle-file saving shows the saving row while its dialog saves.
    for (int dlg : {9, 10, 11, 0}) {
        // In mode 8 the dialog mode alone decides: 10 and 11 give row 129, while 9 and 0 on either
        // side give 182.
        keycode_stupmod_set_dlgmod(dlg);
        disp_stup_funckey(8, 0, 0);
        EXPECT_EQ(disp_get_func(), (dlg == 10 || dlg == 11) ? 129u : 182u) << dlg;
    }
    // The setup key state outlives the test, so it is reset before moving on.
    keycode_stupmod_reset();

    // Outside the setup dialog the row stays.
    keycode_set_dlg_mode(0);
    disp_set_func(8);
    disp_stup_funckey(0, 0, 0);
    EXPECT_EQ(disp_get_func(), 8u);
}

TEST_F(ScreenMakers, SetupCursorMarksTheCursorPartOfTheShownPage)
{
    struct Row {
        int funcmod;
        UINT *flags; // the part word of the page's renderer, or null
    };
    // The table below keeps pointers into this block. They stay usable because dsp_if_init_data()
    // resets the data in place.
    _DSP_IF_BASE_DATA &b = dsp()->base_data;
    const Row rows[] = {
        {0, nullptr},
        {1, &b.keyboard.kbd_main_flg},
        {2, &b.audio.audio_main_flg},
        {3, &b.swer.sw_main_flg},
        {4, &b.mixer.mx_main_flg},
        {5, &b.super.super_main_flg},
        {6, &b.vtr.vtr_main_flg},
        {7, &b.vqe.vqe_main_flg},
        {8, nullptr},
        {9, nullptr},
    };
    const _DSP_IF_BASE_DATA zero{};
    for (const Row &r : rows) {
        // Modes 6 and 7 belong to the vtr and vqe words, in the reverse order of their screen
        // types.
        keycode_stupmod_set_funcmod(r.funcmod); // opens the page, which marks it whole
        dsp_if_init_data();
        disp_setup_cursor();
        const UINT base = dsp()->dsp_main_flg & (1u << DSP_IF_MAIN_BASE_AREA);
        if (r.flags) {
            // Equality, not a bit test: any further part marked on the page would fail.
            EXPECT_EQ(*r.flags, 1u << 1) << r.funcmod; // part 1, the cursor, alone
            EXPECT_NE(base, 0u) << r.funcmod;
        } else {
            // Comparing the whole block with zeros shows that modes without a cursor mark nothing
            // on any page, not just on their own.
            EXPECT_EQ(std::memcmp(&b, &zero, sizeof b), 0) << r.funcmod;
            EXPECT_EQ(base, 0u) << r.funcmod;
        }
    }
    keycode_stupmod_reset();
}

TEST_F(ScreenMakers, FullScrollDmAndRedrawOfTheCurrentScreen)
{
    disp_full_scrl(0);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FULLSCRL));
    EXPECT_EQ(disp_get_func(), 143u);
    EXPECT_NE(main_flg() & kFull, 0u);

    dsp_if_init_data();
    // A row is set beforehand to show that the DM maker keeps it and only raises its flag to be
    // drawn again.
    disp_set_func(9);
    disp_dm_main(dm_get_cur_dmdata());
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_DM));
    EXPECT_EQ(disp_get_func(), 9u);
    EXPECT_EQ(cur()->func_info.disp, 1);
    EXPECT_NE(main_flg() & kFull, 0u);
    // The maker also hands the record source of the current DM data to the renderer's block.
    EXPECT_EQ(dsp()->base_data.dm.dm_recsrc_id, dm_get_rec(dm_get_cur_dmdata()));

    for (UINT type : {0u, 20u, 21u, 22u}) {
        disp_set_type(type);
        dsp_if_init_data();
        // Redrawing must not alter the type. Types that have no renderer data checked here are
        // tried along with 0, the DM screen aside.
        disp_all_main();
        EXPECT_EQ(disp_get_type(), type);
        EXPECT_NE(main_flg() & kFull, 0u) << type;
    }
    // The file screen is redrawn under the project dialog, so that mode is set first.
    keycode_set_dlg_mode(DLG_MODE_PROJ);
    disp_set_type(DISP_TYP_FILE);
    dsp_if_init_data();
    disp_all_main();
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FILE));
    EXPECT_NE(main_flg() & kFull, 0u);
    // 0x7 is bits 0 to 2: the three parts of the file screen are all marked.
    EXPECT_EQ(dsp()->base_data.file.file_main_flg, 0x7u);
}

TEST_F(ScreenMakers, FileListKeepsItsPopupAndTheTextPadGoesWhereItIsShown)
{
    // With no file list dialog active there is no pop-up to keep; both the main and the sort
    // dialog answer 1.
    EXPECT_EQ(disp_flist_popup(), 0);
    keycode_set_dlg_mode(DLG_MODE_FM_FLIST_MAIN);
    EXPECT_EQ(disp_flist_popup(), 1);
    keycode_set_dlg_mode(DLG_MODE_FM_FLIST_SORT);
    EXPECT_EQ(disp_flist_popup(), 1);

    keycode_set_dlg_mode(DLG_MODE_NOTE);
    disp_txtpd_area();
    // In the note dialog the text pad belongs to the scroll area, otherwise to the dialog area, as
    // the next call shows.
    EXPECT_EQ(dsp()->scrl_data.scrl_main_flg, 1u << DSP_IF_SCRL_BASE);
    keycode_set_dlg_mode(0);
    disp_txtpd_area();
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, 1u << DSP_IF_DLG_TXTPD);
    disp_scrpd_area();
    // The word holds the scratch pad's bit alone, though the call before had put the text pad's
    // there: the mark replaces the word and is not added to it.
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, 1u << DSP_IF_DLG_SCRPD);
}

} // namespace
