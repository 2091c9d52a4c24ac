// The bank select window: a ten-key pad on which one digit picks the bank
// at once and hands it to the caller.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>

// Puts up a pad on which the first digit touched is the whole answer, with every key but the
// digits and Close disabled. open_bankselect sets up the shared window state and draws the panel,
// bank_sel puts the digit in the field, and bank_quit reports it and closes the window.
WindowKeyRow BankSelWnd[] = {TENKEY(1, 1, 1, 1, 1, 1)};

namespace popup {
namespace {

int bank_quit(intptr_t code)
{
    int v = std::atoi(Input);
    // The callback runs while the window is still open and gets the address of a local int, so the
    // value must be read during the call. A nonzero code closes without reporting.
    if (code == 0 && OKFunc)
        reinterpret_cast<WinValueFn>(OKFunc)(&v);
    close_common();
    return 0;
}

int bank_sel(WindowKeyRow *r)
{
    // The digits are 0x10 to 0x19; the dot key, 0x1A, falls in the same group, so it has to stay
    // disabled in the table.
    if ((r->code & 0xF0) == 0x10) {
        field_shift_append(11, r->caption[0]);
        draw_field();
        bank_quit(0);
    } else if (r->code == 0xF0) {
        field_blank_set(11);
        bank_quit(1);
    }
    return 0;
}

} // namespace

void open_bankselect(const OpenArgs &a)
{
    Keys = BankSelWnd;
    const char *min_text = reinterpret_cast<const char *>(a.a1), *max_text = reinterpret_cast<const char *>(a.a2);
    ktr_strncpy(MinText, min_text ? min_text : "", sizeof MinText);
    ktr_strncpy(MaxText, max_text ? max_text : "", sizeof MaxText);
    OKFunc = a.a4;
    WinX = 400;
    WinY = 110;
    SelectFunc = bank_sel;
    QuitFunc = bank_quit;
    field_blank_set(11);
    Minus = 0;
    mask_for_window(true);
    // Saved before anything is drawn; 270 by 400 also covers the shadow, which ends at 256, 386.
    TDL_PushScreen(400, 110, 270, 400);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 386);
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 377);
    TDL_SymbolS(WinX + 20, WinY + 15, a.caption ? a.caption : "", 8, 0xFFFFFF);
    {
        char range[80];
        std::snprintf(range, sizeof range, "%s ... %s", MinText, MaxText);
        TDL_SymbolS(WinX + 30, WinY + 55, range, 4, 0xFFFFFF);
    }
    TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 400);
}

} // namespace popup
