// Aspect (7313.1), Switcher Aspect (7313.2) and VQE Aspect (7313.3): the
// screen aspect of the switchers' M/E outputs and of the VQE channels. The
// three pages show the same three lists, each with its own list active;
// the sub-pages edit, the Aspect page clears and sends.
#include "qx2/pages/engsetup/system/sys_config_pages.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>

using swrgrid::grid;

// FMT is the path as the system reports it and as create() reads it; SWA and VQA put LOCAL@ in
// front for the button commands. String literals join at compile time, so SWA "@P/P#4:3" becomes
// one path with its value after the #. aspect_notify() compares against FMT and button() against
// SWA and VQA, so a change here moves both sides together.
#define FMT "Engineering Setup@System@Format"
#define SWA "LOCAL@" FMT "@Switcher Aspect"
#define VQA "LOCAL@" FMT "@VQE Aspect"

namespace {

// The caption order must agree with the column numbers show_lists() writes: name, two VQEs, then
// the aspect in column 3. The three lists start 69 apart (76, 145, 214) and share one scroll
// range.
constexpr ListDef list2(int inactive)
{
    return {.id = 2, .columns = 4, .rows = 2, .x = 100, .y = 76,
            .caption = {"Switcher", "1st VQE", "2nd VQE", "Screen Aspect"}, .width = {100, 100, 100, 250},
            .group = {3, 999}, .single = 1, .report_only = inactive, .scroll_top = 76, .scroll_bottom = 325};
}
// The two extra VQE columns push the aspect to column 5. The widths still add up to 550 (100 + 4 *
// 88 + 98), the same total as the other lists here.
constexpr ListDef list2_4vqe(int inactive)
{
    return {.id = 2, .columns = 6, .rows = 2, .x = 100, .y = 76,
            .caption = {"Switcher", "1st VQE", "2nd VQE", "3rd VQE", "4th VQE", "Screen Aspect"},
            .width = {100, 88, 88, 88, 88, 98}, .group = {5, 999}, .single = 1, .report_only = inactive,
            .scroll_top = 76, .scroll_bottom = 325};
}
// Columns 1 to 5 follow the order of kMeNames, because show_lists() puts me[k] into column k + 1.
constexpr ListDef list3(int inactive)
{
    return {.id = 3, .columns = 6, .rows = 2, .x = 100, .y = 145,
            .caption = {"Switcher", "M/E-1", "M/E-2", "M/E-3", "P/P", "User"}, .width = {100, 90, 90, 90, 90, 90},
            .group = {1, 999}, .single = 1, .report_only = inactive, .scroll_top = 76, .scroll_bottom = 325};
}
// Channel k of the model goes to column k + 1; column 0 holds the VQE's name.
constexpr ListDef list4(int inactive)
{
    return {.id = 4, .columns = 5, .rows = 4, .x = 100, .y = 214, .caption = {"VQE", "CH1", "CH2", "CH3", "CH4"},
            .width = {100, 110, 110, 110, 120}, .group = {1, 999}, .single = 1, .report_only = inactive,
            .scroll_top = 76, .scroll_bottom = 325};
}

} // namespace

// The list given 0 is the one its page works on, and it has to be the list that kList names for
// that page. The other two are report_only and serve as a way to the other pages.
const ListDef ls_engsetup_system_format_aline[] = {list2(0), list3(1), list4(1), swrgrid::kListEnd};
const ListDef ls_engsetup_system_format_switcher[] = {list2(1), list3(0), list4(1), swrgrid::kListEnd};
const ListDef ls_engsetup_system_format_vqe[] = {list2(1), list3(1), list4(0), swrgrid::kListEnd};
// Only list 2 differs in the four-VQE tables. create() picks between the two sets by SysConf6444X.
const ListDef ls_engsetup_system_format_aline_4vqe[] = {list2_4vqe(0), list3(1), list4(1), swrgrid::kListEnd};
const ListDef ls_engsetup_system_format_switcher_4vqe[] = {list2_4vqe(1), list3(0), list4(1), swrgrid::kListEnd};
const ListDef ls_engsetup_system_format_vqe_4vqe[] = {list2_4vqe(1), list3(1), list4(0), swrgrid::kListEnd};

