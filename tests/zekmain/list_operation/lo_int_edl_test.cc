// The internal EDL's backup ring: slots, number file, undo and redo.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "tests/zekmain/support/ring_kit.h"

namespace {

using namespace ring_kit;

// The ring's state lives in files under data_ and in the global g_loIntBackupInfo, so the tests
// check both. A mismatch between them would show up only after a restart, when the number file
// alone decides which slot is loaded.
class IntEdl : public RingEnv {};

// Builds the edit numbers 1 to n, the expected list after n changes that each add the next number;
// seq(3) is {1, 2, 3} and seq(0) is empty.
std::vector<uint16_t> seq(uint16_t n)
{
    std::vector<uint16_t> v;
    for (uint16_t k = 1; k <= n; ++k)
        v.push_back(k);
    return v;
}

// A first start has no files to read, so the ring creates them: four zero bytes for slot number 0,
// and a slot 0 that is only the 36-byte list header. With both limits equal to curNo there is
// nothing to step to. The highest slot number is 5, which makes six slots.
TEST_F(IntEdl, FirstStartWritesNumberZeroAndEmptySlot0)
{
    ASSERT_EQ(lo_intInit(), 0);
    EXPECT_EQ(read_file(num_file()), std::string(4, '\0'));
    EXPECT_EQ(read_file(slot(0)).size(), 36u);
    ASSERT_NE(lo_intGetEdl(), nullptr);
    EXPECT_TRUE(edits().empty());
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(lo_intRedoReady(), 0);
    EXPECT_EQ(g_zek_system_error, 0u);
    EXPECT_EQ(g_loIntBackupInfo.curNo, 0);
    EXPECT_EQ(g_loIntBackupInfo.max, 5);
    EXPECT_EQ(g_loIntBackupInfo.undoLmt, 0);
    EXPECT_EQ(g_loIntBackupInfo.redoLmt, 0);
    struct stat st;
    ASSERT_EQ(stat(num_file().c_str(), &st), 0);
    // The umask can only be read by setting it, so it is set to 0 and put back at once. The
    // expected mode then holds under any umask: with 022, 0664 becomes 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0664u & ~mask);
}

// A change moves the ring on before it writes, so slot 0 keeps the state before the change. Undo
// and redo then only load the neighbouring slot and rewrite the number file.
TEST_F(IntEdl, ChangingKeyWritesSlot1AndUndoReloadsSlot0)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    EXPECT_TRUE(fs::exists(slot(1)));
    EXPECT_EQ(number_in_file(), 1);
    EXPECT_EQ(lo_intUndoReady(), 1);
    EXPECT_EQ(lo_intRedoReady(), 0);
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_EQ(lo_intUndo(dm, dm_get_new_page_dmdata()), 0);
    EXPECT_TRUE(edits().empty());
    EXPECT_EQ(number_in_file(), 0);
    EXPECT_EQ(lo_intRedoReady(), 1);
    EXPECT_EQ(lo_intUndoReady(), 0);
    ASSERT_EQ(lo_intRedo(dm, dm_get_new_page_dmdata()), 0);
    EXPECT_EQ(edits(), seq(1));
    EXPECT_EQ(number_in_file(), 1);
}

