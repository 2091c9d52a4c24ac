// The settings file qx2.ini.
#include "qx2/runtime/log.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Puts the globals that the loader fills back to a known start. They belong to the whole process,
// so a value read in one test would otherwise still be there in the next. The register-data folder
// and the master password are not covered here: the tests that change those put them back
// themselves.
void defaults()
{
    GL_ServerAddress[0] = 0;
    GL_DebugMode = 0;
    GL_LogFileName[0] = 0;
    GL_VqeModel[0] = GL_VqeModel[1] = 0;
    GL_ChatteringTime = 130;
    Log_SetLevel(0);
}

TEST(Settings, MissingFileFails)
{
    menu_kit::ScratchDir d;
    defaults();
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Can't open qx2.ini\n");
    // A failed load still leaves both paths at their defaults.
    EXPECT_STREQ(GL_TempFile, "/var/tmp/__qx2__.tmp");
    EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/");
}

// One file text with the exact standard output and the values expected after loading it.
struct IniRow {
    const char *file;
    const char *echo;
    int debug;
    const char *server;
    const char *logname;
    int model0;
};

class SettingsRows : public ::testing::TestWithParam<IniRow> {};

TEST_P(SettingsRows, Read)
{
    menu_kit::ScratchDir d;
    defaults();
    d.write("qx2.ini", GetParam().file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    // The whole output is compared, so a row with an empty echo also shows that its line was
    // passed over without a message.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().echo);
    EXPECT_EQ(GL_DebugMode, GetParam().debug);
    EXPECT_STREQ(GL_ServerAddress, GetParam().server);
    EXPECT_STREQ(GL_LogFileName, GetParam().logname);
    EXPECT_EQ(GL_VqeModel[0], GetParam().model0);
    // EXPECT failures do not leave the test, so this runs after a failed row too and the next one
    // starts from the same state.
    defaults();
}

// A key has to match exactly: a space before the equals sign or another case makes the line count
// for nothing. Order matters as well: VQEDebugModel1=3 ahead of VQEDebugMode=1 leaves the model at
// 0, while after it the model becomes 3. Of a log file path only the last part is kept, so
// /tmp/other.log is not taken over.
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingsRows,
    ::testing::Values(
        IniRow{"# only a comment\n#DebugMode=1\n", "", 0, "", "", 0},
        IniRow{"DebugMode =1\n", "", 0, "", "", 0},
        IniRow{"DebugMode=1\n", "qx2.ini: GL_DebugMode = [1]\n", 1, "", "", 0},
        IniRow{"debugmode=1\n", "", 0, "", "", 0},
        IniRow{"LogFileName=/tmp/other.log\n", "qx2.ini: GL_LogFileName = [/var/log2/qx2.log]\n", 0, "", "/var/log2/qx2.log", 0},
        IniRow{"VQEDebugModel1=3\nVQEDebugMode=1\n", "qx2.ini: VQEDebugMode = [1]\n", 0, "", "", 0},
        IniRow{"VQEDebugMode=1\nVQEDebugModel1=3\n", "qx2.ini: VQEDebugMode = [1]\nqx2.ini: GL_VqeModel[0] = [3]\n", 0, "", "", 3},
        IniRow{"I/FAddress=\n", "qx2.ini: GL_ServerAddress = []\n", 0, "", "", 0},
        IniRow{"I/FAddress=my host\r\n", "qx2.ini: GL_ServerAddress = [my host]\n", 0, "my host", "", 0},
        IniRow{"DebugMode=x1\n", "qx2.ini: GL_DebugMode = [0]\n", 0, "", "", 0},
        // A number beyond an int is held at its limit.
        IniRow{"DebugMode=99999999999\n", "qx2.ini: GL_DebugMode = [2147483647]\n", 2147483647, "", "", 0},
        IniRow{"DebugMode=-99999999999\n", "qx2.ini: GL_DebugMode = [-2147483648]\n", -2147483648, "", "", 0}));

// The register-data folder always ends with "/": the file pages put their
// folders right after it.
struct FolderRow {
    const char *file;
    const char *folder;
};

