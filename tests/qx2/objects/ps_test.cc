// The pattern selector object: its pattern table, the subscription of the
// page's pattern item, touches on tabs and cells, the marking and knob
// column of the notified pattern, the disabled grid, the 25-cell grid of
// the wipe-crop page and the values it refuses.
#include "qx2/objects/ps.h"
#include "qx2/pages/vqe/vqe_pages.h"
#include "tests/qx2/support/ps_kit.h"

namespace {

using namespace ps_kit;

constexpr uint32_t kFrame = 0x100E18, kPlain = 0xC07216, kOwn = 0x168F8B, kGrey = 0x787878;
constexpr const char *kMainPath = "M/E-1@Wipe@Main Pattern@Pattern";

int cell_x(int i) { return 138 + 90 * (i % 6); }
int cell_y(int i) { return 85 + 80 * (i / 6); }
int tab_x(int i) { return 120 + 95 * (i % 6); }
int tab_y(int i) { return 410 + 55 * (i / 6); }

class PatternSelect : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        PS_ResetState();
        set_page(0x11510000, {"M/E-1", "Wipe", "Main Pattern"});
    }
    void TearDown() override
    {
        PS_ResetState();
        Fixture::TearDown();
    }
    // Creates the selector and forgets what the creation sent.
    void create(const PatternSelectDef &def, intptr_t arg = 0)
    {
        ASSERT_EQ(PS_Create(&def, arg), 0);
        sent();
    }
    static void tick(int ms = 0) { PS_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void touch(int x, int y) { PS_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    static void notify(const char *path, const char *value) { PS_Proc(MSG_COMMAND, MsgArg(path), MsgArg(value), 0, 0); }
    static void touch_cell(int i) { touch(cell_x(i) + 30, cell_y(i) + 30); }
    // The daemon path of the shown knob with that caption, "" for none.
    static std::string knob_path(const char *caption)
    {
        char path[1024] = "";
        return NB_GetKnob_info(caption, path, nullptr, sizeof path) >= 0 ? path : "";
    }
    // The colour the cell is filled with (inside its frame, left of the
    // picture); d 2 for a cell drawn pressed.
    uint32_t cell_colour(int i, int d = 0) const { return px(cell_x(i) + d + 1, cell_y(i) + d + 1); }
    // A pixel of the last digit of the number ("%3d" of the synthetic font,
    // glyphs 6 pixels wide).
    uint32_t number_colour(int i) const { return px(cell_x(i) + 23 + 12 + 1, cell_y(i) + 57 + 1); }
    // The summed green of the picture area of a cell.
    long picture_light(int i) const
    {
        long sum = 0;
        for (int y = cell_y(i) + 4; y <= cell_y(i) + 50; y++)
            for (int x = cell_x(i) + 4; x <= cell_x(i) + 65; x++)
                sum += (px(x, y) >> 8) & 0xFF;
        return sum;
    }
};

TEST_F(PatternSelect, PatternTable)
{
    struct Row {
        int layer, cells, first, last;
        std::vector<int> some;
    } rows[] = {
        {0, 25, 1, 304, {5, 24}},
        {1, 9, 26, 304, {29, 49, 300, 303}},
        {2, 20, 100, 661, {107, 150, 151, 156, 158, 160, 162, 516, 518, 604, 606, 624}},
        {3, 24, 200, 235, {203, 206, 213, 224}},
        {4, 24, 236, 263, {247, 250, 257, 260}},
        {5, 10, 264, 223, {269, 220}},
        {6, 5, 270, 274, {272, 273}},
    };
    for (const Row &r : rows) {
        int cells = 0;
        for (int i = 0; i < PS_CELLS; i++)
            cells += PS_PatternAt(r.layer, i) != 0;
        EXPECT_EQ(cells, r.cells) << r.layer;
        EXPECT_EQ(PS_PatternAt(r.layer, 0), r.first) << r.layer;
        EXPECT_EQ(PS_PatternAt(r.layer, r.cells - 1), r.last) << r.layer;
        for (int n : r.some) {
            bool found = false;
            for (int i = 0; i < PS_CELLS; i++)
                found |= PS_PatternAt(r.layer, i) == n;
            EXPECT_TRUE(found) << r.layer << " " << n;
        }
    }
    EXPECT_EQ(PS_PatternAt(7, 0), 0);
    EXPECT_EQ(PS_PatternAt(0, 25), 0);
    EXPECT_EQ(PS_PatternAt(-1, 0), 0);
    struct Knob {
        int layer, n;
        const KnobDef *table;
    } knobs[] = {
        {0, 5, nullptr}, {1, 49, nb_me_wipe_mainptn_49}, {1, 26, nullptr}, {2, 100, nullptr},
        {3, 200, nb_me_wipe_mainptn_mosaic1}, {4, 263, nb_me_wipe_mainptn_mosaic1},
        {5, 264, nb_me_wipe_mainptn_mosaic1}, {5, 220, nb_me_wipe_mainptn_mosaic3},
        {6, 273, nb_me_wipe_mainptn_273}, {6, 274, nb_me_wipe_mainptn_274}, {6, 270, nullptr},
        {0, 0, nullptr}, {7, 49, nullptr},
    };
    for (const Knob &k : knobs)
        EXPECT_EQ(PS_OwnKnobs(k.layer, k.n), k.table) << k.layer << " " << k.n;
    EXPECT_STREQ(LayerName[0], "Standard");
    EXPECT_STREQ(LayerName[6], "Random\n/Dust");
}

// The patterns' own knobs: the modifiers the switcher keeps under each
// pattern number, as its menu tree names and scales them (counts as
// integers over their ranges, settings of -100..100 or 0..100).
TEST_F(PatternSelect, OwnKnobTables)
{
    struct Row {
        const KnobDef *table;
        int id;
        const char *caption;
        int format;
        double first, second;
        const char *command;
    } rows[] = {
        {nb_me_wipe_mainptn_49, 1, "No.", 16, 3, 64, "~@Pattern@$@No."},
        {nb_me_wipe_mainptn_49, 2, "Star Rate", 2, -100, 100, "~@Pattern@$@Star Rate"},
        {nb_me_wipe_mainptn_mosaic1, 1, "H Tile No.", 16, 2, 36, "~@Pattern@$@H Tile No."},
        {nb_me_wipe_mainptn_mosaic1, 2, "V Tile No.", 16, 2, 18, "~@Pattern@$@V Tile No."},
        {nb_me_wipe_mainptn_mosaic3, 1, "Start", 2, -100, 100, "~@Pattern@$@Start"},
        {nb_me_wipe_mainptn_mosaic3, 2, "Row No.", 16, 1, 36, "~@Pattern@$@Row No."},
        {nb_me_wipe_mainptn_mosaic3, 3, "Phase", 2, -100, 100, "~@Pattern@$@Phase"},
        {nb_me_wipe_mainptn_273, 1, "H Size", 2, 0, 100, "~@Pattern@$@H Size"},
        {nb_me_wipe_mainptn_273, 2, "V Size", 2, 0, 100, "~@Pattern@$@V Size"},
        {nb_me_wipe_mainptn_273, 3, "Volatility", 2, 0, 100, "~@Pattern@$@Volatility"},
        {nb_me_wipe_mainptn_274, 1, "H Size", 2, 0, 100, "~@Pattern@$@H Size"},
        {nb_me_wipe_mainptn_274, 2, "V Size", 2, 0, 100, "~@Pattern@$@V Size"},
        {nb_me_wipe_mainptn_274, 3, "Flash Rate", 2, 0, 100, "~@Pattern@$@Flash Rate"},
    };
    for (const Row &r : rows) {
        const KnobDef &k = r.table[r.id - 1];
        EXPECT_EQ(k.id, r.id) << r.caption;
        EXPECT_STREQ(k.caption, r.caption);
        EXPECT_EQ(k.format, r.format) << r.caption;
        EXPECT_EQ(k.first, r.first) << r.caption;
        EXPECT_EQ(k.second, r.second) << r.caption;
        EXPECT_STREQ(k.command, r.command);
    }
    // Each table ends after its rows.
    for (const KnobDef *t : {nb_me_wipe_mainptn_49, nb_me_wipe_mainptn_mosaic1})
        EXPECT_EQ(t[2].id, -1);
    for (const KnobDef *t : {nb_me_wipe_mainptn_mosaic3, nb_me_wipe_mainptn_273, nb_me_wipe_mainptn_274})
        EXPECT_EQ(t[3].id, -1);
}

// A notified pattern with its own knobs puts them on the knob column under
// the page's pattern item and that number, on the main and the sub
// pattern page alike: the column subscribes them and binds the panel
// knobs to them.
TEST_F(PatternSelect, OwnKnobsFollowTheNotifiedPattern)
{
    struct Row {
        const char *page;
        int n;
        std::vector<const char *> captions;
    } rows[] = {
        {"Main Pattern", 49, {"No.", "Star Rate"}},
        {"Main Pattern", 200, {"H Tile No.", "V Tile No."}},
        {"Main Pattern", 247, {"H Tile No.", "V Tile No."}},
        {"Main Pattern", 266, {"H Tile No.", "V Tile No."}},
        {"Main Pattern", 222, {"Start", "Row No.", "Phase"}},
        {"Main Pattern", 273, {"H Size", "V Size", "Volatility"}},
        {"Sub Pattern", 274, {"H Size", "V Size", "Flash Rate"}},
        {"Sub Pattern", 49, {"No.", "Star Rate"}},
    };
    for (const Row &r : rows) {
        set_page(0x11530000, {"M/E-1", "Wipe", r.page});
        create(ps_me_wipe_subptn);
        const std::string item = std::string("M/E-1@Wipe@") + r.page + "@Pattern";
        ASSERT_EQ(PS_GetInfo().command, item);
        notify(item.c_str(), std::to_string(r.n).c_str());
        EXPECT_EQ(NB_GetTitle(), std::to_string(r.n));
        Lines lines = sent();
        for (size_t i = 0; i < r.captions.size(); i++) {
            const std::string path = item + "@" + std::to_string(r.n) + "@" + r.captions[i];
            EXPECT_EQ(knob_path(r.captions[i]), path) << r.n;
            EXPECT_NE(std::find(lines.begin(), lines.end(), "add " + path), lines.end()) << path;
            EXPECT_NE(std::find(lines.begin(), lines.end(), "assign Knob" + std::to_string(i) + "#" + path), lines.end())
                << path;
        }
        NB_CreateBlank();
        sent();
    }
    // A pattern of the Rotary layer has none: the column is left empty.
    create(ps_me_wipe_mainptn);
    notify(PS_GetInfo().command, "150");
    EXPECT_STREQ(NB_GetTitle(), "");
    EXPECT_EQ(knob_path("No."), "");
}

// The effects processor's edge pattern pages show the page's own knobs
// beside the grid for a pattern without knobs of its own.
TEST_F(PatternSelect, EffectsProcessorEdgePatternPagesShowTheirKnobs)
{
    ASSERT_EQ(VqePages_Init(), 0);
    struct Row {
        uint32_t page;
        const char *name;
        const PatternSelectDef *def;
        const char *title;
        std::vector<const char *> captions;
    } rows[] = {
        {0x41160001, "Wipe Crop@Pattern Select", &ps_vqe_edge_wipecrop_ptnsel, "Pattern\nSelect", {"Size"}},
        {0x41170001, "Color Mix@Mix Pattern Select", &ps_vqe_edge_colormix_ptnsel, "Mix\nPattern\nSelect",
         {"Size", "Soft"}},
    };
    for (const Row &r : rows) {
        std::string n = r.name;
        std::string group = n.substr(0, n.find('@')), page = n.substr(n.find('@') + 1);
        set_page(r.page, {"VQE", "Edge", group.c_str(), page.c_str()});
        create(*r.def);
        const std::string base = "VQE@Edge@" + n;
        EXPECT_EQ(PS_GetInfo().command, base + "@Pattern");
        notify(PS_GetInfo().command, "5");
        EXPECT_STREQ(NB_GetTitle(), r.title);
        Lines lines = sent();
        for (const char *c : r.captions) {
            EXPECT_EQ(knob_path(c), base + "@" + c);
            EXPECT_NE(std::find(lines.begin(), lines.end(), "add " + base + "@" + c), lines.end()) << c;
        }
        NB_CreateBlank();
        sent();
    }
}

TEST_F(PatternSelect, DefinitionRows)
{
    struct Row {
        const PatternSelectDef *def;
        int id;
        const char *caption, *knobs;
    } rows[] = {
        {&ps_me_wipe_mainptn, 1, "", nullptr},
        {&ps_me_wipe_subptn, 1, "", nullptr},
        {&ps_me_key_mainmask_maskptnsel, 0, "Pattern", "nb_me_key_mainmask_maskptnsel"},
        {&ps_me_key_trans_wipeadj_ptnsel, 0, "", nullptr},
        {&ps_me_key_edge_matteadj_mixptnsel, 0, "Mix Color", "nb_me_key_edge_matteadj_mixptnsel"},
        {&ps_me_wipe_edgedir_mattadj_mixptnsel, 0, "Mix Color", "nb_me_wipe_edgedir_matteadj_mixptnsel"},
        {&ps_colbkgd_colbkgd_mixptnsel, 0, "Mix\nPattern", "nb_colorbkgd_colbkgd1_mixptnsel"},
        {&ps_fmem_edit_composite_ptrnadj_ptrnsel, 0, "Pattern\nSelect", "nb_fmem_edit_composite_ptrnadj_ptrnsel"},
        {&ps_ccr_primccr_maskptnadj_ptnsel, 0, "Mask Ptn\nSelect", "nb_ccr_primccr_maskptnadj_ptnsel"},
        {&ps_vqe_edge_wipecrop_ptnsel, 0, "Pattern\nSelect", "nb_vqe_edge_wipecrop_ptnsel"},
        {&ps_vqe_edge_colormix_ptnsel, 0, "Mix\nPattern\nSelect", "nb_vqe_edge_colormix_ptnsel"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.def->id, r.id);
        EXPECT_STREQ(r.def->caption, r.caption);
        EXPECT_STREQ(r.def->knobs_name ? r.def->knobs_name : "", r.knobs ? r.knobs : "");
        EXPECT_STREQ(r.def->command, r.def == &ps_fmem_edit_composite_ptrnadj_ptrnsel
                                         ? "Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern"
                                         : "~@Pattern");
    }
}

// Creation subscribes the item; the next creation and the destruction
// remove it first.
TEST_F(PatternSelect, Subscription)
{
    ASSERT_EQ(PS_Create(&ps_me_wipe_mainptn, 0), 0);
    EXPECT_EQ(sent(), (Lines{std::string("add ") + kMainPath}));
    PatternSelectInfo i = PS_GetInfo();
    EXPECT_EQ(i.id, 1);
    EXPECT_STREQ(i.command, kMainPath);
    EXPECT_EQ(i.max_pattern, 24);
    EXPECT_EQ(i.select, -1);
    EXPECT_EQ(i.select_redraw, 1);
    EXPECT_EQ(i.layer_redraw, 1);

    ASSERT_EQ(PS_Create(&ps_fmem_edit_composite_ptrnadj_ptrnsel, 0), 0);
    EXPECT_EQ(sent(), (Lines{std::string("remove ") + kMainPath,
                             "add Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern"}));
    EXPECT_EQ(PS_Create(nullptr, 0), -1);
    EXPECT_EQ(sent(), (Lines{"remove Frame Mem@Edit@Composite@Type@Ptrn Key@Pattern"}));
    EXPECT_EQ(PS_GetInfo().id, -1);
    // Nothing exists: a second destruction sends nothing, touches send
    // nothing.
    EXPECT_EQ(PS_Create(nullptr, 0), -1);
    touch_cell(4);
    EXPECT_EQ(sent(), Lines{});
}

// A touch on pattern 5 puts it; the cell is drawn 2 pixels down and right
// for 150 ms; nothing is marked until 5 is notified.
TEST_F(PatternSelect, TouchPutsPatternAndMarksOnNotification)
{
    create(ps_me_wipe_mainptn);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(cell_colour(4), 0x000000u);
    touch_cell(4);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kMainPath + "#5"}));
    EXPECT_EQ(PS_GetInfo().pushed[4], 150);
    EXPECT_EQ(PS_GetInfo().select, -1);
    tick(0);
    EXPECT_EQ(cell_colour(4), kFrame); // the 2-pixel offset shows the frame
    EXPECT_EQ(cell_colour(4, 2), 0x000000u);
    EXPECT_EQ(px(cell_x(4) + 2 + 23 + 12 + 1, cell_y(4) + 2 + 57 + 1), 0xFFFFFFu);
    tick(100);
    EXPECT_EQ(PS_GetInfo().pushed[4], 50);
    EXPECT_EQ(PS_GetInfo().select_redraw, 0);
    tick(60);
    EXPECT_EQ(PS_GetInfo().pushed[4], 0);
    EXPECT_EQ(PS_GetInfo().select_redraw, 1);
    tick(0);
    EXPECT_EQ(cell_colour(4), 0x000000u);
    notify(kMainPath, "5");
    EXPECT_EQ(PS_GetInfo().select, 5);
    tick(0);
    EXPECT_EQ(cell_colour(4), kPlain);
    EXPECT_EQ(number_colour(4), 0xFFFFFFu);
    // The pattern has no knob table and the row none: the column is blank.
    EXPECT_STREQ(NB_GetTitle(), "");
    EXPECT_EQ(shown_knobs(), "");
}

