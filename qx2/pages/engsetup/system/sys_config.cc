// System Config (7312.0) with its Panel Assign (7312.1) and Switcher
// Assign (7312.2) pages: the panels and switchers of the system, edited on
// the model of sys_config_model and sent by Execute, after which the
// system restarts and the menu reads its state again.
#include "qx2/pages/engsetup/system/sys_config_pages.h"

#include "common/panel_env.h"
#include "qx2/draw/window.h"
#include "qx2/objects/bt_variants.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <initializer_list>
#include <cstdlib>
#include <cstring>
#include <iterator>

using swrgrid::grid;

// SC is the path in reads, puts and notifications; LSC is the same path for the page's own
// buttons. is_local() tells the two apart by the prefix, so LOCAL@ must stay in front.
#define SC "Engineering Setup@System@System Config"
#define LSC "LOCAL@" SC

namespace {

// The two lists of the three pages: panels (1) and switchers (2).
constexpr ListDef kPnlList = {.id = 1, .columns = 6, .rows = 4, .x = 100, .y = 76,
                              .caption = {"Panel", "1st Sw'er", "2nd Sw'er", "Master Panel", "Operation Mode",
                                          "S-Bus Remote"},
                              .width = {50, 70, 70, 145, 115, 100}, .single = 1, .scroll_top = 76,
                              .scroll_bottom = 187};
// The data port sits in the last column, 3 here and 5 in the four-VQE list. sysconf_list_init()
// counts columns in the same order, so captions and fill must change together.
constexpr ListDef kSwrList = {.id = 2, .columns = 4, .rows = 2, .x = 100, .y = 188,
                              .caption = {"Switcher", "1st VQE", "2nd VQE", "FM Data Port"},
                              .width = {90, 90, 100, 270}, .single = 1, .scroll_top = 188, .scroll_bottom = 255};
// The widths add up to 550 as in the two lists above (5 * 90 + 100), so the extra columns take
// their room from the data port.
constexpr ListDef kSwrList4 = {.id = 2, .columns = 6, .rows = 2, .x = 100, .y = 188,
                               .caption = {"Switcher", "1st VQE", "2nd VQE", "3rd VQE", "4th VQE", "FM Data Port"},
                               .width = {90, 90, 90, 90, 90, 100}, .single = 1, .scroll_top = 188,
                               .scroll_bottom = 255};

} // namespace

// One pair per page, without and with four VQEs; build() chooses from them by page and
// SysConf6444X.
const ListDef ls_engsetup_system_sysconf[] = {kPnlList, kSwrList, swrgrid::kListEnd};
const ListDef ls_engsetup_system_sysconf_4vqe[] = {kPnlList, kSwrList4, swrgrid::kListEnd};
const ListDef ls_engsetup_system_sysconf_pnlassign[] = {kPnlList, kSwrList, swrgrid::kListEnd};
const ListDef ls_engsetup_system_sysconf_pnlassign_4vqe[] = {kPnlList, kSwrList4, swrgrid::kListEnd};
const ListDef ls_engsetup_system_sysconf_swrassign[] = {kPnlList, kSwrList, swrgrid::kListEnd};
const ListDef ls_engsetup_system_sysconf_swrassign_4vqe[] = {kPnlList, kSwrList4, swrgrid::kListEnd};

