// The GPI Output page (7325.3): the eight output ports, the action list of
// the chosen source and trigger, the pulse width and timing of the edge
// triggers, Action Set and Test Fire.
#include "qx2/pages/engsetup/devif/gpi_output.h"

#include "qx2/draw/window.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#define GO "Engineering Setup@Panel@Device Interface@GPI Output"

#define OUT_ROW(kind, name, target, numkind) {kind, name, target, numkind, 1}
#define OUT_END {-1, "", 0, 0, 0}
#define OUT_NOACT OUT_ROW(0x00, "No Action", 0, 0)
#define OUT_SS(key, base)                                                                                          \
    OUT_ROW(0x11, key "1 SS ? Rcl", base + 1, 2), OUT_ROW(0x11, key "2 SS ? Rcl", base + 2, 2),                    \
        OUT_ROW(0x11, key "3 SS ? Rcl", base + 3, 2), OUT_ROW(0x11, key "4 SS ? Rcl", base + 4, 2)
#define OUT_ON(key, base)                                                                                          \
    OUT_ROW(0x02, key "1 On", base + 1, 0), OUT_ROW(0x02, key "2 On", base + 2, 0),                                \
        OUT_ROW(0x02, key "3 On", base + 3, 0), OUT_ROW(0x02, key "4 On", base + 4, 0)
#define OUT_PREFS(n) OUT_ROW(0x1F, "PREFS " #n, 0, 9)

