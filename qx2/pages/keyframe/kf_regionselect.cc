// Key Frame, Region Select (6117.0). The switcher keeps the key-frame
// region selection; the page only sends the touches and draws what comes
// back: the 10-key assignment notifications that the reads bring and the
// selection tally of the binary timeline link (LMSG_REGSELCHANGE).
#include "qx2/pages/keyframe/kf_regionselect.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/kf.h"
#include "qx2/pages/engsetup/swr/swr_common.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/match.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

// BtnNoSet is the index of the lit button, and the _RegSel and _MemRcl copies remember it for each
// pad area. RegBtn_select holds the last touch: a button index, or 24 to 31 for a cell of the two
// key-frame groups. The largest layout has 22 buttons, so the two ranges cannot meet. RefRegion_bk
// starts at -1 so that the first reference region read differs from it.
int BtnNoSet = 0, BtnNoSet_RegSel = 0, BtnNoSet_MemRcl = 0, RegBtn_select = 0, RegBtn_redraw = 0,
    RegBtn_Allredraw = 0, RegBtnMax = 22, VorlaPadSel = 0, RefRegion_bk = -1;
char VorlaPadSel_Text[2][15] = {"Region Sel", "Memory Recall"};

// Row 0 shows the current button, rows 1-4 are the Ref Region Select cells and rows 5-8 the Region
// Select cells. Drawing and touch both rely on this order. Each row gives top, left, right,
// bottom: the first one spans y 94 to 140 and x 528 to 574.
const CellRect KF_RegBtnRect[9] = {
    {94, 528, 574, 140},  {203, 439, 485, 250}, {203, 497, 543, 250}, {203, 555, 601, 250}, {203, 613, 659, 250},
    {313, 439, 485, 359}, {313, 497, 543, 359}, {313, 555, 601, 359}, {313, 613, 659, 359},
};
const CellRect KF_RegBtnRect_6444E_MemRcl[9] = {
    {94, 521, 577, 150},  {213, 422, 478, 269}, {213, 486, 542, 269}, {213, 550, 606, 269}, {213, 614, 672, 269},
    {319, 422, 478, 375}, {319, 486, 542, 375}, {319, 550, 606, 375}, {319, 614, 672, 375},
};

// Buttons 49 and 50 carry LOCAL commands, which reach this page's proc as LMSG_BTNSEL with the
// text after the # as the value. The empty row ends the table.
const ButtonDef bt_keyframe_RegionSelect[] = {
    {.id = 49, .caption = "Region Sel\nBtn Area", .group = "Vorla Pad Module", .type = BT_SELECTOR, .x1 = 112,
     .y1 = 448, .x2 = 196, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
     .tally_cb = bt_tly_normal, .command = {"LOCAL@Key Frame@Region Select@VorlaPadSel#Region Sel"}},
    {.id = 50, .caption = "Mem Rcl\nBtn Area", .group = "Vorla Pad Module", .type = BT_SELECTOR, .x1 = 210,
     .y1 = 448, .x2 = 294, .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal,
     .tally_cb = bt_tly_normal, .command = {"LOCAL@Key Frame@Region Select@VorlaPadSel#Memory Recall"}},
    {.id = 54, .caption = "Setup>PNL\n10Key Reg Assign", .type = BT_JMP, .x1 = 588, .y1 = 448, .x2 = 686,
     .y2 = 513, .select_cb = bt_sel_normal, .draw_cb = bt_drw_normal, .tally_cb = bt_tly_normal,
     .command = {"#73210007"}},
    {},
};

