// Stand-ins for the services of other parts of the editor that the
// initial-settings console calls and that are not built yet
// (init_console_needs.cc): the key consoles (the key-assignment console's
// entry, the aux-setup dialog's recorder timecode sources).
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/flo_if.h" // the file console's display trigger, card-scan abort, entry backup
#include "zekmain/list_operation/lo.h" // the internal EDL: lo_ChkEditExist, lo_DeleteEditAll, lo_intInit
#include "zekmain/dm_data/dm_lib.h" // the new page recalled, a position from the scratch pad

struct _ZEK_INIT_DATA;

// Key consoles.
void keycode_asnkey_init();
void chg_id_axstup_tc_src();
