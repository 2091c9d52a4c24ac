// First forms of the clip-transition status draws: the background and clip
// boxes draw their frame and caption, the indicator only its black box, the
// bar nothing, and the status table holds only its end row. Each is
// replaced by its real form.
#include "qx2/pages/me/st_me_cliptrans.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/page.h"

#include <cstring>

int st_drw_me_misc_cliptrans_bkgd(StatusBox *box)
{
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, 0x000000);
    if (box->value[9][0] != 'F')
        return 0;
    TDL_RectS(box->x1, box->y1, box->x2, box->y2, 0xFFFFFF);
    TDL_SymbolS(box->x1 + 11, box->y1 + 8, "BKGD Transition", 3, 0xE48B1B);
    return 0;
}

int st_drw_me_misc_cliptrans_clip(StatusBox *box)
{
    static const char *const Pairs[][2] = {
        {"FM1&2", "FM1&2 Clip"}, {"FM3&4", "FM3&4 Clip"}, {"FM5&6", "FM5&6 Clip"}, {"FM7&8", "FM7&8 Clip"}};
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, 0x000000);
    if (box->value[0][0] != 'F')
        return 0;
    TDL_RectS(box->x1, box->y1, box->x2, box->y2, 0xFFFFFF);
    for (const auto &p : Pairs)
        if (!std::strcmp(box->value[0], p[0]))
            TDL_SymbolS(box->x1 + 11, box->y1 + 6, p[1], 3, 0x78FFFF);
    return 0;
}

int st_drw_me_misc_cliptrans_indicator(StatusBox *box)
{
    TDL_FillRectS(box->x1, box->y1, box->x2, box->y2, 0x000000);
    return 0;
}

void st_drw_me_misc_cliptrans_bar(int, int, int) {}

const StatusDef st_me_misc_cliptrans[] = {
    {-1, 0, 0, 0, 0, nullptr, {}, 0},
};
