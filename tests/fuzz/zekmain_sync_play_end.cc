// Fuzz target: the panel's sync-play end answer (AID 0x2006, sub-code
// 0x8007), whose entries carry a logical id and a field offset each. The
// first input byte picks the road: even, the rest is the entries of a
// message that the PIP reader takes whole (its data length then matches);
// odd, the rest is the whole message from its data length on, handed to the
// answer's reader as it arrived, so that a length field telling more than
// arrived is tried. Each runs in a buffer of its own size so that reading
// past it is caught; the second input byte picks the monitored device.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/fuzz/zekmain_closed_link.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pcl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::closed_link();
    if (size < 2 || size > 4000)
        return 0;
    const bool whole = (data[0] & 1) == 0;
    if (data[0] & 2)
        keycode_set_syncplay_init();
    Mon_Sel = data[1] % 80;
    keycode_set_cons_mode(CONS_MODE_AUTOEXEC);
    keycode_set_dlg_mode(DLG_MODE_SYNC_PLAY);
    const size_t n = size - 2;
    if (whole) {
        const size_t len = n + 6;
        std::unique_ptr<uint8_t[]> msg(new uint8_t[len]);
        const size_t bc = n + 4;
        const uint8_t head[6] = {uint8_t(bc >> 8), uint8_t(bc), 0x20, 0x06, 0x80, 0x07};
        std::memcpy(msg.get(), head, sizeof head);
        if (n > 0)
            std::memcpy(msg.get() + 6, data + 2, n);
        pclPipProcess(msg.get(), static_cast<int>(len));
    } else {
        std::unique_ptr<uint8_t[]> msg(new uint8_t[n > 0 ? n : 1]);
        if (n > 0)
            std::memcpy(msg.get(), data + 2, n);
        sync_play_end(msg.get(), static_cast<int>(n));
    }
    // What the operator does next in FRAME BUMP.
    for (int32_t id = 0; id <= SYNC_PLAY_LAST_ID; ++id)
        (void)sync_play_get_dur(id);
    keycode_set_frame_bump();
    keycode_trimin_frame_bump();
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    pfkey_init();
    return 0;
}
