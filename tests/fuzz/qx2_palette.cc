// The stored-colour notifications of the colour palette and the HSL to RGB
// conversion: fuzzed item numbers and values (empty, long, wrong field
// counts, letters, not numbers) through the palette's notification path
// with the palette shown, and fuzzed doubles (NaN, infinities, huge)
// through the conversion, whose channels must stay in range.
//
// Input: a selector byte, then the item number text and the value text
// separated by '\n'; the bytes after the selector also give the doubles.
#include "qx2/draw/palette/palette.h"
#include "qx2/pages/operation/operation.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    int pick = data[0];
    std::string item, value;
    std::string *cur = &item;
    for (size_t i = 1; i < size; i++) {
        if (data[i] == '\n' && cur == &item)
            cur = &value;
        else if (data[i] != 0)
            *cur += static_cast<char>(data[i]);
    }
    SYS_MySwrMax = 0;
    SYS_SignalFormat = pick & 1;
    ColorPalette_Reset();
    Color_Popup_Quit = 0;
    PaletteColour before[12];
    for (int k = 0; k < 12; k++)
        before[k] = k < 8 ? Priset_colorselect[k] : UserPriset_colorselect[k - 8];
    std::string path = std::string("Info@Operation Setup Data@Color Select@") + item;
    int r = color_palette_command(path.c_str(), value.c_str());
    if (r != 0 && r != -1)
        abort();
    if (r == -1) {
        // A refused notification changes nothing.
        for (int k = 0; k < 12; k++) {
            const PaletteColour &c = k < 8 ? Priset_colorselect[k] : UserPriset_colorselect[k - 8];
            if (std::memcmp(&c, &before[k], sizeof c))
                abort();
        }
    }
    int index = static_cast<int>(static_cast<int8_t>(pick)) % 16;
    r = user_def_color_data_tally(index, value.c_str());
    if (r != 0 && r != -1)
        abort();
    if ((index < 0 || index > 11) && r != -1)
        abort();

    double v[3] = {0, 0, 0};
    for (size_t i = 0; i < 3 && 1 + 8 * (i + 1) <= size; i++)
        std::memcpy(&v[i], data + 1 + 8 * i, 8);
    uint32_t rgb = 0xFFFFFFFF;
    r = HSLtoRGB(pick & 2 ? 1 : 0, &rgb, v[0], v[1], v[2]);
    if (r != 0 && r != -1)
        abort();
    if (rgb > 0xFFFFFF || (rgb & 0xFF) > 254)
        abort();
    uint32_t c = color_default_rgb(pick % 14 - 1);
    if (c > 0xFFFFFF || (c & 0xFF) > 254)
        abort();
    ColorPalette_Reset();
    Net_Reset();
    return 0;
}
