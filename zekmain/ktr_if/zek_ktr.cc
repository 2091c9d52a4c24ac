// Switcher-side settings: cleared at every connection, filled by the
// start-up reads and kept current by the panel's notices and the
// switcher's setup messages.
#include "zekmain/ktr_if/zek_ktr.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "common/framing.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/dev_ctrl/dev_ctrl.h"
#include "zekmain/dm_data/dc_data.h"
#include "zekmain/dm_data/dm_data.h"
#include "zekmain/dm_data/dm_data_if.h"
#include "zekmain/dm_data/dm_lib.h"
#include "zekmain/ax_console/ax_console.h"
#include "zekmain/auto_rec_console/auto_rec_console.h"
#include "zekmain/auto_rec_console/auto_rec_log.h"
#include "zekmain/bkgd_rec_console/bkgd_rec_console.h"
#include "zekmain/disp/disp_dm.h"
#include "zekmain/disp/disp_dm_tc.h"
#include "zekmain/disp/disp_dmg.h"
#include "zekmain/disp/disp_info.h"
#include "zekmain/disp/disp_popup.h"
#include "zekmain/disp/disp_scrl.h"
#include "zekmain/disp/disp_scrl_gpi.h"
#include "zekmain/dsp_if/dsp_if.h"
#include "zekmain/lib/egl/egl.h"
#include "zekmain/disp/disp_pads.h"
#include "zekmain/disp/disp_file.h"
#include "zekmain/disp/disp_flist.h"
#include "zekmain/disp/disp_pgmpf.h"
#include "zekmain/netif/init_read.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
#include "zekmain/PNL/zek_init_data.h"
#include "zekmain/edit_console/keycode_vproc.h"
#include "zekmain/edit_console/keycode_split.h"
#include "zekmain/edit_console/keycode_swvp.h"
#include "zekmain/edit_console/keycode_reel_ccr.h"
#include "zekmain/edit_console/keycode_sync_time.h"
#include "zekmain/edit_console/keycode_auxsetup.h"
#include "zekmain/edit_console/keycode_rclseg.h"
#include "zekmain/edit_console/keycode_note.h"
#include "zekmain/edit_console/keycode_lm.h"
#include "zekmain/edit_console/lm_console/lmmod.h"
#include "zekmain/assignkey_console/assignkey.h"
#include "zekmain/edit_console/keycode_swer_event.h"
#include "zekmain/edit_console/keycode_mixer_event.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys.h"

// Decodes setup messages from the switcher and the panel into global tables and answers lookups on
// them. A receive handler works out from the count how many bytes it may read, branches on the
// sub-code or command byte and writes the matching table; several branches then call a follow-up
// function once the new value is stored. The lookup functions read the same tables and hand out
// pointers into them rather than copies. zekKtrInit writes the unset marks, some of which are not
// zero, so it has to run before the first message is handled.
std::array<_ZekKtrSerialPortSetting, ZEK_KTR_SERIAL_MAX> g_zek_ktr_serial_port_setting;
// Indexed by the output number 1 to 50 as it comes in the messages; entry 0 is never assigned,
// which leaves 0 free to mean "no output" in the editor map below.
std::array<_ZekKtrGPIOUTSetting, ZEK_KTR_GPIOUT_MAX> g_zek_ktr_gpiout_setting;
// Maps a zero-based editor output to its index in g_zek_ktr_gpiout_setting, 0 when none is mapped.
// It is derived from the action and number fields there and has to be refreshed whenever those
// change.
std::array<int, ZEK_KTR_EDITOR_GPIOUT_MAX> g_zek_ktr_editor_gpiout_setting;
std::array<_ZekKtrPairAssign, ZEK_KTR_PAIR_MAX> g_zek_ktr_pair_assign;
// Each row holds up to 16 characters and the terminating zero.
char g_zek_ktr_primary_name[ZEK_KTR_PRIMARY_MAX][17];
int g_zek_ktr_editor_enable = 0;
int g_zek_ktr_editor_pvwbus_enable = 0;

