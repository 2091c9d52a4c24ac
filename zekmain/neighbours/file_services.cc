// Stand-ins for the editor's file subsystem, used until it is built: the
// tolm link is drained, no scan is requested, no project is current. Weak,
// so that the real functions take their place when they are linked in.
#include "zekmain/neighbours/file_services.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "common/panel_env.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/system/zek_sys.h"

#include "zekmain/netif/pcl.h"
#include "zekmain/neighbours/stand_in_trace.h"

// Answers the editor's file calls from fixed values and from g_stand_in, which also holds the
// current project and EDL pointers that file_set_cur_proj_edl fills. Three functions do more than
// that: one empties the link descriptor, one creates the auto-record log directory, and one
// composes EDL paths. Both path builders start from g_zek_data_dir, or from "./" when it is empty.
#define STAND_IN __attribute__((weak))

STAND_IN void floTolmInit() {}
STAND_IN int floTolmReceive()
{
    if (g_zek_if_tolm_fd < 0)
        return -1;
    unsigned char buf[1024];
    ssize_t n = read(g_zek_if_tolm_fd, buf, sizeof(buf));
    // Zero is end of file and a negative count an error. Either one closes the descriptor and
    // stores -1, so later calls stop at the test above instead of reading a number the system may
    // have given to another file.
    if (n <= 0) {
        close(g_zek_if_tolm_fd);
        g_zek_if_tolm_fd = -1;
        return -1;
    }
    return 0;
}
STAND_IN int floReqScanDir(unsigned code, const char *path, int kind)
{
    stand_in_note("floReqScanDir 0x%04x %s %d", code, path, kind);
    return g_stand_in.scan_request;
}
STAND_IN int file_init_scan() { return 1; }
STAND_IN void file_init_scan_err() {}
STAND_IN const char *file_get_cur_proj() { return g_stand_in.cur_proj; }
STAND_IN const char *file_get_cur_edl() { return g_stand_in.cur_edl; }
STAND_IN void file_clr_cur_proj() { g_stand_in.cur_proj = ""; }
// The auto-record log directory of the work directories, and its log.
STAND_IN void file_make_work_dir()
{
    std::string dir = g_zek_data_dir[0] != 0 ? g_zek_data_dir : "./";
    // back() needs a non-empty string, which the "./" fallback guarantees.
    if (dir.back() != '/')
        dir += '/';
    dir += std::string(g_zek_log_dir) + g_zek_autorec_log_dir;
    std::error_code ec;
    // Missing parents are created too, and a directory that already exists is no error. Passing ec
    // keeps a failure from throwing, so the log is still set up below.
    std::filesystem::create_directories(panel_path(dir), ec);
    if (ec)
        fprintf(stderr, "%s: mkdir(%s) errno=%d.\n", "file_make_work_dir", dir.c_str(), ec.value());
    auto_rec_make_log(dir.c_str());
}
STAND_IN void file_make_edl_path(char *out, unsigned long size, const char *project, const char *edl)
{
    if (out == nullptr || size == 0)
        return;
    std::string dir = g_zek_data_dir[0] != 0 ? g_zek_data_dir : "./";
    if (dir.back() != '/')
        dir += '/';
    // A null name becomes empty text, and a long path is cut to size bytes with its terminator.
    // With data directory "/d", top directory "p/", project "A" and EDL "B", the result is
    // "/d/p/A/B/".
    snprintf(out, size, "%s%s%s/%s/", dir.c_str(), g_zek_proj_top_dir, project ? project : "", edl ? edl : "");
}
STAND_IN void file_add_ctrl_char_path() {}
STAND_IN void proj_edl_set_ret_ctrl(int) {}
STAND_IN int proj_edl_scan_list() { return -1; }
STAND_IN void keycode_file_mod_init() {}
STAND_IN void keycode_file_mod(unsigned short k, int m, int c)
{
    stand_in_note("keycode_file_mod 0x%04x %d %d", k, m, c);
    fprintf(stderr, "%s: key 0x%04x, dialog %d, cont %d\n", "keycode_file_mod", k, m, c);
}
STAND_IN void keycode_file_mod_post_disp() {}
STAND_IN void reg_rcv_store(const void *) { stand_in_note("reg_rcv_store"); }
STAND_IN void reg_rcv_recall(const void *) { stand_in_note("reg_rcv_recall"); }
STAND_IN void reg_rcv_delete(const void *) { stand_in_note("reg_rcv_delete"); }
STAND_IN void reg_rcv_regnum(int len, const unsigned char *) { stand_in_note("reg_rcv_regnum %d", len); }
STAND_IN int file_make_def_proj()
{
    stand_in_note("file_make_def_proj");
    return g_stand_in.make_def_proj;
}
STAND_IN int file_chk_exist_proj() { return 1; }
// The names are kept here until the file subsystem keeps them itself.
STAND_IN void file_set_cur_proj_edl(const char *project, const char *edl)
{
    // Static storage keeps the text alive after the return, because g_stand_in holds only pointers
    // into it. The next call may invalidate pointers handed out earlier.
    static std::string proj, edl_name;
    proj = project ? project : "";
    edl_name = edl ? edl : "";
    g_stand_in.cur_proj = proj.c_str();
    g_stand_in.cur_edl = edl_name.c_str();
    stand_in_note("file_set_cur_proj_edl %s %s", g_stand_in.cur_proj, g_stand_in.cur_edl);
}
STAND_IN void file_set_order(int order) { stand_in_note("file_set_order %d", order); }
