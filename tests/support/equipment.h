// Board roots for test equipment: the folders the programs expect, the
// stand-ins for the board's tools, and the root every test, benchmark and
// fuzz binary makes for itself before any program code runs. Needs nothing
// but the common library, so benchmarks and fuzz targets link it too.
#pragma once

#include <span>
#include <string>

namespace testsupport {

// Makes the folders the programs expect below root and marks the disk as
// present.
void make_board_folders(const std::string &root);

// Puts below root a stand-in for the board tool at board_path: it records
// its arguments, one line per call, into <root>/var/tmp/<name>.calls and
// exits with status.
void put_stand_in(const std::string &root, const std::string &board_path, int status);

// Puts below root every tool of the shared table (common/board_tool.h): the
// stand-ins, and links to this machine's own harmless tools.
void put_board_tools(const std::string &root);

// Makes this process test equipment with a temporary root of its own,
// removed when the process exits, or the root of the test equipment that
// started it; returns the root. With `tools` the root holds
// the board's folders and every board tool, and the programs take their
// tools from it while PANEL_ROOT is not set (their files stay where
// PANEL_ROOT, or its absence, puts them). Without, the root stays empty and
// becomes PANEL_ROOT unless one is given: every board path of a fuzz target
// lies below it, nothing there exists and every tool fails to start at
// once, which keeps fuzz targets fast.
std::string guard_equipment(bool tools);

// PANEL_ROOT set to value (unset with nullptr) while the object lives, put
// back as it was when it goes.
class ScopedPanelRoot {
public:
    explicit ScopedPanelRoot(const char *value);
    ~ScopedPanelRoot();
    ScopedPanelRoot(const ScopedPanelRoot &) = delete;
    ScopedPanelRoot &operator=(const ScopedPanelRoot &) = delete;

private:
    bool had_ = false;
    std::string old_;
};

// A call a stand-in is to record: its name, and the lines it writes (one
// per call) with %R for the root.
struct StandInCall {
    const char *tool;
    const char *lines;
};
// The calls (those without a tool are skipped) that the stand-ins of root
// did not record as the call says, one line each naming the tool, what it
// recorded and what it should have; empty when every one did.
std::string unmet_calls(const std::string &root, std::span<const StandInCall> calls);

} // namespace testsupport
