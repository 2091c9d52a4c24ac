// The page set window: the ten-key side of the page jump window alone,
// where a page number (or 0.<macro number>) is typed for a slot of the
// user pages being edited.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/pages/topmenu/topmenu.h"
#include "qx2/runtime/page.h"

namespace popup {
namespace {

// Reads a typed number and stores it as a page or a macro for the slot being edited. Touches go
// through page_entry_sel, and page_get_quit sorts the number, hands it on and closes the window,
// or refuses it.
WindowKeyRow PageGetWnd[] = {
    K(0x10, "0", 0, 267, 371, 0), K(0x11, "1", 0, 267, 312, 0), K(0x12, "2", 0, 321, 312, 0), K(0x13, "3", 0, 375, 312, 0),
    K(0x14, "4", 0, 267, 253, 0), K(0x15, "5", 0, 321, 253, 0), K(0x16, "6", 0, 375, 253, 0),
    K(0x17, "7", 0, 267, 194, 0), K(0x18, "8", 0, 321, 194, 0), K(0x19, "9", 0, 375, 194, 0),
    K(0x1A, ".", 0, 321, 371, 0), K(0x20, "Enter", 1, 375, 371, 0), K(0x30, "Trim", 0, 429, 312, 1),
    K(0x40, "Clear", 0, 429, 253, 0), K(0x50, "-", 0, 429, 194, 1), K(0x60, "TC", 0, 429, 135, 1),
    K(0xF0, "Close", 2, 425, 10, 0), END,
};

int page_get_quit(intptr_t code)
{
    if (code == 0 && !field_blank(11)) {
        unsigned long mainv = 0, subv = 0;
        page_field_numbers(mainv, subv);
        // Main number high, sub number low: 0x2431 and 2 make 0x24310002. A part above 0xFFFF
        // would spill over, so it gives 0, which is no page.
        uint32_t id = (mainv > 0xFFFF || subv > 0xFFFF) ? 0 : static_cast<uint32_t>(mainv << 16 | subv);
        if (id && SearchPageTable(id) && IsUserPages(id) == 1)
            edit_put_shortcut_page_set(id);
        else if (mainv == 0 && subv >= 1 && subv <= 0x99)
            edit_put_shortcut_macro_set(static_cast<int>(subv));
        else
            return page_entry_refuse("page_get_quit");
    }
    page_entry_close();
    return 0;
}

} // namespace

void open_pageset(const OpenArgs &a)
{
    const char *title = a.caption ? a.caption : "";
    Keys = PageGetWnd;
    // The same corner as the page jump window, so the keys keep their offsets; the panel therefore
    // starts at WinX + 250 and nothing is drawn left of it.
    WinX = 185;
    WinY = 90;
    SelectFunc = page_entry_sel;
    QuitFunc = page_get_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(false);
    TDL_PushScreen(185, 90, 510, 450);
    Panel_Shadow(WinX + 259, WinY + 9, WinX + 506, WinY + 447);
    Panel_Draw(WinX + 250, WinY, WinX + 497, WinY + 438);
    TDL_LineHS(WinX + 260, WinY + 80, 228, 0x000000);
    TDL_LineHS(WinX + 260, WinY + 81, 228, 0x5A5F5F);
    TDL_SymbolS(WinX + 270, WinY + 100, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX + 250, WinY, WinX + 506, WinY + 447);
}

} // namespace popup
