// The non-linear type picture grid (4141.0) and the corner pinning page.
//
// The grid shows every non-linear type of the effects processor as a
// picture cell. A touch puts the type; the processor's tally of the same
// type then opens that type's parameter page, so a page opens only once the
// processor has taken the type. A type changed elsewhere only moves the
// highlight.
#include "qx2/pages/vqe/vqe_nonlinear.h"

#include "qx2/draw/tdl.h"
#include "qx2/objects/bt_variants.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <cstring>

// Joins string literals at compile time, so the argument must itself be a literal:
// NL_TYPE_LIT("Wave") becomes "VQE@Non Linear@Type#Wave". The part before the # has to stay equal
// to kTypePath, and the part after it to a type name in NonLinear.
#define NL_TYPE_LIT(T) "VQE@Non Linear@Type#" T

// Each literal has the path#value form that select_row sends for a touched cell. The first tab
// lists the 25 named types of the grid; the OFF cell, whose type is empty, has no literal here.
// The entry with -1 and a null caption ends the table.
const TabDef hf_vqe_nonlinear[] = {
    {1,
     "Non-Linear",
     0x41410000,
     {NL_TYPE_LIT("Wave"), NL_TYPE_LIT("Mosaic Glass"), NL_TYPE_LIT("Flag"), NL_TYPE_LIT("Twist"),
      NL_TYPE_LIT("Ripple"), NL_TYPE_LIT("Rings"), NL_TYPE_LIT("Broken Glass"), NL_TYPE_LIT("Flying Bars"),
      NL_TYPE_LIT("Blind"), NL_TYPE_LIT("Split"), NL_TYPE_LIT("Split Slide"), NL_TYPE_LIT("Mirror"),
      NL_TYPE_LIT("Multi Mirror"), NL_TYPE_LIT("Kaleidoscope"), NL_TYPE_LIT("Lens"), NL_TYPE_LIT("Circle"),
      NL_TYPE_LIT("Panorama"), NL_TYPE_LIT("Page Turn"), NL_TYPE_LIT("Roll"), NL_TYPE_LIT("Cylinder"),
      NL_TYPE_LIT("Sphere"), NL_TYPE_LIT("Explosion"), NL_TYPE_LIT("Swirl"), NL_TYPE_LIT("Melt"),
      NL_TYPE_LIT("Character Trail")}},
    {2, "Corner\nPinning", 0x41420000, {"VQE@Non Linear/Corner Pin@Corner Pinning@Corner Pinning#true"}},
    {-1, nullptr, 0, {}},
};

#undef NL_TYPE_LIT

// Fills in only the fixed parts of a cell. The rectangle and the picture pointer start as zero and
// null because load_cells works them out at run time, and the last four fields start at 0.
#define NL_CELL(CAPTION, PICTURE, TYPE, PAGE)                                                                     \
    {CAPTION, 0, 0, 0, 0, nullptr, PICTURE, TYPE, PAGE, 0, 0, 0, 0}

