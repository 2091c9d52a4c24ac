// The units' self-diagnosis as the menu takes it: the Ethernet notices
// mark links good or bad, the notices fill the maintenance tables and are
// kept with their time stamps in the status and the maintenance log, an
// error status fetches the unit's status file and raises the error mark,
// the refresh asks my units for their status files again without one, and
// the All Page Display steps through the page table.
#include "tests/qx2/support/file_request_kit.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/qx2/support/selfdiag_units.h"

#include "qx2/objects/objects.h"
#include "qx2/pages/diag/diag.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/saver.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
// Each prefix ends in @, so a test appends just the item and its values, split by #: SWR + "Fan
// Speed#SWR1,02,OK,0100" makes one whole notice line.
const std::string SWR = "INFORMATION@SWR Self Diagnosis Notice@";
const std::string VQE = "INFORMATION@VQE Self Diagnosis Notice@";
const std::string PNL = "INFORMATION@PNL Self Diagnosis Notice@";

// Fixture for notices fed straight into the menu's handlers. What they leave behind sits in
// globals (device tables, page and popup variables), so set-up and tear-down both reset the
// self-diagnosis state and each test starts without fetches or notices of the one before.
class SelfDiagNotices : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        SelfDiag_Reset();
        // SWR1 and VQE2 are mine, with the panel of model type 512.
        selfdiag_units::mine(512);
        root.mkdirs("/mnt/data/log");
        GL_ErrorPopup = 0;
        GL_ErrorPopup_On = 0;
        // Reading the sent lines also empties them. Dropping what the set-up sent lets a test
        // compare sent() with exactly its own requests.
        sent();
    }
    void TearDown() override
    {
        // These globals outlive the fixture object. They are put back before the base class takes
        // down the page environment.
        SelfDiag_Reset();
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = SYS_MyPnlMax = 0;
        SYS_RefPnlType = 0;
        GL_ErrorPopup = GL_ErrorPopup_On = 0;
        GL_AllPageDisplayMode = GL_AllPageDisplayBtn = 0;
        PageTest::TearDown();
    }
    std::string maintenance_log() const { return root.read("/mnt/data/log/maintenance.log"); }
    // The file transfers among the lines: label and arguments.
    static std::vector<file_request_kit::Request> transfers(const Lines &lines)
    {
        // Example: "put File@Transfer@Transfer#L7,SWR001D001:STATUS.DAT,MYHOST:..." gives label 7,
        // as stoi stops at the comma, and everything after the first comma as arguments. The
        // arguments hold a comma themselves, so the split must be at the first one. A line without
        // digits after the L would make stoi throw.
        std::vector<file_request_kit::Request> out;
        const std::string head = "put File@Transfer@Transfer#L";
        for (const std::string &l : lines)
            if (l.rfind(head, 0) == 0)
                out.push_back({std::stoi(l.substr(head.size())), l.substr(l.find(',') + 1)});
        return out;
    }
    static int lines_of(const std::string &text, const std::string &part)
    {
        // Counts occurrences of the part, not lines: a line holding it twice counts as two.
        // Passing "\n" gives the number of finished lines.
        int n = 0;
        for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1))
            n++;
        return n;
    }
};

