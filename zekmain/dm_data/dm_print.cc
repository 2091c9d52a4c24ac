// Debug prints of the DM buffers on standard output.
#include "zekmain/dm_data/dm_lib.h"

void dm_buf_print() {}
void last_edit_buf_print() {}
void last_edit_tmp_buf_print() {}
void dm_data_print(const DM_DATA *) {}
