// Transfers, rename and delete of the register-file pages in-process: the
// destination files replaced once a save has brought the new ones, the pairs handed to the
// file-transfer client and the request lines it sends, the version files of
// a setup save, the still loads that would duplicate a name, the menu-macro
// forms, the region bitmaps and the processor-side commands, and the result
// display.
#include "qx2/pages/file/file_xfer.h"

#include "qx2/framemem/file.h"
#include "qx2/framemem/fmctrl.h"
#include "qx2/pages/file/file_lists.h"
#include "qx2/pages/file/pc_file_fnamedata.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/page_ids.h"
#include "qx2/runtime/pane.h"
#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/pages_kit.h"
#include "tests/support/equipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Runs the transfer, rename and delete operations of the register-file pages with the test in the
// daemon's place. A test fills the sides by hand or through find_tly, sets the region buttons and
// the ListSel and ListNum globals, and starts an operation, which queues nodes on FileXferList and
// sends request lines. The test then reads both with pairs() and sent(). To finish a node it
// notifies a peer number for the line's label, then a status under that number; once the last node
// ends, the list is null and replaced files have been dealt with.
int quiet_proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int quiet_create(int) { return 0; }
const PageProcDef kQuiet = {quiet_proc, quiet_create};

constexpr char kEffects[] = "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/";

