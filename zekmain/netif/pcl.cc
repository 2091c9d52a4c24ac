// The editor link: PCL units with PIP, SSP and SSP3 messages on the TCP
// connection to Varnix, and the internal pipe on which the editor posts
// messages to itself.
#include "zekmain/netif/pcl.h"

#include "zekmain/netif/fd_read.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/framing.h"
#include "common/panel_env.h"
#include "common/socklib.h"
#include "zekmain/file_utility/flo_if.h"
#include "zekmain/PNL/zek_setup_data.h"
#include "zekmain/init_console/init_console.h"
#include "zekmain/init_console/init_send.h"
#include "zekmain/ktr_if/zek_ktr.h"
#include "zekmain/setup_console/setup_console.h"
#include "zekmain/edit_console/dm_cons.h"
#include "zekmain/PNL/timecode.h"
#include "zekmain/pgmpf_console/pgmpf.h"
#include "zekmain/man_rec_console/man_rec_console.h"
#include "zekmain/fullscrl_console/fullscrl_console.h"
#include "zekmain/flist_console/flist_console.h"
#include "zekmain/flist_console/flist_data.h"
#include "zekmain/fly_edit_console/fly_edit.h"
#include "zekmain/frec_console/frec_console.h"
#include "zekmain/edit_console/keycode_sync_play.h"
#include "zekmain/edit_console/keycode_const_reg.h"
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
#include "zekmain/netif/pip_recv.h"
#include "zekmain/pfmc_tool/pfmc_main.h"
#include "zekmain/resume/zek_resume.h"
#include "zekmain/system/zek_sys.h"
#include "zekmain/system/zek_sys_svc.h"

// A value of -1 means closed. Only the first of the two links is needed for zekNetIfInit to
// succeed.
int g_zek_if_fd = -1;
int g_zek_if_tolm_fd = -1;
// Index 0 is the end read by zekIntIfReceive, index 1 the end written by zekIntIfSend.
int g_zek_intpip_fd[2] = {-1, -1};

namespace {

// Decode passes of the frame being decoded.
int pcl_decode_count = 0;

constexpr int TOLM_CONNECT_TRIES = 3;

// Setting the descriptor to -1 makes a second call do nothing, so a number that the system has
// given out again is not closed by mistake.
void close_fd(int *fd)
{
    if (*fd >= 0)
        close(*fd);
    *fd = -1;
}

void link_broken(const char *func, int status)
{
    // Saved first, because the output and the close below may change errno.
    int err = errno;
    fprintf(stderr, "%s: status = %d, errno = %d.\n", func, status, err);
    close_fd(&g_zek_if_fd);
    g_zek_system_error |= ZEK_SYSERR_LINK;
}

} // namespace

long zekNetIfRetryWaitMs() { return panel_scaled_ms(5000); }

static void sleep_ms(long ms)
{
    if (ms <= 0)
        return;
    struct timespec ts = {ms / 1000, (ms % 1000) * 1000000L};
    // nanosleep writes the time still left back into ts, so a signal does not shorten the wait.
    // 1500 ms starts as 1 s and 500000000 ns.
    while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
    }
}

void zekNetIfClose()
{
    close_fd(&g_zek_if_fd);
    close_fd(&g_zek_if_tolm_fd);
}

// Drops both links and blocks until the main one is up; there is no failure result. The second
// link is optional and is given up after TOLM_CONNECT_TRIES failures. A link that is already up is
// kept while the other is tried again.
int zekNetIfInit()
{
    zekNetIfClose();
    int tolm_failures = 0;
    for (;;) {
        int r1 = g_zek_if_fd;
        int r2 = g_zek_if_tolm_fd;
        if (g_zek_if_fd <= 0) {
            r1 = create_inet_connection(g_zek_if_ip, ZEK_IF_PORT);
            g_zek_if_fd = r1 > 0 ? r1 : -1;
        }
        if (g_zek_if_tolm_fd <= 0) {
            r2 = create_inet_connection(g_zek_if_ip, ZEK_IF_TOLM_PORT);
            g_zek_if_tolm_fd = r2 > 0 ? r2 : -1;
            if (r2 <= 0)
                ++tolm_failures;
        }
        if (g_zek_if_fd > 0 && g_zek_if_tolm_fd > 0) {
            g_zek_system_error &= ~ZEK_SYSERR_LINK;
            return 0;
        }
        // With the main link up at once and the second one failing, this is reached in the third
        // pass, after two waits. Failures also count while the main link is down, so the second
        // link may already be given up when the main one comes.
        if (g_zek_if_fd > 0 && tolm_failures >= TOLM_CONNECT_TRIES) {
            g_zek_if_tolm_fd = -1;
            g_zek_system_error &= ~ZEK_SYSERR_LINK;
            return 0;
        }
        fprintf(stderr, "%s: create_inet_connection() error, %d, %d.\n", "zekNetIfInit", r1, r2);
        sleep_ms(zekNetIfRetryWaitMs());
    }
}

