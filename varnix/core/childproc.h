// Running outside programs without a shell.
#pragma once

inline constexpr int IFD_EXEC_CMD_MAX = 256;

// Splits cmd into arguments as the runners do (white space separates,
// double quotes group). Fills argv (at most max - 1 entries and a null)
// with pointers into buf (IFD_EXEC_CMD_MAX bytes); returns the count, or
// -1 for no command or one of 256 characters or more.
int ifd_split_command(const char *cmd, char *buf, char **argv, int max);
int ifd_exec(const char *cmd);
int ifd_system(const char *cmd);