// 49 notified on a Wipe Main Pattern page: the Enhanced layer, pattern 49
// in the colour of an own knob table, its table titled "49".
TEST_F(PatternSelect, Notification49ShowsEnhancedLayer)
{
    create(ps_me_wipe_mainptn);
    tick();
    notify(kMainPath, "49");
    PatternSelectInfo i = PS_GetInfo();
    EXPECT_EQ(i.layer, 1);
    EXPECT_EQ(i.layer_redraw, 1);
    EXPECT_EQ(i.select, 49);
    EXPECT_STREQ(NB_GetTitle(), "49");
    EXPECT_EQ(knob_path("No."), std::string(kMainPath) + "@49@No.");
    EXPECT_EQ(knob_path("Star Rate"), std::string(kMainPath) + "@49@Star Rate");
    tick();
    EXPECT_EQ(cell_colour(3), kOwn);
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSEL_on", tab_x(1), tab_y(1)));
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSEL_off", tab_x(0), tab_y(0)));
    // The layer's name stands on the tab: black on the selected one.
    EXPECT_EQ(px(tab_x(1) + 11, tab_y(1) + 11), 0x000000u);
    EXPECT_EQ(px(tab_x(0) + 11, tab_y(0) + 11), 0xFFFFFFu);
}

// Pattern 3 on the Key Main Mask page: the plain selection colour and the
// row's own table with its caption.
TEST_F(PatternSelect, KeyMainMaskNotification)
{
    set_page(0x11640000, {"M/E-1", "Key1", "Main Mask"});
    create(ps_me_key_mainmask_maskptnsel);
    EXPECT_STREQ(PS_GetInfo().command, "M/E-1@Key1@Main Mask@Pattern");
    notify("M/E-1@Key1@Main Mask@Pattern", "3");
    tick();
    EXPECT_EQ(cell_colour(2), kPlain);
    EXPECT_STREQ(NB_GetTitle(), "Pattern");
    EXPECT_EQ(shown_knobs(), "KMainMask");
    // Without tabs the grid follows the layer of the notified pattern.
    notify("M/E-1@Key1@Main Mask@Pattern", "220");
    EXPECT_EQ(PS_GetInfo().layer, 5);
    EXPECT_EQ(shown_knobs(), "");
    EXPECT_EQ(knob_path("Row No."), "M/E-1@Key1@Main Mask@Pattern@220@Row No.");
    EXPECT_STREQ(NB_GetTitle(), "220");
}

