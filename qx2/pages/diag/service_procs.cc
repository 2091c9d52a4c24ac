// The procedures of the screen-saver setup and the engineering service
// pages.
#include "qx2/pages/diag/diag.h"

#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <cstring>

namespace {

// The system name the saver shows when nothing else was given.
constexpr const char kDefaultName[] = "KTR-8444";
constexpr int kPatterns = 17; // pattern modes 0-17
constexpr int kSpeeds = 10;   // speed_tbl

int clamp(intptr_t v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : static_cast<int>(v); }

void name_entered(const char *text)
{
    if (text)
        ktr_strncpy(GL_Scr_disp_name[0], text, sizeof GL_Scr_disp_name[0]);
}
void path_entered(const char *text)
{
    if (text && text[0])
        ktr_strncpy(GL_Scr_disp_ImagePath, text, sizeof GL_Scr_disp_ImagePath);
}

void reboot_answered(intptr_t)
{
    Debug_Proc(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Tarq Engineering Menu@Reboot"), 0, 0, 0);
}

} // namespace

// Knob 1 the pattern, knob 2 the fade speed (shown one up from its
// index), knob 3 how long a picture stays; the buttons preview, rename,
// restore the name and set the picture folder.
int pc_screen_saver_setup_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == LMSG_KNOBVAR) {
        if (ax == 1)
            GL_ScreenSaverPTN_Mode = clamp(bx, 0, kPatterns);
        else if (ax == 2)
            GL_ScreenSaverVariable_speed = clamp(bx - 1, 0, kSpeeds - 1);
        else if (ax == 3)
            GL_ScreenSaverPath_Time = clamp(bx, 1, 3600);
        return 0;
    }
    if (msg != LMSG_BTNSEL || !ax)
        return 0;
    const char *path = MsgText(ax);
    if (!std::strcmp(path, "LOCAL@Screen Sever@Setup@Push START")) {
        GL_SSver_PVW = 1;
    } else if (!std::strcmp(path, "LOCAL@Screen Sever@Setup@Rename")) {
        CreateWindow(3, "Name", GL_Scr_disp_name[0], WinTextFn{name_entered}, 63, nullptr);
    } else if (!std::strcmp(path, "LOCAL@Screen Sever@Setup@Default")) {
        std::memset(GL_Scr_disp_name, 0, sizeof GL_Scr_disp_name);
        ktr_strncpy(GL_Scr_disp_name[0], kDefaultName, sizeof GL_Scr_disp_name[0]);
    } else if (!std::strcmp(path, "LOCAL@Screen Sever@Setup@Path")) {
        CreateWindow(3, "Path", GL_Scr_disp_ImagePath, WinTextFn{path_entered}, 63, nullptr);
    }
    return 0;
}

// "Conf Reboot" asks first; the Yes goes to the debug procedure as the
// Reboot button.
int pc_service_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (msg == LMSG_BTNSEL && ax && !std::strcmp(MsgText(ax), "LOCAL@Tarq Engineering Menu@Conf Reboot"))
        CreateWindow(5, "Reboot Panel", 1, "Are you sure you want to reboot\nthe panel and menu?",
                     WinOkFn{reboot_answered}, 0);
    return 0;
}

// The Edit Menu page's modes: the cross-hair and the grid of the menu
// macro's positions, each toggled, then the page built again to show it.
int pc_edit_menu_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if (msg != LMSG_BTNSEL || !ax)
        return 0;
    const char *path = MsgText(ax);
    int *mode = !std::strcmp(path, "LOCAL@Edit Menu@Mode@Corsor") ? &GL_EDIT_CORSOR
                : !std::strcmp(path, "LOCAL@Edit Menu@Mode@Disp")  ? &GL_EDIT_DISP
                                                                    : nullptr;
    if (!mode)
        return 0;
    *mode = !*mode;
    GL_CreatePage = GL_NowPage;
    return 0;
}
