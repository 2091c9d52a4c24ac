// Programmable function-key screen: the title, the list of PF keys with
// their steps five to a line and the positions it records, the "*" mark
// and the step cursor, the part renderer, and step counts beyond what a
// key holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/pgmpf_console/pgmpf.h"

using namespace popup_kit;

namespace {

constexpr uint32_t kSetBg = kEdtBg, kSetFg = kEdtFg;

// Key codes with names of their own.
uint16_t key_code(int n) { return static_cast<uint16_t>(0x20 + n % 40); }

std::string step_text(uint16_t code)
{
    char s[32];
    std::snprintf(s, sizeof s, "    %-10s", disp_get_key_str(code));
    return s;
}

class PgmpfScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        saved_init_ = *rec;
        set_test_layout(rec);
        zek_init_set_set_bkgd_col(rec, 4);
        zek_init_set_set_char1_col(rec, 5);
        zek_init_pfk_data_init(rec);
        for (int k = 0; k < ZEK_PFK_MAX; ++k)
            set_key(k, 0);
        disp_init_info();
        disp_pgmpf_main();
        disp_ctrl_main();
        dsp_if_init_data();
        disp_get_layout_col_flist(&l_);
        pgmpf_ctrl_reset();
        ctrl_ = pgmpf_get_ctrl();
        clear_screen(kSetBg);
    }
    void TearDown() override
    {
        *zek_init_get_cur_init_data() = saved_init_;
        pgmpf_ctrl_reset();
        dsp_if_init_data();
    }

    static void set_key(int k, int steps, const char *label = "", uint16_t loop = 1)
    {
        ZEK_PFK_BUF b{};
        std::memcpy(b.label, label, strnlen(label, sizeof b.label)); // a full-width label has no 0 byte
        b.step = static_cast<uint8_t>(steps);
        b.loop = loop;
        for (int s = 0; s < 100; ++s)
            b.key[s] = key_code(s);
        zek_init_set_pfk_data(zek_init_get_cur_init_data(), k, &b);
    }

    ::testing::AssertionResult at(int line, int col, const std::string &text, int font = 0)
    {
        return text_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, text, font, kSetFg,
                       kSetBg);
    }
    ::testing::AssertionResult blank(int line, int col, int width)
    {
        return blank_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, width, kSetBg);
    }

    // The head of a key's first line.
    static std::string head(int k, const char *label, int steps, int loop)
    {
        char s[64];
        if (steps)
            std::snprintf(s, sizeof s, " PF%-2d %-8s  %03d  %03d ", k + 1, label, steps, loop);
        else
            std::snprintf(s, sizeof s, " PF%-2d %-8s       %03d ", k + 1, label, loop);
        return s;
    }

    DISP_LAYOUT_COL l_{};
    PGMPF_CTRL *ctrl_ = nullptr;
    _ZEK_INIT_DATA saved_init_{};
};

} // namespace

TEST_F(PgmpfScreen, Title)
{
    ASSERT_EQ(l_.height, 32u);
    DSP_IF_DATA *d = dsp_if_get_data();
    dsp_if_pgmpf_title(d, 1);
    EXPECT_TRUE(at(0, 0, "== PROGRAMMABLE FUNCTION KEY =="));
    EXPECT_TRUE(at(2, 4, "NO    LABEL  STEP LOOP       EVENT"));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_EQ(f->line, l_.line);
    EXPECT_EQ(f->col, l_.column);
    EXPECT_EQ(f->width, 38u);
    EXPECT_EQ(f->height, 3u);
}

