// The smaller Xpt Assign sub pages. Src Name/LCD Color names one source or
// a block of sources (numbering a block from the name's last digit) and
// sets their LCD colour; Table Copy copies a sub table or Main onto a sub
// table after a question; Name Export sends the source or destination
// names to a station; Side Flags Button Assign switches the side-flags
// button of the crosspoint rows; Mixer Xpt Assign gives a V/K pair a mixer
// crosspoint number.
#include "qx2/pages/engsetup/xpt/xpt_pages.h"

#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/xpt/xpt_main.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// These paths serve both as the text sent with read, add, remove and put and as the strings that
// incoming notifications are compared with. The compare is exact, so a changed spelling here
// affects requests and the recognition of their answers alike.
constexpr const char *kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
constexpr const char *kInhibit = "Engineering Setup@Panel@Xpt Assign@Inhibit";
constexpr const char *kButtonNo = "Engineering Setup@Panel@Xpt Assign@Button No";
constexpr const char *kButtonEnable = "Engineering Setup@Panel@Xpt Assign@Button Enable";
constexpr const char *kSideFlags = "Engineering Setup@Panel@Xpt Assign@Side Flags Button Assign";

bool locked() { return SwrSetup_IsLocked() != 0; }
// Exact, case-sensitive match. Neither argument may be null, which is why the page procs test ax
// (and bx for notifications) before they get here.
bool is(const char *a, const char *b) { return !std::strcmp(a, b); }

// Despite its name this also enables: off is handed to BT_SetDisable for every listed button, 1 to
// grey them and 0 to make them usable again.
void disable(std::initializer_list<int> ids, int off)
{
    for (int id : ids)
        BT_SetDisable(id, off);
}

} // namespace

// ============================================================ Src Name/LCD Color

int XptSourceNum = 1, XptUPDNameColor = 0;

namespace {

// Used in two directions: a colour injected under this path lights the matching selector button,
// and a press of one of those buttons arrives with the same path and the colour as its value.
constexpr const char *kLcdColor = "LOCAL@LCD Color";

// True for six sources from each base: 97-102, 105-110, 113-118 and 121-126. The two numbers
// between the groups, such as 103 and 104, and also 127 and 128, are ordinary sources here.
bool output_source(int s)
{
    for (int base : {97, 105, 113, 121})
        if (s >= base && s <= base + 5)
            return true;
    return false;
}

// Marks the block of XptSourceNum rows that starts at the selected source. Sources count from 1
// and list rows from 0, hence the minus one.
void namecolor_rows(int mode)
{
    LS_SetFromN(1, XptSourceSelect - 1, XptSourceNum, mode);
}

// After every selection change: the first source's colour lights its
// button and the buttons are usable unless the page is locked.
void namecolor_after()
{
    xpt_inject(kLcdColor, XptSource[XptSourceSelect].colour);
    if (!locked())
        disable({49, 50, 51, 52}, 0);
}

// Common path for a first source picked in the list or on knob 1. It settles the selection, then
// brings the knob, the marked rows and the colour lamp into line with it.
void namecolor_first(int first, int mode)
{
    // The block keeps its length and slides back so that it ends on the last source. With 10
    // sources and first = 125 the end would be 134, so first becomes 129 - 10 = 119 and the block
    // covers 119-128.
    if (first + XptSourceNum - 1 > kXptPairs)
        first = kXptPairs + 1 - XptSourceNum;
    XptSourceSelect = first < 1 ? 1 : first;
    NB_SetVar(1, XptSourceSelect);
    namecolor_rows(mode);
    namecolor_after();
}

} // namespace

