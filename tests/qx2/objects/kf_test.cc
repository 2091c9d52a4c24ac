// The key-frame regions: the status frames of the binary timeline link
// (selection, running state, full status), the region order of the Time
// Line, its drawing and the key-frame status area of the title bar.
#include "qx2/draw/gfx.h"
#include "qx2/draw/tdl.h"
#include "qx2/objects/kf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/timecode.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/kf_frames.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kfframes::Bytes;
using kfframes::FullStatus;
using kfframes::tc;

struct Msg {
    int msg;
    intptr_t ax;
};
std::vector<Msg> Got;

int record(int msg, intptr_t ax, intptr_t, intptr_t, intptr_t)
{
    if ((static_cast<uint32_t>(msg) & 0xF0000000u) != 0)
        Got.push_back({msg, ax});
    return 0;
}
const PageProcDef kRecorder = {record, nullptr};
PageTable RecorderPage{};

int count(int msg)
{
    int n = 0;
    for (const Msg &m : Got)
        n += m.msg == msg;
    return n;
}

// Region indexes of a few codes.
constexpr int ME1 = 0, ME2 = 1, ME3 = 2, PP = 3, USER1 = 4, MACRO = 47;

int decode(int32_t value, const Bytes &d) { return KF_StatusDecode(value, d.data(), static_cast<int>(d.size())); }

// The synthetic screen, a page that records the local messages and the
// region model as at program start.
class KeyFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        Objects_Reset();
        RecorderPage = {};
        RecorderPage.slots[0] = {OBJ_PC, &kRecorder, 0};
        Page = &RecorderPage;
        PC_Create(&kRecorder, 0);
        GL_NowPage = KF_TIMELINE_PAGE;
        GL_TimelineDisplayPriority = 0;
        GL_MenuMacro_Edit = 0;
        GL_AllPageDisplayMode = 0;
        KF_Init();
        Got.clear();
    }
    void TearDown() override
    {
        Objects_Reset();
        menu_kit::reset_runtime();
        KF_Init();
        Page = nullptr;
        GL_NowPage = 0;
        GL_TimelineDisplayPriority = 0;
        GL_MenuMacro_Edit = 0;
        GL_AllPageDisplayMode = 0;
    }
    // Logs of level 0 and up of the key-frame module go to a file while
    // fn runs; its text.
    template <class F> std::string logged(F fn)
    {
        testsupport::TempRoot root;
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        Log_Init("/kf.log", 1000000);
        Log_SetLevel(0);
        int was = get_modulesw(9);
        Log_SetModule(9, 1);
        fn();
        Log_Init(nullptr, 1000000);
        Log_SetModule(9, was);
        unsetenv("PANEL_ROOT");
        return root.read("/kf.log");
    }
    static void assign(std::initializer_list<int> regions)
    {
        for (int r : regions)
            KF_SetRegionAssigned(r, 1);
        KF_InitPriority();
    }
};

TEST_F(KeyFrame, RegionTableAtStart)
{
    struct Row {
        int index;
        const char *name;
        int code;
    } rows[] = {{0, "M/E-1", 1},      {2, "M/E-3", 3},         {3, "P/P", 0},        {4, "USER1", 8},
                {11, "USER8", 15},    {12, "VQE1", 0x10},      {19, "VQE8", 0x17},   {20, "VQE1 GLB", 0x20},
                {27, "VQE8 GLB", 0x27}, {28, "DEV1", 0x30},    {39, "DEV12", 0x3B},  {40, "P-BUS", 0x40},
                {41, "GPI", 0x41},    {42, "RTR", 0x42},       {43, "M/E-1 Sub", 5}, {45, "M/E-3 Sub", 7},
                {46, "P/P Sub", 4},   {47, "MACRO", 0x45},     {48, "", 0xF0},       {62, "", 0xF0},
                {63, "", 0xFE}};
    for (const Row &r : rows) {
        const KFRegion *g = KF_GetRegionStatus(r.index);
        ASSERT_NE(g, nullptr) << r.index;
        EXPECT_STREQ(g->name, r.name) << r.index;
        EXPECT_STREQ(KF_GetRegionName(r.index), r.name);
        EXPECT_EQ(g->code, r.code) << r.index;
        EXPECT_STREQ(g->effect_name, "--------");
        EXPECT_EQ(g->row_redraw, 1);
        EXPECT_EQ(g->tl_redraw, 1);
    }
    int s = -1, e = -1;
    KF_GetScale(&s, &e);
    EXPECT_EQ(s, TC2Frame("01:00:00:00"));
    EXPECT_EQ(e, TC2Frame("01:00:10:00"));
    for (int p = 0; p < 64; p++)
        EXPECT_EQ(KF_GetRegionPriority(p), 255);
}

