// Non-linear type selector, corner pinning and the non-linear type parameter pages: tables, page objects and page-table rows.
#pragma once

#include "qx2/pages/vqe/st_vqe_comstatus.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "qx2/runtime/page.h"

#include <SDL/SDL.h>
#include <cstdint>

// ---- tab bar of the non-linear pages: 1 "Non-Linear" (4141), 2
// "Corner\nPinning" (4142)
extern const TabDef hf_vqe_nonlinear[];

// ---- the picture grid of the non-linear types (4141.0)
// One cell of the grid: the rectangle and the picture are filled in at the
// first create of the page.
struct NonLinearCell {
    const char *caption;      // drawn under the picture, "\n" breaks the line
    int32_t x1, y1, x2, y2;   // cell rectangle
    SDL_Surface *picture;     // loaded once per program run
    const char *picture_name; // "graphics/nonlinear/<name>.png"
    const char *type;         // value put to and tallied from "VQE@Non Linear@Type"
    uint32_t page;            // the type's parameter page
    int32_t selected, redraw, countdown;
    uint32_t flags; // bit 0: not available on a reference processor of device type 32
};
constexpr int kNonLinearRows = 30;
// 30 cells in grid order and an end row (caption null).
extern NonLinearCell NonLinear[kNonLinearRows + 1];
// The type name this page last put, until its tally arrives (empty: none).
extern char NonLinearSelected[32];

// Grid geometry: column row mod 6, line row div 6.
constexpr int vqe_nonlinear_x1(int row) { return 138 + 90 * (row % 6); }
constexpr int vqe_nonlinear_y1(int row) { return 103 + 80 * (row / 6); }
constexpr int vqe_nonlinear_x2(int row) { return 207 + 90 * (row % 6); }
constexpr int vqe_nonlinear_y2(int row) { return 175 + 80 * (row / 6); }

// 1 when the cell of that row cannot be chosen: the reference processor
// has device type 32 and either the row's flag bit 0 is set or the
// reference channel is Ch2 with SYS_SignalFormat 1. A row of -1 (a page
// without a cell) counts only the Ch2 rule.
int vqe_nonlinear_unavailable(int row);
// The row whose parameter page is page, -1 when no row has it.
int vqe_nonlinear_row_of_page(uint32_t page);

extern const PageProcDef pc_vqe_nonlinear_type;
// Program-start state of the grid: pictures freed and loaded again at the
// next create, selections and the kept type cleared (tests).
void vqe_nonlinear_reset();

// ---- corner pinning (4142.0)
extern const ButtonDef bt_vqe_corner_pinning[];
extern const PageProcDef pc_vqe_corner_pinning;

// ---- parameter pages 4141.N: button tables of the 25 types
extern const ButtonDef bt_vqe_nonlinear_type_wave[];
extern const ButtonDef bt_vqe_nonlinear_type_mosaicglass[];
extern const ButtonDef bt_vqe_nonlinear_type_flag[];
extern const ButtonDef bt_vqe_nonlinear_type_twist[];
extern const ButtonDef bt_vqe_nonlinear_type_ripple[];
extern const ButtonDef bt_vqe_nonlinear_type_rings[];
extern const ButtonDef bt_vqe_nonlinear_type_brokenglass[];
extern const ButtonDef bt_vqe_nonlinear_type_flyingbars[];
extern const ButtonDef bt_vqe_nonlinear_type_blind[];
extern const ButtonDef bt_vqe_nonlinear_type_split[];
extern const ButtonDef bt_vqe_nonlinear_type_splitslide[];
extern const ButtonDef bt_vqe_nonlinear_type_mirror[];
extern const ButtonDef bt_vqe_nonlinear_type_multimirror[];
extern const ButtonDef bt_vqe_nonlinear_type_kaleidoscope[];
extern const ButtonDef bt_vqe_nonlinear_type_lens[];
extern const ButtonDef bt_vqe_nonlinear_type_circle[];
extern const ButtonDef bt_vqe_nonlinear_type_panorama[];
extern const ButtonDef bt_vqe_nonlinear_type_pageturn[];
extern const ButtonDef bt_vqe_nonlinear_type_roll[];
extern const ButtonDef bt_vqe_nonlinear_type_cylinder[];
extern const ButtonDef bt_vqe_nonlinear_type_sphere[];
extern const ButtonDef bt_vqe_nonlinear_type_explosion[];
extern const ButtonDef bt_vqe_nonlinear_type_swirl[];
extern const ButtonDef bt_vqe_nonlinear_type_melt[];
extern const ButtonDef bt_vqe_nonlinear_type_charatrail[];

