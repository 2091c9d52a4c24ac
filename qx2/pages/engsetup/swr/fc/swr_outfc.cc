// The output FC Adjust page (7333.6): the converters on output boards 1
// and 2 (FC outputs 1-2 and 3-4), adjusted like the input converters. An
// output converter turns the system format into its board's format, so the
// direction is the mirror of the input page's; the converters are always
// on, and the output board's presence takes the place of the on/off.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
#include "qx2/pages/engsetup/swr/fc/fc_page.h"
#include "qx2/pages/engsetup/swr/fc/swr_outfc_local.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"
#include "qx2/pages/engsetup/swr/output/swr_output_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

namespace swrout_fca {

namespace {

// Runs the page as a chain of notifications and ticks. create asks for the FC signal format;
// signal_format_tly derives direction and view from it and raises OutFCInit_redraw; the shared
// tick then leads to fcadjust_init, which builds list, buttons and knobs and, the first time,
// subscribes to the items. Item notifications fill FCAdjustOutStatus, which the drawing routines
// read. The fcpage functions work on this same state through the pointers in kPage. Until the
// format is known and supported, live() holds back knob and list input and the drawing of notified
// items.
constexpr const char *G = swroutfc::kFCAdjustPath;
constexpr const char *kInputFCPath = "Engineering Setup@Switcher@Input@FC Adjust";
constexpr int kList = 1;
constexpr int kMaxOut = 4;
constexpr int kLayerMsg = 0x1000001F;
constexpr const char *kFCSelectStr[2] = {"Convert", "Enhancer"};

constexpr int kItemCount = 14;
// These names are both the path parts sent in commands and the texts searched for in notified
// paths. Their order must match enum Item, whose values index this array.
constexpr const char *FCAdjustOutParameter[kItemCount] = {
    "Convert Mode", "Motion Sel", "Aspect Type", "EC Pos Mode", "EC Pos", "LB Pos Mode", "LB Pos",
    "Enhancer Mode", "Detail Gain", "Limiter", "Crisp", "Level", "Freq", "H/V",
};
// The numbering must stay equal to that of fcpage::Item, because the shared functions pass their
// own item numbers to this page's row_text.
enum Item {
    kConvertMode, kMotionSel, kAspectType, kECPosMode, kECPos, kLBPosMode, kLBPos, kEnhancerMode,
    kDetailGain, kLimiter, kCrisp, kLevel, kFreq, kHV,
};

struct FCAdjustOutRow {
    char number[16];
    char name[24];
    char item[kItemCount][16];
};
FCAdjustOutRow FCAdjustOutStatus[kMaxOut];
int FCAdjustOutMax = kMaxOut;
// One flag for each pair of FC outputs: entry 0 serves outputs 1 and 2, entry 1 serves 3 and 4.
int FCOutBoard[2] = {0, 0};

int OutUpDownMode = fceng::kUp;
int OutConvertMode = 0;
int OutFCLine = 0, OutFCFreq = 0, OutFCScan = 0;
// The button table last built. build_buttons compares against it and skips a rebuild when nothing
// would change.
int OutBtnSelectMode = 0;
// Set once the items are subscribed. It makes later set-ups read instead of add, and tells create
// whether there is anything to remove.
int OutFCEntry = 0;
int OutFCFormatKnown = 0;
int FCAdjustOutNowline = 0;
// The row handled last, counted from 0. It filters out repeated knob and list messages for one
// row; -1 lets the next selection through whatever its row.
int OutFCOld = -1;
int OutKnobSelID = 1;
int OutConvertActive = 0, OutECPosActive = 0, OutLBPosActive = 0, OutEnhancerActive = 0;
int ConvertOutSelect = 0;
int OutFCSel_disable[2] = {0, 0};
int OutFCSel_pushed[2] = {0, 0};
int OutFCSel_redraw[2] = {0, 0};
int OutFCInit_redraw = 0;
const ListDef *ListShown = nullptr;

fceng::Format board_format() { return {OutFCLine, OutFCFreq, OutFCScan}; }
int locked_or_3d() { return SwrSetup_IsLocked() || SYS_3DMode == 1; }
const char *text(int k, int item) { return FCAdjustOutStatus[k].item[item]; }
bool is(const char *t, const char *v) { return !std::strcmp(t, v); }
// Dividing by 2 maps FC indexes 0 and 1 to the first board and 2 and 3 to the second. An index
// outside the table counts as having no board.
int board_of(int k) { return k >= 0 && k < kMaxOut ? FCOutBoard[k / 2] : 0; }
// An unsupported system format also marks the format as known, so the test for kNone is needed as
// well.
bool live() { return OutFCFormatKnown && OutUpDownMode != fceng::kNone; }

void disable_range(int from, int to, int flag)
{
    for (int id = from; id <= to; id++)
        BT_SetDisable(id, flag);
}
void disable_controls()
{
    disable_range(18, 21, 1);
    disable_range(33, 37, 1);
    disable_range(49, 53, 1);
}
void select_redraw() { OutFCSel_redraw[0] = OutFCSel_redraw[1] = 1; }

void items(const char *verb, int k)
{
    for (const char *item : FCAdjustOutParameter)
        Net_SendCommandFormat("%s %s@%s@%d", verb, G, item, k);
}

// ---- knobs

void output_knob()
{
    // Knob ids run in blocks of 16 per layer, so the FC output knob is 1 on layer 0 and 17 on
    // layer 1, the two ids knob_moved accepts. The range is set before the value.
    int id = NB_GetLayer() * 16 + 1;
    NB_SetMinMax(id, 1, FCAdjustOutMax);
    NB_SetVar(id, FCAdjustOutNowline + 1);
}

const KnobDef *set_table(int set)
{
    switch (set) {
    case 2: return nb_engsetup_switcher_output_fcadjust2;
    case 3: return nb_engsetup_switcher_output_fcadjust3;
    case 4: return nb_engsetup_switcher_output_fcadjust4;
    case 5: return nb_engsetup_switcher_output_fcadjust5;
    default: return nb_engsetup_switcher_output_fcadjust;
    }
}

void build_set(int set)
{
    // The set's text argument follows the view, so a set built before OutConvertMode changes
    // carries the old name. Recording the set here keeps OutKnobSelID in step with what is on the
    // knobs.
    NB_Create(set_table(set), MsgArg(kFCSelectStr[OutConvertMode ? 1 : 0]));
    OutKnobSelID = set;
}

void mode_change();
void list_rebuild(int view);
void fcadjust_init();
void change_knobassign();
void buttondisp();
// The shared code gets this checked form; text() indexes the table directly and relies on its
// callers for a valid k.
const char *row_text(int k, int item) { return k >= 0 && k < kMaxOut ? text(k, item) : ""; }
int cursor() { return FCAdjustOutNowline; }

// The values are matched to the fields of FcPage by position. Many neighbours have the same type,
// such as the run of int pointers, so two swapped entries would still compile and mix up the
// page's state.
const fcpage::FcPage kPage = {
    G, "Output FC Adjust", kList, &OutUpDownMode, &OutConvertMode, &ConvertOutSelect, &OutKnobSelID,
    &OutConvertActive, &OutECPosActive, &OutLBPosActive, &OutEnhancerActive,
    OutFCSel_disable, OutFCSel_pushed, OutFCSel_redraw, &OutFCInit_redraw,
    cursor, row_text, board_format, build_set, output_knob, mode_change, list_rebuild, fcadjust_init,
    change_knobassign, buttondisp,
};

void basic_set() { fcpage::basic_set(kPage); }
void remove_knobassign(int k) { fcpage::remove_knobassign(kPage, k); }
int active_item() { return fcpage::active_item(kPage); }
void add_knobassign() { fcpage::add_knobassign(kPage); }

// The set that fits the cursor FC output; its output board stands for the
// converter's on/off. For the position and enhancer items an owner is
// cleared first and kept only when the set is built anew; without one the
// item's button becomes the owner whenever the set stays.
void change_knobassign()
{
    // in.owner is the button that holds the knob column now. Example for an edge-crop item: with
    // owner 49 and a set other than 1 that must be built, 49 stays the owner; if that set needs no
    // building, the owner becomes -1; with no owner at the start, 49 takes it. With no owner and
    // set 1, the choice made by choose_knob_set stands.
    fceng::KnobInput in = fcpage::knob_input(kPage);
    in.fc_mode = board_of(FCAdjustOutNowline) ? "Enable" : "Disable";
    in.reentry = 0;
    fceng::KnobChoice c = fceng::choose_knob_set(in);
    // Indexed by the knob item. The first two entries only fill the places in front of the
    // edge-crop item, since the range test below keeps them from being used.
    static constexpr int kOwner[] = {0, 0, 49, 51, 53};
    if (in.item >= fceng::kItemEC && in.item <= fceng::kItemEnhancer) {
        int id = kOwner[in.item];
        if (in.owner > 0)
            c.owner = c.set != 1 && c.build ? id : -1;
        else if (c.set != 1)
            c.owner = id;
    }
    fcpage::apply_knob_choice(kPage, c);
}

// ---- list


void fill_row(int k)
{
    LS_SetData(kList, 0, k, FCAdjustOutStatus[k].number);
    LS_SetData(kList, 1, k, FCAdjustOutStatus[k].name);
    // List row and FC index are the same on this page, so k is passed for both.
    fcpage::row_cells(kPage, k, k);
}

void fill_list()
{
    LS_ClearData(kList);
    // Forgetting the last row lets a selection of the same row run again after the list is
    // refilled, so its knobs and buttons are redone.
    OutFCOld = -1;
    bool convert_view = OutConvertMode == 0;
    // The Convert view has nothing to show when the direction is HD or none, so the rows stay
    // empty. The greying below still runs, because it depends on the boards and not on the
    // direction.
    if (!(convert_view && (OutUpDownMode == fceng::kHD || OutUpDownMode == fceng::kNone)))
        for (int k = 0; k < FCAdjustOutMax; k++)
            fill_row(k);
    for (int k = 0; k < FCAdjustOutMax; k++)
        LS_SetHStatus(kList, k, board_of(k) ? 0 : 1);
}

void make_list()
{
    // Reads both direction and view, so these must be set before the call. Callers that keep the
    // list in use fill it and set the cursor line again afterwards.
    switch (fceng::list_kind(OutUpDownMode, OutConvertMode)) {
    case fceng::kListEnhancer: ListShown = ls_engsetup_switcher_output_fcadjust2; break;
    case fceng::kListConvertDown: ListShown = ls_engsetup_switcher_output_fcadjust3; break;
    default: ListShown = ls_engsetup_switcher_output_fcadjust; break;
    }
    LS_Create(ListShown, 0);
}

// ---- buttons

using fcpage::tally;
void consistency(int owner) { fcpage::consistency(kPage, owner); }

void buttondisp()
{
    int k = FCAdjustOutNowline;
    int owner = BT_GetKnobAssign();
    // In the HD direction the conversion, aspect and position lamps are left alone and just the
    // enhancer lamp is refreshed.
    if (OutUpDownMode != fceng::kHD) {
        tally("Convert Mode", text(k, kConvertMode));
        // The table holds "Letter Box" where the button's value is "LB 16:9"; item_tly makes the
        // opposite change when it stores an up-conversion aspect.
        tally("Aspect Type", is(text(k, kAspectType), "Letter Box") ? "LB 16:9" : text(k, kAspectType));
        tally("EC Pos Mode", text(k, kECPosMode));
        if (OutUpDownMode == fceng::kUp)
            tally("LB Pos Mode", text(k, kLBPosMode));
    }
    tally("Enhancer Mode", text(k, kEnhancerMode));
    // The lamps above are shown on a locked page too; enabling buttons stops here, or it would
    // undo disable_controls.
    if (locked_or_3d() || OutUpDownMode == fceng::kNone)
        return;
    bool board = board_of(k);
    // Without a board the enhancer's knob set is given up if button 53 still owns it, since there
    // is nothing for those knobs to adjust.
    if (OutUpDownMode == fceng::kHD) {
        if (board)
            consistency(owner);
        else if (owner == 53 && OutEnhancerActive)
            basic_set();
    } else if (board) {
        // Everything is enabled first and the aspect then narrows the position buttons: letter box
        // leaves 51 and 52 on, edge crop leaves 49 and 50 on, and other aspects leave none of the
        // four.
        disable_range(18, 21, 0);
        disable_range(33, 37, 0);
        const char *aspect = text(k, kAspectType);
        if (fceng::is_lb169(aspect)) {
            disable_range(49, 50, 1);
            disable_range(51, 52, 0);
        } else if (is(aspect, "Edge Crop")) {
            disable_range(49, 50, 0);
            disable_range(51, 52, 1);
        } else {
            disable_range(49, 52, 1);
        }
        BT_SetDisable(53, 0);
        consistency(owner);
    } else {
        disable_controls();
        // A missing board takes its knob sets away as well. The owner and its active flag must
        // both agree before the basic set comes back, so a set chosen for something else is not
        // disturbed.
        if ((owner == 21 && OutConvertActive && ConvertOutSelect == 2) || (owner == 49 && OutECPosActive) ||
            (owner == 51 && OutLBPosActive) || (owner == 53 && OutEnhancerActive))
            basic_set();
    }
    // basic_set may have rebuilt the knobs above, so the FC output knob gets its range and value
    // again.
    output_knob();
}

// ---- page setup

void subscribe_first()
{
    Net_SendCommandFormat("add %s", swrout::kPathSource);
    Net_SendCommandFormat("add %s", swrout::kPathAssign);
    for (int j = 0; j < 2; j++)
        Net_SendCommandFormat("add %s@%s@%d", G, "Output Assign", j);
    for (int k = 0; k < FCAdjustOutMax; k++)
        items("add", k);
    // From here on fcadjust_init sends "read" for the items, and closing the page sends the
    // matching "remove" commands.
    OutFCEntry = 1;
}

void build_buttons(int clear)
{
    // create starts OutBtnSelectMode at 0, so table 0 counts as already shown when the page opens.
    // With clear set, the button area is painted over before the new table is created and updated
    // after it.
    int needed = fceng::button_table(OutUpDownMode);
    if (needed == OutBtnSelectMode)
        return;
    if (clear)
        TDL_FillRectS(100, 255, 700, 520, 0x100E18);
    BT_Create(needed ? bt_engsetup_switcher_output_fcadjust2 : bt_engsetup_switcher_output_fcadjust, 0);
    if (clear)
        TDL_UpdateRect(100, 255, 700, 520);
    OutBtnSelectMode = needed;
}

void fcadjust_init()
{
    make_list();
    build_buttons(1);
    // With no usable format the page stops at an empty list and disabled buttons. It returns
    // before subscribing, so OutFCEntry stays as it was and a later supported format can still do
    // the first subscription.
    if (OutUpDownMode == fceng::kNone) {
        disable_range(18, 21, 1);
        disable_range(33, 35, 1);
        disable_range(49, 54, 1);
        select_redraw();
        return;
    }
    // The controls start off and are enabled by buttondisp according to the cursor row's board and
    // aspect.
    disable_controls();
    remove_knobassign(0);
    add_knobassign();
    fill_list();
    if (!OutFCEntry) {
        subscribe_first();
    } else {
        for (int k = 0; k < FCAdjustOutMax; k++)
            items("read", k);
    }
    // The cursor is put back in range before it goes to the list and the knob, both of which take
    // it unchecked.
    if (FCAdjustOutNowline < 0 || FCAdjustOutNowline >= FCAdjustOutMax)
        FCAdjustOutNowline = 0;
    LS_SetNowLine(kList, FCAdjustOutNowline);
    output_knob();
    select_redraw();
    if (locked_or_3d())
        disable_controls();
}

void signal_format_tly(const char *value)
{
    fceng::SignalFormat sf{};
    if (fceng::parse_signal_format(value, &sf) < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: FC Signal Format \"%.64s\" is not nine decimal numbers",
                   value);
        return;
    }
    // Board 1's format is the output format the converters produce.
    OutFCLine = sf.board[0].line;
    OutFCFreq = sf.board[0].freq;
    OutFCScan = sf.board[0].scan;
    fceng::Resolution r{};
    // An unsupported system format forces the Convert view and disables both selectors. r is used
    // below in either branch, so its flags must be filled here too.
    if (!fceng::system_supported(sf.system)) {
        OutUpDownMode = fceng::kNone;
        OutConvertMode = 0;
        r.sel_enable[0] = r.sel_enable[1] = 0;
    } else {
        // The board's line count against the system's, seen from the
        // system side: more lines on the board is up-conversion.
        OutUpDownMode = fceng::board_direction(sf.system.line, sf.board[0].line);
        // view_for_mode supplies both the view to show and the selector flags. The flags say
        // enable while OutFCSel_disable says the opposite, hence the inversion below.
        fceng::view_for_mode(OutUpDownMode, &r);
        OutConvertMode = r.view;
    }
    OutFCSel_disable[0] = r.sel_enable[0] ? 0 : 1;
    OutFCSel_disable[1] = r.sel_enable[1] ? 0 : 1;
    OutFCFormatKnown = 1;
    // Nothing is rebuilt here; the flag leaves that to the next tick, so several formats arriving
    // before it lead to one set-up.
    OutFCInit_redraw = 1;
}

// ---- notifications

void item_tly(int item, const char *path, const char *value)
{
    int k = 0;
    char prefix[32];
    // The "@" closes the item name, so for a path ending in "EC Pos@2" the prefix "EC Pos@" is
    // followed by the FC index 2.
    std::snprintf(prefix, sizeof prefix, "%s@", FCAdjustOutParameter[item]);
    if (swrin_local::number_after(path, prefix, &k) < 0 || k < 0 || k >= FCAdjustOutMax) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: %.96s is not an FC output 0-%d", path,
                   FCAdjustOutMax - 1);
        return;
    }
    char stored[16];
    switch (item) {
    case kMotionSel: case kECPos: case kLBPos: case kDetailGain: case kLimiter: case kCrisp: case kLevel:
    case kFreq: case kHV: {
        int v = 0;
        // The value is parsed only as a check; what is stored is the text as received, because the
        // table holds strings for every item.
        if (swrin_local::read_int(value, &v) < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: %s \"%.16s\" of FC output %d is not a whole number",
                       FCAdjustOutParameter[item], value, k);
            return;
        }
        ktr_strncpy(stored, value, sizeof stored);
        break;
    }
    case kAspectType:
        ktr_strncpy(stored, OutUpDownMode == fceng::kUp && is(value, "LB 16:9") ? "Letter Box" : value,
                    sizeof stored);
        break;
    default: ktr_strncpy(stored, value, sizeof stored); break;
    }
    // Stored before the live() test, so values that arrive while the page cannot draw are kept and
    // appear when fill_list runs.
    ktr_strncpy(FCAdjustOutStatus[k].item[item], stored, sizeof FCAdjustOutStatus[k].item[item]);
    if (!live())
        return;
    fcpage::item_shown(kPage, k, k, item, k == FCAdjustOutNowline);
}

