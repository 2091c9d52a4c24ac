// Transfers with the panel processor through Varnix: the list of exchanges
// in progress, the messages of the panel file-transfer protocol and every
// outcome of a download, an upload and the operate step.
#include "tolm/panel/panel_xfer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "common/panel_env.h"
#include "tolm/core/channel.h"
#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/files/exec.h"
#include "tolm/files/usb.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/ftp/ftp_transfer.h"
#include "tolm/ftp/route.h"
#include "tolm/requests/queue.h"

PaneltmbNode *Paneltmb = nullptr;

// ------------------------------------------------------------ exchange list
PaneltmbNode *pnl_add_paneltmb()
{
    auto *n = static_cast<PaneltmbNode *>(lqp_malloc(sizeof(PaneltmbNode)));
    PaneltmbNode *last = Paneltmb;
    while (last && last->next)
        last = last->next;
    n->prev = last;
    if (last)
        last->next = n;
    else
        Paneltmb = n;
    return n;
}

PaneltmbNode *is_paneltmb_exist(int kind)
{
    for (PaneltmbNode *p = Paneltmb; p; p = p->next)
        if (p->transtype == kind)
            return p;
    return nullptr;
}

int pnl_remove_paneltmb(int kind)
{
    PaneltmbNode *p = is_paneltmb_exist(kind);
    if (p == nullptr) {
        Log_Output(2, MOD_PNL, "pnl_remove_paneltmb: could not found same queue, transtype = %d, EXIT.", kind);
        return -1;
    }
    if (kind == PIP_FILEXFER && p->context) {
        auto *c = static_cast<PnlFileXferCtx *>(p->context);
        if (c->fd != 0)
            close(c->fd);
    }
    if (p->prev)
        p->prev->next = p->next;
    else
        Paneltmb = p->next;
    if (p->next)
        p->next->prev = p->prev;
    lqp_free(p->context);
    lqp_free(p);
    return 0;
}

// A new worker forgets the exchanges of the process it was forked from
// (the inherited blocks belong to that process's heap copy).
void pnl_forget_paneltmb() { Paneltmb = nullptr; }

static PnlFileXferCtx *xfer_ctx()
{
    PaneltmbNode *n = is_paneltmb_exist(PIP_FILEXFER);
    return n ? static_cast<PnlFileXferCtx *>(n->context) : nullptr;
}

// The file-transfer exchange for a reply handled by `who`; logged when none.
static PnlFileXferCtx *xfer_ctx_for(const char *who)
{
    PnlFileXferCtx *c = xfer_ctx();
    if (c == nullptr)
        Log_Output(2, MOD_PNL, "%s: no PIP_FILEXFER available in Paneltmb.", who);
    return c;
}

// Closes the local file of an exchange, if one is open.
static void close_xfer_fd(PnlFileXferCtx *c)
{
    if (c->fd != 0) {
        close(c->fd);
        c->fd = 0;
    }
}

// ------------------------------------------------------------- messages
// Builds [count][0x49][3][cmd] + panel message [0x00][0x04][count][function]
// [action] + params into a frame and queues it for Varnix.
static int send_panel(uint8_t cmd, uint16_t function, uint8_t action, const uint8_t *params, size_t plen,
                      bool withheld = false)
{
    uint8_t f[TLM_PUTBUF_SIZE];
    size_t total = 12 + plen;
    if (total > sizeof f)
        return -1;
    put_be16(f, static_cast<uint16_t>(total - 2));
    f[2] = PROC_DATALAN_INTPANEL;
    f[3] = PROC_PUT;
    f[4] = cmd;
    f[5] = 0x00;
    f[6] = 0x04;
    put_be16(f + 7, static_cast<uint16_t>(3 + plen));
    put_be16(f + 9, function);
    f[11] = action;
    if (plen)
        memcpy(f + 12, params, plen);
    if (add_put_sendbuf(gp->putfd, f, total) != 0)
        return -1;
    if (withheld)
        send_put_command_withheld(gp->putfd);
    else
        send_put_command(gp->putfd);
    return 0;
}

void tlmpanel_send_transferstatus(uint32_t unique_id, int status)
{
    TlmQueueRecord *r = tlmmain_search_tlmqueue(tlmqueue, unique_id);
    if (r == nullptr)
        return;
    tlm_report_and_remove(r, status ? FILEXFER_ERROR : FILEXFER_END, status);
}

