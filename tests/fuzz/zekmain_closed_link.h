// The start of the editor fuzzers whose messages go nowhere: the program's
// own output hidden, the editor link and the internal pipe closed, so that
// every send fails quietly.
#pragma once

#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace zekfuzz {

inline void closed_link()
{
    g_zek_if_fd = -1;
    g_zek_intpip_fd[0] = g_zek_intpip_fd[1] = -1;
}

} // namespace zekfuzz
