// The utility command catalogue: its rows and name tables, the hiding
// rules by model and page, the output commands named after the switcher's
// output sources (narrow outputs, the KILL rebuild, the PVW1 names in
// Multi Program 2 mode), the link-B rule and the recall texts.
#include "qx2/pages/engsetup/prefs/util_catalogue.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/sysconf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the catalogue tables directly, without opening a page. Each test sets the globals that
// describe the switcher, then either runs the list initialisation and looks at which commands are
// shown, or feeds source and output notifications to their parsers and reads the names that
// result. Sources and outputs meet in the command and tally tables, where an output carries the
// name of its source. The globals and tables are shared by all tests, so the fixture puts known
// values in before each one and restores or resets them afterwards.
class UtilCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown restores these by position, so the order here and the indices there have to
        // change together.
        saved_ = {SYS_TargetSwrType, SYS_3DMode, SYS_ConnectorPair, SYS_RefPnlActiveLine, GL_RegNameDisplay};
        saved_page_ = GL_NowPage;
        PrefsCatalogue_Reset();
        SYS_TargetSwrType = 64;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
        SYS_RefPnlActiveLine = 0;
        GL_RegNameDisplay = 0;
        // The Prefs page is the starting point because the manager and inhibit commands are hidden
        // on the two pages after it.
        GL_NowPage = 0x73240000;
        for (int &m : multiprogram2_me)
            m = 0;
    }
    void TearDown() override
    {
        SYS_TargetSwrType = saved_[0];
        SYS_3DMode = saved_[1];
        SYS_ConnectorPair = saved_[2];
        SYS_RefPnlActiveLine = saved_[3];
        GL_RegNameDisplay = saved_[4];
        GL_NowPage = saved_page_;
        for (int &m : multiprogram2_me)
            m = 0;
        PrefsCatalogue_Reset();
    }
    // The names offered, in list order.
    static std::vector<std::string> offered()
    {
        // Shown flags and names are worked out from the current globals by this call. A test can
        // therefore change the model and ask again without resetting the catalogue.
        prefsassign_utility_cmdlist_init();
        std::vector<std::string> out;
        for (int i = 0; i < kUtilityCmds; i++)
            if (UtilityCmd[i].shown)
                out.push_back(UtilityCmd[i].name);
        return out;
    }
    static bool offers(int code)
    {
        prefsassign_utility_cmdlist_init();
        // The index is used unchecked, so pass only codes that are in UtilityCmd. A code found
        // only in the tally table, such as 518, gives -1.
        return UtilityCmd[prefsassign_utility_get_cmdindex(code)].shown == 1;
    }

private:
    std::vector<int> saved_;
    uint32_t saved_page_ = 0;
};

