// The AUX SETUP dialog (dialog mode 31): the per-source settings of the
// monitored source (timecode source, sync grade, source display, timecode
// jump, temporary crosspoints, frame-control mode, variable-speed limits),
// and the aux-setup values the panel must know: the timecode source of each
// VTR port (AID 0x000C) and the variable-speed limits of each source (AID
// 0x2007), sent after a change or all at once, and the panel's reports of a
// port's timecode source taken back into the aux-setup record.
#pragma once

#include <cstdint>

struct _ZEK_AUXSETUP_DATA;

// ---- the dialog ------------------------------------------------------------------
// AUX (0x1001) in the DM console: opens the dialog on its menu.
void keycode_dmmod_auxsetup();
// Keys of dialog mode 31, by step (21-39; other steps ignore the key).
void keycode_dlgmod_AuxSetup(uint16_t key);
// The source of the temporary-crosspoint steps: the monitored source (with
// multi-record ids) for 0-20 and 72, 0 for R1 (73), 78 otherwise.
int32_t keycode_auxsetup_get_tmpxpt_lgid();
// The step F9 of the menu opens (the last DMC-range step, first 36).
int keycode_auxsetup_get_dmc_range_step();
// Back to the start values (the DMC-range step 36).
void keycode_auxsetup_reset();

// ---- to and from the panel -------------------------------------------------------
// The timecode source (0-3) of a source to its port, then a current-time
// request for the source; nothing for a source without a port, a port whose
// device is not a VTR or not under the editor's control, or another value.
void send_axstup_tc_src(int32_t id, uint8_t value);
// The stored timecode sources of ids 1-12 and 73-76.
void send_axstup_all_tc_src();
// The stored timecode source of each logical id 0-72 set in the 3-word bit
// set, sent to the port of its device (ids without a VTR port send nothing).
void send_axstup_sel_tc_src(const uint32_t set[3]);
// R2-R4 take R1's timecode source, stored, sent and persisted (nothing when
// R1 has no port).
void chg_id_axstup_tc_src();
// The panel reports the timecode source of a port's VTR.
void rcv_axstup_tc_src(int entry, uint8_t source);
// The panel reports a change of a port's editor control.
void chg_zek_ctrl_axstup_tc_src(int entry);
// The panel's timecode source of a VTR port (6 for other devices).
uint8_t keycode_auxsetup_get_tc_source_panel(int port);

// Every DMC range of the record in one message (ids 0-12, 42-45, 54-61).
void auxsetup_send_all_data(const _ZEK_AUXSETUP_DATA *aux);
void auxsetup_send_all_dmc_range(const _ZEK_AUXSETUP_DATA *aux);
// One limit of one source (nothing for a source without a DMC range).
void auxsetup_send_rev(const _ZEK_AUXSETUP_DATA *aux, int32_t id);
void auxsetup_send_fwd(const _ZEK_AUXSETUP_DATA *aux, int32_t id);
void auxsetup_send_slow(const _ZEK_AUXSETUP_DATA *aux, int32_t id);
void auxsetup_send_scan(const _ZEK_AUXSETUP_DATA *aux, int32_t id);

// DMC-range value bits of a record.
enum : uint8_t {
    AUXSETUP_DMC_REV = 1,
    AUXSETUP_DMC_FWD = 2,
    AUXSETUP_DMC_SLOW = 4,
    AUXSETUP_DMC_SCAN = 8,
};
