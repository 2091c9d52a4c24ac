// Screen saver: after the idle time the touch screen is blanked and shows
// the pulsing system name, or on the smaller switcher model one of
// seventeen patterns (moving and blinking display names, picture shows),
// until the operator touches it.
#pragma once

#include <SDL/SDL.h>

extern int GL_ScreenSaver_Now;
extern int GL_ErrorPopup_On;
extern int GL_ScreenSaverPTN_Mode;
extern int GL_ScreenSaverVariable_speed;
extern int GL_ScreenSaverPath_Time;
extern char GL_Scr_disp_name[10][64];
extern char GL_Scr_disp_ImagePath[64];
extern int GL_SSver_PVW;
extern int SSavCnt, SSav, SSav_Disp, SSav_Disp_alpha;
extern const char S_SYS_Name[];
extern const int speed_tbl[10];

int ScreenSaver(int elapsed);
int EndScreenSaver();
int IsSaver();

// Picture shows: the picture file of number n (0 to 99) in the picture
// folder, tried as .bmp, .BMP, .jpg and .JPG; none when there is none.
SDL_Surface *Select_fileLoad(int n);
// The first picture from *position to 99, then from 0; *position moves
// just past its number. None when there is none.
SDL_Surface *Select_file_access(int *position);
extern int ssr_no_next;

// Back to the start-up state (tests).
void ScreenSaver_Reset();
