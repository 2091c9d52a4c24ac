// SWITCHER CONTROL, MIXER CONTROL, SUPERIMPOSE and VQE CONTROL pages of the
// system setup, drawn from the setup console's work copy and read back from
// the surface.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "tests/zekmain/dsp_if/stup_kit.h"
#include "zekmain/dm_data/dm_logid.h"

using namespace stup_kit;

namespace {

// The screen type returned here selects the page the case is opened on. The four fixtures differ
// in this value alone, so a new page needs only another small class like this one.
class SwitcherSetupScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_SWER; }
};
class MixerSetupScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_MIXER; }
};
class SuperimposeSetupScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_SUPER; }
};
class VqeSetupScreen : public StupScreenTest {
protected:
    UINT screen_type() const override { return DISP_TYP_STUP_VQE; }
};

// One expected text and the cell where it starts. The tables of this type are checked in the
// normal colour, so they suit only values that equal the current record.
struct Label {
    int line, col;
    const char *text;
};

TEST_F(SwitcherSetupScreen, FullRedrawShowsTitleLabelsAndDefaults)
{
    dsp_if_all_swer_main(dsp_if_get_data());
    const Label labels[] = {
        {0, 0, "== SYSTEM SETUP =="},
        {2, 3, "SWITCHER CONTROL"},
        {4, 5, "1. CONTROL"},
        {6, 5, "2. MONITORING"},
        {8, 5, "3. PVW BUS CUEUP CROSSPOINT"},
        {10, 5, "4. USED REGION"},
        {12, 5, "5. USED PVW BUS"},
        {14, 5, "6. ACTIVE REGION"},
        {16, 5, "7. SNAPSHOT DATA TRANSFER"},
        {18, 5, "8. AUTO EFFECT DATA"},
        {20, 5, "9. AUTO VIDEO PROCESS DATA"},
        {4, 41, "ENABLE*"},
        {6, 41, "PVW BUS*"},
        {8, 41, "BLACK*"},
        {10, 41, "M/E1*"},
        {12, 41, "EDIT PVW*"},
        {16, 41, "OFF*"},
        {18, 41, "OFF*"},
        {20, 41, "OFF*"},
    };
    // Values start in column 41. The normal colour also proves that the work copy and the current
    // record agree at the start, since a differing value would be drawn in the changed colour.
    for (const Label &l : labels)
        EXPECT_TRUE(text_at(l.line, l.col, l.text, 0, kFg, kBg)) << l.text;
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
}

TEST_F(SwitcherSetupScreen, TitleFlushesItsRectangleOnce)
{
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_swer_title(nullptr, &l_, 1); });
    EXPECT_EQ(f.line, 0u);
    EXPECT_EQ(f.col, 0u);
    EXPECT_EQ(f.width, 73u);
    EXPECT_EQ(f.height, 21u);
}

// Every coded item, each code of its list and one beyond it, in a partial
// redraw that clears the whole field first.
TEST_F(SwitcherSetupScreen, CodedItemsShowTheirTexts)
{
    // A row holds the renderer, the setter for its item, the line, the field width, the code and
    // the expected text. The width fits the longest text of the list, such as 12 for "PVW BUS
    // ONLY". A code past the list gives an empty text for most items, but the on/off items treat
    // it as on: code 9 of the snapshot transfer shows "ON".
    const CodedRow rows[] = {
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 0, "ENABLE*"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 1, "DISABLE"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 2, "PVW BUS ONLY"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 3, "EVT ONLY"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 4, "PVW BUS+EVT"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 5, "XPT DSBL"},
        {dsp_if_swer_ctrl, zek_setup_set_swer_control, 4, 12, 6, ""},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 0, "RECORDER"},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 1, "PVW BUS*"},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 2, "PVW(MIX)"},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 3, "PVW(PARA)"},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 4, "RECORDER2"},
        {dsp_if_swer_mon, zek_setup_set_swer_monitoring, 6, 9, 5, ""},
        {dsp_if_swer_used_rgn, zek_setup_set_used_region, 10, 5, 0, "P/P"},
        {dsp_if_swer_used_rgn, zek_setup_set_used_region, 10, 5, 1, "M/E1*"},
        {dsp_if_swer_used_rgn, zek_setup_set_used_region, 10, 5, 2, "M/E2"},
        {dsp_if_swer_used_rgn, zek_setup_set_used_region, 10, 5, 3, "M/E3"},
        {dsp_if_swer_used_rgn, zek_setup_set_used_region, 10, 5, 4, ""},
        {dsp_if_swer_used_pvw, zek_setup_set_used_pvwbus, 12, 9, 0, "EDIT PVW*"},
        {dsp_if_swer_used_pvw, zek_setup_set_used_pvwbus, 12, 9, 1, "AUX1"},
        {dsp_if_swer_used_pvw, zek_setup_set_used_pvwbus, 12, 9, 9, "AUX9"},
        {dsp_if_swer_used_pvw, zek_setup_set_used_pvwbus, 12, 9, 12, "AUX12"},
        {dsp_if_swer_used_pvw, zek_setup_set_used_pvwbus, 12, 9, 13, ""},
        {dsp_if_swer_ss_transfer, zek_setup_set_ss_transfer, 16, 4, 0, "OFF*"},
        {dsp_if_swer_ss_transfer, zek_setup_set_ss_transfer, 16, 4, 1, "ON"},
        {dsp_if_swer_ss_transfer, zek_setup_set_ss_transfer, 16, 4, 9, "ON"},
        {dsp_if_swer_auto_effect, zek_setup_set_auto_effect_data, 18, 4, 0, "OFF*"},
        {dsp_if_swer_auto_effect, zek_setup_set_auto_effect_data, 18, 4, 2, "ON"},
        {dsp_if_swer_auto_video_process, zek_setup_set_avideo_process_data, 20, 4, 0, "OFF*"},
        {dsp_if_swer_auto_video_process, zek_setup_set_avideo_process_data, 20, 4, 1, "ON"},
    };
    expect_coded_rows(rows, std::size(rows));
}

