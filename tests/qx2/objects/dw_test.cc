// The wipe group object: its group table and definition rows, the layout
// choice, the subscription and scroll bar, scrolling by arrows, thumb and
// wheel, the notified pattern brought into view with its knobs, the
// user-program registers, the disabled grid of the SUB banks and the
// values it refuses.
#include "qx2/objects/dw.h"
#include "tests/qx2/support/ps_kit.h"

#include <map>

namespace {

using namespace ps_kit;

constexpr uint32_t kPlain = 0xC07216, kOwn = 0x168F8B, kGrey = 0x787878;
constexpr const char *k1chPath = "M/E-1@VQE Wipe@Pattern Select@Pattern";
constexpr const char *k2chPath = "M/E-1@VQE Wipe@Pattern Select@Pattern";

int cell_x(int i) { return 139 + 90 * (i % 5); }
int cell_y(int i) { return 85 + 80 * (i / 5); }
int tab_x(int i) { return 120 + 95 * (i % 6); }

const WipeGroupRow *group_row(int id)
{
    for (int i = 0; VqeWipeGrp[i].id > 0; i++)
        if (VqeWipeGrp[i].id == id)
            return &VqeWipeGrp[i];
    return nullptr;
}
int cells_of(const WipeCell *l)
{
    int n = 0;
    while (l[n].number >= 0)
        n++;
    return n;
}

class WipeGroup : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The runtime's pattern pictures are the test's own.
        std::memcpy(saved, G_WipePtn, sizeof saved);
        std::fill(std::begin(G_WipePtn), std::end(G_WipePtn), nullptr);
        DW_ResetState();
        Register_ClearEff();
        set_page(0x11610000, {"M/E-1", "VQE Wipe", "1ch"});
    }
    void TearDown() override
    {
        DW_Create(nullptr, 0);
        DW_ResetState();
        Register_ClearEff();
        for (auto &p : pictures) {
            SDL_FreeSurface(p.second);
            G_WipePtn[p.first] = nullptr;
        }
        std::memcpy(G_WipePtn, saved, sizeof saved);
        Fixture::TearDown();
    }
    void create(const WipeGroupDef &def)
    {
        ASSERT_EQ(DW_Create(&def, 0), 0);
        sent();
    }
    // A picture of one colour for pattern n.
    void picture(int n, uint32_t colour)
    {
        SDL_Surface *s = SDL_CreateRGBSurface(SDL_SWSURFACE, 60, 40, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        SDL_FillRect(s, nullptr, colour);
        pictures[n] = s;
        G_WipePtn[n] = s;
    }
    static void tick(int ms = 0) { DW_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void touch(int x, int y) { DW_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    static void notify(const char *path, const char *value) { DW_Proc(MSG_COMMAND, MsgArg(path), MsgArg(value), 0, 0); }
    static void touch_cell(int i) { touch(138 + 90 * (i % 5) + 1, cell_y(i) + 1); }
    static void touch_tab(int i) { touch(tab_x(i) + 40, DW_GetInfo().group_top + 55 * (i / 6) + 20); }
    static void arrow(int step) { DW_Proc(LMSG_SBSEL, step < 0 ? 1 : 2, 0, step, 0); }
    static void thumb(int row) { DW_Proc(LMSG_SBSEL, 0, 0, row, 0); }
    uint32_t cell_colour(int i) const { return px(cell_x(i) + 1, cell_y(i) + 1); }
    // A pixel of the first digit of the number.
    uint32_t number_colour(int i) const { return px(cell_x(i) + 19 + 1, cell_y(i) + 54 + 1); }

    std::map<int, SDL_Surface *> pictures;
    SDL_Surface *saved[WIPE_PTN_MAX] = {};
};

TEST_F(WipeGroup, GroupTable)
{
    struct Row {
        int id, cells, first, last;
        const char *name;
    } rows[] = {
        {17, 19, 1001, 1031, "Slide /\nSqueeze"},       {18, 13, 1011, 1048, "Split /\nDoor"},
        {20, 6, 1355, 1365, "Mirror /\nSphere"},       {21, 2, 1371, 1372, "Character\nTrail"},
        {22, 6, 1378, 1381, "Wave /\nRipple"},         {33, 47, 1301, 1350, "Page Turn /\nRoll"},
        {34, 12, 1201, 1224, "Frame I/O"},             {35, 25, 1051, 1094, "2D Trans /\n3D Trans"},
        {36, 16, 1391, 1389, "Sparkle /\nSplit Slide"}, {38, 99, 1901, 1999, "User\nProgram"},
        {49, 19, 7001, 7031, "Resizer\nSlide /\nSqueeze"}, {50, 12, 7201, 7224, "Resizer\nFrame I/O"},
        {82, 4, 1041, 1044, "Split /\nDoor"},          {289, 47, 2701, 2750, "Page Turn /\nRoll"},
        {32785, 19, 1001, 1031, "Slide /\nSqueeze"},    {32786, 13, 1011, 1048, "Split /\nDoor"},
        {32787, 13, 1101, 1135, "Flip\nTumble"},       {32788, 6, 1355, 1365, "Mirror /\nSphere"},
        {32789, 2, 1371, 1372, "Character\nTrail"},    {32790, 6, 1378, 1381, "Wave /\nRipple"},
        {32801, 47, 1301, 1350, "Page Turn /\nRoll"},   {32802, 16, 1201, 1251, "Frame I/O /\nP in P"},
        {32803, 25, 1051, 1094, "2D Trans /\n3D Trans"}, {32804, 16, 1391, 1389, "Sparkle /\nSplit Slide"},
        {32805, 6, 1701, 1702, "Mosaic /\nDefocus"},    {32806, 99, 1901, 1999, "User\nProgram"},
        {32835, 2, 1101, 1102, "Flip\nTumble"},        {33041, 16, 2601, 2628, "Slide /\nSqueeze"},
        {33042, 2, 2651, 2652, "P in P"},              {33057, 47, 2701, 2750, "Page Turn /\nRoll"},
        {33058, 9, 2851, 2864, "Frame I/O"},           {33059, 6, 2631, 2644, "3D Trans"},
        {33060, 8, 2801, 2814, "Brick"},               {33062, 99, 2901, 2999, "User\nProgram"},
        {33297, 1, 3601, 3601, "Brick"},               {33318, 99, 3901, 3999, "User\nProgram"},
    };
    int n = 0;
    while (VqeWipeGrp[n].id > 0)
        n++;
    EXPECT_EQ(n, 37); // 36 groups, 17 twice
    for (const Row &r : rows) {
        const WipeGroupRow *g = group_row(r.id);
        ASSERT_NE(g, nullptr) << r.id;
        EXPECT_STREQ(g->name, r.name) << r.id;
        int c = cells_of(g->list);
        EXPECT_EQ(c, r.cells) << r.id;
        EXPECT_EQ(g->list[0].number, r.first) << r.id;
        EXPECT_EQ(g->list[c - 1].number, r.last) << r.id;
    }
    // Cells in the middle of the lists.
    struct Cell {
        int id, index, number;
        const char *knobs;
    } cells[] = {
        {18, 3, 0, nullptr},     {18, 5, 1041, nullptr},  {33, 22, 0, nullptr},       {33, 25, 1321, nullptr},
        {289, 0, 2701, nullptr}, {289, 25, 2721, nullptr}, {289, 21, 2745, nullptr},  {35, 13, 0, nullptr},
        {35, 15, 1071, nullptr}, {36, 6, 0, nullptr},     {36, 10, 1384, nullptr},   {32802, 12, 0, nullptr},
        {33058, 0, 2851, "nb_me_vqewipe_2ch_delay"},      {33058, 3, 2854, "nb_me_vqewipe_2ch_delay"},
        {33058, 4, 0, nullptr},  {33058, 5, 2861, "nb_me_vqewipe_2ch_rotation"},
        {33058, 8, 2864, "nb_me_vqewipe_2ch_rotation"},   {33060, 4, 2811, "nb_me_vqewipe_2ch_brick"},
        {33297, 0, 3601, "nb_me_vqewipe_3ch_brick"},      {17, 8, 1021, nullptr},    {32805, 1, 0, nullptr},
    };
    for (const Cell &c : cells) {
        const WipeCell &w = group_row(c.id)->list[c.index];
        EXPECT_EQ(w.number, c.number) << c.id << " " << c.index;
        EXPECT_STREQ(w.knobs ? w.knobs : "", c.knobs ? c.knobs : "") << c.id << " " << c.index;
    }
    EXPECT_EQ(group_row(99), nullptr);
}

// Rows, tabs and the first tab row by switcher type, definition row and
// page.
TEST_F(WipeGroup, LayoutChoice)
{
    struct Row {
        int type;
        const WipeGroupDef *def;
        const char *tree1;
        int rows, tabs, top, bar_height;
    } rows[] = {
        {64, &dw_me_vqewipe_1ch, "VQE Wipe", 3, 18, 355, 246},
        {128, &dw_me_key_trans_vqewipeadj_1ch, "Key1", 3, 18, 355, 246},
        {512, &dw_me_vqewipe_1ch, "VQE Wipe", 3, 18, 355, 246},
        {1024, &dw_me_vqewipe_1ch, "VQE Wipe", 3, 18, 355, 246},
        {0, &dw_me_vqewipe_1ch, "VQE Wipe", 4, 12, 410, 322},
        {256, &dw_me_vqewipe_1ch, "VQE Wipe", 4, 12, 410, 322},
        {64, &dw_me_vqewipe_1ch_e, "VQE Wipe", 4, 12, 410, 322},
        {256, &dw_me_vqewipe_1ch_e, "VQE Wipe", 3, 18, 355, 246},
        {256, &dw_me_vqewipe_1ch_e_pp, "VQE Wipe", 3, 18, 355, 246},
        {256, &dw_me_key_trans_vqewipeadj_1ch_e, "Key1", 3, 18, 355, 246},
        {256, &dw_me_key_trans_vqewipeadj_1ch_e_pp, "DSK2", 3, 18, 355, 246},
        {256, &dw_me_key_trans_vqewipeadj_1ch_e, "DSK1", 3, 18, 355, 246},
        {256, &dw_me_key_trans_vqewipeadj_1ch_e, "Key2", 3, 18, 355, 246},
        {256, &dw_me_key_trans_vqewipeadj_1ch_e, "Key3", 4, 12, 410, 322},
        {256, &dw_me_vqewipe_2ch, "VQE Wipe", 4, 12, 410, 322},
        {64, &dw_me_vqewipe_3ch, "VQE Wipe", 4, 12, 410, 322},
    };
    for (const Row &r : rows) {
        SYS_RefSwrType = r.type;
        set_page(0x11610000, {"M/E-1", r.tree1, "1ch"});
        create(*r.def);
        WipeGroupInfo i = DW_GetInfo();
        EXPECT_EQ(i.v_num, r.rows) << r.type << " " << r.tree1;
        EXPECT_EQ(i.group_num, r.tabs) << r.type << " " << r.tree1;
        EXPECT_EQ(i.group_top, r.top) << r.type << " " << r.tree1;
        EXPECT_EQ(i.num_per_page, 5 * r.rows);
        ScrollBarRecord b = SB_GetInfo(0);
        EXPECT_EQ(b.in_use, 1);
        EXPECT_EQ(b.x, 620);
        EXPECT_EQ(b.y, 80);
        EXPECT_EQ(b.height, r.bar_height);
        // The resizer groups of tab positions 13 and 14 only with 18 tabs.
        if (r.def == &dw_me_vqewipe_1ch) {
            EXPECT_EQ(i.tab_id[12], r.tabs == 18 ? 49 : -1);
        }
    }
}

// Creation subscribes the item and opens the scroll bar; the next creation
// and the destruction remove the item; the group shown survives.
TEST_F(WipeGroup, CreationAndDestruction)
{
    ASSERT_EQ(DW_Create(&dw_me_vqewipe_1ch, 0), 0);
    EXPECT_EQ(sent(), (Lines{std::string("add ") + k1chPath}));
    WipeGroupInfo i = DW_GetInfo();
    EXPECT_EQ(i.exists, 1);
    EXPECT_STREQ(i.path, k1chPath);
    EXPECT_EQ(i.select, -1);
    EXPECT_EQ(i.topline, 0);
    EXPECT_EQ(i.is_scrollbar, 1);
    EXPECT_EQ(i.group_redraw, 1);
    EXPECT_EQ(i.select_redraw, 1);
    EXPECT_EQ(i.tab_id[0], 32785);
    EXPECT_STREQ(i.tab_name[0], "Slide /\nSqueeze");
    EXPECT_EQ(i.tab_cells[0], 19);
    EXPECT_EQ(i.tab_id[11], 32806);
    touch_tab(6);
    EXPECT_EQ(DW_GetInfo().group, 6);

    set_page(0x11750000, {"M/E-1", "Key1", "Transition", "VQE Wipe Adjust"});
    ASSERT_EQ(DW_Create(&dw_me_key_trans_vqewipeadj_2ch, 0), 0);
    EXPECT_EQ(sent(), (Lines{std::string("remove ") + k1chPath, "add M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern"}));
    i = DW_GetInfo();
    EXPECT_EQ(i.group, 6);
    EXPECT_EQ(i.tab_id[6], 289);
    EXPECT_EQ(i.tab_id[0], -1);
    EXPECT_EQ(i.tab_cells[0], 0);
    EXPECT_EQ(i.tab_name[0], nullptr);

    EXPECT_EQ(DW_Create(nullptr, 0), -1);
    EXPECT_EQ(sent(), (Lines{"remove M/E-1@Key1@Transition@VQE Wipe Adjust@Pattern Select@Pattern"}));
    EXPECT_EQ(SB_GetInfo(0).in_use, 0);
    EXPECT_EQ(DW_GetInfo().exists, 0);
    EXPECT_EQ(DW_GetInfo().is_scrollbar, 0);
    // Removed once only; a destroyed object takes no touches.
    EXPECT_EQ(DW_Create(nullptr, 0), -1);
    touch_cell(0);
    EXPECT_EQ(sent(), Lines{});
    int16_t x = 300, y = 200;
    EXPECT_EQ(DW_ConvPosForWheel(&x, &y, 4), 0);
}

// The register cache reports changes to the page only while the object
// exists.
TEST_F(WipeGroup, RegisterReport)
{
    Register_SetEff(100, 0, 4, "Wipe");
    EXPECT_TRUE(page_messages().empty());
    create(dw_me_vqewipe_1ch);
    Register_SetEff(100, 0, 5, "Other");
    EXPECT_EQ(page_messages(), (std::vector<int>{LMSG_REGISTER}));
    DW_Create(nullptr, 0);
    page_messages().clear();
    Register_SetEff(100, 0, 6, "More");
    EXPECT_TRUE(page_messages().empty());
    struct Row {
        int hundred, group, n;
        int result;
    } rows[] = {{100, 0, 0, 0}, {300, 1, 98, 0}, {400, 0, 0, -1}, {100, 2, 0, 0}, {100, 4, 0, -1}, {200, 0, 99, -1}, {200, -1, 0, -1}};
    for (const Row &r : rows)
        EXPECT_EQ(Register_SetEff(r.hundred, r.group, r.n, "X"), r.result) << r.hundred << " " << r.n;
    EXPECT_EQ(Register_Exist_Eff300(1, 98), 1);
    EXPECT_EQ(Register_Exist_Eff300(0, 98), 0);
    EXPECT_EQ(Register_Exist_Eff100(0, 99), 0);
    EXPECT_EQ(Register_Exist_Eff200(5, 0), 0);
    EXPECT_STREQ(Register_Name_Eff200(0, -1), "");
    Register_SetEff(200, 1, 3, "A name much longer than eleven");
    EXPECT_STREQ(Register_Name_Eff200(1, 3), "A name much");
    Register_SetEff(200, 1, 3, nullptr);
    EXPECT_EQ(Register_Exist_Eff200(1, 3), 0);
    EXPECT_STREQ(Register_Name_Eff200(1, 3), "");
}

// A group of 19 cells in the 3-row layout: position 0 of 4 rows, 3 shown;
// arrow steps stop at cell 5; thumb rows give (row - 2) x 5, corrected.
TEST_F(WipeGroup, ScrollNineteenCells)
{
    SYS_RefSwrType = 64;
    create(dw_me_vqewipe_1ch);
    ASSERT_EQ(DW_GetInfo().tab_cells[0], 19);
    ASSERT_EQ(DW_GetInfo().v_num, 3);
    ScrollBarRecord b = SB_GetInfo(0);
    EXPECT_EQ(b.position, 0);
    EXPECT_EQ(b.visible, 3);
    EXPECT_EQ(b.total, 4);
    struct Step {
        int kind, arg; // 1 arrow (arg the step), 0 thumb (arg the row)
        int topline, position;
    } steps[] = {
        {1, +1, 5, 1},  // down: cell 5
        {1, +1, 5, 1},  // would be 10; 19 / 5 - 3 + 1 = 1 takes it back
        {1, -1, 0, 0},  // up
        {1, -1, 0, 0},  // up past the top: -5 corrected to 0
        {0, 1, 0, 0},   // thumb at row 1: (1 - 2) x 5 = -5, corrected to 0
        {0, 2, 0, 0},   // row 2: 0
        {0, 3, 5, 1},   // row 3: 5
        {0, 4, 5, 1},   // row 4: 10, back to 5
        {0, 0, 0, 0},   // row 0: -10, corrected to 0
    };
    for (const Step &s : steps) {
        if (s.kind)
            arrow(s.arg);
        else
            thumb(s.arg);
        EXPECT_EQ(DW_GetInfo().topline, s.topline) << s.kind << " " << s.arg;
        EXPECT_EQ(SB_GetInfo(0).position, s.position) << s.kind << " " << s.arg;
        EXPECT_EQ(SB_GetInfo(0).total, 4);
        EXPECT_EQ(DW_GetInfo().select_redraw, 1);
        tick();
    }
    // The bar's own touches reach the object through the page's messages:
    // messages for another bar are not the object's.
    DW_Proc(LMSG_SBSEL, 2, 1, 1, 0);
    EXPECT_EQ(DW_GetInfo().topline, 0);
    DW_Proc(LMSG_SBSEL, 7, 0, 1, 0);
    EXPECT_EQ(DW_GetInfo().topline, 0);
    // The grid shows the cells from the top line: cell 5 is 1006.
    arrow(+1);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(number_colour(0), 0xFFFFFFu);
    touch_cell(0);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + k1chPath + "#1006"}));
    // Past the cells (19 cells from 5: 14 shown, the 15th is empty).
    touch_cell(14);
    EXPECT_EQ(sent(), Lines{});
    tick();
    EXPECT_EQ(px(cell_x(14) + 10, cell_y(14) + 10), 0x000000u);
}