// The toggles and the two execute buttons carry * because their presses take no value; the
// Operation Mode buttons hand the text after the # to the model. The commands must match
// kMainActions exactly.
const ButtonDef bt_engsetup_system_sysconf[] = {
    grid(33, "Single\nProc", "Operation Mode", BT_SELECTOR, LSC "@System Operation Mode#Single Proc"),
    grid(34, "Dual\nProc", "Operation Mode", BT_SELECTOR, LSC "@System Operation Mode#Dual Proc"),
    grid(35, "Single\nSimul", "Operation Mode", BT_SELECTOR, LSC "@System Operation Mode#Single Simul"),
    grid(36, "Dual\nSimul", "Operation Mode", BT_SELECTOR, LSC "@System Operation Mode#Dual Simul"),
    grid(37, "System1", "@Setup Target", BT_TOGGLE, LSC "@Setup Target@System1#*"),
    grid(38, "System2", "@Setup Target", BT_TOGGLE, LSC "@Setup Target@System2#*"),
    grid(49, "Panel\nAssign", nullptr, BT_JMP, "#73120001"),
    grid(50, "Switcher\nAssign", nullptr, BT_JMP, "#73120002"),
    grid(53, "Clear", nullptr, BT_EXECUTE, LSC "@Clear#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, LSC "@Execute#*"),
    swrgrid::kButtonEnd,
};

namespace {

// The button comes in by value, so the grid() result is copied and changed at compile time. A null
// argument keeps the callback that grid() set, as for Mode1 and Mode2, which replace only the
// drawing.
constexpr ButtonDef with(ButtonDef b, BtSelFn sel, BtDrwFn drw)
{
    if (sel)
        b.select_cb = sel;
    if (drw)
        b.draw_cb = drw;
    return b;
}

} // namespace

#define PA LSC "@Panel Assign"
// 33 and 34 set the first switcher, 49 and 50 the second. 51 and 52 depend on the row's master
// roles and are switched by sysconf_pnl_buttons().
const ButtonDef bt_engsetup_system_sysconf_pnlassign[] = {
    grid(33, "SWR1", "1st Switcher", BT_SELECTOR, PA "@1st Switcher#SWR1"),
    grid(34, "SWR2", "1st Switcher", BT_SELECTOR, PA "@1st Switcher#SWR2"),
    grid(35, "Network\nMaster", nullptr, BT_TOGGLE, PA "@Network Master#*"),
    grid(36, "Tally\nMaster", nullptr, BT_TOGGLE, PA "@Tally Master#*"),
    with(grid(37, "GPI\nMaster", nullptr, BT_TOGGLE, PA "@GPI Master#*"), bt_sel_normal_nextver,
         bt_drw_normal_nextver),
    grid(49, "SWR1", "2nd Switcher", BT_SELECTOR, PA "@2nd Switcher#SWR1"),
    grid(50, "SWR2", "2nd Switcher", BT_SELECTOR, PA "@2nd Switcher#SWR2"),
    with(grid(51, "Mode1", "S-Bus Remote Sw'er Status", BT_SELECTOR, PA "@SBusRemote#Mode1"), nullptr,
         bt_drw_sbus_remote),
    with(grid(52, "Mode2", "S-Bus Remote Sw'er Status", BT_SELECTOR, PA "@SBusRemote#Mode2"), nullptr,
         bt_drw_sbus_remote),
    swrgrid::kButtonEnd,
};

#define SA LSC "@Switcher Assign"
// Ids 33 to 36 choose the first VQE and 49 to 52 the second, VQE1 to VQE4 in order. The enable
// rule at the end of sysconf_swr_buttons() relies on this order.
const ButtonDef bt_engsetup_system_sysconf_swrassign[] = {
    grid(33, "VQE1", "1st VQE", BT_SELECTOR_RELEASE, SA "@1st VQE#VQE1"),
    grid(34, "VQE2", "1st VQE", BT_SELECTOR_RELEASE, SA "@1st VQE#VQE2"),
    grid(35, "VQE3", "1st VQE", BT_SELECTOR_RELEASE, SA "@1st VQE#VQE3"),
    grid(36, "VQE4", "1st VQE", BT_SELECTOR_RELEASE, SA "@1st VQE#VQE4"),
    grid(49, "VQE1", "2nd VQE", BT_SELECTOR_RELEASE, SA "@2nd VQE#VQE1"),
    grid(50, "VQE2", "2nd VQE", BT_SELECTOR_RELEASE, SA "@2nd VQE#VQE2"),
    grid(51, "VQE3", "2nd VQE", BT_SELECTOR_RELEASE, SA "@2nd VQE#VQE3"),
    grid(52, "VQE4", "2nd VQE", BT_SELECTOR_RELEASE, SA "@2nd VQE#VQE4"),
    grid(53, "FM Data\nPort Enbl", nullptr, BT_TOGGLE, SA "@FM Data Port Enable#*"),
    swrgrid::kButtonEnd,
};
// VQE n has id 32 + n, which swr_vqe_toggle() uses to read the lamp. The captions of 35 and 36 are
// those of SWR1; sysconf_swr_buttons() replaces them to suit the selected switcher.
const ButtonDef bt_engsetup_system_sysconf_swrassign_4vqe[] = {
    grid(33, "VQE1\n(1st VQE)", "VQE", BT_TOGGLE, SA "@VQE1#*"),
    grid(34, "VQE2\n(2nd VQE)", "VQE", BT_TOGGLE, SA "@VQE2#*"),
    grid(35, "VQE3\n(3rd VQE)", "VQE", BT_TOGGLE, SA "@VQE3#*"),
    grid(36, "VQE4\n(4th VQE)", "VQE", BT_TOGGLE, SA "@VQE4#*"),
    grid(53, "FM Data\nPort Enbl", nullptr, BT_TOGGLE, SA "@FM Data Port Enable#*"),
    swrgrid::kButtonEnd,
};

const KnobDef nb_engsetup_system_sysconf_swrassign[] = {
    {1, "Switcher", 16, 1, 1, "Panel@Common@Knob0", 10},
    swrgrid::kKnobEnd,
};

namespace {

// Indexes the rows of kTables in build(), so the order must match there.
enum Page { MAIN, PNLASSIGN, SWRASSIGN };

// The static buffer is overwritten by the next call, so use the result at once. A SYS_MyPnl of 2
// gives PNL2.
const char *my_name()
{
    static char name[16];
    std::snprintf(name, sizeof name, "PNL%d", SYS_MyPnl);
    return name;
}

bool locked(uint32_t id) { return IsSetupLock(id) != 0; }

// Both lists from the model, with the marks.
void sysconf_list_init()
{
    for (int r = 0; r < SysConfPnlMax; r++) {
        SysConfPnlRow &p = SysConfPnl[r];
        const char *cells[6] = {p.name, p.swr1, p.swr2, p.master, p.mode, p.remote};
        for (int c = 0; c < 6; c++) {
            LS_SetData(1, c, r, cells[c]);
            LS_SetStatus(1, c, r, SysConfPnlStat[r][c]);
        }
    }
    LS_SetNData(1, SysConfPnlMax);
    // The number of rows shown comes from the model's function and not from SysConfSwrMax, so the
    // selection checks on the Switcher Assign page use the same function.
    const int rows = sysconf_swr_rows();
    for (int r = 0; r < rows; r++) {
        SysConfSwrRow &s = SysConfSwr[r];
        // c runs over the columns actually present, so the data port lands in column 3 or 5
        // without a separate case.
        int c = 0;
        LS_SetData(2, c++, r, s.name);
        for (int k = 0; k < (SysConf6444X ? 4 : 2); k++) {
            LS_SetData(2, c, r, s.vqe[k]);
            LS_SetStatus(2, c++, r, SysConfSwrStat[r][1 + k]);
        }
        LS_SetData(2, c, r, s.dataport);
        // The status index of the data port is 5 in both layouts, because indexes 1 to 4 belong to
        // the four VQE fields even when two are shown.
        LS_SetStatus(2, c, r, SysConfSwrStat[r][5]);
    }
    LS_SetNData(2, rows);
    LS_RedrawData(1);
    LS_RedrawData(2);
}

// fmt must hold exactly one %s, which takes the value. The Operation Mode format with the value
// Dual Proc gives a line ending in #Dual Proc, the same text as the button's own command.
void lamp(const char *fmt, const char *value, bool undecided)
{
    char line[256];
    std::snprintf(line, sizeof line, fmt, value);
    BT_UndecidedRequest(line, undecided ? 1 : 0);
}

bool differs(const char *a, const char *b) { return std::strcmp(a, b) != 0; }

// Needs SysConf6444X to be set already, as the two data port items are read only in the layout
// without four VQEs. The answers arrive as notifications and are sorted by sysconf_notify().
void read_items(bool main_page)
{
    Net_SendCommand("read " SC "@Panel Assign");
    Net_SendCommand("read " SC "@Switcher Assign");
    Net_SendCommandFormat("read " SC "@System Operation Mode@%s", my_name());
    if (main_page)
        Net_SendCommand("read " SC "@Setup Target");
    Net_SendCommand("read " SC "@S-Bus Remote");
    if (!SysConf6444X) {
        Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR1");
        Net_SendCommand("read Info@System Setup Data@FM Data Port Disable@SWR2");
    }
}

// Keeps the row of an earlier visit while it still exists. Otherwise row 0 is taken, or -1 when
// there are no panels, and then no line is set.
void keep_pnl_selection()
{
    if (SysConfPnlSelect < 0 || SysConfPnlSelect >= SysConfPnlMax)
        SysConfPnlSelect = SysConfPnlMax > 0 ? 0 : -1;
    if (SysConfPnlSelect >= 0)
        LS_SetNowLine(1, SysConfPnlSelect);
}

// Can only switch buttons off; enabling is left to the button functions of the pages.
void disable(std::initializer_list<int> ids)
{
    for (int id : ids)
        BT_SetDisable(id, 1);
}

// Layout chosen, lists made and filled, items read.
void build(Page page)
{
    // Comes first because the table choice, read_items() and the column count of the lists all use
    // it. layout_changed() later compares the system with this stored value.
    SysConf6444X = sysconf_is_6444x();
    static const ListDef *const kTables[3][2] = {
        {ls_engsetup_system_sysconf, ls_engsetup_system_sysconf_4vqe},
        {ls_engsetup_system_sysconf_pnlassign, ls_engsetup_system_sysconf_pnlassign_4vqe},
        {ls_engsetup_system_sysconf_swrassign, ls_engsetup_system_sysconf_swrassign_4vqe},
    };
    LS_Create(kTables[page][SysConf6444X], 0);
    read_items(page == MAIN);
    // Both diffs come before the lists are filled, since sysconf_list_init() copies their status
    // arrays.
    sysconf_pnl_diff();
    sysconf_swr_diff();
    sysconf_list_init();
}

// ------------------------------------------------------------ main page

void sysconf_setuptarget_tly(const char *value)
{
    // The value is a bit mask: 1 is System1 and 2 is System2. "3" turns both on and "2" only
    // System2; text that is no number gives 0 and turns both off.
    SYS_SetupTarget = std::atoi(value);
    // The system reports one number but the page has two toggles, so a true or false line is made
    // for each of them.
    SendDummyTally((SYS_SetupTarget & 1) ? LSC "@Setup Target@System1#true" : LSC "@Setup Target@System1#false");
    SendDummyTally((SYS_SetupTarget & 2) ? LSC "@Setup Target@System2#true" : LSC "@Setup Target@System2#false");
}

void sysconf_buttons()
{
    // With four VQEs both target buttons are cut off when the page is created, so there is nothing
    // to switch.
    if (!SysConf6444X) {
        // A choice of target needs dual processing without dual link. On a locked page the result
        // is not applied, so the buttons stay disabled.
        const int on = SYS_DualProc && !isDualProc_DualLink();
        if (!locked(0x73120000)) {
            BT_SetDisable(37, !on);
            BT_SetDisable(38, !on);
        }
    }
    if (SysConfPnlSelect >= 0 && SysConfPnlSelect < SysConfPnlMax) {
        const SysConfPnlRow &e = SysConfPnl[SysConfPnlSelect], &t = SysConfPnl_tly[SysConfPnlSelect];
        lamp(LSC "@System Operation Mode#%s", e.mode, differs(e.mode, t.mode));
    }
}

void sysconf_setuptarget_sel(int n)
{
    // The last remaining target cannot be switched off: with SYS_SetupTarget 1, a press on System1
    // would give 0 and is ignored.
    if (SYS_SetupTarget == n)
        return;
    // The exclusive or flips one bit: 1 with a press on System2 sends 3, and 3 with a press on
    // System1 sends 2. The variable is not changed here; it follows when the system reports the
    // new value.
    Net_SendCommandFormat("put " SC "@Setup Target#%d", SYS_SetupTarget ^ n);
}

// Runs as the OK callback of the confirmation and does not return until the whole sequence is
// over. That is why the loops refresh the screen, send the queue and receive messages themselves.
// The order is config, wait for the restart, initial reads, modes, final reads.
void sysconf_execute_core(intptr_t)
{
    sysconf_execute_send_config();
    // The old value is kept and put back at the end, so a setting that was already 1 stays 1.
    const int popup = GL_InitialReadPopupDisable;
    GL_InitialReadPopupDisable = 1;
    const int pane = PaneProgress_Create("System Config", "Configuring now...", 0);
    // 550 rounds at a nominal 98 ms make about 54 seconds before panel_scaled_ms() applies its
    // scaling.
    const Uint32 step = static_cast<Uint32>(panel_scaled_ms(98));
    for (int i = 1; i <= 550; i++) {
        RefreshScreen();
        Net_SendCommandQueue();
        // The first 199 rounds only send and wait. Round 200 starts the initial commands, rounds
        // 201 to 399 take in messages, round 400 starts the second set and the remaining rounds
        // receive again. Changing the loop length or these numbers shifts how long the restart is
        // given.
        if (i == 200)
            InitialCommand0();
        else if (i == 400)
            InitialCommand1();
        else if (i > 200)
            ReceiveCommand_Management();
        SDL_Delay(step);
        // Dividing by 5.5 turns 550 rounds into percent: round 275 shows 50 and the last one 100.
        PaneProgress_SetProg(pane, static_cast<int>(i / 5.5), "");
    }
    InitialCommand2();
    // The operation modes go out separately from the config, after the restart wait and the
    // initial commands.
    sysconf_execute_send_modes();
    const Uint32 pause = static_cast<Uint32>(panel_scaled_ms(9));
    // Another 100 short rounds let the queued modes go out and their answers come in before the
    // final reads.
    for (int i = 0; i < 100; i++) {
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        SDL_Delay(pause);
    }
    Pane_Quit(pane);
    GL_InitialReadPopupDisable = popup;
    sysconf_execute_send_reads();
}

// Only opens the question; sysconf_execute_core() does the work if the user agrees.
void sysconf_execute_sel()
{
    CreateWindow(5, "System Config", 1, sysconf_execute_question(), WinOkFn{sysconf_execute_core}, 0);
}

int pc_engsetup_system_sysconf_create(int on)
{
    if (!on)
        return 0;
    build(MAIN);
    keep_pnl_selection();
    sysconf_buttons();
    // One branch applies, so the order decides: the four-VQE system is tested first, then the
    // dual-link cases, then the switcher type. In the second branch, for example, Dual Proc (34)
    // is the one mode left enabled.
    if (SysConf6444X)
        disable({34});
    else if (isDualProc_DualLink())
        disable({33, 35, 36});
    else if (isSingleProc_DualLink() || SYS_3DMode == 1)
        disable({34, 35, 36});
    else if (SYS_TargetSwrType == 256)
        disable({34, 35});
    else
        disable({34});
    // The two values are remembered for the rebuild test of kMainPage. If they were not stored
    // again here, the test would stay true after one change and each later notification would
    // rebuild the page.
    SysConfSYS_RefPnlActiveLineOld = SYS_RefPnlActiveLine;
    SysConfSYS_TargetSwrTypeOld = SYS_TargetSwrType;
    // The jump buttons 49 and 50 are not in the list, so a lock here does not disable the way to
    // the two sub-pages.
    if (locked(0x73120000))
        disable({33, 34, 35, 36, 37, 38, 53, 54});
    // Both Simul modes and both setup targets are cut off in the four-VQE system, in addition to
    // any disabling above.
    if (SysConf6444X)
        for (int id : {35, 36, 37, 38})
            BT_SetCutoff(id, 1);
    return 0;
}

} // namespace

// The longer text appears when SysConf_FMDataPortChg is 1, so the question must be asked for at
// the moment of the press, while that flag reflects the pending edits.
const char *sysconf_execute_question()
{
    return SysConf_FMDataPortChg == 1
               ? "Please confirm no other client(PNL, System\nManager) is connecting to FM Data Port.\n"
                 "Multiple access will cause a serious problem\non Frame Memory transfer.\n\n"
                 "This operation will cause the system to\nreboot.\n\nContinue?"
               : "This operation will cause the system to\nreboot.\n\nContinue?";
}

// The notification handlers the three pages share. Returns which one ran:
// 0 none, 1 Panel Assign, 2 Switcher Assign, 3 System Operation Mode,
// 4 Setup Target, 5 S-Bus Remote, 6 FM data port.
int sysconf_notify(const char *path, const char *value, int main_page)
{
    // The prefix ends in @, so what follows it is the panel's name: a path ending in @PNL2 passes
    // PNL2 to the model.
    static const char kMode[] = SC "@System Operation Mode@";
    if (!path || !value)
        return 0;
    if (!std::strcmp(path, SC "@Panel Assign")) {
        sysconf_pnllist(value);
        return 1;
    }
    if (!std::strcmp(path, SC "@Switcher Assign")) {
        sysconf_swrlist(value);
        return 2;
    }
    if (!std::strncmp(path, kMode, sizeof kMode - 1)) {
        sysconf_sysopemode_tly(path + sizeof kMode - 1, value);
        return 3;
    }
    // On the sub-pages this item falls through the remaining tests and returns 0, so
    // SYS_SetupTarget is not updated from there.
    if (main_page && !std::strcmp(path, SC "@Setup Target")) {
        sysconf_setuptarget_tly(value);
        return 4;
    }
    // Compares the beginning only, so a path with further parts after S-Bus Remote is accepted
    // too.
    if (!std::strncmp(path, SC "@S-Bus Remote", sizeof(SC "@S-Bus Remote") - 1)) {
        sysconf_remote_tly(value);
        return 5;
    }
    // Matched anywhere in the path, which is passed on whole because its end names the switcher,
    // as in the SWR1 and SWR2 items of read_items().
    if (std::strstr(path, "Info@System Setup Data@FM Data Port Disable@")) {
        sysconf_fmdataport_tly(path, value);
        return 6;
    }
    return 0;
}

namespace {

bool is_local(const char *path) { return std::strncmp(path, "LOCAL@", 6) == 0; }

// A notification line handed to the model and the lists shown again;
// which handler ran (sysconf_notify), 0 for none.
int notified(intptr_t ax, intptr_t bx, int main_page)
{
    // The page's own LOCAL@ lines are left out, so they are not taken for reports from the system.
    if (!ax || !bx || is_local(MsgText(ax)))
        return 0;
    const int k = sysconf_notify(MsgText(ax), MsgText(bx), main_page);
    // The lists are refilled only when a handler ran; unrelated notifications cost no redraw.
    if (k)
        sysconf_list_init();
    return k;
}

// A button of one of the three pages: its command and what a press does
// with the button's value.
struct BtnAction {
    // Compared as a whole with the command, so it is written without the # and the value.
    const char *cmd;
    void (*press)(const char *value);
};

// What the three pages do with the messages they share.
struct SysConfPage {
    int main_page; // Setup Target is the main page's
    const BtnAction *actions;
    size_t nactions;
    uint32_t area[2]; // page opened by a touch in the area of list 1, 2 (0 none)
    // Called after each command message, also with 0 when no handler ran, so the callbacks must
    // test the number. May be null.
    void (*notified)(int handler);
    void (*listsel)(intptr_t list, intptr_t row);
    // Null on pages without a knob; page_proc() tests for that.
    void (*knob)(intptr_t value);
    // Called without a null test, as is listsel, so every page has to supply both.
    bool (*layout_changed)(); // the page is built again after a notification
};

int page_proc(const SysConfPage &page, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND: {
        const int k = notified(ax, bx, page.main_page);
        if (page.notified)
            page.notified(k);
        // Asked even if no handler ran, because the system values it compares can change with
        // items this page does not handle. Requesting the current page again makes its create
        // function choose the layout and the disabled buttons anew.
        if (ax && !is_local(MsgText(ax)) && page.layout_changed())
            GL_CreatePage = GL_NowPage;
        break;
    }
    case LMSG_LISTSEL:
        page.listsel(ax, bx);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && page.knob)
            page.knob(bx);
        break;
    case LMSG_LISTAREASEL:
        // Lists count from 1 and area from 0. On Panel Assign a touch in list 2 opens 0x73120002,
        // while list 1 has 0 there and the page stays.
        if ((ax == 1 || ax == 2) && page.area[ax - 1])
            GL_CreatePage = page.area[ax - 1];
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *cmd = MsgText(ax);
        const char *value = bx ? MsgText(bx) : "";
        // The first equal command wins and ends the search; a command that is not in the table is
        // ignored.
        for (size_t i = 0; i < page.nactions; i++)
            if (!std::strcmp(cmd, page.actions[i].cmd)) {
                page.actions[i].press(value);
                break;
            }
        break;
    }
    default: break;
    }
    return 0;
}

