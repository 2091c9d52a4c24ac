// The Extension Panel page (7321.24): the port table drawn at creation,
// the bank buttons of both ports (put and lit by the button objects) and
// the Default put.
#include "qx2/pages/engsetup/config/extension_panel.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstring>
#include <initializer_list>

// Draws a fixed two-port table when the page opens and turns the Default button into a put. The
// six bank buttons carry their full command path in the button table, so the message procedure has
// no branch for them.
#define EP_PATH "Engineering Setup@Panel@Config@Program Button@Extension Panel"

namespace {

void extensionpanel_draw()
{
    TDL_RectS(112, 294, 502, 519, 0xFFFFFF);
    // Both lines start at x 112 and run 390, ending at the frame's right edge, 502. The first
    // closes the title band; the second, at 424, lies between the Port 1 text (to 420) and the
    // Port 2 text (from 426).
    for (int y : {326, 424})
        TDL_LineHS(112, y, 390, 0xFFFFFF);
    TDL_SymbolCS(112, 294, 502, 326, "Extension Panel", 5, 0xFFFFFF);
    TDL_SymbolCS(112, 326, 196, 420, "Port 1", 5, 0xFFFFFF);
    TDL_SymbolCS(112, 426, 196, 519, "Port 2", 5, 0xFFFFFF);
    TDL_UpdateRect(112, 294, 502, 519);
}

} // namespace

int pc_engsetup_panel_config_programbutton_extensionpanel_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    // ax is tested before MsgText reads it, and the whole path must match the Default button's
    // text before its #.
    if (msg == LMSG_BTNSEL && ax && !std::strcmp(MsgText(ax), "LOCAL@Extension Panel@Default"))
        Net_SendCommandFormat("put %s@Default#true", EP_PATH);
    return 0;
}

int pc_engsetup_panel_config_programbutton_extensionpanel_create(int on)
{
    // Opening the page makes no subscription, so closing it has nothing to remove.
    if (!on)
        return 0;
    extensionpanel_draw();
    // The list covers all seven buttons of the table below.
    if (SwrSetup_IsLocked())
        for (int id : {34, 35, 36, 50, 51, 52, 53})
            BT_SetDisable(id, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_programbutton_extensionpanel = {
    pc_engsetup_panel_config_programbutton_extensionpanel_proc,
    pc_engsetup_panel_config_programbutton_extensionpanel_create};

const ButtonDef bt_engsetup_panel_config_programbutton_extensionpanel[] = {
    swrgrid::grid(34, "M/E1", "Assign", BT_SELECTOR, EP_PATH "@Port1#M/E1"),
    swrgrid::grid(35, "M/E2", "Assign", BT_SELECTOR, EP_PATH "@Port1#M/E2"),
    swrgrid::grid(36, "M/E3", "Assign", BT_SELECTOR, EP_PATH "@Port1#M/E3"),
    swrgrid::grid(50, "M/E1", "#Assign", BT_SELECTOR, EP_PATH "@Port2#M/E1"),
    swrgrid::grid(51, "M/E2", "#Assign", BT_SELECTOR, EP_PATH "@Port2#M/E2"),
    swrgrid::grid(52, "M/E3", "#Assign", BT_SELECTOR, EP_PATH "@Port2#M/E3"),
    swrgrid::grid(53, "Default", nullptr, BT_EXECUTE, "LOCAL@Extension Panel@Default#*"),
    swrgrid::kButtonEnd,
};
