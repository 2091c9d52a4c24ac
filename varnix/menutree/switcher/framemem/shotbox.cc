// Shotbox menu tables: the panel's shotbox registers.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t Shotbox_tbl[] = {KTR_ROW_END};
