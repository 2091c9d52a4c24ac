// Stand-ins for the colours of the user top-menu shortcut buttons in the
// current unit group, in the least form the favourite-colour buttons need:
// one colour number per button id, 0 (empty slot) until the shortcut store
// sets it. The user top menu's shortcut store, which keeps each slot's
// colour from its tally, replaces them.
#include "qx2/objects/bt_variants.h"

#include "common/stand_in.h"

namespace {

constexpr int kMaxId = 64;
int BtnColor[kMaxId + 1];

} // namespace

PANEL_STAND_IN int get_now_btn_color(int id)
{
    if (id < 1 || id > kMaxId)
        return 0;
    return BtnColor[id];
}

PANEL_STAND_IN void set_now_btn_color(int id, int colour)
{
    if (id < 1 || id > kMaxId)
        return;
    BtnColor[id] = colour;
}
