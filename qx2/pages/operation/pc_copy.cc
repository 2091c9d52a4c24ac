// Copy/Swap pages (M/E, Key, Wipe, VQE Wipe, Matte, VQE) and the colour
// corrector copy pages: the two lists of one row table, the availability
// of Copy and Swap, and the one command each button sends; the switcher
// does the copy, swap and undo itself.
#include "qx2/draw/tdl.h"
#include "qx2/pages/operation/pc_copy.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Runs all copy pages on one shared state: Copy is the table on show, CopyMax its row count, and
// SelectA and SelectB the rows chosen in lists 1 and 2. page_create picks the table, and
// create_list or create_list_with_basename fills both lists and ends in finish_build, which reads
// Copy and so needs it set first. page_proc turns list and knob messages into selections, after
// which the buttons are enabled or disabled again. Button messages become "put" commands built
// from the two selected rows, and nothing in the lists changes as a result.
const CopySwapRow *Copy = CopyME;
// Undo is 0 for nothing to undo, 1 after Copy and 2 after Swap. The three Which values keep the
// last Data Select choice, so a page reopens with the same set.
int CopyMax = 0, SelectA = 0, SelectB = 0, Undo = 0, WipeWhich = 0, VQEWipeWhich = 0, VQEWhich = 0;
// Extra grey marks beyond the row flags, set for Sub Wipe rows and honoured by buttons_copyswap.
int ListDataGray[kCopyRowsMax];
// Holds 10 characters and the terminator; a longer group word is cut, and groups are compared in
// that cut form.
char BaseName[kCopyRowsMax][11];
char RestName[kCopyRowsMax][51];

