// What the initial-settings and setup consoles call of other parts of the
// editor, gathered in one place: the file console, the internal EDL, the DM
// library, the key-assignment console's entry and the aux-setup dialog's
// recorder timecode sources.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/file_utility/flo_if.h" // the file console's display trigger, card-scan abort, entry backup
#include "zekmain/list_operation/lo.h" // the internal EDL: lo_ChkEditExist, lo_DeleteEditAll, lo_intInit
#include "zekmain/dm_data/dm_lib.h" // the new page recalled, a position from the scratch pad

struct _ZEK_INIT_DATA;

// Key consoles.
#include "zekmain/assignkey_console/assignkey.h" // keycode_asnkey_init
#include "zekmain/edit_console/keycode_auxsetup.h" // chg_id_axstup_tc_src