TEST_F(KeyFrame, RegionCallsRefuseIndexesOutOfRange)
{
    for (int i : {-1, 64, 1000}) {
        EXPECT_EQ(KF_IsRegionSelected(i), 0);
        EXPECT_EQ(KF_SetRegionAssigned(i, 1), -1);
        EXPECT_EQ(KF_IsRegionAssigned(i), 0);
        EXPECT_EQ(KF_SetRegionDisplay(i, 1), -1);
        EXPECT_EQ(KF_GetRegionDisplay(i), 2);
        EXPECT_EQ(KF_GetRegionName(i), nullptr);
        EXPECT_EQ(KF_GetRegionStatus(i), nullptr);
        EXPECT_EQ(KF_SetRegionPriority(i, 0), -1);
        EXPECT_EQ(KF_GetRegionPriority(i), 255);
        EXPECT_EQ(KF_InsertRegionPriority(i, 0), -1);
        EXPECT_EQ(KF_InsertRegionPriority(0, i), -1);
    }
    EXPECT_EQ(KF_SetRegionPriority(0, 64), -1);
    EXPECT_EQ(KF_SetRegionPriority(0, 255), 0);
    EXPECT_EQ(KF_SetRegionDisplay(0, 3), -1);
    EXPECT_EQ(KF_SetRegionAssigned(63, 1), 0);
    EXPECT_EQ(KF_IsRegionAssigned(63), 1);
}

// ---- full status

TEST_F(KeyFrame, FullStatusFillsTheRegionRecord)
{
    FullStatus f;
    f.code = 2; // M/E-2
    f.effect = 0x0123;
    f.name = "WIPE-ONE";
    f.lflag = true;
    f.free_kf = 950;
    f.first = tc(1, 0, 2, 10);
    f.delay = tc(0, 0, 1, 5);
    f.end = tc(1, 0, 9, 0);
    f.fourth = tc(1, 0, 9, 29);
    f.loop_start = 2;
    f.loop_end = 0x8003; // 15 bits: 3
    f.loop_count = 4;
    f.keys = {{30, false}, {2047, true}, {0, false}};
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    const KFRegion *r = KF_GetRegionStatus(ME2);
    EXPECT_EQ(r->effect, 0x123);
    EXPECT_STREQ(r->effect_name, "WIPE-ONE");
    EXPECT_EQ(r->lflag, 1);
    EXPECT_EQ(r->free_kf, 950);
    EXPECT_EQ(r->count, 3);
    EXPECT_EQ(r->delay, 35);
    EXPECT_EQ(r->start, TC2Frame("01:00:02:10") - 35);
    EXPECT_EQ(r->end, TC2Frame("01:00:09:00"));
    EXPECT_EQ(r->fourth, TC2Frame("01:00:09:29"));
    EXPECT_EQ(r->loop_start, 2);
    EXPECT_EQ(r->loop_end, 3);
    EXPECT_EQ(r->loop_count, 4);
    EXPECT_EQ(r->kf[1].duration, 30);
    EXPECT_EQ(r->kf[1].pflag, 0);
    EXPECT_EQ(r->kf[2].duration, 2047);
    EXPECT_EQ(r->kf[2].pflag, 1);
    EXPECT_EQ(r->kf[3].duration, 0);
    EXPECT_EQ(r->row_redraw, 1);
    ASSERT_EQ(count(LMSG_REGIONSTATUS), 1);
    EXPECT_EQ(Got[0].ax, reinterpret_cast<intptr_t>(r));

    // The same effect and count again: no message; another count: one.
    Got.clear();
    f.name = "WIPE-TWO";
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_STREQ(r->effect_name, "WIPE-TWO");
    EXPECT_EQ(count(LMSG_REGIONSTATUS), 0);
    f.keys.push_back({5, false});
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_EQ(count(LMSG_REGIONSTATUS), 1);
    f.effect = 7;
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_EQ(count(LMSG_REGIONSTATUS), 2);
}

TEST_F(KeyFrame, NegativeTimeCodesCountBackwards)
{
    FullStatus f;
    f.first = tc(0, 0, 1, 0, true);
    f.delay = tc(0, 0, 0, 0);
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->start, -30);
}

// A count that the frame's bytes do not hold refuses the frame, logged, and
// leaves the record as it was.
TEST_F(KeyFrame, KeyFrameCountBeyondTheFrameIsRefused)
{
    FullStatus good;
    good.effect = 3;
    good.keys = {{10, false}, {20, false}};
    ASSERT_EQ(decode(KF_VAL_FULL, good.bytes()), 0);
    Got.clear();
    KFRegion before;
    std::memcpy(&before, KF_GetRegionStatus(ME1), sizeof before);

    struct Row {
        const char *what;
        int count;    // key frames the frame says
        int entries;  // entries it carries
        int cut_head; // bytes taken off the fixed part
    } rows[] = {
        {"three said, two held", 3, 2, 0},
        {"one said, none held", 1, 0, 0},
        {"999 said, 998 held", 999, 998, 0},
        {"above 999 said, cut to 999, 998 held", 1200, 998, 0},
        {"head without the loop count", 0, 0, 1},
        {"head of region code only", 0, 0, 38},
    };
    for (const Row &row : rows) {
        FullStatus f;
        f.effect = 99;
        f.keys.assign(static_cast<size_t>(row.entries), {1, true});
        Bytes d = f.bytes(row.count);
        d.resize(d.size() - static_cast<size_t>(row.cut_head));
        int result = 0;
        std::string log = logged([&] { result = decode(KF_VAL_FULL, d); });
        EXPECT_EQ(result, -1) << row.what;
        EXPECT_NE(log.find("refused"), std::string::npos) << row.what << ": " << log;
        EXPECT_EQ(std::memcmp(&before, KF_GetRegionStatus(ME1), sizeof before), 0) << row.what;
    }
    EXPECT_TRUE(Got.empty());
}

