// Button array: up to 32 buttons of a page, each bound to up to eight menu
// paths; touches become put commands or local messages, notifications
// become lamps, greyed states and knob column changes.
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Keeps the current page's buttons in one fixed table and drives them by messages. BT_Create fills
// the table from definition rows and subscribes to their paths; from then on BT_Proc paints on
// ticks, selects on touches and feeds notifications to the tally callbacks. A touch does not
// change a lamp itself: the put goes out, and the lamp follows when the notification comes back.
// Callbacks and setters mostly just mark an entry for redraw, and the next tick paints it. The
// knob column has at most one owner, held in NBAssign and mirrored to the page.
constexpr int kMax = 32;
// The list ends at the first entry whose id is not positive. The extra element leaves room for
// that end mark when all 32 places are taken.
ButtonEntry Button[kMax + 1];
// Id of the button that owns the knob column, or -1 when none does.
int NBAssign = -1;
// Id of the button touched last; bt_tly_normal uses it to decide who may claim a free knob column.
int PushedButton = -1;
// Box around the buttons of the page, used to reject touches early and to clear the area. The
// start values are inverted, so the first button sets all four sides, and MaxX stays 0 on a page
// without buttons.
int MinX = 65535, MinY = 65535, MaxX = 0, MaxY = 0;
// Asks the next tick for a full repaint, so that several changes in a row cost one repaint.
int RedrawAll = 0;
char WorkBuf[1024];

// Paths beginning with LOCAL are not sent by the subscription loops or by bt_sel_normal; a touch
// on them becomes an LMSG_BTNSEL message.
bool is_local(const char *p) { return !std::strncmp(p, "LOCAL", 5); }

// Stops at the end mark, so an id of 0 or -1 finds nothing. Callers rely on this when they pass
// NBAssign while it is -1.
ButtonEntry *find(int id)
{
    for (int i = 0; i < kMax && Button[i].id > 0; i++)
        if (Button[i].id == id)
            return &Button[i];
    return nullptr;
}

// Knob column of a button: codes 0-255 are the special knob selection,
// anything else a knob table (-1 gives the empty column).
void build_knob(ButtonEntry *b)
{
    if (b->knob >= 0 && b->knob <= 255)
        special_knob(b);
    else
        NB_Create(reinterpret_cast<const KnobDef *>(b->knob), reinterpret_cast<intptr_t>(b->caption));
}

// The local owner, the page's copy and the column on screen have to change together; otherwise
// BT_Create could give the column back to a button that has lost it.
void drop_knob()
{
    NBAssign = -1;
    Page_SetKnobAssign(-1);
    NB_CreateBlank();
}

// Splits a template at the '#' in front of its value: "path#H" gives the argument "H" and the
// command "path". The hash is taken after DecodeCommand, because notifications are compared with
// the decoded path.
void expand(ButtonEntry *b, int k, const char *tmpl)
{
    char buf[1024];
    ktr_strncpy(buf, tmpl, sizeof buf);
    char *var = FindVarPointer(buf);
    ktr_strncpy(b->argument[k], var, sizeof b->argument[k]);
    if (var > buf && var[-1] == '#')
        var[-1] = 0;
    DecodeCommand(b->command[k], buf, sizeof b->command[k]);
    b->hash[k] = Hash(b->command[k]);
}

