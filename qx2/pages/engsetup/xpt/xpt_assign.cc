// The Xpt Assign page (7322.0): the bank/bus list with the table each bank
// uses and the audio-follow mark, the table list, the bank block chosen by
// list or knobs, Table Assign Set for every bank of the block, and Audio
// Follow. The columns change only through the notifications.
#include "qx2/pages/engsetup/xpt/xpt_assign.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Lets the operator pick a block of banks, given by XptTableBankSelect and XptTableBankNum, and a
// table, then sends one assignment for each bank that can take it. List and knob input both end in
// the same selection variables, and each handler brings the other control into line. The first
// bank of the block stands for the whole block when the table line and the buttons are set. Bank
// names need care: on type 256 they are held without the " 1" that the commands carry, so it is
// removed on receipt and added on sending.
constexpr const char *kTableAssignPath = "Engineering Setup@Panel@Xpt Assign@Table Assign";
constexpr const char *kTableAssignSet = "LOCAL@Xpt Assign@Table Assign Set";
constexpr const char *kAudioFollowLocal = "LOCAL@Xpt Assign@Audio Follow";

bool type_is(int t) { return SYS_TargetSwrType == t; }
bool type_512_1k() { return type_is(512) || type_is(1024); }

// On switcher type 256 the first utility bus of a bank is named without
// its number: the name is cut just after "UTIL".
void cut_util1(char *name)
{
    char *p = std::strstr(name, "UTIL 1");
    if (p)
        p[4] = '\0';
}

// Accepts the 15 table rows and ignores anything else. knob is false when the table knob itself
// was turned, so its value is not written back to it.
void select_table(int r, bool knob)
{
    if (r < 0 || r > 14)
        return;
    XptTableAssignSelect = r;
    LS_SetNowLine(2, r);
    if (knob)
        NB_SetVar(3, r + 1);
}

// Moves the block up until it ends within the list: with 40 banks and a block of 4, a start at 38
// becomes 36. The test for a negative start comes second, because a block larger than the list
// would push the start below 0.
void clamp_first()
{
    if (XptTableBankSelect + XptTableBankNum > XptTableBankMax)
        XptTableBankSelect = XptTableBankMax - XptTableBankNum;
    if (XptTableBankSelect < 0)
        XptTableBankSelect = 0;
}

} // namespace

// Moves the table line to the table used by the first bank of the block. If no table has that
// name, the line stays where it was.
void xptassign_bank_tblsel()
{
    const char *table = XptTable[XptTableBankSelect].table;
    for (int r = 0; r < 15; r++)
        if (!std::strcmp(XptTableAssign[r].name, table)) {
            select_table(r, true);
            return;
        }
}

// Judged by the first bank of the block alone. Unsuitable banks further down are left out later,
// in xptassign_table_btnsel.
void xptassign_buttons()
{
    const XptTableRec &row = XptTable[XptTableBankSelect];
    // Under the lock the two buttons are not touched, which keeps them disabled as the create
    // function left them.
    if (!SwrSetup_IsLocked()) {
        BT_SetDisable(38, (row.flags & XPTF_AUDIO) ? 0 : 1);
        const bool no_table = (type_512_1k() && (row.flags & XPTF_NO_512_1K)) || (type_is(256) && (row.flags & XPTF_NO_256));
        BT_SetDisable(36, no_table ? 1 : 0);
    }
    // The first letter of "Enable" is the test for the audio-follow mark here and in the functions
    // below.
    SendDummyTally(row.audio[0] == 'E' ? "LOCAL@Xpt Assign@Audio Follow#true" : "LOCAL@Xpt Assign@Audio Follow#false");
}

// The line picked becomes the start of the block unless the block would run past the end, so the
// knob is set from the clamped value and not from r.
void xptassign_bank_listsel(int r)
{
    if (r < 0 || r >= XptTableBankMax)
        return;
    XptTableBankSelect = r;
    clamp_first();
    LS_SetFromN(1, XptTableBankSelect, XptTableBankNum, 0);
    NB_SetVar(1, XptTableBankSelect + 1);
    xptassign_bank_tblsel();
    xptassign_buttons();
}

void xptassign_bank_knobvar(int v)
{
    if (v < 1 || v > XptTableBankMax)
        return;
    XptTableBankSelect = v - 1;
    clamp_first();
    // Written back because clamping may have changed it: with 40 banks and a block of 4, turning
    // the knob to 39 brings it back to 37.
    NB_SetVar(1, XptTableBankSelect + 1);
    LS_SetFromN(1, XptTableBankSelect, XptTableBankNum, 1);
    xptassign_bank_tblsel();
    xptassign_buttons();
}

