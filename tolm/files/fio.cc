#include "tolm/files/fio.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"
#include "tolm/files/fname.h"
#include "tolm/files/image_ops.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

static std::string rp(const char *board) { return panel_path(board); }

static void finish(TlmQueueRecord *rec, int state, int status, int option = 0)
{
    rec->status = static_cast<uint16_t>(state);
    rec->reply_status = static_cast<uint16_t>(status);
    rec->reply_option = static_cast<uint16_t>(option);
    alloc_write_add_tlm_sendqueue(rec);
}

static void ok(TlmQueueRecord *rec, int option = 0) { finish(rec, FILEXFER_END, TOLM_STAT_OK, option); }
static void fail(TlmQueueRecord *rec, int status) { finish(rec, FILEXFER_ERROR, status, 0); }

static bool fmt(char *buf, size_t n, const char *format, ...) __attribute__((format(printf, 3, 4)));
static bool fmt(char *buf, size_t n, const char *format, ...)
{
    va_list ap;
    va_start(ap, format);
    int r = vsnprintf(buf, n, format, ap);
    va_end(ap);
    return r >= 0 && static_cast<size_t>(r) < n;
}

// Appends the lines of the find output that hold exactly one comma to the
// status file, giving board paths (the PANEL_ROOT prefix taken off).
static void filter_into(const char *worklog, const char *statusfile)
{
    FILE *in = fopen(rp(worklog).c_str(), "r");
    if (in == nullptr)
        return;
    FILE *out = fopen(rp(statusfile).c_str(), "a");
    if (out == nullptr) {
        fclose(in);
        return;
    }
    size_t rootlen = strlen(panel_root());
    char line[256];
    while (fgets(line, sizeof line, in) != nullptr) {
        remove_crlf(line, sizeof line);
        const char *c1 = strchr(line, ',');
        if (c1 == nullptr || strchr(c1 + 1, ',') != nullptr)
            continue;
        // Newer find prints fractions of seconds; the file keeps the ctime form.
        char *dot = strchr(const_cast<char *>(c1), '.');
        if (dot && dot > c1 + 3 && dot[-3] == ':' && dot[1] >= '0' && dot[1] <= '9') {
            char *e = dot + 1;
            while (*e >= '0' && *e <= '9')
                e++;
            memmove(dot, e, strlen(e) + 1);
        }
        const char *p = line;
        if (rootlen > 0 && strncmp(line, panel_root(), rootlen) == 0)
            p += rootlen;
        fprintf(out, "%s\n", p);
    }
    fclose(out);
    fclose(in);
}

static int statusfile_option(const char *sf) { return access(rp(sf).c_str(), F_OK) == 0 ? 1 : 0; }

// Opening steps of a listing: the source medium checked (the request fails
// when it is not there: false) and the entry's status file named and emptied.
static bool listing_begin(TlmQueueRecord *rec, char *sf, size_t n)
{
    if (usb_mediacheck(rec->srcpath, nullptr) < 0) {
        fail(rec, TOLM_STAT_ERROR_USBACCESS);
        return false;
    }
    tlm_statusfile_name(rec_uid(rec), sf, n);
    tlm_unlink(sf);
    return true;
}

// Runs a find command (when it fitted its buffer) writing into work, then
// keeps its good lines in the status file.
static void run_find_into(const char *cmd, bool fits, const char *work, const char *sf)
{
    if (fits)
        lqp_system(cmd);
    filter_into(work, sf);
    tlm_unlink(work);
}

// Runs `tool "src" "dst"` on the request's paths below PANEL_ROOT: the
// command's result, -1 when it does not fit.
static int run_on_paths(const char *tool, const TlmQueueRecord *rec)
{
    char cmd[256];
    if (!fmt(cmd, sizeof cmd, "%s \"%s\" \"%s\"", tool, rp(rec->srcpath).c_str(), rp(rec->dstpath).c_str()))
        return -1;
    return lqp_system(cmd);
}

