// What the initial read and the editor link need of the panel, switcher,
// effects-processor and Engineering Setup trees: the encoders of the items
// they read, the panel's SRAM and start-up bytes, and the self-diagnosis
// and all-delete requests.
#pragma once

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"
#include "varnix/menutree/vqe/vqe_maint.h"

#include <cstdint>

// Encoders (row convention of the menu tree).
int pnl_enc_sramsetupdata_ope(ClientCmdData_t *r, CmdData **list);
int pnl_enc_sramsetupdata_sys(ClientCmdData_t *r, CmdData **list);
// The effect-timeline panel commands (switcher/roots/effect.cc).
int pnl_enc_timelinestatusreport(ClientCmdData_t *r, CmdData **list);
int pnl_enc_timelinerefresh(ClientCmdData_t *r, CmdData **list);
int pnl_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list);
int sys_enc_panelassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_switcherassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_sysopemode(ClientCmdData_t *r, CmdData **list);
int sys_enc_setup_datetime_host(ClientCmdData_t *r, CmdData **list);
int sys_enc_xptassign_name(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setupxptassign(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_outputconf(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_gpioutassign(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialscu(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialtype(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialname(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialvtrtcsrc(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrrk7ltcsrc(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialstatus(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcptype(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcptcsense(ClientCmdData_t *r, CmdData **list);
int pnl_enc_dcu_serialddrvdcpnamemode(ClientCmdData_t *r, CmdData **list);

// Panel mirror reads.
int pnl_read_resumemode();
int pnl_read_startupmode();
extern int32_t IsSramSetupOpeDataChanged;
extern int32_t IsSramSetupSysDataChanged;

// Sends the daemon's SRAM operation data back to the panel; 0.
int pnl_update_sramopedata();

int alldelete_enc_snapshot_pnl(ClientCmdData_t *r);

// The least "Panel" table below the top menu.
extern const CmdString_t Panel_tbl[];