// 2852 notified on a two-channel page: the "Frame I/O" group, its row, its
// knobs titled "2852".
TEST_F(WipeGroup, Notification2852SelectsFrameIO)
{
    set_page(0x11620000, {"M/E-1", "VQE Wipe", "2ch"});
    create(dw_me_vqewipe_2ch);
    EXPECT_STREQ(DW_GetInfo().path, k2chPath);
    tick();
    notify(k2chPath, "2852");
    WipeGroupInfo i = DW_GetInfo();
    EXPECT_EQ(i.group, 7);
    EXPECT_EQ(i.tab_id[7], 33058);
    EXPECT_STREQ(i.tab_name[7], "Frame I/O");
    EXPECT_EQ(i.topline, 0);
    EXPECT_EQ(i.select, 2852);
    EXPECT_EQ(i.group_redraw, 1);
    EXPECT_STREQ(NB_GetTitle(), "2852");
    EXPECT_EQ(shown_knobs(), "KDelay");
    EXPECT_EQ(SB_GetInfo(0).position, 0);
    EXPECT_EQ(SB_GetInfo(0).visible, 4);
    EXPECT_EQ(SB_GetInfo(0).total, 2);
    tick();
    EXPECT_EQ(cell_colour(1), kOwn);
    EXPECT_EQ(cell_colour(0), 0x000000u);
    EXPECT_TRUE(menu_kit::picture_at(screen, "PSEL_on", tab_x(7), 410 + 55));
    // 2863 has the rotation knobs; a pattern without knobs blanks the
    // column.
    notify(k2chPath, "2863");
    EXPECT_EQ(shown_knobs(), "KRotation");
    notify(k2chPath, "2651");
    EXPECT_EQ(DW_GetInfo().group, 1);
    EXPECT_EQ(shown_knobs(), "");
    EXPECT_STREQ(NB_GetTitle(), "");
    tick();
    EXPECT_EQ(cell_colour(0), kPlain);
}

