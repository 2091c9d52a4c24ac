// End to end inside a private network namespace with the whole stack, on a
// switcher without the newer frame memory: the Restore of page 2145.0 from
// a first-generation backup on the panel disk. The file daemon's search
// finds the backed-up stills, the menu clears the switcher's thumbnails
// (no folders) and puts each still back into its register; it copies the
// stills itself, no copy tool runs. A control table cut short deletes
// nothing.
#include "tests/qx2/support/fm_backup_kit.h"
#include "tests/qx2/support/fmem_netns_stack.h"

#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace {

using namespace testsupport;

// The Restore button of the page and the Yes button of its pane.
constexpr int RestoreX = 154, RestoreY = 304;
constexpr int YesX = 200 + 97 + 40, YesY = 140 + 247 + 20;
constexpr size_t kTableFile = 48 + 13316;

std::string ctrl_file(const std::map<int, std::string> &stored, size_t size)
{
    return fm_backup_kit::ctrl_file(stored, fmbackup::kFirstCtrlSize, size);
}

class OlderBackupRestoreEndToEnd : public fmem_netns_stack::Road {
protected:
    void sim_options(procsim::Options &o) override { o.swr_function_list[1] &= static_cast<uint8_t>(~0x01); }
    std::string dir() const { return "/mnt/data/FrameMemory/" + swr_host + "/"; }
    // Registers 1 (Mabc), 2 (Sabc) and 7 (Mxyz) with their stills.
    void backup(size_t sfc_size)
    {
        root.write(dir() + "restore.DEV_0000.SFC", ctrl_file({{1, "Mabc"}, {2, "Sabc"}, {7, "Mxyz"}}, sfc_size));
        root.write(dir() + "FMEM_001.SFM", fmem_netns_stack::still_file("FMEM_001.SFM", "Mabc", 1));
        root.write(dir() + "FMEM_002.SFM", fmem_netns_stack::still_file("FMEM_002.SFM", "Sabc", 2));
        root.write(dir() + "FMEM_007.SFM", fmem_netns_stack::still_file("FMEM_007.SFM", "Mxyz", 7));
    }
    // The page shown, Restore touched and answered Yes until `answered`
    // tells the restore ran: the offset of the lines sent from there.
    size_t restore(const std::function<bool(size_t)> &answered)
    {
        start_menu();
        configure_menu(false);
        // The configuration's function list is the newer frame memory's:
        // this switcher's has no newer frame memory.
        size_t before = sent_size();
        EXPECT_TRUE(inject({"Engineering Setup@System@Install@License@Function List@SWR1#0000" + std::string(60, '0'),
                            "Page#2145.0"}));
        // The menu sends its lines in order from one queue: once the page
        // has been built, the subscriptions the configuration asked for are
        // out too, and what follows is the page's and the restore's own.
        EXPECT_TRUE(sent_line(xmenu_stack::kPageBuiltLine, Long, before)) << tail(before);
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

TEST_F(OlderBackupRestoreEndToEnd, RestorePutsTheStillsBackIntoTheirRegisters)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("OlderBackupRestoreEndToEnd.RestorePutsTheStillsBackIntoTheirRegisters");
    backup(kTableFile);
    size_t from = restore(
        [&](size_t at) { return line_at("put Frame Mem@File@Delete Thumbnail@All#true", at) != std::string::npos; });
    ASSERT_TRUE(sent_line("put Frame Mem@File@Delete Thumbnail@All#true", Long, from)) << tail(from);
    for (const char *reg : {"FMEM_001.SFM", "FMEM_002.SFM", "FMEM_007.SFM"})
        EXPECT_TRUE(wait_until([&] { return sent().find(std::string(",") + swr_host + ":" + reg + "\n", from) !=
                                            std::string::npos; },
                               4 * Long))
            << reg << "\n" << tail(from);
    std::string all = sent().substr(from);
    EXPECT_NE(all.find("MYHOST:" + dir() + "Sabc.FMEM_002.SFM," + swr_host + ":FMEM_002.SFM"), std::string::npos);
    EXPECT_EQ(all.find("Folder@"), std::string::npos) << all;
    EXPECT_EQ(root.read(dir() + "Mxyz.FMEM_007.SFM"), root.read(dir() + "FMEM_007.SFM"));
    EXPECT_NE(qx2_log().find("copied " + dir() + "FMEM_001.SFM to " + dir() + "Mabc.FMEM_001.SFM"), std::string::npos);
    EXPECT_EQ(qx2_log().find("/bin/cp"), std::string::npos);
}

TEST_F(OlderBackupRestoreEndToEnd, AControlTableCutShortDeletesNothing)
{
    if (!fmem_netns_stack::inside())
        return fmem_netns_stack::run_inside("OlderBackupRestoreEndToEnd.AControlTableCutShortDeletesNothing");
    backup(48 + 1000);
    size_t from = restore([&](size_t) { return qx2_log().find("Restore: refused") != std::string::npos; });
    ASSERT_TRUE(wait_until([&] { return qx2_log().find("Restore: refused") != std::string::npos; }, 4 * Long))
        << tail(from);
    ASSERT_TRUE(lines_drawn());
    std::string all = sent().substr(from);
    EXPECT_EQ(all.find("Delete"), std::string::npos) << all;
    EXPECT_EQ(all.find("Find#"), std::string::npos) << all;
    EXPECT_EQ(all.find("Freeze"), std::string::npos) << all;
    EXPECT_FALSE(root.exists(dir() + "Mabc.FMEM_001.SFM"));
}

} // namespace
