// The Snapshot branch of the switcher tree.
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/swr_rows.h"

const CmdString_t Snapshot_tbl[] = {KTR_ROW_END};
