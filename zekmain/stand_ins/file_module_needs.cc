// Stand-ins for the services of the key consoles, the list engine's
// list-management jobs and the editor screen that the file module calls
// (see file_module_needs.h). The list-management console and the split
// dialog replace them when they are built.
#include "zekmain/stand_ins/file_module_needs.h"

#include "common/stand_in.h"

// Nothing is split yet, so there is nothing to reset.
PANEL_STAND_IN void split_set_mlt_audio_edit_num(uint16_t) {}
