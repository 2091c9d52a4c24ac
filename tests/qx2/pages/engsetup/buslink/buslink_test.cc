// External Bus Link: the shared records and handlers (exact item paths,
// field counts, ranges), the router lookups and the link row display, the
// master-bus names without the monitor buses, and the page's matrix knob,
// Link Matrix Set, Clear and lock.
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/buslink/buslink.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/pages/engsetup/buslink/buslink_fixture.h"
#include "tests/qx2/support/config_kit.h"

namespace {

using namespace config_kit;
using namespace buslink_fixture;

constexpr uint32_t kEbl = 0x73210003;

class ExtBusLink : public BusLinkTest {
protected:
    void open_ebl(int model = 64)
    {
        switcher(model);
        ASSERT_EQ(open(kEbl), kEbl);
        sent();
    }
};

TEST_F(ExtBusLink, CreationSubscribesAndNumbersTheLinks)
{
    switcher(64);
    ASSERT_EQ(open(kEbl), kEbl);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kBus));
    EXPECT_TRUE(has(lines, "add " + kMatrix));
    EXPECT_EQ(LS_GetNData(1), 64);
    EXPECT_EQ(cell(0, 63), "64");
    EXPECT_EQ(NB_GetVar(1), 1);
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    lines = sent();
    EXPECT_TRUE(has(lines, "remove " + kBus));
    EXPECT_TRUE(has(lines, "remove " + kMatrix));
}

TEST_F(ExtBusLink, LinkRowShowsTheRouterDestination)
{
    open_ebl();
    notify(kMatrix + "#2,1,100,1");
    notify(kBus + "#3,2,5,10,2");
    EXPECT_STREQ(Buslink_LinkSt[2].matrix, "2");
    EXPECT_STREQ(Buslink_LinkSt[2].master, "5");
    EXPECT_STREQ(Buslink_LinkSt[2].linked, "10");
    EXPECT_EQ(cell(1, 2), "M/E-1 BKGD");
    EXPECT_EQ(cell(2, 2), "2");
    EXPECT_EQ(cell(3, 2), "109");
    EXPECT_EQ(cell(4, 2), "ROUTER DST 109");
    // Without a matrix or a linked destination.
    notify(kBus + "#4,0,0,0,0");
    EXPECT_EQ(cell(1, 3), "Undefined");
    EXPECT_EQ(cell(2, 3), "-");
    EXPECT_EQ(cell(3, 3), " ");
    EXPECT_EQ(cell(4, 3), "Undefined");
    // A matrix without a destination start.
    notify(kBus + "#5,7,1,3,7");
    EXPECT_EQ(cell(3, 4), " ");
    EXPECT_EQ(cell(4, 4), "Undefined");
    // Out of range fields.
    notify(kBus + "#6,9,1,200,9");
    EXPECT_EQ(cell(2, 5), " ");
    EXPECT_EQ(cell(3, 5), " ");
    EXPECT_EQ(cell(4, 5), " ");
}

TEST_F(ExtBusLink, HandlersRefuseOtherPathsAndShapes)
{
    EXPECT_EQ(buslink_busassign_tallyset(kBus.c_str(), "3,2,5,10,2"), 3);
    EXPECT_EQ(buslink_busassign_tallyset(kBus.c_str(), "70,2,5,10,2"), 70);
    EXPECT_EQ(buslink_busassign_tallyset(kBus.c_str(), "3,2,5,10"), -1);
    EXPECT_EQ(buslink_busassign_tallyset(kBus.c_str(), "x,2,5,10,2"), -1);
    EXPECT_EQ(buslink_busassign_tallyset((kBus + "@1").c_str(), "3,2,5,10,2"), -1);
    EXPECT_EQ(buslink_matrixassign_tallyset(kMatrix.c_str(), "2,1,100,1"), 1);
    EXPECT_EQ(buslink_matrixassign_tallyset(kMatrix.c_str(), "9,1,100,1"), -1);
    EXPECT_EQ(buslink_matrixassign_tallyset(kMatrix.c_str(), "2,1,100"), -1);
    EXPECT_EQ(buslink_matrixassign_tallyset(kBus.c_str(), "2,1,100,1"), -1);
    // Router lookups: offsets 1-128, matrices 1-8, starts 1-897.
    buslink_names_fill();
    EXPECT_STREQ(buslink_get_dstno("10", "2"), "109");
    EXPECT_STREQ(buslink_get_dstno("1", "2"), "100");
    EXPECT_EQ(buslink_get_dstno("129", "2"), nullptr);
    EXPECT_EQ(buslink_get_dstno("10", "9"), nullptr);
    EXPECT_STREQ(buslink_get_srcno("10", "2"), "10"); // source start 1
    buslink_matrixassign_tallyset(kMatrix.c_str(), "2,898,897,1");
    EXPECT_EQ(buslink_get_srcno("1", "2"), nullptr);
    EXPECT_STREQ(buslink_get_dstno("128", "2"), "1024");
    EXPECT_STREQ(buslink_get_masterbusname("0"), "Undefined");
    EXPECT_EQ(buslink_get_masterbusname("129"), nullptr);
    EXPECT_EQ(buslink_get_masterbusname("x"), nullptr);
}

