// System services: wildcard matching, shell-less commands, the tick timer,
// frame-rate rounding and the error texts.
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/support/support.h"
#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

using namespace settings_kit;

TEST(SysServices, WildcardMatch)
{
    struct {
        const char *name, *pattern;
        int result;
    } rows[] = {{"a.dat", "*.dat", 0}, {"a.da", "*.dat", -6}, {"abc", "ab*", 2},   {"ab", "ab", 1},
                {"abc", "ab", -2},     {"", "ab", -1},        {"xbc", "ab*", -3},  {"abxcd", "a*c*d", 0},
                {"abd", "a*c*d", -4},  {"a", "a*bcd", -5}};
    for (const auto &r : rows)
        EXPECT_EQ(zek_chk_w_wd_name(r.name, r.pattern), r.result) << r.name << " " << r.pattern;
}

TEST(SysServices, ArgumentsAreCutWithoutAShell)
{
    char buf[256];
    char *argv[256];
    ASSERT_EQ(lqp_split_args("cp \"a b\" c", buf, argv), 3);
    EXPECT_STREQ(argv[0], "cp");
    EXPECT_STREQ(argv[1], "a b");
    EXPECT_STREQ(argv[2], "c");
    EXPECT_EQ(argv[3], nullptr);
    std::string long_cmd(300, 'x');
    EXPECT_EQ(lqp_split_args(long_cmd.c_str(), buf, argv), -1);
    char dst[16] = "abc";
    EXPECT_EQ(zek_strncat(dst, "0123456789AB", 16), -1);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(zek_strncat(dst, "0123456789A", 16), 0);
}

TEST(SysServices, CommandsRunByFullPathBelowTheRoot)
{
    testsupport::TempRoot root;
    root.stand_in_tool("/bin/rm");
    root.mkdirs("/d/VDCP_LIST");
    root.write("/d/VDCP_LIST/one", "1");
    root.write("/d/VDCP_LIST/two words; x", "2");
    root.write("/d/VDCP_LIST/.hidden", "3");
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    EXPECT_EQ(zek_system("/bin/rm -rf /d/VDCP_LIST/*"), 0);
    std::string calls = root.read("/var/tmp/rm.calls");
    EXPECT_NE(calls.find("-rf " + root.path() + "/d/VDCP_LIST/one"), std::string::npos) << calls;
    // A name with blanks stays one argument.
    EXPECT_NE(calls.find(root.path() + "/d/VDCP_LIST/two words; x"), std::string::npos) << calls;
    EXPECT_EQ(calls.find(".hidden"), std::string::npos);
    root.mkdirs("/d/EMPTY");
    std::string before = root.read("/var/tmp/rm.calls");
    EXPECT_EQ(zek_system("/bin/rm -rf /d/EMPTY/*"), 0);
    EXPECT_EQ(root.read("/var/tmp/rm.calls"), before);
    // Too long: nothing runs.
    std::string huge = "/bin/rm " + std::string(1100, 'a');
    testing::internal::CaptureStderr();
    EXPECT_EQ(zek_system(huge.c_str()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("zek system func too long ["), std::string::npos);
    EXPECT_EQ(root.read("/var/tmp/rm.calls"), before);
    // 256 to 1023 characters without '*': the child ends with 255.
    std::string mid = "/bin/rm " + std::string(400, 'a');
    int st = zek_system(mid.c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 255);
    unsetenv("PANEL_ROOT");
}

TEST(SysServices, TickTimer)
{
    struct timeval to {}, now {};
    zekSysTimerSetInit(&to);
    EXPECT_EQ(to.tv_usec, 250000);
    now = {1000, 0};
    EXPECT_EQ(zekSysTimerCheckAndSetAt(&to, &now), 1); // the first check is a tick
    now = {1000, 260000};
    EXPECT_EQ(zekSysTimerCheckAndSetAt(&to, &now), 1);
    EXPECT_EQ(to.tv_sec, 0);
    EXPECT_EQ(to.tv_usec, 250000);
    now = {1000, 360000};
    EXPECT_EQ(zekSysTimerCheckAndSetAt(&to, &now), 0);
    EXPECT_EQ(to.tv_usec, 150000);
    struct timeval t = {12, 345};
    EXPECT_STREQ(zekSysTimerPrint(&t), "012.000345");
}

class SysRates : public SettingsFixture {};

TEST_F(SysRates, FrameRateRoundingAndTexts)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_set_frame_ctrl_mode(rec, 0);
    EXPECT_EQ(zekSysFrameRateRoundup(1), 2);
    EXPECT_EQ(zekSysFrameRateRoundup(0), 2);
    zek_init_set_frame_ctrl_mode(rec, 1);
    EXPECT_EQ(zekSysFrameRateRoundup(2), 1);
    EXPECT_EQ(zekSysFrameRateRoundup(3), 3);
    EXPECT_STREQ(zekSysErrGetErrStr(6), "Resume Data was missmatch. Project/EDL Data was Initialized.");
    EXPECT_STREQ(zekSysErrGetErrStr(12), "");
    EXPECT_STREQ(zekSysErrGetErrStr(256 + 3), "Panel: Editor Keyboard is not connected.");
    EXPECT_EQ(std::strncmp(zekSysVersionString(), "NKF-6434  V", 11), 0);
    EXPECT_EQ(std::strncmp(zekSysFullVersionString(), "NKF-6434 V", 10), 0);
    g_zek_video_format = 4;
    EXPECT_TRUE(zekSysVideoFormatIsNTSC_DF());
    g_zek_video_format = 7;
    EXPECT_TRUE(zekSysVideoFormatIs24P());
}

// The system error line shows these texts word for word.
TEST(SysServices, SystemErrorTexts)
{
    const struct {
        int index;
        const char *text;
    } rows[] = {
        {0, ""},
        {1, "Panel: Connection refused. Connecting now..."},
        {2, "Panel: Connection refused. Connecting done."},
        {3, "Panel: Editor Keyboard is not connected."},
        {4, "Signal Frequency was changed. Data was Initialized."},
        {5, "Resume Data was mismatch. Setup/Init Data was Initialized."},
        {6, "Resume Data was missmatch. Project/EDL Data was Initialized."},
        {7, "Panel: Editor Port Assign is S-Tally."},
        {8, "cannot alocate EDL memory."},
        {9, "cannot restore EDL."},
        {10, "cannot use EDL Backup/Undo/Redo."},
        {11, "Internal Error"},
        {12, ""},
        {255, ""},
        {-1, ""}, // 255 as a byte
        {256 + 9, "cannot restore EDL."},
    };
    for (const auto &r : rows)
        EXPECT_STREQ(zekSysErrGetErrStr(r.index), r.text) << r.index;
}

} // namespace
