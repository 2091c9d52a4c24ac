// The DDR/VTR cue-up and play page and what the DDR/VTR pages share: the
// Device menu's tab bars, the device row carried between the pages and the
// timecode and speed words of the device notifications.
#include "qx2/pages/operation/pc_device_vtr_cueup.h"

#include "qx2/draw/window.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cstdio>
#include <cstring>

// Lists the DDR/VTR devices with status, register, times and mode, and lets the operator edit the
// selected one. Notifications reach the page procedure, which takes the device number off the path
// and passes the value to a handler that fills that device's row in Vtr and redraws the list. List
// and knob both move VtrSelect, which the buttons and entry windows read to address their put
// commands. Creating the page subscribes, clears the rows and binds them to the list; leaving it
// unsubscribes and keeps the selection in SelectDevNo. The helpers translate hexadecimal
// notification words to and from timecode and speed text.
TabDef hf_device_vtr[] = {
    {1, "Cueup&Play", 0x53310000, {}},
    {2, "Timeline", 0x53320000, {}},
    {3, "File List", 0x53330000, {}},
    {0, nullptr, 0, {}},
};

// Device row counted from 0, written when the page is left and read by vtr_start_device.
int SelectDevNo = 0;

VtrRow Vtr[VTR_DEVICES];
// Each device's mode in full, including "Normal", which Vtr shows as blank; vtr_mode compares a
// press with it.
char CmdMode[VTR_DEVICES][16];
const char ModeStr[3][16] = {"Normal", "Recue", "Loop"};
int VtrSelect = 0;

// The column order is fixed by the fields array in pc_device_vtr_vtr_create and by the
// LS_SetStatus calls, which address Status as column 2.
const ListDef ls_device_vtr_vtr[] = {
    {.id = 1, .columns = 8, .rows = 11, .x = 100, .y = 76,
     .caption = {"DEV", "Reg", "Status", "Current", "Start TC", "Stop TC", "Delay", "Mode"},
     .width = {35, 35, 85, 80, 80, 80, 80, 70}, .single = 1, .scroll_top = 76, .scroll_bottom = 342},
    {},
};

#define VTR_BT(bid, cap, grp, kind, bx1, by1, bx2, by2, cmd)                                                        \
    {.id = bid, .caption = cap, .group = grp, .type = kind, .x1 = bx1, .y1 = by1, .x2 = bx2, .y2 = by2,            \
     .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal, .command = {cmd}}
// The command up to '#' must equal the path tested in pc_device_vtr_vtr_proc. Ids 49 and 50 are
// also used by vtr_mode_tly to disable the mode buttons.
const ButtonDef bt_device_vtr_vtr[] = {
    VTR_BT(33, "Set", "@Start TC", BT_JMP_10, 112, 360, 196, 425, "LOCAL@Device@VTR@VTR@Timecode Set@Start TC#*"),
    VTR_BT(34, "Clear", "@Start TC", BT_EXECUTE, 210, 360, 294, 425, "LOCAL@Device@VTR@VTR@Timecode Clear@Start TC#*"),
    VTR_BT(35, "Set", "@Stop TC", BT_JMP_10, 308, 360, 392, 425, "LOCAL@Device@VTR@VTR@Timecode Set@Stop TC#*"),
    VTR_BT(36, "Clear", "@Stop TC", BT_EXECUTE, 406, 360, 490, 425, "LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC#*"),
    VTR_BT(37, "Set", "@Delay", BT_JMP_10, 504, 360, 588, 425, "LOCAL@Device@VTR@VTR@Timecode Set@Delay#*"),
    VTR_BT(38, "Clear", "@Delay", BT_EXECUTE, 602, 360, 686, 425, "LOCAL@Device@VTR@VTR@Timecode Clear@Delay#*"),
    VTR_BT(49, "Loop", "@Mode", BT_SELECTOR, 112, 448, 196, 513, "LOCAL@Device@VTR@VTR@Mode#Loop"),
    VTR_BT(50, "Recue", "@Mode", BT_SELECTOR, 210, 448, 294, 513, "LOCAL@Device@VTR@VTR@Mode#Recue"),
    {},
};
#undef VTR_BT

