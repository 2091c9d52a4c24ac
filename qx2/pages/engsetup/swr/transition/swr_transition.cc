// The Transition section: per bank the transition preview, key transition,
// bus toggle and split fader (7334.0), the preset colour mix settings
// (7334.1) and the fader curve (7334.2). The Sub banks of Multi Program 2
// mode are editable only while their M/E runs that mode.
#include "qx2/pages/engsetup/swr/transition/swr_transition_local.h"

#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace swrtrans {

// Runs three setup pages on tables that hold the banks' settings as display text. A notification
// comes in as MSG_COMMAND, its path picks the bank and item, the text is stored, and list and
// buttons are redrawn from the table. A button press goes the other way: it becomes a put command
// and leaves the table alone, so the screen follows the notifications and not the press. Rows 0-3
// are the main banks, and row + 4 is the Sub bank of the same M/E. Tallies sent to the pages' own
// buttons carry a LOCAL prefix, which the notification code ignores.
const char Mecmd[8][10] = {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"};
// Columns 1 and 2 keep the notified text as it came; column 3 holds "On" or "Off" and column 4
// "Enable" or "Disable". An empty text means nothing has been stored since SwrTransition_Reset.
// The table outlives a visit to the page, so the next visit starts with the last known texts.
char TransStatus[8][5][64];
int TransNowline = 1;
const int TransListID = 1;
// A key column (3-6) holds the key's own name when the key is on and an empty text when it is off,
// so the list can show the cell as it stands. Column 7 holds "Enable" or "Disable".
char SwiTraPreStatus[8][8][64];
int SwiTransNowline = 1;
const int SwiTransListID = 1;
const char *const Keylist[4] = {"Key1", "Key2", "Key3", "Key4"};
const char *const Dsklist[4] = {"DSK1", "DSK2", "DSK3", "DSK4"};
const char *const Keycmd[4] = {"KEY1", "KEY2", "KEY3", "KEY4"};
const char *const KeyButtontbl[8] = {"Key1", "Key2", "Key3", "Key4", "DSK1", "DSK2", "DSK3", "DSK4"};
// A single space stands for a curve not yet notified.
char SwiTraTraStatus[4][64] = {" ", " ", " ", " "};
const char SwiTraTraPagepath[] = "Engineering Setup@Switcher@Transition@Transition Curve";
const char SwiTraTraParameter[] = "Fader Curve";

// The row modulo 4 picks the number, so a Sub row gets that of its main bank: rows 1 and 5 both
// give 2, rows 3 and 7 give 0. A row outside 0-7 gives -1.
int me_of_row(int row)
{
    static constexpr int kMe[4] = {1, 2, 3, 0};
    return row >= 0 && row < 8 ? kMe[row % 4] : -1;
}

// Main and Sub row of one M/E give the same answer, so callers that mean only Sub banks must also
// test row >= 4.
int row_mp2(int row) { return isMP2SettingME(me_of_row(row)) == 1 ? 1 : 0; }

// The names are searched as substrings, and "M/E-1" is also part of "M/E-1 Sub". The Sub rows 4-7
// therefore have to be tried first; in plain row order a path ending in "@M/E-1 Sub" would give
// row 0 instead of 4.
int bank_of_path(const char *path)
{
    static constexpr int kOrder[8] = {4, 5, 6, 7, 0, 1, 2, 3};
    for (int r : kOrder)
        if (std::strstr(path, Mecmd[r]))
            return r;
    return -1;
}

// Called from the Preset Color Mix page, which also subscribes to the bus toggles, so the
// Transition page's table stays current while that page is shown. A refused value leaves the old
// text in place.
int bustoggle_store(const char *path, const char *value)
{
    int row = bank_of_path(path);
    if (row < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Transition: no bank in [%.96s]", path);
        return -1;
    }
    char *text = TransStatus[row][3];
    if (!std::strcmp(value, "true"))
        ktr_strncpy(text, "On", 64);
    else if (!std::strcmp(value, "false"))
        ktr_strncpy(text, "Off", 64);
    else {
        Log_Output(3, LOGMOD_SWR_SETUP, "Transition: Bus Toggle@%s value [%.32s] refused", Mecmd[row], value);
        return -1;
    }
    return 0;
}

} // namespace swrtrans

