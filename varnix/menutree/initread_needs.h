// What the initial read and the editor link need of the panel, switcher,
// effects-processor and Engineering Setup trees: the encoders of the items
// they read, the self-diagnosis and all-delete requests, and (through the
// panel headers) the panel's SRAM setup data, start-up bytes and tables.
#pragma once

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/menutree/engsetup/menu_engsetup_dcu.h"
#include "varnix/menutree/panel/effect_reg.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"
#include "varnix/menutree/vqe/vqe_maint.h"

#include <cstdint>

// Encoders (row convention of the menu tree); first the effect-timeline
// panel commands (switcher/roots/effect.cc).
int pnl_enc_timelinestatusreport(ClientCmdData_t *r, CmdData **list);
int pnl_enc_timelinerefresh(ClientCmdData_t *r, CmdData **list);
int pnl_enc_setup_videoformat(ClientCmdData_t *r, CmdData **list);
int sys_enc_panelassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_switcherassign(ClientCmdData_t *r, CmdData **list);
int sys_enc_sysopemode(ClientCmdData_t *r, CmdData **list);
int sys_enc_setup_datetime_host(ClientCmdData_t *r, CmdData **list);
int sys_enc_xptassign_name(ClientCmdData_t *r, CmdData **list);
int ktr_enc_setupxptassign(ClientCmdData_t *r, CmdData **list);
