// Stand-ins for the key-console services that the list pop-ups and the list
// screens read (see list_screen_needs.h). The
// list-management console and the file-list console replace them.
#include "zekmain/stand_ins/list_screen_needs.h"

#include "common/stand_in.h"
#include "zekmain/stand_ins/dialog_area_needs.h"

LeastListState g_least_list;

void least_list_reset()
{
    g_least_list = LeastListState{};
}
