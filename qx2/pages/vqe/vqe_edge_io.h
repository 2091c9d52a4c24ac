// Edge, Input/Output and Enhanced Video Modify pages, and the VQE Status page row: tables, page objects and page-table rows.
#pragma once

#include "qx2/objects/ps.h"
#include "qx2/pages/vqe/st_vqe.h"
#include "qx2/pages/vqe/st_vqe_comstatus.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "qx2/runtime/page.h"

// ---- tab bars (the tab row may rewrite its table, so they are not const)
extern TabDef hf_vqe_edge[];
// Ends with an entry whose number is -1. The array type is incomplete here, so sizeof cannot be
// used on it and a reader has to walk to that end entry. Its tab numbers 1 to 4 are the ones the
// Input/Output rows below pass as tab.
extern TabDef hf_vqe_inputoutput[];
// Has four tabs, numbered 1 to 4 like the tab argument of the Enhanced Video Modify rows below,
// and the same -1 end entry.
extern TabDef hf_vqe_enhancedvideomodify[];
// Makes the column and tab bars of these pages known to the tab rules by
// name (vf_vqe, hf_vqe_edge, hf_vqe_enhancedvideomodify); done once at
// program start, again changes nothing.

// ---- Edge
extern const ButtonDef bt_vqe_edge_bordercrop[], bt_vqe_edge_bordercrop2[], bt_vqe_edge_bevelededge[],
    bt_vqe_edge_keyborder[], bt_vqe_edge_artedge[], bt_vqe_edge_flexshadow[], bt_vqe_edge_wipecrop[],
    bt_vqe_edge_colormix[];
// A namespace-scope const array is private to its source file unless an earlier declaration says
// extern. These declarations give the tables external linkage, so the defining source has to
// include this header. Since the size is not visible here either, each table needs its end entry.
extern const KnobDef nb_vqe_edge_bordercrop_bordercolor[], nb_vqe_edge_bordercrop_bordersoft[],
    nb_vqe_edge_bordercrop_edgesoft[], nb_vqe_edge_bordercrop_borderfill[], nb_vqe_edge_bevelededge_edgemodelight[],
    nb_vqe_edge_bevelededge_edgesoft[], nb_vqe_edge_bevelededge_coloradjust_density[],
    nb_vqe_edge_bevelededge_coloradjust_top[], nb_vqe_edge_bevelededge_coloradjust_left[],
    nb_vqe_edge_bevelededge_coloradjust_right[], nb_vqe_edge_bevelededge_coloradjust_bottom[],
    nb_vqe_edge_bevelededge_coloradjust_all[], nb_vqe_edge_keyborder_keyborder[],
    nb_vqe_edge_keyborder_keyborderfill_flatcolor[], nb_vqe_edge_artedge_soft[], nb_vqe_edge_artedge_rotangle[],
    nb_vqe_edge_artedge_rotspeed[], nb_vqe_edge_artedge_source_flatcolor[], nb_vqe_edge_artedge_source_brdsoft[],
    nb_vqe_edge_artedge_coloradjust_color1[], nb_vqe_edge_artedge_coloradjust_color2[],
    nb_vqe_edge_artedge_coloradjust_color3[], nb_vqe_edge_flexshadow_fill_flatcolor[], nb_vqe_edge_flexshadow_skew[],
    nb_vqe_edge_flexshadow_perspective[], nb_vqe_edge_flexshadow_shadow_color[],
    nb_vqe_edge_flexshadow_combineshadow[], nb_vqe_edge_wipecrop_multi[], nb_vqe_edge_wipecrop_aspect[],
    nb_vqe_edge_wipecrop_rotation_angle[], nb_vqe_edge_wipecrop_rotation_speed[], nb_vqe_edge_wipecrop_modulationh[],
    nb_vqe_edge_wipecrop_modulationv[], nb_vqe_edge_wipecrop_border[], nb_vqe_edge_wipecrop_soft[],
    nb_vqe_edge_wipecrop_softborder[], nb_vqe_edge_wipecrop_borderfill[], nb_vqe_edge_colormix_color1[],
    nb_vqe_edge_colormix_color2[], nb_vqe_edge_colormix_multi[], nb_vqe_edge_colormix_aspect[],
    nb_vqe_edge_colormix_rotation_angle[], nb_vqe_edge_colormix_rotation_speed[], nb_vqe_edge_colormix_modulationh[],
    nb_vqe_edge_colormix_modulationv[], nb_vqe_edge_wipecrop_ptnsel[], nb_vqe_edge_colormix_ptnsel[];