// Growing the block near the end of the list moves its start back. With 40 banks and the start at
// index 38, a size of 5 gives a start of 35, and the bank knob shows 36.
void xptassign_bank_knobnum(int v)
{
    if (v < 1 || v > XptTableBankMax)
        return;
    XptTableBankNum = v;
    if (XptTableBankSelect + v > XptTableBankMax) {
        XptTableBankSelect = XptTableBankMax - v;
        NB_SetVar(1, XptTableBankSelect + 1);
    }
    LS_SetFromN(1, XptTableBankSelect, XptTableBankNum, 2);
    // Keeps the list's ALL state true to the block size when the knob reaches or leaves the full
    // count.
    LS_SetALL(1, v == XptTableBankMax ? 1 : 0);
    xptassign_buttons();
}

// Follows the ALL state that the list already has. On selects every bank from the first; off
// shrinks the block to one bank and keeps its start.
void xptassign_bank_listall()
{
    if (LS_GetALL(1) == 1) {
        XptTableBankNum = XptTableBankMax;
        XptTableBankSelect = 0;
        NB_SetVar(1, 1);
    } else {
        XptTableBankNum = 1;
        LS_SetALL(1, 0);
    }
    NB_SetVar(2, XptTableBankNum);
    LS_SetFromN(1, XptTableBankSelect, XptTableBankNum, 0);
    xptassign_bank_tblsel();
    xptassign_buttons();
}

void xptassign_assgin_listsel(int r)
{
    select_table(r, true);
}

// The knob counts from 1 and the rows from 0. A value of 0 becomes -1, which select_table ignores.
void xptassign_assign_knobvar(int v)
{
    select_table(v - 1, false);
}

// Accepts "Main", "Table3" or a bare "3"; the last two are both sent as "Sub 3".
// xptassign_bank_updatelist makes the reverse change when the result is reported.
void xptassign_table_btnsel(const char *name)
{
    char table[8];
    if (!std::strcmp(name, "Main"))
        ktr_strncpy(table, "Main", sizeof table);
    else
        std::snprintf(table, sizeof table, "Sub %d", std::atoi(name + (std::strncmp(name, "Table", 5) ? 0 : 5)));
    const int last = XptTableBankSelect + XptTableBankNum - 1;
    for (int r = XptTableBankSelect; r <= last && r < XptTableBankMax; r++) {
        // Larger than the 16 bytes copied into it, to leave room for the " 1" that may be
        // appended.
        char bank[24];
        ktr_strncpy(bank, XptTable[r].bank, 16);
        if (type_is(256)) {
            // Puts back the number that cut_util1 removed. It is appended once at most, since the
            // longer name no longer equals any entry.
            for (const char *util : {"PP UTIL", "ME1 UTIL", "ME2 UTIL", "ME3 UTIL"})
                if (!std::strcmp(bank, util))
                    std::strcat(bank, " 1");
            // Banks that this switcher type cannot assign are passed over, and the rest of the
            // block is still sent. The create function gives these rows status 1, so the two tests
            // need to stay in step.
            if (!std::strcmp(bank, "VQE3") || !std::strcmp(bank, "VQE4") || std::strstr(bank, "UTIL 2") ||
                std::strstr(bank, "VQE UTIL"))
                continue;
        } else if (type_512_1k() && std::strstr(bank, "MON")) {
            continue;
        }
        Net_SendCommandFormat("put %s#%s,%s", kTableAssignPath, bank, table);
    }
}

// The audio-follow button works as a toggle on the first bank of the block: a bank that has the
// mark sends "No Assign", another sends its own name.
void xptassign_audiofollow_btnsel(const char *bank)
{
    if (XptTable[XptTableBankSelect].audio[0] == 'E')
        Net_SendCommandFormat("put %s#No Assign", AudioFollowCmd);
    else
        Net_SendCommandFormat("put %s#%s", AudioFollowCmd, bank);
}

