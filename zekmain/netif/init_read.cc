// Start-up reads: the requests the editor sends while its start-up waits
// for the panel, and the answers that end the wait.
#include "zekmain/netif/init_read.h"

#include <array>
#include <cstdio>

#include "common/framing.h"
#include "zekmain/sys_data/sys_data.h"
#include "zekmain/system/zek_sys_svc.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/netif/pip_send.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

// The two words use the same bit positions: a bit here says that the request went out, the same
// bit in g_zek_pnlstatus_bit that its answer came in.
uint32_t g_zek_pnlsend_bit = 0;
uint32_t g_zek_pnlstatus_bit = 0;

namespace {

int init_read_dbg_count = 0;

void dbg(const char *func) { fprintf(stderr, "DBGINIT: %s\n", func); }
void dbg_sub(const char *func, uint16_t sub) { fprintf(stderr, "DBGINIT: %s(0x%04x)\n", func, sub); }

// Covers the requests whose data is nothing but the 16-bit sub code.
int send_sub(uint16_t aid, uint16_t sub)
{
    uint8_t d[2];
    put_be16(d, sub);
    return pclPipSend(2, aid, d);
}

} // namespace

void init_read_scuSioConfig()
{
    send_sub(0x000A, 0x104D);
    dbg("init_read_scuSioConfig");
}

void init_read_editor_kbd()
{
    send_sub(0x2000, 0x0001);
    dbg("init_read_editor_kbd");
}

// Sends nothing; the log line only keeps the step visible in the start-up order.
void init_read_zekVersion() { dbg("init_read_zekVersion"); }

void init_read_frameRate()
{
    send_sub(0x000A, 0x0006);
    dbg("init_read_frameRate");
}

// Sends nothing either. Its bit still runs through init_read_send_and_check, which is how initRead
// learns that the address is in.
void init_read_ip() { dbg("init_read_ip"); }

void init_read_sys_config()
{
    // One request goes out for each item. zekInitRcvPnlSysConfig holds the same list in the same
    // order and turns the item number into an index, so the two lists must be changed together.
    static constexpr std::array<uint8_t, 6> items = {1, 2, 17, 18, 19, 20};
    for (uint8_t item : items) {
        uint8_t d[4];
        put_be16(d, 0x0008);
        d[2] = static_cast<uint8_t>(g_zek_unit_id);
        d[3] = item;
        pclPipSend(4, 0x000A, d);
    }
    dbg_sub("init_read_sys_config", 0x0008);
}

void init_read_editor_enable()
{
    send_sub(0x000B, 0x000E);
    dbg("init_read_editor_enable");
}

void init_read_pvw_enable()
{
    send_sub(0x000B, 0x000F);
    dbg("init_read_pvw_enable");
}

// Asks for 30 ports, each with the sub code as given and with 0x0010 added, which makes 60
// requests. The sub code must have that bit clear, or both requests would be the same: 0x300F goes
// out as 0x300F and 0x301F.
void init_read_dcu_sio_common(uint16_t sub)
{
    for (int port = 1; port <= 30; ++port) {
        for (uint16_t dcu : {uint16_t(0), uint16_t(0x0010)}) {
            uint8_t d[3];
            put_be16(d, static_cast<uint16_t>(sub | dcu));
            d[2] = static_cast<uint8_t>(port);
            pclPipSend(3, 0x000C, d);
        }
    }
    dbg_sub("init_read_dcu_sio_common", sub);
}

// Devices count from 0 to 59, unlike the ports above, which start at 1.
void init_read_scu_dev_common(uint16_t sub)
{
    for (int dev = 0; dev < 60; ++dev) {
        uint8_t d[3];
        put_be16(d, sub);
        d[2] = static_cast<uint8_t>(dev);
        pclPipSend(3, 0x000A, d);
    }
    dbg_sub("init_read_scu_dev_common", sub);
}

// The number takes two bytes because it runs past 255: the last one, 271, is sent as 0x010F.
void init_read_dcu_tally_gpi_common(uint16_t sub)
{
    for (int n = 1; n <= 271; ++n) {
        uint8_t d[4];
        put_be16(d, sub);
        put_be16(d + 2, static_cast<uint16_t>(n));
        pclPipSend(4, 0x000C, d);
    }
    dbg_sub("init_read_dcu_tally_gpi_common", sub);
}

void init_read_vtr_tc_src() { init_read_dcu_sio_common(0x3201); }
void init_read_rk7l_tc_src() { init_read_dcu_sio_common(0x3302); }
void init_read_vdcp_tc_src() { init_read_dcu_sio_common(0x3402); }
void init_read_vdcp_ddr_type() { init_read_dcu_sio_common(0x3401); }
void init_read_vdcp_name_mode() { init_read_dcu_sio_common(0x3403); }
void init_read_dcu_sio_scu_assign() { init_read_dcu_sio_common(0x3002); }
void init_read_dcu_sio_type() { init_read_dcu_sio_common(0x3000); }
void init_read_dcu_sio_name() { init_read_dcu_sio_common(0x3001); }
void init_read_dcu_sio_act() { init_read_dcu_sio_common(0x300F); }
void init_read_scu_dev_assign() { init_read_scu_dev_common(0x1031); }
void init_read_scu_dev_same_file() { init_read_scu_dev_common(0x1032); }
void init_read_scu_dev_zek_enable() { init_read_scu_dev_common(0x1033); }
void init_read_dcu_tally_gpi_1() { init_read_dcu_tally_gpi_common(0x2400); }
void init_read_dcu_tally_gpi_2() { init_read_dcu_tally_gpi_common(0x2410); }

