// Program log, error list and maintenance log.
#include "qx2/runtime/childproc.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

class Log : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("PANEL_ROOT", dir.path().c_str(), 1);
        unsetenv("QX2LOGLEVEL");
        GL_LogFileName[0] = 0;
        Log_Init("/q1.log", 1000000);
        Log_SetLevel(0);
    }
    void TearDown() override
    {
        Log_Init(nullptr, 1000000);
        unsetenv("PANEL_ROOT");
    }
    menu_kit::ScratchDir dir;
};

TEST_F(Log, LevelAndModules)
{
    Log_SetLevel(3);
    EXPECT_EQ(Log_Output(2, 5, "dropped"), 1);
    EXPECT_EQ(Log_Output(3, 5, "kept %d", 1), 0);
    EXPECT_EQ(Log_SetModule(11, 0), 0);
    EXPECT_EQ(Log_Output(3, 11, "silenced"), 2);
    EXPECT_EQ(Log_Output(3, 12, "other"), 0);
    EXPECT_EQ(Log_SetModule(1024, 0), -1);
    EXPECT_EQ(Log_Output(3, 1024, "always"), 0);
    EXPECT_EQ(Log_Output(3, -1, "always"), 0);
    std::string text = dir.read("q1.log");
    EXPECT_NE(text.find("=== <<< START LOG >>> =================================="), std::string::npos);
    EXPECT_NE(text.find("][  5] kept 1\n"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    EXPECT_EQ(text.find("silenced"), std::string::npos);
    EXPECT_NE(text.find("][1024] always"), std::string::npos);
}

TEST_F(Log, TooLongTexts)
{
    std::string fmt(5000, 'f');
    Log_Output(0, 1, fmt.c_str(), 0);
    std::string arg(5000, 'a');
    Log_Output(0, 1, "%s", arg.c_str());
    std::string text = dir.read("q1.log");
    EXPECT_NE(text.find("] <<< TOO LONG OUTPUT!!! >>>\n"), std::string::npos);
    EXPECT_NE(text.find("] " + std::string(4095, 'a') + "\n"), std::string::npos);
    EXPECT_EQ(text.find(std::string(4096, 'a')), std::string::npos);
}

TEST_F(Log, RotatesAtLimit)
{
    Log_Init("/q1.log", 200);
    for (int i = 0; i < 20; i++)
        Log_Output(0, 1, "line %02d of the rotation test", i);
    EXPECT_FALSE(dir.read("q1.log.0").empty());
    EXPECT_FALSE(dir.read("q1.log.1").empty());
    EXPECT_TRUE(dir.read("q1.log.2").empty()); // two generations
}

TEST_F(Log, EnvironmentLevel)
{
    setenv("QX2LOGLEVEL", "100", 1);
    Log_Init("/q1.log", 1000000);
    EXPECT_EQ(Log_Output(99, 1, "no"), 1);
    EXPECT_EQ(Log_Output(100, 1, "yes"), 0);
    unsetenv("QX2LOGLEVEL");
}

TEST_F(Log, LineFormat)
{
    Log_Output(0, 12, "picture %s", "BG");
    std::string text = dir.read("q1.log");
    std::regex line(R"(\[(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9]\]\[ 12\] picture BG\n)");
    EXPECT_TRUE(std::regex_search(text, line)) << text;
}

TEST_F(Log, FileOfExactlyTheLimitIsRotatedFirst)
{
    // The three start lines take fewer than 300 bytes.
    dir.write("q2.log", std::string(300, 'x'));
    Log_Init("/q2.log", 300);
    EXPECT_EQ(dir.read("q2.log.0"), std::string(300, 'x'));
    EXPECT_EQ(dir.read("q2.log").find('x'), std::string::npos);
    EXPECT_NE(dir.read("q2.log").find("=== <<< START LOG >>>"), std::string::npos);
    // One byte short: the first line is appended, the second finds the
    // limit reached.
    dir.write("q3.log", std::string(299, 'y'));
    Log_Init("/q3.log", 300);
    std::string copy = dir.read("q3.log.0");
    EXPECT_EQ(copy.substr(0, 299), std::string(299, 'y'));
    EXPECT_EQ(copy.find("START LOG"), std::string::npos);
    EXPECT_GT(copy.size(), 299u);
}

TEST_F(Log, TenGenerationsWithALargeRam)
{
    std::filesystem::create_directories(dir.path() + "/var/log2");
    dir.write("var/log2/.ramsize.tmp", "MemTotal:   65536 kB\n");
    EXPECT_EQ(get_ramsize(), 65536);
    Log_Init("/q4.log", 1);
    for (int i = 0; i < 12; i++)
        Log_Output(0, 1, "line %02d", i);
    for (int k = 0; k < 10; k++)
        EXPECT_FALSE(dir.read("q4.log." + std::to_string(k)).empty()) << k;
    EXPECT_TRUE(dir.read("q4.log.10").empty());
    // Copy 0 is the newest: it holds the line before the last.
    EXPECT_NE(dir.read("q4.log.0").find("] line 10\n"), std::string::npos);
    EXPECT_NE(dir.read("q4.log.1").find("] line 09\n"), std::string::npos);
    EXPECT_NE(dir.read("q4.log").find("] line 11\n"), std::string::npos);
}

TEST_F(Log, UnchangedLinesOfTheDaemon)
{
    Log_SetLevel(2);
    EXPECT_EQ(Log_Output2(1, "dropped"), 1);
    EXPECT_EQ(Log_Output2(2, "Info@Processor Status@1#OK %d"), 0);
    std::string text = dir.read("q1.log");
    EXPECT_NE(text.find("\nInfo@Processor Status@1#OK %d\n"), std::string::npos);
    EXPECT_EQ(text.find("dropped"), std::string::npos);
    Log_Init("/no/such/folder/q.log", 1000000);
    Log_SetLevel(0);
    EXPECT_EQ(Log_Output2(0, "lost"), 0);
    Log_Init(nullptr, 1000000);
    EXPECT_EQ(Log_Output2(0, "nowhere"), 0);
    EXPECT_EQ(Log_Output(0, 1, "nowhere"), 1);
}

TEST(ErrorList, LimitAndClear)
{
    Err_Clear();
    for (int i = 0; i < 12000; i++)
        ASSERT_EQ(Err_Add("error %d", i), 0);
    EXPECT_EQ(Err_Add("one too many"), -1);
    EXPECT_EQ(Err_GetMax(), 12000);
    EXPECT_STREQ(Err_GetText(11999), "error 11999");
    EXPECT_EQ(std::string(Err_GetTime(0)).size(), 8u);
    Err_Clear();
    EXPECT_EQ(Err_Add("again"), 0);
    Err_Clear();
}

TEST(MaintenanceLog, RamDiskWritesNothing)
{
    menu_kit::ScratchDir d;
    setenv("PANEL_ROOT", d.path().c_str(), 1);
    GL_IsRamDisk = 1;
    EXPECT_EQ(SelfDiag_AddLog("SWR1", " Board ID : slot=%s", "3"), 1);
    GL_IsRamDisk = 0;
    EXPECT_EQ(SelfDiag_AddLog("SWR1", " Board ID : slot=%s", "3"), -1); // no log folder yet
    std::string mk = "mkdir -p '" + d.path() + "/mnt/data/log'";
    ASSERT_EQ(std::system(mk.c_str()), 0);
    EXPECT_EQ(SelfDiag_AddLog("SWR1", " Board ID : slot=%s", "3"), 0);
    EXPECT_NE(d.read("mnt/data/log/maintenance.log").find("] [SWR1] Board ID : slot=3\n"), std::string::npos);
    unsetenv("PANEL_ROOT");
}

} // namespace
