// What tests send as the switchers' frame memory on their own: the events
// of the disk at the switcher, of auto extract and of the external
// recorders, progress reports, folder names and contents, and the notices
// of region 0x14 that carry no stored item.
#pragma once

#include "tests/procsim/procsim.h"

#include <cstdint>
#include <string>
#include <vector>

namespace procsim {

// One partition of a disk attached to a switcher: its name and directory
// name (at most eight characters each; no directory: empty) and the file
// counts of the main and the extended bank.
struct DiskPartition {
    std::string name;
    std::string directory;
    uint16_t files_main = 0;
    uint16_t files_extended = 0;
};

// Attaches a disk to switcher unit 1 or 2: its state (found), model name
// and partitions (at most 15) answer the reads from now on, and its
// restores, backups and formats run as described in plays_fmem.cc. False
// for another unit or more partitions.
bool fmem_attach_disk(Sim &sim, int unit, const std::string &model, const std::vector<DiskPartition> &partitions);

// The next restore, backup, format or cancel at the disk of unit 1 or 2
// fails with `code` (-1 to -128): answered at once, nothing changes. False
// without an attached disk or for a code out of range.
bool fmem_fail_next_disk_operation(Sim &sim, int unit, int code);

// An item of the frame memory's set-up region (0x20, cmd1 0x08, cmd2) from
// switcher unit 1 or 2 with data: disk events (0x1A-0x1E, 0x2A, 0x2C,
// 0x2E: two bytes), auto extract (0x30: five name bytes and a result),
// recorder events (0x40, 0x42: four bytes; 0x41, 0x43: one), the
// field-invert report (0x20). Nothing is stored. False when the link is
// down or the unit is neither 1 nor 2.
bool fmem_send_setup_event(Sim &sim, int unit, uint8_t cmd2, const Bytes &data);

// A progress report (0x20, cmd1 0x10, cmd2: disk 0x48-0x4A, post-process,
// auto extract and recorders 0x50-0x53): a 16-bit number and a 16-bit
// progress (65535 the whole).
bool fmem_send_progress(Sim &sim, int unit, uint8_t cmd2, uint16_t number, uint16_t progress);

// Sets folder 0-11's name (eight bytes, zero-padded) or a folder-content
// block (128 bytes) of unit 1 or 2 and reports it, as the switcher does
// after a change.
bool fmem_report_folder_name(Sim &sim, int unit, uint8_t folder, const std::string &name);
bool fmem_report_folder_status(Sim &sim, int unit, uint8_t block, const Bytes &bitmap);

// A notice of region 0x14 (cmd1, cmd2, data) without stored item: a clip
// table row (0x00, 0x08), a clip's ancillary playback (0x03, 0x14), a
// still moved into a folder (0x03, 0x22).
bool fmem_send_notice(Sim &sim, int unit, uint8_t cmd1, uint8_t cmd2, const Bytes &data);

} // namespace procsim
