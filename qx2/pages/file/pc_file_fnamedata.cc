// The File Name Data File page 7153.0 and its File Edit page 7153.1, the
// File Name Data kind of the register-file family. The switchers report the
// name of the File Name Data their last recorder backup wrote; the pages
// subscribe to both switchers' reports on entry, keep the names while they
// are shown and list them on a side that holds Register: one row, one entry
// per switcher of the panel.
#include "qx2/pages/file/pc_file_fnamedata.h"

#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/file_names.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// The lists of the family's two-sided pages: side A on the left, side B on
// the right; columns number, name and the count of entries; twelve rows
// shown.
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

int switchers_of_mine()
{
    int n = SYS_MySwrMax < 0 ? 0 : SYS_MySwrMax;
    return n > 2 ? 2 : n;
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

void fnamedata_register_init(int side)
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
    const bool a = DevA == STORE_REGISTER, b = DevB == STORE_REGISTER;
    if (a)
        list_init(SIDE_A);
    if (b)
        list_init(SIDE_B);
    if (a || b)
        dual_init();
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
}
