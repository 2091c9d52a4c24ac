// Stand-ins for the editor's key consoles not built yet, as the key road,
// the panel link and the execution consoles reach them: the secondary
// consoles (programmable function keys, key assignment, manual record, full
// scroll, device file list, fly edit, file record), the
// DM console's dialogs that come later (constant registers, GPI, key and switcher
// events, split, video process, aux setup,
// multi-split) and the clip and disk-recorder records. The console handlers
// note and report each key they get; the other services note their call and
// answer from g_stand_in. Each console brings its real functions when it is
// built, and its stand-ins here are deleted.
#include "zekmain/stand_ins/key_consoles.h"

#include <cstdio>
#include <cstring>

#include "common/stand_in.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/stand_ins/stand_in_trace.h"
#include "zekmain/system/zek_sys.h"

// ---- what the execution consoles use of the edit console ----------------------

