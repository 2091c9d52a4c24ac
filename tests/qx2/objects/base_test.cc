// Page base frame: what each frame draws (page button, lamps, title,
// Main/Sub, bottom-left button, Prev, the Menu Macro Edit block and the
// region block) and what its touches and ticks do. Drawn with the synthetic
// font (solid glyphs of known size) and the generated pictures.
#include "common/panel_env.h"
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/framemem/framemem.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/setuplock.h"
#include "qx2/pages/registers/registers.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

// Screen updates are recorded while a test asks for it, then handed on to
// SDL unchanged.
namespace {
struct Update {
    int x, y, w, h;
};
bool RecordUpdates = false;
std::vector<Update> Updates;
} // namespace

extern "C" void SDL_UpdateRect(SDL_Surface *s, Sint32 x, Sint32 y, Uint32 w, Uint32 h)
{
    if (RecordUpdates)
        Updates.push_back({x, y, static_cast<int>(w), static_cast<int>(h)});
    using Fn = void (*)(SDL_Surface *, Sint32, Sint32, Uint32, Uint32);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "SDL_UpdateRect"));
    if (real)
        real(s, x, y, w, h);
}

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000, kGreen = 0x00FF50, kBg = 0x45425B;

// The page's eight path names.
struct Tree {
    const char *names[8];
};

