// Timer set ("T-SET"): the control-track timers of the selected devices
// preset from the scratch pad.
#include "zekmain/dev_ctrl/dev_ctrl.h"

void dev_ctrl_tset() {}
void dev_ctrl_tset_send(uint16_t) {}
void keycode_TSet_ENTER() {}
int32_t scrpad_timer_set_frame_rate(const _SCRPAD_DATA *, uint8_t) { return -1; }
