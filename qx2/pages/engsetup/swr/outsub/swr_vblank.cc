// V Blank / Through page (7333.3): the end line of the vertical-blanking
// mask and the through mode of the 48 switcher outputs. The page subscribes
// once to the whole list; its buttons and knobs act on the cursor output
// unless that output is on link B.
#include "qx2/pages/engsetup/swr/outsub/swr_outsub_local.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace swroutsub {

// Copies list notifications into a local table and sends operator changes out as put commands for
// one output. An accepted notification fills its row of OutBlank, is drawn in the list and, if
// that row is selected, updates the lamp and the mask knob. Buttons and knobs read the table but
// do not write it, so a stored value changes when the list reports it. Selections and
// notifications raise OutblankButtonsRedraw, and the next tick works out which buttons are
// disabled.
OutBlankRow OutBlank[48];
int SwitcherOutputVblankNowline = 0;
// Raised by messages and cleared on the tick, so a burst of list rows between two ticks costs one
// pass over the buttons.
int OutblankButtonsRedraw = 0;

void VBlank_Reset()
{
    std::memset(OutBlank, 0, sizeof OutBlank);
    SwitcherOutputVblankNowline = 0;
    OutblankButtonsRedraw = 0;
}

} // namespace swroutsub

namespace {

using namespace swroutsub;

constexpr const char *kPath = "Engineering Setup@Switcher@Output@V Blank/Through";
constexpr const char *kList = "Engineering Setup@Switcher@Output@V Blank/Through@List";
constexpr const char *kLocal = "LOCAL@Engineering Setup@Switcher@Output@V Blank/Through@";

// The result can index OutBlank without a further check: a cursor outside 0-47 falls back to row
// 0.
int cursor_row()
{
    int r = LS_GetNowLine(1);
    return r >= 0 && r <= 47 ? r : 0;
}

void show_row(int r)
{
    OutBlankRow &o = OutBlank[r];
    LS_SetData(1, 0, r, o.number);
    LS_SetData(1, 1, r, o.name);
    LS_SetData(1, 2, r, o.mask);
    LS_SetData(1, 3, r, o.mask2);
    LS_SetData(1, 4, r, o.through);
}

// The Through Mode lamp and the Mask End value of row r.
void show_selected(int r)
{
    // A text that is no number leaves the knob as it was; atof would turn "abc" into 0.
    if (IsDecimal(OutBlank[r].mask))
        NB_SetDispVar(2, std::atof(OutBlank[r].mask));
    char line[160];
    std::snprintf(line, sizeof line, "%sThrough Mode#%s", kLocal,
                  !std::strcmp(OutBlank[r].through, "Enable") ? "true" : "false");
    SendDummyTally(line);
}

// The output a command reaches: the cursor output, unless it is on link B
// or one of outputs 25-48 of model 256 (0: nothing is sent).
int target_output()
{
    const int r = cursor_row();
    if (isLinkB_ByName(r, OutBlank[r].name) || isUpper256(r))
        return 0;
    // Rows count from 0 and outputs from 1, which leaves 0 free to mean "none": row 4 gives output
    // 5.
    return r + 1;
}

void outblank_list(const char *value)
{
    char buf[1024], cut[80];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[6] = {};
    int n = SplitVars(buf, f, 6);
    // A value must split into exactly five fields, and OutputNumber must give a non-zero number.
    // Otherwise the function returns before the table is touched, and port - 1 below is never
    // negative.
    int port = n == 5 ? OutputNumber(f[0], std::strlen(f[0])) : 0;
    if (n != 5 || !port) {
        Log_Output(3, LOGMOD_SWR_SETUP, "outblank_list: refused %s#%s", kList, LogCut(value, cut, sizeof cut));
        return;
    }
    const int r = port - 1;
    OutBlankRow &o = OutBlank[r];
    StoreRowName(r, f[1], o.name, sizeof o.name);
    ktr_strncpy(o.mask, f[2], sizeof o.mask);
    ktr_strncpy(o.mask2, f[3], sizeof o.mask2);
    ktr_strncpy(o.through, f[4], sizeof o.through);
    show_row(r);
    // The lamp and the mask knob belong to the selected output, so news of another row ends at the
    // list.
    if (LS_IsSelected(1, r))
        show_selected(r);
}

void outblank_listsel(int r) { show_selected(r); }

void outblank_vblankmask()
{
    const int r = cursor_row();
    SwitcherOutputVblankNowline = r;
    NB_SetVar(1, r + 1);
    int lo, hi;
    // The knob message asks for this range again before sending, so a value left over from an
    // older range is refused there.
    MaskEndRange(&lo, &hi);
    NB_SetMinMax(2, lo, hi);
    if (IsDecimal(OutBlank[r].mask))
        NB_SetDispVar(2, std::atof(OutBlank[r].mask));
}

void outblank_buttons()
{
    // vblank_create disabled the buttons of a locked page; returning here keeps a later tick from
    // enabling them.
    if (SwrSetup_IsLocked())
        return;
    if (!LinkBMode() && SYS_TargetSwrType != 256)
        return;
    const int r = cursor_row();
    const int off = isLinkB_ByName(r, OutBlank[r].name) || isUpper256(r);
    // With assignment 49 active, a barred output must not keep the mask knob. The knobs are built
    // anew, and knob 1 needs its range and value set again afterwards.
    if (off && BT_GetKnobAssign() == 49) {
        BT_SetKnobAssign(-1);
        NB_CreateBlank();
        NB_Create(nb_engsetup_switcher_output_vblank_no, MsgArg(""));
        NB_SetMinMax(1, 1, 48);
        NB_SetVar(1, r + 1);
    }
    for (int id = 49; id <= 51; id++)
        BT_SetDisable(id, off);
}

void outblank_button(const char *path)
{
    const size_t n = std::strlen(kLocal);
    if (std::strncmp(path, kLocal, n))
        return;
    const char *item = path + n;
    // This button sets up knob 2 and sends nothing, so it is served before a target output is
    // worked out.
    if (!std::strcmp(item, "V Blank Mask")) {
        outblank_vblankmask();
        return;
    }
    const int port = target_output();
    if (!std::strcmp(item, "Default")) {
        if (port)
            Net_SendCommandFormat("put %s@%d@Default#true", kPath, port);
    } else if (!std::strcmp(item, "Through Mode")) {
        if (!port)
            return;
        // The command asks for the opposite of the stored text: output 5 at "Enable" sends
        // "@5@Through Mode#Disable". Until a list row has filled the text there is nothing to
        // invert, and the press is only logged.
        const char *mode = OutBlank[port - 1].through;
        if (!std::strcmp(mode, "Enable"))
            Net_SendCommandFormat("put %s@%d@Through Mode#%s", kPath, port, "Disable");
        else if (!std::strcmp(mode, "Disable"))
            Net_SendCommandFormat("put %s@%d@Through Mode#%s", kPath, port, "Enable");
        else
            Log_Output(1, LOGMOD_SWR_SETUP, "outblank_through: output %d has no through mode", port);
    }
}

int vblank_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        if (OutblankButtonsRedraw) {
            OutblankButtonsRedraw = 0;
            outblank_buttons();
        }
        break;
    case MSG_COMMAND:
        if (ax && bx && !std::strcmp(MsgText(ax), kList)) {
            // The link-B test uses the output name, which this row may change, so the buttons are
            // worked out again.
            OutblankButtonsRedraw = 1;
            outblank_list(MsgText(bx));
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1) {
            // The test runs at full width before the cast to int, so a huge value cannot wrap into
            // a valid row.
            if (bx < 0 || bx > 47) {
                Log_Output(3, LOGMOD_SWR_SETUP, "vblank: list row %ld refused", static_cast<long>(bx));
                break;
            }
            outblank_listsel(static_cast<int>(bx));
            SwitcherOutputVblankNowline = cursor_row();
            // The list moves knob 1 here, and knob 1 moves the list under LMSG_KNOBVAR: row 11
            // pairs with knob value 12.
            NB_SetVar(1, SwitcherOutputVblankNowline + 1);
            OutblankButtonsRedraw = 1;
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            outblank_button(MsgText(ax));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            if (bx < 1 || bx > 48) {
                Log_Output(3, LOGMOD_SWR_SETUP, "vblank: Output No %ld refused", static_cast<long>(bx));
                break;
            }
            LS_SetNowLine(1, static_cast<int>(bx) - 1);
            outblank_listsel(static_cast<int>(bx) - 1);
            OutblankButtonsRedraw = 1;
        } else if (ax == 2) {
            int lo, hi;
            MaskEndRange(&lo, &hi);
            if (bx < lo || bx > hi) {
                Log_Output(3, LOGMOD_SWR_SETUP,
                           "vblank: Mask End %ld outside %d..%d refused", static_cast<long>(bx), lo, hi);
                break;
            }
            if (const int port = target_output())
                Net_SendCommandFormat("put %s@%d@V Blank Mask#%d", kPath, port, static_cast<int>(bx));
        }
        break;
    default: break;
    }
    return 0;
}

int vblank_create(int on)
{
    if (!on) {
        // Must name the same path as the add below, or the list subscription would outlive the
        // page.
        Net_SendCommandFormat("remove %s", kList);
        return 0;
    }
    Net_SendCommandFormat("add %s", kList);
    // Notifications do not fill the number text, yet show_row draws it, so it has to be stored
    // before the first one arrives.
    for (int r = 0; r < 48; r++) {
        ktr_strncpy(OutBlank[r].number, NumStr(static_cast<unsigned>(r + 1)), sizeof OutBlank[r].number);
        LS_SetData(1, 0, r, OutBlank[r].number);
    }
    NB_SetMinMax(1, 1, 48);
    int now = swrout::SwitcherOutputNowline;
    if (now < 0 || now > 47)
        now = 0;
    SwitcherOutputVblankNowline = now;
    NB_SetVar(1, now + 1);
    LS_SetNowLine(1, now);
    swrout::LinkB_Mask = 1;
    if (SwrSetup_IsLocked())
        for (int id = 49; id <= 51; id++)
            BT_SetDisable(id, 1);
    OutblankButtonsRedraw = 0;
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_output_vblank = {vblank_proc, vblank_create};
