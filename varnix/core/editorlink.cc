// The editor link: editor frames go to the panel unchanged, the panel's
// messages for the editors are copied to every editor, and every item an
// editor needs reaches it in a paced full-data pass and then on each
// change, wrapped in an EditorDataNotify.
#include "varnix/core/editorlink.h"

#include "common/framing.h"
#include "common/socklib.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/procmsg.h"
#include "varnix/codecs/swr_mirror.h"
#include "varnix/codecs/vqe_mirror.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"
#include "varnix/core/initinfo.h"
#include "varnix/core/initread.h"
#include "varnix/core/log.h"
#include "varnix/core/procstatus.h"
#include "varnix/core/recv.h"
#include "varnix/core/sendqueue.h"
#include "varnix/core/sockset.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/tolmbridge.h"
#include "varnix/core/util.h"
#include "varnix/menutree/initread_needs.h"
#include "varnix/menutree/menu_panel.h"

#include <cstdio>
#include <cstring>
#include <utility>

uint32_t ZEKbitmap = 0;
ZekCommStatus zek_comm_status[ZEK_SLOTS];

namespace {
constexpr ZekInquiryRow P1(uint16_t id, uint16_t cmd1, uint16_t loop, EncFunc e, uint16_t na1 = 0)
{
    return {ZEK_TGT_PANEL, loop, id, cmd1, 0, 0, 0, ZV_NONE, na1, 0, 0, e};
}
constexpr ZekInquiryRow PR(uint16_t id, uint16_t cmd1, ZekVary v, uint16_t first, uint16_t last, EncFunc e,
                           uint16_t na1 = 0)
{
    return {ZEK_TGT_PANEL, 4, id, cmd1, first, last, 0, v, na1, 0, 0, e};
}
} // namespace

const ZekInquiryRow zek_inquity_data[36] = {
    P1(9, 0x0000, 1, pnl_enc_ipaddr),
    P1(10, 0x0006, 2, pnl_enc_setup_videoformat),
    PR(12, 0x2400, ZV_CMD2, 1, 270, pnl_enc_dcu_outputconf, 1),
    PR(12, 0x2410, ZV_CMD2, 1, 270, pnl_enc_dcu_outputconf, 2),
    PR(12, 0x2500, ZV_CMD2, 1, 50, pnl_enc_dcu_gpioutassign),
    PR(12, 0x3002, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialscu, 1),
    PR(12, 0x3012, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialscu, 2),
    PR(12, 0x3000, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialtype, 1),
    PR(12, 0x3010, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialtype, 2),
    PR(12, 0x3001, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialname, 1),
    PR(12, 0x3011, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialname, 2),
    PR(12, 0x3201, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialvtrtcsrc, 1),
    PR(12, 0x3211, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialvtrtcsrc, 2),
    PR(12, 0x3302, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrrk7ltcsrc, 1),
    PR(12, 0x3312, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrrk7ltcsrc, 2),
    P1(12, 0x300F, 2, pnl_enc_dcu_serialstatus, 1),
    P1(12, 0x301F, 2, pnl_enc_dcu_serialstatus, 2),
    PR(10, 0x1031, ZV_NUMARG1, 0, 59, pnl_enc_byte_std_with_numarg1),
    PR(10, 0x1032, ZV_NUMARG1, 0, 59, pnl_enc_byte_std_with_numarg1),
    PR(10, 0x1033, ZV_NUMARG1, 0, 59, pnl_enc_byte_std_with_numarg1),
    P1(10, 0x104D, 2, pnl_enc_byte_std),
    {ZEK_TGT_SWITCHER, 4, 0x20, 0x0035, 1, 128, 0, ZV_VALUE, 0, 0x2000, 0, sys_enc_xptassign_name},
    {ZEK_TGT_SWITCHER, 5, 0x20, 0x0030, 0, 1, 128, ZV_VALUE, 0, 0x2000, 0, ktr_enc_setupxptassign},
    P1(10, 0x0008, 2, sys_enc_panelassign, 1),
    P1(10, 0x0008, 2, sys_enc_switcherassign),
    P1(11, 0x000E, 2, pnl_enc_byte_std),
    P1(11, 0x000F, 2, pnl_enc_byte_std),
    PR(12, 0x3401, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcptype, 1),
    PR(12, 0x3411, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcptype, 2),
    PR(12, 0x3402, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcptcsense, 1),
    PR(12, 0x3412, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcptcsense, 2),
    PR(12, 0x3403, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcpnamemode, 1),
    PR(12, 0x3413, ZV_NUMARG2, 1, 30, pnl_enc_dcu_serialddrvdcpnamemode, 2),
    {ZEK_TGT_END, 0, 0, 0, 0, 0, 0, ZV_NONE, 0, 0, 0, nullptr},
};

