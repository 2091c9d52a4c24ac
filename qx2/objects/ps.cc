// The pattern selector object (kind 6): the wipe-pattern grid of the
// pattern-select pages, its layer tabs, the put of a touched pattern and
// the marking and knob column of the notified one.
#include "qx2/objects/ps.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/nb_registry.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/graphics.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/text.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Runs one pattern grid at a time, held in the statics below. PS_Create subscribes to the page's
// pattern item and raises the redraw flags; PS_Proc draws on ticks whatever those flags ask for. A
// touch on a pattern sends a put and shows the cell pressed, but the mark in Select moves when the
// item's notification arrives in notified. That notification also picks the knob column and
// switches to a layer that holds the pattern. Pictures are loaded at the first create and stay
// until PS_ResetState.
const PatternSelectDef ps_me_wipe_mainptn = {1, "~@Pattern", nullptr, "", nullptr};
const PatternSelectDef ps_me_wipe_subptn = {1, "~@Pattern", nullptr, "", nullptr};
const PatternSelectDef ps_me_key_mainmask_maskptnsel = {0, "~@Pattern", nullptr, "Pattern",
                                                        "nb_me_key_mainmask_maskptnsel"};
// With neither a table nor a registry name, a pattern without its own knobs gives a blank knob
// column.
const PatternSelectDef ps_me_key_trans_wipeadj_ptnsel = {0, "~@Pattern", nullptr, "", nullptr};
const PatternSelectDef ps_me_key_edge_matteadj_mixptnsel = {0, "~@Pattern", nullptr, "Mix Color",
                                                            "nb_me_key_edge_matteadj_mixptnsel"};
const PatternSelectDef ps_me_wipe_edgedir_mattadj_mixptnsel = {0, "~@Pattern", nullptr, "Mix Color",
                                                               "nb_me_wipe_edgedir_matteadj_mixptnsel"};
const PatternSelectDef ps_colbkgd_colbkgd_mixptnsel = {0, "~@Pattern", nullptr, "Mix\nPattern",
                                                       "nb_colorbkgd_colbkgd1_mixptnsel"};
const PatternSelectDef ps_fmem_edit_composite_ptrnadj_ptrnsel = {
    0, "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern", nullptr, "Pattern\nSelect",
    "nb_fmem_edit_composite_ptrnadj_ptrnsel"};
const PatternSelectDef ps_ccr_primccr_maskptnadj_ptnsel = {0, "~@Pattern", nullptr, "Mask Ptn\nSelect",
                                                           "nb_ccr_primccr_maskptnadj_ptnsel"};
const PatternSelectDef ps_vqe_edge_wipecrop_ptnsel = {0, "~@Pattern", nullptr, "Pattern\nSelect",
                                                      "nb_vqe_edge_wipecrop_ptnsel"};
const PatternSelectDef ps_vqe_edge_colormix_ptnsel = {0, "~@Pattern", nullptr, "Mix\nPattern\nSelect",
                                                      "nb_vqe_edge_colormix_ptnsel"};