using namespace swrtrans;

namespace {

constexpr const char *kTrPath = "Engineering Setup@Switcher@Transition";
constexpr const char *kTrLocal = "LOCAL@Engineering Setup@Switcher@Transition";
constexpr const char *kPcmPath = "Engineering Setup@Switcher@Transition@Preset Color Mix";
constexpr const char *kPcmLocal = "LOCAL@Engineering Setup@Switcher@Transition@Preset Color Mix";
constexpr const char *kBar = "---";
constexpr const char *kEmpty = "";
// Items of the Transition page in their column order.
constexpr const char *kTrItems[4] = {"Transition Preview", "Key Transition", "Bus Toggle", "Split Fader"};

// Joins the parts as path#value, for instance "LOCAL@Engineering Setup@Switcher@Transition@Split
// Fader#true", the same form as the command strings of the buttons.
void tally(const char *base, const char *item, const char *value)
{
    char line[256];
    std::snprintf(line, sizeof line, "%s@%s#%s", base, item, value);
    SendDummyTally(line);
}

// ---- Transition page

int cursor_row(int nowline) { return nowline >= 1 && nowline <= 8 ? nowline - 1 : 0; }

// Redraws all 40 cells from TransStatus. The bar is put in at display time only; the stored text
// of a Sub bank is not overwritten.
void trans_listdisp()
{
    for (int r = 0; r < 8; r++) {
        LS_SetData(TransListID, 0, r, TransStatus[r][0]);
        for (int c = 1; c <= 4; c++) {
            const char *t = TransStatus[r][c];
            // Of a Sub row only the bus toggle (column 3) can show a value, and only in Multi
            // Program 2 mode.
            if (r >= 4 && (c != 3 || !row_mp2(r)))
                t = kBar;
            LS_SetData(TransListID, c, r, t);
        }
    }
}

// Brings buttons 33-38 in line with the cursor's bank: first which can be pressed, then which are
// lit.
void trans_status_buttondisp()
{
    // The cursor variable counts from 1; cursor_row turns it into a row and takes any value
    // outside 1-8 as row 0.
    const int row = cursor_row(TransNowline);
    const bool sub = row >= 4, mp2 = row_mp2(row) != 0, locked = SwrSetup_IsLocked() != 0;
    // On a main bank all six buttons are enabled, on a Sub bank at most 37 (Bus Toggle). With the
    // lock on, the states set by transition_create must stand, so neither this loop nor the button
    // 38 steps below may run.
    if (!locked)
        for (int id = 33; id <= 38; id++)
            BT_SetDisable(id, sub && !(id == 37 && mp2) ? 1 : 0);
    const char *pvw = TransStatus[row][1], *key = TransStatus[row][2];
    // On a main bank an empty or unknown text sends no tally, so the buttons keep their state; on
    // a Sub bank the stored text is sent whatever it is.
    if (sub || !std::strcmp(pvw, "One Time") || !std::strcmp(pvw, "Normal"))
        tally(kTrLocal, "Transition Preview", pvw);
    if (sub || !std::strcmp(key, "Same") || !std::strcmp(key, "Independ"))
        tally(kTrLocal, "Key Transition", key);
    const char *bus = TransStatus[row][3];
    // Split Fader (38) cannot be pressed while the main bank's bus toggle is on. This has to
    // follow the loop above, which has just enabled 38.
    if (!std::strcmp(bus, "On")) {
        tally(kTrLocal, "Bus Toggle", !sub || mp2 ? "true" : "false");
        if (!sub && !locked)
            BT_SetDisable(38, 1);
    } else if (!std::strcmp(bus, "Off")) {
        tally(kTrLocal, "Bus Toggle", "false");
        if (!sub && !locked)
            BT_SetDisable(38, 0);
    }
    tally(kTrLocal, "Split Fader", !std::strcmp(TransStatus[row][4], "Enable") ? "true" : "false");
}

// Stores one notification and redraws. A path of this section that names none of the four items
// stores nothing but still redraws; a path with an item but no bank is logged and leaves the
// screen as it was.
void trans_status_tallyset(const char *path, const char *value)
{
    if (std::strstr(path, "LOCAL") || !std::strstr(path, kTrPath))
        return;
    for (int i = 0; i < 4; i++) {
        char item[32];
        std::snprintf(item, sizeof item, "@%s", kTrItems[i]);
        if (!std::strstr(path, item))
            continue;
        int row = bank_of_path(path);
        if (row < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Transition: no bank in [%.96s]", path);
            return;
        }
        // Column 0 is the bank name, so item i lives in column i + 1. With "@Bus Toggle@M/E-2 Sub"
        // and "true", i is 2 and the row 5, and TransStatus[5][3] becomes "On".
        char *text = TransStatus[row][i + 1];
        // Preview and key transition arrive as display text; the two toggles arrive as "true" or
        // "false" and are translated. Another toggle value is logged and the old text kept.
        if (i < 2) {
            ktr_strncpy(text, value, 64);
        } else if (!std::strcmp(value, "true")) {
            ktr_strncpy(text, i == 2 ? "On" : "Enable", 64);
        } else if (!std::strcmp(value, "false")) {
            ktr_strncpy(text, i == 2 ? "Off" : "Disable", 64);
        } else {
            Log_Output(3, LOGMOD_SWR_SETUP, "Transition: %s@%s value [%.32s] refused", kTrItems[i], Mecmd[row], value);
        }
    }
    trans_listdisp();
    trans_status_buttondisp();
}

// Sends a setting for the cursor's bank. With the cursor on row 1, "Bus Toggle" and "true" give
// "put Engineering Setup@Switcher@Transition@Bus Toggle@M/E-2#true".
void trans_put(const char *item, const char *value)
{
    const int row = cursor_row(TransNowline);
    char bank[128];
    std::snprintf(bank, sizeof bank, "%s#", Mecmd[row]);
    char item_at[128];
    std::snprintf(item_at, sizeof item_at, "%s@", item);
    Net_SendCommandFormat("%s%s%s%s", "put Engineering Setup@Switcher@Transition@", item_at, bank, value);
}

// The two bank pages (Transition, Preset Color Mix) take a bank from a
// touch on their list or a turn of knob 1, and their buttons, alike.
struct BankPage {
    // The list's id, compared with the ax of a list message.
    int list;
    const char *name;
    // Gets a row already checked to be 0-7.
    void (*select)(int row);
    void (*button)(const char *path, const char *value);
};

// Keeps list cursor, knob 1 and the page's own cursor on the same bank: whichever control was
// moved, the other one is set to match. List rows count from 0 and knob values from 1, so row 4
// and knob value 5 are both "M/E-1 Sub".
void bank_page_message(int msg, intptr_t ax, intptr_t bx, const BankPage &page)
{
    // Holds a row or knob value only for list and knob messages; for a button message bx is a text
    // handle or 0.
    const int v = static_cast<int>(bx);
    if (msg == LMSG_BTNSEL) {
        if (!ax)
            return;
        // A button without a value is passed on with an empty text.
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        page.button(MsgText(ax), value);
    } else if (msg == LMSG_LISTSEL) {
        if (ax != page.list)
            return;
        if (v < 0 || v > 7) {
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: list row %d outside 0-7", page.name, v);
            return;
        }
        page.select(v);
        NB_SetVar(1, v + 1);
    } else if (msg == LMSG_KNOBVAR) {
        if (ax != 1)
            return;
        if (v < 1 || v > 8) {
            Log_Output(3, LOGMOD_SWR_SETUP, "%s: Bank %d outside 1-8", page.name, v);
            return;
        }
        LS_SetNowLine(page.list, v - 1);
        page.select(v - 1);
    }
}

// Turns a press into a put. The path must equal the LOCAL path of an item in full, so presses of
// other buttons, such as the "@FTB" ones, fall through without effect.
void trans_btnsel(const char *path, const char *value)
{
    const int row = cursor_row(TransNowline);
    char local[128];
    for (int i = 0; i < 4; i++) {
        std::snprintf(local, sizeof local, "%s@%s", kTrLocal, kTrItems[i]);
        if (std::strcmp(path, local))
            continue;
        // The selector buttons carry the wanted value themselves. The toggles ignore theirs and
        // send the opposite of the stored text; an empty text counts as off, so the first press
        // sends "true".
        if (i < 2)
            trans_put(kTrItems[i], value);
        else if (i == 2)
            trans_put(kTrItems[i], !std::strcmp(TransStatus[row][3], "On") ? "false" : "true");
        else
            trans_put(kTrItems[i], !std::strcmp(TransStatus[row][4], "Enable") ? "false" : "true");
        return;
    }
}

void trans_select(int row)
{
    TransNowline = row + 1;
    trans_status_buttondisp();
}

// Both ax and bx must be set for a notification; its value is copied into a local buffer, cut to
// 1023 characters at most, before it is parsed.
int transition_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        char value[1024];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        trans_status_tallyset(MsgText(ax), value);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_BTNSEL:
    case LMSG_KNOBVAR:
        bank_page_message(msg, ax, bx, BankPage{TransListID, "Transition", trans_select, trans_btnsel});
        break;
    default: break;
    }
    return 0;
}

