// Picture search and the image worker's operations: still import from a
// picture, export to a picture, still compression and vector files.
#include "tolm/files/image_ops.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/files/exec.h"
#include "tolm/files/fname.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"
#include "tolm/still/still.h"

static const char *const IMPORT_TEMP = "/var/tmp/Mtemp.FMEM_000.SFM";

static std::string rp(const char *board) { return panel_path(board); }

static void finish(TlmQueueRecord *rec, int state, int status, int option = 0)
{
    rec->status = static_cast<uint16_t>(state);
    rec->reply_status = static_cast<uint16_t>(status);
    rec->reply_option = static_cast<uint16_t>(option);
}

static void send_back(TlmQueueRecord *rec) { alloc_write_add_tlm_sendqueue(rec); }

static bool run(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Formats a command and runs it; false when it does not fit or fails.
static bool run(const char *format, ...)
{
    char cmd[1152];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(cmd, sizeof cmd, format, ap);
    va_end(ap);
    if (n < 0 || n >= 256)
        return false;
    return lqp_system(cmd) == 0;
}

static bool has_any(const char *s, std::initializer_list<const char *> subs)
{
    for (const char *t : subs)
        if (strstr(s, t))
            return true;
    return false;
}

// ------------------------------------------------------------ find images
void do_fio_findimage(TlmQueueRecord *rec)
{
    char sf[64];
    tlm_statusfile_name(rec_uid(rec), sf, sizeof sf);
    const char *work = "/var/tmp/findimage.result";
    tlm_unlink(sf);
    tlm_unlink(work);
    char dir[257], pattern[17];
    tlm_strncpy(dir, rec->srcpath, sizeof dir);
    tlm_strncpy(pattern, rec->host2, sizeof pattern);
    run("/usr/bin/find \"%s\" -iname \"%s\" -mindepth 1 -maxdepth 1 -fprintf \"%s\" \"%%p,%%t\\n\"", rp(dir).c_str(),
        pattern, rp(work).c_str());
    if (access(rp(work).c_str(), F_OK) != 0) {
        finish(rec, FILEXFER_END, TOLM_STAT_OK, 0);
        return send_back(rec);
    }
    FILE *out = fopen(rp(sf).c_str(), "w");
    FILE *in = fopen(rp(work).c_str(), "r");
    if (out == nullptr || in == nullptr) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_findimage: ERROR  local file access fp0==[%d], fp1==[%d].", getpid(),
                   out != nullptr, in != nullptr);
        if (out)
            fclose(out);
        if (in)
            fclose(in);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return send_back(rec);
    }
    size_t rootlen = strlen(panel_root());
    char line[1024];
    while (fgets(line, sizeof line, in) != nullptr) {
        if (strchr(line, '\n') == nullptr && !feof(in)) {
            int ch;
            while ((ch = fgetc(in)) != EOF && ch != '\n') {
            }
        }
        remove_crlf(line, sizeof line);
        char path[1024];
        tlm_strncpy(path, line, sizeof path);
        char *comma = strchr(path, ',');
        if (comma)
            *comma = '\0';
        struct stat st;
        if (stat(path, &st) != 0 || st.st_size == 0)
            continue;
        int alpha = 0;
        if (has_any(path, {".TGA", ".Tga", ".tga"}))
            alpha = isTgaAlphaChannel(path);
        else if (has_any(path, {".TIF", ".Tif", ".tif"}))
            alpha = isTiffAlphaChannel(path);
        if (alpha != 0 && alpha != 1)
            continue;
        const char *shown = line;
        if (rootlen > 0 && strncmp(line, panel_root(), rootlen) == 0)
            shown += rootlen;
        fprintf(out, "%s%s\n", shown, alpha == 1 ? ",a" : ",");
    }
    fclose(in);
    fclose(out);
    finish(rec, FILEXFER_END, TOLM_STAT_OK, 1);
    send_back(rec);
}

// ------------------------------------------------------------------ import
struct ImportParams {
    char video[128];
    char key[128];
    int format;
    int voffset;
    int hoffset;
};

