// Register link directories through store, undo and redo.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/zekmain/support/ring_kit.h"

// Bitmap of the link numbers in use, 1 to 9999, from which a new edit takes its link.
extern _LoLinkBit g_lo_curRegBit;
// Directory of the waiting register job; an empty string means that no job is waiting.
extern char g_lo_EditWorkReg[];
// Target directory of a waiting copy or merge, empty when there is none.
extern char g_lo_EditCopyPath[];

namespace {

using namespace ring_kit;

// A snapshot and an initial position (register 99).
const std::vector<std::string> kRegFiles = {"ME1_001.SSN", "PP_099.SSS"};

// A changing key takes four steps here: change the list, ask for the directory work with a lo_req_
// call, trigger and run lo_intBackup, then run lo_intRegBackup. The last must come after
// lo_intBackup, because directories are parked under the slot that the ring has just left.
class IntReg : public RingEnv {
protected:
    void SetUp() override
    {
        RingEnv::SetUp();
        open_edl("show", "e1");
    }
    // A project and EDL of their own, links 1 and 2 in the list and on disk,
    // the ring at slot 1.
    void open_edl(const std::string &proj, const std::string &edl)
    {
        proj_ = proj;
        edl_ = edl;
        file_set_cur_proj_edl(proj_.c_str(), edl_.c_str());
        edl_dir_ = data_ + "PROJ/" + proj_ + "/" + edl_;
        fs::create_directories(edl_dir_);
        // The directories must exist before lo_intRegInit, which fills the bitmap from the
        // directory names on disk and not from the edits.
        for (int n : {1, 2})
            put(link(n) + "/SS_" + std::to_string(n) + ".SSN", "link " + std::to_string(n));
        ASSERT_EQ(lo_intInit(), 0);
        // Empties the list and puts the ring back at slot 0, so a second open_edl in one test does
        // not inherit the first one's edits. The two stores below then share one backup, which
        // makes slot 1.
        ASSERT_EQ(lo_intReinit(nullptr), 0);
        ASSERT_EQ(store(1, "0001/"), 0);
        ASSERT_EQ(store(2, "0002/"), 0);
        lo_intBackupTrigger();
        ASSERT_EQ(lo_intBackup(), 0);
        ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    }
    void TearDown() override
    {
        file_set_cur_proj_edl("", "");
        RingEnv::TearDown();
    }
    // Link directories have four digits, so link 3 is "0003" inside the EDL's directory.
    std::string link(int n) const
    {
        char buf[8];
        std::snprintf(buf, sizeof(buf), "%04d", n);
        return edl_dir_ + "/" + buf;
    }
    std::string reg_new() const { return data_ + "ZEKWORK/REG_NEW"; }
    // Parking place for link directories that a step took away, one for each slot.
    std::string del_reg(int slot) const { return data_ + "/delReg." + std::to_string(slot); }
    // Copy of the work area as it was when its slot was left, needed to refill REG_NEW on undo.
    std::string new_reg(int slot) const { return data_ + "newReg." + std::to_string(slot); }
    static void put(const std::string &path, const std::string &content)
    {
        fs::create_directories(fs::path(path).parent_path());
        write_file(path, content);
    }
    // The content differs from that of links 1 and 2, so a test can tell which files ended up in a
    // directory.
    void fill_reg_new()
    {
        for (const std::string &f : kRegFiles)
            put(reg_new() + "/" + f, "new " + f);
    }
    // Stores an edit whose registers lie in "REG_NEW/", as the layer does:
    // the stored copy takes the new link's name, the request sees the
    // work-area name. Answers the link taken.
    int store_with_regs(uint16_t number, uint32_t valid)
    {
        auto caller = lm_kit::new_dc();
        lm_kit::make_cut(caller.get(), number);
        std::snprintf(reinterpret_cast<char *>(caller->event.reg), 16, "%s", "REG_NEW/");
        // The map says which registers the edit carries: 4 stands for ME1_001.SSN and 1 for
        // PP_099.SSS, so 5 keeps both.
        caller->event.map = valid;
        DC_DATA *local = dc_.get();
        *local = *caller;
        char caller_name[16] = "REG_NEW/";
        // Takes a free link and writes its name, such as "0003/", into the stored copy only. The
        // second name is a separate buffer because the call may rewrite it.
        const int n = lo_rename_reg_path(reinterpret_cast<char *>(local->event.reg), caller_name);
        EXPECT_EQ(lm_storeEdit(lo_intGetEdl(), local, LM_EDITNO_LAST), 0);
        // The request gets the caller's edit, which still says "REG_NEW/". Given the stored copy
        // with its link name, it would queue nothing.
        lo_req_add_reg(n, caller.get());
        lo_intBackupTrigger();
        EXPECT_EQ(lo_intBackup(), 0);
        EXPECT_EQ(lo_intRegBackup(), 0);
        return n;
    }
    // The list and slot step back first, and the directories then follow to the slot reached. A
    // link parked by the undone change returns from that slot's delReg, and a link the change
    // created is parked under the slot just left.
    void undo()
    {
        ASSERT_EQ(lo_intUndo(dm_get_cur_dmdata(), dm_get_new_page_dmdata()), 0);
        EXPECT_EQ(lo_intRegUndo("REG_NEW/"), 0);
    }
    // Mirror of undo, in the same order. Links that the undo parked come back from the delReg of
    // the slot being entered.
    void redo()
    {
        ASSERT_EQ(lo_intRedo(dm_get_cur_dmdata(), dm_get_new_page_dmdata()), 0);
        EXPECT_EQ(lo_intRegRedo("REG_NEW/"), 0);
    }
    std::vector<int> links_in_bitmap()
    {
        std::vector<int> v;
        // lo_linkBitGetFillNo gives the next number in use above n and -1 when there is none. With
        // links 1 and 2 the walk goes 0 to 1, 1 to 2, then -1 ends it.
        for (int n = lo_linkBitGetFillNo(&g_lo_curRegBit, 0); n > 0 && n < 10000; n = lo_linkBitGetFillNo(&g_lo_curRegBit, n))
            v.push_back(n);
        return v;
    }

