// Install/Unit Config, Detail Information, Install and Unit Config pages
// in process: the unit rows and their version fetches, the detail lines,
// the package scan (find run without a shell, the import folder one
// argument), the target names, and the switcher's unit settings.
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/install/install.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/initcmd.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"

#include <regex>
#include <unistd.h>

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;
using sysinstall::Install;

// The detail page shows the row last selected on the units page, so tests open kUnits, select a
// row and then open kDetail.
constexpr uint32_t kUnits = 0x73160000, kDetail = 0x73160001, kInstall = 0x73160005;

class InstallPages : public SetupPage {
protected:
    // The timeout is saved after the base set-up has run, because one test shortens it and
    // TearDown has to put the old value back.
    void SetUp() override
    {
        SetupPage::SetUp();
        saved_timeout_ = GL_InstallPutTimeout;
    }
    // These settings are globals that outlive a test. They are put back before the base tear-down,
    // or a changed import folder or 3D mode would carry over into the next test.
    void TearDown() override
    {
        GL_InstallPutTimeout = saved_timeout_;
        std::strcpy(GL_ImportDataPath, "/mnt/usb/usb1");
        SYS_3DMode = 0;
        SetupPage::TearDown();
    }
    // The scan's find, the real tool, in the root.
    void link_find()
    {
        // A failed assertion here leaves just this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        if (!root.exists("/usr/bin/find")) {
            ASSERT_TRUE(root.wrap_tool("/usr/bin/find"));
        }
    }
    // Answers every transfer the pages asked for: OK when the fixture's
    // root holds the destination (written by the test as the daemon
    // would), else a failure.
    void answer_fetches()
    {
        std::smatch m;
        for (const std::string &l : sent()) {
            // Matches fetches, whose destination is on MYHOST. Group 1 is the label and group 3
            // the destination path. A transfer that sends a file out has MYHOST in its source and
            // is passed over.
            if (!std::regex_match(l, m, std::regex("put File@Transfer@Transfer#L(\\d+),([^,]*),MYHOST:(.*)")))
                continue;
            // The transfer id is made from the label so that no two labels share one: label 7 gets
            // id 4007.
            const std::string id = std::to_string(4000 + std::stoi(m[1]));
            // The first reply ties the label to the id and the second gives the result under the
            // id alone, so they must go out in this order.
            notify("File@Transfer@Transfer#L" + m[1].str() + "," + id);
            notify("File@Transfer@Status#" + id + (root.exists(m[3]) ? ",OK" : ",NG"));
        }
    }
    int saved_timeout_ = 0;
};

TEST_F(InstallPages, UnitRowsAndTheirVersionFiles)
{
    units({1}, 1);
    ASSERT_EQ(open(kUnits), kUnits);
    // The six rows are the menu, the panel, two DCUs, one switcher and one VQE. The tests below
    // rely on SWR1 being row 4.
    ASSERT_EQ(sysinstall::InstallMax, 6);
    const char *names[] = {"Menu", "PNL1", "DCU1", "DCU2", "SWR1", "VQE1"};
    for (int i = 0; i < 6; i++)
        EXPECT_STREQ(Install[i].name, names[i]);
    // The menu's version is there before any transfer has been answered, unlike those of the other
    // units.
    EXPECT_EQ(std::string(Install[0].text).rfind("Version ", 0), 0u);
    // A source is the unit's address and a file name. DCU2 has no address of its own here: its
    // version file is fetched from the panel's address under another extension.
    EXPECT_STREQ(Install[1].source, "PNL001D001:VERSION.SCU");
    EXPECT_STREQ(Install[3].source, "PNL001D001:VERSION.DC2");
    EXPECT_STREQ(Install[4].source, "SWR001D001:VERSION.DAT");
    // SWR1 is the one unit given a file, so its fetch is answered OK and the others NG. The row
    // takes the first line of the file and leaves out the Boot line.
    root.write("/var/tmp/version/SWR1", "V3.10 (2009)\nBoot:1.0\n");
    answer_fetches();
    EXPECT_STREQ(Install[4].text, "V3.10 (2009)");
    EXPECT_STREQ(Install[5].text, "") << "a fetch that failed leaves the row empty";
}