TEST_F(PatternSelect, SameNumberTwiceChangesNothing)
{
    create(ps_me_wipe_mainptn);
    notify(kMainPath, "49");
    tick();
    NB_CreateBlank();
    notify(kMainPath, "49");
    EXPECT_EQ(PS_GetInfo().select_redraw, 0);
    EXPECT_EQ(PS_GetInfo().layer_redraw, 0);
    EXPECT_STREQ(NB_GetTitle(), "");
}

// On the SUB banks' main-pattern pages only the Standard tab is drawn and
// touched.
TEST_F(PatternSelect, SubMainPageShowsStandardTabOnly)
{
    for (uint32_t page : {0x15510000u, 0x16510000u, 0x17510000u, 0x18510000u}) {
        set_page(page, {"M/E-1 Sub", "Wipe", "Main Pattern"});
        create(ps_me_wipe_mainptn);
        clear_screen(0x203040);
        tick();
        EXPECT_TRUE(menu_kit::picture_at(screen, "PSEL_on", tab_x(0), tab_y(0))) << std::hex << page;
        for (int t = 1; t < 7; t++)
            EXPECT_EQ(px(tab_x(t) + 1, tab_y(t) + 1), 0x203040u) << std::hex << page << " " << t;
        for (int t = 1; t < 7; t++) {
            touch(tab_x(t) + 20, tab_y(t) + 20);
            EXPECT_EQ(PS_GetInfo().layer, 0) << t;
        }
        EXPECT_EQ(sent(), Lines{});
        // A notification may pick another layer; the tabs force layer 0.
        notify(PS_GetInfo().command, "49");
        EXPECT_EQ(PS_GetInfo().layer, 1);
        tick();
        EXPECT_EQ(PS_GetInfo().layer, 0);
        NB_CreateBlank();
        sent();
    }
}

