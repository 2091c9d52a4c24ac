// Shotbox registers: numbered entries (1-99) kept by the panel processor,
// each recalling one snapshot or effect register per region slot. Their
// rows build panel messages of application id 13 ([0][4][count][0x000D]
// [command][register][data]) and read the panel mirror.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"
#include "varnix/core/log_modules.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

inline constexpr uint16_t SHOTBOX_AID = 13;
inline constexpr int SHOTBOX_REGISTERS = 99;
inline constexpr int SHOTBOX_SLOTS = 45;
inline constexpr int SHOTBOX_LABEL = 8;
// The contents record: the auto-run byte and 45 slots of [kind][register,
// 16-bit].
inline constexpr int SHOTBOX_CONTENTS = 1 + 3 * SHOTBOX_SLOTS;

// Command ids of the shotbox items.
enum : uint16_t {
    SHOTBOX_CMD_LABEL = 0x0000,
    SHOTBOX_CMD_ATTRIBUTE = 0x0001,
    SHOTBOX_CMD_CONTENTS = 0x0002,
    SHOTBOX_CMD_RECALL = 0x0003,
    SHOTBOX_CMD_CURRENT = 0x0006,
};

// The slot positions a register's texts list (every one but 20-23 and 31).
extern const bool isaddregion[SHOTBOX_SLOTS];

// The tables below the top-menu row "Shotbox".
extern const CmdString_t ShotboxV01_tbl[];
extern const CmdString_t ShotboxV01H01_tbl[];
extern const CmdString_t ShotboxV01H01C01_tbl[];
extern const CmdString_t ShotboxV01H02_tbl[];
extern const CmdString_t ShotboxV01H07_tbl[];

int shotbox_enc_register_list(ClientCmdData_t *record, CmdData **list);
int shotbox_enc_register_current(ClientCmdData_t *record, CmdData **list);
int shotbox_enc_register_store(ClientCmdData_t *record, CmdData **list);
int shotbox_enc_register_recall(ClientCmdData_t *record, CmdData **list);
int shotbox_enc_register_lock(ClientCmdData_t *record, CmdData **list);
int shotbox_enc_register_rename(ClientCmdData_t *record, CmdData **list);

int shotbox_dec_register_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int shotbox_dec_register_current(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// The list line of one register (no path, no line end) from its label,
// attribute byte and contents record; the line's length.
int shotbox_register_line(int reg, const char *label, uint8_t attribute, const uint8_t *contents, char *line,
                          int size);
