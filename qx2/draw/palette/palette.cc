// Empty forms of the colour palette: the default table is all zero, the
// palette never opens (no knob qualifies), nothing is sent or drawn, the
// default colours are black. Each function here is replaced by its real
// form.
#include "qx2/draw/palette/palette.h"

#include <cstring>

const double color_data[12][2][3] = {};
PaletteColour Priset_colorselect[8];
PaletteColour UserPriset_colorselect[4];
PaletteColour NowPriset_button[2];
int Color_Set_mode = 0;
int sel_square_pos = -1;
int Btn_sel_order = 0;
int Color_Popup_Quit = 1;
int Color_Redrow = 0, Btn_Redrow = 0, Cancel_Set_mode = 0;
char NB_Entry_Mode[32];

int knob_entry_check(const char *) { return -1; }

int color_select_cmd_send(double, double, double) { return -1; }

void user_def_color_data_write(int, double, double, double) {}

void user_def_color_data_read() {}

int user_def_color_data_tally(int, const char *) { return -1; }

void btsel_color_select_default(int) {}

int btsel_color_now_dataset(int) { return -1; }

void color_palette_window_created() {}

void color_palette_open(const char *) {}

void color_palette_tick() {}

int color_palette_touch(int, int) { return 0; }

int color_palette_command(const char *, const char *) { return -1; }

void color_palette_close() {}

uint32_t color_default_rgb(int) { return 0; }

void Panel_Bevel(int, int, int, int, int) {}

void Panel_Button(int, int, int, int, int, const char *, int) {}

void Panel_Swatch(int, int, int, int, uint32_t) {}

void ColorPalette_Reset()
{
    for (PaletteColour &c : Priset_colorselect)
        c = {};
    for (PaletteColour &c : UserPriset_colorselect)
        c = {};
    NowPriset_button[0] = NowPriset_button[1] = {};
    Color_Set_mode = 0;
    sel_square_pos = -1;
    Btn_sel_order = 0;
    Color_Popup_Quit = 1;
    Color_Redrow = Btn_Redrow = Cancel_Set_mode = 0;
    std::memset(NB_Entry_Mode, 0, sizeof NB_Entry_Mode);
}
