// The panel's Operation page (7326.0) and its Effect Mode (7326.2) and
// Button Tally (7326.9) sub-pages; also the settings list that every page
// of the Operation tab shows.
#include "qx2/pages/engsetup/panelop/panelop.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/system/sys_setup.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Keeps the panel's operation settings on screen in step with the notifications that carry them. A
// page's create function subscribes to its paths, draws the list from cached texts and disables
// buttons on a locked setup; its proc function then matches each incoming path and rewrites the
// row it belongs to. Presses of local buttons arrive at the same proc and become put commands,
// while the stored setting changes when its notification arrives. The live tally mode and type are
// shared by the Operation and Button Tally pages. Caches and state outlive a closed page, so
// PanelOperation_Reset has to clear them.
#define PO "Engineering Setup@Panel@Operation"
#define PO_EM PO "@Effect Mode"
#define PO_BT PO "@Button Tally"

// ---- the settings list ---------------------------------------------------------------------------------------

namespace panelop {

namespace {
} // namespace

// Turns a raw setting value into the text of its list row, cut to fit out, where n counts the
// terminator too. A null value is treated as an empty one, which a SHOW_ENABLE row shows as
// "Disable". The value must not lie inside out, because it is read while out is being written.
void shown_text(const Row &row, const char *value, char *out, int n)
{
    if (n <= 0)
        return;
    if (!value)
        value = "";
    const char *text = value;
    // The fixed words may use the whole buffer; only plain values and S-Bus names are cut to the
    // row's own width. That is why rows shown as Enable or On can carry a width of 0.
    int width = n - 1;
    switch (row.shown) {
    case SHOW_ENABLE: text = starts(value, 't') ? "Enable" : "Disable"; break;
    case SHOW_ONOFF: text = starts(value, 't') ? "On" : "Off"; break;
    // This setting is spelled as a word and not as true or false, so the letter D decides and an
    // empty value reads as "Enable".
    case SHOW_DISABLE_D: text = starts(value, 'D') ? "Disable" : "Enable"; break;
    case SHOW_KEYSRC: text = starts(value, 'K') ? "Key" : "Video & Key"; break;
    case SHOW_SBUSNAME:
        // The setting's own spelling ends in "No.", while the list uses the "Num" of the button's
        // caption. Other names pass through unchanged; "S-Bus Description" has 17 characters and
        // just fits its row width of 17.
        if (!std::strcmp(value, "S-Bus Type+No."))
            text = "S-Bus Type+Num";
        width = row.width;
        break;
    default: width = row.width; break;
    }
    // printf takes a negative precision as no precision at all, so a width out of range is
    // replaced by the buffer's limit.
    if (width > n - 1 || width < 0)
        width = n - 1;
    std::snprintf(out, static_cast<size_t>(n), "%.*s", width, text);
}

// Draws item names in column 0 and the cached texts in column 1. The cache still holds what was
// last notified, so a reopened page has something to show before new notifications arrive. Rows
// beyond kRows are dropped.
void list_fill(const Row *rows, int n, Texts &shown)
{
    for (int i = 0; i < n && i < kRows; i++) {
        LS_SetData(1, 0, i, rows[i].item);
        LS_SetData(1, 1, i, shown[i]);
    }
}

// Offers one notification to the rows and returns 1 when a row took it, so that the caller can try
// its own paths on 0. The search goes on after a hit, so rows sharing a path would all be updated.
int list_tly(const Row *rows, int n, Texts &shown, const char *path, const char *value)
{
    int taken = 0;
    for (int i = 0; i < n && i < kRows; i++) {
        if (std::strcmp(path, rows[i].path) != 0)
            continue;
        shown_text(rows[i], value, shown[i], kText);
        LS_SetData(1, 1, i, shown[i]);
        // The raw value is passed on, not the shown text: a local toggle knows "true", not "On".
        // The rows that ask for this belong to settings whose buttons carry LOCAL paths.
        if (rows[i].inject)
            inject(rows[i].path, value);
        taken = 1;
    }
    return taken;
}

// Feeds a made-up notification to the buttons with a LOCAL path, which the real notification does
// not name. Path "Rewind&1st KF@GPI" with value "true" becomes "LOCAL@Rewind&1st KF@GPI#true". The
// prefix also keeps it from matching a row's path again.
void inject(const char *path, const char *value)
{
    char line[1024];
    std::snprintf(line, sizeof line, "LOCAL@%s#%s", path, value);
    SendDummyTally(line);
}

// Sends one command per path, with "add" or "remove" as the verb. Pages without subscriptions of
// their own pass a null list with n 0, which is never read.
void subscribe(const char *verb, const char *const *paths, int n)
{
    for (int i = 0; i < n; i++)
        Net_SendCommandFormat("%s %s", verb, paths[i]);
}

// Disables the listed buttons if the setup is locked. The list must end with 0, so 0 cannot be
// used as a button id here. The lock is read when the page is created, and nothing in this
// function enables a button again.
void lock_buttons(const int *ids)
{
    if (!SwrSetup_IsLocked())
        return;
    for (; *ids; ids++)
        BT_SetDisable(*ids, 1);
}

} // namespace panelop