class Base : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        RegionTables_Reset();
        // The generated pictures under the scratch folder that the screen
        // made the working directory.
        ASSERT_TRUE(menu_kit::link_graphics());
        OmoteFlag = 1;
        Err_Clear();
    }
    void TearDown() override
    {
        Pane_Reset();
        Window_Reset();
        Objects_Reset();
        RegionTables_Reset();
        GFX_Reset();
        GL_NowTree = nullptr;
        GL_NowPage = GL_PrevPage = GL_CreatePage = 0;
        GL_MenuMacro_Edit = GL_ErrorPopup_On = GL_AllPageDisplayMode = 0;
        SYS_FmemV6 = SYS_StoreFree = SYS_StoreFree2 = SYS_AutoStore = 0;
        FM_PairMode = 0;
        FM2_Reset();
        FMCtrl_Reset();
        MenuMacro_Reset();
        SetupLock = {};
        std::memset(SetupMenu, 0, sizeof SetupMenu);
        SetupMenu_Max = 0;
        SetupLock_id = 0;
        for (int i = 0; i < 4; i++) {
            multiprogram2_me[i] = 0;
            GL_MEAssign[i] = GL_MainSubAssign[i] = 0;
        }
        Err_Clear();
        RecordUpdates = false;
        Updates.clear();
    }
    void create(const BaseDef &def, uint32_t page, const Tree &tree, int arg = 0)
    {
        tree_ = tree;
        GL_NowPage = page;
        GL_NowTree = tree_.names;
        BA_Create(&def, arg);
    }
    static void tick(int ms) { BA_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void touch(int x, int y) { BA_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    uint32_t px(int x, int y) const { return screen_.pixel(x, y); }

    menu_kit::Screen screen_;
    Tree tree_{};
};

const Tree kHome = {{"Home", "Top Menu List"}};
const Tree kMe1 = {{"M/E-1", "Key1", "Type"}};
const Tree kFmem = {{"Frame Memory", "Store"}};
const Tree kSetup = {{"Engineering Setup", "Panel", "Config"}};

// The page number: upper half as "%04X", then the whole lower half as
// ".%X" (font 7, 6 pixels a glyph from x 58), so that 7313.100 reads as it
// is typed.
TEST_F(Base, PageButtonNumber)
{
    struct Row {
        uint32_t page;
        int dot_glyphs; // glyphs of the ".%X" part, 0 when none
    } rows[] = {{0x11750102, 4}, {0x11750000, 0}, {0x110000AB, 3}, {0x73130100, 4}, {0x41410001, 2}};
    for (const Row &r : rows) {
        create(base_main, r.page, kHome);
        EXPECT_EQ(px(13, 34), kWhite) << std::hex << r.page;
        EXPECT_EQ(px(58 + 6 * r.dot_glyphs - 1, 40) == kWhite, r.dot_glyphs > 0) << std::hex << r.page;
        EXPECT_NE(px(58 + 6 * r.dot_glyphs + 1, 40), kWhite) << std::hex << r.page;
    }
}

// The page number of a history button stays inside the button's picture,
// a numbered variant included.
TEST_F(Base, HistoryNumberInsideItsButton)
{
    SDL_Surface *pic = GFX_Get("BACK_off");
    ASSERT_NE(pic, nullptr);
    const int left = 389, right = 389 + GFX_W(pic) - 1;
    for (uint32_t back : {0x41410001u, 0x73130100u, 0x11110000u}) {
        Omote_History[0] = back;
        Omote_History[1] = 0x22110000;
        Omote_History_NowPtr = Omote_History_MaxPtr = 1;
        create(base_main, 0x22110000, kHome);
        int inside = 0;
        for (int y = 50; y <= 63; y++) {
            for (int x = 374; x < left; x++)
                EXPECT_NE(px(x, y), kWhite) << std::hex << back << " x " << std::dec << x;
            for (int x = right + 1; x <= 440; x++)
                EXPECT_NE(px(x, y), kWhite) << std::hex << back << " x " << std::dec << x;
            for (int x = left; x <= right; x++)
                inside += px(x, y) == kWhite;
        }
        EXPECT_GT(inside, 0) << std::hex << back;
    }
}

// Memory-card/FTP lamp at (70,13)-(80,23) and disk lamp at (55,13)-(65,23).
TEST_F(Base, AccessLamps)
{
    struct Row {
        uint32_t page;
        int usb, ftp, hdd;
        uint32_t card, disk; // 0x123456: not drawn
    } rows[] = {
        {0x11750000, 1, 1, 0, kRed, 0x323049},
        {0x11750000, 0, 1, 1, 0x00FF00, kRed},
        {0x11750000, 0, 0, 0, 0x323049, 0x323049},
        {0x99995555, 1, 0, 1, 0x123456, kRed},
    };
    for (const Row &r : rows) {
        create(base_main, r.page, kHome);
        TDL_FillRectS(55, 13, 80, 23, 0x123456);
        BA_SetUsbAccess(r.usb);
        BA_SetFtpAccess(r.ftp);
        BA_SetHDDAccess(r.hdd);
        EXPECT_EQ(px(75, 18), r.card) << std::hex << r.page << r.usb << r.ftp;
        EXPECT_EQ(px(60, 18), r.disk) << std::hex << r.page << r.hdd;
        BA_SetUsbAccess(0), BA_SetFtpAccess(0), BA_SetHDDAccess(0);
    }
    // Over the saver only the lit lamps are drawn.
    create(base_main, 0x11750000, kHome);
    BA_SetFtpAccess(1);
    TDL_FillRectS(55, 13, 80, 23, 0x123456);
    BA_AccessDraw_s();
    EXPECT_EQ(px(75, 18), 0x00FF00);
    EXPECT_EQ(px(60, 18), 0x123456);
}

// The title leads to the error pages while the error mark is on, else to
// the group's top page; only when its press runs out.
TEST_F(Base, TitleTouchTargets)
{
    struct Row {
        const BaseDef *def;
        int mark, errors;
        uint32_t expect;
    } rows[] = {
        {&base_main, 1, 1, 0x74110000}, {&base_main, 1, 0, 0x74120000}, {&base_main, 0, 1, 0x11000000},
        {&base_kf_tl, 1, 1, 0x74110000}, {&base_file_main, 0, 0, 0x11000000},
    };
    for (const Row &r : rows) {
        GL_ErrorPopup_On = r.mark;
        // The error list itself says whether errors exist.
        Err_Clear();
        if (r.errors)
            Err_Add("%s", "ERROR: test");
        EXPECT_EQ(GL_ErrorExist, r.errors);
        create(*r.def, 0x11750000, kMe1);
        if (r.mark) {
            EXPECT_EQ(px(110, 26), 0xFF4B4B);
        }
        GL_CreatePage = 0;
        touch(200, 30);
        tick(100);
        EXPECT_EQ(GL_CreatePage, 0u);
        tick(60);
        EXPECT_EQ(GL_CreatePage, r.expect) << r.mark << r.errors;
    }
    Err_Clear();
}

TEST_F(Base, DrawErrorUpdatesItsArea)
{
    create(base_main, 0x11750000, kHome);
    RecordUpdates = true;
    BA_DrawError();
    RecordUpdates = false;
    EXPECT_EQ(px(110, 26), 0xFF4B4B);
    ASSERT_EQ(Updates.size(), 1u);
    EXPECT_EQ(Updates[0].x, 109);
    EXPECT_EQ(Updates[0].y, 25);
    EXPECT_EQ(Updates[0].w, 5 * menu_kit::glyph_width('E'));
    EXPECT_EQ(Updates[0].h, menu_kit::font_height(9));
}

// Main/Sub button of a bank with both sides assigned: pressed it shows the
// side it switches to, then opens the page 0x4000000 away.
TEST_F(Base, MainSubButton)
{
    struct Row {
        uint32_t page;
        int lit_x;       // highlighted side's text while pressed
        uint32_t lit;    // its colour
        uint32_t expect; // page opened
    } rows[] = {
        {0x11510000, 338, 0xE48B1B, 0x15510000},
        {0x15510000, 304, 0x00DDD4, 0x11510000},
    };
    multiprogram2_me[1] = 1;
    GL_MEAssign[0] = GL_MEAssign[1] = 1;
    GL_MainSubAssign[0] = 0;
    GL_MainSubAssign[1] = 1;
    for (const Row &r : rows) {
        create(base_main, r.page, kMe1);
        GL_CreatePage = 0;
        touch(320, 30); // the title ends at x 298 while the button is shown
        tick(10);
        EXPECT_EQ(px(r.lit_x, 31), r.lit) << std::hex << r.page;
        tick(150);
        EXPECT_EQ(GL_CreatePage, r.expect) << std::hex << r.page;
    }
}

// In the default recall mode the title-bar buttons and Prev of the normal
// frame ignore touches; the bottom-left button still turns the mode off.
TEST_F(Base, DefaultRecallIgnoresTouches)
{
    struct Target {
        int x, y;
        uint32_t expect; // page requested when the mode is off
    } targets[] = {{200, 30, 0x11000000}, {750, 570, 0x22220000}, {400, 30, 0x11110000}};
    Omote_History[0] = 0x11110000;
    Omote_History[1] = 0x11110000;
    Omote_History_NowPtr = Omote_History_MaxPtr = 1;
    for (const Target &t : targets) {
        GL_PrevPage = 0x22220000;
        create(base_main, 0x11120000, kMe1);
        touch(40, 560);
        tick(10);
        ASSERT_EQ(BA_IsDefaultButton(), 1);
        EXPECT_EQ(px(17, 547), kBlack);
        touch(t.x, t.y);
        touch(40, 30); // page button
        tick(200);
        EXPECT_EQ(GL_CreatePage, 0u) << t.x;
        EXPECT_EQ(GetWindow(), 0);
        touch(40, 560);
        ASSERT_EQ(BA_IsDefaultButton(), 0);
        EXPECT_EQ(px(16, 546), kWhite);
        touch(t.x, t.y);
        tick(200);
        EXPECT_EQ(GL_CreatePage, t.expect) << t.x;
        GL_CreatePage = 0;
    }
    // The knob object ends the mode after a recall.
    create(base_main, 0x11120000, kMe1);
    touch(40, 560);
    BA_SetDefaultButton(0);
    tick(10);
    EXPECT_EQ(px(16, 546), kWhite);
}

// Lock Item Select: with the setup lock on a touch only redraws; with it
// off the row's flag toggles and the record is written.
TEST_F(Base, LockItemSelect)
{
    testsupport::TempRoot root;
    root.mkdirs("/mnt/data");
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    SetupMenu_Max = 3;
    SetupMenu[0] = {0x73310002, "1", "A", 1, 1};
    SetupMenu[1] = {0x73320000, "2", "B", 0, 1};
    SetupMenu[2] = {0x73330000, "3", "C", 1, 0};

    SetupLock.lock = 1;
    create(base_main, 0x11750000, kMe1);
    EXPECT_EQ(SetupLock_id, 0);
    touch(40, 560);
    tick(200);
    EXPECT_EQ(BA_IsDefaultButton(), 0);
    EXPECT_NE(px(16, 546), kWhite); // no caption while the lock is on
    EXPECT_EQ(SetupMenu[0].locked, 1);
    EXPECT_FALSE(root.exists("/mnt/data/.setuplock"));

    SetupLock.lock = 0;
    create(base_main, 0x73320000, kSetup);
    touch(40, 560);
    tick(10);
    EXPECT_EQ(SetupMenu[1].locked, 1);
    std::string rec = root.read("/mnt/data/.setuplock");
    ASSERT_EQ(rec.size(), 796u);
    SetupLockRecord r;
    std::memcpy(&r, rec.data(), sizeof r);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.pages[0], 0x73310002u);
    EXPECT_EQ(r.pages[1], 0x73320000u);
    EXPECT_EQ(r.pages[2], 0x73330000u);
    // Pressed and locked: black caption on the reversed plate.
    EXPECT_EQ(px(17, 547), kBlack);

    // No page there for the lock: neither Default Recall nor Lock Item Select.
    create(base_main, 0x73170001, kSetup);
    TDL_FillRectS(4, 531, 87, 595, 0x123456);
    touch(40, 560);
    tick(200);
    EXPECT_EQ(px(40, 560), 0x123456u);
    unsetenv("PANEL_ROOT");
}