// Group frames of the buttons; with clearing from the tick.
void redraw_all(bool clear)
{
    // Holds one box per group name. Ten groups fit; buttons of an eleventh are still flagged for
    // redraw but get no frame.
    struct Grp {
        char name[64];
        int x1, y1, x2, y2;
    } g[10];
    int n = 0;
    for (int i = 0; i < kMax && Button[i].id > 0; i++) {
        ButtonEntry &b = Button[i];
        b.redraw = 1;
        // Cut-off buttons do not stretch the frame, so a group shrinks to its remaining buttons
        // and vanishes when none is left.
        if (b.state == 2 || !b.group || !b.group[0])
            continue;
        int j = 0;
        // 63 characters are compared because that is what the 64-byte copy can hold; a longer name
        // would otherwise not match its own shortened copy.
        while (j < n && std::strncmp(g[j].name, b.group, 63))
            j++;
        if (j == n) {
            if (n == 10)
                continue;
            ktr_strncpy(g[n].name, b.group, sizeof g[n].name);
            g[n].x1 = b.x1, g[n].y1 = b.y1, g[n].x2 = b.x2, g[n].y2 = b.y2;
            n++;
        } else {
            g[j].x1 = std::min(g[j].x1, b.x1), g[j].y1 = std::min(g[j].y1, b.y1);
            g[j].x2 = std::max(g[j].x2, b.x2), g[j].y2 = std::max(g[j].y2, b.y2);
        }
    }
    // When every button lies in the work area (x 99-700, y 75-524) but the
    // top row sits so high that the group-caption band above it would reach
    // the work area's frame, the band stays inside the frame.
    if (clear && MaxX > 0) {
        // The margins match the frames drawn below: 4 pixels at the sides, 17 above for the
        // caption tab and 2 beneath. With MinX 100 and MinY 80 the box would start at 96, 63; the
        // limits move it to 99, 75.
        int x1 = MinX - 4, y1 = MinY - 17, x2 = MaxX + 4, y2 = MaxY + 2;
        if (y1 < 75 && MinX >= 99 && MinY >= 75 && MaxX <= 700 && MaxY <= 524) {
            x1 = std::max(x1, 99), y1 = std::max(y1, 75);
            x2 = std::min(x2, 700), y2 = std::min(y2, 524);
        }
        TDL_FillRectS(x1, y1, x2, y2, 0x100E18);
    }
    for (int j = 0; j < n; j++) {
        const char *cap = g[j].name;
        uint32_t frame = 0x3C5096;
        // The first character can be a mark that is not shown. '@' turns the frame grey, and the
        // other four keep the normal colour. As grouping uses the full name, "#Key" and "$Key" get
        // two frames with the same caption.
        if (cap[0] == '@') {
            cap++;
            frame = 0x555555;
        } else if (cap[0] == '#' || cap[0] == '$' || cap[0] == '%' || cap[0] == '&') {
            cap++;
        }
        int x1 = g[j].x1, y1 = g[j].y1, x2 = g[j].x2, y2 = g[j].y2;
        int w = TDL_GetSymbolWidth(cap, 3);
        // The bar on top, two sides and bottom line make up the frame. The bottom line is x2 - x1
        // + 9 long because it runs from x1 - 4 to x2 + 4 inclusive.
        TDL_FillRectS(x1 - 4, y1 - 9, x2 + 4, y1 - 3, frame);
        TDL_LineVS(x1 - 4, y1 - 2, y2 - y1 + 4, frame);
        TDL_LineVS(x2 + 4, y1 - 2, y2 - y1 + 4, frame);
        TDL_LineHS(x1 - 4, y2 + 2, x2 - x1 + 9, frame);
        // The caption tab is a box in the frame colour with a darker one a pixel inside it. Both
        // end at y1 - 4, so the tab joins the bar, and both grow with the text width w.
        TDL_FillRectS(x1 + 7, y1 - 17, x1 + 12 + w, y1 - 4, frame);
        TDL_FillRectS(x1 + 8, y1 - 16, x1 + 11 + w, y1 - 4, 0x231E28);
        TDL_SymbolS(x1 + 10, y1 - 15, cap, 3, 0xFFFFFF);
    }
    if (clear && MaxX > 0)
        TDL_UpdateRect(MinX - 4, MinY - 17, MaxX + 4, MaxY + 2);
}

// Ends the subscriptions made by cmd_add. Read-only buttons are skipped since their paths were
// read and not added. The seen list holds pointers into the table, so commands must not change
// during the loop.
void cmd_remove()
{
    const char *seen[kMax * 8];
    int n = 0;
    for (int i = 0; i < kMax && Button[i].id > 0; i++) {
        ButtonEntry &b = Button[i];
        if (b.type == BT_TAB || b.read_only)
            continue;
        for (int k = 0; k < 8; k++) {
            const char *p = b.command[k];
            if (!p[0] || is_local(p))
                continue;
            bool dup = false;
            for (int j = 0; j < n && !dup; j++)
                dup = !std::strcmp(seen[j], p);
            // Several buttons may share a path, such as the selectors of one choice; it is removed
            // once for all of them.
            if (dup)
                continue;
            seen[n++] = p;
            Net_SendCommandFormat("remove %s", p);
        }
    }
}

// Tabs are left out because their command is not a subscription; bt_sel_tab, for one, uses it as
// the name of a pull-down row.
void cmd_add()
{
    const char *seen[kMax * 8];
    int n = 0;
    for (int i = 0; i < kMax && Button[i].id > 0; i++) {
        ButtonEntry &b = Button[i];
        if (b.type == BT_TAB)
            continue;
        for (int k = 0; k < 8; k++) {
            const char *p = b.command[k];
            if (!p[0] || is_local(p))
                continue;
            // A read-only path is asked for once per slot, with no check for duplicates, and
            // leaves no entry in the seen list.
            if (b.read_only) {
                Net_SendCommandFormat("read %s", p);
                continue;
            }
            bool dup = false;
            for (int j = 0; j < n && !dup; j++)
                dup = !std::strcmp(seen[j], p);
            if (dup)
                continue;
            seen[n++] = p;
            // Without SYS_FmemV6, paths naming a resizer are not subscribed, so their buttons
            // receive no lamp through this add.
            if (!SYS_FmemV6 && (std::strstr(p, "Resizer") || std::strstr(p, "Rszr")))
                continue;
            Net_SendCommandFormat("add %s", p);
        }
    }
}

