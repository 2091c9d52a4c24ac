// Copy/Swap and Default menu tables: copy, swap and undo of switcher settings; keyer default.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t CopySwap_tbl[] = {KTR_ROW_END};
const CmdString_t Default_tbl[] = {KTR_ROW_END};
