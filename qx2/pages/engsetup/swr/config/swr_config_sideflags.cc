// Side Flags (7331.7): the aspect of each of the 128 crosspoint video/key
// pairs for the side-flag function, set for a block of pairs, and the
// side-flag widths. Switching Timing (7331.8): the field the switcher
// switches on.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

// Both names are string literals joined to their neighbours at compile time, in tables, in strcmp
// calls and in printf-style formats, so the path must never contain a percent sign.
#define SF_PATH "Engineering Setup@Switcher@Config@Side Flags"
#define SF_LOCAL "LOCAL@" SF_PATH

const ListDef ls_engsetup_switcher_config_sideflags[] = {
    {.id = 1, .columns = 3, .rows = 9, .x = 100, .y = 80, .caption = {"V/K", "Video", "Aspect"},
     .width = {50, 160, 100}, .report_only = 1, .scroll_top = 80, .scroll_bottom = 299, .block = 1},
    swrgrid::kListEnd,
};

// Knob 1 counts pairs from 1 while SideFlags_ListSel counts from 0, so each transfer between them
// adds or subtracts one.
const KnobDef nb_engsetup_switcher_config_sideflags[] = {
    {1, "V/K Pair No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "Num", 16, 1, 128, "Panel@Common@Knob1", 0},
    swrgrid::kKnobEnd,
};

// Ids 3 to 5 must stay in the order of kWidthItem, which is indexed with the id minus 3. Knobs 1
// and 2 repeat the plain table so the pair selection keeps working while the widths are shown.
const KnobDef nb_engsetup_switcher_config_sideflags_width[] = {
    {1, "V/K Pair No", 16, 1, 128, "Panel@Common@Knob0", 0},
    {2, "Num", 16, 1, 128, "Panel@Common@Knob1", 0},
    {3, "Left", 2, -100, 100, "LOCAL@Panel@Common@Knob2", 10},
    {4, "Right", 2, -100, 100, "LOCAL@Panel@Common@Knob3", 10},
    {5, "All", 2, -100, 100, "LOCAL@Panel@Common@Knob4", 10},
    swrgrid::kKnobEnd,
};

// The ids are repeated as plain numbers in sideflags_buttons, and 49 also in sideflags_knobcreate,
// so renumber them together.
const ButtonDef bt_engsetup_switcher_config_sideflags[] = {
    grid(33, "16:9", "Aspect", BT_SELECTOR, SF_LOCAL "@Aspect#16:9"),
    grid(34, "4:3", "Aspect", BT_SELECTOR, SF_LOCAL "@Aspect#4:3"),
    grid(35, "Auto\nSide Flags", nullptr, BT_TOGGLE, SF_PATH "@Auto#*"),
    grid(36, "Auto Crop", nullptr, BT_TOGGLE, SF_PATH "@Auto Crop#*"),
    grid(49, "Width", nullptr, BT_KNOB_ASSIGN, SF_LOCAL "@Width#*",
         reinterpret_cast<intptr_t>(nb_engsetup_switcher_config_sideflags_width)),
    grid(53, "Misc >\nEnbl >\nSide Flags", nullptr, BT_JMP, "#32130000"),
    grid(54, "Side Flags\nButton\nAssign", nullptr, BT_JMP, "#73220010"),
    swrgrid::kButtonEnd,
};

#define ST_PATH "Engineering Setup@Switcher@Config@Switching Timing"

const ButtonDef bt_engsetup_switcher_config_swrtiming[] = {
    grid(17, "Any", "Switching Timing", BT_SELECTOR, "~#Any"),
    grid(18, "Field 1", "Switching Timing", BT_SELECTOR, "~#Field 1"),
    grid(19, "Field 2", "Switching Timing", BT_SELECTOR, "~#Field 2"),
    swrgrid::kButtonEnd,
};

namespace swrsf {

char SideFlags[kPairs][8];
// The handlers keep SideFlags_ListSel + SideFlags_ListNum at 128 or less, so the block never runs
// past the last pair.
int SideFlags_ListSel = 0;
int SideFlags_ListNum = 1;

namespace {

constexpr const char *kWidthItem[3] = {"Left", "Right", "All"};
char SideFlags_No[kPairs][12];

void sideflags_buttons()
{
    char line[128];
    // The first selected pair stands for the whole block: its stored aspect decides what the two
    // selectors are told, even if other pairs in the block differ.
    std::snprintf(line, sizeof line, SF_LOCAL "@Aspect#%s", SideFlags[SideFlags_ListSel]);
    SendDummyTally(line);
    if (SwrSetup_IsLocked()) {
        for (int id : {33, 34, 35, 36, 49})
            BT_SetDisable(id, 1);
    } else {
        BT_SetDisable(33, 0);
        BT_SetDisable(34, 0);
    }
}

void sideflags_read_widths()
{
    for (const char *w : kWidthItem)
        Net_SendCommandFormat("read " SF_PATH "@Width@%s", w);
}

void sideflags_knobcreate(int owner)
{
    NB_SetVar(1, SideFlags_ListSel + 1);
    NB_SetVar(2, SideFlags_ListNum);
    // Only the table behind button 49 holds the width knobs, so the widths are requested only when
    // that button owns the knobs. The answers arrive later through MSG_COMMAND.
    if (owner == 49)
        sideflags_read_widths();
}

void sideflags_listsel(int row)
{
    if (row < 0 || row >= kPairs)
        return;
    // A block that would pass the end is moved up, not shortened. With 10 pairs selected, a touch
    // on row 125 gives 135, over 128, so the block starts at row 118 and covers pairs 119 to 128.
    SideFlags_ListSel = row + SideFlags_ListNum > kPairs ? kPairs - SideFlags_ListNum : row;
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 0);
    NB_SetVar(1, SideFlags_ListSel + 1);
    sideflags_buttons();
}

void sideflags_knob_list(int v)
{
    if (v < 1 || v > kPairs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "sideflags: pair %d outside 1-128", v);
        return;
    }
    SideFlags_ListSel = v - 1;
    // Knob 1 is written back only when the position had to be moved. With 10 pairs, turning to 125
    // gives start 124, then 118, and the knob is set to 119.
    if (SideFlags_ListSel + SideFlags_ListNum > kPairs) {
        SideFlags_ListSel = kPairs - SideFlags_ListNum;
        NB_SetVar(1, kPairs + 1 - SideFlags_ListNum);
    }
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 1);
    sideflags_buttons();
}

