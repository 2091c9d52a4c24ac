// The adjust pages of External Bus Link. Link Matrix Adjust: the matrix row,
// the source and destination lists and knobs, the three Set puts and the
// lock. Link Table Adjust: the link's matrix, the signal column (video or
// key), the source offsets, the table entries, Link Source Set, Init Link
// Table and the refusals. Link Bus Adjust: the Internal Bus list by
// switcher type and Multi Program 2 mode, the Destination list, the two
// Set puts and the cursor after their notifications.
#include "qx2/draw/window.h"
#include "qx2/objects/places.h"
#include "qx2/pages/engsetup/buslink/buslink_adjust.h"
#include "tests/qx2/pages/engsetup/buslink/buslink_fixture.h"

#include <algorithm>
#include <string>

namespace {

using namespace config_kit;
using namespace buslink_fixture;

constexpr uint32_t kLma = 0x73210004, kLta = 0x73210005, kLba = 0x73210006;
const std::string kLmaLocal = "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Matrix Adjust@";
const std::string kLtaLocal = kLmaLocal + "Link Table Adjust@";
const std::string kLbaLocal = "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Bus Adjust@";

class BusLinkAdjust : public BusLinkTest {
protected:
    void SetUp() override
    {
        BusLinkTest::SetUp();
        BuslinkAdjust_Reset();
        std::copy(std::begin(SYS_XptAssignV), std::end(SYS_XptAssignV), saved_v_);
        std::copy(std::begin(SYS_XptAssignK), std::end(SYS_XptAssignK), saved_k_);
        switcher(64);
    }
    void TearDown() override
    {
        std::copy(std::begin(saved_v_), std::end(saved_v_), SYS_XptAssignV);
        std::copy(std::begin(saved_k_), std::end(saved_k_), SYS_XptAssignK);
        BusLinkTest::TearDown();
    }
    void open_page(uint32_t id)
    {
        ASSERT_EQ(open(id), id);
        sent();
    }
    // The Yes key of the open yes/no window touched.
    void answer_yes()
    {
        const WindowKeyRow *yes = nullptr;
        for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == 0x10)
                yes = r;
        ASSERT_NE(yes, nullptr);
        touch(WinX + yes->x + 2, WinY + yes->y + 2);
        ASSERT_TRUE(testsupport::wait_until(
            [] {
                tick(10);
                return GetWindow() == 0;
            },
            20000));
    }

private:
    int saved_v_[128] = {}, saved_k_[128] = {};
};

// ---- Link Matrix Adjust

TEST_F(BusLinkAdjust, MatrixAdjustShowsTheMatrixAndPutsEachField)
{
    source(200, "SRC 200");
    destination(41, "DST 41");
    open(kLma);
    Lines lines = sent();
    EXPECT_TRUE(has(lines, "add " + kMatrix));
    EXPECT_EQ(LS_GetNData(2), 897);
    EXPECT_EQ(LS_GetNData(3), 897);
    EXPECT_EQ(cell(2, 0, 199), "200");
    EXPECT_EQ(cell(2, 1, 199), "SRC 200");
    EXPECT_EQ(cell(3, 1, 40), "DST 41");
    EXPECT_EQ(cell(0, 0), "1");
    notify(kMatrix + "#2,200,41,3");
    knob(1, 2);
    EXPECT_EQ(CurrentMatrix1, 1);
    EXPECT_EQ(cell(0, 0), "2");
    EXPECT_EQ(cell(1, 0), "200");
    EXPECT_EQ(cell(2, 0), "SRC 200");
    EXPECT_EQ(cell(3, 0), "41");
    EXPECT_EQ(cell(4, 0), "DST 41");
    EXPECT_EQ(cell(5, 0), "3");
    EXPECT_EQ(LS_GetNowLine(2), 199);
    EXPECT_EQ(NB_GetVar(2), 200);
    EXPECT_EQ(LS_GetNowLine(3), 40);
    EXPECT_EQ(TmpMatrixLevel1, 3);
    EXPECT_EQ(NB_GetVar(4), 3);
    // Knobs move the cursors and the level; the puts take the rest as stored.
    knob(2, 5);
    knob(3, 897);
    knob(4, 8);
    list_row(2, 9);
    EXPECT_EQ(NB_GetVar(2), 10);
    press((kLmaLocal + "Source Set").c_str());
    press((kLmaLocal + "Destination Set").c_str());
    press((kLmaLocal + "Level Set").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + kMatrix + "#2,10,41,3", "put " + kMatrix + "#2,200,897,3",
                             "put " + kMatrix + "#2,200,41,8"}));
    ASSERT_EQ(open(0x00110000), 0x00110000u);
    EXPECT_TRUE(has(sent(), "remove " + kMatrix));
}

