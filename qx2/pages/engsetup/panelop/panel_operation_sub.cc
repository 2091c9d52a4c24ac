// The sub-pages of the panel's Operation tab: Vorla Pad Mode (7326.3),
// Custom Button (7326.4) with its GXN-8444/6444 (7326.7) and GXN-2444
// (7326.8) pages, Sensitivity (7326.5) with Search Dial (7326.10), and
// Macro (7326.6). Each fills its settings list from the notifications of
// its setting paths; local buttons put their value and light when the
// notification comes back.
#include "qx2/pages/engsetup/panelop/panelop.h"

#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

// Runs seven settings pages from data tables instead of separate code for each. A SubPage gathers
// a page's rows, text cache, subscriptions, lockable buttons and local puts; sub_create opens or
// closes the page from it, and sub_proc sends notifications to the list and local presses to
// sub_button. Custom Button adds steps of its own around these, for a row built from six flags and
// a jump that depends on the panel model. The caches and flags outlive a closed page and are
// cleared by sub_reset.
#define PO "Engineering Setup@Panel@Operation"
#define PO_VP PO "@Vorla Pad Mode"
#define PO_CB PO "@Custom Button"
#define PO_SE PO "@Sensitivity"
#define PO_SD PO_SE "@Search Dial"
#define PO_MA PO "@Macro"

using namespace panelop;