// Draws the symbol from lines placed relative to b and t. "_RISING" is a pulse upwards: low at t +
// 35, high at t + 15 between b + 30 and b + 55, then low again. "_FALLING" is the same pulse
// upside down, and "_LEVEL" is one step up.
void line_symbol(const char *cap, int b, int t, uint32_t c)
{
    auto H = [&](int x, int y, int n) { TDL_LineHS(x, y, n, c); };
    auto V = [&](int x, int y, int n) { TDL_LineVS(x, y, n, c); };
    if (!std::strcmp(cap, "_RISING")) {
        H(b + 30, t + 15, 25), V(b + 30, t + 15, 21), V(b + 55, t + 15, 21), H(b + 20, t + 35, 10), H(b + 55, t + 35, 10);
    } else if (!std::strcmp(cap, "_FALLING")) {
        H(b + 30, t + 35, 25), V(b + 30, t + 15, 21), V(b + 55, t + 15, 21), H(b + 20, t + 15, 10), H(b + 55, t + 15, 10);
    } else if (!std::strcmp(cap, "_ANY")) {
        H(b + 22, t + 15, 10), H(b + 52, t + 15, 10), H(b + 22, t + 35, 10), H(b + 52, t + 35, 10);
        // The two diagonals cross between the short ends, set one pixel at a time from horizontal
        // lines of length 1.
        for (int i = 0; i < 20; i++) {
            H(b + 32 + i, t + 15 + i, 1);
            H(b + 32 + i, t + 35 - i, 1);
        }
    } else if (!std::strcmp(cap, "_LEVEL")) {
        V(b + 42, t + 15, 21), H(b + 20, t + 35, 22), H(b + 42, t + 15, 23);
    }
}

bool is_symbol(const char *cap)
{
    return !std::strcmp(cap, "_RISING") || !std::strcmp(cap, "_FALLING") || !std::strcmp(cap, "_ANY") ||
           !std::strcmp(cap, "_LEVEL");
}

} // namespace

// Falls back to the unwrapped caption when TDL_WordWrap reports failure. The result may point into
// buf, so buf has to live as long as the result is used.
const char *BT_CaptionText(int w, const char *caption, int font, char *buf, size_t size)
{
    return TDL_WordWrap(w, caption, font, buf, size) == 0 ? buf : caption;
}

int BT_CaptionS(int x, int y, int w, int h, const char *caption, int font, uint32_t colour)
{
    char text[512];
    if (!caption)
        return -1;
    return TDL_SymbolBS(x, y, w, h, BT_CaptionText(w, caption, font, text, sizeof text), font, colour, 0);
}

