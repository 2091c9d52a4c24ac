// Device file list screen: the banners, the header and sort marker by list
// type and order, disk-recorder and frame-memory rows, the end of the list,
// the row pointer, the current clip's colour, the renderers' part marks,
// and the full-screen scroll title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/zekmain/support/track_mng_kit.h"
#include "tests/zekmain/support/flist_kit.h"
#include "tests/zekmain/support/popup_screen_kit.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_str.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/dm_data/dm_logid.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

using namespace popup_kit;

namespace {

// Setting-screen text colours of the test: normal, changed and grey.
constexpr uint32_t kSetBg = kEdtBg, kSetFg = kEdtFg, kSetChg = kRed, kSetGrey = kPopGrey;

FLIST_DATA clip(uint16_t no, const char *name, uint32_t len, uint16_t attr = 0, uint8_t board = 0)
{
    FLIST_DATA e{};
    e.no = no;
    e.len = len;
    std::memcpy(e.name, name, strnlen(name, sizeof e.name)); // a full-width name has no 0 byte
    e.attr = attr;
    e.board = board;
    return e;
}

std::string banner(int which)
{
    return std::string(FListTopEnd[which]);
}

class FListScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_screen());
        _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
        saved_init_ = *rec;
        saved_rate_ = g_zek_frame_rate;
        saved_mode_ = keycode_get_dlg_mode();
        set_test_layout(rec);
        zek_init_set_set_bkgd_col(rec, 4);
        zek_init_set_set_char1_col(rec, 5);
        zek_init_set_set_char2_col(rec, 6);
        zek_init_set_set_char3_col(rec, 7);
        zek_init_set_set_char4_col(rec, 3);
        zek_init_set_logical_id(rec, 5, 3); // the recorder on serial port 3
        disp_init_info();
        disp_flist_main();
        disp_ctrl_main();
        dsp_if_init_data();
        disp_get_layout_col_flist(&l_);
        track_mng_kit::clear();
        flist_kit::reset_lent();
        ctrl_ = flist_get_data_ctrl();
        ctrl_->id = 5;
        ctrl_->dsp.column = 0;
        g_zek_frame_rate = 3;
        clear_screen(kSetBg);
    }
    void TearDown() override
    {
        *zek_init_get_cur_init_data() = saved_init_;
        g_zek_frame_rate = saved_rate_;
        keycode_set_dlg_mode(saved_mode_);
        track_mng_kit::clear();
        flist_kit::reset_lent();
        dsp_if_init_data();
    }

    void list(std::vector<FLIST_DATA> &entries, uint8_t type, uint16_t top = 0, uint16_t cur = 1)
    {
        ctrl_->lst.type = type;
        ctrl_->lst.cnt = static_cast<uint16_t>(entries.size());
        ctrl_->lst.pData = entries.empty() ? nullptr : entries.data();
        ctrl_->top = top;
        ctrl_->cur = cur;
    }

    ::testing::AssertionResult at(int line, int col, const std::string &text, uint32_t fg = kSetFg, int font = 0)
    {
        return text_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, text, font, fg, kSetBg);
    }
    ::testing::AssertionResult blank(int line, int col, int width)
    {
        return blank_at(static_cast<int>(l_.line) + line, static_cast<int>(l_.column) + col, width, kSetBg);
    }

    DISP_LAYOUT_COL l_{};
    FLIST_DATA_CTRL *ctrl_ = nullptr;
    _ZEK_INIT_DATA saved_init_{};
    int saved_rate_ = 0;
    int saved_mode_ = 0;
};

} // namespace

TEST_F(FListScreen, Banners)
{
    for (int which = 0; which < 2; ++which) {
        const std::string b = banner(which);
        ASSERT_EQ(b.size(), 103u);
        EXPECT_EQ(b[0], '\x82');
        EXPECT_EQ(b.substr(1, 44), std::string(44, 'a'));
        EXPECT_EQ(b[45], '\x80');
        EXPECT_EQ(b.substr(46, 13), which == 0 ? " TOP OF LIST " : " END OF LIST ");
        EXPECT_EQ(b[59], '\x82');
        EXPECT_EQ(b.substr(60), std::string(43, 'a'));
    }
}

