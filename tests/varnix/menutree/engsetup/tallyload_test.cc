// Tally Load and Aux Load: the file is taken only from a directory below
// the memory card's mount, fed through the feeder tool and kept by a
// file-system copy.
#include "tests/varnix/support/auxrtr_kit.h"

#include "tests/support/support.h"
#include "varnix/core/initinfo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using auxrtr_kit::rtally;
using auxrtr_kit::Walked;

class TallyLoad : public sysconf_kit::Fixture {
protected:
    void SetUp() override
    {
        sysconf_kit::Fixture::SetUp();
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        snprintf(InitInfo.TallyInitFileUsbDefaultPath, sizeof InitInfo.TallyInitFileUsbDefaultPath, "/mnt/usb/usb1/");
        snprintf(InitInfo.TallyInitFileUsbPath, sizeof InitInfo.TallyInitFileUsbPath, "tallyinit.dat");
        snprintf(InitInfo.AuxInitFileUsbPath, sizeof InitInfo.AuxInitFileUsbPath, "auxinit.dat");
        snprintf(InitInfo.TallyInitFilePath, sizeof InitInfo.TallyInitFilePath, "/mnt/data/tallyinit.dat");
        snprintf(InitInfo.AuxInitFilePath, sizeof InitInfo.AuxInitFilePath, "/mnt/data/auxinit.dat");
        root.stand_in_tool("/usr/local/sbin/loadfeed");
    }
    void TearDown() override
    {
        // The variable belongs to the whole process; left set, it would point later tests at this
        // test's root.
        unsetenv("PANEL_ROOT");
        sysconf_kit::Fixture::TearDown();
    }
    // The feeder's recorded calls hold text (15 s at most).
    bool fed(const std::string &text)
    {
        // The feeder's call may not be recorded yet when the put returns, hence the wait.
        // Existence is tested first because the record file appears only with the first call.
        return testsupport::wait_until(
            [&] { return root.exists("/var/tmp/loadfeed.calls") && root.read("/var/tmp/loadfeed.calls").find(text) !=
                                                                       std::string::npos; },
            testsupport::kWaitMs);
    }
    int put(const std::string &path_value)
    {
        // What the load prints is caught and dropped. No frame may go out, as the leaf works on
        // files alone.
        testing::internal::CaptureStdout();
        Walked w = rtally(CMDID_PUT, path_value);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(w.messages.empty());
        return w.result;
    }
};

TEST_F(TallyLoad, DefaultCardDirectory)
{
    root.write("/mnt/usb/usb1/tallyinit.dat", "put Engineering Setup@Router/Tally@Router@Name Grop Assign#3\n");
    // The value true picks the default card directory set above, /mnt/usb/usb1/.
    EXPECT_EQ(put("Router@Tally Load#true"), 0);
    // The blank after the path makes sure that the recorded argument ends there.
    EXPECT_TRUE(fed(root.at("/mnt/usb/usb1/tallyinit.dat") + " "));
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "put Engineering Setup@Router/Tally@Router@Name Grop Assign#3\n");
}

TEST_F(TallyLoad, AuxFileFromAnotherCardDirectory)
{
    // With the distinct end this makes 20005 bytes, so a copy that is cut short or loses a block
    // would differ.
    std::string content(20000, 'a');
    content += "\nend\n";
    root.write("/mnt/usb/usb2/auxinit.dat", content);
    EXPECT_EQ(put("Router@Aux Load#/mnt/usb/usb2/"), 0);
    EXPECT_TRUE(fed(root.at("/mnt/usb/usb2/auxinit.dat") + " "));
    EXPECT_EQ(root.read("/mnt/data/auxinit.dat"), content);
    // Each file has its own kept place; loading one must not create the other.
    EXPECT_FALSE(root.exists("/mnt/data/tallyinit.dat"));
}

TEST_F(TallyLoad, CardDirectoryWithBlanksLoadsWhole)
{
    root.write("/mnt/usb/my card/tally files/tallyinit.dat", "line one\nline two\n");
    // The directory has to reach the feeder and the copy as one path; split at the first blank it
    // would be /mnt/usb/my.
    EXPECT_EQ(put("Router@Tally Load#/mnt/usb/my card/tally files/"), 0);
    EXPECT_TRUE(fed(root.at("/mnt/usb/my card/tally files/tallyinit.dat") + " "));
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "line one\nline two\n");
}

struct Refused {
    const char *name;
    const char *value;
    const char *log;
};

