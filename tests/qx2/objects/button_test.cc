// The button array object: creation from a definition table (row limit,
// template expansion, subscriptions and their removal), touches (hit rule,
// highlight, the ordinary select by type, local button messages, page
// jumps), notifications (lamps, disable conditions, hash collisions), knob
// column ownership, the calls of the pages, the "Undecided" request and what
// the ordinary draw and the group frames put on the screen.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/page_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using Lines = std::vector<std::string>;

constexpr uint32_t kPageBg = 0x100E18;

// A standard 85 x 66 button.
ButtonDef btn(int id, int type, int x1, int y1, std::initializer_list<const char *> cmds, intptr_t knob = 0,
              int read_only = 0, const char *caption = "", const char *group = nullptr)
{
    ButtonDef d = page_kit::button(id, type, x1, y1, cmds, knob, caption);
    d.group = group;
    d.read_only = read_only;
    return d;
}

// What the page procedure saw: local button messages and ticks.
struct Seen {
    int msg;
    std::string path, arg;
    intptr_t ax, cx;
};
std::vector<Seen> PageSeen;
int page_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    if (msg == LMSG_BTNSEL)
        PageSeen.push_back({msg, MsgText(ax), MsgText(bx), ax, cx});
    else if (msg == MSG_TICK)
        PageSeen.push_back({msg, "", "", ax, cx});
    return 0;
}
const PageProcDef kPageProc = {page_proc, nullptr};

int count_msg(int msg)
{
    return static_cast<int>(std::count_if(PageSeen.begin(), PageSeen.end(), [&](const Seen &s) { return s.msg == msg; }));
}

// A knob table of one knob without a path.
const KnobDef kKnobs[] = {{1, "Gain", 1, 0, 100, nullptr, 1}, {-1, nullptr, 0, 0, 0, nullptr, 0}};
const intptr_t kKnobTable = reinterpret_cast<intptr_t>(kKnobs);

// A stand-in daemon on loopback recording the lines of the text link, a
// page row of the button array and a page procedure, over the synthetic
// screen with the generated pictures.
class Button : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        ASSERT_TRUE(menu_kit::link_graphics());
        ASSERT_TRUE(daemon.open());
        row = PageTable{0x11750000, {"M/E-1", "Key1", "Type"}, {{OBJ_BT, nullptr, 0}, {OBJ_PC, &kPageProc, 0}}, 0};
        set_page(0x11750000, {"M/E-1", "Key1", "Type"});
        PC_Create(&kPageProc, 0);
        PageSeen.clear();
    }
    void TearDown() override
    {
        BA_SetDefaultButton(0);
        SYS_FmemV6 = 0;
        GL_DebugMode = 0;
        Objects_Reset();
        menu_kit::reset_runtime();
        GFX_Reset();
        daemon.close();
    }
    void set_page(uint32_t id, std::initializer_list<const char *> names)
    {
        page_kit::show_page(row, id, tree, names);
    }
    // The lines sent since the last call.
    Lines sent() { return daemon.sent(); }
    // Builds the array from rows (the end row is added) and forgets what
    // the creation sent.
    void create(const std::vector<ButtonDef> &rows, bool drop_lines = true)
    {
        table = rows;
        table.push_back(ButtonDef{});
        ASSERT_EQ(BT_Create(table.data(), 0), 0);
        if (drop_lines)
            sent();
    }
    // Builds the array of that one button (id 1) with its status, disable
    // state, knob column ownership and highlight set, ready to draw.
    ButtonEntry *styled(const ButtonDef &def, int status, int state, bool owner, bool pressed)
    {
        create({def});
        BT_SetStatus(1, status);
        if (state)
            BT_SetDisable(1, 1);
        BT_SetKnobAssign(owner ? 1 : -1);
        ButtonEntry *e = const_cast<ButtonEntry *>(BT_Find(1));
        e->highlight = pressed ? 150 : 0;
        return e;
    }
    static void touch(int x, int y) { BT_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    static void tick(int ms) { BT_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void notify(const char *path, const char *value)
    {
        BT_Proc(MSG_COMMAND, MsgArg(path), MsgArg(value), Hash(path), 0);
    }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }

    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    std::vector<ButtonDef> table;
    PageTable row{};
    const char *tree[8] = {};
};

// ---- creation

TEST_F(Button, RowLimit)
{
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    setenv("PANEL_ROOT", cwd, 1);
    Log_Init("/bt.log", 1000000);
    Log_SetLevel(0);
    struct Row {
        int rows, built;
        bool logged;
    } rows[] = {{32, 32, false}, {33, 32, true}, {1, 1, false}};
    for (const Row &r : rows) {
        unlink("bt.log");
        std::vector<ButtonDef> defs;
        for (int i = 1; i <= r.rows; i++)
            defs.push_back(btn(i, 4, 10 + (i % 8) * 90, 100 + (i / 8) * 70, {}));
        create(defs);
        EXPECT_NE(BT_Find(r.built), nullptr) << r.rows;
        EXPECT_EQ(BT_Find(r.built + 1), nullptr) << r.rows;
        std::ifstream f("bt.log");
        std::string log((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(log.find("Buffer overflow for BT Objects!!") != std::string::npos, r.logged) << r.rows;
        // The 32 buttons work.
        EXPECT_EQ(BT_SetStatus(r.built, 1), 0);
        EXPECT_EQ(BT_GetStatus(r.built), 1);
    }
    Log_Init(nullptr, 1000000);
    unsetenv("PANEL_ROOT");
}

// Template expansion on a page whose names are M/E-1, Key1 and Type.
TEST_F(Button, TemplateExpansion)
{
    struct Row {
        const char *tmpl, *path, *arg;
    } rows[] = {
        {"~@Key Type#Luminance", "M/E-1@Key1@Type@Key Type", "Luminance"},
        {"~2@Type@Key Type#", "M/E-1@Key1@Type@Key Type", ""},
        {"~2@Type@Key Type", "M/E-1@Key1@Type@Key Type", ""},
        {"LOCAL@FillSource@Assign#Fill", "LOCAL@FillSource@Assign", "Fill"},
        {"#+11110001", "", "+11110001"},
        {"Info@A#x#y", "Info@A", "x#y"},
    };
    for (const Row &r : rows) {
        create({btn(1, 2, 100, 100, {r.tmpl})});
        const ButtonEntry *e = BT_Find(1);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->command[0], r.path) << r.tmpl;
        EXPECT_STREQ(e->argument[0], r.arg) << r.tmpl;
        EXPECT_EQ(e->hash[0], Hash(r.path)) << r.tmpl;
        EXPECT_EQ(e->hash[1], -1);
        EXPECT_STREQ(e->command[1], "");
        EXPECT_EQ(e->status, 0);
        EXPECT_EQ(e->state, 0);
        EXPECT_EQ(e->redraw, 1);
    }
    // A template longer than its field is cut at 1023 characters.
    std::string longp(1500, 'a');
    create({btn(1, 2, 100, 100, {longp.c_str()})});
    EXPECT_EQ(std::strlen(BT_Find(1)->command[0]), 1023u);
}

TEST_F(Button, Subscriptions)
{
    struct Row {
        std::vector<ButtonDef> rows;
        int fmem_v6;
        Lines expect;
    } rows[] = {
        // Distinct paths once; LOCAL, empty paths and tabs are not subscribed.
        {{btn(1, 2, 100, 100, {"P@A#x", "P@B#y", "LOCAL@Z"}), btn(2, 2, 190, 100, {"P@A#z", "P@C"}),
          btn(3, 8, 280, 100, {"P@T"}), btn(4, 6, 370, 100, {"#+11110001"})},
         0,
         {"add P@A", "add P@B", "add P@C"}},
        // Read-once buttons read every path, without de-duplication.
        {{btn(1, 1, 100, 100, {"R@A", "R@A"}, 0, 1), btn(2, 1, 190, 100, {"R@A"})}, 0,
         {"read R@A", "read R@A", "add R@A"}},
        // Resizer paths wait for the newer frame-memory generation.
        {{btn(1, 1, 100, 100, {"FM@Resizer@On", "FM@Rszr@On", "FM@Other"}), btn(2, 1, 190, 100, {"FM@Resizer@On"})},
         0,
         {"add FM@Other"}},
        {{btn(1, 1, 100, 100, {"FM@Resizer@On", "FM@Rszr@On"}), btn(2, 1, 190, 100, {"FM@Resizer@On"})}, 1,
         {"add FM@Resizer@On", "add FM@Rszr@On"}},
    };
    for (const Row &r : rows) {
        SYS_FmemV6 = r.fmem_v6;
        BT_Create(nullptr, 0);
        sent();
        create(r.rows, false);
        EXPECT_EQ(sent(), r.expect);
    }
}

// The next creation removes the old array's paths once each (not the
// read-once ones, which are read again at every creation).
TEST_F(Button, RemovalAtCreation)
{
    std::vector<ButtonDef> rows = {btn(1, 2, 100, 100, {"P@A#x", "P@B", "LOCAL@L"}), btn(2, 2, 190, 100, {"P@A"}),
                                   btn(3, 8, 280, 100, {"P@T"}), btn(4, 1, 370, 100, {"R@A"}, 0, 1)};
    create(rows, false);
    EXPECT_EQ(sent(), (Lines{"add P@A", "add P@B", "read R@A"}));
    create(rows, false);
    EXPECT_EQ(sent(), (Lines{"remove P@A", "remove P@B", "add P@A", "add P@B", "read R@A"}));
    EXPECT_EQ(BT_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), (Lines{"remove P@A", "remove P@B"}));
    EXPECT_EQ(BT_Find(1), nullptr);
    EXPECT_EQ(BT_GetStatus(1), -1);
}

