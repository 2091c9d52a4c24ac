// The combiner boxes of the Global Effect status pages through a recorder
// of their drawing calls: the combination table row by row in both boxes,
// the blocks, stage pictures, effect names, labels and caption of each
// diagram form, the effect masks, and the last known values.
#include "qx2/runtime/log.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/glbeff_box_kit.h"
#include "tests/support/support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using namespace glbeff_box_kit;
using glbeff::Combination;

// The text cell of row i (offsets from the box corner).
std::string row_text(int x1, int x2, int i, const std::string &t)
{
    // Rows are 28 apart and each cell is 25 high: row 2 runs from 37 + 56 = 93 to 62 + 56 = 118.
    // The x range picks the column: 10 to 35 input label, 73 to 121 Pre effect, 278 to 326 Post
    // effect, 364 to 389 output label.
    return "text " + std::to_string(x1) + " " + std::to_string(37 + 28 * i) + " " + std::to_string(x2) + " " +
           std::to_string(62 + 28 * i) + " " + t;
}
// The cell for the normal font; with the small font the caption ends at 172 and this helper does
// not match.
std::string caption(const std::string &t) { return "text 40 162 359 174 " + t; }

// Values of the four-channel boxes: Trail of channel k at 2k, its combine
// process at 2k + 1, KF Strobe at 8 + 2k, Wind at 16 + 2k.
int trail4(int k) { return 2 * k; }
// The process of each effect follows at the next index. For channel index 2 the KF Strobe is value
// 12 and its process value 13.
int kf4(int k) { return 8 + 2 * k; }
// The last block of eight, so the fourth channel's Wind is value 22 and its process 23.
int wind4(int k) { return 16 + 2 * k; }

// Logs of module 4 (level 0 and up) go to a file while fn runs; its text.
template <class F> std::string logged(F fn)
{
    testsupport::TempRoot root;
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    Log_Init("/glbeff.log", 1000000);
    Log_SetLevel(0);
    int was = get_modulesw(4);
    Log_SetModule(4, 1);
    fn();
    // The log leaves the file before it is read below, while root still exists.
    Log_Init(nullptr, 1000000);
    Log_SetModule(4, was);
    unsetenv("PANEL_ROOT");
    return root.exists("/glbeff.log") ? root.read("/glbeff.log") : std::string();
}

class CombinerTable : public GlbFixture {};
// Gives each test a ready box. Later set() calls add to it or replace single indexes, so values
// given early in a test stay in force for all its runs.
class CombinerDraws : public GlbFixture {
protected:
    void SetUp() override
    {
        // The override hides the base version, which has to be called by name or the preparation
        // of the shared fixture would be skipped.
        GlbFixture::SetUp();
        // The value added next is a process without an effect, so the box counts as filled and yet
        // shows no effect.
        box = make_box(100, 75, 400, 180);
        // Every box needs one value to be drawn at all.
        set(box.get(), {{1, "Post"}});
    }
    std::unique_ptr<StatusBox> box;
};

// ---- the combination table

struct TableRow {
    // The combine flags of the four channels, copied into the entries of the group under test.
    int joined[4];
    // Stored at the third channel's place in SYS_CombineCh. It decides only when all four are
    // joined: 1 makes one group of four (0x18), 0 makes two pairs (0x52). The pattern 0 1 1 1
    // gives 0x24 with either value.
    int m;
    // The high digit has a bit for the first channel of a group, the low digit a bit for its size.
    // 0x24 is bit 2, so it starts at channel 2, and the third bit, so it has three channels. 0x52
    // has starts 1 and 4, channels 1 and 3, with two channels each.
    int code;
    const char *caption1, *caption2;
    // Entries not given are null, and the loop that reads them stops at the first null.
    const char *blocks[4]; // "picture x y|caption x1 y1 x2 y2" of each block
};

// The block places follow from the rows: the picture starts at 37 + 28 * first row, the caption
// cell ends at 62 + 28 * last row. For 0x24, rows 1 to 3, that is 65 and 146. Patterns with a gap,
// such as 1 0 1 0, give code 0 and the caption "Off".
const TableRow Table[] = {
    {{1, 0, 0, 0}, 0, 0x11, "Ch1", "Ch5", {"x1 143 37|Combiner 151 37 240 62"}},
    {{1, 1, 0, 0}, 0, 0x12, "Ch1 + Ch2", "Ch5 + Ch6", {"x2 143 37|Combiner 151 37 240 90"}},
    {{1, 1, 1, 0}, 0, 0x14, "Ch1 + Ch2 + Ch3", "Ch5 + Ch6 + Ch7", {"x3 143 37|Combiner 151 37 240 118"}},
    {{1, 1, 1, 1}, 1, 0x18, "Ch1 + Ch2 + Ch3 + Ch4", "Ch5 + Ch6 + Ch7 + Ch8", {"x4 143 37|Combiner 151 37 240 146"}},
    {{1, 1, 1, 1},
     0,
     0x52,
     "Ch1 + Ch2 & Ch3 + Ch4",
     "Ch5 + Ch6 & Ch7 + Ch8",
     {"x2 143 37|Combiner1 151 37 240 90", "x2 143 93|Combiner2 151 93 240 146"}},
    {{0, 1, 0, 0}, 0, 0x21, "Ch2", "Ch6", {"x1 143 65|Combiner 151 65 240 90"}},
    {{0, 1, 1, 0}, 0, 0x22, "Ch2 + Ch3", "Ch6 + Ch7", {"x2 143 65|Combiner 151 65 240 118"}},
    {{0, 1, 1, 1}, 1, 0x24, "Ch2 + Ch3 + Ch4", "Ch6 + Ch7 + Ch8", {"x3 143 65|Combiner 151 65 240 146"}},
    {{0, 0, 1, 0}, 0, 0x41, "Ch3", "Ch7", {"x1 143 93|Combiner 151 93 240 118"}},
    {{0, 0, 1, 1}, 1, 0x42, "Ch3 + Ch4", "Ch7 + Ch8", {"x2 143 93|Combiner 151 93 240 146"}},
    {{0, 0, 0, 1}, 1, 0x81, "Ch4", "Ch8", {"x1 143 121|Combiner 151 121 240 146"}},
    // Any other pattern: no group.
    {{0, 0, 0, 0}, 0, 0, "Off", "Off", {}},
    {{1, 0, 1, 0}, 0, 0, "Off", "Off", {}},
    {{1, 0, 0, 1}, 1, 0, "Off", "Off", {}},
    {{0, 1, 0, 1}, 1, 0, "Off", "Off", {}},
    {{1, 1, 0, 1}, 1, 0, "Off", "Off", {}},
    {{1, 0, 1, 1}, 1, 0, "Off", "Off", {}},
    {{0, 1, 1, 1}, 0, 0x24, "Ch2 + Ch3 + Ch4", "Ch6 + Ch7 + Ch8", {"x3 143 65|Combiner 151 65 240 146"}},
};

