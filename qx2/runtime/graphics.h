// Pictures of the menu program, loaded at start-up from "graphics/%s.png"
// below the working directory. This holds the pictures the runtime's own
// panes and windows draw; a missing file leaves its pointer null.
#pragma once

#include <SDL/SDL.h>

extern SDL_Surface *G_BOX_key_off, *G_BOX_key_on, *G_BOX_up_off, *G_BOX_up_on, *G_BOX_down_off, *G_BOX_down_on;
extern SDL_Surface *G_BOX_info, *G_BOX_alert, *G_BOX_fatal, *G_BOX_key_off_L;
extern SDL_Surface *G_PD_p0o0, *G_PD_p0o1, *G_PD_p1o0, *G_PD_p1o1, *G_PD_dis;
extern SDL_Surface *G_PDs_p0o0, *G_PDs_p0o1, *G_PDs_p1o0, *G_PDs_p1o1, *G_PDs_p0o2, *G_PDs_p1o2;
extern SDL_Surface *G_PDs_enter_off, *G_PDs_enter_on;
extern SDL_Surface *G_UP_sel_off, *G_UP_sel_off_amber, *G_UP_sel_on, *G_UP_sel_on_amber, *G_UP_sel_dis;
extern SDL_Surface *G_JMP_Key_p0, *G_JMP_Key_p1;
extern SDL_Surface *G_OKINI_p0[8], *G_OKINI_p1[8];
extern SDL_Surface *G_EXE_p0o0, *G_EXE_p0o1;
extern SDL_Surface *G_PSELs_off, *G_PSELs_org_off;
extern SDL_Surface *G_KEYFRAME_Run_off, *G_KEYFRAME_Run_on;
extern SDL_Surface *G_PULLDOWN_BACK_dis, *G_PULLDOWN_BACK_off, *G_PULLDOWN_BACK_on;
extern SDL_Surface *G_PULLDOWN_NEXT_dis, *G_PULLDOWN_NEXT_off, *G_PULLDOWN_NEXT_on;
extern SDL_Surface *G_10K_key_off, *G_10K_key_on;

int LoadGraphics();
int FreeGraphics();
int LoadVqeWipePtn_KTR8444();
