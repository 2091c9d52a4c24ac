// Compression and decompression of frame-memory stills.
#include "tolm/still/still_compress.h"

#include "common/framing.h"
#include "tolm/still/still_file.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

uint32_t fmem_checksum(const uint8_t *p, size_t n)
{
    uint32_t sum = checkSum(0, p, n); // native words, zero padded
    return __builtin_bswap32(sum);
}

namespace {

struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            close(fd);
    }
};

// The mapped source: header bytes and the rest.
struct SourceMap {
    void *addr = MAP_FAILED;
    size_t len = 0;
    ~SourceMap()
    {
        if (addr != MAP_FAILED)
            munmap(addr, len);
    }
    int release()
    {
        void *a = addr;
        addr = MAP_FAILED;
        return munmap(a, len);
    }
};

int map_source(const char *src, Fd *fd, SourceMap *map)
{
    fd->fd = open(src, O_RDONLY);
    if (fd->fd < 0)
        return -2;
    struct stat st;
    if (fstat(fd->fd, &st) != 0 || !S_ISREG(st.st_mode))
        return -2;
    if (st.st_size < 48)
        return -3;
    map->len = (size_t)st.st_size;
    map->addr = mmap(nullptr, map->len, PROT_READ, MAP_PRIVATE, fd->fd, 0);
    if (map->addr == MAP_FAILED)
        return -2;
    return 0;
}

// Writes 48 + n bytes of buf, rounded up to `file_len`, through a mapping of
// a side file that replaces dst at the end.
int write_destination(const char *dst, const uint8_t *buf, size_t data_len, size_t file_len)
{
    std::string tmp = std::string(dst) + "." + std::to_string((long)getpid()) + ".part";
    Fd fd;
    fd.fd = open(tmp.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd.fd < 0)
        return -5;
    int rc = 0;
    void *m = MAP_FAILED;
    if (lseek(fd.fd, (off_t)file_len - 1, SEEK_SET) < 0) {
        rc = -6;
    } else if (write(fd.fd, "", 1) != 1) {
        rc = -7;
    } else {
        m = mmap(nullptr, file_len, PROT_READ | PROT_WRITE, MAP_SHARED, fd.fd, 0);
        if (m == MAP_FAILED) {
            rc = -8;
        } else {
            memcpy(m, buf, data_len);
            memset((uint8_t *)m + data_len, 0, file_len - data_len);
            if (munmap(m, file_len) != 0)
                rc = -8;
        }
    }
    if (rc == 0 && close(fd.fd) != 0)
        rc = -7;
    else if (rc != 0)
        close(fd.fd);
    fd.fd = -1;
    if (rc == 0 && rename(tmp.c_str(), dst) != 0)
        rc = -5;
    if (rc != 0)
        unlink(tmp.c_str());
    return rc;
}

} // namespace

int fmem_compress(const char *src, const char *dst, int level)
{
    StillBuf buf((uint8_t *)malloc(FMEM_WORK_BUF));
    if (!buf)
        return -1;
    Fd fd;
    SourceMap map;
    int rc = map_source(src, &fd, &map);
    if (rc != 0)
        return rc;
    const uint8_t *s = (const uint8_t *)map.addr;
    memcpy(buf.get(), s, 48);
    uLongf n = FMEM_WORK_DATA;
    if (compress2(buf.get() + 48, &n, s + 48, (uLong)(map.len - 48), level) != Z_OK)
        return -3;
    bool attr_bit = map.len > 48 && (s[48] & 0x80);
    if (map.release() != 0)
        return -4;
    put_be32(buf.get() + 36, fmem_checksum(buf.get() + 48, n));
    put_be32(buf.get() + 40, (uint32_t)n);
    buf[44] = attr_bit ? '7' : '2';
    size_t data_len = 48 + n;
    return write_destination(dst, buf.get(), data_len, (data_len + 3) & ~(size_t)3);
}

int fmem_uncompress(const char *src, const char *dst)
{
    StillBuf buf((uint8_t *)malloc(FMEM_WORK_BUF));
    if (!buf)
        return -1;
    Fd fd;
    SourceMap map;
    int rc = map_source(src, &fd, &map);
    if (rc != 0)
        return rc;
    const uint8_t *s = (const uint8_t *)map.addr;
    memcpy(buf.get(), s, 48);
    uLongf n = FMEM_WORK_DATA;
    if (uncompress(buf.get() + 48, &n, s + 48, (uLong)(map.len - 48)) != Z_OK)
        return -3;
    if (map.release() != 0)
        return -4;
    bool attr_bit = n > 0 && (buf[48] & 0x80);
    put_be32(buf.get() + 36, fmem_checksum(buf.get() + 48, n));
    put_be32(buf.get() + 40, (uint32_t)n);
    buf[44] = attr_bit ? '6' : '$';
    size_t data_len = 48 + n;
    return write_destination(dst, buf.get(), data_len, data_len);
}
