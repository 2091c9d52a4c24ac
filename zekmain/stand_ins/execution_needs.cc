// Stand-ins for the key-console services that the edit model, the auto
// execution and device control call (see execution_needs.h): the region and
// channel
// conversions of the key-event and mixer-event dialogs. Those dialogs of the
// key consoles replace them.
#include "zekmain/stand_ins/execution_needs.h"

#include "common/stand_in.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/stand_ins/dialog_area_needs.h"
#include "zekmain/stand_ins/stand_in_trace.h"