// True once the system's answer differs from the one build() used for the lists on screen.
bool layout_changed() { return sysconf_is_6444x() != SysConf6444X; }

// After an edit: the lists and the page's buttons again.
void refresh(void (*buttons)())
{
    // Lists first, then buttons; the caller must have finished its change to the model.
    sysconf_list_init();
    buttons();
}

// A button whose value goes to a model edit, after which the lists and
// the page's buttons are shown again.
template <int (*Sel)(const char *), void (*Buttons)()> void edit(const char *value)
{
    // The model's result is dropped and the display refreshed either way. A button that has to
    // react to the result needs its own function, as Tally Master does.
    Sel(value);
    refresh(Buttons);
}

// This and the next three give the model's functions the parameter type that edit<> expects; the
// button's value is dropped.
int clear(const char *) { return sysconf_clear_sel(); }
int network_master(const char *) { return sysconf_pnl_master_sel("Network"); }
int gpi_master(const char *) { return sysconf_pnl_master_sel("GPI"); }
int fmdataport(const char *) { return sysconf_swr_fmdataport_sel(); }

// A touch on a known panel row of list 1 selects it.
bool select_pnl(intptr_t list, intptr_t row)
{
    // False means the touch was in the other list or outside the rows; the selection is then
    // unchanged and the callers leave the buttons alone.
    if (list != 1 || row < 0 || row >= SysConfPnlMax)
        return false;
    SysConfPnlSelect = static_cast<int>(row);
    return true;
}

