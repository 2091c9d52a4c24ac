// Board paths of the editor's data: the data directory and the mapping of
// an absolute board path below PANEL_ROOT. Used by the list-operation layer
// and by the file module.
#pragma once

#include <string>

// A board path on this machine: an absolute path is taken below PANEL_ROOT
// unless it already lies there; relative paths stay as they are.
std::string lo_board_path(const char *path);

// The editor's data directory as a board path, always ending in '/'.
std::string lo_data_dir_board();
