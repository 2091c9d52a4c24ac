// Transfer route of the switcher CPUs: function lists, the route setting,
// the frame-memory port state, the route choice before a session and the
// frame-memory port status request.
#include "tolm/ftp/route.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/core/workers.h"
#include "tolm/files/exec.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

uint8_t swr_functionlist[2][32];
uint8_t pnl_functionlist[32];
uint8_t fmem_dataportdisable[2];

// Splits a dotted address (copied to 32 bytes, cut at CR or LF) into its
// four numbers; false when it has not four.
static bool split_address(const char *address, int v[4])
{
    if (address == nullptr || address[0] == '\0')
        return false;
    char buf[32];
    tlm_strncpy(buf, address, sizeof buf);
    buf[strcspn(buf, "\r\n")] = '\0';
    char *p = buf;
    for (int i = 0; i < 4; i++) {
        char *dot = strchr(p, '.');
        if (i < 3 && dot == nullptr)
            return false;
        if (dot)
            *dot = '\0';
        v[i] = atoi(p);
        if (dot)
            p = dot + 1;
    }
    return true;
}

int make_fmem_data_ipstring(const char *data_addr, char *out, size_t size)
{
    int v[4];
    if (!split_address(data_addr, v) || v[2] != 2)
        return -1;
    snprintf(out, size, "%d.%d.%d.%d", v[0], v[1], 10, v[3]);
    return 0;
}

int get_childid_from_ipstring(const char *address)
{
    int v[4];
    if (!split_address(address, v))
        return -1;
    if (v[2] == 1)
        return CHILD_INTPANEL;
    if ((v[2] == 2 || v[2] == 10) && (v[3] == 1 || v[3] == 2))
        return v[3];
    if (v[2] == 3 && v[3] >= 1 && v[3] <= 4)
        return CHILD_VQE1 + v[3] - 1;
    return -1;
}

static int bit_of(const uint8_t *list, int bit)
{
    if (bit < 0 || bit > 255)
        return 0;
    return (list[bit / 8] >> (bit % 8)) & 1;
}

int tolm_is_swr_funclist_supported(int unit, int bit)
{
    if (unit < 1 || unit > 2)
        return 0;
    return bit_of(swr_functionlist[unit - 1], bit);
}

int tolm_is_pnl_funclist_supported(int bit) { return bit_of(pnl_functionlist, bit); }

int tolm_transfer_fmdataport_disable(int unit)
{
    if (unit < 1 || unit > 2)
        return 0;
    return fmem_dataportdisable[unit - 1];
}

int check_fmdataport_status(TlmFtpInfo *info)
{
    char cmd[256];
    snprintf(cmd, sizeof cmd, "/bin/ping -c 1 %s", info->fmlan_addr);
    return lqp_system_with_timeout(cmd, 3);
}

void tlmchild_send_trans_route(uint32_t unique_id, int route)
{
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    r.status = FILEXFER_ROUTE;
    rec_set_index(&r, INDX_FILE_TRANSFERROUTE);
    rec_set_uid(&r, unique_id);
    r.reply_option = 0;
    r.route = static_cast<uint8_t>(route);
    alloc_write_add_tlm_sendqueue(&r);
    Log_Output(1, MOD_ROUTE, "[%d] tlmchild_send_trans_route: send INDX_FILE_TRANSFERROUTE. reply_route [%d].",
               getpid(), route);
}

int remove_tlmqueue_all_filetype(int filetype, int state, int status)
{
    int done = 0;
    TlmQueueNode *p = tlmqueue;
    while (p) {
        TlmQueueNode *next = p->next;
        TlmQueueRecord *r = &p->rec;
        if ((filetype < 0 || r->filetype == filetype) && (state < 0 || r->status == state)) {
            tlm_report_and_remove(r, status ? FILEXFER_ERROR : FILEXFER_END, status);
            done++;
        }
        p = next;
    }
    return done > 0 ? 0 : -1;
}

static bool is_swr(int childid) { return childid == CHILD_KTR1 || childid == CHILD_KTR2; }

