// The all-delete commands of the switchers' snapshot registers and the
// router snapshot hooks that write the router region of the caches.
#include <algorithm>

#include "tests/varnix/support/ss_kit.h"
#include "tests/varnix/support/setup_kit.h"
#include "varnix/core/statusreport.h"
#include "varnix/menutree/switcher/snapshot/snapshot.h"
#include "varnix/menutree/switcher/snapshot/ss_alldelete.h"

namespace {

using setup_kit::Bytes;
using setup_kit::Msgs;
using setup_kit::walk;

// Runs commands by path through walk(), or calls an encoder or hook directly, then compares the
// frames that proc_frames() gives as hex text, or the snapshot tables that the hooks write. The
// third byte of a frame counts the bytes after it: 08 for 21 D3 89 01 0A 00 41 24.
class SnapshotAllDelete : public setup_kit::Fixture {
protected:
    void SetUp() override
    {
        setup_kit::Fixture::SetUp();
        // The snapshot tables are global and outlive a test, so a label or change flag left by one
        // test would otherwise show in the next.
        ss_store_clear();
    }
};

// host 03 08 21 cmd1 89 01 last 00 a b for each address pair.
Msgs blocks(const char *host, const char *cmd1, const char *last, const std::vector<std::string> &addresses)
{
    Msgs out;
    for (const std::string &a : addresses)
        out.push_back(std::string(host) + " 03 08 21 " + cmd1 + " 89 01 " + last + " 00 " + a);
    return out;
}

// Sixteen frames, with the second address byte running fastest: 41 12, 41 13, 41 14, 41 15, then
// 42 12. The order counts, since the callers compare the whole list.
Msgs key_blocks(const char *host)
{
    std::vector<std::string> a;
    for (const char *r : {"41", "42", "43", "44"})
        for (const char *k : {"12", "13", "14", "15"})
            a.push_back(std::string(r) + " " + k);
    return blocks(host, "D3", "04", a);
}

TEST_F(SnapshotAllDelete, SubSnapshotBlocks)
{
    const std::vector<std::string> main_wipe = {"41 24", "42 24", "43 24", "44 24"};
    const std::vector<std::string> mp2_wipe = {"41 24", "42 24", "43 24", "44 24", "4D 24", "4E 24", "4F 24", "50 24"};
    // The comparisons rely on proc_frames() giving just the frames since its previous call, so a
    // walk that sends must be followed by its own read.
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Wipe Snapshot#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), blocks("01", "D3", "0A", main_wipe));
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Wipe Snapshot@MP2#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), blocks("01", "D3", "0A", mp2_wipe));
    // SET is taken like PUT and gives the same kind of blocks.
    EXPECT_EQ(walk(CMDID_SET, "Register@All Delete@VQE Wipe Snapshot@MP2#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(),
              blocks("01", "D3", "0A", {"41 25", "42 25", "43 25", "44 25", "4D 25", "4E 25", "4F 25", "50 25"}));
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@VQE Wipe Snapshot#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), blocks("01", "D3", "0A", {"41 25", "42 25", "43 25", "44 25"}));
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Key Snapshot#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), key_blocks("01"));
    // Key snapshots have no MP2 row.
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Key Snapshot@MP2#true").result, -2);
}

TEST_F(SnapshotAllDelete, OnlyAPutOfTrueDeletes)
{
    // The value must match "true" exactly: other case, a trailing space and an empty value are all
    // refused.
    for (const char *path : {"Register@All Delete@Wipe Snapshot#false", "Register@All Delete@Key Snapshot#TRUE",
                             "Register@All Delete@VQE Wipe Snapshot#true ", "Register@All Delete@Key Snapshot#"}) {
        EXPECT_EQ(walk(CMDID_PUT, path).result, -1) << path;
    }
    EXPECT_EQ(walk(CMDID_GET, "Register@All Delete@Key Snapshot").result, -1);
    EXPECT_EQ(walk(CMDID_ADD, "Register@All Delete@Wipe Snapshot@MP2").result, -1);
    // Nothing has read the frames since the start of the test, so this one check covers all the
    // refused calls above.
    EXPECT_TRUE(setup_kit::proc_frames().empty());
}

TEST_F(SnapshotAllDelete, SnapshotBlock)
{
    // A null record counts as the plain row: the block ends in 0F FF, as it does for the path
    // without MP2 further down.
    EXPECT_EQ(alldelete_enc_snapshot_swr(nullptr), 0);
    EXPECT_EQ(setup_kit::proc_frames(), Msgs{"01 03 08 21 88 89 01 63 00 0F FF"});
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Snapshot@MP2#true").result, 0);
    Msgs got = setup_kit::proc_frames();
    // Counts this one block and leaves room for other frames in the same read, while the direct
    // call above is compared whole.
    EXPECT_EQ(std::count(got.begin(), got.end(), "01 03 08 21 88 89 01 63 00 FF FF"), 1) << got.size();
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Snapshot#true").result, 0);
    got = setup_kit::proc_frames();
    EXPECT_EQ(std::count(got.begin(), got.end(), "01 03 08 21 88 89 01 63 00 0F FF"), 1) << got.size();
}

// Dual simultaneous operation and a dual-processor switcher address both
// switchers at once.
TEST_F(SnapshotAllDelete, BothSwitchersInDualOperation)
{
    swr_kit::set_panel_mode(2);
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Key Snapshot#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), key_blocks("80"));
    EXPECT_EQ(alldelete_enc_snapshot_swr(nullptr), 0);
    EXPECT_EQ(setup_kit::proc_frames(), Msgs{"80 03 08 21 88 89 01 63 00 0F FF"});
    // The mode goes back first, so that host 80 in the next frames can come from the function list
    // alone.
    swr_kit::set_panel_mode(0);
    setup_kit::functionlist(1, false, 0x04);
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Wipe Snapshot@MP2#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(),
              blocks("80", "D3", "0A", {"41 24", "42 24", "43 24", "44 24", "4D 24", "4E 24", "4F 24", "50 24"}));
    // A 3G single-processor switcher is no dual processor.
    setup_kit::functionlist(1, false, 0x84);
    // 0x84 is 0x04 with 0x80 added. A check of bit 0x04 alone would still address host 80 here, so
    // the 0x80 bit has to be looked at too.
    EXPECT_EQ(walk(CMDID_PUT, "Register@All Delete@Key Snapshot#true").result, 0);
    EXPECT_EQ(setup_kit::proc_frames(), key_blocks("01"));
}

TEST_F(SnapshotAllDelete, TableRows)
{
    std::vector<std::string> names;
    for (const CmdString_t *r = AllDelete_tbl; r->name != nullptr; r++)
        names.push_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Effect", "Snapshot", "Wipe Snapshot", "VQE Wipe Snapshot",
                                               "Key Snapshot", "Shotbox", "Macro"}));
    for (const CmdString_t *r = AllDelete_tbl; r->name != nullptr; r++) {
        EXPECT_EQ(r->decfunc, nullptr) << r->name;
        // A row without a child table, such as Key Snapshot, is skipped. Where there is one, the
        // MP2 row shares its parent's encoder and brings the argument 1 along, and a null name
        // must end the table.
        if (r->child != nullptr) {
            EXPECT_STREQ(r->child[0].name, "MP2");
            EXPECT_EQ(r->child[0].commondata, commondata(CD_NUMARG1, 1));
            EXPECT_EQ(r->child[0].encfunc, r->encfunc) << r->name;
            EXPECT_EQ(r->child[1].name, nullptr);
        }
    }
    EXPECT_STREQ(Register_tbl[0].name, "All Delete");
    EXPECT_EQ(Register_tbl[0].child, AllDelete_tbl);
}