TEST_F(SelfDiagNotices, EthernetNoticesMarkTheirLink)
{
    // The cases build on each other: the second turns the link that the first marked bad to good
    // again. Both 0010 and FFFF mean bad, 0000 means good.
    struct Case {
        const char *line;
        const char *unit, *link;
        int state; // 0 good, 1 bad, -1 never reported
    } cases[] = {
        {"Ethernet Status#SWR1,VQE2,0010", "SWR1", "VQE2", 1},
        {"Ethernet Status#SWR1,VQE2,0000", "SWR1", "VQE2", 0},
        {"Ethernet Status#SWR1,VQE4,FFFF", "SWR1", "VQE4", 1},
        {"Ethernet Status#SWR2,VQE1,0001", "SWR2", "VQE1", -1}, // not my switcher
        {"Ethernet Status#SWR1,VQE9,0001", "SWR1", "VQE1", -1}, // no such link
    };
    for (const Case &c : cases) {
        notify(SWR + c.line);
        EXPECT_EQ(SelfDiag_LinkState(c.unit, c.link), c.state) << c.line;
    }
    // Three of the five notices were accepted, and each of those asked for one redraw; the two
    // refused ones asked for none.
    EXPECT_EQ(SelfDiag_LineRedraws, 3);
    notify(VQE + "Ethernet Status#VQE2,KTR1,0004");
    EXPECT_EQ(SelfDiag_LinkState("VQE2", "KTR1"), 1);
    notify(PNL + "Ethernet Status#DCU2,0000");
    EXPECT_EQ(SelfDiag_LinkState("PNL", "DCU2"), 0);
    EXPECT_EQ(SelfDiag_LineRedraws, 5);

    // Called directly to see the result: a wrong number of fields gives -1, whereas a well-formed
    // value for a unit that is not mine gives 0 and is passed over.
    EXPECT_EQ(MAC_Swr_ethernet_status("SWR1,VQE2"), -1);
    EXPECT_EQ(MAC_Swr_ethernet_status("SWR1,VQE2,0001,9"), -1);
    EXPECT_EQ(MAC_Pnl_ethernet_status("DCU1,0000,1"), -1);
    EXPECT_EQ(MAC_Vqe_ethernet_status("VQE3,KTR1,0001"), 0); // unknown unit: nothing
    EXPECT_EQ(SelfDiag_LinkState("VQE3", "KTR1"), -1);
    // The four-field value above carried 0001 for this link, which would have turned it bad; it
    // still has the good state from the second case.
    EXPECT_EQ(SelfDiag_LinkState("SWR1", "VQE2"), 0) << "the refused values changed nothing";
    EXPECT_EQ(SelfDiag_LineRedraws, 5);
}

TEST_F(SelfDiagNotices, NoticesFillTheMaintenanceTables)
{
    // The numbers in these notices are hexadecimal: 0041 is read as 0x41, and the fan hours
    // 00001F40 come out as 8000.
    notify(SWR + "Circuit Board ID#SWR1,3,OK,0A12");
    notify(SWR + "Circuit Board Temperature#SWR1,3,NG,0041");
    notify(SWR + "Circuit Board Function#SWR1,3,0005");
    notify(SWR + "Fan Speed#SWR1,02,NG(Min),0100");
    notify(SWR + "Fan Operation Hours#SWR1,02,OK,00001F40");
    notify(SWR + "PSU Operation Hours#SWR1,1,EMPTY(OK),00000010");
    notify(SWR + "PSU Status#SWR1,1,OK,NG,OK,OK");
    notify(SWR + "PSU Temperature Status#SWR1,1,OK,NG");
    // The first index is the unit: 0 the panel, 1 SWR1, 4 VQE2, the same numbering that
    // SelfDiag_Fetching and SelfDiag_StatusCount use. The second is the slot from the notice.
    const MaintBoard *b = Maint_Board(1, 3);
    EXPECT_EQ(b->id, 0x0A12);
    EXPECT_STREQ(b->status, "OK");
    EXPECT_EQ(b->temperature, 0x41);
    EXPECT_STREQ(b->temp_status, "NG");
    EXPECT_EQ(b->func[0], 5);
    const MaintFan *f = Maint_Fan(1, 2);
    EXPECT_STREQ(f->speed_status, "NG(Min)");
    EXPECT_EQ(f->speed, 0x100);
    EXPECT_STREQ(f->hours_status, "OK");
    EXPECT_EQ(f->hours[0], 8000);
    const MaintPsu *p = Maint_Psu(1, 1);
    // EMPTY(OK) is kept as status 2 and the hours beside it are still read, 00000010 being 16.
    EXPECT_EQ(p->status, 2);
    EXPECT_EQ(p->hours, 16);
    // The states are counted from 0 after the unit and PSU number, so in SWR1,1,OK,NG,OK,OK the NG
    // is state[1]. The temperature fields are counted alike but kept as numbers, 0 for OK and 1
    // for NG.
    EXPECT_STREQ(p->state[1], "NG");
    EXPECT_STREQ(p->state[3], "OK");
    EXPECT_EQ(p->temp[0], 0);
    EXPECT_EQ(p->temp[1], 1);

    notify(VQE + "Board Temperature#VQE2,4,OK,0030");
    // The tally has no slot field and is kept in row 0. Its alternating OK and NG fields become
    // one number, 0xA or binary 1010, and func[1] holds 4, the number of fields given.
    notify(VQE + "Board Func Tally#VQE2,OK,NG,OK,NG");
    EXPECT_EQ(Maint_Board(4, 4)->temperature, 0x30);
    EXPECT_EQ(Maint_Board(4, 0)->func[0], 0xA);
    EXPECT_EQ(Maint_Board(4, 0)->func[1], 4);

    notify(PNL + "Fan Speed#DCU1,01,OK,0200");
    notify(PNL + "PSU Status#DCU2,OK,NG,OK");
    // The panel's parts share the tables of unit 0, so the row is not the number in the notice:
    // fan 01 of DCU1 lands in row 9, and the supply of DCU2 in row 3.
    EXPECT_EQ(Maint_Fan(0, 9)->speed, 0x200);
    EXPECT_STREQ(Maint_Fan(0, 9)->unit, "DCU1");
    EXPECT_STREQ(Maint_Psu(0, 3)->state[1], "NG");
}

