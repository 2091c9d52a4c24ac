// End to end inside a private network namespace with the whole stack: the
// pages of the disk attached to the switcher (External Device 2560.0, Ext
// HDD Format 2561.0, Ext HDD Backup/Restore 2562.0). The reads of Refresh
// Status, the format and the backup travel through Varnix to the
// switcher, whose disk answers its state, model name and partitions and
// runs the operations through their progress to the end; the pages show
// what it reported (their pictures compared pixel for pixel with
// tests/qx2/refs/exthdd_*.png, written with PANEL_WRITE_REFS=1), and an
// operation the disk refuses ends in the error pane with its text.
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/procsim/plays_fmem.h"
#include "tests/qx2/support/menu_kit.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The page right of the column and below the title bar, and the message
// and yes/no panes over it.
constexpr xmenu_stack::Rect Page{97, 75, 702, 520};
constexpr xmenu_stack::Rect Pane{200, 140, 599, 439};
// The screen below the title bar: the column, the page and the tab row.
constexpr xmenu_stack::Rect Screen{0, 75, 799, 599};
// Button middles: Refresh Status, the two formats, the backup and restore
// pairs; the Yes of a yes/no pane, the OK of a message pane; the rows of
// the partition list.
constexpr int RefreshX = 154, ButtonsY = 480, Format15X = 448, BackupReplaceX = 546;
constexpr int YesX = 200 + 97 + 40, YesY = 140 + 247 + 20, OkX = 200 + 155 + 40, OkY = 140 + 248 + 15;
constexpr int ListX = 140, Row1Y = 109;
constexpr int RowH = 22;

const std::string H = "16@Frame Mem@External HDD@";

