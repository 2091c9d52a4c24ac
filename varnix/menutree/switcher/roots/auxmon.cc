// Aux/Mon menu tables: the aux bus list and the video process of the aux buses.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t AuxMon_tbl[] = {KTR_ROW_END};
