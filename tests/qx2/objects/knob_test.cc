// The knob column: building and rebuilding (subscriptions, panel-knob
// binding, layer memory), notifications and panel-knob turns, the wheel and
// slider steps with their pending display, taps and the value window hooks,
// push and pop, command replacement, the value setters and the drawing of
// a knob (bar, marker, glow and value text).
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/draw/window.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/timecode.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/support/support.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using Lines = std::vector<std::string>;

// Local messages that reached the page, with the double behind bx where the
// message carries one.
struct Msg {
    // The message number as it reached the page, with its upper bits kept, so 0x1000001F can be
    // compared directly.
    int msg;
    intptr_t ax, bx, cx;
    // The double that bx pointed to, or 0 for messages that carry no double.
    double d;
    int protocol; // GL_MM_Knob_Protcol while the message was handled
    // Member-wise equality lets a whole vector of messages be compared in one expectation; this
    // also compares d exactly, so tests with inexact sums use EXPECT_NEAR field by field instead.
    bool operator==(const Msg &) const = default;
};
// Global because the page procedure is a plain function pointer and cannot reach the fixture;
// SetUp and a quiet create() empty it.
std::vector<Msg> Got;
// Has to be set before the message arrives: record() cannot tell from the message itself whether
// bx is a number or an address.
bool KnobVarByAddress = false; // LMSG_KNOBVAR carries an address (crop pages)

// Page procedure behind kRecorder. It copies each local message into Got and returns 0, so the
// order of entries is the order in which the knob code sent them.
int record(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t)
{
    // Messages with none of the top four bits set are dropped, which leaves the local ones:
    // 0x1000001F passes, a number such as 0x1F would not.
    if ((static_cast<uint32_t>(msg) & 0xF0000000u) == 0)
        return 0;
    // The double is copied while the message is being handled, so a test can look at it later
    // without depending on how long the sender keeps the variable.
    double d = 0;
    if (msg == LMSG_KNOBFVAR || msg == LMSG_KNOBDIFF || (msg == LMSG_KNOBVAR && KnobVarByAddress))
        d = *reinterpret_cast<const double *>(bx);
    // Addresses differ from run to run, so they are replaced by 0 to keep entries comparable.
    // LMSG_KNOBCREATE is included although its address is not read.
    if (msg == LMSG_KNOBFVAR || msg == LMSG_KNOBDIFF || msg == LMSG_KNOBCREATE ||
        (msg == LMSG_KNOBVAR && KnobVarByAddress))
        bx = 0; // an address
    // The protocol flag is sampled here because it is back at 0 once the notification returns; the
    // panel-knob test checks both.
    Got.push_back({msg, ax, bx, cx, d, GL_MM_Knob_Protcol});
    return 0;
}
const PageProcDef kRecorder = {record, nullptr};
PageTable RecorderPage{};

// Milliseconds reported to the knob code. Wheel steps depend on the time between two notches, so
// the tests set it by hand to get exact values.
uint32_t FakeNow = 0;
uint32_t fake_clock() { return FakeNow; }

// Builds one table row. The divisor matters for rows on a Panel@Common@Knob path, where it
// converts counts to units; other rows can leave it at 0.
KnobDef kd(int id, const char *caption, int format, double first, double second, const char *cmd, double divisor = 0)
{
    return KnobDef{id, caption, format, first, second, cmd, divisor};
}
// Terminator row: id -1 marks the end of a table, so every table handed to NB_Create or
// NB_Create_NoAdd needs it last.
const KnobDef kEnd = {-1, nullptr, 0, 0, 0, nullptr, 0};

// Slot top of knob n and a point in its middle.
int top(int n) { return 45 + 82 * n; }
// Slots are 82 apart and 80 high, so the middle is 40 below the top: mid(1) is 45 + 82 + 40 = 167.
int mid(int n) { return top(n) + 40; }

// kBar is the bar without glow, kCyan the marker and the drag lines, kText a known value and kDim
// the text of an unknown one.
constexpr uint32_t kBar = 0x006464, kCyan = 0x00FFFF, kText = 0x78FFFF, kDim = 0x3C7878;
// A drawn slot starts from the screen colour where its picture does not reach.
constexpr uint32_t kSlot = 0x45425B;

// A stand-in daemon on loopback that records the text link, the synthetic
// screen, and a page procedure that records the local messages.
class Knob : public ::testing::Test {
protected:
    // Every test starts from the same state: runtime and objects reset, daemon listening, recorder
    // installed as the page's procedure, clock at 0.
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        // ASSERT stops the set-up here if the daemon cannot listen, since nearly every test
        // compares the lines it records.
        ASSERT_TRUE(daemon.open());
        RecorderPage = {};
        // The recorder sits in the page's first slot, and PC_Create below is called with the same
        // definition and slot number 0.
        RecorderPage.slots[0] = {OBJ_PC, &kRecorder, 0};
        Page = &RecorderPage;
        PC_Create(&kRecorder, 0);
        Got.clear();
        KnobVarByAddress = false;
        FakeNow = 0;
        // Replaces the time source of the knob code, so no test has to sleep between wheel
        // notches.
        NB_SetClock(fake_clock);
        // With 0 a left touch opens the value window and the right button drags; the falling-range
        // slider test sets 1 to drag with the left button.
        GL_MouseSliderControl = 0;
        // A page number on which the special crop handling does not apply; CropPages uses the same
        // number for its ordinary rows.
        GL_NowPage = 0x11110000;
    }
    // The column is emptied while the daemon is still open, because emptying it sends unbind and
    // remove lines. It also happens before the fixture's tables are destroyed.
    void TearDown() override
    {
        Window_Reset();
        BA_SetDefaultButton(0);
        NB_Create(nullptr, 0);
        Objects_Reset();
        menu_kit::reset_runtime();
        Page = nullptr;
        GL_NowPage = 0;
        GL_MouseSliderControl = 0;
        daemon.close();
    }
    // The lines sent since the last call.
    Lines sent() { return daemon.sent(); }
    // Builds the column from rows (kept in the fixture, so the table keeps
    // its identity for the layer memory) and forgets what that sent.
    int create(std::vector<KnobDef> rows, const char *title = "Q", bool quiet = true)
    {
        // Callers pass rows without the terminator; it is added here, so create({}) yields a valid
        // table with no knobs.
        rows.push_back(kEnd);
        // The tables are kept until the fixture goes. When the outer vector grows, the inner
        // vectors are moved and keep their buffers, so data() of an earlier table stays valid, and
        // no later table can get the same address.
        tables.push_back(rows);
        int r = NB_Create(tables.back().data(), reinterpret_cast<intptr_t>(title));
        // Draining both records here means the next sent() and Got hold just what the step under
        // test caused. Tests of the building itself pass false.
        if (quiet) {
            sent();
            Got.clear();
        }
        return r;
    }
    static void notify(const char *path, const char *value)
    {
        // The hash travels beside the path as the dispatcher's third argument; the knob code
        // compares it before the path text.
        NB_Proc(MSG_COMMAND, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value), Hash(path), 0);
    }
    // Ticks carry elapsed milliseconds: they draw the column and run down the pending display,
    // independently of FakeNow.
    static void tick(int ms) { NB_Proc(MSG_TICK, ms, 0, 0, 0); }
    static void touch(int x, int y, int button = 0) { NB_Proc(MSG_TOUCHDOWN, x, y, button, 0); }
    // The clock is set before the message, so now is the moment of the notch. On a rising range a
    // notch down raises the value and a notch up lowers it.
    static void wheel(bool up, int n, uint32_t now)
    {
        FakeNow = now;
        // x 750 lies inside the column, which spans 706 to 799.
        NB_Proc(up ? MSG_WHEELUP : MSG_WHEELDOWN, 750, mid(n), 0, 0);
    }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }

    menu_kit::Screen screen;
    std::vector<std::vector<KnobDef>> tables;
    menu_kit::StubDaemon daemon;
};

