// Switcher value conversion: the value tables row by row, the choice of
// table by region, cmd1 and cmd2, text to code and back for every table,
// the 16-bit scale exceptions and the resizer floats.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/varnix/support/swr_kit.h"
#include "varnix/menutree/swr_values.h"

using namespace swr_kit;

namespace {

// One expected row of a value table. The rows of a table must stand together with index rising by
// one from 0, because EveryRowInOrder takes the last index plus one as the table's length.
struct ValueRowCase {
    const char *table;
    // Position in the table, not just a label: conversions take the first matching row, so
    // swapping two rows that share a name or a code changes what they return.
    int index;
    const char *name;
    // The code as an unsigned byte. Negative values stand as their two's complement: in
    // val_inputphase "-1" is 255 (256 - 1) and "-16" is 240 (256 - 16).
    int code;
};

// Every row of every value table, in order: table, row, name, code.
const ValueRowCase kValueRows[] = {
    {"val_onoff", 0, "true", 1}, {"val_onoff", 1, "false", 0}, {"val_onoff", 2, "ON", 1},
    {"val_onoff", 3, "OFF", 0}, {"val_onoff", 4, "On", 1}, {"val_onoff", 5, "Off", 0},
    {"val_keytype", 0, "Luminance", 1}, {"val_keytype", 1, "Linear", 2}, {"val_keytype", 2, "Chroma", 4},
    {"val_keytype", 3, "Color Vector", 5}, {"val_keytype", 4, "Wipe Pattern", 136},
    {"val_keytype", 5, "Key Wipe Pattern", 8}, {"val_keysrcselect", 0, "Self", 2},
    {"val_keysrcselect", 1, "Auto Select", 8}, {"val_keysrcselect", 2, "Split", 1},
    {"val_keyfillselect", 0, "Key Bus", 1}, {"val_keyfillselect", 1, "Matte", 2},
    {"val_keymasksrcsel", 0, "Box", 0}, {"val_keymasksrcsel", 1, "Pattern", 8},
    {"val_keysubmasksrcsel", 0, "Wipe", 2}, {"val_keysubmasksrcsel", 1, "Wipe", 3},
    {"val_keysubmasksrcsel", 2, "Wipe", 4}, {"val_keysubmasksrcsel", 3, "Wipe", 5},
    {"val_keysubmasksrcsel", 4, "Utility1 Bus", 1}, {"val_keysubmasksrcsel", 5, "ME1Wipe", 3},
    {"val_keysubmasksrcsel", 6, "ME2Wipe", 4}, {"val_keysubmasksrcsel", 7, "ME3Wipe", 5},
    {"val_keysubmasksrcsel", 8, "PPWipe", 2}, {"val_keysubmasksrcsel", 9, "ME1Utility1 Bus", 1},
    {"val_keysubmasksrcsel", 10, "ME2Utility1 Bus", 1}, {"val_keysubmasksrcsel", 11, "ME3Utility1 Bus", 1},
    {"val_keysubmasksrcsel", 12, "PPUtility1 Bus", 1}, {"val_keyedgemodify", 0, "Normal", 1},
    {"val_keyedgemodify", 1, "Border", 2}, {"val_keyedgemodify", 2, "Drop Border", 4},
    {"val_keyedgemodify", 3, "Shadow", 16}, {"val_keyedgemodify", 4, "Outline", 8},
    {"val_keyedgemodify", 5, "Emboss", 32}, {"val_keymask", 0, "Key Mask", 1}, {"val_keymask", 1, "Bkgd Mask", 1},
    {"val_keymask", 2, "null", 0}, {"val_keyforcedfrgd", 0, "Key Mask", 0},
    {"val_keyforcedfrgd", 1, "Bkgd Mask", 1}, {"val_keyforcedfrgd", 2, "null", 0},
    {"val_keyblink", 0, "Key Blink", 1}, {"val_keyblink", 1, "Edge Blink", 2}, {"val_keyblink", 2, "null", 0},
    {"val_keyedgefillsrcsel", 0, "Matte", 2}, {"val_keyedgefillsrcsel", 1, "Utility1 Bus", 1},
    {"val_keymixmode", 0, "Normal Mix", 0}, {"val_keymixmode", 1, "Additive Mix", 1},
    {"val_chr_samplemark", 0, "true", 2}, {"val_chr_samplemark", 1, "true", 3},
    {"val_chr_samplemark", 2, "false", 1}, {"val_filter16", 0, "1", 1}, {"val_filter16", 1, "2", 2},
    {"val_filter16", 2, "3", 3}, {"val_filter16", 3, "4", 4}, {"val_filter16", 4, "5", 5},
    {"val_filter16", 5, "6", 6}, {"val_filter16", 6, "7", 7}, {"val_filter16", 7, "8", 8},
    {"val_filter16", 8, "9", 9}, {"val_filter16", 9, "10", 16}, {"val_filter16", 10, "11", 17},
    {"val_filter16", 11, "12", 18}, {"val_filter16", 12, "13", 19}, {"val_filter16", 13, "14", 20},
    {"val_filter16", 14, "15", 21}, {"val_filter16", 15, "16", 22}, {"val_type16", 0, "1", 0},
    {"val_type16", 1, "2", 1}, {"val_type16", 2, "3", 2}, {"val_type16", 3, "4", 3}, {"val_type16", 4, "5", 4},
    {"val_type16", 5, "6", 5}, {"val_type16", 6, "7", 6}, {"val_type16", 7, "8", 7}, {"val_type16", 8, "9", 8},
    {"val_type16", 9, "10", 9}, {"val_type16", 10, "11", 10}, {"val_type16", 11, "12", 11},
    {"val_type16", 12, "13", 12}, {"val_type16", 13, "14", 13}, {"val_type16", 14, "15", 14},
    {"val_type16", 15, "16", 15}, {"val_keypriority", 0, "1,2,3,4", 228}, {"val_keypriority", 1, "1,2,4,3", 180},
    {"val_keypriority", 2, "1,3,2,4", 216}, {"val_keypriority", 3, "1,3,4,2", 120},
    {"val_keypriority", 4, "1,4,2,3", 156}, {"val_keypriority", 5, "1,4,3,2", 108},
    {"val_keypriority", 6, "2,1,3,4", 225}, {"val_keypriority", 7, "2,1,4,3", 177},
    {"val_keypriority", 8, "2,3,1,4", 201}, {"val_keypriority", 9, "2,3,4,1", 57},
    {"val_keypriority", 10, "2,4,1,3", 141}, {"val_keypriority", 11, "2,4,3,1", 45},
    {"val_keypriority", 12, "3,1,2,4", 210}, {"val_keypriority", 13, "3,1,4,2", 114},
    {"val_keypriority", 14, "3,2,1,4", 198}, {"val_keypriority", 15, "3,2,4,1", 54},
    {"val_keypriority", 16, "3,4,1,2", 78}, {"val_keypriority", 17, "3,4,2,1", 30},
    {"val_keypriority", 18, "4,1,2,3", 147}, {"val_keypriority", 19, "4,1,3,2", 99},
    {"val_keypriority", 20, "4,2,1,3", 135}, {"val_keypriority", 21, "4,2,3,1", 39},
    {"val_keypriority", 22, "4,3,1,2", 75}, {"val_keypriority", 23, "4,3,2,1", 27},
    {"val_keytransdirection", 0, "On", 0}, {"val_keytransdirection", 1, "Off", 1},
    {"val_keytransdirection", 2, "ON", 0}, {"val_keytransdirection", 3, "OFF", 1}, {"val_transtype", 0, "Mix", 2},
    {"val_transtype", 1, "Wipe", 4}, {"val_transtype", 2, "Nam", 8}, {"val_transtype", 3, "Super Mix", 16},
    {"val_transtype", 4, "Preset Color Mix", 18}, {"val_transtype", 5, "Cut", 20},
    {"val_transtype", 6, "VQE Wipe", 32}, {"val_patternlimit", 0, "false", 0}, {"val_patternlimit", 1, "true", 1},
    {"val_patternlimit", 2, "false", 2}, {"val_cliptranstype", 0, "Off", 0}, {"val_cliptranstype", 1, "FM1&2", 1},
    {"val_cliptranstype", 2, "FM3&4", 3}, {"val_cliptranstype", 3, "FM5&6", 5},
    {"val_cliptranstype", 4, "FM7&8", 7}, {"val_cliptranspointset", 0, "Clear", 0},
    {"val_cliptranspointset", 1, "Current", 1}, {"val_rotation", 0, "Angle", 1}, {"val_rotation", 1, "Speed", 4},
    {"val_rotation", 2, "Magnitude", 2}, {"val_rotation", 3, "null", 0}, {"val_ptnrotation", 0, "Angle", 1},
    {"val_ptnrotation", 1, "Speed", 4}, {"val_ptnrotation", 2, "null", 0}, {"val_patternmix", 0, "Mix", 2},
    {"val_patternmix", 1, "+ Nam", 4}, {"val_patternmix", 2, "- Nam", 8}, {"val_patternmix", 3, "Morphing", 16},
    {"val_patternmix", 4, "null", 1}, {"val_patternmix", 5, "false", 1}, {"val_patternmix", 6, "true", 2},
    {"val_multishift", 0, "1", 1}, {"val_multishift", 1, "2", 2}, {"val_multishift", 2, "3", 4},
    {"val_multishift", 3, "4", 6}, {"val_multishiftmp2", 0, "1", 0}, {"val_multishiftmp2", 1, "2", 1},
    {"val_multishiftmp2", 2, "3", 2}, {"val_multishiftmp2", 3, "4", 3}, {"val_modshape", 0, "1", 0},
    {"val_modshape", 1, "2", 1}, {"val_modshape", 2, "3", 2}, {"val_modshape", 3, "4", 3},
    {"val_border", 0, "Border", 1}, {"val_border", 1, "Soft", 0}, {"val_border", 2, "Soft Border", 1},
    {"val_border", 3, "null", 0}, {"val_soft", 0, "Border", 0}, {"val_soft", 1, "Soft", 1},
    {"val_soft", 2, "Soft Border", 1}, {"val_soft", 3, "null", 0}, {"val_pairing", 0, "H", 1},
    {"val_pairing", 1, "V", 1}, {"val_pairing", 2, "null", 0}, {"val_pairingslit", 0, "H", 0},
    {"val_pairingslit", 1, "V", 1}, {"val_pairingslit", 2, "null", 0}, {"val_mainsublink", 0, "Full", 2},
    {"val_mainsublink", 1, "Semi", 1}, {"val_mainsublink", 2, "null", 0}, {"val_wipeedgefillsrcsel", 0, "Matte", 2},
    {"val_wipeedgefillsrcsel", 1, "Utility2 Bus", 1}, {"val_wipefillsrcsel", 0, "Matte", 0},
    {"val_wipefillsrcsel", 1, "Utility2 Bus", 1}, {"val_edgefillsrcsel", 0, "Matte", 0},
    {"val_edgefillsrcsel", 1, "Utility1 Bus", 1}, {"val_ptnsrcsel", 0, "Pattern", 8},
    {"val_ptnsrcsel", 1, "Wipe", 2}, {"val_keyfillptnsrcsel", 0, "Key Wipe", 2},
    {"val_keyfillptnsrcsel", 1, "Edge Pattern", 4}, {"val_zabtonptnsrcsel", 0, "Key Wipe", 2},
    {"val_zabtonptnsrcsel", 1, "Mask Pattern", 3}, {"val_zabtonptnsrcsel", 2, "Edge Pattern", 4},
    {"val_colorinvert", 0, "true", 4}, {"val_colorinvert", 1, "false", 2}, {"val_colormix", 0, "Flat Color", 0},
    {"val_colormix", 1, "Mix Color", 1}, {"val_vqewipe_normalreverse", 0, "Normal", 0},
    {"val_vqewipe_normalreverse", 1, "Reverse", 1}, {"val_cropaftertrans", 0, "Off", 0},
    {"val_cropaftertrans", 1, "Last 30p", 1}, {"val_cropaftertrans", 2, "Last 5p", 2},
    {"val_croptrans", 0, "Cut", 0}, {"val_croptrans", 1, "Last 5p", 1}, {"val_croptrans", 2, "Linear", 2},
    {"val_exclusiveptnlimit", 0, "Independ", 1}, {"val_exclusiveptnlimit", 1, "Auto", 0},
    {"val_presetmixselect", 0, "Flat Color", 0}, {"val_presetmixselect", 1, "Util2 Bus", 1},
    {"val_fieldframemodevideo", 0, "Adaptive Y/C", 0}, {"val_fieldframemodevideo", 1, "Adaptive Y", 3},
    {"val_fieldframemodevideo", 2, "Field", 1}, {"val_fieldframemodevideo", 3, "Frame", 2},
    {"val_fieldframemodekey", 0, "Adaptive", 0}, {"val_fieldframemodekey", 1, "Field", 1},
    {"val_fieldframemodekey", 2, "Frame", 2}, {"val_adaptivemode", 0, "1", 0}, {"val_adaptivemode", 1, "2", 1},
    {"val_adaptivemode", 2, "3", 2}, {"val_adaptivemode", 3, "4", 3}, {"val_interpolationmode", 0, "Multi", 0},
    {"val_interpolationmode", 1, "Linear", 1}, {"val_filtermode", 0, "Mode1", 0}, {"val_filtermode", 1, "Mode2", 1},
    {"val_filtermode", 2, "Mode3", 2}, {"val_defocusmode", 0, "Video/Key", 0}, {"val_defocusmode", 1, "Video", 1},
    {"val_bordermode", 0, "Flat Color", 2}, {"val_bordermode", 1, "Beveled Light Edge", 0},
    {"val_bordermode", 2, "Beveled Color Edge", 1}, {"val_maskcource", 0, "Box", 21},
    {"val_maskcource", 1, "Circle", 24}, {"val_maskcource", 2, "Lum Key", 64},
    {"val_resizerrotation", 0, "Not Select", 0}, {"val_resizerrotation", 1, "Disable X", 1},
    {"val_resizerrotation", 2, "Disable Y", 2}, {"val_resizerrotation", 3, "Disable Z", 4},
    {"val_resizerrotation", 4, "Disable Skew", 8}, {"val_resizerrotation", 5, "X", 65},
    {"val_resizerrotation", 6, "Y", 66}, {"val_resizerrotation", 7, "Z", 68},
    {"val_resizerrotation", 8, "Skew", 72}, {"val_fmem_fileclear", 0, "OK", 0},
    {"val_fmem_fileclear", 1, "No File", 1}, {"val_fmem_fileclear", 2, "Lock", 2},
    {"val_fmem_direction", 0, "true", 4}, {"val_fmem_direction", 1, "false", 2}, {"val_renamesequence", 0, "0", 0},
    {"val_renamesequence", 1, "1", 1}, {"val_clippairselect", 0, "0", 0}, {"val_clippairselect", 1, "2", 2},
    {"val_clippairselect", 2, "4", 4}, {"val_clippairselect", 3, "6", 6}, {"val_inoutsel", 0, "Memory Output", 1},
    {"val_inoutsel", 1, "Memory Input", 0}, {"val_outputpairselect", 0, "FM1&2", 0},
    {"val_outputpairselect", 1, "FM3&4", 1}, {"val_outputpairselect", 2, "FM5&6", 2},
    {"val_outputpairselect", 3, "FM7&8", 3}, {"val_primmasksrc", 0, "Mask 1", 2},
    {"val_primmasksrc", 1, "Mask 2", 3}, {"val_primmasksrc", 2, "null", 0}, {"val_lumprocmode", 0, "Tint", 1},
    {"val_lumprocmode", 1, "Color Modify", 2}, {"val_lumprocmode", 2, "Y Modify", 3},
    {"val_spotautostart", 0, "true", 1}, {"val_spotautostart", 1, "true", 2}, {"val_spotautostart", 2, "false", 0},
    {"val_ptnfuncsel", 0, "Box", 0}, {"val_ptnfuncsel", 1, "Pattern", 1}, {"val_miscswrportenable", 0, "Enable", 1},
    {"val_miscswrportenable", 1, "Disable", 0}, {"val_miscswrgpienable", 0, "Enable", 255},
    {"val_miscswrgpienable", 1, "Disable", 0}, {"val_safetitle_aspect", 0, "16:9", 1},
    {"val_safetitle_aspect", 1, "14:9", 2}, {"val_safetitle_aspect", 2, "4:3", 0},
    {"val_safetitle_grid_aspect", 0, "16:9", 1}, {"val_safetitle_grid_aspect", 1, "4:3", 0},
    {"val_safetitle_grid_size", 0, "100.00", 0}, {"val_safetitle_grid_size", 1, "90.00", 1},
    {"val_safetitle_grid_size", 2, "85.00", 2}, {"val_safetitle_grid_size", 3, "80.00", 3},
    {"val_remoteassign", 0, "Editor A", 0}, {"val_remoteassign", 1, "Editor B", 1},
    {"val_remoteassign", 2, "AUX", 2}, {"val_remoteassign", 3, "VQE1", 3}, {"val_remoteassign", 4, "VQE2", 4},
    {"val_auxcontrol", 0, "Manual", 0}, {"val_auxcontrol", 1, "Enable", 1}, {"val_auxcontrol", 2, "Disable", 2},
    {"val_reset", 0, "Reset", 0}, {"val_reset", 1, "All Clear", 1}, {"val_resume", 0, "Resume", 1},
    {"val_resume", 1, "Custom", 0}, {"val_startup", 0, "Factory", 0}, {"val_startup", 1, "User", 1},
    {"val_store", 0, "true", 0}, {"val_store", 1, "true", 1}, {"val_store", 2, "false", 2},
    {"val_referenceinput", 0, "BB", 1}, {"val_referenceinput", 1, "Tri Sync", 0},
    {"val_referenceinput", 2, "Tri-Sync", 0}, {"val_autoload_start", 0, "none", 0},
    {"val_autoload_start", 1, "true", 1}, {"val_autoload_start", 2, "false", 2},
    {"val_switchtimingmode", 0, "Any", 0}, {"val_switchtimingmode", 1, "Field 1", 1},
    {"val_switchtimingmode", 2, "Field 2", 2}, {"val_logicalmeassign", 0, "default", 0},
    {"val_logicalmeassign", 1, "case1", 1}, {"val_logicalmeassign", 2, "case2", 2},
    {"val_logicalmeassign", 3, "case3", 3}, {"val_inputphase", 0, "0", 0}, {"val_inputphase", 1, "1", 1},
    {"val_inputphase", 2, "2", 2}, {"val_inputphase", 3, "3", 3}, {"val_inputphase", 4, "4", 4},
    {"val_inputphase", 5, "5", 5}, {"val_inputphase", 6, "6", 6}, {"val_inputphase", 7, "7", 7},
    {"val_inputphase", 8, "8", 8}, {"val_inputphase", 9, "9", 9}, {"val_inputphase", 10, "10", 10},
    {"val_inputphase", 11, "11", 11}, {"val_inputphase", 12, "12", 12}, {"val_inputphase", 13, "13", 13},
    {"val_inputphase", 14, "14", 14}, {"val_inputphase", 15, "15", 15}, {"val_inputphase", 16, "16", 16},
    {"val_inputphase", 17, "-1", 255}, {"val_inputphase", 18, "-2", 254}, {"val_inputphase", 19, "-3", 253},
    {"val_inputphase", 20, "-4", 252}, {"val_inputphase", 21, "-5", 251}, {"val_inputphase", 22, "-6", 250},
    {"val_inputphase", 23, "-7", 249}, {"val_inputphase", 24, "-8", 248}, {"val_inputphase", 25, "-9", 247},
    {"val_inputphase", 26, "-10", 246}, {"val_inputphase", 27, "-11", 245}, {"val_inputphase", 28, "-12", 244},
    {"val_inputphase", 29, "-13", 243}, {"val_inputphase", 30, "-14", 242}, {"val_inputphase", 31, "-15", 241},
    {"val_inputphase", 32, "-16", 240}, {"val_outputthrough", 0, "Enable", 1},
    {"val_outputthrough", 1, "Disable", 0}, {"val_outputthrough", 2, "N/A", 2}, {"val_vblankmask", 0, "0", 0},
    {"val_vblankmask", 1, "1", 1}, {"val_vblankmask", 2, "2", 2}, {"val_vblankmask", 3, "3", 3},
    {"val_vblankmask", 4, "4", 4}, {"val_vblankmask", 5, "5", 5}, {"val_vblankmask", 6, "6", 6},
    {"val_vblankmask", 7, "7", 7}, {"val_vblankmask", 8, "8", 8}, {"val_vblankmask", 9, "9", 9},
    {"val_vblankmask", 10, "10", 10}, {"val_vblankmask", 11, "11", 11}, {"val_vblankmask", 12, "12", 12},
    {"val_vblankmask", 13, "13", 13}, {"val_vblankmask", 14, "14", 14}, {"val_vblankmask", 15, "15", 15},
    {"val_vblankmask", 16, "16", 16}, {"val_vblankmask", 17, "17", 17}, {"val_vblankmask", 18, "18", 18},
    {"val_vblankmask", 19, "19", 19}, {"val_vblankmask", 20, "20", 20}, {"val_vblankmask", 21, "21", 21},
    {"val_vblankmask", 22, "22", 22}, {"val_vblankmask", 23, "23", 23}, {"val_vblankmask", 24, "24", 24},
    {"val_vblankmask", 25, "25", 25}, {"val_vblankmask", 26, "26", 26}, {"val_vblankmask", 27, "27", 27},
    {"val_vblankmask", 28, "28", 28}, {"val_vblankmask", 29, "29", 29}, {"val_vblankmask", 30, "30", 30},
    {"val_vblankmask", 31, "31", 31}, {"val_vblankmask", 32, "32", 32}, {"val_vblankmask", 33, "33", 33},
    {"val_vblankmask", 34, "34", 34}, {"val_vblankmask", 35, "35", 35}, {"val_vblankmask", 36, "36", 36},
    {"val_vblankmask", 37, "37", 37}, {"val_vblankmask", 38, "38", 38}, {"val_vblankmask", 39, "39", 39},
    {"val_vblankmask", 40, "40", 40}, {"val_vblankmask", 41, "41", 41}, {"val_faderlevermode", 0, "Normal", 0},
    {"val_faderlevermode", 1, "Adv Tally Mode", 1}, {"val_keytransmode", 0, "Same", 0},
    {"val_keytransmode", 1, "Independ", 1}, {"val_keypriorityfix", 0, "Fix", 1},
    {"val_keypriorityfix", 1, "Normal", 0}, {"val_pstcolormixmode", 0, "Normal", 0},
    {"val_pstcolormixmode", 1, "Single", 1}, {"val_transpvwmode", 0, "One Time", 0},
    {"val_transpvwmode", 1, "Normal", 1}, {"val_ptnlimitautotransmode", 0, "Auto", 1},
    {"val_ptnlimitautotransmode", 1, "Manual", 0}, {"val_meconfig", 0, "Standard", 0},
    {"val_meconfig", 1, "Multi Program", 1}, {"val_meconfig", 2, "DSK", 3},
    {"val_meconfig", 3, "Multi Program 2", 4}, {"val_meoutassign", 0, "PGM1", 0}, {"val_meoutassign", 1, "PGM2", 1},
    {"val_meoutassign", 2, "PGM3", 2}, {"val_meoutassign", 3, "PGM4", 3}, {"val_meoutassign", 4, "CLEAN", 4},
    {"val_meoutassign", 5, "PVW", 5}, {"val_meoutassign", 6, "K-PVW1", 6}, {"val_meoutassign", 7, "K-PVW2", 7},
    {"val_meoutassign", 8, "K-PVW3", 8}, {"val_meoutassign", 9, "reserved", 9},
    {"val_meoutassign", 10, "reserved", 10}, {"val_meoutassign", 11, "N/A", 11},
    {"val_meoutassign", 12, "CLEAN2", 12}, {"val_meoutassign", 13, "PGM5", 13}, {"val_meoutassign", 14, "PGM6", 14},
    {"val_meoutassign", 15, "PVW2", 15}, {"val_meoutassign", 16, "PVW3", 16}, {"val_meoutassign", 17, "PVW4", 17},
    {"val_meoutassign", 18, "PVW5", 18}, {"val_meoutassign", 19, "PVW6", 19},
    {"val_meoutassign", 20, "SUB CLEAN", 20}, {"val_pgm_kpvw_bkgdbusassign", 0, "Clean", 4},
    {"val_pgm_kpvw_bkgdbusassign", 1, "Utility2", 2}, {"val_pgm_kpvw_bkgdbusassign", 2, "Sub Clean", 5},
    {"val_pgm_kpvw_bkgdbusassign", 3, "BkgdA", 0}, {"val_pgm_kpvw_bkgdbusassign", 4, "BkgdB", 1},
    {"val_pgm_kpvw_bkgdbusassign", 5, "Utility3", 6}, {"val_pgm_kpvw_bkgdbusassign_dsk", 0, "Bkgd1", 0},
    {"val_pgm_kpvw_bkgdbusassign_dsk", 1, "Bkgd2", 1}, {"val_pgm_kpvw_bkgdbusassign_dsk", 2, "Bkgd3", 2},
    {"val_pgm_kpvw_bkgdbusassign_dsk", 3, "Bkgd4", 3}, {"val_pgm_kpvw_keysetup_kpvw", 0, "Link", 2},
    {"val_pgm_kpvw_keysetup_kpvw", 1, "On", 1}, {"val_pgm_kpvw_keysetup_kpvw", 2, "Off", 0},
    {"val_pgm_kpvw_keysetup_pgm", 0, "Enable", 1}, {"val_pgm_kpvw_keysetup_pgm", 1, "Disable", 0},
    {"val_keypvwmode", 0, "Video", 0}, {"val_keypvwmode", 1, "Key", 1}, {"val_dskbussignalassign", 0, "1", 1},
    {"val_dskbussignalassign", 1, "2", 2}, {"val_dskbussignalassign", 2, "3", 3},
    {"val_dskbussignalassign", 3, "4", 4}, {"val_dskbussignalassign", 4, "5", 5},
    {"val_dskbussignalassign", 5, "6", 6}, {"val_dskbussignalassign", 6, "7", 7},
    {"val_dskbussignalassign", 7, "8", 8}, {"val_dskbussignalassign", 8, "9", 9},
    {"val_dskbussignalassign", 9, "10", 10}, {"val_dskbussignalassign", 10, "11", 11},
    {"val_dskbussignalassign", 11, "12", 12}, {"val_dskbussignalassign", 12, "13", 13},
    {"val_dskbussignalassign", 13, "14", 14}, {"val_dskbussignalassign", 14, "15", 15},
    {"val_dskbussignalassign", 15, "16", 16}, {"val_dskbussignalassign", 16, "17", 17},
    {"val_dskbussignalassign", 17, "18", 18}, {"val_editor_if", 0, "KTR-6444", 0},
    {"val_editor_if", 1, "YRZ-1444", 1}, {"val_keymemorymode", 0, "Off", 0}, {"val_keymemorymode", 1, "Simple", 1},
    {"val_keymemorymode", 2, "Full", 2}, {"val_gpi_intrigger", 0, "No Operation", 0},
    {"val_gpi_intrigger", 1, "Rising Edge", 1}, {"val_gpi_intrigger", 2, "Falling Edge", 2},
    {"val_gpi_intrigger", 3, "Any Edge", 3}, {"val_gpi_intrigger", 4, "Level", 4},
    {"val_gpi_outtrigger", 0, "No Operation", 0}, {"val_gpi_outtrigger", 1, "Positive Pulse", 1},
    {"val_gpi_outtrigger", 2, "Negative Pulse", 2}, {"val_gpi_outtrigger", 3, "Toggle", 3},
    {"val_gpi_outtrigger", 4, "Tally", 4}, {"val_setupmaskborder", 0, "Mask>Border", 0},
    {"val_setupmaskborder", 1, "Border>Mask", 255}, {"val_convertmode", 0, "Frame", 0},
    {"val_convertmode", 1, "Field", 1}, {"val_convertmode", 2, "Adaptive", 2}, {"val_aspecttype", 0, "Squeeze", 0},
    {"val_aspecttype", 1, "LB 13:9", 1}, {"val_aspecttype", 2, "LB 14:9", 2}, {"val_aspecttype", 3, "LB 15:9", 3},
    {"val_aspecttype", 4, "LB 16:9", 4}, {"val_aspecttype", 5, "Edge Crop", 5},
    {"val_keyholdsetup", 0, "Xpt Hold", 0}, {"val_keyholdsetup", 1, "Key Disable", 1},
    {"val_keyholdsetup", 2, "Key Disable with Status", 2}, {"val_3dmode", 0, "3D", 1}, {"val_3dmode", 1, "2D", 0},
    {"val_vqetype", 0, "SDI", 1}, {"val_vqetype", 1, "Dedicated", 0}, {"val_vqesdiassign", 0, "0", 0},
    {"val_vqesdiassign", 1, "1", 1}, {"val_vqesdiassign", 2, "2", 2}, {"val_vqesdiassign", 3, "3", 3},
    {"val_vqesdiassign", 4, "4", 4}, {"val_vqesdiassign", 5, "5", 5}, {"val_vqesdiassign", 6, "6", 6},
    {"val_vqesdiassign", 7, "7", 7}, {"val_vqesdiassign", 8, "8", 8}, {"val_vqesdiassign", 9, "9", 9},
    {"val_vqesdiassign", 10, "10", 10}, {"val_vqesdiassign", 11, "11", 11}, {"val_vqesdiassign", 12, "12", 12},
    {"val_vqesdiassign", 13, "13", 13}, {"val_vqesdiassign", 14, "14", 14}, {"val_vqesdiassign", 15, "15", 15},
    {"val_vqesdiassign", 16, "16", 16}, {"val_vqesdiassign", 17, "17", 17}, {"val_vqesdiassign", 18, "18", 18},
    {"val_vqesdiassign", 19, "19", 19}, {"val_vqesdiassign", 20, "20", 20}, {"val_vqesdiassign", 21, "21", 21},
    {"val_vqesdiassign", 22, "22", 22}, {"val_vqesdiassign", 23, "23", 23}, {"val_vqesdiassign", 24, "24", 24},
    {"val_vqesdiassign", 25, "25", 25}, {"val_vqesdiassign", 26, "26", 26}, {"val_vqesdiassign", 27, "27", 27},
    {"val_vqesdiassign", 28, "28", 28}, {"val_vqesdiassign", 29, "29", 29}, {"val_vqesdiassign", 30, "30", 30},
    {"val_vqesdiassign", 31, "31", 31}, {"val_vqesdiassign", 32, "32", 32}, {"val_vqesdiassign", 33, "33", 33},
    {"val_vqesdiassign", 34, "34", 34}, {"val_vqesdiassign", 35, "35", 35}, {"val_vqesdiassign", 36, "36", 36},
    {"val_vqesdiassign", 37, "37", 37}, {"val_vqesdiassign", 38, "38", 38}, {"val_vqesdiassign", 39, "39", 39},
    {"val_vqesdiassign", 40, "40", 40}, {"val_vqesdiassign", 41, "41", 41}, {"val_vqesdiassign", 42, "42", 42},
    {"val_vqesdiassign", 43, "43", 43}, {"val_vqesdiassign", 44, "44", 44}, {"val_vqesdiassign", 45, "45", 45},
    {"val_vqesdiassign", 46, "46", 46}, {"val_vqesdiassign", 47, "47", 47}, {"val_vqesdiassign", 48, "48", 48},
    {"val_vqesdiassign", 49, "49", 49}, {"val_vqesdiassign", 50, "50", 50}, {"val_vqesdiassign", 51, "51", 51},
    {"val_vqesdiassign", 52, "52", 52}, {"val_vqesdiassign", 53, "53", 53}, {"val_vqesdiassign", 54, "54", 54},
    {"val_vqesdiassign", 55, "55", 55}, {"val_vqesdiassign", 56, "56", 56}, {"val_vqesdiassign", 57, "57", 57},
    {"val_vqesdiassign", 58, "58", 58}, {"val_vqesdiassign", 59, "59", 59}, {"val_vqesdiassign", 60, "60", 60},
    {"val_vqesdiassign", 61, "61", 61}, {"val_vqesdiassign", 62, "62", 62}, {"val_vqesdiassign", 63, "63", 63},
    {"val_vqesdiassign", 64, "64", 64}, {"val_vqesdiassign", 65, "65", 65}, {"val_vqesdiassign", 66, "66", 66},
    {"val_vqesdiassign", 67, "67", 67}, {"val_vqesdiassign", 68, "68", 68}, {"val_vqesdiassign", 69, "69", 69},
    {"val_vqesdiassign", 70, "70", 70}, {"val_vqesdiassign", 71, "71", 71}, {"val_vqesdiassign", 72, "72", 72},
    {"val_vqesdiassign", 73, "73", 73}, {"val_vqesdiassign", 74, "74", 74}, {"val_vqesdiassign", 75, "75", 75},
    {"val_vqesdiassign", 76, "76", 76}, {"val_vqesdiassign", 77, "77", 77}, {"val_vqesdiassign", 78, "78", 78},
    {"val_vqesdiassign", 79, "79", 79}, {"val_vqesdiassign", 80, "80", 80},
    {"val_vqeassignedkey", 0, "Up to 2 Keys", 0}, {"val_vqeassignedkey", 1, "Up to 3 Keys", 1},
};

// Counts rows up to the end marker, a row whose name is null. The marker itself is not counted,
// and t must not be null because it is read at once.
int rows_of(const KtrValRow *t)
{
    int n = 0;
    while (t[n].name != nullptr)
        n++;
    return n;
}

// Walks the expected rows and checks each one against the real table at the same position. A
// table's length is checked when the next table begins: val_onoff ends at index 5, so rows is 6
// when the first val_keytype row arrives, and a seventh real row would fail there.
TEST(ValueTables, EveryRowInOrder)
{
    std::string table;
    int rows = 0;
    for (const ValueRowCase &c : kValueRows) {
        const KtrValRow *t = ktr_value_table(c.table);
        // Must stop the test here, since rows_of on the next line reads through the pointer.
        ASSERT_NE(t, nullptr) << c.table;
        // Also fatal: a table shorter than expected would otherwise be indexed at or past its end
        // marker by the two checks below.
        ASSERT_LT(c.index, rows_of(t)) << c.table;
        EXPECT_STREQ(t[c.index].name, c.name) << c.table << " row " << c.index;
        EXPECT_EQ(t[c.index].code, c.code) << c.table << " row " << c.index;
        // Compares the text, not the pointers, because table is a std::string. The name therefore
        // counts as changed when a new table starts, even if equal literals have different
        // addresses.
        if (table != c.table) {
            // Nothing has been counted yet on the very first row, so there is no finished table to
            // check.
            if (!table.empty()) {
                EXPECT_EQ(rows_of(ktr_value_table(table.c_str())), rows) << table;
            }
            table = c.table;
        }
        // Set after the check above, which still needs the count of the previous table. Done
        // earlier, it would compare that table's length with 1, the count after the new table's
        // first row.
        rows = c.index + 1;
    }
    // The last table has no successor that would trigger the check inside the loop, so its length
    // is checked here.
    EXPECT_EQ(rows_of(ktr_value_table(table.c_str())), rows) << table;
}

// Compares the list of table names with KtrValue_tbls, in order. A table added to the program
// without rows in kValueRows fails here, which EveryRowInOrder alone would not notice.
TEST(ValueTables, TheTablesNamedAreAllThere)
{
    // One name for each run of equal names. Only the previous name is compared, so rows of one
    // table split over two places would be listed twice and upset the count.
    std::vector<std::string> named;
    for (const ValueRowCase &c : kValueRows)
        if (named.empty() || named.back() != c.table)
            named.emplace_back(c.table);
    // Fatal, because the loop below indexes named up to KtrValue_tblcount and would run past its
    // end if fewer tables were named.
    ASSERT_EQ(static_cast<int>(named.size()), KtrValue_tblcount);
    for (int i = 0; i < KtrValue_tblcount; i++)
        EXPECT_EQ(named[static_cast<size_t>(i)], KtrValue_tbls[i].name);
}

// An address that selects a table: region, cmd1, cmd2 and index bytes.
struct Addr {
    // The table expected at this address. It is used by the tests that loop over kTableAddrs;
    // query_of, to_code and to_text never read it, so single cases need not fill it in.
    const char *table;
    uint8_t ea, c1, c2;
    // How many index bytes follow cmd2: 0, 1 or 2. It decides whether x and x2 go into the message
    // at all, and so where the value byte lies.
    int nidx;
    // Index bytes, ignored by query_of unless nidx is at least 1 for x and at least 2 for x2. A
    // nonzero x with nidx 0 would have no effect.
    uint8_t x, x2;
};

// One sample address for each table, apart from the two that are tested on their own below.
// Sometimes the index alone decides: at region 1, 0x1D/0, x 15 selects val_cropaftertrans and x
// 128 val_croptrans; at region 0x20, 0x12/13, x2 6 selects the kpvw key setup table and x2 5 the
// pgm one. A new table needs an entry here, or EveryTableButTheSubMaskSourceHasAnAddress fails.
const Addr kTableAddrs[] = {
    {"val_onoff", 1, 0x62, 17, 0, 0, 0},
    {"val_keytype", 1, 0x62, 5, 0, 0, 0},
    {"val_keysrcselect", 1, 0x62, 1, 0, 0, 0},
    {"val_keyfillselect", 1, 0x62, 0, 0, 0, 0},
    {"val_keymasksrcsel", 1, 0x62, 2, 0, 0, 0},
    {"val_keyedgemodify", 1, 0x62, 6, 0, 0, 0},
    {"val_keymask", 1, 0x62, 18, 0, 0, 0},
    {"val_keyforcedfrgd", 1, 0x62, 23, 0, 0, 0},
    {"val_keyblink", 1, 0x62, 59, 0, 0, 0},
    {"val_keyedgefillsrcsel", 1, 0x62, 62, 0, 0, 0},
    {"val_keymixmode", 1, 0x50, 11, 0, 0, 0},
    {"val_chr_samplemark", 1, 0x50, 0, 0, 0, 0},
    {"val_filter16", 1, 0x50, 12, 0, 0, 0},
    {"val_type16", 1, 0x30, 9, 0, 0, 0},
    {"val_keypriority", 1, 0x1E, 3, 0, 0, 0},
    {"val_keytransdirection", 1, 0x1E, 0, 0, 0, 0},
    {"val_transtype", 1, 0x11, 0, 0, 0, 0},
    {"val_patternlimit", 1, 0x15, 0, 0, 0, 0},
    {"val_cliptranstype", 1, 0x1A, 0, 0, 0, 0},
    {"val_cliptranspointset", 1, 0x1A, 17, 0, 0, 0},
    {"val_rotation", 1, 0x1B, 3, 0, 0, 0},
    {"val_ptnrotation", 0x16, 0x41, 6, 0, 0, 0},
    {"val_patternmix", 1, 0x1B, 5, 0, 0, 0},
    {"val_multishift", 1, 0x1B, 134, 0, 0, 0},
    {"val_multishiftmp2", 1, 0x1B, 6, 0, 0, 0},
    {"val_modshape", 1, 0x1B, 40, 0, 0, 0},
    {"val_border", 1, 0x1B, 25, 0, 0, 0},
    {"val_soft", 1, 0x1B, 26, 0, 0, 0},
    {"val_pairing", 1, 0x1B, 38, 0, 0, 0},
    {"val_pairingslit", 1, 0x1B, 59, 0, 0, 0},
    {"val_mainsublink", 1, 0x1B, 69, 0, 0, 0},
    {"val_wipeedgefillsrcsel", 1, 0x1B, 73, 0, 0, 0},
    {"val_wipefillsrcsel", 1, 0x37, 13, 0, 0, 0},
    {"val_edgefillsrcsel", 1, 0x32, 13, 0, 0, 0},
    {"val_ptnsrcsel", 1, 0x37, 12, 0, 0, 0},
    {"val_keyfillptnsrcsel", 1, 0x30, 12, 0, 0, 0},
    {"val_zabtonptnsrcsel", 1, 0x35, 12, 0, 0, 0},
    {"val_colorinvert", 1, 0x30, 4, 0, 0, 0},
    {"val_colormix", 1, 0x30, 8, 0, 0, 0},
    {"val_vqewipe_normalreverse", 1, 0x1C, 1, 0, 0, 0},
    {"val_cropaftertrans", 1, 0x1D, 0, 1, 15, 0},
    {"val_croptrans", 1, 0x1D, 0, 1, 128, 0},
    {"val_exclusiveptnlimit", 1, 0x1E, 2, 0, 0, 0},
    {"val_presetmixselect", 1, 0x1E, 11, 0, 0, 0},
    {"val_fieldframemodevideo", 1, 0x58, 40, 1, 24, 0},
    {"val_fieldframemodekey", 1, 0x58, 40, 1, 25, 0},
    {"val_adaptivemode", 1, 0x59, 40, 1, 26, 0},
    {"val_interpolationmode", 1, 0x5A, 40, 1, 27, 0},
    {"val_filtermode", 1, 0x5B, 40, 1, 28, 0},
    {"val_defocusmode", 1, 0x58, 40, 1, 88, 0},
    {"val_bordermode", 1, 0x58, 40, 1, 192, 0},
    {"val_maskcource", 1, 0x58, 40, 1, 228, 0},
    {"val_resizerrotation", 1, 0x58, 40, 1, 255, 0},
    {"val_fmem_fileclear", 0x14, 3, 1, 0, 0, 0},
    {"val_fmem_direction", 0x14, 0x18, 4, 0, 0, 0},
    {"val_renamesequence", 0x14, 3, 8, 0, 0, 0},
    {"val_clippairselect", 0x15, 3, 18, 0, 0, 0},
    {"val_inoutsel", 0x14, 4, 0, 0, 0, 0},
    {"val_outputpairselect", 0x15, 4, 2, 0, 0, 0},
    {"val_primmasksrc", 0x16, 0x10, 16, 0, 0, 0},
    {"val_lumprocmode", 0x16, 0x13, 32, 0, 0, 0},
    {"val_spotautostart", 0x17, 0x16, 49, 0, 0, 0},
    {"val_ptnfuncsel", 0x16, 0x41, 255, 0, 0, 0},
    {"val_miscswrportenable", 0x20, 0, 0, 0, 0, 0},
    {"val_miscswrgpienable", 0x20, 9, 0, 0, 0, 0},
    {"val_safetitle_aspect", 0x20, 2, 2, 0, 0, 0},
    {"val_safetitle_grid_aspect", 0x20, 2, 8, 0, 0, 0},
    {"val_safetitle_grid_size", 0x20, 2, 9, 0, 0, 0},
    {"val_remoteassign", 0x20, 0x0A, 0, 0, 0, 0},
    {"val_auxcontrol", 0x20, 0x0B, 0, 0, 0, 0},
    {"val_reset", 0x20, 0x10, 0, 0, 0, 0},
    {"val_resume", 0x20, 0x10, 1, 0, 0, 0},
    {"val_startup", 0x20, 0x10, 2, 0, 0, 0},
    {"val_store", 0x20, 0x10, 4, 0, 0, 0},
    {"val_referenceinput", 0x20, 0x10, 10, 0, 0, 0},
    {"val_autoload_start", 0x20, 0x10, 12, 0, 0, 0},
    {"val_switchtimingmode", 0x20, 0x11, 0, 0, 0, 0},
    {"val_logicalmeassign", 0x20, 0x11, 1, 0, 0, 0},
    {"val_inputphase", 0x20, 0x11, 10, 0, 0, 0},
    {"val_outputthrough", 0x20, 0x11, 13, 0, 0, 0},
    {"val_vblankmask", 0x20, 0x11, 14, 0, 0, 0},
    {"val_faderlevermode", 0x20, 0x12, 0, 0, 0, 0},
    {"val_keytransmode", 0x20, 0x12, 4, 0, 0, 0},
    {"val_keypriorityfix", 0x20, 0x12, 5, 0, 0, 0},
    {"val_pstcolormixmode", 0x20, 0x12, 6, 0, 0, 0},
    {"val_transpvwmode", 0x20, 0x12, 8, 0, 0, 0},
    {"val_ptnlimitautotransmode", 0x20, 0x12, 9, 0, 0, 0},
    {"val_meconfig", 0x20, 0x12, 10, 0, 0, 0},
    {"val_meoutassign", 0x20, 0x12, 11, 0, 0, 0},
    {"val_pgm_kpvw_bkgdbusassign", 0x20, 0x12, 12, 1, 1, 0},
    {"val_pgm_kpvw_keysetup_kpvw", 0x20, 0x12, 13, 2, 0, 6},
    {"val_pgm_kpvw_keysetup_pgm", 0x20, 0x12, 13, 2, 0, 5},
    {"val_keypvwmode", 0x20, 0x12, 14, 0, 0, 0},
    {"val_dskbussignalassign", 0x20, 0x12, 15, 0, 0, 0},
    {"val_editor_if", 0x20, 0x12, 27, 0, 0, 0},
    {"val_keymemorymode", 0x20, 0x13, 0, 0, 0, 0},
    {"val_gpi_intrigger", 0x20, 0x17, 0, 0, 0, 0},
    {"val_gpi_outtrigger", 0x20, 0x17, 2, 0, 0, 0},
    {"val_setupmaskborder", 0x20, 0x18, 0, 0, 0, 0},
    {"val_convertmode", 0x20, 0x1A, 2, 0, 0, 0},
    {"val_aspecttype", 0x20, 0x1A, 6, 0, 0, 0},
    {"val_keyholdsetup", 0x20, 0x38, 0, 0, 0, 0},
    {"val_3dmode", 0x20, 0x3F, 0, 0, 0, 0},
    {"val_vqetype", 0x20, 0x50, 0, 0, 0, 0},
    {"val_vqesdiassign", 0x20, 0x51, 0, 0, 0, 0},
    {"val_vqeassignedkey", 0x20, 0x54, 0, 0, 0, 0},
};

// A message from its class byte on, with room for a value.
std::vector<uint8_t> query_of(const Addr &a)
{
    // Byte 1 is a length that counts region, cmd1, cmd2 and the index bytes. The value therefore
    // starts at m[1] + 2: offset 5 without an index, 6 with one and 7 with two. Helpers below rely
    // on this sum instead of fixed offsets.
    std::vector<uint8_t> m = {3, static_cast<uint8_t>(3 + a.nidx), a.ea, a.c1, a.c2};
    if (a.nidx >= 1)
        m.push_back(a.x);
    if (a.nidx >= 2)
        m.push_back(a.x2);
    // Eight zero bytes behind the address give the converter room to write a value and to_text
    // room to store one. The length byte does not count them.
    m.resize(m.size() + 8, 0);
    return m;
}

// Text to code: the code byte, or -1.
int to_code(const Addr &a, const char *text)
{
    // Builds a fresh message for each call, so no code from an earlier conversion can be left in
    // it.
    std::vector<uint8_t> m = query_of(a);
    // The converter takes a writable buffer, so the literal is copied first; text beyond 599
    // characters would be cut.
    char buf[600];
    snprintf(buf, sizeof buf, "%s", text);
    // A nonzero result means the text was refused. It is folded into -1, which cannot be confused
    // with a code because the byte returned below is 0 to 255.
    if (ktr_convert_byte_std(m.data(), buf, KTR_TEXT2CODE, sizeof buf) != 0)
        return -1;
    // First byte behind the address, for example m[5] when m[1] is 3. The length is read again
    // after the call, so a conversion that changed it would shift this index.
    return m[static_cast<size_t>(m[1] + 2)];
}

// Code to text as a read answer gives it; result in *r.
std::string to_text(const Addr &a, uint8_t code, int *r = nullptr)
{
    // Turns the query into the shape of an answer: same address, then the value byte, with the
    // length counting that byte too.
    std::vector<uint8_t> m = query_of(a);
    // Stored before the length is raised. After m[1]++ the same expression would point one byte
    // too far, for example at 6 instead of 5.
    m[static_cast<size_t>(m[1] + 2)] = code;
    m[1]++;
    char buf[64];
    // Filled with a visible character so that the text must come from the conversion. If the
    // converter wrote nothing on failure, the result would be 64 x's and not the empty text the
    // failing cases expect.
    memset(buf, 'x', sizeof buf);
    int res = ktr_convert_byte_std(m.data(), buf, KTR_CODE2TEXT, sizeof buf);
    if (r != nullptr)
        *r = res;
    // strnlen limits the scan to the buffer, so a missing terminator gives a wrong string and a
    // failed comparison, not a read past the end.
    return std::string(buf, strnlen(buf, sizeof buf));
}

// Fixture for conversions that may look at mirror contents, such as the M/E configuration, the
// video format or a key's type.
class ValueConversion : public ::testing::Test {
protected:
    // Runs before every test. Without it, a configuration written by one test would change the
    // tables and scales that later tests see. Tests that loop over several mirror states also call
    // reset_state for each case.
    void SetUp() override { reset_state(); }
};

// Checks the choice of table alone, without converting anything, so a failure here points to the
// address rules and not to the table contents. The pointers are compared, so a different table
// with equal rows would fail as well.
TEST_F(ValueConversion, EachAddressSelectsItsTable)
{
    for (const Addr &a : kTableAddrs) {
        std::vector<uint8_t> m = query_of(a);
        // Selection is made from the message alone here; the value bytes behind the address are
        // still zero.
        KtrByteConv c = ktr_select_byte_conv(m.data());
        EXPECT_EQ(c.kind, KTR_CONV_TABLE) << a.table;
        EXPECT_EQ(c.table, ktr_value_table(a.table)) << a.table;
    }
}

// Guards kTableAddrs against gaps: the round-trip test below loops over that list, so a table
// without an address would go untested there without any failure.
TEST_F(ValueConversion, EveryTableButTheSubMaskSourceHasAnAddress)
{
    for (int i = 0; i < KtrValue_tblcount; i++) {
        std::string name = KtrValue_tbls[i].name;
        bool found = false;
        for (const Addr &a : kTableAddrs)
            found = found || name == a.table;
        // val_keysubmasksrcsel and val_pgm_kpvw_bkgdbusassign_dsk are covered by
        // SubMaskSourceTakesTheRegionPrefix and ProgramOutputBusAssignFollowsTheMeConfiguration.
        // They must not be added to kTableAddrs without care, since the round trip expects plain
        // names at a fixed address.
        if (name == "val_keysubmasksrcsel" || name == "val_pgm_kpvw_bkgdbusassign_dsk")
            continue; // their texts depend on the region or the M/E configuration: below
        // Not fatal, so one run names every table that lacks an address.
        EXPECT_TRUE(found) << name;
    }
}

// Every value of every table converts to its code and back: a name gives
// the code of its first row; that code reads back as the name of the first
// row holding it, which gives the same code again. Every code of a table
// reads back as its first row's name.
int first_code_of(const KtrValRow *t, const char *name)
{
    // The first row with the name wins: "reserved" in val_meoutassign stands for 9 and 10 and
    // gives 9. The mask brings the table's code to the byte that to_code returns, so the two can
    // be compared directly.
    for (const KtrValRow *s = t; s->name != nullptr; s++)
        if (strcmp(s->name, name) == 0)
            return s->code & 0xFF;
    return -1;
}

// The reverse lookup, again by first match. Code 1 in val_onoff is held by "true", "ON" and "On"
// and gives "true". Both sides are masked to a byte, and the result is null if no row holds the
// code.
const char *first_name_of(const KtrValRow *t, int code)
{
    for (const KtrValRow *s = t; s->name != nullptr; s++)
        if ((s->code & 0xFF) == (code & 0xFF))
            return s->name;
    return nullptr;
}

// For each row: name to code, code to name, that name to code again, and then the row's own code
// to its name. With "On" in val_onoff the path is 1, "true", 1. Names need not survive the trip,
// but codes must.
TEST_F(ValueConversion, EveryValueToCodeAndBack)
{
    for (const Addr &a : kTableAddrs) {
        const KtrValRow *t = ktr_value_table(a.table);
        for (const KtrValRow *r = t; r->name != nullptr; r++) {
            int code = to_code(a, r->name);
            EXPECT_EQ(code, first_code_of(t, r->name)) << a.table << " " << r->name;
            // Starts at a value that is neither success (0) nor refusal (-1), so the check below
            // also shows that a result was delivered.
            int res = -2;
            std::string text = to_text(a, static_cast<uint8_t>(code), &res);
            EXPECT_EQ(res, 0) << a.table;
            EXPECT_EQ(text, first_name_of(t, code)) << a.table << " " << r->name;
            // The name read back may differ from the one sent, but must stand for the same code.
            // Otherwise reading a setting and writing it back would change it.
            EXPECT_EQ(to_code(a, text.c_str()), code) << a.table << " " << text;
            // Reaches codes that no name leads to. In val_chr_samplemark "true" is converted to 2,
            // so code 3 of the second row is tested only here, and reads back as "true".
            EXPECT_EQ(to_text(a, static_cast<uint8_t>(r->code)), first_name_of(t, r->code))
                << a.table << " code " << r->code;
        }
    }
}

// The same address gives different tables depending on the M/E configuration held in the mirror.
// Each half writes the configuration first and then converts, and the order matters because the
// conversion looks at the mirror at the time of the call.
TEST_F(ValueConversion, ProgramOutputBusAssignFollowsTheMeConfiguration)
{
    // The two addresses differ only in the index byte, 0 for the first output and 1 for the
    // second, which is what separates them once the DSK configuration is active.
    const Addr first = {"", 0x20, 0x12, 12, 1, 0, 0};
    const Addr second = {"", 0x20, 0x12, 12, 1, 1, 0};
    // M/E configuration 0 "Standard": the background bus names.
    ASSERT_GE(mirror_write({1, 3, 5, 0x20, 0x12, 0x0A, 0, 0}), 0);
    // Confirms that the mirror write was understood before any text is converted, so a failure
    // below is not mistaken for a wrong table.
    EXPECT_FALSE(is_meconfig_dskmode(0));
    EXPECT_EQ(to_code(first, "Sub Clean"), 5);
    // "Bkgd3" exists only in the DSK variant of the table, so its refusal shows which table was
    // used.
    EXPECT_EQ(to_code(first, "Bkgd3"), -1);
    // "DSK": the first output takes the DSK background names, the others not.
    ASSERT_GE(mirror_write({1, 3, 5, 0x20, 0x12, 0x0A, 0, 3}), 0);
    // The value 3 written above is the code of "DSK" in val_meconfig, not its row number, which is
    // 2.
    EXPECT_TRUE(is_meconfig_dskmode(0));
    EXPECT_EQ(to_code(first, "Bkgd3"), 2);
    EXPECT_EQ(to_text(first, 3), "Bkgd4");
    // The DSK names replace the usual ones for this output and are not added to them, so "Clean"
    // is now refused.
    EXPECT_EQ(to_code(first, "Clean"), -1);
    // Same configuration, other index: the second output still takes "Clean" as 4, and below reads
    // 6 as "Utility3", a code the four-row DSK table does not have.
    EXPECT_EQ(to_code(second, "Clean"), 4);
    EXPECT_EQ(to_text(second, 6), "Utility3");
}

// One text to be converted at one address. The table member of addr is not read by to_code.
struct TextCase {
    // Label printed when the case fails; it has no influence on the conversion.
    const char *what;
    Addr addr;
    const char *text;
    int code; // -1: refused
};

// cmd2 0x11 is 17, the address listed for val_onoff in kTableAddrs. It serves as the plain on/off
// example in the write and read cases.
const Addr kKeyInvert = {"", 1, 0x62, 0x11, 0, 0, 0};
// Selects val_keypriority. Its codes hold two bits for each place, lowest bits first, each holding
// the key number minus one. "2,1,3,4" gives 1 + 0*4 + 2*16 + 3*64 = 225, and "4,3,2,1" gives 3 +
// 2*4 + 1*16 + 0*64 = 27.
const Addr kPriority = {"", 1, 0x1E, 3, 0, 0, 0};

// Many cases come in pairs on both sides of a limit: vblank 41 is taken and 42 refused, chroma
// cmd2 15 and 16 likewise. In filter tables each decimal digit fills four bits, so "10" is 0x10 =
// 16 and "16" is 0x16 = 22. The fc numbers use no table: "12ab" gives 12 and "abc" gives 0 instead
// of a refusal. Bit 0x80 of cmd1 is ignored at setup 0x90, but in region 0x21 cmd1 0x89 is refused
// where 9 is taken.
const TextCase kTextCases[] = {
    {"On", kKeyInvert, "On", 1},
    {"ON", kKeyInvert, "ON", 1},
    {"true", kKeyInvert, "true", 1},
    {"Off", kKeyInvert, "Off", 0},
    {"case matters", kKeyInvert, "on", -1},
    {"no value", kKeyInvert, "", -1},
    {"priority 1234", kPriority, "1,2,3,4", 228},
    {"priority 2134", kPriority, "2,1,3,4", 225},
    {"priority 2314", kPriority, "2,3,1,4", 201},
    {"priority 4321", kPriority, "4,3,2,1", 27},
    {"filter 9", {"", 1, 0x50, 12, 0, 0, 0}, "9", 9},
    {"filter 10", {"", 1, 0x50, 12, 0, 0, 0}, "10", 16},
    {"filter 16", {"", 1, 0x50, 13, 0, 0, 0}, "16", 22},
    {"filter 17", {"", 1, 0x50, 13, 0, 0, 0}, "17", -1},
    {"type16 1", {"", 1, 0x30, 9, 0, 0, 0}, "1", 0},
    {"type16 16", {"", 1, 0x4D, 9, 0, 0, 0}, "16", 15},
    {"input phase -1", {"", 0x20, 0x11, 10, 0, 0, 0}, "-1", 255},
    {"input phase -16", {"", 0x20, 0x11, 10, 0, 0, 0}, "-16", 240},
    {"input phase 16", {"", 0x20, 0x11, 10, 0, 0, 0}, "16", 16},
    {"input phase 17", {"", 0x20, 0x11, 10, 0, 0, 0}, "17", -1},
    {"vblank 41", {"", 0x20, 0x11, 14, 0, 0, 0}, "41", 41},
    {"vblank 42", {"", 0x20, 0x11, 14, 0, 0, 0}, "42", -1},
    {"dsk bus 18", {"", 0x20, 0x12, 15, 0, 0, 0}, "18", 18},
    {"dsk bus 0", {"", 0x20, 0x12, 15, 0, 0, 0}, "0", -1},
    {"sdi assign 80", {"", 0x20, 0x51, 3, 0, 0, 0}, "80", 80},
    {"reference Tri-Sync", {"", 0x20, 0x10, 10, 0, 0, 0}, "Tri-Sync", 0},
    {"me out reserved", {"", 0x20, 0x12, 11, 0, 0, 0}, "reserved", 9},
    {"setup write bit ignored", {"", 0x20, 0x90, 10, 0, 0, 0}, "BB", 1},
    {"fc number", {"", 0x20, 0x1A, 12, 0, 0, 0}, "200", 200},
    {"fc number not a number", {"", 0x20, 0x1A, 3, 0, 0, 0}, "abc", 0},
    {"fc number stops at non-digit", {"", 0x20, 0x3E, 23, 0, 0, 0}, "12ab", 12},
    {"region 0x1E", {"", 0x1E, 0, 5, 0, 0, 0}, "true", 1},
    {"region 0x1E other cmd1", {"", 0x1E, 1, 5, 0, 0, 0}, "true", -1},
    {"region 0x21 cmd1 9", {"", 0x21, 9, 0, 0, 0, 0}, "true", 1},
    {"region 0x21 cmd1 0x89", {"", 0x21, 0x89, 0, 0, 0, 0}, "true", -1},
    {"region 8", {"", 8, 0x62, 0x11, 0, 0, 0}, "true", -1},
    {"crop other x", {"", 1, 0x1D, 0, 1, 3, 0}, "On", 1},
    {"vqe wipe 0x1C c2 0x12", {"", 1, 0x1C, 0x12, 0, 0, 0}, "true", 1},
    {"vqe wipe 0x1C c2 0x10", {"", 1, 0x1C, 0x10, 0, 0, 0}, "true", -1},
    {"vqe wipe 0x1C c2 0x07", {"", 1, 0x1C, 0x07, 0, 0, 0}, "true", -1},
    {"chroma c2 15", {"", 2, 0x53, 15, 0, 0, 0}, "true", 1},
    {"chroma c2 16", {"", 2, 0x53, 16, 0, 0, 0}, "true", -1},
    {"wash 13 other cmd1", {"", 1, 0x30, 13, 0, 0, 0}, "Matte", -1},
    {"key type2 c2 8", {"", 1, 0x60, 8, 0, 0, 0}, "true", -1},
    {"key type2 c2 7", {"", 1, 0x6C, 7, 0, 0, 0}, "true", 1},
    {"resizer c2 40 other x", {"", 1, 0x58, 40, 1, 29, 0}, "1", -1},
    {"resizer c2 24", {"", 1, 0x5B, 24, 0, 0, 0}, "On", 1},
    {"safe title c2 10", {"", 0x20, 2, 10, 0, 0, 0}, "true", -1},
    {"ope setup c2 2", {"", 0x20, 0x12, 2, 0, 0, 0}, "true", 1},
    {"ope setup c2 1", {"", 0x20, 0x12, 1, 0, 0, 0}, "true", -1},
    {"ope setup c2 21", {"", 0x20, 0x12, 21, 0, 0, 0}, "true", -1},
    {"ope setup c2 28", {"", 0x20, 0x12, 28, 0, 0, 0}, "true", -1},
    {"ccr 0x12", {"", 0x17, 0x12, 1, 0, 0, 0}, "true", 1},
    {"ccr 0x20", {"", 0x17, 0x20, 1, 0, 0, 0}, "true", -1},
    {"fmem decode only", {"", 0x14, 0, 24, 0, 0, 0}, "1,2", -1},
    {"spot auto start", {"", 0x16, 0x16, 49, 0, 0, 0}, "true", 1},
};

// Runs every case against the state left by SetUp, with no mirror writes, so these addresses must
// give the expected answer without any stored configuration. The label is attached because several
// cases share address and text.
TEST_F(ValueConversion, TextsToCodes)
{
    for (const TextCase &c : kTextCases)
        EXPECT_EQ(to_code(c.addr, c.text), c.code) << c.what;
}

// One code to be read as text, with both the text and the return value expected.
struct ReadCase {
    const char *what;
    Addr addr;
    uint8_t code;
    const char *text;
    // 0 when a text was found, -1 when the code or the address has none. In the failing cases the
    // text must be empty as well, so a caller never shows leftovers.
    int result;
};

// Besides table lookups this covers codes turned into text by calculation. At frame memory cmd2
// 24, 0x85 splits into bit 7 and the rest and gives "1,5"; 0x03 at cmd1 0x41, cmd2 134 gives
// "0,3". The signed setup values read 0xFE as 254 - 256 = -2. Code 2 at the key invert address
// fails because the table has no such row, and cmd1 0x55 fails because it has no table.
const ReadCase kReadCases[] = {
    {"key invert 1", kKeyInvert, 1, "true", 0},
    {"key invert 0", kKeyInvert, 0, "false", 0},
    {"key invert 2 unknown", kKeyInvert, 2, "", -1},
    {"priority 27", kPriority, 27, "4,3,2,1", 0},
    {"sample mark 3", {"", 1, 0x50, 0, 0, 0, 0}, 3, "true", 0},
    {"key mask 1", {"", 1, 0x62, 19, 0, 0, 0}, 1, "Key Mask", 0},
    {"fmem 24 bit 7", {"", 0x14, 0, 24, 0, 0, 0}, 0x85, "1,5", 0},
    {"fmem 160 number", {"", 0x15, 0, 160, 0, 0, 0}, 200, "200", 0},
    {"fmem clip 0x41", {"", 0x14, 0x41, 134, 0, 0, 0}, 0x03, "0,3", 0},
    {"fmem 3/36 number", {"", 0x14, 3, 36, 0, 0, 0}, 7, "7", 0},
    {"setup 8/16 signed", {"", 0x20, 8, 16, 0, 0, 0}, 0xFE, "-2", 0},
    {"setup 8/22 signed", {"", 0x20, 8, 22, 0, 0, 0}, 0x05, "5", 0},
    {"fc number", {"", 0x20, 0x1A, 24, 0, 0, 0}, 255, "255", 0},
    {"no table", {"", 0x20, 0x55, 0, 0, 0, 0}, 1, "", -1},
    {"gpi enable", {"", 0x20, 9, 3, 0, 0, 0}, 255, "Enable", 0},
    {"reference 0", {"", 0x20, 0x10, 10, 0, 0, 0}, 0, "Tri Sync", 0},
    {"store 1", {"", 0x20, 0x10, 5, 0, 0, 0}, 1, "true", 0},
};

// Checks text and result separately, because an empty text alone would not tell a refusal from an
// empty name.
TEST_F(ValueConversion, CodesToTexts)
{
    for (const ReadCase &c : kReadCases) {
        // Preset to a value the cases do not expect, so a result that was never written is
        // noticed.
        int r = -2;
        EXPECT_EQ(to_text(c.addr, c.code, &r), c.text) << c.what;
        EXPECT_EQ(r, c.result) << c.what;
    }
}

// An exception in the byte converter: this address carries two value bytes although it goes
// through the byte function. The length 5 counts three address bytes and those two, so the value
// lies at offsets 5 and 6.
TEST_F(ValueConversion, FrameMemoryShortNumberReadsTheLastTwoBytes)
{
    // Region 0x14, cmd1 1, cmd2 131: the value of the last two bytes (host order).
    std::vector<uint8_t> m = {3, 5, 0x14, 1, 131, 0x34, 0x12, 0, 0};
    char buf[32];
    EXPECT_EQ(ktr_convert_byte_std(m.data(), buf, KTR_CODE2TEXT, sizeof buf), 0);
    // 0x34 followed by 0x12 is 0x1234 = 4660 on a little-endian host. A host with the other byte
    // order would read 0x3412 = 13330, so this expectation is bound to the host.
    EXPECT_STREQ(buf, "4660");
}

// One text sent in one region; the same text may have a different code in each region, or none.
struct SubMaskCase {
    // Regions 0 and 4 both give the PP codes, 1 to 3 the ME1 to ME3 codes. Higher regions such as
    // 5 have no rows and are refused.
    uint8_t ea;
    const char *text;
    int code;
};

// The sub-mask source is looked up with the region's prefix.
const SubMaskCase kSubMask[] = {
    {0, "Wipe", 2},          {4, "Wipe", 2},           {1, "Wipe", 3},
    {2, "Wipe", 4},          {3, "Wipe", 5},           {0, "Utility1 Bus", 1},
    {2, "Utility1 Bus", 1},  {5, "Wipe", -1},          {7, "Utility1 Bus", -1},
    {1, "ME1Wipe", -1},
};

// Sends the short names a user would see and checks that the region completes them. "Wipe" in
// region 2 is looked up as "ME2Wipe" and gives 4. The full name "ME1Wipe" is refused in region 1,
// since the prefix is put in front of it once more.
TEST_F(ValueConversion, SubMaskSourceTakesTheRegionPrefix)
{
    for (const SubMaskCase &c : kSubMask) {
        Addr a = {"", c.ea, 0x66, 3, 0, 0, 0};
        EXPECT_EQ(to_code(a, c.text), c.code) << int(c.ea) << " " << c.text;
    }
    // Reading needs no prefix: the table starts with plain "Wipe" and "Utility1 Bus" rows for the
    // codes 1 to 5, and the first match wins. Moving those rows behind the prefixed ones would
    // make code 4 read as "ME2Wipe".
    Addr a = {"", 2, 0x62, 3, 0, 0, 0};
    EXPECT_EQ(to_text(a, 4), "Wipe");
    EXPECT_EQ(to_text(a, 1), "Utility1 Bus");
    // Room for "ME", a region number and the terminator.
    char prefix[8];
    ktr_submask_prefix(4, prefix, sizeof prefix);
    EXPECT_STREQ(prefix, "PP");
    // The prefix is built from the number without asking whether the table has rows for it. Region
    // 6 gives "ME6", and it is the lookup afterwards that finds nothing.
    ktr_submask_prefix(6, prefix, sizeof prefix);
    EXPECT_STREQ(prefix, "ME6");
}

// A text that does not fit is shortened and still counts as success, so a caller cannot tell from
// the result that characters are missing.
TEST_F(ValueConversion, TextLongerThanTheBufferIsCut)
{
    Addr a = {"", 1, 0x62, 0x11, 0, 0, 0};
    std::vector<uint8_t> m = query_of(a);
    // The same steps as in to_text, written out because that helper has a fixed 64-byte buffer.
    // Again the value is stored before the length is raised.
    m[static_cast<size_t>(m[1] + 2)] = 0x01;
    m[1]++;
    // Room for two characters and the terminator, so "true" must come out as "tr".
    char buf[3];
    EXPECT_EQ(ktr_convert_byte_std(m.data(), buf, KTR_CODE2TEXT, sizeof buf), 0);
    EXPECT_STREQ(buf, "tr");
}

// 16-bit values.

std::vector<uint8_t> short_msg(uint8_t ea, uint8_t c1, uint8_t c2, int nidx = 0, uint8_t x = 0)
{
    // Same layout as query_of, but with at most one index byte. The value starts at offset 5
    // without an index and at 6 with one.
    std::vector<uint8_t> m = {3, static_cast<uint8_t>(3 + nidx), ea, c1, c2};
    // Any nonzero nidx adds exactly one byte, while the length above adds nidx itself, so pass
    // only 0 or 1.
    if (nidx)
        m.push_back(x);
    m.resize(m.size() + 8, 0);
    return m;
}

// One text for the 16-bit converter, with the two value bytes and the return value expected.
struct ShortWriteCase {
    const char *what;
    uint8_t ea, c1, c2;
    // Scale type handed to the converter, which maps the text's range to 16 bits. -1 means no
    // scale, and then "50" leaves the value at 0.
    int scv;
    const char *text;
    // Expected value, compared high byte first, as the converter places it in the message.
    uint16_t code;
    // 1 for a text that starts with "diff", 0 for an absolute value. The caller needs this to tell
    // a relative change from a setting. Text that is not a number also gives 0, with code 0.
    int result;
};

// "diff-5" is sent unscaled as 65536 - 5 = 0xFFFB. In scale 3, 50 is half of the range, 0x8000,
// and 100 gives 0xFFFF because 0x10000 does not fit in 16 bits. In scale 56, -100 gives 0x8001.
// The clip transition addresses with cmd2 144 and 148 take the number as it is, while 149 is
// scaled again, and cmd2 144 in the setup region is scaled too.
const ShortWriteCase kShortWrites[] = {
    {"diff -5", 1, 0x62, 0x90, 3, "diff-5", 0xFFFB, 1},
    {"diff 7", 1, 0x62, 0x90, 3, "diff7", 0x0007, 1},
    {"diff nothing", 1, 0x62, 0x90, 3, "diff", 0x0000, 1},
    {"scale 3 50.00", 1, 0x62, 0x90, 3, "50.00", 0x8000, 0},
    {"scale 3 100", 1, 0x62, 0x90, 3, "100", 0xFFFF, 0},
    {"scale 56 -100", 2, 0x30, 0x20, 56, "-100", 0x8001, 0},
    {"no scale", 2, 0x30, 0x20, -1, "50", 0x0000, 0},
    {"not a number", 2, 0x30, 0x20, 3, "abc", 0x0000, 0},
    {"clip trans plain number", 1, 0x1A, 144, 3, "1234", 1234, 0},
    {"clip trans plain 148", 3, 0x9A, 148, 3, "65535", 0xFFFF, 0},
    {"clip trans 149 by scale", 1, 0x1A, 149, 3, "50", 0x8000, 0},
    {"setup region not plain", 0x20, 0x1A, 144, 3, "50", 0x8000, 0},
};

// Each case gets a new zeroed message, so a value byte left over from the previous case cannot
// make a check pass.
TEST_F(ValueConversion, ShortTextsToCodes)
{
    for (const ShortWriteCase &c : kShortWrites) {
        std::vector<uint8_t> m = short_msg(c.ea, c.c1, c.c2);
        char buf[64];
        snprintf(buf, sizeof buf, "%s", c.text);
        EXPECT_EQ(ktr_convert_short_std(m.data(), buf, KTR_TEXT2CODE, c.scv, sizeof buf), c.result) << c.what;
        // The high byte comes first in a message to be sent. Offsets 5 and 6 are right because no
        // case here has an index byte.
        EXPECT_EQ((m[5] << 8) | m[6], c.code) << c.what;
    }
}

// One 16-bit value to be read as text. There is no result member because every case, even the
// unknown scale, must return 0.
struct ShortReadCase {
    const char *what;
    uint8_t ea, c1, c2;
    int scv;
    // Held as a number and copied into the message in the byte order of the host, unlike the
    // written values above, which are compared high byte first.
    uint16_t code;
    const char *text;
};

// The same code reads differently by scale: 0x8000 is "50.00" in scale 3 and "-100.00" in scale
// 56, and 0xC000 is "+50.00" in scale 19, with its sign. Plain addresses ignore the scale, so
// 40000 stays "40000". At setup cmd2 24 this holds for cmd1 8 but not for 0x88, so bit 0x80
// matters here. A scale type of 200 gives an empty text without an error.
const ShortReadCase kShortReads[] = {
    {"scale 3 50.00 without blanks", 1, 0x62, 0x98, 3, 0x8000, "50.00"},
    {"scale 56 -100.00", 1, 0x30, 0x28, 56, 0x8000, "-100.00"},
    {"scale 19 +50.00", 1, 0x30, 0x28, 19, 0xC000, "+50.00"},
    {"clip trans plain", 1, 0x1A, 146, 3, 40000, "40000"},
    {"setup 8/24 plain", 0x20, 8, 24, 3, 65535, "65535"},
    {"setup 0x88/24 by scale", 0x20, 0x88, 24, 3, 0x8000, "50.00"},
    {"scale above 135", 1, 0x30, 0x28, 200, 0x8000, ""},
};

// Reads use the host's byte order and writes the message's order, so the output of the write test
// cannot simply be fed back in here.
TEST_F(ValueConversion, ShortCodesToTexts)
{
    for (const ShortReadCase &c : kShortReads) {
        std::vector<uint8_t> m = short_msg(c.ea, c.c1, c.c2);
        // Three address bytes and two value bytes. short_msg counts the address only, as for a
        // query.
        m[1] = 5;
        memcpy(&m[5], &c.code, 2); // a read answer holds the value in host order
        char buf[64];
        // Makes sure that the empty text expected for scale 200 is really written and is not just
        // what the buffer happened to hold.
        memset(buf, 'x', sizeof buf);
        EXPECT_EQ(ktr_convert_short_std(m.data(), buf, KTR_CODE2TEXT, c.scv, sizeof buf), 0) << c.what;
        EXPECT_STREQ(buf, c.text) << c.what;
    }
}

// The resizer scale types by video format, aspect and index.
struct ResizerScaleCase {
    // Format and aspect are written to the mirror before the call; x is the index byte of the
    // message whose scale is asked for.
    uint8_t format, aspect, x;
    // Scale type that must come back. A 7 is the type passed in by the test, so it means the
    // address was left alone.
    int scv;
};

// For index 26, format 3 with aspect 1 gives 116 and format 0 with aspect 1 gives 104. Aspect can
// matter within one format, as at index 162 with format 4, where 1 gives 85 and 3 gives 86, or
// make no difference, as at index 33 with format 5. Indexes 30 and 161 keep the type passed in.
const ResizerScaleCase kResizerScales[] = {
    {3, 1, 26, 116}, {4, 0, 27, 115}, {0, 1, 26, 104}, {0, 0, 27, 107},
    {3, 1, 28, 121}, {3, 2, 29, 118}, {1, 1, 28, 109}, {1, 0, 29, 109},
    {4, 1, 32, 63},  {4, 0, 52, 110}, {2, 1, 32, 58},  {2, 0, 52, 101},
    {3, 1, 33, 114}, {3, 0, 53, 111}, {5, 1, 33, 59},  {5, 0, 53, 59},
    {3, 1, 160, 89}, {3, 0, 160, 88}, {0, 1, 160, 96}, {0, 0, 160, 94},
    {4, 1, 162, 85}, {4, 3, 162, 86}, {0, 1, 162, 93}, {0, 0, 162, 93},
    {3, 1, 30, 7},   {0, 0, 161, 7},
};

// The scale type depends on two mirror items and the index, so each case sets up both items before
// asking.
TEST_F(ValueConversion, ResizerScaleTypesFollowFormatAndAspect)
{
    for (const ResizerScaleCase &c : kResizerScales) {
        // SetUp runs once for the whole loop, so every case clears the mirror itself and does not
        // inherit the format or aspect of the one before.
        reset_state();
        // The length 6 counts three address bytes and three value bytes, of which the first is the
        // format. Mirror messages have one byte more in front than those built by short_msg.
        ASSERT_GE(mirror_write({1, 3, 6, 0x20, 0x10, 0x06, c.format, 0, 0}), 0);
        ASSERT_GE(mirror_write({1, 3, 5, 0x20, 0x10, 0x07, 2, c.aspect}), 0); // aspect of M/E-2
        // Region 2 matches the index 2 in the aspect message above. With another region the
        // adjustment would look at an aspect this test never wrote.
        std::vector<uint8_t> m = short_msg(2, 0x59, 0x68, 1, c.x);
        EXPECT_EQ(ktr_adjust_scaletype(m.data(), 7), c.scv)
            << "format " << int(c.format) << " aspect " << int(c.aspect) << " x " << int(c.x);
    }
}

// One combination of key type and edge modification, with the scale type expected for the edge
// width.
struct EdgeWidthCase {
    // type and modify are codes of val_keytype and val_keyedgemodify; c2 is the cmd2 of the
    // message whose scale is asked for.
    uint8_t type, modify, c2;
    int scv;
};

// Key types 1, 2, 4 and 5 give scale 1 with modify 0. For the two pattern types modify decides:
// 136 with 2 or 8 gives 3, and 8 with 1, 4, 16 or 32 gives 1. The 9 passed in comes back for type
// 3 and modify 64, which have no row in their tables, and for cmd2 0x93, which is not an edge
// width address.
const EdgeWidthCase kEdgeWidths[] = {
    {1, 0, 0x92, 1},   {2, 0, 0x9A, 1},    {4, 0, 0x92, 1},  {5, 0, 0x92, 1},  {3, 0, 0x92, 9},
    {136, 2, 0x92, 3}, {136, 8, 0x9A, 3},  {8, 1, 0x92, 1},  {8, 4, 0x92, 1},  {8, 16, 0x92, 1},
    {8, 32, 0x92, 1},  {136, 64, 0x92, 9}, {1, 0, 0x93, 9},
};

// The scale of one setting depends on two other settings of the same key, so both are written to
// the mirror first. Nothing in the message itself tells them.
TEST_F(ValueConversion, KeyEdgeWidthScaleFollowsKeyTypeAndEdgeModify)
{
    for (const EdgeWidthCase &c : kEdgeWidths) {
        // Clears type and modify from the previous case, so that each expected scale rests on the
        // two writes below alone.
        reset_state();
        // Key 2 of M/E-1 (cmd1 0x66).
        ASSERT_GE(mirror_write({1, 3, 4, 1, 0x66, 5, c.type}), 0);
        ASSERT_GE(mirror_write({1, 3, 4, 1, 0x66, 6, c.modify}), 0);
        // cmd1 0xE6 is 0x66 with bit 0x80 set. The adjustment must drop that bit to find the key
        // whose type and modify were stored under 0x66.
        std::vector<uint8_t> m = short_msg(1, 0xE6, c.c2);
        EXPECT_EQ(ktr_adjust_scaletype(m.data(), 9), c.scv) << int(c.type) << "/" << int(c.modify);
    }
}

// The same cmd1, cmd2 and index 26 give 116 or 104 in region 2. In region 0x20 the address means
// something else, so the type passed in must come back unchanged.
TEST_F(ValueConversion, OtherRegionsKeepTheRowScale)
{
    std::vector<uint8_t> m = short_msg(0x20, 0x59, 0x68, 1, 26);
    EXPECT_EQ(ktr_adjust_scaletype(m.data(), 12), 12);
}

// Resizer floats.

std::vector<uint8_t> long_msg(uint8_t ea, uint8_t x)
{
    // The length 4 counts region, cmd1, cmd2 and the index byte. The four bytes of the float
    // therefore start at offset 6, and filling up to 16 bytes leaves room for them.
    std::vector<uint8_t> m = {3, 4, ea, 0x58, 0x48, x};
    m.resize(16, 0);
    return m;
}

// The first byte is widened to uint32_t before the shift, because a promoted int would overflow
// for values from 0x80 up. The other shifts stay within an int.
uint32_t be32(const uint8_t *p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
uint32_t float_bits(float f)
{
    // The bits are copied because reading a float through an integer pointer breaks the aliasing
    // rules. Comparing bits makes the check exact, without a tolerance.
    uint32_t b;
    memcpy(&b, &f, 4);
    return b;
}

// One text written as a resizer float under a given video format and aspect.
struct LongCase {
    const char *what;
    // Format and aspect go into the mirror and choose the factor; x is the index byte and decides
    // whether the factor applies at all.
    uint8_t format, aspect, x;
    const char *text;
    // The value expected in the message, already multiplied by the factor.
    float sent;
};

// Format 3 with aspect 1 has factor 4, so 1.5 is sent as 6.0; format 4 with aspect 0 has factor 3,
// so 2 is sent as 6.0. Index 0x51 has no factor even with format 3 and aspect 1. "abc" and "inf"
// are both sent as 0, so no infinite value reaches the message.
const LongCase kLongWrites[] = {
    {"factor 1", 0, 0, 0x50, "1.5", 1.5f},
    {"format 3 aspect 1 factor 4", 3, 1, 0x50, "1.5", 6.0f},
    {"format 4 aspect 0 factor 3", 4, 0, 0x54, "2", 6.0f},
    {"format 3 other index", 3, 1, 0x51, "2", 2.0f},
    {"not a number", 0, 0, 0x50, "abc", 0.0f},
    {"not finite", 0, 0, 0x50, "inf", 0.0f},
};

// Writing multiplies by the factor and reading, tested further down, divides by it. The two tests
// must change together, or a value read back would differ from the one set.
TEST_F(ValueConversion, ResizerFloatsAreSentTimesTheFactor)
{
    for (const LongCase &c : kLongWrites) {
        // Needed for each case, since the factor depends on the format and aspect left in the
        // mirror.
        reset_state();
        ASSERT_GE(mirror_write({1, 3, 6, 0x20, 0x10, 0x06, c.format, 0, 0}), 0);
        // Index 1 belongs to region 1, which long_msg is given below; the factor is chosen by the
        // aspect of that same M/E.
        ASSERT_GE(mirror_write({1, 3, 5, 0x20, 0x10, 0x07, 1, c.aspect}), 0);
        std::vector<uint8_t> m = long_msg(1, c.x);
        char buf[32];
        snprintf(buf, sizeof buf, "%s", c.text);
        // 0 is expected for unreadable text as well, so the result does not tell a caller that the
        // value was replaced by 0.
        EXPECT_EQ(ktr_convert_long_std(m.data(), buf, KTR_TEXT2CODE, sizeof buf), 0);
        // The float goes out with its high byte first, so be32 puts it together independently of
        // the host's byte order.
        EXPECT_EQ(be32(&m[6]), float_bits(c.sent)) << c.what;
    }
}

// One stored float and the text it must be shown as, under a given format and aspect.
struct LongReadCase {
    const char *what;
    uint8_t format, aspect, x;
    // The value as the mirror answer holds it, still multiplied by the factor.
    float stored;
    const char *text;
};

// With factor 4, 120 becomes 30 and is limited to "24.9999", and -120 becomes "-24.9999", while 6
// gives "1.5000" untouched. With factor 3, 120 gives "40.0000", so the limit belongs to factor 4
// and not to the index. Index 0x52 is neither divided nor limited. The text has four decimals
// throughout.
const LongReadCase kLongReads[] = {
    {"factor 1", 0, 0, 0x50, 1.5f, "1.5000"},
    {"factor 4 and clamp", 3, 1, 0x50, 120.0f, "24.9999"},
    {"factor 4 and clamp below", 4, 1, 0x54, -120.0f, "-24.9999"},
    {"factor 4 inside", 3, 1, 0x50, 6.0f, "1.5000"},
    {"factor 3 no clamp", 3, 0, 0x50, 120.0f, "40.0000"},
    {"other index no clamp", 3, 1, 0x52, 120.0f, "120.0000"},
};

// The order inside the conversion matters: the division comes before the limit. Limiting 6.0 or
// 120.0 first would give the same text in some cases, but 120 limited and then divided by 4 would
// read about 6.25 instead of 24.9999.
TEST_F(ValueConversion, ResizerFloatsReadBackDividedAndClamped)
{
    for (const LongReadCase &c : kLongReads) {
        reset_state();
        ASSERT_GE(mirror_write({1, 3, 6, 0x20, 0x10, 0x06, c.format, 0, 0}), 0);
        ASSERT_GE(mirror_write({1, 3, 5, 0x20, 0x10, 0x07, 1, c.aspect}), 0);
        std::vector<uint8_t> m = long_msg(1, c.x);
        // Four address bytes and four bytes of float, as an answer counts them; long_msg sets the
        // length for a query without a value.
        m[1] = 8;
        // Copied in the byte order of the host, the form in which a read answer holds it, and not
        // high byte first as in the write test.
        memcpy(&m[6], &c.stored, 4);
        char buf[32];
        EXPECT_EQ(ktr_convert_long_std(m.data(), buf, KTR_CODE2TEXT, sizeof buf), 0);
        EXPECT_STREQ(buf, c.text) << c.what;
    }
}

} // namespace
