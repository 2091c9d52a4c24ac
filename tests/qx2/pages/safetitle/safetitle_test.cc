// The Misc Safe Title page: the item sets it reads and subscribes, the
// summary of the markers, the grey rows and the button on each switcher
// model, link B in dual-link operation, the knob and the put.
#include "qx2/pages/safetitle/safetitle.h"

#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/info.h"
#include "qx2/runtime/sysconf.h"
#include "qx2/objects/ls_status.h"
#include "tests/qx2/support/pages_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string kSetup = "Engineering Setup@Switcher@Output@Safe Title@";
const std::string kMisc = "Misc@Safe Title@";

// A button that BT_Find does not find counts as not disabled. EXPECT_TRUE(disabled(49)) therefore
// also proves that the button exists, while EXPECT_FALSE does not.
bool disabled(int id)
{
    const ButtonEntry *b = BT_Find(id);
    return b && b->state == 1;
}

class MiscSafeTitlePage : public pages_kit::PageTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up before the page state and the globals are cleared. Each test
        // then sets its model or link mode itself, before open_page().
        PageTest::SetUp();
        MiscSafeTitle_Reset();
        SYS_RefSwrType = 0;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
    }
    // Undoes what dual_link() and the tests write to globals, so that a later test does not start
    // in dual-link or 3D mode. The pointer in DEV_MySwr[0] is dropped as well, and the base
    // fixture goes down last.
    void TearDown() override
    {
        MiscSafeTitle_Reset();
        SYS_RefSwrType = 0;
        SYS_3DMode = 0;
        SYS_ConnectorPair = 0;
        SYS_MySwrMax = 0;
        SYS_RefSwrActiveLine = 0;
        DEV_MySwr[0] = nullptr;
        PageTest::TearDown();
    }
    void open_page()
    {
        // The row is copied afresh at each call, so a test that opens the page twice passes a new
        // copy the second time.
        row = PageRow_MiscSafeTitle;
        open_row(row);
        tick();
    }
    // Single-processor dual-link operation.
    static void dual_link()
    {
        // The record is zeroed before DEV_MySwr[0] points at it, so nothing from an earlier test
        // takes part in the dual-link decision. Tests that use this check isSingleProc_DualLink()
        // before relying on it.
        std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        SYS_RefSwrActiveLine = 6;
    }
    // Sends the five setup items of output n, which counts from 1. The enable goes last, so the
    // summary read afterwards reflects all four markers together with it.
    static void markers(int n, const char *b1, const char *b2, const char *cross, const char *grid,
                        const char *enable)
    {
        std::string o = std::to_string(n);
        notify(kSetup + o + "@Box1#" + b1);
        notify(kSetup + o + "@Box2#" + b2);
        notify(kSetup + o + "@Cross#" + cross);
        notify(kSetup + o + "@Grid#" + grid);
        notify(kSetup + o + "@Safe Title#" + enable);
    }
    // Filters by the start of the line. sent() hands over what has gathered since its last call,
    // so lines with another prefix are lost here too: collect once with sent() when several kinds
    // are to be checked.
    std::vector<std::string> lines(const char *prefix)
    {
        std::vector<std::string> out;
        for (const std::string &l : sent())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    PageTable row{};
};

TEST_F(MiscSafeTitlePage, OpeningReadsEveryOutputAndSubscribesTheChosenOne)
{
    // The model has to be set before the page opens, because the items subscribed at opening
    // depend on it.
    SYS_RefSwrType = 32;
    open_page();
    std::vector<std::string> all = sent();
    // Captures the vector by reference, so after all is assigned again below, the same lambda
    // searches the lines of the second opening.
    auto has = [&](const std::string &l) { return std::find(all.begin(), all.end(), l) != all.end(); };
    EXPECT_TRUE(has("read " + kSetup + "List"));
    EXPECT_TRUE(has("read " + kMisc + "48@Safe Title"));
    EXPECT_TRUE(has("read " + kSetup + "48@Cross"));
    EXPECT_TRUE(has("add " + kMisc + "1@Safe Title"));
    EXPECT_TRUE(has("add " + kSetup + "1@Box1"));
    EXPECT_TRUE(has("add " + kSetup + "1@Safe Title"));
    // Model type 32 has no Grid marker.
    for (const std::string &l : all)
        EXPECT_EQ(l.find("@Grid"), std::string::npos) << l;
    // Grid is the one marker sent as true, yet the summary expected is "All Off": on this model it
    // is left out of the text as well as of the subscriptions.
    markers(1, "false", "false", "false", "true", "true");
    EXPECT_STREQ(MisSafStatus[0][2], "All Off");
    SYS_RefSwrType = 64;
    open_page();
    all = sent();
    EXPECT_TRUE(has("add " + kSetup + "1@Grid"));
}

