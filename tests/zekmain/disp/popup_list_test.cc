// List and editor pop-ups: GPI events and attributes, constant registers,
// multiple audio split, timecode calculator, PF keys, reel summary, gap
// list, quick trace, auto-record log, colour sample, key events and the
// frame-memory file settings, each drawn from set state; bad input drawn
// as far as it is sound, reported and kept inside the pop-up.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/zekmain/support/track_mng_kit.h"
#include "common/panel_env.h"
#include "tests/zekmain/support/flist_kit.h"
#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/disp/disp_dlg.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_popup_list.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/edit_console/keycode_gpi.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

using namespace popup_kit;

namespace {

// Puts known values into the global records that the list and editor pop-ups read, calls one
// pop-up's drawing function with a layout, and compares the screen cells with expected text,
// colour and blanks. Times are formatted with the display's own helpers, so the checks are about
// placing, cutting and choice of text. The fixture saves the shared records it names, resets the
// result pages and the track and file-list helpers, and restores everything it saved afterwards.
// State outside that set is put back by the test that changes it, where it does so. The last test
// goes through the common renderer instead and checks pixels outside the pop-up.
constexpr LOGID kFm2 = LOGID_FM1 + 1;

DISP_LAYOUT_COL area(UINT kind)
{
    DISP_LAYOUT_COL l{};
    l.width = disp_popup_get_width(kind);
    l.height = disp_popup_get_height(kind);
    l.column = 102 - l.width;
    l.line = 2;
    l.font_col = kPopFg;
    l.bkgd_col = kPopBg;
    return l;
}

// Takes fields, not frames: two to a frame and 60 to a second, so 216000 is one hour and 1800 is
// 30 seconds.
TCPOS pos_of(int32_t fields)
{
    TCPOS p{};
    TcSetPosData(&p, fields, TC_TYPE_30ND);
    return p;
}

// Uses the formatter of the display code, so a test that compares with this text does not check
// the time code format itself.
std::string pos_text(const TCPOS &p)
{
    char s[DISP_TCPOS_STR_SIZE] = "";
    disp_common_make_tcpos(s, &p);
    return s;
}

class PopupList : public ::testing::Test {
protected:
    // A valid (empty) reel summary in a result file below the board root,
    // so that the page record is shown.
    static void show_reelsum()
    {
        std::filesystem::create_directories(panel_path("/popup_lm/"));
        // A fatal assertion returns from this helper only; the calling test goes on after it.
        ASSERT_EQ(lm_init_result_file("/popup_lm/"), 1);
        // A null list with a count of 0 writes a summary without rows.
        lm_write_reelsum(nullptr, 0);
    }
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        // A copy by value, taken before set_test_layout gets the same record to change.
        saved_init_ = *rec;
        saved_dm_ = *dm_get_cur_dmdata();
        saved_cal_ = *Tc_Cal_get_cur_Tc_Cal();
        saved_gpiout_ = g_zek_ktr_gpiout_setting;
        saved_editor_gpiout_ = g_zek_ktr_editor_gpiout_setting;
        saved_unit_ = g_zek_unit_id;
        saved_rate_ = g_zek_frame_rate;
        saved_mode_ = keycode_get_dlg_mode();
        // All registers are kept because set_register clears a whole entry before it fills it.
        for (int i = 0; i < SCRPAD_MAX; ++i)
            saved_pads_[i] = ScrPadData[i];
        set_test_layout(rec);
        disp_init_info();
        dsp_if_init_data();
        lm_qtrace_reset();
        // Trace and report pages are global, so results of an earlier test would otherwise be
        // there to draw.
        lm_report_pages_reset();
        lm_close_result_file();
        track_mng_kit::clear();
        flist_kit::reset_lent();
        // editor_gpi_out copies this id into the port's target, so it has to be set before a test
        // calls that helper.
        g_zek_unit_id = 1;
        // The same time code type that pos_of and the durations in the tests use.
        g_zek_frame_rate = TC_TYPE_30ND;
        keycode_const_reg_set_index(0);
        clear_screen(0x404040);
    }
    void TearDown() override
    {
        *zek_init_get_cur_init_data() = saved_init_;
        *dm_get_cur_dmdata() = saved_dm_;
        *Tc_Cal_get_cur_Tc_Cal() = saved_cal_;
        g_zek_ktr_gpiout_setting = saved_gpiout_;
        g_zek_ktr_editor_gpiout_setting = saved_editor_gpiout_;
        g_zek_unit_id = saved_unit_;
        g_zek_frame_rate = saved_rate_;
        keycode_set_dlg_mode(saved_mode_);
        for (int i = 0; i < SCRPAD_MAX; ++i)
            ScrPadData[i] = saved_pads_[i];
        keycode_const_reg_set_index(0);
        lm_qtrace_reset();
        lm_report_pages_reset();
        lm_close_result_file();
        track_mng_kit::clear();
        flist_kit::reset_lent();
        dsp_if_init_data();
    }

    // GPI output port `port` is a target of the editor on this unit.
    static void editor_gpi_out(int port)
    {
        // The editor's port refers to entry 1 of the output table, and that entry targets the
        // current unit. A second call for another port shares the same entry.
        g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(port)] = 1;
        g_zek_ktr_gpiout_setting[1].setting.slot = 1;
        g_zek_ktr_gpiout_setting[1].target = static_cast<uint8_t>(g_zek_unit_id);
    }

    // Line and column count from the pop-up's corner. The background is fixed to kPopBg, so
    // reversed cells have to be checked with text_at directly.
    static ::testing::AssertionResult at(const DISP_LAYOUT_COL &l, int line, int col, const std::string &text,
                                         uint32_t fg = kPopFg, int font = 0)
    {
        return text_at(static_cast<int>(l.line) + line, static_cast<int>(l.column) + col, text, font, fg, kPopBg);
    }
    static ::testing::AssertionResult blank(const DISP_LAYOUT_COL &l, int line, int col, int width)
    {
        return blank_at(static_cast<int>(l.line) + line, static_cast<int>(l.column) + col, width, kPopBg);
    }

    _ZEK_INIT_DATA saved_init_{};
    DM_DATA saved_dm_{};
    TC_CAL saved_cal_{};
    std::array<_ZekKtrGPIOUTSetting, ZEK_KTR_GPIOUT_MAX> saved_gpiout_{};
    std::array<int, ZEK_KTR_EDITOR_GPIOUT_MAX> saved_editor_gpiout_{};
    _SCRPAD_DATA saved_pads_[SCRPAD_MAX]{};
    int saved_unit_ = 0;
    int saved_rate_ = 0;
    int saved_mode_ = 0;
};