TEST_F(SelfDiagNotices, RefusedNoticesChangeNothingAndAreLoggedOnce)
{
    struct Case {
        std::string line, why;
    } cases[] = {
        {SWR + "Circuit Board ID#SWR1,3,OK", "wrong number of fields"},
        {SWR + "Circuit Board ID#SWR2,3,OK,0A12", "no such unit"},
        {SWR + "Board Colour#SWR1,3,OK,0A12", "no such item"},
        {VQE + "Board Temperature#VQE1,4,OK,0030", "no such unit"},
        {PNL + "Fan Speed#MCU,01,OK,0200", "no such unit"},
    };
    // The log grows over the loop, so the order of the cases matters: the first value,
    // "#SWR1,3,OK", is also the beginning of the third, and would be counted twice if it came
    // after it.
    for (const Case &c : cases) {
        notify(c.line);
        const std::string value = c.line.substr(c.line.find('#'));
        EXPECT_EQ(lines_of(log(), value), 1) << c.line << "\n" << log();
        EXPECT_NE(log().find(c.why), std::string::npos) << c.line;
    }
    // These are the values of a row that no notice has filled: id 0 and the status "NG", not an
    // empty string.
    EXPECT_EQ(Maint_Board(1, 3)->id, 0);
    EXPECT_STREQ(Maint_Board(1, 3)->status, "NG");
    for (int u = 0; u < SelfDiagUnitMax; u++)
        EXPECT_EQ(SelfDiag_StatusCount(u), 0) << u;
    EXPECT_EQ(maintenance_log(), "");
    // The panel's tables only on the panel of model type 512.
    SYS_RefPnlType = 256;
    notify(PNL + "Fan Speed#SCU,01,OK,0200");
    EXPECT_EQ(Maint_Fan(0, 1)->speed, 0);
    EXPECT_EQ(SelfDiag_StatusCount(0), 1) << "the notice itself is still kept";
}

