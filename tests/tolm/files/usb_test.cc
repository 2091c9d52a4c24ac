#include <cstring>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "tests/tolm/support/tolm_kit.h"
#include "tolm/files/usb.h"
#include "tolm/requests/queue.h"

namespace {

TEST(Usb, DeviceBehindAPath)
{
    struct {
        const char *path;
        int result;
        const char *dev;
    } cases[] = {
        {"/mnt/usb/usb2/a.SFM", 0, "/dev/sdc1"}, {"/mnt/usb/dos0/x", 0, "/dev/sda"},
        {"/mnt/usb/other/x", -1, ""},            {"/var/tmp/x", -1, ""},
        {"/mnt/usb/usbX/x", -1, ""},             {"/bin/tar zcf /mnt/usb/dos1/a.tgz", 0, "/dev/sdb"},
        {"/mnt/usb/usb99/x", -1, ""},
    };
    for (const auto &c : cases) {
        char dev[32] = "";
        EXPECT_EQ(usb_device_of_path(c.path, dev, sizeof dev), c.result) << c.path;
        if (c.result == 0) {
            EXPECT_STREQ(dev, c.dev) << c.path;
        }
    }
}

TEST(Usb, PresenceTest)
{
    tolm_kit::RootScope rs;
    rs.root.write("/dev/sdc1", "x");
    rs.root.write("/dev/sda", "");
    EXPECT_EQ(is_usbdev_exist("/mnt/usb/usb2/a"), 1);
    EXPECT_EQ(is_usbdev_exist("/mnt/usb/dos0/a"), 0); // opens, but nothing to read
    EXPECT_EQ(is_usbdev_exist("/mnt/usb/usb1/a"), 0);
    EXPECT_EQ(is_usbdev_exist("/mnt/usb/other/a"), 0);
    EXPECT_EQ(is_usbdev_exist("/var/tmp/a"), 1);
    EXPECT_EQ(usb_mediacheck("/var/tmp/a", "/mnt/usb/usb2/b"), 0);
    EXPECT_EQ(usb_mediacheck("/mnt/usb/usb2/b", "/mnt/usb/usb3/b"), -1);
    EXPECT_EQ(usb_mediacheck(nullptr, nullptr), 0);
    EXPECT_EQ(is_usbpath("/x/mnt/usb/y"), 1);
    char out[16];
    abstract_usbpath("/mnt/usb/usb1/dir/file", out, sizeof out);
    EXPECT_STREQ(out, "/mnt/usb/usb1/");
}

TEST(Usb, FileChecks)
{
    tolm_kit::RootScope rs;
    rs.root.write("/mnt/data/f", "12345");
    EXPECT_EQ(is_directory("/mnt/data"), 1);
    EXPECT_EQ(is_directory("/mnt/data/f"), 0);
    EXPECT_EQ(is_directory("/mnt/data/none"), -1);
    EXPECT_EQ(is_file_exist("/mnt/data/f"), 1);
    EXPECT_EQ(is_file_exist("/mnt/data/none"), 0);
    EXPECT_EQ(get_localfile_size("/mnt/data/f"), 5);
    EXPECT_GT(get_localfs_blocksize("/mnt/data"), 0);
    EXPECT_GE(get_localfs_freeblocks("/mnt/data"), 0);
    EXPECT_GE(get_localfs_freesize("/mnt/data"), 0);
    EXPECT_EQ(get_localfile_size("/mnt/usb/usb0/f"), -1);
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_COPY, 1);
    EXPECT_EQ(check_freespace(&r, "/mnt/data", "/mnt/data/f"), 0);
    EXPECT_EQ(check_freespace(&r, "/mnt/data", "/mnt/data/none"), 8);
    EXPECT_EQ(r.status, FILEXFER_ERROR);
    EXPECT_EQ(r.reply_status, 8);
}

TEST(Usb, FreeSpaceRule)
{
    struct {
        long long size;
        long bs, freeblocks;
        int verdict;
        long long needed;
    } cases[] = {
        {40000, 4096, 10, 0, 10}, {41000, 4096, 10, 9, 11}, {0, 4096, 0, 0, 1}, {10, 4096, 10, 0, 1},
        {11, 4096, 0, 9, 1},
    };
    for (const auto &c : cases) {
        long long needed = 0;
        EXPECT_EQ(freespace_verdict(c.size, c.bs, c.freeblocks, &needed), c.verdict) << c.size;
        EXPECT_EQ(needed, c.needed) << c.size;
    }
}

class UsbScan : public ::testing::Test {
protected:
    void SetUp() override
    {
        rs = std::make_unique<tolm_kit::RootScope>();
        // df prints a header and one line per mount point named in its last
        // argument; the mount table of the test lives in df.table.
        rs->root.write("/bin/df", "#!/bin/sh\nfor a; do last=$a; done\necho \"$last\" >> '" + rs->root.path() +
                                      "/var/tmp/df.calls'\n"
                                      "line=$(grep \"^$last \" '" +
                                      rs->root.path() +
                                      "/var/tmp/df.table' | cut -d' ' -f2-)\n"
                                      "[ -n \"$line\" ] || exit 1\necho 'Filesystem 1K-blocks Used Available Use% "
                                      "Mounted'\necho \"$line\"\n");
        chmod(rs->root.at("/bin/df").c_str(), 0755);
        for (const char *t : {"/bin/sync", "/bin/umount", "/bin/mkdir", "/sbin/rmmod", "/sbin/modprobe"})
            rs->root.stand_in_tool(t);
    }
    std::string mnt(const char *key) { return rs->root.at(std::string("/mnt/usb/") + key); }
    std::unique_ptr<tolm_kit::RootScope> rs;
};