void sideflags_knob_num(int v)
{
    if (v < 1 || v > kPairs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "sideflags: count %d outside 1-128", v);
        return;
    }
    SideFlags_ListNum = v;
    // Growing the count keeps the count and moves the start. From start 110, a count of 30 would
    // reach 140, so the start becomes 98 and knob 1 shows 99.
    if (SideFlags_ListSel + v > kPairs) {
        SideFlags_ListSel = kPairs - v;
        NB_SetVar(1, SideFlags_ListSel + 1);
    }
    LS_SetALL(1, SideFlags_ListNum == kPairs ? 1 : 0);
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 2);
    sideflags_buttons();
}

void sideflags_listall()
{
    if (LS_GetALL(1) == 1) {
        SideFlags_ListSel = 0;
        SideFlags_ListNum = kPairs;
        NB_SetVar(1, 1);
    } else {
        // One row fits at any start from 0 to 127, so the start needs no correction here.
        SideFlags_ListNum = 1;
    }
    NB_SetVar(2, SideFlags_ListNum);
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 0);
    sideflags_buttons();
}

// Sends one put for each row the list reports as selected. SideFlags is not touched: the new
// aspect is stored and shown only when its notification reaches sideflags_aspect_tly. The cut to
// seven characters matches the room in a SideFlags row.
void sideflags_aspect_sel(const char *value)
{
    for (int r = 0; r < kPairs; r++)
        if (LS_IsSelected(1, r) == 1)
            Net_SendCommandFormat("put " SF_PATH "@Aspect#%d,%.7s", r + 1, value);
}

// The prefix chooses an absolute or a relative change: knob 3 with "diff" and 0.5 sends
// "Left#diff0.50". The read that follows asks for the resulting value, which sideflags_width_tly
// puts on the knob.
void sideflags_width_put(int knob, const char *prefix, double v)
{
    if (knob < 3 || knob > 5)
        return;
    const char *w = kWidthItem[knob - 3];
    Net_SendCommandFormat("put " SF_PATH "@Width@%s#%s%.2f", w, prefix, v);
    Net_SendCommandFormat("read " SF_PATH "@Width@%s", w);
}

// The knob must be 3 to 5, since it indexes kWidthItem unchecked. A refused value is logged and
// leaves the knob as it was.
void sideflags_width_tly(int knob, const char *value)
{
    double v = 0;
    if (!swrout::read_decimal(value, &v) || v < -100 || v > 100) {
        Log_Output(3, LOGMOD_SWR_SETUP, "sideflags: width %s not a number in -100..100: [%.32s]",
                   kWidthItem[knob - 3], value);
        return;
    }
    NB_SetVar(knob, v);
}

// Takes a pair counted from 0 and gives an empty text when its assigned source is out of range or
// has no name.
const char *video_name(int pair)
{
    const int src = SYS_XptAssignV[pair];
    if (!BUS_XptSrc || src < 0 || src >= 128 || !BUS_XptSrc[src])
        return "";
    return BUS_XptSrc[src];
}