namespace {

// One bit for each serial port entry: word entry / 32, bit entry % 32. Two words give 64 bits for
// the 60 entries.
uint32_t dcu_dev_typ_rcvd[2] = {0, 0};

// Builds the table that turns a panel primary number (the index) into a switcher source code (the
// value). The runs add up to 144 + 20 + 16 + 2 * 11 + 3 * 10 + 16 + 4 + 8 + 4 = 264, exactly
// ZEK_KTR_PRIMARY_MAX. A longer run would write past the array, and inserting one shifts the
// number of each source after it.
constexpr std::array<uint16_t, ZEK_KTR_PRIMARY_MAX> make_prim_tbl()
{
    std::array<uint16_t, ZEK_KTR_PRIMARY_MAX> t{};
    size_t n = 0;
    // Appends consecutive codes at n, which carries on from run to run. The order of the calls
    // therefore fixes the numbers: code 0x0400 gets 144, 0x0480 gets 164 and 0x0800 gets 180.
    auto run = [&](uint16_t first, int count) {
        for (int i = 0; i < count; ++i)
            t[n++] = static_cast<uint16_t>(first + i);
    };
    run(0x0000, 144);
    run(0x0400, 20);
    run(0x0480, 16);
    // P/P and M/E 1: processed video, processed key, background colour, outputs 1-8.
    for (uint16_t base : {uint16_t(0x0800), uint16_t(0x0900)}) {
        run(base, 2);
        run(static_cast<uint16_t>(base + 0x10), 1);
        run(static_cast<uint16_t>(base + 0x20), 8);
    }
    // M/E 2-4: processed video, processed key, outputs 1-8.
    for (uint16_t base : {uint16_t(0x0A00), uint16_t(0x0B00), uint16_t(0x0C00)}) {
        run(base, 2);
        run(static_cast<uint16_t>(base + 0x20), 8);
    }
    run(0x5000, 16);
    run(0x5080, 4);
    run(0x5100, 8);
    run(0x7B00, 4);
    return t;
}

// Tells whether len covers the need bytes a branch is about to read, and reports it when not. The
// callers return without storing anything in that case.
bool has(int len, int need, const char *func)
{
    if (len >= need)
        return true;
    fprintf(stderr, "%s: short message (%d).\n", func, len);
    return false;
}

// Copies a name of `len` bytes (at most 16), terminates it and shows its
// first line feed as '|'.
void set_primary_name(int primary, const uint8_t *src, int len)
{
    if (len > 16)
        len = 16;
    // A negative length would become a huge size_t in the memcpy below.
    if (len < 0)
        len = 0;
    char *dst = g_zek_ktr_primary_name[primary];
    std::memcpy(dst, src, static_cast<size_t>(len));
    dst[len] = 0;
    // strchr stops at the first zero byte, so a line feed behind an embedded zero stays as it is.
    if (char *lf = std::strchr(dst, '\n'))
        *lf = '|';
}

// Does not check pair: the caller has to keep it within 0 to 128. The primaries come as arguments
// instead of being read from e because one protocol sends panel numbers and the other sends codes
// that are translated first.
void store_pair(int pair, const uint8_t *e, uint16_t v_primary, uint16_t k_primary)
{
    _ZekKtrPairAssign &p = g_zek_ktr_pair_assign[static_cast<size_t>(pair)];
    p.v_class = e[0];
    p.k_class = e[1];
    p.v_primary = v_primary;
    p.k_primary = k_primary;
}

// Rebuilds the editor map from the output table. It only sets entries, so a mapping that no longer
// holds has to be zeroed by the caller beforehand.
void refresh_editor_gpiout_map()
{
    // Counting down lets the lowest output win when several carry the same number: with outputs 7
    // and 12 both at number 3, entry 2 first gets 12 and then 7.
    for (int r = 50; r >= 1; --r) {
        const _ZekKtrGPIOUTSetting &g = g_zek_ktr_gpiout_setting[static_cast<size_t>(r)];
        if (g.action == ZEK_KTR_EDITOR_GPI_ACTION && g.number >= 1 && g.number <= ZEK_KTR_EDITOR_GPIOUT_MAX)
            g_zek_ktr_editor_gpiout_setting[g.number - 1u] = r;
    }
}

// Ties a physical port to a GPI output, or releases the port when the output number is outside 1
// to 50. Only dcu, slot and port change here; the other fields of the output come through
// dcu_gpiout.
void dcu_tally_gpi(int dcu, const uint8_t *data)
{
    disp_gpi_scroll_update_sw_gpi_out();
    int n = get_be16(data + 2);
    int output = data[4];
    int slot, port;
    // Ports count from 1 to 54 and the slots of numbers from 1 up start at 2. Number 1 is slot 2
    // port 1, 54 is slot 2 port 54 and 55 is slot 3 port 1. Without the first branch 54 would come
    // out as port 0 of the next slot.
    if (n % 54 == 0) {
        slot = n / 54 + 1;
        port = 54;
    } else {
        slot = n / 54 + 2;
        port = n % 54;
    }
    if (output >= 1 && output <= 50) {
        _ZekKtrEditorGPIOUTSetting &s = g_zek_ktr_gpiout_setting[static_cast<size_t>(output)].setting;
        s.dcu = static_cast<uint8_t>(dcu);
        s.slot = static_cast<uint8_t>(slot);
        s.port = static_cast<uint8_t>(port);
        return;
    }
    // No valid output number means the port is given up: the first entry that holds it loses its
    // place. Its slot of 0 then makes zekKtrChkCtrlTrgtEditorGPIOut answer false.
    for (_ZekKtrGPIOUTSetting &g : g_zek_ktr_gpiout_setting) {
        // The comparison uses the same narrowing to a byte as the assignment above, so it matches
        // what was stored.
        if (g.setting.dcu == dcu && g.setting.slot == static_cast<uint8_t>(slot) &&
            g.setting.port == static_cast<uint8_t>(port)) {
            g.setting.dcu = 0;
            g.setting.slot = 0;
            g.setting.port = 0;
            break;
        }
    }
}

// Takes over the settings of one output. The caller has already checked for 15 bytes, the last
// word being read from bytes 13 and 14.
void dcu_gpiout(const uint8_t *data, const char *func)
{
    disp_gpi_scroll_update_sw_gpi_out();
    int n = data[2];
    if (n < 1 || n > 50) {
        fprintf(stderr, "%s: gpi output %d out of range.\n", func, n);
        return;
    }
    _ZekKtrGPIOUTSetting &g = g_zek_ktr_gpiout_setting[static_cast<size_t>(n)];
    // The old mapping has to go while the old number is still known. If output 7 changes from
    // number 3 to 5, entry 2 is zeroed here, and the refresh at the end sets entry 4 to 7 and
    // gives entry 2 to another output that still carries number 3.
    if (g.action == ZEK_KTR_EDITOR_GPI_ACTION && g.number >= 1 && g.number <= ZEK_KTR_EDITOR_GPIOUT_MAX)
        g_zek_ktr_editor_gpiout_setting[g.number - 1u] = 0;
    g.setting.type = data[3];
    g.target = data[4];
    g.action = get_be16(data + 5);
    g.number = get_be16(data + 7);
    g.setting.width = get_be16(data + 9);
    g.setting.timing = get_be16(data + 11);
    g.region = get_be16(data + 13);
    refresh_editor_gpiout_map();
}

} // namespace

