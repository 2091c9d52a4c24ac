// The editor starts no tool that would change this machine: its tools are
// the harmless file tools (rm, cp, mv, tar, sync). Its runners go through
// the same gate as the other programs': a board tool handed to any of them
// reaches only the stand-in of a temporary root.
#include "tests/support/equipment.h"
#include "tests/support/support.h"

#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys_svc.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using testsupport::TempRoot;

int command_line(const TempRoot &) { return zek_system("/sbin/sfdisk -l /dev/hdc"); }

int tool_arguments(const TempRoot &)
{
    const char *argv[] = {"/bin/umount", "/mnt/usb/usb1", nullptr};
    return file_run_argv(argv);
}

int file_command(const TempRoot &) { return file_system_cmd_exec("/bin/mount /mnt/usb/usb1") == 1 ? 0 : -1; }

struct ToolPathRow {
    const char *name;
    int (*drive)(const TempRoot &root);
    testsupport::StandInCall call;
};

const ToolPathRow kPaths[] = {
    {"command_line", command_line, {"sfdisk", "-l /dev/hdc\n"}},
    {"tool_arguments", tool_arguments, {"umount", "/mnt/usb/usb1\n"}},
    {"file_command", file_command, {"mount", "%R/mnt/usb/usb1\n"}},
};

class BoardToolPaths : public ::testing::TestWithParam<ToolPathRow> {
protected:
    void SetUp() override { testsupport::put_board_tools(root.path()); }
    TempRoot root;
    testsupport::ScopedPanelRoot in_root{root.path().c_str()};
};

TEST_P(BoardToolPaths, ReachOnlyTheirStandIns)
{
    const ToolPathRow &row = GetParam();
    EXPECT_EQ(row.drive(root), 0);
    EXPECT_EQ(testsupport::unmet_calls(root.path(), {&row.call, 1}), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, BoardToolPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<ToolPathRow> &i) { return std::string(i.param.name); });

} // namespace