// Composes a picture name from family, pressed state p and lamp state o, then adds caption and
// marks. A pressed, lit toggle that has a knob and owns the column gives "TGA_p1o1a1". The redraw
// flag is cleared on both ways out, or the button would be painted again on every tick.
int bt_drw_normal(ButtonEntry *b)
{
    // A cut-off button is painted over with the page background, which is how it disappears.
    if (b->state == 2) {
        TDL_FillRect(b->x1, b->y1, b->x2, b->y2, 0x100E18);
        b->redraw = 0;
        return 0;
    }
    bool p = b->highlight > 0, dis = b->state == 1, owner = NBAssign == b->id && b->id > 0;
    // The lamp goes before greying: a lit button keeps its black caption even when it is disabled.
    uint32_t colour = (b->status == 1 || b->status == 3) ? 0x000000 : dis ? 0x808080 : 0xFFFFFF;
    char name[32];
    const char *o = b->status == 1 ? "o1" : "o0";
    switch (b->type) {
    case BT_TOGGLE: case BT_SELECTOR: case BT_SELECTOR_RELEASE:
        if (b->knob) {
            if (dis)
                std::snprintf(name, sizeof name, "TGA_%s_dis", o);
            else
                std::snprintf(name, sizeof name, "TGA_p%d%sa%d", p, o, owner);
        } else {
            // Status 3 has a picture of its own, "o2", in the TGL family; the TGA pictures above
            // know just lit and unlit.
            const char *o3 = b->status == 1 ? "o1" : b->status == 3 ? "o2" : "o0";
            if (dis)
                std::snprintf(name, sizeof name, "TGL_%s_dis", o3);
            else
                std::snprintf(name, sizeof name, "TGL_p%d%s", p, o3);
        }
        break;
    case BT_EXECUTE:
        if (dis)
            std::snprintf(name, sizeof name, "EXE_dis");
        else
            std::snprintf(name, sizeof name, p ? "EXE_p1o1" : b->status == 1 ? "EXE_p0o1" : "EXE_p0o0");
        if (p)
            colour = 0;
        break;
    case BT_EXECUTE_LAMP:
        if (dis)
            std::snprintf(name, sizeof name, "EXE_dis");
        else
            std::snprintf(name, sizeof name, "EXE_p%d%s", p, o);
        break;
    case BT_KNOB_ASSIGN:
        // The lamp part of this type shows who owns the knob column and ignores the status: owner
        // and unpressed gives "TGA_p0o1a1".
        if (dis)
            std::snprintf(name, sizeof name, "TGA_o0_dis");
        else
            std::snprintf(name, sizeof name, "TGA_p%do%da%d", p, owner, owner);
        if (owner)
            colour = 0;
        break;
    case BT_TAB: std::snprintf(name, sizeof name, dis ? "TAB_dis" : p ? "TAB_p1" : "TAB_p0"); break;
    case BT_PD:
        if (dis) {
            std::snprintf(name, sizeof name, "PD_dis");
            colour = 0x313A41;
        } else {
            std::snprintf(name, sizeof name, "PD_p%d%s", p, o);
            if (b->caption && !std::strcmp(b->caption, "Register"))
                colour = 0xE48B1B;
        }
        break;
    case BT_PDl:
        if (dis) {
            std::snprintf(name, sizeof name, "PD_dis");
            colour = 0x313A41;
        } else {
            std::snprintf(name, sizeof name, "PDl_p%d%s", p, o);
        }
        break;
    case BT_TRR: case BT_TRL: {
        const char *fam = b->type == BT_TRR ? "TRR" : "TRL";
        std::snprintf(name, sizeof name, "%s_%s", fam, dis ? "p0o0" : p ? "p1o1" : b->status == 1 ? "p0o1" : "p0o0");
        if (p)
            colour = 0;
        break;
    }
    default: {
        const char *fam = b->type == BT_JMP_10     ? "JMP_10"
                          : b->type == BT_JMP_Key  ? "JMP_Key"
                          : b->type == BT_JMP_Pop  ? "JMP_Pop"
                          : b->type == BT_JMP_Find ? "JMP_Find"
                                                   : "JMP";
        std::snprintf(name, sizeof name, "%s_%s", fam, dis ? "dis" : p ? "p1" : "p0");
        break;
    }
    }
    SDL_Surface *pic = GFX_Get(name);
    TDL_PutS(b->x1, b->y1, pic);
    // While pressed, the caption moves one pixel right and down, and its box shrinks by the same
    // pixel to stay within the picture.
    int m = p ? 1 : 0, pw = GFX_W(pic), ph = GFX_H(pic);
    int off = 12, font = 3;
    if (b->type == BT_TAB) off = 10, font = 4;
    else if (b->type == BT_PD) off = 6, font = 4;
    else if (b->type == BT_PDl) off = 12, font = 4;
    else if (b->type == BT_TRR || b->type == BT_TRL) off = 30, font = 3;
    const char *cap = b->caption ? b->caption : "";
    if (cap[0] == '_' && is_symbol(cap))
        line_symbol(cap, b->x1 + m, b->y1 + m, colour);
    else if (b->type == BT_TRR || b->type == BT_TRL)
        TDL_SymbolCS(b->x1 + 10 + m, b->y1 + off + m, b->x1 + pw - 11 + m, b->y1 + ph + m - 1, cap, font, colour);
    else
        BT_CaptionS(b->x1 + 10 + m, b->y1 + off + m, pw - 10 - m, ph - off - m, cap, font, colour);
    // Status 0 means that no notification has set the lamp yet. In debug mode a "?" marks such
    // buttons, for the types whose lamp should follow a path.
    if (GL_DebugMode && b->status == 0 &&
        (b->type == BT_TOGGLE || b->type == BT_SELECTOR || b->type == BT_SELECTOR_RELEASE ||
         b->type == BT_EXECUTE_LAMP || b->type == BT_TAB || b->type == BT_TRR || b->type == BT_TRL ||
         b->type == BT_JMP_Find))
        TDL_SymbolS(b->x1 + 70, b->y1 + 35, "?", 1, 0xFFC800);
    if (b->undecided && b->state == 0)
        TDL_SymbolS(b->x1 + 15 + m, b->y1 + 50 + m, "Undecided", 1, 0xFFFF00);
    TDL_UpdateRect(b->x1, b->y1, b->x2, b->y2);
    b->redraw = 0;
    return 0;
}

