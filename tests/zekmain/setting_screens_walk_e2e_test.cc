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
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/file_utility/fu_InitAuxSetup.h"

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

// The system-file screens of the file console, reached from the handle-file
// pages of both menus: the setup file loaded from a folder of the hard disk
// (folder list, the folder's files, the file chosen, the daemon's copy read
// and taken over: the switcher control page then shows the file's CONTROL),
// the initial-condition file loaded from the memory card (card list, the
// card's folders, its files, the load: the EDL page shows the file's AUTO
// RENUMBER), then the setup file saved onto the card (the save areas, card,
// folder, the name typed, the copy) and the initial-condition file saved
// onto the hard disk's folder. The card is the folder /mnt/usb/usb0 of the
// board with its USB storage entry and device; the board's df is a stand-in
// that gives the card a fixed size, and everything listed has a fixed time, so
// that the lists draw the same on every run.
class SystemFileScreensWalk : public Walk {
protected:
    static constexpr const char *kDiskFolder = "/mnt/data/user/root/WALK/ZEK";
    static constexpr const char *kCardFolder = "/mnt/usb/usb0/D/ZEK";

    // The first device of the card list: one USB storage device, its
    // partition the card's device, and the board's df measuring the card
    // (and nothing else) with 750 KB free.
    void put_card()
    {
        root.write("/proc/scsi/scsi", "Attached devices:\n"
                                      "Host: scsi0 Channel: 00 Id: 00 Lun: 00\n"
                                      "  Vendor: WALK     Model: CARD             Rev: 1.00\n"
                                      "  Type:   Direct-Access                    ANSI SCSI revision: 02\n");
        root.write("/dev/sda", "card");
        root.write("/dev/sda1", "card");
        root.mkdirs(kCardFolder);
        std::error_code ec;
        std::filesystem::remove(root.at("/bin/df"), ec); // a link to this machine's df
        ASSERT_FALSE(ec) << ec.message();
        root.write("/bin/df", "#!/bin/sh\n"
                              "case \"$2\" in\n"
                              "*/mnt/usb/usb0) echo 'Filesystem 1K-blocks Used Available Use% Mounted on'\n"
                              "  echo '/dev/sda1 1000 250 750 25% /mnt/usb/usb0' ;;\n"
                              "*) exit 1 ;;\n"
                              "esac\n");
        ASSERT_EQ(chmod(root.at("/bin/df").c_str(), 0755), 0);
    }

    // The files to load: a setup file whose switcher CONTROL is EVT ONLY on
    // the disk, an initial-condition file with AUTO RENUMBER turned over on
    // the card and one as it is beside the setup file.
    void put_files()
    {
        static _ZEK_INIT_DATA init;
        static _ZEK_AUXSETUP_DATA aux;
        static _ZEK_SETUP_DATA setup;
        zek_init_data_init(&init, 1);
        zek_auxsetup_data_init(&aux);
        zek_setup_data_init(&setup);
        setup.swer_ctrl.control = 3;
        const char *when = "Wed Dec 16 08:10:00 2026";
        root.mkdirs(kDiskFolder);
        const std::string disk = root.at(kDiskFolder);
        const std::string card = root.at(kCardFolder);
        ASSERT_EQ(fu_saveInitAuxSetupFile((disk + "/WALK.EST").c_str(), nullptr, nullptr, &setup, when, "ZEK", "1.00",
                                          FU_SEG_SETUP_ALL),
                  0);
        ASSERT_EQ(fu_saveInitAuxSetupFile((disk + "/WALK.EIS").c_str(), &init, &aux, nullptr, when, "ZEK", "1.00",
                                          FU_SEG_INIT_ALL),
                  0);
        init.Edl_Data.AutoRenumber = init.Edl_Data.AutoRenumber ? 0 : 1;
        ASSERT_EQ(fu_saveInitAuxSetupFile((card + "/CARD.EIS").c_str(), &init, &aux, nullptr, when, "ZEK", "1.00",
                                          FU_SEG_INIT_ALL),
                  0);
    }
};

