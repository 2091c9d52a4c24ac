// The Effect menu's shared model: the master-timeline list parser, the
// effect register text, the region table, the region mask and the region
// pairing of the two-list pages.
#include "qx2/pages/effect/effect_model.h"
#include "qx2/runtime/settings.h"
#include "tests/qx2/pages/effect/effect_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace effreg;
using effreg::Master;
using effreg::MasterEdit;
using effreg::MasterListNum;
using effreg::MasterListSel;
using effreg::MasterWOName;
using effreg::master_list_tly;
using effect_kit::choose;
using effect_kit::choose_none;
using effect_kit::effect_value;
using effect_kit::master_value;

// Calls the parsers, tables and pairing checks behind the Effect pages directly, without opening a
// page. Text built by the effect_kit helpers goes through master_list_tly into Master, or through
// effect_setdata into EffectC, and the tests then read return codes and rows. A failed parse gives
// -1 and must leave its target as it was. The region tests read EffectRegion, whose row index is
// also the value held in EffectRegionA and EffectRegionB. Much of this state is global, so the
// tests set the counts, models and regions they depend on before they call.
class EffectModel : public effect_kit::EffectFixture {};

TEST_F(EffectModel, MasterListTakesExactlyFortyThreeFields)
{
    std::string good = master_value(7, "SEVEN", "", "", {{SLOT_ME1, 12}, {SLOT_MACRO, 250}});
    // Cutting at the last comma removes exactly one field, so every other part of the value stays
    // valid and only the count can cause the refusal.
    std::string shorter = good.substr(0, good.rfind(','));
    struct Row {
        std::string value;
        int result;
    } rows[] = {
        {good, 0},
        {shorter, -1},              // 42 fields
        {good + ",", -1},           // 44 fields
        {good + ",5", -1},          // 44 fields
        {master_value(0, "X", "", ""), -1},
        {master_value(100, "X", "", ""), -1},
        {"", -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.value);
        int n = -1;
        MasterTimelineRecord rec{};
        // The name is seeded afresh for each row, so a parser that wrote to the record before it
        // had checked the whole value would be caught.
        std::strcpy(rec.name, "untouched");
        EXPECT_EQ(master_list_parse(r.value.c_str(), &n, &rec), r.result);
        if (r.result == 0) {
            // The parser hands back the register number itself, 7, and not the row index.
            EXPECT_EQ(n, 7);
            EXPECT_STREQ(rec.name, "SEVEN");
            EXPECT_EQ(rec.effect[SLOT_ME1], 12);
            EXPECT_EQ(rec.effect[SLOT_MACRO], 250);
            // A slot that was not given to master_value reads as 0.
            EXPECT_EQ(rec.effect[SLOT_GPI], 0);
        } else {
            EXPECT_STREQ(rec.name, "untouched");
        }
    }
    // The null value has to be refused before either output pointer is used, since both are null
    // here as well.
    EXPECT_EQ(master_list_parse(nullptr, nullptr, nullptr), -1);
}

TEST_F(EffectModel, MasterListNotificationOfAWrongFieldCountChangesNothing)
{
    ASSERT_EQ(master_list_tly(master_value(3, "THREE", "", "", {{SLOT_PP, 4}}).c_str()), 0);
    std::string value = master_value(3, "OTHER", "", "", {{SLOT_PP, 9}});
    // Both wrong values carry a different name and a different P/P effect than the stored ones, so
    // even a partial write to register 3 would show below.
    EXPECT_EQ(master_list_tly(value.substr(0, value.rfind(',')).c_str()), -1);
    EXPECT_EQ(master_list_tly((value + ",1").c_str()), -1);
    // Master is indexed by number minus one, so register 3 stands in row 2.
    EXPECT_STREQ(Master[2].name, "THREE");
    EXPECT_EQ(Master[2].effect[SLOT_PP], 4);
    EXPECT_NE(log().find("master timeline: list"), std::string::npos);
}

TEST_F(EffectModel, SecondStatusWinsOverTheFirst)
{
    // The second status is taken when it has text, otherwise the first. The status keeps three
    // characters, which is why EMPTY becomes EMP.
    struct Row {
        const char *s1, *s2, *status;
    } rows[] = {{"E", "L", "L"}, {"E", "", "E"}, {"", "", ""}, {"", "L", "L"}, {"EMPTY", "", "EMP"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.s1) + "/" + r.s2);
        // All rows write register 1, so the third row also proves that two blank fields clear the
        // E left by the row before it.
        ASSERT_EQ(master_list_tly(master_value(1, "A", r.s1, r.s2).c_str()), 0);
        EXPECT_STREQ(Master[0].status, r.status);
    }
}

