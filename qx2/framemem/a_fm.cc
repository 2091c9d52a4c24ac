// The FM frame-memory browser object (page object kind 12) of the first
// frame-memory generation: its creation and destruction with the
// subscriptions, the frame-memory notifications it follows, the processor,
// enable, Reposition and Lock boxes, the register list of main/sub pairs
// with its grids, the animation lines, and the accessors the pages call.
#include "qx2/framemem/a_fm.h"

#include "qx2/draw/scrollbar.h"
#include "qx2/draw/tdl.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

int FISelID = -1;
char FIRegName[12] = "";
int FM_PairMode = 0;

namespace fm1 {

constexpr int kChannels = 8;
constexpr int kPressMs = 150;
constexpr int kRegs = 2048;
constexpr int kLines = 1024;
constexpr int kStem = 5;
constexpr uint32_t kAnimationRecordPage = 0x21510000;

constexpr uint32_t kCyan = 0x00DDD4, kAmber = 0xE48B1B, kDim = 0x323232, kNameBar = 0x1E2832;
constexpr uint32_t kGrid = 0x3C5096, kEdge = 0x505050, kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000;

const char FMOutPrm[4][8] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
constexpr char kSelectPath[] = "Frame Mem@Recall@Recall Thumbnail@Select";

struct ProcEntry {
    char frgd[4]; // "Col" or "FMS"
    char bkgd[4]; // "Blk" or "Stl"
    int freeze_enable;
    int edit_enable;
    int freeze_shown;
};

FmemDef Fmem = {};
int Awake = 0;
int Select = 0;
int &Pair = FM_PairMode;
FMOutEntry Out[kChannels] = {};
ProcEntry Proc[2] = {};
int FreezeMaskLink = 0, BoxMask[2] = {};
int BoxRedraw[2] = {}, EnableRedraw[2] = {}, ReposRedraw = 0, LockRedraw = 0;
int BoxCount[2] = {};

FmRegEntry Reg[kRegs] = {};
int Reg_max = 0, Reg_topline = 0, Reg_redraw_all = 0;

FmAniLine Ani[kLines + 1] = {};
FmAniFrame Frames[kRegs / 2 + 1] = {};
int Ani_max = 0, Ani_topline = 0, Ani_lineID = 0, Ani_redraw_all = 0;

namespace {

bool word(int k) { return Fmem.word[k] != 0; }
bool grid3() { return word(2) || word(5); }
bool any_grid() { return word(1) || grid3(); }
bool inside(int x, int y, int x0, int y0, int w, int h) { return x >= x0 && x < x0 + w && y >= y0 && y < y0 + h; }
bool shows_still(int ch) { return ch >= 0 && ch < kChannels && !std::strcmp(Out[ch].kind, "Fil"); }
void redraw_boxes() { BoxRedraw[0] = BoxRedraw[1] = 1; }

// ---------------------------------------------------------------- lines

void proc_lines(const char *verb)
{
    Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Mask Link", verb);
    for (int p = 1; p <= 2; p++)
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Box Mask@PROC%d", verb, p);
    for (int p = 1; p <= 2; p++) {
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Frgd Color@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Bkgd Black@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Edit Enable@PROC%d", verb, p);
        Net_SendCommandFormat("%s Frame Mem@Animation@Record@Record@PROC%d", verb, p);
    }
}

void channel_lines(const char *verb)
{
    for (int n = 1; n <= kChannels; n++) {
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", verb, n);
    }
}

void subscriptions(const char *verb)
{
    Net_SendCommandFormat("%s %s", verb, kSelectPath);
    channel_lines(verb);
    proc_lines(verb);
}

// ---------------------------------------------------------------- register list

void scroll_limits(int *last, int *rows)
{
    *rows = grid3() ? 3 : 2;
    *last = (Reg_max - 1) / 4 - (*rows - 1);
}

void set_reg_scroll(bool knob_range)
{
    int last = 0, rows = 0;
    scroll_limits(&last, &rows);
    int top = Reg_topline / 4;
    if (top > last)
        top = last;
    if (top < 0)
        top = 0;
    Reg_topline = 4 * top;
    SB_SetPosition(0, top, rows, (Reg_max - 1) / 4 + 1);
    if (knob_range) {
        int high = (Reg_max - 1) / 4 - (rows == 3 ? 1 : 0);
        NB_SetMinMax(1, 1, high < 1 ? 1 : high);
    }
    NB_SetVar(1, top + 1);
}

// Entries past the list's room in the last rebuild (logged once a rebuild).
int Reg_left_out = 0;

void append(int reg, const char *name)
{
    if (Reg_max >= kRegs) {
        Reg_left_out++;
        return;
    }
    FmRegEntry &e = Reg[Reg_max++];
    e = {};
    e.reg = reg;
    ktr_strncpy(e.name, name, sizeof e.name);
}

// Registers of the other channel letter of a stored still.
bool other_half_exists(const char *name)
{
    char main[16], sub[16];
    std::snprintf(main, sizeof main, "M%s", name + 1);
    std::snprintf(sub, sizeof sub, "S%s", name + 1);
    return FMCtrl_ExistRegName(main) && FMCtrl_ExistRegName(sub);
}

// By the still name (after the channel letter), the main half before the
// sub half of a pair.
void sort_list()
{
    std::sort(Reg, Reg + Reg_max, [](const FmRegEntry &a, const FmRegEntry &b) {
        int c = std::strcmp(a.name + 1, b.name + 1);
        return c != 0 ? c < 0 : a.name[0] < b.name[0];
    });
}

void build_animation();

void build_list()
{
    Reg_max = 0;
    Reg_left_out = 0;
    for (int r = 0; r < SYS_FmemRegMax; r++) {
        if (FMCtrl_IsRegStore(r) != 1)
            continue;
        const char *n = FMCtrl_GetRegName(r);
        if (!n || !n[0])
            continue;
        char name[12], other[16];
        ktr_strncpy(name, n, sizeof name);
        if (other_half_exists(name)) {
            append(r, name);
            continue;
        }
        if (word(3) && Pair)
            continue;
        if (name[0] == 'M') {
            append(r, name);
            std::snprintf(other, sizeof other, "S%s", name + 1);
            append(-1, other);
        } else {
            std::snprintf(other, sizeof other, "M%s", name + 1);
            append(-1, other);
            append(r, name);
        }
    }
    if (Reg_left_out)
        Log_Output(3, LOGMOD_FMEM, "FM: %d list entries left out, past the %d the list holds", Reg_left_out, kRegs);
    sort_list();
    if (any_grid())
        set_reg_scroll(true);
    if (word(4))
        build_animation();
    Reg_redraw_all = 1;
    redraw_boxes();
}

// ---------------------------------------------------------------- animation lines

bool valid_line(int l) { return l >= 0 && l < Ani_max && Ani[l].count > 0; }
FmAniFrame &frame_of(int l) { return Ani[l].frames[Ani[l].current]; }

bool belongs(const char *name, const char *first)
{
    if (std::strncmp(name, first, kStem) != 0)
        return false;
    size_t a = std::strlen(name), b = std::strlen(first);
    return a == b || (a > kStem && b > kStem);
}

long frame_number(const char *name)
{
    const char *p = name + kStem;
    bool negative = *p == '-';
    if (negative)
        p++;
    long v = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        v = v < 100000000 ? v * 10 + (*p - '0') : v;
    return negative ? -v : v;
}

void number_line(FmAniLine &line)
{
    bool numbered = std::strlen(line.name) >= kStem + 1;
    for (int i = 0; i < line.count; i++) {
        FmAniFrame &f = line.frames[i];
        long v = 0;
        if (numbered) {
            const char *n = f.main >= 0 ? f.main_name + 1 : f.sub_name + 1;
            v = std::strlen(n) >= kStem ? frame_number(n) : 0;
            if (v >= 1000 || v < 0 || (i > 0 && v == 0))
                v = i == 0 ? 0 : line.frames[i - 1].number + 1;
        }
        f.number = static_cast<int32_t>(v);
    }
}

void knob3_for(int l)
{
    const FmAniLine &a = Ani[l];
    NB_SetMinMax(3, a.frames[0].number, a.frames[a.count - 1].number);
    NB_SetVar(3, a.frames[a.current].number);
}

void build_animation()
{
    Ani_max = 0;
    int used = 0;
    for (int e = 0; e + 1 < Reg_max && Ani_max < kLines; e += 2) {
        const char *stem = Reg[e].name + 1;
        FmAniLine *line = Ani_max > 0 ? &Ani[Ani_max - 1] : nullptr;
        if (!line || !belongs(stem, line->name + 1)) {
            line = &Ani[Ani_max++];
            *line = {};
            line->frames = &Frames[used];
            std::snprintf(line->name, sizeof line->name, "M%s", stem);
        }
        FmAniFrame &f = Frames[used++];
        f = {};
        f.main = Reg[e].reg;
        f.sub = Reg[e + 1].reg;
        ktr_strncpy(f.main_name, Reg[e].name, sizeof f.main_name);
        ktr_strncpy(f.sub_name, Reg[e + 1].name, sizeof f.sub_name);
        line->count++;
    }
    for (int l = 0; l < Ani_max; l++)
        number_line(Ani[l]);
    // One blank line closes the view.
    FmAniLine &blank = Ani[Ani_max];
    blank = {};
    blank.frames = &Frames[used];
    Frames[used] = {};
    Frames[used].main = Frames[used].sub = -1;
    blank.count = 1;
    Ani_topline = Ani_lineID = 0;
    if (Ani_max > 0) {
        NB_SetMinMax(1, 1, Ani_max);
        NB_SetVar(1, 1);
        SB_SetPosition(0, 0, 2, Ani_max);
        knob3_for(0);
        BT_SetDisable(33, 0);
        BT_SetDisable(49, 0);
    } else {
        NB_SetMinMax(1, 1, 1);
        NB_SetVar(1, 1);
        NB_SetMinMax(3, 0, 0);
        NB_SetVar(3, 0);
        BT_SetDisable(33, 1);
        BT_SetDisable(49, 1);
    }
    Ani_redraw_all = 1;
}

void send_line_sel(int l)
{
    if (frame_of(l).main < 0)
        SendMessage(LMSG_FMREGSEL, l, 1, MsgArg(Ani[l].frames[0].sub_name), 0);
    else
        SendMessage(LMSG_FMREGSEL, l, 0, MsgArg(Ani[l].name), 0);
}

void ani_common()
{
    Ani_lineID = Ani_topline;
    if (valid_line(Ani_lineID)) {
        knob3_for(Ani_lineID);
        send_line_sel(Ani_lineID);
    }
    Ani_redraw_all = 1;
}

void ani_move(int top, bool knob)
{
    if (Ani_max < 1)
        return;
    Ani_topline = top < 0 ? 0 : top > Ani_max - 1 ? Ani_max - 1 : top;
    SB_SetPosition(0, Ani_topline, 2, Ani_max);
    if (knob)
        NB_SetVar(1, Ani_topline + 1);
    ani_common();
}

void ani_pair_step(int old_pair)
{
    if (!valid_line(Ani_lineID))
        return;
    FmAniLine &line = Ani[Ani_lineID];
    bool has_main = frame_of(Ani_lineID).main >= 0;
    if (old_pair == Pair) {
        if (!has_main) {
            line.sub_sel = 1;
        } else {
            line.main_sel = 1;
            if (Pair)
                line.sub_sel = 1;
        }
        line.redraw = 1;
    }
    send_line_sel(Ani_lineID);
}

// ---------------------------------------------------------------- notifications

void bad_value(const char *path, const char *value, const char *why)
{
    Log_Output(3, LOGMOD_FMEM, "FM: %s [%s]: %s", path, value, why);
}

bool parse_dec(const char *text, long *value)
{
    const char *p = text;
    bool negative = *p == '-';
    if (negative)
        p++;
    if (!*p)
        return false;
    long v = 0;
    for (; *p; p++) {
        if (*p < '0' || *p > '9' || v > 100000000)
            return false;
        v = v * 10 + (*p - '0');
    }
    *value = negative ? -v : v;
    return true;
}

void out_tly(int n, const char *value, bool copied)
{
    if ((n & 1) && Pair && !copied)
        out_tly(n + 1, value, true);
    int ch = n - 1;
    FMOutEntry &o = Out[ch];
    char v[13];
    ktr_strncpy(v, value, sizeof v);
    static const char *const kKinds[] = {"Blk", "Com", "Frz", "Thr"};
    const char *kind = v[0] == 'B' ? kKinds[0] : v[0] == 'E' ? kKinds[1] : v[0] == 'F' ? kKinds[2] : v[0] == 'T' ? kKinds[3] : nullptr;
    if (kind) {
        ktr_strncpy(o.kind, kind, sizeof o.kind);
        ktr_strncpy(o.name, v, sizeof o.name);
    } else {
        ktr_strncpy(o.kind, "Fil", sizeof o.kind);
        ktr_strncpy(o.name, v, sizeof o.name);
        // In pair mode an even channel shows the sub half of the still.
        if (Pair && !(n & 1))
            o.name[0] = 'S';
    }
    SendMessage(LMSG_FMOUTCHANGE, ch, MsgArg(value), 0, 0);
    if (ch == Select || ch == (Select ^ 1))
        BoxRedraw[ch & 1] = 1;
}

void flag_tly(int n, const char *value, int lock)
{
    int last = (Pair && (n & 1)) ? n : n - 1;
    for (int ch = n - 1; ch <= last; ch++) {
        if (lock)
            Out[ch].lock = value[0] == 't' ? 1 : 0;
        else
            Out[ch].reposition = value[0] == 'n' ? 0 : 1;
        BoxRedraw[ch & 1] = 1;
    }
    if (lock)
        LockRedraw = 1;
    else
        ReposRedraw = 1;
}

void freeze_shown()
{
    for (int p = 0; p < 2; p++)
        Proc[p].freeze_shown = Proc[p].freeze_enable && !BoxMask[FreezeMaskLink ? (Select & 1) : p];
}

enum ProcItem { P_FRGD, P_BKGD, P_BOXMASK, P_FREEZE, P_EDIT };

void proc_tly(int p, const char *value, int item)
{
    bool on = value[0] == 't';
    int last = (p == 1 && Pair && (item == P_BKGD || item == P_FREEZE || item == P_EDIT)) ? 2 : p;
    for (int q = p; q <= last; q++) {
        ProcEntry &e = Proc[q - 1];
        switch (item) {
        case P_FRGD:
            ktr_strncpy(e.frgd, on ? "Col" : "FMS", sizeof e.frgd);
            BoxRedraw[q - 1] = 1;
            break;
        case P_BKGD:
            ktr_strncpy(e.bkgd, on ? "Blk" : "Stl", sizeof e.bkgd);
            BoxRedraw[q - 1] = 1;
            break;
        case P_BOXMASK: BoxMask[q - 1] = on; break;
        case P_FREEZE:
            e.freeze_enable = on;
            EnableRedraw[q - 1] = 1;
            break;
        default:
            e.edit_enable = on;
            EnableRedraw[q - 1] = 1;
            break;
        }
    }
    freeze_shown();
}

void pair_tly(const char *value)
{
    int old = Pair;
    Pair = value[0] == 't' ? 1 : 0;
    if (Pair != old) {
        if (word(3))
            build_list();
        SendMessage(LMSG_FMPAIRCHANGE, Pair, 0, 0, 0);
        redraw_boxes();
        channel_lines("read");
        proc_lines("read");
    }
    if (word(4) && Ani_max > 0)
        ani_pair_step(old);
}

void select_tly(const char *value)
{
    int k = -1;
    for (int i = 0; i < 4; i++)
        if (!std::strcmp(value, FMOutPrm[i]))
            k = i;
    if (k >= 0) {
        int old = Select;
        Select = 2 * k + (Select & 1);
        if (Select != old) {
            SendMessage(LMSG_FMSELCHANGE, Select, 0, 0, 0);
            redraw_boxes();
        }
    } else {
        Log_Output(3, LOGMOD_FMEM, "FM: selection [%s] is no output pair", value);
    }
    char line[96];
    std::snprintf(line, sizeof line, "LOCAL@%s#%.16s", kSelectPath, value);
    SendDummyTally(line);
}

void anim_record_tly(int p, const char *path, const char *value)
{
    char buf[256];
    if (std::strlen(value) >= sizeof buf) {
        bad_value(path, value, "value too long");
        return;
    }
    ktr_strncpy(buf, value, sizeof buf);
    char *f[4];
    if (SplitVars(buf, f, 4) != 3) {
        bad_value(path, value, "three fields wanted");
        return;
    }
    long v = 0;
    if (!parse_dec(f[1], &v)) {
        bad_value(path, value, "the second field is no number");
        return;
    }
    if (v != 1)
        return;
    ktr_strncpy(Out[2 * (Select / 2) + p - 1].kind, "Rec", 4);
    BoxRedraw[p - 1] = 1;
}

enum NoteId { N_OUT, N_REPOS, N_LOCK, N_FRGD, N_BKGD, N_BOXMASK, N_FREEZE, N_EDIT, N_PAIR, N_SELECT, N_MASKLINK, N_ANIMREC };
enum Numbered { WHOLE, CHANNEL, PROCESSOR };
struct NoteRow {
    const char *prefix;
    int numbered;
    int id;
};
constexpr NoteRow kNotes[] = {
    {"Frame Mem@Recall@Recall Thumbnail@FM", CHANNEL, N_OUT},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM", CHANNEL, N_REPOS},
    {"Frame Mem@Reposition/Lock@Lock@Lock@FM", CHANNEL, N_LOCK},
    {"Frame Mem@Edit@Composite@Frgd Color@PROC", PROCESSOR, N_FRGD},
    {"Frame Mem@Edit@Composite@Bkgd Black@PROC", PROCESSOR, N_BKGD},
    {"Frame Mem@Edit@Freeze@Box Mask@PROC", PROCESSOR, N_BOXMASK},
    {"Frame Mem@Edit@Freeze@Freeze Enable@PROC", PROCESSOR, N_FREEZE},
    {"Frame Mem@Edit@Composite@Edit Enable@PROC", PROCESSOR, N_EDIT},
    {"Frame Mem@Recall@Recall Thumbnail@Pair", WHOLE, N_PAIR},
    {kSelectPath, WHOLE, N_SELECT},
    {"Frame Mem@Edit@Freeze@Mask Link", WHOLE, N_MASKLINK},
    {"Frame Mem@Animation@Record@Record@PROC", PROCESSOR, N_ANIMREC},
};

const NoteRow *match(const char *path, int *number)
{
    for (const NoteRow &r : kNotes) {
        if (r.numbered == WHOLE) {
            if (!std::strcmp(path, r.prefix))
                return &r;
            continue;
        }
        const char *rest = nullptr;
        if (!starts(path, r.prefix, &rest))
            continue;
        long v = 0;
        int high = r.numbered == CHANNEL ? kChannels : 2;
        if (!parse_dec(rest, &v) || v < 1 || v > high) {
            Log_Output(3, LOGMOD_FMEM, "FM: %s: number out of range", path);
            return nullptr;
        }
        *number = static_cast<int>(v);
        return &r;
    }
    return nullptr;
}

void command(const char *path, const char *value)
{
    int n = 0;
    const NoteRow *r = match(path, &n);
    if (!r)
        return;
    switch (r->id) {
    case N_OUT:
        if (!value[0]) {
            bad_value(path, value, "empty output");
            return;
        }
        out_tly(n, value, false);
        break;
    case N_REPOS: flag_tly(n, value, 0); break;
    case N_LOCK: flag_tly(n, value, 1); break;
    case N_FRGD: proc_tly(n, value, P_FRGD); break;
    case N_BKGD: proc_tly(n, value, P_BKGD); break;
    case N_BOXMASK: proc_tly(n, value, P_BOXMASK); break;
    case N_FREEZE: proc_tly(n, value, P_FREEZE); break;
    case N_EDIT: proc_tly(n, value, P_EDIT); break;
    case N_PAIR: pair_tly(value); break;
    case N_SELECT: select_tly(value); break;
    case N_MASKLINK:
        FreezeMaskLink = value[0] == 't' ? 1 : 0;
        freeze_shown();
        EnableRedraw[0] = EnableRedraw[1] = 1;
        break;
    default: anim_record_tly(n, path, value); break;
    }
}

// ---------------------------------------------------------------- drawing

const char *state_text(char kind)
{
    switch (kind) {
    case 'B': return "- Black -";
    case 'T': return "- Through -";
    case 'C': return "- Composite -";
    case 'R': return "- Record -";
    case 'F': return "- Freeze -";
    default: return "";
    }
}

// The full-size thumbnail of register reg centred at cx with its top at y,
// or a black box (x1, y1)-(x2, y2) when there is none.
void thumbnail(int reg, int cx, int y, int x1, int y1, int x2, int y2)
{
    SDL_Surface *pic = reg >= 0 ? FMCtrl_GetThumbnail(reg, 0) : nullptr;
    if (pic)
        TDL_PutS(cx - pic->w / 2, y, pic);
    else
        TDL_FillRectS(x1, y1, x2, y2, kBlack);
}

void draw_box(int b)
{
    BoxRedraw[b] = 0;
    int y0 = 84 + 88 * b, f = 2 * (Select / 2) + b;
    const FMOutEntry &o = Out[f];
    TDL_FillRectS(238, y0, 295, y0 + 79, kBlack);
    TDL_LineH(238, y0 + 79, 58, kEdge);
    TDL_LineV(295, y0 + 1, 79, kEdge);
    TDL_SymbolS(240, y0 + 12, "Out:", 1, kAmber);
    TDL_SymbolS(240, y0 + 30, "FG:", 1, kAmber);
    TDL_SymbolS(240, y0 + 48, "BG:", 1, kAmber);
    TDL_SymbolS(262, y0 + 12, o.kind, 5, !std::strcmp(o.kind, "Rec") ? kRed : kWhite);
    TDL_SymbolS(262, y0 + 30, Proc[b].frgd, 5, kWhite);
    TDL_SymbolS(262, y0 + 48, Proc[b].bkgd, 5, kWhite);
    bool pressed = BoxCount[b] > 0;
    int s = pressed ? 1 : 0;
    TDL_PutS(110, y0, pressed ? G_FMs_on : G_FMs_off);
    int x = 110 + s, y = y0 + s;
    if (shows_still(f) && o.name[0]) {
        SDL_Surface *pic = FMCtrl_GetThumbnail(FMCtrl_GetRegIndex(o.name), 0);
        if (pic)
            TDL_PutS(173 - pic->w / 2 + s, y + 7, pic);
        else
            TDL_FillRectS(117 + s, y + 7, 228 + s, y + 69, kBlack);
    } else {
        TDL_FillRectS(117 + s, y + 7, 228 + s, y + 69, kBlack);
    }
    uint32_t line = 0;
    if (b == (Select & 1))
        line = kCyan;
    else if (Pair)
        line = kAmber;
    if (line) {
        TDL_LineH(117 + s, y0 + 70 + s, 112, line);
        TDL_LineH(117 + s, y0 + 71 + s, 112, line);
    }
    uint32_t fg = line ? line : kWhite;
    char label[16];
    std::snprintf(label, sizeof label, "FM%d", f + 1);
    TDL_SymbolS(x + 11, y + 11, label, 7, kBlack);
    TDL_SymbolS(x + 13, y + 13, label, 7, kBlack);
    TDL_SymbolS(x + 12, y + 12, label, 7, fg);
    TDL_FillRectAS(117 + s, y0 + 50 + s, 228 + s, y0 + 64 + s, kBlack, 120);
    char text[24];
    bool record = false;
    if (shows_still(f)) {
        std::snprintf(text, sizeof text, o.name[0] == 'S' ? "%s (S)" : "%s", o.name[0] ? o.name + 1 : "");
    } else {
        ktr_strncpy(text, state_text(o.kind[0]), sizeof text);
        record = o.kind[0] == 'R';
    }
    int w = TDL_GetSymbolWidth(text, 3);
    TDL_SymbolWS(117 + s + (w < 112 ? (112 - w) / 2 : 0), y0 + 51 + s, 112, text, 3, record ? kRed : fg);
    TDL_UpdateRect(109, y0 - 1, 300, y0 + 80);
}

void draw_enable(int b)
{
    EnableRedraw[b] = 0;
    int y0 = 84 + 40 * b;
    TDL_FillRectS(308, y0, 398, y0 + 37, kBlack);
    TDL_LineH(308, y0 + 37, 91, kEdge);
    TDL_LineV(398, y0, 38, kEdge);
    char label[24];
    std::snprintf(label, sizeof label, "[Proc.%d]", b + 1);
    TDL_SymbolS(312, y0 + 8, label, 1, kAmber);
    const ProcEntry &p = Proc[b];
    bool rec_page = GL_NowPage == kAnimationRecordPage;
    const char *freeze = p.freeze_enable ? (p.freeze_shown && rec_page ? "Rec" : "Frz") : (rec_page ? "Rec" : "Frz");
    uint32_t off = kDim, frz = kDim, edt = kDim;
    if (p.freeze_enable)
        frz = kWhite;
    else if (p.edit_enable)
        edt = kWhite;
    else
        off = kWhite;
    TDL_SymbolS(313, y0 + 22, "Off", 5, off);
    TDL_SymbolS(339, y0 + 22, freeze, 5, frz);
    TDL_SymbolS(365, y0 + 22, "Edt", 5, edt);
    TDL_UpdateRect(308, y0, 399, y0 + 38);
}

void draw_flags(int lock)
{
    int y = lock ? 124 : 84;
    (lock ? LockRedraw : ReposRedraw) = 0;
    TDL_FillRectS(406, y, 588, y + 37, kBlack);
    TDL_LineH(406, y + 37, 182, kEdge);
    TDL_LineV(588, y, 38, 0x5A5A5A);
    TDL_SymbolS(410, y + 8, lock ? "Lock" : "Repos", 1, kAmber);
    for (int k = 0; k < kChannels; k++) {
        char label[16];
        std::snprintf(label, sizeof label, "FM%d", k + 1);
        bool on = lock ? Out[k].lock : Out[k].reposition;
        TDL_SymbolS(448 + 36 * (k / 2), y + ((k & 1) ? 22 : 6), label, 5, on ? kWhite : kDim);
    }
    TDL_UpdateRect(406, y, 589, y + 38);
}

void draw_card(int x, int y, int reg, const char *name, int selected, int pressed)
{
    int s = pressed ? 1 : 0;
    TDL_PutS(x + 2, y, pressed ? G_FM_on : G_FM_off);
    x += s;
    y += s;
    thumbnail(reg, x + 65, y + 7, x + 9, y + 7, x + 121, y + 69);
    TDL_FillRectS(x + 9, y + 73, x + 121, y + 88, selected ? kAmber : kNameBar);
    TDL_SymbolS(x + 13, y + 76, name + 1, 3, selected ? kBlack : kWhite);
    if (name[0] == 'S')
        TDL_SymbolS(x + 105, y + (selected ? 77 : 78), "(S)", 1, selected ? kBlack : kWhite);
}

int cell_x(int i) { return (i % 4) == 0 ? 110 : (i % 4) == 1 ? 240 : (i % 4) == 2 ? 380 : 510; }

void draw_grid(int ms)
{
    bool recall = word(1) && !grid3();
    int cells = recall ? 8 : 12, top = recall ? 282 : 82;
    bool all = Reg_redraw_all != 0;
    Reg_redraw_all = 0;
    for (int i = 0; i < cells; i++) {
        int e = Reg_topline + i, x = cell_x(i), y = top + 110 * (i / 4);
        FmRegEntry *r = e < Reg_max ? &Reg[e] : nullptr;
        if (r && r->countdown > 0) {
            r->countdown -= ms;
            if (r->countdown <= 0) {
                r->countdown = 0;
                r->redraw = 1;
            }
        }
        if (!all && !(r && r->redraw))
            continue;
        if (r)
            r->redraw = 0;
        TDL_FillRectS(x + 2, y, x + 129, y + 97, kBlack);
        if (r && r->reg >= 0) {
            draw_card(x, y, r->reg, r->name, r->selected, r->countdown > 0);
            if (word(5) && e == FISelID)
                for (int k = 0; k < 4; k++)
                    TDL_Rect(x + 5 + k, y + 3 + k, x + 125 - k, y + 92 - k, kCyan);
        }
        TDL_UpdateRect(x + 2, y, x + 129, y + 97);
    }
    if (all) {
        if (recall) {
            TDL_LineH(110, 385, 530, kGrid);
            TDL_LineV(375, 280, 210, kGrid);
        } else {
            TDL_LineH(110, 185, 530, kGrid);
            TDL_LineH(110, 295, 530, kGrid);
            TDL_LineV(375, 80, 320, kGrid);
        }
        TDL_UpdateRect(110, top - 2, 640, top + 110 * (cells / 4));
    }
}

void run_down(int32_t &count, int32_t &redraw, int ms)
{
    if (count <= 0)
        return;
    count -= ms;
    if (count <= 0) {
        count = 0;
        redraw = 1;
    }
}

void draw_animation(int ms)
{
    bool all = Ani_redraw_all != 0;
    Ani_redraw_all = 0;
    for (int i = 0; i < 2; i++) {
        int l = Ani_topline + i, y = 282 + 110 * i;
        bool have = Ani_max > 0 && l <= Ani_max;
        if (have) {
            FmAniLine &line = Ani[l];
            run_down(line.main_count, line.redraw, ms);
            run_down(line.sub_count, line.redraw, ms);
            if (!all && !line.redraw)
                continue;
            line.redraw = 0;
        } else if (!all) {
            continue;
        }
        for (int side = 0; side < 2; side++) {
            int x = side ? 510 : 380;
            TDL_FillRectS(x + 2, y, x + 129, y + 97, kBlack);
            if (have) {
                const FmAniLine &line = Ani[l];
                const FmAniFrame &f = line.frames[line.current];
                int reg = side ? f.sub : f.main;
                if (reg >= 0)
                    draw_card(x, y, reg, side ? f.sub_name : f.main_name, side ? line.sub_sel : line.main_sel,
                              (side ? line.sub_count : line.main_count) > 0);
            }
            TDL_UpdateRect(x + 2, y, x + 129, y + 97);
        }
    }
    if (all) {
        TDL_LineH(375, 385, 265, kGrid);
        TDL_UpdateRect(375, 385, 640, 386);
    }
}

void tick(int ms)
{
    for (int b = 0; b < 2; b++)
        run_down(BoxCount[b], BoxRedraw[b], ms);
    if (word(0)) {
        for (int b = 0; b < 2; b++) {
            if (BoxRedraw[b])
                draw_box(b);
            if (EnableRedraw[b])
                draw_enable(b);
        }
        if (ReposRedraw)
            draw_flags(0);
        if (LockRedraw)
            draw_flags(1);
    }
    if (any_grid())
        draw_grid(ms);
    if (word(4))
        draw_animation(ms);
}

// ---------------------------------------------------------------- touches

void touch_grid(int x, int y)
{
    bool recall = word(1) && !grid3();
    int cells = recall ? 8 : 12, top = recall ? 280 : 80;
    for (int i = 0; i < cells; i++) {
        if (!inside(x, y, cell_x(i), top + 110 * (i / 4), 130, 100))
            continue;
        int e = Reg_topline + i;
        if (e >= Reg_max || Reg[e].reg < 0)
            return;
        Reg[e].countdown = kPressMs;
        Reg[e].redraw = 1;
        if (recall && Pair && (e ^ 1) < Reg_max) {
            Reg[e ^ 1].countdown = kPressMs;
            Reg[e ^ 1].redraw = 1;
        }
        if (word(5)) {
            if (FISelID >= 0 && FISelID < Reg_max)
                Reg[FISelID].redraw = 1;
            FISelID = e;
        }
        SendMessage(LMSG_FMREGSEL, e, Reg[e].reg, MsgArg(Reg[e].name), 0);
        return;
    }
}

int touch_animation(int x, int y)
{
    for (int i = 0; i < 4; i++) {
        if (!inside(x, y, 380 + 130 * (i % 2), 280 + 110 * (i / 2), 130, 100))
            continue;
        int l = Ani_topline + i / 2, side = i % 2;
        if (!valid_line(l) || l >= Ani_max)
            return -2;
        FmAniLine &line = Ani[l];
        const FmAniFrame &f = frame_of(l);
        if ((side ? f.sub : f.main) < 0)
            return -2;
        (side ? line.sub_count : line.main_count) = kPressMs;
        line.redraw = 1;
        knob3_for(l);
        Ani_lineID = l;
        SendMessage(LMSG_FMREGSEL, l, side, MsgArg(side ? line.frames[0].sub_name : line.name), 0);
        return 0;
    }
    return 0;
}

void touch(int x, int y)
{
    if (word(0))
        for (int b = 0; b < 2; b++)
            if (inside(x, y, 110, 84 + 88 * b, 128, 80)) {
                Select = 2 * (Select / 2) + b;
                SendMessage(LMSG_FMSELCHANGE, Select, 0, 0, 0);
                BoxCount[b] = kPressMs;
                redraw_boxes();
                return;
            }
    if (any_grid())
        touch_grid(x, y);
    if (word(4))
        touch_animation(x, y);
}

void knob(intptr_t id, intptr_t value)
{
    if (id != 1)
        return;
    int v = static_cast<int>(value);
    if (any_grid()) {
        Reg_topline = 4 * (v - 1);
        set_reg_scroll(false);
        Reg_redraw_all = 1;
    }
    if (word(4) && Ani_max > 0)
        ani_move(v - 1, false);
}

void scroll(intptr_t kind, intptr_t value)
{
    int v = static_cast<int>(value);
    // The thumb reports the row it stands on counted from 0, as the list
    // gives the bar its position (top row, or top line).
    if (any_grid()) {
        int row = kind == 0 ? v : Reg_topline / 4 + v;
        Reg_topline = 4 * (row < 0 ? 0 : row);
        set_reg_scroll(false);
        Reg_redraw_all = 1;
    }
    if (word(4) && Ani_max > 0)
        ani_move(kind == 0 ? v : Ani_topline + v, true);
}

void separator()
{
    TDL_FillRect(97, 259, 702, 262, 0x45425B);
    TDL_LineH(98, 258, 605, 0x646464);
    TDL_LineH(99, 257, 603, 0x505050);
    TDL_LineH(97, 263, 606, kBlack);
    TDL_LineH(97, 264, 605, kBlack);
}

int create(const FmemDef *d)
{
    Fmem = *d;
    subscriptions("add");
    Awake = 1;
    redraw_boxes();
    EnableRedraw[0] = EnableRedraw[1] = ReposRedraw = LockRedraw = 1;
    if (word(1) || word(4))
        CreateScrollBar(0, 645, 282, 208);
    if (grid3())
        CreateScrollBar(0, 645, 82, 318);
    Reg_max = 0;
    Reg_topline = Ani_topline = 0;
    build_list();
    for (int e = 0; e < Reg_max; e++)
        Reg[e].selected = Reg[e].countdown = 0;
    if (word(0))
        separator();
    return 0;
}

int destroy()
{
    if (Awake)
        subscriptions("remove");
    Awake = 0;
    Fmem = {};
    return 1;
}

} // namespace
} // namespace fm1

