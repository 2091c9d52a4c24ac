// Color Bkgd menu tables: the two colour background generators (cmd1 0x3F
// of region 0, Color Bkgd1, and region 1, Color Bkgd2).
#include "varnix/menutree/switcher/roots/roots.h"

#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/tree_rows.h"

namespace {

constexpr uint16_t CB = 0x3F;

constexpr CmdString_t node(const char *name, const CmdString_t *child)
{
    return ktr_row_branch(name, 0, 0, 0, child);
}
// A byte leaf that also leads to a child table.
constexpr CmdString_t byte_node(const char *name, uint16_t cmd2, const CmdString_t *child, EncFunc enc = ktr_enc_byte_std)
{
    return {name, 0, CB, cmd2, child, enc, ktr_dec_byte_std, -1, 0, 0, 0};
}
constexpr CmdString_t cb_byte(const char *name, uint16_t cmd2) { return ktr_row_byte(name, 0, CB, cmd2); }
constexpr CmdString_t cb_short(const char *name, uint16_t cmd2, int16_t scv)
{
    return ktr_row_short(name, 0, CB, cmd2, scv);
}
constexpr CmdString_t cb_pattern(const CmdString_t *child = nullptr)
{
    return {"Pattern", 0, CB, 0x00, child, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, 0, 0, 0};
}

} // namespace

static const CmdString_t CBV01H01C12_tbl[] = {
    cb_short("Luminance", 0x80, 76),
    cb_short("Saturation", 0x81, 76),
    cb_short("Hue", 0x82, 81),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C13_tbl[] = {
    cb_short("Size", 0x91, 3),
    cb_short("Soft", 0xA7, 3),
    cb_pattern(),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C11_tbl[] = {
    node("Flat Color", CBV01H01C12_tbl),
    node("Mix Color", CBV01H01C13_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C14_tbl[] = {
    cb_short("Luminance", 0x80, 76),
    cb_short("Saturation", 0x81, 76),
    cb_short("Hue", 0x82, 81),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C15_tbl[] = {
    cb_short("Luminance", 0x83, 76),
    cb_short("Saturation", 0x84, 76),
    cb_short("Hue", 0x85, 81),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C161101_tbl[] = {
    cb_short("Size", 0x91, 3),
    cb_short("Soft", 0xA7, 3),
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

static const CmdString_t CBV01H01C16_tbl[] = {
    cb_pattern(CBV01H01C1611_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C21_tbl[] = {
    ktr_row_leaf("H Position", commondata(CD_NUMARG1, 0), CB, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", commondata(CD_NUMARG1, 1), CB, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C22_tbl[] = {
    cb_short("H Multi", 0xB4, 128),
    cb_short("V Multi", 0xB5, 128),
    cb_byte("Invert Type", 0x06),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C23_tbl[] = {
    cb_short("Aspect", 0xA0, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C25_tbl[] = {
    cb_short("Angle", 0xB3, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C26_tbl[] = {
    cb_short("Speed", 0xB1, 18),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C24_tbl[] = {
    node("Angle", CBV01H01C25_tbl),
    node("Speed", CBV01H01C26_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C27_tbl[] = {
    cb_short("Width", 0xD6, 129),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C32_tbl[] = {
    cb_short("Amplitude", 0xA1, 3),
    cb_short("Frequency", 0xA2, 3),
    cb_short("Speed", 0xC2, 18),
    ktr_row_value("Shape"),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C33_tbl[] = {
    cb_short("Amplitude", 0xA3, 3),
    cb_short("Frequency", 0xA4, 3),
    cb_short("Speed", 0xC3, 18),
    ktr_row_value("Shape"),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C31_tbl[] = {
    byte_node("H", 0x10, CBV01H01C32_tbl),
    byte_node("V", 0x11, CBV01H01C33_tbl),
    KTR_ROW_END,
};

static const CmdString_t CBV01H01C34_tbl[] = {
    ktr_row_value("Position"),
    ktr_row_value("Width"),
    cb_byte("Type", 0x09),
    cb_short("Density", 0x92, 3),
    KTR_ROW_END,
};

const CmdString_t CBV01H01_tbl[] = {
    byte_node("Matte", 0x08, CBV01H01C11_tbl),
    cb_byte("Color Invert", 0x04),
    node("Color 1", CBV01H01C14_tbl),
    node("Color 2", CBV01H01C15_tbl),
    node("Mix Ptn Select ", CBV01H01C16_tbl),
    node("Mix Ptn Select", CBV01H01C16_tbl),
    byte_node("Position", 0x15, CBV01H01C21_tbl),
    byte_node("Multi", 0x00, CBV01H01C22_tbl, ktr_enc_washmulti),
    byte_node("Aspect", 0x17, CBV01H01C23_tbl),
    byte_node("Rotation", 0x03, CBV01H01C24_tbl),
    byte_node("Pairing", 0x26, CBV01H01C27_tbl),
    node("Modulation", CBV01H01C31_tbl),
    byte_node("Emboss", 0x0A, CBV01H01C34_tbl),
    ktr_row_value("Texture"),
    KTR_ROW_END,
};

const CmdString_t CB_tbl[] = {
    ktr_row_branch("Color Bkgd1", commondata(CD_EA, 0), 0x04, 0x09, CBV01H01_tbl, ktr_enc_defaultrecall),
    ktr_row_branch("Color Bkgd2", commondata(CD_EA, 1), 0x04, 0x09, CBV01H01_tbl, ktr_enc_defaultrecall),
    KTR_ROW_END,
};
