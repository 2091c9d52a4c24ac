// Texture Package page 7316.9: the page procedure that hands the page's
// lists, buttons, knobs, panes and file-search results to the texture
// package builder.
#pragma once

#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/pages/texture/texture_package.h"
#include "qx2/runtime/page.h"

#include <cstdint>

extern const PageProcDef pc_texture_package;

int pc_texture_package_create(int flag);
int pc_texture_package_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

inline constexpr PageTable PageRow_TexturePackage = {
    0x73160009u, {"Engineering Setup", "System", "Install/Unit Config", "Texture Package"},
    {{OBJ_BA, &base_sub, 0x73160000}, {OBJ_VF, vf_engsetup, 1}, {OBJ_LS, ls_texture_package, 0},
     {OBJ_BT, bt_texture_package, 0}, {OBJ_NB, nb_texture_package, 0}, {OBJ_PC, &pc_texture_package, 0}},
    0,
};