void sysconf_listsel(intptr_t list, intptr_t row)
{
    if (select_pnl(list, row))
        sysconf_buttons();
}

// Lambdas without captures turn into plain function pointers, so the table can be constexpr. Setup
// Target passes the bit of its system, 1 or 2, and does not go through edit<> because it changes
// no model row.
constexpr BtnAction kMainActions[] = {
    {LSC "@System Operation Mode", edit<sysconf_sysopemode_sel, sysconf_buttons>},
    {LSC "@Setup Target@System1", [](const char *) { sysconf_setuptarget_sel(1); }},
    {LSC "@Setup Target@System2", [](const char *) { sysconf_setuptarget_sel(2); }},
    {LSC "@Clear", edit<clear, sysconf_buttons>},
    {LSC "@Execute", [](const char *) { sysconf_execute_sel(); }},
};

// The values are given by position and must follow the order of the members of SysConfPage.
constexpr SysConfPage kMainPage = {
    1,
    kMainActions,
    std::size(kMainActions),
    {0x73120001, 0x73120002},
    [](int k) {
        // Of the handlers, only the operation mode (3) affects the lamp on this page.
        if (k == 3)
            sysconf_buttons();
    },
    sysconf_listsel,
    nullptr,
    [] {
        // Compares with the values stored when the page was created. The switcher type decides
        // which mode buttons are disabled, so a change of it needs a full rebuild and not just a
        // refresh.
        return SYS_RefPnlActiveLine != SysConfSYS_RefPnlActiveLineOld ||
               SYS_TargetSwrType != SysConfSYS_TargetSwrTypeOld || layout_changed();
    },
};

