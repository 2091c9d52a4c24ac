// The External HDD and External Device tables of the Frame Mem branch
// (region 0x20): the disk at the switcher with its partitions and
// directories, and the external recorders.
#include "varnix/menutree/switcher/framemem/framemem.h"

#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"

namespace {

// Constant tables that map the menu paths of the disk and of the external recorders to commands,
// with cmd1 0x08 throughout. The partition number travels in num_arg1 and a directory or file
// index in num_arg2, so tables below a partition are written once and shared. Rows for actions
// such as Restore, Backup and Format have an event encoder and no decoder, so they yield no value.
// Only Busy and File Name Data are marked for an initial read.
constexpr uint32_t ARG1(uint16_t v) { return commondata(CD_NUMARG1, v); }
// The second index, used below a partition, where num_arg1 is already taken.
constexpr uint32_t ARG2(uint16_t v) { return commondata(CD_NUMARG2, v); }



// The partitions 1-15 (num_arg1 1-15) as leaves of cmd2, or as rows
// leading to the table of the partition's items.
#define FMEM_PARTITIONS(cmd2, enc, dec)                                                                               \
    ktr_row_leaf("1", ARG1(1), 0x08, cmd2, enc, dec), ktr_row_leaf("2", ARG1(2), 0x08, cmd2, enc, dec), ktr_row_leaf("3", ARG1(3), 0x08, cmd2, enc, dec),         \
        ktr_row_leaf("4", ARG1(4), 0x08, cmd2, enc, dec), ktr_row_leaf("5", ARG1(5), 0x08, cmd2, enc, dec), ktr_row_leaf("6", ARG1(6), 0x08, cmd2, enc, dec),     \
        ktr_row_leaf("7", ARG1(7), 0x08, cmd2, enc, dec), ktr_row_leaf("8", ARG1(8), 0x08, cmd2, enc, dec), ktr_row_leaf("9", ARG1(9), 0x08, cmd2, enc, dec),     \
        ktr_row_leaf("10", ARG1(10), 0x08, cmd2, enc, dec), ktr_row_leaf("11", ARG1(11), 0x08, cmd2, enc, dec),                                    \
        ktr_row_leaf("12", ARG1(12), 0x08, cmd2, enc, dec), ktr_row_leaf("13", ARG1(13), 0x08, cmd2, enc, dec),                                   \
        ktr_row_leaf("14", ARG1(14), 0x08, cmd2, enc, dec), ktr_row_leaf("15", ARG1(15), 0x08, cmd2, enc, dec)
// Fifteen rows lead to one child table and leave the partition in num_arg1. Name and number are
// equal, so "5" carries 5, without the shift by one that the PROC rows have. The rows do not
// descend, and the last one leaves its comma to the table.
#define FMEM_PARTITION_BRANCHES(child)                                                                                \
    ktr_row_node("1", ARG1(1), child), ktr_row_node("2", ARG1(2), child), ktr_row_node("3", ARG1(3), child),                            \
        ktr_row_node("4", ARG1(4), child), ktr_row_node("5", ARG1(5), child), ktr_row_node("6", ARG1(6), child),                        \
        ktr_row_node("7", ARG1(7), child), ktr_row_node("8", ARG1(8), child), ktr_row_node("9", ARG1(9), child),                        \
        ktr_row_node("10", ARG1(10), child), ktr_row_node("11", ARG1(11), child), ktr_row_node("12", ARG1(12), child),                  \
        ktr_row_node("13", ARG1(13), child), ktr_row_node("14", ARG1(14), child), ktr_row_node("15", ARG1(15), child)


} // namespace

// ---- External HDD --------------------------------------------------------------------------

