// What the Output page and Output Assign share beyond swr_output.h: the
// link-B source table and tests, the source and assignment stores both
// pages fill from the switcher's notifications, the format-converter
// output labels, the re-entry primary texts and the number readers.
#pragma once

#include "qx2/pages/engsetup/swr/output/swr_output.h"

#include <cstdint>

namespace swrout {

// One link-B source: its number as text and the modes it counts in (bit 0
// dual link and 3D, bit 1 the other link of a pair, bit 2 dual link only).
struct LinkBEntry {
    char number[4];
    uint8_t flags;
};
static_assert(sizeof(LinkBEntry) == 5);
extern const LinkBEntry LinkB_Table[26];

extern const char BarStr[]; // "--"
extern const char NAStr[];  // "No Assign"
// The Line and Time list texts of the reference output phase.
extern char SwitcherOutputSettingLine[16], SwitcherOutputSettingTime[16];

// Paths of the Output pages.
inline constexpr const char *kPathSource = "Engineering Setup@Switcher@Output@Source";
inline constexpr const char *kPathAssign = "Engineering Setup@Switcher@Output@Assign";
inline constexpr const char *kPathInhibit = "Engineering Setup@Switcher@Output@Inhibit";
inline constexpr const char *kPathLine = "Engineering Setup@Switcher@Output@Ref Output Phase@Line";
inline constexpr const char *kPathTime = "Engineering Setup@Switcher@Output@Ref Output Phase@Time";
inline constexpr const char *kPathFcAdjust = "Engineering Setup@Switcher@Output@FC Adjust";
inline constexpr const char *kPathFcOut = "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@";
inline constexpr const char *kPathReEntry = "Engineering Setup@Switcher@Output@ReEntryAssign@";

// A whole decimal number (optional sign, 1-9 digits, nothing else); false
// for anything else, *out untouched.
bool read_int(const char *text, int *out);
// A decimal number with an optional fraction ("-12", "3.25"); false for
// anything else.
bool read_decimal(const char *text, double *out);

// Models with format-converter outputs (64, 128, 256, 512, 1024).
int isFcModel();
// Dual-link operation or 3D mode.
int isDualOr3D();
// A re-entry source number that is a link-B source in the current mode (0
// outside dual link and 3D).
int isLinkB_Source(const char *number);
// Output row 0-47 is on link B: in dual link or 3D a link-B output, or one
// carrying a link-B re-entry source.
int isLinkB_AssignList(int row);
// On model 256 the re-entry sources that cannot be assigned.
int isNoAssignSource256(const char *number);

// The name of source `number` of class cls, null when it is not known.
const char *source_name(int cls, const char *number);
// The row label texts back to plain numbers and source "0" (creation).
void outassign_init_rows();

// Result of a Source notification stored by source_store.
struct SourceStored {
    int kill;  // 1: "KILL" emptied both classes
    int cls;   // class of the stored entry
    int index; // its position in the class
};
// Stores a Source value (Algorithms of the Output page): 0 and *r filled,
// -1 refused (logged).
int source_store(const char *value, SourceStored *r);
// Stores an Assign value: the output row (0-47) in *row; -1 refused
// (logged). A link-B output (dual link or 3D) keeps source "0".
int assign_store(const char *value, int *row);
// Stores a format-converter output offset from its notification and
// labels outputs 15-22 (and 39, 40 off model 256) again; -1 refused
// (logged). The caller sets the status of rows 15-22.
int fcoutput_store(const char *path, const char *value);
// Re-entry primary of output n+1: "Primary %d" or "No Assign". The row on
// success, -1 refused.
int reentry_store(const char *path, const char *value);

} // namespace swrout
