// The format converter copy page (3121.0). The lists show the switcher's
// inputs (names from the panel's crosspoint assignment) or the converter
// outputs (names of the sources on the switcher outputs they feed); the
// operator marks a source block and a destination block of one length and
// the switcher copies the converter settings. Lists and the Copy button
// are brought up to date on the next tick, so a burst of notifications
// costs one refill.
#include "qx2/pages/operation/pc_copy_fc.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// These paths are macros rather than constants so that they join the verbs as one literal, as in
// "remove " FC_OUT_SOURCE. FC_ADJUST_ASSIGN and FC_FORMAT end in @ because an index or a switcher
// name follows.
#define FC_ADJUST_ASSIGN "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@"
#define FC_OUT_SOURCE "Engineering Setup@Switcher@Output@Source"
#define FC_OUT_ASSIGN "Engineering Setup@Switcher@Output@Assign"
#define FC_FORMAT "Copy/Swap@Format Converter@Format@"
#define FC_XPT_SOURCE "Engineering Setup@Panel@Xpt Assign@Source@List"

TabDef hf_copy_fc[] = {
    {1, "Format\nConverter", 0x31210000, {}},
    {0, nullptr, 0, {}},
};

// The numbers 49, 51, 52 and 54 must stay equal to kCopy, kInput, kOutput and kUndo, which switch
// these buttons on and off. The paths must match the comparisons in button_sel.
const ButtonDef bt_copy_fc[] = {
    swrgrid::grid(49, "Copy", nullptr, BT_EXECUTE, "LOCAL@Copy/Swap@Copy#*"),
    swrgrid::grid(51, "Input", "Data Select", BT_SELECTOR, "LOCAL@Copy/Swap@Data Select#Input"),
    swrgrid::grid(52, "Output", "Data Select", BT_SELECTOR, "LOCAL@Copy/Swap@Data Select#Output"),
    swrgrid::grid(54, "Undo", nullptr, BT_EXECUTE, "LOCAL@Copy/Swap@Undo#*"),
    swrgrid::kButtonEnd,
};

