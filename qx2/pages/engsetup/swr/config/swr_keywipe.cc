// Key/Wipe/FM/CCR (7335.0) with its sub pages Show Key (7335.1) and Key
// Auto Drop (7335.2): per-bank key memory, mask/border order, key
// priority, crosspoint hold, pattern limit transition and default wipe
// soft edge; video-process memory, frame-memory auto store and the colour
// corrector's internal-signal enable; show-key enables and hold time; the
// automatic drop of keys and downstream keys.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace swrkeywipe {
namespace {

// Keeps each bank's key settings as texts in KeywipeStatus and shows them in a list, with buttons
// lit for the bank under the cursor. Opening the main page blanks the texts and sends add commands
// for the setting paths; incoming commands then fill the texts, the list and the buttons. Setting
// buttons send put commands and leave the table alone, so the display follows the value that comes
// in, not the press. List, knob and buttons share KeywipeNowbank, and a pane ID pairs the CCR
// question with its answer. The two sub pages do their work on opening and ignore messages.
constexpr const char *kPath = "Engineering Setup@Switcher@Key/Wipe";
constexpr const char *kLocalPath = "LOCAL@Engineering Setup@Switcher@Key/Wipe";
constexpr const char *kFmAutoStore = "Engineering Setup@Switcher@Key/Wipe@FM Auto Store";
constexpr const char *kCcr = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl";
// Does not begin with kLocalPath, so keywipe_button_sel would reject it; the page procedure
// compares it first.
constexpr const char *kLocalCcr = "LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl";
constexpr const char *kBanks[4] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
constexpr const char *kCcrPaneText =
    "When you turn this mode on, you can also\nselect signals generated within the switcher\n"
    "on the CCR1 and CCR2 buses.\nPlease note that a picture will shift\ndownwards while selecting M/E output\n"
    "signals.\n\nAre you sure you want to continue this\noperation?";

// The bank items in list-column order (column 1-6).
enum Item { KeyMemory = 1, MaskBorder, KeyPriority, XptHold, PatternLimit, WipeEdge };
// Indexed by Item. Entry 0 is null because column 0 holds the bank name, so loops over the items
// must start at KeyMemory.
constexpr const char *kItems[7] = {nullptr,         "@Key Memory",    "@Mask/Border Process",      "@Key Priority",
                                   "@Xpt Hold Mode", "@Pattern Limit Transition", "@Wipe Edge Default@Soft"};

constexpr uint32_t kWhite = 0xFFFFFF;

// Indexed by bank (0-3), then list column: column 0 is the bank name, columns 1-6 follow Item.
// Mask/border and crosspoint texts are stored in a shortened form.
char KeywipeStatus[4][7][64];
int KeywipeListIDBank = 1;
// Counts from 1 (1-4), while list rows and KeywipeStatus count from 0; subtract 1 before indexing.
int KeywipeNowbank = 1;
// Follows the incoming CCR command, not the button press, so it changes once the setting has been
// reported.
int Swkwfc_CCR_ReEntry = 0;
// ID of the open confirmation pane, -1 when none is awaited.
int Swkwfc_PaneID = -1;

int is_256() { return SYS_TargetSwrType == 256; }

void status_init()
{
    // The single blank matches none of the values tested in keywipe_status_buttondisp, so a
    // setting that has not arrived lights no button.
    for (int b = 0; b < 4; b++) {
        ktr_strncpy(KeywipeStatus[b][0], kBanks[b], sizeof KeywipeStatus[b][0]);
        for (int i = 1; i < 7; i++)
            ktr_strncpy(KeywipeStatus[b][i], " ", sizeof KeywipeStatus[b][i]);
    }
}

// "add" or "remove" of every bank item ("Wipe Edge Default@Soft" not on
// model 256).
void keywipe_addorrm(const char *verb)
{
    // Opening and closing go through this same loop, so whatever was added is also removed. It
    // sends 6 x 4 = 24 commands, or 5 x 4 = 20 on model 256.
    for (int i = KeyMemory; i <= WipeEdge; i++) {
        if (i == WipeEdge && is_256())
            continue;
        for (int me = 1; me <= 3; me++)
            Net_SendCommandFormat("%s %s%s%s%d", verb, kPath, kItems[i], "@M/E-", me);
        Net_SendCommandFormat("%s %s%s%s", verb, kPath, kItems[i], "@P/P");
    }
}

void tally(const char *item, const char *value)
{
    // Builds a line such as "LOCAL@Engineering Setup@Switcher@Key/Wipe@Key Memory#Full".
    char line[192];
    std::snprintf(line, sizeof line, "%s@%s#%s", kLocalPath, item, value);
    SendDummyTally(line);
}


// Lights the buttons of the cursor bank's settings.
void keywipe_status_buttondisp()
{
    const int bank = KeywipeNowbank - 1;
    if (bank < 0 || bank > 3)
        return;
    char s[7][64];
    std::memcpy(s, KeywipeStatus[bank], sizeof s);
    // Only known values are sent on; a blank or unexpected text sends nothing for that setting.
    if (in(s[KeyMemory], {"Full", "Simple", "Off"}))
        tally("Key Memory", s[KeyMemory]);
    // The list holds short forms while the buttons know the full words, so "Mask>Bdr" is turned
    // back into "Mask>Border". A new short form in keywipe_status_tallyset needs its counterpart
    // here.
    if (!std::strcmp(s[MaskBorder], "Mask>Bdr"))
        tally("Mask/Border Process", "Mask>Border");
    else if (!std::strcmp(s[MaskBorder], "Bdr>Mask"))
        tally("Mask/Border Process", "Border>Mask");
    if (in(s[KeyPriority], {"Normal", "Fix"}))
        tally("Key Priority", s[KeyPriority]);
    if (in(s[XptHold], {"Key Disable", "Xpt Hold"}))
        tally("Xpt Hold Mode", s[XptHold]);
    else if (!std::strcmp(s[XptHold], "K-Dsbl w Sts"))
        tally("Xpt Hold Mode", "Key Disable with Status");
    if (in(s[PatternLimit], {"Auto", "Manual"}))
        tally("Pattern Limit Transition", s[PatternLimit]);
}

void keywipe_status_tallyset(const char *path, const char *value)
{
    // The bank is found by its name within the path: "...@Key Priority@M/E-2" gives 1, and "P/P"
    // gives 3. It stays -1 when no name occurs.
    int bank = -1;
    for (int b = 0; b < 4 && bank < 0; b++)
        if (std::strstr(path, kBanks[b]))
            bank = b;
    int found = 0;
    for (int i = KeyMemory; i <= WipeEdge; i++) {
        // "@Wipe Edge Default@Soft" is looked for as "@Wipe Edge Default".
        const char *name = i == WipeEdge ? "@Wipe Edge Default" : kItems[i];
        if (!std::strstr(path, name))
            continue;
        found = 1;
        // Tested only after an item has matched, so other paths below Key/Wipe, such as the list's
        // own, pass without a log line.
        if (bank < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "keywipe: no bank in %.96s#%.32s", path, value);
            return;
        }
        char *text = KeywipeStatus[bank][i];
        // An unknown mask/border value leaves the old text in place, whereas the other items store
        // what they receive, cut to the 64-byte cell.
        if (i == MaskBorder) {
            if (!std::strcmp(value, "Mask>Border"))
                ktr_strncpy(text, "Mask>Bdr", 64);
            else if (!std::strcmp(value, "Border>Mask"))
                ktr_strncpy(text, "Bdr>Mask", 64);
        } else if (i == XptHold && !std::strcmp(value, "Key Disable with Status")) {
            ktr_strncpy(text, "K-Dsbl w Sts", 64);
        } else {
            ktr_strncpy(text, value, 64);
        }
    }
    if (!found)
        return;
    // The cell text was changed in place, so a redraw is enough. It runs for a change in any bank.
    LS_RedrawData(KeywipeListIDBank);
    // The wipe edge lights no button in keywipe_status_buttondisp, so that call is skipped for it.
    if (!std::strstr(path, "@Wipe Edge Default"))
        keywipe_status_buttondisp();
}

