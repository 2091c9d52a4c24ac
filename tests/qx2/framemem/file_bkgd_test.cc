// Background-transfer bits of the File pages and the external-disk page,
// their panes, and the route lamps of transfer progress panes.
#include "tests/qx2/support/file_kit.h"

namespace {

// Two bit sets record which pages run a transfer in the background: one for the File pages and one
// for the external-disk page. The tests set a bit by page number and read it back, with page 0
// standing for the whole set. They also follow the progress pane a set remembers as it is closed,
// restored and cancelled. The route tests turn a path into a switcher index using the data-port
// tables, then check the lamp number that index gives on a live and on a restored pane.
class FileBkgd : public file_kit::Fixture {};
class FileRoute : public file_kit::Fixture {
protected:
    // The three switchers differ on purpose: the ports of all three are up, but a mask is set for
    // the first two alone, so the third can serve as a switcher with no enabled port.
    void SetUp() override
    {
        file_kit::Fixture::SetUp();
        my_switcher(0, "SWR000D001", 1, "6.00");
        my_switcher(1, "SWR000D002", 1, "6.00");
        my_switcher(2, "SWR000D003", 1, "6.00");
        for (int i = 0; i < 3; i++)
            GL_FMDataPortStatus[i] = 1;
        // Despite the array's name, a bit set here lets the route through. 0x01 and 0x40 both
        // count as enabled, while 0x80 on its own does not, as the route tests show.
        GL_FMDataPortDisable[0] = 0x01;
        GL_FMDataPortDisable[1] = 0x40;
    }
};

struct PageRow {
    uint32_t page;
    int bit; // -1: no bit
};

// A row with bit -1 is accepted like any other (Set returns 0) but stores nothing, so the return
// value does not tell a caller whether the page was known.
TEST_F(FileBkgd, EachFilePageOwnsItsBitAndSubPagesAboveFFBelongToTheirPage)
{
    const PageRow rows[] = {
        {0x71210000, 0}, {0x71220000, 1}, {0x71230000, 2}, {0x71240000, 3}, {0x71310000, 4},
        {0x71320000, 5}, {0x71330000, 6}, {0x71340000, 7}, {0x71410000, 8}, {0x71420000, 9},
        {0x71430000, 10}, {0x71510000, 11}, {0x71620000, 12},
        {0x71510100, 11}, // 7151.100 counts as 7151.0
        {0x7162FF00, 12},
        {0x71210001, -1}, // 7121.1 stays 7121.1
        {0x71440000, -1}, {0x25620000, -1}, {0x11110000, -1},
    };
    for (const PageRow &row : rows) {
        SCOPED_TRACE(row.page);
        // Start each row from an empty set. Otherwise the Check of page 0, which answers for any
        // bit, would still see the previous row.
        BkgdFileTransfer_Set(0, 0);
        EXPECT_EQ(BkgdFileTransfer_Set(row.page, 1), 0);
        EXPECT_EQ(BkgdFileTransfer_Check(row.page), row.bit >= 0 ? 1 : 0);
        EXPECT_EQ(BkgdFileTransfer_Check(0), row.bit >= 0 ? 1 : 0);
        for (const PageRow &other : rows) {
            // Rows with the same bit are skipped because they answer together: setting 0x71510100
            // also makes 0x71510000 read 1, as both map to bit 11.
            if (other.bit != row.bit && other.bit >= 0) {
                EXPECT_EQ(BkgdFileTransfer_Check(other.page), 0) << std::hex << other.page;
            }
        }
        EXPECT_EQ(BkgdFileTransfer_Set(row.page, 0), 0);
        EXPECT_EQ(BkgdFileTransfer_Check(0), 0);
    }
}

// Setting and clearing through page 0 are not mirror images. Setting leaves out 0x71620000, which
// needs its own call, but clearing takes that bit away too.
TEST_F(FileBkgd, PageZeroSetsTheTwelveRegisterFilePagesAndClearsEverything)
{
    EXPECT_EQ(BkgdFileTransfer_Set(0, 1), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71510100), 1);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71210000), 1);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71620000), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71210001), 0);
    EXPECT_EQ(BkgdFileTransfer_Set(0x71620000, 1), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71620000), 1);
    EXPECT_EQ(BkgdFileTransfer_Set(0, 0), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71620000), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0), 0);
}

