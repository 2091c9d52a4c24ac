// Modal panes: the list of open panes, the saved screen area, message
// capture, pane buttons with their press and repeat timers, and the kinds.
#include "qx2/runtime/pane.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Singly linked list in opening order. The last node is the active pane, and drawing runs from the
// root so that later panes end up on top.
PaneNode *PaneRoot = nullptr;
// The id handed out last, not the next free one. pane_create raises it and the creator copies it
// into the node straight after, so with a start value of 1 the first pane gets id 2.
int PaneID = 1;

namespace {

// Kind fields by name.
constexpr int F_ICON = 0, F_FIRST = 2, F_LINES = 3;                        // message, yes/no
// These index the same f[] array as the message fields above, so slot 0 is an icon in one kind and
// a percentage in another. Code that reads f[] must know the kind first. P_BAR is a flag that asks
// for a redraw of the bar strip alone.
constexpr int P_PERCENT = 0, P_BAR = 1, P_FIRST = 2, P_LINES = 3, P_LAMP = 4; // progress
constexpr int D_PAGES = 0, D_PAGE = 1;                                       // directory
constexpr int FIND_BUSY = 0;

// Id of the closing button that select, popup and colour panes add after their choices; it reads
// "OK" in the first and "Cancel" in the other two. The choices of such a pane must not use this
// id.
constexpr int kBtnOK = 32769;
constexpr uint32_t kWell = 0x100E18;

// Ids are what kind_routine switches on: 1 closes, 2 and 3 scroll. Places are relative to the
// pane, and id -1 ends the table. button_create writes corners, pictures and timers into these
// static rows, so they are shared by the panes that use them.
PaneButton Button_Message[] = {
    {1, "OK", 0, 153, 247, 0, 0, {}, 0, 0, 0, 0},
    {2, nullptr, 1, 337, 66, 0, 0, {}, 0, 0, 0, 0},
    {3, nullptr, 2, 337, 199, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};
// Ids 1 and 2 both become the quit value, which moves the scroll buttons to 3 and 4 here.
PaneButton Button_YesNo[] = {
    {1, "Yes", 0, 97, 247, 0, 0, {}, 0, 0, 0, 0},
    {2, "No", 0, 210, 247, 0, 0, {}, 0, 0, 0, 0},
    {3, nullptr, 1, 337, 66, 0, 0, {}, 0, 0, 0, 0},
    {4, nullptr, 2, 337, 199, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};
PaneButton Button_Progress[] = {
    {1, "Cancel", 0, 153, 247, 0, 0, {}, 0, 0, 0, 0},
    {2, nullptr, 1, 337, 121, 0, 0, {}, 0, 0, 0, 0},
    {3, nullptr, 2, 337, 199, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};
// Keeps ids 2 and 3 for scrolling although there is no button 1, so that kind_routine can treat
// both progress tables alike.
PaneButton Button_Progress_NoCancel[] = {
    {2, nullptr, 1, 337, 121, 0, 0, {}, 0, 0, 0, 0},
    {3, nullptr, 2, 337, 199, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};
// Within kind_routine, 16 closes the pane with that value, while 17 and 18 change nothing there.
PaneButton Button_Find[] = {
    {16, "Find", 7, 46, 15, 0, 0, {}, 0, 0, 0, 0},
    {17, "< Prev", 13, 25, 85, 0, 0, {}, 0, 0, 0, 0},
    {18, "Next >", 13, 99, 85, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};
PaneButton Button_Frame[] = {
    {1, "\n  EFF\nLOOP", 9, 144, 30, 0, 0, {}, 0, 0, 0, 0},
    {2, "STOP\nNEXT\nKF", 9, 210, 30, 0, 0, {}, 0, 0, 0, 0},
    {3, "\nNORM", 9, 144, 95, 0, 0, {}, 0, 0, 0, 0},
    {4, "\n REV", 9, 210, 95, 0, 0, {}, 0, 0, 0, 0},
    {5, "\nNORM\n/ REV", 9, 144, 160, 0, 0, {}, 0, 0, 0, 0},
    {6, "\n FF", 9, 210, 160, 0, 0, {}, 0, 0, 0, 0},
    {7, "\n  RE\nWIND", 9, 177, 225, 0, 0, {}, 0, 0, 0, 0},
    {8, "\n RUN", 10, 158, 285, 0, 0, {}, 0, 0, 0, 0},
    {255, "Close", 5, 169, 360, 0, 0, {}, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0},
};

// Rows are read left to right, top to bottom, in a grid of the size given in PopupBtn. An entry
// with id 0 is a gap: it takes up its cell but is neither drawn nor touchable, which keeps the
// later entries in their columns.
PaneChoice PopupBtn_Format[] = {
    {1, "576i/50", 1}, {2, "480i/59.94", 1}, {3, "720P/\n  50", 1}, {4, "720P/\n59.94", 1},
    {5, "1080i/\n  50", 1}, {6, "1080i/\n59.94", 1}, {7, "1080i/\n  60", 1}, {0, nullptr, 1},
    {8, "1080PsF/\n 23.976", 1}, {9, "1080PsF/\n    24", 1}, {10, "1080PsF/\n    25", 1}, {11, "1080PsF/\n  29.97", 1},
    {12, "1080PsF/\n    30", 1}, {13, "1080P/\n  50", 1}, {14, "1080P/\n59.94", 1}, {0, nullptr, 1},
    {-1, nullptr, 0},
};
PaneChoice PopupBtn_Format_E[] = {
    {1, "576i/50", 1}, {2, "480i/59.94", 1}, {3, "720P/\n  50", 1}, {4, "720P/\n59.94", 1},
    {5, "1080i/\n  50", 1}, {6, "1080i/\n59.94", 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {-1, nullptr, 0},
};
PaneChoice PopupBtn_Format_FD[] = {
    {1, "576i/50", 1}, {2, "480i/59.94", 1}, {3, "720P/\n  50", 1}, {4, "720P/\n59.94", 1},
    {5, "1080i/\n  50", 1}, {6, "1080i/\n59.94", 1}, {7, "1080i/\n  60", 1}, {15, "Frame\nDelay", 1},
    {8, "1080PsF/\n 23.976", 1}, {9, "1080PsF/\n    24", 1}, {10, "1080PsF/\n    25", 1}, {11, "1080PsF/\n  29.97", 1},
    {12, "1080PsF/\n    30", 1}, {13, "1080P/\n  50", 1}, {14, "1080P/\n59.94", 1}, {0, nullptr, 1},
    {-1, nullptr, 0},
};
PaneChoice PopupBtn_Format_6444X[] = {
    {1, "576i/50", 1}, {2, "480i/59.94", 1}, {3, "720P/\n  50", 1}, {4, "720P/\n59.94", 1},
    {5, "1080i/\n  50", 1}, {6, "1080i/\n59.94", 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {8, "1080PsF/\n 23.976", 1}, {10, "1080PsF/\n    25", 1}, {11, "1080PsF/\n  29.97", 1}, {0, nullptr, 1},
    {13, "1080P/\n  50", 1}, {14, "1080P/\n59.94", 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {-1, nullptr, 0},
};
PaneChoice PopupBtn_Color[] = {
    {1, "Sample", 1}, {2, "Sample", 1}, {3, "Sample", 1}, {4, "Sample", 1},
    {5, "Sample", 1}, {6, "Sample", 1}, {7, "Sample", 1}, {8, "Sample", 1},
    {-1, nullptr, 0},
};

// popup_like reads columns * rows entries and does not look for the -1 entry, so a table must hold
// at least that many rows.
struct PopupDef {
    PaneChoice *table;
    int columns, rows;
};
// The position in this list is the definition number passed to PanePopup_Create, so the order
// matters to callers.
const PopupDef PopupBtn[] = {
    {PopupBtn_Format, 4, 4}, {PopupBtn_Format_E, 4, 2}, {PopupBtn_Format_FD, 4, 4}, {PopupBtn_Format_6444X, 4, 4},
};
const PopupDef PopupColorBtn[] = {{PopupBtn_Color, 4, 2}};

// Heap arrays, one per kind, owned here. Creating a pane frees the previous array of its kind, so
// there is room for one open pane of each of these kinds at a time. quit_pane and Pane_Reset also
// free them.
PaneButton *Button_PullDown, *Button_Directory, *Button_Select, *Button_Popup, *Button_Color;
// Select_BtnSel points at the caller's own table, into which the OK button writes the result. That
// table must therefore outlive the select pane.
PaneChoice *Select_BtnSel, *Popup_BtnSel;
int Popup_BtnNum, Popup_ID, color_select_position;
// Set when the touched popup button was already the selected one. The end of its press then sends
// no selection message, so the popup stays open.
int pupsel = 0;
// Stored contents of a progress pane, not linked into PaneRoot. The Restore functions update them
// whether or not a pane is showing, and restore_create builds a real pane from them.
PaneNode pane_restore, pane_hdd_restore;

// Pictures, caption font and place by style.
struct Style {
    // Index 0 is released and unselected, 1 released and selected, 2 pressed and unselected, 3
    // pressed and selected. Styles without a separate look repeat a picture, so button_draw can
    // index without special cases.
    SDL_Surface *pic[4];
    SDL_Surface *dis;
    int font;       // -1: no caption
    int cx, cy;     // -1: centred
    uint32_t col_off, col_on, col_dis;
};

// The result is built from the picture globals at call time. button_create copies the four state
// pictures into the button, while button_draw asks again for the disabled picture, font and
// colours.
Style style_of(const PaneButton &b)
{
    switch (b.style) {
    case 0: return {{G_BOX_key_off, G_BOX_key_off, G_BOX_key_on, G_BOX_key_on}, nullptr, 7, -1, -1, 0, 0, 0};
    case 2: return {{G_BOX_down_off, G_BOX_down_off, G_BOX_down_on, G_BOX_down_on}, nullptr, 7, -1, -1, 0, 0, 0};
    case 3: return {{G_PD_p0o0, G_PD_p0o1, G_PD_p1o0, G_PD_p1o1}, G_PD_dis, 4, 10, 6, 0xFFFFFF, 0, 0x808080};
    case 4: return {{G_PDs_p0o0, G_PDs_p0o1, G_PDs_p1o0, G_PDs_p1o1}, nullptr, 4, -1, -1, 0xFFFFFF, 0, 0};
    case 5: return {{G_PDs_enter_off, G_PDs_enter_off, G_PDs_enter_on, G_PDs_enter_on}, nullptr, 5, -1, -1, 0xFFFFFF, 0xFFFFFF, 0};
    case 6: return {{G_UP_sel_off, G_UP_sel_off_amber, G_UP_sel_on, G_UP_sel_on_amber}, G_UP_sel_dis, 3, -1, -1, 0xFFFFFF, 0, 0x787878};
    case 7: return {{G_JMP_Key_p0, G_JMP_Key_p0, G_JMP_Key_p1, G_JMP_Key_p1}, nullptr, 3, 10, 12, 0xFFFFFF, 0xFFFFFF, 0};
    case 8:
        // The range check protects the id - 1 index: id 1 takes entry 0 and id 8 takes entry 7.
        // Other ids get the plain pair. Pressed and released pictures are the same in this style,
        // so a press shows as the caption moving by one pixel.
        if (b.id >= 1 && b.id <= 8)
            return {{G_OKINI_p0[b.id - 1], G_OKINI_p1[b.id - 1], G_OKINI_p0[b.id - 1], G_OKINI_p1[b.id - 1]}, nullptr, 3, -1, -1, 0xFFFFFF, 0xFFFFFF, 0};
        return {{G_EXE_p0o0, G_EXE_p0o1, G_EXE_p0o0, G_EXE_p0o1}, nullptr, 3, -1, -1, 0xFFFFFF, 0xFFFFFF, 0};
    case 9: return {{G_PSELs_off, G_PSELs_org_off, G_PSELs_off, G_PSELs_org_off}, nullptr, 3, 4, 4, 0xFFFFFF, 0, 0};
    case 10: return {{G_KEYFRAME_Run_off, G_KEYFRAME_Run_on, G_KEYFRAME_Run_off, G_KEYFRAME_Run_on}, nullptr, 5, 10, 12, 0xFFFFFF, 0, 0};
    case 11: return {{G_PULLDOWN_BACK_off, G_PULLDOWN_BACK_off, G_PULLDOWN_BACK_on, G_PULLDOWN_BACK_on}, G_PULLDOWN_BACK_dis, -1, 0, 0, 0, 0, 0};
    case 12: return {{G_PULLDOWN_NEXT_off, G_PULLDOWN_NEXT_off, G_PULLDOWN_NEXT_on, G_PULLDOWN_NEXT_on}, G_PULLDOWN_NEXT_dis, -1, 0, 0, 0, 0, 0};
    case 13: return {{G_10K_key_off, G_10K_key_off, G_10K_key_on, G_10K_key_on}, nullptr, 3, 5, 18, 0xFFFFFF, 0xFFFFFF, 0};
    // Style 1, the scroll-up key, has no case of its own and is served here.
    default: return {{G_BOX_up_off, G_BOX_up_off, G_BOX_up_on, G_BOX_up_on}, nullptr, 7, -1, -1, 0, 0, 0};
    }
}

// A missing picture counts as size 0. A button at x = 15 then gets x2 = 14, so no touch can fall
// inside it.
int pic_w(SDL_Surface *s) { return s ? s->w : 0; }
int pic_h(SDL_Surface *s) { return s ? s->h : 0; }

// Walks to the end of the list; null when no pane is open. Panes are modal because PaneProc hands
// messages to this node alone.
PaneNode *active() {
    PaneNode *p = PaneRoot;
    while (p && p->next)
        p = p->next;
    return p;
}

// These kinds own a heap copy of their text and use the fixed 400 x 300 dialog. The answer decides
// both how a pane is drawn and what is freed when it closes.
bool is_text_kind(const PaneNode *p) { return p->kind == PANE_MESSAGE || p->kind == PANE_YESNO || p->kind == PANE_PROGRESS; }

// The caller owns the copy. Null comes back for null input as well as for a failed allocation, and
// the drawing code accepts a null text.
char *dup_text(const char *t)
{
    if (!t)
        return nullptr;
    size_t n = std::strlen(t) + 1;
    auto *c = static_cast<char *>(GDL_Malloc(n));
    if (c)
        std::memcpy(c, t, n);
    return c;
}

// Takes over old and returns the pointer to keep from then on. If the reallocation fails, old is
// still valid and is returned unchanged, so the added part is lost but not the text so far.
char *append_text(char *old, const char *add)
{
    size_t a = old ? std::strlen(old) : 0, b = std::strlen(add);
    auto *c = static_cast<char *>(GDL_Realloc(old, a + b + 1));
    if (!c)
        return old;
    // b + 1 includes the end mark: "ab" plus "cd" asks for 5 bytes and copies 3 of them to offset
    // 2.
    std::memcpy(c + a, add, b + 1);
    return c;
}

// Bevels of the dialog frame and the list frame.
void bevel(int x, int y, int w, int h, uint32_t t1, uint32_t t2, uint32_t l1, uint32_t l2, uint32_t b1,
           uint32_t b2, uint32_t r1, uint32_t r2)
{
    // w and h are the offsets of the far edges, so a horizontal line is w + 1 pixels long: 399
    // gives 400. The vertical lines start one row lower and stop one row short, leaving the
    // corners to the top and bottom lines.
    TDL_LineHS(x, y, w + 1, t1);
    TDL_LineHS(x + 1, y + 1, w - 1, t2);
    TDL_LineVS(x, y + 1, h - 1, l1);
    TDL_LineVS(x + 1, y + 2, h - 3, l2);
    TDL_LineHS(x, y + h, w + 1, b1);
    TDL_LineHS(x + 1, y + h - 1, w - 1, b2);
    TDL_LineVS(x + w, y + 1, h - 1, r1);
    TDL_LineVS(x + w - 1, y + 2, h - 3, r2);
}

void draw_buttons(PaneNode *p);

// Clears the box and draws the text from the first visible line on. The fill stops at x + 336
// because the column from x + 337 holds the scroll buttons.
void text_area_draw(PaneNode *p)
{
    int x = p->x, y = p->y;
    if (p->kind == PANE_PROGRESS) {
        // The progress text box starts lower, since the bar and its line take the space down to y
        // + 110.
        TDL_FillRectS(x + 31, y + 121, x + 336, y + 234, 0xB9B9B9);
        if (p->text)
            TDL_SymbolBS(x + 40, y + 130, 290, 100, p->text, 4, 0, p->f[P_FIRST]);
    } else {
        TDL_FillRectS(x + 31, y + 66, x + 336, y + 234, 0xB9B9B9);
        if (p->text)
            TDL_SymbolBS(x + 40, y + 75, 290, 160, p->text, 4, 0, p->f[F_FIRST]);
    }
    TDL_UpdateRect(x + 31, y + 66, x + 336, y + 234);
}

void route_lamp_draw(PaneNode *p)
{
    int x = p->x, y = p->y;
    // Value 3 alone shows the lamp. Other values paint the same strip in the dialog colour, which
    // removes a lamp drawn before.
    if (p->f[P_LAMP] == 3) {
        TDL_FillRectS(x + 270, y + 20, x + 355, y + 35, 0xCFCFCF);
        TDL_SymbolS(x + 270, y + 22, "FM Data Port", 2, 0);
        TDL_FillRectS(x + 355, y + 20, x + 370, y + 35, 0xE48B1B);
        TDL_LineHS(x + 355, y + 20, 16, 0x343434);
        TDL_LineVS(x + 355, y + 20, 16, 0x5F5F5F);
        TDL_LineHS(x + 355, y + 35, 16, 0xE8E8E8);
        TDL_LineVS(x + 370, y + 20, 16, 0xDADADA);
    } else {
        TDL_FillRectS(x + 270, y + 20, x + 370, y + 35, 0xCFCFCF);
    }
    TDL_UpdateRect(x + 270, y + 20, x + 370, y + 35);
}

void progress_prog_draw(PaneNode *p)
{
    int x = p->x, y = p->y;
    // The caller's percentage is stored unchecked, so it is limited here, before it sets the bar
    // length and the number.
    int pc = std::clamp(p->f[P_PERCENT], 0, 100);
    TDL_FillRectS(x + 30, y + 70, x + 370, y + 85, 0xA0A0A0);
    TDL_FillRectS(x + 30, y + 86, x + 370, y + 110, 0xB9B9B9);
    // Scales 0..100 to 0..340 pixels in whole numbers: 55 gives 55 * 34 / 10 = 187. The groove is
    // painted first, so a smaller percentage also shortens the bar.
    TDL_FillRectS(x + 30, y + 70, x + 30 + pc * 34 / 10, y + 85, 0xAAFFF0);
    TDL_SymbolWS(x + 40, y + 92, 280, p->progline ? p->progline : "", 4, 0);
    char num[16];
    std::snprintf(num, sizeof num, "%3d%%", pc);
    TDL_SymbolPS(x + 320, y + 92, 9, num, 5, 0);
    TDL_UpdateRect(x + 30, y + 70, x + 370, y + 110);
    route_lamp_draw(p);
    // Marks the strip as up to date. Without it the tick would repaint the bar each time.
    p->f[P_BAR] = 0;
}

// Paints from back to front: shadow, body, frame, text, progress strip, buttons. The buttons come
// last because the text column behind them is filled here too.
void dialog_draw(PaneNode *p)
{
    int x = p->x, y = p->y;
    TDL_FillRectAS(x + 9, y + 9, x + 409, y + 309, 0, 140);
    TDL_FillRectS(x, y, x + 399, y + 299, 0xCFCFCF);
    bevel(x, y, 399, 299, 0xE8E8E8, 0xDBDBDB, 0xDADADA, 0xD5D5D5, 0x343434, 0x919191, 0x5F5F5F, 0xAAAAAA);
    int top = p->kind == PANE_PROGRESS ? 120 : 65;
    TDL_FillRectS(x + 337, y + top, x + 370, y + 235, 0xC3C3C3);
    TDL_LineHS(x + 30, y + top, 341, 0xA0A0A0);
    TDL_LineVS(x + 30, y + top, 235 - top + 1, 0xA0A0A0);
    TDL_LineHS(x + 30, y + 235, 341, 0xDCDCDC);
    TDL_LineVS(x + 370, y + top, 235 - top + 1, 0xDCDCDC);
    SDL_Surface *icon = G_BOX_info;
    // Slot 0 is the percentage in a progress pane, so it may be read as an icon number in the
    // other kinds only. Values other than 1 and 2 give the information icon.
    if (p->kind != PANE_PROGRESS)
        icon = p->f[F_ICON] == 1 ? G_BOX_alert : p->f[F_ICON] == 2 ? G_BOX_fatal : G_BOX_info;
    TDL_PutS(x + 15, y + 15, icon);
    TDL_SymbolS(x + 64, y + 20, p->title ? p->title : "", 8, 0);
    text_area_draw(p);
    if (p->kind == PANE_PROGRESS)
        progress_prog_draw(p);
    draw_buttons(p);
    // Reaches ten pixels past the body so that the shadow is brought to the screen as well.
    TDL_UpdateRect(x, y, x + 410, y + 310);
}

void list_draw(PaneNode *p)
{
    int x = p->x, y = p->y, w = p->w, h = p->h;
    // Distance from the pane's bottom edge to the end of the dark well. 61 leaves a strip for the
    // OK or Cancel button, which sits at h - 50. Pull-down and find panes have no such strip, and
    // a directory needs room for its page row.
    int m = 61;
    if (p->kind == PANE_PULLDOWN || p->kind == PANE_FIND)
        m = 11;
    else if (p->kind == PANE_DIRECTORY)
        m = 56;
    else if (p->kind == PANE_REGION || p->kind == PANE_RTRLVL)
        m = RegionPane_FrameMargin(p);
    TDL_FillRectAS(x + 9, y + 9, x + w + 9, y + h + 9, 0, 140);
    TDL_FillRectS(x, y, x + w, y + h, 0x6E7E7B);
    TDL_FillRectS(x + 10, y + 10, x + w - 11, y + h - m, kWell);
    bevel(x, y, w, h, 0xBEBEBE, 0x919696, 0xBEBEBE, 0x919696, 0x1E1E1E, 0x3C4141, 0x1E1E1E, 0x3C4141);
    RegionPane_DrawLabels(p);
    if (p->kind == PANE_DIRECTORY) {
        char t[32];
        std::snprintf(t, sizeof t, "Page:%d/%d", p->f[D_PAGE], p->f[D_PAGES]);
        TDL_SymbolS(x + 15, y + h - 45, t, 9, 0xFFFFFF);
    } else if (p->kind == PANE_FIND) {
        TDL_FillRectS(x + 20, y + 20, x + 30, y + 30, p->f[FIND_BUSY] ? 0x00DDD4 : 0x505050);
    } else if (p->kind == PANE_COLOR) {
        // Frames the chosen colour in white and the others in the well colour, so they show no
        // frame. The id test leaves out the Cancel button.
        for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
            if (b->id >= 1 && b->id <= 8)
                TDL_RectS(x + b->x - 5, y + b->y - 5, x + b->x + 88, y + b->y + 70,
                          b->id == color_select_position ? 0xFFFFFF : kWell);
    }
    TDL_UpdateRect(x, y, x + w + 9, y + h + 9);
    // Buttons are flagged here rather than drawn. PaneProc draws them on a following tick, once
    // pane_draw has cleared the pane's own redraw flag, so they land on top of the fresh
    // background.
    for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
        b->redraw = 1;
}

void pane_draw(PaneNode *p)
{
    if (is_text_kind(p))
        dialog_draw(p);
    else
        list_draw(p);
    p->redraw = 0;
}

// A directory pane shows its item buttons only on their page.
bool on_page(const PaneNode *p, int index, const PaneButton &b)
{
    // Style 3 marks the directory items. The two page arrows have other styles and so pass on each
    // page.
    if (p->kind != PANE_DIRECTORY || b.style != 3)
        return true;
    int page = p->f[D_PAGE];
    // index is the place in the button array, not the id. Page 1 covers 0 to 39 and page 2 covers
    // 40 to 79.
    return index >= 40 * (page - 1) && index <= 40 * page - 1;
}

void draw_buttons(PaneNode *p)
{
    int i = 0;
    for (PaneButton *b = p->buttons; b && b->id >= 0; b++, i++)
        if (b->id != 0 && on_page(p, i, *b))
            button_draw(b, p->x + b->x, p->y + b->y);
}

void set_text_lines(PaneNode *p, int first_field, int lines_field)
{
    // Width 290 and font 4 must match the TDL_SymbolBS calls in text_area_draw. Otherwise the
    // count would not fit the wrapped lines on screen and scrolling would stop at the wrong place.
    p->f[lines_field] = p->text ? TDL_GetSymbolLine(290, p->text, 4) : 0;
    (void)first_field;
}

// Moves the first visible line by delta and repaints the text at once, without waiting for a tick.
// visible is 11 lines in message and yes/no panes and 7 in progress panes.
void scroll(PaneNode *p, int delta, int visible)
{
    int first = p->kind == PANE_PROGRESS ? P_FIRST : F_FIRST;
    int lines = p->kind == PANE_PROGRESS ? P_LINES : F_LINES;
    int v = p->f[first] + delta;
    // The upper limit comes before the lower one for short texts: 5 lines with 11 visible give -6
    // here, and the next step lifts that to 0. With 20 lines the last allowed start is 9.
    v = std::min(v, p->f[lines] - visible);
    v = std::max(v, 0);
    p->f[first] = v;
    text_area_draw(p);
}

// Releases what the pane owns, removes the node, then reports the result. p is invalid afterwards,
// so a caller must not touch it again.
void quit_pane(PaneNode *p)
{
    if (is_text_kind(p)) {
        GDL_Free(p->text);
        p->text = nullptr;
    } else {
        PaneButton **owned = nullptr;
        switch (p->kind) {
        case PANE_PULLDOWN: owned = &Button_PullDown; break;
        case PANE_DIRECTORY: owned = &Button_Directory; break;
        case PANE_SELECT: owned = &Button_Select; break;
        case PANE_POPUP: owned = &Button_Popup; break;
        case PANE_COLOR: owned = &Button_Color; break;
        case PANE_REGION:
        case PANE_RTRLVL: RegionPane_Free(p); break;
        default: break;
        }
        // Frees the array if this pane uses the current one of its kind; static tables are not in
        // the switch and stay. The node still points at the freed array until pane_delete unlinks
        // it, so nothing may draw in between.
        if (owned && *owned == p->buttons) {
            GDL_Free(*owned);
            *owned = nullptr;
        }
    }
    // Both values are copied first because pane_delete frees the node. The message goes out last,
    // when the list no longer holds this pane and a handler can open a new one. PANE_QUIT_NOCHOICE
    // is reported as choice 0, and PANE_QUIT_PROGRAM sends nothing.
    int id = p->id, quit = p->quit;
    pane_delete(id);
    if (quit == PANE_QUIT_NOCHOICE)
        SendMessage(LMSG_PANEQUIT, id, 0, 0, 0);
    else if (quit != PANE_QUIT_PROGRAM)
        SendMessage(LMSG_PANEQUIT, id, quit, 0, 0);
}

// Returns the first match, or null when the table lacks the id.
PaneButton *find_button(PaneNode *p, int id)
{
    for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
        if (b->id == id)
            return b;
    return nullptr;
}

// The kind routine: tick redraw and quit, and each kind's button actions.
void kind_routine(PaneNode *p, int msg, intptr_t ax, intptr_t bx)
{
    int id = p->id;
    // A full redraw already includes the progress strip, hence the else. Closing is done here and
    // not in the button actions, which just set quit, so the node stays valid while they run.
    // After quit_pane it is gone, so the function returns at once.
    if (msg == MSG_TICK) {
        if (p->redraw)
            pane_draw(p);
        else if (p->kind == PANE_PROGRESS && p->f[P_BAR])
            progress_prog_draw(p);
        if (p->quit != 0)
            quit_pane(p);
        return;
    }
    // Region kinds share the tick above, including redraw and closing, but handle the other
    // messages themselves.
    if (p->kind == PANE_REGION || p->kind == PANE_RTRLVL) {
        RegionPane_Routine(p, msg, ax, bx);
        return;
    }
    // ax and bx are already relative to the pane. PaneProc has also started the timer of the
    // button that was hit, so a running timer is how the code below recognises a hit.
    if (msg == MSG_TOUCHDOWN) {
        int rx = static_cast<int>(ax), ry = static_cast<int>(bx);
        bool outside = rx < 0 || ry < 0 || rx > p->w || ry > p->h;
        if (p->kind == PANE_PULLDOWN) {
            bool started = false;
            for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
                started = started || (b->id != 0 && b->timer > 0);
            // A touch that leaves no button running closes the pull-down, even when it falls in
            // the space between buttons. The directory below is less strict and closes for touches
            // outside the pane.
            if (!started)
                p->quit = PANE_QUIT_NOCHOICE;
        } else if (p->kind == PANE_DIRECTORY) {
            PaneButton *hit = nullptr;
            int i = 0;
            for (PaneButton *b = p->buttons; b && b->id >= 0; b++, i++)
                if (b->id != 0 && b->timer > 0 && on_page(p, i, *b)) {
                    hit = b;
                    break;
                }
            if (!hit) {
                if (outside)
                    p->quit = PANE_QUIT_NOCHOICE;
            } else if (hit->id == 10000 || hit->id == 10001) {
                // The arrows act here, on touch, because PaneProc sends no selection message for
                // their styles. At the first or last page the number stays as it is and nothing is
                // redrawn.
                int page = p->f[D_PAGE];
                if (hit->id == 10000 && page >= 2)
                    page--;
                else if (hit->id == 10001 && page < p->f[D_PAGES])
                    page++;
                if (page != p->f[D_PAGE]) {
                    p->f[D_PAGE] = page;
                    // Needs no null check: PaneDirectory_Create adds both arrows to each
                    // directory, even one with a single page.
                    find_button(p, 10000)->disabled = page < 2;
                    find_button(p, 10001)->disabled = page >= p->f[D_PAGES];
                    p->redraw = 1;
                }
            } else {
                // PaneProc has just marked the touched item as selected. This takes the mark off
                // the earlier one, so that the page does not show two.
                for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
                    if (b != hit && b->selected && b->style == 3) {
                        b->selected = 0;
                        b->redraw = 1;
                        break;
                    }
            }
        } else if (p->kind == PANE_FIND) {
            // A busy find pane ignores outside touches and stays open. The far edges count as
            // outside here: on a pane 175 wide, rx = 175 closes it.
            if (!p->f[FIND_BUSY] && (rx < 0 || ry < 0 || rx >= p->w || ry >= p->h))
                p->quit = PANE_QUIT_NOCHOICE;
        }
        return;
    }
    if (msg != LMSG_PANEBTNSEL)
        return;
    // From here on ax is the button id sent by PaneProc. btn may be null, so the cases that use it
    // test it first.
    int b = static_cast<int>(ax);
    PaneButton *btn = find_button(p, b);
    switch (p->kind) {
    case PANE_MESSAGE:
        if (b == 1) p->quit = 1;
        else if (b == 2) scroll(p, -1, 11);
        else if (b == 3) scroll(p, 1, 11);
        break;
    case PANE_YESNO:
        if (b == 1) p->quit = 1;
        else if (b == 2) p->quit = 2;
        else if (b == 3) scroll(p, -1, 11);
        else if (b == 4) scroll(p, 1, 11);
        break;
    case PANE_PROGRESS:
        if (b == 1) p->quit = 1;
        else if (b == 2) scroll(p, -1, 7);
        else if (b == 3) scroll(p, 1, 7);
        break;
    case PANE_PULLDOWN:
    case PANE_DIRECTORY:
        // The choice's own id becomes the answer sent with LMSG_PANEQUIT. Ids in a choice table
        // must therefore differ from 0 and from the PANE_QUIT_ values, which have meanings of
        // their own.
        p->quit = b;
        break;
    case PANE_SELECT:
        if (b == kBtnOK) {
            int i = 0;
            // Copies the marks back by position, which works because PaneSelect_Create built the
            // buttons in the order of the caller's table. The table changes on OK alone; until
            // then the toggles live in the buttons.
            for (PaneButton *x = p->buttons; x && x->id >= 0 && x->id != kBtnOK; x++, i++)
                if (Select_BtnSel && Select_BtnSel[i].id >= 0)
                    Select_BtnSel[i].state = x->selected;
            p->quit = 1;
        } else if (btn) {
            btn->selected = btn->selected ? 0 : 1;
            btn->redraw = 1;
        }
        break;
    case PANE_POPUP:
    case PANE_COLOR:
        // Cancel reports no choice. A greyed or blanked entry is ignored and leaves the pane open.
        if (b == kBtnOK)
            p->quit = PANE_QUIT_NOCHOICE;
        else if (btn && btn->disabled == 0)
            p->quit = b;
        break;
    case PANE_FIND:
        if (btn && btn->disabled)
            break;
        if (b == 16)
            p->quit = 16;
        break;
    case PANE_KEYFRAME:
        if (b == 255)
            p->quit = PANE_QUIT_NOCHOICE;
        break;
    default:
        break;
    }
    (void)id;
}

// Compares ids rather than node pointers, since a handler may have freed the pane and a new node
// could lie at the same address.
bool still_active(int id)
{
    PaneNode *a = active();
    return a && a->id == id;
}

// Shared by the kinds without text. Returns the new id, or 0 if no node could be allocated. The
// title and the button table are kept by pointer and must stay valid while the pane is open.
int new_pane(int kind, const char *title, int x, int y, int w, int h, PaneButton *buttons)
{
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = kind;
    p->title = title;
    p->x = x; p->y = y; p->w = w; p->h = h;
    button_create(p, buttons);
    return p->id;
}

int text_pane(int kind, const char *title, int icon, const char *text, PaneButton *buttons)
{
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = kind;
    p->title = title;
    p->x = 200; p->y = 140; p->w = 400; p->h = 300;
    // The pane gets its own copy, so the caller may release text after the call. Null becomes an
    // empty string. The title is not copied.
    p->text = dup_text(text ? text : "");
    if (kind == PANE_PROGRESS) {
        p->f[P_PERCENT] = 0;
        p->progline = "";
        p->f[P_BAR] = 1;
        p->f[P_FIRST] = 0;
        set_text_lines(p, P_FIRST, P_LINES);
        p->f[P_LAMP] = 0;
    } else {
        p->f[F_ICON] = icon;
        p->f[F_FIRST] = 0;
        set_text_lines(p, F_FIRST, F_LINES);
    }
    button_create(p, buttons);
    return p->id;
}

PaneButton *build_buttons(int count)
{
    // One extra element takes the -1 end mark on which the button loops rely. Zeroed memory leaves
    // the rest unselected, enabled and with no timer running.
    auto *a = static_cast<PaneButton *>(GDL_Calloc(static_cast<size_t>(count) + 1, sizeof(PaneButton)));
    if (a)
        a[count].id = -1;
    return a;
}

// Gaps with id 0 are counted, as they take up a cell; the first negative id ends the table. A null
// table counts as 0 rows.
int count_rows(const PaneChoice *c)
{
    int n = 0;
    while (c && c[n].id >= 0)
        n++;
    return n;
}

// Builds a visible pane from a stored one. Later changes to the store do not reach this pane,
// since text and fields are copied; title and progress line are shared pointers.
int restore_create(PaneNode &d, int cancel, bool empty_text_if_none)
{
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = PANE_PROGRESS;
    p->title = d.title;
    p->x = 200; p->y = 140; p->w = 400; p->h = 300;
    // Gives the store itself an empty text, not just the pane.
    if (!d.text && empty_text_if_none)
        d.text = dup_text("");
    // The pane needs a copy of its own because quit_pane frees its text, while the store must keep
    // its text for the next pane.
    p->text = d.text ? dup_text(d.text) : nullptr;
    p->f[P_PERCENT] = d.f[P_PERCENT];
    p->progline = d.progline;
    p->f[P_LAMP] = d.f[P_LAMP];
    p->f[P_BAR] = 1;
    p->f[P_FIRST] = 0;
    p->f[P_LINES] = d.text ? TDL_GetSymbolLine(290, d.text, 4) : 0;
    button_create(p, cancel ? Button_Progress : Button_Progress_NoCancel);
    return p->id;
}

} // namespace

// Links an empty node at the end of the list, which makes it the active pane, and advances PaneID.
// The caller must fill in id, kind and buttons before the next message arrives. Returns null when
// allocation fails.
PaneNode *pane_create()
{
    CloseWindow();
    EndScreenSaver();
    // Saves the screen area for the first pane alone, before anything is drawn on it. With a pane
    // already open the area would contain that pane.
    if (!PaneRoot)
        TDL_PushScreen(97, 73, 702, 526);
    auto *p = static_cast<PaneNode *>(GDL_Calloc(1, sizeof(PaneNode)));
    if (!p)
        return nullptr;
    p->quit = 0;
    p->redraw = 1;
    p->next = nullptr;
    if (!PaneRoot) {
        PaneRoot = p;
    } else {
        PaneNode *q = PaneRoot;
        while (q->next)
            q = q->next;
        q->next = p;
    }
    // Steps over 0 because the create functions return 0 for failure and Pane_GetActiveID returns
    // it for no pane.
    PaneID = (PaneID == -1) ? 1 : PaneID + 1;
    if (PaneID == 0)
        PaneID = 1;
    return p;
}

// Id 0 removes the active pane. Frees the node alone; text and button arrays are quit_pane's job.
// An unknown id removes nothing, but the screen is still restored and redrawn.
int pane_delete(int id)
{
    // Walking the links rather than the nodes lets the root be removed in the same way as any
    // later node.
    PaneNode **pp = &PaneRoot;
    if (id == 0) {
        while (*pp && (*pp)->next)
            pp = &(*pp)->next;
    } else {
        while (*pp && (*pp)->id != id)
            pp = &(*pp)->next;
    }
    if (*pp) {
        PaneNode *dead = *pp;
        *pp = dead->next;
        GDL_Free(dead);
    }
    // Putting the saved area back wipes the remaining panes too, so they have to be drawn again
    // afterwards.
    TDL_PopScreen();
    Pane_RedrawAll();
    return 0;
}

// Prepares a table for a newly opened pane: pictures, far corners, timers and flags. Static tables
// still hold the state of their last use, which is why timer and selected are reset here.
int button_create(PaneNode *pane, PaneButton *buttons)
{
    pane->buttons = buttons;
    for (PaneButton *b = buttons; b && b->id >= 0; b++) {
        Style s = style_of(*b);
        for (int i = 0; i < 4; i++)
            b->pic[i] = s.pic[i];
        // The far corner is inclusive: a picture 100 wide at x = 153 ends at 252. PaneProc tests
        // touches against these corners.
        b->x2 = b->x + pic_w(b->pic[0]) - 1;
        b->y2 = b->y + pic_h(b->pic[0]) - 1;
        b->timer = 0;
        // Popup buttons keep their mark. For other styles a creator must set selected after this
        // call, or it is lost.
        if (b->style != 6)
            b->selected = 0;
        b->redraw = 1;
    }
    return 0;
}

// x and y are screen positions, already moved by the pane's origin. The picture follows from
// disabled, a running timer (pressed) and selected, tested in that order.
int button_draw(PaneButton *b, int x, int y)
{
    Style s = style_of(*b);
    SDL_Surface *pic = b->pic[0];
    uint32_t col = b->selected ? s.col_on : s.col_off;
    int cx = s.cx, cy = s.cy, shift = 0;
    // Value 2 removes the button from view by painting the well colour over it; value 1 shows the
    // greyed picture instead.
    if (b->style == 6 && b->disabled == 2) {
        TDL_FillRectS(x, y, x + pic_w(pic), y + pic_h(pic), kWell);
        TDL_UpdateRect(x, y, x + pic_w(pic), y + pic_h(pic));
        b->redraw = 0;
        return 0;
    }
    if ((b->style == 6 || b->style == 3) && b->disabled) {
        pic = s.dis;
        col = s.col_dis;
        shift = 1;
    } else if (b->style == 11 || b->style == 12) {
        pic = b->disabled ? s.dis : (b->timer > 0 ? b->pic[2] : b->pic[1]);
    } else if (b->timer > 0) {
        // selected can also be 2, a third state that has its own pressed and released pictures.
        pic = b->selected == 0 ? b->pic[2] : b->selected == 1 ? b->pic[3] : G_PDs_p1o2;
        col = b->selected ? s.col_on : s.col_off;
        shift = 1;
    } else {
        pic = b->selected == 0 ? b->pic[0] : b->selected == 1 ? b->pic[1] : G_PDs_p0o2;
    }
    TDL_PutS(x, y, pic);
    if (s.font >= 0 && b->caption && b->style != 11 && b->style != 12) {
        // When the chosen picture is missing, the released one still gives the size for placing
        // the caption.
        int w = pic_w(pic ? pic : b->pic[0]), h = pic_h(pic ? pic : b->pic[0]);
        if (cx < 0) {
            // The size is packed with the width in the low 16 bits and the height above.
            // 0x00140032 is 50 by 20, so on an 80 x 40 button the caption starts at 15, 11.
            uint32_t size = TDL_GetSymbolSize(b->caption, s.font);
            cx = (w - static_cast<int>(size & 0xFFFF)) / 2;
            cy = (h - static_cast<int>(size >> 16)) / 2 + 1;
        }
        TDL_SymbolBS(x + cx + shift, y + cy + shift, w - cx - 2, h - cy, b->caption, s.font, col, 0);
    }
    TDL_UpdateRect(x, y, x + b->x2 - b->x, y + b->y2 - b->y);
    b->redraw = 0;
    return 0;
}

int PaneProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx)
{
    // The active pane alone gets the message. Its id is noted because each SendMessage below may
    // close it or open another, after which p and b must not be used.
    PaneNode *p = active();
    if (!p)
        return 0;
    int id = p->id;
    int result = 0;
    if (msg == MSG_TICK) {
        int i = 0;
        for (PaneButton *b = p->buttons; b && b->id >= 0; b++, i++) {
            // i advances together with b, also for skipped entries, because on_page needs the
            // array position.
            if (!on_page(p, i, *b) || b->id == 0)
                continue;
            // While the whole pane awaits its redraw, its buttons wait too, or the background
            // would be painted over them.
            if (!p->redraw && b->redraw)
                button_draw(b, p->x + b->x, p->y + b->y);
            if (b->timer > 0) {
                // On a tick ax is the elapsed time, in the unit of the timers.
                b->timer -= static_cast<int>(ax);
                if (b->timer <= 0) {
                    // Scroll keys start over with 50 after the first 300. With ticks of 20 the
                    // first repeat comes after 15 ticks and later ones every 3 ticks, for as long
                    // as the key is held. Other buttons fire once and are redrawn as released.
                    if (b->style == 1 || b->style == 2) {
                        b->timer = 50;
                    } else {
                        b->timer = 0;
                        b->redraw = 1;
                    }
                    // Page arrows did their work on touch. A popup button that was selected before
                    // sends nothing, and the flag is then cleared for the next touch.
                    bool send = !(b->style == 11 || b->style == 12) && !(b->style == 6 && pupsel);
                    if (b->style == 6)
                        pupsel = 0;
                    if (send) {
                        SendMessage(LMSG_PANEBTNSEL, b->id, MsgArg(b), 0, 0);
                        // A handler may have closed this pane or opened another.
                        if (!still_active(id))
                            return 1;
                    }
                }
            }
        }
        // Sent on each tick after the buttons, with the same arguments. Its handler may close the
        // pane too, hence the second check.
        SendMessage(MSG_PANEDONE, ax, bx, cx, dx);
        if (!still_active(id))
            return 1;
        result = 1;
    } else if (msg == MSG_TOUCHDOWN) {
        // Turns the screen position into a pane position, matching the button corners. The changed
        // values are also what kind_routine receives at the end.
        ax -= p->x;
        bx -= p->y;
        // A busy find pane does not react to its buttons.
        if (!(p->kind == PANE_FIND && p->f[FIND_BUSY])) {
            int i = 0;
            for (PaneButton *b = p->buttons; b && b->id >= 0; b++, i++) {
                // Disabled blocks the touch for popup buttons only. Buttons of other styles still
                // start their timer, and kind_routine decides what follows.
                if (!on_page(p, i, *b) || b->id == 0 || (b->style == 6 && b->disabled))
                    continue;
                if (ax < b->x || ax > b->x2 || bx < b->y || bx > b->y2)
                    continue;
                b->redraw = 1;
                if (b->style == 1 || b->style == 2) {
                    // The first step is sent at once, and the longer delay keeps a short tap from
                    // scrolling twice.
                    b->timer = 300;
                    SendMessage(LMSG_PANEBTNSEL, b->id, MsgArg(b), 0, 0);
                    if (!still_active(id))
                        return 1;
                } else if (b->style == 3) {
                    // The item lights up right away, while its message follows when the 150 have
                    // run out, so the press is visible before the pane closes.
                    b->selected = 1;
                    b->timer = 150;
                } else if (b->style == 6) {
                    // Popup buttons behave like radio buttons: the old mark goes and the new one
                    // is set. Touching the marked entry again sets pupsel instead.
                    PaneButton *cur = nullptr;
                    for (PaneButton *c = p->buttons; c && c->id >= 0; c++)
                        if (c->id != 0 && c->selected) {
                            cur = c;
                            break;
                        }
                    if (cur == b) {
                        pupsel = 1;
                    } else if (cur) {
                        cur->selected = 0;
                        cur->redraw = 1;
                    }
                    b->selected = 1;
                    b->timer = 150;
                } else {
                    b->timer = 150;
                }
            }
        }
        result = 1;
    } else if (msg == MSG_TOUCHUP) {
        // Releasing stops the scroll keys, whose timers would otherwise restart forever. Other
        // buttons keep their timer, so a short tap still sends its message.
        for (PaneButton *b = p->buttons; b && b->id >= 0; b++)
            if ((b->style == 1 || b->style == 2) && b->timer > 0) {
                b->timer = 0;
                b->redraw = 1;
            }
        result = 1;
    }
    // Runs after the button handling, so that it sees the timers just started. The node is fetched
    // anew after a check by id.
    if (still_active(id))
        kind_routine(active(), msg, ax, bx);
    return result;
}

PaneNode *Pane_Find(int id)
{
    for (PaneNode *p = PaneRoot; p; p = p->next)
        if (p->id == id)
            return p;
    return nullptr;
}

// Closes at once and sends no LMSG_PANEQUIT. Returns -1 if no such pane is open; after success,
// pointers to the pane are invalid.
int Pane_Quit(int id)
{
    PaneNode *p = Pane_Find(id);
    if (!p)
        return -1;
    p->quit = PANE_QUIT_PROGRAM;
    quit_pane(p);
    return 0;
}

// Asks for the same silent close, but leaves it to the tick. Ticks reach the active pane only, so
// a covered pane stays until those above it are gone.
int Pane_SetQuitFlag(int id)
{
    PaneNode *p = Pane_Find(id);
    if (!p)
        return -1;
    p->quit = PANE_QUIT_PROGRAM;
    return 0;
}

int Pane_GetActiveID()
{
    PaneNode *p = active();
    return p ? p->id : 0;
}

int Pane_RedrawAll()
{
    // Oldest first, so that newer panes cover older ones.
    for (PaneNode *p = PaneRoot; p; p = p->next)
        pane_draw(p);
    return 0;
}

// Returns -1 for an unknown pane and -2 for a kind without text. The screen changes on the pane's
// next tick.
int Pane_AppendMessage(int id, const char *text)
{
    PaneNode *p = Pane_Find(id);
    if (!p)
        return -1;
    if (!is_text_kind(p))
        return -2;
    p->text = append_text(p->text, text ? text : "");
    int first = p->kind == PANE_PROGRESS ? P_FIRST : F_FIRST;
    int lines = p->kind == PANE_PROGRESS ? P_LINES : F_LINES;
    p->f[lines] = TDL_GetSymbolLine(290, p->text, 4);
    // Jumps to the end so that the new text is visible: with 20 lines a message pane starts at 9
    // and a progress pane at 13. Shorter texts start at 0.
    p->f[first] = std::max(0, p->f[lines] - (p->kind == PANE_PROGRESS ? 7 : 11));
    p->redraw = 1;
    return 0;
}

int Pane_Exist(int id) { return Pane_Find(id) ? 1 : 0; }

int PaneMessage_Create(const char *title, int icon, const char *text) { return text_pane(PANE_MESSAGE, title, icon, text, Button_Message); }
int PaneYesNo_Create(const char *title, int icon, const char *text) { return text_pane(PANE_YESNO, title, icon, text, Button_YesNo); }
int PaneProgress_Create(const char *title, const char *text, int cancel)
{
    return text_pane(PANE_PROGRESS, title, 0, text, cancel ? Button_Progress : Button_Progress_NoCancel);
}

// For progress panes only: the kind is not checked, and the same fields mean other things
// elsewhere. line is kept by pointer and drawn later, so it must stay valid for as long as the
// pane may draw it.
int PaneProgress_SetProg(int id, int percentage, const char *line)
{
    PaneNode *p = Pane_Find(id);
    if (!p)
        return -1;
    p->f[P_PERCENT] = percentage;
    p->progline = line;
    p->f[P_BAR] = 1;
    return 0;
}

int PaneProgress_SetRouteLamp(int id, int lamp)
{
    PaneNode *p = Pane_Find(id);
    if (!p)
        return -1;
    // Asks for a redraw on a real change only, so the lamp can be set repeatedly without
    // repainting.
    if (p->f[P_LAMP] != lamp) {
        p->f[P_LAMP] = lamp;
        p->f[P_BAR] = 1;
    }
    return 0;
}

// Resets a store to 0 percent with an empty progress line. copy_text decides whether its text is
// replaced; without it, text serves for the line count and the stored text stays. text must not
// point into d.text, which is freed before the copy.
static void restore_init(PaneNode &d, const char *title, const char *text, bool copy_text)
{
    d.kind = PANE_PROGRESS;
    d.title = title;
    d.f[P_PERCENT] = 0;
    d.progline = "";
    d.f[P_BAR] = 1;
    d.f[P_FIRST] = 0;
    d.f[P_LINES] = text ? TDL_GetSymbolLine(290, text, 4) : 0;
    d.f[P_LAMP] = 0;
    if (copy_text) {
        GDL_Free(d.text);
        d.text = dup_text(text);
    }
}

int PaneProgress_RestoreInit(const char *title, const char *text) { restore_init(pane_restore, title, text, false); return 0; }
int PaneProgress_RestoreSetProg(int percentage, const char *line)
{
    pane_restore.f[P_PERCENT] = percentage;
    pane_restore.progline = line;
    return 0;
}
int PaneProgress_RestoreAppendMessage(const char *text)
{
    // The first message creates the stored text and later ones extend it. The store owns the
    // result until PaneProgress_RestoreQuit.
    pane_restore.text = pane_restore.text ? append_text(pane_restore.text, text ? text : "") : dup_text(text ? text : "");
    return 0;
}
int PaneProgress_RestoreSetRouteLamp(int, int lamp)
{
    pane_restore.f[P_LAMP] = lamp;
    return 0;
}
int PaneProgress_RestoreCreate(int cancel) { return restore_create(pane_restore, cancel, true); }
int PaneProgress_RestoreQuit()
{
    GDL_Free(pane_restore.text);
    pane_restore.text = nullptr;
    return 0;
}
int PaneProgress_HDD_RestoreInit(const char *title, const char *text) { restore_init(pane_hdd_restore, title, text, true); return 0; }
int PaneProgress_HDD_RestoreSetProg(int percentage, const char *line)
{
    pane_hdd_restore.f[P_PERCENT] = percentage;
    pane_hdd_restore.progline = line;
    return 0;
}
int PaneProgress_HDD_RestoreAppendMessage(const char *text)
{
    // Unlike the other store, this one adds nothing until the init call has given it a text; null
    // there leaves it without one.
    if (pane_hdd_restore.text)
        pane_hdd_restore.text = append_text(pane_hdd_restore.text, text ? text : "");
    return 0;
}
// With no stored text the pane is created without one too, and its text box stays empty.
int PaneProgress_HDD_RestoreCreate(int cancel) { return restore_create(pane_hdd_restore, cancel, false); }
int PaneProgress_HDD_RestoreQuit()
{
    GDL_Free(pane_hdd_restore.text);
    pane_hdd_restore.text = nullptr;
    return 0;
}

// Lays the choices out in columns from x, y and sizes the pane to fit. Returns 0 on failed
// allocation. The captions are not copied, so they must outlive the pane.
int PanePullDown_Create(PaneChoice *choices, int x, int y)
{
    int n = count_rows(choices);
    GDL_Free(Button_PullDown);
    Button_PullDown = build_buttons(n);
    if (!Button_PullDown)
        return 0;
    int bx = 15, by = 15;
    for (int i = 0; i < n; i++) {
        PaneButton &b = Button_PullDown[i];
        b.id = choices[i].id;
        b.caption = choices[i].caption;
        b.style = 3;
        b.x = bx;
        b.y = by;
        // Starts a new column when the next row would pass 465 on screen. With y = 100 the rows
        // run from 15 to 351, nine buttons, and the tenth goes to the top of the column at 107.
        if (y + by + 42 <= 465) {
            by += 42;
        } else {
            by = 15;
            bx += 92;
        }
    }
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = PANE_PULLDOWN;
    p->title = "PullDown";
    // Must come before the size is worked out, as it fills in the x2 and y2 read below.
    button_create(p, Button_PullDown);
    int mx = 0, my = 0;
    for (int i = 0; i < n; i++) {
        mx = std::max(mx, Button_PullDown[i].x2);
        my = std::max(my, Button_PullDown[i].y2);
    }
    p->w = mx + 15;
    p->h = my + 15;
    // mx + 24 is the pane width plus its 9 pixel shadow. If that would pass 700, the pane moves
    // left so that the shadow ends exactly there.
    p->x = (x + mx + 24 > 700) ? 676 - mx : x;
    p->y = y;
    return p->id;
}

// Opens at a fixed place; the two position arguments are not used. name picks the entry to
// highlight and the page to start on; null or no match starts on page 1.
int PaneDirectory_Create(PaneChoice *choices, int, int, const char *name)
{
    int n = count_rows(choices);
    GDL_Free(Button_Directory);
    Button_Directory = build_buttons(n + 2);
    if (!Button_Directory)
        return 0;
    // Rounds up to pages of 40: 80 choices give 2 pages and 81 give 3.
    int pages = (n - 1) / 40 + 1, page = 1;
    if (n == 0)
        pages = 1;
    for (int j = 0; j < n; j++)
        if (name && choices[j].caption && !std::strcmp(choices[j].caption, name))
            page = j / 40 + 1;
    for (int j = 0; j < n; j++) {
        PaneButton &b = Button_Directory[j];
        b.id = choices[j].id;
        b.caption = choices[j].caption;
        b.style = 3;
        // Eight rows by five columns, the same places on each page. Entry 50 is number 10 of its
        // page, so column 1, row 2, at 107, 99.
        b.x = 15 + 92 * ((j % 40) / 8);
        b.y = 15 + 42 * (j % 8);
    }
    // The arrows follow the items in the array, so the item positions that on_page tests are not
    // shifted. At the first and last page the matching arrow starts disabled.
    Button_Directory[n] = {10000, nullptr, 11, 175, 358, 0, 0, {}, 0, 0, page < 2 ? 1 : 0, 0};
    Button_Directory[n + 1] = {10001, nullptr, 12, 265, 358, 0, 0, {}, 0, 0, page >= pages ? 1 : 0, 0};
    PaneNode *p = pane_create();
    if (!p)
        return 0;
    p->id = PaneID;
    p->kind = PANE_DIRECTORY;
    p->title = "Directory";
    p->x = 157;
    p->y = 105;
    p->f[D_PAGES] = pages;
    p->f[D_PAGE] = page;
    button_create(p, Button_Directory);
    // Has to follow button_create, which clears the marks of this style.
    for (int j = 0; j < n; j++)
        if (name && choices[j].caption && !std::strcmp(choices[j].caption, name)) {
            Button_Directory[j].selected = 1;
            break;
        }
    // The last column starts at 383 and the last row at 309, so this adds a margin of 14 on the
    // right and 59 below for the page row.
    p->w = pic_w(G_PD_p0o0) + 397;
    p->h = pic_h(G_PD_p0o0) + 368;
    return p->id;
}

// Several choices can be on at once, and the caller's table receives them when OK is pressed. rows
// affects the height alone; the layout follows from columns.
int PaneSelect_Create(PaneChoice *choices, int columns, int rows)
{
    int n = count_rows(choices);
    GDL_Free(Button_Select);
    Button_Select = build_buttons(n + 1);
    if (!Button_Select || columns < 1)
        return 0;
    Select_BtnSel = choices;
    // Three columns and two rows give 218 by 164, centred on 400, 300 and so placed at 291, 218.
    int w = 64 * columns + 26, h = 44 * rows + 76;
    for (int i = 0; i < n; i++) {
        PaneButton &b = Button_Select[i];
        b.id = choices[i].id;
        b.caption = choices[i].caption;
        b.style = 4;
        b.x = 15 + 64 * (i % columns);
        b.y = 15 + 44 * (i / columns);
    }
    Button_Select[n] = {kBtnOK, "OK", 5, w / 2 - 30, h - 50, 0, 0, {}, 0, 0, 0, 0};
    int id = new_pane(PANE_SELECT, "Select", 400 - w / 2, 300 - h / 2, w, h, Button_Select);
    // Takes the starting marks from the table, after the pane is created because that step clears
    // them.
    for (int i = 0; i < n; i++)
        Button_Select[i].selected = choices[i].state != 0;
    return id;
}

// Builds a grid plus a Cancel button and centres it like the select pane. ox and oy are the place
// of the first cell. The caller sets selected and disabled afterwards.
static int popup_like(int kind, const PopupDef &def, int pitch_x, int pitch_y, int ox, int oy, PaneButton **arr)
{
    int c = def.columns, r = def.rows, n = c * r;
    GDL_Free(*arr);
    *arr = build_buttons(n + 1);
    if (!*arr)
        return 0;
    int w = pitch_x * c + 26, h = pitch_y * r + 76;
    for (int i = 0; i < n; i++) {
        PaneButton &b = (*arr)[i];
        b.id = def.table[i].id;
        b.caption = def.table[i].caption;
        b.style = kind == PANE_COLOR ? 8 : 6;
        b.x = ox + pitch_x * (i % c);
        b.y = oy + pitch_y * (i / c);
    }
    (*arr)[n] = {kBtnOK, "Cancel", 5, w / 2 - 30, h - 50, 0, 0, {}, 0, 0, 0, 0};
    return new_pane(kind, "Popup", 400 - w / 2, 300 - h / 2, w, h, *arr);
}

// selected is a position in the table, not an id: 4 marks the fifth entry. A value out of range
// marks nothing, and an unknown definition returns 0.
int PanePopup_Create(int definition, int selected)
{
    if (definition < 0 || definition >= static_cast<int>(sizeof PopupBtn / sizeof PopupBtn[0]))
        return 0;
    Popup_ID = definition;
    const PopupDef &def = PopupBtn[definition];
    int id = popup_like(PANE_POPUP, def, 78, 43, 14, 14, &Button_Popup);
    if (!id)
        return 0;
    Popup_BtnSel = def.table;
    Popup_BtnNum = def.columns * def.rows;
    for (int i = 0; i < Popup_BtnNum; i++) {
        Button_Popup[i].selected = 0;
        Button_Popup[i].disabled = 0;
    }
    if (selected >= 0 && selected < Popup_BtnNum)
        Button_Popup[selected].selected = 1;
    return id;
}

static int popup_disable(int id, int button, int how)
{
    PaneNode *p = Pane_Find(id);
    // Id 0 is shared by the gaps of the grid, so it names no single button. An id that is not in
    // the pane is ignored and still returns 0.
    if (!p || button == 0)
        return -1;
    if (PaneButton *b = find_button(p, button)) {
        b->disabled = how;
        b->redraw = 1;
    }
    return 0;
}

int PanePopup_BtnDisable(int id, int button) { return popup_disable(id, button, 1); }
int PanePopup_BtnCutOff(int id, int button) { return popup_disable(id, button, 2); }

int PaneSelect_Color_Button_Create(int definition, int colour)
{
    if (definition != 0)
        return 0;
    Popup_ID = definition;
    // colour is a button id from 1 to 8, unlike the position PanePopup_Create takes. It is kept
    // because list_draw frames the chosen sample by it.
    color_select_position = colour;
    int id = popup_like(PANE_COLOR, PopupColorBtn[0], 100, 90, 20, 25, &Button_Color);
    if (!id)
        return 0;
    for (PaneButton *b = Button_Color; b->id >= 0; b++) {
        b->disabled = 0;
        b->selected = b->id == colour && b->id != kBtnOK;
    }
    return id;
}

// Buttons come from a static table, so the mark on the Find button is set again after each
// creation.
int PaneFind_Create(int x, int y, int busy)
{
    int id = new_pane(PANE_FIND, "Find", x, y, 175, 150, Button_Find);
    if (PaneNode *p = Pane_Find(id)) {
        p->f[FIND_BUSY] = busy;
        Button_Find[0].selected = 1;
    }
    return id;
}

int PaneFind_Indicator(int busy)
{
    for (PaneNode *p = PaneRoot; p; p = p->next)
        if (p->kind == PANE_FIND) {
            p->f[FIND_BUSY] = busy;
            // Paints the lamp directly, so it changes without a redraw of the pane. The colours
            // and place match those in list_draw.
            TDL_FillRect(p->x + 20, p->y + 20, p->x + 30, p->y + 30, busy ? 0x00DDD4 : 0x505050);
            break;
        }
    return 0;
}

int KeyFrameRunCtrl_Create() { return new_pane(PANE_KEYFRAME, "", 200, 100, 400, 415, Button_Frame); }

// Drops the panes without messages and without restoring the screen. The two restore stores are
// left alone. Ids start over, so an id kept from before may name a different pane later.
void Pane_Reset()
{
    while (PaneRoot) {
        PaneNode *p = PaneRoot;
        PaneRoot = p->next;
        if (is_text_kind(p))
            GDL_Free(p->text);
        GDL_Free(p);
    }
    for (PaneButton **a : {&Button_PullDown, &Button_Directory, &Button_Select, &Button_Popup, &Button_Color}) {
        GDL_Free(*a);
        *a = nullptr;
    }
    PaneID = 1;
    pupsel = 0;
}