TEST_F(EffectModel, NamesAreCutToElevenCharacters)
{
    // 99 is the highest number the list takes and lands in the last row, 98. Of the sixteen
    // letters A to P the first eleven, up to K, are kept.
    ASSERT_EQ(master_list_tly(master_value(99, "ABCDEFGHIJKLMNOP", "", "").c_str()), 0);
    EXPECT_STREQ(Master[98].name, "ABCDEFGHIJK");
    EffectText t;
    // The register text parser has its own path but must cut at the same length.
    ASSERT_EQ(effect_text_parse(effect_value(5, false, "ABCDEFGHIJKLMNOP").c_str(), 1, 99, &t), 0);
    EXPECT_STREQ(t.name, "ABCDEFGHIJK");
}

TEST_F(EffectModel, EffectTextFields)
{
    EffectText t;
    ASSERT_EQ(effect_text_parse("12,E,NAME,L,D,45", 1, 99, &t), 0);
    EXPECT_EQ(t.number, 12);
    EXPECT_TRUE(t.empty);
    EXPECT_TRUE(t.locked);
    EXPECT_TRUE(t.dissolve);
    EXPECT_EQ(t.duration, 45);
    EXPECT_EQ(effect_text_parse("12,E,NAME,L,D", 1, 99, &t), -1);
    EXPECT_EQ(effect_text_parse("12,E,NAME,L,D,45,7", 1, 99, &t), -1);
    // The two numbers after the text are the inclusive limits for the register number: 100 fails
    // against 1 to 99, while 150 passes against 101 to 199.
    EXPECT_EQ(effect_text_parse("100,,N,,,0", 1, 99, &t), -1);
    EXPECT_EQ(effect_text_parse("0,,N,,,0", 1, 99, &t), -1);
    EXPECT_EQ(effect_text_parse("150,,N,,,0", 101, 199, &t), 0);
    EXPECT_EQ(effect_text_parse("200,,N,,,0", 101, 199, &t), -1);
    EXPECT_EQ(effect_text_parse(nullptr, 1, 99, &t), -1);
}

TEST_F(EffectModel, SetDataFillsTheRowOrLeavesIt)
{
    // The return value is the row that was filled, number minus one, so register 5 gives 4. A
    // refused text gives -1.
    EXPECT_EQ(effect_setdata(effect_value(5, false, "FIVE", true, true, 45).c_str(), EffectC), 4);
    EXPECT_STREQ(EffectC[4].name, "FIVE");
    EXPECT_STREQ(EffectC[4].status, "L");
    EXPECT_STREQ(EffectC[4].dissolve, "45");
    EXPECT_EQ(EffectC[4].duration, 45);
    // With dissolve off the dissolve column is blank although the text still carries a duration of
    // 10. The earlier L and 45 must be cleared too, because the row is reused.
    EXPECT_EQ(effect_setdata(effect_value(5, false, "OFF", false, false, 10).c_str(), EffectC), 4);
    EXPECT_STREQ(EffectC[4].status, "");
    EXPECT_STREQ(EffectC[4].dissolve, "");
    // The first text has three fields instead of six, and the second has a number above 99.
    // Neither may touch the row, which still reads OFF at the end.
    EXPECT_EQ(effect_setdata("5,,BROKEN", EffectC), -1);
    EXPECT_EQ(effect_setdata("120,,X,,,0", EffectC), -1);
    EXPECT_STREQ(EffectC[4].name, "OFF");
}

TEST_F(EffectModel, EmptyRegisterHeldElsewhereShowsSmallEWhileRegionsAreChosen)
{
    // Register 9 empty in M/E-1 but held in User 2.
    effect_list("User2", effect_value(9, false, "HELD"));
    std::string text = effect_value(9, true, "");
    Region_Count = 1;
    ASSERT_EQ(effect_setdata(text.c_str(), EffectC), 8);
    EXPECT_STREQ(EffectC[8].status, "e");
    // The second group byte belongs to the User regions, with one bit for each region: User 2 is
    // bit 1, hence 0x02.
    EXPECT_EQ(EffectC[8].groups[1], 0x02);
    Region_Count = 0;
    // The same text gives another status because effect_setdata looks at Region_Count during the
    // call.
    ASSERT_EQ(effect_setdata(text.c_str(), EffectC), 8);
    EXPECT_STREQ(EffectC[8].status, "E");
    // Held nowhere: "E" whatever is chosen.
    Region_Count = 3;
    ASSERT_EQ(effect_setdata(effect_value(10, true, "").c_str(), EffectC), 9);
    EXPECT_STREQ(EffectC[9].status, "E");
}

