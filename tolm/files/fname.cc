#include "tolm/files/fname.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/panel_env.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"

static void fname_error(const char *fmt, const char *arg)
{
    char text[600];
    snprintf(text, sizeof text, fmt, getpid(), arg ? arg : "");
    Log_Output(2, MOD_FNAME, "%s", text);
    printf("%s\n", text);
}

int abstract_path_from_fullpath(const char *inpath, char *outpath, size_t size)
{
    if (inpath == nullptr || outpath == nullptr || size == 0) {
        fname_error("[%d] abstract_path_from_fullpath: ERROR, invalid inpath or outpath.%s", nullptr);
        return -1;
    }
    if (inpath[0] == '\0')
        return 0;
    if (inpath[0] != '/') {
        fname_error("[%d] abstract_path_from_fullpath: ERROR, cannot handle relative path.%s", nullptr);
        return -1;
    }
    const char *last = strrchr(inpath, '/');
    size_t n = static_cast<size_t>(last - inpath) + 1;
    if (n > size - 1)
        n = size - 1;
    memcpy(outpath, inpath, n);
    outpath[n] = '\0';
    return 0;
}

int abstract_fullfilename_from_fullpath(const char *path, char *filename, size_t size)
{
    if (path == nullptr || filename == nullptr || size == 0) {
        fname_error("[%d] abstract_fullfilename_from_fullpath: ERROR, invalid path or filename.%s", nullptr);
        return -1;
    }
    filename[0] = '\0';
    size_t len = strlen(path);
    if (len == 0)
        return 0;
    if (path[len - 1] == '/') {
        fname_error("[%d] abstract_fullfilename_from_fullpath: ERROR, path [%s] does not include filename.", path);
        return -1;
    }
    const char *last = strrchr(path, '/');
    tlm_strncpy(filename, last ? last + 1 : path, size);
    return 0;
}

int abstract_extention(const char *path, char *ext, size_t size)
{
    if (path == nullptr || ext == nullptr || size == 0) {
        fname_error("[%d] abstract_extention: ERROR, invalid path or filename.%s", nullptr);
        return -1;
    }
    ext[0] = '\0';
    size_t len = strlen(path);
    if (len == 0)
        return 0;
    if (path[len - 1] == '.') {
        fname_error("[%d] abstract_extention: ERROR, path [%s] does not include extention.", path);
        return -1;
    }
    const char *last = strrchr(path, '.');
    tlm_strncpy(ext, last ? last + 1 : path, size);
    return 0;
}

// Finds the last and second-last dots of a name for the three-part parsers.
static int find_two_dots(const char *fullname, const char *who, const char **dot2, const char **dot1)
{
    char fmt[200];
    size_t len = strlen(fullname);
    if (fullname[len - 1] == '.') {
        snprintf(fmt, sizeof fmt, "[%%d] %s: ERROR, fullname [%%s] is not valid format.", who);
        fname_error(fmt, fullname);
        return -1;
    }
    const char *last = strrchr(fullname, '.');
    const char *second = nullptr;
    if (last) {
        for (const char *p = last - 1; p >= fullname; p--)
            if (*p == '.') {
                second = p;
                break;
            }
    }
    if (second == nullptr) {
        snprintf(fmt, sizeof fmt, "[%%d] %s: ERROR, fullname [%%s] does not include 2 dots.", who);
        fname_error(fmt, fullname);
        return -1;
    }
    *dot2 = second;
    *dot1 = last;
    return 0;
}

static void copy_span(char *out, size_t size, const char *from, const char *to)
{
    size_t n = static_cast<size_t>(to - from);
    if (n > size - 1)
        n = size - 1;
    memcpy(out, from, n);
    out[n] = '\0';
}

static int null_args(const char *who, const char *what)
{
    char fmt[200];
    snprintf(fmt, sizeof fmt, "[%%d] %s: ERROR, invalid fullname or %s.%%s", who, what);
    fname_error(fmt, nullptr);
    return -1;
}