// Each row is checked twice for both groups: once through combination4 itself and once through the
// box, which has to read the right entries of the global tables to reach the same result.
TEST_F(CombinerTable, EveryRowOfTheCombinationTableInBothBoxes)
{
    for (const TableRow &r : Table) {
        SCOPED_TRACE(std::string(r.caption1) + " m=" + std::to_string(r.m));
        for (int g = 0; g < 2; g++) {
            Combination c = glbeff::combination4(r.joined, r.m, g);
            EXPECT_EQ(c.code, r.code);
            EXPECT_STREQ(c.caption, g ? r.caption2 : r.caption1);

            // The other group's entries stay 0, so a box that reads the wrong half shows "Off" and
            // fails.
            std::memset(SYS_Combine, 0, sizeof SYS_Combine);
            std::memset(SYS_CombineCh, 0, sizeof SYS_CombineCh);
            for (int i = 0; i < 4; i++)
                SYS_Combine[4 * g + i] = r.joined[i];
            SYS_CombineCh[4 * g + 2] = r.m;
            auto box = make_box(100, g ? 255 : 75, 400, 180);
            set(box.get(), {{1, "Post"}});
            ASSERT_EQ(run(g ? st_drw_globaleffect_combiner2 : st_drw_globaleffect_combiner1, box.get()), 0);
            EXPECT_EQ(Rec.front(), g ? "frame 0 Combiner Ch5 - Ch8" : "frame 0 Combiner Ch1 - Ch4");
            EXPECT_TRUE(has(Rec, caption(g ? r.caption2 : r.caption1)));
            // The block pictures are the ones whose names begin with x; the base and stage
            // pictures do not match. Block captions are the texts that start at x 151.
            Ops blocks = starting(Rec, "pic x");
            Ops names = starting(Rec, "text 151 ");
            size_t n = 0;
            for (const char *b : r.blocks) {
                if (!b)
                    break;
                // "x2 143 37|Combiner 151 37 240 90" is taken apart into the picture "x2 143 37",
                // the word "Combiner" and the cell "151 37 240 90". The recorder writes the cell
                // before the word, so they are put together the other way round below.
                std::string s(b);
                std::string pic = s.substr(0, s.find('|')), rest = s.substr(s.find('|') + 1);
                std::string word = rest.substr(0, rest.find(' ')), cell = rest.substr(rest.find(' ') + 1);
                ASSERT_LT(n, blocks.size());
                EXPECT_EQ(blocks[n], "pic " + pic);
                EXPECT_EQ(names[n], "text " + cell + " " + word);
                n++;
            }
            // The loop compares only the expected blocks; the two counts catch additional ones.
            EXPECT_EQ(blocks.size(), n);
            EXPECT_EQ(names.size(), n);
        }
    }
}

