// Fuzz target: the panel's answers to an automatic execution (AID 0x2006,
// sub-codes 0x8002 of every kind, 0x8004, 0x8005, 0x8006, 0x8800) routed
// by the receiver into the auto execution (4), auto record (5) and
// background record (6) consoles. The first input byte picks the console
// and the running execution's dialog mode; the rest is one PIP message
// (16-bit count, AID, data) whose AID is forced to 0x2006 while its count
// stays as given, so that counts longer than the message occur. The link is
// closed, so the answers' own sends fail quietly; the list is a small one
// of the target's own and the log goes to the data folder of the target's root.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_console_local.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/ax_console/ax_console_local.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/lm/lm.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_key_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/system/zek_sys.h"
#include "tests/fuzz/fuzz_guard.h"

namespace {

std::vector<uint8_t> list_buf(64 * 1024);

void prepare_once()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    fuzzguard::root_with({"/data"});
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
    lm_edit_data *l = lm_initEditList(list_buf.data(), list_buf.size());
    lo_intUseEdl(l);
}

constexpr int cons_modes[3] = {CONS_MODE_AUTOEXEC, CONS_MODE_AUTOREC, CONS_MODE_BKGDREC};
constexpr uint32_t ax_modes[8] = {DLG_MODE_MS_PVW, DLG_MODE_P_PVW,     DLG_MODE_SW_PVW,  DLG_MODE_REC,
                                  DLG_MODE_RVW,    DLG_MODE_SYNC_PLAY, DLG_MODE_AUTO_REC, DLG_MODE_CLIP_REC};
constexpr int steps[4] = {DLG_STEP_AUTO_REC_EXEC, DLG_STEP_NS_REC_EXEC, DLG_STEP_AUTO_REC_SRCH_EDIT, 0};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    prepare_once();
    if (size < 1)
        return 0;
    g_zek_if_fd = -1;
    g_zek_intpip_fd[0] = g_zek_intpip_fd[1] = -1;
    g_zek_init_step = 0;
    const uint8_t pick = data[0];
    ax_console_reset();
    auto_rec_reset();
    edl_set_edit_str_dm(nullptr);
    keycode_set_cons_mode(cons_modes[pick % 3]);
    keycode_set_cur_ax_mode(ax_modes[(pick >> 2) & 7], 0);
    keycode_set_dlg_mode(int(ax_modes[(pick >> 2) & 7]));
    keycode_set_dlg_step(steps[(pick >> 5) & 3]);
    keycode_set_next_dlg_mode((pick & 0x80) ? DLG_MODE_MS_PVW : 0);
    // The message in a buffer of its own size, so that reading past it is
    // caught.
    const size_t n = size - 1 < size_t(PCL_FRAME_MAX) ? size - 1 : size_t(PCL_FRAME_MAX);
    std::unique_ptr<uint8_t[]> msg(new uint8_t[n > 0 ? n : 1]);
    if (n > 0)
        std::memcpy(msg.get(), data + 1, n);
    if (n >= 4) {
        msg[2] = 0x20;
        msg[3] = 0x06;
    }
    pclPipProcess(msg.get(), static_cast<int>(n));
    keycode_set_cons_mode(CONS_MODE_DM);
    return 0;
}
