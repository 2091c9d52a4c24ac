// Varnix's log: one file with size rotation, a level and 1024 module switches.
#pragma once

#include <cstdarg>

#include "varnix/core/log_modules.h"

// Board path of the daemon's log and its rotation threshold.
inline constexpr const char *VARNIX_LOG_PATH = "/var/log2/Varnix.log";
inline constexpr int VARNIX_LOG_SIZE = 1048576;
inline constexpr const char *VARNIX_RAMSIZE_PATH = "/var/log2/.ramsize.tmp";
// A format text of this many characters or more is not expanded.
inline constexpr int LOG_TOO_LONG = 16320;
inline constexpr int LOG_TEXT_SIZE = 16384;
inline constexpr const char *LOG_TOO_LONG_TEXT = "<<< TOO LONG OUTPUT!!! >>>";
inline constexpr int LOG_MODULE_COUNT = 1024;

int Log_Init(const char *path, int file_size);
int Log_Output(int level, int module, const char *format, ...) __attribute__((format(printf, 3, 4)));
// 1 when a line of that level and module would be written (the level is
// reached and the module's switch is on), else 0: a trace whose lines would
// all be dropped need not be gathered.
int Log_Enabled(int level, int module);
int Log_VOutput(int level, int module, const char *format, va_list ap);
// A fault that a pass of the loop meets again and again (a subscribed row
// that the mirror cannot answer is decoded anew at every notification pass)
// is written once: Log_OutputOnce writes a text the first time it comes for
// its module and drops it after (result 3), Log_FirstTime tells whether a
// text is new for its module. Log_Init starts over; once LOG_ONCE_MAX texts
// are kept, every further one counts as new and is written.
inline constexpr int LOG_ONCE_MAX = 1024;
int Log_FirstTime(int module, const char *text);
// 1 when Log_FirstTime has seen text for its module, without noting it.
int Log_TextSeen(int module, const char *text);
int Log_OutputOnce(int level, int module, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Log_SetLevel(int level);
int Log_SetModule(int module, int on);
int Log_SetAllModule(int on);
int set_modulesw(int module, int on);
int get_modulesw(int module);
int get_filelength();
int get_ramsize();

int log_initialize();
int log_get_loglevel();
int log_set_loglevel(int level);

// Current settings of the logger (for the crash handler and tests).
int Log_GetLevel();
int Log_GetFilenum();
const char *Log_GetFileName();