TEST_F(CombinerTable, Channels1And2CombinedGiveCode0x12AndCaptionCh1PlusCh2)
{
    // Channel 2 combined with channel 1; channels 3 and 4 alone.
    combine({2});
    // The third argument is the same entry the box uses for its first group, so both ways start
    // from the same state.
    Combination c = glbeff::combination4(SYS_Combine, SYS_CombineCh[2], 0);
    EXPECT_EQ(c.code, 0x12);
    EXPECT_STREQ(c.caption, "Ch1 + Ch2");

    auto box = make_box(100, 75, 400, 180);
    set(box.get(), {{1, "Post"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    // One block of two rows captioned "Combiner", no output label "Ch2".
    EXPECT_EQ(starting(Rec, "pic x"), Ops({"pic x2 143 37"}));
    EXPECT_EQ(starting(Rec, "text 151 "), Ops({"text 151 37 240 90 Combiner"}));
    // The combined signal leaves on the row of the first channel, so row 1 has no output label
    // while rows 2 and 3 keep theirs.
    EXPECT_EQ(starting(Rec, "text 364 "),
              Ops({row_text(364, 389, 0, "Ch1"), row_text(364, 389, 2, "Ch3"), row_text(364, 389, 3, "Ch4")}));
    EXPECT_TRUE(has(Rec, caption("Ch1 + Ch2")));
}

// With two channels the flags give the codes directly: both 0x12, the first alone 0x11, the second
// alone 0x21. In the pair form each flag stands for a whole pair, so a pair's code is 0x12 or 0,
// and the captions of two joined pairs are put in one text with a comma.
TEST_F(CombinerTable, TwoChannelAndPairCombinations)
{
    struct Row {
        int a, b, group, code;
        const char *caption;
    } rows[] = {
        {1, 1, 0, 0x12, "Ch1 + Ch2"}, {1, 0, 0, 0x11, "Ch1"}, {0, 1, 0, 0x21, "Ch2"}, {0, 0, 0, 0, "Off"},
        {1, 1, 1, 0x12, "Ch5 + Ch6"}, {1, 0, 1, 0x11, "Ch5"}, {0, 1, 1, 0x21, "Ch6"}, {0, 0, 1, 0, "Off"},
    };
    for (const Row &r : rows) {
        Combination c = glbeff::combination2(r.a, r.b, r.group);
        EXPECT_EQ(c.code, r.code) << r.caption;
        EXPECT_STREQ(c.caption, r.caption);
    }
    struct Pair {
        int a, b, group;
        int codes[2];
        const char *caption;
    } pairs[] = {
        {1, 1, 0, {0x12, 0x12}, "Ch1 + Ch2, Ch3 + Ch4"}, {1, 0, 0, {0x12, 0}, "Ch1 + Ch2"},
        {0, 1, 0, {0, 0x12}, "Ch3 + Ch4"},               {0, 0, 0, {0, 0}, "Off"},
        {1, 1, 1, {0x12, 0x12}, "Ch5 + Ch6, Ch7 + Ch8"}, {0, 1, 1, {0, 0x12}, "Ch7 + Ch8"},
        {1, 0, 1, {0x12, 0}, "Ch5 + Ch6"},
    };
    for (const Pair &p : pairs) {
        // Started at -1, which no pair may give, so that an entry left unwritten is noticed.
        int32_t codes[2] = {-1, -1};
        Combination c = glbeff::combination_dp(p.a, p.b, p.group, codes);
        EXPECT_STREQ(c.caption, p.caption);
        EXPECT_EQ(codes[0], p.codes[0]) << p.caption;
        EXPECT_EQ(codes[1], p.codes[1]) << p.caption;
    }
}

// code_blocks returns the number of blocks, 0 for code 0, and -1 for a code that does not fit into
// the rows given. 0x28 would need four rows from row 1 and 0x44 three rows from row 2, both beyond
// row 3; 0x22 fits four rows but not two.
TEST_F(CombinerTable, BlocksOfEachCode)
{
    // Two entries, because 0x52 gives two blocks.
    glbeff::Block b[2];
    struct Row {
        int code, rows, n, row0, rows0;
    } rows[] = {
        {0x11, 4, 1, 0, 1}, {0x12, 4, 1, 0, 2}, {0x14, 4, 1, 0, 3}, {0x18, 4, 1, 0, 4}, {0x21, 4, 1, 1, 1},
        {0x22, 4, 1, 1, 2}, {0x24, 4, 1, 1, 3}, {0x41, 4, 1, 2, 1}, {0x42, 4, 1, 2, 2}, {0x81, 4, 1, 3, 1},
        {0, 4, 0, 0, 0},    {0x11, 2, 1, 0, 1}, {0x12, 2, 1, 0, 2}, {0x21, 2, 1, 1, 1}, {0, 2, 0, 0, 0},
        // Codes that name no group of the rows.
        {0x28, 4, -1, 0, 0}, {0x44, 4, -1, 0, 0}, {0x82, 4, -1, 0, 0}, {0x13, 4, -1, 0, 0}, {0x30, 4, -1, 0, 0},
        {0x14, 2, -1, 0, 0}, {0x22, 2, -1, 0, 0}, {0x41, 2, -1, 0, 0}, {0x52, 2, -1, 0, 0}, {-1, 4, -1, 0, 0},
        {0x112, 4, -1, 0, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        ASSERT_EQ(glbeff::code_blocks(r.code, r.rows, b), r.n);
        // With 0 or -1 there is no block to look at, and b may still hold the result of an earlier
        // row.
        if (r.n == 1) {
            EXPECT_EQ(b[0].row, r.row0);
            EXPECT_EQ(b[0].rows, r.rows0);
            EXPECT_STREQ(b[0].caption, "Combiner");
        }
    }
    ASSERT_EQ(glbeff::code_blocks(0x52, 4, b), 2);
    EXPECT_EQ(b[0].row, 0);
    EXPECT_EQ(b[0].rows, 2);
    EXPECT_STREQ(b[0].caption, "Combiner1");
    EXPECT_EQ(b[1].row, 2);
    EXPECT_EQ(b[1].rows, 2);
    EXPECT_STREQ(b[1].caption, "Combiner2");
}

// ---- effect masks

TEST_F(CombinerTable, EffectMasksTakeTheFirstEffectThatIsTrue)
{
    // trail has bit k for any effect on channel k, not for Trail alone. kind tells which: no bit
    // for Trail, bit k for KF Strobe, bit k + 4 for Wind. pre has bit k when the process of the
    // effect shown is "Pre". In the last row KF Strobe on channel index 1 and Wind on index 2 make
    // 0x02 + 0x40 = 0x42.
    struct Row {
        const char *name;
        std::vector<std::pair<int, const char *>> values;
        int trail, kind, pre;
    } rows[] = {
        {"nothing", {}, 0, 0, 0},
        {"trail post", {{trail4(0), "true"}, {trail4(0) + 1, "Post"}}, 0x1, 0, 0},
        {"trail pre", {{trail4(2), "true"}, {trail4(2) + 1, "Pre"}}, 0x4, 0, 0x4},
        {"kf strobe", {{kf4(1), "true"}}, 0x2, 0x2, 0},
        {"wind pre", {{wind4(3), "true"}, {wind4(3) + 1, "Pre"}}, 0x8, 0x80, 0x8},
        // Trail and Wind both true: Trail only, and Trail's process counts.
        {"trail and wind", {{trail4(1), "true"}, {wind4(1), "true"}, {wind4(1) + 1, "Pre"}}, 0x2, 0, 0},
        {"kf and wind", {{kf4(0), "true"}, {kf4(0) + 1, "Pre"}, {wind4(0), "true"}}, 0x1, 0x1, 0x1},
        // Only exactly "true" and exactly "Pre".
        {"True", {{trail4(0), "True"}}, 0, 0, 0},
        {"true ", {{trail4(0), "true "}}, 0, 0, 0},
        {"1", {{trail4(0), "1"}}, 0, 0, 0},
        {"pre", {{trail4(0), "true"}, {trail4(0) + 1, "pre"}}, 0x1, 0, 0},
        {"Pre ", {{trail4(0), "true"}, {trail4(0) + 1, "Pre "}}, 0x1, 0, 0},
        {"Pre without effect", {{trail4(0) + 1, "Pre"}, {kf4(0) + 1, "Pre"}}, 0, 0, 0},
        {"all four",
         {{trail4(0), "true"}, {kf4(1), "true"}, {wind4(2), "true"}, {trail4(3), "true"}, {trail4(3) + 1, "Pre"}},
         0xF,
         0x42,
         0x8},
    };
    for (const Row &r : rows) {
        // A new box for each row, since set() adds to what is already there.
        auto box = make_box(100, 75, 400, 180);
        set(box.get(), r.values);
        glbeff::Effects e = glbeff::effect_masks(box.get(), 0, 4);
        EXPECT_EQ(e.trail, r.trail) << r.name;
        EXPECT_EQ(e.kind, r.kind) << r.name;
        EXPECT_EQ(e.pre, r.pre) << r.name;
    }
    // Two channels: Trail at 2k, KF Strobe at 4 + 2k, Wind at 8 + 2k; the
    // pairs of the dual-processor boxes from 12 p.
    auto box = make_box(100, 75, 400, 180);
    set(box.get(), {{2, "true"}, {3, "Pre"}, {4, "true"}, {12 + 10, "true"}, {12 + 1, "Pre"}, {12 + 0, "false"}});
    // Value 2 is Trail of the second channel, with Pre at 3, and value 4 is KF Strobe of the
    // first: effects 0x3, kind 0x1, pre 0x2.
    glbeff::Effects two = glbeff::effect_masks(box.get(), 0, 2);
    EXPECT_EQ(two.trail, 0x3);
    EXPECT_EQ(two.kind, 0x1);
    EXPECT_EQ(two.pre, 0x2);
    // Value 22 is 12 + 8 + 2, the Wind of the pair's second channel, hence 0x2 and bit 5 in kind.
    // The "Pre" at 13 belongs to a Trail that is "false" and leaves no bit.
    glbeff::Effects pair = glbeff::effect_masks(box.get(), 12, 2);
    EXPECT_EQ(pair.trail, 0x2);
    EXPECT_EQ(pair.kind, 0x20);
    EXPECT_EQ(pair.pre, 0);
}

// ---- the four-channel diagram

TEST_F(CombinerDraws, WholeDiagramOfChannels1And2Combined)
{
    combine({2});
    // Model 1 has the stage before the combiner; without it the Trail of channel 1 would be drawn
    // at x 250.
    GL_VqeModel[0] = 1;
    set(box.get(), {{trail4(0), "true"}, {trail4(0) + 1, "Pre"}, {kf4(2), "true"}, {kf4(2) + 1, "Post"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    // The complete list fixes the drawing order too: frame, base, blocks, then the stages row by
    // row, the input and output labels row by row, and the caption last.
    Ops want = {
        "frame 0 Combiner Ch1 - Ch4",
        "pic Base 40 29",
        "pic x2 143 37",
        "text 151 37 240 90 Combiner",
        // Row 0: Pre effect (model 1), the output stage empty.
        "pic Pre 45 37",
        row_text(73, 121, 0, "Trail"),
        "pic Off 250 37",
        // Row 1: its output is the combined one: nothing.
        // Row 2: KF Strobe after the combiner.
        "pic Post 250 93",
        row_text(278, 326, 2, "KF Strb"),
        // Row 3: no effect.
        "pic Off 250 121",
        row_text(10, 35, 0, "Ch1"),
        row_text(364, 389, 0, "Ch1"),
        row_text(10, 35, 1, "Ch2"),
        row_text(10, 35, 2, "Ch3"),
        row_text(364, 389, 2, "Ch3"),
        row_text(10, 35, 3, "Ch4"),
        row_text(364, 389, 3, "Ch4"),
        caption("Ch1 + Ch2"),
    };
    EXPECT_EQ(Rec, want);
}

TEST_F(CombinerDraws, TwoPairsShowCombiner1AndCombiner2AndTheWholeCaption)
{
    // Joins both groups at once, so that the same state serves the first box and the second.
    combine({2, 4, 6, 8});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    EXPECT_EQ(starting(Rec, "pic x"), Ops({"pic x2 143 37", "pic x2 143 93"}));
    EXPECT_EQ(starting(Rec, "text 151 "), Ops({"text 151 37 240 90 Combiner1", "text 151 93 240 146 Combiner2"}));
    // Each pair leaves on the row of its first channel, so only rows 0 and 2 have output labels.
    EXPECT_EQ(starting(Rec, "text 364 "), Ops({row_text(364, 389, 0, "Ch1"), row_text(364, 389, 2, "Ch3")}));
    EXPECT_TRUE(has(Rec, caption("Ch1 + Ch2 & Ch3 + Ch4")));

    auto second = make_box(100, 255, 400, 180);
    set(second.get(), {{1, "Post"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner2, second.get()), 0);
    EXPECT_EQ(Rec.front(), "frame 0 Combiner Ch5 - Ch8");
    EXPECT_TRUE(has(Rec, caption("Ch5 + Ch6 & Ch7 + Ch8")));
    EXPECT_EQ(starting(Rec, "text 10 "), Ops({row_text(10, 35, 0, "Ch5"), row_text(10, 35, 1, "Ch6"),
                                              row_text(10, 35, 2, "Ch7"), row_text(10, 35, 3, "Ch8")}));
    EXPECT_EQ(starting(Rec, "text 364 "), Ops({row_text(364, 389, 0, "Ch5"), row_text(364, 389, 2, "Ch7")}));
}

TEST_F(CombinerDraws, Model3ShowsTwoPostEffectsAndTheThirdRowGetsTrailOff)
{
    // Model 3 has room for two effects after the combiner. Places are given from the top row down,
    // so the Wind in row 2 comes too late and shows the empty stage without a name.
    GL_VqeModel[0] = 3;
    set(box.get(), {{trail4(0), "true"}, {kf4(1), "true"}, {wind4(2), "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    EXPECT_EQ(starting(Rec, "pic "), Ops({"pic Base 40 29", "pic Post 250 37", "pic Post 250 65", "pic Off 250 93",
                                          "pic Off 250 121"}));
    EXPECT_EQ(starting(Rec, "text 278 "), Ops({row_text(278, 326, 0, "Trail"), row_text(278, 326, 1, "KF Strb")}));
    EXPECT_TRUE(has(Rec, caption("Off")));
}

TEST_F(CombinerDraws, Model1And2ShowUpToFourEffects)
{
    for (int model : {1, 2}) {
        GL_VqeModel[0] = model;
        set(box.get(), {{trail4(0), "true"}, {kf4(1), "true"}, {wind4(2), "true"}, {trail4(3), "true"}});
        ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
        EXPECT_EQ(starting(Rec, "text 278 "),
                  Ops({row_text(278, 326, 0, "Trail"), row_text(278, 326, 1, "KF Strb"),
                       row_text(278, 326, 2, "Wind"), row_text(278, 326, 3, "Trail")}))
            << model;
    }
    // The second box reads the second processor's model.
    GL_VqeModel[0] = 1;
    // Model 0 has the limit of two as well. Three effects are set, and two names show that the box
    // went by this entry and not by the model 1 of the first.
    GL_VqeModel[1] = 0;
    auto second = make_box(100, 255, 400, 180);
    set(second.get(), {{trail4(0), "true"}, {kf4(1), "true"}, {wind4(2), "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner2, second.get()), 0);
    EXPECT_EQ(starting(Rec, "text 278 ").size(), 2u);
}

TEST_F(CombinerDraws, HiddenOutputsTakeNoPlaceOfTheLimit)
{
    combine({2});
    // Chosen for its limit of two, so that a hidden row counted by mistake would take the place of
    // row 2.
    GL_VqeModel[0] = 3;
    set(box.get(), {{trail4(0), "true"}, {trail4(1), "true"}, {trail4(2), "true"}, {trail4(3), "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    // Row 1 is hidden behind the block; rows 0 and 2 take the two places,
    // row 3 is at the limit.
    EXPECT_EQ(starting(Rec, "pic "), Ops({"pic Base 40 29", "pic x2 143 37", "pic Post 250 37", "pic Post 250 93",
                                          "pic Off 250 121"}));
}

TEST_F(CombinerDraws, PreEffectStandsBeforeTheCombinerOnlyOnModel1And2)
{
    set(box.get(), {{trail4(1), "true"}, {trail4(1) + 1, "Pre"}});
    for (int model : {1, 2}) {
        // The values stay the same through all the runs; only the model moves the effect from one
        // side of the combiner to the other.
        GL_VqeModel[0] = model;
        ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
        EXPECT_TRUE(has(Rec, "pic Pre 45 65")) << model;
        EXPECT_TRUE(has(Rec, row_text(73, 121, 1, "Trail")));
        EXPECT_TRUE(has(Rec, "pic Off 250 65"));
        EXPECT_FALSE(has(Rec, "pic Post 250 65"));
    }
    // A Pre effect on a model-3 (or model-0) processor is drawn after the
    // combiner.
    for (int model : {0, 3, 5}) {
        // Model 5 is treated as 0 and 3 are: no stage before the combiner.
        GL_VqeModel[0] = model;
        ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
        EXPECT_FALSE(has(Rec, "pic Pre 45 65")) << model;
        EXPECT_TRUE(has(Rec, "pic Post 250 65"));
        EXPECT_TRUE(has(Rec, row_text(278, 326, 1, "Trail")));
    }
    // A Pre effect on a hidden output still has its Pre stage.
    combine({2});
    // Set back, because the loop above ended with model 5.
    GL_VqeModel[0] = 1;
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    EXPECT_TRUE(has(Rec, "pic Pre 45 65"));
    // The hidden output gets no stage picture at all, not even the empty one.
    EXPECT_FALSE(has(Rec, "pic Off 250 65"));
}

TEST_F(CombinerDraws, TrailAndWindBothTrueCountAsTrailInEveryForm)
{
    // Four channels.
    set(box.get(), {{trail4(0), "true"}, {wind4(0), "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    EXPECT_TRUE(has(Rec, row_text(278, 326, 0, "Trail")));
    // Matches a name beginning with W in the cell of row 0, so a Wind drawn there would be found.
    EXPECT_TRUE(starting(Rec, "text 278 37 326 62 W").empty());
    // Two channels (_e and 3D): Trail 0, Wind 8.
    for (StDrwFn d : {st_drw_globaleffect_combiner1_e, st_drw_globaleffect_combiner1_3D,
                      st_drw_globaleffect_combiner2_3D}) {
        // The two-channel layout is packed closer than the four-channel one: Trail from 0, KF
        // Strobe from 4, Wind from 8. Values 0 and 8 therefore belong to the same channel.
        auto two = make_box(100, 75, 400, 180);
        set(two.get(), {{0, "true"}, {8, "true"}});
        ASSERT_EQ(run(d, two.get()), 0);
        EXPECT_TRUE(has(Rec, row_text(278, 326, 0, "Trail")));
        EXPECT_EQ(starting(Rec, "text 278 ").size(), 1u);
    }
    // Pairs: pair 1 from 12, Trail 12 + 2, Wind 12 + 10.
    for (StDrwFn d : {st_drw_globaleffect_combiner1_dp, st_drw_globaleffect_combiner2_dp}) {
        // Values 14 and 22 are Trail and Wind of the second channel in the second pair, which is
        // row 3.
        auto dp = make_box(100, 75, 400, 180);
        set(dp.get(), {{14, "true"}, {22, "true"}});
        ASSERT_EQ(run(d, dp.get()), 0);
        EXPECT_TRUE(has(Rec, row_text(278, 326, 3, "Trail")));
        EXPECT_EQ(starting(Rec, "text 278 ").size(), 1u);
    }
}

TEST_F(CombinerDraws, QuietPageKeepsTheOldDrawingWhileTheValuesUpdate)
{
    set(box.get(), {{trail4(0), "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    ASSERT_TRUE(has(Rec, row_text(278, 326, 0, "Trail")));

    // While this page is current the first box returns 0 as after a normal draw, but makes no
    // drawing calls; it still takes over the values it is given.
    GL_NowPage = 0x42110700;
    auto changed = make_box(100, 75, 400, 180);
    set(changed.get(), {{kf4(0), "true"}});
    EXPECT_EQ(run(st_drw_globaleffect_combiner1, changed.get()), 0);
    EXPECT_TRUE(Rec.empty());
    // The second box is quiet on its own page only.
    auto second = make_box(100, 255, 400, 180);
    set(second.get(), {{1, "Post"}});
    EXPECT_EQ(run(st_drw_globaleffect_combiner2, second.get()), 0);
    EXPECT_FALSE(Rec.empty());
    GL_NowPage = 0x42210700;
    EXPECT_EQ(run(st_drw_globaleffect_combiner2, second.get()), 0);
    EXPECT_TRUE(Rec.empty());

    // Back on the status page a rebuilt box without values shows the
    // values that came while the page was quiet.
    GL_NowPage = 0x42000000;
    auto empty = make_box(100, 75, 400, 180);
    EXPECT_EQ(run(st_drw_globaleffect_combiner1, empty.get()), 0);
    // "KF Strb" also shows that the new values replaced the old set: if the earlier Trail had been
    // kept beside it, Trail would come first.
    EXPECT_TRUE(has(Rec, row_text(278, 326, 0, "KF Strb")));
}

// ---- the two-channel and pair forms

TEST_F(CombinerDraws, TwoChannelFormHasNoPreStageAndALimitOfTwo)
{
    // Model 1 would allow the early stage in the four-channel form. The two-channel form does not
    // have it, so the Pre Trail of channel 1 is drawn after the combiner.
    GL_VqeModel[0] = 1;
    SYS_Combine[0] = SYS_Combine[1] = 1;
    set(box.get(), {{0, "true"}, {1, "Pre"}, {6, "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_e, box.get()), 0);
    // Value 6 is 4 + 2, the KF Strobe of channel 2. It is missing here because channel 2's output
    // is hidden in the group.
    Ops want = {
        "frame 0 Combiner Ch1 - Ch2",
        "pic Base_e 40 29",
        "pic x2 143 37",
        "text 151 37 240 90 Combiner",
        "pic Post 250 37",
        row_text(278, 326, 0, "Trail"),
        row_text(10, 35, 0, "Ch1"),
        row_text(364, 389, 0, "Ch1"),
        row_text(10, 35, 1, "Ch2"),
        caption("Ch1 + Ch2"),
    };
    EXPECT_EQ(Rec, want);

    // Channel 2 now stands alone in row 1, so its output stage and the KF Strobe from the same box
    // appear.
    SYS_Combine[0] = 0;
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_e, box.get()), 0);
    EXPECT_EQ(starting(Rec, "pic "), Ops({"pic Base_e 40 29", "pic x1 143 65", "pic Post 250 37", "pic Post 250 65"}));
    EXPECT_TRUE(has(Rec, row_text(278, 326, 1, "KF Strb")));
    EXPECT_TRUE(has(Rec, caption("Ch2")));
    SYS_Combine[1] = 0;
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_e, box.get()), 0);
    EXPECT_TRUE(starting(Rec, "pic x").empty());
    EXPECT_TRUE(has(Rec, caption("Off")));
}

TEST_F(CombinerDraws, ThreeDFormsHaveThePreStageWhateverTheModel)
{
    // Model 3 keeps the four-channel form from drawing an early stage, so finding it here shows
    // that the 3D forms do not ask the model.
    GL_VqeModel[0] = GL_VqeModel[1] = 3;
    // Entry 4 is channel 5, joined without channel 6: a block of one row.
    SYS_Combine[4] = 1;
    set(box.get(), {{2, "true"}, {3, "Pre"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner2_3D, box.get()), 0);
    Ops want = {
        "frame 0 Combiner Ch5 - Ch6",
        "pic Base_e 40 29",
        "pic x1 143 37",
        "text 151 37 240 62 Combiner",
        "pic Off 250 37",
        "pic Pre 45 65",
        row_text(73, 121, 1, "Trail"),
        "pic Off 250 65",
        row_text(10, 35, 0, "Ch5"),
        row_text(364, 389, 0, "Ch5"),
        row_text(10, 35, 1, "Ch6"),
        row_text(364, 389, 1, "Ch6"),
        caption("Ch5"),
    };
    EXPECT_EQ(Rec, want);
    // The same box goes to the other function, which reads entries 0 and 1; those are not joined,
    // hence "Off".
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_3D, box.get()), 0);
    EXPECT_EQ(Rec.front(), "frame 0 Combiner Ch1 - Ch2");
    EXPECT_TRUE(has(Rec, "pic Pre 45 65"));
    EXPECT_TRUE(has(Rec, row_text(10, 35, 0, "Ch1")));
    EXPECT_TRUE(has(Rec, caption("Off")));
}

TEST_F(CombinerDraws, PairFormDrawsEachPairWithItsOwnModelAndLimit)
{
    // Only the first pair is joined; the second keeps both its outputs and has no block.
    SYS_CombineDP[0] = SYS_CombineDP[1] = 1;
    // The models are held per pair. Model 1 puts channel 2's Trail before the combiner, while
    // model 3 in the second pair draws channel 3's Pre effect after it and has room for both
    // effects of that pair.
    GL_VqeModelDP[0] = 1;
    GL_VqeModelDP[1] = 3;
    // Pair 0: channel 2 Pre (model 1); pair 1: channel 3 Pre (model 3) and
    // channel 4 Wind.
    set(box.get(), {{2, "true"}, {3, "Pre"}, {12, "true"}, {13, "Pre"}, {12 + 10, "true"}});
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_dp, box.get()), 0);
    Ops want = {
        "frame 0 Combiner Ch1 - Ch4",
        "pic Base 40 29",
        "pic x2 143 37",
        "text 151 37 240 90 Combiner",
        "pic Off 250 37",
        "pic Pre 45 65",
        row_text(73, 121, 1, "Trail"),
        "pic Post 250 93",
        row_text(278, 326, 2, "Trail"),
        "pic Post 250 121",
        row_text(278, 326, 3, "Wind"),
        row_text(10, 35, 0, "Ch1"),
        row_text(364, 389, 0, "Ch1"),
        row_text(10, 35, 1, "Ch2"),
        row_text(10, 35, 2, "Ch3"),
        row_text(364, 389, 2, "Ch3"),
        row_text(10, 35, 3, "Ch4"),
        row_text(364, 389, 3, "Ch4"),
        caption("Ch1 + Ch2"),
    };
    EXPECT_EQ(Rec, want);
}

TEST_F(CombinerDraws, SecondPairBoxShowsOnePairWithFewerThanFourProcessors)
{
    SYS_CombineDP[4] = SYS_CombineDP[5] = 1;
    SYS_CombineDP[6] = SYS_CombineDP[7] = 1;
    // Entry 2 is the pair of channels 5 and 6; its model 2 allows the Pre stage expected below.
    GL_VqeModelDP[2] = 2;
    set(box.get(), {{0, "true"}, {1, "Pre"}});
    // Below four processors the second box uses the small base and the two rows of its first pair.
    // The caption is made from the combine state and still names both pairs.
    SYS_MyVqeMax = 2;
    ASSERT_EQ(run(st_drw_globaleffect_combiner2_dp, box.get()), 0);
    EXPECT_EQ(Rec.front(), "frame 0 Combiner Ch5 - Ch8");
    EXPECT_EQ(starting(Rec, "pic "), Ops({"pic Base_e 40 29", "pic x2 143 37", "pic Pre 45 37", "pic Off 250 37"}));
    EXPECT_EQ(starting(Rec, "text 10 "), Ops({row_text(10, 35, 0, "Ch5"), row_text(10, 35, 1, "Ch6")}));
    EXPECT_TRUE(has(Rec, caption("Ch5 + Ch6, Ch7 + Ch8")));
    // From the same state and values the second pair now gets its block and rows 2 and 3.
    SYS_MyVqeMax = 4;
    ASSERT_EQ(run(st_drw_globaleffect_combiner2_dp, box.get()), 0);
    EXPECT_EQ(starting(Rec, "pic x"), Ops({"pic x2 143 37", "pic x2 143 93"}));
    EXPECT_EQ(starting(Rec, "text 10 ").size(), 4u);
    // The first box always shows both pairs.
    SYS_MyVqeMax = 1;
    ASSERT_EQ(run(st_drw_globaleffect_combiner1_dp, box.get()), 0);
    EXPECT_TRUE(has(Rec, "pic Base 40 29"));
    EXPECT_TRUE(has(Rec, caption("Off")));
}

TEST_F(CombinerDraws, CodesThatNameNoGroupDrawNoBlockAndAreLogged)
{
    std::string log = logged([&] {
        // The drawing functions are called directly here and not through run(), so the recorder
        // has to be emptied by hand before each call.
        Rec.clear();
        st_drw_center_image_globaleffect_combiner_trail(box.get(), 0, 0x28, 0, 0, 0, "x");
        EXPECT_TRUE(starting(Rec, "pic x").empty());
        // Without a block no output is hidden, so all four rows show the empty stage.
        EXPECT_EQ(starting(Rec, "pic Off").size(), 4u);
        Rec.clear();
        st_drw_center_image_globaleffect_combiner_trail_e(box.get(), 0x52, 0, 0, 0, "x");
        EXPECT_TRUE(starting(Rec, "pic x").empty());
        Rec.clear();
        // In the pair form only 0x12 and 0 are known codes. 0x11 is logged and skipped, and the
        // second pair is still drawn in its own place, at row 2.
        const int32_t codes[2] = {0x11, 0x12}, zero[2] = {0, 0};
        st_drw_center_image_globaleffect_combiner_trail_st_dp(box.get(), 0, codes, zero, zero, zero, "x");
        EXPECT_EQ(starting(Rec, "pic x"), Ops({"pic x2 143 93"}));
        // Indexes outside the processor tables count as model 0.
        Rec.clear();
        // Code 0 with an effect and Pre on channel 1. Taken as model 0, the effect is drawn after
        // the combiner, at x 250.
        st_drw_center_image_globaleffect_combiner_trail(box.get(), 7, 0, 1, 0, 1, "x");
        EXPECT_TRUE(has(Rec, "pic Post 250 37"));
        Rec.clear();
        // The codes array serves as effect and Pre masks here: 0x11 has bit 0 set, so the first
        // channel has a Pre effect, and a missing Pre picture shows that the index -3 gave no
        // model 1 or 2.
        st_drw_center_image_globaleffect_combiner_trail_st_dp(box.get(), -3, zero, codes, zero, codes, "x");
        EXPECT_FALSE(has(Rec, "pic Pre 45 37"));
    });
    EXPECT_NE(log.find("combination code 0x28 has no place in 4 rows"), std::string::npos) << log;
    EXPECT_NE(log.find("combination code 0x52 has no place in 2 rows"), std::string::npos) << log;
    EXPECT_NE(log.find("pair code 0x11 is no combination"), std::string::npos) << log;
}

TEST_F(CombinerDraws, SmallFontCaptionEndsHigherAndGreyOutComesLast)
{
    s_font = 1;
    gryen = 1;
    bgcen = 1;
    ASSERT_EQ(run(st_drw_globaleffect_combiner1, box.get()), 0);
    // Guards the index below: with fewer than two entries size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(Rec.size(), 2u);
    EXPECT_EQ(Rec[Rec.size() - 2], "text 40 162 359 172 Off");
    EXPECT_EQ(Rec.back(), "veil 1");
}

// ---- last known values

TEST_F(CombinerDraws, EachDrawKeepsItsOwnLastKnownValues)
{
    // The functions of all forms, each listed once. The test below relies on that, since it
    // expects the following entry not to have drawn yet.
    const StDrwFn draws[] = {st_drw_globaleffect_combiner1,    st_drw_globaleffect_combiner2,
                             st_drw_globaleffect_combiner1_e,  st_drw_globaleffect_combiner1_3D,
                             st_drw_globaleffect_combiner2_3D, st_drw_globaleffect_combiner1_dp,
                             st_drw_globaleffect_combiner2_dp, st_drw_globaleffect_ch1out,
                             st_drw_globaleffect_ch2out,       st_drw_globaleffect_ch3out,
                             st_drw_globaleffect_ch4out,       st_drw_globaleffect_ch5out,
                             st_drw_globaleffect_ch6out,       st_drw_globaleffect_ch7out,
                             st_drw_globaleffect_ch8out,       st_drw_globaleffect_ch1out_e,
                             st_drw_globaleffect_ch2out_e,     st_drw_globaleffect_ch1out_dp,
                             st_drw_globaleffect_ch2out_dp,    st_drw_globaleffect_ch3out_dp,
                             st_drw_globaleffect_ch4out_dp,    st_drw_globaleffect_ch5out_dp,
                             st_drw_globaleffect_ch6out_dp,    st_drw_globaleffect_ch7out_dp,
                             st_drw_globaleffect_ch8out_dp};
    auto empty = make_box(100, 75, 400, 180);
    // Nothing known yet: -1 and nothing drawn.
    for (StDrwFn d : draws) {
        // -1 means there is nothing to show, unlike the 0 of a quiet page.
        EXPECT_EQ(run(d, empty.get()), -1);
        EXPECT_TRUE(Rec.empty());
    }
    // Each draw that has drawn once shows its last values again from an
    // empty box; the others still know nothing.
    set(box.get(), {{0, "true"}, {1, "Pre"}});
    for (size_t i = 0; i < std::size(draws); i++) {
        ASSERT_EQ(run(draws[i], box.get()), 0) << i;
        // Copied, because the next run() overwrites Rec.
        Ops first = Rec;
        EXPECT_EQ(run(draws[i], empty.get()), 0) << i;
        EXPECT_EQ(Rec, first) << i;
        if (i + 1 < std::size(draws)) {
            // The next function has not seen a filled box so far. If two functions shared one
            // store of values, it would draw here instead of returning -1.
            EXPECT_EQ(run(draws[i + 1], empty.get()), -1) << i;
        }
    }
    st_glbeff_reset();
    // Set again after the reset, so that the runs below go to the recorder whatever the reset does
    // to prims.
    glbeff::prims = Recorder;
    for (StDrwFn d : draws)
        EXPECT_EQ(run(d, empty.get()), -1);
}

} // namespace