// One bank at a time carries the mark, so the old one is cleared before the new one is looked up.
// A value that names no bank, as "No Assign" is meant to, just leaves the mark cleared.
void xptassign_audiofollow_tly(const char *value)
{
    for (int r = 0; r < XptTableBankMax; r++)
        if (XptTable[r].audio[0] == 'E') {
            XptTable[r].audio[0] = '\0';
            LS_SetData(1, 3, r, XptTable[r].audio);
            xptassign_buttons();
            break;
        }
    for (int r = 0; r < XptTableBankMax; r++)
        if (!std::strcmp(XptTable[r].bank, value)) {
            ktr_strncpy(XptTable[r].audio, "Enable", sizeof XptTable[r].audio);
            LS_SetData(1, 3, r, XptTable[r].audio);
            xptassign_buttons();
            break;
        }
}

// Takes "bank,table" and drops a value that does not split into exactly two parts or names an
// unknown bank. "PP UTIL 1,Sub 3" on type 256 finds the row "PP UTIL" and stores "Table3".
void xptassign_bank_updatelist(const char *value)
{
    char buf[64];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    if (SplitVars(buf, f, 3) != 2)
        return;
    char bank[16];
    ktr_strncpy(bank, f[0], sizeof bank);
    if (type_is(256))
        cut_util1(bank);
    int r = 0;
    while (r < XptTableBankMax && std::strcmp(XptTable[r].bank, bank))
        r++;
    if (r == XptTableBankMax)
        return;
    XptTableRec &row = XptTable[r];
    const bool sub = !std::strncmp(f[1], "Sub", 3);
    // atoi skips the space after "Sub", so "Sub 3" gives 3.
    const int number = sub ? std::atoi(f[1] + 3) : 0;
    if (sub)
        std::snprintf(row.table, sizeof row.table, "Table%d", number);
    else
        ktr_strncpy(row.table, f[1], sizeof row.table);
    LS_SetData(1, 2, r, row.table);
    // The table line follows only if the first bank of the block was reported. The number doubles
    // as the row, with row 0 for a name that does not begin with "Sub"; a number above 14 leaves
    // the line alone.
    if (r == XptTableBankSelect) {
        NB_SetVar(1, r + 1);
        select_table(sub ? number : 0, true);
    }
}

int pc_engsetup_panel_xptassign_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx) {
            const char *path = MsgText(ax);
            if (!std::strcmp(path, kTableAssignPath))
                xptassign_bank_updatelist(MsgText(bx));
            else if (!std::strcmp(path, AudioFollowCmd))
                xptassign_audiofollow_tly(MsgText(bx));
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            xptassign_bank_listsel(static_cast<int>(bx));
        else if (ax == 2)
            xptassign_assgin_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax) {
            const char *path = MsgText(ax);
            // The table is sent by the name in its row, so what counts is the table line at the
            // moment of the press.
            if (!std::strcmp(path, kTableAssignSet))
                xptassign_table_btnsel(XptTableAssign[XptTableAssignSelect].name);
            else if (!std::strcmp(path, kAudioFollowLocal)) {
                char bank[16];
                ktr_strncpy(bank, XptTable[XptTableBankSelect].bank, sizeof bank);
                xptassign_audiofollow_btnsel(bank);
            }
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            xptassign_bank_knobvar(static_cast<int>(bx));
        else if (ax == 2)
            xptassign_bank_knobnum(static_cast<int>(bx));
        else if (ax == 3)
            xptassign_assign_knobvar(static_cast<int>(bx));
        break;
    case LMSG_LISTFLASH:
        // The ALL state is read back from the list, as the message itself is not used for it.
        if (ax == 1)
            xptassign_bank_listall();
        break;
    default: break;
    }
    return 0;
}