TEST_F(KeyFrame, LongKeyFrameListsAreCutAt999)
{
    FullStatus f;
    f.keys.assign(999, {3, false});
    Bytes d = f.bytes(1500); // says 1500, holds 999
    ASSERT_EQ(decode(KF_VAL_FULL, d), 0);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->count, 999);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->kf[999].duration, 3);
}

TEST_F(KeyFrame, FramesForUnknownRegionCodesAreIgnored)
{
    KFRegion before[64];
    for (int i = 0; i < 64; i++)
        std::memcpy(&before[i], KF_GetRegionStatus(i), sizeof before[i]);
    for (uint8_t code : {0x18, 0x50, 0xF0, 0xFE, 0xFF}) {
        FullStatus f;
        f.code = code;
        f.effect = 5;
        EXPECT_EQ(decode(KF_VAL_FULL, f.bytes()), 0) << int(code);
        EXPECT_EQ(decode(KF_VAL_RUNNING, kfframes::running(code, tc(1, 0, 0, 0), 3, 1, 0)), 0);
    }
    for (int i = 0; i < 64; i++)
        EXPECT_EQ(std::memcmp(&before[i], KF_GetRegionStatus(i), sizeof before[i]), 0) << i;
    EXPECT_TRUE(Got.empty());
}

// ---- running state

TEST_F(KeyFrame, RunningStateWithTheSameKeyFrameUpdatesTheTimeOnly)
{
    ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(1, 0, 0, 5), 4, 0x01, 0x83)), 0);
    const KFRegion *r = KF_GetRegionStatus(ME1);
    EXPECT_EQ(r->now_kf, 4);
    EXPECT_EQ(count(LMSG_REGIONSTATUS), 1);
    Got.clear();
    KF_GetRegionStatus(ME1)->tl_redraw = 0;
    ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(1, 0, 1, 0), 4, 0x01, 0x83)), 0);
    EXPECT_EQ(r->now, TC2Frame("01:00:01:00"));
    EXPECT_EQ(r->tl_redraw, 1);
    EXPECT_EQ(count(LMSG_REGIONSTATUS), 0);
}

TEST_F(KeyFrame, RunningStateFields)
{
    struct Row {
        uint8_t run_byte, loop_byte;
        int run, loop, counter;
    } rows[] = {
        {0x00, 0x00, 0, 0, 0},  {0x01, 0x00, 1, 0, 0},   {0x11, 0x00, -1, 0, 0},
        {0x10, 0x00, 0, 0, 0},  {0x01, 0x85, 1, 1, 5},   {0x00, 0x7F, 0, 0, 127},
    };
    int kf = 1;
    for (const Row &row : rows) {
        Got.clear();
        ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(0x45, tc(0, 1, 2, 3), ++kf, row.run_byte, row.loop_byte)), 0);
        const KFRegion *r = KF_GetRegionStatus(MACRO);
        EXPECT_EQ(r->run, row.run) << int(row.run_byte);
        EXPECT_EQ(r->loop, row.loop);
        EXPECT_EQ(r->loop_counter, row.counter);
        EXPECT_EQ(r->now, TC2Frame("00:01:02:03"));
        EXPECT_EQ(r->now_kf, kf);
        ASSERT_EQ(count(LMSG_REGIONSTATUS), 1);
        EXPECT_EQ(Got[0].ax, reinterpret_cast<intptr_t>(r));
    }
}

TEST_F(KeyFrame, ShortRunningAndSelectionFramesAreRefused)
{
    Bytes run = kfframes::running(1, tc(1, 0, 0, 0), 9, 1, 0);
    run.resize(11);
    Bytes sel = kfframes::selection(1, {0xFF, 0xFF, 0xFF, 0, 0xFF, 0xFF});
    sel.resize(6);
    std::string log = logged([&] {
        EXPECT_EQ(decode(KF_VAL_RUNNING, run), -1);
        EXPECT_EQ(decode(KF_VAL_SELECTION, sel), -1);
    });
    EXPECT_EQ(KF_GetRegionStatus(ME1)->now_kf, 0);
    EXPECT_EQ(KF_IsRegionSelected(ME1), 0);
    EXPECT_EQ(KF_GetRefRegion(), -1);
    EXPECT_NE(log.find("running-state frame of 11 bytes refused"), std::string::npos) << log;
    EXPECT_NE(log.find("selection frame of 6 bytes refused"), std::string::npos) << log;
}

// ---- selection