// A register holding eight digit characters, least significant first.
void set_register(int n, const char *digits_lsb_first, uint8_t cnt, uint8_t sign = 0, int32_t id = 78)
{
    // The entry is zeroed first, so the point, the frame mark and the field attribute are off
    // until a test sets them after this call. At least eight digit characters must be passed. The
    // default id of 78 draws no name behind the value.
    _SCRPAD_DATA *r = scrpad_get_sel_scrdata(n);
    std::memset(r, 0, sizeof *r);
    std::memcpy(r->scr_data, digits_lsb_first, 8);
    r->cnt = cnt;
    r->sign = sign;
    r->attr.attr_lgid = id;
}

} // namespace

TEST_F(PopupList, GpiEvents)
{
    editor_gpi_out(3);
    keycode_gpi_set_gpi_port_focus(3);
    keycode_gpi_set_gpi_event_focus(2);
    zek_init_set_gpi_port_name(zek_init_get_cur_init_data(), 3, "FADER");
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_gpi_port_enbl(dm, 3, 1);
    GPIEVT *e0 = dm_get_gpi_event_data(dm, 3, 0);
    dm_init_gpi_event_data(e0);
    // Reference point 1 with source 1 shows as P1 followed by the tape time. Reference point 2
    // below shows as RI followed by the signed reference time instead.
    e0->refpoint = 1;
    e0->source = 1;
    e0->tapetime = pos_of(216000);
    // This pop-up shows a repeat only as the R in column 19; the count itself appears in the
    // attribute pop-up.
    e0->repeat = 3;
    GPIEVT *e1 = dm_get_gpi_event_data(dm, 3, 1);
    dm_init_gpi_event_data(e1);
    e1->refpoint = 2;
    // Minus 60 fields is one second before the reference point, so the sign has to appear in the
    // text.
    TcSetDurData(&e1->reftime, -60, TC_TYPE_30ND);
    for (uint32_t e = 2; e < 8; ++e)
        dm_init_gpi_event_data(dm_get_gpi_event_data(dm, 3, e));
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_GPI);
    disp_popup_gpi_main(&l);
    char sdur[DISP_SIGN_TCDUR_STR_SIZE] = "";
    disp_common_make_sign_tcdur(sdur, &e1->reftime);
    EXPECT_TRUE(at(l, 0, 0, "        GPI         "));
    // The five-letter name is padded to eight cells, which keeps the closing bracket in column 15.
    EXPECT_TRUE(at(l, 2, 0, "GPI-04[FADER   ]"));
    EXPECT_TRUE(at(l, 3, 3, "DISABLE"));
    EXPECT_TRUE(blank(l, 3, 11, 8)) << "continue off";
    EXPECT_TRUE(at(l, 5, 1, "1:P1  " + pos_text(e0->tapetime)));
    EXPECT_TRUE(at(l, 5, 19, "R")) << "repeated event";
    EXPECT_TRUE(at(l, 6, 1, std::string("2:RI ") + sdur));
    EXPECT_TRUE(at(l, 7, 1, "3:UNDEFINED"));
    EXPECT_TRUE(at(l, 7, 0, "x", kPopFg, 2)) << "event in focus";
    EXPECT_TRUE(blank(l, 5, 0, 1));
}

TEST_F(PopupList, GpiPortNotAnOutputIsGrey)
{
    // editor_gpi_out is not called here, so port 0 has no output assigned by this test and its
    // line is expected in grey.
    keycode_gpi_set_gpi_port_focus(0);
    zek_init_set_gpi_port_name(zek_init_get_cur_init_data(), 0, "ABCDEFGHIJ");
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_GPI);
    disp_popup_gpi_main(&l);
    // Ten characters were given as the name; eight are shown, with the bracket directly behind
    // them.
    EXPECT_TRUE(at(l, 2, 0, "GPI-01[ABCDEFGH]", kPopGrey)) << "name of 8 characters without an end";
}

// A focus outside 0-31 (or an event outside 0-7) is refused by the GPI
// dialog, so both pop-ups keep drawing the port in focus without a report.
TEST_F(PopupList, GpiFocusOutOfRange)
{
    struct Row {
        int port;
        bool attr;
    } rows[] = {{32, false}, {-1, false}, {32, true}, {1000, true}};
    for (const Row &r : rows) {
        clear_screen(0x404040);
        // A valid focus goes in first. The refused values must leave port 2 and event 1 in place,
        // which the two assertions confirm before anything is drawn.
        keycode_gpi_set_gpi_port_focus(2);
        keycode_gpi_set_gpi_event_focus(1);
        keycode_gpi_set_gpi_port_focus(r.port);
        // The port value serves as the event too, since 32, -1 and 1000 lie outside both ranges.
        keycode_gpi_set_gpi_event_focus(r.port);
        ASSERT_EQ(keycode_gpi_get_gpi_port_focus(), 2) << r.port;
        ASSERT_EQ(keycode_gpi_get_gpi_event_focus(), 1) << r.port;
        const DISP_LAYOUT_COL l = area(r.attr ? DISP_POPUP_TYP_ATTR_GPI : DISP_POPUP_TYP_GPI);
        testing::internal::CaptureStderr();
        if (r.attr)
            disp_popup_attr_gpi_main(&l);
        else
            disp_popup_gpi_main(&l);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << r.port;
        EXPECT_TRUE(at(l, 0, 0, "        GPI         ")) << r.port;
        EXPECT_TRUE(at(l, 6, 0, "x", kPopFg, 2)) << r.port;
        EXPECT_FALSE(blank(l, 2, 0, 6)) << r.port << ": the port's line is drawn";
    }
}

