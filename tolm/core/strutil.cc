#include "tolm/core/strutil.h"

#include <cstring>
#include <unistd.h>

#include "common/panel_env.h"
#include "tolm/core/log.h"

char *tlm_strncpy(char *dst, const char *src, size_t size)
{
    if (dst == nullptr || size == 0)
        return dst;
    dst[size - 1] = '\0';
    if (src == nullptr) {
        dst[0] = '\0';
        return dst;
    }
    size_t n = strnlen(src, size - 1);
    memcpy(dst, src, n);
    dst[n] = '\0';
    return dst;
}

char *tlm_strncat(char *dst, const char *src, size_t size)
{
    if (dst == nullptr || src == nullptr || size == 0)
        return dst;
    dst[size - 1] = '\0';
    size_t len = strlen(dst);
    size_t slen = strlen(src);
    size_t room = size - len - 1;
    size_t n = slen < room ? slen : room;
    memcpy(dst + len, src, n);
    dst[len + n] = '\0';
    return dst;
}

int word_abstraction(const char *separators, char *text, char **rest)
{
    if (separators == nullptr || text == nullptr || rest == nullptr)
        return -1;
    size_t nsep = strnlen(separators, 16);
    auto is_sep = [&](char c) { return c != '\0' && memchr(separators, c, nsep) != nullptr; };
    char *p = text;
    while (*p != '\0' && !is_sep(*p))
        p++;
    if (*p == '\0') {
        *rest = p;
        return -1;
    }
    char found = *p;
    *p++ = '\0';
    while (is_sep(*p))
        p++;
    *rest = p;
    return found == separators[0] ? 1 : 0;
}

void remove_crlf(char *line, size_t size)
{
    if (line == nullptr || size == 0)
        return;
    for (size_t i = 0; i < size; i++) {
        if (line[i] == '\r' || line[i] == '\n') {
            line[i] = '\0';
            return;
        }
        if (line[i] == '\0')
            return;
    }
    line[size - 1] = '\0';
}

static char lower_az(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int StrICmp(const char *a, const char *b)
{
    if (a == nullptr || b == nullptr)
        return 1;
    for (;; a++, b++) {
        if (*a == '\0' || *b == '\0')
            return (*a == '\0' && *b == '\0') ? 0 : 1;
        if (lower_az(*a) != lower_az(*b))
            return 1;
    }
}

int tlm_toupper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

int tlm_sync() { return 0; }

int tlm_unlink(const char *path)
{
    if (path == nullptr) {
        Log_Output(2, MOD_CLOSE, "[%d] tlm_unlink: ERROR, filename is NULL.", getpid());
        return -1;
    }
    char full[1024];
    int r = unlink(panel_path(path, full, sizeof full));
    if (strstr(path, "/mnt/usb/") != nullptr)
        tlm_sync();
    return r;
}

int tlm_fclose(FILE *fp)
{
    if (fp == nullptr) {
        Log_Output(2, MOD_CLOSE, "[%d] tlm_fclose: ERROR, filep is NULL.", getpid());
        return -1;
    }
    fclose(fp);
    tlm_sync();
    return 0;
}

int tlm_close(int fd)
{
    if (fd == 0) {
        Log_Output(2, MOD_CLOSE, "[%d] tlm_close: ERROR, fd is NULL.", getpid());
        return -1;
    }
    close(fd);
    tlm_sync();
    return 0;
}

int main_fclose(FILE *fp)
{
    if (fp == nullptr) {
        printf("[%d] main_fclose: ERROR, filep is NULL.\n", getpid());
        return -1;
    }
    fclose(fp);
    return 0;
}

int main_close(int fd)
{
    if (fd == 0 || fd == 1) {
        Log_Output(1, MOD_CLOSE, "[%d] main_close: ERROR, fd is Invalid.\n", getpid());
        return -1;
    }
    close(fd);
    return 0;
}
