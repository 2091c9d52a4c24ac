// The DDR/VTR timeline pages. Both are built from one scheme: a record of
// what the rewind-action page does otherwise (its items, lamps, list and
// file button) is handed to every step.
#include "qx2/pages/operation/pc_device_vtr_timeline.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Both pages keep their own rows, ports, selection and speed word, so a tally handled by one page
// does not alter what the other holds. tl_create empties the rows and ports of its page on
// opening; the tallies fill them again.
VtrTimelineRow VtrTimeline[VTR_DEVICES], VtrTimelineRwact[VTR_DEVICES];
SerialPortRecord SerialPortInfo[VTR_SERIAL_PORTS], SerialPortInfoRwact[VTR_SERIAL_PORTS];
int VtrTimelineSelect = 0, VtrTimelineRwactSelect = 0;
int32_t VtrTimelineVariable = 0, VtrTimelineRwactVariable = 0;

// Entry 0 is the text shown for no action. Entries 1 to 3 must equal the values behind "#" in the
// action button commands, because buttondisp compares them with the row's action and builds the
// lamp path from them.
const char ActionList[4][16] = {"-", "Cueup", "Start", "Stop"};
const char RwActionList[4][16] = {"Off", "Cueup", "Start", "Stop"};
const char ListItem1[4][20] = {"Port Name", "Current File", "Current TC", "Status"};
const char ListItem2[4][16] = {"File Name", "Start TC ", "Stop TC", "Variable"};
// The text that timecode_into takes as "no timecode" and turns into an empty field.
const char DDRnoValue[] = "--";
const char DeviceTypelist[5][18] = {"No Assign", "P-Bus", "VTR", "DDR RK7L", "AS ES-BUS"};
// Each path takes 41 characters and its terminator, so the 42 of the array is filled exactly; a
// longer path needs a larger size here.
const char DcuSerialPortPagepath[2][42] = {"Engineering Setup@DCU1@Serial Port Assign",
                                           "Engineering Setup@DCU2@Serial Port Assign"};
const char PnlSerialPortPagepath[] = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";

// Lists 2 and 3 are the same on both pages. Column 0 gets the fixed item names from tl_create,
// column 1 the selected device's values from bind_settings.
#define TL_SETTING_LISTS                                                                                             \
    {.id = 2, .columns = 2, .rows = 4, .x = 100, .y = 215, .caption = {"Item", "Setting"}, .width = {80, 216},       \
     .single = 1, .report_only = 1},                                                                                 \
        {.id = 3, .columns = 2, .rows = 4, .x = 400, .y = 215, .caption = {"Item", "Setting"}, .width = {80, 216},   \
         .single = 1, .report_only = 1}
// The four columns without a caption take the row's detail cells, which update_devlist fills
// according to the action.
const ListDef ls_device_ddrvtr_timeline[] = {
    {.id = 1, .columns = 8, .rows = 5, .x = 100, .y = 76,
     .caption = {"DEV", "Reg", "KF No", "Action", "", "", "", ""}, .width = {35, 35, 75, 80, 80, 80, 80, 70},
     .single = 1, .scroll_top = 76, .scroll_bottom = 208},
    TL_SETTING_LISTS,
    {},
};
// Column 2 has width 0 and gets no data on this page. It keeps its place so that the action stays
// in column 3 and the details in columns 4 to 7, as on the main page; the mode follows in column
// 8.
const ListDef ls_device_ddrvtr_timeline_rwact[] = {
    {.id = 1, .columns = 9, .rows = 5, .x = 100, .y = 76,
     .caption = {"DEV", "Reg", "", "Rewind", "Action", "", "", "", "Mode"},
     .width = {40, 40, 0, 80, 80, 85, 80, 75, 70}, .single = 1, .scroll_top = 76, .scroll_bottom = 208},
    TL_SETTING_LISTS,
    {},
};
#undef TL_SETTING_LISTS

