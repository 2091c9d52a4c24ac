// The aux bus sources of the whole system (every name an aux bus can be
// switched to, with its bus code) and the daemon-local item behind the aux
// bus list leaves, with the encoder those leaves share.
#pragma once

#include <cstdint>

#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

// One aux bus source. An entry can be assigned when its code is not
// negative and its name is not empty; lists skip entries whose code is -1
// or whose flag byte is 0xFF.
struct AuxBusSource {
    const char *name;
    int16_t code;
    uint8_t flag;     // 0, 2 or 0xFF
    uint8_t reserved;
};
inline constexpr int AUXBUS_SOURCES = 144;
// The 144 entries and an end row (no name, code -1, flag 0xFF).
extern const AuxBusSource val_auxbussource[AUXBUS_SOURCES + 1];

// The aux bus list item: reference count (subscribed paths), pending
// notifications and flags (MIF_NEEDSEND), as a mirror item keeps them.
extern MirrorItemHeader AuxBus;
// Where the next pass of the Engineering Setup bus-name list starts
// (an index of val_auxbussource); add and read start it over.
extern int32_t SIC_AuxBusNameCount;

// Encoder of the aux bus list rows: add and read ask for the whole list
// again (pending = reference count, need-send flag); the reference verbs
// count the subscribed paths up and down; remove does nothing; every other
// verb is refused. It never builds a message.
int sys_enc_auxbus(ClientCmdData_t *record, CmdData **list);