static int panel_fail_status(int s) { return s == 9 ? TOLM_STAT_ERROR_PACKETFORMATNG : TOLM_STAT_ERROR_TRANSFERRESULT; }

// ----------------------------------------------------------- file types
namespace {
enum Match : uint8_t { M_BASE, M_HEAD, M_ANY };
struct PanelFileRow {
    const char *ext; // nullptr: any extension
    Match match;
    const char *name;
    uint16_t type;
    bool numbered;
};
constexpr PanelFileRow panel_file_rows[] = {
    {"CLF", M_BASE, "SMA_0000", 0, false},      {"CLF", M_BASE, "SMB_0000", 0, false},
    {"CLF", M_BASE, "SCA_0000", 1, false},      {"CLF", M_BASE, "SCB_0000", 1, false},
    {"CLF", M_BASE, "DMA_0000", 2, false},      {"CLF", M_BASE, "DMB_0000", 2, false},
    {"CLF", M_BASE, "DCA_0000", 3, false},      {"CLF", M_BASE, "DCB_0000", 3, false},
    {"CLF", M_ANY, nullptr, 0, false},          {"PST", M_BASE, "PNL_0000", 0x1002, false},
    {"PST", M_BASE, "TLY_0000", 0x1005, false}, {"PST", M_BASE, "RTR_0000", 0x1009, false},
    {"PST", M_BASE, "XLN_0000", 0x100D, false}, {"PST", M_BASE, "GUI_0000", 0x1011, false},
    {"PIS", M_BASE, "PNL_0000", 0x1004, false}, {"PES", M_BASE, "SCU_0000", 0x100E, false},
    {"PES", M_BASE, "DC1_0000", 0x100F, false}, {"PES", M_BASE, "DC2_0000", 0x1010, false},
    {"PSB", M_ANY, nullptr, 0x2000, true},      {"PMS", M_ANY, nullptr, 0x2001, true},
    {"PMT", M_ANY, nullptr, 0x2002, true},      {"PRS", M_ANY, nullptr, 0x2005, true},
    {"PTL", M_HEAD, "PBS", 0x2100, true},       {"PTL", M_HEAD, "DV1", 0x2110, true},
    {"PTL", M_HEAD, "DV2", 0x2111, true},       {"PTL", M_HEAD, "DV3", 0x2112, true},
    {"PTL", M_HEAD, "DV4", 0x2113, true},       {"PTL", M_HEAD, "DV5", 0x2114, true},
    {"PTL", M_HEAD, "DV6", 0x2115, true},       {"PTL", M_HEAD, "DV7", 0x2116, true},
    {"PTL", M_HEAD, "DV8", 0x2117, true},       {"PTL", M_HEAD, "DV9", 0x2118, true},
    {"PTL", M_HEAD, "DVA", 0x2119, true},       {"PTL", M_HEAD, "DVB", 0x211A, true},
    {"PTL", M_HEAD, "DVC", 0x211B, true},       {"PTL", M_HEAD, "GPI", 0x2120, true},
    {"PTL", M_HEAD, "MTL", 0x2130, true},       {"PMR", M_ANY, nullptr, 0x2800, true},
    {"PMA", M_ANY, nullptr, 0x2801, true},      {"SCU", M_BASE, "VERSION", 0x100A, false},
    {"DC1", M_BASE, "VERSION", 0x100B, false},  {"DC2", M_BASE, "VERSION", 0x100C, false},
    {"PKL", M_BASE, "KEYLOG", 0x1007, false},   {nullptr, M_BASE, "KEYLOG", 0, false},
};
} // namespace

int mk_intpanel_transparam(const TlmQueueRecord *rec, PanelTransParam *tp)
{
    const char *slash = strrchr(tp->remotefile, '/');
    const char *name = slash ? slash + 1 : tp->remotefile;
    char base[256], ext[256], head[256];
    tlm_strncpy(base, name, sizeof base);
    char *dot = strchr(base, '.');
    ext[0] = '\0';
    if (dot) {
        tlm_strncpy(ext, dot + 1, sizeof ext);
        *dot = '\0';
    }
    tlm_strncpy(head, name, sizeof head);
    char *us = strchr(head, '_');
    const char *digits = "";
    if (us) {
        *us = '\0';
        digits = us + 1;
    }
    for (const PanelFileRow &row : panel_file_rows) {
        if (row.ext && strcmp(row.ext, ext) != 0)
            continue;
        if (row.match == M_BASE && strcmp(row.name, base) != 0)
            continue;
        if (row.match == M_HEAD && (us == nullptr || strcmp(row.name, head) != 0))
            continue;
        tp->type = row.type;
        tp->number = row.numbered ? static_cast<uint16_t>(atoi(digits)) : 0;
        if (row.ext && strcmp(row.ext, "CLF") == 0 && tp->action == PNL_ACT_DL_START &&
            tolm_is_pnl_funclist_supported(254))
            tp->function = PNL_FUNC_FILEXFER_FTP;
        return 0;
    }
    char s[257], d[129];
    tlm_strncpy(s, rec->srcpath, sizeof s);
    tlm_strncpy(d, rec->dstpath, sizeof d);
    Log_Output(3, MOD_PNL, "[%d] mk_intpanel_transparam: invalid request, srcpath [%s], dstpath [%s].", getpid(), s, d);
    return -1;
}

