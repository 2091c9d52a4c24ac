// The File Name Data File page 7153.0. The switchers report the name of the
// File Name Data their last recorder backup wrote; the page subscribes to
// both switchers' reports on entry, keeps the names while it is shown and
// lists them on the side that holds Register: one row, one entry per
// switcher of the panel, the name of the reference switcher of the region
// pane shown with the count of the entries that hold a name and are
// selected there.
#include "qx2/pages/file/pc_file_fnamedata.h"

#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Side A on the left, side B on the right: columns number, name and the
// count of entries; twelve rows shown.
const ListDef ls_file_dual[] = {
    {.id = 1, .columns = 3, .rows = 12, .x = 100, .y = 150, .caption = {"No", "Name", "Item"}, .width = {40, 110, 50},
     .single = 1, .scroll_top = 150, .scroll_bottom = 436},
    {.id = 2, .columns = 3, .rows = 12, .x = 450, .y = 150, .caption = {"No", "Name", "Item"}, .width = {40, 110, 50},
     .single = 1, .scroll_top = 150, .scroll_bottom = 436},
    {},
};

char Fnamedata_name[2][9];

namespace {

constexpr const char *kFnamedataPath[2] = {"16@Frame Mem@External Device@File Name Data",
                                           "32@Frame Mem@External Device@File Name Data"};

// The texts the lists point at, per side: number, name, count.
char RowNo[2][8], RowName[2][9], RowCount[2][8];

int switchers_of_mine()
{
    int n = SYS_MySwrMax < 0 ? 0 : SYS_MySwrMax;
    return n > 2 ? 2 : n;
}

// Lists the entries on side `side` (0 A, 1 B): the row's name from the
// reference entry, its count of present entries, greyed without any.
void list_row(int side)
{
    FnamedataEntry e[2];
    int n = fnamedata_entries(e, 2);
    int present = 0;
    RowName[side][0] = 0;
    for (int i = 0; i < n; i++) {
        int id = PaneRegion_GetGrpID(FNAMEDATA_REGION_GRP, e[i].group, e[i].column);
        int state = id ? PaneRegion_IsSelected(FNAMEDATA_REGION_GRP, id) : 0;
        if (state == 0 || !e[i].name[0])
            continue;
        present++;
        if (state == 2)
            ktr_strncpy(RowName[side], e[i].name, sizeof RowName[side]);
    }
    int list = side + 1;
    LS_ClearData(list);
    std::snprintf(RowNo[side], sizeof RowNo[side], "%d", 1);
    if (present)
        std::snprintf(RowCount[side], sizeof RowCount[side], "%d", present);
    else
        RowCount[side][0] = 0;
    LS_SetData(list, 0, 0, RowNo[side]);
    LS_SetData(list, 1, 0, RowName[side]);
    LS_SetData(list, 2, 0, RowCount[side]);
    LS_SetNData(list, 1);
    LS_SetHStatus(list, 0, present ? 0 : 1);
}

int fnamedata_create(int on)
{
    if (!on) {
        LS_ClearData(1);
        LS_ClearData(2);
        fnamedata_subscribe(0);
        return 1;
    }
    fnamedata_subscribe(1);
    BA_SetRegionGrp(FNAMEDATA_REGION_GRP);
    fnamedata_register_init(0);
    fnamedata_register_init(1);
    return 0;
}

int fnamedata_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && fnamedata_switcher(MsgText(ax)) >= 0)
            fnamedata_fnamedata_tly(fnamedata_switcher(MsgText(ax)), MsgText(bx));
        break;
    case LMSG_PANEREGION:
        fnamedata_register_init(0);
        fnamedata_register_init(1);
        break;
    default: break;
    }
    return 0;
}

} // namespace

int fnamedata_entries(FnamedataEntry *out, int max)
{
    int n = 0;
    for (int i = 0; i < switchers_of_mine() && n < max; i++) {
        FnamedataEntry &e = out[n++];
        e.number = 0;
        e.group = 0;
        e.column = i;
        e.host = i;
        ktr_strncpy(e.name, Fnamedata_name[i], sizeof e.name);
    }
    return n;
}

int fnamedata_register_init(int list)
{
    if (list != 0 && list != 1)
        return -1;
    if ((list == 0 ? DevA : DevB) != 0)
        return 0;
    list_row(list);
    return 0;
}

namespace {

// Keeps a reported name: the value without its first character, cut to 8
// characters. 0, or -1 (logged) when refused.
int keep_name(int switcher, const char *value)
{
    if (switcher < 0 || switcher > 1 || !value)
        return -1;
    const char *name = value[0] ? value + 1 : value;
    for (const char *c = name; *c; c++)
        if (static_cast<unsigned char>(*c) < 0x20 || static_cast<unsigned char>(*c) > 0x7e) {
            Log_Output(3, LOGMOD_FMEM, "File Name Data: the name of switcher %d holds a character that is no text; refused",
                       switcher + 1);
            return -1;
        }
    ktr_strncpy(Fnamedata_name[switcher], name, sizeof Fnamedata_name[switcher]);
    return 0;
}

} // namespace

int fnamedata_fnamedata_tly(int switcher, const char *value)
{
    if (keep_name(switcher, value) < 0)
        return -1;
    for (int side = 0; side < 2; side++)
        if ((side == 0 ? DevA : DevB) == 0)
            fnamedata_register_init(side);
    return 0;
}

int fnamedatadetail_fnamedata_tly(int switcher, const char *value)
{
    if (keep_name(switcher, value) < 0)
        return -1;
    if (DevC == STORE_REGISTER) {
        list_init(SIDE_C);
        single_init();
    }
    return 0;
}

void fnamedata_cells(int side)
{
    FnamedataEntry e[2];
    const int n = fnamedata_entries(e, 2);
    for (int i = 0; i < n; i++) {
        RegisterFileInfo info{};
        info.number = e[i].number;
        info.group = e[i].group;
        info.column = e[i].column;
        info.host = e[i].host;
        std::snprintf(info.name, sizeof info.name, "%.8s", e[i].name);
        cell_add(side, &info, "");
    }
}

void fnamedata_subscribe(int enter)
{
    if (enter)
        Fnamedata_name[0][0] = Fnamedata_name[1][0] = 0;
    for (const char *path : kFnamedataPath)
        Net_SendCommandFormat("%s %s", enter ? "add" : "remove", path);
}

int fnamedata_switcher(const char *path)
{
    for (int i = 0; path && i < 2; i++)
        if (!std::strcmp(path, kFnamedataPath[i]))
            return i;
    return -1;
}

void pc_file_fnamedata_Reset()
{
    Fnamedata_name[0][0] = Fnamedata_name[1][0] = 0;
    DevA = 0;
    DevB = 1;
    for (int s = 0; s < 2; s++)
        RowNo[s][0] = RowName[s][0] = RowCount[s][0] = 0;
}

const PageProcDef pc_file_fnamedata = {fnamedata_proc, fnamedata_create};
