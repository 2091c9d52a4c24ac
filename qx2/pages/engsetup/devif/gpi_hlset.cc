// The H/L Set pages of a GPI input port: the level values, the put of H
// Set and L Set for the port and for the format converters' inputs, the
// converter notification and the drawn H and L header strips.
#include "qx2/pages/engsetup/devif/gpi_hlset.h"

#include "qx2/draw/tdl.h"
#include "qx2/pages/engsetup/swr/config/swr_grid.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/log_modules.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// Edits the high and low value of one GPI input port, on a plain page and on a converter page that
// share hlset_proc. The port comes from the GPI Input cursor; its kind picks a value table, whose
// shown rows build_list4 puts into list 4. A Set button takes the row under the cursor, changes
// one side in memory and sends a put with both sides. Notifications update the port or TrgtFC and
// redraw lists 2 and 3. The shown flags must be set before list 4 is built, and list 4 before the
// knob range.
#define GI "Engineering Setup@Panel@Device Interface@GPI Input"
#define HL GI "@H/L Set"
#define FCA "Engineering Setup@Panel@Device Interface@FC Format Assign"

#define HL_ROW(code, name, shown) {code, name, shown}
#define HL_END {-1, "", 0}

// The shown flags are set when a page is created.
GpiHLFormatRow IN_SCU_HL_Format[] = {
    HL_ROW(0x1080, "480i/59.94", 0),     HL_ROW(0x1081, "576i/50", 0),       HL_ROW(0x1082, "720P/50", 0),
    HL_ROW(0x1083, "720P/59.94", 0),     HL_ROW(0x1084, "720P/60", 0),       HL_ROW(0x1085, "1035i/59.94", 0),
    HL_ROW(0x1086, "1035i/60", 0),       HL_ROW(0x1087, "1080i/50", 0),      HL_ROW(0x1088, "1080i/59.94", 0),
    HL_ROW(0x1089, "1080i/60", 0),       HL_ROW(0x108A, "1080PsF/23.976", 0), HL_ROW(0x108B, "1080PsF/24", 0),
    HL_ROW(0x108C, "1080PsF/50", 0),     HL_ROW(0x108D, "1080PsF/59.94", 0), HL_ROW(0x108E, "1080PsF/60", 0),
    HL_ROW(0x108F, "1080PsF/25", 0),     HL_ROW(0x1090, "1080PsF/29.97", 0), HL_ROW(0x1091, "1080PsF/30", 0),
    HL_ROW(0x1092, "1080P/50", 0),       HL_ROW(0x1093, "1080P/59.94", 0),   HL_ROW(0x109F, "Frame Delay", 0),
    HL_END,
};
// The put treats this table and the next as pairs, where choosing one code sends the other for the
// opposite side. A third row would need a new rule in panel_devinterface_gpiinput_hlset_putline.
GpiHLFormatRow IN_SCU_HL_Aspect[] = {HL_ROW(0x1003, "4:3", 1), HL_ROW(0x1004, "16:9", 1), HL_END};
GpiHLFormatRow IN_SCU_HL_Set[] = {HL_ROW(0x1006, "Disable", 1), HL_ROW(0x1005, "Enable", 1), HL_END};

#undef HL_END
#undef HL_ROW

// The port the pages last worked on; null when a page opens without a received port under the
// cursor.
GpiInputPort *TrgtPnlGpiIn = nullptr;
GpiHLFormatRow *PnlGpiInHLActList = nullptr;
// Maps a row of list 4 to its table row, since hidden rows make the two differ. 21 is the length
// of the format table without its end row.
GpiHLEntry PnlGpiInHLList4[21];
// Number of filled rows in list 4; 0 makes row_under_cursor return null, so the Set buttons send
// nothing.
int PnlGpiInHLActNum = 0;
// Two converters for each of eight ports, indexed through fc_of. A value of 0 is a side not set.
GpiFcHL TrgtFC[16];

