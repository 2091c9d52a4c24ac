// The Frame Memory menu's tables row by row: the column and tab bars, the
// buttons, status row and knobs of the status and recall pages, and the
// page-table rows that put them together.
#include "qx2/framemem/pc_fm2.h"
#include "qx2/objects/hfvf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Building a std::string from a null pointer is undefined, so a null becomes visible text and a
// missing caption shows up as a failed comparison instead of a crash.
std::string str(const char *s) { return s ? s : "(null)"; }

struct Column {
    int id;
    const char *caption;
    uint32_t page;
};

TEST(Fmem2PageTables, ColumnHasTheSixFamiliesOfTheMenu)
{
    // The ids match the argument of the OBJ_VF slot in the page rows: the still recall page passes
    // 1 and the clip recall page 2, while the status page passes 0, which is no row of this table.
    const std::vector<Column> want = {
        {1, "Still", 0x25110000},          {2, "Clip", 0x25210000},   {3, "Reposition\n/Lock", 0x25310000},
        {4, "File", 0x25410000},           {5, "Folder", 0x25510000}, {6, "External\nDevice", 0x25610000},
    };
    size_t n = 0;
    // The table carries no length; a row with id 0 ends it. n lives outside the loop because the
    // final count is compared after it.
    for (; vf_fmem2[n].id > 0; n++) {
        // Guards the want[n] reads below when the table has more rows than expected. A table with
        // too few rows is caught by the count check after the loop.
        ASSERT_LT(n, want.size());
        SCOPED_TRACE(n);
        EXPECT_EQ(vf_fmem2[n].id, want[n].id);
        EXPECT_EQ(str(vf_fmem2[n].caption), want[n].caption);
        EXPECT_EQ(vf_fmem2[n].page, want[n].page);
        EXPECT_EQ(vf_fmem2[n].command, nullptr);
    }
    EXPECT_EQ(n, want.size());
}

struct Tab {
    int id;
    const char *caption;
    uint32_t page;
};

// Walks a tab table up to its id 0 row and compares it with the expected rows. Every entry of the
// command array must be null: these tabs carry a page id and no command.
void expect_tabs(const TabDef *t, const std::vector<Tab> &want)
{
    size_t n = 0;
    for (; t[n].id > 0; n++) {
        // A failed ASSERT returns from this helper only, so the calling test still goes on to the
        // next tab bar. It also requires the helper to return void.
        ASSERT_LT(n, want.size());
        SCOPED_TRACE(want[n].caption);
        EXPECT_EQ(t[n].id, want[n].id);
        EXPECT_EQ(str(t[n].caption), want[n].caption);
        EXPECT_EQ(t[n].page, want[n].page);
        for (const char *c : t[n].command)
            EXPECT_EQ(c, nullptr);
    }
    EXPECT_EQ(n, want.size());
}

// Ids may have gaps: the still bar has no 6, the clip bar no 4 and the file bar no 3. The fourth
// hex digit of the page equals the tab id, as in 7 with 0x25170000, so a new tab should keep both
// in step.
TEST(Fmem2PageTables, TabBarsOfTheFourFamilies)
{
    expect_tabs(hf_fmem2_still, {{1, "Recall", 0x25110000},
                                 {2, "Freeze/\nStore", 0x25120000},
                                 {3, "Composite", 0x25130000},
                                 {4, "Animation\nRecord", 0x25140000},
                                 {5, "Create\nKey Frame", 0x25150000},
                                 {7, "Field Invert", 0x25170000}});
    expect_tabs(hf_fmem2_clip, {{1, "Recall", 0x25210000},
                                {2, "Play", 0x25220000},
                                {3, "Record", 0x25230000},
                                {5, "Ancillary\nEnable", 0x25250000}});
    expect_tabs(hf_fmem2_repositionlock, {{1, "Reposition", 0x25310000}, {2, "Lock", 0x25320000}});
    expect_tabs(hf_fmem2_file, {{1, "Pair\nRecombi-\nnation", 0x25410000},
                                {2, "Auto\nExtraction", 0x25420000},
                                {4, "Move", 0x25440000},
                                {5, "Delete", 0x25450000},
                                {6, "Rename", 0x25460000},
                                {7, "Backup/\nRestore", 0x25470000}});
}

// Holds only what differs between buttons; the fields that are the same for all of them are
// checked as constants in expect_buttons. The flags member is compared with read_only.
struct Button {
    int id;
    const char *caption;
    int type;
    int x1, y1, x2, y2;
    const char *command;
    int flags;
};

