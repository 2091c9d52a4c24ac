// The select box: a grid of on/off keys over the darkened screen, each
// turning the caller's flag over, and OK to close it with a local message.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"

WindowKeyRow SelectBox[128];

namespace popup {
namespace {

int SelectCount = 0;
int *SelectFlags[128];

int select_quit(intptr_t)
{
    close_common();
    SendMessage(LMSG_SELECTBOX, 0, 0, 0, 0);
    return 0;
}

int select_sel(WindowKeyRow *r)
{
    if (r->code == 9999) {
        ReserveQuit = select_quit;
        ReserveQuitVar = 0;
        return 0;
    }
    int i = r->code - 1;
    if (i >= 0 && i < SelectCount && SelectFlags[i]) {
        *SelectFlags[i] = !*SelectFlags[i];
        r->lit = *SelectFlags[i];
        r->redraw = 1;
    }
    return 0;
}

} // namespace

// a1 columns, a2 rows, a3 the captions row by row (null: no key there), a4
// the flags the keys turn over.
void open_selectbox(const OpenArgs &a)
{
    const char *title = a.caption;
    int cols = static_cast<int>(a.a1), rows = static_cast<int>(a.a2);
    const char *const *items = reinterpret_cast<const char *const *>(a.a3);
    int *const *flags = reinterpret_cast<int *const *>(a.a4);
    Keys = SelectBox;
    WinX = (800 - cols * 94) / 2;
    WinY = (600 - rows * 45) / 2;
    SelectFunc = select_sel;
    QuitFunc = select_quit;
    mask_for_window(false);
    TDL_PushScreen(0, 0, 799, 599);
    TDL_FillRectA(100, 75, 700, 525, 0x000000, 180);
    TDL_Symbol(WinX, WinY - 40, title ? title : "", 8, 0xFFFFFF);
    int n = 0, lx = 0, ly = 0;
    for (int r = 0; r < rows && n < 126; r++)
        for (int c = 0; c < cols && n < 126; c++) {
            const char *cap = items ? items[r * cols + c] : nullptr;
            if (!cap)
                continue;
            int *flag = flags ? flags[r * cols + c] : nullptr;
            SelectFlags[n] = flag;
            lx = c * 94;
            ly = r * 45;
            SelectBox[n] = {n + 1, cap, 18, lx, ly, 0, lx + 88, ly + 39, flag && *flag ? 1 : 0, 0, 1};
            n++;
        }
    SelectCount = n;
    SelectBox[n] = {9999, "OK", 18, lx, ly + 60, 0, lx + 88, ly + 60 + 39, 0, 0, 1};
    SelectBox[n + 1] = END;
}

} // namespace popup
