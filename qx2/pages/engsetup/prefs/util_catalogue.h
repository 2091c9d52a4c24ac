// What the panel's three button-assignment pages of the Prefs/Utility tab
// share: the catalogue of utility commands with its hiding rules, the
// output commands named after the sources the switcher's outputs carry,
// the link-B marking of outputs in dual-link and 3D operation, and the
// register recall texts with the macro and shotbox name caches. The codes
// are sent to the daemon as they stand; only the names are ours.
#pragma once

#include <cstdint>

struct UtilityCmdRec {
    int32_t code;
    char name[28];
    int32_t listno; // 1-based row in the command list last built, 0 none
    int32_t shown;  // 1 offered, 0 hidden
};
static_assert(sizeof(UtilityCmdRec) == 40);
struct UtilityTallyRec {
    int32_t code;
    char name[28];
};
static_assert(sizeof(UtilityTallyRec) == 32);

inline constexpr int kUtilityCmds = 89, kUtilityTallies = 172;
// Both end with a row whose code is 0.
extern UtilityCmdRec UtilityCmd[kUtilityCmds + 1];
extern UtilityTallyRec UtilityTally[kUtilityTallies + 1];
// The GPI test fires of the "?" commands, each ended by code 0.
extern UtilityTallyRec UtilSwrGPICmd[9], UtilPnlGPICmd[9], UtilDcuGPICmd[51];
extern int UtlOutputStartIdx, UtlOutputEndIdx, SToffset;

struct OutAssignRec {
    char source[4];
    int32_t second; // the assignment's kind is 9
};
struct OutSourceRec {
    char number[4];
    char name[21];
};
extern OutAssignRec OutAssignCmd[48];
extern OutSourceRec OutSourceCmd[2][256];
extern int32_t OutSourceCmdMax[2];

struct LinkBPrefsRec {
    char source[4];
    uint8_t mask;
};
extern const LinkBPrefsRec LinkB_PrefsTable[26];
extern uint8_t LinkB_Mask;

struct RegCmdRec {
    char number[4];
    char list[25];
    char name[9];
};
extern RegCmdRec MacroCmd[250];
extern RegCmdRec ShotboxCmd[99];

// Shared by the three pages: the GPI choice of a "?" command and the
// other pages' action modes and shortcut wait.
extern int UtlGpiMode, UtlGpiNo, UtlGpiMax;
extern int UtlActionMode, Key2BusActionMode, UtlMenuShortCutSelect;

inline constexpr const char *kOutputAssignPath = "Engineering Setup@Switcher@Output@Assign";
inline constexpr const char *kOutputSourcePath = "Engineering Setup@Switcher@Output@Source";

// Dual-link operation on this panel or 3D mode.
int prefs_duallink();
// Dual-link condition, or switcher type 256: outputs 1-24 only.
int prefs_narrow();
// 1 when output out (1-48) is not offered in the narrow-output condition.
int prefs_output_hidden(int out);

int prefsassign_utility_get_cmdindex(int code);
int prefsassign_utility_get_tallyindex(int code, const UtilityTallyRec *table);
int prefsassign_utility_is_forbiddance(int code);
int prefsassign_utility_is_tly_forbiddance(int code);
int prefsassign_utility_cmdlist_init();
int isLinkB_PrefsList(int index);
int prefsassign_regname_setdata(char *dst, int size, int number, int kind);
// The register-name caches from the register cache.
void prefs_regname_fill();

// The output notifications without the page's own row refresh: refresh is
// called with the source number and its "%s ST" text for every change the
// page must show. 0 handled, 1 "KILL", -1 wrong field count, -2 out of
// range. *stopped_even is set when the source walk ended at an even output
// of a 3D connector pair.
int prefs_output_outlist(const char *value, void (*refresh)(const char *source, const char *text));
int prefs_output_srclist(const char *value, void (*refresh)(const char *source, const char *text),
                         bool *stopped_even);
// The register-name notifications: the number 1-250 (macro) or 1-99
// (shotbox) whose name changed, -1 for a bad value.
int prefs_macro_name(const char *value);
int prefs_shotbox_name(const char *value);

// The GPI table a command text names: 1 switcher, 2 panel, 3 DCU GPI with
// its count of numbers; 0 for a text without "?", -1 for a "?" text of no
// known table.
int prefs_gpi_kind(const char *text, int *count);
// A GPI table chosen: the mode, its count on knob 4 and number 1.
void prefs_gpi_start(int mode, int count);
// The code Action Set sends while the Utility Command list shows with row
// s chosen: the GPI test fire of the chosen number, else the command of
// that list row; 0 none.
int prefs_set_code(int s);

// Every table back to its start-up state (tests).
void PrefsCatalogue_Reset();
