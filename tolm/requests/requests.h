// File requests of UI clients: index commands, request files, status
// packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "tolm/core/tolm_types.h"

// Declares the calls behind a UI client's file request: naming the status and request files of an
// id, decoding a text line into a TlmQueueRecord, queueing that record for a worker slot, and
// handling a packet for the client cid.
void tlm_statusfile_name(uint32_t id, char *out, size_t size);
void tlm_requestfile_name(uint32_t id, char *out, size_t size);

int tlmmain_analyze_ui_cmd(const uint8_t *pkt, int cid);
int tlmmain_check_fileio_status(FILE **out, const uint8_t *pkt, int cid);
int tlmmain_send_ui_status(int cid, uint32_t index, uint32_t indexinfo, int option, int status);
int tlmmain_unlink_requestfile(const uint8_t *pkt);
int tlmmain_choice_target(const char *host1, const char *host2);

// The five decoders take the line through a non-const pointer, so pass a writable buffer and not a
// string literal.
int tlmmain_decode_hostpath(char *line, TlmQueueRecord *rec);
int tlmmain_decode_hostpath_hostpath(char *line, TlmQueueRecord *rec);
int tlmmain_decode_hostpath_arg(char *line, TlmQueueRecord *rec);
int tlmmain_decode_hostpath_arg2(char *line, TlmQueueRecord *rec);
int tlmmain_decode_path_path(char *line, TlmQueueRecord *rec);

// Queues one record for worker slot `slot` and keeps a copy in the main
// queue (state 1, client and index set here).
int tlmmain_queue_record(TlmQueueRecord *rec, int slot, int cid, uint32_t index);

// The handlers from here on share one parameter list and an int result, so a single function
// pointer type fits them all. The packet is const: a handler that needs to change it works on a
// copy.
int tlmmain_process_transfer(const uint8_t *pkt, int cid);
int tlmmain_process_transfercancel(const uint8_t *pkt, int cid);
int tlmmain_process_list(const uint8_t *pkt, int cid);
int tlmmain_process_raw(const uint8_t *pkt, int cid);
int tlmmain_process_find(const uint8_t *pkt, int cid);
int tlmmain_process_find2(const uint8_t *pkt, int cid);
int tlmmain_process_copy(const uint8_t *pkt, int cid);
int tlmmain_process_exportimage(const uint8_t *pkt, int cid);
int tlmmain_process_importimage(const uint8_t *pkt, int cid);
int tlmmain_process_fmem_compress(const uint8_t *pkt, int cid);
int tlmmain_process_makevector(const uint8_t *pkt, int cid);
int tlmmain_process_usb(const uint8_t *pkt, int cid);
int tlmmain_process_usbstorageinfo(const uint8_t *pkt, int cid);
