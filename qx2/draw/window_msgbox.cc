// The message box (OK), the yes/no box and the progress box (a bar and its
// per cent, with Cancel when the caller can stop): an icon, a title and a
// text on a grey box; OK, Yes and Cancel call the caller back.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/text.h"

#include <cstdio>

// Runs a 400 by 300 box at a fixed place through globals shared with the other windows, such as
// Keys, SelectFunc and QuitFunc. open_box paints the whole box and stores the callback; a touched
// key goes to mbox_sel, which only books mbox_quit in ReserveQuit, and mbox_quit closes the box
// before it calls back. The two redraw functions repaint parts of a box already open.
WindowKeyRow MessageBox[] = {K(0x10, "OK", 14, 155, 248, 0), END};
WindowKeyRow YesNoBox[] = {K(0x10, "Yes", 14, 100, 248, 0), K(0x20, "No", 14, 210, 248, 0), END};
WindowKeyRow ProgressBox[] = {K(0x10, "Cancel", 14, 155, 248, 0), END};
WindowKeyRow NoButtonWnd[] = {END};

namespace popup {
namespace {

int MBoxIcon = 0;

void draw_box_body()
{
    TDL_FillRectS(WinX, WinY, WinX + 399, WinY + 299, 0xCFCFCF);
    TDL_LineHS(WinX, WinY, 400, 0xE8E8E8);
    TDL_LineHS(WinX + 1, WinY + 1, 398, 0xDBDBDB);
    TDL_LineVS(WinX, WinY + 1, 298, 0xDADADA);
    TDL_LineVS(WinX + 1, WinY + 2, 296, 0xD5D5D5);
    TDL_LineHS(WinX, WinY + 299, 400, 0x343434);
    TDL_LineHS(WinX + 1, WinY + 298, 398, 0x919191);
    TDL_LineVS(WinX + 399, WinY + 1, 298, 0x5F5F5F);
    TDL_LineVS(WinX + 398, WinY + 2, 296, 0xAAAAAA);
}

// The bottom edge is fixed at 235, so the side lines are 236 - top long: with top at 65 that is
// 171 rows, 65 to 235. The progress box passes 115 to leave room for the bar.
void draw_text_panel(int top)
{
    TDL_FillRectS(WinX + 50, WinY + top, WinX + 350, WinY + 235, 0xB9B9B9);
    TDL_LineHS(WinX + 50, WinY + top, 301, 0xA0A0A0);
    TDL_LineVS(WinX + 50, WinY + top, 236 - top, 0xA0A0A0);
    TDL_LineHS(WinX + 50, WinY + 235, 301, 0xDCDCDC);
    TDL_LineVS(WinX + 350, WinY + top, 236 - top, 0xDCDCDC);
}

void draw_box_content(int icon, const char *text, bool progress)
{
    draw_text_panel(progress ? 115 : 65);
    static const char *const kIcons[3] = {"BOX_info", "BOX_alert", "BOX_fatal"};
    if (icon >= 0 && icon <= 2)
        TDL_PutS(WinX + 15, WinY + 15, GFX_Get(kIcons[icon]));
    TDL_SymbolS(WinX + 64, WinY + 20, Caption, 8, 0x000000);
    if (text)
        TDL_SymbolWS(WinX + 60, WinY + (progress ? 125 : 75), 300, text, 4, 0x000000);
}

void draw_progress(int percent)
{
    // Clamped so the bar stays in its frame: at 3 pixels per per cent, 100 ends at WinX + 350,
    // just inside the frame at 351.
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    TDL_RectS(WinX + 49, WinY + 70, WinX + 351, WinY + 85, 0xB9B9B9);
    TDL_FillRectS(WinX + 50, WinY + 71, WinX + 50 + 3 * percent, WinY + 84, 0xB4FFDC);
    TDL_FillRectS(WinX + 50, WinY + 90, WinX + 350, WinY + 105, 0xCFCFCF);
    char t[8];
    std::snprintf(t, sizeof t, "%d%%", percent);
    TDL_SymbolCS(WinX + 50, WinY + 90, WinX + 350, WinY + 105, t, 4, 0x000000);
}

int mbox_quit(intptr_t code)
{
    // Copied first, so the call below does not depend on what closing does to the globals. The box
    // is closed before the callback runs, which lets logoff_exec open its progress box from there.
    intptr_t cb = OKFunc, arg = OKVar;
    close_common();
    if (code == 0 && cb)
        reinterpret_cast<WinOkFn>(cb)(arg);
    return 0;
}

int mbox_sel(WindowKeyRow *r)
{
    ReserveQuit = mbox_quit;
    // 0 makes mbox_quit call back, 1 only closes. OK, Yes and Cancel share code 0x10 and give 0;
    // No gives 1.
    ReserveQuitVar = r->code == 0x20 ? 1 : 0;
    return 0;
}

void open_box(int kind, const char *title, int icon, const char *text, int percent, intptr_t cb, intptr_t arg)
{
    // logoff_exec passes no callback, so its progress box has no key to stop the shutdown.
    Keys = kind == 4 ? MessageBox : kind == 5 ? YesNoBox : cb ? ProgressBox : NoButtonWnd;
    WinX = 200;
    WinY = 140;
    SelectFunc = mbox_sel;
    QuitFunc = mbox_quit;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    mask_for_window(false);
    TDL_PushScreen(200, 140, 410, 310);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 409, WinY + 309);
    draw_box_body();
    draw_box_content(kind == 7 ? 0 : icon, text, kind == 7);
    if (kind == 7)
        draw_progress(percent);
    TDL_UpdateRect(WinX, WinY, WinX + 410, WinY + 310);
    OKFunc = cb;
    OKVar = arg;
    MBoxIcon = icon;
}

} // namespace

void open_message_box(const OpenArgs &a)
{
    open_box(a.kind, a.caption, static_cast<int>(a.a1), reinterpret_cast<const char *>(a.a2), 0, a.a3, a.a4);
}

void open_progress_box(const OpenArgs &a)
{
    open_box(7, a.caption, 0, reinterpret_cast<const char *>(a.a1), static_cast<int>(a.a2), a.a3, a.a4);
}

} // namespace popup

using namespace popup;

int MBox_RedrawMessage(const char *title, int icon, const char *text)
{
    if (!Window)
        return -1;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    // Ends at row 235 and keeps 2 pixels off the edges, so the bevel and the keys at row 248 stay
    // untouched.
    TDL_FillRectS(WinX + 2, WinY + 2, WinX + 397, WinY + 235, 0xCFCFCF);
    draw_box_content(icon, text, false);
    TDL_UpdateRect(WinX + 2, WinY + 2, WinX + 397, WinY + 235);
    return 0;
}

int ProgBox_RedrawProgress(const char *text, int percent)
{
    if (!Window)
        return -1;
    // Repainting the panel wipes the old text, so a null text leaves it empty.
    draw_text_panel(115);
    draw_progress(percent);
    if (text)
        TDL_SymbolWS(WinX + 60, WinY + 125, 300, text, 4, 0x000000);
    TDL_UpdateRect(WinX, WinY, WinX + 400, WinY + 300);
    return 0;
}
