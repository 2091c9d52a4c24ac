// Menu-macro hooks in the minimal form the runtime calls.
#include "qx2/pages/registers/registers.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

int GL_MenuMacro_Run = 0;
MenuMacroEdit MM_Edit = {};

int mm_protcol_get(const char *) { return 0; }
int mm_macro_file_load(int) { return 0; }
int mm_macro_run(int) { return 0; }
int mm_auto_run_exec(int) { return 0; }

int mm_edit_on_draw()
{
    TDL_FillRectS(572, 6, 797, 63, 0x45425B);
    TDL_PutS(572, 6, GFX_Get("KF_off_short_r"));
    char t[96];
    std::snprintf(t, sizeof t, "Menu Macro#:%d ( %s )", MM_Edit.number, MM_Edit.name);
    TDL_SymbolS(580, 18, t, 3, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Evt: %3d/%3d", MM_Edit.event, MM_Edit.events);
    TDL_SymbolS(580, 35, t, 3, 0xFFFFFF);
    std::snprintf(t, sizeof t, "Remain: %4.2f%%", MM_Edit.remain);
    TDL_SymbolS(690, 35, t, 3, 0xFFFFFF);
    return 0;
}

// Without the macro store the insert only moves the edit position: one
// event more, the new one current.
int mm_event_insert()
{
    MM_Edit.events++;
    MM_Edit.event++;
    return 0;
}
