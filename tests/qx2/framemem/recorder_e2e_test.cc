// End to end inside a private network namespace with the whole stack: the
// recorder backup and restore pages 2564.0 and 2565.0. The prepare and
// restore commands travel through Varnix to the switcher, whose answers,
// File Name Data, result codes and progress reports come back through
// Varnix to the pages: an error code of the preparation closes it with its
// text, a restore runs through its progress and post-process to the end.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/procsim/plays_fmem.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

// Button middles of the pages and the Yes button of a yes/no pane.
constexpr int BackupClipStillX = 154, BackupClipStillY = 304, BackupStartX = 350, BackupStartY = 304;
constexpr int RestoreClipStillX = 154, RestoreClipStillY = 480, RestoreStartX = 546, RestoreStartY = 480;
constexpr int YesX = 200 + 97 + 40, YesY = 140 + 247 + 20;

const procsim::Bytes FileNameDataItem{0x20, 0x08, 0x44};

class RecorderEndToEnd : public fmem_netns_stack::Road {
protected:
    std::string qx2_log() const { return root.exists("/var/log2/qx2.log") ? root.read("/var/log2/qx2.log") : ""; }
    bool log_has(const std::string &text) const
    {
        return wait_until([&] { return qx2_log().find(text) != std::string::npos; }, 4 * Long);
    }
    bool answered(const std::string &text, size_t from) const
    {
        return wait_until([&] { return answers().find(text, from) != std::string::npos; }, 4 * Long);
    }
    void show(const char *page, const char *subscription)
    {
        start_menu();
        configure_menu();
        size_t from = sent_size();
        ASSERT_TRUE(inject({"Frame Mem@Status@Store Number Sense#100", std::string("Page#") + page}));
        ASSERT_TRUE(sent_line(subscription, Long, from)) << tail(from);
        ASSERT_TRUE(sent_line("add 16@Frame Mem@External Device@File Name Data", Long, from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
    }
    // The switcher's recorder file name, as it reports a change.
    void report_file_name(const std::string &name)
    {
        procsim::Bytes v(8, 0);
        for (size_t i = 0; i < name.size() && i < 8; i++)
            v[i] = static_cast<uint8_t>(name[i]);
        ASSERT_TRUE(sim->swr_report(1, FileNameDataItem, v));
    }
    // Clicks (x, y) until `line` has been sent from `from` on (a click may
    // come before the page or pane is drawn on a busy machine).
    bool click_until_sent(int x, int y, const std::string &line, size_t from)
    {
        for (int i = 0; i < 5; i++) {
            click(x, y);
            if (wait_until([&] { return line_at(line, from) != std::string::npos; }, Long))
                return true;
        }
        return false;
    }
};

TEST_F(RecorderEndToEnd, PreparationReachesTheSwitcherAndItsErrorIsShown)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("RecorderEndToEnd.PreparationReachesTheSwitcherAndItsErrorIsShown");
    show("2564.0", "add 16@Frame Mem@External Device@Backup to DDR/VTR");
    size_t from = sent_size();
    size_t answers_from = answers().size();
    click(BackupClipStillX, BackupClipStillY);
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(click_until_sent(BackupStartX, BackupStartY, "put 16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0",
                                 from))
        << tail(from);
    // The switcher takes it and answers with its event, result 0.
    ASSERT_TRUE(answered("16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,0", answers_from)) << tail(from);
    // The preparation fails on the switcher: the pane closes with the text.
    ASSERT_TRUE(procsim::fmem_send_setup_event(*sim, 1, 0x40, {0x00, 0x00, 0x00, 0xF5}));
    ASSERT_TRUE(answered("16@Frame Mem@External Device@Backup to DDR/VTR#0,0,0,-11", answers_from)) << tail(from);
    EXPECT_TRUE(log_has("Recorder: Backup: result -11")) << qx2_log();
    // The File Name Data of the switcher reaches the page.
    report_file_name("TAPE0001");
    EXPECT_TRUE(answered("16@Frame Mem@External Device@File Name Data# TAPE0001", answers_from)) << tail(from);
    // Nothing was executed or cancelled.
    std::string all = sent_from(from);
    EXPECT_EQ(all.find("Backup to DDR/VTR#0,0,1"), std::string::npos) << all;
    EXPECT_EQ(all.find("Cancel#"), std::string::npos) << all;
}

TEST_F(RecorderEndToEnd, RestoreRunsThroughProgressAndPostProcess)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("RecorderEndToEnd.RestoreRunsThroughProgressAndPostProcess");
    show("2565.0", "add 16@Frame Mem@External Device@Restore from DDR/VTR");
    size_t answers_from = answers().size();
    report_file_name("TAPE0002");
    ASSERT_TRUE(answered("16@Frame Mem@External Device@File Name Data# TAPE0002", answers_from));
    // The menu has taken it (its log shows the lines it reads): Clip/Still
    // is usable from here on.
    ASSERT_TRUE(log_has("File Name Data# TAPE0002")) << qx2_log();
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    click(RestoreClipStillX, RestoreClipStillY);
    ASSERT_TRUE(lines_drawn());
    const std::string restore = "put 16@Frame Mem@External Device@Restore from DDR/VTR#0,0,1";
    bool sent = false;
    for (int i = 0; i < 5 && !sent; i++) {
        click(RestoreStartX, RestoreStartY);
        ASSERT_TRUE(lines_drawn());
        click(YesX, YesY);
        sent = wait_until([&] { return line_at(restore, from) != std::string::npos; }, Long);
    }
    ASSERT_TRUE(sent) << tail(from);
    ASSERT_TRUE(answered("16@Frame Mem@External Device@Restore from DDR/VTR#0,0,1,0", answers_from)) << tail(from);
    // Half way, then the end of the capture, then the post-process.
    ASSERT_TRUE(procsim::fmem_send_progress(*sim, 1, 0x53, 1, 0x8000));
    ASSERT_TRUE(procsim::fmem_send_progress(*sim, 1, 0x53, 1, 0));
    ASSERT_TRUE(answered("16@Frame Mem@External Device@Progress Restore from DDR/VTR#1,0,0", answers_from));
    ASSERT_TRUE(lines_drawn());
    ASSERT_TRUE(procsim::fmem_send_progress(*sim, 1, 0x50, 1, 0));
    EXPECT_TRUE(log_has("Recorder: Restore was completed")) << qx2_log();
    EXPECT_EQ(sent_from(from).find("Cancel#"), std::string::npos);
}

} // namespace
