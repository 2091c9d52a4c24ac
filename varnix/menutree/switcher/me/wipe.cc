// The bank's "Wipe" (the switcher's own wipe generator) and "VQE Wipe"
// (the effects-processor wipe the bank runs as a transition) branches.
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/me_tables.h"
#include "varnix/menutree/switcher/me/trans_leaves.h"
#include "varnix/menutree/switcher/me/wipe_leaves.h"
#include "varnix/menutree/switcher/me/wipe_tables.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// Tags a row with a number under CD_NUMARG1. Rows that share cmd1, cmd2 and an encoder are told
// apart by it: the edge matte's H Position and V Position both use 0x37/0x86, with arg1(0) for H
// and arg1(1) for V.
constexpr uint32_t arg1(uint32_t n) { return commondata(CD_NUMARG1, n); }
// Used through param() alone. It keeps a modifier's index under a different kind from the arg1
// number that the enclosing row "1" to "4" of ME1V06H02_tbl carries, so the two numbers on one
// path stay distinct.
constexpr uint32_t arg2(uint32_t n) { return commondata(CD_NUMARG2, n); }
// Used with id 0, and in the VQE Wipe branch alone: on its Trans Rate leaf and on its Independ
// node.
constexpr uint32_t key(uint32_t n) { return commondata(CD_KEYID, n); }




// Per-channel effects-processor wipe items of the bank.
constexpr CmdString_t ch_byte(const char *name, uint32_t n, uint16_t cmd2)
{
    // The channel is zero-based while the row names count from 1, so row "1" must pass n = 0 and
    // row "4" n = 3. cmd1 is fixed at 0x1D; the caller's cmd2 picks the item, 0x02 under Position
    // and 0x03 under Size. No scv is passed, so the default of ktr_row_leaf holds.
    return ktr_row_leaf(name, arg1(n), 0x1D, cmd2, ktr_enc_vqewipe_ch_byte_std, ktr_dec_byte_std);
}
// The short-valued partner of ch_byte, with the same zero-based channel. Its commands go out under
// cmd1 0x24 instead of 0x1D, so equal cmd2 values in the two helpers would not mean the same item.
constexpr CmdString_t ch_short(const char *name, uint32_t n, uint16_t cmd2, int16_t scv)
{
    // Example: ch_short("3", 2, 0x06, 22) gives a row named "3" with arg1(2), command 0x24/0x06
    // and scv 22.
    return ktr_row_leaf(name, arg1(n), 0x24, cmd2, ktr_enc_vqewipe_ch_short_std, ktr_dec_short_std, scv);
}

// A pattern-modifier parameter: its name is its index (num_arg2).
constexpr CmdString_t param(const char *name, uint32_t index, int16_t scv)
{
    // Each parameter goes out as 0x57/0x00, so the index in arg2 is the one thing in the row that
    // says which parameter is meant. The name is display text and has no effect on the index; the
    // two are passed separately because they can differ, as in VqePtn2851_tbl.
    return ktr_row_leaf(name, arg2(index), 0x57, 0x00, ktr_enc_vqewipe_ptnmodifier, ktr_dec_short_std, scv);
}

