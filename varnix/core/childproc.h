// Running outside programs without a shell: run and wait, with or without
// a time-out, streams to or from a child, and output copied into a file.
#pragma once

#include <cstdio>

inline constexpr int IFD_EXEC_CMD_MAX = 256;
inline constexpr int IFD_TIMEOUT_DEFAULT = 5;

// Splits cmd into arguments as the runners do (white space separates,
// double quotes group). Fills argv (at most max - 1 entries and a null)
// with pointers into buf (IFD_EXEC_CMD_MAX bytes); returns the count, or
// -1 for no command or one of 256 characters or more.
int ifd_split_command(const char *cmd, char *buf, char **argv, int max);
int ifd_exec(const char *cmd);
int ifd_system(const char *cmd);
int ifd_system_with_timeout(const char *cmd, int secs);
FILE *ifd_popen(const char *cmd, const char *mode);
int ifd_pclose(FILE *fp);
FILE *ifd_popen_with_timeout(const char *cmd, const char *mode, int secs);
int ifd_pclose_with_timeout(FILE *fp);
int ifd_system_and_redirect(const char *cmd, const char *file);
int ifd_system_and_redirect_with_timeout(const char *cmd, const char *file, int secs);
int ifd_open_max();

// Entries of the stream table that hold a child (tests).
int ifd_popen_open_count();
