// The file-access daemon is not started by this build: no Common Area is
// made and its channels stay closed (descriptor 0).
#include "varnix/core/tolmbridge.h"

#include "varnix/core/sockset.h"

void sharemem_allocation(int, char **, SOCK_SET *) {}
void semaphore_initialize(int, char **, SOCK_SET *) {}
void sharemem_initialize(SOCK_SET *) {}
int ifd_tolm_pipe_connection() { return 0; }
int ifd_exec_tolm(SOCK_SET *) { return 0; }
int ifd_tolm_fifo_connection(SOCK_SET *) { return -1; }
int ifd_send_procsts_to_tolm(int, unsigned char) { return 0; }
int tolm_recv_channels(SOCK_SET *, fd_set *) { return 0; }

int ifd_send_ipreadycmd_to_tolm() { return 0; }
int ifd_send_funclist_to_tolm(const unsigned char *list) { return list == nullptr ? -1 : 0; }
int ifd_send_pnl_process_filexfer_to_tlm(const unsigned char *) { return 0; }
int ifd_send_pnl_process_operatedevice_to_tlm(const unsigned char *) { return 0; }
int ifd_send_pnl_process_file_viaFTP_to_tlm(const unsigned char *) { return 0; }
int ifd_send_tolm_intcmd_tlmmain_command(int) { return 0; }
int ifd_send_tolm_intcmd_tlmpanel_command(int) { return 0; }
int ifd_send_tolm_indxcmd_command(int) { return 0; }
