// Combiner priority pages: the button and knob tables, the greying by model
// at creation and the tally handlers that grey the manual priority buttons
// while an automatic ordering is on.
#include "tests/qx2/support/glbeff_page_kit.h"

#include "qx2/runtime/dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace glbeff_page_kit;

// ---- tables, row by row
struct BtRow {
    // One-based cell number on a grid of 16 columns, so each new grid row starts at 1, 17, 33 or
    // 49.
    int id;
    // The group is null for Auto, Mix and Depth. The channel buttons of one priority level share a
    // group name.
    const char *caption, *group;
    // In these tables the value is 2 for buttons that belong to a group and 1 for those without
    // one.
    int type;
    const char *command;
    // Null for a button without knobs.
    const KnobDef *knob;
};

// Compares a button table with the expected rows by position, so the rows must be listed in table
// order. An ASSERT here leaves only this function: the calling test goes on to its next table, and
// the name in the message tells which table failed.
void check_table(const char *name, const ButtonDef *t, const std::vector<BtRow> &rows)
{
    size_t n = table_rows(t);
    // Has to stop the check on a mismatch, because the loop indexes both sides with the same i and
    // would run past the end of the shorter one.
    ASSERT_EQ(n, rows.size()) << name;
    for (size_t i = 0; i < n; i++) {
        const BtRow &r = rows[i];
        // Puts the table name and button id into each failure below, including those raised inside
        // check_button, which knows neither the table nor the row list.
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(r.id));
        check_button(t[i], r.id, r.caption, r.group, r.type, r.command, nullptr);
        // The table stores the knob table's address as an integer, hence the cast. This compares
        // identity, not content: a different knob table with equal rows would fail.
        EXPECT_EQ(t[i].knob, reinterpret_cast<intptr_t>(r.knob));
        // The grid cell of the id.
        int c = (r.id - 1) % 16, row = (r.id - 1) / 16;
        // Cells are 84 by 65 and repeat every 98 across and 88 down. For id 35, c is 34 % 16 = 2
        // and row is 34 / 16 = 2, which gives x 308 to 392 and y 360 to 425.
        EXPECT_EQ(t[i].x1, 112 + 98 * c);
        EXPECT_EQ(t[i].x2, 196 + 98 * c);
        EXPECT_EQ(t[i].y1, 184 + 88 * row);
        EXPECT_EQ(t[i].y2, 249 + 88 * row);
    }
}

