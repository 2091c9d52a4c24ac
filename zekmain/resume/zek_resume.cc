// Resume files of the editor.
#include "zekmain/resume/zek_resume.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

namespace {

_ZekResumeData rsm_image;
bool rsm_mapped = false;
_ZEK_PROJ_RSM proj_image;
bool proj_mapped = false;

std::string board(const std::string &p) { return panel_path(p); }
std::string rsm_path() { return board(std::string(g_zek_data_dir) + "/" + ZEK_RESUME_FILE); }
std::string proj_path() { return board(std::string(g_zek_data_dir) + ZEK_PROJ_RESUME_FILE); }
std::string system_dir() { return board(std::string(g_zek_data_dir) + g_zek_system_dir); }

// Writes the bytes to "<path>.tmp", synchronises it, renames it over the
// path and synchronises the folder. 0, or -1 with errno set.
int write_replace(const std::string &path, const void *data, size_t size)
{
    std::string tmp = path + ".tmp";
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0664);
    if (fd < 0)
        return -1;
    const uint8_t *p = static_cast<const uint8_t *>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, p + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int e = errno;
            close(fd);
            unlink(tmp.c_str());
            errno = e;
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    if (fsync(fd) < 0) {
        int e = errno;
        close(fd);
        unlink(tmp.c_str());
        errno = e;
        return -1;
    }
    close(fd);
    if (rename(tmp.c_str(), path.c_str()) < 0) {
        int e = errno;
        unlink(tmp.c_str());
        errno = e;
        return -1;
    }
    std::string dir = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    int dfd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        close(dfd);
    }
    return 0;
}

// Writes the held resume image through; a failure drops it.
void rsm_write_through()
{
    if (!rsm_mapped)
        return;
    if (write_replace(rsm_path(), &rsm_image, sizeof(rsm_image)) < 0) {
        perror("msync: ");
        rsm_mapped = false;
    }
    sync();
}

int proj_write_through()
{
    if (!proj_mapped)
        return -1;
    int r = 0;
    if (write_replace(proj_path(), &proj_image, sizeof(proj_image)) < 0) {
        perror("msync: ");
        proj_mapped = false;
        r = -1;
    }
    sync();
    return r;
}

int read_all(int fd, void *data, size_t size)
{
    uint8_t *p = static_cast<uint8_t *>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, p + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        done += static_cast<size_t>(n);
    }
    return 0;
}

void fail(int fd, const char *message)
{
    if (message)
        perror(message);
    if (fd >= 0)
        close(fd);
    rsm_mapped = false;
    g_zek_system_error |= ZEK_SYSERR_RESUME;
}

// Names of the project record end within their 9 bytes whatever the file held.
void terminate_names(_ZEK_PROJ_RSM *r)
{
    r->proj[8] = 0;
    r->edl[8] = 0;
}

// The project record being built before it is in use.
_ZEK_PROJ_RSM proj_new;
bool proj_new_written = false;

int one_byte_read(const char *folder, const char *name, const char *func, void (*consumer)(int))
{
    std::string path = std::string(folder) + name;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    int c = fgetc(f);
    fclose(f);
    if (c == EOF) {
        fprintf(stderr, "[%s]:fgetc is eof (%d)\n", func, c);
        return -1;
    }
    consumer(c);
    return 0;
}

void one_byte_write(const char *name, const char *func, int value)
{
    if (value < 0 || value >= 4) {
        fprintf(stderr, "[%s] argOrder = %d\n", func, value);
        return;
    }
    std::string path = system_dir() + name;
    uint8_t b = static_cast<uint8_t>(value);
    // Written through a side file as well: the old byte stays until the new
    // one is complete.
    if (write_replace(path, &b, 1) < 0) {
        fprintf(stderr, "[%s] fp is null (%s)\n", func, path.c_str());
        return;
    }
}

bool folder_has_entries(const std::string &path, bool *exists)
{
    DIR *d = opendir(path.c_str());
    *exists = d != nullptr;
    if (!d)
        return false;
    bool any = false;
    while (struct dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) {
            any = true;
            break;
        }
    }
    closedir(d);
    return any;
}

} // namespace

