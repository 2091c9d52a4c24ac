// The group tables of register-file names: every group name and every cell
// (region id, region text, extension) of the rows the File menus use, with
// the device cells filled in for two switchers (the second with a frame
// converter) and two effects processors.
#include "tests/qx2/support/menu_kit.h"

#include "qx2/runtime/regionpane.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The region tables, the device tables and the two device counts are globals, so SetUp builds the
// whole configuration before a test reads anything and TearDown takes it away again. The tests
// then only query, through cells() and the PaneRegion_GetGrp calls.
class RegionFileTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu_kit::reset_runtime();
        // Clears what an earlier test in the same process left in the region tables, so that the
        // cells filled below are the only device cells present.
        RegionTables_Reset();
        SYS_MySwrMax = 2;
        for (int i = 0; i < 2; i++) {
            DEV_MySwr[i] = &DEV_Swr[i];
            std::snprintf(DEV_Swr[i].name, sizeof DEV_Swr[i].name, "SWR%d", i + 1);
            DEV_MyVqe[i] = &DEV_Vqe[i];
            std::snprintf(DEV_Vqe[i].name, sizeof DEV_Vqe[i].name, "VQE%d", i + 1);
        }
        DEV_Swr[0].model = 0;
        // This model gives the second switcher a frame converter, while model 0 gives the first
        // none. That is why row 0 is expected to hold 899 (896 + 2 + 1) but no 898.
        DEV_Swr[1].model = 64;
        SYS_MyVqeMax = 2;
        // Has to come after the counts, pointers, names and models are set, because the device
        // cells are computed from them at this moment. These are the rows whose SWR group is
        // expected to hold one cell per switcher, 896 and 897.
        for (int row : {0, 1, 2, 3, 23, 40})
            PaneRegion_InitID(row);
    }
    // Runs even when an ASSERT has ended the test body early, so a failed case does not leave two
    // switchers and two processors configured for the next test.
    void TearDown() override
    {
        DeviceTables_Reset();
        SYS_MySwrMax = SYS_MyVqeMax = 0;
        RegionTables_Reset();
    }
    // The cells of a group that carry a region id, as "id:REGION.EXT".
    static std::string cells(int row, int group)
    {
        // Cells are joined in column order with one space between them, and unused columns leave
        // no mark. Row 0, group 0 has ids in columns 0, 1 and 3, which gives "896:DEV.SST
        // 897:DEV.SST 899:DEV.SFS"; the gap at column 2 does not show.
        std::string out;
        for (int c = 0; c < 12; c++) {
            // The id alone decides whether a cell counts. An unused cell may still carry region
            // and extension text, so testing the text instead would list cells that are not in
            // use.
            int id = PaneRegion_GetGrpID(row, group, c);
            if (id == 0)
                continue;
            // Either text may come back null, and appending a null pointer to a std::string is
            // undefined. The "?" turns that case into an ordinary mismatch that can be read in the
            // failure message.
            const char *r = PaneRegion_GetGrpFIRegion(row, group, c), *e = PaneRegion_GetGrpFIExt(row, group, c);
            if (!out.empty())
                out += ' ';
            out += std::to_string(id) + ":" + (r ? r : "?") + "." + (e ? e : "?");
        }
        return out;
    }
};

// One expected group: its row and group index, its name, and the exact string cells() must return
// for it.
struct GroupCase {
    int row, group;
    const char *name, *cells;
};

// The order is that of the columns, not of the ids: 256 stands last although it is the lowest.
// Sorting these lists would break the comparison.
constexpr char kMe[] = "257:ME1.SKF 258:ME2.SKF 259:ME3.SKF 256:PP.SKF";
// The four extra regions have the id of their main region plus 4, for example 257 and 261, or 256
// and 260.
constexpr char kMeMp2[] =
    "257:ME1.SKF 258:ME2.SKF 259:ME3.SKF 256:PP.SKF 261:ME1S.SKF 262:ME2S.SKF 263:ME3S.SKF 260:PPS.SKF";
constexpr char kUsr[] = "272:USR1.SKF 273:USR2.SKF 274:USR3.SKF 275:USR4.SKF 276:USR5.SKF 277:USR6.SKF 278:USR7.SKF "
                        "279:USR8.SKF";
// The region text repeats after four cells while the ids run on from 288 to 295, so only the id
// tells the two CH1 cells apart.
constexpr char kVqe[] =
    "288:CH1.DKF 289:CH2.DKF 290:CH3.DKF 291:CH4.DKF 292:CH1.DKF 293:CH2.DKF 294:CH3.DKF 295:CH4.DKF";
// Fills all 12 columns that cells() reads, so an entry lost at the end of the row shows up here.
// From the tenth on, the names go on with letters: 313 is DVA.
constexpr char kDev[] = "304:DV1.PTL 305:DV2.PTL 306:DV3.PTL 307:DV4.PTL 308:DV5.PTL 309:DV6.PTL 310:DV7.PTL "
                        "311:DV8.PTL 312:DV9.PTL 313:DVA.PTL 314:DVB.PTL 315:DVC.PTL";
