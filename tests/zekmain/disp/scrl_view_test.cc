// The EDL scroll view over a list built through the EDL engine: the window
// built around an edit, its moves, the edges of the list, the height changes
// and the queries of what lies under the cursor.
#include <fstream>
#include <sstream>

#include "tests/zekmain/support/scrl_kit.h"

namespace scrl_kit {
namespace {

// Fixture for the scroll view tests. A test fills the list with thirty() or its own add() calls,
// builds the window with show() and reads the result back from the ring behind sb(). Edit numbers
// start at 1 and list positions at 0, so edit 10 is position 9.
class ScrollView : public ScrlTest {
protected:
    // Thirty edits: a note on edit 1, a mix (3), an audio source (4), three
    // recorded edits (5-7), a reversed wipe with pattern 0x0123 (8), another
    // recorder reel (9), a split (10), a key of type 6 (11), a C roll and a
    // speed (12), cuts for the rest.
    void thirty() {
        // The tests below count lines from this layout, so a change to one edit can shift their
        // expected rows. Edits 13 to 30 are plain cuts with one line each, which keeps those
        // counts simple.
        for (uint16_t n = 1; n <= 30; n++) {
            add(n, [n](DC_DATA *dc) {
                switch (n) {
                case 1:
                    dc->note.line = 1;
                    std::strcpy(dc->note.data[0], "OPENING SHOT");
                    break;
                case 3: with_b(dc, DM_EFF_MIX, 30 * kFrame); break;
                case 4: lm_kit::source(&dc->bkg.audio, 13, 3000, 10 * kSec); break;
                case 5:
                case 6:
                case 7: recorded(dc); break;
                case 8:
                    with_b(dc, DM_EFF_WIPE, 20 * kFrame);
                    dc->bkg.tran.ptrn = 0x0123;
                    dc->bkg.tran.dir = 1;
                    break;
                case 9: std::strcpy(dc->bkg.rec.reel, "REC2"); break;
                case 10:
                    dc->bkg.split.info[0].type = 1;
                    dc->bkg.split.info[0].dur = -15 * kFrame;
                    break;
                case 11:
                    with_b(dc, DM_EFF_KEY, 0);
                    dc->bkg.key.type = 6;
                    break;
                case 12:
                    lm_kit::source(&dc->bkg.croll[3], 3, 7000, 10 * kSec);
                    // The bit is or-ed in so that the bits already in set_map stay set beside the
                    // speed.
                    dc->bkg.aroll.time.set_map |= DC_SET_DMC;
                    dc->bkg.aroll.time.dmc = 500;
                    break;
                default: break;
                }
            });
        }
    }
};

std::string golden_path() {
    return PANEL_SOURCE_DIR "/tests/zekmain/refs/window_edit10.txt";
}

// Reads the expected rows and drops empty lines and lines starting with '#'. A file that cannot be
// opened gives an empty vector, so the comparison fails instead of the read, which is why the test
// prints the path.
std::vector<std::string> golden_rows() {
    std::ifstream in(golden_path());
    std::vector<std::string> v;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') v.push_back(line);
    return v;
}

// Puts a newline after each row, so that two windows compare as one text and a mismatch prints
// them whole.
std::string joined(const std::vector<std::string> &v) {
    std::ostringstream o;
    for (const std::string &s : v) o << s << "\n";
    return o.str();
}

// The height is asserted first because the golden text and the cursor row depend on it: with 19
// rows the cursor sits on row 9, with nine rows above and nine below.
TEST_F(ScrollView, WindowAroundEditTenMatchesItsGoldenText) {
    thirty();
    ASSERT_EQ(area_height(), 19);
    show(SCROLL_TYPE_ON, lo_CvtNumPos(10));
    const std::vector<std::string> rows = window_rows();
    EXPECT_EQ(joined(golden_rows()), joined(rows)) << "golden text: " << golden_path();
    EXPECT_EQ(cursor_row(), 9);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(get_scroll_edt_num(), 10);
}

// A move of 19 lines is one whole window, so no line of the first window is still in view. Coming
// back therefore has to make each of them again, with the same text.
TEST_F(ScrollView, NineteenLinesDownAndUpGiveTheWindowBack) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(10));
    const std::vector<std::string> before = window_rows();
    EXPECT_EQ(disp_scroll_dial(19, 0), 1);
    const std::vector<std::string> down = window_rows();
    EXPECT_NE(joined(before), joined(down));
    EXPECT_EQ(cursor_row(), 9) << "the cursor keeps its row";
    EXPECT_EQ(disp_scroll_dial(-19, 0), 1);
    EXPECT_EQ(joined(before), joined(window_rows()));
}

// The remainder is carried between calls. The first difference of 10 is below one line and stays
// in dial.val; the next is 1155 - 1010 = 145, and 145 + 10 = 155 counts at 50 a line give three
// lines with 5 left over.
TEST_F(ScrollView, DialDifferencesTenThenHundredFortyFiveScrollThreeAndKeepFive) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(10));
    const std::vector<std::string> start = window_rows();
    disp_dm_scroll_set_dial_pos(1000);
    disp_dm_scroll_dial(1010);
    EXPECT_EQ(joined(start), joined(window_rows())) << "10 counts scroll nothing";
    EXPECT_EQ(sb()->dial.val, 10);
    disp_dm_scroll_dial(1155);
    EXPECT_EQ(sb()->dial.val, 5);
    EXPECT_EQ(sb()->dial.pos, 1155);
    // Three lines down: the window starts three rows later.
    const std::vector<std::string> moved = window_rows();
    // Only the 16 rows present in both windows are compared, old row 3 with new row 0 up to old
    // row 18 with new row 15. The first character of each row is left out of the comparison.
    for (int r = 0; r + 3 < 19; r++) EXPECT_EQ(moved[r].substr(1), start[r + 3].substr(1)) << "row " << r;
}

