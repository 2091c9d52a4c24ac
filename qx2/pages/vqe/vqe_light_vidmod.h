// Light/Trail, spot lighting, texture pattern, light copy, spot light and light colour adjust pages, and the Video Modify and Freeze pages: tables, page objects and page-table rows.
#pragma once

#include "qx2/objects/bt_variants.h"
#include "qx2/pages/vqe/st_vqe_comstatus.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

// ---- Light/Trail (4151-4156.0)
extern const TabDef hf_vqe_lighttrail[];
// The bounds are left open, so code that includes this header cannot take a table's length with
// sizeof. A walk over one of these Light/Trail tables has to stop at its closing row:
// kVqeButtonEnd for buttons, kVqeKnobEnd for knobs, id -1 for the tabs.
extern const ButtonDef bt_vqe_lighttrail_light[], bt_vqe_lighttrail_trail[], bt_vqe_lighttrail_motiondecay[],
    bt_vqe_lighttrail_kfstrobe[], bt_vqe_lighttrail_wind[], bt_vqe_lighttrail_spotlighting[];
// The Lighting buttons attach these tables themselves through vqe_knob, which is why the page's
// row names no knob table of its own and carries NB_Non.
extern const KnobDef nb_vqe_lighttrail_lighting_lightcolor[], nb_vqe_lighttrail_lighting_shademodify[],
    nb_vqe_lighttrail_lighting_shadecolor[], nb_vqe_lighttrail_lighting_bardiffusecolor[];
// Only the Trail Source choices with values to set have a table here. Flat Color sets a hue, while
// Hue Rotate and Rainbow set a hue speed.
extern const KnobDef nb_vqe_lighttrail_trail_trail[], nb_vqe_lighttrail_trail_trailsource_flatcolor[],
    nb_vqe_lighttrail_trail_trailsource_huerotate[], nb_vqe_lighttrail_trail_trailsource_rainbow[],
    nb_vqe_lighttrail_trail_dust[], nb_vqe_lighttrail_trail_defocus[];
// Trail, Motion Decay, KF Strobe and Wind each have their own dust table, because the caption and
// path of the first knob differ from page to page.
extern const KnobDef nb_vqe_lighttrail_motiondecay[], nb_vqe_lighttrail_motiondecay_dust[];
extern const KnobDef nb_vqe_lighttrail_kfstrobe[], nb_vqe_lighttrail_kfstrobe_prioritymix[],
    nb_vqe_lighttrail_kfstrobe_dust[];
extern const KnobDef nb_vqe_lighttrail_wind_wind[], nb_vqe_lighttrail_wind_modulation[],
    nb_vqe_lighttrail_wind_windsource_flatcolor[], nb_vqe_lighttrail_wind_windsource_huerotate[],
    nb_vqe_lighttrail_wind_windsource_rainbow[], nb_vqe_lighttrail_wind_dust[], nb_vqe_lighttrail_wind_defocus[];
// The two texture tables drive the same paths with different position ranges. The Spot Lighting
// buttons do not refer to them directly; they are listed by name in vqe_light_vidmod_knob_tables,
// so renaming one means changing its string there too.
extern const KnobDef nb_vqe_lighttrail_spotlighting[], nb_vqe_lighttrail_spotlighting_surfaceselect_nonlinear[],
    nb_vqe_lighttrail_spotlighting_testsphere[], nb_vqe_lighttrail_spotlighting_surfaceselect_texture1[],
    nb_vqe_lighttrail_spotlighting_surfaceselect_texture2[];
// The page rows below store the addresses of these objects. A const object at namespace scope is
// otherwise local to its source file, so the defining file must see these extern declarations for
// the rows to link.
extern const PageProcDef pc_vqe_lighttrail_light, pc_vqe_lighttrail_trail, pc_vqe_lighttrail_motiondecay,
    pc_vqe_lighttrail_kfstrobe, pc_vqe_lighttrail_wind, pc_vqe_lighttrail_spotlighting;