class FileXfer : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first because the root used just below belongs to it; TearDown
        // runs the base part last for the same reason.
        PageTest::SetUp();
        // The root's tools (the replaced files go through the file system;
        // a test that still found /bin/rm run would see it do harm).
        testsupport::put_board_tools(root.path());
        RegionTables_Reset();
        file_lists_Reset();
        file_xfer_Reset();
        std::snprintf(saved_regist, sizeof saved_regist, "%s", GL_RegistDataPath);
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
        std::snprintf(saved_import, sizeof saved_import, "%s", GL_ImportDataPath);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
        device(DEV_Swr[0], "SWR1", "SWR001D001");
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        device(DEV_Pnl[0], "PNL1", "PNL001D001");
        DEV_MyPnl[0] = &DEV_Pnl[0];
        SYS_MyPnlMax = 1;
        GL_AutoLoad = 0;
        RegionGrp = 28;
        // Opened last, over finished device and region tables. This id is the one the background
        // mark is later checked against.
        page(0x71210000);
    }
    void TearDown() override
    {
        // The open page refers to row_, a member of this fixture, so it is left while the fixture
        // is still whole.
        if (GL_NowPage)
            CreatePage(0x00110000);
        BkgdFileTransfer_Set(0, 0);
        file_xfer_Reset();
        file_lists_Reset();
        std::snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "%s", saved_regist);
        std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "%s", saved_import);
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyPnlMax = 0;
        SYS_FmemRegMax = saved_fmem;
        GL_VqeModel[0] = 0;
        RegionGrp = 0;
        RegionTables_Reset();
        PageTest::TearDown();
    }
    static void device(DevRecord &d, const char *name, const char *host)
    {
        std::snprintf(d.name, sizeof d.name, "%s", name);
        std::snprintf(d.hostname, sizeof d.hostname, "%s", host);
    }
    static void select(int row, int id, int state)
    {
        // The button array ends at a negative id. An id the row does not have changes nothing and
        // raises no failure. States 1 and 2 both count as selected in the operations tested here.
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            if (b->id == id)
                b->state = state;
    }
    static void clear_selection(int row)
    {
        for (PaneChoice *b = RegionBtn[row].buttons; b && b->id >= 0; b++)
            b->state = 0;
    }
    void page(uint32_t id)
    {
        // The page manager keeps the row: it lives as long as the fixture.
        PageTable &row = row_;
        row = {};
        row.id = id;
        row.path[0] = "File";
        row.path[1] = "Test";
        row.slots[0] = {OBJ_LS, ls_file_dual, 0};
        row.slots[1] = {OBJ_PC, &kQuiet, 0};
        open_row(row);
        sent();
    }
    // A side set to a store (or Register) with its rows and no request.
    static void side(int s, int store, int rows)
    {
        const FileSideRefs *r = file_side(s);
        *r->dev = store;
        *r->devstr = FileStoreCaption[store];
        // assign replaces the old rows with empty ones, so cells of an earlier case do not stay on
        // the side.
        r->list->assign(static_cast<size_t>(rows), RegisterFileRow{});
        *r->max = rows;
        *r->min = 1;
    }
    // Stills of the hard disk (side A) to be loaded into the processor (B).
    static void still_load_sides()
    {
        RegionGrp = 23;
        SYS_FmemRegMax = 100;
        PaneRegion_InitID(23);
        // The button is set after PaneRegion_InitID, so that the selection stands on the freshly
        // initialised row.
        select(23, 896, 2);
        side(SIDE_A, STORE_HDD, 100);
        side(SIDE_B, STORE_REGISTER, 100);
    }
    // A cell added here has no listing behind it, so the operations form its path from the name
    // rule; tests about listed paths use find_tly instead. The ASSERT leaves this helper alone,
    // and the calling test goes on after a failure.
    static void file(int s, int number, int group, int column, int host, const char *name)
    {
        RegisterFileInfo i{};
        i.number = number;
        i.group = group;
        i.column = column;
        i.host = host;
        std::snprintf(i.name, sizeof i.name, "%s", name);
        ASSERT_EQ(cell_add(s, &i, ""), 0);
    }
    static const PaneNode *pane_titled(const char *title)
    {
        for (const PaneNode *p = PaneRoot; p; p = p->next)
            if (p->title && !std::strcmp(p->title, title))
                return p;
        return nullptr;
    }
    static std::vector<std::string> pairs()
    {
        // A node without a destination, as in a delete, shows as its source followed by " > " and
        // nothing more.
        std::vector<std::string> out;
        for (XferNode *n = FileXferList; n; n = n->next)
            out.push_back(std::string(n->source) + " > " + n->destination);
        return out;
    }
    static bool has_line(const std::vector<std::string> &lines, const std::string &prefix, const std::string &tail)
    {
        // The label between prefix and tail changes from run to run, so just the two ends are
        // compared. The size check comes before the subtraction, which would wrap around for a
        // line shorter than the tail.
        for (const std::string &l : lines)
            if (l.rfind(prefix, 0) == 0 && l.size() >= tail.size() && l.compare(l.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }
    // The daemon ends well every request line the client sends (a node's
    // further steps too) until the page's list has ended.
    void end_well(int *id)
    {
        // A notice can make the client send further lines, which the next round picks up; eight
        // rounds keep a list that never ends from hanging the test. For "put
        // File@Access@Copy#L12,..." the verb is "Access@Copy", so the answers are
        // "File@Access@Copy#L12,701" and "File@Access@Status#701,OK". The 9 is the length of "put
        // File@", and stoi stops at the comma.
        for (int round = 0; round < 8 && FileXferList; round++)
            for (const std::string &l : sent()) {
                const size_t hash = l.find("#L");
                if (l.rfind("put File@", 0) != 0 || hash == std::string::npos)
                    continue;
                const std::string verb = l.substr(9, hash - 9);
                const std::string peer = std::to_string(++*id);
                notify("File@" + verb + "#L" + std::to_string(std::stoi(l.substr(hash + 2))) + "," + peer);
                notify("File@" + verb.substr(0, verb.find('@')) + "@Status#" + peer + ",OK");
            }
    }
    char saved_regist[256] = {};
    char saved_import[256] = {};
    PageTable row_{};
    int saved_fmem = SYS_FmemRegMax;
};

// The whole destination row is replaced, not just the regions copied: with ME1 alone as source,
// OLD2 in ME2 goes too. A failed save leaves both old files. In the third case the old path is
// also the new one, so removing it would destroy the file just saved.
TEST_F(FileXfer, ASaveCopiesOnlyTheSourceRegionsAndReplacesTheDestinationRowWhenItEndsWell)
{
    struct Case {
        const char *what;
        const char *old_me1; // name of the destination's ME1 file
        const char *reply;   // the daemon's status of the one node
        bool me1_left, me2_left;
    };
    const Case cases[] = {
        {"the save ends well", "OLD1", "OK", false, false},
        {"the save fails", "OLD1", "NG([Error] Transfer Result)", true, true},
        // The new file took the old one's name: it is the new file now.
        {"the save writes the old file's own name", "SUNRISE", "OK", true, false},
    };
    int id = 700;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clear_selection(28);
        // Both regions are selected, but side A has a cell for ME1 alone, hence one pair and not
        // two.
        select(28, 257, 2);
        select(28, 258, 1);
        side(SIDE_A, STORE_REGISTER, 99);
        side(SIDE_B, STORE_HDD, 99);
        file(SIDE_A, 4, 0, 0, 0, "SUNRISE");
        file(SIDE_B, 4, 0, 0, 0, c.old_me1);
        file(SIDE_B, 4, 0, 1, 0, "OLD2");
        const std::string me1 = std::string(kEffects) + "ME1/" + c.old_me1 + ".ME1_005.SKF",
                          me2 = std::string(kEffects) + "ME2/OLD2.ME2_005.SKF";
        root.write(me1, "x");
        root.write(me2, "y");
        // Index 4 is register 5, the 005 in the names below.
        ListSelA = ListSelB = 4;
        ListNum = 1;
        // The log grows across the cases, so the searches below start from here and do not find a
        // line of an earlier case.
        const size_t log_from = log().size();
        ASSERT_EQ(dual_a2b_sel(), 0);
        EXPECT_EQ(pairs(), (std::vector<std::string>{"SWR001D001:ME1_005.SKF > MYHOST:/mnt/data/user/root/SYSTEM/"
                                                     "EFFECT/SWR000D001/ME1/SUNRISE.ME1_005.SKF"}));
        std::vector<std::string> lines = sent();
        const std::string tail =
            ",SWR001D001:ME1_005.SKF,MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/SUNRISE.ME1_005.SKF";
        ASSERT_TRUE(has_line(lines, "put File@Transfer@Transfer#L", tail));
        // A transfer with the processors carries the page's background mark.
        EXPECT_TRUE(BkgdFileTransfer_Check(0x71210000));
        // Nothing of the destination goes while the transfer runs.
        EXPECT_TRUE(root.exists(me1));
        EXPECT_TRUE(root.exists(me2));
        int label = -1;
        // 28 is the length of "put File@Transfer@Transfer#L", so the number read is the label;
        // stoi stops at the comma after it.
        for (const std::string &l : lines)
            if (l.rfind("put File@Transfer@Transfer#L", 0) == 0)
                label = std::stoi(l.substr(28));
        ASSERT_GT(label, 0);
        id++;
        // The first notice ties the label to the peer number, and the second uses that number to
        // end the node. Sent the other way round, the status would name a number not yet tied to a
        // node.
        notify("File@Transfer@Transfer#L" + std::to_string(label) + "," + std::to_string(id));
        notify("File@Transfer@Status#" + std::to_string(id) + "," + c.reply);
        ASSERT_EQ(FileXferList, nullptr) << "the transfer did not end";
        EXPECT_EQ(root.exists(me1), c.me1_left) << log().substr(log_from);
        EXPECT_EQ(root.exists(me2), c.me2_left);
        // Compares two truths: the log has the removal line exactly when the ME2 file is expected
        // to be gone. The error page below belongs to the failed save, the one case in which ME2
        // stays.
        EXPECT_EQ(log().find("replaced file " + me2 + " removed", log_from) != std::string::npos, !c.me2_left);
        EXPECT_EQ(GL_CreatePage == PAGE_ERROR, c.me2_left);
        BkgdFileTransfer_Set(0, 0);
        GL_CreatePage = 0;
        sent();
    }
}

