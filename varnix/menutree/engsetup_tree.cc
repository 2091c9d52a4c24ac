// The Engineering Setup menu tree.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t EngSetup_tbl[] = {KTR_ROW_END};
