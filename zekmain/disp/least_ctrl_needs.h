// Small form of what the composer and the screen makers read from the file
// console while it is not built yet: whether a project and an EDL are
// current.
#pragma once

// 63 when no project is current, 66 when a project but no EDL is current,
// 0 when both are set.
int file_proj_get_dlg();
