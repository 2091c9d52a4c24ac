// The receive paths' line and frame cutting over arbitrary bytes: the
// first byte picks the path, the rest is cut as one receive (text lines,
// big-endian frames into the processor-message router, little-endian
// timeline frames).
#include "varnix/core/recv.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

int take_line(char *line, int) { return line[0] == '\0' ? 0 : 1; }

// Each frame's messages are handed over in a buffer of the frame's own
// size, so that a decoder reading past the last of them is caught.
int take_frame(int n, unsigned char *frame, void *)
{
    std::unique_ptr<unsigned char[]> f(new unsigned char[static_cast<size_t>(n)]);
    if (n > 0)
        memcpy(f.get(), frame + 2, static_cast<size_t>(n));
    return process_proc_command(n, f.get());
}

int take_le_frame(int, unsigned char *, void *) { return 0; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static unsigned char buf[RECVBUF_SIZE + 1];
    size_t n = size - 1;
    if (n > RECVBUF_SIZE)
        n = RECVBUF_SIZE;
    memcpy(buf, data + 1, n);
    switch (data[0] % 3) {
    case 0:
        text_cut_lines(reinterpret_cast<char *>(buf), n < RECVBUF_SIZE ? n : RECVBUF_SIZE - 1, take_line, 0);
        break;
    case 1: {
        int refused = 0;
        stream_cut_frames(buf, n, 0, take_frame, nullptr, &refused);
        break;
    }
    default:
        stream_cut_frames(buf, n, 1, take_le_frame, nullptr, nullptr);
        break;
    }
    return 0;
}
