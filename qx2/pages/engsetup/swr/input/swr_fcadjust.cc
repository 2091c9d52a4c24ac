// The input FC Adjust page (7332.2): per FC input the converter on/off,
// conversion and motion selection, aspect with edge-crop and letter-box
// positions, and the enhancer. What the page offers follows the boards'
// direction, which the converter model (fc_engine.h) derives from the FC
// Signal Format value; the page keeps its state and drives the objects.
#include "qx2/pages/engsetup/swr/fc/fc_engine.h"
#include "qx2/pages/engsetup/swr/fc/fc_page.h"
#include "qx2/pages/engsetup/swr/input/swr_input.h"
#include "qx2/pages/engsetup/swr/input/swr_input_local.h"

#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

using namespace swrin;
using namespace swrin_local;

namespace swrin_fca {

namespace {

// Shows the converter settings of up to sixteen FC inputs and sends each change as a put command.
// Opening the page just resets state and asks for the FC Signal Format. Its answer sets direction,
// bank, cursor and view in signal_format_tly and requests the build that fcadjust_init carries
// out. Item notifications run through command and item_tly into FCAdjustStatus, and are drawn when
// their row is in view. Code shared with other converter pages works on this file's variables
// through the pointers in kPage, so both sides change the same state.
constexpr int kList = 1;
constexpr int kMaxFC = 16;
constexpr int kLayerMsg = 0x1000001F;
// Indexed by the view, 0 for conversion and 1 for the enhancer, and passed to the knob tables as
// their text argument.
constexpr const char *kFCSelectStr[2] = {"Convert", "Enhancer"};

// Item indexes of a status row, in the order of kFCItems.
enum Item {
    // The order must match kFCItems, because item_tly picks the path name by this number. kFCMode
    // has to stay first, since the shared functions count the items without it and are reached by
    // adding or subtracting 1.
    kFCMode, kConvertMode, kMotionSel, kAspectType, kECPosMode, kECPos, kLBPosMode, kLBPos, kEnhancerMode,
    kDetailGain, kLimiter, kCrisp, kLevel, kFreq, kHV,
};

// All values are kept as text, numbers included, and are compared as text throughout the page.
struct FCAdjustRow {
    char number[16];
    char name[24];
    char item[kFCItemCount][16];
};
FCAdjustRow FCAdjustStatus[kMaxFC];

// Conversion direction of the bank in view; it selects the list, the button table and the items on
// offer.
int UpDownMode = fceng::kUp;
// Direction of each bank, from which fcinput_touch loads UpDownMode.
int UDMode[2] = {0, 0};
int ConvertMode = 0;
// Bank of eight inputs in view: 0 starts at FC input 1, 1 at FC input 9.
int FCInput = 0;
// Nonzero when the page is split into two banks that the operator can switch between.
int FCInputMulti = 0;
int FCLine = 0, FCFreq = 0, FCScan = 0;
int BtnSelectMode = 0;
int FCEntry = 0;
int FCEntryCount = 0; // FC inputs subscribed by the first setup
// Until this is 1, item texts are stored but not drawn, as the direction that decides their layout
// is still open.
int FCFormatKnown = 0;
// Row within the bank. Without banks FCInput stays 0 and this is the whole index, which may then
// pass 7.
int FCAdjustNowline = 0;
// Last selection handled, used to drop repeats; -1 lets the next one through.
int FCOld = -1;
int KnobSelID = 1;
int ConvertActive = 0, ECPosActive = 0, LBPosActive = 0, EnhancerActive = 0;
int ConvertSelect = 0;
// 1 means the view selector cannot be chosen, the inverse of the model's sel_enable.
int FCSel_disable[2] = {0, 0};
int FCSel_pushed[2] = {0, 0};
int FCSel_redraw[2] = {0, 0};
// Milliseconds left of the pressed look of the bank switch, and a request to draw it on the next
// tick.
int FCIn_pushed = 0, FCIn_redraw = 0;
// Raised when a new signal format needs the page to be rebuilt.
int FCInit_redraw = 0;

fceng::Setup setup()
{
    fceng::Setup s{};
    // Read afresh on each call, so ranges follow the board configuration of the moment.
    s.board[0] = isFCBoardExist(1) ? 1 : 0;
    s.board[1] = isFCBoardExist(2) ? 1 : 0;
    s.single = (SYS_FrameDelayMode == 1 || SYS_TargetSwrType == 256) ? 1 : 0;
    return s;
}
fceng::Format system_format() { return {FCLine, FCFreq, FCScan}; }

int locked_or_3d() { return SwrSetup_IsLocked() || SYS_3DMode == 1; }
// Bank 1 with row 2 gives 10, which is FC input 11.
int cursor_index() { return FCInput * 8 + FCAdjustNowline; }
const char *text(int i, int item) { return FCAdjustStatus[i].item[item]; }
bool is(const char *t, const char *v) { return !std::strcmp(t, v); }
// Eight inputs per board: index 9 gives 9 / 8 + 1 = board 2.
int board_present(int i) { return isFCBoardExist(i / 8 + 1) ? 1 : 0; }
int reentry(int i) { return isReentry_e(i); }

void disable_range(int from, int to, int flag)
{
    for (int id = from; id <= to; id++)
        BT_SetDisable(id, flag);
}
// Covers the on/off, conversion, aspect, position and enhancer buttons but not Copy (54), which
// fcadjust_init disables separately.
void disable_controls(int flag)
{
    disable_range(17, 21, flag);
    disable_range(33, 37, flag);
    disable_range(49, 53, flag);
}

const ListDef *list_table()
{
    switch (fceng::list_kind(UpDownMode, ConvertMode)) {
    case fceng::kListEnhancer: return ls_engsetup_switcher_input_fcadjust2;
    case fceng::kListConvertDown: return ls_engsetup_switcher_input_fcadjust3;
    default: return ls_engsetup_switcher_input_fcadjust;
    }
}

fceng::Range shown() { return fceng::shown_range(setup(), FCInputMulti, FCInput); }

// List row of FC index i, -1 when it is not shown.
int row_of(int i)
{
    // With indexes 8-15 in view, index 10 is row 2 and index 3 gives -1.
    fceng::Range r = shown();
    return i >= r.first && i <= r.last ? i - r.first : -1;
}

void select_redraw()
{
    FCSel_redraw[0] = FCSel_redraw[1] = 1;
}

// ---- knobs

void source_knob()
{
    // The source knob is the first place of every layer: id 1 on layer 0, id 17 on layer 1.
    int id = NB_GetLayer() * 16 + 1;
    fceng::Range r = fceng::source_range(setup(), FCInputMulti, FCInput);
    NB_SetMinMax(id, r.first, r.last);
    // The range goes in before the value, and the value is the FC input number, one above the
    // index.
    NB_SetVar(id, cursor_index() + 1);
}

const KnobDef *set_table(int set)
{
    switch (set) {
    case 2: return nb_engsetup_switcher_input_fcadjust2;
    case 3: return nb_engsetup_switcher_input_fcadjust3;
    case 4: return nb_engsetup_switcher_input_fcadjust4;
    case 5: return nb_engsetup_switcher_input_fcadjust5;
    default: return nb_engsetup_switcher_input_fcadjust;
    }
}

void build_set(int set)
{
    NB_Create(set_table(set), MsgArg(kFCSelectStr[ConvertMode ? 1 : 0]));
    KnobSelID = set;
}

// Declared ahead because kPage below needs their addresses.
void mode_change();
void list_rebuild(int view);
void fcadjust_init();
void change_knobassign();
void buttondisp();
// The shared functions name the items without the converter on/off.
const char *row_text(int i, int item) { return i >= 0 && i < kMaxFC ? text(i, item + 1) : ""; }

// Filled by position, so the entries must follow the member order of FcPage; two swapped int
// pointers would still compile.
const fcpage::FcPage kPage = {
    kFCAdjustPath, "FC Adjust", kList, &UpDownMode, &ConvertMode, &ConvertSelect, &KnobSelID,
    &ConvertActive, &ECPosActive, &LBPosActive, &EnhancerActive,
    FCSel_disable, FCSel_pushed, FCSel_redraw, &FCInit_redraw,
    cursor_index, row_text, system_format, build_set, source_knob, mode_change, list_rebuild, fcadjust_init,
    change_knobassign, buttondisp,
};

void remove_knobassign(int k) { fcpage::remove_knobassign(kPage, k); }
void basic_set() { fcpage::basic_set(kPage); }
int active_item() { return fcpage::active_item(kPage); }
void add_knobassign() { fcpage::add_knobassign(kPage); }

// The set that fits the cursor input.
void change_knobassign()
{
    int r = cursor_index();
    // The shared input has no view of the converter on/off, as row_text leaves it out, so on/off
    // and re-entry are added here before the set is chosen.
    fceng::KnobInput in = fcpage::knob_input(kPage);
    in.fc_mode = text(r, kFCMode);
    in.reentry = reentry(r);
    fcpage::apply_knob_choice(kPage, fceng::choose_knob_set(in));
}

// ---- list

void row_grey(int row, int i)
{
    // A row is usable when its board is fitted, its converter is on and its input is not taken for
    // re-entry. An unset text counts as off.
    bool on = board_present(i) && is(text(i, kFCMode), "Enable") && !reentry(i);
    LS_SetHStatus(kList, row, on ? 0 : 1);
}

void fill_row(int row, int i)
{
    // Greyed while the cells are written; row_grey then sets the final state.
    LS_SetHStatus(kList, row, 1);
    LS_SetData(kList, 0, row, FCAdjustStatus[i].number);
    LS_SetData(kList, 1, row, FCAdjustStatus[i].name);
    fcpage::row_cells(kPage, row, i);
    row_grey(row, i);
}

void fill_list()
{
    LS_ClearData(kList);
    // The rows are new, so the next selection must be handled even if it names the same row as
    // before.
    FCOld = -1;
    fceng::Range r = shown();
    for (int i = r.first; i <= r.last && i < kMaxFC; i++)
        fill_row(i - r.first, i);
}

// ---- buttons

using fcpage::tally;

// Runs in three stages for the cursor input: light the buttons from the stored texts, enable those
// that apply, then hand the knobs back to the basic set when the button that owns them no longer
// applies. Call it after a change of the cursor or of that input's texts, because it reads both.
void buttondisp()
{
    int r = cursor_index();
    int owner = BT_GetKnobAssign();
    const char *fc = text(r, kFCMode);
    tally("FC Mode", starts(fc, 'E') ? "true" : "false");
    if (UpDownMode != fceng::kHD) {
        if (UpDownMode == fceng::kUp)
            tally("Convert Mode", text(r, kConvertMode));
        // The list text "Letter Box" is turned back into the button value "LB 16:9"; item_tly
        // makes the opposite change.
        tally("Aspect Type", is(text(r, kAspectType), "Letter Box") ? "LB 16:9" : text(r, kAspectType));
        tally("EC Pos Mode", text(r, kECPosMode));
        if (UpDownMode == fceng::kUp)
            tally("LB Pos Mode", text(r, kLBPosMode));
    }
    tally("Enhancer Mode", text(r, kEnhancerMode));
    // The lit state is already up to date at this point. Leaving here keeps the buttons disabled
    // as fcadjust_init left them.
    if (locked_or_3d() || UpDownMode == fceng::kNone)
        return;
    bool fc_on = is(fc, "Enable");
    bool missing = !board_present(r) || reentry(r);
    if (UpDownMode == fceng::kHD) {
        BT_SetDisable(17, missing ? 1 : 0);
        // The enhancer holds the knobs but cannot act on this input, so they go back to the basic
        // set.
        if ((missing || !fc_on) && owner == 53 && is(text(r, kEnhancerMode), "true")) {
            basic_set();
            owner = -1;
        }
    } else if (missing || !fc_on) {
        // With no board, or an input used for re-entry, even the on/off button is disabled. A
        // converter that is merely off keeps button 17, as that is the way to turn it on again.
        if (missing) {
            disable_controls(1);
        } else {
            BT_SetDisable(17, 0);
            disable_range(18, 21, 1);
            disable_range(33, 37, 1);
            disable_range(49, 53, 1);
        }
        // Each knob-owning button is tested with its own stored state: 21 Adaptive, 49 edge crop,
        // 51 letter box, 53 enhancer.
        if ((owner == 21 && is(text(r, kConvertMode), "Adaptive")) ||
            (owner == 49 && is(text(r, kECPosMode), "true")) || (owner == 51 && is(text(r, kLBPosMode), "true")) ||
            (owner == 53 && is(text(r, kEnhancerMode), "true"))) {
            basic_set();
            owner = -1;
        }
    } else {
        disable_range(17, 21, 0);
        disable_range(33, 37, 0);
        const char *aspect = text(r, kAspectType);
        // Position buttons follow the aspect: letter box 16:9 enables 51-52, edge crop 49-50, and
        // any other aspect neither pair.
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
    }
    if (fc_on && !missing)
        fcpage::consistency(kPage, owner);
    // Done last, because a knob set rebuilt above starts with its table's range and needs the
    // range and value of the cursor input.
    source_knob();
}

// ---- page setup

void subscribe_first()
{
    Net_SendCommandFormat("read %s@List", kInputPath);
    for (int i = 0; i < FcInputMax; i++)
        fc_items("add", i);
    // The number is kept because a later signal format may change FcInputMax, while closing has to
    // remove exactly what was added here.
    FCEntryCount = FcInputMax;
    FCEntry = 1;
}

// The list table last built, kept so that list_shown can report it.
const ListDef *ListShown = nullptr;

void make_list()
{
    ListShown = list_table();
    LS_Create(ListShown, 0);
}

void fcadjust_init()
{
    make_list();
    int needed = fceng::button_table(UpDownMode);
    if (needed != BtnSelectMode) {
        // The area is cleared before the new table is created, since the two tables hold different
        // buttons and the old ones would stay visible.
        TDL_FillRectS(100, 255, 700, 520, 0x100E18);
        BT_Create(needed ? bt_engsetup_switcher_input_fcadjust2 : bt_engsetup_switcher_input_fcadjust, 0);
        TDL_UpdateRect(100, 255, 700, 520);
        BtnSelectMode = needed;
    }
    // Without a usable converter there is nothing to list or subscribe to; the buttons are
    // disabled, Copy included, and just the selectors are redrawn.
    if (UpDownMode == fceng::kNone) {
        disable_controls(1);
        BT_SetDisable(54, 1);
        select_redraw();
        FCIn_redraw = 1;
        return;
    }
    // Everything but on/off starts disabled. buttondisp enables what the cursor input allows.
    disable_range(18, 21, 1);
    disable_range(33, 37, 1);
    disable_range(49, 53, 1);
    remove_knobassign(0);
    add_knobassign();
    fill_list();
    // The first build subscribes to all inputs. Later builds read the rows in view again, which
    // also renews texts that depend on the direction, such as "Letter Box" for "LB 16:9".
    if (!FCEntry) {
        subscribe_first();
    } else {
        fceng::Range r = shown();
        for (int i = r.first; i <= r.last; i++)
            fc_items("read", i);
    }
    LS_SetNowLine(kList, FCAdjustNowline);
    source_knob();
    select_redraw();
    FCIn_redraw = 1;
    // Comes last so that no earlier step can enable a button under the setup lock or in 3D mode.
    if (locked_or_3d())
        disable_controls(1);
}

void signal_format_tly(const char *value)
{
    fceng::SignalFormat sf{};
    // A malformed value leaves the previous format and layout in force.
    if (fceng::parse_signal_format(value, &sf) < 0) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: FC Signal Format \"%.64s\" is not nine decimal numbers", value);
        return;
    }
    fceng::Setup s = setup();
    FcInputMax = fceng::fc_input_max(s);
    FCLine = sf.system.line;
    FCFreq = sf.system.freq;
    FCScan = sf.system.scan;
    // Starts at the input chosen on the switcher input page, or at 0 when that input has no
    // converter.
    int cursor = SwitcherInputNowline >= 0 && SwitcherInputNowline < FcInputMax ? SwitcherInputNowline : 0;
    fceng::Resolution res = fceng::resolve(sf, s, cursor);
    UpDownMode = res.mode;
    UDMode[0] = res.dir[0];
    UDMode[1] = res.dir[1];
    FCInputMulti = res.multi;
    FCInput = res.bank;
    FCAdjustNowline = res.cursor;
    ConvertMode = res.view;
    FCSel_disable[0] = res.sel_enable[0] ? 0 : 1;
    FCSel_disable[1] = res.sel_enable[1] ? 0 : 1;
    FCFormatKnown = 1;
    // The build is requested, not run: kPage passes the address of this flag and fcadjust_init to
    // the shared code.
    FCInit_redraw = 1;
}