int pc_engsetup_system_sysconf_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return page_proc(kMainPage, msg, ax, bx);
}

// ------------------------------------------------------- Panel Assign

void sysconf_pnl_buttons()
{
    if (SysConfPnlSelect < 0 || SysConfPnlSelect >= SysConfPnlMax)
        return;
    const SysConfPnlRow &e = SysConfPnl[SysConfPnlSelect], &t = SysConfPnl_tly[SysConfPnlSelect];
    lamp(PA "@1st Switcher#%s", e.swr1, differs(e.swr1, t.swr1));
    lamp(PA "@2nd Switcher#%s", e.swr2, differs(e.swr2, t.swr2));
    // The roles share one text cell, so they also share one flag: a change to GPI marks the
    // Network and Tally lamps as undecided too.
    const bool master_differs = differs(e.master, t.master);
    static const char *const kRoles[3][2] = {
        {"Network", PA "@Network Master#%s"}, {"Tally", PA "@Tally Master#%s"}, {"GPI", PA "@GPI Master#%s"}};
    for (const auto &role : kRoles)
        lamp(role[1], Bool(std::strstr(e.master, role[0]) != nullptr), master_differs);
    // The S-Bus modes can be chosen only while the edited row is Tally Master, so this must run
    // again after each change of master. On a locked page the buttons keep the disabled state set
    // at creation.
    if (!locked(0x73120001)) {
        const int tally = std::strstr(e.master, "Tally") != nullptr;
        BT_SetDisable(51, !tally);
        BT_SetDisable(52, !tally);
    }
}