class RouterHooks : public SnapshotAllDelete {
protected:
    // Registers count from 1 and the tables from 0, so register 3 is entry 2, and 0 must not be
    // passed. Index 20 is the router region, which the list entry further down names as 21.
    static const SnapShotAttrib_t &rtr(int reg) { return SnapShotAttribInfo[0][20][reg - 1]; }
    // Returned by reference, so that a test can clear the flag between two steps and see which
    // hook raises it.
    static uint8_t &changed(int reg) { return IsSnapShotAttribChanged[0][20][reg - 1][SS_CHANGED]; }
};

TEST_F(RouterHooks, LabelIsCutToEightCharacters)
{
    const unsigned char ten[] = "ABCDEFGHIJ";
    EXPECT_EQ(pnl_rtr_ss_reg_label(3, ten), 0);
    EXPECT_STREQ(rtr(3).label, "ABCDEFGH");
    EXPECT_EQ(changed(3), 1);
    const unsigned char three[] = "NEW";
    EXPECT_EQ(pnl_rtr_ss_reg_label(3, three), 0);
    // The shorter label must end where it ends: without a new terminator the old text would show
    // through as NEWDEFGH.
    EXPECT_STREQ(rtr(3).label, "NEW");
    // A label with a control character is refused and changes nothing.
    changed(3) = 0;
    const unsigned char bad[] = "AB\x01";
    EXPECT_EQ(pnl_rtr_ss_reg_label(3, bad), -1);
    EXPECT_STREQ(rtr(3).label, "NEW");
    // The flag was cleared before the call, so 0 shows that the refused label did not raise it
    // again.
    EXPECT_EQ(changed(3), 0);
}