int zekNetIfSend(const uint8_t *buffer, int length)
{
    size_t n = static_cast<uint16_t>(length);
    // MSG_NOSIGNAL turns a link closed by the peer into an error result instead of a SIGPIPE that
    // would end the process.
    ssize_t r = send(g_zek_if_fd, buffer, n, MSG_NOSIGNAL);
    if (r == -1) {
        close_fd(&g_zek_if_fd);
        g_zek_system_error |= ZEK_SYSERR_LINK;
        fprintf(stderr, "%s: send() error.\n", "zekNetIfSend");
        return -1;
    }
    return static_cast<int>(r);
}

// Takes at most one frame per call. Only the wait for its first byte is non-blocking; once a byte
// is in, the call stays until the frame is complete, as leaving earlier would lose the place in
// the stream. The buffer is static, so calls must not overlap.
int zekNetIfReceive()
{
    static uint8_t frame[PCL_FRAME_MAX];
    if (g_zek_if_fd < 0)
        return -1;
    size_t got = 0;
    while (got < 2) {
        ssize_t r = recv(g_zek_if_fd, frame + got, 2 - got, MSG_DONTWAIT);
        if (r == 0) {
            link_broken("zekNetIfReceive", -2);
            return -2;
        }
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                if (got == 0) {
                    // Sets this -1 apart from a broken link: errno is 0 and the descriptor stays
                    // open.
                    errno = 0; // nothing waiting: the end of a burst
                    return -1;
                }
                // One byte of the count is already taken, so the other has to be waited for,
                // without a time limit.
                struct pollfd p = {g_zek_if_fd, POLLIN, 0};
                poll(&p, 1, -1);
                continue;
            }
            link_broken("zekNetIfReceive", -1);
            return -1;
        }
        got += static_cast<size_t>(r);
    }
    size_t count = get_be16(frame);
    // The count leaves out its own two bytes, hence the 2 added here. After the skip the result is
    // 0, as the link is still in step.
    if (count + 2 > sizeof(frame)) {
        // Longer than any frame the link carries: skip it whole.
        fprintf(stderr, "[%s] frame too long (nsize = %d)\n", "zekNetIfReceive", static_cast<int>(count + 2));
        int r = netif_drop_bytes(g_zek_if_fd, count, true);
        if (r != 0) {
            link_broken("zekNetIfReceive", r);
            return r;
        }
        return 0;
    }
    if (count != 0) {
        int r = netif_read_exact(g_zek_if_fd, frame + 2, count, true);
        if (r != 0) {
            link_broken("zekNetIfReceive", r);
            return r;
        }
    }
    // A decoding error is only reported. The frame was read whole, so the next one starts at the
    // right byte and the link stays up.
    if (pclDecode(frame, static_cast<int>(count + 2)) != 0)
        fprintf(stderr, "[%s] pclDecode Error (nsize = %d)\n", "zekNetIfReceive", static_cast<int>(count + 2));
    return 0;
}

