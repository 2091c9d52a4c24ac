// Key Frame menu tables.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t KeyFrame_tbl[] = {KTR_ROW_END};