using namespace fm1;

int FM_Create(const void *def, intptr_t)
{
    if (!def)
        return destroy();
    return create(static_cast<const FmemDef *>(def));
}

int FM_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    switch (msg) {
    case MSG_COMMAND:
        if (ax && bx)
            command(MsgText(ax), MsgText(bx));
        break;
    case MSG_TICK:
        if (Awake)
            tick(static_cast<int>(ax));
        break;
    case MSG_TOUCHDOWN:
        if (Awake)
            touch(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case LMSG_BTNSEL:
        if (Awake && ax && !std::strcmp(MsgText(ax), "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select") && bx)
            Net_SendCommandFormat("put %s#%s", kSelectPath, MsgText(bx));
        break;
    case LMSG_KNOBVAR:
        if (Awake)
            knob(ax, bx);
        break;
    case LMSG_SBSEL:
        if (Awake && (any_grid() || word(4)))
            scroll(ax, cx);
        break;
    case LMSG_FMCTRLCHANGE:
        if (Awake)
            build_list();
        break;
    default: break;
    }
    return 0;
}

int FM_ConvPosForWheel(int16_t *x, int16_t *y, int button)
{
    if (!Awake || !(any_grid() || word(4)))
        return 0;
    ScrollBarRecord sb = SB_GetInfo(0);
    int left = any_grid() ? 109 : 379;
    // Up to the bar's right edge (45 pixels wide).
    if (*x <= left || *y < sb.y || *y >= sb.y + sb.height || *x > sb.x + 45)
        return 0;
    *x = static_cast<int16_t>(sb.x);
    *y = static_cast<int16_t>(button == 4 ? sb.y : sb.y + sb.height - 1);
    return 1;
}