namespace {

// A local button's put: the LOCAL path the button carries, the paths put
// with the pressed value (or, for a toggle button, with the value opposite
// to its lamp).
struct LocalPut {
    // The full path including "LOCAL@", compared as a whole with the path of the pressed button.
    const char *local;
    // Up to four paths receive the same value; unused entries are null and are skipped.
    const char *targets[4];
    int toggle; // the toggle button's id, 0 for value buttons
};

// What a settings-list sub-page is made of.
struct SubPage {
    // The row order is also the line order on screen and the index into the text cache.
    const Row *rows;
    int n;
    // A pointer, so that a constant page description can still lead to texts that change.
    Texts *shown;
    const char *const *subs; // the page's own subscriptions
    // May be 0 with a null list, for a page that sends no subscriptions of its own.
    int nsubs;
    const int *locked;       // buttons disabled on a locked page, ended by 0
    const LocalPut *puts;    // ended by a row without local path
};

// Finds the pressed path in the page's table and puts the value to its targets. Pages without a
// table pass null and nothing happens. The list is not changed here; the row follows when the
// put's notification arrives.
void sub_button(const SubPage &p, const char *path, const char *value)
{
    for (const LocalPut *l = p.puts; l && l->local; l++) {
        if (std::strcmp(path, l->local) != 0)
            continue;
        // A toggle ignores the value that came with the press and reads its own lamp: lit gives
        // "false", dark gives "true". The lamp must therefore be kept current, which the row's
        // inject mark does.
        const char *v = l->toggle ? (BT_GetOnOff(l->toggle) ? "false" : "true") : value;
        // A value button pressed without a value sends nothing, so a setting is not overwritten
        // with an empty text.
        if (!v[0])
            return;
        // The value is worked out before this loop, so all targets get the same one.
        for (const char *t : l->targets)
            if (t)
                Net_SendCommandFormat("put %s#%s", t, v);
        return;
    }
}

// The path must be present for either message. A notification also needs its value, while a press
// without one is passed on with an empty text for sub_button to judge.
int sub_proc(const SubPage &p, int msg, intptr_t ax, intptr_t bx)
{
    if (!ax)
        return 0;
    if (msg == MSG_COMMAND && bx)
        list_tly(p.rows, p.n, *p.shown, MsgText(ax), MsgText(bx));
    else if (msg == LMSG_BTNSEL)
        sub_button(p, MsgText(ax), bx ? MsgText(bx) : "");
    return 0;
}

// Opening subscribes, draws the cached texts and then applies the lock. Closing only removes the
// subscriptions; the cache stays, so the next opening shows the last known values.
int sub_create(const SubPage &p, int on)
{
    if (!on) {
        subscribe("remove", p.subs, p.nsubs);
        return 0;
    }
    subscribe("add", p.subs, p.nsubs);
    list_fill(p.rows, p.n, *p.shown);
    lock_buttons(p.locked);
    return 0;
}

// ---- Vorla Pad Mode (7326.3)

constexpr Row VorlaRows[3] = {
    {"Wipe/VQE Auto Delegation", PO_VP "@Wipe/VQE Auto Delegation", SHOW_ENABLE, 0, 0},
    {"Wipe/VQE Display", PO_VP "@Wipe/VQE Display", SHOW_VALUE, 15, 0},
    {"Snapshot/Effect Display", PO_VP "@Snapshot/Effect Display", SHOW_VALUE, 15, 0},
};
// Kept outside the page's create function so that the texts survive closing; sub_reset clears
// them.
Texts VorlaShown;
// All five buttons of the page; the list must end with 0 for lock_buttons.
constexpr int VorlaLocked[] = {33, 49, 50, 51, 52, 0};
// The null entries mean no subscriptions of its own and no local buttons.
const SubPage Vorla = {VorlaRows, 3, &VorlaShown, nullptr, 0, VorlaLocked, nullptr};

// ---- Custom Button (7326.4)

constexpr const char *NextTransAllName[6] = {"Bkgd", "Key1", "Key2", "Key3", "Key4", "Key Priority"};
// The trailing "@" is part of the prefix: what follows it in a notified path is the bare flag
// name, such as "Key2".
constexpr const char *kNextTransAll = PO_CB "@Next Trans All@";
// Must equal the command of button 54 up to its "#", since custom_proc recognises the press by it.
constexpr const char *kModelLocal = "LOCAL@Custom Button@GXN-XXXX Button";

// Row 0 is drawn from the flags; the Key Source Bus row only in the new
// frame-memory mode.
constexpr Row CustomRowsV6[7] = {
    {"Next Trans All", kNextTransAll, SHOW_VALUE, kText - 1, 0},
    {"Auto Trans/Take", PO_CB "@Auto Trans/Take", SHOW_VALUE, 11, 0},
    {"Run", PO_CB "@Run", SHOW_VALUE, 11, 0},
    {"Auto Trans/Take Key On Stats", PO_CB "@Auto Trans/Take Key On Stats", SHOW_DISABLE_D, 0, 0},
    {"Trans PVW", PO_CB "@Trans Pvw", SHOW_VALUE, 7, 0},
    {"Key Source Bus Select Mode", PO_CB "@Key Source Bus", SHOW_KEYSRC, 0, 0},
    {"Auto Trans/Cut Swap", PO_CB "@Auto Trans/Cut Swap", SHOW_ENABLE, 0, 0},
};
constexpr Row CustomRows[6] = {CustomRowsV6[0], CustomRowsV6[1], CustomRowsV6[2],
                               CustomRowsV6[3], CustomRowsV6[4], CustomRowsV6[6]};
Texts CustomShown;
// Sized for the longer of its two captions: "GXN-8444/", "6444" and "Button" with two line breaks
// make 21 characters, and the terminator fills the last place.
char CustomModelCaption[22];
// Every button but 54, the jump to the model's page, which stays usable on a locked setup.
constexpr int CustomLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 0};

// Picks the layout by SYS_FmemV6 at each call, so the list, the notifications and the closing of
// the page go through the same choice. Both descriptions use the same cache and lock list.
const SubPage &custom_page()
{
    static const SubPage v6 = {CustomRowsV6, 7, &CustomShown, nullptr, 0, CustomLocked, nullptr};
    static const SubPage plain = {CustomRows, 6, &CustomShown, nullptr, 0, CustomLocked, nullptr};
    return SYS_FmemV6 ? v6 : plain;
}

