// The dialog renderer on a real surface: what each part draws, where, and
// the rectangles it hands to the flush (also as they reach the display
// through the graphics layer's flush hook).
#include <SDL/SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "tests/support/support.h"
#include "tests/zekmain/support/dlg_kit.h"
#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"

namespace {

std::vector<EGL_FlushRecord> g_pushes;

void record_push(const EGL_FlushRecord *rec) { g_pushes.push_back(*rec); }

// A font where every printable character but the blank is a solid cell, so
// that a cell shows whether a character was drawn into it, written into
// dir; the folder path with its closing "/", or empty when it could not be
// written.
std::string make_block_font(const std::string &dir)
{
    constexpr int H = 17, W = 10, GLYPH = H * W, CODES = 128;
    std::vector<uint8_t> img(static_cast<size_t>(126 * GLYPH), 0);
    for (int code = 1; code <= 126; code++)
        if (code != ' ')
            std::fill(img.begin() + (code - 1) * GLYPH, img.begin() + code * GLYPH, 0xFF);
    std::vector<uint8_t> ofs(static_cast<size_t>(EGL_FONT_OFS_SIZE), 0);
    for (int f = 0; f < EGL_FONT_MAX; f++) {
        for (int k = 0; k < CODES; k++) {
            uint32_t v = k == 0 ? H : static_cast<uint32_t>((k - 1) * GLYPH);
            size_t at = static_cast<size_t>((f * CODES + k) * 4);
            for (int b = 0; b < 4; b++)
                ofs[at + static_cast<size_t>(b)] = static_cast<uint8_t>(v >> (8 * b));
        }
    }
    const std::string d = dir + "/";
    auto put = [](const std::string &path, const std::vector<uint8_t> &bytes) {
        FILE *f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        bool whole = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        return std::fclose(f) == 0 && whole;
    };
    if (mkdir(dir.c_str(), 0755) != 0 || !put(d + "zekfont.dat", img) || !put(d + "zekfont_ofs.dat", ofs))
        return "";
    return d;
}

class DialogRender : public dlg_kit::DlgFixture {
protected:
    // The font is read at open; its folder goes with the suite's root.
    static void SetUpTestSuite()
    {
        root = std::make_unique<testsupport::TempRoot>();
        init_result = egl_kit::open_dummy(make_block_font(root->at("/font")));
    }

    static void TearDownTestSuite() { root.reset(); }

    void SetUp() override
    {
        ASSERT_EQ(init_result, 0);
        DlgFixture::SetUp();
        EGL_FillRectS(0, 0, 102, 45, BLACK);
        g_pushes.clear();
        EGL_SetFlushHook(record_push);
    }

    void TearDown() override
    {
        EGL_SetFlushHook(nullptr);
        DlgFixture::TearDown();
    }

    // The colour of the middle pixel of a cell.
    static uint32_t cell(int line, int column)
    {
        return egl_kit::pixel(EGL_CM_Offset_X + column * EGL_CM_Width + EGL_CM_Width / 2,
                            EGL_CM_Offset_Y + line * EGL_CM_Height + EGL_CM_Height / 2);
    }

    static DISP_LAYOUT_COL title_col()
    {
        DISP_LAYOUT_COL c;
        disp_get_layout_col_dlg_title(&c);
        return c;
    }
    static DISP_LAYOUT_COL msg_col()
    {
        DISP_LAYOUT_COL c;
        disp_get_layout_col_dlg_msg(&c);
        return c;
    }
    static uint32_t err_col() { return disp_get_font_col_dlg_err_msg(nullptr); }

    static void render() { dsp_if_dlg_main(&dsp_if_get_data()->dlg_data); }

    static const _DSP_IF_FLSH_DATA &flush_area() { return *dsp_if_get_flsh_data(DSP_IF_FLSH_DLG_AREA); }

    // A 60-character error with a 40-column title span.
    static void long_error()
    {
        disp_get_cur_info()->layout.dlg_title.width = 40;
        disp_get_cur_info()->layout.dlg_msg.col = 40;
        disp_get_cur_info()->layout.dlg_msg.width = 62;
        disp_set_dlg_err_str(16, std::string(42, 'X').c_str(), 0); // "CANNOT OPEN FILE, " + 42
    }