// Attributes: the repeat mark goes, repeats up to 100 show count and
// interval, larger ones are reported and left out.
TEST_F(PopupList, GpiAttributes)
{
    editor_gpi_out(5);
    keycode_gpi_set_gpi_port_focus(5);
    keycode_gpi_set_gpi_event_focus(0);
    DM_DATA *dm = dm_get_cur_dmdata();
    struct Row {
        uint8_t refpoint;
        uint32_t repeat;
        int32_t interval;
        const char *shown; // at column 26, null for nothing
    } rows[] = {
        {1, 2, 30, "  2 X"},   {1, 100, 60, "100 X"}, {1, 101, 60, nullptr},
        {1, 1, 60, nullptr},   {0, 50, 60, nullptr},  {4, 0xFFFFFFFFu, 60, nullptr},
        {3, 7, 0, "  7 X"},    {2, 99, 600, " 99 X"},
    };
    for (uint32_t e = 0; e < 8; ++e) {
        GPIEVT *ev = dm_get_gpi_event_data(dm, 5, e);
        dm_init_gpi_event_data(ev);
        ev->refpoint = rows[e].refpoint;
        ev->repeat = rows[e].repeat;
        ev->interval = rows[e].interval;
        TcSetDurData(&ev->reftime, 0, TC_TYPE_30ND);
        ev->tapetime = pos_of(0);
    }
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_ATTR_GPI);
    testing::internal::CaptureStderr();
    disp_popup_attr_gpi_main(&l);
    const std::string err = testing::internal::GetCapturedStderr();
    // Two reports are expected, in event order. 0xFFFFFFFF is printed as a signed number and so
    // reads -1. The repeat of 1 and the event with reference point 0 are left out without a
    // report.
    EXPECT_EQ(err, "[disp_popup_attr_gpi_main]:repeat=101\n[disp_popup_attr_gpi_main]:repeat=-1\n");
    for (int e = 0; e < 8; ++e) {
        EXPECT_TRUE(blank(l, 5 + e, 19, 1)) << e;
        if (rows[e].shown) {
            TCDUR d{};
            TcSetDurData(&d, rows[e].interval, TC_TYPE_30ND);
            char dur[DISP_TCDUR_STR_SIZE] = "";
            disp_common_make_tcdur(dur, &d);
            // The count takes five cells from column 26, and the interval follows at once. An
            // interval of 30 fields is 15 frames.
            EXPECT_TRUE(at(l, 5 + e, 26, std::string(rows[e].shown) + dur)) << e;
        } else {
            EXPECT_TRUE(blank(l, 5 + e, 26, 14)) << e;
        }
    }
}

TEST_F(PopupList, ConstantRegisters)
{
    // Read from the right, "60543210" gives 01 23 45 06.
    set_register(3, "60543210", 8);                // 01:23:45:06
    set_register(4, "        ", 0, 2);             // no digits: number and sign only
    // Sign 2 is drawn as a minus even though the register has no digits; the rest of its line
    // stays blank.
    set_register(5, "21000000", 2, 1, 2);          // belongs to P2
    set_register(6, "50000000", 1);
    // The point's digit is stored apart from the eight digits, so 5 with a point digit of 5 reads
    // 05.5, and the frame count flag adds the F.
    scrpad_get_sel_scrdata(6)->dot.dot_data_f = 1;
    scrpad_get_sel_scrdata(6)->dot.dot_data = '5';
    scrpad_get_sel_scrdata(6)->ftc = 1;
    set_register(7, "87654321", 8);
    scrpad_get_sel_scrdata(7)->attr.attr_fld = 1; // reversed
    set_register(11, "        ", 0, 0, 3);         // user bits unset
    // Registers this test does not use are emptied, as the page draws them too and they may hold
    // old values.
    for (int n : {1, 2, 8, 9, 10})
        set_register(n, "        ", 0);
    keycode_const_reg_set_index(4);
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_CNSR);
    disp_popup_cnsr_main(&l);
    EXPECT_TRUE(at(l, 0, 0, " CONSTANT REGISTERS "));
    EXPECT_TRUE(at(l, 1, 0, " (1/2)       [\x82{\x80]/[\x82z\x80]"));
    EXPECT_TRUE(at(l, 4, 1, " 3: 01 23 45 06   "));
    EXPECT_TRUE(at(l, 5, 1, " 4:-"));
    EXPECT_TRUE(blank(l, 5, 5, 15));
    EXPECT_TRUE(at(l, 5, 0, "x", kPopFg, 2)) << "index 4";
    EXPECT_TRUE(at(l, 6, 1, " 5:+00 00 00 12 P2 "));
    EXPECT_TRUE(at(l, 7, 5, "00 00 00 05.5 F"));
    // Checked without the at helper because foreground and background are swapped in these cells.
    EXPECT_TRUE(text_at(static_cast<int>(l.line) + 8, static_cast<int>(l.column) + 5, "12 34 56 78", 0, kPopBg,
                        kPopFg))
        << "field attribute reverses the digits";
    EXPECT_TRUE(at(l, 11, 1, "10:"));
    EXPECT_TRUE(at(l, 13, 5, "USER BITS"));
    EXPECT_TRUE(at(l, 14, 1, "UB: UNDEFINED"));
    EXPECT_TRUE(blank(l, 14, 14, 6)) << "no name for unset user bits";
}

TEST_F(PopupList, LastMarks)
{
    set_register(12, "90000000", 1, 0, 1);
    set_register(13, "        ", 0, 0, 1);
    for (int n = 14; n <= 16; ++n)
        set_register(n, "        ", 0);
    // Has to follow the loop, which empties register 16 as well.
    set_register(16, "12345678", 8, 0, 78);
    keycode_const_reg_set_index(16);
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_CNSR_LST_M);
    disp_popup_cnsr_lst_m_main(&l);
    EXPECT_TRUE(at(l, 1, 0, " (2/2)       [\x82{\x80]/[\x82z\x80]"));
    EXPECT_TRUE(at(l, 2, 5, "LAST MARKS"));
    EXPECT_TRUE(at(l, 3, 1, "L1: 00 00 00 09 P1 "));
    EXPECT_TRUE(at(l, 4, 1, "L2:"));
    EXPECT_TRUE(blank(l, 4, 4, 16)) << "no digits, no name";
    EXPECT_TRUE(at(l, 7, 1, "L5: 87 65 43 21"));
    EXPECT_TRUE(blank(l, 7, 16, 4));
    EXPECT_TRUE(at(l, 7, 0, "x", kPopFg, 2));
}

