// The editor as the demo starts it: the menu's launcher stand-in (written by
// scripts/editor-launcher, as the demo writes it) starts zekmain with the
// launcher's argument, its data folder and fonts on a virtual X server of
// its own, against the real Varnix (which starts tolm) and the simulator's
// complete default system. The editor must leave its wait for the panel and
// draw its edit screen; keys of the editing keyboard, sent as the panel
// sends them, then walk the screens that keys reach from there. Each screen
// is kept under the build tree (editor-walk/) for review and compared with
// its reviewed reference in tests/zekmain/refs/; with PANEL_WRITE_REFS=1
// the test writes the references from what it drew instead.
#include "tests/zekmain/support/editor_walk_kit.h"

#include <gtest/gtest.h>

#include "tests/procsim/plays_editor.h"
#include "zekmain/PNL/zek_init_data.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace editor_walk;

// From the edit screen: the transition keys change the edit's transition;
// the setup menu's pages open and close again (F10 leaves each page, RET
// the handle-file and initialise pages; the handle file's save dialog is
// opened but not confirmed); the initial-settings menu follows the setup
// menu's F10, and its pages open and close the same way (F10 on the menu
// itself turns to its second row of pages, RET closes it; on the menu
// display page the screen-colours row opens the colour set-up of the DM
// screen with F1 and the palette with F7, RET closing each); STORE refuses
// an edit without its points ("DEFINE EDIT POINT": the system has no device
// to take them from), and the full-screen scroll of the empty list answers
// "EDIT NOT FOUND", and NOTE then opens the edit's note, a word is typed
// into it and F10 (as the text pad has it) cancels it, the normal scroll
// coming back; SPLIT opens the split dialog, MULTI/ALL its multi-split
// pop-up, ALL OFF empties the splits again and RET closes it; RECALL SEG
// opens the recall-segment dialog, F10 its multiple choice, where F1 and F3
// are marked as chosen, and RET closes it; CONV BASE of the split dialog
// refuses the empty edit with the reason an auto edit is not possible;
// SWER EVENT opens the switcher-event dialog, its TRANS key the choice of
// the bank, RET goes back to the dialog and closes it; DMC EVENT opens and
// RET closes the DMC-event dialog; CNS-R opens the constant registers,
// whose cursor and page keys move in them, RET closing them; LIVE EDIT
// opens its dialog and RET closes it; CLIP REC and DDR REC open their dialogs
// (the clip record up to its choice of kind) and close again; LIST MNG opens the list-management
// dialog, whose functions answer "EDIT NOT FOUND" on the empty list and whose
// F10 turns to its second page; two cuts from P1 are then composed from
// typed timecodes and stored, and with them in the list LIST MNG opens MOVE,
// COPY, MODIFY (and its reel-name step), SORT (and its EDIT # step),
// RENUMBER, CLEAN UP, ADV CLNUP (and its AUTO CLP choice) and Q-TRACE, RET
// closing each; REEL SUM opens the reel summary, whose two ENTERs list the
// reels of both edits, and GAP the gap list, whose V finds the gap between
// them; SY-TIME opens the sync-times dialog and its store step, REEL on P1
// the reel names and CCR1 the colour correction of P1's reel, whose learn
// reads the switcher's first colour corrector, RECALL the scroll search and
// the full scroll console (both listing the two edits), and TRACK MENU the
// track menu, whose AUTO tracks the edit being composed, RET closing each; EDL and PROJ open the file console's lists,
// their folders given a
// fixed time first
// (last: without a project or list chosen the file console keeps the keys).
// The second row's ASSIGN KEY opens the key-assignment console, which takes
// whole key messages: the physical key that gives CUT becomes the target,
// UNDEFINED (F1, one of the console's own keys) takes its function away
// and RET (the console's own RET key) keeps the change and goes back to the
// initial settings.
// Two cuts from P1, ten seconds each, recorded from 01:00:00:00 and from
// 01:00:20:00: a gap of ten seconds lies between them on the recorder.
std::vector<uint16_t> cut_from_p1(const char *player_in, const char *recorder_in)
{
    std::vector<uint16_t> keys = {KeyCut, KeyP1};
    for (const auto &part : {digit_keys(player_in), std::vector<uint16_t>{KeySetIn, KeyRecorder},
                             digit_keys(recorder_in), std::vector<uint16_t>{KeySetIn}, digit_keys("00001000"),
                             std::vector<uint16_t>{KeySetDur}})
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}
std::vector<uint16_t> first_edit() { return cut_from_p1("01000000", "01000000"); }
std::vector<uint16_t> second_edit() { return cut_from_p1("01100000", "01002000"); }

