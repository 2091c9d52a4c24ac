// System-state notifications: device list, assignments, operation modes,
// combines, bus and source names, crosspoint assignments, operation
// switches, effects-processor interfaces and models, unit configuration
// bits, and values with a wrong number of parts.
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/unitnames.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Sends notification lines, a path of parts joined by @ and then # and a value, to the menu's
// handlers and compares the globals they leave behind. Some tests also look at GL_CreatePage,
// which holds the page asked for, and at the messages that reached a stub daemon. The fixture
// lends the runtime five name tables of its own and puts the old pointers back afterwards. State
// set by one line stays for the next, so the order of the lines within a test matters. The
// parameterised fixtures derive from it and run one body over rows of input.
class SystemStateNotify : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        // The pointers are saved in this order, and TearDown pairs them by index with its own
        // list, so both lists have to name the tables in the same order.
        for (char ***t : {&BUS_ExtMaster, &BUS_IntMaster, &BUS_SBusSrc, &BUS_SBusDst, &BUS_XptSrc})
            saved_.push_back(*t);
        // The vectors start with null pointers, so a non-null entry found later was put there by a
        // notification. WrongPartCount relies on this.
        BUS_ExtMaster = ext_.data();
        BUS_IntMaster = int_.data();
        BUS_SBusSrc = src_.data();
        BUS_SBusDst = dst_.data();
        BUS_XptSrc = xpt_.data();
    }
    void TearDown() override
    {
        for (auto *tbl : {&ext_, &int_, &src_, &dst_, &xpt_})
            for (char *&p : *tbl) {
                // The vectors own only the pointers, not the texts, so the names stored by the
                // handlers are released one by one. Clearing the entry keeps the table, still in
                // use by the runtime here, free of dangling pointers.
                GDL_Free(p);
                p = nullptr;
            }
        // This has to be done before the fixture is destroyed, or the globals would point into the
        // storage of dead vectors. It also comes before the last reset, which then meets the
        // runtime's own tables again.
        char ***tables[] = {&BUS_ExtMaster, &BUS_IntMaster, &BUS_SBusSrc, &BUS_SBusDst, &BUS_XptSrc};
        for (size_t i = 0; i < 5; i++)
            *tables[i] = saved_[i];
        // Interfaces and models outlive the runtime reset.
        for (int i = 0; i < 4; i++) {
            // The DP arrays have an entry for each of four processors, while only the first two
            // entries of the other pair are used, hence the test on i.
            GL_VqeModelDP[i] = GL_VqeSdiIFDP[i] = 0;
            if (i < 2)
                GL_VqeModel[i] = GL_VqeSdiIF[i] = 0;
        }
        menu_kit::reset_runtime();
    }
    static void notify(const std::string &line) { menu_kit::notify(line); }

    std::vector<char **> saved_;
    // The sizes follow the highest number the tests store: 202 for an internal bus kept at its own
    // index, 1024 for an S-BUS name and 128 for a source button, the last two kept one index
    // lower.
    std::vector<char *> ext_ = std::vector<char *>(203), int_ = std::vector<char *>(203),
                        src_ = std::vector<char *>(1024), dst_ = std::vector<char *>(1024),
                        xpt_ = std::vector<char *>(128);
};

TEST_F(SystemStateNotify, NetworkListStoresTheFiveTexts)
{
    // KILL empties the list, so the next switcher lands in DEV_Swr[0] and the count starts from
    // zero.
    notify("Engineering Setup@System@Network Config@List#KILL");
    // The parts are told apart by position alone: host name, unit name, then the three addresses.
    // The third part goes to fm_address and the fourth to address, so swapping them would go
    // unnoticed by the handler.
    notify("Engineering Setup@System@Network Config@List#SWR001D001,SWR1,10.1.2.1,10.129.2.1,10.200.2.1");
    ASSERT_EQ(SYS_SwrMax, 1);
    EXPECT_STREQ(DEV_Swr[0].hostname, "SWR001D001");
    EXPECT_STREQ(DEV_Swr[0].name, "SWR1");
    EXPECT_STREQ(DEV_Swr[0].fm_address, "10.1.2.1");
    EXPECT_STREQ(DEV_Swr[0].address, "10.129.2.1");
    EXPECT_STREQ(DEV_Swr[0].third_address, "10.200.2.1");
    // Host and unit names keep 15 characters.
    notify("Engineering Setup@System@Network Config@List#VQE0123456789ABCDEF,VQE1_LONG_NAME_X,a,b,c");
    // Devices are counted by kind, so the switcher above does not raise this count. The host name
    // of 19 characters loses its last four, CDEF, and the unit name of 16 loses its X.
    ASSERT_EQ(SYS_VqeMax, 1);
    EXPECT_STREQ(DEV_Vqe[0].hostname, "VQE0123456789AB");
    EXPECT_STREQ(DEV_Vqe[0].name, "VQE1_LONG_NAME_");
}

