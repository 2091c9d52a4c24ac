// Layout of every page of the page table as the page objects make it: each
// page is opened in the process on a system with the newer frame memory and
// effects processors with channel 1 selected, is drawn, and then its
// buttons, lists (rows, scroll bar, Plural/Block and ALL buttons), status
// boxes and knob column are checked:
//  - nothing lies over the title bar or outside the work area, and the
//    work area's frame stays unbroken, unless the exception table below
//    names it;
//  - no two objects overlap, unless the exception table names the pair;
//  - each list with a scroll bar has rows and a bar of its rows' height;
//  - each button caption fits its button in the menu's own font, in the
//    font size the button draws it;
//  - each knob of the column, and each knob a button builds, has a label.
// A page added to the table later joins the check by itself.
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/objects/places.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/master_kit.h"

#include "tests/qx2/support/complete_system_kit.h"
#include "tests/qx2/support/screen_rect_kit.h"
#include "tests/qx2/support/top_menu_memory_kit.h"
#include "tests/qx2/support/walk_stack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using walk_stack::page_number;
using master_kit::master_value;

using screen_rect_kit::Rect;
using screen_rect_kit::text;
using screen_rect_kit::kWorkArea;

// The base frame: the title bar across the top (page button, title,
// Main/Sub, Back, Forward and the right block, y 6-63) and the work area
// framed below it; the knob column lies right of the work area, the tab
// rows below and left of it.
constexpr Rect kTitleBar = {0, 0, 799, 63};

// One object of a drawn page.
struct Object {
    std::string what; // "button 3", "list 1 scroll bar", "status 12"...
    int kind;         // OBJ_BT, OBJ_LS, OBJ_ST
    int id;
    Rect r;
};

// Objects a page places outside the work area on purpose, and pairs of
// objects that overlay each other on purpose. page 0 means every page;
// what2 null means a placement exception, else the pair. The base frame's
// own parts (page button, title, Main/Sub, Back, Forward, the right block,
// Prev and the bottom-left button), the tab rows and the knob column are
// not page objects and are not checked here: they have their own places
// beside the work area.
struct Exception {
    uint32_t page;
    const char *what;
    const char *what2;
    const char *why;
};
// The wipe and effects-processor snapshot Lock and Delete lists show 555
// pixels of columns (number 35, name 120, mark 80, eight region cells of
// 40): with the two-pixel gap their scroll bar covers the inner line of the
// frame's right side (x 701).
#define BAR_ON_FRAME_LINE(page)                                                                                \
    {page, "list 1 scroll bar", nullptr, "555 pixels of columns"},                                             \
        {page, "frame right inner", nullptr, "the scroll bar covers the inner line"}
// The older frame memory's pages with processor boxes divide the work area
// with a bar across its whole width, over the frame's side lines.
#define SEPARATOR_ACROSS_FRAME(page)                                                                           \
    {page, "frame left outer", nullptr, "the processor area's separator bar"},                                 \
        {page, "frame left inner", nullptr, "the processor area's separator bar"},                             \
        {page, "frame right outer", nullptr, "the processor area's separator bar"},                            \
        {page, "frame right inner", nullptr, "the processor area's separator bar"}
// The file frame's region block shows the region group a page sets and
// which of its regions the page's selection holds; the frame drawn again on
// its own starts from the group's first state.
#define REGIONS_OF_THE_PAGE(page) {page, "title bar marks", nullptr, "the region block shows the page's regions"}
// The touch panel calibration page owns the whole screen: no base frame,
// the screen black with the targets.
#define WHOLE_SCREEN(page)                                                                                     \
    {page, "frame left outer", nullptr, "owns the whole screen"},                                              \
        {page, "frame left inner", nullptr, "owns the whole screen"},                                          \
        {page, "frame top outer", nullptr, "owns the whole screen"},                                           \
        {page, "frame top inner", nullptr, "owns the whole screen"},                                           \
        {page, "frame right outer", nullptr, "owns the whole screen"},                                         \
        {page, "frame right inner", nullptr, "owns the whole screen"},                                         \
        {page, "frame bottom outer", nullptr, "owns the whole screen"},                                        \
        {page, "frame bottom inner", nullptr, "owns the whole screen"},                                        \
        {page, "title bar marks", nullptr, "owns the whole screen"}