// The physical key of keyboard model 1 (the simulator's keyboard) that
// gives CUT in state 0 by default (key number 0: none).
PanelKey cut_key()
{
    for (int n = 1; n <= 98; ++n)
        if (zek_init_get_def_keycode(1, 0, static_cast<uint8_t>(n)) == KeyCut)
            return {KeyCut, 0, static_cast<uint8_t>(n)};
    return {KeyCut, 0, 0};
}
// The key-assignment console's own F1 and RET keys of keyboard model 1.
constexpr PanelKey AssignF1{0x1053, 0, 0x53};
constexpr PanelKey AssignRet{0x100F, 0, 0x0F};

// The mark after P1's in point once AUTO has tracked it.
constexpr SDL_Rect TrackedMark{473, 226, 10, 14};

const std::vector<Step> &steps()
{
    static const std::vector<Step> list = {
        {"mix", {KeyMix}},
        {"wipe", {KeyWipe}},
        {"cut", {KeyCut}},
        {"setup_menu", {KeySetup}},
        {"setup_control_panel", {fkey(1)}},
        {"setup_menu_again", {KeyF10}, "setup_menu"},
        {"setup_audio_insert_keys", {fkey(2)}},
        {"setup_after_audio", {KeyF10}, "setup_menu"},
        {"setup_switcher_control", {fkey(3)}},
        {"setup_after_switcher", {KeyF10}, "setup_menu"},
        {"setup_mixer_control", {fkey(4)}},
        {"setup_after_mixer", {KeyF10}, "setup_menu"},
        {"setup_vtr_constants", {fkey(5)}},
        {"setup_after_vtr", {KeyF10}, "setup_menu"},
        {"setup_superimpose", {fkey(6)}},
        {"setup_after_superimpose", {KeyF10}, "setup_menu"},
        {"setup_vqe_control", {fkey(7)}},
        {"setup_after_vqe", {KeyF10}, "setup_menu"},
        {"setup_handle_file", {fkey(8)}},
        {"setup_handle_file_save", {fkey(3)}},
        {"setup_after_handle_file", {KeyRet}, "setup_menu"},
        {"setup_initialize", {fkey(9)}},
        {"setup_after_initialize", {KeyRet}},
        {"init_menu", {KeyF10}},
        {"init_system", {fkey(1)}},
        {"init_after_system", {KeyF10}, "init_menu"},
        {"init_execution", {fkey(2)}},
        {"init_after_execution", {KeyF10}, "init_menu"},
        {"init_edl", {fkey(3)}},
        {"init_after_edl", {KeyF10}, "init_menu"},
        {"init_assign1", {fkey(4)}},
        {"init_after_assign1", {KeyF10}, "init_menu"},
        {"init_assign2", {fkey(5)}},
        {"init_after_assign2", {KeyF10}, "init_menu"},
        {"init_assign3", {fkey(6)}},
        {"init_after_assign3", {KeyF10}, "init_menu"},
        {"init_gpi", {fkey(7)}},
        {"init_after_gpi", {KeyF10}, "init_menu"},
        {"init_menu_second_row", {KeyF10}},
        {"init_menu_display", {fkey(2)}},
        {"init_menu_display_on_screen_colours", std::vector<uint16_t>(13, KeyDown)},
        {"init_colour_dm", {fkey(1)}},
        {"init_colour_dm_closed", {KeyRet}},
        {"init_palette", {fkey(7)}},
        {"init_palette_closed", {KeyRet}},
        {"init_after_menu_display", {KeyF10}, "init_menu_second_row"},
        {"init_assign_key", {fkey(3)}},
        {"init_assign_key_target", {}, nullptr, nullptr, {0, 0, 0, 0}, {cut_key()}},
        {"init_assign_key_undefined", {}, nullptr, nullptr, {0, 0, 0, 0}, {AssignF1}},
        {"init_assign_key_closed", {}, "init_menu_second_row", nullptr, {0, 0, 0, 0}, {AssignRet}},
        {"init_closed", {KeyRet}},
        {"split_in", {KeySplit}},
        {"split_multi", {fkey(6)}},
        {"split_all_off", {fkey(10)}, "split_in"},
        {"split_closed", {KeyRet}, "init_closed"},
        {"recall_segment_single", {KeyRecallSeg}},
        {"recall_segment_multi", {fkey(10)}},
        {"recall_segment_multi_chosen", {fkey(1), fkey(3)}},
        {"recall_segment_closed", {KeyRet}, "init_closed"},
        {"split_conv_base_without_auto_edit", {KeySplit, fkey(2)}},
        {"split_conv_base_closed", {KeyRet}, "init_closed"},
        {"switcher_event", {KeySwerEvent}},
        {"switcher_event_transition_regions", {fkey(2)}},
        {"switcher_event_after_regions", {KeyRet}, "switcher_event"},
        {"switcher_event_closed", {KeyRet}, "init_closed"},
        {"dmc_event", {KeyDmcEvent}},
        {"dmc_event_closed", {KeyRet}, "init_closed"},
        {"store_without_edit_points", {KeyStore}},
        {"full_scroll_of_empty_list", {KeyFullScroll}},
        {"note", {KeyNote}},
        {"note_typed", {'W', 'A', 'L', 'K'}},
        {"note_cancelled", {KeyF10Text}},
        // CNS-R opens the constant registers on register 1, DOWN moves to
        // register 2, RIGHT turns to the last marks and RET closes the
        // pop-up; LIVE EDIT opens its dialog and RET closes it.
        {"constant_registers", {0x1134}},
        {"constant_registers_second", {KeyDown}},
        {"constant_registers_last_marks", {KeyRight}},
        {"constant_registers_closed", {KeyRet}, "note_cancelled"},
        {"live_edit", {0x1110}},
        {"live_edit_closed", {KeyRet}, "note_cancelled"},
        // AUX opens the aux-setup menu, F2 its TC SOURCE step with the
        // sources' pop-up, RET closes it; AUX and F9 open the DMC RANGE
        // step, RET closes it; PGM PF opens the PF-key editor and closes it.
        {"aux_setup", {0x1001}},
        {"aux_setup_tc_source", {fkey(2)}},
        {"aux_setup_closed", {KeyRet}},
        {"aux_setup_dmc_range", {0x1001, fkey(9)}},
        {"aux_setup_dmc_range_closed", {KeyRet}},
        {"pgm_pf", {0x1136}},
        {"pgm_pf_closed", {0x1136}},
        // CLIP REC: the frame memories, then FM1's kinds (the simulator
        // offers CLIP and EXT CLIP), RET closing it; DDR REC asks for its
        // disk recorder and RET closes it.
        {"clip_record", {0x1191}},
        {"clip_record_kind", {fkey(1)}},
        {"clip_record_closed", {KeyRet}},
        {"ddr_record", {0x1190}},
        {"ddr_record_closed", {KeyRet}},
        {"list_management", {KeyListMng}},
        {"list_management_without_edits", {fkey(2)}},
        {"list_management_second_page", {KeyF10}},
        {"list_management_closed", {KeyRet}},
        {"first_edit_composed", first_edit()},
        {"first_edit_stored", {KeyStore}},
        {"second_edit_composed", second_edit()},
        {"second_edit_stored", {KeyStore}},
        {"list_management_with_edits", {KeyListMng}},
        {"list_management_move", {fkey(2)}},
        {"list_management_move_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_copy", {KeyListMng, fkey(3)}},
        {"list_management_copy_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_modify", {KeyListMng, fkey(4)}},
        {"list_management_modify_reel_name", {fkey(1)}},
        {"list_management_modify_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_sort", {KeyListMng, fkey(5)}},
        {"list_management_sort_edit_number", {fkey(1)}},
        {"list_management_sort_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_renumber", {KeyListMng, fkey(6)}},
        {"list_management_renumber_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_clean_up", {KeyListMng, fkey(7)}},
        {"list_management_clean_up_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_second_page_with_edits", {KeyListMng, KeyF10}},
        {"list_management_adv_clean_up", {fkey(7)}},
        {"list_management_adv_clean_up_auto", {fkey(2)}},
        {"list_management_adv_clean_up_closed", {KeyRet}, "second_edit_stored"},
        {"list_management_quick_trace", {KeyListMng, KeyF10, fkey(6)}},
        {"list_management_quick_trace_closed", {KeyRetText}, "second_edit_stored"},
        {"reel_summary", {KeyReelSum}},
        {"reel_summary_listed", {KeyEnter, KeyEnter}},
        {"reel_summary_closed", {KeyRet}, "second_edit_stored"},
        {"gap_list", {KeyGap}},
        {"gap_list_video", {fkey(1)}},
        {"gap_list_closed", {KeyRet}, "second_edit_stored"},
        // SY-TIME opens the sync-times dialog on its recover step, F2 turns
        // to its store step and RET closes it; REEL on P1 opens the reel
        // names, CCR1 the colour correction of P1's reel, whose learn ENTER
        // asks the switcher (the panel reported the editor enabled) and
        // keeps the first corrector's settings with the reel, RET going
        // back to the reel names and closing them (the edit screen's cursor
        // is left on P1's line); RECALL's half-screen search opens the
        // scroll search over the listed edits, RET closing it; its
        // full-screen search opens the full scroll console, RET closing it.
        // Last, TRACK MENU opens the menu and AUTO tracks the edit being
        // composed to the stored edit of P1's reel (which changes it), RET
        // going back to the menu and closing it; the mark after the tracked
        // in point is drawn now faint, now bright, and is left out.
        {"sync_time", {0x1141}},
        {"sync_time_store", {fkey(2)}},
        {"sync_time_closed", {KeyRet}, "second_edit_stored"},
        {"reel_of_p1", {KeyP1, 0x1007}},
        {"reel_ccr1", {0x00B7}},
        {"reel_ccr1_learned", {KeyEnter}},
        {"reel_ccr1_closed", {KeyRet}},
        {"reel_closed", {KeyRetText}},
        {"scroll_search", {0x100B, fkey(9)}},
        {"scroll_search_closed", {KeyRet}},
        {"full_scroll_with_edits", {0x100B, fkey(10)}},
        {"full_scroll_with_edits_closed", {KeyRet}},
        {"track_menu", {0x10B1}},
        {"track_menu_auto", {fkey(3)}, nullptr, nullptr, TrackedMark},
        {"track_menu_after_auto", {KeyRet}, nullptr, nullptr, TrackedMark},
        {"track_menu_closed", {KeyRet}, nullptr, nullptr, TrackedMark},
        // The list's edit image is written as the key is pressed: its time
        // is left out.
        {"edl_list", {KeyEdl}, nullptr, nullptr, {400, 52, 170, 17}},
        {"project_list", {KeyProj}, nullptr, "/mnt/data/PROJ"},
    };
    return list;
}