TEST_F(KeyFrame, SelectionBitmapSelectsItsRegions)
{
    struct Row {
        int byte, bit;
        std::vector<int> regions;
    } rows[] = {
        {1, 0, {3}},      {1, 1, {0}},  {1, 2, {1}},  {1, 3, {2}},  {1, 4, {46}}, {1, 5, {43}},
        {1, 6, {44}},     {1, 7, {45}}, {2, 0, {4}},  {2, 7, {11}}, {3, 0, {12, 20}}, {3, 7, {19, 27}},
        {4, 0, {}},       {5, 0, {28}}, {5, 7, {35}}, {6, 0, {36}}, {6, 5, {41}}, {6, 6, {42}},
        {6, 7, {47}},
    };
    for (const Row &row : rows) {
        uint8_t map[6] = {};
        map[row.byte - 1] = static_cast<uint8_t>(1 << row.bit);
        ASSERT_EQ(decode(KF_VAL_SELECTION, kfframes::selection(0x10, {map[0], map[1], map[2], map[3], map[4], map[5]})), 0);
        for (int i = 0; i < 64; i++) {
            bool want = std::find(row.regions.begin(), row.regions.end(), i) != row.regions.end();
            EXPECT_EQ(KF_IsRegionSelected(i), want ? 1 : 0) << "byte " << row.byte << " bit " << row.bit << " region " << i;
        }
        EXPECT_EQ(KF_GetRefRegion(), 0x10);
    }
}

TEST_F(KeyFrame, SelectionThatChangesNothingStillSetsTheDrawInterval)
{
    assign({ME1, ME2, ME3, PP});
    Bytes sel = kfframes::selection(1, {0x06, 0, 0, 0, 0, 0}); // M/E-1, M/E-2
    std::string log = logged([&] { ASSERT_EQ(decode(KF_VAL_SELECTION, sel), 0); });
    EXPECT_EQ(count(LMSG_REGSELCHANGE), 1);
    EXPECT_EQ(GL_TimelineDrawInterval, 20);
    EXPECT_NE(log.find("GL_TimelineDrawInterval = 20"), std::string::npos) << log;

    Got.clear();
    GL_TimelineDrawInterval = 0;
    for (int a = 0; a < 10; a++)
        KF_GetRegionStatus(a)->row_redraw = 0;
    log = logged([&] { ASSERT_EQ(decode(KF_VAL_SELECTION, sel), 0); });
    EXPECT_EQ(count(LMSG_REGSELCHANGE), 0);
    EXPECT_EQ(GL_TimelineDrawInterval, 20);
    EXPECT_NE(log.find("GL_TimelineDrawInterval = 20"), std::string::npos) << log;
    EXPECT_EQ(KF_GetRegionStatus(ME1)->row_redraw, 1);

    // Another selection: the message again, the interval follows.
    ASSERT_EQ(decode(KF_VAL_SELECTION, kfframes::selection(1, {0x0F, 0, 0, 0, 0, 0})), 0);
    EXPECT_EQ(count(LMSG_REGSELCHANGE), 1);
    EXPECT_EQ(GL_TimelineDrawInterval, 40);
}

// ---- order of the Time Line

TEST_F(KeyFrame, OrderFollowsAssignmentDisplayModeAndPriority)
{
    assign({USER1, ME3, ME1});
    // Rebuilding puts the assigned regions in index order in front.
    EXPECT_EQ(KF_GetRegionPriority(0), ME1);
    EXPECT_EQ(KF_GetRegionPriority(1), ME3);
    EXPECT_EQ(KF_GetRegionPriority(2), USER1);
    EXPECT_EQ(KF_GetRegionPriority(3), 255);
    EXPECT_EQ(KF_GetRow(0), KF_GetRegionStatus(ME1));
    EXPECT_EQ(KF_GetRow(3)->code, 0xFE);

    // Display mode 1: kept in the priority, not offered without the
    // display priority setting; mode 2: out of the priority.
    KF_SetRegionDisplay(ME3, 1);
    KF_SetRegionDisplay(USER1, 2);
    KF_InitPriority();
    EXPECT_EQ(KF_GetRegionPriority(1), ME3);
    EXPECT_EQ(KF_GetRegionPriority(2), 255);
    EXPECT_EQ(KF_GetRow(0), KF_GetRegionStatus(ME1));
    EXPECT_EQ(KF_GetRow(1)->code, 0xFE);

    // Insert: the region at the position, its other place gone, shown.
    KF_SetRegionDisplay(USER1, 0);
    KF_InitPriority();
    EXPECT_EQ(KF_InsertRegionPriority(0, USER1), 0);
    EXPECT_EQ(KF_GetRegionPriority(0), USER1);
    EXPECT_EQ(KF_GetRegionPriority(1), ME1);
    EXPECT_EQ(KF_GetRegionPriority(2), ME3);
    EXPECT_EQ(KF_GetRegionPriority(3), 255);
    EXPECT_EQ(KF_GetRegionDisplay(ME3), 1);

    // Default: the assignment order 0, 43, 1, 44 ... and every region shown.
    KF_SetRegionAssigned(43, 1);
    EXPECT_EQ(KF_DefaultRegionPriority(), 0);
    EXPECT_EQ(KF_GetRegionPriority(0), ME1);
    EXPECT_EQ(KF_GetRegionPriority(1), 43);
    EXPECT_EQ(KF_GetRegionPriority(2), ME3);
    EXPECT_EQ(KF_GetRegionPriority(3), USER1);
    EXPECT_EQ(KF_GetRegionDisplay(ME3), 0);
    EXPECT_EQ(KF_GetRow(1), KF_GetRegionStatus(43));
}