// The patterns' own knobs: the modifiers the switcher keeps under each
// pattern number of the page's pattern item ("$" is the number, the knob
// column's title). Integer counts and -100..100 or 0..100 settings, as the
// switcher scales them.
const KnobDef nb_me_wipe_mainptn_49[] = {
    {1, "No.", 16, 3, 64, "~@Pattern@$@No.", 0},
    {2, "Star Rate", 2, -100, 100, "~@Pattern@$@Star Rate", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
// Shared: PS_OwnKnobs gives it to layers 3 and 4 and to patterns 264 to 269 of layer 5.
const KnobDef nb_me_wipe_mainptn_mosaic1[] = {
    {1, "H Tile No.", 16, 2, 36, "~@Pattern@$@H Tile No.", 0},
    {2, "V Tile No.", 16, 2, 18, "~@Pattern@$@V Tile No.", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_wipe_mainptn_mosaic3[] = {
    {1, "Start", 2, -100, 100, "~@Pattern@$@Start", 0},
    {2, "Row No.", 16, 1, 36, "~@Pattern@$@Row No.", 0},
    {3, "Phase", 2, -100, 100, "~@Pattern@$@Phase", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_wipe_mainptn_273[] = {
    {1, "H Size", 2, 0, 100, "~@Pattern@$@H Size", 0},
    {2, "V Size", 2, 0, 100, "~@Pattern@$@V Size", 0},
    {3, "Volatility", 2, 0, 100, "~@Pattern@$@Volatility", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobDef nb_me_wipe_mainptn_274[] = {
    {1, "H Size", 2, 0, 100, "~@Pattern@$@H Size", 0},
    {2, "V Size", 2, 0, 100, "~@Pattern@$@V Size", 0},
    {3, "Flash Rate", 2, 0, 100, "~@Pattern@$@Flash Rate", 0},
    {-1, nullptr, 0, 0, 0, nullptr, 0},
};

// Same order as the rows of WipePattern, since one layer index reads both.
const char *const LayerName[PS_LAYERS] = {"Standard", "Enhanced", "Rotary", "Mosaic 1",
                                          "Mosaic 2", "Mosaic 3", "Random\n/Dust"};

namespace {

// The pattern table: 7 layers of 25 cells in grid order, 0 for empty.
constexpr int32_t WipePattern[PS_LAYERS][PS_CELLS] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 304},
    {26, 27, 29, 49, 300, 301, 302, 303, 304},
    {100, 101, 102, 103, 104, 105, 106, 107, 150, 151, 156, 158, 160, 162, 516, 518, 604, 606, 624, 661},
    {200, 201, 202, 203, 206, 207, 208, 209, 210, 211, 212, 213,
     224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235},
    {236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247,
     250, 251, 252, 253, 254, 255, 256, 257, 260, 261, 262, 263},
    {264, 265, 266, 267, 268, 269, 220, 221, 222, 223},
    {270, 271, 272, 273, 274},
};

// A marked pattern gets kSelKnobs behind it when it has its own knob table, kSelPlain when it has
// none.
constexpr uint32_t kFrame = 0x100E18, kSelPlain = 0xC07216, kSelKnobs = 0x168F8B, kGrey = 0x787878;

// An id of -1 means no selector: PS_Proc then ignores messages and PS_Create has no subscription
// to cancel. The caption is kept as a pointer, so the definition's text must outlive the selector.
struct PtnSelectState {
    int32_t id = -1;
    char command[1024] = {};
    const KnobDef *knobs = nullptr;
    const char *caption = "";
};

PtnSelectState PtnSelect;
int MaxPattern = 24;
int Layer = 0, Layer_redraw = 0;
int Select = -1, Select_redraw = 0;
// Time left for each cell to look pressed, in the units of the tick's elapsed argument; indexed by
// cell, not by pattern.
int32_t Select_pushed[PS_CELLS];
// Set after one pass over the table even if some pictures failed, so later creates don't try those
// again.
int IsInit = 0;
SDL_Surface *Picture[PS_LAYERS][PS_CELLS];
// Static because its address goes to NB_Create in a message argument; a local buffer would be gone
// once notified returns. Sixteen bytes hold the longest int.
char TitleBuf[16];

bool is_256() { return SYS_RefSwrType == 256; }

// The main-pattern pages of the SUB banks show the Standard layer only.
bool sub_main_page()
{
    return GL_NowPage == PAGE_ME1_SUB_MAIN_PATTERN || GL_NowPage == PAGE_ME2_SUB_MAIN_PATTERN ||
           GL_NowPage == PAGE_ME3_SUB_MAIN_PATTERN || GL_NowPage == PAGE_PGMPST_SUB_MAIN_PATTERN;
}

// The M/E of this page is assigned to the other program.
bool other_program()
{
    // Page M/E 1 is blocked at status 1 and M/E 2 at status 0; on other pages the answer is false
    // whatever the status.
    int me = isNowPageME(0);
    int st = MainSubAssign_StatusCheck();
    return (me == 1 && st == 1) || (me == 2 && st == 0);
}

bool grid_disabled()
{
    // Bits 16 to 23 are compared without the top byte, so the test holds for the same page group
    // in each bank.
    if (((GL_NowPage >> 16) & 0xFF) == 0x51 && other_program())
        return true;
    if ((GL_NowPage == PAGE_CCR2_MASK1_PTN_SELECT || GL_NowPage == PAGE_CCR2_MASK2_PTN_SELECT) &&
        (isSingleProc_DualLink() || SYS_3DMode == 1))
        return true;
    return false;
}

void load_pictures()
{
    for (int l = 0; l < PS_LAYERS; l++)
        for (int i = 0; i < PS_CELLS; i++) {
            // Rows shorter than 25 are filled up with zeros by the language; those cells have no
            // picture to load.
            if (WipePattern[l][i] == 0)
                continue;
            char path[64];
            std::snprintf(path, sizeof path, "graphics/ptn/%d.png", WipePattern[l][i]);
            Picture[l][i] = TDL_LoadBmp(path);
            if (!Picture[l][i])
                Log_Output(9, LOGMOD_PATTERN_GRID, "Can't load pattern: %s\n", path);
        }
    IsInit = 1;
}

int tab_count() { return sub_main_page() ? 1 : PS_LAYERS; }
// Six tabs to a row: tab 6 wraps to x 120, y 465. touch uses the same functions, so picture and
// touch area move together.
int tab_x(int i) { return 120 + 95 * (i % 6); }
int tab_y(int i) { return 410 + 55 * (i / 6); }
// Six cells to a row: cell 7 lies at x 228, y 165.
int cell_x(int i) { return 138 + 90 * (i % 6); }
int cell_y(int i) { return 85 + 80 * (i / 6); }

void draw_tabs()
{
    // Cleared before the early return, otherwise a selector without tabs would come back here on
    // each tick.
    Layer_redraw = 0;
    if (PtnSelect.id == 0 || is_256())
        return;
    // notified may have moved Layer to the pattern's own layer. It raises Layer_redraw when it
    // does, and PS_Proc draws tabs before the grid, so the layer is back at 0 when draw_grid reads
    // it.
    if (sub_main_page())
        Layer = 0;
    for (int i = 0; i < tab_count(); i++) {
        int x = tab_x(i), y = tab_y(i);
        bool on = i == Layer;
        TDL_Put(x, y, on ? G_PSEL_on : G_PSEL_off);
        TDL_Symbol(x + 10, y + 10, LayerName[i], 3, on ? 0x000000 : 0xFFFFFF);
    }
}

void draw_grid()
{
    Select_redraw = 0;
    bool disabled = grid_disabled();
    for (int i = 0; i < MaxPattern; i++) {
        int x = cell_x(i), y = cell_y(i);
        int n = WipePattern[Layer][i];
        // The frame is painted first to wipe the previous face, which may have been drawn 2 pixels
        // further in.
        TDL_FillRectS(x, y, x + 71, y + 74, kFrame);
        if (n == 0) {
            TDL_FillRect(x, y, x + 69, y + 72, 0x000000);
            continue;
        }
        uint32_t colour = 0x000000;
        if (n == Select) {
            if (disabled) {
                // notified opens the knobs without asking whether the grid is disabled; this draw
                // then takes the assignment away and blanks the column.
                Page_SetKnobAssign(-1);
                NB_CreateBlank();
                colour = kSelPlain;
            } else {
                colour = PS_OwnKnobs(Layer, n) ? kSelKnobs : kSelPlain;
            }
        }
        // The face is 70 by 73 in a 72 by 75 frame, so a shift of 2 ends exactly at the frame's
        // last pixel, x + 71 and y + 74.
        int d = Select_pushed[i] > 0 ? 2 : 0;
        TDL_FillRectS(x + d, y + d, x + d + 69, y + d + 72, colour);
        TDL_PutS(x + d + 4, y + d + 4, Picture[Layer][i]);
        if (disabled)
            TDL_FillRectAS(x + d + 4, y + d + 4, x + d + 65, y + d + 50, 0x000000, 200);
        char text[16];
        std::snprintf(text, sizeof text, "%3d", n);
        TDL_SymbolS(x + d + 23, y + d + 57, text, 5, disabled ? kGrey : 0xFFFFFF);
        TDL_UpdateRect(x, y, x + 71, y + 74);
    }
}

bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

void touch(int x, int y)
{
    if (BA_IsDefaultButton())
        return;
    if (PtnSelect.id != 0 && !is_256()) {
        // Changing the tab is local: nothing is sent and Select stays, so the mark shows again
        // when its layer is back.
        for (int i = 0; i < tab_count(); i++)
            if (inside(x, y, tab_x(i), tab_y(i), tab_x(i) + 83, tab_y(i) + 45)) {
                Layer = i;
                Layer_redraw = Select_redraw = 1;
            }
    }
    for (int i = 0; i < MaxPattern; i++) {
        if (!inside(x, y, cell_x(i), cell_y(i), cell_x(i) + 69, cell_y(i) + 72))
            continue;
        if (other_program())
            return;
        int n = WipePattern[Layer][i];
        if (n != 0) {
            // Select is left alone here; the mark follows the switcher's notification, not the
            // finger.
            Net_SendCommandFormat("put %s#%d", PtnSelect.command, n);
            Select_redraw = 1;
            Select_pushed[i] = 150;
        }
        return;
    }
}

void notified(const char *path, const char *value)
{
    // Commands for other objects arrive here too, so the path must equal the decoded item exactly.
    if (!path || std::strcmp(path, PtnSelect.command) != 0)
        return;
    int n = 0;
    if (PS_ReadPatternNumber(value, &n) != 0) {
        Log_Output(3, LOGMOD_PATTERN_GRID, "PS: bad pattern value [%s] for [%s]\n", value ? value : "(null)", path);
        return;
    }
    // Zero marks empty cells in the table and can't be a pattern. A repeated number is dropped so
    // that it doesn't pull the user back from a tab chosen meanwhile or reopen the knob column.
    if (n == 0 || n == Select)
        return;
    Select = n;
    Select_redraw = 1;
    if (is_256())
        return;
    int layer = -1;
    // The break leaves the layer loop only, so the last match in cell order decides. Pattern 304
    // is cell 8 of layer 1 and cell 24 of layer 0: a 24-cell grid ends on layer 1, a 25-cell grid
    // on layer 0.
    for (int b = 0; b < MaxPattern; b++)
        for (int l = 0; l < PS_LAYERS; l++) {
            if (WipePattern[l][b] != n)
                continue;
            if (const KnobDef *t = PS_OwnKnobs(l, n)) {
                std::snprintf(TitleBuf, sizeof TitleBuf, "%d", n);
                NB_Create(t, MsgArg(TitleBuf));
            } else if (PtnSelect.knobs) {
                NB_Create(PtnSelect.knobs, MsgArg(PtnSelect.caption));
            } else {
                NB_CreateBlank();
            }
            layer = l;
            break;
        }
    // A number outside the table, such as 28, shows layer 0 with no cell marked and leaves the
    // knob column as it was.
    if (layer < 0)
        layer = 0;
    if (layer != Layer) {
        Layer = layer;
        Layer_redraw = 1;
    }
}

} // namespace

int PS_ReadPatternNumber(const char *value, int *out)
{
    // Eleven characters are enough for the longest int, -2147483648.
    if (!value || !*value || std::strlen(value) > 11)
        return -1;
    char *end = nullptr;
    // strtol sets errno on overflow but doesn't clear it, so an old error would reject a good
    // number.
    errno = 0;
    long v = std::strtol(value, &end, 10);
    // The end pointer catches trailing text: "12a" stops at the a and gives -1. The int limits
    // matter where long is wider than int. On failure out is untouched.
    if (errno || *end || end == value || v < INT_MIN || v > INT_MAX)
        return -1;
    *out = static_cast<int>(v);
    return 0;
}

int PS_CountDownPushed(int32_t *pushed, int count, intptr_t elapsed)
{
    int ended = 0;
    for (int i = 0; i < count; i++)
        if (pushed[i] > 0) {
            // With 150 left and 100 elapsed, 50 remain and nothing is reported; another 100 gives
            // -50, which is clamped to 0 and returns 1.
            pushed[i] -= static_cast<int32_t>(elapsed);
            if (pushed[i] <= 0) {
                pushed[i] = 0;
                ended = 1;
            }
        }
    return ended;
}

int PS_PatternAt(int layer, int cell)
{
    if (layer < 0 || layer >= PS_LAYERS || cell < 0 || cell >= PS_CELLS)
        return 0;
    return WipePattern[layer][cell];
}

// Layers 3 and 4 accept any positive n without checking that the layer holds it, so pass a number
// found in that layer.
const KnobDef *PS_OwnKnobs(int layer, int n)
{
    switch (layer) {
    case 1:
        return n == 49 ? nb_me_wipe_mainptn_49 : nullptr;
    case 3:
    case 4:
        return n > 0 ? nb_me_wipe_mainptn_mosaic1 : nullptr;
    case 5:
        if (n >= 264 && n <= 269)
            return nb_me_wipe_mainptn_mosaic1;
        if (n >= 220 && n <= 223)
            return nb_me_wipe_mainptn_mosaic3;
        return nullptr;
    case 6:
        return n == 273 ? nb_me_wipe_mainptn_273 : n == 274 ? nb_me_wipe_mainptn_274 : nullptr;
    default:
        return nullptr;
    }
}

int PS_Create(const void *def, intptr_t arg)
{
    const auto *d = static_cast<const PatternSelectDef *>(def);
    MaxPattern = arg == PS_ARG_25 ? 25 : 24;
    if (!IsInit)
        load_pictures();
    // Must come before DecodeCommand overwrites the old item, or the wrong subscription would be
    // cancelled.
    if (PtnSelect.id >= 0)
        Net_SendCommandFormat("remove %s", PtnSelect.command);
    if (!d) {
        PtnSelect.id = -1;
        return -1;
    }
    PtnSelect.id = d->id;
    // A direct table wins over a name. The name is looked up at each create, so its table has to
    // be registered by then.
    PtnSelect.knobs = d->knobs ? d->knobs : d->knobs_name ? NB_TableByName(d->knobs_name) : nullptr;
    PtnSelect.caption = d->caption ? d->caption : "";
    DecodeCommand(PtnSelect.command, d->command ? d->command : "", sizeof PtnSelect.command);
    if (is_256()) {
        Layer = 0;
        Layer_redraw = 0;
    } else {
        // Layer itself is kept, so the grid opens on the layer last shown until a notification
        // moves it.
        Layer_redraw = 1;
    }
    // No pattern in the table is -1, so the first one notified counts as a change and opens its
    // knobs even if the last page had the same one.
    Select = -1;
    Select_redraw = 1;
    std::memset(Select_pushed, 0, sizeof Select_pushed);
    Net_SendCommandFormat("add %s", PtnSelect.command);
    return 0;
}

int PS_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    if (PtnSelect.id < 0)
        return 0;
    switch (msg) {
    case MSG_TICK:
        if (Layer_redraw)
            draw_tabs();
        if (Select_redraw)
            draw_grid();
        // Counting follows drawing, so a cell just touched is drawn pressed at least once, even
        // when one long tick uses up its whole time.
        if (PS_CountDownPushed(Select_pushed, PS_CELLS, ax))
            Select_redraw = 1;
        break;
    case MSG_TOUCHDOWN:
        touch(static_cast<int>(ax), static_cast<int>(bx));
        break;
    case MSG_COMMAND:
        notified(MsgText(ax), MsgText(bx));
        break;
    default:
        break;
    }
    return 0;
}

PatternSelectInfo PS_GetInfo()
{
    // The command and pushed pointers lead into the live state and change with it; they are no
    // snapshot.
    return {PtnSelect.id, PtnSelect.command, MaxPattern, Layer, Select, Layer_redraw, Select_redraw, Select_pushed};
}

void PS_ResetState()
{
    for (auto &layer : Picture)
        for (SDL_Surface *&p : layer) {
            if (p)
                SDL_FreeSurface(p);
            p = nullptr;
        }
    // Makes the next PS_Create load the pictures just freed. No remove is sent for the item.
    IsInit = 0;
    PtnSelect = PtnSelectState{};
    MaxPattern = 24;
    Layer = Layer_redraw = 0;
    Select = -1;
    Select_redraw = 0;
    std::memset(Select_pushed, 0, sizeof Select_pushed);
}
