// The panel Maintenance page (7327.0): the screen saver and its sleep time,
// the three brightness settings of the panel, the touch beep, the initial
// menu and the mouse settings.
#include "qx2/pages/engsetup/mainte/mainte.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Handles the panel Maintenance page through messages. Opening it subscribes to the three
// brightness items and feeds the current saver, beep and initial menu settings back in as local
// tallies, so the page shows them. Button presses and knob moves then change a global or send a
// put command. A brightness value is stored only when its notification arrives, so the stored
// globals follow the network and not the knob. The button ids link the drawn table, the brightness
// rows and the owner of the shared knob, and must agree in all three.
int Mainte_LCDBright = 0, Mainte_LEDBright = 0, Mainte_SWBright = 0;

#define PM "Engineering Setup@Panel@Maintenance"

namespace {

char InitialMenuText[16] = " ";

// Ties a brightness button to its network item and its stored value; the loops over these rows do
// the work, so no code names a single brightness.
struct Bright {
    int button;
    const char *item;
    // Written when a valid notification arrives and by the reset; a knob move leaves it alone.
    int *stored;
    const KnobDef *knobs;
};
const Bright kBright[3] = {
    {35, "LCD Brightness", &Mainte_LCDBright, nb_engsetup_panel_maintenance_lcdbright},
    {36, "LED Brightness", &Mainte_LEDBright, nb_engsetup_panel_maintenance_ledbright},
    {37, "Switch Brightness", &Mainte_SWBright, nb_engsetup_panel_maintenance_switchbright},
};

// Reports a local state as if it were a tally. Touch Beep switched on gives "LOCAL@Engineering
// Setup@Panel@Maintenance@Touch Beep#true", which has the path of the button's own "#*" entry.
void inject(const char *item, bool on)
{
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@" PM "@%s#%s", item, on ? "true" : "false");
    SendDummyTally(line);
}

void restart_saver()
{
    SSavCnt = 0;
}

// The interval is kept in seconds and the knob counts minutes: 1200 shows as 20. The division
// drops a remainder, and an interval of 0 (saver off) sets the knob to 0, below its table minimum
// of 1.
void saver_knob() { NB_SetVar(1, GL_ScreenSaverInterval / 60); }

// With move_only set, the interval stays as it is and only the knob and the saver count are
// refreshed. Otherwise it toggles between 0 and 1200 seconds, so a time of 30 minutes comes back
// as 20 after off and on.
void screensaver(bool move_only)
{
    if (!move_only) {
        if (GL_ScreenSaverInterval <= 0) {
            GL_ScreenSaverInterval = 1200;
            inject("Screensaver", true);
        } else {
            GL_ScreenSaverInterval = 0;
            inject("Screensaver", false);
        }
        Net_SendCommandFormat("put Info@Operation Setup Data@Screen Saver#%d", GL_ScreenSaverInterval);
    }
    saver_knob();
    restart_saver();
}

void touch_beep()
{
    // Flipped first, because the tally and the put command below both send the new value.
    GL_TouchBuzz = GL_TouchBuzz ? 0 : 1;
    inject("Touch Beep", GL_TouchBuzz);
    SetTouchBeep();
    Net_SendCommandFormat("put Info@Operation Setup Data@Touch Buzz#%d", GL_TouchBuzz);
}

void initial_menu(const char *value)
{
    mainte_page_number(value, InitialMenuText, sizeof InitialMenuText);
    LS_SetData(1, 1, 0, InitialMenuText);
}

// One knob serves four settings, so the button that holds it decides what v means. Values outside
// the setting's range are dropped without a command.
void knob(int v)
{
    const int owner = BT_GetKnobAssign();
    if (owner == 33) {
        if (v < 1 || v > 300)
            return;
        // Minutes to seconds: 5 is stored and sent as 300, the limit of 300 as 18000.
        GL_ScreenSaverInterval = v * 60;
        Net_SendCommandFormat("put Info@Operation Setup Data@Screen Saver#%d", GL_ScreenSaverInterval);
        restart_saver();
        return;
    }
    for (const Bright &b : kBright)
        if (owner == b.button && v >= 1 && v <= 5)
            Net_SendCommandFormat("put " PM "@%s#%d", b.item, v);
}

// The verb is "add" or "remove"; using one loop for both keeps the two sets of paths equal.
void subscriptions(const char *verb)
{
    for (const Bright &b : kBright)
        Net_SendCommandFormat("%s " PM "@%s", verb, b.item);
}

} // namespace

