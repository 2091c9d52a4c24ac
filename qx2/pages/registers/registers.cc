// Favourites hooks in the minimal form the runtime calls.
#include "qx2/pages/registers/registers.h"

#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

int shortcut_menu_group_name_tally(int, const char *) { return 0; }

int shortcut_menu_data_tally(int, const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[6];
    return SplitVars(buf, f, 6) == 5 ? 0 : -1;
}

// Without the favourites store every slot of the group is free; storing
// sends nothing until the shortcut list exists.
int add_faverite_set_data_area() { return 15; }
int add_favorite_put_shortcut_set() { return 0; }
