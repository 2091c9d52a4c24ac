// Register, snapshot, macro and menu-macro services in the minimal form the
// runtime calls.
#pragma once

#include "qx2/pages/menumacro/menumacro.h"
#include "qx2/pages/menumacro/mm_pages.h"

#include <cstdint>

int RegisterProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int Register_InitCommand();
int Register_InitCommand_MP2();
int Register_InitCommand_FmemV6();
int Register_DeathCommand();