TEST_F(PatternSelect, TabTouchesSelectLayers)
{
    create(ps_me_wipe_mainptn);
    tick();
    for (int t = 0; t < 7; t++) {
        touch(tab_x(t) + 83, tab_y(t) + 45);
        EXPECT_EQ(PS_GetInfo().layer, t);
        EXPECT_EQ(PS_GetInfo().layer_redraw, 1);
        EXPECT_EQ(PS_GetInfo().select_redraw, 1);
        tick();
    }
    // Just outside the last tab's area.
    touch(tab_x(6) + 84, tab_y(6) + 20);
    EXPECT_EQ(PS_GetInfo().layer, 6);
    // A touch on a cell of the Random/Dust layer puts its pattern; an empty
    // cell sends nothing.
    touch_cell(3);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kMainPath + "#273"}));
    touch_cell(5);
    EXPECT_EQ(sent(), Lines{});
    // The layer survives into the next selector.
    create(ps_me_wipe_subptn);
    EXPECT_EQ(PS_GetInfo().layer, 6);
    // Without tabs, tab places are no tabs.
    create(ps_me_key_trans_wipeadj_ptnsel);
    touch(tab_x(2) + 20, tab_y(2) + 20);
    EXPECT_EQ(PS_GetInfo().layer, 6);
}