// ---- touches and the ordinary select

TEST_F(Button, SelectByType)
{
    struct Row {
        int type;
        const char *tmpl;
        int status; // set before the touch
        Lines expect;
        int extra_ticks;
    } rows[] = {
        {1, "P@On", 1, {"put P@On#false"}, 0},
        {1, "P@On", 0, {"put P@On#true"}, 0},
        {1, "P@On", 2, {"put P@On#true"}, 0},
        {2, "P@Sel#Chroma", 1, {"put P@Sel#Chroma"}, 0},
        {3, "P@Sel#Chroma", 1, {"put P@Sel#null"}, 0},
        {3, "P@Sel#Chroma", 2, {"put P@Sel#Chroma"}, 0},
        {4, "P@Exec", 0, {"put P@Exec#true"}, 1},
        {4, "P@Exec", 1, {"put P@Exec#true"}, 1},
        {5, "P@Lamp", 1, {"put P@Lamp#false"}, 0},
        {5, "P@Lamp", 2, {"put P@Lamp#true"}, 0},
        {7, "P@K", 0, {}, 0},
        {8, "P@Tab", 0, {}, 1},
        {11, "P@Pd", 1, {}, 1},
        {12, "P@Pd", 1, {}, 1},
        {13, "P@Tr", 1, {}, 1},
        {14, "P@Tr", 1, {}, 1},
        {16, "P@Find", 0, {}, 0},
    };
    for (const Row &r : rows) {
        create({btn(1, r.type, 100, 100, {r.tmpl})});
        BT_SetStatus(1, r.status);
        PageSeen.clear();
        GL_CreatePage = 0;
        touch(140, 130);
        EXPECT_EQ(sent(), r.expect) << r.type << " " << r.status;
        EXPECT_EQ(count_msg(MSG_TICK), r.extra_ticks) << r.type;
        EXPECT_EQ(count_msg(LMSG_BTNSEL), 0) << r.type;
        EXPECT_EQ(GL_CreatePage, 0u) << r.type;
        EXPECT_EQ(BT_GetStatus(1), r.status) << r.type; // the touch itself leaves the lamp
    }
}

// The toggle sends what its lamp says at the touch, whatever it shows
// later.
TEST_F(Button, ToggleFollowsLamp)
{
    create({btn(1, 1, 100, 100, {"P@On"})});
    touch(140, 130);
    touch(140, 130);
    EXPECT_EQ(sent(), (Lines{"put P@On#true", "put P@On#true"}));
    notify("P@On", "true");
    touch(140, 130);
    EXPECT_EQ(sent(), (Lines{"put P@On#false"}));
    notify("P@On", "false");
    touch(140, 130);
    EXPECT_EQ(sent(), (Lines{"put P@On#true"}));
}

TEST_F(Button, PageJumps)
{
    struct Row {
        int type;
        const char *tmpl;
        uint32_t page;
        std::initializer_list<const char *> tree;
        uint32_t expect;
    } rows[] = {
        {6, "#11750102", 0x11750000, {"M/E-1", "Key1", "Type"}, 0x11750102},
        {9, "#2A110000", 0x11750000, {"M/E-1", "Key1", "Type"}, 0x2A110000},
        {10, "#+11110001", 0x11750000, {"M/E-1", "Key1", "Type"}, 0x11110001},
        {6, "#+11110001", 0x12750000, {"M/E-2", "Key1", "Type"}, 0x12110001},
        {6, "#+11110001", 0x12850000, {"M/E-2", "Key2", "Type"}, 0x12210001},
        {15, "#+11110001", 0x11850000, {"M/E-1", "Key2", "Type"}, 0x11210001},
    };
    for (const Row &r : rows) {
        set_page(r.page, r.tree);
        create({btn(1, r.type, 100, 100, {r.tmpl})}, false);
        // An empty path is not subscribed.
        EXPECT_EQ(sent(), Lines{});
        GL_CreatePage = 0;
        touch(100, 100);
        EXPECT_EQ(GL_CreatePage, r.expect) << r.tmpl << std::hex << " " << r.page;
        EXPECT_EQ(sent(), Lines{});
    }
}

TEST_F(Button, HitRule)
{
    // Button 1 covers (100,100)-(184,165), button 2 (160,100)-(244,165).
    struct Row {
        int x, y;
        std::vector<int> hit; // ids whose select ran
    } rows[] = {
        {100, 100, {1}}, {184, 165, {1, 2}}, // corners, inclusive
        {185, 130, {2}}, {159, 130, {1}},    // just past an edge
        {170, 130, {1, 2}},                  // both overlapping buttons
        {244, 165, {2}}, {245, 130, {}},  {99, 130, {}}, {150, 166, {}},
    };
    for (const Row &r : rows) {
        create({btn(1, 4, 100, 100, {"P@One"}), btn(2, 4, 160, 100, {"P@Two"})});
        touch(r.x, r.y);
        Lines expect;
        for (int id : r.hit)
            expect.push_back(id == 1 ? "put P@One#true" : "put P@Two#true");
        EXPECT_EQ(sent(), expect) << r.x << "," << r.y;
        for (int id : {1, 2})
            EXPECT_EQ(BT_Find(id)->highlight > 0, std::count(r.hit.begin(), r.hit.end(), id) > 0) << r.x << "," << r.y;
    }
    // A button moved outside the bounding box of the array is not reached.
    create({btn(1, 4, 100, 100, {"P@One"}), btn(2, 4, 160, 100, {"P@Two"})});
    EXPECT_EQ(BT_SetPosition(2, 400, 300, 484, 365), 0);
    touch(420, 320);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(BT_Find(2)->x1, 400);
    // Disabled and cut-off buttons take no touch; nor does any while the
    // base frame's default recall mode is on.
    BT_SetPosition(2, 160, 100, 244, 165);
    BT_SetDisable(1, 1);
    BT_SetCutoff(2, 1);
    touch(170, 130);
    EXPECT_EQ(sent(), Lines{});
    BT_SetDisable(1, 0);
    BT_SetCutoff(2, 0);
    BA_SetDefaultButton(1);
    touch(170, 130);
    EXPECT_EQ(sent(), Lines{});
    BA_SetDefaultButton(0);
    touch(170, 130);
    EXPECT_EQ(sent(), (Lines{"put P@One#true", "put P@Two#true"}));
}