// ---- item notifications

void item_tly(int item, const char *path, const char *value)
{
    int i = 0;
    char prefix[32];
    // The closing "@" keeps names apart: "EC Pos@" is found in "EC Pos@3" but not in "EC Pos
    // Mode@3".
    std::snprintf(prefix, sizeof prefix, "%s@", kFCItems[item]);
    if (number_after(path, prefix, &i) < 0 || i < 0 || i >= FcInputMax || i >= kMaxFC) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: %.96s is not an FC input 0-%d", path, FcInputMax - 1);
        return;
    }
    char stored[16];
    switch (item) {
    case kFCMode:
        if (!is(value, "true") && !is(value, "false")) {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "FC Adjust: FC Mode \"%.16s\" of FC input %d is neither true nor false", value, i);
            return;
        }
        // Stored as Enable or Disable because row_grey and buttondisp compare with "Enable".
        ktr_strncpy(stored, is(value, "true") ? "Enable" : "Disable", sizeof stored);
        break;
    case kMotionSel: case kECPos: case kLBPos: case kDetailGain: case kLimiter: case kCrisp: case kLevel:
    case kFreq: case kHV: {
        int v = 0;
        // The number is parsed as a check; the text itself is what gets stored.
        if (read_int(value, &v) < 0) {
            Log_Output(3, LOGMOD_SWR_SETUP,
                       "FC Adjust: %s \"%.16s\" of FC input %d is not a whole number", kFCItems[item],
                       value, i);
            return;
        }
        ktr_strncpy(stored, value, sizeof stored);
        break;
    }
    case kAspectType:
        // Up-conversion offers one letter box, so its 16:9 is not spelled out. Down-conversion
        // offers three and keeps the full name.
        ktr_strncpy(stored, UpDownMode == fceng::kUp && is(value, "LB 16:9") ? "Letter Box" : value, sizeof stored);
        break;
    default: ktr_strncpy(stored, value, sizeof stored); break;
    }
    // Stored before the tests for drawing, so an input in the other bank has its text ready when
    // that bank is opened.
    ktr_strncpy(FCAdjustStatus[i].item[item], stored, sizeof FCAdjustStatus[i].item[item]);
    if (!FCFormatKnown || UpDownMode == fceng::kNone)
        return;
    int row = row_of(i);
    if (row < 0)
        return;
    bool cur = i == cursor_index();
    // On/off has no cell of its own: it shows as the greying of the row and, for the cursor input,
    // in the knobs and buttons.
    if (item == kFCMode) {
        row_grey(row, i);
        if (cur) {
            change_knobassign();
            buttondisp();
        }
        return;
    }
    // The shared items follow the converter on/off.
    fcpage::item_shown(kPage, row, i, item - 1, cur);
}