TEST_F(TallyLoad, DirectoriesOutsideTheCardAreRefused)
{
    root.write("/mnt/data/tallyinit.dat", "kept\n");
    // Real files lie behind the links made below, so those rows are refused for where they lead
    // and not for a missing file.
    root.write("/mnt/data/x/tallyinit.dat", "other\n");
    root.write("/var/tmp/tallyinit.dat", "other\n");
    root.mkdirs("/mnt/usb/usb1");
    // A link on the card leading out of it, and a file link leading out.
    ASSERT_EQ(symlink(root.at("/mnt/data").c_str(), root.at("/mnt/usb/out").c_str()), 0);
    root.mkdirs("/mnt/usb/usb3");
    ASSERT_EQ(symlink(root.at("/var/tmp/tallyinit.dat").c_str(), root.at("/mnt/usb/usb3/tallyinit.dat").c_str()), 0);
    // A directory must be absolute, exist and lie below the mount, which is itself refused. Links
    // are followed before it is judged, and a ".." refuses it even when the path would end on the
    // card. The file is judged too: usb3 is a good directory, but its tallyinit.dat leads to
    // /var/tmp.
    const Refused rows[] = {
        {"the kept file's own directory", "/mnt/data/", "commandsetup_enc_execload: illegal directory, [/mnt/data/]."},
        {"\"..\" out of the card", "/mnt/usb/../data/", "commandsetup_enc_execload: illegal directory, [/mnt/usb/../data/]."},
        {"\"..\" that stays on the card", "/mnt/usb/usb1/../usb1/",
         "commandsetup_enc_execload: illegal directory, [/mnt/usb/usb1/../usb1/]."},
        {"a link leading out", "/mnt/usb/out/x/", "commandsetup_enc_execload: illegal directory, [/mnt/usb/out/x/]."},
        {"a relative directory", "mnt/usb/usb1/", "commandsetup_enc_execload: illegal directory, [mnt/usb/usb1/]."},
        {"the mount itself", "/mnt/usb/", "commandsetup_enc_execload: illegal directory, [/mnt/usb/]."},
        {"a name, no directory", "tally", "commandsetup_enc_execload: illegal directory, [tally]."},
        {"a missing directory", "/mnt/usb/none/", "commandsetup_enc_execload: illegal directory, [/mnt/usb/none/]."},
        {"a file link leading out", "/mnt/usb/usb3/",
         "commandsetup_enc_execload: illegal file, [/mnt/usb/usb3/tallyinit.dat]."},
    };
    for (const Refused &r : rows) {
        clear();
        EXPECT_EQ(put(std::string("Router@Tally Load#") + r.value), -1) << r.name;
        EXPECT_TRUE(logged(r.log)) << r.name << "\n" << logtext();
    }
    // This directory is 260 characters long and does not exist on the card; only the result is
    // checked.
    std::string longdir = "/mnt/usb/" + std::string(250, 'd') + "/";
    EXPECT_EQ(put("Router@Tally Load#" + longdir), -1);
    // After all the refusals the kept file is untouched and the feeder has not been called.
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "kept\n");
    EXPECT_FALSE(root.exists("/var/tmp/loadfeed.calls"));
}

TEST_F(TallyLoad, VerbsAndMissingFile)
{
    testing::internal::CaptureStdout();
    Walked g = rtally(CMDID_GET, "Router@Tally Load");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(g.result, -1);
    EXPECT_TRUE(logged("commandsetup_enc_execload: only PUT/SET are available."));
    clear();
    // FIRSTREF fails as GET does, but without a log line.
    EXPECT_EQ(rtally(CMDID_FIRSTREF, "Router@Tally Load").result, -1);
    EXPECT_EQ(last(), "");
    // A card directory without the file: logged by the feeder start, nothing kept.
    root.mkdirs("/mnt/usb/usb1");
    // The result is 0 although nothing was loaded, so the missing file shows only in the log.
    EXPECT_EQ(put("Router@Tally Load#true"), 0);
    EXPECT_TRUE(logged("initial_read: ERROR, could not open file [/mnt/usb/usb1/tallyinit.dat]."));
    EXPECT_FALSE(root.exists("/mnt/data/tallyinit.dat"));
    // File number 2 is none.
    CmdString_t row{"x", 0, 0, 0, nullptr, commandsetup_enc_execload, nullptr, -1, 0, 0, 0};
    ClientCmdData_t r;
    memset(&r, 0, sizeof r);
    r.cmdargp = &row;
    r.cmdid = CMDID_PUT;
    // Picks the file to load; a number without a file is not treated as an error.
    r.num_arg1 = 2;
    snprintf(r.value, sizeof r.value, "true");
    EXPECT_EQ(auxrtr_kit::encode_hex(commandsetup_enc_execload, r).result, 0);
}

TEST_F(TallyLoad, DirectoryCheck)
{
    root.mkdirs("/mnt/usb/usb1/a b");
    EXPECT_EQ(execload_check_directory("/mnt/usb/usb1/"), 0);
    EXPECT_EQ(execload_check_directory("/mnt/usb/usb1/a b/"), 0);
    // This path leads back to usb1, which is accepted above, but the ".." in its text is enough to
    // refuse it.
    EXPECT_EQ(execload_check_directory("/mnt/usb/usb1/a b/../"), -1);
    // Begins with the same letters as the mount without lying below it, so comparing against
    // /mnt/usb without the slash would not do.
    EXPECT_EQ(execload_check_directory("/mnt/usbx/"), -1);
    EXPECT_EQ(execload_check_directory(""), -1);
    EXPECT_EQ(execload_check_directory(nullptr), -1);
}

TEST_F(TallyLoad, BackupReplacesOnlyByAWholeCopy)
{
    root.write("/mnt/data/tallyinit.dat", "old\n");
    // A source that is not there still gives 0, and the earlier copy stays as it was.
    EXPECT_EQ(backup_initfile("/mnt/usb/none/tallyinit.dat", "/mnt/data/tallyinit.dat"), 0);
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "old\n");
    root.write("/mnt/usb/usb1/t dat", "new\n");
    // The blank in the source name must not split it in two.
    EXPECT_EQ(backup_initfile("/mnt/usb/usb1/t dat", "/mnt/data/tallyinit.dat"), 0);
    EXPECT_EQ(root.read("/mnt/data/tallyinit.dat"), "new\n");
}

} // namespace
