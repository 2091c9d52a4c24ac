// The pull-down list: a grid of choices over the darkened screen, the
// current one lit; a choice (or a touch beside the grid) closes it and
// the choice goes out as a local message.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/text.h"

#include <cstring>

WindowKeyRow PullDownBox[128];

namespace popup {
namespace {

const char *PullName = nullptr;

int pulldown_quit(intptr_t choice)
{
    const char *name = PullName;
    close_common();
    if (choice && choice != 1)
        SendMessage(LMSG_PULLDOWNSEL, MsgArg(name), choice, 0, 0);
    return 0;
}

// A choice is the caption pointer; 0 and 1 (cancel) send nothing.
int pulldown_quit_code(intptr_t code) { return pulldown_quit(code); }

int pulldown_sel(WindowKeyRow *r)
{
    for (WindowKeyRow *k = Keys; k->code > 0; k++)
        if (k->lit) {
            k->lit = 0;
            k->redraw = 1;
        }
    r->lit = 1;
    ReserveQuit = pulldown_quit;
    ReserveQuitVar = (r->caption && r->caption[0]) ? reinterpret_cast<intptr_t>(r->caption) : 0;
    return 0;
}

} // namespace

// a1 columns, a2 rows, a3 the captions row by row (null: no key there), a4
// the caption of the current choice.
void open_pulldown(const OpenArgs &a)
{
    const char *name = a.caption;
    int cols = static_cast<int>(a.a1), rows = static_cast<int>(a.a2);
    const char *const *items = reinterpret_cast<const char *const *>(a.a3);
    const char *current = reinterpret_cast<const char *>(a.a4);
    Keys = PullDownBox;
    WinX = (800 - cols * 89) / 2;
    WinY = (600 - rows * 40) / 2;
    ktr_strncpy(Caption, name ? name : "", sizeof Caption);
    PullName = name;
    SelectFunc = pulldown_sel;
    QuitFunc = pulldown_quit_code;
    mask_for_window(false);
    TDL_PushScreen(0, 0, 799, 599);
    TDL_FillRectA(100, 75, 700, 525, 0x000000, 180);
    int n = 0;
    for (int r = 0; r < rows && n < 127; r++)
        for (int c = 0; c < cols && n < 127; c++) {
            const char *cap = items ? items[r * cols + c] : nullptr;
            if (!cap)
                continue;
            PullDownBox[n] = {n + 1, cap, 18, c * 89, r * 40, 0, c * 89 + 88, r * 40 + 39,
                              current && !std::strcmp(current, cap) ? 1 : 0, 0, 1};
            n++;
        }
    PullDownBox[n] = END;
}

} // namespace popup