namespace {

// The port kinds these pages can edit. They are compared with GpiInputPort::kind and select the
// table of values.
constexpr uint32_t kFormat = 0x10FF, kAspect = 0x100F, kLevelEnable = 0x1FFF;
// Rows of lists 2 and 3: the system row plus two converters, or one on switcher type 256. The list
// definitions below must have the same row counts.
constexpr int kRowsFc = 3, kRowsFcE = 2;

const char High[] = "H", Low[] = "L", BL[] = " ";
const char *const wk_HighLow[2] = {High, Low};
const char *const wk_listname_tbl[3] = {"System", "FC Input1-8", "FC Input9-16"};

// Header strips of the converter pages: top y, left x, right x, bottom y.
int H_L_header[2][4] = {{150, 100, 133, 237}, {250, 100, 133, 337}};
// Height of the strip's body below its 23-line head: 237 - 150 - 23 = 64. header_geometry changes
// it together with the bottoms.
int H_L_hight = 64;
// True between drawing the strips and the tick that updates them on the screen.
bool HLDraw = false;

bool in(long v, long lo, long hi) { return v >= lo && v <= hi; }
bool locked() { return SwrSetup_IsLocked() != 0; }
bool is_level_kind(int32_t k) { return k == static_cast<int32_t>(kFormat) || k == kAspect || k == kLevelEnable; }

// The converter pages' second board on the switchers that use it.
bool fc2_board()
{
    const int t = SYS_TargetSwrType;
    return isFCBoardExist(2) && (t == 64 || t == 128 || t == 512 || t == 1024);
}

// The page's port: valid while the GPI Input cursor names a received port.
GpiInputPort *port()
{
    if (!in(PnlGpiInNowLine1, 0, 7))
        return nullptr;
    GpiInputPort *p = &PnlGpiIn[PnlGpiInNowLine1];
    const char *n = p->number;
    // One digit from 1 to 8 and nothing after it. port_no and fc_of rely on this and do no check
    // of their own.
    if (!(n[0] >= '1' && n[0] <= '8' && n[1] == '\0'))
        return nullptr;
    return p;
}
int port_no(const GpiInputPort &p) { return p.number[0] - '0'; }
// Port 3 with converter 2 gives (3 - 1) * 2 + 1 = 5. fc must be 1 or 2, or the index falls on
// another port's pair or outside the array.
GpiFcHL &fc_of(const GpiInputPort &p, int fc) { return TrgtFC[(port_no(p) - 1) * 2 + (fc - 1)]; }

const char *name_or(uint32_t code, const char *none)
{
    const char *n = panel_devinterface_gpiinput_hlset_name(code);
    return n ? n : none;
}

// The shown rows of table into list 4.
void build_list4(GpiHLFormatRow *table)
{
    PnlGpiInHLActList = table;
    LS_ClearData(4);
    PnlGpiInHLActNum = 0;
    // The row pointers are cleared first, so no entry still points into the table of a former
    // kind.
    for (int i = 0; i < 21; i++) {
        ktr_strncpy(PnlGpiInHLList4[i].number, NumStr(static_cast<unsigned>(i + 1)),
                    sizeof PnlGpiInHLList4[i].number);
        PnlGpiInHLList4[i].row = nullptr;
    }
    // Hidden rows take no list row. On switcher type 512 the first two formats are hidden, so list
    // row 0 holds the third, 720P/50. The limit of 21 keeps the index inside PnlGpiInHLList4.
    for (const GpiHLFormatRow *r = table; r && r->code != -1 && PnlGpiInHLActNum < 21; r++) {
        if (!r->shown)
            continue;
        GpiHLEntry &e = PnlGpiInHLList4[PnlGpiInHLActNum];
        e.row = r;
        LS_SetData(4, 0, PnlGpiInHLActNum, e.number);
        LS_SetData(4, 1, PnlGpiInHLActNum, r->name);
        PnlGpiInHLActNum++;
    }
}

// Null when the list is empty, as the range is then 0 to -1. The button handlers give up on null.
const GpiHLFormatRow *row_under_cursor()
{
    const int r = LS_GetNowLine(4);
    return in(r, 0, PnlGpiInHLActNum - 1) ? PnlGpiInHLList4[r].row : nullptr;
}

void show_port_row(const GpiInputPort &p)
{
    LS_SetData(1, 0, 0, p.number);
    LS_SetData(1, 1, 0, p.name);
}

// One value cell pair of lists 2 and 3: red when both sides are equal.
void value_cells(int row, uint32_t high, uint32_t low, const char *none)
{
    LS_SetData(2, 1, row, name_or(high, none));
    LS_SetData(3, 1, row, name_or(low, none));
    const int st = high == low ? 2 : 0;
    LS_SetStatus(2, 1, row, st);
    LS_SetStatus(3, 1, row, st);
}

int fc_rows() { return SYS_TargetSwrType == 256 ? kRowsFcE : kRowsFc; }

// Lists 2 and 3 of the converter pages: the system row, then the
// converters of this port; a side not set shows " ----- ".
void panel_devinterface_fc_format_list23_disp(const GpiInputPort &p)
{
    // 0 stands for a side not set, while a code found in none of the tables shows as a blank.
    const auto cell = [](int list, int row, uint32_t code) {
        LS_SetData(list, 1, row, code ? name_or(code, BL) : " ----- ");
    };
    for (int r = 0; r < fc_rows(); r++) {
        // Row 0 takes the port's own pair, row 1 converter 1 and row 2 converter 2, the order of
        // wk_listname_tbl.
        const GpiFcHL v = r == 0 ? GpiFcHL{p.high, p.low} : fc_of(p, r);
        cell(2, r, v.high);
        cell(3, r, v.low);
        const int st = v.high == v.low ? 2 : 0;
        LS_SetStatus(2, 1, r, st);
        LS_SetStatus(3, 1, r, st);
    }
}

void captions_fc()
{
    for (int r = 0; r < fc_rows(); r++) {
        LS_SetData(2, 0, r, wk_listname_tbl[r]);
        LS_SetData(3, 0, r, wk_listname_tbl[r]);
    }
}

void captions_plain()
{
    LS_SetData(2, 0, 0, High);
    LS_SetData(3, 0, 0, Low);
}

// Call after build_list4, as the range comes from PnlGpiInHLActNum. An empty list keeps the range
// 1 to 1. The cursor is a row from 0 and the knob shows it from 1.
void knob_column(int cursor)
{
    NB_Create(nb_engsetup_panel_devinterface_gpiinput_hlset, 0);
    NB_SetMinMax(1, 1, PnlGpiInHLActNum < 1 ? 1 : PnlGpiInHLActNum);
    LS_SetNowLine(4, cursor);
    NB_SetVar(1, cursor + 1);
}

void buttons(int from, int to, int disable)
{
    for (int id = from; id <= to; id++)
        BT_SetDisable(id, disable);
}

// Type 256 has no buttons 53 and 54, which set the second converter.
int last_button() { return SYS_TargetSwrType == 256 ? 52 : 54; }

// Enables the converter pages' buttons and refreshes the red marks; when
// locked, disables the buttons instead.
void gpiinput_hlset_fc_option_bood_sel(const GpiInputPort &p)
{
    buttons(49, last_button(), locked() ? 1 : 0);
    panel_devinterface_fc_format_list23_disp(p);
}

// "Frame Delay" on the second converter sends the system value: only the
// converter 9-16 buttons whose side holds 1080i/50 or 1080i/59.94 stay.
void gpiinput_hlset_buttons(const GpiInputPort &p)
{
    // A locked page must keep its buttons disabled. Without the second board the Frame Delay rule
    // does not apply.
    if (locked() || !fc2_board())
        return;
    const GpiHLFormatRow *r = row_under_cursor();
    if (r && r->code == 0x109F) {
        // The system and first converter buttons go off for this value. With high 0x1087 and low
        // 0x1089, button 53 stays on and 54 goes off.
        buttons(49, 52, 1);
        BT_SetDisable(53, (p.high == 0x1087 || p.high == 0x1088) ? 0 : 1);
        BT_SetDisable(54, (p.low == 0x1087 || p.low == 0x1088) ? 0 : 1);
    } else {
        buttons(49, last_button(), 0);
    }
}

// The H and L header strips left of lists 2 and 3, drawn without update.
void draw_headers()
{
    // Order matters where the shapes meet: the fills come first, then the edge lines, then the
    // letter on top.
    for (int s = 0; s < 2; s++) {
        const int top = H_L_header[s][0], left = H_L_header[s][1], right = H_L_header[s][2],
                  bottom = H_L_header[s][3];
        TDL_FillRectS(left, top, right, top + 21, 0x003241);
        TDL_FillRectS(left, top + 23, right - 1, bottom - 1, 0x005A6E);
        TDL_LineVS(right + 1, top, 21, 0x00141E);
        TDL_LineVS(right, top + 23, H_L_hight, 0x003246);
        TDL_LineVS(right + 1, top + 23, H_L_hight, 0x328CA0);
        TDL_LineHS(left, top + 22, 35, 0x146E82);
        TDL_LineHS(left, bottom, 35, 0x00465A);
        TDL_SymbolCS(left, top + 27, right, bottom, wk_HighLow[s], 5, 0xFFFFFF);
    }
    HLDraw = true;
}

// Drawing and updating are split: creation draws, and the next tick copies the strips out once.
// The area reaches right + 1 because edge lines are drawn in that column.
void push_headers()
{
    if (!HLDraw)
        return;
    for (const int *h : H_L_header)
        TDL_UpdateRect(h[1], h[0], h[2] + 1, h[3]);
    HLDraw = false;
}

// Must run before draw_headers. Type 256 has two list rows instead of three, so the strips are 22
// lines shorter: 215 - 150 - 23 = 42.
void header_geometry()
{
    const bool small = SYS_TargetSwrType == 256;
    H_L_header[0][3] = small ? 215 : 237;
    H_L_header[1][3] = small ? 315 : 337;
    H_L_hight = small ? 42 : 64;
}

// Covers both converters of all eight ports with one verb, so "remove" undoes what "add" asked
// for.
void subscribe_fc(const char *verb)
{
    for (int n = 1; n <= 8; n++) {
        Net_SendCommandFormat("%s %s@FC1@%d", verb, FCA, n);
        Net_SendCommandFormat("%s %s@FC2@%d", verb, FCA, n);
    }
}

void subscribe_port(const char *verb, const GpiInputPort &p) { Net_SendCommandFormat("%s %s@%s", verb, GI, p.number); }

// Algorithms of H Set and L Set on the system row.
void panel_devinterface_gpiinput_hlset_btn_sel(GpiInputPort &p, const char *path)
{
    // Needs a row under the cursor and a path of this page. The line builder also stores the new
    // side in the port, so memory is changed before the command goes out.
    const GpiHLFormatRow *r = row_under_cursor();
    if (!r || !std::strstr(path, "@H/L Set"))
        return;
    const bool high = std::strstr(path, "@H Set") != nullptr;
    char line[200];
    // A value that does not fit the port's kind gives -1, and nothing is sent.
    if (panel_devinterface_gpiinput_hlset_putline(p, high ? 1 : 0, static_cast<uint32_t>(r->code), line,
                                                  sizeof line) == 0)
        Net_SendCommand(line);
}

// H Set and L Set on a converter row.
void panel_devinterface_fc_format_hlset_btn_sel(GpiInputPort &p, const char *path)
{
    const GpiHLFormatRow *r = row_under_cursor();
    if (!r)
        return;
    const int fc = std::strstr(path, "@FC1@") ? 1 : 2;
    const bool high = std::strstr(path, "@H Set") != nullptr;
    // Not necessarily the row's own code: Frame Delay on the second converter can turn into the
    // system value.
    const uint32_t v = panel_devinterface_fc_format_value(p, fc, high ? 1 : 0, *r);
    GpiFcHL &c = fc_of(p, fc);
    if (high)
        c.high = v;
    else
        c.low = v;
    // A put carries both sides, so one not set yet goes out as 0x1080. H Set of 0x1088 on port 2,
    // converter 1, with low unset sends @FC1@2#0x1088,0x1080; c.low itself stays 0 until a
    // notification.
    const uint32_t h = c.high ? c.high : 0x1080, l = c.low ? c.low : 0x1080;
    Net_SendCommandFormat("put %s@%s@%d#0x%04X,0x%04X", FCA, fc == 1 ? "FC1" : "FC2", port_no(p), high ? v : h,
                          high ? l : v);
    if (fc2_board())
        Net_SendCommand("read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
}

// The level side of the page after the port's notification; false when
// the port no longer holds a level action.
bool level_side(GpiInputPort &p, bool fc, int cursor, bool same_kind)
{
    // The port's action can change while the page is open. The level lists are then emptied, the
    // buttons disabled and the knob blanked, and the caller must not draw values.
    if (!is_level_kind(p.kind)) {
        PnlGpiInHLActList = nullptr;
        PnlGpiInHLActNum = 0;
        LS_ClearData(2);
        LS_ClearData(3);
        LS_ClearData(4);
        buttons(49, 54, 1);
        NB_CreateBlank();
        return false;
    }
    if (fc) {
        // The flags have to be right before the list is built from them.
        panel_devinterface_gpiinput_hlset_format_shown(true);
        build_list4(IN_SCU_HL_Format);
        captions_fc();
        gpiinput_hlset_fc_option_bood_sel(p);
    } else {
        build_list4(panel_devinterface_gpiinput_hlset_table(p.kind));
        captions_plain();
        buttons(49, 50, locked() ? 1 : 0);
    }
    // The cursor is kept while the kind stays the same and the row still exists. After a change of
    // kind the old row would mean another value, so it goes back to 0.
    knob_column(same_kind && in(cursor, 0, PnlGpiInHLActNum - 1) ? cursor : 0);
    return true;
}

int hlset_proc(bool fc, int msg, intptr_t ax, intptr_t bx)
{
    GpiInputPort *p = port();
    // Looked up anew for each message, since cursor and ports belong to the GPI Input page's
    // shared data.
    if (!p)
        return 0;
    TrgtPnlGpiIn = p;
    switch (msg) {
    case MSG_TICK:
        // The plain page draws no header strips, so it has nothing to update at a tick.
        if (fc)
            push_headers();
        break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"))
            break;
        // The converter notification is stored for whichever port it names, but just the page's
        // own port needs a redraw. A result of -1 goes on to the port notification below.
        if (fc && panel_devinterface_fc_format_tally(path, value) == port_no(*p)) {
            panel_devinterface_fc_format_list23_disp(*p);
            break;
        }
        // Both are read before the notification is stored, since storing can change the kind and
        // building list 4 clears the list.
        const int cursor = LS_GetNowLine(4);
        const int32_t kind = p->kind;
        panel_devinterface_gpiinput_format_tlyset(path, value);
        // A notification for another port, or one that was not taken, leaves the page as it is.
        if (panel_devinterface_gpiinput_tlyset(path, value, PnlGpiIn) != PnlGpiInNowLine1)
            break;
        show_port_row(*p);
        if (!level_side(*p, fc, cursor, kind == p->kind))
            break;
        if (fc)
            panel_devinterface_fc_format_list23_disp(*p);
        else
            value_cells(0, p->high, p->low, BL);
        break;
    }
    case LMSG_LISTSEL:
        if (ax == 4) {
            // Rows count from 0 and the knob from 1.
            NB_SetVar(1, static_cast<double>(bx) + 1);
            if (fc)
                gpiinput_hlset_buttons(*p);
        }
        break;
    case LMSG_BTNSEL: {
        if (!ax)
            break;
        const char *path = MsgText(ax);
        // Tested before the system row: converter paths contain @H/L Set as well, so the system
        // handler would accept them and set the port's own value.
        if (!std::strncmp(path, "LOCAL@" HL "@FC1@", std::strlen("LOCAL@" HL "@FC1@")) ||
            !std::strncmp(path, "LOCAL@" HL "@FC2@", std::strlen("LOCAL@" HL "@FC2@")))
            panel_devinterface_fc_format_hlset_btn_sel(*p, path);
        else
            panel_devinterface_gpiinput_hlset_btn_sel(*p, path);
        break;
    }
    case LMSG_KNOBVAR:
        // The knob's 1 to PnlGpiInHLActNum becomes row 0 onwards. With an empty list no value
        // passes.
        if (ax == 1 && in(bx, 1, PnlGpiInHLActNum)) {
            LS_SetNowLine(4, static_cast<int>(bx) - 1);
            if (fc)
                gpiinput_hlset_buttons(*p);
        }
        break;
    default: break;
    }
    return 0;
}

} // namespace

