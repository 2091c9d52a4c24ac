#include "varnix/core/util.h"

#include "varnix/core/cmdparse.h"
#include "varnix/core/log.h"
#include "varnix/core/sendqueue.h"

#include <cstdlib>
#include <cstring>
#include <sys/select.h>
#include <unistd.h>

char Logbuf[LOGBUF_SIZE];
int32_t gIfd_alloc_count = 0;

namespace {
constexpr char HexStr[] = "0123456789ABCDEF";
constexpr const char *Hash42 = "##########################################\n";
constexpr const char *Hash53 = "#####################################################\n";
} // namespace

int ifd_sync() { return 0; }

int ifd_fclose(FILE *fp)
{
    if (fp == nullptr) {
        printf("[%d] ifd_fclose: ERROR, filep is NULL.\n", getpid());
        return -1;
    }
    fclose(fp);
    ifd_sync();
    return 0;
}

int ifd_close(int fd)
{
    if (fd == 0) {
        printf("[%d] ifd_close: ERROR, fd is NULL.\n", getpid());
        return -1;
    }
    close(fd);
    ifd_sync();
    return 0;
}

char *ifd_strncpy(char *dst, const char *src, unsigned size)
{
    if (dst == nullptr || size == 0)
        return dst;
    if (src == nullptr)
        src = "";
    size_t l = strlen(src);
    if (l < size) {
        memmove(dst, src, l);
        dst[l] = '\0';
    } else {
        memmove(dst, src, size - 1);
        dst[size - 1] = '\0';
    }
    return dst;
}

char *ifd_strncat(char *dst, const char *src, unsigned size)
{
    if (dst == nullptr || size == 0)
        return dst;
    if (src == nullptr)
        src = "";
    dst[size - 1] = '\0';
    size_t d = strlen(dst);
    size_t l = strlen(src);
    size_t n = (size - d > l) ? l : size - d - 1;
    memmove(dst + d, src, n);
    dst[d + n] = '\0';
    return dst;
}

int ifd_wait_msec(int ms)
{
    if (ms < 0)
        ms = 0;
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    return select(0, nullptr, nullptr, nullptr, &tv) < 0 ? -1 : 0;
}

void *ifd_malloc(int size)
{
    if (size <= 0)
        return nullptr;
    void *p;
    while ((p = malloc(static_cast<size_t>(size))) == nullptr) {
        printf("\a\n%s%s## ifd_malloc : malloc error size [%u]. ##\n%s%s", Hash42, Hash42,
               static_cast<unsigned>(size), Hash42, Hash42);
        fflush(nullptr);
        ifd_wait_msec(100);
    }
    gIfd_alloc_count++;
    memset(p, 0, static_cast<size_t>(size));
    return p;
}

void *ifd_calloc(int nmemb, int size)
{
    if (size <= 0 || nmemb <= 0)
        return nullptr;
    void *p;
    while ((p = calloc(static_cast<size_t>(nmemb), static_cast<size_t>(size))) == nullptr) {
        printf("\a\n%s%s## ifd_calloc : malloc error nmemb [%u] size [%u]. ##\n%s%s", Hash53, Hash53,
               static_cast<unsigned>(nmemb), static_cast<unsigned>(size), Hash53, Hash53);
        fflush(nullptr);
        ifd_wait_msec(100);
    }
    gIfd_alloc_count++;
    return p;
}

void ifd_free(void *p)
{
    if (p == nullptr)
        return;
    free(p);
    gIfd_alloc_count--;
}

int32_t ifd_get_memalloccnt() { return gIfd_alloc_count; }

int ifd_print_memalloccnt()
{
    return printf("[%d]ifd_print_memalloccnt : gIfd_alloc_count = %ld\n", getpid(),
                  static_cast<long>(gIfd_alloc_count));
}

int set_LogCmdData(const char *caption, char *dst, const unsigned char *data, int len, int size)
{
    if (dst == nullptr || data == nullptr || len == 0 || size < 1)
        return -1;
    ifd_strncpy(dst, caption ? caption : "", static_cast<unsigned>(size));
    size_t pos = strlen(dst);
    // The rendering never runs past the buffer: a message too long for it
    // is cut behind the last whole byte that fits with the closing "].".
    size_t room = static_cast<size_t>(size);
    if (pos + 4 > room)
        return -1;
    dst[pos++] = '[';
    for (int i = 0; i < len; i++) {
        if (pos + 3 + 3 > room)
            break;
        dst[pos++] = HexStr[data[i] >> 4];
        dst[pos++] = HexStr[data[i] & 0x0F];
        dst[pos++] = ' ';
    }
    dst[pos++] = ']';
    dst[pos++] = '.';
    dst[pos] = '\0';
    return 0;
}

int memory_count_info(ClientCmdData_t *record, CmdData **)
{
    Log_Output(0, LOGMOD_MEMORY_COUNT_INFO, "memory_count_info: ENTER");
    if (record == nullptr || record->cmdid != CMDID_PUT)
        return -1;
    // The reply is cut at 127 characters.
    static char full[CMD_ARG_SIZE + 32];
    char work[128];
    snprintf(full, sizeof full, "%s%ld\r\n", record->arg, static_cast<long>(gIfd_alloc_count));
    ifd_strncpy(work, full, sizeof work);
    int len = static_cast<int>(strlen(work));
    SendQueue_t *q = alloc_client_sendqueue(record->cid);
    if (q != nullptr) {
        q->length = static_cast<uint16_t>(len);
        q->buf = static_cast<unsigned char *>(ifd_malloc(len + 1));
        ifd_strncpy(reinterpret_cast<char *>(q->buf), work, static_cast<unsigned>(len + 1));
    }
    Log_Output(0, LOGMOD_MEMORY_COUNT_INFO, "memory_count_info: EXIT");
    return 0;
}