uint16_t pnl_operate_param(uint16_t type)
{
    switch (type) {
    case 0:
        return 0x0100;
    case 1:
        return 0x0200;
    case 2:
    case 3:
        return 0x0400;
    default:
        return 0x0300;
    }
}

// ------------------------------------------------------------------ gzip
int gzip(const char *compressed, const char *output)
{
    for (int attempt = 0; attempt < 5; attempt++) {
        gzFile in = gzopen(panel_path(compressed).c_str(), "rb");
        std::string out = panel_path(output);
        int fd = in ? open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666) : -1;
        if (in == nullptr || fd < 0) {
            if (in)
                gzclose(in);
            Log_Output(3, MOD_PNL, "[%d] gzip: gzip failed, waiting for retry %d msec.. retry count %d.", getpid(), 3000,
                       attempt);
            if (attempt < 4)
                wait_msec(3000);
            continue;
        }
        char buf[4096];
        int n, result = 0;
        while ((n = gzread(in, buf, sizeof buf)) > 0) {
            if (write(fd, buf, static_cast<size_t>(n)) != n) {
                result = -1;
                break;
            }
        }
        if (n < 0)
            result = -1; // corrupt or truncated input
        gzclose(in);
        close(fd);
        if (result != 0)
            unlink(out.c_str());
        return result;
    }
    return -1;
}

// ------------------------------------------------------------ start steps
// Adds the file-transfer exchange with the fields every start step sets.
static PnlFileXferCtx *add_xfer_node(const PanelTransParam *tp, uint32_t uid, const char *filename, int direction)
{
    PaneltmbNode *n = pnl_add_paneltmb();
    n->transtype = PIP_FILEXFER;
    auto *c = static_cast<PnlFileXferCtx *>(lqp_malloc(sizeof(PnlFileXferCtx)));
    n->context = c;
    tlm_strncpy(c->filename, filename, sizeof c->filename);
    c->size_block = PNL_BLOCK_SIZE;
    c->type = tp->type;
    c->unique_id = uid;
    c->direction = direction;
    return c;
}

// The checks before any start step: 0, or the status that finishes the
// entry (busy_log is logged when a transfer is already running).
static int start_refused(const PanelTransParam *tp, const char *busy_log)
{
    if (is_paneltmb_exist(PIP_FILEXFER)) {
        Log_Output(2, MOD_PNL, "%s", busy_log);
        return TOLM_STAT_ERROR_FTPBUSY;
    }
    if (tp->localpath[0] == '\0')
        return TOLM_STAT_ERROR_SRCFILENAME;
    return 0;
}

// 0 when sent; else the status that finishes the entry.
static int pnl_enc_filedownload_start(const PanelTransParam *tp, uint32_t uid)
{
    if (int refused = start_refused(tp, "pnl_enc_filedownload_start: ENC_FX_Start, PIP_FILEXFER is already in Paneltmb."))
        return refused;
    int fd = open(panel_path(tp->localpath).c_str(), O_RDONLY);
    if (fd < 0)
        return TOLM_STAT_ERROR_SRCFILEOPEN;
    struct stat st;
    // The block count travels in 16 bits: a larger file cannot be announced.
    if (fstat(fd, &st) != 0 || st.st_size > static_cast<off_t>(PNL_BLOCK_SIZE) * 65535) {
        close(fd);
        Log_Output(3, MOD_PNL, "pnl_enc_filedownload_start: file [%s] cannot be sent in blocks.", tp->localpath);
        return TOLM_STAT_ERROR_SRCFILEOPEN;
    }
    PnlFileXferCtx *c = add_xfer_node(tp, uid, tp->localpath, FTP_DIRECTION_PUT);
    c->filesize = static_cast<uint32_t>(st.st_size);
    c->fd = fd;
    c->num_block = static_cast<uint16_t>((c->filesize + PNL_BLOCK_SIZE - 1) / PNL_BLOCK_SIZE);
    c->send_block = 0;
    c->status = 1;
    uint8_t p[8];
    put_be16(p, tp->type);
    put_be16(p + 2, PNL_BLOCK_SIZE);
    put_be16(p + 4, c->num_block);
    put_be16(p + 6, tp->number);
    send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_DL_START, p, sizeof p);
    return 0;
}

