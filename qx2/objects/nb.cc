// Knob column: up to five knobs shown at a time, each with a caption, a
// value bar and a value text; changed by the value window, a slider drag
// or the wheel, bound to the panel knobs and fed by notifications.
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Holds the open column's knob rows in one table ended by a row whose id is not positive, and
// turns touches, wheel steps and notifications into changes of those rows. Opening a table
// subscribes its paths and assigns the visible layer's paths to panel knobs; the next opening
// first undoes both, using the old rows and the old layer. Handlers mostly just set redraw flags,
// which the tick turns into drawing. A change sent to the daemon is held for a while: the
// requested number sits in value, while shown keeps the last reported number and is what the
// screen displays.
const KnobDef NB_Non[] = {{-1, nullptr, 0, 0, 0, nullptr, 0}};
char GL_KnobSetVar[64];
int GL_MM_Knob_Protcol = 0;

namespace {

struct KnobEntry {
    int32_t id;
    const char *caption;
    int32_t format;
    double first, second, divisor;
    int32_t redraw;
    char path[1024];
    // Hash of the path without its LOCAL@ prefix, compared with the hash a notification brings.
    int32_t hash;
    double value;
    int32_t valid;
    // Displayed while pending is set; it becomes value again when the countdown runs out.
    double shown;
    int32_t pending;
    int32_t countdown;
    // The caller's pointer, not a copy, so the text must outlive the row.
    const char *text_value;
};

// Ten usable rows and one more, so that a full table still has its end row.
KnobEntry Knob[11];
char Title[256];
// LayerN is the highest layer index, not the number of layers; Title_pushed counts down the time
// the title stays drawn as pressed.
int Title_redraw = 0, Title_pushed = 0, Select = 0, DragSelect = 0, Layer = 0, LayerN = 0;
struct LayerPair {
    const KnobDef *table;
    int layer;
};
// The layer last shown for each layered table, keyed by the table's address, so reopening a table
// returns to that layer.
LayerPair LayerMem[256];
int LayerMemSelect = 0, LayerMemMax = 0;
int NoAdd = 0, NoRemove = 0, RedrawAll = 0;
double NowVar = 0;
int MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
uint32_t WheelStamp[2];
uint32_t (*Clock)() = SDL_GetTicks;

// An id packs the knob number in its low four bits and the layer in the next four: 0x23 is knob 3
// on layer 2.
int num(const KnobEntry &k) { return k.id & 0xF; }
int layer_of(const KnobEntry &k) { return (k.id >> 4) & 0xF; }
const char *sub_path(const KnobEntry &k) { return starts(k.path, "LOCAL@") ? k.path + 6 : k.path; }
// True for paths that get a panel knob: daemon paths, and LOCAL@ paths by the part after the
// prefix. Plain LOCAL paths and empty ones do not.
bool bound(const KnobEntry &k) { return k.path[0] && (!starts(k.path, "LOCAL") || starts(k.path, "LOCAL@")); }
// Half away from zero; a value beyond the integer range (or not a number)
// saturates instead of overflowing.
long round_half(double v)
{
    // Only a NaN differs from itself; it gives 0.
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647L;
    if (v <= -2147483648.0)
        return -2147483648L;
    return std::lround(v);
}
// Toward zero, saturating like round_half.
long toward_zero(double v) { return round_half(std::trunc(v)); }
bool same_caption(const char *a, const char *b) { return !std::strcmp(a ? a : "", b ? b : ""); }

int count()
{
    int n = 0;
    while (n < 10 && Knob[n].id > 0)
        n++;
    return n;
}

// Format 16 has no case of its own and prints as a rounded whole number, like any other code not
// listed.
void format_value(const KnobEntry &k, double v, char *out, size_t n)
{
    switch (k.format) {
    case 1: std::snprintf(out, n, "%.1f", v); break;
    case 2: std::snprintf(out, n, "%.2f", v); break;
    case 4: std::snprintf(out, n, "%.4f", v); break;
    case 32: std::snprintf(out, n, "%s", Frame2TC(static_cast<int>(round_half(v)), 3)); break;
    default: std::snprintf(out, n, "%ld", round_half(v)); break;
    }
}

// The value text of a put: a time-code knob's value is a frame count and
// goes to the daemon as that number.
void format_put(const KnobEntry &k, double v, char *out, size_t n)
{
    if (k.format == 32)
        std::snprintf(out, n, "%ld", round_half(v));
    else
        format_value(k, v, out, n);
}

// Time-code limits are given as frame counts, not as time codes.
void format_limit(const KnobEntry &k, double v, char *out, size_t n)
{
    if (k.format == 16 || k.format == 32)
        std::snprintf(out, n, "%ld", round_half(v));
    else
        std::snprintf(out, n, "%g", v);
    // Cuts the text to 15 characters, so out must hold at least 16 bytes whatever n says.
    out[15] = 0;
}

double current(const KnobEntry &k) { return k.pending ? k.shown : k.value; }

// Maps a value to 0-80 pixels along the bar. With limits -100 and 100, 50 gives 0.75 and pixel 60;
// with the limits swapped it gives 0.25 and pixel 20. The limits must differ, which the callers
// check.
int fraction_pos(const KnobEntry &k, double v)
{
    if (k.format == 16)
        v = static_cast<double>(round_half(v));
    double f = (v - k.first) / (k.second - k.first);
    f = !(f > 0) ? 0 : f > 1 ? 1 : f; // also a value that is not a number
    return static_cast<int>(f * 80 + 0.5);
}

// A knob slot (x 706-799, 80 pixels from its top y) with the picture at
// its corner. The slot is cleared to the screen's colour first: the value
// text lies below where a smaller picture reaches, and the slot must not
// keep the text of an earlier value or of a knob that was there before.
void slot_picture(int y, const char *pic, bool update)
{
    TDL_FillRectS(706, y, 799, y + 79, 0x45425B);
    TDL_PutS(706, y, GFX_Get(pic));
    if (update)
        TDL_UpdateRect(706, y, 799, y + 79);
}

void draw_knob(KnobEntry &k)
{
    // Knob 1 starts at y 127 and knob 5 at 455, the same grid the touch code divides back into
    // slots.
    int y = 45 + 82 * num(k);
    slot_picture(y, Select == k.id ? "NB_on" : "NB_off", false);
    TDL_SymbolS(720, y + 10, k.caption ? k.caption : "", 3, 0xFFFFFF);
    TDL_FillRectS(714, y + 35, 794, y + 44, 0x006464);
    if (num(k) == DragSelect) {
        TDL_LineHS(714, y + 34, 80, 0x00FFFF);
        TDL_LineHS(714, y + 45, 80, 0x00FFFF);
    }
    if (k.valid && k.first != k.second) {
        int o = fraction_pos(k, current(k));
        // Shades both sides of the marker from 146 down to 100, which is 0x64, the bar's own
        // colour, so the glow fades out without an edge. It starts at 2 because the marker itself
        // covers the columns at 0 and 1.
        for (int i = 2; i <= 25; i++) {
            uint32_t c = static_cast<uint32_t>(146 - 2 * (i - 2));
            uint32_t colour = (c << 8) | c;
            if (o - i >= 0)
                TDL_LineVS(714 + o - i, y + 35, 10, colour);
            if (o + i <= 80)
                TDL_LineVS(714 + o + i, y + 35, 10, colour);
        }
        TDL_LineVS(714 + o, y + 35, 10, 0x00FFFF);
        if (o > 0)
            TDL_LineVS(713 + o, y + 35, 10, 0x00FFFF);
        if (o < 80)
            TDL_LineVS(715 + o, y + 35, 10, 0x00FFFF);
    }
    char text[64];
    // Only a time-code knob whose first limit is negative shows the text given through
    // NB_SetStrVar.
    if (k.format == 32 && k.first < 0 && k.text_value)
        ktr_strncpy(text, k.text_value, sizeof text);
    else
        format_value(k, current(k), text, sizeof text);
    TDL_SymbolS(790 - TDL_GetSymbolWidth(text, 7), y + 50, text, 7, k.valid ? 0x78FFFF : 0x3C7878);
    TDL_UpdateRect(706, y, 799, y + 79);
    k.redraw = 0;
}

void draw_title()
{
    const char *pic = LayerN == 0 ? "NBS_blank" : Title_pushed ? "NBS_on" : "NBS_off";
    TDL_PutS(706, 73, GFX_Get(pic));
    TDL_SymbolS(713, 83, Title, 4, 0xFFFFFF);
    if (LayerN > 0) {
        char t[32];
        // With LayerN 2 the first layer reads "1/3".
        std::snprintf(t, sizeof t, "%d/%d", Layer + 1, LayerN + 1);
        TDL_SymbolS(766, 104, t, 5, 0xC8C8C8);
    }
    TDL_UpdateRect(706, 73, 799, 126);
    Title_redraw = 0;
}

void blank_slots()
{
    for (int n = 1; n <= 5; n++)
        slot_picture(45 + 82 * n, "NB_blank", true);
}

// Goes by the current Layer and rows, so it must run before either changes. Knob numbers start at
// 1 and panel names at 0, so knob 1 is Knob0.
void unbind_layer()
{
    for (int i = 0; i < count(); i++)
        if (layer_of(Knob[i]) == Layer && bound(Knob[i]))
            Net_SendCommandFormat("assign Knob%X#null", num(Knob[i]) - 1);
}

void bind_layer()
{
    for (int i = 0; i < count(); i++)
        if (layer_of(Knob[i]) == Layer && bound(Knob[i]))
            Net_SendCommandFormat("assign Knob%X#%s", num(Knob[i]) - 1, sub_path(Knob[i]));
}

// Starts the row from zero, so it is not valid and not pending. The caption pointer is kept, so
// the definition's text must outlive the row.
void copy_row(KnobEntry &k, const KnobDef &d)
{
    k = {};
    k.id = d.id;
    k.caption = d.caption;
    k.format = d.format;
    k.first = d.first;
    k.second = d.second;
    k.divisor = d.divisor;
    // Title goes into the decoding, so it must be set before rows are copied.
    DecodeCommandWithVar(k.path, d.command ? d.command : "", Title, sizeof k.path);
    k.hash = Hash(sub_path(k));
    k.redraw = 1;
}

// Rows may share an id; the last one wins. Id 0 never matches, so an empty selection finds
// nothing.
KnobEntry *find_last(int id)
{
    KnobEntry *r = nullptr;
    for (int i = 0; i < count(); i++)
        if (Knob[i].id == id)
            r = &Knob[i];
    return r;
}

// The same knob number can occur on several layers; only the visible one counts here.
KnobEntry *knob_at(int n)
{
    for (int i = 0; i < count(); i++)
        if (num(Knob[i]) == n && layer_of(Knob[i]) == Layer)
            return &Knob[i];
    return nullptr;
}

// Reports a value twice, rounded and then in full. The second message carries the address of v,
// which is gone once this returns, so a receiver has to copy the number.
void local_messages(KnobEntry &k, double v, int cx)
{
    SendMessage(LMSG_KNOBVAR, k.id, round_half(v), cx, 0);
    SendMessage(LMSG_KNOBFVAR, k.id, MsgArg(&v), cx, 0);
}

// Clamps the new value between the limits in whichever order they stand, then goes by path: a
// common panel knob is stored and reported by message, a LOCAL knob is only reported and its row
// left alone, and any other is put to the daemon and held as pending.
void apply_new(KnobEntry &k, double nv, bool slider_or_down)
{
    double lo = std::min(k.first, k.second), hi = std::max(k.first, k.second);
    nv = nv < lo ? lo : nv > hi ? hi : nv;
    if (starts(k.path, "Panel@Common@Knob")) {
        k.value = nv;
        k.valid = 1;
        if (k.pending)
            k.countdown = 500;
        k.redraw = 1;
        local_messages(k, nv, 1);
    } else if (starts(k.path, "LOCAL")) {
        bool crop = (GL_NowPage & 0xF00FFFFF) == PAGE_ANY_KEY_VQE_WIPE_ADJUST ||
                    (GL_NowPage & PAGE_BANK_DIGIT_CLEAR) == PAGE_ANY_BANK_VQE_WIPE_MODIFY;
        const char *c = k.caption ? k.caption : "";
        // For these crop knobs LMSG_KNOBVAR carries the address of the unrounded value and a cx of
        // 0, and no LMSG_KNOBFVAR follows.
        if (crop && (((!std::strcmp(c, "H") || !std::strcmp(c, "All")) && k.first == -100) ||
                     (!std::strcmp(c, "V") && k.first == 100)))
            SendMessage(LMSG_KNOBVAR, k.id, MsgArg(&nv), 0, 0);
        else
            local_messages(k, nv, 1);
    } else {
        // On these pages a drag or a wheel-down step stops at 0: H and All cannot go above it, V
        // cannot go below it.
        if (slider_or_down &&
            (GL_NowPage == PAGE_VQE_EDGE || (GL_NowPage & 0xF00FFFFF) == PAGE_ANY_KEY_PROCKEY_BORDER_CROP)) {
            if ((std::strstr(k.path, "@Border/Crop@Crop@H") || std::strstr(k.path, "@Border/Crop@Crop@All")) && nv > 0)
                nv = 0;
            if (std::strstr(k.path, "@Border/Crop@Crop@V") && nv < 0)
                nv = 0;
        }
        char text[64];
        format_put(k, nv, text, sizeof text);
        Net_SendCommandFormat("put %s#%s", k.path, text);
        Net_SendCommandFormat("read %s", k.path);
        // Only the first change of a burst saves the old value. Going from 10 to 20 and then 30
        // keeps shown at 10; saving again would store the unconfirmed 20. If no notification
        // arrives before the countdown ends, value falls back to 10.
        if (!k.pending) {
            k.shown = k.value;
            k.pending = 1;
        }
        k.countdown = 500;
        k.value = nv;
        k.valid = 1;
        k.redraw = 1;
    }
}

void tap(int n)
{
    // The knob selected before must be redrawn to lose its highlight.
    if (KnobEntry *prev = find_last(Select))
        prev->redraw = 1;
    KnobEntry *k = knob_at(n);
    if (!k)
        return;
    // An armed default button turns the tap into a reset of this knob, is disarmed by it, and
    // leaves the selection as it was. A tap on an empty slot has already returned, so the button
    // stays armed.
    if (BA_IsDefaultButton()) {
        if (std::strstr(k->path, "Panel@Common@"))
            SendMessage(LMSG_KNOBDEFAULT, k->id, 0, 0, 0);
        else
            Net_SendCommandFormat("default %s", k->path);
        BA_SetDefaultButton(0);
        return;
    }
    int was = Select;
    Select = k->id;
    k->redraw = 1;
    NowVar = current(*k);
    format_value(*k, NowVar, GL_KnobSetVar, sizeof GL_KnobSetVar);
    char lo[32], hi[32];
    format_limit(*k, k->first, lo, sizeof lo);
    format_limit(*k, k->second, hi, sizeof hi);
    int flags = k->format == 32 ? 2 : 0;
    // An earlier selection means the value window is changed in place instead of being created.
    if (was) {
        ChangeWindow(k->caption, lo, hi, flags, 0);
        std::printf("**ischange**\n");
    } else {
        // Static, so the address handed to CreateWindow stays valid after this returns.
        static char frames[32];
        std::snprintf(frames, sizeof frames, "%ld", round_half(NowVar));
        CreateWindow(13, k->caption, lo, hi, flags, k->format == 32 ? static_cast<const void *>(frames) : nullptr);
    }
}

void layer_switch()
{
    if (LayerN <= 0)
        return;
    // Unbinding needs the old Layer and binding the new one, so the step between them cannot move.
    // With LayerN 2 the layers run 0, 1, 2, 0.
    unbind_layer();
    Layer = Layer >= LayerN ? 0 : Layer + 1;
    Title_redraw = 1;
    Title_pushed = 150;
    bind_layer();
    for (int i = 0; i < count(); i++)
        Knob[i].redraw = 1;
    // Slots without a knob on the new layer would otherwise keep the old picture; the flagged rows
    // are painted over the blanks at the next tick.
    blank_slots();
    LayerMem[LayerMemSelect].layer = Layer;
    SendMessage(0x1000001F, Layer, 0, 0, 0);
}

// Replaces the column. Returns 1 when there is no table (null or -1), which empties the rows but
// asks for no redraw, and 0 otherwise.
int create(const KnobDef *table, const char *title)
{
    unbind_layer();
    // Set when the old rows were opened without add; their removes are skipped this once.
    if (NoRemove) {
        NoRemove = 0;
    } else {
        for (int i = 0; i < count(); i++)
            if ((Knob[i].path[0] && !starts(Knob[i].path, "LOCAL")) || starts(Knob[i].path, "LOCAL@"))
                Net_SendCommandFormat("remove %s", sub_path(Knob[i]));
    }
    if (!table || reinterpret_cast<intptr_t>(table) == -1) {
        Knob[0].id = -1;
        return 1;
    }
    // The caller may pass the buffer NB_GetTitle returns, which must not be copied onto itself.
    if (title != Title)
        ktr_strncpy(Title, title ? title : "", sizeof Title);
    int n = 0;
    LayerN = 0;
    for (const KnobDef *d = table; d->id > 0; d++) {
        // Row ten is the end row's place, so an eleventh definition is dropped.
        if (n == 10) {
            Log_Output(9, LOGMOD_NB, "Buffer overflow for NB Objects!!\n");
            break;
        }
        copy_row(Knob[n], *d);
        LayerN = std::max(LayerN, (d->id >> 4) & 0xF);
        n++;
    }
    // count() relies on this end row, so it must be written before the add and bind loops below.
    Knob[n].id = -1;
    Select = 0;
    Layer = 0;
    // Restores the remembered layer before bind_layer, so the panel knobs get the paths of the
    // layer that will be shown.
    if (LayerN > 0) {
        int i = 0;
        while (i < LayerMemMax && LayerMem[i].table != table)
            i++;
        if (i < LayerMemMax) {
            Layer = LayerMem[i].layer;
            LayerMemSelect = i;
        } else {
            LayerMemSelect = LayerMemMax;
            LayerMem[LayerMemMax] = {table, 0};
            LayerMemMax = (LayerMemMax + 1) % 256;
        }
    }
    Title_redraw = 1;
    RedrawAll = 1;
    MinX = 706;
    MinY = 73;
    MaxX = 799;
    MaxY = 545;
    // Passes the skipped add on to the next create, which then skips the matching remove.
    if (NoAdd) {
        NoRemove = 1;
        NoAdd = 0;
    } else {
        for (int i = 0; i < n; i++)
            if ((Knob[i].path[0] && !starts(Knob[i].path, "LOCAL")) || starts(Knob[i].path, "LOCAL@"))
                Net_SendCommandFormat("add %s", sub_path(Knob[i]));
    }
    bind_layer();
    SendMessage(LMSG_KNOBCREATE, BT_GetKnobAssign(), MsgArg(Title), 0, 0);
    return 0;
}

} // namespace