TEST_F(SelfDiagNotices, EachNoticeIsKeptWithItsTimeStamp)
{
    notify(SWR + "Reference Status#SWR1,OK,NG,OK");
    notify(SWR + "Fan Speed#SWR1,02,NG(Max),0100");
    ASSERT_EQ(SelfDiag_StatusCount(1), 2);
    // Notices are kept oldest first, so index 1 is the second of the two sent.
    const SelfDiagNotice *n = SelfDiag_Status(1, 1);
    EXPECT_STREQ(n->item, "Fan Speed");
    EXPECT_STREQ(n->value, "SWR1,02,NG(Max),0100");
    const std::regex stamp("(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\\.[0-9]{1,2}\\.[0-9]{4} "
                           "[0-9]{2}:[0-9]{2}:[0-9]{2}");
    EXPECT_TRUE(std::regex_match(n->stamp, stamp)) << n->stamp;
    // The search starts at the closing bracket because the log puts a field of its own before the
    // unit. The stamp is taken from the kept notice, so the status and the log must carry the same
    // one, and the line end proves that nothing follows the value.
    const std::string want = "] [SWR1] " + std::string(n->stamp) + " Fan Speed : SWR1,02,NG(Max),0100\n";
    EXPECT_NE(maintenance_log().find(want), std::string::npos) << maintenance_log();
    EXPECT_EQ(lines_of(maintenance_log(), "\n"), 2);
    // The status keeps the newest notices.
    for (int i = 0; i < SelfDiagStatusMax + 3; i++)
        notify(SWR + "Board Status#SWR1," + std::string(i % 2 ? "OK" : "NG"));
    // With the two notices from before, SelfDiagStatusMax + 5 have arrived. The count stays at the
    // limit and the five oldest are gone, among them Reference Status and Fan Speed, which is why
    // index 0 now shows a Board Status.
    EXPECT_EQ(SelfDiag_StatusCount(1), SelfDiagStatusMax);
    EXPECT_STREQ(SelfDiag_Status(1, SelfDiagStatusMax - 1)->item, "Board Status");
    EXPECT_STREQ(SelfDiag_Status(1, 0)->item, "Board Status");
}

TEST_F(SelfDiagNotices, ErrorStatusFetchesTheStatusFileOnce)
{
    notify("WARNING@Switcher Error Status#SWR1");
    tick();
    const auto reqs = transfers(sent());
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].args, "SWR001D001:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT");
    EXPECT_EQ(SelfDiag_Fetching(1), 1);
    // The result tells what happened: 0 a fetch was started, 1 one is already running for this
    // unit, -1 the unit is not one of mine. Just the first sends a request.
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR1"), 1) << "a fetch runs";
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR2"), -1);
    EXPECT_EQ(SelfDiag_GetStatusDat_VQE("VQE1"), -1);
    EXPECT_TRUE(sent().empty());
    // A fetch is followed in two steps. This answer ties the request's label to the transfer
    // number 40, and the status line after it names that number alone, so it could not be matched
    // to SWR1 without this one.
    notify("File@Transfer@Transfer#L" + std::to_string(reqs[0].label) + ",40");
    EXPECT_EQ(SelfDiag_Fetching(1), 1) << "taken, not ended";
    notify("File@Transfer@Status#40,NG([Error] No such file)");
    EXPECT_EQ(SelfDiag_Fetching(1), 0) << "a failed fetch ends";
    EXPECT_EQ(SelfDiag_GetStatusDat_SWR("SWR1"), 0) << "the next error status fetches again";
    EXPECT_EQ(transfers(sent()).size(), 1u);

    struct Pnl {
        const char *value;
        const char *args;
    } pnl[] = {
        {"0006", "PNL001D001:SCU_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DAT"},
        {"0007", "PNL001D001:DC1_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DC1"},
        {"0008", "PNL001D001:DC2_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DC2"},
        {"0009", nullptr},
    };
    // None of these fetches is ended, yet the next value still sends its request: the panel's
    // three files are tracked apart from each other. 0009 names no file and sends nothing.
    for (const Pnl &p : pnl) {
        notify(std::string("WARNING@Panel Error Status#") + p.value);
        EXPECT_EQ(file_request_kit::args(transfers(sent())),
                  p.args ? Lines{p.args} : Lines{})
            << p.value;
    }
    // Part 1 still has its fetch from the loop running; 3 lies past the three parts, 0 to 2.
    EXPECT_EQ(SelfDiag_GetStatusDat_PNL(1), 1);
    EXPECT_EQ(SelfDiag_GetStatusDat_PNL(3), -1);
    notify("WARNING@VQE Error Status#VQE2");
    EXPECT_EQ(file_request_kit::args(transfers(sent())),
              (Lines{"VQE001D002:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/VQE001D002/STATUS.DAT"}));
}

