// The Snapshot branch of the switcher tree.
#pragma once

#include "varnix/core/cmdtree.h"

extern const CmdString_t Snapshot_tbl[];
