// The binary timeline link.
#pragma once

// One timeline frame (starting with its little-endian count) of client cid.
int process_bin_command(unsigned char *frame, int cid);

// Timeline data from the panel (from the message's class byte on) for the
// binary clients; 0.
int read_timeline_command(unsigned char *from_class);