namespace {

unsigned char g_cmdarray[ZEK_CMDARRAY_SIZE];
// The processor message being read for an editor, with room for its data.
unsigned char ZekMessage[ZEK_CMDARRAY_SIZE];
CmdString_t ZekRow;

bool slot_connected(int slot) { return slot >= 0 && slot < ZEK_SLOTS && (ZEKbitmap & (1u << slot)) != 0; }

void queue_copy(int slot, const unsigned char *bytes, int n)
{
    SendQueue_t *q = alloc_zek_sendqueue(slot);
    if (q == nullptr)
        return;
    q->buf = static_cast<unsigned char *>(ifd_malloc(n));
    memcpy(q->buf, bytes, static_cast<size_t>(n));
    q->length = static_cast<uint16_t>(n);
}

bool is_range(const ZekInquiryRow *r) { return r->loop == 4 || r->loop == 5; }
uint16_t range_first(const ZekInquiryRow *r) { return r->loop == 5 ? r->b : r->a; }
uint16_t range_last(const ZekInquiryRow *r) { return r->loop == 5 ? r->c : r->b; }

// The record of one item of the row (value: the varying field's value).
void build_record(const ZekInquiryRow *row, int slot, int value, ClientCmdData_t *r)
{
    ZekRow = CmdString_t{};
    ZekRow.cmd1 = row->cmd1;
    ZekRow.scvindex = -1;
    if (row->loop == 5)
        ZekRow.cmd2 = row->a;
    memset(r, 0, sizeof *r);
    r->cmdargp = &ZekRow;
    r->cmdid = CMDID_INITREAD;
    r->cid = slot;
    r->pid = static_cast<uint8_t>(row->target);
    if (row->target == ZEK_TGT_SWITCHER)
        r->ea = static_cast<uint8_t>(row->id);
    else
        r->aid = row->id;
    r->num_arg1 = row->num_arg1;
    r->sendhostinfo = row->sendhostinfo;
    if (value < 0)
        return;
    switch (row->vary) {
    case ZV_NUMARG1:
        r->num_arg1 = static_cast<uint16_t>(value);
        break;
    case ZV_NUMARG2:
        r->num_arg2 = static_cast<uint16_t>(value);
        break;
    case ZV_CMD2:
        ZekRow.cmd2 = static_cast<uint16_t>(value);
        break;
    case ZV_VALUE:
        snprintf(r->value, sizeof r->value, "%d", value);
        break;
    default:
        break;
    }
}

int mirror_access(int protocol, int mode, unsigned char *msg)
{
    switch (protocol) {
    case CLASS_SWR:
        return ktr_bridgefunc_bufaccess(mode, msg);
    case CLASS_PANEL:
        return panel_bridgefunc_bufaccess(mode, msg);
    case CLASS_VQE:
        return vqe_bridgefunc_bufaccess(mode, msg);
    default:
        return -1;
    }
}

} // namespace

int zek_inquiry_rows()
{
    int n = 0;
    while (zek_inquity_data[n].target != ZEK_TGT_END)
        n++;
    return n;
}

int zek_comm_initialize()
{
    for (ZekCommStatus &z : zek_comm_status)
        z = ZekCommStatus{-3, 0, 0};
    ZEKbitmap = 0;
    return 0;
}

int process_zek_command(int length, unsigned char *payload)
{
    if (length <= 0 || payload == nullptr)
        return 0;
    if (length + 2 > ZEK_CMDARRAY_SIZE) {
        Log_Output(3, LOGMOD_RECV_ZEK_COMMAND,
                   "process_zek_command: frame of [%d] bytes does not fit, dropped.", length);
        return 0;
    }
    put_be16(g_cmdarray, static_cast<uint16_t>(length));
    memcpy(g_cmdarray + 2, payload, static_cast<size_t>(length));
    auto *n = static_cast<SendQueue_t *>(ifd_calloc(1, static_cast<int>(sizeof(SendQueue_t))));
    n->buf = static_cast<unsigned char *>(ifd_malloc(length + 2));
    memcpy(n->buf, g_cmdarray, static_cast<size_t>(length + 2));
    n->length = static_cast<uint16_t>(length + 2);
    n->prev = Panelsendqueue_last;
    if (Panelsendqueue_last)
        Panelsendqueue_last->next = n;
    else
        Panelsendqueue = n;
    Panelsendqueue_last = n;
    return 0;
}