// Takes one source notification of four fields: source number, source, name and colour. The number
// must lie in 1 to kXptPairs because it indexes XptSource and, less one, the list row. A refused
// value returns -1 before any record or cell is touched.
int xptassign_namecolor_src_tly(const char *value)
{
    char buf[256];
    char *f[5];
    int s;
    if (xpt_split(value, buf, sizeof buf, f, 4) || xpt_field_int(f[0], 1, kXptPairs, &s)) {
        Log_Output(3, LOGMOD_PAGES, "Src Name/LCD Color: source %.64s refused", value ? value : "");
        return -1;
    }
    XptSourceRec &r = XptSource[s];
    // Once XptUPDNameColor is 1, output sources keep the number and source text they already have,
    // because the output assignment has been applied to them by then. Name and colour are still
    // taken from the notification for every source.
    if (!(XptUPDNameColor == 1 && output_source(s))) {
        ktr_strncpy(r.number, f[0], sizeof r.number);
        ktr_strncpy(r.source, f[1], sizeof r.source);
        LS_SetData(1, 0, s - 1, r.number);
        LS_SetData(1, 1, s - 1, r.source);
    }
    ktr_strncpy(r.name, f[2], sizeof r.name);
    ktr_strncpy(r.colour, f[3], sizeof r.colour);
    LS_SetData(1, 2, s - 1, r.name);
    LS_SetData(1, 3, s - 1, r.colour);
    // The lamp shows the colour of the first source of the block, so a change to another source in
    // the block updates its list cell but not the buttons.
    if (s == XptSourceSelect)
        xpt_inject(kLcdColor, r.colour);
    LS_RedrawData(1);
    return 0;
}

// Receives the text from the Source Name window and sends one put per source of the block. It does
// not alter XptSource or the list; these change when the source notification comes in through
// xptassign_namecolor_src_tly.
void xptassign_namecolor_srcname_core(const char *text)
{
    char name[17];
    ktr_strncpy(name, text ? text : "", sizeof name);
    StrSourceName(name);
    const int first = XptSourceSelect, last = first + XptSourceNum - 1;
    const size_t len = std::strlen(name);
    // The length test keeps an empty name from reading before the buffer. An empty name then falls
    // into the last branch or the single put.
    const char end = len ? name[len - 1] : '\0';
    if (XptSourceNum <= 1) {
        Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Source@Name#%d,%s", first, name);
    } else if (end >= '0' && end <= '9') {
        // The last digit is cut off and replaced by a running one. "CAM8" for four sources
        // starting at 5 gives CAM8 to 5, CAM9 to 6, CAM0 to 7 and CAM1 to 8: the digit wraps from
        // 9 to 0 without a carry, so the name never grows longer.
        name[len - 1] = '\0';
        int d = end - '0';
        for (int s = first; s <= last && s <= kXptPairs; s++) {
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Source@Name#%d,%s%d", s, name, d);
            d = (d + 1) % 10;
        }
    } else {
        // With no digit at the end there is nothing to count up, so each source of the block gets
        // the same name.
        for (int s = first; s <= last && s <= kXptPairs; s++)
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Source@Name#%d,%s", s, name);
    }
}