TEST_F(FileXfer, ACopyBetweenStoresKeepsTheRegionsWhoseCopyFailed)
{
    // Rows of two regions copied from the hard disk to the network share:
    // the ME1 copy ends well and replaces the old ME1 file, the ME2 copy
    // fails and the old ME2 file stays.
    select(28, 257, 2);
    // Unlike the save with a single source, both regions have a source cell here, so each old file
    // depends on the result of its own region's copy.
    select(28, 258, 1);
    side(SIDE_A, STORE_HDD, 99);
    side(SIDE_B, STORE_NETWORK, 99);
    file(SIDE_A, 0, 0, 0, 0, "NEW1");
    file(SIDE_A, 0, 0, 1, 0, "NEW2");
    file(SIDE_B, 0, 0, 0, 0, "OLD1");
    file(SIDE_B, 0, 0, 1, 0, "OLD2");
    const std::string net = "/var/nfs/user/root/SYSTEM/EFFECT/SWR000D001/";
    root.write(net + "ME1/OLD1.ME1_001.SKF", "x");
    root.write(net + "ME2/OLD2.ME2_001.SKF", "y");
    ListSelA = ListSelB = 0;
    ListNum = 1;
    ASSERT_EQ(dual_a2b_sel(), 0);
    std::vector<int> labels;
    for (const std::string &l : sent())
        if (l.rfind("put File@Access@Copy#L", 0) == 0)
            labels.push_back(std::stoi(l.substr(22)));
    // The labels are used by position below, the first taken as ME1 and the second as ME2, so
    // exactly two requests must have gone out.
    ASSERT_EQ(labels.size(), 2u);
    // Both nodes get their peer numbers before either ends, so the two copies are under way
    // together when one succeeds and the other fails.
    notify("File@Access@Copy#L" + std::to_string(labels[0]) + ",801");
    notify("File@Access@Copy#L" + std::to_string(labels[1]) + ",802");
    notify("File@Access@Status#801,OK");
    notify("File@Access@Status#802,NG([Error] Copy Result)");
    ASSERT_EQ(FileXferList, nullptr) << "the copy did not end";
    EXPECT_FALSE(root.exists(net + "ME1/OLD1.ME1_001.SKF"));
    EXPECT_TRUE(root.exists(net + "ME2/OLD2.ME2_001.SKF"));
}

// Side, store, directory and row all match at first, so source and destination would be the same
// files, and both directions answer -1.
TEST_F(FileXfer, NothingHappensBetweenTheSameRowsOfOneStore)
{
    select(28, 257, 2);
    side(SIDE_A, STORE_HDD, 99);
    side(SIDE_B, STORE_HDD, 99);
    file(SIDE_A, 0, 0, 0, 0, "A");
    EXPECT_EQ(dual_a2b_sel(), -1);
    EXPECT_EQ(dual_b2a_sel(), -1);
    // Another directory: a copy between stores, with no background mark;
    // the destination is always the generic host folder.
    std::snprintf(DirB, sizeof DirB, "SHOW1");
    // Row 0 now holds a generic cell and one of the switcher's own folder, host 256. Both would
    // end in the same generic destination folder; one pair goes, with the generic cell as its
    // source.
    file(SIDE_A, 0, 0, 0, 256, "OWN");
    ASSERT_EQ(dual_a2b_sel(), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/A.ME1_001.SKF > "
                           "MYHOST:/mnt/data/user/root/SHOW1/EFFECT/SWR000D001/ME1/A.ME1_001.SKF"}));
    EXPECT_TRUE(has_line(sent(), "put File@Access@Copy#L", ",MYHOST:/mnt/data/user/root/SHOW1/EFFECT/SWR000D001/ME1/A.ME1_001.SKF"));
    EXPECT_FALSE(BkgdFileTransfer_Check(0));
    // An empty source block hands nothing over.
    File_Reset();
    // The list head is cleared by hand after the reset, so that the next call starts from an empty
    // list.
    FileXferList = nullptr;
    ListSelA = 5;
    EXPECT_EQ(dual_a2b_sel(), -1);
}

TEST_F(FileXfer, ASetupSaveTakesTheVersionFilesAlong)
{
    RegionGrp = 0;
    PaneRegion_InitID(0);
    for (int id : {512, 516, 896})
        select(0, id, 1);
    side(SIDE_A, STORE_REGISTER, 1);
    side(SIDE_B, STORE_HDD, 10);
    file(SIDE_A, 0, 0, 0, 0, "DAY");
    file(SIDE_A, 0, 2, 0, 0, "PNL");
    file(SIDE_A, 0, 2, 1, 0, "GUI");
    ASSERT_EQ(dual_a2b_sel(), 0);
    const std::string setup = "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/";
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "SWR001D001:DEV_0000.SST > " + setup + "SWR000D001/DAY.DEV_0000.SST",
                           "SWR001D001:VERSION.DAT > " + setup + "SWR000D001/VERSION.SWR",
                           "PNL001D001:PNL_0000.PST > " + setup + "CTRLCPU/PNL.PNL_0000.PST",
                           "PNL001D001:VERSION.SCU > " + setup + "CTRLCPU/VERSION.PNL",
                           "PNL001D001:GUI_0000.PST > " + setup + "CTRLCPU/GUI.GUI_0000.PST",
                       }));
    // The GUI's version file lies on the menu's own host, so it goes as a copy request of its own
    // and is missing from the pairs above.
    EXPECT_TRUE(has_line(sent(), "put File@Access@Copy#L",
                         ",MYHOST:/var/tmp/version2/MENU," + setup + "CTRLCPU/VERSION.GUI"));
}