int abstract_filename_from_fullname(const char *fullname, char *filename, size_t size)
{
    if (fullname == nullptr || filename == nullptr || size == 0)
        return null_args("abstract_filename_from_fullname", "filename");
    filename[0] = '\0';
    if (fullname[0] == '\0')
        return 0;
    const char *d2, *d1;
    if (find_two_dots(fullname, "abstract_filename_from_fullname", &d2, &d1) < 0)
        return -1;
    copy_span(filename, size, d2 + 1, d1);
    return 0;
}

int abstract_regname_from_fullname(const char *fullname, char *regname, size_t size)
{
    if (fullname == nullptr || regname == nullptr || size == 0)
        return null_args("abstract_regname_from_fullname", "regname");
    regname[0] = '\0';
    if (fullname[0] == '\0')
        return 0;
    const char *d2, *d1;
    if (find_two_dots(fullname, "abstract_regname_from_fullname", &d2, &d1) < 0)
        return -1;
    copy_span(regname, size, fullname, d2);
    return 0;
}

int abstract_procfilename_from_fullname(const char *fullname, char *procname, size_t size)
{
    if (fullname == nullptr || procname == nullptr || size == 0)
        return null_args("abstract_procfilename_from_fullname", "filename");
    procname[0] = '\0';
    if (fullname[0] == '\0')
        return 0;
    const char *d2, *d1;
    if (find_two_dots(fullname, "abstract_procfilename_from_fullname", &d2, &d1) < 0)
        return -1;
    tlm_strncpy(procname, d2 + 1, size);
    return 0;
}

int abstract_regnumstr_from_fullname(const char *fullname, char *regnumstr, size_t size)
{
    if (fullname == nullptr || regnumstr == nullptr || size == 0)
        return null_args("abstract_regnumstr_from_fullname", "regnumstr");
    regnumstr[0] = '\0';
    size_t len = strlen(fullname);
    if (len == 0)
        return 0;
    if (fullname[len - 1] == '.') {
        fname_error("[%d] abstract_regnumstr_from_fullname: ERROR, fullname [%s] is not valid format.", fullname);
        return -1;
    }
    const char *us = strrchr(fullname, '_');
    if (us) {
        const char *start = us + 1;
        const char *dot = strchr(start, '.');
        copy_span(regnumstr, size, start, dot ? dot : fullname + len);
        return 0;
    }
    const char *m = strstr(fullname, "FMEM");
    if (m == nullptr)
        m = strstr(fullname, "FMEX");
    if (m == nullptr) {
        fname_error("[%d] abstract_regnumstr_from_fullname: ERROR, fullname [%s] does not include '_' in filename.",
                    fullname);
        return -1;
    }
    const char *start = m + 4;
    size_t avail = strnlen(start, 4);
    copy_span(regnumstr, size, start, start + avail);
    return 0;
}

int abstract_regprefixstr_from_fullname(const char *fullname, char *regprefix, size_t size)
{
    if (fullname == nullptr || regprefix == nullptr || size == 0)
        return null_args("abstract_regprefixstr_from_fullname", "regprefix");
    regprefix[0] = '\0';
    if (fullname[0] == '\0')
        return 0;
    char proc[256];
    if (abstract_procfilename_from_fullname(fullname, proc, sizeof proc) < 0)
        return -1;
    const char *us = strrchr(proc, '_');
    if (us == nullptr)
        return 0;
    copy_span(regprefix, size, proc, us + 1);
    return 0;
}

static bool is_usb(const char *path) { return strstr(path, "/mnt/usb/") != nullptr; }

static void close_for(const char *path, int fd)
{
    if (is_usb(path))
        tlm_close(fd);
    else
        close(fd);
}

