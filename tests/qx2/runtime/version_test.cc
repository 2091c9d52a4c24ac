// Version texts of the menu computer.
#include "tests/qx2/support/service_kit.h"

#include "qx2/runtime/mainloop.h"
#include "qx2/runtime/text.h"
#include "qx2/runtime/version.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks how version sources become display texts: the line of /proc/version, a long date, and
// slots 0 to 12 of GL_MenuDetailInfo. The MenuDetail fixture sets the program's own version
// globals and the boot mode; a test then writes files below the board's root, and one
// GetMenuDetailInfo call fills the slots. The arguments given to mount and tar are read back
// through b.args. A missing file leaves a marker such as "Not Found." or "--" in its slot while
// the call still returns 0, whereas GetProcVersion returns -1 and empties its text.
struct ProcRow {
    const char *line;
    int result;
    const char *text;
};

class ProcVersion : public ::testing::TestWithParam<ProcRow> {};

TEST_P(ProcVersion, Reads)
{
    service_kit::BoardRoot b;
    b.root.write("/proc/version", GetParam().line);
    // The old content shows that a failed read empties the buffer instead of leaving it as it was.
    char out[128] = "junk";
    EXPECT_EQ(GetProcVersion("/", out, sizeof out), GetParam().result);
    EXPECT_STREQ(out, GetParam().text);
}

// The number ends before "-rc", the parts in parentheses are skipped, and weekday, seconds and
// zone are dropped: "Mon Jan 30 09:01:02 UTC 2006" becomes "Jan.30.2006 09:01". A line without
// parentheses, without '#' or with an incomplete date is refused as a whole.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProcVersion,
    ::testing::Values(ProcRow{"Linux version 2.4.17 (builder) (compiler) #1 Fri Mar 9 11:58:28 JST 2012\n", 0,
                              "Version 2.4.17#1 (Mar.9.2012 11:58)"},
                      ProcRow{"Linux version 2.6.9-rc (b) #12 Mon Jan 30 09:01:02 UTC 2006\n", 0,
                              "Version 2.6.9#12 (Jan.30.2006 09:01)"},
                      ProcRow{"Linux version 2.4.17 no parenthesis #1 Fri\n", -1, ""},
                      ProcRow{"Linux version 2.4.17 (b) no hash\n", -1, ""},
                      ProcRow{"Linux version 2.4.17 (b) #1 Fri Mar 9\n", -1, ""}));

TEST(ProcVersionFile, MissingFile)
{
    service_kit::BoardRoot b;
    char out[64] = "junk";
    EXPECT_EQ(GetProcVersion("/", out, sizeof out), -1);
    EXPECT_STREQ(out, "");
}

struct DateRow {
    const char *in, *out;
};

class ZekDate : public ::testing::TestWithParam<DateRow> {};

TEST_P(ZekDate, Shortens)
{
    char d[64];
    ktr_strncpy(d, GetParam().in, sizeof d);
    ShortenZekDate(d);
    EXPECT_STREQ(d, GetParam().out);
}

// In the rows of digits a '0' at index 4 or 12 is dropped, another digit there stays, and nothing
// after index 16 is kept. So "1234567890120456789" keeps its 5 at index 4, but loses the 0 at
// index 12 and the last two digits. The date with slashes passes whole although it is longer.
INSTANTIATE_TEST_SUITE_P(Rows, ZekDate,
                         ::testing::Values(DateRow{"12340678901203456", "123467890123456"},
                                           DateRow{"12340678901034567890", "1234678901034567"},
                                           DateRow{"1234567890120456789", "1234567890124567"},
                                           DateRow{"2012/03/09 11:58:28", "2012/03/09 11:58:28"},
                                           DateRow{"--", "--"}));

