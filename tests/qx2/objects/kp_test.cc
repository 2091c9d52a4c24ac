// The key-frame path object: building the group list for the referenced
// effects processor, its subscriptions, notifications, cells, choices,
// knobs, scrolling and wheel.
#include "qx2/draw/scrollbar.h"
#include "qx2/draw/window.h"
#include "qx2/objects/kp.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

int no_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
const PageProcDef kNoProc = {no_proc, nullptr};
PageTable EmptyPage{};

// KP_Create receives no row count, so a table has to finish with this row of null caption and
// path.
constexpr PathDef kEnd = {nullptr, 0, 0, 0, 0, nullptr, 0};

// Twelve groups "G1" ... "G12" on "ButtonTest@G<n>@", the first with a page.
std::vector<PathDef> twelve()
{
    // PathDef keeps bare pointers. String literals live as long as the program, so the returned
    // rows stay valid after this function ends.
    static const char *const caps[12] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "G10", "G11", "G12"};
    static const char *const paths[12] = {"ButtonTest@G1@", "ButtonTest@G2@", "ButtonTest@G3@", "ButtonTest@G4@", "ButtonTest@G5@", "ButtonTest@G6@",
                                          "ButtonTest@G7@", "ButtonTest@G8@", "ButtonTest@G9@", "ButtonTest@G10@", "ButtonTest@G11@", "ButtonTest@G12@"};
    std::vector<PathDef> rows;
    for (int i = 0; i < 12; i++)
        rows.push_back({caps[i], 1, 1, 1, 0, paths[i], i == 0 ? 0x62110000u : 0u});
    rows.push_back(kEnd);
    return rows;
}

// Fixture that puts the shared runtime globals into a known state around each test. Input goes in
// through KP_Proc messages. Results come back from the KP_ getters, the screen pixels and the text
// lines that the stub daemon collected.
class KeyFramePath : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        // A fatal failure here makes gtest skip the test body, though TearDown still runs.
        ASSERT_TRUE(daemon.open());
        EmptyPage = {};
        EmptyPage.slots[0] = {OBJ_PC, &kNoProc, 0};
        Page = &EmptyPage;
        // The low digit of the reference selects the model in GL_VqeModel[0], the high digit the
        // one in GL_VqeModel[1]. Zero means that no processor is referenced, and then no list is
        // built.
        SYS_VQEReference = 0x01;
        GL_VqeModel[0] = 1;
        GL_VqeModel[1] = 5;
        GL_NowPage = 0x62210000;
        GL_CreatePage = 0;
        menu_kit::link_graphics();
    }
    void TearDown() override
    {
        // Drop the list while the daemon is still open, because removing it sends "remove" lines.
        // The table member is destroyed only after TearDown, so its rows are still there at this
        // point.
        KP_Create(nullptr, 0);
        NB_Create(nullptr, 0);
        Window_Reset();
        Objects_Reset();
        menu_kit::reset_runtime();
        Page = nullptr;
        SYS_VQEReference = 0;
        GL_VqeModel[0] = GL_VqeModel[1] = 0;
        GL_NowPage = 0;
        GL_CreatePage = 0;
        daemon.close();
    }
    // Reading also empties the collected lines: a second call returns only what was sent since the
    // first. Tests use a bare call to discard earlier traffic.
    Lines sent() { return daemon.sent(); }
    bool has(const Lines &l, const std::string &s) { return std::find(l.begin(), l.end(), s) != l.end(); }
    // Copies the rows into the fixture so that they outlive the caller's vector, then throws away
    // the subscription lines. A test that wants to see those lines must call KP_Create directly.
    // The result 0 also comes back when no processor is referenced, so KP_GetMax is the real sign
    // of a built list.
    int build(const std::vector<PathDef> &rows)
    {
        table = rows;
        int r = KP_Create(table.data(), 0);
        sent();
        return r;
    }
    // Delivers a setting change as the message loop would. The hash must belong to the same path,
    // so it is computed here and not left to the tests.
    static void notify(const char *path, const char *value)
    {
        KP_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value), Hash(path), 0);
    }
    // Changed cells are painted on a tick, so tests that read row pixels after a notification or a
    // scroll call this first.
    static void tick() { KP_Proc(MSG_TICK, 10, 0, 0, 0); }
    static void touch(int x, int y) { KP_Proc(MSG_TOUCHDOWN, x, y, 0, 0); }
    // Top of visible row b, counted from the current top line and not from the first group. Row 0
    // starts at 120 and row 8 ends at 120 + 45 x 9 = 525, where the scroll bar ends too (75 +
    // 450).
    static int row_y(int b) { return 120 + 45 * b; }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }
    menu_kit::Screen screen;
    menu_kit::StubDaemon daemon;
    std::vector<PathDef> table;
};

