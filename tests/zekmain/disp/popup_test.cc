// Pop-up windows: the kind table, the builder, the placement, the redraw on
// overlap, the device pop-ups' rows, the in-place value updates, and bad
// input kept inside the pop-up.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

using namespace popup_kit;

namespace {

// A pop-up area at the top right of the screen.
DISP_LAYOUT_COL area(UINT kind, UINT line = 0)
{
    // Value-initialised, so a field not set below is zero. The column is 102 minus the width,
    // which puts the right edge at the screen's last cell: a 20-wide kind starts at column 82, a
    // 40-wide one at 62.
    DISP_LAYOUT_COL l{};
    l.line = line;
    l.width = disp_popup_get_width(kind);
    l.height = disp_popup_get_height(kind);
    l.column = 102 - l.width;
    l.font_col = kPopFg;
    l.bkgd_col = kPopBg;
    return l;
}

// The code under test reads process-wide data, so the fixture copies what it is about to change,
// sets a fixed starting state, and puts the copies back afterwards. DM data is not among the
// copies; tests that change it save and restore it themselves.
class Popup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        // The copies must be taken before the test layout is applied below, otherwise TearDown
        // would restore the test's own settings.
        saved_init_ = *rec;
        saved_aux_ = *zek_auxsetup_get_cur_auxsetup_data();
        saved_ports_ = g_zek_ktr_serial_port_setting;
        saved_mon_ = Mon_Sel;
        saved_unit_ = g_zek_unit_id;
        set_test_layout(rec);
        // Tests that ask for the layout through disp_get_layout_col_popup start from this
        // position; those that check another corner set it again first.
        zek_init_set_popup_pos(rec, 2);
        // Gives all 90 slots id 78, so a source row has no port until a test assigns one with
        // port(). The tests that expect greyed rows without a value depend on this.
        for (int n = 0; n < 90; ++n)
            zek_init_set_logical_id(rec, 78, n);
        disp_init_info();
        dsp_if_init_data();
        keycode_set_syncplay_init();
        dm_cons_reset();
        // Read after dm_cons_reset, so what is saved is the dialog state as that call leaves it,
        // not as the previous test left it.
        saved_dlg_mode_ = keycode_get_dlg_mode();
        saved_dlg_step_ = keycode_get_dlg_step();
        // 78 matches no row of the pop-ups, so the '*' marker is absent until a test selects a
        // source.
        Mon_Sel = 78;
        // Equals the default unit argument of port(), so a port assigned without a unit counts as
        // this unit's own.
        g_zek_unit_id = 1;
        keycode_const_reg_set_index(0);
        // A grey that stands for "not painted": several tests read a pixel back and take this
        // colour as proof that the pop-up was not drawn there.
        clear_screen(0x404040);
    }
    void TearDown() override
    {
        *zek_init_get_cur_init_data() = saved_init_;
        *zek_auxsetup_get_cur_auxsetup_data() = saved_aux_;
        g_zek_ktr_serial_port_setting = saved_ports_;
        Mon_Sel = saved_mon_;
        g_zek_unit_id = saved_unit_;
        keycode_set_syncplay_init();
        dm_cons_reset();
        // Done after dm_cons_reset, in the same order as SetUp read the values, so the reset
        // cannot undo the restore.
        keycode_set_dlg_mode(saved_dlg_mode_);
        keycode_set_dlg_step(saved_dlg_step_);
        keycode_const_reg_set_index(0);
        dsp_if_init_data();
    }

    // Logical id `id` on device-control port `port` of this unit, of a
    // device type.
    static void port(int32_t id, int port, SERIAL_PORT_SETUP_DEV_TYPE type, uint8_t unit = 1)
    {
        // A row is live only when two tables agree: the init data links the id to the port number,
        // and the port's own setting gives its type, enable flag and unit. Passing a unit other
        // than 1 produces a port that belongs to somebody else.
        zek_init_set_logical_id(zek_init_get_cur_init_data(), id, port);
        _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
        s->type = type;
        s->zek_enable = 1;
        s->scu = unit;
    }

    // Line and column are relative to the pop-up's top left cell, so expectations do not depend on
    // where the pop-up stands. The layout fields are unsigned and are converted before adding.
    static ::testing::AssertionResult at(const DISP_LAYOUT_COL &l, int line, int col, const std::string &text,
                                         uint32_t fg = kPopFg, int font = 0)
    {
        return text_at(static_cast<int>(l.line) + line, static_cast<int>(l.column) + col, text, font, fg, kPopBg);
    }
    // Checks that the cells carry the pop-up background. It therefore fails both on leftover text
    // and on cells the pop-up never painted.
    static ::testing::AssertionResult blank(const DISP_LAYOUT_COL &l, int line, int col, int width)
    {
        return blank_at(static_cast<int>(l.line) + line, static_cast<int>(l.column) + col, width, kPopBg);
    }

    _ZEK_INIT_DATA saved_init_{};
    _ZEK_AUXSETUP_DATA saved_aux_{};
    std::array<_ZekKtrSerialPortSetting, ZEK_KTR_SERIAL_MAX> saved_ports_{};
    int32_t saved_mon_ = 78;
    int saved_unit_ = 0;
    int saved_dlg_mode_ = 0;
    int saved_dlg_step_ = 0;
};

} // namespace