TEST_F(Base, LockItemSelectSaveFailure)
{
    testsupport::TempRoot root;
    setenv("PANEL_ROOT", (root.path() + "/missing").c_str(), 1); // no /mnt/data there
    SetupMenu_Max = 1;
    SetupMenu[0] = {0x73320000, "2", "B", 0, 1};
    create(base_main, 0x73320000, kSetup);
    touch(40, 560);
    unsetenv("PANEL_ROOT");
    EXPECT_EQ(SetupMenu[0].locked, 1);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "ERROR: Setup lock information has not been stored in HDD.");
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
}

// All Page Display buttons: on the All Page Display page a touch is applied
// twice (the page turns the mode on first).
TEST_F(Base, AllPageDisplayButtons)
{
    struct Row {
        uint32_t page;
        int mode, before, x, y, after;
    } rows[] = {
        {0x41780000, 0, 0, 720, 45, 0},      // button 3: 0 -> 8 -> 0
        {0x11750000, 1, 0, 720, 45, 8},      // button 3 once
        {0x11750000, 1, 8, 770, 45, 0x10},   // button 4
        {0x11750000, 1, 8, 720, 20, 9},      // button 0
        {0x11750000, 1, 0x10, 720, 45, 8},   // button 3 while running
        {0x11750000, 1, 0x10, 670, 45, 0x14}, // button 2 while running
        {0x11750000, 1, 0, 670, 45, 0},      // button 2 leaves it
        {0x11750000, 1, 8, 600, 20, 8},      // outside the buttons
    };
    for (const Row &r : rows) {
        GL_AllPageDisplayMode = r.mode;
        create(base_main, r.page, kHome);
        GL_AllPageDisplayBtn = r.before;
        touch(r.x, r.y);
        EXPECT_EQ(GL_AllPageDisplayBtn, r.after) << std::hex << r.page << " " << r.before << " " << std::dec << r.x;
        EXPECT_EQ(GL_AllPageDisplayMode, 1);
        tick(200);
        EXPECT_EQ(GL_CreatePage, 0u);
        GL_AllPageDisplayMode = 0;
    }
}

