// The file console in the running editor: zekmain against a stand-in panel
// link and no file daemon, so the request layer does the file work itself.
// With no current project the editor comes up in the project list, built
// from a real scan of the data tree; F1 and a typed name make a project on
// disk through the file operations dialog.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "tests/support/support.h"
#include "tests/zekmain/support/zekmain_stack.h"

using namespace testsupport;

namespace {

const char *const kData = "/mnt/data/user/root/";

bool up_and_done(zekmain_stack::StandInVarnix &varnix, Child &zek, std::unique_ptr<zekmain_stack::Panel> &panel,
                 const std::string &log)
{
    panel = varnix.start(zek, {"-m", "WDQ-9474"}, {{"ZEKMAIN_DATA_DIR", kData}}, log);
    if (!panel || !panel->seen(0x2000, {0x00, 0x01}, kWaitMs))
        return false;
    panel->answer_start_up_reads();
    return panel->pump_until([&] { return read_text(log).find("Initializing Done.") != std::string::npos; }, 20000);
}

TEST(ConsEndToEnd, NewProjectFromTheProjectList)
{
    zekmain_stack::StandInVarnix varnix;
    ASSERT_TRUE(varnix.listening());
    varnix.root.mkdirs(kData);
    std::string log = varnix.log();
    // The first start makes the default project and the project resume record.
    {
        Child zek;
        std::unique_ptr<zekmain_stack::Panel> panel;
        ASSERT_TRUE(up_and_done(varnix, zek, panel, log)) << read_text(log);
        zekmain_stack::end_editor(zek);
    }
    const std::string resume = std::string(kData).append("zekprojresume.dat");
    ASSERT_TRUE(varnix.root.exists(std::string(kData).append("PROJ/DEFAULT/projinf")));
    std::string rec = varnix.root.read(resume);
    ASSERT_EQ(rec.size(), 24u);
    // No current project: names cleared in the record.
    for (size_t i = 4; i < 22; i++)
        rec[i] = 0;
    varnix.root.write(resume, rec);

    Child zek;
    std::unique_ptr<zekmain_stack::Panel> panel;
    ASSERT_TRUE(up_and_done(varnix, zek, panel, log)) << read_text(log);
    // F1 on the project list opens the text pad for the name: the panel is
    // switched to text input. (A key right after the start-up can be taken
    // by the start-up itself, so F1 is repeated until the text pad opens.)
    bool text_input = false;
    for (int i = 0; i < 3 && !text_input; i++) {
        panel->key(0x1053);
        text_input = panel->seen(0x2003, {0x80, 0x04, 1}, 5000);
    }
    ASSERT_TRUE(text_input) << read_text(log);
    for (char c : std::string("NEWP"))
        panel->key(static_cast<uint8_t>(c));
    panel->key(0x000A);
    const std::string info = varnix.root.path() + kData + "PROJ/NEWP/projinf";
    EXPECT_TRUE(wait_until(
        [&] {
            struct stat st {};
            return stat(info.c_str(), &st) == 0 && st.st_size == 50;
        },
        15000))
        << read_text(log);
    std::string bytes = varnix.root.read(std::string(kData).append("PROJ/NEWP/projinf"));
    EXPECT_EQ(bytes.substr(0, 5), std::string("NEWP\0", 5));
    zekmain_stack::end_editor(zek);
}

} // namespace
