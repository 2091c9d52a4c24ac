// A board root with a data tree for the project store tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/support.h"
#include "tests/zekmain/support/file_kit.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/system/zek_sys.h"

namespace proj_kit {

inline constexpr const char *DATA = "/mnt/data/user/root/";

// The 50-byte info file of a project or EDL: the name (up to 8) at 0, the
// comment (up to 40) at 9, zeros elsewhere.
inline std::string info_record(const std::string &name, const std::string &comment)
{
    std::string b(50, '\0');
    b.replace(0, std::min<size_t>(8, name.size()), name.substr(0, 8));
    b.replace(9, std::min<size_t>(40, comment.size()), comment.substr(0, 40));
    return b;
}

struct DataTree {
    testsupport::TempRoot root;
    char saved_data_dir[256];
    DataTree()
    {
        setenv("PANEL_ROOT", root.path().c_str(), 1);
        std::memcpy(saved_data_dir, g_zek_data_dir, sizeof(saved_data_dir));
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", DATA);
        root.mkdirs(std::string(DATA) + "PROJ");
        file_kit::link_tools(root, {"/bin/rm", "/bin/cp", "/bin/mv", "/bin/tar", "/bin/sync", "/bin/mkdir"});
        file_clr_cur_proj();
        file_clr_cur_edl();
        file_clr_mask_dir();
    }
    ~DataTree()
    {
        std::memcpy(g_zek_data_dir, saved_data_dir, sizeof(saved_data_dir));
        file_clr_cur_proj();
        file_clr_cur_edl();
        file_clr_mask_dir();
        unsetenv("PANEL_ROOT");
    }
    std::string data(const std::string &rel) const { return std::string(DATA) + rel; }
    std::string local(const std::string &rel) const { return root.at(data(rel)); }
    // A project with an info file, and EDLs with info files and images.
    void project(const std::string &name, const std::string &comment = "") const
    {
        root.write(data("PROJ/" + name + "/projinf"), info_record(name, comment));
    }
    void edl(const std::string &proj, const std::string &name, const std::string &comment = "",
             bool image = true) const
    {
        root.write(data("PROJ/" + proj + "/" + name + "/edlinf"), info_record(name, comment));
        if (image)
            root.write(data("PROJ/" + proj + "/" + name + "/internal_edl"), std::string(36, '\0'));
    }
};

} // namespace proj_kit