TEST_F(BusLinkAdjust, MatrixAdjustEdgeValues)
{
    open_page(kLma);
    // Source start 0: " " and "Undefined", the cursor stays on row 0.
    notify(kMatrix + "#1,0,1025,0");
    EXPECT_EQ(cell(1, 0), " ");
    EXPECT_EQ(cell(2, 0), "Undefined");
    EXPECT_EQ(cell(3, 0), " ");
    EXPECT_EQ(cell(4, 0), " ");
    EXPECT_EQ(cell(5, 0), "-");
    knob(2, 7);
    knob(1, 1);
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(NB_GetVar(2), 1);
    EXPECT_EQ(TmpMatrixLevel1, 1);
    // A matrix not reported yet shows nothing of another matrix and sends
    // nothing.
    knob(1, 3);
    EXPECT_EQ(cell(0, 0), "3");
    EXPECT_EQ(cell(1, 0), "");
    EXPECT_EQ(cell(5, 0), "");
    sent();
    press((kLmaLocal + "Source Set").c_str());
    EXPECT_TRUE(sent().empty());
    // Out of range knob values change nothing.
    knob(1, 9);
    knob(4, 9);
    EXPECT_EQ(CurrentMatrix1, 2);
    EXPECT_EQ(TmpMatrixLevel1, 1);
    // Other shapes and matrices are refused.
    notify(kMatrix + "#3,5,5");
    notify(kMatrix + "#9,5,5,5");
    EXPECT_EQ(cell(1, 0), "");
}

TEST_F(BusLinkAdjust, LockedMatrixAdjustKeepsTheListsAndDropsTheLevelKnob)
{
    store(kMatrix + "#1,3,4,5");
    lock_file(root, {kLma});
    open_page(kLma);
    for (int id : {49, 50, 51})
        EXPECT_EQ(bt_state(id), 1) << id;
    EXPECT_EQ(bt_state(53), 0);
    const char *caption = nullptr;
    int valid = 0;
    EXPECT_EQ(NB_GetSlot(3, &caption, &valid), 0);
    EXPECT_STREQ(caption, "Destination");
    EXPECT_EQ(NB_GetSlot(4, &caption, &valid), -1); // no Level knob
    EXPECT_EQ(NB_GetVar(3), 4);
}

// ---- Link Table Adjust