TEST_F(InstallPages, AFetchOfAnEarlierOpeningCannotFillARow)
{
    units({1}, 0);
    ASSERT_EQ(open(kUnits), kUnits);
    // Keeps the requests of the first opening with their labels. The second opening makes new
    // requests, which leaves these labels out of date.
    auto first = sent();
    ASSERT_EQ(open(kUnits), kUnits);
    // The file is put in place and the old transfer reported as OK, so the row can stay empty for
    // one reason: the reply belongs to an outdated label.
    root.write("/var/tmp/version/SWR1", "V9\n");
    std::smatch m;
    for (const std::string &l : first)
        if (std::regex_match(l, m, std::regex("put File@Transfer@Transfer#L(\\d+),SWR.*"))) {
            notify("File@Transfer@Transfer#L" + m[1].str() + ",77");
            notify("File@Transfer@Status#77,OK");
        }
    EXPECT_STREQ(Install[4].text, "");
}

TEST_F(InstallPages, DetailLinesAreNameAndValue)
{
    // Blanks are dropped from the name, so "Boot ROM " becomes "BootROM", but kept inside the
    // value, as in "2.0 beta". Repeated colons count as one separator and the line end is cut off.
    // A line with an empty name is refused, while one without a colon is kept with an empty value.
    struct Case {
        const char *line;
        const char *item, *value; // null: skipped
    } cases[] = {
        {"Boot ROM : 1.02\n", "BootROM", "1.02"},
        {"CPU:::  2.0 beta\r\n", "CPU", "2.0 beta"},
        {"  :x\n", nullptr, nullptr},
        {"NoColon\n", "NoColon", ""},
    };
    for (const Case &c : cases) {
        // Parsing appends at DetailInfoMax, so setting it to 0 puts the result of each case in row
        // 0.
        sysinstall::DetailInfoMax = 0;
        EXPECT_EQ(sysinstall::detail_parse_line(c.line, "SWR1"), c.item ? 0 : -1) << c.line;
        if (!c.item)
            continue;
        EXPECT_STREQ(sysinstall::DetailInfo[0].name, c.item);
        EXPECT_STREQ(sysinstall::DetailInfo[0].info, c.value);
    }
    // Pretends that the table is full. A line that would otherwise be accepted must then be
    // refused with -1.
    sysinstall::DetailInfoMax = 256;
    EXPECT_EQ(sysinstall::detail_parse_line("A:1\n", "SWR1"), -1) << "no row beyond 256";
}

TEST_F(InstallPages, MenuDetailLeavesOutTheEditorsItemsWithoutItsLauncher)
{
    units({1}, 0);
    ASSERT_EQ(open(kUnits), kUnits);
    // No row was selected on the units page, so the details are those of its first row, the menu.
    ASSERT_EQ(open(kDetail), kDetail);
    EXPECT_EQ(sysinstall::DetailInfoMax, 10);
    EXPECT_STREQ(sysinstall::DetailInfo[3].name, "WDQ6474A-MENU-GUI-RECOVERY");
    // The launcher's presence is what counts, so an empty file is enough to bring the list from 10
    // items to 13.
    root.write("/usr/local/bin/ZEKMenu", "");
    ASSERT_EQ(open(kDetail), kDetail);
    EXPECT_EQ(sysinstall::DetailInfoMax, 13);
}

TEST_F(InstallPages, UnitDetailComesFromTheFetchedVersionFile)
{
    units({1}, 0);
    ASSERT_EQ(open(kUnits), kUnits);
    // The first line is the version shown in the units list. The two lines after it are the name
    // and value pairs that the detail page must list.
    root.write("/var/tmp/version/SWR1", "V3.10\nBoot ROM: 1.02\nFPGA : 7\n");
    answer_fetches();
    lmsg(LMSG_LISTSEL, 1, 4);
    ASSERT_EQ(open(kDetail), kDetail);
    // Lets the detail page's own transfer be answered OK, since answer_fetches looks for the
    // destination file. The rows expected below are the lines of the SWR1 file, not this content.
    root.write("/var/tmp/version/_detail_", "x");
    answer_fetches();
    ASSERT_EQ(sysinstall::DetailInfoMax, 2);
    EXPECT_STREQ(sysinstall::DetailInfo[1].device, "SWR1");
    EXPECT_STREQ(sysinstall::DetailInfo[1].name, "FPGA");
    EXPECT_STREQ(sysinstall::DetailInfo[1].info, "7");
}