// Six changes fill slots 1, 2, 3, 4, 5 and then 0 again, which overwrites the empty starting
// state. The oldest state left is slot 1 with edit 1, so undoLmt is 1 and the empty list can no
// longer be reached.
TEST_F(IntEdl, SixChangesWrapToSlot0FiveUndosThenRefused)
{
    ASSERT_EQ(lo_intInit(), 0);
    for (uint16_t n = 1; n <= 6; ++n)
        ASSERT_EQ(change(n), 0) << n;
    EXPECT_EQ(g_loIntBackupInfo.curNo, 0);
    EXPECT_EQ(g_loIntBackupInfo.undoLmt, 1);
    EXPECT_EQ(number_in_file(), 0);
    EXPECT_EQ(edits(), seq(6));
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA *np = dm_get_new_page_dmdata();
    // The slots that five undos visit, going down from slot 0 by way of 5. Slot 5 holds edits 1 to
    // 5 and slot 1 only edit 1, hence seq(5 - k).
    const int walk[5] = {5, 4, 3, 2, 1};
    for (int k = 0; k < 5; ++k) {
        ASSERT_EQ(lo_intUndoReady(), 1) << k;
        ASSERT_EQ(lo_intUndo(dm, np), 0) << k;
        EXPECT_EQ(g_loIntBackupInfo.curNo, walk[k]);
        EXPECT_EQ(number_in_file(), walk[k]);
        EXPECT_EQ(edits(), seq(static_cast<uint16_t>(5 - k))) << k;
    }
    EXPECT_EQ(lo_intUndoReady(), 0);
    // An undo at the limit is refused and must leave position and list as they were, or the redo
    // walk below would start from the wrong slot.
    EXPECT_EQ(lo_intUndo(dm, np), -1);
    EXPECT_EQ(g_loIntBackupInfo.curNo, 1);
    EXPECT_EQ(edits(), seq(1));
    // Redo walks forward to the newest state again.
    for (int k = 0; k < 5; ++k)
        ASSERT_EQ(lo_intRedo(dm, np), 0) << k;
    EXPECT_EQ(edits(), seq(6));
    EXPECT_EQ(lo_intRedoReady(), 0);
    EXPECT_EQ(lo_intRedo(dm, np), -1);
}

// Five changes and two undos leave the ring at slot 3, with slots 4 and 5 open to redo. A new
// change takes slot 4 and makes it the newest state, so the old edits 4 and 5 are out of reach.
TEST_F(IntEdl, ChangeAfterTwoUndosDropsRedo)
{
    ASSERT_EQ(lo_intInit(), 0);
    for (uint16_t n = 1; n <= 5; ++n)
        ASSERT_EQ(change(n), 0);
    ASSERT_EQ(g_loIntBackupInfo.curNo, 5);
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_EQ(lo_intUndo(dm, dm_get_new_page_dmdata()), 0);
    ASSERT_EQ(lo_intUndo(dm, dm_get_new_page_dmdata()), 0);
    ASSERT_EQ(g_loIntBackupInfo.curNo, 3);
    EXPECT_EQ(lo_intRedoReady(), 1);
    // Slot 4 still has its file from the fourth change. Removing it first makes the later
    // existence check prove that the new change wrote it.
    std::remove(slot(4).c_str());
    ASSERT_EQ(change(9), 0);
    EXPECT_EQ(g_loIntBackupInfo.curNo, 4);
    EXPECT_TRUE(fs::exists(slot(4)));
    EXPECT_EQ(number_in_file(), 4);
    EXPECT_EQ(lo_intRedoReady(), 0);
    EXPECT_EQ(edits(), (std::vector<uint16_t>{1, 2, 3, 9}));
}

// lo_intBackup runs without a trigger before it, as for a key that changes nothing. It answers 0
// and neither moves the ring nor writes a file.
TEST_F(IntEdl, KeyWithoutChangeWritesNoSlot)
{
    ASSERT_EQ(lo_intInit(), 0);
    EXPECT_EQ(lo_intBackup(), 0);
    EXPECT_FALSE(fs::exists(slot(1)));
    EXPECT_EQ(number_in_file(), 0);
    EXPECT_EQ(lo_intUndoReady(), 0);
}

// Start-up with a number file the ring cannot use: recovery, an empty EDL
// in slot 0 and "cannot restore EDL.".
struct BadNumber {
    const char *name;
    std::string bytes;
};