// ---- building the column

TEST_F(Knob, CreateSubscribesAndBindsByKindOfPath)
{
    // One row for each kind of path. "$" stands for the title, so the first becomes Info@Q@Gain;
    // the "LOCAL@" prefix is cut off for the daemon; a bare "LOCAL" and an empty path send
    // nothing.
    std::vector<KnobDef> rows = {
        kd(1, "Gain", 2, 0, 100, "Info@$@Gain"),
        kd(2, "Panel", 16, 0, 100, "Panel@Common@Knob1", 10),
        kd(3, "Diff", 16, 0, 100, "LOCAL@Panel@Common@Knob2", 5),
        kd(4, "Local", 16, 0, 100, "LOCAL"),
        kd(5, "None", 16, 0, 100, ""),
    };
    EXPECT_EQ(create(rows, "Q", false), 0);
    // All subscriptions go out before the first binding. Knob id n binds panel knob n - 1, so id 3
    // appears as Knob2.
    EXPECT_EQ(sent(), (Lines{"add Info@Q@Gain", "add Panel@Common@Knob1", "add Panel@Common@Knob2",
                             "assign Knob0#Info@Q@Gain", "assign Knob1#Panel@Common@Knob1",
                             "assign Knob2#Panel@Common@Knob2"}));
    ASSERT_EQ(Got.size(), 1u);
    EXPECT_EQ(Got[0].msg, LMSG_KNOBCREATE);
    EXPECT_EQ(Got[0].ax, BT_GetKnobAssign());
    EXPECT_STREQ(NB_GetTitle(), "Q");
    Got.clear();

    // Rebuilding unbinds and unsubscribes the old knobs first.
    EXPECT_EQ(create({kd(1, "Other", 2, 0, 1, "Info@Q@Other")}, "R", false), 0);
    // The order matters to the daemon's view: first every old binding is cleared, then the old
    // paths are removed, and after that the new ones are added and bound.
    EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob2#null", "remove Info@Q@Gain",
                             "remove Panel@Common@Knob1", "remove Panel@Common@Knob2", "add Info@Q@Other",
                             "assign Knob0#Info@Q@Other"}));

    // A null table or -1 only empties the column.
    for (intptr_t empty : {intptr_t(0), intptr_t(-1)}) {
        // Built anew in each round, so both ways of emptying start from a subscribed and bound
        // knob.
        create({kd(1, "Gain", 2, 0, 100, "Info@Q@Gain")});
        // Emptying returns 1, where building a table returns 0.
        EXPECT_EQ(NB_Create(reinterpret_cast<const void *>(empty), reinterpret_cast<intptr_t>("T")), 1);
        EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "remove Info@Q@Gain"}));
        // No knob is left, so a setter finds no id and a pop finds no row; both report -1.
        EXPECT_EQ(NB_SetVar(1, 1), -1);
        EXPECT_EQ(NB_PopTable(), -1);
    }
}

TEST_F(Knob, BlankColumnUnbindsAndShowsBlankTitle)
{
    ASSERT_TRUE(menu_kit::link_graphics());
    // Id 17 is the first place of the second layer. It is subscribed but not bound, so the lines
    // expected below hold a remove for it and no unbind.
    create({kd(1, "A", 2, 0, 1, "Info@Q@A"), kd(2, "B", 2, 0, 1, "Panel@Common@Knob1", 2),
            kd(3, "C", 2, 0, 1, "LOCAL@Info@Q@C"), kd(4, "D", 2, 0, 1, "LOCAL"), kd(17, "E", 2, 0, 1, "Info@Q@E")},
           "Title");
    ASSERT_EQ(NB_CreateBlank(), 0);
    EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob2#null", "remove Info@Q@A",
                             "remove Panel@Common@Knob1", "remove Info@Q@C", "remove Info@Q@E"}));
    EXPECT_STREQ(NB_GetTitle(), "");
    // The blank title shows up on the next tick, not in NB_CreateBlank itself.
    tick(10);
    SDL_Surface *blank = GFX_Get("NBS_blank");
    ASSERT_NE(blank, nullptr);
    // Samples corners and inner points of the picture, whose top left corner lands at 706,73.
    for (auto [x, y] : {std::pair{0, 0}, {10, 10}, {40, 20}, {83, 39}})
        EXPECT_EQ(px(706 + x, 73 + y), menu_kit::surface_rgb(blank, x, y)) << x << "," << y;
    GFX_Reset();
}

TEST_F(Knob, MoreThanTenKnobsKeepsTenAndLogs)
{
    // The log is written below a temporary root, so the overflow message can be read back from a
    // file of this test alone.
    TempRoot root;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    Log_Init("/nb.log", 1000000);
    Log_SetLevel(0);
    // The module's log switch is process-wide, so its state is remembered and put back once the
    // table has been built.
    int module_was = get_modulesw(6);
    Log_SetModule(6, 1);
    std::vector<KnobDef> rows;
    // Ids run 1 to 5 and then 17 to 22: i = 6 gives 16 + 6 - 5 = 17. The tenth row is therefore id
    // 21 and the eleventh 22.
    for (int i = 1; i <= 11; i++)
        rows.push_back(kd(i <= 5 ? i : 16 + i - 5, "K", 16, 0, 10, ""));
    create(rows);
    // Logging is taken off the file and the switch restored before the expectations run, so they
    // read a log that no longer grows.
    Log_Init(nullptr, 1000000);
    Log_SetModule(6, module_was);
    unsetenv("PANEL_ROOT");
    EXPECT_NE(root.read("/nb.log").find("Buffer overflow for NB Objects!!"), std::string::npos);
    EXPECT_EQ(NB_SetVar(16 + 5, 1), 0);  // the tenth row
    EXPECT_EQ(NB_SetVar(16 + 6, 1), -1); // the eleventh was not kept
    // Id 22 was dropped above, so the push fails for lack of room and not because the id exists.
    KnobDef extra = kd(22, "X", 16, 0, 1, "");
    EXPECT_EQ(NB_PushTable(&extra), -1);
}

TEST_F(Knob, NoAddBindsOnlyAndNextCreateRemovesNothing)
{
    // This vector is passed directly to NB_Create_NoAdd, so it carries its own terminator and has
    // to outlive the column built from it.
    std::vector<KnobDef> rows = {kd(1, "A", 2, 0, 1, "Info@Q@A"), kd(2, "B", 2, 0, 1, "LOCAL@Info@Q@B"), kEnd};
    ASSERT_EQ(NB_Create_NoAdd(rows.data(), "Q"), 0);
    // Bindings are sent without subscriptions, and the "LOCAL@" prefix is cut off as in a normal
    // build.
    EXPECT_EQ(sent(), (Lines{"assign Knob0#Info@Q@A", "assign Knob1#Info@Q@B"}));
    create({kd(1, "C", 2, 0, 1, "Info@Q@C")}, "Q", false);
    // The old knobs are unbound but not removed, since they were never added; the new one gets its
    // normal add and bind.
    EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "assign Knob1#null", "add Info@Q@C", "assign Knob0#Info@Q@C"}));
    // One create only: the one after removes again.
    create({}, "Q", false);
    EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "remove Info@Q@C"}));
}

// ---- layers

