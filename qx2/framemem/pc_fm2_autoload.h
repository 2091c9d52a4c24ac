// Power-on auto load: the registers and frame-memory stills kept in the
// reserved folder PWON_LD of the register store on the panel disk are
// searched for device by device when the daemon asks, and loaded into
// their devices when it says start (the panel's own data at once).
#pragma once

#include "qx2/framemem/file.h"

#include <cstddef>
#include <cstdint>

// One row of the device table: the name the daemon uses and the host
// folder of the device's files in the store.
struct DevNameRow {
    const char *name;
    const char *host;
};
constexpr int AUTOLOAD_DEVICES = 7;
extern const DevNameRow DevNameTable[AUTOLOAD_DEVICES];

// One still found in the store: a pair when both channels were found.
struct AutoLoadStill {
    int32_t main_reg;  // register index, -1 none
    int32_t sub_reg;   // register index, -1 none
    int32_t extended;  // extended bank
    int16_t folder;    // index into the folder list
    int16_t paired;
    int32_t ancillary; // the file is SFA
    int32_t region_col, region_idx;
    int32_t device;    // my switcher's index, + 256 for its own host folder
    char name[16];     // the first file's register name ('M' or 'S' and the still's name)
};

constexpr int AUTOLOAD_FOLDERS = 40;     // folder list entries
constexpr int AUTOLOAD_FOLDER_SEARCH = 12; // the default and at most 11 user folders searched

namespace autoload {

// The frame-memory search of the device FindDev: the folder listing.
int autoload_framemem();
// One entry of the folder listing (null: its end).
int autoload_framemem_result(int label, intptr_t data, const char *entry, const char *date);
// Parses a found frame-memory path into a record: 0, or -1 .. -8.
int autoload_fmem_name2info(const char *path, AutoLoadStill *record);
// Builds a still's file name: with `store` its path in the store, else its
// name on the switcher. 0, or -1.
int autoload_fmem_info2name(const AutoLoadStill *record, char *buffer, int store, size_t size);
// End of the transfers of the started devices.
int load_result(int label, intptr_t data);
// A category search entry (null: the end of the search).
int find_effect_tly(int label, intptr_t device, const char *path, const char *date);
int find_snapshot_tly(int label, intptr_t device, const char *path, const char *date);
int find_wipess_tly(int label, intptr_t device, const char *path, const char *date);
int find_dmess_tly(int label, intptr_t device, const char *path, const char *date);
int find_keyss_tly(int label, intptr_t device, const char *path, const char *date);
int find_shotbox_tly(int label, intptr_t device, const char *path, const char *date);
int find_macro_tly(int label, intptr_t device, const char *path, const char *date);
int find_macroatc_tly(int label, intptr_t device, const char *path, const char *date);
int find_fmem_tly(int label, intptr_t device, const char *path, const char *date);

// What the module holds, for the tests.
int find_count();
int xfer_exist(int device);
int xfer_now(int device);
XferNode *list_exist();
XferNode *list_now();
int folder_count();
const char *folder_name(int index);
int still_count();
const AutoLoadStill *still(int index);
int message_pane();
// Back to the start-up state: lists and records freed.
void reset();

} // namespace autoload