TEST_F(KeyFramePath, NoReferencedProcessorBuildsNothing)
{
    SYS_VQEReference = 0x00;
    std::vector<PathDef> rows = twelve();
    EXPECT_EQ(KP_Create(rows.data(), 0), 0);
    EXPECT_EQ(KP_GetMax(), 0);
    EXPECT_EQ(KP_IsScrollbar(), 0);
    EXPECT_EQ(SB_GetInfo(0).in_use, 0);
    // With a list built, its bar would start at x 653. Without one the wheel position must be
    // refused.
    int16_t x = 660, y = 300;
    EXPECT_EQ(KP_ConvPosForWheel(&x, &y, 4), 0);
    EXPECT_TRUE(sent().empty());
    // A touch where the first row would be must choose nothing; -1 stands for no chosen group.
    touch(300, row_y(0) + 10);
    EXPECT_EQ(KP_GetNowline(), -1);
}

// The first character of a caption can be a condition on the model, and it is stripped from the
// caption that is kept. In these cases "!" shows the row for model 1 only, "#" for any but 0, "%"
// for any but 5 and "|" only for 5.
TEST_F(KeyFramePath, CaptionMarksShowRowsByModel)
{
    const std::vector<PathDef> rows = {
        {"!NotLow", 1, 0, 0, 0, "ButtonTest@A@", 0}, {"#NotZero", 1, 0, 0, 0, "ButtonTest@B@", 0},
        {"%NotFive", 1, 0, 0, 0, "ButtonTest@C@", 0}, {"|OnlyFive", 1, 0, 0, 0, "ButtonTest@D@", 0},
        {"Plain", 1, 0, 0, 0, "ButtonTest@E@", 0},    kEnd,
    };
    // The two models differ in each case, so reading the wrong processor shows up. With reference
    // 0x10 and models 0 and 5, taking the first model would give "NotFive" in place of "NotZero"
    // and "OnlyFive".
    struct Row {
        int ref, model0, model1;
        std::vector<std::string> shown;
    } cases[] = {
        {0x01, 0, 9, {"NotFive", "Plain"}},
        {0x01, 1, 9, {"NotLow", "NotZero", "NotFive", "Plain"}},
        {0x01, 4, 9, {"NotZero", "NotFive", "Plain"}},
        {0x01, 5, 9, {"NotZero", "OnlyFive", "Plain"}},
        {0x10, 0, 5, {"NotZero", "OnlyFive", "Plain"}}, // the second processor's model
        {0x20, 9, 0, {"NotFive", "Plain"}},
    };
    for (const Row &c : cases) {
        SYS_VQEReference = c.ref;
        GL_VqeModel[0] = c.model0;
        GL_VqeModel[1] = c.model1;
        ASSERT_EQ(build(rows), 0);
        std::vector<std::string> got;
        for (int i = 0; i < KP_GetMax(); i++)
            got.push_back(KP_GetEntry(i)->caption);
        EXPECT_EQ(got, c.shown) << std::hex << c.ref << " " << c.model0 << " " << c.model1;
        KP_Create(nullptr, 0);
    }
}