void set_soft_path()
{
    const int bank = KeywipeNowbank - 1;
    if (bank < 0 || bank > 3)
        return;
    // The path carries the bank name, so this must run again when the cursor bank changes;
    // otherwise number 3 would keep the previous bank's path.
    char path[160];
    std::snprintf(path, sizeof path, "%s@Wipe Edge Default@Soft@%s", kPath, kBanks[bank]);
    NB_SetCommand_NoAdd(3, path);
}

void keywipe_select_bank(int row)
{
    // Must be set first: the button display and the soft-edge path below both read it. Row 2, for
    // example, becomes bank 3, "M/E-3".
    KeywipeNowbank = row + 1;
    keywipe_status_buttondisp();
    NB_SetVar(1, row + 1);
    set_soft_path();
}

void kwfc_ccrreentry_sel()
{
    // Switching off needs no confirmation and is sent at once. Switching on only opens the
    // question; kwfc_ccrreentry_exe sends the command after the answer.
    if (Swkwfc_CCR_ReEntry) {
        Net_SendCommandFormat("put %s#false", kCcr);
        return;
    }
    Swkwfc_PaneID = PaneYesNo_Create("CCR Internal Signal Enable", 1, kCcrPaneText);
}

void kwfc_ccrreentry_exe(int answer)
{
    // Cleared whatever the answer, so a later quit message is not taken for this question. Any
    // answer other than 1 sends nothing.
    Swkwfc_PaneID = -1;
    if (answer == 1)
        Net_SendCommandFormat("put %s#true", kCcr);
}