// Must run before build_list4 reads the flags. Seven formats are shown on types 512 and 1024,
// fourteen on the others. Frame Delay adds one on the converter page of types 64 and 128 when the
// second board exists, which makes fifteen.
void panel_devinterface_gpiinput_hlset_format_shown(bool fc)
{
    const bool largest = SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024;
    for (GpiHLFormatRow *r = IN_SCU_HL_Format; r->code != -1; r++) {
        switch (r->code) {
        case 0x1080: case 0x1081: case 0x1089: case 0x108B: case 0x108F: case 0x1090: case 0x1091:
            r->shown = largest ? 0 : 1;
            break;
        case 0x1082: case 0x1083: case 0x1087: case 0x1088: case 0x108A: case 0x1092: case 0x1093:
            r->shown = 1;
            break;
        case 0x109F:
            r->shown = fc && isFCBoardExist(2) && (SYS_TargetSwrType == 64 || SYS_TargetSwrType == 128) ? 1 : 0;
            break;
        default: r->shown = 0; break;
        }
    }
}

// Null for a kind without level values; build_list4 takes that as an empty list.
GpiHLFormatRow *panel_devinterface_gpiinput_hlset_table(int32_t kind)
{
    switch (kind) {
    case static_cast<int32_t>(kFormat): return IN_SCU_HL_Format;
    case static_cast<int32_t>(kAspect): return IN_SCU_HL_Aspect;
    case static_cast<int32_t>(kLevelEnable): return IN_SCU_HL_Set;
    default: return nullptr;
    }
}