// Opens the page with a block of one bank but keeps the bank that was selected before, if it is
// still in range.
int pc_engsetup_panel_xptassign_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kTableAssignPath);
        Net_SendCommandFormat("remove %s", AudioFollowCmd);
        return 1;
    }
    XptTableBankMax = kXptBanks;
    Net_SendCommandFormat("add %s", kTableAssignPath);
    Net_SendCommandFormat("add %s", AudioFollowCmd);
    XptAssignMenu = XPTMENU_ASSIGN;
    for (int r = 0; r < XptTableBankMax; r++) {
        XptTableRec &row = XptTable[r];
        LS_SetData(1, 0, r, row.number);
        int status = 0;
        if (type_is(256)) {
            // Changes the stored names themselves, because reports are matched against them.
            // Either branch may run again on a later opening without harm: a name already cut or
            // already numbered no longer matches.
            cut_util1(row.bank);
            if (std::strstr(row.bank, "UTIL 2") || !std::strcmp(row.bank, "VQE3") || !std::strcmp(row.bank, "VQE4") ||
                !std::strcmp(row.bank, "VQE UTIL1") || !std::strcmp(row.bank, "VQE UTIL2"))
                status = 1;
        } else {
            for (const char *util : {"PP UTIL", "ME1 UTIL", "ME2 UTIL", "ME3 UTIL"})
                if (!std::strcmp(row.bank, util))
                    std::strcat(row.bank, " 1");
        }
        // Only the display is replaced by "--"; the stored name stays, so reports for this bank
        // still find their row.
        if (type_512_1k() && std::strstr(row.bank, "MON")) {
            LS_SetData(1, 1, r, "--");
            status = 1;
        } else {
            LS_SetData(1, 1, r, row.bank);
        }
        LS_SetData(1, 2, r, row.table);
        LS_SetData(1, 3, r, row.audio);
        if (status)
            LS_SetHStatus(1, r, status);
    }
    TDL_Put(470, 184, G_hidariya);
    for (int r = 0; r < 15; r++) {
        LS_SetData(2, 0, r, XptTableAssign[r].number);
        LS_SetData(2, 1, r, XptTableAssign[r].name);
    }
    // Set before the call to xptassign_bank_listsel, which uses the block size to clamp the start.
    XptTableBankNum = 1;
    NB_SetMinMax(1, 1, XptTableBankMax);
    NB_SetMinMax(2, 1, XptTableBankMax);
    NB_SetVar(2, 1);
    xptassign_bank_listsel(XptTableBankSelect);
    if (SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2 || SYS_TargetSwrType == 4 || SYS_TargetSwrType == 8)
        BT_SetCutoffEx(52, 1);
    // xptassign_buttons does not touch these two under the lock, so they are disabled here once
    // for the whole visit.
    if (SwrSetup_IsLocked()) {
        BT_SetDisable(36, 1);
        BT_SetDisable(38, 1);
    }
    return 0;
}

const PageProcDef pc_engsetup_panel_xptassign = {pc_engsetup_panel_xptassign_proc, pc_engsetup_panel_xptassign_create};

// Two lists with the arrow between them; jumps and the two settings below.
const ListDef ls_engsetup_panel_xptassign[] = {
    {.id = 1, .columns = 4, .rows = 10, .x = 100, .y = 76, .caption = {"No", "Bank/Bus", "Table", "Audio Follow"},
     .width = {33, 110, 80, 95}, .scroll_top = 76, .scroll_bottom = 317},
    {.id = 2, .columns = 2, .rows = 10, .x = 512, .y = 76, .caption = {"No", "Table Assign"}, .width = {40, 98},
     .single = 1, .scroll_top = 76, .scroll_bottom = 317},
    swrgrid::kListEnd,
};

// Only buttons 36 and 38 have a branch in the page's message function; the others are jumps.
const ButtonDef bt_engsetup_panel_xptassign[] = {
    swrgrid::grid(33, "Table\nButton\nAssign", nullptr, BT_JMP, "#73220001"),
    swrgrid::grid(34, "Main,\nV/K Pair\nAssign", nullptr, BT_JMP, "#73220005"),
    swrgrid::grid(36, "Table\nAssign Set", nullptr, BT_EXECUTE, "LOCAL@Xpt Assign@Table Assign Set#*"),
    swrgrid::grid(37, "Mixer\nXpt\nAssign", nullptr, BT_JMP, "#73220011"),
    swrgrid::grid(38, "Audio\nFollow", nullptr, BT_TOGGLE, "LOCAL@Xpt Assign@Audio Follow#*"),
    swrgrid::grid(49, "Src Name/\nLCD Color", nullptr, BT_JMP, "#73220006"),
    swrgrid::grid(50, "Table\nCopy", nullptr, BT_JMP, "#73220008"),
    swrgrid::grid(51, "Name\nExport", nullptr, BT_JMP, "#73220009"),
    swrgrid::grid(52, "Side Flags\nButton\nAssign", nullptr, BT_JMP, "#73220010"),
    swrgrid::kButtonEnd,
};

// The limit of 15 on the third knob equals the number of table rows, and select_table checks the
// same range.
const KnobDef nb_engsetup_panel_xptassign[] = {
    {1, "Bank/Bus No", 16, 1, kXptBanks, "Panel@Common@Knob0", 0},
    {2, "Num", 16, 1, kXptBanks, "Panel@Common@Knob1", 0},
    {3, "Table No", 16, 1, 15, "Panel@Common@Knob2", 0},
    swrgrid::kKnobEnd,
};