// Builds the row anew from all six flags instead of editing the old text. With Bkgd and Key2 set
// it reads "Bkgd,  Key2"; with none set it is empty. All six names and their separators take 47
// characters, which kText must leave room for.
void next_trans_all_row()
{
    char *out = CustomShown[0];
    out[0] = 0;
    for (int i = 0; i < 6; i++) {
        if (!CustomButtonNextTransAll[i])
            continue;
        // The separator goes in front of a name only when something already stands there, so the
        // text neither starts nor ends with one.
        if (out[0])
            ktr_strncat(out, ",  ", kText);
        ktr_strncat(out, NextTransAllName[i], kText);
    }
    LS_SetData(1, 1, 0, out);
}

// 1 when the path is a Next Trans All flag (known or not).
int next_trans_all(const char *path, const char *value)
{
    const size_t n = std::strlen(kNextTransAll);
    if (std::strncmp(path, kNextTransAll, n) != 0)
        return 0;
    // The rest of the path is compared with the flag names: "Key2" with "true" sets entry 2 to 1.
    // An unknown name changes no flag, but the notification still counts as taken and does not
    // reach the plain rows.
    for (int i = 0; i < 6; i++)
        if (!std::strcmp(path + n, NextTransAllName[i]))
            CustomButtonNextTransAll[i] = value[0] == 't';
    next_trans_all_row();
    return 1;
}

// ---- GXN-8444/6444 (7326.7) and GXN-2444 (7326.8)

constexpr Row Gxn6444Rows[3] = {
    {"FTB", PO_CB "@GXN-6444 Button@FTB", SHOW_VALUE, 11, 0},
    {"Key Bus Xpt Hold", PO_CB "@GXN-6444 Button@Key Bus Xpt Hold", SHOW_VALUE, 7, 0},
    {"Util Button", PO_CB "@GXN-6444 Button@Util Button", SHOW_VALUE, 7, 0},
};
Texts Gxn6444Shown;
// All six buttons of this page change a setting.
constexpr int Gxn6444Locked[] = {17, 18, 19, 20, 21, 22, 0};
const SubPage Gxn6444 = {Gxn6444Rows, 3, &Gxn6444Shown, nullptr, 0, Gxn6444Locked, nullptr};

constexpr Row Gxn2444Rows[2] = {
    {"VQE Select", PO_CB "@GXN-2444 Button@VQE Select", SHOW_VALUE, 11, 0},
    {"Xpt Hold", PO_CB "@GXN-2444 Button@Xpt Hold", SHOW_VALUE, 11, 0},
};
Texts Gxn2444Shown;
// All four buttons of this page, ended by 0.
constexpr int Gxn2444Locked[] = {17, 18, 19, 20, 0};
const SubPage Gxn2444 = {Gxn2444Rows, 2, &Gxn2444Shown, nullptr, 0, Gxn2444Locked, nullptr};

// ---- Sensitivity (7326.5) and Search Dial (7326.10)

constexpr Row SensitivityRows[5] = {
    {"Trackball Normal Mode", PO_SE "@Trackball Normal Mode", SHOW_VALUE, 7, 0},
    {"Trackball Fine Mode", PO_SE "@Trackball Fine Mode", SHOW_VALUE, 7, 0},
    {"Joystick Normal Mode", PO_SE "@Joystick Normal Mode", SHOW_VALUE, 7, 0},
    {"Joystick Fine Mode", PO_SE "@Joystick Fine Mode", SHOW_VALUE, 7, 0},
    {"Double Click", PO_SE "@Double Click", SHOW_VALUE, 7, 0},
};
Texts SensitivityShown;
// Button 54 is missing on purpose: it only jumps to Search Dial and changes nothing.
constexpr int SensitivityLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 0};
const SubPage Sensitivity = {SensitivityRows, 5, &SensitivityShown, nullptr, 0, SensitivityLocked, nullptr};

// One spelling serves the row, the subscription, the put and the button command. A difference in
// any of them would break the chain from press to lamp.
#define SD_NORMAL PO_SD "@Jog Dial Sensitivity@Normal"
#define SD_PUSH PO_SD "@Jog Dial Sensitivity@Push"
#define SD_RANGE PO_SD "@SHTL/VAR Dial Range"

