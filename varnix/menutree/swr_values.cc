// Value conversion of the switcher leaves: value tables, the choice of table
// for a message, 16-bit scales with their exceptions and resizer floats.
#include "varnix/menutree/swr_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <span>

#include "common/in_range.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/scale_conv.h"
#include "varnix/core/log.h"
#include "varnix/core/util.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_system_reads.h"

// The value tables, each row a name and its code, in the order they are
// searched: the first equal name gives the code, the first equal code the
// name.
static constexpr KtrValRow val_onoff[] = {
    {"true", 1}, {"false", 0}, {"ON", 1}, {"OFF", 0}, {"On", 1}, {"Off", 0},
    {nullptr, 0},
};

// ktr_adjust_scaletype tests these codes as bare numbers (1, 2, 4 and 5 against 8 and 136) to pick
// a scale, so a code changed here has to change there too.
static constexpr KtrValRow val_keytype[] = {
    {"Luminance", 1}, {"Linear", 2}, {"Chroma", 4}, {"Color Vector", 5}, {"Wipe Pattern", 136},
    {"Key Wipe Pattern", 8},
    {nullptr, 0},
};

static constexpr KtrValRow val_keysrcselect[] = {
    {"Self", 2}, {"Auto Select", 8}, {"Split", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_keyfillselect[] = {
    {"Key Bus", 1}, {"Matte", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_keymasksrcsel[] = {
    {"Box", 0}, {"Pattern", 8},
    {nullptr, 0},
};

// The encoder puts the M/E name in front of the text before it searches, so "Wipe" on ea 1 is
// looked up as "ME1Wipe" and gives 3, and "Utility1 Bus" as "ME1Utility1 Bus" gives 1. The bare
// names come first for the way back: codes 2 to 5 all read "Wipe" and 1 reads "Utility1 Bus". With
// a prefixed row on top, the decoder would show the prefix.
static constexpr KtrValRow val_keysubmasksrcsel[] = {
    {"Wipe", 2}, {"Wipe", 3}, {"Wipe", 4}, {"Wipe", 5}, {"Utility1 Bus", 1}, {"ME1Wipe", 3},
    {"ME2Wipe", 4}, {"ME3Wipe", 5}, {"PPWipe", 2}, {"ME1Utility1 Bus", 1},
    {"ME2Utility1 Bus", 1}, {"ME3Utility1 Bus", 1}, {"PPUtility1 Bus", 1},
    {nullptr, 0},
};

// Codes 2 (Border) and 8 (Outline) are also tested by number in ktr_adjust_scaletype, where they
// select another scale than the rest.
static constexpr KtrValRow val_keyedgemodify[] = {
    {"Normal", 1}, {"Border", 2}, {"Drop Border", 4}, {"Shadow", 16}, {"Outline", 8},
    {"Emboss", 32},
    {nullptr, 0},
};

// Both mask names send 1, so 1 reads back as "Key Mask". Which of the two was meant is carried by
// val_keyforcedfrgd, where they differ as 0 and 1.
static constexpr KtrValRow val_keymask[] = {
    {"Key Mask", 1}, {"Bkgd Mask", 1}, {"null", 0},
    {nullptr, 0},
};

// "Key Mask" stands before "null", so code 0 reads "Key Mask"; "null" is accepted as input but is
// not a result of decoding.
static constexpr KtrValRow val_keyforcedfrgd[] = {
    {"Key Mask", 0}, {"Bkgd Mask", 1}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_keyblink[] = {
    {"Key Blink", 1}, {"Edge Blink", 2}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_keyedgefillsrcsel[] = {
    {"Matte", 2}, {"Utility1 Bus", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_keymixmode[] = {
    {"Normal Mix", 0}, {"Additive Mix", 1},
    {nullptr, 0},
};

// Two codes mean true: 2 and 3 both read "true", while the text "true" sends 2, the first row.
// False is 1, so a 0 byte has no name and fails to decode.
static constexpr KtrValRow val_chr_samplemark[] = {
    {"true", 2}, {"true", 3}, {"false", 1},
    {nullptr, 0},
};

// The codes are binary coded decimal: "9" is 9, but "10" is 16 (hex 10) and "16" is 22 (hex 16).
// Codes 10 to 15 have no name.
static constexpr KtrValRow val_filter16[] = {
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
    {"10", 16}, {"11", 17}, {"12", 18}, {"13", 19}, {"14", 20}, {"15", 21}, {"16", 22},
    {nullptr, 0},
};

// The same sixteen names as val_filter16, but the code is plainly the number less one: "10" is 9
// here and 16 there.
static constexpr KtrValRow val_type16[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 4}, {"6", 5}, {"7", 6}, {"8", 7}, {"9", 8},
    {"10", 9}, {"11", 10}, {"12", 11}, {"13", 12}, {"14", 13}, {"15", 14}, {"16", 15},
    {nullptr, 0},
};

// Each code packs the four numbers as two-bit fields, each less one, the first number in the
// lowest bits. "1,2,3,4" is 0, 1, 2, 3 from the bottom up, binary 11100100, which is 228;
// "4,3,2,1" is binary 00011011, which is 27. The 24 rows are the 24 orders of four, so a code that
// repeats a number has no name. The text must match to the comma, without blanks.
static constexpr KtrValRow val_keypriority[] = {
    {"1,2,3,4", 228}, {"1,2,4,3", 180}, {"1,3,2,4", 216}, {"1,3,4,2", 120}, {"1,4,2,3", 156},
    {"1,4,3,2", 108}, {"2,1,3,4", 225}, {"2,1,4,3", 177}, {"2,3,1,4", 201}, {"2,3,4,1", 57},
    {"2,4,1,3", 141}, {"2,4,3,1", 45}, {"3,1,2,4", 210}, {"3,1,4,2", 114}, {"3,2,1,4", 198},
    {"3,2,4,1", 54}, {"3,4,1,2", 78}, {"3,4,2,1", 30}, {"4,1,2,3", 147}, {"4,1,3,2", 99},
    {"4,2,1,3", 135}, {"4,2,3,1", 39}, {"4,3,1,2", 75}, {"4,3,2,1", 27},
    {nullptr, 0},
};

// Inverted against val_onoff: On is 0 and Off is 1. The capitalised rows come first, so decoding
// gives "On" and "Off", while "ON" and "OFF" are accepted as input.
static constexpr KtrValRow val_keytransdirection[] = {
    {"On", 0}, {"Off", 1}, {"ON", 0}, {"OFF", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_transtype[] = {
    {"Mix", 2}, {"Wipe", 4}, {"Nam", 8}, {"Super Mix", 16}, {"Preset Color Mix", 18},
    {"Cut", 20}, {"VQE Wipe", 32},
    {nullptr, 0},
};

// Codes 0 and 2 both read "false"; the text "false" sends 0 because that row is first.
static constexpr KtrValRow val_patternlimit[] = {
    {"false", 0}, {"true", 1}, {"false", 2},
    {nullptr, 0},
};

// The code is the first number of the pair, so 2, 4 and 6 have no name. val_outputpairselect
// counts the same pairs 0 to 3 instead.
static constexpr KtrValRow val_cliptranstype[] = {
    {"Off", 0}, {"FM1&2", 1}, {"FM3&4", 3}, {"FM5&6", 5}, {"FM7&8", 7},
    {nullptr, 0},
};

static constexpr KtrValRow val_cliptranspointset[] = {
    {"Clear", 0}, {"Current", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_rotation[] = {
    {"Angle", 1}, {"Speed", 4}, {"Magnitude", 2}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_ptnrotation[] = {
    {"Angle", 1}, {"Speed", 4}, {"null", 0},
    {nullptr, 0},
};

// "true" and "false" are input spellings for Mix (2) and off (1). They stand last, so 2 reads back
// as "Mix" and 1 as "null".
static constexpr KtrValRow val_patternmix[] = {
    {"Mix", 2}, {"+ Nam", 4}, {"- Nam", 8}, {"Morphing", 16}, {"null", 1}, {"false", 1},
    {"true", 2},
    {nullptr, 0},
};

// The steps are uneven: "3" sends 4 and "4" sends 6, so codes 3 and 5 fail to decode.
// val_multishiftmp2 has the same names with the codes 0 to 3; which one applies depends on the
// command, as in MeWipe.
static constexpr KtrValRow val_multishift[] = {
    {"1", 1}, {"2", 2}, {"3", 4}, {"4", 6},
    {nullptr, 0},
};

static constexpr KtrValRow val_multishiftmp2[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3},
    {nullptr, 0},
};

static constexpr KtrValRow val_modshape[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3},
    {nullptr, 0},
};

// Works as a pair with val_soft: the same text goes through both tables to set two separate on/off
// bytes. "Border" gives 1 here and 0 there, "Soft" 0 and 1, "Soft Border" 1 and 1, "null" 0 and 0.
// One byte alone cannot give the combined name back: 1 reads "Border" and 0 reads "Soft" here.
static constexpr KtrValRow val_border[] = {
    {"Border", 1}, {"Soft", 0}, {"Soft Border", 1}, {"null", 0},
    {nullptr, 0},
};

// The second half of the pair with val_border; 1 reads "Soft" and 0 reads "Border", as those rows
// come first.
static constexpr KtrValRow val_soft[] = {
    {"Border", 0}, {"Soft", 1}, {"Soft Border", 1}, {"null", 0},
    {nullptr, 0},
};

// H and V both switch pairing on with 1, and the direction itself is in val_pairingslit (H 0, V
// 1). A 1 read through this table alone is therefore shown as "H".
static constexpr KtrValRow val_pairing[] = {
    {"H", 1}, {"V", 1}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_pairingslit[] = {
    {"H", 0}, {"V", 1}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_mainsublink[] = {
    {"Full", 2}, {"Semi", 1}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_wipeedgefillsrcsel[] = {
    {"Matte", 2}, {"Utility2 Bus", 1},
    {nullptr, 0},
};

// Matte is 0 here but 2 in val_wipeedgefillsrcsel, although the other name and its code are equal,
// so the two tables cannot be merged.
static constexpr KtrValRow val_wipefillsrcsel[] = {
    {"Matte", 0}, {"Utility2 Bus", 1},
    {nullptr, 0},
};

// Matte is 0 here and 2 in val_keyedgefillsrcsel, with the same second row.
static constexpr KtrValRow val_edgefillsrcsel[] = {
    {"Matte", 0}, {"Utility1 Bus", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_ptnsrcsel[] = {
    {"Pattern", 8}, {"Wipe", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_keyfillptnsrcsel[] = {
    {"Key Wipe", 2}, {"Edge Pattern", 4},
    {nullptr, 0},
};

static constexpr KtrValRow val_zabtonptnsrcsel[] = {
    {"Key Wipe", 2}, {"Mask Pattern", 3}, {"Edge Pattern", 4},
    {nullptr, 0},
};

// Neither state is 0 or 1: true is 4 and false is 2. A cleared byte therefore has no name and
// decoding it fails.
static constexpr KtrValRow val_colorinvert[] = {
    {"true", 4}, {"false", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_colormix[] = {
    {"Flat Color", 0}, {"Mix Color", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_vqewipe_normalreverse[] = {
    {"Normal", 0}, {"Reverse", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_cropaftertrans[] = {
    {"Off", 0}, {"Last 30p", 1}, {"Last 5p", 2},
    {nullptr, 0},
};

// "Last 5p" is 1 here and 2 in val_cropaftertrans. MeVqeWipeChannel chooses between the two by the
// byte after cmd2.
static constexpr KtrValRow val_croptrans[] = {
    {"Cut", 0}, {"Last 5p", 1}, {"Linear", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_exclusiveptnlimit[] = {
    {"Independ", 1}, {"Auto", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_presetmixselect[] = {
    {"Flat Color", 0}, {"Util2 Bus", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_fieldframemodevideo[] = {
    {"Adaptive Y/C", 0}, {"Adaptive Y", 3}, {"Field", 1}, {"Frame", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_fieldframemodekey[] = {
    {"Adaptive", 0}, {"Field", 1}, {"Frame", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_adaptivemode[] = {
    {"1", 0}, {"2", 1}, {"3", 2}, {"4", 3},
    {nullptr, 0},
};

static constexpr KtrValRow val_interpolationmode[] = {
    {"Multi", 0}, {"Linear", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_filtermode[] = {
    {"Mode1", 0}, {"Mode2", 1}, {"Mode3", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_defocusmode[] = {
    {"Video/Key", 0}, {"Video", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_bordermode[] = {
    {"Flat Color", 2}, {"Beveled Light Edge", 0}, {"Beveled Color Edge", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_maskcource[] = {
    {"Box", 21}, {"Circle", 24}, {"Lum Key", 64},
    {nullptr, 0},
};

// The plain axis names are the "Disable" codes with 64 added: "Disable X" is 1 and "X" is 65,
// "Disable Skew" is 8 and "Skew" is 72. Combinations of bits have no row and fail to decode.
static constexpr KtrValRow val_resizerrotation[] = {
    {"Not Select", 0}, {"Disable X", 1}, {"Disable Y", 2}, {"Disable Z", 4},
    {"Disable Skew", 8}, {"X", 65}, {"Y", 66}, {"Z", 68}, {"Skew", 72},
    {nullptr, 0},
};

static constexpr KtrValRow val_fmem_fileclear[] = {
    {"OK", 0}, {"No File", 1}, {"Lock", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_fmem_direction[] = {
    {"true", 4}, {"false", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_renamesequence[] = {
    {"0", 0}, {"1", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_clippairselect[] = {
    {"0", 0}, {"2", 2}, {"4", 4}, {"6", 6},
    {nullptr, 0},
};

static constexpr KtrValRow val_inoutsel[] = {
    {"Memory Output", 1}, {"Memory Input", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_outputpairselect[] = {
    {"FM1&2", 0}, {"FM3&4", 1}, {"FM5&6", 2}, {"FM7&8", 3},
    {nullptr, 0},
};

static constexpr KtrValRow val_primmasksrc[] = {
    {"Mask 1", 2}, {"Mask 2", 3}, {"null", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_lumprocmode[] = {
    {"Tint", 1}, {"Color Modify", 2}, {"Y Modify", 3},
    {nullptr, 0},
};

// Codes 1 and 2 both read "true"; the text "true" sends 1.
static constexpr KtrValRow val_spotautostart[] = {
    {"true", 1}, {"true", 2}, {"false", 0},
    {nullptr, 0},
};

// Has the names of val_keymasksrcsel, but Pattern is 1 here and 8 there.
static constexpr KtrValRow val_ptnfuncsel[] = {
    {"Box", 0}, {"Pattern", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_miscswrportenable[] = {
    {"Enable", 1}, {"Disable", 0},
    {nullptr, 0},
};

// Enable is 255, not 1, unlike val_miscswrportenable with the same names. The match is exact, so a
// byte of 1 has no name here.
static constexpr KtrValRow val_miscswrgpienable[] = {
    {"Enable", 255}, {"Disable", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_safetitle_aspect[] = {
    {"16:9", 1}, {"14:9", 2}, {"4:3", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_safetitle_grid_aspect[] = {
    {"16:9", 1}, {"4:3", 0},
    {nullptr, 0},
};

// The names are compared as text, not as numbers: "90.00" is found, "90" or "90.0" is not.
static constexpr KtrValRow val_safetitle_grid_size[] = {
    {"100.00", 0}, {"90.00", 1}, {"85.00", 2}, {"80.00", 3},
    {nullptr, 0},
};

static constexpr KtrValRow val_remoteassign[] = {
    {"Editor A", 0}, {"Editor B", 1}, {"AUX", 2}, {"VQE1", 3}, {"VQE2", 4},
    {nullptr, 0},
};

static constexpr KtrValRow val_auxcontrol[] = {
    {"Manual", 0}, {"Enable", 1}, {"Disable", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_reset[] = {
    {"Reset", 0}, {"All Clear", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_resume[] = {
    {"Resume", 1}, {"Custom", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_startup[] = {
    {"Factory", 0}, {"User", 1},
    {nullptr, 0},
};

// Codes 0 and 1 both read "true" and false is 2, so the text "true" sends 0.
static constexpr KtrValRow val_store[] = {
    {"true", 0}, {"true", 1}, {"false", 2},
    {nullptr, 0},
};

// "Tri Sync" and "Tri-Sync" are both accepted and send 0; 0 reads back with the first spelling.
static constexpr KtrValRow val_referenceinput[] = {
    {"BB", 1}, {"Tri Sync", 0}, {"Tri-Sync", 0},
    {nullptr, 0},
};

// False is 2 and not 0 here; 0 is a state of its own, "none".
static constexpr KtrValRow val_autoload_start[] = {
    {"none", 0}, {"true", 1}, {"false", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_switchtimingmode[] = {
    {"Any", 0}, {"Field 1", 1}, {"Field 2", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_logicalmeassign[] = {
    {"default", 0}, {"case1", 1}, {"case2", 2}, {"case3", 3},
    {nullptr, 0},
};

// Negative numbers are held as two's complement bytes: "-1" is 255 and "-16" is 240. Only -16 to
// 16 can be set, and the codes 17 to 239 fail to decode.
static constexpr KtrValRow val_inputphase[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    {"16", 16}, {"-1", 255}, {"-2", 254}, {"-3", 253}, {"-4", 252}, {"-5", 251}, {"-6", 250},
    {"-7", 249}, {"-8", 248}, {"-9", 247}, {"-10", 246}, {"-11", 245}, {"-12", 244},
    {"-13", 243}, {"-14", 242}, {"-15", 241}, {"-16", 240},
    {nullptr, 0},
};

static constexpr KtrValRow val_outputthrough[] = {
    {"Enable", 1}, {"Disable", 0}, {"N/A", 2},
    {nullptr, 0},
};

// A closed list rather than KTR_CONV_NUMBER, so "42" is refused instead of being sent as a byte.
static constexpr KtrValRow val_vblankmask[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    {"16", 16}, {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22},
    {"23", 23}, {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29},
    {"30", 30}, {"31", 31}, {"32", 32}, {"33", 33}, {"34", 34}, {"35", 35}, {"36", 36},
    {"37", 37}, {"38", 38}, {"39", 39}, {"40", 40}, {"41", 41},
    {nullptr, 0},
};

static constexpr KtrValRow val_faderlevermode[] = {
    {"Normal", 0}, {"Adv Tally Mode", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_keytransmode[] = {
    {"Same", 0}, {"Independ", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_keypriorityfix[] = {
    {"Fix", 1}, {"Normal", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_pstcolormixmode[] = {
    {"Normal", 0}, {"Single", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_transpvwmode[] = {
    {"One Time", 0}, {"Normal", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_ptnlimitautotransmode[] = {
    {"Auto", 1}, {"Manual", 0},
    {nullptr, 0},
};

// is_meconfig_dskmode compares the mirror byte with 3, the code of "DSK" here; the two have to
// stay equal. Code 2 has no name.
static constexpr KtrValRow val_meconfig[] = {
    {"Standard", 0}, {"Multi Program", 1}, {"DSK", 3}, {"Multi Program 2", 4},
    {nullptr, 0},
};

// Codes 9 and 10 both read "reserved", and that text sends 9. The order of the names is not that
// of the numbers: "PGM4" is 3 but "PGM5" is 13.
static constexpr KtrValRow val_meoutassign[] = {
    {"PGM1", 0}, {"PGM2", 1}, {"PGM3", 2}, {"PGM4", 3}, {"CLEAN", 4}, {"PVW", 5}, {"K-PVW1", 6},
    {"K-PVW2", 7}, {"K-PVW3", 8}, {"reserved", 9}, {"reserved", 10}, {"N/A", 11},
    {"CLEAN2", 12}, {"PGM5", 13}, {"PGM6", 14}, {"PVW2", 15}, {"PVW3", 16}, {"PVW4", 17},
    {"PVW5", 18}, {"PVW6", 19}, {"SUB CLEAN", 20},
    {nullptr, 0},
};

// Used for the bus assignment except on output 0 in DSK mode, where pick_bkgd_bus_assign takes the
// next table. The codes overlap: 0 is "BkgdA" here and "Bkgd1" there. Code 3 has no name in this
// table.
static constexpr KtrValRow val_pgm_kpvw_bkgdbusassign[] = {
    {"Clean", 4}, {"Utility2", 2}, {"Sub Clean", 5}, {"BkgdA", 0}, {"BkgdB", 1},
    {"Utility3", 6},
    {nullptr, 0},
};

static constexpr KtrValRow val_pgm_kpvw_bkgdbusassign_dsk[] = {
    {"Bkgd1", 0}, {"Bkgd2", 1}, {"Bkgd3", 2}, {"Bkgd4", 3},
    {nullptr, 0},
};

// Has the extra state "Link" and is chosen by pick_key_setup for buses 6 to 8. Code 1 is "On" here
// but "Enable" in the program table, so the bus has to be known before a text can be converted.
static constexpr KtrValRow val_pgm_kpvw_keysetup_kpvw[] = {
    {"Link", 2}, {"On", 1}, {"Off", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_pgm_kpvw_keysetup_pgm[] = {
    {"Enable", 1}, {"Disable", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_keypvwmode[] = {
    {"Video", 0}, {"Key", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_dskbussignalassign[] = {
    {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9},
    {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15}, {"16", 16},
    {"17", 17}, {"18", 18},
    {nullptr, 0},
};

static constexpr KtrValRow val_editor_if[] = {
    {"KTR-6444", 0}, {"YRZ-1444", 1},
    {nullptr, 0},
};

static constexpr KtrValRow val_keymemorymode[] = {
    {"Off", 0}, {"Simple", 1}, {"Full", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_gpi_intrigger[] = {
    {"No Operation", 0}, {"Rising Edge", 1}, {"Falling Edge", 2}, {"Any Edge", 3}, {"Level", 4},
    {nullptr, 0},
};

static constexpr KtrValRow val_gpi_outtrigger[] = {
    {"No Operation", 0}, {"Positive Pulse", 1}, {"Negative Pulse", 2}, {"Toggle", 3},
    {"Tally", 4},
    {nullptr, 0},
};

static constexpr KtrValRow val_setupmaskborder[] = {
    {"Mask>Border", 0}, {"Border>Mask", 255},
    {nullptr, 0},
};

// The order differs from val_fieldframemodekey: Frame is 0 and Adaptive 2 here, Adaptive 0 and
// Frame 2 there.
static constexpr KtrValRow val_convertmode[] = {
    {"Frame", 0}, {"Field", 1}, {"Adaptive", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_aspecttype[] = {
    {"Squeeze", 0}, {"LB 13:9", 1}, {"LB 14:9", 2}, {"LB 15:9", 3}, {"LB 16:9", 4},
    {"Edge Crop", 5},
    {nullptr, 0},
};

static constexpr KtrValRow val_keyholdsetup[] = {
    {"Xpt Hold", 0}, {"Key Disable", 1}, {"Key Disable with Status", 2},
    {nullptr, 0},
};

static constexpr KtrValRow val_3dmode[] = {
    {"3D", 1}, {"2D", 0},
    {nullptr, 0},
};

static constexpr KtrValRow val_vqetype[] = {
    {"SDI", 1}, {"Dedicated", 0},
    {nullptr, 0},
};

// A closed list from 0 to 80, so a text such as "81" fails with an error rather than being sent.
static constexpr KtrValRow val_vqesdiassign[] = {
    {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8},
    {"9", 9}, {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    {"16", 16}, {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22},
    {"23", 23}, {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29},
    {"30", 30}, {"31", 31}, {"32", 32}, {"33", 33}, {"34", 34}, {"35", 35}, {"36", 36},
    {"37", 37}, {"38", 38}, {"39", 39}, {"40", 40}, {"41", 41}, {"42", 42}, {"43", 43},
    {"44", 44}, {"45", 45}, {"46", 46}, {"47", 47}, {"48", 48}, {"49", 49}, {"50", 50},
    {"51", 51}, {"52", 52}, {"53", 53}, {"54", 54}, {"55", 55}, {"56", 56}, {"57", 57},
    {"58", 58}, {"59", 59}, {"60", 60}, {"61", 61}, {"62", 62}, {"63", 63}, {"64", 64},
    {"65", 65}, {"66", 66}, {"67", 67}, {"68", 68}, {"69", 69}, {"70", 70}, {"71", 71},
    {"72", 72}, {"73", 73}, {"74", 74}, {"75", 75}, {"76", 76}, {"77", 77}, {"78", 78},
    {"79", 79}, {"80", 80},
    {nullptr, 0},
};

static constexpr KtrValRow val_vqeassignedkey[] = {
    {"Up to 2 Keys", 0}, {"Up to 3 Keys", 1},
    {nullptr, 0},
};

// Maps a table's name to its rows for ktr_value_table. The selectors below point at the row arrays
// directly, so a table left out here still converts messages but cannot be found by name.
const KtrValTable KtrValue_tbls[] = {
    {"val_onoff", val_onoff},
    {"val_keytype", val_keytype},
    {"val_keysrcselect", val_keysrcselect},
    {"val_keyfillselect", val_keyfillselect},
    {"val_keymasksrcsel", val_keymasksrcsel},
    {"val_keysubmasksrcsel", val_keysubmasksrcsel},
    {"val_keyedgemodify", val_keyedgemodify},
    {"val_keymask", val_keymask},
    {"val_keyforcedfrgd", val_keyforcedfrgd},
    {"val_keyblink", val_keyblink},
    {"val_keyedgefillsrcsel", val_keyedgefillsrcsel},
    {"val_keymixmode", val_keymixmode},
    {"val_chr_samplemark", val_chr_samplemark},
    {"val_filter16", val_filter16},
    {"val_type16", val_type16},
    {"val_keypriority", val_keypriority},
    {"val_keytransdirection", val_keytransdirection},
    {"val_transtype", val_transtype},
    {"val_patternlimit", val_patternlimit},
    {"val_cliptranstype", val_cliptranstype},
    {"val_cliptranspointset", val_cliptranspointset},
    {"val_rotation", val_rotation},
    {"val_ptnrotation", val_ptnrotation},
    {"val_patternmix", val_patternmix},
    {"val_multishift", val_multishift},
    {"val_multishiftmp2", val_multishiftmp2},
    {"val_modshape", val_modshape},
    {"val_border", val_border},
    {"val_soft", val_soft},
    {"val_pairing", val_pairing},
    {"val_pairingslit", val_pairingslit},
    {"val_mainsublink", val_mainsublink},
    {"val_wipeedgefillsrcsel", val_wipeedgefillsrcsel},
    {"val_wipefillsrcsel", val_wipefillsrcsel},
    {"val_edgefillsrcsel", val_edgefillsrcsel},
    {"val_ptnsrcsel", val_ptnsrcsel},
    {"val_keyfillptnsrcsel", val_keyfillptnsrcsel},
    {"val_zabtonptnsrcsel", val_zabtonptnsrcsel},
    {"val_colorinvert", val_colorinvert},
    {"val_colormix", val_colormix},
    {"val_vqewipe_normalreverse", val_vqewipe_normalreverse},
    {"val_cropaftertrans", val_cropaftertrans},
    {"val_croptrans", val_croptrans},
    {"val_exclusiveptnlimit", val_exclusiveptnlimit},
    {"val_presetmixselect", val_presetmixselect},
    {"val_fieldframemodevideo", val_fieldframemodevideo},
    {"val_fieldframemodekey", val_fieldframemodekey},
    {"val_adaptivemode", val_adaptivemode},
    {"val_interpolationmode", val_interpolationmode},
    {"val_filtermode", val_filtermode},
    {"val_defocusmode", val_defocusmode},
    {"val_bordermode", val_bordermode},
    {"val_maskcource", val_maskcource},
    {"val_resizerrotation", val_resizerrotation},
    {"val_fmem_fileclear", val_fmem_fileclear},
    {"val_fmem_direction", val_fmem_direction},
    {"val_renamesequence", val_renamesequence},
    {"val_clippairselect", val_clippairselect},
    {"val_inoutsel", val_inoutsel},
    {"val_outputpairselect", val_outputpairselect},
    {"val_primmasksrc", val_primmasksrc},
    {"val_lumprocmode", val_lumprocmode},
    {"val_spotautostart", val_spotautostart},
    {"val_ptnfuncsel", val_ptnfuncsel},
    {"val_miscswrportenable", val_miscswrportenable},
    {"val_miscswrgpienable", val_miscswrgpienable},
    {"val_safetitle_aspect", val_safetitle_aspect},
    {"val_safetitle_grid_aspect", val_safetitle_grid_aspect},
    {"val_safetitle_grid_size", val_safetitle_grid_size},
    {"val_remoteassign", val_remoteassign},
    {"val_auxcontrol", val_auxcontrol},
    {"val_reset", val_reset},
    {"val_resume", val_resume},
    {"val_startup", val_startup},
    {"val_store", val_store},
    {"val_referenceinput", val_referenceinput},
    {"val_autoload_start", val_autoload_start},
    {"val_switchtimingmode", val_switchtimingmode},
    {"val_logicalmeassign", val_logicalmeassign},
    {"val_inputphase", val_inputphase},
    {"val_outputthrough", val_outputthrough},
    {"val_vblankmask", val_vblankmask},
    {"val_faderlevermode", val_faderlevermode},
    {"val_keytransmode", val_keytransmode},
    {"val_keypriorityfix", val_keypriorityfix},
    {"val_pstcolormixmode", val_pstcolormixmode},
    {"val_transpvwmode", val_transpvwmode},
    {"val_ptnlimitautotransmode", val_ptnlimitautotransmode},
    {"val_meconfig", val_meconfig},
    {"val_meoutassign", val_meoutassign},
    {"val_pgm_kpvw_bkgdbusassign", val_pgm_kpvw_bkgdbusassign},
    {"val_pgm_kpvw_bkgdbusassign_dsk", val_pgm_kpvw_bkgdbusassign_dsk},
    {"val_pgm_kpvw_keysetup_kpvw", val_pgm_kpvw_keysetup_kpvw},
    {"val_pgm_kpvw_keysetup_pgm", val_pgm_kpvw_keysetup_pgm},
    {"val_keypvwmode", val_keypvwmode},
    {"val_dskbussignalassign", val_dskbussignalassign},
    {"val_editor_if", val_editor_if},
    {"val_keymemorymode", val_keymemorymode},
    {"val_gpi_intrigger", val_gpi_intrigger},
    {"val_gpi_outtrigger", val_gpi_outtrigger},
    {"val_setupmaskborder", val_setupmaskborder},
    {"val_convertmode", val_convertmode},
    {"val_aspecttype", val_aspecttype},
    {"val_keyholdsetup", val_keyholdsetup},
    {"val_3dmode", val_3dmode},
    {"val_vqetype", val_vqetype},
    {"val_vqesdiassign", val_vqesdiassign},
    {"val_vqeassignedkey", val_vqeassignedkey},
};
// Derived from the array, so it follows when a table is added or removed.
const int KtrValue_tblcount = static_cast<int>(sizeof KtrValue_tbls / sizeof KtrValue_tbls[0]);

// Finds a table by its exact name, case included, and returns its first row. The rows belong to
// static storage and end with a row whose name is null; a caller has to stop there, as no length
// is returned. A null or unknown name gives null.
const KtrValRow *ktr_value_table(const char *name)
{
    if (name == nullptr)
        return nullptr;
    for (const KtrValTable &t : KtrValue_tbls)
        if (strcmp(t.name, name) == 0)
            return t.rows;
    return nullptr;
}

namespace {

// Message positions counted from the class byte.
enum : int { M_COUNT = 1, M_EA = 2, M_CMD1 = 3, M_CMD2 = 4, M_X = 5, M_X2 = 6 };

// The result for a code without conversion. Its table is null, so the kind has to be checked
// before the table is walked.
constexpr KtrByteConv conv_fail() { return {KTR_CONV_FAIL, nullptr}; }
constexpr KtrByteConv conv(const KtrValRow *t) { return {KTR_CONV_TABLE, t}; }
// For the kinds that work on the byte itself and need no table.
constexpr KtrByteConv conv_kind(int kind) { return {kind, nullptr}; }

bool one_of(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

// ---- the converters of the M/E areas and of the setup items, by code ----
//
// An area is a run of cmd1 codes; its rows name the converter of a cmd2
// code (after the area's mask) or run of codes, for one cmd1 of the area
// or all of them, for one value of the byte after cmd2 or any. The first
// row that matches holds; a code no row names has no conversion. Where the
// bytes after cmd2 choose between tables, the row's pick chooses.
struct CodeConv {
    int16_t c1;                         // the cmd1 of the row, ANY all of the area
    uint8_t c2lo, c2hi;                 // the cmd2 codes
    int16_t x;                          // the byte after cmd2, ANY every value
    KtrByteConv conv;                   // the converter
    KtrByteConv (*pick)(int x, int x2); // or the function choosing it
};
struct CodeArea {
    uint8_t c1lo, c1hi; // the cmd1 codes
    uint8_t c2mask;     // what of cmd2 the rows compare
    // A view only; the row arrays are constants of this namespace and outlive it.
    std::span<const CodeConv> rows;
};

// Outside the byte range 0 to 255, so it cannot be mistaken for a real cmd1 or index byte. The
// fields that may hold it are 16 bits wide and signed for that reason.
constexpr int16_t ANY = -1;

constexpr CodeConv code(int c2, KtrByteConv conv) { return {ANY, uint8_t(c2), uint8_t(c2), ANY, conv, nullptr}; }
// Both ends are included: codes(17, 20, ...) covers four codes.
constexpr CodeConv codes(int lo, int hi, KtrByteConv conv)
{
    return {ANY, uint8_t(lo), uint8_t(hi), ANY, conv, nullptr};
}
constexpr CodeConv any_code(KtrByteConv conv) { return codes(0, 0xFF, conv); }
// A row for one cmd1 of an area shared by several. It has to stand before a general row for the
// same cmd2, which would otherwise match first.
constexpr CodeConv code_of(int c1, int c2, KtrByteConv conv)
{
    return {int16_t(c1), uint8_t(c2), uint8_t(c2), ANY, conv, nullptr};
}
// A row that also needs a certain byte after cmd2, for commands where that index byte decides what
// the value means.
constexpr CodeConv code_x(int c2, int x, KtrByteConv conv)
{
    return {ANY, uint8_t(c2), uint8_t(c2), int16_t(x), conv, nullptr};
}
constexpr CodeConv any_code_x(int x, KtrByteConv conv) { return {ANY, 0, 0xFF, int16_t(x), conv, nullptr}; }
// The conv_fail() only fills the field; lookup calls pick whenever it is set and does not look at
// conv then.
constexpr CodeConv code_pick(int c2, KtrByteConv (*pick)(int, int))
{
    return {ANY, uint8_t(c2), uint8_t(c2), ANY, conv_fail(), pick};
}

// Finds the area by cmd1, then the row by masked cmd2, by cmd1 and by the byte x. Both searches
// stop at the first hit. For example cmd1 0x37 with cmd2 12 enters the area 0x37-0x3D, passes the
// rows for 0x35, 0x3D, 0x45 and 0x4D, and takes val_ptnsrcsel; cmd1 0x38 with the same cmd2 falls
// through to the general row, val_keyfillptnsrcsel.
KtrByteConv lookup(std::span<const CodeArea> areas, int c1, int c2, int x, int x2)
{
    for (const CodeArea &area : areas) {
        if (c1 < area.c1lo || c1 > area.c1hi)
            continue;
        // The mask folds repeated blocks of codes into one: with 0x0F, cmd2 0x13 and 0x23 are both
        // compared as 3.
        int c = c2 & area.c2mask;
        // Row order carries meaning. Catch-all rows such as the any_code at the end of
        // SetupOperation work only because the exceptions, including the explicit conv_fail()
        // ones, stand before them.
        for (const CodeConv &row : area.rows) {
            if ((row.c1 != ANY && row.c1 != c1) || c < row.c2lo || c > row.c2hi || (row.x != ANY && row.x != x))
                continue;
            // The pick is called at lookup time because its answer may depend on the switcher's
            // present state, which a constant row cannot hold.
            return row.pick != nullptr ? row.pick(x, x2) : row.conv;
        }
        // An area that matched cmd1 settles the matter: later areas are not tried, so two areas
        // with the same cmd1 would hide the second.
        return conv_fail();
    }
    return conv_fail();
}

// ---- M/E areas (ea 0-7) ----

constexpr CodeConv MeTransType[] = {any_code(conv(val_transtype))};
constexpr CodeConv MePatternLimit[] = {any_code(conv(val_patternlimit))};
constexpr CodeConv MeClipTrans[] = {
    code(0, conv(val_cliptranstype)),
    codes(17, 20, conv(val_cliptranspointset)),
};
// Most codes from 128 up repeat a lower one with 128 added: 131 is 3, 166 is 38, 187 is 59. The
// multi shift is the exception in its table: cmd2 6 goes through val_multishiftmp2 and 134 through
// val_multishift, so the text "4" sends 3 for the one and 6 for the other.
constexpr CodeConv MeWipe[] = {
    code(3, conv(val_rotation)),          code(131, conv(val_rotation)),
    code(5, conv(val_patternmix)),        code(6, conv(val_multishiftmp2)),
    code(25, conv(val_border)),           code(26, conv(val_soft)),
    code(38, conv(val_pairing)),          code(166, conv(val_pairing)),
    codes(40, 42, conv(val_modshape)),    codes(168, 170, conv(val_modshape)),
    code(59, conv(val_pairingslit)),      code(187, conv(val_pairingslit)),
    code(69, conv(val_mainsublink)),      code(73, conv(val_wipeedgefillsrcsel)),
    code(134, conv(val_multishift)),
    codes(16, 17, conv(val_onoff)),       codes(21, 23, conv(val_onoff)),
    codes(27, 28, conv(val_onoff)),       codes(31, 32, conv(val_onoff)),
    codes(34, 35, conv(val_onoff)),       codes(49, 52, conv(val_onoff)),
    codes(55, 56, conv(val_onoff)),       codes(144, 145, conv(val_onoff)),
    codes(149, 151, conv(val_onoff)),     code(156, conv(val_onoff)),
    codes(159, 160, conv(val_onoff)),     codes(162, 163, conv(val_onoff)),
    codes(177, 180, conv(val_onoff)),
};
// Compared on the low nibble of cmd2.
constexpr CodeConv MeVqeWipe[] = {
    code(1, conv(val_vqewipe_normalreverse)),
    code(3, conv(val_border)),
    code(4, conv(val_soft)),
    code(2, conv(val_onoff)),
    codes(5, 6, conv(val_onoff)),
};
// The byte after cmd2 decides first: 15 and 128 have their own tables, and every other value is
// on/off. The last row would swallow both if it were moved up.
constexpr CodeConv MeVqeWipeChannel[] = {
    any_code_x(15, conv(val_cropaftertrans)),
    any_code_x(128, conv(val_croptrans)),
    any_code(conv(val_onoff)),
};
constexpr CodeConv MeKeyTrans[] = {
    code(0, conv(val_keytransdirection)), code(2, conv(val_exclusiveptnlimit)),
    code(3, conv(val_keypriority)),       code(4, conv(val_onoff)),
    code(9, conv(val_onoff)),             code(11, conv(val_presetmixselect)),
};
// Shared by four cmd1 ranges. The code_of rows are exceptions of single cmd1 values and stand
// before the general row for cmd2 12; cmd2 13 has no general row, so it converts for cmd1 0x32 and
// 0x37 alone.
constexpr CodeConv MeWash[] = {
    code(3, conv(val_rotation)),
    code(4, conv(val_colorinvert)),
    code(6, conv(val_multishift)),
    code(8, conv(val_colormix)),
    code(9, conv(val_type16)),
    code(10, conv(val_onoff)),
    codes(16, 17, conv(val_onoff)),
    codes(21, 23, conv(val_onoff)),
    code(26, conv(val_onoff)),
    codes(34, 35, conv(val_onoff)),
    code(38, conv(val_onoff)),
    code_of(0x35, 12, conv(val_zabtonptnsrcsel)),
    code_of(0x3D, 12, conv(val_zabtonptnsrcsel)),
    code_of(0x45, 12, conv(val_zabtonptnsrcsel)),
    code_of(0x4D, 12, conv(val_zabtonptnsrcsel)),
    code_of(0x37, 12, conv(val_ptnsrcsel)),
    code(12, conv(val_keyfillptnsrcsel)),
    code_of(0x32, 13, conv(val_edgefillsrcsel)),
    code_of(0x37, 13, conv(val_wipefillsrcsel)),
};
constexpr CodeConv MeChromaKey[] = {
    code(0, conv(val_chr_samplemark)),
    code(11, conv(val_keymixmode)),
    codes(12, 13, conv(val_filter16)),
    codes(1, 10, conv(val_onoff)),
    codes(14, 15, conv(val_onoff)),
};
// cmd2 40 carries many unlike parameters, told apart by the byte after it. A value of that byte
// without a row here has no conversion.
constexpr CodeConv MeResizer[] = {
    code(24, conv(val_onoff)),
    code_x(40, 24, conv(val_fieldframemodevideo)),
    code_x(40, 25, conv(val_fieldframemodekey)),
    code_x(40, 26, conv(val_adaptivemode)),
    code_x(40, 27, conv(val_interpolationmode)),
    code_x(40, 28, conv(val_filtermode)),
    code_x(40, 88, conv(val_defocusmode)),
    code_x(40, 192, conv(val_bordermode)),
    code_x(40, 228, conv(val_maskcource)),
    code_x(40, 255, conv(val_resizerrotation)),
};
constexpr CodeConv MeKeyDelay[] = {codes(2, 7, conv(val_onoff))};
// cmd2 3 is the sub mask source, whose texts need an M/E prefix when encoded. is_submask_source
// recognises the same command by its own test of cmd1 and cmd2, so moving this row or adding a key
// area means changing that function as well.
constexpr CodeConv MeKey[] = {
    code(0, conv(val_keyfillselect)),       code(1, conv(val_keysrcselect)),
    code(2, conv(val_keymasksrcsel)),       code(3, conv(val_keysubmasksrcsel)),
    code(5, conv(val_keytype)),             code(6, conv(val_keyedgemodify)),
    codes(10, 11, conv(val_filter16)),      codes(40, 41, conv(val_filter16)),
    code(14, conv(val_onoff)),              code(17, conv(val_onoff)),
    code(20, conv(val_onoff)),              code(22, conv(val_onoff)),
    code(24, conv(val_onoff)),              codes(26, 27, conv(val_onoff)),
    codes(43, 44, conv(val_onoff)),         code(48, conv(val_onoff)),
    code(54, conv(val_onoff)),              codes(18, 19, conv(val_keymask)),
    code(23, conv(val_keyforcedfrgd)),      code(25, conv(val_keyforcedfrgd)),
    code(59, conv(val_keyblink)),           code(62, conv(val_keyedgefillsrcsel)),
};

// The ranges do not overlap, so their order is free. The cmd1 codes between them, such as 0x36,
// 0x3E, 0x46 and 0x47, belong to no area and have no conversion.
constexpr CodeArea MeAreas[] = {
    {0x11, 0x11, 0xFF, MeTransType},
    {0x15, 0x15, 0xFF, MePatternLimit},
    {0x1A, 0x1A, 0xFF, MeClipTrans},
    {0x1B, 0x1B, 0xFF, MeWipe},
    {0x1C, 0x1C, 0x0F, MeVqeWipe},
    {0x1D, 0x1D, 0xFF, MeVqeWipeChannel},
    {0x1E, 0x1E, 0xFF, MeKeyTrans},
    {0x30, 0x35, 0xFF, MeWash},
    {0x37, 0x3D, 0xFF, MeWash},
    {0x3F, 0x45, 0xFF, MeWash},
    {0x48, 0x4D, 0xFF, MeWash},
    {0x50, 0x53, 0xFF, MeChromaKey},
    {0x58, 0x5B, 0xFF, MeResizer},
    {0x60, 0x60, 0xFF, MeKeyDelay},
    {0x64, 0x64, 0xFF, MeKeyDelay},
    {0x68, 0x68, 0xFF, MeKeyDelay},
    {0x6C, 0x6C, 0xFF, MeKeyDelay},
    {0x62, 0x62, 0xFF, MeKey},
    {0x66, 0x66, 0xFF, MeKey},
    {0x6A, 0x6A, 0xFF, MeKey},
    {0x6E, 0x6E, 0xFF, MeKey},
};

// Passes 0 as the second index byte, as no M/E row has a pick that could use it.
KtrByteConv select_me(int c1, int c2, int x) { return lookup(MeAreas, c1, c2, x, 0); }

// Chooses by cmd1 and cmd2 alone. The KTR_CONV_DEC_ kinds returned here work in one direction:
// ktr_convert_byte_std turns them into text but refuses to encode them.
KtrByteConv select_fmem(int c1, int c2)
{
    switch (c1) {
    case 0:
        if (one_of(c2, {0, 1, 18, 20, 32, 34, 36, 38}))
            return conv(val_onoff);
        // Shown as two numbers, the top bit and the remaining seven: byte 0x85 becomes "1,5".
        if (c2 == 24)
            return conv_kind(KTR_CONV_DEC_BIT7);
        if (c2 == 160)
            return conv_kind(KTR_CONV_DEC_NUMBER);
        return conv_fail();
    case 1:
        if (c2 == 32 || c2 == 34)
            return conv(val_onoff);
        // These values are two bytes wide, so decoding needs a count of at least 2 and reads the
        // last two bytes of the message.
        if (in_range(c2, 131, 133))
            return conv_kind(KTR_CONV_DEC_SHORT);
        return conv_fail();
    case 2:
        if (one_of(c2, {0, 16, 35, 36, 64, 66, 96}))
            return conv(val_onoff);
        return conv_fail();
    case 3:
        switch (c2) {
        case 0:
            return conv(val_onoff);
        case 1:
            return conv(val_fmem_fileclear);
        case 8:
            return conv(val_renamesequence);
        case 18:
        case 19:
            return conv(val_clippairselect);
        case 36:
            return conv_kind(KTR_CONV_DEC_NUMBER);
        default:
            return conv_fail();
        }
    case 4:
        if (c2 == 0)
            return conv(val_inoutsel);
        if (c2 == 2)
            return conv(val_outputpairselect);
        return conv_fail();
    case 0x10:
        // 23 is on/off here and 6 the multi shift; in select_ccr, cmd1 0x41 and 0x42 have the
        // multi shift at 23 and the rotation at 6.
        if (one_of(c2, {3, 21, 23, 34, 35}))
            return conv(val_onoff);
        if (c2 == 6)
            return conv(val_multishift);
        return conv_fail();
    case 0x18:
        if (c2 == 4)
            return conv(val_fmem_direction);
        return conv_fail();
    case 0x41:
        if (in_range(c2, 0, 7) || one_of(c2, {128, 130, 132, 134}))
            return conv_kind(KTR_CONV_DEC_BIT7);
        return conv_fail();
    default:
        return conv_fail();
    }
}

// The cmd1 groups are tested one after another and each returns by itself, so a cmd2 unknown to
// its group fails without trying the next. On/off is by far the commonest answer; the other tables
// are tied to single cmd2 codes.
KtrByteConv select_ccr(int c1, int c2)
{
    if (c1 == 0x10 || c1 == 0x11) {
        if (c2 == 16)
            return conv(val_primmasksrc);
        if (one_of(c2, {0, 1, 17, 18}))
            return conv(val_onoff);
        return conv_fail();
    }
    if (c1 == 0x13) {
        if (one_of(c2, {0, 1, 17}))
            return conv(val_onoff);
        if (c2 == 16)
            return conv(val_primmasksrc);
        if (c2 == 32)
            return conv(val_lumprocmode);
        return conv_fail();
    }
    // Has the same codes as cmd1 0x10 and 0x11 and two more: 50 as on/off, and 49, where both 1
    // and 2 read "true".
    if (c1 == 0x16) {
        if (one_of(c2, {0, 1, 17, 18, 50}))
            return conv(val_onoff);
        if (c2 == 16)
            return conv(val_primmasksrc);
        if (c2 == 49)
            return conv(val_spotautostart);
        return conv_fail();
    }
    if (c1 == 0x41 || c1 == 0x42) {
        if (one_of(c2, {3, 21, 34, 35}))
            return conv(val_onoff);
        if (c2 == 6)
            return conv(val_ptnrotation);
        if (c2 == 23)
            return conv(val_multishift);
        if (c2 == 255)
            return conv(val_ptnfuncsel);
        return conv_fail();
    }
    // In this group cmd2 0 and 1 are the whole range.
    if (one_of(c1, {0, 1, 0x12, 0x14, 0x15, 0x17})) {
        if (c2 == 0 || c2 == 1)
            return conv(val_onoff);
        return conv_fail();
    }
    return conv_fail();
}

// ---- setup items (ea 0x20) ----

// The bus assignment of the program outputs: the DSK table for output 0
// while M/E configuration 0 is "DSK".
KtrByteConv pick_bkgd_bus_assign(int x, int x2)
{
    // Output 0 is tested first, so the configuration is read from the mirror for that output
    // alone. The choice is made anew for each conversion: after a change to "DSK" the same byte 0
    // reads "Bkgd1" instead of "BkgdA".
    if (x == 0 && is_meconfig_dskmode(0))
        return conv(val_pgm_kpvw_bkgdbusassign_dsk);
    return conv(val_pgm_kpvw_bkgdbusassign);
}

// Key setup: the key preview table for buses 6-8, the program one else.
KtrByteConv pick_key_setup(int x, int x2)
{
    // x2 is the second byte after cmd2, so the message must carry both index bytes before the
    // value when this is asked.
    if (x2 == 6 || x2 == 7 || x2 == 8)
        return conv(val_pgm_kpvw_keysetup_kpvw);
    return conv(val_pgm_kpvw_keysetup_pgm);
}

constexpr CodeConv SetupPortEnable[] = {any_code(conv(val_miscswrportenable))};
constexpr CodeConv SetupSafeTitle[] = {
    code(2, conv(val_safetitle_aspect)),   code(4, conv(val_safetitle_aspect)),
    code(8, conv(val_safetitle_grid_aspect)), code(9, conv(val_safetitle_grid_size)),
    codes(0, 1, conv(val_onoff)),          code(3, conv(val_onoff)),
    codes(5, 7, conv(val_onoff)),
};
// The three KTR_CONV_DEC_SIGNED items are read as signed bytes, 0xFE as "-2". They cannot be set
// through ktr_convert_byte_std, which refuses that kind when encoding.
constexpr CodeConv SetupPhase[] = {
    code(0, conv(val_onoff)),               code(18, conv(val_onoff)),
    code(16, conv_kind(KTR_CONV_DEC_SIGNED)), code(20, conv_kind(KTR_CONV_DEC_SIGNED)),
    code(22, conv_kind(KTR_CONV_DEC_SIGNED)),
};
constexpr CodeConv SetupGpiEnable[] = {any_code(conv(val_miscswrgpienable))};
constexpr CodeConv SetupRemoteAssign[] = {any_code(conv(val_remoteassign))};
constexpr CodeConv SetupAuxControl[] = {any_code(conv(val_auxcontrol))};
constexpr CodeConv SetupSystem[] = {
    code(0, conv(val_reset)),               code(1, conv(val_resume)),
    codes(2, 3, conv(val_startup)),         codes(4, 5, conv(val_store)),
    code(9, conv(val_onoff)),               code(11, conv(val_onoff)),
    code(19, conv(val_onoff)),              code(10, conv(val_referenceinput)),
    code(12, conv(val_autoload_start)),
};
constexpr CodeConv SetupInputOutput[] = {
    code(0, conv(val_switchtimingmode)),    code(1, conv(val_logicalmeassign)),
    code(10, conv(val_inputphase)),         codes(11, 12, conv(val_onoff)),
    code(15, conv(val_onoff)),              codes(80, 81, conv(val_onoff)),
    code(13, conv(val_outputthrough)),      code(14, conv(val_vblankmask)),
};
// Codes no other row names are on/off items, but for 1, 18, 20-22 and 28 up.
constexpr CodeConv SetupOperation[] = {
    code(0, conv(val_faderlevermode)),      code(4, conv(val_keytransmode)),
    code(5, conv(val_keypriorityfix)),      code(6, conv(val_pstcolormixmode)),
    code(8, conv(val_transpvwmode)),        code(9, conv(val_ptnlimitautotransmode)),
    code(10, conv(val_meconfig)),           code(11, conv(val_meoutassign)),
    code_pick(12, pick_bkgd_bus_assign),    code_pick(13, pick_key_setup),
    code(14, conv(val_keypvwmode)),         code(15, conv(val_dskbussignalassign)),
    code(27, conv(val_editor_if)),          code(1, conv_fail()),
    code(18, conv_fail()),                  codes(20, 22, conv_fail()),
    codes(28, 0xFF, conv_fail()),           any_code(conv(val_onoff)),
};
constexpr CodeConv SetupKeyMemory[] = {any_code(conv(val_keymemorymode))};
constexpr CodeConv SetupGpi[] = {
    code(0, conv(val_gpi_intrigger)),
    code(2, conv(val_gpi_outtrigger)),
    code(20, conv(val_miscswrportenable)),
};
constexpr CodeConv SetupMaskBorder[] = {any_code(conv(val_setupmaskborder))};
// KTR_CONV_NUMBER works in both directions: text to byte by its low eight bits, byte to text as 0
// to 255. It checks no range, so "300" is sent as 44.
constexpr CodeConv SetupConvert[] = {
    code(1, conv(val_onoff)),               code(7, conv(val_onoff)),
    code(9, conv(val_onoff)),               code(11, conv(val_onoff)),
    code(2, conv(val_convertmode)),         code(6, conv(val_aspecttype)),
    codes(3, 5, conv_kind(KTR_CONV_NUMBER)), codes(12, 20, conv_kind(KTR_CONV_NUMBER)),
    codes(23, 24, conv_kind(KTR_CONV_NUMBER)),
};
constexpr CodeConv SetupVqeInput[] = {code(0, conv(val_onoff)), code(16, conv(val_onoff))};
constexpr CodeConv SetupKeyHold[] = {any_code(conv(val_keyholdsetup))};
constexpr CodeConv SetupOnOffPair[] = {codes(0, 1, conv(val_onoff))};
// Codes 0 to 23 hold a plain number; from 24 on there is no conversion.
constexpr CodeConv SetupLinkNumber[] = {codes(0, 23, conv_kind(KTR_CONV_NUMBER))};
constexpr CodeConv Setup3D[] = {code(0, conv(val_3dmode)), codes(1, 3, conv(val_onoff))};
constexpr CodeConv SetupVqeType[] = {any_code(conv(val_vqetype))};
constexpr CodeConv SetupVqeSdiAssign[] = {any_code(conv(val_vqesdiassign))};
constexpr CodeConv SetupOnOff[] = {any_code(conv(val_onoff))};
constexpr CodeConv SetupVqeAssignedKey[] = {any_code(conv(val_vqeassignedkey))};

// SetupOnOffPair serves two cmd1 codes, 0x3D and 0x52, so a row added to it applies to both.
constexpr CodeArea SetupAreas[] = {
    {0x00, 0x00, 0xFF, SetupPortEnable},
    {0x02, 0x02, 0xFF, SetupSafeTitle},
    {0x08, 0x08, 0xFF, SetupPhase},
    {0x09, 0x09, 0xFF, SetupGpiEnable},
    {0x0A, 0x0A, 0xFF, SetupRemoteAssign},
    {0x0B, 0x0B, 0xFF, SetupAuxControl},
    {0x10, 0x10, 0xFF, SetupSystem},
    {0x11, 0x11, 0xFF, SetupInputOutput},
    {0x12, 0x12, 0xFF, SetupOperation},
    {0x13, 0x13, 0xFF, SetupKeyMemory},
    {0x17, 0x17, 0xFF, SetupGpi},
    {0x18, 0x18, 0xFF, SetupMaskBorder},
    {0x1A, 0x1A, 0xFF, SetupConvert},
    {0x20, 0x20, 0xFF, SetupVqeInput},
    {0x38, 0x38, 0xFF, SetupKeyHold},
    {0x3D, 0x3D, 0xFF, SetupOnOffPair},
    {0x52, 0x52, 0xFF, SetupOnOffPair},
    {0x3E, 0x3E, 0xFF, SetupLinkNumber},
    {0x3F, 0x3F, 0xFF, Setup3D},
    {0x50, 0x50, 0xFF, SetupVqeType},
    {0x51, 0x51, 0xFF, SetupVqeSdiAssign},
    {0x53, 0x53, 0xFF, SetupOnOff},
    {0x54, 0x54, 0xFF, SetupVqeAssignedKey},
};

KtrByteConv select_setup(int c1, int c2, int x, int x2) { return lookup(SetupAreas, c1, c2, x, x2); }

// Accepts blanks, one sign and then at least one digit: " -5" and "12abc" pass, "- 5", "abc" and
// an empty text do not. The text must not be null; parse_decimal tests that first.
bool starts_with_number(const char *text)
{
    while (*text == ' ' || *text == '\t')
        text++;
    if (*text == '-' || *text == '+')
        text++;
    return *text >= '0' && *text <= '9';
}

// Decimal number at the start of a text (blanks and a sign allowed);
// parsing stops at the first non-digit, no number gives 0 (logged).
long parse_decimal(const char *text)
{
    // Only a warning: parsing goes on and yields 0, as the digit loop finds nothing to read. A
    // null text gives 0 without the message.
    if (text != nullptr && !starts_with_number(text))
        Log_Output(3, LOGMOD_SWR_VALUE, "ktr_convert: [%s] is no number, 0 is sent.", text);
    if (text == nullptr)
        return 0;
    while (*text == ' ' || *text == '\t')
        text++;
    bool neg = false;
    // Steps over either sign and notes only the minus.
    if (*text == '-' || *text == '+')
        neg = *text++ == '-';
    long v = 0;
    while (*text >= '0' && *text <= '9') {
        // Keeps the value below 1000000000, so it cannot overflow even a 32-bit long. Further
        // digits are skipped, not scaled in: "1234567890" gives 123456789.
        if (v < 100000000L)
            v = v * 10 + (*text - '0');
        text++;
    }
    return neg ? -v : v;
}

// High byte first, whatever the byte order of the host: 0x1234 is stored as 12 34.
void put_be16(unsigned char *p, uint16_t v)
{
    p[0] = static_cast<unsigned char>(v >> 8);
    p[1] = static_cast<unsigned char>(v & 0xFF);
}

} // namespace

// Chooses the converter for a byte value from ea, cmd1, cmd2 and, for some commands, the index
// bytes. It reads position 5 always and position 6 for setup items without looking at the count,
// so the buffer must be at least 7 bytes long even for a shorter message.
KtrByteConv ktr_select_byte_conv(const unsigned char *msg)
{
    if (msg == nullptr)
        return conv_fail();
    int ea = msg[M_EA];
    // The top bit of cmd1 is dropped, so 0x62 and 0xE2 select alike. The test for ea 0x21 below
    // uses the full byte instead and accepts 9 but not 0x89.
    int c1 = msg[M_CMD1] & 0x7F;
    int c2 = msg[M_CMD2];
    int x = msg[M_X];
    if (ea <= 7)
        return select_me(c1, c2, x);
    if (ea == 0x14 || ea == 0x15)
        return select_fmem(c1, c2);
    if (ea == 0x16 || ea == 0x17)
        return select_ccr(c1, c2);
    if (ea == 0x1E)
        return c1 == 0 ? conv(val_onoff) : conv_fail();
    if (ea == KTR_EA_SETUP)
        return select_setup(c1, c2, x, msg[M_X2]);
    if (ea == 0x21)
        return msg[M_CMD1] == 9 ? conv(val_onoff) : conv_fail();
    return conv_fail();
}

// Writes the name an M/E has in the prefixed rows of val_keysubmasksrcsel: ea 0 and 4 are "PP", ea
// 1 is "ME1". Four bytes are enough for "ME", one digit and the end mark; the sub mask messages
// have ea 0 to 7. Returns -1, with nothing written, when the buffer is null or smaller.
int ktr_submask_prefix(uint8_t ea, char *prefix, int size)
{
    if (prefix == nullptr || size < 4)
        return -1;
    if (ea == 0 || ea == 4)
        snprintf(prefix, static_cast<size_t>(size), "PP");
    else
        snprintf(prefix, static_cast<size_t>(size), "ME%u", static_cast<unsigned>(ea));
    return 0;
}

static bool is_submask_source(const unsigned char *msg)
{
    // The four cmd1 codes are those of the MeKey areas, and cmd2 3 is their row for
    // val_keysubmasksrcsel.
    int c1 = msg[M_CMD1] & 0x7F;
    return msg[M_EA] <= 7 && (c1 == 0x62 || c1 == 0x66 || c1 == 0x6A || c1 == 0x6E) && msg[M_CMD2] == 3;
}

// Converts one byte in either direction with the converter ktr_select_byte_conv names. Encoding
// stores the code behind the message as it stands and leaves the count alone, so the caller must
// provide the room and raise the count; decoding expects a count that already includes the value.
// Returns 0, or -1 when there is no conversion, and then an encode has not written to the message.
int ktr_convert_byte_std(unsigned char *msg, char *text, int direction, int size)
{
    if (msg == nullptr || text == nullptr || size < 1)
        return -1;
    KtrByteConv c = ktr_select_byte_conv(msg);
    int count = msg[M_COUNT];
    if (direction == KTR_TEXT2CODE) {
        // The first position behind the message: with count 3 (ea, cmd1, cmd2) the value goes to
        // position 5, with one index byte and count 4 to position 6.
        unsigned char *out = msg + count + 2;
        if (c.kind == KTR_CONV_NUMBER) {
            *out = static_cast<unsigned char>(parse_decimal(text) & 0xFF);
            Log_Output(0, LOGMOD_SWR_VALUE, "ktr_convert_byte_std: value = [%s], code = [0x%04lX].", text,
                       static_cast<unsigned long>(*out));
            return 0;
        }
        // The kinds made for decoding alone end here as well, so a text for such an item is
        // refused.
        if (c.kind != KTR_CONV_TABLE) {
            Log_Output(3, LOGMOD_SWR_VALUE, "ktr_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        // The extra 16 bytes leave room for the prefix before a value of full length. Longer text
        // is cut and then normally matches no row.
        char key[CMD_VALUE_SIZE + 16];
        // This has to happen before the search: "Wipe" alone would hit the first row and send 2
        // for every M/E.
        if (is_submask_source(msg)) {
            char prefix[8];
            ktr_submask_prefix(msg[M_EA], prefix, sizeof prefix);
            snprintf(key, sizeof key, "%s%s", prefix, text);
        } else {
            ifd_strncpy(key, text, sizeof key);
        }
        for (const KtrValRow *r = c.table; r->name != nullptr; r++) {
            // Upper and lower case count: val_onoff knows "ON", "On" and "true", but not "on".
            if (strcmp(r->name, key) == 0) {
                *out = static_cast<unsigned char>(r->code & 0xFF);
                Log_Output(0, LOGMOD_SWR_VALUE, "ktr_convert_byte_std: value = [%s], code = [0x%04lX].", key,
                           static_cast<unsigned long>(r->code));
                return 0;
            }
        }
        Log_Output(3, LOGMOD_SWR_VALUE, "ktr_convert_byte_std: could not found [%s].", key);
        return -1;
    }
    if (direction != KTR_CODE2TEXT)
        return -1;
    // Cleared before anything can fail, so the caller finds an empty text, not an old one, after
    // -1.
    text[0] = '\0';
    if (count < 1)
        return -1;
    // The value is the last byte of the message, and the count now includes it: count 4 puts it at
    // position 5, where encoding with count 3 stored it.
    unsigned char code = msg[count + 1];
    switch (c.kind) {
    case KTR_CONV_TABLE:
        for (const KtrValRow *r = c.table; r->name != nullptr; r++) {
            // Compares the low byte, the part that encoding sends. The first equal row wins, which
            // decides the name where a code occurs twice.
            if ((r->code & 0xFF) == code) {
                ifd_strncpy(text, r->name, static_cast<unsigned>(size));
                return 0;
            }
        }
        break;
    case KTR_CONV_NUMBER:
    case KTR_CONV_DEC_NUMBER:
        snprintf(text, static_cast<size_t>(size), "%d", code);
        return 0;
    case KTR_CONV_DEC_SIGNED:
        // The cast makes 0xFF read "-1" instead of "255".
        snprintf(text, static_cast<size_t>(size), "%d", static_cast<int8_t>(code));
        return 0;
    case KTR_CONV_DEC_BIT7:
        snprintf(text, static_cast<size_t>(size), "%d,%d", code >> 7, code & 0x7F);
        return 0;
    case KTR_CONV_DEC_SHORT:
        if (count >= 2) {
            uint16_t v;
            // Takes the last two bytes in the byte order of the host, by memcpy because the
            // position may be odd.
            memcpy(&v, msg + count, sizeof v);
            snprintf(text, static_cast<size_t>(size), "%d", v);
            return 0;
        }
        break;
    default:
        break;
    }
    // Reached by a table without the code, by a two-byte item with too short a count, and by a
    // command without converter.
    Log_Output(3, LOGMOD_SWR_VALUE, "ktr_convert_byte_std: could not found [0x%02X].", code);
    text[0] = '\0';
    return -1;
}

// Returns the scale to use for a 16-bit value: the one passed in, except for two groups of M/E
// items whose scale depends on the switcher's present settings. It reads them from the mirrors, so
// the same message can get another scale after a format or key type change. Both directions of
// ktr_convert_short_std ask here, which keeps text and code on the same scale.
int ktr_adjust_scaletype(const unsigned char *msg, int scvindex)
{
    if (msg == nullptr || msg[M_EA] > 7)
        return scvindex;
    int ea = msg[M_EA];
    int c1 = msg[M_CMD1] & 0x7F;
    int c2 = msg[M_CMD2];
    int x = msg[M_X];
    if (in_range(c1, 0x58, 0x5B) && c2 == 0x68) {
        int f = ktr_read_videoformat(HOST_SWR1);
        // ea & 3 brings ea 4 to 7 onto 0 to 3 for the aspect query. Format and aspect are both
        // taken from switcher 1.
        int a = ktr_read_aspect(HOST_SWR1, static_cast<uint8_t>(ea & 3));
        bool f34 = f == 3 || f == 4;
        bool a1 = a == 1;
        // Columns: format 3/4 with aspect 1, format 3/4, other with aspect 1, other.
        static constexpr struct {
            int x1, x2;
            int t[4];
        } resizer[] = {
            {26, 27, {116, 115, 104, 107}}, {28, 29, {121, 118, 109, 109}}, {32, 52, {63, 110, 58, 101}},
            {33, 53, {114, 111, 59, 59}},   {160, 160, {89, 88, 96, 94}},   {162, 162, {85, 86, 93, 93}},
        };
        // The index into t. For x 26, format 3 with aspect 1 gives column 0 and scale 116, and
        // format 1 with another aspect gives column 3 and scale 107.
        int col = f34 ? (a1 ? 0 : 1) : (a1 ? 2 : 3);
        for (const auto &r : resizer)
            if (x == r.x1 || x == r.x2)
                return r.t[col];
        // An index byte without a row keeps the caller's scale.
        return scvindex;
    }
    // For these two values the key's own type decides, and it is asked from the same key by the
    // same cmd1.
    if (one_of(c1, {0x62, 0x66, 0x6A, 0x6E}) && (c2 == 0x92 || c2 == 0x9A)) {
        // Asks for cmd2 5, the item MeKey converts with val_keytype. The count 3 covers ea, cmd1
        // and cmd2.
        unsigned char query[8] = {3, 3, static_cast<unsigned char>(ea), static_cast<unsigned char>(c1), 5};
        int type = ktr_read_data1(query);
        // Luminance, Linear, Chroma and Color Vector use scale 1 whatever the edge is.
        if (one_of(type, {1, 2, 4, 5}))
            return 1;
        // For the two pattern types the edge decides as well, so cmd2 6 is asked in turn: Border
        // (2) and Outline (8) give scale 3, and Normal, Drop Border, Shadow and Emboss scale 1. An
        // answer outside these lists leaves the caller's scale.
        if (type == 8 || type == 136) {
            unsigned char q2[8] = {3, 3, static_cast<unsigned char>(ea), static_cast<unsigned char>(c1), 6};
            int modify = ktr_read_data1(q2);
            if (one_of(modify, {1, 4, 16, 32}))
                return 1;
            if (modify == 2 || modify == 8)
                return 3;
        }
    }
    return scvindex;
}

// Converts a 16-bit value in either direction. The result is no error code: 1 means the text was a
// "diff" step, so the bytes hold a difference and not a value, and 0 is returned in all other
// cases, bad arguments and too short messages included. When decoding, an empty text is the sign
// that there was no value.
int ktr_convert_short_std(unsigned char *msg, char *text, int direction, int scvindex, int size)
{
    if (msg == nullptr || text == nullptr || size < 1)
        return 0;
    int count = msg[M_COUNT];
    int c1 = msg[M_CMD1] & 0x7F;
    int c2 = msg[M_CMD2];
    bool me = msg[M_EA] <= 7;
    // These five items are plain counts and bypass the scales in both directions.
    bool plain = me && c1 == 0x1A && in_range(c2, 144, 148);
    if (direction == KTR_TEXT2CODE) {
        unsigned char *out = msg + count + 2;
        // The number after "diff" is sent unscaled as two's complement: "diff-5" becomes FF FB.
        // This is tested before the scales, so it holds for every item.
        if (strncmp(text, "diff", 4) == 0) {
            put_be16(out, static_cast<uint16_t>(parse_decimal(text + 4) & 0xFFFF));
            return 1;
        }
        if (plain) {
            put_be16(out, static_cast<uint16_t>(parse_decimal(text) & 0xFFFF));
            return 0;
        }
        int st = ktr_adjust_scaletype(msg, scvindex);
        // Starts at 0, so a conversion that leaves it alone sends 00 00. A failure shows in the
        // log level, not in the return value.
        uint16_t code = 0;
        int r = scv_asc2para(&code, text, static_cast<unsigned>(st) & 0xFFFF);
        Log_Output(r ? 0 : 3, LOGMOD_SWR_VALUE, "ktr_convert_short_std: [%s] scale [%d] -> [0x%04X] (%d).", text,
                   st, code, r);
        put_be16(out, code);
        return 0;
    }
    text[0] = '\0';
    // Two value bytes are needed; a shorter message leaves the text empty.
    if (count < 2)
        return 0;
    uint16_t v;
    // Reads the host's byte order, whereas encoding stores the high byte first. A message just
    // encoded can therefore not be handed back for decoding on a little-endian host.
    memcpy(&v, msg + count, sizeof v);
    // One setup item is also shown as a plain number, and its cmd1 is compared with the top bit
    // included. The output is unsigned, so FFFB reads "65531".
    if (plain || (msg[M_EA] == KTR_EA_SETUP && msg[M_CMD1] == 8 && c2 == 24)) {
        snprintf(text, static_cast<size_t>(size), "%u", static_cast<unsigned>(v));
        return 0;
    }
    int st = ktr_adjust_scaletype(msg, scvindex);
    char buf[SCV_TEXT_SIZE] = {};
    scv_para2asc(&v, buf, static_cast<unsigned>(st) & 0xFFFF, SCV_TEXT_SIZE);
    // Drops the leading blanks of the scaled text, so the caller gets the bare number.
    const char *p = buf;
    while (*p == ' ')
        p++;
    ifd_strncpy(text, p, static_cast<unsigned>(size));
    return 0;
}

// The ratio between the value sent and the value shown, for the resizer items with index byte 0x50
// or 0x54. It is 1 unless the video format is 3 or 4; then it is 4 with aspect 1 and 3 with
// another aspect. *clamp is always set when given, and is true for the factor 4 alone.
float ktr_resizer_factor(const unsigned char *msg, bool *clamp)
{
    if (clamp != nullptr)
        *clamp = false;
    if (msg == nullptr || (msg[M_X] != 0x50 && msg[M_X] != 0x54))
        return 1.0f;
    int f = ktr_read_videoformat(HOST_SWR1);
    if (f != 3 && f != 4)
        return 1.0f;
    if (ktr_read_aspect(HOST_SWR1, static_cast<uint8_t>(msg[M_EA] & 3)) == 1) {
        if (clamp != nullptr)
            *clamp = true;
        return 4.0f;
    }
    return 3.0f;
}

// Converts a 32-bit float in either direction, multiplying by the factor on the way out and
// dividing on the way in. Returns 0 in every case; as with the 16-bit values, an empty text after
// decoding means there was none.
int ktr_convert_long_std(unsigned char *msg, char *text, int direction, int size)
{
    if (msg == nullptr || text == nullptr || size < 1)
        return 0;
    int count = msg[M_COUNT];
    bool clamp = false;
    float factor = ktr_resizer_factor(msg, &clamp);
    if (direction == KTR_TEXT2CODE) {
        float v = static_cast<float>(strtod(text, nullptr));
        // Catches "nan", "inf" and numbers too large for a float. Text without a number already
        // comes out of strtod as 0 and does not reach the message.
        if (!std::isfinite(v)) {
            Log_Output(3, LOGMOD_SWR_VALUE, "ktr_convert_long_std: [%s] is no number, 0 is sent.", text);
            v = 0.0f;
        }
        v *= factor;
        uint32_t bits;
        // Takes the float's bit pattern, which the four lines below store high byte first. "2.5"
        // with factor 4 is 10.0, bits 0x41200000, sent as 41 20 00 00.
        memcpy(&bits, &v, sizeof bits);
        unsigned char *out = msg + count + 2;
        out[0] = static_cast<unsigned char>(bits >> 24);
        out[1] = static_cast<unsigned char>(bits >> 16);
        out[2] = static_cast<unsigned char>(bits >> 8);
        out[3] = static_cast<unsigned char>(bits);
        return 0;
    }
    text[0] = '\0';
    // Needs the four value bytes; a shorter message leaves the text empty.
    if (count < 4)
        return 0;
    float v;
    // The last four bytes of the message, in host byte order: with count 7 they are positions 5 to
    // 8.
    memcpy(&v, msg + count - 2, sizeof v);
    v /= factor;
    // Limits only what is shown, after the division: a stored 100.0 gives 25.0 and reads
    // "24.9999". Encoding has no such limit.
    if (clamp) {
        if (v > 24.9999f)
            v = 24.9999f;
        if (v < -24.9999f)
            v = -24.9999f;
    }
    snprintf(text, static_cast<size_t>(size), "%3.4f", static_cast<double>(v));
    return 0;
}