TEST_F(Button, Highlight)
{
    struct Row {
        int type;
        uint32_t page;
        int first; // highlight after the touch
    } rows[] = {{4, 0x11750000, 150}, {4, 0x31160000, 1000}, {1, 0x31160000, 150}, {6, 0x11750000, 150}};
    for (const Row &r : rows) {
        set_page(r.page, {"Setup"});
        create({btn(1, r.type, 100, 100, {"P@X"})});
        touch(100, 100);
        EXPECT_EQ(BT_Find(1)->highlight, r.first) << r.type;
        tick(100);
        EXPECT_EQ(BT_Find(1)->highlight, r.first - 100);
        // A type-4 button keeps its running highlight; others restart it.
        touch(100, 100);
        EXPECT_EQ(BT_Find(1)->highlight, r.type == 4 ? r.first - 100 : 150) << r.type;
        tick(r.first);
        EXPECT_EQ(BT_Find(1)->highlight, 0);
        EXPECT_EQ(BT_Find(1)->redraw, 1); // the released picture comes next
        tick(10);
        EXPECT_EQ(BT_Find(1)->redraw, 0);
    }
    sent();
}

// A type-4 button touched again during its highlight sends again, but only
// the first touch of a local path becomes a button message.
TEST_F(Button, ExecuteRetouch)
{
    create({btn(1, 4, 100, 100, {"P@Exec"}), btn(2, 4, 300, 100, {"LOCAL@Menu@Do#arg"}),
            btn(3, 2, 400, 100, {"LOCAL@Menu@Sel#v"})});
    touch(100, 100);
    tick(50);
    touch(100, 100);
    EXPECT_EQ(sent(), (Lines{"put P@Exec#true", "put P@Exec#true"}));
    EXPECT_EQ(BT_Find(1)->highlight, 100);
    PageSeen.clear();
    touch(300, 100);
    tick(50);
    touch(300, 100);
    EXPECT_EQ(count_msg(LMSG_BTNSEL), 1);
    tick(200);
    touch(300, 100);
    EXPECT_EQ(count_msg(LMSG_BTNSEL), 2);
    // Other types send it on every touch.
    PageSeen.clear();
    touch(400, 100);
    touch(400, 100);
    ASSERT_EQ(count_msg(LMSG_BTNSEL), 2);
    const Seen &s = PageSeen.back();
    EXPECT_EQ(s.path, "LOCAL@Menu@Sel");
    EXPECT_EQ(s.arg, "v");
    EXPECT_EQ(s.ax, MsgArg(BT_Find(3)->command[0]));
    EXPECT_EQ(s.cx, 0);
    EXPECT_EQ(sent(), Lines{});
}

// ---- notifications

TEST_F(Button, LampFromNotification)
{
    struct Row {
        int type;
        const char *tmpl, *value;
        int status;
    } rows[] = {
        {1, "P@On", "true", 1},       {1, "P@On", "True", 2},     {1, "P@On", "true ", 2},
        {1, "P@On", "false", 2},      {2, "P@Sel#Wipe", "Wipe", 1}, {2, "P@Sel#Wipe", "Mix", 2},
        {3, "P@Sel#Wipe", "Wipe", 1}, {3, "P@Sel#Wipe", "null", 2}, {4, "P@Exec", "true", 0},
        {5, "P@Lamp", "true", 1},     {5, "P@Lamp", "x", 2},        {6, "P@J#11750000", "true", 0},
        {7, "P@K", "true", 0},        {8, "P@T", "true", 0},        {11, "P@Pd", "true", 1},
        {12, "P@Pd", "false", 2},     {13, "P@Tr", "true", 1},      {14, "P@Tr", "0", 2},
        {16, "P@F", "true", 0},
    };
    for (const Row &r : rows) {
        create({btn(1, r.type, 100, 100, {r.tmpl})});
        tick(0);
        notify(BT_Find(1)->command[0], r.value);
        EXPECT_EQ(BT_GetStatus(1), r.status) << r.type << " " << r.value;
        EXPECT_EQ(BT_GetOnOff(1), r.status == 1 ? 1 : 0);
        EXPECT_STREQ(BT_Find(1)->tally[0], r.value);
        EXPECT_EQ(BT_Find(1)->redraw, 1) << r.type;
    }
}

TEST_F(Button, NotificationMatching)
{
    create({btn(1, 1, 100, 100, {"ab"}), btn(2, 1, 190, 100, {"ab", "Q@W"}), btn(3, 1, 280, 100, {"Q@W"})});
    // "ba" has the hash of "ab": the exact comparison rejects it.
    ASSERT_EQ(Hash("ba"), Hash("ab"));
    notify("ba", "true");
    EXPECT_EQ(BT_GetStatus(1), 0);
    EXPECT_STREQ(BT_Find(1)->tally[0], "");
    // One path serves every button and command that has it.
    notify("ab", "true");
    EXPECT_EQ(BT_GetStatus(1), 1);
    EXPECT_EQ(BT_GetStatus(2), 1);
    notify("Q@W", "v");
    EXPECT_STREQ(BT_Find(2)->tally[1], "v");
    EXPECT_EQ(BT_GetStatus(3), 2);
    // A wrong hash is not compared further; a cut-off button hears nothing.
    BT_Proc(MSG_COMMAND, MsgArg("ab"), MsgArg("false"), Hash("ab") + 1, 0);
    EXPECT_EQ(BT_GetStatus(1), 1);
    BT_SetCutoff(1, 1);
    notify("ab", "false");
    EXPECT_EQ(BT_GetStatus(1), 1);
    EXPECT_EQ(BT_GetStatus(2), 2);
    // A value longer than its field is cut.
    std::string longv(1500, 'v');
    notify("Q@W", longv.c_str());
    EXPECT_EQ(std::strlen(BT_Find(3)->tally[0]), 1023u);
    EXPECT_EQ(BT_Proc(99, 0, 0, 0, 0), 0);
}