constexpr Row SearchDialRows[3] = {
    {"Jog Sensitivity", SD_NORMAL, SHOW_VALUE, 7, 1},
    {"Jog Sensitivity (While pressing [JOG] button)", SD_PUSH, SHOW_VALUE, 7, 1},
    {"SHTL/VAR Dial Range", SD_RANGE, SHOW_VALUE, 7, 1},
};
// The settings whose buttons carry LOCAL paths are subscribed here by the page itself. Their rows
// have the inject mark, so that each notification also reaches those buttons.
constexpr const char *SearchDialSubs[3] = {SD_NORMAL, SD_PUSH, SD_RANGE};
Texts SearchDialShown;
constexpr int SearchDialLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 0};
// Each entry strips the "LOCAL@" from the pressed path and puts the button's value to the setting:
// "4" pressed for the normal jog sensitivity puts "4" to SD_NORMAL. The last entry's null path
// stops the search.
constexpr LocalPut SearchDialPuts[] = {
    {"LOCAL@" SD_NORMAL, {SD_NORMAL}, 0},
    {"LOCAL@" SD_PUSH, {SD_PUSH}, 0},
    {"LOCAL@" SD_RANGE, {SD_RANGE}, 0},
    {nullptr, {}, 0},
};
// The row count and the subscription count are both 3 here but are separate fields; each must
// follow its own table.
const SubPage SearchDial = {SearchDialRows, 3,       &SearchDialShown, SearchDialSubs,
                            3,              SearchDialLocked, SearchDialPuts};

// ---- Macro (7326.6)

#define MA_VORLA PO_MA "@P/P@Vorla Pad Edit Mode"
// Used with and without "LOCAL@" in front, which is why these are macros that join with other
// literals.
#define MA_ATTACH PO_MA "@Attachment Setting Mode"
#define MA_2ND PO_MA "@Macro 2nd Recall Mode"
#define MA_OVERRIDE PO_MA "@Macro Recall Override"
#define MA_INDICATION PO_MA "@Attached Button Indication"

constexpr Row MacroRows[6] = {
    {"Macro Execution Mode", PO_MA "@Macro Execution Mode", SHOW_VALUE, 7, 0},
    {"Vorla Pad Edit Mode", MA_VORLA, SHOW_VALUE, 15, 1},
    {"Attachment Setting Mode", MA_ATTACH, SHOW_VALUE, 31, 1},
    {"Macro 2nd Recall Mode", MA_2ND, SHOW_VALUE, 15, 1},
    {"Macro Recall Override", MA_OVERRIDE, SHOW_VALUE, 15, 1},
    {"Attached Button Indication (M/E Xpt)", MA_INDICATION, SHOW_ONOFF, 0, 1},
};
// The five settings with LOCAL buttons, the same five whose rows carry the inject mark. Macro
// Execution Mode is not among them, as its buttons name the setting directly.
constexpr const char *MacroSubs[5] = {MA_VORLA, MA_ATTACH, MA_2ND, MA_OVERRIDE, MA_INDICATION};
Texts MacroShown;
constexpr int MacroLocked[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 0};
// The Vorla Pad entry fills all four targets, so one press sets P/P and the three M/E paths alike,
// while the list follows P/P alone. The indication entry is the one toggle and names button 37,
// whose lamp decides the value.
constexpr LocalPut MacroPuts[] = {
    {"LOCAL@" MA_VORLA,
     {MA_VORLA, PO_MA "@M/E-1@Vorla Pad Edit Mode", PO_MA "@M/E-2@Vorla Pad Edit Mode",
      PO_MA "@M/E-3@Vorla Pad Edit Mode"},
     0},
    {"LOCAL@" MA_ATTACH, {MA_ATTACH}, 0},
    {"LOCAL@" MA_2ND, {MA_2ND}, 0},
    {"LOCAL@" MA_OVERRIDE, {MA_OVERRIDE}, 0},
    {"LOCAL@" MA_INDICATION, {MA_INDICATION}, 37},
    {nullptr, {}, 0},
};
const SubPage Macro = {MacroRows, 6, &MacroShown, MacroSubs, 5, MacroLocked, MacroPuts};

} // namespace