void fcout_assign_tly(const char *path, const char *value)
{
    int j = 0, b = 0;
    if (swroutfc::fcout_offset(path, value, FCAdjustOutMax, &j, &b, "Output FC Adjust") < 0)
        return;
    // b counts from switcher output 15, so 2 means output 17. Without a name the row keeps its old
    // one; with one it is stored even when the page is not live.
    const char *name = swroutfc::output_source_name(b + 15);
    if (!name)
        return;
    ktr_strncpy(FCAdjustOutStatus[j].name, name, sizeof FCAdjustOutStatus[j].name);
    if (live())
        LS_SetData(kList, 1, j, FCAdjustOutStatus[j].name);
}

void command(const char *path, const char *value)
{
    if (!std::strcmp(path, swrout::kPathAssign)) {
        int row = 0;
        swroutfc::assign_store(value, 1, 48, &row, "Output FC Adjust");
        return;
    }
    if (!std::strcmp(path, swrout::kPathSource)) {
        swrout::SourceStored s{};
        swrout::source_store(value, &s);
        return;
    }
    // Assignments can share the FC Adjust path but are no items, so they are kept out of the
    // search and handled further down.
    bool under_g = !std::strncmp(path, G, std::strlen(G)) && !std::strstr(path, "Output Assign");
    if (under_g) {
        // The first name found in the path wins, so a name that contains another must come first.
        // "EC Pos Mode" contains "EC Pos": tested the other way round, a mode notification would
        // be stored as a position. The same holds for the LB pair.
        static constexpr int kOrder[] = {kConvertMode, kMotionSel, kAspectType, kECPosMode, kECPos, kLBPosMode,
                                         kLBPos,       kEnhancerMode, kDetailGain, kLimiter,  kCrisp, kFreq,
                                         kHV,          kLevel};
        for (int item : kOrder)
            if (std::strstr(path, FCAdjustOutParameter[item])) {
                item_tly(item, path, value);
                return;
            }
    }
    if (std::strstr(path, "FC Adjust@Output Assign"))
        fcout_assign_tly(path, value);
    else if (std::strstr(path, "FC Signal Format"))
        signal_format_tly(value);
}