TEST_F(Popup, KindTable)
{
    // The expected size and title of a kind, indexed by its number. An empty title belongs to
    // kinds whose heading is not taken from this table; kind 4, for example, builds its heading
    // with two line numbers while drawing.
    struct Row {
        UINT kind, width, height;
        const char *title;
    } rows[] = {
        {0, 0, 0, "                    "},
        {1, 20, 15, "     SYNC TIME      "},
        {2, 20, 15, "  TC SOURCE         "},
        {3, 20, 15, "     SYNC GRADE     "},
        {4, 40, 15, ""},
        {5, 20, 15, "      TC JUMP       "},
        {6, 20, 15, "     MASTER/SUB     "},
        {7, 27, 27, "         DMC RANGE  "},
        {8, 20, 19, "     REEL ( /2)     "},
        {9, 20, 15, "        GPI         "},
        {10, 40, 15, ""},
        {11, 20, 15, " CONSTANT REGISTERS "},
        {12, 20, 15, " CONSTANT REGISTERS "},
        {13, 20, 7, "MULTIPLE AUDIO SPLIT"},
        {14, 20, 11, "MULTIPLE AUDIO SPLIT"},
        {15, 20, 15, "MULTIPLE AUDIO SPLIT"},
        {16, 20, 19, "MULTIPLE AUDIO SPLIT"},
        {17, 20, 5, "   TC CALCULATION   "},
        {18, 20, 15, "     FRAME BUMP     "},
        {19, 20, 20, ""},
        {20, 20, 15, "    REEL SUMMARY    "},
        {21, 40, 15, ""},
        {22, 20, 15, "    QUICK TRACE     "},
        {23, 20, 11, "   VIDEO PROCESS    "},
        {24, 20, 15, "    AUTO REC LOG    "},
        {25, 20, 15, "   TEMPORARY XPT    "},
        {26, 20, 15, " FRAME CONTROL MODE "},
        {27, 7, 7, "                    "},
        {28, 20, 15, "     KEY EVENT      "},
        {29, 20, 4, "                    "},
    };
    // Ties the table to the number of kinds: adding a kind without adding its row here stops the
    // build instead of leaving the kind untested.
    static_assert(sizeof rows / sizeof *rows == DISP_POPUP_TYP_MAX);
    for (const Row &r : rows) {
        EXPECT_EQ(disp_popup_get_width(r.kind), r.width) << r.kind;
        EXPECT_EQ(disp_popup_get_height(r.kind), r.height) << r.kind;
        EXPECT_STREQ(DispPopupTitleStr[r.kind], r.title) << r.kind;
    }
    // 30 is the first number past the table and 0xFFFFFFFF is what -1 becomes as an unsigned kind.
    // The size functions must answer 0 for them instead of reading beyond their tables.
    for (UINT bad : {30u, 31u, 255u, 0xFFFFFFFFu}) {
        EXPECT_EQ(disp_popup_get_width(bad), 0u);
        EXPECT_EQ(disp_popup_get_height(bad), 0u);
    }
}

// For a real kind disp_popup() must return 1 and request a full draw; for kind 0 it must return 0
// and request nothing.
TEST_F(Popup, BuilderMarksTheWholePopup)
{
    for (UINT kind = 1; kind < DISP_POPUP_TYP_MAX; ++kind) {
        // Clears the marks of the previous kind, so the flags checked below come from this pass
        // alone.
        dsp_if_init_data();
        disp_set_popup_info(kind);
        ASSERT_EQ(disp_get_popup_type(), kind);
        EXPECT_EQ(disp_popup(), 1) << kind;
        const DSP_IF_DATA *d = dsp_if_get_data();
        EXPECT_TRUE(d->dsp_main_flg & (1u << DSP_IF_MAIN_POPUP_AREA)) << kind;
        // Compared as a whole value, not as a bit test like the line above: the request for a full
        // draw must not be mixed with a partial-update bit.
        EXPECT_EQ(d->popup_data.popup_main_flg, 1u << DSP_IF_POPUP_ALL) << kind;
        EXPECT_EQ(dsp_if_chk_dsp_popup(), 1u) << kind;
    }
    dsp_if_init_data();
    disp_set_popup_info(0);
    EXPECT_EQ(disp_popup(), 0);
    EXPECT_EQ(dsp_if_get_data()->popup_data.popup_main_flg, 0u);
    EXPECT_EQ(dsp_if_chk_dsp_popup(), 0u);
}

// An open constant register survives only the two constant-register pop-ups.
TEST_F(Popup, BuilderClosesTheConstantRegister)
{
    // index_after is the register index expected once disp_popup() has run. Kind 0 is listed too,
    // because the register must close even when there is no pop-up to build.
    struct Row {
        UINT kind;
        int index_after;
    } rows[] = {{11, 3}, {12, 3}, {1, 0}, {23, 0}, {0, 0}};
    for (const Row &r : rows) {
        // The index is set after the kind is chosen and before the build, so a change seen
        // afterwards can only come from disp_popup() itself.
        disp_set_popup_info(r.kind);
        keycode_const_reg_set_index(3);
        disp_popup();
        EXPECT_EQ(keycode_const_reg_get_index(), r.index_after) << r.kind;
    }
}

// Pop-up position 1 (bottom left): the 27-line kind 7 from line 18, the
// 4-line kind 29 from line 41.
TEST_F(Popup, PlacementBottomLeft)
{
    zek_init_set_popup_pos(zek_init_get_cur_init_data(), 1);
    // The last line of the pop-up always falls on the last of the 45 screen lines, so the start
    // line is 45 minus the height: 45 - 27 = 18, 45 - 4 = 41, 45 - 19 = 26.
    struct Row {
        UINT kind, line;
    } rows[] = {{7, 18}, {29, 41}, {8, 26}};
    for (const Row &r : rows) {
        disp_set_popup_info(r.kind);
        DISP_LAYOUT_COL l{};
        disp_get_layout_col_popup(&l);
        EXPECT_EQ(l.line, r.line) << r.kind;
        EXPECT_EQ(l.column, 0u) << r.kind;
        EXPECT_EQ(l.height, disp_popup_get_height(r.kind)) << r.kind;
        EXPECT_EQ(l.font_col, kPopFg);
        EXPECT_EQ(l.bkgd_col, kPopBg);
    }
}

