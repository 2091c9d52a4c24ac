// Key branches of the M/E bank subtree: a key's Type, Edge, Main Mask,
// Sub Mask, Processed Key and Video Process tables, row by row. Every key
// and downstream key of every bank walks them; the key number and the
// region come from the rows above.
#include "varnix/menutree/switcher/me/key_tables.h"

#include <array>
#include <cstddef>

#include "varnix/menutree/switcher/me/key_edge.h"
#include "varnix/menutree/switcher/me/key_pattern.h"
#include "varnix/menutree/switcher/me/key_proc.h"
#include "varnix/menutree/switcher/me/key_type.h"
#include "varnix/menutree/tree_rows.h"

namespace {

// The descend flag with the IR_SWRV600 bit added. The Processed Key tables put it on branches
// whose items are themselves marked KTR_INIT_V6, so the two marks should be kept in step.
constexpr uint16_t KTR_DESCEND_V6 = KTR_DESCEND | IR_SWRV600;

// ---- Runs the parts of a key repeat under their own command byte ------
//
// The matte colours of the key fill (command byte 0x31) and of the edge
// fill and emboss (0x32), and the position, multi, aspect and rotation
// items of the edge fill's mix pattern (0x32) and of the main mask (0x30)
// are the same rows under another command byte. Each run is written once
// with cmd1 0; key_run makes a part's table of it under the part's byte.
template <size_t N> constexpr std::array<CmdString_t, N + 1> key_run(uint16_t cmd1, const CmdString_t (&rows)[N])
{
    // One entry more than the run has rows, for the end row. N comes from the array itself, so a
    // row added to a run appears in each table made from it with no count to adjust.
    std::array<CmdString_t, N + 1> table{};
    for (size_t i = 0; i < N; i++) {
        // The whole row is copied first and its command byte replaced afterwards; the other order
        // would put the run's 0 back. Item id, num_arg1, scale type, encoder and decoder stay as
        // the run has them.
        table[i] = rows[i];
        table[i].cmd1 = cmd1;
    }
    // The runs carry no end row of their own. The tables below hand on only a bare pointer through
    // data(), which has no length, so this row is the one mark of where the table stops.
    table[N] = KTR_ROW_END;
    return table;
}

// The first colour's three items, 0x80-0x82. With command byte 0x31 they belong to the key fill,
// with 0x32 to the edge fill, so the same Hue row becomes 0x31/0x82 or 0x32/0x82.
constexpr CmdString_t MatteColor1[] = {
    ktr_row_short("Luminance", 0, 0, 0x80, 76),
    ktr_row_short("Saturation", 0, 0, 0x81, 76),
    ktr_row_short("Hue", 0, 0, 0x82, 81),
};
// The second colour has the same names and scale types as the first, but each item lies three
// higher: Luminance 0x80 becomes 0x83 and Hue 0x82 becomes 0x85.
constexpr CmdString_t MatteColor2[] = {
    ktr_row_short("Luminance", 0, 0, 0x83, 76),
    ktr_row_short("Saturation", 0, 0, 0x84, 76),
    ktr_row_short("Hue", 0, 0, 0x85, 81),
};
// Both rows address item 0x86 through one encoder. num_arg1 tells it which axis is meant (0 for H,
// 1 for V), while reading back needs a decoder per axis; a row with the wrong pair would write one
// axis and show the other.
constexpr CmdString_t PatternPosition[] = {
    ktr_row_leaf("H Position", commondata(CD_NUMARG1, 0), 0, 0x86, ktr_enc_position_an, ktr_dec_position_an_h, 22),
    ktr_row_leaf("V Position", commondata(CD_NUMARG1, 1), 0, 0x86, ktr_enc_position_an, ktr_dec_position_an_v, 22),
};
// Two short items and one byte item. The byte item's id, 0x06, lies below 0x80 as the ids of the
// other byte rows with ktr_row_byte do, while the short rows use ids from 0x80 up.
constexpr CmdString_t PatternMulti[] = {
    ktr_row_short("H Multi", 0, 0, 0xB4, 128),
    ktr_row_short("V Multi", 0, 0, 0xB5, 128),
    ktr_row_byte("Invert Type", 0, 0, 0x06),
};
// A run of one row still has to be an array, because key_run takes its length from the array type;
// the resulting table has two entries, the row and the end row.
constexpr CmdString_t PatternAspect[] = {ktr_row_short("Aspect", 0, 0, 0xA0, 18)};
// Angle and Speed are separate runs because the Rotation tables open each one as a branch of its
// own, rather than listing them side by side.
constexpr CmdString_t PatternAngle[] = {ktr_row_short("Angle", 0, 0, 0xB3, 18)};
constexpr CmdString_t PatternSpeed[] = {ktr_row_short("Speed", 0, 0, 0xB1, 18)};

// These bytes are also written out as plain 0x31, 0x32 and 0x30 in the rows further down that
// switch or select the same parts. A change here has to be made there too, or a part's switch and
// its parameters end up under different command bytes.
constexpr uint16_t KEY_FILL_MATTE = 0x31;
constexpr uint16_t EDGE_FILL_MATTE = 0x32;
constexpr uint16_t MAIN_MASK_PATTERN = 0x30;

// Key fill: Matte, Fill Matte's Flat Color, Color 1, Color 2.
constexpr auto ME1V01H01C32_tbl = key_run(KEY_FILL_MATTE, MatteColor1);
// Flat Color, like Matte above and Color 1 below, is made from the first colour's run under 0x31.
// The three paths therefore reach the same items, and a Luminance set on one is the Luminance of
// the others.
constexpr auto ME1V01H01C3312_tbl = key_run(KEY_FILL_MATTE, MatteColor1);
constexpr auto ME1V01H01C3314_tbl = key_run(KEY_FILL_MATTE, MatteColor1);
// Color 2 is the one key fill table that uses the second run, so its items are 0x31/0x83-0x85 and
// do not touch Color 1.
constexpr auto ME1V01H01C3315_tbl = key_run(KEY_FILL_MATTE, MatteColor2);

// Edge fill: Matte, Edge Matte's Flat Color, Color 1, Color 2; Emboss
// Matte1 and Matte2; the mix pattern's items.
constexpr auto ME1V01H02C32_tbl = key_run(EDGE_FILL_MATTE, MatteColor1);
// The edge fill repeats the key fill's arrangement under 0x32: Matte, Flat Color and Color 1 share
// items 0x80-0x82, and Color 2 has 0x83-0x85.
constexpr auto ME1V01H02C3312_tbl = key_run(EDGE_FILL_MATTE, MatteColor1);
constexpr auto ME1V01H02C3314_tbl = key_run(EDGE_FILL_MATTE, MatteColor1);
constexpr auto ME1V01H02C3315_tbl = key_run(EDGE_FILL_MATTE, MatteColor2);
// Emboss Matte1 has the same command byte and items as the edge fill's Color 1, and Matte2 below
// the same as its Color 2. Writing an emboss matte therefore changes the edge fill colour as well.
constexpr auto ME1V01H02C35_tbl = key_run(EDGE_FILL_MATTE, MatteColor1);
constexpr auto ME1V01H02C36_tbl = key_run(EDGE_FILL_MATTE, MatteColor2);
// The pattern items share command byte 0x32 with the edge colours without clashing: the colours
// take 0x80-0x85, and the pattern starts at 0x86 with its position.
constexpr auto ME1V01H02C3321_tbl = key_run(EDGE_FILL_MATTE, PatternPosition);
constexpr auto ME1V01H02C3322_tbl = key_run(EDGE_FILL_MATTE, PatternMulti);
constexpr auto ME1V01H02C3323_tbl = key_run(EDGE_FILL_MATTE, PatternAspect);
constexpr auto ME1V01H02C3325_tbl = key_run(EDGE_FILL_MATTE, PatternAngle);
constexpr auto ME1V01H02C3326_tbl = key_run(EDGE_FILL_MATTE, PatternSpeed);

// Main mask: the mask pattern's items.
constexpr auto ME1V01H03C21_tbl = key_run(MAIN_MASK_PATTERN, PatternPosition);
// The mask pattern differs from the edge's mix pattern only in the command byte: H Multi is
// 0x30/0xB4 here and 0x32/0xB4 there, so the two keep separate settings.
constexpr auto ME1V01H03C22_tbl = key_run(MAIN_MASK_PATTERN, PatternMulti);
constexpr auto ME1V01H03C23_tbl = key_run(MAIN_MASK_PATTERN, PatternAspect);
constexpr auto ME1V01H03C25_tbl = key_run(MAIN_MASK_PATTERN, PatternAngle);
// These arrays have to be defined above the tables that call data() on them, since the header does
// not stand in for names in an unnamed namespace. They have static storage, so the pointers taken
// from them hold for the whole run of the program.
constexpr auto ME1V01H03C26_tbl = key_run(MAIN_MASK_PATTERN, PatternSpeed);


} // namespace

