// Background fills of a full redraw, read back from the surface, and the
// small forms of the screens built later.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "tests/zekmain/support/disp_kit.h"
#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/pgmpf_console/pgmpf.h"

using namespace disp_kit;

namespace {

// The display state of DispTest on an open 32-bit surface with a small font
// of the test's own; the layer is closed again after each case.
class FillTest : public DispTest {
protected:
    void SetUp() override
    {
        DispTest::SetUp();
        static egl_kit::FontFiles files;
        static bool written = false;
        if (!written) {
            egl_kit::TinyFont(17, 10).put(files);
            written = true;
        }
        ASSERT_EQ(egl_kit::open_dummy(files.dir()), 0);
        pushes().clear(); // opening the layer pushes the whole screen

    }
    void TearDown() override
    {
        EGL_Quit();
        DispTest::TearDown();
    }
    // The colour at the middle of a cell.
    static uint32_t cell(int line, int column) { return egl_kit::pixel(2 + column * 10 + 5, 2 + line * 17 + 8); }
};

class Fill : public FillTest {};
class LeastScreens : public FillTest {
protected:
    void SetUp() override
    {
        FillTest::SetUp();
        pgmpf_ctrl_reset(); // the PF-key screen shows the settings in force
    }
};

TEST_F(Fill, DmScreenAreasTakeTheirOwnBackgrounds)
{
    dsp_if_all_fill(DISP_TYP_DM);
    struct Row {
        int line, column;
        UINT colour;
    };
    const Row rows[] = {
        {0, 0, rgb(bk::Edit)},     {9, 101, rgb(bk::Edit)},  {10, 0, rgb(bk::SrcId)},   {20, 14, rgb(bk::SrcId)},
        {15, 15, rgb(bk::SrcPos)}, {15, 27, rgb(bk::SrcPos)}, {15, 28, rgb(bk::SrcStat)}, {15, 34, rgb(bk::SrcTc)},
        {15, 88, rgb(bk::SrcTc)},  {15, 89, rgb(bk::SrcName)}, {15, 99, rgb(bk::SrcFcm)}, {20, 101, rgb(bk::SrcFcm)},
        {21, 50, rgb(bk::Dlg)},    {23, 0, rgb(bk::Dlg)},     {24, 50, rgb(bk::Scrl)},  {42, 101, rgb(bk::Scrl)},
        {43, 0, rgb(bk::Func)},    {44, 101, rgb(bk::Func)},
    };
    for (const Row &r : rows)
        EXPECT_EQ(cell(r.line, r.column), r.colour) << r.line << "," << r.column;
    // The margins take the colours of the areas next to them.
    EXPECT_EQ(egl_kit::pixel(0, 0), rgb(bk::Edit));
    EXPECT_EQ(egl_kit::pixel(1023, 767), rgb(bk::Func));
    EXPECT_TRUE(pushes().empty()); // fills never update the display
}

TEST_F(Fill, ReducedScrollAreaStillHasItsTwoLinesFilled)
{
    keycode_set_bkgd_dlg_mode('P');
    disp_init_info();
    ASSERT_EQ(disp_get_scrl_layout()->height, 17u);
    dsp_if_all_fill(DISP_TYP_DM);
    EXPECT_EQ(cell(41, 10), rgb(bk::Scrl));
    EXPECT_EQ(cell(42, 10), rgb(bk::Scrl));
    EXPECT_EQ(cell(43, 10), rgb(bk::Func));
}

TEST_F(Fill, ColourPreviewFullScrollAndSettingScreens)
{
    disp_set_type(DISP_TYP_INIT_COLOR_DM);
    dsp_if_all_fill(DISP_TYP_INIT_COLOR_DM);
    EXPECT_EQ(cell(28, 50), rgb(bk::SrcTc));
    EXPECT_EQ(cell(29, 50), rgb(bk::Dlg));
    EXPECT_EQ(cell(32, 50), rgb(bk::Scrl));

    disp_set_type(DISP_TYP_FULLSCRL);
    dsp_if_all_fill(DISP_TYP_FULLSCRL);
    EXPECT_EQ(cell(0, 50), rgb(bk::Scrl));
    EXPECT_EQ(cell(1, 50), rgb(bk::Scrl));
    EXPECT_EQ(cell(38, 50), rgb(bk::Scrl));
    EXPECT_EQ(cell(39, 50), rgb(bk::Dlg)); // the empty line above the dialog
    EXPECT_EQ(cell(42, 50), rgb(bk::Dlg));
    EXPECT_EQ(cell(43, 50), rgb(bk::Func));

    for (UINT type : {1u, 12u, 19u, 20u, 22u}) {
        disp_set_type(type);
        dsp_if_all_fill(type);
        EXPECT_EQ(cell(0, 0), rgb(set::Bkgd)) << type;
        EXPECT_EQ(cell(41, 40), rgb(set::Bkgd)) << type;
        EXPECT_EQ(cell(44, 101), rgb(set::Bkgd)) << type;
    }
}

TEST_F(Fill, FullRedrawOfASettingScreenPushesTheWholeGridOnce)
{
    disp_init_system();
    dsp_if_ctrl_main();
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].w, 1024);
    EXPECT_EQ(pushes()[0].h, 768);
    EXPECT_EQ(cell(20, 50), rgb(set::Bkgd));
    EXPECT_EQ(main_flg(), 0u);
}

