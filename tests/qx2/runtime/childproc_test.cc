// Child processes, counted memory, file counters, memory cards and the
// network share, with stand-ins for every tool below a temporary root.
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/service_kit.h"

#include "qx2/runtime/childproc.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Args = std::vector<std::string>;

Args call(std::initializer_list<const char *> a)
{
    // The first word names the tool; what it records starts after it.
    Args out;
    bool first = true;
    for (const char *s : a) {
        if (!first)
            out.push_back(std::string("[") + s + "]");
        first = false;
    }
    out.push_back("--");
    return out;
}

struct SplitRow {
    const char *command;
    Args want;
};

class KtrExec : public ::testing::TestWithParam<SplitRow> {};

TEST_P(KtrExec, SplitsWords)
{
    service_kit::BoardRoot b;
    b.tool("/bin/mkdir");
    EXPECT_EQ(ktr_system(GetParam().command), 0);
    EXPECT_EQ(b.args("mkdir"), GetParam().want);
}

// Runs of blanks and tabs count as one separator, and "" gives an empty argument instead of
// vanishing. The rules differ from a shell's: x"y z" becomes the two words x and y z, where a
// shell would join them into one.
const SplitRow kSplitRows[] = {
    {"/bin/mkdir -p \"/mnt/data/My Folder\"", call({"mkdir", "-p", "/mnt/data/My Folder"})},
    {"/bin/mkdir   -p\t/a", call({"mkdir", "-p", "/a"})},
    {"/bin/mkdir \"a b\" c", call({"mkdir", "a b", "c"})},
    // A quote inside a word ends it; the closing quote ends the quoted word.
    {"/bin/mkdir x\"y z\"", call({"mkdir", "x", "y z"})},
    {"/bin/mkdir \"a b\"c", call({"mkdir", "a b", "c"})},
    {"/bin/mkdir -p \"\" d", call({"mkdir", "-p", "", "d"})},
};

INSTANTIATE_TEST_SUITE_P(Rows, KtrExec, ::testing::ValuesIn(kSplitRows));

TEST(KtrSystem, CommandWithoutSlashIsItsOwnPath)
{
    menu_kit::ScratchDir dir;
    // The script writes to a relative name, so this works only while the scratch folder is the
    // current directory. Its $0 shows the path the program was started by.
    std::string script = "#!/bin/sh\necho \"$0|$1\" > out.txt\n";
    dir.write("runme", script);
    ASSERT_EQ(chmod((dir.path() + "/runme").c_str(), 0755), 0);
    // No search path: the word is used as it stands, relative to here.
    EXPECT_EQ(ktr_system("runme x"), 0);
    EXPECT_EQ(dir.read("out.txt"), "runme|x\n");
}

TEST(KtrSystem, FailuresAndStatus)
{
    service_kit::BoardRoot b;
    b.tool("/usr/sbin/initial-hd-recovery", 2);
    EXPECT_EQ(ktr_system(nullptr), -1);
    // The result is the raw wait status, not the exit code: exit code 2 comes back as 2 * 256 =
    // 512. Callers need WEXITSTATUS to get the 2, while -1 means that no command was run.
    int st = ktr_system("/usr/sbin/initial-hd-recovery");
    EXPECT_TRUE(WIFEXITED(st));
    EXPECT_EQ(st, 512);
    // A program that cannot be started ends its child with a failure.
    EXPECT_NE(ktr_system("/usr/sbin/not-there"), 0);
    // With the 11 characters before it the command is 271 long. It has to be refused whole, since
    // a shortened one would name a different folder; the check on mkdir below proves that no cut
    // version ran.
    std::string longcmd = "/bin/mkdir " + std::string(260, 'a');
    EXPECT_NE(ktr_system(longcmd.c_str()), 0);
    EXPECT_FALSE(b.called("mkdir"));
    EXPECT_EQ(ktr_exec(longcmd.c_str()), -1);
    EXPECT_EQ(ktr_exec(nullptr), -1);
}

