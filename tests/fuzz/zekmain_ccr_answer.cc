// Fuzz target: the switcher's colour-corrector answer to a learn request
// (AID 0x200A, 0x8001) as the receiver hands it on. The first input byte
// picks the open channel, whether the REEL > CCR sub-dialog waits for the
// answer and whether the source has a reel name; the rest is the answer's
// data (channel byte and settings), in a buffer of its own size so that
// reading past it is caught. The link is closed, so sends fail quietly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "tests/fuzz/zekmain_closed_link.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_event_int.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pip_recv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::closed_link();
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    zek_auxsetup_set_reel_name(zek_auxsetup_get_cur_auxsetup_data(), (pick & 0x04) ? "0001" : "", LOGID_P1);
    reel_dlg_init(LOGID_P1);
    keycode_dmmod_reel_ccr(pick & 0x01);
    if (pick & 0x02)
        keycode_set_dlg_step(DLG_STEP_CCR_LEARN);
    const size_t n = size - 1;
    std::unique_ptr<uint8_t[]> msg(new uint8_t[n + 2]);
    msg[0] = 0x80;
    msg[1] = 0x01;
    if (n > 0)
        std::memcpy(msg.get() + 2, data + 1, n);
    recieve_pip_zek200a(static_cast<int>(n + 2), msg.get());
    txtpad_end();
    keycode_init_dlg();
    pfkey_init();
    return 0;
}
