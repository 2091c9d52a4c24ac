// The Auto Extraction page: when Extraction Start may be pressed (mode,
// format, the kind of the chosen file), the job's progress panes, the
// cancel, the error reports and the switcher unit of the job's paths.
#include "qx2/framemem/framemem.h"
#include "qx2/framemem/pc_fm2_file.h"
#include "qx2/framemem/pc_fm2_local.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/fmem_file_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pages_kit::Reg;

// Each test stores files, opens page 0x25420000, feeds it switcher lines with notify(), and then
// compares the commands it sent or the pane ids and values kept in pcfm2. Those ids are globals,
// and 0 in one of them means that the pane is not up.
class AutoExtractionTest : public fmem_file_kit::FilePagesTest {
protected:
    void SetUp() override
    {
        FilePagesTest::SetUp();
        SYS_MyPnl = 0;
        // The operation mode is reported under this panel name, so it has to match the "@PNL1" in
        // mode_and_format() and in the read command that the first test expects.
        std::snprintf(SYS_PnlName[0], sizeof SYS_PnlName[0], "PNL1");
        own_switchers(1);
    }
    // The panel's own switchers as the system configuration lists them.
    static void own_switchers(int n)
    {
        // The entries point into DEV_Swr and are filled before the count is raised. The count is
        // what the last test changes: with one switcher the commands carry unit 16, with three
        // unit 32.
        for (int i = 0; i < n; i++)
            DEV_MySwr[i] = &DEV_Swr[i];
        SYS_MySwrMax = n;
    }
    // Only state 1 of button 54 counts as greyed, so a false result says no more than that the
    // state is something else.
    static bool start_greyed() { return button_state(54) == 1; }
    // The operation mode and the video format as the switcher reports
    // them.
    static void mode_and_format(const char *mode, const char *format)
    {
        // The two lines differ in form: the mode stands alone after the '#' and is addressed to
        // PNL1, while the format follows a "0," field and is addressed to PNL0. A format line
        // without that field is refused.
        notify(std::string("Engineering Setup@System@System Config@System Operation Mode@PNL1#") + mode);
        notify(std::string("Engineering Setup@System@Format@Video Format@PNL0#0,") + format);
    }
    // AA single clip, PP a pair clip, a still.
    static void files()
    {
        // Five registers make three list entries: file 0 is clip AA with its two frames, file 1
        // the pair clip PP, file 2 the still.
        bank(64);
        store({{1, "MAA0000"}, {2, "MAA0001"}, {3, "MPP0000"}, {4, "SPP0000"}, {5, "Mstill"}});
    }
    static void touch_file(int n) { lmsg(LMSG_FMREGSEL, MsgArg(pcfm2::File_area), n); }
    // The job started on clip AA: the question answered yes.
    void start_job()
    {
        // Start must not be greyed here, so callers set mode and format first. A failed ASSERT
        // leaves only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
        press("LOCAL@Frame Mem@Clip@AutoExtract@Start");
        ASSERT_NE(pcfm2::AutoExtract_YesNoPaneID, 0);
        int pane = pcfm2::AutoExtract_YesNoPaneID;
        Pane_Quit(pane);
        // Closing the pane and telling the page are two steps, and both need the id that was
        // copied above. The last argument is the answer: 1 is Yes, 2 is No.
        lmsg(LMSG_PANEQUIT, pane, 1);
        ASSERT_NE(pcfm2::AutoExtract_ProgPaneID, 0);
    }
};

class AutoExtractionPage : public AutoExtractionTest {};

