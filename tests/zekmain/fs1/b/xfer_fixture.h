// The file console set up for the project screens, with the real tools
// linked below the board root and helpers for projects and archives.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/zekmain/fs1/c/file_cons_fixture.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/key_common/keycode.h"

namespace fs1b {

inline constexpr const char *ROOT_DATA = "/mnt/data/user/root/";

class ProjFixture : public fs1c::FileConsFixture {
protected:
    void SetUp() override
    {
        fs1c::FileConsFixture::SetUp();
        for (const char *tool : {"/bin/rm", "/bin/cp", "/bin/mv", "/bin/tar", "/bin/mkdir", "/bin/gzip"}) {
            std::string real = tool;
            if (access(real.c_str(), X_OK) != 0)
                real = "/usr" + real;
            symlink(real.c_str(), root.at(tool).c_str());
        }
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
        fs1c::FileConsFixture::TearDown();
    }
    static std::string data(const std::string &rel) { return std::string(ROOT_DATA) + rel; }
    std::string local(const std::string &board) const { return root.at(board); }
    static std::string info(const std::string &name, const std::string &comment)
    {
        std::string b(50, '\0');
        b.replace(0, std::min<size_t>(8, name.size()), name.substr(0, 8));
        b.replace(9, std::min<size_t>(40, comment.size()), comment.substr(0, 40));
        return b;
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
    int scan_as(const char *dir, int list_type, int file_type)
    {
        File_Disp_Dir.type = list_type;
        if (floReqScanDir(FLO_KEY_DIR_SCAN, dir, file_type) != FloReqOk)
            return -1;
        std::vector<uint16_t> ks = keys();
        if (ks.size() != 1 || ks[0] != FLO_KEY_DIR_SCAN)
            return -1;
        int err = 0;
        return file_scan_dir(FLO_KEY_DIR_SCAN, &err, FloFileTypeDir);
    }
    static int step() { return keycode_get_dlg_step(); }
    static int mode() { return keycode_get_dlg_mode(); }
};

} // namespace fs1b
