// Drawing of the user pages in the page jump window: the mode column, the
// slots in place of the top-menu keys and the palette of user colours.
#include "qx2/pages/topmenu/usrpage_local.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/palette/palette.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace usrpage {

namespace {

constexpr int kModeX1 = 115, kModeX2 = 172;
// Top and bottom of each key, bottom excluded. The same table serves drawing and hit testing, so a
// key moved here moves in both.
constexpr int kModeY[7][2] = {{113, 156}, {168, 211}, {223, 266}, {278, 321}, {333, 376}, {388, 431}, {458, 501}};
constexpr const char *kUseCaptions[7] = {"Top", "User 1", "User 2", "User 3", "User 4", "User 5", "Edit"};
constexpr const char *kEditCaptions[7] = {"Set", "ReName", "", "", "Delete", "COLOR", "Exit"};

constexpr int kPaletteX[4] = {198, 256, 314, 372};
constexpr int kPaletteY[4] = {133, 191, 281, 339}; // two rows of button, two of character colours
constexpr int kPaletteW = 43;                      // 198 to 241, right edge excluded
constexpr int kDefaultX1 = 331, kDefaultX2 = 388, kDefaultY1 = 473, kDefaultY2 = 498;
constexpr uint32_t kPanelFill = 0x6E7E7B;
constexpr uint32_t kDefaultButton = 0x5E6D75;

// Bit 7 is set when the button half is above 7, and then the plain button colour is used.
// Otherwise bits 4 to 6 are the palette index: 0x25 gives colour 2.
uint32_t button_rgb(uint8_t colours)
{
    return (colours & 0x80) ? kDefaultButton : palette_rgb(colours >> 4 & 7);
}

// The same test for the low half: bit 3 set means white, so 0x25 gives colour 5 and 0xFF gives
// white.
uint32_t char_rgb(uint8_t colours)
{
    return (colours & 0x08) ? 0xFFFFFF : palette_rgb(colours & 7);
}

// The COLOR key is painted in the colours now chosen, so it shows what the next slot will receive.
// When selected, its bevel is sunken and the caption moves one pixel right and down.
void draw_colour_key(int c)
{
    uint8_t ubc = user_button_color;
    int x1 = 115, y1 = kModeY[5][0], x2 = kModeX2 - 1, y2 = kModeY[5][1] - 1;
    bool sunken = Shortcut_Select[1] == 5;
    TDL_FillRectS(x1, y1, x2, y2, button_rgb(ubc));
    Panel_Bevel(x1, y1, x2, y2, sunken ? 1 : 0);
    int m = sunken ? 1 : 0;
    TDL_SymbolCS(x1 + m, y1 + m, x2 + m, y2 + m, kEditCaptions[c], 3, char_rgb(ubc));
}

// A caption with "|" turned into line breaks.
void caption_of(const char *name, char *out, size_t n)
{
    ktr_strncpy(out, name, static_cast<unsigned>(n));
    for (char *p = out; *p; p++)
        if (*p == '|')
            *p = '\n';
}

} // namespace

// Takes the same coordinates the keys are drawn with, not offsets from the window. The gaps
// between keys belong to none: y = 160 lies between 156 and 168 and gives -1.
int mode_key_at(int x, int y)
{
    if (x < kModeX1 || x >= kModeX2)
        return -1;
    for (int k = 0; k < 7; k++)
        if (y >= kModeY[k][0] && y < kModeY[k][1])
            return k;
    return -1;
}

// Gives 0-7 for a button colour, 8-15 for a character colour, 16 for the default key and -1
// elsewhere.
int palette_key_at(int x, int y)
{
    if (x >= kDefaultX1 && x < kDefaultX2 && y >= kDefaultY1 && y < kDefaultY2)
        return 16;
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 4; col++) {
            int x1 = kPaletteX[col], y1 = kPaletteY[row];
            // For example, x = 260 and y = 340 fall in column 1 of row 3, giving 8 + 4 + 1 = 13,
            // which is character colour 5.
            if (x >= x1 && x < x1 + kPaletteW && y >= y1 && y < y1 + kPaletteW)
                return (row / 2) * 8 + (row % 2) * 4 + col;
        }
    return -1;
}

uint32_t palette_rgb(int index)
{
    if (index < 0 || index > 7)
        return 0xFFFFFF;
    return color_default_rgb(index);
}

void draw_left_side()
{
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 438);
    // This fill reaches nine rows lower than the panel drawn over it next, so a strip of it stays
    // visible below; the order matters.
    TDL_FillRectAS(WinX - 78, WinY, WinX - 3, WinY + 447, 0x000000, 140);
    Panel_Draw(WinX - 78, WinY, WinX - 3, WinY + 438);
    bool edit = Shortcut_sel_mode == 1;
    if (edit) {
        char label[16];
        std::snprintf(label, sizeof label, "User %d", Shortcut_last_editmode);
        TDL_SymbolS(WinX - 66, WinY + 6, label, 3, 0xFFFFFF);
    }
    for (int k = 0; k < 7; k++) {
        if (edit && k == 5) {
            draw_colour_key(k);
            continue;
        }
        // Use mode and edit mode keep separate selections, in Shortcut_Select[0] and [1]. The last
        // key, Edit or Exit, is never shown as selected.
        int selected = k < 6 && (edit ? Shortcut_Select[1] == k : Shortcut_Select[0] == k);
        Panel_Button(kModeX1, kModeY[k][0], kModeX2 - 1, kModeY[k][1] - 1, selected,
                     edit ? kEditCaptions[k] : kUseCaptions[k], 3);
    }
    TDL_UpdateRect(WinX - 80, WinY, WinX + 260, WinY + 450);
}