namespace {

constexpr uint32_t kBg = 0x100E18, kGrey = 0x787878, kOrange = 0xE48B1B, kGreen = 0x00FF00, kRed = 0xFF0000,
                   kLineGrey = 0xB4B4B4, kWhite = 0xFFFFFF, kBlack = 0x000000;

constexpr const char *kAssign = "Engineering Setup@Panel@Config@10 Key Region Assign@";
constexpr const char *kSetPrefix = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
// The length is used both to test the prefix and to find the button number behind it, so it must
// change together with the text; the assertion stops the build when the two disagree.
constexpr size_t kSetPrefixLen = 56;
static_assert(sizeof "Engineering Setup@Panel@Config@10 Key Region Assign@Set@" - 1 == kSetPrefixLen);

// 10-key region id and key-frame region code, searched from code to id.
struct IdChange {
    int id, code;
};
// Codes are unique but ids are not: codes 20 and 36 both give id 36. The table can therefore only
// be searched from code to id. The last row maps 255, the mark of an empty slot, to itself.
constexpr IdChange id_change_tbl[49] = {
    {0, 0},     {1, 1},     {2, 2},     {3, 3},     {4, 8},     {5, 9},     {6, 10},    {7, 11},    {8, 12},
    {9, 13},    {10, 14},   {11, 15},   {32, 16},   {33, 17},   {34, 18},   {35, 19},   {36, 20},   {37, 21},
    {38, 22},   {39, 23},   {32, 32},   {33, 33},   {34, 34},   {35, 35},   {36, 36},   {37, 37},   {38, 38},
    {39, 39},   {96, 48},   {97, 49},   {98, 50},   {99, 51},   {100, 52},  {101, 53},  {102, 54},  {103, 55},
    {104, 56},  {105, 57},  {106, 58},  {107, 59},  {64, 64},   {65, 65},   {67, 66},   {12, 4},    {13, 5},
    {14, 6},    {15, 7},    {69, 69},   {255, 255},
};

// Selects the larger cells, the other pictures and the shifted button numbers. VorlaPadSel alone
// is not enough, because it keeps its value when another layout is in use.
bool memrcl() { return GL_GXN_Mode == 2 && VorlaPadSel == 1; }

// The layout's 10-key cells.
const CellRect *layout_rects()
{
    if (GL_GXN_Mode == 1)
        return RegBtnRect_2444;
    if (GL_GXN_Mode == 2)
        return VorlaPadSel == 1 ? RegBtnRect_6444E_MemRcl : RegBtnRect_6444E_RegSel;
    return RegBtnRect;
}
const CellRect *kf_rects() { return memrcl() ? KF_RegBtnRect_6444E_MemRcl : KF_RegBtnRect; }

SDL_Surface *pic_off() { return memrcl() ? G_PSELs_vorla_off : G_PSELs_off; }
SDL_Surface *pic_on() { return memrcl() ? G_PSELs_vorla_on : G_PSELs_on; }
SDL_Surface *pic_off_gr() { return memrcl() ? G_PSELs_vorla_off_gr : G_PSELs_off_gr; }
SDL_Surface *pic_off_an() { return memrcl() ? G_PSELs_vorla_off_an : G_PSELs_off_an; }

// Must agree with the table that layout_rects returns, since the draw and touch loops index that
// table up to this count.
int layout_max()
{
    switch (GL_GXN_Mode) {
    case 1: return 12;
    case 2: return VorlaPadSel ? 15 : 7;
    default: return 22;
    }
}

const char *layout_protocol()
{
    // The daemon takes "false" (plain) and "true" (2444 family) for the
    // first two layouts, as the 10 Key Region Assign page sends them.
    switch (GL_GXN_Mode) {
    case 1: return "Gxn#true";
    case 2: return VorlaPadSel ? "Gxn#6444EMemRcl" : "Gxn#6444ERegSel";
    default: return "Gxn#false";
    }
}

// Guards the BtnNo array, not the layout: an index can pass here and still lie beyond the buttons
// the layout shows.
bool valid_button(int i) { return i >= 0 && i < REGBTN_RECORDS; }

void compact(RegionButton &b)
{
    // Moves the assigned regions to the front in slot order and fills the rest with 255. Regions
    // {255, 5, 255, 9} become {5, 9, 255, 255}, so the key-frame groups show no gaps.
    int n = 0;
    for (int j = 0; j < 4; j++)
        if (b.region[j] != 255)
            b.compacted[n++] = b.region[j];
    while (n < 4)
        b.compacted[n++] = 255;
}

// Caption of compacted entry e of a button: the e-th slot holding a region.
const char *compacted_caption(const RegionButton &b, int e)
{
    // n advances only on slots that hold a region, because the right side of && is skipped for the
    // others. With regions {255, 5, 255, 9} and e = 1, slot 1 counts as entry 0 and slot 3 is the
    // match, so its caption is returned.
    int n = 0;
    for (int j = 0; j < 4; j++)
        if (b.region[j] != 255 && n++ == e)
            return b.caption[j];
    // An entry past the last assigned region gives an empty text, which draw_cell leaves undrawn.
    return "";
}

// The first assigned caption (the first slot with a region, else slot 0).
const char *first_caption(const RegionButton &b)
{
    for (int j = 0; j < 4; j++)
        if (b.region[j] != 255)
            return b.caption[j];
    return b.caption[0];
}

// Name of the region-name table row with this 10-key id (null when none).
const char *name_of_id(int id)
{
    // Both name tables have the same row type, so one search serves them. `last` is the index of
    // the last filled row and is included in the loop, while `rows` keeps the index inside the
    // array.
    const RegionNameRow *t = GL_GXN_Mode == 1 ? SL_RegName2444Tbl : SL_RegNameTbl;
    int last = GL_GXN_Mode == 1 ? SL_btnassign2444max : SL_btnassignmax;
    int rows = GL_GXN_Mode == 1 ? REGNAME2444_ROWS : REGNAME_ROWS;
    for (int r = 0; r <= last && r < rows; r++)
        if (t[r].id == id)
            return t[r].name;
    return nullptr;
}

// Gives -1 when the reference region's code has no row in the table; callers test for ref >= 0
// before they compare it.
int ref_id() { return kf_reg2tk_id_change(KF_GetRefRegion()); }

void reset_records()
{
    // Clears only the buttons of the present layout, so RegBtnMax must be set before this call.
    for (int i = 0; i < RegBtnMax && i < REGBTN_RECORDS; i++) {
        RegionButton &b = BtnNo[i];
        std::snprintf(b.label, sizeof b.label, "%d", (i + 1) % 100);
        for (int j = 0; j < 4; j++) {
            b.caption[j][0] = 0;
            b.region[j] = 255;
            b.selected[j] = 0;
            b.compacted[j] = 255;
            // Neither 0 nor 1: the entry counts as not selected until select_info_set fills it in.
            b.kf_selected[j] = 255;
        }
        b.spare = 0;
        b.count = 0;
    }
}

void send_reads()
{
    // The memory recall area covers the switcher's buttons 8 to 22, so its 15 buttons are asked
    // for as n + 7. assignment_tly takes the 7 off again when the answers arrive.
    for (int n = 1; n <= RegBtnMax; n++)
        Net_SendCommandFormat("read %sSet@%d", kAssign, VorlaPadSel == 1 && GL_GXN_Mode == 2 ? n + 7 : n);
    Net_SendBinCommand(5, KF_VAL_SELECTION, nullptr, 0);
}

void send_area_tally()
{
    char line[96];
    // The text is spelled exactly like the commands of buttons 49 and 50, so the tally names one
    // of those two. Any non-zero VorlaPadSel is brought to 1 to stay inside the two-row text
    // table.
    std::snprintf(line, sizeof line, "LOCAL@Key Frame@Region Select@VorlaPadSel#%s", VorlaPadSel_Text[VorlaPadSel ? 1 : 0]);
    SendDummyTally(line);
}

// ---- drawing

// A cell's picture, fitted to the cell: the button pictures are made for
// larger places on other pages, and whole they would reach over the
// neighbouring cell and the group's frame.
void put_cell(const CellRect &r, SDL_Surface *pic) { TDL_PutFitS(r.left, r.top, r.right, r.bottom, pic); }

// A 10-key or key-frame cell: picture, caption in its colour and, when
// asked, the partial-selection bar.
void draw_cell(const CellRect &r, SDL_Surface *pic, const char *caption, uint32_t colour, bool bar, bool grey)
{
    put_cell(r, pic);
    if (caption && *caption)
        TDL_SymbolCS(r.left + 1, r.top - 1, r.right - 2, r.bottom - 1, caption, 3, colour);
    // The bar is three pixel lines stacked just above the cell's bottom edge; the larger memory
    // recall cells need it higher and further in.
    if (bar) {
        uint32_t c = grey ? kGrey : kRed;
        if (memrcl())
            for (int k = 11; k <= 13; k++)
                TDL_LineHS(r.left + 12, r.bottom - k, 32, c);
        else
            for (int k = 6; k <= 8; k++)
                TDL_LineHS(r.left + 8, r.bottom - k, 30, c);
    }
}

// 10-key button i drawn with its first assigned caption, colour and bar.
void draw_tenkey(const CellRect &r, int i, SDL_Surface *pic)
{
    // The caption also decides the greying, so a button whose first region is greyed is drawn grey
    // whatever its other regions are.
    const char *cap = first_caption(BtnNo[i]);
    bool grey = is_grayout_region(cap) != 0;
    draw_cell(r, pic, cap, grey ? kGrey : pc_button_draw_color_get(i), Button_Discord_check(i) != 0, grey);
}

// Encloses the cell and the label strip above it. The right and bottom edges are counted from left
// and top, so the fixed size has to fit the cells of the layout. Drawing it in kBg erases an
// earlier frame.
void draw_frame(const CellRect &r, uint32_t colour)
{
    int size = memrcl() ? 59 : 49;
    TDL_RectS(r.left - 3, r.top - 16, r.left + size, r.top + size, colour);
}

// The connector lines of a layout: the arrow head at (x, y) pointing up at
// the current-button display, the top line at y2 from x1 to the display and
// on from x3, the sides down to y4 and the bottom line.
struct Connectors {
    int x, y, y2, x1, len1, x3, len3, side, len_side, y4, len4;
};
// The numbers depend on each other. The top line runs from 410 for 125 pixels to 535, next to the
// arrow's left foot at 550 - 14 = 536, and goes on from 566 for 126 to the right side at 692. The
// sides go down 219 from 160 to the bottom line at 379, whose 282 pixels also end at 692.
constexpr Connectors kConnectors = {550, 140, 160, 410, 125, 566, 126, 692, 219, 379, 282};
constexpr Connectors kConnectorsMemRcl = {550, 150, 170, 400, 135, 566, 126, 692, 235, 405, 292};

void draw_connectors()
{
    const Connectors &c = memrcl() ? kConnectorsMemRcl : kConnectors;
    TDL_LineS(c.x, c.y, c.x + 14, c.y2, kLineGrey);
    TDL_LineS(c.x, c.y, c.x - 14, c.y2, kLineGrey);
    TDL_LineHS(c.x1, c.y2, c.len1, kLineGrey);
    TDL_LineHS(c.x3, c.y2, c.len3, kLineGrey);
    TDL_LineVS(c.x1, c.y2, c.len_side, kLineGrey);
    TDL_LineVS(c.side, c.y2, c.len_side, kLineGrey);
    TDL_LineHS(c.x1, c.y4, c.len4, kLineGrey);
}

// The outline, the caption bar and the caption of a key-frame group whose
// first cell is row `first`.
void draw_group_frame(int first, const char *caption, int bar_right, int cap_left, int cap_right)
{
    // `first` is 1 or 5. The group is a row of four cells, so the outline runs from the first
    // cell's upper left corner to the lower right corner of the cell three rows later.
    const CellRect *k = kf_rects();
    const CellRect &a = k[first], &d = k[first + 3];
    int above = memrcl() ? 12 : 10, below = memrcl() ? 8 : 10;
    TDL_RectS(a.left - 10, a.top - above, d.right + 10, d.bottom + below, kWhite);
    if (memrcl()) {
        // Cuts a gap in the outline for the caption, so it has to come after the rectangle and
        // before the text. Here the line lies at top - 12 and the bar covers top - 18 to top - 8.
        TDL_FillRectS(a.left - 2, a.top - 18, a.left + bar_right, a.top - 8, kBg);
        TDL_SymbolCS(a.left - cap_left, a.top - 23, a.right + cap_right, a.bottom - 56, caption, 5, kWhite);
    } else {
        TDL_FillRectS(a.left - 2, a.top - 15, a.left + bar_right, a.top - 5, kBg);
        TDL_SymbolCS(a.left - cap_left, a.top - 20, a.right + cap_right, a.bottom - 46, caption, 5, kWhite);
    }
}

// The init draw of every layout: the empty buttons, the current one, the
// connectors and the two group frames.
void init_draw()
{
    // Runs right after reset_records, when no captions are known yet, so only pictures and number
    // labels are drawn. The captions follow from tick once the assignments have come in.
    const CellRect *rect = layout_rects();
    int n = layout_max();
    for (int i = 0; i < n; i++) {
        put_cell(rect[i], pic_off());
        RegBtn_draw_label(rect[i], BtnNo[i]);
    }
    if (BtnNoSet >= 0 && BtnNoSet < n) {
        put_cell(rect[BtnNoSet], pic_on());
        draw_frame(rect[BtnNoSet], kWhite);
    }
    draw_connectors();
    draw_group_frame(1, " Ref Region Select ", 130, 35, 115);
    draw_group_frame(5, " Region Select ", 110, 40, 100);
    TDL_UpdateRect(97, 70, 702, 440);
}

// The label strips of the multi-function pad layout.
void RegBtnSel_assign6444e_disp()
{
    const CellRect *rect = layout_rects();
    int n = layout_max();
    for (int i = 0; i < n; i++) {
        TDL_FillRectS(rect[i].left, rect[i].top - 14, rect[i].right, rect[i].top - 1, kBg);
        RegBtn_draw_label(rect[i], BtnNo[i]);
    }
    for (int i = 0; i < n; i++)
        TDL_UpdateRect(rect[i].left, rect[i].top - 14, rect[i].right + 20, rect[i].top);
}

// Every 10-key button of the layout, the current one lit.
void all_draw()
{
    // Repaints cells only. The white frame of the current button is moved by select_draw and set
    // by init_draw.
    const CellRect *rect = layout_rects();
    int n = layout_max();
    for (int i = 0; i < n; i++)
        draw_tenkey(rect[i], i, i == BtnNoSet ? pic_on() : pic_off());
    TDL_UpdateRect(110, 90, 390, 450);
}

// The current button and its regions in the two key-frame groups.
void group_draw()
{
    if (!valid_button(BtnNoSet))
        return;
    RegionButton &b = BtnNo[BtnNoSet];
    compact(b);
    // Remembers which reference region is on the screen; tick compares against it to notice a
    // change.
    RefRegion_bk = KF_GetRefRegion();
    const CellRect *k = kf_rects();
    RegBtn_draw_label(k[0], b);
    draw_tenkey(k[0], BtnNoSet, pic_off());
    int ref = ref_id();
    // The count is held within 0 to 4 because it bounds the index into the four-entry arrays and
    // the four cells of each group.
    int count = b.count < 0 ? 0 : b.count > 4 ? 4 : b.count;
    for (int e = 0; e < 4; e++) {
        // Entry e has one cell in each group: row 1 + e to choose it as reference and row 5 + e to
        // switch its selection. Entry 2 uses rows 3 and 7.
        const CellRect &r = k[1 + e], &s = k[5 + e];
        if (e >= count) {
            TDL_FillRectS(r.left, r.top, r.right, r.bottom, kBg);
            TDL_FillRectS(s.left, s.top, s.right, s.bottom, kBg);
            continue;
        }
        const char *cap = compacted_caption(b, e);
        bool grey = is_grayout_region(cap) != 0;
        bool sel = b.kf_selected[e] == 1;
        // A region that is not selected is grey in the reference group, matching touch, which
        // ignores such a cell. The reference region itself gets the other picture with black text.
        if (!sel || grey)
            draw_cell(r, pic_off(), cap, kGrey, false, false);
        else if (ref >= 0 && b.compacted[e] == ref)
            draw_cell(r, pic_off_gr(), cap, kBlack, false, false);
        else
            draw_cell(r, pic_off(), cap, kWhite, false, false);
        if (grey)
            draw_cell(s, pic_off(), cap, kGrey, false, false);
        else if (sel)
            draw_cell(s, pic_off_an(), cap, kBg, false, false);
        else
            draw_cell(s, pic_off(), cap, kWhite, false, false);
    }
    TDL_UpdateRect(k[0].left - 3, k[0].top - 16, k[0].right + 20, k[0].bottom);
    TDL_UpdateRect(k[1].left, k[1].top, k[8].right, k[8].bottom);
}

// After a touch: the move of the current button, or the touched region.
void select_draw()
{
    const CellRect *rect = layout_rects();
    int n = layout_max();
    // A value below the layout's count is a button. The old button is redrawn unlit and its frame
    // erased first, then the new one is lit, which also works when both are the same button.
    if (RegBtn_select >= 0 && RegBtn_select < n) {
        if (BtnNoSet >= 0 && BtnNoSet < n) {
            draw_tenkey(rect[BtnNoSet], BtnNoSet, pic_off());
            draw_frame(rect[BtnNoSet], kBg);
            RegBtn_draw_label(rect[BtnNoSet], BtnNo[BtnNoSet]);
        }
        draw_tenkey(rect[RegBtn_select], RegBtn_select, pic_on());
        draw_frame(rect[RegBtn_select], kWhite);
        TDL_UpdateRect(97, 70, 402, 445);
        // Only now does the current button move, since the lines above still need the old index.
        // group_draw, which tick calls next, then shows the new one.
        BtnNoSet = RegBtn_select;
    } else {
        // 28 to 31 stand for the four Region Select cells; touch stores row + 23, so row 5 gives
        // 28. The values 24 to 27 of the reference group go straight to all_draw.
        if (RegBtn_select >= 28 && RegBtn_select <= 31 && valid_button(BtnNoSet)) {
            int e = RegBtn_select - 28;
            const RegionButton &b = BtnNo[BtnNoSet];
            const CellRect *k = kf_rects();
            const char *cap = compacted_caption(b, e);
            bool grey = is_grayout_region(cap) != 0;
            bool sel = b.kf_selected[e] == 1;
            if (sel)
                draw_cell(k[5 + e], pic_off_an(), cap, grey ? kGrey : kBlack, false, false);
            else
                draw_cell(k[5 + e], pic_off(), cap, grey ? kGrey : kWhite, false, false);
            const CellRect &r = k[1 + e];
            TDL_SymbolCS(r.left + 1, r.top - 1, r.right - 2, r.bottom - 1, cap, 3, sel && !grey ? kWhite : kGrey);
            TDL_UpdateRect(k[1].left, k[1].top, k[8].right, k[8].bottom);
        }
        all_draw();
    }
    RegBtn_redraw = 0;
}

// ---- notifications and touches

int assignment_tly(const char *path, const char *value, const RegionNameRow *table, int last, int rows)
{
    // Other notifications, and those that arrive while the screen saver runs, leave the records as
    // they are.
    if (GL_ScreenSaver_Now || !path || std::strncmp(path, kSetPrefix, kSetPrefixLen) != 0)
        return -1;
    RegBtn_redraw = RegBtn_Allredraw = 1;
    int n = kf_decimal(path + kSetPrefixLen);
    if (n < 0) {
        Log_Output(3, LOGMOD_KF, "Region Select: assignment of button \"%s\" refused", path + kSetPrefixLen);
        return -1;
    }
    // Turns the switcher's number into that of the area shown: 8 becomes 1 and 22 becomes 15.
    // Buttons of the other area then fall outside 1 to RegBtnMax and are dropped by the next test.
    if (memrcl())
        n -= 7;
    if (n <= 0 || n > RegBtnMax || n > REGBTN_RECORDS)
        return -1;
    int limit = GL_GXN_Mode == 2 ? 129 : 108;
    char buf[256];
    // The value is split in a local copy because the caller's text is const.
    ktr_strncpy(buf, value ? value : "", sizeof buf);
    char *field[5] = {};
    if (SplitVars(buf, field, 5) != 4) {
        Log_Output(3, LOGMOD_KF, "Region Select: assignment of button %d without four regions refused", n);
        return -1;
    }
    RegionButton &b = BtnNo[n - 1];
    int matches = 0, regions = 0;
    // Looks up each of the four names in the table and stops once all have been found. A row with
    // id 255 is a match but not a region: three regions and one such row give matches 4 and
    // regions 3.
    for (int r = 0; r <= last && r < rows && matches < 4; r++)
        for (int j = 0; j < 4 && matches < 4; j++) {
            if (!field[j] || std::strcmp(field[j], table[r].name) != 0)
                continue;
            ktr_strncpy(b.caption[j], table[r].caption, sizeof b.caption[j]);
            ktr_strncpy(b.name[j], table[r].name, sizeof b.name[j]);
            b.region[j] = table[r].id;
            matches++;
            if (table[r].id != 255)
                regions++;
        }
    if (matches < 4)
        for (int j = 0; j < 4; j++)
            if (b.region[j] < 0 || b.region[j] > limit) {
                b.caption[j][0] = 0;
                ktr_strncpy(b.name[j], "No Assign", sizeof b.name[j]);
                b.region[j] = 255;
            }
    b.count = regions;
    compact(b);
    return 0;
}

void touch(int x, int y)
{
    // While the setup is locked, the page takes no touch, not even one that only changes the
    // current button.
    if (SwrSetup_IsLocked())
        return;
    const CellRect *rect = layout_rects();
    int n = layout_max();
    for (int i = 0; i < n; i++) {
        const CellRect &r = rect[i];
        // Right and bottom edges are excluded, so a point on the border of two adjoining cells
        // belongs to one of them only.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            RegBtn_select = i;
            RegBtn_redraw = 1;
            // Remembered per area, so switching between the two pad areas comes back to the button
            // last used there.
            if (GL_GXN_Mode == 2)
                (VorlaPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel) = i;
            return;
        }
    }
    const CellRect *k = kf_rects();
    // Starts at 1 because row 0 only displays the current button and takes no touch.
    for (int row = 1; row <= 8; row++) {
        const CellRect &r = k[row];
        if (!(x >= r.left && x < r.right && y >= r.top && y < r.bottom))
            continue;
        if (!valid_button(BtnNoSet))
            return;
        const RegionButton &b = BtnNo[BtnNoSet];
        if (b.count == 0)
            return;
        // Both groups lead to the same entry: rows 2 and 6 give e = 1. A cell past the assigned
        // regions does nothing, and only a selected region can be made the reference.
        int e = row <= 4 ? row - 1 : row - 5;
        if (e >= b.count || (row <= 4 && b.kf_selected[e] != 1))
            return;
        RegBtn_select = row + 23;
        const char *name = name_of_id(b.compacted[e]);
        if (!name || is_grayout_region(name))
            return;
        // Nothing is changed or redrawn here. The selection on the screen follows when the
        // switcher answers with LMSG_REGSELCHANGE, or when tick sees another reference region. The
        // enable command sends the opposite of the present selection.
        if (row <= 4)
            Net_SendCommandFormat("put Key Frame@Region Select@Ref Region Set#%s", name);
        else
            Net_SendCommandFormat("put Key Frame@Region Select@Region Enable@%s#%s", name,
                                  b.kf_selected[e] == 1 ? "false" : "true");
        return;
    }
}

