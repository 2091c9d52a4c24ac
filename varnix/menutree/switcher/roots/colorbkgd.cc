// Color Bkgd menu tables: the two colour background generators.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t CB_tbl[] = {KTR_ROW_END};
