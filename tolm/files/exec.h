// Running outside commands without a shell.
//
// A command line is split into words (double quotes group a word) and the
// first word, a full board path, is resolved below PANEL_ROOT before execv.
// Arguments are passed as they stand: callers put resolved paths in them.
#pragma once

#include <cstdio>

int lqp_exec(const char *cmdline);
int lqp_system(const char *cmdline);
int lqp_system_with_timeout(const char *cmdline, int seconds);
FILE *lqp_popen(const char *cmdline, const char *mode);
int lqp_pclose(FILE *fp);
FILE *lqp_popen_with_timeout(const char *cmdline, const char *mode, int seconds);
int lqp_pclose_with_timeout(FILE *fp);
int lqp_system_and_redirect(const char *cmdline, const char *outfile);
int lqp_system_and_redirect_with_timeout(const char *cmdline, const char *outfile, int seconds);
void lqp_sig_alarm(int sig);
long open_max();

// Splits a command line as lqp_exec does (for tests and callers that need
// the words): fills words (at most maxwords - 1, null-terminated) inside
// buf (256 bytes) and path (256 bytes). Returns the word count, or -1 for a
// null line or one of 256 characters or more.
int lqp_split_cmdline(const char *cmdline, char *buf, char **words, int maxwords, char *path);