class ExtHddEndToEnd : public fmem_netns_stack::Road {
protected:
    void SetUp() override
    {
        Road::SetUp();
        if (!fmem_netns_stack::inside() || IsSkipped() || HasFatalFailure())
            return;
        // The disk at the first switcher: three partitions, the last one
        // without a directory yet.
        ASSERT_TRUE(procsim::fmem_attach_disk(*sim, 1, "HD-1000",
                                              {{"PART1", "LOGOS", 8, 0}, {"PART2", "NEWS", 120, 3}, {"PART3", "", 0, 0}}));
    }
    bool answered(const std::string &text, size_t from) const
    {
        return wait_until([&] { return answers().find(text, from) != std::string::npos; }, 4 * Long);
    }
    // A whole answer line: `text` up to its line end.
    bool answered_line(const std::string &text, size_t from) const
    {
        return wait_until(
            [&] {
                std::string a = answers();
                for (size_t at = a.find(text, from); at != std::string::npos; at = a.find(text, at + 1)) {
                    size_t end = at + text.size();
                    if (end < a.size() && (a[end] == '\r' || a[end] == '\n'))
                        return true;
                }
                return false;
            },
            4 * Long);
    }
    void show(const char *page, const char *subscription)
    {
        start_menu();
        configure_menu();
        size_t from = sent_size();
        ASSERT_TRUE(inject({"Frame Mem@Status@Store Number Sense#100", std::string("Page#") + page}));
        if (subscription) {
            ASSERT_TRUE(sent_line(subscription, Long, from)) << tail(from);
        }
        ASSERT_TRUE(lines_drawn());
    }
    // Refresh Status: the page reads the disk step by step until the last
    // partition's file counts have come back.
    void refresh(int partitions, bool counts = true)
    {
        size_t from = sent_size(), answers_from = answers().size();
        ASSERT_TRUE(press_until_sent(RefreshX, ButtonsY, false, "read " + H + "Status", from));
        ASSERT_TRUE(answered(H + "Model Name#0,HD-1000", answers_from)) << tail(from);
        ASSERT_TRUE(answered(H + "Partition Info#" + std::to_string(partitions), answers_from)) << tail(from);
        std::string last = std::to_string(partitions);
        ASSERT_TRUE(answered(H + "Directory Name@" + last + "@1#0,", answers_from)) << tail(from);
        if (counts) {
            ASSERT_TRUE(answered(H + "File Num@" + last + "@1#", answers_from)) << tail(from);
        }
        ASSERT_TRUE(lines_drawn());
    }
    // Clicks (x, y) and, with `confirm`, then Yes of the pane it opens,
    // until `line` has been sent from `from` on (a click may come before
    // the page or pane is drawn on a busy machine).
    bool press_until_sent(int x, int y, bool confirm, const std::string &line, size_t from)
    {
        for (int i = 0; i < 5; i++) {
            click(x, y);
            if (confirm) {
                if (!lines_drawn())
                    return false;
                click(YesX, YesY);
            }
            if (wait_until([&] { return line_at(line, from) != std::string::npos; }, Long))
                return true;
        }
        return false;
    }
    // A shot of `page` with a message pane up (its frame drawn at the
    // pane's corner).
    menu_kit::Shot pane_shot(const std::string &page)
    {
        return shot_until(
            [](const menu_kit::Shot &s) { return menu_kit::surface_rgb(s.get(), Pane.x1, Pane.y1) == 0xE8E8E8; },
            page);
    }
    // An operation run to its end: (x, ButtonsY) and Yes until "put" with
    // `put` is sent; the disk's answer of the same text, the progress of
    // `event` half way and to the end; the pane that follows compared with
    // `pane_ref`.
    void run_to_end(int x, const std::string &put, const std::string &event, const std::string &page, const char *pane_ref)
    {
        size_t from = sent_size(), answers_from = answers().size();
        ASSERT_TRUE(press_until_sent(x, ButtonsY, true, "put " + H + put, from)) << tail(from);
        ASSERT_TRUE(answered_line(H + put, answers_from)) << tail(from);
        const std::string number = event.substr(event.find('#') + 1),
                          progress = H + "Progress " + event.substr(0, event.find('#')) + "#" + number;
        ASSERT_TRUE(answered(progress + ",50,0", answers_from)) << tail(from);
        ASSERT_TRUE(answered(progress + ",0,0", answers_from)) << tail(from);
        ASSERT_TRUE(lines_drawn());
        menu_kit::Shot done = pane_shot(page);
        ASSERT_NE(done, nullptr) << "no pane at the end";
        EXPECT_EQ(pane_diff(done, pane_ref), 0) << "the pane differs from tests/qx2/refs/" << pane_ref << ".png";
    }
    int page_diff(const menu_kit::Shot &s, const char *ref)
    {
        return pages_kit::ref_diff(s.get(), Page.x1, Page.y1, Page.x2, Page.y2, ref);
    }
    int pane_diff(const menu_kit::Shot &s, const char *ref)
    {
        return pages_kit::ref_diff(s.get(), Pane.x1, Pane.y1, Pane.x2, Pane.y2, ref);
    }
};

TEST_F(ExtHddEndToEnd, ExternalDevicePageMatchesItsReferenceAndAsksTheDiskNothing)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ExtHddEndToEnd.ExternalDevicePageMatchesItsReferenceAndAsksTheDiskNothing");
    size_t from = 0;
    ASSERT_NO_FATAL_FAILURE(show("2560.0", nullptr));
    menu_kit::Shot s = shot("2560_00");
    ASSERT_NE(s, nullptr) << tail(from);
    EXPECT_EQ(pages_kit::ref_diff(s.get(), Screen.x1, Screen.y1, Screen.x2, Screen.y2, "exthdd_device_page"), 0)
        << "the External Device page differs from tests/qx2/refs/exthdd_device_page.png";
    // The page itself asks the switcher nothing about its disk.
    EXPECT_EQ(sent_from(menu_started).find("External HDD"), std::string::npos) << sent_from(menu_started);
}

