// The Frame Mem branch of the switcher tree.
#include "varnix/menutree/switcher/framemem/framemem.h"
#include "varnix/menutree/swr_rows.h"

const CmdString_t FrameMem_tbl[] = {KTR_ROW_END};
const CmdString_t FM_tbl[] = {KTR_ROW_END};
