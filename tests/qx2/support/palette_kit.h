// What the palette tests share: the value entry window fixture with a page
// of three colour knobs, a stand-in daemon recording the put and read lines,
// and the palette's screen positions.
#pragma once

#include "qx2/draw/palette/palette.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/win_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace palette_kit {

using Lines = std::vector<std::string>;

constexpr const char kItem[] = "Info@Operation Setup Data@Color Select@";

struct KnobPaths {
    const char *lum, *sat, *hue;
};
constexpr KnobPaths kMatte = {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance",
                              "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation",
                              "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue"};

// Centre of swatch k, of mode key 0-3 (Set, Copy, Swap, Default) and of the
// Cancel key, with the value window at 400, 110.
inline int swatch_x(int k) { return 127 + 68 * (k % 4) + 28; }
inline int swatch_y(int k) { return 133 + 68 * (k / 4) + 28; }
inline int mode_x(int key) { return 127 + 68 * key + 28; }
constexpr int kModeY = 366, kCancelX = 359, kCancelY = 455;

class PaletteTest : public win_kit::WinTest {
protected:
    void SetUp() override
    {
        win_kit::WinTest::SetUp();
        ASSERT_TRUE(daemon_.open());
        SYS_MySwrMax = 0;
        hd(true);
        GL_NowPage = 0x11110000;
        knobs(kMatte);
    }
    void TearDown() override
    {
        Window_Reset();
        NB_Create(nullptr, 0);
        daemon_.close();
        SYS_SignalFormat = 0;
        win_kit::WinTest::TearDown();
    }
    static void hd(bool on) { SYS_SignalFormat = on ? 1 : 0; }
    // The page's three colour knobs on paths p, at 50 / 20 / 45.
    void knobs(const KnobPaths &p, const char *hue_caption = "Hue")
    {
        rows_ = {{1, "Luminance", 2, 0, 100, p.lum, 10},
                 {2, "Saturation", 2, 0, 100, p.sat, 10},
                 {3, hue_caption, 2, 359.99, 0, p.hue, 10},
                 {-1, nullptr, 0, 0, 0, nullptr, 0}};
        NB_Create(rows_.data(), reinterpret_cast<intptr_t>("Color"));
        set_knobs(50, 20, 45);
        sent();
    }
    static void set_knobs(double l, double s, double h)
    {
        NB_SetVar(1, l);
        NB_SetVar(2, s);
        NB_SetVar(3, h);
    }
    // Opens the value window on the named knob and lets it draw.
    int open(const char *name)
    {
        int r = CreateWindow(2, name, "0", "100", 0, nullptr);
        tick();
        return r;
    }
    static int notify(const std::string &path, const std::string &value)
    {
        return WindowProc(MSG_COMMAND, MsgArg(path.c_str()), MsgArg(value.c_str()), 0, 0);
    }
    static std::string item(int n) { return std::string(kItem) + std::to_string(n); }
    // Stores colour n (1-12) through its notification in the current format.
    void store(int n, const char *values)
    {
        notify(item(n), std::string(SYS_SignalFormat ? "H," : "S,") + values);
        tick();
        sent();
    }
    Lines sent() { return daemon_.sent(); }
    // Pixels of colour c inside the inclusive rectangle.
    int count(int x1, int y1, int x2, int y2, uint32_t c) const
    {
        int n = 0;
        for (int y = y1; y <= y2; y++)
            for (int x = x1; x <= x2; x++)
                n += px(x, y) == c;
        return n;
    }
    // Green (changed) and white pixels of the value row.
    int green_values() const { return count(210, 426, 394, 442, 0x00FF00); }
    int white_values() const { return count(210, 426, 394, 442, 0xFFFFFF); }
    static uint32_t rgb_of(double l, double s, double h)
    {
        uint32_t c = 0;
        HSLtoRGB(SYS_SignalFormat ? 0 : 1, &c, h, s, l);
        return c;
    }

    menu_kit::StubDaemon daemon_;
    std::vector<KnobDef> rows_;
};

} // namespace palette_kit