TEST_F(InstallPages, ScanRunsFindWithTheImportFolderAsOneArgument)
{
    ASSERT_NO_FATAL_FAILURE(link_find());
    // The two packages differ in the case of the file name, in the order of their keywords and in
    // the case of the target. Both must be found, and the target is kept as written.
    root.write("/mnt/usb/usb1/pkg/install.cfg", "TITLE Switcher\nVERSION V1.00\nTARGET dcu\n");
    root.write("/mnt/usb/usb1/two/INSTALL.CFG", "TARGET MENU\nTITLE WDQ-6474A\n");
    ASSERT_EQ(open(kInstall), kInstall);
    ASSERT_EQ(sysinstall::PackageMax, 2);
    std::vector<std::string> targets = {sysinstall::Package[0].target, sysinstall::Package[1].target};
    // The order in which find lists folders is not fixed, so the targets are sorted before they
    // are compared.
    std::sort(targets.begin(), targets.end());
    EXPECT_EQ(targets, (std::vector<std::string>{"MENU", "dcu"}));
    EXPECT_EQ(std::string(sysinstall::Package[0].path).rfind("/mnt/usb/usb1/", 0), 0u) << "kept as the board names it";
}

// The page's tables hold 100 packages: the scan keeps the first hundred
// it reads and drops the rest without overrunning them.
TEST_F(InstallPages, MoreThanAHundredPackagesKeepTheFirstHundred)
{
    ASSERT_NO_FATAL_FAILURE(link_find());
    // Five more packages than the table holds. As find may list them in any order, the checks
    // below look at what entry 99 has in common with the rest, not at its number.
    for (int i = 0; i < 105; i++)
        root.write("/mnt/usb/usb1/p" + std::to_string(i) + "/install.cfg",
                   "TITLE Package " + std::to_string(i) + "\nVERSION V1.00\nTARGET SWR\n");
    ASSERT_EQ(open(kInstall), kInstall);
    EXPECT_EQ(sysinstall::PackageMax, 100);
    EXPECT_EQ(std::string(sysinstall::Package[99].target), "SWR");
    EXPECT_EQ(std::string(sysinstall::Package[99].title).rfind("Package ", 0), 0u);
}

// Package files that are empty, short or hold no keyword line are listed
// with what they hold, each field within its width.
TEST_F(InstallPages, PackageFilesWithoutKeywordsAreListedWithEmptyFields)
{
    ASSERT_NO_FATAL_FAILURE(link_find());
    root.write("/mnt/usb/usb1/empty/install.cfg", "");
    root.write("/mnt/usb/usb1/words/install.cfg", "no keyword here\n\n# nor here\n");
    // Each value is longer than its field: 300 characters of title and 200 of version against 79,
    // and the nine letters of SWITCHERS against 7.
    root.write("/mnt/usb/usb1/long/install.cfg",
               "TITLE " + std::string(300, 'T') + "\nVERSION " + std::string(200, '9') + "\nTARGET SWITCHERS\n");
    // The length is given because the text holds NULs, at which a plain conversion would stop. The
    // 20 bytes are the 19 written here and the literal's own closing NUL.
    root.write("/mnt/usb/usb1/nul/install.cfg", std::string("TITLE a\0b\nTARGET \0\n", 20));
    ASSERT_EQ(open(kInstall), kInstall);
    ASSERT_EQ(sysinstall::PackageMax, 4);
    for (int i = 0; i < 4; i++) {
        const auto &p = sysinstall::Package[i];
        EXPECT_LE(std::strlen(p.title), 79u) << p.path;
        EXPECT_LE(std::strlen(p.version), 79u) << p.path;
        EXPECT_LE(std::strlen(p.target), 7u) << p.path;
        // Packages are told apart by their path, since the scan order is open. The long and nul
        // packages are held to the widths above alone.
        if (std::strstr(p.path, "/empty/") || std::strstr(p.path, "/words/")) {
            EXPECT_STREQ(p.title, "") << p.path;
            EXPECT_STREQ(p.version, "") << p.path;
            EXPECT_STREQ(p.target, "") << p.path;
            // An empty target is no known unit, so the package is listed but has no place to be
            // installed to.
            EXPECT_EQ(sysinstall::package_target(p.target), -1) << p.path;
        }
    }
}