// A redraw of the scroll area under a pop-up at the bottom right draws the
// pop-up again in the same pass; a rectangle outside it does not.
TEST_F(Popup, RedrawOnOverlap)
{
    zek_init_set_popup_pos(zek_init_get_cur_init_data(), 3);
    disp_set_popup_info(DISP_POPUP_TYP_FRAME_CTRL);
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_popup(&l);
    ASSERT_EQ(l.line, 30u);
    ASSERT_EQ(l.column, 82u);
    struct Row {
        const char *name;
        UINT area, line, col, width, height;
        bool redraw;
    } rows[] = {
        {"scroll area under the pop-up", DSP_IF_FLSH_SCRL_AREA, 24, 0, 102, 19, true},
        {"one cell in the corner", DSP_IF_FLSH_FUNC_AREA, 44, 101, 1, 1, true},
        {"edit area above it", DSP_IF_FLSH_EDT_AREA, 0, 0, 102, 10, false},
        {"touching its top edge", DSP_IF_FLSH_TC_AREA, 29, 82, 20, 1, false},
        {"touching its left edge", DSP_IF_FLSH_DLG_AREA, 30, 0, 82, 15, false},
        {"a pop-up rectangle is not a conflict", DSP_IF_FLSH_POPUP_AREA, 30, 82, 20, 15, false},
        {"an immediate item is not a conflict", DSP_IF_FLSH_IMDT_AREA, 30, 82, 20, 15, false},
    };
    for (const Row &r : rows) {
        // Forgets the rectangles of the previous row; a pop-up redraw recorded there would
        // otherwise look like one caused by this row.
        dsp_if_init_data();
        clear_screen(0x404040);
        dsp_if_set_flsh_rect(r.area, r.line, r.col, r.width, r.height);
        dsp_if_popup_cnflct_area(dsp_if_get_data());
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA);
        if (r.redraw) {
            EXPECT_TRUE(f->flsh) << r.name;
            EXPECT_EQ(f->line, 30u) << r.name;
            EXPECT_EQ(f->col, 82u) << r.name;
            EXPECT_EQ(f->width, 20u) << r.name;
            EXPECT_EQ(f->height, 15u) << r.name;
            EXPECT_TRUE(at(l, 0, 0, " FRAME CONTROL MODE ")) << r.name;
        } else {
            // The row for the pop-up area records that rectangle itself, so its flag is already
            // set and says nothing. For that row the unpainted pixel below is the evidence.
            if (r.area != DSP_IF_FLSH_POPUP_AREA) {
                EXPECT_FALSE(f->flsh) << r.name;
            }
            // Cell 90,35 lies inside the pop-up, so it keeps the clearing colour only if the
            // pop-up was not drawn.
            EXPECT_EQ(pixel(cell_x(90), cell_y(35)), map(0x404040)) << r.name;
        }
    }
    // No pop-up, no check.
    disp_set_popup_info(0);
    dsp_if_init_data();
    // The rectangle is the whole screen of 102 by 45 cells, so it would overlap a pop-up at any
    // position; only the missing kind can prevent the redraw.
    dsp_if_set_flsh_rect(DSP_IF_FLSH_SCRL_AREA, 0, 0, 102, 45);
    dsp_if_popup_cnflct_area(dsp_if_get_data());
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA)->flsh);
}

// Checks the overlap arithmetic on its own. Touching edges do not count as overlap, and a
// rectangle without width or height overlaps nothing, even when its origin lies inside.
TEST_F(Popup, OverlapTest)
{
    DISP_LAYOUT_COL l{};
    l.line = 10;
    l.column = 20;
    l.width = 5;
    l.height = 3;
    struct Row {
        UINT line, col, width, height;
        int overlap;
    } rows[] = {
        {10, 20, 1, 1, 1}, {12, 24, 1, 1, 1}, {13, 20, 5, 1, 0}, {9, 20, 5, 1, 0}, {10, 25, 3, 3, 0},
        {10, 15, 5, 3, 0}, {0, 0, 102, 45, 1}, {11, 22, 0, 1, 0}, {11, 22, 1, 0, 0}, {5, 22, 1, 6, 1},
    };
    for (const Row &r : rows) {
        _DSP_IF_FLSH_DATA f{1, r.line, r.col, r.width, r.height};
        EXPECT_EQ(dsp_if_chk_cnflct_area(&l, &f), r.overlap) << r.line << "," << r.col;
    }
}

// A sync time of -1 fields shows UNDEFINED while the row itself is live.
TEST_F(Popup, SyncTime)
{
    // The settings below are stored by port number, not by id: the value written for port 5
    // appears in the row of P1 because of this assignment.
    port(1, 5, SERIAL_PORT_VTR);
    port(2, 6, SERIAL_PORT_VDCP, 9);  // another unit's port
    port(3, 7, SERIAL_PORT_DDR);
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    TCPOS undef{}, t{};
    // A position of -1 is the undefined one. The row keeps its normal colour, because only the
    // value is missing, not the port.
    TcSetPosData(&undef, -1, TC_TYPE_30ND);
    // The count runs at 60 units a second: 216000 is one hour, 60 * 65 is 1 minute 5 seconds, and
    // the remaining 6 units give frame 03, two units to a frame. The pop-up writes a dot before
    // the frames.
    TcSetPosData(&t, 216000 + 60 * 65 + 6, TC_TYPE_30ND);  // 01:01:05:03
    zek_auxsetup_set_port_sync_time(aux, &undef, 5);
    zek_auxsetup_set_port_sync_time(aux, &t, 6);
    zek_auxsetup_set_port_sync_time(aux, &t, 7);
    Mon_Sel = 3;
    const DISP_LAYOUT_COL l = area(1);
    disp_popup_sync_time_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "     SYNC TIME      "));
    EXPECT_TRUE(at(l, 3, 1, "P1 "));
    EXPECT_TRUE(at(l, 3, 5, "UNDEFINED"));
    EXPECT_TRUE(at(l, 4, 1, "P2 "));
    EXPECT_TRUE(at(l, 4, 5, "01:01:05.03", kPopGrey)) << "not a port of this unit";
    EXPECT_TRUE(at(l, 5, 5, "01:01:05.03"));
    EXPECT_TRUE(at(l, 2, 1, "R  ", kPopGrey)) << "no port: greyed, no value";
    EXPECT_TRUE(blank(l, 2, 4, 16));
    EXPECT_TRUE(at(l, 5, 0, "*"));
    EXPECT_TRUE(blank(l, 3, 0, 1));
}

