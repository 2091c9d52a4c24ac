// The mix/effect bank subtree under the root's M/E, PGM/PST and P/P rows.
#pragma once

#include "varnix/core/cmdtree.h"

extern const CmdString_t ME1_tbl[];
