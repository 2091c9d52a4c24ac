// Key Frame, Timeline Assign (6115.0): which key-frame regions the timeline
// shows and in which order. The priority list belongs to the key-frame
// regions; the page edits it in place, so the timeline follows at once, and
// stores the display states and the order in the panel's operation setup
// data when it closes.
#include "qx2/draw/tdl.h"
#include "qx2/objects/kf.h"
#include "qx2/pages/keyframe/keyframe.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Shows the priority order in the left list and the assigned regions in the right one, and edits
// the order and display states held by the key-frame module. List touches and knobs move the two
// cursors, and the buttons act on the rows under them. Each edit of the order goes through a KF_
// call and then rebuild(), which refills the priority list and sends the lamp states again; the
// region list is not part of that. Opening brings the priority up to date before the lists are
// filled, and closing sends the display states and the order to the setup data.
int TlAssign_RegionMax = 0;

namespace {

constexpr const char *kLocal = "LOCAL@Key Frame@Timeline Assign@";

// The texts the lists point at: priority list (number, name, display) and
// region list (number, name); one row more than regions for the empty last
// row of the priority list.
char PriNo[KF_REGION_MAX + 1][12], PriDisp[KF_REGION_MAX + 1][4];
char RegNo[KF_REGION_MAX][12];
// The region of each row of the region list.
int RegRow[KF_REGION_MAX];

// The "#*" ends the path that a touch reports, so CMD must match the path table in the page
// procedure letter for letter.
#define TL_BUTTON(ID, CAP, GRP, TYPE, X, CMD)                                                                   \
    {.id = ID, .caption = CAP, .group = GRP, .type = TYPE, .x1 = X, .y1 = 448, .x2 = X + 84, .y2 = 513,          \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,                          \
     .command = {"LOCAL@Key Frame@Timeline Assign@" CMD "#*"}}

// List rows count from 0, so the cursor row of list 1 serves directly as a position in the
// priority order.
int cursor_pri() { return LS_GetNowLine(1); }

} // namespace

// Id 51 is also used by number in tlassign_buttons, which disables that button.
const ButtonDef bt_keyframe_tlassign[] = {
    TL_BUTTON(49, "Active\nRegion", nullptr, BT_TOGGLE, 112, "Active Region"),
    TL_BUTTON(51, "Display", nullptr, BT_TOGGLE, 308, "Display"),
    TL_BUTTON(52, "Insert", "@Priority", BT_EXECUTE, 406, "Priority@Insert"),
    TL_BUTTON(53, "Delete", "@Priority", BT_EXECUTE, 504, "Priority@Delete"),
    TL_BUTTON(54, "Default", "@Priority", BT_EXECUTE, 602, "Priority@Default"),
    {},
};

const ListDef ls_keyframe_tlassign[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 76, .caption = {"Priority", "Region", "Display"},
     .width = {70, 110, 50}, .group = {1, 1, 999}, .split = 0, .single = 1, .report_only = 0, .scroll_top = 76,
     .scroll_bottom = 429, .block = 0},
    {.id = 2, .columns = 2, .rows = 15, .x = 420, .y = 76, .caption = {"No", "Region"}, .width = {50, 180},
     .group = {1, 999}, .split = 0, .single = 1, .report_only = 0, .scroll_top = 76, .scroll_bottom = 429,
     .block = 0},
    {},
};