// The rest of an import line: first destination, comma, host, colon, second
// destination, comma, format, vertical offset, horizontal offset.
static void parse_import(const char *rest, ImportParams *ip)
{
    memset(ip, 0, sizeof *ip);
    char buf[128];
    tlm_strncpy(buf, rest, sizeof buf);
    char *p = buf;
    char *c = strchr(p, ',');
    if (c)
        *c = '\0';
    tlm_strncpy(ip->video, p, sizeof ip->video);
    if (c == nullptr)
        return;
    p = c + 1;
    c = strchr(p, ':');
    if (c == nullptr)
        return;
    p = c + 1;
    c = strchr(p, ',');
    if (c)
        *c = '\0';
    tlm_strncpy(ip->key, p, sizeof ip->key);
    if (c == nullptr)
        return;
    p = c + 1;
    int *nums[3] = {&ip->format, &ip->voffset, &ip->hoffset};
    for (int *n : nums) {
        *n = atoi(p);
        c = strchr(p, ',');
        if (c == nullptr)
            break;
        p = c + 1;
    }
}

using ImportFn = int (*)(const char *, const char *, const char *, int, int, int);
using ExportFn = int (*)(const char *, const char *);

static ImportFn import_fn(uint32_t index, bool *compressing)
{
    *compressing = false;
    switch (index) {
    case INDX_FILE_FMEM_TIF2SFM_COMPRESS:
        *compressing = true;
        [[fallthrough]];
    case INDX_FILE_FMEM_TIF2SFM:
        return tiff2sfm;
    case INDX_FILE_FMEM_BMP2SFM_COMPRESS:
        *compressing = true;
        [[fallthrough]];
    case INDX_FILE_FMEM_BMP2SFM:
        return bmp2sfm;
    case INDX_FILE_FMEM_TGA2SFM_COMPRESS:
        *compressing = true;
        [[fallthrough]];
    case INDX_FILE_FMEM_TGA2SFM:
        return tga2sfm;
    case INDX_FILE_FMEM_PNG2SFM_COMPRESS:
        *compressing = true;
        [[fallthrough]];
    case INDX_FILE_FMEM_PNG2SFM:
        return png2sfm;
    default:
        return nullptr;
    }
}

// For the compressing forms: the still the converter writes (first ".SF2"
// turned into ".SFM", name ending there) and the final compressed name.
static void uncompressed_name(const char *final_name, char *out, size_t size)
{
    tlm_strncpy(out, final_name, size);
    char *sf2 = strstr(out, ".SF2");
    if (sf2)
        strcpy(sf2, ".SFM");
}

static const char *base_name_of(const char *path)
{
    const char *slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static void make_dir_of(const char *path)
{
    char dir[256];
    if (abstract_path_from_fullpath(path, dir, sizeof dir) == 0)
        make_dir(dir);
}

static const char *const video_only[4] = {"SD 480i image -> Video only\n", "SD 576i image -> Video only\n",
                                          "HD image -> Video only\n", "HD 720p image -> Video only\n"};
static const char *const video_key[4] = {"SD 480i image -> Video/Key\n", "SD 576i image -> Video/Key\n",
                                         "HD image -> Video/Key\n", "HD 720p image -> Video/Key\n"};

// Compresses a still made by a compressing import into its final name.
static int compress_into(const char *made, const char *final_name, TlmQueueRecord *rec)
{
    int r = fmem_compress(rp(made).c_str(), rp(final_name).c_str(), 1);
    tlm_unlink(made);
    if (r != 0) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : fmem_compress = [%d], src = [%s], dst = [%s].",
                   getpid(), r, made, final_name);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_COMPRESS);
    }
    return r;
}

