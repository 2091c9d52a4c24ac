// The project and EDL store on the local disk: the current and chosen names,
// the path builders, the info files projinf and edlinf, the work tree, the
// existence checks, the default project, the list filters and file times,
// the copy of the live EDL back into its project and the post-processing of
// every project or EDL operation.
//
// Outside tools run without a shell (file_run_argv), every name one
// argument, and only on paths inside the data tree.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include "common/panel_env.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/file_utility/file_proj_int.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/list_operation/lo_paths.h"
#include "zekmain/lm/lm_jobs.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/file_utility/file_edl_io.h"
#include "zekmain/edit_console/lm_console/lm_result.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/system/zek_sys.h"

namespace {

// These four buffers are shared by the whole store. A name has at most 8 significant bytes with
// zeros behind them, and a zero first byte means no name is set; sync_proj and rcl_edl_pst_prc
// test exactly that before they touch the disk.
char File_Cur_Proj_Name[FILE_NAME_BUF];
char File_Cur_EDL_Name[FILE_NAME_BUF];
char File_Tmp_Proj_Name[FILE_NAME_BUF];
char File_Tmp_EDL_Name[FILE_NAME_BUF];
// Holds the caller's pointer, not a copy, so the string must stay valid until file_clr_mask_dir or
// the next set. nullptr means no entry is masked.
const char *pFile_Scan_Mask_Dir = nullptr;

constexpr const char *PROJ_INFO = "projinf";
constexpr const char *EDL_INFO = "edlinf";
constexpr const char *EDL_IMAGE = "internal_edl";
// Read size for an info file. The name sits in bytes 0-7 and the comment in bytes 9-48; the
// functions below rely on these offsets directly.
constexpr int INFO_SIZE = sizeof(_FileInfoRec);

// A null src leaves the old name in place; emptying a name takes the file_clr_ functions. dst must
// be FILE_NAME_BUF bytes long. A longer name is cut: "PROJECT01" is stored as "PROJECT0".
void set_name(char *dst, const char *src)
{
    if (!src)
        return;
    // Up to 8 bytes of the name, no further than its end; the rest zero.
    const size_t n = strnlen(src, 8);
    std::memcpy(dst, src, n);
    // Zeroing the tail ends the string and removes what an older, longer name left behind, for
    // instance when "AB" replaces "LONGNAME".
    std::memset(dst + n, 0, FILE_NAME_BUF - n);
}

std::string local(const std::string &board) { return panel_path(board); }

void sys_err(const char *word) { std::fprintf(stderr, "%s: %s\n", word, std::strerror(errno)); }

// Takes a board path and creates the file if it is missing, but not its directory. O_SYNC makes a
// write return only once the data has been handed to the storage, so a finished update is not left
// waiting in the cache.
int open_info(const char *path)
{
    char buf[FILE_PATH_BUF];
    return open(file_local_path(path, buf, sizeof(buf)), O_RDWR | O_CREAT | O_SYNC, 0664);
}

// Reads up to 40 comment bytes of an info file; 0 / -1 (fewer than 9 bytes).
int read_info_comment(const std::string &info_path, char *comment)
{
    char buf[FILE_PATH_BUF];
    int fd = open(file_local_path(info_path.c_str(), buf, sizeof(buf)), O_RDONLY);
    if (fd < 0)
        return -1;
    uint8_t bytes[INFO_SIZE];
    ssize_t n = read(fd, bytes, sizeof(bytes));
    close(fd);
    if (n < 0)
        return -1;
    // A short read is not an error by itself; file_parse_info decides from the byte count whether
    // a comment can be taken.
    return file_parse_info(bytes, static_cast<size_t>(n), comment);
}

// Rewrites the name bytes 0-7 of an info file.
int rewrite_info_name(const std::string &info_path, const char *name)
{
    int fd = open_info(info_path.c_str());
    if (fd < 0) {
        sys_err("open");
        return 0;
    }
    char bytes[8] = {};
    size_t len = std::strlen(name);
    // A name of 8 or more bytes fills the field without a terminator. A shorter one is copied with
    // its zero, and the initialiser supplies the rest: "ABC" copies 4 bytes and leaves 4 zeros.
    std::memcpy(bytes, name, len >= 8 ? 8 : len + 1);
    // Writing in place at offset 0 leaves byte 8 and the comment behind it untouched.
    ssize_t n = pwrite(fd, bytes, 8, 0);
    close(fd);
    if (n != 8) {
        sys_err("write");
        // The fallback writes a complete new record. No comment is passed, so the stored one
        // becomes empty in this case.
        return file_write_info_fresh(info_path.c_str(), name, nullptr);
    }
    return 1;
}

// Rewrites the comment bytes 9-48; a failure is reported (0).
int rewrite_info_comment(const std::string &info_path, const char *name, const char *comment)
{
    // No comment given means keep the stored one, which counts as success without opening the
    // file.
    if (!comment)
        return 1;
    int fd = open_info(info_path.c_str());
    if (fd < 0) {
        sys_err("open");
        return 0;
    }
    char head[9];
    // Probes that the first 9 bytes exist, so that the comment can be placed behind them. A new or
    // shorter file fails the probe and gets a complete record at the end of this function.
    ssize_t n = pread(fd, head, sizeof(head), 0);
    if (n == 9) {
        // The zero fill erases the remainder of a longer old comment. A comment of exactly 40
        // bytes is stored without a terminator; file_parse_info adds one when reading.
        char bytes[40] = {};
        std::memcpy(bytes, comment, strnlen(comment, sizeof(bytes)));
        ssize_t w = pwrite(fd, bytes, sizeof(bytes), 9);
        close(fd);
        if (w == static_cast<ssize_t>(sizeof(bytes)))
            return 1;
        sys_err("write");
    } else {
        close(fd);
    }
    // Reached after a short head as well as after a failed comment write, with the descriptor
    // already closed in both cases. The name is needed because the record is rebuilt from nothing.
    return file_write_info_fresh(info_path.c_str(), name, comment);
}

// One of the two resume names is enough. The post-processing functions below use this as their
// early exit.
bool resume_available() { return zek_ProjResumeGetProj() != nullptr || zek_ProjResumeGetEDL() != nullptr; }

// Compares as names are stored, so "PROJECT01" and "PROJECT02" count as the same. A null on either
// side is no match, which lets callers pass resume names without checking them first.
bool same8(const char *a, const char *b) { return a && b && std::strncmp(a, b, 8) == 0; }

bool mask_drops(const char *name)
{
    return pFile_Scan_Mask_Dir && std::strncmp(pFile_Scan_Mask_Dir, name, 8) == 0;
}

// The entry name of a directory path ending in "/".
std::string entry_name(const char *path)
{
    // Trailing slashes go first, otherwise the last component would come out empty: "/a/PROJ/"
    // gives "PROJ". A path without any slash is returned whole.
    std::string p = path;
    while (!p.empty() && p.back() == '/')
        p.pop_back();
    size_t s = p.rfind('/');
    return s == std::string::npos ? p : p.substr(s + 1);
}

} // namespace