// Used with "add" and "remove" alike, so that leaving the page takes back exactly what entering it
// asked for: the list and three items for eight banks, 25 commands in all. Key Transition is not
// among them; transition_create reads it instead.
void trans_addorrm(const char *verb)
{
    Net_SendCommandFormat("%s %s@List", verb, kTrPath);
    static constexpr const char *kItems[3] = {"@Transition Preview", "@Bus Toggle", "@Split Fader"};
    for (const char *item : kItems)
        for (int r = 0; r < 8; r++)
            Net_SendCommandFormat("%s %s%s@%s", verb, kTrPath, item, Mecmd[r]);
}

// With on set, subscribes, fills the list and puts the cursor on row 0; with 0 it only sends the
// removes. TransStatus is not cleared, apart from the names being written again.
int transition_create(int on)
{
    if (!on) {
        trans_addorrm("remove");
        return 0;
    }
    trans_addorrm("add");
    // Key Transition is read once for the main banks, since Sub rows show a bar in that column.
    for (int r = 0; r < 4; r++)
        Net_SendCommandFormat("read %s@Key Transition@%s", kTrPath, Mecmd[r]);
    for (int r = 0; r < 8; r++) {
        ktr_strncpy(TransStatus[r][0], Mecmd[r], sizeof TransStatus[r][0]);
        LS_SetData(TransListID, 0, r, TransStatus[r][0]);
    }
    trans_listdisp();
    for (int r = 4; r < 8; r++)
        if (!row_mp2(r))
            LS_SetHStatus(TransListID, r, 1);
    // The page row names the empty NB_Non, so the knob column is built here. It has to exist
    // before NB_SetVar puts knob 1 on bank 1.
    NB_Create(nb_engsetup_switcher_transition_mp2, reinterpret_cast<intptr_t>(""));
    TransNowline = 1;
    LS_SetNowLine(TransListID, 0);
    NB_SetVar(1, 1);
    // The lock is applied once, here: trans_status_buttondisp leaves button states alone while
    // locked. The page jumps 53 and 54 stay usable.
    if (SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52})
            BT_SetDisable(id, 1);
    trans_status_buttondisp();
    return 0;
}