// A still whose name another register already holds, or an earlier row of
// the block brings, is skipped; the register it replaces may hold its name.
// The client names the processor's file in its compressed form.
TEST_F(FileXfer, StillLoadsThatWouldDuplicateANameAreSkipped)
{
    struct File {
        int side, number;
        const char *name;
    };
    // In the first case the second LOGO repeats row 0 of the block, and SKY is held by register
    // 51, so one of three rows goes. In the second, LOGO goes into the register that already holds
    // LOGO, which makes no duplicate, while SKY, held by index 9, would appear twice if loaded
    // into index 5.
    const struct Case {
        const char *what;
        std::vector<File> files;
        int first, rows;
        const char *sent; // the one pair that goes
    } cases[] = {
        {"a name of an earlier row and one of another register",
         {{SIDE_A, 0, "LOGO"}, {SIDE_A, 1, "LOGO"}, {SIDE_A, 2, "SKY"}, {SIDE_B, 50, "SKY"}}, 0, 3,
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MLOGO.FMEM_001.SFM > SWR001D001:FMEM_001."},
        {"the replaced register holds the name",
         {{SIDE_A, 4, "LOGO"}, {SIDE_A, 5, "SKY"}, {SIDE_B, 4, "LOGO"}, {SIDE_B, 9, "SKY"}}, 4, 2,
         "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MLOGO.FMEM_005.SFM > SWR001D001:FMEM_005."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The message pane is looked up by its title, so one left from the previous case would
        // satisfy the check.
        File_Reset();
        Pane_Reset();
        BkgdFileTransfer_Set(0, 0);
        still_load_sides();
        for (const File &f : c.files)
            file(f.side, f.number, 0, 0, 0, f.name);
        ListSelA = ListSelB = c.first;
        ListNum = c.rows;
        ASSERT_EQ(dual_a2b_sel(), 0);
        std::vector<std::string> p = pairs();
        ASSERT_EQ(p.size(), 1u);
        // Compared as a prefix that stops after the dot, since the processor file's extension
        // differs in its compressed form.
        EXPECT_EQ(p[0].rfind(c.sent, 0), 0u) << p[0];
        const PaneNode *message = pane_titled("File Frame Memory");
        ASSERT_NE(message, nullptr);
        EXPECT_STREQ(message->text, "Some requests are skipped. \nFollowing operation is not permitted.\n"
                                    "  - Loading that will cause duplicate\n    register name.");
    }
}

// Index 4 is the work file mm_reg05 on one side and GUI_0005 on the other. Both ends are on MYHOST
// and no processor takes part, so the transfer sets no background mark.
TEST_F(FileXfer, MenuMacroTransfersUseTheWorkFilesAndTheMenuMacroCopyList)
{
    RegionGrp = 33;
    select(33, 517, 2);
    side(SIDE_A, STORE_REGISTER, 99);
    side(SIDE_B, STORE_CARD, 99);
    std::snprintf(GL_ImportDataPath, sizeof GL_ImportDataPath, "/mnt/usb/usb0/");
    file(SIDE_A, 4, 0, 0, 0, "MM1");
    ListSelA = ListSelB = 4;
    ASSERT_EQ(mm_dual_a2b_sel(), 0);
    EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:/var/tmp/MenuMacro/mm_reg05.tmp > "
                                                 "MYHOST:/mnt/usb/usb0/SYSTEM/MENUMACRO/CTRLCPU/MM1.GUI_0005.MMR"}));
    EXPECT_FALSE(BkgdFileTransfer_Check(0));
}