using namespace panelop;

// ---- button tally state --------------------------------------------------------------------------------------

const char *const tall_key_word[2] = {"Independ", "System"};
// The mode as last notified, "Independ" or "System"; it is empty until the first notification.
char Tly_ButtonTally[12] = "";
char system_tallytype[3] = "R1";
// The choice made on the Button Tally page. It may differ from the live mode and type until
// Execute sends it.
char sel_Tly_ButtonTally[12] = "";
char sel_system_tallytype[3] = "R1";

namespace {

constexpr const char *kTallyPath = PO_BT;
constexpr const char *kTypePath = PO_BT "@Tally Type";
// Both tally pages add and remove this same pair, so the two commands stay balanced.
constexpr const char *kTallySubs[2] = {kTallyPath, kTypePath};

bool is_independ(const char *mode) { return !std::strcmp(mode, tall_key_word[0]); }

// Stores a notified mode or type; 1 for a tally path.
int tally_store(const char *path, const char *value)
{
    // The result tells the caller which half changed: 1 for the mode, 2 for the type, 0 for
    // another path. The type's path begins with the mode's path, so whole strings must be
    // compared; a prefix test would take a type for a mode.
    if (!std::strcmp(path, kTallyPath)) {
        ktr_strncpy(Tly_ButtonTally, value, sizeof Tly_ButtonTally);
        return 1;
    }
    if (!std::strcmp(path, kTypePath)) {
        ktr_strncpy(system_tallytype, value, sizeof system_tallytype);
        return 2;
    }
    return 0;
}

} // namespace

// ---- Operation page (7326.0) ---------------------------------------------------------------------------------

namespace {

// Row 0 is here for its item name and position. Its text comes from operation_row0, because the
// page's proc takes the tally paths out before list_tly sees them.
constexpr Row OperationRows[5] = {
    {"Button Tally", PO_BT, SHOW_VALUE, 11, 0},
    {"Trans Rate Display", PO "@Trans Rate Display", SHOW_VALUE, 11, 0},
    {"Source/Dest Name", PO "@Source/Dest Name", SHOW_SBUSNAME, 17, 0},
    {"Name Display Mode", PO "@Name Display Mode", SHOW_VALUE, 15, 0},
    {"Main Split Fader", PO "@Main Split Fader", SHOW_VALUE, 7, 0},
};
Texts OperationShown;

// Joins two settings into one row: "System" with type "R3" shows "System R3", while "Independ"
// stands alone because the type has no part in that mode. Before the first notification the row is
// empty.
void operation_row0()
{
    if (!std::strcmp(Tly_ButtonTally, tall_key_word[1]))
        std::snprintf(OperationShown[0], kText, "%s %s", Tly_ButtonTally, system_tallytype);
    else
        std::snprintf(OperationShown[0], kText, "%s", Tly_ButtonTally);
    LS_SetData(1, 1, 0, OperationShown[0]);
}

} // namespace

