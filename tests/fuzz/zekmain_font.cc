// Fuzz target: the editor screen's font loader (the offset and image files)
// and the text calls drawing with whatever fonts it holds afterwards.
// Input: 2 bytes offset-file length L (little-endian), 3 bytes image-file
// length M, then L bytes of the offset file, M bytes of the image file, and
// the rest is a text. The fonts are files of the target's root.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "zekmain/lib/egl/egl.h"
#include "tests/fuzz/fuzz_guard.h"

namespace {

std::string dir;

void write_file(const std::string &name, const uint8_t *data, size_t n)
{
    FILE *f = std::fopen((dir + name).c_str(), "wb");
    if (!f)
        return;
    if (n)
        std::fwrite(data, 1, n, f);
    std::fclose(f);
}

// Opens the layer once, on SDL's dummy driver, with a sound font set of
// empty glyphs.
bool open_once()
{
    static int state = 0;
    if (state)
        return state > 0;
    state = -1;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    dir = fuzzguard::root_with({"/font"}) + "/font/";
    uint8_t ofs[EGL_FONT_OFS_SIZE] = {};
    for (int f = 0; f < EGL_FONT_MAX; f++)
        ofs[f * 512] = 17;
    write_file("zekfont_ofs.dat", ofs, sizeof ofs);
    write_file("zekfont.dat", nullptr, 0);
    EGL_InitParam p = {45, 102, 1024, 768, 32, 0, 0, "ZEK Editor", 0, dir.c_str(), 0};
    if (EGL_Init(&p) != 0)
        return false;
    state = 1;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5 || !open_once())
        return 0;
    size_t l = size_t(data[0]) | (size_t(data[1]) << 8);
    size_t m = size_t(data[2]) | (size_t(data[3]) << 8) | (size_t(data[4]) << 16);
    data += 5;
    size -= 5;
    l = l < size ? l : size;
    write_file("zekfont_ofs.dat", data, l);
    data += l;
    size -= l;
    m = m < size ? m : size;
    write_file("zekfont.dat", data, m);
    data += m;
    size -= m;
    EGL_LoadFont(dir.c_str());

    std::string text(reinterpret_cast<const char *>(data), size);
    const char *t = text.c_str();
    EGL_TextS(0, 0, t, 0, 0xFFFFFF);
    EGL_Text(20, 50, t, 1, 0x00FF00);
    EGL_TextP(44, 100, t, 2, 0x0000FF);
    EGL_TextPS(-3, -7, t, 3, 0x808080);
    EGL_TextS(43, 101, t, 9, 0x123456);
    EGL_TextS(10, 10, t, 15, 0x123456);
    EGL_TextFillRectS(44, 95, t, 2 | EGL_FONT_BLINK, 0xFFFFFF, 10, 0x202020, EGL_ALIGN_CENTER, 1);
    EGL_TextFillRect(0, -3, t, EGL_FONT_BLINK, 0xFF0000, 120, 0x000080, EGL_ALIGN_RIGHT, 0);
    EGL_TextFillRectS(30, 40, t, 1 | EGL_FONT_BLINK, 0x660000, 5, 0, EGL_ALIGN_LEFT, 0);
    EGL_Draw_Text(1015, 760, t, 2, 0xFFFFFF);
    EGL_Draw_TextP(-5, -5, t, 3, 0xFFFFFF);
    EGL_Draw_TextP(1000, 700, t, 0, 0xFFFFFF);
    EGL_ExcuteBlink();
    EGL_ExcuteBlink();
    EGL_FillRectS(0, 0, 102, 45, 0);
    return 0;
}
