// The frame-memory File module's foundation: how a frame-memory register is
// named as a file on a switcher and in a store folder (both directions),
// the found entries a store listing makes and the index lists by file type
// built from them, free file numbers, and the duplicate and name checks of
// the transfers and renames. Everything lives in namespace fmem: the
// register File module has operations of the same names.
#pragma once

#include "qx2/pages/file/file_names.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace fmem {

// The region-group row of every frame-memory File page.
constexpr int FMEM_ROW = 23;
// File kinds of a row or cell.
enum FmemKind : int { KIND_STILL = 0, KIND_CLIP = 1, KIND_EXTCLIP = 2 };
// Register names keep 15 characters, dates 19.
constexpr int FMEM_NAME_LEN = 15, FMEM_DATE_LEN = 19;

// The description of one file, which names are built from and parsed into.
struct FmemFileInfo {
    int32_t number;    // register index within the bank (file number - 1); in a cell the row
    int32_t model;     // index of the still or clip in the frame-memory model
    int32_t bank;      // 0 normal, 1 extended
    int16_t kind;      // FmemKind
    int16_t pair;      // 1 with main and sub
    int32_t ancillary; // 1 for an "SFA" file
    int32_t group;     // group of row 23 (0)
    int32_t column;    // cell of the group: the switcher index
    int32_t host;      // bits 0-7 switcher index, 256 and up: specific host folder
    int32_t reserved;
    char name[16];     // register name with its channel letter
};

// The files of one switcher behind a found entry.
struct FmemFoundFiles {
    int32_t main = -1; // register index of the "M" file, -1 none
    int32_t sub = -1;  // register index of the "S" file, -1 none
    int32_t bank = 0;
    int16_t reserved = 0;
    int16_t pair = 0;
    int32_t ancillary = 0;
    int32_t group = 0;
    int32_t column = 0;
    int32_t host = 0;
    int32_t reserved2 = 0;
    char name[16] = {}; // register name of the first file filed, with its letter
    char date[20] = {};
};

// One entry of a side's found list: the first switcher's files, and the
// second switcher's in their own record.
struct FmemFoundEntry : FmemFoundFiles {
    std::unique_ptr<FmemFoundFiles> second;
};

// One entry of an index list.
struct FmemIndexEntry {
    int32_t first; // index of the first found entry
    int32_t count; // 1 for a still; distinct frame names of a clip
    int32_t kind;  // FmemKind
};

// Per side (0 A, 1 B, 2 C): the found list and the index lists.
extern std::vector<FmemFoundEntry> ListBase[3];
extern std::vector<FmemIndexEntry> ListStill[3], ListClip[3], ListExtClip[3], ListAll[3];
// The folder of each side, "DEFAULT" at start.
extern char FolA[16], FolB[16], FolC[16];
char *side_folder(int side);

// Appends `part` to the name in `buffer` of `size` characters, cut at the
// size; a "/" that would double the buffer's last "/" is left out.
void path_append(char *buffer, size_t size, const char *part);
// The folder path of a side's folder: "FRAMEMEM" for "DEFAULT", else
// "FMEMFOL/" + the folder.
void folder_path(const char *folder, char *out, size_t size);
// "MYHOST:" and the directory root of store 1 to 3, ending in "/".
void store_root(int store, char *out, size_t size);

// Full name of a file: store 0 the switcher, 1 hard disk, 2 memory card,
// 3 network share; `side` chooses the folder. 0, or -1 when the cell's
// extension is not "SFM" or the switcher is none of mine (the buffer then
// holds a partial name that must not be used).
int info2name(const FmemFileInfo *info, char *buffer, int store, const char *directory, int side, size_t size);
// The same with the folder named (null or "DEFAULT": the default folder)
// instead of a side's.
int info2name_in(const FmemFileInfo *info, char *buffer, int store, const char *directory, const char *folder,
                 size_t size);
// Parses a store path (cut at its separators). 0, or: -1 no extension,
// -2 no bank word, -4 no register name, -5 no host folder, -6 a host folder
// that names no switcher of mine, -7 no frame-memory cell of that
// extension, -8 a file number outside 1 to the largest bank.
int name2info(char *path, FmemFileInfo *info);

// The clip name of a register name with its letter ("" for no clip frame).
void clip_name_of(const char *regname, char *clip, size_t size);
// Whether a found entry is a frame of the clip named `clip`.
bool entry_in_clip(const FmemFoundEntry &e, const char *clip);
// 1 when a listed path may go into a command line: no "," and no control
// character.
int listed_name_safe(const char *path);

// Files one found path into the side's found list; -1 when it is no
// frame-memory file of mine (or unsafe to name in a command).
int find_tly(const char *path, const char *date, int side);
// Files one parsed file into a found list kept sorted by the name without
// its letter: into an entry of the same name that takes it (its other
// channel or its other switcher, in the same folder: the 16-bit field after
// the bank, 0 on the File pages), else as a new entry. 0.
int found_merge(std::vector<FmemFoundEntry> &base, const FmemFileInfo &f, const char *date);
// Builds the side's index lists once its listing ended and has the rows
// made; -1 when the side found nothing.
int find_end_tly(int side);
// Groups the side's found entries into its index lists (no rows); -1 when
// it has none.
int index_build(int side);
// Frees the side's found entries and index lists.
void found_clear(int side);

int get_regfile_empty(int side, int start, int bank, int second);
// Switcher flags: sw[0] first switcher, sw[1] second.
int get_stillfile_multi(int side, int first_row, int rows, const char *name, const int sw[2]);
int get_allfile_multi(int side, int first_row, int rows, const char *name, const int sw[2]);
int get_clipfile_multi(int side, int bank, int first_entry, const char *name, const int sw[2]);
// The folder name of the frame memory's still (clip) of that name, or null.
const char *is_stillfile_exist(const char *name);
const char *is_clipfile_exist(const char *name);

// Back to the state at program start (tests).
void names_Reset();

} // namespace fmem