// The part of each command before the # must equal the strings button() compares with. The two
// jump targets are the hexadecimal ids found in kIds, and 53 and 54 are switched by
// aline_buttons().
const ButtonDef bt_engsetup_system_format_aline[] = {
    grid(33, "16:9", "Screen Aspect", BT_SELECTOR, "LOCAL@Aspect@Screen Aspect#16:9"),
    grid(34, "4:3", "Screen Aspect", BT_SELECTOR, "LOCAL@Aspect@Screen Aspect#4:3"),
    grid(35, "Independ", "Screen Aspect", BT_SELECTOR, "LOCAL@Aspect@Screen Aspect#Independ"),
    grid(36, "Switcher\nAspect", nullptr, BT_JMP, "#73130002"),
    grid(37, "VQE\nAspect", nullptr, BT_JMP, "#73130003"),
    grid(53, "Clear", nullptr, BT_EXECUTE, "LOCAL@Aspect@Clear#*"),
    grid(54, "Aspect\nExecute", nullptr, BT_EXECUTE, "LOCAL@Aspect@Execute#*"),
    swrgrid::kButtonEnd,
};

// Two buttons per output, 16:9 then 4:3. The ids go from 38 to 49 between M/E-3 and P/P, so code
// that walks them needs a list of ids, not a range. The output names must be spelled as in
// kMeNames.
const ButtonDef bt_engsetup_system_format_switcher[] = {
    grid(33, "16:9", "M/E-1", BT_SELECTOR, SWA "@M/E-1#16:9"),
    grid(34, "4:3", "M/E-1", BT_SELECTOR, SWA "@M/E-1#4:3"),
    grid(35, "16:9", "M/E-2", BT_SELECTOR, SWA "@M/E-2#16:9"),
    grid(36, "4:3", "M/E-2", BT_SELECTOR, SWA "@M/E-2#4:3"),
    grid(37, "16:9", "M/E-3", BT_SELECTOR, SWA "@M/E-3#16:9"),
    grid(38, "4:3", "M/E-3", BT_SELECTOR, SWA "@M/E-3#4:3"),
    grid(49, "16:9", "P/P", BT_SELECTOR, SWA "@P/P#16:9"),
    grid(50, "4:3", "P/P", BT_SELECTOR, SWA "@P/P#4:3"),
    grid(51, "16:9", "User", BT_SELECTOR, SWA "@User#16:9"),
    grid(52, "4:3", "User", BT_SELECTOR, SWA "@User#4:3"),
    swrgrid::kButtonEnd,
};

// Ids 37, 38, 49 and 50 belong to CH3 and CH4; vqeaspect_buttons_e() cuts off exactly these for a
// two-channel VQE.
const ButtonDef bt_engsetup_system_format_vqe[] = {
    grid(33, "16:9", "CH1", BT_SELECTOR, VQA "@CH1#16:9"),
    grid(34, "4:3", "CH1", BT_SELECTOR, VQA "@CH1#4:3"),
    grid(35, "16:9", "CH2", BT_SELECTOR, VQA "@CH2#16:9"),
    grid(36, "4:3", "CH2", BT_SELECTOR, VQA "@CH2#4:3"),
    grid(37, "16:9", "CH3", BT_SELECTOR, VQA "@CH3#16:9"),
    grid(38, "4:3", "CH3", BT_SELECTOR, VQA "@CH3#4:3"),
    grid(49, "16:9", "CH4", BT_SELECTOR, VQA "@CH4#16:9"),
    grid(50, "4:3", "CH4", BT_SELECTOR, VQA "@CH4#4:3"),
    swrgrid::kButtonEnd,
};

// create() sets the range of knob 1 again at run time, because the number of rows is known only
// after the models are made.
const KnobDef nb_engsetup_system_format_aline[] = {{1, "Switcher", 16, 1, 1, "Panel@Common@Knob0", 10},
                                                   swrgrid::kKnobEnd};
const KnobDef nb_engsetup_system_format_switcher[] = {{1, "Switcher", 16, 1, 1, "Panel@Common@Knob0", 10},
                                                      swrgrid::kKnobEnd};
const KnobDef nb_engsetup_system_format_vqe[] = {{1, "VQE", 16, 1, 1, "Panel@Common@Knob0", 10},
                                                 swrgrid::kKnobEnd};

namespace {

// The values index kIds, kList and the table array in create(), so the order must stay the same in
// all of them.
enum Page { ALINE, SWITCHER, VQE };
// Used both to ask whether a page is locked and as the page to open when another page's list is
// touched.
constexpr uint32_t kIds[3] = {0x73130001, 0x73130002, 0x73130003};
constexpr int kList[3] = {2, 3, 4};
// The position in this array is the index into me[]. swraspect_buttons() builds paths from the
// names and button() finds the field by them.
const char *const kMeNames[5] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "User"};

