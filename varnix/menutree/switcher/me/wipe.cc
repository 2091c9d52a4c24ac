// The bank's "Wipe" (the switcher's own wipe generator) and "VQE Wipe"
// (the effects-processor wipe the bank runs as a transition) branches.
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/switcher/me/wipe_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"

namespace {

constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
constexpr uint32_t key(uint32_t n) { return commondata(CD_KEYID, n); }

constexpr CmdString_t leaf(const char *name, uint32_t cd, uint16_t cmd1, uint16_t cmd2, EncFunc enc, DecFunc dec,
                           int16_t scv = -1, const CmdString_t *child = nullptr)
{
    return wipe_row(name, cd, cmd1, cmd2, child, enc, dec, scv);
}

// A byte leaf that also leads on to a child table.
constexpr CmdString_t byte_to(const char *name, uint16_t cmd1, uint16_t cmd2, const CmdString_t *child)
{
    return wipe_byte(name, cmd1, cmd2, KTR_NOINIT, child);
}

// A pattern row of the pattern-modifier tables: a plain node.
constexpr CmdString_t ptn(const char *name, const CmdString_t *child) { return wipe_node(name, child); }

// Per-channel effects-processor wipe items of the bank.
constexpr CmdString_t ch_byte(const char *name, uint32_t n, uint16_t cmd2)
{
    return leaf(name, arg1(n), 0x1D, cmd2, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std);
}
constexpr CmdString_t ch_short(const char *name, uint32_t n, uint16_t cmd2, int16_t scv)
{
    return leaf(name, arg1(n), 0x24, cmd2, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, scv);
}

// A pattern-modifier parameter: its name is its index (num_arg2).
constexpr CmdString_t param(const char *name, uint32_t index, int16_t scv)
{
    return leaf(name, arg2(index), 0x57, 0x00, ktr_enc_vqewipe_ptnmodifier, ktr_dec_short_std, scv);
}

constexpr CmdString_t rate(uint32_t cd, uint16_t cmd2 = 0x00)
{
    return leaf("Transition Rate", cd, 0x18, cmd2, ktr_enc_transitionrate, ktr_dec_transitionrate, 0);
}

} // namespace

// ---- Main Pattern and Sub Pattern --------------------------------------

// The modifiers of a main-pattern number; the sub pattern's have bit 7 set
// in cmd2 (the dust items of pattern 274 are one for main and sub).
static const CmdString_t WipePtn49_tbl[] = {
    wipe_abs("No.", 0x23, 0x17, 134),
    wipe_abs("Star Rate", 0x23, 0x18, 18),
    KTR_ROW_END,
};
static const CmdString_t WipePtn220_tbl[] = {
    wipe_abs("Start", 0x23, 0x3B, 18),
    wipe_abs("Row No.", 0x23, 0x3C, 131),
    wipe_abs("Phase", 0x23, 0x3D, 18),
    KTR_ROW_END,
};
static const CmdString_t WipePtn273_tbl[] = {
    wipe_abs("H Size", 0x23, 0x38, 3),
    wipe_abs("V Size", 0x23, 0x39, 3),
    wipe_abs("Volatility", 0x23, 0x3A, 3),
    KTR_ROW_END,
};
static const CmdString_t WipePtn274_tbl[] = {
    wipe_abs("H Size", 0x23, 0x19, 3),
    wipe_abs("V Size", 0x23, 0x1A, 3),
    wipe_abs("Flash Rate", 0x23, 0x1B, 3),
    KTR_ROW_END,
};
static const CmdString_t WipePtnTile_tbl[] = {
    wipe_abs("H Tile No.", 0x23, 0x36, 133),
    wipe_abs("V Tile No.", 0x23, 0x37, 132),
    KTR_ROW_END,
};
static const CmdString_t WipeSubPtn49_tbl[] = {
    wipe_abs("No.", 0x23, 0x97, 134),
    wipe_abs("Star Rate", 0x23, 0x98, 18),
    KTR_ROW_END,
};
static const CmdString_t WipeSubPtn220_tbl[] = {
    wipe_abs("Start", 0x23, 0xBB, 18),
    wipe_abs("Row No.", 0x23, 0xBC, 131),
    wipe_abs("Phase", 0x23, 0xBD, 18),
    KTR_ROW_END,
};
static const CmdString_t WipeSubPtn273_tbl[] = {
    wipe_abs("H Size", 0x23, 0xB8, 3),
    wipe_abs("V Size", 0x23, 0xB9, 3),
    wipe_abs("Volatility", 0x23, 0xBA, 3),
    KTR_ROW_END,
};
static const CmdString_t WipeSubPtnTile_tbl[] = {
    wipe_abs("H Tile No.", 0x23, 0xB6, 133),
    wipe_abs("V Tile No.", 0x23, 0xB7, 132),
    KTR_ROW_END,
};