TEST_F(SelfDiagNotices, RefreshAsksMyUnitsForTheirStatusFiles)
{
    // The notices are asked of all seven units by name, whether they are mine or not; the status
    // files further down are asked of my units alone.
    const Lines notices = {"put Info@Self Diagnosis Notice@PNL#true", "put Info@Self Diagnosis Notice@SWR1#true",
                           "put Info@Self Diagnosis Notice@SWR2#true", "put Info@Self Diagnosis Notice@VQE1#true",
                           "put Info@Self Diagnosis Notice@VQE2#true", "put Info@Self Diagnosis Notice@VQE3#true",
                           "put Info@Self Diagnosis Notice@VQE4#true"};
    const std::string swr1 = "SWR001D001:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT";
    const std::string vqe2 = "VQE001D002:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/VQE001D002/STATUS.DAT";
    // SWR2, mine too, has no status file; nor has the panel, as the
    // system configuration marks every panel.
    DEV_MySwr[1] = &DEV_Swr[1];
    // My switchers are pointers into the table of all switchers, so SWR2 becomes mine through the
    // pointer, a name and the raised SYS_MySwrMax together.
    selfdiag_units::name(DEV_Swr[1], "SWR2", "SWR001D002");
    DEV_Swr[1].statusfile_notused = 1;
    SYS_MySwrMax = 2;
    DEV_Pnl[0].statusfile_notused = 1;
    notify("Info@Operation Setup Data@Error Status#1");
    // Error Popup is on and this page lets the mark show, so a mark wrongly raised by the refresh
    // would be seen in the checks below.
    GL_NowPage = 0x00110000;

    EXPECT_EQ(SelfDiag_Refresh_All(), 0);
    Lines lines = sent();
    // Must stop the test when it fails, because the next check takes the first seven lines by
    // iterator.
    ASSERT_GE(lines.size(), notices.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7), notices) << "the notices first";
    const auto reqs = transfers(lines);
    EXPECT_EQ(file_request_kit::args(reqs), (Lines{swr1, vqe2}));
    // Notices and transfers together make up all the lines, so the refresh sent nothing else.
    EXPECT_EQ(lines.size(), notices.size() + reqs.size());
    EXPECT_EQ(SelfDiag_Fetching(1), 1);
    EXPECT_EQ(SelfDiag_Fetching(4), 1);
    EXPECT_EQ(GL_ErrorPopup_On, 0) << "a refresh is no error";

    // While the fetches run a refresh asks for no second one.
    SelfDiag_Refresh_All();
    EXPECT_EQ(sent(), notices);
    // SWR1's fetch fails and ends: the next refresh asks it again, VQE2's
    // still runs.
    ASSERT_EQ(reqs.size(), 2u);
    notify("File@Transfer@Transfer#L" + std::to_string(reqs[0].label) + ",41");
    notify("File@Transfer@Status#41,NG([Error] Server Not Respond)");
    EXPECT_EQ(SelfDiag_Fetching(1), 0);
    EXPECT_EQ(GL_ErrorPopup_On, 0) << "nor is a failed fetch";
    SelfDiag_Refresh_All();
    EXPECT_EQ(file_request_kit::args(transfers(sent())), Lines{swr1});

    // A panel whose status file is used gives its SCU's and DCUs'.
    SelfDiag_Reset();
    // The reset before this forgot the running fetches, which is why SWR1 and VQE2 are asked again
    // along with the panel's files.
    DEV_Pnl[0].statusfile_notused = 0;
    SelfDiag_Refresh_All();
    EXPECT_EQ(file_request_kit::args(transfers(sent())),
              (Lines{swr1, vqe2, "PNL001D001:SCU_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DAT",
                     "PNL001D001:DC1_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DC1",
                     "PNL001D001:DC2_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DC2"}));

    // A system without units of mine asks for none.
    SelfDiag_Reset();
    // The reset comes first here too: with fetches still running, the missing requests would prove
    // nothing about the unit counts.
    SYS_MySwrMax = SYS_MyVqeMax = SYS_MyPnlMax = 0;
    SelfDiag_Refresh_All();
    EXPECT_EQ(sent(), notices);
    EXPECT_EQ(GL_ErrorPopup_On, 0);
}