TEST_F(Button, DisableConditions)
{
    struct Step {
        const char *path, *value;
        int state;
    };
    // "!Mix Color" disables for every value but "Mix Color"; each condition
    // is re-evaluated only when its own path is notified.
    std::vector<Step> steps = {
        {"M/E-1@Key1@Type@Fill Matte", "Mix Color", 0},
        {"M/E-1@Key1@Type@Fill Matte", "Matte", 1},
        {"M/E-1@Key1@Type@Fill Matte", "Mix Color", 0},
        {"M/E-1@Key1@Type@Key Type", "Chroma", 1},
        {"M/E-1@Key1@Type@Fill Matte", "Matte", 1},
        {"M/E-1@Key1@Type@Key Type", "Luminance", 1},
        {"M/E-1@Key1@Type@Fill Matte", "Mix Color", 0},
        {"M/E-1@Key1@Type@Key Type", "Key Wipe Pattern", 1},
        {"M/E-1@Key1@Type@Key Type", "Wipe", 0},
        {"M/E-1@Key1@Type@Data", "anything", 0},
    };
    create({btn(1, 2, 100, 100,
                {"P@Sel#A", "~@Fill Matte#!Mix Color", "~@Key Type#Chroma,Wipe Pattern,Key Wipe Pattern",
                 "~2@Type@Data#"})});
    for (const Step &s : steps) {
        notify(s.path, s.value);
        EXPECT_EQ(BT_GetVisible(1), s.state) << s.path << " = " << s.value;
    }
    EXPECT_STREQ(BT_Find(1)->tally[3], "anything");
    EXPECT_EQ(BT_Find(1)->disable[3], 0);
    // The flag of the disable call counts with the conditions.
    BT_SetDisable(1, 1);
    notify("M/E-1@Key1@Type@Fill Matte", "Mix Color");
    EXPECT_EQ(BT_GetVisible(1), 1);
    BT_SetDisable(1, 0);
    notify("M/E-1@Key1@Type@Fill Matte", "Mix Color");
    EXPECT_EQ(BT_GetVisible(1), 0);
}

// ---- knob column

TEST_F(Button, KnobOwnershipByTouch)
{
    create({btn(1, 2, 100, 100, {"P@A#x"}, kKnobTable, 0, "Clip"), btn(2, 2, 190, 100, {"P@B#y"}, kKnobTable, 0, "Gain"),
            btn(3, 7, 280, 100, {"LOCAL@Knob#k"}, -1), btn(4, 2, 370, 100, {"P@C#z"})});
    // Off: the select runs and the column moves.
    touch(100, 100);
    EXPECT_EQ(sent(), Lines{"put P@A#x"});
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    EXPECT_EQ(row.knob, 1);
    EXPECT_STREQ(NB_GetTitle(), "Clip");
    // On but not the owner: only the column moves, nothing is sent.
    notify("P@B", "y");
    tick(0);
    touch(190, 100);
    EXPECT_EQ(sent(), Lines{});
    EXPECT_EQ(BT_GetKnobAssign(), 2);
    EXPECT_EQ(row.knob, 2);
    EXPECT_STREQ(NB_GetTitle(), "Gain");
    EXPECT_EQ(BT_Find(1)->redraw, 1); // the previous owner
    // On and the owner: the select runs.
    touch(190, 100);
    EXPECT_EQ(sent(), Lines{"put P@B#y"});
    // A knob of -1 takes the column without a table; a local path carries
    // cx = 1 when the touch only moved the column.
    PageSeen.clear();
    touch(280, 100);
    EXPECT_EQ(BT_GetKnobAssign(), 3);
    EXPECT_STREQ(NB_GetTitle(), "Gain");
    ASSERT_EQ(count_msg(LMSG_BTNSEL), 1);
    EXPECT_EQ(PageSeen.back().cx, 0);
    BT_SetStatus(3, 1);
    BT_SetKnobAssign(1);
    PageSeen.clear();
    touch(280, 100);
    ASSERT_EQ(count_msg(LMSG_BTNSEL), 1);
    EXPECT_EQ(PageSeen.back().cx, 1);
    // A button without a knob leaves the column alone.
    touch(370, 100);
    EXPECT_EQ(BT_GetKnobAssign(), 3);
    sent();
}

TEST_F(Button, KnobOwnershipByNotification)
{
    create({btn(1, 1, 100, 100, {"P@A"}, kKnobTable, 0, "Clip"), btn(2, 1, 190, 100, {"P@B"}, kKnobTable, 0, "Gain")});
    // On, but not touched last: no ownership.
    notify("P@A", "true");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    BT_SetStatus(1, 2);
    touch(100, 100); // owns by the touch itself
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    BT_SetKnobAssign(-1);
    NB_CreateBlank();
    notify("P@A", "true");
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    EXPECT_EQ(row.knob, 1);
    EXPECT_STREQ(NB_GetTitle(), "Clip");
    // Turned off: the column is dropped.
    notify("P@A", "false");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(row.knob, -1);
    EXPECT_STREQ(NB_GetTitle(), "");
    // Turned on while another owns the column: it stays there.
    touch(100, 100);
    BT_SetKnobAssign(2);
    notify("P@A", "true");
    EXPECT_EQ(BT_GetKnobAssign(), 2);
    sent();
}

TEST_F(Button, KnobDropped)
{
    struct Row {
        const char *what;
    } rows[] = {{"condition"}, {"disable"}, {"cutoff"}, {"cutoffex"}, {"all"}};
    for (const Row &r : rows) {
        create({btn(1, 2, 100, 100, {"P@A#x", "P@D#off"}, kKnobTable, 0, "Clip")});
        touch(100, 100);
        ASSERT_EQ(BT_GetKnobAssign(), 1);
        std::string w = r.what;
        if (w == "condition")
            notify("P@D", "off");
        else if (w == "disable")
            BT_SetDisable(1, 1);
        else if (w == "cutoff")
            BT_SetCutoff(1, 1);
        else if (w == "cutoffex")
            BT_SetCutoffEx(1, 1);
        else
            BT_SetAllDisable(1);
        EXPECT_EQ(BT_GetKnobAssign(), -1) << w;
        EXPECT_EQ(row.knob, -1) << w;
        EXPECT_STREQ(NB_GetTitle(), "") << w;
    }
    // Enabling does not take the column.
    create({btn(1, 2, 100, 100, {"P@A#x"}, kKnobTable, 0, "Clip")});
    touch(100, 100);
    BT_SetDisable(1, 0);
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    sent();
}

// The page's remembered owner takes the column again at creation.
TEST_F(Button, KnobRememberedByPage)
{
    struct Row {
        intptr_t knob;
        int remembered;
        int owner;
        const char *title; // null: the column is left as it was
        bool knobs;        // the column shows the table's knob
    } rows[] = {{kKnobTable, 2, 2, "Gain", true},
                {-1, 2, 2, "Other", false}, // the empty column
                {kKnobTable, 5, -1, "Other", true},
                {kKnobTable, -1, -1, "Other", true}};
    for (const Row &r : rows) {
        NB_Create(kKnobs, MsgArg("Other"));
        row.knob = r.remembered;
        create({btn(1, 2, 100, 100, {"P@A#x"}, r.knob, 0, "Clip"), btn(2, 2, 190, 100, {"P@B#y"}, r.knob, 0, "Gain")});
        EXPECT_EQ(BT_GetKnobAssign(), r.owner) << r.remembered;
        EXPECT_STREQ(NB_GetTitle(), r.title) << r.knob;
        EXPECT_EQ(NB_GetKnob_info("Gain", nullptr, nullptr, 0) == 1, r.knobs) << r.knob;
    }
}