void input_list_tly(const char *value)
{
    ListValue v;
    if (parse_list_value(value, &v, "FC Adjust") < 0)
        return;
    int i = v.n - 1;
    // The input list covers more inputs than there are converters, so the surplus entries are
    // passed over without a log line.
    if (i >= FcInputMax || i >= kMaxFC)
        return;
    ktr_strncpy(FCAdjustStatus[i].name, v.name, sizeof FCAdjustStatus[i].name);
    int row = row_of(i);
    // The name is kept in any case and drawn only while its row is in view.
    if (FCFormatKnown && UpDownMode != fceng::kNone && row >= 0)
        LS_SetData(kList, 1, row, FCAdjustStatus[i].name);
}

void reentry_tly(const char *path, const char *value)
{
    // Re-entry rows are subscribed for switcher type 256 alone.
    if (SYS_TargetSwrType != 256)
        return;
    int row = 0, a = 0;
    if (number_after(path, kReEntryPrefix, &row) < 0 || row < 0 || row >= kReEntryRows) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: re-entry row of %.96s is not a row 0-22", path);
        return;
    }
    if (read_int(value, &a) < 0 || a < 0 || a > kInputs) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: re-entry row %d value \"%.16s\" is not an input 0-80", row, value);
        return;
    }
    int r = cursor_index();
    bool live = FCFormatKnown && UpDownMode != fceng::kNone;
    // A value above 0 is the input number the row now feeds: 5 marks index 4 as taken and greys
    // its row if the cursor is on it.
    if (a > 0) {
        SwitcherInputStatus[a - 1].reentry = 1;
        if (a - 1 == r && live) {
            if (row_of(r) >= 0)
                LS_SetHStatus(kList, row_of(r), 1);
            buttondisp();
        }
    } else {
        // A value of 0 does not say which input was released, so it comes from what the row held
        // before. If row 2 held 5, index 4 is freed; if it held 0, nothing changes.
        int b = OutPortStatus[row];
        if (b >= 1 && b <= kInputs) {
            SwitcherInputStatus[b - 1].reentry = 0;
            if (b - 1 == r && live) {
                if (row_of(r) >= 0)
                    LS_SetHStatus(kList, row_of(r), 0);
                buttondisp();
            }
        } else if (b) {
            Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: re-entry row %d held input %d, skipped", row, b);
        }
    }
    // Written last, because the release branch above needs the old value.
    OutPortStatus[row] = a;
}

