// The panel mirror and its access function.
#pragma once

#include "varnix/codecs/procmsg.h"

#include <cstdint>

inline constexpr uint32_t PNL_BUF_SIZE = 790258;
extern unsigned char PnlBuf[PNL_BUF_SIZE];

// Group id of a panel message and the handler that takes it.
struct PanelGroupRow {
    uint16_t aid;
    int (*handler)(int mode, unsigned char *message);
};
// Ended by a row without handler.
extern const PanelGroupRow PanelGroup_tbl[];

int panel_bridgefunc_init();
int panel_bridgefunc_bufaccess(int mode, unsigned char *message);
