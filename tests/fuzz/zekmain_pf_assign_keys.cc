// Fuzz target: whole key-code messages (code, device, keyboard state, key
// number) from the panel into the programmable-function-key editor and the
// key-assignment console, and the panel's reports of a port's timecode
// source and editor control. Everything the editor writes (resume files)
// goes below a temporary board root.
//
// Input: byte 0 picks the console to start in (bit 0: PF-key editor or key
// assignment) and the keyboard model (bit 1); then items of five bytes:
//   [op, a, b, c, d], op % 4 == 0..2: the key message a:b (code), op
//   (device), c (keyboard state), d (key number) through the PIP receiver;
//   op % 4 == 3: a timecode-source report c for port d (bit 2 of op clear),
//   or an editor-control change of port d (bit 2 set).
// After each item the replies are drained and the internal pipe is read.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/zekmain_console_fuzz.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/pgmpf_console/pgmpf.h"

namespace {

constexpr size_t ITEM_MAX = 512;
constexpr int PIPE_READS_MAX = 8;

void start(uint8_t first)
{
    zekfuzz::reset_editor();
    g_zek_kbd_id = (first & 2) ? 1 : 0;
    keycode_set_cons_mode(CONS_MODE_DM);
    if (first & 1)
        keycode_asnkey_init();
    else
        keycode_pgmpf_init();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    zekfuzz::make_root({"/data/SYSTEM"});
    zekfuzz::make_links();
    start(data[0]);
    zekfuzz::drain(PIPE_READS_MAX);
    size_t items = (size - 1) / 5;
    if (items > ITEM_MAX)
        items = ITEM_MAX;
    for (size_t i = 0; i < items; ++i) {
        const uint8_t *it = data + 1 + 5 * i;
        zekfuzz::make_links();
        if ((it[0] & 3) != 3) {
            const uint8_t msg[5] = {it[1], it[2], it[0], it[3], it[4]};
            recieve_pip_zek2001(7, msg);
        } else if (it[0] & 4) {
            if (it[4] < ZEK_KTR_SERIAL_MAX)
                zekKtrGetSerialPortSetting(it[4])->zek_enable = it[3] & 1;
            chg_zek_ctrl_axstup_tc_src(it[4]);
        } else {
            rcv_axstup_tc_src(it[4], it[3]);
        }
        zekfuzz::drain(PIPE_READS_MAX);
    }
    return 0;
}