// Body shared by both forms of the route choice.
static int choose_route(TlmQueueRecord *rec, TlmFtpInfo *info, int childid, const char *who)
{
    if (is_swr(childid))
        tlm_strncpy(info->host_addr, info->datalan_addr, sizeof info->host_addr);
    rec->route = 0;
    info->current_route = 0;
    continuous_xfer_route = 0;
    bool fm_pinged = false;
    if (is_swr(childid)) {
        if ((tolm_transfer_fmdataport_disable(childid) & 0x7F) == 0) {
            info->fmport_state =
                tolm_is_swr_funclist_supported(childid, 17) ? FMPORT_STATE_DATALAN : FMPORT_STATE_NOTOFFERED;
        } else if (rec->filetype == FILETYPE_FMDATA && info->fmport_state != FMPORT_STATE_NOTOFFERED &&
                   info->fmport_state != FMPORT_STATE_DATALAN) {
            if (check_fmdataport_status(info) != 0) {
                info->fmport_state = FMPORT_STATE_NOANSWER;
            } else {
                tlm_strncpy(info->host_addr, info->fmlan_addr, sizeof info->host_addr);
                info->fmport_state = FMPORT_STATE_INUSE;
                rec->route = 1;
                info->current_route = 1;
                continuous_xfer_route = 1;
                fm_pinged = true;
            }
        }
    }
    Log_Output(1, MOD_ROUTE, "[%d] %s: current_route is %d.", getpid(), who, info->current_route);
    int r = fm_pinged ? 0 : tlm_ping(info->host_addr);
    if (r == 0)
        return 0;
    Log_Output(3, MOD_ROUTE, "[%d] %s: ERROR tlm_ping() result[%d].", getpid(), who, r);
    int state = FILEXFER_END, status = TOLM_STAT_OK;
    if (tolm_is_procstatus_open(childid)) {
        Log_Output(3, MOD_ROUTE, "[%d] %s: procstatus is Open, but tlm_ping() is false.", getpid(), who);
        state = FILEXFER_ERROR;
        status = TOLM_STAT_ERROR_SRVNOTRESPOND;
    }
    uint8_t filetype = rec->filetype;
    Log_Output(2, MOD_ROUTE, "[%d] %s: remove_tlmqueue, unique_id [%08lX].", getpid(), who,
               static_cast<unsigned long>(rec_uid(rec)));
    tlm_report_and_remove(rec, state, status);
    bool all = info->fmport_state == FMPORT_STATE_NOTOFFERED || info->fmport_state == FMPORT_STATE_DATALAN ||
               (filetype == FILETYPE_FMDATA && info->fmport_state == FMPORT_STATE_NOANSWER);
    remove_tlmqueue_all_filetype(all ? -1 : FILETYPE_NORMAL, FILEXFER_WAIT_START, status);
    return -1;
}

int ktrvqe_choose_route(TlmQueueRecord *rec, TlmFtpInfo *info, int childid)
{
    return choose_route(rec, info, childid, "exec_ktrvqe_transfer");
}

int set_ftp_transfer_route(TlmQueueRecord *rec, TlmFtpInfo *info)
{
    if (info->connected) {
        Log_Output(3, MOD_ROUTE, "[%d] set_ftp_transfer_route: connected.", getpid());
        return -1;
    }
    int childid = get_childid_from_ipstring(info->datalan_addr[0] ? info->datalan_addr : info->host_addr);
    if (childid < 0) {
        Log_Output(3, MOD_ROUTE, "[%d] set_ftp_transfer_route: invalid child id [%d].", getpid(), childid);
        return -1;
    }
    return choose_route(rec, info, childid, "set_ftp_transfer_route");
}

// ------------------------------------------------------ main process side
static void forward(int unit, uint32_t index, const uint8_t *data, size_t n)
{
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    rec_set_index(&r, index);
    rec_set_uid(&r, static_cast<uint32_t>(unit));
    r.target = static_cast<uint16_t>(unit);
    memcpy(r.srcpath, data, n);
    tlm_sendqueue_add_record(unit, &r);
}

int tlmmain_handle_swr_functionlist(int count, const uint8_t *frame)
{
    if (count < 3 + 1 + 32) {
        Log_Output(3, MOD_ROUTE, "tlmmain_handle_swr_functionlist: short frame, length == [%d].", count);
        return -1;
    }
    int unit = frame[5];
    if (unit != 1 && unit != 2)
        return -1;
    memcpy(swr_functionlist[unit - 1], frame + 6, 32);
    Log_Output(1, MOD_ROUTE, "tlmmain_handle_swr_functionlist: swr_functionlist[unit_id-1][31] == %02X.",
               swr_functionlist[unit - 1][31]);
    forward(unit, INDX_FILE_SWR_FUNCLISTNOTIFY, frame + 6, 32);
    return 0;
}

int tlmmain_handle_swr_fmdataportdisable(int count, const uint8_t *frame)
{
    if (count < 5) {
        Log_Output(3, MOD_ROUTE, "tlmmain_handle_swr_fmdataportdisable: short frame, length == [%d].", count);
        return -1;
    }
    int unit = frame[5];
    if (unit != 1 && unit != 2)
        return -1;
    fmem_dataportdisable[unit - 1] = frame[6];
    Log_Output(1, MOD_ROUTE, "tlmmain_handle_swr_fmdataportdisable: fmem_dataportdisable[unit_id-1] == %02X.",
               frame[6]);
    forward(unit, INDX_FILE_FM_DATA_PORT_DISABLE, frame + 6, 1);
    return 0;
}