class EditorWalk : public Walk {
};

TEST_F(EditorWalk, StartsAsTheDemoStartsItAndWalksTheScreensKeysReach)
{
    ASSERT_NE(cut_key().keynum, 0) << "no key of keyboard model 1 gives CUT";
    start_all();
    // The switcher's first colour corrector holds valid settings for the
    // learn of CCR1.
    procsim::Bytes ccr(288);
    for (size_t i = 0; i < ccr.size(); ++i)
        ccr[i] = static_cast<uint8_t>(i + 1);
    procsim::set_switcher_colour_corrector(*sim, 0, ccr);
    Picture edit = edit_screen();
    ASSERT_NE(edit.get(), nullptr);
    // Files named from the data folder keep its closing slash.
    EXPECT_EQ(zlog().find("/mnt/dataPROJ"), std::string::npos) << why();
    walk(steps(), std::move(edit));
    EXPECT_TRUE(zek.running()) << why();
}

// The file-list console of a frame memory, reached from the edit screen:
// FM opens the frame memories' source group and its F10 the choice of a
// file list in place of a source; F1 then opens FM1's list (empty: nothing
// was listed yet), whose UPDATE asks the panel for the list, the panel's
// file records (two files each of clips LOGO and OPEN) and its end of the
// list making the clip list. DOWN moves the cursor, SORT opens the sort
// dialog and Z->A sorts the list back to front, F10 turns to the second
// page of functions and RET leaves the list for the source group, which
// RET closes.
class EditorFileListWalk : public Walk {
protected:
    // The editor's messages of one AID and sub-code among msgs.
    static size_t sent(const std::vector<procsim::EditorMsg> &msgs, uint16_t aid, uint16_t sub)
    {
        size_t n = 0;
        for (const procsim::EditorMsg &m : msgs)
            n += m.aid == aid && m.data.size() >= 2 && m.data[0] == (sub >> 8) && m.data[1] == (sub & 0xFF);
        return n;
    }
    // UPDATE on FM1's list, and the panel's answer once the editor asked
    // for the list: the records of FM1's files, then the end of the list.
    void fm1_list_update()
    {
        const size_t before = sent(procsim::editor_messages(*sim), 0x200B, 0x8000);
        ASSERT_TRUE(key(fkey(1))) << "the panel link is down";
        ASSERT_TRUE(procsim::wait_editor(
            *sim, [&](const std::vector<procsim::EditorMsg> &m) { return sent(m, 0x200B, 0x8000) > before; },
            4 * testsupport::kWaitMs))
            << "the editor did not ask for FM1's list\n" << why();
        for (const char *file : {"LOGO0001", "LOGO0002", "OPEN0001", "OPEN0002"}) {
            procsim::Bytes rec = {0x80, 0x01, 62, 0, 0, 0, 0, 0, 0, 0, 2, 0};
            rec.resize(12 + 23, 0);
            std::memcpy(rec.data() + 12, file, std::strlen(file));
            ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, rec));
        }
        ASSERT_TRUE(procsim::send_to_editor(*sim, 0x200B, {0x80, 0x00, 62, 0}));
    }
};