// The effect forms write 16 hex digits, one bit per region, and return 1 for a selection and 0 for
// none. The snapshot forms return the bits as a number.
TEST_F(FileXfer, RegionBitmaps)
{
    char text[20];
    clear_selection(28);
    EXPECT_EQ(reg_effect_bitmap(text), 0);
    EXPECT_STREQ(text, "0000000000000000");
    // The bits do not simply follow the ids. Ids 256 to 259 take bits 0 to 3, but 260 jumps to bit
    // 45 and 263 to bit 48, because 272 to 279 already use bits 4 to 11. An id from 288 to 295
    // sets two bits eight apart: 288 gives bits 12 and 20, 0x101000.
    const struct {
        int id;
        const char *text;
    } effect[] = {{256, "0000000000000001"}, {259, "0000000000000008"}, {260, "0000200000000000"},
                  {263, "0001000000000000"}, {272, "0000000000000010"}, {279, "0000000000000800"},
                  {288, "0000000000101000"}, {295, "0000000008080000"}, {304, "0000000010000000"},
                  {307, "0000000080000000"}, {308, "0000000100000000"}, {315, "0000008000000000"},
                  {320, "0000010000000000"}, {336, "0000020000000000"}, {368, "0002000000000000"}};
    for (const auto &e : effect) {
        clear_selection(28);
        select(28, e.id, 1);
        EXPECT_EQ(reg_effect_bitmap(text), 1) << e.id;
        EXPECT_STREQ(text, e.text) << e.id;
    }
    // The master timeline is no bit of the text, but a negative answer.
    clear_selection(28);
    // The text still holds bit 1 for id 257, so a caller can send the master request and the
    // ordinary one from a single call.
    select(28, 384, 1);
    select(28, 257, 1);
    EXPECT_LT(reg_effect_bitmap(text), 0);
    EXPECT_STREQ(text, "0000000000000002");
    // Model 5 reads row 7.
    GL_VqeModel[0] = 5;
    clear_selection(7);
    select(7, 258, 1);
    EXPECT_EQ(reg_effect_bitmap(text), 1);
    EXPECT_STREQ(text, "0000000000000004");
    GL_VqeModel[0] = 0;
    // User VQE wipes.
    clear_selection(8);
    // One wipe button stands for a group of eight bits: 1025 gives 0F0F0000, and 1024 in row 10
    // gives F0F000.
    select(8, 1025, 1);
    EXPECT_EQ(reg_eff100_bitmap(text), 1);
    EXPECT_STREQ(text, "000000000F0F0000");
    clear_selection(10);
    select(10, 1024, 1);
    EXPECT_EQ(reg_eff200_bitmap(text), 1);
    EXPECT_STREQ(text, "0000000000F0F000");
    // Snapshots: one bit per region, the master bit kept for the caller.
    const struct {
        // Here 260 follows 352 at bit 21 and 263 is bit 24, unlike in the effect text, so the two
        // layouts cannot share masks. The master, id 384, is bit 31.
        int id;
        uint32_t bit;
    } ss[] = {{256, 0x1},      {259, 0x8},       {272, 0x10},      {279, 0x800},      {288, 0x1000},
              {295, 0x80000},  {352, 0x100000},  {260, 0x200000},  {263, 0x1000000},  {384, 0x80000000}};
    for (const auto &s : ss) {
        clear_selection(29);
        select(29, s.id, 1);
        EXPECT_EQ(reg_ss_bitmap(), s.bit) << s.id;
    }
    clear_selection(30);
    // States 1 and 2 count alike: 261 gives bit 22 and 256 bit 0, together 0x400001.
    select(30, 261, 1);
    select(30, 256, 2);
    EXPECT_EQ(reg_wipess_bitmap(), 0x400001u);
    clear_selection(31);
    select(31, 263, 1);
    EXPECT_EQ(reg_vqess_bitmap(), 0x1000000u);
    clear_selection(19);
    // A key id holds the column in its upper four bits and the key, from 1, in the lower ones; the
    // bit is 4 * column + key - 1. So 1, 20, 33 and 52 are bits 0, 7, 8 and 15, which add up to
    // 0x8181.
    for (int id : {1, 20, 33, 52})
        select(19, id, 1);
    EXPECT_EQ(reg_keyss_bitmap(), 0x8181u);
}