int tlmmain_process_fm_dataportstatus(const uint8_t *pkt, int cid)
{
    const auto *req = reinterpret_cast<const TolmIndexCommand *>(pkt);
    int unit = req->option;
    uint32_t index = get_be32(req->index), id = get_be32(req->indexinfo);
    if (unit != 1 && unit != 2) {
        Log_Output(3, MOD_ROUTE, "tlmmain_process_fm_dataportstatus: not supported host [%s:%s].", "", "");
        tlmmain_send_ui_status(cid, index, id, 0, TOLM_STAT_ERROR_NOTSUPPORT);
        return 0;
    }
    TlmQueueRecord r;
    memset(&r, 0, sizeof r);
    r.srcpath[0] = static_cast<char>(unit);
    rec_set_uid(&r, id);
    tlmmain_queue_record(&r, unit, cid, index);
    return 0;
}

// ------------------------------------------------------------ worker side
static int store_check(TlmChild *entry, TlmQueueRecord *rec, const char *who, const char *what)
{
    int unit = static_cast<int>(rec_uid(rec));
    if (unit != entry->childid) {
        Log_Output(2, MOD_ROUTE, "[%d] %s: %s, invalid unit_id [%d] != childid [%d].", getpid(), who, what, unit,
                   entry->childid);
        return -1;
    }
    return 0;
}

// Re-evaluation after a function-list or route-setting notice.
static void evaluate_port_state(int unit)
{
    if (!tolm_is_swr_funclist_supported(unit, 17))
        ftpinfo.fmport_state = FMPORT_STATE_NOTOFFERED;
    else if ((fmem_dataportdisable[unit - 1] & 0x7F) == 0)
        ftpinfo.fmport_state = FMPORT_STATE_DATALAN;
    else if (ftpinfo.fmport_state == FMPORT_STATE_NOTOFFERED || ftpinfo.fmport_state == FMPORT_STATE_DATALAN)
        ftpinfo.fmport_state = FMPORT_STATE_UNDECIDED;
}

int tolm_handle_funclistnotify(TlmChild *entry, TlmQueueRecord *rec)
{
    if (store_check(entry, rec, "tolm_handle_funclistnotify", "INDX_FILE_SWR_FUNCLISTNOTIFY") == 0)
        memcpy(swr_functionlist[entry->childid - 1], rec->srcpath, 32);
    if (is_swr(entry->childid))
        evaluate_port_state(entry->childid);
    return 0;
}

int tolm_handle_fmdataportdisable(TlmChild *entry, TlmQueueRecord *rec)
{
    if (store_check(entry, rec, "tolm_handle_fmdataportdisable", "INDX_FILE_FM_DATA_PORT_DISABLE") == 0)
        fmem_dataportdisable[entry->childid - 1] = static_cast<uint8_t>(rec->srcpath[0]);
    if (is_swr(entry->childid))
        evaluate_port_state(entry->childid);
    return 0;
}

int tolm_handle_fmem_port_status(TlmChild *entry, TlmQueueRecord *rec)
{
    int unit = static_cast<uint8_t>(rec->srcpath[0]);
    if (unit != entry->childid) {
        Log_Output(2, MOD_ROUTE,
                   "[%d] tolm_handle_fmem_port_status: INDX_FILE_FM_PORT_STATUS, invalid unit_id [%d] != "
                   "childid [%d].",
                   getpid(), unit, entry->childid);
        return 0;
    }
    rec->reply_option = static_cast<uint16_t>(unit);
    if (!tolm_is_swr_funclist_supported(unit, 17))
        rec->reply_status = 0;
    else
        rec->reply_status = check_fmdataport_status(&ftpinfo) == 0 ? 1 : 2;
    rec->status = FILEXFER_END;
    alloc_write_add_tlm_sendqueue(rec);
    return 0;
}

void ktrvqe_ipaddr_update(TlmChild *entry)
{
    tlm_strncpy(ftpinfo.host_addr, entry->ipstr, sizeof ftpinfo.host_addr);
    // The route and the polling mode it sets change together.
    ftpinfo.current_route = 0;
    continuous_xfer_route = 0;
    ftpinfo.fmport_state = FMPORT_STATE_UNDECIDED;
    if (!is_swr(entry->childid))
        return;
    tlm_strncpy(ftpinfo.datalan_addr, entry->ipstr, sizeof ftpinfo.datalan_addr);
    if (make_fmem_data_ipstring(ftpinfo.datalan_addr, ftpinfo.fmlan_addr, sizeof ftpinfo.fmlan_addr) != 0)
        ftpinfo.fmlan_addr[0] = '\0';
    if (!tolm_is_swr_funclist_supported(entry->childid, 17))
        ftpinfo.fmport_state = FMPORT_STATE_NOTOFFERED;
    else if ((fmem_dataportdisable[entry->childid - 1] & 0x7F) == 0)
        ftpinfo.fmport_state = FMPORT_STATE_DATALAN;
    else
        ftpinfo.fmport_state = FMPORT_STATE_NOANSWER;
}
