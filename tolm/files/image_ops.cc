// Least form until the converters are wired in: each image request is
// answered with the unsupported-operation status.
#include "tolm/files/image_ops.h"

#include <unistd.h>

#include "tolm/core/log.h"
#include "tolm/requests/queue.h"

static void not_available(TlmQueueRecord *rec, const char *who)
{
    Log_Output(2, 860, "[%d] %s: not supported cmd [0x%08x].", getpid(), who, rec_index(rec));
    rec->status = FILEXFER_ERROR;
    rec->reply_status = TOLM_STAT_ERROR_UNDEFINED;
    rec->reply_option = 0;
    alloc_write_add_tlm_sendqueue(rec);
}

void do_fio_findimage(TlmQueueRecord *rec) { not_available(rec, "do_fio_findimage"); }
void do_fio_importimage(TlmQueueRecord *rec) { not_available(rec, "do_fio_importimage"); }
void do_fio_exportimage(TlmQueueRecord *rec) { not_available(rec, "do_fio_exportimage"); }
void do_fio_fmem_compress(TlmQueueRecord *rec) { not_available(rec, "do_fio_fmem_compress"); }
void do_fio_makevector(TlmQueueRecord *rec) { not_available(rec, "do_fio_makevector"); }