// The wipe-crop page's 25th cell shows pattern 304.
TEST_F(PatternSelect, WipeCropGridOf25)
{
    set_page(0x41160001, {"VQE", "Edge", "Wipe Crop", "Pattern Select"});
    create(ps_vqe_edge_wipecrop_ptnsel, PS_ARG_25);
    EXPECT_EQ(PS_GetInfo().max_pattern, 25);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(cell_colour(24), 0x000000u);
    EXPECT_EQ(number_colour(24), 0xFFFFFFu);
    touch(cell_x(24) + 2, cell_y(24) + 2);
    EXPECT_EQ(sent(), (Lines{"put VQE@Edge@Wipe Crop@Pattern Select@Pattern#304"}));
    // With the argument 0 the grid is 24 long and the place is empty.
    create(ps_vqe_edge_wipecrop_ptnsel, 0);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(px(cell_x(24) + 1, cell_y(24) + 1), 0x203040u);
    touch(cell_x(24) + 2, cell_y(24) + 2);
    EXPECT_EQ(sent(), Lines{});
}

// The M/E assigned to the other program: veiled pictures, grey numbers,
// no puts; a selected pattern blanks the knob column.
TEST_F(PatternSelect, OtherProgramDisablesGrid)
{
    create(ps_me_wipe_mainptn);
    tick();
    long bright = picture_light(0);
    ASSERT_GT(bright, 0);
    notify(kMainPath, "49");
    EXPECT_STREQ(NB_GetTitle(), "49");
    assign_other_program();
    ASSERT_EQ(MainSubAssign_StatusCheck(), 1);
    PS_Proc(MSG_TICK, 0, 0, 0, 0);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(number_colour(i), kGrey) << i;
    EXPECT_EQ(cell_colour(3), kPlain);
    EXPECT_STREQ(NB_GetTitle(), "");
    EXPECT_EQ(Page_GetKnobAssign(), -1);
    touch(tab_x(0) + 5, tab_y(0) + 5);
    tick();
    EXPECT_LT(picture_light(0) * 2, bright);
    sent(); // the knob column of 49, subscribed and blanked again
    for (int i = 0; i < 24; i++)
        touch_cell(i);
    EXPECT_EQ(sent(), Lines{});
    // On a page that is not a main-pattern page the grid is drawn bright,
    // but touches still send nothing.
    set_page(0x11640000, {"M/E-1", "Key1", "Main Mask"});
    create(ps_me_key_mainmask_maskptnsel);
    tick();
    EXPECT_EQ(number_colour(0), 0xFFFFFFu);
    touch_cell(0);
    EXPECT_EQ(sent(), Lines{});
}