// ---------------------------------------------------------------------------
// Name state
// ---------------------------------------------------------------------------
const char *file_get_cur_proj() { return File_Cur_Proj_Name; }
const char *file_get_cur_edl() { return File_Cur_EDL_Name; }
const char *file_get_tmp_proj() { return File_Tmp_Proj_Name; }
const char *file_get_tmp_edl() { return File_Tmp_EDL_Name; }
void file_set_cur_proj(const char *name) { set_name(File_Cur_Proj_Name, name); }
void file_set_cur_edl(const char *name) { set_name(File_Cur_EDL_Name, name); }
void file_set_tmp_proj(const char *name) { set_name(File_Tmp_Proj_Name, name); }
void file_set_tmp_edl(const char *name) { set_name(File_Tmp_EDL_Name, name); }
void file_clr_cur_proj() { std::memset(File_Cur_Proj_Name, 0, sizeof(File_Cur_Proj_Name)); }
void file_clr_cur_edl() { std::memset(File_Cur_EDL_Name, 0, sizeof(File_Cur_EDL_Name)); }
// Stores the pointer as it is. The masked name is then rejected by file_get_proj_info and
// file_get_edl_info until the mask is cleared.
void file_set_scan_mask_dir(const char *name) { pFile_Scan_Mask_Dir = name; }
void file_clr_mask_dir() { pFile_Scan_Mask_Dir = nullptr; }
const char *file_get_scan_mask_dir() { return pFile_Scan_Mask_Dir; }

// Start-up resume: both names at once, from any strings (cut to 8).
void file_set_cur_proj_edl(const char *project, const char *edl)
{
    // Clearing both first provides the terminator that strncpy leaves out for names of 8 or more
    // bytes. It also means a null argument empties the name here, whereas the single setters keep
    // the old one.
    file_clr_cur_proj();
    file_clr_cur_edl();
    if (project)
        std::strncpy(File_Cur_Proj_Name, project, 8);
    if (edl)
        std::strncpy(File_Cur_EDL_Name, edl, 8);
}

