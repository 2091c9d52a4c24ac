// Test helpers of the editor screen's graphics layer: the generated font
// folder, opening the layer on SDL's dummy driver, reading pixels back from
// the surface, recording the display pushes, and writing font files of a
// test's own into a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/equipment.h"
#include "zekmain/lib/egl/egl.h"

namespace egl_kit {

// The build's generated fonts, or the folder ZEKMAIN_FONT_DIR names.
inline std::string font_dir()
{
    const char *e = std::getenv("ZEKMAIN_FONT_DIR");
    if (e && *e)
        return e;
    return PANEL_BIN_DIR "/../share/zekmain/";
}

// The layer opened as the editor opens it, but in 32-bit depth so that
// colours read back exactly.
inline EGL_InitParam editor_param(const char *fonts)
{
    return EGL_InitParam{45, 102, 1024, 768, 32, 0, 0, "ZEK Editor", 0, fonts, 0};
}

// Opens the layer with editor_param on SDL's dummy driver with the fonts in
// `fonts`; EGL_Init's result.
inline int open_dummy(const std::string &fonts)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EGL_InitParam p = editor_param(fonts.c_str());
    return EGL_Init(&p);
}

// The colour (0xRRGGBB) of a pixel of a surface; all ones outside it.
inline uint32_t pixel_of(SDL_Surface *s, int x, int y)
{
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 0xFFFFFFFFu;
    const auto *p = static_cast<const uint8_t *>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    std::memcpy(&v, p, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

inline uint32_t pixel(int x, int y) { return pixel_of(SDL_GetVideoSurface(), x, y); }

// Pixels of a colour inside a rectangle (the whole surface by default).
struct Box {
    int x0, y0, x1, y1; // inclusive; x1 < x0 when empty
};

inline Box bounds_of(uint32_t color, int *count = nullptr)
{
    SDL_Surface *s = SDL_GetVideoSurface();
    Box b{s->w, s->h, -1, -1};
    int n = 0;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++)
            if (pixel(x, y) == color) {
                n++;
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    if (count)
        *count = n;
    return b;
}

// The pixels of `color` fill exactly the box `want`; none are there when it
// is empty.
inline void expect_filled(uint32_t color, const Box &want)
{
    int n = 0;
    Box b = bounds_of(color, &n);
    if (want.x1 < want.x0) {
        EXPECT_EQ(n, 0);
        return;
    }
    EXPECT_EQ(b.x0, want.x0);
    EXPECT_EQ(b.y0, want.y0);
    EXPECT_EQ(b.x1, want.x1);
    EXPECT_EQ(b.y1, want.y1);
    EXPECT_EQ(n, (want.x1 - want.x0 + 1) * (want.y1 - want.y0 + 1));
}

// Every display push, as the flush hook reports it.
inline std::vector<EGL_FlushRecord> &pushes()
{
    static std::vector<EGL_FlushRecord> list;
    return list;
}
inline void record_push(const EGL_FlushRecord *r) { pushes().push_back(*r); }

// A folder of font files of a test's own, removed when the object goes.
class FontFiles {
public:
    FontFiles()
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "egl_font.XXXXXX").string();
        const char *d = mkdtemp(tmpl.data());
        if (d)
            testsupport::watch_root(d);
        dir_ = d ? std::string(d) + "/" : std::string("/nonexistent/");
    }
    ~FontFiles()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    FontFiles(const FontFiles &) = delete;
    FontFiles &operator=(const FontFiles &) = delete;
    const std::string &dir() const { return dir_; }
    void write(const char *name, const std::vector<uint8_t> &bytes) const
    {
        std::ofstream f(dir_ + name, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    void remove(const char *name) const { std::filesystem::remove(dir_ + name); }
    // Offset tables as the file holds them (10 x 128 little-endian words).
    static std::vector<uint8_t> ofs_bytes(const std::vector<int32_t> &words)
    {
        std::vector<uint8_t> out;
        for (int32_t v : words) {
            auto u = uint32_t(v);
            for (int i = 0; i < 4; i++)
                out.push_back(uint8_t(u >> (8 * i)));
        }
        return out;
    }

private:
    std::string dir_;
};

// A small sound font set: every font (0..3, and 4..9 unless `unused_high`)
// `h` rows high with glyphs of `w` columns for codes 32..126 whose
// coverage is full; fonts share one image block.
struct TinyFont {
    std::vector<int32_t> ofs = std::vector<int32_t>(10 * 128, 0);
    std::vector<uint8_t> img;
    TinyFont(int h, int w, bool unused_high = false)
    {
        int32_t table[128] = {};
        table[0] = h;
        for (int c = 1; c < 128; c++) {
            table[c] = int32_t(img.size());
            if (c >= 32 && c <= 126)
                img.insert(img.end(), size_t(w * h), 255);
        }
        for (int f = 0; f < 10; f++)
            if (f < 4 || !unused_high)
                std::memcpy(&ofs[size_t(f) * 128], table, sizeof table);
    }
    int32_t &word(int font, int k) { return ofs[size_t(font) * 128 + size_t(k)]; }
    void put(const FontFiles &files) const
    {
        files.write("zekfont_ofs.dat", FontFiles::ofs_bytes(ofs));
        files.write("zekfont.dat", img);
    }
};

// Closes the layer and opens it again with a test's own fonts.
inline ::testing::AssertionResult reopen_with(const FontFiles &files)
{
    EGL_Quit();
    EGL_InitParam p = editor_param(files.dir().c_str());
    if (EGL_Init(&p) != 0)
        return ::testing::AssertionFailure() << "EGL_Init with the fonts in " << files.dir();
    return ::testing::AssertionSuccess();
}

// Opens the layer with the generated fonts before each case and closes it
// after; pushes are recorded.
class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string fonts = font_dir();
        ASSERT_EQ(open_dummy(fonts), 0) << "fonts in " << fonts;
        pushes().clear();
        EGL_SetFlushHook(record_push);
    }
    void TearDown() override
    {
        EGL_SetFlushHook(nullptr);
        pushes().clear();
        EGL_Quit();
    }
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

} // namespace egl_kit