TEST_F(BusLinkAdjust, TableAdjustShowsTheMatrixSources)
{
    source(204, "SRC 204");
    source(200, "SRC 200");
    for (int i = 0; i < 128; i++) {
        SYS_XptAssignV[i] = i;
        SYS_XptAssignK[i] = 127 - i;
    }
    xpt_source(0, "VIDEO 1");
    xpt_source(127, "KEY 128");
    master(7, "M/E-1 Key1 Source");
    store(kMatrix + "#2,200,1,1");
    store(kBus + "#4,2,5,1,2");
    PanConExtNowline = 3;
    open(kLta);
    Lines lines = sent();
    for (const std::string &item : {kBus, kMatrix, kTable})
        EXPECT_TRUE(has(lines, "add " + item)) << item;
    EXPECT_EQ(CurrentLink1, 3);
    EXPECT_EQ(CurrentMatrix2, 1);
    EXPECT_EQ(cell(0, 0), "4");
    EXPECT_EQ(cell(2, 0, 0), "1");
    EXPECT_EQ(cell(2, 1, 0), "VIDEO 1");
    EXPECT_EQ(cell(2, 1, 5), "Undefined"); // an empty name
    EXPECT_EQ(cell(2, 2, 0), " ");
    EXPECT_EQ(cell(2, 3, 0), "Undefined");
    // Offset 5 in a matrix with source start 200 is router source 204.
    EXPECT_EQ(cell(3, 0, 4), "5");
    EXPECT_EQ(cell(3, 1, 4), "204");
    EXPECT_EQ(cell(3, 2, 4), "SRC 204");
    notify(kTable + "#2,3,5");
    EXPECT_EQ(cell(2, 2, 2), "204");
    EXPECT_EQ(cell(2, 3, 2), "SRC 204");
    // Entries of another matrix or outside the mains are ignored.
    notify(kTable + "#3,4,5");
    notify(kTable + "#2,129,5");
    notify(kTable + "#2,0,5");
    notify(kTable + "#2,4");
    EXPECT_EQ(cell(2, 2, 3), " ");
    EXPECT_NE(log().find("Link Table Adjust: entry \"2,4\" refused"), std::string::npos);
    // An offset that is no number 1-128.
    notify(kTable + "#2,3,200");
    EXPECT_EQ(cell(2, 2, 2), " ");
    EXPECT_EQ(cell(2, 3, 2), "Undefined");
    // The link's master bus becomes a key source bus: key source names.
    notify(kBus + "#4,2,7,1,2");
    int key = 0;
    EXPECT_STREQ(panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(0, &key), "KEY 128");
    EXPECT_EQ(key, 1);
    EXPECT_EQ(cell(2, 1, 0), "KEY 128");
    EXPECT_EQ(cell(2, 1, 127), "VIDEO 1");
    notify(kBus + "#4,2,5,1,2");
    EXPECT_EQ(cell(2, 1, 0), "VIDEO 1");
    EXPECT_STREQ(panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(0, &key), "VIDEO 1");
    EXPECT_EQ(key, 0);
    // A crosspoint without a source reads "Undefined".
    Buslink_Xptassign[9].video = -1;
    EXPECT_STREQ(panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(9, &key), "Undefined");
    Buslink_Xptassign[9].video = 300;
    EXPECT_STREQ(panel_config_extbuslink_linkmatrixadj_linktableadj_get_signalname(9, &key), "Undefined");
}