TEST_F(Knob, LayerSwitchRebindsAndIsRemembered)
{
    // The same vector is used for both builds below: the remembered layer belongs to the table's
    // address, not to its contents.
    std::vector<KnobDef> two = {kd(1, "A", 2, 0, 1, "Info@Q@A"), kd(2, "B", 2, 0, 1, "Info@Q@B"),
                                kd(17, "C", 2, 0, 1, "Info@Q@C"), kd(18, "D", 2, 0, 1, "LOCAL"), kEnd};
    ASSERT_EQ(NB_Create(two.data(), reinterpret_cast<intptr_t>("Two")), 0);
    // Paths of both layers are subscribed, C included, while only the visible first layer is
    // bound. D is "LOCAL" and sends nothing.
    EXPECT_EQ(sent(), (Lines{"add Info@Q@A", "add Info@Q@B", "add Info@Q@C", "assign Knob0#Info@Q@A",
                             "assign Knob1#Info@Q@B"}));
    tick(10);
    EXPECT_EQ(px(767, 105), 0xC8C8C8u); // "1/2"
    Got.clear();
    // A touch in the title area above the slots steps to the next layer.
    touch(720, 90);
    EXPECT_EQ(NB_GetLayer(), 1);
    // Switching changes bindings and leaves subscriptions alone: A and B are unbound, then C,
    // first place of layer two, takes Knob0.
    EXPECT_EQ(sent(), (Lines{"assign Knob0#null", "assign Knob1#null", "assign Knob0#Info@Q@C"}));
    ASSERT_EQ(Got.size(), 1u);
    // The page is told about the switch, with the new layer number in ax.
    EXPECT_EQ(Got[0].msg, 0x1000001F);
    EXPECT_EQ(Got[0].ax, 1);

    // Another table, then the same table again: its second layer returns.
    create({kd(1, "X", 2, 0, 1, ""), kd(17, "Y", 2, 0, 1, "")});
    EXPECT_EQ(NB_GetLayer(), 0);
    ASSERT_EQ(NB_Create(two.data(), reinterpret_cast<intptr_t>("Two")), 0);
    EXPECT_EQ(NB_GetLayer(), 1);
    // The table comes back on its second layer at once: Knob0 is bound straight to C, with no
    // detour through A and B.
    EXPECT_EQ(sent(), (Lines{"add Info@Q@A", "add Info@Q@B", "add Info@Q@C", "assign Knob0#Info@Q@C"}));
    // After the last layer the first comes again.
    touch(792, 120);
    EXPECT_EQ(NB_GetLayer(), 0);

    // A single-layer table has nothing to switch.
    create({kd(1, "A", 2, 0, 1, "Info@Q@A")});
    touch(720, 90);
    EXPECT_EQ(NB_GetLayer(), 0);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(Got.empty());
}

TEST_F(Knob, HiddenLayerKnobsIgnorePanelTurns)
{
    // Both knobs share one panel knob and one place, so the layer alone decides which of them
    // turns: id 1 moves from 10 to 15 and id 17 stays.
    create({kd(1, "A", 16, 0, 100, "Panel@Common@Knob0", 1), kd(17, "B", 16, 0, 100, "Panel@Common@Knob0", 1)});
    NB_SetVar(17, 10);
    NB_SetVar(1, 10);
    notify("Panel@Common@Knob0", "5");
    EXPECT_EQ(NB_GetVar(1), 15);
    EXPECT_EQ(NB_GetVar(17), 10);
}

// ---- drawing

TEST_F(Knob, DrawsBarMarkerGlowAndValueText)
{
    create({kd(2, "Gain", 2, 0, 100, "Info@Q@Gain")});
    const int y = top(2);
    // The bar runs from x 714 to 794, 80 steps for the range, so 50 of 0..100 lies at offset 40, x
    // 754.
    NB_SetVar(2, 50); // marker at 40
    tick(10);
    EXPECT_EQ(px(720, y + 10), 0xFFFFFFu); // caption
    // The marker is three pixels wide, 753 to 755, and reaches from y + 35 to y + 44.
    EXPECT_EQ(px(754, y + 35), kCyan);
    EXPECT_EQ(px(753, y + 44), kCyan);
    EXPECT_EQ(px(755, y + 40), kCyan);
    // The glow starts right outside the marker's three columns and is the same on both sides.
    EXPECT_EQ(px(756, y + 40), 0x009292u); // glow next to the marker
    EXPECT_EQ(px(752, y + 40), 0x009292u);
    EXPECT_EQ(px(779, y + 40), 0x006464u); // faded into the bar 25 away
    EXPECT_EQ(px(714, y + 40), kBar);
    EXPECT_EQ(px(794, y + 40), kBar);
    EXPECT_EQ(px(714, y + 34), kSlot); // no drag lines
    // "50.00" ends at 790.
    EXPECT_EQ(px(789, y + 51), kText);
    // Five glyphs of 6 pixels take 30, so the text begins at 790 - 30 = 760 and column 759 is
    // still background.
    EXPECT_EQ(px(760, y + 51), kText);
    EXPECT_EQ(px(759, y + 51), kSlot);

    // Unknown value: dim text, no marker.
    NB_InvalidVar(2);
    // The screen is blackened first, so the kSlot expected below must come from the slot's own
    // redraw and not from the previous picture.
    TDL_FillRect(0, 0, 799, 599, 0);
    tick(10);
    // Same x as the marker had: without a known value the plain bar shows there.
    EXPECT_EQ(px(754, y + 40), kBar);
    EXPECT_EQ(px(789, y + 51), kDim);
    // Four glyphs take 24 pixels, so "0.00" begins at 766.
    EXPECT_EQ(px(766, y + 51), kDim); // "0.00"
    EXPECT_EQ(px(765, y + 51), kSlot);
}

TEST_F(Knob, MarkerStaysOnTheBarForValuesOutOfRange)
{
    // The offset is (value - first) / (second - first) * 80, held within 0..80. For 109.59 to
    // -7.31 the value 500 gives a negative result and so 0; NAN lands at 0 and INFINITY at 80.
    struct Row {
        double first, second, value;
        int o; // marker position
    } rows[] = {
        {0, 100, 150, 80},        {0, 100, -50, 0},      {109.59, -7.31, 109.59, 0}, {109.59, -7.31, -7.31, 80},
        {109.59, -7.31, 500, 0},  {0, 100, 1e300, 80},   {0, 100, -1e300, 0},        {-100, 100, 0, 40},
        {0, 100, NAN, 0},         {0, 100, INFINITY, 80},
    };
    for (const Row &r : rows) {
        create({kd(1, "K", 2, r.first, r.second, "Info@Q@K")});
        NB_SetVar(1, r.value);
        tick(10);
        const int y = top(1);
        SCOPED_TRACE(r.value);
        EXPECT_EQ(px(714 + r.o, y + 40), kCyan);
        // The first and last row of the marker lie outside the bar, so neighbouring pixels there
        // are either marker or slot background.
        for (int dy : {35, 44}) {
            EXPECT_EQ(px(714 + r.o, y + dy), kCyan);
            // At either end the marker loses its outer column: offset 0 leaves 713 as background,
            // offset 80 leaves 795.
            EXPECT_EQ(px(713 + r.o, y + dy), r.o > 0 ? kCyan : kSlot);
            EXPECT_EQ(px(715 + r.o, y + dy), r.o < 80 ? kCyan : kSlot);
        }
        EXPECT_EQ(px(714 + r.o, y + 45), kSlot);
        // Clears the drawn marker, so the next row cannot pass on pixels left from this one.
        TDL_FillRect(0, 0, 799, 599, 0);
    }
    // A notification text that is no number does not upset the drawing.
    create({kd(1, "K", 2, 0, 100, "Info@Q@K")});
    // The text goes through the notification's number parsing, unlike NAN passed to NB_SetVar
    // above, and ends at the same marker position 0.
    notify("Info@Q@K", "nan");
    tick(10);
    EXPECT_EQ(px(714, top(1) + 40), kCyan);
}

