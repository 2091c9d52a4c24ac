// Page search of the effects-processor menus: variants and hidden pages by model; the pattern-number knob; model codes refused.
#include "qx2/pages/vqe/vqe_edge_io.h"
#include "qx2/runtime/dispatch.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/edge_page_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using edge_page_kit::Processors;

// Kept apart from the parameterised VqeSearch below: googletest wants every test of a suite on one
// fixture class, and these cases take no row.
class VqeScheme : public edge_page_kit::VqePageTest {};

struct SearchCase {
    const char *name;
    Processors p;
    // The high half and the low half are read apart: 0x41160001 is page 4116.1, and a variant
    // shows in the third byte, as in 0x41110200.
    uint32_t asked;
    // Zero can stand for "none" because the test turns a null search result into 0 before it
    // compares.
    uint32_t found; // 0: no page
};
// Googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SearchCase; without it a failing row is printed as raw bytes.
void PrintTo(const SearchCase &c, std::ostream *os) { *os << c.name; }

// The mask is the reference channel, one bit per channel: 0x01 is Ch1 and picks the first
// processor, 0x10 is Ch5 and picks the second, 0 means no reference. P({0, 2}, 0x10) therefore
// searches with model 2.
Processors P(std::vector<int> models, uint32_t mask = 0x01)
{
    Processors p;
    p.models = std::move(models);
    p.mask = mask;
    return p;
}