void keywipe_button_sel(const char *path, const char *value)
{
    static constexpr const char *kPutItems[] = {"Key Memory", "Mask/Border Process", "Key Priority",
                                                "Xpt Hold Mode", "Pattern Limit Transition"};
    const size_t n = std::strlen(kLocalPath);
    // Accepts only paths made of kLocalPath, an "@" and an item name. Testing path[n] after the
    // prefix keeps a longer page name with the same beginning from passing.
    if (std::strncmp(path, kLocalPath, n) || path[n] != '@')
        return;
    const char *item = path + n + 1;
    const int bank = KeywipeNowbank - 1;
    for (const char *put : kPutItems) {
        if (std::strcmp(item, put))
            continue;
        if (bank < 0 || bank > 3)
            return;
        // The local button path has no bank, so the cursor bank is added: "Key Memory" with "Full"
        // on bank 2 becomes "put ...@Key Memory@M/E-2#Full".
        Net_SendCommandFormat("put %s@%s@%s#%.64s", kPath, put, kBanks[bank], value);
        return;
    }
    if (!std::strcmp(item, "Wipe Edge Default")) {
        // Sends no value; it shows the cursor bank on number 1 and points number 3 at that bank's
        // soft edge.
        NB_SetVar(1, KeywipeNowbank);
        set_soft_path();
    } else if (!std::strcmp(item, "FM Auto Store")) {
        // A toggle: the new value is the opposite of button 54's present state, and the value
        // passed in is ignored.
        Net_SendCommandFormat("put %s#%s", kFmAutoStore, BT_GetOnOff(54) ? "false" : "true");
    }
}