// The position is a 16-bit counter. From 65530 to 4 the plain difference is -65526, which as a
// signed 16-bit value is 10, so a wrap reads as a small forward turn and not as a huge backward
// one.
TEST_F(ScrollView, DialPositionWrapsAsASignedDifference) {
    thirty();
    show(SCROLL_TYPE_ON, 0);
    disp_dm_scroll_set_dial_pos(65530);
    disp_dm_scroll_dial(4);
    EXPECT_EQ(sb()->dial.val, 10);
    EXPECT_EQ(sb()->dial.pos, 4);
    // Back the other way: -10 counts consume the remainder first.
    disp_dm_scroll_dial(65530);
    EXPECT_EQ(sb()->dial.val, 0);
}

// Lines and remainder both keep the sign of the turn and are cut toward zero. At 50 counts a line,
// -149 gives -2 lines and leaves -49, and -160 gives -3 and leaves -10. The differences of 45 or
// less stay whole in the remainder.
TEST_F(ScrollView, DialDivisorsFollowTheSpeedOfTheTurn) {
    thirty();
    struct Row {
        int diff, lines, keep;
    } rows[] = {{19, 0, 19}, {20, 0, 20}, {39, 0, 39}, {40, 0, 40}, {-149, -2, -49}, {150, 3, 0}, {-160, -3, -10},
                {100, 2, 0},  {-45, 0, -45}};
    for (const Row &r : rows) {
        show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
        // The remainder of the previous row has to go, or it would be added to this row's
        // difference.
        sb()->dial.val = 0;
        disp_dm_scroll_set_dial_pos(30000);
        const int top = sb()->top;
        disp_dm_scroll_dial(30000 + r.diff);
        EXPECT_EQ(sb()->dial.val, r.keep) << r.diff;
        // The top index wraps at 64, so the difference is folded into -32 to 31 to get its sign
        // back. A top that goes from 1 to 62 differs by 61; (61 + 96) % 64 - 32 gives -3.
        EXPECT_EQ((sb()->top - top + 64 + 32) % 64 - 32, r.lines) << r.diff;
    }
}

// The position must still follow the dial while scrolling is blocked. Otherwise the first turn
// after the block ends would count everything turned in the meantime and make the window jump.
TEST_F(ScrollView, DialOffTheDmScreenOrInTheNoteDialogOnlyStoresThePosition) {
    thirty();
    show(SCROLL_TYPE_ON, 0);
    const int top = sb()->top;
    keycode_set_dlg_mode(DLG_MODE_NOTE);
    disp_dm_scroll_set_dial_pos(0);
    disp_dm_scroll_dial(500);
    EXPECT_EQ(sb()->dial.pos, 500);
    EXPECT_EQ(sb()->dial.val, 0);
    EXPECT_EQ(sb()->top, top);
    // The dialog mode is put back first, so that the second half is blocked by the screen type
    // alone.
    keycode_set_dlg_mode(DLG_MODE_INIT);
    disp_set_type(DISP_TYP_FILE);
    const std::string window = joined(window_rows(19));
    disp_dm_scroll_dial(900);
    EXPECT_EQ(sb()->dial.pos, 900);
    EXPECT_EQ(sb()->dial.val, 0);
    EXPECT_EQ(joined(window_rows(19)), window);
}

// In type OFF the view takes no part at all: the turn goes out as a dial mode on the link, and
// even the stored position keeps its 7, unlike in the blocked cases above.
TEST_F(ScrollView, DialInTypeOffSendsTheOrdinaryDialMode) {
    sb()->type = SCROLL_TYPE_OFF;
    sb()->dial.pos = 7;
    disp_dm_scroll_dial(100);
    EXPECT_EQ(link.dial_modes(), std::vector<int>{16});
    EXPECT_EQ(sb()->dial.pos, 7);
}

// Calls are counted between steps, and the first step comes one call after a full period of five:
// on call 6, then on 11 and 16. The return value is the number of lines moved, or 0 on the calls
// between.
TEST_F(ScrollView, ShuttleAtHundredScrollsFourLinesEveryFifthCall) {
    thirty();
    show(SCROLL_TYPE_FULL, 0);
    // The shuttle starts from a cleared dial.val, because the call on which the first step falls
    // depends on it.
    sb()->dial.val = 0;
    std::vector<int> moved;
    for (int call = 1; call <= 16; call++) {
        const int top = sb()->top;
        const int done = disp_dm_scroll_shtl(100);
        const int d = (sb()->top - top + 64) % 64;
        if (d != 0) moved.push_back(call);
        EXPECT_EQ(d, done) << call;
        if (done != 0) {
            EXPECT_EQ(done, 4);
        }
    }
    EXPECT_EQ(moved, (std::vector<int>{6, 11, 16}));
}

// The slow range has a period of 100 calls, so the steps fall on calls 101 and 201. The loop runs
// to 202 to show that no extra step follows the second one.
TEST_F(ScrollView, ShuttleAtMinusTwentyScrollsOneLineUpEveryHundredthCall) {
    thirty();
    show(SCROLL_TYPE_FULL, lo_CvtNumPos(25));
    sb()->dial.val = 0;
    std::vector<int> moved;
    for (int call = 1; call <= 202; call++) {
        const int done = disp_dm_scroll_shtl(-20);
        if (done != 0) {
            EXPECT_EQ(done, -1);
            moved.push_back(call);
        }
    }
    EXPECT_EQ(moved, (std::vector<int>{101, 201}));
}

