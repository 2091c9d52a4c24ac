// The effects-processor menu tree: its root (the channel rows and the
// branches) and the branches Status, Edge, Video Modify and Freeze.
#include "varnix/menutree/vqe/vqe_tree.h"

#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/tree_rows.h"

using namespace vqetree;

namespace {

// ---- Status --------------------------------------------------------------

const CmdString_t Status3DSize_tbl[] = {L("X", 64, 32), L("Y", 64, 36), L("Z", 64, 40), KTR_ROW_END};
const CmdString_t Status3DAspect_tbl[] = {L("X", 64, 192), L("Y", 64, 196), L("Z", 64, 136), KTR_ROW_END};
const CmdString_t Status3DSkew_tbl[] = {L("X", 64, 128), L("Y", 64, 132), KTR_ROW_END};
// The three axes of a group lie 4 apart and neighbouring groups start 16 apart: Source Location is
// 64, 68, 72 and Target Location is 80, 84, 88. When adding an axis row, check its number against
// the other groups, because the names X, Y and Z repeat in every group and only the number tells
// the items apart.
const CmdString_t Status3DSourceLocation_tbl[] = {L("X", 64, 64), L("Y", 64, 68), L("Z", 64, 72), KTR_ROW_END};
const CmdString_t Status3DTargetLocation_tbl[] = {L("X", 64, 80), L("Y", 64, 84), L("Z", 64, 88), KTR_ROW_END};
const CmdString_t Status3DAxisLocation_tbl[] = {L("X", 64, 16), L("Y", 64, 20), L("Z", 64, 24), KTR_ROW_END};
const CmdString_t Status3DSourceRotation_tbl[] = {L("X", 64, 96), L("Y", 64, 100), L("Z", 64, 104), KTR_ROW_END};
const CmdString_t Status3DTargetRotation_tbl[] = {L("X", 64, 112), L("Y", 64, 116), L("Z", 64, 120), KTR_ROW_END};
const CmdString_t Status3DSourceSpin_tbl[] = {L("X", 64, 160), L("Y", 64, 164), L("Z", 64, 168), KTR_ROW_END};
const CmdString_t Status3DTargetSpin_tbl[] = {L("X", 64, 176), L("Y", 64, 180), L("Z", 64, 184), KTR_ROW_END};
const CmdString_t Status3DPerspective_tbl[] = {L("X", 64, 144), L("Y", 64, 148), L("Z", 64, 152), KTR_ROW_END};
// Target Loc/Size has items of its own (48, 52, 56). It is not a second path to Size (32, 36, 40)
// or to Target Location (80, 84, 88).
const CmdString_t Status3DTargetLocSize_tbl[] = {L("X", 64, 48), L("Y", 64, 52), L("Z", 64, 56), KTR_ROW_END};

// A table has to be defined before the table that names it, so each section runs from the
// innermost rows outwards and ends with the branch the next level up refers to. A new group needs
// its own table above this one and a node here, ahead of KTR_ROW_END, which closes each table in
// this file.
const CmdString_t Status3DLocal_tbl[] = {
    ktr_row_node("Size", 0, Status3DSize_tbl),
    ktr_row_node("Aspect", 0, Status3DAspect_tbl),
    ktr_row_node("Skew", 0, Status3DSkew_tbl),
    ktr_row_node("Source Location", 0, Status3DSourceLocation_tbl),
    ktr_row_node("Target Location", 0, Status3DTargetLocation_tbl),
    ktr_row_node("Axis Location", 0, Status3DAxisLocation_tbl),
    ktr_row_node("Source Rotation", 0, Status3DSourceRotation_tbl),
    ktr_row_node("Target Rotation", 0, Status3DTargetRotation_tbl),
    ktr_row_node("Source Spin", 0, Status3DSourceSpin_tbl),
    ktr_row_node("Target Spin", 0, Status3DTargetSpin_tbl),
    ktr_row_node("Perspective", 0, Status3DPerspective_tbl),
    ktr_row_node("Target Loc/Size", 0, Status3DTargetLocSize_tbl),
    KTR_ROW_END,
};

// Unlike the numbered axis rows, this leaf names its encoder and decoder directly, and both belong
// to the pnl_ family rather than the vqe_ one. A change to the vqe_ converters does not by itself
// reach this row.
const CmdString_t Status3DModeStatus_tbl[] = {
    ktr_row_leaf("Reference", a1(0), 8, 0, pnl_enc_3dtran_mode_status, pnl_dec_3dtran_mode_status, -1, 0x1),
    KTR_ROW_END,
};

// Local and Global hand over the same table and differ only in ci(0) against ci(1). A row added to
// or renumbered in Status3DLocal_tbl therefore changes both branches at once; an item that exists
// for only one of them needs a separate table.
const CmdString_t Status3DParam_tbl[] = {
    ktr_row_node("Local", ci(0), Status3DLocal_tbl),
    ktr_row_node("Global", ci(1), Status3DLocal_tbl),
    ktr_row_node("Mode Status", aid(11), Status3DModeStatus_tbl, M_PANEL),
    KTR_ROW_END,
};

const CmdString_t Status_tbl[] = {ktr_row_node("3D Param", 0, Status3DParam_tbl, M_PANEL), KTR_ROW_END};

// ---- Edge: Border/Crop ---------------------------------------------------

const CmdString_t BorderCropBorder_tbl[] = {
    Sx("All", 80, 0, vqe_enc_border_all, 58),
    Sx("H", 80, 0, vqe_enc_border_h, 58),
    Sx("V", 80, 0, vqe_enc_border_v, 103),
    S("Top", 80, 3, 103),
    S("Left", 80, 1, 58),
    S("Right", 80, 2, 58),
    S("Bottom", 80, 4, 103),
    S("Density", 80, 20, 76),
    KTR_ROW_END,
};
// Soft and Inner Soft are two names for the one item 80/15, so they must be renumbered together;
// Outer Soft is separate at 80/10. The All row carries 0 and names vqe_enc_bordersoft_all, so what
// it writes is settled in that encoder and cannot be read from this table.
const CmdString_t BorderCropBorderSoft_tbl[] = {
    Sx("All", 80, 0, vqe_enc_bordersoft_all, 76),
    S("Soft", 80, 15, 76),
    S("Inner Soft", 80, 15, 76),
    S("Outer Soft", 80, 10, 76),
    KTR_ROW_END,
};
// Menu order is not item order: the rows run Top, Left, Right, Bottom while the items are Left 26,
// Right 27, Top 28, Bottom 29. The last number follows the axis, 104 for the horizontal rows and
// 109 for the vertical ones, just as the border rows pair 58 with 103. A copied row has to take
// the number of its own axis.
const CmdString_t BorderCropCrop_tbl[] = {
    S("Top", 80, 28, 109),
    S("Left", 80, 26, 104),
    S("Right", 80, 27, 104),
    S("Bottom", 80, 29, 109),
    Sx("All", 80, 0, vqe_enc_crop_all, 104),
    Sx("H", 80, 0, vqe_enc_crop_h, 104),
    Sx("V", 80, 0, vqe_enc_crop_v, 109),
    KTR_ROW_END,
};
const CmdString_t BorderCropEdgeSoft_tbl[] = {S("Soft", 80, 5, 76), KTR_ROW_END};
// The colour triples under 88 share one layout: luminance at a base that is a multiple of 4,
// saturation at base + 1, hue at base + 2. Here the base is 0; the Sepia Color triple, for
// example, is 36, 37, 38. Hue ends in 81 where the other two end in 76, so a hue row is not a
// plain copy of its neighbours.
const CmdString_t BorderCropBorderColor_tbl[] = {
    S("Luminance", 88, 0, 76), S("Saturation", 88, 1, 76), S("Hue", 88, 2, 81), KTR_ROW_END};
const CmdString_t BorderCropBorderFill_tbl[] = {ktr_row_node("Flat Color", 0, BorderCropBorderColor_tbl), KTR_ROW_END};

// Border colour can be reached by two paths, Border Color directly and Border Fill followed by
// Flat Color, and both end in the same three items. No row names a value table. An 8-bit item gets
// its table from its two numbers through vqe_select_byte_table, so an 8-bit row with a new number
// needs a matching entry there, or its text cannot be converted and the command is refused.
const CmdString_t EdgeBorderCrop_tbl[] = {
    B("Border", 50, 18, BorderCropBorder_tbl),
    B("Border Soft", 50, 20, BorderCropBorderSoft_tbl),
    B("Crop", 50, 22, BorderCropCrop_tbl),
    B("Edge Soft", 50, 21, BorderCropEdgeSoft_tbl),
    ktr_row_node("Border Color", 0, BorderCropBorderColor_tbl),
    B("Border Fill", 52, 19, BorderCropBorderFill_tbl),
    B("Invert/Crop Process", 52, 224),
    KTR_ROW_END,
};

// ---- Edge: Beveled Edge --------------------------------------------------

const CmdString_t BeveledBeveled_tbl[] = {
    Sx("All", 80, 0, vqe_enc_beveled_all, 104),
    Sx("H", 80, 0, vqe_enc_beveled_h, 104),
    Sx("V", 80, 0, vqe_enc_beveled_v, 109),
    KTR_ROW_END,
};
// The single edges are again numbered Left 167, Right 168, Top 169, Bottom 170, whatever the order
// of the rows. All carries 0 and relies on vqe_enc_beveledintensity_all, so anyone renumbering an
// edge has to check that encoder too.
const CmdString_t BeveledEdgeModeLight_tbl[] = {
    Sx("All", 80, 0, vqe_enc_beveledintensity_all, 56),
    S("Top", 80, 169, 56),
    S("Left", 80, 167, 56),
    S("Right", 80, 168, 56),
    S("Bottom", 80, 170, 56),
    KTR_ROW_END,
};
// Light opens the four edge intensities, while Color is a bare word with neither a number nor a
// table below it. The beveled colours themselves are under the Color Adjust branch.
const CmdString_t BeveledEdgeMode_tbl[] = {ktr_row_node("Light", 0, BeveledEdgeModeLight_tbl), ktr_row_value("Color"), KTR_ROW_END};
const CmdString_t BeveledEdgeSoft_tbl[] = {S("Inner Soft", 80, 164, 76), S("Bound Soft", 80, 165, 76), KTR_ROW_END};
// Each row covers one colour component over the beveled edges, not one edge over its components,
// which is why there are three encoders. The per-edge triples follow below with bases Left 64,
// Right 68, Top 72 and Bottom 76; for example, the saturation of the right edge is 68 + 1 = 69.
const CmdString_t BeveledColorAll_tbl[] = {
    Sx("Lum", 88, 0, vqe_enc_beveledlum_all, 76),
    Sx("Sat", 88, 0, vqe_enc_beveledsat_all, 76),
    Sx("Hue", 88, 0, vqe_enc_beveledhue_all, 81),
    KTR_ROW_END,
};
const CmdString_t BeveledColorTop_tbl[] = {S("Lum", 88, 72, 76), S("Sat", 88, 73, 76), S("Hue", 88, 74, 81), KTR_ROW_END};
const CmdString_t BeveledColorLeft_tbl[] = {S("Lum", 88, 64, 76), S("Sat", 88, 65, 76), S("Hue", 88, 66, 81), KTR_ROW_END};
const CmdString_t BeveledColorRight_tbl[] = {S("Lum", 88, 68, 76), S("Sat", 88, 69, 76), S("Hue", 88, 70, 81), KTR_ROW_END};
const CmdString_t BeveledColorBottom_tbl[] = {
    S("Lum", 88, 76, 76), S("Sat", 88, 77, 76), S("Hue", 88, 78, 81), KTR_ROW_END};
const CmdString_t BeveledColorAdjust_tbl[] = {
    ktr_row_node("All", 0, BeveledColorAll_tbl),
    ktr_row_node("Top", 0, BeveledColorTop_tbl),
    ktr_row_node("Left", 0, BeveledColorLeft_tbl),
    ktr_row_node("Right", 0, BeveledColorRight_tbl),
    ktr_row_node("Bottom", 0, BeveledColorBottom_tbl),
    S("Density", 80, 166, 76),
    KTR_ROW_END,
};

// Numbers are unique only together with the number before them: Beveled Edge is 50/192 and Edge
// Mode is 52/192, two different items. Compare both when looking for a free number or a clash.
const CmdString_t EdgeBeveled_tbl[] = {
    B("Beveled Edge", 50, 192, BeveledBeveled_tbl),
    B("Edge Mode", 52, 192, BeveledEdgeMode_tbl),
    B("Edge Soft", 50, 193, BeveledEdgeSoft_tbl),
    ktr_row_node("Color Adjust", 0, BeveledColorAdjust_tbl),
    KTR_ROW_END,
};

// ---- Edge: Key Border ----------------------------------------------------

const CmdString_t KeyBorderKeyBorder_tbl[] = {
    S("H", 80, 352, 76),
    S("V", 80, 353, 76),
    Sx("All", 80, 352, vqe_enc_keyborder_width_all, 76),
    S("Soft", 80, 354, 76),
    S("Density", 80, 355, 76),
    KTR_ROW_END,
};
const CmdString_t KeyBorderFlatColor_tbl[] = {
    S("Lum", 88, 96, 76), S("Sat", 88, 97, 76), S("Hue", 88, 98, 81), KTR_ROW_END};
const CmdString_t KeyBorderFill_tbl[] = {ktr_row_node("Flat Color", 0, KeyBorderFlatColor_tbl), KTR_ROW_END};

// Outline has no table below it, whereas Key Border leads to the width, soft and density rows. In
// that table H and All both carry 352; they are told apart by the encoder named in the All row, so
// the number alone does not identify the row.
const CmdString_t EdgeKeyBorder_tbl[] = {
    B("Key Border", 50, 204, KeyBorderKeyBorder_tbl),
    B("Outline", 50, 205),
    B("Key Border Fill", 52, 200, KeyBorderFill_tbl),
    KTR_ROW_END,
};

// ---- Edge: Art Edge ------------------------------------------------------

const CmdString_t ArtEdgeArtEdge_tbl[] = {
    Sx("H", 80, 384, vqe_enc_artedge_width_h, 75),
    Sx("V", 80, 386, vqe_enc_artedge_width_v, 97),
    Sx("All", 80, 384, vqe_enc_artedge_width_all, 75),
    S("Density", 80, 396, 76),
    S("Top", 80, 386, 97),
    S("Left", 80, 384, 75),
    S("Right", 80, 385, 75),
    S("Bottom", 80, 387, 97),
    KTR_ROW_END,
};
// Position uses 388 to 391 in the order Left, Right, Top, Bottom, directly after the widths at 384
// to 387 in the same order. The right edge, for example, has its width at 385 and its position at
// 389, so edge rows keep a distance of 4 between the two tables.
const CmdString_t ArtEdgePosition_tbl[] = {
    S("Top", 80, 390, 109),
    S("Left", 80, 388, 104),
    S("Right", 80, 389, 104),
    S("Bottom", 80, 391, 109),
    Sx("All", 80, 388, vqe_enc_artedge_pos_all, 104),
    KTR_ROW_END,
};
const CmdString_t ArtEdgeSoft_tbl[] = {
    S("Inner H", 80, 392, 76),
    S("Inner V", 80, 393, 76),
    S("Outer H", 80, 394, 76),
    S("Outer V", 80, 395, 76),
    Sx("All", 80, 394, vqe_enc_artedge_soft_all, 76),
    KTR_ROW_END,
};
const CmdString_t ArtEdgeRotationAngle_tbl[] = {S("Angle", 80, 399, 63), KTR_ROW_END};
const CmdString_t ArtEdgeRotationSpeed_tbl[] = {S("Speed", 80, 400, 56), KTR_ROW_END};
const CmdString_t ArtEdgeRotation_tbl[] = {
    ktr_row_node("Angle", 0, ArtEdgeRotationAngle_tbl), ktr_row_node("Speed", 0, ArtEdgeRotationSpeed_tbl), KTR_ROW_END};
const CmdString_t ArtEdgeSourceFlatColor_tbl[] = {
    S("Lum", 88, 100, 76), S("Sat", 88, 101, 76), S("Hue", 88, 102, 81), KTR_ROW_END};
const CmdString_t ArtEdgeSourceGradationMatte_tbl[] = {
    S("H", 80, 397, 58), S("V", 80, 398, 103), S("Soft", 80, 401, 76), KTR_ROW_END};
const CmdString_t ArtEdgeSourceRadialGradation_tbl[] = {S("Soft", 80, 402, 76), KTR_ROW_END};
// This source combines the softness items of the two simpler ones: GRD Soft is 401, the Soft of
// Gradation Matte, and RBW Soft is 402, the Soft of Radial Gradation. H and V are also those of
// Gradation Matte, so a value set under one source is the same item under the other.
const CmdString_t ArtEdgeSourceRainbowGradation_tbl[] = {
    S("H", 80, 397, 58), S("V", 80, 398, 103), S("RBW Soft", 80, 402, 76), S("GRD Soft", 80, 401, 76), KTR_ROW_END};
// Two pairs of sources share a table: Gradation Matte with Rainbow Matte, and Radial Gradation
// with Radial Rainbow. Giving one of a pair an extra row means splitting the table first, or the
// row also appears under its partner.
const CmdString_t ArtEdgeSource_tbl[] = {
    ktr_row_node("Flat Color", 0, ArtEdgeSourceFlatColor_tbl),
    ktr_row_node("Gradation Matte", 0, ArtEdgeSourceGradationMatte_tbl),
    ktr_row_node("Rainbow Matte", 0, ArtEdgeSourceGradationMatte_tbl),
    ktr_row_node("Radial Gradation", 0, ArtEdgeSourceRadialGradation_tbl),
    ktr_row_node("Radial Rainbow", 0, ArtEdgeSourceRadialGradation_tbl),
    ktr_row_node("Rainbow Gradation", 0, ArtEdgeSourceRainbowGradation_tbl),
    KTR_ROW_END,
};
const CmdString_t ArtEdgeColor2_tbl[] = {
    S("Lum", 80, 403, 76), S("Sat", 80, 404, 76), S("Hue Ofst", 80, 405, 68), KTR_ROW_END};
const CmdString_t ArtEdgeColor3_tbl[] = {
    S("Lum", 80, 406, 76), S("Sat", 80, 407, 76), S("Hue Ofst", 80, 408, 68), KTR_ROW_END};
// Color 1 is the flat colour of the art edge source, reused with its 88/100 to 88/102 items. Color
// 2 and Color 3 live under 80 instead (403 to 405 and 406 to 408), and their third row is a hue
// offset ending in 68, not a hue ending in 81. The three tables are not interchangeable.
const CmdString_t ArtEdgeColorAdjust_tbl[] = {
    ktr_row_node("Color 1", 0, ArtEdgeSourceFlatColor_tbl),
    ktr_row_node("Color 2", 0, ArtEdgeColor2_tbl),
    ktr_row_node("Color 3", 0, ArtEdgeColor3_tbl),
    KTR_ROW_END,
};

const CmdString_t EdgeArtEdge_tbl[] = {
    B("Art Edge", 50, 216, ArtEdgeArtEdge_tbl),
    ktr_row_node("Edge Position", 0, ArtEdgePosition_tbl),
    B("Soft", 50, 217, ArtEdgeSoft_tbl),
    B("Round Corner", 50, 218),
    B("Rotation", 50, 219, ArtEdgeRotation_tbl),
    B("Art Edge Source", 52, 204, ArtEdgeSource_tbl),
    ktr_row_node("Color Adjust", 0, ArtEdgeColorAdjust_tbl),
    KTR_ROW_END,
};

// ---- Edge: Flex Shadow ---------------------------------------------------

const CmdString_t FlexShadowFlexShadow_tbl[] = {
    S("H", 80, 420, 58),
    S("V", 80, 421, 103),
    Sx("Size All", 80, 418, vqe_enc_flexshadow_size_all, 71),
    S("Soft", 80, 426, 76),
    S("Density", 80, 427, 76),
    KTR_ROW_END,
};
const CmdString_t FlexShadowFillFlatColor_tbl[] = {
    S("Luminance", 88, 104, 76), S("Saturation", 88, 105, 76), S("Hue", 88, 106, 81), KTR_ROW_END};
const CmdString_t FlexShadowFill_tbl[] = {ktr_row_node("Flat Color", 0, FlexShadowFillFlatColor_tbl), KTR_ROW_END};
// Size All, Soft and Density are repeated from FlexShadowFlexShadow_tbl with the same numbers and
// encoder, so the two tables must be changed together. Size H and Size V are found only here; the
// H and V of the other table are 420 and 421, not the sizes.
const CmdString_t FlexShadowSize_tbl[] = {
    S("Size H", 80, 418, 71),
    S("Size V", 80, 419, 71),
    Sx("Size All", 80, 418, vqe_enc_flexshadow_size_all, 71),
    S("Soft", 80, 426, 76),
    S("Density", 80, 427, 76),
    KTR_ROW_END,
};
const CmdString_t FlexShadowAxisLoc_tbl[] = {S("Axis Loc H", 80, 416, 58), S("Axis Loc V", 80, 417, 103), KTR_ROW_END};
const CmdString_t FlexShadowSkew_tbl[] = {S("Skew H", 80, 422, 56), S("Skew V", 80, 423, 56), KTR_ROW_END};
const CmdString_t FlexShadowPerspective_tbl[] = {
    S("Perspective H", 80, 424, 56), S("Perspective V", 80, 425, 56), KTR_ROW_END};
const CmdString_t FlexShadowInvert_tbl[] = {B("H", 50, 225), B("V", 50, 226), KTR_ROW_END};
const CmdString_t FlexShadowCombine_tbl[] = {S("Density", 80, 428, 76), KTR_ROW_END};
const CmdString_t FlexShadowDropShadow_tbl[] = {
    S("H", 80, 512, 58), S("V", 80, 513, 103), S("Density", 80, 514, 76), KTR_ROW_END};
const CmdString_t FlexShadowDropShadowColor_tbl[] = {
    S("Luminance", 88, 128, 76), S("Saturation", 88, 129, 76), S("Hue", 88, 130, 81), KTR_ROW_END};

// Invert is the one node here that passes M_ALL. It leads to rows numbered under 50, while the
// other plain nodes lead to value rows under 80 or 88 and leave the mask out. The Edge node of
// Wipe Crop and the Mask node of Video Modify follow the same pattern, so a new node should be
// matched to what lies below it.
const CmdString_t EdgeFlexShadow_tbl[] = {
    B("Flex Shadow", 50, 224, FlexShadowFlexShadow_tbl),
    B("Flex Shadow Source", 52, 208),
    B("Flex Shadow Fill", 52, 209, FlexShadowFill_tbl),
    ktr_row_node("Size", 0, FlexShadowSize_tbl),
    ktr_row_node("Axis Loc", 0, FlexShadowAxisLoc_tbl),
    ktr_row_node("Skew", 0, FlexShadowSkew_tbl),
    ktr_row_node("Perspective", 0, FlexShadowPerspective_tbl),
    ktr_row_node("Invert", 0, FlexShadowInvert_tbl, M_ALL),
    B("Combine Shadow", 50, 228, FlexShadowCombine_tbl),
    B("Drop Shadow", 50, 264, FlexShadowDropShadow_tbl),
    ktr_row_node("Drop Shadow Color", 0, FlexShadowDropShadowColor_tbl),
    B("Drop Shadow Soft", 50, 265),
    KTR_ROW_END,
};

// ---- Edge: Wipe Crop -----------------------------------------------------

const CmdString_t WipeCropMulti_tbl[] = {
    S("H Multi", 80, 474, 12), S("V Multi", 80, 475, 12), K("Invert Type", 52, 218, 8), KTR_ROW_END};
const CmdString_t WipeCropPatternSelect_tbl[] = {S("Size", 80, 466, 76), K("Pattern", 52, 216, 11), KTR_ROW_END};
// Size and Pattern are the same items as in the Pattern Select table (80/466 and 52/216), offered
// here beside the position so that both menu paths reach them. Renumbering one copy alone would
// make the two paths address different items.
const CmdString_t WipeCropPositionSize_tbl[] = {
    S("H", 80, 464, 58), S("V", 80, 465, 103), S("Size", 80, 466, 76), K("Pattern", 52, 216, 11), KTR_ROW_END};
const CmdString_t WipeCropAspect_tbl[] = {S("Aspect", 80, 467, 56), KTR_ROW_END};
const CmdString_t WipeCropRotationAngle_tbl[] = {S("Angle", 80, 468, 63), KTR_ROW_END};
const CmdString_t WipeCropRotationSpeed_tbl[] = {S("Speed", 80, 469, 56), KTR_ROW_END};
const CmdString_t WipeCropRotation_tbl[] = {
    ktr_row_node("Angle", 0, WipeCropRotationAngle_tbl), ktr_row_node("Speed", 0, WipeCropRotationSpeed_tbl), KTR_ROW_END};
const CmdString_t WipeCropHMod_tbl[] = {
    S("Amp H", 80, 476, 76), S("Freq H", 80, 477, 76), S("Speed H", 80, 478, 56), KTR_ROW_END};
const CmdString_t WipeCropVMod_tbl[] = {
    S("Amp V", 80, 479, 76), S("Freq V", 80, 480, 76), S("Speed V", 80, 481, 56), KTR_ROW_END};
const CmdString_t WipeCropEdgeBorder_tbl[] = {S("Width", 80, 471, 76), KTR_ROW_END};
const CmdString_t WipeCropEdgeSoft_tbl[] = {S("Soft", 80, 470, 76), KTR_ROW_END};
// Width is item 471 here and in the plain border table, so Border and Soft Border share one width.
// The softness is not shared: the Soft branch uses 470, and the inner and outer softness here are
// 472 and 473.
const CmdString_t WipeCropEdgeSoftBorder_tbl[] = {
    S("Width", 80, 471, 76), S("Inner Soft", 80, 472, 76), S("Outer Soft", 80, 473, 76), KTR_ROW_END};
const CmdString_t WipeCropEdge_tbl[] = {
    B("Border", 50, 244, WipeCropEdgeBorder_tbl),
    B("Soft", 50, 243, WipeCropEdgeSoft_tbl),
    B("Soft Border", 50, 245, WipeCropEdgeSoftBorder_tbl),
    KTR_ROW_END,
};
const CmdString_t WipeCropFillFlatColor_tbl[] = {
    S("Luminance", 88, 120, 76), S("Saturation", 88, 121, 76), S("Hue", 88, 122, 81), KTR_ROW_END};
const CmdString_t WipeCropBorderFill_tbl[] = {ktr_row_node("Flat Color", 0, WipeCropFillFlatColor_tbl), KTR_ROW_END};

// The rows follow the menu, not the numbers: Rotation is 242, while Multi, listed before it, is
// 246. The Edge node has no number of its own and groups Soft 243, Border 244 and Soft Border 245,
// which leaves 240 to 248 fully used by this branch.
const CmdString_t EdgeWipeCrop_tbl[] = {
    B("Wipe Crop", 50, 240),
    B("Invert", 50, 241),
    B("Multi", 50, 246, WipeCropMulti_tbl),
    ktr_row_node("Pattern Select", 0, WipeCropPatternSelect_tbl),
    ktr_row_node("Position/Size", 0, WipeCropPositionSize_tbl),
    ktr_row_node("Aspect", 0, WipeCropAspect_tbl),
    B("Rotation", 50, 242, WipeCropRotation_tbl),
    B("H Mod", 50, 247, WipeCropHMod_tbl),
    B("V Mod", 50, 248, WipeCropVMod_tbl),
    ktr_row_node("Edge", 0, WipeCropEdge_tbl, M_ALL),
    B("Border Fill", 52, 217, WipeCropBorderFill_tbl),
    KTR_ROW_END,
};

// ---- Edge: Color Mix -----------------------------------------------------

const CmdString_t ColorMixColor1_tbl[] = {
    S("Luminance", 88, 112, 76), S("Saturation", 88, 113, 76), S("Hue", 88, 114, 81), KTR_ROW_END};
const CmdString_t ColorMixColor2_tbl[] = {
    S("Luminance", 88, 116, 76), S("Saturation", 88, 117, 76), S("Hue", 88, 118, 81), KTR_ROW_END};
// H Multi and V Multi (80/440, 80/441) are, with 80/474 and 80/475 of Wipe Crop, the four
// exceptions among the 80 items: they carry a plain byte, and vqe_short_scale answers -1 for them.
// Moving one of these rows to another number would lose that treatment, since it is tied to the
// item number.
const CmdString_t ColorMixMulti_tbl[] = {
    S("H Multi", 80, 440, 12), S("V Multi", 80, 441, 12), K("Invert Type", 52, 213, 8), KTR_ROW_END};
const CmdString_t ColorMixPatternSelect_tbl[] = {
    S("Size", 80, 434, 76), S("Soft", 80, 438, 76), K("Pattern", 52, 212, 10), KTR_ROW_END};
const CmdString_t ColorMixPositionSize_tbl[] = {
    S("H", 80, 432, 58), S("V", 80, 433, 103), S("Size", 80, 434, 76), S("Soft", 80, 438, 76),
    K("Pattern", 52, 212, 10), KTR_ROW_END};
const CmdString_t ColorMixAspect_tbl[] = {S("Aspect", 80, 435, 56), KTR_ROW_END};
const CmdString_t ColorMixRotationAngle_tbl[] = {S("Angle", 80, 436, 63), KTR_ROW_END};
const CmdString_t ColorMixRotationSpeed_tbl[] = {S("Speed", 80, 437, 56), KTR_ROW_END};
const CmdString_t ColorMixRotation_tbl[] = {
    ktr_row_node("Angle", 0, ColorMixRotationAngle_tbl), ktr_row_node("Speed", 0, ColorMixRotationSpeed_tbl), KTR_ROW_END};
const CmdString_t ColorMixHMod_tbl[] = {
    S("Amp H", 80, 442, 76), S("Freq H", 80, 443, 76), S("Speed H", 80, 444, 56), KTR_ROW_END};
const CmdString_t ColorMixVMod_tbl[] = {
    S("Amp V", 80, 445, 76), S("Freq V", 80, 446, 76), S("Speed V", 80, 447, 56), KTR_ROW_END};

// The branch mirrors Wipe Crop in its Multi, position, aspect, rotation and modulation rows, but
// every item is its own: Aspect is 80/435 here and 80/467 there. Soft sits in the pattern tables
// at 80/438 because there is no edge group in this branch.
const CmdString_t EdgeColorMix_tbl[] = {
    ktr_row_node("Color1", 0, ColorMixColor1_tbl),
    ktr_row_node("Color2", 0, ColorMixColor2_tbl),
    B("Color Invert", 50, 232),
    B("Multi", 50, 234, ColorMixMulti_tbl),
    ktr_row_node("Mix Pattern Select", 0, ColorMixPatternSelect_tbl),
    ktr_row_node("Position/Size", 0, ColorMixPositionSize_tbl),
    ktr_row_node("Aspect", 0, ColorMixAspect_tbl),
    B("Rotation", 50, 233, ColorMixRotation_tbl),
    B("H Mod", 50, 235, ColorMixHMod_tbl),
    B("V Mod", 50, 236, ColorMixVMod_tbl),
    KTR_ROW_END,
};

// Flex Shadow and Flex/Drop Shadow are two names for one table, so the drop shadow rows can be
// reached under either name. Keep both entries pointing at the same table when it is replaced.
const CmdString_t Edge_tbl[] = {
    ktr_row_node("Border/Crop", 0, EdgeBorderCrop_tbl, M_ALL),
    ktr_row_node("Beveled Edge", 0, EdgeBeveled_tbl, M_ALL),
    ktr_row_node("Key Border", 0, EdgeKeyBorder_tbl, M_ALL),
    ktr_row_node("Art Edge", 0, EdgeArtEdge_tbl, M_ALL),
    ktr_row_node("Flex Shadow", 0, EdgeFlexShadow_tbl, M_ALL),
    ktr_row_node("Flex/Drop Shadow", 0, EdgeFlexShadow_tbl, M_ALL),
    ktr_row_node("Wipe Crop", 0, EdgeWipeCrop_tbl, M_ALL),
    ktr_row_node("Color Mix", 0, EdgeColorMix_tbl, M_ALL),
    KTR_ROW_END,
};

// ---- Video Modify --------------------------------------------------------

const CmdString_t DefocusBlurDefocus_tbl[] = {
    Sx("All", 80, 0, vqe_enc_defocus_all, 76),
    Sx("H", 80, 0, vqe_enc_defocus_h, 76),
    Sx("V", 80, 0, vqe_enc_defocus_v, 76),
    Sx("Video All", 80, 0, vqe_enc_defocus_videoall, 76),
    Sx("Key All", 80, 0, vqe_enc_defocus_keyall, 76),
    S("Video H", 80, 110, 76),
    S("Video V", 80, 112, 76),
    S("Key H", 80, 111, 76),
    S("Key V", 80, 113, 76),
    Sx("V/K All", 80, 0, vqe_enc_defocus_all, 76),
    Sx("V/K H", 80, 0, vqe_enc_defocus_h, 76),
    Sx("V/K V", 80, 0, vqe_enc_defocus_v, 76),
    KTR_ROW_END,
};
// Video and key items alternate within each axis: Video H 115, Key H 116, Video V 117, Key V 118.
// A combined row is therefore not always a run of neighbouring numbers, since both video items are
// 115 and 117. The V/K names repeat All, H and V with the same encoders, so each pair has to be
// edited as one; the defocus table is built alike on 110 to 113.
const CmdString_t DefocusBlurBlur_tbl[] = {
    Sx("All", 80, 0, vqe_enc_blur_all, 76),
    Sx("H", 80, 0, vqe_enc_blur_h, 76),
    Sx("V", 80, 0, vqe_enc_blur_v, 76),
    Sx("Video All", 80, 0, vqe_enc_blur_videoall, 76),
    Sx("Key All", 80, 0, vqe_enc_blur_keyall, 76),
    S("Video H", 80, 115, 76),
    S("Video V", 80, 117, 76),
    S("Key H", 80, 116, 76),
    S("Key V", 80, 118, 76),
    Sx("V/K All", 80, 0, vqe_enc_blur_all, 76),
    Sx("V/K H", 80, 0, vqe_enc_blur_h, 76),
    Sx("V/K V", 80, 0, vqe_enc_blur_v, 76),
    KTR_ROW_END,
};
const CmdString_t VideoModifyDefocusBlur_tbl[] = {
    B("Defocus", 50, 87, DefocusBlurDefocus_tbl),
    B("Clean Defocus", 50, 91),
    B("Defocus Mode", 52, 88),
    B("Blur", 50, 86, DefocusBlurBlur_tbl),
    B("Blur Mode", 52, 89),
    KTR_ROW_END,
};

const CmdString_t MultiMoveMultiMove_tbl[] = {
    S("Center X", 80, 105, 104), S("Center Y", 80, 106, 108), S("Size", 80, 107, 76), S("Aspect", 80, 108, 56),
    KTR_ROW_END};
const CmdString_t VideoModifyMultiMove_tbl[] = {B("Multi Move", 50, 82, MultiMoveMultiMove_tbl), KTR_ROW_END};

const CmdString_t ColorModifySepia_tbl[] = {
    Sx("Mix All", 80, 0, vqe_enc_sepia_mixall, 76), S("Mix Y", 80, 152, 76), S("Mix C", 80, 153, 76), KTR_ROW_END};
// Solar and Sola are two spellings of item 80/145. The parent table repeats this for the switches,
// where Solar and Sola are both 50/100 and Poster/Solar and Poster/Sola share an encoder and this
// table. A change to one spelling has to be made to the other.
const CmdString_t ColorModifyPosterSolar_tbl[] = {
    S("Poster", 80, 144, 76), S("Solar", 80, 145, 76), S("Sola", 80, 145, 76), KTR_ROW_END};
const CmdString_t ColorModifyContrast_tbl[] = {
    S("Y Clip", 80, 146, 80), S("Y Gain", 80, 147, 56), S("Y Offset", 80, 148, 56), S("C Gain", 80, 150, 56),
    KTR_ROW_END};
const CmdString_t ColorModifySepiaColor_tbl[] = {
    S("Luminance", 88, 36, 76), S("Saturation", 88, 37, 76), S("Hue", 88, 38, 81), KTR_ROW_END};
// Poster/Solar and Contrast carry 0 and name an encoder, while their parts also have numbered
// rows: Poster 101, Solar 100, ContrastY 98, ContrastC 99. Renumbering a part here does not change
// the combined row, whose behaviour is set in vqe_enc_poster_solar or vqe_enc_contrast.
const CmdString_t VideoModifyColorModify_tbl[] = {
    B("Sepia", 50, 96, ColorModifySepia_tbl),
    B("Mono", 50, 97),
    Bx("Poster/Solar", 50, 0, vqe_enc_poster_solar, ColorModifyPosterSolar_tbl),
    Bx("Poster/Sola", 50, 0, vqe_enc_poster_solar, ColorModifyPosterSolar_tbl),
    B("Poster", 50, 101),
    B("Solar", 50, 100),
    B("Sola", 50, 100),
    B("Nega Y", 50, 102),
    B("Nega C", 50, 103),
    Bx("Contrast", 50, 0, vqe_enc_contrast, ColorModifyContrast_tbl),
    B("ContrastY", 50, 98),
    B("ContrastC", 50, 99),
    ktr_row_node("Sepia Color", 0, ColorModifySepiaColor_tbl),
    KTR_ROW_END,
};

const CmdString_t MosaicMosaic_tbl[] = {S("Size", 80, 154, 76), S("Aspect", 80, 155, 56), KTR_ROW_END};
const CmdString_t VideoModifyMosaic_tbl[] = {B("Mosaic", 50, 104, MosaicMosaic_tbl), KTR_ROW_END};

const CmdString_t MaskMask_tbl[] = {B("Effect Gp1", 50, 208), B("Effect Gp2", 50, 209), KTR_ROW_END};
const CmdString_t MaskPositionSize_tbl[] = {
    S("X", 80, 369, 58), S("Y", 80, 370, 103), S("Size", 80, 371, 76), S("Soft", 80, 372, 76),
    S("Pattern", 80, 368, 11), KTR_ROW_END};
const CmdString_t MaskAspect_tbl[] = {S("Aspect", 80, 375, 56), KTR_ROW_END};
const CmdString_t MaskRotationAngle_tbl[] = {S("Angle", 80, 373, 63), KTR_ROW_END};
const CmdString_t MaskRotationSpeed_tbl[] = {S("Speed", 80, 374, 56), KTR_ROW_END};
const CmdString_t MaskRotation_tbl[] = {
    ktr_row_node("Angle", 0, MaskRotationAngle_tbl), ktr_row_node("Speed", 0, MaskRotationSpeed_tbl), KTR_ROW_END};
// The mask pattern is item 80/368, placed just before the position items 369 and 370, whereas the
// Wipe Crop and Color Mix patterns are numbered under 52. This row also names the position table,
// so position, size and softness can be reached from Pattern Select as well.
const CmdString_t MaskPatternSelect_tbl[] = {S("Pattern", 80, 368, 11, MaskPositionSize_tbl), KTR_ROW_END};
const CmdString_t VideoModifyMask_tbl[] = {
    ktr_row_node("Mask", 0, MaskMask_tbl, M_ALL),
    ktr_row_node("Position/Size", 0, MaskPositionSize_tbl),
    ktr_row_node("Aspect", 0, MaskAspect_tbl),
    B("Rotation", 50, 211, MaskRotation_tbl),
    B("Invert", 50, 210),
    ktr_row_node("Pattern Select", 0, MaskPatternSelect_tbl),
    KTR_ROW_END,
};

const CmdString_t VideoModify_tbl[] = {
    ktr_row_node("Defocus/Blur", 0, VideoModifyDefocusBlur_tbl, M_ALL),
    ktr_row_node("Multi Move", 0, VideoModifyMultiMove_tbl, M_ALL),
    ktr_row_node("Color Modify", 0, VideoModifyColorModify_tbl, M_ALL),
    ktr_row_node("Mosaic", 0, VideoModifyMosaic_tbl, M_ALL),
    ktr_row_node("Mask", 0, VideoModifyMask_tbl, M_ALL),
    KTR_ROW_END,
};

// ---- Freeze --------------------------------------------------------------

const CmdString_t FreezeTimeStrobe_tbl[] = {S("Duration", 80, 49, 130), S("Live", 80, 50, 76), KTR_ROW_END};
const CmdString_t FreezeFilm_tbl[] = {S("Film", 80, 51, 76), KTR_ROW_END};
const CmdString_t FreezeFreezeFreeze_tbl[] = {
    B("Hard Freeze", 50, 49),
    B("Time Strobe", 50, 50, FreezeTimeStrobe_tbl),
    B("Film", 50, 51, FreezeFilm_tbl),
    KTR_ROW_END,
};
// Video Timing and Freeze Timing are two names for item 52/50. The number 50 also occurs as 50/50
// for Time Strobe and 80/50 for its Live value, which are separate items, so a search by the
// second number alone finds the wrong rows.
const CmdString_t FreezeFreeze_tbl[] = {
    B("Freeze", 0, 0, FreezeFreezeFreeze_tbl, M_ALL),
    B("Delegation", 52, 48),
    B("Video Timing", 52, 50),
    B("Key Timing", 52, 51),
    B("Freeze Timing", 52, 50),
    KTR_ROW_END,
};
const CmdString_t Freeze_tbl[] = {ktr_row_node("Freeze", 0, FreezeFreeze_tbl, M_ALL), KTR_ROW_END};

} // namespace

