// The switcher and panel items of the menu branches that the simulator
// plays beyond plain stored items: key and wipe items, the frame memory,
// the snapshot registers and their clip events, the panel's master
// snapshots and shotbox registers, the small operation roots (key frames,
// colour correctors, colour backgrounds, Misc, copy/swap, format
// converters) and the switcher set-up items. Each play keeps its state in
// the simulator's play slot and runs on the simulator thread.
#pragma once

#include "tests/procsim/procsim.h"

#include <string>
#include <vector>

namespace procsim {

// Slots of Sim::play_state.
enum PlaySlot {
    PLAY_ME = 0,
    PLAY_FMEM = 1,
    PLAY_SNAPSHOT = 2,
    PLAY_MASTER = 3,
    PLAY_ROOTS = 4,
    PLAY_SETUP = 5,
    PLAY_SHOTBOX = 6,
    PLAY_CLIPEVENT = 7,
    PLAY_P2_SRAM = 8,
    PLAY_P2_EFFECT = 9,
    PLAY_P2_PANEL = 10,
    PLAY_EDITOR = 11, // plays_editor.cc
    PLAY_EDITOR_RUNS = 12, // plays_editor_runs.cc
    PLAY_SLOTS = 13
};

// Items (address and width) taught at construction.
void add_me_items(std::vector<SwrItem> *items);       // plays_me.cc (keys)
void add_wipe_items(std::vector<SwrItem> *items);     // plays_wipe.cc (transitions, wipes, Misc)
void add_fmem_items(std::vector<SwrItem> *items);     // plays_fmem.cc
void add_snapshot_items(std::vector<SwrItem> *items); // plays_snapshot.cc
void add_roots_items(std::vector<SwrItem> *items);    // plays_roots.cc
void add_setup_items(std::vector<SwrItem> *items);    // plays_setup.cc

// The value a switcher item holds from the switchers' start, before
// anything wrote it (start_values.cc): the item named by its store address
// (region, cmd1 without the write bit, cmd2 and index bytes) and its width;
// zeros for an item whose zero is a value of its own.
Bytes swr_start_value(const Bytes &address, size_t width);
// A circuit board's self-diagnosis data (status 0 OK, 128 NG, 255 no
// board; then the 16-bit board id) in a slot of a switcher whose board
// list (Options::swr_boards) is boards (plays_setup.cc).
Bytes swr_board_start(const std::string &boards, uint8_t slot);
// The FC Signal Format record (set-up item 0x1A/0x16) a switcher of model
// code model with the board list boards starts with on a system of the
// video format video_format (start_values.cc): the input format of its
// format-converter boards 1 and 2, then the system's format, three bytes
// each (line, rate, scan).
Bytes fc_signal_format_start(const std::string &model, const std::string &boards, const Bytes &video_format);
// The value a panel item (area, command id) holds from the panel's start,
// for every index; false for an item without one.
bool panel_start_value(uint16_t aid, uint16_t cmd, Bytes *value);

// A switcher message (host, class 3, count, ...) from Varnix; true when the
// play answered it itself (the plain item store then leaves it alone).
bool me_play(Sim &sim, const Bytes &msg);        // plays_me.cc
bool fmem_play(Sim &sim, const Bytes &msg);      // plays_fmem.cc
bool snapshot_play(Sim &sim, const Bytes &msg);  // plays_snapshot.cc
bool clipevent_play(Sim &sim, const Bytes &msg); // plays_clipevent.cc
bool roots_play(Sim &sim, const Bytes &msg);     // plays_roots.cc
bool setup_play(Sim &sim, const Bytes &msg);     // plays_setup.cc
bool setup_sysconf_play(Sim &sim, const Bytes &msg);  // plays_es1_sysconf.cc
bool setup_format_play(Sim &sim, const Bytes &msg);   // plays_es1_format.cc
bool setup_panelcfg_play(Sim &sim, const Bytes &msg); // plays_es1_panelcfg.cc
bool setup_panel_play(Sim &sim, const Bytes &msg); // plays_es2_panel.cc
bool setup_auxrtr_play(Sim &sim, const Bytes &msg); // plays_es2_auxrtr.cc
bool setup_dcu_play(Sim &sim, const Bytes &msg); // plays_es2_dcu.cc
bool setup_swr_play(Sim &sim, const Bytes &msg); // plays_es2_swr.cc
bool setup_tally_play(Sim &sim, const Bytes &msg); // plays_es2_tally.cc

// A panel message (host 0, class 4, ...) from Varnix; true when answered.
bool snapshot_answer_panel(Sim &sim, const Bytes &msg); // plays_snapshot.cc
bool master_answer_panel(Sim &sim, const Bytes &msg);   // plays_master.cc
bool shotbox_answer_panel(Sim &sim, const Bytes &msg);  // plays_shotbox.cc
bool setup_sysconf_answer_panel(Sim &sim, const Bytes &msg);  // plays_es1_sysconf.cc
bool setup_format_answer_panel(Sim &sim, const Bytes &msg);   // plays_es1_format.cc
bool setup_panelcfg_answer_panel(Sim &sim, const Bytes &msg); // plays_es1_panelcfg.cc
bool setup_panel_answer_panel(Sim &sim, const Bytes &msg); // plays_es2_panel.cc
bool setup_auxrtr_answer_panel(Sim &sim, const Bytes &msg); // plays_es2_auxrtr.cc
bool setup_dcu_answer_panel(Sim &sim, const Bytes &msg); // plays_es2_dcu.cc
bool setup_swr_answer_panel(Sim &sim, const Bytes &msg); // plays_es2_swr.cc
bool setup_tally_answer_panel(Sim &sim, const Bytes &msg); // plays_es2_tally.cc

} // namespace procsim
