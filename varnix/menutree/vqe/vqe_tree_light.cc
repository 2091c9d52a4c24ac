// The Light/Trail, Input/Output and Enhanced Video Modify branches of the
// effects-processor menu tree.
#include "varnix/menutree/vqe/vqe_tree.h"
#include "varnix/menutree/tree_rows.h"

using namespace vqetree;

namespace {

// ---- Light/Trail: Lighting -----------------------------------------------

const CmdString_t LightingLighting_tbl[] = {
    S("Light", 80, 197, 76), S("Ambient", 80, 198, 76), S("Shade", 80, 213, 76), KTR_ROW_END};
// Repeats the Light, Ambient and Shade items of the Lighting table (80/197, 80/198 and 80/213), so
// both menus edit the same values. Total Ambient, 80/256, is likewise the item found in the Spot
// Lighting tables; a new number must go into each of them.
const CmdString_t LightPatternPlane_tbl[] = {
    S("Light", 80, 197, 76), S("Ambient", 80, 198, 76), S("Shade", 80, 213, 76), S("Total Ambient", 80, 256, 76),
    KTR_ROW_END};
// All three pattern names open one table. The rows pass no initial-read mask, because that table
// holds only 16-bit rows, which the initial read does not fetch.
const CmdString_t LightingLightPattern_tbl[] = {
    ktr_row_node("Plane", 0, LightPatternPlane_tbl),
    ktr_row_node("Bar", 0, LightPatternPlane_tbl),
    ktr_row_node("Preset", 0, LightPatternPlane_tbl),
    KTR_ROW_END,
};
// Rows stand in menu order, not command order: Angle is 196 but comes before Width, 194, and Soft,
// 195. X and Y also have scale types of their own, 58 and 59, so they cannot share one.
const CmdString_t LightingLightModify_tbl[] = {
    S("X", 80, 192, 58), S("Y", 80, 193, 59), S("Angle", 80, 196, 63), S("Width", 80, 194, 76),
    S("Soft", 80, 195, 76), KTR_ROW_END};
// The numbers here are not one run: Y, Width, Soft and Angle take 209 to 212, but X is 214,
// because 213 is the Shade item of the Lighting table. X and Y use scale types 104 and 109, not
// the 58 and 59 of Light Modify.
const CmdString_t LightingShadeModify_tbl[] = {
    S("X", 80, 214, 104), S("Y", 80, 209, 109), S("Angle", 80, 212, 63), S("Width", 80, 210, 76),
    S("Soft", 80, 211, 76), KTR_ROW_END};
// Color items lie under first command 88 in blocks of four: luminance at the base, saturation at
// base + 1, hue at base + 2. Here the base is 16, which gives 16, 17 and 18. Hue takes scale type
// 81, the other two 76.
const CmdString_t LightingLightColor_tbl[] = {
    S("Luminance", 88, 16, 76), S("Saturation", 88, 17, 76), S("Hue", 88, 18, 81), KTR_ROW_END};
// The next color block, base 20, with the same layout as Light Color.
const CmdString_t LightingShadeColor_tbl[] = {
    S("Luminance", 88, 20, 76), S("Saturation", 88, 21, 76), S("Hue", 88, 22, 81), KTR_ROW_END};
// Intensity is listed first but has the highest number, 203; Offset, Width and Soft are 200 to
// 202.
const CmdString_t LightingBarLightMode_tbl[] = {
    S("Intensity", 80, 203, 76), S("Offset", 80, 200, 60), S("Width", 80, 201, 76), S("Soft", 80, 202, 76), KTR_ROW_END};
// Color block with base 24, after those of Light Color (16) and Shade Color (20).
const CmdString_t LightingBarDiffuseColor_tbl[] = {
    S("Lum", 88, 24, 76), S("Sat", 88, 25, 76), S("Hue", 88, 26, 81), KTR_ROW_END};
// Two kinds of row are mixed here. A B row has an 8-bit item of its own and may also open a table,
// as "Lighting" does with 50/144; a node row only opens one. No row passes a descend mask: the B
// rows' own bytes are still read, while the tables below hold just 16-bit items or further nodes.
const CmdString_t LightTrailLighting_tbl[] = {
    B("Lighting", 50, 144, LightingLighting_tbl),
    B("Light Pattern", 52, 144, LightingLightPattern_tbl),
    B("Light Invert", 52, 146),
    ktr_row_node("Light Modify", 0, LightingLightModify_tbl),
    ktr_row_node("Shade Modify", 0, LightingShadeModify_tbl),
    ktr_row_node("Light Color", 0, LightingLightColor_tbl),
    ktr_row_node("Shade Color", 0, LightingShadeColor_tbl),
    B("Bar Light Mode", 52, 153, LightingBarLightMode_tbl),
    ktr_row_node("Bar Diffuse Color", 0, LightingBarDiffuseColor_tbl),
    KTR_ROW_END,
};

// ---- Light/Trail: Trail and Motion Decay ----------------------------------

const CmdString_t TrailTrail_tbl[] = {
    S("Decay", 80, 64, 76), S("Interval", 80, 67, 130), S("Live", 80, 68, 76), KTR_ROW_END};
// Aspect differs from its three neighbors in scale type, 56 instead of 76. The Motion Decay, KF
// Strobe and Wind dust tables repeat this pattern.
const CmdString_t TrailDust_tbl[] = {
    S("Trail Dust", 80, 72, 76), S("Dust Soft", 80, 73, 76), S("Dust Size", 80, 74, 76),
    S("Dust Aspect", 80, 75, 56), KTR_ROW_END};
const CmdString_t TrailSourceFlatColor_tbl[] = {
    S("Luminance", 88, 32, 76), S("Saturation", 88, 33, 76), S("Hue", 88, 34, 81), KTR_ROW_END};
// Luminance and saturation are the same items as under Flat Color, 88/32 and 88/33, so an edit in
// one source shows in the other. Only the last row differs: the speed, 88/35 with scale type 61,
// takes the place of the hue, 88/34.
const CmdString_t TrailSourceHueRotate_tbl[] = {
    S("Luminance", 88, 32, 76), S("Saturation", 88, 33, 76), S("Hue Speed", 88, 35, 61), KTR_ROW_END};
// Rainbow has no items of its own; it opens the Hue Rotate table and so edits the same luminance,
// saturation and speed.
const CmdString_t TrailSource_tbl[] = {
    ktr_row_node("Flat Color", 0, TrailSourceFlatColor_tbl),
    ktr_row_node("Hue Rotate", 0, TrailSourceHueRotate_tbl),
    ktr_row_node("Rainbow", 0, TrailSourceHueRotate_tbl),
    KTR_ROW_END,
};
// These continue the Trail numbers 64, 67 and 68. The gaps at 65 and 66 are taken: 80/65 is Video
// Decay under Motion Decay and 80/66 is Decay under KF Strobe.
const CmdString_t TrailDefocus_tbl[] = {S("V", 80, 69, 76), S("K", 80, 70, 76), KTR_ROW_END};
// An item is identified by both command numbers together. Trail Eraser is 50/65 and Combine
// Process is 52/65, and Dust, 50/66, likewise differs from Trail Freeze Timing, 52/66. Compare the
// whole pair when looking for a clash.
const CmdString_t LightTrailTrail_tbl[] = {
    B("Trail", 50, 64, TrailTrail_tbl),
    B("Priority", 52, 67),
    B("Trail Freeze Timing", 52, 66),
    B("Trail Eraser", 50, 65),
    B("Dust", 50, 66, TrailDust_tbl),
    B("Trail Source", 52, 70, TrailSource_tbl),
    B("Combine Process", 52, 65),
    B("Defocus", 50, 74, TrailDefocus_tbl),
    KTR_ROW_END,
};

const CmdString_t MotionDecayMotionDecay_tbl[] = {S("Video Decay", 80, 65, 76), KTR_ROW_END};
// Same order as the Trail dust table with each number 4 higher: 72 to 75 there, 76 to 79 here.
const CmdString_t MotionDecayDust_tbl[] = {
    S("Decay Dust", 80, 76, 76), S("Dust Soft", 80, 77, 76), S("Dust Size", 80, 78, 76),
    S("Dust Aspect", 80, 79, 56), KTR_ROW_END};
// Unlike the Trail source, which has a table for each mode, this one lists Hue, 88/42, and Hue
// Speed, 88/43, side by side, and both Flat Color and Hue Rotate open it. The whole block of four,
// 40 to 43, is in use.
const CmdString_t MotionDecaySourceFlatColor_tbl[] = {
    S("Lum", 88, 40, 76), S("Sat", 88, 41, 76), S("Hue", 88, 42, 81), S("Hue Speed", 88, 43, 61), KTR_ROW_END};
// Freeze Video is a plain value row: it has a name but opens no table, while the two color sources
// do.
const CmdString_t MotionDecaySource_tbl[] = {
    ktr_row_value("Freeze Video"),
    ktr_row_node("Flat Color", 0, MotionDecaySourceFlatColor_tbl),
    ktr_row_node("Hue Rotate", 0, MotionDecaySourceFlatColor_tbl),
    KTR_ROW_END,
};
// The switches, 50/67 to 50/69, follow on from Trail's 50/64 to 50/66, and the 52 selectors are
// interleaved with Trail's: 68, 69 and 71 here, 65, 66, 67 and 70 there.
const CmdString_t LightTrailMotionDecay_tbl[] = {
    B("Motion Decay", 50, 67, MotionDecayMotionDecay_tbl),
    B("Decay Eraser", 50, 68),
    B("Decay Mix Mode", 52, 68),
    B("Decay Freeze Timing", 52, 69),
    B("Dust", 50, 69, MotionDecayDust_tbl),
    B("Motion Decay Source", 52, 71, MotionDecaySource_tbl),
    KTR_ROW_END,
};

// ---- Light/Trail: KF Strobe and Wind --------------------------------------

const CmdString_t KFStrobeKFStrobe_tbl[] = {S("Decay", 80, 66, 76), KTR_ROW_END};
const CmdString_t KFStrobePriorityMix_tbl[] = {S("Mix", 80, 80, 76), KTR_ROW_END};
// The name Mix occurs at two levels: this node row sends nothing of its own and only leads to the
// 16-bit item Mix, 80/80.
const CmdString_t KFStrobePriority_tbl[] = {ktr_row_node("Mix", 0, KFStrobePriorityMix_tbl), KTR_ROW_END};
// This run starts at 81, not 80, since 80/80 is the Mix item of the Priority branch.
const CmdString_t KFStrobeDust_tbl[] = {
    S("KF Strobe Dust", 80, 81, 76), S("Dust Soft", 80, 82, 76), S("Dust Size", 80, 83, 76),
    S("Dust Aspect", 80, 84, 56), KTR_ROW_END};
// Dust is 50/73 and Priority is 52/73; again only the first number tells them apart. Strobe
// Disable, 50/72, and KF Freeze Timing, 52/72, form such a pair too.
const CmdString_t LightTrailKFStrobe_tbl[] = {
    B("KF Strobe", 50, 70, KFStrobeKFStrobe_tbl),
    B("Priority", 52, 73, KFStrobePriority_tbl),
    B("KF Freeze Timing", 52, 72),
    B("KF Strobe Eraser", 50, 71),
    B("Dust", 50, 73, KFStrobeDust_tbl),
    B("Strobe Disable", 50, 72),
    B("Combine Process", 52, 74),
    KTR_ROW_END,
};

// The 16-bit Wind items fill 80/496 to 80/508 without a gap, but spread over four tables: Decay
// 496, Dust 497 to 500, Defocus 501 and 502, the shifts 503 and 504, Modulation 505 to 508. An
// extra item cannot be squeezed into the middle.
const CmdString_t WindWind_tbl[] = {S("Decay", 80, 496, 76), S("Shift H", 80, 503, 56), S("Shift V", 80, 504, 56), KTR_ROW_END};
// Amplitudes and frequencies alternate, and so do their scale types: 76 for Amp, 56 for Freq.
const CmdString_t WindModulation_tbl[] = {
    S("Amp H", 80, 505, 76), S("Freq H", 80, 506, 56), S("Amp V", 80, 507, 76), S("Freq V", 80, 508, 56), KTR_ROW_END};
const CmdString_t WindSourceFlatColor_tbl[] = {
    S("Luminance", 88, 124, 76), S("Saturation", 88, 125, 76), S("Hue", 88, 126, 81), KTR_ROW_END};
// Shares 88/124 and 88/125 with Flat Color and replaces the hue, 88/126, by the speed, 88/127, in
// the same way as the Trail source does.
const CmdString_t WindSourceHueRotate_tbl[] = {
    S("Luminance", 88, 124, 76), S("Saturation", 88, 125, 76), S("Hue Speed", 88, 127, 61), KTR_ROW_END};
const CmdString_t WindSource_tbl[] = {
    ktr_row_node("Flat Color", 0, WindSourceFlatColor_tbl),
    ktr_row_node("Hue Rotate", 0, WindSourceHueRotate_tbl),
    ktr_row_node("Rainbow", 0, WindSourceHueRotate_tbl),
    KTR_ROW_END,
};
const CmdString_t WindDust_tbl[] = {
    S("Wind Dust", 80, 497, 76), S("Dust Soft", 80, 498, 76), S("Dust Size", 80, 499, 76),
    S("Dust Aspect", 80, 500, 56), KTR_ROW_END};
const CmdString_t WindDefocus_tbl[] = {S("V", 80, 501, 76), S("K", 80, 502, 76), KTR_ROW_END};
// Command numbers here go past 255, for example 50/256 for Wind, so they need the 16-bit command
// fields of the row builders. "8-bit row" refers to the width of the value, not of the command
// number.
const CmdString_t LightTrailWind_tbl[] = {
    B("Wind", 50, 256, WindWind_tbl),
    B("Priority", 52, 77),
    B("Modulation", 50, 260, WindModulation_tbl),
    B("Wind Freeze Timing", 52, 76),
    B("Wind Source", 52, 78, WindSource_tbl),
    B("Wind Eraser", 50, 257),
    B("Dust", 50, 258, WindDust_tbl),
    B("Combine Process", 52, 75),
    B("Defocus", 50, 259, WindDefocus_tbl),
    KTR_ROW_END,
};

// ---- Light/Trail: Spot Lighting -------------------------------------------

const CmdString_t SpotSpotLighting_tbl[] = {S("Total Ambient", 80, 256, 76), KTR_ROW_END};
// The position and size items are not adjacent: positions are 80/259 and 80/260, sizes 80/306 and
// 80/307. Pos X and Pos Y also differ in scale type, 58 against 101.
const CmdString_t SpotSurfaceTexture_tbl[] = {
    S("Pos X", 80, 259, 58), S("Pos Y", 80, 260, 101), S("Size X", 80, 306, 78), S("Size Y", 80, 307, 78),
    S("Amp", 80, 257, 56), KTR_ROW_END};
// Amp, 80/257, is one item shown in four places: here, under Texture, under Test Sphere and under
// the texture pattern's Init Stat. All four rows must keep the same number and scale type.
const CmdString_t SpotSurfaceNonLinear_tbl[] = {S("Amp", 80, 257, 56), KTR_ROW_END};
const CmdString_t SpotSurfaceSelect_tbl[] = {
    ktr_row_node("Texture", 0, SpotSurfaceTexture_tbl), ktr_row_node("Non Linear", 0, SpotSurfaceNonLinear_tbl), KTR_ROW_END};
const CmdString_t SpotTestSphere_tbl[] = {S("Amp", 80, 257, 56), KTR_ROW_END};
// Both rows are 8-bit items that the initial read fetches, so the node that opens this table has
// to pass M_ALL; without the mask the read would not descend to them.
const CmdString_t SpotTextureCyclic_tbl[] = {B("X", 50, 146), B("Y", 50, 147), KTR_ROW_END};

const CmdString_t TexturePtnInitStat_tbl[] = {S("Amp", 80, 257, 56), KTR_ROW_END};
// Texture existence and names, per processor of the Engineering Setup side.
const CmdString_t TexturePtnExist_tbl[] = {
    ktr_row_leaf("VQE1", a1(3, F61), 112, 35, vqe_enc_textureexist, vqe_dec_textureexist, -1, M_ALL),
    ktr_row_leaf("VQE2", a1(4, F61), 112, 35, vqe_enc_textureexist, vqe_dec_textureexist, -1, M_ALL),
    KTR_ROW_END,
};
// The name of texture pattern n.
constexpr CmdString_t texname(const char *name, uint32_t n)
{
    // Every pattern uses the same command, 112/36, and is told apart only by n, which a2 puts into
    // num_arg2 of the common data. The processor is not set here but in the rows that open the
    // table. M_ALL as the last argument makes the name part of the initial read.
    return ktr_row_leaf(name, a2(n), 112, 36, vqe_enc_texturename, vqe_dec_texturename, -1, M_ALL);
}
// Label and number are written separately and must agree: a row labelled "17" with n = 18 would
// show the name of another pattern. The table is shared by both processors, so an initial read
// that goes through VQE1 and VQE2 covers 2 x 64 = 128 names.
const CmdString_t TexturePtnNameVqe_tbl[] = {
    texname("1", 1),   texname("2", 2),   texname("3", 3),   texname("4", 4),   texname("5", 5),
    texname("6", 6),   texname("7", 7),   texname("8", 8),   texname("9", 9),   texname("10", 10),
    texname("11", 11), texname("12", 12), texname("13", 13), texname("14", 14), texname("15", 15),
    texname("16", 16), texname("17", 17), texname("18", 18), texname("19", 19), texname("20", 20),
    texname("21", 21), texname("22", 22), texname("23", 23), texname("24", 24), texname("25", 25),
    texname("26", 26), texname("27", 27), texname("28", 28), texname("29", 29), texname("30", 30),
    texname("31", 31), texname("32", 32), texname("33", 33), texname("34", 34), texname("35", 35),
    texname("36", 36), texname("37", 37), texname("38", 38), texname("39", 39), texname("40", 40),
    texname("41", 41), texname("42", 42), texname("43", 43), texname("44", 44), texname("45", 45),
    texname("46", 46), texname("47", 47), texname("48", 48), texname("49", 49), texname("50", 50),
    texname("51", 51), texname("52", 52), texname("53", 53), texname("54", 54), texname("55", 55),
    texname("56", 56), texname("57", 57), texname("58", 58), texname("59", 59), texname("60", 60),
    texname("61", 61), texname("62", 62), texname("63", 63), texname("64", 64), KTR_ROW_END,
};
// The processor goes into num_arg1, 3 for VQE1 and 4 for VQE2 as in the Exist table, and the
// pattern into num_arg2 one level down. Because the two use different fields, one name table
// serves both. The path VQE2, "12" stands for num_arg1 4 and num_arg2 12 with command 112/36.
const CmdString_t TexturePtnName_tbl[] = {
    ktr_row_node("VQE1", a1(3, F61), TexturePtnNameVqe_tbl, M_ALL),
    ktr_row_node("VQE2", a1(4, F61), TexturePtnNameVqe_tbl, M_ALL),
    KTR_ROW_END,
};
// Exist and Name send nothing themselves but need M_ALL, as their leaves are fetched at the
// initial read. For the names the mask is needed on this row and again on the VQE1 and VQE2 rows;
// leaving it out at either level cuts off the names below. Set is a 16-bit item and is not part of
// that read.
const CmdString_t SpotTexturePtnSelect_tbl[] = {
    B("Init Stat", 0, 132, TexturePtnInitStat_tbl),
    S("Set", 80, 258, 7),
    ktr_row_node("Exist", 0, TexturePtnExist_tbl, M_ALL),
    ktr_row_node("Name", 0, TexturePtnName_tbl, M_ALL),
    KTR_ROW_END,
};

// Copy, swap and undo of the spot lights: commands without a reply.
const CmdString_t SpotCopySwap_tbl[] = {
    ktr_row_leaf("Copy", 0, 112, 32, vqe_enc_sptlgt_copyswap, nullptr),
    ktr_row_leaf("Swap", 0, 112, 33, vqe_enc_sptlgt_copyswap, nullptr),
    ktr_row_leaf("Undo", 0, 112, 34, vqe_enc_sptlgt_undo, nullptr),
    KTR_ROW_END,
};

// Light 1.
const CmdString_t Light1Light_tbl[] = {
    S("Total Ambient", 80, 256, 76), S("Intensity", 80, 288, 76), S("Soft", 80, 291, 76), KTR_ROW_END};
// The 16-bit items of the three lights are interleaved, so light 2 is one above light 1 and light
// 3 two above: Longitude is 261, 262 and 263, Latitude 264, 265 and 266. Adding 1 to a number in
// this group of tables therefore gives the same setting of the next light, not the next setting of
// this one.
const CmdString_t Light1SpotModeParallel_tbl[] = {S("Longitude", 80, 261, 63), S("Latitude", 80, 264, 63), KTR_ROW_END};
const CmdString_t Light1SpotModePoint_tbl[] = {
    S("X", 80, 267, 101), S("Y", 80, 270, 101), S("Z", 80, 273, 101), KTR_ROW_END};
// Built from items of the other two modes: X, Y and Z are those of Point, Longitude is that of
// Parallel. A value set in one mode is thus the value seen in the other.
const CmdString_t Light1SpotModeLine_tbl[] = {
    S("X", 80, 267, 101), S("Y", 80, 270, 101), S("Z", 80, 273, 101), S("Longitude", 80, 261, 63), KTR_ROW_END};
const CmdString_t Light1SpotMode_tbl[] = {
    ktr_row_node("Parallel", 0, Light1SpotModeParallel_tbl),
    ktr_row_node("Point", 0, Light1SpotModePoint_tbl),
    ktr_row_node("Line", 0, Light1SpotModeLine_tbl),
    KTR_ROW_END,
};
// Shape Ptn is the one 8-bit row among 16-bit ones. It is the reason why the rows leading here, up
// to the Light 1 row, pass M_ALL.
const CmdString_t Light1ShapeAngle_tbl[] = {
    S("Angle", 80, 308, 63), S("Speed", 80, 311, 56), S("Size", 80, 297, 98), S("Soft", 80, 300, 76),
    S("Deform", 80, 303, 76), B("Shape Ptn", 52, 140), KTR_ROW_END};
// Angle and Speed open the same table, which itself lists both an Angle and a Speed item, so
// either way leads to all of its settings.
const CmdString_t Light1Shape_tbl[] = {
    ktr_row_node("Angle", 0, Light1ShapeAngle_tbl, M_ALL), ktr_row_node("Speed", 0, Light1ShapeAngle_tbl, M_ALL), KTR_ROW_END};
const CmdString_t Light1RingAngle_tbl[] = {
    S("Angle", 80, 279, 63), S("Speed", 80, 282, 56), S("Offset", 80, 276, 101), S("Radius", 80, 285, 63), KTR_ROW_END};
// No mask here, in contrast to the Shape table: the ring settings are all 16-bit and have nothing
// for the initial read.
const CmdString_t Light1Ring_tbl[] = {ktr_row_node("Angle", 0, Light1RingAngle_tbl), ktr_row_node("Speed", 0, Light1RingAngle_tbl), KTR_ROW_END};
// Two numbering schemes meet in this table. The color items step by a block of four per light,
// with bases 52, 56 and 60, while Briliancy, under first command 80, steps by one: 294, 295 and
// 296.
const CmdString_t Light1FillFlatColor_tbl[] = {
    S("Lum", 88, 52, 76), S("Sat", 88, 53, 76), S("Hue", 88, 54, 81), S("Briliancy", 80, 294, 76), KTR_ROW_END};
// The speed is the fourth number of the light's color block, 52 + 3 = 55. Its scale type is 79,
// not the 61 of the Hue Speed rows under Trail and Wind.
const CmdString_t Light1FillHueRotation_tbl[] = {
    S("Lum", 88, 52, 76), S("Sat", 88, 53, 76), S("Speed", 88, 55, 79), S("Briliancy", 80, 294, 76), KTR_ROW_END};
const CmdString_t Light1FillSource_tbl[] = {
    ktr_row_node("Flat Color", 0, Light1FillFlatColor_tbl), ktr_row_node("Hue Rotation", 0,
        Light1FillHueRotation_tbl), KTR_ROW_END};
const CmdString_t Light1ColorAdjust_tbl[] = {
    B("Fill Blending Mode", 52, 134), B("Fill Source", 52, 137, Light1FillSource_tbl), KTR_ROW_END};
// Shape and Light Color Adjust pass M_ALL because 8-bit rows lie below them; Light 1, Spot Mode
// and Ring lead to 16-bit items only and do without. The row's own byte is read in any case, so
// Spot Mode, 52/128, is still fetched although its table is skipped.
const CmdString_t SpotLight1_tbl[] = {
    B("Light 1", 50, 148, Light1Light_tbl),
    B("Spot Mode", 52, 128, Light1SpotMode_tbl),
    B("Surface Flat", 50, 141),
    B("Axis Select", 52, 150),
    B("Area Select", 52, 131),
    B("Light Invert", 50, 151),
    B("Shape", 50, 157, Light1Shape_tbl, M_ALL),
    B("Shape Speed", 50, 138),
    ktr_row_node("Ring", 0, Light1Ring_tbl),
    B("Ring Speed", 50, 154),
    ktr_row_node("Light Color Adjust", 0, Light1ColorAdjust_tbl, M_ALL),
    KTR_ROW_END,
};

// Light 2.
const CmdString_t Light2Light_tbl[] = {
    S("Total Ambient", 80, 256, 76), S("Intensity", 80, 289, 76), S("Soft", 80, 292, 76), KTR_ROW_END};
const CmdString_t Light2SpotModeParallel_tbl[] = {S("Longitude", 80, 262, 63), S("Latitude", 80, 265, 63), KTR_ROW_END};
const CmdString_t Light2SpotModePoint_tbl[] = {
    S("X", 80, 268, 101), S("Y", 80, 271, 101), S("Z", 80, 274, 101), KTR_ROW_END};
// As for light 1, this combines the Point and Parallel items, here 268, 271, 274 and 262.
const CmdString_t Light2SpotModeLine_tbl[] = {
    S("X", 80, 268, 101), S("Y", 80, 271, 101), S("Z", 80, 274, 101), S("Longitude", 80, 262, 63), KTR_ROW_END};
const CmdString_t Light2SpotMode_tbl[] = {
    ktr_row_node("Parallel", 0, Light2SpotModeParallel_tbl),
    ktr_row_node("Point", 0, Light2SpotModePoint_tbl),
    ktr_row_node("Line", 0, Light2SpotModeLine_tbl),
    KTR_ROW_END,
};
// Shape Ptn is 52/141 here, while 50/141 is Surface Flat of light 1; the first number keeps them
// apart.
const CmdString_t Light2ShapeAngle_tbl[] = {
    S("Angle", 80, 309, 63), S("Speed", 80, 312, 56), S("Size", 80, 298, 98), S("Soft", 80, 301, 76),
    S("Deform", 80, 304, 76), B("Shape Ptn", 52, 141), KTR_ROW_END};
const CmdString_t Light2Shape_tbl[] = {
    ktr_row_node("Angle", 0, Light2ShapeAngle_tbl, M_ALL), ktr_row_node("Speed", 0, Light2ShapeAngle_tbl, M_ALL), KTR_ROW_END};
const CmdString_t Light2RingAngle_tbl[] = {
    S("Angle", 80, 280, 63), S("Speed", 80, 283, 56), S("Offset", 80, 277, 101), S("Radius", 80, 286, 63), KTR_ROW_END};
const CmdString_t Light2Ring_tbl[] = {ktr_row_node("Angle", 0, Light2RingAngle_tbl), ktr_row_node("Speed", 0, Light2RingAngle_tbl), KTR_ROW_END};
// Light 1's color numbers plus 4, 56 to 58, but its Briliancy number plus 1, 295.
const CmdString_t Light2FillFlatColor_tbl[] = {
    S("Lum", 88, 56, 76), S("Sat", 88, 57, 76), S("Hue", 88, 58, 81), S("Briliancy", 80, 295, 76), KTR_ROW_END};
const CmdString_t Light2FillHueRotation_tbl[] = {
    S("Lum", 88, 56, 76), S("Sat", 88, 57, 76), S("Speed", 88, 59, 79), S("Briliancy", 80, 295, 76), KTR_ROW_END};
const CmdString_t Light2FillSource_tbl[] = {
    ktr_row_node("Flat Color", 0, Light2FillFlatColor_tbl), ktr_row_node("Hue Rotation", 0,
        Light2FillHueRotation_tbl), KTR_ROW_END};
const CmdString_t Light2ColorAdjust_tbl[] = {
    B("Fill Blending Mode", 52, 135), B("Fill Source", 52, 138, Light2FillSource_tbl), KTR_ROW_END};
// Each 8-bit item is light 1's number plus 1: Spot Mode 129 after 128, Shape 158 after 157, Ring
// Speed 155 after 154. The masks must stay the same as in the light 1 table, or the initial read
// would cover the lights differently.
const CmdString_t SpotLight2_tbl[] = {
    B("Light 2", 50, 149, Light2Light_tbl),
    B("Spot Mode", 52, 129, Light2SpotMode_tbl),
    B("Surface Flat", 50, 142),
    B("Axis Select", 52, 151),
    B("Area Select", 52, 132),
    B("Light Invert", 50, 152),
    B("Shape", 50, 158, Light2Shape_tbl, M_ALL),
    B("Shape Speed", 50, 139),
    ktr_row_node("Ring", 0, Light2Ring_tbl),
    B("Ring Speed", 50, 155),
    ktr_row_node("Light Color Adjust", 0, Light2ColorAdjust_tbl, M_ALL),
    KTR_ROW_END,
};

// Light 3.
const CmdString_t Light3Light_tbl[] = {
    S("Total Ambient", 80, 256, 76), S("Intensity", 80, 290, 76), S("Soft", 80, 293, 76), KTR_ROW_END};
const CmdString_t Light3SpotModeParallel_tbl[] = {S("Longitude", 80, 263, 63), S("Latitude", 80, 266, 63), KTR_ROW_END};
const CmdString_t Light3SpotModePoint_tbl[] = {
    S("X", 80, 269, 101), S("Y", 80, 272, 101), S("Z", 80, 275, 101), KTR_ROW_END};
const CmdString_t Light3SpotModeLine_tbl[] = {
    S("X", 80, 269, 101), S("Y", 80, 272, 101), S("Z", 80, 275, 101), S("Longitude", 80, 263, 63), KTR_ROW_END};
const CmdString_t Light3SpotMode_tbl[] = {
    ktr_row_node("Parallel", 0, Light3SpotModeParallel_tbl),
    ktr_row_node("Point", 0, Light3SpotModePoint_tbl),
    ktr_row_node("Line", 0, Light3SpotModeLine_tbl),
    KTR_ROW_END,
};
// Numbers are light 1's plus 2, for example Size 297 + 2 = 299 and Shape Ptn 140 + 2 = 142. Scale
// types do not change from light to light.
const CmdString_t Light3ShapeAngle_tbl[] = {
    S("Angle", 80, 310, 63), S("Speed", 80, 313, 56), S("Size", 80, 299, 98), S("Soft", 80, 302, 76),
    S("Deform", 80, 305, 76), B("Shape Ptn", 52, 142), KTR_ROW_END};
const CmdString_t Light3Shape_tbl[] = {
    ktr_row_node("Angle", 0, Light3ShapeAngle_tbl, M_ALL), ktr_row_node("Speed", 0, Light3ShapeAngle_tbl, M_ALL), KTR_ROW_END};
const CmdString_t Light3RingAngle_tbl[] = {
    S("Angle", 80, 281, 63), S("Speed", 80, 284, 56), S("Offset", 80, 278, 101), S("Radius", 80, 287, 63), KTR_ROW_END};
const CmdString_t Light3Ring_tbl[] = {ktr_row_node("Angle", 0, Light3RingAngle_tbl), ktr_row_node("Speed", 0, Light3RingAngle_tbl), KTR_ROW_END};
// Third color block, 52 + 2 x 4 = 60, with Briliancy at 294 + 2 = 296.
const CmdString_t Light3FillFlatColor_tbl[] = {
    S("Lum", 88, 60, 76), S("Sat", 88, 61, 76), S("Hue", 88, 62, 81), S("Briliancy", 80, 296, 76), KTR_ROW_END};
const CmdString_t Light3FillHueRotation_tbl[] = {
    S("Lum", 88, 60, 76), S("Sat", 88, 61, 76), S("Speed", 88, 63, 79), S("Briliancy", 80, 296, 76), KTR_ROW_END};
const CmdString_t Light3FillSource_tbl[] = {
    ktr_row_node("Flat Color", 0, Light3FillFlatColor_tbl), ktr_row_node("Hue Rotation", 0,
        Light3FillHueRotation_tbl), KTR_ROW_END};
const CmdString_t Light3ColorAdjust_tbl[] = {
    B("Fill Blending Mode", 52, 136), B("Fill Source", 52, 139, Light3FillSource_tbl), KTR_ROW_END};
// Light 1's 8-bit numbers plus 2, such as Area Select 131 + 2 = 133. As the lights are
// interleaved, the numbers after light 3 often belong to another setting: Area Select ends at 133
// and Fill Blending Mode starts at 134.
const CmdString_t SpotLight3_tbl[] = {
    B("Light 3", 50, 150, Light3Light_tbl),
    B("Spot Mode", 52, 130, Light3SpotMode_tbl),
    B("Surface Flat", 50, 143),
    B("Axis Select", 52, 152),
    B("Area Select", 52, 133),
    B("Light Invert", 50, 153),
    B("Shape", 50, 159, Light3Shape_tbl, M_ALL),
    B("Shape Speed", 50, 140),
    ktr_row_node("Ring", 0, Light3Ring_tbl),
    B("Ring Speed", 50, 156),
    ktr_row_node("Light Color Adjust", 0, Light3ColorAdjust_tbl, M_ALL),
    KTR_ROW_END,
};

// The mask follows from what lies below. Texture Cyclic, Texture Ptn Select and the three lights
// contain rows for the initial read and pass M_ALL. Copy/Swap leads to commands without a decoder,
// so there is nothing to read and no mask.
const CmdString_t LightTrailSpotLighting_tbl[] = {
    B("Spot Lighting", 50, 145, SpotSpotLighting_tbl),
    B("Surface Select", 52, 149, SpotSurfaceSelect_tbl),
    B("Test Sphere", 50, 137, SpotTestSphere_tbl),
    B("Surface Axis", 52, 148),
    ktr_row_node("Texture Cyclic", 0, SpotTextureCyclic_tbl, M_ALL),
    ktr_row_node("Texture Ptn Select", 0, SpotTexturePtnSelect_tbl, M_ALL),
    ktr_row_node("Copy/Swap", 0, SpotCopySwap_tbl),
    ktr_row_node("Light 1", 0, SpotLight1_tbl, M_ALL),
    ktr_row_node("Light 2", 0, SpotLight2_tbl, M_ALL),
    ktr_row_node("Light 3", 0, SpotLight3_tbl, M_ALL),
    KTR_ROW_END,
};

// ---- Input/Output ----------------------------------------------------------

const CmdString_t BkgdBkgd_tbl[] = {S("Luminance", 88, 4, 76), S("Saturation", 88, 5, 76), S("Hue", 88, 6, 81), KTR_ROW_END};
// Flat Color opens the very table that the Bkgd switch opens, so the background color, 88/4 to
// 88/6, can be reached by two paths.
const CmdString_t BkgdBkgdFill_tbl[] = {ktr_row_node("Flat Color", 0, BkgdBkgd_tbl), KTR_ROW_END};
const CmdString_t InputOutputBkgd_tbl[] = {
    B("Bkgd", 50, 16, BkgdBkgd_tbl), B("Bkgd Fill", 52, 16, BkgdBkgdFill_tbl), KTR_ROW_END};

const CmdString_t VideoKeyFront_tbl[] = {B("H Invert", 50, 122), B("V Invert", 50, 123), KTR_ROW_END};
// The back inverts are 113 and 114, the front ones 122 and 123; the sides are not numbered as one
// run.
const CmdString_t VideoKeyBack_tbl[] = {B("H Invert", 50, 113), B("V Invert", 50, 114), KTR_ROW_END};
const CmdString_t VideoKeyKeyDensity_tbl[] = {S("Key Density", 80, 128, 76), KTR_ROW_END};
const CmdString_t VideoKeyShapedVideo_tbl[] = {B("Front", 50, 32), B("Back", 50, 33), B("Output", 50, 34), KTR_ROW_END};
const CmdString_t FrontKeyExtKey_tbl[] = {S("Clip", 80, 129, 69), S("Gain", 80, 130, 56), KTR_ROW_END};
// Ext Key and Lum Key share one table, so Clip and Gain are not kept separately for the two key
// types.
const CmdString_t VideoKeyFrontKey_tbl[] = {
    ktr_row_node("Ext Key", 0, FrontKeyExtKey_tbl), ktr_row_node("Lum Key", 0, FrontKeyExtKey_tbl), KTR_ROW_END};
// Back side items lie 3 above the front ones: Clip 129 and 132, Gain 130 and 133.
const CmdString_t BackKeyExtKey_tbl[] = {S("Clip", 80, 132, 69), S("Gain", 80, 133, 56), KTR_ROW_END};
const CmdString_t VideoKeyBackKey_tbl[] = {
    ktr_row_node("Ext Key", 0, BackKeyExtKey_tbl), ktr_row_node("Lum Key", 0, BackKeyExtKey_tbl), KTR_ROW_END};
// Front, Back and Shaped Video hold 8-bit switches and need M_ALL to have them read. The Key
// Density row is the switch, 50/126; the amount of the same name below it is the 16-bit item
// 80/128.
const CmdString_t InputOutputVideoKey_tbl[] = {
    ktr_row_node("Front", 0, VideoKeyFront_tbl, M_ALL),
    ktr_row_node("Back", 0, VideoKeyBack_tbl, M_ALL),
    B("Separate Side", 50, 112),
    B("Wrap Around", 50, 95),
    B("Key Density", 50, 126, VideoKeyKeyDensity_tbl),
    ktr_row_node("Shaped Video", 0, VideoKeyShapedVideo_tbl, M_ALL),
    B("Front Key", 52, 112, VideoKeyFrontKey_tbl),
    B("Back Key", 52, 113, VideoKeyBackKey_tbl),
    KTR_ROW_END,
};

const CmdString_t ProcessAdaptiveYC_tbl[] = {B("Mode", 52, 26), KTR_ROW_END};
// Three mode names lead to the single item 52/26, and both the video and the key field/frame rows
// open this table. The same Mode is therefore shown on 2 x 3 = 6 paths, and a change on one
// applies to the others.
const CmdString_t ProcessFieldFrameMode_tbl[] = {
    ktr_row_node("Adaptive Y/C", 0, ProcessAdaptiveYC_tbl, M_ALL),
    ktr_row_node("Adaptive Y", 0, ProcessAdaptiveYC_tbl, M_ALL),
    ktr_row_node("Adaptive", 0, ProcessAdaptiveYC_tbl, M_ALL),
    KTR_ROW_END,
};
// A knob row is an 8-bit item that still has a scale type, here 9, which its own encoder and
// decoder use for the conversion. The B rows pass -1 there, so replacing K by B would lose the
// scaling.
const CmdString_t ProcessAntiMoire_tbl[] = {K("Moire", 52, 29, 9), KTR_ROW_END};
const CmdString_t InputOutputProcess_tbl[] = {
    B("Video Field/Frame Mode", 52, 24, ProcessFieldFrameMode_tbl, M_ALL),
    B("Key Field/Frame Mode", 52, 25, ProcessFieldFrameMode_tbl, M_ALL),
    B("Interpolation Mode", 52, 27),
    B("Filter Mode", 52, 28),
    B("Anti Moire Filter", 50, 127, ProcessAntiMoire_tbl),
    KTR_ROW_END,
};

const CmdString_t GraphicAutoErase_tbl[] = {S("Recover Time", 21, 129, 126), KTR_ROW_END};
const CmdString_t GraphicScale_tbl[] = {S("Scale", 21, 128, 76), KTR_ROW_END};
// These six items are listed again directly in the Graphic table below, with the same numbers.
// Change a number in both tables, or the two menus will drive different items.
const CmdString_t GraphicGraphicType_tbl[] = {
    B("Axis", 18, 131), B("Axis Name", 18, 133), B("Ch ID", 18, 130), B("Wire Frame", 18, 129),
    B("Grid", 18, 132), B("Flex Shadow Center", 18, 139), KTR_ROW_END};
// Graphic items use first command 18 for the 8-bit switches and 21 for the 16-bit values, not the
// 50, 52 and 80 of the other branches. Light, 18/134, appears only here and not under Graphic
// Type.
const CmdString_t InputOutputGraphic_tbl[] = {
    B("Graphic", 18, 128),
    B("Auto Erase", 18, 137, GraphicAutoErase_tbl),
    B("Scale", 18, 136, GraphicScale_tbl),
    B("Monitor Out", 18, 138),
    ktr_row_node("Graphic Type", 0, GraphicGraphicType_tbl, M_ALL),
    B("Axis", 18, 131),
    B("Axis Name", 18, 133),
    B("Ch ID", 18, 130),
    B("Wire Frame", 18, 129),
    B("Grid", 18, 132),
    B("Light", 18, 134),
    B("Flex Shadow Center", 18, 139),
    KTR_ROW_END,
};

// ---- Enhanced Video Modify -------------------------------------------------

const CmdString_t SketchModeSketch_tbl[] = {
    S("Mix", 80, 322, 76), S("Clip", 80, 320, 56), S("Gain", 80, 321, 56), S("C Gain", 80, 323, 56), KTR_ROW_END};
// All carries the command of H, 80/326, and differs by its encoder, vqe_enc_sketchsharp_all.
// Written as an ordinary S row it would be just a second H row. The reply is decoded by the
// standard 16-bit decoder.
const CmdString_t SketchModeSharp_tbl[] = {
    S("H", 80, 326, 76), S("V", 80, 327, 76), Sx("All", 80, 326, vqe_enc_sketchsharp_all, 76),
    S("Coring", 80, 328, 76), KTR_ROW_END};
// Mix, 80/322, and Gain, 80/321, are the items of the Sketch table; only Angle and Offset are
// added for this mode.
const CmdString_t SketchModeRelief_tbl[] = {
    S("Mix", 80, 322, 76), S("Angle", 80, 325, 63), S("Gain", 80, 321, 56), S("Offset", 80, 324, 56), KTR_ROW_END};
// Sketch, Edge Color and Draw share one table, so their Mix, Clip and gain settings carry over
// when the mode changes.
const CmdString_t SketchSketchMode_tbl[] = {
    ktr_row_node("Sketch", 0, SketchModeSketch_tbl),
    ktr_row_node("Edge Color", 0, SketchModeSketch_tbl),
    ktr_row_node("Sharp", 0, SketchModeSharp_tbl),
    ktr_row_node("Draw", 0, SketchModeSketch_tbl),
    ktr_row_node("Relief", 0, SketchModeRelief_tbl),
    KTR_ROW_END,
};
const CmdString_t SketchEdgeMatte_tbl[] = {S("Lum", 88, 80, 76), S("Sat", 88, 81, 76), S("Hue", 88, 82, 81), KTR_ROW_END};
const CmdString_t SketchCanvasMatte_tbl[] = {
    S("Lum", 88, 84, 76), S("Sat", 88, 85, 76), S("Hue", 88, 86, 81), KTR_ROW_END};
const CmdString_t SketchCanvasType_tbl[] = {ktr_row_node("Matte", 0, SketchCanvasMatte_tbl), KTR_ROW_END};
// Chroma Type opens the canvas matte table, not one of its own: a color set here is also the
// canvas color, 88/84 to 88/86.
const CmdString_t SketchChromaType_tbl[] = {ktr_row_node("Matte", 0, SketchCanvasMatte_tbl), KTR_ROW_END};
const CmdString_t EnhancedSketch_tbl[] = {
    B("Sketch", 50, 36),
    B("Sketch Mode", 52, 184, SketchSketchMode_tbl),
    B("Nega", 50, 37),
    ktr_row_node("Edge Matte", 0, SketchEdgeMatte_tbl),
    B("Canvas Type", 52, 185, SketchCanvasType_tbl),
    B("Chroma Type", 52, 186, SketchChromaType_tbl),
    B("Mask", 50, 208),
    KTR_ROW_END,
};

const CmdString_t MetalMetal_tbl[] = {
    S("Mix Ratio", 80, 336, 76), S("Y Clip", 80, 337, 76), S("Y Gain", 80, 338, 56), S("Y Offset", 80, 339, 76),
    KTR_ROW_END};
// Saturation and hue are 89 and 90, the second and third numbers of a block that would start at
// 88; this table has no luminance row.
const CmdString_t MetalModeVariable_tbl[] = {S("Sat", 88, 89, 76), S("Hue", 88, 90, 81), KTR_ROW_END};
const CmdString_t MetalMetalMode_tbl[] = {ktr_row_node("Variable", 0, MetalModeVariable_tbl), KTR_ROW_END};
// Mask is 50/208, the same item as in the Sketch table, so one switch serves both effects. Glow
// has a mask item of its own, 50/209.
const CmdString_t EnhancedMetal_tbl[] = {
    B("Metal", 50, 40, MetalMetal_tbl), B("Metal Mode", 52, 196, MetalMetalMode_tbl), B("Mask", 50, 208), KTR_ROW_END};

// Start takes scale type 56 and Gain 76, the reverse of what the Clip and Gain rows of Glow use.
// Copying rows between these tables needs care for that reason.
const CmdString_t DimFadeDim_tbl[] = {S("Start", 80, 136, 56), S("Gain", 80, 137, 76), KTR_ROW_END};
const CmdString_t DimFadeFlatColor_tbl[] = {S("Lum", 88, 44, 76), S("Sat", 88, 45, 76), S("Hue", 88, 46, 81), KTR_ROW_END};
const CmdString_t DimFadeFade_tbl[] = {S("Start", 80, 140, 56), S("Gain", 80, 141, 76), KTR_ROW_END};
// The color is a node beside the two switches, not below one of them, so it can be reached whether
// Dim or Fade is being edited.
const CmdString_t EnhancedDimFade_tbl[] = {
    B("Dim", 50, 56, DimFadeDim_tbl), ktr_row_node("Flat Color", 0, DimFadeFlatColor_tbl), B("Fade", 50, 60, DimFadeFade_tbl),
    KTR_ROW_END};

const CmdString_t GlowGlow_tbl[] = {S("Clip", 80, 344, 76), S("Gain", 80, 345, 56), S("Soft", 80, 346, 76), KTR_ROW_END};
const CmdString_t GlowMatte_tbl[] = {S("Lum", 88, 92, 76), S("Sat", 88, 93, 76), S("Hue", 88, 94, 81), KTR_ROW_END};
const CmdString_t EnhancedGlow_tbl[] = {
    B("Glow", 50, 196, GlowGlow_tbl),
    ktr_row_node("Matte", 0, GlowMatte_tbl),
    B("Glow Invert", 50, 197),
    B("Mask", 50, 209),
    KTR_ROW_END,
};

} // namespace