TEST_F(RouterHooks, StatusThenLock)
{
    // Status 3: the register exists and is locked.
    EXPECT_EQ(pnl_rtr_ss_register_status(7, 3), 0);
    // Both hooks get the same number and store different parts of it: 3 gives status[1] 2 and lock
    // 1, while 2 gives status[1] 2 and lock 0.
    EXPECT_EQ(pnl_rtr_ss_lock_attrib(7, 3), 0);
    EXPECT_EQ(rtr(7).status[0], 0);
    EXPECT_EQ(rtr(7).status[1], 2);
    EXPECT_EQ(rtr(7).lock, 1);
    EXPECT_EQ(changed(7), 1);
    // Status 2: the lock is cleared, the register flagged changed once.
    changed(7) = 0;
    pnl_rtr_ss_register_status(7, 2);
    // Going from 3 to 2 changes the lock alone, so the status hook leaves the flag down and the
    // lock hook raises it.
    EXPECT_EQ(changed(7), 0);
    pnl_rtr_ss_lock_attrib(7, 2);
    EXPECT_EQ(rtr(7).lock, 0);
    EXPECT_EQ(rtr(7).status[1], 2);
    EXPECT_EQ(changed(7), 1);
    // Status 0: gone, empty.
    changed(7) = 0;
    pnl_rtr_ss_register_status(7, 0);
    EXPECT_EQ(rtr(7).status[0], 1);
    EXPECT_EQ(rtr(7).status[1], 0);
    EXPECT_EQ(changed(7), 1);
}

TEST_F(RouterHooks, CrosspointsAndRegistersOutOfRange)
{
    EXPECT_EQ(pnl_rtr_ss_xpt_attrib(5, 1, 127, 0x42), 0);
    EXPECT_EQ(SnapShotRtrXpt[0][4][127], 0x42);
    EXPECT_EQ(changed(5), 1);
    // Register 0 is not cached; 100 and destination 128 name no entry.
    const unsigned char label[] = "ZERO";
    EXPECT_EQ(pnl_rtr_ss_reg_label(0, label), 0);
    EXPECT_EQ(pnl_rtr_ss_register_status(0, 3), 0);
    // Registers below 1 are passed over with result 0, while 100 is an error with -1.
    EXPECT_EQ(pnl_rtr_ss_lock_attrib(-1, 1), 0);
    EXPECT_EQ(pnl_rtr_ss_xpt_attrib(0, 0, 0, 1), 0);
    EXPECT_EQ(pnl_rtr_ss_reg_label(100, label), -1);
    EXPECT_EQ(pnl_rtr_ss_xpt_attrib(5, 0, 128, 1), -1);
    EXPECT_EQ(pnl_rtr_ss_xpt_attrib(5, 0, -1, 1), -1);
    // Looks at every register, so a refused call that wrote to a neighbouring entry would show.
    // Register 5 keeps its 1 from the good write above.
    for (int reg = 1; reg <= 99; reg++)
        EXPECT_EQ(changed(reg), reg == 5 ? 1 : 0) << reg;
    for (const SnapShotAttrib_t &x : SnapShotAttribInfo[1][20])
        EXPECT_EQ(x.label[0], '\0');
}

// The panel's reports reach the hooks; the next router list pass sends
// the register's line.
TEST_F(RouterHooks, PanelReportsComeOutOnTheRouterList)
{
    ss_kit::Entry e;
    ss_kit::make_entry(e, "Snapshot@Snapshot@Attribute@RTR@List#", 1u << 6, 21, 6);
    // Bytes three and four count the rest of the message: 0x0E is 14, six bytes up to the register
    // number 3 and eight of label.
    swr_kit::panel_write({0x00, 0x04, 0x00, 0x0E, 0x00, 0x13, 0x00, 0x00, 0x00, 0x03, 'R', 'O', 'U', 'T', 'E', 'R', '1',
                         '2'});
    swr_kit::panel_write({0x00, 0x04, 0x00, 0x07, 0x00, 0x13, 0x00, 0x01, 0x00, 0x03, 0x03});
    swr_kit::panel_write({0x00, 0x04, 0x00, 0x09, 0x00, 0x13, 0x00, 0x07, 0x00, 0x03, 0x00, 0x7F, 0xAB});
    char value[512];
    EXPECT_EQ(ktr_dec_ss_list(nullptr, &e.e, value, sizeof value), 1);
    // The crosspoints go out as 256 hex digits, two for each of 128 destinations, from the highest
    // down. The report set destination 0x7F, or 127, to AB, so "ab" comes first.
    std::string xpt = "ab" + std::string(254, '0');
    EXPECT_EQ(setup_kit::lines(6),
              std::vector<std::string>{"Snapshot@Snapshot@Attribute@RTR@List#3,ROUTER12,L," + xpt + ",,,"});
}

} // namespace
