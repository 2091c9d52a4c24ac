// Format (7313.100) and its variant with the frame-converter formats of the
// switchers (7313.200): the system's signal format, each unit's reference
// input format and screen aspect, 3D mode and the converters' input
// formats, sent to the switchers, the VQEs and the panel after a
// confirmation.
#include "qx2/pages/engsetup/system/sys_config_pages.h"

#include "common/panel_env.h"
#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/pages/engsetup/system/sys_config_model.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <initializer_list>
#include <cstring>

using swrgrid::grid;

// Runs both Format pages with one set of handlers. Each page's create entry sets Fc, which then
// picks the model's format_ or format2_ functions and turns on the converter columns. The model
// holds the edited rows Format, the reported rows Format_tly and the kind of pending change,
// Format_Chg. Buttons, pop-up answers and tallies change the model first; show_list() then paints
// the cells, and marks() recomputes the differences and sets the buttons. Execute asks for
// confirmation and sends what Format_Chg calls for. FormatSelect is the one row that list, knob
// and buttons share.
#define FMT "Engineering Setup@System@Format"

// Column numbers count from 0 in show_list() and marks(): 1 and 3 can be marked as changed, while
// 2 shows the reported aspect.
const ListDef ls_engsetup_system_format[] = {
    {.id = 1, .columns = 4, .rows = 11, .x = 100, .y = 76,
     .caption = {"Device", "Signal Format", "Screen Aspect", "Ref Input Format"}, .width = {80, 120, 120, 230},
     .group = {1, 999}, .single = 1, .scroll_top = 76, .scroll_bottom = 341},
    swrgrid::kListEnd,
};