void expect_buttons(const ButtonDef *t, const std::vector<Button> &want)
{
    size_t n = 0;
    for (; t[n].id > 0; n++) {
        ASSERT_LT(n, want.size());
        const Button &w = want[n];
        SCOPED_TRACE(w.id);
        EXPECT_EQ(t[n].id, w.id);
        EXPECT_EQ(str(t[n].caption), w.caption);
        EXPECT_EQ(t[n].group, nullptr);
        EXPECT_EQ(t[n].type, w.type);
        EXPECT_EQ(t[n].x1, w.x1);
        EXPECT_EQ(t[n].y1, w.y1);
        EXPECT_EQ(t[n].x2, w.x2);
        EXPECT_EQ(t[n].y2, w.y2);
        // The callbacks are compared by address, so a button given its own select, draw or tally
        // function fails here even if it behaves the same.
        EXPECT_EQ(t[n].select_cb, &bt_sel_normal);
        EXPECT_EQ(t[n].draw_cb, &bt_drw_normal);
        EXPECT_EQ(t[n].tally_cb, &bt_tly_normal);
        EXPECT_EQ(str(t[n].command[0]), w.command);
        // A button has room for eight commands. Entry 0 is compared above, and entries 1 to 7 must
        // be null.
        for (int k = 1; k < 8; k++)
            EXPECT_EQ(t[n].command[k], nullptr);
        EXPECT_EQ(t[n].knob, 0);
        EXPECT_EQ(t[n].read_only, w.flags);
    }
    EXPECT_EQ(n, want.size());
}

TEST(Fmem2PageTables, ButtonsOfTheStatusAndRecallPages)
{
    expect_buttons(bt_fmem2_status,
                   {{17, "Refresh\nThumbnail", 4, 112, 272, 196, 337, "LOCAL@Frame Mem@Status@Refresh Thumbnail#*", 0}});
    // These three buttons are the same on both recall pages, so they are written once and used in
    // both expectations. A change to one page's table alone makes the test fail.
    const Button find = {10, "Find", 16, 602, 323, 686, 371, "LOCAL@Frame Mem@Recall@Find#*", 0};
    const Button direct = {11, "Direct\nRecall", 1, 602, 377, 686, 442, "LOCAL@Frame Mem@Recall@Direct Recall#*", 0};
    const Button recall = {12, "Recall", 4, 602, 448, 686, 513, "LOCAL@Frame Mem@Recall@Recall#*", 0};
    // Only the still page has "Pair" in front of the shared three. It is the one button here with
    // read_only set, and its command has no LOCAL part.
    expect_buttons(bt_fmem2_still_recall,
                   {{1, "Pair", 1, 602, 169, 686, 234, "Frame Mem@Recall@Recall Thumbnail@Pair#*", 1}, find, direct,
                    recall});
    expect_buttons(bt_fmem2_clip_recall, {find, direct, recall});
}

// The position and widths are also written out in the caption tests of the recall pages, which
// scan pixels by them. The columns end at 109 + 561 = 670.
TEST(Fmem2PageTables, StatusRowListHasSevenColumnsOfOneRow)
{
    const ListDef &l = ls_fmem2_clip_recall[0];
    EXPECT_EQ(l.id, 1);
    EXPECT_EQ(l.columns, 7);
    EXPECT_EQ(l.rows, 1);
    EXPECT_EQ(l.x, 109);
    EXPECT_EQ(l.y, 272);
    const char *caption[7] = {"No", "Name", "Pair", "Ext", "Anc", "", "Duration"};
    const int width[7] = {50, 220, 32, 32, 32, 130, 65};
    for (int c = 0; c < 7; c++) {
        EXPECT_EQ(str(l.caption[c]), caption[c]) << c;
        EXPECT_EQ(l.width[c], width[c]) << c;
    }
    // Display only: no cursor row, no scroll bar.
    EXPECT_EQ(l.single, 1);
    EXPECT_EQ(l.report_only, 1);
    EXPECT_EQ(l.scroll_top, 0);
    EXPECT_EQ(l.scroll_bottom, 0);
    // The id 0 row must follow at once: the table describes a single list.
    EXPECT_EQ(ls_fmem2_clip_recall[1].id, 0);
}

struct Knob {
    int id;
    const char *caption;
    int format;
    double first, second;
    const char *command;
};

