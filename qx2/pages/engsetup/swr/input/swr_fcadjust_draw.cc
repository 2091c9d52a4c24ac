// The FC Adjust page's own controls: the two view selectors and the FC
// Input bank toggle, drawn from their pictures with the page's text.
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/graphics.h"

namespace swrin_fca {

namespace {

constexpr const char *kSelectStr[2] = {"Convert", "Enhancer"};
constexpr int kSelY = 76;
constexpr int kToggleX = 600;

} // namespace

void draw_selector(int i, int view, int disabled, int pushed)
{
    if (i < 0 || i > 1)
        return;
    int x = 100 + 76 * i, y = kSelY;
    bool current = i == view;
    SDL_Surface *pic;
    uint32_t colour;
    if (disabled) {
        pic = G_FC_sel_dis;
        colour = 0x313A41;
    } else {
        pic = pushed ? (current ? G_FC_sel_on_water : G_FC_sel_on) : (current ? G_FC_sel_off_water : G_FC_sel_off);
        colour = current ? 0x000000 : 0xFFFFFF;
    }
    int shift = pushed && !disabled ? 1 : 0;
    TDL_FillRectS(x, y, x + 73, y + 40, 0x100E18);
    TDL_PutS(x, y, pic);
    TDL_SymbolCS(x + 5 + shift, y + 5 + shift, x + 69 + shift, y + 35 + shift, kSelectStr[i], 3, colour);
    TDL_UpdateRect(x, y, x + 73, y + 40);
}

void draw_fcinput(int multi, int bank, int pushed)
{
    if (!multi) {
        TDL_FillRectS(kToggleX, kSelY, 696, 116, 0x100E18);
        TDL_UpdateRect(kToggleX, kSelY, 696, 116);
        return;
    }
    SDL_Surface *pic = pushed ? (bank == 0 ? G_FC_input_on_sita : G_FC_input_on_ue)
                              : (bank == 0 ? G_FC_input_off_ue : G_FC_input_off_sita);
    int shift = pushed ? 1 : 0;
    TDL_FillRectS(kToggleX, kSelY, 696, 116, 0x100E18);
    TDL_PutS(kToggleX, kSelY, pic);
    TDL_SymbolCS(kToggleX + shift, kSelY + shift, kToggleX + 73 + shift, kSelY + 29 + shift,
                 bank == 0 ? "FC Input\n9-16" : "FC Input\n1-8", 3, 0xFFFFFF);
    TDL_UpdateRect(kToggleX, kSelY, 696, 116);
}

int selector_at(int x, int y)
{
    if (y < kSelY || y > 116)
        return -1;
    for (int i = 0; i < 2; i++)
        if (x >= 100 + 76 * i && x < 174 + 76 * i)
            return i;
    return -1;
}

int fcinput_at(int x, int y) { return x >= kToggleX && x <= 696 && y >= kSelY && y <= 116 ? 1 : 0; }

} // namespace swrin_fca
