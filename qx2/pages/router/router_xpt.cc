// Router Control, Change Xpt (5111.1): 16 destination and 24 source
// buttons at a time, drawn and touched by the page itself.
#include "qx2/pages/router/router.h"

#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/pages/topmenu/favorites.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstring>

// Keeps one chosen destination, st_dest_select, and shows the sources of the table assigned to it.
// Opening the page subscribes to the router items and paints once. After that, a touch picks a
// destination or a group, or sends a put command for a source, and notifications go to
// router_tally. Repainting waits for the next tick, which redraws everything from the shared
// arrays if Redraw is set. The rectangles below serve drawing and touch alike: indexes 0 to 15 are
// destinations and 16 to 39 sources, so the order of the rows matters.
const RtrRect RTR_BtnRect[40] = {
#define RTR_ROW(TOP, BOTTOM)                                                                                         \
    {TOP, 105, 165, BOTTOM}, {TOP, 180, 240, BOTTOM}, {TOP, 255, 315, BOTTOM}, {TOP, 330, 390, BOTTOM},               \
        {TOP, 405, 465, BOTTOM}, {TOP, 480, 540, BOTTOM}, {TOP, 555, 615, BOTTOM}, {TOP, 630, 690, BOTTOM}
    RTR_ROW(139, 185), RTR_ROW(207, 253), RTR_ROW(340, 386), RTR_ROW(408, 454), RTR_ROW(476, 522),
#undef RTR_ROW
};

const PageProcDef pc_router_routercontrol_edit = {pc_router_routercontrol_edit_proc,
                                                  pc_router_routercontrol_edit_create};

