// Stand-ins for the keyboard picture (see keyboard_picture_needs.h): they
// draw nothing and note the call.
#include "zekmain/stand_ins/keyboard_picture_needs.h"

#include "common/stand_in.h"
#include "zekmain/stand_ins/stand_in_trace.h"

PANEL_STAND_IN void disp_keyboard_all() { stand_in_note("disp_keyboard_all"); }
PANEL_STAND_IN void disp_keyboard_button() { stand_in_note("disp_keyboard_button"); }