// A link or matrix number beyond the int range is out of range like any
// other: no record is touched (4294967299 would wrap to link 3, 4294967298
// to matrix 2), and the refusal is logged.
TEST_F(ExtBusLink, NumbersBeyondTheIntRangeTouchNoRecord)
{
    open_ebl();
    notify(kMatrix + "#2,1,100,1");
    notify(kBus + "#3,2,5,10,2");
    struct Row {
        const std::string &item;
        const char *value;
        const char *log;
    };
    const Row rows[] = {
        {kBus, "4294967299,7,9,11,7", "External Bus Link: link 4294967299 refused"},
        {kBus, "18446744073709551619,7,9,11,7", "External Bus Link: link 18446744073709551619 refused"},
        {kBus, "0,7,9,11,7", "External Bus Link: link 0 refused"},
        {kBus, "65,7,9,11,7", "External Bus Link: link 65 refused"},
        {kMatrix, "4294967298,5,5,5", "External Bus Link: matrix 4294967298 refused"},
        {kMatrix, "0,5,5,5", "External Bus Link: matrix 0 refused"},
    };
    for (const Row &row : rows)
        notify(row.item + "#" + row.value);
    EXPECT_STREQ(Buslink_LinkSt[2].link, "3");
    EXPECT_STREQ(Buslink_LinkSt[2].matrix, "2");
    EXPECT_STREQ(Buslink_LinkSt[2].master, "5");
    EXPECT_STREQ(Buslink_Matrix[1].dst_start, "100");
    EXPECT_EQ(cell(3, 2), "109");
    for (const Row &row : rows)
        EXPECT_NE(log().find(row.log), std::string::npos) << row.value;
    // The handler still tells the caller the number, as far as an int holds it.
    EXPECT_EQ(buslink_busassign_tallyset(kBus.c_str(), "4294967299,7,9,11,7"), 2147483647);
    EXPECT_EQ(buslink_matrixassign_tallyset(kMatrix.c_str(), "4294967298,5,5,5"), -1);
}

TEST_F(ExtBusLink, MonitorBusesLeftOutOnModel512)
{
    master(1, "AUX1");
    master(2, "MON1");
    master(3, "MON2");
    master(4, "AUX2");
    SYS_TargetSwrType = 512;
    buslink_names_fill();
    EXPECT_STREQ(Buslink_MasterBusName[0].name, "AUX1");
    EXPECT_STREQ(Buslink_MasterBusName[1].name, "AUX2");
    EXPECT_STREQ(Buslink_MasterBusName[2].name, "M/E-1 BKGD");
    EXPECT_STREQ(Buslink_MasterBusName[1].number, "2");
    EXPECT_STREQ(Buslink_MasterBusName[127].name, "");
    SYS_TargetSwrType = 64;
    buslink_names_fill();
    EXPECT_STREQ(Buslink_MasterBusName[1].name, "MON1");
}

TEST_F(ExtBusLink, MatrixKnobMarksTheChangeUntilTheLinkIsReported)
{
    open_ebl();
    notify(kBus + "#3,2,5,10,2");
    notify(kBus + "#7,2,6,11,2");
    knob(1, 3);
    EXPECT_EQ(PanConExtNowline, 2);
    EXPECT_EQ(NB_GetVar(2), 2);
    knob(2, 4);
    EXPECT_STREQ(Buslink_LinkSt[2].matrix, "4");
    EXPECT_TRUE(sent().empty());
    press("LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Matrix Set");
    EXPECT_EQ(sent(), (Lines{"put " + kBus + "#3,4,5,10,4"}));
    knob(2, 2); // back to the confirmed matrix
    knob(2, 4);
    // A Matrix Assign redraws every link on that matrix.
    notify(kMatrix + "#2,1,100,1");
    EXPECT_EQ(cell(3, 6), "110");
    notify(kBus + "#3,4,5,10,4");
    EXPECT_STREQ(Dmatrix[2], "4");
    EXPECT_EQ(NB_GetVar(2), 4);
    press("LOCAL@Engineering Setup@Panel@Config@External Bus Link@Clear");
    EXPECT_EQ(sent(), (Lines{"put " + kPath + "@Clear#3"}));
    // Out of range knob values change nothing.
    knob(2, 9);
    knob(1, 65);
    EXPECT_STREQ(Buslink_LinkSt[2].matrix, "4");
    EXPECT_EQ(PanConExtNowline, 2);
}

TEST_F(ExtBusLink, LockedPageOffersOnlyTheLinkKnob)
{
    lock_file(root, {kEbl});
    open_ebl();
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(54), 1);
    EXPECT_EQ(bt_state(50), 0);
    knob(1, 5);
    EXPECT_EQ(PanConExtNowline, 4);
}

} // namespace