// A key with s steps takes s / 5 + 1 lines (20 for 100); the next key's
// head follows.
TEST_F(PgmpfScreen, LinesPerKey)
{
    struct Row {
        int steps;
        int lines;
    } rows[] = {{0, 1}, {4, 1}, {5, 2}, {12, 3}, {99, 20}, {100, 20}};
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        set_key(0, r.steps, "CUT", 7);
        ctrl_->pf_dsp.top_pf_no = 0;
        ctrl_->pf_dsp.top_pf_step = 0;
        disp_pgmpf_data(zek_init_get_cur_init_data(), 1);
        EXPECT_TRUE(at(3, 2, head(0, "CUT", r.steps, 7))) << r.steps;
        for (int j = 1; j < r.lines; ++j)
            EXPECT_TRUE(blank(3 + j, 2, 25)) << r.steps << " line " << j;
        EXPECT_TRUE(at(3 + r.lines, 2, head(1, "", 0, 1))) << r.steps;
        // The last line of the key shows the steps that remain, or none.
        const int last = r.lines - 1;
        const int shown = r.steps - last * 5;
        if (shown > 0) {
            EXPECT_TRUE(at(3 + last, 2 + 25 + (shown - 1) * 14, step_text(key_code(r.steps - 1)))) << r.steps;
        }
        EXPECT_TRUE(blank(3 + last, 2 + 25 + (shown > 0 ? shown : 0) * 14, 95 - 25 - (shown > 0 ? shown : 0) * 14))
            << r.steps;
    }
}

TEST_F(PgmpfScreen, RowsAndPositions)
{
    set_key(0, 12, "CUT", 2);
    set_key(1, 0, "WIPE", 999);
    set_key(2, 3, "ABCDEFGHI", 65535); // a label of 9 without an end
    ctrl_->pf_dsp.top_pf_no = 0;
    ctrl_->pf_dsp.top_pf_step = 0;
    disp_pgmpf_data(zek_init_get_cur_init_data(), 0);
    std::string line0 = head(0, "CUT", 12, 2);
    for (int s = 0; s < 5; ++s)
        line0 += step_text(key_code(s));
    EXPECT_TRUE(at(3, 2, line0));
    std::string line2 = std::string(25, ' ') + step_text(key_code(10)) + step_text(key_code(11));
    EXPECT_TRUE(at(5, 2, line2));
    EXPECT_TRUE(at(6, 2, head(1, "WIPE", 0, 999)));
    EXPECT_TRUE(at(7, 2, " PF3  ABCDEFGH  003  65535 "));
    // 3 + 1 + 1 lines for keys 1-3 and one for each of keys 4-20: 22 lines.
    EXPECT_EQ(ctrl_->pf_dsp.dsp_line, 22);
    EXPECT_EQ(ctrl_->pf_dsp.end_pf_no, 19);
    EXPECT_EQ(ctrl_->pf_dsp.end_pf_step, 0);
    EXPECT_TRUE(blank(3 + 22, 2, 95));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_EQ(f->line, l_.line + 3);
    EXPECT_EQ(f->col, l_.column + 2);
    EXPECT_EQ(f->width, 95u);
    EXPECT_EQ(f->height, 32u);
}

// A scrolled list: a key scrolled to its middle shows its head again on the
// first line; a full screen ends where the lines end.
TEST_F(PgmpfScreen, ScrolledAndFull)
{
    set_key(3, 100, "LONG", 1);
    ctrl_->pf_dsp.top_pf_no = 3;
    ctrl_->pf_dsp.top_pf_step = 10;
    disp_pgmpf_data(zek_init_get_cur_init_data(), 1);
    EXPECT_TRUE(at(3, 2, head(3, "LONG", 100, 1) + step_text(key_code(10))));
    EXPECT_TRUE(at(4, 2, std::string(25, ' ') + step_text(key_code(15))));
    // Steps 10-99 on 18 lines, then keys 5-18 on one line each.
    EXPECT_TRUE(at(3 + 18, 2, head(4, "", 0, 1)));
    EXPECT_EQ(ctrl_->pf_dsp.dsp_line, 32);
    EXPECT_EQ(ctrl_->pf_dsp.end_pf_no, 17);
    EXPECT_EQ(ctrl_->pf_dsp.end_pf_step, 0);

    clear_screen(kSetBg);
    ctrl_->pf_dsp.top_pf_step = 0;
    disp_pgmpf_data(zek_init_get_cur_init_data(), 1);
    std::string last(25, ' ');
    for (int s = 95; s < 100; ++s)
        last += step_text(key_code(s));
    EXPECT_TRUE(at(3 + 19, 2, last));
    EXPECT_EQ(ctrl_->pf_dsp.dsp_line, 32);
    EXPECT_EQ(ctrl_->pf_dsp.end_pf_no, 15);
}