// These objects must have static storage, because the constexpr rows below store their addresses.
// Beveled Edge has none and uses VQE_NO_PC in its row. Unlike the two Bkgd pages, the two
// Border/Crop pages each have an object of their own.
extern const PageProcDef pc_vqe_edge_bordercrop, pc_vqe_edge_bordercrop2, pc_vqe_edge_keyborder, pc_vqe_edge_artedge,
    pc_vqe_edge_flexshadow, pc_vqe_edge_wipecrop, pc_vqe_edge_colormix;

// ---- Input/Output and Enhanced Video Modify
extern const ButtonDef bt_vqe_inout_bkgd[], bt_vqe_inout_bkgd2[], bt_vqe_inout_videokey[], bt_vqe_inout_process[],
    bt_vqe_inout_graphic[], bt_vqe_inout_graphic2[], bt_vqe_inout_graphic3[], bt_vqe_enhancedvideomodify_sketch[],
    bt_vqe_enhancedvideomodify_metal[], bt_vqe_enhancedvideomodify_dimfade[], bt_vqe_enhancedvideomodify_glow[];
// Knob tables are not named in the page rows. They are reached through the buttons, which take
// them with vqe_knob, so one table can serve several pages: nb_vqe_inout_bkgd_bkgd is used by both
// Bkgd button tables, and the auto erase and scale tables by all three Graphic ones.
extern const KnobDef nb_vqe_inout_bkgd_bkgd[], nb_vqe_inout_bkgd_bkgdfill[], nb_vqe_inout_videokey_keydensity[],
    nb_vqe_inout_process_vfield_adaptiveyc[], nb_vqe_inout_process_vfield_adaptivey[],
    nb_vqe_inout_process_kfield_adaptive[], nb_vqe_inout_process_antimoirefilter[], nb_vqe_inout_graphic_autoerase[],
    nb_vqe_inout_graphic_scale[], nb_vqe_enhancedvideomodify_sketch_sketchmode_sketch[],
    nb_vqe_enhancedvideomodify_sketch_sketchmode_edgecolor[], nb_vqe_enhancedvideomodify_sketch_sketchmode_draw[],
    nb_vqe_enhancedvideomodify_sketch_sketchmode_relief[], nb_vqe_enhancedvideomodify_sketch_sketchmode_sharp[],
    nb_vqe_enhancedvideomodify_sketch_edgematte[], nb_vqe_enhancedvideomodify_sketch_canvastype_matte[],
    nb_vqe_enhancedvideomodify_sketch_chromatype_matte[], nb_vqe_enhancedvideomodify_metal_metal[],
    nb_vqe_enhancedvideomodify_metal_metalmode_variable[], nb_vqe_enhancedvideomodify_dimfade_dim[],
    nb_vqe_enhancedvideomodify_dimfade_flatcolor[], nb_vqe_enhancedvideomodify_dimfade_fade[],
    nb_vqe_enhancedvideomodify_glow_glow[], nb_vqe_enhancedvideomodify_glow_matte[];
// Four objects serve the seven Input/Output rows: both Bkgd rows share pc_vqe_inout_bkgd and the
// three Graphic rows share pc_vqe_inout_graphic. A change to one of these therefore acts on every
// variant of that page.
extern const PageProcDef pc_vqe_inout_bkgd, pc_vqe_inout_videokey, pc_vqe_inout_process, pc_vqe_inout_graphic,
    pc_vqe_enhancedvideomodify_sketch, pc_vqe_enhancedvideomodify_metal, pc_vqe_enhancedvideomodify_dimfade,
    pc_vqe_enhancedvideomodify_glow;

// The buttons the Process page greys for a model code and an active-line
// code (the table of the Process page); writes at most 13 ids into out and
// returns how many.
int vqe_inout_process_greyed(int model, int active_line, int *out);

// ---- page-table rows
#define VQE_EDGE_IO_ROW(name, id, path, vf, hf, tab, bt, pc)                                                          \
    inline constexpr PageTable PageRow_##name = {                                                                     \
        id, path,                                                                                                     \
        {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, vf}, {OBJ_HF, hf, tab}, {OBJ_ST, st_vqe_comstatus_localtrgt, 0},  \
         {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0}, pc},                                                                   \
        0,                                                                                                            \
    };