    std::string proj_, edl_, edl_dir_;
};

// The ring starts at slot 1 with links 1 and 2, so the store makes slot 2 and link 3. The files
// are moved, not copied: the work area is empty afterwards and only newReg.1 can refill it.
TEST_F(IntReg, StoreMovesRegNewIntoLink3UndoParksRedoReturns)
{
    fill_reg_new();
    EXPECT_EQ(store_with_regs(3, 5), 3);
    EXPECT_EQ(names_in(link(3)), kRegFiles);
    EXPECT_TRUE(names_in(reg_new()).empty());
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 3), 3);
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g_loIntBackupInfo.curNo, 2);
    EXPECT_EQ(names_in(new_reg(1)), kRegFiles) << "the work area kept with the slot left";

    undo();
    EXPECT_EQ(g_loIntBackupInfo.curNo, 1);
    EXPECT_FALSE(fs::exists(link(3)));
    // The undo left slot 2, so the link is parked in delReg.2 under its own number, ready for the
    // redo.
    EXPECT_EQ(names_in(del_reg(2)), std::vector<std::string>{"0003"});
    EXPECT_EQ(names_in(del_reg(2) + "/0003"), kRegFiles);
    EXPECT_EQ(names_in(reg_new()), kRegFiles) << "REG_NEW/ back from the newReg copy";
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2}));

    redo();
    EXPECT_EQ(g_loIntBackupInfo.curNo, 2);
    EXPECT_EQ(names_in(link(3)), kRegFiles);
    // The parked directory is moved back, so the parking place is empty and a further undo can use
    // it again.
    EXPECT_TRUE(names_in(del_reg(2)).empty());
    EXPECT_TRUE(names_in(reg_new()).empty());
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(read_file(link(3) + "/ME1_001.SSN"), "new ME1_001.SSN");
}

// The map decides which files follow the edit into its link. The rest are removed rather than left
// in REG_NEW, where the next edit would pick them up.
TEST_F(IntReg, FilesTheEditDoesNotCarryAreDropped)
{
    struct Row {
        uint32_t valid;
        std::vector<std::string> kept;
    };
    // Each row stores one more edit, so links 3 to 6 are made one after another. With map 0 the
    // link directory is still made, but empty.
    const Row rows[] = {
        {5, {"ME1_001.SSN", "PP_099.SSS"}},
        {4, {"ME1_001.SSN"}},
        {1, {"PP_099.SSS"}},
        {0, {}},
    };
    uint16_t number = 3;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.valid);
        fill_reg_new();
        const int n = store_with_regs(number++, r.valid);
        ASSERT_GT(n, 0);
        EXPECT_EQ(names_in(link(n)), r.kept);
        EXPECT_TRUE(names_in(reg_new()).empty());
    }
}