// ---- Preset Color Mix page

const char *key_name(int row, int k) { return (row % 4 == 3 ? Dsklist : Keylist)[k]; }

// Redraws all cells; the bars and blanks replace the stored text on screen only.
void switrapre_listdisp()
{
    for (int r = 0; r < 8; r++) {
        for (int c = 0; c < 8; c++) {
            const char *t = SwiTraPreStatus[r][c];
            // The four key columns of a Sub row show one bar between them: column 3 has it and 4-6
            // are blank. Stroke mode and one-time enable show their values only in Multi Program 2
            // mode.
            if (r >= 4) {
                const bool mp2 = row_mp2(r) != 0;
                if (c == 3 || (!mp2 && (c == 2 || c == 7)))
                    t = kBar;
                else if (c >= 4 && c <= 6)
                    t = kEmpty;
            }
            LS_SetData(SwiTransListID, c, r, t);
        }
    }
}

// Sets captions, button states and lit buttons for the cursor's bank.
void switrapre_status_buttondisp()
{
    const int row = cursor_row(SwiTransNowline);
    const bool sub = row >= 4, mp2 = row_mp2(row) != 0;
    // Rows 3 and 7 (P/P) caption buttons 19-22 as DSK1-DSK4, the other rows as Key1-Key4. The
    // commands behind them stay KEY1-KEY4.
    for (int k = 0; k < 4; k++)
        BT_SetCaption(19 + k, key_name(row, k));
    if (!SwrSetup_IsLocked()) {
        // On a Sub bank in Multi Program 2 mode only stroke mode (17, 18) and one-time enable (33)
        // can be pressed; the keys follow the main bank.
        for (int id : {17, 18, 19, 20, 21, 22, 33})
            BT_SetDisable(id, sub && !(mp2 && (id == 17 || id == 18 || id == 33)) ? 1 : 0);
    }
    // A Sub bank whose mode is off has no settings to show: its stroke text is dropped and every
    // tally cleared, so nothing stays lit from the bank shown before.
    if (sub && !mp2) {
        SwiTraPreStatus[row][2][0] = 0;
        tally(kPcmLocal, "Stroke Mode", "");
        for (int k = 0; k < 4; k++) {
            char item[32];
            std::snprintf(item, sizeof item, "Non Drop Key@%s", Keycmd[k]);
            tally(kPcmLocal, item, "false");
        }
        tally(kPcmLocal, "One Time Enable", "false");
        return;
    }
    const char *stroke = SwiTraPreStatus[row][2];
    if (!std::strcmp(stroke, "Normal") || !std::strcmp(stroke, "Single"))
        tally(kPcmLocal, "Stroke Mode", stroke);
    for (int k = 0; k < 4; k++) {
        const char *t = SwiTraPreStatus[row][3 + k];
        char item[32];
        std::snprintf(item, sizeof item, "Non Drop Key@%s", Keycmd[k]);
        // A key counts as on only if the cell holds the name for this row, "DSK2" for KEY2 on P/P
        // but "Key2" on M/E-1. A text that is neither this name nor empty sends no tally.
        if (!std::strcmp(t, key_name(row, k)))
            tally(kPcmLocal, item, "true");
        else if (!t[0])
            tally(kPcmLocal, item, "false");
    }
    const char *once = SwiTraPreStatus[row][7];
    if (!std::strcmp(once, "Enable"))
        tally(kPcmLocal, "One Time Enable", "true");
    else if (!std::strcmp(once, "Disable"))
        tally(kPcmLocal, "One Time Enable", "false");
}