TEST_F(UtilCatalogue, RowsAndNameTablesTranscribed)
{
    struct Row {
        int index, code;
        const char *name;
    };
    // The rows are not in code order: code 10 stands at 6, code 7 at 8 and code 8 at 85. The 48
    // outputs fill rows 9 to 56, so code 303 is at 9 + 303 - 256 = 56, and they have no name until
    // a source is assigned.
    const Row cmd[] = {{0, 1, "SWR Remote1 Enbl"},       {6, 10, "VQE3 Editor Port Enbl"}, {8, 7, "2nd System Enbl"},
                       {9, 256, ""},                     {56, 303, ""},                    {57, 512, "FM Src1 Frame Freeze"},
                       {62, 517, "FM Src2 Freeze Off"},  {65, 770, "VQE2 GPI Enbl"},     {66, 772, "VQE3 GPI Enbl"},
                       {68, 771, "Panel GPI Enbl"},       {69, 1024, "SWR GPI ? Test Fire"}, {71, 1040, "DCU GPI ? Test Fire"},
                       {72, 1536, "Macro Attachment Enbl"}, {81, 1545, "Macro Cancel"},   {84, 1794, "VQE Mon Key"},
                       {85, 8, "System Manager Enbl"},  {86, 9, "ZEK Editor Enbl"},       {88, 2308, "Inhibit All Clear"}};
    for (const Row &r : cmd) {
        EXPECT_EQ(UtilityCmd[r.index].code, r.code) << r.index;
        EXPECT_STREQ(UtilityCmd[r.index].name, r.name) << r.index;
    }
    // The row after the last one has code 0, which marks the end of the table; the tally and DCU
    // GPI tables end in the same way.
    EXPECT_EQ(UtilityCmd[kUtilityCmds].code, 0);
    // Where the command table has one "?" row for a kind of GPI, this table has a row for each
    // number. Codes 1024 to 1092 run without a gap from row 70, so 1089 is at 70 + 65 = 135.
    const Row tally[] = {{57, 512, "FM Src1 Frame Freeze"}, {63, 518, "FM Store"},         {64, 768, "SWR GPI Enbl"},
                         {70, 1024, "SWR GPI1 Test Fire"},  {77, 1031, "SWR GPI8 Test Fire"}, {78, 1032, "Panel GPI1 Test Fire"},
                         {86, 1040, "DCU GPI1 Test Fire"},  {135, 1089, "DCU GPI50 Test Fire"}, {136, 1090, "P-Bus TL Test Fire"},
                         {138, 1092, "DDR/VTR TL Test Fire"}, {139, 1280, "P-Bus Trigger 0"}, {154, 1295, "P-Bus Trigger 15"},
                         {155, 1536, "Macro Attachment Enbl"}, {171, 2308, "Inhibit All Clear"}};
    for (const Row &r : tally) {
        EXPECT_EQ(UtilityTally[r.index].code, r.code) << r.index;
        EXPECT_STREQ(UtilityTally[r.index].name, r.name) << r.index;
    }
    EXPECT_EQ(UtilityTally[kUtilityTallies].code, 0);
    // Both tables agree up to the last output row, which lets one index, UtlOutputStartIdx plus
    // the output number less one, name an output in both.
    for (int i = 0; i < 57; i++)
        EXPECT_EQ(UtilityTally[i].code, UtilityCmd[i].code) << i;
    // The DCU table starts at code 1040, so 1051 is at index 11, which is GPI12.
    EXPECT_EQ(prefsassign_utility_get_tallyindex(1051, UtilDcuGPICmd), 11);
    EXPECT_STREQ(UtilDcuGPICmd[11].name, "DCU GPI12 Test Fire");
    EXPECT_EQ(UtilDcuGPICmd[50].code, 0);
    EXPECT_EQ(prefsassign_utility_get_tallyindex(1051, nullptr), -1);
    EXPECT_EQ(prefsassign_utility_get_tallyindex(4000, UtilityTally), -1);
    // Code 518 can be reported but not chosen: it has no command row, yet its tally is allowed.
    // Code 4000 is in neither table and is forbidden.
    EXPECT_EQ(prefsassign_utility_get_cmdindex(518), -1);
    EXPECT_EQ(prefsassign_utility_is_tly_forbiddance(518), 0);
    EXPECT_EQ(prefsassign_utility_is_tly_forbiddance(4000), 1);
}

TEST_F(UtilCatalogue, HidingRulesByModel)
{
    struct Case {
        int model;
        std::vector<int> hidden, shown;
    };
    // Codes 256 to 303 are outputs 1 to 48, so hiding 280 and 303 while showing 279 marks the cut
    // after output 24 on model 256.
    const Case cases[] = {
        {256, {1, 2, 1794, 10, 11, 772, 773, 280, 303}, {3, 4, 7, 256, 279}},
        {512, {}, {1, 2, 10, 11, 772, 773, 1794, 303}},
        {1024, {7}, {10, 11}},
        {64, {10, 11, 772, 773}, {1, 2, 7, 1794, 303}},
    };
    for (const Case &c : cases) {
        SYS_TargetSwrType = c.model;
        for (int code : c.hidden)
            EXPECT_FALSE(offers(code)) << c.model << " " << code;
        for (int code : c.shown)
            EXPECT_TRUE(offers(code)) << c.model << " " << code;
    }
    SYS_TargetSwrType = 512;
    EXPECT_FALSE(offers(7));
}

TEST_F(UtilCatalogue, Model256RenamesTheRemotes)
{
    SYS_TargetSwrType = 256;
    std::vector<std::string> names = offered();
    EXPECT_EQ(names[0], "SWR Remote1 Enbl");
    // With codes 1 and 2 hidden, the first names offered belong to codes 3 and 4, although the
    // table rows keep their codes.
    EXPECT_EQ(names[1], "SWR Remote2 Enbl");
    EXPECT_EQ(UtilityCmd[2].code, 3);
    EXPECT_EQ(SToffset, 5); // codes 3 to 7
    // Going back to model 64 must bring the usual names back, so the renaming may not stick in the
    // table.
    SYS_TargetSwrType = 64;
    names = offered();
    EXPECT_EQ(names[2], "SWR Remote3 Enbl");
    EXPECT_EQ(SToffset, 7); // 1-7 without 10 and 11
}

TEST_F(UtilCatalogue, ManagerAndInhibitOnlyOnThePrefsPage)
{
    for (uint32_t page : {0x73240001u, 0x73240002u}) {
        GL_NowPage = page;
        for (int code : {8, 2307, 2308})
            EXPECT_FALSE(offers(code)) << page << " " << code;
    }
    GL_NowPage = 0x73240000;
    for (int code : {8, 2307, 2308})
        EXPECT_TRUE(offers(code)) << code;
}

