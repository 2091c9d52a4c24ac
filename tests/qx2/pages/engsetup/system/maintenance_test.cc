// System Maintenance in process: the clock setting through the date tool,
// the memory-card list from the mount-point table, Set Primary, the card
// format's device, the disk usage read from df, the HDD Format condition,
// the USB time-outs and the locked page.
#include "tests/qx2/pages/engsetup/system/sys_fixture.h"

#include "qx2/runtime/info.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>

namespace {

using namespace sys_fixture;
using sysmainte::DiskFormatMax;

constexpr uint32_t kPage = 0x73170000;
// A macro and not a constant, because the tests append the button name by joining string literals,
// as in SM "@Format".
#define SM "LOCAL@Engineering Setup@System@Maintenance"

class Maintenance : public SysPage {
protected:
    void SetUp() override
    {
        SysPage::SetUp();
        root.mkdirs("/var/tmp");
        root.mkdirs("/var/log");
        for (const char *t : {"/bin/date", "/sbin/hwclock", "/sbin/sfdisk", "/usr/sbin/install-var",
                              "/usr/sbin/install-data", "/sbin/reboot"})
            root.stand_in_tool(t);
        df("/dev/hda3 1000 200 800 20% /mnt/data");
        GL_ImportDataPath[0] = 0;
        GL_FormatCommand[0] = 0;
    }
    // A df stand-in printing a header and `line`.
    void df(const std::string &line)
    {
        root.mkdirs("/bin");
        std::remove(root.at("/bin/df").c_str()); // never write through a link to the host's tool
        // The line is placed between single quotes in the shell script, so it must not contain one
        // itself.
        root.write("/bin/df", "#!/bin/sh\necho 'Filesystem 1M-blocks Used Available Use% Mounted on'\necho '" +
                                   line + "'\n");
        ::chmod(root.at("/bin/df").c_str(), 0755);
    }
    // Writes a mount table with n cards after a comment line that must not count as a card.
    // cards(2) gives card0 on /dev/sda1 and card1 on /dev/sdb1; the letter is 'a' + i, so n must
    // not exceed 26.
    void cards(int n)
    {
        root.mkdirs("/etc");
        std::string text = "# memory cards\n";
        for (int i = 0; i < n; i++)
            text += "card" + std::to_string(i) + " -fstype=vfat :/dev/sd" + std::string(1, char('a' + i)) + "1\n";
        root.write("/etc/auto.misc", text);
    }
    // An empty result means that the tool was never run. A run without arguments still leaves a
    // line, so it reads as "\n".
    std::string calls(const std::string &tool) const
    {
        return root.exists("/var/tmp/" + tool + ".calls") ? root.read("/var/tmp/" + tool + ".calls") : "";
    }
    // Looks up the Yes key in the open window's own key table, which ends at a code of 0 or less,
    // and touches it just inside its corner. It then ticks until the question is gone, for at most
    // 20 seconds, because the work behind it runs outside tools. Running out of time is not
    // reported here but shows in the caller's checks.
    void yes()
    {
        const WindowKeyRow *y = nullptr;
        for (const WindowKeyRow *r = Window_Keys(); r && r->code > 0; r++)
            if (r->code == 0x10)
                y = r;
        ASSERT_NE(y, nullptr);
        touch(WinX + y->x + 2, WinY + y->y + 2);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (GetWindow() == 5 && std::chrono::steady_clock::now() < deadline)
            tick(10);
    }
};

TEST_F(Maintenance, WithoutCardsTheListIsEmptyAndTheCardButtonsGrey)
{
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(DiskFormatMax, 0);
    EXPECT_EQ(LS_GetNData(2), 0);
    EXPECT_EQ(button_state(34), 1);
    EXPECT_EQ(button_state(35), 1);
    EXPECT_EQ(button_state(33), 0);
    EXPECT_EQ(std::string(NB_GetTitle()), "Time/Date");
    EXPECT_EQ(LS_GetData(1, 0, 0), std::string("Current"));
    EXPECT_EQ(LS_GetData(1, 0, 1), std::string("Set"));
    // The seconds stand at positions 13 and 14 of a text such as "Dec 12 07:05:00 2026", and they
    // start at zero.
    EXPECT_EQ(std::string(sysmainte::TimeSetStr).substr(13, 2), "00") << sysmainte::TimeSetStr;
}

TEST_F(Maintenance, CardsAreListedAndSetPrimarySendsTheImportPath)
{
    cards(3);
    // The import path ends in a slash and the listed mount points do not, yet card1 must still be
    // marked as primary.
    ktr_strncpy(GL_ImportDataPath, "/mnt/usb/card1/", sizeof GL_ImportDataPath);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(DiskFormatMax, 3);
    // The arguments are list, column and row, so this is the mount point in the third row.
    EXPECT_EQ(LS_GetData(2, 0, 2), std::string("/mnt/usb/card2"));
    EXPECT_EQ(LS_GetData(2, 1, 1), std::string("Pr."));
    EXPECT_EQ(LS_GetData(2, 1, 0), std::string(""));
    EXPECT_EQ(button_state(34), 0);
    knob(0x05, 3);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(NB_GetVar(0x15), 3);
    knob(0x05, 4); // beyond the cards: ignored
    EXPECT_EQ(LS_GetNowLine(2), 2);
    sent();
    press(SM "@Primary");
    EXPECT_EQ(puts(), std::vector<std::string>{"put Info@Operation Setup Data@Import Path#/mnt/usb/card2/"});
    EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/card2/");
    // The mark moves with the new path, and the row that had it before is emptied.
    EXPECT_EQ(LS_GetData(2, 1, 2), std::string("Pr."));
    EXPECT_EQ(LS_GetData(2, 1, 1), std::string(""));
}

TEST_F(Maintenance, FormattingTheCardOnRowTenUsesSdb)
{
    cards(11);
    root.mkdirs("/usr/sbin");
    root.stand_in_tool("/usr/sbin/cardformat");
    // The configured command brings its own options, and the device is added as the last argument.
    ktr_strncpy(GL_FormatCommand, "/usr/sbin/cardformat -F 32", sizeof GL_FormatCommand);
    ASSERT_EQ(open(kPage), kPage);
    knob(0x15, 11);
    press(SM "@Format");
    ASSERT_EQ(GetWindow(), 5);
    yes();
    EXPECT_EQ(calls("cardformat"), "-F 32 /dev/sdb\n");
    EXPECT_EQ(GetWindow(), 4); // "Success!!"
    // The result box has to go before the page can take the next press.
    CloseWindow();
    knob(0x15, 9);
    press(SM "@Format");
    yes();
    // The calls file keeps growing, so the first run's line is still there. Knob 9 is row 8, and
    // 'a' + 8 gives sdi.
    EXPECT_EQ(calls("cardformat"), "-F 32 /dev/sdb\n-F 32 /dev/sdi\n");
}

TEST_F(Maintenance, AFailedDateStillSendsTheTimeAndWritesTheClock)
{
    // The second argument is the exit status, so date records its call and then fails.
    root.stand_in_tool("/bin/date", 1);
    ASSERT_EQ(open(kPage), kPage);
    knob(0x01, 7);
    knob(0x02, 5);
    knob(0x11, 12);
    knob(0x12, 12);
    knob(0x13, 2026);
    // Hour 7 and minute 5 are written with two digits, and the seconds stay at 00.
    EXPECT_EQ(std::string(sysmainte::TimeSetStr), "Dec 12 07:05:00 2026");
    sent();
    press(SM "@SetTime");
    const std::vector<std::string> p = puts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].rfind("put Engineering Setup@System@Maintenance@DateTime#", 0), 0u);
    const std::string d = calls("date");
    EXPECT_EQ(d.substr(0, 6), "-u -s ");
    EXPECT_NE(d.find("Dec 12 07:05:00 2026 UTC"), std::string::npos) << d;
    // The hardware clock is written although date has failed, and the error box comes on top of
    // that.
    EXPECT_EQ(calls("hwclock"), "--systohc\n");
    EXPECT_EQ(GetWindow(), 4); // "Error: Wrong Format."
}

