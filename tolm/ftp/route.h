// Transfer route of the switcher CPUs and the frame-memory data port.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tolm/core/tolm_types.h"
#include "tolm/ftp/ftp_session.h"

extern uint8_t swr_functionlist[2][32];
extern uint8_t pnl_functionlist[32];
extern uint8_t fmem_dataportdisable[2];

// Frame-memory port states of a switcher worker.
enum : uint8_t {
    FMPORT_STATE_UNDECIDED = 0,
    FMPORT_STATE_NOTOFFERED = 1,
    FMPORT_STATE_DATALAN = 2,
    FMPORT_STATE_NOANSWER = 3,
    FMPORT_STATE_INUSE = 4,
};

int make_fmem_data_ipstring(const char *data_addr, char *out, size_t size);
int get_childid_from_ipstring(const char *address);
int tolm_is_swr_funclist_supported(int unit, int bit);
int tolm_is_pnl_funclist_supported(int bit);
int tolm_transfer_fmdataport_disable(int unit);
int check_fmdataport_status(TlmFtpInfo *info);
// Route choice before a new session: the first form (at the start of a
// transfer, with the worker's own child id) and the second (after session
// preparation closed the session). 0 when the processor answers; -1 when
// it does not (the entries are finished here) or, for the second form, when
// a session is open or the address names no processor.
int ktrvqe_choose_route(TlmQueueRecord *rec, TlmFtpInfo *info, int childid);
int set_ftp_transfer_route(TlmQueueRecord *rec, TlmFtpInfo *info);
void tlmchild_send_trans_route(uint32_t unique_id, int route);
// Finishes every entry of the worker's queue of that file type (-1: any)
// and, when state >= 0, that state. 0 when one was finished, else -1.
int remove_tlmqueue_all_filetype(int filetype, int state, int status);

int tlmmain_handle_swr_functionlist(int count, const uint8_t *frame);
int tlmmain_handle_swr_fmdataportdisable(int count, const uint8_t *frame);
int tlmmain_process_fm_dataportstatus(const uint8_t *pkt, int cid);
int tolm_handle_funclistnotify(TlmChild *entry, TlmQueueRecord *rec);
int tolm_handle_fmdataportdisable(TlmChild *entry, TlmQueueRecord *rec);
int tolm_handle_fmem_port_status(TlmChild *entry, TlmQueueRecord *rec);
// The worker's session addresses after an address notice.
void ktrvqe_ipaddr_update(TlmChild *entry);