    static constexpr uint32_t BLACK = 0x000000;
    static inline std::unique_ptr<testsupport::TempRoot> root;
    static inline int init_result = -1;
};

TEST_F(DialogRender, LongErrorRunsAcrossTheLineAndIsFlushedWhole)
{
    long_error();
    disp_set_dlg_msg_snd(8);
    DISP_LAYOUT_COL t = title_col();
    ASSERT_NE(err_col(), t.bkgd_col);
    dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    dsp_if_ctrl_main();
    EXPECT_EQ(dlg()->err_len, 61u);
    // Characters 0..59 of the error land in columns 1..60.
    EXPECT_EQ(cell(int(t.line) + 1, 1), err_col());
    EXPECT_EQ(cell(int(t.line) + 1, 50), err_col());
    EXPECT_EQ(cell(int(t.line) + 1, 60), err_col());
    EXPECT_EQ(cell(int(t.line) + 1, 61), t.bkgd_col);
    EXPECT_EQ(cell(int(t.line) + 1, 101), t.bkgd_col);
    // The flush covers the whole width drawn, not only the title span.
    bool found = false;
    for (const EGL_FlushRecord &r : g_pushes) {
        if (r.cells == 1 && r.line == int(t.line) + 1) {
            EXPECT_EQ(r.column, 1);
            EXPECT_EQ(r.width, 101);
            EXPECT_EQ(r.height, 1);
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(DialogRender, SecondMessageWaitsForAShortError)
{
    long_error();
    disp_set_dlg_msg_snd(8); // "PRESS [STORE] TO EXECUTE"
    dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    dsp_if_dlg_trg(DSP_IF_DLG_SNDMSG);
    render();
    DISP_LAYOUT_COL t = title_col(), m = msg_col();
    EXPECT_EQ(cell(int(m.line) + 1, int(m.column)), err_col()); // still the error's X
    DISP_LAYOUT_COL probe = m;
    EXPECT_EQ(disp_dlg_snd_msg(&probe), 0);

    // A short error brings the second message back in the same pass.
    disp_set_dlg_err(5, 0);
    dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    render();
    EXPECT_EQ(dlg()->err_len, 19u);
    EXPECT_EQ(dsp_if_get_data()->dlg_data.dlg_main_flg, 0u);
    EXPECT_EQ(cell(int(m.line) + 1, int(m.column)), m.font_col); // 'P'
    EXPECT_EQ(cell(int(m.line) + 1, int(m.column) + 5), m.bkgd_col); // the blank after PRESS
    EXPECT_EQ(cell(int(t.line) + 1, 1), err_col());
    EXPECT_EQ(cell(int(t.line) + 1, 25), t.bkgd_col);
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.line, t.line + 1);
    EXPECT_EQ(f.col, t.column + 1);
    EXPECT_EQ(f.col + f.width, 102u);
}

TEST_F(DialogRender, TextsAreCutAtTheirBoxes)
{
    // An error longer than the whole line.
    disp_set_dlg_err_str(16, std::string(102, 'X').c_str(), 0);
    dsp_if_dlg_trg(DSP_IF_DLG_ERRMSG);
    render();
    DISP_LAYOUT_COL t = title_col();
    EXPECT_EQ(dlg()->err_len, 121u);
    EXPECT_EQ(cell(int(t.line) + 1, 101), err_col());
    EXPECT_EQ(cell(int(t.line) + 2, 1), BLACK);

    // A title longer than its span stops at the span.
    disp_get_cur_info()->layout.dlg_title.width = 10;
    disp_get_cur_info()->layout.dlg_msg.col = 10;
    disp_set_dlg_title(104); // "LIST MANAGEMENT > REEL SUMMARY:"
    dsp_if_init_data();
    dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
    render();
    t = title_col();
    EXPECT_EQ(cell(int(t.line), 1), t.font_col);  // L
    EXPECT_EQ(cell(int(t.line), 9), t.font_col);  // A of MANAGEMENT
    EXPECT_EQ(cell(int(t.line), 10), BLACK);
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.flsh, 1);
    EXPECT_EQ(f.line, t.line);
    EXPECT_EQ(f.col, 1u);
    EXPECT_EQ(f.width, 9u);
    EXPECT_EQ(f.height, 1u);
}

TEST_F(DialogRender, RedTitles)
{
    disp_set_dlg_title(DISP_DLG_TITLE_REC);
    dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
    render();
    DISP_LAYOUT_COL t = title_col();
    uint32_t red = disp_get_font_col_dlg_red_title(nullptr);
    EXPECT_EQ(cell(int(t.line), int(t.column) + 1), red);

    disp_set_dlg_title(DISP_DLG_TITLE_CUT);
    dsp_if_dlg_trg(DSP_IF_DLG_TITLE);
    render();
    EXPECT_EQ(cell(int(t.line), int(t.column) + 1), t.font_col);
}

TEST_F(DialogRender, UnchangedProgressDrawsNothing)
{
    disp_clnup_prog_init();
    render();
    DISP_LAYOUT_COL m = msg_col();
    // The font switch takes no cell: twenty cells from the first column.
    EXPECT_EQ(cell(int(m.line), int(m.column)), m.font_col);
    EXPECT_EQ(cell(int(m.line), int(m.column) + 19), m.font_col);
    EXPECT_EQ(cell(int(m.line), int(m.column) + 20), m.bkgd_col);
    EXPECT_EQ(flush_area().flsh, 1);

    dsp_if_init_data();
    EGL_FillRectS(0, 0, 102, 45, BLACK);
    disp_dlg_clnup_prog(1, 100);
    render();
    EXPECT_EQ(cell(int(m.line), int(m.column)), BLACK);
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.flsh, 0);
}

TEST_F(DialogRender, PartsAreServedInOrderAndCleared)
{
    disp_set_dlg_title(5);
    disp_set_dlg_msg_fst(33);
    disp_set_dlg_msg_snd(1);
    disp_set_dlg_err(5, 1);
    dsp_if_get_data()->dlg_data.dlg_main_flg = 0x7F;
    render();
    EXPECT_EQ(dsp_if_get_data()->dlg_data.dlg_main_flg, 0u);
    EXPECT_EQ(dlg()->disp_err_beep, 0);
    DISP_LAYOUT_COL t = title_col(), m = msg_col();
    EXPECT_EQ(cell(int(t.line), int(t.column) + 1), t.font_col);
    EXPECT_EQ(cell(int(m.line), int(m.column)), m.font_col);
    EXPECT_EQ(cell(int(m.line) + 1, int(m.column)), m.font_col);
    EXPECT_EQ(cell(int(t.line) + 1, int(t.column) + 1), err_col());
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.line, t.line);
    EXPECT_EQ(f.col, t.column + 1);
    EXPECT_EQ(f.col + f.width, 102u);
}

