// Timeline frames of a binary client, cut from arbitrary bytes as the
// receive path cuts them, each handed to the timeline link; and panel
// timeline messages handed to the frames for the subscribed clients.
#include "varnix/core/bintimeline.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

int take_frame(int, unsigned char *frame, void *) { return process_bin_command(frame, 3); }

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
    procstatus_pnl = 129;
    if (data[0] & 1) {
        stream_cut_frames(buf, n, 1, take_frame, nullptr, nullptr);
    } else if (n >= 6) {
        // A panel timeline message from its class byte on: the count must
        // describe bytes that are there, as the panel receive path checks.
        // It is handed over in a buffer of its own size, so that reading
        // past its count is caught.
        unsigned count = (buf[1] << 8) | buf[2];
        if (count + 3 <= n) {
            std::vector<unsigned char> m(buf, buf + count + 3);
            read_timeline_command(m.data());
        }
    }
    initial_panel_sendqueue();
    for (int i = 0; i < SENDQUEUE_SLOTS; i++)
        remove_all_binclient_sendqueue(i);
    return 0;
}