// 0 when the list and buttons are to be shown again.
int switrapre_status_tallyset(const char *path, const char *value)
{
    // Bus toggles lie outside kPcmPath, so after the store such a path leaves with 1 at the next
    // test. A result of 1 redraws the list alone, -1 redraws nothing.
    if (std::strstr(path, "Engineering Setup@Switcher@Transition@Bus Toggle"))
        bustoggle_store(path, value);
    if (std::strstr(path, "LOCAL") || !std::strstr(path, kPcmPath))
        return 1;
    if (std::strstr(path, "@Stroke Mode")) {
        int row = bank_of_path(path);
        if (row < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Preset Color Mix: no bank in [%.96s]", path);
            return 1;
        }
        ktr_strncpy(SwiTraPreStatus[row][2], value, 64);
    }
    if (std::strstr(path, "@Non Drop Key")) {
        int row = bank_of_path(path), k = -1;
        for (int i = 0; i < 4 && k < 0; i++)
            if (std::strstr(path, Keycmd[i]))
                k = i;
        if (row < 0 || k < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Preset Color Mix: no bank or key in [%.96s]", path);
            return 1;
        }
        // Any value but "true" switches the key off, unlike One Time Enable, which refuses unknown
        // values.
        const bool on = !std::strcmp(value, "true");
        ktr_strncpy(SwiTraPreStatus[row][3 + k], on ? key_name(row, k) : "", 64);
        // The Sub bank takes over its main bank's keys while the mode is on. "@Non Drop
        // Key@P/P@KEY2" with "true" gives row 3 and k 1, so "DSK2" goes into column 4 of row 3 and
        // of row 7.
        if (row < 4 && row_mp2(row))
            ktr_strncpy(SwiTraPreStatus[row + 4][3 + k], on ? key_name(row + 4, k) : "", 64);
    }
    if (std::strstr(path, "@One Time Enable")) {
        int row = bank_of_path(path);
        if (row < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Preset Color Mix: no bank in [%.96s]", path);
            return 1;
        }
        if (!std::strcmp(value, "true"))
            ktr_strncpy(SwiTraPreStatus[row][7], "Enable", 64);
        else if (!std::strcmp(value, "false"))
            ktr_strncpy(SwiTraPreStatus[row][7], "Disable", 64);
        else {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "Preset Color Mix: One Time Enable@%s value [%.32s] refused", Mecmd[row], value);
            return -1;
        }
    }
    return 0;
}