// Searches hidden rows too, so a value the port already holds gets its name even when the list
// does not offer it. Returns null for an unknown code, and name_or puts its own text there.
const char *panel_devinterface_gpiinput_hlset_name(uint32_t code)
{
    for (const GpiHLFormatRow *t : {IN_SCU_HL_Format, IN_SCU_HL_Aspect, IN_SCU_HL_Set})
        for (const GpiHLFormatRow *r = t; r->code != -1; r++)
            if (static_cast<uint32_t>(r->code) == code)
                return r->name;
    return nullptr;
}

int panel_devinterface_gpiinput_hlset_putline(GpiInputPort &port, int high, uint32_t code, char *out, size_t size)
{
    uint32_t def = 0;
    switch (port.kind) {
    case static_cast<int32_t>(kFormat): def = 0x1088; break;
    case static_cast<int32_t>(kAspect): def = 0x1004; break;
    case static_cast<int32_t>(kLevelEnable): def = 0x1006; break;
    default: return -1;
    }
    // A code of another kind is refused before the port or the output is touched.
    if (panel_devinterface_gpiinput_get_formatid_or_aspid(code) != port.kind)
        return -1;
    // The other side: a format keeps the port's own, aspect and level
    // enable take the other code of their pair.
    uint32_t other = 0;
    if (port.kind == static_cast<int32_t>(kFormat)) {
        const uint32_t held = high ? port.low : port.high;
        // With H Set on a port whose low is 0x1087 the other side is 0x1087; with low still 0 it
        // is 0x1088.
        other = held ? held : def;
    } else if (port.kind == kAspect) {
        // Choosing 4:3 for one side sends 16:9 for the other, so an aspect pair is not sent with
        // equal sides.
        other = code == 0x1003 ? 0x1004u : 0x1003u;
    } else {
        other = code == 0x1005 ? 0x1006u : 0x1005u;
    }
    // Stores the pressed side alone. The other side may differ from what the line carries until
    // the port's notification arrives.
    if (high)
        port.high = code;
    else
        port.low = code;
    // The fields are trigger, high, low and target; the masks hold the first to two hexadecimal
    // digits and the last to four. H Set of 0x1087 on a format port holding low 0x1088 gives
    // 0x1087,0x1088 in the middle, and L Set keeps the same order.
    std::snprintf(out, size, "put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X", GI, port.number, port.trigger & 0xFF,
                  high ? code : other, high ? other : code, static_cast<unsigned>(port.target) & 0xFFFF);
    return 0;
}