// The value is checked before anything is stored, so after three refusals the one bit set
// beforehand still reads 1 and no other has appeared.
TEST_F(FileBkgd, ValuesAboveOneAreRefusedAndChangeNothing)
{
    BkgdFileTransfer_Set(0x71310000, 1);
    EXPECT_EQ(BkgdFileTransfer_Set(0x71620000, 2), -1);
    EXPECT_EQ(BkgdFileTransfer_Set(0x71310000, -1), -1);
    EXPECT_EQ(BkgdFileTransfer_Set(0, 2), -1);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71620000), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0x71310000), 1);
    EXPECT_EQ(BkgdHDDTransfer_Set(0x25620000, 2), -1);
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 0);
}

TEST_F(FileBkgd, TheExternalDiskPageHasOneBitAndPageZeroStoresTheWholeSet)
{
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 0);
    EXPECT_EQ(BkgdHDDTransfer_Set(0x25620000, 1), 0);
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 1);
    EXPECT_EQ(BkgdHDDTransfer_Check(0x25620000), 1);
    EXPECT_EQ(BkgdHDDTransfer_Check(0x25620100), 1);
    EXPECT_EQ(BkgdHDDTransfer_Check(0x25610000), 0);
    EXPECT_EQ(BkgdFileTransfer_Check(0), 0); // the other set is apart
    // 0x25610000 has no bit of its own: the call succeeds, yet once 0x25620000 is cleared the
    // whole set reads 0.
    EXPECT_EQ(BkgdHDDTransfer_Set(0x25610000, 1), 0);
    EXPECT_EQ(BkgdHDDTransfer_Set(0x25620000, 0), 0);
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 0);
    EXPECT_EQ(BkgdHDDTransfer_Set(0, 1), 0);
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 1);
    EXPECT_EQ(BkgdHDDTransfer_Check(0x25620000), 1);
    EXPECT_EQ(BkgdHDDTransfer_Set(0, 0), 0);
    EXPECT_EQ(BkgdHDDTransfer_Check(0), 0);
}

// Closing the pane must not forget its id, because the id is how waiting requests are later found
// and moved to the restored pane.
TEST_F(FileBkgd, ThePaneIsClosedOnRequestKeptAndReplacedInTheRequests)
{
    EXPECT_EQ(BkgdFileTransfer_PaneQuit(), 0); // none remembered
    BkgdFileTransfer_ReplacePaneID(77);        // none remembered: no request changes
    int pane = PaneProgress_Create("Transfer", "", 1);
    File_XferList_Add(&list, "MYHOST:/a/A.SST", "SWR000D001:A.SST");
    File_XferList_Add(&list2, "MYHOST:/a/B.SST", "SWR000D001:B.SST");
    FileRequest *mine = queue_add(FREQ_XFERLIST, &list, nullptr, 0);
    FileRequest *other = queue_add(FREQ_XFERLIST, &list2, nullptr, 0);
    mine->pane = pane;
    // A pane number that is not the remembered one, so the replacement below must leave this
    // request alone.
    other->pane = pane + 50;
    int plain = File_ExecRemove("MYHOST:/a/C.SST", file_kit::on_single, 0);
    EXPECT_EQ(BkgdFileTransfer_SetPaneID(pane), 0);
    EXPECT_EQ(BkgdFileTransfer_PaneQuit(), 0);
    EXPECT_FALSE(Pane_Exist(pane));
    EXPECT_EQ(FileXfer::bkgd_pane(), pane); // the id stays remembered
    PaneProgress_RestoreInit("Transfer", "");
    int restored = PaneProgress_RestoreCreate(1);
    EXPECT_EQ(BkgdFileTransfer_ReplacePaneID(restored), 0);
    EXPECT_EQ(mine->pane, restored);
    EXPECT_EQ(other->pane, pane + 50);
    // A request without a pane holds 0 and must not be given the restored one.
    EXPECT_EQ(FileXfer::request_by_label(plain)->pane, 0);
    BkgdFileTransfer_SetPaneID(restored);
    // A Cancel on the restored pane cancels the request.
    Pane_Quit(restored);
    SendMessage(LMSG_PANEQUIT, restored, 1, 0, 0);
    EXPECT_EQ(list, nullptr);
    EXPECT_NE(list2, nullptr);
    // The external-disk pane alike.
    int hdd = PaneProgress_Create("Backup", "", 1);
    BkgdHDDTransfer_SetPaneID(hdd);
    BkgdHDDTransfer_PaneQuit();
    EXPECT_FALSE(Pane_Exist(hdd));
    EXPECT_EQ(BkgdHDDTransfer_PaneQuit(), 0);
}