TEST_F(PopupList, MultipleAudioSplit)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    TCDUR in{}, out{}, zero{};
    // The negative in duration is drawn behind an A, and the positive out duration behind a D.
    TcSetDurData(&in, -(60 + 10), TC_TYPE_30ND); // 1 s 5 frames, audio first
    TcSetDurData(&out, 4, TC_TYPE_30ND);
    TcSetDurData(&zero, 0, TC_TYPE_30ND);
    // Channel indices start at 0, so index 1 is the row labelled 2 and index 2 the row labelled 3.
    // The other channels get a zero duration, which overwrites what the record held.
    for (int ch = 0; ch < 16; ++ch) {
        dm_set_mlt_split_dur(dm, 0, ch, ch == 1 ? &in : &zero);
        dm_set_mlt_split_dur(dm, 1, ch, ch == 2 ? &out : &zero);
    }
    char in_ss[DISP_SSFF_STR_SIZE], out_ss[DISP_SSFF_STR_SIZE];
    disp_common_make_ssff(in_ss, &in);
    disp_common_make_ssff(out_ss, &out);
    struct Row {
        // A side is shown when its state is 3. With 3 on one side, that side's column remains and
        // the other is blank; with 2 and 1 the header and the rows both go, leaving the title.
        uint8_t in_stat, out_stat;
        const char *header; // null: no header and no rows
        std::string row2, row3;
    } rows[] = {
        {3, 3, "CH     IN       OUT ", std::string(" 2   A") + in_ss + std::string(9, ' '),
         " 3" + std::string(12, ' ') + "D" + out_ss},
        {3, 0, "CH     IN           ", std::string(" 2   A") + in_ss, " 3" + std::string(8, ' ')},
        {0, 3, "CH              OUT ", " 2" + std::string(17, ' '), " 3" + std::string(12, ' ') + "D" + out_ss},
        {2, 1, nullptr, "", ""},
    };
    Mlt_Splt_Popup_line = 0; // channels 1-4 on lines 3-6
    Mlt_Splt_Ad_Cur = 0;     // the pointer is checked on its own
    for (const Row &r : rows) {
        clear_screen(0x404040);
        dm_set_split_data_stat(dm, 0, r.in_stat);
        dm_set_split_data_stat(dm, 1, r.out_stat);
        const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_MLT_SPLIT_4_LINE);
        disp_popup_mlt_split_main(&l, DISP_POPUP_TYP_MLT_SPLIT_4_LINE);
        EXPECT_TRUE(at(l, 0, 0, "MULTIPLE AUDIO SPLIT"));
        if (!r.header) {
            for (int line = 1; line < 7; ++line) {
                EXPECT_TRUE(blank(l, line, 0, 20)) << line;
            }
            continue;
        }
        EXPECT_TRUE(at(l, 2, 0, r.header)) << r.header;
        EXPECT_TRUE(at(l, 4, 0, r.row2)) << r.header;
        EXPECT_TRUE(at(l, 5, 0, r.row3)) << r.header;
    }
}

TEST_F(PopupList, SplitPointerColumnByDialogMode)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_split_data_stat(dm, 0, 3);
    Mlt_Splt_Ad_Cur = 1;
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_MLT_SPLIT_8_LINE);
    // The pointer is one cell left of the A or D of its side: column 4 in the split-in mode,
    // column 13 in the other mode tried here.
    keycode_set_dlg_mode(DLG_MODE_SPLIT_IN);
    disp_popup_mlt_split_main(&l, DISP_POPUP_TYP_MLT_SPLIT_8_LINE);
    EXPECT_TRUE(at(l, 3, 4, "x", kPopFg, 2));
    keycode_set_dlg_mode(0);
    // The screen is not cleared between the two drawings, so the blank in column 4 shows that
    // drawing again removes the old pointer.
    disp_popup_mlt_split_main(&l, DISP_POPUP_TYP_MLT_SPLIT_8_LINE);
    EXPECT_TRUE(at(l, 3, 13, "x", kPopFg, 2));
    EXPECT_TRUE(blank(l, 3, 4, 1));
    // A pop-up size out of range shows the first channel only.
    Mlt_Splt_Popup_line = 40;
    Mlt_Splt_Ad_Cur = 0;
    disp_popup_mlt_split_main(&l, DISP_POPUP_TYP_MLT_SPLIT_8_LINE);
    // Put back straight after the drawing, because the fixture does not save this global.
    Mlt_Splt_Popup_line = 0;
    EXPECT_TRUE(at(l, 3, 0, " 1"));
    for (int line = 4; line < 11; ++line) {
        EXPECT_TRUE(blank(l, line, 0, 20)) << line;
    }
}