// Handles notifications only; the page's buttons need no local work. Both message words must be
// present, since both are read as text.
int pc_engsetup_panel_operation_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg != MSG_COMMAND || !ax || !bx)
        return 0;
    const char *path = MsgText(ax), *value = MsgText(bx);
    const int t = tally_store(path, value);
    // A type that arrives while the mode is not "System" is stored but not drawn. It appears
    // later, when a mode notification redraws the row from both values.
    if (t == 1 || (t == 2 && std::strstr(Tly_ButtonTally, tall_key_word[1])))
        operation_row0();
    else if (!t)
        list_tly(OperationRows, 5, OperationShown, path, value);
    return 0;
}

// The tally pair is subscribed by this function itself, and the same pair is removed when the page
// closes. The cached texts are left in place for the next visit.
int pc_engsetup_panel_operation_create(int on)
{
    if (!on) {
        subscribe("remove", kTallySubs, 2);
        return 0;
    }
    subscribe("add", kTallySubs, 2);
    list_fill(OperationRows, 5, OperationShown);
    // These are the buttons that change a setting. The jump buttons 17, 22, 49, 50, 51 and 54 are
    // left out, so the sub-pages can still be opened on a locked setup.
    static constexpr int kLocked[] = {19, 20, 21, 33, 34, 35, 36, 37, 38, 52, 53, 0};
    lock_buttons(kLocked);
    return 0;
}

// ---- Effect Mode (7326.2) ------------------------------------------------------------------------------------

uint16_t rewind1stkf_status = 0;
// Default key-frame duration in frames, as last notified for DEV1. Relative entries are added to
// it, so a put does not change it until the notification arrives.
int kfduration = 0;
// The names are the last part of the setting paths, so their spelling matters. A change is put to
// all 17 regions, but DEV1 alone is read back for the list.
const char *const EffectModeRegion[17] = {"KTR",  "VQE",   "DEV1",  "DEV2",  "DEV3", "DEV4",
                                          "DEV5", "DEV6",  "DEV7",  "DEV8",  "DEV9", "DEV10",
                                          "DEV11", "DEV12", "P-Bus", "GPI",  "MACRO"};