// Spot lighting state, kept between visits.
extern int SpotModelID;   // processor index of the reference at the last create (0 or 1)
// Only the exact tally value "true" gives 1. Opening or closing the page does not touch it.
extern int SpotActive;    // Spot Lighting last tallied on
// Read back when Spot Lighting comes on: while this is 1, the Texture and Non Linear buttons are
// greyed again instead of enabled.
extern int SpotTestSphere; // Test Sphere last tallied on
// Both "Flat" and "Non Linear" give 0, so 0 does not tell which of the two is selected.
extern int SpotTexture;   // Surface Select last tallied "Texture"
// GL_LightActive (Light 1 to Light 3 on) lives with the button draws.
// Back to the program-start state of the light/trail pages (tests).
void vqe_lighttrail_reset();
// At the creation of a spot lighting page: -1 without processors or a
// reference channel; else SpotModelID takes the reference processor's
// index, and 1 when its model has spot lighting (1 or 2), 0 when not.
int vqe_spot_ref();

// ---- Texture Ptn Select (4156.1) and Copy/Swap (4156.2)
struct TexturePtnRow {
    // As a C string this leaves room for three characters and the terminating zero.
    char number[4];
    // As a C string this leaves room for 19 characters and the terminating zero.
    char name[20];
};
// Two char arrays need no padding, so the size is 4 + 20 = 24. Resizing or adding a field stops
// the build here instead of silently changing the stride of the pattern arrays.
static_assert(sizeof(TexturePtnRow) == 24);
struct SptLgtCopyRow {
    char number[4];
    // Holds seven characters and a terminator, much less than a texture name, so text cannot be
    // moved between the two row types without a length check.
    char name[8];
};
// The same guard for the smaller row: 4 + 8 = 12.
static_assert(sizeof(SptLgtCopyRow) == 12);
extern TexturePtnRow FactoryTexturePtn[30];
// Subscripts run from 0 to 63, while vqe_texture_name_index returns 1 to 64. Its result cannot be
// used as a subscript unchanged: 64 would lie past the end.
extern TexturePtnRow UserTexturePtn[64];
extern TexturePtnRow CurrentTexturePtn;
extern int TexturePtnSelect, TexturePtnMax, TextureFileType;
// Fixed at three rows and read-only, unlike the pattern arrays above, which can be written at run
// time.
extern const SptLgtCopyRow SptLgtCopy[3];
extern int SelectLeft, SelectRight;

// These two pages differ from the Light/Trail main pages in that their rows also carry a list
// table and a knob table of their own, and no common status object.
extern const ButtonDef bt_vqe_lighttrail_spotlighting_textureptnsel[], bt_vqe_lighttrail_spotlighting_copyswap[];
extern const ListDef ls_vqe_lighttrail_spotlighting_textureptnsel[], ls_vqe_lighttrail_spotlighting_copyswap[];
extern const KnobDef nb_vqe_lighttrail_spotlighting_textureptnsel[], nb_vqe_lighttrail_spotlighting_copyswap[];
extern const PageProcDef pc_vqe_lighttrail_spotlighting_textureptnsel, pc_vqe_lighttrail_spotlighting_copyswap;

// Texture tally readers. The Exist value as 8 bytes (two hexadecimal
// digits each, byte 0 first): 0, or -1 (bits untouched) for fewer than 16
// characters or a character that is not a hexadecimal digit.
int vqe_texture_exist_parse(const char *value, uint8_t bits[8]);
// The user pattern index (1-64) of a Name tally path
// "...Texture Ptn Select@Name@VQE1@<n>" (or VQE2); -1 for another path or
// an index outside 1-64.
int vqe_texture_name_index(const char *path);
// Back to the program-start state of the texture and copy/swap pages (tests).
void vqe_texture_reset();

// ---- Spot lights (4156.3-4156.8)
extern const ButtonDef bt_vqe_lighttrail_spotlighting_light1[], bt_vqe_lighttrail_spotlighting_light2[],
    bt_vqe_lighttrail_spotlighting_light3[];
// One colour adjust table per light, because each belongs to a separate page that sits below its
// light's page.
extern const ButtonDef bt_vqe_lighttrail_spotlighting_light1_lightcoloradjust[],
    bt_vqe_lighttrail_spotlighting_light2_lightcoloradjust[],
    bt_vqe_lighttrail_spotlighting_light3_lightcoloradjust[];