// ---- resume file -----------------------------------------------------------

int rsm_fix_dir(const char *path)
{
    std::string p = board(path);
    DIR *d = opendir(p.c_str());
    if (d) {
        closedir(d);
        return 0;
    }
    return mkdir(p.c_str(), 0775) == 0 ? 0 : -1;
}

int rsm_create(int fd, long size)
{
    (void)size;
    rsm_image.version = ZEK_RESUME_VERSION;
    rsm_image.rate = g_zek_frame_rate;
    zek_setup_cpy_setup_data(&rsm_image.setup, zek_setup_get_cur_setup_data());
    zek_init_cpy_init_data(&rsm_image.init, zek_init_get_cur_init_data());
    zek_auxsetup_cpy_auxsetup_data(&rsm_image.auxsetup, zek_auxsetup_get_cur_auxsetup_data());
    if (write_replace(rsm_path(), &rsm_image, sizeof(rsm_image)) < 0) {
        fail(fd, "write: ");
        return -1;
    }
    if (fd >= 0)
        close(fd);
    rsm_mapped = true;
    return 0;
}

int rsm_restore(const _ZekResumeData *image)
{
    int stored = image->rate;
    zek_setup_cpy_setup_data(zek_setup_get_cur_setup_data(), &image->setup);
    zek_init_cpy_init_data(zek_init_get_cur_init_data(), &image->init);
    zek_auxsetup_cpy_auxsetup_data(zek_auxsetup_get_cur_auxsetup_data(), &image->auxsetup);
    zekSysSetFrameRate(g_zek_frame_rate);
    if (stored != g_zek_frame_rate) {
        g_zek_system_error |= ZEK_SYSERR_FRAME_RATE;
        return -1;
    }
    g_zek_system_error &= ~ZEK_SYSERR_FRAME_RATE;
    return 0;
}

int zekResumeRead()
{
    rsm_mapped = false;
    if (rsm_fix_dir(g_zek_data_dir) < 0)
        std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", ".");
    std::string path = rsm_path();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_SYNC, 0664);
    if (fd < 0) {
        fail(-1, "open: ");
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) < 0) {
        fail(fd, "fstat: ");
        return -1;
    }
    if (st.st_size == 0) {
        if (rsm_create(fd, 0) < 0)
            return -1;
    } else {
        uint32_t version = 0;
        bool valid = read_all(fd, &version, sizeof(version)) == 0 && version == ZEK_RESUME_VERSION &&
                     st.st_size == static_cast<off_t>(sizeof(_ZekResumeData));
        if (lseek(fd, 0, SEEK_SET) < 0) {
            fail(fd, "lseek: ");
            return -1;
        }
        _ZekResumeData image;
        if (valid && read_all(fd, &image, sizeof(image)) < 0) {
            fail(fd, "read: ");
            return -1;
        }
        if (!valid) {
            g_zek_system_error |= ZEK_SYSERR_RESUME;
            if (rsm_create(fd, static_cast<long>(st.st_size)) < 0)
                return -1;
        } else {
            close(fd);
            rsm_image = image;
            rsm_mapped = true;
        }
    }
    if (!rsm_mapped)
        return -1;
    rsm_restore(&rsm_image);
    // A rate no timecode type has still differs from the system's and
    // brings the frame-rate check; the image keeps a rate every type table
    // can be indexed with until that check writes it again.
    if (rsm_image.rate < 0 || rsm_image.rate > 4)
        rsm_image.rate = g_zek_frame_rate;
    return 0;
}

void zekResumeWriteSetup()
{
    if (!rsm_mapped)
        return;
    zek_setup_cpy_setup_data(&rsm_image.setup, zek_setup_get_cur_setup_data());
    rsm_write_through();
}

void zekResumeWriteInit()
{
    if (!rsm_mapped)
        return;
    zek_init_cpy_init_data(&rsm_image.init, zek_init_get_cur_init_data());
    rsm_write_through();
}