TEST_F(EditorFileListWalk, FrameMemoryFileListOpensUpdatesSortsAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(start_all());
    Picture edit = edit_screen();
    ASSERT_NE(edit.get(), nullptr);
    const std::vector<Step> steps = {
        {"flist_fm_sources", {0x1027, KeyF10}},
        {"flist_fm1", {fkey(1)}},
        // The screen counts once the rows are in: while the list is asked for
        // the message line says IN PROGRESS over the old, empty list.
        {"flist_fm1_updated", {}, nullptr, nullptr, {0, 0, 0, 0}, {}, [&] { fm1_list_update(); }, {20, 52, 430, 34}},
        {"flist_fm1_down", {KeyDown}},
        {"flist_fm1_sort", {fkey(2)}},
        {"flist_fm1_sorted_z_a", {fkey(4)}},
        {"flist_fm1_second_page", {KeyF10}},
        {"flist_fm1_closed", {KeyRet}},
        {"flist_fm_sources_closed", {KeyRet}},
    };
    walk(steps, std::move(edit));
    EXPECT_TRUE(zek.running()) << why();
}

// The recording consoles, reached from the edit screen as an operator
// reaches them. MAN-R first refuses the edit: the recorder has no port
// ("ASSIGN LOGICAL ID, R"); LIVE EDIT and F1 (FLY (PVW)) refuse it too: it
// has no points ("DEFINE EDIT POINT"). SETUP, F10 and ASSIGN1 of the
// initial settings then give the first DCU port the recorder (RECORDER)
// and the second P1 (DOWN, P1); RET keeps the assignment and RET closes
// the initial settings. The panel reports both devices stopped (ready):
// the simulator has no device on its DCU ports, so the test sends the
// panel's status reports. A cut from P1 is composed from typed timecodes.
// MAN-R now starts the manual record ("MAN REC:"), An opens its channel
// step ("SELECT CHANNEL(S)" over the audio-insert keys) and RET closes it
// again; REC ON/OFF asks the panel to record (the simulator's
// manual-record play reports the recorder recording) and A1, toggled off,
// changes the edit mode on the screen and reaches the panel at once; ALL
// STOP ends the manual record. LIVE EDIT and F1 then start a fly preview
// ("PREVIEW (FLY):", P1 the only source on the fly keys), where AUX SOURCE
// opens the AUX sources and RET goes back to the fly keys; F1 switches to
// P1, the simulator reports the switch position and the run's first edit
// is stored in the list; ALL STOP asks the panel to stop and the panel's
// result (stopped, sent by the test) ends the run. Last, LIVE EDIT and F2
// start a fly record ("RECORD (FLY):"), which ALL STOP and the panel's
// result end the same way.
class EditorRecordingWalk : public Walk {
protected:
    static constexpr uint16_t KeyManRec = 0x109B, KeyRecOnOff = 0x1063, KeyAn = 0x1097, KeyA1 = 0x1144;
    static constexpr uint16_t KeyLiveEdit = 0x1110;
    // Where the last change of a step is drawn: the logical id of the
    // second DCU port, P1's status, the recorder's OUT point, the edit
    // number and the dialog's title.
    static constexpr SDL_Rect P1LogicalId{400, 86, 80, 17}, P1Status{280, 222, 60, 17},
        RecorderOut{500, 188, 130, 17}, EditNumber{0, 0, 100, 18}, DialogTitle{0, 358, 300, 17};
    // The panel's status report of a device (the recorder is id 73).
    void device_stopped(uint8_t id)
    {
        constexpr uint8_t Stop = 8;
        ASSERT_TRUE(procsim::send_to_editor(*sim, 0x2005, {0x80, 0x03, id, Stop})) << "the panel link is down";
    }
    // Waits for the editor's AID 0x2006 message of these bytes.
    void wait_sent(const procsim::Bytes &data, const char *what)
    {
        ASSERT_TRUE(procsim::wait_editor(
            *sim,
            [&](const std::vector<procsim::EditorMsg> &m) {
                for (const procsim::EditorMsg &e : m)
                    if (e.aid == 0x2006 && e.data == data)
                        return true;
                return false;
            },
            4 * testsupport::kWaitMs))
            << "the editor did not send " << what << "\n" << why();
    }
    // The panel's result of the run after the editor asked it to stop.
    void run_stopped()
    {
        ASSERT_NO_FATAL_FAILURE(wait_sent({0x80, 0x03, 0}, "the stop of the run"));
        ASSERT_TRUE(procsim::send_to_editor(*sim, 0x2006, {0x80, 0x02, 2, 0})) << "the panel link is down";
    }
    // The editor's AID 0x2006 messages of a sub-code, in order.
    std::vector<procsim::Bytes> sent(uint16_t sub) const
    {
        std::vector<procsim::Bytes> out;
        for (const procsim::EditorMsg &m : procsim::editor_messages(*sim))
            if (m.aid == 0x2006 && m.data.size() >= 2 && m.data[0] == (sub >> 8) && m.data[1] == (sub & 0xFF))
                out.push_back(m.data);
        return out;
    }
};

