// The bridge to the file-access daemon: Common Area, channels and start.
#pragma once

#include <sys/select.h>

struct SOCK_SET;

void sharemem_allocation(int argc, char **argv, SOCK_SET *s);
void semaphore_initialize(int argc, char **argv, SOCK_SET *s);
void sharemem_initialize(SOCK_SET *s);
int ifd_tolm_pipe_connection();
int ifd_exec_tolm(SOCK_SET *s);
int ifd_tolm_fifo_connection(SOCK_SET *s);
int ifd_send_procsts_to_tolm(int proc, unsigned char status);
// Reads tolm's notify channel, UI FIFO and command channel when readable.
int tolm_recv_channels(SOCK_SET *s, fd_set *readset);