uint32_t panel_devinterface_fc_format_value(const GpiInputPort &port, int fc, int high, const GpiHLFormatRow &row)
{
    // For converter 2 and Frame Delay, a system side of 0x1087 returns 0x1087, while 0x1089 falls
    // through to the row's 0x109F. gpiinput_hlset_buttons turns off the buttons for that second
    // case.
    const uint32_t sys = high ? port.high : port.low;
    if (fc == 2 && fc2_board() && row.code == 0x109F && (sys == 0x1087 || sys == 0x1088))
        return sys;
    return static_cast<uint32_t>(row.code);
}

int panel_devinterface_fc_format_tally(const char *path, const char *value)
{
    // Returns the port number 1 to 8 once the pair is stored, or -1. Paths of other settings leave
    // quietly; a converter path with a bad port or value is logged.
    static constexpr char kHead[] = FCA "@FC";
    if (!path || !value || std::strncmp(path, kHead, sizeof kHead - 1) != 0)
        return -1;
    const char *c = path + sizeof kHead - 1;
    // c[0] is tested before c[1], so a path that ends right after @FC is not read past its
    // terminator.
    const char *num = c[0] && c[1] == '@' ? c + 2 : nullptr;
    const int fc = c[0] - '0';
    char *end = nullptr;
    const long p = num ? std::strtol(num, &end, 10) : 0;
    // Nothing may follow the port number: @FC2@7 passes, @FC2@7x and @FC3@7 do not.
    if (!in(fc, 1, 2) || !num || end == num || *end || !in(p, 1, 8)) {
        Log_Output(3, LOGMOD_PAGES, "FC Format Assign: %.80s is no converter port", path);
        return -1;
    }
    char buf[64];
    if (std::strlen(value) >= sizeof buf) {
        Log_Output(3, LOGMOD_PAGES, "FC Format Assign: value too long");
        return -1;
    }
    ktr_strncpy(buf, value, sizeof buf);
    char *f[3];
    uint32_t v[2];
    // Both fields are parsed into v first, so a bad second field does not leave half a pair in
    // TrgtFC. The third slot keeps a surplus field from passing as two.
    const bool ok = SplitVars(buf, f, 3) == 2 && gpi_hex_field(f[0], &v[0]) && gpi_hex_field(f[1], &v[1]);
    if (!ok) {
        Log_Output(3, LOGMOD_PAGES, "FC Format Assign: FC%d port %ld value %.40s is not two hexadecimal fields", fc, p,
                   value);
        return -1;
    }
    // Port 7 on converter 2 goes to (7 - 1) * 2 + 1 = 13, the index fc_of uses.
    TrgtFC[(p - 1) * 2 + (fc - 1)] = {v[0], v[1]};
    return static_cast<int>(p);
}