// A notified pattern past the rows shown scrolls to its row.
TEST_F(WipeGroup, NotificationScrollsToRow)
{
    create(dw_me_vqewipe_1ch);
    notify(k1chPath, "1350"); // Page Turn / Roll, cell 46 of 47
    WipeGroupInfo i = DW_GetInfo();
    EXPECT_EQ(i.group, 6);
    // Row 9 (cell 45); 47 / 5 - 4 + 1 = 6 takes the top line to 30.
    EXPECT_EQ(i.topline, 30);
    EXPECT_EQ(SB_GetInfo(0).position, 6);
    EXPECT_EQ(SB_GetInfo(0).total, 10);
    // Shown already: only the position is set again.
    notify(k1chPath, "1326");
    EXPECT_EQ(DW_GetInfo().topline, 30);
    // 1345 (cell 21) is above the rows shown: its row comes into view.
    notify(k1chPath, "1345");
    EXPECT_EQ(DW_GetInfo().topline, 20);
    EXPECT_EQ(SB_GetInfo(0).position, 4);
    // 1201 is in Frame I/O / P in P (tab 8) only.
    notify(k1chPath, "1201");
    EXPECT_EQ(DW_GetInfo().group, 7);
    EXPECT_EQ(DW_GetInfo().topline, 0);
    // 1001 is in the first group (and in no later one of this row).
    notify(k1chPath, "1031");
    EXPECT_EQ(DW_GetInfo().group, 0);
    EXPECT_EQ(DW_GetInfo().topline, 0);
    // A group touched shows its selection only when it holds it.
    touch_tab(6);
    EXPECT_EQ(DW_GetInfo().group, 6);
    EXPECT_EQ(DW_GetInfo().topline, 0);
    notify(k1chPath, "1338");
    EXPECT_EQ(DW_GetInfo().topline, 30);
    touch_tab(0);
    touch_tab(6);
    EXPECT_EQ(DW_GetInfo().topline, 30);
}