void tick()
{
    // select_draw comes first because it moves BtnNoSet and clears RegBtn_redraw; group_draw then
    // shows the regions of the new button.
    if (RegBtn_redraw) {
        select_draw();
        if (GL_GXN_Mode == 2)
            RegBtnSel_assign6444e_disp();
        else
            RegBtnSel_assign_disp();
        group_draw();
    }
    if (RegBtn_Allredraw) {
        all_draw();
        RegBtn_Allredraw = 0;
    }
    // The reference region is polled, as a change of it does not set the redraw flags by itself.
    // group_draw stores the new value, and the flags let the next tick recolour the buttons too.
    if (KF_GetRefRegion() != RefRegion_bk) {
        group_draw();
        RegBtn_redraw = RegBtn_Allredraw = 1;
    }
}

} // namespace

int kf_reg2tk_id_change(int code)
{
    // Takes the first row with this code; an unknown code gives -1, which equals no region id and
    // not the empty mark 255 either.
    for (const IdChange &c : id_change_tbl)
        if (c.code == code)
            return c.id;
    return -1;
}

int select_info_set()
{
    // Refreshes all records, not only those of the layout. kf_selected runs parallel to compacted,
    // not to region: with regions {255, 5, 255, 9}, kf_selected[1] belongs to region 9. An entry
    // without a matching region in TlAssign_TBL_List stays 0.
    for (RegionButton &b : BtnNo)
        for (int j = 0; j < 4; j++) {
            b.kf_selected[j] = 0;
            if (b.compacted[j] == 255)
                continue;
            for (uint8_t region : TlAssign_TBL_List) {
                const KFRegion *r = KF_GetRegionStatus(region);
                if (r && kf_reg2tk_id_change(r->code) == b.compacted[j]) {
                    b.kf_selected[j] = r->selected ? 1 : 0;
                    break;
                }
            }
        }
    return 0;
}