// A pointer is returned so that callers change the model's own selection, which therefore survives
// a change of page. -1 stands for no row.
int *select_of(int page) { return page == ALINE ? &ALineSelect : page == SWITCHER ? &SwrAspectSelect : &VqeAspectSelect; }
int count_of(int page) { return page == ALINE ? ALineMax : page == SWITCHER ? SwrAspectMax : VqeAspectMax; }
bool locked(int page) { return IsSetupLock(kIds[page]) != 0; }

// Fills all three lists whatever page is open, since each page shows all of them. The marks come
// from the Stat arrays, so those must be up to date first; marks() sees to that.
void show_lists()
{
    static const char kDash[] = "--";
    for (int r = 0; r < ALineMax; r++) {
        ALineEntry &a = ALine[r];
        LS_SetData(2, 0, r, a.name);
        LS_SetData(2, 1, r, a.vqe[0]);
        LS_SetData(2, 2, r, a.vqe[1]);
        // Column of the aspect: 3 in the two-VQE layout, moved to 5 below when the third and
        // fourth VQE are shown.
        int c = 3;
        if (SysConf6444X) {
            // Only SWR1 shows a third and fourth VQE; the other rows get dashes in those cells.
            const bool swr1 = !std::strcmp(a.name, "SWR1");
            LS_SetData(2, 3, r, swr1 ? a.vqe[2] : kDash);
            LS_SetData(2, 4, r, swr1 ? a.vqe[3] : kDash);
            c = 5;
        }
        LS_SetData(2, c, r, a.aspect);
        // The status index stays 5 in both layouts while the column moves: with two VQEs, column 3
        // shows ALineStat[r][5].
        LS_SetStatus(2, c, r, ALineStat[r][5]);
    }
    LS_SetNData(2, ALineMax);
    for (int r = 0; r < SwrAspectMax; r++) {
        LS_SetData(3, 0, r, SwrAspect[r].name);
        for (int k = 0; k < 5; k++) {
            LS_SetData(3, k + 1, r, SwrAspect[r].me[k]);
            LS_SetStatus(3, k + 1, r, SwrAspectStat[r][k + 1]);
        }
    }
    LS_SetNData(3, SwrAspectMax);
    for (int r = 0; r < VqeAspectMax; r++) {
        const bool two = aspect_vqe_two_channel(VqeAspect[r].name);
        LS_SetData(4, 0, r, VqeAspect[r].name);
        for (int k = 0; k < 4; k++) {
            // The test groups as (two && k >= 2), so CH1 and CH2 always show their value and only
            // CH3 and CH4 of a two-channel VQE turn into dashes.
            LS_SetData(4, k + 1, r, two && k >= 2 ? kDash : VqeAspect[r].ch[k]);
            LS_SetStatus(4, k + 1, r, VqeAspectStat[r][k + 1]);
        }
    }
    LS_SetNData(4, VqeAspectMax);
    for (int l : {2, 3, 4})
        LS_RedrawData(l);
}

// Joins path and edited value into one line and flags it when the edit differs from the _tly copy.
// With edit 16:9 and tly 4:3 the Screen Aspect line ends in #16:9 and goes out with flag 1; with
// equal values the flag is 0.
void lamp(const char *path, const char *edit, const char *tly)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, edit);
    BT_UndecidedRequest(line, std::strcmp(edit, tly) != 0);
}

// Without a valid row it returns before Clear and Execute are touched as well as before the lamp.
void aline_buttons()
{
    if (ALineSelect < 0 || ALineSelect >= ALineMax)
        return;
    lamp("LOCAL@Aspect@Screen Aspect", ALine[ALineSelect].aspect, ALine_tly[ALineSelect].aspect);
    // On a locked page create() has disabled these buttons. This runs again after later messages,
    // so without the test it would enable them again.
    if (!locked(ALINE)) {
        // A change in any of the three models counts, so edits made on the sub-pages also enable
        // Clear and Execute here.
        const int chg = ALine_Chg || SwrAspect_Chg || VqeAspect_Chg;
        BT_SetDisable(53, !chg);
        BT_SetDisable(54, !chg);
    }
}

