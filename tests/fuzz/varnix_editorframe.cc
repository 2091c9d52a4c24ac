// Editor frames cut from arbitrary bytes by the editor receive path and
// relayed to the panel queue; panel messages for the editors (group
// 0xF000) and changed items wrapped for them.
#include "varnix/core/editorlink.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

int take_frame(int n, unsigned char *frame, void *) { return process_zek_command(n, frame + 2); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static unsigned char buf[RECVBUF_SIZE];
    size_t n = size - 1;
    if (n > RECVBUF_SIZE)
        n = RECVBUF_SIZE;
    memcpy(buf, data + 1, n);
    ZEKbitmap = 0x3;
    switch (data[0] % 3) {
    case 0:
        stream_cut_frames(buf, n, 0, take_frame, nullptr, nullptr);
        break;
    case 1:
        // A panel message: its own count must lie within the bytes. Each
        // message is handed over in a buffer of its own size, so that
        // reading past it is caught.
        if (n >= 4 && static_cast<size_t>((buf[2] << 8) | buf[3]) + 4 <= n) {
            std::vector<unsigned char> m(buf, buf + ((buf[2] << 8) | buf[3]) + 4);
            read_zek_command(m.data());
        }
        break;
    default: {
        std::unique_ptr<unsigned char[]> m(new unsigned char[n]);
        if (n > 0)
            memcpy(m.get(), buf, n);
        zek_send_zekdata_all(m.get(), static_cast<int>(n));
        break;
    }
    }
    initial_panel_sendqueue();
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        remove_all_zek_sendqueue(i);
    ZEKbitmap = 0;
    return 0;
}