// Page 0 marks an empty slot: it gets the disabled picture, and its colours and name are ignored.
void draw_slot_key(const WindowKeyRow &r, const UserPageSlot &s)
{
    int x = WinX + r.x, y = WinY + r.y;
    if (!s.page) {
        TDL_Put(x, y, GFX_Get("10K_key_dis"));
        return;
    }
    bool down = r.lit || r.flash;
    SDL_Surface *pic = GFX_Get(down ? "10K_key_on" : "10K_key_off");
    TDL_Put(x, y, pic);
    // The square is inset by 3 pixels, so the key picture's border still shows around it. Above 7
    // nothing is filled and the picture itself is the button.
    if (s.button_colour <= 7)
        TDL_FillRect(x + 3, y + 3, x + 44, y + 44, palette_rgb(s.button_colour));
    char cap[18];
    caption_of(s.name, cap, sizeof cap);
    if (cap[0]) {
        uint32_t sz = TDL_GetSymbolSize(cap, 3);
        // The text size comes packed, width in the low 16 bits and height in the high 16:
        // 0x000C0020 is 32 wide and 12 high.
        int tw = static_cast<int>(sz & 0xFFFF), th = static_cast<int>(sz >> 16);
        int m = down ? 1 : 0;
        // Half the space left over on each axis centres the caption; m shifts it by one pixel
        // while the key is down.
        TDL_Symbol(x + ((GFX_W(pic) - tw) >> 1) + m, y + ((GFX_H(pic) - th) >> 1) + 1 + m, cap, 3,
                   s.char_colour <= 7 ? palette_rgb(s.char_colour) : 0xFFFFFF);
    }
}

void draw_palette()
{
    Panel_Draw(WinX, WinY, WinX + 247, WinY + 438);
    TDL_FillRectS(WinX + 3, WinY + 3, WinX + 244, WinY + 435, kPanelFill);
    TDL_SymbolS(195, 112, "Button Color  Palette", 3, 0xFFFFFF);
    TDL_SymbolS(195, 260, "Character Color  Palette", 3, 0xFFFFFF);
    TDL_LineHS(195, 242, 225, 0x000000);
    TDL_LineHS(195, 243, 225, 0x5A5F5F);
    TDL_LineHS(195, 390, 225, 0x000000);
    TDL_LineHS(195, 391, 225, 0x5A5F5F);
    for (int row = 0; row < 4; row++)
        for (int col = 0; col < 4; col++) {
            // Rows 0 and 2 both start at index 0, so the button half and the character half offer
            // the same eight colours. palette_key_at tells them apart by adding 8 for the lower
            // half.
            int i = (row % 2) * 4 + col;
            int x1 = kPaletteX[col], y1 = kPaletteY[row];
            Panel_Swatch(x1, y1, x1 + kPaletteW - 1, y1 + kPaletteW - 1, palette_rgb(i));
        }
    SDL_Surface *pic = GFX_Get("10K_key_off");
    int sx = WinX + 20, sy = WinY + 350;
    TDL_PutS(sx, sy, pic);
    // The sample key uses the same 3 to 44 inset as draw_slot_key, so it looks as a slot with
    // these colours would. With bit 7 set the picture stays bare.
    if (!(user_button_color & 0x80))
        TDL_FillRectS(WinX + 23, WinY + 353, WinX + 64, WinY + 394, button_rgb(user_button_color));
    TDL_SymbolCS(sx, sy, sx + GFX_W(pic) - 1, sy + GFX_H(pic) - 1, "COLOR", 3, char_rgb(user_button_color));
    Panel_Button(kDefaultX1, kDefaultY1, kDefaultX2 - 1, kDefaultY2 - 1, Default_Set_mode > 0, "Color\nDefault", 3);
    TDL_UpdateRect(WinX, WinY, WinX + 250, WinY + 310);
    TDL_UpdateRect(WinX, WinY + 310, WinX + 250, WinY + 400);
    TDL_UpdateRect(kDefaultX1, kDefaultY1, kDefaultX2, kDefaultY2);
}

// Key codes have the form 0x1RC with row and column counted from 1: 0x123 is row 2, column 3, so
// index 1 * 4 + 2 = 6, and 0x174 is the last slot, 27. Other codes give null, as does a bad group
// through slot_at.
UserPageSlot *slot_of_code(int group, int code)
{
    int row = (code >> 4) & 0xF, col = code & 0xF;
    if ((code & 0xF00) != 0x100 || row < 1 || row > 7 || col < 1 || col > 4)
        return nullptr;
    return slot_at(group, (row - 1) * 4 + (col - 1));
}

} // namespace usrpage
