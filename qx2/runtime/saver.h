// Screen-saver hooks the runtime calls.
#pragma once

extern int GL_ScreenSaver_Now;
extern int GL_ErrorPopup_On;
int EndScreenSaver();
int ScreenSaver(int elapsed);
int IsSaver();