void do_fio_importimage(TlmQueueRecord *rec)
{
    ImportParams ip;
    char rest[129];
    tlm_strncpy(rest, rec->dstpath, sizeof rest);
    parse_import(rest, &ip);
    tlm_strncpy(rec->dstpath, ip.video, sizeof rec->dstpath);
    char src[257];
    tlm_strncpy(src, rec->srcpath, sizeof src);
    if (usb_mediacheck(src, ip.video) < 0) {
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return send_back(rec);
    }
    bool compressing;
    ImportFn fn = import_fn(rec_index(rec), &compressing);
    char video_final[128], key_final[128], video[128], key[128];
    tlm_strncpy(video_final, strcmp(ip.video, "NULL") == 0 ? IMPORT_TEMP : ip.video, sizeof video_final);
    bool has_key = ip.key[0] != '\0' && strcmp(ip.key, "NULL") != 0;
    tlm_strncpy(key_final, has_key ? ip.key : "", sizeof key_final);
    make_dir_of(video_final);
    if (has_key)
        make_dir_of(key_final);
    if (compressing) {
        uncompressed_name(video_final, video, sizeof video);
        uncompressed_name(key_final, key, sizeof key);
    } else {
        tlm_strncpy(video, video_final, sizeof video);
        tlm_strncpy(key, key_final, sizeof key);
    }
    if (fn == nullptr) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: not supported cmd [0x%08x].", getpid(), rec_index(rec));
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_UNDEFINED);
        return send_back(rec);
    }
    // A compressing import whose name holds no ".SF2" would compress a still
    // onto itself and then remove it: the converter writes the still under
    // the same file name in a folder of this worker's own, since the name
    // carries the still's name and register and must keep its form.
    char side_dir[64];
    snprintf(side_dir, sizeof side_dir, "/var/tmp/import.%d", getpid());
    bool same_name = compressing && strcmp(video, video_final) == 0;
    bool same_key = compressing && has_key && strcmp(key, key_final) == 0;
    if (same_name || same_key)
        mkdir(rp(side_dir).c_str(), 0700);
    // A file name too long for the side folder leaves the converter no
    // name to write: it reports a destination it cannot open.
    if (same_name && snprintf(video, sizeof video, "%s/%s", side_dir, base_name_of(video_final)) >= (int)sizeof video)
        video[0] = '\0';
    if (same_key && snprintf(key, sizeof key, "%s/%s", side_dir, base_name_of(key_final)) >= (int)sizeof key)
        key[0] = '\0';
    int r = fn(rp(src).c_str(), rp(video).c_str(), has_key ? rp(key).c_str() : nullptr, ip.format, ip.voffset,
               ip.hoffset);
    if (r >= 1 && r <= 4) {
        fputs(video_only[r - 1], stdout);
        finish(rec, FILEXFER_END, TOLM_STAT_OK);
        if (has_key)
            tlm_unlink(key);
    } else if (r >= 11 && r <= 14) {
        fputs(video_key[r - 11], stdout);
        finish(rec, FILEXFER_END, TOLM_STAT_OK);
    } else {
        int status;
        switch (r) {
        case -1:
            printf("ERROR : Cannot open %s\n", src);
            Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : Cannot open %s.", getpid(), src);
            status = TOLM_STAT_ERROR_SRCFILEOPEN;
            break;
        case -2:
        case -5:
            printf("ERROR : Cannot open %s\n", rec->dstpath);
            Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : Cannot open %s.", getpid(), rec->dstpath);
            status = TOLM_STAT_ERROR_DSTFILEOPEN;
            break;
        case -3:
            printf("ERROR : Illegal format %s\n", src);
            Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : Illegal format %s.", getpid(), src);
            status = TOLM_STAT_ERROR_ILLEGALFORMAT;
            break;
        case -4:
            printf("ERROR : Illegal parameter set %s\n", src);
            Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : Illegal parameter set %s.", getpid(), src);
            status = TOLM_STAT_ERROR_ILLEGALFORMAT;
            break;
        default:
            printf("ERROR : unknown error\n");
            Log_Output(3, MOD_IMG, "[%d] do_fio_importimage: ERROR : unknown error.", getpid());
            status = TOLM_STAT_ERROR_UNDEFINED;
            break;
        }
        // A refused picture leaves no partial still (the converters write
        // beside the names), and the stills it was to replace stay.
        finish(rec, FILEXFER_ERROR, status);
    }
    if (compressing && rec->reply_status == TOLM_STAT_OK) {
        if (is_file_exist(video) == 1) {
            if (compress_into(video, video_final, rec) == 0 && has_key && is_file_exist(key) == 1)
                compress_into(key, key_final, rec);
        } else if (has_key && is_file_exist(key) == 1) {
            compress_into(key, key_final, rec);
        }
    }
    if (same_name || same_key) {
        if (same_name)
            tlm_unlink(video);
        if (same_key)
            tlm_unlink(key);
        rmdir(rp(side_dir).c_str());
    }
    fflush(stdout);
    tlm_unlink(IMPORT_TEMP);
    send_back(rec);
}

