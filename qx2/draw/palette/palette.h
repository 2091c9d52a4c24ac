// Colour palette beside the value entry window, the default colour table
// shared with the user pages, and the panel-style drawn buttons and colour
// swatches of the pop-up windows.
#pragma once

#include <cstdint>

// [entry][0 HD, 1 SD][luminance, saturation, hue]
extern const double color_data[12][2][3];
struct PaletteColour {
    double lum, sat, hue;
};
extern PaletteColour Priset_colorselect[8];
extern PaletteColour UserPriset_colorselect[4];
extern PaletteColour NowPriset_button[2]; // [0] at opening, [1] current
extern int Color_Set_mode;               // 0 none, 1 Set, 2 Default, 3 Copy, 4 Swap
extern int sel_square_pos;
extern int Btn_sel_order;
extern int Color_Popup_Quit;
extern int Color_Redrow, Btn_Redrow, Cancel_Set_mode;
extern char NB_Entry_Mode[32];

int knob_entry_check(const char *name);
int color_select_cmd_send(double luminance, double saturation, double hue);
void user_def_color_data_write(int index, double luminance, double saturation, double hue);
void user_def_color_data_read();
int user_def_color_data_tally(int index, const char *value);
void btsel_color_select_default(int index);
int btsel_color_now_dataset(int flags);

// Window manager hooks (qx2/draw/window.cc calls them).
void color_palette_window_created();                       // CreateWindow step 3
void color_palette_open(const char *name);                 // value window opened
void color_palette_tick();                                 // tick step 5
int color_palette_touch(int x, int y);                     // after the window's keys
// Message 8 of the Color Select paths, taken while any window is open.
int color_palette_command(const char *path, const char *value);
void color_palette_close();                                // value window closing

// RGB of default colour entry 0-11 for the current signal format.
uint32_t color_default_rgb(int entry);
// Panel style of the pop-up windows: bevel (raised or sunken), a drawn
// button (selected: sunken, fill 0xB4B4B4, black text; else raised, fill
// 0x6E7E7B, white text), a colour swatch (corner diagonals, sunken inner
// bevel, fill inset 5, raised outer bevel). No display update.
void Panel_Bevel(int x1, int y1, int x2, int y2, int sunken);
void Panel_Button(int x1, int y1, int x2, int y2, int selected, const char *caption, int font);
void Panel_Swatch(int x1, int y1, int x2, int y2, uint32_t colour);

// Back to the start-up state (tests).
void ColorPalette_Reset();
