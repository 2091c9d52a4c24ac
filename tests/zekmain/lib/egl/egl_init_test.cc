// Opening the editor screen: the SDL switches, the grid geometry, and the
// font files that must be sound before anything is drawn with them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <unistd.h>

#include "tests/zekmain/support/egl_kit.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/system/zek_sys.h"

using namespace egl_kit;

namespace {

// Keeps an environment variable and puts it back afterwards.
class SavedEnv {
public:
    // Keeps the pointer itself, not a copy of the name, so the name must outlive the object; the
    // tests pass string literals.
    explicit SavedEnv(const char *name) : name_(name)
    {
        // The value is copied into a string at once, because a later setenv or unsetenv may
        // invalidate what getenv returned.
        const char *v = std::getenv(name);
        // Tells an unset variable from one set to an empty string, so that the destructor can
        // unset the first and restore the second.
        had_ = v != nullptr;
        if (had_)
            value_ = v;
    }
    ~SavedEnv()
    {
        if (had_)
            setenv(name_, value_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char *name_;
    bool had_ = false;
    std::string value_;
};

// Chooses SDL's dummy driver before each test, so EGL_Init needs no real display, and closes the
// screen afterwards. Tests that fail to open, or that close the screen themselves, still reach
// EGL_Quit in TearDown, so it must bear being called with nothing open.
class EglInit : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void TearDown() override { EGL_Quit(); }
    // Opens the editor with its usual parameters and only the font folder changed, and returns
    // EGL_Init's result unchecked. The parameter block borrows the folder's characters, which live
    // until the call returns.
    int open_with(const std::string &dir)
    {
        EGL_InitParam p = editor_param(dir.c_str());
        return EGL_Init(&p);
    }
};

TEST_F(EglInit, DummyDriverOpensTheEditorGrid)
{
    std::string fonts = font_dir();
    EGL_InitParam p = editor_param(fonts.c_str());
    p.base_color = 0x123456;
    ASSERT_EQ(EGL_Init(&p), 0);
    EXPECT_EQ(EGL_Screen_X, 1024);
    EXPECT_EQ(EGL_Screen_Y, 768);
    // The grid nearly fills the surface: 102 columns of 10 pixels plus 2 on each side make 1024,
    // and 45 lines of 17 plus the top offset of 2 make 767, which leaves one row at the bottom.
    EXPECT_EQ(EGL_Screen_Line, 45);
    EXPECT_EQ(EGL_Screen_Column, 102);
    EXPECT_EQ(EGL_CM_Width, 10);
    EXPECT_EQ(EGL_CM_Height, 17);
    EXPECT_EQ(EGL_CM_Offset_X, 2);
    EXPECT_EQ(EGL_CM_Offset_Y, 2);
    EGL_CM_Info info{};
    EXPECT_EQ(EGL_GetCMInfo(&info), 0);
    EXPECT_EQ(info.x, 2);
    EXPECT_EQ(info.y, 2);
    EXPECT_EQ(info.width, 10);
    EXPECT_EQ(info.height, 17);
    // The base colour fills the whole surface, margins included.
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {500, 400}, {1, 766}})
        EXPECT_EQ(pixel(x, y), 0x123456u) << x << "," << y;
    EXPECT_EQ(blink_status, 1);
    EXPECT_EQ(EGL_Blink_ValidChar_Size, 0);
    char *title = nullptr, *icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    EXPECT_STREQ(title, "ZEK Editor");
    EXPECT_STREQ(icon, "ZEK Editor");
}

TEST_F(EglInit, OpeningPushesTheWholeScreen)
{
    // The record of pushes is shared, so it is emptied first. The hook goes in before EGL_Init
    // because the push under test happens during opening.
    pushes().clear();
    EGL_SetFlushHook(record_push);
    ASSERT_EQ(open_with(font_dir()), 0);
    EGL_SetFlushHook(nullptr);
    ASSERT_EQ(pushes().size(), 1u);
    EXPECT_EQ(pushes()[0].cells, 0);
    EXPECT_EQ(pushes()[0].x, 0);
    EXPECT_EQ(pushes()[0].y, 0);
    EXPECT_EQ(pushes()[0].w, 1024);
    EXPECT_EQ(pushes()[0].h, 768);
}

