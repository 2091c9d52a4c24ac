// Listeners, accepting, the two links with the panel processor, the
// emergency stop and the select loop.
#include "varnix/core/sockset.h"

#include "common/socklib.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/subscription.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <initializer_list>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

SOCK_SET sock_set;
// Bit 0 (1) stands for the panel link, bit 1 (2) for the processor link; 3 means both are up.
uint32_t gConnectStatus = 0;
int procstatus_pnl = 0;
// While this is 1, select wakes at least every 16 ms instead of waiting for a socket.
uint16_t Pnl2ndboot = 0;

namespace {

// The member pointer lets one loop in socket_initialize fill differently named fields. The ok text
// is itself a format and must hold exactly one %d; the fail text is printed through %s.
struct ListenerRow {
    int port;
    int SOCK_SET::*field;
    const char *ok;
    const char *fail;
};

// The editor listener is not among these rows, so zek_listen_fd is not set from here.
constexpr ListenerRow Listeners[] = {
    {PORT_PROC, &SOCK_SET::proc_listen_fd, "Varnix: proc_listen_fd == %d.", "Varnix: Could not create proc_listen_fd."},
    {PORT_CLIENT, &SOCK_SET::client_listen_fd, "Varnix: client_listen_fd == %d.",
     "Varnix: Could not create client_listen_fd for TCP Client."},
    {PORT_BIN_CLIENT, &SOCK_SET::bin_client_listen_fd, "Varnix: bin_client_listen_fd == %d.",
     "Varnix: Could not create bin_client_listen_fd for TCP Client."},
    {PORT_EMERG, &SOCK_SET::emerg_listen_fd, "Varnix: emerg_listen_fd == %d.",
     "Varnix: Could not create emerg_listen_fd for Emergency purpose."},
};

void close_fd(SOCK_SET *s, int *fd)
{
    // Zero means "no socket" throughout SOCK_SET, so descriptor 0 is never closed here, a second
    // call does nothing, and a negative value is normalised to 0.
    if (*fd <= 0) {
        *fd = 0;
        return;
    }
    // Must come before the close: a closed descriptor left in allset would make the next select
    // fail with EBADF.
    fd_set_max_set(FD_SET_REMOVE, *fd, &s->maxfd, &s->allset);
    ifd_close(*fd);
    *fd = 0;
}

void add_fd(SOCK_SET *s, int fd) { fd_set_max_set(FD_SET_ADD, fd, &s->maxfd, &s->allset); }

const char *ip_text(uint32_t a, char *buf, size_t n)
{
    snprintf(buf, n, "%u.%u.%u.%u", (a >> 24) & 255, (a >> 16) & 255, (a >> 8) & 255, a & 255);
    return buf;
}

// Is the panel link still a working socket?
bool link_alive(int fd)
{
    int err = 0;
    socklen_t l = sizeof err;
    // Fails when the number is no longer an open descriptor; the SO_ERROR query after it catches
    // an error pending on a socket that is still open.
    if (fcntl(fd, F_GETFL) == -1)
        return false;
    if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &l) != 0 || err != 0)
        return false;
    return true;
}

} // namespace

int emerg_peer_allowed(uint32_t peer, int allow_remote)
{
    if (allow_remote)
        return 1;
    return (peer >> 24) == 127 ? 1 : 0;
}

// Compares in host byte order, hence the ntohl on both paths. A numeric srv_addr is matched
// directly; anything else is resolved as a host name, and one matching IPv4 address among the
// results is enough. An empty address or a failed lookup refuses the peer.
int proc_peer_allowed(uint32_t peer, const char *srv_addr)
{
    if (srv_addr == nullptr || srv_addr[0] == '\0')
        return 0;
    in_addr a{};
    if (inet_pton(AF_INET, srv_addr, &a) == 1)
        return ntohl(a.s_addr) == peer ? 1 : 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *res = nullptr;
    if (getaddrinfo(srv_addr, nullptr, &hints, &res) != 0 || res == nullptr)
        return 0;
    int ok = 0;
    for (addrinfo *r = res; r != nullptr; r = r->ai_next) {
        auto *sa = reinterpret_cast<sockaddr_in *>(r->ai_addr);
        if (ntohl(sa->sin_addr.s_addr) == peer)
            ok = 1;
    }
    freeaddrinfo(res);
    return ok;
}