// ---------------------------------------------------- export, compression
static void temp_name(char *out, size_t size) { snprintf(out, size, "%s/%s%d", "/var/tmp", "", getpid()); }

// Copies the temporary result into the destination; statuses of the step.
static void deliver(TlmQueueRecord *rec, const char *temp, const char *dst, const char *who)
{
    finish(rec, FILEXFER_END, TOLM_STAT_OK);
    char dir[256];
    int r = abstract_path_from_fullpath(dst, dir, sizeof dir) < 0 ? -1 : make_dir(dir);
    if (r != 0) {
        Log_Output(3, MOD_IMG, "[%d] %s: ERROR make_dir, ret_val [%d].", getpid(), who, r);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_MAKEDIRRESULT);
        return;
    }
    if (check_freespace(rec, dir, temp) != 0)
        return;
    // Copied beside the destination and renamed over it: a failed copy
    // never leaves a part of a picture in place of the old one.
    char side[300];
    snprintf(side, sizeof side, "%s.part%d", dst, getpid());
    bool ok = run("/bin/cp \"%s\" \"%s\"", rp(temp).c_str(), rp(side).c_str()) &&
              rename(rp(side).c_str(), rp(dst).c_str()) == 0;
    if (!ok) {
        unlink(rp(side).c_str());
        Log_Output(3, MOD_IMG, "[%d] %s: ERROR duplicate file, ret_val [%d].", getpid(), who, -1);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_DSTFILEWRITE);
    }
}

void do_fio_exportimage(TlmQueueRecord *rec)
{
    char src[257], dst[129];
    tlm_strncpy(src, rec->srcpath, sizeof src);
    tlm_strncpy(dst, rec->dstpath, sizeof dst);
    if (usb_mediacheck(src, dst) < 0) {
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return send_back(rec);
    }
    ExportFn fn = nullptr;
    switch (rec_index(rec)) {
    case INDX_FILE_FMEM_SFM2TIF:
        fn = sfm2tiff;
        break;
    case INDX_FILE_FMEM_SFM2BMP:
        fn = sfm2bmp;
        break;
    case INDX_FILE_FMEM_SFM2TGA:
        fn = sfm2tga;
        break;
    case INDX_FILE_FMEM_SFM2PNG:
        fn = sfm2png;
        break;
    default:
        Log_Output(3, MOD_IMG, "[%d] do_fio_exportimage: not supported cmd [0x%08x].", getpid(), rec_index(rec));
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_UNDEFINED);
        return send_back(rec);
    }
    char temp[64];
    temp_name(temp, sizeof temp);
    static const char *const classes[4] = {"SD 480i image\n", "SD 576i image\n", "HD image\n", "HD 720p image\n"};
    int r = fn(rp(src).c_str(), rp(temp).c_str());
    if (r >= 1 && r <= 4) {
        fputs(classes[r - 1], stdout);
        deliver(rec, temp, dst, "do_fio_exportimage");
    } else if (r == -1) {
        printf("ERROR : Cannot open %s\n", src);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_SRCFILEOPEN);
    } else if (r == -2) {
        printf("ERROR : Cannot open %s\n", temp);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_DSTFILEOPEN);
    } else if (r == -3) {
        printf("ERROR : Illegal format %s\n", src);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_ILLEGALFORMAT);
    } else {
        printf("ERROR : unknown error\n");
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_UNDEFINED);
    }
    fflush(stdout);
    tlm_unlink(temp);
    send_back(rec);
}