// User-program registers: a missing one is veiled, grey and refused; a
// present one shows its name and is put.
TEST_F(WipeGroup, UserProgramRegisters)
{
    create(dw_me_vqewipe_1ch);
    touch_tab(11);
    ASSERT_EQ(DW_GetInfo().group, 11);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(number_colour(4), kGrey);
    uint32_t outline = px(cell_x(4) + 4, cell_y(4) + 4);
    EXPECT_LT(outline & 0xFF, 0xFFu);
    EXPECT_GT(outline & 0xFF, 0x40u);
    touch_cell(4);
    EXPECT_EQ(sent(), Lines{});
    // The register appears: the page is told, the grid redrawn.
    Register_SetEff(100, 0, 4, "Wipe");
    EXPECT_EQ(page_messages(), (std::vector<int>{LMSG_REGISTER}));
    DW_Proc(LMSG_REGISTER, 100, 0, 4, 0);
    EXPECT_EQ(DW_GetInfo().select_redraw, 1);
    tick();
    EXPECT_EQ(number_colour(4), 0xFFFFFFu);
    EXPECT_EQ(px(cell_x(4) + 4, cell_y(4) + 4), 0xFFFFFFu);
    touch_cell(4);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + k1chPath + "#1905"}));
    // The reference effects processor's second bank group holds none.
    SYS_VQEReference = 0x10;
    DW_Proc(LMSG_VQEREFCHANGE, 0x10, 0, 0, 0);
    EXPECT_EQ(DW_GetInfo().select_redraw, 1);
    tick(150); // drawn pressed, then released
    tick();
    EXPECT_EQ(number_colour(4), kGrey);
    touch_cell(4);
    EXPECT_EQ(sent(), Lines{});
    // Register messages mark the grid only for the user-program tabs.
    touch_tab(0);
    tick();
    DW_Proc(LMSG_REGISTER, 0, 0, 0, 0);
    DW_Proc(LMSG_VQEREFCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(DW_GetInfo().select_redraw, 0);
}

