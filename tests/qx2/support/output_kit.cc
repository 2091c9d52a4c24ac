#include "tests/qx2/support/output_kit.h"

#include "qx2/runtime/dispatch.h"

namespace output_kit {

int row_grey(const menu_kit::Screen &screen, int list, int x, int y, int w, int row)
{
    LS_SetTopLine(list, row);
    SendMessage(MSG_TICK, 10, 0, 0, 0);
    int white = 0, grey = 0;
    const int top = y + 22;
    for (int py = top + 1; py < top + 21; py++)
        for (int px = x; px < x + w; px++) {
            uint32_t c = screen.pixel(px, py);
            // Normal text is white (black on the selected row), grey text
            // grey (darker on the selected row).
            white += c == 0xFFFFFF || c == 0x000000;
            grey += c == 0x787878 || c == 0x505050;
        }
    if (grey > 0 && white == 0)
        return 1;
    return white > 0 ? 0 : -1;
}

} // namespace output_kit