// ---- Type ------------------------------------------------------------

const CmdString_t ME1V01H01_tbl[] = {
    ktr_row("Key Type", 0, 0x62, 0x05, ME1V01H01C11_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Clean Mode", 0, 0x60, 0x00, ME1V01H01C22_tbl, ktr_enc_cleanmode, ktr_dec_cleanmode, -1, KTR_INIT,
        KTR_DESCEND),
    ktr_row_byte("Key Invert", 0, 0x62, 0x11, KTR_INIT),
    ktr_row("Key Position", 0, 0x62, 0x00, ME1V01H01C21_tbl, ktr_enc_keyposition, ktr_dec_keyposition, -1, KTR_INIT,
        KTR_DESCEND),
    ktr_row_branch("Chroma Adjust", 0, 0, 0, ME1V01H01C23_tbl, nullptr, KTR_DESCEND),
    ktr_row_value("Key Priority"),
    ktr_row("Key Fill", 0, 0x62, 0x00, ME1V01H01C31_tbl, ktr_enc_keyfill, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_branch("Matte Adjust", 0, 0, 0, ME1V01H01C33_tbl, nullptr, KTR_DESCEND),
    ktr_row("Key Source", 0, 0x62, 0x01, ME1V01H01C34_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// The table before this one already points here, so the name must be declared earlier, in
// key_tables.h. That extern declaration also gives the const array external linkage. The rows
// carry 0 for both command fields; the type itself is the byte item 0x62/0x05 on the Key Type row,
// and each row only opens the parameters of its type.
const CmdString_t ME1V01H01C11_tbl[] = {
    ktr_row_branch("Luminance", 0, 0, 0, ME1V01H01C12_tbl),
    ktr_row_branch("Linear", 0, 0, 0, ME1V01H01C13_tbl),
    ktr_row_branch("Chroma", 0, 0, 0, ME1V01H01C14_tbl),
    ktr_row_branch("Color Vector", 0, 0, 0, ME1V01H01C15_tbl),
    ktr_row_branch("Wipe Pattern", 0, 0, 0, ME1V01H01C16_tbl),
    ktr_row_branch("Key Wipe Pattern", 0, 0, 0, ME1V01H01C17_tbl),
    KTR_ROW_END,
};

// Item ids do not run on without gaps (Clip is 0x87, Gain 0x90, Density 0x94), so an id cannot be
// worked out from a row's position.
const CmdString_t ME1V01H01C12_tbl[] = {
    ktr_row_short("Clip", 0, 0x62, 0x87, 43),
    ktr_row_short("Gain", 0, 0x62, 0x90, 18),
    ktr_row_short("Density", 0, 0x62, 0x94, 3),
    ktr_row_byte("Filter", 0, 0x62, 0x0A),
    KTR_ROW_END,
};

// The same names and scale types as the Luminance table, but other items: Clip is 0x80 here and
// 0x87 there. Each of the two key types so keeps its own clip, gain, density and filter.
const CmdString_t ME1V01H01C13_tbl[] = {
    ktr_row_short("Clip", 0, 0x62, 0x80, 43),
    ktr_row_short("Gain", 0, 0x62, 0x81, 18),
    ktr_row_short("Density", 0, 0x62, 0x86, 3),
    ktr_row_byte("Filter", 0, 0x62, 0x0B),
    KTR_ROW_END,
};

// Chroma parameters go under command byte 0x50 instead of 0x62. These four items are also the
// first four of the Key Active table below Chroma Adjust, so both paths set the same values.
const CmdString_t ME1V01H01C14_tbl[] = {
    ktr_row_short("Clip", 0, 0x50, 0x81, 3),
    ktr_row_short("Gain", 0, 0x50, 0x82, 18),
    ktr_row_short("Hue", 0, 0x50, 0x84, 81),
    ktr_row_short("Density", 0, 0x50, 0x83, 3),
    KTR_ROW_END,
};

// Clip, Gain and Filter exist once for Y and once for C, with a single Density for both. The clips
// differ in scale type, 43 for Y and 42 for C, so the rows are not interchangeable apart from
// their ids.
const CmdString_t ME1V01H01C15_tbl[] = {
    ktr_row_short("Y Clip", 0, 0x62, 0xE6, 43),
    ktr_row_short("Y Gain", 0, 0x62, 0xE7, 18),
    ktr_row_short("C Clip", 0, 0x62, 0xF0, 42),
    ktr_row_short("C Gain", 0, 0x62, 0xF1, 18),
    ktr_row_short("Density", 0, 0x62, 0xF2, 3),
    ktr_row_byte("Y Filter", 0, 0x62, 0x28),
    ktr_row_byte("C Filter", 0, 0x62, 0x29),
    KTR_ROW_END,
};

// Size, Soft and Density here are items 0x83-0x85, the very ones of the Key Wipe Pattern table
// that follows. A change to an id or scale type has to be made in both.
const CmdString_t ME1V01H01C16_tbl[] = {
    ktr_row_short("Size", 0, 0x62, 0x83, 3),
    ktr_row_short("Soft", 0, 0x62, 0x84, 3),
    ktr_row_short("Density", 0, 0x62, 0x85, 3),
    KTR_ROW_END,
};

// A table of its own although its rows match Wipe Pattern's: each key type keeps a separate
// branch, and switching between the two types shows the same three values.
const CmdString_t ME1V01H01C17_tbl[] = {
    ktr_row_short("Size", 0, 0x62, 0x83, 3),
    ktr_row_short("Soft", 0, 0x62, 0x84, 3),
    ktr_row_short("Density", 0, 0x62, 0x85, 3),
    KTR_ROW_END,
};

// One byte item per key type, 0x05-0x07 under command byte 0x60. The parent Clean Mode row has id
// 0x00 with an encoder and decoder of its own, so these three rows are the ones that name a fixed
// item.
const CmdString_t ME1V01H01C22_tbl[] = {
    ktr_row_byte("Luminance", 0, 0x60, 0x05, KTR_INIT),
    ktr_row_byte("Linear", 0, 0x60, 0x06, KTR_INIT),
    ktr_row_byte("Color Vector", 0, 0x60, 0x07, KTR_INIT),
    KTR_ROW_END,
};

// Left, Right and H Phase have no item id of their own (0x00); num_arg1 0, 1 or 2 tells their
// shared encoder which is meant. H Phase reads back through the decoder for Left. The rows after
// them are per key type; Color Vector needs its own encoder because its id is 0x00 as well, and
// Chroma sits under 0x50.
const CmdString_t ME1V01H01C21_tbl[] = {
    ktr_row("Left", commondata(CD_NUMARG1, 0), 0x62, 0x00, ME1V01H01C2101_tbl, ktr_enc_keyposition_an,
        ktr_dec_keyposition_an_left, 15, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("Right", commondata(CD_NUMARG1, 1), 0x62, 0x00, ME1V01H01C2102_tbl, ktr_enc_keyposition_an,
        ktr_dec_keyposition_an_right, 15, KTR_NOINIT, KTR_NODESCEND),
    ktr_row("H Phase", commondata(CD_NUMARG1, 2), 0x62, 0x00, ME1V01H01C2103_tbl, ktr_enc_keyposition_an,
        ktr_dec_keyposition_an_left, 15, KTR_NOINIT, KTR_NODESCEND),
    ktr_row_byte("Luminance", 0, 0x62, 0x1A, KTR_INIT),
    ktr_row_byte("Linear", 0, 0x62, 0x1B, KTR_INIT),
    ktr_row_leaf("Color Vector", 0, 0x62, 0x00, ktr_enc_colvec_keyposition, ktr_dec_byte_std, -1, KTR_INIT),
    ktr_row_byte("Chroma", 0, 0x50, 0x01, KTR_INIT),
    KTR_ROW_END,
};

// The Left position of each key type. Chroma is the odd one, under command byte 0x50, where 0xA7
// is an id separate from the 0xA7 that the 0x62 rows use for a sub mask clip.
const CmdString_t ME1V01H01C2101_tbl[] = {
    ktr_row_short("Luminance", 0, 0x62, 0xB1, 15),
    ktr_row_short("Linear", 0, 0x62, 0xB3, 15),
    ktr_row_short("Color Vector", 0, 0x62, 0xF3, 15),
    ktr_row_short("Chroma", 0, 0x50, 0xA7, 15),
    KTR_ROW_END,
};

// Right is the item after Left for each type: 0xB1 and 0xB2 for Luminance, 0xF3 and 0xF4 for Color
// Vector. For Chroma the pair is 0xA7 and 0xB0, since no short row in these tables has a low digit
// above 7; adding one to the id would miss it.
const CmdString_t ME1V01H01C2102_tbl[] = {
    ktr_row_short("Luminance", 0, 0x62, 0xB2, 15),
    ktr_row_short("Linear", 0, 0x62, 0xB4, 15),
    ktr_row_short("Color Vector", 0, 0x62, 0xF4, 15),
    ktr_row_short("Chroma", 0, 0x50, 0xB0, 15),
    KTR_ROW_END,
};

// The ids are those of the Right table, and they are what ktr_dec_short_std is given to read.
// Writing goes through a shared encoder, to which num_arg1 0-3 tells the key type; the numbers
// follow the row order and must stay tied to their names.
const CmdString_t ME1V01H01C2103_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 0), 0x62, 0xB2, ktr_enc_keyposition_an_new,
        ktr_dec_short_std, 15),
    ktr_row_leaf("Linear", commondata(CD_NUMARG1, 1), 0x62, 0xB4, ktr_enc_keyposition_an_new, ktr_dec_short_std, 15),
    ktr_row_leaf("Color Vector", commondata(CD_NUMARG1, 2), 0x62, 0xF4, ktr_enc_keyposition_an_new,
        ktr_dec_short_std, 15),
    ktr_row_leaf("Chroma", commondata(CD_NUMARG1, 3), 0x50, 0xB0, ktr_enc_keyposition_an_new, ktr_dec_short_std, 15),
    KTR_ROW_END,
};

// Apart from Auto, each row is a byte item under 0x50 with its parameters below it. Color Cancel
// is marked KTR_NOINIT here because of what lies beneath: the same item, 0x50/0x03, comes again in
// the next table, marked KTR_INIT there.
const CmdString_t ME1V01H01C23_tbl[] = {
    ktr_row_branch("Auto", 0, 0, 0, ME1V01H01C2311_tbl, nullptr, KTR_DESCEND),
    ktr_row("Key Active", 0, 0x50, 0x0A, ME1V01H01C2313_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Window", 0, 0x50, 0x05, ME1V01H01C2314_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Y Balance", 0, 0x50, 0x04, ME1V01H01C2315_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Shadow", 0, 0x50, 0x08, ME1V01H01C2316_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Color Cancel", 0, 0x50, 0x03, ME1V01H01C2321_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_NOINIT,
        KTR_DESCEND),
    ktr_row("FRGD CCR", 0, 0x50, 0x09, ME1V01H01C2327_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Mix Mode", 0, 0x50, 0x0B, ME1V01H01C2331_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Plane", 0, 0x50, 0x0E, ME1V01H01C2332_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// Both rows carry 0x50/0x00, but only Sample Mark uses the standard byte functions on it. Auto
// Start depends on its own encoder and decoder; with the standard ones it would address Sample
// Mark's item.
const CmdString_t ME1V01H01C2311_tbl[] = {
    ktr_row("Sample Mark", 0, 0x50, 0x00, ME1V01H01C2312_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_leaf("Auto Start", 0, 0x50, 0x00, ktr_enc_chr_autostart, ktr_dec_chr_autostart),
    KTR_ROW_END,
};

// Position and size of the sample mark share item 0x80. num_arg1 0, 1 and 2 tell the one encoder
// which part is being set, and each part has its own decoder to pick it out of the answer.
const CmdString_t ME1V01H01C2312_tbl[] = {
    ktr_row_leaf("H Position", commondata(CD_NUMARG1, 0), 0x50, 0x80, ktr_enc_chr_cursor, ktr_dec_chr_cursor_x, 18),
    ktr_row_leaf("V Position", commondata(CD_NUMARG1, 1), 0x50, 0x80, ktr_enc_chr_cursor, ktr_dec_chr_cursor_y, 18),
    ktr_row_leaf("Size", commondata(CD_NUMARG1, 2), 0x50, 0x80, ktr_enc_chr_cursor, ktr_dec_chr_cursor_z, 3),
    KTR_ROW_END,
};

// Filter, 0x50/0x0C, is also listed in the Color Cancel parameter table, so it is one setting
// reached from two places, just as the four short items are shared with the Chroma key type.
const CmdString_t ME1V01H01C2313_tbl[] = {
    ktr_row_short("Clip", 0, 0x50, 0x81, 3),
    ktr_row_short("Gain", 0, 0x50, 0x82, 18),
    ktr_row_short("Hue", 0, 0x50, 0x84, 81),
    ktr_row_short("Density", 0, 0x50, 0x83, 3),
    ktr_row_byte("Filter", 0, 0x50, 0x0C),
    KTR_ROW_END,
};

// The window of the key itself, 0xA3 and 0xA4. Color Cancel has a second window with the same two
// names under 0xA5 and 0xA6.
const CmdString_t ME1V01H01C2314_tbl[] = {
    ktr_row_short("Crop", 0, 0x50, 0xA3, 42),
    ktr_row_short("Angle", 0, 0x50, 0xA4, 44),
    KTR_ROW_END,
};

// These take effect on the chroma key's own Y Balance (switch 0x04). The Y Balance below Color
// Cancel is another item, 0x0F, with a single Mixture value instead.
const CmdString_t ME1V01H01C2315_tbl[] = {
    ktr_row_short("Clip", 0, 0x50, 0x92, 3),
    ktr_row_short("Gain", 0, 0x50, 0x93, 18),
    ktr_row_short("Luminance", 0, 0x50, 0x94, 76),
    KTR_ROW_END,
};

// Four consecutive items, 0xB3-0xB6; the next one, 0xB7, is already the Luminance of Plane, so a
// further shadow value cannot simply take the next id.
const CmdString_t ME1V01H01C2316_tbl[] = {
    ktr_row_short("Luminance", 0, 0x50, 0xB3, 76),
    ktr_row_short("Gain", 0, 0x50, 0xB4, 18),
    ktr_row_short("Density", 0, 0x50, 0xB5, 3),
    ktr_row_short("Soft", 0, 0x50, 0xB6, 3),
    KTR_ROW_END,
};

// The first row repeats the parent's item 0x50/0x03 and adds its parameters, so the switch can be
// set at either level. Window and Y Balance bear the names of rows one level up but are different
// items, 0x06 and 0x0F against 0x05 and 0x04.
const CmdString_t ME1V01H01C2321_tbl[] = {
    ktr_row("Color Cancel", 0, 0x50, 0x03, ME1V01H01C2322_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Cancel Key", 0, 0x50, 0x07, ME1V01H01C2323_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Key Position", 0, 0x50, 0x02, ME1V01H01C2324_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Window", 0, 0x50, 0x06, ME1V01H01C2325_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Y Balance", 0, 0x50, 0x0F, ME1V01H01C2326_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// The colour to cancel. Luminance is 0x87 and Saturation 0x90, another place where consecutive
// rows do not have consecutive ids.
const CmdString_t ME1V01H01C2322_tbl[] = {
    ktr_row_short("Luminance", 0, 0x50, 0x87, 76),
    ktr_row_short("Saturation", 0, 0x50, 0x90, 76),
    ktr_row_short("Hue", 0, 0x50, 0x91, 81),
    ktr_row_byte("Filter", 0, 0x50, 0x0C),
    KTR_ROW_END,
};

// Clip and Gain of the cancel key, 0x85 and 0x86; the chroma key's own Clip and Gain are 0x81 and
// 0x82, with the same scale types.
const CmdString_t ME1V01H01C2323_tbl[] = {
    ktr_row_short("Clip", 0, 0x50, 0x85, 3),
    ktr_row_short("Gain", 0, 0x50, 0x86, 18),
    KTR_ROW_END,
};

// H Phase has no id of its own and is written by a special encoder. Left and Right are 0xB1 and
// 0xB2, the numbers the Luminance key position uses too; only the command byte, 0x50 here and 0x62
// there, keeps them apart.
const CmdString_t ME1V01H01C2324_tbl[] = {
    ktr_row_leaf("H Phase", 0, 0x50, 0x00, ktr_enc_chrcolcanpos_hphase, ktr_dec_short_std, 14),
    ktr_row_short("Left", 0, 0x50, 0xB1, 14),
    ktr_row_short("Right", 0, 0x50, 0xB2, 14),
    KTR_ROW_END,
};

// Scale types match the chroma key's window, 42 for Crop and 44 for Angle, so values read the same
// on both paths although the items differ.
const CmdString_t ME1V01H01C2325_tbl[] = {
    ktr_row_short("Crop", 0, 0x50, 0xA5, 42),
    ktr_row_short("Angle", 0, 0x50, 0xA6, 44),
    KTR_ROW_END,
};

const CmdString_t ME1V01H01C2326_tbl[] = {
    ktr_row_short("Mixture", 0, 0x50, 0x96, 3),
    KTR_ROW_END,
};

// Hue is listed last but has the lowest id, 0x97, ahead of the gains at 0xA0-0xA2. Its scale type
// is 20, not the 81 that the colour hues use, so it must not be copied from a matte table.
const CmdString_t ME1V01H01C2327_tbl[] = {
    ktr_row_short("Video Gain", 0, 0x50, 0xA0, 18),
    ktr_row_short("Y Gain", 0, 0x50, 0xA1, 18),
    ktr_row_short("C Gain", 0, 0x50, 0xA2, 18),
    ktr_row_short("Hue", 0, 0x50, 0x97, 20),
    KTR_ROW_END,
};

// Value rows hold nothing but a name: no command, table or functions. The setting itself is read
// and written through the parent row, Mix Mode, as byte item 0x50/0x0B.
const CmdString_t ME1V01H01C2331_tbl[] = {
    ktr_row_value("Normal Mix"),
    ktr_row_value("Additive Mix"),
    KTR_ROW_END,
};

// Uses scale type 76 like the other luminance values in these tables.
const CmdString_t ME1V01H01C2332_tbl[] = {
    ktr_row_short("Luminance", 0, 0x50, 0xB7, 76),
    KTR_ROW_END,
};

// Key Bus is a bare value, while Matte also opens the colour rows. The parent Key Fill row writes
// through ktr_enc_keyfill with id 0x00 but reads through the standard byte decoder.
const CmdString_t ME1V01H01C31_tbl[] = {
    ktr_row_value("Key Bus"),
    ktr_row_branch("Matte", 0, 0, 0, ME1V01H01C32_tbl.data()),
    KTR_ROW_END,
};

// Parameters of the fill matte, all under 0x31. The rows here are the switches (byte items 0x08,
// 0x04 and 0x0C); the short colour values lie in the tables made by key_run, with the same command
// byte.
const CmdString_t ME1V01H01C33_tbl[] = {
    ktr_row("Fill Matte", 0, 0x31, 0x08, ME1V01H01C3311_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("Color Invert", 0, 0x31, 0x04, KTR_INIT),
    ktr_row_branch("Color 1", 0, 0, 0, ME1V01H01C3314_tbl.data()),
    ktr_row_branch("Color 2", 0, 0, 0, ME1V01H01C3315_tbl.data()),
    ktr_row("Mix Pattern", 0, 0x31, 0x0C, ME1V01H01C3321_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// Flat Color leads to the first colour's items, which are also Color 1's. Mix Color opens only the
// Size and Soft of the mix, as the two colours themselves have their own branches beside Fill
// Matte.
const CmdString_t ME1V01H01C3311_tbl[] = {
    ktr_row_branch("Flat Color", 0, 0, 0, ME1V01H01C3312_tbl.data()),
    ktr_row_branch("Mix Color", 0, 0, 0, ME1V01H01C3313_tbl),
    KTR_ROW_END,
};

// Items 0x91 and 0xA7, the same ids as in the edge's Mix Color table but under 0x31. There is no
// Pattern row here; the key fill selects its pattern through Mix Pattern, item 0x0C, instead.
const CmdString_t ME1V01H01C3313_tbl[] = {
    ktr_row_short("Size", 0, 0x31, 0x91, 3),
    ktr_row_short("Soft", 0, 0x31, 0xA7, 3),
    KTR_ROW_END,
};

// Names for the values of the byte item Mix Pattern, 0x31/0x0C, with nothing to set below either
// of them.
const CmdString_t ME1V01H01C3321_tbl[] = {
    ktr_row_value("Key Wipe"),
    ktr_row_value("Edge Pattern"),
    KTR_ROW_END,
};

// Names for the values of Key Source, 0x62/0x01; the standard byte encoder and decoder on the
// parent row do the work.
const CmdString_t ME1V01H01C34_tbl[] = {
    ktr_row_value("Self"),
    ktr_row_value("Auto Select"),
    ktr_row_value("Split"),
    KTR_ROW_END,
};

// ---- Edge ------------------------------------------------------------

const CmdString_t ME1V01H02_tbl[] = {
    ktr_row("Edge", 0, 0x62, 0x06, ME1V01H02C11_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT, KTR_NODESCEND),
    ktr_row("Soft Edge", 0, 0x62, 0x14, ME1V01H02C23_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Fine Key", 0, 0x62, 0x30, ME1V01H02C24_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("8H Drop", 0, 0x60, 0x04),
    ktr_row_byte("Frame Delay", 0, 0x60, 0x03, KTR_INIT),
    ktr_row_byte("Key Drop", 0, 0x60, 0x04, KTR_INIT),
    ktr_row_byte("8H Mode", 0, 0x62, 0x0E, KTR_INIT),
    ktr_row_byte("Separate Edge", 0, 0x62, 0x36, KTR_INIT),
    ktr_row("Zabton", 0, 0x60, 0x02, ME1V01H02C21_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT, KTR_NODESCEND),
    ktr_row_branch("Zabton Adjust", 0, 0, 0, ME1V01H02C22_tbl, nullptr, KTR_DESCEND),
    ktr_row("Edge Fill", 0, 0x62, 0x3E, ME1V01H02C31_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_branch("Matte Adjust", 0, 0, 0, ME1V01H02C33_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Emboss", 0, 0, 0, ME1V01H02C34_tbl),
    KTR_ROW_END,
};

// The edge type is one byte item, 0x62/0x06, on the parent row. The types below it do not have
// separate parameter sets: their tables name the same few items again, so a Width set for Border
// is also the Width of Shadow.
const CmdString_t ME1V01H02C11_tbl[] = {
    ktr_row_value("Normal"),
    ktr_row_branch("Border", 0, 0, 0, ME1V01H02C12_tbl),
    ktr_row_branch("Drop Border", 0, 0, 0, ME1V01H02C13_tbl),
    ktr_row_branch("Shadow", 0, 0, 0, ME1V01H02C14_tbl),
    ktr_row_branch("Outline", 0, 0, 0, ME1V01H02C15_tbl),
    ktr_row_branch("Emboss", 0, 0, 0, ME1V01H02C16_tbl),
    KTR_ROW_END,
};

// The ids of the sides run Left 0xE0, Right 0xE1, Top 0xE2, Bottom 0xE3, while the rows list Top
// first. Keep each id with its name when rows are moved.
const CmdString_t ME1V01H02C12_tbl[] = {
    ktr_row_short("Width", 0, 0x62, 0x92, 1),
    ktr_row_short("Density", 0, 0x62, 0x82, 3),
    ktr_row_short("Top", 0, 0x62, 0xE2, 1),
    ktr_row_short("Left", 0, 0x62, 0xE0, 1),
    ktr_row_short("Right", 0, 0x62, 0xE1, 1),
    ktr_row_short("Bottom", 0, 0x62, 0xE3, 1),
    KTR_ROW_END,
};

// Position (0x93) takes the place of Border's four side widths; Width and Density remain the items
// Border uses.
const CmdString_t ME1V01H02C13_tbl[] = {
    ktr_row_short("Width", 0, 0x62, 0x92, 1),
    ktr_row_short("Position", 0, 0x62, 0x93, 45),
    ktr_row_short("Density", 0, 0x62, 0x82, 3),
    KTR_ROW_END,
};

// Row for row the same as Drop Border and, further down, Emboss. The three tables describe one set
// of items, so a change of id or scale type belongs in all three.
const CmdString_t ME1V01H02C14_tbl[] = {
    ktr_row_short("Width", 0, 0x62, 0x92, 1),
    ktr_row_short("Position", 0, 0x62, 0x93, 45),
    ktr_row_short("Density", 0, 0x62, 0x82, 3),
    KTR_ROW_END,
};

// The same six items as the Border table, so values entered for one type are still there after
// switching to the other.
const CmdString_t ME1V01H02C15_tbl[] = {
    ktr_row_short("Width", 0, 0x62, 0x92, 1),
    ktr_row_short("Density", 0, 0x62, 0x82, 3),
    ktr_row_short("Top", 0, 0x62, 0xE2, 1),
    ktr_row_short("Left", 0, 0x62, 0xE0, 1),
    ktr_row_short("Right", 0, 0x62, 0xE1, 1),
    ktr_row_short("Bottom", 0, 0x62, 0xE3, 1),
    KTR_ROW_END,
};

// Holds only the shape of the embossed edge. Its two colours are reached through the separate
// Emboss branch of the edge menu.
const CmdString_t ME1V01H02C16_tbl[] = {
    ktr_row_short("Width", 0, 0x62, 0x92, 1),
    ktr_row_short("Position", 0, 0x62, 0x93, 45),
    ktr_row_short("Density", 0, 0x62, 0x82, 3),
    KTR_ROW_END,
};

// Soft Edge has its switch at 0x62/0x14 and its single amount at 0x62/0x91.
const CmdString_t ME1V01H02C23_tbl[] = {
    ktr_row_short("Soft", 0, 0x62, 0x91, 3),
    KTR_ROW_END,
};

// Sides at 0xC0-0xC3 in the order Left, Right, Top, Bottom, and Soft at 0xC4. The phases carry id
// 0x00 and are written by their own encoders, one for each direction, so the id column does not
// say which items they change.
const CmdString_t ME1V01H02C24_tbl[] = {
    ktr_row_short("Top", 0, 0x62, 0xC2, 13),
    ktr_row_short("Left", 0, 0x62, 0xC0, 13),
    ktr_row_short("Right", 0, 0x62, 0xC1, 13),
    ktr_row_short("Bottom", 0, 0x62, 0xC3, 13),
    ktr_row_short("Soft", 0, 0x62, 0xC4, 3),
    ktr_row_leaf("H Phase", 0, 0x62, 0x00, ktr_enc_finekey_hphase, ktr_dec_short_std, 13),
    ktr_row_leaf("V Phase", 0, 0x62, 0x00, ktr_enc_finekey_vphase, ktr_dec_short_std, 13),
    KTR_ROW_END,
};

// These amounts go under command byte 0x60, like the Zabton switch itself, and not under the 0x35
// that its pattern and colour use.
const CmdString_t ME1V01H02C21_tbl[] = {
    ktr_row_short("Size", 0, 0x60, 0x80, 3),
    ktr_row_short("Soft", 0, 0x60, 0x81, 3),
    ktr_row_short("Density", 0, 0x60, 0x87, 3),
    KTR_ROW_END,
};

// Command byte 0x35 is used only for the Zabton's pattern and colour. Its colour ids, 0x80-0x82,
// equal those of the matte runs, but the rows are written out here rather than made by key_run.
const CmdString_t ME1V01H02C22_tbl[] = {
    ktr_row_byte("Zabton Pattern", 0, 0x35, 0x0C, KTR_INIT),
    ktr_row_branch("Zabton Color", 0, 0, 0, ME1V01H02C2211_tbl),
    KTR_ROW_END,
};

// Density breaks the pattern of the table: it is 0x60/0x87, the same item as in the Zabton table,
// and not a 0x35 item. Because of that mix of command bytes the table could not come from a single
// key_run.
const CmdString_t ME1V01H02C2211_tbl[] = {
    ktr_row_short("Luminance", 0, 0x35, 0x80, 76),
    ktr_row_short("Saturation", 0, 0x35, 0x81, 76),
    ktr_row_short("Hue", 0, 0x35, 0x82, 81),
    ktr_row_short("Density", 0, 0x60, 0x87, 3),
    KTR_ROW_END,
};

// Chooses what fills the edge, as values of byte item 0x62/0x3E. Matte opens the first colour
// under 0x32.
const CmdString_t ME1V01H02C31_tbl[] = {
    ktr_row_value("Utility1 Bus"),
    ktr_row_branch("Matte", 0, 0, 0, ME1V01H02C32_tbl.data()),
    KTR_ROW_END,
};

// Two rows differ only in the case of one letter and lead to the same table; the first is marked
// KTR_DESCEND and the second is not. Multi has no id of its own and writes through
// ktr_enc_washmulti, while Position, Aspect and Rotation are plain byte switches, each with its
// amounts in the table below it.
const CmdString_t ME1V01H02C33_tbl[] = {
    ktr_row("Edge Matte", 0, 0x32, 0x08, ME1V01H02C3311_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("Color Invert", 0, 0x32, 0x04, KTR_INIT),
    ktr_row_branch("Color 1", 0, 0, 0, ME1V01H02C3314_tbl.data()),
    ktr_row_branch("Color 2", 0, 0, 0, ME1V01H02C3315_tbl.data()),
    ktr_row_branch("Mix Ptn Select", 0, 0, 0, ME1V01H02C3316_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Mix Ptn select", 0, 0, 0, ME1V01H02C3316_tbl),
    ktr_row("Position", 0, 0x32, 0x15, ME1V01H02C3321_tbl.data(), ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Multi", 0, 0x32, 0x00, ME1V01H02C3322_tbl.data(), ktr_enc_washmulti, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x32, 0x17, ME1V01H02C3323_tbl.data(), ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Rotation", 0, 0x32, 0x03, ME1V01H02C3324_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// The same choice as the fill matte has, with tables under 0x32. Flat Color shows the items of
// Color 1 again.
const CmdString_t ME1V01H02C3311_tbl[] = {
    ktr_row_branch("Flat Color", 0, 0, 0, ME1V01H02C3312_tbl.data()),
    ktr_row_branch("Mix Color", 0, 0, 0, ME1V01H02C3313_tbl),
    KTR_ROW_END,
};

// Pattern has id 0x00 and depends on its own encoder and decoder. The same pattern setting is
// offered again in the next table, where the pattern numbers can be followed by Size and Soft.
const CmdString_t ME1V01H02C3313_tbl[] = {
    ktr_row_short("Size", 0, 0x32, 0x91, 3),
    ktr_row_short("Soft", 0, 0x32, 0xA7, 3),
    ktr_row_leaf("Pattern", 0, 0x32, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};

// Same command and functions as the Pattern row of Mix Color, but here the row is marked KTR_INIT
// and opens the list of pattern numbers, whereas the other one is a leaf.
const CmdString_t ME1V01H02C3316_tbl[] = {
    ktr_row("Pattern", 0, 0x32, 0x00, ME1V01H02C331611_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// The names are the pattern numbers 1-24. All of them open one shared table, because Size and Soft
// belong to the mix and not to a single pattern: a size set below "3" is also the size below "17".
// A new number needs a row here and support in ktr_enc_wipepattern and ktr_dec_wipepattern.
const CmdString_t ME1V01H02C331611_tbl[] = {
    ktr_row_branch("1", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("2", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("3", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("4", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("5", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("6", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("7", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("8", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("9", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("10", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("11", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("12", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("13", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("14", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("15", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("16", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("17", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("18", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("19", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("20", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("21", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("22", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("23", 0, 0, 0, ME1V01H02C33161101_tbl),
    ktr_row_branch("24", 0, 0, 0, ME1V01H02C33161101_tbl),
    KTR_ROW_END,
};

// Items 0x32/0x91 and 0x32/0xA7, exactly those of the Mix Color table, so the two paths cannot
// hold different values.
const CmdString_t ME1V01H02C33161101_tbl[] = {
    ktr_row_short("Size", 0, 0x32, 0x91, 3),
    ktr_row_short("Soft", 0, 0x32, 0xA7, 3),
    KTR_ROW_END,
};

// Angle and Speed are values below one switch, byte item 0x32/0x03 on the parent row, and each
// opens a table of a single amount.
const CmdString_t ME1V01H02C3324_tbl[] = {
    ktr_row_branch("Angle", 0, 0, 0, ME1V01H02C3325_tbl.data()),
    ktr_row_branch("Speed", 0, 0, 0, ME1V01H02C3326_tbl.data()),
    KTR_ROW_END,
};

// Has no switch of its own; both rows are plain branches to the colour tables of the edge fill's
// command byte.
const CmdString_t ME1V01H02C34_tbl[] = {
    ktr_row_branch("Matte1", 0, 0, 0, ME1V01H02C35_tbl.data()),
    ktr_row_branch("Matte2", 0, 0, 0, ME1V01H02C36_tbl.data()),
    KTR_ROW_END,
};

// ---- Main Mask -------------------------------------------------------

const CmdString_t ME1V01H03_tbl[] = {
    ktr_row_leaf("Mask Type", 0, 0x62, 0x00, ktr_enc_mainmask, ktr_dec_masktype, -1, KTR_INIT),
    ktr_row("Mask Source", 0, 0x62, 0x02, ME1V01H03C11_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("Mask Invert", 0, 0x62, 0x16, KTR_INIT),
    ktr_row_branch("Mask Ptn Select", 0, 0, 0, ME1V01H03C14_tbl, nullptr, KTR_DESCEND),
    ktr_row("Position", 0, 0x30, 0x15, ME1V01H03C21_tbl.data(), ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Multi", 0, 0x30, 0x00, ME1V01H03C22_tbl.data(), ktr_enc_washmulti, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Aspect", 0, 0x30, 0x17, ME1V01H03C23_tbl.data(), ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row("Rotation", 0, 0x30, 0x03, ME1V01H03C24_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// Box or Pattern is the byte item 0x62/0x02 of the parent row. Each source has amounts of its own,
// including separate Soft items, 0xA6 for Box and 0xE5 for Pattern.
const CmdString_t ME1V01H03C11_tbl[] = {
    ktr_row_branch("Box", 0, 0, 0, ME1V01H03C12_tbl),
    ktr_row_branch("Pattern", 0, 0, 0, ME1V01H03C13_tbl),
    KTR_ROW_END,
};

// Here the ids run Top 0xA0, Bottom 0xA1, Left 0xA2, Right 0xA3. The edge border orders its sides
// differently (Left, Right, Top, Bottom), so an offset worked out for one does not fit the other.
const CmdString_t ME1V01H03C12_tbl[] = {
    ktr_row_short("Top", 0, 0x62, 0xA0, 18),
    ktr_row_short("Left", 0, 0x62, 0xA2, 18),
    ktr_row_short("Right", 0, 0x62, 0xA3, 18),
    ktr_row_short("Bottom", 0, 0x62, 0xA1, 18),
    ktr_row_short("Soft", 0, 0x62, 0xA6, 3),
    KTR_ROW_END,
};

// Two command bytes meet in this table: Size and Soft are key items under 0x62, while the pattern
// itself is set under 0x30 along with the mask's position and rotation.
const CmdString_t ME1V01H03C13_tbl[] = {
    ktr_row_short("Size", 0, 0x62, 0xE4, 3),
    ktr_row_short("Soft", 0, 0x62, 0xE5, 3),
    ktr_row_leaf("Pattern", 0, 0x30, 0x00, ktr_enc_wipepattern, ktr_dec_wipepattern),
    KTR_ROW_END,
};

// The counterpart of the edge's pattern selection under 0x30. The encoder and decoder are the same
// ones, so the command byte in the row is what makes them act on the mask.
const CmdString_t ME1V01H03C14_tbl[] = {
    ktr_row("Pattern", 0, 0x30, 0x00, ME1V01H03C1411_tbl, ktr_enc_wipepattern, ktr_dec_wipepattern, -1, KTR_INIT,
        KTR_NODESCEND),
    KTR_ROW_END,
};

// The same numbers, 1-24, as the edge's mix pattern list, but each opens the mask's Size and Soft.
// The two lists cannot be merged, since the shared table below them differs in command byte and
// ids.
const CmdString_t ME1V01H03C1411_tbl[] = {
    ktr_row_branch("1", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("2", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("3", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("4", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("5", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("6", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("7", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("8", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("9", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("10", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("11", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("12", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("13", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("14", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("15", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("16", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("17", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("18", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("19", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("20", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("21", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("22", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("23", 0, 0, 0, ME1V01H03C141101_tbl),
    ktr_row_branch("24", 0, 0, 0, ME1V01H03C141101_tbl),
    KTR_ROW_END,
};

// Items 0x62/0xE4 and 0x62/0xE5, repeated from the mask's Pattern source, so a value set below a
// pattern number also shows there.
const CmdString_t ME1V01H03C141101_tbl[] = {
    ktr_row_short("Size", 0, 0x62, 0xE4, 3),
    ktr_row_short("Soft", 0, 0x62, 0xE5, 3),
    KTR_ROW_END,
};

// The mask's Rotation switch is 0x30/0x03; these branches lead to its amounts under the same byte.
const CmdString_t ME1V01H03C24_tbl[] = {
    ktr_row_branch("Angle", 0, 0, 0, ME1V01H03C25_tbl.data()),
    ktr_row_branch("Speed", 0, 0, 0, ME1V01H03C26_tbl.data()),
    KTR_ROW_END,
};

// ---- Sub Mask --------------------------------------------------------

const CmdString_t ME1V01H04_tbl[] = {
    ktr_row_leaf("Mask Type", 0, 0x62, 0x00, ktr_enc_submask, ktr_dec_masktype, -1, KTR_INIT),
    ktr_row("Mask Source", 0, 0x62, 0x03, ME1V01H04C11_tbl, ktr_enc_byte_std, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_byte("Mask Invert", 0, 0x62, 0x18, KTR_INIT),
    KTR_ROW_END,
};

// The two sources of the sub mask, chosen by byte item 0x62/0x03, right after the main mask's
// 0x02. Unlike the main mask it offers no box and no pattern choice of its own.
const CmdString_t ME1V01H04C11_tbl[] = {
    ktr_row_branch("Wipe", 0, 0, 0, ME1V01H04C12_tbl),
    ktr_row_branch("Utility1 Bus", 0, 0, 0, ME1V01H04C13_tbl),
    KTR_ROW_END,
};

// The ids run against the row order: Size is 0xA5 and Soft 0xA4.
const CmdString_t ME1V01H04C12_tbl[] = {
    ktr_row_short("Size", 0, 0x62, 0xA5, 3),
    ktr_row_short("Soft", 0, 0x62, 0xA4, 3),
    KTR_ROW_END,
};

// Gain and Soft of the Utility1 Bus sub mask share one item.
const CmdString_t ME1V01H04C13_tbl[] = {
    ktr_row_short("Clip", 0, 0x62, 0xA7, 43),
    ktr_row_short("Gain", 0, 0x62, 0xB0, 18),
    ktr_row_short("Soft", 0, 0x62, 0xB0, 3),
    KTR_ROW_END,
};

// ---- Processed Key ---------------------------------------------------

const CmdString_t ME1V01H05_tbl[] = {
    ktr_row_branch("VQE Select", commondata(CD_NUMARG2, 0), 0, 0, ME1V01H05C11_tbl),
    ktr_row_branch("Override", commondata(CD_NUMARG2, 1), 0, 0, ME1V01H05C11_tbl),
    ktr_row_leaf("Monitor", 0, 0x23, 0x00, ktr_enc_vqel_monitor, ktr_dec_vqel_monitor, -1, KTR_INIT),
    ktr_row_leaf("Ext Proc Key", 0, 0x28, 0x00, ktr_enc_vqel_extprockey, ktr_dec_vqel_extprockey, -1, KTR_INIT),
    ktr_row_leaf("VQE Status", 0, 0x20, 0x00, ktr_enc_vqel_allocinfo, ktr_dec_vqel_allocinfo, -1, KTR_INIT),
    ktr_row_leaf("FM Feed", 0, 0x29, 0x00, ktr_enc_vqel_prockeyFmFeed, ktr_dec_vqel_prockeyFmFeed),
    ktr_row("Resizer", commondata(CD_NUMARG1, 0), 0x58, 0x18, ME1V01H05C15_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Rotation", commondata(CD_NUMARG1, 255), 0x58, 0x28, ME1V01H05C16_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_branch("Resizer Process", 0, 0, 0, ME1V01H05C25_tbl, nullptr, KTR_DESCEND_V6),
    ktr_row_branch("Border/Crop", 0, 0, 0, ME1V01H05C26_tbl, nullptr, KTR_DESCEND_V6),
    ktr_row_leaf("Rszr Combine", commondata(CD_NUMARG1, 4), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std,
        -1, KTR_INIT_V6),
    ktr_row_branch("Enhanced Effect", 0, 0, 0, ME1V01H05C35_tbl, nullptr, KTR_DESCEND_V6),
    ktr_row_branch("Mask", 0, 0, 0, ME1V01H05C3536_tbl, nullptr, KTR_DESCEND_V6),
    KTR_ROW_END,
};

// Shared by VQE Select and Override, which differ in num_arg2 (0 and 1) on the rows above.
// num_arg1 is the unit counted from 0, so VQE3 below Override reaches the encoder as num_arg1 2
// with num_arg2 1. There is no decoder; these rows can be written but give nothing back.
const CmdString_t ME1V01H05C11_tbl[] = {
    ktr_row_leaf("VQE1", commondata(CD_NUMARG1, 0), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE2", commondata(CD_NUMARG1, 1), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE3", commondata(CD_NUMARG1, 2), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE4", commondata(CD_NUMARG1, 3), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE5", commondata(CD_NUMARG1, 4), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE6", commondata(CD_NUMARG1, 5), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE7", commondata(CD_NUMARG1, 6), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    ktr_row_leaf("VQE8", commondata(CD_NUMARG1, 7), 0x22, 0x00, ktr_enc_vqel_vqeselect, nullptr),
    KTR_ROW_END,
};

// In the resizer rows num_arg1 is what tells the items apart, while cmd2 is common to a kind of
// value: 0x48 for long ones, 0x18 and 0x28 for bytes, 0x68 and 0x78 for short ones. The numbers of
// the long items are all multiples of four, such as 80 and 84 for Location X and Y.
const CmdString_t ME1V01H05C15_tbl[] = {
    ktr_row_leaf("Location X", commondata(CD_NUMARG1, 80), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    ktr_row_leaf("Location Y", commondata(CD_NUMARG1, 84), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    ktr_row_leaf("Size", commondata(CD_NUMARG1, 40), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    ktr_row_leaf("Aspect X", commondata(CD_NUMARG1, 192), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    ktr_row_leaf("Aspect Y", commondata(CD_NUMARG1, 196), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    ktr_row_leaf("Aspect Ratio", commondata(CD_NUMARG1, 136), 0x58, 0x48, ktr_enc_resizer_long,
        ktr_dec_resizer_long, 0),
    KTR_ROW_END,
};

// More long items of the same kind. The Rotation switch above them is a byte item with num_arg1
// 255 under 0x28, unrelated in number to these.
const CmdString_t ME1V01H05C16_tbl[] = {
    ktr_row_leaf("Rotation X", commondata(CD_NUMARG1, 112), 0x58, 0x48, ktr_enc_resizer_long,
        ktr_dec_resizer_long, 0),
    ktr_row_leaf("Rotation Y", commondata(CD_NUMARG1, 116), 0x58, 0x48, ktr_enc_resizer_long,
        ktr_dec_resizer_long, 0),
    ktr_row_leaf("Perspect", commondata(CD_NUMARG1, 152), 0x58, 0x48, ktr_enc_resizer_long, ktr_dec_resizer_long, 0),
    KTR_ROW_END,
};

// The Resizer row is the same item and table as in the tables above and below, so the resizer can
// be switched from each of these menus. The modes that follow are byte items under 0x28, not 0x18.
const CmdString_t ME1V01H05C25_tbl[] = {
    ktr_row("Resizer", commondata(CD_NUMARG1, 0), 0x58, 0x18, ME1V01H05C15_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Video Field/Frame Mode", commondata(CD_NUMARG1, 24), 0x58, 0x28, ME1V01H05C2501_tbl,
        ktr_enc_resizer_byte, ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_DESCEND_V6),
    ktr_row("Key Field/Frame Mode", commondata(CD_NUMARG1, 25), 0x58, 0x28, ME1V01H05C2501_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_DESCEND_V6),
    ktr_row_leaf("Interpolation Mode", commondata(CD_NUMARG1, 27), 0x58, 0x28, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6),
    ktr_row_leaf("Filter Mode", commondata(CD_NUMARG1, 28), 0x58, 0x28, ktr_enc_resizer_byte, ktr_dec_byte_std,
        -1, KTR_INIT_V6),
    KTR_ROW_END,
};

// Serves both the video and the key field/frame mode. The three names open the same table, so the
// parameter below them does not depend on which is chosen.
const CmdString_t ME1V01H05C2501_tbl[] = {
    ktr_row_branch("Adaptive Y/C", 0, 0, 0, ME1V01H05C250101_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Adaptive Y", 0, 0, 0, ME1V01H05C250101_tbl, nullptr, KTR_DESCEND),
    ktr_row_branch("Adaptive", 0, 0, 0, ME1V01H05C250101_tbl, nullptr, KTR_DESCEND),
    KTR_ROW_END,
};

// Mode is the single item 26, next to 24 (video) and 25 (key). As both of those lead here,
// changing it below the video mode also changes what is seen below the key mode.
const CmdString_t ME1V01H05C250101_tbl[] = {
    ktr_row_leaf("Mode", commondata(CD_NUMARG1, 26), 0x58, 0x28, ktr_enc_resizer_byte, ktr_dec_byte_std, -1,
        KTR_INIT_V6),
    KTR_ROW_END,
};

// Border and Border Mode both have num_arg1 192; only cmd2, 0x18 against 0x28, separates them, and
// Aspect X uses 192 again under 0x48. An item is therefore known by cmd2 and num_arg1 together,
// never by the number alone.
const CmdString_t ME1V01H05C26_tbl[] = {
    ktr_row("Resizer", commondata(CD_NUMARG1, 0), 0x58, 0x18, ME1V01H05C15_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Crop", commondata(CD_NUMARG1, 22), 0x58, 0x18, ME1V01H05C26C12_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Edge Soft", commondata(CD_NUMARG1, 21), 0x58, 0x18, ME1V01H05C26C13_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Border", commondata(CD_NUMARG1, 192), 0x58, 0x18, ME1V01H05C2621_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_leaf("Border Mode", commondata(CD_NUMARG1, 192), 0x58, 0x28, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6),
    ktr_row_branch("Flat Color", 0, 0, 0, ME1V01H05C2622_tbl),
    ktr_row_branch("Beveled Light Edge", 0, 0, 0, ME1V01H05C2623_tbl),
    ktr_row("Border Soft", commondata(CD_NUMARG1, 193), 0x58, 0x18, ME1V01H05C2625_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_branch("Top", 0, 0, 0, ME1V01H05C2631_tbl),
    ktr_row_branch("Left", 0, 0, 0, ME1V01H05C2632_tbl),
    ktr_row_branch("Right", 0, 0, 0, ME1V01H05C2633_tbl),
    ktr_row_branch("Bottom", 0, 0, 0, ME1V01H05C2634_tbl),
    ktr_row_branch("All", 0, 0, 0, ME1V01H05C2635_tbl),
    KTR_ROW_END,
};

// Left, Right, Top and Bottom are 26-29, in that order and not in row order. Horizontal edges use
// scale type 104 and vertical ones 109. All, H and V have encoders of their own in place of a
// num_arg1; All is shown with the horizontal scale type.
const CmdString_t ME1V01H05C26C12_tbl[] = {
    ktr_row_leaf("Top", commondata(CD_NUMARG1, 28), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 109),
    ktr_row_leaf("Left", commondata(CD_NUMARG1, 26), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 104),
    ktr_row_leaf("Right", commondata(CD_NUMARG1, 27), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 104),
    ktr_row_leaf("Bottom", commondata(CD_NUMARG1, 29), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 109),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_crop_all, ktr_dec_short_std, 104),
    ktr_row_leaf("H", 0, 0x58, 0x68, ktr_enc_crop_h, ktr_dec_short_std, 104),
    ktr_row_leaf("V", 0, 0x58, 0x68, ktr_enc_crop_v, ktr_dec_short_std, 109),
    KTR_ROW_END,
};

// Crop softness is item 5 under 0x68, the same number space as the crop edges.
const CmdString_t ME1V01H05C26C13_tbl[] = {
    ktr_row_leaf("Soft", commondata(CD_NUMARG1, 5), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// H and V are 160 and 162, two apart, with 166 for Density; the softness items 164 and 165 lie
// between them in another table. All goes through its own encoder.
const CmdString_t ME1V01H05C2621_tbl[] = {
    ktr_row_leaf("H", commondata(CD_NUMARG1, 160), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 0),
    ktr_row_leaf("V", commondata(CD_NUMARG1, 162), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 0),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_resizer_border_all, ktr_dec_short_std, 0),
    ktr_row_leaf("Density", commondata(CD_NUMARG1, 166), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// Colour values have cmd2 0x78 instead of 0x68. That is why their numbers can start from 0 without
// meeting the byte item 0 of the resizer switch.
const CmdString_t ME1V01H05C2622_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 0), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 1), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 2), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// Sides 167-170 in the order Left, Right, Top, Bottom, the order the crop items also follow. They
// use scale type 56, not the 76 of the neighbouring tables.
const CmdString_t ME1V01H05C2623_tbl[] = {
    ktr_row_leaf("Top", commondata(CD_NUMARG1, 169), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 56),
    ktr_row_leaf("Left", commondata(CD_NUMARG1, 167), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 56),
    ktr_row_leaf("Right", commondata(CD_NUMARG1, 168), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 56),
    ktr_row_leaf("Bottom", commondata(CD_NUMARG1, 170), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 56),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_resizer_belvedlightedge_all, ktr_dec_short_std, 56),
    KTR_ROW_END,
};

// Two short items, 164 and 165, below the switch Border Soft, which is byte item 193.
const CmdString_t ME1V01H05C2625_tbl[] = {
    ktr_row_leaf("Inner Soft", commondata(CD_NUMARG1, 164), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Bound Soft", commondata(CD_NUMARG1, 165), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// Each side of the border has a block of four numbers, three of them used here: Left starts at 64,
// Right at 68, Top at 72 and Bottom at 76. Within a block Luminance is +0, Saturation +1 and Hue
// +2, so Top's Hue is 72 + 2 = 74.
const CmdString_t ME1V01H05C2631_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 72), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 73), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 74), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// The lowest of the four side blocks, 64-66, although the menu lists Top before it.
const CmdString_t ME1V01H05C2632_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 64), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 65), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 66), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// By the same rule Right's Hue is 68 + 2 = 70.
const CmdString_t ME1V01H05C2633_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 68), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 69), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 70), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// The last side block, 76-78.
const CmdString_t ME1V01H05C2634_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 76), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 77), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 78), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// No num_arg1 names an item here. Each component has its own encoder, so Luminance, Saturation and
// Hue can be set on their own without the rows knowing the side blocks.
const CmdString_t ME1V01H05C2635_tbl[] = {
    ktr_row_leaf("Luminance", 0, 0x58, 0x78, ktr_enc_resizer_coloradjust_all_luminance, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", 0, 0x58, 0x78, ktr_enc_resizer_coloradjust_all_saturation, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", 0, 0x58, 0x78, ktr_enc_resizer_coloradjust_all_hue, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// Most rows are byte switches under 0x18, with their amounts as short items in the tables below.
// Defocus Mode is the exception at 0x28: its number, 88, follows the Defocus switch at 87, but
// cmd2 differs.
const CmdString_t ME1V01H05C35_tbl[] = {
    ktr_row("Wide Key Border", commondata(CD_NUMARG1, 204), 0x58, 0x18, ME1V01H05C3513_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_leaf("Outline", commondata(CD_NUMARG1, 205), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std,
        -1, KTR_INIT_V6),
    ktr_row_branch("Border Color", 0, 0, 0, ME1V01H05C3515_tbl),
    ktr_row("Drop Shadow", commondata(CD_NUMARG1, 24), 0x58, 0x18, ME1V01H05C3516_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Edge Enhance", commondata(CD_NUMARG1, 106), 0x58, 0x18, ME1V01H05C3521_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row("Mosaic", commondata(CD_NUMARG1, 104), 0x58, 0x18, ME1V01H05C3522_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_leaf("Relief", commondata(CD_NUMARG1, 105), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std, -1,
        KTR_INIT_V6),
    ktr_row("Defocus", commondata(CD_NUMARG1, 87), 0x58, 0x18, ME1V01H05C3531_tbl, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6, KTR_NODESCEND),
    ktr_row_leaf("Clean Defocus", commondata(CD_NUMARG1, 91), 0x58, 0x18, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6),
    ktr_row_leaf("Defocus Mode", commondata(CD_NUMARG1, 88), 0x58, 0x28, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6),
    KTR_ROW_END,
};

// Items 8-11 in a row, with All between them as a row that has its own encoder and no number.
const CmdString_t ME1V01H05C3513_tbl[] = {
    ktr_row_leaf("H", commondata(CD_NUMARG1, 8), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("V", commondata(CD_NUMARG1, 9), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_resizer_widekeyborder_all, ktr_dec_short_std, 76),
    ktr_row_leaf("Soft", commondata(CD_NUMARG1, 10), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Density", commondata(CD_NUMARG1, 11), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// Another colour block under 0x78, 96-98, with Luminance, Saturation and Hue in the same order as
// in the border sides.
const CmdString_t ME1V01H05C3515_tbl[] = {
    ktr_row_leaf("Luminance", commondata(CD_NUMARG1, 96), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Saturation", commondata(CD_NUMARG1, 97), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Hue", commondata(CD_NUMARG1, 98), 0x58, 0x78, ktr_enc_resizer_short, ktr_dec_short_std, 81),
    KTR_ROW_END,
};

// Density is 34, before Size (35) and Soft (36), though listed last. H and V have scale type 0 and
// Size 71, so only Soft and Density share a scale type.
const CmdString_t ME1V01H05C3516_tbl[] = {
    ktr_row_leaf("H", commondata(CD_NUMARG1, 32), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 0),
    ktr_row_leaf("V", commondata(CD_NUMARG1, 33), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 0),
    ktr_row_leaf("Size", commondata(CD_NUMARG1, 35), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 71),
    ktr_row_leaf("Soft", commondata(CD_NUMARG1, 36), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Density", commondata(CD_NUMARG1, 34), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// H and V are neighbours, 158 and 159, unlike the border and defocus pairs, which lie two apart.
const CmdString_t ME1V01H05C3521_tbl[] = {
    ktr_row_leaf("H", commondata(CD_NUMARG1, 158), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("V", commondata(CD_NUMARG1, 159), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_resizer_edgeenhance_all, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// Items 154-157 follow the row order, but the scale types do not agree: 76 for Size and Gain, 56
// for Aspect and 63 for Angle.
const CmdString_t ME1V01H05C3522_tbl[] = {
    ktr_row_leaf("Size", commondata(CD_NUMARG1, 154), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Aspect", commondata(CD_NUMARG1, 155), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 56),
    ktr_row_leaf("Gain", commondata(CD_NUMARG1, 156), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("Angle", commondata(CD_NUMARG1, 157), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 63),
    KTR_ROW_END,
};

// V is 112, not 111. Rotation X also has num_arg1 112, but as a long item under 0x48.
const CmdString_t ME1V01H05C3531_tbl[] = {
    ktr_row_leaf("H", commondata(CD_NUMARG1, 110), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("V", commondata(CD_NUMARG1, 112), 0x58, 0x68, ktr_enc_resizer_short, ktr_dec_short_std, 76),
    ktr_row_leaf("All", 0, 0x58, 0x68, ktr_enc_resizer_defocus_all, ktr_dec_short_std, 76),
    KTR_ROW_END,
};

// Mask, Invert and Rotation are switches 208, 210 and 211 under 0x18; Mask Source is item 228
// under 0x28, so it cannot be moved into their group by number alone.
const CmdString_t ME1V01H05C3536_tbl[] = {
    ktr_row_leaf("Mask", commondata(CD_NUMARG1, 208), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std, -1,
        KTR_INIT_V6),
    ktr_row_leaf("Rotation", commondata(CD_NUMARG1, 211), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std,
        -1, KTR_INIT_V6),
    ktr_row_leaf("Invert", commondata(CD_NUMARG1, 210), 0x58, 0x18, ktr_enc_resizer_byte, ktr_dec_byte_std, -1,
        KTR_INIT_V6),
    ktr_row_leaf("Mask Source", commondata(CD_NUMARG1, 228), 0x58, 0x28, ktr_enc_resizer_byte,
        ktr_dec_byte_std, -1, KTR_INIT_V6),
    ktr_row_branch("Box/Circle", 0, 0, 0, ME1V01H05C353622_tbl),
    KTR_ROW_END,
};

// The rows below Mask@Box/Circle are not known; the branch takes no path.
const CmdString_t ME1V01H05C353622_tbl[] = {
    KTR_ROW_END,
};

// ---- Video Process (num_arg2 7 from the key's row: the key fill bus) ---

const CmdString_t ME1V01H07_tbl[] = {
    ktr_row("Video Process", 0, 0x00, 0x00, ME1V01H07C11_tbl, ktr_enc_videoprocess, ktr_dec_byte_std, -1, KTR_INIT,
        KTR_NODESCEND),
    ktr_row_leaf("Unity", 0, 0x00, 0x00, ktr_enc_videoprocess_default, nullptr),
    KTR_ROW_END,
};

// Here cmd1 picks the value and cmd2 stays 0, the reverse of the key tables above. Hue Delay is
// 0x24 and Black Level 0x23, against the row order. VQE Status and Monitor use 0x20 and 0x23 as
// well, so these rows depend on ktr_enc_videoprocess_an to build the right kind of message.
const CmdString_t ME1V01H07C11_tbl[] = {
    ktr_row_leaf("Video Gain", 0, 0x20, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("Y Gain", 0, 0x21, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("C Gain", 0, 0x22, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 22),
    ktr_row_leaf("Hue Delay", 0, 0x24, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 20),
    ktr_row_leaf("Black Level", 0, 0x23, 0x00, ktr_enc_videoprocess_an, ktr_dec_short_std, 25),
    KTR_ROW_END,
};