// The signal column's header names the signal the link's bus carries,
// also when the last mains have no source (a switcher with fewer than 128
// crosspoints): those read "Undefined" and leave the header alone.
TEST_F(BusLinkAdjust, TableAdjustHeaderFollowsTheMainsWithASource)
{
    xpt_source(3, "VIDEO 4");
    xpt_source(60, "KEY 61");
    master(7, "M/E-1 Key1 Source");
    master(8, "M/E-1 BKGD B");
    store(kMatrix + "#2,200,1,1");
    struct Row {
        const char *bus;  // the link's master bus
        int with_source;  // mains 1 to this one have a video and a key source
        const char *head; // the header of the signal column
        const char *main1;
    };
    const Row rows[] = {
        {"7", 64, "Key", "KEY 61"},
        {"8", 64, "Video", "VIDEO 4"},
        {"7", 128, "Key", "KEY 61"},
        {"8", 1, "Video", "VIDEO 4"},
    };
    for (const Row &row : rows) {
        for (int i = 0; i < 128; i++) {
            SYS_XptAssignV[i] = i < row.with_source ? 3 : -1;
            SYS_XptAssignK[i] = i < row.with_source ? 60 : -1;
        }
        store(kBus + "#1,2," + row.bus + ",1,2");
        PanConExtNowline = 0;
        open_page(kLta);
        const char *head = LS_GetHeadStr(2, 1);
        EXPECT_STREQ(head ? head : "(null)", row.head) << row.bus << " " << row.with_source;
        EXPECT_EQ(cell(2, 1, 0), row.main1) << row.bus;
        EXPECT_EQ(cell(2, 1, 127), row.with_source == 128 ? row.main1 : "Undefined") << row.bus;
        open(0x00110000);
    }
    // A notification that turns the bus into a key source bus turns the
    // header with it, whatever the last main holds.
    for (int i = 0; i < 128; i++) {
        SYS_XptAssignV[i] = i < 10 ? 3 : -1;
        SYS_XptAssignK[i] = i < 10 ? 60 : -1;
    }
    store(kBus + "#1,2,8,1,2");
    open_page(kLta);
    EXPECT_STREQ(LS_GetHeadStr(2, 1), "Video");
    notify(kBus + "#1,2,7,1,2");
    EXPECT_STREQ(LS_GetHeadStr(2, 1), "Key");
    EXPECT_EQ(cell(2, 1, 9), "KEY 61");
    EXPECT_EQ(cell(2, 1, 10), "Undefined");
    // No main with a source: every cell reads "Undefined", the header
    // stays as it was.
    for (int i = 0; i < 128; i++)
        SYS_XptAssignV[i] = SYS_XptAssignK[i] = -1;
    open(0x00110000);
    open_page(kLta);
    EXPECT_EQ(cell(2, 1, 0), "Undefined");
    EXPECT_STREQ(LS_GetHeadStr(2, 1), "Video");
}

TEST_F(BusLinkAdjust, TableAdjustPutsTheChosenMainAndOffset)
{
    store(kMatrix + "#2,200,1,1");
    store(kBus + "#1,2,5,1,2");
    open_page(kLta);
    knob(1, 3);
    knob(2, 5);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(LS_GetNowLine(3), 4);
    list_row(3, 6);
    EXPECT_EQ(NB_GetVar(2), 7);
    press((kLtaLocal + "Link Source Set").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + kTable + "#2,3,7"}));
    // The button's template has no value part: its whole text is the path.
    const ButtonEntry *init = BT_Find(54);
    ASSERT_NE(init, nullptr);
    touch((init->x1 + init->x2) / 2, (init->y1 + init->y2) / 2);
    tick(200);
    ASSERT_EQ(GetWindow(), 5);
    EXPECT_TRUE(sent().empty());
    answer_yes();
    EXPECT_EQ(sent(), (Lines{"put " + kTable + " Clear#2"}));
    press((kLtaLocal + "Init Link Table*").c_str());
    ASSERT_EQ(GetWindow(), 5);
    CloseWindow();
    EXPECT_TRUE(sent().empty());
}

TEST_F(BusLinkAdjust, TableAdjustWithoutAMatrixSendsNothing)
{
    store(kMatrix + "#2,200,1,1");
    store(kBus + "#1,2,5,1,2");
    store(kBus + "#2,0,5,1,0");
    PanConExtNowline = 0;
    open_page(kLta);
    EXPECT_EQ(CurrentMatrix2, 1);
    open(0x00110000);
    // The next link has matrix 0: every source row reads "Undefined".
    PanConExtNowline = 1;
    open_page(kLta);
    EXPECT_EQ(CurrentMatrix2, -1);
    for (int r : {0, 64, 127}) {
        EXPECT_EQ(cell(2, 2, r), " ");
        EXPECT_EQ(cell(2, 3, r), "Undefined");
        EXPECT_EQ(cell(3, 1, r), " ");
        EXPECT_EQ(cell(3, 2, r), "Undefined");
    }
    press((kLtaLocal + "Link Source Set").c_str());
    press((kLtaLocal + "Init Link Table*").c_str());
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_TRUE(sent().empty());
    open(0x00110000);
    // A link whose matrix was never reported shows no matrix either.
    PanConExtNowline = 9;
    open_page(kLta);
    EXPECT_EQ(CurrentMatrix2, -1);
}