namespace {

constexpr char kRtr[] = "Engineering Setup@Panel@Aux Assign@RTR Mode Set@";
constexpr char kCtl[] = "Router@Router Control@";
constexpr uint32_t kWhite = 0xFFFFFF, kGrey = 0x787878, kBlack = 0x000000, kBg = 0x100E18;
// Set by touches, by notifications taken and by the end of a highlight, and cleared by the tick
// that repaints. Several changes between two ticks therefore cost one repaint.
int Redraw = 0;
// Highlight is an index into RTR_BtnRect, not a destination or source number, and -1 means no
// button is lit. HighlightMs is the time left before it goes out.
int Highlight = -1, HighlightMs = 0;

// The source table (0-4) of the chosen destination. A table number outside that range falls back
// to 0, so the result can index RtrAssignSrc and RouterTblAddFlag directly.
int dest_table()
{
    int t = RtrAssignDest[st_dest_select - 1].table;
    return t >= 0 && t < RTR_TABLES ? t : 0;
}

// The verb and closing go together: "add" with false, "remove" with true. Closing names the same
// 134 items with the two members of each pair swapped. An item added here must go into both
// branches, or its subscription outlives the page. Source names are not included;
// router_src_tbl_assign handles them by table.
void subscribe(const char *verb, bool closing)
{
    Net_SendCommandFormat("%s Engineering Setup@Panel@Operation@Name Display Mode", verb);
    Net_SendCommandFormat("%s %sTableSet", verb, kRtr);
    if (!closing) {
        Net_SendCommandFormat("%s %sSource Table Assign@Table Assign@Assign", verb, kRtr);
        Net_SendCommandFormat("%s %sAssign", verb, kRtr);
    } else {
        Net_SendCommandFormat("%s %sAssign", verb, kRtr);
        Net_SendCommandFormat("%s %sSource Table Assign@Table Assign@Assign", verb, kRtr);
    }
    Net_SendCommandFormat("%s %sLevel", verb, kCtl);
    for (int n = 1; n <= RTR_BUTTONS; n++) {
        if (!closing) {
            Net_SendCommandFormat("%s %sXpt Select@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sDest Name@%d", verb, kCtl, n);
        } else {
            Net_SendCommandFormat("%s %sDest Name@%d", verb, kCtl, n);
            Net_SendCommandFormat("%s %sXpt Select@%d", verb, kCtl, n);
        }
    }
    Net_SendCommandFormat("%s %sProtect Status", verb, kCtl);
}

void class_button(int x, int y, const char *caption, bool lit)
{
    TDL_PutS(x, y, GFX_Get(lit ? "PD_p1o1" : "PD_p1o0"));
    TDL_SymbolCS(x, y, x + 88, y + 44, caption, 3, lit ? kBlack : kWhite);
}

// Draws a name over the picture already in place. Two lines share the button at its middle: for a
// button from 139 to 185 the split is at 162. An empty name gives no lines and draws nothing.
void name_in(const RtrRect &r, const char *name, uint32_t colour)
{
    char l1[20], l2[20];
    int font = 3;
    int lines = router_name_lines(name, l1, l2, &font);
    if (lines == 1)
        TDL_SymbolCS(r.left, r.top, r.right, r.bottom, l1, font, colour);
    else if (lines == 2) {
        int mid = (r.top + r.bottom) / 2;
        TDL_SymbolCS(r.left, r.top + 2, r.right, mid, l1, font, colour);
        TDL_SymbolCS(r.left, mid, r.right, r.bottom - 2, l2, font, colour);
    }
}

// Only the w x h top-left part of a picture, at (x, y): the button pictures
// and the lock are larger than the places they are drawn in.
void put_part(int x, int y, int w, int h, const char *picture)
{
    SDL_Surface *pic = GFX_Get(picture);
    if (!pic || !Screen)
        return;
    SDL_Rect src = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_Rect dst = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(pic, &src, Screen, &dst);
}

// A button, its number in the 14 pixels above it and, for a destination,
// the 18 x 18 square of the protect lock above its left edge: every redraw
// clears all of them, so a lock that went off leaves nothing behind. A
// destination's number stands right of the lock's square.
void draw_button(int i, const char *picture, uint32_t colour, const char *name, int number, bool lock)
{
    // For button 0 (top 139, left 105) the number is written from y 125, and the lock's square
    // covers x 105 to 122 and y 121 to 138. The square is taller than the number strip, hence the
    // second fill for destinations.
    const RtrRect &r = RTR_BtnRect[i];
    const bool dest = i < 16;
    TDL_FillRectS(r.left, r.top - 14, r.right, r.bottom, kBg);
    if (dest)
        TDL_FillRectS(r.left, r.top - RTR_LOCK_SIZE, r.left + RTR_LOCK_SIZE - 1, r.top - 1, kBg);
    char num[12];
    std::snprintf(num, sizeof num, dest ? "%2d" : "%3d", number);
    TDL_SymbolS(dest ? r.left + RTR_LOCK_SIZE + 2 : r.left, r.top - 14, num, 3, kWhite);
    if (lock)
        put_part(r.left, r.top - RTR_LOCK_SIZE, RTR_LOCK_SIZE, RTR_LOCK_SIZE, "Lock_On_Button_Bk");
    // Without a picture the name is left out as well, but the background has already been cleared
    // and the number drawn.
    if (!picture)
        return;
    put_part(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1, picture);
    name_in(r, name, colour);
}

void router_botton_disp()
{
    static const char *const dcap[4] = {" 1-16", "17-32", "33-48", "49-64"};
    static const char *const scap[6] = {" 1-24", "25-48", "49-72", "73-96", "97-120", "121-128"};
    for (int k = 0; k < 4; k++)
        class_button(305 + 100 * k, 80, dcap[k], k == st_dest_sel_class);
    // Each destination keeps its own source group, so going back to a destination does not depend
    // on the group last shown for another.
    int sclass = st_src_select_class[st_dest_select - 1];
    for (int k = 0; k < 6; k++)
        class_button(105 + 100 * k, 280, scap[k], k == sclass);
    int t = dest_table();
    for (int i = 0; i < 16; i++) {
        // Numbers are 1-based: group 2 with button 0 gives destination 33, whose data is at index
        // 32.
        int d = 16 * st_dest_sel_class + i + 1;
        RtrLook look = router_button_look(i);
        draw_button(i, look.picture, look.colour, router_dest_name(d), d, RtrAssignDest[d - 1].protect == 1);
    }
    for (int i = 16; i < 40; i++) {
        // Source buttons start at index 16, so i - 15 makes the first one source 1 of its group.
        // In group 5, button 23 is source 128 and button 24 would be 129.
        int s = 24 * sclass + i - 15;
        if (s > RTR_SOURCES) {
            const RtrRect &r = RTR_BtnRect[i];
            // The last group fills only 8 of the 24 places. The other 16 are wiped so that buttons
            // of the group shown before do not stay on the screen.
            TDL_FillRectS(r.left, r.top - 14, r.right, r.bottom, kBg);
            continue;
        }
        RtrLook look = router_button_look(i);
        draw_button(i, look.picture, look.colour, router_src_name(t, s), s, false);
    }
    TDL_UpdateRect(100, 75, 700, 525);
}

void draw_fixed()
{
    TDL_SymbolS(110, 110, "Destination Select", 3, kWhite);
    TDL_SymbolS(110, 265, "Source Select", 3, kWhite);
    for (int y = 255; y <= 260; y++)
        TDL_LineHS(100, y, 491, (y == 257 || y == 258) ? kWhite : 0xB4B4B4);
    TDL_FillRectS(110, 85, 290, 100, 0x45425B);
    TDL_SymbolS(112, 87, "Level Button No :", 5, 0x00DDD4);
    char level[20];
    std::snprintf(level, sizeof level, "Level %d", LblBtnAssignLevel + 1);
    TDL_SymbolS(240, 87, level, 5, kWhite);
}

// The edges themselves do not count: on a button from 105 to 165, x 106 to 164 is a hit.
bool inside(const RtrRect &r, int x, int y) { return x > r.left && x < r.right && y > r.top && y < r.bottom; }

// Brings up the group that holds the source routed to the new destination: source 25 gives (25 -
// 1) / 24 = 1, the group 25-48. The name subscription comes last because it looks up the table
// through st_dest_select.
void choose_dest(int d)
{
    st_dest_select = d;
    st_src_select_class[d - 1] = (st_src_select[d - 1] - 1) / 24;
    if (st_src_select_class[d - 1] < 0)
        st_src_select_class[d - 1] = 0;
    router_src_tbl_assign();
}

// Tries the 40 buttons first, then the destination groups and the source groups, and stops at the
// first hit. A touch elsewhere changes nothing and causes no repaint.
void touch(int x, int y)
{
    for (int i = 0; i < 40; i++) {
        if (!inside(RTR_BtnRect[i], x, y))
            continue;
        if (i < 16) {
            int d = 16 * st_dest_sel_class + i + 1;
            if (RtrAssignDest[d - 1].inhibit != 1)
                choose_dest(d);
        } else {
            int d = st_dest_select;
            int s = 24 * st_src_select_class[d - 1] + i - 15;
            int t = dest_table();
            // Only the request goes out, for example "#3#40" at the end for destination 3 and
            // source 40; st_src_select is left as it is here. Inhibit is checked on both sides,
            // and s must be tested before it indexes RtrAssignSrc, because the last group has
            // empty places.
            if (s <= RTR_SOURCES && RtrAssignDest[d - 1].inhibit != 1 && RtrAssignSrc[t][s - 1].inhibit != 1)
                Net_SendCommandFormat("put Router@Router Control@Xpt Select@%d#%d", d, s);
        }
        // This is reached for an inhibited button too. router_button_look tests inhibit before
        // Highlight, so such a button stays grey.
        Highlight = i;
        HighlightMs = 150;
        Redraw = 1;
        return;
    }
    for (int k = 0; k < 4; k++)
        if (y >= 81 && y <= 119 && x >= 306 + 100 * k && x <= 394 + 100 * k) {
            st_dest_sel_class = k;
            Redraw = 1;
            return;
        }
    for (int k = 0; k < 6; k++)
        if (y >= 281 && y <= 319 && x >= 106 + 100 * k && x <= 194 + 100 * k) {
            st_src_select_class[st_dest_select - 1] = k;
            Redraw = 1;
            return;
        }
}

} // namespace