// The packages on the card are installed only by the operator's Execute
// and its confirmation: opening the page, choosing the packages, pressing
// Execute and answering No install nothing; Yes installs the menu
// program's package on this computer and sends the switcher's file.
TEST_F(InstallPages, NothingIsInstalledBeforeTheOperatorsExecute)
{
    units({1}, 0);
    ASSERT_NO_FATAL_FAILURE(link_find());
    root.stand_in_tool("/bin/rpm");
    root.stand_in_tool("/bin/umount");
    root.write("/mnt/usb/usb1/menu/install.cfg", "TITLE WDQ-6474A menu\nVERSION V1.00\nTARGET MENU\nFILE gui.rpm\n");
    root.write("/mnt/usb/usb1/swr/install.cfg", "TITLE KTR-6444A\nVERSION V1.10\nTARGET SWR\nFILE a.bin A.BIN\n");
    GL_InstallPutTimeout = 20; // a transfer left unanswered ends the run instead of hanging it

    std::vector<std::string> lines;
    // Reading the sent lines uses them up, so they are gathered here. Each later check then covers
    // everything sent since the test began, not just the last step.
    auto take = [&] {
        for (const std::string &l : sent())
            lines.push_back(l);
    };
    // Other commands may be sent while the page is used, so only lines that begin with "put File@"
    // count as an installation.
    auto installed_nothing = [&](const char *step) {
        take();
        EXPECT_FALSE(root.exists("/var/tmp/rpm.calls")) << step;
        EXPECT_FALSE(root.exists("/var/tmp/umount.calls")) << step << ": the card was released";
        for (const std::string &l : lines)
            EXPECT_EQ(l.rfind("put File@", 0), std::string::npos) << step << ": " << l;
    };

    ASSERT_EQ(open(kInstall), kInstall);
    ASSERT_EQ(sysinstall::PackageMax, 2);
    EXPECT_EQ(GetWindow(), 0) << "the scan's box is closed";
    installed_nothing("opening the page");
    for (int r = 0; r < 2; r++) {
        EXPECT_EQ(LS_IsSelected(1, r), 0) << "no package is chosen at first";
        const ListDef &def = ls_engsetup_system_install_install[0];
        // Touches the middle of the row as an operator would. Rows are 22 high and the first 22
        // are skipped, so row 0 is touched at 33 below the list's top and row 1 at 55.
        touch(def.x + 30, def.y + 22 * (r + 1) + 11);
        ASSERT_EQ(LS_IsSelected(1, r), 1) << sysinstall::Package[r].path;
    }
    installed_nothing("choosing the packages");
    press_id(54);
    ASSERT_EQ(GetWindow(), 5) << "Execute asks first";
    installed_nothing("pressing Execute");
    // 0x20 is the code of the No key and 0x10 that of Yes.
    ASSERT_NO_FATAL_FAILURE(answer_window(0x20));
    EXPECT_EQ(GetWindow(), 0);
    installed_nothing("answering No");

    tick(200); // the Execute lamp goes out before the next press
    press_id(54);
    ASSERT_EQ(GetWindow(), 5);
    installed_nothing("pressing Execute again");
    // Works out the label that the next transfer will carry, where a counter below 1 counts as 1.
    // One label is enough, as the menu package is installed here without a transfer.
    const int label = LabelID < 1 ? 1 : LabelID;
    const std::string id = std::to_string(3000 + label);
    const std::string replies = "File@Transfer@Transfer#L" + std::to_string(label) + "," + id +
                                "\r\nFile@Transfer@Status#" + id + ",OK\r\n";
    // The replies are queued before Yes is pressed, because the installation runs and waits for
    // them inside answer_window, when the test has no chance to write. With label 5 they would
    // carry id 3005.
    ASSERT_EQ(write(daemon.text(), replies.data(), replies.size()), static_cast<ssize_t>(replies.size()));
    ASSERT_NO_FATAL_FAILURE(answer_window(0x10));
    take();
    // rpm is a program outside the page, so it gets the file's real place under the test root,
    // while the transfer below names the path as the board knows it.
    EXPECT_EQ(root.read("/var/tmp/rpm.calls"), "-Uvh --force " + root.path() + "/mnt/usb/usb1/menu/gui.rpm\n");
    // The two names on the package's FILE line are the file on the card and the name it gets on
    // the switcher.
    EXPECT_TRUE(has(lines, "put File@Transfer@Transfer#L" + std::to_string(label) +
                               ",MYHOST:/mnt/usb/usb1/swr/a.bin,SWR001D001:A.BIN"));
    EXPECT_TRUE(root.exists("/var/tmp/umount.calls")) << "the card is released after each package";
    EXPECT_EQ(GetWindow(), 4) << "the outcome box";
    EXPECT_EQ(Err_GetMax(), 0) << "both packages installed";
}