void do_fio_list(TlmQueueRecord *rec)
{
    char sf[64];
    if (!listing_begin(rec, sf, sizeof sf))
        return;
    const char *work = "/tmp/list.log";
    uint32_t ix = rec_index(rec);
    for (int pass = 0; pass < 2; pass++) {
        bool dirs = pass == 0;
        if ((dirs && ix == INDX_FILE_LISTFILE) || (!dirs && ix == INDX_FILE_LISTDIR))
            continue;
        tlm_unlink(work);
        char cmd[256];
        bool fits = dirs ? fmt(cmd, sizeof cmd,
                               "/usr/bin/find \"%s\" -iname \"*\" -mindepth 1 -maxdepth 1 -type d -fprintf \"%s\" "
                               "\"%%p/,%%t\\n\"",
                               rp(rec->srcpath).c_str(), rp(work).c_str())
                         : fmt(cmd, sizeof cmd,
                               "/usr/bin/find \"%s\" -iname \"*\" -maxdepth 1 -type f -fprintf \"%s\" \"%%p,%%t\\n\"",
                               rp(rec->srcpath).c_str(), rp(work).c_str());
        run_find_into(cmd, fits, work, sf);
    }
    ok(rec, statusfile_option(sf));
}

static void find_common(TlmQueueRecord *rec, const char *pattern, int depth)
{
    char sf[64];
    if (!listing_begin(rec, sf, sizeof sf))
        return;
    const char *work = "/tmp/list.log";
    tlm_unlink(work);
    char cmd[256];
    bool fits = depth < 0 ? fmt(cmd, sizeof cmd, "/usr/bin/find \"%s\" -iname \"%s\" -noleaf -fprintf \"%s\" \"%%p,%%t\\n\"",
                                rp(rec->srcpath).c_str(), pattern, rp(work).c_str())
                          : fmt(cmd, sizeof cmd,
                                "/usr/bin/find \"%s\" -iname \"%s\" -maxdepth %d -noleaf -fprintf \"%s\" \"%%p,%%t\\n\"",
                                rp(rec->srcpath).c_str(), pattern, depth, rp(work).c_str());
    run_find_into(cmd, fits, work, sf);
    ok(rec, statusfile_option(sf));
}

void do_fio_find(TlmQueueRecord *rec)
{
    char pattern[17];
    tlm_strncpy(pattern, rec->host2, sizeof pattern);
    find_common(rec, pattern, -1);
}

void do_fio_find_depth(TlmQueueRecord *rec)
{
    char rest[129];
    tlm_strncpy(rest, rec->dstpath, sizeof rest);
    char *comma = strchr(rest, ',');
    const char *pattern = comma ? comma + 1 : "";
    if (comma)
        *comma = '\0';
    find_common(rec, pattern, atoi(rest));
}

void do_fio_diroperation(TlmQueueRecord *rec)
{
    if (usb_mediacheck(rec->srcpath, nullptr) < 0)
        return fail(rec, TOLM_STAT_ERROR_USBACCESS);
    int r;
    char cmd[1152];
    if (rec_index(rec) == INDX_FILE_MKDIR) {
        fmt(cmd, sizeof cmd, "make_dir() : \"%s\"", rec->srcpath);
        r = make_dir(rec->srcpath);
    } else if (strchr(rec->srcpath, '*')) {
        // The pattern stays one argument, blanks included; rm gets it as it
        // stands.
        fmt(cmd, sizeof cmd, "/bin/rm -rf \"%s\"", rp(rec->srcpath).c_str());
        r = lqp_system(cmd);
    } else {
        char p[257];
        tlm_strncpy(p, rec->srcpath, sizeof p);
        size_t l = strlen(p);
        if (l > 1 && p[l - 1] == '/')
            p[l - 1] = '\0';
        std::string full = rp(p);
        fmt(cmd, sizeof cmd, "/bin/mv -f \"%s\" \"%s_delete_tmp_dir_\"", full.c_str(), full.c_str());
        lqp_system(cmd);
        fmt(cmd, sizeof cmd, "/bin/rm -rf \"%s_delete_tmp_dir_\"", full.c_str());
        r = lqp_system(cmd);
    }
    if (r != 0) {
        Log_Output(2, MOD_FIO, "[%d] do_fio_diroperation: cmdbuf = [%s], result [%d].", getpid(), cmd, r);
        return fail(rec, TOLM_STAT_ERROR_DIROPERATION);
    }
    ok(rec);
}