// The three flags after the caption decide which of Xpt, Hue and Curve a group subscribes, and
// Curve brings the three spline values with it. The item name is appended directly, so the group
// path must end in "@".
TEST_F(KeyFramePath, SubscribesEachGroupsSettingsAndRemovesThem)
{
    const std::vector<PathDef> rows = {
        {"All", 1, 1, 1, 0, "M/E-1@Key Frame@Path@All@", 0},
        {"Xpt only", 1, 0, 0, 1, "M/E-1@Key Frame@Path@Trans@", 0},
        kEnd,
    };
    table = rows;
    ASSERT_EQ(KP_Create(table.data(), 0), 0);
    const Lines add = {"add M/E-1@Key Frame@Path@All@Xpt",
                       "add M/E-1@Key Frame@Path@All@Hue",
                       "add M/E-1@Key Frame@Path@All@Curve",
                       "add M/E-1@Key Frame@Path@All@Curve@Spline@Tens",
                       "add M/E-1@Key Frame@Path@All@Curve@Spline@Bias",
                       "add M/E-1@Key Frame@Path@All@Curve@Spline@Cont",
                       "add M/E-1@Key Frame@Path@Trans@Xpt"};
    // Whole lists are compared, so the order counts as well: group by group, and in a fixed item
    // order within each.
    EXPECT_EQ(sent(), add);
    EXPECT_EQ(KP_IsScrollbar(), 1);
    EXPECT_EQ(SB_GetInfo(0).x, 653);
    EXPECT_EQ(SB_GetInfo(0).y, 75);
    EXPECT_EQ(SB_GetInfo(0).height, 450);
    EXPECT_EQ(px(120, 80), 0x003241u); // the header band
    // A null table removes the list and returns 1, unlike the 0 of a successful build.
    EXPECT_EQ(KP_Create(nullptr, 0), 1);
    Lines remove = add;
    for (std::string &l : remove)
        l.replace(0, 3, "remove");
    EXPECT_EQ(sent(), remove);
    EXPECT_EQ(KP_GetMax(), 0);
    EXPECT_EQ(KP_IsScrollbar(), 0);
}

// The rows run on one entry and build on each other, so their order matters. After "Long" sets Hue
// to 4, "Purple" resets it to -1 while Xpt stays 1. A value not in the list gives -1 and does not
// keep the old index. The comparison is case-sensitive, as "enable" shows.
TEST_F(KeyFramePath, NotificationsSetTheIndexesAndValues)
{
    ASSERT_EQ(build(twelve()), 0);
    struct Row {
        const char *item, *value;
        int xpt, hue, curve;
    } rows[] = {
        {"Xpt", "Enable", 0, -1, -1},   {"Xpt", "Disable", 1, -1, -1}, {"Hue", "Long", 1, 4, -1},
        {"Hue", "Purple", 1, -1, -1},   {"Hue", "Short", 1, 5, -1},    {"Curve", "S-Curve", 1, 5, 3},
        {"Curve", "Spline", 1, 5, 4},   {"Curve", "", 1, 5, -1},       {"Xpt", "enable", -1, 5, -1},
    };
    for (const Row &r : rows) {
        std::string path = std::string("ButtonTest@G2@") + r.item;
        notify(path.c_str(), r.value);
        const PathEntry *e = KP_GetEntry(1);
        EXPECT_EQ(e->xpt_index, r.xpt) << r.item << " " << r.value;
        EXPECT_EQ(e->hue_index, r.hue) << r.item << " " << r.value;
        EXPECT_EQ(e->curve_index, r.curve) << r.item << " " << r.value;
        EXPECT_EQ(e->redraw, 1);
    }
    notify("ButtonTest@G2@Curve@Spline@Tens", "1.25");
    notify("ButtonTest@G2@Curve@Spline@Bias", "-3.5");
    notify("ButtonTest@G2@Curve@Spline@Cont", "0.75");
    EXPECT_DOUBLE_EQ(KP_GetEntry(1)->tens, 1.25);
    EXPECT_DOUBLE_EQ(KP_GetEntry(1)->bias, -3.5);
    EXPECT_DOUBLE_EQ(KP_GetEntry(1)->cont, 0.75);
    // Another group's path, and an item the groups do not have, leave it.
    notify("ButtonTest@G3@Hue", "Step");
    notify("ButtonTest@G2@Other", "Step");
    // Index 1 proves that the Hue change did reach the third group, so the unchanged second group
    // is not just a lost message.
    EXPECT_EQ(KP_GetEntry(2)->hue_index, 1);
    EXPECT_EQ(KP_GetEntry(1)->hue_index, 5);
}