TEST_F(PopupList, TimecodeCalculator)
{
    TC_CAL *cal = Tc_Cal_get_cur_Tc_Cal();
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_TC_CALC);
    *cal = TC_CAL{};
    // The first operand is valid, so the empty lines below the title are due to the missing
    // operator alone.
    cal->oper = TC_CAL_OP_NONE;
    cal->data1.type = TC_CAL_TYPE_POS;
    cal->data1.para.pos = pos_of(100);
    disp_popup_tc_calc_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "   TC CALCULATION   "));
    for (int line = 1; line < 5; ++line) {
        EXPECT_TRUE(blank(l, line, 0, 20)) << "operator 0: title only";
    }

    const TCPOS p = pos_of(108000);
    struct Row {
        uint8_t op;
        uint8_t t2;
        int32_t v2;
        uint8_t ta;
        int32_t va;
        std::string line3, line4;
    } rows[] = {
        {TC_CAL_OP_CROSS, TC_CAL_TYPE_NUM, 25, TC_CAL_TYPE_NONE, -1, "(INT) * " + std::string(9, ' ') + "25", " "},
        {TC_CAL_OP_PLUS, TC_CAL_TYPE_NUM, -1, TC_CAL_TYPE_POS, -1, "(INT) + ", "(TC)  "},
        {TC_CAL_OP_PAR, TC_CAL_TYPE_NUM, 2, TC_CAL_TYPE_NUM, 54000, "(INT) / " + std::string(10, ' ') + "2",
         "(INT) = " + std::string(6, ' ') + "54000"},
        {TC_CAL_OP_MINUS, TC_CAL_TYPE_DUR, 108000, TC_CAL_TYPE_POS, 108000, "(DUR) - " + pos_text(p),
         "(TC)  = " + pos_text(p)},
        {9, 7, 1, 0, 0, " ", " "},
    };
    for (const Row &r : rows) {
        clear_screen(0x404040);
        *cal = TC_CAL{};
        cal->oper = r.op;
        cal->data1.type = TC_CAL_TYPE_POS;
        cal->data1.para.pos = p;
        cal->data2.type = r.t2;
        cal->data2.para.num = r.v2;
        // The value was stored as a number above. For a time it is replaced by a position made
        // from the same field count, except for -1, which must stay as the mark of an empty entry.
        if (r.t2 != TC_CAL_TYPE_NUM && r.v2 != -1)
            cal->data2.para.pos = pos_of(r.v2);
        cal->ans.type = r.ta;
        cal->ans.para.num = r.va;
        if (r.ta == TC_CAL_TYPE_POS && r.va != -1)
            cal->ans.para.pos = pos_of(r.va);
        disp_popup_tc_calc_main(&l);
        EXPECT_TRUE(at(l, 2, 0, "(TC)    " + pos_text(p))) << r.line3;
        EXPECT_TRUE(at(l, 3, 0, r.line3)) << r.line3;
        // Whatever follows the expected text must be blank up to the pop-up's 20 cells, so an
        // operand that should be missing cannot hide behind a matching start.
        EXPECT_TRUE(blank(l, 3, static_cast<int>(r.line3.size()), 20 - static_cast<int>(r.line3.size())));
        EXPECT_TRUE(at(l, 4, 0, r.line4)) << r.line4;
    }
}

TEST_F(PopupList, PfKeys)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_pfk_data_init(rec);
    ZEK_PFK_BUF b{};
    std::memcpy(b.label, "CUT", 3);
    b.step = 12;
    zek_init_set_pfk_data(rec, 6, &b);
    ZEK_PFK_BUF only_label{};
    std::memcpy(only_label.label, "WIPE", 4);
    // A label without steps is drawn with no step count, unlike PF7 with its 012.
    zek_init_set_pfk_data(rec, 0, &only_label);
    ZEK_PFK_BUF long_label{};
    // All nine bytes of the label are filled, yet eight are drawn, so the step count stays in its
    // column.
    std::memset(long_label.label, 'W', 9); // no end in the field
    long_label.step = 100;
    zek_init_set_pfk_data(rec, 19, &long_label);
    ZEK_PFK_BUF none{};
    // With neither label nor steps, the key number remains and the rest of its line is blank.
    zek_init_set_pfk_data(rec, 1, &none);
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_PF_KEY);
    disp_popup_pf_key_main(&l);
    EXPECT_TRUE(at(l, 6, 1, "PF7  CUT       012"));
    EXPECT_TRUE(at(l, 0, 1, "PF1  WIPE    "));
    EXPECT_TRUE(at(l, 1, 1, "PF2 "));
    EXPECT_TRUE(blank(l, 1, 5, 15));
    EXPECT_TRUE(at(l, 19, 1, "PF20 WWWWWWWW  100"));
    EXPECT_TRUE(blank(l, 0, 0, 1));
}

TEST_F(PopupList, ReelSummary)
{
    REEL_SUMMARY rows[13]{};
    std::memcpy(rows[0].reelName, "REEL01X", 7); // no end: cut at 6
    rows[0].editnum = 12;
    rows[0].turns = 3;
    std::memcpy(rows[1].reelName, "AB", 3);
    // Numbers keep their last four digits: 12345 is drawn as 2345 and the 65535 turns as 5535.
    rows[1].editnum = 12345;
    rows[1].turns = 65535;
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_LM_REELSUM);
    // No result file is open at this point, since the fixture closed it, so the headings appear
    // without page numbers.
    disp_popup_lm_reelsum_main(&l);
    EXPECT_TRUE(at(l, 0, 0, "    REEL SUMMARY    "));
    EXPECT_TRUE(at(l, 2, 0, " EDIT# REEL   COUNT "));
    EXPECT_TRUE(blank(l, 1, 0, 20)) << "no page: no page numbers";
    show_reelsum();
    *lm_reelsum_info_record() = LM_REELSUM_INFO{rows, 13, 12, 0, 103, 7};
    disp_popup_lm_reelsum_main(&l);
    // Page numbers have two digits, so the 103 in the record is drawn as 3.
    EXPECT_TRUE(at(l, 1, 14, " 3/ 7"));
    EXPECT_TRUE(at(l, 3, 1, "0012  REEL01    3"));
    EXPECT_TRUE(at(l, 4, 1, "2345  AB     5535"));
    // Row 11 is all zero: four zeros for the number, an empty name and a count of 0.
    EXPECT_TRUE(at(l, 14, 1, "0000" + std::string(12, ' ') + "0")) << "rows end at the pop-up's last line";
    EXPECT_EQ(disp_popup_reelsum_get_page_line(), 12);
}

