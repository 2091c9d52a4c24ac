// What the device-control files share among themselves.
#pragma once

// Start values of each file's state (dev_ctrl_reset).
void dev_ctrl_goto_reset();
void tmp_tc_src_reset();
void sync_jog_reset();
