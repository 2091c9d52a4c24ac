// Transfers on a processor (switcher CPU or effects processor) by FTP.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"
#include "tolm/ftp/ftp_session.h"

constexpr int MAX_FTP_TRANSNUM = 30;

int exec_ktrvqe_transfer(TlmChild *entry, TlmQueueRecord *rec, TlmFtpInfo *info);
int ktrvqe_ftp_exec(TlmQueueRecord *rec, TlmFtpInfo *info);
int ktrvqe_ftp_prepare(TlmQueueRecord *rec, TlmFtpInfo *info);
int ktrvqe_ftp_exec_put(TlmQueueRecord *rec, TlmFtpInfo *info);
int ktrvqe_ftp_exec_get(TlmQueueRecord *rec, TlmFtpInfo *info);
int analyze_ftp_direction(const TlmQueueRecord *rec);
void tlmchild_send_progress_stat(uint32_t unique_id, int step, int total);
// The entry the worker loop runs next: the first waiting one, else the
// first cancelled one. When none waits the speed-up count starts again at 0.
TlmQueueRecord *ktrvqe_next_entry();
// True when the next waiting entry does not suit the open session's network
// (the switcher worker then closes the session first).
bool ktrvqe_session_unsuitable(const TlmQueueRecord *next, const TlmFtpInfo *info, int childid);

// One line of a processor's result file: path, verdict, detail.
struct FtpResultLine {
    char path[256];
    char verdict[256];
    char detail[256];
};
void ftp_split_result_line(const char *line, FtpResultLine *out);
// Verdict of a failed upload's result line: 0 counts as good (program file
// the CPU reported as a transfer-side close problem), else 43 or 17.
int ftp_put_ng_status(const char *dstpath, const char *detail);
