/*
 * Writes output through a side file that is renamed into place, and adds helpers for opening,
 * sizing and reading sources and for reusing memory. In StillOutFile, fp_ and tmp_ together are
 * the state: both set while writing, only tmp_ once sealed, neither when idle or placed. The order
 * is create, write through fp(), then seal and place, or commit for both.
 */
#include "tolm/still/still_io.h"

#include "common/panel_env.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StillOutFile::~StillOutFile()
{
    discard();
}

int StillOutFile::create(const char *path)
{
    discard();
    if (!path || !*path)
        return -1;
    dest_ = path;
    // Standing in the destination's directory lets rename replace the old file in one step.
    // Process 812 writes out/a as out/a.812.part.
    tmp_ = dest_ + "." + std::to_string((long)getpid()) + ".part";
    int fd = open(tmp_.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        tmp_.clear();
        return -1;
    }
    fp_ = fdopen(fd, "w+b");
    if (!fp_) {
        close(fd);
        unlink(tmp_.c_str());
        tmp_.clear();
        return -1;
    }
    return 0;
}

int StillOutFile::commit()
{
    return seal() == 0 ? place() : -1;
}

int StillOutFile::seal()
{
    if (!fp_)
        return -1;
    // Buffered bytes may fail only on flush or close, so both results count. fclose gives up the
    // stream even when it fails, hence fp_ is cleared either way.
    int bad = fflush(fp_) != 0 || ferror(fp_);
    if (fclose(fp_) != 0)
        bad = 1;
    fp_ = nullptr;
    if (bad) {
        unlink(tmp_.c_str());
        tmp_.clear();
        return -1;
    }
    return 0;
}

int StillOutFile::place()
{
    // Refuses a file still being written, and one whose seal failed, since that emptied tmp_.
    if (fp_ || tmp_.empty())
        return -1;
    int rc = rename(tmp_.c_str(), dest_.c_str());
    if (rc != 0)
        unlink(tmp_.c_str());
    tmp_.clear();
    return rc == 0 ? 0 : -1;
}

void StillOutFile::discard()
{
    if (fp_) {
        fclose(fp_);
        fp_ = nullptr;
    }
    if (!tmp_.empty()) {
        unlink(tmp_.c_str());
        tmp_.clear();
    }
}

FILE *still_open_source(const char *path)
{
    if (!path)
        return nullptr;
    for (int attempt = 0; attempt < 3; attempt++) {
        if (attempt)
            usleep((useconds_t)panel_scaled_ms(500) * 1000);
        FILE *f = fopen(path, "rb");
        if (f)
            return f;
    }
    return nullptr;
}

int64_t still_file_size(FILE *f)
{
    struct stat st;
    int fd = fileno(f);
    if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        return (int64_t)st.st_size;
    // Streams without a descriptor (memory streams): ask the stream itself.
    long here = ftell(f);
    // The stream's position is put back afterwards, so a caller can go on reading where it was.
    if (here < 0 || fseek(f, 0, SEEK_END) != 0)
        return -1;
    long end = ftell(f);
    if (fseek(f, here, SEEK_SET) != 0)
        return -1;
    return end < 0 ? -1 : (int64_t)end;
}

int still_read_exact(FILE *f, void *buf, size_t n)
{
    if (n == 0)
        return 0;
    return fread(buf, 1, n, f) == n ? 0 : -1;
}

namespace {

// A full-size RGBA frame and some: what the largest still needs.
constexpr size_t kKeptLimit = 16u << 20;

} // namespace

uint8_t *kept_buffer(KeptBuffer *b, size_t n)
{
    // A buffer of 100 bytes asked for 60 comes back as it is, old contents included. Growing frees
    // the old block first, so the two never exist together, and a failed malloc leaves size 0 so
    // that the next call tries again.
    if (n <= b->size)
        return b->data;
    free(b->data);
    b->data = (uint8_t *)malloc(n);
    b->size = b->data ? n : 0;
    return b->data;
}

void kept_buffer_trim(KeptBuffer *b)
{
    // A 1920 x 1080 RGBA frame takes 8,294,400 bytes, about half the limit, so ordinary buffers
    // stay.
    if (b->size <= kKeptLimit)
        return;
    free(b->data);
    b->data = nullptr;
    b->size = 0;
}