// The same ids as in kMe with another extension: the id names the region, and the row decides the
// kind of file.
constexpr char kSsMe[] = "257:ME1.SSS 258:ME2.SSS 259:ME3.SSS 256:PP.SSS";
constexpr char kSsMeMp2[] =
    "257:ME1.SSS 258:ME2.SSS 259:ME3.SSS 256:PP.SSS 261:ME1S.SSS 262:ME2S.SSS 263:ME3S.SSS 260:PPS.SSS";
constexpr char kSsUsr[] = "272:USR1.SSS 273:USR2.SSS 274:USR3.SSS 275:USR4.SSS 276:USR5.SSS 277:USR6.SSS "
                          "278:USR7.SSS 279:USR8.SSS";
constexpr char kSsVqe[] =
    "288:CH1.DSS 289:CH2.DSS 290:CH3.DSS 291:CH4.DSS 292:CH1.DSS 293:CH2.DSS 294:CH3.DSS 295:CH4.DSS";

// Groups that are equal in several rows share one of the strings above, so a change to such a
// string changes the expectation for each row that uses it.
const GroupCase kGroups[] = {
    // Setups: the second switcher's frame-converter setup in column 2 + 1.
    {0, 0, "SWR", "896:DEV.SST 897:DEV.SST 899:DEV.SFS"},
    {0, 1, "VQE", "1152:DEV.DST 1153:DEV.DST"},
    {0, 2, "PNL", "512:PNL.PST 516:GUI.PST"},
    {0, 3, "SYS", "513:TLY.PST 514:RTR.PST 515:XLN.PST"},
    {1, 0, "SWR", "896:DEV.SIS 897:DEV.SIS"},
    {1, 1, "VQE", "1152:CHF.DIS 1153:CHF.DIS"},
    {1, 2, "PNL", "512:PNL.PIS"},
    {2, 0, "SWR", "896:DEV.SKM 897:DEV.SKM"},
    {3, 0, "SWR", "896:DEV.SVM 897:DEV.SVM"},
    // Effects, model 5 (row 7) and otherwise (row 28).
    {7, 0, "M/E", kMe},
    {7, 1, "USR", kUsr},
    {7, 2, "VQE", kVqe},
    {7, 3, "DEV", kDev},
    {7, 4, "PBUS", "320:PBS.PTL"},
    {7, 5, "GPI", "336:GPI.PTL"},
    {7, 6, "MCRO", "368:MTL.PTL"},
    {7, 7, "MTR", "384:PNL.PMT"},
    {28, 0, "M/E", kMeMp2},
    {28, 1, "USR", kUsr},
    {28, 2, "VQE", kVqe},
    {28, 3, "DEV", kDev},
    {28, 4, "PBUS", "320:PBS.PTL"},
    {28, 5, "GPI", "336:GPI.PTL"},
    {28, 6, "MCRO", "368:MTL.PTL"},
    {28, 7, "MTR", "384:PNL.PMT"},
    // User VQE wipes.
    {8, 0, "VQE", "1024:CHF.DKF 1025:CHF.DKF"},
    {9, 0, "VQE", "1024:CHF.DKF 1025:CHF.DKF"},
    {10, 0, "VQE", "1024:CHF.DKF 1025:CHF.DKF"},
    {11, 0, "VQE", "1024:CHF.DKF 1025:CHF.DKF"},
    {12, 0, "VQE", "1024:CHF.DKF 1025:CHF.DKF"},
    {36, 0, "VQE", "1792:CHF.DKF 1793:CHF.DKF 1794:CHF.DKF 1795:CHF.DKF"},
    {37, 0, "VQE", "1792:CHF.DKF 1793:CHF.DKF 1794:CHF.DKF 1795:CHF.DKF"},
    {38, 0, "VQE", "1792:CHF.DKF 1793:CHF.DKF 1794:CHF.DKF 1795:CHF.DKF"},
    // Snapshots.
    {16, 0, "M/E", kSsMe},
    {16, 1, "USR", kSsUsr},
    {16, 2, "VQE", kSsVqe},
    {16, 3, "RTR", "352:PNL.PRS"},
    {16, 4, "MTR", "384:PNL.PMS"},
    {29, 0, "M/E", kSsMeMp2},
    {29, 1, "USR", kSsUsr},
    {29, 2, "VQE", kSsVqe},
    {29, 3, "RTR", "352:PNL.PRS"},
    {29, 4, "MTR", "384:PNL.PMS"},
    // Wipe and VQE snapshots.
    {30, 0, "ME1", "257:ME1.SWS"},
    {30, 1, "ME2", "258:ME2.SWS"},
    {30, 2, "ME3", "259:ME3.SWS"},
    {30, 3, "P/P", "256:PP.SWS"},
    {30, 4, "ME1 Sub", "261:ME1S.SWS"},
    {30, 5, "ME2 Sub", "262:ME2S.SWS"},
    {30, 6, "ME3 Sub", "263:ME3S.SWS"},
    {30, 7, "P/P Sub", "260:PPS.SWS"},
    {31, 0, "ME1", "257:ME1.SDS"},
    {31, 1, "ME2", "258:ME2.SDS"},
    {31, 2, "ME3", "259:ME3.SDS"},
    {31, 3, "P/P", "256:PP.SDS"},
    {31, 4, "ME1 Sub", "261:ME1S.SDS"},
    {31, 5, "ME2 Sub", "262:ME2S.SDS"},
    {31, 6, "ME3 Sub", "263:ME3S.SDS"},
    {31, 7, "P/P Sub", "260:PPS.SDS"},
    // Key snapshots.
    {19, 0, "ME1", "17:ME1_1.SKS 18:ME1_2.SKS 19:ME1_3.SKS 20:ME1_4.SKS"},
    {19, 1, "ME2", "33:ME2_1.SKS 34:ME2_2.SKS 35:ME2_3.SKS 36:ME2_4.SKS"},
    {19, 2, "ME3", "49:ME3_1.SKS 50:ME3_2.SKS 51:ME3_3.SKS 52:ME3_4.SKS"},
    {19, 3, "P/P", "1:PP_1.SKS 2:PP_2.SKS 3:PP_3.SKS 4:PP_4.SKS"},
    // The panel's registers, frame memory and menu macros.
    {20, 0, "PNL", "512:PNL.PSB"},
    {21, 0, "PNL", "512:PNL.PMR"},
    {22, 0, "PNL", "512:PNL.PMA"},
    {23, 0, "SWR", "896:FMEM.SFM 897:FMEM.SFM"},
    {33, 0, "GUI", "517:GUI.MMR"},
    // DEV/P-Bus effects and file-name data.
    {35, 0, "DEV", kDev},
    {35, 1, "PBUS", "320:PBS.PTL"},
    {40, 0, "SWR", "896:DEV.SFR 897:DEV.SFR"},
};