TEST_F(InstallPages, ImportFolderThatIsNoCardFolderIsNotSearched)
{
    // The four values are a folder with find options after it, a folder outside the card mounts, a
    // path that climbs out of them and a name that looks like an option.
    for (const char *bad : {"/mnt/usb/usb1 -exec rm", "/etc", "/mnt/usb/../etc", "/mnt/usb/-delete"}) {
        root.write("/etc/install.cfg", "TARGET MENU\n");
        std::strcpy(GL_ImportDataPath, bad);
        ASSERT_EQ(open(kInstall), kInstall);
        EXPECT_EQ(sysinstall::PackageMax, 0) << bad;
        EXPECT_TRUE(root.exists("/etc/install.cfg")) << bad;
        // Closes the box that the page leaves when it has no package, before the next folder is
        // tried.
        CloseWindow();
    }
}

TEST_F(InstallPages, NoPackageGivesNotFound)
{
    ASSERT_EQ(open(kInstall), kInstall);
    EXPECT_EQ(sysinstall::PackageMax, 0);
    // Window 4 is a plain message box, unlike window 5, which asks a question.
    EXPECT_EQ(GetWindow(), 4);
}

TEST_F(InstallPages, TargetNamesWithoutRegardToCase)
{
    // Several names may lead to one number, such as SWR and ktr to 1. The menu is target 0, so a
    // caller must test for -1 and not for zero to detect an unknown name.
    struct Case {
        const char *name;
        int target;
    } cases[] = {{"MENU", 0}, {"menu", 0}, {"SWR", 1}, {"ktr", 1}, {"VQE", 2}, {"jxr", 2},
                 {"CTRL", 3}, {"dcu", 4},  {"PNL", -1}, {"", -1}};
    for (const Case &c : cases)
        EXPECT_EQ(sysinstall::package_target(c.name), c.target) << c.name;
}

TEST_F(InstallPages, UnitConfigLeadsBySelectedRow)
{
    units({1}, 0);
    ASSERT_EQ(open(kUnits), kUnits);
    lmsg(LMSG_LISTSEL, 1, 4); // SWR1 of model 1 offers CCR Config
    // A button state of 0 means that the button can be pressed and 1 that it is greyed.
    EXPECT_EQ(button_state(35), 0);
    // The page asked for is only an entry point, and open returns the page really reached:
    // 0x73160108 for this switcher, 0x73160908 for a unit without settings.
    EXPECT_EQ(open(0x73160008), 0x73160108u);
    ASSERT_EQ(open(kUnits), kUnits);
    lmsg(LMSG_LISTSEL, 1, 1); // PNL1
    EXPECT_EQ(button_state(35), 1);
    EXPECT_EQ(open(0x73160008), 0x73160908u);
}

class UnitConfigPage : public InstallPages {
protected:
    // Selects the unit on the units page first, since the settings page works on that selection.
    // Row 4 is the first switcher, after Menu, PNL1, DCU1 and DCU2. Returns the page id that open
    // reports.
    uint32_t open_swr(std::vector<int> models, int row = 4)
    {
        units(models, 0);
        open(kUnits);
        lmsg(LMSG_LISTSEL, 1, row);
        return open(0x73160108);
    }
};

