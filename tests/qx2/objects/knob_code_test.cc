// Knob selection by code: for every knob code 1-126 the table its rule
// picks from the video format, the screen aspect, the effects-processor
// model, the switcher format, the bank and key of the page and the values
// notified for the button's watched paths; the wrong codes; the column
// built from the stand-in tables of those names; and when the button array
// runs the rule again.
#include "tests/qx2/support/bt_kit.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using namespace bt_kit;

// Formats: SD 4:3, SD 16:9, HD 4:3, HD 16:9.
enum Fmt { SD43, SD169, HD43, HD169 };
// Fmt lists the SD formats before the HD ones, so the signal format comes from one comparison with
// HD43. HD169 gives signal 1 and aspect 1, SD169 gives 0 and 1. The switcher's own
// SYS_RefSwrSignalFormat and SYS_RefSwrScreenAspect are not touched here; the processed-key rows
// set them in their setup.
void set_format(int f)
{
    SYS_SignalFormat = f >= HD43 ? 1 : 0;
    // The wide formats are the second of each pair, values 1 and 3, so order alone cannot tell
    // them and both are named.
    SYS_ScreenAspect = (f == SD169 || f == HD169) ? 1 : 0;
}

// Page trees: bank, key and item, with the remaining entries null. The rules turn bank and key
// into indexes, which the processed-key rows rely on: M/E-1 with Key1 goes with rotation entry 0
// and aspect entry 0.
const char *const kMe1[8] = {"M/E-1", "Key1", "Type"};
// Bank index 1 and key index 1, so its rotation flag is GL_ProcKeyRotationEnable[1 * 4 + 1], entry
// 5, and its aspect is SYS_RefSwrScreenAspect[1]. A flag in entry 0 must not affect it, and one
// row checks that.
const char *const kMe2Key2[8] = {"M/E-2", "Key2", "Type"};
const char *const kMe3[8] = {"M/E-3", "Key3", "Type"};
// PGM/PST counts as the fourth bank and DSK4 as the fourth key, which gives aspect index 3 and
// rotation entry 3 * 4 + 3 = 15.
const char *const kPgmDsk4[8] = {"PGM/PST", "DSK4", "Type"};

// What a rule gives: the table's name without "nb_", "" for the empty
// column without owner, kKeep for an unchanged column, kWrong for a code
// logged as wrong.
const char *const kKeep = nullptr;
// Recognised by its address and not by its text: all_cases compares the pointer, so a row must
// name kWrong itself. A literal with the same characters would be taken as a table name.
const char kWrong[] = "!wrong";

// ---- codes whose choice follows the format only

enum Pattern { F2, F3, F4, S4, S4SHORT, F3DP, ALWAYS };
// Rows stand in the order of Pattern and columns in the order of Fmt, because all_cases indexes
// with both enums directly. A new pattern needs its row at the same position. Code 68 uses F3, so
// HD43 (column 2) gives globaleffect_ch14_shadow_ch1shadow_hd_4_3, while both SD formats share the
// _sd table.
const char *const kSuffix[][4] = {
    /* F2 */ {"1", "1", "2", "2"},
    /* F3 */ {"_sd", "_sd", "_hd_4_3", "_hd_16_9"},
    /* F4 */ {"1", "2", "3", "4"},
    /* S4 */ {"sd4_3", "sd16_9", "hd4_3", "hd16_9"},
    /* S4SHORT */ {"sd43", "sd169", "hd43", "hd169"},
    /* F3DP */ {"_sd_dp", "_sd_dp", "_hd_4_3_dp", "_hd_16_9_dp"},
    /* ALWAYS */ {"", "", "", ""},
};