TEST_F(KeyFramePath, HueLongShowsItsPictureAndUnknownTheDarkCell)
{
    ASSERT_EQ(build(twelve()), 0);
    // Linear leaves both cells undimmed. Without it the curve could alter the colours that are
    // compared below.
    notify("ButtonTest@G1@Curve", "Linear");
    notify("ButtonTest@G1@Hue", "Long");
    notify("ButtonTest@G2@Curve", "Linear");
    notify("ButtonTest@G2@Hue", "Mauve");
    tick();
    EXPECT_TRUE(menu_kit::picture_at(screen, "PATH_hue_long", 230, row_y(0) + 4, 48, 36));
    EXPECT_EQ(px(250, row_y(1) + 20), 0x05080Cu);
}

// The dark cell of an unknown value has one known colour, so any other colour at the same point
// means that the cell was dimmed. One group per curve value allows all three cases to be checked
// after a single tick.
TEST_F(KeyFramePath, CurveStepDimsHueAndOffDimsBoth)
{
    ASSERT_EQ(build(twelve()), 0);
    // Unknown Xpt and Hue: the dark cells, dimmed or not.
    notify("ButtonTest@G1@Curve", "Step");
    notify("ButtonTest@G2@Curve", "Off");
    notify("ButtonTest@G3@Curve", "Linear");
    tick();
    EXPECT_EQ(px(150, row_y(0) + 20), 0x05080Cu); // Xpt bright
    EXPECT_NE(px(250, row_y(0) + 20), 0x05080Cu); // Hue dimmed
    EXPECT_NE(px(150, row_y(1) + 20), 0x05080Cu); // both dimmed
    EXPECT_NE(px(250, row_y(1) + 20), 0x05080Cu);
    EXPECT_EQ(px(150, row_y(2) + 20), 0x05080Cu); // neither
    EXPECT_EQ(px(250, row_y(2) + 20), 0x05080Cu);
    EXPECT_EQ(px(250, row_y(1) + 20), px(150, row_y(1) + 20));
}

TEST_F(KeyFramePath, ChoosingGroupsSwitchesTheKnobColumn)
{
    std::vector<PathDef> rows = twelve();
    rows[2].no_spline = 1;
    ASSERT_EQ(build(rows), 0);
    // Sent before the group is chosen: the knob column must start from the value the entry already
    // holds, here 1.5 in knob 1.
    notify("ButtonTest@G2@Curve@Spline@Tens", "1.5");
    // At x 500 a touch is right of the three cells, so it chooses the group without opening a
    // window.
    touch(500, row_y(1) + 10); // spline group
    EXPECT_EQ(KP_GetNowline(), 1);
    EXPECT_EQ(KP_IsKnobCreated(), 1);
    EXPECT_STREQ(NB_GetTitle(), "Spline\nCurve");
    EXPECT_DOUBLE_EQ(NB_GetVar(1), 1.5);
    touch(500, row_y(2) + 10); // no-spline group
    EXPECT_EQ(KP_GetNowline(), 2);
    EXPECT_EQ(KP_IsKnobCreated(), 0);
    EXPECT_STRNE(NB_GetTitle(), "Spline\nCurve");
    touch(500, row_y(3) + 10); // spline again: the table again
    EXPECT_EQ(KP_IsKnobCreated(), 1);
    EXPECT_STREQ(NB_GetTitle(), "Spline\nCurve");
    tick();
    // Probed two pixels below the row's top. The group left behind must be repainted too, or two
    // bands would stay lit.
    EXPECT_EQ(px(500, row_y(3) + 2), 0x001446u); // the chosen group's band
    EXPECT_EQ(px(500, row_y(2) + 2), 0x000000u); // the one before: even row
    // rfind with position 0 tests for a prefix: it returns 0 only if the line begins with "add ".
    for (const std::string &l : sent()) // the knobs subscribe nothing
        EXPECT_NE(l.rfind("add ", 0), 0u) << l;
}