namespace {

constexpr Row EffectRows[3] = {
    {"Recall Mode", PO_EM "@Recall Mode", SHOW_VALUE, 15, 0},
    {"Edit Enable Auto Off", PO_EM "@Edit Enable Auto Off", SHOW_ENABLE, 0, 0},
    {"1st KF Auto Insert", PO_EM "@1st KF Auto Insert", SHOW_ENABLE, 0, 0},
};
// The first three names must keep the order of EffectRows, because list_tly writes its results by
// that row index. Rows 3 to 5 are written by effect_tly through effect_set.
constexpr const char *EffectItems[6] = {"Recall Mode",     "Edit Enable Auto Off", "1st KF Auto Insert",
                                        "Rewind & 1st KF", "Effect Auto Save",     "Default KF Duration"};
Texts EffectShown;

// The paths as a button press delivers them; they must equal the command in the button table up to
// its "#".
constexpr const char *kAutoSaveLocal = "LOCAL@" PO_EM "@Effect Auto Save";
constexpr const char *kDurationLocal = "LOCAL@" PO_EM "@Default KF Duration";

// The four Rewind & 1st KF settings: the notification path, the local
// button path, the flag bit and the button.
struct Rewind {
    const char *path;
    // Kept without the "LOCAL@" prefix, since inject adds it and effect_button adds it before
    // comparing.
    const char *local;
    uint16_t bit;
    int button;
};
// DDR/VTR is followed through DEV1 only, although a press puts all twelve devices. Bit 0 marks
// this entry, and effect_button relies on that to tell it from the others.
constexpr Rewind Rewinds[4] = {
    {PO_EM "@Rewind&1st KF@GPI@GPI", "Rewind&1st KF@GPI", 1u << 3, 51},
    {PO_EM "@Rewind&1st KF@P-Bus@P-Bus", "Rewind&1st KF@P-Bus", 1u << 2, 52},
    {PO_EM "@Rewind&1st KF@MACRO@MACRO", "Rewind&1st KF@MACRO", 1u << 1, 54},
    {PO_EM "@Rewind&1st KF@DDR/VTR@DEV1", "Rewind&1st KF@DDR/VTR", 1u << 0, 53},
};

// One frame short of a minute: a SYS_FrameRate of 30 gives 1799, and 25 gives 1499.
int max_duration() { return SYS_FrameRate * 60 - 1; }

// Stores the text before showing it, so that the create function can draw the row again on the
// next visit.
void effect_set(int row, const char *text)
{
    std::snprintf(EffectShown[row], kText, "%s", text);
    LS_SetData(1, 1, row, EffectShown[row]);
}

// Sends 49 commands: 17 regions for each of two settings, 12 devices and 3 single paths. One
// function serves "add" and "remove", so the two lists cannot drift apart. The paths of EffectRows
// are not among them.
void effect_subscribe(const char *verb)
{
    for (const char *r : EffectModeRegion)
        Net_SendCommandFormat("%s " PO_EM "@Effect Auto Save@%s", verb, r);
    for (const char *r : EffectModeRegion)
        Net_SendCommandFormat("%s " PO_EM "@Default KF Duration@%s", verb, r);
    for (int d = 1; d <= 12; d++)
        Net_SendCommandFormat("%s " PO_EM "@Rewind&1st KF@DDR/VTR@DEV%d", verb, d);
    Net_SendCommandFormat("%s " PO_EM "@Rewind&1st KF@GPI@GPI", verb);
    Net_SendCommandFormat("%s " PO_EM "@Rewind&1st KF@P-Bus@P-Bus", verb);
    Net_SendCommandFormat("%s " PO_EM "@Rewind&1st KF@MACRO@MACRO", verb);
}

// A whole decimal number without sign; -1 for anything else.
long frames_of(const char *value)
{
    // strtol would accept leading blanks and a sign, so the first character must already be a
    // digit.
    if (!value || value[0] < '0' || value[0] > '9')
        return -1;
    char *end = nullptr;
    const long v = std::strtol(value, &end, 10);
    // Trailing text such as "12f" is refused. The upper limit keeps the result within an int and
    // also catches the huge value strtol returns on overflow.
    return *end || v > 99999999 ? -1 : v;
}

// Returns 1 when the notification was used. It tries the plain rows first, then the four rewind
// flags, then the two settings followed through DEV1; the other regions' notifications match
// nothing and give 0.
int effect_tly(const char *path, const char *value)
{
    if (list_tly(EffectRows, 3, EffectShown, path, value))
        return 1;
    for (const Rewind &r : Rewinds) {
        if (std::strcmp(path, r.path) != 0)
            continue;
        if (value[0] == 't')
            rewind1stkf_status = static_cast<uint16_t>(rewind1stkf_status | r.bit);
        else
            rewind1stkf_status = static_cast<uint16_t>(rewind1stkf_status & ~r.bit);
        // The row reads "Enable" while at least one flag is set. With GPI (8) and MACRO (2) the
        // status is 10; MACRO going off leaves 8 and still "Enable", and GPI going off then gives
        // 0 and "Disable".
        effect_set(3, rewind1stkf_status ? "Enable" : "Disable");
        inject(r.local, value);
        return 1;
    }
    if (!std::strcmp(path, PO_EM "@Effect Auto Save@DEV1")) {
        effect_set(4, value[0] == 't' ? "Enable" : "Disable");
        inject(PO_EM "@Effect Auto Save", value);
        return 1;
    }
    if (!std::strcmp(path, PO_EM "@Default KF Duration@DEV1")) {
        const long f = frames_of(value);
        // A refused value leaves both kfduration and the row as they were.
        if (f < 0) {
            Log_Output(1, LOGMOD_PAGES, "effect mode: key-frame duration \"%s\" refused", value);
            return 0;
        }
        kfduration = static_cast<int>(f);
        effect_set(5, Frame2TC(kfduration, 2));
        return 1;
    }
    return 0;
}

// A local toggle: the value opposite to the button's lamp.
const char *toggled(int button) { return BT_GetOnOff(button) ? "false" : "true"; }

// Turns a press of a local button into put commands. Neither the list nor the lamps are touched
// here; effect_tly updates them from the notifications.
void effect_button(const char *path)
{
    if (!std::strcmp(path, kAutoSaveLocal)) {
        // The lamp is read once before the loop, so all 17 regions receive the same value even if
        // their settings had differed.
        const char *v = toggled(49);
        for (const char *r : EffectModeRegion)
            Net_SendCommandFormat("put " PO_EM "@Effect Auto Save@%s#%s", r, v);
        return;
    }
    // The duration is not put at once: a window asks for it, with the upper limit given as a frame
    // count in text form, and effectmode_kfduration_core handles the entry.
    if (!std::strcmp(path, kDurationLocal)) {
        char max[16];
        std::snprintf(max, sizeof max, "%d", max_duration());
        RefreshScreen();
        CreateWindow(2, "Duration", "0", static_cast<const void *>(max), 1, WinValueFn{effectmode_kfduration_core});
        return;
    }
    for (const Rewind &r : Rewinds) {
        char local[96];
        std::snprintf(local, sizeof local, "LOCAL@%s", r.local);
        if (std::strcmp(path, local) != 0)
            continue;
        const char *v = toggled(r.button);
        // Bit 0 is the DDR/VTR entry, whose press goes to DEV1 through DEV12. The other entries
        // have one path each, the same one they are notified on.
        if (r.bit == 1u)
            for (int d = 1; d <= 12; d++)
                Net_SendCommandFormat("put " PO_EM "@Rewind&1st KF@DDR/VTR@DEV%d#%s", d, v);
        else
            Net_SendCommandFormat("put %s#%s", r.path, v);
        return;
    }
}

} // namespace