// One row stands for four cases, one per format, run with empty watched values and no setup. Even
// an ALWAYS row is run four times, which proves that the format does not change its table.
struct FormatRow {
    int code;
    // Start of the table name without "nb_". The suffix is appended as it is, so a base for S4 or
    // S4SHORT ends in its own underscore, while the F3 suffixes bring theirs.
    const char *base;
    Pattern pattern;
};
// Prefixes joined to the following literal by the compiler, so there must be no comma between NL
// or SPOT and the rest of the name. They stay defined to the end of the tests because
// RerunOnWatchedPath builds names with NL too.
#define NL "vqe_nonlinear_type_"
#define SPOT "vqe_lighttrail_spotlighting_"
// Code 8 shows how a row unfolds: pattern F2 gives wave_mode_hv1 in SD43 and SD169 and
// wave_mode_hv2 in HD43 and HD169, each behind the NL prefix. A code belongs here only if its
// choice needs no notified value; otherwise it goes into kRows.
const FormatRow kFormatRows[] = {
    {5, "vqe_edge_bordercrop_border", F4},
    {6, "vqe_edge_bordercrop_crop", F4},
    {7, "vqe_vidmod_multimove_multimove", F4},
    {8, NL "wave_mode_hv", F2},
    {9, NL "wave_mode_size", F2},
    {14, NL "mosaicglass_mosaicglass", F2},
    {15, NL "mosaicglass_range", F2},
    {16, NL "flag_flag", F2},
    {17, NL "flag_range", F2},
    {18, NL "ripple_mode_radial", F2},
    {19, NL "ripple_mode_both", F2},
    {20, NL "ripple_mode_shape", F2},
    {26, NL "multimirror_multimirror", F2},
    {27, NL "kaleidoscope_kaleidoscope", F2},
    {28, NL "kaleidoscope_position", F2},
    {30, NL "swirl_position", F2},
    {31, NL "charatrail_charatrail", F2},
    {32, NL "splitslide_position", F2},
    {33, NL "multimirror_position", F2},
    {34, "globaleffect_ch14_brick_sideh_crop", F4},
    {35, "globaleffect_ch14_brick_sideh_compress", F4},
    {36, "globaleffect_ch14_brick_sidev_crop", F4},
    {37, "globaleffect_ch14_brick_sidev_compress", F4},
    {38, "globaleffect_ch58_brick_sideh_crop", F4},
    {39, "globaleffect_ch58_brick_sideh_compress", F4},
    {40, "globaleffect_ch58_brick_sidev_crop", F4},
    {41, "globaleffect_ch58_brick_sidev_compress", F4},
    {44, NL "brokenglass_position", F2},
    {45, NL "blind_position", F2},
    {46, NL "split_position", F2},
    {47, NL "mirror_position", F2},
    {48, NL "panorama_panorama", F2},
    {49, NL "explosion_position", F2},
    {50, NL "melt_border", F2},
    {51, NL "twist_twist", F2},
    {52, NL "rings_position", F2},
    {58, "vqe_edge_bevelededge_", S4},
    {67, "globaleffect_ch14_brick_brick", F2},
    {68, "globaleffect_ch14_shadow_ch1shadow", F3},
    {69, "globaleffect_ch14_shadow_ch2shadow", F3},
    {70, "globaleffect_ch14_shadow_ch3shadow", F3},
    {71, "globaleffect_ch58_brick_brick", F2},
    {72, "globaleffect_ch58_shadow_ch5shadow", F3},
    {73, "globaleffect_ch58_shadow_ch6shadow", F3},
    {74, "globaleffect_ch58_shadow_ch7shadow", F3},
    {76, SPOT "surfaceselect_texture", F2},
    {77, "vqe_edge_artedge", F4},
    {78, "vqe_edge_artedge_position", F4},
    {79, "vqe_edge_artedge_source_gradationmatte", F4},
    {80, "vqe_edge_artedge_source_rainbowgradation", F4},
    {82, "vqe_edge_flexshadow_axisloc", F4},
    {83, SPOT "light1_spotmode_point", F2},
    {84, SPOT "light1_spotmode_line", F2},
    {87, SPOT "light2_spotmode_point", F2},
    {88, SPOT "light2_spotmode_line", F2},
    {91, SPOT "light3_spotmode_point", F2},
    {92, SPOT "light3_spotmode_line", F2},
    {98, "vqe_lighttrail_lighting_barlightmode", F4},
    {99, "vqe_edge_wipecrop_positionsize", F4},
    {100, "vqe_edge_colormix_positionsize", F4},
    {114, "vqe_edge_flexshadow_dropshadow_", S4SHORT},
    {115, "globaleffect_ch12_shadow_ch1shadow", F3DP},
    {116, "globaleffect_ch34_shadow_ch1shadow", F3DP},
    {117, "globaleffect_ch56_shadow_ch1shadow", F3DP},
    {118, "globaleffect_ch78_shadow_ch1shadow", F3DP},
    {119, NL "split_mode_single", ALWAYS},
    {120, NL "split_mode_double", ALWAYS},
    {121, NL "splitslide_splitslide", ALWAYS},
    {123, "globaleffect_ch12_3Dmode_parallax", ALWAYS},
    {124, "globaleffect_ch56_3Dmode_parallax", ALWAYS},
    {125, "globaleffect_ch12_3Dmode_disparity", ALWAYS},
    {126, "globaleffect_ch56_3Dmode_disparity", ALWAYS},
};

// ---- codes whose choice follows notified values or other settings

