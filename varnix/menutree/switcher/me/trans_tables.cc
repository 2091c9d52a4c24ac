// The "Transition" branch of a key and the effects-processor wipe tables it
// shares with the bank's "VQE Wipe".
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"
#include "varnix/menutree/tree_rows.h"

namespace {

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }


// Channel n (0-3) of a per-channel effects-processor wipe item.
constexpr CmdString_t ch_byte(const char *name, uint32_t n, uint16_t cmd2)
{
    return ktr_row_leaf(name, arg1(n), 0x1D, cmd2, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1, KTR_INIT);
}
constexpr CmdString_t ch_short(const char *name, uint32_t n, uint16_t cmd2, int16_t scv)
{
    return ktr_row_leaf(name, arg1(n), 0x24, cmd2, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, scv);
}

constexpr CmdString_t rate(uint16_t cmd2 = 0x01)
{
    return ktr_row_leaf("Transition Rate", 0, 0x18, cmd2, ktr_enc_transitionrate, ktr_dec_transitionrate, 0);
}

constexpr CmdString_t vqe_abs(const char *name, uint16_t cmd2, int16_t scv)
{
    return ktr_row_leaf(name, 0, 0x26, cmd2, ktr_enc_vqewipe_short_abscmd1, ktr_dec_short_std, scv);
}

} // namespace

// ---- Effects-processor wipe tables shared with the bank ---------------

