// The hexadecimal entry window: a sixteen-key pad (0-9, A-F and 00) for a
// value in the range shown, handed to the caller as an integer.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

// Collects a hexadecimal number in a 14-character field and passes it on only when it lies within
// the caller's two bounds. open_hexentry stores the bounds and the callback and draws the panel,
// hex_sel edits the field key by key, and hex_quit parses, checks and closes. Keys 0x10 to 0x1F
// type the first character of their caption, so code and caption must stay in step.
WindowKeyRow HexKeyWnd[] = {
    K(0x10, "0", 0, 17, 430, 0), K(0x11, "1", 0, 17, 371, 0), K(0x12, "2", 0, 71, 371, 0), K(0x13, "3", 0, 125, 371, 0),
    K(0x14, "4", 0, 17, 312, 0), K(0x15, "5", 0, 71, 312, 0), K(0x16, "6", 0, 125, 312, 0),
    K(0x17, "7", 0, 17, 253, 0), K(0x18, "8", 0, 71, 253, 0), K(0x19, "9", 0, 125, 253, 0),
    K(0x1A, "A", 0, 17, 194, 0), K(0x1B, "B", 0, 71, 194, 0), K(0x1C, "C", 0, 125, 194, 0),
    K(0x1D, "D", 0, 17, 135, 0), K(0x1E, "E", 0, 71, 135, 0), K(0x1F, "F", 0, 125, 135, 0),
    K(0x20, "00", 0, 71, 430, 0), K(0x30, "Enter", 1, 125, 430, 0), K(0x40, "Trim", 0, 179, 371, 1),
    K(0x50, "Clear", 0, 179, 312, 0), K(0x60, "-", 0, 179, 253, 1), K(0x70, "TC", 0, 179, 135, 1),
    K(0xF0, "Close", 2, 175, 10, 0), END,
};

namespace popup {
namespace {

int hex_quit(intptr_t code)
{
    // An empty field or a nonzero code skips the check and the callback and just closes the
    // window.
    if (!field_blank(14) && code == 0) {
        // The bounds may come in either order: with 255 and 0, lo is 0 and hi is 255, so an entry
        // of 1F (31) passes and 100 (256) is refused.
        long lo = static_cast<long>(std::min(MinValue, MaxValue)), hi = static_cast<long>(std::max(MinValue, MaxValue));
        long v = std::strtol(std::string(trim_left(Input)).c_str(), nullptr, 16);
        if (Minus)
            v = -v;
        if (v < lo || v > hi) {
            // Returning before close_common keeps the window open for another try.
            refuse_field(14);
            return 1;
        }
        if (OKFunc)
            reinterpret_cast<WinIntFn>(OKFunc)(static_cast<int>(v));
    }
    close_common();
    NB_SetSelect(0);
    return 0;
}

int hex_sel(WindowKeyRow *r)
{
    switch (r->code & 0xF0) {
    case 0x10: field_shift_append(14, r->caption[0]); break;
    case 0x20: field_shift_append(14, '0'); field_shift_append(14, '0'); break;
    // Returns at once, since the code below the switch would clear the refusal colour hex_quit may
    // just have set, or draw a field whose window has closed.
    case 0x30: hex_quit(0); return 0;
    case 0x50: field_blank_set(14); Minus = 0; break;
    case 0x60: Minus = !Minus; break;
    case 0xF0: field_blank_set(14); hex_quit(1); return 0;
    default: return 0;
    }
    FieldRed = 0;
    draw_field();
    return 0;
}

} // namespace

void open_hexentry(const OpenArgs &a)
{
    Keys = HexKeyWnd;
    MinValue = static_cast<double>(a.a1);
    MaxValue = static_cast<double>(a.a2);
    OKFunc = a.a3;
    WinX = 400;
    WinY = 50;
    SelectFunc = hex_sel;
    QuitFunc = hex_quit;
    field_blank_set(14);
    Minus = 0;
    mask_for_window(true);
    TDL_PushScreen(400, 50, 270, 520);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 506);
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 497);
    TDL_SymbolS(WinX + 20, WinY + 15, a.caption ? a.caption : "", 8, 0xFFFFFF);
    {
        char range[64];
        // The bounds are shown in hexadecimal like the entry, so 255 reads FF.
        std::snprintf(range, sizeof range, "%X ... %X", static_cast<unsigned>(a.a1), static_cast<unsigned>(a.a2));
        TDL_SymbolS(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
    }
    TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 520);
}

} // namespace popup