// Closing first sets panel_fd to 0, so the calls that follow already find the link down, and
// restore_panel_connection will try again, since it returns early while panel_fd is set.
void panel_link_closed(SOCK_SET *s)
{
    close_fd(s, &s->panel_fd);
    gConnectStatus &= ~1u;
    procstatus_pnl = 128;
    ifd_send_procsts_to_tolm(0, 128);
    zek_panel_connection_closed(s);
    recvbuf_clear_panel();
}

// Stops with -1 at the first port that cannot be opened; listeners from earlier rows stay open and
// registered. An unreachable panel is no failure here, because the select loop keeps retrying that
// link.
int socket_initialize(SOCK_SET *s)
{
    for (const ListenerRow &row : Listeners) {
        int fd = create_inet_listen_socket(0, row.port);
        if (fd == 0) {
            Log_Output(4, LOGMOD_SOCKET_INITIALIZE, "%s", row.fail);
            return -1;
        }
        s->*row.field = fd;
        add_fd(s, fd);
        Log_Output(0, LOGMOD_SOCKET_INITIALIZE, row.ok, fd);
    }
    restore_panel_connection(s);
    return 0;
}

int restore_panel_connection(SOCK_SET *s)
{
    // Makes the call harmless while the link is up, so the loop can make it more than once per
    // pass.
    if (s->panel_fd != 0)
        return 0;
    Log_Output(0, LOGMOD_RESTORE_PANEL_CONNECTION, "restore_panel_connection: ENTER");
    int fd = create_inet_connection(s->srv_addr, PORT_PANEL);
    if (fd != 0) {
        s->panel_fd = fd;
        gConnectStatus |= 1u;
        if (fd_set_nbio(fd, 1) != 0)
            Log_Output(4, LOGMOD_RESTORE_PANEL_CONNECTION, "restore_panel_connection: ERROR on fd_set_nbio [%d].", fd);
        add_fd(s, fd);
        Log_Output(0, LOGMOD_RESTORE_PANEL_CONNECTION, "restore_panel_connection, panel_fd == %d.", fd);
        // With no processor link yet, the announcement is left to accept_proc_connection, which
        // makes it once that link arrives.
        if (s->proc_fd != 0)
            ifd_panel_connection_opened(s);
    } else {
        Log_Output(0, LOGMOD_RESTORE_PANEL_CONNECTION,
                   "restore_panel_connection, Server [%s] was not ready on Panel socket.", s->srv_addr);
    }
    Log_Output(0, LOGMOD_RESTORE_PANEL_CONNECTION, "restore_panel_connection: EXIT");
    return 0;
}

// The connection is accepted even when it will be refused: left pending, it would keep the
// listener readable and make select return at once on every pass.
int accept_inet_client(SOCK_SET *s)
{
    int fd = 0;
    if (accept_inet_connection(&fd, s->client_listen_fd) <= 0)
        return 0;
    int slot = search_available_fd(s->client_fd, CLIENT_MAX);
    // With InitialRead set, text clients are turned away until PnlInitReadInfo[0] is above zero.
    // Binary clients have no such condition and are refused only for want of a slot.
    if ((InitInfo.InitialRead != 0 && PnlInitReadInfo[0] <= 0) || slot < 0) {
        ifd_close(fd);
        Log_Output(3, LOGMOD_ACCEPT_INET_CLIENT,
                   "accept_inet_client: cannot establish connection anymore on client_listen_fd.");
        return 0;
    }
    s->client_fd[slot] = fd;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, LOGMOD_ACCEPT_INET_CLIENT, "accept_inet_client: ERROR on fd_set_nbio [%d].", fd);
    add_fd(s, fd);
    Log_Output(0, LOGMOD_ACCEPT_INET_CLIENT, "accept_inet_client: client_fd[%d] == %d.", slot, fd);
    return 0;
}

