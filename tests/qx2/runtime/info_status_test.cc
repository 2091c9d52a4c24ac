// The system-wide status that the daemon's notification lines set, taken the
// way every line from the daemon is: read off the text link, cut at "#" and
// handed to every handler as a command message, whatever page is shown. The
// crosspoint button count and the initial page (both also under a unit
// prefix), 3D mode (only for the exact name of my first switcher) and the
// multi-function pad module found among the key-unit codes of units 0 to 7.
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/net.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class StatusFromTheDaemon : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, link_), 0);
        SockFD1 = link_[0];
        saved_swr_max_ = SYS_MySwrMax;
        saved_swr_ = DEV_MySwr[0];
        saved_3d_ = SYS_3DMode;
        saved_mfvp_ = SYS_PnlMFVP;
        saved_count_ = GL_XptButtonCount;
        std::snprintf(swr_.name, sizeof swr_.name, "SWR1");
        DEV_MySwr[0] = &swr_;
        SYS_MySwrMax = 1;
    }
    void TearDown() override
    {
        menu_kit::reset_runtime(); // closes our end of the link
        close(link_[1]);
        SYS_MySwrMax = saved_swr_max_;
        DEV_MySwr[0] = saved_swr_;
        SYS_3DMode = saved_3d_;
        SYS_PnlMFVP = saved_mfvp_;
        GL_XptButtonCount = saved_count_;
    }
    // The daemon sends one notification line; the menu's loop takes in
    // what has arrived.
    void daemon_says(const std::string &path, const std::string &value)
    {
        const std::string line = path + "#" + value + "\r\n";
        ASSERT_EQ(write(link_[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
        ReceiveCommand_Management();
    }

    DevRecord swr_{};

private:
    int link_[2] = {-1, -1};
    int saved_swr_max_ = 0, saved_3d_ = 0, saved_mfvp_ = 0, saved_count_ = 0;
    DevRecord *saved_swr_ = nullptr;
};

TEST_F(StatusFromTheDaemon, CrosspointButtonCount)
{
    EXPECT_EQ(GL_XptButtonCount, 24); // until the panel reports
    struct Row {
        const char *path;
        const char *value;
        int want;
    } rows[] = {
        {"Info@Xpt Button Count", "32", 32},
        {"16@Info@Xpt Button Count", "40", 40}, // under a unit prefix
        {"Info@Xpt Button", "12", 40},          // another item
        {"Info@Xpt Button Count", "24", 24},
    };
    for (const Row &r : rows) {
        daemon_says(r.path, r.value);
        EXPECT_EQ(GL_XptButtonCount, r.want) << r.path << "#" << r.value;
    }
}

TEST_F(StatusFromTheDaemon, InitialPageIsReadAsHexadecimal)
{
    EXPECT_EQ(GL_InitialPage, 0x110000u);
    struct Row {
        const char *path;
        const char *value;
        uint32_t want;
    } rows[] = {
        {"Info@Operation Setup Data@Initial Menu Set", "71610000", 0x71610000u},
        {"16@Info@Operation Setup Data@Initial Menu Set", "5111000A", 0x5111000Au},
        {"Info@Operation Setup Data@Initial Menu", "110000", 0x5111000Au}, // another item
        {"Info@Operation Setup Data@Initial Menu Set", "110000", 0x110000u},
    };
    for (const Row &r : rows) {
        daemon_says(r.path, r.value);
        EXPECT_EQ(GL_InitialPage, r.want) << r.path << "#" << r.value;
    }
}

TEST_F(StatusFromTheDaemon, ThreeDModeOfMyFirstSwitcherOnly)
{
    const std::string mode = "Engineering Setup@System@Format@3D Mode@";
    struct Row {
        std::string path;
        const char *value;
        int switchers; // of mine
        int before, want;
    } rows[] = {
        {mode + "SWR1", "3D", 1, 0, 1},
        {mode + "SWR1", "2D", 1, 1, 0},
        {mode + "SWR1", "3d", 1, 1, 0}, // the value compared exactly
        {mode + "SWR10", "3D", 1, 0, 0}, // the name compared exactly
        {mode + "SWR", "3D", 1, 0, 0},
        {mode + "SWR2", "3D", 1, 0, 0}, // not my first switcher
        {mode + "SWR1@Ch1", "3D", 1, 0, 0},
        {"16@" + mode + "SWR1", "3D", 1, 0, 0}, // the path must begin with the item
        {mode + "SWR1", "3D", 0, 0, 0},  // no switcher of mine
        {mode + "SWR1", "2D", 0, 1, 1},
    };
    for (const Row &r : rows) {
        SYS_MySwrMax = r.switchers;
        SYS_3DMode = r.before;
        daemon_says(r.path, r.value);
        EXPECT_EQ(SYS_3DMode, r.want) << r.path << "#" << r.value << " with " << r.switchers;
    }
}

TEST_F(StatusFromTheDaemon, MultiFunctionPadModuleAmongTheKeyUnitCodes)
{
    const std::string unit = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
    struct Row {
        std::string path;
        const char *value;
        int want;
    } rows[] = {
        {unit + "0", "4300000000000000", 1},
        {unit + "7", "0000000000000043", 1},   // the eighth code
        {unit + "3", "1243", 1},               // a short value: its codes
        {unit + "7", "000000000000000043", 0}, // a ninth code is not looked at
        {unit + "2", "0430000000000000", 0},   // "43" across two codes
        {unit + "8", "4300000000000000", 0},   // no unit 8
        {unit + "-1", "4300000000000000", 0},
        {unit + "3x", "4300000000000000", 0},
        {unit, "4300000000000000", 0},
        {unit + "1", "1111111111111111", 0},
        {unit + "1", "4", 0},
    };
    for (const Row &r : rows) {
        SYS_PnlMFVP = 0;
        daemon_says(r.path, r.value);
        EXPECT_EQ(SYS_PnlMFVP, r.want) << r.path << "#" << r.value;
    }
    // Once found, the module stays whatever later reports say.
    daemon_says(unit + "0", "4300000000000000");
    daemon_says(unit + "0", "0000000000000000");
    EXPECT_EQ(SYS_PnlMFVP, 1);
}

} // namespace
