// The installer: the package file's FILE lines that could leave the
// package folder are refused, the menu program's packages reach the
// package tool as single arguments, and the checks of target and model.
#include "qx2/install/install.h"

#include "qx2/runtime/log.h"
#include "tests/qx2/pages/engsetup/system/sys_setup_fixture.h"

namespace {

using namespace sys_fixture;
using namespace sys_setup_fixture;

constexpr const char *kCfg = "/mnt/usb/usb1/pkg/install.cfg";

class Installer : public SetupPage {
protected:
    void package(const std::string &body) { root.write(kCfg, body); }
    std::string calls(const std::string &tool) const
    {
        return root.exists("/var/tmp/" + tool + ".calls") ? root.read("/var/tmp/" + tool + ".calls") : "";
    }
};

TEST_F(Installer, FileLinesThatLeaveThePackageFolderRefuseThePackage)
{
    struct Case {
        const char *line;
        bool ok;
    } cases[] = {
        {"FILE a.rpm", true},
        {"FILE bin/a.rpm", true},
        {"FILE bin/a.bin A.BIN", true},
        {"FILE ../a.rpm", false},
        {"FILE bin/../../etc/passwd", false},
        {"FILE /etc/passwd", false},
        {"FILE -rf", false},
        {"FILE a.bin ../A.BIN", false},
        {"FILE a.bin dir/A.BIN", false},
        {"FILE a.bin -x", false},
    };
    for (const Case &c : cases) {
        Err_Clear();
        package(std::string("TITLE WDQ-6474A menu\nVERSION V1.00\nTARGET MENU\n") + c.line + "\n");
        InstallCfg cfg;
        EXPECT_EQ(InstallCfg_Read(kCfg, &cfg), c.ok ? 0 : -1) << c.line;
        EXPECT_EQ(cfg.files.size(), c.ok ? 1u : 0u) << c.line;
        EXPECT_EQ(Err_GetMax() > 0, !c.ok) << c.line;
    }
}

TEST_F(Installer, KeywordsAreReadWithoutRegardToCase)
{
    package("title WDQ-6474A menu\nVersion 1.05\ntarget MENU\nfile a.rpm\n");
    InstallCfg cfg;
    ASSERT_EQ(InstallCfg_Read(kCfg, &cfg), 0);
    EXPECT_STREQ(cfg.title, "WDQ-6474A menu");
    EXPECT_STREQ(cfg.version, "1.05");
    EXPECT_STREQ(cfg.target, "MENU");
    ASSERT_EQ(cfg.files.size(), 1u);
    EXPECT_EQ(cfg.files[0].destination, "a.rpm");
}

TEST_F(Installer, MenuPackagesGoToThePackageToolAsOneArgumentEach)
{
    root.stand_in_tool("/bin/rpm");
    root.mkdirs("/mnt/usb/usb1/pkg/odd;x");
    package("TITLE WDQ-6474A menu\nVERSION V1.00\nTARGET MENU\nFILE gui.rpm\nFILE odd;x/if.rpm\n");
    EXPECT_EQ(SystemInstall(kCfg, 0, nullptr), 0);
    const std::string dir = root.path() + "/mnt/usb/usb1/pkg/";
    EXPECT_EQ(calls("rpm"), "-Uvh --force " + dir + "gui.rpm\n-Uvh --force " + dir + "odd;x/if.rpm\n");
    EXPECT_FALSE(root.exists("/x"));
}

TEST_F(Installer, FailingPackageToolFailsTheInstallWithAnError)
{
    root.stand_in_tool("/bin/rpm", 1);
    package("TITLE WDQ-6474A menu\nVERSION V1.00\nTARGET MENU\nFILE gui.rpm\nFILE if.rpm\n");
    Err_Clear();
    EXPECT_EQ(SystemInstall(kCfg, 0, nullptr), -1);
    EXPECT_EQ(calls("rpm"), "-Uvh --force " + root.path() + "/mnt/usb/usb1/pkg/gui.rpm\n") << "stops at the first";
    ASSERT_GT(Err_GetMax(), 0);
    EXPECT_EQ(std::string(Err_GetText(0)).rfind("[Error]", 0), 0u);
}

TEST_F(Installer, ChecksOfFileTargetAndPanelModel)
{
    root.stand_in_tool("/bin/rpm");
    package("TITLE LQP menu\nVERSION V1.00\nTARGET MENU\nFILE gui.rpm\n");
    EXPECT_EQ(SystemInstall(kCfg, 0, nullptr), -2) << "a package for the other panel model";
    EXPECT_EQ(SystemInstall_for_parallel(kCfg, 0, "", nullptr, 0, nullptr), -1);
    EXPECT_EQ(calls("rpm"), "");
    package("TITLE WDQ-6474A menu\nVERSION V1.00\nTARGET MENU\nFILE gui.rpm\n");
    EXPECT_EQ(SystemInstall(kCfg, 5, nullptr), -1);
    EXPECT_EQ(SystemInstall_for_parallel(kCfg, -1, "", nullptr, 0, nullptr), -1);
    EXPECT_EQ(SystemInstall("/mnt/usb/usb1/none/install.cfg", 0, nullptr), -1);
    Err_Clear();
    EXPECT_EQ(SystemInstall_for_parallel("/mnt/usb/usb1/none/install.cfg", 1, "SWR001D001", nullptr, 0, nullptr), -1);
    EXPECT_EQ(std::string(Err_GetText(0)).rfind("[Error]", 0), 0u);
}

TEST_F(Installer, ParallelInstallStartsOneTransferPerFileAndRecordsIt)
{
    package("TITLE KTR-6444A\nVERSION V1.00\nTARGET SWR\nFILE a.bin A.BIN\nFILE sub/b.bin\n");
    int counter = 3;
    install_filelist_array = 0;
    const int n = SystemInstall_for_parallel(kCfg, 1, "SWR001D001", nullptr, 4, &counter);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(counter, 5);
    ASSERT_EQ(install_filelist_array, 2);
    EXPECT_STREQ(install_filelist_src[0], "a.bin");
    EXPECT_STREQ(install_filelist_src[1], "sub/b.bin");
    EXPECT_NE(install_filelist_label[0], install_filelist_label[1]);
    auto puts = starting(sent(), "put File@");
    ASSERT_EQ(puts.size(), 2u);
    EXPECT_NE(puts[0].find("MYHOST:/mnt/usb/usb1/pkg/a.bin"), std::string::npos) << puts[0];
    EXPECT_NE(puts[0].find("SWR001D001:A.BIN"), std::string::npos) << puts[0];
    EXPECT_NE(puts[1].find("SWR001D001:b.bin"), std::string::npos) << puts[1];
}

} // namespace