// Takes the entered duration and puts it to each region. A leading "T" means relative to
// kfduration and is clamped: from 30 frames with a maximum of 1799, a change of -40 gives 0 and
// one of 1800 gives 1799. Without the "T" the entry is absolute and is refused when out of range,
// so 1800 sends nothing. A null or empty entry is ignored.
void effectmode_kfduration_core(const void *value)
{
    const char *text = static_cast<const char *>(value);
    if (!text || !text[0])
        return;
    int frames;
    if (text[0] == 'T') {
        const int delta = TC2Frame(text + 1);
        if (delta == TC_INVALID) {
            Log_Output(1, LOGMOD_PAGES, "effect mode: duration \"%s\" refused", text);
            return;
        }
        const long sum = static_cast<long>(kfduration) + delta;
        frames = static_cast<int>(sum < 0 ? 0 : sum > max_duration() ? max_duration() : sum);
    } else {
        frames = TC2Frame(text);
        if (frames == TC_INVALID || frames < 0 || frames > max_duration()) {
            Log_Output(1, LOGMOD_PAGES, "effect mode: duration \"%s\" refused", text);
            return;
        }
    }
    // The value goes out as a plain frame count, the form frames_of accepts when it is notified.
    for (const char *r : EffectModeRegion)
        Net_SendCommandFormat("put " PO_EM "@Default KF Duration@%s#%d", r, frames);
}

// The path is needed for both kinds of message, the value only for a notification; local buttons
// on this page work out their own value.
int pc_engsetup_panel_operation_effectmode_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!ax)
        return 0;
    if (msg == MSG_COMMAND && bx)
        effect_tly(MsgText(ax), MsgText(bx));
    else if (msg == LMSG_BTNSEL)
        effect_button(MsgText(ax));
    return 0;
}

int pc_engsetup_panel_operation_effectmode_create(int on)
{
    if (!on) {
        effect_subscribe("remove");
        return 0;
    }
    // Cleared before subscribing, so that the flags are rebuilt from the notifications that follow
    // and none is left over from an earlier visit. The row's cached text stays until one of them
    // arrives.
    rewind1stkf_status = 0;
    effect_subscribe("add");
    for (int i = 0; i < 6; i++) {
        LS_SetData(1, 0, i, EffectItems[i]);
        LS_SetData(1, 1, i, EffectShown[i]);
    }
    // All ten buttons of the page change a setting, so a locked setup disables every one.
    static constexpr int kLocked[] = {33, 34, 35, 36, 49, 50, 51, 52, 53, 54, 0};
    lock_buttons(kLocked);
    return 0;
}

