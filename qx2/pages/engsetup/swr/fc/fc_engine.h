// The format-converter model shared by the FC Adjust pages: signal-format
// codes, the FC Signal Format value, which system formats the converters
// take, the direction each board converts in, the page mode that follows,
// which list and button table a mode and view need, the range of inputs
// shown, the knob set that fits the cursor input and the knob ranges.
//
// Plain functions over plain records: no drawing, no page state, no input
// tables. A page keeps its own state and asks these functions what to do.
#pragma once

namespace fceng {

// A signal format as the system's format pages code it.
struct Format {
    int line; // 0 1080, 2 720, 3 576, 4 480 (2 or less: high definition)
    int freq; // 0 60, 1 59.94, 2 50, 3 30, 4 29.97, 5 25, 6 24, 7 23.976
    int scan; // 0 interlaced, 1 progressive, 2 segmented frame
};

struct FormatName {
    const char *name;
    Format format;
};
// Every named format ("1080i/59.94" ...), in the order of the format pages.
extern const FormatName kFormats[];
extern const int kFormatCount;
// The name of a format, null for a combination without a name.
const char *format_name(Format f);
// The codes of a named format: 0, or -1 for an unknown name.
int format_code(const char *name, Format *out);

// The FC Signal Format value: board 1, board 2 and system format.
struct SignalFormat {
    Format board[2];
    Format system;
};
// Reads exactly nine decimal numbers separated by "," (a blank right after
// a comma is allowed). 0, or -1 with *out unchanged for any other text.
int parse_signal_format(const char *value, SignalFormat *out);

// 1 for a high-definition format (line code 2 or less).
int is_hd(Format f);
// 1 when the converters take f as system format.
int system_supported(Format f);

enum Mode : int { kUp = 0, kDown = 1, kHD = 2, kNone = 3 };
// Direction of a board whose input format has line code board_line on a
// system of line code system_line: kHD when both are high definition,
// kUp when the system has more lines (smaller code), else kDown.
int board_direction(int board_line, int system_line);

// What the page needs to know about the installation to resolve its mode.
struct Setup {
    int board[2]; // FC board 1 / 2 present
    int single;   // frame-delay operation or a model with one FC bank: bank 1 only
};
// The page's mode after a FC Signal Format value.
struct Resolution {
    int mode;          // Mode
    int dir[2];        // direction of board 1 and 2 (meaningful where present)
    int multi;         // both boards present, different directions: one bank at a time
    int bank;          // bank shown, 0 = inputs 1-8, 1 = inputs 9-16
    int cursor;        // list cursor row in the shown range
    int view;          // 0 Convert, 1 Enhancer
    int sel_enable[2]; // the Convert and Enhancer selectors usable
};
// cursor: the input cursor handed over (an FC index, already 0 when it was
// not below the page's input count).
Resolution resolve(const SignalFormat &sf, const Setup &setup, int cursor);
// The view and selectors that fit mode (after a resolve or a bank change).
void view_for_mode(int mode, Resolution *r);

// Number of FC inputs the page addresses: 8 with one bank, else 16.
int fc_input_max(const Setup &setup);

enum ListKind : int {
    kListConvertUp = 0,   // conversion and aspect columns, LB Pos included
    kListEnhancer = 1,    // enhancer columns
    kListConvertDown = 2, // aspect columns without LB Pos
};
int list_kind(int mode, int view);
// 0 for the table with one letter box (up, HD, none), 1 for the table with
// the three letter boxes (down).
int button_table(int mode);

// FC indexes shown in the list: base .. base + count - 1.
struct Range {
    int first, last;
};
Range shown_range(const Setup &setup, int multi, int bank);
// Values the source knob takes (FC index + 1).
Range source_range(const Setup &setup, int multi, int bank);
// Edge-crop and letter-box position ranges for a mode and system format.
Range ec_range(int mode, Format system);
Range lb_range(int mode, Format system);

// Texts of an input's items that decide its knob set.
struct KnobInput {
    const char *fc_mode;      // "Enable" / "Disable"
    const char *convert_mode; // "Frame", "Field", "Adaptive"
    const char *aspect;       // "Edge Crop", "Letter Box", "LB 13:9" ...
    const char *ec_mode;      // "true" / "false"
    const char *lb_mode;
    const char *enh_mode;
    int reentry;        // the input is fed back from an output
    int item;           // KnobItem active on the page
    int owner;          // knob-column owner button, -1 none
    int convert_select; // conversion button last pressed (0 Frame, 1 Field, 2 Adaptive)
    int shown_set;      // knob set shown (1-5)
};
enum KnobItem : int { kItemNone = 0, kItemConvert = 1, kItemEC = 2, kItemLB = 3, kItemEnhancer = 4 };
struct KnobChoice {
    int set;   // knob set to show (1 basic, 2 motion, 3 EC, 4 LB, 5 enhancer)
    int owner; // knob-column owner afterwards, -1 none
    int build; // 1 when the set must be built anew
};
// The knob set that fits the cursor input (list selection, source knob,
// FC Mode / Convert Mode / Aspect Type of the cursor input).
KnobChoice choose_knob_set(const KnobInput &in);

// 1 for an aspect text naming the 16:9 letter box ("LB 16:9", or
// "Letter Box" as up-conversion stores it).
int is_lb169(const char *aspect);

} // namespace fceng
