// The "Transition" branch of a key and the effects-processor wipe tables it
// shares with the bank's "VQE Wipe".
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"

namespace {

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }

// A leaf of the key transition with its own encoder and decoder.
constexpr CmdString_t leaf(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec,
                           int16_t scv = -1, uint16_t init = KTR_NOINIT, const CmdString_t *child = nullptr,
                           uint16_t descend = KTR_NODESCEND)
{
    return wipe_row(name, cd, cmd1, cmd2, child, enc, dec, scv, init, descend);
}

// Channel n (0-3) of a per-channel effects-processor wipe item.
constexpr CmdString_t ch_byte(const char *name, uint32_t n, uint16_t cmd2)
{
    return leaf(name, arg1(n), 0x1D, cmd2, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1, KTR_INIT);
}
constexpr CmdString_t ch_short(const char *name, uint32_t n, uint16_t cmd2, int16_t scv)
{
    return leaf(name, arg1(n), 0x24, cmd2, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, scv);
}

constexpr CmdString_t rate(uint16_t cmd2 = 0x01)
{
    return leaf("Transition Rate", 0, 0x18, cmd2, ktr_enc_transitionrate, ktr_dec_transitionrate, 0);
}

constexpr CmdString_t vqe_abs(const char *name, uint16_t cmd2, int16_t scv)
{
    return leaf(name, 0, 0x26, cmd2, ktr_enc_vqewipe_short_abscmd1, ktr_dec_short_std, scv);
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
    wipe_node("Top", ME1V06H05C030101_tbl),
    wipe_node("Left", ME1V06H05C030102_tbl),
    wipe_node("Right", ME1V06H05C030103_tbl),
    wipe_node("Bottom", ME1V06H05C030104_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05C0302_tbl[] = {
    leaf("1", arg1(0), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    leaf("2", arg1(1), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    leaf("3", arg1(2), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    leaf("4", arg1(3), 0x24, 0x00, ktr_enc_vqewipe_43crop, nullptr, 18),
    KTR_ROW_END,
};
const CmdString_t ME1V06H05C03_tbl[] = {
    wipe_node("Crop", ME1V06H05C0301_tbl, 0, KTR_DESCEND),
    wipe_node("4:3 Crop", ME1V06H05C0302_tbl),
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
    wipe_node("Width", ME1V06H04C010101_tbl),
    wipe_node("Lum", ME1V06H04C010102_tbl),
    wipe_node("Sat", ME1V06H04C010103_tbl),
    wipe_node("Hue", ME1V06H04C010104_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C0102_tbl[] = {
    ch_byte("1", 0, 0x01),
    ch_byte("2", 1, 0x01),
    ch_byte("3", 2, 0x01),
    ch_byte("4", 3, 0x01),
    wipe_node("Width", ME1V06H04C010101_tbl),
    wipe_node("Lum", ME1V06H04C010102_tbl),
    wipe_node("Sat", ME1V06H04C010103_tbl),
    wipe_node("Hue", ME1V06H04C010104_tbl),
    wipe_node("Soft", ME1V06H04C010105_tbl),
    KTR_ROW_END,
};
const CmdString_t ME1V06H04C01_tbl[] = {
    wipe_node("Border", ME1V06H04C0101_tbl, 0, KTR_DESCEND),
    wipe_node("Soft Border", ME1V06H04C0102_tbl, 0, KTR_DESCEND),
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
    wipe_node("Crop Trans", ME1V06H05C0401_tbl, 0, KTR_DESCEND),
    wipe_node("Crop After Trans", ME1V06H05C0402_tbl, 0, KTR_DESCEND),
    KTR_ROW_END,
};

// ---- A key's transition ------------------------------------------------

static const CmdString_t ME1V01H06C12_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C13_tbl[] = {
    rate(),
    leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C14_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C11_tbl[] = {
    wipe_node("Mix", ME1V01H06C12_tbl),
    wipe_node("Wipe", ME1V01H06C13_tbl),
    wipe_node("VQE Wipe", ME1V01H06C14_tbl),
    ktr_row_value("Cut"),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C1511_tbl[] = {
    leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1512_tbl[] = {wipe_short("Soft", 0x33, 0xA7, 3), KTR_ROW_END};
static const CmdString_t ME1V01H06C1513_tbl[] = {
    wipe_short("H Multi", 0x33, 0xB4, 128),
    wipe_short("V Multi", 0x33, 0xB5, 128),
    wipe_byte("Invert Type", 0x33, 0x06),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1521_tbl[] = {
    leaf("H Position", arg1(0), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    leaf("V Position", arg1(1), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1522_tbl[] = {wipe_short("Aspect", 0x33, 0xA0, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1524_tbl[] = {wipe_short("Angle", 0x33, 0xB3, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1525_tbl[] = {wipe_short("Speed", 0x33, 0xB1, 18), KTR_ROW_END};
static const CmdString_t ME1V01H06C1526_tbl[] = {
    wipe_short("Angle", 0x33, 0xB3, 18),
    wipe_short("Magnitude", 0x33, 0xB2, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1523_tbl[] = {
    wipe_node("Angle", ME1V01H06C1524_tbl),
    wipe_node("Speed", ME1V01H06C1525_tbl),
    wipe_node("Magnitude", ME1V01H06C1526_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C15_tbl[] = {
    wipe_node("Pattern Select", ME1V01H06C1511_tbl, 0, KTR_DESCEND),
    leaf("Direction", 0, 0x33, 0x04, ktr_enc_direction, ktr_dec_direction, -1, KTR_INIT),
    leaf("Normal/Reverse", 0, 0x33, 0x04, ktr_enc_normalreverse, ktr_dec_normalreverse, -1, KTR_INIT),
    wipe_byte("Soft", 0x33, 0x1A, KTR_INIT, ME1V01H06C1512_tbl),
    leaf("Multi", 0, 0x33, 0x00, ktr_enc_washmulti, ktr_dec_byte_std, -1, KTR_INIT, ME1V01H06C1513_tbl),
    wipe_byte("Position", 0x33, 0x15, KTR_INIT, ME1V01H06C1521_tbl),
    wipe_byte("Auto Center", 0x33, 0x16, KTR_INIT),
    wipe_byte("Aspect", 0x33, 0x17, KTR_INIT, ME1V01H06C1522_tbl),
    wipe_byte("Rotation", 0x33, 0x03, KTR_INIT, ME1V01H06C1523_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C1601_tbl[] = {
    leaf("Pattern", 0, 0x1C, 0x00, ktr_enc_vqewipe_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C160201_tbl[] = {
    vqe_abs("Width", 0x00, 3),       vqe_abs("Luminance", 0x01, 76), vqe_abs("Saturation", 0x02, 76),
    vqe_abs("Hue", 0x03, 81),        vqe_abs("Density", 0x04, 3),    vqe_abs("Soft", 0x05, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1602_tbl[] = {
    wipe_node("Border", ME1V01H06C160201_tbl),
    wipe_node("Soft", ME1V01H06C160201_tbl),
    wipe_node("Soft Border", ME1V01H06C160201_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C162101_tbl[] = {
    leaf("H", 0, 0x24, 0x06, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 22),
    leaf("V", 0, 0x24, 0x07, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1621_tbl[] = {
    leaf("Position", arg1(0), 0x1D, 0x02, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
         ME1V01H06C162101_tbl),
    leaf("Center", 0, 0x26, 0x00, ktr_enc_vqewipeposcenter, nullptr),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C1623_tbl[] = {
    leaf("Size", 0, 0x24, 0x08, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, 6),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C16_tbl[] = {
    wipe_node("Pattern Select", ME1V01H06C1601_tbl, 0, KTR_DESCEND),
    leaf("Direction", 0, 0x1C, 0x01, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Normal/Reverse", 0, 0x1C, 0x02, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Edge", 0, 0x1C, 0x00, ktr_enc_vqewipe_edge, ktr_dec_wipeedge, -1, KTR_INIT, ME1V01H06C1602_tbl),
    leaf("Position", 0, 0x1C, 0x06, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_INIT, ME1V01H06C1621_tbl,
         KTR_DESCEND),
    leaf("Size", arg1(0), 0x1D, 0x03, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
         ME1V01H06C1623_tbl),
    ktr_row_value("Lighting"),
    ktr_row_value("Shadow"),
    wipe_node("Crop Mode", ME1V06H05C03_tbl, 0, KTR_DESCEND),
    wipe_node("Edge2", ME1V06H04C01_tbl, 0, KTR_DESCEND),
    wipe_node("Remove From Begin", ME1V06H05C04_tbl, 0, KTR_DESCEND),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C22_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C23_tbl[] = {
    rate(),
    leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C24_tbl[] = {rate(), KTR_ROW_END};
static const CmdString_t ME1V01H06C21_tbl[] = {
    wipe_node("Mix", ME1V01H06C22_tbl),
    wipe_node("Wipe", ME1V01H06C23_tbl),
    wipe_node("VQE Wipe", ME1V01H06C24_tbl),
    ktr_row_value("Cut"),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C2511_tbl[] = {
    leaf("Pattern", 0, 0x33, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT),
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
    leaf("H Position", arg1(0), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    leaf("V Position", arg1(1), 0x33, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C2522_tbl[] = {ktr_row_value("Aspect"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2524_tbl[] = {ktr_row_value("Angle"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2525_tbl[] = {ktr_row_value("Speed"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2526_tbl[] = {ktr_row_value("Magnitude"), KTR_ROW_END};
static const CmdString_t ME1V01H06C2523_tbl[] = {
    wipe_node("Angle", ME1V01H06C2524_tbl),
    wipe_node("Speed", ME1V01H06C2525_tbl),
    wipe_node("Magnitude", ME1V01H06C2526_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C25_tbl[] = {
    wipe_node("Pattern Select", ME1V01H06C2511_tbl, 0, KTR_DESCEND),
    ktr_row_value("Direction"),
    ktr_row_value("Normal/Reverse"),
    wipe_node("Soft", ME1V01H06C2512_tbl),
    wipe_node("Multi", ME1V01H06C2513_tbl),
    wipe_node("Position", ME1V01H06C2521_tbl),
    ktr_row_value("Auto Center"),
    wipe_node("Aspect", ME1V01H06C2522_tbl),
    wipe_node("Rotation", ME1V01H06C2523_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V01H06C32_tbl[] = {
    leaf("Blink Rate", 0, 0x62, 0x3C, ktr_enc_keyblinkrate, ktr_dec_keyblinkrate, -1, KTR_INIT),
    wipe_short("Duty", 0x62, 0xB7, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C33_tbl[] = {
    leaf("Blink Rate", 0, 0x62, 0x3C, ktr_enc_keyblinkrate, ktr_dec_keyblinkrate, -1, KTR_INIT),
    wipe_short("Duty", 0x62, 0xB7, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V01H06C31_tbl[] = {
    wipe_node("Key Blink", ME1V01H06C32_tbl, 0, KTR_DESCEND),
    wipe_node("Edge Blink", ME1V01H06C33_tbl, 0, KTR_DESCEND),
    KTR_ROW_END,
};

const CmdString_t ME1V01H06_tbl[] = {
    leaf("ON Transition Type", arg1(0), 0x11, 0x01, ktr_enc_transition, ktr_dec_byte_std, -1, KTR_INIT,
         ME1V01H06C11_tbl),
    wipe_node("ON Wipe Adjust", ME1V01H06C15_tbl),
    wipe_node("Wipe Adjust", ME1V01H06C15_tbl, 0, KTR_DESCEND),
    wipe_node("VQE Wipe Adjust", ME1V01H06C16_tbl, 0, KTR_DESCEND),
    leaf("OFF Transition Type", arg1(1), 0x11, 0x01, ktr_enc_transition, ktr_dec_byte_std, -1, KTR_INIT,
         ME1V01H06C21_tbl),
    wipe_node("OFF Wipe Adjust", ME1V01H06C25_tbl, 0, KTR_DESCEND),
    wipe_byte("Blink", 0x62, 0x3B, KTR_INIT, ME1V01H06C31_tbl, KTR_DESCEND),
    leaf("Key Trans Direction", 0, 0x1E, 0x00, ktr_enc_keytransdirection, ktr_dec_byte_std, -1, KTR_INIT),
    leaf("Auto Trans", 0, 0x16, 0x01, ktr_enc_autotransitionstart, nullptr),
    leaf("KeyON", 0, 0x1E, 0x04, ktr_enc_keytransdirection, ktr_dec_byte_std, -1, KTR_INIT),
    KTR_ROW_END,
};