TEST_F(EglInit, SwitchesAreSetButNeitherDeviceNorDriverIsOverridden)
{
    // Both are put back when the test body ends, which is before TearDown runs.
    SavedEnv fbdev("SDL_FBDEV"), root("PANEL_ROOT");
    // With no device named, the path comes from PANEL_ROOT followed by /dev/fb1.
    unsetenv("SDL_FBDEV");
    setenv("PANEL_ROOT", "/tmp/egl_init_root", 1);
    ASSERT_EQ(open_with(font_dir()), 0);
    EXPECT_STREQ(std::getenv("SDL_FBDEV"), "/tmp/egl_init_root/dev/fb1");
    EXPECT_STREQ(std::getenv("SDL_KVB549_NOACTIVE"), "ON");
    EXPECT_STREQ(std::getenv("SDL_KVB549_EXTDISPLAY"), "OFF");
    EXPECT_STREQ(std::getenv("SDL_KVB549_NOMOUSE"), "ON");
    EXPECT_STREQ(std::getenv("SDL_KVB549_NOTOUCHPANEL"), "ON");
    EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "dummy");
    EGL_Quit();

    // The first opening left its own path in this variable. A caller's value has to survive the
    // second one even though PANEL_ROOT is still set.
    setenv("SDL_FBDEV", "/dev/fb7", 1);
    ASSERT_EQ(open_with(font_dir()), 0);
    EXPECT_STREQ(std::getenv("SDL_FBDEV"), "/dev/fb7");
}

TEST_F(EglInit, MissingFontFilesGiveMinusThree)
{
    FontFiles empty;
    EXPECT_EQ(open_with(empty.dir()), -3);
    // SDL is shut down again: nothing is left to draw on.
    EXPECT_EQ(SDL_GetVideoSurface(), nullptr);
    EXPECT_EQ(open_with("/nonexistent/fonts/"), -3);

    // An empty folder name means the working folder, which holds no fonts.
    char old[4096];
    // The working folder belongs to the whole process, so the results are stored and compared only
    // after the old folder is back.
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(empty.dir().c_str()), 0);
    int r_empty = open_with("");
    EGL_InitParam p = editor_param(nullptr);
    int r_null = EGL_Init(&p);
    ASSERT_EQ(chdir(old), 0);
    EXPECT_EQ(r_empty, -3);
    EXPECT_EQ(r_null, -3);

    // Only one of the two files present.
    TinyFont tiny(17, 10);
    tiny.put(empty);
    empty.remove("zekfont.dat");
    EXPECT_EQ(open_with(empty.dir()), -3);
    // Writes both files again, so that this time the offset file is the only one missing.
    tiny.put(empty);
    empty.remove("zekfont_ofs.dat");
    EXPECT_EQ(open_with(empty.dir()), -3);
}

TEST_F(EglInit, FolderWithoutTrailingSlashIsAFolder)
{
    std::string dir = font_dir();
    // Strips every slash at the end, so the loader has to put the separator in before the file
    // names.
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    EXPECT_EQ(open_with(dir), 0);
}

TEST_F(EglInit, BadParametersAreRefusedBeforeSdl)
{
    EXPECT_EQ(EGL_Init(nullptr), -1);
    std::string fonts = font_dir();
    // The fonts are sound, so -1 can only come from the grid. 51 lines of 17 pixels need 867 of
    // the 768 available, and 103 columns of 10 need 1030 of 1024; zero and negative counts are
    // refused too.
    struct Row {
        int line, column;
    } rows[] = {{0, 102}, {45, 0}, {51, 102}, {45, 103}, {-1, 10}};
    for (const Row &r : rows) {
        EGL_InitParam p = editor_param(fonts.c_str());
        p.line = r.line;
        p.column = r.column;
        EXPECT_EQ(EGL_Init(&p), -1) << r.line << "x" << r.column;
    }
}

