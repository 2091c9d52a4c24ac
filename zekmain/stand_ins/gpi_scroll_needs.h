// Stand-ins for what the GPI event list of the scroll area hands to the GPI
// console, which is not built yet (gpi_scroll_needs.cc): the port and event
// its pop-up works on. The GPI console replaces them.
#pragma once

// The port (0-31) and the event (0-7) of the GPI dialog's pop-up.
void keycode_gpi_set_gpi_port_focus(int port);
void keycode_gpi_set_gpi_event_focus(int event);
