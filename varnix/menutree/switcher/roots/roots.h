// Root and shared tables of the small switcher operation roots, the Info and
// Engineering Setup subtrees they hang in, and the few functions one branch
// calls of another.
#pragma once

#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

// Top-menu branches (varnix/menutree/switcher/roots/).
extern const CmdString_t KeyFrame_tbl[];     // keyframe_tables.cc
extern const CmdString_t CCR_tbl[];          // ccr_tables.cc
extern const CmdString_t CB_tbl[];           // colorbkgd.cc
extern const CmdString_t AuxMon_tbl[];       // auxmon.cc
extern const CmdString_t CopySwap_tbl[];     // copyswap.cc ("Copy Swap" and "Copy/Swap")
extern const CmdString_t Default_tbl[];      // copyswap.cc
extern const CmdString_t Misc_tbl[];         // misc.cc
extern const CmdString_t Effect_tbl[];       // effect.cc
extern const CmdString_t EffectOption_tbl[]; // effect.cc (Option@Effect)
extern const CmdString_t Shotbox_tbl[];      // ../framemem/shotbox.cc
// Engineering Setup (varnix/menutree/engsetup/menu_engsetup_tree.cc) and the FC Adjust
// tables it hangs under Switcher@Input and Switcher@Output (fc.cc).
extern const CmdString_t EngSetup_tbl[];
extern const CmdString_t EngSetupV03H02C03_tbl[];
extern const CmdString_t EngSetupV03H03C06_tbl[];
// Info subtrees (varnix/menutree/panel/info_tree.cc).
extern const CmdString_t InfoAutoLoad_tbl[];
extern const CmdString_t InfoBoardConfig_tbl[];
extern const CmdString_t InfoSelfDiagnosis_commnd_tbl[];

// The switcher's default key-frame duration [0x20][0x11][0x54] (keyframe.cc)
// and the Engineering Setup leaf that calls it.
int ktr_enc_kfduration(ClientCmdData_t *record, CmdData **list);
int sys_enc_kfduration(ClientCmdData_t *record, CmdData **list);