TEST(KtrPopen, ModesAndRedirect)
{
    service_kit::BoardRoot b;
    b.tool("/bin/true");
    b.root.write("/bin/say", "#!/bin/sh\necho one\necho two\n");
    chmod(b.root.at("/bin/say").c_str(), 0755);
    // Cleared first, so that the EINVAL below can only come from the call with the bad mode.
    errno = 0;
    EXPECT_EQ(ktr_popen("/bin/say", "x"), nullptr);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(ktr_pclose(nullptr), -1);
    std::string out = b.root.at("/var/tmp/out.txt");
    // A command that prints nothing leaves an empty file.
    EXPECT_EQ(ktr_system_and_redirect("/bin/true", out.c_str()), 0);
    EXPECT_EQ(b.root.read("/var/tmp/out.txt"), "");
    EXPECT_EQ(ktr_system_and_redirect("/bin/say", out.c_str()), 0);
    EXPECT_EQ(b.root.read("/var/tmp/out.txt"), "one\ntwo\n");
    EXPECT_EQ(ktr_system_and_redirect(nullptr, out.c_str()), -1);
    EXPECT_EQ(ktr_system_and_redirect("/bin/say", nullptr), -1);
    // The output file cannot be opened because its folder is missing, which is reported as -1 and
    // not as a status of the command.
    EXPECT_EQ(ktr_system_and_redirect("/bin/say", "/nonexistent-dir/x"), -1);
    FILE *w = ktr_popen("/bin/true", "w");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ktr_pclose(w), 0);
    EXPECT_GT(open_max(), 0);
}

TEST(KtrPopen, ReadsOutputAndReportsTheStatus)
{
    service_kit::BoardRoot b;
    b.root.write("/bin/say3", "#!/bin/sh\necho \"$1\"\nexit 3\n");
    chmod(b.root.at("/bin/say3").c_str(), 0755);
    // The command is split by the same quoting rule as in KtrExec, so the script gets both words
    // as its $1.
    FILE *r = ktr_popen("/bin/say3 \"two words\"", "r");
    ASSERT_NE(r, nullptr);
    char line[64] = "";
    ASSERT_NE(std::fgets(line, sizeof line, r), nullptr);
    EXPECT_STREQ(line, "two words\n");
    // Closing waits for the child and returns its wait status, here 3 * 256 = 768. The redirecting
    // call further down must return this same value.
    int st = ktr_pclose(r);
    EXPECT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 3);
    // A stream that no runner opened is not closed by it.
    FILE *plain = std::fopen(b.root.at("/bin/say3").c_str(), "r");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ktr_pclose(plain), -1);
    // The refused stream is still open and still belongs to the test, so it is closed here.
    std::fclose(plain);
    EXPECT_EQ(ktr_system_and_redirect("/bin/say3 x", b.root.at("/var/tmp/o3.txt").c_str()), st);
    EXPECT_EQ(b.root.read("/var/tmp/o3.txt"), "x\n");
}

TEST(Memory, CountsBlocks)
{
    // Other code may hold counted blocks already, so the checks use differences from this start
    // value.
    int before = UsedMemPtr;
    void *a = GDL_Malloc(10);
    // Two elements of 8 bytes are still one block: the counter follows blocks, not elements or
    // bytes.
    void *c = GDL_Calloc(2, 8);
    EXPECT_EQ(UsedMemPtr, before + 2);
    // A null pointer makes this an allocation, which counts. Resizing the block afterwards does
    // not, and neither does freeing null, so the three frees at the end lead back to the start
    // value.
    void *r = GDL_Realloc(nullptr, 4);
    EXPECT_EQ(UsedMemPtr, before + 3);
    r = GDL_Realloc(r, 40);
    EXPECT_EQ(UsedMemPtr, before + 3);
    GDL_Free(nullptr);
    EXPECT_EQ(UsedMemPtr, before + 3);
    GDL_Free(a);
    GDL_Free(c);
    GDL_Free(r);
    EXPECT_EQ(UsedMemPtr, before);
}