int NB_Create(const void *def, intptr_t title)
{
    return create(static_cast<const KnobDef *>(def), reinterpret_cast<const char *>(title));
}

int NB_Create_NoAdd(const KnobDef *table, const char *title)
{
    NoAdd = 1;
    create(table, title);
    return 0;
}

// A table with only an end row still sets the title and repaints the slots blank, unlike a null
// table.
int NB_CreateBlank()
{
    create(NB_Non, "");
    return 0;
}

int NB_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    int x = static_cast<int>(ax), y = static_cast<int>(bx);
    switch (msg) {
    case MSG_TICK:
        // Blanks go first, so that the flagged knobs are drawn over them in the same tick.
        if (RedrawAll) {
            blank_slots();
            RedrawAll = 0;
        }
        for (int i = 0; i < count(); i++) {
            KnobEntry &k = Knob[i];
            // ax is the amount the countdown loses per tick. At zero the reported number replaces
            // the requested one, whether or not a notification came.
            if (k.pending && k.countdown > 0) {
                k.countdown -= static_cast<int>(ax);
                if (k.countdown <= 0) {
                    k.countdown = 0;
                    k.value = k.shown;
                    k.pending = 0;
                    k.redraw = 1;
                }
            }
            if (k.redraw) {
                if (layer_of(k) == Layer && num(k) >= 1 && num(k) <= 5)
                    draw_knob(k);
                // Rows on hidden layers drop their flag undrawn; layer_switch flags every row
                // again.
                k.redraw = 0;
            }
        }
        if (Title_redraw)
            draw_title();
        if (Title_pushed) {
            Title_pushed -= static_cast<int>(ax);
            if (Title_pushed <= 0) {
                Title_redraw = 1;
                Title_pushed = 0;
            }
        }
        break;
    case MSG_COMMAND: {
        if (!ax || !bx)
            break;
        const char *path = MsgText(ax), *value = MsgText(bx);
        for (int i = 0; i < count(); i++) {
            KnobEntry &k = Knob[i];
            // The hash only rules rows out quickly; the path comparison below decides. The loop
            // goes on after a match, so several rows with one path are all updated.
            if (k.hash != static_cast<int32_t>(cx))
                continue;
            if (starts(k.path, "LOCAL@")) {
                if (std::strcmp(k.path + 6, path))
                    continue;
                if (starts(path, "Panel@Common@Knob") && layer_of(k) == Layer) {
                    // The divisor multiplies here but divides for a plain panel knob: with divisor
                    // 10, a turn of 5 sends 50 here and adds 0.5 there.
                    double d = std::atof(value) * k.divisor;
                    SendMessage(LMSG_KNOBDIFF, k.id, MsgArg(&d), 0, 0);
                }
                continue;
            }
            if (std::strcmp(k.path, path))
                continue;
            if (starts(path, "Panel@Common@Knob")) {
                // A panel turn is ignored for hidden layers, and while the value window or another
                // pane is active.
                if (layer_of(k) != Layer || GetWindow() || Pane_GetActiveID() > 0)
                    continue;
                long before = round_half(k.value);
                if (k.divisor != 0)
                    k.value += std::atof(value) / k.divisor;
                // The first value is checked first; a falling knob (first
                // above second) is kept between its two ends as well.
                bool rising = k.first <= k.second;
                if (rising ? k.value < k.first : k.value > k.first) {
                    k.value = k.first;
                    SendMessage(LMSG_KNOBLOWER, k.id, toward_zero(k.first), 0, 0);
                }
                if (rising ? k.value > k.second : k.value < k.second) {
                    k.value = k.second;
                    SendMessage(LMSG_KNOBUPPER, k.id, toward_zero(k.second), 0, 0);
                }
                // Raised only around the value messages below, so their receivers can tell a panel
                // turn from other changes.
                GL_MM_Knob_Protcol = 1;
                double v = k.value;
                // The whole-number message goes out only when the rounded value changes: 10.2 to
                // 10.4 sends just the LMSG_KNOBFVAR.
                if (round_half(v) != before)
                    SendMessage(LMSG_KNOBVAR, k.id, round_half(v), 0, 0);
                SendMessage(LMSG_KNOBFVAR, k.id, MsgArg(&v), 0, 0);
                if (k.pending)
                    k.countdown = 500;
                GL_MM_Knob_Protcol = 0;
            } else if (k.pending) {
                k.shown = std::atof(value);
            } else {
                k.value = std::atof(value);
            }
            k.valid = 1;
            k.redraw = 1;
        }
        break;
    }
    case MSG_TOUCHDOWN: {
        if (x < MinX || x > MaxX || y < MinY || y > MaxY)
            break;
        if (cx == 2) {
            // Division truncates toward zero, so without the test y 126 would also give slot 0.
            int slot = y >= 127 ? (y - 127) / 82 : -1;
            KnobEntry *k = (slot >= 0 && slot < 5 && y <= 127 + 82 * slot + 81) ? knob_at(slot + 1) : nullptr;
            if (k) {
                if (std::strstr(k->path, "Panel@Common@"))
                    SendMessage(LMSG_KNOBDEFAULT, k->id, 0, 0, 0);
                else {
                    Net_SendCommandFormat("default %s", k->path);
                    Net_SendCommandFormat("read %s", k->path);
                }
            }
            break;
        }
        if (cx != 3 && x >= 706 && x <= 792 && y >= 73 && y <= 120) {
            layer_switch();
            break;
        }
        // A press with cx 3 does the opposite of the current mouse mode. Other presses drag only
        // in slider mode, and an armed default button sends them to tap instead.
        bool slider = cx == 3 ? !GL_MouseSliderControl : (GL_MouseSliderControl && !BA_IsDefaultButton());
        if (slider) {
            int slot = y >= 127 ? (y - 127) / 82 : -1;
            if (slot >= 0 && slot < 5)
                if (KnobEntry *k = knob_at(slot + 1)) {
                    DragSelect = slot + 1;
                    k->redraw = 1;
                    int o = k->first != k->second ? fraction_pos(*k, current(*k)) : 0;
                    // Moves the pointer onto the marker, so the drag starts from the current value
                    // instead of jumping: position 60 in the first slot puts it at x 774, y 167.
                    SDL_WarpMouse(static_cast<Uint16>(714 + o), static_cast<Uint16>(167 + 82 * slot));
                }
        } else if (y >= 127 && y <= 534) {
            tap((y - 127) / 82 + 1);
        }
        break;
    }
    case MSG_TOUCHUP:
        if (DragSelect) {
            if (KnobEntry *k = knob_at(DragSelect))
                k->redraw = 1;
            DragSelect = 0;
        }
        break;
    case MSG_DRAG: {
        bool held = GL_MouseSliderControl ? cx != 0 : dx != 0;
        if (held && DragSelect)
            if (KnobEntry *k = knob_at(DragSelect))
                apply_new(*k, k->first + (x - 714) * (k->second - k->first) / 80, true);
        break;
    }
    case MSG_WHEELUP: case MSG_WHEELDOWN: {
        if (x < 706 || x > 799 || y < 127 || y > 534)
            break;
        KnobEntry *k = knob_at((y - 127) / 82 + 1);
        if (!k)
            break;
        int dir = msg == MSG_WHEELUP ? 0 : 1;
        uint32_t now = Clock();
        // Keeps the time since the last step in this direction at 1 or more, since it is a divisor
        // below.
        if (now <= WheelStamp[dir])
            now = WheelStamp[dir] + 1;
        double dt = now - WheelStamp[dir];
        double step;
        if (k->format == 16 || k->format == 32)
            step = dir ? 1 : -1;
        else
            step = dir ? (k->second - k->first) / 100 * 10 / dt : (k->first - k->second) / 100 * 10 / dt;
        // Steps from the requested value, not the displayed one, so quick steps add up before the
        // daemon answers.
        apply_new(*k, k->value + step, dir == 1);
        WheelStamp[dir] = now;
        break;
    }
    default: break;
    }
    return 0;
}