void command(const char *path, const char *value)
{
    // The first name found in the path wins, so "EC Pos Mode" must stand before "EC Pos" and "LB
    // Pos Mode" before "LB Pos", which they contain. The order differs from the enum, hence the
    // explicit item numbers.
    static constexpr struct {
        const char *name;
        int item;
    } kOrder[] = {
        {"FC Mode", kFCMode},         {"Convert Mode", kConvertMode}, {"Motion Sel", kMotionSel},
        {"Aspect Type", kAspectType}, {"EC Pos Mode", kECPosMode},    {"EC Pos", kECPos},
        {"LB Pos Mode", kLBPosMode},  {"LB Pos", kLBPos},             {"Enhancer Mode", kEnhancerMode},
        {"Detail Gain", kDetailGain}, {"Limiter", kLimiter},          {"Crisp", kCrisp},
        {"Freq", kFreq},              {"H/V", kHV},                   {"Level", kLevel},
    };
    bool under_f = !std::strncmp(path, kFCAdjustPath, std::strlen(kFCAdjustPath));
    // The signal format shares the path prefix of the items but is no item; it is handled below.
    if (under_f && !std::strstr(path, "FC Signal Format")) {
        for (const auto &o : kOrder)
            if (std::strstr(path, o.name)) {
                item_tly(o.item, path, value);
                return;
            }
    }
    if (std::strstr(path, "Input@List")) {
        input_list_tly(value);
    } else if (std::strstr(path, "FC Signal Format")) {
        signal_format_tly(value);
    } else if (!std::strncmp(path, kReEntryPrefix, std::strlen(kReEntryPrefix))) {
        reentry_tly(path, value);
    }
}

