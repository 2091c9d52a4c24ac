// What the DM event lines read from the switcher and mixer event dialogs:
// their management records, whether a snapshot register's files are held
// with the edit, and the conversion of an event time to a recorder position.
// The dialogs (keycode_swevt.cc, keycode_mixer_event.cc) define them.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"

// The new event's time: a recorder position or an offset.
typedef struct _SW_EVT_TIME {
    TCPOS pos;
    TCDUR dur;
} SW_EVT_TIME;

enum : uint8_t {
    SW_EVT_VALID_TYPE = 0x01,
    SW_EVT_VALID_POS = 0x02,
    SW_EVT_VALID_DUR = 0x04,
    SW_EVT_VALID_MAP = 0x08,
    SW_EVT_VALID_REG = 0x10,
};

typedef struct _SW_EVT_MNG_DATA {
    uint8_t rcl_no;  // recalled event number, 0 the top of the list
    uint8_t valid;   // SW_EVT_VALID_* of the new event
    uint8_t type;    // _DM_SWEVT_TYP
    SW_EVT_TIME time;
    SWEVT_TRANS trans;
    SWEVT_SS ss;
} SW_EVT_MNG_DATA;

typedef struct _MX_EVT_MNG_DATA {
    uint8_t rcl_no;
    uint8_t valid;  // SW_EVT_VALID_* (bit 0x08 the channel map)
    uint8_t type;   // _DM_MXEVT_TYP
    SW_EVT_TIME time;
    MXEVT_TRANS trans;
    MXEVT_RCL rcl;
} MX_EVT_MNG_DATA;

SW_EVT_MNG_DATA *sw_evt_get_mng();
MX_EVT_MNG_DATA *mx_evt_get_mng();
// 1 when the snapshot register of the event is held in the store.
int sw_evt_dm_chk_ss_regno(const SWEVT *event);
// An event time (fields from the recorder in point) as a recorder position:
// 0, or -1 when it cannot be made.
int sw_evt_cnv_recin(const DM_DATA *dm, int32_t time, TCPOS *out);