const Exception kExceptions[] = {
    BAR_ON_FRAME_LINE(0x63320000),      BAR_ON_FRAME_LINE(0x63360000),      BAR_ON_FRAME_LINE(0x63420000),
    BAR_ON_FRAME_LINE(0x63460000),      SEPARATOR_ACROSS_FRAME(0x21110000), SEPARATOR_ACROSS_FRAME(0x21120000),
    SEPARATOR_ACROSS_FRAME(0x21310000), SEPARATOR_ACROSS_FRAME(0x21320000), SEPARATOR_ACROSS_FRAME(0x21210000),
    SEPARATOR_ACROSS_FRAME(0x21220000), SEPARATOR_ACROSS_FRAME(0x21220001), SEPARATOR_ACROSS_FRAME(0x21510000),
    SEPARATOR_ACROSS_FRAME(0x21520000), REGIONS_OF_THE_PAGE(0x71420000),    REGIONS_OF_THE_PAGE(0x71530000),
    REGIONS_OF_THE_PAGE(0x71440000),    REGIONS_OF_THE_PAGE(0x71440001),    REGIONS_OF_THE_PAGE(0x71530001),
    REGIONS_OF_THE_PAGE(0x71720000),    REGIONS_OF_THE_PAGE(0x71730000),
    WHOLE_SCREEN(0x73270001),           {0, nullptr, nullptr, nullptr},
};
#undef WHOLE_SCREEN
#undef REGIONS_OF_THE_PAGE
#undef SEPARATOR_ACROSS_FRAME
#undef BAR_ON_FRAME_LINE

bool excepted(uint32_t page, const std::string &what, const char *what2)
{
    for (const Exception &e : kExceptions) {
        if (!e.what || (e.page && e.page != page) || what != e.what)
            continue;
        if (!what2 && !e.what2)
            return true;
        if (what2 && e.what2 && !std::strcmp(what2, e.what2))
            return true;
    }
    return false;
}

// The font and the caption's left offset and top of a button type, as the
// button draws it: tabs and pull-downs in font 4, the rest in font 3.
struct CaptionPlace {
    int font, left, top;
};
CaptionPlace caption_place(int type)
{
    switch (type) {
    case 8: return {4, 10, 10};
    case 11: return {4, 10, 6};
    case 12: return {4, 10, 12};
    case 13: case 14: return {3, 10, 30};
    default: return {3, 10, 12};
    }
}

// The menu's own font (the one the build makes) in place of the test
// screen's synthetic one while captions are measured: only its offset
// table, which gives the glyph widths and heights.
class MenuFontMetrics {
public:
    MenuFontMetrics()
    {
        std::memcpy(saved_, FontOfs, sizeof saved_);
        FILE *f = std::fopen((menu_kit::data_dir() + "/font_ofs.dat").c_str(), "rb");
        uint8_t raw[sizeof FontOfs] = {};
        ok_ = f && std::fread(raw, 1, sizeof raw, f) == sizeof raw;
        if (f)
            std::fclose(f);
        for (int i = 0; ok_ && i < TDL_FONT_COUNT * TDL_FONT_CODES; i++) {
            const uint8_t *b = raw + 4 * i;
            FontOfs[i / TDL_FONT_CODES][i % TDL_FONT_CODES] =
                static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
        }
    }
    ~MenuFontMetrics() { std::memcpy(FontOfs, saved_, sizeof saved_); }
    bool ok() const { return ok_; }

private:
    int32_t saved_[TDL_FONT_COUNT][TDL_FONT_CODES];
    bool ok_ = false;
};

bool symbol_caption(const char *c)
{
    return !std::strcmp(c, "_RISING") || !std::strcmp(c, "_FALLING") || !std::strcmp(c, "_ANY") ||
           !std::strcmp(c, "_LEVEL");
}