TEST_F(FListScreen, ScreenMakerAndPopup)
{
    disp_set_type(DISP_TYP_DM);
    dsp_if_init_data();
    disp_flist_main();
    EXPECT_EQ(disp_get_type(), static_cast<UINT>(DISP_TYP_FLIST));
    EXPECT_NE(dsp_if_get_data()->dsp_main_flg, 0u);
    struct Row {
        int mode, popup;
    } rows[] = {{DLG_MODE_FM_FLIST_MAIN, 1}, {DLG_MODE_FM_FLIST_SORT, 1}, {96, 0}, {99, 0}, {0, 0}};
    for (const Row &r : rows) {
        keycode_set_dlg_mode(r.mode);
        EXPECT_EQ(disp_flist_popup(), r.popup) << r.mode;
    }
}

// Header by list type and sort marker by order; a wrong order is reported
// and drawn as order 0.
TEST_F(FListScreen, HeaderAndSortMarker)
{
    struct Row {
        uint8_t type, order;
        const char *header; // null: no header, no marker
        int marker_col;
        const char *marker;
        const char *err;
    } rows[] = {
        {0, 0, "  NO    FILE NAME                LENGTH", 5, "u", ""},
        {0, 1, "  NO    FILE NAME                LENGTH", 5, "t", ""},
        {1, 2, "  NO    FILE NAME                LENGTH             EXT", 18, "u", ""},
        {1, 3, "  NO    FILE NAME                LENGTH             EXT", 18, "t", ""},
        {0, 7, "  NO    FILE NAME                LENGTH", 5, "u", "[disp_flist_lst_main]:sort order err=7\n"},
        {2, 0, nullptr, 0, "", ""},
        {255, 1, nullptr, 0, "", ""},
    };
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        ctrl_->lst.type = r.type;
        ctrl_->order = r.order;
        testing::internal::CaptureStderr();
        disp_flist_lst_main(1, ctrl_);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.err);
        EXPECT_TRUE(at(0, 47, "FILE LIST")) << int(r.type);
        if (!r.header) {
            EXPECT_TRUE(blank(1, 0, 102)) << int(r.type);
        } else {
            const std::string h = r.header;
            EXPECT_TRUE(at(1, 0, h.substr(0, r.marker_col))) << int(r.order);
            EXPECT_TRUE(at(1, r.marker_col, r.marker, kSetGrey, 2)) << int(r.order);
            EXPECT_TRUE(at(1, r.marker_col + 1, h.substr(r.marker_col + 1))) << int(r.order);
        }
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
        EXPECT_TRUE(f->flsh);
        EXPECT_EQ(f->line, l_.line);
        EXPECT_EQ(f->width, 56u);
        EXPECT_EQ(f->height, 2u);
    }
    // The marker follows the control's column.
    clear_screen(kSetBg);
    ctrl_->lst.type = 0;
    ctrl_->order = 1;
    ctrl_->dsp.column = 2;
    disp_flist_lst_main(0, ctrl_);
    EXPECT_TRUE(at(1, 7, "t", kSetGrey, 2));
    EXPECT_TRUE(blank(1, 5, 1));
}

// Disk-recorder lengths: BCD fields, leading empty fields blank, the frame
// separator by the system frame rate.
TEST_F(FListScreen, DiskRecorderLengths)
{
    struct Row {
        uint32_t len;
        int rate;
        const char *text;
    } rows[] = {
        {0x00012345, 3, "    1:23:45"}, {0x00012345, 1, "    1:23.45"}, {0x00012345, 2, "    1:23,45"},
        {0x12010203, 3, "12:01:02:03"}, {0x01000000, 3, " 1:00:00:00"}, {0x00000509, 3, "       5:09"},
        {0x00100000, 3, "   10:00:00"}, {0x00000000, 4, "       0:00"}, {0xFFFFFFFF, 3, "ff:ff:ff:ff"},
    };
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        g_zek_frame_rate = r.rate;
        std::vector<FLIST_DATA> e = {clip(7, "CLIP", r.len)};
        list(e, 0);
        disp_flist_vdcp_list(1, ctrl_);
        char want[80];
        std::snprintf(want, sizeof want, " %4d  %-23s  %s", 7, "CLIP", r.text);
        EXPECT_TRUE(at(3, 1, want)) << r.text;
    }
}