TEST_F(UnitConfigPage, ReportedValueShowsItsThreeSettings)
{
    ASSERT_EQ(open_swr({16}), 0x73160108u);
    DEV_Swr[0].active_line = 4;
    // A single reported number carries all three settings, so one report must fill three cells and
    // light their buttons.
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#21");
    EXPECT_EQ(cell_of(1, 1, 0), "Secondary CCR");
    EXPECT_EQ(cell_of(1, 3, 0), "On");
    EXPECT_EQ(cell_of(1, 4, 0), "1-2 Mode");
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    // A report is not an edit: with nothing pending, both buttons stay grey.
    EXPECT_EQ(button_state(53), 1);
    EXPECT_EQ(button_state(54), 1);
}

TEST_F(UnitConfigPage, EditingBackToTheReportedValueEndsThePendingEdit)
{
    ASSERT_EQ(open_swr({1}), 0x73160108u);
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#0");
    // Button 34 moves the value away from the reported 0 and frees Execute. Button 33 brings it
    // back to 0, and since the value again equals the report there is nothing left to send.
    press_id(34);
    EXPECT_EQ(button_state(54), 0);
    press_id(33);
    EXPECT_EQ(button_state(53), 1);
    EXPECT_EQ(button_state(54), 1);
}

TEST_F(UnitConfigPage, OtherSwitchersReportChangesNothing)
{
    ASSERT_EQ(open_swr({1, 1}), 0x73160108u);
    // The number before the @ names the switcher, 16 for the first and 32 for the second. The page
    // shows the first, so this report must leave its value alone.
    notify("32@Engineering Setup@System@Install@Unit Config@CCR Config#1");
    EXPECT_EQ(sysunitconfig::ccrAssign, 0);
    EXPECT_NE(cell_of(1, 1, 0), "Secondary CCR");
}

TEST_F(UnitConfigPage, ExecuteOnADualLinkPairSendsToBothSwitchers)
{
    units({1, 1}, 0);
    // The pair has to be set up before the pages open, which is why this test does the steps of
    // open_swr itself.
    DEV_Swr[0].funclist[26] = 1;
    open(kUnits);
    lmsg(LMSG_LISTSEL, 1, 4);
    ASSERT_EQ(open(0x73160108), 0x73160108u);
    EXPECT_TRUE(has(sent(), "add 16@Engineering Setup@System@Install@Unit Config@CCR Config"));
    notify("16@Engineering Setup@System@Install@Unit Config@CCR Config#0");
    press_id(34);
    press_id(54);
    // Execute puts up a question pane, and the lines go out once its button 1 is pressed.
    answer(sysunitconfig::UnitConfig_PaneID, 1);
    EXPECT_EQ(starting(sent(), "put "),
              (std::vector<std::string>{"put 16@Engineering Setup@System@Install@Unit Config@CCR Config#1",
                                        "put 32@Engineering Setup@System@Install@Unit Config@CCR Config#1"}));
    // Clears panes that are still up, so that the next test does not start with them.
    Pane_Reset();
}

TEST_F(UnitConfigPage, YrzSwitcherWithoutTheSettingsFlagLeadsToTheEmptyPage)
{
    EXPECT_EQ(open_swr({4}), 0x73160108u);
    // The settings page opens first and then asks for a change of page itself. The test has to
    // carry out that request to arrive at the empty page.
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page->id, 0x73160908u);
}

TEST_F(UnitConfigPage, FmDataIsSentAtOnce)
{
    // Set before the page opens, because the button states are worked out from the mode and the
    // model. TearDown sets it back to 0.
    SYS_3DMode = 1;
    ASSERT_EQ(open_swr({32}), 0x73160108u);
    EXPECT_TRUE(has(sent(), "read 16@Engineering Setup@System@Install@Unit Config@FM Data"));
    EXPECT_EQ(button_state(50), 1) << "1-18 Mode is refused to model 32 in 3D mode";
    // Unlike the CCR settings, this button sends its value without Execute being pressed.
    press_id(36);
    EXPECT_TRUE(has(sent(), "put 16@Engineering Setup@System@Install@Unit Config@FM Data#2"));
    Pane_Reset();
}

} // namespace