std::vector<Object> objects_of_page()
{
    std::vector<Object> out;
    // A kind's pool keeps what an earlier page made until the kind is
    // made again: only the kinds of the shown page count.
    for (int i = 0; const ButtonEntry *b = IsObjetype(OBJ_BT) ? BT_GetEntry(i) : nullptr; i++) {
        if (b->state == 2)
            continue;
        out.push_back({"button " + std::to_string(b->id), OBJ_BT, b->id, {b->x1, b->y1, b->x2, b->y2}});
    }
    ListPlace l;
    for (int i = 0; IsObjetype(OBJ_LS) && LS_GetPlace(i, &l) == 0; i++) {
        const std::string n = "list " + std::to_string(l.id);
        out.push_back({n, OBJ_LS, l.id, {l.x1, l.y1, l.x2, l.y2}});
        if (l.bar)
            out.push_back({n + " scroll bar", OBJ_LS, l.id, {l.bar_x1, l.bar_y1, l.bar_x2, l.bar_y2}});
        if (l.plural)
            out.push_back({n + " Plural button", OBJ_LS, l.id, {l.ms_x1, l.ms_y1, l.ms_x2, l.ms_y2}});
        if (l.all)
            out.push_back({n + " ALL button", OBJ_LS, l.id, {l.all_x1, l.all_y1, l.all_x2, l.all_y2}});
    }
    for (int i = 0; const StatusBox *s = IsObjetype(OBJ_ST) ? ST_GetBox(i) : nullptr; i++)
        out.push_back({"status " + std::to_string(s->id), OBJ_ST, s->id, {s->x1, s->y1, s->x2, s->y2}});
    return out;
}

// The faults of the page now shown.
std::vector<std::string> faults(uint32_t page)
{
    std::vector<std::string> out;
    const std::vector<Object> objs = objects_of_page();
    for (size_t i = 0; i < objs.size(); i++) {
        const Object &o = objs[i];
        if (o.r.overlaps(kTitleBar) && !excepted(page, o.what, nullptr))
            out.push_back(o.what + " " + text(o.r) + " lies over the title bar");
        else if (!o.r.inside(kWorkArea) && !excepted(page, o.what, nullptr))
            out.push_back(o.what + " " + text(o.r) + " leaves the work area");
        for (size_t j = i + 1; j < objs.size(); j++) {
            const Object &p = objs[j];
            if (o.kind == OBJ_LS && p.kind == OBJ_LS && o.id == p.id)
                continue;
            if (o.r.overlaps(p.r) && !excepted(page, o.what, p.what.c_str()) && !excepted(page, p.what, o.what.c_str()))
                out.push_back(o.what + " " + text(o.r) + " overlaps " + p.what + " " + text(p.r));
        }
    }
    ListPlace l;
    for (int i = 0; IsObjetype(OBJ_LS) && LS_GetPlace(i, &l) == 0; i++) {
        const std::string n = "list " + std::to_string(l.id);
        if (l.rows < 1)
            out.push_back(n + " shows no rows");
        if (!l.bar)
            continue;
        if (l.bar_y2 - l.bar_y1 < 60)
            out.push_back(n + " scroll bar " + text({l.bar_x1, l.bar_y1, l.bar_x2, l.bar_y2}) + " has no span");
        if (l.rows < 2 && kWorkArea.y2 - l.y2 >= 44)
            out.push_back(n + " shows one row with room for more");
    }
    MenuFontMetrics font;
    if (!font.ok())
        out.push_back("the menu's font is missing");
    for (int i = 0; const ButtonEntry *b = IsObjetype(OBJ_BT) ? BT_GetEntry(i) : nullptr; i++) {
        if (b->state == 2 || !b->caption || !b->caption[0] || symbol_caption(b->caption))
            continue;
        const CaptionPlace c = caption_place(b->type);
        uint32_t size = TDL_GetSymbolSize(b->caption, c.font);
        int w = static_cast<int>(size & 0xFFFF), h = static_cast<int>(size >> 16);
        const Rect r = {b->x1, b->y1, b->x2, b->y2};
        if (c.left + w > r.x2 - r.x1 + 1 || c.top + h > r.y2 - r.y1 + 1 + 4)
            out.push_back("button " + std::to_string(b->id) + " " + text(r) + ": caption \"" + b->caption + "\" (" +
                          std::to_string(w) + "x" + std::to_string(h) + ") does not fit");
    }
    for (int i = 0; const ButtonEntry *b = IsObjetype(OBJ_BT) ? BT_GetEntry(i) : nullptr; i++)
        if (b->state != 2 && b->knob && (!b->caption || !b->caption[0]))
            out.push_back("knob button " + std::to_string(b->id) + " " + text({b->x1, b->y1, b->x2, b->y2}) +
                          " has no label");
    for (int n = 1; n <= 5; n++) {
        const char *cap = nullptr;
        int valid = 0;
        if (NB_GetSlot(n, &cap, &valid) == 0 && (!cap || !cap[0]))
            out.push_back("knob " + std::to_string(n) + " has no label");
    }
    return out;
}