TEST_F(KeyFrame, DisplayPrioritySettingPutsSelectedRegionsFirst)
{
    assign({ME1, ME2, ME3, PP});
    KF_SetRegionDisplay(PP, 1);
    GL_TimelineDisplayPriority = 1;
    ASSERT_EQ(decode(KF_VAL_SELECTION, kfframes::selection(3, {0x01, 0, 0, 0, 0, 0})), 0); // P/P only
    EXPECT_EQ(KF_GetRow(0), KF_GetRegionStatus(PP));
    EXPECT_EQ(KF_GetRow(1), KF_GetRegionStatus(ME1));
    EXPECT_EQ(KF_GetRow(2), KF_GetRegionStatus(ME2));
    EXPECT_EQ(KF_GetRow(3), KF_GetRegionStatus(ME3));
    // Without the setting the selection does not count and mode 1 is left out.
    GL_TimelineDisplayPriority = 0;
    KF_InitPriority();
    EXPECT_EQ(KF_GetRow(0), KF_GetRegionStatus(ME1));
    EXPECT_EQ(KF_GetRow(2), KF_GetRegionStatus(ME3));
    EXPECT_EQ(KF_GetRow(3)->code, 0xFE);
}

TEST_F(KeyFrame, ShortNamesOfTheStatusArea)
{
    struct Row {
        const char *name, *shown;
    } rows[] = {{"M/E-1 Sub", "M/E-1S"}, {"P/P Sub", "P/PS"}, {"VQE1 GLB", "VQE1G"}, {"VQE8 GLB", "VQE8G"},
                {"DEV12", "DEV12"},      {"M/E-1", "M/E-1"},  {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO"}};
    for (const Row &r : rows) {
        char out[16];
        KF_ShortName(r.name, out, sizeof out);
        EXPECT_STREQ(out, r.shown);
    }
}

// ---- drawing (synthetic screen)

class KeyFrameDraw : public KeyFrame {
protected:
    void SetUp() override
    {
        KeyFrame::SetUp();
        ASSERT_TRUE(menu_kit::link_graphics());
        NB_Create(knobs, reinterpret_cast<intptr_t>("Region"));
    }
    void TearDown() override
    {
        NB_Create(nullptr, 0);
        KeyFrame::TearDown();
        // The pictures linked for the synthetic screen go with it.
        GFX_Reset();
    }
    uint32_t px(int x, int y) const { return screen.pixel(x, y); }
    static int row_y(int a) { return 76 + 45 * a; }
    static void tick(int ms) { KF_Proc(MSG_TICK, ms, 0, 0, 0); }
    menu_kit::Screen screen;
    static constexpr KnobDef knobs[] = {{1, "Region", 16, 0, 0, "LOCAL", 1}, {-1, nullptr, 0, 0, 0, nullptr, 0}};
};

TEST_F(KeyFrameDraw, TimeLinePageDrawsTheRowsAndTheScale)
{
    assign({ME1, ME2});
    FullStatus f;
    f.code = 1;
    f.effect = 12;
    f.first = tc(0, 0, 10, 0); // scale start: 300
    f.delay = tc(0, 0, 0, 0);
    f.end = tc(0, 0, 20, 0); // scale end: 600
    f.keys = {{150, true}, {150, false}};
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    ASSERT_EQ(decode(KF_VAL_SELECTION, kfframes::selection(1, {0x02, 0, 0, 0, 0, 0})), 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    int s = 0, e = 0;
    KF_GetScale(&s, &e);
    EXPECT_EQ(s, 300);
    EXPECT_EQ(e, 600);
    int y = row_y(0);
    // Name box, bands of even and odd rows, scale lines.
    EXPECT_EQ(px(50, y + 5), 0x323049u);
    EXPECT_EQ(px(4, y + 20), 0x1E1C35u);
    EXPECT_EQ(px(92, y + 20), 0x645871u);
    EXPECT_EQ(px(120, y + 2), 0x100E18u);
    EXPECT_EQ(px(120, row_y(1) + 2), 0x000000u);
    EXPECT_EQ(px(150, y + 40), 0xB4B4B4u);
    EXPECT_EQ(px(650, y + 40), 0xB4B4B4u);
    // Key frame 1 at 150: brightest lines at y + 15 and y + 28, its
    // triangle, "P"; key frame 2 at 400, the last: one pixel wide.
    EXPECT_EQ(px(300, y + 15), 0x606060u);
    EXPECT_EQ(px(300, y + 28), 0x606060u);
    EXPECT_EQ(px(151, y + 31), 0xFFFFFFu);
    EXPECT_EQ(px(400, y + 21), 0x606060u); // its divider: brightest in the middle
    EXPECT_EQ(px(400, y + 15), 0x000000u); // and darkest at the band's edges
    EXPECT_EQ(px(401, y + 16), 0x100E18u);
    EXPECT_EQ(px(401, y + 31), 0xFFFFFFu);
    // Stopped at time 0: outside the scale, no position mark; scale ends.
    EXPECT_EQ(px(118, 540), 0xFFFFFFu); // a glyph of "00:00:10:00"
    EXPECT_EQ(px(188, 540), 0x323049u);
    // The second row's region is not selected: its name is dim.
    EXPECT_EQ(KF_GetRow(1), KF_GetRegionStatus(ME2));
    EXPECT_EQ(px(11, row_y(1) + 10), 0x59566Fu);
    EXPECT_EQ(px(11, y + 10), 0x00FFFFu); // the reference region
}

TEST_F(KeyFrameDraw, KeyFrameBeforeTheScaleHasNoStartMark)
{
    assign({ME1, ME2});
    FullStatus a; // M/E-1 starts the scale at 300
    a.code = 1;
    a.first = tc(0, 0, 10, 0);
    a.end = tc(0, 0, 30, 0);
    a.keys = {{10, false}};
    FullStatus b; // M/E-2 starts at 0: its first key frame lies before the scale
    b.code = 2;
    b.first = tc(0, 0, 0, 0);
    b.end = tc(0, 0, 25, 0);
    b.keys = {{600, false}, {10, false}};
    ASSERT_EQ(decode(KF_VAL_FULL, a.bytes()), 0);
    ASSERT_EQ(decode(KF_VAL_FULL, b.bytes()), 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    int y0 = row_y(0), y1 = row_y(1);
    EXPECT_EQ(px(151, y0 + 31), 0xFFFFFFu); // M/E-1's mark at the scale start
    EXPECT_EQ(px(151, y1 + 15), 0x606060u); // M/E-2's segment from x 150
    EXPECT_EQ(px(151, y1 + 31), 0x000000u); // without its mark (odd row: black)
    EXPECT_EQ(KF_TimeToX(600), 400);
    EXPECT_EQ(px(401, y1 + 31), 0xFFFFFFu); // key frame 2 has its mark
}

// Inside a loop (loop flag set, from the loop start key frame up to the
// one before the loop end) the segments are drawn without red; at the loop
// start stands the loop text: counter and count, or "inf" for a count of 0.
TEST_F(KeyFrameDraw, LoopSegmentsAndLoopText)
{
    constexpr uint32_t kLoopText = 0x00DDD4;
    assign({ME1});
    struct Row {
        int loop_count;
        uint8_t loop_byte; // running state: bit 7 the loop flag, bits 0-6 the counter
        int text_width;    // of the loop text in the synthetic font, 0 for none
    } rows[] = {
        {3, 0x81, 18},  // "1/3"
        {12, 0x8B, 30}, // "11/12"
        {0, 0x80, 15},  // "inf" ('i' 3 pixels, 'n' and 'f' 6)
        {3, 0x01, 0},   // no loop flag: no loop
    };
    for (const Row &r : rows) {
        KF_Init();
        assign({ME1});
        FullStatus f;
        f.first = tc(0, 0, 10, 0); // 300: x 150
        f.end = tc(0, 0, 20, 0);   // 600: x 650
        f.keys = {{60, false}, {60, false}, {60, false}, {60, false}, {60, false}}; // x 150, 250, 350, 450, 550
        f.loop_start = 2;
        f.loop_end = 4;
        f.loop_count = r.loop_count;
        ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
        ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(0, 0, 0, 0), 1, 0x00, r.loop_byte)), 0);
        ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
        int y = row_y(0);
        bool loop = r.text_width > 0;
        // The brightest line pair (j = 6) in the middle of each segment.
        EXPECT_EQ(px(200, y + 15), 0x606060u) << r.loop_count;
        EXPECT_EQ(px(200, y + 28), 0x606060u);
        EXPECT_EQ(px(300, y + 15), loop ? 0x006060u : 0x606060u) << r.loop_count;
        EXPECT_EQ(px(300, y + 28), loop ? 0x006060u : 0x606060u);
        EXPECT_EQ(px(400, y + 15), loop ? 0x006060u : 0x606060u) << r.loop_count;
        EXPECT_EQ(px(400, y + 28), loop ? 0x006060u : 0x606060u);
        // The loop end key frame is outside the loop.
        EXPECT_EQ(px(500, y + 15), 0x606060u);
        // The loop text at (x + 3, y + 3) of the loop start key frame (x 250).
        if (loop) {
            EXPECT_EQ(px(253, y + 5), kLoopText) << r.loop_count;
            EXPECT_EQ(px(253 + r.text_width - 1, y + 5), kLoopText) << r.loop_count;
            EXPECT_NE(px(253 + r.text_width, y + 5), kLoopText) << r.loop_count;
        } else {
            EXPECT_NE(px(253, y + 5), kLoopText);
        }
        // No loop text at the other key frames.
        EXPECT_NE(px(153, y + 5), kLoopText);
        EXPECT_NE(px(353, y + 5), kLoopText);
        KF_Create(nullptr, 0);
    }
}

// Where several key frames fall on the same time, the first of them shows
// how many they are at (x + 5, y + 33); a key frame alone shows no number.
TEST_F(KeyFrameDraw, KeyFramesSharingATimeShowTheirNumber)
{
    assign({ME1});
    FullStatus f;
    f.first = tc(0, 0, 10, 0); // 300: x 150
    f.end = tc(0, 0, 20, 0);   // 600: x 650
    // Key frames 1 to 10 at 300 (x 150), 11 and 12 at 360 (x 250), 13 alone
    // at 420 (x 350), 14 (the last) alone at 480 (x 450).
    for (int k = 1; k <= 9; k++)
        f.keys.push_back({0, false});
    f.keys.push_back({60, false});
    f.keys.push_back({0, false});
    f.keys.push_back({60, false});
    f.keys.push_back({60, false});
    f.keys.push_back({60, false});
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    int y = row_y(0);
    struct Row {
        int x, width; // of the number in the synthetic font, 0 for none
    } rows[] = {{150, 12}, {250, 6}, {350, 0}, {450, 0}};
    for (const Row &r : rows) {
        if (r.width) {
            EXPECT_EQ(px(r.x + 5, y + 34), 0xFFFFFFu) << r.x;
            EXPECT_EQ(px(r.x + 5 + r.width - 1, y + 34), 0xFFFFFFu) << r.x;
            EXPECT_NE(px(r.x + 5 + r.width, y + 34), 0xFFFFFFu) << r.x;
        } else {
            EXPECT_NE(px(r.x + 5, y + 34), 0xFFFFFFu) << r.x;
        }
        // The key frame's own mark stands under it in every case.
        EXPECT_EQ(px(r.x + 1, y + 31), 0xFFFFFFu) << r.x;
    }
}

TEST_F(KeyFrameDraw, ScaleStartsAtZeroWithoutFirstKeyFrameTimes)
{
    assign({ME1});
    FullStatus f;
    f.first = tc(0, 0, 0, 0);
    f.end = tc(0, 0, 5, 0);
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    int s = -1, e = -1;
    KF_GetScale(&s, &e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 150);
    EXPECT_STREQ(Frame2TC(s, 4), "00:00:00:00");
}

TEST_F(KeyFrameDraw, RunningPositionAndTickThrottle)
{
    assign({ME1});
    FullStatus f;
    f.first = tc(0, 0, 10, 0);
    f.end = tc(0, 0, 20, 0);
    f.keys = {{300, false}};
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    int y = row_y(0);
    // Running forward at 450 (x 400): red lines at x and x + 1, the cyan
    // triangle right of them.
    ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(0, 0, 15, 0), 1, 0x01, 0)), 0);
    GL_TimelineDrawInterval = 30;
    tick(20);
    EXPECT_NE(px(400, y + 2), 0xFF0000u); // not yet: 20 ms of 30
    tick(20);
    EXPECT_EQ(px(400, y + 2), 0xFF0000u);
    EXPECT_EQ(px(401, y + 2), 0xFF0000u);
    EXPECT_EQ(px(402, y + 22), 0x00FFFFu);
    EXPECT_NE(px(398, y + 22), 0x00FFFFu);
    // Backward: the triangle points left.
    ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(0, 0, 15, 0), 1, 0x11, 0)), 0);
    tick(40);
    EXPECT_EQ(px(398, y + 22), 0x00FFFFu);
    // Stopped: three yellow lines from y + 15.
    ASSERT_EQ(decode(KF_VAL_RUNNING, kfframes::running(1, tc(0, 0, 15, 0), 1, 0x00, 0)), 0);
    tick(40);
    EXPECT_EQ(px(399, y + 20), 0xFFFF00u);
    EXPECT_EQ(px(401, y + 20), 0xFFFF00u);
    EXPECT_NE(px(400, y + 2), 0xFF0000u);
}

