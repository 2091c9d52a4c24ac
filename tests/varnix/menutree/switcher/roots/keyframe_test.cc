// Key Frame menu: the path types (crosspoint, hue, curve) of every
// key-frame region and parameter group, the spline parameters, the value
// tables, the user effects-processor wipe modes, the region selection rows
// and the switcher's default key-frame duration.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/varnix/support/nb_kit.h"
#include "tests/varnix/support/roots_kit.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/switcher/roots/keyframe.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_system_reads.h"
#include "varnix/menutree/vqe/vqe_feat.h"

namespace {

using namespace roots_kit;

class KeyFrame : public CleanMirrors {};

// ---- the Edge cases ---------------------------------------------------------

TEST_F(KeyFrame, HueMergesWithTheCurrentCurveNibble)
{
    // The stored byte 0x13 holds hue code 0x10 (CW) in its high nibble and curve code 3 (Linear)
    // in its low one. Setting CCW (0x20) has to keep that 3, so the written byte is 0x23. The read
    // command 0x41 becomes 0xC1 in the write, which sets bit 7.
    ASSERT_GE(report({0x21, 0x41, 0x02, 0x12, 0x13}), 0);
    Walked w = walk(CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Hue#CCW");
    EXPECT_EQ(w.result, 0);
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 05 21 C1 02 12 23"});
}

TEST_F(KeyFrame, CurveMergesWithTheCurrentHueNibbleExceptWholeByteGroups)
{
    // Each stored byte has a non-zero high nibble, so a merge and a whole-byte write give
    // different results. Group 18 keeps 0xA0 and sends 0xA3. Group 28 would send 0xA3 if it
    // merged, but 0x03 is expected; likewise monitor 1, holding 0x93, must send 0x02 for Step and
    // not 0x92.
    ASSERT_GE(report({0x21, 0x41, 0x02, 0x12, 0xA1}), 0);
    ASSERT_GE(report({0x21, 0x41, 0x02, 0x1C, 0xA5}), 0);
    ASSERT_GE(report({0x21, 0x41, 0x05, 0x5E, 0x93}), 0);
    ASSERT_GE(report({0x21, 0x41, 0x05, 0xD9, 0x93}), 0);
    const PathCase cases[] = {
        // key 1 process (group 18): the hue nibble 0xA0 stays
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve#Linear", 0, {"01 03 05 21 C1 02 12 A3"}},
        // key 1 transition (group 28): the code replaces the whole byte
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Trans@Curve#Linear", 0, {"01 03 05 21 C1 02 1C 03"}},
        // monitor 1 (group 94) and all monitors (217): whole bytes too
        {CMDID_SET, "Key Frame@Path@User1@Mon@Mon 1@Curve#Step", 0, {"01 03 05 21 C1 05 5E 02"}},
        {CMDID_SET, "Key Frame@Path@User1@Mon@All@Curve#Off", 0, {"01 03 05 21 C1 05 D9 01"}},
        // the monitors' table has no spline
        {CMDID_SET, "Key Frame@Path@User1@Mon@Mon 1@Curve#Spline", -1, {}},
        {CMDID_SET, "Key Frame@Path@User1@Mon@Mon 1@Curve#Linear", -1, {}},
        // a crosspoint row sends its code as it is
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Fill@Xpt#Disable", 0, {"01 03 05 21 C3 02 89 01"}},
    };
    expect_walks(cases);
}

TEST_F(KeyFrame, SplineBiasRelativeStep)
{
    // The step goes out as a 16-bit number after region 0x0D (P/P Sub), group 0xFF (All) and
    // parameter 2 (Bias). The result 1 sets a relative step apart from an absolute value, which
    // returns 0 with the same message layout.
    Walked w = walk(CMDID_SET, "Key Frame@Path@P/P Sub@All@Curve@Spline@Bias#diff3");
    EXPECT_EQ(w.result, 1);
    EXPECT_EQ(w.messages, std::vector<std::string>{"01 03 07 21 E9 0D FF 02 00 03"});
}

TEST_F(KeyFrame, DecodedHueAndCurveBytes)
{
    // Both subscriptions read the same stored byte for region 3, group 255. In 0x95 the high
    // nibble 0x90 (144) is CW and the low nibble 5 is Spline, so one report has to serve both
    // rows.
    Subscription hue, curve;
    ASSERT_TRUE(subscribed(hue, "Key Frame@Path@M/E-2@All@Hue"));
    ASSERT_TRUE(subscribed(curve, "Key Frame@Path@M/E-2@All@Curve"));
    ASSERT_GE(report({0x21, 0x41, 0x03, 0xFF, 0x95}), 0);
    EXPECT_EQ(decode(hue), "CW");
    EXPECT_EQ(decode(curve), "Spline");
}

// ---- groups, leaves and curve tables --------------------------------------------

// A parameter group as the listing gives it: its node below a region, the
// group number, the leaves it offers ("X" Xpt, "H" Hue, "C" Curve, "S" the
// Spline children of Curve).
struct GroupCase {
    // Borrowed pointer: the text must outlive the GroupCase that holds it.
    const char *node;
    // Goes out as a single byte, so 255 is the largest number a group can have.
    int group;
    // The order of the letters does not matter. A missing letter is also an expectation:
    // expect_group then requires that the path is not found.
    const char *leaves;
};

// Shared by the M/E and P/P regions; the P/P run replaces "Key" with "DSK". The fill and source
// numbers do not follow the key order: keys 1, 3, 4 and 2 have fills 137, 139, 141 and 143, and
// each source is its fill plus one.
const GroupCase kMeGroups[] = {
    {"All", 255, "XHCS"},
    {"Key1@All", 201, "XHCS"},
    {"Key2@All", 202, "XHCS"},
    {"Key3@All", 203, "XHCS"},
    {"Key4@All", 204, "XHCS"},
    {"Key1@Fill", 137, "XHC"},
    {"Key2@Fill", 143, "XHC"},
    {"Key3@Fill", 139, "XHC"},
    {"Key4@Fill", 141, "XHC"},
    {"Key1@Source", 138, "XHC"},
    {"Key2@Source", 144, "XHC"},
    {"Key3@Source", 140, "XHC"},
    {"Key4@Source", 142, "XHC"},
    {"Key1@Proc", 18, "HCS"},
    {"Key2@Proc", 19, "HCS"},
    {"Key3@Proc", 20, "HCS"},
    {"Key4@Proc", 21, "HCS"},
    {"Key1@Trans", 28, "C"},
    {"Key2@Trans", 29, "C"},
    {"Key3@Trans", 30, "C"},
    {"Key4@Trans", 31, "C"},
    {"Bkgd/Util@All", 209, "XHC"},
    {"Bkgd/Util@Bkgd A", 130, "XHC"},
    {"Bkgd/Util@Bkgd B", 131, "XHC"},
    {"Bkgd/Util@Util 1", 145, "XHC"},
    {"Bkgd/Util@Util 2", 132, "XHC"},
    {"Bkgd/Util@VQE 2nd Video", 135, "X"},
    {"Bkgd/Util@Util 3", 136, "XHC"},
    {"Wipe/VQE Wipe@All", 210, "HCS"},
    {"Wipe/VQE Wipe@Wipe", 36, "HCS"},
    {"Wipe/VQE Wipe@VQE Wipe", 37, "HCS"},
    {"Trans", 26, "HC"},
};

// Returns 17 fixed rows followed by the numbered still stores, aux buses and monitors. The rows
// point into a static list of names that is rebuilt on every call, so a second call leaves the
// rows of an earlier result with dangling names.
std::vector<GroupCase> user_groups()
{
    std::vector<GroupCase> g = {
        {"All", 255, "XHCS"},
        {"FM All", 213, "XHCS"},
        {"FM Src@All", 218, "XHC"},
        {"FM Src@FM Src 1", 180, "XHC"},
        {"FM Src@FM Src 2", 181, "XHC"},
        {"FM Proc@All", 219, "HCS"},
        {"FM Proc@FM Proc 1", 102, "HCS"},
        {"FM Proc@FM Proc 2", 103, "HCS"},
        {"FM Still Store@All", 216, "CS"},
        {"Aux@All", 212, "XHC"},
        {"Mon@All", 217, "XC"},
        {"Color Bkgd@All", 215, "HCS"},
        {"Color Bkgd@Color Bkgd 1", 106, "HCS"},
        {"Color Bkgd@Color Bkgd 2", 107, "HCS"},
        {"CCR@All", 214, "XHCS"},
        {"CCR@CCR 1", 104, "XHCS"},
        {"CCR@CCR 2", 105, "XHCS"},
    };
    // Static because the returned rows keep c_str() pointers into these strings. The pointers are
    // taken only after the last push_back, since growing the vector could move the strings and
    // invalidate them.
    static std::vector<std::string> names;
    names.clear();
    names.reserve(64);
    // The order of the three name loops fixes the offsets used below: still stores start at index
    // 0, aux buses at 8 and monitors at 56. Changing a count or the order means changing those
    // offsets as well.
    for (int n = 1; n <= 8; n++)
        names.push_back("FM Still Store@FM Still Store " + std::to_string(n));
    for (int n = 1; n <= 48; n++)
        names.push_back("Aux@Aux " + std::to_string(n));
    for (int n = 1; n <= 8; n++)
        names.push_back("Mon@Mon " + std::to_string(n));
    // Still stores 1-8 are groups 110-117.
    for (int n = 1; n <= 8; n++)
        g.push_back({names[static_cast<size_t>(n - 1)].c_str(), 109 + n, "CS"});
    // Aux buses 1-48 are groups 46-93, which end just below the first monitor.
    for (int n = 1; n <= 48; n++)
        g.push_back({names[static_cast<size_t>(8 + n - 1)].c_str(), 45 + n, "XHC"});
    // Monitors 1-8 are groups 94-101, the range expect_group tests to pick the monitors' curve
    // table.
    for (int n = 1; n <= 8; n++)
        g.push_back({names[static_cast<size_t>(56 + n - 1)].c_str(), 93 + n, "XC"});
    return g;
}

// Builds the expected read message as hexadecimal text. The third byte counts the bytes after it,
// so adding a spline parameter raises it from 04 to 05: query(0x41, 2, 18) gives "01 03 04 21 41
// 02 12" and query(0x69, 2, 18, 1) gives "01 03 05 21 69 02 12 01". A negative parameter means
// there is none.
std::string query(int cmd1, int aid, int group, int parameter = -1)
{
    char t[64];
    if (parameter < 0)
        snprintf(t, sizeof t, "01 03 04 21 %02X %02X %02X", cmd1, aid, group);
    else
        snprintf(t, sizeof t, "01 03 05 21 %02X %02X %02X %02X", cmd1, aid, group, parameter);
    return t;
}

// Every leaf a group offers reads its item; every other leaf is no row.
void expect_group(const std::string &region, int aid, const GroupCase &g)
{
    const std::string base = "Key Frame@Path@" + region + "@" + g.node;
    const std::string leaves = g.leaves;
    struct Leaf {
        char code;
        const char *name;
        int cmd1;
    };
    // Hue and Curve share command 0x41 because they are two nibbles of one byte, so their reads
    // expect identical messages. Xpt has an item of its own under 0x43.
    for (const Leaf &l : {Leaf{'X', "Xpt", 0x43}, Leaf{'H', "Hue", 0x41}, Leaf{'C', "Curve", 0x41}}) {
        Walked w = walk(CMDID_GET, base + "@" + l.name);
        // A path that ends on no row gives -2, whereas a row that refuses a verb or value gives
        // -1. Checking for -2 proves that the leaf is absent and not merely refusing.
        if (leaves.find(l.code) == std::string::npos) {
            EXPECT_EQ(w.result, -2) << base << "@" << l.name;
            continue;
        }
        EXPECT_EQ(w.result, 0) << base << "@" << l.name;
        EXPECT_EQ(w.messages, std::vector<std::string>{query(l.cmd1, aid, g.group)}) << base << "@" << l.name;
    }
    bool spline = leaves.find('S') != std::string::npos;
    const char *params[] = {"Tens", "Bias", "Cont"};
    // The loop number is also the parameter number in the message: Tens 1, Bias 2, Cont 3.
    for (int p = 1; p <= 3; p++) {
        Walked w = walk(CMDID_GET, base + "@Curve@Spline@" + params[p - 1]);
        if (!spline) {
            EXPECT_EQ(w.result, -2) << base << " has no spline";
            continue;
        }
        EXPECT_EQ(w.messages, std::vector<std::string>{query(0x69, aid, g.group, p)}) << base;
    }
    // The group's curve table: spline groups take "Spline", the monitors
    // only Default/Off/Step, the rest every shape but Spline.
    if (leaves.find('C') != std::string::npos) {
        bool monitor = (g.group >= 94 && g.group <= 101) || g.group == 217;
        // Only the result is compared here, because the byte sent may depend on the hue nibble
        // already stored. The merge tests above check the bytes themselves.
        EXPECT_EQ(walk(CMDID_SET, base + "@Curve#Spline").result, spline ? 0 : -1) << base;
        EXPECT_EQ(walk(CMDID_SET, base + "@Curve#S-Curve").result, monitor ? -1 : 0) << base;
        EXPECT_EQ(walk(CMDID_SET, base + "@Curve#Step").result, 0) << base;
        // Compares table addresses, not contents; the ValueTables test covers the rows. A group
        // that moves to another kind of table must therefore change here, in its leaf letters and
        // in the monitor test above.
        const KtrValRow *table = ktr_kf_curve_table(g.group);
        EXPECT_EQ(table, spline ? val_keyframepathtype_Curve
                                : monitor ? val_keyframepathtype_Curve_offstep : val_keyframepathtype_Curve_nospline)
            << base;
    }
}

TEST_F(KeyFrame, RegionsOfThePath)
{
    struct Region {
        const char *name;
        int aid;
        const CmdString_t *table;
    };
    // Regions of one kind share a child table, for example M/E-1 and M/E-1 Sub both use KF_Me_tbl.
    // The region number therefore has to come from the CD_AID of the region's own row, and the sub
    // regions continue at 13 after the eight users.
    const Region regions[] = {
        {"P/P", 1, KF_PP_tbl},        {"M/E-1", 2, KF_Me_tbl},      {"M/E-2", 3, KF_Me_tbl},
        {"M/E-3", 4, KF_Me_tbl},      {"User1", 5, KF_User_tbl},    {"User2", 6, KF_User_tbl},
        {"User3", 7, KF_User_tbl},    {"User4", 8, KF_User_tbl},    {"User5", 9, KF_User_tbl},
        {"User6", 10, KF_User_tbl},   {"User7", 11, KF_User_tbl},   {"User8", 12, KF_User_tbl},
        {"P/P Sub", 13, KF_PP_tbl},   {"M/E-1 Sub", 14, KF_Me_tbl}, {"M/E-2 Sub", 15, KF_Me_tbl},
        {"M/E-3 Sub", 16, KF_Me_tbl},
    };
    for (const Region &r : regions) {
        const CmdString_t *row = row_at(std::string("Key Frame@Path@") + r.name);
        // Stops the test here, because the next two checks dereference the row.
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(cd_value(row, CD_AID), r.aid) << r.name;
        EXPECT_EQ(row->child, r.table) << r.name;
    }
    // The effects processors' key-frame rows lead to their own tables.
    struct Vqe {
        const char *name;
        const CmdString_t *table;
    };
    const Vqe vqe[] = {
        {"VQE 3D Trans Local", KF_Vqe3DTransLoc_tbl}, {"VQE 3D Trans Global", KF_Vqe3DTransGlb_tbl},
        {"VQE Effect", KF_VqeEffect_tbl},             {"VQE Global Effect", KF_VqeGlobalEffect_tbl},
        {"3D Trans Local", KF_3DTrans_tbl},           {"3D Trans Global", KF_3DTrans_tbl},
        {"Effect", KF_Effect_tbl},                    {"Global Effect", KF_GlobalEffect_tbl},
        {"All", KF_All_tbl},
    };
    for (const Vqe &v : vqe) {
        const CmdString_t *row = row_at(std::string("Key Frame@Path@") + v.name);
        ASSERT_NE(row, nullptr) << v.name;
        EXPECT_EQ(row->child, v.table) << v.name;
    }
    // 16 regions plus the 9 rows checked just above. A new row in the path table fails here until
    // it is added to one of the two lists.
    EXPECT_EQ(rows_of(KeyFramePath_tbl), 25);
    // P/P names its keys DSK1-DSK4.
    EXPECT_EQ(row_at("Key Frame@Path@P/P@DSK3")->child, KF_MeKey3_tbl);
    // P/P shares the child tables of the keys but not their names, so the M/E spelling must find
    // no row.
    EXPECT_EQ(row_at("Key Frame@Path@P/P@Key3"), nullptr);
}

TEST_F(KeyFrame, EveryMeAndPPGroupOffersItsLeaves)
{
    for (const GroupCase &g : kMeGroups) {
        expect_group("M/E-2", 3, g);
        std::string pp = g.node;
        // The prefix test renames key nodes only: "Key1@Fill" becomes "DSK1@Fill", while
        // "Bkgd/Util@All" and "Trans" stay as they are. Group numbers and leaves are the same in
        // both regions.
        if (pp.rfind("Key", 0) == 0)
            pp = "DSK" + pp.substr(3);
        // The temporary GroupCase borrows the text of pp, which lives until the end of this pass
        // of the loop.
        expect_group("P/P Sub", 13, GroupCase{pp.c_str(), g.group, g.leaves});
    }
}

TEST_F(KeyFrame, EveryUserGroupOffersItsLeaves)
{
    std::vector<GroupCase> groups = user_groups();
    // 17 fixed rows + 8 still stores + 48 aux buses + 8 monitors = 81. This catches a family lost
    // from the list, which the loop below would pass over in silence.
    EXPECT_EQ(groups.size(), 81u);
    for (const GroupCase &g : groups)
        expect_group("User3", 7, g);
}

TEST_F(KeyFrame, ValueTables)
{
    struct Row {
        std::string name;
        int code;
        // Needed for comparing whole vectors. The name is held as a std::string so that texts are
        // compared and not pointers.
        bool operator==(const Row &o) const { return name == o.name && code == o.code; }
    };
    auto rows = [](const KtrValRow *t) {
        std::vector<Row> out;
        // A row with a null name ends each table; without it this loop would run past the end.
        for (; t->name != nullptr; t++)
            out.push_back({t->name, t->code});
        return out;
    };
    EXPECT_EQ(rows(val_keyframepathtype_Xpt), (std::vector<Row>{{"Enable", 0}, {"Disable", 1}}));
    // Row order is part of the check. Names repeat so that several codes decode to one text, while
    // a write uses the first row of the name: CCW is sent as 32 and not 160. Moving the rows with
    // codes 0 or 128 to the front would change what CW sends.
    EXPECT_EQ(rows(val_keyframepathtype_Hue),
              (std::vector<Row>{{"CW", 16}, {"CCW", 32}, {"Long", 48}, {"Short", 64}, {"CW", 144}, {"CCW", 160},
                                {"Long", 176}, {"Short", 192}, {"CW", 0}, {"CW", 128}}));
    // The second half repeats the names with bit 7 set, so 131 also reads as Linear. The plain
    // codes have to come first, because they are the ones a write sends.
    EXPECT_EQ(rows(val_keyframepathtype_Curve),
              (std::vector<Row>{{"Default", 0}, {"Off", 1}, {"Step", 2}, {"Linear", 3}, {"S-Curve", 4}, {"Spline", 5},
                                {"Default", 128}, {"Off", 129}, {"Step", 130}, {"Linear", 131}, {"S-Curve", 132},
                                {"Spline", 133}}));
    EXPECT_EQ(rows(val_keyframepathtype_Curve_nospline),
              (std::vector<Row>{{"Default", 0}, {"Off", 1}, {"Step", 2}, {"Linear", 3}, {"S-Curve", 4},
                                {"Default", 128}, {"Off", 129}, {"Step", 130}, {"Linear", 131}, {"S-Curve", 132}}));
    EXPECT_EQ(rows(val_keyframepathtype_Curve_offstep),
              (std::vector<Row>{{"Default", 0}, {"Off", 1}, {"Step", 2}, {"Default", 128}, {"Off", 129}, {"Step", 130}}));
}

TEST_F(KeyFrame, DecodedTextsFollowTheGroupsTable)
{
    struct Case {
        const char *path;
        uint8_t aid, group, byte;
        const char *text; // null: no row has the code (-1, empty)
    };
    // In group 18, 0xA3 reads as CCW from 0xA0, and 0x05 as CW because hue code 0 has a row of its
    // own. 0x55 leaves 0x50 (80), which no hue row has. Curve 0x45 is Spline whatever its hue
    // nibble, but code 5 has no text in group 137, whose table lacks the spline.
    const Case cases[] = {
        {"Key Frame@Path@M/E-1@Key1@Proc@Hue", 2, 18, 0x90, "CW"},
        {"Key Frame@Path@M/E-1@Key1@Proc@Hue", 2, 18, 0xA3, "CCW"},
        {"Key Frame@Path@M/E-1@Key1@Proc@Hue", 2, 18, 0x05, "CW"},
        {"Key Frame@Path@M/E-1@Key1@Proc@Hue", 2, 18, 0x55, nullptr},
        {"Key Frame@Path@M/E-1@Key1@Proc@Curve", 2, 18, 0x45, "Spline"},
        {"Key Frame@Path@M/E-1@Key1@Fill@Curve", 2, 137, 0x05, nullptr}, // no spline there
        {"Key Frame@Path@M/E-1@Key1@Fill@Curve", 2, 137, 0x44, "S-Curve"},
        {"Key Frame@Path@User2@Mon@Mon 8@Curve", 6, 101, 0x03, nullptr},
        {"Key Frame@Path@User2@Mon@Mon 8@Curve", 6, 101, 0x82, "Step"},
        {"Key Frame@Path@User2@Mon@Mon 8@Xpt", 6, 101, 0x01, "Disable"},
        {"Key Frame@Path@User2@Mon@Mon 8@Xpt", 6, 101, 0x02, nullptr},
    };
    for (const Case &c : cases) {
        // Several cases use the same path and item, so each starts afresh instead of inheriting
        // the byte of the case before it.
        swr_kit::reset_state();
        Subscription s;
        ASSERT_TRUE(subscribed(s, c.path)) << c.path;
        std::string leaf = c.path;
        // The last three letters pick the item: paths ending in "Xpt" report under 0x43, and those
        // ending in "Hue" or "rve" under 0x41.
        uint8_t cmd1 = leaf.substr(leaf.size() - 3) == "Xpt" ? 0x43 : 0x41;
        ASSERT_GE(report({0x21, cmd1, c.aid, c.group, c.byte}), 0) << c.path;
        int result = 0;
        EXPECT_EQ(decode(s, &result), c.text != nullptr ? c.text : "") << c.path;
        // Empty text alone is ambiguous, since an unchanged item also decodes to nothing. The
        // result -1 marks a code without a row.
        EXPECT_EQ(result, c.text != nullptr ? 0 : -1) << c.path;
    }
}

TEST_F(KeyFrame, UnchangedItemsGiveNothingUnlessTallyMode)
{
    Subscription s;
    ASSERT_TRUE(subscribed(s, "Key Frame@Path@M/E-3@Wipe/VQE Wipe@Wipe@Curve@Spline@Cont"));
    // The value is 16 bits with the high byte first: 0x12, 0x34 is 0x1234. Group 36 is the wipe
    // and parameter 3 is Cont.
    ASSERT_GE(report({0x21, 0x69, 0x04, 36, 0x03, 0x12, 0x34}), 0);
    EXPECT_EQ(decode(s), swr_kit::scale_text(0x1234, KF_SPLINE_SCALE));
    // From here on the stored value counts as delivered, so the next decode has no change to
    // report.
    sent(s);
    EXPECT_EQ(decode(s), "");
    // With tally mode on, the same unchanged value is reported again.
    TallyMode = 1;
    EXPECT_EQ(decode(s), swr_kit::scale_text(0x1234, KF_SPLINE_SCALE));
}

TEST_F(KeyFrame, VerbsOfThePathAndSplineLeaves)
{
    // A default request wraps the write command with its own length and no value: the outer 08
    // counts 20 85 01 04 21 C1 02 12, and the inner 04 counts 21 C1 02 12. A knob on a spline
    // parameter uses E1, while its default wraps E9. The step -2 travels as two's complement FF
    // FE, and the refused "cw" shows that value names are case sensitive.
    const PathCase cases[] = {
        {CMDID_ASSIGN, "Knob1#Key Frame@Path@M/E-1@Key1@Proc@Hue", 0, {"01 03 04 21 C1 02 12"}},
        {CMDID_DEFAULT, "Key Frame@Path@M/E-1@Key1@Proc@Hue", 0, {"01 03 08 20 85 01 04 21 C1 02 12"}},
        {CMDID_READ, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens", 0, {"01 03 05 21 69 02 12 01"}},
        {CMDID_ASSIGN, "Knob2#Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens", 0, {"01 03 05 21 E1 02 12 01"}},
        {CMDID_DEFAULT, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens", 0,
         {"01 03 09 20 85 01 05 21 E9 02 12 01"}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Cont#diff-2", 1, {"01 03 07 21 E9 02 12 03 FF FE"}},
        // refused texts: no number, trailing junk, a bad relative step
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens#abc", -1, {}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens#12x", -1, {}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens#", -1, {}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens#diff", -1, {}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Hue#cw", -1, {}},
        {CMDID_SET, "Key Frame@Path@M/E-1@Key1@Proc@Hue#", -1, {}},
    };
    expect_walks(cases);
    // An absolute value goes through scale type 65.
    for (const char *text : {"0", "12.5", "-7"}) {
        uint16_t code = 0;
        // The expected bytes come from the scale converter itself. This test therefore proves the
        // scale type and the byte order of the message, not the conversion. A zero return would
        // mean the text was not converted.
        ASSERT_NE(scv_asc2para(&code, text, KF_SPLINE_SCALE), 0) << text;
        char want[64];
        snprintf(want, sizeof want, "01 03 07 21 E9 02 12 01 %02X %02X", code >> 8, code & 0xFF);
        Walked w = walk(CMDID_SET, std::string("Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens#") + text);
        EXPECT_EQ(w.result, 0) << text;
        EXPECT_EQ(w.messages, std::vector<std::string>{want}) << text;
    }
}

TEST_F(KeyFrame, RefusedVerbsAndRegions)
{
    const CmdString_t *hue = row_at("Key Frame@Path@M/E-1@Key1@Proc@Hue");
    const CmdString_t *tens = row_at("Key Frame@Path@M/E-1@Key1@Proc@Curve@Spline@Tens");
    ASSERT_NE(hue, nullptr);
    ASSERT_NE(tens, nullptr);
    for (int verb : {CMDID_LOGIN, CMDID_LOGOUT, CMDID_UNKNOWN, CMDID_FIRSTREF, CMDID_LASTREF, CMDID_RAW}) {
        for (const CmdString_t *row : {hue, tens}) {
            // The record is made without walking a path, so the region, group and parameter that a
            // walk would supply are filled in by hand below.
            ClientCmdData_t r = swr_kit::make_record(row, verb, "CW");
            r.aid = 2;
            r.num_arg1 = 18;
            // 2 is the hue nibble of the path item; 1 is the Tens parameter of the spline.
            r.num_arg2 = row == hue ? 2 : 1;
            EXPECT_EQ(swr_kit::encode(r).result, -1) << row->name << " verb " << verb;
        }
    }
    // Regions 0 and 17 exist on no path: refused with a log line.
    nb_kit::TestLog log;
    // The two values just outside the valid range of 1-16.
    for (int aid : {0, 17}) {
        ClientCmdData_t r = swr_kit::make_record(hue, CMDID_GET);
        r.aid = static_cast<uint16_t>(aid);
        r.num_arg2 = 2;
        swr_kit::Encoded e = swr_kit::encode(r);
        EXPECT_EQ(e.result, -1);
        EXPECT_TRUE(e.messages.empty());
    }
    EXPECT_TRUE(log.has("ktr_enc_byte_keyframe_path: illegal key frame region [17]."));
    // The hue/curve item takes only the nibbles 2 and 3.
    ClientCmdData_t r = swr_kit::make_record(hue, CMDID_SET, "CW");
    // Region and group are valid here, which leaves num_arg2 as the sole reason for the refusal.
    r.aid = 2;
    r.num_arg1 = 18;
    r.num_arg2 = 4;
    EXPECT_EQ(swr_kit::encode(r).result, -1);
    EXPECT_TRUE(log.has("ktr_enc_convert_kf_pathtype: no table for cmd1 [0x41], num_arg2 [4]."));
    // Back to the valid hue nibble, so that the next refusal can come only from the unknown text.
    r.num_arg2 = 2;
    snprintf(r.value, sizeof r.value, "Sideways");
    EXPECT_EQ(swr_kit::encode(r).result, -1);
    EXPECT_TRUE(log.has("ktr_enc_convert_kf_pathtype: could not found [Sideways]."));
}

// ---- the other subtrees of the root ----------------------------------------

TEST_F(KeyFrame, UserEffectsProcessorWipeModes)
{
    const CmdString_t *mode = row_at("Key Frame@VQE User PGM@Transition Mode");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->commondata, 0x01000000u);
    EXPECT_EQ(mode->child, KeyFrameVqeWipePtn_tbl);
    ASSERT_EQ(rows_of(KeyFrameVqeWipePtn_tbl), 198);
    for (int i = 0; i < 198; i++) {
        const CmdString_t &r = KeyFrameVqeWipePtn_tbl[i];
        // The numbers run 101-199 and then 201-299, skipping 200. Index 98 is 199 and index 99 is
        // 201.
        int n = i < 99 ? 101 + i : 201 + (i - 99);
        EXPECT_EQ(std::string(r.name), std::to_string(n));
        // The two blocks have different offsets: 101-199 map to 1901-1999 and 201-299 to
        // 2901-2999.
        EXPECT_EQ(cd_value(&r, CD_NUMARG1), n < 200 ? n + 1800 : n + 2700) << r.name;
        EXPECT_EQ(r.cmd1, 0x70);
        EXPECT_EQ(r.cmd2, 0x0C);
        EXPECT_EQ(r.encfunc, vqe_enc_vqewipemode);
        EXPECT_EQ(r.decfunc, vqe_dec_vqewipemode);
    }
}

TEST_F(KeyFrame, RegionSelection)
{
    // The table keeps its name as the menu knows it.
    EXPECT_EQ(row_at("Key Frame@Region Select")->child, KeyFrameRegionSelecte_tbl);
    const CmdString_t *ref = row_at("Key Frame@Region Select@Ref Region Set");
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(cd_value(ref, CD_AID), 11);
    EXPECT_EQ(ref->cmd1, 0x15);
    EXPECT_EQ(ref->encfunc, pnl_enc_byte_std);
    EXPECT_EQ(ref->decfunc, pnl_dec_byte_std);
    const CmdString_t *enable = row_at("Key Frame@Region Select@Region Enable");
    ASSERT_NE(enable, nullptr);
    EXPECT_EQ(cd_value(enable, CD_AID), 11);
    ASSERT_EQ(enable->child, KeyFrameRegionEnable_tbl);
    // The list follows the table row by row, because the loop below compares by index. The numbers
    // are one less than the region numbers of the path menu: P/P is 0 here and 1 there, and USER1
    // is 4 here and 5 there.
    std::vector<std::pair<std::string, int>> want = {{"P/P", 0}, {"M/E1", 1}, {"M/E2", 2}, {"M/E3", 3}};
    for (int n = 1; n <= 8; n++)
        want.emplace_back("USER" + std::to_string(n), 3 + n);
    // VQE1-VQE12 are 0x20-0x2B.
    for (int n = 1; n <= 12; n++)
        want.emplace_back("VQE" + std::to_string(n), 0x1F + n);
    // 0x44 has no row: the numbers jump from RTR at 0x43 to MACRO at 0x45.
    for (auto p : std::vector<std::pair<std::string, int>>{{"P-BUS", 0x40}, {"GPI", 0x41}, {"SP", 0x42}, {"RTR", 0x43},
                                                           {"MACRO", 0x45}})
        want.push_back(p);
    // DEV1-DEV12 are 0x60-0x6B.
    for (int n = 1; n <= 12; n++)
        want.emplace_back("DEV" + std::to_string(n), 0x5F + n);
    // The sub regions take 12-15, directly after USER8 at 11, although their rows stand near the
    // end of the table.
    for (auto p : std::vector<std::pair<std::string, int>>{
             {"P/P SUB", 12}, {"M/E1 SUB", 13}, {"M/E2 SUB", 14}, {"M/E3 SUB", 15}, {"NO ASSIGN", 0xFF}})
        want.push_back(p);
    // 4 + 8 + 12 + 5 + 12 + 5 = 46. Both sizes are asserted before the loop because it uses one
    // index for the list and the table.
    ASSERT_EQ(want.size(), 46u);
    ASSERT_EQ(rows_of(KeyFrameRegionEnable_tbl), 46);
    for (size_t i = 0; i < want.size(); i++) {
        const CmdString_t &r = KeyFrameRegionEnable_tbl[i];
        EXPECT_EQ(r.name, want[i].first);
        EXPECT_EQ(cd_value(&r, CD_NUMARG1), want[i].second) << r.name;
        EXPECT_EQ(r.cmd1, 0x16) << r.name;
        EXPECT_EQ(r.encfunc, pnl_enc_byte_std_with_numarg1);
        EXPECT_EQ(r.decfunc, pnl_dec_byte_std);
    }
    // The panel message of one of them.
    Walked w = walk(CMDID_SET, "Key Frame@Region Select@Region Enable@DEV3#true");
    EXPECT_EQ(w.result, 0);
    // 0x0B is the CD_AID 11 of the parent row, 0x16 the row's command, 0x62 the number of DEV3
    // (0x5F + 3) and the last 01 the value true.
    EXPECT_EQ(w.messages, std::vector<std::string>{"00 04 00 06 00 0B 80 16 62 01"});
}

// ---- default key-frame duration --------------------------------------------------

TEST_F(KeyFrame, DefaultDurationOfTheSwitcher)
{
    // Whatever row the Engineering Setup path ends on, the item is
    // [0x20][0x11][0x54] on the switcher.
    CmdString_t row{"KTR", commondata(CD_NUMARG1, 0), 0, 0, nullptr, sys_enc_kfduration, nullptr, -1, 0x0006, 0, 0};
    struct Case {
        int verb;
        const char *value;
        int result;
        std::vector<std::string> messages;
    };
    // The duration is sent as four bytes, high byte first: 300 is 00 00 01 2C. Nine digits are the
    // limit, so 999999999 (3B 9A C9 FF) passes and 1000000000 is refused, as are a sign, trailing
    // letters and an empty text. Reads use 0x11 and writes 0x91.
    const Case cases[] = {
        {CMDID_PUT, "300", 0, {"01 03 07 20 91 54 00 00 01 2C"}},
        {CMDID_SET, "0", 0, {"01 03 07 20 91 54 00 00 00 00"}},
        {CMDID_SET, "999999999", 0, {"01 03 07 20 91 54 3B 9A C9 FF"}},
        {CMDID_GET, "", 0, {"01 03 03 20 11 54"}},
        {CMDID_INITREAD, "", 0, {"01 03 03 20 11 54"}},
        {CMDID_ASSIGN, "", -1, {}},
        {CMDID_DEFAULT, "", -1, {}},
        {CMDID_RAW, "", -1, {}},
        {CMDID_PUT, "-1", -1, {}},
        {CMDID_PUT, "30x", -1, {}},
        {CMDID_PUT, "", -1, {}},
        {CMDID_PUT, "1000000000", -1, {}},
    };
    for (const Case &c : cases) {
        ClientCmdData_t r = swr_kit::make_record(&row, c.verb, c.value);
        // Both fields are cleared first, so the values checked at the end must have been set by
        // the encoder.
        r.ea = 0;
        r.pid = 0;
        swr_kit::Encoded e = swr_kit::encode(r);
        EXPECT_EQ(e.result, c.result) << c.verb << " " << c.value;
        std::vector<std::string> got;
        // Messages are gathered only from an accepted request. A refused one compares an empty
        // list, and its result carries the check.
        if (e.result >= 0)
            for (const Bytes &m : e.messages)
                got.push_back(hex(m));
        EXPECT_EQ(got, c.messages) << c.verb << " " << c.value;
        if (e.result >= 0) {
            // The subscription of the row reads the setup region.
            EXPECT_EQ(r.ea, 0x20);
            EXPECT_EQ(r.pid, 3);
            // The record must refer to this very row object, so addresses are compared.
            EXPECT_EQ(r.cmdargp, &row);
        }
    }
}

} // namespace