// The size of the speed picks period and step, its sign the direction. Below 30 it is one line per
// 100 calls, from 30 one line per 50, from 60 one line per 5, from 90 four lines and from 120
// eight. Speed 0 falls in the slowest range and moves up.
TEST_F(ScrollView, ShuttleStepsBySpeed) {
    thirty();
    struct Row {
        int speed, first_call, lines;
    } rows[] = {{29, 101, 1}, {30, 51, 1}, {-59, 51, -1}, {60, 6, 1}, {89, 6, 1}, {90, 6, 4},
                {119, 6, 4},  {120, 6, 8}, {-400, 6, -8}, {0, 101, -1}};
    for (const Row &r : rows) {
        show(SCROLL_TYPE_FULL, lo_CvtNumPos(15));
        sb()->dial.val = 0;
        int first = 0, lines = 0;
        // The slowest range needs 101 calls, so 120 are enough for each row. If nothing moves,
        // first stays 0 and the check below fails.
        for (int call = 1; call <= 120 && first == 0; call++) {
            lines = disp_dm_scroll_shtl(r.speed);
            if (lines != 0) first = call;
        }
        EXPECT_EQ(first, r.first_call) << r.speed;
        EXPECT_EQ(lines, r.lines) << r.speed;
    }
}

// Outside type FULL the call hands the speed back unchanged and counts nothing, so here the result
// is not a number of lines.
TEST_F(ScrollView, ShuttleOutsideFullScrollReturnsTheSpeed) {
    thirty();
    show(SCROLL_TYPE_ON, 0);
    sb()->dial.val = 0;
    EXPECT_EQ(disp_dm_scroll_shtl(77), 77);
    EXPECT_EQ(sb()->dial.val, 0);
}

// An empty list still has three lines: TOP OF EDL, the master reel and END OF EDL, with the cursor
// on the last.
TEST_F(ScrollView, EmptyListShowsEndMasterReelAndTop) {
    show(SCROLL_TYPE_ON, get_current_pos(dm_get_cur_dmdata()));
    const int c = sb()->cur.pos;
    EXPECT_EQ(ring_line(c).typ, DSP_SCRL_MSG_TYP_END);
    EXPECT_EQ(ring_line(c - 1).typ, DSP_SCRL_MSG_TYP_MST);
    EXPECT_EQ(shown(ring_line(c - 1).buf), " MASTER RECORDER REEL RL00  ");
    EXPECT_EQ(ring_line(c - 2).typ, DSP_SCRL_MSG_TYP_TOP);
    const int h = area_height();
    for (int r = 0; r < h; r++) {
        const int idx = sb()->top + r;
        // Indexes are masked with 63 before they are compared, because top + r and c - 2 can lie
        // on different sides of the ring's wrap. The remaining rows must be blank and have an
        // empty text, not leftovers.
        if ((idx & 63) == ((c - 2) & 63) || (idx & 63) == ((c - 1) & 63) || (idx & 63) == (c & 63)) continue;
        EXPECT_EQ(ring_line(idx).typ, DSP_SCRL_MSG_TYP_CLR) << r;
        EXPECT_STREQ(ring_line(idx).buf, "") << r;
    }
    // 0xFFFF is the answer for a line that belongs to no single edit.
    EXPECT_EQ(get_scroll_edt_num(), 0xFFFF);
}

// Position -1 means no edit. The nine rows above END are then the last nine edits, 30 up to 22
// (positions 29 to 21), as these are cuts with one line each.
TEST_F(ScrollView, NoRecalledEditPutsTheCursorOnEndWithTheTailAbove) {
    thirty();
    show(SCROLL_TYPE_ON, -1);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END);
    EXPECT_EQ(cursor_row(), 9);
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).pos, 29);
    EXPECT_EQ(lo_CvtPosNum(ring_line(sb()->cur.pos - 1).pos), 30);
    EXPECT_EQ(ring_line(sb()->cur.pos - 9).pos, 21);
    // A position beyond the list does the same.
    const std::vector<std::string> none = window_rows();
    // Position 45 is past the 30 edits. The window is rebuilt directly here, and it must equal the
    // one for -1.
    make_scroll_msg(45);
    EXPECT_EQ(joined(none), joined(window_rows()));
}

// With an odd height the cursor has one middle row. With an even one the two paths differ: for 18
// rows a fresh build puts 18 / 2 = 9 rows above the cursor and a recentre (18 - 1) / 2 = 8, while
// 19 rows give 9 both ways.
TEST_F(ScrollView, FreshBuildAndRecentreSplitEvenAndOddHeights) {
    thirty();
    struct Row {
        uint8_t disp_line;
        int h, fresh_above, recentre_above;
    } rows[] = {{7, 18, 9, 8}, {6, 19, 9, 9}};
    for (const Row &r : rows) {
        zek_auxsetup_set_disp_line(zek_auxsetup_get_cur_auxsetup_data(), r.disp_line);
        disp_init_info();
        disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
        ASSERT_EQ(area_height(), r.h);
        show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
        EXPECT_EQ(cursor_row(), r.fresh_above) << r.h;
        EXPECT_EQ(r.h - 1 - cursor_row(), r.h - 1 - r.fresh_above) << r.h;
        // The text is copied before the recentre, so that the check afterwards shows the cursor
        // stayed on the same line and only its row changed.
        const std::string cur = cursor_line().buf;
        disp_up_full_scroll_msg();
        EXPECT_EQ(cursor_row(), r.recentre_above) << r.h;
        EXPECT_EQ(cursor_line().buf, cur);
        // The re-centred window holds the lines around the cursor as the list does.
        for (int k = 1; k <= r.recentre_above; k++)
            EXPECT_NE(ring_line(sb()->cur.pos - k).typ, DSP_SCRL_MSG_TYP_CLR) << k;
    }
}

