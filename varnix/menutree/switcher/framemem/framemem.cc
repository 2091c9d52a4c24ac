// The tables of the Frame Mem branch of the switcher tree.
#include "varnix/menutree/switcher/framemem/framemem.h"

#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"

namespace {

constexpr uint32_t EA_PROC1 = commondata(CD_EA, 0x14);
constexpr uint32_t EA_SETUP = commondata(CD_EA, 0x20);
constexpr uint16_t V6 = KTR_INIT_V6;



#define FMEM_OUTPUTS_OF(cmd1, enc, dec, scv, init)                                                                    \
    ktr_row_leaf("FM1", commondata(CD_NUMARG1, 0), cmd1, 0x00, enc, dec, scv, init), ktr_row_leaf("FM2", commondata(CD_NUMARG1, 1), cmd1, 0x00, enc, dec, scv, init),                      \
        ktr_row_leaf("FM3", commondata(CD_NUMARG1, 2), cmd1, 0x00, enc, dec, scv, init), ktr_row_leaf("FM4", commondata(CD_NUMARG1, 3), cmd1, 0x00, enc, dec, scv, init),                  \
        ktr_row_leaf("FM5", commondata(CD_NUMARG1, 4), cmd1, 0x00, enc, dec, scv, init), ktr_row_leaf("FM6", commondata(CD_NUMARG1, 5), cmd1, 0x00, enc, dec, scv, init),                  \
        ktr_row_leaf("FM7", commondata(CD_NUMARG1, 6), cmd1, 0x00, enc, dec, scv, init), ktr_row_leaf("FM8", commondata(CD_NUMARG1, 7), cmd1, 0x00, enc, dec, scv, init)

// Folder Status@n: the contents of folder block n.
#define FMEM_FOLDER(n, init)                                                                                           \
    ktr_row_leaf(#n, commondata(CD_NUMARG1, n), 0x00, 0x90, ktr_enc_byte_std_with_numarg1,                           \
                 ktr_dec_fmem_folderstatus, -1, init)

// Register Status@n: the bitmap of still-register block n (blocks from 128
// on are the extended bank, read only from V6.00 switchers).
#define FMEM_REGISTER(n, init)                                                                                         \
    ktr_row_leaf(#n, commondata(CD_NUMARG1, n), 0x00, 0x80, ktr_enc_byte_std_with_numarg1,                           \
                 ktr_dec_fmem_registerstatus, -1, init)

} // namespace

// "Frame Memory" leads to one row that does nothing: every command below it
// fails in the walker.
const CmdString_t FM_tbl[] = {
    ktr_row_value("Frame Memory"),
    KTR_ROW_END,
};

const CmdString_t FrameMem_tbl[] = {
    ktr_row_node("Status", EA_PROC1, FrameMemV00_tbl, KTR_DESCEND),
    ktr_row_node("Recall", 0, FrameMemV01_tbl, KTR_DESCEND),
    ktr_row_node("Edit", EA_PROC1, FrameMemV02_tbl, KTR_DESCEND),
    ktr_row_node("Reposition/Lock", EA_PROC1, FrameMemV03_tbl, KTR_DESCEND),
    ktr_row_node("File", EA_PROC1, FrameMemV04_tbl),
    ktr_row_node("Animation", EA_PROC1, FrameMemV05_tbl, KTR_DESCEND),
    ktr_row_node("External HDD", EA_SETUP, FrameMemV06_tbl, KTR_DESCEND),
    ktr_row_node("Clip", EA_PROC1, FrameMemV07_tbl, V6),
    ktr_row_node("Folder", EA_PROC1, FrameMemV08_tbl, V6),
    ktr_row_node("External Device", EA_SETUP, FrameMemV09_tbl, V6),
    KTR_ROW_END,
};

// ---- Status -------------------------------------------------------------------