uint32_t pc_button_draw_color_get(int i)
{
    if (!valid_button(i))
        return kWhite;
    const RegionButton &b = BtnNo[i];
    int ref = ref_id();
    // Green for the reference region wins over orange for a selection, and one selected region is
    // enough for orange. 255 is left out because it marks empty slots, which would otherwise
    // match.
    if (ref >= 0 && ref != 255)
        for (int id : b.compacted)
            if (id != 255 && id == ref)
                return kGreen;
    for (uint8_t s : b.kf_selected)
        if (s == 1)
            return kOrange;
    return kWhite;
}

int Button_Discord_check(int i)
{
    if (!valid_button(i))
        return 0;
    // Has a side effect: the selection flags of every record are brought up to date before the
    // count.
    select_info_set();
    const RegionButton &b = BtnNo[i];
    int n = 0;
    for (int j = 0; j < 4; j++)
        if (b.compacted[j] != 255 && b.kf_selected[j] == 1)
            n++;
    // Reports a partly selected button. With three regions, two selected give 1, while none or all
    // three give 0.
    return n != 0 && n != b.count ? 1 : 0;
}

int is_grayout_region(const char *text)
{
    if (!text)
        return 0;
    // The texts are tested in two spellings because callers pass either a caption, with its line
    // break, or a table name. M/E texts are compared by their beginning, VQE texts as a whole.
    if (isSingleProc_DualLink() || SYS_3DMode == 1) {
        if (starts(text, "M/E\n  3") || starts(text, "M/E3"))
            return 1;
        if ((SYS_RefSwrType == 32 || SYS_RefSwrType == 128) &&
            (starts(text, "M/E1") || starts(text, "M/E\n  1") || starts(text, "M/E2") ||
             starts(text, "M/E\n  2")))
            return 1;
    }
    if (isSingleProc_DualLink_VQE() || SYS_3DMode == 1)
        for (const char *t : {"VQE\n   3", "VQE\n   4", "VQE3", "VQE4", "VQE\n   7", "VQE\n   8", "VQE7", "VQE8"})
            if (!std::strcmp(text, t))
                return 1;
    if (GL_GXN_Mode == 2 && !std::strcmp(text, "MSTR"))
        return 1;
    return 0;
}