int pc_engsetup_switcher_keywipe_create(int on)
{
    if (!on) {
        // Closing blanks the texts and removes the same paths that opening added.
        status_init();
        Net_SendCommandFormat("remove %s@List", kPath);
        keywipe_addorrm("remove");
        return 0;
    }
    status_init();
    Net_SendCommandFormat("add %s@List", kPath);
    Net_SendCommandFormat("read %s", kFmAutoStore);
    Net_SendCommandFormat("read %s", kCcr);
    // Hands the list the table's cells once; later changes rewrite those texts and ask for a
    // redraw. Model 256 gets columns 0-5 only, leaving out the wipe edge in column 6.
    for (int b = 0; b < 4; b++)
        for (int c = 0; c < (is_256() ? 6 : 7); c++)
            LS_SetData(KeywipeListIDBank, c, b, KeywipeStatus[b][c]);
    keywipe_addorrm("add");
    // List row 0, bank 1 and number 1 all stand for the same cursor position and have to be set
    // together.
    LS_SetNowLine(KeywipeListIDBank, 0);
    KeywipeNowbank = 1;
    NB_SetVar(1, 1);
    if (SwrSetup_IsLocked())
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
    if (!SwrSetup_ModelIn(64 | 128 | 256 | 512 | 1024))
        BT_SetCutoff(38, 1);
    // Matches the missing column 6: its heading is blanked and button 37 is cut off.
    if (is_256()) {
        BT_SetCutoff(37, 1);
        LS_SetHeadStr(KeywipeListIDBank, 6, "");
    }
    return 0;
}

int pc_engsetup_switcher_keywipe_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        const char *path = MsgText(ax);
        // Local lines contain kPath as well, so without this test one arriving here would be
        // stored as a bank setting.
        if (!path || !bx || std::strstr(path, "LOCAL"))
            break;
        char value[256];
        ktr_strncpy(value, MsgText(bx), sizeof value);
        // Both exact comparisons must precede the kPath test, because these two paths also contain
        // kPath and would end in keywipe_status_tallyset, which knows neither item.
        if (!std::strcmp(path, kFmAutoStore)) {
            char line[192];
            std::snprintf(line, sizeof line, "LOCAL@%s#%.64s", kFmAutoStore, value);
            SendDummyTally(line);
        } else if (!std::strcmp(path, kCcr)) {
            // Anything other than "true" counts as off.
            Swkwfc_CCR_ReEntry = !std::strcmp(value, "true") ? 1 : 0;
            char line[192];
            std::snprintf(line, sizeof line, "%s#%.64s", kLocalCcr, value);
            SendDummyTally(line);
        } else if (std::strstr(path, kPath)) {
            keywipe_status_tallyset(path, value);
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax == KeywipeListIDBank && bx >= 0 && bx <= 3)
            keywipe_select_bank(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax != 1)
            break;
        // The knob counts banks from 1, the list counts rows from 0. A value outside 1-4 is logged
        // and leaves the cursor where it was.
        if (bx < 1 || bx > 4) {
            Log_Output(3, LOGMOD_SWR_SETUP, "keywipe knob: %d outside 1..4", static_cast<int>(bx));
            break;
        }
        // The knob has to move the list cursor itself; a list selection arrives with the cursor's
        // row and goes straight to keywipe_select_bank.
        LS_SetNowLine(KeywipeListIDBank, static_cast<int>(bx) - 1);
        keywipe_select_bank(static_cast<int>(bx) - 1);
        break;
    case LMSG_BTNSEL: {
        const char *path = MsgText(ax);
        if (!path)
            break;
        char value[64];
        ktr_strncpy(value, bx ? MsgText(bx) : "", sizeof value);
        if (!std::strcmp(path, kLocalCcr))
            kwfc_ccrreentry_sel();
        else
            keywipe_button_sel(path, value);
        break;
    }
    case LMSG_PANEQUIT:
        // The test for a non-negative ID keeps the idle value -1 from matching a message, and
        // other panes' answers are ignored.
        if (Swkwfc_PaneID >= 0 && ax == Swkwfc_PaneID)
            kwfc_ccrreentry_exe(static_cast<int>(bx));
        break;
    default: break;
    }
    return 0;
}