TEST_F(SwitcherSetupScreen, CueupCrosspointIsBlackOrRecorder)
{
    struct Row {
        int32_t id;
        const char *text;
    };
    // Only two crosspoints have a name on this page. Any other id, a negative one included, must
    // leave the field empty and not show the text of the row before.
    const Row rows[] = {{LOGID_BLACK, "BLACK*"}, {LOGID_R, "RECORDER"}, {5, ""}, {-1, ""}, {73, ""}};
    for (const Row &r : rows) {
        // Both records get the same id, so the comparison finds no change and the colour stays
        // normal while the texts are tested.
        zek_setup_set_swer_pb_cueup_xpt(work(), r.id);
        zek_setup_set_swer_pb_cueup_xpt(cur(), r.id);
        dsp_if_swer_pb_cueup_xpt(nullptr, &l_, 1);
        EXPECT_TRUE(text_at(8, 41, r.text, 0, kFg, kBg, 8)) << r.id;
    }
    // Now only the work copy says recorder, so the same text must appear in the changed colour.
    zek_setup_set_swer_pb_cueup_xpt(work(), LOGID_R);
    zek_setup_set_swer_pb_cueup_xpt(cur(), LOGID_BLACK);
    dsp_if_swer_pb_cueup_xpt(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(8, 41, "RECORDER", 0, kChg, kBg, 8));
}

TEST_F(SwitcherSetupScreen, RegionListOfTheActiveRegionMap)
{
    struct Row {
        uint32_t map;
        const char *text;
    };
    // Bits 0 to 2 are the M/E regions, bit 3 is P/P and bits 4 to 11 are USER1 to USER8. A group
    // name is written once and later members add only their number, each entry ending in a blank:
    // 0x810 has bits 4 and 11 and gives "USER1 8 ". "UNDEFINED" is kept for a map of zero;
    // 0xFFFFF000 is not zero but names no region, so its text is empty.
    const Row rows[] = {
        {0, "UNDEFINED"},
        {0x1u | 0x4u | 0x8u | 0x20u, "M/E1 3 P/P USER2 "},
        {0x8u, "P/P "},
        {0x810u, "USER1 8 "},
        {0xFFFFF000u, ""},
        {0x7u, "M/E1 2 3 "},
        {0xFFFu, "M/E1 2 3 P/P USER1 2 3 4 5 6 7 8 "},
        {0xFFFFFFFFu, "M/E1 2 3 P/P USER1 2 3 4 5 6 7 8 "},
    };
    for (const Row &r : rows) {
        char text[DSP_IF_SW_REGION_TEXT];
        dsp_if_swer_region_text(r.map, text, sizeof text);
        EXPECT_STREQ(text, r.text) << std::hex << r.map;
    }
    // The longest text is 33 characters; the field stays 32 wide.
    work()->swer_ctrl.active_region = 0xFFF;
    // The current record gets the same map, which keeps the text in the normal colour.
    cur()->swer_ctrl.active_region = 0xFFF;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_swer_active_rgn(nullptr, &l_, 1); });
    // The expected text leaves out the blank that ends the list. That blank is the 33rd character,
    // so the visible part fills the 32 cells exactly.
    EXPECT_TRUE(text_at(14, 41, "M/E1 2 3 P/P USER1 2 3 4 5 6 7 8", 0, kFg, kBg));
    EXPECT_EQ(f.width, 32u);
    // A short buffer is cut, never overrun.
    char small[6];
    // Six bytes hold five characters and the closing zero, so the text ends after the first entry
    // and its blank.
    dsp_if_swer_region_text(0xFFF, small, sizeof small);
    EXPECT_STREQ(small, "M/E1 ");
}

