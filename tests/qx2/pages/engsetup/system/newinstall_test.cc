// New Install page and its install run in process: the scan through the
// file client's find, the unit rows from their version and status files,
// the proposal, Set with the DCU partner, the Install toggle, and the run
// with the daemon's transfer replies written ahead on the text link,
// including a run whose transfers are never reported.
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

#include "qx2/draw/window.h"
#include "qx2/framemem/file.h"
#include "qx2/install/install.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"

#include <map>
#include <regex>
#include <unistd.h>

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;
using namespace sysnewinstall;

constexpr uint32_t kPage = 0x73160010;

// Fixture for the page and its run. Packages, status files and versions_ have to be in place
// before scan(), which plays the daemon's part of the find and the fetches. After that select()
// picks a unit, the buttons mark it, and replies_ahead() comes directly before the press that
// starts the run.
class NewInstallPage : public SetupPage {
protected:
    void SetUp() override
    {
        SetupPage::SetUp();
        // The time out is a global that one test shortens to 1; it is kept here and put back in
        // TearDown() so the other runs have their usual wait.
        saved_timeout_ = GL_InstallPutTimeout;
    }
    void TearDown() override
    {
        GL_InstallPutTimeout = saved_timeout_;
        SetupPage::TearDown();
    }
    void package(const std::string &dir, const std::string &body)
    {
        root.write("/mnt/usb/usb1/" + dir + "/install.cfg", body);
    }
    // Opens the page and answers its find with the given packages, then
    // the version and status fetches of the units from the given files
    // (a unit without files gets a failed fetch).
    void scan(const std::vector<std::string> &dirs)
    {
        // A failed ASSERT in this helper ends the helper only, not the test that called it, so the
        // test's own checks run on and may fail as a consequence.
        ASSERT_EQ(open(kPage), kPage);
        // The page empties the version folder as it opens: the units'
        // version files arrive by the fetches.
        for (const auto &[unit, text] : versions_)
            root.write("/var/tmp/version/" + unit, text);
        // Taken once here for the find; the fetches are asked for only after the find has ended
        // and are collected by a second sent() in answer_fetches().
        auto lines = sent();
        std::smatch m;
        int label = -1;
        // The page chooses the label, so it is read out of the request: the reply must carry the
        // same one to be matched.
        for (const std::string &l : lines)
            if (std::regex_match(l, m, std::regex("put File@Access@Find#L(\\d+),MYHOST:/mnt/usb/usb1,install.cfg")))
                label = std::stoi(m[1]);
        ASSERT_GT(label, 0) << "no find was asked";
        // Ties the page's label to the daemon's job number: for label 7 the line ends in L7,900.
        // The status lines that follow name only 900.
        notify("File@Access@Find#L" + std::to_string(label) + ",900");
        for (const std::string &d : dirs)
            notify("File@Access@Status#900,/mnt/usb/usb1/" + d + "/install.cfg,Mon Jan  5 12:34:56 2009");
        // OK closes the find. Only then does the page know its packages and ask for the unit
        // files.
        notify("File@Access@Status#900,OK");
        answer_fetches();
    }
    void answer_fetches()
    {
        std::smatch m;
        for (const std::string &l : sent()) {
            // Group 1 is the label and group 3 the local path after MYHOST:, where the page will
            // look for the file. Other lines the page sent are passed over.
            if (!std::regex_match(l, m, std::regex("put File@Transfer@Transfer#L(\\d+),([^,]*),MYHOST:(.*)")))
                continue;
            // Job number made from the label, 12 giving 2012, which keeps it apart from the find's
            // 900 and from the numbers from 3000 up used for the run.
            const std::string id = std::to_string(2000 + std::stoi(m[1]));
            notify("File@Transfer@Transfer#L" + m[1].str() + "," + id);
            const std::string dst = m[3];
            // Nothing is really transferred: a fetch counts as OK when the test has already put
            // the file at its destination, and as NG otherwise, unless all_fetches_ok_ forces OK.
            notify("File@Transfer@Status#" + id + (all_fetches_ok_ || root.exists(dst) ? ",OK" : ",NG"));
        }
    }
    void select(int row)
    {
        // Moves the list's own line and then sends the message of a touch, on which the page fills
        // the package list for that unit.
        LS_SetNowLine(1, row);
        lmsg(LMSG_LISTSEL, 1, row);
    }
    // Writes the daemon's acknowledgement and status of the next n
    // transfers the run will start to the text link, ahead of the run.
    void replies_ahead(const std::vector<std::string> &statuses)
    {
        std::string text;
        // Foretells the labels the run will use. With LabelID at 12 and two statuses, the replies
        // are for labels 12 and 13 with job numbers 3012 and 3013. A transfer started between this
        // call and the run would take label 12 and shift the rest.
        int label = LabelID < 1 ? 1 : LabelID;
        for (const std::string &s : statuses) {
            const std::string id = std::to_string(3000 + label);
            text += "File@Transfer@Transfer#L" + std::to_string(label) + "," + id + "\r\n";
            text += "File@Transfer@Status#" + id + "," + s + "\r\n";
            label++;
        }
        // The lines wait in the link until the run reads them. A short write would leave a cut
        // reply and a run waiting for its time out, so it is caught here.
        ASSERT_EQ(write(daemon.text(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    int saved_timeout_ = 0;
    // Unit name to the text of its version file. The texts are held back until the page is open,
    // because opening it empties the folder they go to; status files can be written before.
    std::map<std::string, std::string> versions_;
    bool all_fetches_ok_ = false; // every fetch reported done, its file there or not
};

TEST(NewInstallText, ModelTextOfTheStatusFile)
{
    // The model is what stands between "Mainframe:Model:" and the next ':' or the line end.
    // KTR6444A without its hyphen comes out as KTR-6444A, and both words of the prefix are needed.
    struct Case {
        const char *line;
        const char *model; // null: not the model line
    } cases[] = {
        {"Mainframe:Model:KTR-6444A:rest\n", "KTR-6444A"},
        {"Mainframe:Model:KTR6444A\n", "KTR-6444A"},
        {"Mainframe:Model:KTR-6444ASF", "KTR-6444ASF"},
        {"Mainframe:Model:ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNO"},
        {"Mainframe:Serial:1234", nullptr},
        {"Model:KTR-6444A", nullptr},
    };
    for (const Case &c : cases) {
        // Sixteen bytes hold 15 characters and the terminator, so the letters A to S are cut after
        // O. The preset text shows that a line which is not the model line leaves the buffer
        // untouched.
        char out[16] = "unchanged";
        EXPECT_EQ(newinstall_model_text(c.line, out), c.model != nullptr) << c.line;
        EXPECT_STREQ(out, c.model ? c.model : "unchanged") << c.line;
    }
    // The same bit that the package titled KTR-6444A gets in the test below; a unit and a package
    // fit when their masks share a bit.
    EXPECT_EQ(install_model_mask(1, "KTR-6444A"), 16);
}

TEST(NewInstallText, CurrentVersionOfTheVersionFile)
{
    // The version runs from the first digit to the next white space, with a V put in front:
    // "Version 1.20.03 (2009/01/05)" gives V1.20.03. A line without a digit leaves the V alone.
    struct Case {
        const char *line, *version;
    } cases[] = {
        {"Version 1.20.03 (2009/01/05)\n", "V1.20.03"},
        {"V2.00\tbuild\n", "V2.00"},
        {"no digit\n", "V"},
        {"5.45\n", "V5.45"},
        {"1.0123456789012345678901234567890123", "V1.0123456789012345678901234567"},
    };
    for (const Case &c : cases) {
        // The size the function writes within: V, 30 characters of the version and the terminator
        // make 32, which is where the last case is cut.
        char out[32];
        newinstall_version_text(c.line, out);
        EXPECT_STREQ(out, c.version) << c.line;
    }
}

TEST_F(NewInstallPage, FoundPackagesAreStoredWithTheirKeys)
{
    package("a", "TITLE KTR-6444A Upgrade\nVERSION 1.05\nTARGET SWR\n");
    package("b", "title x\nversion V2.00\ntarget swr\n");
    EXPECT_EQ(newinstall_find_tly("/mnt/usb/usb1/a/install.cfg"), 0);
    EXPECT_EQ(newinstall_find_tly("/mnt/usb/usb1/b/install.cfg"), 0);
    // A file that cannot be read gives -1 and a null name gives 0. Neither takes an entry, as the
    // count of 2 below shows.
    EXPECT_EQ(newinstall_find_tly("/mnt/usb/usb1/none/install.cfg"), -1);
    EXPECT_EQ(newinstall_find_tly(nullptr), 0);
    ASSERT_EQ(NewInstallPackageMax, 2);
    EXPECT_STREQ(NewInstallPackage[0].version, "V1.05");
    // The number is display text and counts from 1, while the table index counts from 0.
    EXPECT_STREQ(NewInstallPackage[0].number, "1");
    EXPECT_EQ(NewInstallPackage[0].target, 1);
    EXPECT_EQ(NewInstallPackage[0].model_mask, 16);
    EXPECT_EQ(NewInstallPackage[1].target, -1) << "a lower-case TARGET fits no unit here";
    // Pretends that the table is full: at 256 entries even a file that was read well a moment ago
    // is refused with -1.
    NewInstallPackageMax = 256;
    EXPECT_EQ(newinstall_find_tly("/mnt/usb/usb1/a/install.cfg"), -1);
}

TEST_F(NewInstallPage, ScanBuildsRowsAndProposesTheNewestFittingPackage)
{
    units({32}, 0);
    // The model stands on the second line and is followed by a further field, so the reader has to
    // search the lines and stop at the ':'.
    root.write("/var/tmp/status/SWR1", "Mainframe:Serial:1\nMainframe:Model:KTR-6444ASF:x\n");
    versions_["SWR1"] = "Version 1.10.00 (x)\n";
    package("full", "TITLE KTR6444ASF Full\nVERSION V1.20\nTARGET SWR\n");
    package("up", "TITLE KTR6444ASF Upgrade\nVERSION V1.20\nTARGET SWR\n");
    package("new", "TITLE KTR6444A\nVERSION V2.00\nTARGET SWR\n");
    package("all", "TITLE KTR6444ALL1\nVERSION V1.00\nTARGET SWR\n");
    scan({"full", "up", "new", "all"});
    // Menu, PNL1, DCU1, DCU2 and SWR1 in this order; the other tests rely on these row numbers
    // when they select 1, 2 or 4.
    ASSERT_EQ(NewInstallMax, 5);
    EXPECT_STREQ(NewInstall[0].name, "Menu");
    EXPECT_STREQ(NewInstall[2].name, "DCU1");
    const Row &swr = NewInstall[4];
    EXPECT_STREQ(swr.name, "SWR1");
    EXPECT_STREQ(swr.model, "KTR-6444ASF");
    EXPECT_EQ(swr.model_mask, 32);
    EXPECT_STREQ(swr.current, "V1.10.00");
    // The proposal is an index into the package table, and -1 means none, so it is checked before
    // it is used.
    ASSERT_GE(swr.package, 0);
    // V2.00 is newer, but its mask 16 shares no bit with the unit's 32. Of the two V1.20 packages
    // that fit, the Upgrade goes before the Full one.
    EXPECT_STREQ(NewInstallPackage[swr.package].title, "KTR6444ASF Upgrade");
    EXPECT_STREQ(NewInstall[1].current, "N/A") << "a fetch that failed";
    select(4);
    ASSERT_EQ(NewInstallList2Max, 3) << "KTR6444A (mask 16) is left out";
    // Newest version first, the Upgrade before the Full at the same version, and the V1.00 package
    // for all models last.
    EXPECT_EQ(cell_of(2, 3, 0), "KTR6444ASF Upgrade");
    EXPECT_EQ(cell_of(2, 3, 1), "KTR6444ASF Full");
    EXPECT_EQ(cell_of(2, 3, 2), "KTR6444ALL1");
    // The mark is on the proposed package, which is the first row here.
    EXPECT_EQ(cell_of(2, 4, 0), "_ROUNDCHECK");
    press_id(50); // Display All Software
    EXPECT_EQ(NewInstallList2Max, 4);
    // With the model filter off the V2.00 package is listed too, and the order by version puts it
    // on top.
    EXPECT_EQ(cell_of(2, 3, 0), "KTR6444A");
}

TEST_F(NewInstallPage, NoPackageGivesNotFoundAndDisablesSetAndInstall)
{
    units({1}, 0);
    scan({});
    // The find ended with OK but named no file, and the page says so in a message window.
    EXPECT_EQ(GetWindow(), 4);
    // 49 is Set and 51 is Install; without a package there is nothing either could choose.
    EXPECT_EQ(button_state(49), 1);
    EXPECT_EQ(button_state(51), 1);
    EXPECT_EQ(NewInstallMax, 5) << "the rows are listed all the same";
}

TEST_F(NewInstallPage, SetOnADcuChoosesTheBothModelsPackageForItsPartner)
{
    units({}, 0);
    for (const char *d : {"DCU1", "DCU2"}) {
        root.write(std::string("/var/tmp/status/") + d, "Mainframe:Model:DCU-3916\n");
        versions_[d] = "1.00\n";
    }
    package("dcu", "TITLE DCU 3916 1916\nVERSION V1.10\nTARGET DCU\n");
    scan({"dcu"});
    ASSERT_STREQ(NewInstall[2].name, "DCU1");
    // The unit has the 3916 bit alone, while the package title names 3916 and 1916 and so covers
    // both models.
    EXPECT_EQ(NewInstall[2].model_mask, 1);
    select(2);
    ASSERT_EQ(NewInstallList2Max, 1);
    // Only DCU1 is selected. Because its package is for both models, Set marks DCU2 as well and
    // gives it the same package.
    press_id(49);
    EXPECT_STREQ(NewInstall[2].flag, "On");
    EXPECT_STREQ(NewInstall[3].flag, "On");
    EXPECT_EQ(NewInstall[3].package, NewInstall[2].package);
    // 54 starts the run. It is open while a row is marked On and refused again once the last mark
    // is gone, as checked at the end.
    EXPECT_EQ(button_state(54), 0);
    press_id(51); // Install: On -> off, on both
    EXPECT_STREQ(NewInstall[2].flag, "");
    EXPECT_STREQ(NewInstall[3].flag, "");
    EXPECT_EQ(button_state(54), 1);
}

TEST_F(NewInstallPage, InstallToggleClearsOkAndMarksError)
{
    units({1}, 0);
    scan({});
    select(4);
    // Written straight into the row in place of the outcome of a finished run.
    std::strcpy(NewInstall[4].flag, "OK");
    // Pressed by item name: after a scan without packages button 51 itself is refused.
    press("LOCAL@New Install@Install");
    EXPECT_STREQ(NewInstall[4].flag, "");
    std::strcpy(NewInstall[4].flag, "Error");
    press("LOCAL@New Install@Install");
    // OK is cleared, but Error turns back to On, so a failed unit is marked for another try with
    // one press.
    EXPECT_STREQ(NewInstall[4].flag, "On");
}

TEST_F(NewInstallPage, RunCountsFilesMarksSkipsAndFailuresAndShowsTheOutcome)
{
    units({1}, 1);
    for (const char *u : {"SWR1", "VQE1"}) {
        root.write(std::string("/var/tmp/status/") + u, "Mainframe:Model:KTR-6444\n");
        versions_[u] = "1.00\n";
    }
    package("swr", "TITLE KTR6444\nVERSION V1.10\nTARGET SWR\nFILE a.bin\nFILE b.bin\n");
    package("vqe", "TITLE JXR6444\nVERSION V1.10\nTARGET VQE\nFILE c.bin\n");
    scan({"swr", "vqe"});
    ASSERT_STREQ(NewInstall[4].name, "SWR1");
    ASSERT_STREQ(NewInstall[5].name, "VQE1");
    // Set proposes and marks one unit at a time, so each row is selected and set by itself.
    for (int r : {4, 5}) {
        select(r);
        press_id(49);
    }
    // Rows start from the last: VQE1's one file, then SWR1's two.
    replies_ahead({"OK", "DST FILE OPEN", "ERROR 5"});
    press_id(54);
    // Confirms the question put by 54. The run has come to its end when this returns, which is why
    // the counts can be read at once.
    answer_window();
    EXPECT_EQ(NewInstall_InstallCount_All, 3);
    // A skipped and a failed file count as done too: one file of VQE1 and two of SWR1 make 3 of 3.
    EXPECT_EQ(NewInstall_InstallCount_Done, 3);
    EXPECT_STREQ(NewInstall[5].flag, "OK");
    EXPECT_STREQ(NewInstall[5].result, "c.bin  done.");
    EXPECT_STREQ(NewInstall[4].flag, "Error");
    // The result shows the last file handled. a.bin was the skipped one, b.bin got ERROR 5, and
    // that failure decides the flag of the row.
    EXPECT_STREQ(NewInstall[4].result, "b.bin  [Error]");
    char text[1024];
    newinstall_execute_progressbar_msg(text, sizeof text);
    // The text follows the order of the rows, so SWR1 comes first although VQE1 was installed
    // before it.
    EXPECT_EQ(std::string(text), "[3/3]\n\nSWR1 [2/2] b.bin  [Error]\nVQE1 [1/1] c.bin  done.\n");
    EXPECT_EQ(GetWindow(), 4) << "the error box";
    ASSERT_GE(Err_GetMax(), 3);
    // The daemon's status text is passed on as the code, and the file it belongs to follows on an
    // indented line. The first entry being about b.bin shows that the skipped a.bin was not
    // reported as a failure ahead of it.
    EXPECT_STREQ(Err_GetText(0), "[Error] Install failure (SWR1) : code = [ERROR 5]");
    EXPECT_STREQ(Err_GetText(1), "    b.bin");
}

TEST_F(NewInstallPage, SkippedFileOnAPanelRowIsAnError)
{
    units({}, 0);
    root.write("/var/tmp/status/PNL1", "Mainframe:Model:GXN-2444\n");
    versions_["PNL1"] = "1.00\n";
    package("pnl", "TITLE GXN2444\nVERSION V1.10\nTARGET PNL\nFILE p.bin\n");
    scan({"pnl"});
    select(1);
    press_id(49);
    // The same status that stands for a skipped file on the switcher row above.
    replies_ahead({"DST FILE OPEN"});
    press_id(54);
    answer_window();
    EXPECT_STREQ(NewInstall[1].flag, "Error");
    EXPECT_STREQ(NewInstall[1].result, "p.bin  [Error]");
}

// A unit left "Error" by an earlier run and not marked again takes no part
// in the next run: that run's outcome is its own.
TEST_F(NewInstallPage, AnEarlierRunsErrorOnAnUnmarkedRowLeavesTheNextRunsOutcomeAlone)
{
    units({1}, 1);
    for (const char *u : {"SWR1", "VQE1"}) {
        root.write(std::string("/var/tmp/status/") + u, "Mainframe:Model:KTR-6444\n");
        versions_[u] = "1.00\n";
    }
    package("swr", "TITLE KTR6444\nVERSION V1.10\nTARGET SWR\nFILE a.bin\n");
    package("vqe", "TITLE JXR6444\nVERSION V1.10\nTARGET VQE\nFILE c.bin\n");
    scan({"swr", "vqe"});
    select(4);
    press_id(49);
    replies_ahead({"ERROR 5"});
    press_id(54);
    answer_window();
    ASSERT_STREQ(NewInstall[4].flag, "Error");
    // The error box of the first run is still open and has to go before the page is used again.
    CloseWindow();

    select(5);
    press_id(49);
    // The old Error must still be there when the second run starts, or the test would prove
    // nothing.
    ASSERT_STREQ(NewInstall[4].flag, "Error");
    // The log holds the failure message of the first run; only what is written from here on is
    // searched.
    const size_t from = log().size();
    replies_ahead({"OK"});
    press_id(54);
    answer_window();
    EXPECT_STREQ(NewInstall[5].flag, "OK");
    EXPECT_STREQ(NewInstall[4].flag, "Error") << "an unmarked row keeps its flag";
    // The failure lines of the first run must be gone as well, not merely joined by no new ones.
    EXPECT_EQ(Err_GetMax(), 0);
    const std::string run = log().substr(from);
    EXPECT_NE(run.find("INSTALL_RESULT_MSG: All processes have succeeded."), std::string::npos) << run;
    // A check for an absent text passes on any mismatch, so the wording here has to stay exactly
    // that of the logged message.
    EXPECT_EQ(run.find("INSTALL_RESULT_MSG: An error occured"), std::string::npos) << run;
}

TEST_F(NewInstallPage, TransfersNeverReportedFailTheirUnitAfterTheTimeOut)
{
    units({1}, 0);
    root.write("/var/tmp/status/SWR1", "Mainframe:Model:KTR-6444\n");
    versions_["SWR1"] = "1.00\n";
    package("swr", "TITLE KTR6444\nVERSION V1.10\nTARGET SWR\nFILE a.bin\nFILE b.bin\n");
    scan({"swr"});
    select(4);
    press_id(49);
    // Set only now, after the scan, so that the wait for the missing report is short and nothing
    // before the run is affected.
    GL_InstallPutTimeout = 1;
    replies_ahead({"OK"}); // the second file is never reported
    press_id(54);
    answer_window();
    // The file that timed out is counted as done; otherwise the count would stop at 1 of 2 and the
    // run would not end.
    EXPECT_EQ(NewInstall_InstallCount_Done, NewInstall_InstallCount_All);
    EXPECT_STREQ(NewInstall[4].flag, "Error");
    EXPECT_EQ(GetWindow(), 4);
    bool timed_out = false;
    // The place of the line among the errors is not fixed, so the whole list is searched. "Time
    // out" stands where a daemon status would otherwise be.
    for (int i = 0; i < Err_GetMax(); i++)
        timed_out = timed_out || std::string(Err_GetText(i)) == "[Error] Install failure (SWR1) : code = [Time out]";
    EXPECT_TRUE(timed_out);
}

TEST_F(NewInstallPage, DcuOneStartsFirstOnlyWithAPackageForBothModels)
{
    units({}, 0);
    for (const char *d : {"DCU1", "DCU2"}) {
        root.write(std::string("/var/tmp/status/") + d, "Mainframe:Model:DCU-3916\n");
        versions_[d] = "1.00\n";
    }
    package("both", "TITLE DCU 3916 1916\nVERSION V1.10\nTARGET DCU\nFILE d.bin\n");
    package("one", "TITLE DCU 3916\nVERSION V1.00\nTARGET DCU\nFILE e.bin\n");
    // Two rounds with the same units and packages: first both rows have the package for both
    // models, then both have the one for 3916 only. Each round scans again and so starts from
    // freshly built rows.
    for (bool both : {true, false}) {
        scan({"both", "one"});
        select(2);
        press_id(49);
        // Set has marked both rows On with the newer package for both models. Only the package
        // index is exchanged, looked up by title, so the rounds differ in nothing but the package.
        if (!both) {
            // The older, one-model package on both rows.
            for (int r : {2, 3})
                for (int k = 0; k < NewInstallPackageMax; k++)
                    if (!std::strcmp(NewInstallPackage[k].title, "DCU 3916"))
                        NewInstall[r].package = k;
        }
        const size_t from = log().size();
        replies_ahead({"OK", "OK"});
        press_id(54);
        answer_window();
        EXPECT_EQ(NewInstall_InstallCount_Done, 2);
        EXPECT_STREQ(NewInstall[2].flag, "OK");
        EXPECT_STREQ(NewInstall[3].flag, "OK");
        const std::string run = log().substr(from);
        const size_t d1 = run.find("INSTALL_INFO: [DCU1]"), d2 = run.find("INSTALL_INFO: [DCU2]");
        ASSERT_NE(d1, std::string::npos);
        ASSERT_NE(d2, std::string::npos);
        // A run normally starts from the last row, so DCU2 goes first. A package for both models
        // turns the pair round and DCU1 leads.
        EXPECT_EQ(d1 < d2, both) << "with a package for one model DCU2 starts first";
        CloseWindow();
    }
}

// The daemon's transfer progress: the text after the '/' nearest before
// the value's last ','; a value without either leaves the last text.
TEST(NewInstallText, ProgressTextFollowsTheSlashBeforeTheLastComma)
{
    // In "x/y,z/w" the last comma is at index 3 and the nearest slash before it at 1, so "y,z/w"
    // is kept with its second slash. "a,b,c" has no slash, "a/b/c" no comma, and in ",/" the slash
    // comes too late.
    struct Case {
        const char *value, *kept;
    } cases[] = {
        {"L12,/mnt/usb/usb1/pkg/main.bin,50", "main.bin,50"},
        {"x/y,z/w", "y,z/w"},
        {"/,", ","},
        {"no separators", "before"},
        {"a,b,c", "before"},
        {"a/b/c", "before"},
        {",/", "before"},
        {"", "before"},
    };
    for (const Case &c : cases) {
        // Set again for each case, so that text kept from the case before cannot pass as the
        // result.
        std::strcpy(NewInstall_FILEXFER_Progress, "before");
        newinstall_filexfer_progress(c.value);
        EXPECT_STREQ(NewInstall_FILEXFER_Progress, c.kept) << c.value;
    }
    // 302 characters follow the slash, but 127 are kept, so the comma and the figure after it are
    // lost.
    const std::string lng = "/" + std::string(300, 'a') + ",1";
    newinstall_filexfer_progress(lng.c_str());
    EXPECT_EQ(std::string(NewInstall_FILEXFER_Progress), std::string(127, 'a'));
}

// Package files that are empty, short, without keywords or with values
// beyond their fields are stored within the fields and, without a
// target, fit no unit.
TEST_F(NewInstallPage, PackageFilesShortOrWithoutKeywordsAreStoredWithinTheirFields)
{
    // A null expectation means that only the length limits and the missing target are checked. The
    // "nul" body is built with an explicit length, since a plain C string would end at its first
    // zero byte.
    struct Case {
        const char *dir;
        std::string body;
        const char *title, *version, *target;
    } cases[] = {
        {"empty", "", "", "", ""},
        {"words", "no keyword here\n\n# nor here\n", "", "", ""},
        {"title", "TITLE KTR6444\n", "KTR6444", "", ""},
        {"nul", std::string("TITLE a\0b\nTARGET \0\n", 20), nullptr, nullptr, nullptr},
        {"long", "TITLE " + std::string(300, 'T') + "\nVERSION " + std::string(100, '9') + "\nTARGET SWITCHERS\n",
         nullptr, nullptr, "SWITCHE"},
    };
    for (const Case &c : cases) {
        package(c.dir, c.body);
        // The index the next package will get, for the table grows by one with each file, even an
        // empty one.
        const int before = NewInstallPackageMax;
        ASSERT_EQ(newinstall_find_tly(("/mnt/usb/usb1/" + std::string(c.dir) + "/install.cfg").c_str()), 0) << c.dir;
        ASSERT_EQ(NewInstallPackageMax, before + 1) << c.dir;
        const Package &p = NewInstallPackage[before];
        EXPECT_LE(std::strlen(p.title), 127u) << c.dir;
        EXPECT_LE(std::strlen(p.version), 31u) << c.dir;
        // Seven characters are kept, so SWITCHERS is stored as SWITCHE and matches no target.
        EXPECT_LE(std::strlen(p.target_text), 7u) << c.dir;
        EXPECT_EQ(p.target, -1) << c.dir << ": fits no unit";
        if (c.title) {
            EXPECT_STREQ(p.title, c.title) << c.dir;
        }
        if (c.version) {
            EXPECT_STREQ(p.version, c.version) << c.dir;
        }
        if (c.target) {
            EXPECT_STREQ(p.target_text, c.target) << c.dir;
        }
    }
    // Entry 4 is the "long" package, the fifth stored. Its hundred digits are cut to the field,
    // yet the V is still put in front.
    EXPECT_EQ(NewInstallPackage[4].version[0], 'V');
}

// Version and status files that are reported fetched but are missing,
// empty or without the model line leave "--": no model bits, no proposal,
// and (not being "N/A") a DCU row keeps its packages offered.
TEST_F(NewInstallPage, UnitFilesMissingEmptyOrWithoutTheModelLineLeaveDashes)
{
    units({1}, 0);
    // The fetches are reported OK with no file behind them. This sets the case apart from a failed
    // fetch, which shows "N/A".
    all_fetches_ok_ = true;
    versions_["SWR1"] = "";
    // SWR1 has an empty version file and a status file whose second line reads Modl, so the model
    // line is not found. DCU1 has an empty status file, and the other units have no files at all.
    root.write("/var/tmp/status/SWR1", "Mainframe:Serial:0001\nMainframe:Modl:KTR-6444\n");
    root.write("/var/tmp/status/DCU1", "");
    package("swr", "TITLE KTR6444\nVERSION V1.10\nTARGET SWR\nFILE a.bin\n");
    package("dcu", "TITLE DCU 3916\nVERSION V1.10\nTARGET DCU\nFILE d.bin\n");
    scan({"swr", "dcu"});
    ASSERT_EQ(NewInstallMax, 5);
    // Starts after the Menu row, about which this test says nothing.
    for (int r = 1; r < NewInstallMax; r++) {
        const Row &x = NewInstall[r];
        EXPECT_STREQ(x.current, "--") << x.name;
        EXPECT_STREQ(x.model, "--") << x.name;
        EXPECT_EQ(x.model_mask, 0) << x.name;
        // No model bits means that no package can fit, so the row has no proposal even though a
        // V1.10 package for its target exists.
        EXPECT_EQ(x.package, -1) << x.name;
    }
    select(4); // SWR1: its target's packages only with Display All Software
    EXPECT_EQ(NewInstallList2Max, 0);
    press_id(50);
    EXPECT_EQ(NewInstallList2Max, 1);
    // Switches Display All Software off again, so that DCU1 is looked at with the model filter on.
    press_id(50);
    select(2); // DCU1
    EXPECT_EQ(NewInstallList2Max, 0) << "mask 0 fits no package";
}

} // namespace
