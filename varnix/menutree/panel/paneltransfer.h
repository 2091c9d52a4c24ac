// File transfers with the panel through tolm (File@Download@ControlPanel,
// File@Upload@ControlPanel), the panel's data-type file names, the
// operate-device commands and the panel's transfer replies.
#pragma once

#include <cstdint>

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

int pnl_enc_filetransfer(ClientCmdData_t *record, CmdData **list);
int pnl_enc_filexfer_start(ClientCmdData_t *record, CmdData **list);
int pnl_enc_fileupload_start(ClientCmdData_t *record, CmdData **list);
int pnl_enc_filexfer_start_old(ClientCmdData_t *record, CmdData **list);
int pnl_enc_operatedevice_control(ClientCmdData_t *record, CmdData **list);
// Host (the panel's data-network host name) and file name of a data type;
// -1 for a null output or an unknown type (both left empty).
int mk_datatype_hostpath(uint32_t type, int number, char *host, char *name, int host_size, int name_size);
int is_panel_transfer_open();
int pnl_process_filexfer_ready(int status);
int pnl_process_fileupload_ready(unsigned status, int value);
int pnl_process_fileupload_block(int block, int length, const unsigned char *data);
int pnl_process_operatedevice_finished(int status);
int pnl_process_operatedevice_status(int done, int total);
int pnl_process_filexferviaftp_end(int status);
int pnl_remove_all_paneltmb();
int pnl_remove_all_ftrmq();
// Rows below File@Download@ControlPanel and File@Upload@ControlPanel.
extern const CmdString_t FileControlPanelCPU_tbl[];
// Start-up state (tests): transfer switch on.
void pnl_transfer_reset();
