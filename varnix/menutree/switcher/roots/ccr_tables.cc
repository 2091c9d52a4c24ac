// CCR menu tables: the switcher's two colour correctors. CCR1 and CCR2 set
// the region (0x16, 0x17); everything below is shared by both.
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/roots/ccr.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// Sets num_arg1 for every row below it, and the mask encoders add that to cmd1. With mask(1) a
// byte item moves from 0x41 to 0x42, a 16-bit item from 0x51 to 0x52 and a box edge from 0x53 to
// 0x54. Only 0 and 1 fit: 2 would turn 0x51 into 0x53 and so land on the box edges of mask 1.
constexpr uint32_t mask(uint32_t m) { return commondata(CD_NUMARG1, m); }
// Sets num_arg2 to tell the two values of the position item apart, 0 for H and 1 for V. It stays
// out of num_arg1 because that already holds the mask number on the same path.
constexpr uint32_t axis(uint32_t a) { return commondata(CD_NUMARG2, a); }


} // namespace

// ---- analog values -------------------------------------------------------

static const CmdString_t CCRV01H010201_tbl[] = {
    ktr_row_short("V Gain", 0, 0x21, 0x00, 22),
    ktr_row_short("Y Gain", 0, 0x21, 0x01, 22),
    ktr_row_short("C Gain", 0, 0x21, 0x02, 22),
    ktr_row_short("Hue", 0, 0x21, 0x03, 20),
    ktr_row_short("Black", 0, 0x21, 0x04, 46),
    KTR_ROW_END,
};