// A step count beyond the 100 steps a key holds is reported and drawn as
// 100; a top key outside 0-19 draws nothing.
TEST_F(PgmpfScreen, BadStepCountsAndTopKey)
{
    set_key(0, 200, "BAD", 1);
    ctrl_->pf_dsp.top_pf_no = 0;
    testing::internal::CaptureStderr();
    disp_pgmpf_data(zek_init_get_cur_init_data(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[disp_pgmpf_data]:pf1 step=200"), std::string::npos) << err;
    EXPECT_TRUE(at(3, 2, head(0, "BAD", 100, 1)));
    EXPECT_TRUE(at(3 + 20, 2, head(1, "", 0, 1)));

    for (int top : {20, -1, 1000}) {
        clear_screen(kSetBg);
        ctrl_->pf_dsp.top_pf_no = top;
        disp_pgmpf_data(zek_init_get_cur_init_data(), 1);
        EXPECT_EQ(ctrl_->pf_dsp.dsp_line, 0) << top;
        EXPECT_TRUE(blank(3, 0, 102)) << top;
    }
}

// The "*" on the cursor key's first line and the step cursor, by the
// screen's top key and step.
TEST_F(PgmpfScreen, CursorMarks)
{
    set_key(0, 0);
    set_key(1, 7);
    set_key(2, 20);
    set_key(3, 14);
    struct Row {
        int top, top_step, key, step;
        int ast; // line of "*", -1 none
        int cur; // line of the step cursor, -1 none
    } rows[] = {
        {3, 10, 3, 12, -1, 0},  // first line scrolled off
        {3, 0, 3, 12, 0, 2},
        {3, 0, 3, 0, 0, 0},
        {0, 0, 2, 6, 3, 4},     // after keys of 1 and 2 lines
        {1, 5, 2, 20, 1, 5},    // one line of key 2 scrolled off
        {2, 0, 1, 3, -1, -1},   // before the top key
        {0, 0, 19, 0, 26, 26},  // the last key
    };
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        ctrl_->pf_dsp.top_pf_no = r.top;
        ctrl_->pf_dsp.top_pf_step = r.top_step;
        ctrl_->pf_no = r.key;
        ctrl_->pf_step = r.step;
        ctrl_->insrt = 0;
        disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
        const int col = 29 + (r.step % 5) * 14;
        for (int j = 0; j < 32; ++j) {
            if (j == r.ast) {
                EXPECT_TRUE(at(3 + j, 2, "*")) << r.key << "/" << r.step;
            } else {
                EXPECT_TRUE(blank(3 + j, 2, 1)) << r.key << "/" << r.step << " line " << j;
            }
            if (j == r.cur) {
                EXPECT_TRUE(at(3 + j, col, "x", 2)) << r.key << "/" << r.step;
            } else {
                EXPECT_TRUE(blank(3 + j, col, 1)) << r.key << "/" << r.step << " line " << j;
            }
        }
        EXPECT_EQ(ctrl_->pf_dsp.ast_line, r.ast == -1 ? -1 : 3 + r.ast);
        EXPECT_EQ(ctrl_->pf_dsp.cur_line, r.cur == -1 ? -1 : 3 + r.cur);
        EXPECT_EQ(ctrl_->pf_dsp.cur_col, r.cur == -1 ? -1 : col);
    }
}

// Marks that would fall below the list are not drawn.
TEST_F(PgmpfScreen, CursorBelowTheList)
{
    set_key(1, 100);
    set_key(2, 100);
    ctrl_->pf_dsp.top_pf_no = 0;
    ctrl_->pf_dsp.top_pf_step = 0;
    ctrl_->pf_no = 2;
    ctrl_->pf_step = 60; // key 2 starts on line 21, step 60 lies on line 33
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    EXPECT_TRUE(at(3 + 21, 2, "*"));
    EXPECT_EQ(ctrl_->pf_dsp.cur_line, -1);
    ctrl_->pf_no = 3; // starts on line 41
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    EXPECT_EQ(ctrl_->pf_dsp.ast_line, -1);
    EXPECT_EQ(ctrl_->pf_dsp.cur_line, -1);
    EXPECT_TRUE(blank(3 + 21, 2, 1));
}

TEST_F(PgmpfScreen, CursorKeyNotReached)
{
    ctrl_->pf_dsp.top_pf_no = 0;
    ctrl_->pf_no = 25;
    ctrl_->pf_step = 0;
    ctrl_->insrt = 1;
    testing::internal::CaptureStderr();
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[disp_pgmpf_cur(216)]:INS,FNC,25, 0, 0, 0, " + std::to_string(ctrl_->pf_dsp.end_pf_no) + ", " +
                       std::to_string(ctrl_->pf_dsp.end_pf_step) + ", -1, -1, -1\n");
    EXPECT_EQ(ctrl_->pf_dsp.ast_line, -1);
    EXPECT_EQ(ctrl_->pf_dsp.cur_line, -1);
    EXPECT_TRUE(blank(3, 0, 102));
}