// Knob values count from 1 while list rows count from 0. The maximum of 1 is a start value that
// the list builders replace with the real row count.
const KnobDef nb_keyframe_tlassign[] = {
    {1, "Priority", 0x10, 1, 1, "Panel@Common@Knob0", 10},
    {2, "Region", 0x10, 1, 1, "Panel@Common@Knob1", 10},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

int tlassign_prilist_init()
{
    // The cursor stays on its row through the rebuild.
    int cursor = LS_GetNowLine(1), top = LS_GetTopLine(1);
    LS_ClearData(1);
    int p = 0;
    for (; p < KF_REGION_MAX; p++) {
        // The first position without a valid region number ends the list, so the order has to be
        // free of gaps.
        int region = KF_GetRegionPriority(p);
        if (region < 0 || region >= KF_REGION_MAX)
            break;
        std::snprintf(PriNo[p], sizeof PriNo[p], "%d", p + 1);
        // Display state 0 reads "ON". States 1 (switched off) and 2 (set by Delete) leave the cell
        // blank.
        std::snprintf(PriDisp[p], sizeof PriDisp[p], "%s", KF_GetRegionDisplay(region) == 0 ? "ON" : "");
        LS_SetData(1, 0, p, PriNo[p]);
        LS_SetData(1, 1, p, KF_GetRegionName(region));
        LS_SetData(1, 2, p, PriDisp[p]);
    }
    // The empty last row gives Insert a place to append. With three regions p is 3 here, so row 3
    // is numbered "4" and the knob runs from 1 to 4. With a full order p equals KF_REGION_MAX,
    // which is why the text arrays have one row more.
    std::snprintf(PriNo[p], sizeof PriNo[p], "%d", p + 1);
    PriDisp[p][0] = 0;
    LS_SetData(1, 0, p, PriNo[p]);
    LS_SetData(1, 1, p, "");
    LS_SetData(1, 2, p, PriDisp[p]);
    LS_SetNData(1, p + 1);
    LS_SetTopLine(1, top);
    LS_SetNowLine(1, cursor);
    NB_SetMinMax(1, 1, p + 1);
    LS_SetVStatus(1, 2, GL_TimelineDisplayPriority ? 1 : 0);
    LS_RedrawData(1);
    return 0;
}

int tlassign_reglist_init()
{
    int cursor = LS_GetNowLine(2), top = LS_GetTopLine(2);
    LS_ClearData(2);
    int n = 0;
    // The rows follow the order of TlAssign_TBL_List, not the region numbers, and skip unassigned
    // regions. Insert therefore needs RegRow to get from a row back to its region.
    for (uint8_t region : TlAssign_TBL_List) {
        if (!KF_IsRegionAssigned(region))
            continue;
        RegRow[n] = region;
        std::snprintf(RegNo[n], sizeof RegNo[n], "%d", n + 1);
        LS_SetData(2, 0, n, RegNo[n]);
        LS_SetData(2, 1, n, KF_GetRegionName(region));
        n++;
    }
    // The selection, knob and Insert checks use this count as their limit, which keeps them inside
    // the filled part of RegRow.
    TlAssign_RegionMax = n;
    LS_SetNData(2, n);
    LS_SetTopLine(2, top);
    LS_SetNowLine(2, cursor);
    NB_SetMinMax(2, 1, n);
    LS_RedrawData(2);
    return 0;
}

int tlassign_buttons()
{
    char line[128];
    std::snprintf(line, sizeof line, "%sActive Region#%s", kLocal, GL_TimelineDisplayPriority ? "true" : "false");
    SendDummyTally(line);
    // The cursor may stand on the empty last row, where no valid region is found. The range check
    // comes before the display state is read, and Display then shows off.
    int region = KF_GetRegionPriority(cursor_pri());
    bool on = region >= 0 && region < KF_REGION_MAX && KF_GetRegionDisplay(region) == 0;
    std::snprintf(line, sizeof line, "%sDisplay#%s", kLocal, on ? "true" : "false");
    SendDummyTally(line);
    // While the Active Region switch is on, the Display button is disabled.
    BT_SetDisable(51, GL_TimelineDisplayPriority ? 1 : 0);
    return 0;
}

namespace {

void rebuild()
{
    // The list comes first because it restores the cursor from which the Display lamp is worked
    // out.
    tlassign_prilist_init();
    tlassign_buttons();
}

} // namespace

int tlassign_activeregion_sel()
{
    GL_TimelineDisplayPriority = GL_TimelineDisplayPriority ? 0 : 1;
    Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Display Priority#%d", GL_TimelineDisplayPriority);
    rebuild();
    return 0;
}

int tlassign_display_sel()
{
    int region = KF_GetRegionPriority(cursor_pri());
    if (region < 0 || region >= KF_REGION_MAX)
        return -1;
    // State 0 becomes 1, and a state other than 0 becomes 0.
    KF_SetRegionDisplay(region, KF_GetRegionDisplay(region) == 0 ? 1 : 0);
    KF_InitPriority();
    rebuild();
    return 0;
}

int tlassign_insert_sel()
{
    int p = cursor_pri(), r = LS_GetNowLine(2);
    // Both cursors are checked, since the region comes from the right list and the position from
    // the left one. If the order is full, its extra row equals KF_REGION_MAX and is refused.
    if (p < 0 || p >= KF_REGION_MAX || r < 0 || r >= TlAssign_RegionMax)
        return -1;
    KF_InsertRegionPriority(p, RegRow[r]);
    rebuild();
    return 0;
}

int tlassign_delete_sel()
{
    int p = cursor_pri();
    if (p < 0 || p >= KF_REGION_MAX)
        return -1;
    // Deleting marks the region with display state 2 and then has the priority worked out again.
    // On the empty last row nothing is marked, but the list is still rebuilt.
    int region = KF_GetRegionPriority(p);
    if (region >= 0 && region < KF_REGION_MAX)
        KF_SetRegionDisplay(region, 2);
    KF_InitPriority();
    rebuild();
    return 0;
}

int tlassign_default_sel()
{
    KF_DefaultRegionPriority();
    rebuild();
    return 0;
}

int tlassign_prilist_sel(int row)
{
    if (row < 0 || row >= KF_REGION_MAX)
        return -1;
    // Row 0 is knob value 1. The Display lamp belongs to the cursor row, so it is sent again after
    // a move.
    NB_SetVar(1, row + 1);
    tlassign_buttons();
    return 0;
}

int tlassign_reglist_sel(int row)
{
    if (row < 0 || row >= TlAssign_RegionMax)
        return -1;
    NB_SetVar(2, row + 1);
    return 0;
}

int tlassign_knob_pri(int value)
{
    if (value < 1 || value > KF_REGION_MAX)
        return -1;
    // The inverse of the list touch: knob value 4 puts the cursor on row 3.
    LS_SetNowLine(1, value - 1);
    tlassign_buttons();
    return 0;
}

int tlassign_knob_reg(int value)
{
    if (value < 1 || value > TlAssign_RegionMax)
        return -1;
    LS_SetNowLine(2, value - 1);
    return 0;
}

int tlassign_savedata()
{
    // The two commands use i differently: as a region number for the display state and as a
    // position for the priority. The index sent counts from 1, but the region number sent as the
    // priority value still counts from 0.
    for (int i = 0; i < KF_REGION_MAX; i++) {
        Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Region Display#%d,%d", i + 1,
                              KF_GetRegionDisplay(i));
        Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Region Priority#%d,%d", i + 1,
                              KF_GetRegionPriority(i));
    }
    return 0;
}

