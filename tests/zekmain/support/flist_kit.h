// Helpers of the file-list tests: the list control back to no list (a list
// a test lent from its own array is dropped, not freed), and the names
// loaded on the devices as the panel would report them.
#pragma once

#include <cstdio>
#include <cstring>

#include "zekmain/flist_console/flist_data.h"

namespace flist_kit {

inline void reset_lent()
{
    flist_get_data_ctrl()->lst.pData = nullptr;
    flist_get_data_ctrl()->lst.cnt = 0;
    flist_data_reset();
}

inline void vdcp_loaded(int port, const char *name)
{
    std::snprintf(VdcpCurName[port], sizeof VdcpCurName[port], "%s", name);
}

inline void fm_loaded(LOGID fm, uint8_t flags, const char *name)
{
    char *e = FmCurName[fm - LOGID_FM1];
    std::memset(e, 0, 24);
    e[0] = static_cast<char>(flags);
    std::snprintf(e + 1, 23, "%s", name);
}

} // namespace flist_kit
