// Least form: the put notices arrive with the FTP engine; the control-table
// notice is logged (index 31 is never accepted from clients, so it is not
// reached in this system).
#include "tolm/files/fmem_notice.h"

#include <unistd.h>

#include "tolm/core/log.h"

int fmem_send_ftpputcmd(int code, Tolm_SockSet_t *ctx, const TlmQueueRecord *rec)
{
    (void)ctx;
    (void)rec;
    Log_Output(1, 850, "[%d] fmem_send_ftpputcmd: code [%d] not sent.", getpid(), code);
    return 0;
}

int fmem_update_ctrltbl(Tolm_SockSet_t *ctx)
{
    (void)ctx;
    Log_Output(1, 850, "[%d] fmem_update_ctrltbl: control table notice not sent.", getpid());
    return 0;
}
