// Least form of the route handling: the function lists and route bytes are
// kept and forwarded; the worker answers port-status requests from the
// stored list (no frame-memory network is used yet).
#include "tolm/ftp/route.h"

#include <cstring>
#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/core/strutil.h"
#include "tolm/ftp/ftp_session.h"
#include "tolm/requests/queue.h"
#include "tolm/requests/requests.h"

uint8_t swr_functionlist[2][32];
uint8_t fmem_dataportdisable[2];

int tolm_is_swr_funclist_supported(int unit, int bit)
{
    if (unit < 1 || unit > 2 || bit < 0 || bit > 255)
        return 0;
    return (swr_functionlist[unit - 1][bit / 8] >> (bit % 8)) & 1;
}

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
        Log_Output(3, 830, "tlmmain_handle_swr_functionlist: short frame, length == [%d].", count);
        return -1;
    }
    int unit = frame[5];
    if (unit != 1 && unit != 2)
        return -1;
    memcpy(swr_functionlist[unit - 1], frame + 6, 32);
    Log_Output(1, 830, "tlmmain_handle_swr_functionlist: swr_functionlist[unit_id-1][31] == %02X.",
               swr_functionlist[unit - 1][31]);
    forward(unit, INDX_FILE_SWR_FUNCLISTNOTIFY, frame + 6, 32);
    return 0;
}

int tlmmain_handle_swr_fmdataportdisable(int count, const uint8_t *frame)
{
    if (count < 5) {
        Log_Output(3, 830, "tlmmain_handle_swr_fmdataportdisable: short frame, length == [%d].", count);
        return -1;
    }
    int unit = frame[5];
    if (unit != 1 && unit != 2)
        return -1;
    fmem_dataportdisable[unit - 1] = frame[6];
    Log_Output(1, 830, "tlmmain_handle_swr_fmdataportdisable: fmem_dataportdisable[unit_id-1] == %02X.", frame[6]);
    forward(unit, INDX_FILE_FM_DATA_PORT_DISABLE, frame + 6, 1);
    return 0;
}

int tlmmain_process_fm_dataportstatus(const uint8_t *pkt, int cid)
{
    const auto *req = reinterpret_cast<const TolmIndexCommand *>(pkt);
    int unit = req->option;
    uint32_t index = get_be32(req->index), id = get_be32(req->indexinfo);
    if (unit != 1 && unit != 2) {
        Log_Output(3, 830, "tlmmain_process_fm_dataportstatus: not supported host [%s:%s].", "", "");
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

static int store_check(TlmChild *entry, TlmQueueRecord *rec, const char *who, const char *what)
{
    int unit = static_cast<int>(rec_uid(rec));
    if (unit != entry->childid) {
        Log_Output(2, 830, "[%d] %s: %s, invalid unit_id [%d] != childid [%d].", getpid(), who, what, unit,
                   entry->childid);
        return -1;
    }
    return 0;
}

static void evaluate_port_state(int unit)
{
    if (!tolm_is_swr_funclist_supported(unit, 17))
        ftpinfo.fmport_state = 1;
    else if ((fmem_dataportdisable[unit - 1] & 0x7F) == 0)
        ftpinfo.fmport_state = 2;
    else
        ftpinfo.fmport_state = 3;
}

int tolm_handle_funclistnotify(TlmChild *entry, TlmQueueRecord *rec)
{
    if (store_check(entry, rec, "tolm_handle_funclistnotify", "INDX_FILE_SWR_FUNCLISTNOTIFY") == 0)
        memcpy(swr_functionlist[entry->childid - 1], rec->srcpath, 32);
    if (entry->childid == 1 || entry->childid == 2)
        evaluate_port_state(entry->childid);
    return 0;
}

int tolm_handle_fmdataportdisable(TlmChild *entry, TlmQueueRecord *rec)
{
    if (store_check(entry, rec, "tolm_handle_fmdataportdisable", "INDX_FILE_FM_DATA_PORT_DISABLE") == 0)
        fmem_dataportdisable[entry->childid - 1] = static_cast<uint8_t>(rec->srcpath[0]);
    if (entry->childid == 1 || entry->childid == 2)
        evaluate_port_state(entry->childid);
    return 0;
}

int tolm_handle_fmem_port_status(TlmChild *entry, TlmQueueRecord *rec)
{
    int unit = static_cast<uint8_t>(rec->srcpath[0]);
    if (unit != entry->childid) {
        Log_Output(2, 830, "[%d] tolm_handle_fmem_port_status: INDX_FILE_FM_PORT_STATUS, invalid unit_id [%d] != "
                           "childid [%d].",
                   getpid(), unit, entry->childid);
        return 0;
    }
    rec->reply_option = static_cast<uint16_t>(unit);
    rec->reply_status = tolm_is_swr_funclist_supported(unit, 17) ? FMPORT_DISCONNECT : 0;
    rec->status = FILEXFER_END;
    alloc_write_add_tlm_sendqueue(rec);
    return 0;
}

void ktrvqe_ipaddr_update(TlmChild *entry)
{
    tlm_strncpy(ftpinfo.host_addr, entry->ipstr, sizeof ftpinfo.host_addr);
    tlm_strncpy(ftpinfo.datalan_addr, entry->ipstr, sizeof ftpinfo.datalan_addr);
    ftpinfo.current_route = 0;
}
