// Worker processes: fork, watch, re-fork; heartbeats; the host table.
#pragma once

#include <sys/time.h>

#include "tolm/core/channel.h"
#include "tolm/core/tolm_types.h"

using TlmWorkerFunc = void (*)(TlmChild *entry, int sock);

extern struct timeval g_pre_time[CHILD_NUM];
extern long g_poll_time;      // ms between two heartbeats of one worker
extern long g_thr_time_panel; // ms of silence before worker 0 is reset
extern long g_thr_time_ftp;   // ms of silence before workers 1..6 are killed
extern long g_thr_time_fio;   // ms a file worker may hold a job before it is killed
extern TlmRecvBuf child_recvbuf[CHILD_NUM];

void tolm_set_thresholds();
void tlm_worker_recvbuf_reset_all();
void tlm_worker_recvbuf_reset(int n);

void register_childprocess(Tolm_SockSet_t *ctx);
void restore_child(Tolm_SockSet_t *ctx);
void treat_child(Tolm_SockSet_t *ctx, int n, TlmWorkerFunc fn);
void intpanel_proc(TlmChild *entry, int sock);
void ktrvqe_proc(TlmChild *entry, int sock);
void fio_proc(TlmChild *entry, int sock);
void tolm_initialize_globals(int n);
void tlmmain_purge_child_tlmqueue(int n);
void tlmmain_detect_deadlock(Tolm_SockSet_t *ctx);
// Restarts the job clock of a file worker that takes on work while idle.
void tlmmain_touch_fio_clock(int n);
int tolm_check_send_heartbeat(int id);
int tolm_is_procstatus_open(int id);
int decode_ipstring(Tolm_SockSet_t *ctx, const char *text);
void cal_datalan_hostinfo(Tolm_SockSet_t *ctx);
