// The register-file name rule: where a register file lies on a processor
// or in a store (hard disk, memory card, network share) and how it is
// named, in both directions.
#pragma once

#include <cstddef>

// Store kinds of a File page side.
enum FileStoreKind : int { STORE_REGISTER = 0, STORE_HDD = 1, STORE_CARD = 2, STORE_NETWORK = 3 };

// The description of one register file.
struct RegisterFileInfo {
    int number; // 0-based register index of the list
    int group;  // group index in the category's group table (0-7)
    int column; // cell index in the group (0-11)
    int host;   // bits 0-7 the device index; bits 8-11 set: this system group only
    int lock;   // 1 when locked (processor side only)
    char name[16];
};

// Host code of a file kept for the device's own system group only.
constexpr int FILE_HOST_SPECIFIC = 256;

// The region-group row the rule works on (the current row of a File page).
extern int RegionGrp;
// Rows whose store files lie in a region folder.
extern const int RegionDirExist[41];
// Registers of each row (row 23: the frame memory's own count instead).
extern const int RegisterNum[41];
// The captions and pull-down ids of the stores, by store kind.
extern const char *const FileStoreCaption[4];
extern const int FileStorePullDownId[4];
// Directories a store holds at most: hard disk, memory card, network share.
constexpr int DIRLIST_HDD_MAX = 200, DIRLIST_MC_MAX = 120, DIRLIST_NET_MAX = 200;
// The longest directory name and the default directory of every store.
constexpr int FILE_DIR_LEN = 15;
inline constexpr char FILE_DIR_DEFAULT[] = "SYSTEM";
// The reserved directory of the power-on auto load.
inline constexpr char FILE_DIR_AUTOLOAD[] = "PWON_LD";
// The device names no store may take as a directory.
extern const char *const InvalidDirName[25];
// 1 when `name` is one of InvalidDirName, case ignored.
int file_dir_name_reserved(const char *name);
// The registers a list of row `row` holds: on the processor side the
// register count (row 40: 1 row); in a store 10 rows for a count of 1, 99
// for a count up to 98, else the count.
int file_list_rows(int row, int store);

// Building a name for the row RegionGrp: 0, or -1 when the cell's extension
// starts with a letter other than P, S and D or names no device of mine
// (the buffer then holds a partial name that must not be used).
int info2name(const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size);
// The menu-macro rule (row 33): on the processor side the menu program's
// work file "MYHOST:/var/tmp/MenuMacro/mm_regNN.tmp"; in a store the
// category folder, "CTRLCPU/", name, ".GUI_", 4 digits and ".MMR". 0.
int mm_info2name(const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size);
// Parsing a store path for the row RegionGrp; cuts `path` at its
// separators. 0, or a negative code:
//  -1 no extension, -2 no number, -3 no region, -4 no register name,
//  -5 no host folder, -6 a host folder that names none of my devices,
//  -7 no cell of this region and extension, -8 a negative register index,
//  -9 a generic 3-4ch effects-processor file for the processor of model 5,
//  -10 a 3ch or higher effects-processor file in dual-processor dual-link
//  operation, -100/-200/-300 a wipe-bank number outside its bank.
int name2info(char *path, RegisterFileInfo *info);
// The same for an explicit row.
int info2name_row(int row, const RegisterFileInfo *info, char *buffer, int store, const char *directory, size_t size);
int name2info_row(int row, char *path, RegisterFileInfo *info);

// The number in a file name of register index `index` on `row`, and back:
// the index of `number` (-100, -200, -300 for a wipe-bank number outside
// its bank).
int file_number_of_index(int row, int index);
int file_index_of_number(int row, int number);
// Digits of the number field of extension `ext` (on a processor with the
// new frame memory a frame-memory number above 999 takes 4).
int file_number_digits(const char *ext, int store, int number);

// The host folder of a store for owner letter `owner` ('P', 'S', 'D') and
// host code, into out: "CTRLCPU"; "SWR000"/"VQE000" + the device part; or
// the device's host name. -1 for no such device.
int file_store_host(char owner, int host, char *out, size_t size);

// The host code a store's host folder names (case ignored): "CTRLCPU" 0;
// "SWR000"/"VQE000" + a device part: my switcher's (effects processor's)
// index with that device part; a host name of mine: its index + 256; -1
// for anything else.
int file_host_code(const char *folder);

// The frame-memory name prefix: a stored name "Sxxx" shows as "xxx (S)",
// any other as the name without its first letter; and back. Both hold
// their result until their next call (at most 31 characters).
const char *fname2dispname(const char *fname);
const char *dispname2fname(const char *dispname);