// Row order matters twice: the row number gives the cell its place on the screen through
// vqe_nonlinear_x1 and its siblings, and OFF has to come after the blank cells. Blank cells and
// OFF share the empty type, and type_tally keeps the page of the last match. The loops in this
// file run to kNonLinearRows and don't look for the null row.
NonLinearCell NonLinear[kNonLinearRows + 1] = {
    NL_CELL("Wave", "wave", "Wave", 0x41410001),
    NL_CELL("Mosaic\nGlass", "mosaicglass", "Mosaic Glass", 0x41410002),
    NL_CELL("Flag", "flag", "Flag", 0x41410003),
    NL_CELL("Twist", "twist", "Twist", 0x41410004),
    NL_CELL("Ripple", "ripple", "Ripple", 0x41410005),
    NL_CELL("", "", "", 0x41410006),
    NL_CELL("Rings", "rings", "Rings", 0x41410007),
    NL_CELL("Broken\nGlass", "brokenglass", "Broken Glass", 0x41410008),
    NL_CELL("Flying\nBars", "flyingbars", "Flying Bars", 0x41410009),
    NL_CELL("Blind", "blind", "Blind", 0x41410010),
    NL_CELL("Split", "split", "Split", 0x41410011),
    NL_CELL("Split Slide", "splitslide", "Split Slide", 0x41410012),
    NL_CELL("Mirror", "mirror", "Mirror", 0x41410013),
    NL_CELL("Multi\nMirror", "multimirror", "Multi Mirror", 0x41410014),
    NL_CELL("Kaleido-\nscope", "kaleidoscope", "Kaleidoscope", 0x41410015),
    NL_CELL("Lens", "lens", "Lens", 0x41410016),
    NL_CELL("Circle", "circle", "Circle", 0x41410017),
    NL_CELL("Panorama", "panorama", "Panorama", 0x41410018),
    NL_CELL("Page Turn", "pageturn", "Page Turn", 0x41410019),
    NL_CELL("Roll", "roll", "Roll", 0x41410020),
    NL_CELL("Cylinder", "cylinder", "Cylinder", 0x41410021),
    NL_CELL("Sphere", "sphere", "Sphere", 0x41410022),
    NL_CELL("", "", "", 0x41410023),
    NL_CELL("", "", "", 0x41410024),
    NL_CELL("Explosion", "explosion", "Explosion", 0x41410025),
    NL_CELL("Swirl", "swirl", "Swirl", 0x41410026),
    NL_CELL("Melt", "melt", "Melt", 0x41410027),
    NL_CELL("Character\nTrail", "charactertrail", "Character Trail", 0x41410028),
    NL_CELL("", "", "", 0x41410029),
    NL_CELL("OFF", "", "", 0x414100EE),
    {nullptr, 0, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0},
};

#undef NL_CELL

// The type last put by a touch, held until its tally arrives. An empty string can mean either
// "nothing put" or "OFF put", so it is only meaningful together with Pending.
char NonLinearSelected[32];