namespace {

constexpr int kBtCopy = 49, kBtSwap = 50, kBtSelect1 = 51, kBtUndo = 54;
constexpr const char *kPathCopy = "LOCAL@Copy/Swap@Copy";
constexpr const char *kPathSwap = "LOCAL@Copy/Swap@Swap";
constexpr const char *kPathUndo = "LOCAL@Copy/Swap@Undo";
constexpr const char *kPathDataSelect = "LOCAL@Copy/Swap@Data Select";

// The page shown, for the rules that differ between pages.
enum CopyPage { CP_ME, CP_KEY, CP_WIPE, CP_VQEWIPE, CP_MATTE, CP_VQE, CP_CCR, CP_CCR_6444X };
CopyPage Shown = CP_ME;
// Rows that start a group of the grouped lists.
bool GroupStart[kCopyRowsMax];
// False for flat lists, whose column 1 holds the full caption and must not be overwritten by
// copy_refresh_groups.
bool Grouped = false;

bool swr_type(int a, int b) { return SYS_RefSwrType == a || SYS_RefSwrType == b; }
bool target_6444x() { return SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024; }
bool single_dual_link() { return SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink(); }
// Page 2431 takes no button while the switcher runs single-processor dual
// link or 3D mode.
bool ccr_locked() { return Shown == CP_CCR && (single_dual_link() || SYS_3DMode == 1); }

bool list_row_grey(uint32_t flags)
{
    // Only these two switcher-type rules grey a row. The mode rules in copy_row_unavailable act on
    // the Copy and Swap buttons alone.
    return (SYS_RefSwrType == 256 && (flags & 0x10)) || (target_6444x() && (flags & 0x20));
}

void set_copy_swap(bool disabled)
{
    BT_SetDisable(kBtCopy, disabled ? 1 : 0);
    BT_SetDisable(kBtSwap, disabled ? 1 : 0);
}

// Selections, knob ranges and buttons after a build.
void finish_build(int rows)
{
    CopyMax = rows;
    // Selections survive from the previous page, so they are checked against the new table: row 20
    // in a list of 12 falls back to 0. In an empty list 0 still fails the range checks made before
    // a row is used.
    if (SelectA >= CopyMax || SelectA < 0)
        SelectA = 0;
    if (SelectB >= CopyMax || SelectB < 0)
        SelectB = 0;
    LS_SetNowLine(1, SelectA);
    LS_SetNowLine(2, SelectB);
    for (int knob = 1; knob <= 2; knob++)
        NB_SetMinMax(knob, 1, CopyMax);
    // Knobs count from 1, rows from 0.
    NB_SetVar(1, SelectA + 1);
    NB_SetVar(2, SelectB + 1);
    // A rebuilt list may give the selected rows another meaning, so the pending undo is dropped.
    Undo = 0;
    BT_SetDisable(kBtUndo, 1);
    set_copy_swap(false);
    copyswap_grayout();
}

bool group_key_differs(int row)
{
    // Row 0 is tested first because the comparisons below read row - 1. "Color" rows each start
    // their own group, even next to each other.
    if (row == 0 || !std::strcmp(BaseName[row], "Color"))
        return true;
    if (std::strcmp(BaseName[row], BaseName[row - 1]))
        return true;
    // Each effects-processor channel is a group of its own.
    return !std::strcmp(BaseName[row], "VQE") && std::strncmp(RestName[row], RestName[row - 1], 3);
}

// Sub Wipe rows of a bank that does not run Multi Program 2 mode.
void list_sub_gray_mp2()
{
    // In the order of the bank numbers isMP2SettingME takes.
    static const char *const kBanks[4] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
    for (int r = 0; r < CopyMax; r++) {
        if (std::strncmp(RestName[r], "Sub", 3))
            continue;
        int bank = -1;
        for (int b = 0; b < 4; b++)
            if (!std::strcmp(BaseName[r], kBanks[b]))
                bank = b;
        // A base name that is no known bank leaves the row as it is.
        if (bank < 0 || isMP2SettingME(bank) == 1)
            continue;
        // The mark makes buttons_copyswap refuse the row; the list status only changes its look.
        ListDataGray[r] = 1;
        LS_SetHStatus(1, r, 1);
        LS_SetHStatus(2, r, 1);
    }
}

const CopySwapRow *wipe_table()
{
    return WipeWhich == 1 ? CopyKeyWipe : WipeWhich == 2 ? CopyWipe_MP2 : CopyWipe;
}
// These texts must match the ones datasel_sel compares, as they tally the same choice.
const char *wipe_value() { return WipeWhich == 1 ? "Key Wipe" : WipeWhich == 2 ? "Sub Wipe" : "Wipe"; }
const char *vqewipe_value() { return VQEWipeWhich == 1 ? "Key VQE Wipe" : "VQE Wipe"; }
const char *vqe_value() { return VQEWhich == 1 ? "VQE Ch5-Ch8" : "VQE Ch1-Ch4"; }
const CopySwapRow *vqe_table()
{
    // The second set has one table for all switcher types; only the first set has a variant for
    // type 256.
    if (VQEWhich == 1)
        return CopyVQE2;
    return SYS_RefSwrType == 256 ? CopyVQE1_KTR6444E : CopyVQE1;
}

void build_wipe()
{
    create_list_with_basename(wipe_table());
    // finish_build has already set the buttons without the Sub Wipe marks, so they are worked out
    // again once the marks are in place. Marking before the build would fail, as the build clears
    // ListDataGray.
    if (WipeWhich == 2) {
        list_sub_gray_mp2();
        buttons_copyswap();
    }
}

void datasel_tally(const char *value)
{
    // For Key Wipe the line reads "LOCAL@Copy/Swap@Data Select#Key Wipe".
    char line[128];
    std::snprintf(line, sizeof line, "%s#%s", kPathDataSelect, value);
    SendDummyTally(line);
}

void copy_or_swap(const char *verb, int undo)
{
    if (SelectA < 0 || SelectA >= CopyMax || SelectB < 0 || SelectB >= CopyMax)
        return;
    // Row A is sent first, then row B, and A's kind alone decides the form. A VQE command carries
    // just the two value1 numbers, such as "put Copy/Swap@Copy@VQE#2,5"; the others carry the kind
    // and three values for each side.
    const CopySwapRow &a = Copy[SelectA], &b = Copy[SelectB];
    if (a.kind == kCopyKindVqe)
        Net_SendCommandFormat("put Copy/Swap@%s@VQE#%d,%d", verb, a.value1, b.value1);
    else
        Net_SendCommandFormat("put Copy/Swap@%s#%d,%d,%d,%d,%d,%d,%d", verb, a.kind, a.value1, a.value2, a.value3,
                              b.value1, b.value2, b.value3);
    Undo = undo;
    BT_SetDisable(kBtUndo, 0);
    set_copy_swap(false);
}

void undo_sel()
{
    if (SelectA < 0 || SelectA >= CopyMax || SelectB < 0 || SelectB >= CopyMax)
        return;
    // Outside VQE a single command undoes the last action, whichever rows are selected.
    if (Copy[SelectA].kind != kCopyKindVqe) {
        Net_SendCommand("put Copy/Swap@Undo#true");
        return;
    }
    // VQE is undone by channel. A swap changed both sides, so A and then B are sent; a copy
    // changed only B. With value1 of 1 and 3, a swap sends 1 and 3, a copy only 3.
    if (Undo == 2)
        Net_SendCommandFormat("put Copy/Swap@Undo@VQE#%d", Copy[SelectA].value1);
    if (Undo != 0)
        Net_SendCommandFormat("put Copy/Swap@Undo@VQE#%d", Copy[SelectB].value1);
}

void datasel_sel(const char *value)
{
    // The value alone picks the set, and each rebuild also clears Undo. A value that matches none
    // rebuilds nothing but is still tallied.
    if (!std::strcmp(value, "Wipe") || !std::strcmp(value, "Key Wipe") || !std::strcmp(value, "Sub Wipe")) {
        WipeWhich = !std::strcmp(value, "Wipe") ? 0 : !std::strcmp(value, "Key Wipe") ? 1 : 2;
        build_wipe();
    } else if (!std::strcmp(value, "VQE Wipe") || !std::strcmp(value, "Key VQE Wipe")) {
        VQEWipeWhich = !std::strcmp(value, "VQE Wipe") ? 0 : 1;
        create_list_with_basename(VQEWipeWhich ? CopyKeyVQEWipe : CopyVQEWipe);
    } else if (!std::strcmp(value, "VQE Ch1-Ch4") || !std::strcmp(value, "VQE Ch5-Ch8")) {
        VQEWhich = !std::strcmp(value, "VQE Ch1-Ch4") ? 0 : 1;
        create_list(vqe_table());
    }
    datasel_tally(value);
}

void after_selection()
{
    switch (Shown) {
    case CP_ME:
    case CP_KEY: copyswap_grayout(); break;
    case CP_WIPE:
    case CP_VQEWIPE:
    case CP_MATTE: buttons_copyswap(); break;
    case CP_VQE:
        // undo_sel takes the channels from the current selection, so after a new choice it would
        // name the wrong ones. The other pages keep Undo, because their command names no rows.
        Undo = 0;
        BT_SetDisable(kBtUndo, 1);
        set_copy_swap(false);
        copyswap_grayout();
        break;
    case CP_CCR:
    case CP_CCR_6444X: break;
    }
}

// The CCR pages: A and B are always the two different correctors.
void ccr_select(int side, int row)
{
    if (row < 0 || row >= CopyMax)
        return;
    // Choosing row 0 on one side puts row 1 on the other, and choosing row 1 puts row 0 there.
    // Both lists and both knobs are then set, since either side may have moved.
    int other = row == 0 ? 1 : 0;
    (side == 1 ? SelectA : SelectB) = row;
    (side == 1 ? SelectB : SelectA) = other;
    LS_SetNowLine(1, SelectA);
    LS_SetNowLine(2, SelectB);
    NB_SetVar(1, SelectA + 1);
    NB_SetVar(2, SelectB + 1);
}

int page_create(CopyPage page)
{
    // Set before the build, because ccr_locked depends on the page shown.
    Shown = page;
    switch (page) {
    case CP_ME: create_list(CopyME); break;
    case CP_KEY: create_list_with_basename(CopyKey); break;
    case CP_WIPE:
        build_wipe();
        datasel_tally(wipe_value());
        break;
    case CP_VQEWIPE:
        create_list_with_basename(VQEWipeWhich ? CopyKeyVQEWipe : CopyVQEWipe);
        datasel_tally(vqewipe_value());
        break;
    case CP_MATTE: create_list_with_basename(CopyMatte); break;
    case CP_VQE:
        create_list(vqe_table());
        if (SYS_RefSwrType == 256 && VQEWhich == 0)
            BT_SetCaption(kBtSelect1, "VQE\nCh1-Ch2");
        datasel_tally(vqe_value());
        break;
    case CP_CCR:
    case CP_CCR_6444X:
        create_list(CopyCcr);
        // The build may have kept equal selections from another page; this starts with A on row 0
        // and B on row 1.
        ccr_select(1, 0);
        // Comes after the build, which has just enabled Copy and Swap.
        if (ccr_locked()) {
            BT_SetDisable(kBtCopy, 1);
            BT_SetDisable(kBtSwap, 1);
            BT_SetDisable(kBtUndo, 1);
        }
        break;
    }
    TDL_Put(385, 250, G_migiya);
    return 0;
}

int page_proc(int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: {
        bool knob = msg == LMSG_KNOBVAR;
        int side = static_cast<int>(ax);
        // A knob reports 1 for the first row while the list reports 0.
        int row = static_cast<int>(bx) - (knob ? 1 : 0);
        if (side != 1 && side != 2)
            break;
        if (Shown == CP_CCR || Shown == CP_CCR_6444X) {
            ccr_select(side, row);
            break;
        }
        // A refused selection changes nothing, so the buttons and a pending undo stay as they
        // were.
        if (copy_select(side, row, knob) == 0)
            after_selection();
        break;
    }
    case LMSG_BTNSEL: {
        // On a locked page the message is dropped here as well, whatever the buttons show.
        if (!ax || ccr_locked())
            break;
        const char *path = MsgText(ax);
        if (!std::strcmp(path, kPathCopy))
            copy_or_swap("Copy", 1);
        else if (!std::strcmp(path, kPathSwap))
            copy_or_swap("Swap", 2);
        else if (!std::strcmp(path, kPathUndo))
            undo_sel();
        else if (!std::strcmp(path, kPathDataSelect) && bx)
            datasel_sel(MsgText(bx));
        break;
    }
    default: break;
    }
    return 0;
}

} // namespace