// A folded run is one INV line whose pos and ofs hold the positions of its first and last edit, so
// edits 5 to 7 give 4 and 6. With the setting on, each of them has its own A roll line instead.
TEST_F(ScrollView, RecordedEditsFoldIntoOneLineUnlessShown) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(8));
    const DSP_SCRL_MSG &inv = ring_line(sb()->cur.pos - 1);
    EXPECT_EQ(inv.typ, DSP_SCRL_MSG_TYP_INV);
    EXPECT_STREQ(inv.buf, " ----");
    EXPECT_EQ(inv.pos, 4);
    EXPECT_EQ(inv.ofs, 6);
    EXPECT_EQ(ring_line(sb()->cur.pos - 2).pos, 3) << "edit 4 above the run";

    zek_init_set_edl_disp_rec_edt(zek_init_get_cur_init_data(), 1);
    // The changed setting is synced before the window is built again, since the lines already in
    // the ring were made with the old one.
    sync_settings();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(8));
    for (int k = 1; k <= 3; k++) {
        const DSP_SCRL_MSG &m = ring_line(sb()->cur.pos - k);
        EXPECT_EQ(m.typ, DSP_SCRL_MSG_TYP_ARL) << k;
        EXPECT_EQ(m.pos, 7 - k) << k;
        char head[32];
        std::snprintf(head, sizeof(head), "^3 %04d^0^3R ^0", 8 - k);
        EXPECT_EQ(shown(m.buf).substr(0, std::strlen(head)), head) << k;
    }
}

// The build starts in the middle of the run, at edit 6, so the line has to be extended both ways.
// A range taken only from the cursor's edit onward would miss edit 5 and show it again on the line
// above.
TEST_F(ScrollView, RunUnderTheCursorTakesItsWholeRange) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(6));
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_INV);
    EXPECT_EQ(cursor_line().pos, 4) << "extended down to the run's first edit";
    EXPECT_EQ(cursor_line().ofs, 6);
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).pos, 3);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).pos, 7);
    // The two queries differ on a run: the edit number has no single answer and is 0xFFFF, while
    // the record edit number gives the edit that follows the run.
    EXPECT_EQ(get_scroll_edt_num(), 0xFFFF);
    EXPECT_EQ(get_scroll_rec_edt_num(), 8) << "the edit after the run";
}

// Lines of one edit share its position. After the cut of edit 2 the next line already has position
// 2, which is edit 3; the mix of edit 3 gives an A roll and a B roll line, both with position 2.
TEST_F(ScrollView, CutHasNoBRollLineOtherEffectsHaveBoth) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(2));
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).pos, 2) << "the next edit follows at once";
    show(SCROLL_TYPE_ON, lo_CvtNumPos(3));
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_ARL);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).typ, DSP_SCRL_MSG_TYP_BRL);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).pos, 2);
}

// A move that is too long goes as far as it can and puts the cursor on END or TOP. After that a
// further move returns 0 and must leave the window as it is; the loops below rely on that 0 to
// stop.
TEST_F(ScrollView, ScrollingStopsAtTheEndsAndTheCursorKeysDoNothingThere) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(28));
    disp_scroll_dial(1000, 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END);
    const std::string at_end = joined(window_rows());
    EXPECT_EQ(disp_scroll_dial(5, 0), 0);
    disp_scroll_cur_down();
    EXPECT_EQ(joined(window_rows()), at_end);

    disp_scroll_dial(-5000, 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_TOP);
    const std::string at_top = joined(window_rows());
    EXPECT_EQ(disp_scroll_dial(-1, 0), 0);
    disp_scroll_cur_up();
    EXPECT_EQ(joined(window_rows()), at_top);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).typ, DSP_SCRL_MSG_TYP_MST);
    EXPECT_EQ(ring_line(sb()->cur.pos + 2).typ, DSP_SCRL_MSG_TYP_NOT);
    EXPECT_EQ(get_scroll_edt_num(), 0xFFFF);
}

// Adds kind, pos and ofs to the text, so that two lines which look alike but belong to different
// edits do not compare as equal.
std::string described(const DSP_SCRL_MSG &m) {
    char head[40];
    std::snprintf(head, sizeof(head), "%s %d %d |", kind_name(m.typ), m.pos, m.ofs);
    return head + shown(m.buf) + "|";
}