// The owner's special knob table follows the notified values of its data
// commands (not of its conditions, and not for codes 45, 55 and 59).
TEST_F(Button, SpecialKnobFollowsData)
{
    struct Row {
        intptr_t code;
        const char *path;
        bool rebuilt;
    } rows[] = {{7, "P@Data", true}, {45, "P@Data", false}, {55, "P@Data", false}, {59, "P@Data", false},
                {7, "P@Cond", false}, {kKnobTable, "P@Data", false}};
    for (const Row &r : rows) {
        create({btn(1, 2, 100, 100, {"P@A#x", "P@Data#", "P@Cond#off"}, r.code, 0, "Clip")});
        BT_SetKnobAssign(1);
        NB_Create(kKnobs, MsgArg("Other"));
        notify(r.path, "v");
        EXPECT_EQ(std::strcmp(NB_GetTitle(), "Other") != 0, r.rebuilt) << r.code << " " << r.path;
        // Not the owner: nothing is rebuilt.
        BT_SetKnobAssign(-1);
        NB_Create(kKnobs, MsgArg("Other"));
        notify(r.path, "w");
        EXPECT_STREQ(NB_GetTitle(), "Other");
    }
    sent();
}

TEST_F(Button, SelectResult)
{
    create({btn(1, 2, 100, 100, {"P@A#x"}), btn(2, 2, 190, 100, {"LOCAL@A#x"}), btn(3, 6, 280, 100, {"#11750000"})});
    EXPECT_EQ(bt_sel_normal(const_cast<ButtonEntry *>(BT_Find(1))), 0);
    EXPECT_EQ(bt_sel_normal(const_cast<ButtonEntry *>(BT_Find(2))), 1);
    EXPECT_EQ(bt_sel_normal(const_cast<ButtonEntry *>(BT_Find(3))), 0);
    EXPECT_EQ(sent(), Lines{"put P@A#x"});
    // Notifications of the lamp return 0, of the other commands 1.
    EXPECT_EQ(bt_tly_normal(const_cast<ButtonEntry *>(BT_Find(1)), 0, "P@A", "x"), 0);
    EXPECT_EQ(bt_tly_normal(const_cast<ButtonEntry *>(BT_Find(1)), 1, "P@B", "x"), 1);
}

// ---- calls of the pages

TEST_F(Button, CallsOnUnknownIds)
{
    create({btn(1, 2, 100, 100, {"P@A#x"})});
    EXPECT_EQ(BT_SetDisable(9, 1), 0);
    EXPECT_EQ(BT_SetAllDisable(0), 0);
    EXPECT_EQ(BT_SetCutoff(9, 1), 0);
    EXPECT_EQ(BT_SetCutoffEx(9, 1), 0);
    EXPECT_EQ(BT_GetVisible(9), -1);
    EXPECT_EQ(BT_SetCaption(9, "x"), 0);
    EXPECT_EQ(BT_SetCaption(1, nullptr), -1);
    EXPECT_EQ(BT_SetGroup(9, "g"), 0);
    EXPECT_EQ(BT_SetType(9, 3), 0);
    EXPECT_EQ(BT_SetPosition(9, 0, 0, 1, 1), 0);
    EXPECT_EQ(BT_SetStatus(9, 1), -1);
    EXPECT_EQ(BT_GetStatus(9), -1);
    EXPECT_EQ(BT_GetOnOff(9), 0);
    EXPECT_EQ(BT_SetKnob(9, -1), 0);
    EXPECT_EQ(BT_SetCommand(9, 0, "P@Z"), -1);
    EXPECT_EQ(BT_SetCommand_NoRemove(9, 0, "P@Z"), -1);
    EXPECT_EQ(BT_SetCommand_NoAdd(9, 0, "P@Z"), -1);
    EXPECT_EQ(BT_UndecidedRequest(nullptr, 1), -1);
    EXPECT_EQ(sent(), Lines{});
    const ButtonEntry *e = BT_Find(1);
    EXPECT_EQ(e->state, 0);
    EXPECT_EQ(e->status, 0);
    EXPECT_EQ(e->type, 2);
    EXPECT_EQ(e->knob, 0);
}

TEST_F(Button, DisableAndCutoff)
{
    create({btn(1, 2, 100, 100, {"P@A#x"}), btn(2, 2, 190, 100, {"P@B#y"}), btn(3, 2, 280, 100, {"P@C#y"})});
    tick(0);
    EXPECT_EQ(BT_SetDisable(1, 5), 0);
    EXPECT_EQ(BT_GetVisible(1), 1);
    EXPECT_EQ(BT_Find(1)->disable[7], 5);
    EXPECT_EQ(BT_Find(1)->redraw, 1);
    // A cut-off call on a disabled button with 0 enables it.
    EXPECT_EQ(BT_SetCutoff(1, 0), 0);
    EXPECT_EQ(BT_GetVisible(1), 0);
    EXPECT_EQ(BT_Find(1)->disable[7], 0);
    BT_SetCutoff(2, 1);
    EXPECT_EQ(BT_GetVisible(2), 2);
    // The disable calls make a cut-off button visible again, but the call
    // for all buttons leaves cut-off ones alone.
    BT_SetAllDisable(1);
    EXPECT_EQ(BT_GetVisible(1), 1);
    EXPECT_EQ(BT_GetVisible(2), 2);
    EXPECT_EQ(BT_GetVisible(3), 1);
    BT_SetDisable(2, 0);
    EXPECT_EQ(BT_GetVisible(2), 0);
    BT_SetCutoffEx(3, 1);
    EXPECT_EQ(BT_GetVisible(3), 2);
    // The cut-off call redraws the whole area on the next tick, the Ex call
    // the button only.
    tick(0);
    tick(0);
    for (int id : {1, 2, 3})
        EXPECT_EQ(BT_Find(id)->redraw, 0);
    BT_SetCutoffEx(3, 0);
    EXPECT_EQ(BT_Find(1)->redraw, 0);
    EXPECT_EQ(BT_Find(3)->redraw, 1);
    tick(0);
    // The cut-off call flags no single button: the area follows on the
    // next tick (also for an unknown id).
    BT_SetCutoff(1, 0);
    EXPECT_EQ(BT_Find(1)->redraw, 0);
    tick(0);
    tick(0);
    BT_SetCutoff(9, 0);
    EXPECT_EQ(BT_Find(3)->redraw, 0);
    tick(0);
    for (int id : {1, 2, 3})
        EXPECT_EQ(BT_Find(id)->redraw, 1) << id;
    sent();
}

TEST_F(Button, SettersAndGetters)
{
    create({btn(1, 2, 100, 100, {"P@A#x"}, 0, 0, "One")});
    tick(0);
    static const char cap[] = "New";
    EXPECT_EQ(BT_SetCaption(1, cap), 0);
    EXPECT_EQ(BT_Find(1)->caption, cap);
    EXPECT_EQ(BT_Find(1)->redraw, 1);
    EXPECT_EQ(BT_SetType(1, 4), 0);
    EXPECT_EQ(BT_Find(1)->type, 4);
    EXPECT_EQ(BT_SetStatus(1, 3), 0);
    EXPECT_EQ(BT_GetStatus(1), 3);
    EXPECT_EQ(BT_GetOnOff(1), 0);
    BT_SetStatus(1, 1);
    EXPECT_EQ(BT_GetOnOff(1), 1);
    EXPECT_EQ(BT_SetKnob(1, kKnobTable), 0);
    EXPECT_EQ(BT_Find(1)->knob, kKnobTable);
    EXPECT_STRNE(NB_GetTitle(), "New"); // the column is not rebuilt
    EXPECT_EQ(BT_SetKnobAssign(7), 0);  // any id is accepted
    EXPECT_EQ(BT_GetKnobAssign(), 7);
    EXPECT_EQ(row.knob, 7);
    BT_SetKnobAssign(1);
    tick(0);
    EXPECT_EQ(BT_SetKnobAssign(-1), 0);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(BT_Find(1)->redraw, 1); // the former owner
    EXPECT_EQ(BT_SetGroup(1, "Grp"), 0);
    EXPECT_STREQ(BT_Find(1)->group, "Grp");
    sent();
}