// The list ids 1 and 2 are also the ids of the knobs that move their blocks; block_to passes one
// number to both.
const ListDef ls_copy_fc_xxx[] = {
    {.id = 1, .columns = 2, .rows = 15, .x = 100, .y = 76, .caption = {"Src No", "Source Name"}, .width = {80, 150},
     .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    {.id = 2, .columns = 2, .rows = 15, .x = 420, .y = 76, .caption = {"Src No", "Source Name"}, .width = {80, 150},
     .single = 1, .scroll_top = 76, .scroll_bottom = 427},
    swrgrid::kListEnd,
};

// The upper limit of 16 only fits the largest mode. list_frame narrows it to CopyMax, and
// knob_moved checks the value again.
const KnobDef nb_copy_fc_xxx[] = {
    {1, "Left No", 16, 1, 16, "Panel@Common@Knob0", 10},
    {2, "Right No", 16, 1, 16, "Panel@Common@Knob1", 10},
    {3, "Num", 16, 1, 16, "Panel@Common@Knob2", 10},
    swrgrid::kKnobEnd,
};

// 0 shows the inputs, 1 the converter outputs. It outlives a page change, so the page comes back
// with the data set last chosen.
int FC_Copy = 0;
// First rows of the source and destination block, counted from 0, and the length they share. After
// list_frame each start plus the length is at most CopyMax; the commands and knobs count from 1.
int FC_ListSel1 = 0, FC_ListSel2 = 0, FC_ListNum = 1;
// -1 until a format line arrives, then 0 when its two halves agree and 1 when they differ. With
// both converter boards present and no frame delay, -1 keeps Copy off.
int FC_ListIrregular = -1;
// The switcher outputs, 15 to 22, that stand behind the first two rows of the output list. The
// other two rows are fixed to outputs 39 and 40 in show_output.
int FC_OutAssign_Button[2] = {15, 16};
// Work left for the next tick: refill the lists, and set the Copy and Undo buttons. list_refill
// and copy_button clear their own flag.
int FC_List_Drow = 0, FC_CopyButton_Drow = 0;
FcDispRow FC_SwitcherInputStatus[16], FC_SwitcherOutputStatus[4], FC_Selct_list_name[8];
FcOutAssignRow FC_OutAssign[FC_Outputs];
FcSourceRow FC_OutSource[2][FC_SourceRows];
// Rows in use of each source table. Setting a count to 0 empties the table; old rows behind the
// count are not searched.
int FC_OutSourceMax[2];

namespace {

constexpr int kList1 = 1, kList2 = 2;
constexpr int kCopy = 49, kInput = 51, kOutput = 52, kUndo = 54;

// The page does nothing while the switcher runs single-processor dual link
// (active-line code 6) or 3D.
bool locked() { return SYS_RefSwrActiveLine == 6 || SYS_3DMode == 1; }

int copy_max_of_mode()
{
    // Switcher type 256 has half the rows: 8 inputs instead of 16 and 2 outputs instead of 4.
    const bool small = SYS_RefSwrType == 256;
    return FC_Copy == 0 ? (small ? 8 : 16) : (small ? 2 : 4);
}

void set_row(FcDispRow &row, const char *number, const char *name)
{
    ktr_strncpy(row.number, number, sizeof row.number);
    ktr_strncpy(row.name, name, sizeof row.name);
}

// A decimal number filling the whole text: false for anything else.
bool read_int(const char *text, long *v)
{
    if (!text || !*text)
        return false;
    // strtol sets errno on overflow but does not clear it, so an ERANGE left from an earlier call
    // would refuse a good number.
    errno = 0;
    char *end = nullptr;
    long n = std::strtol(text, &end, 10);
    // Text without digits is caught here too, because strtol then leaves end at the start of the
    // text. Signs are accepted, so callers check the range themselves.
    if (*end || errno == ERANGE)
        return false;
    *v = n;
    return true;
}

void redraw_lists()
{
    LS_RedrawData(kList1);
    LS_RedrawData(kList2);
}

// Shows name in every display row of switcher output j.
void show_output(int j, const char *name)
{
    // These tests are not exclusive: both converter outputs may stand on one switcher output, and
    // outputs 15 to 22 also fill the name table. With the start values, output 16 fills row "2"
    // and entry 1 of that table.
    if (FC_OutAssign_Button[0] == j)
        set_row(FC_SwitcherOutputStatus[0], "1", name);
    if (FC_OutAssign_Button[1] == j)
        set_row(FC_SwitcherOutputStatus[1], "2", name);
    if (j == 39)
        set_row(FC_SwitcherOutputStatus[2], "3", name);
    if (j == 40)
        set_row(FC_SwitcherOutputStatus[3], "4", name);
    // Names are kept for all eight outputs a converter can be assigned to, so that fc_assign_tly
    // has one at hand when the assignment moves.
    if (j >= 15 && j <= 22)
        set_row(FC_Selct_list_name[j - 15], NumStr(static_cast<unsigned>(j)), name);
}

int find_source(int table, const char *code)
{
    for (int i = 0; i < FC_OutSourceMax[table]; i++)
        if (!std::strcmp(FC_OutSource[table][i].code, code))
            return i;
    return -1;
}

// The preview source of a bank in Multi Program 2 mode is its first
// program's preview.
struct Mp2Preview {
    long first, last;
    int bank;
    const char *name, *renamed;
};
constexpr Mp2Preview kMp2Previews[] = {
    {83, 88, 1, "M/E-1 PVW", "M/E-1 PVW1"},
    {91, 96, 2, "M/E-2 PVW", "M/E-2 PVW1"},
    {99, 104, 3, "M/E-3 PVW", "M/E-3 PVW1"},
    {108, 113, 0, "P/P PVW", "P/P PVW1"},
};

// The result is either the name passed in or a literal. Code 85 named "M/E-1 PVW" becomes "M/E-1
// PVW1" if bank 1 is in that mode; a source with another name, or a code that is no number, keeps
// its name.
const char *source_name(const char *code, const char *name)
{
    long c = 0;
    if (!read_int(code, &c))
        return name;
    for (const Mp2Preview &p : kMp2Previews)
        if (c >= p.first && c <= p.last && isMP2SettingME(p.bank) == 1 && !std::strcmp(name, p.name))
            return p.renamed;
    return name;
}

// Takes one source line (code, name, table mark) into its table. Sources and output assignments
// may arrive in either order: this method and assign_tly each look for the other half, and the
// later one puts the name on display.
int source_tly(const char *value)
{
    if (!std::strcmp(value, "KILL")) {
        LS_ClearData(kList1);
        LS_ClearData(kList2);
        FC_OutSourceMax[0] = FC_OutSourceMax[1] = 0;
        // The lists show the display rows again on the next tick.
        FC_List_Drow = 1;
        return 0;
    }
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[4];
    if (SplitVars(buf, f, 4) != 3 || !*f[0]) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: source line refused: [%.64s]", value);
        return -1;
    }
    const int table = !std::strcmp(f[2], "9") ? 1 : 0;
    char code[sizeof FC_OutSource[0][0].code];
    // The code is cut to the size of the stored field before the search. An overlong code compared
    // in full would not match its own stored copy and would take a new row each time.
    ktr_strncpy(code, f[0], sizeof code);
    int i = find_source(table, code);
    if (i < 0) {
        if (FC_OutSourceMax[table] >= FC_SourceRows) {
            Log_Output(3, LOGMOD_PAGES, "FC copy: source table %d full, [%.64s] left out", table, value);
            return -1;
        }
        i = FC_OutSourceMax[table]++;
    }
    // A known code is overwritten in place, so a renamed source keeps its row and the table holds
    // no duplicates.
    FcSourceRow &s = FC_OutSource[table][i];
    ktr_strncpy(s.code, code, sizeof s.code);
    ktr_strncpy(s.name, source_name(code, f[1]), sizeof s.name);
    // The table must match as well as the code, since the same code can stand in both. Outputs
    // without an assignment have an empty code and cannot match, because a line with an empty code
    // was refused above.
    for (int j = 1; j <= FC_Outputs; j++)
        if (FC_OutAssign[j - 1].table == table && !std::strcmp(FC_OutAssign[j - 1].code, s.code))
            show_output(j, s.name);
    return 0;
}

int assign_tly(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[4];
    long out = 0;
    if (SplitVars(buf, f, 4) != 3 || !read_int(f[0], &out) || out < 1 || out > FC_Outputs || !*f[1]) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: output assignment refused: [%.64s]", value);
        return -1;
    }
    // Outputs count from 1, the table from 0. The assignment is stored even when its source is
    // still unknown; source_tly then shows the name once the source arrives.
    FcOutAssignRow &a = FC_OutAssign[out - 1];
    ktr_strncpy(a.code, f[1], sizeof a.code);
    a.table = !std::strcmp(f[2], "9") ? 1 : 0;
    const int i = find_source(a.table, a.code);
    if (i >= 0)
        show_output(static_cast<int>(out), FC_OutSource[a.table][i].name);
    return 0;
}

