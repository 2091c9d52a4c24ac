// Per-table hide and rename rules of the tab row and the column: each row
// gives a configuration and the tab or entry expected shown, hidden or
// renamed after the row or column is built from the named table.
#include "qx2/objects/hfvf.h"
#include "qx2/objects/objects.h"
#include "qx2/runtime/page.h"
#include "qx2/runtime/settings.h"
#include "qx2/runtime/sysconf.h"
#include "tests/qx2/support/menu_kit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The defaults describe a type 2 switcher with signal format code 3 and no effects processors. A
// case row changes just the settings it is about, so a changed default shifts the expected result
// of the rows that leave that setting alone.
struct Config {
    int swr_type = 2;
    std::vector<int> vqe; // effects processor types, at most two
    int swr_line = 3;     // first switcher's signal format code
    int vqe_model0 = 0;
    int fmem_v6 = 1;
    int fmem_anc = 0;
    uint32_t now_page = 0x11000000;
    bool no_swr = false;
    bool p1080_3g = false;
};

// Writes the configuration into the runtime globals that the rules read. The reset comes first so
// that the values set after it stand, and the call must precede HF_Create or VF_Create, because
// the tests look at the result straight after the build.
void apply(const Config &c)
{
    menu_kit::reset_runtime();
    SYS_RefSwrType = c.swr_type;
    SYS_RefSwrActiveLine = c.swr_line;
    // Set apart from DEV_Vqe[0].model below: the vf_globaleffect rows give model 5 here together
    // with a processor record of type 4.
    GL_VqeModel[0] = c.vqe_model0;
    SYS_FmemV6 = c.fmem_v6;
    SYS_FmemAncillary = c.fmem_anc;
    GL_NowPage = c.now_page;
    // Clears the whole record, so the two function flags set next are the only ones on and nothing
    // is left from the previous case.
    std::memset(&DEV_Swr[0], 0, sizeof DEV_Swr[0]);
    DEV_Swr[0].funclist[26] = 1; // no single-processor dual link
    DEV_Swr[0].funclist[31] = c.p1080_3g ? 1 : 0;
    DEV_Swr[0].active_line = c.swr_line;
    DEV_Swr[0].model = c.swr_type;
    DEV_MySwr[0] = &DEV_Swr[0];
    // With no_swr the count is 0 although DEV_MySwr[0] still points to a filled record, so the
    // count alone tells that the panel has no switcher.
    SYS_MySwrMax = c.no_swr ? 0 : 1;
    SYS_MyPnl = 0;
    SYS_PnlAssign[0][0] = 1;
    SYS_SwrAssign[1][0] = 11;
    SYS_SwrAssign[1][1] = 12;
    SYS_MyVqeMax = static_cast<int>(c.vqe.size());
    // The host names carry the numbers 11 and 12 entered in SYS_SwrAssign[1] above, in the same
    // order. A third type would be named D12 again, hence the limit of two.
    for (size_t i = 0; i < c.vqe.size(); i++) {
        std::memset(&DEV_Vqe[i], 0, sizeof DEV_Vqe[i]);
        std::strcpy(DEV_Vqe[i].hostname, i == 0 ? "D11" : "D12");
        DEV_Vqe[i].model = c.vqe[i];
        DEV_MyVqe[i] = &DEV_Vqe[i];
    }
}

// The tab is an id from 1 to 7, the ids the test gives its rows.
struct TabCase {
    const char *table;
    Config cfg;
    int tab;
    // HF_GetDisplay gives -1 for a tab without a definition row, so 0 here means that the tab was
    // defined and then hidden by a rule.
    int display;             // 1 shown, 0 hidden
    const char *caption;     // expected caption, null: unchanged
};

// googletest finds this overload by the argument's type and prints it instead of the raw bytes.
// The configuration is left out, so the two hf_ccr rows for tab 7 print alike and are told apart
// by their index.
void PrintTo(const TabCase &c, std::ostream *os) { *os << c.table << " tab " << c.tab; }

Config sw(int t)
{
    Config c;
    c.swr_type = t;
    return c;
}
Config vqe(std::vector<int> v)
{
    Config c;
    c.vqe = std::move(v);
    return c;
}
// Works on a copy, so the edit stays with one row. The editing function is a plain pointer: a
// lambda converts to it only if it captures nothing.
Config with(Config c, void (*f)(Config &))
{
    f(c);
    return c;
}

