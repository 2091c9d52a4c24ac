// The Operation Inhibit hub (7321.26) and the M/E Operation Inhibit page
// (7321.18): the eight banks (the four banks and their sub sides) with the
// inhibit state of the utility bus and the four key buses of each, the
// selected bank's five toggle buttons.
#include "qx2/pages/engsetup/inhibit/inhibit.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Bank names as they stand in the network paths, matched exactly by find(): a sub side is "M/E-1
// Sub" here but "M/E-1(Sub)" in the list column. Entries 0-3 are the banks and 4-7 their sub
// sides, in the order of the list rows.
char InhibitBank[8][12] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};
char InhibitBankList[8][12] = {"M/E-1",      "M/E-2",      "M/E-3",      "P/P",
                               "M/E-1(Sub)", "M/E-2(Sub)", "M/E-3(Sub)", "P/P(Sub)"};
// Bus names as used in the paths. Entry 0 is not constant: on switcher type 256 page creation
// changes it to "Util1 Bus" and leaving the page puts "Util2 Bus" back.
char InhibitBus[5][12] = {"Util2 Bus", "Key1", "Key2", "Key3", "Key4"};
char InhibitMode[2][8] = {"", "Inhibit"};
// Indexed by bank row and bus, empty for not inhibited. The text serves as the list cell and as
// the state from which lamps and puts are worked out; eight bytes just hold "Inhibit" and its
// terminator.
char InhibitStatus[8][5][8];
// InhibitNowline counts from 1 like the knob, so the row in the tables is one less.
int InhibitBankMax = 8, InhibitNowline = 1;

namespace {

constexpr const char *PanelConfigPagepath = "Engineering Setup@Panel@Config";
constexpr const char *kLamp = "LOCAL@M/E Operation Inhibit@";
constexpr const char *kUtil2 = "Util2 Bus";
constexpr const char *kSubUtil = "---";
constexpr int kList = 1, kKnob = 1, kFirstBusButton = 17, kFirstSub = 4;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool type256() { return SYS_TargetSwrType == 256; }

// The text need not end at len, because a bank name is cut from the middle of a path. Comparing
// lengths first keeps "M/E-1" from matching "M/E-1 Sub".
int find(const char (*names)[12], int n, const char *text, size_t len)
{
    for (int i = 0; i < n; i++)
        if (std::strlen(names[i]) == len && !std::strncmp(names[i], text, len))
            return i;
    return -1;
}

// The lamp line of bus b: the button's own path, which on switcher type
// 256 still names "Util2 Bus" for the utility bus.
void lamp(int b, const char *value)
{
    char line[96];
    std::snprintf(line, sizeof line, "%s%s#%.16s", kLamp, b == 0 ? kUtil2 : InhibitBus[b], value);
    SendDummyTally(line);
}

// Builds the paths from InhibitBus as it stands, so add and remove must both run while entry 0
// holds the same name.
void subscriptions(const char *verb)
{
    for (int k = 0; k < InhibitBankMax; k++)
        for (const char *bus : InhibitBus)
            Net_SendCommandFormat("%s %s@M/E Operation Inhibit@%s@%s", verb, PanelConfigPagepath, InhibitBank[k], bus);
}

void choose(int row)
{
    InhibitNowline = row + 1;
    panel_config_inhibit_status_buttondisp();
}

} // namespace