extern const PageProcDef pc_vqe_lighttrail_spotlighting_light1, pc_vqe_lighttrail_spotlighting_light2,
    pc_vqe_lighttrail_spotlighting_light3;
// The colour adjust pages have procedures separate from those of the light pages, so a change to a
// light page's handler does not reach its colour page.
extern const PageProcDef pc_vqe_lighttrail_spotlighting_light1_lightcoloradjust,
    pc_vqe_lighttrail_spotlighting_light2_lightcoloradjust,
    pc_vqe_lighttrail_spotlighting_light3_lightcoloradjust;
// Knob tables of the three lights' pages and of their special knob codes.
#define VQE_SPOT_LIGHT_TABLES(n)                                                                             \
    extern const KnobDef nb_vqe_lighttrail_spotlighting_light##n[],                                          \
        nb_vqe_lighttrail_spotlighting_light##n##_spotmode_parallel[],                                       \
        nb_vqe_lighttrail_spotlighting_light##n##_fillsource_flatcolor[],                                    \
        nb_vqe_lighttrail_spotlighting_light##n##_fillsource_huerotation[],                                  \
        nb_vqe_lighttrail_spotlighting_light##n##_spotmode_point1[],                                         \
        nb_vqe_lighttrail_spotlighting_light##n##_spotmode_point2[],                                         \
        nb_vqe_lighttrail_spotlighting_light##n##_spotmode_line1[],                                          \
        nb_vqe_lighttrail_spotlighting_light##n##_spotmode_line2[],                                          \
        nb_vqe_lighttrail_spotlighting_light##n##_shape_angle1[],                                            \
        nb_vqe_lighttrail_spotlighting_light##n##_shape_angle2[],                                            \
        nb_vqe_lighttrail_spotlighting_light##n##_shape_speed1[],                                            \
        nb_vqe_lighttrail_spotlighting_light##n##_shape_speed2[],                                            \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_angle1[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_angle2[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_angle3[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_angle4[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_speed1[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_speed2[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_speed3[],                                             \
        nb_vqe_lighttrail_spotlighting_light##n##_ring_speed4[]
// Each use declares twenty tables. The last sixteen, from spotmode_point1 to ring_speed4, are also
// listed by name in vqe_light_vidmod_knob_tables, so a set added here for a special knob code
// needs an entry there as well. The macro ends without a semicolon, so the one at the use closes
// the declaration.
VQE_SPOT_LIGHT_TABLES(1);
// The argument is pasted into the names and therefore has to be a plain digit, not a variable or
// an expression.
VQE_SPOT_LIGHT_TABLES(2);
// Three lights are also assumed by the add and remove loops and the tally handler of the Spot
// Lighting page, so a further light takes more than another line here.
VQE_SPOT_LIGHT_TABLES(3);
#undef VQE_SPOT_LIGHT_TABLES
// State shared by the three light pages.
extern int shape_id, shape_speed, spotmode_active, shape_active;
// vqe_lighttrail_reset does not touch the four variables above, so calling that one alone does not
// restart the light pages.
void vqe_spotlight_reset();

// ---- Video Modify and Freeze
extern const TabDef hf_vqe_videomodify[], hf_vqe_freeze[];
// Defocus/Blur has two button tables because two page ids, 0x41210100 and 0x41210200, share one
// tab and one path but show different buttons.
extern const ButtonDef bt_vqe_vidmod_defocusblur[], bt_vqe_vidmod_defocusblur2[], bt_vqe_vidmod_multimove[],
    bt_vqe_vidmod_colmodify[], bt_vqe_vidmod_mosaic[], bt_vqe_videomodify_mask[], bt_vqe_freeze_freeze[];
extern const ListDef ls_vqe_videomodify_mask[];
extern const KnobDef nb_vqe_vidmod_defocusblur_defocus[], nb_vqe_vidmod_defocusblur_blur[];
extern const KnobDef nb_vqe_vidmod_defocusblur_defocus_vk[], nb_vqe_vidmod_defocusblur_defocus_v[],
    nb_vqe_vidmod_defocusblur_defocus_k[], nb_vqe_vidmod_defocusblur_blur_vk[], nb_vqe_vidmod_defocusblur_blur_v[],
    nb_vqe_vidmod_defocusblur_blur_k[];