TEST_F(PopupList, GapList)
{
    LM_GAPLIST_MNG &g = *lm_gaplist_get_mng();
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_LM_GAPLIST);
    // The whole screen is kept for comparison, because a list that is not valid must leave even
    // the old background under the pop-up.
    const Pixels before = grab_all();
    g.valid = 0;
    disp_popup_lm_gaplist_main(&l);
    EXPECT_EQ(grab_all(), before) << "not valid: nothing drawn, not even cleared";

    g.valid = 1;
    TCPOS unset{};
    // A field value of -1 marks an unset time, which is shown as UNDEFINED.
    unset.tcfield = -1;
    zek_init_set_show_start_time(zek_init_get_cur_init_data(), &unset);
    // The lowest track bit set gives the name. Bit 2 is V and bits 3 to 18 are A1 to A16, so bits
    // 3 and 5 read A1 while bits 2 and 3 read V. Bit 19 has no name, and blanks take its place.
    struct Track {
        uint32_t bits;
        const char *text;
    } tracks[] = {{(1u << 3) | (1u << 5), "GAP LIST (A1)"}, {1u << 2 | 1u << 3, "GAP LIST (V)"},
                  {1u << 18, "GAP LIST (A16)"}, {1u << 19, "GAP LIST     "}};
    for (const Track &t : tracks) {
        g.track = t.bits;
        // The state left by the last pass, with a count of 0, is what the NO EDIT check after the
        // loop looks at. A count of 1 reads NO GAP.
        g.cnt = 0;
        disp_popup_lm_gaplist_main(&l);
        EXPECT_TRUE(at(l, 0, 13, t.text)) << t.text;
    }
    EXPECT_TRUE(at(l, 5, 1, "NO EDIT"));
    EXPECT_TRUE(at(l, 2, 1, "SEARCH TIME:"));
    EXPECT_TRUE(at(l, 3, 0, " SHOW START TIME :UNDEFINED"));
    g.cnt = 1;
    disp_popup_lm_gaplist_main(&l);
    EXPECT_TRUE(at(l, 5, 1, "NO GAP "));

    g.cnt = 3;
    g.cur_page = 2;
    // Five digits fill the page total's field completely.
    g.total_page = 12345;
    g.start = pos_of(0);
    g.end = pos_of(1800);
    const TCPOS show = pos_of(216000);
    zek_init_set_show_start_time(zek_init_get_cur_init_data(), &show);
    // 0xFFFF is above the largest edit number drawn, 9999, so entries not filled below stay blank
    // on both sides although the count is 3.
    for (LM_GAP_INFO &e : g.inf) {
        e.headOfEditNum = 0xFFFF;
        e.tailOfEditNum = 0xFFFF;
    }
    // The first number and the first time belong to the right half of the line, the second ones to
    // the left half. This entry therefore reads edit 0001 at 300 fields, then edit 0002 at 600.
    g.inf[0] = LM_GAP_INFO{2, 1, pos_of(600), pos_of(300)};
    // The halves are judged separately: 9999 is still drawn on the left, while 10000 removes the
    // right half of the same line.
    g.inf[1] = LM_GAP_INFO{10000, 9999, pos_of(900), pos_of(700)};
    disp_popup_lm_gaplist_main(&l);
    EXPECT_TRUE(at(l, 1, 29, "   2/12345"));
    EXPECT_TRUE(at(l, 2, 1, "SEARCH TIME:" + pos_text(g.start) + " - " + pos_text(g.end)));
    EXPECT_TRUE(at(l, 3, 0, " SHOW START TIME :" + pos_text(show)));
    EXPECT_TRUE(at(l, 4, 2, "EDIT#    OUT    GAP    IN     EDIT#"));
    EXPECT_TRUE(at(l, 5, 1, "(0001)" + pos_text(pos_of(300)) + "> <" + pos_text(pos_of(600)) + "(0002)"));
    EXPECT_TRUE(at(l, 6, 1, "(9999)" + pos_text(pos_of(700)) + ">"));
    EXPECT_TRUE(blank(l, 6, 20, 20)) << "edit number above 9999";
    for (int line = 7; line < 15; ++line) {
        EXPECT_TRUE(blank(l, line, 0, 40)) << line;
    }
}

TEST_F(PopupList, QuickTrace)
{
    LM_QTRACE_MNG &q = *lm_qtrace_mng_get();
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_LM_QTRACE);
    // Nine characters are copied without a terminator, and eight are shown behind DST:.
    std::memcpy(q.DestEDL, "DESTEDL1X", 9);
    q.Track = 0;
    UINT bits = 0;
    char mode[DISP_DM_EDIT_MODE_STR_SIZE] = "";
    disp_dm_make_edit_mode(mode, &bits);
    char head[11];
    // The mode text is cut or padded to ten cells; the eleventh byte of the array is for the
    // terminator.
    disp_common_make_str(head, mode, 10);
    struct Row {
        // A positive count is shown with its last four digits, so 12345 reads 2345, and it brings
        // the reel names with it. For 0, -2 and -1 the names are left out although three are set;
        // -2 reads CANCELED and -1 shows no result line.
        int count;
        int reels;
        std::string line5;
        std::string line7, line8;
    } rows[] = {
        {3, 3, "OUTPUT EDIT(S):   3", "R0      R1    ", "R2    "},
        {12345, 2, "OUTPUT EDIT(S):2345", "R0      R1    ", ""},
        {0, 3, "OUTPUT EDIT(S):   0", "", ""},
        {-2, 3, "CANCELED", "", ""},
        {-1, 3, "", "", ""},
    };
    for (const Row &r : rows) {
        clear_screen(0x404040);
        std::memset(q.Result_Reel, 0, sizeof q.Result_Reel);
        for (int i = 0; i < r.reels; ++i) {
            q.Result_Reel[i][0] = 'R';
            q.Result_Reel[i][1] = static_cast<char>('0' + i);
        }
        q.Result_EditCnt = r.count;
        disp_popup_lm_qtrace_main(&l);
        EXPECT_TRUE(at(l, 0, 0, "    QUICK TRACE     "));
        EXPECT_TRUE(at(l, 2, 0, std::string("EDIT MODE:") + head));
        EXPECT_TRUE(at(l, 4, 0, "DST:DESTEDL1")) << r.count;
        if (r.line5.empty()) {
            EXPECT_TRUE(blank(l, 5, 0, 20)) << r.count;
        } else {
            EXPECT_TRUE(at(l, 5, 0, r.line5)) << r.count;
        }
        if (r.line7.empty()) {
            // The heading above the names goes as well when there are none to list.
            EXPECT_TRUE(blank(l, 6, 0, 20)) << r.count;
            EXPECT_TRUE(blank(l, 7, 0, 20)) << r.count;
        } else {
            EXPECT_TRUE(at(l, 6, 0, "REEL NAME IN DEST:"));
            EXPECT_TRUE(at(l, 7, 3, r.line7)) << r.count;
        }
        if (r.line8.empty()) {
            EXPECT_TRUE(blank(l, 8, 0, 20)) << r.count;
        } else {
            EXPECT_TRUE(at(l, 8, 3, r.line8)) << r.count;
        }
    }
    // Sixteen names fill eight lines and no name is read beyond them.
    for (int i = 0; i < LM_QTRACE_REEL_MAX; ++i)
        std::memcpy(q.Result_Reel[i], "ABCDEFG", 7);
    q.Result_EditCnt = 16;
    // An empty destination removes its whole line, the DST: label included.
    q.DestEDL[0] = '\0';
    clear_screen(0x404040);
    disp_popup_lm_qtrace_main(&l);
    EXPECT_TRUE(blank(l, 4, 0, 20)) << "no destination";
    for (int line = 7; line < 15; ++line) {
        EXPECT_TRUE(at(l, line, 3, "ABCDEF  ABCDEF")) << line;
    }
}