// Prev in menu-macro edit is the macro's insert button.
TEST_F(Base, MenuMacroPrev)
{
    struct Row {
        const BaseDef *def;
        uint32_t page;
        int auto_insert;
        uint32_t text; // caption colour at (715, 557)
        int events;    // events after the press
        uint32_t expect;
    } rows[] = {
        {&base_main, 0x11750000, 1, kBlack, 0, 0},
        {&base_main, 0x11750000, 0, kWhite, 1, 0},
        {&base_kf_tl, 0x61110000, 0, kWhite, 1, 0},
        {&base_file_main, 0x71440002, 0, kWhite, 0, 0x22220000},
    };
    for (const Row &r : rows) {
        MenuMacro_Reset();
        mm_protcol_get("put A#1\n"); // the current event the Prev button inserts
        GL_MenuMacro_Edit = 1;
        GL_MenuMacro_AT_Store = r.auto_insert;
        GL_PrevPage = 0x22220000;
        create(*r.def, r.page, kHome);
        GL_CreatePage = 0;
        if (r.page != 0x71440002) {
            EXPECT_EQ(px(715, 557), r.text) << std::hex << r.page;
        }
        touch(750, 570);
        tick(200);
        EXPECT_EQ(register_event_max, r.events) << std::hex << r.page;
        EXPECT_EQ(GL_CreatePage, r.expect) << std::hex << r.page;
    }
}

