// File transfers with the panel. Not served yet: the transfer rows refuse
// their command, no data type has a file name, and the panel's transfer
// replies find no pending transfer.
#include "varnix/menutree/panel/paneltransfer.h"

#include "varnix/core/log.h"
#include "varnix/core/sockset.h"

// The processor's own file transfers belong to the panel tree; its rows
// here refuse the command.
int pnl_enc_filetransfer(ClientCmdData_t *r, CmdData **)
{
    Log_Output(3, 2094, "pnl_enc_filetransfer: panel file transfer [%s] is not served.", r ? r->arg : "");
    return -1;
}

int pnl_enc_filexfer_start(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_fileupload_start(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_filexfer_start_old(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_enc_operatedevice_control(ClientCmdData_t *, CmdData **) { return -1; }

int mk_datatype_hostpath(uint32_t, int, char *host, char *name, int host_size, int name_size)
{
    if (host != nullptr && host_size > 0)
        host[0] = '\0';
    if (name != nullptr && name_size > 0)
        name[0] = '\0';
    return -1;
}

int is_panel_transfer_open() { return procstatus_pnl & 1; }

int pnl_remove_all_paneltmb() { return 0; }
int pnl_remove_all_ftrmq() { return 0; }

int pnl_process_filexfer_ready(int)
{
    Log_Output(3, 1501, "pnl_process_filexfer_ready: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_fileupload_ready(unsigned, int)
{
    Log_Output(3, 1501, "pnl_process_fileupload_ready: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_fileupload_block(int, int, const unsigned char *)
{
    Log_Output(3, 1501, "pnl_process_fileupload_block: no PIP_FILEXFER available in Paneltmb.");
    return -1;
}
int pnl_process_operatedevice_finished(int)
{
    Log_Output(3, 1501, "pnl_process_operatedevice_finished: no PIP_OPERATE_DEVICE available in Paneltmb.");
    return -1;
}
int pnl_process_operatedevice_status(int, int)
{
    Log_Output(3, 1501, "pnl_process_operatedevice_status: no PIP_OPERATE_DEVICE available in Paneltmb.");
    return -1;
}
int pnl_process_filexferviaftp_end(int)
{
    Log_Output(3, 1501, "pnl_process_filexferviaftp_end: no PIP_FILEXFER_VIA_FTP available in Paneltmb.");
    return -1;
}

const CmdString_t FileControlPanelCPU_tbl[] = {{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0}};

// Nothing is kept between transfers yet.
void pnl_transfer_reset() {}
