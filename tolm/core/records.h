// Internal 452-byte records between the main process and its workers.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

using TlmRecordHandler = int (*)(TlmChild *entry, TlmQueueRecord *rec);

int recv_child_command(Tolm_SockSet_t *ctx, int fd, int childid);
int tolm_recv_parent_command(TlmChild *entry, int fd, TlmRecordHandler handler);
int process_child_command(Tolm_SockSet_t *ctx, int fd, TlmQueueRecord *rec, int childid);
int process_ktrvqe_command(TlmChild *entry, TlmQueueRecord *rec);
int process_fio_command(TlmChild *entry, TlmQueueRecord *rec);
int send_child_command(Tolm_SockSet_t *ctx);
int tolm_send_parent_command(int fd);

int tlmmain_handle_procstatusnotify(int count, const uint8_t *frame);
int tlmmain_handle_ipaddrnotify(int count, const uint8_t *frame);
int tlmmain_send_procstatus(int hostid, int status);
int tolm_handle_procstatusnotify(TlmChild *entry, TlmQueueRecord *rec);
int tlmpanel_handle_cancelrequest(TlmChild *entry, TlmQueueRecord *rec);