TEST_F(SwitcherSetupScreen, ActiveRegionComparesTheWholeWord)
{
    // Bit 20 names no region, so both records give the text "M/E1 ". The colour must still say
    // changed, because the maps are compared and not the texts.
    work()->swer_ctrl.active_region = 0x1u | (1u << 20);
    cur()->swer_ctrl.active_region = 0x1u;
    dsp_if_swer_active_rgn(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(14, 41, "M/E1 ", 0, kChg, kBg, 32));
    // With the whole word copied, the same text goes back to the normal colour, although bit 20 is
    // still set.
    cur()->swer_ctrl.active_region = work()->swer_ctrl.active_region;
    dsp_if_swer_active_rgn(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(14, 41, "M/E1 ", 0, kFg, kBg, 32));
}

// Cursor positions of each page: the mark stands beside the item; past the
// last position nothing is drawn or cleared.
TEST_F(SwitcherSetupScreen, CursorOfEachPage)
{
    struct Row {
        DSP_SET_FUNC cursor;
        int positions;
    };
    // The second number is how many positions the cursor has on that page, one for each item. All
    // four renderers can run under this one fixture, because they get the layout as an argument
    // and take the position from setup_position.
    const Row rows[] = {{dsp_if_swer_cursor, 9}, {dsp_if_mx_cursor, 3}, {dsp_if_super_cursor, 7}, {dsp_if_vqe_cursor, 1}};
    for (const Row &r : rows) {
        clear_screen(kBg);
        // The full-mode call puts a first mark on the clean screen, so the partial calls that
        // follow have something to remove.
        setup_position = 0;
        r.cursor(nullptr, &l_, 0);
        for (int p = 0; p < r.positions; p++) {
            setup_position = p;
            // The position is a shared variable and not an argument, so it has to be set before
            // the renderer is called.
            _DSP_IF_FLSH_DATA f = flush_of([&] { r.cursor(nullptr, &l_, 1); });
            EXPECT_TRUE(text_at(4 + 2 * p, 3, "x", 2, kFg, kBg)) << p;
            // Position 0 has no line before it to check. From position 1 on, the mark of the
            // previous step must be gone.
            if (p > 0) {
                EXPECT_TRUE(blank_at(4 + 2 * (p - 1), 3, 1, kBg)) << p;
            }
            EXPECT_EQ(f.line, 4u);
            // The rectangle runs from the first to the last item line whatever the position is: 17
            // lines for nine items, 5 for three, 13 for seven and 1 for a single item.
            EXPECT_EQ(f.height, UINT(2 * (r.positions - 1) + 1));
        }
        // The picture is taken with the last valid mark still on the screen. One position further
        // must neither move that mark nor clear it.
        const Pixels before = grab_all();
        setup_position = r.positions;
        _DSP_IF_FLSH_DATA f = flush_of([&] { r.cursor(nullptr, &l_, 1); });
        EXPECT_FALSE(f.flsh);
        EXPECT_TRUE(grab_all() == before);
    }
}

TEST_F(SwitcherSetupScreen, PartialEntryServesTheMarkedPartsOnly)
{
    DSP_IF_DATA *d = dsp_if_get_data();
    // Setting a value draws nothing by itself; the renderers read the work copy when the entry
    // runs. The current record keeps its default, so both items come out in the changed colour.
    zek_setup_set_swer_control(work(), 1);
    // Each part has the bit of its own number. The entry clears the bits it has served, so the
    // word must be zero afterwards.
    d->base_data.swer.sw_main_flg = (1u << DSP_IF_SW_CTRL) | (1u << DSP_IF_SW_SS_TRANSFER);
    zek_setup_set_ss_transfer(work(), 1);
    dsp_if_swer_main(d);
    EXPECT_EQ(d->base_data.swer.sw_main_flg, 0u);
    EXPECT_TRUE(text_at(4, 41, "DISABLE", 0, kChg, kBg, 12));
    EXPECT_TRUE(text_at(16, 41, "ON", 0, kChg, kBg, 4));
    EXPECT_TRUE(blank_at(0, 0, 18, kBg)); // no title
    EXPECT_TRUE(blank_at(6, 41, 9, kBg)); // nor other items
}