int fc_assign_tly(const char *path, const char *value)
{
    // The caller has matched the prefix, so the text behind it is the converter output, 0 or 1. A
    // path ending in 1 with the value 3 puts converter output 2 on switcher output 18 and takes
    // its name from entry 3.
    long a = 0, b = 0;
    if (!read_int(path + std::strlen(FC_ADJUST_ASSIGN), &a) || a < 0 || !read_int(value, &b)) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: converter output assignment refused: [%.96s#%.16s]", path, value);
        return -1;
    }
    if (a > 1)
        return -1;
    if (b < 0 || b > 7) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: converter output %ld on output %ld+15 refused", a + 1, b);
        return -1;
    }
    FC_OutAssign_Button[a] = static_cast<int>(b) + 15;
    set_row(FC_SwitcherOutputStatus[a], NumStr(static_cast<unsigned>(a + 1)), FC_Selct_list_name[b].name);
    return 0;
}

int format_tly(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[7];
    if (SplitVars(buf, f, 7) != 6) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: format line refused: [%.64s]", value);
        return -1;
    }
    // Fields 1 to 3 are compared with fields 4 to 6 as text: a b c a b c gives 0, a b c a b d
    // gives 1. The button is evaluated again only when the result changes.
    const int irregular = std::strcmp(f[0], f[3]) || std::strcmp(f[1], f[4]) || std::strcmp(f[2], f[5]) ? 1 : 0;
    if (irregular != FC_ListIrregular)
        FC_CopyButton_Drow = 1;
    FC_ListIrregular = irregular;
    return 0;
}

