// Fuzz target: the switcher's reply to a request for the video-process data
// of an edit's sources (AID 0x200A, 0x8000) as the receiver hands it on.
// The first input byte says whether a request is pending and which
// operation waits (none, or one that only ends a fly edit); the rest is the
// reply's data, in a buffer of its own size so that reading past it is
// caught. The link is closed, so the request's send fails quietly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/fuzz/zekmain_closed_link.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"

namespace {

DM_DATA edit_dm;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::closed_link();
    if (size < 1)
        return 0;
    swvp_reset();
    const uint8_t pick = data[0];
    dm_init_dmdata(&edit_dm);
    dm_set_fromsrc(&edit_dm, pick & 0x0F);
    if (pick & 0x10) {
        g_zek_ktr_editor_enable = 1;
        zek_setup_set_swer_control(zek_setup_get_cur_setup_data(), 0);
        zek_setup_set_avideo_process_data(zek_setup_get_cur_setup_data(), 1);
        snd_swvp_trigger(&edit_dm);
    }
    EDIT_STR_DATA *str = edl_get_edit_str_data();
    str->key = (pick & 0x20) ? 0xF017 : 0;
    const size_t n = size - 1;
    std::unique_ptr<uint8_t[]> msg(new uint8_t[n + 2]);
    msg[0] = 0x80;
    msg[1] = 0x00;
    if (n > 0)
        std::memcpy(msg.get() + 2, data + 1, n);
    recieve_pip_zek200a(static_cast<int>(n + 2), msg.get());
    str->key = 0;
    g_zek_ktr_editor_enable = 0;
    pfkey_init();
    return 0;
}