TEST_F(WipeGroup, VqeBankGroup)
{
    struct Row {
        int ref, group;
    } rows[] = {{0x00, 0}, {0x01, 0}, {0x0F, 0}, {0x10, 1}, {0x11, 0}, {0xF0, 1}, {0x100, 0}, {0x1F0, 1}};
    for (const Row &r : rows) {
        SYS_VQEReference = r.ref;
        EXPECT_EQ(getVqeCh(), r.group) << r.ref;
    }
}

// Pictures of the runtime: patterns up to 3999 and the resizer numbers
// through the picture of number - 6000; numbers without one get a box.
TEST_F(WipeGroup, PicturesAndBoxes)
{
    SYS_RefSwrType = 64;
    picture(1001, 0x4080C0);
    create(dw_me_vqewipe_1ch);
    clear_screen(0x203040);
    tick();
    EXPECT_EQ(px(cell_x(0) + 5, cell_y(0) + 4), 0x4080C0u);
    EXPECT_EQ(px(cell_x(1) + 4, cell_y(1) + 4), 0xFFFFFFu); // 1002: box outline
    EXPECT_EQ(px(cell_x(1) + 10, cell_y(1) + 10), 0x000000u);
    EXPECT_EQ(number_colour(1), 0xFFFFFFu);
    touch_tab(12); // Resizer Slide / Squeeze: 7001 shows 1001's picture
    ASSERT_EQ(DW_GetInfo().tab_id[12], 49);
    tick();
    EXPECT_EQ(px(cell_x(0) + 5, cell_y(0) + 4), 0x4080C0u);
    EXPECT_EQ(number_colour(0), 0xFFFFFFu);
    touch_cell(0);
    EXPECT_EQ(sent(), (Lines{std::string("put ") + k1chPath + "#7001"}));
    tick();
    // Pressed: 2 pixels down and right.
    EXPECT_EQ(px(cell_x(0) + 7, cell_y(0) + 6), 0x4080C0u);
    EXPECT_EQ(DW_GetInfo().pushed[0], 150);
    tick(150);
    EXPECT_EQ(DW_GetInfo().pushed[0], 0);
    EXPECT_EQ(DW_GetInfo().select_redraw, 1);
}