TEST_F(UtilCatalogue, OutputsNamedAfterTheirSources)
{
    // The fields are source number, name and table selector: 0 selects the first source table and
    // 9 the second. Source 12 can thus have a different name in each, and an output's own selector
    // decides which one it takes.
    EXPECT_EQ(prefs_output_srclist("12,CAM 12,0", nullptr, nullptr), 0);
    EXPECT_EQ(prefs_output_srclist("12,Still 12,9", nullptr, nullptr), 0);
    EXPECT_EQ(prefs_output_outlist("3,12,0", nullptr), 0);
    // Output 3 is two rows after the first output, and " ST" is added to the source name.
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 2].name, "CAM 12 ST");
    EXPECT_STREQ(UtilityTally[UtlOutputStartIdx + 2].name, "CAM 12 ST");
    EXPECT_EQ(prefs_output_outlist("4,12,9", nullptr), 0);
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 3].name, "Still 12 ST");
    EXPECT_EQ(OutAssignCmd[3].second, 1);
    // A renamed source renames its outputs.
    EXPECT_EQ(prefs_output_srclist("12,Camera Twelve,0", nullptr, nullptr), 0);
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 2].name, "Camera Twelve ST");
    // A known number is renamed in place, so the count stays at 1.
    EXPECT_EQ(OutSourceCmdMax[0], 1);
    // Refusals.
    EXPECT_EQ(prefs_output_outlist("3,12", nullptr), -1);
    EXPECT_EQ(prefs_output_outlist("49,12,0", nullptr), -2);
    EXPECT_EQ(prefs_output_outlist("0,12,0", nullptr), -2);
    EXPECT_EQ(prefs_output_srclist("12,x", nullptr, nullptr), -1);
    // KILL empties both tables; new rows start again from row 0.
    EXPECT_EQ(prefs_output_srclist("KILL", nullptr, nullptr), 1);
    EXPECT_EQ(OutSourceCmdMax[0], 0);
    EXPECT_EQ(OutSourceCmdMax[1], 0);
    EXPECT_EQ(prefs_output_srclist("40,VTR,0", nullptr, nullptr), 0);
    EXPECT_STREQ(OutSourceCmd[0][0].number, "40");
    EXPECT_EQ(OutSourceCmdMax[0], 1);
}

TEST_F(UtilCatalogue, SourceTableKeepsItsFirst256Rows)
{
    // The numbers must differ, since a repeated one would rename its row instead of filling a new
    // one. The 257th source is refused with -2 and the count stays at 256.
    for (int s = 1; s <= 256; s++)
        ASSERT_EQ(prefs_output_srclist((std::to_string(s) + ",S,0").c_str(), nullptr, nullptr), 0);
    EXPECT_EQ(prefs_output_srclist("999,S,0", nullptr, nullptr), -2);
    EXPECT_EQ(OutSourceCmdMax[0], 256);
}

TEST_F(UtilCatalogue, NarrowOutputsOfferOnlyOneTo24)
{
    SYS_TargetSwrType = 256;
    for (int code = 256; code <= 303; code++)
        EXPECT_EQ(offers(code), code <= 279) << code;
    prefs_output_srclist("12,CAM 12,0", nullptr, nullptr);
    EXPECT_EQ(prefs_output_outlist("30,12,0", nullptr), 0);
    // The assignment is stored even though output 30 is beyond the 24 on offer; only its name is
    // left empty.
    EXPECT_STREQ(OutAssignCmd[29].source, "12");
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 29].name, "");
    // 3D with paired connectors: the even outputs are left out instead.
    SYS_TargetSwrType = 64;
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    // Output 30 is even and stays blank, while 31 is odd and gets its name. The limit of 24 no
    // longer applies on model 64.
    EXPECT_EQ(prefs_output_outlist("30,12,0", nullptr), 0);
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 29].name, "");
    EXPECT_EQ(prefs_output_outlist("31,12,0", nullptr), 0);
    EXPECT_STREQ(UtilityCmd[UtlOutputStartIdx + 30].name, "CAM 12 ST");
}