void zekKtrTellUnsupported(const char *func, uint16_t sub)
{
    // Lives as long as the program and is not cleared on a new connection. The function name is
    // kept as a string, so equal names match by text and not by pointer.
    static std::set<std::pair<std::string, uint16_t>> told;
    if (told.emplace(func, sub).second)
        fprintf(stderr, "%s: 0x%04x is unsupported yet.\n", func, sub);
}

// Searched by SspPrimToPnlPrimNo. The codes are all different, so a code has at most one panel
// number.
const std::array<uint16_t, ZEK_KTR_PRIMARY_MAX> PrimNoConvTbl = make_prim_tbl();

void zekKtrInitSerialPortSetting()
{
    for (_ZekKtrSerialPortSetting &s : g_zek_ktr_serial_port_setting) {
        std::memset(&s, 0, sizeof(s));
        // After the memset only active_status ends up non-zero; 255 marks a port whose status has
        // not come in.
        s.type = SERIAL_PORT_NONE;
        s.active_status = 255;
    }
}

void zekKtrInitGPIOUTSetting()
{
    for (_ZekKtrGPIOUTSetting &g : g_zek_ktr_gpiout_setting)
        g = {};
}

void zekKtrInitEditorGPIOUTSetting() { g_zek_ktr_editor_gpiout_setting.fill(0); }

