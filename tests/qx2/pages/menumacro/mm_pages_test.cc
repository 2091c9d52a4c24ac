// Register operations of the menu-macro register pages.
#include "tests/qx2/pages/menumacro/mm_kit.h"

namespace {

using mm_kit::fill_register;

class MenuMacroRegisterOps : public mm_kit::Fixture {};

TEST_F(MenuMacroRegisterOps, LockFollowsTheFirstRegister)
{
    fill_register(5, {1});
    fill_register(6, {1});
    fill_register(7, {1});
    reg_data[4].lock = 1;
    // The first register of the range decides for all of it: 5 is locked, so 5 to 7 are unlocked,
    // though 6 and 7 were not locked.
    EXPECT_EQ(mm_register_lock_exec(5, 3), 0);
    EXPECT_EQ(reg_data[4].lock, 0);
    EXPECT_EQ(reg_data[5].lock, 0);
    EXPECT_EQ(reg_data[6].lock, 0);
    // The range is 4 to 7. An empty first register still decides the direction, though it does not
    // take the lock itself.
    mm_register_lock_exec(4, 4); // register 4 empty and unlocked: lock
    EXPECT_EQ(reg_data[3].lock, 0); // empty registers stay unlocked
    EXPECT_EQ(reg_data[4].lock, 1);
    EXPECT_EQ(reg_data[6].lock, 1);
    // A changed lock is also written to the register's kept file.
    EXPECT_NE(root.read("/mnt/data/Menu_Macro_tmp/mm_reg07.tmp").find("Header:REG,1,1\n"), std::string::npos);
}

TEST_F(MenuMacroRegisterOps, DeleteEveryUnlockedRegister)
{
    fill_register(1, {1});
    fill_register(50, {2});
    fill_register(99, {3});
    reg_data[49].lock = 1;
    // The range covers all 99 registers. The locked register 50 is passed over without making the
    // call fail, and a deleted register gets its default name back.
    EXPECT_EQ(mm_register_delete_exec(1, 99), 0);
    EXPECT_EQ(reg_data[0].events, nullptr);
    EXPECT_STREQ(reg_data[0].name, "MMCR1");
    EXPECT_NE(reg_data[49].events, nullptr);
    EXPECT_EQ(reg_data[98].events, nullptr);
    // Only the two registers that held events have their files removed, in rising order; the empty
    // ones cause no rm call.
    EXPECT_EQ(rm_calls(), "-f " + root.at("/mnt/data/Menu_Macro_tmp/mm_reg01.tmp") + "\n-f " +
                              root.at("/mnt/data/Menu_Macro_tmp/mm_reg99.tmp") + "\n");
}

TEST_F(MenuMacroRegisterOps, RangeClamp)
{
    // The first register may be at most 100 less the count: 100 - 10 gives 90, and a range of 99
    // can only start at 1.
    EXPECT_EQ(mm_range_first(95, 10), 90);
    EXPECT_EQ(mm_range_first(5, 3), 5);
    EXPECT_EQ(mm_range_first(50, 99), 1);
    EXPECT_EQ(mm_range_first(99, 1), 99);
}

TEST_F(MenuMacroRegisterOps, CopyOverlappingRanges)
{
    fill_register(1, {1}, "ONE");
    fill_register(2, {2}, "TWO");
    fill_register(3, {3}, "THREE");
    // Registers 2 and 3 are both source and destination. Copying upwards one by one would
    // overwrite 2 before it was read and spread ONE over all three.
    EXPECT_EQ(mm_register_copy_range(1, 2, 3, 0), 0);
    EXPECT_STREQ(reg_data[1].name, "ONE");
    EXPECT_EQ(reg_data[1].count, 1);
    EXPECT_STREQ(reg_data[2].name, "TWO");
    EXPECT_EQ(reg_data[2].count, 2);
    EXPECT_STREQ(reg_data[3].name, "THREE");
    EXPECT_EQ(reg_data[3].count, 3);
    // Recounts the chain itself, since the count field could be right while the events were not
    // copied.
    EXPECT_EQ(mm_chain_lines(reg_data[3].events), 3);
    // Each register owns its chain and releases it on its own, so two registers must not hold the
    // same events.
    EXPECT_NE(reg_data[3].events, reg_data[2].events);
}

TEST_F(MenuMacroRegisterOps, CopyLocksAndNames)
{
    fill_register(1, {1}, "SRC1");
    fill_register(2, {2}, "SRC2");
    fill_register(11, {4}, "DEST1");
    reg_data[10].lock = 1;
    reg_data[1].lock = 1;
    // Register 1 goes to the locked 11 and is skipped, yet 2 still reaches 12 and the call reports
    // success.
    EXPECT_EQ(mm_register_copy_range(1, 11, 2, 0), 0);
    EXPECT_STREQ(reg_data[10].name, "DEST1"); // a locked destination stays
    EXPECT_EQ(reg_data[10].count, 4);
    EXPECT_STREQ(reg_data[11].name, "SRC2");
    EXPECT_EQ(reg_data[11].lock, 1); // a locked source gives a locked destination

    fill_register(21, {1}, "KEPT");
    // With 1 as the last argument the destination keeps its own name; register 22, empty before,
    // keeps its default one.
    EXPECT_EQ(mm_register_copy_exec(1, 21, 1), 0);
    EXPECT_STREQ(reg_data[20].name, "KEPT");
    EXPECT_EQ(mm_register_copy_exec(1, 22, 1), 0);
    EXPECT_STREQ(reg_data[21].name, "MMCR22");
    EXPECT_EQ(mm_register_copy_exec(30, 23, 0), -1); // an empty source
}

TEST_F(MenuMacroRegisterOps, CopyTotal)
{
    fill_register(1, {100});
    fill_register(2, {200});
    fill_register(5, {50});
    // The total is that of all registers after the copy, and a destination's old lines drop out:
    // register 5's 50 become 100 and register 6 gains 200, which makes 600.
    EXPECT_EQ(mm_register_copy_total(1, 5, 2), 100 + 200 + 100 + 200);
    EXPECT_EQ(mm_register_copy_total(1, 2, 1), 100 + 50 + 100);
}

TEST_F(MenuMacroRegisterOps, Rename)
{
    fill_register(3, {1}, "OLD");
    register_list1 = 3;
    // A name of nothing but control characters is refused and the old name stays.
    EXPECT_EQ(mm_rename_rename("\x01\x02"), -1);
    EXPECT_STREQ(reg_data[2].name, "OLD");
    // Names are cut to eight characters, and a successful rename writes the kept file. Locked and
    // empty registers refuse.
    EXPECT_EQ(mm_rename_rename("NEWNAME123"), 0);
    EXPECT_STREQ(reg_data[2].name, "NEWNAME1");
    EXPECT_TRUE(root.exists("/mnt/data/Menu_Macro_tmp/mm_reg03.tmp"));
    reg_data[2].lock = 1;
    EXPECT_EQ(mm_rename_rename("OTHER"), -1);
    register_list1 = 4;
    EXPECT_EQ(mm_rename_rename("EMPTY"), -1);
}

TEST_F(MenuMacroRegisterOps, EntryPointsOfTheFileMenus)
{
    // Starts from 42 so that the fallback to 1 for a number outside 1 to 99 shows as a change.
    MM_Register_Edit_line(42);
    EXPECT_EQ(register_list1, 42);
    MM_Register_Edit_line(0);
    EXPECT_EQ(register_list1, 1);
    MM_Register_Edit_line(100);
    EXPECT_EQ(register_list1, 1);
}

} // namespace
