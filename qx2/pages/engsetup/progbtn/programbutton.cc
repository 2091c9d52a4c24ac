// The Link/Program Button page (7321.8): page jumps only.
#include "qx2/pages/engsetup/progbtn/programbutton.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/sysconf.h"

int pc_engsetup_panel_config_programbutton_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int pc_engsetup_panel_config_programbutton_create(int on)
{
    if (!on)
        return 1;
    const int t = SYS_RefPnlType;
    if (t == 4 || t == 8 || t == 16 || t == 32)
        BT_SetCutoff(33, 1);
    if (SYS_PnlMFVP == 0)
        BT_SetCutoff(20, 1);
    if (t != 512)
        BT_SetCutoff(38, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_programbutton = {pc_engsetup_panel_config_programbutton_proc,
                                                            pc_engsetup_panel_config_programbutton_create};

const ButtonDef bt_engsetup_panel_config_programbutton[] = {
    swrgrid::grid(17, "Transition\nModule", nullptr, BT_JMP, "#73210009"),
    swrgrid::grid(18, "Vorla Pad\nModule", nullptr, BT_JMP, "#73210010"),
    swrgrid::grid(19, "DSK/FTB\nModule", nullptr, BT_JMP, "#73210014"),
    swrgrid::grid(20, "Multi\nFunction\nModule", nullptr, BT_JMP, "#73210020"),
    swrgrid::grid(21, "Compact\nKey Trans\nModule", nullptr, BT_JMP, "#73210025"),
    swrgrid::grid(33, "Xpt\nModule", nullptr, BT_JMP, "#73210012"),
    swrgrid::grid(34, "Fade To\nBlack\nModule", nullptr, BT_JMP, "#73210013"),
    swrgrid::grid(35, "Device\nControl\nModule", nullptr, BT_JMP, "#73210016"),
    swrgrid::grid(36, "Joystick /\nTrackball\nModule", nullptr, BT_JMP, "#73210017"),
    swrgrid::grid(37, "Menu Panel", nullptr, BT_JMP, "#73210019"),
    swrgrid::grid(38, "Extension\nPanel", nullptr, BT_JMP, "#73210024"),
    swrgrid::grid(49, "External\nBus Link", "Link", BT_JMP, "#73210003"),
    swrgrid::grid(50, "Key Trans\nLink", "Link", BT_JMP, "#73210002"),
    swrgrid::kButtonEnd,
};
