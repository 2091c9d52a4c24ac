// CCR menu tables: the switcher's two colour correctors.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t CCR_tbl[] = {KTR_ROW_END};
