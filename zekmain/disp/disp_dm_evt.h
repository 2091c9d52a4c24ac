// Event lines of the DM screen: while the event list of an edit (DMC events
// of one source, switcher events or mixer events) is edited, the line below
// the scroll list shows the recalled event (or the top of the list) and the
// next one the event being entered, in fixed columns.
#pragma once

#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_data.h"

// Text buffers of the makers: at least this many bytes.
enum { DISP_EVT_STR_SIZE = 128 };

// Flags of the switcher and mixer event texts.
enum : UINT {
    DISP_EVT_FLG_MAP = 0x08,  // the bus or channel map is given
    DISP_EVT_FLG_REG = 0x10,  // the register is given
};

// The DMC event type texts, 33 characters each.
extern const char *const Disp_Dm_Str_DmcEvt_Type[5];

// Recalled line (line + height) and new line (line + height + 1) of the
// scroll area's layout.
void disp_dmc_rcl_evt(const DISP_LAYOUT_COL *layout);
void disp_dmc_new_evt(const DISP_LAYOUT_COL *layout);
void disp_sw_rcl_evt(const DISP_LAYOUT_COL *layout);
void disp_sw_new_evt(const DISP_LAYOUT_COL *layout);
void disp_mx_rcl_evt(const DISP_LAYOUT_COL *layout);
void disp_mx_new_evt(const DISP_LAYOUT_COL *layout);

void disp_make_dmc_evt(char *text, const DMCEVT *event);
void disp_make_dmc_spd(char *text, const DMCEVT *event, int speed_given);
void disp_make_sw_evt_ss(char *text, const SWEVT *event, UINT flags, int in_store);
void disp_make_sw_evt_trans(char *text, const SWEVT *event);
void disp_make_mx_evt_trans(char *text, const MXEVT *event, UINT flags);
void disp_make_mx_evt_regrcl(char *text, const MXEVT *event, UINT flags);

// The whole text of each line, as drawn (at least DISP_EVT_STR_SIZE bytes;
// the new lines give their three boxes' texts).
void disp_make_dmc_rcl_line(char *text);
void disp_make_sw_rcl_line(char *text);
void disp_make_mx_rcl_line(char *text);
void disp_make_dmc_new_line(char *type, char *speed, char *time);
void disp_make_sw_new_line(char *event, char *time);
void disp_make_mx_new_line(char *event, char *time);