int read_zek_command(unsigned char *message)
{
    if (message == nullptr)
        return -1;
    int n = get_be16(message + 2);
    if (n + 6 > ZEK_CMDARRAY_SIZE) {
        Log_Output(3, LOGMOD_READ_ZEK_COMMAND, "read_zek_command: message of [%d] bytes does not fit, dropped.", n + 4);
        return 0;
    }
    put_be16(g_cmdarray, static_cast<uint16_t>(n + 4));
    memcpy(g_cmdarray + 2, message, static_cast<size_t>(n + 4));
    for (int slot = 0; slot < ZEK_SLOTS; slot++)
        if (slot_connected(slot))
            queue_copy(slot, g_cmdarray, n + 6);
    return 0;
}

int zek_create_zekdata(const unsigned char *m, int length, unsigned char *out, int *outlen)
{
    if (out == nullptr || outlen == nullptr || m == nullptr || length < 0 ||
        length + ZEK_NOTIFY_HEAD > ZEK_CMDARRAY_SIZE)
        return 0;
    put_be16(out, static_cast<uint16_t>(length + 8));
    out[2] = 0x00;
    out[3] = 0x04;
    put_be16(out + 4, static_cast<uint16_t>(length + 4));
    put_be16(out + 6, ZEK_GROUP_NOTIFY);
    put_be16(out + 8, static_cast<uint16_t>(length));
    memcpy(out + ZEK_NOTIFY_HEAD, m, static_cast<size_t>(length));
    *outlen = length + ZEK_NOTIFY_HEAD;
    return 0;
}

int zek_send_zekdata_all(unsigned char *m, int length)
{
    if (ZEKbitmap == 0)
        return 0;
    int n = 0;
    if (length + ZEK_NOTIFY_HEAD > ZEK_CMDARRAY_SIZE) {
        Log_Output(3, LOGMOD_ZEK_SEND_ZEKDATA,
                   "zek_send_zekdata_all: message of [%d] bytes does not fit, dropped.", length);
        return 0;
    }
    zek_create_zekdata(m, length, g_cmdarray, &n);
    for (int slot = 0; slot < ZEK_SLOTS; slot++)
        if (slot_connected(slot))
            queue_copy(slot, g_cmdarray, n);
    return 0;
}

int zek_send_zekdata_one(int slot, unsigned char *m, int length)
{
    if (!slot_connected(slot))
        return 0;
    if (length + ZEK_NOTIFY_HEAD > ZEK_CMDARRAY_SIZE) {
        Log_Output(3, LOGMOD_ZEK_SEND_ZEKDATA,
                   "zek_send_zekdata_one: message of [%d] bytes does not fit, dropped.", length);
        return 0;
    }
    int n = 0;
    zek_create_zekdata(m, length, g_cmdarray, &n);
    queue_copy(slot, g_cmdarray, n);
    return 0;
}

int zek_create_zekdata_notify(const ZekInquiryRow *row, ClientCmdData_t *r)
{
    if (row == nullptr || row->encfunc == nullptr)
        return 0;
    CmdData *list = nullptr;
    if (row->encfunc(r, &list) == -1 || list == nullptr) {
        cmddata_free(&list);
        return 0;
    }
    int count = 0;
    CmdData *n = list;
    while (n != nullptr) {
        CmdData *next = n->next;
        int proto = n->length > 1 ? n->data[1] : -1;
        if (proto != CLASS_SWR && proto != CLASS_PANEL && proto != CLASS_VQE)
            break;
        memset(ZekMessage, 0, sizeof ZekMessage);
        memcpy(ZekMessage, n->data, n->length);
        mirror_access(proto, WR_ZEKINQUIRY_ON, ZekMessage);
        mirror_access(proto, RD_DATA, ZekMessage);
        int len;
        if (proto == CLASS_PANEL) {
            if (row->loop > 1)
                ZekMessage[6] |= 0x80;
            if (r->aid == PNL_GRP_TALLYSETUP && row->cmd1 == 0x2500)
                for (int off : {11, 13, 15, 17, 19})
                    std::swap(ZekMessage[off], ZekMessage[off + 1]);
            len = get_be16(ZekMessage + 2) + 4;
        } else {
            ZekMessage[4] |= 0x80;
            len = ZekMessage[2] + 3;
        }
        zek_send_zekdata_one(r->cid, ZekMessage, len);
        ifd_free(n);
        n = next;
        count++;
    }
    cmddata_free(&n);
    return count;
}