std::vector<uint16_t> typed(const char *text)
{
    std::vector<uint16_t> keys;
    for (const char *p = text; *p; ++p)
        keys.push_back(static_cast<uint8_t>(*p));
    return keys;
}

// From the edit screen; the setup menu and the initial-settings menu open
// their handle-file pages with F8. Load: F1 from the hard disk, F2 from
// the card; save: F3 onto the hard disk, F4 onto the card, each with its
// save areas (all chosen) taken by ENTER. On the lists ENTER takes the line
// under the cursor (the first folder, then below PARENT DIRECTORY the
// file); a name is typed and ended with line feed. Each load and save
// ends on the edit screen.
const std::vector<Step> &system_file_steps()
{
    static const std::vector<Step> list = {
        {"setup_menu", {KeySetup}},
        {"setup_handle_file", {fkey(8)}},
        {"sys_load_setup_disk_folders", {fkey(1)}},
        {"sys_load_setup_disk_files", {KeyEnter}},
        {"sys_load_setup_disk_file_chosen", {KeyDown}},
        {"sys_load_setup_loaded", {KeyEnter}},
        {"sys_load_setup_switcher_control", {KeySetup, fkey(3)}},
        {"sys_load_setup_after_switcher", {KeyF10}, "setup_menu"},
        {"sys_load_init_menu", {KeyF10}},
        {"sys_load_init_handle_file", {fkey(8)}},
        {"sys_load_init_card_list", {fkey(2)}},
        {"sys_load_init_card_folders", {KeyEnter}},
        {"sys_load_init_card_files", {KeyEnter}},
        {"sys_load_init_card_file_chosen", {KeyDown}},
        {"sys_load_init_loaded", {KeyEnter}, "sys_load_setup_loaded"},
        {"sys_load_init_edl", {KeySetup, KeyF10, fkey(3)}},
        {"sys_load_init_after_edl", {KeyF10}, "sys_load_init_menu"},
        {"sys_load_init_closed", {KeyRet}, "sys_load_setup_loaded"},
        {"sys_save_setup_handle_file", {KeySetup, fkey(8)}, "setup_handle_file"},
        {"sys_save_setup_card_areas", {fkey(4)}},
        {"sys_save_setup_card_list", {KeyEnter}},
        {"sys_save_setup_card_folders", {KeyEnter}},
        {"sys_save_setup_card_name", {KeyEnter}},
        {"sys_save_setup_card_name_typed", typed("WALKSET")},
        {"sys_save_setup_card_saved", {KeyLineFeed}, "sys_load_setup_loaded"},
        {"sys_save_init_handle_file", {KeySetup, KeyF10, fkey(8)}, "sys_load_init_handle_file"},
        {"sys_save_init_disk_areas", {fkey(3)}},
        {"sys_save_init_disk_folders", {KeyEnter}},
        {"sys_save_init_disk_name", {KeyEnter}},
        {"sys_save_init_disk_name_typed", typed("NEWIC")},
        {"sys_save_init_disk_saved", {KeyLineFeed}, "sys_load_setup_loaded"},
    };
    return list;
}

TEST_F(SystemFileScreensWalk, LoadAndSaveScreensOfTheSystemFilesOnDiskAndCard)
{
    ASSERT_NO_FATAL_FAILURE(start_all());
    // The card and the files go in once the board's tools are in place.
    ASSERT_NO_FATAL_FAILURE(put_card());
    ASSERT_NO_FATAL_FAILURE(put_files());
    Picture edit = edit_screen();
    ASSERT_NE(edit.get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(fix_listed_times("/mnt/data/user/root"));
    ASSERT_NO_FATAL_FAILURE(fix_listed_times("/mnt/usb/usb0"));
    walk(system_file_steps(), std::move(edit));
    EXPECT_TRUE(root.exists(std::string(kCardFolder).append("/WALKSET.EST"))) << why();
    EXPECT_TRUE(root.exists(std::string(kDiskFolder).append("/NEWIC.EIS"))) << why();
    EXPECT_TRUE(zek.running()) << why();
}

} // namespace
