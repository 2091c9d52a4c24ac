// Info rows that talk to one switcher: auto load, board configuration, self-diagnosis operation hours.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t InfoAutoLoad_tbl[] = {KTR_ROW_END};
const CmdString_t InfoBoardConfig_tbl[] = {KTR_ROW_END};
const CmdString_t InfoSelfDiagnosis_commnd_tbl[] = {KTR_ROW_END};