TEST_F(MiscSafeTitlePage, SummaryOfTheMarkers)
{
    SYS_RefSwrType = 128;
    open_page();
    // The third row has every marker on but the enable off, and shows that "Disable" replaces the
    // marker names instead of joining them.
    struct Row {
        const char *b1, *b2, *cross, *grid, *enable, *summary;
    } rows[] = {
        {"true", "false", "true", "false", "true", "Box1, Cross"},
        {"false", "false", "false", "false", "true", "All Off"},
        {"true", "true", "true", "true", "false", "Disable"},
        {"false", "true", "false", "true", "true", "Box2, Grid"},
    };
    for (const Row &r : rows) {
        // Output 5 is row 4, since rows count from 0. The summary must reach both the page's own
        // table and column 2 of list 1.
        markers(5, r.b1, r.b2, r.cross, r.grid, r.enable);
        EXPECT_STREQ(MisSafStatus[4][2], r.summary);
        EXPECT_STREQ(LS_GetData(1, 2, 4), r.summary);
    }
    // Grid Adjust and Grid Size are other items.
    notify(kSetup + "5@Grid Adjust#false");
    notify(kSetup + "5@Grid Size#false");
    // Column 6 holds the Grid marker, left at true by the last row of the table above. Matching an
    // item by its first letters "Grid" would have turned it to false.
    EXPECT_STREQ(MisSafStatus[4][6], "true");
    // Outputs outside 1-48 change nothing.
    EXPECT_EQ(misc_safetitle_tally((kSetup + "49@Box1").c_str(), "true"), -1);
    EXPECT_EQ(misc_safetitle_tally((kMisc + "0@Safe Title").c_str(), "true"), -1);
}

TEST_F(MiscSafeTitlePage, GreyRowsAndTheButton)
{
    open_page();
    notify(kSetup + "1@Safe Title#false");
    EXPECT_EQ(LS_GetStatus(1, 0, 0), 1);
    // Two switches act here. The setup enable greys column 0 and disables the button; the Misc
    // item lights the lamp and, once setup allows it, decides whether column 2 is grey.
    EXPECT_TRUE(disabled(49));
    EXPECT_FALSE(BT_GetLamp(49));
    notify(kSetup + "1@Safe Title#true");
    EXPECT_EQ(LS_GetStatus(1, 0, 0), 0);
    EXPECT_EQ(LS_GetStatus(1, 2, 0), 1);
    EXPECT_FALSE(disabled(49));
    notify(kMisc + "1@Safe Title#true");
    EXPECT_EQ(LS_GetStatus(1, 2, 0), 0);
    EXPECT_TRUE(BT_GetLamp(49));
    sent();
    // A press puts the opposite of the last notified state: true gives a put of false, and after
    // the notification of false the next press puts true.
    press("LOCAL@Misc@Safe Title@Safe Title");
    notify(kMisc + "1@Safe Title#false");
    press("LOCAL@Misc@Safe Title@Safe Title");
    EXPECT_EQ(lines("put "), (std::vector<std::string>{"put " + kMisc + "1@Safe Title#false",
                                                      "put " + kMisc + "1@Safe Title#true"}));
}

TEST_F(MiscSafeTitlePage, ModelWithTwentyFourOutputsGreysTheRest)
{
    SYS_RefSwrType = 256;
    open_page();
    EXPECT_EQ(LS_GetStatus(1, 0, 24), 1);
    EXPECT_EQ(LS_GetStatus(1, 0, 47), 1);
    EXPECT_EQ(LS_GetStatus(1, 0, 23), 0);
    notify(kSetup + "30@Safe Title#true");
    // Output 30 lies past the 24 of this model, so its setup enable does not lift the grey. The
    // row can still be chosen from the list, but the button stays disabled.
    EXPECT_EQ(LS_GetStatus(1, 0, 29), 1);
    lmsg(LMSG_LISTSEL, 1, 29);
    EXPECT_EQ(MisSafNowline, 29);
    EXPECT_TRUE(disabled(49));
}

TEST_F(MiscSafeTitlePage, KnobSkipsOutputsWithoutSetupEnable)
{
    open_page();
    notify(kSetup + "7@Safe Title#true");
    sent();
    // The knob carries the output number from 1, while LMSG_LISTSEL carries the row from 0. Output
    // 6 has no enable and 49 is out of range, so both leave row 0 chosen; 7 moves to row 6.
    lmsg(LMSG_KNOBVAR, 1, 6);
    EXPECT_EQ(MisSafNowline, 0);
    lmsg(LMSG_KNOBVAR, 1, 49);
    EXPECT_EQ(MisSafNowline, 0);
    lmsg(LMSG_KNOBVAR, 1, 7);
    EXPECT_EQ(MisSafNowline, 6);
    std::vector<std::string> s = sent();
    // Moving the choice also moves the subscription: the old output's item is removed and the new
    // one's added.
    EXPECT_NE(std::find(s.begin(), s.end(), "remove " + kMisc + "1@Safe Title"), s.end());
    EXPECT_NE(std::find(s.begin(), s.end(), "add " + kMisc + "7@Safe Title"), s.end());
}