int panel_config_inhibit_status_tallyset(const char *path, const char *value)
{
    // The lines sent by lamp() carry the same page name under LOCAL; refusing them keeps the page
    // from taking its own lamp lines for bank states.
    if (!std::strstr(path, "M/E Operation Inhibit") || std::strstr(path, "LOCAL"))
        return -1;
    const char *last = std::strrchr(path, '@');
    const char *prev = last;
    // Walks back to the start of the segment before the last @. For a path ending in "@M/E-1
    // Sub@Key1", prev stops at the M and last - prev is 9, the length of "M/E-1 Sub". With a
    // single @ in the path prev reaches its start and no bank is found.
    while (prev && prev > path && prev[-1] != '@')
        prev--;
    const int bus = last ? find(InhibitBus, 5, last + 1, std::strlen(last + 1)) : -1;
    const int bank = prev && prev > path ? find(InhibitBank, 8, prev, static_cast<size_t>(last - prev)) : -1;
    if (bus < 0 || bank < 0) {
        Log_Output(3, LOGMOD_PAGES, "M/E Operation Inhibit: no bank and bus in %.96s", path);
        return -1;
    }
    // The utility bus cell of a sub bank keeps its "---" and its state stays empty, so its lamp
    // shows off.
    if (bank >= kFirstSub && bus == 0)
        return -1;
    ktr_strncpy(InhibitStatus[bank][bus], value && value[0] == 't' ? InhibitMode[1] : InhibitMode[0],
                sizeof InhibitStatus[bank][bus]);
    LS_SetData(kList, bus + 1, bank, InhibitStatus[bank][bus]);
    // The list cell is updated for whichever bank was named, but the five buttons stand for the
    // selected bank alone.
    if (bank == InhibitNowline - 1)
        lamp(bus, value ? value : "");
    return 0;
}

void panel_config_inhibit_status_buttondisp()
{
    const int row = InhibitNowline - 1;
    if (!in(row, 0, 7))
        return;
    for (int b = 0; b < 5; b++)
        lamp(b, std::strcmp(InhibitStatus[row][b], InhibitMode[1]) ? False : True);
    // On a locked page creation has disabled all five buttons; setting the first one here would
    // enable it again on rows 0-3.
    if (!SwrSetup_IsLocked())
        BT_SetDisable(kFirstBusButton, row >= kFirstSub);
}

void panel_config_inhibit_buttonsel(const char *path)
{
    const char *last = std::strrchr(path, '@');
    if (!last)
        return;
    int bus = find(InhibitBus, 5, last + 1, std::strlen(last + 1));
    // On type 256 entry 0 reads "Util1 Bus" while the button's path still says "Util2 Bus", so
    // find() gives -1 and the bus is set here. The put then carries "Util1 Bus".
    if (type256() && !std::strcmp(last + 1, kUtil2))
        bus = 0;
    const int row = InhibitNowline - 1;
    if (bus < 0 || !in(row, 0, 7))
        return;
    // Only the request is sent; InhibitStatus keeps its value until a notification passes through
    // panel_config_inhibit_status_tallyset().
    const bool inhibited = !std::strcmp(InhibitStatus[row][bus], InhibitMode[1]);
    Net_SendCommandFormat("put %s@M/E Operation Inhibit@%s@%s#%s", PanelConfigPagepath, InhibitBank[row],
                          InhibitBus[bus], inhibited ? False : True);
}

int pc_engsetup_panel_config_meoperationinhibit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            panel_config_inhibit_status_tallyset(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == kList && in(bx, 0, InhibitBankMax - 1)) {
            // List rows count from 0 and the knob from 1, so row 4, "M/E-1(Sub)", sets the knob to
            // 5.
            NB_SetVar(kKnob, static_cast<double>(bx + 1));
            choose(static_cast<int>(bx));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax != kKnob)
            break;
        // A value outside the range leaves the selection where it is; the lamps are still redrawn
        // for the current bank.
        if (in(bx, 1, InhibitBankMax)) {
            LS_SetNowLine(kList, static_cast<int>(bx) - 1);
            InhibitNowline = static_cast<int>(bx);
        }
        panel_config_inhibit_status_buttondisp();
        break;
    case LMSG_BTNSEL:
        if (ax)
            panel_config_inhibit_buttonsel(MsgText(ax));
        break;
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_config_meoperationinhibit_create(int on)
{
    if (!on) {
        // Must come before entry 0 gets its usual name back, or the removes would name a bus that
        // was not subscribed on type 256.
        subscriptions("remove");
        if (type256())
            ktr_strncpy(InhibitBus[0], kUtil2, sizeof InhibitBus[0]);
        return 1;
    }
    // Has to precede the subscriptions below, which take the bus name from this entry.
    if (type256())
        ktr_strncpy(InhibitBus[0], "Util1 Bus", sizeof InhibitBus[0]);
    for (auto &bank : InhibitStatus)
        for (auto &cell : bank)
            cell[0] = '\0';
    InhibitBankMax = 8;
    // Must come before the cells are filled: the page row's own list has four rows, and rows 4-7
    // exist only in this one.
    LS_Create(ls_engsetup_panel_config_meoperationinhibit2, 0);
    for (int k = 0; k < InhibitBankMax; k++)
        for (int b = 0; b < 5; b++)
            LS_SetData(kList, b + 1, k, k >= kFirstSub && b == 0 ? kSubUtil : InhibitStatus[k][b]);
    NB_SetMinMax(kKnob, 1, InhibitBankMax);
    subscriptions("add");
    for (int k = 0; k < InhibitBankMax; k++)
        LS_SetData(kList, 0, k, InhibitBankList[k]);
    LS_SetNowLine(kList, 0);
    NB_SetVar(kKnob, 1);
    InhibitNowline = 1;
    if (SwrSetup_IsLocked())
        for (int id = kFirstBusButton; id < kFirstBusButton + 5; id++)
            BT_SetDisable(id, 1);
    if (type256()) {
        BT_SetCaption(kFirstBusButton, "Util Bus");
        LS_SetHeadStr(kList, 1, "Util Bus");
    }
    // Runs last because it needs the selected row, the cleared states and the lock's disabled
    // buttons all in place.
    panel_config_inhibit_status_buttondisp();
    return 0;
}