// ---------------------------------------------------------------------------
// Paths
// ---------------------------------------------------------------------------
void file_make_proj_path(char *out, const char *project)
{
    // out must hold FILE_PATH_BUF bytes. The result is a board path ending in "/", which still has
    // to go through local() or file_local_path() before a system call can use it.
    if (!out)
        return;
    std::snprintf(out, FILE_PATH_BUF, "%s%s%s/", lo_data_dir_board().c_str(), g_zek_proj_top_dir,
                  project ? project : "");
}

void file_make_edl_path(char *out, unsigned long size, const char *project, const char *edl)
{
    if (!out || size == 0)
        return;
    char proj[FILE_PATH_BUF];
    file_make_proj_path(proj, project);
    // snprintf returns the length it needed, not the length it wrote. With size 100, a path of 100
    // characters is stored as 99 and reported; the cut path stays in out and the caller gets no
    // error value.
    if (std::snprintf(out, size, "%s%s/", proj, edl ? edl : "") >= static_cast<int>(size))
        std::fprintf(stderr, "file_make_edl_path: path of [%s] cut to %lu bytes.\n", edl ? edl : "", size - 1);
}

void file_make_reg_path(char *out, const char *file)
{
    if (!out)
        return;
    char edl[FILE_PATH_BUF];
    // The register path follows the current names, so the project and EDL must be set before this
    // is called. A null file yields the EDL directory itself.
    file_make_edl_path(edl, sizeof(edl), File_Cur_Proj_Name, File_Cur_EDL_Name);
    std::snprintf(out, FILE_PATH_BUF, "%s%s", edl, file ? file : "");
}

// Paths no longer reach a shell: every tool gets its names as separate
// arguments, so nothing needs quoting here.
void file_add_ctrl_char_path(char *) {}

const char *file_local_path(const char *board_path, char *buf, size_t n) { return panel_path(board_path, buf, n); }

// Local form of the data directory, used by file_rm_r and sync_proj as the root that a target path
// has to lie inside.
const char *file_data_root(char *buf, size_t n)
{
    std::string d = lo_data_dir_board();
    return panel_path(d.c_str(), buf, n);
}

// ---------------------------------------------------------------------------
// Tools
// ---------------------------------------------------------------------------
int file_cmd_argv(const char *caller, const char *const argv[])
{
    // The joined line serves the error message alone. The tool receives argv unchanged, so a blank
    // inside a name does not split it.
    std::string line;
    for (int i = 0; argv && argv[i]; i++) {
        if (i)
            line += ' ';
        line += argv[i];
    }
    int status = 0;
    // Reset so that the message below cannot show an errno left by an earlier call.
    errno = 0;
    if (file_run_argv_status(argv, &status) < 0) {
        std::fprintf(stderr, "%s: system(%s) errno=%d\n", caller, line.c_str(), errno);
        return 0;
    }
    return 1;
}

// Removes a tree only if it lies below the data root or below /var/tmp. The checks use the local
// path, the same form that is handed to rm.
int file_rm_r(const char *caller, const char *board_path)
{
    char path[FILE_PATH_BUF];
    char root[FILE_PATH_BUF];
    file_local_path(board_path, path, sizeof(path));
    file_data_root(root, sizeof(root));
    char tmp[FILE_PATH_BUF];
    panel_path("/var/tmp/", tmp, sizeof(tmp));
    // Entries below the temporary directory may be removed, but the string "/var/tmp/" itself is
    // turned down.
    bool in_tmp = file_path_inside(tmp, path) && std::strcmp(board_path, "/var/tmp/") != 0;
    std::string p = path;
    // Both paths lose their trailing slashes so that "/x/data/" and "/x/data" compare equal in the
    // test for the root. The size check keeps a plain "/" from becoming empty.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    std::string r = root;
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    // p == r refuses the data root itself, which would otherwise take every project with it.
    if ((!file_path_inside(root, path) || p == r) && !in_tmp) {
        std::fprintf(stderr, "%s: refused to remove [%s]: outside the data tree\n", caller, board_path);
        return 0;
    }
    const char *argv[] = {"/bin/rm", "-r", p.c_str(), nullptr};
    return file_cmd_argv(caller, argv);
}

void file_sync_disks() { sync(); }

