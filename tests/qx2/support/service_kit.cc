/*
 * Puts shell scripts in a temporary root in place of the board's tools and reads back their calls;
 * the PANEL_ROOT found at construction, set or unset, returns at destruction.
 */
#include "tests/qx2/support/service_kit.h"

#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

namespace service_kit {

BoardRoot::BoardRoot()
{
    if (const char *r = std::getenv("PANEL_ROOT")) {
        had_root_ = true;
        old_root_ = r;
    }
    setenv("PANEL_ROOT", root.path().c_str(), 1);
    root.mkdirs("/var/tmp");
}

BoardRoot::~BoardRoot()
{
    if (had_root_)
        setenv("PANEL_ROOT", old_root_.c_str(), 1);
    else
        unsetenv("PANEL_ROOT");
}

void BoardRoot::tool(const std::string &board_path, int status, const std::string &extra) const
{
    // Only the last path component names the record, so tools of one file name in different
    // folders share it.
    std::string name = board_path.substr(board_path.rfind('/') + 1);
    std::ostringstream s;
    s << "#!/bin/sh\nf='" << root.path() << "/var/tmp/" << name << ".args'\n"
      << "for a in \"$@\"; do echo \"[$a]\" >> \"$f\"; done\necho -- >> \"$f\"\n"
      << extra << "\nexit " << status << "\n";
    root.write(board_path, s.str());
    chmod((root.path() + board_path).c_str(), 0755);
}

std::vector<std::string> BoardRoot::args(const std::string &name) const
{
    // Calls follow one another in a flat list: one call with a and b gives "[a]", "[b]", "--".
    std::vector<std::string> out;
    std::string path = "/var/tmp/" + name + ".args";
    if (!root.exists(path))
        return out;
    std::istringstream in(root.read(path));
    std::string line;
    while (std::getline(in, line))
        out.push_back(line);
    return out;
}

bool BoardRoot::called(const std::string &name) const { return root.exists("/var/tmp/" + name + ".args"); }

} // namespace service_kit