TEST_F(SystemStateNotify, NinthDeviceOverwritesTheEighth)
{
    notify("Engineering Setup@System@Network Config@List#KILL");
    for (int i = 1; i <= 9; i++)
        notify("Engineering Setup@System@Network Config@List#PNL001D00" + std::to_string(i) + ",PNL" +
               std::to_string(i) + ",a,b,c");
    // The list holds eight panels. The ninth does not raise the count but replaces the entry at
    // index 7, while index 6 still holds the seventh panel.
    EXPECT_EQ(SYS_PnlMax, 8);
    EXPECT_STREQ(DEV_Pnl[7].hostname, "PNL001D009");
    EXPECT_STREQ(DEV_Pnl[6].hostname, "PNL001D007");
}

// A value with one part more or less than its handler takes changes
// nothing.
struct CountRow {
    // The whole notification as sent; what is the label shown when the row fails.
    const char *line;
    const char *what;
};

// GoogleTest finds this function by the type of its argument and prints the label with it; without
// it the row would be shown as raw bytes.
void PrintTo(const CountRow &r, std::ostream *os) { *os << r.what; }

class WrongPartCount : public SystemStateNotify, public ::testing::WithParamInterface<CountRow> {};

// Builds a known state, copies it, sends the one line of the row and compares everything again.
// The values in the rows differ from the ones set up here, for example 25/50 against 30/60 and
// 16:9 against 4:3, so a line taken by mistake would show.
TEST_P(WrongPartCount, ChangesNothing)
{
    // One device of each kind is entered first, so that the format and aspect lines below, which
    // name their unit, have a record to go to.
    notify("Engineering Setup@System@Network Config@List#KILL");
    notify("Engineering Setup@System@Network Config@List#PNL001D001,PNL1,10.1.1.1,10.129.1.1,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#SWR001D001,SWR1,10.1.2.1,10.129.2.1,0.0.0.0");
    notify("Engineering Setup@System@Network Config@List#VQE001D001,VQE1,10.1.3.1,10.129.3.1,0.0.0.0");
    notify("Engineering Setup@System@Format@Video Format@PNL1#30/60,1080i");
    notify("Engineering Setup@System@Format@Video Format@SWR1#30/60,1080i");
    notify("Engineering Setup@System@Format@Switcher Aspect#SWR1,4:3,4:3,4:3,4:3,4:3");
    notify("Engineering Setup@System@Format@VQE Aspect#VQE1,4:3,4:3,4:3,4:3");
    notify("Engineering Setup@System@System Config@Panel Assign#KILL");
    notify("Engineering Setup@System@System Config@Switcher Assign#KILL");
    const int pnl = SYS_PnlMax, swr = SYS_SwrMax, vqe = SYS_VqeMax, rate = SYS_FrameRate;
    // Copies by value, taken after the formats and aspects were sent. The later comparison runs
    // over the whole record and so covers its fields without naming them.
    const DevRecord p0 = DEV_Pnl[0], s0 = DEV_Swr[0], v0 = DEV_Vqe[0];
    // The sizes of these local arrays decide how many bytes are copied and compared below. They
    // have to follow the dimensions of the globals: larger ones here would read past the end,
    // smaller ones would leave a tail unchecked.
    int pa[256][2], sa[256][4], xv[128], xk[128], ba[22][4], fm[2];
    std::memcpy(pa, SYS_PnlAssign, sizeof pa);
    std::memcpy(sa, SYS_SwrAssign, sizeof sa);
    std::memcpy(xv, SYS_XptAssignV, sizeof xv);
    std::memcpy(xk, SYS_XptAssignK, sizeof xk);
    // Gives button 2 a known assignment before BtnAssign is copied. The refused rows for the same
    // button use VQE names, so even a partly stored line would differ from these M/E names.
    notify("Engineering Setup@Panel@Config@10 Key Region Assign@Set@2#M/E1,M/E2,M/E3,P/P");
    std::memcpy(ba, BtnAssign, sizeof ba);
    std::memcpy(fm, GL_FMDataPortDisable, sizeof fm);

    // The only line sent between the copies and the comparisons, so a difference found below comes
    // from it.
    notify(GetParam().line);

    EXPECT_EQ(SYS_PnlMax, pnl) << GetParam().what;
    EXPECT_EQ(SYS_SwrMax, swr) << GetParam().what;
    EXPECT_EQ(SYS_VqeMax, vqe) << GetParam().what;
    EXPECT_EQ(SYS_FrameRate, rate) << GetParam().what;
    EXPECT_EQ(std::memcmp(&DEV_Pnl[0], &p0, sizeof p0), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(&DEV_Swr[0], &s0, sizeof s0), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(&DEV_Vqe[0], &v0, sizeof v0), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(SYS_PnlAssign, pa, sizeof pa), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(SYS_SwrAssign, sa, sizeof sa), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(SYS_XptAssignV, xv, sizeof xv), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(SYS_XptAssignK, xk, sizeof xk), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(BtnAssign, ba, sizeof ba), 0) << GetParam().what;
    EXPECT_EQ(std::memcmp(GL_FMDataPortDisable, fm, sizeof fm), 0) << GetParam().what;
    // No name was sent during the set-up, so the entries have to be null still. The limit of 128
    // is the length of the shortest table, the source names, and keeps the index valid in all
    // five.
    for (char **t : {BUS_ExtMaster, BUS_IntMaster, BUS_SBusSrc, BUS_SBusDst, BUS_XptSrc})
        for (int i = 0; i < 128; i++)
            EXPECT_EQ(t[i], nullptr) << GetParam().what << " entry " << i;
}

