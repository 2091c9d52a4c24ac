// What every fuzz target gets from its guard (fuzz_guard.cc), which runs
// before any other start-up code: a temporary root of its own,
// $TMPDIR/fuzz-<target>-XXXXXX (TMPDIR unset: /tmp), which PANEL_ROOT names
// and which goes when the process exits; every file the target or the
// program writes lies below it. The program's own messages are hidden: its
// standard output from the start, its C stream stderr from the fuzzer's
// initialisation on, before the first input (the fuzzer's lines and the
// sanitizers' reports still reach descriptor 2). With FUZZ_PROGRAM_OUTPUT
// set in the environment nothing is hidden, to read what the program said
// about an input.
#pragma once

#include <initializer_list>
#include <string>

namespace fuzzguard {

// The target's name: its binary's name without "fuzz_".
const char *target_name();

// The target's temporary root (PANEL_ROOT).
const std::string &root();

// Makes the folders (board paths, parents first or not) below the root and
// returns the root.
const std::string &root_with(std::initializer_list<const char *> dirs);

// A data folder kept in memory: the board folder board_dir below the root
// becomes a link into a fresh folder /dev/shm/fuzz-<target>-XXXXXX (or below
// FUZZ_MEMORY_DIR when that is set; where that folder is not writable, a
// plain folder of the root), so
// that the program's synchronised writes and flushes cost no disk work. The
// memory folder goes at exit with the root. Returns the folder as the
// program sees it (below the root).
std::string memory_folder(const char *board_dir);

// The standard output the process was started with, for the replay
// driver's count.
int output_fd();

} // namespace fuzzguard