// Many rows come in pairs that differ in one setting, to pin both sides of a rule. For
// hf_vqe_videomodify, tab 7 is hidden with processors {1, 1} and shown with {1, 4}, so a single
// type 1 among the two does not hide it.
const TabCase kTabCases[] = {
    {"hf_ccr", sw(512), 4, 0, nullptr},
    {"hf_ccr", sw(1024), 7, 1, "YUV Clip /\nRGB Clip"},
    {"hf_ccr", sw(2), 4, 1, nullptr},
    {"hf_ccr", sw(2), 7, 1, "YUV Clip"},
    {"hf_vqe_edge", vqe({8, 8}), 3, 0, nullptr},
    {"hf_vqe_edge", vqe({1}), 7, 0, nullptr},
    {"hf_vqe_edge", vqe({8, 1}), 5, 0, nullptr},
    {"hf_vqe_edge", vqe({32}), 5, 1, nullptr},
    {"hf_vqe_edge", vqe({32}), 6, 0, nullptr},
    {"hf_vqe_edge", vqe({32, 8}), 4, 0, nullptr},
    {"hf_vqe_edge", vqe({4}), 3, 1, nullptr},
    {"hf_vqe_videomodify", vqe({1, 1}), 7, 0, nullptr},
    {"hf_vqe_videomodify", vqe({1, 4}), 7, 1, nullptr},
    {"hf_vqe_nonlinear", vqe({1}), 2, 0, nullptr},
    {"hf_vqe_nonlinear", vqe({4}), 2, 1, nullptr},
    {"hf_vqe_lighttrail", vqe({32}), 5, 0, nullptr},
    {"hf_vqe_lighttrail", vqe({8, 1}), 6, 0, nullptr},
    {"hf_vqe_lighttrail", vqe({8, 4}), 5, 1, nullptr},
    {"hf_vqe_lighttrail", vqe({4}), 6, 1, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({8}), 3, 0, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({8}), 1, 1, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({1}), 1, 0, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({1}), 5, 1, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({8, 32}), 3, 0, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({1, 32}), 1, 1, nullptr},
    {"hf_vqe_enhancedvideomodify", vqe({4}), 3, 1, nullptr},
    // Field Invert: shown where the page opens, that is without a switcher
    // of the panel's own or with a first switcher above line format code 3.
    {"hf_fmem2_still", sw(2), 7, 0, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.swr_line = 1; }), 7, 0, nullptr},
    {"hf_fmem2_still", sw(256), 7, 0, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.no_swr = true; }), 7, 1, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.swr_line = 4; }), 7, 1, nullptr},
    {"hf_fmem2_still", with(sw(128), [](Config &c) { c.swr_line = 6; }), 7, 1, nullptr},
    {"hf_fmem2_still", with(sw(512), [](Config &c) { c.swr_line = 4; }), 7, 0, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.swr_line = 4; c.fmem_anc = 1; }), 7, 0, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.swr_line = 4; c.p1080_3g = true; }), 7, 0, nullptr},
    {"hf_fmem2_still", with(sw(2), [](Config &c) { c.swr_line = 4; }), 1, 1, nullptr},
    {"hf_fmem2_clip", sw(8), 5, 0, nullptr},
    {"hf_fmem2_clip", sw(16), 5, 1, nullptr},
    {"hf_fmem2_file", sw(512), 7, 0, nullptr},
    {"hf_fmem2_file", sw(2), 7, 1, nullptr},
    {"hf_me_misc", with(sw(2), [](Config &c) { c.fmem_v6 = 0; }), 6, 0, nullptr},
    {"hf_me_misc_sub", with(sw(2), [](Config &c) { c.fmem_v6 = 0; }), 6, 0, nullptr},
    {"hf_me_misc", sw(2), 6, 1, nullptr},
    {"hf_me_key", sw(256), 4, 0, nullptr},
    {"hf_me_key", sw(256), 2, 1, nullptr},
    {"hf_me_key", with(sw(256), [](Config &c) { c.now_page = 0x11300000; }), 2, 0, nullptr},
    {"hf_me_key", with(sw(256), [](Config &c) { c.now_page = 0x11400000; }), 2, 0, nullptr},
    {"hf_me_key", with(sw(2), [](Config &c) { c.now_page = 0x11300000; }), 2, 1, nullptr},
    {"hf_me_wipe", sw(256), 6, 0, nullptr},
    {"hf_me_wipe", sw(256), 4, 1, nullptr},
    {"hf_me_wipe", sw(2), 2, 1, nullptr},
    {"hf_me_vqewipe", sw(256), 3, 0, nullptr},
    {"hf_me_vqewipe", sw(2), 3, 1, nullptr},
    {"hf_file_effect", with(sw(2), [](Config &c) { c.vqe_model0 = 5; }), 4, 0, nullptr},
    {"hf_file_effect", sw(2), 4, 1, nullptr},
    {"hf_globaleffect_ch14", vqe({1}), 6, 0, nullptr},
    {"hf_globaleffect_ch58", vqe({2}), 6, 0, nullptr},
    {"hf_globaleffect_ch14", vqe({1, 4}), 6, 1, nullptr},
    {"hf_globaleffect_ch58", vqe({8}), 6, 1, nullptr},
    {"hf_file_fmem", with(sw(2), [](Config &c) { c.fmem_v6 = 0; }), 2, 0, nullptr},
    {"hf_file_fmem", sw(2), 2, 1, nullptr},
};