TEST_F(BusLinkAdjust, LockedTableAdjustOnlyChooses)
{
    store(kMatrix + "#2,200,1,1");
    store(kBus + "#1,2,5,1,2");
    lock_file(root, {kLta});
    open_page(kLta);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(54), 1);
    knob(1, 9);
    EXPECT_EQ(LS_GetNowLine(2), 8);
}

// ---- Link Bus Adjust

TEST_F(BusLinkAdjust, InternalBusListOnSwitcherType256)
{
    master(1, "M/E-1 Utility 1");
    master(2, "M/E-1 Utility 2");
    master(3, "M/E-1 Sub Program");
    master(4, "M/E-1 Sub Preset");
    master(6, "VQE Utility");
    master(53, "P/P Utility 1");  // row 53: not cut
    master(54, "P/P Utility 2");  // row 54: shown
    switcher(256);
    open_page(kLba);
    EXPECT_EQ(cell(2, 1, 0), "M/E-1 Utility");
    EXPECT_STREQ(Buslink_MasterBusName[0].name, "M/E-1 Utility");
    EXPECT_EQ(cell(2, 1, 1), "M/E-1 Utility 2");
    EXPECT_EQ(InternalBusGrayoutInf[1], 1);
    EXPECT_EQ(cell(2, 1, 2), "");
    EXPECT_EQ(cell(2, 1, 3), "");
    EXPECT_EQ(cell(2, 1, 4), "M/E-1 BKGD");
    EXPECT_EQ(InternalBusGrayoutInf[5], 1);
    EXPECT_EQ(cell(2, 1, 52), "P/P Utility 1");
    EXPECT_EQ(cell(2, 1, 53), "P/P Utility 2");
    EXPECT_EQ(InternalBusGrayoutInf[53], 0);
    // Master Bus Set is disabled on a greyed row.
    knob(2, 2);
    EXPECT_EQ(bt_state(49), 1);
    list_row(2, 4);
    EXPECT_EQ(NB_GetVar(2), 5);
    EXPECT_EQ(bt_state(49), 0);
}

TEST_F(BusLinkAdjust, InternalBusListFollowsMultiProgram2)
{
    const char *names[] = {"M/E-2 Sub Program", "M/E-2 Sub Preset", "M/E-2 Utility 2", "P/P Sub Program",
                           "P/P Utility 2"};
    for (int i = 0; i < 5; i++)
        master(10 + i, names[i]);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        mp2(1, on);
        open_page(kLba);
        EXPECT_EQ(cell(2, 1, 9), "M/E-2 Sub Program");
        EXPECT_EQ(InternalBusGrayoutInf[9], on ? 0 : 1);
        EXPECT_EQ(InternalBusGrayoutInf[10], on ? 0 : 1);
        EXPECT_EQ(InternalBusGrayoutInf[11], on ? 1 : 0);
        EXPECT_EQ(InternalBusGrayoutInf[12], 1); // P/P stays standard
        EXPECT_EQ(InternalBusGrayoutInf[13], 0);
        EXPECT_EQ(InternalBusGrayoutInf[4], 0);
        open(0x00110000);
    }
}

