// What the two pages of the Switcher Input section share besides the
// shared header: the page paths, the strict number reader and the input
// table's text helpers.
#pragma once

#include "qx2/pages/engsetup/swr/input/swr_input.h"

namespace swrin_local {

inline constexpr const char *kInputPath = "Engineering Setup@Switcher@Input";
inline constexpr const char *kFCAdjustPath = "Engineering Setup@Switcher@Input@FC Adjust";
inline constexpr const char *kReEntryPrefix = "Engineering Setup@Switcher@Output@ReEntryAssign@";
inline constexpr int kReEntryRows = 23;
inline constexpr int kInputs = 80;

// The fifteen items of an FC input, in the order of its status row.
inline constexpr int kFCItemCount = 15;
inline constexpr const char *kFCItems[kFCItemCount] = {
    "FC Mode",       "Convert Mode", "Motion Sel", "Aspect Type", "EC Pos Mode",
    "EC Pos",        "LB Pos Mode",  "LB Pos",     "Enhancer Mode", "Detail Gain",
    "Limiter",       "Crisp",        "Level",      "Freq",          "H/V",
};

// A whole decimal integer (optional sign, at most nine digits): 0, or -1
// with *out unchanged.
int read_int(const char *text, int *out);
// The number right after prefix in path, read as a whole decimal integer
// up to the next "@" or the end: 0, or -1.
int number_after(const char *path, const char *prefix, int *out);
// Message 8's value copied into buf (size bytes, always terminated).
void copy_value(char *buf, int size, const char *value);
// "read"/"add"/"remove" of the fifteen FC items of FC index i.
void fc_items(const char *verb, int i);

// The Switcher Input list's four-field value ("n,name,phase,through"):
// 0 with the fields, or -1 (logged under who) for another shape.
struct ListValue {
    int n;
    char name[64];
    char phase[64];
    int through; // 1 "true", 0 "false"
};
int parse_list_value(const char *value, ListValue *out, const char *who);

} // namespace swrin_local

// The Input page's own state (swr_input_page.cc) and the FC Adjust page's
// (swr_fcadjust.cc), back to their start-up values.
namespace swrin_page {
void reset();
// 1 while the phase knobs are shown.
int phase_adjust_shown();
}
namespace swrin_fca {
void reset();
// What the FC Adjust page shows (tests and tools).
struct PageState {
    int mode, view, bank, multi, button_table, knob_set, entry, cursor;
    int sel_disable[2];
    int item; // knob item active (fceng::KnobItem)
};
PageState state();
// The list table the page built last.
const ListDef *list_shown();
// The stored text of item (index into kFCItems) of FC index i; null out of range.
const char *status_text(int i, int item);
// The page's own controls (swr_fcadjust_draw.cc): the view selector i
// (0 "Convert", 1 "Enhancer") and the FC Input bank toggle.
void draw_selector(int i, int view, int disabled, int pushed);
void draw_fcinput(int multi, int bank, int pushed);
// The selector under a touch (0 / 1), -1 none.
int selector_at(int x, int y);
// 1 when a touch lies on the FC Input toggle's area.
int fcinput_at(int x, int y);
}
