// Side Flags and Switching Timing: the 128 pairs with their block
// selection kept inside the list, the aspect puts for each selected pair,
// the width knobs typed on the screen and turned on the panel, the reads
// when the width knobs come back, the lock, and the switching-timing
// button states by mode.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/swr/config/swr_config.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/config_kit.h"
#include "tests/qx2/support/swr_page_kit.h"

#include <string>

namespace {

using namespace config_kit;
using swr_page_kit::PageTest;

constexpr uint32_t kSf = 0x73310007, kTiming = 0x73310008;
const std::string kPath = "Engineering Setup@Switcher@Config@Side Flags";
const std::string kLocal = "LOCAL@" + kPath;

std::string selected()
{
    std::string out;
    for (int r = 0; r < 128; r++)
        if (LS_IsSelected(1, r) == 1)
            out += (out.empty() ? "" : ",") + std::to_string(r + 1);
    return out;
}

class SideFlags : public PageTest {
protected:
    void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    void open_sf()
    {
        ASSERT_EQ(open(kSf), kSf);
        sent();
    }
};

TEST_F(SideFlags, CreationSubscribesAndFillsThePairs)
{
    ASSERT_EQ(open(kSf), kSf);
    Lines lines = sent();
    for (const char *item : {"@Aspect", "@Width@Left", "@Width@Right", "@Width@All"})
        EXPECT_TRUE(has(lines, "add " + kPath + item)) << item;
    EXPECT_EQ(LS_GetNData(1), 128);
    EXPECT_EQ(std::string(LS_GetData(1, 0, 127)), "128");
    EXPECT_EQ(selected(), "1");
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    notify(kPath + "@Aspect#3,4:3");
    EXPECT_EQ(std::string(LS_GetData(1, 2, 2)), "4:3");
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kPath + "@Width@All"));
}

TEST_F(SideFlags, BlockStaysInsideTheHundredTwentyEightPairs)
{
    open_sf();
    knob(2, 20);
    knob(1, 121);
    EXPECT_EQ(swrsf::SideFlags_ListSel, 108);
    EXPECT_EQ(NB_GetVar(1), 109);
    EXPECT_EQ(selected().substr(0, 7), "109,110");
    // A list touch near the end keeps the count.
    SendMessage(LMSG_LISTSEL, 1, 125, 0, 0);
    EXPECT_EQ(swrsf::SideFlags_ListSel, 108);
    // A count beyond the rows from the first pair moves the first pair back.
    knob(1, 100);
    knob(2, 40);
    EXPECT_EQ(swrsf::SideFlags_ListSel, 88);
    EXPECT_EQ(NB_GetVar(1), 89);
    knob(2, 128);
    EXPECT_EQ(LS_GetALL(1), 1);
    EXPECT_EQ(swrsf::SideFlags_ListSel, 0);
    // Values outside 1-128 change nothing.
    knob(1, 0);
    knob(2, 129);
    EXPECT_EQ(swrsf::SideFlags_ListNum, 128);
    EXPECT_NE(log().find("sideflags: count 129 outside 1-128"), std::string::npos);
}

TEST_F(SideFlags, AspectButtonPutsEachSelectedPairInOrder)
{
    open_sf();
    knob(2, 3);
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    EXPECT_EQ(selected(), "5,6,7");
    press_value((kLocal + "@Aspect").c_str(), "4:3");
    EXPECT_EQ(with_verbs(sent(), {"put"}),
              (Lines{"put " + kPath + "@Aspect#5,4:3", "put " + kPath + "@Aspect#6,4:3", "put " + kPath + "@Aspect#7,4:3"}));
    notify(kPath + "@Aspect#5,4:3");
    EXPECT_EQ(BT_GetOnOff(34), 1);
}

TEST_F(SideFlags, WidthKnobTypedAndTurnedOnThePanel)
{
    open_sf();
    touch(150, 480); // Width: the width knobs
    EXPECT_EQ(BT_GetKnobAssign(), 49);
    Lines reads = with_verbs(sent(), {"read"});
    EXPECT_TRUE(has(reads, "read " + kPath + "@Width@Left"));
    double v = 12.5;
    SendMessage(LMSG_KNOBFVAR, 3, MsgArg(&v), 0, 0);
    EXPECT_EQ(sent(), (Lines{"put " + kPath + "@Width@Left#12.50", "read " + kPath + "@Width@Left"}));
    notify("Panel@Common@Knob2#0.25"); // a panel-knob step of 2.5
    EXPECT_EQ(with_verbs(sent(), {"put", "read"}),
              (Lines{"put " + kPath + "@Width@Left#diff2.50", "read " + kPath + "@Width@Left"}));
    notify(kPath + "@Width@Right#-20.5");
    EXPECT_EQ(NB_GetVar(4), -20.5);
    notify(kPath + "@Width@Right#abc");
    notify(kPath + "@Width@Right#250");
    EXPECT_EQ(NB_GetVar(4), -20.5);
    EXPECT_NE(log().find("sideflags: width Right not a number in -100..100: [250]"), std::string::npos);
}