// ---- Button Tally (7326.9) -----------------------------------------------------------------------------------

namespace {

constexpr const char *kTypeLocal = "LOCAL@" PO_BT "@Tally Type";
constexpr const char *kExecuteLocal = "LOCAL@" PO_BT "@Tally Type@Execute";
constexpr const char *kTallyTypes[8] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8"};

// Builds the same text as a type button's command, for example the local path followed by "#R3",
// so the request names that button. A nonzero pending says the choice differs from the live
// setting.
void tally_request(const char *value, int pending)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", kTypeLocal, value);
    BT_UndecidedRequest(line, pending);
}

// Shows the selection s: the mode "Independ" or a tally type.
void tally_show(const char *s)
{
    // The selected type is left alone here, so the choice of "Independ" does not lose it.
    if (is_independ(s)) {
        ktr_strncpy(sel_Tly_ButtonTally, tall_key_word[0], sizeof sel_Tly_ButtonTally);
        tally_request(s, !is_independ(Tly_ButtonTally));
        return;
    }
    ktr_strncpy(sel_Tly_ButtonTally, tall_key_word[1], sizeof sel_Tly_ButtonTally);
    ktr_strncpy(sel_system_tallytype, s, sizeof sel_system_tallytype);
    // With "System" and "R2" live, choosing "R3" is pending and choosing "R2" is not. With
    // "Independ" live, any type is pending, even the stored one, because the mode would change
    // too.
    const int pending = is_independ(Tly_ButtonTally) || std::strcmp(sel_system_tallytype, system_tallytype) != 0;
    for (const char *type : kTallyTypes)
        if (std::strstr(s, type))
            tally_request(type, pending);
}

// Sends the selection, type first and mode second, so the type is already on its way when the mode
// switches. The type is put for "Independ" as well. The live values are not written here;
// tally_store does that on notification.
void tally_execute()
{
    Net_SendCommandFormat("put " PO_BT "@Tally Type#%s", sel_system_tallytype);
    Net_SendCommandFormat("put " PO_BT "#%s", sel_Tly_ButtonTally);
    SysSetup_Progress("Button Tally Define", "Wait a moment, please.", 100, 98, 1);
}

} // namespace

int pc_engsetup_panel_operation_button_tally_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (!ax)
        return 0;
    // Without a value the text is empty, and the check on value[0] below then keeps such a press
    // from becoming a selection.
    const char *path = MsgText(ax), *value = bx ? MsgText(bx) : "";
    if (msg == MSG_COMMAND && bx) {
        const int t = tally_store(path, value);
        if (t == 1) {
            ktr_strncpy(sel_Tly_ButtonTally, value, sizeof sel_Tly_ButtonTally);
            // A mode notification replaces the selected mode but keeps the selected type, which
            // may still be waiting for Execute.
            tally_show(is_independ(value) ? tall_key_word[0] : sel_system_tallytype);
        } else if (t == 2) {
            ktr_strncpy(sel_system_tallytype, value, sizeof sel_system_tallytype);
            // The reverse case: the new type replaces the selected one, while a selected
            // "Independ" stays selected.
            tally_show(is_independ(sel_Tly_ButtonTally) ? tall_key_word[0] : sel_system_tallytype);
        }
    } else if (msg == LMSG_BTNSEL) {
        if (!std::strcmp(path, kExecuteLocal))
            tally_execute();
        else if (!std::strcmp(path, kTypeLocal) && value[0])
            tally_show(value);
    }
    return 0;
}

// Starts the selection from the live values, dropping a choice that was left without Execute.
int pc_engsetup_panel_operation_button_tally_create(int on)
{
    if (!on) {
        subscribe("remove", kTallySubs, 2);
        return 0;
    }
    subscribe("add", kTallySubs, 2);
    ktr_strncpy(sel_Tly_ButtonTally, Tly_ButtonTally, sizeof sel_Tly_ButtonTally);
    ktr_strncpy(sel_system_tallytype, system_tallytype, sizeof sel_system_tallytype);
    // An empty mode, as before the first notification, does not count as "Independ", so tally_show
    // selects "System" with the stored type, at first "R1". In the "Independ" case it does not set
    // the type, which is why the copies above are needed.
    tally_show(is_independ(Tly_ButtonTally) ? tall_key_word[0] : system_tallytype);
    static constexpr int kLocked[] = {33, 34, 35, 36, 37, 49, 50, 51, 52, 54, 0};
    lock_buttons(kLocked);
    return 0;
}