// ---- views

void mode_change()
{
    // HD and no-converter modes have no conversion views to rebuild.
    if (UpDownMode == fceng::kHD || UpDownMode == fceng::kNone)
        return;
    make_list();
    int needed = fceng::button_table(UpDownMode);
    if (needed != BtnSelectMode) {
        BT_Create(needed ? bt_engsetup_switcher_input_fcadjust2 : bt_engsetup_switcher_input_fcadjust, 0);
        BtnSelectMode = needed;
    }
    // The knobs return to the basic set before the list is refilled, as an item chosen under the
    // old layout may not exist in the new one.
    remove_knobassign(0);
    basic_set();
    fill_list();
    fceng::Range r = shown();
    for (int i = r.first; i <= r.last; i++)
        fc_items("read", i);
    LS_SetNowLine(kList, FCAdjustNowline);
    source_knob();
    if (locked_or_3d())
        disable_controls(1);
}

void list_rebuild(int view)
{
    // Set first, because list_table reads it to choose the list.
    ConvertMode = view;
    make_list();
    select_redraw();
    fill_list();
    LS_SetNowLine(kList, FCAdjustNowline);
    source_knob();
}

void fcinput_touch()
{
    // With a single bank there is nothing to switch to.
    if (!FCInputMulti)
        return;
    // Flips between 0 and 1. UpDownMode must be loaded after this, as it is looked up by the new
    // bank.
    FCInput ^= 1;
    FCIn_pushed = 150;
    FCIn_redraw = 1;
    UpDownMode = UDMode[FCInput];
    fceng::Resolution r{};
    // The default view and the selectors on offer depend on the direction, which may differ
    // between the two banks.
    fceng::view_for_mode(UpDownMode, &r);
    ConvertMode = r.view;
    FCSel_disable[0] = r.sel_enable[0] ? 0 : 1;
    FCSel_disable[1] = r.sel_enable[1] ? 0 : 1;
    // The cursor moves to the first row of the new bank, which is FC input 1 or 9.
    FCAdjustNowline = 0;
    fcadjust_init();
}

