// Fuzz target: the editor link's frame reader and decoder (PCL units with
// PIP, SSP and SSP3 messages, containers) and the internal pipe messages.
// What the decoder reports of every fault on standard error is hidden
// (FUZZ_PROGRAM_OUTPUT shows it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "zekmain/key_common/keycode.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    // First byte: console mode and stage bits to decode in.
    uint8_t mode = data[0];
    keycode_common_reset();
    keycode_set_cons_mode(mode & 0x0F);
    g_zek_init_step = (mode & 0x80) ? uint32_t(ZEK_INIT_STEP_ALL) : 0u;
    g_zek_if_fd = -1;
    g_zek_system_error = 0;
    ++data;
    --size;
    // The frame in a buffer of its own size, so that reading past it is
    // caught.
    size_t n = size < size_t(PCL_FRAME_MAX) ? size : size_t(PCL_FRAME_MAX);
    std::unique_ptr<uint8_t[]> frame(new uint8_t[n]);
    if (n > 0)
        std::memcpy(frame.get(), data, n);
    if (mode & 0x40)
        pclPipProcess(frame.get(), static_cast<int>(n));
    else
        pclDecode(frame.get(), static_cast<int>(n));
    return 0;
}