namespace {

// Used for the put, for the add and remove, and for matching incoming commands, so all of them
// agree on one path.
constexpr const char *kTypePath = "VQE@Non Linear@Type";
// How long a touched cell keeps its pressed look; MSG_TICK counts it down.
constexpr int kPressMs = 150;
constexpr uint32_t kSelectedFill = 0xC07216, kPressFrame = 0xE48B1B, kWhite = 0xFFFFFF;
constexpr int kCaptionFont = 3;

// Pictures and rectangles are set once per program run.
bool Loaded = false;
// A put of this page waits for the processor's tally: only then may the
// tally open a page (an empty type from elsewhere must not open the pages
// of the empty cells).
bool Pending = false;

// Works out each cell's rectangle and loads its picture from graphics/nonlinear. The table keeps
// the surfaces until vqe_nonlinear_reset frees them.
void load_cells()
{
    for (int r = 0; r < kNonLinearRows; r++) {
        NonLinearCell &c = NonLinear[r];
        c.x1 = vqe_nonlinear_x1(r);
        c.y1 = vqe_nonlinear_y1(r);
        c.x2 = vqe_nonlinear_x2(r);
        c.y2 = vqe_nonlinear_y2(r);
        // A picture already held is kept, since loading over it would leak the surface. Blank
        // cells and OFF have an empty picture name and stay without one.
        if (c.picture || !c.picture_name || !c.picture_name[0])
            continue;
        char path[128];
        std::snprintf(path, sizeof path, "graphics/nonlinear/%s.png", c.picture_name);
        SDL_Surface *read = IMG_Load(path);
        if (!read) {
            // A missing file is not fatal: the cell keeps a null picture, and draw_cell then shows
            // just its caption.
            Log_Output(9, LOGMOD_VQE_NONLINEAR, "Can't load graphics file: [%s]", path);
            continue;
        }
        // SDL_DisplayFormat needs a video mode to be set and returns a new surface, so the one
        // read from the file must be freed after a successful conversion. Without a screen, or
        // when the conversion fails, the unconverted surface is kept instead.
        SDL_Surface *conv = SDL_GetVideoSurface() ? SDL_DisplayFormat(read) : nullptr;
        if (conv) {
            SDL_FreeSurface(read);
            c.picture = conv;
        } else {
            c.picture = read;
        }
    }
    // Set even when some pictures failed, so a missing file is not tried again on every page
    // entry, only after vqe_nonlinear_reset.
    Loaded = true;
}

// Paints one cell from back to front: the whole background, the picture area, the picture, then
// the caption from y1 + 46 down. The order matters because each fill covers what lies under it.
// Clearing redraw at the end keeps the next tick from painting the cell again.
void draw_cell(int r)
{
    NonLinearCell &c = NonLinear[r];
    const char *caption = c.caption ? c.caption : "";
    if (vqe_nonlinear_unavailable(r)) {
        TDL_FillRectS(c.x1, c.y1, c.x2, c.y2, 0);
        TDL_FillRectS(c.x1 + 4, c.y1 + 4, c.x2 - 4, c.y1 + 46, 0);
        if (c.picture)
            TDL_PutS(c.x1 + 11, c.y1 + 8, c.picture);
        TDL_SymbolCS(c.x1, c.y1 + 46, c.x2, c.y2, caption, kCaptionFont, kWhite);
        // Comes last so that it dims the picture and the caption along with the background. This
        // branch ignores selected and countdown, so an unavailable cell shows neither highlight
        // nor press.
        TDL_FillRectAS(c.x1, c.y1, c.x2, c.y2, 0, 128);
    } else {
        TDL_FillRectS(c.x1, c.y1, c.x2, c.y2, c.selected ? kSelectedFill : 0);
        // While pressed, the picture area and caption move 2 pixels right and down inside a fixed
        // background, which makes the cell look pushed in. With x1 = 100 the picture is put at 113
        // instead of 111.
        int o = c.countdown > 0 ? 2 : 0;
        TDL_FillRectS(c.x1 + o + 4, c.y1 + o + 4, c.x2 + o - 4, c.y1 + o + 46, 0);
        if (c.picture)
            TDL_PutS(c.x1 + o + 11, c.y1 + o + 8, c.picture);
        TDL_SymbolCS(c.x1 + o, c.y1 + o + 46, c.x2 + o, c.y2 + o, caption, kCaptionFont,
                     c.selected ? 0 : kWhite);
        if (c.countdown > 0)
            TDL_RectS(c.x1, c.y1, c.x2, c.y2, kPressFrame);
    }
    TDL_UpdateRect(c.x1, c.y1, c.x2, c.y2);
    c.redraw = 0;
}

// Sends the put and starts the press effect, but leaves the highlight and the page alone; both
// wait for type_tally. A second touch before the tally replaces the awaited type, so a late tally
// of the first type moves the highlight without opening a page.
void select_row(int r)
{
    NonLinearCell &c = NonLinear[r];
    // OFF passes this test because it has a caption, although its type is empty; the blank cells
    // have no caption and are ignored.
    if (vqe_nonlinear_unavailable(r) || !c.caption || !c.caption[0])
        return;
    const char *type = c.type ? c.type : "";
    Net_SendCommandFormat("put %s#%s", kTypePath, type);
    c.countdown = kPressMs;
    c.redraw = 1;
    // The longest type in the table, "Character Trail", takes 16 bytes with its terminator, so
    // every type fits the 32-byte buffer whole. A shortened copy would never equal its tally.
    ktr_strncpy(NonLinearSelected, type, sizeof NonLinearSelected);
    Pending = true;
}

// Moves the highlight to the reported type and, if that is the type this page put, opens its
// parameter page. Changed cells are only marked here; the next MSG_TICK draws them.
void type_tally(const char *value)
{
    if (!value)
        value = "";
    uint32_t open = 0;
    // Must be worked out before the wait is cleared below. Pending is needed besides the
    // comparison, because an empty tally equals an empty NonLinearSelected even when nothing was
    // put.
    bool confirmed = Pending && std::strcmp(value, NonLinearSelected) == 0;
    for (int r = 0; r < kNonLinearRows; r++) {
        NonLinearCell &c = NonLinear[r];
        if (c.selected) {
            c.selected = 0;
            c.redraw = 1;
        }
        // There is no break, so an empty value matches the blank cells as well as OFF. After a
        // touch on OFF, open takes each blank cell's page in turn and ends with 0x414100EE, as OFF
        // is the last row.
        if (c.type && std::strcmp(c.type, value) == 0) {
            c.selected = 1;
            c.redraw = 1;
            if (confirmed)
                open = c.page;
        }
    }
    // A tally of some other type leaves the wait in place, so the awaited one can still open its
    // page later. A type without a row leaves open at 0, and GL_CreatePage is then not touched.
    if (confirmed) {
        if (open)
            GL_CreatePage = open;
        NonLinearSelected[0] = 0;
        Pending = false;
    }
}

// On entry it clears the old highlight and press state, marks all cells for drawing and adds the
// type path; on leaving it removes the same path. The highlight comes back with the next tally. A
// put still waiting from an earlier visit is forgotten, so its late tally can't open a page.
int nonlinear_type_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kTypePath);
        return 1;
    }
    if (!Loaded)
        load_cells();
    for (int r = 0; r < kNonLinearRows; r++) {
        NonLinear[r].selected = 0;
        NonLinear[r].countdown = 0;
        NonLinear[r].redraw = 1;
    }
    Net_SendCommandFormat("add %s", kTypePath);
    NonLinearSelected[0] = 0;
    Pending = false;
    return 0;
}