// With top 0 and 10 entries on the 39-line screen: top banner on line 2,
// entries on 3-12, end banner on 13; end becomes 11.
TEST_F(FListScreen, ListFromTheTop)
{
    ASSERT_EQ(l_.height, 39u);
    std::vector<FLIST_DATA> e;
    for (uint16_t k = 0; k < 10; ++k)
        e.push_back(clip(static_cast<uint16_t>(k + 1), ("C" + std::to_string(k)).c_str(), 0x00000100));
    list(e, 0);
    dsp_if_init_data();
    VdcpChgCurName = 0x24; // drawing a disk-recorder list clears only its marks
    FmChgCurName = 0x5A;
    disp_flist_lst_data(1, ctrl_);
    EXPECT_TRUE(at(2, 1, banner(0)));
    for (int k = 0; k < 10; ++k) {
        char want[64];
        std::snprintf(want, sizeof want, " %4d  %-23s  ", k + 1, ("C" + std::to_string(k)).c_str());
        EXPECT_TRUE(at(3 + k, 1, want)) << k;
    }
    EXPECT_TRUE(at(13, 1, banner(1)));
    EXPECT_TRUE(blank(14, 0, 102));
    EXPECT_EQ(ctrl_->end, 11);
    EXPECT_EQ(VdcpChgCurName, 0u);
    EXPECT_EQ(FmChgCurName, 0x5A);
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_EQ(f->line, l_.line + 2);
    EXPECT_EQ(f->col, l_.column + 1);
    EXPECT_EQ(f->width, 100u);
    EXPECT_EQ(f->height, 37u);
}

// Scrolled lists, lists that fill the screen, and lists cut short.
TEST_F(FListScreen, ListEnds)
{
    std::vector<FLIST_DATA> e;
    for (uint16_t k = 0; k < 60; ++k)
        e.push_back(clip(k, "X", 0));
    struct Row {
        uint16_t top;
        uint16_t cnt;
        bool null_entries;
        int first_line;   // line of the first row
        int first_no;     // its clip number
        int end_line;     // line of the end banner, -1 none
        uint16_t end;
    } rows[] = {
        {0, 60, false, 3, 0, -1, 36},   // the screen is full below the top banner
        {5, 60, false, 2, 4, -1, 41},   // from entry 4, no top banner
        {55, 60, false, 2, 54, 8, 61},  // the last six entries and the end banner
        {0, 0, false, -1, 0, 3, 1},     // an empty list: both banners
        {0, 60, true, -1, 0, 3, 1},     // no entries at all
        {70, 60, false, -1, 0, 2, 70},  // scrolled past the end
    };
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        list(e, 0, r.top);
        ctrl_->lst.cnt = r.cnt;
        if (r.null_entries)
            ctrl_->lst.pData = nullptr;
        disp_flist_lst_data(1, ctrl_);
        if (r.top == 0) {
            EXPECT_TRUE(at(2, 1, banner(0))) << r.top;
        }
        if (r.first_line >= 0) {
            char want[16];
            std::snprintf(want, sizeof want, " %4d  X", r.first_no);
            EXPECT_TRUE(at(r.first_line, 1, want)) << r.top;
        }
        if (r.end_line >= 0) {
            EXPECT_TRUE(at(r.end_line, 1, banner(1))) << r.top;
        } else {
            EXPECT_FALSE(at(38, 1, banner(1))) << r.top;
        }
        EXPECT_EQ(ctrl_->end, r.end) << r.top;
    }
}

TEST_F(FListScreen, FrameMemoryRows)
{
    struct Row {
        FLIST_DATA entry;
        uint8_t mode;
        std::string length;
        char ext;
    } rows[] = {
        {clip(12, "STILL01", 0, 0, 1), 0, "STILL", 'E'},
        {clip(3, "CLIP", 600, 0, 0), 1, "", ' '},
        {clip(65535, "ABCDEFGHIJKLMNOPQRSTUVWX", 0, 0, 0), 0, "STILL", ' '},
    };
    for (Row &r : rows) {
        clear_screen(kSetBg);
        std::vector<FLIST_DATA> e = {r.entry};
        list(e, 1);
        ctrl_->lst.mode = r.mode;
        if (r.mode & 1) {
            TCDUR d{};
            TcSetDurData(&d, static_cast<int32_t>(r.entry.len), sys_data_get_tc_type(5));
            char dur[DISP_TCDUR_STR_SIZE] = "";
            disp_common_make_tcdur(dur, &d);
            r.length = dur;
        }
        VdcpChgCurName = 0x24; // drawing a frame-memory list clears only its marks
        FmChgCurName = 0x5A;
        disp_flist_fm_list(1, ctrl_);
        char name[25] = "";
        std::memcpy(name, r.entry.name, 24);
        char want[120];
        std::snprintf(want, sizeof want, "%5d  %-23s  %-11s  %c     %c", r.entry.no % 100000, name, r.length.c_str(),
                      ' ', r.ext);
        EXPECT_TRUE(at(3, 1, want)) << name;
        EXPECT_TRUE(at(4, 1, banner(1)));
    }
    EXPECT_EQ(FmChgCurName, 0);
    EXPECT_EQ(VdcpChgCurName, 0x24u);
}