// Patterns 3001 to 3899 in dual-link, 1080P 3G or 3D operation.
TEST_F(WipeGroup, UnavailablePatterns)
{
    set_page(0x11630000, {"M/E-1", "VQE Wipe", "3ch"});
    picture(3601, 0x4080C0);
    create(dw_me_vqewipe_3ch);
    tick();
    EXPECT_EQ(number_colour(0), 0xFFFFFFu);
    touch_cell(0);
    EXPECT_EQ(sent(), (Lines{"put M/E-1@VQE Wipe@Pattern Select@Pattern#3601"}));
    SYS_3DMode = 1;
    tick(150);
    tick();
    EXPECT_EQ(number_colour(0), kGrey);
    EXPECT_NE(px(cell_x(0) + 10, cell_y(0) + 10), 0x4080C0u);
    touch_cell(0);
    EXPECT_EQ(sent(), Lines{});
    // The brick's knobs.
    notify("M/E-1@VQE Wipe@Pattern Select@Pattern", "3601");
    EXPECT_EQ(shown_knobs(), "KBrick3");
}

// A SUB page without the SUB permission: every cell veiled, the knob
// column blanked once; when the permission returns the number is put
// again and its notification restores the knobs.
TEST_F(WipeGroup, SubPageWithoutPermission)
{
    set_page(0x15620000, {"M/E-1 Sub", "VQE Wipe", "2ch"});
    SYS_DWSubEnable = 0;
    create(dw_me_vqewipe_2ch);
    const char *path = DW_GetInfo().path;
    std::string p = path;
    notify(p.c_str(), "2852");
    EXPECT_STREQ(NB_GetTitle(), "2852");
    tick();
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_EQ(number_colour(i), kGrey) << i;
    EXPECT_EQ(cell_colour(1), kPlain);
    EXPECT_STREQ(NB_GetTitle(), "");
    EXPECT_EQ(Page_GetKnobAssign(), -1);
    EXPECT_EQ(DW_GetInfo().nb_blank_select, 2852);
    // Once only.
    NB_Create(kDelay, MsgArg("again"));
    notify("System@VQE Wipe Sub Enable", "Off");
    EXPECT_EQ(DW_GetInfo().select_redraw, 1);
    tick();
    EXPECT_STREQ(NB_GetTitle(), "again");
    touch_cell(0);
    EXPECT_EQ(sent(), Lines{});
    // The permission returns.
    SYS_DWSubEnable = 1;
    notify("System@VQE Wipe Sub Enable", "On");
    tick();
    EXPECT_EQ(sent(), (Lines{"put " + p + "#2852"}));
    EXPECT_EQ(number_colour(0), 0xFFFFFFu);
    EXPECT_EQ(cell_colour(1), kOwn);
    NB_CreateBlank();
    notify(p.c_str(), "2852");
    EXPECT_STREQ(NB_GetTitle(), "2852");
    EXPECT_EQ(DW_GetInfo().nb_blank_select, 0);
    tick();
    EXPECT_EQ(sent(), Lines{});
    // From now on the same number is nothing new.
    NB_CreateBlank();
    notify(p.c_str(), "2852");
    EXPECT_STREQ(NB_GetTitle(), "");
}