// Sends a setting for the cursor's bank. Only Stroke Mode uses value; one-time enable and the keys
// send the opposite of the stored text. Here item is a key's command name, "KEY1" to "KEY4", and
// not "Non Drop Key".
void switrapre_status_put(const char *item, const char *value)
{
    const int row = cursor_row(SwiTransNowline);
    if (!std::strcmp(item, "Stroke Mode")) {
        Net_SendCommandFormat("%s%s%s%s%s", "put Engineering Setup@Switcher@Transition@Preset Color Mix@",
                              "Stroke Mode@", Mecmd[row], "#", value);
    } else if (!std::strcmp(item, "One Time Enable")) {
        Net_SendCommandFormat("put %s@%s@%s%s", kPcmPath, item, Mecmd[row],
                              !std::strcmp(SwiTraPreStatus[row][7], "Enable") ? "#false" : "#true");
    } else {
        for (int k = 0; k < 4; k++) {
            char key[16];
            std::snprintf(key, sizeof key, "%s#", Keycmd[k]);
            if (std::strcmp(item, Keycmd[k]))
                continue;
            // A Sub bank's keys are its main bank's.
            const char *bank = Mecmd[row % 4];
            Net_SendCommandFormat("%s%s@%s%s", "put Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@",
                                  bank, key, !std::strcmp(SwiTraPreStatus[row][3 + k], key_name(row, k)) ? "false" : "true");
        }
    }
}