TEST_F(Button, SetCommand)
{
    struct Row {
        int which; // 0 SetCommand, 1 NoRemove, 2 NoAdd
        const char *old_tmpl, *new_tmpl;
        Lines expect;
        int read_only;
    } rows[] = {
        {0, "P@Old#x", "~@Key Type#Luma", {"remove P@Old", "add M/E-1@Key1@Type@Key Type"}, 0},
        {0, "LOCAL@Old", "P@New", {"add P@New"}, 0},
        {0, "LOCAL@Old", "LOCAL@New", {"add LOCAL@New"}, 0},
        {1, "P@Old", "P@New", {"add P@New"}, 0},
        {2, "P@Old", "P@New", {"read P@New"}, 1},
    };
    for (const Row &r : rows) {
        create({btn(1, 2, 100, 100, {r.old_tmpl})});
        notify(BT_Find(1)->command[0], "v");
        tick(0);
        int rc = r.which == 0   ? BT_SetCommand(1, 0, r.new_tmpl)
                 : r.which == 1 ? BT_SetCommand_NoRemove(1, 0, r.new_tmpl)
                                : BT_SetCommand_NoAdd(1, 0, r.new_tmpl);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(sent(), r.expect) << r.new_tmpl;
        const ButtonEntry *e = BT_Find(1);
        EXPECT_EQ(e->status, 0);
        EXPECT_EQ(e->redraw, 1);
        EXPECT_EQ(e->read_only, r.read_only);
        EXPECT_EQ(e->hash[0], Hash(e->command[0]));
        notify(e->command[0], "x");
        EXPECT_STREQ(e->tally[0], "x");
    }
    // A later command slot; an absent template empties it.
    create({btn(1, 2, 100, 100, {"P@A#x", "P@D#on"})});
    EXPECT_EQ(BT_SetCommand(1, 1, "P@E#off"), 0);
    EXPECT_EQ(sent(), (Lines{"remove P@D", "add P@E"}));
    EXPECT_STREQ(BT_Find(1)->argument[1], "off");
    EXPECT_EQ(BT_SetCommand(1, 1, nullptr), 0);
    EXPECT_EQ(sent(), (Lines{"remove P@E"}));
    EXPECT_EQ(BT_Find(1)->hash[1], -1);
    EXPECT_STREQ(BT_Find(1)->command[1], "");
    // A read-once button set by the call is read again at creation and
    // never removed.
    create({btn(1, 2, 100, 100, {"P@A#x"})});
    BT_SetCommand_NoAdd(1, 0, "P@R");
    sent();
    EXPECT_EQ(BT_Create(nullptr, 0), 1);
    EXPECT_EQ(sent(), Lines{});
}

TEST_F(Button, UndecidedRequest)
{
    struct Row {
        int type;
        const char *tmpl, *line;
        int mark, undecided, status;
    } rows[] = {
        {2, "P@Sel#Wipe", "P@Sel#Wipe", 1, 1, 1},
        {2, "P@Sel#Wipe", "P@Sel#Mix", 1, 0, 2},
        {3, "P@Sel#Wipe", "P@Sel#Mix", 1, 0, 2},
        {2, "P@Sel#Wipe", "P@Sel#Wipe", 0, 0, 1},
        {1, "P@On", "P@On#true", 1, 1, 1},
        {4, "P@Ex", "P@Ex#true", 1, 1, 0},
        {2, "P@Sel#Wipe", "P@Other#Wipe", 1, 0, 0},
        {1, "P@On", "P@On", 1, 1, 2},
    };
    for (const Row &r : rows) {
        create({btn(1, r.type, 100, 100, {r.tmpl})});
        tick(0);
        EXPECT_EQ(BT_UndecidedRequest(r.line, r.mark), 0);
        const ButtonEntry *e = BT_Find(1);
        EXPECT_EQ(e->undecided, r.undecided) << r.line;
        EXPECT_EQ(e->status, r.status) << r.line;
        EXPECT_EQ(e->redraw, std::strcmp(r.line, "P@Other#Wipe") ? 1 : 0) << r.line;
    }
    sent();
}

// ---- drawing

// The rectangle of a button against a picture of the graphics set.
int picture_mismatches(const menu_kit::Screen &s, int x1, int y1, const char *name)
{
    SDL_Surface *pic = GFX_Get(name);
    if (!pic)
        return -1;
    int bad = 0;
    for (int y = 0; y < pic->h; y++)
        for (int x = 0; x < pic->w; x++)
            bad += s.pixel(x1 + x, y1 + y) != menu_kit::surface_rgb(pic, x, y);
    return bad;
}

TEST_F(Button, PictureByTypeAndState)
{
    struct Row {
        int type;
        bool knob;
        int status, state;
        bool pressed, owner;
        const char *picture;
    } rows[] = {
        {1, true, 1, 1, false, false, "TGA_o1_dis"},   {2, true, 2, 1, false, false, "TGA_o0_dis"},
        {1, true, 0, 0, false, false, "TGA_p0o0a0"},   {2, true, 2, 0, false, true, "TGA_p0o0a1"},
        {3, true, 1, 0, false, false, "TGA_p0o1a0"},   {1, true, 1, 0, false, true, "TGA_p0o1a1"},
        {1, true, 2, 0, true, false, "TGA_p1o0a0"},    {1, true, 2, 0, true, true, "TGA_p1o0a1"},
        {2, true, 1, 0, true, false, "TGA_p1o1a0"},    {2, true, 1, 0, true, true, "TGA_p1o1a1"},
        {1, false, 3, 1, false, false, "TGL_o2_dis"},  {1, false, 1, 1, false, false, "TGL_o1_dis"},
        {1, false, 2, 1, false, false, "TGL_o0_dis"},  {1, false, 0, 0, false, false, "TGL_p0o0"},
        {2, false, 1, 0, false, false, "TGL_p0o1"},    {3, false, 3, 0, false, false, "TGL_p0o2"},
        {1, false, 2, 0, true, false, "TGL_p1o0"},     {1, false, 1, 0, true, false, "TGL_p1o1"},
        {1, false, 3, 0, true, false, "TGL_p1o2"},     {4, false, 1, 1, false, false, "EXE_dis"},
        {4, false, 0, 0, false, false, "EXE_p0o0"},    {4, false, 1, 0, false, false, "EXE_p0o1"},
        {4, false, 0, 0, true, false, "EXE_p1o1"},     {5, false, 1, 1, false, false, "EXE_dis"},
        {5, false, 2, 0, false, false, "EXE_p0o0"},    {5, false, 1, 0, false, false, "EXE_p0o1"},
        {5, false, 2, 0, true, false, "EXE_p1o0"},     {5, false, 1, 0, true, false, "EXE_p1o1"},
        {7, true, 0, 1, false, false, "TGA_o0_dis"},   {7, true, 1, 0, false, false, "TGA_p0o0a0"},
        {7, true, 0, 0, false, true, "TGA_p0o1a1"},    {7, true, 0, 0, true, false, "TGA_p1o0a0"},
        {7, true, 0, 0, true, true, "TGA_p1o1a1"},     {8, false, 0, 1, false, false, "TAB_dis"},
        {8, false, 0, 0, true, false, "TAB_p1"},       {8, false, 0, 0, false, false, "TAB_p0"},
        {6, false, 0, 1, false, false, "JMP_dis"},     {6, false, 0, 0, true, false, "JMP_p1"},
        {6, false, 0, 0, false, false, "JMP_p0"},      {9, false, 0, 1, false, false, "JMP_10_dis"},
        {9, false, 0, 0, true, false, "JMP_10_p1"},    {10, false, 0, 0, false, false, "JMP_Key_p0"},
        {10, false, 0, 1, false, false, "JMP_Key_dis"}, {15, false, 0, 0, true, false, "JMP_Pop_p1"},
        {15, false, 0, 1, false, false, "JMP_Pop_dis"}, {16, false, 0, 0, false, false, "JMP_Find_p0"},
        {16, false, 0, 1, false, false, "JMP_Find_dis"}, {11, false, 1, 1, false, false, "PD_dis"},
        {11, false, 2, 0, false, false, "PD_p0o0"},    {11, false, 1, 0, false, false, "PD_p0o1"},
        {11, false, 2, 0, true, false, "PD_p1o0"},     {11, false, 1, 0, true, false, "PD_p1o1"},
        {12, false, 1, 1, false, false, "PD_dis"},     {12, false, 2, 0, false, false, "PDl_p0o0"},
        {12, false, 1, 0, false, false, "PDl_p0o1"},   {12, false, 2, 0, true, false, "PDl_p1o0"},
        {12, false, 1, 0, true, false, "PDl_p1o1"},    {13, false, 1, 1, false, false, "TRR_p0o0"},
        {13, false, 2, 0, false, false, "TRR_p0o0"},   {13, false, 1, 0, false, false, "TRR_p0o1"},
        {13, false, 2, 0, true, false, "TRR_p1o1"},    {14, false, 1, 1, false, false, "TRL_p0o0"},
        {14, false, 1, 0, false, false, "TRL_p0o1"},   {14, false, 0, 0, true, false, "TRL_p1o1"},
    };
    for (const Row &r : rows) {
        ButtonEntry *e = styled(btn(1, r.type, 100, 100, {"LOCAL@X"}, r.knob ? -1 : 0), r.status, r.state, r.owner,
                                r.pressed);
        TDL_FillRectS(90, 90, 300, 300, 0x123456);
        bt_drw_normal(e);
        EXPECT_EQ(e->redraw, 0);
        EXPECT_EQ(picture_mismatches(screen, 100, 100, r.picture), 0)
            << r.type << " knob " << r.knob << " status " << r.status << " state " << r.state << " pressed "
            << r.pressed << " owner " << r.owner << " -> " << r.picture;
    }
    // Cut off: the rectangle takes the page background.
    create({btn(1, 1, 100, 100, {"P@A"})});
    BT_SetCutoffEx(1, 1);
    TDL_FillRectS(90, 90, 300, 300, 0x123456);
    tick(0);
    EXPECT_EQ(px(100, 100), kPageBg);
    EXPECT_EQ(px(184, 165), kPageBg);
    EXPECT_EQ(px(185, 166), 0x123456u);
    sent();
}

