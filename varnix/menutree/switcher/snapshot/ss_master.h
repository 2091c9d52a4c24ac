// Master snapshots and master timelines: control-panel registers holding
// one register number per region column of the panel (45 columns). Their
// rows build panel messages of area 15; the kind byte (num_arg1: 0 master
// snapshot, 1 master timeline) tells the two apart.
#pragma once

#include <cstdint>

#include "varnix/core/cmdtree.h"

struct Clientdmb;
struct ClientReqDataQueue_t;

// The "Master Snapshot" branch under Snapshot and its subtables.
extern const CmdString_t SnapshotV01_tbl[];
extern const CmdString_t SnapshotV01H01_tbl[];
extern const CmdString_t SnapshotV01H01C01_tbl[];

inline constexpr int MS_REGISTERS = 100;
inline constexpr int MS_COLUMNS = 45;
inline constexpr int MS_LABEL_SIZE = 16;

// Command ids of area 15.
enum : uint16_t {
    MS_CMD_LABEL = 0x0000,
    MS_CMD_ATTRIBUTE = 0x0001,
    MS_CMD_CONTENTS = 0x0003,
    MS_CMD_CURRENT = 0x0006,
    MS_CMD_COPY = 0x0100,
    MS_CMD_MOVE = 0x0101,
    MS_CMD_DELETE = 0x0102,
    MS_CMD_SWAP = 0x0104,
};

// Whether column (0-44) belongs to kind (0 snapshot, 1 timeline).
int ms_column_used(int kind, int column);
// Number of columns of a kind (26 or 39); 0 for another kind.
int ms_column_count(int kind);

int pnl_enc_ms_snapshot_register_list(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_current(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_store(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_lock(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_copy(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_move(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_swap(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_delete(ClientCmdData_t *record, CmdData **list);
int pnl_enc_ms_snapshot_register_rename(ClientCmdData_t *record, CmdData **list);

int pnl_dec_ms_snapshot_register_list(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);
int pnl_dec_ms_snapshot_register_current(Clientdmb *block, ClientReqDataQueue_t *entry, char *value, int size);

// Builds the list line of one register (no path, no line end) from its
// label, attribute byte and 45 column values; the line's length.
int ms_format_register_line(int kind, int reg, const char *label, uint8_t attribute, const uint16_t *columns,
                            char *line, int size);