// The second colour corrector's mask pages in dual-link or 3D operation.
TEST_F(PatternSelect, CorrectorMaskPagesIn3D)
{
    struct Row {
        uint32_t page;
        int mode3d;
        uint32_t number;
    } rows[] = {{0x24220002, 1, kGrey}, {0x24220004, 1, kGrey}, {0x24220002, 0, 0xFFFFFF}, {0x24210002, 1, 0xFFFFFF}};
    for (const Row &r : rows) {
        set_page(r.page, {"CCR", "Prim CCR", "Mask Ptn Adj"});
        SYS_3DMode = r.mode3d;
        create(ps_ccr_primccr_maskptnadj_ptnsel);
        tick();
        EXPECT_EQ(number_colour(0), r.number) << std::hex << r.page;
        // Touches are refused only for the other program, not here.
        touch_cell(0);
        EXPECT_EQ(sent(), (Lines{"put CCR@Prim CCR@Mask Ptn Adj@Pattern#1"}));
    }
}

TEST_F(PatternSelect, DefaultButtonIgnoresTouches)
{
    create(ps_me_wipe_mainptn);
    BA_SetDefaultButton(1);
    touch_cell(0);
    touch(tab_x(2) + 5, tab_y(2) + 5);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(PS_GetInfo().layer, 0);
    BA_SetDefaultButton(0);
    touch_cell(0);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + kMainPath + "#1"}));
}

