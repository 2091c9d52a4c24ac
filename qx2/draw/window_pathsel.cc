// The path select window: a small panel of picture keys for the path of a
// transition (crosspoint enable, hue direction or curve), the current one
// lit; a choice (or a touch beside it) closes it and the choice goes out
// as a local message.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"

namespace popup {
namespace {

int PathSelType = 0;

WindowKeyRow PathSel_Xpt[] = {K(1, "", 19, 30, 45, 0), K(2, "", 20, 110, 45, 0), END};
WindowKeyRow PathSel_Hue[] = {K(3, "", 23, 30, 10, 0), K(4, "", 24, 110, 10, 0), K(5, "", 25, 30, 80, 0),
                              K(6, "", 26, 110, 80, 0), END};
WindowKeyRow PathSel_Curve0[] = {K(1, "", 27, 5, 10, 0), K(2, "", 28, 70, 10, 0), K(3, "", 29, 135, 10, 0),
                                 K(4, "", 30, 5, 80, 0), K(5, "", 31, 70, 80, 0), END};
WindowKeyRow PathSel_Curve1[] = {K(1, "", 27, 5, 10, 0), K(2, "", 28, 70, 10, 0), K(3, "", 29, 135, 10, 0),
                                 K(4, "", 30, 5, 80, 0), END};
WindowKeyRow PathSel_Curve2[] = {K(1, "", 27, 5, 45, 0), K(2, "", 28, 70, 45, 0), K(3, "", 29, 135, 45, 0), END};
WindowKeyRow PathSel_Curve3[] = {K(1, "", 27, 30, 45, 0), K(2, "", 28, 110, 45, 0), END};
WindowKeyRow *const kPathTables[6] = {PathSel_Xpt, PathSel_Hue, PathSel_Curve0, PathSel_Curve1, PathSel_Curve2,
                                      PathSel_Curve3};

int pathsel_quit(intptr_t code)
{
    int kind = PathSelType;
    close_common();
    if (code != 0)
        SendMessage(LMSG_PATHSELSEL, kind, code - 1, 0, 0);
    return 0;
}

int pathsel_sel(WindowKeyRow *r)
{
    for (WindowKeyRow *k = Keys; k->code > 0; k++)
        if (k->lit) {
            k->lit = 0;
            k->redraw = 1;
        }
    r->lit = 1;
    ReserveQuit = pathsel_quit;
    ReserveQuitVar = r->code;
    return 0;
}

} // namespace

// a1, a2 where the panel sits, a3 its keys (0 crosspoint, 1 hue, 2-5
// curves), a4 the key lit (below 0 none).
void open_pathsel(const OpenArgs &a)
{
    const char *title = a.caption;
    int x = static_cast<int>(a.a1), y = static_cast<int>(a.a2), kind = static_cast<int>(a.a3);
    if (kind < 0 || kind > 5)
        kind = 0;
    Keys = kPathTables[kind];
    PathSelType = kind;
    WinX = x;
    WinY = y;
    ktr_strncpy(Caption, title ? title : "", sizeof Caption);
    SelectFunc = pathsel_sel;
    QuitFunc = pathsel_quit;
    mask_for_window(false);
    TDL_PushScreen(x, y, x + 220, y + 170);
    Panel_Shadow(WinX + 10, WinY + 10, WinX + 209, WinY + 159);
    Panel_Draw(WinX, WinY, WinX + 199, WinY + 149);
    TDL_UpdateRect(WinX, WinY, WinX + 209, WinY + 159);
}

// The key the caller names is lit once the rows are ready.
void pathsel_shown(const OpenArgs &a)
{
    if (a.a4 < 0)
        return;
    int i = 0;
    for (WindowKeyRow *r = Keys; r->code > 0; r++, i++)
        if (i == a.a4)
            r->lit = 1;
}

} // namespace popup