const KnobDef nb_device_vtr_vtr[] = {{1, "DEV", 16, 1, 12, "Panel@Common@Knob0", 10},
                                     {-1, nullptr, 0, 0, 0, nullptr, 0}};

const PageProcDef pc_device_vtr_vtr = {pc_device_vtr_vtr_proc, pc_device_vtr_vtr_create};

// ---- shared

int vtr_start_device()
{
    int d = SelectDevNo;
    // A device handed over in GL_DeviceNo wins over the remembered row and is used once: setting
    // it to -1 lets the next entry fall back to SelectDevNo. A row out of range becomes 0.
    if (GL_DeviceNo >= 0) {
        d = GL_DeviceNo;
        GL_DeviceNo = -1;
    }
    return d > VTR_DEVICES - 1 || d < 0 ? 0 : d;
}

// Reads one to eight hexadecimal digits with an optional 0x; "0x1F4" gives 500. Null, empty, a
// bare "0x", a ninth digit or any other character returns -1 and leaves *word untouched.
int vtr_word_parse(const char *what, const char *value, int32_t *word)
{
    const char *p = value ? value : "";
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
        p += 2;
    uint32_t w = 0;
    int digits = 0;
    for (; *p; p++, digits++) {
        int v = (*p >= '0' && *p <= '9') ? *p - '0'
                : (*p >= 'a' && *p <= 'f') ? *p - 'a' + 10
                : (*p >= 'A' && *p <= 'F') ? *p - 'A' + 10
                                           : -1;
        if (v < 0 || digits >= 8) {
            // Zero digits doubles as the refusal mark, so bad characters and overlong words end in
            // the same branch as empty input.
            digits = 0;
            break;
        }
        w = w << 4 | static_cast<uint32_t>(v);
    }
    if (digits == 0) {
        char shown[40];
        ktr_strncpy(shown, value ? value : "", sizeof shown);
        Log_Output(3, LOGMOD_PAGES, "%s: \"%s\" is no hexadecimal word, refused", what, shown);
        return -1;
    }
    *word = static_cast<int32_t>(w);
    return 0;
}

namespace {

// Checks a two-digit BCD byte: with limit 60, 0x59 passes as 59, while 0x5A fails on its low digit
// and 0x60 on the limit.
bool bcd_below(unsigned v, unsigned limit) { return (v >> 4) <= 9 && (v & 0xF) <= 9 && (v >> 4) * 10 + (v & 0xF) < limit; }

} // namespace

// Accepts hours, minutes, seconds and frames as BCD bytes from the top down, so 0x01020304 is 1 h
// 2 min 3 s 4 frames. The word -1, which the clear buttons send for Start TC and Stop TC, counts
// as valid.
bool vtr_tc_word_valid(int32_t word)
{
    if (word == -1)
        return true;
    uint32_t w = static_cast<uint32_t>(word);
    // Without a positive system frame rate, frames are checked against 30.
    unsigned rate = SYS_FrameRate > 0 ? static_cast<unsigned>(SYS_FrameRate) : 30;
    if (w & 0x408080C0u) // bits outside the four fields and the sign
        return false;
    return bcd_below((w >> 24) & 0x3F, 24) && bcd_below((w >> 16) & 0x7F, 60) && bcd_below((w >> 8) & 0x7F, 60) &&
           bcd_below(w & 0x3F, rate);
}

int vtr_tc_text(const char *what, const char *value, int type, char *out, size_t size)
{
    // Emptied first, so each refusal below leaves the cell blank instead of showing the old time.
    out[0] = 0;
    int32_t w = 0;
    if (vtr_word_parse(what, value, &w) != 0)
        return -1;
    if (!vtr_tc_word_valid(w)) {
        Log_Output(3, LOGMOD_PAGES, "%s: %X is no timecode, shown blank", what, static_cast<unsigned>(w));
        return -1;
    }
    ktr_strncpy(out, BTC2TC(w, type), static_cast<unsigned>(size));
    return 0;
}

