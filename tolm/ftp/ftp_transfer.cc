// Least form until the FTP engine is in: a waiting transfer is answered at
// once (cancelled ones as cancelled), so no request is left waiting.
#include "tolm/ftp/ftp_transfer.h"

#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/core/workers.h"
#include "tolm/files/usb.h"
#include "tolm/requests/queue.h"

int exec_ktrvqe_transfer(TlmChild *entry, TlmQueueRecord *rec, TlmFtpInfo *info)
{
    (void)info;
    if (rec->status == FILEXFER_CANCELED) {
        Log_Output(1, 820, "[%d] exec_ktrvqe_transfer: cancel suceeded.", getpid());
        tlm_report_and_remove(rec, FILEXFER_END, TOLM_STAT_OK_CANCELED);
        return 0;
    }
    if (rec->status != FILEXFER_WAIT_START) {
        Log_Output(1, 820, "[%d] exec_ktrvqe_transfer: invalid request.", getpid());
        return 0;
    }
    if (usb_mediacheck(rec->srcpath, rec->dstpath) < 0) {
        Log_Output(2, 820, "[%d] exec_ktrvqe_transfer: error usb access.", getpid());
        tlm_report_and_remove(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_USBACCESS);
        return 0;
    }
    Log_Output(2, 820, "[%d] exec_ktrvqe_transfer: no FTP session available for [%s].", getpid(), entry->hostname);
    tlm_report_and_remove(rec, FILEXFER_ERROR, TOLM_STAT_ERROR_SRVNOTRESPOND);
    return 0;
}
