// The M/E Output Assign page (7331.1): the signal each bank sends to each
// of its six outputs. A cell of the list (bank and output) is chosen and a
// value button puts the signal; the cell changes when the switcher
// notifies the bank's new output row.
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/pages/engsetup/swr/config/swr_config_local.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using swrgrid::grid;

namespace {

constexpr const char *kOutList = "Engineering Setup@Switcher@Config@M/E Output Assign@List";
// Ends in "@" because swcnfout_outassign appends the bank name and then the output, giving for
// example "...@P/P@Out3#PGM1".
constexpr const char *kOutPut = "Engineering Setup@Switcher@Config@M/E Output Assign@";
// Buttons and tallies share this path: a press arrives with it as the path, and a tally injected
// with it shows the value on the buttons.
constexpr const char *kLocalOut = "LOCAL@Engineering Setup@Switcher@Config@M/E Output Assign";
constexpr uint32_t kBackground = 0x100E18;

// Must spell the same path as kLocalOut, plus the "#". It is a macro because the button tables
// join it to each value as adjacent string literals.
#define OUT_CMD "LOCAL@Engineering Setup@Switcher@Config@M/E Output Assign#"
#define OUT_GROUP "M/E Output Assign"

} // namespace

// Row is the bank index. Column 0 holds the bank name, so column n is output n and the stored cell
// is out[n - 1].
const ListDef ls_engsetup_switcher_config_out[] = {
    {.id = 1, .columns = 7, .rows = 4, .x = 100, .y = 80,
     .caption = {"Bank", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"}, .width = {70, 80, 80, 80, 80, 80, 80},
     .split = 1, .single = 1, .scroll_top = 80, .scroll_bottom = 189},
    swrgrid::kListEnd,
};

const ButtonDef bt_engsetup_switcher_config_out1[] = {
    grid(17, "PGM1", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM1"),
    grid(18, "PGM2", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM2"),
    grid(19, "PGM3", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM3"),
    grid(20, "PGM4", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM4"),
    grid(33, "PVW", OUT_GROUP, BT_SELECTOR, OUT_CMD "PVW"),
    grid(34, "CLEAN", OUT_GROUP, BT_SELECTOR, OUT_CMD "CLEAN"),
    grid(35, "K-PVW1", OUT_GROUP, BT_SELECTOR, OUT_CMD "K-PVW1"),
    grid(36, "K-PVW2", OUT_GROUP, BT_SELECTOR, OUT_CMD "K-PVW2"),
    grid(37, "N/A", OUT_GROUP, BT_SELECTOR, OUT_CMD "N/A"),
    swrgrid::kButtonEnd,
};

// The table for a bank in Multi Program 2 mode. Button 33 reads "PVW1" but sends "PVW", which is
// why swcnfout_show_cell turns a "PVW1" cell back into "PVW".
const ButtonDef bt_engsetup_switcher_config_out2[] = {
    grid(17, "PGM1", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM1"),
    grid(18, "PGM2", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM2"),
    grid(19, "PGM3", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM3"),
    grid(20, "PGM4", OUT_GROUP, BT_SELECTOR, OUT_CMD "PGM4"),
    grid(33, "PVW1", OUT_GROUP, BT_SELECTOR, OUT_CMD "PVW"),
    grid(34, "PVW2", OUT_GROUP, BT_SELECTOR, OUT_CMD "PVW2"),
    grid(49, "CLEAN", OUT_GROUP, BT_SELECTOR, OUT_CMD "CLEAN"),
    grid(50, "SUB\nCLEAN", OUT_GROUP, BT_SELECTOR, OUT_CMD "SUB CLEAN"),
    grid(51, "K-PVW1", OUT_GROUP, BT_SELECTOR, OUT_CMD "K-PVW1"),
    grid(52, "K-PVW2", OUT_GROUP, BT_SELECTOR, OUT_CMD "K-PVW2"),
    grid(53, "N/A", OUT_GROUP, BT_SELECTOR, OUT_CMD "N/A"),
    swrgrid::kButtonEnd,
};

#undef OUT_CMD
#undef OUT_GROUP

namespace swrcnf {
// Number of the button table on screen, 1 or 2. It has to change together with BT_Create, since
// swcnfout_listsel rebuilds only when the wanted number differs.
int SwcnfOutNowPage = 1;
}

namespace {

using swrcnf::SwcnfOut;
using swrcnf::SwcnfOutNowPage;

const ButtonDef *out_table(int n) { return n == 2 ? bt_engsetup_switcher_config_out2 : bt_engsetup_switcher_config_out1; }

// Disables buttons and never enables them, so it has to run after each BT_Create. Buttons 37 and
// 49 to 53 are handled apart because 37 belongs to table 1 and 49 to 53 belong to table 2.
void Lock_check_bt_engsetup_switcher_config_out(int table)
{
    if (!SwrSetup_IsLocked())
        return;
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36})
        BT_SetDisable(id, 1);
    if (table == 1) {
        BT_SetDisable(37, 1);
    } else {
        for (int id = 49; id <= 53; id++)
            BT_SetDisable(id, 1);
    }
}

// The selected cell's value on the buttons and their enabled state.
void swcnfout_show_cell(int row, int col)
{
    char text[10];
    ktr_strncpy(text, SwcnfOut[row].out[col - 1], sizeof text);
    const char *shown = text;
    // The tally must carry the value a button sends, not the text of the cell. "PVW1" is the
    // list's wording for "PVW", and "SUB CLE" is the shortened form of "SUB CLEAN".
    if (!std::strcmp(text, "PVW1"))
        shown = "PVW";
    else if (!std::strcmp(text, "SUB CLE"))
        shown = "SUB CLEAN";
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", kLocalOut, shown);
    SendDummyTally(line);

    // On this type a "--" cell takes no assignment. The return keeps the loop below from enabling
    // the buttons again; choosing another cell enables them, unless setup is locked.
    if (SYS_TargetSwrType == 256 && !std::strcmp(text, "--")) {
        for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
            BT_SetDisable(id, 1);
        return;
    }
    // Enabling the buttons below would undo what the lock check disabled.
    if (SwrSetup_IsLocked())
        return;
    for (int id : {17, 18, 19, 20, 33, 34, 35, 36, 37})
        BT_SetDisable(id, 0);
}

void swcnfout_list(const char *value)
{
    int bank = swrcnf::swcnf_list_fill(value, 1);
    if (bank < 0)
        return;
    LS_RedrawData(1);
    const int col = LS_GetSplitSel(1);
    // The row belongs to one bank, so the buttons follow it only if the cursor is on that bank.
    // With the cursor on row 0, a notification for bank 2 changes the list and leaves the buttons
    // alone.
    if (bank != LS_GetNowLine(1) || col < 1 || col > 6)
        return;
    swcnfout_show_cell(bank, col);
}

void swcnfout_listsel(int row)
{
    const int col = LS_GetSplitSel(1);
    if (row < 0 || row > 3 || col < 1 || col > 6)
        return;
    // Row 3 gives M/E number (3 + 1) % 4 = 0, which is P/P; row 0 gives 1.
    const int want = isMP2SettingME(swrcnf::swcnf_me_number(row)) == 1 ? 2 : 1;
    if (want != SwcnfOutNowPage) {
        // The two tables place different buttons, so the old ones are painted over before the new
        // table is built. The lock check follows because the buttons are new, and the cell's value
        // is shown last, on the table that stays.
        TDL_FillRectS(100, 255, 700, 520, kBackground);
        BT_Create(out_table(want), 0);
        TDL_UpdateRect(100, 255, 700, 520);
        SwcnfOutNowPage = want;
        NB_CreateBlank();
        Lock_check_bt_engsetup_switcher_config_out(want);
    }
    swcnfout_show_cell(row, col);
}

// Sends the request without touching SwcnfOut; swcnfout_list stores the result when it is
// notified. Column 0 is the bank name and is refused. Column 2 with "PGM1" sends a put ending in
// "@Out2#PGM1".
void swcnfout_outassign(const char *value)
{
    const int col = LS_GetSplitSel(1);
    const int row = LS_GetSelected(1);
    if (col < 1 || col > 6 || row < 0 || row > 3)
        return;
    Net_SendCommandFormat("put %s%s@Out%d#%.32s", kOutPut, swrcnf::SwcnfOutTable[row], col, value);
}

int pc_engsetup_switcher_config_out_create(int on)
{
    // Nothing to undo on closing, as the list is read once and not subscribed.
    if (!on)
        return 0;
    Net_SendCommandFormat("read %s", kOutList);
    swrcnf::swcnf_out_init();
    for (int r = 0; r < 4; r++) {
        LS_SetData(1, 0, r, SwcnfOut[r].name);
        for (int k = 0; k < 6; k++)
            LS_SetData(1, k + 1, r, SwcnfOut[r].out[k]);
    }
    // M/E 1 is the bank of row 0, so the page opens with the table that suits the first row.
    SwcnfOutNowPage = isMP2SettingME(1) == 1 ? 2 : 1;
    BT_Create(out_table(SwcnfOutNowPage), 0);
    NB_CreateBlank();
    Lock_check_bt_engsetup_switcher_config_out(SwcnfOutNowPage);
    return 0;
}

int pc_engsetup_switcher_config_out_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx && !std::strcmp(MsgText(ax), kOutList))
            swcnfout_list(MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            swcnfout_listsel(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        // A press without a value is passed on as an empty string, so the handler gets a valid
        // pointer.
        if (ax && !std::strcmp(MsgText(ax), kLocalOut))
            swcnfout_outassign(bx ? MsgText(bx) : "");
        break;
    default: break;
    }
    return 0;
}

} // namespace

const PageProcDef pc_engsetup_switcher_config_out = {pc_engsetup_switcher_config_out_proc,
                                                     pc_engsetup_switcher_config_out_create};