// One entry per name in NextTransAllName, in the same order, 1 when set. It stands outside the
// unnamed namespace, so other source files can use it.
int CustomButtonNextTransAll[6];

// Part of PanelOperation_Reset: clears the texts and the Next Trans All flags together, so the row
// cannot be rebuilt from old flags on the next opening.
void panelop::sub_reset()
{
    // A page added to this file needs its cache listed here too. Each t points to a whole Texts
    // array, so sizeof *t covers all of its rows.
    for (Texts *t : {&VorlaShown, &CustomShown, &Gxn6444Shown, &Gxn2444Shown, &SensitivityShown, &SearchDialShown,
                     &MacroShown})
        std::memset(*t, 0, sizeof *t);
    std::memset(CustomButtonNextTransAll, 0, sizeof CustomButtonNextTransAll);
}

// ---- page procedures

namespace {

// The page table takes plain functions that know nothing of a SubPage, so each page has a thin
// pair like this one that names its description.
int vorla_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return sub_proc(Vorla, msg, ax, bx); }
int vorla_create(int on) { return sub_create(Vorla, on); }

// Deals with the two cases the shared code cannot, then leaves the rest to sub_proc with the
// current layout.
int custom_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!ax)
        return 0;
    // Must come before sub_proc: the path of row 0 is just the common prefix, so list_tly would
    // not match a flag's notification.
    if (msg == MSG_COMMAND && bx && next_trans_all(MsgText(ax), MsgText(bx)))
        return 0;
    // The target depends on the panel model, so the button cannot hold a fixed page number as
    // other jumps do. The page is noted in GL_CreatePage and not opened from within this call.
    if (msg == LMSG_BTNSEL && !std::strcmp(MsgText(ax), kModelLocal)) {
        // Asked of the main loop like a jump button's page.
        GL_CreatePage = isRefPnlGxn2444() ? PAGE_CUSTOM_BUTTON_GXN2444 : PAGE_CUSTOM_BUTTON_GXN6444;
        return 0;
    }
    return sub_proc(custom_page(), msg, ax, bx);
}

// Uses the shared opening and closing, and adds its own drawing only when the page opens.
int custom_create(int on)
{
    const SubPage &p = custom_page();
    sub_create(p, on);
    if (!on)
        return 0;
    next_trans_all_row();
    // Buttons 51 and 52 set the Key Source Bus, whose row the six-row layout does not have.
    if (!SYS_FmemV6) {
        BT_SetCutoff(51, 1);
        BT_SetCutoff(52, 1);
    }
    // Replaces the "GXN-XXXX" caption of the button table, using the same model test that
    // custom_proc uses for the jump, so the caption names the page that will open.
    ktr_strncpy(CustomModelCaption, isRefPnlGxn2444() ? "GXN-2444\nButton" : "GXN-8444/\n6444\nButton",
                sizeof CustomModelCaption);
    BT_SetCaption(54, CustomModelCaption);
    return 0;
}

int gxn6444_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return sub_proc(Gxn6444, msg, ax, bx); }
int gxn6444_create(int on) { return sub_create(Gxn6444, on); }
int gxn2444_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return sub_proc(Gxn2444, msg, ax, bx); }
int gxn2444_create(int on) { return sub_create(Gxn2444, on); }
int sensitivity_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return sub_proc(Sensitivity, msg, ax, bx);
}
int sensitivity_create(int on) { return sub_create(Sensitivity, on); }
int searchdial_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return sub_proc(SearchDial, msg, ax, bx);
}
int searchdial_create(int on) { return sub_create(SearchDial, on); }
int macro_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return sub_proc(Macro, msg, ax, bx); }
int macro_create(int on) { return sub_create(Macro, on); }

} // namespace

