// Local file operations of the file workers (slots 7, 8 and 9).
#pragma once

#include "tolm/core/tolm_types.h"

void do_fio(TlmQueueRecord *rec);
void do_fio_list(TlmQueueRecord *rec);
void do_fio_find(TlmQueueRecord *rec);
void do_fio_find_depth(TlmQueueRecord *rec);
void do_fio_diroperation(TlmQueueRecord *rec);
void do_fio_remove(TlmQueueRecord *rec);
void do_fio_copy(TlmQueueRecord *rec);
void do_fio_copy2(TlmQueueRecord *rec);
void do_fio_copydir(TlmQueueRecord *rec);
void do_fio_move(TlmQueueRecord *rec);
void do_fio_raw(TlmQueueRecord *rec);