// Appends one row to the open column, or returns -1 for a null row or a full table. LayerN is not
// raised, so a row above it cannot be reached by switching layers.
int NB_PushTable(const KnobDef *row)
{
    Log_Output(3, LOGMOD_NB, "NB_PushTable(%d) called.", row ? row->id : 0);
    int n = count();
    if (!row || n > 9)
        return -1;
    copy_row(Knob[n], *row);
    Knob[n + 1].id = -1;
    if (Knob[n].path[0] && !starts(Knob[n].path, "LOCAL")) {
        Net_SendCommandFormat("add %s", Knob[n].path);
        if (layer_of(Knob[n]) == Layer)
            Net_SendCommandFormat("assign Knob%X#%s", num(Knob[n]) - 1, Knob[n].path);
    }
    return 0;
}

static void pop_at(int i)
{
    KnobEntry &k = Knob[i];
    if (k.path[0] && !starts(k.path, "LOCAL")) {
        Net_SendCommandFormat("remove %s", k.path);
        if (layer_of(k) == Layer)
            Net_SendCommandFormat("assign Knob%X#null", num(k) - 1);
    }
    // Painted at once, because the row is about to vanish and no tick would clear its slot.
    if (num(k) >= 1 && num(k) <= 5)
        slot_picture(45 + 82 * num(k), "NB_blank", true);
    // Ends the table here, so the row must be the last, or the caller must close the gap.
    k.id = -1;
}

