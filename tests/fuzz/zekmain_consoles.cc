// Fuzz target: random key-code sequences and performance-measurement
// messages (AID 0x20FF) through the editor's key road and PIP receiver, with
// the setup and initial-settings consoles reachable (INIT, SETUP and the
// switcher-control keys open them). Everything the editor writes (resume
// files, measurement logs and tables) goes below a temporary board root.
// label: Z3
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
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "zekmain/key_common/keycode.h"
#include "zekmain/key_common/pfkey.h"
#include "zekmain/key_common/scrpad.h"
#include "zekmain/neighbours/stand_in_trace.h"
#include "zekmain/netif/pcl.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/system/zek_main.h"
#include "zekmain/system/zek_sys.h"

namespace {

constexpr size_t ITEM_MAX = 512;  // items taken from one input
constexpr int PIPE_READS_MAX = 8; // internal pipe messages handled per item

std::string root_dir;
int far_fd = -1;

void remove_root()
{
    if (far_fd >= 0)
        close(far_fd);
    if (!root_dir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(root_dir, ec);
    }
}

// A board root of our own: the data folder with the measurement folders.
bool make_root()
{
    if (!root_dir.empty())
        return true;
    char tmpl[] = "/tmp/zekconsfuzzXXXXXX";
    if (!mkdtemp(tmpl))
        return false;
    root_dir = tmpl;
    std::atexit(remove_root);
    setenv("PANEL_ROOT", root_dir.c_str(), 1);
    std::error_code ec;
    for (const char *d : {"COMM", "UI", "MONSEL_UI", "SCRPAD_UI"})
        std::filesystem::create_directories(root_dir + "/data/LOG/PERFORMANCE/" + d, ec);
    std::filesystem::create_directories(root_dir + "/data/SYSTEM", ec);
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "/data/");
    return true;
}

void set_nonblock(int fd)
{
    if (fd >= 0)
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// The editor link as a socket pair whose far end is drained, and the
// internal pipe; made again when an error closed them.
void make_links()
{
    if (g_zek_if_fd < 0) {
        if (far_fd >= 0)
            close(far_fd);
        far_fd = -1;
        int sv[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) == 0) {
            g_zek_if_fd = sv[0];
            far_fd = sv[1];
            set_nonblock(g_zek_if_fd);
        }
    }
    if (g_zek_intpip_fd[0] < 0 || g_zek_intpip_fd[1] < 0) {
        for (int &fd : g_zek_intpip_fd) {
            if (fd >= 0)
                close(fd);
            fd = -1;
        }
        if (pipe(g_zek_intpip_fd) == 0) {
            set_nonblock(g_zek_intpip_fd[0]);
            set_nonblock(g_zek_intpip_fd[1]);
        }
    }
}

void drain()
{
    uint8_t buf[4096];
    while (far_fd >= 0 && recv(far_fd, buf, sizeof(buf), MSG_DONTWAIT) > 0) {
    }
    for (int i = 0; i < PIPE_READS_MAX && g_zek_intpip_fd[0] >= 0; ++i) {
        int avail = 0;
        if (ioctl(g_zek_intpip_fd[0], FIONREAD, &avail) != 0 || avail < 2)
            break;
        zekIntIfReceive();
    }
}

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
    // The stand-ins of subsystems not built yet keep a trace of calls.
    stand_in_trace_clear();
    keycode_common_reset();
    zekInitEditorData();
    pfkey_init();
    txtpad_init();
    TxtpadUseStat = 0;
    g_zek_init_step = ZEK_INIT_STEP_ALL;
    g_zek_system_error = 0;
    static const int cons[4] = {CONS_MODE_DM, CONS_MODE_STUP, CONS_MODE_INIT, CONS_MODE_FILE};
    keycode_set_cons_mode(cons[first & 3]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || !make_root())
        return 0;
    make_links();
    reset(data[0]);
    uint8_t device = (data[0] & 4) ? 1 : 0;
    drain();
    size_t items = (size - 1) / 3;
    if (items > ITEM_MAX)
        items = ITEM_MAX;
    for (size_t i = 0; i < items; ++i) {
        const uint8_t *it = data + 1 + 3 * i;
        uint8_t op = it[0], a = it[1], b = it[2];
        make_links();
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
        drain();
    }
    // A run left going ends here, so that its tables are made from its log.
    if (zek_pfmc_mode != ZEK_PFMC_MODE_UNDEF)
        pfmc_rcv_end();
    drain();
    return 0;
}