// The rows with two models also pin which one decides. "4111 m4" holds {4, 1} with the reference
// on Ch1: model 4 counts and gives 0x41110100, where model 1 would have given 0x41110200. The
// hiding rules look at the whole set instead, so {0} hides 4113 and {0, 1} shows it. Googletest
// numbers the tests by position, so a row put in the middle renumbers those after it.
const SearchCase kSearch[] = {
    // Border/Crop: the Border Fill variant for models 1 and 2 of the reference processor.
    {"4111 m0", P({0, 1}), 0x41110000, 0x41110100},
    {"4111 m1", P({1}), 0x41110000, 0x41110200},
    {"4111 m2", P({2}), 0x41110000, 0x41110200},
    {"4111 m3", P({3}), 0x41110000, 0x41110100},
    {"4111 m4", P({4, 1}), 0x41110000, 0x41110100},
    {"4111 m5", P({5, 1}), 0x41110000, 0x41110100},
    // A reference on Ch5-Ch8 takes the second processor's model.
    {"4111 Ch5 m2 / m0", P({0, 2}, 0x10), 0x41110000, 0x41110200},
    {"4111 Ch8 m3 / m1", P({1, 3}, 0x80), 0x41110000, 0x41110100},
    // Without a reference the first processor's model counts.
    {"4111 no ref m1 / m3", P({1, 3}, 0), 0x41110000, 0x41110200},
    {"4111 no ref m3 / m1", P({3, 1}, 0), 0x41110000, 0x41110100},
    // Bkgd likewise.
    {"4161 m0", P({0}), 0x41610000, 0x41610100},
    {"4161 m1", P({1}), 0x41610000, 0x41610200},
    {"4161 m2", P({2}), 0x41610000, 0x41610200},
    {"4161 m3", P({3}), 0x41610000, 0x41610100},
    {"4161 m4", P({4}), 0x41610000, 0x41610100},
    {"4161 m5", P({5}), 0x41610000, 0x41610100},
    {"4161 Ch6 m1 / m4", P({4, 1}, 0x20), 0x41610000, 0x41610200},
    // Graphic: three variants.
    {"4164 m0", P({0}), 0x41640000, 0x41640100},
    {"4164 m1", P({1}), 0x41640000, 0x41640200},
    {"4164 m2", P({2}), 0x41640000, 0x41640200},
    {"4164 m3", P({3}), 0x41640000, 0x41640100},
    {"4164 m4", P({4}), 0x41640000, 0x41640300},
    {"4164 m5", P({5}), 0x41640000, 0x41640300},
    {"4164 Ch5 m4 / m0", P({0, 4}, 0x10), 0x41640000, 0x41640300},
    // Pages without variants.
    {"4100 status", P({1}), 0x41000000, 0x41000000},
    {"4112", P({0}), 0x41120000, 0x41120000},
    {"4162", P({0}), 0x41620000, 0x41620000},
    {"4163", P({0}), 0x41630000, 0x41630000},
    // Hidden, rule 1: all JXR-6444A, or a JXR-6444A and a JXR-6444.
    {"6444A only: 4113", P({4}), 0x41130000, 0},
    {"6444A only: 4114", P({4}), 0x41140000, 0},
    {"6444A only: 4115", P({4}), 0x41150000, 0},
    {"6444A only: 4116", P({4}), 0x41160000, 0},
    {"6444A only: 4116.1", P({4}), 0x41160001, 0},
    {"6444A only: 4117", P({4}), 0x41170000, 0},
    {"6444A only: 4117.1", P({4}), 0x41170001, 0},
    {"6444A only: 4173", P({4}), 0x41730000, 0},
    {"6444A only: 4171 shown", P({4}), 0x41710000, 0x41710000},
    {"6444A only: 4174 shown", P({4}), 0x41740000, 0x41740000},
    {"6444A only: 4112 shown", P({4}), 0x41120000, 0x41120000},
    {"6444A + 6444: 4115", P({4, 0}), 0x41150000, 0},
    {"6444A + 6444: 4173", P({0, 4}), 0x41730000, 0},
    {"6444A + 6444: 4172 shown", P({0, 4}), 0x41720000, 0x41720000},
    {"6444A only: 4155", P({4}), 0x41550000, 0},
    {"6444A + 6444: 4156", P({4, 0}), 0x41560000, 0},
    {"6444A only: 4127 shown", P({4}), 0x41270000, 0x41270000},
    {"6444A only: 4142 shown", P({4}), 0x41420000, 0x41420000},
    // Rule 2: all JXR-6444.
    {"6444 only: 4113", P({0}), 0x41130000, 0},
    {"6444 only: 4117", P({0, 0}), 0x41170000, 0},
    {"6444 only: 4171", P({0}), 0x41710000, 0},
    {"6444 only: 4172", P({0}), 0x41720000, 0},
    {"6444 only: 4173", P({0}), 0x41730000, 0},
    {"6444 only: 4174", P({0, 0}), 0x41740000, 0},
    {"6444 only: 4127", P({0}), 0x41270000, 0},
    {"6444 only: 4142", P({0, 0}), 0x41420000, 0},
    {"6444 only: 4155", P({0}), 0x41550000, 0},
    {"6444 only: 4156", P({0}), 0x41560000, 0},
    {"6444 only: 4111 shown", P({0}), 0x41110000, 0x41110100},
    {"6444 only: 4164 shown", P({0}), 0x41640000, 0x41640100},
    // Rule 3: all of type 32, or a type 32 with a JXR-6444A or a JXR-6444.
    {"type 32 only: 4113", P({5}), 0x41130000, 0},
    {"type 32 only: 4114", P({5}), 0x41140000, 0},
    {"type 32 only: 4116", P({5}), 0x41160000, 0},
    {"type 32 only: 4117", P({5}), 0x41170000, 0},
    {"type 32 only: 4173", P({5}), 0x41730000, 0},
    {"type 32 only: 4155", P({5}), 0x41550000, 0},
    {"type 32 + 6444A: 4156", P({5, 4}), 0x41560000, 0},
    {"type 32 only: 4115 shown", P({5}), 0x41150000, 0x41150000},
    {"type 32 only: 4127 shown", P({5}), 0x41270000, 0x41270000},
    {"type 32 only: 4142 shown", P({5}), 0x41420000, 0x41420000},
    {"type 32 only: 4171 shown", P({5}), 0x41710000, 0x41710000},
    {"type 32 + 6444: 4116", P({5, 0}), 0x41160000, 0},
    {"type 32 + 6444A: 4114", P({4, 5}), 0x41140000, 0},
    {"type 32 + 6444: 4115 shown", P({0, 5}), 0x41150000, 0x41150000},
    // Rule 4: other mixes hide nothing.
    {"6444 + TQVW: 4113", P({0, 1}), 0x41130000, 0x41130000},
    {"6444 + TQVW: 4173", P({0, 1}), 0x41730000, 0x41730000},
    {"6444 + TQVW: 4155", P({0, 1}), 0x41550000, 0x41550000},
    {"6444A + TQVW: 4156", P({4, 1}), 0x41560000, 0x41560000},
    {"6444A + TQVW: 4116", P({4, 1}), 0x41160000, 0x41160000},
    {"type 32 + TQVW: 4117", P({5, 1}), 0x41170000, 0x41170000},
    {"WDQ-9014 only: 4114", P({3}), 0x41140000, 0x41140000},
    {"JXR-2444 only: 4117.1", P({2}), 0x41170001, 0x41170001},
    {"TQVW only: 4116.1", P({1}), 0x41160001, 0x41160001},
};