class MenuDetail : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *t : {"/bin/mkdir", "/bin/mount", "/bin/umount", "/bin/tar", "/bin/rm", "/bin/sh"})
            b.tool(t);
        ktr_strncpy(GL_Version, "2.0.1", sizeof GL_Version);
        // Two blanks before a one-digit day, as the compiler's __DATE__ writes it; the menu text
        // keeps both.
        ktr_strncpy(GL_VerDate, "Jan  2 2024", sizeof GL_VerDate);
        ktr_strncpy(GL_VerTime, "9:30:00", sizeof GL_VerTime);
        // 0 is the normal system, whose other partition is the recovery one; the value 1 turns
        // this round.
        GL_Kvb549_BootMode = 0;
    }
    service_kit::BoardRoot b;
};

TEST_F(MenuDetail, MissingFilesGiveTheirMarkers)
{
    b.root.mkdirs("/var/tmp/version2");
    EXPECT_EQ(GetMenuDetailInfo(), 0);
    EXPECT_STREQ(GL_MenuDetailInfo[0], "Version 2.0.1 (Jan  2 2024 9:30:00)");
    EXPECT_STREQ(GL_MenuDetailInfo[1], GL_MenuDetailInfo[0]);
    EXPECT_STREQ(GL_MenuDetailInfo[2], "Not Found.");
    EXPECT_STREQ(GL_MenuDetailInfo[3], "Version -- (--)");
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11})
        EXPECT_STREQ(GL_MenuDetailInfo[i], "Not Found.") << i;
    // The kernel slot has no marker: without /proc/version it stays empty, which is why its line
    // in the MENU file below ends after the padding.
    EXPECT_STREQ(GL_MenuDetailInfo[12], "");
    std::string want = "Version 2.0.1 (Jan  2 2024 9:30:00)\n"
                       "WDQ6474A-MENU-GUI:            Version 2.0.1 (Jan  2 2024 9:30:00)\n";
    std::string file = b.root.read("/var/tmp/version2/MENU");
    EXPECT_EQ(file.substr(0, want.size()), want);
    EXPECT_NE(file.find("WDQ6474A-MENU-KERNEL:         \n"), std::string::npos);
    EXPECT_NE(file.find("WDQ6474A-MENU-ZEK-RECOVERY:   Not Found.\n"), std::string::npos);
    // The other partition and the restore package, from the normal system.
    std::string mp = b.root.at("/var/recovery");
    auto mounts = b.args("mount");
    // The entries are indexed next, so too few must end the test here. Each argument is one entry
    // in brackets, first the device and then the mount point.
    ASSERT_GE(mounts.size(), 2u);
    EXPECT_EQ(mounts[0], "[/dev/hdc4]");
    EXPECT_EQ(mounts[1], "[" + mp + "]");
    // No restore package: nothing to unpack.
    EXPECT_TRUE(b.args("tar").empty());
}

TEST_F(MenuDetail, ARestorePackageThatIsThereIsUnpacked)
{
    b.root.mkdirs("/var/tmp/version2");
    const std::string pkg = "/var/recovery/usr/local/tarq/recovery/wdq6474a-2.0.0-hda3_patches.tar.gz";
    // The package is an empty file: its presence alone leads to the tar call.
    b.root.write(pkg, "");
    GetMenuDetailInfo();
    auto tars = b.args("tar");
    // One call: its four arguments and the end mark.
    ASSERT_EQ(tars.size(), 5u);
    EXPECT_EQ(tars[1], "[" + b.root.at(pkg) + "]");
}