TEST_F(KeyFramePath, ChoicesFromThePathSelectWindow)
{
    ASSERT_EQ(build(twelve()), 0);
    KP_Proc(LMSG_PATHSELSEL, 1, 4, 0, 0); // no group chosen
    EXPECT_TRUE(sent().empty());
    touch(500, row_y(1) + 10);
    // Empty the lines after the touch, so that each check below sees only what its own message
    // sent.
    sent();
    // List 0 writes Xpt, list 1 Hue, and lists 2 and 3 both write Curve. The index counts as in
    // the notifications, so Hue 4 is "Long" both ways. Indexes just past the end (2, 6 and 5) and
    // -1 must send nothing.
    struct Row {
        int list, index;
        const char *line;
    } rows[] = {
        {0, 0, "put ButtonTest@G2@Xpt#Enable"},   {0, 1, "put ButtonTest@G2@Xpt#Disable"}, {0, 2, nullptr},
        {1, 4, "put ButtonTest@G2@Hue#Long"},     {1, 5, "put ButtonTest@G2@Hue#Short"},   {1, 6, nullptr},
        {2, 4, "put ButtonTest@G2@Curve#Spline"}, {3, 1, "put ButtonTest@G2@Curve#Step"},  {2, 5, nullptr},
        {0, -1, nullptr},
    };
    for (const Row &r : rows) {
        KP_Proc(LMSG_PATHSELSEL, r.list, r.index, 0, 0);
        Lines l = sent();
        if (r.line)
            EXPECT_EQ(l, Lines{r.line}) << r.list << "," << r.index;
        else
            EXPECT_TRUE(l.empty()) << r.list << "," << r.index;
    }
}