int bt_sel_normal(ButtonEntry *b)
{
    int t = b->type;
    // The touch has already set redraw and highlight. A tick with 0 elapsed time lets the pressed
    // look be painted before the command goes out, without using up highlight time.
    if (t == BT_EXECUTE || t == BT_TAB || t == BT_PD || t == BT_PDl || t == BT_TRR || t == BT_TRL)
        SendMessage(MSG_TICK, 0, 0, 0, 0);
    // Slot 0 holds the path and value a touch acts on; slots 1 to 7 serve to watch conditions.
    const char *P = b->command[0], *A = b->argument[0];
    if (is_local(P))
        return 1;
    switch (t) {
    case BT_TOGGLE: case BT_EXECUTE_LAMP:
        // An unknown lamp (status 0) counts as off, so the first touch sends true. The status
        // stays as it is until the notification arrives.
        Net_SendCommandFormat("put %s#%s", P, b->status == 1 ? "false" : "true");
        break;
    case BT_SELECTOR: Net_SendCommandFormat("put %s#%s", P, A); break;
    case BT_SELECTOR_RELEASE:
        // Touching the lit choice again releases it by putting null.
        if (b->status == 1)
            Net_SendCommandFormat("put %s#null", P);
        else
            Net_SendCommandFormat("put %s#%s", P, A);
        break;
    case BT_EXECUTE: Net_SendCommandFormat("put %s#true", P); break;
    case BT_JMP: case BT_JMP_10: case BT_JMP_Key: case BT_JMP_Pop: {
        // The argument is a page id in hexadecimal. A leading '+' makes it relative: "+20" is read
        // as 0x20 and AddPageOffset then adjusts it. The page is not built here; the id is just
        // left in GL_CreatePage.
        uint32_t id = static_cast<uint32_t>(std::strtoul(A[0] == '+' ? A + 1 : A, nullptr, 16));
        if (A[0] == '+')
            AddPageOffset(&id);
        GL_CreatePage = id;
        break;
    }
    default: break;
    }
    return 0;
}

// Slot 0 drives the lamp and the other slots drive greying. BT_Proc has already stored the value
// and the slot's disable flag when this runs.
int bt_tly_normal(ButtonEntry *b, int k, const char *, const char *value)
{
    if (k == 0) {
        int t = b->type;
        // Status becomes 1 for a match and 2 for anything else, which leaves 0 to mean "not yet
        // known".
        if (t == BT_TOGGLE || t == BT_EXECUTE_LAMP || t == BT_PD || t == BT_PDl || t == BT_TRR || t == BT_TRL)
            b->status = !std::strcmp(value, "true") ? 1 : 2;
        else if (t == BT_SELECTOR || t == BT_SELECTOR_RELEASE)
            b->status = !std::strcmp(value, b->argument[0]) ? 1 : 2;
        if ((t == BT_TOGGLE || t == BT_SELECTOR || t == BT_SELECTOR_RELEASE) && b->knob) {
            // A lamp that comes on claims a free column just for the button touched last. If a
            // late "false" has dropped the column after a touch, the following "true" brings it
            // back, while lamps switched from elsewhere leave it alone.
            if (b->status == 1 && PushedButton == b->id && NBAssign < 0) {
                NBAssign = b->id;
                Page_SetKnobAssign(b->id);
                if (b->knob != -1)
                    build_knob(b);
            } else if (b->status == 2 && NBAssign == b->id) {
                drop_knob();
            }
        }
        b->redraw = 1;
        return 0;
    }
    int st = 0;
    // One true condition is enough to grey the button. Slot 0 stays out because its argument is
    // the value of a selector and no disable condition. Slot 7 also carries the request of
    // BT_SetDisable, which therefore outlives notifications on other slots.
    for (int i = 1; i < 8; i++)
        st |= b->disable[i] != 0;
    if (st != b->state) {
        b->state = st;
        b->redraw = 1;
        // A greyed button takes no touches, so it must not keep the column either.
        if (st == 1 && NBAssign == b->id)
            drop_knob();
    }
    // A slot without an argument cannot disable the button. Its notification instead runs the
    // special knob selection again, if this button owns the column.
    if (NBAssign == b->id && b->knob >= 0 && b->knob < 256 && b->knob != 45 && b->knob != 55 && b->knob != 59 &&
        !b->argument[k][0])
        special_knob(b);
    return 1;
}