// The order of the tests is the priority: inhibit beats the touch highlight, and the highlight
// beats the mark of the current choice. An inhibited button that is also the current choice has a
// picture of its own, so the choice stays visible.
RtrLook router_button_look(int i)
{
    if (i < 0 || i >= 40)
        return {nullptr, 0};
    const int d0 = st_dest_select;
    if (i < 16) {
        const int d = 16 * st_dest_sel_class + i + 1;
        if (RtrAssignDest[d - 1].inhibit == 1)
            return {d == d0 ? "PSELm_an_dis" : "PSELm_dis", kGrey};
        if (Highlight == i)
            return {"PSELm_on", kBlack};
        if (d == d0)
            return {"PSELm_off_an", kBlack};
        return {"PSELm_off", kWhite};
    }
    const int s = 24 * st_src_select_class[d0 - 1] + i - 15;
    if (s > RTR_SOURCES)
        return {nullptr, 0};
    const RtrDest &dd = RtrAssignDest[d0 - 1];
    const bool current = st_src_select[d0 - 1] == s;
    // An inhibited or protected destination greys all its sources, and the current one is then not
    // marked.
    if (dd.inhibit == 1 || dd.protect == 1)
        return {"PSELm_dis", kGrey};
    if (RtrAssignSrc[dest_table()][s - 1].inhibit == 1)
        return {current ? "PSELm_an_dis" : "PSELm_dis", kGrey};
    if (Highlight == i)
        return {"PSELm_on", kBlack};
    if (current)
        return {"PSELm_off_an", kBlack};
    return {"PSELm_off", kWhite};
}