// Usable numbers are 0 to 5, in a file of exactly four bytes. Any other content makes lo_intInit
// answer -1, set the restore error, write an empty slot 0 and remove the other slot files.
TEST_F(IntEdl, NumberFileOutsideTheRingGivesRecovery)
{
    // 6 is the first number past the ring. The "long" row begins with a usable 1 and is refused
    // for its eight bytes alone.
    const BadNumber rows[] = {
        {"12", le32(12)}, {"-1", le32(-1)}, {"6", le32(6)},  {"7", le32(7)},   {"8", le32(8)},
        {"9", le32(9)},   {"short", "\x01\x00"}, {"long", le32(1) + le32(0)}, {"empty", ""},
    };
    for (const BadNumber &r : rows) {
        SCOPED_TRACE(r.name);
        // The error word outlives lo_intInit, so it is cleared for each row; otherwise the first
        // row's error would satisfy the check in all later ones.
        g_zek_system_error = 0;
        fs::remove_all(data_);
        root_.mkdirs("/data/ZEKWORK/REG_NEW");
        // Slot files of every digit hold edits, so that any slot taken would show.
        ASSERT_EQ(lo_intInit(), 0);
        ASSERT_EQ(change(1), 0);
        // Copies go up to slot 9, past the ring's last slot 5, so a number such as 7 would find a
        // readable file if the range were not checked.
        for (int k = 2; k <= 9; ++k)
            fs::copy_file(slot(1), slot(k), fs::copy_options::overwrite_existing);
        fs::remove(num_file());
        write_file(num_file(), r.bytes);
        EXPECT_EQ(lo_intInit(), -1);
        EXPECT_EQ(g_zek_system_error, LO_SYSERR_EDL_RESTORE);
        EXPECT_TRUE(edits().empty());
        EXPECT_EQ(number_in_file(), 0);
        EXPECT_EQ(read_file(slot(0)).size(), 36u);
        // Recovery also removes slot files above 5, so no old edits are left under a digit that
        // the ring does not use.
        for (int k = 1; k <= 9; ++k)
            EXPECT_FALSE(fs::exists(slot(k))) << k;
        // The ring is on: a change is backed up again.
        EXPECT_EQ(g_loIntBackupInfo.curNo, 0);
        EXPECT_EQ(change(2), 0);
        EXPECT_EQ(number_in_file(), 1);
    }
}

// The number file is good here and names slot 2, but that slot cannot be loaded. Recovery does not
// fall back to slot 1, which is still intact; it starts from an empty list.
TEST_F(IntEdl, SlotFileMissingShortOrDamagedGivesRecovery)
{
    struct Row {
        const char *name;
        int how; // 0 missing, 1 short, 2 damaged header, 3 header only of a longer list, 4 a directory
    };
    // The short row has 10 of the header's 36 bytes. The damaged row keeps the edits behind a
    // header of 0xff bytes. The cut row has a whole header for two edits but only 100 bytes after
    // it, so a check of the header alone would pass it.
    const Row rows[] = {{"missing", 0}, {"short", 1}, {"damaged", 2}, {"cut", 3}, {"directory", 4}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        g_zek_system_error = 0;
        fs::remove_all(data_);
        root_.mkdirs("/data/ZEKWORK/REG_NEW");
        ASSERT_EQ(lo_intInit(), 0);
        ASSERT_EQ(change(1), 0);
        ASSERT_EQ(change(2), 0);
        const std::string good = read_file(slot(2));
        fs::remove(slot(2));
        if (r.how == 1)
            write_file(slot(2), good.substr(0, 10));
        if (r.how == 2)
            write_file(slot(2), std::string(36, '\xff') + good.substr(36));
        if (r.how == 3)
            write_file(slot(2), good.substr(0, 36 + 100));
        if (r.how == 4)
            fs::create_directory(slot(2));
        EXPECT_EQ(lo_intInit(), -1);
        EXPECT_EQ(g_zek_system_error, LO_SYSERR_EDL_RESTORE);
        EXPECT_TRUE(edits().empty());
        EXPECT_EQ(number_in_file(), 0);
        EXPECT_EQ(read_file(slot(0)).size(), 36u);
        fs::remove_all(slot(2));
    }
}