TEST_F(Knob, EqualEndsShowTextButNoMarker)
{
    // With both ends at 5 the range is 0 wide, so a position on the bar cannot be worked out; the
    // value text does not depend on it.
    create({kd(1, "Fix", 2, 5, 5, "Info@Q@Fix")});
    NB_SetVar(1, 5);
    tick(10);
    for (int x = 714; x <= 794; x++)
        ASSERT_EQ(px(x, top(1) + 40), kBar) << x;
    EXPECT_EQ(px(789, top(1) + 51), kText); // "5.00"
    EXPECT_EQ(px(766, top(1) + 51), kText);
    // A notch still sends a line, but the value is held to the range and stays 5.00.
    wheel(false, 1, 1010);
    EXPECT_EQ(sent(), (Lines{"put Info@Q@Fix#5.00", "read Info@Q@Fix"}));
    EXPECT_EQ(NB_GetVar(1), 5);
    wheel(true, 1, 2010);
    // Longer than the 500 ms pending time, so the value read next is the knob's own and not a
    // temporary display.
    tick(600);
    EXPECT_EQ(NB_GetVar(1), 5);
}

// The value text of each format: left edge at 790 minus 6 a glyph.
TEST_F(Knob, ValueTextFormats)
{
    // Format 1, 2 and 4 show that many decimals, 16 a rounded integer with halves going away from
    // zero (2.5 to 3, -2.5 to -3), 32 a time code. A string such as "OFF" replaces the time code
    // when first is -10, but not when it is 0.
    struct Row {
        int format;
        double first, value;
        const char *text_value;
        const char *text;
    } rows[] = {
        {1, 0, 1.26, nullptr, "1.3"},         {2, 0, 1.2549, nullptr, "1.25"},  {4, 0, 0.12346, nullptr, "0.1235"},
        {16, 0, 2.5, nullptr, "3"},           {16, -10, -2.5, nullptr, "-3"},  {32, 0, 0, nullptr, "00:00:00"},
        {32, -10, -1, nullptr, "-00:00:01"},  {32, -10, 0, "OFF", "OFF"},      {32, 0, 0, "OFF", "00:00:00"},
    };
    for (const Row &r : rows) {
        create({kd(1, "K", r.format, r.first, 100, "Info@Q@K")});
        NB_SetVar(1, r.value);
        if (r.text_value)
            NB_SetStrVar(1, r.text_value);
        tick(10);
        // The text ends at 790, so its length gives the left edge: "1.3" takes 18 pixels and
        // begins at 772.
        int w = 6 * static_cast<int>(std::strlen(r.text));
        SCOPED_TRACE(r.text);
        // The pair of pixels pins the width: text at the computed edge, background one pixel
        // further left.
        EXPECT_EQ(px(790 - w, top(1) + 51), kText);
        EXPECT_EQ(px(789 - w, top(1) + 51), kSlot);
        if (!r.text_value) { // the value text the value window gets
            touch(750, mid(1));
            EXPECT_STREQ(GL_KnobSetVar, r.text);
            // Closes the window and drops the selection, so the tap in the next round opens a
            // fresh window.
            Window_Reset();
            NB_SetSelect(0);
        }
        TDL_FillRect(0, 0, 799, 599, 0);
    }
}

// ---- notifications

TEST_F(Knob, NotificationsMatchByHashThenPath)
{
    create({kd(1, "A", 2, 0, 100, "Info@Q@AB"), kd(2, "L", 2, 0, 100, "LOCAL@Info@Q@L")});
    // Guards the test itself: the two paths differ only in letter order and must collide, or the
    // next notification would not reach the path comparison.
    ASSERT_EQ(Hash("Info@Q@AB"), Hash("Info@Q@BA"));
    // Same hash, other path: knob A has to keep its 0.
    notify("Info@Q@BA", "7");
    // The lookup goes by caption and accepts null for outputs that are not wanted.
    EXPECT_EQ(NB_GetKnob_info("A", nullptr, nullptr, 0), 1);
    double v = -1;
    NB_GetKnob_info("A", nullptr, &v, 0);
    EXPECT_EQ(v, 0);
    notify("Info@Q@AB", "12.5");
    EXPECT_EQ(NB_GetVar(1), 12.5);
    // A "LOCAL@" knob on a menu path reports nothing and keeps its value.
    notify("Info@Q@L", "3");
    EXPECT_EQ(NB_GetVar(2), 0);
    EXPECT_TRUE(Got.empty());
    EXPECT_TRUE(sent().empty());
}

TEST_F(Knob, PanelKnobTurns)
{
    // With divisor 10, ten counts make one unit.
    create({kd(1, "P", 16, 0, 100, "Panel@Common@Knob0", 10)});
    struct Row {
        const char *count;
        double value;
        std::vector<Msg> msgs;
    } rows[] = {
        // 25 counts at 10 a unit: 2.5, shown rounded as 3.
        {"25", 2.5, {{LMSG_KNOBVAR, 1, 3, 0, 0, 1}, {LMSG_KNOBFVAR, 1, 0, 0, 2.5, 1}}},
        // 2.9 still rounds to 3: no LMSG_KNOBVAR.
        {"4", 2.9, {{LMSG_KNOBFVAR, 1, 0, 0, 2.9, 1}}},
        {"2000", 100, {{LMSG_KNOBUPPER, 1, 100, 0, 0, 0}, {LMSG_KNOBVAR, 1, 100, 0, 0, 1}, {LMSG_KNOBFVAR, 1, 0, 0, 100, 1}}},
        {"-5000", 0, {{LMSG_KNOBLOWER, 1, 0, 0, 0, 0}, {LMSG_KNOBVAR, 1, 0, 0, 0, 1}, {LMSG_KNOBFVAR, 1, 0, 0, 0, 1}}},
    };
    // The rows build on each other: 2.5, then 2.5 + 0.4 = 2.9, then 202.9 held at 100, then 100 -
    // 500 held at 0. A limit message comes before the value messages and is sent while the
    // protocol flag is still 0.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.count);
        Got.clear();
        notify("Panel@Common@Knob0", r.count);
        // Sums such as 2.5 + 0.4 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(NB_GetVar(1), r.value, 1e-9);
        ASSERT_EQ(Got.size(), r.msgs.size());
        for (size_t i = 0; i < Got.size(); i++) {
            EXPECT_EQ(Got[i].msg, r.msgs[i].msg);
            EXPECT_EQ(Got[i].bx, r.msgs[i].bx);
            EXPECT_EQ(Got[i].cx, 0);
            EXPECT_NEAR(Got[i].d, r.msgs[i].d, 1e-9);
            EXPECT_EQ(Got[i].protocol, r.msgs[i].protocol);
        }
        EXPECT_EQ(GL_MM_Knob_Protcol, 0);
    }
    // A knob on a Panel path keeps its value here; turning it puts nothing to the daemon.
    EXPECT_TRUE(sent().empty());

    // Ignored while a pop-up window is open.
    CreateWindow(4, "Box", 0, "text", nullptr, nullptr);
    // Without an open window the check below would mean nothing, so the test stops if none was
    // created.
    ASSERT_NE(GetWindow(), 0);
    Got.clear();
    notify("Panel@Common@Knob0", "30");
    EXPECT_EQ(NB_GetVar(1), 0);
    EXPECT_TRUE(Got.empty());
}

TEST_F(Knob, PanelKnobOnFallingRangeStaysBetweenItsEnds)
{
    // Counts are added as numbers whatever the direction of the range: 5 counts raise 0 to 5 even
    // though the range falls from 10 to -10.
    create({kd(1, "P", 2, 10, -10, "Panel@Common@Knob0", 1)});
    notify("Panel@Common@Knob0", "5");
    EXPECT_EQ(NB_GetVar(1), 5);
    Got.clear();
    notify("Panel@Common@Knob0", "100");
    EXPECT_EQ(NB_GetVar(1), 10);
    ASSERT_FALSE(Got.empty());
    // LOWER means the first end and UPPER the second, not the smaller and larger number: on this
    // range reaching 10 reports LOWER and reaching -10 reports UPPER.
    EXPECT_EQ(Got[0].msg, LMSG_KNOBLOWER);
    EXPECT_EQ(Got[0].bx, 10);
    EXPECT_EQ(std::count_if(Got.begin(), Got.end(), [](const Msg &m) { return m.msg == LMSG_KNOBUPPER; }), 0);
    Got.clear();
    notify("Panel@Common@Knob0", "-100");
    EXPECT_EQ(NB_GetVar(1), -10);
    EXPECT_EQ(Got[0].msg, LMSG_KNOBUPPER);
    EXPECT_EQ(Got[0].bx, -10);
}