// Deleting the edit does not touch its directory; the request carries the link number in a bitmap
// of its own. The directory goes to delReg.1 for the slot left, which is where the undo looks on
// its return to slot 1.
TEST_F(IntReg, DeletingAnEditParksItsLinkAndUndoBringsItBack)
{
    ASSERT_EQ(lm_deleteEdit(lo_intGetEdl(), 2, 2), 0);
    _LoLinkBit bits;
    lo_linkBitInitBit(&bits);
    lo_linkBitSetNo(&bits, 2);
    lo_req_del_reg(&bits);
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(2)));
    EXPECT_EQ(names_in(del_reg(1)), std::vector<std::string>{"0002"});
    EXPECT_EQ(links_in_bitmap(), std::vector<int>{1});
    undo();
    EXPECT_EQ(read_file(link(2) + "/SS_2.SSN"), "link 2");
    EXPECT_TRUE(names_in(del_reg(1)).empty());
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2}));
    EXPECT_EQ(edits(), (std::vector<uint16_t>{1, 2}));
    redo();
    EXPECT_FALSE(fs::exists(link(2)));
    EXPECT_EQ(edits(), std::vector<uint16_t>{1});
}

TEST_F(IntReg, CorrectionReplacesALinkDirectory)
{
    // Old link 1 reused for the corrected edit: the old directory is parked,
    // the new one made from the work area.
    fill_reg_new();
    auto dc = lm_kit::new_dc();
    lm_kit::make_cut(dc.get(), 1);
    std::snprintf(reinterpret_cast<char *>(dc->event.reg), 16, "%s", "REG_NEW/");
    dc->event.map = 5;
    // The first number is the link to retire and the second the one to make. They may be equal, so
    // the old directory has to be parked before the new one is made.
    lo_req_crct_reg(1, 1, dc.get());
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_EQ(names_in(link(1)), kRegFiles);
    EXPECT_EQ(names_in(del_reg(1) + "/0001"), std::vector<std::string>{"SS_1.SSN"});
    // Undo swaps the two directories: the corrected one makes way and the parked one, with
    // SS_1.SSN, takes its old name.
    undo();
    EXPECT_EQ(names_in(link(1)), std::vector<std::string>{"SS_1.SSN"});
    // A correction that drops the registers: only the old link goes.
    std::memset(dc->event.reg, 0, 16);
    // A new link of 0 means that the corrected edit has no registers. The job still has link 2 to
    // park, so the work directory is set.
    lo_req_crct_reg(2, 0, dc.get());
    EXPECT_STREQ(g_lo_EditWorkReg, (edl_dir_ + "/").c_str());
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(2)));
    // A register name that is a link directory asks for nothing.
    std::snprintf(reinterpret_cast<char *>(dc->event.reg), 16, "%s", "0001/");
    lo_req_crct_reg(1, 3, dc.get());
    EXPECT_EQ(g_lo_EditWorkReg[0], 0);
    // There is no old link, and 10000 is one past the highest link number, so no job is queued.
    lo_req_crct_reg(0, 10000, dc.get());
    EXPECT_EQ(g_lo_EditWorkReg[0], 0);
}

// Links run from 1 to 9999, and the name must be a work area. If either does not hold, the request
// leaves no job behind.
TEST_F(IntReg, AddRequestNeedsALinkAndAWorkAreaName)
{
    auto dc = lm_kit::new_dc();
    lm_kit::make_cut(dc.get(), 5);
    std::snprintf(reinterpret_cast<char *>(dc->event.reg), 16, "%s", "REG_NEW/");
    for (int bad : {0, 10000, -1}) {
        lo_req_add_reg(bad, dc.get());
        EXPECT_EQ(g_lo_EditWorkReg[0], 0) << bad;
    }
    std::snprintf(reinterpret_cast<char *>(dc->event.reg), 16, "%s", "0001/");
    lo_req_add_reg(5, dc.get());
    EXPECT_EQ(g_lo_EditWorkReg[0], 0);
    lo_req_add_reg(5, nullptr);
    // With no job waiting, lo_intRegBackup answers 0 and makes no directory.
    EXPECT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(5)));
}