struct RouteRow {
    const char *path;
    // With 1 the path may be a bare host name without a colon, and a name with a suffix such as
    // SWR000D001.SFM then no longer counts as a host.
    int bare_host;
    int swr; // the switcher, -1 none
};

TEST_F(FileRoute, TheSwitcherOfAPathNeedsItsDataPortUpAndEnabled)
{
    const RouteRow rows[] = {
        {"SWR000D001:FMEM_005.SFM", 0, 0},
        {"SWR000D002:FMEM_005.SFM", 0, 1},
        {"SWR123D001:FMEM_005.SFM", 0, 0}, // the unit part decides
        {"SWR000D003:FMEM_005.SFM", 0, -1}, // no data-port settings for a third switcher
        {"SWR000D004:FMEM_005.SFM", 0, -1},
        {"MYHOST:/mnt/data/x/M.SFM", 0, -1},
        {"SWR000D001:/FMEM/M.SFM", 0, -1}, // host part before the last "/"
        {"SWR000X001:FMEM_005.SFM", 0, -1},
        {"ABC000D001:FMEM_005.SFM", 0, -1},
        {"SWR000D001", 0, -1},
        {"SWR000D001", 1, 0},
        {"SWR000D001.SFM", 1, -1},
        {"", 1, -1},
    };
    for (const RouteRow &row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(File_RouteSwitcher(row.path, row.bare_host), row.swr);
    }
    EXPECT_EQ(File_RouteSwitcher(nullptr, 0), -1);
    // Up but not enabled, enabled but not up.
    GL_FMDataPortDisable[0] = 0x80;
    EXPECT_EQ(File_RouteSwitcher("SWR000D001:FMEM_005.SFM", 0), -1);
    // The mask now allows the route and the status forbids it, so this half shows that the status
    // alone can refuse.
    GL_FMDataPortDisable[0] = 0x7F;
    GL_FMDataPortStatus[0] = 0;
    EXPECT_EQ(File_RouteSwitcher("SWR000D001:FMEM_005.SFM", 0), -1);
}

struct LampRow {
    const char *source;
    int lamp;
};

TEST_F(FileRoute, ProgressPanesLightLampThreeOnlyForStillsOverAnEnabledDataPort)
{
    const LampRow rows[] = {
        {"SWR000D001:FMEM_005.SFM", 3}, {"SWR000D001:FMEM_005.SF2", 3}, {"SWR000D001:FMEM_005.SFA", 3},
        {"SWR000D001:FMEM_005.SF4", 3}, {"SWR000D001:FMEM_005.SFT", 3}, {"SWR000D001:A.SST", 2},
        {"MYHOST:/mnt/data/M.SFM", 2},  {"SWR000D003:FMEM_005.SFM", 2},
    };
    int pane = PaneProgress_Create("Transfer", "", 1);
    PaneProgress_RestoreInit("Transfer", "");
    for (const LampRow &row : rows) {
        SCOPED_TRACE(row.source);
        XferNode n{};
        std::snprintf(n.source, sizeof n.source, "%s", row.source);
        EXPECT_EQ(File_SetDefaultRouteLamp(&n, pane), row.lamp);
        EXPECT_EQ(Pane_Find(pane)->f[4], row.lamp);
        // This variant sets the lamp kept for the next restored pane, which is why a pane is
        // created afterwards to read it.
        EXPECT_EQ(File_RestoreSetDefaultRouteLamp(&n, pane), row.lamp);
        int restored = PaneProgress_RestoreCreate(0);
        EXPECT_EQ(Pane_Find(restored)->f[4], row.lamp);
        Pane_Quit(restored);
    }
    // A port that is up but not enabled gives lamp 2.
    GL_FMDataPortDisable[0] = 0x80;
    XferNode n{};
    std::snprintf(n.source, sizeof n.source, "SWR000D001:FMEM_005.SFM");
    EXPECT_EQ(File_SetDefaultRouteLamp(&n, pane), 2);
    EXPECT_EQ(Pane_Find(pane)->f[4], 2);
    // Without a node there is no source to judge, and the result is -1 instead of a lamp number.
    EXPECT_EQ(File_SetDefaultRouteLamp(nullptr, pane), -1);
}

} // namespace