TEST_F(MenuDetail, InstalledCopiesAreRead)
{
    // The control byte 0x01 ends the text, so "tail" must not show up in slot 2.
    b.root.write("/usr/local/etc/VERSION_DG", "DG 1.5\x01tail\n");
    b.root.write("/usr/local/lib/zekmain/VERSION", "3.1\n");
    b.root.write("/usr/local/lib/zekmain/DATE", "2012/03/09 11:58:28\n");
    b.root.write("/var/recovery/usr/local/etc/VERSION", "1.9\n");
    b.root.write("/var/recovery/usr/local/etc/VERSION_DG", "DG 1.4\n");
    b.root.write("/var/recovery/usr/local/lib/zekmain/VERSION", "3.0\n");
    b.root.write("/proc/version", "Linux version 2.4.17 (builder) (compiler) #1 Fri Mar 9 11:58:28 JST 2012\n");
    EXPECT_EQ(GetMenuDetailInfo(), 0);
    EXPECT_STREQ(GL_MenuDetailInfo[2], "DG 1.5");
    EXPECT_STREQ(GL_MenuDetailInfo[3], "Version 3.1 (2012/03/09 11:58:28)");
    // Slots 4 and 5 both take their number from the other partition's VERSION file. The date is
    // "--" because the /bin/sh set up by the fixture writes none.
    EXPECT_STREQ(GL_MenuDetailInfo[4], "Version 1.9 (--)");
    EXPECT_STREQ(GL_MenuDetailInfo[5], "Version 1.9 (--)");
    EXPECT_STREQ(GL_MenuDetailInfo[6], "DG 1.4");
    // No DATE file was written beside this VERSION, so the number is shown with the marker in
    // place of the date.
    EXPECT_STREQ(GL_MenuDetailInfo[7], "Version 3.0 (--)");
    EXPECT_STREQ(GL_MenuDetailInfo[12], "Version 2.4.17#1 (Mar.9.2012 11:58)");
}

TEST_F(MenuDetail, ConversionDataIsCutAtAControlByteOnly)
{
    // The running system's text keeps bytes of 0x80 and above and at most 62
    // characters; the other partition's is cut at the first such byte.
    const std::string dg = "DG \xB5" + std::string(70, 'x') + "\n";
    b.root.write("/usr/local/etc/VERSION_DG", dg);
    b.root.write("/var/recovery/usr/local/etc/VERSION_DG", "DG 1.4\xB5tail\n");
    GetMenuDetailInfo();
    // dg has 74 characters before its newline; the 62 kept are "DG ", the byte 0xB5 and 58 of the
    // x.
    EXPECT_EQ(std::string(GL_MenuDetailInfo[2]), dg.substr(0, 62));
    EXPECT_STREQ(GL_MenuDetailInfo[6], "DG 1.4");
}

// The date of the other partition's program file, as the date script
// writes it into the scratch file (its third argument).
struct DateScriptRow {
    const char *script;
    const char *text;
};

// MenuDetail is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class ProgramFileDate : public MenuDetail, public ::testing::WithParamInterface<DateScriptRow> {};

TEST_P(ProgramFileDate, IsShown)
{
    // Takes the place of the /bin/sh from SetUp, so it must come before GetMenuDetailInfo runs the
    // script.
    b.tool("/bin/sh", 0, GetParam().script);
    b.root.write("/var/recovery/usr/local/etc/VERSION", "1.9\n");
    GetMenuDetailInfo();
    EXPECT_STREQ(GL_MenuDetailInfo[4], GetParam().text);
    EXPECT_STREQ(GL_MenuDetailInfo[5], GetParam().text);
}

// The octal 265 is the byte 0xB5, which cuts the date before "x". A scratch file left empty and
// one never written both give "--".
INSTANTIATE_TEST_SUITE_P(Rows, ProgramFileDate,
                         ::testing::Values(DateScriptRow{"echo '2012/03/09 11:58' > \"$3\"", "Version 1.9 (2012/03/09 11:58)"},
                                           DateScriptRow{"printf '2012/03/09\\265x\\n' > \"$3\"", "Version 1.9 (2012/03/09)"},
                                           DateScriptRow{": > \"$3\"", "Version 1.9 (--)"},
                                           DateScriptRow{"", "Version 1.9 (--)"}));

TEST_F(MenuDetail, RecoverySystemReadsTheNormalPartition)
{
    GL_Kvb549_BootMode = 1;
    GetMenuDetailInfo();
    auto mounts = b.args("mount");
    ASSERT_GE(mounts.size(), 2u);
    // In boot mode 1 the same call mounts the normal system's partition, at /var/normal2 instead
    // of /var/recovery.
    EXPECT_EQ(mounts[0], "[/dev/hda3]");
    EXPECT_EQ(mounts[1], "[" + b.root.at("/var/normal2") + "]");
    GL_Kvb549_BootMode = 0;
}

} // namespace
