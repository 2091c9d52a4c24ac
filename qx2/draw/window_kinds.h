// What the window manager (window.cc) and the files of its window kinds
// (window_<kind>.cc) share: the state of the open window, the key and
// field helpers, and the row each kind gives the manager's table.
#pragma once

#include "qx2/draw/window.h"

#include <cstdint>
#include <string_view>

namespace popup {

using SelFn = int (*)(WindowKeyRow *row);
using QuitFn = int (*)(intptr_t code);

// The open window: its number (GetWindow), its keys, the key handler and
// the quit function; a quit put off until the touched key's flash ends.
extern int Window;
extern WindowKeyRow *Keys;
extern SelFn SelectFunc;
extern QuitFn QuitFunc;
extern QuitFn ReserveQuit;
extern intptr_t ReserveQuitVar;
// The caller's callback and its argument.
extern intptr_t OKFunc, OKVar;
extern char Caption[256];
// The entry field: its sign, time-code mode and refusal colour.
extern int Minus, TimeCode, FieldRed;
// The range of the value and hexadecimal entries, as numbers and as given.
extern double MinValue, MaxValue;
extern char MinText[32], MaxText[32];

constexpr int kEnd = -1;

#define K(code, cap, style, x, y, dis) {code, cap, style, x, y, dis, 0, 0, 0, 0, 0}
#define END {popup::kEnd, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0}

// The ten-key pad of the value entry, initial page and bank windows; each
// argument disables one key.
#define TENKEY(dot, enter, trim, clear, minus, tc)                                                              \
    K(0x10, "0", 0, 17, 310, 0), K(0x11, "1", 0, 17, 251, 0), K(0x12, "2", 0, 71, 251, 0),                     \
        K(0x13, "3", 0, 125, 251, 0), K(0x14, "4", 0, 17, 192, 0), K(0x15, "5", 0, 71, 192, 0),                \
        K(0x16, "6", 0, 125, 192, 0), K(0x17, "7", 0, 17, 133, 0), K(0x18, "8", 0, 71, 133, 0),                \
        K(0x19, "9", 0, 125, 133, 0), K(0x1A, ".", 0, 71, 310, dot), K(0x20, "Enter", 1, 125, 310, enter),     \
        K(0x30, "Trim", 0, 179, 251, trim), K(0x40, "Clear", 0, 179, 192, clear),                              \
        K(0x50, "-", 0, 179, 133, minus), K(0x60, "TC", 0, 179, 74, tc), K(0xF0, "Close", 2, 175, 10, 0), END

// What CreateWindow was given.
struct OpenArgs {
    int kind;
    const char *caption;
    intptr_t a1, a2, a3, a4;
};

// The entry field of a ten-key window: where it sits, how many characters
// it holds, their pitch and its picture.
struct EntryField {
    int x, y;
    int chars;
    int pitch;
    const char *pic;
};

// What a touch that hits no key does.
enum OutsideTouch { kOutsidePass, kOutsideTaken, kOutsideCloses };

// One window kind, as the manager's table holds it. Every hook may be
// null.
struct WindowKind {
    int kind;                          // the number CreateWindow is given
    int window;                        // what GetWindow answers while it is open
    void (*open)(const OpenArgs &a);   // sets the window up and draws it
    const EntryField *field;           // drawn again once the window is open
    bool own_rows;                     // the kind lays its key rows out itself
    void (*shown)(const OpenArgs &a);  // after the key rows are ready
    // Takes the key drawing over: nonzero when it drew the key itself.
    int (*draw_key)(WindowKeyRow &r);
    // How many characters of a caption the key shows (null: 15).
    int (*caption_chars)();
    bool tc_dot;                       // the "." key reads "00" in time-code mode
    // Sees a touch before the keys: nonzero when it took the touch.
    int (*touch)(int x, int y);
    // Sees every touch after the keys (a key may have closed the window).
    int (*after_keys)(int x, int y);
    OutsideTouch outside;
    void (*tick)();                    // each tick, after the keys
    // The Default key of the user colours stops showing pressed.
    void (*default_key_up)();
    void (*key)(int key);              // a key of the computer's keyboard
    void (*close)();                   // as the window closes
};

// The row of the open window; null when none is open.
const WindowKind *open_kind();

// The message masks while a window is open; a numeric window lets the
// knob's values through.
void mask_for_window(bool numeric);
// Closes the open window: the screen under it comes back and the messages
// flow again.
void close_common();
// Width and height of the key rows from their pictures; lit, flash and
// redraw set for a fresh window.
void prepare_rows(WindowKeyRow *t);
WindowKeyRow *find_code(int code);
void redraw_code(int code);

// The entry field Input of n characters, right aligned.
bool field_blank(int n);
void field_blank_set(int n);
void field_shift_append(int n, char c);
void draw_field();
// Shows the field red and empty after a refused entry.
void refuse_field(int n);
// The text the n-character field shows: a refused entry, in red, until the
// next key; else the field.
const char *field_shown(int n);
std::string_view trim_left(const char *s);

// The page number field of the page jump, page set and initial page
// windows.
bool field_is(const char *value);
bool page_field_well_formed();
void page_field_numbers(unsigned long &mainv, unsigned long &subv);
uint32_t page_field_id();
// The ten-key handler of the page set and initial page windows: digits,
// Enter, Clear, Close.
int page_entry_sel(WindowKeyRow *r);
int page_entry_refuse(const char *why);
void page_entry_close();

// The hooks of the window kinds, each kind in its own file.
// window_pagejump.cc
void open_pagejump(const OpenArgs &a);
int pagejump_draw_key(WindowKeyRow &r);
int pagejump_caption_chars();
int pagejump_touch(int x, int y);
void pagejump_default_key_up();
// window_pageset.cc
void open_pageset(const OpenArgs &a);
// window_initialpage.cc
void open_initialpage(const OpenArgs &a);
// window_value.cc
void open_value(const OpenArgs &a);
// window_hexentry.cc
void open_hexentry(const OpenArgs &a);
// window_bankselect.cc
void open_bankselect(const OpenArgs &a);
// window_keyboard.cc
void open_keyboard(const OpenArgs &a);
void keyboard_key(int key);
// window_msgbox.cc
void open_message_box(const OpenArgs &a);
void open_progress_box(const OpenArgs &a);
// window_pulldown.cc
void open_pulldown(const OpenArgs &a);
// window_selectbox.cc
void open_selectbox(const OpenArgs &a);
// window_pathsel.cc
void open_pathsel(const OpenArgs &a);
void pathsel_shown(const OpenArgs &a);

} // namespace popup
