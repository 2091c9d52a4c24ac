// The Frame Mem branch of the switcher tree.
#pragma once

#include "varnix/core/cmdtree.h"

extern const CmdString_t FrameMem_tbl[];
extern const CmdString_t FM_tbl[];