void zekResumeWriteAuxsetup()
{
    if (!rsm_mapped)
        return;
    zek_auxsetup_cpy_auxsetup_data(&rsm_image.auxsetup, zek_auxsetup_get_cur_auxsetup_data());
    rsm_write_through();
}

void zekResumeWriteFrameRate()
{
    if (!rsm_mapped)
        return;
    rsm_image.rate = g_zek_frame_rate;
    rsm_write_through();
}

const _ZekResumeData *zekResumeGetImage() { return rsm_mapped ? &rsm_image : nullptr; }

void zekResumeReset()
{
    rsm_mapped = false;
    proj_mapped = false;
}

// ---- project resume file -----------------------------------------------------

void proj_rsm_err(int fd, const char *message)
{
    if (fd >= 0)
        close(fd);
    if (message)
        perror(message);
    proj_mapped = false;
    g_zek_system_error |= ZEK_SYSERR_PROJ_RESUME;
    file_clr_cur_proj();
    file_clr_cur_edl();
}

int proj_rsm_make_new(int fd, long size, int with_default)
{
    (void)size;
    std::memset(&proj_new, 0, sizeof(proj_new));
    proj_new.version = ZEK_RESUME_VERSION;
    if (with_default == 1) {
        std::memcpy(proj_new.proj, "DEFAULT", 7);
        std::memcpy(proj_new.edl, "DEFAULT", 7);
    }
    if (write_replace(proj_path(), &proj_new, sizeof(proj_new)) < 0) {
        proj_rsm_err(fd, "write: ");
        return 0;
    }
    proj_new_written = true;
    return 1;
}

int zekProjResumeRestore()
{
    proj_mapped = false;
    proj_new_written = false;
    file_clr_cur_proj();
    file_clr_cur_edl();
    std::string path = proj_path();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_SYNC, 0664);
    if (fd < 0) {
        proj_rsm_err(-1, "open: ");
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) < 0) {
        proj_rsm_err(fd, "fstat: ");
        return -1;
    }
    bool file_valid = false;
    _ZEK_PROJ_RSM image{};
    if (st.st_size == 0) {
        int made = file_make_def_proj("DEFAULT", "DEFAULT") == 1 ? 1 : 0;
        if (proj_rsm_make_new(fd, 0, made) == 0) {
            g_zek_system_error |= ZEK_SYSERR_PROJ_RESUME;
            return -1;
        }
    } else {
        uint32_t version = 0;
        file_valid = read_all(fd, &version, sizeof(version)) == 0 && version == ZEK_RESUME_VERSION &&
                     st.st_size == static_cast<off_t>(sizeof(_ZEK_PROJ_RSM));
        if (file_valid) {
            if (lseek(fd, 0, SEEK_SET) < 0 || read_all(fd, &image, sizeof(image)) < 0)
                file_valid = false;
        }
        if (!file_valid && proj_rsm_make_new(fd, static_cast<long>(st.st_size), 0) == 0) {
            g_zek_system_error |= ZEK_SYSERR_PROJ_RESUME;
            return -1;
        }
    }
    if (lseek(fd, 0, SEEK_SET) < 0) {
        proj_rsm_err(fd, "lseek: ");
        return -1;
    }
    if (file_chk_exist_proj() == 0) {
        lo_intReinit(nullptr);
        int made = file_make_def_proj("DEFAULT", "DEFAULT") == 1 ? 1 : 0;
        if (proj_rsm_make_new(fd, 0, made) == 0) {
            g_zek_system_error |= ZEK_SYSERR_PROJ_RESUME;
            return -1;
        }
        file_valid = false;
    }
    close(fd);
    proj_image = (proj_new_written && !file_valid) ? proj_new : image;
    terminate_names(&proj_image);
    proj_mapped = true;
    if (!proj_image.proj[0] || !proj_image.edl[0]) {
        std::memset(proj_image.proj, 0, 8);
        std::memset(proj_image.edl, 0, 8);
        if (proj_write_through() < 0) {
            g_zek_system_error |= ZEK_SYSERR_PROJ_RESUME;
            proj_mapped = true;
        }
    }
    file_set_cur_proj_edl(proj_image.proj, proj_image.edl);
    return 0;
}