int accept_inet_bin_client(SOCK_SET *s)
{
    int fd = 0;
    if (accept_inet_connection(&fd, s->bin_client_listen_fd) <= 0)
        return 0;
    int slot = search_available_fd(s->bin_client_fd, CLIENT_MAX);
    if (slot < 0) {
        ifd_close(fd);
        Log_Output(3, LOGMOD_ACCEPT_INET_BIN_CLIENT,
                   "accept_bin_inet_bin_client: cannot establish connection anymore on bin_client_listen_fd.");
        return 0;
    }
    s->bin_client_fd[slot] = fd;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, LOGMOD_ACCEPT_INET_BIN_CLIENT, "accept_inet_bin_client: ERROR on fd_set_nbio [%d].", fd);
    add_fd(s, fd);
    Log_Output(0, LOGMOD_ACCEPT_INET_BIN_CLIENT, "accept_inet_bin_client: bin_client_fd[%d] == %d.", slot, fd);
    return 0;
}

int accept_proc_connection(SOCK_SET *s)
{
    int fd = 0;
    uint32_t peer = 0;
    if (accept_inet_connection(&fd, s->proc_listen_fd, &peer) <= 0)
        return 0;
    // The processor link can make the daemon reconfigure its network: only
    // the panel processor we connect to may open it.
    if (!proc_peer_allowed(peer, s->srv_addr)) {
        char ip[20];
        Log_Output(3, LOGMOD_ACCEPT_PROC_CONNECTION,
                   "accept_proc_connection: connection from [%s] refused, not the panel processor [%s].",
                   ip_text(peer, ip, sizeof ip), s->srv_addr);
        ifd_close(fd);
        return 0;
    }
    // A new processor connection replaces the old one, whose descriptor is taken to be stale.
    if (s->proc_fd != 0) {
        Log_Output(0, LOGMOD_ACCEPT_PROC_CONNECTION,
                   "accept_proc_connection: Connection request arrived to proc_listen_fd == [%d].",
                   s->proc_listen_fd);
        Log_Output(0, LOGMOD_ACCEPT_PROC_CONNECTION,
                   "accept_proc_connection: proc_fd == [%d] must be the invalid socket, should be closed.",
                   s->proc_fd);
        // Linger on with a zero timeout makes the close drop unsent data and reset the connection
        // instead of waiting for the old peer.
        linger lg{1, 0};
        setsockopt(s->proc_fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
        close_fd(s, &s->proc_fd);
        recvbuf_clear_proc();
        // When both links were up, the panel link belongs to the same lost session and goes too,
        // together with the initial read state and the queues. Since panel_fd is then 0, the end
        // of this function reconnects it.
        if ((gConnectStatus & 3u) == 3u) {
            sync();
            sync();
            gConnectStatus &= ~3u;
            panel_link_closed(s);
            initial_read_reset(0);
            initial_panel_transfer_queue();
            initial_panel_sendqueue();
        } else {
            gConnectStatus &= ~2u;
        }
    }
    s->proc_fd = fd;
    gConnectStatus |= 2u;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, LOGMOD_ACCEPT_PROC_CONNECTION, "accept_proc_connection: ERROR on fd_set_nbio [%d].", fd);
    add_fd(s, fd);
    Log_Output(0, LOGMOD_ACCEPT_PROC_CONNECTION, "accept_proc_connection: proc_fd == %d.", fd);
    // A dead panel link is dropped here, which sends the code below into the reconnect branch
    // instead of announcing a link that no longer works.
    if (s->panel_fd != 0) {
        if (!link_alive(s->panel_fd)) {
            panel_link_closed(s);
            initial_read_reset(1);
        }
    }
    // The cross connection is announced only with both links up.
    if (s->panel_fd != 0)
        ifd_panel_connection_opened(s);
    else
        restore_panel_connection(s);
    return 0;
}