// Compares whole LOCAL paths, which name no bank; switrapre_status_put adds it from the cursor.
void switrapre_button_sel(const char *path, const char *value)
{
    char local[160];
    std::snprintf(local, sizeof local, "%s@Stroke Mode", kPcmLocal);
    if (!std::strcmp(path, local)) {
        switrapre_status_put("Stroke Mode", value);
        return;
    }
    std::snprintf(local, sizeof local, "%s@One Time Enable", kPcmLocal);
    if (!std::strcmp(path, local)) {
        switrapre_status_put("One Time Enable", value);
        return;
    }
    for (int k = 0; k < 4; k++) {
        std::snprintf(local, sizeof local, "%s@Non Drop Key@%s", kPcmLocal, Keycmd[k]);
        if (!std::strcmp(path, local)) {
            switrapre_status_put(Keycmd[k], value);
            return;
        }
    }
}

void switrapre_select(int row)
{
    SwiTransNowline = row + 1;
    switrapre_status_buttondisp();
}

// Splits the result of switrapre_status_tallyset: 0 redraws buttons and list, 1 the list, -1
// nothing.
int presetcolormix_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        // This test has to come before the parsing: switrapre_status_tallyset looks for the bus
        // toggle path before its own LOCAL test, and a LOCAL bus toggle tally contains that path
        // too.
        if (std::strstr(path, "LOCAL"))
            break;
        char value[1024];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        int rc = switrapre_status_tallyset(path, value);
        if (rc == 0) {
            switrapre_status_buttondisp();
            switrapre_listdisp();
        } else if (rc > 0) {
            switrapre_listdisp();
        }
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_BTNSEL:
    case LMSG_KNOBVAR:
        bank_page_message(msg, ax, bx,
                          BankPage{SwiTransListID, "Preset Color Mix", switrapre_select, switrapre_button_sel});
        break;
    default: break;
    }
    return 0;
}

// Sends the same 41 paths for "add" and "remove". Keys are asked for on the main banks only, as
// the Sub banks have none of their own.
void switrapre_addorrm(const char *verb)
{
    Net_SendCommandFormat("%s %s@List", verb, kPcmPath);
    for (int r = 0; r < 8; r++)
        Net_SendCommandFormat("%s %s@Bus Toggle@%s", verb, kTrPath, Mecmd[r]);
    for (int r = 0; r < 8; r++)
        Net_SendCommandFormat("%s %s@Stroke Mode@%s", verb, kPcmPath, Mecmd[r]);
    for (int r = 0; r < 4; r++)
        for (int k = 0; k < 4; k++)
            Net_SendCommandFormat("%s %s@Non Drop Key@%s@%s", verb, kPcmPath, Mecmd[r], Keycmd[k]);
    for (int r = 0; r < 8; r++)
        Net_SendCommandFormat("%s %s@One Time Enable@%s", verb, kPcmPath, Mecmd[r]);
}

int presetcolormix_create(int on)
{
    if (!on) {
        switrapre_addorrm("remove");
        return 0;
    }
    switrapre_addorrm("add");
    for (int r = 0; r < 8; r++) {
        std::snprintf(SwiTraPreStatus[r][0], sizeof SwiTraPreStatus[r][0], "%d", r + 1);
        ktr_strncpy(SwiTraPreStatus[r][1], Mecmd[r], sizeof SwiTraPreStatus[r][1]);
    }
    switrapre_listdisp();
    // Sub rows with the mode off are marked as a whole; with it on, only their key cells (columns
    // 3-6) are, because the other settings can be edited.
    for (int r = 4; r < 8; r++) {
        if (!row_mp2(r)) {
            LS_SetHStatus(SwiTransListID, r, 1);
        } else {
            for (int c = 3; c <= 6; c++)
                LS_SetStatus(SwiTransListID, c, r, 1);
        }
    }
    NB_Create(nb_engsetup_switcher_transition_presetcolormix_mp2, reinterpret_cast<intptr_t>(""));
    SwiTransNowline = 1;
    LS_SetNowLine(SwiTransListID, 0);
    NB_SetVar(1, 1);
    // As on the Transition page, the lock is applied once here and switrapre_status_buttondisp
    // then leaves the states alone.
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 21, 22, 33})
            BT_SetDisable(id, 1);
    switrapre_status_buttondisp();
    return 0;
}