int BT_Create(const void *def, intptr_t)
{
    // Must come before the table is overwritten, since the paths to remove are read from the old
    // entries.
    cmd_remove();
    // The page's own copy is left alone on purpose of the loop below, which reads it to give the
    // column back to the same id.
    NBAssign = -1;
    const auto *t = static_cast<const ButtonDef *>(def);
    // No definition means an empty list: the end mark goes into the first place and 1 is returned.
    if (!t) {
        Button[0].id = -1;
        return 1;
    }
    MinX = MinY = 65535;
    MaxX = MaxY = 0;
    int n = 0;
    for (; t->id > 0; t++) {
        // A 33rd row is logged and dropped together with those after it; the first 32 stay usable.
        if (n == kMax) {
            Log_Output(9, LOGMOD_BT, "Buffer overflow for BT Objects!!\n");
            break;
        }
        ButtonEntry &b = Button[n++];
        b.id = t->id;
        // Caption and group are kept as pointers, so the strings must live as long as the page
        // shows them.
        b.caption = t->caption;
        b.group = t->group;
        b.type = t->type;
        b.x1 = t->x1, b.y1 = t->y1, b.x2 = t->x2, b.y2 = t->y2;
        // A row without a callback of its own gets the ordinary one, so the pointers can be called
        // without a null test.
        b.select_cb = t->select_cb ? t->select_cb : bt_sel_normal;
        b.draw_cb = t->draw_cb ? t->draw_cb : bt_drw_normal;
        b.tally_cb = t->tally_cb ? t->tally_cb : bt_tly_normal;
        b.redraw = 1, b.highlight = 0, b.status = 0, b.state = 0;
        for (int k = 0; k < 8; k++) {
            b.tally[k][0] = 0;
            b.disable[k] = 0;
            if (t->command[k]) {
                expand(&b, k, t->command[k]);
            } else {
                b.command[k][0] = b.argument[k][0] = 0;
                // An absent command has an empty path and hash -1, so the subscription loops pass
                // over it.
                b.hash[k] = -1;
            }
        }
        b.knob = t->knob;
        b.read_only = t->read_only;
        b.undecided = 0;
        MinX = std::min(MinX, b.x1), MinY = std::min(MinY, b.y1);
        MaxX = std::max(MaxX, b.x2), MaxY = std::max(MaxY, b.y2);
        if (b.id == Page_GetKnobAssign()) {
            NBAssign = b.id;
            build_knob(&b);
        }
    }
    Button[n].id = -1;
    PushedButton = -1;
    redraw_all(false);
    // Comes last, when every entry has its path and hash and a notification can be matched.
    cmd_add();
    return 0;
}