// The 256-type switcher: no tabs, layer 0, no knob column from
// notifications.
TEST_F(PatternSelect, Switcher256)
{
    create(ps_me_wipe_mainptn);
    touch(tab_x(3) + 5, tab_y(3) + 5);
    EXPECT_EQ(PS_GetInfo().layer, 3);
    SYS_RefSwrType = 256;
    create(ps_me_wipe_mainptn);
    EXPECT_EQ(PS_GetInfo().layer, 0);
    EXPECT_EQ(PS_GetInfo().layer_redraw, 0);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(px(tab_x(0) + 1, tab_y(0) + 1), 0x203040u);
    touch(tab_x(3) + 5, tab_y(3) + 5);
    EXPECT_EQ(PS_GetInfo().layer, 0);
    NB_CreateBlank();
    notify(kMainPath, "49");
    EXPECT_EQ(PS_GetInfo().select, 49);
    EXPECT_EQ(PS_GetInfo().layer, 0);
    EXPECT_STREQ(NB_GetTitle(), "");
}

// Values that are no pattern number are logged and change nothing; a
// number in no layer shows layer 0 and leaves the knob column.
TEST_F(PatternSelect, BadAndUnknownValues)
{
    LogFile log;
    create(ps_me_wipe_mainptn);
    notify(kMainPath, "49");
    tick();
    sent(); // the knob column of 49
    const char *bad[] = {"", "abc", "5x", " ", "99999999999999999999", "4#9", "-"};
    for (const char *v : bad) {
        notify(kMainPath, v);
        EXPECT_EQ(PS_GetInfo().select, 49) << v;
        EXPECT_EQ(PS_GetInfo().select_redraw, 0) << v;
    }
    EXPECT_NE(log.text().find("PS: bad pattern value [abc]"), std::string::npos);
    notify(kMainPath, nullptr);
    EXPECT_EQ(PS_GetInfo().select, 49);
    // Other paths are not the selector's.
    notify("M/E-2@Wipe@Main Pattern@Pattern", "5");
    notify(nullptr, "5");
    EXPECT_EQ(PS_GetInfo().select, 49);
    // 0 means nothing.
    notify(kMainPath, "0");
    EXPECT_EQ(PS_GetInfo().select, 49);
    for (const char *v : {"5000", "-3", "25", "4000"}) {
        notify(kMainPath, v);
        EXPECT_EQ(PS_GetInfo().select, std::atoi(v)) << v;
        EXPECT_EQ(PS_GetInfo().layer, 0) << v;
        EXPECT_STREQ(NB_GetTitle(), "49") << v;
        tick();
    }
    EXPECT_EQ(sent(), Lines{});
}

