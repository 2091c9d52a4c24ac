// Stand-ins for the GPI console's focus setters (see gpi_scroll_needs.h):
// they note each call. The GPI console replaces them.
#include "zekmain/stand_ins/gpi_scroll_needs.h"

#include "common/stand_in.h"
#include "zekmain/stand_ins/stand_in_trace.h"

PANEL_STAND_IN void keycode_gpi_set_gpi_port_focus(int port) { stand_in_note("keycode_gpi_set_gpi_port_focus %d", port); }

PANEL_STAND_IN void keycode_gpi_set_gpi_event_focus(int event)
{
    stand_in_note("keycode_gpi_set_gpi_event_focus %d", event);
}