int copy_table_rows(const CopySwapRow *table)
{
    int n = 0;
    // A null table counts as empty, and the limit keeps the row arrays from overrunning when no
    // end row comes in time.
    while (table && n < kCopyRowsMax && table[n].kind != kCopyKindEnd)
        n++;
    return n;
}

bool copy_row_unavailable(uint32_t flags)
{
    if (SYS_RefSwrType == 256 && (flags & 0x10))
        return true;
    if (target_6444x() && (flags & 0x20))
        return true;
    // Flag 0x40 exempts a row from 3D mode but not from dual link: 0x41 stays available in 3D mode
    // alone, 0x01 does not. Flag 0x80 acts like 0x01, but only on switcher types 32 and 128.
    if ((single_dual_link() || (SYS_3DMode == 1 && !(flags & 0x40))) &&
        ((flags & 0x01) || (swr_type(32, 128) && (flags & 0x80))))
        return true;
    // Flags 0x04 and 0x08 tie a row to entry 0 or 1 of SYS_RefVqeActiveLine, and 0x40 gives no
    // exemption here.
    if ((flags & 0x04) && (SYS_3DMode == 1 || (SYS_RefVqeActiveLine[0] == 6 && isSingleProc_DualLink_VQE())))
        return true;
    if ((flags & 0x08) && (SYS_3DMode == 1 || (SYS_RefVqeActiveLine[1] == 6 && isSingleProc_DualLink_VQE())))
        return true;
    return false;
}