int32_t vtr_speed_word(int percent)
{
    // Speed is held in tenths of a percent with bit 23 as the sign, not in two's complement: -50
    // becomes 0x800000 | 500 = 0x8001F4.
    return percent < 0 ? static_cast<int32_t>(0x800000 | (-percent * 10)) : percent * 10;
}

int vtr_speed_text(const char *what, const char *value, char *out, size_t size)
{
    out[0] = 0;
    int32_t w = 0;
    if (vtr_word_parse(what, value, &w) != 0)
        return -1;
    // The word -1 is a blank speed and no error; it must be caught before the test of the top
    // byte, which would refuse it.
    if (w == -1)
        return 0;
    if (static_cast<uint32_t>(w) & 0xFF000000u) {
        Log_Output(3, LOGMOD_PAGES, "%s: %X is no speed, shown blank", what, static_cast<unsigned>(w));
        return -1;
    }
    int tenths = w & 0x7FFFFF;
    // The tenth is dropped, so 255 shows as " 25%". The leading space takes the place of the minus
    // sign.
    std::snprintf(out, size, "%s%d%%", (w & 0x800000) ? "-" : " ", static_cast<int>(tenths * 0.1));
    return 0;
}

void vtr_number_text(char *out, size_t size, int n)
{
    char t[16];
    std::snprintf(t, sizeof t, "%d", n);
    ktr_strncpy(out, t, static_cast<unsigned>(size));
}

// Matches the whole name, so "DEV1" does not take "DEV10"; d counts from 0 and the name from 1. A
// null region or name matches nothing.
bool vtr_region_device(const KFRegion *r, int d)
{
    char name[16];
    std::snprintf(name, sizeof name, "DEV%d", d + 1);
    return r && r->name && std::strcmp(name, r->name) == 0;
}

// Returns the device number counted from 1, or -1. After the prefix only one or two digits without
// a leading zero may follow: "12" gives 12, while "0", "012" and "123" are refused.
int vtr_path_device(const char *path, const char *prefix)
{
    size_t n = std::strlen(prefix);
    if (!path || std::strncmp(path, prefix, n) != 0)
        return -1;
    const char *p = path + n;
    if (p[0] < '1' || p[0] > '9')
        return -1;
    int d = p[0] - '0';
    if (p[1]) {
        if (p[1] < '0' || p[1] > '9' || p[2])
            return -1;
        d = d * 10 + p[1] - '0';
    }
    return d <= VTR_DEVICES ? d : -1;
}

// Turns typed text into a timecode word. Text starting with 'T' is an offset added to the current
// time: 60 frames on a current 300 give 360. The result must lie from 0 to upper; otherwise *word
// stays untouched.
int vtr_entered_word(const char *what, const char *text, const char *current, int upper, int32_t *word)
{
    if (!text || !text[0])
        return -1;
    char tc[32];
    int frames = 0;
    if (text[0] == 'T') {
        int offset = TC2Frame(text + 1), base = TC2Frame(current);
        frames = (offset == TC_INVALID || base == TC_INVALID) ? TC_INVALID : offset + base;
        if (frames != TC_INVALID)
            ktr_strncpy(tc, Frame2TC(frames, 4), sizeof tc);
    } else {
        ktr_strncpy(tc, text, sizeof tc);
        frames = TC2Frame(tc);
    }
    // The word must hold the same time: a field with a letter in it reads
    // as another number in hexadecimal.
    int32_t w = frames == TC_INVALID ? -1 : TC2BTC(tc);
    // The test for -1 stands apart because vtr_tc_word_valid accepts that word, and an entry must
    // not turn into the clear word.
    if (frames == TC_INVALID || frames < 0 || frames > upper || w == -1 || !vtr_tc_word_valid(w)) {
        char shown[40];
        ktr_strncpy(shown, text, sizeof shown);
        Log_Output(3, LOGMOD_PAGES, "%s: \"%s\" is no timecode from 0 to %d frames, refused", what, shown, upper);
        return -1;
    }
    *word = w;
    return 0;
}