class RegistDataPathRows : public ::testing::TestWithParam<FolderRow> {};

TEST_P(RegistDataPathRows, EndsWithSlash)
{
    menu_kit::ScratchDir d;
    defaults();
    d.write("qx2.ini", GetParam().file);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    // The text is not compared, but the call is needed to end the capture before another one
    // starts.
    testing::internal::GetCapturedStdout();
    EXPECT_STREQ(GL_RegistDataPath, GetParam().folder);
    ktr_strncpy(GL_RegistDataPath, "/mnt/data/", sizeof GL_RegistDataPath);
}

// A missing slash is added and an existing one is not doubled. An empty value stays empty, so it
// does not turn into the root folder.
INSTANTIATE_TEST_SUITE_P(
    Rows, RegistDataPathRows,
    ::testing::Values(FolderRow{"", "/mnt/data/"},
                      FolderRow{"RegistDataPath=/mnt/data/\n", "/mnt/data/"},
                      FolderRow{"RegistDataPath=/mnt/data\n", "/mnt/data/"},
                      FolderRow{"RegistDataPath=/var/nfs/regs\r\n", "/var/nfs/regs/"},
                      FolderRow{"RegistDataPath=\n", ""}));

TEST(Settings, LongLineIsTwoLines)
{
    menu_kit::ScratchDir d;
    defaults();
    // 255 characters in the first read, the rest is a second line that
    // starts with a key.
    std::string line = "FormatCommand=" + std::string(241, 'a') + "DebugMode=1\n";
    d.write("qx2.ini", line);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    testing::internal::GetCapturedStdout();
    // The key with its equals sign is 14 characters, and 14 + 241 = 255 fills the first read
    // exactly. One letter more or less would move the split, and the second read would no longer
    // begin with DebugMode.
    EXPECT_EQ(std::string(GL_FormatCommand), std::string(241, 'a'));
    EXPECT_EQ(GL_DebugMode, 1);
    defaults();
}

// The locks' master password: read like a text, never echoed; an empty one
// turns the master off.
TEST(Settings, MasterPasswordIsReadAndNotEchoed)
{
    menu_kit::ScratchDir d;
    defaults();
    // Holds only while no earlier test leaves another value behind, which is why the end of this
    // test restores it.
    EXPECT_STREQ(GL_MasterPassword, "HZD4729VANT");
    d.write("qx2.ini", "MasterPassword=Other Word\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    const std::string echo = testing::internal::GetCapturedStdout();
    EXPECT_EQ(echo, "qx2.ini: GL_MasterPassword set\n");
    EXPECT_STREQ(GL_MasterPassword, "Other Word");
    // Nor with every log line printed as well (debug mode, all levels).
    d.write("qx2.ini", "DebugMode=1\nLogLevel=0\nMasterPassword=xyz\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), 0);
    const std::string debug_echo = testing::internal::GetCapturedStdout();
    // The debug mode and log level lines stand before the password in the file, so both are
    // already in force when it is read.
    EXPECT_EQ(debug_echo.find("xyz"), std::string::npos) << debug_echo;
    EXPECT_STREQ(GL_MasterPassword, "xyz");
    d.write("qx2.ini", "MasterPassword=\n");
    testing::internal::CaptureStdout();
    LoadIniFile();
    testing::internal::GetCapturedStdout();
    // An empty value replaces the one read before instead of keeping it.
    EXPECT_STREQ(GL_MasterPassword, "");
    ktr_strncpy(GL_MasterPassword, "HZD4729VANT", sizeof GL_MasterPassword);
    defaults();
}

TEST(Settings, LogLevelIsSet)
{
    menu_kit::ScratchDir d;
    defaults();
    d.write("qx2.ini", "LogLevel=7\n");
    testing::internal::CaptureStdout();
    LoadIniFile();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "qx2.ini: Log Level = [7]\n");
    EXPECT_EQ(Log_GetLevel(), 7);
    // Sets the log level back to 0, as the 7 would otherwise stay in force for later tests.
    defaults();
}

} // namespace