// Touches and tallies only change state and set redraw flags; all drawing happens on the tick.
int nonlinear_type_proc(int msg, intptr_t ax, intptr_t bx, intptr_t, intptr_t)
{
    switch (msg) {
    case MSG_TICK:
        for (int r = 0; r < kNonLinearRows; r++) {
            NonLinearCell &c = NonLinear[r];
            // ax is taken off a millisecond count. With ticks of 40, the 150 goes to 110, 70, 30
            // and then -10, which is set to 0 and asks for one more drawing without the press
            // effect.
            if (c.countdown > 0) {
                c.countdown -= static_cast<int>(ax);
                if (c.countdown < 1) {
                    c.countdown = 0;
                    c.redraw = 1;
                }
            }
        }
        // A second pass after the countdown, so a press that ends on this tick is drawn released
        // at once.
        for (int r = 0; r < kNonLinearRows; r++)
            if (NonLinear[r].redraw)
                draw_cell(r);
        break;
    case MSG_TOUCHDOWN:
        for (int r = 0; r < kNonLinearRows; r++) {
            const NonLinearCell &c = NonLinear[r];
            // The edges belong to the cell on all four sides. The rectangles are those load_cells
            // stored, so the touch area follows the drawn cell.
            if (ax >= c.x1 && ax <= c.x2 && bx >= c.y1 && bx <= c.y2)
                select_row(r);
        }
        break;
    case MSG_COMMAND:
        // ax holds the path and bx the value. A null path is skipped, and type_tally itself turns
        // a null value into the empty type.
        if (ax && std::strcmp(MsgText(ax), kTypePath) == 0)
            type_tally(MsgText(bx));
        break;
    case LMSG_VQEREFCHANGE:
        // Asks for the current page again, because which cells are unavailable depends on
        // SYS_VQEReference.
        GL_CreatePage = GL_NowPage;
        break;
    default: break;
    }
    return 0;
}

// ---- corner pinning

constexpr const char *kCombinerJump = "LOCAL@VQE@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority";

// Disables the page's buttons on entry when the reference model is 0 or 3. A reference change can
// alter that answer, which is why corner_pinning_proc then asks for this page again.
int corner_pinning_create(int on)
{
    if (!on)
        return 1;
    int model = vqe_ref_model();
    if (model == 0 || model == 3)
        BT_SetAllDisable(1);
    return 0;
}

