#include "varnix/core/editorlink.h"

#include "common/socklib.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/procstatus.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"

#include <cstring>

uint32_t ZEKbitmap = 0;
ZekCommStatus zek_comm_status[32];

int zek_comm_initialize()
{
    for (ZekCommStatus &z : zek_comm_status)
        z = ZekCommStatus{-3, 0, 0};
    ZEKbitmap = 0;
    return 0;
}

// Editor frames are traced; relaying them to the panel needs the panel send
// queue's encoders, which this build does not have.
int process_zek_command(int length, unsigned char *)
{
    Log_Output(0, 92, "process_zek_command: frame of [%d] bytes.", length);
    return 0;
}

// The table of items an editor is sent on connecting holds no rows in this
// build: the pass is over at once.
int zek_alldata_notify(int slot)
{
    if (slot < 0 || slot >= 32)
        return 0;
    zek_comm_status[slot] = ZekCommStatus{-2, 0, 0};
    return 0;
}

int zek_data_set_inquiry(int) { return 0; }

int zek_send_zekdata_all(unsigned char *, int) { return 0; }

int zek_create_listen_socket(SOCK_SET *s)
{
    int fd = create_inet_listen_socket(0, PORT_ZEK);
    s->zek_listen_fd = fd;
    if (fd == 0) {
        Log_Output(4, 107, "zek_create_listen_socket: Could not create zek_listen_fd.");
        return -1;
    }
    fd_set_max_set(FD_SET_ADD, fd, &s->maxfd, &s->allset);
    Log_Output(0, 107, "zek_create_listen_socket: zek_listen_fd == %d.", fd);
    return 0;
}

int zek_panel_connection_opened(SOCK_SET *s)
{
    if (s->zek_listen_fd == 0)
        zek_create_listen_socket(s);
    return 0;
}

int zek_panel_connection_closed(SOCK_SET *s)
{
    for (int slot = 0; slot < 32; slot++) {
        recvbuf_clear_zek(slot);
        if (s->zek_fd[slot] != 0)
            close_editor_slot(s, slot);
    }
    if (s->zek_listen_fd != 0) {
        fd_set_max_set(FD_SET_REMOVE, s->zek_listen_fd, &s->maxfd, &s->allset);
        ifd_close(s->zek_listen_fd);
        s->zek_listen_fd = 0;
    }
    return 0;
}

int ifd_panel_connection_opened(SOCK_SET *s)
{
    initial_panel_transfer_queue();
    send_statusreport(5, 0, nullptr);
    Log_Output(1, 105, "ifd_panel_connection_opened, cross connection has been established.");
    initial_panel_sendqueue();
    procstatus_reset();
    initial_load_data();
    ifd_send_procsts_to_tolm(0, static_cast<unsigned char>(procstatus_pnl));
    zek_panel_connection_opened(s);
    return 0;
}

int ifd_panel_connection_closed() { return 0; }

int read_zek_command(unsigned char *message)
{
    if (message == nullptr)
        return -1;
    int len = ((message[2] << 8) | message[3]) + 4;
    for (int slot = 0; slot < 32; slot++) {
        if (!(ZEKbitmap & (1u << slot)))
            continue;
        SendQueue_t *q = alloc_zek_sendqueue(slot);
        if (q == nullptr)
            continue;
        q->buf = static_cast<unsigned char *>(ifd_malloc(len + 2));
        q->buf[0] = static_cast<unsigned char>(len >> 8);
        q->buf[1] = static_cast<unsigned char>(len);
        memcpy(q->buf + 2, message, static_cast<size_t>(len));
        q->length = static_cast<uint16_t>(len + 2);
    }
    return 0;
}