// Returns the number of lines to draw, 0 for an empty name. The code after the conversion works
// with "\n" as the line break. Font 9 is used for names of one or two characters, font 3 for the
// rest.
int router_name_lines(const char *name, char line1[20], char line2[20], int *font)
{
    char n[40];
    conv_bar_to_ret(0, name, n, sizeof n);
    line1[0] = line2[0] = 0;
    *font = 3;
    if (!n[0])
        return 0;
    if (btn_name_draw_type == 1) {
        std::snprintf(line1, 20, "%.2s", n);
        // Two characters may take in the break: "A", break, "B" would give "A" and a newline, so
        // the line is cut there.
        line1[std::strcspn(line1, "\n")] = 0;
        *font = 9;
        return 1;
    }
    if (btn_name_draw_type == 2) {
        size_t len = std::strcspn(n, "\n");
        std::snprintf(line1, 20, "%.*s", static_cast<int>(len < 4 ? len : 4), n);
        return 1;
    }
    // From here the full name is laid out. A name of up to four characters without a break stays
    // on one line; anything else is split.
    size_t br = std::strcspn(n, "\n"), len = std::strlen(n);
    if (br == len && len <= 4) {
        ktr_strncpy(line1, n, 20);
        if (len <= 2)
            *font = 9;
        return 1;
    }
    const char *rest;
    // A break within the first five characters decides the split: "OUT", break, "0001" gives "OUT"
    // and "0001". Otherwise the name is cut after four characters, so "CAMERA1" becomes "CAME" and
    // "RA1". In that case the name is longer than four characters, which keeps n + 4 inside it.
    if (br < len && br <= 4) {
        std::snprintf(line1, 20, "%.*s", static_cast<int>(br), n);
        rest = n + br + 1;
    } else {
        std::snprintf(line1, 20, "%.4s", n);
        rest = n + 4;
    }
    std::snprintf(line2, 20, "%.4s", rest);
    // A late break can still fall in the second line: "STUDIO", break, "A" gives "STUD" and "IO",
    // and the "A" is dropped. If nothing is left, the name counts as one line.
    line2[std::strcspn(line2, "\n")] = 0;
    return line2[0] ? 2 : 1;
}

namespace {

// Drops the source-name subscriptions of every table that has them.
void router_src_tbl_remove()
{
    for (int k = 0; k < RTR_TABLES; k++) {
        if (!RouterTblAddFlag[k])
            continue;
        for (int s = 1; s <= RTR_SOURCES; s++)
            Net_SendCommandFormat("remove Router@Router Control@Src Btn Name@TBL %d@%d", k + 1, s);
        RouterTblAddFlag[k] = 0;
    }
}

} // namespace