static int pnl_enc_filedownload_viaftp(const PanelTransParam *tp, uint32_t uid)
{
    if (int refused = start_refused(tp, "pnl_enc_filedownload_viaftp: PIP_FILEXFER is already in Paneltmb."))
        return refused;
    int fd = open(panel_path(tp->localpath).c_str(), O_RDONLY);
    if (fd < 0)
        return TOLM_STAT_ERROR_SRCFILEOPEN;
    close(fd);
    PnlFileXferCtx *c = add_xfer_node(tp, uid, tp->localpath, FTP_DIRECTION_PUT);
    c->fd = 0;
    c->status = 4;
    std::string p(4, '\0');
    put_be16(reinterpret_cast<uint8_t *>(p.data()), tp->type);
    put_be16(reinterpret_cast<uint8_t *>(p.data()) + 2, tp->number);
    p += tp->localpath;
    p += '\0';
    p += tlm_ftp_user;
    p += '\0';
    p += tlm_ftp_password;
    p += '\0';
    send_panel(INTCMD_FILEXFER_VIA_FTP_SEND, PNL_FUNC_FILEXFER_FTP, 0, reinterpret_cast<const uint8_t *>(p.data()),
               p.size(), true);
    return 0;
}

static int pnl_enc_fileupload_start(const PanelTransParam *tp, uint32_t uid)
{
    if (int refused = start_refused(tp, "pnl_enc_fileupload_start: ENC_FX_Start, PIP_FILEXFER is already in Paneltmb."))
        return refused;
    // The blocks go into a side file beside the destination, which takes
    // the destination's name only when the whole file has come.
    char side[256];
    if (snprintf(side, sizeof side, "%s.part%d", tp->localpath, getpid()) >= static_cast<int>(sizeof side))
        return TOLM_STAT_ERROR_DSTFILENAME;
    int fd = open(panel_path(side).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) {
        char dir[256];
        tlm_strncpy(dir, tp->localpath, sizeof dir);
        char *s = strrchr(dir, '/');
        if (s)
            *s = '\0';
        if (strstr(dir, "/mnt/usb/") == dir) {
            char mnt[14];
            tlm_strncpy(mnt, dir, sizeof mnt);
            char cmd[256];
            snprintf(cmd, sizeof cmd, "/bin/mount %s", mnt);
            lqp_system(cmd);
            if (is_directory(mnt) != 1) {
                Log_Output(3, MOD_PNL, "pnl_enc_fileupload_start: ERROR, could not mount the media on [%s].", mnt);
                return TOLM_STAT_ERROR_USBACCESS;
            }
        }
        make_dir(dir);
        fd = open(panel_path(side).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0)
            return TOLM_STAT_ERROR_SRCFILEOPEN;
    }
    PnlFileXferCtx *c = add_xfer_node(tp, uid, side, FTP_DIRECTION_GET);
    tlm_strncpy(c->finalname, tp->localpath, sizeof c->finalname);
    c->fd = fd;
    c->send_block = 0;
    c->status = 1;
    uint8_t p[6];
    put_be16(p, tp->type);
    put_be16(p + 2, PNL_BLOCK_SIZE);
    put_be16(p + 4, tp->number);
    send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_UL_START, p, sizeof p);
    return 0;
}