TEST_F(Maintenance, DiskUsageComesFromDfOrShowsDashes)
{
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(LS_GetData(3, 0, 0), std::string("HDD"));
    EXPECT_STREQ(sysmainte::HDD_Size, "1000");
    EXPECT_STREQ(sysmainte::HDD_Used, "200");
    EXPECT_STREQ(sysmainte::HDD_Free, "800");
    EXPECT_EQ(LS_GetNData(3), 1) << "no Network row while the share is not mounted";
    // The page reads df through a temporary file and must not leave it behind.
    EXPECT_FALSE(root.exists(GL_TempFile));
    root.write("/var/log/.datadiskerror", "");
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_STREQ(sysmainte::HDD_Size, "--");
    EXPECT_STREQ(sysmainte::HDD_Free, "--");
}

// The df reader on its own: the second line, the file system skipped, at
// most 78 characters scanned and 15 kept of a field.
TEST(MaintenanceDfOutput, TakesSizeUsedAndFreeFromTheSecondLine)
{
    // In the second line, 70 blanks, the six characters of /dev/x and one blank make 77, so the 1
    // of "1000" is the last character within the limit of 78.
    const std::string at78 = "h\n" + std::string(70, ' ') + "/dev/x 1000 200 800 20% /\n";
    // The explicit length carries the text past its embedded NUL. It counts 20 bytes with the
    // literal's closing NUL.
    const std::string nul = std::string("h\n/dev/a 10\0 20 30\n", 20);
    // fields is the number of values found, and those not found read "--". The 20-digit size is
    // cut to its first 15 digits. An empty second line gives 0, as the reader does not go on to
    // the third.
    struct Case {
        std::string out;
        int fields;
        const char *size, *used, *free_;
    } cases[] = {
        {"Filesystem 1M-blocks Used Available Use% Mounted on\n/dev/hda3 1000 200 800 20% /mnt/data\n", 3, "1000",
         "200", "800"},
        {"h\n  /dev/hda3\t 12\t34 56\n", 3, "12", "34", "56"},
        {"h\n/dev/hda3 12345678901234567890 2 3\n", 3, "123456789012345", "2", "3"},
        {"h\n/dev/hda3 1000 200", 2, "1000", "200", "--"},
        {"Filesystem 1M-blocks Used Available Use% Mounted on", 0, "--", "--", "--"},
        {"h\n\n/dev/hda3 1 2 3\n", 0, "--", "--", "--"},
        {at78, 1, "1", "--", "--"},  // column 78 cuts "1000" after its first digit
        {nul, 1, "10", "--", "--"},  // the text ends at the NUL
        {"", 0, "--", "--", "--"},
    };
    for (const Case &c : cases) {
        // Room for the 15 characters kept and the closing NUL.
        char size[16], used[16], free_[16];
        EXPECT_EQ(sysmainte::df_fields(c.out.data(), c.out.size(), size, used, free_), c.fields) << c.out;
        EXPECT_STREQ(size, c.size) << c.out;
        EXPECT_STREQ(used, c.used) << c.out;
        EXPECT_STREQ(free_, c.free_) << c.out;
    }
}