// Runs three pop-ups of the same shape through one table, on a VTR port and a disk-recorder port
// holding the same value. The port type may change the colour of a text, never the text itself.
TEST_F(Popup, SettingTexts)
{
    port(1, 5, SERIAL_PORT_VTR);
    port(2, 6, SERIAL_PORT_DDR);
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    // The setter and the draw function are held as pointers, so a row names the pair that belongs
    // together. "live" tells whether the setting keeps its normal colour on the disk-recorder
    // port: sync grade does, TC source and TC jump are greyed.
    struct Row {
        UINT kind;
        void (*set)(_ZEK_AUXSETUP_DATA *, uint8_t, uint8_t);
        void (*draw)(const DISP_LAYOUT_COL *);
        uint8_t value;
        const char *p1;        // text of P1 (VTR port)
        const char *p2;        // text of P2 (disk-recorder port)
        bool live;
    } rows[] = {
        {2, zek_auxsetup_set_port_tc_source, disp_popup_tc_src_main, 0, "LTC", "LTC", false},
        {2, zek_auxsetup_set_port_tc_source, disp_popup_tc_src_main, 1, "LTC:VITC", "LTC:VITC", false},
        {2, zek_auxsetup_set_port_tc_source, disp_popup_tc_src_main, 2, "CTL", "CTL", false},
        {2, zek_auxsetup_set_port_tc_source, disp_popup_tc_src_main, 3, "VITC", "VITC", false},
        {3, zek_auxsetup_set_port_sync_grade, disp_popup_sync_grade_main, 9, "", "", true},
        {3, zek_auxsetup_set_port_sync_grade, disp_popup_sync_grade_main, 1, "+/- 1FRAME", "+/- 1FRAME", true},
        {3, zek_auxsetup_set_port_sync_grade, disp_popup_sync_grade_main, 3, "PREROLL&PLAY", "PREROLL&PLAY", true},
        {3, zek_auxsetup_set_port_sync_grade, disp_popup_sync_grade_main, 5, "MANUAL", "MANUAL", true},
        {5, zek_auxsetup_set_port_tc_jump, disp_popup_tc_jump_main, 0, "INHIBITED", "INHIBITED", false},
        {5, zek_auxsetup_set_port_tc_jump, disp_popup_tc_jump_main, 1, "ALLOWED", "ALLOWED", false},
    };
    // The texts of the values a setting can hold.
    const char *const tc_src[] = {"LTC", "LTC:VITC", "CTL", "VITC", "LIVE", "UNDEFINED"};
    // The text tables are compared entry by entry, because the rows above draw just some of the
    // values. Grade 9 in those rows lies past the six texts and must leave the field empty.
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(DispPopupTcSrcStr[i], tc_src[i]);
    const char *const grade[] = {"ACCURATE", "+/- 1FRAME", "ROUGH", "PREROLL&PLAY", "PLAY", "MANUAL"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(DispPopupSyncGrdStr[i], grade[i]);
    for (const Row &r : rows) {
        clear_screen(0x404040);
        // Both ports get the value, so P1 and P2 can differ only through their port type.
        r.set(aux, r.value, 5);
        r.set(aux, r.value, 6);
        const DISP_LAYOUT_COL l = area(r.kind);
        r.draw(&l);
        EXPECT_TRUE(at(l, 0, 0, DispPopupTitleStr[r.kind])) << r.kind;
        EXPECT_TRUE(at(l, 3, 1, "P1 ")) << r.kind;
        EXPECT_TRUE(at(l, 3, 5, r.p1, kPopFg, 0)) << r.kind << " " << int(r.value);
        EXPECT_TRUE(at(l, 4, 5, r.p2, r.live ? kPopFg : kPopGrey)) << r.kind << " " << int(r.value);
        // The value field is 15 cells from column 5, and what the text does not fill must be
        // background. "LTC:VITC" has 8 characters, so 7 cells from column 13 are checked; an empty
        // text makes all 15 count.
        EXPECT_TRUE(blank(l, 3, 5 + static_cast<int>(std::strlen(r.p1)), 15 - static_cast<int>(std::strlen(r.p1))));
        // Ids without a port are greyed and show no value.
        EXPECT_TRUE(at(l, 5, 1, "P3 ", kPopGrey)) << r.kind;
        EXPECT_TRUE(blank(l, 5, 4, 16)) << r.kind;
    }
}

// No port is assigned in this test and the rows still appear in the normal colour: unlike the port
// settings, the master/sub state is shown for an id without a port.
TEST_F(Popup, MasterSub)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    ASSERT_NE(dm, nullptr);
    // This is the shared DM data, which the fixture does not restore, so the whole structure is
    // copied here and written back at the end.
    DM_DATA saved = *dm;
    // 129 and 130 are 1 and 2 with the top bit set, and show the same words in lower case. 0 and 7
    // stand for values without a word of their own and show UNDEFINED.
    struct Row {
        uint32_t id;
        uint8_t ms;
        const char *text;
    } rows[] = {{1, 1, "MASTER"}, {2, 2, "SUB"}, {3, 129, "master"}, {4, 130, "sub"}, {5, 0, "UNDEFINED"},
                {6, 7, "UNDEFINED"}};
    for (const Row &r : rows)
        dm_set_ms_data(dm, r.id, r.ms);
    Mon_Sel = 0;
    const DISP_LAYOUT_COL l = area(6);
    disp_popup_master_sub_main(&l);
    for (const Row &r : rows)
        EXPECT_TRUE(at(l, 2 + static_cast<int>(r.id), 5, r.text)) << r.id;
    EXPECT_TRUE(at(l, 2, 0, "*R  "));
    *dm = saved;
}

// The 40-cell line holds four entries of 10 cells, with names at columns 1, 11, 21 and 31. The
// values 1, 2 and 3 read ON, POP and OFF.
TEST_F(Popup, SourceDisplay)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    zek_auxsetup_set_disp_line(aux, 6);
    zek_auxsetup_set_popup_line(aux, 12);
    // Every id first gets a value without a text, so an entry appears only where one of the
    // assignments below gives it a displayable value.
    for (int32_t id = 0; id <= 72; ++id)
        zek_auxsetup_set_src_disp_data(aux, id, 9);  // no text: not drawn
    zek_auxsetup_set_src_disp_data(aux, 1, 1);
    zek_auxsetup_set_src_disp_data(aux, 54, 2);
    zek_auxsetup_set_src_disp_data(aux, 42, 3);
    zek_auxsetup_set_src_disp_data(aux, 46, 0);
    zek_auxsetup_set_src_disp_data(aux, 20, 1);
    zek_auxsetup_set_src_disp_data(aux, 72, 2);
    zek_auxsetup_set_src_disp_data(aux, 66, 3);
    Mon_Sel = 46;
    const DISP_LAYOUT_COL l = area(4);
    ASSERT_EQ(l.width, 40u);
    disp_popup_src_disp_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "        SOURCE DISPLAY  D:6   P:12"));
    EXPECT_TRUE(at(l, 2, 1, "P1  ON"));
    EXPECT_TRUE(at(l, 2, 11, "VQ1 POP"));
    EXPECT_TRUE(at(l, 13, 11, "PP  OFF"));
    // The marker of the selected id 46 takes the cell just before its name, so it is column 20 for
    // a name at column 21.
    EXPECT_TRUE(at(l, 2, 20, "*US1"));
    EXPECT_TRUE(at(l, 2, 31, "FM5 OFF"));
    EXPECT_TRUE(at(l, 13, 31, "AX8 ON"));
    EXPECT_TRUE(at(l, 14, 31, "BLK POP"));
    EXPECT_TRUE(blank(l, 3, 0, 40)) << "P2 has no displayable state";
}