TEST_F(EffectModel, RegionTableRows)
{
    // The region mask is 64 bits wide, split into two words. A VQE row owns two bits: VQE1 has
    // bits 12 and 20 (0x00101000), and VQE8 has bits 19 and 27 (0x08080000).
    struct Row {
        int row;
        uint32_t high, low;
        int id;
        const char *name, *caption;
    } rows[] = {
        {0, 0, 0x2, 257, "M/E-1", "M/E-1"},
        {3, 0, 0x1, 256, "P/P", "P/P"},
        {4, 0x4000, 0, 261, "M/E-1 Sub", "M/E-1 Sub"},
        {7, 0x2000, 0, 260, "P/P Sub", "P/P Sub"},
        {8, 0, 0x10, 272, "User1", "User 1"},
        {15, 0, 0x800, 279, "User8", "User 8"},
        {16, 0, 0x00101000, 288, "VQE1", "VQE 1ch"},
        {23, 0, 0x08080000, 295, "VQE8", "VQE 8ch"},
        {24, 0, 0x10000000, 304, "Dev1", "DEV1"},
        {27, 0, 0x80000000, 307, "Dev4", "DEV4"},
        {28, 0x1, 0, 308, "Dev5", "DEV5"},
        {35, 0x80, 0, 315, "Dev12", "DEV12"},
        {36, 0x100, 0, 320, "P-Bus", "P-Bus"},
        {37, 0x200, 0, 336, "GPI", "GPI"},
        {38, 0x20000, 0, 368, "MACRO", "MCRO"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const EffectRegionRow &e = EffectRegion[r.row];
        EXPECT_EQ(e.mask_high, r.high);
        EXPECT_EQ(e.mask_low, r.low);
        EXPECT_EQ(e.id, r.id);
        EXPECT_STREQ(e.name, r.name);
        EXPECT_STREQ(e.caption, r.caption);
    }
    // The row after the last region closes the table with all bits set in its high word.
    EXPECT_EQ(EffectRegion[EFFECT_REGION_COUNT].mask_high, 0xFFFFFFFFu);
    // The row index is the register cache's region index.
    for (int i = 0; i < EFFECT_REGION_COUNT; i++) {
        EXPECT_STREQ(EffectRegion[i].name, EffectCmd[i]);
        // Looking up each row's own name and id must lead back to that row, so a duplicate of
        // either would fail here.
        EXPECT_EQ(effect_region_by_name(EffectRegion[i].name), i);
        EXPECT_EQ(effect_region_by_id(EffectRegion[i].id), i);
    }
    // No two rows share a mask bit.
    uint32_t high = 0, low = 0;
    for (int i = 0; i < EFFECT_REGION_COUNT; i++) {
        // high and low gather the bits of the rows already passed, so any overlap with the current
        // row is nonzero.
        EXPECT_EQ(high & EffectRegion[i].mask_high, 0u) << i;
        EXPECT_EQ(low & EffectRegion[i].mask_low, 0u) << i;
        high |= EffectRegion[i].mask_high;
        low |= EffectRegion[i].mask_low;
    }
    EXPECT_EQ(effect_region_by_name("RTR"), -1);
    EXPECT_EQ(effect_region_by_id(384), -1);
}

TEST_F(EffectModel, MaskTextOfTheChosenRegions)
{
    int grp = effect_region_grp();
    EXPECT_EQ(grp, 26);
    char buf[32];
    choose_none(grp);
    EXPECT_STREQ(effect_bitmap(buf, sizeof buf), "0000000000000000");
    // The last argument is 2 for the reference region and 1 for any other chosen one. Both count
    // the same in the mask: 0x2 for M/E-1 plus 0x1 for P/P makes 3.
    choose(grp, 257, 2);
    choose(grp, 256, 1);
    EXPECT_STREQ(effect_bitmap(buf, sizeof buf), "0000000000000003");
    choose(grp, 315, 1); // DEV12
    choose(grp, 368, 1); // MCRO
    choose(grp, 295, 1); // VQE 8ch
    // High word: 0x80 for DEV12 plus 0x20000 for MCRO is 00020080. Low word: 0x08080000 for VQE
    // 8ch plus 3 is 08080003. The text is the high word followed by the low one.
    EXPECT_STREQ(effect_bitmap(buf, sizeof buf), "0002008008080003");
}

TEST_F(EffectModel, RegionPaneGroupFollowsTheModels)
{
    EXPECT_EQ(effect_region_grp(), 26);
    SYS_RefSwrType = 256;
    EXPECT_EQ(effect_region_grp(), 5);
    GL_VqeModel[0] = 5;
    EXPECT_EQ(effect_region_grp(), 6);
    // With the VQE model set, group 6 stays for both switcher types, so the VQE model decides
    // before the switcher type does.
    SYS_RefSwrType = 0;
    EXPECT_EQ(effect_region_grp(), 6);
    // The model is a global, so it is put back before the test ends.
    GL_VqeModel[0] = 0;
}

TEST_F(EffectModel, RegionPairingOfTheTwoListPages)
{
    struct Row {
        int changed, other, dual_link, after;
    } rows[] = {
        {20, 17, 0, 20}, // VQE5 on the left while the right shows VQE2
        {19, 18, 1, 18}, // dual-processor dual link: VQE4 keeps VQE3
        {19, 17, 1, 19}, // VQE4 with VQE2 in dual link: not one pair
        {19, 16, 0, 16}, // VQE4 and VQE1: channels 1-4
        {4, 0, 0, 0},    // M/E-1 Sub with M/E-1
        {10, 0, 0, 10},  // User 3 while the other is M/E-1
        {10, 11, 0, 10}, // User 3 with User 4: only itself
        {35, 24, 0, 24}, // Dev12 with Dev1
        {36, 37, 0, 36}, // P-Bus with GPI
        {38, 38, 0, 38},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.changed * 100 + r.other);
        one_switcher(r.dual_link);
        // effect_region2_check keeps the left region and corrects the right one. In the first row
        // left 20 stays and right 17 becomes 20. A pair that may stand together, such as 19 and
        // 16, is left alone.
        EffectRegionA = r.changed;
        EffectRegionB = r.other;
        effect_region2_check();
        EXPECT_EQ(EffectRegionA, r.changed);
        EXPECT_EQ(EffectRegionB, r.after);
        // The same row is run again with the sides exchanged, so both checks have to follow one
        // pairing rule.
        EffectRegionB = r.changed;
        EffectRegionA = r.other;
        effect_region1_check();
        EXPECT_EQ(EffectRegionB, r.changed);
        EXPECT_EQ(EffectRegionA, r.after);
    }
}

