// Misc menu tables: port enables, editor enables, side flags, safe title.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t Misc_tbl[] = {KTR_ROW_END};