// Gives each source a placeholder such as "[5]", shown until a name message replaces it.
void zekKtrInitPairName()
{
    for (int i = 0; i < ZEK_KTR_PRIMARY_MAX; ++i)
        std::snprintf(g_zek_ktr_primary_name[i], sizeof(g_zek_ktr_primary_name[i]), "[%d]", i);
}

// The smaller switcher names its internal sources itself; indexes from 80
// on go through the re-entry table, and those past it keep their "[n]".
void zekKtrInitPairNameOnLqpSpecial()
{
    for (int i = 0; i < ZEK_KTR_PRIMARY_MAX; ++i) {
        int number;
        if (i < 80)
            number = i;
        else if (i < SWER_REENTRY_MAX)
            number = g_SwerReentryToSbusSrcNo[static_cast<size_t>(i)];
        else
            continue;
        getSwerLocalSrcName_forSbus_LQP(number, g_zek_ktr_primary_name[i]);
    }
}

void zekKtrInitPairAssign()
{
    // 0xFFFF lies above the highest primary number, so zekKtrGetPairName answers "N/A" for a pair
    // that has not been assigned.
    for (_ZekKtrPairAssign &p : g_zek_ktr_pair_assign)
        p = {255, 255, 0xFFFF, 0xFFFF};
}

void zekKtrInitEditorEnable()
{
    g_zek_ktr_editor_enable = 0;
    g_zek_ktr_editor_pvwbus_enable = 0;
}

void zekKtrInit()
{
    zekKtrInitSerialPortSetting();
    zekKtrInitGPIOUTSetting();
    zekKtrInitEditorGPIOUTSetting();
    zekKtrInitPairName();
    // Has to follow zekKtrInitPairName, which writes all rows and would wipe out the names filled
    // in here.
    if (g_zek_model == 1)
        zekKtrInitPairNameOnLqpSpecial();
    zekKtrInitPairAssign();
    zekKtrInitEditorEnable();
}

// The entry is zero-based over both units: 0 to 29 for the first, 30 to 59 for the second. The
// result points into the global table, so a write through it changes the setting itself; it is
// null outside the range.
_ZekKtrSerialPortSetting *zekKtrGetSerialPortSetting(int entry)
{
    if (entry < 0 || entry >= ZEK_KTR_SERIAL_MAX)
        return nullptr;
    return &g_zek_ktr_serial_port_setting[static_cast<size_t>(entry)];
}

void zekSetDcuDevTypRcvd(int entry)
{
    // Entry 35 sets bit 3 of word 1. An entry out of range is ignored, since it could address a
    // word past the array.
    if (entry >= 0 && entry < ZEK_KTR_SERIAL_MAX)
        dcu_dev_typ_rcvd[entry / 32] |= 1u << (entry % 32);
}

const uint32_t *zekGetDcuDevTypRcvd() { return dcu_dev_typ_rcvd; }

// Looks up in two steps: the zero-based editor output gives an index in the map, and that gives
// the setting. If output 7 carries editor number 3, asking for 2 returns entry 7. Null means out
// of range or not mapped, and callers have to test for it.
_ZekKtrGPIOUTSetting *zekKtrGetEditorGPIOUTSetting(int output)
{
    if (output < 0 || output >= ZEK_KTR_EDITOR_GPIOUT_MAX)
        return nullptr;
    int r = g_zek_ktr_editor_gpiout_setting[static_cast<size_t>(output)];
    if (r <= 0 || r >= ZEK_KTR_GPIOUT_MAX)
        return nullptr;
    return &g_zek_ktr_gpiout_setting[static_cast<size_t>(r)];
}

bool zekKtrChkCtrlTrgtEditorGPIOut(int output)
{
    const _ZekKtrGPIOUTSetting *g = zekKtrGetEditorGPIOUTSetting(output);
    // An output counts only when a port has been tied to it (slot not 0) and it is addressed to
    // this unit.
    return g && g->setting.slot != 0 && g->target == g_zek_unit_id;
}