TEST_F(Knob, LocalPanelKnobReportsCountTimesDivisor)
{
    // Here the divisor multiplies: 3 counts give a difference of 3 * 5 = 15. The knob's own value
    // stays 0, as the page is left to apply the difference.
    create({kd(2, "D", 16, 0, 100, "LOCAL@Panel@Common@Knob1", 5), kd(18, "H", 16, 0, 100, "LOCAL@Panel@Common@Knob2", 5)});
    notify("Panel@Common@Knob1", "3");
    ASSERT_EQ(Got.size(), 1u);
    EXPECT_EQ(Got[0].msg, LMSG_KNOBDIFF);
    EXPECT_EQ(Got[0].ax, 2);
    EXPECT_EQ(Got[0].d, 15);
    EXPECT_EQ(Got[0].cx, 0);
    EXPECT_EQ(NB_GetVar(2), 0);
    Got.clear();
    notify("Panel@Common@Knob2", "3"); // hidden layer
    EXPECT_TRUE(Got.empty());
}

// ---- wheel

TEST_F(Knob, WheelStepGrowsWithSpeed)
{
    // The step fits a tenth of the range divided by the milliseconds since the last notch: for
    // 0..100, 1000 ms give 0.01, 10 ms give 1 and 1 ms gives 10.
    create({kd(1, "G", 2, 0, 100, "Info@Q@G")});
    NB_SetVar(1, 50);
    struct Row {
        bool up;
        uint32_t now;
        const char *put;
    } rows[] = {
        {false, 1000, "put Info@Q@G#50.01"}, // 1000 ms since start
        {false, 1010, "put Info@Q@G#51.01"}, // 10 ms apart: 1.00
        {false, 1020, "put Info@Q@G#52.01"},
        {false, 2020, "put Info@Q@G#52.02"}, // 1000 ms apart: 0.01
        {false, 3020, "put Info@Q@G#52.03"},
        {false, 3020, "put Info@Q@G#62.03"}, // no time passed: taken as 1 ms
        {true, 3030, "put Info@Q@G#62.03"},  // the other direction has its own stamp
        {true, 3040, "put Info@Q@G#61.03"},
    };
    // No tick and no answer come in between, so each step builds on the exact value sent before:
    // the first notch up subtracts about 0.003, still shown as 62.03.
    for (const Row &r : rows) {
        wheel(r.up, 1, r.now);
        EXPECT_EQ(sent(), (Lines{r.put, "read Info@Q@G"}));
    }
}

TEST_F(Knob, WheelEdgeCases)
{
    // On the falling range 10 ms give 116.9 / 100 = 1.169, so 50 becomes 51.17 or 48.83; up goes
    // towards first. Integer and time code knobs move by one whole unit, and a time code is put as
    // its frame count, 76, not as text.
    struct Row {
        const char *name;
        KnobDef def;
        double start;
        bool up;
        Lines lines;
    } rows[] = {
        {"FallingUpTowardsFirst", kd(1, "Clip", 2, 109.59, -7.31, "Info@Q@Clip"), 50, true,
         {"put Info@Q@Clip#51.17", "read Info@Q@Clip"}},
        {"FallingDownTowardsSecond", kd(1, "Clip", 2, 109.59, -7.31, "Info@Q@Clip"), 50, false,
         {"put Info@Q@Clip#48.83", "read Info@Q@Clip"}},
        {"IntegerAtUpperLimit", kd(1, "N", 16, 0, 10, "Info@Q@N"), 10, false, {"put Info@Q@N#10", "read Info@Q@N"}},
        {"IntegerUp", kd(1, "N", 16, 0, 10, "Info@Q@N"), 4, true, {"put Info@Q@N#3", "read Info@Q@N"}},
        {"TimeCodePutsFrames", kd(1, "T", 32, 0, 1000, "Info@Q@T"), 75, false, {"put Info@Q@T#76", "read Info@Q@T"}},
        {"OutOfRangeClamped", kd(1, "G", 2, 0, 100, "Info@Q@G"), 250, false, {"put Info@Q@G#100.00", "read Info@Q@G"}},
    };
    uint32_t now = 1000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        create({r.def});
        NB_SetVar(1, r.start);
        // Ten milliseconds after a notch of the same direction on no knob's
        // range: the first notch sets the stamp.
        wheel(r.up, 1, now);
        // Discards the line of the first notch, whose purpose was to set the time stamp.
        sent();
        // The first notch already moved the value to build on, so the start value is set again
        // before the notch that counts.
        NB_SetVar(1, r.start);
        wheel(r.up, 1, now + 10);
        // A wide gap keeps the stamps of one row from affecting the next.
        now += 10000;
        EXPECT_EQ(sent(), r.lines);
        // The display follows the daemon: no answer came, so the value
        // stays where it was, also after the pending time.
        EXPECT_EQ(NB_GetVar(1), r.start);
        // Runs out the 500 ms pending time exactly.
        tick(500);
        EXPECT_EQ(NB_GetVar(1), r.start);
    }
}