// DMC limits in tenths of a percent: 1234 shows +123, -9 shows +0 (the
// quotient truncates to 0), -50000 shows -5000.
TEST_F(Popup, DmcRange)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    zek_auxsetup_set_dmcrange_rev(aux, 0, 1234);
    // The sign is taken from the quotient, not from the stored value: -9 / 10 is 0, and 0 is shown
    // with a plus.
    zek_auxsetup_set_dmcrange_fwd(aux, 0, -9);
    zek_auxsetup_set_dmcrange_slow(aux, 0, 1234);
    zek_auxsetup_set_dmcrange_scan(aux, 0, -9);
    zek_auxsetup_set_dmcrange_rev(aux, 54, -50000);
    zek_auxsetup_set_dmcrange_fwd(aux, 54, 30000);
    zek_auxsetup_set_dmcrange_slow(aux, 54, -2000);
    zek_auxsetup_set_dmcrange_scan(aux, 54, 2000);
    Mon_Sel = 45;
    const DISP_LAYOUT_COL l = area(7);
    disp_popup_dmc_range_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "         DMC RANGE  "));
    EXPECT_TRUE(at(l, 1, 0, "       REV   FWD SLOW SCAN"));
    // The sign stands in a fixed cell and the digits are right-aligned behind it, 4 wide for REV
    // and FWD and 3 wide for SLOW and SCAN. 123 is therefore "+ 123" in the first column and
    // "+123" in the third.
    EXPECT_TRUE(at(l, 2, 1, "R   + 123 +   0 +123 +  0"));
    EXPECT_TRUE(at(l, 15, 1, "VQ1 -5000 +3000 -200 +200"));
    EXPECT_TRUE(at(l, 14, 1, "P12"));
    EXPECT_TRUE(at(l, 23, 1, "ME1"));
    EXPECT_TRUE(at(l, 25, 0, "*ME3"));
    EXPECT_TRUE(at(l, 26, 1, "PP "));

    // Source 13 has no row in this pop-up, so the draw reports it on stderr, and the message is
    // compared to the letter. Each capture has to be collected before the next one starts, as
    // gtest allows one at a time.
    testing::internal::CaptureStderr();
    Mon_Sel = 13;
    disp_popup_dmc_range_main(&l);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "disp_popup_dmc_range_main : Unknouwn Logical ID\n");
    testing::internal::CaptureStderr();
    // 78 has no row either, but it is accepted silently.
    Mon_Sel = 78;
    disp_popup_dmc_range_main(&l);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Reel page 1: the pointer for position 8 stands at line 11, the first
// frame-memory row, skipping line 10.
TEST_F(Popup, Reel)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    // The stored name has 7 characters and the pop-up shows 6, so this one must come out as
    // "TAPE01".
    zek_auxsetup_set_reel_name(aux, "TAPE01X", 62);
    zek_auxsetup_set_reel_name(aux, "AB", 13);
    zek_auxsetup_set_reel_name(aux, "REEL1", 1);
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA saved = *dm;
    // Empties the file name of every source, so the F flag below can come only from the name given
    // to id 13.
    for (uint32_t id = 0; id <= 72; ++id)
        dm_get_dev_file(dm, id)[0] = 0;
    dm_clr_ccr_valid(dm, 0);
    dm_clr_ccr_valid(dm, 1);
    // Nine bytes: the eight characters and the terminating zero.
    std::memcpy(dm_get_dev_file(dm, 13), "CLIP0001", 9);
    // The reel dialog opened on FM1: page 1, position 8.
    reel_dlg_init(LOGID_FM1);
    // The expectations below hold for this page and position only, so the test stops if the dialog
    // opened elsewhere.
    ASSERT_EQ(keycode_dmmod_reel_get_page(), 1);
    ASSERT_EQ(keycode_dmmod_reel_get_position(), 8);
    const DISP_LAYOUT_COL l = area(8);
    disp_popup_reel_main(&l);
    // The title in the kind table has a blank before "/2)"; the page number counted from 1 is put
    // there, so page 1 gives 2/2 and page 0 gives 1/2.
    EXPECT_TRUE(at(l, 0, 0, "     REEL (2/2)     "));
    EXPECT_TRUE(at(l, 2, 1, "AX1 AB     F" + std::string(6, ' ')));
    EXPECT_TRUE(at(l, 11, 0, "x", kPopFg, 2));
    EXPECT_TRUE(at(l, 11, 1, "FM1 TAPE01" + std::string(8, ' ')));
    EXPECT_TRUE(blank(l, 10, 0, 20));
    EXPECT_TRUE(at(l, 18, 1, "FM8 "));

    clear_screen(0x404040);
    // Opened on P3: page 0, position 3.
    reel_dlg_init(3);
    ASSERT_EQ(keycode_dmmod_reel_get_page(), 0);
    ASSERT_EQ(keycode_dmmod_reel_get_position(), 3);
    disp_popup_reel_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "     REEL (1/2)     "));
    EXPECT_TRUE(at(l, 3, 1, "P1  REEL1" + std::string(9, ' ')));
    EXPECT_TRUE(at(l, 5, 0, "x", kPopFg, 2));
    EXPECT_TRUE(at(l, 14, 1, "P12"));
    *dm = saved;
}

// Gain 16384 shows 100.0; an offset of -7 a minus sign, a blank and 7; a
// value equal to the unity value the letter U as its seventh character.
TEST_F(Popup, VideoProcessValues)
{
    VPROCDATA &vp = dmc_evt_get_mng()->vproc;
    // The gains are scaled so that 16384 is 100 percent: 8192 gives 50.0, and 23168 / 16384 =
    // 1.414 gives 141.4.
    dm_set_vproc_hdy(&vp, 1, 16384);
    dm_set_vproc_hdpb(&vp, 1, 8192);
    dm_set_vproc_hdpr(&vp, 1, 23168);
    dm_set_vproc_hue(&vp, 1, -7);
    dm_set_vproc_stup(&vp, 1, 0);
    struct Row {
        int item;
        int made;
        const char *text;
    } rows[] = {
        {0, 1, "100.0 U"}, {1, 1, " 50.0  "}, {2, 1, "141.4  "}, {6, 1, "- 7    "}, {7, 1, "  0   U"},
        {3, 0, ""},  // not set
        {-1, 0, ""}, {8, 0, ""},
    };
    for (const Row &r : rows) {
        // Seven characters and the terminator: the value strings fill this buffer exactly.
        char text[8];
        // Filled with a letter that no value contains, so an item that is refused passes only if
        // the function really wrote an empty string. -1 and 8 are the numbers just outside the
        // items 0 to 7.
        std::memset(text, 'Q', sizeof text);
        EXPECT_EQ(disp_popup_vproc_disp_data(r.item, text), r.made) << r.item;
        EXPECT_STREQ(text, r.text) << r.item;
    }
    vproc_set_cursor(5);
    const DISP_LAYOUT_COL l = area(23);
    disp_popup_vproc_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "   VIDEO PROCESS    "));
    EXPECT_TRUE(at(l, 2, 1, "HD Y        100.0 U"));
    // An item that is not set keeps its label, and its value cells are spaces.
    EXPECT_TRUE(at(l, 5, 1, "HD SETUP           "));
    EXPECT_TRUE(at(l, 9, 1, "HUE         - 7    "));
    EXPECT_TRUE(blank(l, 6, 0, 20));
    EXPECT_TRUE(at(l, 8, 0, "x", kPopFg, 2));
}