// Holds no state: the test body calls apply itself, since the configuration comes with the
// parameter.
class TabRules : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabRules, TabShownHiddenOrRenamed)
{
    const TabCase &c = GetParam();
    apply(c.cfg);
    // Seven rows are filled; the eighth stays zero and ends the table.
    TabDef table[8] = {};
    for (int i = 0; i < 7; i++) {
        table[i].id = i + 1;
        table[i].caption = "Tab";
        table[i].page = 0x11010000 + i;
    }
    // Tab 7 is the one hf_ccr renames, so it starts with commands of its own that the rename has
    // to replace. What becomes of them is checked in RenameIsWrittenIntoTheTableRow.
    table[6].command[0] = "~2@Old@Old#true";
    table[6].command[2] = "~2@Other@Other#on";
    // Ties the rule name to this array, and must come before the build: an array built without a
    // name gets no rule at all, as TabRulesUnnamed shows.
    HF_RegisterTable(c.table, table);
    ASSERT_EQ(HF_Create(table, 1), 0);
    EXPECT_EQ(HF_GetDisplay(c.tab), c.display);
    if (c.caption) {
        ASSERT_NE(HF_GetCaption(c.tab), nullptr);
        EXPECT_STREQ(HF_GetCaption(c.tab), c.caption);
    } else {
        // Holds for hidden tabs too: hiding leaves the caption as it was.
        EXPECT_STREQ(HF_GetCaption(c.tab), "Tab");
    }
    // The table is a local array, so the row is taken down and the name set to null before the
    // array goes out of scope.
    HF_Create(nullptr, 0);
    HF_RegisterTable(c.table, nullptr);
}

// Cases are numbered by their position in kTabCases, so a row inserted in the middle shifts the
// numbers of those after it, which matters for test filters.
INSTANTIATE_TEST_SUITE_P(Rows, TabRules, ::testing::ValuesIn(kTabCases));

// Builds one table twice under different switchers, to show that the rename changes the caller's
// array and can be applied again to a row it has already rewritten.
TEST(TabRulesCcr, RenameIsWrittenIntoTheTableRow)
{
    apply(sw(512));
    TabDef table[8] = {};
    for (int i = 0; i < 7; i++) {
        table[i].id = i + 1;
        table[i].caption = "Tab";
    }
    // Slot 3 lies beyond the two slots the rename fills, so finding it null afterwards proves that
    // old commands are cleared and not just overwritten from the front.
    table[6].command[3] = "~2@Old@Old#true";
    HF_RegisterTable("hf_ccr", table);
    HF_Create(table, 1);
    EXPECT_STREQ(table[6].caption, "YUV Clip /\nRGB Clip");
    EXPECT_STREQ(table[6].command[0], "~2@YUV Clip/RGB Clip@YUV Clip@YUV Clip#true");
    EXPECT_STREQ(table[6].command[1], "~2@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true");
    EXPECT_EQ(table[6].command[3], nullptr);
    HF_Create(nullptr, 0);

    // The table is not registered again: the name must outlast both the takedown and the runtime
    // reset in apply. This build goes from two commands to one, so slot 1 has to be emptied or the
    // RGB Clip command of the first build would remain.
    apply(sw(2));
    HF_Create(table, 1);
    EXPECT_STREQ(table[6].caption, "YUV Clip");
    EXPECT_STREQ(table[6].command[0], "~2@YUV Clip@YUV Clip@YUV Clip#true");
    EXPECT_EQ(table[6].command[1], nullptr);
    HF_Create(nullptr, 0);
    HF_RegisterTable("hf_ccr", nullptr);
}