const CmdString_t ME1V05H01C11_tbl[] = {
    ptn("49", WipePtn49_tbl),
    ptn("200", WipePtnTile_tbl),  ptn("201", WipePtnTile_tbl),  ptn("202", WipePtnTile_tbl),
    ptn("203", WipePtnTile_tbl),
    ptn("206", WipePtnTile_tbl),  ptn("207", WipePtnTile_tbl),  ptn("208", WipePtnTile_tbl),
    ptn("209", WipePtnTile_tbl),  ptn("210", WipePtnTile_tbl),  ptn("211", WipePtnTile_tbl),
    ptn("212", WipePtnTile_tbl),  ptn("213", WipePtnTile_tbl),
    ptn("220", WipePtn220_tbl),   ptn("221", WipePtn220_tbl),   ptn("222", WipePtn220_tbl),
    ptn("223", WipePtn220_tbl),   ptn("224", WipePtnTile_tbl),  ptn("225", WipePtnTile_tbl),
    ptn("226", WipePtnTile_tbl),  ptn("227", WipePtnTile_tbl),  ptn("228", WipePtnTile_tbl),
    ptn("229", WipePtnTile_tbl),  ptn("230", WipePtnTile_tbl),  ptn("231", WipePtnTile_tbl),
    ptn("232", WipePtnTile_tbl),  ptn("233", WipePtnTile_tbl),  ptn("234", WipePtnTile_tbl),
    ptn("235", WipePtnTile_tbl),  ptn("236", WipePtnTile_tbl),  ptn("237", WipePtnTile_tbl),
    ptn("238", WipePtnTile_tbl),  ptn("239", WipePtnTile_tbl),  ptn("240", WipePtnTile_tbl),
    ptn("241", WipePtnTile_tbl),  ptn("242", WipePtnTile_tbl),  ptn("243", WipePtnTile_tbl),
    ptn("244", WipePtnTile_tbl),  ptn("245", WipePtnTile_tbl),  ptn("246", WipePtnTile_tbl),
    ptn("247", WipePtnTile_tbl),
    ptn("250", WipePtnTile_tbl),  ptn("251", WipePtnTile_tbl),  ptn("252", WipePtnTile_tbl),
    ptn("253", WipePtnTile_tbl),  ptn("254", WipePtnTile_tbl),  ptn("255", WipePtnTile_tbl),
    ptn("256", WipePtnTile_tbl),  ptn("257", WipePtnTile_tbl),
    ptn("260", WipePtnTile_tbl),  ptn("261", WipePtnTile_tbl),  ptn("262", WipePtnTile_tbl),
    ptn("263", WipePtnTile_tbl),  ptn("264", WipePtnTile_tbl),  ptn("265", WipePtnTile_tbl),
    ptn("266", WipePtnTile_tbl),  ptn("267", WipePtnTile_tbl),  ptn("268", WipePtnTile_tbl),
    ptn("269", WipePtnTile_tbl),
    ptn("273", WipePtn273_tbl),   ptn("274", WipePtn274_tbl),
    KTR_ROW_END,
};

