// The common start of the menu-page fuzzers: the target's root, the software screen with the drawing layer on it,
// a plain font, and the runner that hands one fuzzed line to the open page.
#pragma once

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/fuzz/fuzz_guard.h"

#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace qx2fuzz {

// The target's root (fuzz_guard.h) with mnt/data and the extra folders
// given (paths below the root); selects SDL's dummy video driver.
inline std::string make_root(std::initializer_list<const char *> dirs = {})
{
    const std::string &root = fuzzguard::root_with({"/mnt/data"});
    fuzzguard::root_with(dirs);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return root;
}

// A plain block font in dir (font.dat, font_ofs.dat): every glyph 6 wide,
// font f 10 + f high.
inline void write_font(const std::string &dir)
{
    std::vector<uint8_t> img;
    std::vector<int32_t> ofs(10 * 128, 0);
    for (int f = 0; f < 10; f++) {
        int h = 10 + f;
        ofs[static_cast<size_t>(f) * 128] = h;
        for (int c = 1; c < 128; c++) {
            ofs[static_cast<size_t>(f) * 128 + static_cast<size_t>(c)] = static_cast<int32_t>(img.size());
            if (c != 127)
                img.resize(img.size() + static_cast<size_t>(6 * h), 255);
        }
    }
    img.resize(120000, 0);
    FILE *o = std::fopen((dir + "/font.dat").c_str(), "wb");
    if (!o || std::fwrite(img.data(), 1, img.size(), o) != img.size())
        std::abort();
    std::fclose(o);
    o = std::fopen((dir + "/font_ofs.dat").c_str(), "wb");
    if (!o)
        std::abort();
    for (int32_t v : ofs) {
        uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
        if (std::fwrite(b, 1, 4, o) != 4)
            std::abort();
    }
    std::fclose(o);
}

// The 800x600 software screen with the drawing layer on it; the screen.
// With `fonts` the drawing layer must find its fonts (write_font in the
// working folder); without, the pages draw no text.
inline SDL_Surface *open_screen(bool fonts)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        std::abort();
    SDL_Surface *screen = SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE);
    if (!screen)
        std::abort();
    if (TDL_Init(screen) != 0 && fonts)
        std::abort();
    return screen;
}

// The target's root with the fonts in it, made the working folder, and the
// screen opened on it; the root.
inline std::string open_root_screen(std::initializer_list<const char *> dirs = {})
{
    std::string root = make_root(dirs);
    write_font(root);
    if (chdir(root.c_str()) != 0)
        std::abort();
    open_screen(true);
    return root;
}

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

inline bool terminated(const char *text, size_t size) { return strnlen(text, size) < size; }

// One fuzzed line to the open page: "L<list>,<row>" a list touch,
// "K<knob>,<value>" a knob value, "B<path>#<value>" a local button, any
// other line a notification "path#value".
inline void run_line(const std::string &line)
{
    if (line.empty())
        return;
    char buf[1024];
    ktr_strncpy(buf, line.c_str() + ((line[0] == 'L' || line[0] == 'K' || line[0] == 'B') ? 1 : 0), sizeof buf);
    if (line[0] == 'L' || line[0] == 'K') {
        int a = std::atoi(buf);
        const char *comma = std::strchr(buf, ',');
        int b = comma ? std::atoi(comma + 1) : 0;
        if (line[0] == 'L') {
            SendMessage(LMSG_LISTSEL, a, b, 0, 0);
        } else {
            double d = b;
            SendMessage(LMSG_KNOBVAR, a, b, 1, 0);
            SendMessage(LMSG_KNOBFVAR, a, MsgArg(&d), 1, 0);
        }
        return;
    }
    char *value = FindVarPointer(buf);
    if (value > buf && value[-1] == '#')
        value[-1] = 0;
    if (line[0] == 'B')
        SendMessage(LMSG_BTNSEL, MsgArg(buf), MsgArg(value), 0, 0);
    else
        SendMessage(MSG_COMMAND, MsgArg(buf), MsgArg(value), Hash(buf), 0);
}

// Calls each(line) for every line of data[from..size), lines cut at '\n',
// NUL bytes left out and lines kept below 2000 characters.
template <class F> void for_each_line(const uint8_t *data, size_t size, size_t from, F each)
{
    std::string cur;
    for (size_t i = from; i <= size; i++) {
        if (i == size || data[i] == '\n') {
            each(cur);
            cur.clear();
        } else if (data[i] != 0 && cur.size() < 2000) {
            cur += static_cast<char>(data[i]);
        }
    }
}

// One fuzzed line of the targets that touch the screen: "T<x>,<y>" a
// touch at (x, y), pressed and released; any other line as run_line.
inline void run_touch_or_line(const std::string &line)
{
    if (line.empty() || line[0] != 'T') {
        run_line(line);
        return;
    }
    int x = std::atoi(line.c_str() + 1);
    const char *comma = std::strchr(line.c_str(), ',');
    int y = comma ? std::atoi(comma + 1) : 0;
    SendMessage(MSG_TOUCHDOWN, x, y, 0, 0);
    SendMessage(MSG_TOUCHUP, x, y, 0, 0);
}

// Hands every line of data[from..size) to the open page with touches
// (run_touch_or_line), lets a tick pass and calls check() after each. The
// queued command lines are left to the caller.
inline void run_touch_lines(const uint8_t *data, size_t size, size_t from, void (*check_state)())
{
    for_each_line(data, size, from, [check_state](const std::string &line) {
        run_touch_or_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
}

// Hands every line of data[from..size) to the open page (run_line), lets a
// tick pass and calls check() after each; then drops the queued command
// lines.
inline void run_page_lines(const uint8_t *data, size_t size, size_t from, void (*check_state)())
{
    for_each_line(data, size, from, [check_state](const std::string &line) {
        run_line(line);
        SendMessage(MSG_TICK, 10, 0, 0, 0);
        check_state();
    });
    Net_Reset();
}

} // namespace qx2fuzz