TEST_F(PopupList, AutoRecordLogPages)
{
    // The fixture does not hold these two records, so the test copies them and restores them at
    // its end. The checks in between are non-fatal, so a failing one does not skip that step.
    const _AUTO_REC_LOG_POPUP_CTRL saved = Auto_Rec_Pop_Log;
    const _AUTO_REC_LOG_CTRL saved_log = Auto_Rec_Log;
    Auto_Rec_Log.cnt = 0; // no entries to read
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_AUTOREC_LOG);
    struct Row {
        // Total and current page are checked separately: 10000 in either one is reported and
        // leaves the page line blank, while the title and the log area are still drawn.
        int total, cur;
        std::string err, page;
    } rows[] = {
        {3, 1, "", "   1/   3 [\x82{\x80]/[\x82z\x80]"},
        {10000, 1, "[disp_popup_auto_rec_log_main]:total = 10000 / cur = 1\n", ""},
        {2, 10000, "[disp_popup_auto_rec_log_main]:total = 2 / cur = 10000\n", ""},
    };
    for (const Row &r : rows) {
        clear_screen(0x404040);
        Auto_Rec_Pop_Log.total = r.total;
        Auto_Rec_Pop_Log.cur = r.cur;
        testing::internal::CaptureStderr();
        disp_popup_auto_rec_log_main(&l);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(r.err), std::string::npos) << err;
        EXPECT_TRUE(at(l, 0, 0, "    AUTO REC LOG    "));
        if (r.page.empty()) {
            EXPECT_TRUE(blank(l, 1, 0, 20));
        } else {
            EXPECT_TRUE(at(l, 1, 3, r.page));
        }
        EXPECT_TRUE(at(l, 3, 0, "NO LOG")) << "no log file";
    }
    Auto_Rec_Pop_Log = saved;
    Auto_Rec_Log = saved_log;
}

TEST_F(PopupList, ColourSample)
{
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_INIT_COLOR);
    disp_popup_coldm_main(&l);
    EXPECT_TRUE(at(l, 2, 3, "P"));
    EXPECT_TRUE(at(l, 4, 3, "P", kPopGrey));
    EXPECT_TRUE(blank(l, 0, 0, 7));
    EXPECT_TRUE(blank(l, 6, 0, 7));
}

TEST_F(PopupList, KeyEvents)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // Reset before the toggles below, which turn the continue and transition marks on from the
    // state this leaves.
    dm_init_keyevt_data(dm_get_keyevt_data(dm, 1, 2));
    dm_tgl_keyevt_continue(dm, 1, 2);
    KEYEVT *e = dm_get_keyevt_evt_data(dm, 1, 2, 0);
    // Reference point 3 is shown as RO with the signed reference time.
    e->refpoint = 3;
    TcSetDurData(&e->reftime, 30, TC_TYPE_30ND);
    dm_tgl_keyevt_evt_trans(dm, 1, 2, 0);
    KEYEVT *e1 = dm_get_keyevt_evt_data(dm, 1, 2, 1);
    // An unknown reference point keeps its event number with blanks behind it, which differs from
    // an event that reads UNDEFINED.
    e1->refpoint = 9; // unknown: no text
    key_evt_set_focus(1, 2, 7);
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_KEYEVT);
    disp_popup_keyevt_main(&l);
    char dur[DISP_SIGN_TCDUR_STR_SIZE] = "";
    disp_common_make_sign_tcdur(dur, &e->reftime);
    std::string text = std::string("RO ") + dur;
    // Padded to 15 cells so that the transition mark C comes out in column 19.
    text.resize(15, ' ');
    EXPECT_TRUE(at(l, 0, 0, "     KEY EVENT      "));
    EXPECT_TRUE(at(l, 2, 0, "M/E2-KEY3"));
    EXPECT_TRUE(at(l, 3, 3, "        CONTINUE"));
    EXPECT_TRUE(at(l, 5, 1, "1:" + text + " C"));
    EXPECT_TRUE(at(l, 6, 1, "2:                "));
    EXPECT_TRUE(at(l, 7, 1, "3:UNDEFINED       "));
    EXPECT_TRUE(at(l, 12, 0, "x", kPopFg, 2));

    // The dialog refuses a focus out of range: the keyer in focus stays drawn.
    const uint8_t bad[][3] = {{4, 0, 0}, {0, 4, 0}, {0, 0, 8}, {255, 255, 255}};
    for (const auto &f : bad) {
        clear_screen(0x404040);
        // The whole focus has to be refused, not just the bad part: keeping the valid zeros would
        // change the heading or move the cursor.
        key_evt_set_focus(f[0], f[1], f[2]);
        disp_popup_keyevt_main(&l);
        EXPECT_TRUE(at(l, 0, 0, "     KEY EVENT      "));
        EXPECT_TRUE(at(l, 2, 0, "M/E2-KEY3")) << int(f[0]) << int(f[1]) << int(f[2]);
        EXPECT_TRUE(at(l, 12, 0, "x", kPopFg, 2)) << int(f[0]) << int(f[1]) << int(f[2]);
    }
}