void do_fio_fmem_compress(TlmQueueRecord *rec)
{
    char src[257], dst[129];
    tlm_strncpy(src, rec->srcpath, sizeof src);
    tlm_strncpy(dst, rec->dstpath, sizeof dst);
    if (usb_mediacheck(src, dst) < 0) {
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return send_back(rec);
    }
    char temp[64];
    temp_name(temp, sizeof temp);
    int r, fail_status;
    if (rec_index(rec) == INDX_FILE_FMEM_COMPRESS) {
        printf("Compressing...\n");
        r = fmem_compress(rp(src).c_str(), rp(temp).c_str(), 6);
        fail_status = TOLM_STAT_ERROR_COMPRESS;
    } else if (rec_index(rec) == INDX_FILE_FMEM_UNCOMPRESS) {
        printf("Uncompressing...\n");
        r = fmem_uncompress(rp(src).c_str(), rp(temp).c_str());
        fail_status = TOLM_STAT_ERROR_UNCOMPRESS;
    } else {
        Log_Output(3, MOD_IMG, "[%d] do_fio_fmem_compress: not supported cmd [0x%08x].", getpid(), rec_index(rec));
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_UNDEFINED);
        return send_back(rec);
    }
    if (r != 0) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_fmem_compress: ERROR : fmem_compress = [%d], src = [%s], dst = [%s].",
                   getpid(), r, src, temp);
        finish(rec, FILEXFER_ERROR, fail_status);
    } else {
        deliver(rec, temp, dst, "do_fio_fmem_compress");
    }
    fflush(stdout);
    tlm_unlink(temp);
    send_back(rec);
}

// ------------------------------------------------------------------ vector
void do_fio_makevector(TlmQueueRecord *rec)
{
    char src[257], dst[129];
    tlm_strncpy(src, rec->srcpath, sizeof src);
    tlm_strncpy(dst, rec->dstpath, sizeof dst);
    int u = usb_mediacheck(src, dst);
    if (u < 0) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_makevector: ERROR  usb_mediacheck() result [%d].", getpid(), u);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_LOCALFILEACCESS);
        return send_back(rec);
    }
    char fname[128], vec[300], resize[300];
    fname[0] = '\0';
    char full[256];
    if (abstract_fullfilename_from_fullpath(dst, full, sizeof full) == 0)
        abstract_filename_from_fullname(full, fname, sizeof fname);
    snprintf(vec, sizeof vec, "%s/%s%d.vector", "/var/tmp", fname, getpid());
    snprintf(resize, sizeof resize, "%s/%s%d.resize", "/var/tmp", fname, getpid());
    int size_code = 0;
    int r = resizebmp(rp(src).c_str(), rp(resize).c_str(), &size_code);
    bool resized = false;
    const char *bitmap = src;
    if (r < 0) {
        Log_Output(3, MOD_IMG, "[%d] do_fio_makevector: ERROR  resizebmp() result [%d].", getpid(), r);
        finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_RESIZEBMP);
    } else {
        if (r == 0) {
            bitmap = resize;
            resized = true;
        }
        r = bmp2vsc(rp(bitmap).c_str(), rp(vec).c_str(), 1, 1);
        if (r != 0) {
            Log_Output(3, MOD_IMG, "[%d] do_fio_makevector: ERROR  bmp2vsc() result [%d].", getpid(), r);
            finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_MAKEVECTOR);
        } else {
            char dir[256];
            r = abstract_path_from_fullpath(dst, dir, sizeof dir) < 0 ? -1 : make_dir(dir);
            if (r != 0) {
                Log_Output(3, MOD_IMG, "[%d] do_fio_makevector: ERROR  make_dir() result [%d].", getpid(), r);
                finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_COMMANDRESULT);
            } else if (check_freespace(rec, dir, vec) == 0) {
                char cmd[1152];
                snprintf(cmd, sizeof cmd, "/bin/cp \"%s\" \"%s\"", rp(vec).c_str(), rp(dst).c_str());
                if (!run("%s", cmd)) {
                    run("/bin/rm -f \"%s\"", rp(dst).c_str());
                    Log_Output(3, MOD_IMG, "[%d] do_fio_makevector: cmdbuf = [%s], result [%d].", getpid(), cmd, -1);
                    finish(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_COMMANDRESULT);
                } else {
                    finish(rec, FILEXFER_END, TOLM_STAT_OK);
                }
            }
        }
    }
    send_back(rec);
    tlm_unlink(vec);
    if (resized)
        tlm_unlink(resize);
}
