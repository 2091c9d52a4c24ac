// Transfer route of the switcher CPUs and the frame-memory data port.
#pragma once

#include <cstdint>

#include "tolm/core/tolm_types.h"

extern uint8_t swr_functionlist[2][32];
extern uint8_t fmem_dataportdisable[2];

int tolm_is_swr_funclist_supported(int unit, int bit);
int tlmmain_handle_swr_functionlist(int count, const uint8_t *frame);
int tlmmain_handle_swr_fmdataportdisable(int count, const uint8_t *frame);
int tlmmain_process_fm_dataportstatus(const uint8_t *pkt, int cid);
int tolm_handle_funclistnotify(TlmChild *entry, TlmQueueRecord *rec);
int tolm_handle_fmdataportdisable(TlmChild *entry, TlmQueueRecord *rec);
int tolm_handle_fmem_port_status(TlmChild *entry, TlmQueueRecord *rec);
// The worker's session address after an address notice.
void ktrvqe_ipaddr_update(TlmChild *entry);
