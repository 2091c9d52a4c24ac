// Key branches of the M/E bank subtree.
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/swr_rows.h"

const CmdString_t ME1V01H01_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V01H02_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V01H03_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V01H04_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V01H05_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V01H07_tbl[] = {KTR_ROW_END};
