// The initial page window: a ten-key field for the page the menu starts
// with; the page is checked against the page table and the pages the menu
// may not start with, then sent to the daemon as the initial menu.
#include "qx2/draw/window_kinds.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace popup {
namespace {

WindowKeyRow PageIniWnd[] = {TENKEY(0, 0, 1, 0, 1, 1)};

// Pages the menu may not start with, from the first digit 1-9 on.
constexpr const char *kNotInitial[] = {
    "5555", "7777", "8888", "9900", "4172", "9996", "9996.1", "9996.2", "9996.3", "9996.4", "9996.5", "4178", "9998",
    "9999", "9991", "9991.1", "9991.2", "9991.3", "9991.4", "9991.9", "4196.58", "7142.2", "9993", "9993.1",
    "7142.3", "7316",
};

int pageini_quit(intptr_t code)
{
    if (!field_blank(11)) {
        if (!page_field_well_formed())
            return page_entry_refuse("pageini_quit");
        const char *from = Input;
        while (*from && !(*from >= '1' && *from <= '9'))
            from++;
        for (const char *x : kNotInitial)
            if (!std::strcmp(from, x))
                return page_entry_refuse("pageini_quit");
        if (code == 0) {
            uint32_t id = page_field_id();
            if (!SearchPageTable(id))
                return page_entry_refuse("pageini_quit");
            char line[96];
            Net_SendCommandFormat("put Info@Operation Setup Data@Initial Menu Set#%08x", id);
            std::snprintf(line, sizeof line, "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#%08x", id);
            SendDummyTally(line);
        }
    }
    page_entry_close();
    return 0;
}

} // namespace

void open_initialpage(const OpenArgs &a)
{
    const char *title = a.caption ? a.caption : "";
    Keys = PageIniWnd;
    WinX = 400;
    WinY = 110;
    SelectFunc = page_entry_sel;
    QuitFunc = pageini_quit;
    field_blank_set(11);
    Minus = TimeCode = 0;
    FieldRed = 0;
    mask_for_window(true);
    TDL_PushScreen(400, 110, 270, 400);
    Panel_Shadow(WinX + 9, WinY + 9, WinX + 256, WinY + 386);
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 377);
    TDL_SymbolS(WinX + 20, WinY + 15, title, 8, 0xFFFFFF);
    TDL_UpdateRect(WinX, WinY, WinX + 270, WinY + 400);
}

} // namespace popup