int NB_PopTable()
{
    Log_Output(3, LOGMOD_NB, "NB_PopTable() called.");
    int n = count();
    if (n == 0)
        return -1;
    pop_at(n - 1);
    return 0;
}

int NB_PushTable2(const KnobDef *row)
{
    Log_Output(3, LOGMOD_NB, "NB_PushTable2(%d) called.", row ? row->id : 0);
    if (!row)
        return -1;
    for (int i = 0; i < count(); i++)
        if (Knob[i].id == row->id && same_caption(Knob[i].caption, row->caption))
            return -1;
    return NB_PushTable(row);
}

int NB_PopTable2(const KnobDef *row)
{
    Log_Output(3, LOGMOD_NB, "NB_PopTable2() called.");
    if (!row)
        return -1;
    int n = count(), found = -1;
    for (int i = 0; i < n; i++)
        if (Knob[i].id == row->id && same_caption(Knob[i].caption, row->caption))
            found = i;
    if (found < 0)
        return -1;
    pop_at(found);
    // Moves the later rows and the end row down by one. n was taken before pop_at, since count()
    // would now stop at the gap.
    for (int i = found; i < n; i++)
        Knob[i] = Knob[i + 1];
    return 0;
}

static int set_command(int id, const char *tmpl, bool add)
{
    KnobEntry *k = nullptr;
    for (int i = 0; i < count() && !k; i++)
        if (Knob[i].id == id)
            k = &Knob[i];
    if (!k)
        return -1;
    // The old path must be released before DecodeCommand overwrites it.
    if (add) {
        if ((k->path[0] && !starts(k->path, "LOCAL")) || starts(k->path, "LOCAL@")) {
            Net_SendCommandFormat("remove %s", sub_path(*k));
            Net_SendCommandFormat("assign Knob%X#null", num(*k) - 1);
        }
    } else {
        Net_SendCommandFormat("assign Knob%X#null", num(*k) - 1);
    }
    DecodeCommand(k->path, tmpl ? tmpl : "", sizeof k->path);
    k->hash = Hash(sub_path(*k));
    k->value = k->shown = 0;
    k->valid = 0;
    k->redraw = 1;
    Net_SendCommandFormat("assign Knob%X#%s", num(*k) - 1, k->path);
    Net_SendCommandFormat(add ? "add %s" : "read %s", k->path);
    // These rows were never added, so the next create must not remove them.
    if (!add)
        NoRemove = 1;
    return 0;
}