TEST_F(BusLinkAdjust, DestinationListFollowsTheLinkMatrix)
{
    destination(41, "DST 41");
    destination(168, "DST 168");
    store(kMatrix + "#3,1,41,1");
    store(kBus + "#2,3,5,10,3");
    PanConExtNowline = 1;
    open_page(kLba);
    EXPECT_EQ(CurrentLink2, 1);
    EXPECT_EQ(cell(1, 0), "M/E-1 BKGD");
    EXPECT_EQ(cell(3, 0, 0), "1");
    EXPECT_EQ(cell(3, 1, 0), "41");
    EXPECT_EQ(cell(3, 2, 0), "DST 41");
    EXPECT_EQ(cell(3, 1, 127), "168");
    EXPECT_EQ(cell(3, 2, 127), "DST 168");
    EXPECT_EQ(NB_GetVar(1), 2);
    EXPECT_EQ(LS_GetNowLine(2), 4);
    EXPECT_EQ(NB_GetVar(2), 5);
    EXPECT_EQ(LS_GetNowLine(3), 9);
    EXPECT_EQ(NB_GetVar(3), 10);
    // Another link: without a matrix every destination reads "Undefined".
    knob(1, 5);
    EXPECT_EQ(CurrentLink2, 4);
    EXPECT_EQ(cell(3, 1, 0), " ");
    EXPECT_EQ(cell(3, 2, 0), "Undefined");
    EXPECT_EQ(LS_GetNowLine(2), 0);
    EXPECT_EQ(LS_GetNowLine(3), 0);
    EXPECT_EQ(NB_GetVar(3), 1);
    knob(1, 2);
    EXPECT_EQ(cell(3, 1, 5), "46");
    EXPECT_EQ(LS_GetNowLine(3), 9);
    // The matrix's destination start moves.
    notify(kMatrix + "#3,1,0,1");
    EXPECT_EQ(cell(3, 1, 5), " ");
    EXPECT_EQ(cell(3, 2, 5), "Undefined");
}

TEST_F(BusLinkAdjust, SetButtonsAndTheCursorAfterTheirNotifications)
{
    store(kMatrix + "#3,1,41,1");
    store(kBus + "#2,3,5,10,3");
    PanConExtNowline = 1;
    open_page(kLba);
    // Linked Dest Set: the returning notification leaves the Internal Bus
    // cursor where the operator put it.
    knob(2, 20);
    knob(3, 12);
    press((kLbaLocal + "Linked Dest Set").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + kBus + "#2,3,5,12,3"}));
    EXPECT_EQ(LinkedDestSet, 1);
    notify(kBus + "#2,3,5,12,3");
    EXPECT_EQ(LS_GetNowLine(2), 19);
    EXPECT_EQ(LinkedDestSet, 0);
    // Master Bus Set: the notification moves the cursor to the link's bus.
    master(20, "AUX 20");
    open(0x00110000);
    open_page(kLba);
    knob(2, 20);
    press((kLbaLocal + "Master Bus Set").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + kBus + "#2,3,20,12,3"}));
    knob(2, 7);
    notify(kBus + "#2,3,20,12,3");
    EXPECT_EQ(LS_GetNowLine(2), 19);
    EXPECT_EQ(cell(1, 0), "AUX 20");
    // A row without a bus name sends nothing; no row selected clears.
    knob(2, 30);
    press((kLbaLocal + "Master Bus Set").c_str());
    EXPECT_TRUE(sent().empty());
    LS_SetNowLine(2, -1);
    LS_SetNowLine(3, -1);
    press((kLbaLocal + "Master Bus Set").c_str());
    press((kLbaLocal + "Linked Dest Set").c_str());
    EXPECT_EQ(sent(), (Lines{"put " + kBus + "#2,3,0,12,3", "put " + kBus + "#2,3,20,0,3"}));
}

TEST_F(BusLinkAdjust, BusAdjustSendsNothingForAnUnreportedLinkAndWhenLocked)
{
    PanConExtNowline = 70;
    open_page(kLba);
    EXPECT_EQ(CurrentLink2, 0);
    press((kLbaLocal + "Master Bus Set").c_str());
    press((kLbaLocal + "Linked Dest Set").c_str());
    EXPECT_TRUE(sent().empty());
    open(0x00110000);
    lock_file(root, {kLba});
    open_page(kLba);
    EXPECT_EQ(bt_state(49), 1);
    EXPECT_EQ(bt_state(50), 1);
    knob(2, 5);
    EXPECT_EQ(bt_state(49), 1);
    knob(1, 3);
    EXPECT_EQ(CurrentLink2, 2);
}

} // namespace
