// Frame memory backup and restore on the panel disk (page 2547.0): the
// page, and the readers of the switcher's control and folder tables and the
// restore maps built from them, which the page, its tests, the fuzz target
// and the benchmark use.
#pragma once

#include "qx2/framemem/a_fm2.h"
#include "qx2/framemem/file.h"
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern const ButtonDef bt_fmem_file_restore[];
extern const PageProcDef pc_fmem2_file_backuprestore;

inline constexpr PageTable PageRow_Fmem2FileBackupRestore = {
    0x25470000, {"Frame Memory", "File", "Backup / Restore"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 4}, {OBJ_HF, hf_fmem2_file, 7},
     {OBJ_BT, bt_fmem_file_restore, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_FM2, fm_non, 0},
     {OBJ_PC, &pc_fmem2_file_backuprestore, 0}},
    0,
};

namespace fmbackup {

// Registers of one bank that a control table describes.
constexpr int kEntries = 5667;
// Bytes of a control table and of a folder table, read from byte 48 of the
// file.
constexpr size_t kTableOffset = 48;
constexpr size_t kCtrlSize = 73675;
constexpr size_t kFolderSize = 5779;
// Folders of a folder table (0 the default folder).
constexpr int kFolders = 12;
// A map entry of a register that is not restored.
constexpr int32_t kUnmapped = 0xFFFF;
// The backup folder on the panel disk.
inline constexpr char kBackupRoot[] = "/mnt/data/FrameMemory/";

// A control table image (bytes from 48 of the file).
struct CtrlTable {
    uint8_t bytes[kCtrlSize];
};
struct FolderTable {
    uint8_t bytes[kFolderSize];
};

// The image from the bytes of a whole file: 0, or -1 when the file is too
// short to hold the table (the image is then all 0).
// A table of `size` bytes (kFirstCtrlSize for the first generation) fills
// the front of the image, the rest stays 0.
int ctrl_table_from(const uint8_t *data, size_t n, CtrlTable *t, size_t size = kCtrlSize);
int folder_table_from(const uint8_t *data, size_t n, FolderTable *t);
// Reads a board file (below PANEL_ROOT) into the image: 0; -1 when the file
// is missing, -2 when it is short.
int ctrl_table_read(const char *board_path, CtrlTable *t, size_t size = kCtrlSize);
int folder_table_read(const char *board_path, FolderTable *t);

// Entry i of a control table: 1 when it holds a still; its register name
// (at most 9 characters) into out.
int ctrl_stored(const CtrlTable &t, int i);
void ctrl_name(const CtrlTable &t, int i, char out[10]);
// Folder f's name (at most 8 characters) into out; the folder id of
// register i.
void folder_name(const FolderTable &t, int f, char out[9]);
int folder_of(const FolderTable &t, int i);

// The first frame-memory generation's control table: one bank of 1024
// registers in 13316 bytes, laid out as the first entries of the newer
// table.
constexpr int kFirstEntries = 1024;
constexpr size_t kFirstCtrlSize = 13316;
// What the operator reads when a restore is refused before anything is
// touched.
inline constexpr char kRefused[] = "The backup data on the disk is missing or damaged.\nNothing has been restored.";

// A register or folder name that may become part of a file name on the
// panel disk and a value of a command line: printable, no "/", "\", ",",
// "#", quote or line end.
bool safe_name(const char *name);

// The maps of one bank: every entry kUnmapped first. One switcher: entry
// i of map1 is i for every stored entry. Two switchers: entry i of map1 is
// i when table 1 holds a still at i whose name table 2 holds too; entry i
// of map2 is the first register of table 1 holding the name that table 2
// holds at i.
void build_single(const CtrlTable &t1, int32_t *map1);
void build_dual(const CtrlTable &t1, const CtrlTable &t2, int32_t *map1, int32_t *map2);

// A backup file name (after the last "/"): FMEM_nnn or FMEMnnnn (FMEX for
// the extended bank), then ".SFM" or ".SFA" in any case. Gives the bank
// (0 main, 1 extended) and the register number 1 to kEntries; -1 for any
// other name.
int parse_backup_name(const char *file, int *bank, int *number);

// For each mapped register of a bank, the pair flag of its Move Still:
// 1 when another mapped register holds the same name from its second
// character on.
void pair_flags(const CtrlTable &t, const int32_t *map, uint8_t *flags);

// The host name of the panel's switcher n ("" when none or unusable as a
// folder name).
const char *switcher_host(int n, char out[17]);
// The panel's switcher (0 or 1) whose host name is host; -1 none.
int switcher_of_host(const char *host);
// A file found below the backup root: its host folder and its name. 0; -1
// for a path that is no file directly in a host folder of the root.
int split_backup_path(const char *path, char host[17], const char **file);
// Copies a file of the panel disk in the program: 0, -1 on any failure
// (the copy is then removed).
int copy_file(const char *from, const char *to);
// Copies a found backup file beside itself as "<name>.<file>", name being
// the register name the control table gives it: 0 and the copy's path;
// -1 (logged) for an unusable name or a failed copy.
int copy_beside(const char *path, const char *host, const char *file, const char *name, std::string *copy);
// A transfer list still belongs to a request of the file queue.
bool transfer_list_busy(XferNode *const *list);

// The page's module state back to the start (tests).
void reset();
// Entry of the find search of a restore (null: the end), for tests and the
// fuzz target.
int restore_find_tly(int label, intptr_t data, const char *path, const char *date);

} // namespace fmbackup

// The first frame-memory generation's backup and restore (page 2145.0):
// one bank, one control table per switcher, FMEM_nnn.SFM stills only.
namespace fmbackup1 {

// Reads the control tables of the first one or two switchers from the
// backup and builds the maps: 0; -1 when a table is missing, -2 when one
// is short (the maps then stay unmapped).
int restore_createdb_tables(int switchers);
// The register number 1 to 999 of a backup still's file name
// (FMEM_nnn.SFM in any case); -1 for any other name.
int parse_first_backup_name(const char *file);
// The map of switcher n (0 or 1).
const int32_t *restore_map(int n);
// Entry of the find search of a restore (null: the end).
int restore_find_tly(int label, intptr_t data, const char *path, const char *date);
// The page's module state back to the start (tests).
void reset();

} // namespace fmbackup1