// A second lo_intInit stands for a restart. The list and slot number come back from disk, but the
// limits do not: both collapse to slot 3, so changes made before the restart cannot be undone.
TEST_F(IntEdl, StartUpRestoresTheCurrentSlot)
{
    ASSERT_EQ(lo_intInit(), 0);
    for (uint16_t n = 1; n <= 3; ++n)
        ASSERT_EQ(change(n), 0);
    ASSERT_EQ(lo_intInit(), 0);
    EXPECT_EQ(g_zek_system_error, 0u);
    EXPECT_EQ(edits(), seq(3));
    EXPECT_EQ(g_loIntBackupInfo.curNo, 3);
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(lo_intRedoReady(), 0);
}

// DM backups that cannot be allocated: the ring is off with "cannot use
// EDL Backup/Undo/Redo.", the list of the last run is still there.
void *no_memory(size_t) { return nullptr; }

// The slot files are still good, so the list is restored from slot 2 even though the ring itself
// stays off. All four ring fields are -1 as the sign of that, and the system error names the
// backup instead of the restore.
TEST_F(IntEdl, DmBackupAllocationFailureTurnsTheRingOff)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    ASSERT_EQ(change(2), 0);
    lo_intSetAllocator(no_memory);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lo_intInit(), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot use EDL Backup/Undo/Redo."), std::string::npos) << err;
    EXPECT_EQ(g_zek_system_error, LO_SYSERR_EDL_BACKUP);
    EXPECT_EQ(edits(), seq(2));
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
    EXPECT_EQ(g_loIntBackupInfo.max, -1);
    EXPECT_EQ(g_loIntBackupInfo.undoLmt, -1);
    EXPECT_EQ(g_loIntBackupInfo.redoLmt, -1);
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(lo_intRedoReady(), 0);
    // Storing works on the list in memory and does not need the ring. The trigger and backup that
    // follow answer 0 without writing slot 3 or moving the number file on from 2.
    EXPECT_EQ(store(3), 0);
    lo_intBackupTrigger();
    EXPECT_EQ(lo_intBackup(), 0);
    EXPECT_FALSE(fs::exists(slot(3)));
    EXPECT_EQ(number_in_file(), 2);
    DM_DATA *dm = dm_get_cur_dmdata();
    dm->editnum = 77;
    DM_DATA out{};
    // With the ring off, undo answers -1 but still fills the caller's DM from the current one, so
    // out gets 77 instead of staying zero. The null new page is accepted.
    EXPECT_EQ(lo_intUndo(&out, nullptr), -1);
    EXPECT_EQ(out.editnum, 77);
    EXPECT_EQ(edits(), seq(3));
    // A re-initialisation cannot turn it on either.
    EXPECT_EQ(lo_intReinit(nullptr), -1);
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
}

// Here the ring is switched off while running. Later changes succeed in memory, but the number
// file stays at 1, the last slot written.
TEST_F(IntEdl, RingOffOffersNothingAndWritesNothing)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    lo_intDisableHDD();
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(lo_intRedoReady(), 0);
    fs::remove(slot(2));
    EXPECT_EQ(change(2), 0);
    EXPECT_FALSE(fs::exists(slot(2)));
    EXPECT_EQ(number_in_file(), 1);
    DM_DATA out{};
    dm_get_cur_dmdata()->editnum = 5;
    // Redo follows the same rule as undo when the ring is off: it answers -1 and hands back the
    // current DM.
    EXPECT_EQ(lo_intRedo(&out, nullptr), -1);
    EXPECT_EQ(out.editnum, 5);
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
}

// A directory under the slot's name makes opening it for writing fail for any user, which file
// permissions would not do for root.
TEST_F(IntEdl, SlotThatCannotBeWrittenTurnsTheRingOff)
{
    ASSERT_EQ(lo_intInit(), 0);
    fs::create_directory(slot(1));
    // store, trigger and backup are called one by one so that the failure can be pinned to
    // lo_intBackup. The edit stays in the list, and the number file still names slot 0, the last
    // slot written whole.
    EXPECT_EQ(store(1), 0);
    lo_intBackupTrigger();
    EXPECT_EQ(lo_intBackup(), -1);
    // The bit is masked out because this word can carry other errors at the same time.
    EXPECT_EQ(g_zek_system_error_disp & LO_SYSERR_EDL_BACKUP, LO_SYSERR_EDL_BACKUP);
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(edits(), seq(1));
    EXPECT_EQ(number_in_file(), 0);
}