TEST_F(EffectModel, LayerTablesOfTheMasterLists)
{
    EXPECT_STREQ(LayerTab[0], "M/E,\nP/P");
    EXPECT_STREQ(LayerTab[3], "DEV\n  1-8");
    EXPECT_STREQ(LayerTab[4], "DEV\n  9-12");
    // The tables are indexed by layer and then column, and -1 marks a column without a slot.
    EXPECT_EQ(LayerTbl[0][5].slot, SLOT_PBUS);
    EXPECT_EQ(LayerTbl[0][6].slot, SLOT_GPI);
    EXPECT_EQ(LayerTbl[0][4].slot, -1);
    EXPECT_EQ(LayerTbl[4][3].slot, 33);
    EXPECT_STREQ(LayerTbl[4][3].caption, "DEV12");
    EXPECT_EQ(LayerTbl[5][5].slot, SLOT_MACRO);
    EXPECT_EQ(MP2LayerTbl[1][0].slot, SLOT_ME1SUB);
    EXPECT_STREQ(MP2LayerTbl[1][3].caption, "P/P Sub");
    EXPECT_EQ(MP2LayerTbl[3][7].slot, 19);
    EXPECT_EQ(MP2LayerTbl[5][5].slot, SLOT_MACRO);
    EXPECT_EQ(MP2LayerTbl[5][4].slot, -1);
    // Every slot stands once in each table.
    for (const auto *t : {LayerTblOrg, MP2LayerTblOrg}) {
        int seen[MASTERTL_SLOTS] = {};
        for (int l = 0; l < MASTERTL_LAYERS; l++)
            for (int c = 0; c < 8; c++)
                if (t[l][c].slot >= 0)
                    seen[t[l][c].slot]++;
        for (int s = 0; s < MASTERTL_SLOTS; s++) {
            bool sub = s >= SLOT_ME1SUB && s <= SLOT_PPSUB;
            // The Sub slots must be absent from LayerTblOrg and present once in MP2LayerTblOrg.
            // The conditional covers the whole && expression, so 0 is expected only when both
            // parts hold.
            EXPECT_EQ(seen[s], t == LayerTblOrg && sub ? 0 : 1) << s;
        }
    }
}

} // namespace