// Each table pairs a page's message function with its create function, which is called with 0 to
// close the page.
const PageProcDef pc_engsetup_panel_operation_vorlapadmode = {vorla_proc, vorla_create};
const PageProcDef pc_engsetup_panel_operation_custombutton = {custom_proc, custom_create};
const PageProcDef pc_engsetup_panel_operation_custombutton_gxn6444 = {gxn6444_proc, gxn6444_create};
const PageProcDef pc_engsetup_panel_operation_custombutton_gxn2444 = {gxn2444_proc, gxn2444_create};
const PageProcDef pc_engsetup_panel_operation_sensitivity = {sensitivity_proc, sensitivity_create};
const PageProcDef pc_engsetup_panel_operation_sensitivity_search_dial = {searchdial_proc, searchdial_create};
const PageProcDef pc_engsetup_panel_operation_macro = {macro_proc, macro_create};

// ---- tables

namespace {
// All seven pages share one list layout and differ in the number of lines, which should match the
// n of their SubPage.
constexpr ListDef settings_list(int rows)
{
    return {.id = 1, .columns = 2, .rows = rows, .x = 100, .y = 80, .caption = {"Item", "Setting"},
            .width = {300, 260}, .single = 1, .report_only = 1};
}
} // namespace

const ListDef ls_engsetup_panel_operation_vorlapadmode[] = {settings_list(3), swrgrid::kListEnd};
// Sized for the seven-row layout; with the six-row one, list_fill leaves the last line unfilled.
const ListDef ls_engsetup_panel_operation_custombutton[] = {settings_list(7), swrgrid::kListEnd};
const ListDef ls_engsetup_panel_operation_custombutton_gxn6444[] = {settings_list(3), swrgrid::kListEnd};
const ListDef ls_engsetup_panel_operation_custombutton_gxn2444[] = {settings_list(2), swrgrid::kListEnd};
const ListDef ls_engsetup_panel_operation_sensitivity[] = {settings_list(5), swrgrid::kListEnd};
const ListDef ls_engsetup_panel_operation_sensitivity_search_dial[] = {settings_list(3), swrgrid::kListEnd};
const ListDef ls_engsetup_panel_operation_macro[] = {settings_list(6), swrgrid::kListEnd};

using swrgrid::grid;

const ButtonDef bt_engsetup_panel_operation_vorlapadmode[] = {
    grid(33, "Wipe/VQE\nAuto Deleg", nullptr, BT_TOGGLE, "~@Wipe/VQE Auto Delegation#*"),
    grid(49, "Pattern", "Wipe/VQE Display", BT_SELECTOR, "~@Wipe/VQE Display#Pattern"),
    grid(50, "Register\nName", "Wipe/VQE Display", BT_SELECTOR, "~@Wipe/VQE Display#Register Name"),
    grid(51, "Register\nNo.", "Snapshot/Effect Display", BT_SELECTOR, "~@Snapshot/Effect Display#Register No."),
    grid(52, "Register\nName", "Snapshot/Effect Display", BT_SELECTOR, "~@Snapshot/Effect Display#Register Name"),
    swrgrid::kButtonEnd,
};