// Digits five and six are never shown. "73260010" gives "7326.10", "73270001" gives "7327.1" and
// "73270000" gives "7327". A null or a text shorter than eight characters gives one blank.
void mainte_page_number(const char *hex, char *out, size_t n)
{
    char d[9] = "00000000";
    ktr_strncpy(d, hex ? hex : "", sizeof d);
    if (std::strlen(d) < 8) {
        ktr_strncpy(out, " ", static_cast<unsigned>(n));
        return;
    }
    if (d[6] != '0')
        std::snprintf(out, n, "%.4s.%c%c", d, d[6], d[7]);
    else if (d[7] != '0')
        std::snprintf(out, n, "%.4s.%c", d, d[7]);
    else
        std::snprintf(out, n, "%.4s", d);
}

int pc_engsetup_panel_maintenance_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // This path, with underscores, is the line sent by the create function. The button's path
        // has blanks instead and arrives as a button selection.
        if (!std::strcmp(path, "LOCAL@" PM "@Initial_Menu_Set")) {
            initial_menu(value);
            break;
        }
        for (const Bright &b : kBright) {
            char p[96];
            std::snprintf(p, sizeof p, PM "@%s", b.item);
            if (std::strcmp(path, p) != 0)
                continue;
            char *end = nullptr;
            const long v = std::strtol(value, &end, 10);
            // The whole text must be a number from 1 to 5. "3" is stored; "", "3x" and "6" leave
            // the old value.
            if (end != value && !*end && v >= 1 && v <= 5)
                *b.stored = static_cast<int>(v);
        }
        break;
    }
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // A nonzero cx asks only for the knob to be moved, without toggling the saver.
        if (!std::strcmp(path, "LOCAL@" PM "@Screensaver"))
            screensaver(cx != 0);
        else if (!std::strcmp(path, "LOCAL@" PM "@Touch Beep"))
            touch_beep();
        else if (!std::strcmp(path, "LOCAL@" PM "@Initial Menu Set"))
            CreateWindow(12, "Initial Page", 0, 0, 0, 0);
        else
            for (const Bright &b : kBright) {
                char p[96];
                std::snprintf(p, sizeof p, "LOCAL@" PM "@%s", b.item);
                // Selecting a brightness button sends nothing; it starts the knob at the last
                // value notified.
                if (!std::strcmp(path, p))
                    NB_SetVar(1, *b.stored);
            }
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            knob(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_maintenance_create(int on)
{
    if (!on) {
        subscriptions("remove");
        Net_SendCommand("add Info@Operation Setup Data@Mouse Wheel Direction");
        Net_SendCommand("add Info@Operation Setup Data@Mouse Slider Control");
        return 0;
    }
    subscriptions("add");
    // Both toggles are shown from the globals, as nothing is subscribed for them here.
    inject("Screensaver", GL_ScreenSaverInterval >= 1);
    inject("Touch Beep", GL_TouchBuzz != 0);
    // The knob may already belong to one of this page's buttons when the page opens; it then needs
    // that setting's value at once.
    const int owner = BT_GetKnobAssign();
    if (owner == 33)
        saver_knob();
    for (const Bright &b : kBright)
        if (owner == b.button)
            NB_SetVar(1, *b.stored);
    LS_SetData(1, 0, 0, "Initial Menu");
    char line[96];
    // Eight hex digits with leading zeros are what the number formatter expects: 0x73260010
    // becomes "73260010", and the command branch writes "7326.10" into the list.
    std::snprintf(line, sizeof line, "LOCAL@" PM "@Initial_Menu_Set#%08x", GL_InitialPage);
    SendDummyTally(line);
    // The lock covers every button of the page except 51, the jump to the calibration page.
    if (SwrSetup_IsLocked())
        for (int id : {33, 35, 36, 37, 50, 52, 53, 54, 21, 22})
            BT_SetDisable(id, 1);
    // Panel type 1 loses the four mouse buttons: both wheel directions and both slider choices.
    if (SYS_RefPnlType == 1)
        for (int id : {53, 54, 21, 22})
            BT_SetCutoff(id, 1);
    return 0;
}

// Covers the calibration page's globals too, but leaves the saver interval and the touch beep
// alone and sends no command.
void PanelMainte_Reset()
{
    Mainte_LCDBright = Mainte_LEDBright = Mainte_SWBright = 0;
    AX = AY = BX = BY = -999;
    AXdush = AYdush = BXdush = BYdush = 0;
    FirstTick = 1;
    ktr_strncpy(InitialMenuText, " ", sizeof InitialMenuText);
}

const PageProcDef pc_engsetup_panel_maintenance = {pc_engsetup_panel_maintenance_proc,
                                                   pc_engsetup_panel_maintenance_create};
const PageProcDef pc_engsetup_panel_maintenance_calibration = {pc_engsetup_panel_maintenance_calibration_proc,
                                                               pc_engsetup_panel_maintenance_calibration_create};

const ListDef ls_engsetup_panel_maintaince[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 80, .caption = {"Item", "Setting"}, .width = {120, 100},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

#define PM_LOCAL "LOCAL@" PM
// Passes a knob table through an integer argument of the grid helper.
#define KNOB(t) reinterpret_cast<intptr_t>(t)

// Entries with a LOCAL path are handled by the page procedure. The mouse selectors instead carry a
// full Info path with the value to choose, and the procedure has no branch for them.
const ButtonDef bt_engsetup_panel_maintenance[] = {
    swrgrid::grid(21, "Left\nButton", "Mouse Slider Control", BT_SELECTOR,
                  "Info@Operation Setup Data@Mouse Slider Control#Left Button"),
    swrgrid::grid(22, "Right\nButton", "Mouse Slider Control", BT_SELECTOR,
                  "Info@Operation Setup Data@Mouse Slider Control#Right Button"),
    swrgrid::grid(33, "Screen\nSaver", nullptr, BT_TOGGLE, PM_LOCAL "@Screensaver#*",
                  KNOB(nb_engsetup_panel_maintenance_screensaver)),
    swrgrid::grid(35, "LCD\nBrightness", nullptr, BT_KNOB_ASSIGN, PM_LOCAL "@LCD Brightness#*",
                  KNOB(nb_engsetup_panel_maintenance_lcdbright)),
    swrgrid::grid(36, "LED\nBrightness", nullptr, BT_KNOB_ASSIGN, PM_LOCAL "@LED Brightness#*",
                  KNOB(nb_engsetup_panel_maintenance_ledbright)),
    swrgrid::grid(37, "Switch\nBrightness", nullptr, BT_KNOB_ASSIGN, PM_LOCAL "@Switch Brightness#*",
                  KNOB(nb_engsetup_panel_maintenance_switchbright)),
    swrgrid::grid(50, "Touch\nBeep", nullptr, BT_TOGGLE, PM_LOCAL "@Touch Beep#*"),
    swrgrid::grid(51, "Touch\nPanel\nCalibration", nullptr, BT_JMP, "#73270001"),
    swrgrid::grid(52, "Initial Menu\nSet", nullptr, BT_JMP_10, PM_LOCAL "@Initial Menu Set#*"),
    swrgrid::grid(53, "Scrl Down=\nClockwise", "Mouse Wheel Direction", BT_SELECTOR,
                  "Info@Operation Setup Data@Mouse Wheel Direction#Scrl Down Clockwise"),
    swrgrid::grid(54, "Scrl Up=\nClockwise", "Mouse Wheel Direction", BT_SELECTOR,
                  "Info@Operation Setup Data@Mouse Wheel Direction#Scrl Up Clockwise"),
    swrgrid::kButtonEnd,
};

// The range repeats the check in the knob handler; widening only one of them would let the knob
// show values that are then dropped.
const KnobDef nb_engsetup_panel_maintenance_screensaver[] = {
    {1, "Sleep Time\n(min)", 16, 1, 300, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_maintenance_lcdbright[] = {
    {1, "Brightness", 16, 1, 5, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_maintenance_ledbright[] = {
    {1, "Brightness", 16, 1, 5, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
const KnobDef nb_engsetup_panel_maintenance_switchbright[] = {
    {1, "Brightness", 16, 1, 5, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