TEST_F(RegionFileTables, EveryGroupAndCellOfTheFileRows)
{
    for (const GroupCase &c : kGroups) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " group " << c.group);
        const char *name = PaneRegion_GetGrpName(c.row, c.group);
        // Stops the whole test, not just this case, so the cases after a null name are not checked
        // in that run. The trace above names the row and group.
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, c.name);
        // The left side is a std::string, so this compares characters and not pointers.
        EXPECT_EQ(cells(c.row, c.group), c.cells);
    }
}

TEST_F(RegionFileTables, GroupsBeyondTheListedOnesAreEmpty)
{
    // Rows and the number of groups they use; every later group of the
    // eight carries no region.
    const struct {
        // The count is also the index of the first unused group: {0, 4} checks groups 4 to 7. Rows
        // with 8 groups give the inner loop nothing to do.
        int row, groups;
    } rows[] = {{0, 4}, {1, 3}, {2, 1}, {3, 1},  {7, 8},  {28, 8}, {8, 1},  {36, 1}, {16, 5}, {29, 5},
                {30, 8}, {31, 8}, {19, 4}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {33, 1}, {35, 2}, {40, 1}};
    for (const auto &r : rows)
        for (int g = r.groups; g < 8; g++)
            EXPECT_EQ(cells(r.row, g), "") << "row " << r.row << " group " << g;
}

TEST_F(RegionFileTables, CategoryFoldersOfTheRows)
{
    // Several rows share a folder, EFFECT above all, so a folder does not lead back to one row.
    // Rows 24 and 25 appear here although kGroups has no entry for them.
    const struct {
        int row;
        const char *category;
    } rows[] = {{0, "SETUP"},     {1, "INITSTAT"},  {2, "KEYMEM"},   {3, "VPROCMEM"}, {7, "EFFECT"},
                {28, "EFFECT"},   {8, "EFFECT"},    {9, "EFFECT"},   {36, "EFFECT"},  {10, "EFFECT"},
                {11, "EFFECT"},   {37, "EFFECT"},   {12, "EFFECT"},  {38, "EFFECT"},  {16, "SNAPSHOT"},
                {29, "SNAPSHOT"}, {30, "WSNAP"},    {31, "DSNAP"},   {19, "KSNAP"},   {20, "SHOTBOX"},
                {21, "MACRO"},    {22, "MACROATC"}, {23, "FRAMEMEM"}, {33, "MENUMACRO"}, {35, "EFFECT"},
                {40, "FMNAME"},   {24, "UNITIDCP"}, {25, "GROUPIDCP"}};
    for (const auto &r : rows)
        EXPECT_STREQ(PaneRegion_GetGrpCategoryStr(r.row), r.category) << r.row;
}

} // namespace