// Writes name (cut to width) into header bytes [off, off + width).
static int edit_header_field(const char *path, const char *name, size_t off, size_t width)
{
    if (path == nullptr || name == nullptr)
        return 1;
    char full[1024];
    int fd = open(panel_path(path, full, sizeof full), O_RDWR);
    if (fd < 0)
        return 1;
    // The header as far as the file holds it: a file shorter than the whole
    // header (a macro of its header line alone) is edited when it holds the
    // field and what follows it.
    uint8_t head[28];
    const ssize_t got = read(fd, head, sizeof head);
    const ssize_t end = static_cast<ssize_t>(off + width);
    if (got < end || (got < static_cast<ssize_t>(sizeof head) && got == end)) {
        close_for(path, fd);
        return 2;
    }
    uint8_t field[12] = {};
    size_t n = strnlen(name, width);
    memcpy(field, name, n);
    if (memcmp(head + off, field, width) == 0) {
        close_for(path, fd);
        return 0;
    }
    memcpy(head + off, field, width);
    if (lseek(fd, 0, SEEK_SET) < 0) {
        close_for(path, fd);
        return 3;
    }
    if (write(fd, head, static_cast<size_t>(got)) != got) {
        close_for(path, fd);
        return 4;
    }
    close_for(path, fd);
    return 0;
}

int fio_edit_filename(const char *path, const char *procname) { return edit_header_field(path, procname, 8, 12); }

int fio_edit_regname_normal(const char *path, const char *regname) { return edit_header_field(path, regname, 20, 8); }

int fio_edit_regname_macroreg(const char *path, const char *regname)
{
    if (path == nullptr || regname == nullptr)
        return 1;
    char full[1024];
    panel_path(path, full, sizeof full);
    int fd = open(full, O_RDONLY);
    if (fd < 0)
        return 1;
    struct stat st;
    if (fstat(fd, &st) < 0 || st.st_size < 20) {
        // Too short to hold a name at byte 20: left unchanged.
        close_for(path, fd);
        return 2;
    }
    size_t size = static_cast<size_t>(st.st_size);
    void *m = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    if (m == MAP_FAILED) {
        close_for(path, fd);
        return 2;
    }
    std::vector<uint8_t> old(static_cast<uint8_t *>(m), static_cast<uint8_t *>(m) + size);
    if (munmap(m, size) < 0) {
        close_for(path, fd);
        return 3;
    }
    close_for(path, fd);
    size_t oldlen = 0;
    while (oldlen < 8 && 20 + oldlen < size) {
        uint8_t c = old[20 + oldlen];
        if (c == ',' || c == '\r' || c == '\n')
            break;
        oldlen++;
    }
    std::vector<uint8_t> content(old.begin(), old.begin() + 20);
    content.insert(content.end(), regname, regname + strlen(regname));
    content.insert(content.end(), old.begin() + static_cast<long>(20 + oldlen), old.end());
    // The new content goes into a side file in the same folder, which then
    // replaces the file in one step: a failure on the way leaves the old
    // content whole.
    char side[1100];
    snprintf(side, sizeof side, "%s.edit%d", full, static_cast<int>(getpid()));
    fd = open(side, O_WRONLY | O_CREAT | O_TRUNC, st.st_mode & 07777);
    if (fd < 0)
        return 4;
    size_t newlen = content.size();
    size_t done = 0;
    while (done < newlen) {
        ssize_t w = write(fd, content.data() + done, newlen - done);
        if (w <= 0) {
            close_for(path, fd);
            unlink(side);
            return 6;
        }
        done += static_cast<size_t>(w);
    }
    if (fsync(fd) != 0) {
        close_for(path, fd);
        unlink(side);
        return 6;
    }
    close_for(path, fd);
    if (rename(side, full) != 0) {
        unlink(side);
        return 8;
    }
    return 0;
}

int fio_edit_regname(const char *path, const char *regname)
{
    if (path == nullptr)
        return 1;
    size_t len = strlen(path);
    const char *tail = len >= 4 ? path + len - 4 : "";
    if (!strcmp(tail, ".PMR") || !strcmp(tail, ".pmr") || !strcmp(tail, ".PMA") || !strcmp(tail, ".pma"))
        fio_edit_regname_macroreg(path, regname);
    else
        fio_edit_regname_normal(path, regname);
    return 0;
}