// The connection itself is the request; nothing is read from it. The -1 passes through
// treat_connect_request and socket_io_pass and ends socket_io.
int accept_emerg_connection(SOCK_SET *s)
{
    int fd = 0;
    uint32_t peer = 0;
    if (accept_inet_connection(&fd, s->emerg_listen_fd, &peer) <= 0)
        return 0;
    if (!emerg_peer_allowed(peer, InitInfo.EmergencyAllowRemote)) {
        char ip[20];
        Log_Output(3, LOGMOD_ACCEPT_EMERG_CONNECTION,
                   "accept_emerg_connection: Emergency request from [%s] refused, not a local peer.",
                   ip_text(peer, ip, sizeof ip));
        ifd_close(fd);
        return 0;
    }
    Log_Output(2, LOGMOD_ACCEPT_EMERG_CONNECTION,
               "accept_emerg_connection: Emergency request arrived to emerg_listen_fd == [%d].",
               s->emerg_listen_fd);
    printf("Varnix: Emergency request arrived to emerg_listen_fd == [%d].\n", s->emerg_listen_fd);
    fflush(stdout);
    // This descriptor is in no SOCK_SET field, so close_all_socket would not reach it.
    ifd_close(fd);
    close_all_socket(s);
    return -1;
}

int accept_inet_plug_in_editor(SOCK_SET *s)
{
    int fd = 0;
    if (accept_inet_connection(&fd, s->zek_listen_fd) <= 0)
        return 0;
    int slot = search_available_fd(s->zek_fd, CLIENT_MAX);
    if (slot < 0) {
        ifd_close(fd);
        Log_Output(3, LOGMOD_ACCEPT_INET_PLUG_IN_EDITOR,
                   "accept_inet_plug_in_editor: cannot establish connection anymore on zek_fd.");
        return 0;
    }
    // Bit n of ZEKbitmap marks editor slot n as taken: slots 0 and 2 give 5.
    ZEKbitmap |= 1u << slot;
    s->zek_fd[slot] = fd;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, LOGMOD_ACCEPT_INET_PLUG_IN_EDITOR, "accept_inet_plug_in_editor: ERROR on fd_set_nbio [%d].", fd);
    add_fd(s, fd);
    Log_Output(0, LOGMOD_ACCEPT_INET_PLUG_IN_EDITOR, "accept_inet_plug_in_editor: zek_fd[%d] == %d.", slot, fd);
    // Clears what the slot's previous editor left behind, before the notify starts work for the
    // new one.
    zek_comm_status[slot] = ZekCommStatus{-3, 0, 0};
    zek_alldata_notify(slot);
    return 0;
}

int treat_connect_request(SOCK_SET *s, fd_set *rs)
{
    // The test against 0 keeps listeners that are not open from being looked up as descriptor 0.
    auto ready = [&](int fd) { return fd > 0 && FD_ISSET(fd, rs); };
    if (ready(s->client_listen_fd))
        accept_inet_client(s);
    if (ready(s->bin_client_listen_fd))
        accept_inet_bin_client(s);
    if (ready(s->proc_listen_fd))
        accept_proc_connection(s);
    // After an emergency stop every listener handled here is closed, so the function returns
    // without looking at the editor listener.
    if (ready(s->emerg_listen_fd) && accept_emerg_connection(s) == -1)
        return -1;
    if (ready(s->zek_listen_fd))
        accept_inet_plug_in_editor(s);
    return 0;
}

// The slot's received bytes and queued output are dropped, so the next editor given this slot does
// not inherit them. The inquiry is switched off only with the last editor: from bitmap 5, closing
// slot 2 leaves 1, and closing slot 0 then leaves 0.
void close_editor_slot(SOCK_SET *s, int slot)
{
    close_fd(s, &s->zek_fd[slot]);
    ZEKbitmap &= ~(1u << slot);
    recvbuf_clear_zek(slot);
    remove_all_zek_sendqueue(slot);
    zek_comm_status[slot] = ZekCommStatus{-3, 0, 0};
    if (ZEKbitmap == 0)
        zek_data_set_inquiry(WR_ZEKINQUIRY_OFF);
}