// Ticks carry the elapsed time in ax, touches the position in ax and bx, and notifications the
// path, the value and the path's hash in ax, bx and cx.
int BT_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (msg == MSG_TICK) {
        for (int i = 0; i < kMax && Button[i].id > 0; i++) {
            ButtonEntry &b = Button[i];
            // Painting comes before the countdown, so the pressed look shows at least once even
            // when one tick uses up the whole highlight. With 150 and ticks of 50, the third tick
            // reaches 0 and the fourth paints the released look.
            if (b.redraw)
                b.draw_cb(&b);
            if (b.highlight) {
                b.highlight -= static_cast<int>(ax);
                if (b.highlight <= 0) {
                    b.highlight = 0;
                    b.redraw = 1;
                }
            }
        }
        // Runs after the button loop: it clears the area and draws the frames, and the flags it
        // sets bring the buttons back on the following tick.
        if (RedrawAll) {
            redraw_all(true);
            RedrawAll = 0;
        }
    } else if (msg == MSG_TOUCHDOWN) {
        int x = static_cast<int>(ax), y = static_cast<int>(bx);
        if (x < MinX || x > MaxX || y < MinY || y > MaxY || BA_IsDefaultButton())
            return 0;
        for (int i = 0; i < kMax && Button[i].id > 0; i++) {
            ButtonEntry &b = Button[i];
            // Greyed and cut-off buttons both have a state other than 0 and do not react.
            if (b.state != 0 || x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)
                continue;
            PushedButton = b.id;
            b.redraw = 1;
            // An execute button touched again keeps its running countdown. The test for local
            // messages below relies on that to recognise a repeat.
            if (!(b.type == BT_EXECUTE && b.highlight > 0))
                b.highlight = (b.type == BT_EXECUTE && GL_NowPage == PAGE_COPYSWAP_COLOR) ? 1000 : 150;
            // A lit knob button that does not own the column gets the column first and keeps its
            // lamp. With 17 and 18 both lit and 17 the owner, touching 18 moves the knobs; the
            // next touch on 18 runs its select callback.
            int move_only = b.knob && b.status == 1 && NBAssign != b.id;
            if (!move_only)
                b.select_cb(&b);
            if (b.knob) {
                // The former owner has to be looked up before NBAssign changes; it is redrawn to
                // lose its owner mark.
                ButtonEntry *prev = find(NBAssign);
                NBAssign = b.id;
                Page_SetKnobAssign(b.id);
                if (b.knob != -1)
                    build_knob(&b);
                if (prev)
                    prev->redraw = 1;
            }
            // For execute buttons the message goes out at a full or finished highlight. After a
            // tick has lowered 150 to 100, a second touch sends no local message. move_only goes
            // along so that the receiver can tell a mere change of knobs.
            if (is_local(b.command[0]) &&
                (b.type != BT_EXECUTE || b.highlight == 150 || b.highlight == 1000 || b.highlight <= 0))
                SendMessage(LMSG_BTNSEL, MsgArg(b.command[0]), MsgArg(b.argument[0]), move_only, 0);
        }
    } else if (msg == MSG_COMMAND && ax && bx) {
        const char *path = MsgText(ax), *value = MsgText(bx);
        for (int i = 0; i < kMax && Button[i].id > 0; i++) {
            ButtonEntry &b = Button[i];
            // Cut-off buttons are passed over entirely, so a notification cannot turn state 2 back
            // into 0 or 1.
            if (b.state == 2)
                continue;
            for (int k = 0; k < 8; k++) {
                // The hash is a quick first test, and the string comparison settles equal hashes.
                // The loop goes on after a match because one path may stand in several slots.
                if (b.hash[k] != static_cast<int32_t>(cx) || std::strcmp(b.command[k], path))
                    continue;
                ktr_strncpy(b.tally[k], value, sizeof b.tally[k]);
                // Value and condition are stored before the callback, as the tally variants
                // combine them across slots.
                if (b.argument[k][0])
                    b.disable[k] = IsDisableCondition(b.argument[k], value);
                b.tally_cb(&b, k, path, value);
            }
        }
    }
    (void)cx;
    return 0;
}

int BT_SetDisable(int id, int disable)
{
    if (ButtonEntry *b = find(id)) {
        // Slot 7 keeps the request, so that bt_tly_normal still finds it when another slot is
        // notified.
        b->disable[7] = disable;
        b->state = disable ? 1 : 0;
        if (disable && NBAssign == id)
            drop_knob();
        b->redraw = 1;
    }
    return 0;
}

int BT_SetAllDisable(int disable)
{
    for (int i = 0; i < kMax && Button[i].id > 0; i++)
        if (Button[i].state != 2)
            BT_SetDisable(Button[i].id, disable);
    return 0;
}

// Returns the entry, or null for an unknown id, and leaves the kind of repaint to the two callers.
static ButtonEntry *cut_off(int id, int cutoff)
{
    ButtonEntry *b = find(id);
    if (b) {
        b->disable[7] = cutoff;
        b->state = cutoff ? 2 : 0;
        if (cutoff && NBAssign == id)
            drop_knob();
    }
    return b;
}

// The whole area with its group frames is drawn again on the next tick.
int BT_SetCutoff(int id, int cutoff)
{
    cut_off(id, cutoff);
    RedrawAll = 1;
    return 0;
}

// Repaints this button alone, so group frames keep their size; BT_SetCutoff is the one that
// recomputes them.
int BT_SetCutoffEx(int id, int cutoff)
{
    if (ButtonEntry *b = cut_off(id, cutoff))
        b->redraw = 1;
    return 0;
}

// Returns the state, not a yes or no: 0 usable, 1 greyed, 2 cut off and -1 for an unknown id.
int BT_GetVisible(int id)
{
    ButtonEntry *b = find(id);
    return b ? b->state : -1;
}

// The pointer is kept, so the text must outlive its use. Null is refused with -1, while an unknown
// id is ignored and gives 0.
int BT_SetCaption(int id, const char *caption)
{
    if (!caption)
        return -1;
    if (ButtonEntry *b = find(id)) {
        b->caption = caption;
        b->redraw = 1;
    }
    return 0;
}

// A null or empty group takes the button out of its frame. Frames are drawn by redraw_all alone,
// so the full repaint is needed here.
int BT_SetGroup(int id, const char *group)
{
    if (ButtonEntry *b = find(id))
        b->group = group;
    RedrawAll = 1;
    return 0;
}

int BT_SetType(int id, int type)
{
    if (ButtonEntry *b = find(id)) {
        b->type = type;
        b->redraw = 1;
    }
    return 0;
}