TEST_F(Knob, WheelOutsideTheKnobsDoesNothing)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G")});
    // The points lie just past each border: x 705 and 800 around 706..799, y 126 above slot 1 and
    // 535 below slot 5, whose last row is 534. The fifth is inside the column on a slot without a
    // knob.
    for (auto [x, y] : {std::pair{705, mid(1)}, {800, mid(1)}, {750, 126}, {750, 535}, {750, mid(2)}}) {
        FakeNow += 10;
        NB_Proc(MSG_WHEELDOWN, x, y, 0, 0);
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(Knob, WheelOnLocalAndPanelKnobs)
{
    // Two knobs that do not use the daemon: on a Panel path the knob takes the new value itself,
    // on "LOCAL" it just reports it.
    create({kd(1, "P", 16, 0, 100, "Panel@Common@Knob0", 10), kd(2, "L", 16, 0, 100, "LOCAL")});
    NB_SetVar(1, 5);
    NB_SetVar(2, 5);
    Got.clear();
    wheel(false, 1, 10);
    EXPECT_EQ(NB_GetVar(1), 6);
    wheel(false, 2, 20);
    EXPECT_EQ(NB_GetVar(2), 5); // the page answers with NB_SetVar
    // Each notch reports the rounded value first and the double second. A cx of 1 and a protocol
    // flag of 0 set wheel messages apart from panel-knob turns, which have 0 and 1.
    EXPECT_EQ(Got, (std::vector<Msg>{{LMSG_KNOBVAR, 1, 6, 1, 0, 0},
                                     {LMSG_KNOBFVAR, 1, Got[1].bx, 1, 6, 0},
                                     {LMSG_KNOBVAR, 2, 6, 1, 0, 0},
                                     {LMSG_KNOBFVAR, 2, Got[3].bx, 1, 6, 0}}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(Knob, CropPages)
{
    // The special form needs the page, the caption and the range to fit: the same row with page
    // 0x11110000, first -50 or caption "W" falls back to the usual two messages. In the daemon
    // rows on crop pages a notch down from 0 puts 0 and a notch up puts -1, while elsewhere a
    // notch down puts 1.
    struct Row {
        const char *name;
        uint32_t page;
        KnobDef def;
        bool up;
        Lines lines;
        bool address; // only LMSG_KNOBVAR with the address of the value
        double value;
    } rows[] = {
        {"LocalH", 0x10060003, kd(1, "H", 16, -100, 100, "LOCAL"), false, {}, true, 1},
        {"LocalAllMasked", 0x10A60003, kd(1, "All", 16, -100, 100, "LOCAL"), false, {}, true, 1},
        {"LocalVOtherPage", 0x13650000, kd(1, "V", 16, 100, -100, "LOCAL"), true, {}, true, -1},
        {"LocalElsewhere", 0x11110000, kd(1, "H", 16, -100, 100, "LOCAL"), false, {}, false, 1},
        {"LocalOtherFirst", 0x10060003, kd(1, "H", 16, -50, 100, "LOCAL"), false, {}, false, 1},
        {"LocalOtherCaption", 0x10060003, kd(1, "W", 16, -100, 100, "LOCAL"), false, {}, false, 1},
        {"DaemonH", 0x41110000, kd(1, "H", 16, -100, 100, "X@Border/Crop@Crop@H"), false, {"put X@Border/Crop@Crop@H#0", "read X@Border/Crop@Crop@H"}, false, 0},
        {"DaemonHUp", 0x41110000, kd(1, "H", 16, -100, 100, "X@Border/Crop@Crop@H"), true, {"put X@Border/Crop@Crop@H#-1", "read X@Border/Crop@Crop@H"}, false, 0},
        {"DaemonV", 0x10350002, kd(1, "V", 16, -100, 100, "X@Border/Crop@Crop@V"), true, {"put X@Border/Crop@Crop@V#-1", "read X@Border/Crop@Crop@V"}, false, 0},
        {"DaemonVDown", 0x10350002, kd(1, "V", 2, 100, -100, "X@Border/Crop@Crop@V"), false, {"put X@Border/Crop@Crop@V#0.00", "read X@Border/Crop@Crop@V"}, false, 0},
        {"DaemonAllElsewhere", 0x11110000, kd(1, "A", 16, -100, 100, "X@Border/Crop@Crop@All"), false, {"put X@Border/Crop@Crop@All#1", "read X@Border/Crop@Crop@All"}, false, 0},
    };
    uint32_t now = 1000;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The page number is in place before the column is built and the wheel turned, as the
        // handling depends on it.
        GL_NowPage = r.page;
        create({r.def});
        NB_SetVar(1, 0);
        // Tells record() for this row whether bx of LMSG_KNOBVAR may be read as an address; a
        // wrong setting would dereference a plain number.
        KnobVarByAddress = r.address;
        Got.clear();
        now += 1000;
        wheel(r.up, 1, now);
        EXPECT_EQ(sent(), r.lines);
        // Commands starting with "L" are the LOCAL rows, which report to the page; the daemon rows
        // are covered by the lines compared above.
        if (r.def.command[0] == 'L') {
            if (r.address) {
                ASSERT_EQ(Got.size(), 1u);
                EXPECT_EQ(Got[0].msg, LMSG_KNOBVAR);
                EXPECT_EQ(Got[0].cx, 0);
                EXPECT_EQ(Got[0].d, r.value);
            } else {
                ASSERT_EQ(Got.size(), 2u);
                EXPECT_EQ(Got[0].cx, 1);
                // The integer form travels in bx itself, and the double follows in the second
                // message.
                EXPECT_EQ(Got[0].bx, r.value);
                EXPECT_EQ(Got[1].d, r.value);
            }
        }
    }
}

// ---- slider and taps

TEST_F(Knob, SliderOnFallingRange)
{
    GL_MouseSliderControl = 1;
    create({kd(1, "Clip", 2, 109.59, -7.31, "Info@Q@Clip")});
    // A quarter of the 116.9 wide range below 109.59 is 80.365, which puts the marker at offset
    // 20.
    NB_SetVar(1, 109.59 - (109.59 + 7.31) / 4); // a quarter along the bar
    touch(760, mid(1));
    int mx = 0, my = 0;
    // The touch at 760 moved the mouse pointer onto the marker, 714 + 20, and to the slot's middle
    // row, so a drag starts from the current value.
    SDL_GetMouseState(&mx, &my);
    EXPECT_EQ(mx, 714 + 20);
    EXPECT_EQ(my, 167);
    tick(10);
    // The cyan lines above and below the bar show that the slider is being dragged; in the normal
    // drawing these rows are background.
    EXPECT_EQ(px(714, top(1) + 34), kCyan);
    EXPECT_EQ(px(793, top(1) + 45), kCyan);
    // x 754 is offset 40, half the range: 109.59 - 58.45 = 51.14. Positions left of 714 or right
    // of 794 give the nearest end.
    struct Row {
        int x;
        const char *put;
    } rows[] = {{714, "put Info@Q@Clip#109.59"}, {794, "put Info@Q@Clip#-7.31"}, {754, "put Info@Q@Clip#51.14"},
                {600, "put Info@Q@Clip#109.59"}, {900, "put Info@Q@Clip#-7.31"}};
    for (const Row &r : rows) {
        // y 300 lies far from slot 1: once begun, the drag follows x alone.
        NB_Proc(MSG_DRAG, r.x, 300, 1, 0);
        EXPECT_EQ(sent(), (Lines{r.put, "read Info@Q@Clip"}));
    }
    NB_Proc(MSG_DRAG, 714, 300, 0, 1); // the right button does not count here
    EXPECT_TRUE(sent().empty());
    // Releasing outside the column still ends the drag, so the next move sends nothing.
    NB_Proc(MSG_TOUCHUP, 10, 10, 0, 0);
    NB_Proc(MSG_DRAG, 714, 300, 1, 0);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Knob, SliderShowsAnswersWhilePending)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G")});
    NB_SetVar(1, 20);
    touch(750, mid(1), 3); // right button: slider while the setting is not "Left Button"
    // Offset 40 of 80 on 0..100 gives 50.
    NB_Proc(MSG_DRAG, 754, 0, 0, 1);
    EXPECT_EQ(sent(), (Lines{"put Info@Q@G#50.00", "read Info@Q@G"}));
    EXPECT_EQ(NB_GetVar(1), 20); // the display stays with the daemon
    notify("Info@Q@G", "48");
    EXPECT_EQ(NB_GetVar(1), 48);
    // 300 ms have run when the next drag arrives. That drag starts the 500 ms again, or the 499 ms
    // tick further down would already have ended the display.
    tick(300);
    NB_Proc(MSG_DRAG, 758, 0, 0, 1);
    sent();
    // The answer differs from the 55 sent, which makes it visible below whether a step starts from
    // the sent or the answered value.
    notify("Info@Q@G", "54.5");
    tick(499);
    EXPECT_EQ(NB_GetVar(1), 54.5);
    // Still pending: a step builds on the 55 sent.
    wheel(false, 1, 1000);
    EXPECT_EQ(sent(), (Lines{"put Info@Q@G#55.01", "read Info@Q@G"}));
    EXPECT_EQ(NB_GetVar(1), 54.5);
    tick(499);
    EXPECT_EQ(NB_GetVar(1), 54.5);
    // The millisecond that completes 500 since the last step.
    tick(1);
    EXPECT_EQ(NB_GetVar(1), 54.5);
    // The pending display ended: the knob's own value is the last answer.
    wheel(false, 1, 2000);
    // 54.5 + 0.01: the sent 55.01 no longer counts.
    EXPECT_EQ(sent(), (Lines{"put Info@Q@G#54.51", "read Info@Q@G"}));
}

TEST_F(Knob, TapOpensAndSwitchesTheValueWindow)
{
    create({kd(1, "Gain", 2, -7.31, 109.59, "Info@Q@Gain"), kd(2, "Time", 32, 0, 300, "Info@Q@Time")});
    NB_SetVar(1, 12.3456);
    NB_SetVar(2, 75);
    // A touch on a slot without a knob opens nothing.
    touch(750, mid(5)); // empty slot
    EXPECT_EQ(GetWindow(), 0);
    touch(750, mid(1));
    EXPECT_EQ(GetWindow(), 2);
    // The window receives the value as the knob shows it, rounded to two decimals, not the stored
    // 12.3456.
    EXPECT_STREQ(GL_KnobSetVar, "12.35");
    tick(10);
    // A second tap with the window open switches it to the other knob, which is seen by the line
    // it prints.
    testing::internal::CaptureStdout();
    touch(750, mid(2));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("**ischange**\n"), std::string::npos);
    EXPECT_STREQ(GL_KnobSetVar, Frame2TC(75, 3));
    // The value goes to the knob last tapped. It is put as frames and, unlike a wheel step,
    // without a read after it.
    EXPECT_EQ(NB_SendValue(120), 0);
    EXPECT_EQ(sent(), (Lines{"put Info@Q@Time#120"}));
    // Selecting 0 clears the selection, so the next send has no target and fails.
    EXPECT_EQ(NB_SetSelect(0), 0);
    EXPECT_EQ(NB_SendValue(1), -1);
}

TEST_F(Knob, DefaultModeAndMiddleButton)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G"), kd(2, "P", 2, 0, 100, "Panel@Common@Knob1", 2),
            kd(3, "L", 2, 0, 100, "LOCAL@Panel@Common@Knob2", 2)});
    struct Row {
        int knob, button;
        Lines lines;
        bool message;
    } rows[] = {
        {1, 0, {"default Info@Q@G"}, false},
        {2, 0, {}, true},
        {3, 0, {}, true},
        {1, 2, {"default Info@Q@G", "read Info@Q@G"}, false},
        {2, 2, {}, true},
    };
    for (const Row &r : rows) {
        // Names the row in a failure: 12 means knob 1 with button 2.
        SCOPED_TRACE(r.knob * 10 + r.button);
        Got.clear();
        // Default mode lasts for one tap, so it is switched on for each row that uses it; the
        // middle button needs no mode.
        if (r.button == 0)
            BA_SetDefaultButton(1);
        touch(750, mid(r.knob), r.button);
        EXPECT_EQ(sent(), r.lines);
        // The mode is off again after the tap, and the tap did not open the value window.
        EXPECT_EQ(BA_IsDefaultButton(), 0);
        EXPECT_EQ(GetWindow(), 0);
        if (r.message) {
            ASSERT_EQ(Got.size(), 1u);
            EXPECT_EQ(Got[0].msg, LMSG_KNOBDEFAULT);
            EXPECT_EQ(Got[0].ax, r.knob);
        } else {
            EXPECT_TRUE(Got.empty());
        }
    }
    // Outside the column nothing happens.
    touch(705, mid(1), 2);
    touch(750, 546, 2);
    EXPECT_TRUE(sent().empty());
}

