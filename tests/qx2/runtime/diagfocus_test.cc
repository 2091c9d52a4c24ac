// Status-file readings of every device slot: the device names, and the
// readings each kind of device reads or passes over.
#include "tests/qx2/support/menu_kit.h"

#include "qx2/runtime/diagfocus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds small status files to detect_error and detect_status and compares the text they write and
// the line count they return. A row names one device slot, and the same input goes through both
// functions: the first reports faults only, the second also the readings that are OK. A last test
// gives all nine slots a file at once to fix the order of the output.
struct SlotRow {
    const char *name;
    int slot; // 0 SWR1, 1 SWR2, 2-5 VQE1-4, 6 panel, 7 DCU1, 8 DCU2
    const char *file;
    const char *errors;
    const char *status;
};

// Lines are read in order, and a reading can depend on an earlier one. Power4 DC is reported after
// its Exist:OK, while Power3, with no Exist line, is passed over, as is a unit whose Exist is NG.
// A lock error likewise counts for VQE2 after Exist and Status are OK, but not when it comes
// first.
const SlotRow kSlotRows[] = {
    {"second switcher", 1, "Mainframe:Fan-07:ERROR\n", "SWR2 : FAN-07 Stop Error\n", "SWR2 : FAN-07 Stop Error\n"},
    {"fourth effects processor", 5, "Board2:Fuse:ERROR\n", "VQE4 : Fuse Error\n", "VQE4 : Fuse Error\n"},
    {"panel fan", 6, "Mainframe:Fan-01:ERROR\nMainframe:Fan-02:OK\n", "PNL2 : Fan-01 Stop Error\n",
     "PNL2 : Fan-01 Stop Error\nPNL2 : Fan-02 Stop OK\n"},
    {"panel power", 6, "Power4:Exist:OK\nPower4:DC:ERROR\nPower3:DC:ERROR\n", "PNL2 : Power4 DC Error\n",
     "PNL2 : Power4 DC Error\n"},
    {"panel reference presence only", 6, "Reference:Exist:ERROR\nReference:Lock:ERROR\n", "PNL2 : No Reference\n",
     "PNL2 : No Reference\n"},
    {"panel passes over the lock", 6, "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n", "", ""},
    {"control unit fan and fuse", 8, "Mainframe:Fan-04:ERROR\nBoard:Fuse:OK\n", "DCU2 : Fan-04 Stop Error\n",
     "DCU2 : Fan-04 Stop Error\nDCU2 : Fuse OK\n"},
    {"control unit passes over temperature", 7, "Board:Temp:ERROR\n", "", ""},
    {"control unit power", 7, "Power1:Exist:OK\nPower1:AC:OK\nPower1:Fan:OK\n", "",
     "DCU1 : Power1 AC OK\nDCU1 : Power1 FAN OK\n"},
    {"absent power unit", 7, "Power1:Exist:NG\nPower1:AC:ERROR\n", "", ""},
    {"effects processor unlocked", 3, "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:ERROR\n",
     "VQE2 : Reference Unlocked\n", "VQE2 : Reference Unlocked\n"},
    {"switcher writes no reference OK", 0, "Reference:Exist:OK\nReference:Status:OK\nReference:Lock:OK\n", "", ""},
    {"lock before presence", 4, "Reference:Lock:ERROR\nReference:Exist:OK\n", "", ""},
};

class StatusFileSlots : public ::testing::TestWithParam<SlotRow> {};

int count_lines(const std::string &s)
{
    int n = 0;
    for (char c : s)
        n += c == '\n';
    return n;
}

TEST_P(StatusFileSlots, Lines)
{
    menu_kit::ScratchDir dir;
    dir.write("in.dat", GetParam().file);
    // Slots left null have no file, so output can come only from the device under test.
    const char *f[9] = {};
    f[GetParam().slot] = "in.dat";
    int n = detect_error(2, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], "out.txt");
    EXPECT_EQ(dir.read("out.txt"), GetParam().errors) << GetParam().name;
    EXPECT_EQ(n, count_lines(GetParam().errors)) << GetParam().name;
    // The same output file is used again, so it must be replaced, not added to: the panel fan row
    // leaves two lines here, not three.
    n = detect_status(2, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], "out.txt");
    EXPECT_EQ(dir.read("out.txt"), GetParam().status) << GetParam().name;
    EXPECT_EQ(n, count_lines(GetParam().status)) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Rows, StatusFileSlots, ::testing::ValuesIn(kSlotRows));

TEST(StatusFileOrder, DevicesInTheirOrder)
{
    menu_kit::ScratchDir dir;
    dir.write("e.dat", "Board:Fuse:ERROR\n");
    EXPECT_EQ(detect_error(4, "e.dat", "e.dat", "e.dat", "e.dat", "e.dat", "e.dat", "e.dat", "e.dat", "e.dat", "out.txt"),
              9);
    EXPECT_EQ(dir.read("out.txt"), "SWR1 : Fuse Error\nSWR2 : Fuse Error\nVQE1 : Fuse Error\nVQE2 : Fuse Error\n"
                                   "VQE3 : Fuse Error\nVQE4 : Fuse Error\nPNL4 : Fuse Error\nDCU1 : Fuse Error\n"
                                   "DCU2 : Fuse Error\n");
    // Panel 0 is no panel: its file is not read.
    EXPECT_EQ(detect_error(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "e.dat", nullptr, nullptr, "out.txt"),
              0);
    // The file held nine lines from the call before, so this also shows that a run with nothing to
    // report clears it.
    EXPECT_EQ(dir.read("out.txt"), "");
}

} // namespace