// Keeps one table subscribed at a time. If the table is already held, nothing is sent, so moving
// between destinations of the same table costs no traffic. Otherwise the old table's 128 items are
// removed before the new 128 are added.
void router_src_tbl_assign()
{
    int t = dest_table();
    if (RouterTblAddFlag[t])
        return;
    router_src_tbl_remove();
    for (int s = 1; s <= RTR_SOURCES; s++)
        Net_SendCommandFormat("add Router@Router Control@Src Btn Name@TBL %d@%d", t + 1, s);
    RouterTblAddFlag[t] = 1;
}

int pc_router_routercontrol_edit_create(int flag)
{
    if (!flag) {
        // The names of the last table shown go with the page: nothing else
        // reads them.
        subscribe("remove", true);
        router_src_tbl_remove();
        return 1;
    }
    subscribe("add", false);
    // The flags must be clear before the assign below, since a flag left set would make it return
    // without subscribing.
    for (int &f : RouterTblAddFlag)
        f = 0;
    router_src_tbl_assign();
    Highlight = -1;
    HighlightMs = 0;
    router_default_names();
    if (st_dest_select < 1 || st_dest_select > RTR_BUTTONS)
        st_dest_select = 1;
    // The shown groups are derived from the choice: destination 20 opens group 1 (17-32). A source
    // below 1 opens the first group.
    st_dest_sel_class = (st_dest_select - 1) / 16;
    int src = st_src_select[st_dest_select - 1];
    st_src_select_class[st_dest_select - 1] = src >= 1 ? (src - 1) / 24 : 0;
    router_botton_disp();
    draw_fixed();
    TDL_UpdateRect(100, 75, 700, 525);
    return 0;
}

int pc_router_routercontrol_edit_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        // ax is taken off the time left on each tick. When it runs out, the highlight is dropped
        // and one more repaint puts the button back to its normal look.
        if (HighlightMs > 0) {
            HighlightMs -= static_cast<int>(ax);
            if (HighlightMs <= 0) {
                HighlightMs = 0;
                Highlight = -1;
                Redraw = 1;
            }
        }
        // Runs after the highlight countdown so that a highlight ending on this tick is repainted
        // at once.
        if (Redraw) {
            Redraw = 0;
            router_botton_disp();
            draw_fixed();
        }
        break;
    case MSG_TOUCHDOWN:
        touch(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case MSG_COMMAND:
        // Both message values must be nonzero before they are read as text. A notification
        // router_tally ignores causes no repaint.
        if (ax && bx && router_tally(MsgText(ax), MsgText(bx)) == 0)
            Redraw = 1;
        break;
    default:
        break;
    }
    return 0;
}

// Clears memory only and sends nothing, so subscriptions held elsewhere are not removed although
// RouterTblAddFlag is zeroed.
void Router_Reset()
{
    std::memset(RtrAssignDest, 0, sizeof RtrAssignDest);
    std::memset(RtrAssignSrc, 0, sizeof RtrAssignSrc);
    std::memset(RtrAssignList_Def, 0, sizeof RtrAssignList_Def);
    std::memset(RtrAssignList_tally, 0, sizeof RtrAssignList_tally);
    std::memset(RtrBtnTallySrc, 0, sizeof RtrBtnTallySrc);
    std::memset(RtrDest2Src_NameList, 0, sizeof RtrDest2Src_NameList);
    // Destination and source choices are 1-based and are used minus one as indexes, so they start
    // at 1, not 0.
    st_dest_select = 1;
    for (int &s : st_src_select)
        s = 1;
    st_dest_sel_class = 0;
    std::memset(st_src_select_class, 0, sizeof st_src_select_class);
    std::memset(L_aux_assign_level, 0, sizeof L_aux_assign_level);
    LblBtnAssignLevel = 0;
    std::memset(RouterTblAddFlag, 0, sizeof RouterTblAddFlag);
    btn_name_draw_type = 0;
    Redraw = 0;
    Highlight = -1;
    HighlightMs = 0;
}