int pc_engsetup_panel_devinterface_gpiinput_hlset_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return hlset_proc(false, msg, ax, bx);
}

int pc_engsetup_panel_devinterface_gpiinput_hlset_fc_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    return hlset_proc(true, msg, ax, bx);
}

int pc_engsetup_panel_devinterface_gpiinput_hlset_create(int on)
{
    GpiInputPort *p = port();
    if (!on) {
        // Without a valid port creation had subscribed nothing, so there is nothing to remove.
        if (p)
            subscribe_port("remove", *p);
        return 0;
    }
    // Off until a port with a level kind is found, so the early return below leaves no button to
    // press.
    buttons(49, 50, 1);
    TrgtPnlGpiIn = p;
    PnlGpiInHLActList = nullptr;
    PnlGpiInHLActNum = 0;
    if (!p)
        return 0;
    show_port_row(*p);
    if (is_level_kind(p->kind)) {
        captions_plain();
        // Flags, then list 4, then the knob: each step reads what the one before it set.
        panel_devinterface_gpiinput_hlset_format_shown(false);
        build_list4(panel_devinterface_gpiinput_hlset_table(p->kind));
        value_cells(0, p->high, p->low, BL);
        if (!locked())
            buttons(49, 50, 0);
        knob_column(0);
    }
    // Subscribed whatever the kind is, so a later change of the port's action reaches level_side.
    subscribe_port("add", *p);
    return 0;
}