int pc_engsetup_panel_xptassign_namecolor_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (!ax || !bx)
            break;
        if (is(MsgText(ax), XptSourceCmd)) {
            xptassign_namecolor_src_tly(MsgText(bx));
        } else if (is(MsgText(ax), kOutputAssign)) {
            xptassign_outputassign_tly(MsgText(bx));
            // The first output assignment after opening only raises the flag that guards the
            // output sources' texts from later source notifications. From the second one on, the
            // list is redrawn.
            if (XptUPDNameColor == 1)
                LS_RedrawData(1);
            else
                XptUPDNameColor = 1;
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < kXptPairs)
            namecolor_first(static_cast<int>(bx) + 1, 0);
        break;
    // Knob 1 moves the first source and knob 3 sets the block length. The two differ from a list
    // press only in the mode passed on to LS_SetFromN.
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= kXptPairs) {
            namecolor_first(static_cast<int>(bx), 1);
        } else if (ax == 3 && bx >= 1 && bx <= kXptPairs) {
            XptSourceNum = static_cast<int>(bx);
            // A longer block may push the first source back. First = 120 with 20 sources gives
            // 140, so the first becomes 109 and the block 109-128. When the sum is exactly 129 the
            // block already ends on source 128 and the assignment changes nothing.
            if (XptSourceSelect + XptSourceNum > kXptPairs) {
                XptSourceSelect = kXptPairs + 1 - XptSourceNum;
                NB_SetVar(1, XptSourceSelect);
            }
            namecolor_rows(2);
            // A length set by the knob ends the list's ALL state, even when the knob is turned to
            // the full count.
            LS_SetALL(1, 0);
            if (!locked())
                disable({49, 50, 51, 52}, 0);
        }
        break;
    case LMSG_LISTFLASH:
        if (ax == 1) {
            // ALL switched on selects every source from 1. Switched off, the block shrinks to one
            // source and the first source stays where it is. Knob 3 has to follow in both cases.
            if (LS_GetALL(1) == 1) {
                XptSourceNum = kXptPairs;
                XptSourceSelect = 1;
                NB_SetVar(1, 1);
            } else {
                XptSourceNum = 1;
            }
            NB_SetVar(3, XptSourceNum);
            namecolor_rows(0);
            namecolor_after();
        }
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        if (is(MsgText(ax), "LOCAL@Source Name")) {
            // The window opens with the first source's current name, even for a block, and hands
            // the entered text to xptassign_namecolor_srcname_core. The limit of 16 characters
            // matches the 17-byte buffer there, terminator included.
            CreateWindow(3, "Source Name", XptSource[XptSourceSelect].name, WinTextFn{xptassign_namecolor_srcname_core},
                         16, 0);
        } else if (is(MsgText(ax), kLcdColor) && bx) {
            // The colour is the text after the # in the button's path, for example "Orange", and
            // is sent unchanged for each source of the block. The list follows with the
            // notifications.
            const char *colour = MsgText(bx);
            for (int s = XptSourceSelect; s < XptSourceSelect + XptSourceNum && s <= kXptPairs; s++)
                Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Source@LCD Color#%d,%s", s, colour);
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_namecolor_create(int on)
{
    if (!on) {
        // Clearing the flag on leaving lets the source notifications after the next opening fill
        // in the output sources again, until the output assignment has arrived.
        XptUPDNameColor = 0;
        return 0;
    }
    XptAssignMenu = XPTMENU_SRCNAME;
    // The sources are requested before the output assignment, since the handler lets source texts
    // into the output rows only until the first output assignment is handled.
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", kOutputAssign);
    // Fills the list at once from the records already held, so that it is not blank while the
    // requested values are under way. Only the number text is made anew from the index.
    for (int s = 1; s <= kXptPairs; s++) {
        XptSourceRec &r = XptSource[s];
        xpt_numtext(r.number, sizeof r.number, s);
        LS_SetData(1, 0, s - 1, r.number);
        LS_SetData(1, 1, s - 1, r.source);
        LS_SetData(1, 2, s - 1, r.name);
        LS_SetData(1, 3, s - 1, r.colour);
    }
    XptSourceNum = 1;
    // The first source survives from an earlier visit and is reset only if out of range, while the
    // block always starts again with one source.
    if (XptSourceSelect < 1 || XptSourceSelect > kXptPairs)
        XptSourceSelect = 1;
    NB_SetVar(1, XptSourceSelect);
    NB_SetVar(3, 1);
    LS_SetALL(1, 0);
    LS_SetFromN(1, XptSourceSelect - 1, 1, 3);
    disable({49, 50, 51, 52}, locked() ? 1 : 0);
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_namecolor = {pc_engsetup_panel_xptassign_namecolor_proc,
                                                           pc_engsetup_panel_xptassign_namecolor_create};

const ListDef ls_engsetup_panel_xptassign_namecolor[] = {
    {.id = 1, .columns = 4, .rows = 15, .x = 170, .y = 76, .caption = {"Src#", "Source", "Source Name", "Color"},
     .width = {60, 200, 140, 80}, .scroll_top = 76, .scroll_bottom = 427},
    swrgrid::kListEnd,
};

// Button numbers 49-52 are repeated in the disable calls of this page and must change together
// with them. The text after # in the three selectors is the colour value that is put and that
// lights the button.
const ButtonDef bt_engsetup_panel_xptassign_namecolor[] = {
    swrgrid::grid(49, "Source\nName", nullptr, BT_JMP_Key, "LOCAL@Source Name#*"),
    swrgrid::grid(50, "Orange", "LCD Color", BT_SELECTOR, "LOCAL@LCD Color#Orange"),
    swrgrid::grid(51, "Green", "LCD Color", BT_SELECTOR, "LOCAL@LCD Color#Green"),
    swrgrid::grid(52, "Yellow", "LCD Color", BT_SELECTOR, "LOCAL@LCD Color#Yellow"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_xptassign_namecolor[] = {
    {1, "Source No", 16, 1, kXptPairs, "Panel@Common@Knob0", 0},
    {3, "Num", 16, 1, kXptPairs, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};

// ============================================================ Table Copy

const SubTableRec SubTableSrc[15] = {
    {"1", "Table1"},   {"2", "Table2"},   {"3", "Table3"},   {"4", "Table4"},   {"5", "Table5"},
    {"6", "Table6"},   {"7", "Table7"},   {"8", "Table8"},   {"9", "Table9"},   {"10", "Table10"},
    {"11", "Table11"}, {"12", "Table12"}, {"13", "Table13"}, {"14", "Table14"}, {"15", "Main"},
};
// Has the same order as the first 14 rows of SubTableSrc, so equal row numbers mean the same
// table. Main is only in the source list and cannot be chosen as a destination.
const SubTableRec SubTableDst[14] = {
    {"1", "Table1"},   {"2", "Table2"},   {"3", "Table3"},   {"4", "Table4"},   {"5", "Table5"},
    {"6", "Table6"},   {"7", "Table7"},   {"8", "Table8"},   {"9", "Table9"},   {"10", "Table10"},
    {"11", "Table11"}, {"12", "Table12"}, {"13", "Table13"}, {"14", "Table14"},
};
// Both selections are list rows counted from 0 and are kept when the page is left. The pane ID is
// -1 while no question is open.
int SubTableSrcSelect = 0, SubTableDstSelect = 0, SubTable_Copy_PaneID = -1;

namespace {

// Stores a row and updates the other control: knob is true when the list was pressed and the knob
// has to follow, false when the knob was turned and the list cursor has to follow. A row outside
// the list is ignored.
void copy_select(int list, int r, bool knob)
{
    if (list == 1 && r >= 0 && r <= 14) {
        SubTableSrcSelect = r;
        if (knob)
            NB_SetVar(1, r + 1);
        else
            LS_SetNowLine(1, r);
    } else if (list == 2 && r >= 0 && r <= 13) {
        SubTableDstSelect = r;
        if (knob)
            NB_SetVar(2, r + 1);
        else
            LS_SetNowLine(2, r);
    }
}

} // namespace

int pc_engsetup_panel_xptassign_copy_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL: copy_select(static_cast<int>(ax), static_cast<int>(bx), true); break;
    case LMSG_KNOBVAR: copy_select(static_cast<int>(ax), static_cast<int>(bx) - 1, false); break;
    case LMSG_BTNSEL:
        // Equal rows would copy a table onto itself, so no question is asked. Main is row 14 and
        // the destination rows end at 13, so Main always passes this test.
        if (ax && is(MsgText(ax), "LOCAL@Table Copy") && SubTableSrcSelect != SubTableDstSelect)
            SubTable_Copy_PaneID = PaneYesNo_Create("Copy", 1, "Are you sure you want to copy the Button\nAssign?");
        break;
    case LMSG_PANEQUIT:
        // Reacts only to the closing of its own question. The ID is cleared before the answer is
        // looked at, so that declining resets it too; the copy is sent for answer 1 alone.
        if (SubTable_Copy_PaneID >= 0 && ax == SubTable_Copy_PaneID) {
            SubTable_Copy_PaneID = -1;
            if (bx != 1)
                break;
            // Main goes out as table 0, not as the 15 shown in its row. Source row 2 and
            // destination row 4 send "#3,5", while Main to the same destination sends "#0,5".
            if (SubTableSrcSelect == 14)
                Net_SendCommandFormat("put %s#0,%d", XptTableCopyCmd, SubTableDstSelect + 1);
            else
                Net_SendCommandFormat("put %s#%d,%d", XptTableCopyCmd, SubTableSrcSelect + 1, SubTableDstSelect + 1);
        }
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_copy_create(int on)
{
    if (!on)
        return 0;
    XptAssignMenu = XPTMENU_TABLECOPY;
    for (int r = 0; r < 15; r++) {
        LS_SetData(1, 0, r, SubTableSrc[r].number);
        LS_SetData(1, 1, r, SubTableSrc[r].name);
    }
    for (int r = 0; r < 14; r++) {
        LS_SetData(2, 0, r, SubTableDst[r].number);
        LS_SetData(2, 1, r, SubTableDst[r].name);
    }
    TDL_Put(386, 250, G_migiya);
    LS_SetNowLine(1, SubTableSrcSelect);
    LS_SetNowLine(2, SubTableDstSelect);
    NB_SetVar(1, SubTableSrcSelect + 1);
    NB_SetVar(2, SubTableDstSelect + 1);
    if (locked())
        BT_SetDisable(49, 1);
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_copy = {pc_engsetup_panel_xptassign_copy_proc,
                                                      pc_engsetup_panel_xptassign_copy_create};

const ListDef ls_engsetup_panel_xptassign_copy[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    {.id = 2, .columns = 2, .rows = 15, .x = 420, .y = 76, .caption = {"No", "Name"}, .width = {40, 190}, .single = 1,
     .scroll_top = 76, .scroll_bottom = 427},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_xptassign_copy[] = {
    swrgrid::grid(49, "Copy", nullptr, BT_EXECUTE, "LOCAL@Table Copy#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_xptassign_copy[] = {
    {1, "Left No", 16, 1, 15, "Panel@Common@Knob0", 0},
    {2, "Right No", 16, 1, 14, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};

// ============================================================ Name Export

int StationID = 0;
// Room for three characters and the terminator, which fits both "All" and the highest numbered
// station, "254".
char statidbuf[4];

namespace {

// Station 255 is displayed as "All", but only the display differs: the export commands send the
// number 255.
void station_text()
{
    if (StationID == 255)
        ktr_strncpy(statidbuf, "All", sizeof statidbuf);
    else
        xpt_numtext(statidbuf, sizeof statidbuf, StationID);
    LS_SetData(1, 1, 0, statidbuf);
}

} // namespace

int pc_engsetup_panel_xptassign_nameexport_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= 255) {
            StationID = static_cast<int>(bx);
            station_text();
        }
        break;
    case LMSG_BTNSEL:
        if (!ax)
            break;
        // Looks for the end of the button's path rather than comparing all of it, so the LOCAL
        // prefix does not matter. The put is sent without that prefix.
        if (std::strstr(MsgText(ax), "Name Export@Src"))
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Name Export@Src#%d", StationID);
        else if (std::strstr(MsgText(ax), "Name Export@Dest"))
            Net_SendCommandFormat("put Engineering Setup@Panel@Xpt Assign@Name Export@Dest#%d", StationID);
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_nameexport_create(int on)
{
    if (!on)
        return 0;
    XptAssignMenu = XPTMENU_NAMEEXPORT;
    // 0 means that no station has been chosen yet. The knob range starts at 1, so the first
    // opening picks station 1; later openings keep the last choice.
    if (StationID == 0)
        StationID = 1;
    LS_SetData(1, 0, 0, "Target Station ID");
    station_text();
    // A locked page gets its export buttons greyed and skips creating the knob here. The knob must
    // exist before its value is set, hence the order in the other branch.
    if (locked()) {
        disable({49, 50}, 1);
    } else {
        NB_Create(nb_engsetup_panel_xptassign_nameexport, MsgArg(""));
        NB_SetVar(1, StationID);
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_nameexport = {pc_engsetup_panel_xptassign_nameexport_proc,
                                                            pc_engsetup_panel_xptassign_nameexport_create};

const ListDef ls_engsetup_panel_xptassign_nameexport[] = {
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 76, .caption = {"Item", "Setting"}, .width = {160, 160},
     .single = 1, .report_only = 1, .scroll_top = 76, .scroll_bottom = 119},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_xptassign_nameexport[] = {
    swrgrid::grid(49, "Src Name\nExport", nullptr, BT_EXECUTE,
                  "LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Src#*"),
    swrgrid::grid(50, "Dest Name\nExport", nullptr, BT_EXECUTE,
                  "LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Dest#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_panel_xptassign_nameexport[] = {
    {1, "Station ID", 16, 1, 255, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

// ============================================================ Side Flags Button Assign

namespace {

// The button's path and its lamp read "Xpt Assing".
constexpr const char *kSideFlagsLocal =
    "LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign";

} // namespace

// Lights the toggle only for the value 255. Any other value, including the -1 that stands for not
// yet known, shows it as off.
void sideflagsassign_buttons()
{
    xpt_inject(kSideFlagsLocal, SideFlagsAssign_SideFlagsAssign == 255 ? "true" : "false");
    if (locked())
        BT_SetDisable(17, 1);
}

int pc_engsetup_panel_xptassign_sideflagsassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && is(MsgText(ax), kSideFlags)) {
            int v;
            if (xpt_field_int(MsgText(bx), -100000, 100000, &v)) {
                Log_Output(3, LOGMOD_PAGES, "Side Flags Button Assign: value %.32s refused", MsgText(bx));
                break;
            }
            // The macro attachment list is read again only when a known value changes. The first
            // value after opening, from -1 to 255 say, does not trigger it, but a later change
            // from 255 to 0 does. The test has to come before the new value is stored.
            if (SideFlagsAssign_SideFlagsAssign >= 0 && SideFlagsAssign_SideFlagsAssign != v)
                Net_SendCommand("read Macro@Attachment@List");
            SideFlagsAssign_SideFlagsAssign = v;
            sideflagsassign_buttons();
        }
        break;
    case LMSG_BTNSEL:
        // Requests the opposite state: 0 if the value is 255, otherwise 255, also while the value
        // is still unknown. The lamp is not touched here; it follows the notification.
        if (ax && is(MsgText(ax), kSideFlagsLocal))
            Net_SendCommandFormat("put %s#%d", kSideFlags, SideFlagsAssign_SideFlagsAssign == 255 ? 0 : 255);
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_sideflagsassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kSideFlags);
        return 0;
    }
    Net_SendCommandFormat("add %s", kSideFlags);
    // Forgets the value of an earlier visit, so that the first notification counts as the starting
    // state and not as a change.
    SideFlagsAssign_SideFlagsAssign = -1;
    sideflagsassign_buttons();
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_sideflagsassign = {pc_engsetup_panel_xptassign_sideflagsassign_proc,
                                                                 pc_engsetup_panel_xptassign_sideflagsassign_create};

// The path must match kSideFlagsLocal letter for letter, including "Assing". Otherwise the proc
// would not recognise the press and the injected lamp state would not reach this button.
const ButtonDef bt_engsetup_panel_xptassign_sideflagsassign[] = {
    swrgrid::grid(17, "Side Flags\nBtn Assign", nullptr, BT_TOGGLE,
                  "LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign#*"),
    swrgrid::kButtonEnd,
};

// ============================================================ Mixer Xpt Assign

int MixerXptNoSelect = 0;

namespace {

// Sends one edit for the selected pair: op 0 overwrites, 1 inserts, 2 deletes and a negative op
// clears. Crosspoints go out counted from 0, so pair 5 with row number 17 and Insert sends
// "#5,16,1". Clear sends -1 as the crosspoint and needs no chosen number.
void mixer_put(int op)
{
    const int p = XptAssignSelect;
    if (p < 1 || p > kXptPairs)
        return;
    if (op < 0)
        Net_SendCommandFormat("put %s#%d,-1,0", MixerXptAssignCmd, p);
    else if (MixerXptNoSelect >= 1 && MixerXptNoSelect <= 256)
        Net_SendCommandFormat("put %s#%d,%d,%d", MixerXptAssignCmd, p, MixerXptNoSelect - 1, op);
}

// n counts from 1 as in the list's first column. With knob true the choice came from the list and
// the knob is moved; with false it came from the knob and the list cursor is moved.
void mixer_no(int n, bool knob)
{
    if (n < 1 || n > 256)
        return;
    MixerXptNoSelect = n;
    if (knob)
        NB_SetVar(3, n);
    else
        LS_SetNowLine(2, n - 1);
}

} // namespace

int pc_engsetup_panel_xptassign_mixerxptassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        int n;
        // The pair, source and inhibit notifications go to the handlers of the Main page, which
        // write to list 1. That works because this page's list 1 has the pair table under the same
        // ID.
        if (is(path, XptAssignCmd))
            xptassign_updatelist(value);
        else if (is(path, XptSourceCmd))
            xptassign_updatesrc(value);
        else if (is(path, kInhibit))
            xptassign_inhibit_tly(value);
        else if (is(path, kOutputAssign))
            xptassign_outputassign_tly(value);
        else if (is(path, kButtonNo)) {
            // Button numbers arrive counted from 0 and pairs count from 1: button 0 selects pair 1
            // and button 127 pair 128. Values outside that range are ignored.
            if (xpt_field_int(value, 0, kXptPairs - 1, &n) == 0)
                xptassign_main_pair_select(n + 1, true);
        } else if (is(path, MixerXptAssignCmd))
            mixerxptassign_tly(value);
        break;
    }
    case LMSG_LISTSEL:
        // The list has already moved its own cursor, so the selection is told not to move it
        // again. For the knob and the button number the cursor does have to be moved.
        if (ax == 1)
            xptassign_main_pair_select(static_cast<int>(bx) + 1, false);
        else if (ax == 2)
            mixer_no(static_cast<int>(bx) + 1, true);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            xptassign_main_pair_select(static_cast<int>(bx), true);
        else if (ax == 3)
            mixer_no(static_cast<int>(bx), false);
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        if (is(path, "LOCAL@Mixer Xpt Assign@Overwrite"))
            mixer_put(0);
        else if (is(path, "LOCAL@Mixer Xpt Assign@Insert"))
            mixer_put(1);
        else if (is(path, "LOCAL@Mixer Xpt Assign@Delete"))
            mixer_put(2);
        else if (is(path, "LOCAL@Mixer Xpt Assign@Clear"))
            mixer_put(-1);
        break;
    }
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_xptassign_mixerxptassign_create(int on)
{
    if (!on) {
        // Undoes the two adds and the button enable made on opening. The other paths were only
        // read and need no remove. The selected pair is also handed to SubXptAssignSelect.
        Net_SendCommandFormat("remove %s", kInhibit);
        Net_SendCommandFormat("remove %s", MixerXptAssignCmd);
        Net_SendCommandFormat("put %s#false", kButtonEnable);
        SubXptAssignSelect = XptAssignSelect;
        return 0;
    }
    XptAssignMenu = XPTMENU_MIXER;
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptAssignCmd);
    Net_SendCommandFormat("add %s", kInhibit);
    Net_SendCommandFormat("read %s", kOutputAssign);
    Net_SendCommandFormat("add %s", MixerXptAssignCmd);
    Net_SendCommandFormat("put %s#true", kButtonEnable);
    const int n = xptassign_shift_btn_init();
    for (int p = 1; p <= kXptPairs; p++) {
        XptAssignRec &a = XptAssign[p];
        // The number text is put into the record first, because the row is drawn from the record
        // right after it.
        xpt_numtext(a.pair, sizeof a.pair, p);
        xptassign_show_pair(p);
        // Marks the n - 1 rows from n to 2n - 2. With n = 9 these are pairs 9 to 16; with n = 1
        // the range is empty and no row is marked.
        if (p >= n && p <= 2 * n - 2)
            LS_SetHStatus(1, p - 1, 4);
    }
    // The first column is the row number from 1, the second the crosspoint from 0: row number 17
    // stands for crosspoint 16, which is the value mixer_put sends.
    for (int r = 0; r < 256; r++) {
        LS_SetData(2, 0, r, NumStr(static_cast<unsigned>(r + 1)));
        LS_SetData(2, 1, r, NumStr(static_cast<unsigned>(r)));
    }
    if (XptAssignSelect < 1 || XptAssignSelect > kXptPairs)
        XptAssignSelect = 1;
    if (MixerXptNoSelect < 1 || MixerXptNoSelect > 256)
        MixerXptNoSelect = 1;
    LS_SetNowLine(1, XptAssignSelect - 1);
    LS_SetNowLine(2, MixerXptNoSelect - 1);
    xpt_title(104, 78, 100, 76, 260, 92, 150, "Mixer Xpt Assign");
    xpt_title(554, 78, 550, 76, 600, 92, 100, "Mixer");
    TDL_Put(518, 208, G_hidariya);
    NB_SetVar(1, XptAssignSelect);
    NB_SetVar(3, MixerXptNoSelect);
    // On a locked page all four edit buttons are greyed. On an unlocked one, opening with a pair
    // above 120 greys Insert and Delete only, so Set and Clear stay usable there.
    if (locked()) {
        disable({35, 36, 37, 38}, 1);
    } else if (XptAssignSelect > 120) {
        disable({36, 37}, 1);
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign_mixerxptassign = {pc_engsetup_panel_xptassign_mixerxptassign_proc,
                                                                pc_engsetup_panel_xptassign_mixerxptassign_create};

// List 1 must keep its ID and six columns, because the shared pair handlers fill it by position;
// the mixer crosspoint is the last one, column 5 counted from 0.
const ListDef ls_engsetup_panel_xptassign_mixerxptassign[] = {
    {.id = 1, .columns = 6, .rows = 10, .x = 100, .y = 94,
     .caption = {"V/K", "Video", "Src#", "Key", "Src#", "Mixer Xpt"}, .width = {33, 100, 33, 100, 33, 65},
     .single = 1, .scroll_top = 94, .scroll_bottom = 335},
    {.id = 2, .columns = 2, .rows = 10, .x = 550, .y = 94, .caption = {"No", "Mixer Xpt"}, .width = {33, 65},
     .single = 1, .scroll_top = 94, .scroll_bottom = 335},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_panel_xptassign_mixerxptassign[] = {
    swrgrid::grid(33, "Main,\nV/K Pair\nAssign", nullptr, BT_JMP, "#73220005"),
    swrgrid::grid(35, "Set", "@Mixer Xpt Assign", BT_EXECUTE, "LOCAL@Mixer Xpt Assign@Overwrite#*"),
    swrgrid::grid(36, "Insert", "@Mixer Xpt Assign", BT_EXECUTE, "LOCAL@Mixer Xpt Assign@Insert#*"),
    swrgrid::grid(37, "Delete", "@Mixer Xpt Assign", BT_EXECUTE, "LOCAL@Mixer Xpt Assign@Delete#*"),
    swrgrid::grid(38, "Clear", "@Mixer Xpt Assign", BT_EXECUTE, "LOCAL@Mixer Xpt Assign@Clear#*"),
    swrgrid::kButtonEnd,
};

// The knob IDs are the ones the proc tests and NB_SetVar uses: 1 for the pair and 3 for the
// crosspoint number. The upper limit of 256 goes with the 256 rows filled on opening.
const KnobDef nb_engsetup_panel_xptassign_mixerxptassign[] = {
    {1, "V/K Pair No", 16, 1, kXptPairs, "Panel@Common@Knob0", 0},
    {3, "No", 16, 1, 256, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
