// Device function lists, the new frame-memory mode they switch on, the
// Frame Memory page rows and the install-transfer time-out setting.
#include "qx2/framemem/framemem.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char *kFunctionList = "Engineering Setup@System@Install@License@Function List@";
constexpr const char *kAssignRead = "read Engineering Setup@System@System Config@Switcher Assign";

class FunctionList : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        ASSERT_TRUE(daemon.open());
        // Panel 1 with switcher unit 1 assigned; a second switcher (unit 2)
        // belongs to another panel.
        notify("Engineering Setup@System@Network Config@List#SWR001D002,SWR2,10.1.2.2,10.129.2.2,0.0.0.0");
        notify("Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0");
        daemon.sent();
    }
    void TearDown() override
    {
        daemon.close();
        menu_kit::reset_runtime();
    }
    static void notify(const std::string &line) { menu_kit::notify(line); }
    bool assign_read_sent()
    {
        std::vector<std::string> lines = daemon.sent();
        return std::find(lines.begin(), lines.end(), kAssignRead) != lines.end();
    }
    static std::vector<int> flags_of(const DevRecord &r) { return std::vector<int>(r.funclist, r.funclist + 256); }
    menu_kit::Screen scr;
    menu_kit::StubDaemon daemon;
};

// 64 digits with byte k given by bytes[k] (the rest 0).
std::string digits(std::initializer_list<std::pair<int, const char *>> bytes)
{
    std::string s(64, '0');
    for (const auto &[k, hex] : bytes)
        s.replace(static_cast<size_t>(2 * k), 2, hex);
    return s;
}

TEST_F(FunctionList, FunctionListFillsFlagsByteAndBitOrder)
{
    notify(kFunctionList + std::string("SWR1#") + digits({{0, "81"}, {1, "01"}, {3, "04"}, {31, "80"}}));
    std::vector<int> want(256, 0);
    for (int f : {0, 7, 8, 26, 255})
        want[static_cast<size_t>(f)] = 1;
    EXPECT_EQ(flags_of(DEV_Swr[0]), want);
    // Upper-case digits read the same; a later list replaces every flag.
    notify(kFunctionList + std::string("SWR1#") + digits({{2, "Ab"}}));
    want.assign(256, 0);
    for (int f : {16, 17, 19, 21, 23})
        want[static_cast<size_t>(f)] = 1;
    EXPECT_EQ(flags_of(DEV_Swr[0]), want);
}

TEST_F(FunctionList, FunctionListOfTheFirstSwitcherTurnsOnNewFrameMemoryAndReadsTheAssignment)
{
    ASSERT_EQ(SYS_FmemV6, 0);
    notify(kFunctionList + std::string("SWR1#") + digits({{1, "01"}}));
    EXPECT_EQ(SYS_FmemV6, 1);
    EXPECT_TRUE(assign_read_sent());
    // Now a Frame Memory page request opens the new generation's recall page.
    CreatePage(0x21110000);
    EXPECT_EQ(GL_NowPage, 0x25110000u);
    notify(kFunctionList + std::string("SWR1#") + digits({}));
    EXPECT_EQ(SYS_FmemV6, 0);
}

TEST_F(FunctionList, FunctionListOfOtherDevicesFillsTheirRecordOnly)
{
    notify(kFunctionList + std::string("SWR2#") + digits({{1, "01"}}));
    EXPECT_EQ(DEV_Swr[1].funclist[8], 1);
    EXPECT_EQ(DEV_Swr[0].funclist[8], 0);
    EXPECT_EQ(SYS_FmemV6, 0);
    EXPECT_FALSE(assign_read_sent());
    notify(kFunctionList + std::string("PNL1#") + digits({{0, "08"}}));
    EXPECT_EQ(DEV_Pnl[0].funclist[3], 1);
    EXPECT_EQ(DEV_Vqe[0].funclist[3], 0);
    notify(kFunctionList + std::string("VQE1#") + digits({{16, "02"}}));
    EXPECT_EQ(DEV_Vqe[0].funclist[129], 1);
    EXPECT_FALSE(assign_read_sent());
}

TEST_F(FunctionList, BadFunctionListsLeaveTheFlags)
{
    notify(kFunctionList + std::string("SWR1#") + digits({{0, "01"}}));
    daemon.sent();
    const std::vector<int> before = flags_of(DEV_Swr[0]);
    const std::string bad[] = {
        "SWR1#" + digits({{1, "01"}}).substr(1),  // 63 digits
        "SWR1#",                                  // empty
        "SWR1#" + digits({{1, "0G"}}),            // not hexadecimal
        "SWR1#" + digits({{1, " 1"}}),            // a space among the digits
        "SWR9#" + digits({{1, "01"}}),            // no such device
        "XYZ1#" + digits({{1, "01"}}),            // no such device kind
    };
    for (const std::string &b : bad) {
        notify(kFunctionList + b);
        EXPECT_EQ(flags_of(DEV_Swr[0]), before) << b;
        EXPECT_EQ(DEV_Swr[1].funclist[8], 0) << b;
    }
    EXPECT_EQ(SYS_FmemV6, 0);
    EXPECT_FALSE(assign_read_sent());
}

TEST_F(FunctionList, FrameMemoryStatusAndRecallRowsAreFoundInTheNewFrameMemoryMode)
{
    const uint32_t ids[] = {0x25000000u, 0x25110000u, 0x25210000u};
    for (uint32_t id : ids)
        EXPECT_EQ(SearchPageTable(id), nullptr) << std::hex << id;
    notify(kFunctionList + std::string("SWR1#") + digits({{1, "01"}}));
    ASSERT_EQ(SYS_FmemV6, 1);
    for (uint32_t id : ids) {
        PageTable *p = SearchPageTable(id);
        ASSERT_NE(p, nullptr) << std::hex << id;
        EXPECT_EQ(p->id, id);
        EXPECT_STREQ(p->path[0], "Frame Memory");
    }
}

TEST(RuntimeSettings, InstallPutTimeoutIsReadFromTheSettingsFile)
{
    menu_kit::ScratchDir d;
    EXPECT_EQ(GL_InstallPutTimeout, 300);
    d.write("qx2.ini", "InstallPutTimeout=45\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "qx2.ini: GL_InstallPutTimeout = [45]\n");
    EXPECT_EQ(GL_InstallPutTimeout, 45);
    GL_InstallPutTimeout = 300;
}

} // namespace