int input_tly(const char *value)
{
    char buf[256];
    ktr_strncpy(buf, value, sizeof buf);
    char *f[5];
    long n = 0;
    if (SplitVars(buf, f, 5) != 4 || !read_int(f[0], &n)) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: input line refused: [%.64s]", value);
        return -1;
    }
    // The panel names more inputs than the converters have.
    if (n < 1 || n > 16)
        return -1;
    // The number is shown as the line spells it, and the name is the third field; the other two
    // fields are not used.
    set_row(FC_SwitcherInputStatus[n - 1], f[0], f[2]);
    return 0;
}

// ---- lists, blocks and buttons

FcDispRow *rows_of_mode() { return FC_Copy == 0 ? FC_SwitcherInputStatus : FC_SwitcherOutputStatus; }

void select_blocks()
{
    LS_SetFromN(kList1, FC_ListSel1, FC_ListNum, 3);
    LS_SetFromN(kList2, FC_ListSel2, FC_ListNum, 3);
}

// A block start that fits: at most CopyMax - length.
int fitted(int start) { return start + FC_ListNum > CopyMax ? CopyMax - FC_ListNum : start; }

// Fits headings, knobs and blocks to the current mode. CopyMax must be set before the call,
// because every limit here is taken from it.
void list_frame()
{
    const bool input = FC_Copy == 0;
    for (int l = kList1; l <= kList2; l++) {
        LS_SetHeadStr(l, 0, input ? "Src No" : "FC Output");
        LS_SetHeadStr(l, 1, input ? "Source Name" : "Output");
        // Frame delay leaves only inputs 1 to 8 for copying, so rows 9 to 16 get the same status
        // as rows whose board is absent.
        if (input && SYS_FrameDelayMode)
            for (int r = 8; r < 16 && r < CopyMax; r++)
                LS_SetHStatus(l, r, 1);
    }
    for (int k = 1; k <= 3; k++)
        NB_SetMinMax(k, 1, CopyMax);
    if (FC_ListSel1 >= CopyMax || FC_ListSel1 < 0)
        FC_ListSel1 = 0;
    if (FC_ListSel2 >= CopyMax || FC_ListSel2 < 0)
        FC_ListSel2 = 0;
    // The length is limited before the starts are fitted; a length above CopyMax would make fitted
    // return a negative row. Going from 16 inputs to 4 outputs with a length of 6 gives length 4
    // and both starts 0.
    if (FC_ListNum > CopyMax)
        FC_ListNum = CopyMax;
    if (FC_ListNum < 1)
        FC_ListNum = 1;
    FC_ListSel1 = fitted(FC_ListSel1);
    FC_ListSel2 = fitted(FC_ListSel2);
    select_blocks();
    NB_SetVar(1, FC_ListSel1 + 1);
    NB_SetVar(2, FC_ListSel2 + 1);
    NB_SetVar(3, FC_ListNum);
    // A refill ends here as well, so Undo goes off after a change of data set and after the source
    // tables were emptied.
    Undo = 0;
    FC_CopyButton_Drow = 1;
}

void list_refill()
{
    const FcDispRow *rows = rows_of_mode();
    int board[2];
    if (FC_Copy == 0) {
        board[0] = isFCBoardExist(1);
        board[1] = isFCBoardExist(2);
    } else {
        board[0] = isOutBoardExist(1);
        board[1] = isOutBoardExist(2);
    }
    // The first board serves the first half of the rows and the second board the rest: inputs 1-8
    // and 9-16, or outputs 1-2 and 3-4.
    const int half = FC_Copy == 0 ? 8 : 2;
    for (int l = kList1; l <= kList2; l++) {
        LS_ClearData(l);
        for (int r = 0; r < CopyMax; r++) {
            LS_SetData(l, 0, r, rows[r].number);
            LS_SetData(l, 1, r, rows[r].name);
            LS_SetHStatus(l, r, board[r < half ? 0 : 1] ? 0 : 1);
        }
    }
    FC_List_Drow = 0;
    // Runs after the loop because its frame delay marks must override the board status just
    // written. It also marks the blocks again on the refilled lists.
    list_frame();
}