int pc_keyframe_region_select_tly(const char *path, const char *value)
{
    return assignment_tly(path, value, SL_RegNameTbl, SL_btnassignmax, REGNAME_ROWS);
}

int pc_keyframe_region_select_2444_tly(const char *path, const char *value)
{
    return assignment_tly(path, value, SL_RegName2444Tbl, SL_btnassign2444max, REGNAME2444_ROWS);
}

int pc_keyframe_region_select_vorlapadsel(const char *value)
{
    if (!value)
        return -1;
    // Only the first letter counts: "Region Sel" gives 0 and any other text, such as "Memory
    // Recall", gives 1. Area and button count are set first because the tally, the reads, the
    // reset and the drawing below all depend on them.
    VorlaPadSel = value[0] == 'R' ? 0 : 1;
    RegBtnMax = VorlaPadSel ? 15 : 7;
    send_area_tally();
    TDL_FillRectS(107, 74, 692, 432, kBg);
    send_reads();
    reset_records();
    // Both are set together, so the next redraw does not move the current button away from the
    // remembered one.
    BtnNoSet = RegBtn_select = VorlaPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel;
    if (BtnNoSet < 0 || BtnNoSet >= RegBtnMax)
        BtnNoSet = RegBtn_select = 0;
    init_draw();
    return 0;
}