// A line can be made while scrolling down, while scrolling up, or by a build around an edit. The
// three ways must agree, or the list would change its look with the direction it was reached from.
// The down pass is the reference for the others.
TEST_F(ScrollView, LinesMadeOneByOneMatchTheLinesOfABuild) {
    // Notes, recorder reel lines, files of every source, C rolls and runs.
    zek_init_set_edl_file_name_disp_scrl(zek_init_get_cur_init_data(), 1);
    for (uint16_t n = 1; n <= 8; n++) {
        add(n, [n](DC_DATA *dc) {
            switch (n) {
            case 1:
                dc->note.line = 2;
                std::strcpy(dc->note.data[0], "NOTE A");
                std::strcpy(dc->note.data[1], "NOTE B");
                std::strcpy(dc->bkg.aroll.devfile, "CLIP_A");
                break;
            case 2:
                with_b(dc, DM_EFF_MIX, 20);
                std::strcpy(dc->bkg.broll.devfile, "CLIP_B");
                break;
            case 3:
            case 4:
            case 7: recorded(dc); break;
            case 5:
                lm_kit::source(&dc->bkg.audio, 13, 100, 10 * kSec);
                std::strcpy(dc->bkg.audio.devfile, "CLIP_AUD");
                lm_kit::source(&dc->bkg.croll[4], 4, 100, 10 * kSec);
                lm_kit::source(&dc->bkg.croll[9], 9, 100, 10 * kSec);
                std::strcpy(dc->bkg.croll[9].devfile, "CLIP_C9");
                break;
            case 6: std::strcpy(dc->bkg.rec.devfile, "REC_FILE"); break;
            case 8:
                with_b(dc, DM_EFF_MIX, 20);
                dc->note.line = 1;
                std::strcpy(dc->note.data[0], "LAST");
                break;
            default: break;
            }
        });
    }
    disp_set_type(DISP_TYP_FULLSCRL);
    ASSERT_EQ(area_height(), 37);
    for (int rec = 0; rec <= 1; rec++) {
        zek_init_set_edl_disp_rec_edt(zek_init_get_cur_init_data(), rec);
        sync_settings();
        // One line at a time from TOP OF EDL to END OF EDL, then back up.
        show(SCROLL_TYPE_FULL, 0);
        // The build starts at edit 1, so the cursor is first taken to TOP OF EDL. The reference
        // list then begins with the two lines above that edit.
        disp_scroll_dial(-1000, 0);
        std::vector<std::string> down, up;
        down.push_back(described(cursor_line()));
        while (disp_scroll_dial(1, 0)) down.push_back(described(cursor_line()));
        // The cursor is still on END here, where the down loop stopped. Each further line is
        // inserted at the front, so both lists run from top to bottom.
        up.push_back(described(cursor_line()));
        while (disp_scroll_dial(-1, 0)) up.insert(up.begin(), described(cursor_line()));
        EXPECT_EQ(joined(down), joined(up)) << "rec " << rec;
        ASSERT_EQ(down.front().substr(0, 3), "TOP");
        ASSERT_EQ(down.back().substr(0, 3), "END");
        // The setting changes the count by one: edits 3 and 4 share a line when folded and take
        // two when shown, while the lone recorded edit 7 takes one line either way.
        EXPECT_EQ(down.size(), rec ? 24u : 23u);
        // A build around the first edit: the cursor row and the rows below.
        show(SCROLL_TYPE_FULL, 0);
        std::vector<std::string> head;
        // With 37 rows the cursor is on row 18, which holds the first line of edit 1. That is
        // index 2 in the reference list, after TOP and the master reel line. The size limit keeps
        // blank rows past END out of the comparison.
        for (int r = 18; r < 37 && head.size() < down.size() - 2; r++)
            head.push_back(described(ring_line(sb()->top + r)));
        EXPECT_EQ(joined(head), joined(std::vector<std::string>(down.begin() + 2, down.begin() + 2 + head.size())));
        // A build around no edit: END OF EDL on the cursor row, the list above.
        show(SCROLL_TYPE_FULL, -1);
        std::vector<std::string> tail;
        for (int r = 0; r <= 18; r++) {
            const DSP_SCRL_MSG &m = ring_line(sb()->top + r);
            // Blank rows are skipped, so tail holds real lines only and is compared with the same
            // number of lines from the end of the reference list.
            if (m.typ != DSP_SCRL_MSG_TYP_CLR) tail.push_back(described(m));
        }
        ASSERT_LE(tail.size(), down.size());
        EXPECT_EQ(joined(tail), joined(std::vector<std::string>(down.end() - static_cast<long>(tail.size()), down.end())));
    }
}

// The columns run from 0 to 3. Left from 0 goes to 3 and right from 3 goes to 0.
TEST_F(ScrollView, CursorColumnWrapsBothWays) {
    thirty();
    show(SCROLL_TYPE_ON, 0);
    EXPECT_EQ(sb()->cur.blk, 0);
    disp_scroll_cur_left();
    EXPECT_EQ(sb()->cur.blk, 3);
    disp_scroll_cur_right();
    EXPECT_EQ(sb()->cur.blk, 0);
    disp_scroll_cur_right_most();
    EXPECT_EQ(sb()->cur.blk, 3);
    disp_scroll_cur_right();
    EXPECT_EQ(sb()->cur.blk, 0);
    // This step moves the cursor to column 1, so that the jump to the leftmost column has
    // something to do.
    disp_scroll_cur_right();
    disp_scroll_cur_left_most();
    EXPECT_EQ(sb()->cur.blk, 0);
}

// The cursor moves from row 9 to row 18 before top changes at all. One more step down shifts the
// window by one line, and at row 0 one more step up shifts it back, so top ends where it began.
TEST_F(ScrollView, CursorUpAndDownMoveInsideTheWindowAndScrollAtItsEdges) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
    const int top = sb()->top;
    disp_scroll_cur_down();
    EXPECT_EQ(cursor_row(), 10);
    EXPECT_EQ(sb()->top, top);
    for (int k = 0; k < 8; k++) disp_scroll_cur_down();
    EXPECT_EQ(cursor_row(), 18);
    disp_scroll_cur_down();
    EXPECT_EQ(cursor_row(), 18) << "the window moved instead";
    EXPECT_EQ(sb()->top, (top + 1) & 63);
    for (int k = 0; k < 18; k++) disp_scroll_cur_up();
    EXPECT_EQ(cursor_row(), 0);
    disp_scroll_cur_up();
    EXPECT_EQ(cursor_row(), 0);
    EXPECT_EQ(sb()->top, top);
}