// The widths are read whenever the knob column comes back for Width, and
// only then. The page keeps no knob owner of its own, so it reopens on the
// plain knobs.
TEST_F(SideFlags, WidthsAreReadWhenTheWidthKnobsComeBack)
{
    const Lines widths = {"read " + kPath + "@Width@Left", "read " + kPath + "@Width@Right",
                          "read " + kPath + "@Width@All"};
    auto width_reads = [&](const Lines &lines) {
        Lines out;
        for (const std::string &w : widths)
            if (has(lines, w))
                out.push_back(w);
        return out;
    };
    ASSERT_EQ(open(kSf), kSf);
    EXPECT_EQ(width_reads(sent()), Lines{});
    touch(150, 480); // Width
    ASSERT_EQ(BT_GetKnobAssign(), 49);
    EXPECT_EQ(width_reads(sent()), widths);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    sent();
    ASSERT_EQ(open(kSf), kSf);
    EXPECT_NE(BT_GetKnobAssign(), 49);
    EXPECT_EQ(width_reads(sent()), Lines{});
    SendMessage(LMSG_KNOBCREATE, 49, 0, 0, 0);
    EXPECT_EQ(width_reads(sent()), widths);
    EXPECT_EQ(NB_GetVar(1), 1);
    EXPECT_EQ(NB_GetVar(2), 1);
    SendMessage(LMSG_KNOBCREATE, -1, 0, 0, 0);
    EXPECT_EQ(width_reads(sent()), Lines{});
}

TEST_F(SideFlags, BadAspectValuesAreRefused)
{
    open_sf();
    for (const char *bad : {"0,4:3", "129,4:3", "x,4:3", "3", "3,4:3,9", ",4:3"}) {
        notify(kPath + "@Aspect#" + bad);
        EXPECT_NE(log().find(std::string("sideflags: aspect value refused: [") + bad + "]"), std::string::npos) << bad;
    }
    for (int r = 0; r < 128; r++)
        EXPECT_STREQ(LS_GetData(1, 2, r), "") << r;
}

TEST_F(SideFlags, LockedPageDisablesTheSettingButtons)
{
    // The runtime makes the Side Flags row lockable once it knows a model
    // that has side flags (16, 32, 64, 128, 512, 1024).
    lock_file(root, {kSf});
    ASSERT_GE(SetupMenu_SideFlagsID, 0);
    SetupMenu[SetupMenu_SideFlagsID].lockable = 1;
    open_sf();
    for (int id : {33, 34, 35, 36, 49})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(53), 0);
    EXPECT_EQ(bt_state(54), 0);
}

class SwitchingTiming : public PageTest {};

TEST_F(SwitchingTiming, ButtonStatesFollowTheMode)
{
    struct Case {
        int line, dual, p3g, locked;
        int any, f1, f2;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 1, 0, 1}, {3, 0, 0, 0, 1, 0, 1},
        {6, 0, 0, 0, 1, 1, 1}, {6, 1, 0, 0, 0, 0, 0}, {0, 0, 1, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.line << c.dual << c.p3g << c.locked);
        lock_file(root, c.locked ? std::initializer_list<uint32_t>{kTiming} : std::initializer_list<uint32_t>{});
        switcher(64, c.line, c.dual, c.p3g);
        ASSERT_EQ(open(kTiming), kTiming);
        EXPECT_EQ(bt_state(17), c.any);
        EXPECT_EQ(bt_state(18), c.f1);
        EXPECT_EQ(bt_state(19), c.f2);
    }
    sent();
    switcher(64);
    ASSERT_EQ(open(kTiming), kTiming);
    notify("Engineering Setup@Switcher@Config@Switching Timing#Field 1");
    EXPECT_EQ(BT_GetOnOff(18), 1);
}

} // namespace