// ---- views

void mode_change()
{
    // HD and none have no conversion to rebuild for; leaving early keeps the list, buttons and
    // knobs as they are.
    if (OutUpDownMode == fceng::kHD || OutUpDownMode == fceng::kNone)
        return;
    make_list();
    build_buttons(0);
    // With 0 this clears the item flags and stops there; basic_set then puts up set 1. The flags
    // go first so that none of them points to a set no longer shown.
    remove_knobassign(0);
    basic_set();
    fill_list();
    for (int k = 0; k < FCAdjustOutMax; k++)
        items("read", k);
    LS_SetNowLine(kList, FCAdjustOutNowline);
    output_knob();
    if (SwrSetup_IsLocked())
        disable_controls();
}

void list_rebuild(int view)
{
    // The view is stored first because make_list and fill_list both choose by it. The recreated
    // list has to be given its cursor line again at the end.
    OutConvertMode = view;
    make_list();
    select_redraw();
    fill_list();
    LS_SetNowLine(kList, FCAdjustOutNowline);
    output_knob();
}

void button_sel(const char *path, const char *value)
{
    // The converters' default command numbers the FC outputs 16-19.
    if (std::strstr(path, "Default"))
        Net_SendCommandFormat("put %s@Default#%d", G, FCAdjustOutNowline + 16);
    else
        fcpage::button_sel(kPage, path, value);
}