TEST_F(ScrollView, PagesTopAndEnd) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(12));
    const std::string before = joined(window_rows());
    const int top = sb()->top;
    disp_scroll_page_down();
    EXPECT_EQ((sb()->top - top + 64) % 64, 19);
    // From the A roll line of edit 12, one line leads to its C roll and 18 more to edits 13 to 30,
    // which makes the 19 lines of a page.
    EXPECT_EQ(get_scroll_edt_num(), 30) << "edit 12 has two lines, the others one";
    disp_scroll_page_up();
    EXPECT_EQ(joined(window_rows()), before);
    disp_scroll_page_down();
    disp_scroll_page_down();
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END) << "a page stops at the end";
    // The end key puts the cursor on the last edit and not on END OF EDL, which is where a page
    // that is cut short stops.
    disp_scroll_cur_end();
    EXPECT_EQ(get_scroll_edt_num(), 30);
    EXPECT_EQ(cursor_row(), 9);
    EXPECT_EQ(ring_line(sb()->cur.pos + 1).typ, DSP_SCRL_MSG_TYP_END);
    disp_scroll_cur_top();
    EXPECT_EQ(get_scroll_edt_num(), 1) << "the cursor on edit 1's first line, its note";
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_NOT);
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).typ, DSP_SCRL_MSG_TYP_MST);
}

// The same keys that move the cursor elsewhere must change neither window nor column here.
// Validity depends on both the scroll type and the screen: type ON fails on the file screen, FULL
// passes there, and OFF fails even on the DM screen.
TEST_F(ScrollView, KeysAreIgnoredWhereTheViewIsNotValid) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
    const std::string before = joined(window_rows());
    disp_set_scrl_type(DISP_SCRL_TYP_NOTE);
    disp_scroll_cur_down();
    disp_scroll_page_down();
    disp_scroll_cur_right();
    EXPECT_EQ(joined(window_rows()), before);
    EXPECT_EQ(sb()->cur.blk, 0);
    disp_set_scrl_type(DISP_SCRL_TYP_SCRL);
    disp_set_type(DISP_TYP_FILE);
    EXPECT_EQ(disp_scroll_chk_valid(), 0);
    sb()->type = SCROLL_TYPE_FULL;
    EXPECT_EQ(disp_scroll_chk_valid(), 1) << "full scroll on any screen";
    sb()->type = SCROLL_TYPE_OFF;
    disp_set_type(DISP_TYP_DM);
    EXPECT_EQ(disp_scroll_chk_valid(), 0);
}

// A search returns 1 and moves the cursor when the edit exists, and returns 0 for a number beyond
// the list. The edit found is kept in edtpos as a position, so edit 20 gives 19.
TEST_F(ScrollView, SearchByEditNumber) {
    EXPECT_EQ(disp_dm_scroll_edtno(3), 0) << "empty list";
    thirty();
    show(SCROLL_TYPE_ON, 0);
    EXPECT_EQ(disp_dm_scroll_edtno(31), 0);
    EXPECT_EQ(disp_dm_scroll_edtno(20), 1);
    EXPECT_EQ(get_scroll_edt_num(), 20);
    EXPECT_EQ(sb()->edtpos, 19);
}

TEST_F(ScrollView, SourceSearchLandsOnTheReelsLine) {
    zek_init_set_edl_file_name_disp_scrl(zek_init_get_cur_init_data(), 1);
    sync_settings();
    thirty();
    // Edit 31: a mix whose A roll has a file; its B roll reel is RL02.
    add(31, [](DC_DATA *dc) {
        with_b(dc, DM_EFF_MIX, 20);
        std::strcpy(dc->bkg.aroll.devfile, "A_FILE");
        lm_kit::source(&dc->bkg.croll[5], 5, 100, 10 * kSec);
    });
    sb()->type = SCROLL_TYPE_ON;
    // The offset counts lines from the edit's first line, and a shown file name takes a line of
    // its own: A roll 0, its file 1, B roll 2. Without that count the cursor would land on the
    // file line.
    EXPECT_EQ(get_reel_offset(30, "RL02"), 2) << "A roll, its file line, then B";
    EXPECT_GE(disp_scroll_source(31, "RL02"), 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_BRL);
    EXPECT_EQ(cursor_line().pos, 30);
    EXPECT_EQ(cursor_row(), 9);
    EXPECT_GE(disp_scroll_source(31, "RL05"), 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_CRL);
    EXPECT_GE(disp_scroll_source(31, "RL01"), 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_ARL);

    // A reel that no line of the edit carries and an edit that is not in the list both give a
    // negative result.
    EXPECT_LT(disp_scroll_source(31, "NONE"), 0);
    EXPECT_LT(disp_scroll_source(99, "RL01"), 0);
    EXPECT_LT(disp_scroll_source(31, ""), 0);
    // Position 5 is edit 6, which exists but has no line of its own while its run is folded.
    EXPECT_EQ(get_reel_offset(5, "RL01"), -1) << "a folded run";
    sb()->type = SCROLL_TYPE_AUTO;
    // In another type nothing is searched, and the edit number passed in comes straight back.
    EXPECT_EQ(disp_scroll_source(31, "RL02"), 31) << "only in type ON";
}

