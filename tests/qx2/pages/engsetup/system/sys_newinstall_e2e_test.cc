// End to end inside a private network namespace, with the test process as
// the menu (its runtime in process, dialled straight to Varnix, which hands
// the file requests to tolm): the New Install page finds the card's
// packages through tolm's find, fetches the switcher's version and status
// files from its FTP server, proposes the newest fitting package and lists
// the others in rank order; an install run sends the package's file to the
// switcher's processor, and a file the processor never reports leaves the
// run to give the unit up as failed.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "qx2/draw/window.h"
#include "qx2/install/install.h"
#include "qx2/objects/objects.h"
#include "qx2/pages/engsetup/system/sys_install.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/text.h"
#include "tests/qx2/support/fmem_pump.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace testsupport;
using namespace sysnewinstall;

constexpr uint32_t kPage = 0x73160010;
const std::string kCard = "/mnt/usb/usb1/";

class NewInstallEndToEnd : public fmem_netns_stack::MenuInProcess {
protected:
    void SetUp() override
    {
        MenuInProcess::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        // tolm finds the packages with the real tool; the card's release
        // after an install reaches only the stand-in.
        ASSERT_TRUE(root.wrap_tool("/usr/bin/find"));
        root.stand_in_tool("/bin/umount", 0);
        reset();
        SystemInstall_Reset();
        Err_Clear();
        saved_timeout_ = GL_InstallPutTimeout;
        GL_USB_AutoScan = 0;
        ktr_strncpy(GL_ImportDataPath, "/mnt/usb/usb1", sizeof GL_ImportDataPath);
        // The switcher's version and status files on its FTP server.
        root.write("/ftp/FILES/VERSION.DAT", "Version 1.10.00 (build)\nMAIN CPU:1.10\n");
        root.write("/ftp/FILES/STATUS.DAT", "Mainframe:Serial:0001\nMainframe:Model:KTR-6444A:\n");
        // The card in its slot (tolm reads a byte of its device) with three
        // packages for the switcher.
        root.write("/dev/sdb1", "card");
        package("V200", "TITLE KTR6444A\nVERSION V2.00\nTARGET SWR\nFILE main200.bin\n", "main200.bin");
        package("V120U", "TITLE KTR6444A Upgrade\nVERSION V1.20\nTARGET SWR\nFILE main120u.bin\n", "main120u.bin");
        package("V120F", "TITLE KTR6444A Full\nVERSION V1.20\nTARGET SWR\nFILE main120f.bin\n", "main120f.bin");
    }
    void TearDown() override
    {
        if (fmem_netns_stack::inside()) {
            CreatePage(0x00110000);
            GL_InstallPutTimeout = saved_timeout_;
            reset();
            SystemInstall_Reset();
            Err_Clear();
            Window_Reset();
        }
        MenuInProcess::TearDown();
    }
    // A unit's file as the processors keep them: the file's own name in
    // bytes 8-19 of its header (tolm writes the name there as it puts a
    // file), then the body.
    static std::string unit_file(const std::string &name, const std::string &dir)
    {
        std::string name_field = name;
        name_field.resize(12, '\0');
        return "KTR 0001" + name_field + "SOFTWARE" + "the unit's software of " + dir + "\n";
    }
    void package(const std::string &dir, const std::string &cfg, const std::string &file)
    {
        root.write(kCard + dir + "/install.cfg", cfg);
        root.write(kCard + dir + "/" + file, unit_file(file, dir));
    }
    static int row_of(const char *name)
    {
        for (int r = 0; r < NewInstallMax; r++)
            if (!std::strcmp(NewInstall[r].name, name))
                return r;
        return -1;
    }
    static std::string cell(int list, int col, int row)
    {
        const char *t = LS_GetData(list, col, row);
        return t ? t : "(null)";
    }
    // The page opened, the card scanned and the switcher's two files
    // fetched: the row of SWR1.
    int scan()
    {
        CreatePage(kPage);
        int swr = -1;
        const bool done = fmem_pump::run_until(
            [&] {
                swr = GL_NowPage == kPage && InstFindTimmer == 0 ? row_of("SWR1") : -1;
                return swr >= 0 && NewInstall[swr].model[0] && NewInstall[swr].current[0];
            },
            4 * Long);
        EXPECT_TRUE(done) << "packages " << NewInstallPackageMax << ", rows " << NewInstallMax << "\n"
                          << log(log_size() > 4000 ? log_size() - 4000 : 0);
        return done ? swr : -1;
    }
    static void select(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    static void press(const char *command)
    {
        SendMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(command), reinterpret_cast<intptr_t>("*"), 0, 0);
    }
    static bool error_listed(const std::string &text)
    {
        for (int i = 0; i < Err_GetMax(); i++)
            if (text == Err_GetText(i))
                return true;
        return false;
    }
    // SWR1 marked with its proposed package and the run started as the
    // Execute's yes starts it; returns when the run is over.
    void install_swr1(int swr)
    {
        select(swr);
        press("LOCAL@New Install@Set");
        ASSERT_STREQ(NewInstall[swr].flag, "On");
        for (int r = 0; r < NewInstallMax; r++)
            ASSERT_TRUE(r == swr || std::strcmp(NewInstall[r].flag, "On")) << r;
        newinstall_execute_core_parallel();
    }

