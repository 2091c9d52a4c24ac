// The setting screens of the editor, walked with the keys of the editing
// keyboard as the panel sends them, on the editor that the demo starts (see
// tests/zekmain/support/editor_walk_kit.h): the system setup pages and the
// initial-condition pages, each opened from its menu, then moved on within
// it (the cursor to its last row and round again, the audio insert keys'
// other pages, the VTR control page's other constant sets, the palette's
// entries) and changed, so that a changed value shows in its own colour, an
// item not in force with the system's format in gray, and every change is
// dropped again with F10. Screens that the editor walk also reaches carry
// its names and are compared with the same references.
#include "tests/zekmain/support/editor_walk_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace editor_walk;

std::vector<uint16_t> times(int n, uint16_t key) { return std::vector<uint16_t>(size_t(n), key); }

std::vector<uint16_t> then(std::vector<uint16_t> keys, const std::vector<uint16_t> &more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// From the edit screen. Setup menu: the audio insert keys (END to the last
// key of page 3, DOWN round to page 1 and on to page 2, whose F1 is given
// channels 10 and 16 from the second function-key page); switcher control
// (ALL STOP steps CONTROL to its next value, then the active region's
// M/E1 and P/P are toggled); VTR control, which opens on the first user
// set (RIGHT to the next, RIGHT END from a user set to the first port set,
// LEFT round to the last user set, RIGHT END by groups of six ports to the
// second unit's first port, F8 to copy it into the read-in buffer and END
// to the audio preset row of a port set); mixer control, superimpose and
// VQE control each with one value changed. F10 leaves the setup menu for
// the initial-settings menu: SYSTEM (END to CF LEARN, ALL STOP turns it
// on), EXECUTION (LIVE PREVIEW off), EDL (END to the last row, then the
// pull-down phase above it, gray on this format, stepped), and on the
// second row MENU DISPLAY with the palette: entry 7 chosen, edited (blue
// raised) and kept in the work copy, which F10 on the page drops.
const std::vector<Step> &steps()
{
    static const std::vector<Step> list = {
        {"setup_menu", {KeySetup}},
        {"setup_audio_insert_keys", {fkey(2)}},
        {"setup_audio_insert_keys_on_page3_f9", {KeyEnd}},
        {"setup_audio_insert_keys_round_to_page1_f1", {KeyDown}, "setup_audio_insert_keys"},
        {"setup_audio_insert_keys_on_page2_f1", times(9, KeyDown)},
        {"setup_audio_insert_keys_a10_a16_on_page2_f1", {fkey(9), fkey(2), fkey(8)}},
        {"setup_after_audio", {KeyF10}, "setup_menu"},
        {"setup_switcher_control", {fkey(3)}},
        {"setup_switcher_control_evt_only", {KeyAllStop}},
        {"setup_switcher_control_active_region", then(times(5, KeyDown), {fkey(1), fkey(4)})},
        {"setup_after_switcher", {KeyF10}, "setup_menu"},
        {"setup_vtr_constants", {fkey(5)}},
        {"setup_vtr_constants_user2", {KeyRight}},
        {"setup_vtr_constants_dcu1_first_port", {KeyRightEnd}},
        {"setup_vtr_constants_user10", {KeyLeft}},
        {"setup_vtr_constants_dcu2_first_port", times(6, KeyRightEnd)},
        {"setup_vtr_constants_copied_to_buffer", {fkey(8)}},
        {"setup_vtr_constants_on_audio_preset", {KeyEnd}},
        {"setup_after_vtr", {KeyF10}, "setup_menu"},
        {"setup_mixer_control", {fkey(4)}},
        {"setup_mixer_control_monitoring_changed", {KeyDown, KeyAllStop}},
        {"setup_after_mixer", {KeyF10}, "setup_menu"},
        {"setup_superimpose", {fkey(6)}},
        {"setup_superimpose_layout_changed", then(times(5, KeyDown), {KeyAllStop})},
        {"setup_after_superimpose", {KeyF10}, "setup_menu"},
        {"setup_vqe_control", {fkey(7)}},
        {"setup_vqe_control_disabled", {fkey(1)}},
        {"setup_after_vqe", {KeyF10}, "setup_menu"},
        {"init_menu", {KeyF10}},
        {"init_system", {fkey(1)}},
        {"init_system_on_cf_learn", {KeyEnd}},
        {"init_system_cf_learn_on", {KeyAllStop}},
        {"init_after_system", {KeyF10}, "init_menu"},
        {"init_execution", {fkey(2)}},
        {"init_execution_live_preview_off", {KeyDown, KeyDown, fkey(2)}},
        {"init_after_execution", {KeyF10}, "init_menu"},
        {"init_edl", {fkey(3)}},
        {"init_edl_on_last_page_store", {KeyEnd}},
        {"init_edl_pulldown_phase_stepped", {KeyUp, KeyAllStop}},
        {"init_after_edl", {KeyF10}, "init_menu"},
        {"init_menu_second_row", {KeyF10}},
        {"init_menu_display", {fkey(2)}},
        {"init_menu_display_on_screen_colours", {KeyEnd}},
        {"init_palette", {fkey(7)}},
        {"init_palette_entry_7", {KeyDown, KeyRight, KeyRight}},
        {"init_palette_editing_entry_7", {fkey(1)}},
        {"init_palette_entry_7_blue_raised", then({fkey(3)}, times(96, KeyRight))},
        {"init_palette_entry_7_kept", {fkey(9)}},
        {"init_palette_closed_after_change", {KeyRet}},
        {"init_after_menu_display", {KeyF10}, "init_menu_second_row"},
        {"init_closed", {KeyRet}},
    };
    return list;
}

class SettingScreensWalk : public Walk {
};

TEST_F(SettingScreensWalk, KeysOpenEverySettingScreenAndMoveThroughItsPages)
{
    start_all();
    Picture edit = edit_screen();
    ASSERT_NE(edit.get(), nullptr);
    walk(steps(), std::move(edit));
    EXPECT_TRUE(zek.running()) << why();
}

} // namespace