// Wraps the data in two counts, each leaving out its own two bytes. With 2 data bytes the outer
// count is 8, the inner one 4, and 10 bytes go out.
int pclPipSend(int length, uint16_t aid, const uint8_t *data)
{
    uint8_t buf[PCL_FRAME_MAX];
    // Checked before anything is written, so the copy below stays within the buffer. A length of 0
    // is allowed, and data is then not read.
    if (length < 0 || length > PCL_SEND_DATA_MAX) {
        fprintf(stderr, "%s: too long (%d).\n", "pclPipSend", length);
        return -1;
    }
    put_be16(buf, static_cast<uint16_t>(length + 6));
    buf[2] = 0x00;
    buf[3] = PCL_PID_PIP;
    put_be16(buf + 4, static_cast<uint16_t>(length + 2));
    put_be16(buf + 6, aid);
    if (length > 0)
        std::memcpy(buf + 8, data, static_cast<size_t>(length));
    return zekNetIfSend(buf, length + 8) == -1 ? -1 : 0;
}

int zekIntIfInit()
{
    // Tries until the pipe exists, so the result can only be 0.
    while (pipe(g_zek_intpip_fd) == -1) {
        fprintf(stderr, "%s: pipe() error, %d.\n", "zekIntIfInit", errno);
        sleep_ms(zekNetIfRetryWaitMs());
    }
    return 0;
}

int zekIntIfSend(const uint8_t *buffer, int length)
{
    ssize_t r = write(g_zek_intpip_fd[1], buffer, static_cast<size_t>(length));
    if (r == -1) {
        close_fd(&g_zek_intpip_fd[1]);
        fprintf(stderr, "%s: write() error.\n", "zekIntIfSend");
        return -1;
    }
    return static_cast<int>(r);
}

// Blocks until a whole message is in, so it should be called when the pipe has data. Read errors
// close the reading end; a message that is too long or not fully processed gives 2 and leaves the
// pipe open.
int zekIntIfReceive()
{
    static uint8_t msg[PCL_INTPIP_MAX];
    int fd = g_zek_intpip_fd[0];
    int r = netif_read_exact(fd, msg, 2, false);
    if (r != 0) {
        fprintf(stderr, "%s: status = %d, errno = %d.\n", "zekIntIfReceive", -1, errno);
        close_fd(&g_zek_intpip_fd[0]);
        return -1;
    }
    size_t count = get_be16(msg);
    if (count + 2 > sizeof(msg)) {
        fprintf(stderr, "%s: status = %d, errno = %d.\n", "zekIntIfReceive", 2, 0);
        // The body has to be taken out all the same, or its bytes would be read as the next count.
        netif_drop_bytes(fd, count, false);
        return 2;
    }
    r = netif_read_exact(fd, msg + 2, count, false);
    if (r != 0) {
        fprintf(stderr, "%s: status = %d, errno = %d.\n", "zekIntIfReceive", r, errno);
        close_fd(&g_zek_intpip_fd[0]);
        return r;
    }
    pfmc_set_rcv_pipe(1);
    int done = pclPipProcess(msg, static_cast<int>(count + 2));
    // Put back before the result is looked at, so that the error return below does not leave the
    // mark set.
    pfmc_set_rcv_pipe(0);
    if (done != static_cast<int>(count + 2)) {
        fprintf(stderr, "%s: status = %d, errno = %d.\n", "zekIntIfReceive", 2, errno);
        return 2;
    }
    // The count covers the two bytes of the aid, so a sub code is present only from a count of 4
    // on.
    unsigned sub = count >= 4 ? get_be16(msg + 4) : 0;
    pfmc_ui_measure(2, get_be16(msg + 2), sub);
    return 0;
}

// Messages on the pipe have a single count and no unit header, as zekIntIfReceive hands them
// straight to pclPipProcess. With 2 data bytes the count is 4 and 6 bytes are written.
int pclIntPipSend(int length, uint16_t aid, const uint8_t *data)
{
    uint8_t buf[PCL_INTPIP_MAX];
    if (length < 0 || length > PCL_INTPIP_DATA_MAX)
        return -1;
    put_be16(buf, static_cast<uint16_t>(length + 2));
    put_be16(buf + 2, aid);
    if (length > 0)
        std::memcpy(buf + 4, data, static_cast<size_t>(length));
    return zekIntIfSend(buf, length + 4) == -1 ? -1 : 0;
}

// The key is only queued here; it is handled when zekIntIfReceive reads the pipe, not within this
// call.
int pclIntPipSendKeyCode(uint16_t code)
{
    _ZEK_PIP_KBD_KEYCODE k{};
    put_be16(k.keycode, code);
    k.device = 1;
    k.status = 0;
    k.keynum = 0;
    return pclIntPipSend(sizeof(k), PIP_AID_KBD_KEYCODE, reinterpret_cast<const uint8_t *>(&k));
}