// The Menu Macro Edit block in the right block and its bottom-left button.
TEST_F(Base, MenuMacroBlock)
{
    GL_MenuMacro_Edit = 1;
    GL_MenuMacro_Current_No = 7;
    std::snprintf(mm_regster_tbl[6].name, sizeof mm_regster_tbl[6].name, "Intro");
    create(base_main, 0x11110000, kHome);
    EXPECT_EQ(px(524, 17), kWhite);   // "Menu" caption
    EXPECT_EQ(px(581, 19), kWhite);   // "Menu Macro#:7 ( Intro )"
    EXPECT_EQ(px(581, 36), kWhite);   // "Evt:   3/ 12"
    EXPECT_EQ(px(691, 36), kWhite);   // "Remain: 50.00%"
    EXPECT_EQ(px(16, 546), kWhite);   // bottom-left Menu Macro Edit
    EXPECT_EQ(px(510, 10), kBg);

    // The block changes the page at once, the bottom-left button when its
    // press runs out.
    touch(540, 30);
    EXPECT_EQ(GL_CreatePage, 0x71440102u);
    tick(10);
    EXPECT_EQ(px(524, 17), kBlack);
    tick(150);
    tick(10);
    EXPECT_EQ(px(524, 17), kWhite);
    GL_CreatePage = 0;
    touch(40, 560);
    tick(10);
    EXPECT_EQ(px(17, 547), kBlack);
    EXPECT_EQ(GL_CreatePage, 0u);
    tick(150);
    EXPECT_EQ(GL_CreatePage, 0x71440102u);

    // A page with Default Recall keeps it; BA_RedrawMenuMacro redraws the
    // block on ordinary pages but not on the macro pages.
    create(base_main, 0x11110000, kMe1);
    EXPECT_EQ(px(16, 546), kWhite);
    touch(40, 560);
    EXPECT_EQ(BA_IsDefaultButton(), 1);
    struct Redraw {
        uint32_t page;
        bool redrawn;
    } redraws[] = {{0x11110000, true}, {0x61110000, false}, {0x71110000, false}, {0x54330000, true}};
    for (const Redraw &r : redraws) {
        GL_NowPage = r.page;
        TDL_FillRectS(508, 6, 797, 63, 0x123456);
        BA_RedrawMenuMacro();
        tick(10);
        EXPECT_EQ(px(510, 10) == kBg, r.redrawn) << std::hex << r.page;
    }
}

// The file frame on the menu-macro file page: the block is greyed, no
// bottom-left button, no region block.
TEST_F(Base, MenuMacroFilePage)
{
    GL_MenuMacro_Edit = 1;
    create(base_file_main, 0x71440002, kHome);
    EXPECT_EQ(px(524, 17), 0x787878u);
    EXPECT_EQ(px(16, 546), kBg);
    touch(40, 560);
    touch(540, 30);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0u);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Elsewhere the file frame has the bottom-left button in the edit.
    create(base_file_main, 0x71110000, kHome);
    EXPECT_EQ(px(16, 546), kWhite);
    touch(40, 560);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0x71440102u);
}