// ---- Cueup&Play page

namespace {

constexpr char kPrefix[] = "Device@DDR/VTR@Cueup&Play@";
// Same order as kTallies in pc_device_vtr_vtr_proc, where one index picks both the path and its
// handler.
constexpr const char *kItems[6] = {"Current Status", "Current Time", "Start TC", "Stop TC", "Delay", "Mode"};
// Serves both ways: the path the mode buttons report when pressed and the path of the tally that
// lights them.
constexpr char kModeLamp[] = "LOCAL@Device@VTR@VTR@Mode";
// Last frame of a day at 30 frames per second, 24 * 3600 * 30 - 1, and last frame of a minute, 60
// * 30 - 1. The open_entry calls repeat both limits as text, so change them together.
constexpr int kTcUpper = 2591999, kDelayUpper = 1799;

void subscriptions(const char *verb)
{
    for (int n = 1; n <= VTR_DEVICES; n++)
        for (const char *item : kItems)
            Net_SendCommandFormat("%s %s%s@%d", verb, kPrefix, item, n);
}

void read_mode(int n) { Net_SendCommandFormat("read %sMode@%d", kPrefix, n); }

// The mode buttons show one device, so a new selection asks for its mode again. VtrSelect is set
// first because vtr_mode_tly updates the buttons only for the selected row.
void select_row(int row)
{
    VtrSelect = row;
    read_mode(row + 1);
}

void timecode_field(char *field, const char *what, const char *value)
{
    vtr_tc_text(what, value, 4, field, sizeof Vtr[0].current);
    LS_RedrawData(1);
}

// Sends the word as bare hexadecimal digits, so -1 goes out as FFFFFFFF. The target is the row
// selected at the time of the call, which for an entry window is when the entry is finished.
void put_word(const char *item, int32_t word)
{
    Net_SendCommandFormat("put %s%s@%d#%X", kPrefix, item, VtrSelect + 1, static_cast<unsigned>(word));
}

void entered(const char *item, const char *text, const char *current, int upper)
{
    int32_t w = 0;
    if (vtr_entered_word(item, text, current, upper, &w) == 0)
        put_word(item, w);
}

void open_entry(const char *title, const char *upper, WinValueFn done)
{
    RefreshScreen();
    CreateWindow(2, title, "0", upper, 1, done);
}

} // namespace

int vtr_status_tly(int n, const char *value)
{
    VtrRow &r = Vtr[n - 1];
    ktr_strncpy(r.status, value, sizeof r.status);
    // Only the exact word "Rec" gives the status cell state 2; any other status sets it back to 0.
    LS_SetStatus(1, 2, n - 1, std::strcmp(r.status, "Rec") == 0 ? 2 : 0);
    LS_RedrawData(1);
    return 0;
}

int vtr_current_tly(int n, const char *value)
{
    timecode_field(Vtr[n - 1].current, "Cueup&Play Current Time", value);
    return 0;
}

int vtr_start_tly(int n, const char *value)
{
    timecode_field(Vtr[n - 1].start, "Cueup&Play Start TC", value);
    return 0;
}

int vtr_stop_tly(int n, const char *value)
{
    timecode_field(Vtr[n - 1].stop, "Cueup&Play Stop TC", value);
    return 0;
}

int vtr_delay_tly(int n, const char *value)
{
    char *field = Vtr[n - 1].delay;
    int32_t w = 0;
    field[0] = 0;
    // A delay of zero is shown as a blank cell, which is also how a cleared delay looks, since
    // vtr_delay_clr sends 0.
    if (vtr_word_parse("Cueup&Play Delay", value, &w) == 0 && w != 0)
        vtr_tc_text("Cueup&Play Delay", value, 2, field, sizeof Vtr[0].delay);
    LS_RedrawData(1);
    return 0;
}

