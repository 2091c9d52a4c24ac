// Processor error and status texts, the Online Manual check and the
// viewer focus.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include "qx2/runtime/diagfocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds small processor status files to detect_error and detect_status and compares the text they
// write and the line count they return. The first reports faults alone, the second also the items
// that are in order. A table row holds one input file, the unit it belongs to and both expected
// outputs, and one parameterised test runs both functions on it. Separate tests cover the panel
// number, files that cannot be opened, and the manual and viewer focus calls.
struct StatusRow {
    const char *name;
    int slot; // 0 switcher 1, 1 effects processor 1, 2 panel, 3 device control unit 1
    const char *file;
    const char *errors;
    const char *status;
};

// Order within a file matters. Power2 is reported because its Exist:OK line comes first, while
// Power1 without one gives nothing. A Reference Status line ahead of Exist is dropped in the same
// way, and a bad Status keeps the later Lock line from being reported.
const StatusRow kRows[] = {
    {"switcher fan", 0, "Mainframe:Fan-01:ERROR\nMainframe:Fan-02:OK\n", "SWR1 : FAN-01 Stop Error\n",
     "SWR1 : FAN-01 Stop Error\nSWR1 : FAN-02 Stop OK\n"},
    {"effects fan", 1, "Mainframe:Fan-03:ERROR\n", "VQE1 : Fan-03 Stop Error\n", "VQE1 : Fan-03 Stop Error\n"},
    {"power without presence", 0, "Power1:AC:ERROR\n", "", ""},
    {"power after presence", 0, "Power2:Exist:OK\nPower2:AC:ERROR\nPower2:DC:OK\nPower2:Fan:ERROR\n",
     "SWR1 : Power2 AC Error\nSWR1 : Power2 FAN Error\n",
     "SWR1 : Power2 AC Error\nSWR1 : Power2 DC OK\nSWR1 : Power2 FAN Error\n"},
    {"fuse", 0, "Board1:Fuse:ERROR\n", "SWR1 : Fuse Error\n", "SWR1 : Fuse Error\n"},
    {"panel temperature", 2, "Board:Temp:ERROR\nBoard:Fuse:OK\n", "PNL1 : Thermo Error\n",
     "PNL1 : Thermo Error\nPNL1 : Fuse OK\n"},
    {"switcher ignores temperature", 0, "Board:Temp:ERROR\n", "", ""},
    {"status before presence", 0, "Reference:Status:ERROR\nReference:Exist:OK\n", "", ""},
    {"no reference", 0, "Reference:Exist:ERROR\n", "SWR1 : No Reference\n", "SWR1 : No Reference\n"},
    {"reference error", 1, "Reference:Exist:OK\nReference:Status:ERROR\n", "VQE1 : Reference Error\n",
     "VQE1 : Reference Error\n"},
    {"unlocked", 3, "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n", "DCU1 : Reference Unlocked\n",
     "DCU1 : Reference OK\nDCU1 : Reference Unlocked\n"},
    {"lock after bad status", 0, "Reference:Exist:OK\nReference:Status:ERROR\nReference:Lock:ERROR\n",
     "SWR1 : Reference Error\n", "SWR1 : Reference Error\n"},
    {"panel has no status", 2, "Reference:Exist:OK\nReference:Status:ERROR\n", "", ""},
};

class DetectError : public ::testing::TestWithParam<StatusRow> {};

// The expected texts end their lines with a newline, so counting newlines gives the number of
// lines, and 0 for an empty text.
int count_lines(const std::string &s)
{
    int n = 0;
    for (char c : s)
        n += c == '\n';
    return n;
}

TEST_P(DetectError, Lines)
{
    menu_kit::ScratchDir dir;
    dir.write("in.dat", GetParam().file);
    // The other units stay null, which means no file for them, so the output can only come from
    // the row's own unit.
    const char *f[4] = {};
    f[GetParam().slot] = "in.dat";
    // The four slots go to the first, third, seventh and eighth file arguments. The leading 1 is
    // the panel number, seen as PNL1 in the panel rows.
    int n = detect_error(1, f[0], nullptr, f[1], nullptr, nullptr, nullptr, f[2], f[3], nullptr, "out.txt");
    EXPECT_EQ(dir.read("out.txt"), GetParam().errors) << GetParam().name;
    EXPECT_EQ(n, count_lines(GetParam().errors));
    // Writes to the same out.txt, so the comparison also proves that the earlier error lines were
    // replaced and not added to.
    n = detect_status(1, f[0], nullptr, f[1], nullptr, nullptr, nullptr, f[2], f[3], nullptr, "out.txt");
    EXPECT_EQ(dir.read("out.txt"), GetParam().status) << GetParam().name;
    EXPECT_EQ(n, count_lines(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(Rows, DetectError, ::testing::ValuesIn(kRows));

TEST(DetectErrorFiles, PanelNumberAndOutput)
{
    menu_kit::ScratchDir dir;
    dir.write("p.dat", "Board:Fuse:ERROR\n");
    // The same file gives no line for panel 5 but one for panel 3, whose number then appears in
    // the text as PNL3.
    EXPECT_EQ(detect_error(5, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p.dat", nullptr, nullptr, "o.txt"), 0);
    EXPECT_EQ(detect_error(3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p.dat", nullptr, nullptr, "o.txt"), 1);
    EXPECT_EQ(dir.read("o.txt"), "PNL3 : Fuse Error\n");
    // The input does hold an error, but with no output file to write it to the count is 0. An
    // input that cannot be opened also counts 0.
    EXPECT_EQ(detect_error(3, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "p.dat", nullptr, nullptr, "/nonexistent/o"), 0);
    EXPECT_EQ(detect_error(1, "missing", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "o.txt"), 0);
}

TEST(Focus, ManualAndViewer)
{
    service_kit::BoardRoot b;
    // The answer is -1 until the manual exists under the board root, and 0 once it has been
    // written there.
    EXPECT_EQ(Diag_FocusDiag(), -1);
    b.root.write("/usr/local/etc/UsersGuide_E.pdf", "%PDF");
    EXPECT_EQ(Diag_FocusDiag(), 0);
    // With no viewer recorded the call still succeeds, prints its start line with pid 0 and leaves
    // the pid at 0.
    Diag_ViewerPid = 0;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Diag_FocusQX2(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Diag_FocusQX2:: start. cpid = 0\n");
    EXPECT_EQ(Diag_ViewerPid, 0);
    sig_chld(17); // nothing recorded: nothing waited for
}

} // namespace