int pc_engsetup_panel_devinterface_gpiinput_hlset_fc_create(int on)
{
    GpiInputPort *p = port();
    if (!on) {
        if (p) {
            subscribe_port("remove", *p);
            subscribe_fc("remove");
        }
        return 0;
    }
    buttons(49, last_button(), 1);
    TrgtPnlGpiIn = p;
    PnlGpiInHLActList = nullptr;
    PnlGpiInHLActNum = 0;
    if (!p)
        return 0;
    // Sets the strip sizes that draw_headers uses further down.
    header_geometry();
    show_port_row(*p);
    subscribe_fc("add");
    draw_headers();
    captions_fc();
    // Pairs from an earlier opening must not show here; a cleared pair is displayed as " ----- ".
    for (GpiFcHL &c : TrgtFC)
        c = {};
    panel_devinterface_gpiinput_hlset_format_shown(true);
    build_list4(IN_SCU_HL_Format);
    panel_devinterface_fc_format_list23_disp(*p);
    gpiinput_hlset_fc_option_bood_sel(*p);
    knob_column(0);
    subscribe_port("add", *p);
    return 0;
}

const PageProcDef pc_engsetup_panel_devinterface_gpiinput_hlset = {
    pc_engsetup_panel_devinterface_gpiinput_hlset_proc, pc_engsetup_panel_devinterface_gpiinput_hlset_create};
const PageProcDef pc_engsetup_panel_devinterface_gpiinput_hlset_fc = {
    pc_engsetup_panel_devinterface_gpiinput_hlset_fc_proc, pc_engsetup_panel_devinterface_gpiinput_hlset_fc_create};

