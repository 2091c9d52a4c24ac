// Color Bkgd menu tables: the two colour background generators (cmd1 0x3F
// of region 0, Color Bkgd1, and region 1, Color Bkgd2).
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// The cmd1 of every coded row below the two generator rows, for switches and 16-bit values alike.
// Unlike the colour corrector, which gives each stage its own cmd1, the items here are told apart
// by cmd2.
constexpr uint16_t CB = 0x3F;


} // namespace

// Same three items as Color 1 below, 0x80 to 0x82, offered under Matte as well. Setting the flat
// colour therefore also sets Color 1, and a code change has to be made in both tables.
static const CmdString_t CBV01H01C12_tbl[] = {
    ktr_row_short("Luminance", 0, CB, 0x80, 76),
    ktr_row_short("Saturation", 0, CB, 0x81, 76),
    ktr_row_short("Hue", 0, CB, 0x82, 81),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C13_tbl[] = {
    ktr_row_short("Size", 0, CB, 0x91, 3),
    ktr_row_short("Soft", 0, CB, 0xA7, 3),
    ktr_row_leaf("Pattern", 0, CB, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C11_tbl[] = {
    ktr_row_node("Flat Color", 0, CBV01H01C12_tbl),
    ktr_row_node("Mix Color", 0, CBV01H01C13_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C14_tbl[] = {
    ktr_row_short("Luminance", 0, CB, 0x80, 76),
    ktr_row_short("Saturation", 0, CB, 0x81, 76),
    ktr_row_short("Hue", 0, CB, 0x82, 81),
    KTR_ROW_END,
};

// The second colour follows the first in cmd2, each item 3 higher: Hue is 0x82 for Color 1 and
// 0x85 here.
static const CmdString_t CBV01H01C15_tbl[] = {
    ktr_row_short("Luminance", 0, CB, 0x83, 76),
    ktr_row_short("Saturation", 0, CB, 0x84, 76),
    ktr_row_short("Hue", 0, CB, 0x85, 81),
    KTR_ROW_END,
};

// These are the Size and Soft items of the Mix Color table, 0x91 and 0xA7. All 24 numbered rows
// lead here and add nothing to the path, so Size under pattern 7 and Size under pattern 12 are one
// setting, not one per pattern.
static const CmdString_t CBV01H01C161101_tbl[] = {
    ktr_row_short("Size", 0, CB, 0x91, 3),
    ktr_row_short("Soft", 0, CB, 0xA7, 3),
    KTR_ROW_END,
};

// The numbered pattern rows carry no codes: each leads to the same items.
static const CmdString_t CBV01H01C1611_tbl[] = {
    ktr_row_branch("1", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("2", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("3", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("4", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("5", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("6", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("7", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("8", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("9", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("10", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("11", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("12", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("13", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("14", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("15", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("16", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("17", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("18", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("19", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("20", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("21", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("22", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("23", 0, 0, 0, CBV01H01C161101_tbl),
    ktr_row_branch("24", 0, 0, 0, CBV01H01C161101_tbl),
    KTR_ROW_END,
};

// The pattern number is written and read by this row, through the wipe pattern functions. The
// numbered rows beneath it only give a way on to Size and Soft.
static const CmdString_t CBV01H01C16_tbl[] = {
    ktr_row("Pattern", 0, CB, 0x00, CBV01H01C1611_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, 0, 0),
    KTR_ROW_END,
};

// The axis goes in num_arg1 here, 0 for H and 1 for V, whereas the colour corrector puts it in
// num_arg2 because its num_arg1 holds the mask. Both rows share cmd2 0x86, so the axis and the
// decoder must agree.
static const CmdString_t CBV01H01C21_tbl[] = {
    ktr_row_leaf("H Position", commondata(CD_NUMARG1, 0), CB, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", commondata(CD_NUMARG1, 1), CB, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C22_tbl[] = {
    ktr_row_short("H Multi", 0, CB, 0xB4, 128),
    ktr_row_short("V Multi", 0, CB, 0xB5, 128),
    ktr_row_byte("Invert Type", 0, CB, 0x06),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C23_tbl[] = {
    ktr_row_short("Aspect", 0, CB, 0xA0, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C25_tbl[] = {
    ktr_row_short("Angle", 0, CB, 0xB3, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C26_tbl[] = {
    ktr_row_short("Speed", 0, CB, 0xB1, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C24_tbl[] = {
    ktr_row_node("Angle", 0, CBV01H01C25_tbl),
    ktr_row_node("Speed", 0, CBV01H01C26_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C27_tbl[] = {
    ktr_row_short("Width", 0, CB, 0xD6, 129),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C32_tbl[] = {
    ktr_row_short("Amplitude", 0, CB, 0xA1, 3),
    ktr_row_short("Frequency", 0, CB, 0xA2, 3),
    ktr_row_short("Speed", 0, CB, 0xC2, 18),
    ktr_row_value("Shape"),
    KTR_ROW_END,
};

// V has its own items, but not at one fixed distance from H: Amplitude and Frequency are 2 higher,
// 0xA3 and 0xA4, while Speed is 1 higher, 0xC3. The codes have to be listed, not computed from the
// H table.
static const CmdString_t CBV01H01C33_tbl[] = {
    ktr_row_short("Amplitude", 0, CB, 0xA3, 3),
    ktr_row_short("Frequency", 0, CB, 0xA4, 3),
    ktr_row_short("Speed", 0, CB, 0xC3, 18),
    ktr_row_value("Shape"),
    KTR_ROW_END,
};

// H and V are each a byte value, 0x10 and 0x11, with the settings of that direction as children.
static const CmdString_t CBV01H01C31_tbl[] = {
    ktr_row("H", 0, CB, 0x10, CBV01H01C32_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("V", 0, CB, 0x11, CBV01H01C33_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    KTR_ROW_END,
};

// Position and Width are given by name alone, with no command code; only Type and Density have
// one. Type is a byte item and Density a 16-bit one.
static const CmdString_t CBV01H01C34_tbl[] = {
    ktr_row_value("Position"),
    ktr_row_value("Width"),
    ktr_row_byte("Type", 0, CB, 0x09),
    ktr_row_short("Density", 0, CB, 0x92, 3),
    KTR_ROW_END,
};

// Shared by both generators, so no row here sets a region. Two rows named Mix Ptn Select differ
// only by a trailing space and open the same table; the names are distinct strings, so a path
// written either way has a matching row.
const CmdString_t CBV01H01_tbl[] = {
    ktr_row("Matte", 0, CB, 0x08, CBV01H01C11_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_byte("Color Invert", 0, CB, 0x04),
    ktr_row_node("Color 1", 0, CBV01H01C14_tbl),
    ktr_row_node("Color 2", 0, CBV01H01C15_tbl),
    ktr_row_node("Mix Ptn Select ", 0, CBV01H01C16_tbl),
    ktr_row_node("Mix Ptn Select", 0, CBV01H01C16_tbl),
    ktr_row("Position", 0, CB, 0x15, CBV01H01C21_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Multi", 0, CB, 0x00, CBV01H01C22_tbl, ktr_enc_washmulti, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Aspect", 0, CB, 0x17, CBV01H01C23_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Rotation", 0, CB, 0x03, CBV01H01C24_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Pairing", 0, CB, 0x26, CBV01H01C27_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_node("Modulation", 0, CBV01H01C31_tbl),
    ktr_row("Emboss", 0, CB, 0x0A, CBV01H01C34_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_value("Texture"),
    KTR_ROW_END,
};

// The region set here is all that separates the generators. Color Bkgd2, Color 2, Hue gives region
// 1 and code 3F/85, and the same path under Color Bkgd1 gives region 0.
const CmdString_t CB_tbl[] = {
    ktr_row_branch("Color Bkgd1", commondata(CD_EA, 0), 0x04, 0x09, CBV01H01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("Color Bkgd2", commondata(CD_EA, 1), 0x04, 0x09, CBV01H01_tbl, ktr_enc_defaultrecall),
    KTR_ROW_END,
};
