// Fuzz target: the panel's file-list messages (AID 0x200B: list control
// replies, file records of disk recorders and frame memories, open replies
// and loaded names) as the receiver hands them on. The first input byte
// picks the sub-code and whether the file-list console waits for an update
// or an open; the rest is the message's data, in a buffer of its own size
// so that reading past it is caught. The records go to list files in a
// temporary board root, which the control reply then reads back.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "tests/fuzz/zekmain_closed_link.h"
#include "tests/fuzz/zekmain_file_fuzz_root.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr uint16_t kSubs[] = {0x8000, 0x8001, 0x8002, 0x8003};
constexpr int kWaits[][2] = {
    {0, 0},
    {DLG_MODE_FLIST_MAIN, DLG_STEP_FLIST_UP},
    {DLG_MODE_FM_FLIST_MAIN, DLG_STEP_FM_FLIST_UP},
    {DLG_MODE_FLIST_MAIN, DLG_STEP_FLIST_OPN},
    {DLG_MODE_FM_FLIST_MAIN, DLG_STEP_FM_FLIST_OPN},
};

void make_dirs()
{
    zekmain_file_fuzz_root_kit::make_root();
    static bool made = false;
    if (made)
        return;
    made = true;
    std::snprintf(g_zek_data_dir, sizeof g_zek_data_dir, "%s", "/data/");
    std::error_code ec;
    const std::string sys = zekmain_file_fuzz_root_kit::root_dir() + "/data/" + g_zek_system_dir;
    std::filesystem::create_directories(sys + g_zek_vdcp_list_dir, ec);
    std::filesystem::create_directories(sys + g_zek_fm_list_dir, ec);
    vdcp_init_flist_data(LOGID_R);
    fm_init_flist_data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::closed_link();
    make_dirs();
    if (size < 1)
        return 0;
    const uint8_t pick = data[0];
    const int *wait = kWaits[(pick >> 2) % 5];
    FLIST_DATA_CTRL *c = flist_get_data_ctrl();
    c->id = (pick & 0x80) ? LOGID_FM1 + (pick >> 4 & 7) : LOGID_R;
    c->same_list = (pick & 0x80) ? c->id : LOGID(LOGID_R);
    c->lst.type = (pick & 0x80) ? FLIST_LST_TYPE_FM : FLIST_LST_TYPE_VDCP;
    c->lst.mode = 1;
    keycode_set_cons_mode(CONS_MODE_FLIST);
    keycode_set_dlg_mode(wait[0]);
    keycode_set_dlg_step(wait[1]);
    const size_t n = size - 1;
    std::unique_ptr<uint8_t[]> msg(new uint8_t[n + 2]);
    const uint16_t sub = kSubs[pick & 3];
    msg[0] = static_cast<uint8_t>(sub >> 8);
    msg[1] = static_cast<uint8_t>(sub);
    if (n > 0)
        std::memcpy(msg.get() + 2, data + 1, n);
    recieve_pip_zek200b(static_cast<int>(n + 2), msg.get());
    keycode_set_cons_mode(CONS_MODE_DM);
    keycode_init_dlg();
    pfkey_init();
    return 0;
}
