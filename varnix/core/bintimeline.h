// The binary timeline link.
#pragma once

// One timeline frame (starting with its little-endian count) of client cid.
int process_bin_command(unsigned char *frame, int cid);