// Two kinds of rows stand here: lines with a wrong number of parts, and lines with the right
// number but an index or path out of range. Switcher Assign takes three or five parts, so two,
// four and six are refused, while its rows 258, -1 and 256 fail on the index alone. The limits sit
// next to accepted values in the other tests: crosspoint source 128 is refused and 127 taken,
// internal bus 203 is refused and 202 taken.
INSTANTIATE_TEST_SUITE_P(
    Rows, WrongPartCount,
    ::testing::Values(
        CountRow{"Engineering Setup@System@Network Config@List#PNL001D002,PNL2,a,b,c,d", "device of six parts"},
        CountRow{"Engineering Setup@System@Network Config@List#PNL001D002,PNL2,a,b", "device of four parts"},
        CountRow{"Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i,x", "panel format of three parts"},
        CountRow{"Engineering Setup@System@Format@Video Format@PNL1#25/50", "panel format of one part"},
        CountRow{"Engineering Setup@System@Format@Video Format@SWR1#25/50,720p,x", "switcher format of three parts"},
        CountRow{"Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9,16:9,16:9",
                 "switcher aspects of seven parts"},
        CountRow{"Engineering Setup@System@Format@Switcher Aspect#SWR1,16:9,16:9,16:9,16:9",
                 "switcher aspects of five parts"},
        CountRow{"Engineering Setup@System@Format@VQE Aspect#VQE1,16:9,16:9,16:9,16:9,16:9", "VQE aspects of six parts"},
        CountRow{"Engineering Setup@System@System Config@Panel Assign#1,2,3,4,5,6,7", "panel assign of seven parts"},
        CountRow{"Engineering Setup@System@System Config@Panel Assign#1,2,3,4,5", "panel assign of five parts"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#1,2,3,4", "switcher assign of four parts"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#1,2,3,4,5,6", "switcher assign of six parts"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#1,2", "switcher assign of two parts"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#258,1,2", "switcher assign row 258"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#-1,1,2", "switcher assign row -1"},
        CountRow{"Engineering Setup@System@System Config@Switcher Assign#256,1,2,3,4", "switcher assign row 256"},
        CountRow{"Engineering Setup@Panel@Config@External Bus Link@Master Bus List#3,NAME,X", "master bus of three parts"},
        CountRow{"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List#3", "internal bus of one part"},
        CountRow{"Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List#3,NAME,X", "S-BUS source of three"},
        CountRow{"Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List#3,NAME,X", "S-BUS dest of three"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Source@List#3,a,NAME,b,c", "source list of five parts"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Source@List#3,a,NAME", "source list of three parts"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Assign#3,4,5,6", "crosspoint assign of four parts"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Assign#3,4", "crosspoint assign of two parts"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Assign#129,4,5", "crosspoint button 129"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Assign#3,128,5", "crosspoint video source 128"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Assign#3,4,-1", "crosspoint key source -1"},
        CountRow{"Engineering Setup@Panel@Config@External Bus Link@Master Bus List#129,NAME", "master bus 129"},
        CountRow{"Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List#203,NAME", "internal bus 203"},
        CountRow{"Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List#0,NAME", "S-BUS source 0"},
        CountRow{"Engineering Setup@Panel@Xpt Assign@Source@List#0,a,NAME,b", "source button 0"},
        CountRow{"Engineering Setup@Panel@Config@10 Key Region Assign@Set@2#VQE1,VQE2,VQE3,VQE4,VQE5",
                 "region assign of five parts"},
        CountRow{"Engineering Setup@Panel@Config@10 Key Region Assign@Set@2#VQE1,VQE2,VQE3", "region assign of three"},
        CountRow{"Engineering Setup@Panel@Config@10 Key Region Assign@Set@23#VQE1,VQE2,VQE3,VQE4", "region button 23"},
        CountRow{"Info@System Setup Data@FM Data Port Disable@SWR1#1,2,3", "port disable of three parts"},
        CountRow{"Info@System Setup Data@FM Data Port Disable@SWR1#1", "port disable of one part"},
        CountRow{"Info@System Setup Data@FM Data Port Disable@SWR3#1,2", "port disable of a third switcher"},
        CountRow{"Info@System Setup Data@FM Data Port Disable@SWR1@X#1,2", "port disable path of five parts"}));

TEST_F(SystemStateNotify, PanelAndSwitcherAssignments)
{
    notify("Engineering Setup@System@System Config@Panel Assign#KILL");
    // The row number is reduced to its low part: 258 is 256 + 2, so the values arrive in row 2.
    // The switcher assignment differs and refuses 258.
    notify("Engineering Setup@System@System Config@Panel Assign#258,1,2,0,0,0");
    EXPECT_EQ(SYS_PnlAssign[2][0], 1);
    EXPECT_EQ(SYS_PnlAssign[2][1], 2);
    // KILL has to zero the rows already filled, not just stop new ones, so row 2 is read again
    // after it.
    notify("Engineering Setup@System@System Config@Panel Assign#KILL");
    EXPECT_EQ(SYS_PnlAssign[2][0], 0);
    EXPECT_EQ(SYS_PnlAssign[2][1], 0);

    notify("Engineering Setup@System@System Config@Switcher Assign#KILL");
    // 255 is the last of the 256 rows; 256 is refused in the rows of WrongPartCount.
    notify("Engineering Setup@System@System Config@Switcher Assign#255,7,8");
    EXPECT_EQ(SYS_SwrAssign[255][0], 7);
    EXPECT_EQ(SYS_SwrAssign[255][1], 8);
    // The form of three parts, a row and two slots; the other two slots of the row stay 0.
    notify("Engineering Setup@System@System Config@Switcher Assign#3,1,2");
    EXPECT_EQ(SYS_SwrAssign[3][0], 1);
    EXPECT_EQ(SYS_SwrAssign[3][1], 2);
    EXPECT_EQ(SYS_SwrAssign[3][2], 0);
    EXPECT_EQ(SYS_SwrAssign[3][3], 0);
    // Slots 3 and 4 only for row 1 with a 1080P 3G switcher; none here.
    notify("Engineering Setup@System@System Config@Switcher Assign#1,1,2,3,4");
    // The line of five parts is accepted, not refused: its first two slots are stored and only the
    // 3 and the 4 are dropped.
    EXPECT_EQ(SYS_SwrAssign[1][0], 1);
    EXPECT_EQ(SYS_SwrAssign[1][1], 2);
    EXPECT_EQ(SYS_SwrAssign[1][2], 0);
    EXPECT_EQ(SYS_SwrAssign[1][3], 0);
}

TEST_F(SystemStateNotify, OperationModeSubscribesWhatItNeeds)
{
    // The stub has to be open before the first notification, since the handler sends its
    // subscriptions while it runs.
    menu_kit::StubDaemon daemon;
    ASSERT_TRUE(daemon.open());
    const std::string path = std::string("Engineering Setup@System@System Config@System Operation Mode@") + my_panel_name();
    notify(path + "#Dual Proc");
    // sent() hands over what came in since it was last called, so the later comparisons hold only
    // new messages. The vectors are compared in order, which makes the order of the subscriptions
    // part of the test.
    EXPECT_EQ(daemon.sent(), (std::vector<std::string>{
                                 "add Engineering Setup@Switcher@SDI I/F@VQE3", "add Engineering Setup@Switcher@SDI I/F@VQE4",
                                 "add Engineering Setup@VQE@Model@VQE3", "add Engineering Setup@VQE@Model@VQE4",
                                 "add Global Effect@Ch1-Ch2@Combine@Ch2", "add Global Effect@Ch3-Ch4@Combine@Ch2",
                                 "add Global Effect@Ch5-Ch6@Combine@Ch2", "add Global Effect@Ch7-Ch8@Combine@Ch2"}));
    EXPECT_EQ(SYS_DualProc, 1);
    EXPECT_EQ(SYS_Simul, 0);

    // With this page open the change to Single Simul asks for 0x13110000, not for the open page
    // again. The request is cleared first so that an older one cannot pass for it.
    GL_NowPage = 0x12110000;
    GL_CreatePage = 0;
    notify(path + "#Single Simul");
    EXPECT_EQ(daemon.sent(), (std::vector<std::string>{
                                 "add Global Effect@Ch1-Ch4@Combine@Ch1", "add Global Effect@Ch1-Ch4@Combine@Ch2",
                                 "add Global Effect@Ch1-Ch4@Combine@Ch3", "add Global Effect@Ch1-Ch4@Combine@Ch4",
                                 "add Global Effect@Ch5-Ch8@Combine@Ch5", "add Global Effect@Ch5-Ch8@Combine@Ch6",
                                 "add Global Effect@Ch5-Ch8@Combine@Ch7", "add Global Effect@Ch5-Ch8@Combine@Ch8"}));
    EXPECT_EQ(SYS_DualProc, 0);
    EXPECT_EQ(SYS_Simul, 1);
    EXPECT_EQ(GL_CreatePage, 0x13110000u);

    // Another panel's mode is not this panel's.
    notify(path + "X#Dual Proc");
    // The name sent begins with this panel's name and has an X added, so a comparison of the
    // beginning alone would take it. Nothing is subscribed, and the mode stays as Single Simul
    // left it.
    EXPECT_TRUE(daemon.sent().empty());
    EXPECT_EQ(SYS_DualProc, 0);
}

TEST_F(SystemStateNotify, MenuCpuAddressNamesThisPanel)
{
    menu_kit::StubDaemon daemon;
    ASSERT_TRUE(daemon.open());
    // The test starts as panel 1, so that the address brings a change. Both names are filled in
    // because the paths to remove and to add are built from them.
    SYS_MyPnl = 1;
    ktr_strncpy(SYS_PnlName[1], "PNL1", 16);
    ktr_strncpy(SYS_PnlName[3], "PNL3", 16);
    notify("Info@IP Address@Menu CPU#10.1.1.3");
    EXPECT_EQ(SYS_MyPnl, 3);
    // The old panel's mode is given up before the new one's is subscribed, and the order is
    // checked.
    EXPECT_EQ(daemon.sent(),
              (std::vector<std::string>{"remove Engineering Setup@System@System Config@System Operation Mode@PNL1",
                                        "add Engineering Setup@System@System Config@System Operation Mode@PNL3"}));
}

TEST_F(SystemStateNotify, PairCombineRequestsItsPagesOnce)
{
    GL_NowPage = 0x42130000;
    GL_CreatePage = 0;
    notify("Global Effect@Ch3-Ch4@Combine@Ch2#true");
    // One line for a pair sets both of its channels: Ch3 and Ch4 are the indexes 2 and 3.
    EXPECT_EQ(SYS_CombineDP[2], 1);
    EXPECT_EQ(SYS_CombineDP[3], 1);
    EXPECT_EQ(SYS_CombineDP[0], 0);
    EXPECT_EQ(GL_CreatePage, 0x42130000u);
    GL_CreatePage = 0;
    notify("Global Effect@Ch3-Ch4@Combine@Ch2#true");
    // The value was already true, so the open page is not asked for again.
    EXPECT_EQ(GL_CreatePage, 0u);
    // A page of the other channels is not requested for the first pairs.
    GL_NowPage = 0x42230000;
    notify("Global Effect@Ch1-Ch2@Combine@Ch2#true");
    // This is a real change, as index 0 was 0 until now, so it is the open page that keeps the
    // request away.
    EXPECT_EQ(GL_CreatePage, 0u);
    notify("Global Effect@Ch7-Ch8@Combine@Ch2#true");
    EXPECT_EQ(SYS_CombineDP[6], 1);
    EXPECT_EQ(SYS_CombineDP[7], 1);
    EXPECT_EQ(GL_CreatePage, 0x42230000u);
}

TEST_F(SystemStateNotify, ChannelCombineRequestsTheStatusPage)
{
    GL_NowPage = 0x42000000;
    GL_CreatePage = 0;
    notify("Global Effect@Ch5-Ch8@Combine@Ch7#true");
    // Ch7 is index 6. SYS_Combine marks it together with the channel before it, index 5, and
    // leaves the neighbours on both sides, 4 and 7, at 0.
    EXPECT_EQ(SYS_CombineCh[6], 1);
    EXPECT_EQ(SYS_Combine[5], 1);
    EXPECT_EQ(SYS_Combine[6], 1);
    EXPECT_EQ(SYS_Combine[4], 0);
    EXPECT_EQ(SYS_Combine[7], 0);
    EXPECT_EQ(GL_CreatePage, 0x42000000u);
    // The same value again requests nothing.
    GL_CreatePage = 0;
    notify("Global Effect@Ch5-Ch8@Combine@Ch7#true");
    EXPECT_EQ(GL_CreatePage, 0u);
    // Channels 1 to 4 do not request a page of channels 5 to 8.
    GL_NowPage = 0x42220000;
    notify("Global Effect@Ch1-Ch4@Combine@Ch1#true");
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(SystemStateNotify, NamesAndCrosspointAssignments)
{
    notify("Engineering Setup@Panel@Config@External Bus Link@Master Bus List#0,EXT0");
    notify("Engineering Setup@Panel@Config@External Bus Link@Master Bus List#128,EXT128");
    // A second name for the same bus replaces the first, as the check below shows with EXT128B.
    notify("Engineering Setup@Panel@Config@External Bus Link@Master Bus List#128,EXT128B");
    notify("Engineering Setup@Switcher@Link@Internal Bus Link@Master Bus List#202,INT202");
    // The master bus lists count from 0 and keep a name at its own number. The S-BUS and source
    // lists count from 1 and keep it one lower, so 1 goes to index 0, 1024 to 1023 and button 128
    // to 127.
    notify("Engineering Setup@Panel@Config@External Bus Link@S-BUS Src Name List#1,SRC1");
    notify("Engineering Setup@Panel@Config@External Bus Link@S-BUS Dst Name List#1024,DST1024");
    notify("Engineering Setup@Panel@Xpt Assign@Source@List#128,x,CAM 8,y");
    EXPECT_STREQ(BUS_ExtMaster[0], "EXT0");
    EXPECT_STREQ(BUS_ExtMaster[128], "EXT128B");
    EXPECT_STREQ(BUS_IntMaster[202], "INT202");
    EXPECT_STREQ(BUS_SBusSrc[0], "SRC1");
    EXPECT_STREQ(BUS_SBusDst[1023], "DST1024");
    EXPECT_STREQ(BUS_XptSrc[127], "CAM 8");

    // Button 1 is index 0. The two sources, video first and then key, are stored as given and here
    // take both ends of their range, 127 and 0.
    notify("Engineering Setup@Panel@Xpt Assign@Assign#1,127,0");
    EXPECT_EQ(SYS_XptAssignV[0], 127);
    EXPECT_EQ(SYS_XptAssignK[0], 0);
}

TEST_F(SystemStateNotify, KeyTransitionRequestsItsBankAndTheStatusPage)
{
    struct Row {
        const char *bank;
        int *var;
        uint32_t page;
    } rows[] = {{"M/E-1", &SYS_KeyTransitionME1, 0x11110000},
                {"M/E-2", &SYS_KeyTransitionME2, 0x12110000},
                {"M/E-3", &SYS_KeyTransitionME3, 0x13110000},
                {"P/P", &SYS_KeyTransitionPP, 0x14110000}};
    const std::string base = "Engineering Setup@Switcher@Transition@Key Transition@";
    for (const Row &r : rows) {
        GL_NowPage = r.page;
        GL_CreatePage = 0;
        // Sync stores 0 and Independent stores 1, and the bank's own page is asked for when it is
        // the open one.
        notify(base + r.bank + "#Sync");
        EXPECT_EQ(*r.var, 0) << r.bank;
        EXPECT_EQ(GL_CreatePage, r.page) << r.bank;
        notify(base + r.bank + "#Independent");
        EXPECT_EQ(*r.var, 1) << r.bank;
        // Another bank's page stays.
        GL_NowPage = r.page == 0x11110000 ? 0x12110000 : 0x11110000;
        // The request made for the bank's own page is still there and has to be cleared, or the
        // check for none would fail.
        GL_CreatePage = 0;
        notify(base + r.bank + "#Sync");
        EXPECT_EQ(GL_CreatePage, 0u) << r.bank;
        GL_NowPage = 0x33110000;
        // The line before already stored Sync, so the value does not change here, and the page is
        // asked for all the same. The combine handlers differ: they ask only on a change.
        notify(base + r.bank + "#Sync");
        EXPECT_EQ(GL_CreatePage, 0x33110000u) << r.bank;
    }
}

TEST_F(SystemStateNotify, OperationSwitches)
{
    struct Row {
        const char *path;
        int *var;
    } rows[] = {{"Engineering Setup@Switcher@Key/Wipe@FM Auto Store", &SYS_AutoStore},
                {"Engineering Setup@Switcher@Config@VQE Wipe Sub Enable", &SYS_DWSubEnable},
                {"Engineering Setup@Switcher@Config@MP2 Re-Entry", &SYS_MP2ReEntry},
                {"Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", &SYS_CCRReEntry}};
    for (const Row &r : rows) {
        notify(std::string(r.path) + "#true");
        EXPECT_EQ(*r.var, 1) << r.path;
        // The value is compared with its case: True is not true. It is not ignored either, but
        // switches a set flag off.
        notify(std::string(r.path) + "#True");
        EXPECT_EQ(*r.var, 0) << r.path;
    }
    notify("Frame Mem@Status@Store Number Sense#123");
    notify("Frame Mem@Status@Store Number2 Sense#45");
    EXPECT_EQ(SYS_StoreFree, 123);
    EXPECT_EQ(SYS_StoreFree2, 45);
    notify("Info@System Setup Data@File Auto Convert#2");
    EXPECT_EQ(GL_DataGokan, 2);
}

TEST_F(SystemStateNotify, InterfacesAndModelsOfTheEffectsProcessors)
{
    notify("Engineering Setup@Switcher@SDI I/F@VQE2#SDI");
    EXPECT_EQ(GL_VqeSdiIF[1], 1);
    EXPECT_EQ(GL_VqeSdiIFDP[1], 1);
    // The space at the end makes this a different text from SDI, so the interface set above is
    // cleared in both arrays.
    notify("Engineering Setup@Switcher@SDI I/F@VQE2#SDI ");
    EXPECT_EQ(GL_VqeSdiIF[1], 0);
    EXPECT_EQ(GL_VqeSdiIFDP[1], 0);
    notify("Engineering Setup@VQE@Model@VQE1#3");
    notify("Engineering Setup@VQE@Model@VQE2#4");
    notify("Engineering Setup@VQE@Model@VQE3#2");
    notify("Engineering Setup@VQE@Model@VQE4#1");
    // Processors 1 and 2 are kept in both arrays; 3 and 4 are read only from the DP array, at the
    // indexes 2 and 3.
    EXPECT_EQ(GL_VqeModel[0], 3);
    EXPECT_EQ(GL_VqeModel[1], 4);
    EXPECT_EQ(GL_VqeModelDP[0], 3);
    EXPECT_EQ(GL_VqeModelDP[1], 4);
    EXPECT_EQ(GL_VqeModelDP[2], 2);
    EXPECT_EQ(GL_VqeModelDP[3], 1);
}

// The Monitor Out row of the setup list becomes lockable once an effects
// processor 1 or 2 is of model 2, or of model 4 with an SDI interface.
struct LockRow {
    // Sent in this order; some rows differ only in whether the model or the interface comes first.
    std::vector<const char *> lines;
    int lockable;
};

class MonitorOutLock : public SystemStateNotify, public ::testing::WithParamInterface<LockRow> {};

// Lets row 7 of the list play the Monitor Out row, so the test does not depend on where, or
// whether, the real list has it.
TEST_P(MonitorOutLock, FollowsModelAndInterface)
{
    const int saved_id = SetupMenu_MonitorOutID, saved_max = SetupMenu_Max;
    const SetupMenuRow saved_row = SetupMenu[7];
    // The list has to count at least eight rows for index 7 to lie inside it.
    SetupMenu_Max = saved_max > 8 ? saved_max : 8;
    SetupMenu_MonitorOutID = 7;
    // Starts at 0, so a 1 read later was set by the notifications.
    SetupMenu[7].lockable = 0;
    const auto clear_models = [] {
        for (int i = 0; i < 2; i++)
            GL_VqeModel[i] = GL_VqeSdiIF[i] = 0;
    };
    // A model or interface still set for processor 1 or 2 could meet the condition by itself, so
    // both are cleared before the lines are sent and again at the end.
    clear_models();
    for (const char *l : GetParam().lines)
        notify(l);
    // Read before the saved row is written back over it.
    const int got = SetupMenu[7].lockable;
    SetupMenu[7] = saved_row;
    SetupMenu_MonitorOutID = saved_id;
    SetupMenu_Max = saved_max;
    clear_models();
    EXPECT_EQ(got, GetParam().lockable) << GetParam().lines.back();
}

// Model 4 and its SDI interface count in either order, so the lock is worked out anew on both
// kinds of line. They have to belong to the same processor: model 4 on VQE1 with SDI on VQE2 gives
// 0. VQE3 has no say, even with model 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, MonitorOutLock,
    ::testing::Values(LockRow{{"Engineering Setup@VQE@Model@VQE1#2"}, 1},
                      LockRow{{"Engineering Setup@VQE@Model@VQE2#2"}, 1},
                      LockRow{{"Engineering Setup@VQE@Model@VQE2#4"}, 0},
                      LockRow{{"Engineering Setup@Switcher@SDI I/F@VQE2#SDI", "Engineering Setup@VQE@Model@VQE2#4"}, 1},
                      LockRow{{"Engineering Setup@VQE@Model@VQE1#4", "Engineering Setup@Switcher@SDI I/F@VQE1#SDI"}, 1},
                      LockRow{{"Engineering Setup@VQE@Model@VQE1#4", "Engineering Setup@Switcher@SDI I/F@VQE2#SDI"}, 0},
                      LockRow{{"Engineering Setup@VQE@Model@VQE3#2"}, 0},
                      LockRow{{"Engineering Setup@VQE@Model@VQE1#3"}, 0}));

// The format converter's signal format with a converter board in unit 2
// and a switcher of type 0x40 or 0x80: parts 4 to 9 select the frame-delay
// mode.
struct FcRow {
    // The text after the #; mode is the value expected in SYS_FrameDelayMode.
    const char *value;
    int swr_type, board, mode;
};

class FcSignalFormat : public SystemStateNotify, public ::testing::WithParamInterface<FcRow> {};

TEST_P(FcSignalFormat, SetsTheFrameDelayMode)
{
    const int saved_type = SYS_RefSwrType, saved_board = FCBoardExist[1];
    SYS_RefSwrType = GetParam().swr_type;
    FCBoardExist[1] = GetParam().board;
    // Starts from the opposite of the expected mode, so a handler that leaves the mode alone
    // fails. The rows that expect 0 thus start at 1 and prove that the mode is actively switched
    // off.
    SYS_FrameDelayMode = 1 - GetParam().mode;
    notify(std::string("Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#") + GetParam().value);
    const int got = SYS_FrameDelayMode;
    SYS_RefSwrType = saved_type;
    FCBoardExist[1] = saved_board;
    EXPECT_EQ(got, GetParam().mode) << GetParam().value;
}

// The mode is on for 0,1,0,0,1,0 and 0,2,0,0,2,0 in parts 4 to 9; a 1 paired with a 2 or another
// digit in place of a 0 turns it off. The last two rows have ten and eight parts: unlike the lines
// in WrongPartCount they are not ignored but clear the mode.
INSTANTIATE_TEST_SUITE_P(Rows, FcSignalFormat,
                         ::testing::Values(FcRow{"a,b,c,0,1,0,0,1,0", 0x40, 1, 1}, FcRow{"a,b,c,0,2,0,0,2,0", 0x80, 1, 1},
                                           FcRow{"a,b,c,0,1,0,0,2,0", 0x40, 1, 0}, FcRow{"a,b,c,1,1,0,0,1,0", 0x40, 1, 0},
                                           FcRow{"a,b,c,0,1,0,0,1,1", 0x40, 1, 0}, FcRow{"a,b,c,0,1,1,0,1,0", 0x40, 1, 0},
                                           FcRow{"a,b,c,0,1,0,0,1,0", 0x40, 0, 0}, FcRow{"a,b,c,0,1,0,0,1,0", 0x10, 1, 0},
                                           FcRow{"a,b,c,0,1,0,0,1,0,x", 0x40, 1, 0}, FcRow{"b,c,0,1,0,0,1,0", 0x40, 1, 0}));

TEST_F(SystemStateNotify, UnitConfigurationBits)
{
    // The number is a set of bits: 20 is 16 + 4 and sets both flags, while 16 alone, sent next,
    // clears the first and keeps the second. So 4 stands for SYS_FmemAncillary and 16 for
    // SYS_ConnectorPair.
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#20");
    EXPECT_EQ(SYS_FmemAncillary, 1);
    EXPECT_EQ(SYS_ConnectorPair, 1);
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#16");
    EXPECT_EQ(SYS_FmemAncillary, 0);
    EXPECT_EQ(SYS_ConnectorPair, 1);
    notify("Info@System Setup Data@FM Data Port Disable@SWR2#130,3");
    // Both parts are packed into one number, the second shifted up by seven bits. Of 130, which is
    // 128 + 2, only the low seven bits stay, giving 384 + 2 = 386. SWR2 is index 1, and index 0
    // stays untouched.
    EXPECT_EQ(GL_FMDataPortDisable[1], 3 << 7 | 2);
    EXPECT_EQ(GL_FMDataPortDisable[0], 0);
    // Without the board and switcher type the signal format is not the
    // frame-delay one.
    SYS_FrameDelayMode = 1;
    // The same value switches the mode on in FcSignalFormat, where the board and type are set. The
    // mode was put to 1 just before, so the 0 below comes from this line.
    notify("Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#a,b,c,0,1,0,0,1,0");
    EXPECT_EQ(SYS_FrameDelayMode, 0);
}

} // namespace