void swraspect_buttons()
{
    if (SwrAspectSelect < 0 || SwrAspectSelect >= SwrAspectMax)
        return;
    char path[128];
    for (int k = 0; k < 5; k++) {
        // For k = 3 the path ends in @P/P, and lamp() adds # and the value.
        std::snprintf(path, sizeof path, SWA "@%s", kMeNames[k]);
        lamp(path, SwrAspect[SwrAspectSelect].me[k], SwrAspect_tly[SwrAspectSelect].me[k]);
    }
}

void vqeaspect_buttons()
{
    if (VqeAspectSelect < 0 || VqeAspectSelect >= VqeAspectMax)
        return;
    char path[128];
    for (int k = 0; k < 4; k++) {
        std::snprintf(path, sizeof path, VQA "@CH%d", k + 1);
        lamp(path, VqeAspect[VqeAspectSelect].ch[k], VqeAspect_tly[VqeAspectSelect].ch[k]);
    }
}

// Must run again whenever the selection changes, because two is passed as the flag: moving from a
// two-channel VQE to another one passes 0 and lifts the cutoff.
void vqeaspect_buttons_e()
{
    if (locked(VQE) || VqeAspectSelect < 0 || VqeAspectSelect >= VqeAspectMax)
        return;
    const int two = aspect_vqe_two_channel(VqeAspect[VqeAspectSelect].name);
    for (int id : {37, 38, 49, 50})
        BT_SetCutoff(id, two);
}

void buttons(int page)
{
    if (page == ALINE)
        aline_buttons();
    else if (page == SWITCHER)
        swraspect_buttons();
    else {
        vqeaspect_buttons();
        vqeaspect_buttons_e();
    }
}

// The diffs come before show_lists(), which copies the Stat arrays into the lists; in the other
// order the lists would show the marks of the previous state.
void marks()
{
    aline_diff();
    swraspect_diff();
    vqeaspect_diff();
    show_lists();
}

// Fits the callback type of the confirmation window; the argument is not used.
void execute_core(intptr_t) { aline_execute_send(); }

int create(int page, int on)
{
    if (!on)
        return 1;
    // Must be set before the tables are chosen and the lists are filled, since both depend on it.
    // It is also used as an array index below and so has to be 0 or 1.
    SysConf6444X = sysconf_is_6444x();
    static const ListDef *const kTables[3][2] = {
        {ls_engsetup_system_format_aline, ls_engsetup_system_format_aline_4vqe},
        {ls_engsetup_system_format_switcher, ls_engsetup_system_format_switcher_4vqe},
        {ls_engsetup_system_format_vqe, ls_engsetup_system_format_vqe_4vqe},
    };
    LS_Create(kTables[page][SysConf6444X], 0);
    // The answers come in later as MSG_COMMAND and are matched by aspect_notify() under the same
    // two paths.
    Net_SendCommand("read " FMT "@Switcher Aspect");
    Net_SendCommand("read " FMT "@VQE Aspect");
    aline_create();
    swraspect_create();
    vqeaspect_create();
    aline_aspect_complete();
    int *sel = select_of(page);
    const int n = count_of(page);
    // The selection is kept from an earlier visit and may no longer fit. A remembered row 2 with n
    // = 1 becomes 0, and with no rows it becomes -1, so no line is set.
    if (*sel < 0 || *sel >= n)
        *sel = n > 0 ? 0 : -1;
    if (*sel >= 0)
        LS_SetNowLine(kList[page], *sel);
    marks();
    buttons(page);
    // An empty list still gets the range 1 to 1, which keeps the maximum from falling below the
    // minimum.
    NB_SetMinMax(1, 1, n > 0 ? n : 1);
    NB_SetVar(1, *sel + 1);
    // Comes after buttons(), which leaves the state of locked buttons alone. The jump buttons 36
    // and 37 of the Aspect page are left out, so a lock does not disable them. The 0 ends each id
    // list.
    if (locked(page)) {
        static const int kAline[] = {33, 34, 35, 53, 54, 0};
        static const int kSwr[] = {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 0};
        static const int kVqe[] = {33, 34, 35, 36, 37, 38, 49, 50, 0};
        const int *ids = page == ALINE ? kAline : page == SWITCHER ? kSwr : kVqe;
        for (; *ids; ids++)
            BT_SetDisable(*ids, 1);
    }
    return 0;
}

// Rows count from 0 and the knob from 1, so row 0 sets the knob to 1. A row outside the list
// changes nothing.
void select_row(int page, int r)
{
    int *sel = select_of(page);
    if (r < 0 || r >= count_of(page))
        return;
    *sel = r;
    buttons(page);
    NB_SetVar(1, *sel + 1);
}