TEST_F(ScrollView, EditNumberQueriesOnLinesWithoutAnEdit) {
    thirty();
    show(SCROLL_TYPE_ON, 0);
    disp_scroll_dial(-100, 0);
    struct Row {
        int typ;
    } rows[] = {{DSP_SCRL_MSG_TYP_TOP}, {DSP_SCRL_MSG_TYP_MST}, {DSP_SCRL_MSG_TYP_CLR}, {DSP_SCRL_MSG_TYP_END},
                {DSP_SCRL_MSG_TYP_INV}};
    for (const Row &r : rows) {
        // The cursor's own ring line is overwritten with each kind in turn. The reference changes
        // the ring itself, so the copy in keep is written back before the next row.
        DSP_SCRL_MSG &m = sb()->msg[sb()->cur.pos];
        const DSP_SCRL_MSG keep = m;
        if (r.typ == DSP_SCRL_MSG_TYP_INV) {
            disp_scrl_make_inv(&m, 4, 6);
        } else {
            disp_scrl_make_fixed(&m, r.typ);
        }
        EXPECT_EQ(get_scroll_edt_num(), 0xFFFF) << kind_name(r.typ);
        m = keep;
    }
    sb()->type = SCROLL_TYPE_OFF;
    EXPECT_EQ(get_scroll_edt_num(), 0xFFFF);
    EXPECT_EQ(get_scroll_rec_edt_num(), 0xFFFF);
}

// With the run on the last row, the edit after it has no line in the window. The query has to find
// it without making a line in the ring, so the whole buffer is compared before and after.
TEST_F(ScrollView, RecordEditNumberOfARunOnTheLastRowLeavesTheRingAlone) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(4));
    // Move the run to the window's last row.
    while (ring_line(sb()->end - 1).typ != DSP_SCRL_MSG_TYP_INV) ASSERT_TRUE(disp_scroll_dial(-1, 0));
    // The loop only scrolled the window; the cursor kept its row and still has to be put on the
    // run. The index is masked because end may be 0.
    sb()->cur.pos = (sb()->end - 1) & 63;
    DSP_SCRL_BUF copy = *sb();
    EXPECT_EQ(get_scroll_rec_edt_num(), 8);
    EXPECT_EQ(std::memcmp(&copy, sb(), sizeof(copy)), 0);
}

// The column picks the time: 0 and 1 are the source's start and end, 2 and 3 the edit's record
// start and end. The reel changes with it, from the source reel to the recorder's RL00.
TEST_F(ScrollView, SourceUnderTheCursorByColumn) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(12));
    char reel[8];
    TCPOS tc{};
    // Starts at a value other than the expected 0, so the check shows that the call really wrote
    // it.
    uint8_t fld = 9;
    struct Row {
        int blk;
        const char *reel;
        int32_t field;
    } a_rows[] = {{0, "RL01", 1000}, {1, "RL01", 1000 + 10 * kSec}, {2, "RL00", kT0 + 12 * 20 * kSec},
                  {3, "RL00", kT0 + 12 * 20 * kSec + 10 * kSec}};
    for (const Row &r : a_rows) {
        sb()->cur.blk = r.blk;
        ASSERT_EQ(get_scroll_source(reel, &tc, &fld), 1) << r.blk;
        EXPECT_STREQ(reel, r.reel) << r.blk;
        EXPECT_EQ(tc.tcfield, r.field) << r.blk;
        EXPECT_EQ(tc.tctype, TC_TYPE_30ND);
        EXPECT_EQ(fld, 0);
    }
    // The C roll's record columns are the edit's record times.
    sb()->cur.pos = (sb()->cur.pos + 1) & 63;
    ASSERT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_CRL);
    sb()->cur.blk = 0;
    ASSERT_EQ(get_scroll_source(reel, &tc, &fld), 1);
    EXPECT_STREQ(reel, "RL03");
    EXPECT_EQ(tc.tcfield, 7000);
    sb()->cur.blk = 3;
    ASSERT_EQ(get_scroll_source(reel, &tc, &fld), 1);
    EXPECT_STREQ(reel, "RL00");
    EXPECT_EQ(tc.tcfield, kT0 + 12 * 20 * kSec + 10 * kSec);
    // Lines without a source, and type OFF.
    show(SCROLL_TYPE_ON, lo_CvtNumPos(1));
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_NOT);
    EXPECT_EQ(get_scroll_source(reel, &tc, &fld), 0);
    show(SCROLL_TYPE_ON, lo_CvtNumPos(12));
    sb()->type = SCROLL_TYPE_OFF;
    EXPECT_EQ(get_scroll_source(reel, &tc, &fld), 0);
}

// An edit number alone is not enough: the current position is -1 until the recall page is set, and
// also for a recalled number that is not in the list. A position that is found is stored in crtpos
// too.
TEST_F(ScrollView, CurrentAndRecorderPositions) {
    thirty();
    DM_DATA *dm = dm_get_cur_dmdata();
    dm_set_editnum(dm, 14);
    EXPECT_EQ(get_current_pos(dm), -1) << "not a recalled edit";
    dm_set_recall_page(dm, 1);
    EXPECT_EQ(get_current_pos(dm), 13);
    EXPECT_EQ(sb()->crtpos, 13);
    dm_set_editnum(dm, 77);
    EXPECT_EQ(get_current_pos(dm), -1);

    // The recorder at 10:04:05:00 lies in edit 12 (from 10:04:00:00, 10 s).
    set_dev_cur_time(0, 0x10040500, TC_TYPE_30ND);
    EXPECT_EQ(get_recorder_pos(), 11);
    // The added bits are the top bits of the hours and seconds bytes. Left in, they would turn 10
    // hours into 90 and the time would match no edit.
    set_dev_cur_time(0, 0x10040500 | 0x80008000, TC_TYPE_30ND);
    EXPECT_EQ(get_recorder_pos(), 11) << "bits outside the BCD digits are masked";
    // 09:00:00:00 lies before the first edit, so no edit contains it.
    set_dev_cur_time(0, 0x09000000, TC_TYPE_30ND);
    EXPECT_EQ(get_recorder_pos(), -1);
    set_dev_cur_time(0, 0xFFFFFFFF, 0);
    EXPECT_EQ(get_recorder_pos(), -1);
}