TEST_F(Maintenance, UsbRefreshRepliesFillTheCardTableAndRefuseIndexesOutsideIt)
{
    ASSERT_EQ(open(kPage), kPage);
    press(SM "@Refresh");
    // The pane's id is kept in a local so that the same pane can be checked after the refresh has
    // ended.
    const int pro = sysmainte::Pro_id;
    ASSERT_TRUE(Pane_Exist(pro));
    // The fields are index, device, size, used, free and mount point. The index decides the place
    // in the table, so replies may come in any order, here 1 before 0.
    sysmainte::usb_refresh_reply("1,sdb1,1000,200,800,/mnt/usb/card1");
    sysmainte::usb_refresh_reply("0,sda1,0,5,5,/mnt/usb/card0");
    EXPECT_EQ(DiskFormatMax, 2);
    EXPECT_STREQ(sysmainte::DiskFormat[1].size, "1000");
    EXPECT_STREQ(sysmainte::DiskFormat[1].free, "800");
    EXPECT_STREQ(sysmainte::DiskFormat[0].size, "") << "no sizes for a card of size 0";
    // Compares the table byte for byte, so that a refused reply is caught if it touches any field
    // of any entry.
    const std::string kept(reinterpret_cast<const char *>(sysmainte::DiskFormat), sizeof sysmainte::DiskFormat);
    // Refused are an index just past the last one, a negative one, a word, a number too large for
    // an integer, an empty index and a reply without its mount point.
    for (const char *bad : {"32,sdz1,1,1,1,/mnt/usb/x", "-1,sdz1,1,1,1,/mnt/usb/x", "x,sdz1,1,1,1,/mnt/usb/x",
                            "99999999999999999999,sdz1,1,1,1,/mnt/usb/x", ",sdz1,1,1,1,/mnt/usb/x",
                            "1,sdz1,1,1,1"}) {
        sysmainte::usb_refresh_reply(bad);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(sysmainte::DiskFormat), sizeof sysmainte::DiskFormat),
                  kept)
            << bad;
        EXPECT_EQ(DiskFormatMax, 2) << bad;
        // A bad entry is skipped and does not end the refresh, so the pane must stay up for the
        // replies that follow.
        EXPECT_TRUE(Pane_Exist(pro)) << bad;
    }
    EXPECT_NE(log().find("USB refresh: entry index [32] outside 0-31"), std::string::npos);
    // This reply ends the refresh: the pane closes, the timeout stops and no label is left
    // waiting.
    sysmainte::usb_refresh_reply("OK");
    EXPECT_FALSE(Pane_Exist(pro));
    EXPECT_EQ(sysmainte::USB_Timeout_refresh, 0);
    EXPECT_EQ(sysmainte::can_label, -1);
    // Gives the page a turn to bring the new table into the list before the cells are read.
    tick(10);
    EXPECT_EQ(LS_GetData(2, 0, 1), std::string("/mnt/usb/card1"));
    EXPECT_EQ(LS_GetData(2, 5, 0), std::string("sda1"));
    EXPECT_EQ(LS_GetData(2, 2, 1), std::string("1000"));
    EXPECT_EQ(button_state(34), 0);
    EXPECT_EQ(NB_GetVar(0x15), 1);
}

