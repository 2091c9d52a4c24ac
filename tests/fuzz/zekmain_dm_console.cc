// Fuzz target: the DM console driven by random key codes, key codes of the
// console's own key map and step machines, mark messages and the internal
// continuation keys, over a list of thirty edits. Everything the editor
// writes goes below a temporary board root; the editor link is a socket
// pair whose far end is drained.
//
// Input: items of three bytes [op, a, b]:
//   op % 4 == 0  key code a:b as a key message (AID 0x2001)
//   op % 4 == 1  the key code at index a:b of the console's key table, as a
//                key message
//   op % 4 == 2  a mark message (IN, OUT, speed, key delay, ...: bits 2-4 of
//                op) for the logical ids a, b and a ^ b, with a timecode or
//                none (bit 7 of b)
//   op % 4 == 3  the internal key 0xF000 | a through the internal pipe
// After each item the link is drained and the internal pipe is run. Then
// the list, the dialog state and the console mode are checked.
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "bench/zekmain/edl_bench_list.h"
#include "tests/fuzz/zekmain_console_fuzz.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/list_operation/lo.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_recv.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr size_t ITEM_MAX = 400;  // items taken from one input
constexpr int PIPE_READS_MAX = 16; // internal pipe messages run per item
constexpr uint32_t LIST_EDITS = 30;

std::vector<uint8_t> list_buf;

// The key codes of the console: ranges of the key map, the ten-key block,
// the function keys (plain and SHIFT), the source keys and their PLUS forms.
struct KeyRange {
    uint16_t first, last;
};
constexpr KeyRange key_ranges[] = {
    {0x1001, 0x1031}, {0x1036, 0x106F}, {0x1081, 0x1082}, {0x108C, 0x108E}, {0x1092, 0x10A4},
    {0x10AC, 0x10BF}, {0x10C3, 0x10C3}, {0x10C7, 0x10C8}, {0x10CC, 0x10D0}, {0x10D2, 0x10DE},
    {0x10F0, 0x10F8}, {0x1101, 0x1101}, {0x1104, 0x1104}, {0x1110, 0x1129}, {0x112C, 0x1157},
    {0x115D, 0x115D}, {0x1170, 0x1191}, {0x119E, 0x11A4}, {0x11B0, 0x11EF},
};

std::vector<uint16_t> &key_table()
{
    static std::vector<uint16_t> t;
    if (t.empty())
        for (const KeyRange &r : key_ranges)
            for (uint32_t c = r.first; c <= r.last; ++c)
                t.push_back(static_cast<uint16_t>(c));
    return t;
}

void key_message(uint16_t code)
{
    const uint8_t d[5] = {uint8_t(code >> 8), uint8_t(code), 0, 0, 0};
    recieve_pip_zek2001(7, d);
}

void mark_message(uint8_t op, uint8_t a, uint8_t b)
{
    static constexpr uint8_t types[8] = {0, 1, 5, 6, 2, 3, 4, 7};
    uint8_t d[3 + 3 * 5];
    d[0] = 0x80;
    d[1] = 0x04;
    d[2] = types[(op >> 2) & 7];
    const uint8_t ids[3] = {uint8_t(a % 80), uint8_t(b % 80), uint8_t((a ^ b) % 80)};
    uint32_t v = (b & 0x80) ? 0xFFFFFFFFu : (0x01000000u | (uint32_t(a & 0x3F) << 8) | (b & 0x1F));
    int n = 1 + (op >> 5) % 3;
    for (int i = 0; i < n; ++i) {
        uint8_t *r = d + 3 + 5 * i;
        r[0] = ids[i];
        r[1] = uint8_t(v >> 24);
        r[2] = uint8_t(v >> 16);
        r[3] = uint8_t(v >> 8);
        r[4] = uint8_t(v);
    }
    recieveMarkData(3 + 5 * n + 2, d);
}

// The recorder (R1 on port 0) and players P1-P3 on ports 1-3, all ready, so
// that previews and records get as far as the panel.
void devices()
{
    _ZEK_INIT_DATA *init = zek_init_get_cur_init_data();
    for (uint8_t port = 0; port < 4; ++port) {
        int32_t id = port == 0 ? 73 : port;
        zek_init_set_logical_id(init, id, port);
        _ZekKtrSerialPortSetting *s = zekKtrGetSerialPortSetting(port);
        if (s != nullptr) {
            s->enable = 1;
            s->type = SERIAL_PORT_VTR;
            s->zek_enable = 1;
        }
        const uint8_t rec[3] = {port, 0, 0};
        sys_data_rcv_dev_type(3, rec);
        set_dev_status(id, 3);
    }
}

void reset()
{
    zekfuzz::reset_editor();
    dm_cons_reset();
    scrpad_data_all_clear();
    keycode_set_cons_mode(CONS_MODE_DM);
    devices();
    lo_intUseEdl(edlbench::build(list_buf, LIST_EDITS));
}

// The invariants every key must keep.
void check()
{
    int32_t cnt = lo_get_edt_cnt();
    if (cnt < 0 || cnt > 9999)
        __builtin_trap();
    std::set<uint16_t> seen;
    for (int32_t p = 0; p < cnt; ++p) {
        uint16_t n = lo_CvtPosNum(p);
        if (n < 1 || n > 9999 || !seen.insert(n).second)
            __builtin_trap();
    }
    if (keycode_get_dlg_mode() < 0 || keycode_get_dlg_mode() >= DLG_MODE_MAX)
        __builtin_trap();
    if (keycode_get_dlg_step() < 0 || keycode_get_dlg_step() >= DLG_STEP_MAX)
        __builtin_trap();
    if (keycode_get_cons_mode() < 0 || keycode_get_cons_mode() >= CONS_MODE_MAX)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zekfuzz::make_root({"/data/SYSTEM", "/data/ZEKWORK", "/var/tmp"});
    zekfuzz::make_links();
    reset();
    zekfuzz::drain(PIPE_READS_MAX);
    size_t items = size / 3;
    if (items > ITEM_MAX)
        items = ITEM_MAX;
    const std::vector<uint16_t> &table = key_table();
    for (size_t i = 0; i < items; ++i) {
        const uint8_t *it = data + 3 * i;
        uint8_t op = it[0], a = it[1], b = it[2];
        zekfuzz::make_links();
        switch (op & 3) {
        case 0:
            key_message(static_cast<uint16_t>(a << 8 | b));
            break;
        case 1:
            key_message(table[(size_t(a) << 8 | b) % table.size()]);
            break;
        case 2:
            mark_message(op, a, b);
            break;
        default:
            pclIntPipSendKeyCode(static_cast<uint16_t>(0xF000 | a));
            break;
        }
        zekfuzz::drain(PIPE_READS_MAX);
        check();
    }
    zekfuzz::drain(PIPE_READS_MAX);
    lo_intUseEdl(nullptr);
    return 0;
}