int zek_alldata_notify(int slot)
{
    if (slot < 0 || slot >= ZEK_SLOTS)
        return 0;
    ZekCommStatus &st = zek_comm_status[slot];
    if (st.state == -2)
        return 0;
    if (st.state == -3)
        st.state = -1;
    if (gInitReadCount_pnl < 0 && gInitReadCount_ktr[0] < 0) {
        if (st.state == -1)
            st.state = 0;
    } else if (st.state == -1) {
        return 0;
    }
    int budget = InitInfo.ZekProcDataCnt > 0 ? InitInfo.ZekProcDataCnt : 1;
    int sent = 0;
    int row = st.row;
    ClientCmdData_t rec;
    for (;;) {
        const ZekInquiryRow *zr = &zek_inquity_data[row];
        if (zr->target == ZEK_TGT_END) {
            st = ZekCommStatus{-2, 0, 0};
            return 0;
        }
        st.row = static_cast<uint16_t>(row);
        if (sent >= budget)
            return 0;
        if (!is_range(zr)) {
            build_record(zr, slot, -1, &rec);
            zek_create_zekdata_notify(zr, &rec);
            sent++;
        } else {
            int v = st.state == 1 ? st.next : range_first(zr);
            st.state = 0;
            for (; v <= range_last(zr); v++) {
                build_record(zr, slot, v, &rec);
                zek_create_zekdata_notify(zr, &rec);
                sent++;
                st.next = static_cast<uint16_t>(v + 1);
                if (sent >= budget) {
                    st.state = 1;
                    return 0;
                }
            }
        }
        st.state = 0;
        st.next = 0;
        row++;
    }
}

int zek_set_inquiry_onoff(int mode, const ZekInquiryRow *row, ClientCmdData_t *r)
{
    if (row == nullptr || row->encfunc == nullptr)
        return 0;
    CmdData *list = nullptr;
    if (row->encfunc(r, &list) == -1 || list == nullptr) {
        cmddata_free(&list);
        return 0;
    }
    int applied = 0;
    for (CmdData *n = list; n != nullptr; n = n->next) {
        int proto = n->length > 1 ? n->data[1] : -1;
        if (proto != CLASS_SWR && proto != CLASS_PANEL && proto != CLASS_VQE)
            break;
        memset(ZekMessage, 0, sizeof ZekMessage);
        memcpy(ZekMessage, n->data, n->length);
        mirror_access(proto, mode, ZekMessage);
        applied = 1;
    }
    cmddata_free(&list);
    return applied;
}

int zek_data_set_inquiry(int mode)
{
    ClientCmdData_t rec;
    for (int row = 0; zek_inquity_data[row].target != ZEK_TGT_END; row++) {
        const ZekInquiryRow *zr = &zek_inquity_data[row];
        if (zr->loop == 1)
            continue; // the address item: set again by the next full-data pass
        if (!is_range(zr)) {
            build_record(zr, 0, -1, &rec);
            zek_set_inquiry_onoff(mode, zr, &rec);
            continue;
        }
        for (int v = range_first(zr); v <= range_last(zr); v++) {
            build_record(zr, 0, v, &rec);
            zek_set_inquiry_onoff(mode, zr, &rec);
        }
    }
    return 0;
}

int zek_create_listen_socket(SOCK_SET *s)
{
    int fd = create_inet_listen_socket(0, PORT_ZEK);
    s->zek_listen_fd = fd;
    if (fd == 0) {
        Log_Output(4, LOGMOD_ZEK_CREATE_LISTEN_SOCKET, "zek_create_listen_socket: Could not create zek_listen_fd.");
        return -1;
    }
    fd_set_max_set(FD_SET_ADD, fd, &s->maxfd, &s->allset);
    Log_Output(0, LOGMOD_ZEK_CREATE_LISTEN_SOCKET, "zek_create_listen_socket: zek_listen_fd == %d.", fd);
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
    for (int slot = 0; slot < ZEK_SLOTS; slot++) {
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
    initial_pnl_funclist();
    initial_panel_transfer_queue();
    send_statusreport(5, 0, nullptr);
    Log_Output(1, LOGMOD_IFD_PANEL_CONNECTION_OPENED,
               "ifd_panel_connection_opened, cross connection has been established.");
    initial_panel_sendqueue();
    procstatus_reset();
    initial_load_data();
    ifd_send_procsts_to_tolm(0, static_cast<unsigned char>(procstatus_pnl));
    zek_panel_connection_opened(s);
    return 0;
}

int ifd_panel_connection_closed() { return 0; }