TEST_F(PopupList, FrameMemoryFileSettings)
{
    DM_DATA *dm = dm_get_cur_dmdata();
    // The pop-up takes the frame memory to show from the file list's current id, not from an
    // argument.
    flist_get_data_ctrl()->id = kFm2;
    dm_clr_fmfiledata(dm_get_fmfiledata(dm, kFm2));
    const DISP_LAYOUT_COL l = area(DISP_POPUP_TYP_FM_FLIST);
    // A duration of -1 means no stop time, so the label is followed by blanks.
    dm_set_fmfiledata_dur(dm, kFm2, -1);
    disp_popup_fm_flist_main(&l);
    EXPECT_TRUE(blank(l, 1, 0, 20)) << "no loop";
    EXPECT_TRUE(at(l, 2, 1, "STOP TC          "));
    dm_tgl_fmfiledata_loop(dm, kFm2);
    // The bracket is in frames, so it is doubled to fields: 2 * (108000 + 1800 + 5) = 219610.
    dm_set_fmfiledata_dur(dm, kFm2, 2 * (3600 * 30 + 60 * 30 + 5)); // 01:01:00:05 in fields
    TCDUR d{};
    TcSetDurData(&d, dm_get_fmfiledata_dur(dm, kFm2), sys_data_get_tc_type(kFm2));
    char full[DISP_TCDUR_STR_SIZE] = "";
    // Fatal, because the expected text below skips into this string and needs it to be filled.
    ASSERT_EQ(disp_common_make_tcdur(full, &d), 0);
    disp_popup_fm_flist_main(&l);
    EXPECT_TRUE(at(l, 1, 1, "LOOP"));
    // The pop-up shows the duration without its first three characters.
    EXPECT_TRUE(at(l, 2, 1, std::string("STOP TC  ") + (full + 3)));
    // A logical id that is no frame memory shows no setting.
    flist_get_data_ctrl()->id = static_cast<LOGID>(200);
    // The loop and the stop time are still set for kFm2, so the empty lines show that they are not
    // taken over for another id.
    disp_popup_fm_flist_main(&l);
    EXPECT_TRUE(blank(l, 1, 0, 20));
    EXPECT_TRUE(at(l, 2, 1, "STOP TC          "));
}

// Hostile records stay inside the pop-up for every list kind and every
// position.
TEST_F(PopupList, NothingLeavesThePopup)
{
    // The last port and the last event, so the drawing works at the end of its tables.
    keycode_gpi_set_gpi_port_focus(31);
    keycode_gpi_set_gpi_event_focus(7);
    Mlt_Splt_Popup_line = 3;
    Mlt_Splt_Ad_Cur = 255;
    show_reelsum();
    // Static because the global page record keeps a pointer to these rows, which must outlive this
    // function.
    static REEL_SUMMARY many[64];
    // Names filled to the last byte have no terminator, so the drawing has to stop at the field's
    // size.
    std::memset(many, 'W', sizeof many);
    *lm_reelsum_info_record() = LM_REELSUM_INFO{many, 64, 64, 0, 0xFFFFFFFFu, 0xFFFFFFFFu};
    // Sets every byte of the record, so the valid mark is not 0 and the list is really drawn.
    std::memset(lm_gaplist_get_mng(), 0x7F, sizeof(LM_GAPLIST_MNG));
    LM_QTRACE_MNG &q = *lm_qtrace_mng_get();
    std::memset(q.DestEDL, 'W', sizeof q.DestEDL);
    std::memset(q.TempEDL, 'W', sizeof q.TempEDL);
    std::memset(q.Result_Reel, 'W', sizeof q.Result_Reel);
    q.Track = 0x57575757u;
    q.Result_EditCnt = 99999;
    DM_DATA *dm = dm_get_cur_dmdata();
    // All bits set gives the largest unsigned values and -1 in signed fields, for the times as
    // well as the repeat counts.
    std::memset(dm->gpidata, 0xFF, sizeof dm->gpidata);
    dm_set_split_data_stat(dm, 0, 3);
    dm_set_split_data_stat(dm, 1, 3);
    // Starts at register 11, so the user bits and the last marks hold the hostile bytes.
    for (int i = 11; i < SCRPAD_MAX; ++i)
        std::memset(scrpad_get_sel_scrdata(i), 0x57, sizeof(_SCRPAD_DATA));
    TC_CAL *cal = Tc_Cal_get_cur_Tc_Cal();
    cal->oper = 1;
    cal->data1.type = 3;
    cal->data2.type = 3;
    // The longest 32-bit number in decimal: -2147483648 has 11 characters.
    cal->data2.para.num = INT32_MIN;
    cal->ans.type = 3;
    cal->ans.para.num = INT32_MIN;
    editor_gpi_out(31);
    const UINT kinds[] = {9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 24, 27, 28, 29};
    for (int pos = 0; pos < 4; ++pos) {
        zek_init_set_popup_pos(zek_init_get_cur_init_data(), pos);
        for (UINT kind : kinds) {
            // Selects the kind first, since disp_get_layout_col_popup takes no kind and works from
            // what is selected here.
            disp_set_popup_info(kind);
            DISP_LAYOUT_COL l{};
            disp_get_layout_col_popup(&l);
            // Taken anew for each kind, as the screen is not cleared in between; only what this
            // one drawing changes counts.
            const Pixels before = grab_all();
            testing::internal::CaptureStderr();
            dsp_if_init_data();
            dsp_if_all_popup_main(dsp_if_get_data());
            // Ends the capture, which has to happen before the next pass starts another. The
            // reports themselves are expected for such data and are dropped.
            testing::internal::GetCapturedStderr();
            EXPECT_TRUE(unchanged_outside(before, static_cast<int>(l.line), static_cast<int>(l.column),
                                          static_cast<int>(l.width), static_cast<int>(l.height)))
                << "kind " << kind << " position " << pos;
        }
    }
    // The selection is shared state, so the last kind of the loop must not stay selected for later
    // tests.
    disp_set_popup_info(0);
}