// M/E pages whose bank is assigned to the other program.
TEST_F(WipeGroup, OtherProgramDisablesGrid)
{
    create(dw_me_vqewipe_1ch);
    assign_other_program();
    tick();
    EXPECT_EQ(number_colour(0), kGrey);
    touch_cell(0);
    EXPECT_EQ(sent(), Lines{});
    // Tabs still answer.
    touch_tab(1);
    EXPECT_EQ(DW_GetInfo().group, 1);
}

// The wheel: over the grid it becomes a touch on the bar's arrows.
TEST_F(WipeGroup, WheelOverGrid)
{
    create(dw_me_vqewipe_1ch);
    ScrollBarRecord b = SB_GetInfo(0);
    struct Row {
        int x, y, button, result, ox, oy;
    } rows[] = {
        {300, 200, 4, 1, b.up_x1, b.up_y1},
        {300, 200, 5, 1, b.up_x1, b.dw_y2},
        {138, 80, 5, 1, b.up_x1, b.dw_y2},
        {b.dw_x2, b.dw_y2, 4, 1, b.up_x1, b.up_y1},
        {130, 200, 4, 0, 130, 200},
        {137, 200, 4, 0, 137, 200},
        {300, 79, 4, 0, 300, 79},
        {300, b.dw_y2 + 1, 4, 0, 300, b.dw_y2 + 1},
        {b.dw_x2 + 1, 200, 5, 0, b.dw_x2 + 1, 200},
    };
    for (const Row &r : rows) {
        int16_t x = static_cast<int16_t>(r.x), y = static_cast<int16_t>(r.y);
        EXPECT_EQ(DW_ConvPosForWheel(&x, &y, r.button), r.result) << r.x << "," << r.y;
        EXPECT_EQ(x, r.ox) << r.x << "," << r.y;
        EXPECT_EQ(y, r.oy) << r.x << "," << r.y;
    }
    EXPECT_EQ(b.up_x1, 620);
    EXPECT_EQ(b.up_y1, 80);
    EXPECT_EQ(b.dw_y2, 80 + 322 - 1);
}

