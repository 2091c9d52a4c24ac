// Key-frame status frames as the menu program takes them from the binary
// timeline link: a fuzzed whole frame (count, command, value, data) into
// the decoder that fills the 64 region records. Counts the bytes do not
// hold, unknown values and region codes must be refused or ignored
// without reading past the frame. The first input byte picks the frame's
// value among the three the decoder knows (or leaves the fuzzed one).
#include "qx2/objects/kf.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = false;
    if (!ready) {
        KF_Init();
        ready = true;
    }
    if (size < 1 || size > 65536)
        return 0;
    static const uint32_t Values[] = {0x1100AA, 0x1000AA, 0x200AA};
    // The frame in a buffer of its own size, so a read past it is caught.
    std::vector<uint8_t> frame(data + 1, data + size);
    if (data[0] < 3 && frame.size() >= 7) {
        uint32_t v = Values[data[0]];
        for (int i = 0; i < 4; i++)
            frame[3 + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    KF_DecodeFrame(frame.data(), static_cast<int>(frame.size()));
    return 0;
}