int corner_pinning_proc(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    switch (msg) {
    case LMSG_BTNSEL:
        // The path must equal, letter for letter, the text before the # in button 54 of
        // bt_vqe_corner_pinning; if only one of them is changed, the jump stops working.
        if (ax && std::strcmp(MsgText(ax), kCombinerJump) == 0) {
            // The low four bits are tested first and win if both halves are set: 0x12 opens
            // PAGE_GLBEFF_COMBINER_CH14, 0x20 opens PAGE_GLBEFF_COMBINER_CH58. With 0 no page is
            // opened.
            if (SYS_VQEReference & 0x0F)
                GL_CreatePage = PAGE_GLBEFF_COMBINER_CH14;
            else if (SYS_VQEReference & 0xF0)
                GL_CreatePage = PAGE_GLBEFF_COMBINER_CH58;
        }
        break;
    case LMSG_VQEREFCHANGE: GL_CreatePage = PAGE_VQE_CORNER_PINNING; break;
    default: break;
    }
    return 0;
}

} // namespace

// Limits apply to reference model 32 alone; for other models every row is available. Both
// draw_cell and select_row ask here, so a dimmed cell is also one that ignores touches.
int vqe_nonlinear_unavailable(int row)
{
    if (getVqeReferenceModel() != 32)
        return 0;
    // Bit 0 of flags blocks a single row. The range check keeps a row such as -1, which
    // vqe_nonlinear_row_of_page can return, from reading outside the table.
    if (row >= 0 && row < kNonLinearRows && (NonLinear[row].flags & 1))
        return 1;
    // This condition doesn't look at the row, so it blocks the whole grid at once, OFF included.
    return SYS_VQEReference == 0x02 && SYS_SignalFormat == 1 ? 1 : 0;
}

// Returns the table index, not the number in the page id: 0x41410010 gives row 9. Blank cells have
// page ids too and are found like the others; an id not in the table gives -1, which callers must
// check before indexing.
int vqe_nonlinear_row_of_page(uint32_t page)
{
    for (int r = 0; r < kNonLinearRows; r++)
        if (NonLinear[r].page == page)
            return r;
    return -1;
}

// Frees the pictures and returns the grid to its unloaded state, so the next page entry runs
// load_cells again. The flags and rectangles are left as they are.
void vqe_nonlinear_reset()
{
    for (int r = 0; r < kNonLinearRows; r++) {
        NonLinearCell &c = NonLinear[r];
        if (c.picture)
            SDL_FreeSurface(c.picture);
        // Needed after the free: load_cells skips cells with a picture, and draw_cell would
        // otherwise use the freed surface.
        c.picture = nullptr;
        c.selected = c.redraw = c.countdown = 0;
    }
    Loaded = false;
    Pending = false;
    NonLinearSelected[0] = 0;
}

const PageProcDef pc_vqe_nonlinear_type = {nonlinear_type_proc, nonlinear_type_create};

// Second command of the buttons that set something other than the pinning itself; it sets Corner
// Pinning to false along with their own change.
#define CP_OFF "~@Corner Pinning#false"