TEST_F(KeyFrameDraw, ScrollKnobRangeFollowsTheOfferedRegions)
{
    for (int i = 0; i < 12; i++)
        KF_SetRegionAssigned(i, 1);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    EXPECT_EQ(NB_GetVar(1), 0);
    KF_Proc(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(KF_GetRegionScroll(), 2);
    EXPECT_EQ(KF_GetRow(0), KF_GetRegionStatus(2));
    EXPECT_EQ(KF_GetRow(9), KF_GetRegionStatus(11));
    KF_Proc(LMSG_KNOBVAR, 1, 7, 0, 0);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0); // the page again: scroll lowered to 2
    EXPECT_EQ(KF_GetRegionScroll(), 2);
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(KF_Create(nullptr, 0), 1);
}

TEST_F(KeyFrameDraw, EveryBlankRowIsRedrawn)
{
    for (int i = 0; i < 10; i++)
        KF_SetRegionAssigned(i, 1);
    ASSERT_EQ(KF_Create(&kf_tl, 0), 0);
    for (int a = 0; a < 10; a++)
        ASSERT_EQ(px(21, row_y(a) + 26), 0x59566Fu) << a; // "# 0"
    for (int i = 5; i < 10; i++)
        KF_SetRegionAssigned(i, 0);
    KF_InitPriority();
    tick(100);
    for (int a = 0; a < 5; a++)
        EXPECT_EQ(px(21, row_y(a) + 26), 0x59566Fu) << a;
    for (int a = 5; a < 10; a++)
        EXPECT_EQ(px(21, row_y(a) + 26), 0x323049u) << a; // the blank record
}