bool all_above(int limit, int s, int d, int se, int de) { return s > limit && d > limit && se > limit && de > limit; }
bool none_above(int limit, int s, int d, int se, int de)
{
    return s <= limit && d <= limit && se <= limit && de <= limit;
}

bool copy_allowed()
{
    // Rows are counted from 1 here, and the ends are inclusive: start row 5 with length 4 covers 5
    // to 8.
    const int s = FC_ListSel1 + 1, d = FC_ListSel2 + 1;
    const int se = s + FC_ListNum - 1, de = d + FC_ListNum - 1;
    // Equal starts would copy a block onto itself, the length being shared.
    if (s == d)
        return false;
    if (FC_Copy != 0) {
        const int b1 = isOutBoardExist(1), b2 = isOutBoardExist(2);
        if (b1 && b2)
            return true;
        if (b2)
            return all_above(2, s, d, se, de);
        if (b1)
            return none_above(2, s, d, se, de);
        return false;
    }
    const int b1 = isFCBoardExist(1), b2 = isFCBoardExist(2);
    if (!b1 && !b2)
        return false;
    // With only the second board, both blocks must lie wholly in rows 9 to 16, the very rows frame
    // delay rules out.
    if (!b1)
        return all_above(8, s, d, se, de) && !SYS_FrameDelayMode;
    if (!b2)
        return none_above(8, s, d, se, de);
    // Only the starts are tested here, because copy_sel shortens a block that runs past row 8.
    if (SYS_FrameDelayMode)
        return s <= 8 && d <= 8;
    // When the two halves of the format line agree, a block may lie across both boards. Otherwise
    // both blocks must stay on the same board.
    if (FC_ListIrregular == 0)
        return true;
    if (FC_ListIrregular != 1)
        return false;
    const bool same_board = (s <= 8) == (d <= 8);
    // With length 4, a block from row 5 ends at 8 and passes, while one from row 6 ends at 9 and
    // is refused. Blocks starting above 8 need no test, since fitted keeps them within the list.
    const bool src_crosses = s <= 8 && se > 8, dst_crosses = d <= 8 && de > 8;
    return same_board && !src_crosses && !dst_crosses;
}

void copy_button()
{
    // Cleared before the lock test, so a locked page does not come back here on each tick. Its
    // buttons keep the disabled state pc_copy_fc_create gave them.
    FC_CopyButton_Drow = 0;
    if (locked())
        return;
    BT_SetDisable(kUndo, Undo == 0 ? 1 : 0);
    BT_SetDisable(kCopy, copy_allowed() ? 0 : 1);
}

void copy_sel()
{
    if (locked())
        return;
    const int s = FC_ListSel1 + 1, d = FC_ListSel2 + 1;
    int se = s + FC_ListNum - 1;
    if (FC_Copy != 0) {
        Net_SendCommandFormat("put Copy/Swap@Format Converter@Copy Out#%d,%d,%d", s, se, d);
    } else {
        if (SYS_FrameDelayMode) {
            // Counts the rows for which source and destination both stay within 8. With source 3,
            // destination 6 and length 5, n stops at 3 because 6 + 3 is 9, and the command carries
            // 3,5,6.
            int n = 0;
            while (n < FC_ListNum && s + n <= 8 && d + n <= 8)
                n++;
            if (n == 0) {
                Log_Output(3, LOGMOD_PAGES, "FC copy: rows %d and %d lie beyond the frame delay's converters", s, d);
                return;
            }
            se = s + n - 1;
        }
        Net_SendCommandFormat("put Copy/Swap@Format Converter@Copy In#%d,%d,%d", s, se, d);
    }
    // Undo is offered as soon as the command is sent, without waiting for an answer; the button
    // follows on the next tick.
    Undo = 1;
    FC_CopyButton_Drow = 1;
}

void data_select(const char *value)
{
    if (std::strcmp(value, "Input") && std::strcmp(value, "Output")) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: data set [%.32s] refused", value);
        return;
    }
    FC_Copy = !std::strcmp(value, "Input") ? 0 : 1;
    // The mode must be set before this call and CopyMax before list_frame, since each is worked
    // out from the one before. The rows themselves come with the next tick.
    CopyMax = copy_max_of_mode();
    list_frame();
    LS_ClearData(kList1);
    LS_ClearData(kList2);
    char line[64];
    std::snprintf(line, sizeof line, "LOCAL@Copy/Swap@Data Select#%s", value);
    SendDummyTally(line);
    FC_List_Drow = 1;
}