const _ZekKtrPairAssign *zekKtrGetPairAssign(int pair)
{
    if (pair < 0 || pair >= ZEK_KTR_PAIR_MAX)
        return nullptr;
    return &g_zek_ktr_pair_assign[static_cast<size_t>(pair)];
}

// Names a pair by its video primary alone; the key primary is not looked at. The pointer leads
// into the name table, so its text changes when a later name message arrives.
const char *zekKtrGetPairName(int pair)
{
    const _ZekKtrPairAssign *p = zekKtrGetPairAssign(pair);
    if (!p || p->v_primary >= ZEK_KTR_PRIMARY_MAX)
        return "N/A";
    return g_zek_ktr_primary_name[p->v_primary];
}

int zekKtrGetEditorEnable() { return g_zek_ktr_editor_enable; }
int zekKtrGetEditorPvwBusEnable() { return g_zek_ktr_editor_pvwbus_enable; }

// Linear search for the panel number of a switcher code. An unknown code gives
// ZEK_KTR_PRIMARY_MAX, which is no valid index, so callers have to compare before using it on the
// name table.
int SspPrimToPnlPrimNo(uint16_t code)
{
    for (int i = 0; i < ZEK_KTR_PRIMARY_MAX; ++i)
        if (PrimNoConvTbl[static_cast<size_t>(i)] == code)
            return i;
    return ZEK_KTR_PRIMARY_MAX;
}

void recieve_pip_pnlsetup_setting(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_pnlsetup_setting";
    // data holds two bytes fewer than the count says: a count of 6 leaves the sub-code and two
    // bytes of values.
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    uint16_t sub = get_be16(data);
    switch (sub) {
    // Accepted without any action, which keeps them from being reported as unsupported.
    case 0x9031:
    case 0x9032:
        break;
    case 0x9033: {
        if (!has(len, 4, func))
            return;
        // This message carries the zero-based entry over both units, unlike recieve_pip_dcusetup,
        // where a port from 1 to 30 is combined with the unit.
        int entry = data[2];
        if (entry >= ZEK_KTR_SERIAL_MAX) {
            fprintf(stderr, "%s: device %d out of range.\n", func, entry);
            return;
        }
        g_zek_ktr_serial_port_setting[static_cast<size_t>(entry)].zek_enable = data[3];
        chg_zek_ctrl_axstup_tc_src(entry);
        break;
    }
    default:
        zekKtrTellUnsupported(func, sub);
        break;
    }
}

void recieve_pip_pnloperation(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_pnloperation";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    uint16_t sub = get_be16(data);
    switch (sub) {
    case 0x800E:
        if (!has(len, 3, func))
            return;
        // The flag is kept as received and stored before the call, so the new value is in place
        // when zekInitRcvPnlEditorEnable runs.
        g_zek_ktr_editor_enable = data[2];
        zekInitRcvPnlEditorEnable();
        break;
    case 0x800F:
        if (!has(len, 3, func))
            return;
        g_zek_ktr_editor_pvwbus_enable = data[2];
        zekInitRcvPnlPvwEnable();
        break;
    default:
        zekKtrTellUnsupported(func, sub);
        break;
    }
}