TEST_F(SelfDiagNotices, ErrorMarkFollowsErrorPopup)
{
    struct Case {
        int popup;
        uint32_t page;
        int mark;
    } cases[] = {
        {0, 0x00110000, 0},
        {1, 0x00110000, 1},
        {1, PAGE_ERROR_STATUS, 0},
        {1, PAGE_ERROR_LOG, 0},
    };
    for (const Case &c : cases) {
        // Cleared by hand because the second case raises the mark and the two after it expect
        // none. SWR1's fetch from the first case is never ended, so the mark in the second shows
        // that an error raises it even when no new fetch can start.
        GL_ErrorPopup_On = 0;
        notify("Info@Operation Setup Data@Error Status#" + std::to_string(c.popup));
        GL_NowPage = c.page;
        notify("WARNING@Switcher Error Status#SWR1");
        EXPECT_EQ(GL_ErrorPopup_On, c.mark) << c.popup << " " << std::hex << c.page;
    }
    // The last case left an error page showing. Without this change the missing mark for SWR2
    // could come from the page instead of the unit.
    GL_NowPage = 0x00110000;
    notify("WARNING@Switcher Error Status#SWR2");
    EXPECT_EQ(GL_ErrorPopup_On, 0) << "not my switcher";
    notify("WARNING@Switcher Error Status#SWR1");
    EXPECT_EQ(GL_ErrorPopup_On, 1);
    notify("Info@Operation Setup Data@Error Status#0");
    EXPECT_EQ(GL_ErrorPopup_On, 0) << "Error Popup off takes the mark down";
}

TEST_F(SelfDiagNotices, AllPageDisplaySteps)
{
    open(0x00110000);
    const uint32_t first = GL_NowPage;
    GL_AllPageDisplayMode = 1;
    // In the button value used here 8 alone requests no step, 2 added to it steps forward, 1 steps
    // back, and 0x10 lets the pages run.
    GL_AllPageDisplayBtn = 8;
    GL_CreatePage = 0;
    GL_AllPageSet();
    EXPECT_EQ(GL_CreatePage, 0u) << "stepping waits for a request";
    GL_AllPageDisplayBtn = 8 | 2;
    GL_AllPageSet();
    // The step bit is taken out once served and the 8 stays, so one request moves one page.
    EXPECT_EQ(GL_AllPageDisplayBtn, 8);
    const uint32_t next = GL_CreatePage;
    EXPECT_NE(next, 0u);
    EXPECT_NE(next, first);
    // The step just puts the wanted page in GL_CreatePage. The test opens it itself, since the
    // step back starts from the page now showing.
    open(next);
    GL_CreatePage = 0;
    GL_AllPageDisplayBtn = 8 | 1;
    GL_AllPageSet();
    EXPECT_EQ(GL_CreatePage, first) << "back to the page before";
    open(first);
    GL_CreatePage = 0;
    GL_AllPageDisplayBtn = 0x10;
    // One pass short of the limit must still leave the page alone; the call after the loop is the
    // one that moves on.
    for (int i = 0; i < AllPageRunPasses - 1; i++)
        GL_AllPageSet();
    EXPECT_EQ(GL_CreatePage, 0u);
    GL_AllPageSet();
    EXPECT_EQ(GL_CreatePage, next) << "running moves on by itself";
    GL_AllPageDisplayBtn = 0;
    GL_CreatePage = 0;
    // Twice the passes a running display needs for a step, so a display that had kept running
    // would have moved by now.
    for (int i = 0; i < 2 * AllPageRunPasses; i++)
        GL_AllPageSet();
    EXPECT_EQ(GL_CreatePage, 0u) << "stopped";
    GL_AllPageDisplayMode = 0;
}

TEST_F(SelfDiagNotices, MemoryCountIsKept)
{
    // The count is read as decimal. The in-process end-to-end tests use it as their round trip:
    // they set it to 0, ask for it and wait until it is above 0.
    notify("Option@Debug@Memory count#123456");
    EXPECT_EQ(GL_VarnixMemCount, 123456);
}

} // namespace