// ---- Show Key

int pc_engsetup_switcher_keywipefm_showkey_create(int on)
{
    if (on && SwrSetup_IsLocked())
        for (int id : {33, 34, 35, 36, 37, 49})
            BT_SetDisable(id, 1);
    return 0;
}

int no_message(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// ---- Key Auto Drop

void dskautodrop_draw()
{
    TDL_RectS(112, 108, 592, 140, kWhite);
    TDL_SymbolCS(196, 113, 502, 140, "Key Auto Drop", 5, kWhite);
    // Each row is 80 high: row 0 spans 140-220 and row 2 spans 300-380. The P/P row below
    // continues at 140 + 80 x 3 = 380.
    for (int i = 0; i < 3; i++) {
        TDL_RectS(112, 140 + 80 * i, 592, 220 + 80 * i, kWhite);
        TDL_SymbolCS(112, 140 + 80 * i, 196, 220 + 80 * i, kBanks[i], 5, kWhite);
    }
    TDL_RectS(112, 380, 592, 460, kWhite);
    TDL_SymbolCS(112, 380, 196, 460, "P/P", 5, kWhite);
}

// Keys of a bank that does not run Standard mode (models 1 and 2), and
// the DSK row when P/P is not Standard there or runs DSK mode.
void dskautodrop_enable()
{
    // Button IDs by row, in the same bank order as MEConfig: M/E-1 to M/E-3, then P/P.
    static constexpr int kRowIds[4][4] = {{17, 18, 19, 20}, {33, 34, 35, 36}, {49, 50, 51, 52}, {65, 66, 67, 68}};
    const char(&me)[4][16] = swrcnf::MEConfig;
    const int small = SwrSetup_ModelIn(1 | 2);
    for (int row = 0; row < 4; row++) {
        // On model 1, an M/E-2 text other than "Standard" disables 33-36. On models other than 1
        // and 2 this stays 0, leaving just the DSK test for the last row.
        int off = small && std::strcmp(me[row], "Standard") != 0;
        if (row == 3 && !std::strcmp(me[3], "DSK"))
            off = 1;
        if (off)
            for (int id : kRowIds[row])
                BT_SetDisable(id, 1);
    }
}

int pc_engsetup_switcher_keywipefm_dskautodrop_create(int on)
{
    if (!on)
        return 0;
    dskautodrop_draw();
    dskautodrop_enable();
    if (SwrSetup_IsLocked())
        for (const ButtonDef *b = bt_engsetup_switcher_keywipe_dskautodrop; b->id > 0; b++)
            BT_SetDisable(b->id, 1);
    return 0;
}

} // namespace
} // namespace swrkeywipe

const PageProcDef pc_engsetup_switcher_keywipe = {swrkeywipe::pc_engsetup_switcher_keywipe_proc,
                                                  swrkeywipe::pc_engsetup_switcher_keywipe_create};
const PageProcDef pc_engsetup_switcher_keywipefm_showkey = {swrkeywipe::no_message,
                                                            swrkeywipe::pc_engsetup_switcher_keywipefm_showkey_create};
const PageProcDef pc_engsetup_switcher_keywipefm_dskautodrop = {
    swrkeywipe::no_message, swrkeywipe::pc_engsetup_switcher_keywipefm_dskautodrop_create};

namespace swrcnf {

void keywipe_reset()
{
    using namespace swrkeywipe;
    // Empties the bank names in column 0 too; status_init writes them again when the main page
    // opens.
    std::memset(KeywipeStatus, 0, sizeof KeywipeStatus);
    KeywipeNowbank = 1;
    Swkwfc_CCR_ReEntry = 0;
    // Drops a pending question, so an answer to a pane opened before the reset sends no command.
    Swkwfc_PaneID = -1;
}

} // namespace swrcnf