// The marker, link, through, zoom and corner select buttons carry CP_OFF, while Corner Pinning and
// Reset Corner don't. Zoom Enable also sets the corner selection to All. The five selectors share
// the "Corner Select" caption and write different values to one path. kVqeButtonEnd must stay
// last.
const ButtonDef bt_vqe_corner_pinning[] = {
    vqe_bt(17, "Corner\nPinning", nullptr, BT_TOGGLE, VqeCmds{{"~@Corner Pinning#*"}}, -1, bt_tly_corner_pinning),
    vqe_bt(18, "Reset\nCorner", nullptr, BT_EXECUTE, VqeCmds{{"~@Reset Corner#*"}}),
    vqe_bt(19, "Corner\nMarker", nullptr, BT_TOGGLE, VqeCmds{{"~@Corner Marker#*", CP_OFF}}),
    vqe_bt(20, "Crop Link", nullptr, BT_TOGGLE, VqeCmds{{"~@Crop Link#*", CP_OFF}}),
    vqe_bt(21, "Video\nThrough", nullptr, BT_TOGGLE, VqeCmds{{"~@Video Through#*", CP_OFF}}),
    vqe_bt(22, "Zoom\nEnable", nullptr, BT_TOGGLE,
           VqeCmds{{"~@Zoom Enable#*", CP_OFF, "~@Corner Pinning@Corner Marker Select#All"}}),
    vqe_bt(33, "Top Left", "Corner Select", BT_SELECTOR,
           VqeCmds{{"~@Corner Pinning@Corner Marker Select#TopLeft", CP_OFF}}, 0,
           bt_tly_corner_pinning),
    vqe_bt(34, "Top Right", "Corner Select", BT_SELECTOR,
           VqeCmds{{"~@Corner Pinning@Corner Marker Select#TopRight", CP_OFF}},
           0, bt_tly_corner_pinning),
    vqe_bt(49, "Bottom\nLeft", "Corner Select", BT_SELECTOR,
           VqeCmds{{"~@Corner Pinning@Corner Marker Select#BottomLeft", CP_OFF}}, 0, bt_tly_corner_pinning),
    vqe_bt(50, "Bottom\nRight", "Corner Select", BT_SELECTOR,
           VqeCmds{{"~@Corner Pinning@Corner Marker Select#BottomRight", CP_OFF}}, 0, bt_tly_corner_pinning),
    vqe_bt(51, "All", "Corner Select", BT_SELECTOR, VqeCmds{{"~@Corner Pinning@Corner Marker Select#All", CP_OFF}}, 0,
           bt_tly_corner_pinning),
    vqe_bt(53, "Border\n/Crop", nullptr, BT_JMP, VqeCmds{{"#41110000"}}),
    vqe_bt(54, "GLB EFF >\nCombiner\nPriority", nullptr, BT_JMP,
           VqeCmds{{"LOCAL@VQE@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority#*"}}),
    kVqeButtonEnd,
};

#undef CP_OFF

const PageProcDef pc_vqe_corner_pinning = {corner_pinning_proc, corner_pinning_create};

