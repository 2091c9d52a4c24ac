// The outside tools the programs start, and the one gate every start goes
// through.
//
// A tool is named by its board path ("/sbin/ifconfig") and found below
// PANEL_ROOT like every other board path. Test equipment (every test,
// benchmark and fuzz binary, and every program one of them starts) starts a
// tool that is not one of the harmless file tools only from a temporary
// root: PANEL_ROOT, or while that is not set, the root of stand-ins the
// process made for itself. A tool that would change this machine must be a
// stand-in there. Anything else is refused with a message naming the tool
// and the missing root, and the test fails at once (SIGABRT).
#pragma once

#include <cstddef>
#include <span>

// What a root that stands in for the board holds for a tool.
enum BoardToolKind {
    TOOL_STAND_IN, // would change this machine or reach the network: a stand-in
    TOOL_HOST,     // harmless: runs this machine's own tool (a test root holds a wrapper)
};

struct BoardTool {
    const char *path; // board path
    BoardToolKind kind;
    int status; // a stand-in's exit status
};

// The tools the programs start that a root must provide for: every tool
// that would change this machine, the board's own scripts, the network
// probes (whose stand-ins answer that nothing is reachable) and the
// harmless file tools.
std::span<const BoardTool> board_tools();

// The row of a board path, or nullptr.
const BoardTool *board_tool(const char *board_path);

// Resolves the board path of a tool into buf (size n) through PANEL_ROOT
// (in test equipment without PANEL_ROOT, through its own root of
// stand-ins, except the harmless tools); a word without a slash stays as it
// is (a file of the working folder, never searched for). 0; -1 when it must
// not start: no path, a board path with a ".." step, one that does not fit,
// and in test equipment a tool (other than the harmless ones and words that
// name no stand-in) when the root is not a temporary folder, or a stand-in
// whose file lies outside the root. Refusals are written to stderr naming
// the tool; the ones of test equipment end the process that marked itself,
// and this one.
int panel_tool_path(const char *board_path, char *buf, size_t n);

// For a change a program makes itself rather than through a tool (`what`,
// e.g. "umount" of a board path): 0 when it may be made; in test equipment
// PANEL_ROOT must be a temporary folder, else it is refused as
// panel_tool_path refuses.
int panel_board_change(const char *what);

// Marks this process as test equipment whose tools, while PANEL_ROOT is
// not set, come from tool_root (a temporary root of stand-ins; nullptr for
// none: they are refused). Every program it starts is test equipment too,
// with the same root (through the environment variable
// PANEL_TEST_EQUIPMENT, which a program reads before main).
void panel_mark_test_equipment(const char *tool_root);
bool panel_test_equipment();