int pclDecode(const uint8_t *frame, int size)
{
    // The count has to start anew with the frame, because pclRecursiveDecode raises it and does
    // not lower it again.
    pcl_decode_count = 0;
    // Has to be caught here, since pclCpuProcess would refuse two bytes as too short for a unit.
    if (size == 2 && get_be16(frame) == 0)
        return 0; // an empty frame decodes to nothing
    return pclRecursiveDecode(frame, size);
}

int pclRecursiveDecode(const uint8_t *units, int size)
{
    // Passes are counted, not depth: the frame is the first and a container in it the second, so a
    // container inside that one is refused.
    if (++pcl_decode_count > 2) {
        fprintf(stderr, "%s: Too many recurisive.\n", "pclRecursiveDecode");
        return -1;
    }
    int left = size;
    const uint8_t *p = units;
    // The count of a frame is also that of its first unit, so a frame from the link holds one
    // unit. Several in a row can occur in the data of a container.
    while (left > 0) {
        int used = pclCpuProcess(p, left);
        if (used < 0)
            return -1;
        left -= used;
        p += used;
    }
    if (left != 0) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclRecursiveDecode");
        return -1;
    }
    return 0;
}

int pclCpuProcess(const uint8_t *unit, int available)
{
    if (available < static_cast<int>(sizeof(PclCpu))) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclCpuProcess");
        return -1;
    }
    int bc = get_be16(unit);
    // The count includes the two header bytes behind it, so less than 2 is impossible. The upper
    // check keeps the payload within the bytes at hand.
    if (bc < 2 || bc + 2 > available) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclCpuProcess");
        return -1;
    }
    const uint8_t *payload = unit + sizeof(PclCpu);
    int plen = bc - 2;
    int r;
    switch (unit[3]) {
    case PCL_PID_SSP:
        r = pclSspProcess(payload, plen);
        break;
    case PCL_PID_PIP:
        r = pclPipProcess(payload, plen);
        if (r >= 0) {
            uint16_t aid = get_be16(payload + 2);
            // The units inside a container are measured in their own pass, so the container itself
            // is left out.
            if (aid != PIP_AID_CONTAINER0 && aid != PIP_AID_CONTAINER1) {
                unsigned sub = get_be16(payload) >= 4 ? get_be16(payload + 4) : 0;
                pfmc_ui_measure(1, aid, sub);
            }
        }
        break;
    case PCL_PID_SSP3:
        r = pclSsp3Process(payload, plen);
        break;
    default:
        fprintf(stderr, "%s: Not supported pid(%d).\n", "pclCpuProcess", unit[3]);
        // An unknown pid ends the decoding of the whole frame, unlike an unknown aid, which
        // pclPipProcess reports and steps over.
        return -1;
    }
    if (r < 0)
        return -1;
    // The step follows the unit's own count, not the length of the message in it: a unit with
    // count 12 moves on by 14 bytes even if its message takes 8.
    return bc + 2;
}

// Serves both the link and the internal pipe. The result is the number of bytes the message takes,
// or -1 if its counts do not fit or a container fails to decode.
int pclPipProcess(const uint8_t *message, int available)
{
    if (available < static_cast<int>(sizeof(PclPip))) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclPipProcess");
        return -1;
    }
    int bc = get_be16(message);
    if (bc < 2 || available < bc + 2) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclPipProcess");
        return -1;
    }
    uint16_t aid = get_be16(message + 2);
    const uint8_t *data = message + sizeof(PclPip);
    if (aid == PIP_AID_CONTAINER0 || aid == PIP_AID_CONTAINER1) {
        // The data of a container is a row of units, so it goes back through the unit decoder. The
        // 2 taken off are the aid.
        if (pclRecursiveDecode(data, bc - 2) != 0)
            return -1;
    } else if (aid >= 0x2000 && aid <= 0x2FFF) {
        // The handlers get the count with the aid still in it, so the data they may read is bc - 2
        // bytes long.
        recieve_pip_zek(bc, aid, data);
    } else if (aid == PIP_AID_IP) {
        recieve_pip_ip(bc, data);
    } else if (aid == PIP_AID_PNLSETUP) {
        recieve_pip_pnlsetup(bc, data);
    } else if (aid == PIP_AID_PNLOPERATION) {
        recieve_pip_pnloperation(bc, data);
    } else if (aid == PIP_AID_DCUSETUP) {
        recieve_pip_dcusetup(bc, data);
    } else {
        fprintf(stderr, "%s: Not supported(0x%04x).\n", "pclPipProcess", aid);
    }
    return bc + 2;
}