TEST_F(UsbScan, MountTableKeysAndDoubles)
{
    rs->root.write("/etc/auto.misc", "# comment\nusb0 -fstype=vfat :/dev/sda1\ndos0 -fstype=vfat :/dev/sda\n"
                                     "usb10 x\nusb9 x\n dos1 x\nusb1 -fstype=vfat :/dev/sdb1\n");
    rs->root.write("/dev/sda", "disk");
    rs->root.write("/dev/sdb", "disk");
    rs->root.write("/var/tmp/df.table", mnt("dos0") + " /dev/sda 1000 10 990 1% /mnt/usb/dos0\n");
    UsbInfoEntry *t = GetUSBStorageInfo();
    // usb0: dos0 measures, so usb0 is "=="; dos0 measured; usb1: df fails -> "==".
    EXPECT_STREQ(t[0].dev, "==");
    EXPECT_STREQ(t[0].mnt, "/mnt/usb/usb0");
    EXPECT_STREQ(t[1].dev, "/dev/sda");
    EXPECT_EQ(t[1].size, 1000);
    EXPECT_EQ(t[1].avail, 990);
    EXPECT_STREQ(t[2].dev, "==");
    EXPECT_STREQ(t[2].mnt, "/mnt/usb/usb1");
    EXPECT_EQ(t[3].mnt[0], '\0');
    // Refresh: the two "==" entries are doubles: SYSTEM under the second,
    // both unmounted, then 32 lines.
    EXPECT_EQ(get_usb_info_list("/var/tmp/00000009.status"), 0);
    std::string calls = rs->root.read("/var/tmp/umount.calls");
    EXPECT_EQ(calls, mnt("usb0") + "\n" + mnt("usb1") + "\n");
    EXPECT_EQ(rs->root.read("/var/tmp/mkdir.calls"), "-p " + mnt("usb1") + "/SYSTEM\n");
    std::string status = rs->root.read("/var/tmp/00000009.status");
    int lines = 0;
    std::istringstream in(status);
    std::string l;
    std::getline(in, l);
    EXPECT_EQ(l, "0,==,0,0,0,/mnt/usb/usb0");
    lines = 1;
    while (std::getline(in, l))
        lines++;
    EXPECT_EQ(lines, 32);
    EXPECT_NE(status.find("\n31,,0,0,0,\n"), std::string::npos);
}

TEST_F(UsbScan, AbsentDevicesAndNoMap)
{
    EXPECT_EQ(GetUSBStorageInfo()[0].mnt[0], '\0');
    rs->root.write("/etc/auto.misc", "usb3 x\n");
    UsbInfoEntry *t = GetUSBStorageInfo();
    EXPECT_STREQ(t[0].dev, "--");
    EXPECT_STREQ(t[0].mnt, "/mnt/usb/usb3");
}

TEST_F(UsbScan, InformationFile)
{
    // No storage: the file exists and is empty.
    EXPECT_EQ(get_usb_info("/var/tmp/0000000A.status", 0xA), 0);
    EXPECT_TRUE(rs->root.exists("/var/tmp/0000000A.status"));
    EXPECT_EQ(rs->root.read("/var/tmp/0000000A.status"), "");
    rs->root.write("/proc/scsi/scsi", "Attached devices:\n"
                                      "Host: scsi0 Channel: 00 Id: 00 Lun: 00\n"
                                      "  Vendor: SanDisk  Model: Cruzer           Rev: 1.00\n"
                                      "  Type:   Direct-Access                    ANSI SCSI revision: 02\n"
                                      "Host: scsi1 Channel: 00 Id: 00 Lun: 01\n"
                                      "  Vendor: Other    Model: Stick            Rev: 2.00\n");
    rs->root.write("/proc/scsi/usb-storage-1/1", "   Attached: No\n");
    std::string sector(22, '\0');
    sector[21] = static_cast<char>(0xF8);
    rs->root.write("/dev/sda", sector);
    rs->root.write("/var/tmp/df.table", mnt("dos0") + " /dev/sda 2000 500 1500 25% /mnt/usb/dos0\n");
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_USBSTORAGEINFO, 0x1234);
    do_fio_usbstorageinfo(&r);
    EXPECT_EQ(rs->root.read("/var/tmp/00001234.status"),
              "00001234,0,0,/mnt/usb/dos0,F8,2000,500,1500,SanDisk/Cruzer\n");
    ASSERT_NE(tlmsendqueue[0], nullptr);
    TlmQueueRecord sent;
    memcpy(&sent, tlmsendqueue[0]->data, sizeof sent);
    EXPECT_EQ(sent.status, FILEXFER_END);
    EXPECT_EQ(sent.reply_option, 1);
}

TEST_F(UsbScan, ReloadRunsTheDriverCommands)
{
    setenv("PANEL_TIME_SCALE_PCT", "1", 1);
    TlmQueueRecord r = tolm_kit::make_record(INDX_FILE_USB_STORAGE_RELOAD, 3);
    do_fio_usbstoragereload(&r);
    unsetenv("PANEL_TIME_SCALE_PCT");
    EXPECT_EQ(rs->root.read("/var/tmp/rmmod.calls"), "usb-storage\nusb-uhci\n");
    EXPECT_EQ(rs->root.read("/var/tmp/modprobe.calls"), "usb-uhci\nusb-storage\n");
    EXPECT_EQ(r.status, FILEXFER_END);
    EXPECT_EQ(r.reply_option, 0);
}

} // namespace