const GpiOutputActionRow OUT_SCU_NoAct[] = {OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME1_notStatus[] = {OUT_SS("K", 0x210), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME1_Status[] = {OUT_SS("K", 0x210), OUT_ON("K", 0x210), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME2_notStatus[] = {OUT_SS("K", 0x310), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME2_Status[] = {OUT_SS("K", 0x310), OUT_ON("K", 0x310), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME3_notStatus[] = {OUT_SS("K", 0x410), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_ME3_Status[] = {OUT_SS("K", 0x410), OUT_ON("K", 0x410), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_PP_notStatus[] = {OUT_SS("DSK", 0x110), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_PP_Status[] = {OUT_SS("DSK", 0x110), OUT_ON("DSK", 0x110), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_CMN_notStatus[] = {OUT_ROW(0x09, "KF Run", 0, 0), OUT_NOACT, OUT_END};
const GpiOutputActionRow OUT_SCU_CMN_Status[] = {
    OUT_ROW(0x18, "Error Make", 0, 0),
    OUT_ROW(0x418, "Error Break", 0, 0),
    OUT_ROW(0x19, "Keep Make", 0, 0),
    OUT_ROW(0x419, "Keep Break", 0, 0),
    OUT_PREFS(1), OUT_PREFS(2), OUT_PREFS(3), OUT_PREFS(4), OUT_PREFS(5), OUT_PREFS(6), OUT_PREFS(7), OUT_PREFS(8),
    OUT_PREFS(9), OUT_PREFS(10), OUT_PREFS(11), OUT_PREFS(12), OUT_PREFS(13), OUT_PREFS(14), OUT_PREFS(15),
    OUT_PREFS(16),
    OUT_ROW(0x28, "Device Recording", 0, 0),
    OUT_NOACT,
    OUT_END,
};
static_assert(sizeof OUT_SCU_CMN_Status / sizeof OUT_SCU_CMN_Status[0] == 23);

#undef OUT_PREFS
#undef OUT_ON
#undef OUT_SS
#undef OUT_NOACT
#undef OUT_END
#undef OUT_ROW

GpiOutputPort PnlGpiOut[8], TmpPnlGpiOut;
GpiOutActionEntry PnlGpiOutAct[22];
const KnobDef *PnlGpiOutNowKnob = nullptr;
const char *const PnlGpiOutTrigStr[5] = {"NOP", "Status", "_RISING", "_FALLING", "_ANY"};
const char *const PnlGpiOutTimingStr[3] = {"F1", "F2", "-"};

namespace {

constexpr const char *kSourceTally = "LOCAL@" GO "@Source";
constexpr const char *kTriggerTally = "LOCAL@" GO "@Trigger Type";
constexpr int kPrefsRow = 4; // "PREFS 1" in the Common Status list

// The pairs of the Source buttons: the table of every trigger but Status,
// the table of Status.
const GpiOutputActionRow *const Pairs[5][2] = {
    {OUT_SCU_ME1_notStatus, OUT_SCU_ME1_Status}, {OUT_SCU_ME2_notStatus, OUT_SCU_ME2_Status},
    {OUT_SCU_ME3_notStatus, OUT_SCU_ME3_Status}, {OUT_SCU_PP_notStatus, OUT_SCU_PP_Status},
    {OUT_SCU_CMN_notStatus, OUT_SCU_CMN_Status},
};

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool locked() { return SwrSetup_IsLocked() != 0; }

void inject(const char *path, const char *value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s#%s", path, value);
    SendDummyTally(line);
}

const GpiOutputActionRow *entry_row(int r) { return in(r, 0, 21) ? PnlGpiOutAct[r].row : nullptr; }
int shown_rows()
{
    int n = 0;
    while (n < 22 && PnlGpiOutAct[n].row)
        n++;
    return n;
}
int pulse_of(const GpiOutputPort &p) { return std::atoi(p.pulse); }

// The bank table of a key or DSK target for Status (1) or not (0).
const GpiOutputActionRow *bank_table(int32_t target, int status)
{
    if (in(target, 0x111, 0x114))
        return Pairs[3][status];
    if (in(target, 0x211, 0x214))
        return Pairs[0][status];
    if (in(target, 0x311, 0x314))
        return Pairs[1][status];
    if (in(target, 0x411, 0x414))
        return Pairs[2][status];
    return nullptr;
}

void show_port(int p)
{
    const GpiOutputPort &r = PnlGpiOut[p];
    LS_SetData(1, 0, p, r.number);
    LS_SetData(1, 1, p, r.name);
    LS_SetStatus(1, 1, p, r.trigger == 0 ? 1 : 0);
    LS_SetData(1, 2, p, r.trigger <= 4 ? PnlGpiOutTrigStr[r.trigger] : "");
    const bool edge = r.trigger == 2 || r.trigger == 3;
    const char *timing = "";
    if (r.trigger <= 1)
        timing = " ";
    else if (r.trigger <= 4 && r.timing <= 2)
        timing = PnlGpiOutTimingStr[r.timing];
    LS_SetData(1, 3, p, timing);
    LS_SetData(1, 4, p, edge && in(pulse_of(r), 1, 60) ? r.pulse : " ");
}

void build_actlist(const GpiOutputActionRow *table)
{
    LS_ClearData(2);
    for (int i = 0; i < 22; i++) {
        ktr_strncpy(PnlGpiOutAct[i].number, NumStr(static_cast<unsigned>(i + 1)), sizeof PnlGpiOutAct[i].number);
        PnlGpiOutAct[i].row = nullptr;
    }
    int n = 0;
    for (const GpiOutputActionRow *r = table; r && r->kind != -1 && n < 22; r++) {
        if (!r->shown)
            continue;
        PnlGpiOutAct[n].row = r;
        LS_SetData(2, 0, n, PnlGpiOutAct[n].number);
        LS_SetData(2, 1, n, r->name);
        n++;
    }
}

// The list-2 row of a stored action; preferences by their number.
int panel_devinterface_gpioutput_list2_getline(int32_t kind, int32_t target, int32_t number)
{
    for (int i = 0; i < 22 && PnlGpiOutAct[i].row; i++) {
        const GpiOutputActionRow *r = PnlGpiOutAct[i].row;
        if (r->kind != kind || r->target != target)
            continue;
        if (kind != 0x1F)
            return i;
        const std::string want = "PREFS " + std::to_string(number);
        for (int j = i; j < i + 16 && j < 22 && PnlGpiOutAct[j].row; j++)
            if (want == PnlGpiOutAct[j].row->name)
                return j;
        return -1;
    }
    return -1;
}

void inject_tallies()
{
    const int s = panel_devinterface_gpioutput_source_of(TmpPnlGpiOut.table);
    inject(kSourceTally, s < 0 ? "false" : kGpiOutSourceNames[s]);
    inject(kTriggerTally, TmpPnlGpiOut.trigger <= 4 ? PnlGpiOutTrigStr[TmpPnlGpiOut.trigger] : "false");
}

void knob_blank_or(int id, int v, int lo, int hi)
{
    if (in(v, lo, hi))
        NB_SetVar(id, v);
    else
        NB_InvalidVar(id);
}

void panel_devinterface_gpioutput_knob_assign(uint32_t trigger, const GpiOutputActionRow *row)
{
    if (!row)
        return;
    if (!locked()) {
        const bool number = row->numkind != 0;
        const KnobDef *t = nullptr;
        if (trigger == 2 || trigger == 3)
            t = number ? nb_engsetup_panel_devinterface_gpioutput_reg : nb_engsetup_panel_devinterface_gpioutput_noreg;
        else if (trigger == 4)
            t = number ? nb_engsetup_panel_devinterface_gpioutput_reg_any
                       : nb_engsetup_panel_devinterface_gpioutput_noreg_any;
        else
            t = number && row->numkind != 9 ? nb_engsetup_panel_devinterface_gpioutput_reg_st
                                            : nb_engsetup_panel_devinterface_gpioutput_noreg_st;
        if (t != PnlGpiOutNowKnob) {
            NB_Create(t, 0);
            PnlGpiOutNowKnob = t;
        }
    }
    NB_SetMinMax(2, 1, shown_rows() < 1 ? 1 : shown_rows());
    if (!locked()) {
        switch (row->numkind) {
        case 1: NB_SetMinMax(5, 1, 99); break;
        case 2: NB_SetMinMax(5, 1, 4); break;
        case 5: NB_SetMinMax(5, 1, 399); break;
        case 10: NB_SetMinMax(5, 1, 250); break;
        default: break;
        }
    }
}

void panel_devinterface_gpioutput_knob_set(int port, int action, int pulse, uint32_t timing, int number)
{
    knob_blank_or(1, port, 1, 8);
    knob_blank_or(2, action, 1, 22);
    if (locked())
        return;
    knob_blank_or(3, pulse, 1, 60);
    knob_blank_or(4, timing <= 2 ? static_cast<int>(timing) + 1 : 0, 1, 3);
    knob_blank_or(5, number, 1, 399);
}

void knobs()
{
    const int c = LS_GetNowLine(2);
    panel_devinterface_gpioutput_knob_assign(TmpPnlGpiOut.trigger, TmpPnlGpiOut.row);
    panel_devinterface_gpioutput_knob_set(LS_GetNowLine(1) + 1, entry_row(c) ? c + 1 : 0, pulse_of(TmpPnlGpiOut),
                                          TmpPnlGpiOut.timing, TmpPnlGpiOut.value);
}

void reload(int p)
{
    if (!in(p, 0, 7))
        return;
    TmpPnlGpiOut = PnlGpiOut[p];
    build_actlist(TmpPnlGpiOut.table);
    int r = -1;
    if (TmpPnlGpiOut.row)
        r = panel_devinterface_gpioutput_list2_getline(TmpPnlGpiOut.row->kind, TmpPnlGpiOut.row->target,
                                                       TmpPnlGpiOut.value);
    LS_SetNowLine(2, r < 0 ? 0 : r);
    inject_tallies();
    knobs();
}

void choose_action(int r)
{
    TmpPnlGpiOut.value = 0;
    if (entry_row(r))
        TmpPnlGpiOut.row = entry_row(r);
    knobs();
}

// After a Source or Trigger Type button: the table it chose.
void take_table(const GpiOutputActionRow *table)
{
    if (table != TmpPnlGpiOut.table) {
        TmpPnlGpiOut.table = table;
        TmpPnlGpiOut.value = 0;
        build_actlist(table);
        LS_SetNowLine(2, 0);
        if (entry_row(0))
            TmpPnlGpiOut.row = entry_row(0);
    }
    knobs();
}

void panel_devinterface_gpioutput_srcbtn_sel(const char *value)
{
    if (TmpPnlGpiOut.trigger > 4)
        return;
    for (int s = 0; s < 5; s++)
        if (!std::strcmp(value, kGpiOutSourceNames[s])) {
            inject(kSourceTally, kGpiOutSourceNames[s]);
            take_table(panel_devinterface_gpioutput_table_of(s, TmpPnlGpiOut.trigger));
        }
}

void panel_devinterface_gpioutput_trigbtn_sel(const char *value)
{
    for (int t = 0; t < 5; t++)
        if (!std::strcmp(value, PnlGpiOutTrigStr[t])) {
            TmpPnlGpiOut.trigger = static_cast<uint32_t>(t);
            inject(kTriggerTally, PnlGpiOutTrigStr[t]);
            const int s = panel_devinterface_gpioutput_source_of(TmpPnlGpiOut.table);
            take_table(s < 0 ? nullptr : panel_devinterface_gpioutput_table_of(s, TmpPnlGpiOut.trigger));
        }
}

void panel_devinterface_gpioutput_actbtn_sel()
{
    char line[200];
    if (panel_devinterface_gpioutput_putline(TmpPnlGpiOut, LS_GetNowLine(2), line, sizeof line) != 0) {
        static char text[256];
        std::snprintf(text, sizeof text, "Please Set %s.", line);
        CreateWindow(4, "GPI Output", 1, text, nullptr, 0);
        return;
    }
    Net_SendCommand(line);
}

void port_sel(int p)
{
    if (!in(p, 0, 7))
        return;
    LS_SetNowLine(1, p);
    reload(p);
}

void subscriptions(const char *verb)
{
    for (int n = 1; n <= 8; n++)
        Net_SendCommandFormat("%s %s@%d", verb, GO, n);
}

void notification(const char *path, const char *value)
{
    if (!std::strstr(path, GO) || std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
        return;
    const int p = panel_devinterface_gpioutput_tlyset(path, value, PnlGpiOut);
    if (p < 0)
        return;
    show_port(p);
    if (p == LS_GetNowLine(1))
        reload(p);
}

void button(const char *path, const char *value)
{
    if (!std::strstr(path, GO))
        return;
    if (!std::strcmp(path, kSourceTally))
        panel_devinterface_gpioutput_srcbtn_sel(value);
    else if (!std::strcmp(path, kTriggerTally))
        panel_devinterface_gpioutput_trigbtn_sel(value);
    else if (!std::strcmp(path, "LOCAL@" GO "@Action Set"))
        panel_devinterface_gpioutput_actbtn_sel();
    else if (!std::strcmp(path, "LOCAL@" GO "@Test Fire"))
        Net_SendCommandFormat("put " GO "@Test Fire#%d", LS_GetNowLine(1) + 1);
}

} // namespace

const GpiOutputActionRow *panel_devinterface_gpioutput_get_actlist(uint32_t trigger, int32_t kind, int32_t target)
{
    if (trigger > 4)
        return nullptr;
    const int status = trigger == 1 ? 1 : 0;
    if (target == 0) {
        if (kind == 0)
            return OUT_SCU_NoAct;
        if (!status)
            return kind == 9 ? OUT_SCU_CMN_notStatus : nullptr;
        for (int32_t k : {0x18, 0x19, 0x1F, 0x28, 0x418, 0x419})
            if (kind == k)
                return OUT_SCU_CMN_Status;
        return nullptr;
    }
    return bank_table(target, status);
}

const GpiOutputActionRow *panel_devinterface_gpioutput_table_of(int s, uint32_t trigger)
{
    if (!in(s, 0, 4) || trigger > 4)
        return nullptr;
    return Pairs[s][trigger == 1 ? 1 : 0];
}

int panel_devinterface_gpioutput_source_of(const GpiOutputActionRow *table)
{
    for (int s = 0; table && s < 5; s++)
        if (Pairs[s][0] == table || Pairs[s][1] == table)
            return s;
    return -1;
}

void panel_devinterface_gpioutput_set_actname(GpiOutputPort &port)
{
    ktr_strncpy(port.name, " ", sizeof port.name);
    const GpiOutputActionRow *row = port.row;
    if (!row)
        return;
    static constexpr const char *kPrefix[5] = {"M/E-1 ", "M/E-2 ", "M/E-3 ", "P/P ", ""};
    const int s = panel_devinterface_gpioutput_source_of(port.table);
    std::string out = s < 0 ? "" : kPrefix[s];
    const std::string name = row->numkind == 9 ? "PREFS ?" : row->name;
    const size_t q = name.find('?');
    if (row->numkind != 0 && q != std::string::npos)
        out += name.substr(0, q) + std::to_string(port.value) + name.substr(q + 1);
    else
        out += name;
    ktr_strncpy(port.name, out.c_str(), sizeof port.name);
}

int panel_devinterface_gpioutput_tlyset(const char *path, const char *value, GpiOutputPort *ports)
{
    if (!path || !value || !std::strstr(path, GO))
        return -1;
    char pbuf[256], vbuf[128];
    if (std::strlen(path) >= sizeof pbuf || std::strlen(value) >= sizeof vbuf) {
        Log_Output(3, LOGMOD_PAGES, "GPI Output: notification too long");
        return -1;
    }
    ktr_strncpy(pbuf, path, sizeof pbuf);
    ktr_strncpy(vbuf, value, sizeof vbuf);
    char *parts[6];
    if (SplitCmds(pbuf, parts, 6) != 5) {
        Log_Output(3, LOGMOD_PAGES, "GPI Output: path %s is no port path", path);
        return -1;
    }
    const char *num = parts[4];
    if (!(num[0] >= '1' && num[0] <= '8' && num[1] == '\0')) {
        Log_Output(3, LOGMOD_PAGES, "GPI Output: port %.16s outside 1-8", num);
        return -1;
    }
    const int port = num[0] - '1';
    char *f[7];
    uint32_t v[6];
    bool ok = SplitVars(vbuf, f, 7) == 6;
    for (int i = 0; ok && i < 6; i++)
        ok = gpi_hex_field(f[i], &v[i]);
    if (!ok) {
        Log_Output(3, LOGMOD_PAGES, "GPI Output: port %d value %.64s is not six hexadecimal fields", port + 1, value);
        return -1;
    }
    if (v[3] > 999) {
        Log_Output(3, LOGMOD_PAGES, "GPI Output: port %d pulse width %u out of range", port + 1, v[3]);
        return -1;
    }
    GpiOutputPort &r = ports[port];
    if (!std::strcmp(f[0], "0x00") || in(v[0], 1, 4))
        r.trigger = v[0];
    const int32_t kind = static_cast<int32_t>(v[1]), target = static_cast<int32_t>(v[5]);
    r.table = panel_devinterface_gpioutput_get_actlist(r.trigger, kind, target);
    r.row = nullptr;
    for (const GpiOutputActionRow *a = r.table; a && a->kind != -1; a++)
        if (a->shown && a->kind == kind && a->target == target) {
            r.row = a;
            break;
        }
    r.value = static_cast<int32_t>(v[2]);
    panel_devinterface_gpioutput_set_actname(r);
    ktr_strncpy(r.pulse, NumStr(v[3]), sizeof r.pulse);
    r.timing = v[4];
    return port;
}

int panel_devinterface_gpioutput_putline(GpiOutputPort &tmp, int cursor, char *out, size_t size)
{
    std::string missing;
    const auto miss = [&missing](const char *item) {
        if (!missing.empty())
            missing += ", ";
        missing += item;
    };
    const GpiOutputActionRow *row = tmp.row;
    const uint32_t trig = tmp.trigger;
    const bool edge = trig == 2 || trig == 3, timed = edge || trig == 4;
    if (!row)
        miss("Target");
    if (trig > 4)
        miss("Trigger Type");
    if (edge && pulse_of(tmp) == 0)
        miss("Pulse Width");
    if (timed && tmp.timing > 2)
        miss("Pulse Timing");
    if (row && row->numkind == 9)
        tmp.value = cursor - (kPrefsRow - 1);
    else if (row && row->numkind != 0 && tmp.value == 0)
        miss("Reg No");
    if (!missing.empty()) {
        ktr_strncpy(out, missing.c_str(), static_cast<unsigned>(size));
        return -1;
    }
    std::snprintf(out, size, "put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X,0x%04X,0x%04X", GO, tmp.number, trig & 0xFF,
                  static_cast<unsigned>(row->kind) & 0xFFFF, static_cast<unsigned>(tmp.value) & 0xFFFF,
                  edge ? static_cast<unsigned>(pulse_of(tmp)) & 0xFFFF : 0u, timed ? tmp.timing & 0xFFFF : 0u,
                  static_cast<unsigned>(row->target) & 0xFFFF);
    return 0;
}

int pc_engsetup_panel_devinterface_gpioutput_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            notification(MsgText(ax), MsgText(bx));
        break;
    case LMSG_LISTSEL:
        if (ax == 1)
            port_sel(static_cast<int>(bx));
        else if (ax == 2)
            choose_action(static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (ax)
            button(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_KNOBVAR: {
        const int v = static_cast<int>(bx);
        if (ax == 1) {
            if (v - 1 != LS_GetNowLine(1))
                port_sel(v - 1);
        } else if (ax == 2) {
            if (in(v, 1, shown_rows()) && LS_GetNowLine(2) != v - 1) {
                LS_SetNowLine(2, v - 1);
                choose_action(v - 1);
            }
        } else if (ax == 3) {
            if (in(v, 1, 60))
                ktr_strncpy(TmpPnlGpiOut.pulse, NumStr(static_cast<unsigned>(v)), sizeof TmpPnlGpiOut.pulse);
        } else if (ax == 4) {
            if (in(v, 1, 3))
                TmpPnlGpiOut.timing = static_cast<uint32_t>(v - 1);
        } else if (ax == 5) {
            if (in(v, 1, 399))
                TmpPnlGpiOut.value = v;
        }
        break;
    }
    default: break;
    }
    return 0;
}

int pc_engsetup_panel_devinterface_gpioutput_create(int on)
{
    if (!on) {
        subscriptions("remove");
        return 0;
    }
    for (int p = 0; p < 8; p++) {
        GpiOutputPort &r = PnlGpiOut[p];
        r = {};
        ktr_strncpy(r.number, NumStr(static_cast<unsigned>(p + 1)), sizeof r.number);
        r.trigger = 255;
        r.timing = 255;
        ktr_strncpy(r.pulse, "0", sizeof r.pulse);
        ktr_strncpy(r.name, " ", sizeof r.name);
        LS_SetData(1, 0, p, r.number);
    }
    build_actlist(nullptr);
    TmpPnlGpiOut = PnlGpiOut[0];
    const KnobDef *t = nb_engsetup_panel_devinterface_gpioutput_noreg;
    if (locked()) {
        for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
        t = nb_engsetup_panel_devinterface_gpioutput_noreg_st;
    }
    NB_Create(t, 0);
    PnlGpiOutNowKnob = t;
    LS_SetNowLine(1, 0);
    subscriptions("add");
    return 0;
}

void GpiOutput_Reset()
{
    for (GpiOutputPort &p : PnlGpiOut)
        p = {};
    TmpPnlGpiOut = {};
    for (GpiOutActionEntry &e : PnlGpiOutAct)
        e = {};
    PnlGpiOutNowKnob = nullptr;
}

const PageProcDef pc_engsetup_panel_devinterface_gpioutput = {pc_engsetup_panel_devinterface_gpioutput_proc,
                                                              pc_engsetup_panel_devinterface_gpioutput_create};

const ButtonDef bt_engsetup_panel_devinterface_gpioutput[] = {
    swrgrid::grid(33, "M/E-1", "Source", BT_SELECTOR, "LOCAL@" GO "@Source#M/E-1"),
    swrgrid::grid(34, "M/E-2", "Source", BT_SELECTOR, "LOCAL@" GO "@Source#M/E-2"),
    swrgrid::grid(35, "M/E-3", "Source", BT_SELECTOR, "LOCAL@" GO "@Source#M/E-3"),
    swrgrid::grid(36, "P/P", "Source", BT_SELECTOR, "LOCAL@" GO "@Source#P/P"),
    swrgrid::grid(37, "Common", "Source", BT_SELECTOR, "LOCAL@" GO "@Source#Common"),
    swrgrid::grid(38, "Action Set", nullptr, BT_EXECUTE, "LOCAL@" GO "@Action Set#*"),
    swrgrid::grid(49, "_RISING", "Trigger Type", BT_SELECTOR, "LOCAL@" GO "@Trigger Type#_RISING"),
    swrgrid::grid(50, "_FALLING", "Trigger Type", BT_SELECTOR, "LOCAL@" GO "@Trigger Type#_FALLING"),
    swrgrid::grid(51, "_ANY", "Trigger Type", BT_SELECTOR, "LOCAL@" GO "@Trigger Type#_ANY"),
    swrgrid::grid(52, "Status", "Trigger Type", BT_SELECTOR, "LOCAL@" GO "@Trigger Type#Status"),
    swrgrid::grid(53, "No\nOperation", "Trigger Type", BT_SELECTOR, "LOCAL@" GO "@Trigger Type#NOP"),
    swrgrid::grid(54, "Test\nFire", nullptr, BT_EXECUTE, "LOCAL@" GO "@Test Fire#*"),
    swrgrid::kButtonEnd,
};

// The port list left with the timing and pulse width of each port, the
// action list right.
const ListDef ls_engsetup_panel_devinterface_gpioutput[] = {
    {.id = 1, .columns = 5, .rows = 8, .x = 100, .y = 76, .caption = {"Port", "Action", "Trigger", "", ""},
     .width = {36, 128, 70, 28, 30}, .single = 1, .scroll_top = 76, .scroll_bottom = 273},
    {.id = 2, .columns = 2, .rows = 11, .x = 446, .y = 76, .caption = {"No", "Action"}, .width = {36, 170},
     .single = 1, .scroll_top = 76, .scroll_bottom = 339},
    swrgrid::kListEnd,
};

#define OUT_KNOB_PORT {1, "Port", 16, 1, 8, "Panel@Common@Knob0", 0}, {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 0}
#define OUT_KNOB_PULSE {3, "Pulse Width", 16, 1, 60, "Panel@Common@Knob2", 0}
#define OUT_KNOB_TIMING {4, "Timing", 16, 1, 3, "Panel@Common@Knob3", 0}
#define OUT_KNOB_REG {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 0}
const KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg[] = {OUT_KNOB_PORT, OUT_KNOB_PULSE, OUT_KNOB_TIMING,
                                                                  swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_devinterface_gpioutput_reg[] = {OUT_KNOB_PORT, OUT_KNOB_PULSE, OUT_KNOB_TIMING,
                                                                OUT_KNOB_REG, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_st[] = {OUT_KNOB_PORT, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_st[] = {OUT_KNOB_PORT, OUT_KNOB_REG, swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_devinterface_gpioutput_noreg_any[] = {OUT_KNOB_PORT, OUT_KNOB_TIMING,
                                                                      swrgrid::kKnobEnd};
const KnobDef nb_engsetup_panel_devinterface_gpioutput_reg_any[] = {OUT_KNOB_PORT, OUT_KNOB_TIMING, OUT_KNOB_REG,
                                                                    swrgrid::kKnobEnd};
#undef OUT_KNOB_REG
#undef OUT_KNOB_TIMING
#undef OUT_KNOB_PULSE
#undef OUT_KNOB_PORT