TEST(FileCounter, DrivesTheLampCount)
{
    service_kit::BoardRoot b;
    b.root.write("/mnt/usb/usb1/a.txt", "x");
    // Closing null and counting down at zero both leave the counter at 0. It must never go
    // negative, or a later open would bring it only back to 0 and the file would not show.
    EXPECT_EQ(FileClose(nullptr), 0);
    EXPECT_EQ(GetFileCounter(), 0);
    FileCounterDown();
    EXPECT_EQ(GetFileCounter(), 0);
    FILE *f = FileOpen(b.root.at("/mnt/usb/usb1/a.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GetFileCounter(), 1);
    // A failed open is not counted, so callers must not count down for it.
    EXPECT_EQ(FileOpen(b.root.at("/mnt/usb/usb1/none").c_str(), "r"), nullptr);
    EXPECT_EQ(GetFileCounter(), 1);
    FileCounterUp();
    EXPECT_EQ(GetFileCounter(), 2);
    // From 2 this leads to 1, and closing the file takes the last one off.
    FileCounterDown();
    FileClose(f);
    EXPECT_EQ(GetFileCounter(), 0);
    // The same floor holds for this counter: without it the next count up would give 0 instead of
    // 1.
    XferCounterDown();
    EXPECT_EQ(GetXferCounter(), 0);
    XferCounterUp();
    EXPECT_EQ(GetXferCounter(), 1);
    XferCounterDown();
    EXPECT_EQ(GetXferCounter(), 0);
    EXPECT_EQ(FileExist(b.root.at("/mnt/usb/usb1/a.txt").c_str()), 1);
    EXPECT_EQ(FileExist(b.root.at("/mnt/usb/usb1/b.txt").c_str()), 0);
}

struct NameRow {
    const char *name;
    bool safe;
};

class SafeUsbFolderCheck : public ::testing::TestWithParam<NameRow> {};

TEST_P(SafeUsbFolderCheck, Checks) { EXPECT_EQ(SafeUsbFolder(GetParam().name), GetParam().safe) << GetParam().name; }

// The check goes by the text and not by where the path leads: "/mnt/usb/a/../b" stays below
// /mnt/usb and is refused all the same. A name must follow the prefix, must not begin with a dash,
// which a tool would read as an option, and must hold no line break. A closing slash is allowed.
INSTANTIATE_TEST_SUITE_P(Rows, SafeUsbFolderCheck,
                         ::testing::Values(NameRow{"/mnt/usb/usb1", true}, NameRow{"/mnt/usb/dos0/", true},
                                           NameRow{"/mnt/usb/../../etc", false}, NameRow{"/mnt/usb/-rf", false},
                                           NameRow{"/etc/", false}, NameRow{"/mnt/usb/", false},
                                           NameRow{"/mnt/usb/a/../b", false}, NameRow{"/mnt/usb/a\nb", false}));

TEST(MakeDir, NameNeverBecomesAnOption)
{
    service_kit::BoardRoot b;
    b.tool("/bin/mkdir");
    EXPECT_EQ(MakeDir("-rf"), 0);
    // The "--" passed to mkdir ends its options, so "-rf" is taken as a folder name. The record
    // therefore holds "[--]" for that argument and a bare "--" as its own end mark.
    EXPECT_EQ(b.args("mkdir"), call({"mkdir", "-p", "--", "-rf"}));
}

// The two hosts are numbered 0 and 3 and the second has Lun 01, so a reader that merely counts
// entries would fail. Model names hold a blank and are padded, which tests that only the padding
// is cut.
const char kScsi[] =
    "Attached devices:\n"
    "Host: scsi0 Channel: 00 Id: 00 Lun: 00\n"
    "  Vendor: SanDisk  Model: Cruzer Micro     Rev: 0.2 \n"
    "  Type:   Direct-Access                    ANSI SCSI revision: 02\n"
    "Host: scsi3 Channel: 00 Id: 00 Lun: 01\n"
    "  Vendor: Generic  Model: Card Reader      Rev: 1.00\n"
    "  Type:   Direct-Access                    ANSI SCSI revision: 02\n";

TEST(UsbScan, ReadsTheHostList)
{
    service_kit::BoardRoot b;
    UsbHost *list = nullptr;
    // Without a host list the count is 0 and the list stays null.
    EXPECT_EQ(analyze_scsifile(&list), 0);
    EXPECT_EQ(list, nullptr);
    b.root.write("/proc/scsi/scsi", kScsi);
    // The 3 in the path is the host number. This file marks host 3 as not attached; host 0 has no
    // such file and counts as attached.
    b.root.write("/proc/scsi/usb-storage-3/3", "   Host scsi3: usb-storage\nAttached: No\n");
    ASSERT_EQ(analyze_scsifile(&list), 2);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->host, 0);
    EXPECT_STREQ(list->vendor, "SanDisk");
    EXPECT_STREQ(list->model, "Cruzer Micro");
    EXPECT_EQ(list->attached, 1);
    ASSERT_NE(list->next, nullptr);
    EXPECT_EQ(list->next->host, 3);
    EXPECT_EQ(list->next->lun, 1);
    EXPECT_STREQ(list->next->model, "Card Reader");
    EXPECT_EQ(list->next->attached, 0);
    // The caller owns the list and passes the address of its pointer, so that the pointer is null
    // after the blocks are gone.
    clear_usblist(&list);
    EXPECT_EQ(list, nullptr);
}

class UsbAutoScan : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        old_scan = GL_USB_AutoScan;
        ktr_strncpy(old_path, GL_ImportDataPath, sizeof old_path);
        GL_USB_AutoScan = 1;
    }
    void TearDown() override
    {
        GL_USB_AutoScan = old_scan;
        ktr_strncpy(GL_ImportDataPath, old_path, sizeof GL_ImportDataPath);
        // Drops the lines a scan has queued; otherwise the next test's count would not start at 0.
        Net_Reset();
    }
    int old_scan = 0;
    char old_path[256] = "";
};