// Separate from the other buttons so that an S-Bus notification or edit refreshes just this lamp.
void sysconf_pnl_remote_buttons()
{
    if (SysConfPnlSelect < 0 || SysConfPnlSelect >= SysConfPnlMax)
        return;
    const SysConfPnlRow &e = SysConfPnl[SysConfPnlSelect], &t = SysConfPnl_tly[SysConfPnlSelect];
    lamp(PA "@SBusRemote#%s", e.remote, differs(e.remote, t.remote));
}

int pc_engsetup_system_sysconf_pnlassign_create(int on)
{
    if (!on)
        return 0;
    build(PNLASSIGN);
    keep_pnl_selection();
    sysconf_pnl_buttons();
    sysconf_pnl_remote_buttons();
    SYS_ConfigChange = 1;
    // With four VQEs the second switcher cannot be chosen, and in 1080P 3G the first cannot either
    // when this panel's entry is 1. SYS_MyPnl is checked against 0 to 255 before it is used as an
    // index.
    if (SysConf6444X) {
        if (is1080P_3G() && SYS_MyPnl >= 0 && SYS_MyPnl < 256 && SYS_PnlAssign[SYS_MyPnl][0] == 1)
            disable({33, 34});
        disable({49, 50});
    } else if (isDualProc_DualLink()) {
        disable({33, 34, 49, 50});
    }
    // Comes last, after sysconf_pnl_buttons(), which leaves 51 and 52 alone on a locked page, so
    // they have to be disabled here.
    if (locked(0x73120001))
        disable({33, 34, 35, 36, 37, 49, 50, 51, 52});
    return 0;
}

void sysconf_pnl_listsel(intptr_t list, intptr_t row)
{
    // Both functions are needed because the new row brings its own switchers, masters and remote
    // mode.
    if (select_pnl(list, row)) {
        sysconf_pnl_buttons();
        sysconf_pnl_remote_buttons();
    }
}

constexpr BtnAction kPnlActions[] = {
    {PA "@1st Switcher", edit<sysconf_pnl_swr1_sel, sysconf_pnl_buttons>},
    {PA "@2nd Switcher", edit<sysconf_pnl_swr2_sel, sysconf_pnl_buttons>},
    {PA "@Network Master", edit<network_master, sysconf_pnl_buttons>},
    {PA "@Tally Master",
     [](const char *) {
         // A result of 1 means the model refused the change, and the message says why. The refresh
         // follows in both cases, so the lamp shows what the model really holds.
         if (sysconf_pnl_master_sel("Tally") == 1)
             PaneMessage_Create("Refused", 2, "PNL4 cannot be set to Tally Master.");
         refresh(sysconf_pnl_buttons);
     }},
    {PA "@GPI Master", edit<gpi_master, sysconf_pnl_buttons>},
    {PA "@SBusRemote", edit<sysconf_pnl_remote_sel, sysconf_pnl_remote_buttons>},
};