// 304 stands in the Enhanced layer and in the 25th Standard cell: with 25
// cells the later match, the Standard layer, is shown.
TEST_F(PatternSelect, Pattern304InTwoLayers)
{
    create(ps_me_wipe_mainptn);
    notify(kMainPath, "304");
    EXPECT_EQ(PS_GetInfo().layer, 1);
    create(ps_me_wipe_mainptn, PS_ARG_25);
    notify(PS_GetInfo().command, "304");
    EXPECT_EQ(PS_GetInfo().layer, 0);
}

// A pattern picture that does not load is logged once and its cell is
// drawn without it.
TEST_F(PatternSelect, MissingPictureLogged)
{
    LogFile log;
    ASSERT_EQ(unlink("graphics"), 0);
    ASSERT_EQ(mkdir("graphics", 0755), 0);
    ASSERT_EQ(mkdir("graphics/ptn", 0755), 0);
    create(ps_me_wipe_mainptn);
    EXPECT_NE(log.text().find("Can't load pattern: graphics/ptn/5.png"), std::string::npos);
    EXPECT_NE(log.text().find("Can't load pattern: graphics/ptn/274.png"), std::string::npos);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(px(cell_x(4) + 10, cell_y(4) + 10), 0x000000u);
    EXPECT_EQ(number_colour(4), 0xFFFFFFu);
    // The pictures are loaded on the first creation only.
    auto failures = [&] {
        std::string t = log.text();
        int n = 0;
        for (size_t at = t.find("Can't load pattern:"); at != std::string::npos; at = t.find("Can't load pattern:", at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(failures(), 117); // every non-empty cell of the seven layers
    create(ps_me_wipe_mainptn);
    EXPECT_EQ(failures(), 117);
}

} // namespace