// The first pixel of the caption colour in the caption box, scanning rows.
uint32_t caption_colour(const menu_kit::Screen &s, int x1, int y1, int off, const char *pic_name)
{
    SDL_Surface *pic = GFX_Get(pic_name);
    for (int y = y1 + off; y < y1 + off + 30; y++)
        for (int x = x1 + 10; x < x1 + 40; x++)
            if (s.pixel(x, y) != menu_kit::surface_rgb(pic, x - x1, y - y1))
                return s.pixel(x, y);
    return 0x123456;
}

TEST_F(Button, CaptionColour)
{
    struct Row {
        int type;
        const char *caption;
        int status, state;
        bool pressed, owner;
        int off;
        const char *picture;
        uint32_t colour;
    } rows[] = {
        {1, "WW", 0, 0, false, false, 12, "TGL_p0o0", 0xFFFFFF},  {1, "WW", 1, 0, false, false, 12, "TGL_p0o1", 0x000000},
        {1, "WW", 3, 0, false, false, 12, "TGL_p0o2", 0x000000},  {1, "WW", 2, 1, false, false, 12, "TGL_o0_dis", 0x808080},
        {1, "WW", 1, 1, false, false, 12, "TGL_o1_dis", 0x000000}, {4, "WW", 0, 0, true, false, 13, "EXE_p1o1", 0x000000},
        {4, "WW", 0, 0, false, false, 12, "EXE_p0o0", 0xFFFFFF},  {7, "WW", 0, 0, false, true, 12, "TGA_p0o1a1", 0x000000},
        {7, "WW", 0, 0, false, false, 12, "TGA_p0o0a0", 0xFFFFFF}, {11, "WW", 2, 1, false, false, 6, "PD_dis", 0x313A41},
        {12, "WW", 2, 1, false, false, 12, "PD_dis", 0x313A41},   {11, "Register", 2, 0, false, false, 6, "PD_p0o0", 0xE48B1B},
        {11, "Register", 1, 0, false, false, 6, "PD_p0o1", 0xE48B1B}, {11, "Register", 2, 1, false, false, 6, "PD_dis", 0x313A41},
        {11, "Registers", 2, 0, false, false, 6, "PD_p0o0", 0xFFFFFF}, {8, "WW", 0, 0, false, false, 10, "TAB_p0", 0xFFFFFF},
    };
    for (const Row &r : rows) {
        ButtonEntry *e = styled(btn(1, r.type, 100, 100, {"LOCAL@X"}, r.type == 7 ? -1 : 0, 0, r.caption), r.status,
                                r.state, r.owner, r.pressed);
        bt_drw_normal(e);
        EXPECT_EQ(caption_colour(screen, 100, 100, r.off, r.picture), r.colour)
            << r.type << " " << r.caption << " status " << r.status << " state " << r.state;
    }
}

TEST_F(Button, CaptionPlacement)
{
    // Wrapped captions start at (x1 + 10 + m, y1 + offset + m); pressed
    // buttons move it one pixel right and down. Transfers centre it.
    struct Row {
        int type;
        bool pressed;
        int x, y; // first caption pixel expected
        const char *picture;
    } rows[] = {
        {1, false, 110, 112, "TGL_p0o0"}, {1, true, 111, 113, "TGL_p1o0"}, {8, false, 110, 110, "TAB_p0"},
        {11, false, 110, 106, "PD_p0o0"}, {12, false, 110, 112, "PDl_p0o0"},
    };
    for (const Row &r : rows) {
        create({btn(1, r.type, 100, 100, {"LOCAL@X"}, 0, 0, "W")});
        ButtonEntry *e = const_cast<ButtonEntry *>(BT_Find(1));
        e->highlight = r.pressed ? 150 : 0;
        bt_drw_normal(e);
        SDL_Surface *pic = GFX_Get(r.picture);
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(px(r.x, r.y), 0xFFFFFFu) << r.type << r.pressed;
        EXPECT_EQ(px(r.x - 1, r.y), menu_kit::surface_rgb(pic, r.x - 1 - 100, r.y - 100)) << r.type << r.pressed;
        EXPECT_EQ(px(r.x, r.y - 1), menu_kit::surface_rgb(pic, r.x - 100, r.y - 1 - 100)) << r.type << r.pressed;
    }
    // Centred in (x1 + 10, y1 + 30)-(x1 + w - 11, y1 + h - 1).
    create({btn(1, 13, 100, 100, {"LOCAL@X"}, 0, 0, "W")});
    bt_drw_normal(const_cast<ButtonEntry *>(BT_Find(1)));
    SDL_Surface *pic = GFX_Get("TRR_p0o0");
    int cx = (110 + 100 + pic->w - 11) / 2;
    EXPECT_EQ(px(cx, 100 + 30 + (pic->h - 31) / 2), 0xFFFFFFu);
}