class PageLayout : public master_kit::PageFixture {
protected:
    void SetUp() override
    {
        master_kit::PageFixture::SetUp();
        complete_system_kit::apply(notify);
        notify("Snapshot@Master Snapshot@Store/Recall@List#" + master_value(1, "OPENING", "", "", {{0, 5}}));
        notify("Snapshot@Master Snapshot@Store/Recall@List#" + master_value(2, "LOCKED", "", "L"));
        for (const char *region : {"M/E-1", "VQE1"}) {
            notify(std::string("Snapshot@Snapshot@Attribute@") + region + "@List#1,OPENING,,,30,,n");
            notify(std::string("Snapshot@Snapshot@Attribute@") + region + "@List#2,LOCKED,L,,,,n");
        }
    }
    void TearDown() override
    {
        complete_system_kit::undo();
        master_kit::PageFixture::TearDown();
    }
    top_menu_memory_kit::Memory top_menu_;
};

// Each enabled button with a knob column, touched, shows that column with a
// label on every knob.
// The frame of the work area as the base frame draws it (two black lines
// left and top, grey lines right and bottom): a page that draws across the
// edge of the work area breaks it. The first spot of each line where the
// colour differs, unless the page is excepted for that line.
std::string broken_frame(uint32_t page, const menu_kit::Screen &screen)
{
    struct Line {
        const char *name;
        bool vertical;
        int at, from, to;
        uint32_t colour;
    } lines[] = {
        {"frame left outer", true, 97, 75, 524, 0x000000},   {"frame left inner", true, 98, 75, 524, 0x000000},
        {"frame top outer", false, 73, 99, 700, 0x000000},   {"frame top inner", false, 74, 99, 700, 0x000000},
        {"frame right outer", true, 702, 75, 524, 0x646464}, {"frame right inner", true, 701, 76, 524, 0x505050},
        {"frame bottom outer", false, 526, 99, 700, 0x646464},
        {"frame bottom inner", false, 525, 100, 700, 0x505050},
    };
    std::string out;
    for (const Line &l : lines) {
        if (excepted(page, l.name, nullptr))
            continue;
        for (int i = l.from; i <= l.to; i++) {
            int x = l.vertical ? l.at : i, y = l.vertical ? i : l.at;
            uint32_t c = screen.pixel(x, y);
            if (c != l.colour) {
                char t[128];
                std::snprintf(t, sizeof t, " %s at (%d, %d) is %06X", l.name, x, y, c);
                out += t;
                break;
            }
        }
    }
    return out;
}

int KnobsSeen = 0;
void knob_columns(uint32_t page)
{
    std::vector<int> ids;
    for (int i = 0; const ButtonEntry *b = IsObjetype(OBJ_BT) ? BT_GetEntry(i) : nullptr; i++)
        if (b->knob && b->state == 0)
            ids.push_back(b->id);
    for (int id : ids) {
        const ButtonEntry *b = BT_Find(id);
        if (!b || b->state != 0)
            continue;
        SendMessage(MSG_TOUCHDOWN, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, 0, 0);
        for (int i = 0; i < 3; i++)
            SendMessage(MSG_TICK, 50, 0, 0, 0);
        CloseWindow();
        if (GL_NowPage != page)
            break; // the touch led to another page
        for (int n = 1; n <= 5; n++) {
            const char *cap = nullptr;
            int valid = 0;
            if (NB_GetSlot(n, &cap, &valid) != 0)
                continue;
            KnobsSeen++;
            if (!cap || !cap[0])
                ADD_FAILURE() << "page " << page_number(page) << ": knob " << n << " of button " << id << " has no label";
        }
    }
}