void recieve_pip_dcusetup(int count, const uint8_t *data)
{
    static const char *func = "recieve_pip_dcusetup";
    int len = count - 2;
    if (!has(len, 2, func))
        return;
    uint16_t sub = get_be16(data);
    // Bit 4 of the sub-code selects the unit and is masked out of code, so both units share one
    // set of cases: 0xB211 becomes unit 1 with code 0xB201.
    int dcu = (sub >> 4) & 1;
    uint16_t code = static_cast<uint16_t>(sub & ~0x0010u);
    if (code == 0xA400) {
        if (has(len, 5, func))
            dcu_tally_gpi(dcu, data);
        return;
    }
    // Compared with the whole sub-code, as this message is not split by unit; 0xA510 goes on to
    // the unsupported report.
    if (sub == 0xA500) {
        if (has(len, 15, func))
            dcu_gpiout(data, func);
        return;
    }
    // Carries the status of all 30 ports of one unit at once, hence 2 + 30 bytes and no port
    // number. It has to be handled before byte 2 is read as a port.
    if (code == 0xB00F) {
        if (!has(len, 32, func))
            return;
        for (int p = 0; p < 30; ++p)
            g_zek_ktr_serial_port_setting[static_cast<size_t>(dcu * 30 + p)].active_status = data[2 + p];
        return;
    }
    // Sorts out unknown codes before the port is read, so they are reported as unsupported and not
    // as a bad port. A new code has to be added here as well as in the switch that stores it.
    switch (code) {
    case 0xB000: case 0xB001: case 0xB002: case 0xB201: case 0xB302: case 0xB401: case 0xB402: case 0xB403:
        break;
    default:
        zekKtrTellUnsupported(func, sub);
        return;
    }
    if (!has(len, 3, func))
        return;
    int port = data[2];
    if (port < 1 || port > 30) {
        fprintf(stderr, "%s: port %d out of range.\n", func, port);
        return;
    }
    // Ports count from 1 in the message and entries from 0: unit 1, port 5 is entry 34.
    int entry = dcu * 30 + port - 1;
    _ZekKtrSerialPortSetting &s = g_zek_ktr_serial_port_setting[static_cast<size_t>(entry)];
    // Handled ahead of the four-byte check because an empty name is valid and leaves only three
    // bytes.
    if (code == 0xB001) {
        // The name runs from byte 3 to the end of the message.
        int n = count - 5;
        // The count less 5 leaves out the sub-code, the port and the two bytes ahead of data. A
        // count of 12 gives 7 characters; longer names are cut to 16 to leave room for the zero.
        if (n > 16)
            n = 16;
        if (n < 0)
            n = 0;
        std::memcpy(s.name, data + 3, static_cast<size_t>(n));
        s.name[n] = 0;
        return;
    }
    if (!has(len, 4, func))
        return;
    uint8_t v = data[3];
    switch (code) {
    case 0xB000:
        // The enum has a fixed int32_t base, so a byte without a matching enumerator is kept as it
        // is.
        s.type = static_cast<SERIAL_PORT_SETUP_DEV_TYPE>(v);
        // The type message brings no time code source, so the one already stored is passed on; it
        // is 0 if none has come since zekKtrInit.
        rcv_axstup_tc_src(entry, s.SetupVTR.VTRTcSource);
        clr_tmp_tc_src(entry);
        zekSetDcuDevTypRcvd(entry);
        break;
    case 0xB002:
        s.scu = v;
        break;
    case 0xB201:
        s.SetupVTR.VTRTcSource = v;
        rcv_axstup_tc_src(entry, v);
        clr_tmp_tc_src(entry);
        zekInitRcvPnlVtrTcSrc();
        break;
    case 0xB302:
        s.SetupDDR.DDRTcSource = v;
        clr_tmp_tc_src(entry);
        zekInitRcvPnlRk7lTcSrc();
        break;
    case 0xB401:
        s.SetupVDCP.VDCPDdrType = v;
        zekInitRcvPnlVdcpDdrType();
        break;
    case 0xB402:
        s.SetupVDCP.VDCPTcSense = v;
        zekInitRcvPnlVdcpTcSrc();
        break;
    case 0xB403:
        s.SetupVDCP.VDCPNameMode = v;
        zekInitRcvPnlVdcpNameMode();
        break;
    default:
        break;
    }
}

