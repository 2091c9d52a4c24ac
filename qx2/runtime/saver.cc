// Screen-saver state: the countdown that the runtime arms and the flag
// that tells whether the saver shows. The saver's patterns are drawn by
// its own module; until one is shown, a touch has nothing to end.
#include "qx2/runtime/saver.h"

#include "qx2/runtime/info.h"

int GL_ScreenSaver_Now = 0;
int GL_ErrorPopup_On = 0;
static int SaverCountdown = 0;

int EndScreenSaver()
{
    int was = GL_ScreenSaver_Now;
    GL_ScreenSaver_Now = 0;
    SaverCountdown = GL_ScreenSaverInterval * 1000;
    return was;
}

int ScreenSaver(int elapsed)
{
    if (SaverCountdown > 0)
        SaverCountdown -= elapsed;
    return 0;
}

int IsSaver() { return GL_ScreenSaver_Now; }