// ---- buttons

void button_sel(const char *path, const char *value)
{
    // The on/off button sends the opposite of the stored state and ignores the value in the
    // message; a text not yet received counts as off and sends true. On/off carries the input
    // index in the path, Default carries it as the value.
    int r = cursor_index();
    if (std::strstr(path, "FC Mode"))
        Net_SendCommandFormat("put %s@FC Mode@%d#%s", kFCAdjustPath, r,
                              starts(text(r, kFCMode), 'E') ? "false" : "true");
    else if (std::strstr(path, "Default"))
        Net_SendCommandFormat("put %s@Default#%d", kFCAdjustPath, r);
    else
        fcpage::button_sel(kPage, path, value);
}

// ---- knobs and list

void knob_moved(intptr_t id, intptr_t raw)
{
    // Checked while still intptr_t, so the cast to int below cannot cut off high bits.
    if (raw < -100000 || raw > 100000) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: knob %ld value out of range", static_cast<long>(id));
        return;
    }
    int v = static_cast<int>(raw);
    if (UpDownMode == fceng::kNone || !FCFormatKnown)
        return;
    if (id == 1 || id == 17) {
        fceng::Range sr = fceng::source_range(setup(), FCInputMulti, FCInput);
        // With banks, the source range limits the knob to the inputs of the present bank;
        // switching banks is left to the touch switch.
        if (v < 1 || v > FcInputMax || v < sr.first || v > sr.last) {
            Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: source knob value %d is outside %d..%d", v, sr.first, sr.last);
            return;
        }
        if (v == FCOld + 1)
            return;
        FCOld = v - 1;
        // With banks, knob value 11 becomes 10 % 8 = row 2; without them it is row 10.
        FCAdjustNowline = FCInputMulti ? (v - 1) % 8 : v - 1;
        LS_SetNowLine(kList, FCAdjustNowline);
        change_knobassign();
        buttondisp();
        return;
    }
    fcpage::value_knob(kPage, id, v);
}

