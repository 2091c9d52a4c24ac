// Picture search and still import, export, compression and vectors.
#pragma once

#include "tolm/core/tolm_types.h"

void do_fio_findimage(TlmQueueRecord *rec);
void do_fio_importimage(TlmQueueRecord *rec);
void do_fio_exportimage(TlmQueueRecord *rec);
void do_fio_fmem_compress(TlmQueueRecord *rec);
void do_fio_makevector(TlmQueueRecord *rec);