void init_read_dcu_gpiout()
{
    for (int n = 1; n <= 50; ++n) {
        uint8_t d[3];
        put_be16(d, 0x2500);
        d[2] = static_cast<uint8_t>(n);
        pclPipSend(3, 0x000C, d);
    }
    dbg_sub("init_read_dcu_gpiout", 0x2500);
}

namespace {

// Each row needs a bit of its own, since init_read_send would take a second row with the same bit
// as already sent.
struct InitReadRow {
    uint32_t bit;
    void (*read)();
};

// The second group, sent one per tick in this order once the panel is ready.
constexpr std::array<InitReadRow, 17> second_group = {{
    {0x200, init_read_editor_enable},
    {0x400, init_read_pvw_enable},
    {0x800, init_read_vtr_tc_src},
    {0x1000, init_read_rk7l_tc_src},
    {0x2000, init_read_vdcp_tc_src},
    {0x4000, init_read_vdcp_ddr_type},
    {0x8000, init_read_vdcp_name_mode},
    {0x10000, init_read_dcu_sio_scu_assign},
    {0x20000, init_read_dcu_sio_type},
    {0x40000, init_read_dcu_sio_name},
    {0x80000, init_read_dcu_sio_act},
    {0x100000, init_read_scu_dev_assign},
    {0x200000, init_read_scu_dev_same_file},
    {0x400000, init_read_scu_dev_zek_enable},
    {0x800000, init_read_dcu_tally_gpi_1},
    {0x1000000, init_read_dcu_tally_gpi_2},
    {0x2000000, init_read_dcu_gpiout},
}};

// The mask 0x3FFFE00 covers bits 9 to 25, one for each of the 17 rows above. A new row needs its
// bit added here, or init_read_all_sent would answer true before that row has gone out.
constexpr uint32_t ALL_SENT = 0x2 | 0xC | 0x10 | 0x20 | 0x40 | 0x80 | 0x3FFFE00;

} // namespace

// Repeats the request on each call until its answer is in. The first call answers 1 even if the
// status bit is already set, so 0 comes at the second call at the earliest.
int init_read_send_and_check(void (*read)(), uint32_t bit)
{
    if (!(g_zek_pnlsend_bit & bit)) {
        read();
        g_zek_pnlsend_bit |= bit;
        return 1;
    }
    // The whole mask must be answered. For the keyboard, 0xC needs both 0x4 and 0x8, so a status
    // of 0x4 alone leads to another request.
    if ((g_zek_pnlstatus_bit & bit) == bit)
        return 0;
    read();
    return 1;
}

// Sends once and does not look at the answer. The result 1 tells initRead that this tick has done
// its sending.
int init_read_send(void (*read)(), uint32_t bit)
{
    if (g_zek_pnlsend_bit & bit)
        return 0;
    read();
    g_zek_pnlsend_bit |= bit;
    return 1;
}

bool init_read_all_sent() { return (g_zek_pnlsend_bit & ALL_SENT) == ALL_SENT; }

// Both words go together, so the next initRead sends the first group again and holds the second
// back until the panel has answered anew.
void init_read_clear_bits()
{
    g_zek_pnlsend_bit = 0;
    g_zek_pnlstatus_bit = 0;
}

// Runs once per tick. The first group is asked for again until answered, and the result stays 0
// until all bits of ZEK_PNL_READY are in. From then on it is 1, also while the second group is
// still going out; init_read_all_sent tells when that is done.
int initRead()
{
    fprintf(stderr, "%s [%d]\n", "initRead", init_read_dbg_count);
    init_read_send_and_check(init_read_scuSioConfig, 0x2);
    init_read_send_and_check(init_read_editor_kbd, 0xC);
    init_read_send_and_check(init_read_zekVersion, 0x10);
    init_read_send_and_check(init_read_frameRate, 0x20);
    // The address arrives by itself; the system configuration is asked for
    // only once it has brought a unit id.
    if (init_read_send_and_check(init_read_ip, 0x40) == 0)
        init_read_send_and_check(init_read_sys_config, 0x80);
    if ((g_zek_pnlstatus_bit & ZEK_PNL_READY) != ZEK_PNL_READY)
        return 0;
    // Leaves at the first row that was still unsent, which spreads the 17 rows over 17 ticks.
    // Later ticks find nothing to send and fall through to the same result.
    for (const InitReadRow &row : second_group)
        if (init_read_send(row.read, row.bit))
            return 1;
    return 1;
}

