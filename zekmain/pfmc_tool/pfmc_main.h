// Performance measurement: the editor times its own main-loop passes and
// its handling of panel input. The panel starts, feeds and ends a run with
// AID 0x20FF messages; while a run goes, the main loop and the receivers
// stamp the time at fixed points into one record per pass, and a pass that
// saw a measurement message (or, in mode 2, a panel command) appends its
// record to the binary log main.log. The end turns the log into the text
// tables main.txt and result.txt (pfmc_rslt).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

enum _ZEK_PFMC_MODE : uint8_t {
    ZEK_PFMC_MODE_UNDEF = 0,     // idle
    ZEK_PFMC_MODE_COMM = 1,      // one main-loop pass split by input source
    ZEK_PFMC_MODE_UI = 2,        // the path of each panel command
    ZEK_PFMC_MODE_MONSEL_UI = 3, // simulated monitor-select keys P1-P5
    ZEK_PFMC_MODE_SCRPAD_UI = 4, // simulated scratch-pad keys "1"-"5"
    ZEK_PFMC_MODE_MAX = 5,
};
using ZEK_PFMC_MODE = uint8_t;

// Sub-codes of AID 0x20FF.
enum : uint16_t {
    ZEK_PFMC_SUB_START = 0x8000,
    ZEK_PFMC_SUB_DATA = 0x8001,
    ZEK_PFMC_SUB_END = 0x8002,
};

// Record flag bits: bit 0 start stamped, bits 1-3 the three stages, bit 15
// end stamped.
enum : uint16_t {
    ZEK_PFMC_FLG_START = 0x0001,
    ZEK_PFMC_FLG_END = 0x8000,
};

enum : int {
    ZEK_PFMC_PROC_MAX = 3, // stages: Varnix link, internal pipe, tolm link
    CommLogLen = 44,
    UILogLen = 56,
    ZEK_PFMC_PATH_MAX = 512,
};

// Points of the main loop (pfmc_measure).
enum : int {
    ZEK_PFMC_POINT_TOP = 0,
    ZEK_PFMC_POINT_END = 255,
};

// The records are written to the log as they lie in memory.
static_assert(std::endian::native == std::endian::little, "the log records are little-endian");

#pragma pack(push, 1)
// A time stamp as the system clock gives it.
struct _ZEK_PFMC_TIME {
    int32_t tv_sec;
    int32_t tv_usec;
};
static_assert(sizeof(_ZEK_PFMC_TIME) == 8);

// Record of mode 1.
struct _ZEK_PFMC_COMM_DATA {
    uint16_t index; // measurement counter at the start of the pass
    uint16_t flg;
    _ZEK_PFMC_TIME start;
    _ZEK_PFMC_TIME proc[ZEK_PFMC_PROC_MAX];
    _ZEK_PFMC_TIME end;
};
using ZEK_PFMC_COMM_DATA = _ZEK_PFMC_COMM_DATA;
static_assert(sizeof(_ZEK_PFMC_COMM_DATA) == CommLogLen);
static_assert(offsetof(_ZEK_PFMC_COMM_DATA, flg) == 2);
static_assert(offsetof(_ZEK_PFMC_COMM_DATA, start) == 4);
static_assert(offsetof(_ZEK_PFMC_COMM_DATA, proc) == 12);
static_assert(offsetof(_ZEK_PFMC_COMM_DATA, end) == 36);

// Record of modes 2-4.
struct _ZEK_PFMC_UI_DATA {
    uint16_t index;
    uint16_t cmd1[ZEK_PFMC_PROC_MAX]; // per stage: the AID (0x2001 for a key code)
    uint16_t cmd2[ZEK_PFMC_PROC_MAX]; // per stage: the sub-code or key code
    uint16_t flg;
    _ZEK_PFMC_TIME start;
    _ZEK_PFMC_TIME proc[ZEK_PFMC_PROC_MAX];
    _ZEK_PFMC_TIME end;
};
using ZEK_PFMC_UI_DATA = _ZEK_PFMC_UI_DATA;
static_assert(sizeof(_ZEK_PFMC_UI_DATA) == UILogLen);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, cmd1) == 2);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, cmd2) == 8);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, flg) == 14);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, start) == 16);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, proc) == 24);
static_assert(offsetof(_ZEK_PFMC_UI_DATA, end) == 48);
#pragma pack(pop)

// Module state.
extern ZEK_PFMC_MODE zek_pfmc_mode;   // the running mode, 0 when idle
extern uint16_t zek_pfmc_key;         // the next simulated key (modes 3, 4)
extern uint32_t zek_pfmc_cnt;         // measurement counter
extern int zek_pfmc_wr_flg;           // the current pass is to be written
extern int zek_pfmc_fd;               // the log, -1 when closed
extern ZEK_PFMC_COMM_DATA zek_pfmc_tmp_comm_data;
extern ZEK_PFMC_UI_DATA zek_pfmc_tmp_ui_data;

// Messages from the panel (AID 0x20FF, sub-codes 0x8000-0x8002).
void pfmc_rcv_start(int mode);
void pfmc_rcv_data(int index);
void pfmc_rcv_end();
// 0 when a start in this mode may go ahead.
int pfmc_chk_start(int mode);
// Resets the counter and the write mark and opens the run's log `name`
// (truncated); then enters the mode. -1 when the log cannot be opened.
// argDirInit is kept for the start's call and read by nothing.
int pfmc_init_data(int mode, int argDirInit, const char *name);

// Hooks: the main loop's points (0 after the wait, 1-3 after each source
// was read, 255 at the end of the pass) and the command stages (1 a PIP
// message from the panel handled, 2 an internal pipe message handled, 3 a
// tolm request decoded).
void pfmc_measure(int point);
void pfmc_ui_measure(int point, unsigned aid, unsigned sub);

// Stamping by mode.
void pfmc_comm_top_measure();
void pfmc_comm_proc_measure(int point);
void pfmc_comm_end_measure();
void pfmc_ui_top_measure();
void pfmc_ui_end_measure();
void pfmc_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2);
void pfmc_monsel_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2);
void pfmc_scrpad_ui_proc_measure(int stage, unsigned cmd1, unsigned cmd2);
// The simulated key that follows `key` in the mode's sequence; a key
// outside the sequence goes back to the first.
uint16_t pfmc_next_key(int mode, uint16_t key);

// The path of a file of the mode (name absent: its folder), resolved on the
// board root, into buffer (size bytes). -1 for a mode outside 1-4 or a path
// that does not fit.
int pfmc_make_filename(char *buffer, size_t size, int mode, const char *name);

// The internal pipe receiver marks the messages it hands on, so that the
// measurement messages are taken only from the editor link.
void pfmc_set_rcv_pipe(int on);
int pfmc_chk_rcv_pipe();