TEST_F(DialogRender, ProgrammableKeyStatusField)
{
    // Nothing on the DM screen.
    dsp_if_dlg_trg(DSP_IF_DLG_PFINF);
    render();
    EXPECT_EQ(flush_area().flsh, 0);

    // Three lines below the title on the setting screens.
    disp_set_type(DISP_TYP_STUP_SWER);
    DISP_LAYOUT_COL t = title_col();
    dsp_if_init_data();
    dsp_if_dlg_trg(DSP_IF_DLG_PFINF);
    render();
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.flsh, 1);
    EXPECT_EQ(f.line, t.line + 3);
    EXPECT_EQ(f.col, t.column + 1);
    EXPECT_EQ(f.width, 14u);
    EXPECT_EQ(cell(int(t.line) + 3, int(t.column) + 1), t.bkgd_col); // no key running: background

    // One line above the title on the full scroll and file list screens.
    disp_set_type(DISP_TYP_FULLSCRL);
    t = title_col();
    dsp_if_init_data();
    dsp_if_dlg_trg(DSP_IF_DLG_PFINF);
    render();
    EXPECT_EQ(flush_area().line, t.line - 1);
}

TEST_F(DialogRender, ScratchPadAndTextPadFields)
{
    DISP_LAYOUT_COL s;
    disp_get_layout_col_scrpd(&s);
    dsp_if_dlg_trg(DSP_IF_DLG_SCRPD);
    render();
    const _DSP_IF_FLSH_DATA &f = flush_area();
    EXPECT_EQ(f.flsh, 1);
    EXPECT_EQ(f.line, s.line);
    EXPECT_EQ(f.col, s.column);
    EXPECT_EQ(f.width, s.width);

    dsp_if_init_data();
    txtpad_set_data_cnt_max(6);
    dsp_if_dlg_trg(DSP_IF_DLG_TXTPD);
    render();
    EXPECT_EQ(cell(int(s.line), int(s.column)), s.font_col); // "["
    EXPECT_EQ(cell(int(s.line), int(s.column) + 7), s.font_col); // "]"
    EXPECT_EQ(flush_area().flsh, 1);
}

} // namespace