// The three tables from here on stand outside the unnamed namespace because other files link to
// them. A const object at namespace scope would be local to its file; the extern declarations in
// vqe_tree.h give these external linkage, so that include must stay. Each row passes M_ALL, since
// every branch has 8-bit items below it; dropping the mask on one row removes that whole branch
// from the initial read.
const CmdString_t VqeLightTrail_tbl[] = {
    ktr_row_node("Lighting", 0, LightTrailLighting_tbl, M_ALL),
    ktr_row_node("Trail", 0, LightTrailTrail_tbl, M_ALL),
    ktr_row_node("Motion Decay", 0, LightTrailMotionDecay_tbl, M_ALL),
    ktr_row_node("KF Strobe", 0, LightTrailKFStrobe_tbl, M_ALL),
    ktr_row_node("Wind", 0, LightTrailWind_tbl, M_ALL),
    ktr_row_node("Spot Lighting", 0, LightTrailSpotLighting_tbl, M_ALL),
    KTR_ROW_END,
};

const CmdString_t VqeInputOutput_tbl[] = {
    ktr_row_node("Bkgd", 0, InputOutputBkgd_tbl, M_ALL),
    ktr_row_node("Video/Key", 0, InputOutputVideoKey_tbl, M_ALL),
    ktr_row_node("Process", 0, InputOutputProcess_tbl, M_ALL),
    ktr_row_node("Graphic", 0, InputOutputGraphic_tbl, M_ALL),
    KTR_ROW_END,
};

// Each effect mixes 8-bit switches with 16-bit settings, so the mask is needed here although the
// rows inside the four tables pass none.
const CmdString_t VqeEnhancedVideoModify_tbl[] = {
    ktr_row_node("Sketch", 0, EnhancedSketch_tbl, M_ALL),
    ktr_row_node("Metal", 0, EnhancedMetal_tbl, M_ALL),
    ktr_row_node("Dim & Fade", 0, EnhancedDimFade_tbl, M_ALL),
    ktr_row_node("Glow", 0, EnhancedGlow_tbl, M_ALL),
    KTR_ROW_END,
};
