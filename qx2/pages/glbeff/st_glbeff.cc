// The reset of the Global Effect status boxes for tests: every draw forgets
// its last known values and the drawing calls are the real ones again.
#include "qx2/pages/glbeff/st_glbeff.h"
#include "qx2/pages/glbeff/st_glbeff_local.h"

void st_glbeff_reset()
{
    glbeff::forget_all();
    glbeff::prims = glbeff::PrimsDefault;
}