// An empty tab shows an empty grid and takes no cell touches.
TEST_F(WipeGroup, EmptyTab)
{
    set_page(0x11620000, {"M/E-1", "VQE Wipe", "2ch"});
    create(dw_me_vqewipe_2ch);
    touch_tab(2);
    EXPECT_EQ(DW_GetInfo().group, 2);
    EXPECT_EQ(DW_GetInfo().tab_id[2], -1);
    clear_screen(0x203040);
    tick();
    for (int i = 0; i < 20; i++) {
        EXPECT_EQ(px(cell_x(i) + 30, cell_y(i) + 30), 0x000000u) << i;
        touch_cell(i);
    }
    EXPECT_EQ(sent(), Lines{});
    // Empty cells of a list send nothing either (Frame I/O cell 4).
    touch_tab(7);
    touch_cell(4);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(SB_GetInfo(0).total, 2);
}

TEST_F(WipeGroup, DefaultButtonIgnoresTouches)
{
    create(dw_me_vqewipe_1ch);
    BA_SetDefaultButton(1);
    touch_cell(0);
    touch_tab(3);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(DW_GetInfo().group, 0);
}

// Values that are no pattern number are logged and change nothing; a
// number in no group leaves the knobs and the view.
TEST_F(WipeGroup, BadAndUnknownValues)
{
    LogFile log;
    create(dw_me_vqewipe_1ch);
    notify(k1chPath, "1350");
    WipeGroupInfo before = DW_GetInfo();
    for (const char *v : {"", "x", "13 50", "1350.0", "99999999999999999999", "+"}) {
        notify(k1chPath, v);
        EXPECT_EQ(DW_GetInfo().select, 1350) << v;
    }
    notify(k1chPath, nullptr);
    EXPECT_NE(log.text().find("DW: bad pattern value [13 50]"), std::string::npos);
    for (const char *v : {"5000", "-1", "0", "2852"}) {
        notify(k1chPath, v);
        EXPECT_EQ(DW_GetInfo().select, std::atoi(v)) << v;
        EXPECT_EQ(DW_GetInfo().group, before.group) << v;
        EXPECT_EQ(DW_GetInfo().topline, before.topline) << v;
        EXPECT_STREQ(NB_GetTitle(), "") << v;
    }
    notify("M/E-2@VQE Wipe@Pattern Select@Pattern", "1001");
    notify(nullptr, "1001");
    EXPECT_EQ(DW_GetInfo().select, 2852);
    tick();
    EXPECT_EQ(sent(), Lines{});
}

} // namespace