TEST_F(MixerSetupScreen, FullRedrawAndItems)
{
    dsp_if_all_mx_main(dsp_if_get_data());
    const Label labels[] = {
        {0, 0, "== SYSTEM SETUP =="},         {2, 3, "MIXER CONTROL"}, {4, 5, "1. CONTROL"},
        {6, 5, "2. MONITORING"},              {8, 5, "3. PVW BUS CUEUP CROSSPOINT"},
        {4, 41, "ENABLE*"},                   {6, 41, "PVW BUS*"},     {8, 41, "ALL OFF*"},
    };
    for (const Label &l : labels)
        EXPECT_TRUE(text_at(l.line, l.col, l.text, 0, kFg, kBg)) << l.text;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_mx_title(nullptr, &l_, 0); });
    EXPECT_EQ(f.width, 49u);
    EXPECT_EQ(f.height, 9u);

    // The index is the code itself, and the empty last entry stands for the first code past the
    // list.
    const char *const control[] = {"ENABLE*", "DISABLE", "PVW BUS ONLY", "EVT ONLY", "PVW BUS+EVT", "XPT DSBL", ""};
    for (int c = 0; c < 7; c++) {
        zek_setup_set_mixer_control(work(), c);
        dsp_if_mx_control(nullptr, &l_, 1);
        // The current record stays at code 0 throughout, so only that code is drawn in the normal
        // colour. The width of 12 matters when a short text follows a longer one.
        EXPECT_TRUE(text_at(4, 41, control[c], 0, c == 0 ? kFg : kChg, kBg, 12)) << c;
    }
    const char *const mon[] = {"RECORDER", "PVW BUS*", "PVW(MIX)", "PVW(PARA)", "RECORDER2", ""};
    for (int c = 0; c < 6; c++) {
        zek_setup_set_mixer_monitoring(work(), c);
        dsp_if_mx_mon(nullptr, &l_, 1);
        // The default here is code 1, the text with the star, so that is the one in the normal
        // colour.
        EXPECT_TRUE(text_at(6, 41, mon[c], 0, c == 1 ? kFg : kChg, kBg, 9)) << c;
    }
    zek_setup_set_mixer_pb_cueup_xpt(work(), LOGID_R);
    dsp_if_mx_pb_cueup_xpt(nullptr, &l_, 1);
    EXPECT_TRUE(text_at(8, 41, "RECORDER", 0, kChg, kBg, 8));
    // Id 3 is neither black nor the recorder. The field still shows "RECORDER" from the call
    // before, so a blank field proves that it was cleared.
    zek_setup_set_mixer_pb_cueup_xpt(work(), 3);
    dsp_if_mx_pb_cueup_xpt(nullptr, &l_, 1);
    EXPECT_TRUE(blank_at(8, 41, 8, kBg));
}

TEST_F(SuperimposeSetupScreen, FullRedrawShowsTitleLabelsAndDefaults)
{
    // Coded values mark their default with a star, while the numbers carry no mark. Positions are
    // padded to two cells, hence " 1" and " 5"; the delay has one cell and no padding.
    dsp_if_all_super_main(dsp_if_get_data());
    const Label labels[] = {
        {0, 0, "== SYSTEM SETUP =="},
        {2, 3, "SUPERIMPOSE"},
        {4, 5, "1. START UP"},
        {6, 5, "2. CHARACTER TYPE"},
        {8, 5, "3. VERTICAL POSITION"},
        {10, 5, "4. HORIZONTAL POSITION"},
        {12, 5, "5. CUT IN DISPLAY"},
        {14, 5, "6. LAYOUT"},
        {16, 5, "7. RECORDER EE DELAY"},
        {4, 41, "ON*"},
        {6, 41, "WHT-BKGD*"},
        {8, 41, " 1"},
        {10, 41, " 5"},
        {12, 41, "ON*"},
        {14, 41, "STS-TC*"},
        {16, 41, "0"},
    };
    for (const Label &l : labels)
        EXPECT_TRUE(text_at(l.line, l.col, l.text, 0, kFg, kBg)) << l.text;
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_super_title(nullptr, &l_, 0); });
    EXPECT_EQ(f.width, 50u);
    EXPECT_EQ(f.height, 17u);
}

