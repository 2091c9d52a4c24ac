// Stand-ins for the console and screen services that the function-key area
// and the DM cursor marks read while their owners are not built yet
// (function_area_needs.cc): the fly-edit record of the live-edit console.
#pragma once

#include "zekmain/edit_console/dm_cons.h"

#include <cstdint>

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_logid.h"

// Fly-edit record of the live-edit console.
struct _FLY_EDIT_INFO {
    int32_t dlg;      // 29 fly preview, 30 fly record
    int32_t str_err;
    uint32_t trgt[3]; // ids that may be switched in
    LOGID func[10];   // source on F1-F10, 78 none
    LOGID src;        // source on air, 78 none
    uint16_t cnt;
    uint8_t efftype;
    uint8_t rec_off;
    uint8_t edt_inf;
};

typedef struct _LIVE_EDIT_INFO {
    DM_DATA dm;
    void *pAxData;
    _FLY_EDIT_INFO fly;
} LIVE_EDIT_INFO;

// Back to the start values (no fly sources).
void least_func_reset();

// Key consoles.
LIVE_EDIT_INFO *live_edit_get_data();
void live_edit_init_data();
// The segment choice of the recall-segment dialog.
#include "zekmain/edit_console/keycode_rclseg.h"