int file_system_cmd_exec(const char *command)
{
    // Split at blanks; each word one argument, absolute words resolved below
    // the board root; no shell and no wildcards.
    if (!command || !*command) {
        // No system call has failed at this point, so EINVAL is logged as a fixed value.
        std::fprintf(stderr, "%s: system(%s) errno=%d\n", "file_system_cmd_exec", command ? command : "", EINVAL);
        return 0;
    }
    std::string line = command;
    std::string words[64];
    std::string resolved[64];
    int n = 0;
    size_t pos = 0;
    // Stopping at 63 words keeps the last used argv index within the array, with room for the
    // closing null. Runs of blanks produce no empty words, because a word is stored only when end
    // lies beyond pos.
    while (pos < line.size() && n < 63) {
        while (pos < line.size() && line[pos] == ' ')
            pos++;
        size_t end = line.find(' ', pos);
        if (end == std::string::npos)
            end = line.size();
        if (end > pos)
            words[n++] = line.substr(pos, end - pos);
        pos = end;
    }
    const char *argv[65];
    for (int i = 0; i < n; i++) {
        // Word 0 is the program and keeps its path. For "/bin/cp /a b", "/bin/cp" and "b" pass
        // unchanged while "/a" goes through panel_path.
        resolved[i] = (i > 0 && words[i][0] == '/') ? panel_path(words[i]) : words[i];
        // argv points into resolved, so those strings must not change or go away before the tool
        // has run.
        argv[i] = resolved[i].c_str();
    }
    argv[n] = nullptr;
    int status = 0;
    errno = 0;
    // A command made up of blanks gives n == 0 and fails here without starting anything.
    if (n == 0 || file_run_argv_status(argv, &status) < 0) {
        std::fprintf(stderr, "%s: system(%s) errno=%d\n", "file_system_cmd_exec", command, errno);
        return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Work tree and checks
// ---------------------------------------------------------------------------
int make_sys_dir(const char *path)
{
    char buf[FILE_PATH_BUF];
    const char *p = file_local_path(path, buf, sizeof(buf));
    struct stat st;
    // An existing directory counts as success, so repeated calls do no harm. If the path is some
    // other kind of file, mkdir below fails and 0 is returned.
    if (stat(p, &st) == 0 && S_ISDIR(st.st_mode))
        return 1;
    if (mkdir(p, 0775) == 0) {
        // The umask may have taken bits away from the mode given to mkdir; chmod sets the full
        // 0775.
        chmod(p, 0775);
        return 1;
    }
    sys_err("mkdir");
    return 0;
}

int file_make_work_dir()
{
    std::string d = lo_data_dir_board();
    std::string work = d + g_zek_ui_if_work_dir;
    // make_sys_dir creates one level only, so the work directory must exist before its register
    // directories. This is the one failure that ends the function with 0; later ones are logged by
    // make_sys_dir and the work goes on.
    if (!make_sys_dir(work.c_str()))
        return 0;
    for (const char *sub : {"REG_CUR/", "REG_NEW/", "REG_SAVE/", "REG_LED/", "REG_LTED/", "REG_TMP/"})
        make_sys_dir((work + sub).c_str());
    std::string lm = d + g_zek_list_mng_dir;
    // The result file is set up only when its directory is there to hold it.
    if (make_sys_dir(lm.c_str()))
        lm_init_result_file(lm.c_str());
    // The log directory has to come before the auto-rec and pfmc directories, which are created
    // inside it.
    std::string log = d + g_zek_log_dir;
    make_sys_dir(log.c_str());
    std::string ar = log + g_zek_autorec_log_dir;
    if (make_sys_dir(ar.c_str()))
        auto_rec_make_log(ar.c_str());
    std::string pf = log + g_zek_pfmc_top_dir;
    if (make_sys_dir(pf.c_str()))
        for (const char *sub : {g_zek_pfmc_comm, g_zek_pfmc_ui, g_zek_pfmc_monsel_ui, g_zek_pfmc_scrpad_ui})
            make_sys_dir((pf + sub).c_str());
    return 1;
}

// REG_NEW, REG_SAVE and REG_TMP are not cleared here. rcl_edl_pst_prc calls this after a recall,
// whether or not the recall succeeded.
int file_init_work_dir()
{
    // Register directories are named relative to the work tree.
    for (const char *sub : {"REG_CUR/", "REG_LED/", "REG_LTED/"})
        reg_file_del(sub, 7);
    return 1;
}

int file_chk_exist_proj()
{
    std::string top = lo_data_dir_board() + g_zek_proj_top_dir;
    DIR *d = opendir(local(top).c_str());
    // A top directory that cannot be opened yields 1, the same as a project found. A result of 0
    // therefore means the directory was read and held no usable project.
    if (!d)
        return 1;
    int found = 0;
    while (struct dirent *e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        std::string path = top + e->d_name + "/";
        _FloDirItem item{};
        std::snprintf(item.name, sizeof(item.name), "%.31s", e->d_name);
        // An entry counts when its projinf can be read and it is not masked; stray files and bare
        // directories are passed over. The first hit ends the search.
        if (file_get_proj_info(path.c_str(), &item)) {
            found = 1;
            break;
        }
    }
    closedir(d);
    return found;
}

int file_chk_exist_edl(const char *project, const char *edl)
{
    if (!project || !edl || !*project || !*edl)
        return 0;
    char path[FILE_PATH_BUF];
    file_make_edl_path(path, sizeof(path), project, edl);
    // The test is for a readable image, not for the directory. An EDL that has its edlinf but no
    // internal_edl yet is reported as not existing.
    std::string p = local(std::string(path) + EDL_IMAGE);
    FILE *f = std::fopen(p.c_str(), "rb");
    if (!f)
        return 0;
    std::fclose(f);
    return 1;
}

int file_make_def_proj(const char *project, const char *edl)
{
    std::string top = lo_data_dir_board() + g_zek_proj_top_dir;
    // The levels are made from the top down. This one is created even when the names turn out to
    // be null and the function returns 0.
    if (!make_sys_dir(top.c_str()))
        return 0;
    if (!project || !edl)
        return 0;
    char proj[FILE_PATH_BUF];
    file_make_proj_path(proj, project);
    struct stat st;
    // Only a project directory that is missing gets a new projinf, so the comment of an existing
    // project survives.
    if (stat(local(proj).c_str(), &st) != 0) {
        if (!make_sys_dir(proj) || !new_proj_pst_prc(project, nullptr))
            return 0;
    }
    char edlp[FILE_PATH_BUF];
    file_make_edl_path(edlp, sizeof(edlp), project, edl);
    // An EDL directory already present is success and its content is left alone.
    if (stat(local(edlp).c_str(), &st) == 0)
        return 1;
    if (!make_sys_dir(edlp))
        return 0;
    // This writes edlinf only and no image, so file_chk_exist_edl still answers 0 until an image
    // has been put there, for example by sync_proj.
    return new_edl_pst_prc(project, edl, nullptr) ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Info files
// ---------------------------------------------------------------------------
int file_parse_info(const uint8_t *bytes, size_t length, char *comment)
{
    if (!bytes || !comment)
        return -1;
    // comment must hold 41 bytes. It is cleared before the length check, so a file that is too
    // short leaves an empty string and not old text.
    std::memset(comment, 0, 41);
    if (length < 9)
        return -1;
    // Bytes 0-8 come before the comment. A full 49-byte record gives 40 comment bytes, 20 bytes
    // give 11, and 9 bytes give an empty comment that still counts as success.
    size_t n = length - 9;
    if (n > 40)
        n = 40;
    std::memcpy(comment, bytes + 9, n);
    comment[40] = 0;
    return 0;
}

int file_write_info_fresh(const char *info_path, const char *name, const char *comment)
{
    int fd = open_info(info_path);
    if (fd < 0) {
        sys_err("open");
        return 0;
    }
    int ok = 1;
    struct stat st;
    // Old content is cut off first, so nothing beyond the new record can remain. If the size
    // cannot be read or the cut fails, the write is skipped, but the descriptor is still closed.
    if (fstat(fd, &st) != 0) {
        sys_err("fstat");
        ok = 0;
    } else if (st.st_size != 0 && ftruncate(fd, 0) != 0) {
        sys_err("ftruncate");
        ok = 0;
    }
    // Zero-initialised so that unused bytes reach the disk as zeros. A name of 8 or a comment of
    // 40 bytes fills its field without a terminator.
    _FileInfoRec rec{};
    if (name)
        std::strncpy(rec.name, name, 8);
    if (comment)
        std::strncpy(rec.comment, comment, 40);
    if (ok && write(fd, &rec, sizeof(rec)) != static_cast<ssize_t>(sizeof(rec))) {
        sys_err("write");
        ok = 0;
    }
    close(fd);
    return ok;
}

int file_get_proj_comment(const char *path, char *comment)
{
    if (!path || !comment)
        return 0;
    // The file name is appended directly, so path must end in "/". The reader's 0 / -1 becomes the
    // 1 / 0 used by the public functions.
    return read_info_comment(std::string(path) + PROJ_INFO, comment) == 0 ? 1 : 0;
}

int file_get_edl_comment(const char *path, char *comment)
{
    if (!path || !comment)
        return 0;
    return read_info_comment(std::string(path) + EDL_INFO, comment) == 0 ? 1 : 0;
}

int file_get_edl_cnt(const char *path, int32_t *out)
{
    if (!path || !out)
        return 0;
    DIR *d = opendir(local(path).c_str());
    if (!d)
        return 0;
    int32_t n = 0;
    while (struct dirent *e = readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, ".."))
            continue;
        char comment[41];
        std::string sub = std::string(path) + e->d_name + "/";
        // A directory entry counts as an EDL when it contains a usable edlinf. The project's own
        // projinf drops out by itself, since "projinf/edlinf" cannot be opened.
        if (file_get_edl_comment(sub.c_str(), comment))
            n++;
    }
    closedir(d);
    *out = n;
    return 1;
}

int file_get_edit_cnt(const char *path, int32_t *out)
{
    // The result is 1 on every path. An image that is missing or unreadable shows up as a count of
    // 0, not as an error.
    if (!out)
        return 1;
    *out = 0;
    if (!path)
        return 1;
    FILE *f = std::fopen(local(path).c_str(), "rb");
    if (!f)
        return 1;
    *out = lm_countEdit_EDLimage(f);
    std::fclose(f);
    return 1;
}

int file_get_proj_info(const char *path, _FloDirItem *item)
{
    if (!path || !item)
        return 0;
    if (!file_get_proj_comment(path, item->comment))
        return 0;
    int32_t n = 0;
    if (!file_get_edl_cnt(path, &n))
        return 0;
    item->num = n;
    // A name already filled in by the caller takes priority; otherwise it comes from the last path
    // component. The mask is checked last, so comment and num are already set even when 0 is
    // returned for a masked entry.
    std::string name = item->name[0] ? std::string(item->name) : entry_name(path);
    return mask_drops(name.c_str()) ? 0 : 1;
}

int file_get_edl_info(const char *path, _FloDirItem *item)
{
    if (!path || !item)
        return 0;
    if (!file_get_edl_comment(path, item->comment))
        return 0;
    std::string image = std::string(path) + EDL_IMAGE;
    int32_t n = 0;
    // The return value tells nothing, because it is always 1. A missing image is caught by
    // file_get_time below, so an EDL needs both its edlinf and its image to be listed.
    file_get_edit_cnt(image.c_str(), &n);
    item->num = n;
    if (!file_get_time(image.c_str(), item->time))
        return 0;
    std::string name = item->name[0] ? std::string(item->name) : entry_name(path);
    return mask_drops(name.c_str()) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// File times
// ---------------------------------------------------------------------------
namespace {

// The status of a file, read through a descriptor; a failure is logged
// under fn.
bool stat_file(const char *fn, const char *path, struct stat *st)
{
    // Opening for reading means that a file without read permission fails here, although its
    // status alone could have been fetched.
    int fd = open(local(path).c_str(), O_RDONLY);
    if (fd < 0) {
        std::fprintf(stderr, "[%s]:open %s err\n", fn, path);
        return false;
    }
    int rc = fstat(fd, st);
    close(fd);
    if (rc != 0) {
        std::fprintf(stderr, "[%s]:fstat err\n", fn);
        return false;
    }
    return true;
}

} // namespace

int file_get_time(const char *path, char *out)
{
    static const char *fn = "file_get_time";
    if (!path || !out) {
        std::fprintf(stderr, "[%s]:file:%p/time:%p\n", fn, static_cast<const void *>(path), static_cast<void *>(out));
        return 0;
    }
    struct stat st;
    if (!stat_file(fn, path, &st))
        return 0;
    struct tm tmv;
    localtime_r(&st.st_mtime, &tmv);
    char text[64];
    // Local time of the last change, as YYYY/MM/DD HH:MM, which is 16 characters. out therefore
    // needs 17 bytes; the larger text buffer takes odd values before the cut.
    std::snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d", tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday,
                  tmv.tm_hour, tmv.tm_min);
    std::snprintf(out, 17, "%.16s", text);
    return 1;
}

int file_set_time(const char *src, const char *dst)
{
    static const char *fn = "file_set_time";
    if (!src || !dst) {
        std::fprintf(stderr, "[%s]:src:%p/dst:%p\n", fn, static_cast<const void *>(src), static_cast<const void *>(dst));
        return 0;
    }
    struct stat st;
    if (!stat_file(fn, src, &st))
        return 0;
    struct tm tmv;
    if (!localtime_r(&st.st_mtime, &tmv)) {
        std::fprintf(stderr, "[%s]:localtime err\n", fn);
        return 0;
    }
    // localtime_r also fills in the daylight-saving flag, so mktime arrives back at the same
    // second, even in an hour that occurs twice.
    time_t mod = mktime(&tmv);
    if (mod == static_cast<time_t>(-1)) {
        std::fprintf(stderr, "[%s]:mod:%ld/ac:%ld\n", fn, static_cast<long>(mod), static_cast<long>(mod));
        return 0;
    }
    struct utimbuf ub;
    ub.actime = mod;
    ub.modtime = mod;
    // Access and change time both take the source's change time, in whole seconds. The destination
    // must already exist, as utime does not create it.
    if (utime(local(dst).c_str(), &ub) != 0) {
        std::fprintf(stderr, "[%s]:utime errno:%d\n", fn, errno);
        return 0;
    }
    return 1;
}

int file_set_edl_time(const char *srcproj, const char *srcedl, const char *dstproj, const char *dstedl)
{
    static const char *fn = "file_set_edl_time";
    if (!srcproj || !srcedl) {
        std::fprintf(stderr, "[%s]:src proj = %p/edl = %p\n", fn, static_cast<const void *>(srcproj),
                     static_cast<const void *>(srcedl));
        return 0;
    }
    if (!dstproj || !dstedl) {
        std::fprintf(stderr, "[%s]:dst proj = %p/edl = %p\n", fn, static_cast<const void *>(dstproj),
                     static_cast<const void *>(dstedl));
        return 0;
    }
    char s[FILE_PATH_BUF], d[FILE_PATH_BUF];
    file_make_edl_path(s, sizeof(s), srcproj, srcedl);
    file_make_edl_path(d, sizeof(d), dstproj, dstedl);
    if (!*s || !*d) {
        std::fprintf(stderr, "[%s]:src path = [%s]/dst path = [%s]\n", fn, s, d);
        return 0;
    }
    // The time is carried between the two images; the edlinf files keep their own.
    std::string sp = std::string(s) + EDL_IMAGE;
    std::string dp = std::string(d) + EDL_IMAGE;
    return file_set_time(sp.c_str(), dp.c_str());
}

// ---------------------------------------------------------------------------
// Live EDL and project
// ---------------------------------------------------------------------------
int sync_proj()
{
    if (!File_Cur_Proj_Name[0] || !File_Cur_EDL_Name[0])
        return 0;
    char edl[FILE_PATH_BUF];
    file_make_edl_path(edl, sizeof(edl), File_Cur_Proj_Name, File_Cur_EDL_Name);
    // The live EDL is the numbered slot in the data directory: with curNo 2 the source is
    // internal_edl.2. It is copied over the unnumbered image in the EDL directory.
    std::string src = local(lo_data_dir_board() + EDL_IMAGE + "." + std::to_string(g_loIntBackupInfo.curNo));
    std::string dst = local(std::string(edl) + EDL_IMAGE);
    char root[FILE_PATH_BUF];
    file_data_root(root, sizeof(root));
    // The destination is built from the current names, so it is checked against the data root
    // before cp may overwrite anything.
    if (!file_path_inside(root, dst.c_str())) {
        std::fprintf(stderr, "%s: refused: [%s] outside the data tree\n", "sync_proj", dst.c_str());
        return 0;
    }
    // -p keeps the slot's change time, so the list shows when the EDL was last changed and not
    // when it was copied back.
    const char *argv[] = {"/bin/cp", "-p", src.c_str(), dst.c_str(), nullptr};
    return file_cmd_argv("sync_proj", argv);
}

int rcl_edl_pst_prc()
{
    if (!File_Cur_Proj_Name[0] || !File_Cur_EDL_Name[0])
        return -1;
    char edl[FILE_PATH_BUF];
    file_make_edl_path(edl, sizeof(edl), File_Cur_Proj_Name, File_Cur_EDL_Name);
    std::string image = std::string(edl) + EDL_IMAGE;
    int result = 0;
    // The open only tests whether the project holds an image. Without one, lo_intReinit gets
    // nullptr in place of a path.
    FILE *f = std::fopen(local(image).c_str(), "rb");
    int rc;
    if (f) {
        std::fclose(f);
        rc = lo_intReinit(image.c_str());
    } else {
        rc = lo_intReinit(nullptr);
    }
    if (rc != 0) {
        result = -1;
    } else {
        // curNo is read after lo_intReinit, so this names the slot in use from then on. It takes
        // over the image's time, the reverse direction of the cp -p in sync_proj.
        std::string slot = lo_data_dir_board() + EDL_IMAGE + "." + std::to_string(g_loIntBackupInfo.curNo);
        if (f)
            file_set_time(image.c_str(), slot.c_str());
        // When this returns 0, the registers are cleaned up and initialised a second time, and the
        // second result is the one that counts.
        result = lo_intRegInit(edl);
        if (result == 0) {
            lo_clean_up_reg(edl);
            result = lo_intRegInit(edl);
        }
    }
    file_init_work_dir();
    // The resume record is written only after a complete recall; a failed one leaves the previous
    // record as it was.
    if (result == 0)
        zekProjResumeWrite(File_Cur_Proj_Name, File_Cur_EDL_Name);
    return result;
}

// ---------------------------------------------------------------------------
// Post-processing
// ---------------------------------------------------------------------------
int new_proj_pst_prc(const char *project, const char *comment)
{
    if (!project)
        return 0;
    char proj[FILE_PATH_BUF];
    file_make_proj_path(proj, project);
    // The project directory must exist by now, because open_info creates the file but no
    // directory. A null comment is stored as an empty one.
    std::string info = std::string(proj) + PROJ_INFO;
    return file_write_info_fresh(info.c_str(), project, comment);
}

int new_edl_pst_prc(const char *project, const char *edl, const char *comment)
{
    if (!project || !edl)
        return 0;
    char path[FILE_PATH_BUF];
    file_make_edl_path(path, sizeof(path), project, edl);
    std::string info = std::string(path) + EDL_INFO;
    return file_write_info_fresh(info.c_str(), edl, comment);
}

int del_proj_pst_prc(const char *project)
{
    if (!resume_available())
        return 1;
    // The resume record must not point to a project that is gone. Records for other projects stay.
    if (same8(zek_ProjResumeGetProj(), project))
        zekProjResumeCler();
    return 1;
}

int del_edl_pst_prc(const char *project, const char *edl)
{
    if (!resume_available())
        return 1;
    // Both names must match, so deleting a different EDL of the same project keeps the record.
    if (same8(zek_ProjResumeGetProj(), project) && same8(zek_ProjResumeGetEDL(), edl))
        zekProjResumeCler();
    return 1;
}

int rename_proj_pst_prc(const char *old_name, const char *new_name)
{
    if (!resume_available() || !new_name)
        return 1;
    if (same8(zek_ProjResumeGetProj(), old_name))
        zekProjResumeCler();
    char proj[FILE_PATH_BUF];
    // The path uses the new name, so the directory must already have been renamed. Only the name
    // bytes in projinf change and the comment stays.
    file_make_proj_path(proj, new_name);
    return rewrite_info_name(std::string(proj) + PROJ_INFO, new_name);
}

int rename_edl_pst_prc(const char *project, const char *old_name, const char *new_name)
{
    if (!resume_available() || !new_name)
        return 1;
    if (same8(zek_ProjResumeGetProj(), project) && same8(zek_ProjResumeGetEDL(), old_name))
        zekProjResumeCler();
    char path[FILE_PATH_BUF];
    // As with projects, the EDL directory must already carry the new name when this runs.
    file_make_edl_path(path, sizeof(path), project, new_name);
    return rewrite_info_name(std::string(path) + EDL_INFO, new_name);
}

int comment_write_proj(const char *project, const char *comment)
{
    if (!project)
        return 0;
    char proj[FILE_PATH_BUF];
    file_make_proj_path(proj, project);
    // A null comment reaches rewrite_info_comment as "keep" and gives 1. The project name is
    // passed along for the case where the record has to be rebuilt.
    return rewrite_info_comment(std::string(proj) + PROJ_INFO, project, comment);
}

int comment_write_edl(const char *project, const char *edl, const char *comment)
{
    if (!project || !edl)
        return 0;
    char path[FILE_PATH_BUF];
    file_make_edl_path(path, sizeof(path), project, edl);
    return rewrite_info_comment(std::string(path) + EDL_INFO, edl, comment);
}

int move_edl_pst_prc(const char *edl, const char *src_project, const char *dst_project)
{
    if (!resume_available())
        return 1;
    // A match in the source project means the EDL has left that place; a match in the destination
    // means the record names the spot where the moved EDL now lies. Either way the record is
    // cleared.
    if (same8(zek_ProjResumeGetEDL(), edl) &&
        (same8(zek_ProjResumeGetProj(), src_project) || same8(zek_ProjResumeGetProj(), dst_project)))
        zekProjResumeCler();
    return 1;
}

int copy_edl_pst_prc(const char *edl, const char *src_project, const char *dst_project)
{
    (void)src_project;
    if (!resume_available())
        return 1;
    // A copy leaves the source as it was, so only a record naming the destination is cleared.
    if (same8(zek_ProjResumeGetEDL(), edl) && same8(zek_ProjResumeGetProj(), dst_project))
        zekProjResumeCler();
    return 1;
}