TEST_F(SuperimposeSetupScreen, ItemsShowTheirTexts)
{
    // The two on/off items treat a code past the list differently: start up shows "ON*" for 7,
    // while cut in display shows nothing for 2. The number items have no list and print the value,
    // padded to the width of the field, so 7 becomes " 7" and 25 fills both cells.
    const CodedRow rows[] = {
        {dsp_if_super_start_up, zek_setup_set_start_up, 4, 4, 0, "OFF"},
        {dsp_if_super_start_up, zek_setup_set_start_up, 4, 4, 1, "ON*"},
        {dsp_if_super_start_up, zek_setup_set_start_up, 4, 4, 7, "ON*"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 0, "WHT-BKGD*"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 1, "WHT-TRANS"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 2, "WHT-BORDR"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 3, "WHITE"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 4, "BLK-BKGD"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 5, "BLK-TRANS"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 6, "BLK-BORDR"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 7, "BLACK"},
        {dsp_if_super_char_type, zek_setup_set_character_type, 6, 9, 8, ""},
        {dsp_if_super_ver_pos, zek_setup_set_vertical_position, 8, 2, 7, " 7"},
        {dsp_if_super_ver_pos, zek_setup_set_vertical_position, 8, 2, 25, "25"},
        {dsp_if_super_hori_pos, zek_setup_set_horizontal_position, 10, 2, 9, " 9"},
        {dsp_if_super_cut_in_disp, zek_setup_set_cut_in_display, 12, 4, 0, "OFF"},
        {dsp_if_super_cut_in_disp, zek_setup_set_cut_in_display, 12, 4, 1, "ON*"},
        {dsp_if_super_cut_in_disp, zek_setup_set_cut_in_display, 12, 4, 2, ""},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 0, "STS-TC*"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 1, "STS-TC-UB"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 2, "STS ONLY"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 3, "TC-STS"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 4, "TC-UB-STS"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 5, "TC ONLY"},
        {dsp_if_super_layout, zek_setup_set_timecode_display, 14, 9, 6, ""},
        {dsp_if_super_rec_ee_delay, zek_setup_set_recorder_ee_delay, 16, 1, 9, "9"},
    };
    expect_coded_rows(rows, std::size(rows));
}

// A number wider than its field from a loaded record is written in full;
// only the field is cleared and flushed.
TEST_F(SuperimposeSetupScreen, WideNumbersAreWrittenInFull)
{
    // Both numbers differ from the current record, so they are drawn in the changed colour. Each
    // takes columns 41 to 43, while the flushed widths stay at the two cells and the one cell of
    // their fields.
    zek_setup_set_vertical_position(work(), 200);
    zek_setup_set_recorder_ee_delay(work(), 255);
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_super_ver_pos(nullptr, &l_, 1); });
    EXPECT_TRUE(text_at(8, 41, "200", 0, kChg, kBg));
    EXPECT_EQ(f.width, 2u);
    f = flush_of([&] { dsp_if_super_rec_ee_delay(nullptr, &l_, 1); });
    EXPECT_TRUE(text_at(16, 41, "255", 0, kChg, kBg));
    EXPECT_EQ(f.width, 1u);
}

TEST_F(VqeSetupScreen, OneItemPage)
{
    dsp_if_all_vqe_main(dsp_if_get_data());
    const Label labels[] = {
        {0, 0, "== SYSTEM SETUP =="}, {2, 3, "VQE CONTROL"}, {4, 5, "1. CONTROL"}, {4, 41, "ENABLE*"},
    };
    for (const Label &l : labels)
        EXPECT_TRUE(text_at(l.line, l.col, l.text, 0, kFg, kBg)) << l.text;
    EXPECT_TRUE(text_at(4, 3, "x", 2, kFg, kBg));
    _DSP_IF_FLSH_DATA f = flush_of([&] { dsp_if_vqe_title(nullptr, &l_, 0); });
    EXPECT_EQ(f.width, 48u);
    EXPECT_EQ(f.height, 5u);
    // Both names are seven characters long and fill the field, so code 2, which has no text, shows
    // whether the field is cleared.
    const char *const texts[] = {"ENABLE*", "DISABLE", ""};
    for (int c = 0; c < 3; c++) {
        zek_setup_set_vqe_control(work(), c);
        f = flush_of([&] { dsp_if_vqe_control(nullptr, &l_, 1); });
        EXPECT_TRUE(text_at(4, 41, texts[c], 0, c == 0 ? kFg : kChg, kBg, 7)) << c;
        // The flushed width is that of the field and not of the text, so it is 7 for the empty
        // text too.
        EXPECT_EQ(f.width, 7u);
    }
}

} // namespace
