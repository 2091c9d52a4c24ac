// State and helpers the colour palette's files share.
#pragma once

#include "qx2/draw/palette/palette.h"

#include <SDL/SDL.h>
#include <cstdint>

namespace palette {

constexpr uint32_t kPanelFill = 0x6E7E7B;
constexpr uint32_t kPressedFill = 0xB4B4B4;

// One rectangle of the palette: left, top inclusive; right, bottom
// excluded (as the layout is given).
struct Area {
    int x1, y1, x2, y2;
    bool contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

// Swatch k (0-7 presets, 8-11 user colours).
Area swatch_area(int k);
// Mode keys: 0 Set, 1 Copy, 2 Swap, 3 Default (Color_Set_mode 1, 3, 4, 2).
Area mode_key_area(int key);
int mode_of_key(int key);
Area cancel_area();

// The stored colour k (0-11) as kept by the palette.
PaletteColour &stored(int k);
// Current signal format: 0 HD, 1 SD; its letter.
int format();
char format_letter();

// The palette's own saved screen area (restored when its window closes).
extern SDL_Surface *Saved;
extern int SavedX, SavedY;

void draw_panel();
void draw_mode_keys();
void draw_values();
void draw_cancel(int pressed);
void draw_swatch(int k);

} // namespace palette
