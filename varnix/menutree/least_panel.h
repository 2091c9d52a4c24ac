// What the daemon needs of the panel and effects-processor trees now.
#pragma once

#include "varnix/codecs/procmsg.h"
#include "varnix/core/cmdparse.h"
#include "varnix/core/cmdtree.h"

#include <cstdint>

int pnl_remove_all_paneltmb();
int pnl_remove_all_ftrmq();

int pnl_process_filexfer_ready(int status);
int pnl_process_fileupload_ready(unsigned status, int value);
int pnl_process_fileupload_block(int block, int length, const unsigned char *data);
int pnl_process_operatedevice_finished(int status);
int pnl_process_operatedevice_status(int done, int total);
int pnl_process_filexferviaftp_end(int status);
int effect_dec_timelinecmd_tally(const unsigned char *from_class);
int pnl_dec_sramsetupdata_tally(int offset, int size, const void *data);

extern uint32_t MacroEventData_cid;
extern unsigned char SRAMSetupSysData[3968];
extern unsigned char SRAMSetupOpeData[12288];

// Applies a header mode to the SRAM setting items that [offset,
// offset + size) of the SRAM setup data covers; the bytes left unmapped.
int pnl_sram_header_mode(int mode, unsigned offset, unsigned size, unsigned char *flags);
// The header of the setting item that holds SRAM byte `offset` (tests).
const MirrorItemHeader *pnl_sram_item_header(unsigned offset);