void do_fio_remove(TlmQueueRecord *rec)
{
    if (usb_mediacheck(rec->srcpath, nullptr) < 0)
        return fail(rec, TOLM_STAT_ERROR_USBACCESS);
    int r = unlink(rp(rec->srcpath).c_str());
    if (r != 0) {
        Log_Output(2, MOD_FIO, "[%d] do_fio_remove: ERROR  unlink()  result[%d].", getpid(), r);
        return fail(rec, TOLM_STAT_ERROR_REMOVERESULT);
    }
    ok(rec);
}

static bool copy_common(TlmQueueRecord *rec)
{
    if (usb_mediacheck(rec->srcpath, rec->dstpath) < 0) {
        fail(rec, TOLM_STAT_ERROR_USBACCESS);
        return false;
    }
    char dir[256];
    if (abstract_path_from_fullpath(rec->dstpath, dir, sizeof dir) < 0 || make_dir(dir) != 0) {
        fail(rec, TOLM_STAT_ERROR_PATHINFO);
        return false;
    }
    if (check_freespace(rec, dir, rec->srcpath) != 0) {
        alloc_write_add_tlm_sendqueue(rec);
        return false;
    }
    int r = run_on_paths("/bin/cp", rec);
    if (r != 0) {
        char cmd[256];
        if (fmt(cmd, sizeof cmd, "/bin/rm -f \"%s\"", rp(rec->dstpath).c_str()))
            lqp_system(cmd);
        fail(rec, TOLM_STAT_ERROR_COPYRESULT);
        return false;
    }
    return true;
}

void do_fio_copy(TlmQueueRecord *rec)
{
    if (!copy_common(rec))
        return;
    char fname[128], proc[128];
    if (abstract_fullfilename_from_fullpath(rec->dstpath, fname, sizeof fname) == 0 &&
        abstract_procfilename_from_fullname(fname, proc, sizeof proc) == 0 && proc[0] != '\0') {
        if (fio_edit_filename(rec->dstpath, proc) != 0)
            return fail(rec, TOLM_STAT_ERROR_COPYRESULT);
    }
    ok(rec);
}

void do_fio_copy2(TlmQueueRecord *rec)
{
    if (copy_common(rec))
        ok(rec);
}

void do_fio_copydir(TlmQueueRecord *rec)
{
    if (usb_mediacheck(rec->srcpath, rec->dstpath) < 0)
        return fail(rec, TOLM_STAT_ERROR_USBACCESS);
    char sdir[256], ddir[256];
    if (abstract_path_from_fullpath(rec->srcpath, sdir, sizeof sdir) < 0 || is_directory(sdir) != 1)
        return ok(rec);
    if (abstract_path_from_fullpath(rec->dstpath, ddir, sizeof ddir) < 0 || make_dir(ddir) != 0)
        return fail(rec, TOLM_STAT_ERROR_COPYRESULT);
    int r = run_on_paths("/bin/cp -r", rec);
    if (r != 0)
        return fail(rec, TOLM_STAT_ERROR_COPYRESULT);
    ok(rec);
}

void do_fio_move(TlmQueueRecord *rec)
{
    if (usb_mediacheck(rec->srcpath, rec->dstpath) < 0)
        return fail(rec, TOLM_STAT_ERROR_USBACCESS);
    char ddir[256];
    if (abstract_path_from_fullpath(rec->dstpath, ddir, sizeof ddir) < 0)
        return fail(rec, TOLM_STAT_ERROR_PATHINFO);
    if (is_directory(ddir) != 1 && make_dir(ddir) != 0)
        return fail(rec, TOLM_STAT_ERROR_PATHINFO);
    int r = run_on_paths("/bin/mv", rec);
    if (r != 0)
        return fail(rec, TOLM_STAT_ERROR_MOVERESULT);
    ok(rec);
    char fname[128], reg[32];
    if (abstract_fullfilename_from_fullpath(rec->dstpath, fname, sizeof fname) == 0 &&
        abstract_regname_from_fullname(fname, reg, sizeof reg) == 0)
        fio_edit_regname(rec->dstpath, reg);
}

