// The start values of what the function-key area reads of the key consoles
// (see function_area_needs.h).
#include "zekmain/stand_ins/function_area_needs.h"

void least_func_reset() { live_edit_init_data(); }