TEST_F(Maintenance, HddFormatNeedsADiskErrorMarker)
{
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(button_state(49), 1) << "the disk answers, but no marker";
    root.write("/var/log/.tmpdiskerror", "");
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(button_state(49), 0);
    // The marker is still there, so the failing sfdisk alone has to grey the button. Both
    // conditions must hold for a format.
    root.stand_in_tool("/sbin/sfdisk", 1);
    ASSERT_EQ(open(kPage), kPage);
    EXPECT_EQ(button_state(49), 1) << "the disk does not answer";
}

TEST_F(Maintenance, HddFormatRunsTheInstallToolsForTheMarkedDisks)
{
    root.write("/var/log/.tmpdiskerror", "");
    ASSERT_EQ(open(kPage), kPage);
    // Exit status 3 stands for a failed installation.
    root.stand_in_tool("/usr/sbin/install-var", 3);
    press(SM "@HDD Format");
    ASSERT_EQ(GetWindow(), 5);
    yes();
    EXPECT_EQ(calls("install-var"), "\n");
    // Only the system disk's marker was written, so the data disk must be left alone.
    EXPECT_EQ(calls("install-data"), "");
    EXPECT_EQ(GetWindow(), 4); // "Failure.\n\nHDD device is busy."
    EXPECT_EQ(calls("reboot"), "");
}

