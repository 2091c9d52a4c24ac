// A data folder of a fuzz target kept in memory: the board folder
// board_dir below the process's root (PANEL_ROOT) becomes a link to a
// fresh folder in /dev/shm (where the machine has one), so that the
// program's synchronised writes and flushes of its files cost no disk
// work. The folder goes when the process ends. Returns the folder as the
// program sees it (below the root).
#pragma once

#include "common/panel_env.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzzmem {

inline std::string &memory_dir()
{
    static std::string d;
    return d;
}

inline void remove_memory_dir()
{
    std::error_code ec;
    if (!memory_dir().empty())
        std::filesystem::remove_all(memory_dir(), ec);
}

inline std::string memory_folder(const char *board_dir)
{
    const std::string seen = panel_path(board_dir);
    std::filesystem::create_directories(std::filesystem::path(seen).parent_path());
    std::string tmpl = std::string(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/fuzzdata.XXXXXX";
    if (mkdtemp(tmpl.data()) == nullptr)
        std::abort();
    memory_dir() = tmpl;
    std::atexit(remove_memory_dir);
    std::error_code ec;
    std::filesystem::remove_all(seen, ec);
    std::filesystem::create_directory_symlink(tmpl, seen);
    return seen;
}

} // namespace fuzzmem
