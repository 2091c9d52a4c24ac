// Register lists and menu-macro hooks in the minimal form the runtime calls.
#include "qx2/pages/registers/registers.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

int GL_MenuMacro_Run = 0;
MenuMacroEdit MM_Edit = {};

namespace {

const char *const kEffectRegions[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", nullptr};
const char *const kSnapshotRegions[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", nullptr};
const char *const kWipeRegions[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub", nullptr};
const char *const kVqeRegions[] = {"VQE1", "VQE2", "VQE3", "VQE4", "VQE1 Sub", "VQE2 Sub", "VQE3 Sub", "VQE4 Sub", nullptr};
const char *const kKeyRegions[] = {"M/E-1 Key1", "M/E-1 Key2", "M/E-1 Key3", "M/E-1 Key4", nullptr};
const char *const kClipRegions[] = {"M/E-1", "M/E-2", "M/E-3", "P/P", nullptr};

void lists(const char *verb, const char *fmt, const char *const *rows, int sub)
{
    for (int i = 0; rows[i]; i++) {
        bool has_sub = std::strstr(rows[i], "Sub") != nullptr;
        if (sub < 0 || has_sub == (sub == 1))
            Net_SendCommandFormat(fmt, verb, rows[i]);
    }
}

void main_lists(const char *verb, int sub)
{
    lists(verb, "%s Effect@Effect@Attribute@List@%s", kEffectRegions, sub);
    if (sub != 1)
        Net_SendCommandFormat("%s Effect@Master Timeline@Store/Recall@List", verb);
    lists(verb, "%s Snapshot@Snapshot@Attribute@%s@List", kSnapshotRegions, sub);
    if (sub != 1)
        Net_SendCommandFormat("%s Snapshot@Master Snapshot@Store/Recall@List", verb);
    lists(verb, "%s Snapshot@Wipe Snapshot@%s@List", kWipeRegions, sub);
    lists(verb, "%s Snapshot@VQE Snapshot@%s@List", kVqeRegions, sub);
    if (sub != 1) {
        lists(verb, "%s Snapshot@Key Snapshot@Attribute@%s@List", kKeyRegions, -1);
        Net_SendCommandFormat("%s Shotbox@Register@Store/Recall@List", verb);
        Net_SendCommandFormat("%s Macro@Register@List", verb);
    }
}

} // namespace

int RegisterProc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int mm_protcol_get(const char *) { return 0; }
int mm_macro_file_load(int) { return 0; }
int mm_macro_run(int) { return 0; }
int mm_auto_run_exec(int) { return 0; }
int shortcut_menu_group_name_tally(int, const char *) { return 0; }

int shortcut_menu_data_tally(int, const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[6];
    return SplitVars(buf, f, 6) == 5 ? 0 : -1;
}

int Register_InitCommand() { main_lists("add", 0); return 0; }
int Register_InitCommand_MP2() { main_lists("add", 1); return 0; }
int Register_InitCommand_FmemV6()
{
    for (int i = 0; kClipRegions[i]; i++)
        Net_SendCommandFormat("add Snapshot@Snapshot@Clip Event@%s@List", kClipRegions[i]);
    return 0;
}
int Register_DeathCommand()
{
    main_lists("remove", -1);
    for (int i = 0; kClipRegions[i]; i++)
        Net_SendCommandFormat("remove Snapshot@Snapshot@Clip Event@%s@List", kClipRegions[i]);
    return 0;
}

// Without the favourites store every slot of the group is free; storing
// sends nothing until the shortcut list exists.
int add_faverite_set_data_area() { return 15; }
int add_favorite_put_shortcut_set() { return 0; }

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