// Button 52 sends "VideoKey", which does not start with K, so shown_text lists it as "Video &
// Key". Button 54 is a jump with a LOCAL path: custom_proc chooses its page and custom_create
// writes its caption.
const ButtonDef bt_engsetup_panel_operation_custombutton[] = {
    grid(17, "Bkgd", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Bkgd#*"),
    grid(18, "Key1", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Key1#*"),
    grid(19, "Key2", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Key2#*"),
    grid(20, "Key3", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Key3#*"),
    grid(21, "Key4", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Key4#*"),
    grid(22, "Key\nPriority", "@Next Trans All", BT_TOGGLE, "~@Next Trans All@Key Priority#*"),
    grid(33, "Continue", "Auto Trans/Take", BT_SELECTOR, "~@Auto Trans/Take#Continue"),
    grid(34, "Cancel", "Auto Trans/Take", BT_SELECTOR, "~@Auto Trans/Take#Cancel"),
    grid(35, "Continue", "Run", BT_SELECTOR, "~@Run#Continue"),
    grid(36, "Cancel", "Run", BT_SELECTOR, "~@Run#Cancel"),
    grid(37, "Disable", "Auto Trans/Take Key On Stats", BT_SELECTOR, "~@Auto Trans/Take Key On Stats#Disable"),
    grid(38, "Enable", "Auto Trans/Take Key On Stats", BT_SELECTOR, "~@Auto Trans/Take Key On Stats#Enable"),
    grid(49, "Hold", "Trans Pvw", BT_SELECTOR, "~@Trans Pvw#Hold"),
    grid(50, "Lock", "Trans Pvw", BT_SELECTOR, "~@Trans Pvw#Lock"),
    grid(51, "Key", "Key Source Bus Select Mode", BT_SELECTOR, "~@Key Source Bus#Key"),
    grid(52, "Video &\nKey", "Key Source Bus Select Mode", BT_SELECTOR, "~@Key Source Bus#VideoKey"),
    grid(53, "Auto Trans\n/Cut Swap", nullptr, BT_TOGGLE, "~@Auto Trans/Cut Swap#*"),
    grid(54, "GXN-XXXX\nButton", nullptr, BT_JMP, "LOCAL@Custom Button@GXN-XXXX Button#*"),
    swrgrid::kButtonEnd,
};

const ButtonDef bt_engsetup_panel_operation_custombutton_gxn6444[] = {
    grid(17, "Continue", "FTB", BT_SELECTOR, "~4@GXN-6444 Button@FTB#Continue"),
    grid(18, "Cancel", "FTB", BT_SELECTOR, "~4@GXN-6444 Button@FTB#Cancel"),
    grid(19, "Normal", "Key Bus Xpt Hold", BT_SELECTOR, "~4@GXN-6444 Button@Key Bus Xpt Hold#Normal"),
    grid(20, "Protect", "Key Bus Xpt Hold", BT_SELECTOR, "~4@GXN-6444 Button@Key Bus Xpt Hold#Protect"),
    grid(21, "Hold", "Util Button", BT_SELECTOR, "~4@GXN-6444 Button@Util Button#Hold"),
    grid(22, "Lock", "Util Button", BT_SELECTOR, "~4@GXN-6444 Button@Util Button#Lock"),
    swrgrid::kButtonEnd,
};

const ButtonDef bt_engsetup_panel_operation_custombutton_gxn2444[] = {
    grid(17, "Override", "VQE Select", BT_SELECTOR, "~@VQE Select#Override"),
    grid(18, "Pre Select", "VQE Select", BT_SELECTOR, "~@VQE Select#Pre Select"),
    grid(19, "A/B Bus", "Xpt Hold", BT_SELECTOR, "~@Xpt Hold#A/B Bus"),
    grid(20, "All Bus", "Xpt Hold", BT_SELECTOR, "~@Xpt Hold#All Bus"),
    swrgrid::kButtonEnd,
};

// The value serves as caption and as command text: SE(20, "Trackball Fine Mode", "1/2") sends
// "~@Trackball Fine Mode#1/2". Both arguments must be string literals, since they are joined by
// the compiler.
#define SE(id, group, value) grid(id, value, group, BT_SELECTOR, "~@" group "#" value)

const ButtonDef bt_engsetup_panel_operation_sensitivity[] = {
    SE(17, "Trackball Normal Mode", "x1"),
    SE(18, "Trackball Normal Mode", "x2"),
    SE(19, "Trackball Normal Mode", "x4"),
    SE(20, "Trackball Fine Mode", "1/2"),
    SE(21, "Trackball Fine Mode", "1/4"),
    SE(22, "Trackball Fine Mode", "1/8"),
    SE(33, "Joystick Normal Mode", "x1"),
    SE(34, "Joystick Normal Mode", "x2"),
    SE(35, "Joystick Normal Mode", "x4"),
    SE(36, "Joystick Fine Mode", "1/2"),
    SE(37, "Joystick Fine Mode", "1/4"),
    SE(38, "Joystick Fine Mode", "1/8"),
    SE(49, "Double Click", "Fast"),
    SE(50, "Double Click", "Normal"),
    SE(51, "Double Click", "Slow"),
    grid(54, "Search Dial", nullptr, BT_JMP, "#73260010"),
    swrgrid::kButtonEnd,
};
#undef SE

// The group names repeat the item names of the list, so a group of buttons can be matched to its
// row by eye.
#define SD_NORMAL_GROUP "Jog Sensitivity"
#define SD_PUSH_GROUP "Jog Sensitivity (While pressing [JOG] button)"

// The captions of the end steps add "(Slow)" and "(Fast)", but the command carries the bare
// number, and that number is what the list shows.
const ButtonDef bt_engsetup_panel_operation_sensitivity_search_dial[] = {
    grid(17, "1\n(Slow)", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#1"),
    grid(18, "2", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#2"),
    grid(19, "3", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#3"),
    grid(20, "4", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#4"),
    grid(21, "5", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#5"),
    grid(22, "6\n(Fast)", SD_NORMAL_GROUP, BT_SELECTOR, "LOCAL@" SD_NORMAL "#6"),
    grid(33, "1\n(Slow)", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#1"),
    grid(34, "2", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#2"),
    grid(35, "3", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#3"),
    grid(36, "4", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#4"),
    grid(37, "5", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#5"),
    grid(38, "6\n(Fast)", SD_PUSH_GROUP, BT_SELECTOR, "LOCAL@" SD_PUSH "#6"),
    grid(49, "Narrow", "SHTL/VAR Dial Range", BT_SELECTOR, "LOCAL@" SD_RANGE "#Narrow"),
    grid(50, "Wide", "SHTL/VAR Dial Range", BT_SELECTOR, "LOCAL@" SD_RANGE "#Wide"),
    swrgrid::kButtonEnd,
};

// The first two buttons name their setting directly. The others carry LOCAL paths, so each path
// needs an entry in MacroPuts; without one, sub_button would find no match and the press would do
// nothing.
const ButtonDef bt_engsetup_panel_operation_macro[] = {
    grid(17, "Normal", "Macro Execution Mode", BT_SELECTOR, "~@Macro Execution Mode#Normal"),
    grid(18, "Step", "Macro Execution Mode", BT_SELECTOR, "~@Macro Execution Mode#Step"),
    grid(19, "Pause\nOnly", "Vorla Pad Edit Mode", BT_SELECTOR, "LOCAL@" MA_VORLA "#Pause Only"),
    grid(20, "Full\nEditing", "Vorla Pad Edit Mode", BT_SELECTOR, "LOCAL@" MA_VORLA "#Full Editing"),
    grid(21, "With Btn\nFunction", "Attachment Setting Mode", BT_SELECTOR, "LOCAL@" MA_ATTACH "#With Button Function"),
    grid(22, "W/o Btn\nFunction", "Attachment Setting Mode", BT_SELECTOR, "LOCAL@" MA_ATTACH "#W/o Button Function"),
    grid(33, "Cancel", "Macro 2nd Recall Mode", BT_SELECTOR, "LOCAL@" MA_2ND "#Cancel"),
    grid(34, "Continue", "Macro 2nd Recall Mode", BT_SELECTOR, "LOCAL@" MA_2ND "#Continue"),
    grid(35, "Disable", "Macro Recall Override", BT_SELECTOR, "LOCAL@" MA_OVERRIDE "#Disable"),
    grid(36, "Enable", "Macro Recall Override", BT_SELECTOR, "LOCAL@" MA_OVERRIDE "#Enable"),
    grid(37, "Attchd Btn\nIndication", nullptr, BT_TOGGLE, "LOCAL@" MA_INDICATION "#*"),
    swrgrid::kButtonEnd,
};
