// A temporary board root for the file-list fuzz targets: made once, removed
// at exit, holding /var/tmp where the status files are written.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zekmain_file_fuzz_root_kit {

inline std::string &root_dir()
{
    static std::string dir;
    return dir;
}

inline void remove_root()
{
    std::error_code ec;
    if (!root_dir().empty())
        std::filesystem::remove_all(root_dir(), ec);
}

inline void make_root()
{
    if (!root_dir().empty())
        return;
    char tmpl[] = "/tmp/fs1fuzz.XXXXXX";
    if (mkdtemp(tmpl) == nullptr)
        abort();
    root_dir() = tmpl;
    std::error_code ec;
    std::filesystem::create_directories(root_dir() + "/var/tmp", ec);
    setenv("PANEL_ROOT", tmpl, 1);
    atexit(remove_root);
}

} // namespace zekmain_file_fuzz_root_kit
