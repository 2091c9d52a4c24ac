// The system the self-diagnosis tests and their fuzz target play: SWR1 and
// VQE2 are this system's, with its panel PNL1 (of model type `pnl_type`);
// SWR2 and the other effects processors are not.
#pragma once

#include "qx2/runtime/sysconf.h"

#include <cstdio>

namespace selfdiag_units {

inline void name(DevRecord &d, const char *n, const char *host)
{
    std::snprintf(d.name, sizeof d.name, "%s", n);
    std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
}

inline void mine(int pnl_type)
{
    DeviceTables_Reset();
    DEV_MySwr[0] = &DEV_Swr[0];
    name(DEV_Swr[0], "SWR1", "SWR001D001");
    SYS_MySwrMax = 1;
    DEV_MyVqe[0] = &DEV_Vqe[1];
    name(DEV_Vqe[1], "VQE2", "VQE001D002");
    SYS_MyVqeMax = 1;
    DEV_MyPnl[0] = &DEV_Pnl[0];
    name(DEV_Pnl[0], "PNL1", "PNL001D001");
    SYS_MyPnlMax = 1;
    SYS_RefPnlType = pnl_type;
}

} // namespace selfdiag_units