TEST_F(LeastScreens, TitlesOfTheProgrammableKeyFileListAndFullScrollScreens)
{
    struct Row {
        void (*make)();
        int line, column, width;
    };
    const Row rows[] = {{disp_pgmpf_main, 0, 0, 31}, {disp_flist_main, 0, 47, 9}, {[] { disp_full_scrl(0); }, 0, 42, 18}};
    for (const Row &r : rows) {
        r.make();
        dsp_if_ctrl_main();
        // The title's first and last cells hold text, the cell after it none.
        UINT bkgd = disp_get_type() == DISP_TYP_FULLSCRL ? rgb(bk::Scrl) : rgb(set::Bkgd);
        EXPECT_NE(cell(r.line, r.column), bkgd) << r.column;
        EXPECT_NE(cell(r.line, r.column + r.width - 1), bkgd) << r.column;
        EXPECT_EQ(cell(r.line, r.column + r.width + 1), bkgd) << r.column;
    }

    // A part pass of the title and the list draws them again into the edit
    // area's flush: the title's 38 columns and the list's 95 from column 2.
    disp_pgmpf_main();
    dsp_if_ctrl_main();
    pushes().clear();
    dsp_if_pgmpf_trg(0);
    dsp_if_pgmpf_trg(1);
    dsp_if_ctrl_main();
    EXPECT_EQ(dsp()->base_data.pgmpf.pgmpf_main_flg, 0u);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].line, 0);
    EXPECT_EQ(pushes()[0].width, 97);
}

TEST_F(LeastScreens, FileScreenStartsWithAFreshRecord)
{
    dsp_if_dlg_trg(0);
    dsp_if_set_flsh_rect(DSP_IF_FLSH_DLG_AREA, 1, 1, 1, 1);
    disp_set_func(170);
    disp_cur_file_main(DLG_MODE_PROJ, 255);
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FILE));
    EXPECT_EQ(main_flg(), (1u << DSP_IF_MAIN_BASE_AREA) | (1u << DSP_IF_MAIN_ALL_AREA));
    EXPECT_EQ(dsp()->base_data.file.file_main_flg, 0x7u);
    EXPECT_EQ(dsp()->dlg_data.dlg_main_flg, 0u);
    EXPECT_EQ(dsp_if_get_flsh_data(DSP_IF_FLSH_DLG_AREA)->flsh, 0);
    EXPECT_EQ(disp_get_func(), 170u);
    EXPECT_EQ(cur()->func_info.disp, 1);
}

} // namespace