// The knob tables of the non-linear parameter pages by name. (The tables
// that the special knob codes of these pages name are built by the knob
// column's own rules and are not among them.)
const NamedKnobTable vqe_nonlinear_knob_tables[] = {
    {"nb_vqe_nonlinear_type_mosaicglass_form", nb_vqe_nonlinear_type_mosaicglass_form},
    {"nb_vqe_nonlinear_type_mosaicglass_random", nb_vqe_nonlinear_type_mosaicglass_random},
    {"nb_vqe_nonlinear_type_mosaicglass_rangeenvelope", nb_vqe_nonlinear_type_mosaicglass_rangeenvelope},
    {"nb_vqe_nonlinear_type_flag_form", nb_vqe_nonlinear_type_flag_form},
    {"nb_vqe_nonlinear_type_flag_random", nb_vqe_nonlinear_type_flag_random},
    {"nb_vqe_nonlinear_type_flag_rangeenvelope", nb_vqe_nonlinear_type_flag_rangeenvelope},
    {"nb_vqe_nonlinear_type_twist_form", nb_vqe_nonlinear_type_twist_form},
    {"nb_vqe_nonlinear_type_ripple_mode_angular", nb_vqe_nonlinear_type_ripple_mode_angular},
    {"nb_vqe_nonlinear_type_rings_pixel", nb_vqe_nonlinear_type_rings_pixel},
    {"nb_vqe_nonlinear_type_rings_transition", nb_vqe_nonlinear_type_rings_transition},
    {"nb_vqe_nonlinear_type_rings_partition", nb_vqe_nonlinear_type_rings_partition},
    {"nb_vqe_nonlinear_type_brokenglass_pixel", nb_vqe_nonlinear_type_brokenglass_pixel},
    {"nb_vqe_nonlinear_type_brokenglass_transition", nb_vqe_nonlinear_type_brokenglass_transition},
    {"nb_vqe_nonlinear_type_brokenglass_partition", nb_vqe_nonlinear_type_brokenglass_partition},
    {"nb_vqe_nonlinear_type_flyingbars_transition", nb_vqe_nonlinear_type_flyingbars_transition},
    {"nb_vqe_nonlinear_type_flyingbars_partition", nb_vqe_nonlinear_type_flyingbars_partition},
    {"nb_vqe_nonlinear_type_blind_transition", nb_vqe_nonlinear_type_blind_transition},
    {"nb_vqe_nonlinear_type_lens_mode_circle", nb_vqe_nonlinear_type_lens_mode_circle},
    {"nb_vqe_nonlinear_type_lens_mode_rectangle", nb_vqe_nonlinear_type_lens_mode_rectangle},
    {"nb_vqe_nonlinear_type_lens_mode_star", nb_vqe_nonlinear_type_lens_mode_star},
    {"nb_vqe_nonlinear_type_lens_mode_heart", nb_vqe_nonlinear_type_lens_mode_heart},
    {"nb_vqe_nonlinear_type_lens_mode_bar", nb_vqe_nonlinear_type_lens_mode_bar},
    {"nb_vqe_nonlinear_type_lens_mode_cross", nb_vqe_nonlinear_type_lens_mode_cross},
    {"nb_vqe_nonlinear_type_circle_circle", nb_vqe_nonlinear_type_circle_circle},
    {"nb_vqe_nonlinear_type_pageturn_backvideo_flat", nb_vqe_nonlinear_type_pageturn_backvideo_flat},
    {"nb_vqe_nonlinear_type_pageturn_backvideo_huerotation", nb_vqe_nonlinear_type_pageturn_backvideo_huerotation},
    {"nb_vqe_nonlinear_type_roll_backvideo_flat", nb_vqe_nonlinear_type_roll_backvideo_flat},
    {"nb_vqe_nonlinear_type_roll_backvideo_huerotation", nb_vqe_nonlinear_type_roll_backvideo_huerotation},
    {"nb_vqe_nonlinear_type_cylinder_cylinder", nb_vqe_nonlinear_type_cylinder_cylinder},
    {"nb_vqe_nonlinear_type_sphere_sphere", nb_vqe_nonlinear_type_sphere_sphere},
    {"nb_vqe_nonlinear_type_explosion_pixel", nb_vqe_nonlinear_type_explosion_pixel},
    {"nb_vqe_nonlinear_type_explosion_mode_circle", nb_vqe_nonlinear_type_explosion_mode_circle},
    {"nb_vqe_nonlinear_type_explosion_mode_rectangle", nb_vqe_nonlinear_type_explosion_mode_rectangle},
    {"nb_vqe_nonlinear_type_explosion_mode_star", nb_vqe_nonlinear_type_explosion_mode_star},
    {"nb_vqe_nonlinear_type_explosion_mode_heart", nb_vqe_nonlinear_type_explosion_mode_heart},
    {"nb_vqe_nonlinear_type_explosion_mode_ellipse", nb_vqe_nonlinear_type_explosion_mode_ellipse},
    {"nb_vqe_nonlinear_type_swirl_swirl", nb_vqe_nonlinear_type_swirl_swirl},
    {"nb_vqe_nonlinear_type_swirl_pixel", nb_vqe_nonlinear_type_swirl_pixel},
    {"nb_vqe_nonlinear_type_melt_pixel", nb_vqe_nonlinear_type_melt_pixel},
    {"nb_vqe_nonlinear_type_melt_form", nb_vqe_nonlinear_type_melt_form},
    {"nb_vqe_nonlinear_type_melt_transition", nb_vqe_nonlinear_type_melt_transition},
    {"nb_vqe_nonlinear_type_charatrail_pixel", nb_vqe_nonlinear_type_charatrail_pixel},
    {nullptr, nullptr},
};