int NB_SetCommand(int id, const char *tmpl) { return set_command(id, tmpl, true); }
int NB_SetCommand_NoAdd(int id, const char *tmpl) { return set_command(id, tmpl, false); }

int NB_SetVar(int id, double v)
{
    Log_Output(1, LOGMOD_NB, "NB_SetVar(%d, %f) called", id, v);
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    // Sets both numbers, so a running hold does not bring back the old one when it ends.
    k->value = k->shown = v;
    k->valid = k->redraw = 1;
    return 0;
}

int NB_SetDispVar(int id, double v)
{
    Log_Output(1, LOGMOD_NB, "NB_SetDispVar(%d, %f) called", id, v);
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    k->shown = v;
    k->valid = 1;
    // Starts a hold only when none is running; otherwise the requested value and its countdown
    // stay untouched.
    if (!k->pending) {
        k->value = v;
        k->pending = 1;
        k->countdown = 500;
    }
    k->redraw = 1;
    return 0;
}

int NB_SetStrVar(int id, const char *text)
{
    Log_Output(1, LOGMOD_NB, "NB_SetStrVar(%d, %s) called", id, text ? text : "");
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    k->text_value = text;
    k->valid = k->redraw = 1;
    return 0;
}

int NB_InvalidVar(int id)
{
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    k->value = 0;
    k->valid = 0;
    k->redraw = 1;
    return 0;
}