TEST_F(UsbAutoScan, FindsTheCardFolderBelowTheRoot)
{
    service_kit::BoardRoot b;
    b.root.write("/proc/scsi/scsi", kScsi);
    b.root.write("/dev/sda1", "");
    b.root.mkdirs("/mnt/usb/usb0");
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
    // Host 0 leads to the disk sda, and since its partition sda1 exists the folder is usb0. The
    // stored path gets a closing slash and leaves out the temporary root, so code that opens it
    // has to add the root.
    EXPECT_EQ(Usb_Auto_Scan(), 1);
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb0/");
    EXPECT_EQ(Net_QueuedLines(), 1);
    // The card is still there: nothing changes and nothing is sent.
    EXPECT_EQ(Usb_Auto_Scan(), 0);
    EXPECT_EQ(Net_QueuedLines(), 1);
    GL_USB_AutoScan = 0;
    EXPECT_EQ(Usb_Auto_Scan(), 0);
}

TEST_F(UsbAutoScan, WholeDeviceCardUsesItsDosFolder)
{
    service_kit::BoardRoot b;
    b.root.write("/proc/scsi/scsi", kScsi);
    // Only the whole disk is present, with no sda1, so the folder is dos0 and not usb0.
    b.root.write("/dev/sda", "");
    b.root.mkdirs("/mnt/usb/dos0");
    EXPECT_EQ(Usb_Auto_Scan(), 1);
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/dos0/");
}

TEST_F(UsbAutoScan, NoCardNoChange)
{
    service_kit::BoardRoot b;
    b.root.write("/proc/scsi/scsi", kScsi);
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
    // The host list alone is not enough: with no device file below /dev the old path stays as it
    // was, without even a closing slash added, and no line is queued.
    EXPECT_EQ(Usb_Auto_Scan(), 0);
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb1");
    EXPECT_EQ(Net_QueuedLines(), 0);
}

