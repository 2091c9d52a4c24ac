// The Vorla Pad Module page (7321.10): the UNDO button's setting in its
// list cell; and the Xpt Module page (7321.12): the four banks' PRE MCRO /
// POST MCRO functions, the lamps of the cursor row and the put of a
// pressed function.
#include "qx2/pages/engsetup/config/vorla_xpt_module.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Shows and edits two program-button settings. On the Xpt Module page a macro notification is
// stored in XptMod by list row, shown in column 2 and, for the row in XptModSelect, repeated as a
// local tally for the function buttons. A list selection or knob turn moves XptModSelect; a button
// press sends a put for that bank and leaves the stored value to the notification. The Vorla Pad
// page copies its one notified value into its list cell.
XptModRow XptMod[4];
int XptModSelect = 0;

#define VP_UNDO "Engineering Setup@Panel@Config@Program Button@Vorla Pad Module@UNDO Button Assign@0"

namespace {

constexpr const char *XptModPath = "Engineering Setup@Panel@Config@Program Button@Xpt Module";
constexpr char XptModBank[4][6] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr int XptModListID = 1;

char VorlaPadUndo[24];

// Row to the bank number used in paths: rows 0, 1, 2 give 1, 2, 3 and row 3 (P/P) wraps to 0.
int wire_bank(int r) { return (r + 1) % 4; }

void vorlapadmod_undo_tly(const char *value)
{
    ktr_strncpy(VorlaPadUndo, value, sizeof VorlaPadUndo);
    LS_SetData(1, 1, 0, VorlaPadUndo);
}

// Repeats the row's value on LOCAL@Macro, the path the function buttons carry, so the button with
// the same text matches. An empty row sends an empty value, which none of them carries.
void xptmod_lamp(int r)
{
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Macro#%s", XptMod[r].value);
    SendDummyTally(line);
}

void xptmod_macro_tally(const char *path, const char *value)
{
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, "%s@Macro@", XptModPath);
    const size_t n = std::strlen(prefix);
    if (std::strncmp(path, prefix, n))
        return;
    const char *p = path + n;
    char *end = nullptr;
    const long b = std::strtol(p, &end, 10);
    // strtol alone would accept "+1" or "1@x"; both are refused here, as is a number above 3.
    if (end == p || *end || *p == '-' || *p == '+' || b < 0 || b > 3)
        return;
    // Inverse of wire_bank: bank 0 is row 3, bank 1 is row 0.
    const int r = b == 0 ? 3 : static_cast<int>(b) - 1;
    ktr_strncpy(XptMod[r].value, value, sizeof XptMod[r].value);
    LS_SetData(XptModListID, 2, r, XptMod[r].value);
    // The lamps belong to the cursor row, so a change to another bank leaves them as they are.
    if (r == XptModSelect)
        xptmod_lamp(r);
}

// Common end of a list selection and a knob turn; keeps index, knob and lamps on one row. The
// range check protects the later indexing of XptMod.
void xptmod_row_taken(int r)
{
    if (r < 0 || r > 3)
        return;
    XptModSelect = r;
    NB_SetVar(1, r + 1);
    xptmod_lamp(r);
    // Main/Sub depends on the bank, so it is set again at a row change. On a locked page this
    // would undo the disable made at creation.
    if (!SwrSetup_IsLocked())
        BT_SetDisable(18, isMP2SettingME(wire_bank(r)) > 0 ? 0 : 1);
}

// XptMod and the lamp change when the notification comes back through xptmod_macro_tally. With the
// cursor on P/P the path ends in @Macro@0.
void xptmod_buttonsel(const char *value)
{
    Net_SendCommandFormat("put %s@Macro@%d#%s", XptModPath, wire_bank(XptModSelect), value);
}

} // namespace

int pc_engsetup_panel_config_programbutton_vorlapadmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx && !std::strcmp(MsgText(ax), VP_UNDO))
        vorlapadmod_undo_tly(MsgText(bx));
    return 0;
}

int pc_engsetup_panel_config_programbutton_vorlapadmodule_create(int on)
{
    if (!on)
        return 1;
    VorlaPadUndo[0] = '\0';
    LS_SetData(1, 0, 0, "UNDO Button");
    LS_SetData(1, 1, 0, VorlaPadUndo);
    if (SwrSetup_IsLocked())
        for (int id : {17, 18})
            BT_SetDisable(id, 1);
    return 0;
}

