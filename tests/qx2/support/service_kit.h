// Helpers of the service tests: a temporary board root that PANEL_ROOT
// points to while the object lives, and a recording stand-in that writes
// each argument on its own line.
#pragma once

#include "tests/support/support.h"

#include <string>
#include <vector>

namespace service_kit {

class BoardRoot {
public:
    BoardRoot();
    ~BoardRoot();
    testsupport::TempRoot root;
    // A stand-in tool that appends "[arg]" lines (arguments 1 on) and a
    // "--" line per call to <root>/var/tmp/<name>.args, then exits status.
    void tool(const std::string &board_path, int status = 0, const std::string &extra = "") const;
    std::vector<std::string> args(const std::string &name) const;
    bool called(const std::string &name) const;

private:
    std::string old_root_;
    bool had_root_ = false;
};

} // namespace service_kit