int close_all_socket(SOCK_SET *s)
{
    close_fd(s, &s->emerg_listen_fd);
    // Runs over every slot, used or not; close_fd accepts an empty one.
    for (int cid = 0; cid < CLIENT_SLOTS; cid++) {
        remove_client_subscriptions(cid);
        recvbuf_clear_client(cid);
        recvbuf_clear_bin(cid);
        ClientNetconf[cid] = 0;
        close_fd(s, &s->client_fd[cid]);
    }
    for (int slot = 0; slot < CLIENT_SLOTS; slot++)
        if (s->zek_fd[slot] != 0)
            close_editor_slot(s, slot);
    // The guard keeps the status notice from being sent when there was no panel link to lose.
    if (s->panel_fd != 0) {
        close_fd(s, &s->panel_fd);
        gConnectStatus &= ~1u;
        procstatus_pnl = 128;
        ifd_send_procsts_to_tolm(0, 128);
    }
    if (s->proc_fd != 0) {
        close_fd(s, &s->proc_fd);
        gConnectStatus &= ~2u;
    }
    close_fd(s, &s->proc_listen_fd);
    close_fd(s, &s->client_listen_fd);
    close_fd(s, &s->zek_listen_fd);
    Log_Output(0, LOGMOD_CLOSE_ALL_SOCKET, "close_all_socket: every socket closed.");
    return 0;
}

// One turn of the loop: wait, accept, receive, advance the initial reads, send. Returns -1 only
// for the emergency stop.
int socket_io_pass(SOCK_SET *s)
{
    // select overwrites the set it is given, so it works on a copy and allset stays complete.
    fd_set rs = s->allset;
    timeval tv{0, 16000};
    // The timeout is built anew each pass because Linux select may change it. A null pointer means
    // waiting without limit.
    int nready = select(s->maxfd + 1, &rs, nullptr, nullptr, Pnl2ndboot == 1 ? &tv : nullptr);
    if (nready < 0) {
        // Saved at once, since printf and the logging may change errno.
        int e = errno;
        printf("nready == %d.\n", nready);
        Log_Output(1, LOGMOD_SOCKET_IO, "Varnix: select returns [%d].", nready);
        printf("errno == %d.\n", e);
        Log_Output(1, LOGMOD_SOCKET_IO, "Varnix: errno = [%d].", e);
        fflush(stdout);
        // After a failed select, for instance one interrupted by a signal, the contents of rs
        // cannot be relied on, so the pass ends here and the loop tries again.
        return 0;
    }
    if (s->panel_fd == 0)
        restore_panel_connection(s);
    if (treat_connect_request(s, &rs) == -1)
        return -1;
    if (s->tlm_ui.fd[0] == 0 && s->tlm_main.ready)
        ifd_tolm_fifo_connection(s);
    recv_command(s, &rs);
    // Second try in the same pass, for a link that went down while receiving or could not be
    // opened above.
    if ((gConnectStatus & 1u) == 0)
        restore_panel_connection(s);
    read_analogdata();
    check_pnlinitreadtly(s);
    check_swrinitreadtly(s, 1);
    check_swrinitreadtly(s, 2);
    for (int host = 3; host <= 6; host++)
        check_vqeinitreadtly(s, host);
    read_tallydata();
    pnl_init_read();
    ktr_init_read(&gInitReadCount_ktr[0], 1);
    ktr_init_read(&gInitReadCount_ktr[1], 2);
    // Hosts 3 to 6 use counters 0 to 3.
    for (int host = 3; host <= 6; host++)
        vqe_init_read(&gInitReadCount_vqe[host - 3], host);
    for (int slot = 0; slot < CLIENT_SLOTS - 1; slot++) {
        int st = zek_comm_status[slot].state;
        // Only occupied slots in state -1, 0 or 1 are notified again; the -3 set on accept and
        // close is left alone.
        if ((ZEKbitmap & (1u << slot)) && (st == -1 || st == 0 || st == 1))
            zek_alldata_notify(slot);
    }
    // Comes last, so anything the steps above have queued can go out in this pass and need not
    // wait for the next select.
    send_command(s);
    return 0;
}

// Does not return until a pass reports the emergency stop, by which time close_all_socket has
// already run.
int socket_io(SOCK_SET *s)
{
    Log_Output(0, LOGMOD_SOCKET_IO, "socket_io: ENTER");
    ifd_exec_tolm(s);
    for (;;)
        if (socket_io_pass(s) == -1)
            return -1;
}
