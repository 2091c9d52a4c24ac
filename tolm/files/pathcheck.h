// Checks of the paths and names that clients put into requests.
//
// A local path must be absolute, stay below one of the folders that file
// work is meant for (the disk, USB storage, the network share, the work
// folder, the menu's macro work folder), hold no ".." step, no double
// quote (which would split an outside command's words differently) and no
// control character, and must not lead outside those folders through a
// symbolic link.
#pragma once

// 0 when the board path may be used for local file work, else -1.
int tlm_check_local_path(const char *path);
// 0 when a name or path used on another host (or as part of a local work
// file name) holds no "..", no double quote and no control character.
int tlm_check_plain_text(const char *text);
// 0 when a find pattern holds no double quote, slash or control character.
int tlm_check_pattern(const char *text);
// 0 when a raw command line names one of the file tools (tar, cp, mv, rm,
// mkdir, sync, df) with plain options and checked paths only.
int tlm_check_raw_command(const char *cmdline);