void list_selected(int row)
{
    if (UpDownMode == fceng::kNone || !FCFormatKnown)
        return;
    fceng::Range r = shown();
    // Rows count from the start of the range: for 8-15 the last valid row is 7.
    if (row < 0 || row > r.last - r.first) {
        Log_Output(3, LOGMOD_SWR_SETUP, "FC Adjust: list row %d is not shown", row);
        return;
    }
    if (row == FCOld)
        return;
    FCOld = row;
    FCAdjustNowline = row;
    change_knobassign();
    buttondisp();
    // The knob follows the list selection, on whichever layer is showing.
    NB_SetVar(NB_GetLayer() * 16 + 1, cursor_index() + 1);
}

void tick(int ms)
{
    // The shared tick runs first, so a bank switch redraw requested during it is still drawn in
    // this same tick.
    fcpage::tick(kPage, ms);
    // A negative time would lengthen the pressed look.
    if (ms < 0)
        ms = 0;
    if (FCIn_pushed > 0) {
        // From 150, ticks of 60 leave 90, then 30, then below 0, where the switch is redrawn as
        // released.
        FCIn_pushed -= ms;
        if (FCIn_pushed <= 0) {
            FCIn_pushed = 0;
            FCIn_redraw = 1;
        }
    }
    if (FCIn_redraw) {
        FCIn_redraw = 0;
        draw_fcinput(FCInputMulti, FCInput, FCIn_pushed > 0);
    }
}

int proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(static_cast<int>(ax)); break;
    case MSG_TOUCHDOWN: {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        // The view selectors are tested first; the bank switch is tried only when none was hit.
        int sel = selector_at(x, y);
        if (sel >= 0)
            fcpage::selector_touch(kPage, sel);
        else if (fcinput_at(x, y))
            fcinput_touch();
        break;
    }
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax);
        // Button and knob lines have their own messages below, so handling them here would act on
        // them twice.
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        char value[512];
        copy_value(value, sizeof value, MsgText(bx));
        command(path, value);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == kList)
            list_selected(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax) {
            char value[64];
            copy_value(value, sizeof value, bx ? MsgText(bx) : "");
            button_sel(MsgText(ax), value);
        }
        break;
    case LMSG_KNOBVAR: knob_moved(ax, bx); break;
    case kLayerMsg:
        if (FCFormatKnown && UpDownMode != fceng::kNone && ax >= 0 && ax <= 15) {
            // The layer now showing has its own source knob, which may still hold an old range and
            // value: layer 1 gives id 17.
            int id = static_cast<int>(ax) * 16 + 1;
            fceng::Range sr = fceng::source_range(setup(), FCInputMulti, FCInput);
            NB_SetMinMax(id, sr.first, sr.last);
            NB_SetVar(id, cursor_index() + 1);
        }
        break;
    default: break;
    }
    return 0;
}

void reset_table()
{
    for (int i = 0; i < kMaxFC; i++) {
        FCAdjustRow &r = FCAdjustStatus[i];
        std::snprintf(r.number, sizeof r.number, "%d", i + 1);
        ktr_strncpy(r.name, " ", sizeof r.name);
        // A single space matches none of the compared values, so rows read as off until their
        // texts arrive.
        for (auto &t : r.item)
            ktr_strncpy(t, " ", sizeof t);
    }
}

