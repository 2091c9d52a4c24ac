// The Device menu's DDR/VTR pages: the tab bars they share, the device row
// they pass on to each other, the timecode and speed words of their
// notifications, and the cue-up and play page (5331.0) of the twelve
// external devices.
#pragma once

#include "qx2/objects/kf.h"
#include "qx2/pages/operation/pc_device_common.h"
#include "qx2/runtime/page.h"

#include <cstddef>
#include <cstdint>

inline constexpr int VTR_DEVICES = 12;

// The DDR/VTR tabs (Cueup&Play, Timeline, File List); the Device menu's
// column vf_device is the timeline pages' (pc_device_common.h).
extern TabDef hf_device_vtr[];

// The device row last selected on any DDR/VTR page (0-11).
extern int SelectDevNo;
// The device row a page starts on: the one a page jump named (GL_DeviceNo,
// then set back to -1), else SelectDevNo; above 11 is row 0.
int vtr_start_device();

// ---- words of the notifications and puts
// A 32-bit word from its hexadecimal text ("0x" may lead): 0 and *word, or
// -1 for a text that is no word (empty, a character that is no hex digit,
// more than eight digits; logged, *word untouched).
int vtr_word_parse(const char *what, const char *value, int32_t *word);
// Whether a timecode word holds a time: -1 (none), or BCD hours 0-23,
// minutes and seconds 0-59 and frames below the frame rate, sign in bit 31,
// every other bit clear.
bool vtr_tc_word_valid(int32_t word);
// A notified timecode word as the page shows it (BTC2TC of `type`): 0 with
// the text in out; -1 with out empty when the value is no word or no time
// (logged). `what` names the item in the log line.
int vtr_tc_text(const char *what, const char *value, int type, char *out, size_t size);
// The speed word of a percentage: |s| x 10 in bits 0-22, bit 23 set when s
// is negative.
int32_t vtr_speed_word(int percent);
// A notified speed word as its text: "" for -1, else "-" or " ", the whole
// percentage and "%". 0, or -1 with out empty for a value that is no word
// or has bits above 23 set (logged).
int vtr_speed_text(const char *what, const char *value, char *out, size_t size);
// n as a decimal text, cut to the field of size bytes.
void vtr_number_text(char *out, size_t size, int n);
// Whether key-frame region record r is device row d's ("DEV1"-"DEV12").
bool vtr_region_device(const KFRegion *r, int d);
// The device number n (1-12) at the end of a notification path after
// prefix; -1 when the path does not start with prefix or the rest is not
// exactly a number 1-12.
int vtr_path_device(const char *path, const char *prefix);
// A result of the ten-key window as the timecode to put: a text starting
// "T" is an offset added to `current` (the field as shown); the result
// must be a time from 0 to `upper` frames. 0 with *word, or -1 (logged).
int vtr_entered_word(const char *what, const char *text, const char *current, int upper, int32_t *word);

// ---- Cueup&Play page (5331.0)
struct VtrRow {
    char device[8];
    char reg[8];
    char status[16];
    char current[16];
    char start[16];
    char stop[16];
    char delay[16];
    char mode[16];
};
extern VtrRow Vtr[VTR_DEVICES];
extern char CmdMode[VTR_DEVICES][16];
extern const char ModeStr[3][16];
extern int VtrSelect;

extern const ListDef ls_device_vtr_vtr[];
extern const ButtonDef bt_device_vtr_vtr[];
extern const KnobDef nb_device_vtr_vtr[];
extern const PageProcDef pc_device_vtr_vtr;

int pc_device_vtr_vtr_create(int flag);
int pc_device_vtr_vtr_proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

int vtr_status_tly(int n, const char *value);
int vtr_current_tly(int n, const char *value);
int vtr_start_tly(int n, const char *value);
int vtr_stop_tly(int n, const char *value);
int vtr_delay_tly(int n, const char *value);
int vtr_mode_tly(int n, const char *value);
int vtr_regionstatus_tly(const KFRegion *r);
int vtr_list_sel(int row);
int vtr_knob_device(int number);
int vtr_starttc_sel();
int vtr_stoptc_sel();
int vtr_delay_sel();
void vtr_starttc_sel_core(const void *text);
void vtr_stoptc_sel_core(const void *text);
void vtr_delay_sel_core(const void *text);
int vtr_starttc_clr();
int vtr_stoptc_clr();
int vtr_delay_clr();
int vtr_mode(const char *value);

inline constexpr PageTable PageRow_DeviceVtrCueup = {
    0x53310000,
    {"Device", "DDR/VTR", "Cueup&Play"},
    {{OBJ_BA, &base_main, 0},
     {OBJ_VF, vf_device, 3},
     {OBJ_HF, hf_device_vtr, 1},
     {OBJ_LS, ls_device_vtr_vtr, 0},
     {OBJ_BT, bt_device_vtr_vtr, 0},
     {OBJ_NB, nb_device_vtr_vtr, 0},
     {OBJ_PC, &pc_device_vtr_vtr, 0}},
    0,
};