int pc_keyframe_tlassign_create(int flag)
{
    if (!flag) {
        tlassign_savedata();
        return 1;
    }
    // Must come before the list builder, which reads the priority order from the key-frame module.
    KF_InitPriority();
    tlassign_prilist_init();
    tlassign_reglist_init();
    tlassign_buttons();
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    if (G_hidariya)
        TDL_Put(385, 250, G_hidariya);
    return 0;
}

int pc_keyframe_tlassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_LISTSEL:
        if (ax == 1)
            tlassign_prilist_sel(static_cast<int>(bx));
        else if (ax == 2)
            tlassign_reglist_sel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        struct {
            const char *path;
            int (*fn)();
        } static const kOps[] = {
            {"LOCAL@Key Frame@Timeline Assign@Active Region", tlassign_activeregion_sel},
            {"LOCAL@Key Frame@Timeline Assign@Display", tlassign_display_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Insert", tlassign_insert_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Delete", tlassign_delete_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Default", tlassign_default_sel},
        };
        // The path must match in full, and the search ends at the first hit, so one touch runs one
        // operation.
        for (const auto &op : kOps)
            if (!std::strcmp(MsgText(ax), op.path)) {
                op.fn();
                break;
            }
        break;
    }
    case LMSG_KNOBVAR:
        if (ax == 1)
            tlassign_knob_pri(static_cast<int>(bx));
        else if (ax == 2)
            tlassign_knob_reg(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_keyframe_tlassign = {pc_keyframe_tlassign_proc, pc_keyframe_tlassign_create};

void pc_keyframe_Reset()
{
    // These four belong to the VQE User PGM page; one call resets the state of both pages.
    kf_ptn = kf_ch = RegSingle = RegDual = 0;
    TlAssign_RegionMax = 0;
}
