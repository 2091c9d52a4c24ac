// Frame-memory notices to Varnix.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolm/core/tolm_types.h"

enum : int { FMEM_PUT_INFO = 131, FMEM_PUT_RESERVE = 132 };

// Builds the put notice frame for switcher CPU s (1 or 2) into out; returns
// its length (13 reserve, 22 information) or -1.
int fmem_build_ftpputcmd(int code, int s, int regnum, const char *regname, uint8_t *out, size_t size);
int fmem_send_ftpputcmd(int code, Tolm_SockSet_t *ctx, const TlmQueueRecord *rec);
int fmem_update_ctrltbl(Tolm_SockSet_t *ctx);