TEST_F(KeyFrameDraw, StatusAreaDrawsTheReferenceRegion)
{
    GL_NowPage = 0x00110000;
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    EXPECT_EQ(KF_DrawTopArea(0), 1); // nothing changed
    EXPECT_EQ(KF_DrawTopArea(777), 0);
    EXPECT_EQ(KF_DrawTopArea(150), 0); // pressed
    EXPECT_EQ(KF_DrawTopArea(150), 1);
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    // A full status of the reference region draws it again and clears its
    // flags off the Time Line page.
    ASSERT_EQ(decode(KF_VAL_SELECTION, kfframes::selection(0x45, {0, 0, 0, 0, 0, 0})), 0);
    FullStatus f;
    f.code = 0x45;
    f.effect = 42;
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    EXPECT_EQ(KF_GetRegionStatus(MACRO)->row_redraw, 0);
    EXPECT_EQ(KF_DrawTopArea(0), 1);
    EXPECT_EQ(px(520, 45), 0x00FFFFu); // "MACRO" in font 7 at (518, 40)
    // On the Time Line page the flags stay for the rows.
    GL_NowPage = KF_TIMELINE_PAGE;
    ASSERT_EQ(decode(KF_VAL_FULL, f.bytes()), 0);
    EXPECT_EQ(KF_DrawTopArea(0), 0);
    EXPECT_EQ(KF_GetRegionStatus(MACRO)->row_redraw, 1);
}