constexpr SysConfPage kPnlPage = {
    0,
    kPnlActions,
    std::size(kPnlActions),
    {0, 0x73120002},
    [](int k) {
        // Panel Assign (1) renews the switcher and master lamps and S-Bus Remote (5) the mode
        // lamp; other handlers have refilled the lists already.
        if (k == 1)
            sysconf_pnl_buttons();
        if (k == 5)
            sysconf_pnl_remote_buttons();
    },
    sysconf_pnl_listsel,
    nullptr,
    layout_changed,
};

int pc_engsetup_system_sysconf_pnlassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return page_proc(kPnlPage, msg, ax, bx);
}

// ----------------------------------------------------- Switcher Assign

int swr_model(const char *name)
{
    // The search stops at 8 entries even if SYS_SwrMax is larger. A name that is not found gives
    // 0, which matches neither model tested by the caller.
    for (int i = 0; i < SYS_SwrMax && i < 8; i++)
        if (!std::strcmp(DEV_Swr[i].name, name))
            return DEV_Swr[i].model;
    return 0;
}

// Besides showing lamps this can write to the model: for two switcher models it replaces the data
// port text of the selected row and refills the lists.
void sysconf_swr_buttons()
{
    const int rows = sysconf_swr_rows();
    if (SysConfSwrSelect < 0 || SysConfSwrSelect >= rows)
        return;
    SysConfSwrRow &e = SysConfSwr[SysConfSwrSelect];
    const SysConfSwrRow *t = nullptr;
    // The reported row is looked up by name and not by position, so the edited and reported tables
    // need not be in the same order. If none is found, t stays null and every cell counts as
    // different.
    for (int r = 0; r < SysConfSwrMax; r++)
        if (!std::strcmp(SysConfSwr_tly[r].name, e.name))
            t = &SysConfSwr_tly[r];
    auto cell_differs = [&](int k) { return !t || differs(e.vqe[k], t->vqe[k]); };
    const bool lock = locked(0x73120002);
    if (SysConf6444X) {
        const bool swr1 = !std::strcmp(e.name, "SWR1");
        // VQE3 and VQE4 are the third and fourth of SWR1 but the first and second of the other
        // switcher, so the captions follow the selected row.
        BT_SetCaption(35, swr1 ? "VQE3\n(3rd VQE)" : "VQE3\n(1st VQE)");
        BT_SetCaption(36, swr1 ? "VQE4\n(4th VQE)" : "VQE4\n(2nd VQE)");
        char line[128];
        for (int n = 1; n <= 4; n++) {
            // Formatted twice: %%s leaves a %s in the line for lamp() to fill. For n = 3 the line
            // ends in @VQE3#%s.
            std::snprintf(line, sizeof line, SA "@VQE%d#%%s", n);
            char want[16];
            std::snprintf(want, sizeof want, "VQE%d", n);
            // SWR1 keeps VQE n in vqe[n - 1]. Any other switcher can have only VQE3 and VQE4, kept
            // in vqe[0] and vqe[1], so n = 4 looks at vqe[1], and VQE1 and VQE2 are shown off.
            if (swr1)
                lamp(line, Bool(!std::strcmp(e.vqe[n - 1], want)), cell_differs(n - 1));
            else if (n <= 2)
                lamp(line, "false", false);
            else
                lamp(line, Bool(!std::strcmp(e.vqe[n - 3], want)), cell_differs(n - 3));
        }
        BT_SetDisable(53, 1);
        // The two VQEs that a switcher other than SWR1 cannot have (33 and 34) are disabled for
        // it; a lock disables all four.
        for (int id : {33, 34, 35, 36})
            BT_SetDisable(id, lock || (!swr1 && id < 35));
        return;
    }
    lamp(SA "@1st VQE#%s", e.vqe[0], cell_differs(0));
    lamp(SA "@2nd VQE#%s", e.vqe[1], cell_differs(1));
    const int model = swr_model(e.name);
    const bool x = model == 512 || model == 1024;
    // For these models the data port is not edited here: the text follows the report and button 53
    // is disabled at the end.
    if (x) {
        std::snprintf(e.dataport, sizeof e.dataport, "%s", t ? t->dataport : "");
        if (!t) {
            const int n = GetSwrID_by_Name(e.name);
            // Without a reported row the text comes from the flags: any of the low seven bits set
            // picks entry 1, otherwise entry 0. The range test on n stands before the array
            // access, so an id other than 1 or 2 also gives entry 0.
            std::snprintf(e.dataport, sizeof e.dataport, "%s",
                          SysConfFmDataPortStr[n >= 1 && n <= 2 && (GL_FMDataPortDisable[n - 1] & 0x7F) != 0]);
        }
        // The cell was just rewritten, so its mark and both lists have to be brought up to date.
        sysconf_swr_diff();
        sysconf_list_init();
    }
    lamp(SA "@FM Data Port Enable#%s", Bool(!std::strcmp(e.dataport, "Enable")),
         !t || differs(e.dataport, t->dataport));
    // Comes after the lamps, so a locked page still shows its values.
    if (lock) {
        disable({33, 34, 35, 36, 49, 50, 51, 52, 53});
        return;
    }
    const bool dual = isDualProc_DualLink();
    const bool is1 = !std::strcmp(e.name, "SWR1"), is2 = !std::strcmp(e.name, "SWR2");
    // Dual link allows no choice. SWR1 may take only VQE1 as first (33) and VQE2 as second (50),
    // SWR2 only VQE3 (35) and VQE4 (52). A switcher with another name has all eight enabled.
    for (int id : {33, 34, 35, 36, 49, 50, 51, 52}) {
        bool on = true;
        if (dual)
            on = false;
        else if (is1)
            on = id == 33 || id == 50;
        else if (is2)
            on = id == 35 || id == 52;
        BT_SetDisable(id, !on);
    }
    BT_SetDisable(53, x);
}