// A failed read must not cost the user the list: undo gives up, turns the ring off and leaves
// edits 1 and 2 in memory.
TEST_F(IntEdl, SlotThatCannotBeReadDuringUndoTurnsTheRingOff)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    ASSERT_EQ(change(2), 0);
    fs::remove(slot(1));
    EXPECT_EQ(lo_intUndo(dm_get_cur_dmdata(), dm_get_new_page_dmdata()), -1);
    EXPECT_EQ(g_zek_system_error_disp & LO_SYSERR_EDL_BACKUP, LO_SYSERR_EDL_BACKUP);
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
    // The list in memory stays as it was.
    EXPECT_EQ(edits(), seq(2));
}

// The DM and new page are kept per slot beside the list. A change files them under the slot being
// left, here 0, and an undo hands back the pair of the slot it arrives at.
TEST_F(IntEdl, UndoBringsBackTheSavedDm)
{
    ASSERT_EQ(lo_intInit(), 0);
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA *np = dm_get_new_page_dmdata();
    // Slot 0: the DM names edit 7, which the restored list will not hold.
    dm->editnum = 7;
    dm->edittag = DM_EDITTAG_RECORDED;
    dm->dmbase = 1;
    np->editnum = 8;
    ASSERT_EQ(change(1), 0);
    const DM_DATA *saved = lo_intSavedDm(0);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->editnum, 7);
    EXPECT_EQ(saved->edittag & DM_EDITTAG_RECORDED, 0u) << "recorded flag cleared in the copy";
    EXPECT_EQ(lo_intSavedNp(0)->editnum, 8);
    dm->editnum = 1;
    dm->dmbase = 0;
    np->editnum = 9;
    static DM_DATA out, out_np;
    ASSERT_EQ(lo_intUndo(&out, &out_np), 0);
    // Edit 7 is not in the restored empty list, so there is nothing to recall and the saved DM
    // comes back with its own number and dmbase.
    EXPECT_EQ(out.editnum, 7);
    EXPECT_EQ(out.dmbase, 1);
    EXPECT_EQ(out_np.editnum, 8);
    // The first undo kept the DM of slot 1 for the redo.
    EXPECT_EQ(lo_intSavedDm(1)->editnum, 1);
    EXPECT_EQ(lo_intSavedNp(1)->editnum, 9);
}

// The recorded flag is dropped from the saved copy only when the recall flag is not set as well.
// The copy is taken by the trigger, before lo_intBackup runs, and lo_intBackup then clears the
// trigger.
TEST_F(IntEdl, RecalledFlagKeepsTheRecordedFlag)
{
    ASSERT_EQ(lo_intInit(), 0);
    DM_DATA *dm = dm_get_cur_dmdata();
    dm->editnum = 3;
    dm->edittag = DM_EDITTAG_RECORDED | DM_EDITTAG_RECALL;
    lo_intBackupTrigger();
    EXPECT_EQ(lo_intSavedDm(0)->edittag, DM_EDITTAG_RECORDED | DM_EDITTAG_RECALL);
    EXPECT_EQ(g_loIntBackupTrigger, 1);
    EXPECT_EQ(lo_intBackup(), 0);
    EXPECT_EQ(g_loIntBackupTrigger, 0);
}

