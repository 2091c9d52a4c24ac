// Format converter items: the FC Adjust tables of Engineering Setup@Switcher@Input and @Output.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/swr_rows.h"

const CmdString_t EngSetupV03H02C03_tbl[] = {KTR_ROW_END};
const CmdString_t EngSetupV03H03C06_tbl[] = {KTR_ROW_END};