// Shared by the Pattern Limit Release branches of both wipes. Both callers pass arg1(2) and leave
// cmd2 at its default of 0x00, so they build identical leaves, and a change here alters both
// menus.
constexpr CmdString_t rate(uint32_t cd, uint16_t cmd2 = 0x00)
{
    // The closing 0 is the scv, given explicitly here as it is on the VQE branch's Trans Rate
    // leaf, which uses the same command 0x18/0x00 and the same encoder and decoder.
    return ktr_row_leaf("Transition Rate", cd, 0x18, cmd2, ktr_enc_transitionrate, ktr_dec_transitionrate, 0);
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
// Serves patterns 220 to 223, which all have the same three items. These four lie inside the 200
// to 269 range whose other listed patterns use the tile table, so take care when changing the
// numbered lists in bulk.
static const CmdString_t WipePtn220_tbl[] = {
    wipe_abs("Start", 0x23, 0x3B, 18),
    wipe_abs("Row No.", 0x23, 0x3C, 131),
    wipe_abs("Phase", 0x23, 0x3D, 18),
    KTR_ROW_END,
};
// Used by pattern 273 alone. Its H Size and V Size are 0x38 and 0x39, not the 0x19 and 0x1A of
// pattern 274, although the row names are the same.
static const CmdString_t WipePtn273_tbl[] = {
    wipe_abs("H Size", 0x23, 0x38, 3),
    wipe_abs("V Size", 0x23, 0x39, 3),
    wipe_abs("Volatility", 0x23, 0x3A, 3),
    KTR_ROW_END,
};
// Both the main and the sub list point at this table, so its cmd2 values stay without bit 7 in
// either place. Dust Mix lists the same three commands again, so a size or flash rate set there
// addresses the same item as one set here.
static const CmdString_t WipePtn274_tbl[] = {
    wipe_abs("H Size", 0x23, 0x19, 3),
    wipe_abs("V Size", 0x23, 0x1A, 3),
    wipe_abs("Flash Rate", 0x23, 0x1B, 3),
    KTR_ROW_END,
};
// The most widely shared table of the main list: 200 to 203, 206 to 213, 224 to 247, 250 to 257
// and 260 to 269 all lead here. An item added here appears under all 54 of those patterns.
static const CmdString_t WipePtnTile_tbl[] = {
    wipe_abs("H Tile No.", 0x23, 0x36, 133),
    wipe_abs("V Tile No.", 0x23, 0x37, 132),
    KTR_ROW_END,
};
// Each cmd2 is the main value with 0x80 added: No. goes from 0x17 to 0x97 and Star Rate from 0x18
// to 0x98. The names and scv numbers are the same as in WipePtn49_tbl and have to be changed in
// both.
static const CmdString_t WipeSubPtn49_tbl[] = {
    wipe_abs("No.", 0x23, 0x97, 134),
    wipe_abs("Star Rate", 0x23, 0x98, 18),
    KTR_ROW_END,
};
// The sub side of WipePtn220_tbl: 0x3B, 0x3C and 0x3D become 0xBB, 0xBC and 0xBD.
static const CmdString_t WipeSubPtn220_tbl[] = {
    wipe_abs("Start", 0x23, 0xBB, 18),
    wipe_abs("Row No.", 0x23, 0xBC, 131),
    wipe_abs("Phase", 0x23, 0xBD, 18),
    KTR_ROW_END,
};
// The sub side of WipePtn273_tbl: 0x38, 0x39 and 0x3A become 0xB8, 0xB9 and 0xBA.
static const CmdString_t WipeSubPtn273_tbl[] = {
    wipe_abs("H Size", 0x23, 0xB8, 3),
    wipe_abs("V Size", 0x23, 0xB9, 3),
    wipe_abs("Volatility", 0x23, 0xBA, 3),
    KTR_ROW_END,
};
// The sub side of WipePtnTile_tbl: 0x36 becomes 0xB6 and 0x37 becomes 0xB7. The tile counts of the
// two patterns are therefore separate items.
static const CmdString_t WipeSubPtnTile_tbl[] = {
    wipe_abs("H Tile No.", 0x23, 0xB6, 133),
    wipe_abs("V Tile No.", 0x23, 0xB7, 132),
    KTR_ROW_END,
};

// Lists the patterns that have modifiers, keyed by the row name. The nodes carry commondata 0 and
// no command, so the number is not passed on to the items below: H Tile No. is the same 0x23/0x36
// under 200 as under 269. Numbers without a modifier table, such as 204, 214 or 248, have no row.
// The table is not marked static, so an earlier extern declaration gives it external linkage;
// adding static would clash with such a declaration.
const CmdString_t ME1V05H01C11_tbl[] = {
    ktr_row_node("49", 0, WipePtn49_tbl),
    ktr_row_node("200", 0, WipePtnTile_tbl),  ktr_row_node("201", 0, WipePtnTile_tbl),  ktr_row_node("202", 0,
        WipePtnTile_tbl),
    ktr_row_node("203", 0, WipePtnTile_tbl),
    ktr_row_node("206", 0, WipePtnTile_tbl),  ktr_row_node("207", 0, WipePtnTile_tbl),  ktr_row_node("208", 0,
        WipePtnTile_tbl),
    ktr_row_node("209", 0, WipePtnTile_tbl),  ktr_row_node("210", 0, WipePtnTile_tbl),  ktr_row_node("211", 0,
        WipePtnTile_tbl),
    ktr_row_node("212", 0, WipePtnTile_tbl),  ktr_row_node("213", 0, WipePtnTile_tbl),
    ktr_row_node("220", 0, WipePtn220_tbl),   ktr_row_node("221", 0, WipePtn220_tbl),   ktr_row_node("222", 0,
        WipePtn220_tbl),
    ktr_row_node("223", 0, WipePtn220_tbl),   ktr_row_node("224", 0, WipePtnTile_tbl),  ktr_row_node("225", 0,
        WipePtnTile_tbl),
    ktr_row_node("226", 0, WipePtnTile_tbl),  ktr_row_node("227", 0, WipePtnTile_tbl),  ktr_row_node("228", 0,
        WipePtnTile_tbl),
    ktr_row_node("229", 0, WipePtnTile_tbl),  ktr_row_node("230", 0, WipePtnTile_tbl),  ktr_row_node("231", 0,
        WipePtnTile_tbl),
    ktr_row_node("232", 0, WipePtnTile_tbl),  ktr_row_node("233", 0, WipePtnTile_tbl),  ktr_row_node("234", 0,
        WipePtnTile_tbl),
    ktr_row_node("235", 0, WipePtnTile_tbl),  ktr_row_node("236", 0, WipePtnTile_tbl),  ktr_row_node("237", 0,
        WipePtnTile_tbl),
    ktr_row_node("238", 0, WipePtnTile_tbl),  ktr_row_node("239", 0, WipePtnTile_tbl),  ktr_row_node("240", 0,
        WipePtnTile_tbl),
    ktr_row_node("241", 0, WipePtnTile_tbl),  ktr_row_node("242", 0, WipePtnTile_tbl),  ktr_row_node("243", 0,
        WipePtnTile_tbl),
    ktr_row_node("244", 0, WipePtnTile_tbl),  ktr_row_node("245", 0, WipePtnTile_tbl),  ktr_row_node("246", 0,
        WipePtnTile_tbl),
    ktr_row_node("247", 0, WipePtnTile_tbl),
    ktr_row_node("250", 0, WipePtnTile_tbl),  ktr_row_node("251", 0, WipePtnTile_tbl),  ktr_row_node("252", 0,
        WipePtnTile_tbl),
    ktr_row_node("253", 0, WipePtnTile_tbl),  ktr_row_node("254", 0, WipePtnTile_tbl),  ktr_row_node("255", 0,
        WipePtnTile_tbl),
    ktr_row_node("256", 0, WipePtnTile_tbl),  ktr_row_node("257", 0, WipePtnTile_tbl),
    ktr_row_node("260", 0, WipePtnTile_tbl),  ktr_row_node("261", 0, WipePtnTile_tbl),  ktr_row_node("262", 0,
        WipePtnTile_tbl),
    ktr_row_node("263", 0, WipePtnTile_tbl),  ktr_row_node("264", 0, WipePtnTile_tbl),  ktr_row_node("265", 0,
        WipePtnTile_tbl),
    ktr_row_node("266", 0, WipePtnTile_tbl),  ktr_row_node("267", 0, WipePtnTile_tbl),  ktr_row_node("268", 0,
        WipePtnTile_tbl),
    ktr_row_node("269", 0, WipePtnTile_tbl),
    ktr_row_node("273", 0, WipePtn273_tbl),   ktr_row_node("274", 0, WipePtn274_tbl),
    KTR_ROW_END,
};

// Holds the same pattern numbers in the same order as ME1V05H01C11_tbl, with the sub tables in
// place of the main ones. Pattern 274 is the exception and points at the main table. A number
// added to or removed from one list needs the same change in the other if main and sub are to
// offer the same patterns.
const CmdString_t ME1V05H03C11_tbl[] = {
    ktr_row_node("49", 0, WipeSubPtn49_tbl),
    ktr_row_node("200", 0, WipeSubPtnTile_tbl), ktr_row_node("201", 0, WipeSubPtnTile_tbl), ktr_row_node("202", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("203", 0, WipeSubPtnTile_tbl),
    ktr_row_node("206", 0, WipeSubPtnTile_tbl), ktr_row_node("207", 0, WipeSubPtnTile_tbl), ktr_row_node("208", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("209", 0, WipeSubPtnTile_tbl), ktr_row_node("210", 0, WipeSubPtnTile_tbl), ktr_row_node("211", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("212", 0, WipeSubPtnTile_tbl), ktr_row_node("213", 0, WipeSubPtnTile_tbl),
    ktr_row_node("220", 0, WipeSubPtn220_tbl),  ktr_row_node("221", 0, WipeSubPtn220_tbl),  ktr_row_node("222", 0,
        WipeSubPtn220_tbl),
    ktr_row_node("223", 0, WipeSubPtn220_tbl),  ktr_row_node("224", 0, WipeSubPtnTile_tbl), ktr_row_node("225", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("226", 0, WipeSubPtnTile_tbl), ktr_row_node("227", 0, WipeSubPtnTile_tbl), ktr_row_node("228", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("229", 0, WipeSubPtnTile_tbl), ktr_row_node("230", 0, WipeSubPtnTile_tbl), ktr_row_node("231", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("232", 0, WipeSubPtnTile_tbl), ktr_row_node("233", 0, WipeSubPtnTile_tbl), ktr_row_node("234", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("235", 0, WipeSubPtnTile_tbl), ktr_row_node("236", 0, WipeSubPtnTile_tbl), ktr_row_node("237", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("238", 0, WipeSubPtnTile_tbl), ktr_row_node("239", 0, WipeSubPtnTile_tbl), ktr_row_node("240", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("241", 0, WipeSubPtnTile_tbl), ktr_row_node("242", 0, WipeSubPtnTile_tbl), ktr_row_node("243", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("244", 0, WipeSubPtnTile_tbl), ktr_row_node("245", 0, WipeSubPtnTile_tbl), ktr_row_node("246", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("247", 0, WipeSubPtnTile_tbl),
    ktr_row_node("250", 0, WipeSubPtnTile_tbl), ktr_row_node("251", 0, WipeSubPtnTile_tbl), ktr_row_node("252", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("253", 0, WipeSubPtnTile_tbl), ktr_row_node("254", 0, WipeSubPtnTile_tbl), ktr_row_node("255", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("256", 0, WipeSubPtnTile_tbl), ktr_row_node("257", 0, WipeSubPtnTile_tbl),
    ktr_row_node("260", 0, WipeSubPtnTile_tbl), ktr_row_node("261", 0, WipeSubPtnTile_tbl), ktr_row_node("262", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("263", 0, WipeSubPtnTile_tbl), ktr_row_node("264", 0, WipeSubPtnTile_tbl), ktr_row_node("265", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("266", 0, WipeSubPtnTile_tbl), ktr_row_node("267", 0, WipeSubPtnTile_tbl), ktr_row_node("268", 0,
        WipeSubPtnTile_tbl),
    ktr_row_node("269", 0, WipeSubPtnTile_tbl),
    ktr_row_node("273", 0, WipeSubPtn273_tbl),  ktr_row_node("274", 0, WipePtn274_tbl),
    KTR_ROW_END,
};

// The Pattern row has two roles: it carries the pattern number itself through the wipepattern
// encoder and decoder, and it is the parent of the numbered modifier list. The nodes in that list
// send nothing, so the pattern is chosen by this row's own value.
static const CmdString_t ME1V05H01_tbl[] = {
    ktr_row("Pattern", 0, 0x1B, 0x00, ME1V05H01C11_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_NOINIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};
// Same encoder and decoder as the main Pattern row; cmd2 0x80 instead of 0x00 is what makes it the
// sub pattern. The child list must be the sub one, or the modifiers would change the main pattern.
static const CmdString_t ME1V05H03_tbl[] = {
    ktr_row("Pattern", 0, 0x1B, 0x80, ME1V05H03C11_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_NOINIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// ---- Pattern Mix -------------------------------------------------------

static const CmdString_t ME1V05H02C1201_tbl[] = {
    wipe_abs("Mix Ratio", 0x23, 0x05, 3),
    wipe_abs("Start", 0x23, 0x24, 38),
    wipe_abs("End", 0x23, 0x25, 38),
    KTR_ROW_END,
};
// All four kinds of mix open the same table, so Mix Ratio, Start and End are one set of items
// whichever kind they are reached through. The kind itself is carried by the Pattern Mix row,
// since these nodes have no command.
static const CmdString_t ME1V05H02C12_tbl[] = {
    ktr_row_node("Mix", 0, ME1V05H02C1201_tbl),
    ktr_row_node("+ Nam", 0, ME1V05H02C1201_tbl),
    ktr_row_node("- Nam", 0, ME1V05H02C1201_tbl),
    ktr_row_node("Morphing", 0, ME1V05H02C1201_tbl),
    KTR_ROW_END,
};
// Mix Ratio has its own cmd2 0x41 here, apart from the 0x05 used by Pattern Mix. The other three
// rows repeat the commands of WipePtn274_tbl and have to stay equal to them for both paths to
// reach the same items.
static const CmdString_t ME1V05H02C13_tbl[] = {
    wipe_abs("Mix Ratio", 0x23, 0x41, 3),
    wipe_abs("H Size", 0x23, 0x19, 3),
    wipe_abs("V Size", 0x23, 0x1A, 3),
    wipe_abs("Flash Rate", 0x23, 0x1B, 3),
    KTR_ROW_END,
};
// Pattern Mix is a plain byte at 0x1B/0x05. Dust Mix uses 0x1B/0x00, the same command pair as the
// main Pattern row, so its own encoder is what sets it apart; replacing that with the standard
// byte encoder would lose the distinction. It still reads back through the standard byte decoder.
// Main/Sub Link is a plain byte without a table below it.
static const CmdString_t ME1V05H02_tbl[] = {
    ktr_row("Pattern Mix", 0, 0x1B, 0x05, ME1V05H02C12_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Dust Mix", 0, 0x1B, 0x00, ME1V05H02C13_tbl, ktr_enc_dustmix, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_byte("Main/Sub Link", 0, 0x1B, 0x45),
    KTR_ROW_END,
};

// ---- Edge/Direction ----------------------------------------------------

static const CmdString_t ME1V05H04C11_tbl[] = {wipe_abs("Pattern Limit", 0x25, 0x04, 3), KTR_ROW_END};
// The items beneath the Split row. Split itself is a byte at 0x1B/0x1B, while these two are values
// under cmd1 0x23.
static const CmdString_t ME1V05H04C12_tbl[] = {
    wipe_abs("Split No.", 0x23, 0x26, 127),
    wipe_abs("Spacing", 0x23, 0x40, 3),
    KTR_ROW_END,
};
// The three rows share one command and one encoder and decoder, so the arg1 number alone tells
// them apart: 2 for Normal, 4 for Reverse and 1 for Normal/Reverse. The numbers are not row
// positions, so rows can be reordered but not renumbered. The VQE branch numbers its directions
// differently.
static const CmdString_t ME1V05H04C13_tbl[] = {
    ktr_row_leaf("Normal", arg1(2), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    ktr_row_leaf("Reverse", arg1(4), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    ktr_row_leaf("Normal/Reverse", arg1(1), 0x1B, 0x04, ktr_enc_direction_phase2, ktr_dec_direction_phase2),
    KTR_ROW_END,
};
// Holds the rate leaf alone, with arg1(2). The VQE branch has an equal table of its own,
// ME1V06H04C1501_tbl.
static const CmdString_t ME1V05H04C1501_tbl[] = {rate(arg1(2)), KTR_ROW_END};
// Independ carries commondata 0 here, whereas the matching node of the VQE branch carries key(0).
// The two tables are therefore not interchangeable although their leaves are equal.
static const CmdString_t ME1V05H04C15_tbl[] = {ktr_row_node("Independ", 0, ME1V05H04C1501_tbl), KTR_ROW_END};
// Width for a plain border. It is the same 0x23/0x06 that Soft Border offers, so the width is one
// item seen from two places.
static const CmdString_t ME1V05H04C2101_tbl[] = {wipe_abs("Width", 0x23, 0x06, 3), KTR_ROW_END};
// The single softness of the Soft edge, at 0x07. Soft Border does not use it; it has an inner and
// an outer softness instead.
static const CmdString_t ME1V05H04C2102_tbl[] = {wipe_abs("Soft", 0x23, 0x07, 3), KTR_ROW_END};
// Soft Border reuses the width of Border and adds two softness items, 0x1C for the inner side and
// 0x1D for the outer side.
static const CmdString_t ME1V05H04C2103_tbl[] = {
    wipe_abs("Width", 0x23, 0x06, 3),
    wipe_abs("Inner Soft", 0x23, 0x1C, 3),
    wipe_abs("Outer Soft", 0x23, 0x1D, 3),
    KTR_ROW_END,
};
// These nodes group the items of each edge kind and send nothing. The kind is set by the Edge row
// in ME1V05H04_tbl, through its own wipeedge encoder and decoder.
static const CmdString_t ME1V05H04C21_tbl[] = {
    ktr_row_node("Border", 0, ME1V05H04C2101_tbl),
    ktr_row_node("Soft", 0, ME1V05H04C2102_tbl),
    ktr_row_node("Soft Border", 0, ME1V05H04C2103_tbl),
    KTR_ROW_END,
};
// Edge Fill's matte color. The commands 0x37/0x80 to 0x82 are the same as those of Flat Color and
// Color 1 under Matte Adjust, so all three menus work on one color.
static const CmdString_t ME1V05H04C3101_tbl[] = {
    ktr_row_short("Luminance", 0, 0x37, 0x80, 76),
    ktr_row_short("Saturation", 0, 0x37, 0x81, 76),
    ktr_row_short("Hue", 0, 0x37, 0x82, 81),
    KTR_ROW_END,
};
// Matte has a color to adjust, so it gets a row beneath Edge Fill; the fill choice itself is the
// byte that the Edge Fill row sends at 0x1B/0x49.
static const CmdString_t ME1V05H04C31_tbl[] = {ktr_row_node("Matte", 0, ME1V05H04C3101_tbl), KTR_ROW_END};

// The edge matte (cmd1 0x37).
static const CmdString_t EdgeMatteFlat_tbl[] = {
    ktr_row_short("Luminance", 0, 0x37, 0x80, 76),
    ktr_row_short("Saturation", 0, 0x37, 0x81, 76),
    ktr_row_short("Hue", 0, 0x37, 0x82, 81),
    KTR_ROW_END,
};
// Size and Soft repeat the commands 0x91 and 0xA7 of EdgeMattePtnSize_tbl. Pattern is the same
// 0x37/0x00 item as under Mix Ptn Select, but it is a leaf here, without the numbered list below
// it.
static const CmdString_t EdgeMatteMix_tbl[] = {
    ktr_row_short("Size", 0, 0x37, 0x91, 3),
    ktr_row_short("Soft", 0, 0x37, 0xA7, 3),
    ktr_row_leaf("Pattern", 0, 0x37, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};
// The nodes only group the items of each kind; the Edge Matte row above them carries the choice as
// a byte at 0x37/0x08.
static const CmdString_t EdgeMatteKind_tbl[] = {
    ktr_row_node("Flat Color", 0, EdgeMatteFlat_tbl),
    ktr_row_node("Mix Color", 0, EdgeMatteMix_tbl),
    KTR_ROW_END,
};
// The same three commands as Flat Color: the first color of a mix is also the flat color, so a
// change under one name shows under the other.
static const CmdString_t EdgeMatteColor1_tbl[] = {
    ktr_row_short("Luminance", 0, 0x37, 0x80, 76),
    ktr_row_short("Saturation", 0, 0x37, 0x81, 76),
    ktr_row_short("Hue", 0, 0x37, 0x82, 81),
    KTR_ROW_END,
};
// The second color follows directly after the first in cmd2: 0x80 to 0x82 for Color 1, 0x83 to
// 0x85 for Color 2. The scv numbers match item by item, 76, 76 and 81.
static const CmdString_t EdgeMatteColor2_tbl[] = {
    ktr_row_short("Luminance", 0, 0x37, 0x83, 76),
    ktr_row_short("Saturation", 0, 0x37, 0x84, 76),
    ktr_row_short("Hue", 0, 0x37, 0x85, 81),
    KTR_ROW_END,
};
// Both axes share command 0x86 and one encoder, and arg1 selects the axis: 0 for H, 1 for V.
// Reading back needs a separate decoder for each axis, so the arg1 number and the decoder of a row
// must be changed together.
static const CmdString_t EdgeMattePosition_tbl[] = {
    ktr_row_leaf("H Position", arg1(0), 0x37, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", arg1(1), 0x37, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
    KTR_ROW_END,
};
// The two counts are short values at 0xB4 and 0xB5. Invert Type is a byte, and its cmd2 0x06 is
// the same as that of Invert Type in MainMulti_tbl; cmd1 0x37 against 0x1B keeps the two apart.
static const CmdString_t EdgeMatteMulti_tbl[] = {
    ktr_row_short("H Multi", 0, 0x37, 0xB4, 128),
    ktr_row_short("V Multi", 0, 0x37, 0xB5, 128),
    ktr_row_byte("Invert Type", 0, 0x37, 0x06),
    KTR_ROW_END,
};
// The one value beneath the Aspect row, whose own byte is at 0x37/0x17.
static const CmdString_t EdgeMatteAspect_tbl[] = {ktr_row_short("Aspect", 0, 0x37, 0xA0, 18), KTR_ROW_END};
// The angle has a table to itself because Angle is a node of the Rotation table and leads to one
// value.
static const CmdString_t EdgeMatteAngle_tbl[] = {ktr_row_short("Angle", 0, 0x37, 0xB3, 18), KTR_ROW_END};
// The speed is at 0xB1 and the angle at 0xB3, so switching between the two rotation kinds does not
// make one value stand for the other.
static const CmdString_t EdgeMatteSpeed_tbl[] = {ktr_row_short("Speed", 0, 0x37, 0xB1, 18), KTR_ROW_END};
// Angle and Speed are the two rotation kinds listed for the matte. The wipe patterns' own rotation
// also has Magnitude, which has no counterpart here.
static const CmdString_t EdgeMatteRotation_tbl[] = {
    ktr_row_node("Angle", 0, EdgeMatteAngle_tbl),
    ktr_row_node("Speed", 0, EdgeMatteSpeed_tbl),
    KTR_ROW_END,
};
// Reached from all 24 numbered rows below, so Size and Soft are one pair of items and not a pair
// for each pattern.
static const CmdString_t EdgeMattePtnSize_tbl[] = {
    ktr_row_short("Size", 0, 0x37, 0x91, 3),
    ktr_row_short("Soft", 0, 0x37, 0xA7, 3),
    KTR_ROW_END,
};
// The numbered pattern rows only name the pattern; all lead to the same items.
static const CmdString_t EdgeMattePtnNumber_tbl[] = {
    ktr_row_node("1", 0, EdgeMattePtnSize_tbl),  ktr_row_node("2", 0, EdgeMattePtnSize_tbl),  ktr_row_node("3", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("4", 0, EdgeMattePtnSize_tbl),  ktr_row_node("5", 0, EdgeMattePtnSize_tbl),  ktr_row_node("6", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("7", 0, EdgeMattePtnSize_tbl),  ktr_row_node("8", 0, EdgeMattePtnSize_tbl),  ktr_row_node("9", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("10", 0, EdgeMattePtnSize_tbl), ktr_row_node("11", 0, EdgeMattePtnSize_tbl), ktr_row_node("12", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("13", 0, EdgeMattePtnSize_tbl), ktr_row_node("14", 0, EdgeMattePtnSize_tbl), ktr_row_node("15", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("16", 0, EdgeMattePtnSize_tbl), ktr_row_node("17", 0, EdgeMattePtnSize_tbl), ktr_row_node("18", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("19", 0, EdgeMattePtnSize_tbl), ktr_row_node("20", 0, EdgeMattePtnSize_tbl), ktr_row_node("21", 0,
        EdgeMattePtnSize_tbl),
    ktr_row_node("22", 0, EdgeMattePtnSize_tbl), ktr_row_node("23", 0, EdgeMattePtnSize_tbl), ktr_row_node("24", 0,
        EdgeMattePtnSize_tbl),
    KTR_ROW_END,
};
// As with the wipe patterns, this row carries the pattern number and the numbered rows beneath it,
// "1" to "24", just lead on to the items. It shares the wipepattern encoder and decoder, with cmd1
// 0x37 marking the value as the matte's pattern.
static const CmdString_t EdgeMattePtnSelect_tbl[] = {
    ktr_row("Pattern", 0, 0x37, 0x00, EdgeMattePtnNumber_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1,
        KTR_NOINIT, KTR_NODESCEND),
    KTR_ROW_END,
};
// Several cmd2 values match those of Main Modify: Position 0x15, Aspect 0x17 and Rotation 0x03.
// There they go out under cmd1 0x1B, here under 0x37, so a row copied between the two menus needs
// its cmd1 changed. Multi is the one row here that is encoded by ktr_enc_washmulti, with cmd2
// 0x00, which Pattern uses too with another encoder; it still reads back as a standard byte.
static const CmdString_t ME1V05H04C33_tbl[] = {
    ktr_row("Edge Matte", 0, 0x37, 0x08, EdgeMatteKind_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_byte("Color Invert", 0, 0x37, 0x04),
    ktr_row_node("Color 1", 0, EdgeMatteColor1_tbl),
    ktr_row_node("Color 2", 0, EdgeMatteColor2_tbl),
    ktr_row("Position", 0, 0x37, 0x15, EdgeMattePosition_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Multi", 0, 0x37, 0x00, EdgeMatteMulti_tbl, ktr_enc_washmulti, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x37, 0x17, EdgeMatteAspect_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Rotation", 0, 0x37, 0x03, EdgeMatteRotation_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_byte("Mix Pattern", 0, 0x37, 0x0C),
    ktr_row_node("Mix Ptn Select", 0, EdgeMattePtnSelect_tbl),
    KTR_ROW_END,
};

// Direction and Normal/Reverse are two views of one command, 0x1B/0x04, and the three leaves under
// Direction are further views of it. Each view has its own encoder and decoder pair, so a change
// to what the value holds touches all three pairs. Edge shares 0x1B/0x00 with the main Pattern row
// and relies on its wipeedge pair in the same way. Pattern Limit and Pattern Limit Release use the
// same commands as the rows of those names in the VQE branch.
static const CmdString_t ME1V05H04_tbl[] = {
    ktr_row("Direction", 0, 0x1B, 0x04, ME1V05H04C13_tbl, ktr_enc_direction, ktr_dec_direction, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_leaf("Normal/Reverse", 0, 0x1B, 0x04, ktr_enc_normalreverse, ktr_dec_normalreverse),
    ktr_row("Pattern Limit", 0, 0x15, 0x00, ME1V05H04C11_tbl, ktr_enc_patternlimit, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Split", 0, 0x1B, 0x1B, ME1V05H04C12_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Pattern Limit Release", 0, 0x1E, 0x02, ME1V05H04C15_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1,
        KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Edge", 0, 0x1B, 0x00, ME1V05H04C21_tbl, ktr_enc_wipeedge, ktr_dec_wipeedge, -1, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Edge Fill", 0, 0x1B, 0x49, ME1V05H04C31_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_node("Matte Adjust", 0, ME1V05H04C33_tbl),
    KTR_ROW_END,
};

// ---- Main Modify and Sub Modify ----------------------------------------

// The items of one modify table: main (cmd2 as listed) or sub (bit 7 set).
#define WIPE_MODIFY_TABLES(P, S)                                                                                    \
    static const CmdString_t P##Position2_tbl[] = {                                                                 \
        ktr_row_leaf("H Position", arg1(0), 0x23, 0x21 | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_h, 22),      \
        ktr_row_leaf("V Position", arg1(1), 0x23, 0x21 | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_v, 22),      \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Position_tbl[] = {                                                                  \
        ktr_row("Position", 0, 0x1B, 0x15 | S, P##Position2_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),                                                     \
        ktr_row_leaf("Center", 0, 0x23, 0x21 | S, ktr_enc_wipecenter, nullptr),                                             \
        ktr_row_byte("Auto Center", 0, 0x1B, 0x16 | S),                                                                   \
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
        ktr_row_node("Angle", 0, P##RotAngle_tbl),                                                                        \
        ktr_row_node("Speed", 0, P##RotSpeed_tbl),                                                                        \
        ktr_row_node("Magnitude", 0, P##RotMagnitude_tbl),                                                                \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Aspect_tbl[] = {wipe_abs("Aspect", 0x23, 0x00 | S, 18), KTR_ROW_END};              \
    static const CmdString_t P##MultiAdjustPos_tbl[] = {                                                            \
        ktr_row_leaf("H Position", arg1(0), 0x23, 0x2D | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_h, 22),      \
        ktr_row_leaf("V Position", arg1(1), 0x23, 0x2D | S, ktr_enc_position_an_abscmd1, ktr_dec_position_an_v, 22),      \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##MultiAdjust_tbl[] = {                                                               \
        ktr_row_byte("H Invert", 0, 0x1B, 0x31 | S),                                                                      \
        ktr_row_byte("V Invert", 0, 0x1B, 0x32 | S),                                                                      \
        ktr_row_byte("Non-Mask", 0, 0x1B, 0x33 | S),                                                                      \
        ktr_row("Position", 0, 0x1B, 0x34 | S, P##MultiAdjustPos_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),                                                \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##PairingAxis_tbl[] = {                                                               \
        wipe_abs("Width", 0x23, 0x1E | S, 129),                                                                     \
        wipe_abs("H Offset", 0x23, 0x2A | S, 18),                                                                   \
        wipe_abs("V Offset", 0x23, 0x2B | S, 18),                                                                   \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Pairing_tbl[] = {                                                                   \
        ktr_row_node("H", 0, P##PairingAxis_tbl),                                                                         \
        ktr_row_node("V", 0, P##PairingAxis_tbl),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModH_tbl[] = {                                                                      \
        wipe_abs("Amplitude", 0x23, 0x01 | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x02 | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x12 | S, 18),                                                                      \
        ktr_row_byte("Shape", 0, 0x1B, 0x28 | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModV_tbl[] = {                                                                      \
        wipe_abs("Amplitude", 0x23, 0x03 | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x04 | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x13 | S, 18),                                                                      \
        ktr_row_byte("Shape", 0, 0x1B, 0x29 | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##ModFringe_tbl[] = {                                                                 \
        wipe_abs("Amplitude", 0x23, 0x0E | S, 3),                                                                   \
        wipe_abs("Frequency", 0x23, 0x0F | S, 3),                                                                   \
        wipe_abs("Speed", 0x23, 0x14 | S, 18),                                                                      \
        ktr_row_byte("Shape", 0, 0x1B, 0x2A | S),                                                                         \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Modulation_tbl[] = {                                                                \
        ktr_row("H", 0, 0x1B, 0x10 | S, P##ModH_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),                                                                 \
        ktr_row("V", 0, 0x1B, 0x11 | S, P##ModV_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),                                                                 \
        ktr_row("Fringe", 0, 0x1B, 0x1C | S, P##ModFringe_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),                                                       \
        KTR_ROW_END,                                                                                                \
    };                                                                                                              \
    static const CmdString_t P##Spring_tbl[] = {wipe_abs("Gain", 0x23, 0x10 | S, 18), KTR_ROW_END};                \
    static const CmdString_t P##Spiral_tbl[] = {                                                                    \
        wipe_abs("Magnitude", 0x23, 0x16 | S, 18),                                                                  \
        wipe_abs("Wave Speed", 0x23, 0x29 | S, 18),                                                                 \
        KTR_ROW_END,                                                                                                \
    };

// P becomes the prefix of each table name and S is combined into each cmd2. Position 0x21 stays
// 0x21 for Main and becomes 0x21 | 0x80 = 0xA1 for Sub. This works because each listed cmd2 is
// below 0x80, so bit 7 is free; a new item has to keep to that. Tables are defined child first,
// since a parent names its child. Center uses the position's command with its own encoder and a
// null decoder, so it has no value to read back. The H and V rows of Pairing share one axis table.
WIPE_MODIFY_TABLES(Main, 0x00)
WIPE_MODIFY_TABLES(Sub, 0x80)
#undef WIPE_MODIFY_TABLES

static const CmdString_t MainMulti_tbl[] = {
    wipe_abs("H Multi", 0x23, 0x0C, 128),
    wipe_abs("V Multi", 0x23, 0x0D, 128),
    wipe_abs("Shift", 0x23, 0x2C, 18),
    ktr_row_byte("Invert Type", 0, 0x1B, 0x06),
    KTR_ROW_END,
};
// The sub pattern's Multi has no Invert Type.
static const CmdString_t SubMulti_tbl[] = {
    wipe_abs("H Multi", 0x23, 0x8C, 128),
    wipe_abs("V Multi", 0x23, 0x8D, 128),
    wipe_abs("Shift", 0x23, 0xAC, 18),
    KTR_ROW_END,
};

// Position, Multi Adjust and Modulation only group their items; the other rows carry a value of
// their own as well. Multi and Pairing both use 0x1B/0x00, as do the main Pattern, Dust Mix and
// Edge rows, so each depends on its own encoder. MainMulti_tbl is written out separately from the
// macro because main and sub differ there.
static const CmdString_t ME1V05H05_tbl[] = {
    ktr_row_node("Position", 0, MainPosition_tbl),
    ktr_row("Rotation", 0, 0x1B, 0x03, MainRotation_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x1B, 0x17, MainAspect_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Multi", 0, 0x1B, 0x00, MainMulti_tbl, ktr_enc_mainmod_multi, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_node("Multi Adjust", 0, MainMultiAdjust_tbl),
    ktr_row("Pairing", 0, 0x1B, 0x00, MainPairing_tbl, ktr_enc_mainmod_pairing, ktr_dec_pairing, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_node("Modulation", 0, MainModulation_tbl),
    ktr_row("Spring", 0, 0x1B, 0x1F, MainSpring_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Spiral", 0, 0x1B, 0x20, MainSpiral_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    KTR_ROW_END,
};
// Mirrors Main Modify row by row with bit 7 set: Rotation 0x03 becomes 0x83, Spiral 0x20 becomes
// 0xA0. These rows are written by hand, so a change in ME1V05H05_tbl does not carry over by
// itself. Multi and Pairing need more than the bit: they have separate submod encoders, while
// their decoders are the ones the main rows use.
static const CmdString_t ME1V05H06_tbl[] = {
    ktr_row_node("Position", 0, SubPosition_tbl),
    ktr_row("Rotation", 0, 0x1B, 0x83, SubRotation_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x1B, 0x97, SubAspect_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Multi", 0, 0x1B, 0x80, SubMulti_tbl, ktr_enc_submod_multi, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_node("Multi Adjust", 0, SubMultiAdjust_tbl),
    ktr_row("Pairing", 0, 0x1B, 0x80, SubPairing_tbl, ktr_enc_submod_pairing, ktr_dec_pairing, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_node("Modulation", 0, SubModulation_tbl),
    ktr_row("Spring", 0, 0x1B, 0x9F, SubSpring_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Spiral", 0, 0x1B, 0xA0, SubSpiral_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT, KTR_NODESCEND),
    KTR_ROW_END,
};

// The root of the Wipe branch. Its nodes send nothing and carry commondata 0, so the main or sub
// choice is not handed down from here: it is already fixed in the cmd2 values of the tables below.
// Hanging a main table under a sub node would therefore still change the main pattern.
const CmdString_t ME1V05_tbl[] = {
    ktr_row_node("Main Pattern", 0, ME1V05H01_tbl),
    ktr_row_node("Pattern Mix", 0, ME1V05H02_tbl),
    ktr_row_node("Sub Pattern", 0, ME1V05H03_tbl),
    ktr_row_node("Edge/Direction", 0, ME1V05H04_tbl),
    ktr_row_node("Main Modify", 0, ME1V05H05_tbl),
    ktr_row_node("Sub Modify", 0, ME1V05H06_tbl),
    KTR_ROW_END,
};

// ---- VQE Wipe ----------------------------------------------------------

static const CmdString_t VqePatternSelect_tbl[] = {
    ktr_row_leaf("Pattern", 0, 0x1C, 0x00, ktr_enc_vqewipe_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};

// Parameters of the pattern numbers.
static const CmdString_t VqePtn2801_tbl[] = {
    param("0", 0, 0), param("1", 1, 0), param("2", 2, 3), param("3", 3, 18), param("4", 4, 18),
    KTR_ROW_END,
};
// Patterns 2851-2854 have one parameter, named "4", sent with index 0.
static const CmdString_t VqePtn2851_tbl[] = {param("4", 0, 18), KTR_ROW_END};
// For patterns 2861 to 2864. Index 3 is left out, and "4" keeps index 4, unlike the lone "4" of
// patterns 2851 to 2854. Closing the gap by renumbering would address a different parameter.
static const CmdString_t VqePtn2861_tbl[] = {
    param("0", 0, 18), param("1", 1, 18), param("2", 2, 18), param("4", 4, 18),
    KTR_ROW_END,
};
// For pattern 3601 alone, which has the longest parameter list. Index 7 is left out, so "8" and
// "9" follow "6" with their own indexes 8 and 9. Parameters 0 to 4 have the same names, indexes
// and scv numbers as in VqePtn2801_tbl.
static const CmdString_t VqePtn3601_tbl[] = {
    param("0", 0, 0),  param("1", 1, 0),  param("2", 2, 3), param("3", 3, 18), param("4", 4, 18),
    param("5", 5, 0),  param("6", 6, 0),  param("8", 8, 18), param("9", 9, 18),
    KTR_ROW_END,
};
// Patterns are grouped by the parameters they take: 2801 to 2804 and 2811 to 2814 share one table,
// 2851 to 2854 and 2861 to 2864 have one each, and 3601 has its own. The nodes carry commondata 0,
// so the pattern number exists only as the row name and is not part of what the parameter leaf is
// given.
const CmdString_t ME1V06H02C01_tbl[] = {
    ktr_row_node("2801", 0, VqePtn2801_tbl), ktr_row_node("2802", 0, VqePtn2801_tbl), ktr_row_node("2803", 0,
        VqePtn2801_tbl),
    ktr_row_node("2804", 0, VqePtn2801_tbl), ktr_row_node("2811", 0, VqePtn2801_tbl), ktr_row_node("2812", 0,
        VqePtn2801_tbl),
    ktr_row_node("2813", 0, VqePtn2801_tbl), ktr_row_node("2814", 0, VqePtn2801_tbl), ktr_row_node("2851", 0,
        VqePtn2851_tbl),
    ktr_row_node("2852", 0, VqePtn2851_tbl), ktr_row_node("2853", 0, VqePtn2851_tbl), ktr_row_node("2854", 0,
        VqePtn2851_tbl),
    ktr_row_node("2861", 0, VqePtn2861_tbl), ktr_row_node("2862", 0, VqePtn2861_tbl), ktr_row_node("2863", 0,
        VqePtn2861_tbl),
    ktr_row_node("2864", 0, VqePtn2861_tbl), ktr_row_node("3601", 0, VqePtn3601_tbl),
    KTR_ROW_END,
};
// The rows are named from 1 but numbered from 0, and all four open the same pattern list.
// Following "3", "2801", "2" meets arg1(2) on the first row, nothing on the second, and arg2(2)
// with command 0x57/0x00 and scv 3 on the leaf. The list can be shared because the number sits on
// these rows and not in the leaves.
const CmdString_t ME1V06H02_tbl[] = {
    ktr_row_node("1", arg1(0), ME1V06H02C01_tbl),
    ktr_row_node("2", arg1(1), ME1V06H02C01_tbl),
    ktr_row_node("3", arg1(2), ME1V06H02C01_tbl),
    ktr_row_node("4", arg1(3), ME1V06H02C01_tbl),
    KTR_ROW_END,
};

// Normal and Reverse are the numbers 0 and 1 on command 0x1C/0x01. Normal/Reverse also has
// arg1(1), but on 0x1C/0x02 with its own encoder and decoder, so it does not collide with Reverse.
// The bank's own wipe differs: there all three choices share one command and use the numbers 2, 4
// and 1.
static const CmdString_t ME1V06H04C03_tbl[] = {
    ktr_row_leaf("Normal", arg1(0), 0x1C, 0x01, ktr_enc_vqewipe_direction_phase2, ktr_dec_vqewipe_direction_phase2),
    ktr_row_leaf("Reverse", arg1(1), 0x1C, 0x01, ktr_enc_vqewipe_direction_phase2, ktr_dec_vqewipe_direction_phase2),
    ktr_row_leaf("Normal/Reverse", arg1(1), 0x1C, 0x02, ktr_enc_vqewipe_dirmode_phase2, ktr_dec_vqewipe_dirmode_phase2),
    KTR_ROW_END,
};
// The pattern limit of the effects-processor wipe and its rate (the
// bank's common transition: keyid 0).
static const CmdString_t ME1V06H04C11_tbl[] = {
    wipe_abs("Pattern Limit", 0x25, 0x20, 3),
    ktr_row_leaf("Trans Rate", key(0), 0x18, 0x00, ktr_enc_transitionrate, ktr_dec_transitionrate, 0),
    KTR_ROW_END,
};
// The leaf equals the one in ME1V05H04C1501_tbl: command 0x18/0x00 with arg1(2). It differs from
// Trans Rate just above, which has the same command but carries key(0) in place of arg1(2).
static const CmdString_t ME1V06H04C1501_tbl[] = {rate(arg1(2)), KTR_ROW_END};
// Here the node itself carries key(0) and the leaf below it arg1(2), so the path holds both a key
// id and a number. The Independ node of the Wipe branch carries 0 instead.
static const CmdString_t ME1V06H04C15_tbl[] = {ktr_row_node("Independ", key(0), ME1V06H04C1501_tbl), KTR_ROW_END};
// Direction and Normal/Reverse are separate bytes here, at 0x1C/0x01 and 0x1C/0x02, unlike the
// Wipe branch where both are views of one command. They are written through the vqewipe byte
// encoder but read back with the standard byte decoder. Pattern Limit and Pattern Limit Release
// have the same commands as in the Wipe branch; what differs is below them, for example the limit
// value at 0x25/0x20 instead of 0x25/0x04.
static const CmdString_t ME1V06H04_tbl[] = {
    ktr_row("Direction", 0, 0x1C, 0x01, ME1V06H04C03_tbl, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row_leaf("Normal/Reverse", 0, 0x1C, 0x02, ktr_enc_vqewipe_byte_std, ktr_dec_byte_std),
    ktr_row_node("Edge", 0, ME1V06H04C01_tbl),
    ktr_row("Pattern Limit", 0, 0x15, 0x00, ME1V06H04C11_tbl, ktr_enc_patternlimit, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_NODESCEND),
    ktr_row("Pattern Limit Release", 0, 0x1E, 0x02, ME1V06H04C15_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1,
        KTR_NOINIT, KTR_NODESCEND),
    KTR_ROW_END,
};

// One horizontal position for each of the four channels. All use cmd2 0x06, and the channel number
// 0 to 3 in arg1 tells them apart.
static const CmdString_t VqePositionH_tbl[] = {
    ch_short("1", 0, 0x06, 22), ch_short("2", 1, 0x06, 22), ch_short("3", 2, 0x06, 22), ch_short("4", 3, 0x06, 22),
    KTR_ROW_END,
};
// The vertical axis has its own cmd2, 0x07. The other position tables separate H and V by arg1,
// but here arg1 already holds the channel, so the axis has to be in the command.
static const CmdString_t VqePositionV_tbl[] = {
    ch_short("1", 0, 0x07, 22), ch_short("2", 1, 0x07, 22), ch_short("3", 2, 0x07, 22), ch_short("4", 3, 0x07, 22),
    KTR_ROW_END,
};
// Mixes two kinds of rows: "1" to "4" are leaves that carry a byte for each channel at 0x1D/0x02,
// while H and V lead on to the position values under cmd1 0x24. The names "1" to "4" appear again
// below H and V with a different meaning, so a row is identified by its whole path.
static const CmdString_t VqePosition_tbl[] = {
    ch_byte("1", 0, 0x02),
    ch_byte("2", 1, 0x02),
    ch_byte("3", 2, 0x02),
    ch_byte("4", 3, 0x02),
    ktr_row_node("H", 0, VqePositionH_tbl),
    ktr_row_node("V", 0, VqePositionV_tbl),
    KTR_ROW_END,
};
// The command is 0x24/0x00 for each channel, with the channel in arg1 and a dedicated encoder. The
// decoder is null, as on the Center rows of Main Modify and Sub Modify, so there is no value to
// read back.
static const CmdString_t VqeCenter_tbl[] = {
    ktr_row_leaf("1", arg1(0), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    ktr_row_leaf("2", arg1(1), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    ktr_row_leaf("3", arg1(2), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    ktr_row_leaf("4", arg1(3), 0x24, 0x00, ktr_enc_vqewipechancenter, nullptr),
    KTR_ROW_END,
};
// Keeps Center beside the position values and not inside them, so the channel rows of the two
// tables do not mix.
static const CmdString_t VqePositionBranch_tbl[] = {
    ktr_row_node("Position", 0, VqePosition_tbl),
    ktr_row_node("Center", 0, VqeCenter_tbl),
    KTR_ROW_END,
};
// The size values follow the two position axes in cmd2: 0x06 for H, 0x07 for V, 0x08 for size. The
// scv is 6 here and 22 for the positions.
static const CmdString_t VqeSizeValue_tbl[] = {
    ch_short("1", 0, 0x08, 6), ch_short("2", 1, 0x08, 6), ch_short("3", 2, 0x08, 6), ch_short("4", 3, 0x08, 6),
    KTR_ROW_END,
};
// Built like VqePosition_tbl: a byte for each channel, here at 0x1D/0x03, and then a node for the
// values at 0x24/0x08. Size has no axes, so one node is enough.
static const CmdString_t VqeSize_tbl[] = {
    ch_byte("1", 0, 0x03),
    ch_byte("2", 1, 0x03),
    ch_byte("3", 2, 0x03),
    ch_byte("4", 3, 0x03),
    ktr_row_node("Size", 0, VqeSizeValue_tbl),
    KTR_ROW_END,
};
// Lighting and Shadow are given just a name, with no command, encoder, decoder or table below
// them. The other four rows are plain nodes, so no row at this level sends anything.
static const CmdString_t ME1V06H05_tbl[] = {
    ktr_row_node("Position", 0, VqePositionBranch_tbl),
    ktr_row_node("Size", 0, VqeSize_tbl),
    ktr_row_node("Crop Mode", 0, ME1V06H05C03_tbl),
    ktr_row_node("Remove From Begin", 0, ME1V06H05C04_tbl),
    ktr_row_value("Lighting"),
    ktr_row_value("Shadow"),
    KTR_ROW_END,
};

// The root of the VQE Wipe branch. Unlike in the Wipe branch, the numbered pattern list does not
// hang under the row that selects the pattern: Pattern Select ends in one leaf at 0x1C/0x00, and
// the numbers are found under PatternModifier. A new pattern with parameters is therefore added to
// ME1V06H02C01_tbl, not below Pattern Select.
const CmdString_t ME1V06_tbl[] = {
    ktr_row_node("Pattern Select", 0, VqePatternSelect_tbl),
    ktr_row_node("PatternModifier", 0, ME1V06H02_tbl),
    ktr_row_node("Edge/Direction", 0, ME1V06H04_tbl),
    ktr_row_node("Modify", 0, ME1V06H05_tbl),
    KTR_ROW_END,
};
