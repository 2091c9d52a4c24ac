// Loading of the pictures that the runtime's panes and windows draw.
#include "qx2/runtime/graphics.h"

#include "qx2/draw/tdl.h"

#include <cstdio>

SDL_Surface *G_BOX_key_off, *G_BOX_key_on, *G_BOX_up_off, *G_BOX_up_on, *G_BOX_down_off, *G_BOX_down_on;
SDL_Surface *G_BOX_info, *G_BOX_alert, *G_BOX_fatal, *G_BOX_key_off_L;
SDL_Surface *G_PD_p0o0, *G_PD_p0o1, *G_PD_p1o0, *G_PD_p1o1, *G_PD_dis;
SDL_Surface *G_PDs_p0o0, *G_PDs_p0o1, *G_PDs_p1o0, *G_PDs_p1o1, *G_PDs_p0o2, *G_PDs_p1o2;
SDL_Surface *G_PDs_enter_off, *G_PDs_enter_on;
SDL_Surface *G_UP_sel_off, *G_UP_sel_off_amber, *G_UP_sel_on, *G_UP_sel_on_amber, *G_UP_sel_dis;
SDL_Surface *G_JMP_Key_p0, *G_JMP_Key_p1;
SDL_Surface *G_OKINI_p0[8], *G_OKINI_p1[8];
SDL_Surface *G_EXE_p0o0, *G_EXE_p0o1;
SDL_Surface *G_PSELs_off, *G_PSELs_org_off;
SDL_Surface *G_KEYFRAME_Run_off, *G_KEYFRAME_Run_on;
SDL_Surface *G_PULLDOWN_BACK_dis, *G_PULLDOWN_BACK_off, *G_PULLDOWN_BACK_on;
SDL_Surface *G_PULLDOWN_NEXT_dis, *G_PULLDOWN_NEXT_off, *G_PULLDOWN_NEXT_on;
SDL_Surface *G_10K_key_off, *G_10K_key_on;

namespace {

struct Pic {
    const char *name;
    SDL_Surface **ptr;
};

const Pic kPics[] = {
    {"BOX_key_off", &G_BOX_key_off}, {"BOX_key_on", &G_BOX_key_on}, {"BOX_up_off", &G_BOX_up_off},
    {"BOX_up_on", &G_BOX_up_on}, {"BOX_down_off", &G_BOX_down_off}, {"BOX_down_on", &G_BOX_down_on},
    {"BOX_info", &G_BOX_info}, {"BOX_alert", &G_BOX_alert}, {"BOX_fatal", &G_BOX_fatal},
    {"BOX_key_off_L", &G_BOX_key_off_L},
    {"PD_p0o0", &G_PD_p0o0}, {"PD_p0o1", &G_PD_p0o1}, {"PD_p1o0", &G_PD_p1o0}, {"PD_p1o1", &G_PD_p1o1},
    {"PD_dis", &G_PD_dis},
    {"PDs_p0o0", &G_PDs_p0o0}, {"PDs_p0o1", &G_PDs_p0o1}, {"PDs_p1o0", &G_PDs_p1o0}, {"PDs_p1o1", &G_PDs_p1o1},
    {"PDs_p0o2", &G_PDs_p0o2}, {"PDs_p1o2", &G_PDs_p1o2}, {"PDs_enter_off", &G_PDs_enter_off},
    {"PDs_enter_on", &G_PDs_enter_on},
    {"UP_sel_off", &G_UP_sel_off}, {"UP_sel_off_amber", &G_UP_sel_off_amber}, {"UP_sel_on", &G_UP_sel_on},
    {"UP_sel_on_amber", &G_UP_sel_on_amber}, {"UP_sel_dis", &G_UP_sel_dis},
    {"JMP_Key_p0", &G_JMP_Key_p0}, {"JMP_Key_p1", &G_JMP_Key_p1},
    {"OKINI_1_p0", &G_OKINI_p0[0]}, {"OKINI_1_p1", &G_OKINI_p1[0]}, {"OKINI_2_p0", &G_OKINI_p0[1]},
    {"OKINI_2_p1", &G_OKINI_p1[1]}, {"OKINI_3_p0", &G_OKINI_p0[2]}, {"OKINI_3_p1", &G_OKINI_p1[2]},
    {"OKINI_4_p0", &G_OKINI_p0[3]}, {"OKINI_4_p1", &G_OKINI_p1[3]}, {"OKINI_5_p0", &G_OKINI_p0[4]},
    {"OKINI_5_p1", &G_OKINI_p1[4]}, {"OKINI_6_p0", &G_OKINI_p0[5]}, {"OKINI_6_p1", &G_OKINI_p1[5]},
    {"OKINI_7_p0", &G_OKINI_p0[6]}, {"OKINI_7_p1", &G_OKINI_p1[6]}, {"OKINI_8_p0", &G_OKINI_p0[7]},
    {"OKINI_8_p1", &G_OKINI_p1[7]},
    {"EXE_p0o0", &G_EXE_p0o0}, {"EXE_p0o1", &G_EXE_p0o1},
    {"PSELs_off", &G_PSELs_off}, {"PSELs_org_off", &G_PSELs_org_off},
    {"KEYFRAME_Run_off", &G_KEYFRAME_Run_off}, {"KEYFRAME_Run_on", &G_KEYFRAME_Run_on},
    {"PULLDOWN_BACK_dis", &G_PULLDOWN_BACK_dis}, {"PULLDOWN_BACK_off", &G_PULLDOWN_BACK_off},
    {"PULLDOWN_BACK_on", &G_PULLDOWN_BACK_on}, {"PULLDOWN_NEXT_dis", &G_PULLDOWN_NEXT_dis},
    {"PULLDOWN_NEXT_off", &G_PULLDOWN_NEXT_off}, {"PULLDOWN_NEXT_on", &G_PULLDOWN_NEXT_on},
    {"10K_key_off", &G_10K_key_off}, {"10K_key_on", &G_10K_key_on},
};

} // namespace

int LoadGraphics()
{
    char path[256];
    for (const Pic &p : kPics) {
        std::snprintf(path, sizeof path, "graphics/%s.png", p.name);
        if (!*p.ptr)
            *p.ptr = TDL_LoadBmp(path);
    }
    return 0;
}

int FreeGraphics()
{
    for (const Pic &p : kPics) {
        if (*p.ptr)
            SDL_FreeSurface(*p.ptr);
        *p.ptr = nullptr;
    }
    return 0;
}

int LoadVqeWipePtn_KTR8444() { return 0; }