TEST_F(AutoExtractionPage, StartStaysGreyedUntilModeAndFormatAllowIt)
{
    files();
    open(0x25420000);
    // The expected lines are looked up one by one, so neither their order nor other lines sent
    // while opening the page matter.
    std::vector<std::string> lines = sent();
    for (const char *want : {"add 16@Frame Mem@Clip@Auto Extract@Start", "add 16@Frame Mem@Clip@Progress AutoExtract",
                             "add 16@Frame Mem@Progress Post-Process",
                             "read Engineering Setup@System@System Config@System Operation Mode@PNL1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    EXPECT_TRUE(start_greyed());
    // The rows run on the same open page. The third frees the button and the fourth greys it
    // again, which shows that each report is judged anew. 720p passes in "Normal" but not in "Dual
    // Simul A", and 1080p fails even in "Single".
    struct Case {
        const char *mode, *format;
        bool greyed;
    } cases[] = {
        {"Dual Simul", "1080i/59.94", true},
        {"Single", "1080p/59.94", true},
        {"Single", "1080i/59.94", false},
        {"Dual Simul A", "720p/59.94", true},
        {"Normal", "720p/59.94", false},
    };
    for (const Case &c : cases) {
        // Between the two lines the new mode stands beside the previous row's format, so the
        // button is checked only after both have arrived.
        mode_and_format(c.mode, c.format);
        EXPECT_EQ(start_greyed(), c.greyed) << c.mode << " " << c.format;
    }
}

TEST_F(AutoExtractionPage, OnlyASingleClipMayBeExtracted)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    // File 0 comes back as the last row, so greying by a wrong file must be undone once a single
    // clip is chosen again. It also leaves the button free for the empty-folder check below.
    struct Case {
        int file;
        bool greyed;
    } cases[] = {{0, false}, {1, true}, {2, true}, {0, false}};
    for (const Case &c : cases) {
        touch_file(c.file);
        EXPECT_EQ(start_greyed(), c.greyed) << c.file;
    }
    // An empty folder leaves it greyed.
    store({});
    FMCtrl_Reset();
    lmsg(LMSG_FMCTRLCHANGE, 0, 0);
    EXPECT_TRUE(start_greyed());
}

TEST_F(AutoExtractionPage, JobRunsThroughBothPhasesToCompletion)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    // Drops the commands sent so far, so that the next comparison sees only what the start of the
    // job sends.
    puts();
    ASSERT_NO_FATAL_FAILURE(start_job());
    // The command names the clip, "MAA", without the frame digits of its files.
    EXPECT_EQ(puts(), std::vector<std::string>{"put 16@Frame Mem@Clip@Auto Extract@Start#MAA"});
    // The middle field is the percentage still to do: 60 left is shown as 40 done.
    notify("16@Frame Mem@Clip@Progress AutoExtract#0,60,0");
    EXPECT_EQ(pcfm2::autoExtractPar, 40);
    // Nothing left to do ends the first phase: the extraction pane goes and the post-process pane
    // takes over. Both phases report into autoExtractPar, so 30 left there reads 70.
    notify("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
    EXPECT_EQ(pcfm2::AutoExtract_ProgPaneID, 0);
    ASSERT_NE(pcfm2::VTR_PostProgPaneID, 0);
    notify("16@Frame Mem@Progress Post-Process#0,30,0");
    EXPECT_EQ(pcfm2::autoExtractPar, 70);
    notify("16@Frame Mem@Progress Post-Process#0,0,0");
    EXPECT_EQ(pcfm2::VTR_PostProgPaneID, 0);
    EXPECT_NE(Pane_GetActiveID(), 0) << "the completion message";
    // The panes were closed by the job itself, and that must not send the Cancel which an
    // operator's closing sends.
    EXPECT_TRUE(puts().empty()) << "no cancel";
}

TEST_F(AutoExtractionPage, ARepeatedEndOfExtractionOpensOnePostProcessPane)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    ASSERT_NO_FATAL_FAILURE(start_job());
    notify("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
    // The id is kept because a second pane would overwrite the variable. Comparing it later with
    // the variable, and with the active pane, shows that no new pane was opened over the first.
    int post = pcfm2::VTR_PostProgPaneID;
    ASSERT_NE(post, 0);
    // The switcher reports the last percentage of the extraction twice.
    notify("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
    EXPECT_EQ(pcfm2::VTR_PostProgPaneID, post);
    EXPECT_EQ(Pane_GetActiveID(), post);
    notify("16@Frame Mem@Progress Post-Process#0,0,0");
    EXPECT_FALSE(Pane_Exist(post));
    // Only the completion message is left; closed, no pane remains.
    int done = Pane_GetActiveID();
    ASSERT_NE(done, 0);
    Pane_Quit(done);
    lmsg(LMSG_PANEQUIT, done, 0);
    // A leftover post-process pane would have become active once the completion message closed, so
    // 0 here shows that none was hidden beneath it.
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(AutoExtractionPage, ClosingTheExtractionPaneCancels)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    ASSERT_NO_FATAL_FAILURE(start_job());
    puts();
    int pane = pcfm2::AutoExtract_ProgPaneID;
    // Closed as the operator would do it: the pane goes first, then the page is told.
    Pane_Quit(pane);
    lmsg(LMSG_PANEQUIT, pane, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put 16@Frame Mem@Clip@Auto Extract@Cancel#"});
    // A No on the question starts nothing.
    press("LOCAL@Frame Mem@Clip@AutoExtract@Start");
    pane = pcfm2::AutoExtract_YesNoPaneID;
    Pane_Quit(pane);
    lmsg(LMSG_PANEQUIT, pane, 2);
    EXPECT_TRUE(puts().empty());
}

TEST_F(AutoExtractionPage, ErrorsAreReportedInOnePane)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    // Without a job nothing is shown.
    notify("16@Frame Mem@Clip@Auto Extract@Start#0,-3");
    // An error report is dropped while no job runs. The job is therefore started before the
    // remaining reports, or they would prove nothing.
    EXPECT_EQ(pcfm2::AutoExtract_ErrorID, 0);
    ASSERT_NO_FATAL_FAILURE(start_job());
    notify("16@Frame Mem@Clip@Auto Extract@Start#0,0");
    EXPECT_NE(pcfm2::AutoExtract_ProgPaneID, 0) << "a result of 0 is no error";
    notify("16@Frame Mem@Clip@Auto Extract@Start#0,-13");
    EXPECT_EQ(pcfm2::AutoExtract_ProgPaneID, 0);
    // Kept to show at the end that the second error, -77, is written into this pane and does not
    // open another.
    int error = pcfm2::AutoExtract_ErrorID;
    ASSERT_NE(error, 0);
    EXPECT_NE(log().find("Clip is playing or being edited. (-13)."), std::string::npos);
    // The job goes on to its second phase; its error goes into the same
    // pane.
    notify("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
    // The first error closed the progress pane but did not end the job, so the end of extraction
    // still opens the post-process pane.
    ASSERT_NE(pcfm2::VTR_PostProgPaneID, 0);
    notify("16@Frame Mem@Clip@Auto Extract@Start#0,-77");
    EXPECT_EQ(pcfm2::VTR_PostProgPaneID, 0);
    EXPECT_EQ(pcfm2::AutoExtract_ErrorID, error);
    EXPECT_NE(log().find("ERROR (-77)."), std::string::npos);
}

TEST_F(AutoExtractionPage, ErrorTexts)
{
    // Codes without a text of their own fall back to "ERROR (n)."; -17 does so although its
    // neighbour -16 has a text. The last row checks that a ten-digit negative number is printed in
    // full.
    struct Case {
        int code;
        const char *text;
    } cases[] = {
        {-1, "ERROR (-1).\n\n"},
        {-11, "FM 1394 HDD Backup or Restore is \nprocessing. (-11).\n\n"},
        {-16, "FM DDR/VTR Backup/Restore is running. (-16).\n\n"},
        {-52, "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n"},
        {-17, "ERROR (-17).\n\n"},
        {-2147483647, "ERROR (-2147483647).\n\n"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(pcfm2::auto_extract_error_text(c.code), c.text) << c.code;
}

TEST_F(AutoExtractionPage, BadNotificationsAreRefused)
{
    files();
    open(0x25420000);
    mode_and_format("Single", "1080i/59.94");
    ASSERT_NO_FATAL_FAILURE(start_job());
    // The lines break one rule each: a missing, extra or non-numeric field, or a percentage
    // outside 0 to 100. Taken as they stand, -20 left would show 120 done and 500 left would show
    // -400.
    const char *bad[] = {
        "16@Frame Mem@Clip@Auto Extract@Start#-5",
        "16@Frame Mem@Clip@Auto Extract@Start#0,x",
        "16@Frame Mem@Clip@Auto Extract@Start#0,-5,1",
        "16@Frame Mem@Clip@Progress AutoExtract#0,50",
        "16@Frame Mem@Clip@Progress AutoExtract#0,abc,0",
        "16@Frame Mem@Clip@Progress AutoExtract#0,-20,0",
        "16@Frame Mem@Clip@Progress AutoExtract#0,500,0",
        "Engineering Setup@System@Format@Video Format@PNL0#1080p",
    };
    for (const char *line : bad) {
        notify(line);
        // Checked after every line, so a failure names the line that was wrongly accepted. The
        // running job matters, since without one no error pane would appear anyway.
        EXPECT_NE(pcfm2::AutoExtract_ProgPaneID, 0) << line;
        EXPECT_EQ(pcfm2::AutoExtract_ErrorID, 0) << line;
    }
    // The malformed 1080p line must not replace the 1080i format accepted earlier.
    EXPECT_EQ(pcfm2::isSupportFormat, 1);
}

TEST_F(AutoExtractionPage, MoreThanTwoSwitchersUseUnit32)
{
    // Has to come before the page is opened, because the page registers its paths, unit included,
    // at that moment.
    own_switchers(3);
    files();
    open(0x25420000);
    std::vector<std::string> lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "add 32@Frame Mem@Clip@Auto Extract@Start"), lines.end());
    mode_and_format("Single", "1080i/59.94");
    ASSERT_NO_FATAL_FAILURE(start_job());
    notify("32@Frame Mem@Clip@Progress AutoExtract#0,50,0");
    EXPECT_EQ(pcfm2::autoExtractPar, 50);
    int pane = pcfm2::AutoExtract_ProgPaneID;
    puts();
    Pane_Quit(pane);
    lmsg(LMSG_PANEQUIT, pane, 1);
    EXPECT_EQ(puts(), std::vector<std::string>{"put 32@Frame Mem@Clip@Auto Extract@Cancel#"});
    // Going to another page must withdraw the paths under the same unit they were added with.
    CreatePage(0x00110000);
    lines = sent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "remove 32@Frame Mem@Progress Post-Process"), lines.end());
}

} // namespace