int exec_intpanel_transfer(TlmChild *entry, TlmQueueRecord *rec)
{
    if (rec->status == FILEXFER_CANCELED) {
        tlm_report_and_remove(rec, FILEXFER_END, TOLM_STAT_OK_CANCELED);
        return 0;
    }
    auto fail = [rec](int status) {
        rec->status = FILEXFER_ERROR;
        rec->reply_status = static_cast<uint16_t>(status);
        return 1;
    };
    if (rec->status != FILEXFER_WAIT_START) {
        Log_Output(2, MOD_PNL, "[%d] exec_intpanel_transfer: invalid request, status [%d].", getpid(), rec->status);
        return fail(TOLM_STAT_ERROR_NOTSUPPORT);
    }
    if (!tolm_is_procstatus_open(entry->childid)) {
        Log_Output(2, MOD_PNL, "[%d] exec_ktrvqe_transfer: procstatus is Close.", getpid());
        return fail(TOLM_STAT_ERROR_SRVNOTRESPOND);
    }
    PanelTransParam tp;
    memset(&tp, 0, sizeof tp);
    char src[257], dst[129];
    tlm_strncpy(src, rec->srcpath, sizeof src);
    tlm_strncpy(dst, rec->dstpath, sizeof dst);
    tp.direction = analyze_ftp_direction(rec);
    if (tp.direction == FTP_DIRECTION_PUT) {
        tp.action = PNL_ACT_DL_START;
        tlm_strncpy(tp.localpath, src, sizeof tp.localpath);
        tlm_strncpy(tp.remotefile, dst, sizeof tp.remotefile);
    } else if (tp.direction == FTP_DIRECTION_GET) {
        tp.action = PNL_ACT_UL_START;
        tlm_strncpy(tp.localpath, dst, sizeof tp.localpath);
        tlm_strncpy(tp.remotefile, src, sizeof tp.remotefile);
    } else {
        char h1[17], h2[17];
        tlm_strncpy(h1, rec->host1, sizeof h1);
        tlm_strncpy(h2, rec->host2, sizeof h2);
        Log_Output(3, MOD_PNL,
                   "[%d] exec_intpanel_transfer: invalid request, src: host [%s] path [%s], dst: host [%s] path [%s].",
                   getpid(), h1, src, h2, dst);
        return fail(TOLM_STAT_ERROR_NOTSUPPORT);
    }
    tp.function = PNL_FUNC_FILEXFER;
    if (mk_intpanel_transparam(rec, &tp) != 0)
        return fail(TOLM_STAT_ERROR_NOTSUPPORT);
    if (usb_mediacheck(tp.localpath, nullptr) < 0)
        return fail(TOLM_STAT_ERROR_USBACCESS);
    if (strstr(tp.localpath, ".gz") || strstr(tp.localpath, ".GZ")) {
        const char *slash = strrchr(tp.localpath, '/');
        char out[300];
        if (snprintf(out, sizeof out, "%s%s.clf", "/var/tmp/", slash ? slash + 1 : tp.localpath) >= 256)
            return fail(TOLM_STAT_ERROR_UNCOMPRESS);
        if (gzip(tp.localpath, out) != 0)
            return fail(TOLM_STAT_ERROR_UNCOMPRESS);
        tlm_strncpy(tp.localpath, out, sizeof tp.localpath);
    }
    uint32_t uid = rec_uid(rec);
    int r;
    if (tp.function == PNL_FUNC_FILEXFER_FTP)
        r = pnl_enc_filedownload_viaftp(&tp, uid);
    else if (tp.action == PNL_ACT_DL_START)
        r = pnl_enc_filedownload_start(&tp, uid);
    else
        r = pnl_enc_fileupload_start(&tp, uid);
    if (r != 0)
        return fail(r);
    rec->status = FILEXFER_STARTED;
    return 0;
}

TlmQueueRecord *intpanel_next_entry()
{
    TlmQueueRecord *r = nullptr;
    if (!is_paneltmb_exist(PIP_FILEXFER) && !is_paneltmb_exist(PIP_OPERATE_DEVICE))
        r = read_tlmqueue_bystatus(tlmqueue, FILEXFER_WAIT_START);
    if (r == nullptr)
        r = read_tlmqueue_bystatus(tlmqueue, FILEXFER_CANCELED);
    return r;
}

// ------------------------------------------------------------ block steps
static void finish_xfer(PnlFileXferCtx *c, int status, bool delete_local)
{
    uint32_t uid = c->unique_id;
    if (delete_local && c->filename[0]) {
        close_xfer_fd(c);
        tlm_unlink(c->filename);
    }
    pnl_remove_paneltmb(PIP_FILEXFER);
    tlmpanel_send_transferstatus(uid, status);
}