// ---- knobs and list

void move_cursor(int k)
{
    // Both cursor variables are set before the two calls, which read the new row. The knob set is
    // chosen first, because buttondisp checks the owner and flags which that choice leaves behind.
    OutFCOld = k;
    FCAdjustOutNowline = k;
    change_knobassign();
    buttondisp();
}

void knob_moved(intptr_t id, intptr_t raw)
{
    // The limits are tested on the wide value, so the narrowing to int below cannot change it.
    if (raw < -100000 || raw > 100000) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: knob %ld value out of range", static_cast<long>(id));
        return;
    }
    int v = static_cast<int>(raw);
    if (!live())
        return;
    if (id == 1 || id == 17) {
        if (v < 1 || v > FCAdjustOutMax) {
            Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: FC Output knob value %d is outside 1..%d", v,
                       FCAdjustOutMax);
            return;
        }
        // v counts from 1 and OutFCOld from 0: with row 2 handled last, v 3 is a repeat. When
        // OutFCOld is -1 the match would be v 0, which the range test has already refused, so each
        // valid row gets through.
        if (v == OutFCOld + 1)
            return;
        LS_SetNowLine(kList, v - 1);
        move_cursor(v - 1);
        return;
    }
    fcpage::value_knob(kPage, id, v);
}

void list_selected(int row)
{
    if (!live())
        return;
    if (row < 0 || row >= FCAdjustOutMax) {
        Log_Output(3, LOGMOD_SWR_SETUP, "Output FC Adjust: list row %d is not an FC output", row);
        return;
    }
    if (row == OutFCOld)
        return;
    move_cursor(row);
    // The layer is asked for after move_cursor, which may have changed the knob set, and the knob
    // then follows the row picked in the list.
    NB_SetVar(NB_GetLayer() * 16 + 1, FCAdjustOutNowline + 1);
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: fcpage::tick(kPage, static_cast<int>(ax)); break;
    case MSG_TOUCHDOWN: {
        // A negative result means the touch hit neither selector, and it is ignored.
        int sel = swrin_fca::selector_at(static_cast<int>(ax), static_cast<int>(bx));
        if (sel >= 0)
            fcpage::selector_touch(kPage, sel);
        break;
    }
    case MSG_COMMAND: swroutfc::on_notification(ax, bx, command); break;
    case LMSG_LISTSEL:
        if (ax == kList)
            list_selected(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: swroutfc::on_button(ax, bx, button_sel); break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case kLayerMsg:
        // The knob id is worked out from the layer in the message, not from NB_GetLayer: layer 1
        // gives knob 17. The limit of 15 bounds the ids to the sixteen layers handled here.
        if (live() && ax >= 0 && ax <= 15) {
            int id = static_cast<int>(ax) * 16 + 1;
            NB_SetMinMax(id, 1, FCAdjustOutMax);
            NB_SetVar(id, FCAdjustOutNowline + 1);
        }
        break;
    default: break;
    }
    return 0;
}