// Insert mode draws "xy"; switching to overwrite erases both cells first.
TEST_F(PgmpfScreen, InsertAndOverwrite)
{
    set_key(0, 9);
    ctrl_->pf_dsp.top_pf_no = 0;
    ctrl_->pf_no = 0;
    ctrl_->pf_step = 7;
    ctrl_->insrt = 1;
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    EXPECT_TRUE(at(4, 29 + 2 * 14, "xy", 2));
    ctrl_->insrt = 0;
    dsp_if_init_data();
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    EXPECT_TRUE(at(4, 29 + 2 * 14, "x", 2));
    EXPECT_TRUE(blank(4, 29 + 2 * 14 + 1, 1));
    // Moving to step 0 erases the old "*"-line cursor and the flush covers
    // the "*" column, the old and the new cursor.
    ctrl_->pf_step = 0;
    dsp_if_init_data();
    disp_pgmpf_cur(zek_init_get_cur_init_data(), 1);
    EXPECT_TRUE(blank(4, 29 + 2 * 14, 2));
    EXPECT_TRUE(at(3, 29, "x", 2));
    EXPECT_TRUE(at(3, 2, "*"));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_EQ(f->line, l_.line + 3);
    EXPECT_EQ(f->col, l_.column + 2);
    EXPECT_EQ(f->height, 32u);
    EXPECT_EQ(f->width, static_cast<UINT>(29 + 2 * 14 + 2 - 2));
}

TEST_F(PgmpfScreen, Renderers)
{
    set_key(0, 1, "ONE", 1);
    ctrl_->pf_dsp.top_pf_no = 0;
    DSP_IF_DATA *d = dsp_if_get_data();
    struct Row {
        UINT flags;
        bool title, list, cursor;
    } rows[] = {{1u, true, false, false}, {2u, false, true, false}, {4u, false, false, true},
                {6u, false, true, true}, {0u, false, false, false}};
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        pgmpf_ctrl_reset();
        ctrl_->pf_dsp.top_pf_no = 0;
        d->base_data.pgmpf.pgmpf_main_flg = r.flags | 0x10u;
        dsp_if_pgmpf_main(d);
        EXPECT_EQ(d->base_data.pgmpf.pgmpf_main_flg, 0x10u) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(0, 0, "== PROGRAMMABLE FUNCTION KEY ==")), r.title) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(3, 2, "*")), r.cursor) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(3, 3, "PF1  ONE")), r.list) << r.flags;
    }
    clear_screen(kSetBg);
    pgmpf_ctrl_reset();
    dsp_if_all_pgmpf_main(d);
    EXPECT_TRUE(at(0, 0, "== PROGRAMMABLE FUNCTION KEY =="));
    EXPECT_TRUE(at(3, 2, "*PF1  ONE"));
    EXPECT_TRUE(at(3, 29, "x", 2));
}
