// The 4:3 Crop page (7333.5): switches the 4:3 crop of each of the 48
// switcher outputs. It starts on the Output page's cursor output and
// shows each output's source from the Output pages' tables.
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

using swrgrid::grid;

// Shows the crop state of each output and toggles it for the selected one. Network values reach
// outcrop_notify, which passes sources and assignments to the tables shared with the Output pages
// and keeps crop states in OutCrop. The button sends the opposite of the stored state, and OutCrop
// changes when the notification comes back. OutCropSelect ties list row, knob and button together.
// Opening the page sets up the shared rows before their labels are shown.
#define CROP_PATH "Engineering Setup@Switcher@Output@4:3 Crop@"

// Column 0 takes the row label, column 1 the source name from the tallies, and column 2 the
// OutCrop text.
const ListDef ls_engsetup_switcher_output_crop[] = {
    {.id = 1, .columns = 3, .rows = 15, .x = 100, .y = 80, .caption = {"Out#", "Output", "4:3 Crop"},
     .width = {60, 150, 340}, .single = 1, .scroll_top = 80, .scroll_bottom = 431},
    swrgrid::kListEnd,
};

// The button handler compares the path without its "#*" ending.
const ButtonDef bt_engsetup_switcher_output_crop[] = {
    grid(49, "4:3 Crop", nullptr, BT_TOGGLE, "LOCAL@" CROP_PATH "4:3 Crop#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_switcher_output_crop[] = {
    {1, "Output No", 16, 1, 48, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};

namespace swrcrop {

char OutCrop[48][4];
int OutCropSelect = 0;

namespace {

using namespace swrout;

constexpr int kList = 1;

void outcrop_buttons()
{
    const int row = OutCropSelect;
    char line[128];
    // The lamp is sent before the lock test, so a locked page still shows the state of the
    // selected row.
    std::snprintf(line, sizeof line, "LOCAL@" CROP_PATH "4:3 Crop#%s", !std::strcmp(OutCrop[row], "ON") ? "true" : "false");
    SendDummyTally(line);
    if (SwrSetup_IsLocked())
        return;
    const int m256 = SwrSetup_ModelIn(256);
    // In other setups no row is barred, so the button is left as it is. With
    // SwrSetup_ModelIn(256), row 24 (output 25) and above are disabled.
    if (SwrSetup_DualLink() || m256 || SwrSetup_3D())
        BT_SetDisable(49, isLinkB_AssignList(row) || (m256 && row >= 24) ? 1 : 0);
}

void outcrop_source_tly(const char *value)
{
    SourceStored s;
    if (source_store(value, &s) != 0 || s.kill)
        return;
    const OutSourceEntry &e = OutSource[s.cls][s.index];
    // One source may feed several outputs, so the scan covers all rows. Class and number must both
    // match; a link B row gets the bar in place of the name.
    for (int r = 0; r < 48; r++)
        if (OutAssign[r].cls == s.cls && !std::strcmp(OutAssign[r].source, e.number))
            LS_SetData(kList, 1, r, isDualOr3D() && isLinkB_OutputRow(r) ? BarStr : e.name);
}

void outcrop_assign_tly(const char *value)
{
    int row = 0;
    // Negative means the value was refused, 1 a row to be shown barred and grey, and other results
    // a normal assignment.
    const int rc = assign_store(value, &row);
    if (rc < 0)
        return;
    if (rc == 1) {
        LS_SetData(kList, 1, row, BarStr);
        LS_SetHStatus(kList, row, 1);
        return;
    }
    LS_SetHStatus(kList, row, (isDualOr3D() && isLinkB_AssignList(row)) || (SwrSetup_ModelIn(256) && row >= 24));
    // Without a name the column stays as it is; outcrop_source_tly writes it when the matching
    // source arrives.
    if (const char *name = source_name(OutAssign[row].cls, OutAssign[row].source))
        LS_SetData(kList, 1, row, name);
}

// The caller has checked the row and moves the other control, list or knob, itself.
void select_row(int row)
{
    OutCropSelect = row;
    outcrop_buttons();
}

int pc_engsetup_switcher_output_crop_create(int on)
{
    // One loop serves opening and closing, so the items added and removed are the same.
    const char *verb = on ? "add" : "remove";
    for (int n = 1; n <= 48; n++)
        Net_SendCommandFormat("%s " CROP_PATH "%d@4:3 Crop", verb, n);
    Net_SendCommandFormat("%s %s", verb, kPathSource);
    Net_SendCommandFormat("%s %s", verb, kPathAssign);
    if (!on)
        return 0;
    outassign_init_rows();
    for (int r = 0; r < 48; r++) {
        // Blanks the state of an earlier visit until fresh notifications arrive.
        OutCrop[r][0] = 0;
        LS_SetData(kList, 0, r, OutAssign[r].label);
        // The list is given the OutCrop buffer here; later changes rewrite the buffer and call
        // LS_RedrawData.
        LS_SetData(kList, 2, r, OutCrop[r]);
    }
    OutSourceMax[0] = OutSourceMax[1] = 0;
    // Falls back to the first output when the Output page's cursor is outside 0-47.
    OutCropSelect = SwitcherOutputNowline >= 0 && SwitcherOutputNowline < 48 ? SwitcherOutputNowline : 0;
    NB_SetMinMax(1, 1, 48);
    LS_SetNowLine(kList, OutCropSelect);
    NB_SetVar(1, OutCropSelect + 1);
    LinkB_Mask = 1;
    outcrop_buttons();
    // outcrop_buttons returns early on a locked setup, so the button is disabled here.
    if (SwrSetup_IsLocked())
        BT_SetDisable(49, 1);
    return 0;
}

int pc_engsetup_switcher_output_crop_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            outcrop_notify(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == kList && bx >= 0 && bx < 48) {
            select_row(static_cast<int>(bx));
            NB_SetVar(1, OutCropSelect + 1);
        }
        break;
    case LMSG_BTNSEL:
        if (ax && !std::strcmp(MsgText(ax), "LOCAL@" CROP_PATH "4:3 Crop")) {
            if (SwrSetup_IsLocked())
                break;
            // Items count from 1: row 4 holding "ON" sends "false" to output 5.
            Net_SendCommandFormat("put " CROP_PATH "%d@4:3 Crop#%s", OutCropSelect + 1,
                                  !std::strcmp(OutCrop[OutCropSelect], "ON") ? "false" : "true");
        }
        break;
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        // The knob value becomes an array index, so anything outside 1-48 is logged and dropped.
        if (bx < 1 || bx > 48) {
            Log_Output(3, LOGMOD_SWR_SETUP, "4:3 Crop: Output No %ld outside 1-48", static_cast<long>(bx));
            break;
        }
        LS_SetNowLine(kList, static_cast<int>(bx) - 1);
        select_row(static_cast<int>(bx) - 1);
        break;
    default: break;
    }
    return 0;
}

} // namespace

void outcrop_notify(const char *path, const char *value)
{
    if (!path || !value)
        return;
    char buf[1024];
    ktr_strncpy(buf, value, sizeof buf);
    // The two shared tables are matched by their full path before the crop prefix is tried.
    if (!std::strcmp(path, kPathSource)) {
        outcrop_source_tly(buf);
        return;
    }
    if (!std::strcmp(path, kPathAssign)) {
        outcrop_assign_tly(buf);
        return;
    }
    const size_t len = std::strlen(CROP_PATH);
    if (std::strncmp(path, CROP_PATH, len))
        return;
    char num[8];
    size_t k = 0;
    while (path[len + k] && path[len + k] != '@' && k < sizeof num - 1) {
        num[k] = path[len + k];
        k++;
    }
    num[k] = 0;
    int n = 0;
    // num takes up to seven characters. A longer number leaves a digit where '@' or the end should
    // be and is refused, so "00000012" is not read as 1.
    if (!read_int(num, &n) || n < 1 || n > 48 || (path[len + k] && path[len + k] != '@')) {
        Log_Output(3, LOGMOD_SWR_SETUP, "4:3 Crop: no output 1-48 in %.96s", path);
        return;
    }
    // The first letter decides: "true" stores "ON", and a value that does not begin with 't'
    // clears the text.
    ktr_strncpy(OutCrop[n - 1], value[0] == 't' ? "ON" : "", sizeof OutCrop[n - 1]);
    LS_RedrawData(kList);
    // The lamp shows the selected output, so changes of other rows leave it alone.
    if (n - 1 == OutCropSelect)
        outcrop_buttons();
}

void swrcrop_reset()
{
    std::memset(OutCrop, 0, sizeof OutCrop);
    OutCropSelect = 0;
}

} // namespace swrcrop

#undef CROP_PATH

const PageProcDef pc_engsetup_switcher_output_crop = {swrcrop::pc_engsetup_switcher_output_crop_proc,
                                                      swrcrop::pc_engsetup_switcher_output_crop_create};