using Setup = void (*)();
// One row is exactly one case, unlike FormatRow. A rule that depends on both a value and the
// format therefore needs a row for each combination that is to be checked.
struct Row {
    int code;
    // Index 0 is held by an empty string so that the index equals the position in the button's
    // tally array.
    const char *t[6]; // T1 to T5 in t[1] to t[5]
    int fmt;
    // Runs after the inputs have been reset and the format set, so it may override both. It is a
    // plain function pointer, so the lambdas cannot capture and reach their inputs through
    // globals. Null means that nothing more is set.
    Setup setup;
    // A name, an empty string, kKeep or kWrong. The last two are told apart by pointer in
    // all_cases.
    const char *expect;
};
// Fills slot 0 and puts the five arguments in t[1] to t[5]. All five must be given, with "" for a
// value that the case does not use.
#define T_(a, b, c, d, e) {"", a, b, c, d, e}
// Rows of one code vary one input at a time where they can. Code 12 shows two inputs combined: H&V
// gives range1 in SD and range2 in HD, another direction gives range3 and range4. Values are
// compared exactly, so "h&v" for code 13 picks the second table and "tint" for code 63 the cmod
// one. Codes 105 to 107, 109 and 111 follow the switcher's format, which is why code 105 in HD169
// still expects sd4_3. For code 112, T1 "Mix" hands the choice over to GL_PstColMixFilStr.
const Row kRows[] = {
    // Border and outline.
    {1, T_("", "Key Wipe Pattern", "false", "true", "false"), SD43, nullptr, "me_key_edge_edge_border3"},
    {1, T_("", "Key Wipe Pattern", "true", "false", "true"), HD169, nullptr, "me_key_edge_edge_border3"},
    {1, T_("", "Wipe Pattern", "false", "false", "false"), SD43, nullptr, "me_key_edge_edge_border3"},
    {1, T_("", "Luminance", "false", "false", "false"), SD43, nullptr, "me_key_edge_edge_border1"},
    {1, T_("", "Luminance", "false", "true", "false"), SD43, nullptr, "me_key_edge_edge_border1h"},
    {1, T_("", "Luminance", "true", "false", "false"), SD43, nullptr, "me_key_edge_edge_border2"},
    {1, T_("", "Luminance", "true", "true", "false"), SD43, nullptr, "me_key_edge_edge_border2h"},
    {1, T_("", "Luminance", "true", "true", "true"), SD43, nullptr, "me_key_edge_edge_border2"},
    {4, T_("", "Key Wipe Pattern", "false", "true", "false"), SD43, nullptr, "me_key_edge_edge_outline3"},
    {4, T_("", "Chroma", "false", "true", "false"), SD43, nullptr, "me_key_edge_edge_outline1h"},
    {4, T_("", "Chroma", "True", "false", "false"), SD43, nullptr, "me_key_edge_edge_outline2"},
    // Drop border and shadow.
    {2, T_("", "", "false", "false", "false"), SD43, nullptr, "me_key_edge_edge_dropborder1"},
    {2, T_("", "", "true", "false", "false"), SD43, nullptr, "me_key_edge_edge_dropborder1h"},
    {2, T_("", "", "true", "false", "true"), SD43, nullptr, "me_key_edge_edge_dropborder2h"},
    {2, T_("", "", "true", "true", "false"), SD43, nullptr, "me_key_edge_edge_dropborder2"},
    {2, T_("", "", "false", "false", "true"), SD43, nullptr, "me_key_edge_edge_dropborder2"},
    {3, T_("", "", "true", "false", "false"), SD43, nullptr, "me_key_edge_edge_shadow1h"},
    {3, T_("", "", "true", "false", "true"), SD43, nullptr, "me_key_edge_edge_shadow2h"},
    {3, T_("", "", "false", "true", "true"), SD43, nullptr, "me_key_edge_edge_shadow2"},
    // Wave.
    {10, T_("H&V", "", "", "", ""), SD43, nullptr, NL "wave_form1"},
    {10, T_("H", "", "", "", ""), HD169, nullptr, NL "wave_form2"},
    {11, T_("V", "", "", "", ""), SD43, nullptr, NL "wave_random2"},
    {11, T_("H&V", "", "", "", ""), SD43, nullptr, NL "wave_random1"},
    {12, T_("H&V", "", "", "", ""), SD169, nullptr, NL "wave_range1"},
    {12, T_("H&V", "", "", "", ""), HD43, nullptr, NL "wave_range2"},
    {12, T_("H", "", "", "", ""), SD43, nullptr, NL "wave_range3"},
    {12, T_("V", "", "", "", ""), HD169, nullptr, NL "wave_range4"},
    {13, T_("H&V", "", "", "", ""), SD43, nullptr, NL "wave_rangeenvelope1"},
    {13, T_("h&v", "", "", "", ""), SD43, nullptr, NL "wave_rangeenvelope2"},
    // Ripple.
    {21, T_("Both", "", "", "", ""), SD43, nullptr, NL "ripple_form1"},
    {21, T_("Radial", "", "", "", ""), SD43, nullptr, NL "ripple_form2"},
    {21, T_("Shape", "", "", "", ""), HD43, nullptr, NL "ripple_form2"},
    {21, T_("Angular", "", "", "", ""), SD43, nullptr, NL "ripple_form3"},
    {22, T_("Shape", "", "", "", ""), SD43, nullptr, NL "ripple_random2"},
    {22, T_("Radial", "", "", "", ""), SD43, nullptr, NL "ripple_random1"},
    {23, T_("Shape", "", "", "", ""), SD43, nullptr, NL "ripple_position1"},
    {23, T_("Shape", "", "", "", ""), HD169, nullptr, NL "ripple_position2"},
    {23, T_("Both", "", "", "", ""), SD169, nullptr, NL "ripple_position3"},
    {23, T_("Radial", "", "", "", ""), HD43, nullptr, NL "ripple_position4"},
    {24, T_("Radial", "", "", "", ""), SD43, nullptr, NL "ripple_range3"},
    {24, T_("Shape", "", "", "", ""), HD169, nullptr, NL "ripple_range4"},
    {24, T_("Angular", "", "", "", ""), SD43, nullptr, NL "ripple_range5"},
    {24, T_("Angular", "", "", "", ""), HD43, nullptr, NL "ripple_range5"},
    {24, T_("Both", "", "", "", ""), SD169, nullptr, NL "ripple_range1"},
    {24, T_("Both", "", "", "", ""), HD169, nullptr, NL "ripple_range2"},
    {25, T_("Radial", "", "", "", ""), SD43, nullptr, NL "ripple_rangeenvelope2"},
    {25, T_("Shape", "", "", "", ""), HD43, nullptr, NL "ripple_rangeenvelope2"},
    {25, T_("Angular", "", "", "", ""), SD43, nullptr, NL "ripple_rangeenvelope3"},
    {25, T_("Both", "", "", "", ""), SD43, nullptr, NL "ripple_rangeenvelope1"},
    // Lens.
    {29, T_("Bar", "", "", "", ""), SD43, nullptr, NL "lens_position1_h"},
    {29, T_("Circle", "", "", "", ""), SD169, nullptr, NL "lens_position1"},
    {29, T_("Bar", "", "", "", ""), HD43, nullptr, NL "lens_position2_h"},
    {29, T_("Circle", "", "", "", ""), HD169, nullptr, NL "lens_position2"},
    // Page turn, roll, blind partition.
    {43, T_("H", "", "", "", ""), SD43, nullptr, NL "pageturn_pageturn1"},
    {43, T_("V", "", "", "", ""), SD43, nullptr, NL "pageturn_pageturn2"},
    {43, T_("H&V", "", "", "", ""), HD169, nullptr, NL "pageturn_pageturn3"},
    {43, T_("", "", "", "", ""), SD43, nullptr, NL "pageturn_pageturn4"},
    {53, T_("H&V", "", "", "", ""), SD43, nullptr, NL "roll_roll3"},
    {53, T_("Off", "", "", "", ""), SD43, nullptr, NL "roll_roll4"},
    {53, T_("V", "", "", "", ""), SD43, nullptr, NL "roll_roll2"},
    {54, T_("Bar", "", "", "", ""), SD43, nullptr, NL "blind_partition1"},
    {54, T_("Bar", "", "", "", ""), HD169, nullptr, NL "blind_partition3"},
    {54, T_("Wedge", "", "", "", ""), HD43, nullptr, NL "blind_partition2"},
    // Light pattern preset: by the reference effects processor's model.
    {55, T_("", "", "Roll", "", ""), SD43, [] { GL_VqeModel[0] = 1; }, kKeep},
    {55, T_("", "", "Roll", "", ""), SD43, [] { SYS_VQEReference = 0x01; GL_VqeModel[0] = 1; },
     "vqe_lighttrail_lighting_lightptn_preset3"},
    {55, T_("", "", "Wave", "", ""), SD43, [] { SYS_VQEReference = 0x01; GL_VqeModel[0] = 2; },
     "vqe_lighttrail_lighting_lightptn_preset4"},
    {55, T_("", "", "Sphere", "", ""), SD43, [] { SYS_VQEReference = 0x03; GL_VqeModel[0] = 3; },
     "vqe_lighttrail_lighting_lightptn_preset1"},
    {55, T_("", "", "Wave", "", ""), SD43, [] { SYS_VQEReference = 0x01; },
     "vqe_lighttrail_lighting_lightptn_preset2"},
    {55, T_("", "", "Cylinder", "", ""), SD43, [] { SYS_VQEReference = 0x10; GL_VqeModel[1] = 2; },
     "vqe_lighttrail_lighting_lightptn_preset3"},
    {55, T_("", "", "Page Turn", "", ""), SD43, [] { SYS_VQEReference = 0x10; GL_VqeModel[0] = 2; },
     "vqe_lighttrail_lighting_lightptn_preset1"},
    {57, T_("Pattern", "", "", "", ""), SD43, nullptr, "me_wipe_edgedir_matteadj_edgematte_mixcolor1"},
    {57, T_("Flat Color", "", "", "", ""), SD43, nullptr, "me_wipe_edgedir_matteadj_edgematte_mixcolor2"},
    // Lighting.
    {59, T_("", "Wave", "", "", ""), SD43, nullptr, "vqe_light_lighting7"},
    {59, T_("", "Character Trail", "", "", ""), HD43, nullptr, "vqe_light_lighting6"},
    {59, T_("", "Lens", "", "", ""), HD169, nullptr, "vqe_light_lighting5"},
    {59, T_("", "Blind", "Wedge", "", ""), SD169, nullptr, "vqe_light_lighting7"},
    {59, T_("", "Blind", "Bar", "", ""), SD43, nullptr, "vqe_light_lighting4"},
    {59, T_("", "Slide", "", "", ""), SD169, nullptr, "vqe_light_lighting3"},
    {59, T_("", "Slide", "", "", ""), HD43, nullptr, "vqe_light_lighting2"},
    {59, T_("", "Slide", "", "", ""), HD169, nullptr, "vqe_light_lighting1"},
    // Colour corrector.
    {60, T_("", "", "Box", "", ""), SD43, nullptr, "ccr_primaryccr_masksrcbox1"},
    {60, T_("", "", "Circle", "", ""), SD43, nullptr, "ccr_primaryccr_masksrcptn1"},
    {61, T_("", "", "Box", "", ""), SD43, nullptr, "ccr_primaryccr_masksrcbox2"},
    {61, T_("", "", "", "", ""), SD43, nullptr, "ccr_primaryccr_masksrcptn2"},
    {62, T_("", "", "", "Tint", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_darktint"},
    {62, T_("", "", "", "Color Mod", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_darkcmod"},
    {63, T_("", "", "", "Tint", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_midtint"},
    {63, T_("", "", "", "tint", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_midcmod"},
    {64, T_("", "", "", "Tint", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_brighttint"},
    {64, T_("", "", "", "", ""), SD43, nullptr, "ccr_lumproc_lumprocadj_brightcmod"},
    // Video key: no effects processor always shows the table.
    {65, T_("true", "", "", "", ""), SD43, nullptr, "vqe_inout_videokey_frontkey"},
    {65, T_("true", "", "", "", ""), SD43, [] { GL_VqeModel[0] = 1; }, ""},
    {65, T_("false", "", "", "", ""), SD43, [] { GL_VqeModel[0] = 1; }, "vqe_inout_videokey_frontkey"},
    {66, T_("true", "", "", "", ""), SD43, [] { GL_VqeModel[1] = 3; }, ""},
    {66, T_("false", "", "", "", ""), SD43, [] { GL_VqeModel[1] = 3; }, "vqe_inout_videokey_backkey"},
    {66, T_("true", "", "", "", ""), SD43, nullptr, "vqe_inout_videokey_backkey"},
    // Mask position and size: no reference processor counts as processor 0.
    {75, T_("", "", "", "", ""), SD43, [] { GL_VqeModel[0] = 4; }, "vqe_videomodify_mask_positionsize5"},
    {75, T_("", "", "", "", ""), HD169, nullptr, "vqe_videomodify_mask_positionsize4"},
    {75, T_("", "", "", "", ""), HD43, [] { SYS_VQEReference = 0x10; GL_VqeModel[1] = 5; },
     "vqe_videomodify_mask_positionsize7"},
    {75, T_("", "", "", "", ""), SD169, [] { SYS_VQEReference = 0x10; GL_VqeModel[1] = 1; GL_VqeModel[0] = 4; },
     "vqe_videomodify_mask_positionsize2"},
    {75, T_("", "", "", "", ""), HD169, [] { SYS_VQEReference = 0x02; GL_VqeModel[0] = 5; },
     "vqe_videomodify_mask_positionsize8"},
    // Flex shadow.
    {81, T_("External", "", "", "", ""), SD43, nullptr, "vqe_edge_flexshadow5"},
    {81, T_("External", "", "", "", ""), HD169, nullptr, "vqe_edge_flexshadow8"},
    {81, T_("Internal", "", "", "", ""), SD169, nullptr, "vqe_edge_flexshadow2"},
    {81, T_("Internal", "", "", "", ""), HD43, nullptr, "vqe_edge_flexshadow3"},
    {97, T_("", "External", "", "", ""), SD43, nullptr, "vqe_edge_flexshadow_size2"},
    {97, T_("", "Internal", "", "", ""), HD169, nullptr, "vqe_edge_flexshadow_size1"},
    // Spot lights 1 to 3.
    {85, T_("false", "", "", "", ""), SD43, nullptr, SPOT "light1_shape_angle1"},
    {85, T_("true", "", "", "", ""), HD43, nullptr, SPOT "light1_shape_speed2"},
    {86, T_("false", "Line", "", "", ""), SD169, nullptr, SPOT "light1_ring_angle3"},
    {86, T_("true", "Line", "", "", ""), HD169, nullptr, SPOT "light1_ring_speed4"},
    {86, T_("false", "Point", "", "", ""), HD43, nullptr, SPOT "light1_ring_angle2"},
    {86, T_("true", "Point", "", "", ""), SD43, nullptr, SPOT "light1_ring_speed1"},
    {89, T_("false", "", "", "", ""), HD169, nullptr, SPOT "light2_shape_angle2"},
    {89, T_("true", "", "", "", ""), SD43, nullptr, SPOT "light2_shape_speed1"},
    {90, T_("true", "Line", "", "", ""), SD43, nullptr, SPOT "light2_ring_speed3"},
    {90, T_("false", "Point", "", "", ""), HD43, nullptr, SPOT "light2_ring_angle2"},
    {93, T_("true", "", "", "", ""), SD43, nullptr, SPOT "light3_shape_speed1"},
    {93, T_("false", "", "", "", ""), HD43, nullptr, SPOT "light3_shape_angle2"},
    {94, T_("false", "Point", "", "", ""), SD43, nullptr, SPOT "light3_ring_angle1"},
    {94, T_("true", "Line", "", "", ""), HD43, nullptr, SPOT "light3_ring_speed4"},
    // Light pattern plane and bar.
    {95, T_("", "", "", "", ""), SD43, [] { GL_VqeModel[0] = 1; }, kKeep},
    {95, T_("", "", "", "", ""), SD43, [] { SYS_VQEReference = 0x01; GL_VqeModel[0] = 1; },
     "vqe_lighttrail_lighting_lightptn_plane2"},
    {95, T_("", "", "", "", ""), SD43, [] { SYS_VQEReference = 0x01; GL_VqeModel[0] = 3; },
     "vqe_lighttrail_lighting_lightptn_plane1"},
    {96, T_("", "", "", "", ""), SD43, [] { SYS_VQEReference = 0x20; GL_VqeModel[1] = 2; },
     "vqe_lighttrail_lighting_lightptn_bar2"},
    {96, T_("", "", "", "", ""), SD43, [] { SYS_VQEReference = 0x20; },
     "vqe_lighttrail_lighting_lightptn_bar1"},
    {96, T_("", "", "", "", ""), SD43, nullptr, kKeep},
    // Shadows of combined channels.
    {101, T_("", "", "", "", ""), SD43, [] { SYS_CombineCh[2] = SYS_CombineCh[3] = 1; },
     "globaleffect_ch14_shadow_ch2shadow_sd"},
    {101, T_("", "", "", "", ""), HD43, [] { SYS_CombineCh[1] = SYS_CombineCh[2] = SYS_CombineCh[3] = 1; },
     "globaleffect_ch14_shadow_ch1shadow_hd_4_3"},
    {101, T_("", "", "", "", ""), HD169, [] { SYS_CombineCh[2] = 1; },
     "globaleffect_ch14_shadow_ch1shadow_hd_16_9"},
    {102, T_("", "", "", "", ""), HD169, [] { SYS_CombineCh[6] = SYS_CombineCh[7] = 1; },
     "globaleffect_ch58_shadow_ch6shadow_hd_16_9"},
    {102, T_("", "", "", "", ""), SD43, [] { SYS_CombineCh[2] = SYS_CombineCh[3] = 1; },
     "globaleffect_ch58_shadow_ch5shadow_sd"},
    // Effects-processor wipe position.
    {104, T_("2805", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position"},
    {104, T_("2811", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position2"},
    {104, T_("2801", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position2"},
    {104, T_("2804", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position2"},
    {104, T_("2814", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position2"},
    {104, T_("2810", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position"},
    {104, T_("2800", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position"},
    {104, T_("", "", "", "", ""), SD43, nullptr, "me_vqewipe_modify_position_position"},
    // Processed key: switcher format, bank aspect and key rotation.
    {105, T_("", "", "", "", ""), HD169, [] { GL_NowTree = kMe1; }, "me_key_prockey_resizer_sd4_3"},
    {105, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe1; GL_ProcKeyRotationEnable[0] = 1; },
     "me_key_prockey_resizer_sd4_3_ex"},
    {105, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe2Key2; SYS_RefSwrScreenAspect[1] = 1; },
     "me_key_prockey_resizer_sd16_9"},
    {105, T_("", "", "", "", ""), SD43,
     [] { GL_NowTree = kMe2Key2; SYS_RefSwrScreenAspect[1] = 1; GL_ProcKeyRotationEnable[1 * 4 + 1] = 1; },
     "me_key_prockey_resizer_sd16_9_ex"},
    {105, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe2Key2; GL_ProcKeyRotationEnable[0] = 1; },
     "me_key_prockey_resizer_sd4_3"},
    {105, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kPgmDsk4; SYS_RefSwrSignalFormat = 1; },
     "me_key_prockey_resizer_hd"},
    {105, T_("", "", "", "", ""), SD43,
     [] { GL_NowTree = kPgmDsk4; SYS_RefSwrSignalFormat = 1; GL_ProcKeyRotationEnable[3 * 4 + 3] = 1; },
     "me_key_prockey_resizer_hd_ex"},
    {106, T_("", "", "", "", ""), HD169, [] { GL_NowTree = kMe1; }, "me_key_prockey_bordercrop_crop1"},
    {106, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe3; SYS_RefSwrSignalFormat = 1; SYS_RefSwrScreenAspect[2] = 1; },
     "me_key_prockey_bordercrop_crop4"},
    {106, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe3; SYS_RefSwrScreenAspect[2] = 1; },
     "me_key_prockey_bordercrop_crop2"},
    {106, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kPgmDsk4; SYS_RefSwrSignalFormat = 1; },
     "me_key_prockey_bordercrop_crop3"},
    {107, T_("", "Beveled Light Edge", "", "", ""), HD169, [] { GL_NowTree = kMe1; },
     "me_key_prockey_bordercrop_border_sd4_3_2"},
    {107, T_("", "Flat", "", "", ""), SD43,
     [] { GL_NowTree = kPgmDsk4; SYS_RefSwrSignalFormat = 1; SYS_RefSwrScreenAspect[3] = 1; },
     "me_key_prockey_bordercrop_border_hd16_9"},
    {107, T_("", "Beveled Light Edge", "", "", ""), SD43, [] { GL_NowTree = kMe2Key2; SYS_RefSwrScreenAspect[1] = 1; },
     "me_key_prockey_bordercrop_border_sd16_9_2"},
    {108, T_("", "", "Flat Color", "", ""), SD43, nullptr, "me_key_prockey_bordercrop_bordersoft1"},
    {108, T_("", "", "Matte", "", ""), SD43, nullptr, "me_key_prockey_bordercrop_bordersoft2"},
    {109, T_("", "", "", "", ""), SD43, [] { GL_NowTree = kMe1; SYS_RefSwrSignalFormat = 1; },
     "me_key_prockey_enhancedeffect_dropshadow_hd4_3"},
    {109, T_("", "", "", "", ""), HD43, [] { GL_NowTree = kMe1; SYS_RefSwrScreenAspect[0] = 1; },
     "me_key_prockey_enhancedeffect_dropshadow_sd16_9"},
    {110, T_("", "true", "", "", ""), SD43, nullptr, "me_key_prockey_enhancedeffect_releif"},
    {110, T_("", "false", "", "", ""), SD43, nullptr, "me_key_prockey_enhancedeffect_mosaic"},
    {111, T_("", "", "", "", ""), HD169, [] { GL_NowTree = kMe1; }, "me_key_prockey_mask_boxcircle_sd4_3"},
    {111, T_("", "", "", "", ""), SD43,
     [] { GL_NowTree = kMe3; SYS_RefSwrSignalFormat = 1; SYS_RefSwrScreenAspect[2] = 1; },
     "me_key_prockey_mask_boxcircle_hd16_9"},
    // Preset colour mix.
    {112, T_("Flat Color", "", "", "", ""), SD43, nullptr, "me_misc_trans_transtype_presetcolormix"},
    {112, T_("Util2 Bus", "", "", "", ""), SD43, nullptr, "me_misc_trans_transtype_presetcolormix_rate"},
    {112, T_("Mix", "", "", "", ""), SD43, [] { std::strcpy(GL_PstColMixFilStr, "Util2 Bus"); },
     "me_misc_trans_transtype_presetcolormix_rate"},
    {112, T_("Mix", "", "", "", ""), SD43, [] { std::strcpy(GL_PstColMixFilStr, "Flat Color"); },
     "me_misc_trans_transtype_presetcolormix"},
    {112, T_("Flat Color", "", "", "", ""), SD43, [] { std::strcpy(GL_PstColMixFilStr, "Util2 Bus"); },
     "me_misc_trans_transtype_presetcolormix"},
    {112, T_("Mix", "", "", "", ""), SD43, [] { std::strcpy(GL_PstColMixFilStr, "Mix"); }, ""},
    // Main modify multi.
    {113, T_("", "", "", "", ""), SD43, [] { SYS_RefSwrType = 256; }, "me_wipe_mainmodify_multi_e"},
    {113, T_("", "", "", "", ""), SD43, [] { SYS_RefSwrType = 1024; }, "me_wipe_mainmodify_multi"},
    // No change, and the wrong codes.
    {42, T_("", "", "", "", ""), SD43, nullptr, kKeep},
    {56, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {103, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {122, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {0, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {127, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {200, T_("", "", "", "", ""), SD43, nullptr, kWrong},
    {255, T_("", "", "", "", ""), SD43, nullptr, kWrong},
};
#undef T_

// One case: a knob code, the notified values, the inputs and what the
// column must show.
struct Case {
    int code;
    // Slots match b->tally one to one. The pointers refer to string literals, so a Case can be
    // copied freely; prepare copies the text into the button.
    const char *t[6];
    int fmt;
    Setup setup;
    // A string and not a pointer, because the names from kFormatRows are put together at run time.
    // Both markers are one character long and no table name is that short, so a size above 1 means
    // a real table.
    std::string expect; // name without "nb_"; "" empty column; "=" unchanged; "!" wrong
};

// Flattens both tables into one list that the tests walk in the same way: first four cases for
// each format row, then one for each value row. The list is built anew on each call, so a test may
// keep its own copy.
std::vector<Case> all_cases()
{
    std::vector<Case> v;
    // The inner loop runs f from SD43 to HD169, which relies on the Fmt values being 0 to 3
    // without gaps. The same f picks the suffix column and becomes the format of the case.
    for (const FormatRow &r : kFormatRows)
        for (int f = SD43; f <= HD169; f++)
            v.push_back(Case{r.code, {"", "", "", "", "", ""}, f, nullptr,
                             std::string(r.base) + kSuffix[r.pattern][f]});
    // The pointers are tested before anything becomes a std::string. kKeep is null, and building a
    // string from a null pointer is undefined, so it has to be turned into "=" first.
    for (const Row &r : kRows)
        v.push_back(Case{r.code, {r.t[0], r.t[1], r.t[2], r.t[3], r.t[4], r.t[5]}, r.fmt, r.setup,
                         r.expect == kKeep ? "=" : r.expect == kWrong ? "!" : r.expect});
    return v;
}

// Title expected above the column. Four codes bring a fixed title of their own; the others show
// the caption of the button.
const char *title_of(int code)
{
    if (code == 123 || code == 124)
        return "Parallax";
    if (code == 125 || code == 126)
        return "Disparity";
    // Must equal the caption that SetUp gives the button.
    return "Cap";
}

// Stands for the column shown before a rule runs. If it still shows afterwards the rule left the
// column alone; if it is gone, the column was emptied or replaced.
const KnobDef kSentinel[] = {{1, "Sentinel", 16, 0, 100, nullptr, 1}, {-1, nullptr, 0, 0, 0, nullptr, 0}};

class KnobCodeSelection : public BtFixture {
protected:
    void SetUp() override
    {
        BtFixture::SetUp();
        b = new ButtonEntry{};
        // The column tests pass the same number to BT_SetKnobAssign, which makes this button the
        // owner of the column before its rule runs.
        b->id = 5;
        b->caption = "Cap";
    }
    // Undoes SetUp in reverse: the button goes first, the base fixture last.
    void TearDown() override
    {
        delete b;
        BtFixture::TearDown();
    }
    // Sets the inputs of a case on the button and the settings.
    void prepare(const Case &c)
    {
        // Must come first, because the steps below write on top of it. Without it the processor
        // model or combined channels set by one row would leak into the next.
        reset_inputs();
        stand.register_all();
        // Puts back the fixture's own page tree, so that a row without a bank does not see the
        // kMe1 or kPgmDsk4 of an earlier one.
        GL_NowTree = tree;
        set_format(c.fmt);
        // Comes after the format and the tree, so a row's setup has the last word on them. Format
        // rows and many value rows have none.
        if (c.setup)
            c.setup();
        b->knob = c.code;
        // All six slots are written, the empty ones too, which clears the values of the previous
        // case. strcpy does not check the size: the longest value in use, "Beveled Light Edge",
        // needs 19 bytes with its terminator.
        for (int i = 0; i < 6; i++)
            std::strcpy(b->tally[i], c.t[i]);
    }
    // Owned by the fixture: created in SetUp and deleted in TearDown.
    ButtonEntry *b = nullptr;
    // Names are collected with add and take effect with register_all, which prepare calls again
    // for each case.
    StandIns stand;
};

// Every code 1-126 has a row, in every format where the format matters.
TEST_F(KnobCodeSelection, EveryCodeHasRows)
{
    // 127 entries, so that a code is its own index up to 126.
    bool seen[127] = {};
    // The range test keeps the wrong codes 127, 200 and 255 from writing past the end of seen.
    for (const Case &c : all_cases())
        if (c.code >= 0 && c.code <= 126)
            seen[c.code] = true;
    // Starts at 1 because 0 is a wrong code. Codes inside the range that are wrong (56, 103, 122)
    // or change nothing (42) need a row as well.
    for (int code = 1; code <= 126; code++)
        EXPECT_TRUE(seen[code]) << code;
}

// Checks the decision alone: special_knob_choice returns table, title, no_add and wrong, and no
// column is built. A failure here points to the rule, a failure only in ColumnFromRegisteredTables
// to the building.
TEST_F(KnobCodeSelection, ChoiceByCode)
{
    for (const Case &c : all_cases()) {
        prepare(c);
        SpecialKnobChoice ch = special_knob_choice(b);
        // Names the failing case, for example "code 10 fmt 0 T1 H&V", since one loop runs through
        // them all.
        std::string where = "code " + std::to_string(c.code) + " fmt " + std::to_string(c.fmt) + " T1 " + c.t[1];
        // For a wrong code the wrong flag is the whole result, so table and title are not looked
        // at.
        if (c.expect == "!") {
            EXPECT_EQ(ch.wrong, 1) << where;
            continue;
        }
        EXPECT_EQ(ch.wrong, 0) << where;
        // A null table with wrong at 0 means that the column stays as it is. An empty string is a
        // different answer: it asks for the column to be emptied.
        if (c.expect == "=") {
            EXPECT_EQ(ch.table, nullptr) << where;
            continue;
        }
        // An ASSERT, because the next comparison would read through a null pointer. It ends the
        // whole test, so later cases are not run after such a failure.
        ASSERT_NE(ch.table, nullptr) << where;
        // The "nb_" prefix is added only to a real name; the empty choice stays an empty string.
        EXPECT_EQ(ch.table, c.expect.empty() ? std::string() : "nb_" + c.expect) << where;
        if (!c.expect.empty()) {
            EXPECT_STREQ(ch.title, title_of(c.code)) << where;
            // Set for the 3D-mode codes 123 to 126. Higher codes need no upper limit here, as they
            // are wrong codes and have already left the loop.
            EXPECT_EQ(ch.no_add, c.code >= 123 ? 1 : 0) << where;
        }
    }
}

// The column built from the stand-in tables: the table, its title, the
// subscription of its paths (none for the 3D-mode tables), the empty column
// without owner, the unchanged column and the wrong-code log line.
TEST_F(KnobCodeSelection, ColumnFromRegisteredTables)
{
    // Kept in a variable because it is walked twice: once to add every table that any case
    // expects, then to run the cases. With all tables present, a wrong choice shows another table
    // and not the missing-table result.
    std::vector<Case> cases = all_cases();
    // Skips the empty result and the one-character markers "=" and "!", which name no table.
    for (const Case &c : cases)
        if (c.expect.size() > 1)
            stand.add("nb_" + c.expect);
    stand.register_all();
    const std::string wrong = "!!! Wrong special_knob(xxx) !!!";
    // Counts how often a text occurs in the log. The log still holds the lines of earlier cases,
    // so the test compares the count before and after a call and does not just look for the text.
    auto count = [&](const std::string &text) {
        std::string l = log();
        int n = 0;
        for (size_t p = l.find(text); p != std::string::npos; p = l.find(text, p + 1))
            n++;
        return n;
    };
    for (const Case &c : cases) {
        prepare(c);
        std::string where = "code " + std::to_string(c.code) + " fmt " + std::to_string(c.fmt) + " T1 " + c.t[1];
        // Each case starts from the sentinel column with the title "Before" and button 5 as its
        // owner, so all three can be checked for change.
        NB_Create(kSentinel, reinterpret_cast<intptr_t>("Before"));
        BT_SetKnobAssign(5);
        // The result is dropped on purpose: lines sent while the case was prepared must not count
        // as subscriptions made by special_knob.
        sent();
        // The log is searched only for the two outcomes that compare the count below; for the
        // others wrong_before stays 0 and is not used.
        bool logs_checked = c.expect == "!" || c.expect == "=";
        int wrong_before = logs_checked ? count(wrong) : 0;
        special_knob(b);
        Lines lines = sent();
        bool added = false;
        // rfind with position 0 can match only at the start of the line, so this is a prefix test
        // for "add ".
        for (const std::string &l : lines)
            added = added || l.rfind("add ", 0) == 0;
        // A wrong code and an unchanged column look the same on screen: sentinel, title and owner
        // stay and nothing is subscribed. They differ in the log, where a wrong code adds exactly
        // one line and an unchanged column none.
        if (c.expect == "!" || c.expect == "=") {
            EXPECT_TRUE(column_shows("Sentinel")) << where;
            EXPECT_STREQ(NB_GetTitle(), "Before") << where;
            EXPECT_EQ(BT_GetKnobAssign(), 5) << where;
            EXPECT_FALSE(added) << where;
            EXPECT_EQ(count(wrong), wrong_before + (c.expect == "!" ? 1 : 0)) << where;
        } else if (c.expect.empty()) {
            // The empty choice also gives up the column: the title is cleared and the owner
            // becomes -1, although button 5 held it before the call.
            EXPECT_FALSE(column_shows("Sentinel")) << where;
            EXPECT_STREQ(NB_GetTitle(), "") << where;
            EXPECT_EQ(BT_GetKnobAssign(), -1) << where;
        } else {
            EXPECT_TRUE(column_shows("nb_" + c.expect)) << where;
            EXPECT_STREQ(NB_GetTitle(), title_of(c.code)) << where;
            EXPECT_EQ(BT_GetKnobAssign(), 5) << where;
            // The visible effect of no_add: codes below 123 subscribe the paths of their knobs,
            // the 3D-mode tables send no "add " line at all.
            EXPECT_EQ(added, c.code < 123) << where;
        }
    }
}

// A table the page areas have not added empties the column (the knobs
// shown before belong to another setting), keeps the owner and says so.
TEST_F(KnobCodeSelection, MissingTableEmptiesColumn)
{
    // Code 119 picks the same table in every format, so the missing name is known without further
    // inputs. The expected text of this Case is not read by the test.
    prepare(Case{119, {"", "", "", "", "", ""}, SD43, nullptr, ""});
    NB_ForgetTables();
    NB_Create(kSentinel, reinterpret_cast<intptr_t>("Before"));
    BT_SetKnobAssign(5);
    special_knob(b);
    EXPECT_FALSE(column_shows("Sentinel"));
    EXPECT_STREQ(NB_GetTitle(), "");
    // Unlike the empty choice, which sets the owner to -1, a missing table leaves button 5 as
    // owner.
    EXPECT_EQ(BT_GetKnobAssign(), 5);
    EXPECT_NE(log().find("no knob table nb_vqe_nonlinear_type_split_mode_single"), std::string::npos);
}

// The button array runs the rule when the button takes the column and again
// on every notification of a watched path without an argument while it
// owns the column, except for codes 45, 55 and 59.
TEST_F(KnobCodeSelection, RerunOnWatchedPath)
{
    // Both tables of a pair are added, so a rerun that picks the other one would really show it
    // and could not be mistaken for a missing table.
    const char *names[] = {"nb_" NL "wave_form1", "nb_" NL "wave_form2", "nb_" NL "blind_position1",
                           "nb_" NL "blind_position2"};
    for (const char *n : names)
        stand.add(n);
    stand.add("nb_vqe_light_lighting4");
    stand.add("nb_vqe_light_lighting7");
    stand.add("nb_vqe_lighttrail_lighting_lightptn_preset2");
    stand.add("nb_vqe_lighttrail_lighting_lightptn_preset1");
    stand.register_all();
    // One scenario: the table shown after the touch, the value then notified, and the table that
    // must show afterwards.
    struct R {
        int code;
        const char *first, *value, *after;
    } rows[] = {
        {10, "nb_" NL "wave_form2", "H&V", "nb_" NL "wave_form1"},
        {45, "nb_" NL "blind_position1", "H&V", "nb_" NL "blind_position1"},
        {59, "nb_vqe_light_lighting4", "Wave", "nb_vqe_light_lighting4"},
        {55, "nb_vqe_lighttrail_lighting_lightptn_preset2", "Sphere", "nb_vqe_lighttrail_lighting_lightptn_preset2"},
    };
    // Code 10 moves from wave_form2 to wave_form1 when T1 becomes H&V. Codes 59 and 55 would move
    // to lighting7 and preset1 if their rule ran again, so keeping the first table proves that it
    // did not. Code 45 follows the format only and would show the same table either way; for it
    // the subscription check at the end of the loop decides.
    for (const R &r : rows) {
        reset_inputs();
        stand.register_all();
        // Code 55 leaves the column unchanged without a reference processor, so one is set. With
        // model 3, "Sphere" would choose preset1, which makes a rerun visible.
        SYS_VQEReference = 0x01;
        GL_VqeModel[0] = 3;
        // The position of a path in this list is its slot in the tally array, so "On" takes slot 0
        // and T1 to T3 take slots 1 to 3, as the rules expect.
        create({btn(1, 1, 100, 100, {"Info@ButtonTest@On", "Info@ButtonTest@T1", "Info@ButtonTest@T2", "Info@ButtonTest@T3", "Info@ButtonTest@Cond#x"},
                    nullptr, nullptr, nullptr, r.code, "Cap")});
        // The touch makes button 1 the owner and runs its rule for the first time, with the
        // watched values not yet notified.
        touch(110, 110);
        EXPECT_EQ(BT_GetKnobAssign(), 1) << r.code;
        EXPECT_TRUE(column_shows(r.first)) << r.code;
        // Drops the lines of the first build, so an "add" found later can come only from a
        // rebuild.
        sent();
        // The value goes to all three paths because the codes read different ones: code 10 looks
        // at T1, code 59 at T2 and code 55 at T3.
        notify("Info@ButtonTest@T1", r.value);
        notify("Info@ButtonTest@T2", r.value);
        notify("Info@ButtonTest@T3", r.value);
        EXPECT_TRUE(column_shows(r.after)) << r.code;
        // A rebuilt column subscribes its knob's path again.
        Lines lines = sent();
        bool added = std::find(lines.begin(), lines.end(), "add Info@ButtonTest@Knob") != lines.end();
        // Only code 10 is expected to rebuild its column. This catches a rerun that ends in the
        // same table, which column_shows cannot see.
        EXPECT_EQ(added, r.code == 10) << r.code;
    }
    // A watched path with an argument (a disable condition) does not rerun
    // the rule.
    reset_inputs();
    stand.register_all();
    // Same code and value as the first scenario, but T1 is watched with the argument "#x".
    // wave_form1 is registered too, so a rerun would change the column.
    create({btn(1, 1, 100, 100, {"Info@ButtonTest@On", "Info@ButtonTest@T1#x"}, nullptr, nullptr, nullptr, 10, "Cap")});
    touch(110, 110);
    EXPECT_TRUE(column_shows("nb_" NL "wave_form2"));
    notify("Info@ButtonTest@T1", "H&V");
    EXPECT_TRUE(column_shows("nb_" NL "wave_form2"));
}

// A button without a knob made owner and met again at creation logs the
// wrong code and leaves the column.
TEST_F(KnobCodeSelection, CodeZeroOwnerAtCreation)
{
    // Names button 1 as the owner before it exists, so create meets the owner itself and runs the
    // rule without a touch.
    row.knob = 1;
    NB_Create(kSentinel, reinterpret_cast<intptr_t>("Before"));
    // The 0 before the caption is the knob code. It is one of the wrong codes, so the rule must
    // log it and leave the sentinel in place.
    create({btn(1, 1, 100, 100, {"Info@ButtonTest@On"}, nullptr, nullptr, nullptr, 0, "Cap")});
    EXPECT_TRUE(column_shows("Sentinel"));
    EXPECT_NE(log().find("!!! Wrong special_knob(xxx) !!!"), std::string::npos);
}

#undef NL
#undef SPOT

} // namespace