void do_fio_raw(TlmQueueRecord *rec)
{
    char line[257];
    tlm_strncpy(line, rec->srcpath, sizeof line);
    const char *usb = strstr(line, "/mnt/usb/");
    if (usb && !is_usbdev_exist(usb))
        return fail(rec, TOLM_STAT_ERROR_USBACCESS);
    if (strchr(line, '*')) {
        Log_Output(2, MOD_FIO, "[%d] do_fio_raw: wild card is not supported, cmd = [%s].", getpid(), line);
        return fail(rec, TOLM_STAT_ERROR_NOTSUPPORT);
    }
    // The words' board paths are taken below PANEL_ROOT; each argument is
    // quoted again so that it stays one word.
    char buf[256], path[256];
    char *words[64];
    int n = lqp_split_cmdline(line, buf, words, 64, path);
    if (n <= 0)
        return fail(rec, TOLM_STAT_ERROR_COMMANDRESULT);
    std::string cmd = path;
    for (int i = 1; i < n; i++)
        cmd += std::string(" \"") + (words[i][0] == '/' ? rp(words[i]) : std::string(words[i])) + "\"";
    int r = lqp_system(cmd.c_str());
    if (r != 0)
        return fail(rec, TOLM_STAT_ERROR_COMMANDRESULT);
    ok(rec);
}

void do_fio(TlmQueueRecord *rec)
{
    switch (rec_index(rec)) {
    case INDX_FILE_LIST:
    case INDX_FILE_LISTDIR:
    case INDX_FILE_LISTFILE:
        return do_fio_list(rec);
    case INDX_FILE_FIND:
        return do_fio_find(rec);
    case INDX_FILE_MKDIR:
    case INDX_FILE_RMDIR:
        return do_fio_diroperation(rec);
    case INDX_FILE_REMOVE:
        return do_fio_remove(rec);
    case INDX_FILE_COPYDIR:
        return do_fio_copydir(rec);
    case INDX_FILE_COPY:
        return do_fio_copy(rec);
    case INDX_FILE_MOVE:
        return do_fio_move(rec);
    case INDX_FILE_RAW:
        return do_fio_raw(rec);
    case INDX_FILE_USBSTORAGEINFO:
        return do_fio_usbstorageinfo(rec);
    case INDX_FILE_MAKEVECTOR:
        return do_fio_makevector(rec);
    case INDX_FILE_FMEM_TIF2SFM:
    case INDX_FILE_FMEM_BMP2SFM:
    case INDX_FILE_FMEM_TGA2SFM:
    case INDX_FILE_FMEM_TIF2SFM_COMPRESS:
    case INDX_FILE_FMEM_BMP2SFM_COMPRESS:
    case INDX_FILE_FMEM_TGA2SFM_COMPRESS:
    case INDX_FILE_FMEM_PNG2SFM:
    case INDX_FILE_FMEM_PNG2SFM_COMPRESS:
        return do_fio_importimage(rec);
    case INDX_FILE_FMEM_SFM2TIF:
    case INDX_FILE_FMEM_SFM2BMP:
    case INDX_FILE_FMEM_SFM2TGA:
    case INDX_FILE_FMEM_SFM2PNG:
        return do_fio_exportimage(rec);
    case INDX_FILE_FINDIMAGE:
        return do_fio_findimage(rec);
    case INDX_FILE_COPY2:
        return do_fio_copy2(rec);
    case INDX_FILE_USB_STORAGE_RELOAD:
        return do_fio_usbstoragereload(rec);
    case INDX_FILE_USB_STORAGE_REFRESH:
        return do_fio_usbstoragerefresh(rec);
    case INDX_FILE_FMEM_COMPRESS:
    case INDX_FILE_FMEM_UNCOMPRESS:
        return do_fio_fmem_compress(rec);
    case INDX_FILE_FIND2:
        return do_fio_find_depth(rec);
    default:
        Log_Output(2, MOD_FIO, "[%d] do_fio: not supported index[0x%08x].", getpid(), rec_index(rec));
        return fail(rec, TOLM_STAT_ERROR_NOTSUPPORT);
    }
}
