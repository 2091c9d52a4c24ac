// What the internal-EDL files of the list-operation layer share among
// themselves (and with their tests): the data directory check, the
// ring's allocation hook and its trigger.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_paths.h"

// Path lengths of the register store (paths are 4095-byte buffers).
constexpr size_t LO_PATH_MAX = 4095;

// Whether a path on this machine lies inside the data directory (both
// resolved through the file system as far as they exist).
bool lo_inside_data_dir(const std::string &path);

// The allocation of the ring's DM backups (its memory must be released
// with free). Setting it releases the backups held, so that the next
// start-up allocates through it; null restores the default (zeroed memory
// from the C library).
using lo_int_alloc_fn = void *(*)(size_t size);
void lo_intSetAllocator(lo_int_alloc_fn fn);

// The internal EDL when it holds an edit and its header fits its cells
// (a damaged header makes the list unusable), else null.
lm_edit_data *lo_filled_edl();

// The change mark of the internal EDL (set by lo_intBackupTrigger, cleared
// by lo_intBackup).
extern int g_loIntBackupTrigger;

// The DM records kept with ring slot k (null while the ring has none).
const DM_DATA *lo_intSavedDm(int slot);
const DM_DATA *lo_intSavedNp(int slot);

// The register store's side of the ring.
void lo_intRegClearJob();