// Compares a knob table up to its id 0 row. The divisor is 10 for every knob, so a panel count of
// 500 makes 50 steps; first and second are doubles, but whole values such as 1 compare exactly.
void expect_knobs(const KnobDef *t, const std::vector<Knob> &want)
{
    size_t n = 0;
    for (; t[n].id > 0; n++) {
        ASSERT_LT(n, want.size());
        SCOPED_TRACE(want[n].caption);
        EXPECT_EQ(t[n].id, want[n].id);
        EXPECT_EQ(str(t[n].caption), want[n].caption);
        EXPECT_EQ(t[n].format, want[n].format);
        EXPECT_EQ(t[n].first, want[n].first);
        EXPECT_EQ(t[n].second, want[n].second);
        EXPECT_EQ(str(t[n].command), want[n].command);
        EXPECT_EQ(t[n].divisor, 10);
    }
    EXPECT_EQ(n, want.size());
}

TEST(Fmem2PageTables, KnobRowsTurnByTenthsOfThePanelCount)
{
    expect_knobs(nb_fmem2_still_recall, {{1, "No", 16, 1, 1, "Panel@Common@Knob0"}});
    // The knob id is one more than the number in its panel command: id 1 listens to Knob0 and id 3
    // to Knob2. The clip page therefore has no knob on Knob1.
    expect_knobs(nb_fmem2_clip_recall,
                 {{1, "No", 16, 1, 1, "Panel@Common@Knob0"}, {3, "Viewer", 32, 1, 1, "Panel@Common@Knob2"}});
}

void expect_slots(const PageTable &row, const std::vector<PageSlot> &want)
{
    // All eight slots are visited, not just the expected ones, so a leftover entry behind the last
    // expected slot fails because its kind is not 0.
    for (size_t s = 0; s < 8; s++) {
        SCOPED_TRACE(s);
        if (s < want.size()) {
            EXPECT_EQ(row.slots[s].kind, want[s].kind);
            // Tables are compared by address; their contents are the business of the tests above.
            EXPECT_EQ(row.slots[s].def, want[s].def);
            EXPECT_EQ(row.slots[s].arg, want[s].arg);
        } else {
            EXPECT_EQ(row.slots[s].kind, 0);
        }
    }
}

TEST(Fmem2PageTables, PageRowsOfStatusAndRecallPages)
{
    EXPECT_EQ(PageRow_Fmem2Status.id, 0x25000000u);
    EXPECT_EQ(str(PageRow_Fmem2Status.path[0]).append("@").append(str(PageRow_Fmem2Status.path[1])),
              "Frame Memory@Status");
    // Four slots are used and the other four must be empty. The order matters to the status page
    // tests, which replace slot 2 by index to add a button.
    expect_slots(PageRow_Fmem2Status, {{OBJ_BA, &base_main, 0},
                                       {OBJ_VF, vf_fmem2, 0},
                                       {OBJ_BT, bt_fmem2_status, 0},
                                       {OBJ_PC, &pc_fmem2_status, 0}});
    EXPECT_EQ(PageRow_Fmem2StillRecall.id, 0x25110000u);
    EXPECT_EQ(str(PageRow_Fmem2StillRecall.path[2]), "Recall");
    // This row uses all eight slots. It shares the status row list with the clip page, so a change
    // to ls_fmem2_clip_recall shows on both. The 1 on OBJ_HF matches the id of the "Recall" tab.
    expect_slots(PageRow_Fmem2StillRecall,
                 {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 1}, {OBJ_HF, hf_fmem2_still, 1},
                  {OBJ_BT, bt_fmem2_still_recall, 0}, {OBJ_LS, ls_fmem2_clip_recall, 0},
                  {OBJ_NB, nb_fmem2_still_recall, 0}, {OBJ_FM2, fm_fmem2_still_recall, 0},
                  {OBJ_PC, &pc_fmem2_still_recall, 0}});
    EXPECT_EQ(PageRow_Fmem2ClipRecall.id, 0x25210000u);
    EXPECT_EQ(str(PageRow_Fmem2ClipRecall.path[1]), "Clip");
    expect_slots(PageRow_Fmem2ClipRecall,
                 {{OBJ_BA, &base_main, 0}, {OBJ_VF, vf_fmem2, 2}, {OBJ_HF, hf_fmem2_clip, 1},
                  {OBJ_BT, bt_fmem2_clip_recall, 0}, {OBJ_LS, ls_fmem2_clip_recall, 0},
                  {OBJ_NB, nb_fmem2_clip_recall, 0}, {OBJ_FM2, fm_fmem2_clip_recall, 0},
                  {OBJ_PC, &pc_fmem2_clip_recall, 0}});
}

} // namespace