// The device's current clip is drawn, with its row pointer, in the changed
// colour.
TEST_F(FListScreen, CurrentClipColour)
{
    std::vector<FLIST_DATA> e = {clip(1, "ONE", 0x100), clip(2, "TWO", 0x100, 4), clip(3, "THREE", 0x100)};
    flist_kit::vdcp_loaded(3, "TWO");
    flist_kit::fm_loaded(LOGID_FM1, 0, "TWO");
    for (uint8_t type : {0, 1}) {
        clear_screen(kSetBg);
        list(e, type, 0, 2);
        ctrl_->id = type == 0 ? LOGID(5) : LOGID(LOGID_FM1);
        ctrl_->lst.mode = 0;
        disp_flist_lst_data(1, ctrl_);
        disp_flist_lst_cursor(1, ctrl_);
        EXPECT_TRUE(at(4, 1, "    2  TWO", kSetChg)) << int(type);
        EXPECT_TRUE(at(3, 1, "    1  ONE")) << int(type);
        EXPECT_TRUE(at(4, 0, "x", kSetChg, 2)) << int(type);
        // The pointer on another clip takes the normal colour.
        ctrl_->cur = 3;
        disp_flist_lst_cursor(1, ctrl_);
        EXPECT_TRUE(at(5, 0, "x", kSetFg, 2)) << int(type);
        EXPECT_TRUE(blank(4, 0, 1)) << int(type);
    }
    // Another recorder port has another current clip.
    flist_kit::vdcp_loaded(3, "");
    flist_kit::vdcp_loaded(4, "TWO");
    clear_screen(kSetBg);
    list(e, 0, 0, 2);
    ctrl_->id = 5;
    disp_flist_lst_data(1, ctrl_);
    EXPECT_TRUE(at(4, 1, "    2  TWO"));
}

// The pointer row is 2 + cur - top; at or below the bottom no pointer is
// drawn, but its cell still goes to the flush area.
TEST_F(FListScreen, Cursor)
{
    std::vector<FLIST_DATA> e(80, clip(1, "A", 0));
    struct Row {
        uint16_t top, cur;
        int row;      // line of the pointer, -1 none
        int flushed;  // line of the flushed cell, -1 none
    } rows[] = {{0, 1, 3, 3}, {10, 12, 4, 4}, {0, 36, 38, 38}, {0, 37, -1, 39}, {0, 42, -1, 44},
                {0, 60000, -1, -1}, {20, 5, -1, -1}, {5, 5, 2, 2}};
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        list(e, 0, r.top, r.cur);
        disp_flist_lst_cursor(0, ctrl_);
        for (int line = 0; line < 39; ++line) {
            if (line == r.row) {
                EXPECT_TRUE(at(line, 0, "x", kSetFg, 2)) << r.cur;
            } else {
                EXPECT_TRUE(blank(line, 0, 1)) << r.cur << " line " << line;
            }
        }
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
        if (r.flushed < 0) {
            EXPECT_FALSE(f->flsh) << r.cur;
        } else {
            EXPECT_TRUE(f->flsh) << r.cur;
            EXPECT_EQ(f->line, l_.line + static_cast<UINT>(r.flushed)) << r.cur;
            EXPECT_EQ(f->height, 1u) << r.cur;
            EXPECT_EQ(f->width, 1u) << r.cur;
        }
    }
    // With the clear flag the old pointer goes and the column is flushed.
    clear_screen(kSetBg);
    list(e, 0, 0, 4);
    disp_flist_lst_cursor(0, ctrl_);
    ctrl_->cur = 6;
    dsp_if_init_data();
    disp_flist_lst_cursor(1, ctrl_);
    EXPECT_TRUE(blank(6, 0, 1));
    EXPECT_TRUE(at(8, 0, "x", kSetFg, 2));
    const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
    EXPECT_EQ(f->line, l_.line + 2);
    EXPECT_EQ(f->height, 37u);
}