// ---- value window hooks

TEST_F(Knob, SendValueByKindOfPath)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G"), kd(2, "P", 2, 0, 100, "Panel@Common@Knob1", 2),
            kd(3, "L", 2, 0, 100, "LOCAL")});
    // The second form names the knob by id and needs no selection.
    EXPECT_EQ(NB_SendValue2(1, 12.5), 0);
    EXPECT_EQ(sent(), (Lines{"put Info@Q@G#12.50"}));
    EXPECT_EQ(NB_GetVar(1), 0); // the notification brings the value
    // A Panel path has no daemon answer to wait for, so the value is taken at once.
    EXPECT_EQ(NB_SendValue2(2, 7.5), 0);
    EXPECT_EQ(NB_GetVar(2), 7.5);
    EXPECT_EQ(NB_SendValue2(3, 2.4), 0);
    EXPECT_EQ(NB_GetVar(3), 0);
    EXPECT_EQ(NB_SendValue2(9, 1), -1);
    // Two messages each from knobs 2 and 3: 7.5 is reported as 8 in the integer message, and 2.4
    // arrives unrounded as the last double.
    ASSERT_EQ(Got.size(), 4u);
    EXPECT_EQ(Got[0].msg, LMSG_KNOBVAR);
    EXPECT_EQ(Got[0].bx, 8);
    EXPECT_EQ(Got[0].cx, 1);
    EXPECT_EQ(Got[3].d, 2.4);
    EXPECT_TRUE(sent().empty());

    // Trim: relative, kept within the range.
    NB_SetSelect(2);
    // From 7.5 down by 100 stops at 0, then up 30.5, and the last step of 1000 stops at 100.
    EXPECT_EQ(NB_SendTrimValue(-100), 0);
    EXPECT_EQ(NB_GetVar(2), 0);
    EXPECT_EQ(NB_SendTrimValue(30.5), 0);
    EXPECT_EQ(NB_GetVar(2), 30.5);
    EXPECT_EQ(NB_SendTrimValue(1000), 0);
    EXPECT_EQ(NB_GetVar(2), 100);
    NB_SetSelect(0);
    EXPECT_EQ(NB_SendTrimValue(1), -1);
}

// ---- setters and queries

TEST_F(Knob, SettersOnUnknownIdsFail)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G")});
    EXPECT_EQ(NB_SetVar(2, 1), -1);
    EXPECT_EQ(NB_SetDispVar(2, 1), -1);
    EXPECT_EQ(NB_SetStrVar(2, "x"), -1);
    EXPECT_EQ(NB_InvalidVar(2), -1);
    EXPECT_EQ(NB_SetMinMax(2, 0, 1), -1);
    EXPECT_EQ(NB_AddMinMax(2, 0, 1), -1);
    EXPECT_EQ(NB_SetCaption(2, "x"), -1);
    EXPECT_EQ(NB_SetCommand(2, "x"), -1);
    EXPECT_EQ(NB_SetCommand_NoAdd(2, "x"), -1);
    EXPECT_EQ(NB_GetKnob_info("nope", nullptr, nullptr, 0), -1);
    EXPECT_TRUE(sent().empty());
}

TEST_F(Knob, DispVarStartsAPendingDisplay)
{
    create({kd(1, "G", 2, 0, 100, "Info@Q@G")});
    // With nothing pending the first call sets the knob's value as well as the display; the
    // second, within the pending time, changes the display alone.
    EXPECT_EQ(NB_SetDispVar(1, 30), 0);
    EXPECT_EQ(NB_GetVar(1), 30);
    EXPECT_EQ(NB_SetDispVar(1, 40), 0); // pending: only the shown value
    tick(499);
    EXPECT_EQ(NB_GetVar(1), 40);
    wheel(false, 1, 1000); // builds on the value, 30
    EXPECT_EQ(sent(), (Lines{"put Info@Q@G#30.01", "read Info@Q@G"}));
    // After the pending time the shown 40 remains, although the step was counted from 30.
    tick(500);
    EXPECT_EQ(NB_GetVar(1), 40);
}

TEST_F(Knob, AddMinMaxWidens)
{
    // The result spans both ranges and keeps the knob's direction: 100..0 widened by 50..-20
    // becomes 100..-20. Ends that already reach further stay.
    struct Row {
        double first, second, a, b, want_first, want_second;
    } rows[] = {
        {0, 100, -10, 50, -10, 100}, {0, 100, 10, 150, 0, 150}, {100, 0, 120, 10, 120, 0}, {100, 0, 50, -20, 100, -20},
    };
    for (const Row &r : rows) {
        create({kd(1, "G", 2, r.first, r.second, "")});
        EXPECT_EQ(NB_AddMinMax(1, r.a, r.b), 0);
        // The ends have no getter here, so each is set as the value and looked up on the bar:
        // first at 714, second at 794.
        NB_SetVar(1, r.want_first);
        tick(10);
        EXPECT_EQ(px(714, top(1) + 40), kCyan) << r.a << " " << r.b;
        NB_SetVar(1, r.want_second);
        tick(10);
        EXPECT_EQ(px(794, top(1) + 40), kCyan) << r.a << " " << r.b;
        TDL_FillRect(0, 0, 799, 599, 0);
    }
    create({kd(1, "G", 2, 0, 100, "")});
    // SetMinMax replaces the range and may reverse it: 100 now sits at the left end.
    EXPECT_EQ(NB_SetMinMax(1, 100, 0), 0);
    NB_SetVar(1, 100);
    tick(10);
    EXPECT_EQ(px(714, top(1) + 40), kCyan);
}