// The page fixture already brings the googletest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class VqeSearch : public edge_page_kit::VqePageTest, public ::testing::WithParamInterface<SearchCase> {};

// Checks a row twice, by the bare table search and by a real page request, so the two can't drift
// apart. The processors have to be set first, since both answers depend on them.
TEST_P(VqeSearch, FindsTheVariantOrNone)
{
    const SearchCase &c = GetParam();
    processors(c.p);
    PageTable *row = SearchPageTable(c.asked);
    EXPECT_EQ(row ? row->id : 0u, c.found);
    // The page request lands on the same row, or changes nothing.
    uint32_t before = Page ? Page->id : 0;
    // The id of the current page is saved before this call, because for a hidden page the proof is
    // that Page still shows the same id, or still none.
    uint32_t built = open(c.asked);
    if (c.found)
        EXPECT_EQ(built, c.found);
    else
        EXPECT_EQ(Page ? Page->id : 0, before);
}

// Makes one test per row of kSearch; without it the TEST_P body would never run.
INSTANTIATE_TEST_SUITE_P(Rows, VqeSearch, ::testing::ValuesIn(kSearch));

TEST_F(VqeScheme, StatusPageShowsTheStatusBoxes)
{
    processors(P({1}));
    ASSERT_EQ(open(0x41000000), 0x41000000u);
    const StatusBox *b = ST_GetBox(0);
    // An ASSERT, since the next lines read through the pointer.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->id, st_vqe_status[0].id);
    EXPECT_EQ(b->x1, st_vqe_status[0].x1);
    ASSERT_NE(ST_GetBox(1), nullptr);
    EXPECT_EQ(ST_GetBox(1)->id, st_vqe_status[1].id);
}

// A change of the reference channel re-opens the base page, and the search
// takes the variant of the new processor.
TEST_F(VqeScheme, ReferenceChangeReopensTheVariantOfTheNewProcessor)
{
    // Two processors that lead to different variants: model 1 gives 0x41110200 and model 4 gives
    // 0x41110100, so moving the reference must change the page.
    Processors p = P({1, 4}, 0x01);
    processors(p);
    ASSERT_EQ(open(0x41110000), 0x41110200u);
    // The setting is changed before the message goes out, because the search that follows picks
    // the processor from it. 0x10 is Ch5, the second processor.
    SYS_VQEReference = 0x10;
    lmsg(LMSG_VQEREFCHANGE, 0x10);
    // The request carries the base id, not a variant. The variant is settled when the request is
    // followed, here to 0x41110100 for model 4.
    EXPECT_EQ(GL_CreatePage, 0x41110000u);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page->id, 0x41110100u);
    // Bkgd: from a TQVW-2014 to a JXR-6444A, the Bkgd Fill row goes.
    SYS_VQEReference = 0x01;
    ASSERT_EQ(open(0x41610000), 0x41610200u);
    // 0 is the answer while the page has button 18; the same call gives -1 further down, once the
    // other variant is open.
    EXPECT_EQ(BT_GetVisible(18), 0);
    SYS_VQEReference = 0x20;
    lmsg(LMSG_VQEREFCHANGE, 0x20);
    EXPECT_EQ(GL_CreatePage, 0x41610000u);
    ASSERT_TRUE(follow_page_request());
    EXPECT_EQ(Page->id, 0x41610100u);
    EXPECT_EQ(BT_GetVisible(18), -1);
    // Button 17 is still there, so the -1 above means one missing row and not an empty button
    // table.
    EXPECT_EQ(BT_GetVisible(17), 0);
}