// A rename names the first register alone, while a delete takes the whole block: ListSelC 4 with
// ListNum 3 gives "5" for one and "5,7" for the other.
TEST_F(FileXfer, RegisterRenameAndDeleteCommandsByKind)
{
    side(SIDE_C, STORE_REGISTER, 99);
    ListSelC = 4;
    ListNum = 3;
    struct Case {
        int row;
        std::vector<int> ids;
        std::vector<std::string> rename, remove;
    };
    // Row 8 counts from 101 and row 12 from 301, so the same selection becomes 105 to 107 and 305
    // to 307. The master, id 384, has its own command, sent before the one for the other regions.
    // Effect masks go as 16 digits, snapshot masks as hex without leading zeros: key id 36 is bit
    // 11, 800.
    const Case cases[] = {
        {28, {257, 384}, {"put Effect@Master Timeline@Rename#5,NEW_1", "put Effect@Effect@Rename@Rename#0000000000000002,5,NEW_1"},
         {"put Effect@Master Timeline@Delete#5,7", "put Effect@Effect@Delete@Delete#0000000000000002,5,7"}},
        {35, {304}, {"put Effect@Effect@Rename@Rename#0000000010000000,5,NEW_1"},
         {"put Effect@Effect@Delete@Delete#0000000010000000,5,7"}},
        {8, {1024}, {"put Effect@Effect@Rename@Rename#0000000000F0F000,105,NEW_1"},
         {"put Effect@Effect@Delete@Delete#0000000000F0F000,105,107"}},
        {12, {1025}, {"put Effect@Effect@Rename@Rename#000000000F0F0000,305,NEW_1"},
         {"put Effect@Effect@Delete@Delete#000000000F0F0000,305,307"}},
        {29, {258, 384}, {"put Snapshot@Master Snapshot@Rename#5,NEW_1", "put Snapshot@Snapshot@Rename#4,5,NEW_1"},
         {"put Snapshot@Master Snapshot@Delete#5,7", "put Snapshot@Snapshot@Delete#4,5,7"}},
        {30, {262}, {"put Snapshot@Wipe Snapshot@Rename#800000,5,NEW_1"}, {"put Snapshot@Wipe Snapshot@Delete#800000,5,7"}},
        {31, {256}, {"put Snapshot@VQE Snapshot@Rename#1,5,NEW_1"}, {"put Snapshot@VQE Snapshot@Delete#1,5,7"}},
        {19, {36}, {"put Snapshot@Key Snapshot@Rename#800,5,NEW_1"}, {"put Snapshot@Key Snapshot@Delete#800,5,7"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        RegionGrp = c.row;
        clear_selection(c.row);
        for (int id : c.ids)
            select(c.row, id, 1);
        // Drops lines left by the setup, as the comparisons below are against everything sent.
        sent();
        // A blank becomes an underscore; "|" stays in a register name.
        EXPECT_EQ(single_rename_reg_exec("NEW 1"), 0);
        EXPECT_EQ(sent(), c.rename);
        EXPECT_EQ(single_delete_reg_exec(), 0);
        EXPECT_EQ(sent(), c.remove);
    }
    // An empty name is refused, and row 21 has no processor command for either operation. The
    // check that follows makes sure the refusals sent nothing.
    EXPECT_EQ(single_rename_reg_exec(""), -1);
    RegionGrp = 21;
    EXPECT_EQ(single_rename_reg_exec("X"), -1);
    EXPECT_EQ(single_delete_reg_exec(), -1);
    EXPECT_TRUE(sent().empty());
    // Nothing selected: no keyboard and no question.
    RegionGrp = 29;
    clear_selection(29);
    EXPECT_EQ(single_rename_reg(), -1);
    EXPECT_EQ(single_delete_reg(), -1);
}

// The OLD file lies in the switcher's own folder, host 256, and moves to SWR000D001 as it is
// renamed. The blank typed in the new name becomes "_" before the comparison, which is why the ME2
// cell counts as already renamed.
TEST_F(FileXfer, StoreRenameMovesEveryPresentCellToTheGenericFolder)
{
    select(28, 257, 2);
    select(28, 258, 1);
    side(SIDE_C, STORE_HDD, 99);
    file(SIDE_C, 0, 0, 0, 256, "OLD");
    file(SIDE_C, 0, 0, 1, 0, "NEW_NAME");
    ListSelC = 0;
    ASSERT_EQ(single_rename_exec("NEW NAME"), 0);
    // The ME2 file already carries the name: left out.
    EXPECT_EQ(pairs(), (std::vector<std::string>{
                           "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR001D001/ME1/OLD.ME1_001.SKF > "
                           "MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/NEW_NAME.ME1_001.SKF"}));
    EXPECT_TRUE(has_line(sent(), "put File@Access@Move#L", ",MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/NEW_NAME.ME1_001.SKF"));
    // An empty name changes nothing and says so.
    File_Reset();
    FileXferList = nullptr;
    // A control character at the front makes the name count as empty, although letters follow it.
    EXPECT_EQ(single_rename_exec("\x01NAME"), -1);
    EXPECT_EQ(FileXferList, nullptr);
    const PaneNode *p = pane_titled("Invalid Name");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->text, "Empty...");
}

TEST_F(FileXfer, StoreDeleteAsksFirstAndRemovesOnYes)
{
    select(28, 257, 2);
    side(SIDE_C, STORE_HDD, 99);
    file(SIDE_C, 0, 0, 0, 0, "A");
    file(SIDE_C, 0, 0, 0, 256, "B");
    file(SIDE_C, 1, 0, 0, 0, "C");
    ListSelC = 0;
    // Two rows hold three cells, and row 0 has one file in the generic and one in the own folder;
    // each gets its node, so three pairs are queued before the question is answered.
    ListNum = 2;
    ASSERT_EQ(single_delete_sel(), 0);
    EXPECT_EQ(pairs().size(), 3u);
    PaneNode *p = Pane_Find(DetailDelete_PaneID);
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->title, "Delete");
    EXPECT_STREQ(p->text, "This operation will cause the data to be\ndeleted in the file.\n\nContinue?");
    // Any answer but yes empties the list.
    EXPECT_EQ(single_delete_exec(0), -1);
    EXPECT_EQ(FileXferList, nullptr);
    // The refused question emptied the list, so the selection is made again. Draining the lines
    // here means the Remove request found below came after the answer.
    ASSERT_EQ(single_delete_sel(), 0);
    sent();
    EXPECT_EQ(single_delete_exec(1), 0);
    EXPECT_TRUE(has_line(sent(), "put File@Access@Remove#L", ",MYHOST:/mnt/data/user/root/SYSTEM/EFFECT/SWR001D001/ME1/B.ME1_001.SKF"));
}

// The files a save replaces are removed through the file system, and only
// below the root of the store's directories: a host or region folder that
// is a link to somewhere else keeps what lies there.
TEST_F(FileXfer, ReplacedFilesAreRemovedOnlyBelowTheStoresRoot)
{
    const std::string store = "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/";
    struct Case {
        const char *what;
        const char *link;   // ME1 folder made a link to this board folder (none: a folder)
        bool removed;       // the old ME1 file is gone afterwards
        const char *logged; // the log says so
    };
    // What counts is where the folder really lies, not how its path reads: a link to OTHER/ME1
    // still ends below the store's root, so the file goes, while one to /var/tmp/elsewhere leads
    // out of it and the file must stay.
    const Case cases[] = {
        {"a folder of the store", nullptr, true, " removed"},
        {"a link to a folder outside the store", "/var/tmp/elsewhere", false, "its folder lies outside the store"},
        {"a link to another folder of the store", "/mnt/data/user/root/OTHER/ME1", true, " removed"},
    };
    int id = 900;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string me1 = store + "ME1";
        ::unlink(root.at(me1).c_str());
        // The link of the previous case is taken away first, because unlink does not follow it;
        // otherwise this removal would reach the file behind it. For a real folder the unlink
        // fails, and remove and rmdir clear it.
        std::remove((root.at(me1) + "/OLD.ME1_005.SKF").c_str());
        ::rmdir(root.at(me1).c_str());
        std::string target = me1;
        if (c.link) {
            root.mkdirs(c.link);
            // The parent folder has to exist before the link can be made in it.
            root.mkdirs(store);
            ASSERT_EQ(::symlink(root.at(c.link).c_str(), root.at(me1).c_str()), 0);
            target = c.link;
        }
        root.write(target + "/OLD.ME1_005.SKF", "old");
        clear_selection(28);
        select(28, 257, 2);
        side(SIDE_A, STORE_REGISTER, 99);
        side(SIDE_B, STORE_HDD, 99);
        file(SIDE_A, 4, 0, 0, 0, "SUNRISE");
        FileFindIDB = 77;
        // Fills side B as a listing does, so the cell holds the listed path and the replacement
        // works on that very file.
        ASSERT_EQ(find_tly((me1 + "/OLD.ME1_005.SKF").c_str(), "", SIDE_B), 0);
        ListSelA = ListSelB = 4;
        ListNum = 1;
        const size_t log_from = log().size();
        ASSERT_EQ(dual_a2b_sel(), 0);
        end_well(&id);
        ASSERT_EQ(FileXferList, nullptr) << "the transfer did not end";
        // Looks in the folder behind the link, since the file itself lies there whichever path was
        // used to reach it.
        EXPECT_EQ(root.exists(target + "/OLD.ME1_005.SKF"), !c.removed) << log().substr(log_from);
        EXPECT_NE(log().find(c.logged, log_from), std::string::npos) << log().substr(log_from);
        EXPECT_EQ(log().find("/bin/rm", log_from), std::string::npos);
        BkgdFileTransfer_Set(0, 0);
        GL_CreatePage = 0;
        sent();
    }
}

