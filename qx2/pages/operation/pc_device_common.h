// What the Device menu's pages share: the menu's vertical tab bar and the
// readers of the timeline pages' notifications (an item number at the end
// of a path, a whole decimal number in a value).
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/runtime/log_modules.h"

#include <cstdint>

// The Device menu's pages log what they refuse under the page module.
inline constexpr int LOGMOD_DEVICE_PAGES = LOGMOD_PAGES;

// "GPI\nTimeline" 5311, "P-Bus\nTimeline" 5321, "DDR/VTR" 5331.
extern ColumnDef vf_device[];

// A whole decimal number from lo to hi: an optional "-" and digits, nothing
// before or behind; false for anything else (*out untouched).
bool devpage_decimal(const char *text, long lo, long hi, long *out);

// The same for a 32-bit field: false for anything else (*out untouched).
bool devpage_decimal32(const char *text, int32_t *out);

// The DCU serial ports as one list of 60: DCU1's ports 1-30 are 0-29,
// DCU2's 30-59.
inline constexpr int DEVPAGE_SERIAL_PORTS = 60;
// The port (0-59) of a DCU's port item: dcu the DCU's name ("DCU1" or
// "DCU2"), port_text its port number 1-30; -1 for anything else.
int devpage_dcu_port(const char *dcu, const char *port_text);
// The port (0-59) of an entry of the panel's DCU port list; -1 for
// anything else.
int devpage_panel_port(const char *text);

// The item number that ends path after prefix: the number (lo to hi), -1
// when path does not begin with prefix, -2 when what follows the prefix is
// not a number lo to hi (logged under `who`).
int devpage_item_number(const char *path, const char *prefix, int lo, int hi, const char *who);

// An assignment notification of a timeline page: path is prefix and the
// entry number (1 to max), value a word, a comma and a whole decimal
// number. The value is copied into buf (size bytes) and cut at its first
// comma; *word and *number_text point into buf, *number is the number.
// Result the entry number, -1 when path does not begin with prefix, -2 when
// the notification is refused (logged under `who`): an entry number out of
// range, a value too long for buf, without comma, or whose number is not
// one.
int devpage_assignment(const char *path, const char *value, const char *prefix, int max, char *buf, int size,
                       char **word, char **number_text, int32_t *number, const char *who);

// Formats into a scratch buffer and copies the text into dst, cut to
// size - 1 characters (the row fields hold the first characters only).
void devpage_text(char *dst, unsigned size, const char *format, ...) __attribute__((format(printf, 3, 4)));

// The number knob of a kind (knob 3 of a timeline page): *shown is the kind
// whose knob stands in the column (0 none). Unless it is `kind`, the knob
// standing there is popped and, for a kind other than 0, `table` is pushed
// with `value`; *shown becomes `kind`.
void devpage_kind_knob(int *shown, int kind, const KnobDef *table, int value);