// The number is only looked up, not reserved: two calls in a row both give 3, because the bitmap
// changes when the job runs. A second lookup before that would hand out the same link.
TEST_F(IntReg, RenameTakesTheLowestFreeLink)
{
    char name[16] = "REG_NEW/";
    char caller[16] = "REG_NEW/";
    EXPECT_EQ(lo_rename_reg_path(name, caller), 3);
    EXPECT_STREQ(name, "0003/");
    EXPECT_STREQ(caller, "REG_NEW/");
    EXPECT_EQ(lo_rename_reg_path(nullptr, caller), -1);
    // A link directory's name: its files are copied into "REG_CUR/" first.
    char linked[16] = "0001/";
    char from[16] = "0002/";
    EXPECT_EQ(lo_rename_reg_path(linked, from), 3);
    // The caller's name is changed to match, so a request made with it afterwards finds the files
    // in the work area and leaves link 2 untouched.
    EXPECT_STREQ(from, "REG_CUR/");
    EXPECT_STREQ(linked, "0003/");
    EXPECT_EQ(names_in(data_ + "ZEKWORK/REG_CUR"), std::vector<std::string>{"SS_2.SSN"});
    char again[16] = "0001/";
    EXPECT_EQ(lo_rename_reg_path(again, nullptr), -1);
    // Every number taken: 10000 comes back and the name stays.
    const _LoLinkBit keep = g_lo_curRegBit;
    for (int n = 1; n <= 9999; ++n)
        lo_linkBitSetNo(&g_lo_curRegBit, n);
    char full[16] = "REG_NEW/";
    // 10000 is one past the last link, and lo_req_add_reg refuses it, so a full bitmap cannot lead
    // to a directory being made.
    EXPECT_EQ(lo_rename_reg_path(full, caller), 10000);
    EXPECT_STREQ(full, "REG_NEW/");
    g_lo_curRegBit = keep;
}