TEST_F(ExtHddEndToEnd, FormatPageShowsTheDiskAndFormatsItIntoFifteenPartitions)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ExtHddEndToEnd.FormatPageShowsTheDiskAndFormatsItIntoFifteenPartitions");
    ASSERT_NO_FATAL_FAILURE(show("2561.0", ("add " + H + "15 Partition Format").c_str()));
    ASSERT_NO_FATAL_FAILURE(refresh(3));
    menu_kit::Shot s = shot("2561_00");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(page_diff(s, "exthdd_format_page"), 0) << "the Ext HDD Format page differs from tests/qx2/refs/exthdd_format_page.png";

    // 15 Partition: confirmed, sent, accepted, half way, done.
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(run_to_end(Format15X, "15 Partition Format#0", "Format#0", "2561_00", "exthdd_format_done"));
    click(OkX, OkY);
    ASSERT_TRUE(lines_drawn());
    // The disk now has fifteen empty partitions.
    answers_from = answers().size();
    ASSERT_NO_FATAL_FAILURE(refresh(15));
    EXPECT_TRUE(answered(H + "Partition Name@15#0,FMHDD15", answers_from));
    EXPECT_TRUE(answered_line(H + "Directory Name@1@1#0,", answers_from));
    EXPECT_EQ(sent_from(from).find("Cancel"), std::string::npos);
}

TEST_F(ExtHddEndToEnd, BackupPageListsThePartitionsAndABackupFillsTheChosenOne)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ExtHddEndToEnd.BackupPageListsThePartitionsAndABackupFillsTheChosenOne");
    ASSERT_NO_FATAL_FAILURE(show("2562.0", ("add " + H + "Backup Append").c_str()));
    // Five stills are stored in the frame memory.
    ASSERT_TRUE(report_stored({1, 2, 3, 7, 9}));
    ASSERT_NO_FATAL_FAILURE(refresh(3));
    menu_kit::Shot s = shot("2562_00");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(page_diff(s, "exthdd_backup_list"), 0) << "the Ext HDD Backup/Restore page differs from tests/qx2/refs/exthdd_backup_list.png";

    // PART3 chosen, Backup Replace confirmed: the backup goes to partition 3.
    click(ListX, Row1Y + 2 * RowH);
    ASSERT_TRUE(lines_drawn());
    size_t from = sent_size();
    ASSERT_NO_FATAL_FAILURE(run_to_end(BackupReplaceX, "Backup#3", "Backup#3", "2562_00", "exthdd_backup_done"));
    // Its OK reads the disk again: partition 3 holds the five stills now.
    size_t answers_from = answers().size();
    click(OkX, OkY);
    ASSERT_TRUE(answered_line(H + "File Num@3@0#5", answers_from)) << tail(from);
    ASSERT_TRUE(answered_line(H + "Directory Name@3@1#0,FMEM", answers_from)) << tail(from);
    ASSERT_TRUE(answered(H + "File Num@3@1#", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot after = shot("2562_00");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(page_diff(after, "exthdd_backup_after"), 0) << "the page differs from tests/qx2/refs/exthdd_backup_after.png";
}

TEST_F(ExtHddEndToEnd, ABackupTheDiskRefusesEndsInTheErrorPane)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("ExtHddEndToEnd.ABackupTheDiskRefusesEndsInTheErrorPane");
    ASSERT_NO_FATAL_FAILURE(show("2562.0", ("add " + H + "Backup Append").c_str()));
    ASSERT_NO_FATAL_FAILURE(refresh(3));
    // The disk is busy for the next operation.
    ASSERT_TRUE(procsim::fmem_fail_next_disk_operation(*sim, 1, -22));
    size_t from = sent_size(), answers_from = answers().size();
    ASSERT_TRUE(press_until_sent(BackupReplaceX, ButtonsY, true, "put " + H + "Backup#1", from)) << tail(from);
    ASSERT_TRUE(answered_line(H + "Backup#-22", answers_from)) << tail(from);
    ASSERT_TRUE(lines_drawn());
    menu_kit::Shot err = pane_shot("2562_00");
    ASSERT_NE(err, nullptr) << "no error pane";
    EXPECT_EQ(pane_diff(err, "exthdd_busy_pane"), 0) << "the error pane differs from tests/qx2/refs/exthdd_busy_pane.png";
    // Nothing ran on the disk, and partition 1 is as it was.
    EXPECT_EQ(answers().find("Progress Backup", answers_from), std::string::npos);
    answers_from = answers().size();
    click(OkX, OkY);
    ASSERT_TRUE(answered_line(H + "File Num@1@0#8", answers_from)) << tail(from);
}

} // namespace