int create(int on)
{
    int type256 = SYS_TargetSwrType == 256;
    if (!on) {
        // Subscriptions exist only after a build, so closing before the signal format arrives has
        // no items to remove.
        if (FCEntry)
            for (int i = 0; i < FCEntryCount; i++)
                fc_items("remove", i);
        FCEntry = 0;
        FCEntryCount = 0;
        if (type256)
            for (int r = 0; r < kReEntryRows; r++)
                Net_SendCommandFormat("remove %s%d", kReEntryPrefix, r);
        // Hands the cursor back to the switcher input page as a full index: bank 1, row 2 becomes
        // 10.
        SwitcherInputNowline = FCInput * 8 + FCAdjustNowline;
        return 1;
    }
    // The page waits for the answer to this read; no list, button table or knob set is built
    // before it.
    Net_SendCommandFormat("read %s@FC Signal Format", kFCAdjustPath);
    // A first count from the boards, needed for the cursor check and the rows below;
    // signal_format_tly sets it again.
    FcInputMax = fceng::fc_input_max(setup());
    reset_table();
    FCInput = 0;
    FCInputMulti = 0;
    ConvertMode = 0;
    BtnSelectMode = 0;
    UpDownMode = fceng::kUp;
    FCEntry = 0;
    FCEntryCount = 0;
    FCFormatKnown = 0;
    FCOld = -1;
    KnobSelID = 1;
    ConvertActive = ECPosActive = LBPosActive = EnhancerActive = 0;
    FCAdjustNowline = SwitcherInputNowline >= 0 && SwitcherInputNowline < FcInputMax ? SwitcherInputNowline : 0;
    // Re-entry marks are cleared here and set again by the notifications of the rows subscribed
    // below.
    for (auto &row : SwitcherInputStatus)
        row.reentry = 0;
    if (type256) {
        for (int r = 0; r < kReEntryRows; r++)
            Net_SendCommandFormat("add %s%d", kReEntryPrefix, r);
        // All rows start as holding no input, so a first value of 0 releases nothing.
        std::memset(OutPortStatus, 0, sizeof OutPortStatus);
    }
    FCSel_disable[0] = FCSel_disable[1] = 0;
    FCSel_pushed[0] = FCSel_pushed[1] = 0;
    FCIn_pushed = 0;
    FCInit_redraw = 0;
    // Sets just the record of the list; LS_Create runs later in make_list.
    ListShown = ls_engsetup_switcher_input_fcadjust;
    select_redraw();
    FCIn_redraw = 1;
    for (int i = 0; i < FcInputMax; i++) {
        LS_SetData(kList, 0, i, FCAdjustStatus[i].number);
        LS_SetData(kList, 1, i, FCAdjustStatus[i].name);
    }
    return 0;
}

} // namespace

// Restores the variables without sending any command, so subscriptions held by an open page are
// not removed.
void reset()
{
    reset_table();
    UpDownMode = fceng::kUp;
    UDMode[0] = UDMode[1] = 0;
    ConvertMode = FCInput = FCInputMulti = 0;
    FCLine = FCFreq = FCScan = 0;
    BtnSelectMode = FCEntry = FCEntryCount = FCFormatKnown = 0;
    FCAdjustNowline = 0;
    FCOld = -1;
    KnobSelID = 1;
    ConvertActive = ECPosActive = LBPosActive = EnhancerActive = 0;
    ConvertSelect = 0;
    FCSel_disable[0] = FCSel_disable[1] = 0;
    FCSel_pushed[0] = FCSel_pushed[1] = 0;
    FCSel_redraw[0] = FCSel_redraw[1] = 0;
    FCIn_pushed = FCIn_redraw = FCInit_redraw = 0;
    ListShown = nullptr;
}

PageState state()
{
    PageState s{};
    s.mode = UpDownMode;
    s.view = ConvertMode;
    s.bank = FCInput;
    s.multi = FCInputMulti;
    s.button_table = BtnSelectMode;
    s.knob_set = KnobSelID;
    s.entry = FCEntry;
    s.cursor = FCAdjustNowline;
    s.sel_disable[0] = FCSel_disable[0];
    s.sel_disable[1] = FCSel_disable[1];
    s.item = active_item();
    return s;
}

const ListDef *list_shown() { return ListShown; }

// Takes the full item order including on/off, so item 0 is the "Enable" or "Disable" text. The
// pointer leads into the live table and its text changes with later notifications.
const char *status_text(int i, int item)
{
    if (i < 0 || i >= kMaxFC || item < 0 || item >= kFCItemCount)
        return nullptr;
    return FCAdjustStatus[i].item[item];
}

} // namespace swrin_fca

const PageProcDef pc_engsetup_switcher_input_fcadjust = {swrin_fca::proc, swrin_fca::create};