int create_list(const CopySwapRow *table)
{
    LS_ClearData(1);
    LS_ClearData(2);
    Grouped = false;
    int n = copy_table_rows(table);
    for (int r = 0; r < n; r++)
        for (int list = 1; list <= 2; list++) {
            LS_SetData(list, 0, r, NumStr(static_cast<unsigned>(r + 1)));
            LS_SetData(list, 1, r, table[r].caption);
            if (list_row_grey(table[r].flags))
                LS_SetHStatus(list, r, 1);
        }
    Copy = table;
    finish_build(n);
    return 0;
}

int create_list_with_basename(const CopySwapRow *table)
{
    LS_ClearData(1);
    LS_ClearData(2);
    // Drops the marks of an earlier Sub Wipe list, which would otherwise block the same row
    // numbers in this one.
    std::memset(ListDataGray, 0, sizeof ListDataGray);
    Grouped = true;
    int n = 0;
    for (; n < kCopyRowsMax && table[n].kind != kCopyKindEnd; n++) {
        const char *cap = table[n].caption;
        // The first blank splits the caption: "M/E-1 Sub 2" becomes "M/E-1" and "Sub 2". Without
        // one the list ends before this row, and the rows already filled stay usable.
        const char *blank = cap ? std::strchr(cap, ' ') : nullptr;
        if (!blank) {
            Log_Output(3, LOGMOD_PAGES, "Copy/Swap: row %d has no group word, list ends there\n", n + 1);
            break;
        }
        std::snprintf(BaseName[n], sizeof BaseName[n], "%.*s", static_cast<int>(blank - cap), cap);
        std::snprintf(RestName[n], sizeof RestName[n], "%s", blank + 1);
        // Needs the names of this row and the one above, so it follows both copies.
        GroupStart[n] = group_key_differs(n);
        for (int list = 1; list <= 2; list++) {
            LS_SetData(list, 0, n, NumStr(static_cast<unsigned>(n + 1)));
            LS_SetData(list, 1, n, GroupStart[n] ? BaseName[n] : "");
            LS_SetData(list, 2, n, RestName[n]);
            if (list_row_grey(table[n].flags))
                LS_SetHStatus(list, n, 1);
        }
    }
    Copy = table;
    finish_build(n);
    // Runs after finish_build because it loops over the new CopyMax.
    copy_refresh_groups();
    return 0;
}