// The path behind LOCAL@ is what hlset_proc examines: @FC1@ or @FC2@ right after H/L Set picks the
// converter, and @H Set picks the high side.
#define HL_BTN(id, caption, group, cmd) swrgrid::grid(id, caption, group, BT_EXECUTE, "LOCAL@" HL cmd)
const ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset[] = {
    HL_BTN(49, "H Set", nullptr, "@H Set#*"),
    HL_BTN(50, "L Set", nullptr, "@L Set#*"),
    swrgrid::kButtonEnd,
};
const ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc[] = {
    HL_BTN(49, "H Set", "@Item", "@H Set#*"),
    HL_BTN(50, "L Set", "@Item", "@L Set#*"),
    HL_BTN(51, "H Set", "@FC Input1-8", "@FC1@H Set#*"),
    HL_BTN(52, "L Set", "@FC Input1-8", "@FC1@L Set#*"),
    HL_BTN(53, "H Set", "@FC Input9-16", "@FC2@H Set#*"),
    HL_BTN(54, "L Set", "@FC Input9-16", "@FC2@L Set#*"),
    swrgrid::kButtonEnd,
};
// Goes with type 256: the ids end at 52, as last_button returns, and there is no second converter
// group.
const ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e[] = {
    HL_BTN(49, "H Set", "@Item", "@H Set#*"),
    HL_BTN(50, "L Set", "@Item", "@L Set#*"),
    HL_BTN(51, "H Set", "@FC Input1-8", "@FC1@H Set#*"),
    HL_BTN(52, "L Set", "@FC Input1-8", "@FC1@L Set#*"),
    swrgrid::kButtonEnd,
};
#undef HL_BTN

// The port above, the high and the low side below it, the level values
// right.
#define HL_PORT_LIST                                                                                               \
    {.id = 1, .columns = 2, .rows = 1, .x = 100, .y = 76, .caption = {"Port", "Action"}, .width = {40, 200},        \
     .single = 1, .report_only = 1}
// List 4 is the one list the operator moves in. Its 15 visible rows hold the longest selection of
// formats, fourteen and Frame Delay.
#define HL_LEVEL_LIST                                                                                              \
    {.id = 4, .columns = 2, .rows = 15, .x = 446, .y = 76, .caption = {"No", "Item"}, .width = {36, 170},           \
     .single = 1, .scroll_top = 76, .scroll_bottom = 427}
const ListDef ls_engsetup_panel_devinterface_gpiinput_hlset[] = {
    HL_PORT_LIST,
    {.id = 2, .columns = 2, .rows = 1, .x = 100, .y = 150, .caption = {"", ""}, .width = {40, 200}, .single = 1,
     .report_only = 1},
    {.id = 3, .columns = 2, .rows = 1, .x = 100, .y = 250, .caption = {"", ""}, .width = {40, 200}, .single = 1,
     .report_only = 1},
    HL_LEVEL_LIST,
    swrgrid::kListEnd,
};
// Lists 2 and 3 start at x 135, to the right of the drawn H and L strips, whose edge lines end at
// 134.
const ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc[] = {
    HL_PORT_LIST,
    {.id = 2, .columns = 2, .rows = 3, .x = 135, .y = 150, .caption = {"Item", ""}, .width = {110, 150},
     .single = 1, .report_only = 1},
    {.id = 3, .columns = 2, .rows = 3, .x = 135, .y = 250, .caption = {"Item", ""}, .width = {110, 150},
     .single = 1, .report_only = 1},
    HL_LEVEL_LIST,
    swrgrid::kListEnd,
};
// Two rows for the system and converter 1, matching kRowsFcE; the shorter strips of
// header_geometry fit this height.
const ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e[] = {
    HL_PORT_LIST,
    {.id = 2, .columns = 2, .rows = 2, .x = 135, .y = 150, .caption = {"Item", ""}, .width = {110, 150},
     .single = 1, .report_only = 1},
    {.id = 3, .columns = 2, .rows = 2, .x = 135, .y = 250, .caption = {"Item", ""}, .width = {110, 150},
     .single = 1, .report_only = 1},
    HL_LEVEL_LIST,
    swrgrid::kListEnd,
};
#undef HL_LEVEL_LIST
#undef HL_PORT_LIST

// 21 is the length of the format table; knob_column lowers the maximum to the rows shown.
const KnobDef nb_engsetup_panel_devinterface_gpiinput_hlset[] = {
    {1, "No", 16, 1, 21, "Panel@Common@Knob0", 0},
    swrgrid::kKnobEnd,
};