// Each row damages a sound small font set in one way; the loader must
// refuse it and EGL_Init must fail with -3.
TEST_F(EglInit, DamagedFontFilesAreRefused)
{
    using Damage = std::function<void(TinyFont &, std::vector<uint8_t> &img)>;
    auto none = [](TinyFont &, std::vector<uint8_t> &) {};
    // A sound offset file has 5120 bytes: 10 fonts of 128 words of 4 bytes. Word 0 of a font is
    // its height, the others are glyph offsets, and a glyph ends where the next one starts. The
    // damage works on the offsets and the image separately, so a row can spoil one and leave the
    // other intact.
    struct Row {
        const char *what;
        Damage damage;
        int ofs_size; // bytes of the offset file written
    } rows[] = {
        {"offset file one byte short", none, 5119},
        {"offset file one byte long", none, 5121},
        {"empty offset file", none, 0},
        {"image larger than 120000 bytes", [](TinyFont &, auto &img) { img.resize(120001, 0); }, 5120},
        {"font 0 all zero",
         [](TinyFont &t, auto &) {
             for (int k = 0; k < 128; k++)
                 t.word(0, k) = 0;
         },
         5120},
        {"font 3 height 0", [](TinyFont &t, auto &) { t.word(3, 0) = 0; }, 5120},
        {"font 1 height 65", [](TinyFont &t, auto &) { t.word(1, 0) = 65; }, 5120},
        {"font 2 negative height", [](TinyFont &t, auto &) { t.word(2, 0) = -17; }, 5120},
        {"offsets descending", [](TinyFont &t, auto &) { std::swap(t.word(0, 40), t.word(0, 41)); }, 5120},
        {"offset past the image read", [](TinyFont &, auto &img) { img.pop_back(); }, 5120},
        {"negative offset", [](TinyFont &t, auto &) { t.word(0, 1) = -170; }, 5120},
        {"glyph bytes not a multiple of the height", [](TinyFont &t, auto &) { t.word(1, 50) += 1; }, 5120},
        {"glyph 65 pixels wide",
         [](TinyFont &t, auto &img) {
             // Glyph 126 of font 0 takes 65 columns at the image's end.
             t.word(0, 127) = t.word(0, 126) + 65 * 17;
             // The glyph takes 65 * 17 = 1105 bytes. The image is resized to the new end offset,
             // so that offset still lies inside it and the width is what the loader must object
             // to.
             img.resize(size_t(t.word(0, 127)), 255);
         },
         5120},
        {"font 6 with a height and unsound offsets",
         [](TinyFont &t, auto &) {
             for (int k = 0; k < 128; k++)
                 t.word(6, k) = 0;
             // All zero would mark font 6 as unused; the height puts it in use, so its offsets
             // count. The 5 is no multiple of 17, and the zeros after it make the offsets descend.
             t.word(6, 0) = 17;
             t.word(6, 70) = 5;
         },
         5120},
        {"font 9 with offsets and height 0", [](TinyFont &t, auto &) { t.word(9, 0) = 0; }, 5120},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // A new set for each row, so no file from an earlier row can hide the damage.
        FontFiles files;
        TinyFont tiny(17, 10);
        std::vector<uint8_t> img = tiny.img;
        r.damage(tiny, img);
        std::vector<uint8_t> ofs = FontFiles::ofs_bytes(tiny.ofs);
        // Cuts the offsets to 5119 bytes or to none, or adds a zero byte for 5121; at 5120 the
        // contents stay as damaged.
        ofs.resize(size_t(r.ofs_size), 0);
        files.write("zekfont_ofs.dat", ofs);
        files.write("zekfont.dat", img);
        // Asks the loader alone first, then the whole opening, which must also leave no SDL
        // surface behind.
        EXPECT_EQ(EGL_LoadFont(files.dir().c_str()), -3);
        EXPECT_EQ(open_with(files.dir()), -3);
        EXPECT_EQ(SDL_GetVideoSurface(), nullptr);
    }
    // The same files undamaged are sound.
    FontFiles files;
    TinyFont tiny(17, 10);
    // The control case: it shows that the refusals come from the damage and not from the small
    // font itself.
    tiny.put(files);
    EXPECT_EQ(EGL_LoadFont(files.dir().c_str()), 0);
}

TEST_F(EglInit, SoundSmallFontsAreAccepted)
{
    // Heights 1 and 64 and width 64 are still accepted, next to the 0 and 65 refused in the
    // damaged rows.
    struct Row {
        const char *what;
        TinyFont font;
    } rows[] = {
        {"all ten fonts", TinyFont(17, 10)},
        {"fonts 4 to 9 left all zero as unused", TinyFont(17, 10, true)},
        {"one-row glyphs 64 wide", TinyFont(1, 64)},
        {"64x64 glyphs", TinyFont(64, 8)},
    };
    for (Row &r : rows) {
        SCOPED_TRACE(r.what);
        FontFiles files;
        r.font.put(files);
        EXPECT_EQ(EGL_LoadFont(files.dir().c_str()), 0);
        EXPECT_EQ(open_with(files.dir()), 0);
        EGL_Quit();
    }
    // An image shorter than 120000 bytes whose glyphs are all empty.
    FontFiles files;
    // Glyphs of width 0 take no bytes, so the image file is empty. It is accepted, while a missing
    // one gives -3.
    TinyFont none(17, 0);
    none.put(files);
    EXPECT_TRUE(none.img.empty());
    EXPECT_EQ(open_with(files.dir()), 0);
}