// ---- start-up state ------------------------------------------------------------------------------------------

void PanelOperation_Reset()
{
    // These values repeat the initial ones of the definitions, so a reset leaves the state as at
    // program start. Nothing is sent or redrawn.
    ktr_strncpy(Tly_ButtonTally, "", sizeof Tly_ButtonTally);
    ktr_strncpy(sel_Tly_ButtonTally, "", sizeof sel_Tly_ButtonTally);
    ktr_strncpy(system_tallytype, "R1", sizeof system_tallytype);
    ktr_strncpy(sel_system_tallytype, "R1", sizeof sel_system_tallytype);
    rewind1stkf_status = 0;
    kfduration = 0;
    // The pages draw from these caches when they open, so old texts would show again if they
    // stayed.
    std::memset(OperationShown, 0, sizeof OperationShown);
    std::memset(EffectShown, 0, sizeof EffectShown);
    sub_reset();
}

// ---- tables --------------------------------------------------------------------------------------------------

const PageProcDef pc_engsetup_panel_operation = {pc_engsetup_panel_operation_proc,
                                                 pc_engsetup_panel_operation_create};
const PageProcDef pc_engsetup_panel_operation_effectmode = {pc_engsetup_panel_operation_effectmode_proc,
                                                            pc_engsetup_panel_operation_effectmode_create};
const PageProcDef pc_engsetup_panel_operation_button_tally = {pc_engsetup_panel_operation_button_tally_proc,
                                                              pc_engsetup_panel_operation_button_tally_create};