// Sources and targets are two bitmaps paired in rising order, so sources 1 and 2 go to links 5 and
// 6. The target directory chooses the job: the EDL's own directory means a copy, another one a
// merge.
TEST_F(IntReg, CopyAndMergeJobs)
{
    _LoLinkBit add, del;
    lo_linkBitInitBit(&add);
    lo_linkBitInitBit(&del);
    lo_linkBitSetNo(&del, 1);
    lo_linkBitSetNo(&del, 2);
    lo_linkBitSetNo(&add, 5);
    lo_linkBitSetNo(&add, 6);
    ASSERT_EQ(lo_intRegTrigger(&add, &del, nullptr, (edl_dir_ + "/").c_str()), 0);
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_EQ(read_file(link(5) + "/SS_1.SSN"), "link 1");
    EXPECT_EQ(read_file(link(6) + "/SS_2.SSN"), "link 2");
    // In a copy job the second bitmap only names sources, so links 1 and 2 stay in place.
    EXPECT_TRUE(fs::exists(link(1)));
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2, 5, 6}));
    // Unequal counts copy nothing.
    lo_linkBitClearNo(&add, 6);
    ASSERT_EQ(lo_intRegTrigger(&add, &del, nullptr, edl_dir_.c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lo_intRegBackup(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("lir_do_copy()-618. internal error.\n"), std::string::npos);
    // A merge into another EDL: the links copied under their new numbers.
    const std::string other = data_ + "PROJ/show/e2";
    fs::create_directories(other);
    lo_linkBitInitBit(&add);
    lo_linkBitSetNo(&add, 3);
    lo_linkBitSetNo(&add, 4);
    ASSERT_EQ(lo_intRegTrigger(&add, &del, nullptr, other.c_str()), 0);
    // A merge writes into another EDL, so the step after each key passes over it and leaves it
    // waiting for lo_intRegMerge.
    EXPECT_EQ(lo_intRegBackup(), 0) << "a merge is not run after the key";
    EXPECT_EQ(lo_intRegMerge(), 0);
    EXPECT_EQ(read_file(other + "/0003/SS_1.SSN"), "link 1");
    EXPECT_EQ(read_file(other + "/0004/SS_2.SSN"), "link 2");
    // An emptied path marks the merge as done, so it cannot run a second time.
    EXPECT_EQ(g_lo_EditCopyPath[0], 0);
    lo_linkBitClearNo(&add, 4);
    ASSERT_EQ(lo_intRegTrigger(&add, &del, nullptr, other.c_str()), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lo_intRegMerge(), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("lir_do_merge()-692. internal error.\n"), std::string::npos);
    // The merge request: links created = after XOR before, sources = range.
    _LoLinkBit before, after;
    lo_linkBitInitBit(&before);
    lo_linkBitInitBit(&after);
    lo_linkBitSetNo(&before, 1);
    lo_linkBitSetNo(&after, 1);
    lo_linkBitSetNo(&after, 7);
    // Link 1 is in both bitmaps and cancels out, which leaves 7 as the one link created. The
    // target is null, so no merge is left waiting.
    lo_req_merge_reg(&del, &before, &after, nullptr);
    EXPECT_EQ(g_lo_EditCopyPath[0], 0);
}

// A copied edit needs a directory of its own, or deleting one of the two would take the registers
// from both. Links come from the bitmap and not from the edit number: edit 20 takes link 4, the
// lowest free one.
TEST_F(IntReg, CopiedEditsTakeTheirSourcesLinkDirectories)
{
    // Asked to start at 2, not above the highest number: the copy of edit 2
    // is numbered 3 and takes the free link 3, a copy of link directory 2.
    ASSERT_EQ(lo_CopyRegEdit(2, 2, 2, 2), 0);
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 3), 3);
    ASSERT_EQ(lo_intBackup(), 0);
    EXPECT_EQ(lo_intRegBackup(), 0);
    EXPECT_EQ(read_file(link(3) + "/SS_2.SSN"), "link 2");
    EXPECT_EQ(read_file(link(2) + "/SS_2.SSN"), "link 2");
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2, 3}));
    // A first number above the highest is kept.
    ASSERT_EQ(lo_CopyRegEdit(1, 1, 3, 20), 0);
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 20), 4);
    ASSERT_EQ(lo_intBackup(), 0);
    EXPECT_EQ(lo_intRegBackup(), 0);
    EXPECT_EQ(read_file(link(4) + "/SS_1.SSN"), "link 1");
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 2, 3, 4}));
}

// Two empty bitmaps and no target give the trigger nothing to do. It answers -1 and leaves no job,
// so the lo_intRegBackup that follows has nothing to run.
TEST_F(IntReg, TriggerWithoutWorkOrTargetIsAnInternalError)
{
    _LoLinkBit add;
    lo_linkBitInitBit(&add);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lo_intRegTrigger(&add, &add, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lo_intRegTrigger: 127: Internal Error.\n");
    EXPECT_EQ(g_lo_EditCopyPath[0], 0);
    EXPECT_EQ(lo_intRegBackup(), 0);
}

// Clean-up compares both sides: a directory that no edit names is removed, and an edit whose
// directory is missing has its link set to 0.
TEST_F(IntReg, CleanUpRemovesUnusedLinksAndForgetsMissingOnes)
{
    // Edit 2 names link 8, which has no directory; directory 0007 has no edit.
    fs::rename(link(2), link(7));
    lm_setRegLinkNum(lo_intGetEdl(), 2, 8);
    // Entries that are not link directories stay as they are.
    const std::vector<std::string> others = {"abc", "12", "0012x", "00012", "0000", "10000", "-0003"};
    for (const std::string &o : others)
        fs::create_directories(edl_dir_ + "/" + o);
    put(link(5), "a file, not a link directory");
    ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    // The bitmap follows the disk: 7 counts although no edit names it, 8 does not although edit 2
    // does, and the plain file 0005 is skipped.
    EXPECT_EQ(links_in_bitmap(), (std::vector<int>{1, 7}));
    EXPECT_EQ(lo_clean_up_reg(edl_dir_.c_str()), 0);
    EXPECT_FALSE(fs::exists(link(7)));
    EXPECT_TRUE(fs::exists(link(1)));
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 2), 0);
    EXPECT_EQ(lm_getRegLinkNum(lo_intGetEdl(), 1), 1);
    for (const std::string &o : others)
        EXPECT_TRUE(fs::is_directory(edl_dir_ + "/" + o)) << o;
    EXPECT_EQ(read_file(link(5)), "a file, not a link directory");
    // The bitmap is read again from disk to show that link 7 can be given out once more.
    ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    EXPECT_EQ(links_in_bitmap(), std::vector<int>{1});
    EXPECT_EQ(lo_clean_up_reg(nullptr), -1);
}