TEST_F(EglInit, RefusedFilesLeaveTheFontsInMemoryAlone)
{
    ASSERT_EQ(open_with(font_dir()), 0);
    FontFiles bad;
    TinyFont tiny(17, 10);
    // Height 0 in font 0 makes the set unsound. The loader has to find that out before it replaces
    // the fonts in use.
    tiny.word(0, 0) = 0;
    tiny.put(bad);
    ASSERT_EQ(EGL_LoadFont(bad.dir().c_str()), -3);
    // Still the generated font: its 'v' of font 2 fills rows 4..12 of a cell.
    EGL_TextS(3, 3, "v", 2, kWhite);
    // Cell (3, 3) starts at (32, 53). Row 8 is lit in the generated glyph and row 1 is not; the
    // small font's full blocks would light row 1 as well, so the black pixel tells the two apart.
    int x = 2 + 30, y = 2 + 51;
    EXPECT_EQ(pixel(x + 5, y + 8), kWhite);
    EXPECT_EQ(pixel(x + 5, y + 1), kBlack);
}

TEST_F(EglInit, UnusedFontDrawsNothing)
{
    FontFiles files;
    TinyFont tiny(17, 10, true);
    tiny.put(files);
    ASSERT_EQ(open_with(files.dir()), 0);
    // The result is still 1, the number of text lines, although no pixel is set.
    EXPECT_EQ(EGL_Draw_Text(100, 100, "AB", 5, kWhite), 1);
    int n = 0;
    bounds_of(kWhite, &n);
    EXPECT_EQ(n, 0);
    // Font 0 of the same files draws its full-coverage blocks.
    EXPECT_EQ(EGL_Draw_Text(100, 100, "AB", 0, kWhite), 1);
    Box b = bounds_of(kWhite, &n);
    EXPECT_EQ(n, 2 * 10 * 17);
    EXPECT_EQ(b.x0, 100);
    EXPECT_EQ(b.x1, 119);
}

TEST_F(EglInit, DispInitOpensTheEditorScreenFromTheFontFolder)
{
    // The folder name is a global array, so its bytes are saved here and copied back before any
    // result is compared.
    char saved[sizeof g_zek_font_dir];
    std::memcpy(saved, g_zek_font_dir, sizeof saved);
    std::snprintf(g_zek_font_dir, sizeof g_zek_font_dir, "%s", font_dir().c_str());
    int r = disp_init();
    // The size is read before EGL_Quit, after which the surface must no longer be used.
    int w = SDL_GetVideoSurface() ? SDL_GetVideoSurface()->w : 0;
    int h = SDL_GetVideoSurface() ? SDL_GetVideoSurface()->h : 0;
    EGL_Quit();
    // An empty name makes disp_init look in the working folder, which is switched to one without
    // fonts.
    g_zek_font_dir[0] = 0;
    FontFiles empty;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(empty.dir().c_str()), 0);
    int r_empty = disp_init();
    ASSERT_EQ(chdir(old), 0);
    std::memcpy(g_zek_font_dir, saved, sizeof saved);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(r_empty, -3);
}

TEST_F(EglInit, CallsWithoutADisplayDoNothingHarmful)
{
    // Nothing open: every call returns and the flush reports still come.
    pushes().clear();
    EGL_SetFlushHook(record_push);
    EXPECT_EQ(EGL_FillRect(0, 0, 102, 45, kRed), 0);
    EXPECT_EQ(EGL_Text(1, 1, "abc", 0, kRed), 0);
    EXPECT_EQ(EGL_TextFillRect(2, 2, "abc", 0x12, kRed, 5, kBlack, 1, 1), 0);
    EXPECT_EQ(EGL_Draw_Line(0, 0, 100, 100, kRed), 0);
    EXPECT_EQ(EGL_Line_Wipe(3, 3, 0, 0, 40, 10, 8, 2, kRed, kBlue), 0);
    EXPECT_EQ(EGL_ExcuteBlink(), 0);
    EXPECT_EQ(EGL_UpdateLine(0, 0, 1, 1), 0);
    EGL_SetFlushHook(nullptr);
    EXPECT_FALSE(pushes().empty());
    EXPECT_EQ(pushes().back().cells, 1);
    // One cell at the grid's corner is pushed with its margin: 10 + 2 wide and 17 + 2 high.
    EXPECT_EQ(pushes().back().w, 12);
    EXPECT_EQ(pushes().back().h, 19);
    EGL_InitBlink();
}

} // namespace