TEST_F(EditorRecordingWalk, AssignsTheDevicesThenRecordsByHandAndRunsFlyEdits)
{
    ASSERT_NO_FATAL_FAILURE(start_all());
    procsim::set_man_rec_reports(*sim, true);
    Picture edit = edit_screen();
    ASSERT_NE(edit.get(), nullptr);
    const std::vector<Step> steps = {
        {"man_rec_without_recorder_port", {KeyManRec}},
        {"fly_live_edit_without_edit_points", {KeyLiveEdit}},
        {"fly_preview_without_edit_points", {fkey(1)}},
        {"assign_setup_menu", {KeySetup}},
        {"assign_init_menu", {KeyF10}},
        {"assign_page", {fkey(4)}},
        {"assign_recorder", {KeyRecorder}},
        {"assign_p1", {KeyDown, KeyP1}, nullptr, nullptr, {0, 0, 0, 0}, {}, {}, P1LogicalId},
        {"assign_kept", {KeyRet}},
        {"assign_closed", {KeyRet}},
        {"devices_stopped", {}, nullptr, nullptr, {0, 0, 0, 0}, {}, [&] {
             device_stopped(73);
             device_stopped(1);
         }, P1Status},
        {"cut_composed", first_edit(), nullptr, nullptr, {0, 0, 0, 0}, {}, {}, RecorderOut},
        {"man_rec", {KeyManRec}},
        {"man_rec_channels", {KeyAn}},
        {"man_rec_channels_closed", {KeyRet}, "man_rec"},
        {"man_rec_a1_off", {KeyRecOnOff, KeyA1}, nullptr, nullptr, {0, 0, 0, 0}, {}, [&] {
             // Record on, then the insert of VIDEO and A2 (bits 0 and 2).
             wait_sent({0x80, 0x08, 4}, "record on");
             wait_sent({0x88, 0x00, 0, 0, 0, 0, 0x05}, "the new channels");
         }},
        {"man_rec_stopped", {KeyAllStop}},
        {"fly_live_edit", {KeyLiveEdit}},
        {"fly_preview", {fkey(1)}},
        {"fly_preview_aux_sources", {0x1028}},
        {"fly_preview_aux_sources_closed", {KeyRet}, "fly_preview"},
        {"fly_preview_switched_to_p1", {fkey(1)}, nullptr, nullptr, {0, 0, 0, 0}, {}, {}, EditNumber},
        {"fly_preview_stopped", {KeyAllStop}, nullptr, nullptr, {0, 0, 0, 0}, {}, [&] { run_stopped(); },
         DialogTitle},
        {"fly_record_live_edit", {KeyLiveEdit}},
        {"fly_record", {fkey(2)}},
        {"fly_record_stopped", {KeyAllStop}, "fly_preview_stopped", nullptr, {0, 0, 0, 0}, {}, [&] { run_stopped(); },
         DialogTitle},
    };
    walk(steps, std::move(edit));
    // The manual record's data went between 0 and 1; then record on (the
    // panel reported the recorder recording) and, at ALL STOP, the stop.
    EXPECT_EQ(sent(0x8008), (std::vector<procsim::Bytes>{{0x80, 0x08, 0}, {0x80, 0x08, 1}, {0x80, 0x08, 4},
                                                          {0x80, 0x08, 2}}))
        << why();
    // One switch of the fly preview, to P1 by CUT: not marked as the run's
    // first (the recorder's duration carries its OUT point over to each
    // new edit) and without a transition time.
    const std::vector<procsim::Bytes> fly = sent(0x8801);
    ASSERT_EQ(fly.size(), 1u) << why();
    ASSERT_EQ(fly[0].size(), 11u) << why();
    EXPECT_EQ(fly[0][2] & 0x05, 0) << why();
    EXPECT_EQ(procsim::Bytes(fly[0].begin() + 7, fly[0].end()), (procsim::Bytes{0, 0, 0, 0})) << why();
    EXPECT_TRUE(zek.running()) << why();
}

} // namespace