void reset_table()
{
    for (int k = 0; k < kMaxOut; k++) {
        FCAdjustOutRow &r = FCAdjustOutStatus[k];
        std::snprintf(r.number, sizeof r.number, "%d", k + 1);
        ktr_strncpy(r.name, "Undefined", sizeof r.name);
        // Cells start as a single space, so they draw blank until a notification fills them.
        for (auto &t : r.item)
            ktr_strncpy(t, " ", sizeof t);
    }
}

int create(int on)
{
    if (!on) {
        // The page may close before a usable format ever arrived; then nothing was subscribed and
        // nothing is removed. FCAdjustOutMax still has the value used for adding, so the same
        // items are covered.
        if (OutFCEntry) {
            Net_SendCommandFormat("remove %s", swrout::kPathSource);
            Net_SendCommandFormat("remove %s", swrout::kPathAssign);
            for (int j = 0; j < 2; j++)
                Net_SendCommandFormat("remove %s@%s@%d", G, "Output Assign", j);
            for (int k = 0; k < FCAdjustOutMax; k++)
                items("remove", k);
        }
        OutFCEntry = 0;
        return 1;
    }
    // The format comes from the input page's path. Its notification sets off the whole set-up, and
    // until then the page shows just numbers and names.
    Net_SendCommandFormat("read %s@FC Signal Format", kInputFCPath);
    // Models matching either bit have two FC outputs; the others use the full four.
    FCAdjustOutMax = SwrSetup_ModelIn(128 | 256) ? 2 : kMaxOut;
    FCOutBoard[0] = isOutBoardExist(1) ? 1 : 0;
    FCOutBoard[1] = isOutBoardExist(2) ? 1 : 0;
    // Must come before the loop below, since it sets every name back to "Undefined".
    reset_table();
    // FC outputs 3 and 4 always feed switcher outputs 39 and 40.
    for (int k = 2; k < kMaxOut; k++) {
        const char *name = swroutfc::output_source_name(37 + k);
        if (name)
            ktr_strncpy(FCAdjustOutStatus[k].name, name, sizeof FCAdjustOutStatus[k].name);
    }
    OutConvertMode = 0;
    OutBtnSelectMode = 0;
    OutFCEntry = 0;
    OutUpDownMode = fceng::kUp;
    OutFCFormatKnown = 0;
    FCAdjustOutNowline = 0;
    OutFCOld = -1;
    OutKnobSelID = 1;
    OutConvertActive = OutECPosActive = OutLBPosActive = OutEnhancerActive = 0;
    OutFCSel_disable[0] = OutFCSel_disable[1] = 0;
    OutFCSel_pushed[0] = OutFCSel_pushed[1] = 0;
    // A set-up left pending from an earlier opening is dropped, so the first one waits for the new
    // format.
    OutFCInit_redraw = 0;
    ListShown = ls_engsetup_switcher_output_fcadjust;
    select_redraw();
    for (int k = 0; k < FCAdjustOutMax; k++) {
        LS_SetData(kList, 0, k, FCAdjustOutStatus[k].number);
        LS_SetData(kList, 1, k, FCAdjustOutStatus[k].name);
    }
    return 0;
}

} // namespace