// Knob tables of the parameter pages.
extern const KnobDef nb_vqe_nonlinear_type_mosaicglass_form[];
extern const KnobDef nb_vqe_nonlinear_type_mosaicglass_random[];
extern const KnobDef nb_vqe_nonlinear_type_mosaicglass_rangeenvelope[];
extern const KnobDef nb_vqe_nonlinear_type_flag_form[];
extern const KnobDef nb_vqe_nonlinear_type_flag_random[];
extern const KnobDef nb_vqe_nonlinear_type_flag_rangeenvelope[];
extern const KnobDef nb_vqe_nonlinear_type_twist_form[];
extern const KnobDef nb_vqe_nonlinear_type_ripple_mode_angular[];
extern const KnobDef nb_vqe_nonlinear_type_rings_pixel[];
extern const KnobDef nb_vqe_nonlinear_type_rings_transition[];
extern const KnobDef nb_vqe_nonlinear_type_rings_partition[];
extern const KnobDef nb_vqe_nonlinear_type_brokenglass_pixel[];
extern const KnobDef nb_vqe_nonlinear_type_brokenglass_transition[];
extern const KnobDef nb_vqe_nonlinear_type_brokenglass_partition[];
extern const KnobDef nb_vqe_nonlinear_type_flyingbars_transition[];
extern const KnobDef nb_vqe_nonlinear_type_flyingbars_partition[];
extern const KnobDef nb_vqe_nonlinear_type_blind_transition[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_circle[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_rectangle[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_star[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_heart[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_bar[];
extern const KnobDef nb_vqe_nonlinear_type_lens_mode_cross[];
extern const KnobDef nb_vqe_nonlinear_type_circle_circle[];
extern const KnobDef nb_vqe_nonlinear_type_pageturn_backvideo_flat[];
extern const KnobDef nb_vqe_nonlinear_type_pageturn_backvideo_huerotation[];
extern const KnobDef nb_vqe_nonlinear_type_roll_backvideo_flat[];
extern const KnobDef nb_vqe_nonlinear_type_roll_backvideo_huerotation[];
extern const KnobDef nb_vqe_nonlinear_type_cylinder_cylinder[];
extern const KnobDef nb_vqe_nonlinear_type_sphere_sphere[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_pixel[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_mode_circle[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_mode_rectangle[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_mode_star[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_mode_heart[];
extern const KnobDef nb_vqe_nonlinear_type_explosion_mode_ellipse[];
extern const KnobDef nb_vqe_nonlinear_type_swirl_swirl[];
extern const KnobDef nb_vqe_nonlinear_type_swirl_pixel[];
extern const KnobDef nb_vqe_nonlinear_type_melt_pixel[];
extern const KnobDef nb_vqe_nonlinear_type_melt_form[];
extern const KnobDef nb_vqe_nonlinear_type_melt_transition[];
extern const KnobDef nb_vqe_nonlinear_type_charatrail_pixel[];

// The one page object of the parameter pages.
extern const PageProcDef pc_vqe_nonlinear_xxxx;

// ---- page-table rows
inline constexpr PageTable PageRow_VqeNonLinear = {
    0x41410000, {"VQE", "Non Linear/Corner Pin", "Non Linear"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 4}, {OBJ_HF, hf_vqe_nonlinear, 1}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_vqe_nonlinear_type, 0}},
    0,
};
inline constexpr PageTable PageRow_VqeCornerPinning = {
    0x41420000, {"VQE", "Non Linear/Corner Pin", "Corner Pinning"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 4}, {OBJ_HF, hf_vqe_nonlinear, 2},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt_vqe_corner_pinning, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_vqe_corner_pinning, 0}},
    0,
};

// A parameter page 4141.N of a type: path "VQE@Non Linear/Corner Pin@Non
// Linear@" and the type name, a sub page of 4141.0.
constexpr PageTable vqe_nonlinear_param_row(uint32_t id, const char *type, const ButtonDef *buttons)
{
    return PageTable{
        id, {"VQE", "Non Linear/Corner Pin", "Non Linear", type},
        {{OBJ_BA, &base_sub, 0x41410000}, {OBJ_VF, vf_vqe, 4}, {OBJ_HF, hf_vqe_nonlinear, 1},
         {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, buttons, 0}, {OBJ_NB, NB_Non, 0},
         {OBJ_PC, &pc_vqe_nonlinear_xxxx, 0}},
        0,
    };
}

inline constexpr PageTable PageRow_VqeNLWave = vqe_nonlinear_param_row(0x41410001, "Wave", bt_vqe_nonlinear_type_wave);
inline constexpr PageTable PageRow_VqeNLMosaicGlass =
    vqe_nonlinear_param_row(0x41410002, "Mosaic Glass", bt_vqe_nonlinear_type_mosaicglass);
inline constexpr PageTable PageRow_VqeNLFlag = vqe_nonlinear_param_row(0x41410003, "Flag", bt_vqe_nonlinear_type_flag);
inline constexpr PageTable PageRow_VqeNLTwist =
    vqe_nonlinear_param_row(0x41410004, "Twist", bt_vqe_nonlinear_type_twist);
inline constexpr PageTable PageRow_VqeNLRipple =
    vqe_nonlinear_param_row(0x41410005, "Ripple", bt_vqe_nonlinear_type_ripple);
inline constexpr PageTable PageRow_VqeNLRings =
    vqe_nonlinear_param_row(0x41410007, "Rings", bt_vqe_nonlinear_type_rings);
inline constexpr PageTable PageRow_VqeNLBrokenGlass =
    vqe_nonlinear_param_row(0x41410008, "Broken Glass", bt_vqe_nonlinear_type_brokenglass);
inline constexpr PageTable PageRow_VqeNLFlyingBars =
    vqe_nonlinear_param_row(0x41410009, "Flying Bars", bt_vqe_nonlinear_type_flyingbars);
inline constexpr PageTable PageRow_VqeNLBlind =
    vqe_nonlinear_param_row(0x41410010, "Blind", bt_vqe_nonlinear_type_blind);
inline constexpr PageTable PageRow_VqeNLSplit =
    vqe_nonlinear_param_row(0x41410011, "Split", bt_vqe_nonlinear_type_split);
inline constexpr PageTable PageRow_VqeNLSplitSlide =
    vqe_nonlinear_param_row(0x41410012, "Split Slide", bt_vqe_nonlinear_type_splitslide);
inline constexpr PageTable PageRow_VqeNLMirror =
    vqe_nonlinear_param_row(0x41410013, "Mirror", bt_vqe_nonlinear_type_mirror);
inline constexpr PageTable PageRow_VqeNLMultiMirror =
    vqe_nonlinear_param_row(0x41410014, "Multi Mirror", bt_vqe_nonlinear_type_multimirror);
inline constexpr PageTable PageRow_VqeNLKaleidoscope =
    vqe_nonlinear_param_row(0x41410015, "Kaleidoscope", bt_vqe_nonlinear_type_kaleidoscope);
inline constexpr PageTable PageRow_VqeNLLens = vqe_nonlinear_param_row(0x41410016, "Lens", bt_vqe_nonlinear_type_lens);
inline constexpr PageTable PageRow_VqeNLCircle =
    vqe_nonlinear_param_row(0x41410017, "Circle", bt_vqe_nonlinear_type_circle);
inline constexpr PageTable PageRow_VqeNLPanorama =
    vqe_nonlinear_param_row(0x41410018, "Panorama", bt_vqe_nonlinear_type_panorama);
inline constexpr PageTable PageRow_VqeNLPageTurn =
    vqe_nonlinear_param_row(0x41410019, "Page Turn", bt_vqe_nonlinear_type_pageturn);
inline constexpr PageTable PageRow_VqeNLRoll = vqe_nonlinear_param_row(0x41410020, "Roll", bt_vqe_nonlinear_type_roll);
inline constexpr PageTable PageRow_VqeNLCylinder =
    vqe_nonlinear_param_row(0x41410021, "Cylinder", bt_vqe_nonlinear_type_cylinder);
inline constexpr PageTable PageRow_VqeNLSphere =
    vqe_nonlinear_param_row(0x41410022, "Sphere", bt_vqe_nonlinear_type_sphere);
inline constexpr PageTable PageRow_VqeNLExplosion =
    vqe_nonlinear_param_row(0x41410025, "Explosion", bt_vqe_nonlinear_type_explosion);
inline constexpr PageTable PageRow_VqeNLSwirl =
    vqe_nonlinear_param_row(0x41410026, "Swirl", bt_vqe_nonlinear_type_swirl);
inline constexpr PageTable PageRow_VqeNLMelt = vqe_nonlinear_param_row(0x41410027, "Melt", bt_vqe_nonlinear_type_melt);
inline constexpr PageTable PageRow_VqeNLCharacterTrail =
    vqe_nonlinear_param_row(0x41410028, "Character Trail", bt_vqe_nonlinear_type_charatrail);
