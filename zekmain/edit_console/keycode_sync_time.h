// Sync times: per device port, the tape position that matches a common
// reference moment. The SYNC TIME dialog (dialog mode 37) recovers the in
// points of several sources from one reference source or stores the sync
// times of the selected sources; AUX > SYNC TIME (step 22 of the AUX
// dialog) enters, stores or clears one source's sync time; a device's
// timecode type change converts its stored sync time.
#pragma once

#include <cstdint>

struct _ZEK_AUXSETUP_DATA;

void keycode_dmmod_sync_time();
void keycode_dlgmod_sync_time(uint16_t key);
void keycode_dlgstep_AuxSetup_SyncTime(uint16_t key);
void keycode_sync_time_store_exe(const uint32_t *ids);
void make_sync_time_src_sel_store_src();
void make_sync_time_mon_sel_store_src();
void make_sync_time_recover_src();
void keycode_auxsetup_cnv_sync_time(int32_t lgid, uint8_t tc_type);

// 1 when `ref` may be the reference of a recover: a source 0-12 with an in
// point and a defined sync time.
int keycode_sync_time_recover_ref_judge(int32_t ref);
void keycode_sync_time_recover_exe();
void keycode_dlgstep_SyncTime_Store(_ZEK_AUXSETUP_DATA *auxsetup, uint32_t id);