// Mode 2 only queues the removal, and link 7 disappears when the job runs after the backup. Mode 1
// queues nothing, so unused links would stay.
TEST_F(IntReg, LoadModeTwoAsksToRemoveUnusedLinks)
{
    put(link(7) + "/x.SSN", "x");
    ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    lo_post_edl_ld(1);
    EXPECT_EQ(g_lo_EditWorkReg[0], 0);
    lo_post_edl_ld(2);
    EXPECT_NE(g_lo_EditWorkReg[0], 0);
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(7)));
    EXPECT_TRUE(fs::exists(link(1)));
    EXPECT_TRUE(fs::exists(link(2)));
}

// Slot 1 was written with edits 1 and 2, so their links can be read from the image file alone. A
// file that cannot be opened gives code -1, and one too short for a header gives some other or
// equal non-zero code.
TEST_F(IntReg, LinkBitsOfAStoredImage)
{
    _LoLinkBit bits;
    int code = 0;
    ASSERT_EQ(lo_get_reg_link_bit(slot(1).c_str(), &bits, &code), 0);
    EXPECT_EQ(lo_linkBitGetFillNo(&bits, 0), 1);
    EXPECT_EQ(lo_linkBitGetFillNo(&bits, 1), 2);
    EXPECT_EQ(lo_linkBitGetFillNo(&bits, 2), -1);
    EXPECT_EQ(lo_get_reg_link_bit((data_ + "absent").c_str(), &bits, &code), -1);
    EXPECT_EQ(code, -1);
    write_file(data_ + "short", "xx");
    EXPECT_EQ(lo_get_reg_link_bit((data_ + "short").c_str(), &bits, &code), -1);
    EXPECT_NE(code, 0);
}

// Names with a blank, '*' or a leading '-' are plain names: directories
// beside the EDL's are never touched.
TEST_F(IntReg, OddProjectAndEdlNamesLeaveSiblingsAlone)
{
    const std::string proj = data_ + "PROJ/";
    // These are the directories the names would reach if the blank split them or was dropped, or
    // if '*' matched other names: "my *proj" as a pattern also fits "my aproj".
    for (const std::string &sib : {std::string("my aproj/-edl x"), std::string("my *proj/-edl y"),
                                   std::string("my *proj/-edl"), std::string("my/-edl x"), std::string("myproj/-edl x")}) {
        for (int n : {1, 2, 3})
            put(proj + sib + "/000" + std::to_string(n) + "/SIB.SSN", sib);
    }
    put(data_ + "-edl x/0003/SIB.SSN", "data level");
    // The trees are recorded before the EDL is opened, so the comparison at the end covers every
    // step in between: store, undo, redo, delete and clean-up.
    const auto before = tree(proj + "my aproj");
    const auto before2 = tree(proj + "my");
    const auto before3 = tree(proj + "myproj");
    const auto before4 = tree(data_ + "-edl x");
    const auto before5 = tree(proj + "my *proj/-edl y");
    const auto before6 = tree(proj + "my *proj/-edl");

    // A second opening in the same test. The ring is back at slot 1 with edits 1 and 2, so the
    // next link is 3 again.
    open_edl("my *proj", "-edl x");
    fill_reg_new();
    EXPECT_EQ(store_with_regs(3, 5), 3);
    EXPECT_EQ(names_in(link(3)), kRegFiles);
    undo();
    EXPECT_FALSE(fs::exists(link(3)));
    redo();
    EXPECT_TRUE(fs::exists(link(3)));
    ASSERT_EQ(lm_deleteEdit(lo_intGetEdl(), 1, 1), 0);
    _LoLinkBit bits;
    lo_linkBitInitBit(&bits);
    lo_linkBitSetNo(&bits, 1);
    lo_req_del_reg(&bits);
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    ASSERT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(1)));
    put(link(9) + "/x.SSN", "unused");
    // Link 9 was made behind the layer's back, so the directory is read again before the clean-up.
    ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    EXPECT_EQ(lo_clean_up_reg(edl_dir_.c_str()), 0);
    EXPECT_FALSE(fs::exists(link(9)));
    EXPECT_TRUE(fs::exists(link(2)));
    EXPECT_TRUE(fs::exists(link(3)));

    EXPECT_EQ(tree(proj + "my aproj"), before);
    EXPECT_EQ(tree(proj + "my"), before2);
    EXPECT_EQ(tree(proj + "myproj"), before3);
    EXPECT_EQ(tree(data_ + "-edl x"), before4);
    EXPECT_EQ(tree(proj + "my *proj/-edl y"), before5);
    EXPECT_EQ(tree(proj + "my *proj/-edl"), before6);
}