int BT_SetPosition(int id, int x1, int y1, int x2, int y2)
{
    if (ButtonEntry *b = find(id)) {
        b->x1 = x1, b->y1 = y1, b->x2 = x2, b->y2 = y2;
        b->redraw = 1;
    }
    return 0;
}

// Sets the lamp locally without sending a command; the next notification on slot 0 may replace it.
int BT_SetStatus(int id, int status)
{
    ButtonEntry *b = find(id);
    if (!b)
        return -1;
    b->status = status;
    b->redraw = 1;
    return 0;
}

int BT_GetStatus(int id)
{
    ButtonEntry *b = find(id);
    return b ? b->status : -1;
}

// An unknown id counts as off here, whereas BT_GetLamp reports it as -1.
int BT_GetOnOff(int id)
{
    ButtonEntry *b = find(id);
    return b && b->status == 1;
}

// Changes the binding but does not rebuild the column, even if this button owns it.
int BT_SetKnob(int id, intptr_t knob)
{
    if (ButtonEntry *b = find(id)) {
        b->knob = knob;
        b->redraw = 1;
    }
    return 0;
}

int BT_GetKnobAssign() { return NBAssign; }

// Moves ownership without touching the column's contents; the caller builds or blanks them.
// Passing -1 leaves the column without an owner.
int BT_SetKnobAssign(int id)
{
    if (ButtonEntry *b = find(NBAssign))
        b->redraw = 1;
    NBAssign = id;
    Page_SetKnobAssign(id);
    return 0;
}

// Rebinds one slot while the page is up. The old path is removed before expand overwrites it, and
// the status returns to 0 because the lamp of the new path is not known yet.
static int set_command(int id, int index, const char *tmpl, bool remove, bool add)
{
    ButtonEntry *b = find(id);
    if (!b || index < 0 || index > 7)
        return -1;
    if (remove && b->command[index][0] && !is_local(b->command[index]))
        Net_SendCommandFormat("remove %s", b->command[index]);
    if (tmpl) {
        expand(b, index, tmpl);
    } else {
        // No template: the command becomes absent, as in a row without one.
        b->command[index][0] = b->argument[index][0] = 0;
        b->hash[index] = -1;
    }
    b->status = 0;
    b->redraw = 1;
    // A path that was just read is marked read-only, so cmd_remove will not send a remove for it
    // later. The mark applies to the whole button, not to the single slot.
    b->read_only = add ? 0 : 1;
    if (tmpl)
        Net_SendCommandFormat(add ? "add %s" : "read %s", b->command[index]);
    return 0;
}

int BT_SetCommand(int id, int index, const char *tmpl) { return set_command(id, index, tmpl, true, true); }
// Leaves the old subscription in place, for instance when another button still uses the path.
int BT_SetCommand_NoRemove(int id, int index, const char *tmpl) { return set_command(id, index, tmpl, false, true); }
// Reads the new path once in place of subscribing, and does not remove the old one.
int BT_SetCommand_NoAdd(int id, int index, const char *tmpl) { return set_command(id, index, tmpl, false, false); }

// Treats "path#value" as if it had been notified on slot 0 and marks the result as undecided. For
// selectors with arguments A, B and C on one path, a request for B lights and marks B, while A and
// C go dark and lose their mark.
int BT_UndecidedRequest(const char *line, int mark)
{
    if (!line)
        return -1;
    // The split writes a zero into the text, so it works on a copy of the line.
    ktr_strncpy(WorkBuf, line, sizeof WorkBuf);
    char *value = FindVarPointer(WorkBuf);
    if (value > WorkBuf && value[-1] == '#')
        value[-1] = 0;
    for (int i = 0; i < kMax && Button[i].id > 0; i++) {
        ButtonEntry &b = Button[i];
        if (std::strcmp(b.command[0], WorkBuf))
            continue;
        b.tally_cb(&b, 0, WorkBuf, value);
        bool selector = b.type == BT_SELECTOR || b.type == BT_SELECTOR_RELEASE;
        b.undecided = (selector && std::strcmp(b.argument[0], value)) ? 0 : mark;
        b.redraw = 1;
    }
    return 0;
}

const ButtonEntry *BT_Find(int id) { return find(id); }

// Walks up to i because places behind the end mark may still hold entries of a former page.
const ButtonEntry *BT_GetEntry(int i)
{
    if (i < 0 || i >= kMax)
        return nullptr;
    for (int j = 0; j <= i; j++)
        if (Button[j].id <= 0)
            return nullptr;
    return &Button[i];
}

int BT_GetLamp(int id)
{
    ButtonEntry *b = find(id);
    return b ? b->status == 1 : -1;
}