// Braces do not protect commas in a macro argument, but parentheses do. Written directly, {"VQE",
// "Edge", "Art Edge"} would reach VQE_EDGE_IO_ROW as three arguments; wrapped in this call it
// arrives as one and becomes a braced list afterwards.
#define VQE_PATH(...) {__VA_ARGS__}
// Builds the last entry of the object list, in a call for the same comma reason as VQE_PATH. It
// takes the object by name and adds the & itself, so pass pc_vqe_edge_artedge and not its address.
#define VQE_PC(pc) {OBJ_PC, &pc, 0}
// The macro row needs something in its last place, so a page without a procedure object passes
// this zero entry.
#define VQE_NO_PC {0, nullptr, 0}

// Written out because it does not fit the macro: it has no tab bar, button table or procedure
// object, and uses st_vqe_status where the other rows use st_vqe_comstatus_localtrgt. The ids in
// this header follow the position of the page: the third hex digit is the vf number and the fourth
// the tab number. Here both are 0, while 0x41630000 is column 6, tab 3.
inline constexpr PageTable PageRow_VqeStatus = {
    0x41000000, {"VQE", "Status"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 0}, {OBJ_ST, st_vqe_status, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};

// The two Border/Crop rows agree in path, column and tab and differ in id (0100 against 0200 at
// the end), button table and procedure object. Keep the digits of an id in step with the vf and
// tab arguments: 0x41150000 goes with column 1 and tab 5.
VQE_EDGE_IO_ROW(VqeEdgeBorderCrop, 0x41110100, VQE_PATH("VQE", "Edge", "Border/Crop"), 1, hf_vqe_edge, 1,
                bt_vqe_edge_bordercrop, VQE_PC(pc_vqe_edge_bordercrop))
VQE_EDGE_IO_ROW(VqeEdgeBorderCrop2, 0x41110200, VQE_PATH("VQE", "Edge", "Border/Crop"), 1, hf_vqe_edge, 1,
                bt_vqe_edge_bordercrop2, VQE_PC(pc_vqe_edge_bordercrop2))
VQE_EDGE_IO_ROW(VqeEdgeBeveledEdge, 0x41120000, VQE_PATH("VQE", "Edge", "Beveled Edge"), 1, hf_vqe_edge, 2,
                bt_vqe_edge_bevelededge, VQE_NO_PC)
VQE_EDGE_IO_ROW(VqeEdgeKeyBorder, 0x41130000, VQE_PATH("VQE", "Edge", "Key Border"), 1, hf_vqe_edge, 3,
                bt_vqe_edge_keyborder, VQE_PC(pc_vqe_edge_keyborder))
VQE_EDGE_IO_ROW(VqeEdgeArtEdge, 0x41140000, VQE_PATH("VQE", "Edge", "Art Edge"), 1, hf_vqe_edge, 4,
                bt_vqe_edge_artedge, VQE_PC(pc_vqe_edge_artedge))
VQE_EDGE_IO_ROW(VqeEdgeFlexShadow, 0x41150000, VQE_PATH("VQE", "Edge", "Flex/Drop Shadow"), 1, hf_vqe_edge, 5,
                bt_vqe_edge_flexshadow, VQE_PC(pc_vqe_edge_flexshadow))
VQE_EDGE_IO_ROW(VqeEdgeWipeCrop, 0x41160000, VQE_PATH("VQE", "Edge", "Wipe Crop"), 1, hf_vqe_edge, 6,
                bt_vqe_edge_wipecrop, VQE_PC(pc_vqe_edge_wipecrop))
VQE_EDGE_IO_ROW(VqeEdgeColorMix, 0x41170000, VQE_PATH("VQE", "Edge", "Color Mix"), 1, hf_vqe_edge, 7,
                bt_vqe_edge_colormix, VQE_PC(pc_vqe_edge_colormix))

inline constexpr PageTable PageRow_VqeEdgeWipeCropPtnSel = {
    0x41160001, {"VQE", "Edge", "Wipe Crop", "Pattern Select"},
    {{OBJ_BA, &base_sub, 0x41160000}, {OBJ_VF, vf_vqe, 1}, {OBJ_HF, hf_vqe_edge, 6},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_PS, &ps_vqe_edge_wipecrop_ptnsel, 4116}, {OBJ_NB, NB_Non, 0}},
    0,
};
// A pattern page is its parent's id plus 1 and sits on base_sub, which is given the parent id
// 0x41170000. It repeats the parent's column 1 and tab 7, so the bars agree with the page it
// belongs to. If the Color Mix row gets another id, this row and the Color Mix jump button of the
// Bkgd page must follow.
inline constexpr PageTable PageRow_VqeEdgeColorMixPtnSel = {
    0x41170001, {"VQE", "Edge", "Color Mix", "Mix Pattern Select"},
    {{OBJ_BA, &base_sub, 0x41170000}, {OBJ_VF, vf_vqe, 1}, {OBJ_HF, hf_vqe_edge, 7},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_PS, &ps_vqe_edge_colormix_ptnsel, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};

// Variants of a page share path, tab and procedure object and differ only in the 0100, 0200 or
// 0300 ending and the button table. The tab bar entries carry the plain ids instead, such as
// 0x41610000 for Bkgd, which is the id of neither Bkgd row. Being inline constexpr, the rows may
// be included by several sources without duplicate definitions.
VQE_EDGE_IO_ROW(VqeInoutBkgd, 0x41610100, VQE_PATH("VQE", "Input/Output", "Bkgd"), 6, hf_vqe_inputoutput, 1,
                bt_vqe_inout_bkgd, VQE_PC(pc_vqe_inout_bkgd))
VQE_EDGE_IO_ROW(VqeInoutBkgd2, 0x41610200, VQE_PATH("VQE", "Input/Output", "Bkgd"), 6, hf_vqe_inputoutput, 1,
                bt_vqe_inout_bkgd2, VQE_PC(pc_vqe_inout_bkgd))
VQE_EDGE_IO_ROW(VqeInoutVideoKey, 0x41620000, VQE_PATH("VQE", "Input/Output", "Video/Key"), 6, hf_vqe_inputoutput, 2,
                bt_vqe_inout_videokey, VQE_PC(pc_vqe_inout_videokey))
VQE_EDGE_IO_ROW(VqeInoutProcess, 0x41630000, VQE_PATH("VQE", "Input/Output", "Process"), 6, hf_vqe_inputoutput, 3,
                bt_vqe_inout_process, VQE_PC(pc_vqe_inout_process))
VQE_EDGE_IO_ROW(VqeInoutGraphic, 0x41640100, VQE_PATH("VQE", "Input/Output", "Graphic"), 6, hf_vqe_inputoutput, 4,
                bt_vqe_inout_graphic, VQE_PC(pc_vqe_inout_graphic))
VQE_EDGE_IO_ROW(VqeInoutGraphic2, 0x41640200, VQE_PATH("VQE", "Input/Output", "Graphic"), 6, hf_vqe_inputoutput, 4,
                bt_vqe_inout_graphic2, VQE_PC(pc_vqe_inout_graphic))
VQE_EDGE_IO_ROW(VqeInoutGraphic3, 0x41640300, VQE_PATH("VQE", "Input/Output", "Graphic"), 6, hf_vqe_inputoutput, 4,
                bt_vqe_inout_graphic3, VQE_PC(pc_vqe_inout_graphic))
VQE_EDGE_IO_ROW(VqeEvmSketch, 0x41710000, VQE_PATH("VQE", "Enhanced Video Modify", "Sketch"), 7,
                hf_vqe_enhancedvideomodify, 1, bt_vqe_enhancedvideomodify_sketch,
                VQE_PC(pc_vqe_enhancedvideomodify_sketch))
VQE_EDGE_IO_ROW(VqeEvmMetal, 0x41720000, VQE_PATH("VQE", "Enhanced Video Modify", "Metal"), 7,
                hf_vqe_enhancedvideomodify, 2, bt_vqe_enhancedvideomodify_metal,
                VQE_PC(pc_vqe_enhancedvideomodify_metal))
VQE_EDGE_IO_ROW(VqeEvmDimFade, 0x41730000, VQE_PATH("VQE", "Enhanced Video Modify", "Dim & Fade"), 7,
                hf_vqe_enhancedvideomodify, 3, bt_vqe_enhancedvideomodify_dimfade,
                VQE_PC(pc_vqe_enhancedvideomodify_dimfade))
VQE_EDGE_IO_ROW(VqeEvmGlow, 0x41740000, VQE_PATH("VQE", "Enhanced Video Modify", "Glow"), 7,
                hf_vqe_enhancedvideomodify, 4, bt_vqe_enhancedvideomodify_glow,
                VQE_PC(pc_vqe_enhancedvideomodify_glow))

#undef VQE_EDGE_IO_ROW
#undef VQE_PATH
#undef VQE_PC
#undef VQE_NO_PC