// The second change files a DM naming edit 1 under slot 1. Undo returns to slot 1, whose list does
// hold edit 1, so the edit is recalled and the recall flag set.
TEST_F(IntEdl, UndoRecallsTheEditTheSavedDmNames)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    DM_DATA *dm = dm_get_cur_dmdata();
    dm->editnum = 1;
    dm->edittag = 0;
    ASSERT_EQ(change(2), 0);
    static DM_DATA out;
    ASSERT_EQ(lo_intUndo(&out, nullptr), 0);
    EXPECT_EQ(edits(), seq(1));
    EXPECT_EQ(out.editnum, 1);
    EXPECT_NE(out.edittag & DM_EDITTAG_RECALL, 0u);
}

// Re-initialisation starts the ring over at slot 0 with whatever list it was given, so earlier
// slots cannot be reached by undo or redo. The image is a copy of slot 2, hence edits 1 and 2.
TEST_F(IntEdl, ReinitLoadsAnImageOrEmptiesAndWritesSlot0)
{
    ASSERT_EQ(lo_intInit(), 0);
    ASSERT_EQ(change(1), 0);
    ASSERT_EQ(change(2), 0);
    const std::string image = data_ + "image";
    fs::copy_file(slot(2), image);
    ASSERT_EQ(change(3), 0);
    ASSERT_EQ(lo_intReinit(image.c_str()), 0);
    EXPECT_EQ(edits(), seq(2));
    EXPECT_EQ(g_loIntBackupInfo.curNo, 0);
    EXPECT_EQ(number_in_file(), 0);
    EXPECT_EQ(read_file(slot(0)), read_file(image));
    EXPECT_EQ(lo_intUndoReady(), 0);
    EXPECT_EQ(lo_intRedoReady(), 0);
    // Without an image the list is empty, and so is slot 0 for a restart.
    ASSERT_EQ(lo_intReinit(nullptr), 0);
    EXPECT_TRUE(edits().empty());
    EXPECT_EQ(read_file(slot(0)).size(), 36u);
    ASSERT_EQ(lo_intInit(), 0);
    EXPECT_TRUE(edits().empty());
    // An image that cannot be read: the ring is off, the list empty.
    EXPECT_EQ(lo_intReinit((data_ + "absent").c_str()), -1);
    EXPECT_EQ(g_loIntBackupInfo.curNo, -1);
    EXPECT_TRUE(edits().empty());
    // Any re-initialisation turns the ring on again.
    ASSERT_EQ(lo_intReinit(image.c_str()), 0);
    EXPECT_EQ(g_loIntBackupInfo.curNo, 0);
    EXPECT_EQ(change(5), 0);
    EXPECT_EQ(number_in_file(), 1);
}

// An empty EDL file is a bare header with list length 0 and the full capacity in EDLsize. A path
// that cannot be created and a null path both answer -1.
TEST_F(IntEdl, MakeEmptyEdlWrites36Bytes)
{
    const std::string path = data_ + "empty_edl";
    ASSERT_EQ(lo_intMakeEmpEdl(path.c_str()), 0);
    const std::string bytes = read_file(path);
    ASSERT_EQ(bytes.size(), 36u);
    lm_list_info h;
    // The bytes are copied into a real header because the string's buffer need not be aligned for
    // the struct.
    std::memcpy(&h, bytes.data(), 36);
    EXPECT_EQ(h.listLen, 0u);
    EXPECT_EQ(h.EDLsize, LO_INT_EDL_CELLS);
    EXPECT_EQ(lo_intMakeEmpEdl((data_ + "no/such/dir/x").c_str()), -1);
    EXPECT_EQ(lo_intMakeEmpEdl(nullptr), -1);
}

TEST_F(IntEdl, UseEdlPointsTheLayerAtAList)
{
    ASSERT_EQ(lo_intInit(), 0);
    lm_edit_data *own = lo_intGetEdl();
    lm_kit::List other(64);
    lo_intUseEdl(other);
    EXPECT_EQ(lo_intGetEdl(), other.l);
    // Null switches back to the layer's own list. This has to happen before other goes out of
    // scope, or the layer would keep pointing at it.
    lo_intUseEdl(nullptr);
    EXPECT_EQ(lo_intGetEdl(), own);
}

} // namespace
