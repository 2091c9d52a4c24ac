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

// Commands towards tolm's main process and panel worker. They are queued
// only once the destination has announced itself; tolm is not started by
// this build, so nothing is queued.
int ifd_send_ipreadycmd_to_tolm();
int ifd_send_funclist_to_tolm(const unsigned char *list);
int ifd_send_pnl_process_filexfer_to_tlm(const unsigned char *message);
int ifd_send_pnl_process_operatedevice_to_tlm(const unsigned char *message);
int ifd_send_pnl_process_file_viaFTP_to_tlm(const unsigned char *message);
int ifd_send_tolm_intcmd_tlmmain_command(int fd);
int ifd_send_tolm_intcmd_tlmpanel_command(int fd);
int ifd_send_tolm_indxcmd_command(int fd);
