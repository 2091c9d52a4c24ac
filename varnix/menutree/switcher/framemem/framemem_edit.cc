// The Edit tables of the Frame Mem branch: freeze, composite and frame to
// field conversion of the two frame-memory processors.
//
// The initial read walks into the subtrees whose leaves it reads; of rows
// that lead to one table with different modes (Freeze Enable, Ext Clip
// Enable and Edit Enable; Freeze@Frame, Field and Off) only the first
// descends, so each item is read once per processor.
#include "varnix/menutree/switcher/framemem/framemem.h"

#include "varnix/menutree/tree_rows.h"
#include "varnix/menutree/swr_std.h"
#include "varnix/menutree/switcher/me/key_pattern.h"

namespace {

// Constant tables that turn a menu path into a command pair with its encoder and decoder, for the
// processors PROC1 and PROC2. A node row points to the next table, while a leaf row carries cmd1,
// cmd2 and the codecs. Choices made on the way down travel as common data: ARG2 puts a mode into
// num_arg2 and the PROC rows put the processor into num_arg1, so one leaf table can serve several
// parents. The initial read reaches a KTR_INIT row only through rows with KTR_DESCEND, so the two
// flags have to be changed together.
constexpr uint32_t ARG2(uint16_t v) { return commondata(CD_NUMARG2, v); }




// Two rows that differ only in name and num_arg1. The menu counts from 1 and the argument from 0,
// so PROC2 carries 1. With equal command pairs, num_arg1 is what tells the encoder the processor.
// The expansion ends without a comma, so the table adds one.
#define FMEM_PROCS(cmd1, cmd2, enc, dec, scv, init)                                                                   \
    ktr_row_leaf("PROC1", commondata(CD_NUMARG1, 0), cmd1, cmd2, enc, dec, scv, init), ktr_row_leaf("PROC2", commondata(CD_NUMARG1, 1), cmd1, cmd2, enc, dec, scv, init)

} // namespace

const CmdString_t FrameMemV02_tbl[] = {
    ktr_row_node("Freeze", 0, FrameMemV02H01_tbl, KTR_DESCEND),
    ktr_row_node("Composite", 0, FrameMemV02H02_tbl, KTR_DESCEND),
    ktr_row_node("Frame to Field Conv", 0, FrameMemV02H03_tbl, KTR_DESCEND),
    ktr_row_value("Paint"),
    ktr_row_value("Animation"),
    KTR_ROW_END,
};

// ---- Freeze -------------------------------------------------------------------------