TEST(UsbMountPoints, ReadsTheMap)
{
    service_kit::BoardRoot b;
    UsbStorageInfo *t = GetUSBMountPointInfo();
    // An empty mount text marks the end of the table, so a missing map gives a table that ends at
    // its first entry.
    EXPECT_EQ(t[0].mount[0], 0);
    // The comment line and the indented dos9 line give no entry, so usb0 and dos0 fill the first
    // two places in the order of the map.
    b.root.write("/etc/auto.misc", "# map\nusb0 -fstype=vfat :/dev/sda1\n dos9 x\ndos0 -fstype=vfat :/dev/sda\n");
    t = GetUSBMountPointInfo();
    EXPECT_STREQ(t[0].mount, "/mnt/usb/usb0");
    EXPECT_STREQ(t[1].mount, "/mnt/usb/dos0");
    EXPECT_EQ(t[2].mount[0], 0);
    // The counter is back at 0, so reading the map leaves no counted file open.
    EXPECT_EQ(GetFileCounter(), 0);
}

TEST(UsbStorage, FillsFromDf)
{
    service_kit::BoardRoot b;
    b.root.write("/etc/auto.misc", "usb0 -fstype=vfat :/dev/sda1\nusb1 -fstype=vfat :/dev/sdb1\nabc x\n");
    b.root.write("/dev/sda", "x");
    // The script prints the same figures for any folder except dos0. The "--" of the usb1 entry
    // therefore does not come from a failing df; only /dev/sda exists here, not /dev/sdb.
    b.tool("/bin/df", 0,
           "case \"$2\" in *dos0) exit 1;; esac\necho 'Filesystem 1K-blocks Used Available Use% Mounted on'\n"
           "echo '/dev/sda1 1000 200 800 20% /mnt/usb/usb0'");
    UsbStorageInfo *t = GetUSBStorageInfo();
    EXPECT_STREQ(t[0].device, "/dev/sda1");
    EXPECT_EQ(t[0].size, 1000);
    EXPECT_EQ(t[0].used, 200);
    EXPECT_EQ(t[0].avail, 800);
    EXPECT_STREQ(t[0].mount, "/mnt/usb/usb0");
    EXPECT_STREQ(t[1].device, "--");
    EXPECT_STREQ(t[1].mount, "/mnt/usb/usb1");
    EXPECT_EQ(t[2].mount[0], 0);
}

TEST(DiskFree, ReadsTheFourthField)
{
    service_kit::BoardRoot b;
    b.tool("/bin/df", 0, "echo 'Filesystem 1K-blocks Used Available Use% Mounted on'\necho '/dev/hda3 5000 1000 4000 20% /mnt/data'");
    // The header line is passed over and the fourth field, 4000, is taken. A failing df gives -1,
    // which stays distinct from the 0 of a full disk.
    EXPECT_EQ(GetDiskFree("/mnt/data"), 4000);
    b.tool("/bin/df", 1);
    EXPECT_EQ(GetDiskFree("/mnt/data"), -1);
}

class Nfs : public ::testing::Test {
protected:
    void SetUp() override { ktr_strncpy(old, GL_NFS_Server, sizeof old); }
    void TearDown() override { ktr_strncpy(GL_NFS_Server, old, sizeof GL_NFS_Server); }
    char old[32] = "";
};

TEST_F(Nfs, UnreachableServerRunsNoMount)
{
    service_kit::BoardRoot b;
    // All the later tools are present and would succeed, so a missing record means that the code
    // stopped after the failed ping and not that a tool was absent.
    for (const char *t : {"/bin/mkdir", "/bin/umount", "/usr/sbin/rpcinfo", "/bin/mount"})
        b.tool(t);
    b.tool("/bin/ping", 1);
    ktr_strncpy(GL_NFS_Server, "127.0.0.9", sizeof GL_NFS_Server);
    EXPECT_EQ(NFS_Mount(), -1);
    EXPECT_EQ(GL_NFS_Mounted, 0);
    EXPECT_TRUE(b.called("ping"));
    EXPECT_FALSE(b.called("rpcinfo"));
    EXPECT_FALSE(b.called("mount"));
}

