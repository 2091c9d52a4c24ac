// File helpers shared by the still converters.
//
// A picture or still is written under a side name next to its destination
// and moved onto the destination only when every byte went out, so a failed
// conversion never leaves a partial file where a good one stood. A video
// and key still pair is sealed file by file and placed only when both are
// whole, so a failed import keeps the pair it was to replace.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

struct FileCloser {
    void operator()(FILE *f) const
    {
        if (f)
            fclose(f);
    }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

class StillOutFile {
public:
    StillOutFile() = default;
    ~StillOutFile();
    StillOutFile(const StillOutFile &) = delete;
    StillOutFile &operator=(const StillOutFile &) = delete;

    // Creates the side file for path (mode 0644). 0, or -1 when it cannot be made.
    int create(const char *path);
    FILE *fp() const { return fp_; }
    // Flushes, closes and moves the side file onto the destination.
    // 0, or -1 when a write failed (the side file is removed).
    int commit();
    // Flushes and closes the side file, leaving it beside the destination.
    // 0, or -1 when a write failed (the side file is removed).
    int seal();
    // Moves a sealed side file onto the destination. 0, or -1 (the side
    // file is removed).
    int place();
    // Drops the side file.
    void discard();

private:
    FILE *fp_ = nullptr;
    std::string dest_;
    std::string tmp_;
};

// Opens a picture for reading, three attempts 500 ms apart. nullptr when all fail.
FILE *still_open_source(const char *path);

// Size of an open file in bytes, -1 when unknown.
int64_t still_file_size(FILE *f);

// Reads exactly n bytes; 0, or -1 on a short read.
int still_read_exact(FILE *f, void *buf, size_t n);

// Scratch memory a converter keeps from one conversion to the next: a
// multi-megabyte buffer taken fresh for every picture costs a page fault
// for each page it fills. Conversions run one at a time.
struct KeptBuffer {
    uint8_t *data = nullptr;
    size_t size = 0;
};
// At least n bytes of b (earlier contents are lost when it has to grow),
// or nullptr when there is no memory.
uint8_t *kept_buffer(KeptBuffer *b, size_t n);
// Frees b when it grew beyond what a full-size frame needs, so that one
// outsized picture does not keep its memory for good.
void kept_buffer_trim(KeptBuffer *b);