static void send_block(PnlFileXferCtx *c)
{
    if (c->send_block >= c->num_block) {
        // Nothing (more) to send: the end follows.
        c->status = 3;
    }
    if (c->status == 3) {
        close_xfer_fd(c);
        send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_DL_END, nullptr, 0);
        c->status = 4;
        return;
    }
    off_t pos = static_cast<off_t>(c->send_block) * PNL_BLOCK_SIZE;
    size_t len = PNL_BLOCK_SIZE;
    if (c->send_block + 1 == c->num_block)
        len = c->filesize - static_cast<size_t>(pos);
    uint8_t p[2 + PNL_BLOCK_SIZE];
    put_be16(p, c->send_block);
    if (lseek(c->fd, pos, SEEK_SET) != pos) {
        Log_Output(3, MOD_PNL, "pnl_enc_filexfer_block: ERROR, could not seek to appropriate position.");
        finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, false);
        return;
    }
    ssize_t n = read(c->fd, p + 2, len);
    if (n != static_cast<ssize_t>(len)) {
        // The file changed under the transfer.
        Log_Output(3, MOD_PNL, "pnl_enc_filexfer_block: ERROR, could not read block [%d].", c->send_block);
        finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, false);
        return;
    }
    send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_DL_BLOCK, p, 2 + len);
    c->send_block++;
    c->status = c->send_block < c->num_block ? 2 : 3;
    if (c->send_block == 1 && c->num_block > 1)
        tlmchild_send_trans_route(c->unique_id, 0);
    tlmchild_send_progress_stat(c->unique_id, c->send_block, c->num_block);
}

// The operate step after a download; with `control` the control message is
// sent (block download), without it the panel reports by itself.
static void pnl_enc_operatedevice_control(uint32_t uid, uint16_t param, const char *filename, bool control)
{
    if (is_paneltmb_exist(PIP_FILEXFER)) {
        Log_Output(2, MOD_PNL, "pnl_enc_operatedevice_control: PIP_FILEXFER must be performing now.");
        tlmpanel_send_transferstatus(uid, TOLM_STAT_ERROR_FTPBUSY);
        return;
    }
    if (is_paneltmb_exist(PIP_OPERATE_DEVICE)) {
        Log_Output(2, MOD_PNL, "pnl_enc_operatedevice_control: PIP_OPERATE_DEVICE must be performing now.");
        tlmpanel_send_transferstatus(uid, TOLM_STAT_ERROR_FTPBUSY);
        return;
    }
    PaneltmbNode *n = pnl_add_paneltmb();
    n->transtype = PIP_OPERATE_DEVICE;
    auto *c = static_cast<PnlOperateCtx *>(lqp_malloc(sizeof(PnlOperateCtx)));
    n->context = c;
    c->type = param;
    if (param != 0 && filename)
        tlm_strncpy(c->filename, filename, sizeof c->filename);
    c->unique_id = uid;
    if (control) {
        uint8_t p[2];
        put_be16(p, param);
        send_panel(INTCMD_OPERATE_DEVICE_SEND, PNL_FUNC_OPERATE, 0, p, sizeof p);
    }
}

static void process_download_ready(int s)
{
    PnlFileXferCtx *c = xfer_ctx_for("pnl_process_filexfer_ready");
    if (c == nullptr)
        return;
    if (s != 0) {
        Log_Output(3, MOD_PNL, "pnl_process_filexfer_ready: file transfer error, status = %d, filename = %s.", s,
                   c->filename);
        finish_xfer(c, panel_fail_status(s), false);
        return;
    }
    switch (c->status) {
    case 1:
    case 2:
    case 3:
        send_block(c);
        return;
    case 4: {
        uint32_t uid = c->unique_id;
        uint16_t param = pnl_operate_param(c->type);
        char name[256];
        tlm_strncpy(name, c->filename, sizeof name);
        pnl_remove_paneltmb(PIP_FILEXFER);
        pnl_enc_operatedevice_control(uid, param, name, true);
        return;
    }
    default:
        Log_Output(2, MOD_PNL, "pnl_process_filexfer_ready: illegal status [%d], ignore", c->status);
        finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, false);
        return;
    }
}

static void request_upload_block(PnlFileXferCtx *c)
{
    uint8_t p[2];
    put_be16(p, c->send_block);
    send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_UL_BLOCKREQ, p, sizeof p);
    c->send_block++;
    c->status = c->send_block == c->num_block ? 3 : 2;
}