void copy_refresh_groups()
{
    if (!Grouped)
        return;
    for (int list = 1; list <= 2; list++) {
        int top = LS_GetTopLine(list);
        // The top visible row also shows its group name, so a scrolled list still tells the group.
        // If a group starts at row 4 and the list is scrolled to row 6, row 6 shows the name, and
        // a later call blanks it again once the top has moved.
        for (int r = 0; r < CopyMax; r++)
            LS_SetData(list, 1, r, GroupStart[r] || r == top ? BaseName[r] : "");
    }
}

void copyswap_grayout()
{
    if (SelectA < 0 || SelectA >= CopyMax || SelectB < 0 || SelectB >= CopyMax)
        return;
    // One unavailable side is enough to disable both buttons. In the pair rule below, rows 0 and 1
    // or 2 and 3 go together, while rows 1 and 2 do not (1 / 2 = 0, 2 / 2 = 1).
    bool off = copy_row_unavailable(Copy[SelectA].flags) || copy_row_unavailable(Copy[SelectB].flags);
    // Dual-processor dual-link effects processors copy only within a pair
    // of channels.
    if ((Copy == CopyVQE1 || Copy == CopyVQE2) && isDualProc_DualLink_VQE() && SelectA / 2 != SelectB / 2)
        off = true;
    set_copy_swap(off);
}

void buttons_copyswap()
{
    if (SelectA < 0 || SelectA >= CopyMax || SelectB < 0 || SelectB >= CopyMax)
        return;
    // Marked rows must return early, since copyswap_grayout looks only at the flags and could
    // enable the buttons again.
    if (ListDataGray[SelectA] || ListDataGray[SelectB]) {
        set_copy_swap(true);
        return;
    }
    set_copy_swap(false);
    copyswap_grayout();
}

int copy_select(int side, int row, bool from_knob)
{
    if ((side != 1 && side != 2) || row < 0 || row >= CopyMax)
        return -1;
    (side == 1 ? SelectA : SelectB) = row;
    // Only the other control is updated: a knob turn moves the list line, a list choice sets the
    // knob.
    if (from_knob)
        LS_SetNowLine(side, row);
    else
        NB_SetVar(side, row + 1);
    copy_refresh_groups();
    return 0;
}

const char *copy_color_cmd(const CopySwapRow &row)
{
    // value1 is checked before it indexes either command table; a row that does not qualify gives
    // an empty text, never null.
    if (row.kind != 240 || row.value1 >= kCopyColorCmds)
        return "";
    return (isDualProc_DualLink() ? CopyColorCmd_DualProc : CopyColorCmd)[row.value1];
}

void pc_copy_Reset()
{
    // With CopyMax at 0 selections and commands are refused until a page is built. Lists, knobs
    // and buttons on the screen are not touched.
    Copy = CopyME;
    CopyMax = SelectA = SelectB = Undo = WipeWhich = VQEWipeWhich = VQEWhich = 0;
    std::memset(ListDataGray, 0, sizeof ListDataGray);
    std::memset(BaseName, 0, sizeof BaseName);
    std::memset(RestName, 0, sizeof RestName);
    std::memset(GroupStart, 0, sizeof GroupStart);
    Grouped = false;
    Shown = CP_ME;
    ColorA = CopyColorSide{};
    ColorB = CopyColorSide{};
}

// Closing a page (flag 0) only returns 1, so selections and Data Select choices outlive it. All
// these pages share the state above, and opening one replaces the rows of the last.
#define COPY_PAGE(name, page)                                                                                    \
    int name##_create(int flag) { return flag ? page_create(page) : 1; }                                       \
    int name##_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t) { return page_proc(msg, ax, bx); } \
    const PageProcDef name = {name##_proc, name##_create};
COPY_PAGE(pc_copy_me, CP_ME)
COPY_PAGE(pc_copy_key, CP_KEY)
COPY_PAGE(pc_copy_wipe, CP_WIPE)
COPY_PAGE(pc_copy_vqewipe, CP_VQEWIPE)
COPY_PAGE(pc_copy_matte, CP_MATTE)
COPY_PAGE(pc_copy_vqe, CP_VQE)
COPY_PAGE(pc_copy_ccr, CP_CCR)
COPY_PAGE(pc_copy_ccr_6444x, CP_CCR_6444X)
#undef COPY_PAGE
