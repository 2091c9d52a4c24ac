// What the output converter pages share beyond swr_outfc.h: the Output
// Assign store without the link-B rule and the source-name lookup of a
// switcher output.
#pragma once

#include "qx2/pages/engsetup/swr/fc/swr_outfc.h"

#include <cstdint>

namespace swroutfc {

inline constexpr const char *kFCAdjustPath = "Engineering Setup@Switcher@Output@FC Adjust";
inline constexpr const char *kFcOutAssign = "FC Adjust@Output Assign@";

// Stores an Output Assign value ("output,source,class") whose output lies
// in first..last, with the source as notified: 0 and the row (output - 1)
// in *row, or -1 (logged under who) for another shape or output.
int assign_store(const char *value, int first, int last, int *row, const char *who);
// The name of the source on switcher output n (1-48), null while unknown.
const char *output_source_name(int n);
// The FC output index and output offset of an "FC Adjust@Output Assign@i"
// notification: 0, or -1 (logged under who) for an index above max - 1
// or an offset outside 0-7.
int fcout_offset(const char *path, const char *value, int max, int *index, int *offset, const char *who);

// A notification (message 8) for these pages: its path in *path and its
// value copied into value; false for a local or knob line, which the pages
// leave alone, or a message without texts.
bool notification(intptr_t ax, intptr_t bx, const char **path, char *value, int size);
// A notification for these pages handed to command; other messages left.
void on_notification(intptr_t ax, intptr_t bx, void (*command)(const char *path, const char *value));
// A button message (ax its path, bx its value or 0) handed to button_sel
// with the value copied.
void on_button(intptr_t ax, intptr_t bx, void (*button_sel)(const char *path, const char *value));

} // namespace swroutfc