TEST_F(KeyFramePath, CellsOpenThePathSelectWindow)
{
    std::vector<PathDef> rows = twelve();
    rows[5].no_spline = 1;
    ASSERT_EQ(build(rows), 0);
    notify("ButtonTest@G1@Xpt", "Disable");
    touch(160, row_y(0) + 10);
    EXPECT_EQ(GetWindow(), 9);
    EXPECT_EQ(WinX, 160);
    EXPECT_EQ(WinY, 165);
    // Close the window before the next touch, or the checks would still see the earlier one.
    Window_Reset();
    touch(250, row_y(5) + 10); // 45 x 5 + 165 is above 350
    EXPECT_EQ(GetWindow(), 9);
    EXPECT_EQ(WinX, 250);
    EXPECT_EQ(WinY, 195);
    Window_Reset();
    // The last row whose window still fits below it: 165 + 45 x 4 = 345, within 350. One row
    // further gives 390, and the window moves up to 195, which is 150 above that row's top at 345.
    touch(340, row_y(4) + 10);
    EXPECT_EQ(WinX, 340);
    EXPECT_EQ(WinY, 345);
    Window_Reset();
    touch(200, row_y(0) + 10); // between the cells: no window
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(KeyFramePath, TouchesBeyondTheGroupsAndTheNameButton)
{
    std::vector<PathDef> rows = twelve();
    // The erase stops one short of the end to keep the closing row; 13 rows become three groups
    // and the terminator.
    rows.erase(rows.begin() + 3, rows.end() - 1); // three groups
    ASSERT_EQ(build(rows), 0);
    // Row 3 is the first empty one, row 8 the last visible one, and y 119 is the header's last
    // pixel line. None of them may choose a group.
    touch(500, row_y(3) + 10);
    touch(500, row_y(8) + 10);
    touch(500, 119);
    EXPECT_EQ(KP_GetNowline(), -1);
    touch(40, row_y(1) + 10); // a name without a page
    EXPECT_EQ(GL_CreatePage, 0u);
    touch(40, row_y(0) + 10);
    EXPECT_EQ(GL_CreatePage, 0x62110000u);
    EXPECT_EQ(KP_GetEntry(0)->pressed, 1);
    EXPECT_EQ(px(40, row_y(0) + 20), 0xB4BEC8u);
    // A change of the referenced processor requests the current page again, replacing the request
    // left by the name button.
    KP_Proc(LMSG_VQEREFCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(GL_CreatePage, GL_NowPage);
}

TEST_F(KeyFramePath, ScrollingToTheEndShowsGroupsFourToTwelve)
{
    ASSERT_EQ(build(twelve()), 0);
    // Five steps down, but twelve groups with nine visible rows allow a top line of at most 12 - 9
    // = 3.
    for (int i = 0; i < 5; i++)
        KP_Proc(LMSG_SBSEL, 2, 0, 1, 0);
    EXPECT_EQ(KP_GetTopline(), 3);
    tick();
    EXPECT_EQ(px(11, row_y(0) + 12), 0xFFFFFFu); // "G4" in white
    KP_Proc(LMSG_SBSEL, 1, 0, -1, 0);
    EXPECT_EQ(KP_GetTopline(), 2);
    // Kind 0 carries a position on the bar, which is not the top line itself: 11 gives 3, and 2
    // gives 0.
    KP_Proc(LMSG_SBSEL, 0, 0, 11, 0);
    EXPECT_EQ(KP_GetTopline(), 3);
    KP_Proc(LMSG_SBSEL, 0, 0, 2, 0);
    EXPECT_EQ(KP_GetTopline(), 0);
    // The second argument is the bar's number. The top line is 0 here, so a step wrongly accepted
    // would show as 1.
    KP_Proc(LMSG_SBSEL, 2, 1, 1, 0); // another bar's
    EXPECT_EQ(KP_GetTopline(), 0);
    EXPECT_EQ(SB_GetInfo(0).total, 12);
}

// Button 4 is a notch up and 5 a notch down. The call overwrites the position with a corner of the
// matching arrow, so the notch can then act as a press there. That is why x and y are set again
// before each call.
TEST_F(KeyFramePath, WheelNotchesOverTheListScroll)
{
    ASSERT_EQ(build(twelve()), 0);
    ScrollBarRecord sb = SB_GetInfo(0);
    int16_t x = 300, y = 300;
    ASSERT_EQ(KP_ConvPosForWheel(&x, &y, 4), 1);
    EXPECT_EQ(x, sb.up_x1);
    EXPECT_EQ(y, sb.up_y1);
    x = 300, y = 300;
    ASSERT_EQ(KP_ConvPosForWheel(&x, &y, 5), 1);
    EXPECT_EQ(x, sb.up_x1);
    EXPECT_EQ(y, sb.dw_y2);
    // Left of the area that takes the wheel. The next two positions lie one pixel past the bar's
    // right and bottom edges.
    x = 50, y = 300;
    EXPECT_EQ(KP_ConvPosForWheel(&x, &y, 4), 0);
    x = static_cast<int16_t>(sb.dw_x2 + 1), y = 300;
    EXPECT_EQ(KP_ConvPosForWheel(&x, &y, 4), 0);
    x = 300, y = static_cast<int16_t>(sb.dw_y2 + 1);
    EXPECT_EQ(KP_ConvPosForWheel(&x, &y, 4), 0);
}

// The surplus rows are dropped without an error: the build still returns 0, entries 0 to 49 exist,
// and asking for entry 50 gives null.
TEST_F(KeyFramePath, TablesLongerThanFiftyRowsAreCut)
{
    std::vector<PathDef> rows;
    for (int i = 0; i < 60; i++)
        rows.push_back({"G", 0, 1, 0, 0, "ButtonTest@G@", 0});
    rows.push_back(kEnd);
    ASSERT_EQ(build(rows), 0);
    EXPECT_EQ(KP_GetMax(), 50);
    EXPECT_EQ(KP_GetEntry(50), nullptr);
}

} // namespace