    int saved_timeout_ = 0;
};

TEST_F(NewInstallEndToEnd, SwitcherGetsItsModelTheNewestPackageAndTheListInRankOrder)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside(
            "NewInstallEndToEnd.SwitcherGetsItsModelTheNewestPackageAndTheListInRankOrder");
    const int swr = scan();
    ASSERT_GE(swr, 0);
    ASSERT_EQ(NewInstallPackageMax, 3);
    const Row &row = NewInstall[swr];
    EXPECT_STREQ(row.model, "KTR-6444A");
    EXPECT_EQ(row.model_mask, 16);
    EXPECT_STREQ(row.current, "V1.10.00");
    ASSERT_GE(row.package, 0);
    EXPECT_STREQ(NewInstallPackage[row.package].version, "V2.00");
    EXPECT_EQ(cell(1, 3, swr), "V2.00");
    EXPECT_EQ(cell(1, 5, swr), "KTR6444A");
    EXPECT_STREQ(row.flag, "") << "a proposal marks nothing";

    select(swr);
    ASSERT_EQ(NewInstallList2Max, 3);
    const char *const want[3][2] = {{"V2.00", "KTR6444A"}, {"V1.20", "KTR6444A Upgrade"}, {"V1.20", "KTR6444A Full"}};
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(cell(2, 1, i), "SWR") << i;
        EXPECT_EQ(cell(2, 2, i), want[i][0]) << i;
        EXPECT_EQ(cell(2, 3, i), want[i][1]) << i;
    }
    EXPECT_EQ(cell(2, 4, 0), "_ROUNDCHECK");
    // The menu's own row does not take switcher packages.
    select(0);
    EXPECT_EQ(NewInstallList2Max, 0);
}

TEST_F(NewInstallEndToEnd, ReportedFileEndsTheRunWithTheUnitDone)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("NewInstallEndToEnd.ReportedFileEndsTheRunWithTheUnitDone");
    const int swr = scan();
    ASSERT_GE(swr, 0);
    GL_InstallPutTimeout = 60;
    ASSERT_NO_FATAL_FAILURE(install_swr1(swr));
    EXPECT_STREQ(NewInstall[swr].flag, "OK");
    EXPECT_EQ(NewInstall[swr].done_files, 1);
    EXPECT_EQ(NewInstall[swr].all_files, 1);
    EXPECT_EQ(std::string(NewInstall[swr].result), "main200.bin  done.");
    EXPECT_EQ(Err_GetMax(), 0);
    EXPECT_EQ(cpu.puts(), std::vector<std::string>{"main200.bin"});
    EXPECT_EQ(proc_ftp::read_whole(ftp + "/PROC/PUT/main200.bin"), unit_file("main200.bin", "V200"));
    EXPECT_EQ(GetWindow(), 4) << "the outcome box";
    EXPECT_NE(root.read("/var/tmp/umount.calls").find(root.at("/mnt/usb/usb1")), std::string::npos)
        << "the card is released by the stand-in";
}

TEST_F(NewInstallEndToEnd, FileNeverReportedEndsTheRunWithTheUnitFailed)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("NewInstallEndToEnd.FileNeverReportedEndsTheRunWithTheUnitFailed");
    cpu.silent_put("main200.bin");
    const int swr = scan();
    ASSERT_GE(swr, 0);
    GL_InstallPutTimeout = 3;
    ASSERT_NO_FATAL_FAILURE(install_swr1(swr));
    EXPECT_STREQ(NewInstall[swr].flag, "Error");
    EXPECT_EQ(NewInstall_InstallCount_Done, NewInstall_InstallCount_All);
    EXPECT_TRUE(error_listed("[Error] Install failure (SWR1) : code = [Time out]"));
    // The file did reach the processor, which never answered it.
    EXPECT_EQ(cpu.puts(), std::vector<std::string>{"main200.bin"});
    EXPECT_EQ(GetWindow(), 4) << "the outcome box";
}

} // namespace