struct PatternCase {
    int old_pattern;
    int v;
    int put;
};
// Patterns 25 to 303 are a gap. Coming from 24 or below, a value in the gap jumps up to 304;
// coming from 304 it jumps down to 24. With any other last pattern in these rows (100, 305) the
// value passes unchanged, and so do values outside the gap, such as 23, 24, 304 and 305.
const PatternCase kWipeCrop[] = {
    {24, 25, 304},  {24, 303, 304}, {-1, 100, 304}, {0, 25, 304},   {304, 303, 24}, {304, 25, 24},
    {305, 303, 303}, {24, 24, 24},  {304, 304, 304}, {24, 305, 305}, {100, 200, 200}, {304, 23, 23},
};

TEST_F(VqeScheme, WipeCropPatternJumpsBetween24And304)
{
    for (const PatternCase &c : kWipeCrop) {
        // The function reads the last pattern from this global, so it is set for every row and no
        // row leans on the one before.
        OldPatternNo = c.old_pattern;
        EXPECT_EQ(vqe_wipecrop_pattern_fix(c.v), c.put) << "last " << c.old_pattern << " knob " << c.v;
    }
}

struct ModelCase {
    const char *line;
    int model0, model1; // expected after the line
    bool refused;
};
// Both models start at 2 and 1, so a refused row expects exactly 2, 1. The rows sit on both edges
// of the range (0 and 5 taken, -1 and 6 refused) and cover text, an empty value, digits with a
// tail and a number too big for 64 bits.
const ModelCase kModels[] = {
    {"Engineering Setup@VQE@Model@VQE1#3", 3, 1, false},
    {"Engineering Setup@VQE@Model@VQE2#5", 2, 5, false},
    {"Engineering Setup@VQE@Model@VQE1#0", 0, 1, false},
    {"Engineering Setup@VQE@Model@VQE1#7", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE1#6", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE1#-1", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE1#x", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE2#", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE2#3x", 2, 1, true},
    {"Engineering Setup@VQE@Model@VQE2#99999999999999999999", 2, 1, true},
};

TEST_F(VqeScheme, ModelCodesOutside0To5AreRefusedWithALogLine)
{
    for (const ModelCase &c : kModels) {
        // Put back for every row; otherwise a code accepted earlier would show up as a wrong model
        // later.
        GL_VqeModel[0] = 2;
        GL_VqeModel[1] = 1;
        notify(c.line);
        EXPECT_EQ(GL_VqeModel[0], c.model0) << c.line;
        EXPECT_EQ(GL_VqeModel[1], c.model1) << c.line;
        // Splits the line at '#': the path before it and the code after it are both quoted in the
        // log line. For "VQE2#" the code is empty and the text searched for holds "[]".
        std::string path(c.line, std::string(c.line).find('#'));
        std::string value = std::string(c.line).substr(path.size() + 1);
        // The whole log is searched. That works because no two refused rows share both path and
        // code, so an earlier row's line can't satisfy a later one.
        bool logged = log().find(path + ": model code [" + value + "] refused.") != std::string::npos;
        EXPECT_EQ(logged, c.refused) << c.line;
    }
}

// A refused model code leaves the page search where it was.
TEST_F(VqeScheme, RefusedModelCodeKeepsTheVariant)
{
    processors(P({1}));
    // Code 9 is out of range, so model 1 stays and the search still answers with its variant,
    // 0x41110200.
    notify("Engineering Setup@VQE@Model@VQE1#9");
    ASSERT_NE(SearchPageTable(0x41110000), nullptr);
    EXPECT_EQ(SearchPageTable(0x41110000)->id, 0x41110200u);
}

} // namespace
