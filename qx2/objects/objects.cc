// The reset of every kind's state.
#include "qx2/objects/objects.h"

#include "qx2/draw/gfx.h"
#include "qx2/pages/colorchecker/colorchecker.h"
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/runtime/net.h"

#include <cstring>
#include <initializer_list>

// Puts the object kinds back to their starting state in one call, through their reset functions or
// by creating them with a null table.
int GL_FillSourceAssignMode = 0;

// Declared by hand, so these must match the definitions exactly.
void NB_ResetState();
void LS_ResetState();
void BA_ResetState();
void ST_ResetState();

void Objects_Reset()
{
    BT_Create(nullptr, 0);
    NB_ResetState();
    LS_ResetState();
    BA_ResetState();
    ST_ResetState();
    SB_Reset();
    Window_Reset();
    HF_Create(nullptr, 0);
    VF_Create(nullptr, 0);
    PC_Create(nullptr, 0);
    KF_Create(nullptr, 0);
    st_glbeff_reset();
    ColorChecker_Reset();
}