TEST_F(MiscSafeTitlePage, DualLinkNamesAndLinkB)
{
    dual_link();
    ASSERT_TRUE(isSingleProc_DualLink());
    open_page();
    notify(kSetup + "List#3,VQE Monitor Video,a,b,c,d,e,true");
    EXPECT_STREQ(MisSafStatus[2][1], "VQE Monitor");
    EXPECT_STREQ(MisSafStatus[2][5], "true");
    notify(kSetup + "List#4,M/E-3 Out 2,a,b,c,d,e,false");
    EXPECT_STREQ(MisSafStatus[3][1], "M/E-3 Out 2");
    // The identical line is sent twice because the result depends on what the row already holds:
    // the name stands after the first and becomes "--" after the second. Output 30 below needs one
    // line, as its number alone decides.
    notify(kSetup + "List#4,M/E-3 Out 2,a,b,c,d,e,false");
    EXPECT_STREQ(MisSafStatus[3][1], "--");
    // M/E-2 names never count; outputs from 25 always do.
    notify(kSetup + "List#5,M/E-2 Out 1,a,b,c,d,e,false");
    notify(kSetup + "List#5,M/E-2 Out 1,a,b,c,d,e,false");
    EXPECT_STREQ(MisSafStatus[4][1], "M/E-2 Out 1");
    notify(kSetup + "List#30,Anything,a,b,c,d,e,false");
    EXPECT_STREQ(MisSafStatus[29][1], "--");
    // Wrong field counts are ignored.
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "6,Name,a,b,c,d,e"), -1);
    // This line has its full eight fields; the output number 60 is what gets it refused.
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "60,Name,a,b,c,d,e,f"), -1);
}

// The daemon's List line: number, name, box 1 aspect and size, box 2
// aspect, size and luminance, cross, grid aspect and size. The name and the
// cross (the eighth field) are taken from it; the slots after them are
// passed over.
TEST_F(MiscSafeTitlePage, DaemonListLinesNameTheOutputs)
{
    SYS_RefSwrType = 128;
    open_page();
    struct Line {
        const char *value;
        int output;
        const char *name, *cross;
    } lines[] = {
        {"1,AUX1,16:9,80.00,4:3,90.00,50.00,true,16:9,100.00", 1, "AUX1", "true"},
        {"2,M/E-1 Out 3,--,--,--,--,--,false,--,--", 2, "M/E-1 Out 3", "false"},
        {"48,Frame Memory 8,14:9,85.00,16:9,80.00,10.00,true,4:3,90.00", 48, "Frame Memory 8", "true"},
        // the line of exactly eight fields still reads
        {"7,PST,a,b,c,d,e,true", 7, "PST", "true"},
    };
    for (const Line &l : lines) {
        EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), l.value), 0) << l.value;
        EXPECT_STREQ(MisSafStatus[l.output - 1][1], l.name) << l.value;
        EXPECT_STREQ(MisSafStatus[l.output - 1][5], l.cross) << l.value;
        EXPECT_STREQ(LS_GetData(1, 1, l.output - 1), l.name) << l.value;
    }
    // The cross of the list joins the summary once the setup enable is told.
    notify(kSetup + "1@Box1#false");
    notify(kSetup + "1@Box2#false");
    notify(kSetup + "1@Grid#false");
    notify(kSetup + "1@Safe Title#true");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "Cross");
    // Fewer than eight fields, or an output outside 1..48: refused, and the
    // row keeps its name.
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "2,Other,a,b,c,d,e"), -1);
    // These three lines have ten fields, so they pass the count and are refused for their output
    // number: 49, 0 and one that is not a number.
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "49,Other,a,b,c,d,e,true,f,g"), -1);
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "0,Other,a,b,c,d,e,true,f,g"), -1);
    EXPECT_EQ(misc_safetitle_tally((kSetup + "List").c_str(), "x,Other,a,b,c,d,e,true,f,g"), -1);
    EXPECT_STREQ(MisSafStatus[1][1], "M/E-1 Out 3");
}

TEST_F(MiscSafeTitlePage, ThreeDimensionalPairsCountEvenOutputs)
{
    SYS_3DMode = 1;
    SYS_ConnectorPair = 1;
    open_page();
    EXPECT_TRUE(misc_safetitle_linkb(2));
    EXPECT_FALSE(misc_safetitle_linkb(3));
    // Outputs from 25 do not count by number alone here, unlike in dual-link operation.
    EXPECT_FALSE(misc_safetitle_linkb(25));
    // Frame-memory names do not count in 3D.
    notify(kSetup + "List#3,Frame Memory 1,a,b,c,d,e,false");
    EXPECT_FALSE(misc_safetitle_linkb(3));
    notify(kSetup + "List#3,Color Corrector 2,a,b,c,d,e,false");
    // Output 3 is odd, so its number does not make it link B; the stored name does, and replacing
    // the name changes the answer.
    EXPECT_TRUE(misc_safetitle_linkb(3));
}

} // namespace