// Paths that lead out of the data directory are refused.
TEST_F(IntReg, DirectoriesOutsideTheDataDirectoryAreRefused)
{
    const std::string outside = root_.path() + "/outside";
    put(outside + "/0001/KEEP.SSN", "keep");
    _LoLinkBit bits;
    lo_linkBitInitBit(&bits);
    lo_linkBitSetNo(&bits, 1);
    EXPECT_EQ(lo_intRegForceDelete(outside.c_str(), &bits), -1);
    // This path begins with the data directory as text, but the four steps up from e1 lead through
    // show, PROJ and data to the root, and so to outside. Comparing only the start of the path
    // would let it through.
    EXPECT_EQ(lo_intRegForceDelete((edl_dir_ + "/../../../../outside").c_str(), &bits), -1);
    EXPECT_EQ(read_file(outside + "/0001/KEEP.SSN"), "keep");
    // A link directory that is a link to elsewhere.
    fs::remove_all(link(2));
    // The name 0002 lies inside the EDL's directory but leads outside, so checking the parent
    // directory alone is not enough.
    fs::create_directory_symlink(outside + "/0001", link(2));
    lo_linkBitInitBit(&bits);
    lo_linkBitSetNo(&bits, 2);
    EXPECT_EQ(lo_intRegForceDelete(edl_dir_.c_str(), &bits), -1);
    EXPECT_EQ(read_file(outside + "/0001/KEEP.SSN"), "keep");
    // A register directory outside: the job's work is refused.
    ASSERT_EQ(lo_intRegInit(outside.c_str()), 0);
    lo_req_del_reg(&bits);
    lo_intBackupTrigger();
    ASSERT_EQ(lo_intBackup(), 0);
    EXPECT_EQ(lo_intRegBackup(), -1);
    EXPECT_EQ(read_file(outside + "/0001/KEEP.SSN"), "keep");
}

TEST_F(IntReg, MissingDirectoryAndRingOff)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(lo_intRegInit((data_ + "PROJ/show/none").c_str()), -1);
    // The 2 is errno, ENOENT on Linux. The bitmap is emptied on this failure, so links of the EDL
    // opened before do not linger.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "lir_get_linkbit_from_dir: opendir() error(2).\n");
    EXPECT_TRUE(links_in_bitmap().empty());
    ASSERT_EQ(lo_intRegInit(edl_dir_.c_str()), 0);
    // With the ring off there is no slot to step back to; a job still runs,
    // removing instead of parking.
    lo_intDisableHDD();
    EXPECT_EQ(lo_intRegUndo("REG_NEW/"), -1);
    EXPECT_EQ(lo_intRegRedo("REG_NEW/"), -1);
    _LoLinkBit bits;
    lo_linkBitInitBit(&bits);
    lo_linkBitSetNo(&bits, 2);
    lo_req_del_reg(&bits);
    // The job does not depend on the backup having run. With no slot to park under, link 2 is
    // deleted for good.
    EXPECT_EQ(lo_intRegBackup(), 0);
    EXPECT_FALSE(fs::exists(link(2)));
    EXPECT_TRUE(fs::exists(link(1)));
    // Slots 0 to 5 are all the ring has, so nothing was parked under any of them.
    for (int k = 0; k < 6; ++k)
        EXPECT_TRUE(names_in(del_reg(k)).empty()) << k;
}

} // namespace