TEST_F(Nfs, MountsTheShareStandIn)
{
    service_kit::BoardRoot b;
    for (const char *t : {"/bin/mkdir", "/bin/umount", "/bin/ping", "/bin/mount"})
        b.tool(t);
    b.tool("/usr/sbin/rpcinfo", 0, "echo '    100003    3   udp   2049  nfs'");
    ktr_strncpy(GL_NFS_Server, "127.0.0.9", sizeof GL_NFS_Server);
    EXPECT_EQ(NFS_Mount(), 0);
    EXPECT_EQ(GL_NFS_Mounted, 1);
    std::string mp = b.root.at("/var/nfs");
    // The server text and the share form one argument, and the mount point carries the root's
    // path.
    EXPECT_EQ(b.args("mount"), call({"mount", "-t", "nfs", "127.0.0.9:/ktrfiles", mp.c_str(), "-o", "retrans=5,soft"}));
    EXPECT_EQ(b.args("rpcinfo"), call({"rpcinfo", "-p", "127.0.0.9"}));
    // Both values differ from the defaults, so the checks after the unmount show that they were
    // really reset: a device set to the share falls back to HDD, and the folder to SYSTEM.
    ktr_strncpy(GL_FileDevice[1], "NFS", sizeof GL_FileDevice[1]);
    ktr_strncpy(GL_FileFolder[3], "MINE", sizeof GL_FileFolder[3]);
    EXPECT_EQ(NFS_UnMount(), 0);
    EXPECT_EQ(GL_NFS_Mounted, 0);
    EXPECT_STREQ(GL_FileDevice[0], "Register");
    EXPECT_STREQ(GL_FileDevice[1], "HDD");
    EXPECT_STREQ(GL_FileDevice[2], "Register");
    EXPECT_STREQ(GL_FileFolder[3], "SYSTEM");
}

TEST_F(Nfs, NoShareServiceNoMount)
{
    service_kit::BoardRoot b;
    for (const char *t : {"/bin/mkdir", "/bin/umount", "/bin/ping", "/bin/mount"})
        b.tool(t);
    // This differs from the answer in the test above only in tcp instead of udp, and that alone
    // must prevent the mount.
    b.tool("/usr/sbin/rpcinfo", 0, "echo '    100003    3   tcp   2049  nfs'");
    ktr_strncpy(GL_NFS_Server, "127.0.0.9", sizeof GL_NFS_Server);
    EXPECT_EQ(NFS_Mount(), -1);
    EXPECT_FALSE(b.called("mount"));
}

// A server text that is no address or host name is refused before any
// tool starts: not even the mount point is made or unmounted.
TEST_F(Nfs, ServerTextNeverReachesAShellOrAnOption)
{
    service_kit::BoardRoot b;
    for (const char *t : {"/bin/mkdir", "/bin/umount", "/bin/ping", "/usr/sbin/rpcinfo", "/bin/mount"})
        b.tool(t);
    // Every stand-in records its runs below /var/tmp of the root.
    auto records = [&] {
        std::vector<std::string> out;
        // The iterator throws if the folder is missing, so the root must already hold /var/tmp
        // even when no tool has run.
        for (const auto &e : std::filesystem::directory_iterator(b.root.at("/var/tmp"))) {
            const std::string name = e.path().filename().string();
            if (name.ends_with(".args") || name.ends_with(".calls"))
                out.push_back(name);
        }
        return out;
    };
    // Covers a leading dash, shell characters, blanks, a line break and the empty text. The list
    // of records must stay empty after each one, so a single run for an earlier entry would fail
    // all the later ones too.
    for (const char *bad : {"-f", "1.2.3.4;reboot", "a b", "$(x)", "", "10.1.1.1|x", "host\nx", "`id`", "a>b"}) {
        ktr_strncpy(GL_NFS_Server, bad, sizeof GL_NFS_Server);
        GL_NFS_Mounted = 0;
        EXPECT_EQ(NFS_Mount(), -1) << bad;
        EXPECT_EQ(GL_NFS_Mounted, 0) << bad;
        EXPECT_EQ(records(), std::vector<std::string>{}) << bad;
    }
}