static void process_upload_ready(int s, int n)
{
    PnlFileXferCtx *c = xfer_ctx_for("pnl_process_fileupload_ready");
    if (c == nullptr)
        return;
    if (s != 0) {
        Log_Output(3, MOD_PNL, "pnl_process_fileupload_ready: file transfer error, status = %d, filename = %s.", s,
                   c->finalname);
        finish_xfer(c, panel_fail_status(s), true);
        return;
    }
    if (c->status == 1) {
        c->num_block = static_cast<uint16_t>(n);
        if (n == 0) {
            Log_Output(3, MOD_PNL, "pnl_process_fileupload_ready: file transfer error, zero block size.");
            finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, true);
            return;
        }
        request_upload_block(c);
        return;
    }
    if (c->status == 4) {
        Log_Output(1, MOD_PNL, "pnl_process_fileupload_ready: status = FILEXFER_WAIT_END, type = [%02X].", c->type);
        int st = 0;
        if (rename(panel_path(c->filename).c_str(), panel_path(c->finalname).c_str()) != 0) {
            Log_Output(3, MOD_PNL, "pnl_process_fileupload_ready: ERROR rename to [%s], errno [%d].", c->finalname,
                       errno);
            st = TOLM_STAT_ERROR_DSTFILEWRITE;
        }
        finish_xfer(c, st, st != 0);
        return;
    }
    Log_Output(2, MOD_PNL, "pnl_process_fileupload_ready: illegal status [%d], ignore", c->status);
}

static void process_upload_block(int b, const uint8_t *data, int len)
{
    PnlFileXferCtx *c = xfer_ctx_for("pnl_process_fileupload_block");
    if (c == nullptr)
        return;
    if (len <= 0) {
        finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, true);
        return;
    }
    if (b >= c->num_block || len > PNL_BLOCK_SIZE) {
        Log_Output(3, MOD_PNL, "pnl_process_fileupload_block: block [%d] of [%d] bytes out of range, ignore.", b, len);
        return;
    }
    if (c->fd == 0) {
        finish_xfer(c, TOLM_STAT_ERROR_LOCALFILEACCESS, true);
        return;
    }
    off_t pos = static_cast<off_t>(b) * PNL_BLOCK_SIZE;
    if (lseek(c->fd, pos, SEEK_SET) != pos) {
        finish_xfer(c, TOLM_STAT_ERROR_LOCALFILEACCESS, true);
        return;
    }
    if (write(c->fd, data, static_cast<size_t>(len)) != len) {
        finish_xfer(c, TOLM_STAT_ERROR_DSTFILEWRITE, true);
        return;
    }
    uint32_t uid = c->unique_id;
    uint16_t total = c->num_block;
    if (c->status == 2) {
        request_upload_block(c);
    } else if (c->status == 3) {
        close(c->fd);
        c->fd = 0;
        send_panel(INTCMD_FILEXFER_SEND, PNL_FUNC_FILEXFER, PNL_ACT_UL_END, nullptr, 0);
        c->status = 4;
    } else {
        Log_Output(2, MOD_PNL, "pnl_process_fileupload_block: illegal status [%d], ignore.", c->status);
        return;
    }
    if (b == 0 && total > 1)
        tlmchild_send_trans_route(uid, 0);
    tlmchild_send_progress_stat(uid, b + 1, total);
}

// ------------------------------------------------------- reply handlers
// The panel message of a reply frame and its length; false when the frame
// is too short to hold the fields asked for.
static bool panel_msg(int count, const uint8_t *frame, int need, const char *who, const uint8_t **msg, int *mlen)
{
    int len = count - 3; // bytes after source, destination and command
    if (len < need) {
        Log_Output(3, MOD_PNL, "%s: short panel message, length == [%d].", who, len);
        return false;
    }
    *msg = frame + 5;
    *mlen = len;
    return true;
}

int tlmpanel_handle_filexferdata(int count, const uint8_t *frame)
{
    const uint8_t *m;
    int len;
    if (!panel_msg(count, frame, 8, "tlmpanel_handle_filexferdata", &m, &len))
        return -1;
    switch (m[6]) {
    case PNL_ACT_DL_READY:
        process_download_ready(m[7]);
        return 0;
    case PNL_ACT_UL_READY:
        if (len < 10) {
            Log_Output(3, MOD_PNL, "tlmpanel_handle_filexferdata: short upload ready, length == [%d].", len);
            return -1;
        }
        process_upload_ready(m[7], get_be16(m + 8));
        return 0;
    case PNL_ACT_UL_BLOCK: {
        if (len < 9) {
            Log_Output(3, MOD_PNL, "tlmpanel_handle_filexferdata: short upload block, length == [%d].", len);
            return -1;
        }
        int dlen = static_cast<int>(get_be16(m + 2)) - 5;
        if (dlen > len - 9) {
            Log_Output(3, MOD_PNL, "tlmpanel_handle_filexferdata: block count [%d] beyond frame [%d].", dlen, len);
            return -1;
        }
        process_upload_block(get_be16(m + 7), m + 9, dlen);
        return 0;
    }
    default:
        Log_Output(2, MOD_PNL, "tlmpanel_handle_filexferdata: no support for action parameter = %d.", m[6]);
        return 0;
    }
}

