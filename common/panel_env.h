// Where the programs find the board's files and ports.
//
// Every absolute path a program uses goes through panel_path(): with the
// environment variable PANEL_ROOT set, the path is taken below that folder
// (so tests and the demo run in a temporary tree); unset, the board's own
// path is used as it stands. Every TCP port a program listens on or connects
// to goes through panel_port(), which adds PANEL_PORT_OFFSET (default 0).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Resolves an absolute board path into buf (size n, always terminated).
// Relative paths are returned unchanged. Returns buf.
const char *panel_path(const char *board_path, char *buf, size_t n);

// The same as a string.
std::string panel_path(std::string_view board_path);

// The PANEL_ROOT folder, or "" when unset.
const char *panel_root();

// A TCP port shifted by PANEL_PORT_OFFSET.
int panel_port(int port);

// Settings that shorten the waits the programs keep (seconds to minutes) for
// tests: PANEL_TIME_SCALE_PCT scales them in per cent (default 100).
long panel_scaled_ms(long ms);
