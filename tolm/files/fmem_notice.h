// Frame-memory notices to Varnix.
#pragma once

#include "tolm/core/tolm_types.h"

int fmem_send_ftpputcmd(int code, Tolm_SockSet_t *ctx, const TlmQueueRecord *rec);
int fmem_update_ctrltbl(Tolm_SockSet_t *ctx);
