// Board roots for test equipment: the folders the programs expect, the
// stand-ins for the board's tools, and the root every test, benchmark and
// fuzz binary makes for itself before any program code runs. Needs nothing
// but the common library, so benchmarks and fuzz targets link it too.
#pragma once

#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

// Makes the folders the programs expect below root and marks the disk as
// present.
void make_board_folders(const std::string &root);

// Puts below root a stand-in for the board tool at board_path: it records
// its arguments, one line per call, into <root>/var/tmp/<name>.calls and
// exits with status.
void put_stand_in(const std::string &root, const std::string &board_path, int status);

// This machine's own copy of the harmless tool at board_path ("/bin/cp" may
// be /usr/bin/cp here), or "" when it has none.
std::string machine_tool(const std::string &board_path);

// Puts below root, at board_path, a small script that runs program (this
// machine's own tool, or a program of this build) with its arguments and
// carries the program's date. It is a file of the root, never a link: a
// program that writes a file at that board path changes the root only.
// Whatever was there goes first, a link without being followed. 0; -1 when
// the path would lie outside the root or cannot be written.
int put_tool_wrapper(const std::string &root, const std::string &board_path, const std::string &program);

// Puts below root every tool of the shared table (common/board_tool.h): the
// stand-ins, and wrappers of this machine's own harmless tools.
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

// However a test process ends (it returns, fails, is stopped at its
// time-out or killed outright), nothing it started stays: the guard leaves
// a watcher, in a session of its own, that waits for the test process to
// end. Then it ends every process whose environment carries the test's
// equipment root or one of the roots it was told of, and every program it
// was told of with its process group; removes the System V shared memory
// segments and semaphores of those programs and roots (the Common Area is
// keyed on its root); and removes the roots and the equipment root.
// Processes of the test (those that share its equipment root) tell it of
// the roots they make and the programs they start; nothing is told when
// there is no watcher.
void watch_root(const std::string &root);
// pid: a child of the calling process that it has not reaped yet.
void watch_program(pid_t pid);

// The running processes (but this one) whose environment holds the entry
// ("NAME=value") as it was when they started their program.
std::vector<pid_t> processes_with(const std::string &entry);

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