int pc_keyframe_region_select_create(int flag)
{
    // The mode comes first: the button count, the protocol text and the drawing are all chosen by
    // it.
    GL_GXN_Mode = system_type_cheak_10key();
    Def_Tbl_seting();
    RegBtnMax = layout_max();
    Net_SendCommandFormat("put %s%s", kAssign, layout_protocol());
    // Without the flag the layout is still announced to the switcher, but nothing is read, reset
    // or drawn.
    if (!flag)
        return 1;
    send_reads();
    reset_records();
    if (GL_GXN_Mode == 2)
        BtnNoSet = VorlaPadSel ? BtnNoSet_MemRcl : BtnNoSet_RegSel;
    // The current button survives page changes; a layout with fewer buttons
    // starts again on the first.
    if (BtnNoSet < 0 || BtnNoSet >= RegBtnMax)
        BtnNoSet = 0;
    // Also drops a value of 24 to 31 left by an earlier touch on a region cell, which the first
    // redraw would otherwise take up again.
    RegBtn_select = BtnNoSet;
    init_draw();
    if (GL_GXN_Mode == 2) {
        send_area_tally();
    } else {
        // The two pad area buttons have a meaning only in mode 2, so the other layouts cut them
        // off.
        BT_SetCutoff(49, 1);
        BT_SetCutoff(50, 1);
    }
    return 0;
}