TEST_F(KeyFrameDraw, StatusAreaDuringMenuMacroEdit)
{
    struct Row {
        uint32_t page;
        int result; // 0 drawn, 1 nothing drawn
    } rows[] = {{0x00110000, 1}, {0x11110000, 1}, {0x61110000, 0}, {0x71110000, 0}, {0x71440002, 1},
                {0x61130000, 1}, {0x61140000, 1}, {0x61150000, 1}, {0x61170000, 1}, {0x61160000, 0}};
    GL_MenuMacro_Edit = 1;
    for (const Row &r : rows) {
        GL_NowPage = r.page;
        EXPECT_EQ(KF_DrawTopArea(777), r.result) << std::hex << r.page;
    }
    GL_MenuMacro_Edit = 0;
    GL_NowPage = 0x00110000;
    GL_AllPageDisplayMode = 1;
    EXPECT_EQ(KF_DrawTopArea(777), 1);
    GL_NowPage = 0x41780000;
    EXPECT_EQ(KF_DrawTopArea(777), 0); // the all-page status instead
}

// ---- the decoder as the link hands it over

TEST_F(KeyFrame, WholeFramesOfTheLink)
{
    FullStatus f;
    f.keys = {{4, false}, {5, false}};
    Bytes good = kfframes::link_frame(KF_VAL_FULL, f.bytes());
    struct Row {
        const char *what;
        Bytes frame;
        int result;
    } rows[] = {
        {"full status", good, 0},
        {"empty", {}, -1},
        {"one byte", {0x05}, -1},
        {"count below a head", {0x04, 0x00, 0x84, 0xAA, 0x00}, -1},
        {"count past the bytes", Bytes(good.begin(), good.end() - 1), -1},
        {"not key-frame data", [&] { Bytes b = good; b[2] = 0x04; return b; }(), -1},
        {"unknown value", kfframes::link_frame(0x3300AA, {1, 2, 3}), 0},
        {"selection", kfframes::link_frame(KF_VAL_SELECTION, kfframes::selection(1, {0, 0, 0, 0, 0, 0})), 0},
        {"selection short", kfframes::link_frame(KF_VAL_SELECTION, {1, 2, 3}), -1},
    };
    for (const Row &r : rows)
        EXPECT_EQ(KF_DecodeFrame(r.frame.data(), static_cast<int>(r.frame.size())), r.result) << r.what;
    EXPECT_EQ(KF_DecodeFrame(nullptr, 10), -1);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->count, 2);
}

// Message 128 as the receive step sends it: cx is the count less 9.
TEST_F(KeyFrame, MessageFromTheReceiveStep)
{
    FullStatus f;
    f.effect = 77;
    f.keys = {{4, false}, {5, false}, {6, false}};
    Bytes frame = kfframes::link_frame(KF_VAL_FULL, f.bytes());
    int count_field = frame[0] | (frame[1] << 8);
    KF_Proc(MSG_KEYFRAMEDATA, KF_VAL_FULL, reinterpret_cast<intptr_t>(frame.data() + 7), count_field - 9, 0);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->effect, 77);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->count, 3);
    // One key frame more said than held: refused.
    Bytes d = f.bytes(4);
    Bytes bad = kfframes::link_frame(KF_VAL_FULL, d);
    count_field = bad[0] | (bad[1] << 8);
    KF_Proc(MSG_KEYFRAMEDATA, KF_VAL_FULL, reinterpret_cast<intptr_t>(bad.data() + 7), count_field - 9, 0);
    EXPECT_EQ(KF_GetRegionStatus(ME1)->count, 3);
}

} // namespace