// Signal Format opens a pop-up whose answer comes back as LMSG_PANEQUIT. The texts after '#' on 49
// and 50 are the values the page procedure accepts and format_buttons() lights.
const ButtonDef bt_engsetup_system_format[] = {
    grid(33, "Signal\nFormat", nullptr, BT_JMP_Pop, "LOCAL@Format@Signal Format#*"),
    grid(37, "3D Mode", nullptr, BT_TOGGLE, "LOCAL@Format@3D Mode#*"),
    grid(38, "Aspect", nullptr, BT_JMP, "#73130001"),
    grid(49, "Tri Sync", "Ref Input Format", BT_SELECTOR, "LOCAL@Format@Ref Input Format#Tri Sync"),
    grid(50, "BB", "Ref Input Format", BT_SELECTOR, "LOCAL@Format@Ref Input Format#BB"),
    grid(53, "Clear", nullptr, BT_EXECUTE, "LOCAL@Format@Clear#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, "LOCAL@Format@Execute#*"),
    swrgrid::kButtonEnd,
};

const ListDef ls_engsetup_system_format2[] = {
    {.id = 1, .columns = 6, .rows = 11, .x = 100, .y = 76,
     .caption = {"Device", "Signal Format", "Screen Aspect", "Ref Input Format", "FC Input1-8", "FC Input9-16"},
     .width = {55, 100, 95, 110, 95, 95}, .group = {1, 999}, .single = 1, .scroll_top = 76, .scroll_bottom = 341},
    swrgrid::kListEnd,
};

// Adds 34 and 35 to the plain set; the other ids are the same, so the shared code can address them
// on either page.
const ButtonDef bt_engsetup_system_format2[] = {
    grid(33, "Signal\nFormat", nullptr, BT_JMP_Pop, "LOCAL@Format@Signal Format#*"),
    grid(34, "FC Input\n1-8\nFormat", nullptr, BT_JMP_Pop, "LOCAL@Format@FC Format1#*"),
    grid(35, "FC Input\n9-16\nFormat", nullptr, BT_JMP_Pop, "LOCAL@Format@FC Format2#*"),
    grid(37, "3D Mode", nullptr, BT_TOGGLE, "LOCAL@Format@3D Mode#*"),
    grid(38, "Aspect", nullptr, BT_JMP, "#73130001"),
    grid(49, "Tri Sync", "Ref Input Format", BT_SELECTOR, "LOCAL@Format@Ref Input Format#Tri Sync"),
    grid(50, "BB", "Ref Input Format", BT_SELECTOR, "LOCAL@Format@Ref Input Format#BB"),
    grid(53, "Clear", nullptr, BT_EXECUTE, "LOCAL@Format@Clear#*"),
    grid(54, "Execute", nullptr, BT_EXECUTE, "LOCAL@Format@Execute#*"),
    swrgrid::kButtonEnd,
};

// The range 1 to 1 is only a placeholder; create() sets it to the number of rows. Both pages use
// this table.
const KnobDef nb_engsetup_system_format[] = {
    {1, "Device", 16, 1, 1, "Panel@Common@Knob0", 10},
    swrgrid::kKnobEnd,
};

int Popup_PaneID = -1, Popup_PaneID2 = -1, Popup_PaneID3 = -1;

namespace {

// The page shown: the plain one or the variant with the converters.
bool Fc = false;
uint32_t page_id() { return Fc ? 0x73130200 : 0x73130100; }
const char *const kUnits[6] = {"SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};

bool locked() { return IsSetupLock(page_id()) != 0; }

// The result points to one static buffer that the next call rewrites. With SYS_MyPnl at 2 it reads
// "PNL2".
const char *my_name()
{
    static char name[16];
    std::snprintf(name, sizeof name, "PNL%d", SYS_MyPnl);
    return name;
}

void show_list()
{
    for (int r = 0; r < FormatMax; r++) {
        LS_SetData(1, 0, r, Format[r].name);
        LS_SetData(1, 1, r, Format[r].signal);
        // The aspect comes from the reported copy because it is not edited on this page.
        LS_SetData(1, 2, r, Format_tly[r].aspect);
        LS_SetData(1, 3, r, Format[r].reference);
        if (!Fc)
            continue;
        const int m = format2_fc_model(Format[r].name);
        // A row without converters gets an empty cell. A converter switcher shows DisableStr while
        // its board is absent or 3D mode is on, and otherwise the edited format. The next column
        // is also empty for model 256, which has no inputs 9-16.
        LS_SetData(1, 4, r, !m ? "" : (!isFCBoardExist(1) || SYS_3DMode) ? DisableStr : Format[r].fc1);
        LS_SetData(1, 5, r, (!m || m == 256) ? "" : (!isFCBoardExist(2) || SYS_3DMode) ? DisableStr : Format[r].fc2);
    }
    LS_SetNData(1, FormatMax);
    LS_RedrawData(1);
}

// FC Input 1-8 (34) and 9-16 (35) for the selected row. A model-256
// switcher has no inputs 9-16: its row leaves 35 as it is, except in 3D
// mode, and so does a row that is no FC switcher on a model-256 target.
void fc_buttons(const FormatEntry &e)
{
    const bool t256 = SYS_TargetSwrType == 256;
    const int m = format2_fc_model(e.name);
    // Starting from false, a panel or VQE row ends with 34 disabled, and with 35 disabled too
    // unless the target is a model 256. On such a target set35 starts false and 35 is left as it
    // was.
    bool fc1 = false, fc2 = false, set35 = !t256;
    if (!std::strncmp(e.name, "SWR", 3) && m) {
        if (SYS_3DMode == 1) {
            set35 = true;
        } else {
            // These three rates and the line "1080p" rule out converter input formats, whatever
            // boards are fitted.
            const bool off = !std::strcmp(e.rate, "30/60") || !std::strcmp(e.rate, "23.976") ||
                             !std::strcmp(e.rate, "24") || !std::strcmp(e.line, "1080p");
            // A converter needs its board and a reference starting with 'B'. "BB" passes and "Tri
            // Sync" does not, so changing the reference also changes these buttons.
            fc1 = !off && isFCBoardExist(1) && e.reference[0] == 'B';
            fc2 = !off && isFCBoardExist(2) && e.reference[0] == 'B';
            set35 = m != 256;
        }
    }
    BT_SetDisable(34, !fc1);
    if (set35)
        BT_SetDisable(35, !fc2);
}

void format_buttons()
{
    // With no valid row the buttons keep their last state; indexing Format with -1 would read
    // outside the array.
    if (FormatSelect < 0 || FormatSelect >= FormatMax)
        return;
    const FormatEntry &e = Format[FormatSelect], &t = Format_tly[FormatSelect];
    char line[128];
    std::snprintf(line, sizeof line, "LOCAL@Format@Ref Input Format#%s", e.reference);
    // Lights the button of the edited reference, with the undecided flag set while it differs from
    // the reported one.
    BT_UndecidedRequest(line, std::strcmp(e.reference, t.reference) != 0);
    // create() has already disabled the buttons of a locked page; going on would enable some of
    // them again.
    if (locked())
        return;
    // A panel row offers no reference choice. At 30/60 or 24 only Tri Sync is offered. Otherwise
    // BB is offered, and Tri Sync as well unless the signal is 720P/50.
    if (!std::strncmp(e.name, "PNL", 3)) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    } else if (!std::strcmp(e.rate, "30/60") || !std::strcmp(e.rate, "24")) {
        BT_SetDisable(49, 0);
        BT_SetDisable(50, 1);
    } else {
        BT_SetDisable(50, 0);
        BT_SetDisable(49, !std::strcmp(e.signal, "720P/50"));
    }
    // Without a pending change there is nothing to clear or send.
    BT_SetDisable(53, Format_Chg == 0);
    BT_SetDisable(54, Format_Chg == 0);
    if (Fc)
        fc_buttons(e);
    SendDummyTally(SYS_3DMode ? "LOCAL@Format@3D Mode#true" : "LOCAL@Format@3D Mode#false");
}

// The marks of the signal and reference columns and the buttons.
void marks()
{
    if (Fc) {
        // The diff has to come first: it fills FormatStat and sets Format_Chg, which the caption,
        // the cell marks and format_buttons() all read.
        format2_diff();
        BT_SetCaption(54, Format_Chg == 2 ? "FC Format\nExecute" : "Execute");
    } else {
        format_diff();
    }
    for (int r = 0; r < FormatMax; r++) {
        LS_SetStatus(1, 1, r, FormatStat[r][1]);
        LS_SetStatus(1, 3, r, FormatStat[r][3]);
        // The converter columns are marked only where show_list() can show a format: column 4 for
        // converter switchers, column 5 for those other than model 256.
        if (Fc && format2_fc_model(Format[r].name)) {
            LS_SetStatus(1, 4, r, FormatStat[r][4]);
            if (format2_fc_model(Format[r].name) != 256)
                LS_SetStatus(1, 5, r, FormatStat[r][5]);
        }
    }
    LS_RedrawData(1);
    format_buttons();
}

// The re-initialisation progress, the queue flushed 300 times.
void restart_progress()
{
    InitialProgress(0);
    // The loop holds up the caller for 300 pauses. If the scaling left 9 ms unchanged, that would
    // be 300 x 9 = 2700 ms, with the send queue served before each pause.
    const Uint32 pause = static_cast<Uint32>(panel_scaled_ms(9));
    for (int i = 0; i < 300; i++) {
        Net_SendCommandQueue();
        SDL_Delay(pause);
    }
}

// Runs after the operator confirms. Format_Chg is read at that moment and not handed over from the
// question. For a signal or converter change the progress and its flushes come before the new
// lines are sent.
void format_execute_core(intptr_t)
{
    if (Format_Chg == 1) {
        restart_progress();
        if (Fc)
            format2_execute_send_signal();
        else
            format_execute_send_signal();
    } else if (Format_Chg == 2 && Fc) {
        restart_progress();
        format2_execute_send_fc();
    } else if (Format_Chg == 3) {
        format_execute_send_reference();
        // Flushes the reference lines before the pause, so that the scaled second lies between
        // sending the new formats and reading them back.
        Net_SendCommandQueue();
        SDL_Delay(static_cast<Uint32>(panel_scaled_ms(1000)));
        format_execute_send_reference_reads();
    }
}

// Each kind of change has its own question, since the signal format reboots the system, the
// converter formats only the converter, and the reference reboots neither. With Format_Chg 0 no
// window opens.
void format_execute_sel()
{
    if (Format_Chg == 1)
        CreateWindow(5, "Initialize", 1, "This operation will cause the system to\nreboot.\n\nContinue?",
                     WinOkFn{format_execute_core}, 0);
    else if (Format_Chg == 2 && Fc)
        CreateWindow(5, "Initialize", 1, "This operation will cause the format converter\nto reboot.\n\nContinue?",
                     WinOkFn{format_execute_core}, 0);
    else if (Format_Chg == 3)
        CreateWindow(5, "Initialize", 1,
                     "This operation will cause the reference input\nformat to be changed.\n\nContinue?",
                     WinOkFn{format_execute_core}, 0);
}

// 3D mode is sent on its own confirmation, independent of Format_Chg and without the 300 queue
// flushes.
void format_3dmode_sel_core(intptr_t)
{
    InitialProgress(0);
    format_3dmode_send();
}

// A pop-up with the buttons the model leaves out disabled; its pane id.
int popup(int table, int position, const int disabled[16])
{
    const int pane = PanePopup_Create(table, position);
    // Button ids start at 1, so disabled[0] is never looked at.
    for (int id = 1; id < 16; id++)
        if (disabled[id])
            PanePopup_BtnDisable(pane, id);
    return pane;
}

void format_signalformat_sel()
{
    int position = -1, disabled[16];
    // This has to be a statement of its own before popup(), because it writes the position and the
    // disabled ids that popup() reads.
    const int table = Fc ? format2_signal_popup(&position, disabled) : format_popup(&position, disabled);
    Popup_PaneID = popup(table, position, disabled);
}

// which is 1 for inputs 1-8 and 2 for inputs 9-16. Each pop-up keeps its own pane id, so the
// closing message can be traced back to the right inputs.
void fcformat_sel(int which)
{
    int position = -1, disabled[16];
    const int table = format2_fc_popup(which, &position, disabled);
    (which == 1 ? Popup_PaneID2 : Popup_PaneID3) = popup(table, position, disabled);
}

void select_row(int r)
{
    // A touch outside the rows keeps the old selection, but the knob is still set to it. Rows
    // count from 0 and the knob from 1, so row 2 sets the knob to 3.
    if (r >= 0 && r < FormatMax)
        FormatSelect = r;
    NB_SetVar(1, FormatSelect + 1);
    format_buttons();
}

// The counterpart of select_row(): here the knob has moved, so the list line follows.
void select_knob(int v)
{
    if (v < 1 || v > FormatMax)
        return;
    FormatSelect = v - 1;
    LS_SetNowLine(1, FormatSelect);
    format_buttons();
}

int create(int on)
{
    // On leaving, only the two FC Format lines are removed, since those are the ones create()
    // sends with "add"; the others were sent with "read".
    if (!on) {
        if (Fc) {
            Net_SendCommand("remove " FMT "@FC Format@SWR1");
            Net_SendCommand("remove " FMT "@FC Format@SWR2");
        }
        return 1;
    }
    Net_SendCommandFormat("read " FMT "@Video Format@PNL%d", SYS_MyPnl);
    for (const char *u : kUnits)
        Net_SendCommandFormat("read " FMT "@Video Format@%s", u);
    for (const char *u : kUnits)
        Net_SendCommandFormat("read " FMT "@Reference@%s", u);
    Net_SendCommand("read " FMT "@Switcher Aspect");
    Net_SendCommand("read " FMT "@VQE Aspect");
    if (Fc) {
        Net_SendCommand("add " FMT "@FC Format@SWR1");
        Net_SendCommand("add " FMT "@FC Format@SWR2");
    }
    // format_notify() compares incoming paths with this text to recognise this panel's own video
    // format.
    std::snprintf(VideoFormatPNLCmd, sizeof VideoFormatPNLCmd, FMT "@Video Format@PNL%d", SYS_MyPnl);
    // Must come before show_list() and the selection check, which both rely on the rows and on
    // FormatMax.
    format_init(Fc ? 1 : 0);
    show_list();
    // The row selected on an earlier visit is kept while it still exists; otherwise the first row
    // is taken, or -1 when there are none.
    if (FormatSelect < 0 || FormatSelect >= FormatMax)
        FormatSelect = FormatMax > 0 ? 0 : -1;
    if (FormatSelect >= 0)
        LS_SetNowLine(1, FormatSelect);
    marks();
    NB_SetMinMax(1, 1, FormatMax > 0 ? FormatMax : 1);
    NB_SetVar(1, FormatSelect + 1);
    // Aspect (38) is not in the list: it only jumps to another page, so it stays usable under the
    // lock.
    if (locked())
        for (int id : {33, 37, 49, 50, 53, 54})
            BT_SetDisable(id, 1);
    if (Fc && locked())
        for (int id : {34, 35})
            BT_SetDisable(id, 1);
    // A model-256 target has no inputs 9-16, so the button is cut off and the column loses its
    // heading.
    if (Fc && SYS_TargetSwrType == 256) {
        BT_SetCutoff(35, 1);
        LS_SetHeadStr(1, 5, "");
    }
    // format_buttons() does not change 37, so what is set here holds while the page is shown.
    if (SYS_RefSwrActiveLine != 3 && SYS_RefSwrActiveLine != 4)
        BT_SetDisable(37, 1);
    return 0;
}

int pc_engsetup_system_format_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        // format_notify() has already run marks() where the tally calls for it, so only the cell
        // texts are left to repaint.
        if (ax && bx && format_notify(MsgText(ax), MsgText(bx)))
            show_list();
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            select_row(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            select_knob(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *cmd = MsgText(ax);
        if (!std::strcmp(cmd, "LOCAL@Format@Signal Format")) {
            format_signalformat_sel();
        } else if (!std::strcmp(cmd, "LOCAL@Format@Ref Input Format") && bx) {
            const char *v = MsgText(bx);
            // Any other text is dropped here, before it can reach the model.
            if (!std::strcmp(v, "Tri Sync") || !std::strcmp(v, "BB")) {
                if (Fc)
                    format2_reffmt_sel(v);
                else
                    format_reffmt_sel(v);
                show_list();
                marks();
            }
        } else if (Fc && !std::strcmp(cmd, "LOCAL@Format@FC Format1")) {
            fcformat_sel(1);
        } else if (Fc && !std::strcmp(cmd, "LOCAL@Format@FC Format2")) {
            fcformat_sel(2);
        } else if (!std::strcmp(cmd, "LOCAL@Format@Clear")) {
            if (Fc)
                format2_clear_sel();
            else
                format_clear_sel();
            show_list();
            marks();
        } else if (!std::strcmp(cmd, "LOCAL@Format@Execute")) {
            format_execute_sel();
        } else if (!std::strcmp(cmd, "LOCAL@Format@3D Mode")) {
            CreateWindow(5, "Initialize", 1, "This operation may cause the system to\nreboot.\n\nContinue?",
                         WinOkFn{format_3dmode_sel_core}, 0);
        }
        break;
    }
    case LMSG_PANEQUIT:
        if (Popup_PaneID >= 0 && ax == Popup_PaneID) {
            // The id is cleared whatever the answer was, so a later pane with the same number is
            // not taken for this pop-up.
            Popup_PaneID = -1;
            // An answer outside the 14 signal formats leaves the rows unchanged.
            if (bx >= 1 && bx <= 14) {
                if (Fc)
                    format2_signalformat_change(static_cast<int>(bx));
                else
                    format_signalformat_change(static_cast<int>(bx));
                show_list();
                marks();
            }
        } else if (Fc && ((Popup_PaneID2 >= 0 && ax == Popup_PaneID2) || (Popup_PaneID3 >= 0 && ax == Popup_PaneID3))) {
            // Read before the id is cleared on the next line. With Popup_PaneID2 at -1 and
            // Popup_PaneID3 at 7, a closing pane 7 gives which = 2.
            const int which = ax == Popup_PaneID2 ? 1 : 2;
            (which == 1 ? Popup_PaneID2 : Popup_PaneID3) = -1;
            // The raw answer goes to the model, and the page is repainted only when the model
            // returns 0.
            if (format2_fc_change(which, static_cast<int>(bx)) == 0) {
                show_list();
                marks();
            }
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

namespace {

// These adapters drop the unit, because the aspect paths carry none, and give the aspect handlers
// the signature that FormatTally needs.
int swraspect(const char *, const char *value) { return format_swraspect_tly(value); }
int swraspect2(const char *, const char *value) { return format2_swraspect_tly(value); }
int vqeaspect(const char *, const char *value) { return format_vqeaspect_tly(value); }
int vqeaspect2(const char *, const char *value) { return format2_vqeaspect_tly(value); }
// The value is not used: the row only makes the path match, so that marks() runs and
// format_buttons() sends the 3D Mode lamp again from SYS_3DMode.
int lamp_only(const char *, const char *) { return 0; }

// The tallies of the two pages: the item below "Engineering Setup@System@
// Format@" (one ending in '@' takes any unit after it), the handler on
// the plain page and on the page with the converters (none: not that
// page's), given the unit after the item's last '@' and the value; and
// whether the marks and buttons follow.
struct FormatTally {
    const char *item;
    int (*plain)(const char *unit, const char *value);
    int (*fc)(const char *unit, const char *value);
    bool marks;
};
// The aspect rows need no marks(), since the aspect column has none and the page procedure
// repaints the cells. On the plain page the FC Format rows have no handler, so such a path is not
// taken and format_notify() returns 0.
constexpr FormatTally kFormatTallies[] = {
    {"Video Format@", format_videoformat_tly, format_videoformat_tly, true},
    {"Reference@", format_reference_tly, format_reference_tly, true},
    {"Switcher Aspect", swraspect, swraspect2, false},
    {"VQE Aspect", vqeaspect, vqeaspect2, false},
    {"FC Format@SWR1", nullptr, format2_fcformat_tly, true},
    {"FC Format@SWR2", nullptr, format2_fcformat_tly, true},
    {"3D Mode@SWR1", lamp_only, lamp_only, true},
    {"3D Mode@SWR2", lamp_only, lamp_only, true},
};

} // namespace

// The result says that the path was recognised, not that the model accepted the value: the
// handler's own result is not looked at.
int format_notify(const char *path, const char *value)
{
    static const char kFmt[] = FMT "@";
    if (!path || !value)
        return 0;
    // VideoFormatPNLCmd is built in create(), and an empty one is not compared.
    if (VideoFormatPNLCmd[0] && !std::strcmp(path, VideoFormatPNLCmd)) {
        format_videoformat_tly(my_name(), value);
        marks();
        return 1;
    }
    if (std::strncmp(path, kFmt, sizeof kFmt - 1))
        return 0;
    const char *item = path + sizeof kFmt - 1;
    for (const FormatTally &t : kFormatTallies) {
        const size_t n = std::strlen(t.item);
        // An item ending in '@' matches by its beginning; any other item must match to the last
        // character.
        const bool prefix = t.item[n - 1] == '@';
        auto handler = Fc ? t.fc : t.plain;
        if (!handler || (prefix ? std::strncmp(item, t.item, n) : std::strcmp(item, t.item)))
            continue;
        const char *at = std::strrchr(t.item, '@');
        // The unit is cut from the incoming path, not from the table. For "Video Format@VQE2" the
        // '@' is at offset 12, so the unit starts at 13 and reads "VQE2". "Switcher Aspect" has no
        // '@' and gives "".
        handler(at ? item + (at - t.item) + 1 : "", value);
        if (t.marks)
            marks();
        return 1;
    }
    return 0;
}

namespace {
// Fc is set only on entry. On leaving it is not written, so create(0) still goes by the page that
// was entered last when it decides whether to remove the FC Format lines.
int pc_engsetup_system_format_create(int on)
{
    if (on)
        Fc = false;
    return create(on);
}
int pc_engsetup_system_format2_create(int on)
{
    if (on)
        Fc = true;
    return create(on);
}
} // namespace

// Both pages share one procedure and differ only in the create function, which sets Fc.
const PageProcDef pc_engsetup_system_format = {pc_engsetup_system_format_proc, pc_engsetup_system_format_create};
const PageProcDef pc_engsetup_system_format2 = {pc_engsetup_system_format_proc, pc_engsetup_system_format2_create};