TEST(TouchBeep, CarriageReturnFirst)
{
    service_kit::BoardRoot b;
    // A plain file takes the place of the serial port, so the bytes sent can be read back. It is
    // emptied before the second call so that only that call's bytes are compared.
    b.root.write("/dev/ttyS1", "");
    int old = GL_TouchBuzz;
    GL_TouchBuzz = 1;
    SetTouchBeep();
    EXPECT_EQ(b.root.read("/dev/ttyS1"), "\rGO7\r");
    b.root.write("/dev/ttyS1", "");
    GL_TouchBuzz = 0;
    SetTouchBeep();
    EXPECT_EQ(b.root.read("/dev/ttyS1"), "\rGO6\r");
    GL_TouchBuzz = old;
}

TEST(UsbSync, UnmountsOnlyACardFolder)
{
    service_kit::BoardRoot b;
    b.tool("/bin/umount");
    char old[256];
    ktr_strncpy(old, GL_ImportDataPath, sizeof old);
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
    EXPECT_EQ(UsbSync(), 0);
    std::string mp = b.root.at("/mnt/usb/usb1");
    EXPECT_EQ(b.args("umount"), call({"umount", mp.c_str()}));
    // Given to umount, -a would mean every mounted file system. The call still returns 0, so the
    // result does not tell whether anything was unmounted; the record does, with just the folder
    // and the end mark of the first call.
    ktr_strncpy(GL_ImportDataPath, "-a", sizeof GL_ImportDataPath);
    EXPECT_EQ(UsbSync(), 0);
    EXPECT_EQ(b.args("umount").size(), 2u);
    ktr_strncpy(GL_ImportDataPath, old, sizeof GL_ImportDataPath);
}

struct CfgRow {
    const char *line;
    const char *keyword, *value;
};

class InstallCfg : public ::testing::TestWithParam<CfgRow> {};

TEST_P(InstallCfg, SplitsALine)
{
    menu_kit::ScratchDir dir;
    dir.write("install.cfg", GetParam().line);
    FILE *f = std::fopen("install.cfg", "r");
    ASSERT_NE(f, nullptr);
    char *k = nullptr, *v = nullptr;
    // One line was read, so the result is 1 and both pointers are set; at the end of the file the
    // next call returns 0.
    EXPECT_EQ(AnalyzeInstallCFG(f, &k, &v), 1);
    EXPECT_STREQ(k, GetParam().keyword);
    EXPECT_STREQ(v, GetParam().value);
    EXPECT_EQ(AnalyzeInstallCFG(f, &k, &v), 0);
    std::fclose(f);
}

// Leading blanks are skipped, the keyword ends at the next blank, and the value is the rest of the
// line with its inner blanks but without "\r\n". A lone keyword gives an empty value, not null.
// The byte A0 counts as a blank; in these literals it must not be followed by a hex digit, which
// would become part of the escape.
INSTANTIATE_TEST_SUITE_P(Rows, InstallCfg,
                         ::testing::Values(CfgRow{"PACKAGE qx2-2.0.rpm\n", "PACKAGE", "qx2-2.0.rpm"},
                                           CfgRow{"  TITLE   Menu update 2\r\n", "TITLE", "Menu update 2"},
                                           CfgRow{"KEY\n", "KEY", ""},
                                           CfgRow{"\xA0NAME\xA0value x\n", "NAME", "value x"}));

} // namespace