int FM_GetSelect() { return Select; }
int FM_IsPair() { return Pair; }
const FMOutEntry *FM_GetOutFilename(int channel) { return shows_still(channel) ? &Out[channel] : nullptr; }

int FM_ClearOutSelect()
{
    for (FMOutEntry &o : Out) {
        o.name[0] = 0;
        ktr_strncpy(o.kind, "Blk", sizeof o.kind);
    }
    redraw_boxes();
    return 0;
}

int FM_GetRegMax() { return Reg_max; }

int FM_GetRegNum()
{
    int n = 0;
    for (int e = 0; e < Reg_max; e++)
        n += Reg[e].reg >= 0;
    return n;
}

int FM_GetRegID(int e) { return e >= 0 && e < Reg_max ? Reg[e].reg : -999; }

int FM_GetRegID_ByIndex(int n)
{
    for (int e = 0; e < Reg_max; e++)
        if (Reg[e].reg >= 0 && n-- == 0)
            return Reg[e].reg;
    return -999;
}

const char *FM_GetRegFilename(int e) { return e >= 0 && e < Reg_max && Reg[e].reg >= 0 ? Reg[e].name : nullptr; }
int FM_GetRegSelect(int e) { return e >= 0 && e < Reg_max && Reg[e].reg >= 0 ? Reg[e].selected : 0; }

