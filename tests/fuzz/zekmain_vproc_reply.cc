// Fuzz target: the panel's reply to a video-process read of a VTR source,
// taken by the speed-event dialog while it waits on the reading step, then
// the search dial and the arrow keys on what the reply left. The first
// input byte picks the dialog's source (0-12 or the unmounted reel 21) and
// what the reply is for (open, refresh, learn); the next two are a dial
// position; the rest is the reply, in a buffer of its own size so that
// reading past it is caught. The link is closed, so the writes the adjust
// sends fail quietly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/fuzz/zekmain_closed_link.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::closed_link();
    if (size < 3)
        return 0;
    dm_cons_reset();
    keycode_common_reset();
    dm_init_dmdata(dm_get_cur_dmdata());
    const uint8_t pick = data[0];
    const int id = (pick & 0x0F) <= 12 ? (pick & 0x0F) : int(LOGID_UNMNT1);
    dmc_evt_get_mng()->id = static_cast<LOGID>(id);
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_set_bkgd_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_set_dlg_mode(DLG_MODE_DMC_EVENT);
    keycode_set_dlg_step((pick & 0x40) ? DLG_STEP_VPROC_LRN : DLG_STEP_VPROC_MAIN);
    vproc_rd_trigger((pick >> 4) & 3);
    const int position = static_cast<int16_t>(data[1] << 8 | data[2]);
    const size_t n = size - 3;
    std::unique_ptr<uint8_t[]> reply(new uint8_t[n > 0 ? n : 1]);
    if (n > 0)
        std::memcpy(reply.get(), data + 3, n);
    vproc_rcv_data(static_cast<int>(n), n > 0 ? reply.get() : nullptr);
    for (int c = 0; c < VPROC_ITEM_MAX; ++c) {
        vproc_set_cursor(c);
        vproc_adjst_dial(position);
        vproc_main(DMK_LEFT);
        vproc_main(DMK_RIGHT);
    }
    vproc_main(DMK_F9);
    vproc_main(DMK_STORE);
    keycode_set_dlg_step(DLG_STEP_VPROC_RCL);
    vproc_rcl(DMK_ENTER);
    keycode_set_dlg_step(DLG_STEP_VPROC_CLR);
    vproc_clr(DMK_ENTER);
    dm_cons_reset();
    keycode_common_reset();
    pfkey_init();
    return 0;
}