const CmdString_t FrameMemV00_tbl[] = {
    ktr_row_leaf("ControlTable", 0, 0x00, 0x00, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("ControlTable2", 0, 0x00, 0x01, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Max Register", 0, 0x01, 0x84, ktr_enc_fmem_storemaxsense, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Register Status", 0, FrameMemV00H00_tbl, KTR_DESCEND),
    ktr_row_leaf("File Name Sense", 0, 0x00, 0x81, ktr_enc_fmem_filenamesense, nullptr),
    // The FTP notices of the file-access daemon's transfers.
    ktr_row_branch("FTP Put Info", 0, 0x04, 0x83, FrameMemV00H00C01_tbl, ktr_enc_fmem_ftpputinfo),
    ktr_row_branch("FTP Put Reserve", 0, 0x04, 0x84, FrameMemV00H00C02_tbl, ktr_enc_fmem_ftpputreserve),
    ktr_row_leaf("Store Number Sense", 0, 0x01, 0x83, ktr_enc_fmem_storemaxsense, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Folder Status", 0, FrameMemV00H00C03_tbl, V6),
    ktr_row_leaf("Folder Name Sense", 0, 0x00, 0x91, ktr_enc_fmem_foldernamesense, ktr_dec_fmem_foldernamesense),
    ktr_row_leaf("Extended Capacity", 0, 0x00, 0xA0, ktr_enc_byte_std, ktr_dec_byte_std, -1, V6),
    ktr_row_leaf("Store Number2 Sense", 0, 0x01, 0x85, ktr_enc_fmem_storemaxsense, ktr_dec_byte_std, -1, V6),
    KTR_ROW_END,
};

const CmdString_t FrameMemV00H00_tbl[] = {
    FMEM_REGISTER(0, KTR_INIT),    FMEM_REGISTER(1, KTR_INIT),    FMEM_REGISTER(2, KTR_INIT),
    FMEM_REGISTER(3, KTR_INIT),    FMEM_REGISTER(4, KTR_INIT),    FMEM_REGISTER(5, KTR_INIT),
    FMEM_REGISTER(6, KTR_INIT),    FMEM_REGISTER(7, KTR_INIT),    FMEM_REGISTER(8, KTR_INIT),
    FMEM_REGISTER(9, KTR_INIT),    FMEM_REGISTER(10, KTR_INIT),   FMEM_REGISTER(11, KTR_INIT),
    FMEM_REGISTER(12, KTR_INIT),   FMEM_REGISTER(13, KTR_INIT),   FMEM_REGISTER(14, KTR_INIT),
    FMEM_REGISTER(15, KTR_INIT),   FMEM_REGISTER(16, KTR_INIT),   FMEM_REGISTER(17, KTR_INIT),
    FMEM_REGISTER(18, KTR_INIT),   FMEM_REGISTER(19, KTR_INIT),   FMEM_REGISTER(20, KTR_INIT),
    FMEM_REGISTER(21, KTR_INIT),   FMEM_REGISTER(22, KTR_INIT),   FMEM_REGISTER(23, KTR_INIT),
    FMEM_REGISTER(24, KTR_INIT),   FMEM_REGISTER(25, KTR_INIT),   FMEM_REGISTER(26, KTR_INIT),
    FMEM_REGISTER(27, KTR_INIT),   FMEM_REGISTER(28, KTR_INIT),   FMEM_REGISTER(29, KTR_INIT),
    FMEM_REGISTER(30, KTR_INIT),   FMEM_REGISTER(31, KTR_INIT),   FMEM_REGISTER(32, KTR_INIT),
    FMEM_REGISTER(33, KTR_INIT),   FMEM_REGISTER(34, KTR_INIT),   FMEM_REGISTER(35, KTR_INIT),
    FMEM_REGISTER(36, KTR_INIT),   FMEM_REGISTER(37, KTR_INIT),   FMEM_REGISTER(38, KTR_INIT),
    FMEM_REGISTER(39, KTR_INIT),   FMEM_REGISTER(40, KTR_INIT),   FMEM_REGISTER(41, KTR_INIT),
    FMEM_REGISTER(42, KTR_INIT),   FMEM_REGISTER(43, KTR_INIT),   FMEM_REGISTER(44, KTR_INIT),
    FMEM_REGISTER(45, KTR_INIT),   FMEM_REGISTER(128, V6),        FMEM_REGISTER(129, V6),
    FMEM_REGISTER(130, V6),        FMEM_REGISTER(131, V6),        FMEM_REGISTER(132, V6),
    FMEM_REGISTER(133, V6),        FMEM_REGISTER(134, V6),        FMEM_REGISTER(135, V6),
    FMEM_REGISTER(136, V6),        FMEM_REGISTER(137, V6),        FMEM_REGISTER(138, V6),
    FMEM_REGISTER(139, V6),        FMEM_REGISTER(140, V6),        FMEM_REGISTER(141, V6),
    FMEM_REGISTER(142, V6),        FMEM_REGISTER(143, V6),        FMEM_REGISTER(144, V6),
    FMEM_REGISTER(145, V6),        FMEM_REGISTER(146, V6),        FMEM_REGISTER(147, V6),
    FMEM_REGISTER(148, V6),        FMEM_REGISTER(149, V6),        FMEM_REGISTER(150, V6),
    FMEM_REGISTER(151, V6),        FMEM_REGISTER(152, V6),        FMEM_REGISTER(153, V6),
    FMEM_REGISTER(154, V6),        FMEM_REGISTER(155, V6),        FMEM_REGISTER(156, V6),
    FMEM_REGISTER(157, V6),        FMEM_REGISTER(158, V6),        FMEM_REGISTER(159, V6),
    FMEM_REGISTER(160, V6),        FMEM_REGISTER(161, V6),        FMEM_REGISTER(162, V6),
    FMEM_REGISTER(163, V6),        FMEM_REGISTER(164, V6),        FMEM_REGISTER(165, V6),
    FMEM_REGISTER(166, V6),        FMEM_REGISTER(167, V6),        FMEM_REGISTER(168, V6),
    FMEM_REGISTER(169, V6),        FMEM_REGISTER(170, V6),        FMEM_REGISTER(171, V6),
    FMEM_REGISTER(172, V6),        FMEM_REGISTER(173, V6),        KTR_ROW_END,
};
static_assert(sizeof(FrameMemV00H00_tbl) / sizeof(FrameMemV00H00_tbl[0]) == 92 + 1);

// The FTP notices of the file-access daemon, to switcher 1 or 2 by the
// row's number.
const CmdString_t FrameMemV00H00C01_tbl[] = {
    ktr_row_leaf("SWR1", commondata(CD_NUMARG1, 1), 0x04, 0x83, ktr_enc_fmem_ftpputinfo, nullptr),
    ktr_row_leaf("SWR2", commondata(CD_NUMARG1, 2), 0x04, 0x83, ktr_enc_fmem_ftpputinfo, nullptr),
    KTR_ROW_END,
};
const CmdString_t FrameMemV00H00C02_tbl[] = {
    ktr_row_leaf("SWR1", commondata(CD_NUMARG1, 1), 0x04, 0x84, ktr_enc_fmem_ftpputreserve, nullptr),
    ktr_row_leaf("SWR2", commondata(CD_NUMARG1, 2), 0x04, 0x84, ktr_enc_fmem_ftpputreserve, nullptr),
    KTR_ROW_END,
};

// Folder Status@n: the contents of folder block n, read from V6.00
// switchers only.
const CmdString_t FrameMemV00H00C03_tbl[] = {
    FMEM_FOLDER(0, V6), FMEM_FOLDER(1, V6), FMEM_FOLDER(2, V6), FMEM_FOLDER(3, V6),
    FMEM_FOLDER(4, V6), FMEM_FOLDER(5, V6), FMEM_FOLDER(6, V6), FMEM_FOLDER(7, V6),
    FMEM_FOLDER(8, V6), FMEM_FOLDER(9, V6), FMEM_FOLDER(10, V6), FMEM_FOLDER(11, V6),
    FMEM_FOLDER(12, V6), FMEM_FOLDER(13, V6), FMEM_FOLDER(14, V6), FMEM_FOLDER(15, V6),
    FMEM_FOLDER(16, V6), FMEM_FOLDER(17, V6), FMEM_FOLDER(18, V6), FMEM_FOLDER(19, V6),
    FMEM_FOLDER(20, V6), FMEM_FOLDER(21, V6), FMEM_FOLDER(22, V6), FMEM_FOLDER(23, V6),
    FMEM_FOLDER(24, V6), FMEM_FOLDER(25, V6), FMEM_FOLDER(26, V6), FMEM_FOLDER(27, V6),
    FMEM_FOLDER(28, V6), FMEM_FOLDER(29, V6), FMEM_FOLDER(30, V6), FMEM_FOLDER(31, V6),
    FMEM_FOLDER(32, V6), FMEM_FOLDER(33, V6), FMEM_FOLDER(34, V6), FMEM_FOLDER(35, V6),
    FMEM_FOLDER(36, V6), FMEM_FOLDER(37, V6), FMEM_FOLDER(38, V6), FMEM_FOLDER(39, V6),
    FMEM_FOLDER(40, V6), FMEM_FOLDER(41, V6), FMEM_FOLDER(42, V6), FMEM_FOLDER(43, V6),
    FMEM_FOLDER(44, V6), FMEM_FOLDER(45, V6), FMEM_FOLDER(128, V6), FMEM_FOLDER(129, V6),
    FMEM_FOLDER(130, V6), FMEM_FOLDER(131, V6), FMEM_FOLDER(132, V6), FMEM_FOLDER(133, V6),
    FMEM_FOLDER(134, V6), FMEM_FOLDER(135, V6), FMEM_FOLDER(136, V6), FMEM_FOLDER(137, V6),
    FMEM_FOLDER(138, V6), FMEM_FOLDER(139, V6), FMEM_FOLDER(140, V6), FMEM_FOLDER(141, V6),
    FMEM_FOLDER(142, V6), FMEM_FOLDER(143, V6), FMEM_FOLDER(144, V6), FMEM_FOLDER(145, V6),
    FMEM_FOLDER(146, V6), FMEM_FOLDER(147, V6), FMEM_FOLDER(148, V6), FMEM_FOLDER(149, V6),
    FMEM_FOLDER(150, V6), FMEM_FOLDER(151, V6), FMEM_FOLDER(152, V6), FMEM_FOLDER(153, V6),
    FMEM_FOLDER(154, V6), FMEM_FOLDER(155, V6), FMEM_FOLDER(156, V6), FMEM_FOLDER(157, V6),
    FMEM_FOLDER(158, V6), FMEM_FOLDER(159, V6), FMEM_FOLDER(160, V6), FMEM_FOLDER(161, V6),
    FMEM_FOLDER(162, V6), FMEM_FOLDER(163, V6), FMEM_FOLDER(164, V6), FMEM_FOLDER(165, V6),
    FMEM_FOLDER(166, V6), FMEM_FOLDER(167, V6), FMEM_FOLDER(168, V6), FMEM_FOLDER(169, V6),
    FMEM_FOLDER(170, V6), FMEM_FOLDER(171, V6), FMEM_FOLDER(172, V6), FMEM_FOLDER(173, V6),
    KTR_ROW_END,
};
static_assert(sizeof(FrameMemV00H00C03_tbl) / sizeof(FrameMemV00H00C03_tbl[0]) == 92 + 1);

// ---- Recall -------------------------------------------------------------------

const CmdString_t FrameMemV01_tbl[] = {
    ktr_row_node("Recall Thumbnail", EA_PROC1, FrameMemV01H01_tbl, KTR_DESCEND),
    ktr_row_node("Recall List", EA_PROC1, FrameMemV01H02_tbl),
    ktr_row_leaf("Field Invert", EA_SETUP, 0x08, 0x20, ktr_enc_fmem_fieldinvert, nullptr),
    KTR_ROW_END,
};

const CmdString_t FrameMemV01H01_tbl[] = {
    ktr_row_leaf("Pair", 0, 0x00, 0x14, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Select", 0, 0x04, 0x02, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    FMEM_OUTPUTS_OF(0x20, ktr_enc_fmem_out_filename, ktr_dec_fmem_out_filename, -1, KTR_INIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV01H02_tbl[] = {
    ktr_row_value("Main"),
    ktr_row_value("Sub"),
    KTR_ROW_END,
};

// Edit: framemem_edit.cc; Animation, Clip, Folder: framemem_clip.cc;
// External HDD, External Device: framemem_external.cc.

// ---- Reposition/Lock ------------------------------------------------------------

const CmdString_t FrameMemV03_tbl[] = {
    ktr_row_value("Select"),
    ktr_row_node("Reposition", 0, FrameMemV03H01_tbl, KTR_DESCEND),
    ktr_row_node("Lock", 0, FrameMemV03H02_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H01_tbl[] = {
    ktr_row_value("Select"),
    ktr_row_node("Reposition", 0, FrameMemV03H01C11_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H01C11_tbl[] = {
    FMEM_OUTPUTS_OF(0x23, ktr_enc_fmem_reposition, ktr_dec_fmem_reposition, -1, KTR_INIT),
    ktr_row_node("Center", 0, FrameMemV03H01C1101_tbl),
    ktr_row_node("Position H", commondata(CD_NUMARG2, 0), FrameMemV03H01C1102_tbl),
    ktr_row_node("Position V", commondata(CD_NUMARG2, 1), FrameMemV03H01C1103_tbl),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H01C1101_tbl[] = {
    FMEM_OUTPUTS_OF(0x23, ktr_enc_fmem_reposition_center, ktr_dec_fmem_reposition_center, -1, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H01C1102_tbl[] = {
    FMEM_OUTPUTS_OF(0x28, ktr_enc_fmem_reposition_an, ktr_dec_fmem_reposition_an_h, 22, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H01C1103_tbl[] = {
    FMEM_OUTPUTS_OF(0x28, ktr_enc_fmem_reposition_an, ktr_dec_fmem_reposition_an_v, 22, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H02_tbl[] = {
    ktr_row_value("Select"),
    ktr_row_node("Lock", 0, FrameMemV03H02C11_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t FrameMemV03H02C11_tbl[] = {
    FMEM_OUTPUTS_OF(0x21, ktr_enc_fmem_lock, ktr_dec_fmem_lock, -1, KTR_INIT),
    KTR_ROW_END,
};

// ---- File -------------------------------------------------------------------------

const CmdString_t FrameMemV04_tbl[] = {
    ktr_row_value("Copy"),
    ktr_row_node("Delete Thumbnail", 0, FrameMemV04H02_tbl),
    ktr_row_node("Delete List", 0, FrameMemV04H02_tbl),
    ktr_row_node("Rename Thumbnail", 0, FrameMemV04H03_tbl),
    ktr_row_node("Rename List", 0, FrameMemV04H03_tbl),
    KTR_ROW_END,
};

const CmdString_t FrameMemV04H02_tbl[] = {
    ktr_row_leaf("Single", commondata(CD_NUMARG1, 0), 0x03, 0x01, ktr_enc_fmem_delete, nullptr),
    ktr_row_leaf("All", commondata(CD_NUMARG1, 1), 0x03, 0x01, ktr_enc_fmem_delete, nullptr),
    KTR_ROW_END,
};

const CmdString_t FrameMemV04H03_tbl[] = {
    ktr_row_leaf("Single", commondata(CD_NUMARG1, 0), 0x03, 0x00, ktr_enc_fmem_rename, nullptr),
    ktr_row_leaf("Pair", commondata(CD_NUMARG1, 0x80), 0x03, 0x00, ktr_enc_fmem_rename, nullptr),
    KTR_ROW_END,
};