// An unknown list type draws neither rows nor pointer.
TEST_F(FListScreen, UnknownListType)
{
    std::vector<FLIST_DATA> e(3, clip(1, "A", 0));
    list(e, 2, 0, 1);
    VdcpChgCurName = 0x24;
    FmChgCurName = 0x5A;
    const Pixels before = grab_all();
    disp_flist_lst_data(1, ctrl_);
    disp_flist_lst_cursor(1, ctrl_);
    EXPECT_EQ(grab_all(), before);
    EXPECT_EQ(VdcpChgCurName, 0x24u);
    EXPECT_EQ(FmChgCurName, 0x5A);
}

// The part renderer draws the marked parts and clears their bits; the full
// renderer draws them all.
TEST_F(FListScreen, Renderers)
{
    std::vector<FLIST_DATA> e = {clip(9, "NINE", 0x00000102)};
    list(e, 0, 0, 1);
    DSP_IF_DATA *d = dsp_if_get_data();
    struct Row {
        UINT flags;
        bool title, cursor, rows;
    } rows[] = {{1u, true, false, false}, {2u, false, true, false}, {4u, false, false, true},
                {7u, true, true, true}, {0u, false, false, false}};
    for (const Row &r : rows) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        d->base_data.flist.flist_main_flg = r.flags | 0x100u; // a bit beyond the parts stays
        dsp_if_flist_main(d);
        EXPECT_EQ(d->base_data.flist.flist_main_flg, 0x100u) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(0, 47, "FILE LIST")), r.title) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(3, 0, "x", kSetFg, 2)), r.cursor) << r.flags;
        EXPECT_EQ(static_cast<bool>(at(3, 1, "    9  NINE")), r.rows) << r.flags;
    }
    clear_screen(kSetBg);
    dsp_if_all_flist_main(d);
    EXPECT_TRUE(at(0, 47, "FILE LIST"));
    EXPECT_TRUE(at(3, 0, "x", kSetFg, 2));
    EXPECT_TRUE(at(3, 1, "    9  NINE"));
}

TEST_F(FListScreen, FullScrollTitle)
{
    DISP_LAYOUT_COL fl{};
    disp_get_layout_col_fullscrl_edtarea(&fl);
    DSP_IF_DATA *d = dsp_if_get_data();
    const char header[] = "EDIT  REEL   MODE       TYPE                 P-IN         P-OUT        R-IN         "
                          "R-OUT    SPEED";
    for (int part : {0, 1}) {
        clear_screen(kSetBg);
        dsp_if_init_data();
        if (part) {
            d->base_data.fullscrl.fullscrl_main_flg = 1;
            dsp_if_fullscrl_main(d);
            EXPECT_EQ(d->base_data.fullscrl.fullscrl_main_flg, 0u);
        } else {
            dsp_if_all_fullscrl_main(d);
        }
        EXPECT_TRUE(text_at(static_cast<int>(fl.line), static_cast<int>(fl.column) + 42, "FULL SCREEN SCROLL", 0,
                            fl.font_col, fl.bkgd_col));
        EXPECT_TRUE(text_at(static_cast<int>(fl.line) + 1, static_cast<int>(fl.column) + 1, header, 0, fl.font_col,
                            fl.bkgd_col));
        const _DSP_IF_FLSH_DATA *f = dsp_if_get_flsh_data(DSP_IF_FLSH_EDT_AREA);
        EXPECT_EQ(f->line, fl.line);
        EXPECT_EQ(f->col, fl.column);
        EXPECT_EQ(f->width, fl.width);
        EXPECT_EQ(f->height, fl.height);
    }
    // Without its bit the part renderer draws nothing.
    clear_screen(kSetBg);
    const Pixels before = grab_all();
    dsp_if_fullscrl_main(d);
    EXPECT_EQ(grab_all(), before);
}