TEST_F(Knob, RepeatedIdsAndKnobInfo)
{
    create({kd(1, "First", 2, 0, 100, "Info@Q@Long/Path"), kd(1, "Second", 2, 0, 100, "Info@Q@Other")});
    EXPECT_EQ(NB_SetVar(1, 42), 0); // the last row with the id
    // Eight bytes hold seven characters and the terminator, so the longer path comes back cut to
    // "Info@Q@".
    char path[8];
    double v = -1;
    EXPECT_EQ(NB_GetKnob_info("Second", path, &v, sizeof path), 1);
    EXPECT_STREQ(path, "Info@Q@");
    EXPECT_EQ(v, 42);
    EXPECT_EQ(NB_GetKnob_info("First", path, &v, sizeof path), 1);
    EXPECT_EQ(v, 0);
    // NB_SetCommand takes the first row.
    EXPECT_EQ(NB_SetCommand(1, "Info@Q@New"), 0);
    // The old path is removed and unbound before the new one is bound and added.
    EXPECT_EQ(sent(), (Lines{"remove Info@Q@Long/Path", "assign Knob0#null", "assign Knob0#Info@Q@New", "add Info@Q@New"}));
    EXPECT_EQ(NB_SetCaption(1, "Renamed"), 0);
    EXPECT_EQ(NB_GetKnob_info("Renamed", nullptr, &v, 0), 1);
    // The caption went to the last row with the id, the one holding 42, while the command above
    // went to the first.
    EXPECT_EQ(v, 42);
}

// ---- push, pop and command replacement

TEST_F(Knob, PushAndPop)
{
    create({kd(1, "A", 2, 0, 100, "Info@Q@A"), kd(17, "B", 2, 0, 100, "Info@Q@B")}, "T");
    KnobDef on = kd(2, "C", 2, 0, 100, "Info@$@C"), off = kd(18, "D", 2, 0, 100, "Info@Q@D"),
            local = kd(3, "L", 2, 0, 100, "LOCAL@Info@Q@L");
    EXPECT_EQ(NB_PushTable(&on), 0);
    // A pushed row gets the same "$" replacement, with the column's title T, and is bound because
    // its layer is visible.
    EXPECT_EQ(sent(), (Lines{"add Info@T@C", "assign Knob1#Info@T@C"}));
    EXPECT_EQ(NB_PushTable(&off), 0);
    // Id 18 belongs to the second layer, so it is subscribed but not bound.
    EXPECT_EQ(sent(), (Lines{"add Info@Q@D"}));
    EXPECT_EQ(NB_PushTable(&local), 0);
    EXPECT_TRUE(sent().empty());
    // PushTable2 refuses a row that is already there; the next one shares its id but differs in
    // caption and path, and is taken.
    EXPECT_EQ(NB_PushTable2(&on), -1);
    KnobDef renamed = kd(2, "C2", 2, 0, 100, "");
    EXPECT_EQ(NB_PushTable2(&renamed), 0);

    EXPECT_EQ(NB_PopTable(), 0); // C2
    EXPECT_EQ(NB_PopTable(), 0); // L
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(NB_PopTable2(&on), 0);
    // PopTable2 takes out the matching row from the middle. Here the remove comes before the
    // unbind, the other way round than when a table is rebuilt.
    EXPECT_EQ(sent(), (Lines{"remove Info@T@C", "assign Knob1#null"}));
    EXPECT_EQ(NB_PopTable2(&on), -1);
    EXPECT_EQ(NB_PopTable2(nullptr), -1);
    // D moved up behind B and is still found.
    EXPECT_EQ(NB_SetVar(18, 3), 0);
    EXPECT_EQ(NB_PopTable(), 0);
    EXPECT_EQ(sent(), (Lines{"remove Info@Q@D"}));
    EXPECT_EQ(NB_PopTable(), 0);
    EXPECT_EQ(NB_PopTable(), 0);
    EXPECT_EQ(NB_PopTable(), -1);
    // B was on the hidden layer and had no binding to clear, so just A ends with an unbind.
    EXPECT_EQ(sent(), (Lines{"remove Info@Q@B", "remove Info@Q@A", "assign Knob0#null"}));

    // Ten at most.
    for (int i = 0; i < 10; i++) {
        // Gives ids 1 to 5 and then 17 to 21, all different: i = 7 makes 1 + 2 + 16 = 19.
        KnobDef k = kd(1 + i % 5 + 16 * (i / 5), "K", 2, 0, 1, "");
        ASSERT_EQ(NB_PushTable(&k), 0);
    }
    KnobDef k = kd(5, "X", 2, 0, 1, "");
    EXPECT_EQ(NB_PushTable(&k), -1);
    EXPECT_EQ(NB_PushTable2(&k), -1);
}

TEST_F(Knob, PopPaintsTheSlotBlank)
{
    create({kd(3, "A", 2, 0, 100, "")});
    NB_SetVar(3, 50);
    tick(10);
    ASSERT_EQ(px(754, top(3) + 40), kCyan);
    ASSERT_EQ(px(722, top(3) + 15), 0xFFFFFFu); // caption
    // Linked after the knob has been drawn, so the checks above see the drawing without pictures
    // and the ones below have the blank picture to compare with.
    ASSERT_TRUE(menu_kit::link_graphics());
    SDL_Surface *blank = GFX_Get("NB_blank");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(NB_PopTable(), 0);
    // No tick lies between the pop and this check, so the pop itself paints. The picture starts at
    // 706, which makes x 722 its column 16.
    EXPECT_EQ(px(722, top(3) + 15), menu_kit::surface_rgb(blank, 16, 15));
    EXPECT_EQ(px(706 + 50, top(3) + 35), menu_kit::surface_rgb(blank, 50, 35));
    GFX_Reset();
}

TEST_F(Knob, SetCommandReplacesPathAndValue)
{
    create({kd(1, "A", 2, 0, 100, "LOCAL@Info@Q@A"), kd(2, "B", 2, 0, 100, "LOCAL"),
            kd(17, "C", 2, 0, 100, "Info@Q@C")});
    NB_SetVar(1, 5);
    EXPECT_EQ(NB_SetCommand(1, "LOCAL@Info@Q@A2"), 0);
    EXPECT_EQ(sent(), (Lines{"remove Info@Q@A", "assign Knob0#null", "assign Knob0#LOCAL@Info@Q@A2", "add LOCAL@Info@Q@A2"}));
    double v = -1;
    NB_GetKnob_info("A", nullptr, &v, 0);
    // The old value of 5 belonged to the old path, so the replacement starts from 0.
    EXPECT_EQ(v, 0);
    EXPECT_EQ(NB_SetCommand(2, "Info@Q@B"), 0);
    // The old command was a bare "LOCAL", so there is nothing to remove or unbind first.
    EXPECT_EQ(sent(), (Lines{"assign Knob1#Info@Q@B", "add Info@Q@B"}));
    EXPECT_EQ(NB_SetCommand(17, "Info@Q@C2"), 0); // whatever the layer
    EXPECT_EQ(sent(), (Lines{"remove Info@Q@C", "assign Knob0#null", "assign Knob0#Info@Q@C2", "add Info@Q@C2"}));

    EXPECT_EQ(NB_SetCommand_NoAdd(2, "Info@Q@B2"), 0);
    // This form binds the new path and asks for its value once with a read, in place of remove and
    // add.
    EXPECT_EQ(sent(), (Lines{"assign Knob1#null", "assign Knob1#Info@Q@B2", "read Info@Q@B2"}));
    // The next build removes nothing.
    create({}, "Q", false);
    Lines l = sent();
    // rfind with position 0 tests whether the line begins with "remove"; unbind lines may still be
    // present.
    EXPECT_TRUE(std::none_of(l.begin(), l.end(), [](const std::string &s) { return s.rfind("remove", 0) == 0; }));
}

} // namespace
