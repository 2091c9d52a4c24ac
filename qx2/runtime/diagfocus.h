// Processor error and status texts from the status files the processors
// deliver, the user's-guide check of the Online Manual and the viewer
// child's focus handling.
#pragma once

extern int Diag_ViewerPid;

int detect_error(int panel, const char *swr1, const char *swr2, const char *vqe1, const char *vqe2, const char *vqe3,
                 const char *vqe4, const char *pnl, const char *dcu1, const char *dcu2, const char *out);
int detect_status(int panel, const char *swr1, const char *swr2, const char *vqe1, const char *vqe2, const char *vqe3,
                  const char *vqe4, const char *pnl, const char *dcu1, const char *dcu2, const char *out);
void sig_chld(int signal);
int Diag_FocusDiag();
int Diag_FocusQX2();