// Free store count: red below 2 in pair mode (the new frame memory's pair
// mode with the new frame memory, else the older's), below 1 otherwise.
TEST_F(Base, StoreCountColour)
{
    struct Row {
        int v6, pair, pair2, free, ext, free2;
        uint32_t colour, colour2; // colour2 0: no extended line
    } rows[] = {
        {0, 1, 0, 1, 0, 0, kRed, 0},   {0, 0, 0, 1, 0, 0, kGreen, 0}, {0, 0, 0, 0, 0, 0, kRed, 0},
        {0, 1, 0, 2, 0, 0, kGreen, 0}, {1, 0, 1, 1, 0, 0, kRed, 0},   {1, 1, 0, 1, 0, 0, kGreen, 0},
        {1, 0, 1, 5, 1, 1, kGreen, kRed}, {1, 0, 0, 5, 1, 1, kGreen, kGreen}, {0, 0, 0, 5, 1, 0, kGreen, 0},
    };
    for (const Row &r : rows) {
        SYS_FmemV6 = r.v6;
        FM_PairMode = r.pair;
        FM2_Proc(MSG_COMMAND, MsgArg("Frame Mem@Recall@Recall Thumbnail@Pair"), MsgArg(r.pair2 ? "true" : "false"), 0, 0);
        FMCtrlProc(MSG_COMMAND, MsgArg("Frame Mem@Status@Extended Capacity"), MsgArg(r.ext ? "1" : "0"), 0, 0);
        SYS_StoreFree = r.free;
        SYS_StoreFree2 = r.free2;
        create(base_main, 0x21110000, kFmem);
        EXPECT_EQ(px(326, 14), r.colour) << r.v6 << r.pair << r.pair2 << r.free;
        if (r.colour2) {
            EXPECT_EQ(px(299, 43), r.colour2);
            EXPECT_EQ(px(326, 39), r.colour2);
        } else {
            EXPECT_NE(px(326, 39), kRed);
            EXPECT_NE(px(326, 39), kGreen);
        }
    }
    // A pair-mode change redraws the title.
    SYS_FmemV6 = 0;
    FM_PairMode = 0;
    SYS_StoreFree = 1;
    SYS_StoreFree2 = 0;
    FMCtrlProc(MSG_COMMAND, MsgArg("Frame Mem@Status@Extended Capacity"), MsgArg("0"), 0, 0);
    create(base_main, 0x21110000, kFmem);
    EXPECT_EQ(px(326, 14), kGreen);
    FM_PairMode = 1;
    BA_Proc(LMSG_FMPAIRCHANGE, 0, 0, 0, 0);
    tick(10);
    EXPECT_EQ(px(326, 14), kRed);
}