const CmdString_t FrameMemV06_tbl[] = {
    ktr_row_leaf("Status", 0, 0x08, 0x10, ktr_enc_byte_std, ktr_dec_byte_std),
    ktr_row_leaf("Busy", 0, 0x08, 0x12, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Model Name", 0, 0x08, 0x11, ktr_enc_byte_std, ktr_dec_fmem_hddmodelname),
    ktr_row_leaf("Partition Info", 0, 0x08, 0x14, ktr_enc_byte_std, ktr_dec_byte_std),
    ktr_row_node("Partition Name", 0, FrameMemV06H02C01_tbl),
    ktr_row_node("Directory Info", 0, FrameMemV06H02C02_tbl),
    ktr_row_node("Directory Name", 0, FrameMemV06H02C03_tbl),
    ktr_row_leaf("Restore", 0, 0x08, 0x1A, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Restore Append", 0, 0x08, 0x2A, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Restore Cancel", 0, 0x08, 0x1B, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Backup", 0, 0x08, 0x1C, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Backup Append", 0, 0x08, 0x2C, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Backup Cancel", 0, 0x08, 0x1D, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("Format", 0, 0x08, 0x1E, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_leaf("15 Partition Format", 0, 0x08, 0x2E, ktr_enc_fmem_hddevent, nullptr),
    ktr_row_node("File Num", 0, FrameMemV06H02C04_tbl),
    KTR_ROW_END,
};

// One index is enough here, so the partitions are leaves. Partition Name@3 sends cmd2 0x15 with
// num_arg1 3, which this encoder takes along.
const CmdString_t FrameMemV06H02C01_tbl[] = {
    FMEM_PARTITIONS(0x15, ktr_enc_byte_std_with_numarg1, ktr_dec_fmem_hddname),
    KTR_ROW_END,
};

const CmdString_t FrameMemV06H02C02_tbl[] = {
    FMEM_PARTITIONS(0x16, ktr_enc_byte_std_with_numarg1, ktr_dec_byte_std),
    KTR_ROW_END,
};

// A directory name needs two indexes, so the partitions are nodes here and the leaf below adds the
// second one.
const CmdString_t FrameMemV06H02C03_tbl[] = {
    FMEM_PARTITION_BRANCHES(FrameMemV06H02C0301_tbl),
    KTR_ROW_END,
};

// Directory 1 is the one row offered. Partition 4 gives num_arg1 4 and num_arg2 1. The reply is
// decoded as a name by the same decoder as the partition names.
const CmdString_t FrameMemV06H02C0301_tbl[] = {
    ktr_row_leaf("1", ARG2(1), 0x08, 0x17, ktr_enc_fmem_hdddirectoryname, ktr_dec_fmem_hddname),
    KTR_ROW_END,
};

const CmdString_t FrameMemV06H02C04_tbl[] = {
    FMEM_PARTITION_BRANCHES(FrameMemV06H02C0401_tbl),
    KTR_ROW_END,
};

// The index starts at 0 here, while the directory names start at 1. Both rows share cmd2 0x18, so
// num_arg2 tells them apart, and the count is decoded as a short.
const CmdString_t FrameMemV06H02C0401_tbl[] = {
    ktr_row_leaf("0", ARG2(0), 0x08, 0x18, ktr_enc_fmem_hddfilenum, ktr_dec_short_std),
    ktr_row_leaf("1", ARG2(1), 0x08, 0x18, ktr_enc_fmem_hddfilenum, ktr_dec_short_std),
    KTR_ROW_END,
};

// ---- External Device -----------------------------------------------------------------------

const CmdString_t FrameMemV09_tbl[] = {
    ktr_row_leaf("Backup to DDR/VTR", 0, 0x08, 0x40, ktr_enc_fmem_vtrevent, nullptr),
    ktr_row_leaf("Backup to DDR/VTR Cancel", 0, 0x08, 0x41, ktr_enc_fmem_vtrevent, nullptr),
    ktr_row_leaf("Restore from DDR/VTR", 0, 0x08, 0x42, ktr_enc_fmem_vtrevent, nullptr),
    ktr_row_leaf("Restore from DDR/VTR Cancel", 0, 0x08, 0x43, ktr_enc_fmem_vtrevent, nullptr),
    ktr_row_leaf("File Name Data", 0, 0x08, 0x44, ktr_enc_byte_std, ktr_dec_fmem_fmvtrfilename, -1, KTR_INIT_V6),
    KTR_ROW_END,
};
