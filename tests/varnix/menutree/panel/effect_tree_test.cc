// The Effect@Effect rows of the panel's effect registers and the tables
// the Macro tree shares with them.
#include "tests/varnix/support/effect_kit.h"

#include "varnix/menutree/switcher/roots/oproots.h"
#include "varnix/menutree/swr_std.h"

#include <string>
#include <vector>

namespace {

using panel_stack::row_at;
using panel_stack::walk;

// Walks the table until a row whose name is null, so a table passed here must end with such a row.
// A null table yields an empty list: a path with no child table then shows up as a list mismatch.
std::vector<std::string> names_of(const CmdString_t *t)
{
    std::vector<std::string> out;
    for (; t != nullptr && t->name != nullptr; t++)
        out.push_back(t->name);
    return out;
}

// The region names of the menu's effect region table.
const char *const MenuRegions[] = {"M/E-1", "M/E-2", "M/E-3", "P/P",   "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub",
                                   "P/P Sub", "User1", "User2", "User3", "User4",     "User5",     "User6",
                                   "User7", "User8", "VQE1",  "VQE2",  "VQE3",      "VQE4",      "VQE5",
                                   "VQE6",  "VQE7",  "VQE8",  "Dev1",  "Dev2",      "Dev3",      "Dev4",
                                   "Dev5",  "Dev6",  "Dev7",  "Dev8",  "Dev9",      "Dev10",     "Dev11",
                                   "Dev12", "P-Bus", "GPI",   "MACRO"};

TEST(EffectTree, RowsBelowEffectEffect)
{
    // Comparing the child by address proves that the path opens this very table, and the name list
    // then fixes its rows and their order. The one-row tables below are compared by address only,
    // as their contents are checked in the next test.
    EXPECT_EQ(row_at("Effect@Effect")->child, EffectV02_tbl);
    EXPECT_EQ(names_of(EffectV02_tbl),
              (std::vector<std::string>{"Attribute", "Lock", "Copy/Merge", "Move", "Swap", "Delete", "Rename"}));
    EXPECT_EQ(names_of(row_at("Effect@Effect@Attribute")->child),
              (std::vector<std::string>{"List", "Xpt Hold", "Effect Dissolve", "Temporary Duration"}));
    EXPECT_EQ(row_at("Effect@Effect@Lock")->child, EffectV01H02_tbl);
    EXPECT_EQ(row_at("Effect@Effect@Delete")->child, EffectV01H06_tbl);
    EXPECT_EQ(row_at("Effect@Effect@Rename")->child, EffectV01H07_tbl);
    EXPECT_EQ(names_of(row_at("Effect@Effect@Copy/Merge")->child),
              (std::vector<std::string>{"Copy", "Merge", "MP2 Auto Correct"}));
    EXPECT_EQ(names_of(row_at("Effect@Effect@Move")->child), (std::vector<std::string>{"Move", "MP2 Auto Correct"}));
    EXPECT_EQ(names_of(row_at("Effect@Effect@Swap")->child), (std::vector<std::string>{"Swap", "MP2 Auto Correct"}));
    // Copy/Merge, Move and Swap set num_arg1 1 (MACRO is the macro timeline).
    for (const char *p : {"Effect@Effect@Copy/Merge", "Effect@Effect@Move", "Effect@Effect@Swap"})
        EXPECT_EQ(row_at(p)->commondata, commondata(CD_NUMARG1, 1)) << p;
    // Copy, Move and Swap use the same encoder, effect_enc_copymove, so cmd1 is what tells them
    // apart here: 0xA0, 0xA1 and 0xA4. Merge sits beside Copy in the menu but has an encoder of
    // its own.
    const struct {
        const char *path;
        uint16_t cmd1;
        EncFunc enc;
    } leaves[] = {
        {"Effect@Effect@Attribute@Xpt Hold", 0, effect_enc_xpthold},
        {"Effect@Effect@Attribute@Effect Dissolve", 0xA7, effect_enc_effectdissolve},
        {"Effect@Effect@Lock@Lock", 0xA5, effect_enc_lock},
        {"Effect@Effect@Copy/Merge@Copy", 0xA0, effect_enc_copymove},
        {"Effect@Effect@Copy/Merge@Merge", 0xA3, effect_enc_merge},
        {"Effect@Effect@Move@Move", 0xA1, effect_enc_copymove},
        {"Effect@Effect@Swap@Swap", 0xA4, effect_enc_copymove},
        {"Effect@Effect@Delete@Delete", 0xA2, effect_enc_delete},
        {"Effect@Effect@Rename@Rename", 0xA6, effect_enc_rename},
    };
    for (const auto &l : leaves) {
        const CmdString_t *r = row_at(l.path);
        // row_at returns null for a path it does not find, so this check has to end the test
        // before the row is read.
        ASSERT_NE(r, nullptr) << l.path;
        EXPECT_EQ(r->cmd1, l.cmd1) << l.path;
        EXPECT_EQ(r->encfunc, l.enc) << l.path;
        // These rows carry an encoder and no decoder, unlike the List and Temporary Duration rows,
        // which have both.
        EXPECT_EQ(r->decfunc, nullptr) << l.path;
    }
}

// The shared one-row tables: the Macro tree opens the same ones.
TEST(EffectTree, TablesTheMacroTreeShares)
{
    EXPECT_EQ(names_of(EffectV01H02_tbl), std::vector<std::string>{"Lock"});
    EXPECT_EQ(names_of(EffectV01H03_tbl), std::vector<std::string>{"Copy"});
    EXPECT_EQ(names_of(EffectV01H06_tbl), std::vector<std::string>{"Delete"});
    EXPECT_EQ(names_of(EffectV01H07_tbl), std::vector<std::string>{"Rename"});
    // The Macro tree's Copy table holds the single row, without Merge and MP2 Auto Correct, yet
    // sends the same command through the same encoder as Effect@Effect@Copy/Merge@Copy.
    EXPECT_EQ(EffectV01H03_tbl[0].cmd1, 0xA0);
    EXPECT_EQ(EffectV01H03_tbl[0].encfunc, effect_enc_copymove);
    // Equal addresses mean that a change to a row of one of these tables shows in both trees.
    EXPECT_EQ(row_at("Macro@Register@Lock")->child, EffectV01H02_tbl);
    EXPECT_EQ(row_at("Macro@Register@Copy")->child, EffectV01H03_tbl);
    EXPECT_EQ(row_at("Macro@Register@Delete")->child, EffectV01H06_tbl);
    EXPECT_EQ(row_at("Macro@Register@Rename")->child, EffectV01H07_tbl);
}

// 48 list rows and 47 duration rows, each with its region in num_arg1;
// every region name of the menu reaches its region.
TEST(EffectTree, RegionRowsOfListAndTemporaryDuration)
{
    const CmdString_t *list = row_at("Effect@Effect@Attribute@List")->child;
    const CmdString_t *dur = row_at("Effect@Effect@Attribute@Temporary Duration")->child;
    EXPECT_EQ(names_of(list).size(), 48u);
    EXPECT_EQ(names_of(dur).size(), 47u);
    // Rows 24-31 are the second VQE1..VQE8: regions 32-39.
    for (const CmdString_t *t : {list, dur})
        for (const CmdString_t *r = t; r->name != nullptr; r++) {
            // The names VQE1 to VQE8 occur twice, so only the position in the table tells the two
            // blocks apart. Looking up the name gives the first block's region, and the second
            // lies 16 higher: row 25 is VQE2, 17 + 16 = 33. Inserting a row before this block
            // shifts the range for both tables.
            bool remote = (r - t) >= 24 && (r - t) < 32;
            int code = effect_search_regionid(r->name) + (remote ? 16 : 0);
            EXPECT_EQ(r->commondata, commondata(CD_NUMARG1, static_cast<uint32_t>(code))) << r->name;
        }
    EXPECT_STREQ(list[24].name, "VQE1");
    EXPECT_STREQ(list[31].name, "VQE8");
    for (const CmdString_t *r = list; r->name != nullptr; r++) {
        EXPECT_EQ(r->cmd1, 0x20) << r->name;
        EXPECT_EQ(r->encfunc, effect_enc_regstat) << r->name;
        EXPECT_EQ(r->decfunc, effect_dec_regstat) << r->name;
    }
    for (const CmdString_t *r = dur; r->name != nullptr; r++) {
        // 0x86 belongs to the rows; the panel's own duration reports arrive as command 0x06, and
        // effect_dec_timelinecmd_tally refuses 0x86.
        EXPECT_EQ(r->cmd1, 0x86) << r->name;
        EXPECT_EQ(r->encfunc, effect_enc_tempduration) << r->name;
        EXPECT_EQ(r->decfunc, effect_dec_tempduration) << r->name;
    }
    // The router has a list and no duration.
    EXPECT_NE(row_at("Effect@Effect@Attribute@List@RTR"), nullptr);
    EXPECT_EQ(row_at("Effect@Effect@Attribute@Temporary Duration@RTR"), nullptr);
    for (const char *name : MenuRegions) {
        // No 16 is added here: a walk by name has to land on the first of two rows with the same
        // name, so VQE2 must give region 17 and not 33.
        int code = effect_search_regionid(name);
        for (const char *branch : {"List", "Temporary Duration"}) {
            std::string path = std::string("Effect@Effect@Attribute@") + branch + "@" + name;
            // Remove suits a walk that only looks up the region: effect_enc_regstat answers it
            // with 0 and leaves the reference counts as they are.
            panel_stack::Walked w = walk(CMDID_REMOVE, path);
            EXPECT_EQ(w.result, 0) << path;
            EXPECT_EQ(w.record.num_arg1, code) << path;
        }
    }
}

// MP2 Auto Correct: the switchers' byte leaf 09/00 with ea 0x21, the same
// item as Snapshot@Snapshot@MP2 Auto Correct.
TEST(EffectTree, Mp2AutoCorrectIsTheSwitcherItem)
{
    // These tests have no fixture, so the panel state is cleared before the switchers are set up
    // and again at the end.
    panel_stack::reset();
    mirror_kit::panel_with_switchers(0);
    for (const char *table : {"Copy/Merge", "Move", "Swap"}) {
        std::string path = std::string("Effect@Effect@") + table + "@MP2 Auto Correct";
        const CmdString_t *r = row_at(path);
        ASSERT_NE(r, nullptr) << path;
        EXPECT_EQ(r->commondata, commondata(CD_EA, 0x21)) << path;
        EXPECT_EQ(r->cmd1, 0x09);
        EXPECT_EQ(r->cmd2, 0x00);
        EXPECT_EQ(r->encfunc, ktr_enc_byte_std);
        EXPECT_EQ(r->decfunc, ktr_dec_byte_std);
        // Result and messages are both compared with the Snapshot item, so a spelling must be
        // taken or refused alike by the two paths; which of the two happens is not checked here.
        for (const char *value : {"On", "Off", "true", "false"}) {
            panel_stack::Walked e = walk(CMDID_PUT, path + "#" + value);
            panel_stack::Walked s = walk(CMDID_PUT, std::string("Snapshot@Snapshot@MP2 Auto Correct#") + value);
            EXPECT_EQ(e.result, s.result) << path << value;
            EXPECT_EQ(e.messages, s.messages) << path << value;
        }
        panel_stack::Walked read = walk(CMDID_ADD, path);
        EXPECT_EQ(read.result, 0);
        EXPECT_EQ(read.messages, walk(CMDID_ADD, "Snapshot@Snapshot@MP2 Auto Correct").messages);
        EXPECT_EQ(read.record.pid, 3);
        EXPECT_EQ(read.record.ea, 0x21);
    }
    // The bytes follow from the row: 03 is the pid seen above, 04 the number of bytes after it, 21
    // the ea, 89 is cmd1 09 with bit 7 set, 00 is cmd2 and 01 the value for On.
    EXPECT_EQ(walk(CMDID_PUT, "Effect@Effect@Move@MP2 Auto Correct#On").messages,
              std::vector<std::string>{"01 03 04 21 89 00 01"});
    panel_stack::reset();
}

} // namespace