// Growing and shrinking work at the bottom of the window: top stays and end moves, so the old rows
// keep their text. Growing by three and shrinking by three must give the first window back.
TEST_F(ScrollView, HeightChangesGrowAndShrinkTheWindow) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
    const std::vector<std::string> before = window_rows(19);
    add_scroll_data(3);
    std::vector<std::string> grown = window_rows(22);
    for (int r = 0; r < 19; r++) EXPECT_EQ(grown[r], before[r]);
    // The new lines are the successors of the old last line.
    EXPECT_EQ(ring_line(sb()->end - 3).pos, ring_line(sb()->end - 4).pos + 1);
    sub_scroll_data(3);
    EXPECT_EQ(joined(window_rows(19)), joined(before));
    EXPECT_EQ((sb()->end - sb()->top + 64) % 64, 19);

    // Growing past the end of the list adds blank lines after END OF EDL.
    show(SCROLL_TYPE_ON, lo_CvtNumPos(29));
    disp_scroll_dial(100, 0);
    add_scroll_data(2);
    EXPECT_EQ(ring_line(sb()->end - 1).typ, DSP_SCRL_MSG_TYP_CLR);
    EXPECT_EQ(ring_line(sb()->end - 2).typ, DSP_SCRL_MSG_TYP_CLR);

    // Shrinking with the cursor on the last line moves it up.
    show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
    sb()->cur.pos = (sb()->end - 1) & 63;
    sub_scroll_data(1);
    // The row under the cursor is gone, so the cursor has to follow the new last line; left alone
    // it would point outside the window.
    EXPECT_EQ(sb()->cur.pos, (sb()->end - 1) & 63);

    // With TOP OF EDL as the last line, the first lines go.
    show(SCROLL_TYPE_ON, 0);
    disp_scroll_dial(-100, 0);
    while (ring_line(sb()->end - 1).typ != DSP_SCRL_MSG_TYP_TOP) sub_scroll_data(1);
    // TOP OF EDL is now the last line, and cutting at the bottom would leave only blank rows. So
    // top advances by two instead.
    const int top = sb()->top;
    sub_scroll_data(2);
    EXPECT_EQ(sb()->top, (top + 2) & 63);
    sub_scroll_data(100);
    EXPECT_EQ((sb()->end - sb()->top + 64) % 64, 1) << "one line stays";
}

// The sign picks the way: a negative delta shrinks the window and a positive one grows it, with
// end moving by that amount modulo 64.
TEST_F(ScrollView, AdjustByHeightDelta) {
    thirty();
    show(SCROLL_TYPE_ON, lo_CvtNumPos(15));
    const int end = sb()->end;
    adjust_scroll_data(-2);
    EXPECT_EQ(sb()->end, (end - 2) & 63);
    adjust_scroll_data(2);
    EXPECT_EQ(sb()->end, end);
    // Full scroll re-centres instead.
    sb()->type = SCROLL_TYPE_FULL;
    adjust_scroll_data(-2);
    EXPECT_EQ(cursor_row(19), 9);
}

// A damaged list must stop the reading at the last good edit and show END OF EDL there. The three
// cases get wider: a bad link after edit 10, an edit that cannot be shown, and a header that rules
// out the whole list.
TEST_F(ScrollView, DamagedListsShowAsTheEndOfTheList) {
    thirty();
    lm_list_info *h = list.h();
    // A cell link that leaves the list after edit 10.
    const uint32_t c10 = lm_kit::cell_of(list, 10);
    const uint32_t keep = list.l[c10].nextEDIT;
    list.l[c10].nextEDIT = 99999;
    show(SCROLL_TYPE_ON, lo_CvtNumPos(3));
    disp_scroll_dial(200, 0);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END);
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).pos, 9) << "edit 10 is the last one read";
    // Edit 12 lies behind the broken link, so it can no longer be found by number either.
    EXPECT_EQ(lo_CvtNumPos(12), -1);
    // The link is mended so that the next case fails on the reel name alone.
    list.l[c10].nextEDIT = keep;
    // A reel name of seven characters cannot be shown.
    lm_basis b = lm_kit::basis(list, c10);
    // Seven characters are copied without a terminator. The block is changed in a local copy and
    // then written back into the list.
    std::memcpy(b.reelName, "ABCDEFG", 7);
    std::memcpy(lm_GetBlockInEdit(list, &list.l[c10], LM_BLK_BASIS), &b, sizeof(b));
    show(SCROLL_TYPE_ON, 9);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END);
    // The build was asked for edit 10 itself, so the cursor falls on END and edit 9 is the last
    // one shown.
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).pos, 8);
    // A header whose length runs past its cells.
    h->listLen = h->EDLsize + 5;
    show(SCROLL_TYPE_ON, 2);
    EXPECT_EQ(cursor_line().typ, DSP_SCRL_MSG_TYP_END);
    EXPECT_EQ(ring_line(sb()->cur.pos - 1).typ, DSP_SCRL_MSG_TYP_MST);
    EXPECT_EQ(lo_GetEditNumberTop(), 0xFFFF);
    EXPECT_EQ(lo_CvtNumPos(3), -1);
}

}  // namespace
}  // namespace scrl_kit