int FM_SetRegSelect(int e, int value)
{
    if (e >= Reg_max)
        return -1;
    if (e < 0) {
        for (int i = 0; i < Reg_max; i++)
            Reg[i].selected = value;
        Reg_redraw_all = 1;
        return 0;
    }
    Reg[e].selected = value;
    Reg[e].redraw = 1;
    return 0;
}

int FM_SetRegFIRedraw()
{
    Reg_redraw_all = 1;
    return 0;
}

int FM_GetAniMax(int line) { return valid_line(line) && line < Ani_max ? Ani[line].count : 0; }

int FM_GetAniSelect()
{
    for (int l = 0; l < Ani_max; l++)
        if (Ani[l].main_sel || Ani[l].sub_sel)
            return l;
    return -1;
}

int FM_SetAniSelect(int line, int side, int value)
{
    if (line < 0 || line >= Ani_max)
        return -1;
    FmAniLine &l = Ani[line];
    int v = value ? 1 : 0;
    if (!v || side < 0 || side > 1)
        l.main_sel = l.sub_sel = v;
    else if (side == 0)
        l.main_sel = v;
    else
        l.sub_sel = v;
    l.redraw = 1;
    return 0;
}

int FM_AnimationViewSel(const char *text)
{
    if (!valid_line(Ani_lineID) || Ani_lineID >= Ani_max)
        return -1;
    long v = 0;
    if (!text || !parse_dec(text, &v)) {
        Log_Output(3, LOGMOD_FMEM, "FM: animation step [%.32s] is no number", text ? text : "");
        return -1;
    }
    FmAniLine &line = Ani[Ani_lineID];
    int next = line.current + (v >= 0 ? 1 : -1);
    if (next < 0 || next >= line.count)
        return -1;
    line.current = next;
    NB_SetVar(3, line.frames[next].number);
    line.redraw = 1;
    return 0;
}

int FM_AnimationViewInput(int frame)
{
    if (!valid_line(Ani_lineID) || Ani_lineID >= Ani_max)
        return -1;
    FmAniLine &line = Ani[Ani_lineID];
    for (int i = 0; i < line.count; i++)
        if (line.frames[i].number >= frame) {
            line.current = i;
            NB_SetVar(3, line.frames[i].number);
            line.redraw = 1;
            return 0;
        }
    return 0;
}

void FM_Reset()
{
    Fmem = {};
    Awake = Select = Pair = 0;
    for (FMOutEntry &o : Out)
        o = {};
    for (ProcEntry &p : Proc)
        p = {};
    FreezeMaskLink = BoxMask[0] = BoxMask[1] = 0;
    BoxRedraw[0] = BoxRedraw[1] = EnableRedraw[0] = EnableRedraw[1] = ReposRedraw = LockRedraw = 0;
    BoxCount[0] = BoxCount[1] = 0;
    Reg_max = Reg_topline = Reg_redraw_all = 0;
    Ani_max = Ani_topline = Ani_lineID = Ani_redraw_all = 0;
    FISelID = -1;
    FIRegName[0] = 0;
}