extern const KnobDef nb_vqe_vidmod_colmodify_sepia[], nb_vqe_vidmod_colmodify_sepiacolor[],
    nb_vqe_vidmod_colmodify_postersolar[], nb_vqe_vidmod_colmodify_contarst[], nb_vqe_vidmod_mosaic_mosaic[];
extern const KnobDef nb_vqe_videomodify_mask_aspect[], nb_vqe_videomodify_mask_rotation_angle[],
    nb_vqe_videomodify_mask_rotation_speed[];
extern const KnobDef nb_vqe_freeze_freeze_freeze_timestrobe[], nb_vqe_freeze_freeze_freeze_film[];
// There is no procedure for Multi Move: its page row has no OBJ_PC entry.
extern const PageProcDef pc_vqe_vidmod_defocusblur, pc_vqe_vidmod_defocusblur2, pc_vqe_vidmod_colmodify,
    pc_vqe_vidmod_mosaic, pc_vqe_videomodify_mask, pc_vqe_freeze_freeze;
// 4121.200: 0 video and key, 1 video, 2 key; knob assign 0 none, 1
// Defocus, 2 Blur.
extern int defocusblur_defocusmode, defocusblur_blurmode, defocusblur_knobassign;
void vqe_vidmod_reset();

// ---- page-table rows
#define VQE_LV_PATH(...) {__VA_ARGS__}
// Builds the row of a page reached from a Light/Trail tab. The path comes last as variable
// arguments because its strings need braces of their own in the initialiser. The tab argument has
// to equal the first column of the page's row in hf_vqe_lighttrail: KF Strobe passes 4, and tab 4
// there opens 0x41540000.
#define VQE_LV_MAIN(id, tab, bt, pc, ...)                                                                    \
    {id,                                                                                                     \
     VQE_LV_PATH(__VA_ARGS__),                                                                               \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 5}, {OBJ_HF, hf_vqe_lighttrail, tab},                      \
      {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, pc, 0}},       \
     0}

// The upper half of an id spells the page number in hexadecimal digits and the lower half the sub
// page: 0x41510000 is 4151.0 and 0x41560001 is 4156.1. Being inline, the row can be defined in a
// header that several source files include.
inline constexpr PageTable PageRow_VqeLighting =
    VQE_LV_MAIN(0x41510000, 1, bt_vqe_lighttrail_light, &pc_vqe_lighttrail_light, "VQE", "Light/Trail", "Lighting");
inline constexpr PageTable PageRow_VqeTrail =
    VQE_LV_MAIN(0x41520000, 2, bt_vqe_lighttrail_trail, &pc_vqe_lighttrail_trail, "VQE", "Light/Trail", "Trail");
inline constexpr PageTable PageRow_VqeMotionDecay = VQE_LV_MAIN(
    0x41530000, 3, bt_vqe_lighttrail_motiondecay, &pc_vqe_lighttrail_motiondecay, "VQE", "Light/Trail", "Motion Decay");
inline constexpr PageTable PageRow_VqeKfStrobe = VQE_LV_MAIN(0x41540000, 4, bt_vqe_lighttrail_kfstrobe,
                                                             &pc_vqe_lighttrail_kfstrobe, "VQE", "Light/Trail",
                                                             "KF Strobe");
inline constexpr PageTable PageRow_VqeWind =
    VQE_LV_MAIN(0x41550000, 5, bt_vqe_lighttrail_wind, &pc_vqe_lighttrail_wind, "VQE", "Light/Trail", "Wind");
// This id is also the parent of the texture, copy/swap and three light pages below, so changing it
// means changing those rows as well.
inline constexpr PageTable PageRow_VqeSpotLighting =
    VQE_LV_MAIN(0x41560000, 6, bt_vqe_lighttrail_spotlighting, &pc_vqe_lighttrail_spotlighting, "VQE", "Light/Trail",
                "Spot Lighting");