TEST_F(Button, CaptionsBreakBetweenWords)
{
    // The ordinary draw's box is 74 pixels wide on a toggle: twelve glyphs
    // of the synthetic font (solid blocks 6 pixels wide, blanks too; "i"
    // 3) to a line. Each line shows as a white run from the caption's
    // left, one font height (13) apart.
    struct Row {
        const char *caption;
        std::vector<std::string> lines;
    } rows[] = {
        {"10Key Reg Assign", {"10Key Reg", "Assign"}},
        {"Setup>PNL\n10Key Reg Assign", {"Setup>PNL", "10Key Reg", "Assign"}},
        {"Edit Key Frame", {"Edit Key", "Frame"}},
        {"Interpolation", {"Interpolatio", "n"}},
        {"M/E\n  1", {"M/E", "  1"}},
    };
    for (const Row &r : rows) {
        create({btn(1, 1, 100, 100, {"LOCAL@X"}, 0, 0, r.caption)});
        bt_drw_normal(const_cast<ButtonEntry *>(BT_Find(1)));
        for (size_t k = 0; k <= r.lines.size(); k++) {
            const std::string line = k < r.lines.size() ? r.lines[k] : "";
            const int y = 112 + 13 * static_cast<int>(k) + 1;
            int run = 0;
            while (px(110 + run, y) == 0xFFFFFFu)
                run++;
            int width = 0;
            for (char ch : line)
                width += menu_kit::glyph_width(ch);
            EXPECT_EQ(run, width) << r.caption << ", line " << k;
        }
    }
}

TEST_F(Button, LineSymbols)
{
    struct Pt {
        int dx, dy;
    };
    struct Row {
        const char *caption;
        std::vector<Pt> on, off;
    } rows[] = {
        {"_RISING", {{30, 15}, {54, 15}, {30, 35}, {55, 35}, {20, 35}, {29, 35}, {64, 35}}, {{20, 15}, {42, 35}}},
        {"_FALLING", {{30, 35}, {54, 35}, {30, 15}, {20, 15}, {64, 15}}, {{20, 35}, {42, 15}}},
        {"_ANY", {{22, 15}, {31, 15}, {52, 35}, {61, 35}, {32, 15}, {41, 24}, {51, 34}, {32, 35}, {51, 16}}, {{42, 15}, {22, 25}}},
        {"_LEVEL", {{42, 15}, {42, 35}, {20, 35}, {41, 35}, {64, 15}}, {{20, 15}, {64, 35}}},
    };
    for (const Row &r : rows) {
        for (int pressed = 0; pressed <= 1; pressed++) {
            create({btn(1, 1, 100, 100, {"P@A"}, 0, 0, r.caption)});
            ButtonEntry *e = const_cast<ButtonEntry *>(BT_Find(1));
            e->highlight = pressed ? 150 : 0;
            BT_SetStatus(1, 1); // black caption
            e->highlight = pressed ? 150 : 0;
            bt_drw_normal(e);
            for (const Pt &p : r.on)
                EXPECT_EQ(px(100 + pressed + p.dx, 100 + pressed + p.dy), 0x000000u)
                    << r.caption << " " << p.dx << "," << p.dy << " pressed " << pressed;
            for (const Pt &p : r.off)
                EXPECT_NE(px(100 + pressed + p.dx, 100 + pressed + p.dy), 0x000000u)
                    << r.caption << " " << p.dx << "," << p.dy;
        }
    }
    // Another caption beginning with "_" is text.
    create({btn(1, 1, 100, 100, {"P@A"}, 0, 0, "_W")});
    bt_drw_normal(const_cast<ButtonEntry *>(BT_Find(1)));
    EXPECT_EQ(px(110, 112), 0xFFFFFFu);
    sent();
}

TEST_F(Button, DebugAndUndecidedMarks)
{
    struct Row {
        int type, status, debug, undecided, state;
        bool question, mark;
    } rows[] = {
        {1, 0, 1, 0, 0, true, false},  {1, 2, 1, 0, 0, false, false}, {1, 0, 0, 0, 0, false, false},
        {4, 0, 1, 0, 0, false, false}, {16, 0, 1, 0, 0, true, false}, {13, 0, 1, 0, 0, true, false},
        {2, 1, 0, 1, 0, false, true},  {2, 1, 0, 1, 1, false, false},
    };
    for (const Row &r : rows) {
        GL_DebugMode = r.debug;
        create({btn(1, r.type, 100, 100, {"P@A"})});
        BT_SetStatus(1, r.status);
        if (r.state)
            BT_SetDisable(1, 1);
        ButtonEntry *e = const_cast<ButtonEntry *>(BT_Find(1));
        e->undecided = r.undecided;
        bt_drw_normal(e);
        EXPECT_EQ(px(170, 135) == 0xFFC800u, r.question) << r.type << " " << r.status;
        EXPECT_EQ(px(115, 150) == 0xFFFF00u, r.mark) << r.type << " " << r.undecided;
    }
    GL_DebugMode = 0;
    sent();
}

TEST_F(Button, GroupFrames)
{
    static const char grp_a[] = "Fill", grp_b[] = "@Border", grp_c[] = "#Hash";
    create({btn(1, 1, 100, 100, {"P@A"}, 0, 0, "", grp_a), btn(2, 1, 190, 100, {"P@B"}, 0, 0, "", grp_a),
            btn(3, 1, 100, 200, {"P@C"}, 0, 0, "", grp_b), btn(4, 1, 300, 200, {"P@D"}, 0, 0, "", grp_c),
            btn(5, 1, 500, 300, {"P@E"})});
    int wa = TDL_GetSymbolWidth("Fill", 3), wb = TDL_GetSymbolWidth("Border", 3);
    // Group "Fill": (100,100)-(274,165); frame 0x3C5096.
    struct Pt {
        int x, y;
        uint32_t c;
    } pts[] = {
        {96, 91, 0x3C5096},        {278, 97, 0x3C5096},      {96, 167, 0x3C5096},     {278, 120, 0x3C5096},
        {150, 167, 0x3C5096},      {107, 83, 0x3C5096},      {112 + wa, 90, 0x3C5096}, {108, 84, 0x231E28},
        {111 + wa, 96, 0x231E28},  {110, 85, 0xFFFFFF},
        // Group "@Border": the caption without "@", frame 0x555555.
        {96, 195, 0x555555},       {107, 183, 0x555555},     {112 + wb, 190, 0x555555}, {110, 185, 0xFFFFFF},
        // Group "#Hash": framed in the usual colour.
        {296, 195, 0x3C5096},
    };
    // Nothing outside the buttons is drawn until the first tick draws the
    // buttons; the frames were drawn at creation.
    for (const Pt &p : pts)
        EXPECT_EQ(px(p.x, p.y), p.c) << p.x << "," << p.y;
    EXPECT_NE(px(496, 295), 0x3C5096u); // no group, no frame
    // A group change redraws the area: the old frame is cleared.
    BT_SetGroup(2, nullptr);
    BT_SetGroup(1, nullptr);
    tick(0);
    EXPECT_EQ(px(96, 91), kPageBg);
    EXPECT_EQ(px(107, 83), kPageBg);
    EXPECT_EQ(px(96, 195), 0x555555u);
    tick(0);
    // A cut-off button leaves its group.
    BT_SetCutoff(4, 1);
    tick(0);
    EXPECT_EQ(px(296, 195), kPageBg);
    for (int id : {1, 2, 3, 5})
        EXPECT_EQ(BT_Find(id)->redraw, 1);
    sent();
}

} // namespace