TEST(TabRulesUnnamed, TableWithoutNameHasNoRule)
{
    // Type 256 hides tabs in several named tables, such as tab 4 of hf_me_key and tab 6 of
    // hf_me_wipe. All seven stay shown here because the array has no name.
    apply(sw(256));
    TabDef table[8] = {};
    for (int i = 0; i < 7; i++) {
        table[i].id = i + 1;
        table[i].caption = "Tab";
    }
    HF_Create(table, 1);
    for (int id = 1; id <= 7; id++)
        EXPECT_EQ(HF_GetDisplay(id), 1) << id;
    HF_Create(nullptr, 0);
}

// Like TabCase but without a caption, as the column rows check hiding alone.
struct ColumnCase {
    const char *table;
    Config cfg;
    int entry;
    int display;
};

void PrintTo(const ColumnCase &c, std::ostream *os) { *os << c.table << " entry " << c.entry; }

// The vf_ccr rows show entries 3 and 5 trading places: type 512 hides 3 and shows 5, type 2 does
// the reverse. For vf_globaleffect, model 5 hides entry 2 with one processor but not with two, so
// the model by itself does not decide.
const ColumnCase kColumnCases[] = {
    {"vf_ccr", sw(512), 3, 0},
    {"vf_ccr", sw(512), 5, 1},
    {"vf_ccr", sw(2), 5, 0},
    {"vf_ccr", sw(2), 3, 1},
    {"vf_vqe", vqe({1, 1}), 7, 0},
    {"vf_vqe", vqe({1, 8}), 7, 1},
    {"vf_fmem2", with(sw(2), [](Config &c) { c.p1080_3g = true; }), 5, 0},
    {"vf_fmem2", sw(2), 5, 1},
    {"vf_fmem2", sw(2), 6, 0}, // the external-disk menu is not offered with this model
    {"vf_fmem2", sw(16), 6, 1},
    {"vf_fmem2", sw(1024), 6, 1},
    {"vf_copy", sw(2), 2, 0},
    {"vf_copy", sw(64), 2, 1},
    {"vf_copy", sw(256), 2, 1},
    {"vf_colorbkgd", sw(256), 2, 0},
    {"vf_colorbkgd", sw(128), 2, 1},
    {"vf_effect", with(sw(2), [](Config &c) { c.vqe_model0 = 5; }), 5, 0},
    {"vf_effect", sw(2), 5, 1},
    {"vf_globaleffect", with(vqe({4}), [](Config &c) { c.vqe_model0 = 5; }), 2, 0},
    {"vf_globaleffect", with(vqe({4, 4}), [](Config &c) { c.vqe_model0 = 5; }), 2, 1},
    {"vf_globaleffect", vqe({4}), 2, 1},
};

class ColumnRules : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnRules, EntryShownOrHidden)
{
    const ColumnCase &c = GetParam();
    apply(c.cfg);
    ColumnDef table[8] = {};
    for (int i = 0; i < 7; i++) {
        table[i].id = i + 1;
        table[i].caption = "Entry";
        // Gives the pages 0x12000000, 0x12010000 and so on up to 0x12060000, all apart from the
        // default current page 0x11000000.
        table[i].page = 0x12000000 + (i << 16);
    }
    VF_RegisterTable(c.table, table);
    ASSERT_EQ(VF_Create(table, 1), 0);
    EXPECT_EQ(VF_GetDisplay(c.entry), c.display);
    // Taken down and unregistered before the local array ends, as in the tab test.
    VF_Create(nullptr, 0);
    VF_RegisterTable(c.table, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, ColumnRules, ::testing::ValuesIn(kColumnCases));

} // namespace