void button_sel(const char *path, const char *value)
{
    if (!std::strcmp(path, "LOCAL@Copy/Swap@Copy")) {
        copy_sel();
    } else if (!std::strcmp(path, "LOCAL@Copy/Swap@Undo")) {
        if (!locked())
            Net_SendCommandFormat("put Copy/Swap@Format Converter@Undo#%d", 255);
    } else if (!std::strcmp(path, "LOCAL@Copy/Swap@Data Select")) {
        data_select(value ? value : "");
    }
}

// Moves the block of list (1 or 2) to start at row r; the knob follows
// when the block had to move or always (`knob`).
void block_to(int list, int r, bool knob)
{
    // With 16 rows and length 4, a click on row index 14 starts the block at 12 and sets the knob
    // to 13. A turn of the knob writes it back only when the block could not go where the knob
    // pointed.
    int &sel = list == kList1 ? FC_ListSel1 : FC_ListSel2;
    sel = fitted(r);
    LS_SetFromN(list, sel, FC_ListNum, 3);
    if (knob || sel != r)
        NB_SetVar(list, sel + 1);
    FC_CopyButton_Drow = 1;
}

void length_to(int n)
{
    FC_ListNum = n;
    // A longer block may no longer fit at its start: with 16 rows, start 12 and a new length of 6,
    // it moves to 10. The old starts are kept so that only the knob of a moved block is set.
    const int s1 = FC_ListSel1, s2 = FC_ListSel2;
    FC_ListSel1 = fitted(FC_ListSel1);
    FC_ListSel2 = fitted(FC_ListSel2);
    select_blocks();
    if (s1 != FC_ListSel1)
        NB_SetVar(1, FC_ListSel1 + 1);
    if (s2 != FC_ListSel2)
        NB_SetVar(2, FC_ListSel2 + 1);
    FC_CopyButton_Drow = 1;
}

void knob_moved(intptr_t id, intptr_t v)
{
    // This range is what lets block_to and length_to go without checks: the row from 0 lies inside
    // the list, and the length is between 1 and CopyMax.
    if (v < 1 || v > CopyMax) {
        Log_Output(3, LOGMOD_PAGES, "FC copy: knob %ld value %ld outside 1-%d", static_cast<long>(id),
                   static_cast<long>(v), CopyMax);
        return;
    }
    if (id == 1 || id == 2)
        block_to(static_cast<int>(id), static_cast<int>(v) - 1, false);
    else if (id == 3)
        length_to(static_cast<int>(v));
}

// The format of the panel's own first switcher; a panel without a
// switcher of its own follows none.
void format_command(const char *verb)
{
    // The count is tested before the pointer is followed. Without a switcher of its own the panel
    // gets no format line through this, and FC_ListIrregular keeps its value.
    if (SYS_MySwrMax > 0 && DEV_MySwr[0])
        Net_SendCommandFormat("%s " FC_FORMAT "%s", verb, DEV_MySwr[0]->name);
    else
        Log_Output(3, LOGMOD_PAGES, "FC copy: the panel has no switcher of its own, no format followed");
}

} // namespace

int copy_fc_tallyset(const char *path, const char *value)
{
    if (!path || !value)
        return -1;
    int r = -1;
    // The converter assignment and format paths are matched by their beginning, since an index or
    // name follows; the others must match in full. Unknown paths return before the redraw, while a
    // known path redraws the lists even if its line was refused.
    if (!std::strncmp(path, FC_ADJUST_ASSIGN, std::strlen(FC_ADJUST_ASSIGN)))
        r = fc_assign_tly(path, value);
    else if (!std::strcmp(path, FC_OUT_SOURCE))
        r = source_tly(value);
    else if (!std::strcmp(path, FC_OUT_ASSIGN))
        r = assign_tly(value);
    else if (!std::strncmp(path, FC_FORMAT "SWR", std::strlen(FC_FORMAT "SWR")))
        r = format_tly(value);
    else if (!std::strcmp(path, FC_XPT_SOURCE) && !std::strstr(path, "LOCAL") && !std::strstr(path, "Panel@Common"))
        r = input_tly(value);
    else
        return -1;
    redraw_lists();
    return r;
}