// Takes a plain mode or one behind "Grayout" and a separator: "Grayout_Loop" skips 8 characters
// and leaves "Loop". A bare "Grayout" leaves an empty mode.
int vtr_mode_tly(int n, const char *value)
{
    bool grayout = std::strncmp(value, "Grayout", 7) == 0;
    char mode[16];
    ktr_strncpy(mode, grayout ? (std::strlen(value) >= 8 ? value + 8 : "") : value, sizeof mode);
    char line[64];
    if (std::strcmp(mode, ModeStr[0]) != 0) {
        ktr_strncpy(Vtr[n - 1].mode, mode, sizeof Vtr[0].mode);
        std::snprintf(line, sizeof line, "%s#%s", kModeLamp, mode);
    } else {
        // Normal has no button of its own, so the cell goes blank and the lamp path gets "null",
        // which matches neither Loop nor Recue.
        Vtr[n - 1].mode[0] = 0;
        std::snprintf(line, sizeof line, "%s#null", kModeLamp);
    }
    ktr_strncpy(CmdMode[n - 1], mode, sizeof CmdMode[0]);
    LS_RedrawData(1);
    // Rows of other devices are updated above, but the two buttons follow the selected device
    // only. They stay disabled until a mode without the Grayout prefix arrives for it.
    if (n - 1 == VtrSelect) {
        SendDummyTally(line);
        BT_SetDisable(49, grayout ? 1 : 0);
        BT_SetDisable(50, grayout ? 1 : 0);
    }
    return 0;
}

int vtr_regionstatus_tly(const KFRegion *r)
{
    // Also called with whatever KF_GetRegionStatus returns, so r may be null; vtr_region_device
    // then matches no row and r->effect is not read.
    for (int d = 0; d < VTR_DEVICES; d++)
        if (vtr_region_device(r, d)) {
            vtr_number_text(Vtr[d].reg, sizeof Vtr[d].reg, r->effect);
            LS_RedrawData(1);
        }
    return 0;
}

int vtr_list_sel(int row)
{
    if (row < 0 || row >= VTR_DEVICES)
        return 0;
    // A list selection moves the knob, and vtr_knob_device moves the list line, so both controls
    // show the same device.
    NB_SetVar(1, row + 1);
    select_row(row);
    return 0;
}

int vtr_knob_device(int number)
{
    if (number < 1 || number > VTR_DEVICES)
        return 0;
    LS_SetNowLine(1, number - 1);
    select_row(number - 1);
    return 0;
}

void vtr_starttc_sel_core(const void *text)
{
    entered("Start TC", static_cast<const char *>(text), Vtr[VtrSelect].start, kTcUpper);
}
void vtr_stoptc_sel_core(const void *text)
{
    entered("Stop TC", static_cast<const char *>(text), Vtr[VtrSelect].stop, kTcUpper);
}
void vtr_delay_sel_core(const void *text)
{
    entered("Delay", static_cast<const char *>(text), Vtr[VtrSelect].delay, kDelayUpper);
}

int vtr_starttc_sel()
{
    open_entry("Start TC", "2591999", vtr_starttc_sel_core);
    return 0;
}
int vtr_stoptc_sel()
{
    open_entry("Stop TC", "2591999", vtr_stoptc_sel_core);
    return 0;
}
int vtr_delay_sel()
{
    open_entry("Delay", "1799", vtr_delay_sel_core);
    return 0;
}

int vtr_starttc_clr()
{
    put_word("Start TC", -1);
    return 0;
}
int vtr_stoptc_clr()
{
    put_word("Stop TC", -1);
    return 0;
}
int vtr_delay_clr()
{
    put_word("Delay", 0);
    return 0;
}

int vtr_mode(const char *value)
{
    if (std::strcmp(value, "Loop") != 0 && std::strcmp(value, "Recue") != 0)
        return 0;
    // Pressing the mode already set returns the device to Normal: with "Loop" stored, Loop sends
    // Grayout_Normal and Recue sends Grayout_Recue.
    const char *mode = std::strcmp(value, CmdMode[VtrSelect]) == 0 ? ModeStr[0] : value;
    // Stored without waiting for the notification, so a second quick press toggles against the
    // mode just requested.
    ktr_strncpy(CmdMode[VtrSelect], mode, sizeof CmdMode[0]);
    Net_SendCommandFormat("put %sMode@%d#Grayout_%s", kPrefix, VtrSelect + 1, mode);
    return 0;
}