// A listed file is addressed by the name the listing gave, whole: on the
// memory card the name rule turns blanks into "_" and every rule cuts the
// name at 15 characters, so a name formed again from the list would miss
// the file or hit its neighbour.
TEST_F(FileXfer, AListedFileIsAddressedByItsListedName)
{
    const std::string card = "/mnt/usb/usb0/SYSTEM/EFFECT/SWR000D001/ME1/";
    const struct {
        const char *what, *listed, *neighbour;
    } names[] = {
        {"a name with blanks", "MY SHOW", "MY_SHOW"},
        {"a name longer than 15 characters", "ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNO"},
    };
    int id = 950;
    for (const auto &n : names) {
        SCOPED_TRACE(n.what);
        const std::string listed = card + n.listed + ".ME1_001.SKF", neighbour = card + n.neighbour + ".ME1_001.SKF";
        clear_selection(28);
        select(28, 257, 2);
        // Delete on the File Edit page.
        side(SIDE_C, STORE_CARD, 99);
        FileFindIDC = 78;
        // The cell keeps two forms of the name: the display name cut at 15 characters and the
        // whole path. Working from the display name, "ABCDEFGHIJKLMNOPQR" would end up as the
        // neighbour's file.
        ASSERT_EQ(find_tly(listed.c_str(), "", SIDE_C), 0);
        EXPECT_STREQ(ListC[0].cells[0].name, std::string(n.listed).substr(0, 15).c_str());
        ListSelC = 0;
        ListNum = 1;
        ASSERT_EQ(single_delete_sel(), 0);
        EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:" + listed + " > "}));
        sent();
        ASSERT_EQ(single_delete_exec(1), 0);
        EXPECT_TRUE(has_line(sent(), "put File@Access@Remove#L", ",MYHOST:" + listed));
        File_Reset();
        FileXferList = nullptr;
        // Rename: the listed file moves to the name the rule forms.
        side(SIDE_C, STORE_CARD, 99);
        ASSERT_EQ(find_tly(listed.c_str(), "", SIDE_C), 0);
        // The source is the listed path as it stands, while the destination is formed by the rule,
        // so the two ends of one pair come from different places.
        ASSERT_EQ(single_rename_exec("NEW"), 0);
        EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:" + listed + " > MYHOST:" + card + "NEW.ME1_001.SKF"}));
        File_Reset();
        FileXferList = nullptr;
        // Load into the processor: the listed file is the source.
        side(SIDE_A, STORE_CARD, 99);
        side(SIDE_B, STORE_REGISTER, 99);
        FileFindIDA = 79;
        ASSERT_EQ(find_tly(listed.c_str(), "", SIDE_A), 0);
        ListSelA = ListSelB = 0;
        ASSERT_EQ(dual_a2b_sel(), 0);
        EXPECT_EQ(pairs(), (std::vector<std::string>{"MYHOST:" + listed + " > SWR001D001:ME1_001.SKF"}));
        File_Reset();
        FileXferList = nullptr;
        BkgdFileTransfer_Set(0, 0);
        sent();
        // A save replaces the listed file; its neighbour stays.
        root.write(listed, "old");
        // Both files exist in the store, so a removal that went by the shortened or changed name
        // would take this one.
        root.write(neighbour, "neighbour");
        side(SIDE_A, STORE_REGISTER, 99);
        side(SIDE_B, STORE_CARD, 99);
        file(SIDE_A, 0, 0, 0, 0, "SUNRISE");
        FileFindIDB = 80;
        ASSERT_EQ(find_tly(listed.c_str(), "", SIDE_B), 0);
        ASSERT_EQ(dual_a2b_sel(), 0);
        end_well(&id);
        ASSERT_EQ(FileXferList, nullptr) << "the transfer did not end";
        EXPECT_FALSE(root.exists(listed));
        EXPECT_TRUE(root.exists(neighbour));
        std::remove(root.at(neighbour).c_str());
        BkgdFileTransfer_Set(0, 0);
        GL_CreatePage = 0;
        sent();
    }
}