// A sub page: base_sub carries the parent id in place of base_main's 0, and the tab stays at 6 so
// that Spot Lighting remains the tab named by the row. It is written out because VQE_LV_SUB has no
// place for a list or a knob table.
inline constexpr PageTable PageRow_VqeTexturePtnSel = {
    0x41560001,
    {"VQE", "Light/Trail", "Spot Lighting", "Texture Ptn Select"},
    {{OBJ_BA, &base_sub, 0x41560000}, {OBJ_VF, vf_vqe, 5}, {OBJ_HF, hf_vqe_lighttrail, 6},
     {OBJ_BT, bt_vqe_lighttrail_spotlighting_textureptnsel, 0}, {OBJ_LS, ls_vqe_lighttrail_spotlighting_textureptnsel, 0},
     {OBJ_NB, nb_vqe_lighttrail_spotlighting_textureptnsel, 0},
     {OBJ_PC, &pc_vqe_lighttrail_spotlighting_textureptnsel, 0}},
    0,
};
// Same shape as the texture page. Button 38 of the Spot Lighting page jumps here with "#41560002",
// so the id and that string have to change together.
inline constexpr PageTable PageRow_VqeSpotCopySwap = {
    0x41560002,
    {"VQE", "Light/Trail", "Spot Lighting", "Copy/Swap"},
    {{OBJ_BA, &base_sub, 0x41560000}, {OBJ_VF, vf_vqe, 5}, {OBJ_HF, hf_vqe_lighttrail, 6},
     {OBJ_BT, bt_vqe_lighttrail_spotlighting_copyswap, 0}, {OBJ_LS, ls_vqe_lighttrail_spotlighting_copyswap, 0},
     {OBJ_NB, nb_vqe_lighttrail_spotlighting_copyswap, 0}, {OBJ_PC, &pc_vqe_lighttrail_spotlighting_copyswap, 0}},
    0,
};

// Row of a sub page without a list. The parent is an argument because light pages hang below Spot
// Lighting and colour pages below their light; the tab is fixed at 6 for both.
#define VQE_LV_SUB(id, parent, bt, pc, ...)                                                                  \
    {id,                                                                                                     \
     VQE_LV_PATH(__VA_ARGS__),                                                                               \
     {{OBJ_BA, &base_sub, parent}, {OBJ_VF, vf_vqe, 5}, {OBJ_HF, hf_vqe_lighttrail, 6},                    \
      {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, pc, 0}},       \
     0}
// Light n has the sub number 2n + 1 and its colour page 2n + 2, so Light 1 takes 3 and 4. The
// light buttons 49 to 51 jump to 3, 5 and 7.
inline constexpr PageTable PageRow_VqeSpotLight1 =
    VQE_LV_SUB(0x41560003, 0x41560000, bt_vqe_lighttrail_spotlighting_light1, &pc_vqe_lighttrail_spotlighting_light1,
               "VQE", "Light/Trail", "Spot Lighting", "Light 1");
// The parent is the Light 1 page, not Spot Lighting, which puts this page two levels below the tab
// page. The path grows to five strings to match.
inline constexpr PageTable PageRow_VqeSpotLight1Color =
    VQE_LV_SUB(0x41560004, 0x41560003, bt_vqe_lighttrail_spotlighting_light1_lightcoloradjust,
               &pc_vqe_lighttrail_spotlighting_light1_lightcoloradjust, "VQE", "Light/Trail", "Spot Lighting",
               "Light 1", "Light Color Adjust");
inline constexpr PageTable PageRow_VqeSpotLight2 =
    VQE_LV_SUB(0x41560005, 0x41560000, bt_vqe_lighttrail_spotlighting_light2, &pc_vqe_lighttrail_spotlighting_light2,
               "VQE", "Light/Trail", "Spot Lighting", "Light 2");
// The parent must be the page of the same light, here 0x41560005. Copying the Light 1 row without
// changing it would tie this page to the wrong light.
inline constexpr PageTable PageRow_VqeSpotLight2Color =
    VQE_LV_SUB(0x41560006, 0x41560005, bt_vqe_lighttrail_spotlighting_light2_lightcoloradjust,
               &pc_vqe_lighttrail_spotlighting_light2_lightcoloradjust, "VQE", "Light/Trail", "Spot Lighting",
               "Light 2", "Light Color Adjust");
inline constexpr PageTable PageRow_VqeSpotLight3 =
    VQE_LV_SUB(0x41560007, 0x41560000, bt_vqe_lighttrail_spotlighting_light3, &pc_vqe_lighttrail_spotlighting_light3,
               "VQE", "Light/Trail", "Spot Lighting", "Light 3");
