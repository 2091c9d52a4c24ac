// The file console set up for the project screens, with the real tools
// linked below the board root and helpers for projects and archives.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/zekmain/support/proj_kit.h"
#include "tests/zekmain/support/file_cons_kit.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"

namespace proj_xfer_kit {

inline constexpr const char *ROOT_DATA = "/mnt/data/user/root/";

class ProjFixture : public file_cons_kit::FileConsFixture {
protected:
    void SetUp() override
    {
        file_cons_kit::FileConsFixture::SetUp();
        file_kit::link_tools(root, {"/bin/rm", "/bin/cp", "/bin/mv", "/bin/tar", "/bin/mkdir", "/bin/gzip"});
        root.mkdirs(std::string(ROOT_DATA) + "PROJ");
        root.mkdirs(std::string(ROOT_DATA) + "ZEKWORK");
        file_clr_cur_proj();
        file_clr_cur_edl();
        file_set_tmp_proj("\0\0\0\0\0\0\0\0");
        file_set_tmp_edl("\0\0\0\0\0\0\0\0");
        file_clr_mask_dir();
    }
    void TearDown() override
    {
        file_clr_cur_proj();
        file_clr_cur_edl();
        file_clr_mask_dir();
        file_cons_kit::FileConsFixture::TearDown();
    }
    static std::string data(const std::string &rel) { return std::string(ROOT_DATA) + rel; }
    std::string local(const std::string &board) const { return root.at(board); }
    static std::string info(const std::string &name, const std::string &comment)
    {
        return proj_kit::info_record(name, comment);
    }
    void project(const std::string &name, const std::string &comment = "") const
    {
        root.write(data("PROJ/" + name + "/projinf"), info(name, comment));
    }
    void edl(const std::string &proj, const std::string &name, const std::string &comment = "",
             const std::string &image = std::string(36, '\0')) const
    {
        root.write(data("PROJ/" + proj + "/" + name + "/edlinf"), info(name, comment));
        root.write(data("PROJ/" + proj + "/" + name + "/internal_edl"), image);
    }
    // Runs a real tool with the given arguments (no shell); true on status 0.
    static bool run(const std::vector<std::string> &args)
    {
        std::vector<const char *> argv;
        for (const std::string &a : args)
            argv.push_back(a.c_str());
        argv.push_back(nullptr);
        return file_run_argv(argv.data()) == 0;
    }
    // Names listed by "tar ztf" of a local archive.
    std::string tar_list(const std::string &local_archive) const
    {
        std::string out = root.at("/var/tmp/list.txt");
        const char *argv[] = {"/bin/tar", "ztf", local_archive.c_str(), nullptr};
        if (file_run_argv_out(argv, out.c_str()) != 0)
            return "<fail>";
        return root.read("/var/tmp/list.txt");
    }
    // A local directory scan of a board path as the given file type,
    // received into the list (list type: 0 directories, 1 files).
    int scan_as(const char *dir, int list_type, int file_type) { return scan(dir, list_type, FloFileTypeDir, file_type); }
    static int step() { return keycode_get_dlg_step(); }
    static int mode() { return keycode_get_dlg_mode(); }
};

} // namespace proj_xfer_kit