// Both disks marked: the data disk is installed after the system disk
// failed, and the format still fails, with no reboot.
TEST_F(Maintenance, HddFormatFailsWhenAnyInstallFails)
{
    root.write("/var/log/.tmpdiskerror", "");
    root.write("/var/log/.datadiskerror", "");
    ASSERT_EQ(open(kPage), kPage);
    root.stand_in_tool("/usr/sbin/install-var", 3);
    press(SM "@HDD Format");
    ASSERT_EQ(GetWindow(), 5);
    yes();
    EXPECT_EQ(calls("install-var"), "\n");
    EXPECT_EQ(calls("install-data"), "\n");
    EXPECT_EQ(GetWindow(), 4); // "Failure.\n\nHDD device is busy."
    EXPECT_EQ(calls("reboot"), "");
    // A reboot could also be asked for by a line to the daemon, so that way is checked besides the
    // local tool.
    EXPECT_TRUE(starting(sent(), "put File@Download@ControlPanel@Reboot").empty());
}

TEST_F(Maintenance, UsbRequestsTimeOutAfterFiveMinutes)
{
    ASSERT_EQ(open(kPage), kPage);
    sent();
    press(SM "@Refresh");
    EXPECT_FALSE(starting(sent(), "put File@Access@USB Storage Refresh#L").empty());
    const int pro = sysmainte::Pro_id;
    ASSERT_TRUE(Pane_Exist(pro));
    EXPECT_EQ(sysmainte::USB_Timeout_refresh, 300000);
    // The message carries the elapsed milliseconds. Of the 300000, 299990 leave 10, so the pane is
    // still up, and the next 10 bring the count to zero.
    lmsg(MSG_PANEDONE, 299990);
    EXPECT_TRUE(Pane_Exist(pro));
    lmsg(MSG_PANEDONE, 10);
    EXPECT_EQ(sysmainte::USB_Timeout_refresh, 0);
    EXPECT_EQ(sysmainte::can_label, -1);

    press(SM "@Reload USB Driver");
    ASSERT_GE(sysmainte::Reload_PaneID, 0);
    // The reload asks first, and its timeout starts only when the question is answered.
    answer(sysmainte::Reload_PaneID, 1);
    EXPECT_EQ(sysmainte::USB_Timeout, 300000);
    // Read again here, because the reload has put up a progress pane of its own.
    const int pro2 = sysmainte::Pro_id;
    answer(pro2, 1); // Cancel
    EXPECT_EQ(sysmainte::USB_Timeout, 0);
    EXPECT_EQ(sysmainte::can_label, -1);
}

TEST_F(Maintenance, ALockedPageKeepsOnlyThePageJumpsAndTheMountPointKnob)
{
    lock_file(root, {kPage}, 1);
    // Cards are present, so buttons 34 and 35 can be grey only because of the lock.
    cards(2);
    ASSERT_EQ(open(kPage), kPage);
    for (int id : {17, 33, 34, 35, 36, 37, 49})
        EXPECT_EQ(button_state(id), 1) << id;
    for (int id : {38, 54})
        EXPECT_EQ(button_state(id), 0) << id;
    EXPECT_EQ(std::string(NB_GetTitle()), "");
    // A result of -1 means that no knob carries this name. The mount-point knob must still be
    // found on 0x05.
    EXPECT_EQ(NB_GetKnob_info("Hour", nullptr, nullptr, 0), -1);
    EXPECT_EQ(NB_GetKnob_info("Mount Point", nullptr, nullptr, 0), 0x05);
}

} // namespace