int pc_device_vtr_vtr_create(int flag)
{
    if (!flag) {
        Net_SendCommandFormat("put %sTally Back#false", kPrefix);
        subscriptions("remove");
        // Kept so that the next vtr_start_device call reopens on this row.
        SelectDevNo = VtrSelect;
        return 1;
    }
    Net_SendCommandFormat("put %sTally Back#true", kPrefix);
    subscriptions("add");
    for (int n = 1; n <= VTR_DEVICES; n++)
        read_mode(n);
    // Until its mode is notified a device counts as Normal, so a first press of Loop requests
    // Loop.
    for (char *m : CmdMode)
        ktr_strncpy(m, ModeStr[0], sizeof CmdMode[0]);
    for (int d = 0; d < VTR_DEVICES; d++) {
        VtrRow &r = Vtr[d];
        std::memset(&r, 0, sizeof r);
        vtr_number_text(r.device, sizeof r.device, d + 1);
        char *fields[8] = {r.device, r.reg, r.status, r.current, r.start, r.stop, r.delay, r.mode};
        // Binds the cells to the Vtr buffers. The handlers later change only these buffers and
        // call LS_RedrawData, without setting the cell again.
        for (int c = 0; c < 8; c++)
            LS_SetData(1, c, d, fields[c]);
        LS_SetStatus(1, 2, d, 0);
    }
    // The memset above emptied the Reg column, so the present region states are run through the
    // notification handler to fill it.
    for (int i = 0; i < KF_REGION_MAX; i++)
        vtr_regionstatus_tly(KF_GetRegionStatus(i));
    VtrSelect = vtr_start_device();
    LS_SetNowLine(1, VtrSelect);
    NB_SetVar(1, VtrSelect + 1);
    return 0;
}

int pc_device_vtr_vtr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND: {
        // The handlers use the value unchecked in strcmp and strncmp, so a message lacking path or
        // value is dropped here.
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        using Tally = int (*)(int, const char *);
        static constexpr Tally kTallies[6] = {vtr_status_tly, vtr_current_tly, vtr_start_tly,
                                              vtr_stop_tly,   vtr_delay_tly,   vtr_mode_tly};
        for (int i = 0; i < 6; i++) {
            char prefix[64];
            // The closing '@' belongs to the prefix, so vtr_path_device finds the device number
            // directly behind it.
            std::snprintf(prefix, sizeof prefix, "%s%s@", kPrefix, kItems[i]);
            int n = vtr_path_device(path, prefix);
            if (n > 0)
                kTallies[i](n, value);
        }
        break;
    }
    case LMSG_REGIONSTATUS: vtr_regionstatus_tly(reinterpret_cast<const KFRegion *>(ax)); break;
    case LMSG_LISTSEL:
        if (ax == 1)
            vtr_list_sel(static_cast<int>(bx));
        break;
    case LMSG_KNOBVAR:
        if (ax == 1)
            vtr_knob_device(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // Paths are compared without the '#' part of the button commands; for the mode buttons the
        // word behind it is read from bx.
        auto is = [&](const char *p) { return std::strcmp(path, p) == 0; };
        if (is("LOCAL@Device@VTR@VTR@Timecode Set@Start TC"))
            vtr_starttc_sel();
        if (is("LOCAL@Device@VTR@VTR@Timecode Set@Stop TC"))
            vtr_stoptc_sel();
        if (is("LOCAL@Device@VTR@VTR@Timecode Set@Delay"))
            vtr_delay_sel();
        if (is("LOCAL@Device@VTR@VTR@Timecode Clear@Start TC"))
            vtr_starttc_clr();
        if (is("LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC"))
            vtr_stoptc_clr();
        if (is("LOCAL@Device@VTR@VTR@Timecode Clear@Delay"))
            vtr_delay_clr();
        if (is(kModeLamp) && bx)
            vtr_mode(MsgText(bx));
        break;
    }
    default: break;
    }
    return 0;
}