// Last of the lights: 2 * 3 + 2 = 8, below parent 7.
inline constexpr PageTable PageRow_VqeSpotLight3Color =
    VQE_LV_SUB(0x41560008, 0x41560007, bt_vqe_lighttrail_spotlighting_light3_lightcoloradjust,
               &pc_vqe_lighttrail_spotlighting_light3_lightcoloradjust, "VQE", "Light/Trail", "Spot Lighting",
               "Light 3", "Light Color Adjust");

// Takes the tab table as an argument but fixes the vf_vqe entry at 2. The Freeze row needs 3 there
// and so is written out in full.
#define VQE_VM_ROW(id, hf, tab, bt, pc, ...)                                                                 \
    {id,                                                                                                     \
     VQE_LV_PATH(__VA_ARGS__),                                                                               \
     {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 2}, {OBJ_HF, hf, tab}, {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, \
      {OBJ_BT, bt, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, pc, 0}},                                                \
     0}
inline constexpr PageTable PageRow_VqeDefocusBlur = VQE_VM_ROW(0x41210100, hf_vqe_videomodify, 1,
                                                               bt_vqe_vidmod_defocusblur, &pc_vqe_vidmod_defocusblur,
                                                               "VQE", "Video Modify", "Defocus/Blur");
// Uses tab 1 like the row before it, so the two pages can be told apart by id, buttons and
// procedure but not by tab or path.
inline constexpr PageTable PageRow_VqeDefocusBlur2 = VQE_VM_ROW(0x41210200, hf_vqe_videomodify, 1,
                                                                bt_vqe_vidmod_defocusblur2,
                                                                &pc_vqe_vidmod_defocusblur2, "VQE", "Video Modify",
                                                                "Defocus/Blur");
// Written out because VQE_VM_ROW always adds an OBJ_PC entry and this page has none.
inline constexpr PageTable PageRow_VqeMultiMove = {
    0x41220000,
    {"VQE", "Video Modify", "Multi Move"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 2}, {OBJ_HF, hf_vqe_videomodify, 2},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt_vqe_vidmod_multimove, 0}, {OBJ_NB, NB_Non, 0}},
    0,
};
inline constexpr PageTable PageRow_VqeColorModify = VQE_VM_ROW(0x41230000, hf_vqe_videomodify, 3,
                                                               bt_vqe_vidmod_colmodify, &pc_vqe_vidmod_colmodify,
                                                               "VQE", "Video Modify", "Color Modify");
inline constexpr PageTable PageRow_VqeMosaic = VQE_VM_ROW(0x41240000, hf_vqe_videomodify, 4, bt_vqe_vidmod_mosaic,
                                                          &pc_vqe_vidmod_mosaic, "VQE", "Video Modify", "Mosaic");
// Written out because the page needs a list object. The tab number is 7, not 5: in the Video
// Modify rows the tab follows the last digit of the page number, here 4127.
inline constexpr PageTable PageRow_VqeMask = {
    0x41270000,
    {"VQE", "Video Modify", "Mask"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 2}, {OBJ_HF, hf_vqe_videomodify, 7},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt_vqe_videomodify_mask, 0},
     {OBJ_LS, ls_vqe_videomodify_mask, 0}, {OBJ_NB, NB_Non, 0}, {OBJ_PC, &pc_vqe_videomodify_mask, 0}},
    0,
};
// Uses its own tab table with tab 1 and the vf_vqe entry 3, where the Video Modify rows use 2.
inline constexpr PageTable PageRow_VqeFreeze = {
    0x41310000,
    {"VQE", "Freeze", "Freeze"},
    {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_vqe, 3}, {OBJ_HF, hf_vqe_freeze, 1},
     {OBJ_ST, st_vqe_comstatus_localtrgt, 0}, {OBJ_BT, bt_vqe_freeze_freeze, 0}, {OBJ_NB, NB_Non, 0},
     {OBJ_PC, &pc_vqe_freeze_freeze, 0}},
    0,
};
#undef VQE_LV_PATH
#undef VQE_LV_MAIN
#undef VQE_LV_SUB
#undef VQE_VM_ROW
