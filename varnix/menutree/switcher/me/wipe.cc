// Key transitions, the bank's wipes and its Misc branch.
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/swr_rows.h"

const CmdString_t ME1V01H06_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V05_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V06_tbl[] = {KTR_ROW_END};
const CmdString_t ME1V07_tbl[] = {KTR_ROW_END};