TEST_F(Popup, FrameBump)
{
    for (int32_t id = 1; id <= 3; ++id)
        sys_data_set_dev_tc_type(id, TC_TYPE_30ND);
    // The number of frames in 24 hours depends on the timecode type, so it is looked up for source
    // 2 instead of being written as a constant.
    const int32_t day = TcGetInfField(TCINF_24H, sys_data_get_tc_type(2));
    sync_play_set_dur(1, 120);
    sync_play_set_dur(2, -day);
    sync_play_set_dur(3, -125);
    const DISP_LAYOUT_COL l = area(18);
    disp_popup_frame_bump_main(&l);
    // Builds the expected text with the same formatter the display code offers. The test thus
    // checks which duration is shown for a source, not how a duration is written.
    auto sdur = [](int32_t f, uint8_t type) {
        TCDUR d{};
        TcSetDurData(&d, f, type);
        char t[16] = "";
        disp_common_make_sign_tcdur(t, &d);
        return std::string(t);
    };
    EXPECT_TRUE(at(l, 3, 1, "P1"));
    EXPECT_TRUE(at(l, 3, 4, sdur(120, sys_data_get_tc_type(1))));
    EXPECT_TRUE(at(l, 4, 4, sdur(0, sys_data_get_tc_type(2)))) << "a whole day shows as 0";
    EXPECT_TRUE(at(l, 5, 4, sdur(-125, sys_data_get_tc_type(3))));
    EXPECT_TRUE(blank(l, 6, 4, 16)) << "no offset";
    EXPECT_TRUE(blank(l, 3, 0, 1)) << "no marker";
}

// The dialog step selects what is listed: a switcher step, a mixer step, or, for any unrelated
// step, the title alone. A '#' marks a temporary crosspoint that differs from the default.
TEST_F(Popup, TemporaryCrosspoints)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA saved = *dm;
    dm_clr_all_tmpxpt(dm);
    // Device slots of P3 and AX3 with their default crosspoints.
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    // A default crosspoint belongs to a device slot, so P3 and AX3 need one before a default can
    // be stored for them. Slots 70 and 71 are arbitrary free ones.
    zek_init_set_logical_id(rec, 3, 70);
    zek_init_set_logical_id(rec, 15, 71);
    for (int32_t id : {3, 15}) {
        zek_init_set_swtchr_xpt(rec, 0xFFFF, id);
        zek_init_set_mixer_xpt(rec, 0xFFFF, id);
    }
    // P5 gets a temporary value and no default, so it is marked. P3 gets 40 as both, so it is not.
    // AX3 gets a default alone and shows that 7 unmarked.
    dm_set_swer_tmpxpt(dm, 5, 12);
    zek_init_set_swtchr_xpt(rec, 7, 15);
    dm_set_swer_tmpxpt(dm, 3, 40);
    zek_init_set_swtchr_xpt(rec, 40, 3);
    // Set for the mixer only: the switcher list must not show it, and the mixer list further down
    // must show 200 with the mark.
    dm_set_mixer_tmpxpt(dm, 72, 200);
    Mon_Sel = 15;
    const int old_step = keycode_get_dlg_step();
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_SWER);
    const DISP_LAYOUT_COL l = area(25);
    disp_popup_tmpxpt_main(&l);
    EXPECT_TRUE(at(l, 1, 12, "[SWER]"));
    EXPECT_TRUE(at(l, 2, 1, "R1 "));
    EXPECT_TRUE(at(l, 7, 1, "P5   12#"));
    EXPECT_TRUE(at(l, 5, 1, "P3   40 ")) << "same as the default";
    EXPECT_TRUE(at(l, 4, 10, "*AX3   7 "));
    EXPECT_TRUE(at(l, 10, 11, "BLK "));

    clear_screen(0x404040);
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_INIT_MIXER);
    disp_popup_tmpxpt_main(&l);
    EXPECT_TRUE(at(l, 1, 12, "[MIXER]"));
    EXPECT_TRUE(at(l, 10, 11, "BLK 200#"));

    clear_screen(0x404040);
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_FRAME_CTRL);
    disp_popup_tmpxpt_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "   TEMPORARY XPT    "));
    for (int line = 1; line < 15; ++line)
        EXPECT_TRUE(blank(l, line, 0, 20)) << line;
    keycode_set_dlg_step(old_step);
    *dm = saved;
}

// Mind the two codings: the mode in the heading uses 0 for drop and 1 for non-drop, while the
// source type uses 1 for non-drop and 2 for drop. Type 3 is neither and leaves the value empty.
TEST_F(Popup, FrameControl)
{
    zek_init_set_frame_ctrl_mode(zek_init_get_cur_init_data(), 0);
    sys_data_set_dev_tc_type(1, 1);
    sys_data_set_dev_tc_type(2, 2);
    sys_data_set_dev_tc_type(3, 3);
    Mon_Sel = 2;
    const DISP_LAYOUT_COL l = area(26);
    disp_popup_frame_ctrl_main(&l);
    EXPECT_TRUE(at(l, 1, 9, "[DROP]"));
    EXPECT_TRUE(at(l, 3, 1, "P1  NON-DROP"));
    EXPECT_TRUE(at(l, 4, 0, "*P2  DROP"));
    EXPECT_TRUE(at(l, 5, 1, "P3 "));
    EXPECT_TRUE(blank(l, 5, 4, 16));

    zek_init_set_frame_ctrl_mode(zek_init_get_cur_init_data(), 1);
    // Drawn over the previous picture without clearing the screen, so the new heading has to
    // replace the old one by itself.
    disp_popup_frame_ctrl_main(&l);
    EXPECT_TRUE(at(l, 1, 9, "[NON-DROP]"));
}