const PageProcDef pc_engsetup_panel_config_meoperationinhibit = {pc_engsetup_panel_config_meoperationinhibit_proc,
                                                                 pc_engsetup_panel_config_meoperationinhibit_create};

// The row's list shows the four banks; the page replaces it at creation
// by the list of all eight.
const ListDef ls_engsetup_panel_config_meoperationinhibit[] = {
    {.id = 1, .columns = 6, .rows = 4, .x = 100, .y = 80,
     .caption = {"Bank", "Util2 Bus", "Key1", "Key2", "Key3", "Key4"}, .width = {96, 80, 64, 64, 64, 64},
     .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_config_meoperationinhibit2[] = {
    {.id = 1, .columns = 6, .rows = 8, .x = 100, .y = 80,
     .caption = {"Bank", "Util2 Bus", "Key1", "Key2", "Key3", "Key4"}, .width = {96, 80, 64, 64, 64, 64},
     .single = 1, .scroll_top = 80, .scroll_bottom = 277},
    swrgrid::kListEnd,
};

// Same text as kLamp; lamp() appends a bus name to it and so reaches the paths of these buttons.
#define MEI_LOCAL "LOCAL@M/E Operation Inhibit@"
// Ids 17 to 21 follow the order of InhibitBus. Creation disables them as a run of five from
// kFirstBusButton, so they must stay consecutive.
const ButtonDef bt_engsetup_panel_config_meoperationinhibit[] = {
    swrgrid::grid_at(17, 0, 1, "Util2 Bus", "M/E Operation Inhibit", BT_TOGGLE, MEI_LOCAL "Util2 Bus#*"),
    swrgrid::grid_at(18, 1, 1, "Key1", "M/E Operation Inhibit", BT_TOGGLE, MEI_LOCAL "Key1#*"),
    swrgrid::grid_at(19, 2, 1, "Key2", "M/E Operation Inhibit", BT_TOGGLE, MEI_LOCAL "Key2#*"),
    swrgrid::grid_at(20, 3, 1, "Key3", "M/E Operation Inhibit", BT_TOGGLE, MEI_LOCAL "Key3#*"),
    swrgrid::grid_at(21, 4, 1, "Key4", "M/E Operation Inhibit", BT_TOGGLE, MEI_LOCAL "Key4#*"),
    swrgrid::kButtonEnd,
};

// The jump targets are the page numbers of PageRow_PnlMeOperationInhibit and
// PageRow_PnlJsTbInhibit.
const ButtonDef bt_engsetup_panel_config_operationinhibit[] = {
    swrgrid::grid(17, "M/E\nOperation\nInhibit", nullptr, BT_JMP, "#73210018"),
    swrgrid::grid(18, "Joystick/\nTrackball\nModule", nullptr, BT_JMP, "#73210027"),
    swrgrid::kButtonEnd,
};