// The command must begin with one of the prefixes below: button() compares the whole path, built
// from the page's prefix, with the path of the press.
#define TL_BT(bid, cap, grp, kind, bx1, by1, bx2, by2, cmd)                                                         \
    {.id = bid, .caption = cap, .group = grp, .type = kind, .x1 = bx1, .y1 = by1, .x2 = bx2, .y2 = by2,            \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
#define TL_P "LOCAL@Device@VTR@Timeline@"
const ButtonDef bt_device_ddrvtr_timeline[] = {
    TL_BT(33, "Cueup", "@Action", BT_SELECTOR_RELEASE, 112, 360, 196, 425, TL_P "Action#Cueup"),
    TL_BT(34, "Start", "@Action", BT_SELECTOR_RELEASE, 210, 360, 294, 425, TL_P "Action#Start"),
    TL_BT(35, "Stop", "@Action", BT_SELECTOR_RELEASE, 308, 360, 392, 425, TL_P "Action#Stop"),
    TL_BT(36, "Set", "@Variable Speed", BT_EXECUTE, 406, 360, 490, 425, TL_P "Timecode Set@Variable Set#*"),
    TL_BT(37, "Fit", "@Variable Speed", BT_EXECUTE, 504, 360, 588, 425, TL_P "Fit@Variable Set#*"),
    TL_BT(38, "Clear", "@Variable Speed", BT_EXECUTE, 602, 360, 686, 425, TL_P "Timecode Clear@Variable Set#*"),
    TL_BT(49, "Set", "@Start TC", BT_JMP_10, 112, 448, 196, 513, TL_P "Timecode Set@Start TC#*"),
    TL_BT(50, "Clear", "@Start TC", BT_EXECUTE, 210, 448, 294, 513, TL_P "Timecode Clear@Start TC#*"),
    TL_BT(51, "Set", "@Stop TC", BT_JMP_10, 308, 448, 392, 513, TL_P "Timecode Set@Stop TC#*"),
    TL_BT(52, "Clear", "@Stop TC", BT_EXECUTE, 406, 448, 490, 513, TL_P "Timecode Clear@Stop TC#*"),
    TL_BT(53, "Rewind\nAction", nullptr, BT_JMP, 504, 448, 588, 513, "#53320001"),
    TL_BT(54, "Test Fire", nullptr, BT_EXECUTE, 602, 448, 686, 513, TL_P "Test Fire@Test Fire#*"),
    {},
};
#define RW_P TL_P "Rewind Action@"
// Id 37 is Clear here but Fit on the main page, which is why buttondisp leaves 37 alone for this
// page.
const ButtonDef bt_device_ddrvtr_timeline_rwact[] = {
    TL_BT(33, "Cueup", "@Rewind Action", BT_SELECTOR_RELEASE, 112, 360, 196, 425, RW_P "Action#Cueup"),
    TL_BT(34, "Start", "@Rewind Action", BT_SELECTOR_RELEASE, 210, 360, 294, 425, RW_P "Action#Start"),
    TL_BT(35, "Stop", "@Rewind Action", BT_SELECTOR_RELEASE, 308, 360, 392, 425, RW_P "Action#Stop"),
    TL_BT(36, "Rewind\nAction Set", "@Variable Speed", BT_EXECUTE, 406, 360, 490, 425,
          RW_P "Timecode Set@Variable Set#*"),
    TL_BT(37, "Clear", "@Variable Speed", BT_EXECUTE, 504, 360, 588, 425, RW_P "Timecode Clear@Variable Set#*"),
    TL_BT(49, "Rewind\nAction Set", "@Start TC", BT_JMP_10, 112, 448, 196, 513, RW_P "Timecode Set@Start TC#*"),
    TL_BT(50, "Clear", "@Start TC", BT_EXECUTE, 210, 448, 294, 513, RW_P "Timecode Clear@Start TC#*"),
    TL_BT(51, "Rewind\nAction Set", "@Stop TC", BT_JMP_10, 308, 448, 392, 513, RW_P "Timecode Set@Stop TC#*"),
    TL_BT(52, "Clear", "@Stop TC", BT_EXECUTE, 406, 448, 490, 513, RW_P "Timecode Clear@Stop TC#*"),
    TL_BT(53, "File Set", nullptr, BT_EXECUTE, 504, 448, 588, 513, RW_P "File Set#*"),
    TL_BT(54, "Test Fire", nullptr, BT_EXECUTE, 602, 448, 686, 513, RW_P "Test Fire#*"),
    {},
};
#undef TL_BT

// Knob 1 picks the device, counted from 1, and knob 2 sets the speed. tl_proc checks the same
// ranges again, so a change of -100 to 200 has to be made there too.
#define TL_KNOBS                                                                                                     \
    {1, "DEV", 16, 1, 12, "Panel@Common@Knob0", 10}, {2, "Variable", 16, -100, 200, "Panel@Common@Knob1", 10},       \
        {-1, nullptr, 0, 0, 0, nullptr, 0}
const KnobDef nb_device_ddrvtr_timeline[] = {TL_KNOBS};
const KnobDef nb_device_ddrvtr_timeline_rwact[] = {TL_KNOBS};
#undef TL_KNOBS

const PageProcDef pc_device_ddrvtr_timeline = {pc_device_ddrvtr_timeline_proc, pc_device_ddrvtr_timeline_create};
const PageProcDef pc_device_ddrvtr_timeline_rwact = {pc_device_ddrvtr_timeline_rwact_proc,
                                                     pc_device_ddrvtr_timeline_rwact_create};

namespace {

constexpr char kCue[] = "Device@DDR/VTR@Cueup&Play@";
constexpr char kTl[] = "Device@DDR/VTR@Timeline@";
// The highest timecode word handed to vtr_entered_word. open_entry gives the entry window the same
// limit as text, so the two must change together.
constexpr int kTcUpper = 2591999;

// What one of the two pages reads, puts and shows.
struct TlKind {
    // True for the rewind-action page. The steps ask it where the pages differ in more than a path
    // or a table.
    bool rwact;
    VtrTimelineRow *rows;
    SerialPortRecord *ports;
    // Row index from 0; paths and knob 1 use the device number, which is one higher.
    int *select;
    // The speed as the word that is sent, made by vtr_speed_word from the knob's number.
    int32_t *variable;
    // Four texts, of which the first stands for no action.
    const char (*actions)[16];
    const char *timecodes; // prefix of Start TC, Stop TC and Speed
    const char *files;     // prefix of File Name and Current File
    const char *action;    // the Action item
    const char *button;    // prefix of the page's own button paths
    const char *lamp;      // the action lamps' path
};

TlKind Main = {false,
               VtrTimeline,
               SerialPortInfo,
               &VtrTimelineSelect,
               &VtrTimelineVariable,
               ActionList,
               "Device@DDR/VTR@Timeline@",
               "Device@DDR/VTR@Timeline@",
               "Device@DDR/VTR@Timeline@Action",
               TL_P,
               TL_P "Action"};
// This page mixes two branches: timecodes and speed are read and put under Cueup&Play, while the
// file names and the action live under Timeline@Rewind. A Start TC entered here is therefore put
// to Cueup&Play, not to the Rewind branch.
TlKind Rwact = {true,
                VtrTimelineRwact,
                SerialPortInfoRwact,
                &VtrTimelineRwactSelect,
                &VtrTimelineRwactVariable,
                RwActionList,
                "Device@DDR/VTR@Cueup&Play@",
                "Device@DDR/VTR@Timeline@Rewind@",
                "Device@DDR/VTR@Timeline@Rewind@Action",
                RW_P,
                RW_P "Action"};
#undef RW_P
#undef TL_P

bool is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

// Sends the same item list with "add" on opening and "remove" on closing, so that what one
// registers the other withdraws. For the DCU side that is 3 kinds for 2 units with 30 ports, 180
// commands.
void portinfo_addorrm(const char *verb)
{
    static constexpr const char *kKinds[3] = {"SCU Select", "Device Type Set", "Name Set"};
    for (const char *kind : kKinds)
        for (const char *dcu : DcuSerialPortPagepath)
            for (int port = 1; port <= 30; port++)
                Net_SendCommandFormat("%s %s@%s@%d", verb, dcu, kind, port);
    // Panel ports count from 0 here, DCU ports from 1 above. devpage_panel_port and
    // devpage_dcu_port turn both into an index of the ports array.
    for (int i = 0; i < VTR_SERIAL_PORTS; i++)
        Net_SendCommandFormat("%s %s@%d@Device Assign", verb, PnlSerialPortPagepath, i);
}

// Registers or withdraws the device items of a page. An item whose tally should show must be
// listed here and also in the table of device_tly; a path that table does not know is dropped
// without a word.
void info_addorrm(const TlKind &k, const char *verb)
{
    if (!k.rwact) {
        Net_SendCommandFormat("%s %sTally Back", verb, kTl);
        Net_SendCommandFormat("%s %sTally Back", verb, kCue);
        for (int n = 1; n <= VTR_DEVICES; n++) {
            for (const char *item : {"Current Status", "Current Time"})
                Net_SendCommandFormat("%s %s%s@%d", verb, kCue, item, n);
            for (const char *item : {"Current File", "File Name", "Action", "Start TC", "Stop TC", "Speed"})
                Net_SendCommandFormat("%s %s%s@%d", verb, kTl, item, n);
        }
        return;
    }
    // The rewind page takes status, time, timecodes, speed and mode from Cueup&Play, and the files
    // and the action from the Rewind branch.
    Net_SendCommandFormat("%s %sTally Back", verb, kCue);
    for (int n = 1; n <= VTR_DEVICES; n++) {
        for (const char *item : {"Current Status", "Current Time", "Start TC", "Stop TC", "Speed", "Mode"})
            Net_SendCommandFormat("%s %s%s@%d", verb, kCue, item, n);
        for (const char *item : {"File Name", "Current File", "Action", "File Set"})
            Net_SendCommandFormat("%s %sRewind@%s@%d", verb, kTl, item, n);
    }
}

void set_status_cell(const TlKind &k)
{
    // Row 3 of list 2 is the Status item. A recording device gets cell state 2, any other status
    // puts the cell back to 0.
    LS_SetStatus(2, 1, 3, is(k.rows[*k.select].status, "Rec") ? 2 : 0);
}

// Column 1 of lists 2 and 3 shows the selected device.
void bind_settings(const TlKind &k)
{
    // The lists are given pointers into the row itself. The tallies build on this: they rewrite a
    // field and redraw, without setting the data again. After a change of device the pointers must
    // be set anew, or the lists would go on showing the former one.
    VtrTimelineRow &r = k.rows[*k.select];
    const char *two[4] = {r.port_name, r.current_file, r.current, r.status};
    const char *three[4] = {r.file_name, r.start, r.stop, r.speed};
    for (int i = 0; i < 4; i++) {
        LS_SetData(2, 1, i, two[i]);
        LS_SetData(3, 1, i, three[i]);
    }
    set_status_cell(k);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// On the main page a row gets state 0 while its region is selected and 1 otherwise. The rewind
// page does not mark regions and just redraws.
void devlistdisp(const TlKind &k)
{
    if (k.rwact) {
        LS_RedrawData(1);
        return;
    }
    for (int d = 0; d < VTR_DEVICES; d++)
        LS_SetHStatus(1, d, KF_IsRegionSelected(k.rows[d].region) == 1 ? 0 : 1);
    LS_RedrawData(1);
}

// The row under the list cursor, or the selected device when the cursor reports a line outside the
// table, so the result can be used as an index.
int cursor_row(const TlKind &k)
{
    int row = LS_GetNowLine(1);
    return row >= 0 && row < VTR_DEVICES ? row : *k.select;
}

void buttondisp(const TlKind &k)
{
    const VtrTimelineRow &r = k.rows[cursor_row(k)];
    // Fit needs both ends of the range, so it stays disabled until Start TC and Stop TC are both
    // set. Cueup below needs the start alone.
    if (!k.rwact)
        BT_SetDisable(37, r.start[0] && r.stop[0] ? 0 : 1);
    BT_SetDisable(33, r.start[0] ? 0 : 1);
    // With no action set, "null" goes out as the value; it matches none of the three buttons'
    // values.
    const char *lit = "null";
    // Starts at 1 so that the text for no action is never taken for a lamp. An action "Start" on
    // the main page sends "LOCAL@Device@VTR@Timeline@Action#Start", which is the command of button
    // 34.
    for (int i = 1; i < 4; i++)
        if (is(r.action, k.actions[i])) {
            lit = k.actions[i];
            break;
        }
    char line[96];
    std::snprintf(line, sizeof line, "%s#%s", k.lamp, lit);
    SendDummyTally(line);
}

// Brings knob 2 and the speed word to the device's stored speed. This also replaces a knob setting
// that has not yet been sent with Set.
void variableknobdisp(const TlKind &k)
{
    const char *t = k.rows[cursor_row(k)].speed;
    if (*t == ' ')
        t++;
    // atoi gives 0 for an empty text, so a device without a speed puts the knob to 0.
    int s = std::atoi(t);
    *k.variable = vtr_speed_word(s);
    NB_SetVar(2, s);
}

// Derives the four detail cells from action, start, stop and speed, so every tally that changes
// one of these fields has to call it after storing the value. An action that is none of those
// tested, such as the empty one after opening, leaves the cells as they are.
void update_devlist(const TlKind &k, int d)
{
    VtrTimelineRow &r = k.rows[d];
    char(*det)[16] = r.detail;
    auto clear_all = [&] {
        for (int i = 0; i < 4; i++)
            det[i][0] = 0;
    };
    // Entry 0 is tested through the table because it reads "-" on one page and "Off" on the other.
    if (is(r.action, k.actions[0]) || is(r.action, "Stop")) {
        clear_all();
    } else if (is(r.action, "Cueup")) {
        clear_all();
        ktr_strncpy(det[0], r.start, sizeof det[0]);
    } else if (is(r.action, "Start")) {
        ktr_strncpy(det[0], r.start, sizeof det[0]);
        // A speed takes precedence over the stop time. With both set, the cells read start, empty,
        // empty, speed; with a stop alone they read start, "Stop", stop, empty. The unused cells
        // are cleared because an earlier state may have filled them.
        if (r.speed[0]) {
            ktr_strncpy(det[3], r.speed, sizeof det[3]);
            det[1][0] = det[2][0] = 0;
        } else {
            det[3][0] = 0;
            if (r.stop[0]) {
                ktr_strncpy(det[1], "Stop", sizeof det[1]);
                ktr_strncpy(det[2], r.stop, sizeof det[2]);
            } else {
                det[1][0] = det[2][0] = 0;
            }
        }
    }
    devlistdisp(k);
    // The buttons and the knob belong to the selected device, so tallies for other devices must
    // not move them.
    if (d == *k.select) {
        buttondisp(k);
        variableknobdisp(k);
    }
}

// A timecode item: "--" (none) shows as an empty field.
void timecode_into(char *field, size_t size, const char *what, const char *value)
{
    vtr_tc_text(what, value, 4, field, size);
    // The other steps test for a missing timecode by looking at the first character, so "--" must
    // not stay in the field; it would enable Cueup and Fit.
    if (is(field, DDRnoValue))
        field[0] = 0;
}

void text_into(char *field, size_t size, const char *value)
{
    // A single blank stands for no file name and is stored as an empty text.
    if (is(value, " "))
        field[0] = 0;
    else
        ktr_strncpy(field, value, static_cast<unsigned>(size));
}

// ---- serial ports

// The row of the device that hangs on port i takes its type and name.
void port_to_row(const TlKind &k, int i)
{
    SerialPortRecord &p = k.ports[i];
    // The device number counts from 1, and the check keeps an unassigned port from indexing the
    // rows.
    if (p.device < 1 || p.device > VTR_DEVICES)
        return;
    VtrTimelineRow &r = k.rows[p.device - 1];
    // If two ports name the same device, the one assigned last holds the row. When port 3 and then
    // port 7 are given to device 2, its row keeps port 7 and a later name for port 3 does not
    // reach it.
    if (r.port != i)
        return;
    ktr_strncpy(r.device_type, p.device_type, sizeof r.device_type);
    ktr_strncpy(r.port_name, p.port_name, sizeof r.port_name);
    if (p.device - 1 == *k.select)
        LS_RedrawData(2);
}

int serialport_tally_dcu(const TlKind &k, const char *path, const char *value)
{
    // SplitCmds gets a writable copy, since the path belongs to the message.
    char work[256];
    ktr_strncpy(work, path, sizeof work);
    char *names[5] = {};
    // "Engineering Setup@DCU1@Serial Port Assign@Name Set@3" gives five parts; part 1 is the unit,
    // part 3 the kind and part 4 the port. A shorter path is refused with -1.
    if (SplitCmds(work, names, 5) < 5)
        return -1;
    int i = devpage_dcu_port(names[1], names[4]);
    if (i < 0)
        return -1;
    SerialPortRecord &p = k.ports[i];
    if (is(names[3], "SCU Select")) {
        static constexpr const char *kScu[4] = {"No Assign", "SCU1", "SCU2", "SCU3"};
        // A value that is none of the four leaves the stored unit unchanged.
        for (int s = 0; s < 4; s++)
            if (is(value, kScu[s]))
                p.scu = s;
    } else if (is(names[3], "Device Type Set")) {
        // Types other than these three, "P-Bus" among them, are stored as a blank.
        bool known = is(value, "VTR") || is(value, "DDR RK7L") || is(value, "AS ES-BUS");
        ktr_strncpy(p.device_type, known ? value : " ", sizeof p.device_type);
    } else if (is(names[3], "Name Set")) {
        ktr_strncpy(p.port_name, value, sizeof p.port_name);
    }
    // The record has been updated by now even though no device uses the port. A later assignment
    // then finds type and name in place, whichever tally arrives first.
    if (p.device == VTR_NO_PORT)
        return 0;
    port_to_row(k, i);
    return 0;
}

int serialport_tally_panel(const TlKind &k, const char *path, const char *value)
{
    if (!std::strstr(path, "@DCU Serial Port Assign@"))
        return -1;
    char work[256];
    ktr_strncpy(work, path, sizeof work);
    char *names[6] = {};
    // The path has one part more than a DCU path: the port is part 4 and "Device Assign" part 5.
    // Other items below the same page are refused.
    if (SplitCmds(work, names, 6) < 6 || !is(names[5], "Device Assign"))
        return -1;
    int i = devpage_panel_port(names[4]);
    if (i < 0)
        return -1;
    SerialPortRecord &p = k.ports[i];
    if (is(value, "No Assign")) {
        p.device = VTR_NO_PORT;
        return 0;
    }
    long row = 0;
    // The value is a device index from 0, while the record keeps the number from 1: "4" is stored
    // as device 5 and goes to row 4.
    if (!devpage_decimal(value, 0, VTR_DEVICES - 1, &row))
        return -1;
    p.device = static_cast<int32_t>(row + 1);
    // The port must be entered in the row first, because port_to_row skips a row that names
    // another port.
    k.rows[row].port = i;
    port_to_row(k, i);
    return 0;
}

// ---- device notifications

void status_tly(const TlKind &k, int d, const char *value)
{
    ktr_strncpy(k.rows[d].status, value, sizeof k.rows[d].status);
    if (d == *k.select) {
        // The cell state follows the status text, so it is set before the redraw.
        set_status_cell(k);
        LS_RedrawData(2);
    }
}

void current_tly(const TlKind &k, int d, const char *value)
{
    timecode_into(k.rows[d].current, sizeof k.rows[d].current, "Timeline Current Time", value);
    if (d == *k.select)
        LS_RedrawData(2);
}

void currentfile_tly(const TlKind &k, int d, const char *value)
{
    text_into(k.rows[d].current_file, sizeof k.rows[d].current_file, value);
    if (d == *k.select)
        LS_RedrawData(2);
}

void filename_tly(const TlKind &k, int d, const char *value)
{
    text_into(k.rows[d].file_name, sizeof k.rows[d].file_name, value);
    if (d == *k.select)
        LS_RedrawData(3);
}

void action_tly(const TlKind &k, int d, const char *value)
{
    // The device reports "No Assign"; the row keeps the page's own text for it, which
    // update_devlist and buttondisp compare against.
    ktr_strncpy(k.rows[d].action, is(value, "No Assign") ? k.actions[0] : value, sizeof k.rows[d].action);
    update_devlist(k, d);
}

void start_tly(const TlKind &k, int d, const char *value)
{
    timecode_into(k.rows[d].start, sizeof k.rows[d].start, "Timeline Start TC", value);
    // A new start time changes the detail cells and may enable Cueup or Fit, so the whole row is
    // worked out again, not just list 3.
    update_devlist(k, d);
    if (d == *k.select)
        LS_RedrawData(3);
}

void stop_tly(const TlKind &k, int d, const char *value)
{
    timecode_into(k.rows[d].stop, sizeof k.rows[d].stop, "Timeline Stop TC", value);
    update_devlist(k, d);
    if (d == *k.select)
        LS_RedrawData(3);
}

void speed_tly(const TlKind &k, int d, const char *value)
{
    vtr_speed_text("Timeline Speed", value, k.rows[d].speed, sizeof k.rows[d].speed);
    update_devlist(k, d);
    if (d == *k.select)
        LS_RedrawData(3);
}

void mode_tly(const TlKind &k, int d, const char *value)
{
    // A value starting with "Grayout" carries the mode from its ninth character on, after one
    // separating character. The length test keeps a bare "Grayout" from being read past its end;
    // it gives an empty mode.
    const char *mode = std::strncmp(value, "Grayout", 7) == 0 ? (std::strlen(value) >= 8 ? value + 8 : "") : value;
    VtrTimelineRow &r = k.rows[d];
    // The first mode is shown as an empty cell.
    if (is(mode, ModeStr[0]))
        r.mode[0] = 0;
    else
        ktr_strncpy(r.mode, mode, sizeof r.mode);
    LS_RedrawData(1);
}

void regionstatus_tly(const TlKind &k, const KFRegion *reg)
{
    // The loop goes on after a match, so each device that vtr_region_device accepts for this
    // region is updated. The redraw follows once, after the loop.
    for (int d = 0; d < VTR_DEVICES; d++) {
        if (!vtr_region_device(reg, d))
            continue;
        VtrTimelineRow &r = k.rows[d];
        vtr_number_text(r.reg, sizeof r.reg, reg->effect);
        // The keyframe column exists on the main page alone. Keyframe 2 of 5 shows as "2/5"; the
        // text is built in a larger buffer and then cut to the field.
        if (!k.rwact) {
            char t[32];
            std::snprintf(t, sizeof t, "%d/%d", reg->now_kf, reg->count);
            ktr_strncpy(r.keyframe, t, sizeof r.keyframe);
        }
    }
    devlistdisp(k);
}

using DeviceTally = void (*)(const TlKind &, int, const char *);
struct DeviceItem {
    // A null prefix marks an entry that does not apply to the page.
    const char *prefix;
    // Empty when the prefix is already the full item path, as for the action.
    const char *item;
    DeviceTally tally;
};

void device_tly(const TlKind &k, const char *path, const char *value)
{
    // Built on each call because several prefixes come from the page's record.
    // "Device@DDR/VTR@Timeline@Start TC@3" on the main page meets the Start TC entry and calls
    // start_tly for row 2.
    const DeviceItem items[] = {
        {kCue, "Current Status", status_tly},
        {kCue, "Current Time", current_tly},
        {k.files, "Current File", currentfile_tly},
        {k.files, "File Name", filename_tly},
        {k.action, "", action_tly},
        {k.timecodes, "Start TC", start_tly},
        {k.timecodes, "Stop TC", stop_tly},
        {k.timecodes, "Speed", speed_tly},
        {k.rwact ? kCue : nullptr, "Mode", mode_tly},
    };
    for (const DeviceItem &i : items) {
        if (!i.prefix)
            continue;
        char prefix[96];
        std::snprintf(prefix, sizeof prefix, "%s%s@", i.prefix, i.item);
        // Without an item name the first format would end in "@@" and match no path, so the prefix
        // is built again with a single "@".
        if (!i.item[0])
            std::snprintf(prefix, sizeof prefix, "%s@", i.prefix);
        int n = vtr_path_device(path, prefix);
        // Device numbers start at 1; a result of 0 or less means the path does not belong to this
        // entry.
        if (n > 0)
            i.tally(k, n - 1, value);
    }
}

// ---- selection and buttons

void selected(const TlKind &k, int row)
{
    *k.select = row;
    // The lists are bound first to the new row. buttondisp and variableknobdisp then read the row
    // under the list cursor, so the cursor has to be on this row before the call.
    bind_settings(k);
    buttondisp(k);
    variableknobdisp(k);
}

void put_word(const TlKind &k, const char *item, int32_t word)
{
    // The word goes out in hexadecimal without a sign, so the -1 used for clearing is sent as
    // FFFFFFFF.
    Net_SendCommandFormat("put %s%s@%d#%X", k.timecodes, item, *k.select + 1, static_cast<unsigned>(word));
}

void entered(const TlKind &k, const char *item, const char *text)
{
    const VtrTimelineRow &r = k.rows[*k.select];
    int32_t w = 0;
    // Nothing is put unless vtr_entered_word returns 0. The row's present text goes along as
    // input, and the row itself changes when the tally comes back.
    if (vtr_entered_word(item, text, is(item, "Start TC") ? r.start : r.stop, kTcUpper, &w) == 0)
        put_word(k, item, w);
}


} // namespace

// The window's callback receives the entered text and nothing else, so page and item have to be
// fixed by the function; hence one function for each pair.
void ddrvtr_timeline_starttc_sel_core(const void *t) { entered(Main, "Start TC", static_cast<const char *>(t)); }
void ddrvtr_timeline_stoptc_sel_core(const void *t) { entered(Main, "Stop TC", static_cast<const char *>(t)); }
void ddrvtr_timeline_rwact_starttc_sel_core(const void *t) { entered(Rwact, "Start TC", static_cast<const char *>(t)); }
void ddrvtr_timeline_rwact_stoptc_sel_core(const void *t) { entered(Rwact, "Stop TC", static_cast<const char *>(t)); }

namespace {

void open_entry(const char *title, WinValueFn done)
{
    RefreshScreen();
    CreateWindow(2, title, "0", "2591999", 1, done);
}

// The action buttons work as toggles: with "Cueup" set, pressing Cueup puts "No Assign", and
// pressing Start puts "Start". The row is not touched here; action_tly changes it on the answer.
void action_sel(const TlKind &k, const char *value)
{
    if (!is(value, "Cueup") && !is(value, "Start") && !is(value, "Stop"))
        return;
    const VtrTimelineRow &r = k.rows[*k.select];
    Net_SendCommandFormat("put %s@%d#%s", k.action, *k.select + 1, is(r.action, value) ? "No Assign" : value);
}

void button(const TlKind &k, const char *path, const char *value)
{
    char p[128];
    // Compares the whole path, so "Timecode Set@Start TC" cannot be taken for another item. Each
    // call overwrites p.
    auto at = [&](const char *rest) {
        std::snprintf(p, sizeof p, "%s%s", k.button, rest);
        return is(path, p);
    };
    const VtrTimelineRow &r = k.rows[*k.select];
    int n = *k.select + 1;
    // tl_proc passes a null value for a press without one, and action_sel compares the text.
    if (at("Action") && value)
        action_sel(k, value);
    // The range is tested here as well as in buttondisp, so a press without both timecodes sends
    // nothing.
    if (!k.rwact && at("Fit@Variable Set") && r.start[0] && r.stop[0])
        Net_SendCommandFormat("put %sSpeed Fit#%d", kTl, n);
    if (at(k.rwact ? "Test Fire" : "Test Fire@Test Fire")) {
        if (k.rwact)
            Net_SendCommandFormat("put %sRewind@Test Fire@VTR/DDR@%d#0", kTl, n);
        else
            Net_SendCommandFormat("put %sTest Fire@VTR/DDR@%d#true", kTl, n);
    }
    // Makes the file now reported as current the file of the rewind action.
    if (k.rwact && at("File Set"))
        Net_SendCommandFormat("put %sRewind@File Name@%d#%s", kTl, n, r.current_file);
    if (at("Timecode Set@Start TC"))
        open_entry("Start TC", k.rwact ? ddrvtr_timeline_rwact_starttc_sel_core : ddrvtr_timeline_starttc_sel_core);
    if (at("Timecode Set@Stop TC"))
        open_entry("Stop TC", k.rwact ? ddrvtr_timeline_rwact_stoptc_sel_core : ddrvtr_timeline_stoptc_sel_core);
    // Sends the word that knob 2 last stored; turning the knob sends nothing by itself.
    if (at("Timecode Set@Variable Set"))
        put_word(k, "Speed", *k.variable);
    if (at("Timecode Clear@Start TC"))
        put_word(k, "Start TC", -1);
    if (at("Timecode Clear@Stop TC"))
        put_word(k, "Stop TC", -1);
    if (at("Timecode Clear@Variable Set"))
        put_word(k, "Speed", -1);
}

int tl_create(TlKind &k, int flag)
{
    // Flag 0 closes the page: the Tally Back items are put to false before info_addorrm withdraws
    // the device items, the reverse of the order on opening.
    if (!flag) {
        portinfo_addorrm("remove");
        if (!k.rwact)
            Net_SendCommandFormat("put %sTally Back#false", kTl);
        Net_SendCommandFormat("put %sTally Back#false", kCue);
        info_addorrm(k, "remove");
        // Leaves the selection to the other DDR/VTR pages, which share SelectDevNo.
        SelectDevNo = *k.select;
        return 1;
    }
    portinfo_addorrm("add");
    info_addorrm(k, "add");
    if (!k.rwact)
        Net_SendCommandFormat("put %sTally Back#true", kTl);
    Net_SendCommandFormat("put %sTally Back#true", kCue);
    if (k.rwact)
        for (int n = 1; n <= VTR_DEVICES; n++)
            Net_SendCommandFormat("read %sMode@%d", kCue, n);
    for (int i = 0; i < VTR_SERIAL_PORTS; i++) {
        k.ports[i] = {};
        // Index 0 is a real port, so "no device" is written explicitly and not left to the cleared
        // record.
        k.ports[i].device = VTR_NO_PORT;
    }
    for (int d = 0; d < VTR_DEVICES; d++) {
        VtrTimelineRow &r = k.rows[d];
        std::memset(&r, 0, sizeof r);
        vtr_number_text(r.device, sizeof r.device, d + 1);
        // Each device has its own region: device 3, at index 2, gets region 30. devlistdisp asks
        // for its selection by this number.
        r.region = 28 + d;
        // After the memset the field holds 0, which is a valid port index; without this line each
        // row would seem to hang on port 0.
        r.port = VTR_NO_PORT;
        const char *cols[9] = {r.device, r.reg, r.keyframe, r.action, r.detail[0], r.detail[1], r.detail[2], r.detail[3], ""};
        if (k.rwact) {
            // The null entry leaves column 2 without data, in line with its width of 0. Both
            // arrays have nine pointers, so the copy replaces the main page's set completely.
            const char *rw[9] = {r.device, r.reg, nullptr, r.action, r.detail[0], r.detail[1], r.detail[2], r.detail[3], r.mode};
            std::memcpy(cols, rw, sizeof cols);
        }
        for (int c = 0; c < (k.rwact ? 9 : 8); c++)
            if (cols[c])
                LS_SetData(1, c, d, cols[c]);
    }
    // Fills register and keyframe from the present state of the regions, as LMSG_REGIONSTATUS
    // reports just later changes.
    for (int i = 0; i < KF_REGION_MAX; i++)
        regionstatus_tly(k, KF_GetRegionStatus(i));
    *k.select = vtr_start_device();
    // The cursor is set before buttondisp and variableknobdisp below, which read the row under it.
    LS_SetNowLine(1, *k.select);
    NB_SetVar(1, *k.select + 1);
    for (int i = 0; i < 4; i++) {
        LS_SetData(2, 0, i, ListItem1[i]);
        LS_SetData(3, 0, i, ListItem2[i]);
    }
    bind_settings(k);
    *k.variable = 0;
    NB_SetVar(2, 0);
    devlistdisp(k);
    buttondisp(k);
    variableknobdisp(k);
    return 0;
}

int tl_proc(TlKind &k, int msg, intptr_t ax, intptr_t bx)
{
    switch (msg) {
    case MSG_COMMAND: {
        // The tally functions compare and copy both texts without a test of their own, so a
        // message lacking either is dropped here.
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        // The serial port paths are picked out first; whatever is left is tried as a device item.
        if (std::strstr(path, DcuSerialPortPagepath[0]) || std::strstr(path, DcuSerialPortPagepath[1]))
            serialport_tally_dcu(k, path, value);
        else if (std::strstr(path, PnlSerialPortPagepath))
            serialport_tally_panel(k, path, value);
        else
            device_tly(k, path, value);
        break;
    }
    case LMSG_REGIONSTATUS: regionstatus_tly(k, reinterpret_cast<const KFRegion *>(ax)); break;
    // Only the main page shows which regions are selected, so the other one has nothing to redraw.
    case LMSG_REGSELCHANGE:
        if (!k.rwact)
            devlistdisp(k);
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && bx >= 0 && bx < VTR_DEVICES) {
            NB_SetVar(1, static_cast<double>(bx + 1));
            selected(k, static_cast<int>(bx));
        }
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= VTR_DEVICES) {
            // Must come before selected(), since the buttons and knob 2 are worked out from the
            // row under the cursor.
            LS_SetNowLine(1, static_cast<int>(bx - 1));
            selected(k, static_cast<int>(bx - 1));
        } else if (ax == 2 && bx >= -100 && bx <= 200) {
            *k.variable = vtr_speed_word(static_cast<int>(bx));
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(k, MsgText(ax), bx ? MsgText(bx) : nullptr);
        break;
    default: break;
    }
    return 0;
}

} // namespace

// These four give access to the port steps of one page and pass on the result: 0 when the path was
// taken, -1 when path, port or device index was refused.
int ddrvtr_timeline_serialport_tally_dcu(const char *path, const char *value)
{
    return serialport_tally_dcu(Main, path, value);
}
int ddrvtr_timeline_serialport_tally_panel(const char *path, const char *value)
{
    return serialport_tally_panel(Main, path, value);
}
int ddrvtr_timeline_rwact_serialport_tally_dcu(const char *path, const char *value)
{
    return serialport_tally_dcu(Rwact, path, value);
}
int ddrvtr_timeline_rwact_serialport_tally_panel(const char *path, const char *value)
{
    return serialport_tally_panel(Rwact, path, value);
}

// The page table calls plain functions, so each page has its own pair that hands the matching
// record to the shared steps.
int pc_device_ddrvtr_timeline_create(int flag) { return tl_create(Main, flag); }
int pc_device_ddrvtr_timeline_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return tl_proc(Main, msg, ax, bx);
}
int pc_device_ddrvtr_timeline_rwact_create(int flag) { return tl_create(Rwact, flag); }
int pc_device_ddrvtr_timeline_rwact_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return tl_proc(Rwact, msg, ax, bx);
}