// A drop-frame change repaints only its 8 columns, unless something was
// drawn under the pop-up in the same pass.
TEST_F(Popup, FrameControlFastUpdate)
{
    sys_data_set_dev_tc_type(4, 1);
    sys_data_set_dev_tc_type(5, 1);
    disp_set_popup_info(DISP_POPUP_TYP_FRAME_CTRL);
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_popup(&l);
    dsp_if_init_data();
    disp_popup();
    // Drawing consumes the request: the flag set by disp_popup() must be 0 afterwards, or the next
    // pass would draw the pop-up again.
    dsp_if_popup_main(dsp_if_get_data());
    ASSERT_TRUE(at(l, 6, 5, "NON-DROP"));
    EXPECT_EQ(dsp_if_get_data()->popup_data.popup_main_flg, 0u);

    // Only id 4's value, only its rectangle.
    dsp_if_init_data();
    sys_data_set_dev_tc_type(4, 2);
    // Changing the data alone must not show on the screen. Id 5 also serves the later step, where
    // a full redraw has to bring this change out.
    sys_data_set_dev_tc_type(5, 2);  // changed, but not marked
    disp_frame_control_popup_line(4);
    const DSP_IF_DATA *d = dsp_if_get_data();
    // One bit for each id, so id 4 is 1 << 4; the request flag beside it says that partial work is
    // waiting.
    EXPECT_EQ(d->popup_data.popup_fcm_data, 1u << 4);
    EXPECT_EQ(d->popup_data.popup_main_flg, 1u << DSP_IF_POPUP_FCM);
    EXPECT_TRUE(d->dsp_main_flg & (1u << DSP_IF_MAIN_POPUP_AREA));
    dsp_if_popup_main(dsp_if_get_data());
    // The shorter word is padded to 8 cells; without the padding the tail of "NON-DROP" would stay
    // visible.
    EXPECT_TRUE(at(l, 6, 5, "DROP    "));
    EXPECT_TRUE(at(l, 7, 5, "NON-DROP")) << "id 5 not marked, not redrawn";
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA);
    EXPECT_TRUE(f->flsh);
    EXPECT_EQ(f->line, l.line + 6);
    EXPECT_EQ(f->col, l.column + 5);
    EXPECT_EQ(f->width, 8u);
    EXPECT_EQ(f->height, 1u);
    EXPECT_EQ(d->popup_data.popup_fcm_data, 0u);
    EXPECT_EQ(d->popup_data.popup_main_flg, 0u);

    // Something drawn in the same pass: the whole pop-up again.
    dsp_if_init_data();
    // A rectangle already recorded in this pass turns the partial update into a full draw. It
    // shows in the recorded area: 20 by 15 cells instead of 8 by 1.
    dsp_if_set_flsh_rect(DSP_IF_FLSH_DLG_AREA, 21, 0, 35, 3);
    disp_frame_control_popup_line(5);
    dsp_if_popup_main(dsp_if_get_data());
    EXPECT_TRUE(at(l, 7, 5, "DROP    "));
    f = dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA);
    EXPECT_EQ(f->width, 20u);
    EXPECT_EQ(f->height, 15u);

    // Out of range ids are ignored; other kinds are not touched.
    dsp_if_init_data();
    // Ids 0 to 12 have a row, so 13 and -1 are the nearest invalid ones. They must be refused
    // before being used as a bit number.
    disp_frame_control_popup_line(13);
    disp_frame_control_popup_line(-1);
    EXPECT_EQ(dsp_if_get_data()->popup_data.popup_main_flg, 0u);
    disp_set_popup_info(DISP_POPUP_TYP_VPROC);
    clear_screen(0x404040);
    // Called directly with the bits of all 13 ids while another kind is open. The function has to
    // check the kind itself, or it would write drop-frame words into the video process pop-up.
    disp_popup_fcm_dsp_up(&l, 0x1FFF);
    EXPECT_EQ(pixel(cell_x(l.column + 6), cell_y(l.line + 6) + 8), map(0x404040));
}

TEST_F(Popup, VideoProcessFastUpdate)
{
    VPROCDATA &vp = dmc_evt_get_mng()->vproc;
    dm_set_vproc_video(&vp, 1, 16384);
    disp_set_popup_info(DISP_POPUP_TYP_VPROC);
    DISP_LAYOUT_COL l{};
    disp_get_layout_col_popup(&l);
    dsp_if_init_data();
    // Draws the whole pop-up without going through the request flags, to give the partial updates
    // below a known picture.
    dsp_if_all_popup_main(dsp_if_get_data());
    ASSERT_TRUE(at(l, 7, 13, "100.0 U"));

    dsp_if_init_data();
    dm_set_vproc_video(&vp, 1, 8192);
    dm_set_vproc_chroma(&vp, 1, 8192);  // changed, not marked
    DSP_IF_DATA *d = dsp_if_get_data();
    // Bit 4 is the fifth item, the video gain, and bit 5 the chroma. The bits have to be set after
    // dsp_if_init_data(), which resets the pass, and before the trigger is handled.
    d->popup_data.popup_tbc_data = 1u << 4;
    dsp_if_popup_trg(DSP_IF_POPUP_TBC);
    dsp_if_popup_main(d);
    EXPECT_TRUE(at(l, 7, 13, " 50.0  "));
    // The chroma was given a value after the full draw, so its cells stay empty until its own bit
    // is set or the pop-up is drawn again.
    EXPECT_TRUE(blank(l, 8, 13, 7)) << "chroma not redrawn";
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA);
    EXPECT_EQ(f->line, l.line + 7);
    EXPECT_EQ(f->col, l.column + 13);
    EXPECT_EQ(f->width, 7u);
    EXPECT_EQ(d->popup_data.popup_tbc_data, 0u);

    dsp_if_init_data();
    d->popup_data.popup_tbc_data = 1u << 5;
    // An immediate item does not count in the overlap check, but here it is enough to force the
    // full draw: the recorded height becomes 11, the whole pop-up, instead of one line.
    dsp_if_set_flsh_rect(DSP_IF_FLSH_IMDT_AREA, 20, 0, 11, 1);
    dsp_if_popup_trg(DSP_IF_POPUP_TBC);
    dsp_if_popup_main(d);
    EXPECT_TRUE(at(l, 8, 13, " 50.0  "));
    EXPECT_EQ(dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA)->height, 11u);
}