// ---- Transition Curve page

constexpr int kCurveBanks = 4;

// Shows bank 0 (M/E-1) only; the other three texts are stored but not displayed. The tally lights
// the button whose value equals the text, and the starting space equals neither.
void switratra_disp()
{
    LS_SetData(1, 0, 0, SwiTraTraParameter);
    LS_SetData(1, 1, 0, SwiTraTraStatus[0]);
    char item[64];
    std::snprintf(item, sizeof item, "Transition Curve@%s", SwiTraTraParameter);
    tally(kTrLocal, item, SwiTraTraStatus[0]);
}

void switratra_tallyset(const char *path, const char *value)
{
    if (std::strstr(path, "LOCAL") || !std::strstr(path, SwiTraTraPagepath))
        return;
    const char *p = std::strstr(path, "@Fader Curve@");
    if (!p)
        return;
    p += std::strlen("@Fader Curve@");
    // The rest of the path must equal a main bank name in full, so "M/E-1 Sub" is logged and not
    // mistaken for "M/E-1".
    for (int b = 0; b < kCurveBanks; b++)
        if (!std::strcmp(p, Mecmd[b])) {
            ktr_strncpy(SwiTraTraStatus[b], value, sizeof SwiTraTraStatus[b]);
            switratra_disp();
            return;
        }
    Log_Output(3, LOGMOD_SWR_SETUP, "Transition Curve: no bank in [%.96s]", path);
}

int transitioncurve_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (msg == MSG_COMMAND && ax && bx) {
        char value[1024];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        switratra_tallyset(MsgText(ax), value);
    } else if (msg == LMSG_BTNSEL && ax && bx) {
        if (!std::strstr(MsgText(ax), "@Fader Curve"))
            return 0;
        char value[64];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        // One press sets the same curve on all four main banks.
        for (int b = 0; b < kCurveBanks; b++)
            Net_SendCommandFormat("put %s@%s@%s#%s", SwiTraTraPagepath, SwiTraTraParameter, Mecmd[b], value);
    }
    return 0;
}

int transitioncurve_create(int on)
{
    if (!on) {
        for (int b = 0; b < kCurveBanks; b++)
            Net_SendCommandFormat("remove %s@%s@%s", SwiTraTraPagepath, SwiTraTraParameter, Mecmd[b]);
        return 0;
    }
    // Texts of an earlier visit are dropped, so the list shows a blank setting until the curve is
    // notified.
    for (int b = 0; b < kCurveBanks; b++)
        ktr_strncpy(SwiTraTraStatus[b], " ", sizeof SwiTraTraStatus[b]);
    // M/E-1 stands for all four banks here: it is the one asked for and the one switratra_disp
    // shows.
    Net_SendCommandFormat("%s %s%s@%s", "add", SwiTraTraPagepath, "@Fader Curve", "M/E-1");
    switratra_disp();
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(17, 1);
        BT_SetDisable(18, 1);
    }
    return 0;
}

} // namespace

// Touches memory only: no command is sent and no list or button redrawn. The curves go back to a
// space, not to an empty text, as at start-up.
void SwrTransition_Reset()
{
    std::memset(TransStatus, 0, sizeof TransStatus);
    std::memset(SwiTraPreStatus, 0, sizeof SwiTraPreStatus);
    for (auto &t : SwiTraTraStatus)
        ktr_strncpy(t, " ", sizeof t);
    TransNowline = SwiTransNowline = 1;
}

// Each pair holds the message handler first and the create function second.
const PageProcDef pc_engsetup_switcher_transition = {transition_proc, transition_create};
const PageProcDef pc_engsetup_switcher_transition_presetcolormix = {presetcolormix_proc, presetcolormix_create};
const PageProcDef pc_engsetup_switcher_transition_transitioncurve = {transitioncurve_proc, transitioncurve_create};