int NB_SetMinMax(int id, double first, double second)
{
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    k->first = first;
    k->second = second;
    k->redraw = 1;
    return 0;
}

// Only ever widens the range, in its own direction: 100 to -100 given 120 and -50 becomes 120 to
// -100.
int NB_AddMinMax(int id, double a, double b)
{
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    if (k->first <= k->second) {
        if (a < k->first) k->first = a;
        if (b > k->second) k->second = b;
    } else {
        if (a > k->first) k->first = a;
        if (b < k->second) k->second = b;
    }
    k->redraw = 1;
    return 0;
}

int NB_SetCaption(int id, const char *caption)
{
    KnobEntry *k = find_last(id);
    if (!k)
        return -1;
    k->caption = caption;
    k->redraw = 1;
    return 0;
}

int NB_GetLayer() { return Layer; }
const char *NB_GetTitle() { return Title; }

int NB_GetKnob_info(const char *caption, char *path, double *value, int size)
{
    for (int i = 0; i < count(); i++)
        if (Knob[i].caption && caption && !std::strcmp(Knob[i].caption, caption)) {
            if (path && size > 0)
                ktr_strncpy(path, Knob[i].path, static_cast<unsigned>(size));
            if (value)
                *value = current(Knob[i]);
            return Knob[i].id;
        }
    return -1;
}