int pc_copy_fc_create(int flag)
{
    // Emptied on entering and on leaving, so each visit builds the source tables anew. The display
    // rows and output assignments are kept.
    FC_OutSourceMax[0] = FC_OutSourceMax[1] = 0;
    if (!flag) {
        format_command("remove");
        Net_SendCommand("remove " FC_OUT_SOURCE);
        Net_SendCommand("remove " FC_OUT_ASSIGN);
        for (int i = 0; i < 2; i++)
            Net_SendCommandFormat("remove " FC_ADJUST_ASSIGN "%d", i);
        return 1;
    }
    for (int i = 0; i < 2; i++)
        Net_SendCommandFormat("add " FC_ADJUST_ASSIGN "%d", i);
    format_command("add");
    // The input names are read once and not followed, so leaving the page has no matching remove
    // for them.
    Net_SendCommand("read " FC_XPT_SOURCE);
    Net_SendCommand("add " FC_OUT_SOURCE);
    Net_SendCommand("add " FC_OUT_ASSIGN);
    // The other copy pages use the same variable, so it is worked out anew on each entry, before
    // list_frame needs it.
    CopyMax = copy_max_of_mode();
    list_frame();
    SendDummyTally(FC_Copy == 0 ? "LOCAL@Copy/Swap@Data Select#Input" : "LOCAL@Copy/Swap@Data Select#Output");
    TDL_Put(385, 250, G_migiya);
    FC_List_Drow = 1;
    FC_CopyButton_Drow = 1;
    // This holds for the whole visit, because copy_button leaves the buttons alone while the page
    // is locked.
    if (locked())
        for (int id : {kCopy, kInput, kOutput, kUndo})
            BT_SetDisable(id, 1);
    return 0;
}

int pc_copy_fc_proc(int message, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (message) {
    case MSG_TICK:
        // The refill comes first: list_frame raises the button flag at its end, so the buttons are
        // set from the new blocks within the same tick.
        if (FC_List_Drow)
            list_refill();
        if (FC_CopyButton_Drow)
            copy_button();
        break;
    case MSG_COMMAND:
        if (ax && bx)
            copy_fc_tallyset(MsgText(ax), MsgText(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button_sel(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_LISTSEL:
        // The row is checked against the current mode, not the 16 rows of the largest one. The
        // knob is always moved along, as the click did not come from it.
        if ((ax == kList1 || ax == kList2) && bx >= 0 && bx < CopyMax)
            block_to(static_cast<int>(ax), static_cast<int>(bx), true);
        break;
    case LMSG_KNOBVAR:
        if (ax >= 1 && ax <= 3)
            knob_moved(ax, bx);
        break;
    default: break;
    }
    return 0;
}

void pc_copy_fc_Reset()
{
    FC_Copy = 0;
    FC_ListSel1 = FC_ListSel2 = 0;
    FC_ListNum = 1;
    FC_ListIrregular = -1;
    FC_OutAssign_Button[0] = 15;
    FC_OutAssign_Button[1] = 16;
    FC_List_Drow = FC_CopyButton_Drow = 0;
    std::memset(FC_SwitcherInputStatus, 0, sizeof FC_SwitcherInputStatus);
    std::memset(FC_SwitcherOutputStatus, 0, sizeof FC_SwitcherOutputStatus);
    std::memset(FC_Selct_list_name, 0, sizeof FC_Selct_list_name);
    std::memset(FC_OutAssign, 0, sizeof FC_OutAssign);
    std::memset(FC_OutSource, 0, sizeof FC_OutSource);
    FC_OutSourceMax[0] = FC_OutSourceMax[1] = 0;
    // 0 is only a resting value; pc_copy_fc_create sets the real number of rows before the page
    // uses it.
    CopyMax = 0;
    Undo = 0;
}

#undef FC_ADJUST_ASSIGN
#undef FC_OUT_SOURCE
#undef FC_OUT_ASSIGN
#undef FC_FORMAT
#undef FC_XPT_SOURCE

const PageProcDef pc_copy_fc = {pc_copy_fc_proc, pc_copy_fc_create};