void zekProjResumeWrite(const char *project, const char *edl)
{
    if (!proj_mapped)
        return;
    if (project) {
        std::memset(proj_image.proj, 0, sizeof(proj_image.proj));
        std::strncpy(proj_image.proj, project, 8);
    }
    if (edl) {
        std::memset(proj_image.edl, 0, sizeof(proj_image.edl));
        std::strncpy(proj_image.edl, edl, 8);
    }
    proj_write_through();
}

void zekProjResumeCler()
{
    if (!proj_mapped)
        return;
    std::memset(proj_image.proj, 0, sizeof(proj_image.proj));
    std::memset(proj_image.edl, 0, sizeof(proj_image.edl));
    proj_write_through();
}

const char *zek_ProjResumeGetProj() { return proj_mapped ? proj_image.proj : nullptr; }
const char *zek_ProjResumeGetEDL() { return proj_mapped ? proj_image.edl : nullptr; }

int zekProjIsResume(const char *project, const char *edl)
{
    const char *p = zek_ProjResumeGetProj();
    const char *e = zek_ProjResumeGetEDL();
    if (!project || !edl || !*project || !*edl || !p || !e || !*p || !*e)
        return 0;
    return (std::strcmp(project, p) == 0 && std::strcmp(edl, e) == 0) ? 1 : 0;
}

// ---- one-byte files ----------------------------------------------------------

void zekSysOrderResumeRestore(const char *folder)
{
    one_byte_read(folder, "sysordresume.dat", "zekSysOrderResumeRestore", file_set_order);
}

void zekFListOrderResumeRestore(const char *folder)
{
    one_byte_read(folder, "flistordresume.dat", "zekFListOrderResumeRestore", flist_set_sort_order);
}

void MltSpltPopupLineResumeRestore(const char *folder)
{
    one_byte_read(folder, "mltspltresume.dat", "MltSpltPopupLineResumeRestore", mlt_splt_popup_line_set);
}

void zekSysOrderResumeWrite(int value) { one_byte_write("sysordresume.dat", "zekSysOrderResumeWrite", value); }
void zekFListOrderResumeWrite(int value) { one_byte_write("flistordresume.dat", "zekFListOrderResumeWrite", value); }
void MltSpltPopupLineResumeWrite(int value)
{
    one_byte_write("mltspltresume.dat", "MltSpltPopupLineResumeWrite", value);
}

void zekSysResumeRestore()
{
    std::string sys = system_dir();
    DIR *d = opendir(sys.c_str());
    if (d) {
        closedir(d);
    } else if (mkdir(sys.c_str(), 0775) < 0) {
        perror("mkdir: ");
        return;
    }
    zekSysOrderResumeRestore(sys.c_str());
    zekFListOrderResumeRestore(sys.c_str());
    MltSpltPopupLineResumeRestore(sys.c_str());
    for (const char *sub : {g_zek_vdcp_list_dir, g_zek_fm_list_dir}) {
        std::string folder = sys + sub;
        bool exists = false;
        if (folder_has_entries(folder, &exists)) {
            std::string cmd = "/bin/rm -rf " + std::string(g_zek_data_dir) + g_zek_system_dir + sub + "*";
            zek_system(cmd.c_str());
        } else if (!exists && mkdir(folder.c_str(), 0775) < 0) {
            perror("mkdir: ");
        }
    }
}

// ---- the resume stage ----------------------------------------------------------

int zekRsmReadAll()
{
    int r = zekResumeRead();
    zekProjResumeRestore();
    zekSysResumeRestore();
    return r;
}

void zekRsmWriteAll()
{
    if (!rsm_mapped)
        return;
    rsm_image.rate = g_zek_frame_rate;
    zek_setup_cpy_setup_data(&rsm_image.setup, zek_setup_get_cur_setup_data());
    zek_init_cpy_init_data(&rsm_image.init, zek_init_get_cur_init_data());
    zek_auxsetup_cpy_auxsetup_data(&rsm_image.auxsetup, zek_auxsetup_get_cur_auxsetup_data());
    rsm_write_through();
}