static const CmdString_t ME1V06H05C030101_tbl[] = {
    ch_short("1", 0, 0x09, 18), ch_short("2", 1, 0x09, 18), ch_short("3", 2, 0x09, 18), ch_short("4", 3, 0x09, 18),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C030102_tbl[] = {
    ch_short("1", 0, 0x0B, 18), ch_short("2", 1, 0x0B, 18), ch_short("3", 2, 0x0B, 18), ch_short("4", 3, 0x0B, 18),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C030103_tbl[] = {
    ch_short("1", 0, 0x0C, 18), ch_short("2", 1, 0x0C, 18), ch_short("3", 2, 0x0C, 18), ch_short("4", 3, 0x0C, 18),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C030104_tbl[] = {
    ch_short("1", 0, 0x0A, 18), ch_short("2", 1, 0x0A, 18), ch_short("3", 2, 0x0A, 18), ch_short("4", 3, 0x0A, 18),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C0301_tbl[] = {
    ch_byte("1", 0, 0x04),
    ch_byte("2", 1, 0x04),
    ch_byte("3", 2, 0x04),
    ch_byte("4", 3, 0x04),
    ktr_row_node("Top", 0, ME1V06H05C030101_tbl),
    ktr_row_node("Left", 0, ME1V06H05C030102_tbl),
    ktr_row_node("Right", 0, ME1V06H05C030103_tbl),
    ktr_row_node("Bottom", 0, ME1V06H05C030104_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C0302_tbl[] = {
    ktr_row_leaf("1", arg1(0), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    ktr_row_leaf("2", arg1(1), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    ktr_row_leaf("3", arg1(2), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    ktr_row_leaf("4", arg1(3), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    KTR_ROW_END,
};
const CmdString_t ME1V06H05C03_tbl[] = {
    ktr_row_node("Crop", 0, ME1V06H05C0301_tbl, KTR_DESCEND),
    ktr_row_node("4:3 Crop", 0, ME1V06H05C0302_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V06H04C010101_tbl[] = {
    ch_short("1", 0, 0x00, 3), ch_short("2", 1, 0x00, 3), ch_short("3", 2, 0x00, 3), ch_short("4", 3, 0x00, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C010102_tbl[] = {
    ch_short("1", 0, 0x01, 76), ch_short("2", 1, 0x01, 76), ch_short("3", 2, 0x01, 76), ch_short("4", 3, 0x01, 76),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C010103_tbl[] = {
    ch_short("1", 0, 0x02, 76), ch_short("2", 1, 0x02, 76), ch_short("3", 2, 0x02, 76), ch_short("4", 3, 0x02, 76),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C010104_tbl[] = {
    ch_short("1", 0, 0x03, 81), ch_short("2", 1, 0x03, 81), ch_short("3", 2, 0x03, 81), ch_short("4", 3, 0x03, 81),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C010105_tbl[] = {
    ch_short("1", 0, 0x05, 3), ch_short("2", 1, 0x05, 3), ch_short("3", 2, 0x05, 3), ch_short("4", 3, 0x05, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C0101_tbl[] = {
    ch_byte("1", 0, 0x00),
    ch_byte("2", 1, 0x00),
    ch_byte("3", 2, 0x00),
    ch_byte("4", 3, 0x00),
    ktr_row_node("Width", 0, ME1V06H04C010101_tbl),
    ktr_row_node("Lum", 0, ME1V06H04C010102_tbl),
    ktr_row_node("Sat", 0, ME1V06H04C010103_tbl),
    ktr_row_node("Hue", 0, ME1V06H04C010104_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C0102_tbl[] = {
    ch_byte("1", 0, 0x01),
    ch_byte("2", 1, 0x01),
    ch_byte("3", 2, 0x01),
    ch_byte("4", 3, 0x01),
    ktr_row_node("Width", 0, ME1V06H04C010101_tbl),
    ktr_row_node("Lum", 0, ME1V06H04C010102_tbl),
    ktr_row_node("Sat", 0, ME1V06H04C010103_tbl),
    ktr_row_node("Hue", 0, ME1V06H04C010104_tbl),
    ktr_row_node("Soft", 0, ME1V06H04C010105_tbl),
    KTR_ROW_END,
};
const CmdString_t ME1V06H04C01_tbl[] = {
    ktr_row_node("Border", 0, ME1V06H04C0101_tbl, KTR_DESCEND),
    ktr_row_node("Soft Border", 0, ME1V06H04C0102_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

static const CmdString_t ME1V06H05C0401_tbl[] = {
    ch_byte("1", 0, 0x80), ch_byte("2", 1, 0x80), ch_byte("3", 2, 0x80), ch_byte("4", 3, 0x80),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C0402_tbl[] = {
    ch_byte("1", 0, 0x0F), ch_byte("2", 1, 0x0F), ch_byte("3", 2, 0x0F), ch_byte("4", 3, 0x0F),
    KTR_ROW_END,
};
const CmdString_t ME1V06H05C04_tbl[] = {
    ktr_row_node("Crop Trans", 0, ME1V06H05C0401_tbl, KTR_DESCEND),
    ktr_row_node("Crop After Trans", 0, ME1V06H05C0402_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

// ---- A key's transition ------------------------------------------------

static const CmdString_t ME1V01H06C12_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C13_tbl[] = {
    rate(),
    ktr_row_leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C14_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C11_tbl[] = {
    ktr_row_node("Mix", 0, ME1V01H06C12_tbl),
    ktr_row_node("Wipe", 0, ME1V01H06C13_tbl),
    ktr_row_node("VQE Wipe", 0, ME1V01H06C14_tbl),
    ktr_row_value("Cut"),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C1511_tbl[] = {
    ktr_row_leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1512_tbl[] = {ktr_row_short("Soft", 0, 0x33, 0xA7, 3), KTR_ROW_END};
static const CmdString_t ME1V01H06C1513_tbl[] = {
    ktr_row_short("H Multi", 0, 0x33, 0xB4, 128),
    ktr_row_short("V Multi", 0, 0x33, 0xB5, 128),
    ktr_row_byte("Invert Type", 0, 0x33, 0x06),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1521_tbl[] = {
    ktr_row_leaf("H Position", arg1(0), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", arg1(1), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1522_tbl[] = {ktr_row_short("Aspect", 0, 0x33, 0xA0, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1524_tbl[] = {ktr_row_short("Angle", 0, 0x33, 0xB3, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1525_tbl[] = {ktr_row_short("Speed", 0, 0x33, 0xB1, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1526_tbl[] = {
    ktr_row_short("Angle", 0, 0x33, 0xB3, 18),
    ktr_row_short("Magnitude", 0, 0x33, 0xB2, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1523_tbl[] = {
    ktr_row_node("Angle", 0, ME1V01H06C1524_tbl),
    ktr_row_node("Speed", 0, ME1V01H06C1525_tbl),
    ktr_row_node("Magnitude", 0, ME1V01H06C1526_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C15_tbl[] = {
    ktr_row_node("Pattern Select", 0, ME1V01H06C1511_tbl, KTR_DESCEND),
    ktr_row_leaf("Direction", 0, 0x33, 0x04, ktr_enc_direction, ktr_dec_direction, -1, KTR_INIT),
    ktr_row_leaf("Normal/Reverse", 0, 0x33, 0x04, ktr_enc_normalreverse, ktr_dec_normalreverse, -1, KTR_INIT),
    ktr_row("Soft", 0, 0x33, 0x1A, ME1V01H06C1512_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT, KTR_NODESCEND),
    ktr_row("Multi", 0, 0x33, 0x00, ME1V01H06C1513_tbl, ktr_enc_washmulti, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Position", 0, 0x33, 0x15, ME1V01H06C1521_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("Auto Center", 0, 0x33, 0x16, KTR_INIT),
    ktr_row("Aspect", 0, 0x33, 0x17, ME1V01H06C1522_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Rotation", 0, 0x33, 0x03, ME1V01H06C1523_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C1601_tbl[] = {
    ktr_row_leaf("Pattern", 0, 0x1C, 0x00, ktr_enc_vqewipe_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C160201_tbl[] = {
    vqe_abs("Width", 0x00, 3),       vqe_abs("Luminance", 0x01, 76), vqe_abs("Saturation", 0x02, 76),
    vqe_abs("Hue", 0x03, 81),        vqe_abs("Density", 0x04, 3),    vqe_abs("Soft", 0x05, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1602_tbl[] = {
    ktr_row_node("Border", 0, ME1V01H06C160201_tbl),
    ktr_row_node("Soft", 0, ME1V01H06C160201_tbl),
    ktr_row_node("Soft Border", 0, ME1V01H06C160201_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C162101_tbl[] = {
    ktr_row_leaf("H", 0, 0x24, 0x06, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 22),
    ktr_row_leaf("V", 0, 0x24, 0x07, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1621_tbl[] = {
    ktr_row("Position", arg1(0), 0x1D, 0x02, ME1V01H06C162101_tbl, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1,
        KTR_INIT, KTR_NODESCEND),
    ktr_row_leaf("Center", 0, 0x26, 0x00, ktr_enc_vqewipeposcenter, nullptr),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1623_tbl[] = {
    ktr_row_leaf("Size", 0, 0x24, 0x08, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 6),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C16_tbl[] = {
    ktr_row_node("Pattern Select", 0, ME1V01H06C1601_tbl, KTR_DESCEND),
    ktr_row_leaf("Direction", 0, 0x1C, 0x01, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Normal/Reverse", 0, 0x1C, 0x02, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row("Edge", 0, 0x1C, 0x00, ME1V01H06C1602_tbl, ktr_enc_vqewipe_edge, ktr_dec_wipeedge, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Position", 0, 0x1C, 0x06, ME1V01H06C1621_tbl, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_DESCEND),
    ktr_row("Size", arg1(0), 0x1D, 0x03, ME1V01H06C1623_tbl, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1,
        KTR_INIT, KTR_NODESCEND),
    ktr_row_value("Lighting"),
    ktr_row_value("Shadow"),
    ktr_row_node("Crop Mode", 0, ME1V06H05C03_tbl, KTR_DESCEND),
    ktr_row_node("Edge2", 0, ME1V06H04C01_tbl, KTR_DESCEND),
    ktr_row_node("Remove From Begin", 0, ME1V06H05C04_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C22_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C23_tbl[] = {
    rate(),
    ktr_row_leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C24_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C21_tbl[] = {
    ktr_row_node("Mix", 0, ME1V01H06C22_tbl),
    ktr_row_node("Wipe", 0, ME1V01H06C23_tbl),
    ktr_row_node("VQE Wipe", 0, ME1V01H06C24_tbl),
    ktr_row_value("Cut"),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C2511_tbl[] = {
    ktr_row_leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C2512_tbl[] = {ktr_row_value("Soft"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2513_tbl[] = {
    ktr_row_value("H Multi"),
    ktr_row_value("V Multi"),
    ktr_row_value("Invert Type"),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C2521_tbl[] = {
    ktr_row_leaf("H Position", arg1(0), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", arg1(1), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C2522_tbl[] = {ktr_row_value("Aspect"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2524_tbl[] = {ktr_row_value("Angle"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2525_tbl[] = {ktr_row_value("Speed"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2526_tbl[] = {ktr_row_value("Magnitude"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2523_tbl[] = {
    ktr_row_node("Angle", 0, ME1V01H06C2524_tbl),
    ktr_row_node("Speed", 0, ME1V01H06C2525_tbl),
    ktr_row_node("Magnitude", 0, ME1V01H06C2526_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C25_tbl[] = {
    ktr_row_node("Pattern Select", 0, ME1V01H06C2511_tbl, KTR_DESCEND),
    ktr_row_value("Direction"),
    ktr_row_value("Normal/Reverse"),
    ktr_row_node("Soft", 0, ME1V01H06C2512_tbl),
    ktr_row_node("Multi", 0, ME1V01H06C2513_tbl),
    ktr_row_node("Position", 0, ME1V01H06C2521_tbl),
    ktr_row_value("Auto Center"),
    ktr_row_node("Aspect", 0, ME1V01H06C2522_tbl),
    ktr_row_node("Rotation", 0, ME1V01H06C2523_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C32_tbl[] = {
    ktr_row_leaf("Blink Rate", 0, 0x62, 0x3C, ktr_enc_keyblinkrate, ktr_dec_keyblinkrate, -1, KTR_INIT),
    ktr_row_short("Duty", 0, 0x62, 0xB7, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C33_tbl[] = {
    ktr_row_leaf("Blink Rate", 0, 0x62, 0x3C, ktr_enc_keyblinkrate, ktr_dec_keyblinkrate, -1, KTR_INIT),
    ktr_row_short("Duty", 0, 0x62, 0xB7, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C31_tbl[] = {
    ktr_row_node("Key Blink", 0, ME1V01H06C32_tbl, KTR_DESCEND),
    ktr_row_node("Edge Blink", 0, ME1V01H06C33_tbl, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t ME1V01H06_tbl[] = {
    ktr_row("ON Transition Type", arg1(0), 0x11, 0x01, ME1V01H06C11_tbl, ktr_enc_transition, ktr_dec_byte_std, -1,
        KTR_INIT, KTR_NODESCEND),
    ktr_row_node("ON Wipe Adjust", 0, ME1V01H06C15_tbl),
    ktr_row_node("Wipe Adjust", 0, ME1V01H06C15_tbl, KTR_DESCEND),
    ktr_row_node("VQE Wipe Adjust", 0, ME1V01H06C16_tbl, KTR_DESCEND),
    ktr_row("OFF Transition Type", arg1(1), 0x11, 0x01, ME1V01H06C21_tbl, ktr_enc_transition, ktr_dec_byte_std, -1,
        KTR_INIT, KTR_NODESCEND),
    ktr_row_node("OFF Wipe Adjust", 0, ME1V01H06C25_tbl, KTR_DESCEND),
    ktr_row("Blink", 0, 0x62, 0x3B, ME1V01H06C31_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT, KTR_DESCEND),
    ktr_row_leaf("Key Trans Direction", 0, 0x1E, 0x00, ktr_enc_keytransdirection, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_leaf("Auto Trans", 0, 0x16, 0x01, ktr_enc_autotransitionstart, nullptr),
    ktr_row_leaf("KeyON", 0, 0x1E, 0x04, ktr_enc_keytransdirection, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
