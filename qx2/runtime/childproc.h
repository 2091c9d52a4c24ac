// Counted memory, the fork-and-exec runner and the small file helpers of
// the menu program.
#pragma once

#include <cstddef>

extern int UsedMemPtr;
void *GDL_Malloc(size_t n);
void *GDL_Calloc(size_t n, size_t size);
void *GDL_Realloc(void *p, size_t n);
void GDL_Free(void *p);

// Runs argv[0] (a full board path, resolved below PANEL_ROOT) with argv
// and waits for it: its exit status, or -1 when it could not be started.
// No shell and no search path are used.
int ktr_system_argv(const char *const *argv);
// The same for a command line of blank-separated words (no quoting).
int ktr_system(const char *command);
// Starts argv[0] in the background (no shell) and does not wait.
int ktr_spawn_argv(const char *const *argv);
// Switches the board's second display output (0: to the editor).
int SDL_OutputExtDisplay_kvb549(int mode);
int FileExist(const char *path);
int SetTouchBeep();
int Usb_Auto_Scan();
int RefreshScreen();
int SetSigChld();