int tlmpanel_handle_operatedevicedata(int count, const uint8_t *frame)
{
    const uint8_t *m;
    int len;
    if (!panel_msg(count, frame, 10, "tlmpanel_handle_operatedevicedata", &m, &len))
        return -1;
    PaneltmbNode *node = is_paneltmb_exist(PIP_OPERATE_DEVICE);
    auto *c = node ? static_cast<PnlOperateCtx *>(node->context) : nullptr;
    switch (m[6]) {
    case 1: {
        int s = m[9];
        if (s != 0 && s != 1 && !(s >= 16 && s <= 18))
            Log_Output(2, MOD_PNL,
                       "tlmpanel_handle_operatedevicedata: ENC_OD_Finished, unexpected status = [%d], just ignore.", s);
        if (c == nullptr) {
            Log_Output(2, MOD_PNL, "pnl_process_operatedevice_finished: no PIP_OPERATE_DEVICE available in Paneltmb.");
            return 0;
        }
        uint32_t uid = c->unique_id;
        bool reread = strstr(c->filename, ".GUI_") && strstr(c->filename, ".PST");
        pnl_remove_paneltmb(PIP_OPERATE_DEVICE);
        tlmpanel_send_transferstatus(uid, s == 0 ? 0 : TOLM_STAT_ERROR_TRANSFERRESULT);
        if (s == 0 && reread)
            put_send_reqreadsramope(gp);
        return 0;
    }
    case 2:
        if (len < 11) {
            Log_Output(3, MOD_PNL, "tlmpanel_handle_operatedevicedata: short progress, length == [%d].", len);
            return -1;
        }
        if (c == nullptr) {
            Log_Output(2, MOD_PNL, "pnl_process_operatedevice_progress: no PIP_OPERATE_DEVICE available in Paneltmb.");
            return 0;
        }
        tlmchild_send_progress_stat(c->unique_id, m[9] + 1, m[10]);
        return 0;
    default:
        Log_Output(2, MOD_PNL, "tlmpanel_handle_operatedevicedata: no support for action parameter = %d.", m[6]);
        return 0;
    }
}

int tlmpanel_handle_filexferviaftpdata(int count, const uint8_t *frame)
{
    const uint8_t *m;
    int len;
    if (!panel_msg(count, frame, 8, "tlmpanel_handle_filexferviaftpdata", &m, &len))
        return -1;
    if (m[6] != 1) {
        Log_Output(2, MOD_PNL, "tlmpanel_handle_filexferviaftpdata: no support for action parameter = %d.", m[6]);
        return 0;
    }
    PnlFileXferCtx *c = xfer_ctx_for("pnl_process_filexferviaftp_end");
    if (c == nullptr)
        return 0;
    int s = m[7];
    if (s != 0) {
        finish_xfer(c, panel_fail_status(s), false);
        return 0;
    }
    if (c->status != 4) {
        Log_Output(2, MOD_PNL, "pnl_process_filexferviaftp_end: illegal status [%d], ignore", c->status);
        finish_xfer(c, TOLM_STAT_ERROR_TRANSFERRESULT, false);
        return 0;
    }
    uint32_t uid = c->unique_id;
    uint16_t param = pnl_operate_param(c->type);
    char name[256];
    tlm_strncpy(name, c->filename, sizeof name);
    pnl_remove_paneltmb(PIP_FILEXFER);
    pnl_enc_operatedevice_control(uid, param, name, false);
    return 0;
}

int tlmpanel_handle_functionlist(int count, const uint8_t *frame)
{
    if (count < 3 + 32) {
        Log_Output(3, MOD_PNL, "tlmpanel_handle_functionlist: short frame, length == [%d].", count);
        return -1;
    }
    memcpy(pnl_functionlist, frame + 5, 32);
    Log_Output(1, MOD_PNL, "tlmpanel_handle_functionlist: pnl_functionlist[31] == %02X.", pnl_functionlist[31]);
    return 0;
}