// The id 1 is the list number that the LS_SetData calls use, and the row count must cover the rows
// that list_fill writes.
const ListDef ls_engsetup_panel_operation[] = {
    {.id = 1, .columns = 2, .rows = 5, .x = 100, .y = 80, .caption = {"Item", "Setting"}, .width = {300, 260},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};
const ListDef ls_engsetup_panel_operation_effectmode[] = {
    {.id = 1, .columns = 2, .rows = 6, .x = 100, .y = 80, .caption = {"Item", "Setting"}, .width = {300, 260},
     .single = 1, .report_only = 1},
    swrgrid::kListEnd,
};

using swrgrid::grid;

namespace {
// A Name Display Mode button: the mode; the button stands disabled while
// the names are "S-Bus Type+No." (its second template).
constexpr ButtonDef grid2(int id, const char *caption, const char *mode)
{
    ButtonDef b = grid(id, caption, "Name Display Mode", BT_SELECTOR, mode);
    b.command[1] = "~@Source/Dest Name#S-Bus Type+No.";
    return b;
}
} // namespace

// The text after "#" is the setting's own value and may differ from the caption: button 35 says
// "Type+Num" but sends "S-Bus Type+No.", the spelling shown_text looks for. A jump holds the page
// number, so "#73260002" opens 7326.2.
const ButtonDef bt_engsetup_panel_operation[] = {
    grid(17, "Button\nTally", nullptr, BT_JMP, "#73260009"),
    grid(19, "Frame", "Trans Rate Display", BT_SELECTOR, "~@Trans Rate Display#Frame"),
    grid(20, "Timecode", "Trans Rate Display", BT_SELECTOR, "~@Trans Rate Display#Timecode"),
    grid(21, "S-Bus\nName Link", nullptr, BT_TOGGLE, "~@S-Bus Name Link#*"),
    grid(22, "Effect\nMode", nullptr, BT_JMP, "#73260002"),
    grid(33, "Sw'er\nLocal", "Source/Dest Name", BT_SELECTOR, "~@Source/Dest Name#Sw'er Local"),
    grid(34, "S-Bus\nDescript", "Source/Dest Name", BT_SELECTOR, "~@Source/Dest Name#S-Bus Description"),
    grid(35, "S-Bus\nType+Num", "Source/Dest Name", BT_SELECTOR, "~@Source/Dest Name#S-Bus Type+No."),
    grid2(36, "Auto", "~@Name Display Mode#Auto"),
    grid2(37, "2\nCharacters", "~@Name Display Mode#2 Character"),
    grid2(38, "4\nCharacters", "~@Name Display Mode#4 Character"),
    grid(49, "Vorla Pad\nMode", nullptr, BT_JMP, "#73260003"),
    grid(50, "Custom\nButton", nullptr, BT_JMP, "#73260004"),
    grid(51, "Sensitivity", nullptr, BT_JMP, "#73260005"),
    grid(52, "Left", "Main Split Fader", BT_SELECTOR, "~@Main Split Fader#Left"),
    grid(53, "Right", "Main Split Fader", BT_SELECTOR, "~@Main Split Fader#Right"),
    grid(54, "Macro", nullptr, BT_JMP, "#73260006"),
    swrgrid::kButtonEnd,
};

#define EM_LOCAL "LOCAL@" PO_EM

// Buttons 33 to 36 name their setting directly. Those from 49 on carry LOCAL paths and come to
// effect_button, which spreads one press over several paths or opens the window.
const ButtonDef bt_engsetup_panel_operation_effectmode[] = {
    grid(33, "Recall", "Recall Mode", BT_SELECTOR, "~@Recall Mode#Recall"),
    grid(34, "Recall\n&Rewind", "Recall Mode", BT_SELECTOR, "~@Recall Mode#Recall&Rewind"),
    grid(35, "Edit Enable\nAuto Off", nullptr, BT_TOGGLE, "~@Edit Enable Auto Off#*"),
    grid(36, "1st KF\nAuto Insert", nullptr, BT_TOGGLE, "~@1st KF Auto Insert#*"),
    grid(49, "Effect\nAuto Save", nullptr, BT_TOGGLE, EM_LOCAL "@Effect Auto Save#*"),
    grid(50, "Default KF\nDuration", nullptr, BT_JMP_10, EM_LOCAL "@Default KF Duration#*"),
    grid(51, "GPI", "Rewind&1st KF", BT_TOGGLE, "LOCAL@Rewind&1st KF@GPI#*"),
    grid(52, "P-Bus", "Rewind&1st KF", BT_TOGGLE, "LOCAL@Rewind&1st KF@P-Bus#*"),
    grid(53, "DDR/VTR", "Rewind&1st KF", BT_TOGGLE, "LOCAL@Rewind&1st KF@DDR/VTR#*"),
    grid(54, "Macro", "Rewind&1st KF", BT_TOGGLE, "LOCAL@Rewind&1st KF@MACRO#*"),
    swrgrid::kButtonEnd,
};

// Must spell the same path as kTypeLocal. It is a macro because the button commands are joined
// from string literals.
#define BT_LOCAL "LOCAL@" PO_BT "@Tally Type"

// The type buttons and "Independ" only change the selection; button 54 is the one that sends it.
const ButtonDef bt_engsetup_panel_operation_button_tally[] = {
    grid(33, "R1", "Tally Type", BT_SELECTOR, BT_LOCAL "#R1"),
    grid(34, "R2", "Tally Type", BT_SELECTOR, BT_LOCAL "#R2"),
    grid(35, "R3", "Tally Type", BT_SELECTOR, BT_LOCAL "#R3"),
    grid(36, "R4", "Tally Type", BT_SELECTOR, BT_LOCAL "#R4"),
    grid(37, "Independ", "Tally Type", BT_SELECTOR, BT_LOCAL "#Independ"),
    grid(49, "R5", "Tally Type", BT_SELECTOR, BT_LOCAL "#R5"),
    grid(50, "R6", "Tally Type", BT_SELECTOR, BT_LOCAL "#R6"),
    grid(51, "R7", "Tally Type", BT_SELECTOR, BT_LOCAL "#R7"),
    grid(52, "R8", "Tally Type", BT_SELECTOR, BT_LOCAL "#R8"),
    grid(54, "Execute", nullptr, BT_EXECUTE, BT_LOCAL "@Execute#*"),
    swrgrid::kButtonEnd,
};