const CmdString_t ME1V05H03C11_tbl[] = {
    ptn("49", WipeSubPtn49_tbl),
    ptn("200", WipeSubPtnTile_tbl), ptn("201", WipeSubPtnTile_tbl), ptn("202", WipeSubPtnTile_tbl),
    ptn("203", WipeSubPtnTile_tbl),
    ptn("206", WipeSubPtnTile_tbl), ptn("207", WipeSubPtnTile_tbl), ptn("208", WipeSubPtnTile_tbl),
    ptn("209", WipeSubPtnTile_tbl), ptn("210", WipeSubPtnTile_tbl), ptn("211", WipeSubPtnTile_tbl),
    ptn("212", WipeSubPtnTile_tbl), ptn("213", WipeSubPtnTile_tbl),
    ptn("220", WipeSubPtn220_tbl),  ptn("221", WipeSubPtn220_tbl),  ptn("222", WipeSubPtn220_tbl),
    ptn("223", WipeSubPtn220_tbl),  ptn("224", WipeSubPtnTile_tbl), ptn("225", WipeSubPtnTile_tbl),
    ptn("226", WipeSubPtnTile_tbl), ptn("227", WipeSubPtnTile_tbl), ptn("228", WipeSubPtnTile_tbl),
    ptn("229", WipeSubPtnTile_tbl), ptn("230", WipeSubPtnTile_tbl), ptn("231", WipeSubPtnTile_tbl),
    ptn("232", WipeSubPtnTile_tbl), ptn("233", WipeSubPtnTile_tbl), ptn("234", WipeSubPtnTile_tbl),
    ptn("235", WipeSubPtnTile_tbl), ptn("236", WipeSubPtnTile_tbl), ptn("237", WipeSubPtnTile_tbl),
    ptn("238", WipeSubPtnTile_tbl), ptn("239", WipeSubPtnTile_tbl), ptn("240", WipeSubPtnTile_tbl),
    ptn("241", WipeSubPtnTile_tbl), ptn("242", WipeSubPtnTile_tbl), ptn("243", WipeSubPtnTile_tbl),
    ptn("244", WipeSubPtnTile_tbl), ptn("245", WipeSubPtnTile_tbl), ptn("246", WipeSubPtnTile_tbl),
    ptn("247", WipeSubPtnTile_tbl),
    ptn("250", WipeSubPtnTile_tbl), ptn("251", WipeSubPtnTile_tbl), ptn("252", WipeSubPtnTile_tbl),
    ptn("253", WipeSubPtnTile_tbl), ptn("254", WipeSubPtnTile_tbl), ptn("255", WipeSubPtnTile_tbl),
    ptn("256", WipeSubPtnTile_tbl), ptn("257", WipeSubPtnTile_tbl),
    ptn("260", WipeSubPtnTile_tbl), ptn("261", WipeSubPtnTile_tbl), ptn("262", WipeSubPtnTile_tbl),
    ptn("263", WipeSubPtnTile_tbl), ptn("264", WipeSubPtnTile_tbl), ptn("265", WipeSubPtnTile_tbl),
    ptn("266", WipeSubPtnTile_tbl), ptn("267", WipeSubPtnTile_tbl), ptn("268", WipeSubPtnTile_tbl),
    ptn("269", WipeSubPtnTile_tbl),
    ptn("273", WipeSubPtn273_tbl),  ptn("274", WipePtn274_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V05H01_tbl[] = {
    leaf("Pattern", 0, 0x1B, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, ME1V05H01C11_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H03_tbl[] = {
    leaf("Pattern", 0, 0x1B, 0x80, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, ME1V05H03C11_tbl),
    KTR_ROW_END,
};

// ---- Pattern Mix -------------------------------------------------------

static const CmdString_t ME1V05H02C1201_tbl[] = {
    wipe_abs("Mix Ratio", 0x23, 0x05, 3),
    wipe_abs("Start", 0x23, 0x24, 38),
    wipe_abs("End", 0x23, 0x25, 38),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H02C12_tbl[] = {
    wipe_node("Mix", ME1V05H02C1201_tbl),
    wipe_node("+ Nam", ME1V05H02C1201_tbl),
    wipe_node("- Nam", ME1V05H02C1201_tbl),
    wipe_node("Morphing", ME1V05H02C1201_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H02C13_tbl[] = {
    wipe_abs("Mix Ratio", 0x23, 0x41, 3),
    wipe_abs("H Size", 0x23, 0x19, 3),
    wipe_abs("V Size", 0x23, 0x1A, 3),
    wipe_abs("Flash Rate", 0x23, 0x1B, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H02_tbl[] = {
    byte_to("Pattern Mix", 0x1B, 0x05, ME1V05H02C12_tbl),
    leaf("Dust Mix", 0, 0x1B, 0x00, ktr_enc_dustmix, ktr_dec_byte_std, -1, ME1V05H02C13_tbl),
    wipe_byte("Main/Sub Link", 0x1B, 0x45),
    KTR_ROW_END,
};

// ---- Edge/Direction ----------------------------------------------------

static const CmdString_t ME1V05H04C11_tbl[] = {wipe_abs("Pattern Limit", 0x25, 0x04, 3), KTR_ROW_END};
static const CmdString_t ME1V05H04C12_tbl[] = {
    wipe_abs("Split No.", 0x23, 0x26, 127),
    wipe_abs("Spacing", 0x23, 0x40, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C13_tbl[] = {
    leaf("Normal", arg1(2), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    leaf("Reverse", arg1(4), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    leaf("Normal/Reverse", arg1(1), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C1501_tbl[] = {rate(arg1(2)), KTR_ROW_END};
static const CmdString_t ME1V05H04C15_tbl[] = {wipe_node("Independ", ME1V05H04C1501_tbl), KTR_ROW_END};
static const CmdString_t ME1V05H04C2101_tbl[] = {wipe_abs("Width", 0x23, 0x06, 3), KTR_ROW_END};
static const CmdString_t ME1V05H04C2102_tbl[] = {wipe_abs("Soft", 0x23, 0x07, 3), KTR_ROW_END};
static const CmdString_t ME1V05H04C2103_tbl[] = {
    wipe_abs("Width", 0x23, 0x06, 3),
    wipe_abs("Inner Soft", 0x23, 0x1C, 3),
    wipe_abs("Outer Soft", 0x23, 0x1D, 3),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C21_tbl[] = {
    wipe_node("Border", ME1V05H04C2101_tbl),
    wipe_node("Soft", ME1V05H04C2102_tbl),
    wipe_node("Soft Border", ME1V05H04C2103_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C3101_tbl[] = {
    wipe_short("Luminance", 0x37, 0x80, 76),
    wipe_short("Saturation", 0x37, 0x81, 76),
    wipe_short("Hue", 0x37, 0x82, 81),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C31_tbl[] = {wipe_node("Matte", ME1V05H04C3101_tbl), KTR_ROW_END};

// The edge matte (cmd1 0x37).
static const CmdString_t EdgeMatteFlat_tbl[] = {
    wipe_short("Luminance", 0x37, 0x80, 76),
    wipe_short("Saturation", 0x37, 0x81, 76),
    wipe_short("Hue", 0x37, 0x82, 81),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteMix_tbl[] = {
    wipe_short("Size", 0x37, 0x91, 3),
    wipe_short("Soft", 0x37, 0xA7, 3),
    leaf("Pattern", 0, 0x37, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteKind_tbl[] = {
    wipe_node("Flat Color", EdgeMatteFlat_tbl),
    wipe_node("Mix Color", EdgeMatteMix_tbl),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteColor1_tbl[] = {
    wipe_short("Luminance", 0x37, 0x80, 76),
    wipe_short("Saturation", 0x37, 0x81, 76),
    wipe_short("Hue", 0x37, 0x82, 81),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteColor2_tbl[] = {
    wipe_short("Luminance", 0x37, 0x83, 76),
    wipe_short("Saturation", 0x37, 0x84, 76),
    wipe_short("Hue", 0x37, 0x85, 81),
    KTR_ROW_END,
};
static const CmdString_t EdgeMattePosition_tbl[] = {
    leaf("H Position", arg1(0), 0x37, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    leaf("V Position", arg1(1), 0x37, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteMulti_tbl[] = {
    wipe_short("H Multi", 0x37, 0xB4, 128),
    wipe_short("V Multi", 0x37, 0xB5, 128),
    wipe_byte("Invert Type", 0x37, 0x06),
    KTR_ROW_END,
};
static const CmdString_t EdgeMatteAspect_tbl[] = {wipe_short("Aspect", 0x37, 0xA0, 18), KTR_ROW_END};
static const CmdString_t EdgeMatteAngle_tbl[] = {wipe_short("Angle", 0x37, 0xB3, 18), KTR_ROW_END};
static const CmdString_t EdgeMatteSpeed_tbl[] = {wipe_short("Speed", 0x37, 0xB1, 18), KTR_ROW_END};
static const CmdString_t EdgeMatteRotation_tbl[] = {
    wipe_node("Angle", EdgeMatteAngle_tbl),
    wipe_node("Speed", EdgeMatteSpeed_tbl),
    KTR_ROW_END,
};
static const CmdString_t EdgeMattePtnSize_tbl[] = {
    wipe_short("Size", 0x37, 0x91, 3),
    wipe_short("Soft", 0x37, 0xA7, 3),
    KTR_ROW_END,
};
// The numbered pattern rows only name the pattern; all lead to the same items.
static const CmdString_t EdgeMattePtnNumber_tbl[] = {
    ptn("1", EdgeMattePtnSize_tbl),  ptn("2", EdgeMattePtnSize_tbl),  ptn("3", EdgeMattePtnSize_tbl),
    ptn("4", EdgeMattePtnSize_tbl),  ptn("5", EdgeMattePtnSize_tbl),  ptn("6", EdgeMattePtnSize_tbl),
    ptn("7", EdgeMattePtnSize_tbl),  ptn("8", EdgeMattePtnSize_tbl),  ptn("9", EdgeMattePtnSize_tbl),
    ptn("10", EdgeMattePtnSize_tbl), ptn("11", EdgeMattePtnSize_tbl), ptn("12", EdgeMattePtnSize_tbl),
    ptn("13", EdgeMattePtnSize_tbl), ptn("14", EdgeMattePtnSize_tbl), ptn("15", EdgeMattePtnSize_tbl),
    ptn("16", EdgeMattePtnSize_tbl), ptn("17", EdgeMattePtnSize_tbl), ptn("18", EdgeMattePtnSize_tbl),
    ptn("19", EdgeMattePtnSize_tbl), ptn("20", EdgeMattePtnSize_tbl), ptn("21", EdgeMattePtnSize_tbl),
    ptn("22", EdgeMattePtnSize_tbl), ptn("23", EdgeMattePtnSize_tbl), ptn("24", EdgeMattePtnSize_tbl),
    KTR_ROW_END,
};
static const CmdString_t EdgeMattePtnSelect_tbl[] = {
    leaf("Pattern", 0, 0x37, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, EdgeMattePtnNumber_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H04C33_tbl[] = {
    byte_to("Edge Matte", 0x37, 0x08, EdgeMatteKind_tbl),
    wipe_byte("Color Invert", 0x37, 0x04),
    wipe_node("Color 1", EdgeMatteColor1_tbl),
    wipe_node("Color 2", EdgeMatteColor2_tbl),
    byte_to("Position", 0x37, 0x15, EdgeMattePosition_tbl),
    leaf("Multi", 0, 0x37, 0x00, ktr_enc_washmulti, ktr_dec_byte_std, -1, EdgeMatteMulti_tbl),
    byte_to("Aspect", 0x37, 0x17, EdgeMatteAspect_tbl),
    byte_to("Rotation", 0x37, 0x03, EdgeMatteRotation_tbl),
    wipe_byte("Mix Pattern", 0x37, 0x0C),
    wipe_node("Mix Ptn Select", EdgeMattePtnSelect_tbl),
    KTR_ROW_END,
};

static const CmdString_t ME1V05H04_tbl[] = {
    leaf("Direction", 0, 0x1B, 0x04, ktr_enc_direction, ktr_dec_direction, -1, ME1V05H04C13_tbl),
    leaf("Normal/Reverse", 0, 0x1B, 0x04, ktr_enc_normalreverse, ktr_dec_normalreverse),
    leaf("Pattern Limit", 0, 0x15, 0x00, ktr_enc_patternlimit, ktr_dec_byte_std, -1, ME1V05H04C11_tbl),
    byte_to("Split", 0x1B, 0x1B, ME1V05H04C12_tbl),
    byte_to("Pattern Limit Release", 0x1E, 0x02, ME1V05H04C15_tbl),
    leaf("Edge", 0, 0x1B, 0x00, ktr_enc_wipeedge, ktr_dec_wipeedge, -1, ME1V05H04C21_tbl),
    byte_to("Edge Fill", 0x1B, 0x49, ME1V05H04C31_tbl),
    wipe_node("Matte Adjust", ME1V05H04C33_tbl),
    KTR_ROW_END,
};

// ---- Main Modify and Sub Modify ----------------------------------------

// The items of one modify table: main (cmd2 as listed) or sub (bit 7 set).
#define WIPE_MODIFY_TABLES(P, S)                                                                                    \
    static const CmdString_t P##Position2_tbl[] = {                                                                 \
        leaf("H Position", arg1(0), 0x23, 0x21 | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_h, 22),      \
        leaf("V Position", arg1(1), 0x23, 0x21 | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_v, 22),      \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Position_tbl[] = {                                                                  \
        byte_to("Position", 0x1B, 0x15 | S, P##Position2_tbl),                                                     \
        leaf("Center", 0, 0x23, 0x21 | S, ktr_enc_wipecenter, nullptr),                                             \
        wipe_byte("Auto Center", 0x1B, 0x16 | S),                                                                   \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##RotAngle_tbl[] = {wipe_abs("Angle", 0x23, 0x0B | S, 18), KTR_ROW_END};             \
    static const CmdString_t P##RotSpeed_tbl[] = {wipe_abs("Speed", 0x23, 0x09 | S, 18), KTR_ROW_END};             \
    static const CmdString_t P##RotMagnitude_tbl[] = {                                                              \
        wipe_abs("Angle", 0x23, 0x0B | S, 18),                                                                      \
        wipe_abs("Magnitude", 0x23, 0x0A | S, 22),                                                                  \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Rotation_tbl[] = {                                                                  \
        wipe_node("Angle", P##RotAngle_tbl),                                                                        \
        wipe_node("Speed", P##RotSpeed_tbl),                                                                        \
        wipe_node("Magnitude", P##RotMagnitude_tbl),                                                                \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Aspect_tbl[] = {wipe_abs("Aspect", 0x23, 0x00 | S, 18), KTR_ROW_END};              \
    static const CmdString_t P##MultiAdjustPos_tbl[] = {                                                            \
        leaf("H Position", arg1(0), 0x23, 0x2D | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_h, 22),      \
        leaf("V Position", arg1(1), 0x23, 0x2D | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_v, 22),      \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##MultiAdjust_tbl[] = {                                                               \
        wipe_byte("H Invert", 0x1B, 0x31 | S),                                                                      \
        wipe_byte("V Invert", 0x1B, 0x32 | S),                                                                      \
        wipe_byte("Non-Mask", 0x1B, 0x33 | S),                                                                      \
        byte_to("Position", 0x1B, 0x34 | S, P##MultiAdjustPos_tbl),                                                \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##PairingAxis_tbl[] = {                                                               \
        wipe_abs("Width", 0x23, 0x1E | S, 129),                                                                     \
        wipe_abs("H Offset", 0x23, 0x2A | S, 18),                                                                   \
        wipe_abs("V Offset", 0x23, 0x2B | S, 18),                                                                   \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Pairing_tbl[] = {                                                                   \
        wipe_node("H", P##PairingAxis_tbl),                                                                         \
        wipe_node("V", P##PairingAxis_tbl),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModH_tbl[] = {                                                                      \
        wipe_abs("Amplitude", 0x23, 0x01 | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x02 | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x12 | S, 18),                                                                      \
        wipe_byte("Shape", 0x1B, 0x28 | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModV_tbl[] = {                                                                      \
        wipe_abs("Amplitude", 0x23, 0x03 | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x04 | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x13 | S, 18),                                                                      \
        wipe_byte("Shape", 0x1B, 0x29 | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModFringe_tbl[] = {                                                                 \
        wipe_abs("Amplitude", 0x23, 0x0E | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x0F | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x14 | S, 18),                                                                      \
        wipe_byte("Shape", 0x1B, 0x2A | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Modulation_tbl[] = {                                                                \
        byte_to("H", 0x1B, 0x10 | S, P##ModH_tbl),                                                                 \
        byte_to("V", 0x1B, 0x11 | S, P##ModV_tbl),                                                                 \
        byte_to("Fringe", 0x1B, 0x1C | S, P##ModFringe_tbl),                                                       \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Spring_tbl[] = {wipe_abs("Gain", 0x23, 0x10 | S, 18), KTR_ROW_END};                \
    static const CmdString_t P##Spiral_tbl[] = {                                                                    \
        wipe_abs("Magnitude", 0x23, 0x16 | S, 18),                                                                  \
        wipe_abs("Wave Speed", 0x23, 0x29 | S, 18),                                                                 \
        KTR_ROW_END,                                                                                                \
    };

WIPE_MODIFY_TABLES(Main, 0x00)
WIPE_MODIFY_TABLES(Sub, 0x80)
#undef WIPE_MODIFY_TABLES

static const CmdString_t MainMulti_tbl[] = {
    wipe_abs("H Multi", 0x23, 0x0C, 128),
    wipe_abs("V Multi", 0x23, 0x0D, 128),
    wipe_abs("Shift", 0x23, 0x2C, 18),
    wipe_byte("Invert Type", 0x1B, 0x06),
    KTR_ROW_END,
};
// The sub pattern's Multi has no Invert Type.
static const CmdString_t SubMulti_tbl[] = {
    wipe_abs("H Multi", 0x23, 0x8C, 128),
    wipe_abs("V Multi", 0x23, 0x8D, 128),
    wipe_abs("Shift", 0x23, 0xAC, 18),
    KTR_ROW_END,
};

static const CmdString_t ME1V05H05_tbl[] = {
    wipe_node("Position", MainPosition_tbl),
    byte_to("Rotation", 0x1B, 0x03, MainRotation_tbl),
    byte_to("Aspect", 0x1B, 0x17, MainAspect_tbl),
    leaf("Multi", 0, 0x1B, 0x00, ktr_enc_mainmod_multi, ktr_dec_byte_std, -1, MainMulti_tbl),
    wipe_node("Multi Adjust", MainMultiAdjust_tbl),
    leaf("Pairing", 0, 0x1B, 0x00, ktr_enc_mainmod_pairing, ktr_dec_pairing, -1, MainPairing_tbl),
    wipe_node("Modulation", MainModulation_tbl),
    byte_to("Spring", 0x1B, 0x1F, MainSpring_tbl),
    byte_to("Spiral", 0x1B, 0x20, MainSpiral_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V05H06_tbl[] = {
    wipe_node("Position", SubPosition_tbl),
    byte_to("Rotation", 0x1B, 0x83, SubRotation_tbl),
    byte_to("Aspect", 0x1B, 0x97, SubAspect_tbl),
    leaf("Multi", 0, 0x1B, 0x80, ktr_enc_submod_multi, ktr_dec_byte_std, -1, SubMulti_tbl),
    wipe_node("Multi Adjust", SubMultiAdjust_tbl),
    leaf("Pairing", 0, 0x1B, 0x80, ktr_enc_submod_pairing, ktr_dec_pairing, -1, SubPairing_tbl),
    wipe_node("Modulation", SubModulation_tbl),
    byte_to("Spring", 0x1B, 0x9F, SubSpring_tbl),
    byte_to("Spiral", 0x1B, 0xA0, SubSpiral_tbl),
    KTR_ROW_END,
};

const CmdString_t ME1V05_tbl[] = {
    wipe_node("Main Pattern", ME1V05H01_tbl),
    wipe_node("Pattern Mix", ME1V05H02_tbl),
    wipe_node("Sub Pattern", ME1V05H03_tbl),
    wipe_node("Edge/Direction", ME1V05H04_tbl),
    wipe_node("Main Modify", ME1V05H05_tbl),
    wipe_node("Sub Modify", ME1V05H06_tbl),
    KTR_ROW_END,
};

// ---- VQE Wipe ----------------------------------------------------------

static const CmdString_t VqePatternSelect_tbl[] = {
    leaf("Pattern", 0, 0x1C, 0x00, ktr_enc_vqewipe_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};

// Parameters of the pattern numbers.
static const CmdString_t VqePtn2801_tbl[] = {
    param("0", 0, 0), param("1", 1, 0), param("2", 2, 3), param("3", 3, 18), param("4", 4, 18),
    KTR_ROW_END,
};
// Patterns 2851-2854 have one parameter, named "4", sent with index 0.
static const CmdString_t VqePtn2851_tbl[] = {param("4", 0, 18), KTR_ROW_END};
static const CmdString_t VqePtn2861_tbl[] = {
    param("0", 0, 18), param("1", 1, 18), param("2", 2, 18), param("4", 4, 18),
    KTR_ROW_END,
};
static const CmdString_t VqePtn3601_tbl[] = {
    param("0", 0, 0),  param("1", 1, 0),  param("2", 2, 3), param("3", 3, 18), param("4", 4, 18),
    param("5", 5, 0),  param("6", 6, 0),  param("8", 8, 18), param("9", 9, 18),
    KTR_ROW_END,
};
const CmdString_t ME1V06H02C01_tbl[] = {
    ptn("2801", VqePtn2801_tbl), ptn("2802", VqePtn2801_tbl), ptn("2803", VqePtn2801_tbl),
    ptn("2804", VqePtn2801_tbl), ptn("2811", VqePtn2801_tbl), ptn("2812", VqePtn2801_tbl),
    ptn("2813", VqePtn2801_tbl), ptn("2814", VqePtn2801_tbl), ptn("2851", VqePtn2851_tbl),
    ptn("2852", VqePtn2851_tbl), ptn("2853", VqePtn2851_tbl), ptn("2854", VqePtn2851_tbl),
    ptn("2861", VqePtn2861_tbl), ptn("2862", VqePtn2861_tbl), ptn("2863", VqePtn2861_tbl),
    ptn("2864", VqePtn2861_tbl), ptn("3601", VqePtn3601_tbl),
    KTR_ROW_END,
};
const CmdString_t ME1V06H02_tbl[] = {
    wipe_node("1", ME1V06H02C01_tbl, arg1(0)),
    wipe_node("2", ME1V06H02C01_tbl, arg1(1)),
    wipe_node("3", ME1V06H02C01_tbl, arg1(2)),
    wipe_node("4", ME1V06H02C01_tbl, arg1(3)),
    KTR_ROW_END,
};

static const CmdString_t ME1V06H04C03_tbl[] = {
    leaf("Normal", arg1(0), 0x1C, 0x01, ktr_enc_vqewipe_direction_phase2, ktr_dec_vqewipe_direction_phase2),
    leaf("Reverse", arg1(1), 0x1C, 0x01, ktr_enc_vqewipe_direction_phase2, ktr_dec_vqewipe_direction_phase2),
    leaf("Normal/Reverse", arg1(1), 0x1C, 0x02, ktr_enc_vqewipe_dirmode_phase2, ktr_dec_vqewipe_dirmode_phase2),
    KTR_ROW_END,
};
// The pattern limit of the effects-processor wipe and its rate (the
// bank's common transition: keyid 0).
static const CmdString_t ME1V06H04C11_tbl[] = {
    wipe_abs("Pattern Limit", 0x25, 0x20, 3),
    leaf("Trans Rate", key(0), 0x18, 0x00, ktr_enc_transitionrate, ktr_dec_transitionrate, 0),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H04C1501_tbl[] = {rate(arg1(2)), KTR_ROW_END};
static const CmdString_t ME1V06H04C15_tbl[] = {wipe_node("Independ", ME1V06H04C1501_tbl, key(0)), KTR_ROW_END};
static const CmdString_t ME1V06H04_tbl[] = {
    leaf("Direction", 0, 0x1C, 0x01, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, ME1V06H04C03_tbl),
    leaf("Normal/Reverse", 0, 0x1C, 0x02, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std),
    wipe_node("Edge", ME1V06H04C01_tbl),
    leaf("Pattern Limit", 0, 0x15, 0x00, ktr_enc_patternlimit, ktr_dec_byte_std, -1, ME1V06H04C11_tbl),
    byte_to("Pattern Limit Release", 0x1E, 0x02, ME1V06H04C15_tbl),
    KTR_ROW_END,
};

static const CmdString_t VqePositionH_tbl[] = {
    ch_short("1", 0, 0x06, 22), ch_short("2", 1, 0x06, 22), ch_short("3", 2, 0x06, 22), ch_short("4", 3, 0x06, 22),
    KTR_ROW_END,
};
static const CmdString_t VqePositionV_tbl[] = {
    ch_short("1", 0, 0x07, 22), ch_short("2", 1, 0x07, 22), ch_short("3", 2, 0x07, 22), ch_short("4", 3, 0x07, 22),
    KTR_ROW_END,
};
static const CmdString_t VqePosition_tbl[] = {
    ch_byte("1", 0, 0x02),
    ch_byte("2", 1, 0x02),
    ch_byte("3", 2, 0x02),
    ch_byte("4", 3, 0x02),
    wipe_node("H", VqePositionH_tbl),
    wipe_node("V", VqePositionV_tbl),
    KTR_ROW_END,
};
static const CmdString_t VqeCenter_tbl[] = {
    leaf("1", arg1(0), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    leaf("2", arg1(1), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    leaf("3", arg1(2), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    leaf("4", arg1(3), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    KTR_ROW_END,
};
static const CmdString_t VqePositionBranch_tbl[] = {
    wipe_node("Position", VqePosition_tbl),
    wipe_node("Center", VqeCenter_tbl),
    KTR_ROW_END,
};
static const CmdString_t VqeSizeValue_tbl[] = {
    ch_short("1", 0, 0x08, 6), ch_short("2", 1, 0x08, 6), ch_short("3", 2, 0x08, 6), ch_short("4", 3, 0x08, 6),
    KTR_ROW_END,
};
static const CmdString_t VqeSize_tbl[] = {
    ch_byte("1", 0, 0x03),
    ch_byte("2", 1, 0x03),
    ch_byte("3", 2, 0x03),
    ch_byte("4", 3, 0x03),
    wipe_node("Size", VqeSizeValue_tbl),
    KTR_ROW_END,
};
static const CmdString_t ME1V06H05_tbl[] = {
    wipe_node("Position", VqePositionBranch_tbl),
    wipe_node("Size", VqeSize_tbl),
    wipe_node("Crop Mode", ME1V06H05C03_tbl),
    wipe_node("Remove From Begin", ME1V06H05C04_tbl),
    ktr_row_value("Lighting"),
    ktr_row_value("Shadow"),
    KTR_ROW_END,
};

const CmdString_t ME1V06_tbl[] = {
    wipe_node("Pattern Select", VqePatternSelect_tbl),
    wipe_node("PatternModifier", ME1V06H02_tbl),
    wipe_node("Edge/Direction", ME1V06H04_tbl),
    wipe_node("Modify", ME1V06H05_tbl),
    KTR_ROW_END,
};