const CmdString_t FrameMemV02H01_tbl[] = {
    ktr_row_node("Freeze Enable", ARG2(1), FrameMemV02H01C01_tbl, KTR_DESCEND),
    ktr_row_node("Ext Clip Enable", ARG2(9), FrameMemV02H01C01_tbl),
    ktr_row_leaf("V/K Mode", 0, 0x00, 0x12, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Video Process", commondata(CD_EA, 0x1E), FrameMemV02H01C11_tbl, KTR_DESCEND),
    ktr_row_node("Box Mask", 0, FrameMemV02H01C12_tbl, KTR_DESCEND),
    ktr_row_leaf("Mask Link", 0, 0x02, 0x60, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Freeze", 0, FrameMemV02H01C21_tbl, KTR_DESCEND),
    ktr_row_node("Store", 0, FrameMemV02H01C22_tbl, KTR_DESCEND),
    ktr_row_leaf("StoreV3", 0, 0x01, 0x81, ktr_enc_fmem_storev3, nullptr),
    KTR_ROW_END,
};

// Freeze Enable, Ext Clip Enable and Composite's Edit Enable share these rows with num_arg2 1, 9
// and 2, so a change here changes three menus. Edit Enable on PROC2 arrives as num_arg2 2 and
// num_arg1 1, with the same command pair as the others.
const CmdString_t FrameMemV02H01C01_tbl[] = {
    FMEM_PROCS(0x04, 0x00, ktr_enc_fmem_enable, ktr_dec_fmem_enable, -1, KTR_INIT),
    KTR_ROW_END,
};

// The PROC rows belong to the initial read, the adjustments below them do not: their nodes lack
// KTR_DESCEND and their leaves say KTR_NOINIT. To read a gain at the start, both places must
// change.
const CmdString_t FrameMemV02H01C11_tbl[] = {
    FMEM_PROCS(0x00, 0x00, ktr_enc_fmem_videoprocess, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Video Gain", 0, FrameMemV02H01C1101_tbl),
    ktr_row_node("Y Gain", 0, FrameMemV02H01C1102_tbl),
    ktr_row_node("C Gain", 0, FrameMemV02H01C1103_tbl),
    ktr_row_node("Hue Delay", 0, FrameMemV02H01C1104_tbl),
    ktr_row_node("Black Level", 0, FrameMemV02H01C1105_tbl),
    ktr_row_node("Unity", 0, FrameMemV02H01C1106_tbl),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H01C1101_tbl[] = {
    FMEM_PROCS(0x20, 0x00, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 22, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1102_tbl[] = {
    FMEM_PROCS(0x21, 0x00, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 22, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1103_tbl[] = {
    FMEM_PROCS(0x22, 0x00, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 22, KTR_NOINIT),
    KTR_ROW_END,
};
// Command numbers do not follow the menu order: Hue Delay is 0x24 and Black Level, the next row of
// the menu, is 0x23. They cannot be derived from a row's position.
const CmdString_t FrameMemV02H01C1104_tbl[] = {
    FMEM_PROCS(0x24, 0x00, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 20, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1105_tbl[] = {
    FMEM_PROCS(0x23, 0x00, ktr_enc_fmem_videoprocess_an, ktr_dec_short_std, 25, KTR_NOINIT),
    KTR_ROW_END,
};
// Unity uses the same pair 0x00, 0x00 as the PROC rows of Video Process, so only the encoder makes
// it a different request. It has no decoder and yields no value to show.
const CmdString_t FrameMemV02H01C1106_tbl[] = {
    FMEM_PROCS(0x00, 0x00, ktr_enc_fmem_videoprocess_default, nullptr, -1, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H01C12_tbl[] = {
    FMEM_PROCS(0x02, 0x10, ktr_enc_fmem_boxmask, ktr_dec_fmem_boxmask, -1, KTR_INIT),
    ktr_row_node("Top", 0, FrameMemV02H01C1201_tbl),
    ktr_row_node("Left", 0, FrameMemV02H01C1202_tbl),
    ktr_row_node("Right", 0, FrameMemV02H01C1203_tbl),
    ktr_row_node("Bottom", 0, FrameMemV02H01C1204_tbl),
    KTR_ROW_END,
};

// The four edges share cmd1 0x08 and differ in cmd2: Top 0x40, Bottom 0x41, Left 0x42, Right 0x43.
// The menu lists them as Top, Left, Right, Bottom, so its second row is 0x42 and its last 0x41.
const CmdString_t FrameMemV02H01C1201_tbl[] = {
    FMEM_PROCS(0x08, 0x40, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 18, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1202_tbl[] = {
    FMEM_PROCS(0x08, 0x42, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 18, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1203_tbl[] = {
    FMEM_PROCS(0x08, 0x43, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 18, KTR_NOINIT),
    KTR_ROW_END,
};
const CmdString_t FrameMemV02H01C1204_tbl[] = {
    FMEM_PROCS(0x08, 0x41, ktr_enc_fmem_boxmask_an, ktr_dec_short_std, 18, KTR_NOINIT),
    KTR_ROW_END,
};

// The state is chosen by num_arg2, not by the command: Off is 0, Frame 1 and Field 2, which is not
// the order of the rows. Undo has a command of its own and therefore descends as well.
const CmdString_t FrameMemV02H01C21_tbl[] = {
    ktr_row_node("Frame", ARG2(1), FrameMemV02H01C2101_tbl, KTR_DESCEND),
    ktr_row_node("Field", ARG2(2), FrameMemV02H01C2101_tbl),
    ktr_row_node("Off", ARG2(0), FrameMemV02H01C2101_tbl),
    ktr_row_node("Undo", 0, FrameMemV02H01C2102_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H01C2101_tbl[] = {
    FMEM_PROCS(0x01, 0x00, ktr_enc_fmem_freeze, ktr_dec_fmem_freeze, -1, KTR_INIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H01C2102_tbl[] = {
    FMEM_PROCS(0x01, 0x20, ktr_enc_fmem_freezeundo, ktr_dec_fmem_freezeundo, -1, KTR_INIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H01C22_tbl[] = {
    FMEM_PROCS(0x01, 0x01, ktr_enc_fmem_store, ktr_dec_fmem_store, -1, KTR_INIT),
    KTR_ROW_END,
};

// ---- Composite -----------------------------------------------------------------------

const CmdString_t FrameMemV02H02_tbl[] = {
    ktr_row_node("Edit Enable", ARG2(2), FrameMemV02H01C01_tbl),
    ktr_row_node("Frgd Color", 0, FrameMemV02H02C03_tbl, KTR_DESCEND),
    ktr_row_node("Bkgd Black", 0, FrameMemV02H02C04_tbl, KTR_DESCEND),
    ktr_row_node("Type", 0, FrameMemV02H02C11_tbl, KTR_DESCEND),
    ktr_row_leaf("Key Invert", 0, 0x18, 0x04, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_node("Input Adjust", 0, FrameMemV02H02C05_tbl),
    ktr_row_node("Pattern Adjust", 0, FrameMemV02H02C06_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

// The foreground colour: PROCn@Luminance and Lum@PROCn name one item.
const CmdString_t FrameMemV02H02C03_tbl[] = {
    ktr_row("PROC1", commondata(CD_NUMARG1, 0), 0x02, 0x00, FrameMemV02H02C0303_tbl, ktr_enc_fmem_byte_std,
        ktr_dec_byte_std, -1, KTR_INIT, 0),
    ktr_row("PROC2", commondata(CD_NUMARG1, 1), 0x02, 0x00, FrameMemV02H02C0303_tbl, ktr_enc_fmem_byte_std,
        ktr_dec_byte_std, -1, KTR_INIT, 0),
    ktr_row_node("Lum", ARG2(0), FrameMemV02H02C0301_tbl),
    ktr_row_node("Sat", ARG2(1), FrameMemV02H02C0301_tbl),
    ktr_row_node("Hue", ARG2(2), FrameMemV02H02C0302_tbl),
    KTR_ROW_END,
};

// Here the processor is chosen first and the component second; the Lum, Sat and Hue rows of the
// parent do it the other way round. PROC2@Hue and Hue@PROC2 both end with num_arg1 1, num_arg2 2
// and the pair 0x08, 0x00, so codecs and scv must stay equal on both routes.
const CmdString_t FrameMemV02H02C0303_tbl[] = {
    ktr_row_leaf("Luminance", ARG2(0), 0x08, 0x00, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 76),
    ktr_row_leaf("Saturation", ARG2(1), 0x08, 0x00, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 76),
    ktr_row_leaf("Hue", ARG2(2), 0x08, 0x00, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 81),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C0301_tbl[] = {
    FMEM_PROCS(0x08, 0x00, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 76, KTR_NOINIT),
    KTR_ROW_END,
};

// Hue has a table apart from Lum and Sat because its scv is 81 and theirs is 76, and num_arg2
// cannot change that column.
const CmdString_t FrameMemV02H02C0302_tbl[] = {
    FMEM_PROCS(0x08, 0x00, ktr_enc_fmem_matte_an, ktr_dec_fmem_matte_an, 81, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C04_tbl[] = {
    FMEM_PROCS(0x02, 0x01, ktr_enc_fmem_bkgdblack, ktr_dec_fmem_bkgdblack, -1, KTR_INIT),
    KTR_ROW_END,
};

// Input Adjust holds no rows.
const CmdString_t FrameMemV02H02C05_tbl[] = {KTR_ROW_END};

// Rows built with ktr_row have a value of their own and a child table too, so Position is an item
// and also leads to Position H and V. Multi alone descends, for the sake of Invert Type, the one
// leaf below this table marked KTR_INIT.
const CmdString_t FrameMemV02H02C06_tbl[] = {
    ktr_row_node("Pattern Select", 0, FrameMemV02H02C0601_tbl),
    ktr_row("Multi", 0, 0x10, 0x00, FrameMemV02H02C0602_tbl, ktr_enc_fmem_multi, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_DESCEND),
    ktr_row("Position", 0, 0x10, 0x15, FrameMemV02H02C0603_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x10, 0x17, FrameMemV02H02C0604_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Rotation Angle", 0, 0x10, 0x03, FrameMemV02H02C0605_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1,
        KTR_INIT, KTR_NODESCEND),
    KTR_ROW_END,
};

// Ptrn Key under Type lists the same three items in another order. The command pairs, codecs and
// scv have to agree in both tables.
const CmdString_t FrameMemV02H02C0601_tbl[] = {
    ktr_row_leaf("Pattern", 0, 0x10, 0x00, ktr_enc_fmem_pattern, ktr_dec_fmem_pattern),
    ktr_row_short("Softness", 0, 0x18, 0xA7, 3),
    ktr_row_short("Size", 0, 0x18, 0xF0, 3),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C0602_tbl[] = {
    ktr_row_short("H Multi", 0, 0x10, 0xB4, 128),
    ktr_row_short("V Multi", 0, 0x10, 0xB5, 128),
    ktr_row_leaf("Invert Type", 0, 0x10, 0x06, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};

// num_arg1 is the axis here, not the processor: 0 for H and 1 for V. Both rows share one command
// and one encoder, so the axis shows only in num_arg1 and in the choice of decoder.
const CmdString_t FrameMemV02H02C0603_tbl[] = {
    ktr_row_leaf("Position H", commondata(CD_NUMARG1, 0), 0x10, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 18),
    ktr_row_leaf("Position V", commondata(CD_NUMARG1, 1), 0x10, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 18),
    KTR_ROW_END,
};

// This is a different command from the parent row of the same name: the parent is a byte item at
// cmd2 0x17, this one a short item at 0xA0.
const CmdString_t FrameMemV02H02C0604_tbl[] = {
    ktr_row_short("Aspect", 0, 0x10, 0xA0, 18),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C0605_tbl[] = {
    ktr_row_short("Angle", 0, 0x10, 0xB3, 18),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C11_tbl[] = {
    FMEM_PROCS(0x02, 0x20, ktr_enc_fmem_type, ktr_dec_fmem_type, -1, KTR_INIT),
    ktr_row_node("Ptrn Key", 0, FrameMemV02H02C1101_tbl),
    ktr_row_node("Ext Key", 0, FrameMemV02H02C1102_tbl),
    ktr_row_node("Mix", 0, FrameMemV02H02C1103_tbl),
    ktr_row_value("NAM"),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C1101_tbl[] = {
    ktr_row_short("Softness", 0, 0x18, 0xA7, 3),
    ktr_row_short("Size", 0, 0x18, 0xF0, 3),
    ktr_row_leaf("Pattern", 0, 0x10, 0x00, ktr_enc_fmem_pattern, ktr_dec_fmem_pattern),
    KTR_ROW_END,
};

// Clip and gain differ in num_arg2 and also in cmd2, 0x10 against 0x11. They need separate tables,
// since cmd2 and scv (43 and 18) are fixed in the leaf.
const CmdString_t FrameMemV02H02C1102_tbl[] = {
    ktr_row_node("Key Clip", ARG2(0), FrameMemV02H02C110201_tbl),
    ktr_row_node("Key Gain", ARG2(1), FrameMemV02H02C110202_tbl),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C110201_tbl[] = {
    FMEM_PROCS(0x08, 0x10, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 43, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C110202_tbl[] = {
    FMEM_PROCS(0x08, 0x11, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 18, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H02C1103_tbl[] = {
    ktr_row_node("Mix Rate", 0, FrameMemV02H02C110301_tbl),
    KTR_ROW_END,
};

// Mix Rate shares the encoder of Key Clip and Key Gain, but no row on its path sets num_arg2; cmd2
// 0x20 sets it apart.
const CmdString_t FrameMemV02H02C110301_tbl[] = {
    FMEM_PROCS(0x08, 0x20, ktr_enc_fmem_vkmode_an, ktr_dec_short_std, 3, KTR_NOINIT),
    KTR_ROW_END,
};

// ---- Frame to Field Conv ----------------------------------------------------------------

const CmdString_t FrameMemV02H03_tbl[] = {
    ktr_row_node("Convert", 0, FrameMemV02H03C01_tbl),
    ktr_row_node("Undo", 0, FrameMemV02H03C02_tbl, KTR_DESCEND),
    ktr_row_node("Status", 0, FrameMemV02H03C03_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

// Field1 is num_arg2 0 and Field2 is 1. Convert does not descend and its leaves say KTR_NOINIT, so
// the initial read leaves this command alone, while Undo and Status are read.
const CmdString_t FrameMemV02H03C01_tbl[] = {
    ktr_row_node("Field1", ARG2(0), FrameMemV02H03C0101_tbl),
    ktr_row_node("Field2", ARG2(1), FrameMemV02H03C0101_tbl),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H03C0101_tbl[] = {
    FMEM_PROCS(0x02, 0x40, ktr_enc_fmem_filedconv, ktr_dec_byte_std, -1, KTR_NOINIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H03C02_tbl[] = {
    FMEM_PROCS(0x01, 0x22, ktr_enc_fmem_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};

const CmdString_t FrameMemV02H03C03_tbl[] = {
    FMEM_PROCS(0x02, 0x42, ktr_enc_fmem_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