TEST_F(UtilCatalogue, PreviewNamedPvw1InMultiProgramTwo)
{
    prefs_output_srclist("93,M/E-2 PVW,0", nullptr, nullptr);
    EXPECT_STREQ(OutSourceCmd[0][0].name, "M/E-2 PVW");
    multiprogram2_me[2] = 1;
    // The flag counts when the source arrives, so the same notification is sent again to get the
    // new name. Entry 2 of multiprogram2_me goes with M/E-2 and entry 0 with P/P.
    prefs_output_srclist("93,M/E-2 PVW,0", nullptr, nullptr);
    EXPECT_STREQ(OutSourceCmd[0][0].name, "M/E-2 PVW1");
    prefs_output_srclist("90,M/E-2 PVW,0", nullptr, nullptr); // outside 91-96
    EXPECT_STREQ(OutSourceCmd[0][1].name, "M/E-2 PVW");
    multiprogram2_me[0] = 1;
    prefs_output_srclist("110,P/P PVW,0", nullptr, nullptr);
    EXPECT_STREQ(OutSourceCmd[0][2].name, "P/P PVW1");
}

TEST_F(UtilCatalogue, VqeMonitorVideoShortenedInDualLink)
{
    SYS_3DMode = 1;
    prefs_output_srclist("60,VQE Monitor Video,0", nullptr, nullptr);
    prefs_output_srclist("60,VQE Monitor Video,9", nullptr, nullptr);
    // Only the first table's name is shortened; the second keeps the full text under the same
    // conditions.
    EXPECT_STREQ(OutSourceCmd[0][0].name, "VQE Monitor");
    EXPECT_STREQ(OutSourceCmd[1][0].name, "VQE Monitor Video");
}

TEST_F(UtilCatalogue, LinkBOutputsByMask)
{
    // The outputs cover the cases one by one: 1 and 2 have sources of opposite links, 3 uses the
    // second table and 26 lies above the limit. The calls below take an index from 0, so index 1
    // is output 2.
    prefs_output_outlist("1,89,0", nullptr);
    prefs_output_outlist("2,114,0", nullptr);
    prefs_output_outlist("3,114,9", nullptr);
    prefs_output_outlist("26,114,0", nullptr);
    EXPECT_EQ(isLinkB_PrefsList(1), 0); // outside the dual-link condition
    SYS_3DMode = 1;
    LinkB_Mask = 1;
    EXPECT_EQ(isLinkB_PrefsList(0), 0);
    EXPECT_EQ(isLinkB_PrefsList(1), 1);
    EXPECT_EQ(isLinkB_PrefsList(2), 0); // second table
    EXPECT_EQ(isLinkB_PrefsList(25), 0); // above 24
    // The mask is read at the time of the call: changing it from 1 to 2 swaps the answers for
    // sources 114 and 89 without new assignments.
    LinkB_Mask = 2;
    EXPECT_EQ(isLinkB_PrefsList(0), 1);
    EXPECT_EQ(isLinkB_PrefsList(1), 0);
    SYS_ConnectorPair = 1;
    LinkB_Mask = 1;
    EXPECT_EQ(isLinkB_PrefsList(1), 0); // even output of a pair
    EXPECT_EQ(isLinkB_PrefsList(25), 0);
}

TEST_F(UtilCatalogue, RecallTextsWithAndWithoutNames)
{
    // Both parsers return the register number on success. The macro name is cut to eight
    // characters, so OPENING1X appears as OPENING1 below. The shotbox line needs its 41 extra
    // commas, as the short form is refused at the end of this test.
    ASSERT_EQ(prefs_macro_name("7,x,OPENING1X,y"), 7);
    ASSERT_EQ(prefs_shotbox_name(("3,WIDE" + std::string(41, ',')).c_str()), 3);
    char text[25];
    struct Case {
        int display, number, kind;
        const char *want;
    };
    const Case cases[] = {{0, 7, 3, "Macro 7 Recall"},  {1, 7, 3, "Macro OPENING1 Rcl"}, {0, 3, 4, "Shotbox 3 Recall"},
                          {1, 3, 4, "Shtbx WIDE Rcl"}, {0, 250, 3, "Macro 250 Recall"}, {0, 99, 4, "Shotbox 99 Recall"}};
    // With the display switch at 0 the stored name is ignored and the number is shown. Macro 250
    // and shotbox 99 are the highest numbers accepted; one more, or 0, gives -1.
    for (const Case &c : cases) {
        GL_RegNameDisplay = c.display;
        EXPECT_EQ(prefsassign_regname_setdata(text, sizeof text, c.number, c.kind), 0);
        EXPECT_STREQ(text, c.want);
    }
    EXPECT_EQ(prefsassign_regname_setdata(text, sizeof text, 251, 3), -1);
    EXPECT_EQ(prefsassign_regname_setdata(text, sizeof text, 100, 4), -1);
    EXPECT_EQ(prefsassign_regname_setdata(text, sizeof text, 0, 3), -1);
    EXPECT_EQ(prefs_macro_name("251,x,N,y"), -1);
    EXPECT_EQ(prefs_macro_name("7,x,N"), -1);
    EXPECT_EQ(prefs_shotbox_name("3,WIDE"), -1);
}

} // namespace
