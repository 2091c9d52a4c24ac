// Fuzz target: the panel's device-control answers (AID 0x2008): temporary
// timecode sources, the sync-jog base and the sync-jog target. Each input is
// one PIP message (16-bit count, AID, data) whose AID is forced to 0x2008
// while its count stays as given, so that counts longer than the message
// occur; the same bytes then go to the temporary-source reader as pairs.
// The link is closed, so the answers' own sends fail quietly. What the
// readers report on standard error is hidden (FUZZ_PROGRAM_OUTPUT shows it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/src_mon_sel.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/system/zek_sys.h"

namespace {

// Players and recorders on ports, so that answers reach the sources table.
void prepare_once()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    for (int32_t id = 1; id <= 12; ++id)
        zek_init_set_logical_id(init, id, id - 1);
    for (int32_t id = 73; id <= 76; ++id)
        zek_init_set_logical_id(init, id, id - 73 + 40);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepare_once();
    g_zek_if_fd = -1;
    g_zek_init_step = 0;
    keycode_set_cons_mode(CONS_MODE_DM);
    // The message in a buffer of its own size, so that reading past it is
    // caught.
    const size_t n = size < size_t(PCL_FRAME_MAX) ? size : size_t(PCL_FRAME_MAX);
    std::unique_ptr<uint8_t[]> msg(new uint8_t[n > 0 ? n : 1]);
    if (n > 0)
        std::memcpy(msg.get(), data, n);
    if (n >= 4) {
        msg[2] = 0x20;
        msg[3] = 0x08;
    }
    pclPipProcess(msg.get(), static_cast<int>(n));
    rcv_tmp_tc_src(static_cast<int>(n), msg.get());
    dev_ctrl_reset();
    src_mon_sel_reset();
    return 0;
}