// Entering and leaving share one list of four paths, differing only in the verb, so every path
// added is also removed. The selection is not reset here and survives leaving the page.
int pc_engsetup_switcher_config_sideflags_create(int on)
{
    const char *verb = on ? "add" : "remove";
    Net_SendCommandFormat("%s " SF_PATH "@Aspect", verb);
    for (const char *w : kWidthItem)
        Net_SendCommandFormat("%s " SF_PATH "@Width@%s", verb, w);
    if (!on)
        return 1;
    for (int r = 0; r < kPairs; r++) {
        std::snprintf(SideFlags_No[r], sizeof SideFlags_No[r], "%d", r + 1);
        // Aspects from an earlier visit are dropped; each row stays blank until its notification
        // arrives.
        SideFlags[r][0] = 0;
        LS_SetData(1, 0, r, SideFlags_No[r]);
        LS_SetData(1, 1, r, video_name(r));
        LS_SetData(1, 2, r, SideFlags[r]);
    }
    LS_SetFromN(1, SideFlags_ListSel, SideFlags_ListNum, 3);
    if (SideFlags_ListNum >= kPairs)
        LS_SetALL(1, 1);
    sideflags_knobcreate(BT_GetKnobAssign());
    sideflags_buttons();
    return 0;
}

// The two floating-point knob messages carry a pointer to a double in bx, unlike LMSG_KNOBVAR,
// which carries the integer itself. A null pointer counts as 0.
double knob_value(intptr_t bx) { return bx ? *reinterpret_cast<const double *>(bx) : 0; }

int pc_engsetup_switcher_config_sideflags_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (!std::strcmp(path, SF_PATH "@Aspect"))
            sideflags_aspect_tly(value);
        for (int k = 0; k < 3; k++) {
            char p[96];
            std::snprintf(p, sizeof p, SF_PATH "@Width@%s", kWidthItem[k]);
            if (!std::strcmp(path, p))
                sideflags_width_tly(k + 3, value);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 1)
            sideflags_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax && bx && !std::strcmp(MsgText(ax), SF_LOCAL "@Aspect"))
            sideflags_aspect_sel(MsgText(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            sideflags_knob_list(static_cast<int>(bx));
        else if (ax == 2)
            sideflags_knob_num(static_cast<int>(bx));
        break;
    case LMSG_KNOBFVAR: sideflags_width_put(static_cast<int>(ax), "", knob_value(bx)); break;
    case LMSG_KNOBDIFF: sideflags_width_put(static_cast<int>(ax), "diff", knob_value(bx)); break;
    case LMSG_LISTFLASH:
        if (ax == 1)
            sideflags_listall();
        break;
    case LMSG_KNOBCREATE: sideflags_knobcreate(static_cast<int>(ax)); break;
    default: break;
    }
    return 0;
}

int pc_engsetup_switcher_config_swrtiming_create(int on)
{
    if (!on)
        return 1;
    if (isSingleProc_DualLink() || SwrSetup_IsLocked()) {
        for (int id : {17, 18, 19})
            BT_SetDisable(id, 1);
        return 0;
    }
    // The count and the pointer are tested before active_line is read. Line values 3 and 5 leave
    // only Field 1 selectable.
    if (SYS_MySwrMax > 0 && DEV_MySwr[0] && (DEV_MySwr[0]->active_line == 3 || DEV_MySwr[0]->active_line == 5)) {
        BT_SetDisable(17, 1);
        BT_SetDisable(19, 1);
    }
    if (is1080P_3G())
        for (int id : {17, 18, 19})
            BT_SetDisable(id, 1);
    return 0;
}

int pc_engsetup_switcher_config_swrtiming_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

} // namespace

void sideflags_aspect_tly(const char *value)
{
    char buf[64];
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *f[3];
    int n = SplitVars(buf, f, 3);
    char *end = nullptr;
    long pair = n == 2 ? std::strtol(f[0], &end, 10) : 0;
    // The field count is tested first because f[0] and end are set only when there are two fields.
    // "5,16:9" stores "16:9" in row 4, while "0,4:3", "129,4:3" and "5x,4:3" are refused.
    if (n != 2 || !*f[0] || *end || pair < 1 || pair > kPairs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "sideflags: aspect value refused: [%.32s]", value ? value : "");
        return;
    }
    ktr_strncpy(SideFlags[pair - 1], f[1], sizeof SideFlags[pair - 1]);
    LS_RedrawData(1);
    sideflags_buttons();
}

// SideFlags_No needs no clearing, as the create function rewrites every number. The list on screen
// is not redrawn here.
void swrsf_reset()
{
    std::memset(SideFlags, 0, sizeof SideFlags);
    SideFlags_ListSel = 0;
    SideFlags_ListNum = 1;
}

} // namespace swrsf

#undef SF_LOCAL
#undef SF_PATH
#undef ST_PATH

// The header's extern declaration gives this const object external linkage, so the page row can
// point to it although its functions sit in an unnamed namespace.
const PageProcDef pc_engsetup_switcher_config_sideflags = {swrsf::pc_engsetup_switcher_config_sideflags_proc,
                                                           swrsf::pc_engsetup_switcher_config_sideflags_create};
const PageProcDef pc_engsetup_switcher_config_swrtiming = {swrsf::pc_engsetup_switcher_config_swrtiming_proc,
                                                           swrsf::pc_engsetup_switcher_config_swrtiming_create};