// The four primary adjust tables share cmd1 0x30 and split cmd2 by hex digit. The high digit is
// the group (0 Black, 1 White, 2 Gamma, 3 Knee) and the low digit the colour (0 All, 1 Red, 2
// Green, 3 Blue), so Gamma Blue is 0x23. All is an item with its own code, although it is listed
// last.
static const CmdString_t CCRV01H020201_tbl[] = {
    ktr_row_short("Red", 0, 0x30, 0x01, 18),
    ktr_row_short("Green", 0, 0x30, 0x02, 18),
    ktr_row_short("Blue", 0, 0x30, 0x03, 18),
    ktr_row_short("All", 0, 0x30, 0x00, 18),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H020202_tbl[] = {
    ktr_row_short("Red", 0, 0x30, 0x11, 6),
    ktr_row_short("Green", 0, 0x30, 0x12, 6),
    ktr_row_short("Blue", 0, 0x30, 0x13, 6),
    ktr_row_short("All", 0, 0x30, 0x10, 6),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H020203_tbl[] = {
    ktr_row_short("Red", 0, 0x30, 0x21, 18),
    ktr_row_short("Green", 0, 0x30, 0x22, 18),
    ktr_row_short("Blue", 0, 0x30, 0x23, 18),
    ktr_row_short("All", 0, 0x30, 0x20, 18),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H020204_tbl[] = {
    ktr_row_short("Red", 0, 0x30, 0x31, 47),
    ktr_row_short("Green", 0, 0x30, 0x32, 47),
    ktr_row_short("Blue", 0, 0x30, 0x33, 47),
    ktr_row_short("All", 0, 0x30, 0x30, 47),
    KTR_ROW_END,
};

// Both rows carry the same code, 51/86, because H and V travel in one item. axis() tells the
// encoder which of the two values is meant, and each row names its own decoder to read that value
// back, so the axis number and the decoder have to be changed together.
static const CmdString_t CCRV01H020401_tbl[] = {
    ktr_row_leaf("Pos H", axis(0), 0x51, 0x86, ktr_enc_ccr_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("Pos V", axis(1), 0x51, 0x86, ktr_enc_ccr_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};

// These rows spell out their functions through ktr_row_leaf because ktr_row_short takes no
// encoder, and the mask offset needs ktr_enc_ccr_mask_short. Invert Type is a byte item, so its
// cmd1 is 0x41 with the byte encoder and decoder; the two multis are 16-bit items at 0x51. The
// cmd1 base and the function pair must match in width.
static const CmdString_t CCRV01H020402_tbl[] = {
    ktr_row_leaf("H Multi", 0, 0x51, 0xB4, ktr_enc_ccr_mask_short, ktr_dec_short_std, 128),
    ktr_row_leaf("V Multi", 0, 0x51, 0xB5, ktr_enc_ccr_mask_short, ktr_dec_short_std, 128),
    ktr_row_leaf("Invert Type", 0, 0x41, 0x17, ktr_enc_ccr_mask_byte, ktr_dec_byte_std),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H020403_tbl[] = {
    ktr_row_leaf("Aspect", 0, 0x51, 0xA0, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H02040401_tbl[] = {
    ktr_row_leaf("Angle", 0, 0x51, 0xB3, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H02040402_tbl[] = {
    ktr_row_leaf("Speed", 0, 0x51, 0xB1, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    KTR_ROW_END,
};

// Each node holds a single leaf of the same name, so the name appears twice in a path: Rotation,
// Angle, Angle. Below mask(1) that path ends at 52/B3.
static const CmdString_t CCRV01H020404_tbl[] = {
    ktr_row_node("Angle", 0, CCRV01H02040401_tbl),
    ktr_row_node("Speed", 0, CCRV01H02040402_tbl),
    KTR_ROW_END,
};

// Box edges have a cmd1 base of their own, 0x53, and count their items from 0 in cmd2. Below
// mask(1) Left becomes 54/02. Soft here is the softness of the box; the pattern's Soft is a
// separate item, 51/F0.
static const CmdString_t CCRV01H02030101_tbl[] = {
    ktr_row_leaf("Top", 0, 0x53, 0x00, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    ktr_row_leaf("Bottom", 0, 0x53, 0x01, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    ktr_row_leaf("Left", 0, 0x53, 0x02, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    ktr_row_leaf("Right", 0, 0x53, 0x03, ktr_enc_ccr_mask_short, ktr_dec_short_std, 18),
    ktr_row_leaf("Soft", 0, 0x53, 0x04, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3),
    KTR_ROW_END,
};

// Two rows lead here, Pattern under Mask Source and Mask Ptn Select, so an edit shows up in both
// places. The Pattern leaf uses the byte base 0x41, unlike its neighbours, and has its own encoder
// and decoder because the number is held as four BCD digits: pattern 27 is 0, 0, 2, 7.
static const CmdString_t CCRV01H02030102_tbl[] = {
    ktr_row_leaf("Size", 0, 0x51, 0xA7, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3),
    ktr_row_leaf("Soft", 0, 0x51, 0xF0, ktr_enc_ccr_mask_short, ktr_dec_short_std, 3),
    ktr_row_leaf("Pattern", 0, 0x41, 0x00, ktr_enc_ccr_pattern, ktr_dec_ccr_pattern),
    KTR_ROW_END,
};

// The six secondary colour tables share cmd1 0x31. The high hex digit of cmd2 is the colour, from
// 0 Blue, 1 Cyan and 2 Green to 3 Yellow, 4 Red and 5 Magenta, and the low digit is 0 Lum, 1 Sat
// or 2 Hue. Yellow Sat is therefore 0x31.
static const CmdString_t CCRV01H030201_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x00, 18),
    ktr_row_short("Sat", 0, 0x31, 0x01, 6),
    ktr_row_short("Hue", 0, 0x31, 0x02, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H030202_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x10, 18),
    ktr_row_short("Sat", 0, 0x31, 0x11, 6),
    ktr_row_short("Hue", 0, 0x31, 0x12, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H030203_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x20, 18),
    ktr_row_short("Sat", 0, 0x31, 0x21, 6),
    ktr_row_short("Hue", 0, 0x31, 0x22, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H030204_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x30, 18),
    ktr_row_short("Sat", 0, 0x31, 0x31, 6),
    ktr_row_short("Hue", 0, 0x31, 0x32, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H030205_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x40, 18),
    ktr_row_short("Sat", 0, 0x31, 0x41, 6),
    ktr_row_short("Hue", 0, 0x31, 0x42, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H030206_tbl[] = {
    ktr_row_short("Lum", 0, 0x31, 0x50, 18),
    ktr_row_short("Sat", 0, 0x31, 0x51, 6),
    ktr_row_short("Hue", 0, 0x31, 0x52, 20),
    KTR_ROW_END,
};

// RGB clip limits use cmd1 0x32 with the colour digits of the primary adjust tables: 0x0n is Dark
// and 0x1n is White, so White Green is 0x12.
static const CmdString_t CCRV01H040201_tbl[] = {
    ktr_row_short("Red", 0, 0x32, 0x01, 55),
    ktr_row_short("Green", 0, 0x32, 0x02, 55),
    ktr_row_short("Blue", 0, 0x32, 0x03, 55),
    ktr_row_short("All", 0, 0x32, 0x00, 55),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H040202_tbl[] = {
    ktr_row_short("Red", 0, 0x32, 0x11, 55),
    ktr_row_short("Green", 0, 0x32, 0x12, 55),
    ktr_row_short("Blue", 0, 0x32, 0x13, 55),
    ktr_row_short("All", 0, 0x32, 0x10, 55),
    KTR_ROW_END,
};

// Level and Soft of one boundary are neighbours in cmd2, although the menu puts them in separate
// tables. The high digit is the boundary (0 Over B, 1 Mid B, 2 Dark Mid, 3 Under D) and the low
// digit is 0 for Level and 1 for Soft: Dark Mid has its level at 0x20 and its softness at 0x21.
static const CmdString_t CCRV01H050201_tbl[] = {
    ktr_row_short("Over B", 0, 0x33, 0x00, 52),
    ktr_row_short("Mid B", 0, 0x33, 0x10, 51),
    ktr_row_short("Dark Mid", 0, 0x33, 0x20, 53),
    ktr_row_short("Under D", 0, 0x33, 0x30, 54),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H050202_tbl[] = {
    ktr_row_short("Over B", 0, 0x33, 0x01, 49),
    ktr_row_short("Mid B", 0, 0x33, 0x11, 48),
    ktr_row_short("Dark Mid", 0, 0x33, 0x21, 48),
    ktr_row_short("Under D", 0, 0x33, 0x31, 49),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H050301_tbl[] = {
    ktr_row_short("White", 0, 0x33, 0xA0, 6),
    ktr_row_short("Black", 0, 0x33, 0xA1, 18),
    ktr_row_short("Y Lift", 0, 0x33, 0xA2, 18),
    ktr_row_short("Y Dark", 0, 0x33, 0xA3, 25),
    KTR_ROW_END,
};

// Each luminance band joins two runs of codes. The first three rows start at 0x40 for Dark, 0x50
// for Mid and 0x60 for Bright, and the last three start 0x30 higher. For Mid that gives Tint Lum
// 0x50 and Col Lum 0x80, so the codes are not continuous within a table.
static const CmdString_t CCRV01H050401_tbl[] = {
    ktr_row_short("Tint Lum", 0, 0x33, 0x40, 18),
    ktr_row_short("Sat", 0, 0x33, 0x41, 3),
    ktr_row_short("Hue", 0, 0x33, 0x42, 81),
    ktr_row_short("Col Lum", 0, 0x33, 0x70, 18),
    ktr_row_short("C Gain", 0, 0x33, 0x71, 6),
    ktr_row_short("Hue Delay", 0, 0x33, 0x72, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H050402_tbl[] = {
    ktr_row_short("Tint Lum", 0, 0x33, 0x50, 18),
    ktr_row_short("Sat", 0, 0x33, 0x51, 3),
    ktr_row_short("Hue", 0, 0x33, 0x52, 81),
    ktr_row_short("Col Lum", 0, 0x33, 0x80, 18),
    ktr_row_short("C Gain", 0, 0x33, 0x81, 6),
    ktr_row_short("Hue Delay", 0, 0x33, 0x82, 20),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H050403_tbl[] = {
    ktr_row_short("Tint Lum", 0, 0x33, 0x60, 18),
    ktr_row_short("Sat", 0, 0x33, 0x61, 3),
    ktr_row_short("Hue", 0, 0x33, 0x62, 81),
    ktr_row_short("Col Lum", 0, 0x33, 0x90, 18),
    ktr_row_short("C Gain", 0, 0x33, 0x91, 6),
    ktr_row_short("Hue Delay", 0, 0x33, 0x92, 20),
    KTR_ROW_END,
};

// The output stage repeats the item layout of the input process, cmd2 0x00 to 0x04, under cmd1
// 0x34 instead of 0x21. The outer stage does so again under 0x35, so cmd1 is the sole difference
// between the codes of the three tables.
static const CmdString_t CCRV01H060101_tbl[] = {
    ktr_row_short("V Gain", 0, 0x34, 0x00, 22),
    ktr_row_short("Y Gain", 0, 0x34, 0x01, 22),
    ktr_row_short("C Gain", 0, 0x34, 0x02, 22),
    ktr_row_short("Hue", 0, 0x34, 0x03, 20),
    ktr_row_short("Black", 0, 0x34, 0x04, 46),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H060201_tbl[] = {
    ktr_row_short("V Gain", 0, 0x35, 0x00, 22),
    ktr_row_short("Y Gain", 0, 0x35, 0x01, 22),
    ktr_row_short("C Gain", 0, 0x35, 0x02, 22),
    ktr_row_short("Hue", 0, 0x35, 0x03, 20),
    ktr_row_short("Black", 0, 0x35, 0x04, 46),
    KTR_ROW_END,
};

// Four tables share cmd1 0x36 and each takes a block of cmd2: 0x00 for the spot colour, 0x10 for
// Key Adjust, 0x20 for Window and 0x30 for the sample mark. A new item has to stay inside its own
// block.
static const CmdString_t CCRV01H060301_tbl[] = {
    ktr_row_short("Lum", 0, 0x36, 0x00, 25),
    ktr_row_short("Sat", 0, 0x36, 0x01, 3),
    ktr_row_short("Hue", 0, 0x36, 0x02, 81),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H060401_tbl[] = {
    ktr_row_short("Pos H", 0, 0x36, 0x30, 18),
    ktr_row_short("Pos V", 0, 0x36, 0x31, 18),
    ktr_row_short("Size", 0, 0x36, 0x32, 50),
    KTR_ROW_END,
};

// Both YUV clip tables use cmd1 0x37 and step the high digit of cmd2 once per limit: luminance
// takes 0x00 and 0x10, and chroma goes on from 0x20 to 0x50.
static const CmdString_t CCRV01H070201_tbl[] = {
    ktr_row_short("White", 0, 0x37, 0x00, 31),
    ktr_row_short("Dark", 0, 0x37, 0x10, 31),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H070202_tbl[] = {
    ktr_row_short("U Posi", 0, 0x37, 0x20, 32),
    ktr_row_short("U Nega", 0, 0x37, 0x30, 32),
    ktr_row_short("V Posi", 0, 0x37, 0x40, 32),
    ktr_row_short("V Nega", 0, 0x37, 0x50, 32),
    KTR_ROW_END,
};

// ---- masks -------------------------------------------------------------------

const CmdString_t CCRV01H020301_tbl[] = {
    ktr_row_node("Box", 0, CCRV01H02030101_tbl),
    ktr_row_node("Pattern", 0, CCRV01H02030102_tbl),
    KTR_ROW_END,
};

// Shared by both masks, so the codes here are those of mask 1 and the path must set num_arg1
// first; in this file each row leading here does so with mask(). Multi has its own encoder because
// one setting covers two items: for mask 2 it sends the same value to 42/22 and 42/23. The table
// isn't static, as ccr.h declares it for use elsewhere.
const CmdString_t CCRV01H0204_tbl[] = {
    ktr_row("Mask Source", 0, 0x41, 0xFF, CCRV01H020301_tbl, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Position", 0, 0x41, 0x15, CCRV01H020401_tbl, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Multi", 0, 0x41, 0x22, CCRV01H020402_tbl, ktr_enc_ccr_multi, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Aspect", 0, 0x41, 0x03, CCRV01H020403_tbl, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1, 0, 0),
    ktr_row("Rotation", 0, 0x41, 0x06, CCRV01H020404_tbl, ktr_enc_ccr_mask_byte, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_node("Mask Ptn Select", 0, CCRV01H02030102_tbl),
    KTR_ROW_END,
};

// Goes straight to the mask shapes, skipping the Mask Source item. mask() has to be set on these
// rows because the table below serves both masks: Mask 2, Box, Top ends at 54/00.
static const CmdString_t CCRV01H0203_tbl[] = {
    ktr_row_node("Mask 1", mask(0), CCRV01H020301_tbl),
    ktr_row_node("Mask 2", mask(1), CCRV01H020301_tbl),
    KTR_ROW_END,
};

// ---- switches ----------------------------------------------------------------

static const CmdString_t CCRV01H0101_tbl[] = {
    ktr_row_byte("CCR", 0, 0x00, 0x00),
    ktr_row_leaf("Unity", 0, 0x00, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

// A stage's switches and its analog values sit 0x20 apart in cmd1: 0x01 here and 0x21 in the child
// table, and likewise 0x10 to 0x17 with 0x30 to 0x37. Input Process is a full ktr_row because it
// has a value of its own as well as children. Unity has an encoder but a null decoder, so it gives
// no function for reading a state back.
static const CmdString_t CCRV01H0102_tbl[] = {
    ktr_row("Input Process", 0, 0x01, 0x00, CCRV01H010201_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_leaf("Unity", 0, 0x01, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0201_tbl[] = {
    ktr_row_byte("Primary CCR", 0, 0x10, 0x00),
    ktr_row_leaf("Unity", 0, 0x10, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0202_tbl[] = {
    ktr_row_node("Black", 0, CCRV01H020201_tbl),
    ktr_row_node("White", 0, CCRV01H020202_tbl),
    ktr_row_node("Gamma", 0, CCRV01H020203_tbl),
    ktr_row_node("Knee", 0, CCRV01H020204_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0301_tbl[] = {
    ktr_row_byte("2nd CCR", 0, 0x11, 0x00),
    ktr_row_leaf("Unity", 0, 0x11, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0302_tbl[] = {
    ktr_row_node("Blue", 0, CCRV01H030201_tbl),
    ktr_row_node("Cyan", 0, CCRV01H030202_tbl),
    ktr_row_node("Green", 0, CCRV01H030203_tbl),
    ktr_row_node("Yellow", 0, CCRV01H030204_tbl),
    ktr_row_node("Red", 0, CCRV01H030205_tbl),
    ktr_row_node("Magenta", 0, CCRV01H030206_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0401_tbl[] = {
    ktr_row_byte("RGB Clip", 0, 0x12, 0x00),
    ktr_row_leaf("Unity", 0, 0x12, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0402_tbl[] = {
    ktr_row_node("Dark", 0, CCRV01H040201_tbl),
    ktr_row_node("White", 0, CCRV01H040202_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0501_tbl[] = {
    ktr_row_byte("Lum Proc", 0, 0x13, 0x00),
    ktr_row_leaf("Unity", 0, 0x13, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0502_tbl[] = {
    ktr_row_node("Level", 0, CCRV01H050201_tbl),
    ktr_row_node("Soft", 0, CCRV01H050202_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0503_tbl[] = {
    ktr_row_node("Y Modify", 0, CCRV01H050301_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0504_tbl[] = {
    ktr_row_node("Dark", 0, CCRV01H050401_tbl),
    ktr_row_node("Mid", 0, CCRV01H050402_tbl),
    ktr_row_node("Bright", 0, CCRV01H050403_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0601_tbl[] = {
    ktr_row("Out Proc", 0, 0x14, 0x00, CCRV01H060101_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_leaf("Unity", 0, 0x14, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0602_tbl[] = {
    ktr_row("Outer Proc", 0, 0x15, 0x00, CCRV01H060201_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_leaf("Unity", 0, 0x15, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

// The 0x16 here is cmd1, not the region that CCR1 happens to share the number with. On the second
// corrector these rows go to region 0x17 and still use cmd1 0x16.
static const CmdString_t CCRV01H0603_tbl[] = {
    ktr_row("Spot CCR", 0, 0x16, 0x00, CCRV01H060301_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_leaf("Unity", 0, 0x16, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

// Both rows use item 16/31 and differ in their functions. Sample Mark takes the standard byte
// path, while Auto Start goes through its own pair, whose encoder accepts only "true" and sends 2.
// Swapping the encoders would change what the same item receives.
static const CmdString_t CCRV01H0604_tbl[] = {
    ktr_row("Sample Mark", 0, 0x16, 0x31, CCRV01H060401_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_leaf("Auto Start", 0, 0x16, 0x31, ktr_enc_ccr_autostart, ktr_dec_ccr_autostart),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0605_tbl[] = {
    ktr_row_short("Lum", 0, 0x36, 0x10, 25),
    ktr_row_short("Sat", 0, 0x36, 0x11, 3),
    ktr_row_short("Hue", 0, 0x36, 0x12, 81),
    ktr_row_short("Gain", 0, 0x36, 0x13, 18),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0606_tbl[] = {
    ktr_row_short("Lum", 0, 0x36, 0x20, 3),
    ktr_row_short("Sat", 0, 0x36, 0x21, 3),
    ktr_row_short("Hue", 0, 0x36, 0x22, 3),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0701_tbl[] = {
    ktr_row_byte("YUV Clip", 0, 0x17, 0x00),
    ktr_row_leaf("Unity", 0, 0x17, 0x01, ktr_enc_byte_std, nullptr),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H0702_tbl[] = {
    ktr_row_node("Luminance", 0, CCRV01H070201_tbl),
    ktr_row_node("Chroma", 0, CCRV01H070202_tbl),
    KTR_ROW_END,
};

// ---- the corrector's sections ------------------------------------------------

static const CmdString_t CCRV01H01_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("Input Process", 0, CCRV01H0102_tbl),
    KTR_ROW_END,
};

// Primary Mask carries a value, 10/10, and also opens the mask shapes. The two Adjust rows lead to
// one table and differ in num_arg1 alone, so a mistake in mask() would make one menu entry edit
// the other mask.
static const CmdString_t CCRV01H02_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("Primary CCR", 0, CCRV01H0201_tbl),
    ktr_row_node("Primary CCR Adjust", 0, CCRV01H0202_tbl),
    ktr_row_byte("Mask", 0, 0x10, 0x12),
    ktr_row("Primary Mask", 0, 0x10, 0x10, CCRV01H0203_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_byte("Mask Invert", 0, 0x10, 0x11),
    ktr_row_node("Mask 1 Adjust", mask(0), CCRV01H0204_tbl),
    ktr_row_node("Mask 2 Adjust", mask(1), CCRV01H0204_tbl),
    KTR_ROW_END,
};

// Rows of two stages meet here. Codes with cmd1 0x11 belong to the secondary corrector, while
// Primary/Secondary Mask and Pri/Sec Mask Invert use 10/10 and 10/11, the same items as in the
// primary section, so setting them here changes the primary stage too. Primary Mask is a plain
// node in this table and has no value of its own.
static const CmdString_t CCRV01H03_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("2nd CCR", 0, CCRV01H0301_tbl),
    ktr_row_node("2nd CCR Adj", 0, CCRV01H0302_tbl),
    ktr_row_byte("Mask", 0, 0x11, 0x12),
    ktr_row_byte("2nd Mask", 0, 0x11, 0x10),
    ktr_row_byte("Primary/Secondary Mask", 0, 0x10, 0x10),
    ktr_row_node("Primary Mask", 0, CCRV01H0203_tbl),
    ktr_row_byte("Mask Invert", 0, 0x11, 0x11),
    ktr_row_byte("Pri/Sec Mask Invert", 0, 0x10, 0x11),
    ktr_row_node("Mask 1 Adjust", mask(0), CCRV01H0204_tbl),
    ktr_row_node("Mask 2 Adjust", mask(1), CCRV01H0204_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H04_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("RGB Clip", 0, CCRV01H0401_tbl),
    ktr_row_node("RGB Clip Adjust", 0, CCRV01H0402_tbl),
    KTR_ROW_END,
};

// The stage's own mask switches are 13/10 and 13/11, but the mask shapes and adjustments are the
// tables used by the other sections. Neither their codes nor their path hold the stage, so moving
// mask 1 here moves it for the primary, secondary and spot sections as well.
static const CmdString_t CCRV01H05_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("Lum Proc", 0, CCRV01H0501_tbl),
    ktr_row_node("Bound", 0, CCRV01H0502_tbl),
    ktr_row("Mode", 0, 0x13, 0x20, CCRV01H0503_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_node("Lum Proc Adj", 0, CCRV01H0504_tbl),
    ktr_row_byte("Lum Mask", 0, 0x13, 0x10),
    ktr_row_node("Primary Mask", 0, CCRV01H0203_tbl),
    ktr_row_byte("Mask Invert", 0, 0x13, 0x11),
    ktr_row_node("Mask 1 Adjust", mask(0), CCRV01H0204_tbl),
    ktr_row_node("Mask 2 Adjust", mask(1), CCRV01H0204_tbl),
    KTR_ROW_END,
};

// Three stages are gathered here, with switches at cmd1 0x14, 0x15 and 0x16. The mask switches
// belong to the spot stage alone, as their cmd1 is 0x16. Window is a value, 16/32, whose children
// are the 0x36 items from 0x20 up.
static const CmdString_t CCRV01H06_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("Out Proc", 0, CCRV01H0601_tbl),
    ktr_row_node("Outer Proc", 0, CCRV01H0602_tbl),
    ktr_row_node("Spot CCR", 0, CCRV01H0603_tbl),
    ktr_row_node("Auto", 0, CCRV01H0604_tbl),
    ktr_row_node("Key Adjust", 0, CCRV01H0605_tbl),
    ktr_row("Window", 0, 0x16, 0x32, CCRV01H0606_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, 0, 0),
    ktr_row_byte("Mask", 0, 0x16, 0x12),
    ktr_row_byte("Spot Mask", 0, 0x16, 0x10),
    ktr_row_node("Primary Mask", 0, CCRV01H0203_tbl),
    ktr_row_byte("Mask Invert", 0, 0x16, 0x11),
    ktr_row_node("Mask 1 Adjust", mask(0), CCRV01H0204_tbl),
    ktr_row_node("Mask 2 Adjust", mask(1), CCRV01H0204_tbl),
    KTR_ROW_END,
};

static const CmdString_t CCRV01H07_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("YUV Clip", 0, CCRV01H0701_tbl),
    ktr_row_node("YUV Clip Adjust", 0, CCRV01H0702_tbl),
    KTR_ROW_END,
};

// Combines the two clip sections by pointing at their tables again, so it adds no codes. A row
// added to either clip table appears here too.
static const CmdString_t CCRV01H08_tbl[] = {
    ktr_row_node("CCR", 0, CCRV01H0101_tbl),
    ktr_row_node("YUV Clip", 0, CCRV01H0701_tbl),
    ktr_row_node("RGB Clip", 0, CCRV01H0401_tbl),
    ktr_row_node("YUV Clip Adjust", 0, CCRV01H0702_tbl),
    ktr_row_node("RGB Clip Adjust", 0, CCRV01H0402_tbl),
    KTR_ROW_END,
};

// The earlier extern declaration in ccr.h gives this const array external linkage; without it the
// name would be local to this file. That declaration has no size, so a reader elsewhere can't
// count the rows and KTR_ROW_END has to stay last.
const CmdString_t CCRV01_tbl[] = {
    ktr_row_node("Input Process", 0, CCRV01H01_tbl),
    ktr_row_node("Primary CCR", 0, CCRV01H02_tbl),
    ktr_row_node("Secondary CCR", 0, CCRV01H03_tbl),
    ktr_row_node("RGB Clip", 0, CCRV01H04_tbl),
    ktr_row_node("Luminance Process", 0, CCRV01H05_tbl),
    ktr_row_node("Spot CCR/Output", 0, CCRV01H06_tbl),
    ktr_row_node("YUV Clip", 0, CCRV01H07_tbl),
    ktr_row_node("YUV Clip/RGB Clip", 0, CCRV01H08_tbl),
    KTR_ROW_END,
};

// Both rows have the same code and the same subtree, and differ only in the region set through
// CD_EA. As an example, CCR2, Primary CCR, Primary CCR Adjust, Gamma, Red gives region 0x17, cmd1
// 0x30 and cmd2 0x21. The tree is built from the leaves up because a static table has to be
// defined before a row can point to it.
const CmdString_t CCR_tbl[] = {
    ktr_row_branch("CCR1", commondata(CD_EA, KTR_EA_CCR1), 0x04, 0x0D, CCRV01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("CCR2", commondata(CD_EA, KTR_EA_CCR2), 0x04, 0x0D, CCRV01_tbl, ktr_enc_defaultrecall),
    KTR_ROW_END,
};