// Region block of the file frame: each button's name in its cell, coloured
// by the selection of its entries; pressed it opens the region pane.
class BaseRegion : public Base {
protected:
    static void set_state(int group, int id, int state)
    {
        for (PaneChoice *b = RegionBtn[group].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    static void clear_states(int group)
    {
        for (PaneChoice *b = RegionBtn[group].buttons; b && b->id >= 0; b++)
            b->state = 0;
    }
    // The first entry id of button col.
    static int first_id(int group, int col) { return PaneRegion_GetGrpID(group, col, 0); }
};

TEST_F(BaseRegion, ColoursAndPlaces)
{
    struct Row {
        int group, col, state;
        int font;       // font the name is drawn in
        int x_base;     // 520, or 512 for the second row of groups 30 and 31
        uint32_t colour;
    } rows[] = {
        {4, 0, 2, 5, 520, 0x00DDD4}, {4, 1, 1, 5, 520, kWhite}, {4, 2, 0, 5, 520, 0x282832},
        {4, 7, 1, 5, 520, kWhite},   {31, 7, 1, 3, 512, kWhite}, {31, 0, 2, 5, 520, 0x00DDD4},
    };
    for (const Row &r : rows) {
        BA_SetRegionGrp(r.group);
        clear_states(r.group);
        ASSERT_NE(first_id(r.group, r.col), 0);
        set_state(r.group, first_id(r.group, r.col), r.state);
        create(base_file_main, 0x25110000, kHome);
        int p = PaneRegion_GetGrpPos(r.group, r.col);
        int x = r.x_base + 57 * (p % 5), y = 15 + 28 * (p / 5);
        EXPECT_EQ(px(x + 1, y + 1), r.colour) << r.group << " " << r.col;
        EXPECT_NE(px(x - 1, y + 1), r.colour) << r.group << " " << r.col;
        (void)r.font;
    }
    // Grid lines.
    EXPECT_EQ(px(600, 34), 0x323246u);
    EXPECT_EQ(px(565, 50), 0x323246u);
    EXPECT_EQ(px(736, 12), 0x323246u);
}

TEST_F(BaseRegion, PressOpensPaneAndQuitRedraws)
{
    BA_SetRegionGrp(4);
    clear_states(4);
    set_state(4, first_id(4, 0), 1);
    create(base_file_main, 0x25110000, kHome);
    int p = PaneRegion_GetGrpPos(4, 0);
    int x = 520 + 57 * (p % 5), y = 15 + 28 * (p / 5);
    touch(600, 30);
    tick(10);
    // Pressed: everything one pixel right and down.
    EXPECT_NE(px(x, y + 1), kWhite);
    EXPECT_EQ(px(x + 1, y + 15), kWhite);
    EXPECT_EQ(Pane_GetActiveID(), 0);
    tick(150);
    int pane = Pane_GetActiveID();
    EXPECT_NE(pane, 0);
    // The pane's quit redraws the block (released) with the new selection.
    Pane_Reset();
    clear_states(4);
    set_state(4, first_id(4, 0), 2);
    BA_Proc(LMSG_PANEQUIT, pane, 0, 0, 0);
    tick(10);
    EXPECT_EQ(px(x, y), 0x00DDD4u);
    // Not in All Page Display mode.
    GL_AllPageDisplayMode = 1;
    create(base_file_main, 0x25110000, kHome);
    EXPECT_EQ(px(x, y), kBg);
}

// The key-frame timeline frame: its key-frame press only ends, Prev and the
// title answer in the default recall mode, Back and Forward do not.
TEST_F(Base, KeyFrameTimelineFrame)
{
    GL_PrevPage = 0x22220000;
    Omote_History[0] = 0x11110000;
    Omote_History[1] = 0x11110000;
    Omote_History_NowPtr = Omote_History_MaxPtr = 1;
    create(base_kf_tl, 0x61110000, kHome);
    touch(600, 30);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0u);
    BA_SetDefaultButton(1);
    touch(400, 30);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0u);
    touch(750, 570);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0x22220000u);
    BA_SetDefaultButton(0);
    GL_CreatePage = 0;
    touch(400, 30);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0x11110000u);
    // The normal frame's key-frame block opens the timeline page.
    GL_CreatePage = 0;
    create(base_main, 0x11110000, kHome);
    touch(600, 30);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0x61110000u);
}

// Prev in parent mode shows "Parent" and the creation argument.
TEST_F(Base, PrevParentMode)
{
    const BaseDef parent = {9, 2, {}, ba_create_normal, ba_proc_normal};
    create(parent, 0x11750000, kHome, 0x11700003);
    EXPECT_EQ(px(721, 556), 0xE48B1Bu);
    // "1170.3": six glyphs of font 2 from x 740.
    EXPECT_EQ(px(740 + 6 * 6 - 1, 580), kWhite);
    EXPECT_NE(px(740 + 6 * 6 + 1, 580), kWhite);
    touch(750, 570);
    tick(200);
    EXPECT_EQ(GL_CreatePage, 0x11700003u);
}

} // namespace