int pc_keyframe_region_select_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK: tick(); break;
    case MSG_TOUCHDOWN: touch(static_cast<int>(ax), static_cast<int>(bx)); break;
    case MSG_COMMAND:
        if (!ax)
            break;
        // The two modes take their names from different tables. A missing value is passed as an
        // empty text, which has no four regions and is refused.
        if (GL_GXN_Mode == 1)
            pc_keyframe_region_select_2444_tly(MsgText(ax), bx ? MsgText(bx) : "");
        else
            pc_keyframe_region_select_tly(MsgText(ax), bx ? MsgText(bx) : "");
        break;
    case LMSG_BTNSEL:
        if (ax && bx && !std::strcmp(MsgText(ax), "LOCAL@Key Frame@Region Select@VorlaPadSel"))
            pc_keyframe_region_select_vorlapadsel(MsgText(bx));
        break;
    case LMSG_REGSELCHANGE:
        // The flags are refreshed at once, since group_draw reads them without computing them; the
        // drawing itself waits for the next tick.
        select_info_set();
        RegBtn_redraw = RegBtn_Allredraw = 1;
        break;
    default: break;
    }
    return 0;
}

const PageProcDef pc_keyfram_RegionSelect = {pc_keyframe_region_select_proc, pc_keyframe_region_select_create};

void pc_keyframe_region_select_Reset()
{
    BtnNoSet = BtnNoSet_RegSel = BtnNoSet_MemRcl = RegBtn_select = RegBtn_redraw = RegBtn_Allredraw = 0;
    RegBtnMax = 22;
    VorlaPadSel = 0;
    RefRegion_bk = -1;
    GL_GXN_Mode = 0;
    // Leaves region 0 in the slots, not the empty mark 255. reset_records writes the 255s for the
    // layout's buttons when the page is next created with its flag set.
    std::memset(BtnNo, 0, sizeof BtnNo);
    Def_Tbl_seting();
}
