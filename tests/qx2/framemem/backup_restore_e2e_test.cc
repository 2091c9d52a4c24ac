// End to end inside a private network namespace with the whole stack: the
// Restore of page 2547.0 from the backup on the panel disk. The file
// daemon's search finds the backed-up stills, the menu clears the
// switcher's thumbnails and folders, puts each still back into its
// register, renames the folders and moves the stills; it copies the stills
// itself, no copy tool runs for them.
// A control table cut short deletes nothing and shows the error.
#include "tests/qx2/support/fm_backup_kit.h"
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace testsupport;

// The Restore button of the page and the Yes button of its pane.
constexpr int RestoreX = 154, RestoreY = 304;
constexpr int YesX = 200 + 97 + 40, YesY = 140 + 247 + 20;

std::string ctrl_file(const std::map<int, std::string> &stored, size_t size = 48 + 73675)
{
    return fm_backup_kit::ctrl_file(stored, fmbackup::kCtrlSize, size);
}

using fm_backup_kit::folder_file;

class BackupRestoreEndToEnd : public fmem_netns_stack::Road {
protected:
    std::string dir() const { return "/mnt/data/FrameMemory/" + swr_host + "/"; }
    // Registers 1 (Mabc), 2 (Sabc) and 7 (Mxyz) with their stills, folders
    // 1 to 11 named, the pair in folder 1 and Mxyz in folder 3.
    void backup(size_t sfc_size)
    {
        root.write(dir() + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}, {2, "Sabc"}, {7, "Mxyz"}}, sfc_size));
        std::map<int, std::string> names;
        for (int f = 1; f <= 11; f++)
            names[f] = "Fold" + std::to_string(f);
        root.write(dir() + "restore.DEV_0000.SFF", folder_file(names, {{1, 1}, {2, 1}, {7, 3}}));
        root.write(dir() + "FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "Mabc", 1));
        root.write(dir() + "FMEM_002.SFM", fmem_netns_stack::still_file("FMEM_002.SFM", "Sabc", 2));
        root.write(dir() + "FMEM_007.SFM", fmem_netns_stack::still_file("FMEM_007.SFM", "Mxyz", 7));
    }
    // The page shown, Restore touched and answered Yes until `answered`
    // tells the restore ran (a touch may come before the pane is drawn on a
    // busy machine; beside the pane a touch of Yes hits no button): the
    // offset of the lines sent from there.
    size_t restore(const std::function<bool(size_t)> &answered)
    {
        start_menu();
        configure_menu();
        EXPECT_TRUE(inject({"Page#2547.0"}));
        EXPECT_TRUE(lines_drawn());
        size_t from = sent_size();
        click(RestoreX, RestoreY);
        for (int i = 0; i < 5; i++) {
            EXPECT_TRUE(settle());
            click(YesX, YesY);
            if (wait_until([&] { return answered(from); }, Long))
                break;
        }
        return from;
    }
    std::string qx2_log() const { return root.exists("/var/log2/qx2.log") ? root.read("/var/log2/qx2.log") : ""; }
};

TEST_F(BackupRestoreEndToEnd, RestorePutsTheStillsBackAndRecreatesTheFolders)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("BackupRestoreEndToEnd.RestorePutsTheStillsBackAndRecreatesTheFolders");
    backup(48 + 73675);
    size_t from = restore([&](size_t at) { return line_at("put Frame Mem@File@Delete Thumbnail@All#true", at) != std::string::npos; });
    ASSERT_TRUE(sent_line("put Frame Mem@File@Delete Thumbnail@All#true", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put Frame Mem@Folder@Delete#1", Long, from)) << tail(from);
    ASSERT_TRUE(sent_line("put Frame Mem@Folder@Delete#11", Long, from)) << tail(from);
    // The stills go back into registers 1, 2 and 7 of the switcher.
    for (const char *reg : {"FMEM_001.SFM", "FMEM_002.SFM", "FMEM_007.SFM"})
        EXPECT_TRUE(wait_until([&] { return sent().find(std::string(",") + swr_host + ":" + reg + "\n", from) !=
                                            std::string::npos; },
                               4 * Long))
            << reg << "\n" << tail(from);
    std::string put_line = sent().substr(from);
    EXPECT_NE(put_line.find("put File@Frame Memory@PutV3#L"), std::string::npos);
    EXPECT_NE(put_line.find("MYHOST:" + dir() + "Mabc.FMEM_001.SFM," + swr_host + ":FMEM_001.SFM"), std::string::npos);
    // When the list has ended: the folders, then the stills moved with
    // their pair flags.
    ASSERT_TRUE(sent_line("put Frame Mem@Folder@Move Still#0,Mxyz,3", 8 * Long, from)) << tail(from);
    std::string all = sent().substr(from);
    size_t rename1 = all.find("put Frame Mem@Folder@Rename#1,Fold1\n");
    size_t rename11 = all.find("put Frame Mem@Folder@Rename#11,Fold11\n");
    size_t move_m = all.find("put Frame Mem@Folder@Move Still#1,Mabc,1\n");
    size_t move_s = all.find("put Frame Mem@Folder@Move Still#1,Sabc,1\n");
    ASSERT_NE(rename1, std::string::npos) << all;
    ASSERT_NE(rename11, std::string::npos) << all;
    ASSERT_NE(move_m, std::string::npos) << all;
    ASSERT_NE(move_s, std::string::npos) << all;
    EXPECT_LT(all.find("put Frame Mem@Folder@Delete#11\n"), all.find("PutV3"));
    EXPECT_LT(all.rfind("PutV3"), rename1);
    EXPECT_LT(rename11, move_m);
    // The copies under the still names lie beside the backup, whole: the
    // menu made them itself, with no command line.
    EXPECT_EQ(root.read(dir() + "Mabc.FMEM_001.SFM"), root.read(dir() + "FMEM_001.SFM"));
    EXPECT_EQ(root.read(dir() + "Mxyz.FMEM_007.SFM"), root.read(dir() + "FMEM_007.SFM"));
    EXPECT_NE(qx2_log().find("copied " + dir() + "FMEM_001.SFM to " + dir() + "Mabc.FMEM_001.SFM"), std::string::npos);
    EXPECT_EQ(qx2_log().find("/bin/cp"), std::string::npos);
}

TEST_F(BackupRestoreEndToEnd, AControlTableCutShortDeletesNothingAndShowsTheError)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("BackupRestoreEndToEnd.AControlTableCutShortDeletesNothingAndShowsTheError");
    backup(48 + 1000);
    size_t from = restore([&](size_t) { return qx2_log().find("Restore: refused") != std::string::npos; });
    ASSERT_TRUE(wait_until([&] { return qx2_log().find("Restore: refused") != std::string::npos; }, 4 * Long))
        << tail(from);
    ASSERT_TRUE(lines_drawn());
    std::string all = sent().substr(from);
    EXPECT_EQ(all.find("Delete"), std::string::npos) << all;
    EXPECT_EQ(all.find("Find#"), std::string::npos) << all;
    // No freeze is turned off for a restore that does not start (the
    // pages' own subscriptions may name the freeze items, late on a busy
    // machine).
    EXPECT_EQ(all.find("put Frame Mem@Edit@Freeze"), std::string::npos) << all;
    // The error pane is up: its text is on the screen.
    menu_kit::Shot s = shot("2547_00");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(root.exists(dir() + "Mabc.FMEM_001.SFM"));
}

} // namespace