void zekInitRcvPnlSioConfig(int value)
{
    g_zek_sio_config = value;
    // A value of 0 is an answer too: it ends the repeated request although it raises the error
    // below.
    g_zek_pnlstatus_bit |= 0x0002;
    if (value != 0) {
        g_zek_system_error &= ~ZEK_SYSERR_STALLY;
        g_zek_system_error_disp &= ~ZEK_SYSERR_STALLY;
    } else {
        g_zek_system_error |= ZEK_SYSERR_STALLY;
    }
}

void zekInitRcvPnlKBDStatus(int connected)
{
    g_zek_kbd_status = connected ? 1 : 0;
    g_zek_pnlstatus_bit |= 0x0004;
    if (connected) {
        // Must be tested before the error bit is cleared, since the bit tells that the keyboard
        // was missing until now. A repeated connected message therefore does not start the
        // keyboard again.
        if (g_zek_system_error & ZEK_SYSERR_KBD)
            zekInitKeyboard();
        g_zek_system_error &= ~ZEK_SYSERR_KBD;
        g_zek_system_error_disp &= ~ZEK_SYSERR_KBD;
    } else {
        g_zek_system_error |= ZEK_SYSERR_KBD;
    }
}

void zekInitRcvPnlKBDid(int type)
{
    g_zek_kbd_id = type;
    // Completes the pair 0xC together with the 0x0004 of the keyboard status; the two messages may
    // come in either order.
    g_zek_pnlstatus_bit |= 0x0008;
}

void zekInitRcvPnlFrameRate(int format)
{
    // Indexed by the video format: 0 and 3 give rate 1, 1 and 4 give 2, 2 and 5 give 3, 6 and 7
    // give 4. Other formats are stored as 8 with rate 0.
    static constexpr std::array<int, 8> rates = {1, 2, 3, 1, 2, 3, 4, 4};
    int before = g_zek_frame_rate;
    int rate;
    if (format >= 0 && format <= 7) {
        g_zek_video_format = format;
        rate = rates[static_cast<size_t>(format)];
    } else {
        g_zek_video_format = 8;
        rate = 0;
    }
    int now = zekSysSetFrameRate(rate);
    printf("%d/%d\n", before, now);
    // Going from 1 to 2 raises the error and a repeat of the current rate clears it. The first
    // rate, coming from 0, leaves the error bit as it was.
    if (now == before)
        g_zek_system_error &= ~ZEK_SYSERR_FRAME_RATE;
    else if (before != 0)
        g_zek_system_error |= ZEK_SYSERR_FRAME_RATE;
    g_zek_pnlstatus_bit |= 0x0020;
    sys_data_set_dev_tc_type_all(static_cast<uint8_t>(now));
    pclPipSendSuperTcType(static_cast<uint8_t>(now));
}

void zekInitRcvPnlIpAddress(const uint8_t *address)
{
    // A second byte of 130 and a fourth of 5 give group 2 and unit 5. Group 0 or unit 0 does not
    // count as an address and takes the status bit away again, so readiness can be lost after it
    // was reached.
    g_zek_grp_id = address[1] - 128;
    g_zek_unit_id = address[3];
    if (g_zek_unit_id != 0 && address[1] > 128)
        g_zek_pnlstatus_bit |= 0x0040;
    else
        g_zek_pnlstatus_bit &= ~0x0040u;
}

void zekInitRcvPnlSysConfig(const uint8_t *data)
{
    // Answers for another unit are ignored, which is why the address has to be known before the
    // configuration is asked for.
    if (data[0] != g_zek_unit_id)
        return;
    static constexpr std::array<uint8_t, 6> items = {1, 2, 17, 18, 19, 20};
    for (size_t i = 0; i < items.size(); ++i)
        if (data[1] == items[i])
            g_zek_sys_config[i] = data[2];
    // Indexes 0, 2 and 3 belong to items 1, 17 and 18. A negative entry counts as not yet
    // answered; items 2, 19 and 20 are stored but not waited for.
    if (g_zek_sys_config[0] >= 0 && g_zek_sys_config[2] >= 0 && g_zek_sys_config[3] >= 0)
        g_zek_pnlstatus_bit |= 0x0080;
    else
        g_zek_pnlstatus_bit &= ~0x0080u;
}

// The bits set from here on lie outside ZEK_PNL_READY, so these answers do not hold up the
// start-up.
void zekInitRcvPnlEditorEnable() { g_zek_pnlstatus_bit |= 0x0200; }
void zekInitRcvPnlPvwEnable() { g_zek_pnlstatus_bit |= 0x0400; }
void zekInitRcvPnlVtrTcSrc() { g_zek_pnlstatus_bit |= 0x0800; }
void zekInitRcvPnlRk7lTcSrc() { g_zek_pnlstatus_bit |= 0x1000; }
void zekInitRcvPnlVdcpTcSrc() { g_zek_pnlstatus_bit |= 0x2000; }
void zekInitRcvPnlVdcpDdrType() { g_zek_pnlstatus_bit |= 0x4000; }
void zekInitRcvPnlVdcpNameMode() { g_zek_pnlstatus_bit |= 0x8000; }
// Sets no bit, so the version step in initRead is not ended from here; ZEK_PNL_READY leaves 0x10
// out.
void zekInitRcvPnlEditorVersion() {}