// A const array at namespace scope has internal linkage unless it is declared extern first. This
// declaration gives the root external linkage so that other sources can refer to it; the tables in
// the unnamed namespace above stay private and are reached only through the root.
extern const CmdString_t Vqe_tbl[];
// Each of the sixteen channel rows is handed the root table itself, with channel numbers 0 to 15,
// so the table refers to itself and code that walks the whole tree must allow for that. Non Linear
// and Non Linear/Corner Pin share one table, as the two shadow names do under Edge. The last five
// branches take tables that are not defined in the unnamed namespace above, so their rows are
// edited elsewhere.
const CmdString_t Vqe_tbl[] = {
    channel_row(Vqe_tbl, 0),  channel_row(Vqe_tbl, 1),  channel_row(Vqe_tbl, 2),  channel_row(Vqe_tbl, 3),
    channel_row(Vqe_tbl, 4),  channel_row(Vqe_tbl, 5),  channel_row(Vqe_tbl, 6),  channel_row(Vqe_tbl, 7),
    channel_row(Vqe_tbl, 8),  channel_row(Vqe_tbl, 9),  channel_row(Vqe_tbl, 10), channel_row(Vqe_tbl, 11),
    channel_row(Vqe_tbl, 12), channel_row(Vqe_tbl, 13), channel_row(Vqe_tbl, 14), channel_row(Vqe_tbl, 15),
    ktr_row_node("Status", 0, Status_tbl, M_PANEL),
    ktr_row_node("Edge", 0, Edge_tbl, M_ALL),
    ktr_row_node("Video Modify", 0, VideoModify_tbl, M_ALL),
    ktr_row_node("Freeze", 0, Freeze_tbl, M_ALL),
    ktr_row_node("Non Linear", 0, VqeNonLinear_tbl, M_ALL),
    ktr_row_node("Non Linear/Corner Pin", 0, VqeNonLinear_tbl, M_ALL),
    ktr_row_node("Light/Trail", 0, VqeLightTrail_tbl, M_ALL),
    ktr_row_node("Input/Output", 0, VqeInputOutput_tbl, M_ALL),
    ktr_row_node("Enhanced Video Modify", 0, VqeEnhancedVideoModify_tbl, M_ALL),
    KTR_ROW_END,
};