void pclSspSetupProcess(int bc, const uint8_t *msg)
{
    static const char *func = "pclSspSetupProcess";
    // The count byte does not count itself: a count of 21 means 22 bytes.
    int total = bc + 1; // bytes of the message, the count included
    if (total < 3)
        return;
    uint8_t cmd = msg[2];
    switch (cmd) {
    case 0x90:
        if (total < 4)
            return;
        if (msg[3] == 0x11)
            fprintf(stderr, "%s: Function List Rcved\n", func);
        else if (msg[3] == 0x12)
            fprintf(stderr, "%s: Active/Inactive Info Rcved\n", func);
        else
            fprintf(stderr, "%s: cmd:0x90 / param:0x%02x is Unsupported yet.\n", func, msg[3]);
        break;
    case 0xB0: {
        if (total < 8)
            return;
        int pair = get_be16(msg + 4);
        int entries = msg[3] + get_be16(msg + 6);
        for (int i = 0; i < entries; ++i, ++pair) {
            int at = 8 + i * 6;
            // The announced number of entries may exceed what the message holds. An entry that is
            // cut off ends the loop, and the ones before it stay stored.
            if (at + 6 > total)
                break;
            // 128 is the last index of the pair table, and store_pair relies on this test.
            if (pair > 128) {
                fprintf(stderr, "%s: xpid = %d\n", func, pair);
                break;
            }
            const uint8_t *e = msg + at;
            // The primaries are already panel numbers here and are stored untranslated and
            // unchecked; zekKtrGetPairName does the range test.
            store_pair(pair, e, get_be16(e + 2), get_be16(e + 4));
        }
        break;
    }
    case 0xB5: {
        if (bc < 5)
            return;
        int primary = get_be16(msg + 4);
        // Model 1 takes fewer primaries and drops a message out of range silently, while the other
        // models report it. A count of 21 is the limit for both, as it gives a name of 21 - 5 = 16
        // characters.
        if (g_zek_model == 1) {
            if (primary >= 180 || bc > 21)
                return;
        } else if (primary >= ZEK_KTR_PRIMARY_MAX || bc > 21) {
            fprintf(stderr, "%s: primary = %d, len = %d\n", func, primary, bc);
            return;
        }
        set_primary_name(primary, msg + 6, bc - 5);
        break;
    }
    case 0xB6:
        fprintf(stderr, "%s: Unsupported yet.\n", func);
        break;
    default:
        fprintf(stderr, "%s: 0x%02x is Unsupported yet.\n", func, cmd);
        break;
    }
}

void pclSsp3SetupProcess(int bc, const uint8_t *msg)
{
    static const char *func = "pclSsp3SetupProcess";
    if (g_zek_model == 1) {
        fprintf(stderr, "%s: I'm LQP but I recieved SSP3.\n", func);
        return;
    }
    // The message is two bytes longer than its count, one more than in pclSspSetupProcess, so the
    // command and the name start sit one byte further on.
    int total = bc + 2;
    if (total < 4)
        return;
    uint8_t cmd = msg[3];
    switch (cmd) {
    case 0xB0: {
        if (total < 8)
            return;
        // The number of entries comes before the first pair here, the reverse of the order in
        // pclSspSetupProcess.
        int entries = get_be16(msg + 4);
        int pair = get_be16(msg + 6);
        for (int i = 0; i < entries && pair <= 128; ++i, ++pair) {
            int at = 8 + i * 6;
            if (at + 6 > total)
                break;
            const uint8_t *e = msg + at;
            uint16_t v = get_be16(e + 2);
            int vp = SspPrimToPnlPrimNo(v);
            int kp = SspPrimToPnlPrimNo(get_be16(e + 4));
            // An unknown video code is reported but the pair is stored all the same, with 264 as
            // its primary, so its name reads "N/A". An unknown key code is stored as 264 without a
            // report.
            if (vp == ZEK_KTR_PRIMARY_MAX)
                fprintf(stderr, "%s: xpid = %d, v = 0x%x\n", func, pair, v);
            store_pair(pair, e, static_cast<uint16_t>(vp), static_cast<uint16_t>(kp));
        }
        break;
    }
    case 0xB5: {
        if (bc < 5)
            return;
        uint16_t code = get_be16(msg + 5);
        int primary = SspPrimToPnlPrimNo(code);
        if (primary == ZEK_KTR_PRIMARY_MAX) {
            fprintf(stderr, "%s: primary = %d, idx = %d, len = %d\n", func, primary, code, bc);
            return;
        }
        // The count has no upper limit here; set_primary_name cuts a longer name to 16 bytes.
        set_primary_name(primary, msg + 7, bc - 5);
        break;
    }
    default:
        fprintf(stderr, "%s: 0x%02x is Unsupported yet.\n", func, cmd);
        break;
    }
}