// A listed name holding a comma or a control character goes into no line:
// the operation puts it on the error list.
TEST_F(FileXfer, AListedNameThatWouldChangeALineGoesOnTheErrorList)
{
    // The comma separates the fields of a request line, so "A,B" would read as two fields, and a
    // control character would put unprintable bytes into the line. The refusal comes when the
    // delete is carried out; selecting the file still returns 0.
    const struct {
        int store;
        const char *folder, *name;
    } cases[] = {
        {STORE_HDD, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/", "A\tB"},
        {STORE_CARD, "/mnt/usb/usb0/SYSTEM/EFFECT/SWR000D001/ME1/", "A\tB"},
        {STORE_CARD, "/mnt/usb/usb0/SYSTEM/EFFECT/SWR000D001/ME1/", "A\x01"},
        {STORE_HDD, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/", "A\x7F"},
        {STORE_HDD, "/mnt/data/user/root/SYSTEM/EFFECT/SWR000D001/ME1/", "A,B"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.folder) + c.name);
        clear_selection(28);
        select(28, 257, 2);
        side(SIDE_C, c.store, 99);
        FileFindIDC = 81;
        const std::string file = std::string(c.name) + ".ME1_001.SKF";
        ASSERT_EQ(find_tly((c.folder + file).c_str(), "", SIDE_C), 0);
        ListSelC = 0;
        ListNum = 1;
        ASSERT_EQ(single_delete_sel(), 0);
        sent();
        // Cleared just before the answer, so the count of 1 below is this operation's entry alone.
        Err_Clear();
        GL_CreatePage = 0;
        single_delete_exec(1);
        for (const std::string &l : sent())
            EXPECT_EQ(l.rfind("put File@Access@Remove#", 0), std::string::npos) << l;
        ASSERT_EQ(Err_GetMax(), 1);
        EXPECT_EQ(std::string(Err_GetText(0)), file + ": Illegal file name.");
        EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
        GL_CreatePage = 0;
        File_Reset();
        FileXferList = nullptr;
    }
}

// A listing entry that does not lie in the folder the side searched, or
// climbs out of it, is not listed.
TEST_F(FileXfer, AListedPathOutsideTheSidesFolderIsNotListed)
{
    clear_selection(28);
    select(28, 257, 2);
    side(SIDE_C, STORE_HDD, 99);
    const std::string folder = "/mnt/data/user/root/SYSTEM/EFFECT/";
    // Some of these paths would lead back to a proper file: "ME1/../ME1" ends in the same folder.
    // They are refused for their form, as are "." and an empty part between two slashes. The first
    // path names another directory, and the last has a name of 100 letters.
    for (const std::string &p : std::vector<std::string>{"/mnt/data/user/root/OTHER/EFFECT/SWR000D001/ME1/A.ME1_001.SKF",
                                 folder + "SWR000D001/../SWR000D001/ME1/A.ME1_001.SKF",
                                 folder + "SWR000D001/ME1/../ME1/A.ME1_001.SKF",
                                 folder + "SWR000D001/./ME1/A.ME1_001.SKF",
                                 folder + "SWR000D001//ME1/A.ME1_001.SKF",
                                 folder + "SWR000D001/ME1/" + std::string(100, 'L') + ".ME1_001.SKF"}) {
        SCOPED_TRACE(p);
        EXPECT_EQ(find_tly(p.c_str(), "", SIDE_C), -1);
        EXPECT_TRUE(ListC[0].cells.empty());
    }
    EXPECT_NE(log().find("is no file of the side's folder"), std::string::npos);
    // The same side takes a plain path right after the refusals, so those came from the paths and
    // not from the state of the side. The cell keeps the path with "MYHOST:" in front.
    EXPECT_EQ(find_tly((folder + "SWR000D001/ME1/A.ME1_001.SKF").c_str(), "", SIDE_C), 0);
    EXPECT_STREQ(ListC[0].cells[0].path, ("MYHOST:" + folder + "SWR000D001/ME1/A.ME1_001.SKF").c_str());
}

TEST_F(FileXfer, TheResultDisplayListsFailuresAndTellsTheGuiSetupLoad)
{
    // The node is put on the list and marked by hand, so the display is tested without a transfer.
    // A finished load of the GUI setup into the panel counts no failure, but sends one line about
    // the key codes.
    File_XferList_Add(&FileXferList, "MYHOST:/mnt/data/user/root/SYSTEM/SETUP/CTRLCPU/G.GUI_0000.PST",
                      "PNL001D001:GUI_0000.PST");
    FileXferList->state = XFER_DONE;
    EXPECT_EQ(xferlist_result_display(), 0);
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Info@Operation Setup Data@SRAM Map KeyCode#true"}));
    // The finished node is still on the list after the first display, so this one becomes its
    // next. One failure is enough to stop the automatic loading and to call the error page, even
    // with GL_ContinuousLoad set.
    File_XferList_Add(&FileXferList, "A", "B");
    FileXferList->next->state = XFER_ERROR;
    std::snprintf(FileXferList->next->message, sizeof FileXferList->next->message, "B: NG([Error] Transfer Result)");
    AutoLoad = 1;
    GL_ContinuousLoad = 1;
    EXPECT_EQ(xferlist_result_display(), 1);
    EXPECT_EQ(Err_GetMax(), 1);
    EXPECT_STREQ(Err_GetText(0), "B: NG([Error] Transfer Result)");
    EXPECT_EQ(AutoLoad, 0);
    EXPECT_EQ(AutoLoadRequest, 0);
    EXPECT_EQ(GL_CreatePage, PAGE_ERROR);
    // TearDown does not reset this variable, so it is put back here.
    GL_ContinuousLoad = 0;
}

} // namespace