void swr_select(int row)
{
    // A row that does not exist falls back to the current one, and the line and knob are then set
    // again. With two rows, knob value 3 asks for row 2 and is turned back to the selected row.
    if (sysconf_swr_locked_to_first())
        row = 0;
    else if (row < 0 || row >= sysconf_swr_rows())
        row = SysConfSwrSelect;
    SysConfSwrSelect = row;
    if (row >= 0) {
        LS_SetNowLine(2, row);
        NB_SetVar(1, row + 1);
    }
    sysconf_swr_buttons();
}

int pc_engsetup_system_sysconf_swrassign_create(int on)
{
    if (!on)
        return 0;
    SysConf6444X = sysconf_is_6444x();
    // The two layouts have different buttons, so the table is chosen here and not fixed per page.
    // The layout value is needed for that before build() sets it again.
    BT_Create(SysConf6444X ? bt_engsetup_system_sysconf_swrassign_4vqe : bt_engsetup_system_sysconf_swrassign, 0);
    build(SWRASSIGN);
    const int rows = sysconf_swr_rows();
    if (SysConfSwrSelect < 0 || SysConfSwrSelect >= rows)
        SysConfSwrSelect = rows > 0 ? 0 : -1;
    // Overrides the remembered row when the model allows only the first switcher.
    if (sysconf_swr_locked_to_first())
        SysConfSwrSelect = 0;
    if (SysConfSwrSelect >= 0)
        LS_SetNowLine(2, SysConfSwrSelect);
    sysconf_swr_buttons();
    // The range starts at one row; the notified callback of kSwrPage widens it once a handled
    // notification has come in.
    NB_SetMinMax(1, 1, 1);
    NB_SetVar(1, SysConfSwrSelect + 1);
    SYS_ConfigChange = 1;
    return 0;
}

// Four-VQE layout: VQE n toggles by the lamp it shows.
template <int N> void swr_vqe_toggle(const char *)
{
    // The model gets the lamp's present state along with the number; for N = 3 that is button 35.
    sysconf_swr_vqe_sel(N, BT_GetOnOff(32 + N));
    refresh(sysconf_swr_buttons);
}

void sysconf_swr_listsel(intptr_t list, intptr_t row)
{
    // Touches in the panel list are ignored here. swr_select() checks the row itself, so none is
    // checked here.
    if (list == 2)
        swr_select(static_cast<int>(row));
}

// Knob values start at 1 and rows at 0.
void knob_engsetup_system_sysconf_swrassign_list_sel(intptr_t value) { swr_select(static_cast<int>(value) - 1); }

// Holds the commands of both layouts; the button table made at creation decides which of them can
// occur.
constexpr BtnAction kSwrActions[] = {
    {SA "@1st VQE", edit<sysconf_swr_vqe1_sel, sysconf_swr_buttons>},
    {SA "@2nd VQE", edit<sysconf_swr_vqe2_sel, sysconf_swr_buttons>},
    {SA "@FM Data Port Enable", edit<fmdataport, sysconf_swr_buttons>},
    {SA "@VQE1", swr_vqe_toggle<1>},
    {SA "@VQE2", swr_vqe_toggle<2>},
    {SA "@VQE3", swr_vqe_toggle<3>},
    {SA "@VQE4", swr_vqe_toggle<4>},
};

constexpr SysConfPage kSwrPage = {
    0,
    kSwrActions,
    std::size(kSwrActions),
    {0x73120001, 0},
    [](int k) {
        if (k == 2)
            sysconf_swr_buttons();
        // Any handled notification sets the knob range again, at least 1 to 1 when no switcher is
        // known.
        if (k)
            NB_SetMinMax(1, 1, SysConfSwrMax > 0 ? SysConfSwrMax : 1);
    },
    sysconf_swr_listsel,
    knob_engsetup_system_sysconf_swrassign_list_sel,
    layout_changed,
};

int pc_engsetup_system_sysconf_swrassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return page_proc(kSwrPage, msg, ax, bx);
}

} // namespace

const PageProcDef pc_engsetup_system_sysconf = {pc_engsetup_system_sysconf_proc, pc_engsetup_system_sysconf_create};
const PageProcDef pc_engsetup_system_sysconf_pnlassign = {pc_engsetup_system_sysconf_pnlassign_proc,
                                                          pc_engsetup_system_sysconf_pnlassign_create};
const PageProcDef pc_engsetup_system_sysconf_swrassign = {pc_engsetup_system_sysconf_swrassign_proc,
                                                          pc_engsetup_system_sysconf_swrassign_create};
