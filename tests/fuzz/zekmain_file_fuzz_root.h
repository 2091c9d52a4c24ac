// The board root of the file-list fuzz targets: the target's own, holding
// /var/tmp where the status files are written.
#pragma once

#include "tests/fuzz/fuzz_guard.h"

#include <string>

namespace zekmain_file_fuzz_root_kit {

inline const std::string &root_dir() { return fuzzguard::root(); }

inline void make_root() { fuzzguard::root_with({"/var/tmp"}); }

} // namespace zekmain_file_fuzz_root_kit