TEST_F(Popup, WholePopupAndNoPopup)
{
    disp_set_popup_info(0);
    dsp_if_init_data();
    dsp_if_all_popup_main(dsp_if_get_data());
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA)->flsh);
    EXPECT_EQ(pixel(cell_x(90), cell_y(2)), map(0x404040));

    // A damaged wanted kind draws nothing and marks nothing.
    disp_get_cur_info()->popup_info.type = 45;
    dsp_if_init_data();
    // The kind 45 was written straight into the display state, past the setter, and lies beyond
    // the 30 known kinds. The builder, the full draw and the overlap check must each refuse it on
    // their own.
    EXPECT_EQ(disp_popup(), 0);
    dsp_if_all_popup_main(dsp_if_get_data());
    dsp_if_popup_cnflct_area(dsp_if_get_data());
    EXPECT_EQ(dsp_if_get_data()->popup_data.popup_main_flg, 0u);
    EXPECT_FALSE(dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA)->flsh);
    EXPECT_EQ(pixel(cell_x(90), cell_y(2)), map(0x404040));
    disp_get_cur_info()->popup_info.type = 0;

    // The list pop-ups draw their frame and title (their content is checked
    // with the list pop-ups); the constant registers end with the unset user bits.
    struct Row {
        UINT kind;
        const char *title;
        // The text expected at the start of the bottom line; empty means that the line is blank
        // over its full width.
        const char *last_line;
    } rows[] = {{9, "        GPI         ", ""},
                {10, "        GPI         ", ""},
                {11, " CONSTANT REGISTERS ", " UB: UNDEFINED"},
                {14, "MULTIPLE AUDIO SPLIT", ""},
                {24, "    AUTO REC LOG    ", ""}};
    for (const Row &r : rows) {
        clear_screen(0x404040);
        disp_set_popup_info(r.kind);
        DISP_LAYOUT_COL l{};
        disp_get_layout_col_popup(&l);
        dsp_if_init_data();
        dsp_if_all_popup_main(dsp_if_get_data());
        EXPECT_TRUE(at(l, 0, 0, r.title)) << r.kind;
        // Splits the bottom line into text and background. " UB: UNDEFINED" has 14 characters, so
        // in a 20-wide pop-up the 6 cells from column 14 must be blank.
        const int used = static_cast<int>(std::strlen(r.last_line));
        if (used) {
            EXPECT_TRUE(at(l, l.height - 1, 0, r.last_line)) << r.kind;
        }
        EXPECT_TRUE(blank(l, l.height - 1, used, static_cast<int>(l.width) - used)) << r.kind;
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_POPUP_AREA);
        EXPECT_EQ(f->col, l.column) << r.kind;
        EXPECT_EQ(f->width, l.width) << r.kind;
    }
}

// Bad input: long reel names and values, extreme settings, every kind at
// every corner: nothing is drawn outside the pop-up.
TEST_F(Popup, NothingLeavesThePopup)
{
    _ZEK_AUXSETUP_DATA *aux = zek_auxsetup_get_cur_auxsetup_data();
    // Every byte 0xFF makes the settings hold values no dialog would store. The fixture's copy
    // undoes this in TearDown.
    std::memset(aux, 0xFF, sizeof *aux);
    for (int32_t id = 0; id <= 72; ++id)
        zek_auxsetup_set_reel_name(aux, "WWWWWWW", id);
    // Ports 0 to 12 get the ids of the same number and ports 13 to 59 the ids 26 to 72. The device
    // type cycles through the numbers 0 to 8, so port-dependent rows are drawn in many
    // combinations.
    for (int p = 0; p < 60; ++p)
        port(p < 13 ? p : 13 + p, p, static_cast<SERIAL_PORT_SETUP_DEV_TYPE>(p % 9));
    DM_DATA *dm = dm_get_cur_dmdata();
    DM_DATA saved = *dm;
    for (uint32_t id = 0; id <= 72; ++id) {
        dm_set_swer_tmpxpt(dm, id, 65534);
        dm_set_mixer_tmpxpt(dm, id, 65534);
        dm_set_ms_data(dm, id, 255);
    }
    // Durations at the top of the 32-bit range, far beyond a day, must still give a text that fits
    // its row.
    for (int i = 0; i < 13; ++i)
        sync_play_set_dur(i, INT32_MAX - i);
    reel_dlg_init(LOGID_FM8); // the reel dialog on its last row
    // A cursor before the first item would place the pointer above the pop-up if it were used
    // unchecked. The values below are the lowest of a 16-bit and an 8-bit number.
    vproc_set_cursor(-5);
    VPROCDATA &vp = dmc_evt_get_mng()->vproc;
    dm_set_vproc_hdy(&vp, 1, -32768);
    dm_set_vproc_hue(&vp, 1, -128);
    const int old_step = keycode_get_dlg_step();
    keycode_set_dlg_step(DLG_STEP_AUXSETUP_TMPXPT_SET_SWER);
    for (int pos = 0; pos < 4; ++pos) {
        zek_init_set_popup_pos(zek_init_get_cur_init_data(), pos);
        for (UINT kind = 1; kind < DISP_POPUP_TYP_MAX; ++kind) {
            disp_set_popup_info(kind);
            DISP_LAYOUT_COL l{};
            disp_get_layout_col_popup(&l);
            // Source 13 is used for every kind; 46 has a marker in the source display and is
            // therefore added for that kind alone.
            for (int32_t mon : {13, 46}) {
                if (mon == 46 && kind != DISP_POPUP_TYP_SRC_DISP)
                    continue;
                Mon_Sel = mon;
                // Taken anew before each draw. What earlier kinds left on the screen is part of
                // the picture and does not count as a change.
                const Pixels before = grab_all();
                // Keeps the expected message about source 13 from the DMC range pop-up out of the
                // test output.
                testing::internal::CaptureStderr();
                dsp_if_init_data();
                dsp_if_all_popup_main(dsp_if_get_data());
                testing::internal::GetCapturedStderr();
                EXPECT_TRUE(unchanged_outside(before, static_cast<int>(l.line), static_cast<int>(l.column),
                                              static_cast<int>(l.width), static_cast<int>(l.height)))
                    << "kind " << kind << " position " << pos << " source " << mon;
            }
        }
    }
    // A narrow area cuts the texts at its edge.
    DISP_LAYOUT_COL narrow = area(7);
    // Six cells from column 96 to the right screen edge, while the three pop-ups below are laid
    // out for 27, 20 and 40 cells. Their texts must be cut at the given width, not at the kind's
    // own.
    narrow.width = 6;
    narrow.column = 96;
    clear_screen(0x404040);
    const Pixels before = grab_all();
    testing::internal::CaptureStderr();
    disp_popup_dmc_range_main(&narrow);
    disp_popup_reel_main(&narrow);
    disp_popup_src_disp_main(&narrow);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(unchanged_outside(before, 0, 96, 6, 27));
    keycode_set_dlg_step(old_step);
    *dm = saved;
}
