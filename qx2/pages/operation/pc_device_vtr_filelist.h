// DDR/VTR File List page (5333.0, "Device@DDR/VTR@File List"): the file
// list of the disk recorder that serves one of the devices DEV1 to DEV12,
// filled from the recorder's notices, sorted, and the selected file loaded
// into a player, a recorder unloaded or a new file made on a recorder. The
// device control ports tell which port serves the device, its device type
// and the file-list group it shares with other devices.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/operation/pc_device_vtr_cueup.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const ListDef ls_device_ddrvtr_filelist[];
extern const ButtonDef bt_device_ddrvtr_filelist[];
extern const KnobDef nb_device_ddrvtr_filelist[];
extern const PageProcDef pc_device_ddrvtr_filelist;

int pc_device_ddrvtr_filelist_create(int flag);
int pc_device_ddrvtr_filelist_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_DeviceDdrVtrFileList = {
    0x53330000, {"Device", "DDR/VTR", "File List"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_device, 3}, {OBJ_HF, hf_device_vtr, 3},
     {OBJ_LS, ls_device_ddrvtr_filelist, 0}, {OBJ_BT, bt_device_ddrvtr_filelist, 0},
     {OBJ_NB, nb_device_ddrvtr_filelist, 0}, {OBJ_PC, &pc_device_ddrvtr_filelist, 0}},
    0,
};

namespace ddrfile {

constexpr int kPorts = DEVPAGE_SERIAL_PORTS;
constexpr int kDevices = 12;
constexpr int kGroups = 12;
// File records one group holds; a notice beyond them is refused.
constexpr int kMaxFiles = 5120;

// One file of a recorder's list, as the list shows it.
struct DdrFileRecord {
    int32_t number;   // file number from the notice
    char row[5];      // row number text
    char name[25];    // file name
    char length[12];  // "hh:mm:ss:ff", empty for none
    char update[18];  // "Mon.dd.yyyy hh:mm", empty for none
    char sortkey[17]; // 16 digits: date then time word, empty for none
};

// The six values of a Notice Info, checked: -1 in date and time for none,
// -1 in length for none.
struct DdrNotice {
    int32_t number;
    int32_t total;
    int32_t date;
    int32_t time;
    int32_t length;
    char name[25];
};

// Reads the value of a Notice Info into *out: six fields, decimal number
// and total, hexadecimal (optionally "0x") date, time and length words,
// the name. Refuses (-1, a log line) a value without six fields, a number
// that does not read whole, a total outside 0 to kMaxFiles, a date or time
// word that is not BCD or names no month 1 to 12 (both -1 is none), and a
// name holding a line end. A comma after the fifth field stays in the
// name. A length word that is not BCD reads as none (0, a log line).
int ddrvtr_parse_info(const char *value, DdrNotice *out);
// Fills a record from a checked notice; row is the row number to show.
void ddrvtr_make_record(const DdrNotice &n, int row, DdrFileRecord *rec);

// The sort orders of the Sort buttons.
enum SortOrder : int { SORT_FILENO, SORT_FILENAME, SORT_UPDATE };
// The exchange sort of the Sort buttons over n record pointers, in place;
// rows renumbered from 1.
void ddrvtr_sort(DdrFileRecord **recs, int n, SortOrder order);
// Whether a goes before b in the order.
bool ddrvtr_before(const DdrFileRecord *a, const DdrFileRecord *b, SortOrder order);

// The progress the pane shows after `received` of `total` files: 0 for
// a total of 0 or less, at most 100.
int ddrvtr_progress(int received, int total);

// The keyboard window's result for a new file on a device of type 0 and
// of type 1: the name is cut to the window's limit, made a register name
// and sent; a leading "#" is sent as the byte 0x81.
void ddrvtr_newfile_core(const char *text);
void ddrvtr_newfile_vdcp_core(const char *text);

// What the tests look at.
struct State {
    int dev_select, same_id, no_select;
    int dev_type, op_type, name_mode;
    int update_exec, status_error, pane;
    int file_sum;
};
State state();
int group_count(int group);        // FileListMax of the group
int group_stored(int group);       // records the group holds
const DdrFileRecord *record(int group, int i);
int port_assign(int port);
int port_samefile(int port);
const char *port_type(int port);
int device_enabled(int device);
const char *device_current(int device);
const char *device_input(int device);

// Frees every record and puts the page state back to program start (tests).
void reset();

} // namespace ddrfile
