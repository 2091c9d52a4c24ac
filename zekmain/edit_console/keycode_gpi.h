// GPI events of the DM (the GPI dialog, dialog mode 36): the 32 output
// ports of the panel, each with up to eight trigger events at a source
// timecode or at an offset from a reference point of the edit. The time
// entry of an event is shared with the key-event dialog.
#pragma once

#include <cstdint>

#include "zekmain/PNL/timecode.h"
#include "zekmain/dm_data/dm_data.h"

void keycode_gpi_init_gpi_edit();
void keycode_dmmod_gpi();
void keycode_dlgmod_gpi(uint16_t key);
int keycode_gpi_get_gpi_port_focus();
void keycode_gpi_set_gpi_port_focus(int port);
int keycode_gpi_get_gpi_event_focus();
void keycode_gpi_set_gpi_event_focus(int event);
void keycode_gpi_disp_set_func_gpi_init();
// The function-key page (0 or 1).
int keycode_gpi_get_page();

// The timed part of a GPI or key event, as the time entry changes it.
typedef struct _EVT_TIME_REF {
    uint8_t *refpoint;  // 0 none, 1 tape time, 2 REC-IN, 3 REC-OUT, 4 TRANS
    TCPOS *tapetime;    // field count -1 none
    TCDUR *reftime;     // field count -1 none
    LOGID *source;      // 78 none
} EVT_TIME_REF;

enum : uint8_t {
    GPI_REF_NONE = 0,
    GPI_REF_TAPE = 1,
    GPI_REF_REC_IN = 2,
    GPI_REF_REC_OUT = 3,
    GPI_REF_TRANS = 4,
};

// The scratch pad's time into the event: 0 taken (pad cleared), 1 nothing
// to take (sign or reference point out of range), -1 refused (error 1 on
// the pad, the event unchanged).
int keycode_gpi_set_time_data(const EVT_TIME_REF *evt);
int keycode_gpi_set_tape_time(const EVT_TIME_REF *evt);
int keycode_gpi_set_ref_time(const EVT_TIME_REF *evt);
void keycode_gpi_set_ref_point(const EVT_TIME_REF *evt, uint8_t point);

void keycode_gpi_main(uint16_t key);
void keycode_gpi_dlg_step_port_num(uint16_t key);
void keycode_gpi_dlg_step_tape_time(uint16_t key);
void keycode_gpi_dlg_step_ref_point(uint16_t key);
void keycode_gpi_dlg_step_ctrl(uint16_t key);
void keycode_gpi_dlg_step_clr_all(uint16_t key);
void keycode_gpi_dlg_step_clr_port(uint16_t key);
void keycode_gpi_dlg_step_attr_main(uint16_t key);
void keycode_gpi_dlg_step_rpt_main(uint16_t key);
void keycode_gpi_dlg_step_interval_main(uint16_t key);
