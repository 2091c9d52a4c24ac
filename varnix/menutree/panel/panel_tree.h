// The menu tables under "Panel" and "TopMenu", "Info", "Macro" (also
// "MACRO", "MCRO"), "Router" and "Device".
#pragma once

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

extern const CmdString_t Panel_tbl[];
extern const CmdString_t Info_tbl[];
extern const CmdString_t Macro_tbl[];
extern const CmdString_t Router_tbl[];
extern const CmdString_t Device_tbl[];
// The on-line edit rows of the macro work register under "Reg" (the Macro
// tree; the File tree may open the same table).
extern const CmdString_t FileV04H02C01_tbl[];
// Info sub-tables other files name (their externs stay where they are:
// roots.h, selfdiag.h, vqenotice.h): InfoAutoLoad_tbl, InfoBoardConfig_tbl,
// InfoSelfDiagnosis_commnd_tbl, InfoSelfDiagnosisNotice_tbl,
// InfoActiveIndicator_tbl are defined in info_tree.cc.
