// Fuzz target: random key-code sequences and performance-measurement
// messages (AID 0x20FF) through the editor's key road and PIP receiver, with
// the setup and initial-settings consoles reachable (INIT, SETUP and the
// switcher-control keys open them). Everything the editor writes (resume
// files, measurement logs and tables) goes below a temporary board root.
//
// Input: byte 0 picks the console to start in (bits 0-1: edit, setup,
// initial settings, file) and the key device (bit 2); then items of three
// bytes [op, a, b]:
//   op % 4 == 0  key code a:b as a PIP key-code message on the editor link
//   op % 4 == 1  key code a:b straight into the key road
//   op % 4 == 2  AID 0x20FF message 0x80, a & 3, b, op cut to 1-4 bytes
//                (bits 2-3); bit 4 posts it on the internal pipe instead
//   op % 4 == 3  main-loop point b (bit 2 clear) or command stage a with
//                key code b (bit 2 set)
// After each item the replies are drained and the internal pipe is read.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/zekmain_console_fuzz.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr size_t ITEM_MAX = 512;  // items taken from one input
constexpr int PIPE_READS_MAX = 8; // internal pipe messages handled per item

void link_message(uint16_t aid, const uint8_t *data, int len)
{
    uint8_t frame[16];
    frame[0] = 0;
    frame[1] = static_cast<uint8_t>(len + 6);
    frame[2] = 0;
    frame[3] = PCL_PID_PIP;
    frame[4] = 0;
    frame[5] = static_cast<uint8_t>(len + 2);
    frame[6] = static_cast<uint8_t>(aid >> 8);
    frame[7] = static_cast<uint8_t>(aid);
    for (int i = 0; i < len; ++i)
        frame[8 + i] = data[i];
    pclDecode(frame, len + 8);
}

void reset(uint8_t first)
{
    if (zek_pfmc_fd >= 0)
        close(zek_pfmc_fd);
    zek_pfmc_fd = -1;
    zek_pfmc_mode = ZEK_PFMC_MODE_UNDEF;
    zek_pfmc_wr_flg = 0;
    zekfuzz::reset_editor();
    static const int cons[4] = {CONS_MODE_DM, CONS_MODE_STUP, CONS_MODE_INIT, CONS_MODE_FILE};
    keycode_set_cons_mode(cons[first & 3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The data folder with the measurement folders.
    if (size < 1)
        return 0;
    zekfuzz::make_root({"/data/LOG/PERFORMANCE/COMM", "/data/LOG/PERFORMANCE/UI", "/data/LOG/PERFORMANCE/MONSEL_UI",
                        "/data/LOG/PERFORMANCE/SCRPAD_UI", "/data/SYSTEM"});
    zekfuzz::make_links();
    reset(data[0]);
    uint8_t device = (data[0] & 4) ? 1 : 0;
    zekfuzz::drain(PIPE_READS_MAX);
    size_t items = (size - 1) / 3;
    if (items > ITEM_MAX)
        items = ITEM_MAX;
    for (size_t i = 0; i < items; ++i) {
        const uint8_t *it = data + 1 + 3 * i;
        uint8_t op = it[0], a = it[1], b = it[2];
        zekfuzz::make_links();
        switch (op & 3) {
        case 0: {
            const uint8_t key[5] = {a, b, device, 0, 0};
            link_message(PIP_AID_KBD_KEYCODE, key, 5);
            break;
        }
        case 1:
            keycode_proc(static_cast<uint16_t>(a << 8 | b), device);
            break;
        case 2: {
            const uint8_t msg[4] = {0x80, static_cast<uint8_t>(a & 3), b, op};
            int len = 1 + ((op >> 2) & 3);
            if (op & 0x10) {
                if (pclIntPipSend(len, PIP_AID_PFMC, msg) == 0)
                    zekIntIfReceive();
            } else {
                link_message(PIP_AID_PFMC, msg, len);
            }
            break;
        }
        default:
            if (op & 4)
                pfmc_ui_measure(a, PIP_AID_KBD_KEYCODE, b);
            else
                pfmc_measure(b);
            break;
        }
        zekfuzz::drain(PIPE_READS_MAX);
    }
    // A run left going ends here, so that its tables are made from its log.
    if (zek_pfmc_mode != ZEK_PFMC_MODE_UNDEF)
        pfmc_rcv_end();
    zekfuzz::drain(PIPE_READS_MAX);
    return 0;
}