int pc_engsetup_panel_config_programbutton_xptmodule_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            xptmod_macro_tally(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == XptModListID)
            xptmod_row_taken(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1) {
            // The knob counts from 1 and rows from 0. The row is read back, so the index follows
            // what the list holds.
            LS_SetNowLine(XptModListID, static_cast<int>(bx) - 1);
            xptmod_row_taken(LS_GetNowLine(XptModListID));
        }
        break;
    case LMSG_BTNSEL:
        if (bx)
            xptmod_buttonsel(MsgText(bx));
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_programbutton_xptmodule_create(int on)
{
    if (!on) {
        // The next opening starts at row 0, which the fixed bank 1 test at creation relies on.
        XptModSelect = 0;
        for (int b = 0; b < 4; b++)
            Net_SendCommandFormat("remove %s@Macro@%d", XptModPath, b);
        return 1;
    }
    for (int b = 0; b < 4; b++)
        Net_SendCommandFormat("add %s@Macro@%d", XptModPath, b);
    for (int r = 0; r < 4; r++) {
        ktr_strncpy(XptMod[r].number, NumStr(static_cast<unsigned>(r + 1)), sizeof XptMod[r].number);
        ktr_strncpy(XptMod[r].bank, XptModBank[r], sizeof XptMod[r].bank);
        XptMod[r].value[0] = '\0';
        LS_SetData(XptModListID, 0, r, XptMod[r].number);
        LS_SetData(XptModListID, 1, r, XptMod[r].bank);
        LS_SetData(XptModListID, 2, r, XptMod[r].value);
    }
    LS_SetNowLine(XptModListID, XptModSelect);
    NB_SetVar(1, XptModSelect + 1);
    // The page table names bt_non, so the buttons are created here; the disables and the cutoff
    // below have to follow.
    BT_Create(bt_engsetup_panel_config_programbutton_xptmodule, 0);
    if (SwrSetup_IsLocked())
        for (int id = 17; id <= 22; id++)
            BT_SetDisable(id, 1);
    // Bank 1 is wire_bank(0), the row the page opens on.
    if (isMP2SettingME(1) <= 0)
        BT_SetDisable(18, 1);
    if (!isMultiFunctionVorlapad())
        BT_SetCutoff(22, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_config_programbutton_vorlapadmodule = {
    pc_engsetup_panel_config_programbutton_vorlapadmodule_proc,
    pc_engsetup_panel_config_programbutton_vorlapadmodule_create};
const PageProcDef pc_engsetup_panel_config_programbutton_xptmodule = {
    pc_engsetup_panel_config_programbutton_xptmodule_proc, pc_engsetup_panel_config_programbutton_xptmodule_create};

const ListDef ls_engsetup_panel_config_programbutton_vorlapadmodule[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 80, .caption = {"Item", "Setting"}, .width = {150, 150},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_programbutton_xptmodule[] = {
    {.id = 1, .columns = 3, .rows = 4, .x = 100, .y = 80, .caption = {"No", "Bank", "PRE MCRO/POST MCRO"},
     .width = {40, 80, 220}, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_config_programbutton_vorlapadmodule[] = {
    swrgrid::grid(17, "UNDO", "UNDO Button Assign", BT_SELECTOR, VP_UNDO "#UNDO"),
    swrgrid::grid(18, "MACRO", "UNDO Button Assign", BT_SELECTOR, VP_UNDO "#MACRO"),
    swrgrid::kButtonEnd,
};
// The text after # is put as the value and compared with the notified one, so it must fit
// XptModRow::value: the longest, Aux Ctrl/Aux Disply, takes 19 characters and the terminator.
const ButtonDef bt_engsetup_panel_config_programbutton_xptmodule[] = {
    swrgrid::grid(17, "Pre Mcro/\nPost Mcro", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Pre Mcro/Post Mcro"),
    swrgrid::grid(18, "Main/\nSub", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Main/Sub"),
    swrgrid::grid(19, "Dual\nBkgd Bus", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Dual Bkgd Bus"),
    swrgrid::grid(20, "Utility/\nShotbox", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Utility/Shotbox"),
    swrgrid::grid(21, "Inhibit\nSet", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Inhibit Set"),
    swrgrid::grid(22, "Aux Ctrl/\nAux Disply", "PRE MCRO/POST MCRO", BT_SELECTOR, "LOCAL@Macro#Aux Ctrl/Aux Disply"),
    swrgrid::kButtonEnd,
};
const KnobDef nb_engsetup_panel_config_programbutton_xptmodule[] = {
    {1, "Bank", 16, 1, 4, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