// What the page drew over the title bar: the title bar as the page left it
// is compared with the base frame drawn again on its own (the frame paints
// the whole screen first). The first differing spot, or an empty text.
std::string marks_on_title_bar(const menu_kit::Screen &screen)
{
    const PageSlot *base = nullptr;
    for (int s = 0; Page && s < 8; s++)
        if (Page->slots[s].kind == OBJ_BA)
            base = &Page->slots[s];
    if (!base)
        return "";
    std::vector<uint32_t> drawn;
    for (int y = kTitleBar.y1; y <= kTitleBar.y2; y++)
        for (int x = kTitleBar.x1; x <= kTitleBar.x2; x++)
            drawn.push_back(screen.pixel(x, y));
    BA_Create(base->def, base->arg);
    for (int i = 0; i < 2; i++)
        BA_Proc(MSG_TICK, 50, 0, 0, 0);
    size_t k = 0;
    for (int y = kTitleBar.y1; y <= kTitleBar.y2; y++)
        for (int x = kTitleBar.x1; x <= kTitleBar.x2; x++, k++)
            if (screen.pixel(x, y) != drawn[k]) {
                char t[96];
                std::snprintf(t, sizeof t, "(%d, %d) is %06X, the frame alone %06X", x, y, drawn[k], screen.pixel(x, y));
                return t;
            }
    return "";
}

// Opens the page and checks it; false when the page led to another one
// (a page this system does not offer).
bool check_page(uint32_t id, const menu_kit::Screen &screen)
{
    GL_CreatePage = 0;
    CreatePage(id);
    for (int i = 0; i < 4; i++)
        SendMessage(MSG_TICK, 50, 0, 0, 0);
    if (GL_NowPage != id)
        return false;
    for (const std::string &f : faults(id))
        ADD_FAILURE() << "page " << page_number(id) << ": " << f;
    const std::string frame = broken_frame(id, screen);
    if (!frame.empty())
        ADD_FAILURE() << "page " << page_number(id) << ": drawn across the work area's frame:" << frame;
    const std::string marks = marks_on_title_bar(screen);
    if (!marks.empty() && !excepted(id, "title bar marks", nullptr))
        ADD_FAILURE() << "page " << page_number(id) << ": drawn over the title bar at " << marks;
    knob_columns(id);
    return true;
}

TEST_F(PageLayout, EveryPageOfThePageTableKeepsItsObjectsInPlace)
{
    int pages = 0;
    std::vector<uint32_t> missed;
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++) {
        if (check_page(row->id, screen))
            pages++;
        else
            missed.push_back(row->id);
        sent();
    }
    // The Sub pages of the M/E banks are offered while the banks run two
    // programs.
    for (const char *bank : {"M/E-1", "M/E-2", "M/E-3", "P/P"})
        notify(std::string("Engineering Setup@Switcher@Config@M/E Config@") + bank + "#Multi Program 2");
    std::string elsewhere;
    for (uint32_t id : missed) {
        if (check_page(id, screen))
            pages++;
        else
            elsewhere += " " + page_number(id) + ">" + page_number(GL_NowPage);
        sent();
    }
    EXPECT_GT(pages, 150) << "pages that lead elsewhere:" << elsewhere;
    EXPECT_GT(KnobsSeen, 200);
    std::printf("%d pages checked, %d knobs; pages that lead elsewhere:%s\n", pages, KnobsSeen, elsewhere.c_str());
}

// The page numbers the base frame writes on its Back and Forward buttons
// and below Prev fit those buttons for every page of the table.
TEST_F(PageLayout, PageNumbersFitTheHistoryButtons)
{
    MenuFontMetrics font;
    ASSERT_TRUE(font.ok());
    for (const PageTable *row = PageTableRows; row->id != 0xFFFFFFFF; row++) {
        const std::string t = page_number(row->id, 8);
        const bool sub = row->id & 0xFFFF;
        struct Case {
            const char *button;
            int text_x, font, right;
        } cases[] = {
            {"Back", sub ? 388 : 394, 4, 440},
            {"Forward", sub ? 445 : 451, 4, 507},
            {"Prev", 740, 2, 790},
        };
        for (const Case &c : cases)
            EXPECT_LE(c.text_x + TDL_GetSymbolWidth(t.c_str(), c.font) - 1, c.right)
                << "page " << t << " on " << c.button;
    }
}

} // namespace