// A page for two channels has Auto, Mix and Depth at 19, 20 and 21; one for three channels has
// them at 20, 21 and 22. The greying cases further down rely on this: Depth is id 21 on the first
// kind and 22 on the second.
TEST(GlbeffCombinerTables, TwoAndThreeChannels)
{
    check_table("ch12", bt_globaleffect_ch14_combinerch12,
                {{17, "Ch1", "@Priority1", 2, "~@Priority1#Ch1", nullptr},
                 {18, "Ch2", "@Priority1", 2, "~@Priority1#Ch2", nullptr},
                 {19, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {20, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch12_mix},
                 {21, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch12_depth},
                 {33, "Ch1", "@Priority2", 2, "~@Priority2#Ch1", nullptr},
                 {34, "Ch2", "@Priority2", 2, "~@Priority2#Ch2", nullptr}});
    // The third channel moves Auto, Mix and Depth one column to the right and adds a third
    // priority level, which starts at id 49.
    check_table("ch123", bt_globaleffect_ch14_combinerch123,
                {{17, "Ch1", "@Priority1", 2, "~@Priority1#Ch1", nullptr},
                 {18, "Ch2", "@Priority1", 2, "~@Priority1#Ch2", nullptr},
                 {19, "Ch3", "@Priority1", 2, "~@Priority1#Ch3", nullptr},
                 {20, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {21, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch123_mix},
                 {22, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch123_depth},
                 {33, "Ch1", "@Priority2", 2, "~@Priority2#Ch1", nullptr},
                 {34, "Ch2", "@Priority2", 2, "~@Priority2#Ch2", nullptr},
                 {35, "Ch3", "@Priority2", 2, "~@Priority2#Ch3", nullptr},
                 {49, "Ch1", "@Priority3", 2, "~@Priority3#Ch1", nullptr},
                 {50, "Ch2", "@Priority3", 2, "~@Priority3#Ch2", nullptr},
                 {51, "Ch3", "@Priority3", 2, "~@Priority3#Ch3", nullptr}});
    // Same ids as the Ch1 and Ch2 page. Only the channel names in captions and commands, and the
    // knob tables, differ.
    check_table("ch23", bt_globaleffect_ch14_combinerch23,
                {{17, "Ch2", "@Priority1", 2, "~@Priority1#Ch2", nullptr},
                 {18, "Ch3", "@Priority1", 2, "~@Priority1#Ch3", nullptr},
                 {19, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {20, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch23_mix},
                 {21, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch23_depth},
                 {33, "Ch2", "@Priority2", 2, "~@Priority2#Ch2", nullptr},
                 {34, "Ch3", "@Priority2", 2, "~@Priority2#Ch3", nullptr}});
    check_table("ch234", bt_globaleffect_ch14_combinerch234,
                {{17, "Ch2", "@Priority1", 2, "~@Priority1#Ch2", nullptr},
                 {18, "Ch3", "@Priority1", 2, "~@Priority1#Ch3", nullptr},
                 {19, "Ch4", "@Priority1", 2, "~@Priority1#Ch4", nullptr},
                 {20, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {21, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch234_mix},
                 {22, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch234_depth},
                 {33, "Ch2", "@Priority2", 2, "~@Priority2#Ch2", nullptr},
                 {34, "Ch3", "@Priority2", 2, "~@Priority2#Ch3", nullptr},
                 {35, "Ch4", "@Priority2", 2, "~@Priority2#Ch4", nullptr},
                 {49, "Ch2", "@Priority3", 2, "~@Priority3#Ch2", nullptr},
                 {50, "Ch3", "@Priority3", 2, "~@Priority3#Ch3", nullptr},
                 {51, "Ch4", "@Priority3", 2, "~@Priority3#Ch4", nullptr}});
    check_table("ch34", bt_globaleffect_ch14_combinerch34,
                {{17, "Ch3", "@Priority1", 2, "~@Priority1#Ch3", nullptr},
                 {18, "Ch4", "@Priority1", 2, "~@Priority1#Ch4", nullptr},
                 {19, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {20, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch34_mix},
                 {21, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch34_depth},
                 {33, "Ch3", "@Priority2", 2, "~@Priority2#Ch3", nullptr},
                 {34, "Ch4", "@Priority2", 2, "~@Priority2#Ch4", nullptr}});
    // The Ch5-Ch8 shapes with Ch5 to Ch8.
    check_table("ch56", bt_globaleffect_ch58_combinerch56,
                {{17, "Ch5", "@Priority1", 2, "~@Priority1#Ch5", nullptr},
                 {18, "Ch6", "@Priority1", 2, "~@Priority1#Ch6", nullptr},
                 {19, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {20, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch56_mix},
                 {21, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch56_depth},
                 {33, "Ch5", "@Priority2", 2, "~@Priority2#Ch5", nullptr},
                 {34, "Ch6", "@Priority2", 2, "~@Priority2#Ch6", nullptr}});
    // The commands name the real channels, Ch6 to Ch8, and do not count from Ch1 as the dual
    // processor pages do.
    check_table("ch678", bt_globaleffect_ch58_combinerch678,
                {{17, "Ch6", "@Priority1", 2, "~@Priority1#Ch6", nullptr},
                 {18, "Ch7", "@Priority1", 2, "~@Priority1#Ch7", nullptr},
                 {19, "Ch8", "@Priority1", 2, "~@Priority1#Ch8", nullptr},
                 {20, "Auto", nullptr, 1, "~@Auto#*", nullptr},
                 {21, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch678_mix},
                 {22, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch678_depth},
                 {33, "Ch6", "@Priority2", 2, "~@Priority2#Ch6", nullptr},
                 {34, "Ch7", "@Priority2", 2, "~@Priority2#Ch7", nullptr},
                 {35, "Ch8", "@Priority2", 2, "~@Priority2#Ch8", nullptr},
                 {49, "Ch6", "@Priority3", 2, "~@Priority3#Ch6", nullptr},
                 {50, "Ch7", "@Priority3", 2, "~@Priority3#Ch7", nullptr},
                 {51, "Ch8", "@Priority3", 2, "~@Priority3#Ch8", nullptr}});
}

// With two combiners, the first takes columns one to three and the second columns four to six.
// Each Depth sits in the third grid row below its own Auto and Mix, so 51 belongs to Combiner1
// (19, 35, 51) and 54 to Combiner2 (22, 38, 54).
TEST(GlbeffCombinerTables, TwoCombinersAndFourChannels)
{
    check_table("ch1234", bt_globaleffect_ch14_combinerch1234,
                {{17, "Ch1", "@Combiner1 Priority1", 2, "~@Combiner1 Priority1#Ch1", nullptr},
                 {18, "Ch2", "@Combiner1 Priority1", 2, "~@Combiner1 Priority1#Ch2", nullptr},
                 {19, "Combiner1\nAuto", nullptr, 1, "~@Combiner1 Auto#*", nullptr},
                 {20, "Ch3", "@Combiner2 Priority1", 2, "~@Combiner2 Priority1#Ch3", nullptr},
                 {21, "Ch4", "@Combiner2 Priority1", 2, "~@Combiner2 Priority1#Ch4", nullptr},
                 {22, "Combiner2\nAuto", nullptr, 1, "~@Combiner2 Auto#*", nullptr},
                 {33, "Ch1", "@Combiner1 Priority2", 2, "~@Combiner1 Priority2#Ch1", nullptr},
                 {34, "Ch2", "@Combiner1 Priority2", 2, "~@Combiner1 Priority2#Ch2", nullptr},
                 {35, "Combiner1\nMix", nullptr, 1, "~@Combiner1 Mix#*", nb_globaleffect_combinerch1234_combiner1mix},
                 {36, "Ch3", "@Combiner2 Priority2", 2, "~@Combiner2 Priority2#Ch3", nullptr},
                 {37, "Ch4", "@Combiner2 Priority2", 2, "~@Combiner2 Priority2#Ch4", nullptr},
                 {38, "Combiner2\nMix", nullptr, 1, "~@Combiner2 Mix#*", nb_globaleffect_combinerch1234_combiner2mix},
                 {51, "Combiner1\nDepth", nullptr, 1, "~@Combiner1 Depth#*",
                  nb_globaleffect_combinerch1234_combiner1depth},
                 {54, "Combiner2\nDepth", nullptr, 1, "~@Combiner2 Depth#*",
                  nb_globaleffect_combinerch1234_combiner2depth}});
    // The four-channel page is regular enough to build in a loop. Unlike the other tables it
    // starts at id 1, since its four priority levels fill all four grid rows.
    std::vector<BtRow> four;
    const char *ch[4] = {"Ch1", "Ch2", "Ch3", "Ch4"};
    const char *pr[4] = {"Priority1", "Priority2", "Priority3", "Priority4"};
    // BtRow keeps bare pointers, so the strings behind them must live at least until check_table
    // has run. Strings local to the loop body would leave the rows dangling.
    static std::string groups[4], cmds[4][4];
    for (int r = 0; r < 4; r++) {
        groups[r] = std::string("@") + pr[r];
        for (int c = 0; c < 4; c++) {
            cmds[r][c] = std::string("~@") + pr[r] + "#" + ch[c];
            // For r = 2 and c = 1 the id is 1 + 32 + 1 = 34: caption Ch2, group @Priority3,
            // command ~@Priority3#Ch2.
            four.push_back({1 + 16 * r + c, ch[c], groups[r].c_str(), 2, cmds[r][c].c_str(), nullptr});
        }
        // The extra button takes the fifth column of its row: Auto 5, Mix 21, Depth 37. It is
        // appended after the row's four channels to keep ids ascending, as the comparison by
        // position needs.
        if (r == 0)
            four.push_back({5, "Auto", nullptr, 1, "~@Auto#*", nullptr});
        if (r == 1)
            four.push_back({21, "Mix", nullptr, 1, "~@Mix#*", nb_globaleffect_combinerch1234_4ch_mix});
        if (r == 2)
            four.push_back({37, "Depth", nullptr, 1, "~@Depth#*", nb_globaleffect_combinerch1234_4ch_depth});
    }
    check_table("ch4ch", bt_globaleffect_ch14_combinerch4ch, four);
}

// Commands on these pages are full paths, and each pair counts its own channels from Ch1. The
// button with caption Ch3 therefore sends Priority1#Ch1 under Ch3-Ch4, and Ch6 sends #Ch2 under
// Ch5-Ch6. Caption and command differ on purpose in these rows.
TEST(GlbeffCombinerTables, DualProcessor)
{
    check_table("ch14 dp", bt_globaleffect_ch14_combiner_dp,
                {{17, "Ch1", "@Combiner1 Priority1", 2, "Global Effect@Ch1-Ch2@Combiner Priority@Priority1#Ch1", nullptr},
                 {18, "Ch2", "@Combiner1 Priority1", 2, "Global Effect@Ch1-Ch2@Combiner Priority@Priority1#Ch2", nullptr},
                 {19, "Combiner1\nAuto", nullptr, 1, "Global Effect@Ch1-Ch2@Combiner Priority@Auto#*", nullptr},
                 {20, "Ch3", "@Combiner2 Priority1", 2, "Global Effect@Ch3-Ch4@Combiner Priority@Priority1#Ch1", nullptr},
                 {21, "Ch4", "@Combiner2 Priority1", 2, "Global Effect@Ch3-Ch4@Combiner Priority@Priority1#Ch2", nullptr},
                 {22, "Combiner2\nAuto", nullptr, 1, "Global Effect@Ch3-Ch4@Combiner Priority@Auto#*", nullptr},
                 {33, "Ch1", "@Combiner1 Priority2", 2, "Global Effect@Ch1-Ch2@Combiner Priority@Priority2#Ch1", nullptr},
                 {34, "Ch2", "@Combiner1 Priority2", 2, "Global Effect@Ch1-Ch2@Combiner Priority@Priority2#Ch2", nullptr},
                 {35, "Combiner1\nMix", nullptr, 1, "Global Effect@Ch1-Ch2@Combiner Priority@Mix#*",
                  nb_globaleffect_combinerch12_mix_dp},
                 {36, "Ch3", "@Combiner2 Priority2", 2, "Global Effect@Ch3-Ch4@Combiner Priority@Priority2#Ch1", nullptr},
                 {37, "Ch4", "@Combiner2 Priority2", 2, "Global Effect@Ch3-Ch4@Combiner Priority@Priority2#Ch2", nullptr},
                 {38, "Combiner2\nMix", nullptr, 1, "Global Effect@Ch3-Ch4@Combiner Priority@Mix#*",
                  nb_globaleffect_combinerch34_mix_dp},
                 {51, "Combiner1\nDepth", nullptr, 1, "Global Effect@Ch1-Ch2@Combiner Priority@Depth#*",
                  nb_globaleffect_combinerch12_depth_dp},
                 {54, "Combiner2\nDepth", nullptr, 1, "Global Effect@Ch3-Ch4@Combiner Priority@Depth#*",
                  nb_globaleffect_combinerch34_depth_dp}});
    // A single pair, so the layout and group names are those of a two-channel page, while the
    // commands keep the full pair path.
    check_table("ch56 dp", bt_globaleffect_ch56_combiner_dp,
                {{17, "Ch5", "@Priority1", 2, "Global Effect@Ch5-Ch6@Combiner Priority@Priority1#Ch1", nullptr},
                 {18, "Ch6", "@Priority1", 2, "Global Effect@Ch5-Ch6@Combiner Priority@Priority1#Ch2", nullptr},
                 {19, "Auto", nullptr, 1, "Global Effect@Ch5-Ch6@Combiner Priority@Auto#*", nullptr},
                 {20, "Mix", nullptr, 1, "Global Effect@Ch5-Ch6@Combiner Priority@Mix#*",
                  nb_globaleffect_combinerch56_mix_dp},
                 {21, "Depth", nullptr, 1, "Global Effect@Ch5-Ch6@Combiner Priority@Depth#*",
                  nb_globaleffect_combinerch56_depth_dp},
                 {33, "Ch5", "@Priority2", 2, "Global Effect@Ch5-Ch6@Combiner Priority@Priority2#Ch1", nullptr},
                 {34, "Ch6", "@Priority2", 2, "Global Effect@Ch5-Ch6@Combiner Priority@Priority2#Ch2", nullptr}});
}

// One expected knob, picked out of its table by id.
struct KnobRow {
    const KnobDef *table;
    // The knob's own id within its table, not a position and not the id of the button that owns
    // the table.
    int id;
    const char *caption;
    double first, second;
    // The button's item followed by the knob's name, so Mix2 under Mix is ~@Mix@Mix2. The tally
    // cases later use this longer form as a path that must not count as a combiner switch.
    const char *command;
};
// A selection of knobs, not full tables: it takes first, second and third knobs, and both the
// short and the full path form.
const KnobRow kKnobs[] = {
    {nb_globaleffect_combinerch12_mix, 1, "Mix", 0, 100, "~@Mix@Mix"},
    {nb_globaleffect_combinerch12_depth, 1, "Soft", 0, 100, "~@Depth@Soft"},
    {nb_globaleffect_combinerch123_mix, 2, "Mix2", 0, 100, "~@Mix@Mix2"},
    {nb_globaleffect_combinerch234_depth, 2, "Soft2", 0, 100, "~@Depth@Soft2"},
    {nb_globaleffect_combinerch1234_combiner2mix, 1, "Mix2", 0, 100, "~@Combiner2 Mix@Mix2"},
    {nb_globaleffect_combinerch1234_combiner1depth, 1, "Soft1", 0, 100, "~@Combiner1 Depth@Soft1"},
    {nb_globaleffect_combinerch1234_4ch_mix, 3, "Mix3", 0, 100, "~@Mix@Mix3"},
    {nb_globaleffect_combinerch1234_4ch_depth, 3, "Soft3", 0, 100, "~@Depth@Soft3"},
    {nb_globaleffect_combinerch34_depth_dp, 1, "Soft", 0, 100, "Global Effect@Ch3-Ch4@Combiner Priority@Depth@Soft"},
    {nb_globaleffect_combinerch78_mix_dp, 1, "Mix", 0, 100, "Global Effect@Ch7-Ch8@Combiner Priority@Mix@Mix"},
    {nb_globaleffect_combinerch5678_combiner1mix, 1, "Mix1", 0, 100, "~@Combiner1 Mix@Mix1"},
};

TEST(GlbeffCombinerTables, Knobs)
{
    for (const KnobRow &k : kKnobs) {
        const KnobDef *row = nullptr;
        // A knob table ends at its first row whose id is not positive. Without that row the walk
        // would run off the end. If an id occurred twice, the last one would be checked.
        for (const KnobDef *p = k.table; p->id > 0; p++)
            if (p->id == k.id)
                row = p;
        // Guards the dereferences below. A missing knob also ends the test, so later entries of
        // kKnobs are then not looked at.
        ASSERT_NE(row, nullptr) << k.command;
        EXPECT_STREQ(row->caption, k.caption);
        // Expected of every knob listed, so it is a constant here and not a field of KnobRow.
        EXPECT_EQ(row->format, 2);
        EXPECT_EQ(row->first, k.first);
        EXPECT_EQ(row->second, k.second);
        EXPECT_STREQ(row->command, k.command);
    }
}

// ---- greying at creation
Vqe model(int m0, int m1 = 4, int links = 0)
{
    // Builds a system from m0, the model behind Ch1-Ch4, and m1, the model behind Ch5-Ch8. A
    // Ch5-Ch8 case therefore varies the second argument.
    Vqe v;
    v.m0 = m0;
    v.m1 = m1;
    // An OR of link bits between neighbouring channels. The bits decide which combiner page opens:
    // L12 | L23 leads to the three-channel row 4211.200, L12 | L34 to the two-combiner row
    // 4211.600.
    v.links = links;
    // Model 5 cases also need these processor types; they are the ones expected to land on row
    // 4211.800.
    if (m0 == 5)
        v.types = {32, 32};
    return v;
}
// Builds a dual processor system. The values dp0 to dp3 are the models of the pairs Ch1-Ch2,
// Ch3-Ch4, Ch5-Ch6 and Ch7-Ch8, in that order.
Vqe dual(int n, int dp0, int dp1, int dp2, int dp3)
{
    Vqe v;
    v.dpdl = 1;
    // Only n sets how many processors are present. All four pair models are filled in regardless,
    // so a case with n = 1 shows that a side is greyed for its missing processor and not for its
    // model.
    v.types.assign(n, 4);
    v.dp_models[0] = dp0;
    v.dp_models[1] = dp1;
    v.dp_models[2] = dp2;
    v.dp_models[3] = dp3;
    return v;
}
// The same system with d3 set, which takes the request to rows 4211.1000 and 4221.1000 instead of
// the .100 ones.
Vqe threed(int m0, int m1 = 4)
{
    Vqe v = model(m0, m1);
    v.d3 = 1;
    return v;
}

// One system, the page asked for, and what the page must look like as soon as it is open.
struct CreateCase {
    const char *name;
    Vqe vqe;
    // The request is what open_with is given, and row is the page it must resolve to. They can be
    // equal, as in the 4221.900 cases.
    uint32_t request, row;
    // The complete list in ascending order, since it is compared as a whole: one extra greyed
    // button fails the case just as a missing one does.
    std::vector<int> greyed;
    std::vector<int> hidden;
};

const CreateCase kCreate[] = {
    {"4211.100 model 1", model(1), 0x42110000, 0x42110100, {}, {}},
    {"4211.100 model 2", model(2), 0x42110000, 0x42110100, {}, {}},
    {"4211.100 model 0", model(0), 0x42110000, 0x42110100, {21}, {}},
    {"4211.100 model 4", model(4), 0x42110000, 0x42110100, {21}, {}},
    {"4211.800 model 5 hides Depth", model(5), 0x42110000, 0x42110800, {}, {21}},
    {"4211.1000 model 3", threed(3), 0x42110000, 0x42111000, {21}, {}},
    {"4221.100 model 0 of the second", model(1, 0), 0x42210000, 0x42210100, {21}, {}},
    {"4221.100 model 2 of the second", model(0, 2), 0x42210000, 0x42210100, {}, {}},
    {"4221.1000 model 4", threed(1, 4), 0x42210000, 0x42211000, {21}, {}},
    {"4211.200 model 0", model(0, 4, L12 | L23), 0x42110000, 0x42110200, {22}, {}},
    {"4211.400 model 1", model(1, 4, L23 | L34), 0x42110000, 0x42110400, {}, {}},
    {"4221.200 model 3", model(1, 3, L56 | L67), 0x42210000, 0x42210200, {22}, {}},
    {"4221.400 model 2", model(0, 2, L67 | L78), 0x42210000, 0x42210400, {}, {}},
    {"4211.300 model 4", model(4, 4, L23), 0x42110000, 0x42110300, {21}, {}},
    {"4211.500 model 2", model(2, 4, L34), 0x42110000, 0x42110500, {}, {}},
    {"4221.300 model 0", model(1, 0, L67), 0x42210000, 0x42210300, {21}, {}},
    {"4221.500 model 4", model(1, 4, L78), 0x42210000, 0x42210500, {21}, {}},
    {"4211.600 model 0", model(0, 4, L12 | L34), 0x42110000, 0x42110600, {51, 54}, {}},
    {"4221.600 model 1", model(0, 1, L56 | L78), 0x42210000, 0x42210600, {}, {}},
    {"4211.700 model 3", model(3, 4, L12 | L23 | L34), 0x42110000, 0x42110700, {37}, {}},
    {"4221.700 model 4", model(1, 4, L56 | L67 | L78), 0x42210000, 0x42210700, {37}, {}},
    {"4211.900 both pairs with Depth", dual(2, 1, 2, 0, 0), 0x42110000, 0x42110900, {}, {}},
    {"4211.900 Ch1-Ch2 without Depth", dual(2, 0, 2, 1, 1), 0x42110000, 0x42110900, {51}, {}},
    {"4211.900 Ch3-Ch4 without Depth", dual(2, 1, 4, 1, 1), 0x42110000, 0x42110900, {54}, {}},
    {"4211.900 with one processor greys the Combiner2 side", dual(1, 1, 1, 1, 1), 0x42110000, 0x42110900,
     {20, 21, 22, 36, 37, 38, 54}, {}},
    {"4221.800 Ch7-Ch8 without Depth", dual(4, 1, 1, 1, 0), 0x42210000, 0x42210800, {54}, {}},
    {"4221.800 with two processors greys both sides", dual(2, 1, 1, 1, 1), 0x42210000, 0x42210800,
     {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 51, 54}, {}},
    {"4221.800 with three processors greys Ch7-Ch8", dual(3, 1, 1, 1, 1), 0x42210000, 0x42210800,
     {20, 21, 22, 36, 37, 38, 54}, {}},
    {"4221.900 Ch5-Ch6 without Depth", dual(2, 1, 1, 4, 1), 0x42210900, 0x42210900, {21}, {}},
    {"4221.900 Ch5-Ch6 with Depth", dual(2, 0, 0, 2, 0), 0x42210900, 0x42210900, {}, {}},
};

// WithParamInterface adds the parameter to the existing page fixture, which keeps the same set-up
// usable by tests without parameters.
class GlbeffCombinerCreate : public glbeff_page_kit::Fixture, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(GlbeffCombinerCreate, GreysByModel)
{
    const CreateCase &c = GetParam();
    // Stops here on a wrong page, because the ids below mean different buttons on different pages.
    ASSERT_EQ(open_with(c.vqe, c.request), c.row) << c.name;
    EXPECT_EQ(glbeff_page_kit::greyed(), c.greyed) << c.name;
    std::vector<int> hidden;
    // Covers the four grid rows of 16 cells. State 2 is the hidden state, which the greyed list
    // does not include: Depth of model 5 appears here and not there.
    for (int id = 1; id <= 64; id++)
        if (glbeff_page_kit::state(id) == 2)
            hidden.push_back(id);
    EXPECT_EQ(hidden, c.hidden) << c.name;
}

// Makes each row of kCreate a test of its own, so one failing system does not stop the others.
INSTANTIATE_TEST_SUITE_P(Rows, GlbeffCombinerCreate, ::testing::ValuesIn(kCreate));

// ---- tally handlers
struct Tally {
    // A notification as path#value.
    const char *line;
    std::vector<int> greyed; // after the line
};
// A page to open and the tally lines it then receives.
struct HandlerCase {
    const char *name;
    Vqe vqe;
    uint32_t request;
    // Order matters: the page keeps the flags of earlier lines, so each expected list depends on
    // all lines before it.
    std::vector<Tally> tallies;
};

// Macros, so that the compiler can join them with the literal that follows: P14 "Mix#true" becomes
// one string. A constant pointer could not be joined that way.
#define P14 "Global Effect@Ch1-Ch4@Combiner Priority@"
#define P58 "Global Effect@Ch5-Ch8@Combiner Priority@"
// The manual priority buttons of a two-channel page. Both lists must stay above kHandlers, which
// copies them during its own initialisation; globals of one source file are initialised in the
// order they are defined.
const std::vector<int> kTwo = {17, 18, 33, 34};
const std::vector<int> kThree = {17, 18, 19, 33, 34, 35, 49, 50, 51};

// A line stores its flag, but the buttons change only on the page's last item: Depth for models 1
// and 2, otherwise Mix. They are then greyed if a stored flag is true. For model 4, Auto#true
// changes nothing, Mix#false greys 17, 18, 33 and 34 because Auto is set, Auto#false leaves them,
// and the next Mix#false frees them. In the case of ignored values Auto is true first, so a Mix
// line wrongly read as false would show up as greying.
const HandlerCase kHandlers[] = {
    {"model 1: Mix alone greys nothing until Depth arrives", model(1), 0x42110000,
     {{P14 "Mix#true", {}}, {P14 "Depth#false", kTwo}, {P14 "Mix#false", kTwo}, {P14 "Depth#false", {}}}},
    {"model 0: Depth never changes the greying, Mix does", model(0), 0x42110000,
     {{P14 "Depth#true", {21}}, {P14 "Mix#true", {17, 18, 21, 33, 34}}, {P14 "Depth#false", {17, 18, 21, 33, 34}},
      {P14 "Mix#false", {21}}}},
    {"Auto and Mix both false enable again", model(4), 0x42110000,
     {{P14 "Auto#true", {21}}, {P14 "Mix#false", {17, 18, 21, 33, 34}}, {P14 "Auto#false", {17, 18, 21, 33, 34}},
      {P14 "Mix#false", {21}}}},
    {"values other than true/false are ignored", model(0), 0x42110000,
     {{P14 "Auto#true", {21}}, {P14 "Mix#maybe", {21}}, {P14 "Mix#TRUE", {21}}, {P14 "Mix#", {21}},
      {P14 "Mix@Mix#50.00", {21}}}},
    {"4211.800: Depth ignored while the first processor is model 5", model(5), 0x42110000,
     {{P14 "Auto#true", {}}, {P14 "Mix#false", kTwo}, {P14 "Depth#true", kTwo}, {P14 "Auto#false", kTwo},
      {P14 "Mix#false", {}}}},
    {"three channels", model(2, 4, L12 | L23), 0x42110000,
     {{P14 "Auto#true", {}}, {P14 "Depth#false", kThree}, {P14 "Auto#false", kThree}, {P14 "Depth#false", {}}}},
    {"two combiners: Combiner2 greys its own buttons", model(0, 4, L12 | L34), 0x42110000,
     {{P14 "Combiner2 Mix#true", {20, 21, 36, 37, 51, 54}},
      {P14 "Combiner1 Auto#true", {20, 21, 36, 37, 51, 54}},
      {P14 "Combiner1 Mix#false", {17, 18, 20, 21, 33, 34, 36, 37, 51, 54}},
      {P14 "Combiner2 Mix#false", {17, 18, 33, 34, 51, 54}}}},
    {"four channels", model(0, 4, L12 | L23 | L34), 0x42110000,
     {{P14 "Mix#true", {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 37, 49, 50, 51, 52}},
      {P14 "Mix#false", {37}}}},
    {"Ch5-Ch8 uses the second processor's model", model(0, 1, L56), 0x42210000,
     {{P58 "Mix#true", {}}, {P58 "Depth#false", kTwo}}},
    {"pairs: Ch7-Ch8 never changes Ch5-Ch6", dual(4, 1, 1, 0, 0), 0x42210000,
     {{"Global Effect@Ch7-Ch8@Combiner Priority@Mix#true", {20, 21, 36, 37, 51, 54}},
      {"Global Effect@Ch5-Ch6@Combiner Priority@Auto#true", {20, 21, 36, 37, 51, 54}},
      {"Global Effect@Ch5-Ch6@Combiner Priority@Mix#false", {17, 18, 20, 21, 33, 34, 36, 37, 51, 54}}}},
    {"pairs of Ch1-Ch4 with Depth", dual(2, 1, 1, 1, 1), 0x42110000,
     {{"Global Effect@Ch1-Ch2@Combiner Priority@Depth#true", {17, 18, 33, 34}},
      {"Global Effect@Ch3-Ch4@Combiner Priority@Mix#true", {17, 18, 33, 34}},
      {"Global Effect@Ch3-Ch4@Combiner Priority@Depth#false", {17, 18, 20, 21, 33, 34, 36, 37}},
      {"Global Effect@Ch1-Ch2@Combiner Priority@Depth@Soft#true", {17, 18, 20, 21, 33, 34, 36, 37}}}},
    {"4221.900 takes only the Ch5-Ch6 paths", dual(2, 1, 1, 0, 0), 0x42210900,
     {{"Global Effect@Ch7-Ch8@Combiner Priority@Mix#true", {21}},
      {"Global Effect@Ch5-Ch6@Combiner Priority@Mix#true", {17, 18, 21, 33, 34}}}},
};

class GlbeffCombinerTally : public glbeff_page_kit::Fixture, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(GlbeffCombinerTally, GreysPriorityButtons)
{
    const HandlerCase &c = GetParam();
    // Only checks that a page opened. Which row a system leads to is the concern of the creation
    // tests.
    ASSERT_NE(open_with(c.vqe, c.request), 0u) << c.name;
    // The page stays open across the lines, so the flags carry over from one to the next.
    for (const Tally &t : c.tallies) {
        notify(t.line);
        // An EXPECT, so the remaining lines still run after a mismatch. The message names the line
        // after which the greying was wrong.
        EXPECT_EQ(glbeff_page_kit::greyed(), t.greyed) << c.name << ": after " << t.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GlbeffCombinerTally, ::testing::ValuesIn(kHandlers));

// Shares the fixture class with the parameterised test but has no parameter itself, so GetParam
// must not be called in here.
TEST_F(GlbeffCombinerTally, BadValueLogged)
{
    ASSERT_EQ(open_with(model(0), 0x42110000), 0x42110100u);
    notify(P14 "Mix#maybe");
    // The message carries the item's path and the refused value in brackets.
    EXPECT_NE(log().find("Global Effect@Ch1-Ch4@Combiner Priority@Mix: combiner value [maybe] ignored."),
              std::string::npos);
    // A setting under the item is no combiner value and is not logged.
    notify(P14 "Mix@Mix#25.00");
    // Looks for the bracketed form used by the message above, so it fails if the knob setting was
    // treated as a bad combiner value.
    EXPECT_EQ(log().find("[25.00]"), std::string::npos);
}

// Checks the stored flags directly, since the greying alone shows only their combined effect.
TEST_F(GlbeffCombinerTally, KeptFlagsAndNoReferenceReaction)
{
    ASSERT_EQ(open_with(model(0, 4, L12 | L34), 0x42110000), 0x42110600u);
    notify(P14 "Combiner1 Auto#true");
    notify(P14 "Combiner2 Depth#true");
    EXPECT_EQ(Combine1_Ch14[GLB_AUTO], 1);
    // Depth is stored even though model 0 greys the Depth button and does not let that item
    // trigger any greying.
    EXPECT_EQ(Combine2_Ch14[GLB_DEPTH], 1);
    // The two combiners keep separate flags: Combiner2's Depth must not show up under Combiner1.
    EXPECT_EQ(Combine1_Ch14[GLB_DEPTH], 0);
    // Cleared first, so that a page request caused by the message would be seen as a non-zero
    // value.
    GL_CreatePage = 0;
    lmsg(LMSG_VQEREFCHANGE);
    EXPECT_EQ(GL_CreatePage, 0u);
    // create(0) of a combiner page returns 1 and sends nothing.
    EXPECT_EQ(pc_globaleffect_ch14_combinerch1234.create(0), 1);
    EXPECT_TRUE(sent().empty());
}

// ---- the reader itself
struct ReaderCase {
    // Selects which paths the reader accepts.
    int kind;
    const char *path, *value;
    // The handler is 0 for the first or only combiner, 1 for the second and -1 for a line that is
    // not taken. With -1 the other two fields are not compared.
    int handler, item, flag;
};
// The same path can be taken under one kind and refused under another: Ch7-Ch8 Auto gives handler
// 1 for GLB_TALLY_PAIR58 and -1 for GLB_TALLY_PAIR56. Plain Auto is refused where the item must
// name its combiner, the value 1 does not stand for true, and an unknown kind such as 99 takes
// nothing.
const ReaderCase kReader[] = {
    {GLB_TALLY_CHANNEL, P14 "Auto", "true", 0, GLB_AUTO, 1},
    {GLB_TALLY_CHANNEL, P14 "Mix", "false", 0, GLB_MIX, 0},
    {GLB_TALLY_CHANNEL, P14 "Depth", "true", 0, GLB_DEPTH, 1},
    {GLB_TALLY_CHANNEL, P14 "Priority1", "Ch1", -1, 0, 0},
    {GLB_TALLY_CHANNEL, P14 "Mix", "1", -1, 0, 0},
    {GLB_TALLY_TWO_COMBINERS, P14 "Combiner1 Depth", "true", 0, GLB_DEPTH, 1},
    {GLB_TALLY_TWO_COMBINERS, P14 "Combiner2 Auto", "false", 1, GLB_AUTO, 0},
    {GLB_TALLY_TWO_COMBINERS, P14 "Auto", "true", -1, 0, 0},
    {GLB_TALLY_FOUR, P14 "Depth", "true", 0, GLB_DEPTH, 1},
    {GLB_TALLY_PAIR14, "Global Effect@Ch3-Ch4@Combiner Priority@Mix", "true", 1, GLB_MIX, 1},
    {GLB_TALLY_PAIR14, "Global Effect@Ch3-Ch4@Combiner Priority@Mix@Mix", "true", -1, 0, 0},
    {GLB_TALLY_PAIR14, "Global Effect@Ch5-Ch6@Combiner Priority@Mix", "true", -1, 0, 0},
    {GLB_TALLY_PAIR58, "Global Effect@Ch7-Ch8@Combiner Priority@Auto", "false", 1, GLB_AUTO, 0},
    {GLB_TALLY_PAIR56, "Global Effect@Ch7-Ch8@Combiner Priority@Auto", "false", -1, 0, 0},
    {GLB_TALLY_PAIR56, "Global Effect@Ch5-Ch6@Combiner Priority@Depth", "true", 0, GLB_DEPTH, 1},
    {99, P14 "Auto", "true", -1, 0, 0},
};

TEST(GlbeffCombinerReader, Rows)
{
    for (const ReaderCase &r : kReader) {
        // Start values that no accepted line can produce, as flags are 0 or 1 and items serve as
        // array indexes.
        int item = -5, flag = -5;
        int h = glbeff_combiner_tally(r.kind, r.path, r.value, &item, &flag);
        EXPECT_EQ(h, r.handler) << r.path << "#" << r.value;
        if (h >= 0) {
            EXPECT_EQ(item, r.item) << r.path;
            EXPECT_EQ(flag, r.flag) << r.path;
        } else {
            // A refused line must leave both outputs as the caller set them.
            EXPECT_EQ(item, -5);
            EXPECT_EQ(flag, -5);
        }
    }
    int item = 0, flag = 0;
    // A null path or a null value counts as a line that is not taken.
    EXPECT_EQ(glbeff_combiner_tally(GLB_TALLY_CHANNEL, nullptr, "true", &item, &flag), -1);
    EXPECT_EQ(glbeff_combiner_tally(GLB_TALLY_CHANNEL, P14 "Auto", nullptr, &item, &flag), -1);
}

} // namespace