void reset()
{
    // Puts the tables and state back to their starting values without sending a command or
    // touching the display. Unlike create, it also clears ConvertOutSelect and the format numbers
    // and leaves no list shown.
    reset_table();
    FCAdjustOutMax = kMaxOut;
    FCOutBoard[0] = FCOutBoard[1] = 0;
    OutUpDownMode = fceng::kUp;
    OutConvertMode = 0;
    OutFCLine = OutFCFreq = OutFCScan = 0;
    OutBtnSelectMode = OutFCEntry = OutFCFormatKnown = 0;
    FCAdjustOutNowline = 0;
    OutFCOld = -1;
    OutKnobSelID = 1;
    OutConvertActive = OutECPosActive = OutLBPosActive = OutEnhancerActive = 0;
    ConvertOutSelect = 0;
    for (int i = 0; i < 2; i++)
        OutFCSel_disable[i] = OutFCSel_pushed[i] = OutFCSel_redraw[i] = 0;
    OutFCInit_redraw = 0;
    ListShown = nullptr;
}

PageState state()
{
    // A copy of the state at the time of the call; later changes do not reach it. The item is
    // worked out from the active flags, as no variable holds it.
    PageState s{};
    s.mode = OutUpDownMode;
    s.view = OutConvertMode;
    s.button_table = OutBtnSelectMode;
    s.knob_set = OutKnobSelID;
    s.entry = OutFCEntry;
    s.cursor = FCAdjustOutNowline;
    s.max = FCAdjustOutMax;
    s.sel_disable[0] = OutFCSel_disable[0];
    s.sel_disable[1] = OutFCSel_disable[1];
    s.item = active_item();
    s.board[0] = FCOutBoard[0];
    s.board[1] = FCOutBoard[1];
    return s;
}

const ListDef *list_shown() { return ListShown; }

const char *output_name(int k) { return k >= 0 && k < kMaxOut ? FCAdjustOutStatus[k].name : nullptr; }

const char *status_text(int k, int item)
{
    // Both indexes are checked against the full table and not against FCAdjustOutMax, so rows 2
    // and 3 can be read on a two-output model too.
    if (k < 0 || k >= kMaxOut || item < 0 || item >= kItemCount)
        return nullptr;
    return FCAdjustOutStatus[k].item[item];
}

} // namespace swrout_fca

const PageProcDef pc_engsetup_switcher_output_fcadjust = {swrout_fca::proc, swrout_fca::create};