int pclSspProcess(const uint8_t *message, int available)
{
    // SSP has a one-byte count; the first test makes sure that it is there before it is read.
    if (available < 1 || available < message[0] + 1) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclSspProcess");
        return -1;
    }
    int bc = message[0];
    // The handler gets the message from its count byte on, not from the data. With a count of 0
    // there is no second byte that belongs to the message, so it is not looked at.
    if (bc >= 1 && message[1] == 0x20)
        pclSspSetupProcess(bc, message);
    else
        pclDumpSsp("Not supported", message, bc + 1, bc, bc >= 1 ? message[1] : 0);
    return bc + 1;
}

int pclSsp3Process(const uint8_t *message, int available)
{
    if (available < 2 || available < get_be16(message) + 2) {
        fprintf(stderr, "%s: Miscalculation.\n", "pclSsp3Process");
        return -1;
    }
    int bc = get_be16(message);
    // Same scheme as SSP, but the count takes two bytes, so the code that selects the handler is
    // at index 2.
    if (bc >= 1 && message[2] == 0xA1)
        pclSsp3SetupProcess(bc, message);
    else
        pclDumpSsp3("Not Supported", message, bc + 2, bc, bc >= 1 ? message[2] : 0);
    return bc + 2;
}

void pclDumpCommon(const uint8_t *data, int length)
{
    for (int i = 0; i < length; ++i)
        fprintf(stderr, "%02x ", data[i]);
    fprintf(stderr, "\n");
}

void pclDumpSsp(const char *text, const uint8_t *data, int length, int bc, int ec)
{
    fprintf(stderr, "SSP: %s: BC: 0x%02x, EC: 0x%02x\n", text, bc, ec);
    pclDumpCommon(data, length);
}

void pclDumpSsp3(const char *text, const uint8_t *data, int length, int bc, int ec)
{
    fprintf(stderr, "SSP3: %s: BC: 0x%04x, EC: 0x%02x\n", text, bc, ec);
    pclDumpCommon(data, length);
}

void pclDumpPip(const char *text, const uint8_t *data, int length, int bc, int aid)
{
    // Messages with an aid from 0x2000 on are left out of the dump.
    if (aid >= 0x2000)
        return;
    fprintf(stderr, "PIP: %s: BC: 0x%04x, AID: 0x%04x\n", text, bc, aid);
    pclDumpCommon(data, length);
}

// Debugging aid, called by no code path: hexadecimal bytes typed on
// standard input go out on the link behind a 16-bit count.
int zekNetIfStdin()
{
    // The extra byte leaves room for the terminator when the read fills the line completely.
    char line[PCL_FRAME_MAX + 1];
    ssize_t n = read(0, line, PCL_FRAME_MAX);
    if (n <= 0)
        return -1;
    line[n] = '\0';
    uint8_t out[PCL_FRAME_MAX + 2];
    size_t cnt = 0;
    char *save = nullptr;
    for (char *w = strtok_r(line, " \t\r\n", &save); w && cnt < PCL_FRAME_MAX;
         w = strtok_r(nullptr, " \t\r\n", &save))
        out[2 + cnt++] = static_cast<uint8_t>(strtoul(w, nullptr, 16));
    // The bytes were stored from index 2 on, so the count can go in front once it is known. Typing
    // 01 02 sends 00 02 01 02.
    put_be16(out, static_cast<uint16_t>(cnt));
    if (zekNetIfSend(out, static_cast<int>(cnt + 2)) < 0) {
        fprintf(stderr, "%s: An error occured on socket.\n", "zekNetIfStdin");
        return -1;
    }
    return 0;
}