int NB_SetSelect(int id)
{
    if (KnobEntry *k = find_last(Select))
        k->redraw = 1;
    Select = id;
    GL_KnobSetVar[0] = 0;
    return 0;
}

// Sends to the selected knob without clamping. A daemon knob's row is not changed here; its
// display follows the notification.
int NB_SendValue(double v)
{
    KnobEntry *k = find_last(Select);
    if (!k)
        return -1;
    if (starts(k->path, "Panel@Common@Knob")) {
        k->value = v;
        k->valid = k->redraw = 1;
        local_messages(*k, v, 1);
    } else if (starts(k->path, "LOCAL")) {
        local_messages(*k, v, 1);
    } else {
        char text[64];
        format_put(*k, v, text, sizeof text);
        Net_SendCommandFormat("put %s#%s", k->path, text);
    }
    return 0;
}

int NB_SendValue2(int id, double v)
{
    // NB_SendValue works on the selection, so it is borrowed for the call and then put back.
    int keep = Select;
    Select = id;
    int r = NB_SendValue(v);
    Select = keep;
    return r;
}

int NB_SendTrimValue(double delta)
{
    KnobEntry *k = find_last(Select);
    if (!k)
        return -1;
    double lo = std::min(k->first, k->second), hi = std::max(k->first, k->second);
    // Clamped here because NB_SendValue does not do it.
    double v = k->value + delta;
    v = v < lo ? lo : v > hi ? hi : v;
    NowVar = v;
    return NB_SendValue(v);
}

// Gives 0 for an unknown id too, so the result alone does not show that the knob exists.
double NB_GetVar(int id)
{
    KnobEntry *k = find_last(id);
    return k ? current(*k) : 0;
}

int NB_GetSlot(int n, const char **caption, int *valid)
{
    KnobEntry *k = knob_at(n);
    if (!k)
        return -1;
    if (caption)
        *caption = k->caption;
    if (valid)
        *valid = k->valid;
    return 0;
}

void NB_ResetState()
{
    std::memset(Knob, 0, sizeof Knob);
    Knob[0].id = -1;
    Select = DragSelect = Layer = LayerN = 0;
    // Zeroing the count is enough to forget the layers, as lookups stop there.
    LayerMemMax = LayerMemSelect = 0;
    NoAdd = NoRemove = RedrawAll = 0;
    Title[0] = 0;
    Title_redraw = Title_pushed = 0;
    NowVar = 0;
    MinX = MinY = MaxX = MaxY = 0;
    WheelStamp[0] = WheelStamp[1] = 0;
    Clock = SDL_GetTicks;
}

void NB_SetClock(uint32_t (*clock)()) { Clock = clock ? clock : SDL_GetTicks; }