// The counterpart of select_row(): here the knob has moved, so the list line has to follow.
void select_knob(int page, int v)
{
    int *sel = select_of(page);
    if (v < 1 || v > count_of(page))
        return;
    *sel = v - 1;
    LS_SetNowLine(kList[page], *sel);
    buttons(page);
}

void button(int page, const char *cmd, const char *value)
{
    if (page == ALINE) {
        if (!std::strcmp(cmd, "LOCAL@Aspect@Screen Aspect")) {
            aline_aspect_sel(value);
        } else if (!std::strcmp(cmd, "LOCAL@Aspect@Clear")) {
            aline_clear_sel();
        } else if (!std::strcmp(cmd, "LOCAL@Aspect@Execute")) {
            // Nothing is sent yet: execute_core() is the window's OK callback. The return skips
            // the refresh below, as the model has not changed.
            CreateWindow(5, "Initialize", 1,
                         "This operation will cause the screen aspect\nratio to be changed.\n\nContinue?",
                         WinOkFn{execute_core}, 0);
            return;
        } else {
            return;
        }
    } else if (page == SWITCHER) {
        static const char kPrefix[] = SWA "@";
        // sizeof counts the closing zero, hence the - 1; the rest of the command is then compared
        // with the names. A command ending in @P/P gives field 3, and an unknown name leaves -1.
        if (std::strncmp(cmd, kPrefix, sizeof kPrefix - 1))
            return;
        int field = -1;
        for (int k = 0; k < 5; k++)
            if (!std::strcmp(cmd + sizeof kPrefix - 1, kMeNames[k]))
                field = k;
        if (field < 0 || swraspect_field_sel(field, value) < 0)
            return;
    } else {
        static const char kPrefix[] = VQA "@CH";
        if (std::strncmp(cmd, kPrefix, sizeof kPrefix - 1))
            return;
        const char *n = cmd + sizeof kPrefix - 1;
        // Exactly one digit from 1 to 4 may follow: CH3 gives index 2, while CH12 fails on n[1]. A
        // negative answer from the model skips the refresh.
        if (n[0] < '1' || n[0] > '4' || n[1] || vqeaspect_ch_sel(n[0] - '1', value) < 0)
            return;
    }
    marks();
    buttons(page);
}

int proc(int page, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND:
        // aspect_notify() has already refreshed the lists, so only the buttons remain. Commands
        // starting with LOCAL@ do not match its paths and fall through here.
        if (ax && bx && aspect_notify(MsgText(ax), MsgText(bx)))
            buttons(page);
        break;
    case LMSG_LISTSEL:
        if (ax == kList[page])
            select_row(page, static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            select_knob(page, static_cast<int>(bx));
        break;
    case LMSG_LISTAREASEL:
        // Touching the list of another page asks for that page: list 4 on the Aspect page requests
        // 0x73130003. The page's own list is skipped.
        for (int p = 0; p < 3; p++)
            if (p != page && ax == kList[p])
                GL_CreatePage = kIds[p];
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(page, MsgText(ax), bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

int aline_create_page(int on) { return create(ALINE, on); }
int switcher_create_page(int on) { return create(SWITCHER, on); }
int vqe_create_page(int on) { return create(VQE, on); }
int aline_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(ALINE, msg, ax, bx); }
int switcher_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(SWITCHER, msg, ax, bx); }
int vqe_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return proc(VQE, msg, ax, bx); }

} // namespace

// Returns 1 when the path was one of the two aspect items, after storing the value and redrawing
// the lists, and 0 for null arguments or other paths. It does not know which page is open, so the
// caller refreshes the buttons on 1, as proc() does.
int aspect_notify(const char *path, const char *value)
{
    if (!path || !value)
        return 0;
    if (!std::strcmp(path, FMT "@Switcher Aspect"))
        swraspect_list_tly(value);
    else if (!std::strcmp(path, FMT "@VQE Aspect"))
        vqeaspect_list_tly(value);
    else
        return 0;
    marks();
    return 1;
}

const PageProcDef pc_engsetup_system_format_aline = {aline_proc, aline_create_page};
const PageProcDef pc_engsetup_system_format_switcher = {switcher_proc, switcher_create_page};
const PageProcDef pc_engsetup_system_format_vqe = {vqe_proc, vqe_create_page};
