// What the System Config, Format and Aspect pages edit, without drawing:
// an edited copy and a reported copy of each setting, the notifications
// that fill the reported copy (the edited one follows while the operator
// has not touched it), the operator's changes, and the marks of every cell
// where the two copies differ. The pages show these records and their
// marks; the model's own lines go out through the send queue.
#pragma once

#include <cstddef>

// ---------------------------------------------------------------------
// System Config: panels and switchers of the whole system.

struct SysConfPnlRow {
    char name[16];
    char swr1[16];
    char swr2[16];
    char master[32]; // "Network", "Tally", "GPI" joined by ", "
    char mode[16];   // "Single Proc", "Dual Proc", "Single Simul", "Dual Simul"
    char remote[16]; // "Mode1" or "Mode2"
};
static_assert(sizeof(SysConfPnlRow) == 112);

struct SysConfSwrRow {
    char name[16];
    char vqe[4][16]; // "--" = none
    char dataport[16]; // "Enable" or "--"
};
static_assert(sizeof(SysConfSwrRow) == 96);

extern SysConfPnlRow SysConfPnl[4], SysConfPnl_tly[4];
extern SysConfSwrRow SysConfSwr[2], SysConfSwr_tly[2];
extern int SysConfPnlMax, SysConfSwrMax;
extern int SysConfPnlSelect, SysConfSwrSelect;
extern int SysConfSwrNext;
extern const char *const SysConfFmDataPortStr[2];
extern int SysConf_FMDataPortChg;
extern int SysConf6444X;
extern int SysConfSYS_RefPnlActiveLineOld, SysConfSYS_TargetSwrTypeOld;

// Display status of each cell after the last diff: panel rows by column
// 0-5 (name, 1st, 2nd, master, mode, S-Bus remote); switcher rows by field
// 0-5 (name, 1st-4th VQE, data port). 3 = changed, 0 = normal.
extern int SysConfPnlStat[4][6];
extern int SysConfSwrStat[2][6];

// The four-VQE layout: the reference switcher is of model 512 or 1024 and
// this panel has no 2nd switcher in the menu's panel assignment.
int sysconf_is_6444x();
// The number of edited switcher rows: the known ones plus the one chosen
// but not reported yet.
int sysconf_swr_rows();

// Notifications. Each returns 0, or -1 (wrong field count, a number
// outside the name tables) / -2 (a fifth panel or third switcher) when the
// line was ignored without touching the model.
int sysconf_pnllist(const char *value);
int sysconf_swrlist(const char *value);
int sysconf_sysopemode_tly(const char *panel, const char *mode);
int sysconf_remote_tly(const char *value);
int sysconf_fmdataport_tly(const char *path, const char *value);

// Marks: 1 when any cell of the panel rows (switcher rows) differs.
int sysconf_pnl_diff();
int sysconf_swr_diff();

// Operator changes (the selected panel or switcher row).
int sysconf_sysopemode_sel(const char *mode);
int sysconf_clear_sel();
int sysconf_pnl_swr1_sel(const char *name);
int sysconf_pnl_swr2_sel(const char *name);
// Role "Network", "Tally" or "GPI". Returns 1 when refused (PNL4 cannot be
// the tally master), 0 otherwise.
int sysconf_pnl_master_sel(const char *role);
int sysconf_pnl_remote_sel(const char *value);
int sysconf_swr_vqe1_sel(const char *name);
int sysconf_swr_vqe2_sel(const char *name);
// Four-VQE layout: button n (1-4) pressed while its lamp was `lit`.
int sysconf_swr_vqe_sel(int n, int lit);
int sysconf_swr_fmdataport_sel();
// With two known switchers and a selected panel without a 2nd switcher
// the switcher selection stays on row 0.
int sysconf_swr_locked_to_first();

// Execute: the lines before the progress (steps 1-7), after it (steps 9
// and 10 without the start-up set) and the closing reads (step 13).
int sysconf_execute_send_config();
int sysconf_execute_send_modes();
int sysconf_execute_send_reads();

// ---------------------------------------------------------------------
// Format: one row per unit of this panel.

struct FormatEntry {
    char name[16];
    char rate[16];
    char line[16];
    char aspect[16];
    char reference[24];
    char signal[16];
    char fc1[16];
    char fc2[16];
};
static_assert(sizeof(FormatEntry) == 136);

extern FormatEntry Format[16], Format_tly[16];
extern int FormatMax, FormatSelect, Format_Chg;
extern char VideoFormatPNLCmd[64];
extern int FormatStat[16][6];

extern const char RateInfo[5][16];
extern const char AlineInfo[6][16];
extern const char SignalInfo[16][16];
extern const char SignalInfo_6444X[16][16];
int format_get_formatid(const char *name);
int format_get_formatid_6444x(const char *name);
// The signal name of a (rate, line) pair, "" for any other pair.
const char *format_signal_name(const char *rate, const char *line);

// One row of the signal-format choice: pop-up button id 1-14.
struct FormatChoice {
    int id;
    const char *rate, *line, *signal, *reference;
};
extern const FormatChoice FormatChoices[14];

// Rows rebuilt from this panel's units, each known name keeping its rows.
// `fc_blank` gives new rows " " in fc1 and fc2 (frame-converter variant).
void format_init(int fc_blank);
// Tallies; 0 taken, -1 ignored.
int format_videoformat_tly(const char *unit, const char *value);
int format_reference_tly(const char *unit, const char *value);
int format_swraspect_tly(const char *value);
int format_vqeaspect_tly(const char *value);
// Marks of the signal and reference columns; sets Format_Chg.
int format_diff();
// Button id 1-14 of the signal-format pop-up applied to every row.
int format_signalformat_change(int id);
// The signal-format pop-up for the target switcher: the PopupBtn table
// (0 or 3), the position to show selected (-1 none) and disabled[id] set
// for each button id 1-15 not offered.
int format_popup(int *position, int disabled[16]);
int format_reffmt_sel(const char *value);
int format_clear_sel();
// Execute's lines for Format_Chg 1 (after the progress flushes) and 3.
int format_execute_send_signal();
int format_execute_send_reference();
int format_execute_send_reference_reads();
int format_3dmode_send();

// ---------------------------------------------------------------------
// Aspect: switchers with their overall aspect, switcher M/E aspects and
// VQE channel aspects.

struct ALineEntry {
    char name[16];
    char vqe[4][16];
    char aspect[16];
};
struct SwrAspectEntry {
    char name[16];
    char me[5][8]; // M/E-1, M/E-2, M/E-3, P/P, User
};
struct VqeAspectEntry {
    char name[16];
    char ch[4][8];
};

extern ALineEntry ALine[4], ALine_tly[4];
extern SwrAspectEntry SwrAspect[4], SwrAspect_tly[4];
extern VqeAspectEntry VqeAspect[8], VqeAspect_tly[8];
extern int ALineMax, SwrAspectMax, VqeAspectMax;
extern int ALineSelect, SwrAspectSelect, VqeAspectSelect;
extern int ALine_Chg, SwrAspect_Chg, VqeAspect_Chg;
// Marks: list 2 column by field (0 name, 1-4 VQE, 5 aspect), list 3 by
// field 1-5, list 4 by channel 1-4.
extern int ALineStat[4][6], SwrAspectStat[4][6], VqeAspectStat[8][5];

// A VQE row that shows and edits only CH1 and CH2 (model 32, 1080P 3G, or
// the VQE's own dual-link flag).
int aspect_vqe_two_channel(const char *name);
// A VQE row whose CH3 and CH4 count for nothing in the overall aspect and
// the marks (model 32 or 1080P 3G only).
int aspect_vqe_two_channel_counted(const char *name);
void aline_create();
void swraspect_create();
void vqeaspect_create();
void aline_aspect_complete();
int swraspect_list_tly(const char *value);
int vqeaspect_list_tly(const char *value);
int aline_diff();
int swraspect_diff();
int vqeaspect_diff();
int aline_aspect_sel(const char *value);
int swraspect_field_sel(int field, const char *value);
int vqeaspect_ch_sel(int ch, const char *value);
int aline_clear_sel();
int aline_execute_send();

// Back to the start-up state (tests).
void SysConfigModel_Reset();

// ---------------------------------------------------------------------
// Format with frame-converter (FC) formats: fc1 (inputs 1-8) and fc2
// (inputs 9-16) of this panel's FC-capable switchers.

extern const int SwrDevType[2];
extern const char DisableStr[];
// Line, rate and scan codes of a signal-format name; 255, 255, 255 for a
// name not in the table. Returns 0, or -1 for an unknown name.
int format2_set_param(const char *name, int codes[3]);
// The name of a code triple, " " for a triple not in the table.
const char *format2_get_fcformat(int line, int rate, int scan);
// Whether fc may be chosen for a row whose signal is `signal` (the FC2
// pop-up's Frame Delay is not one of these).
int format2_fc_allowed(const char *signal, const char *fc);
// The model of this panel's switcher of that name when it carries format
// converters (64, 128, 256, 512, 1024), else 0.
int format2_fc_model(const char *name);
// Frame Delay may be chosen for the row.
int isFDSelect(int row);
int format2_fcformat_tly(const char *unit, const char *value);
int format2_swraspect_tly(const char *value);
int format2_vqeaspect_tly(const char *value);
int format2_signalformat_change(int id);
// Marks of columns 1, 3, 4 and 5 (FormatStat) and Format_Chg 0-3.
int format2_diff();
int format2_reffmt_sel(const char *value);
int format2_clear_sel();
// The FC pop-ups of the selected row (FC1: which 1, FC2: which 2): the
// PopupBtn table, the position shown selected and the ids not offered.
int format2_fc_popup(int which, int *position, int disabled[16]);
// Button id 1-14 (and 15, Frame Delay, for FC2) of an FC pop-up applied to
// the selected row.
int format2_fc_change(int which, int id);
// The signal-format pop-up of the variant.
int format2_signal_popup(int *position, int disabled[16]);
// Execute's lines for Format_Chg 1 (after the progress flushes) and 2.
int format2_execute_send_signal();
int format2_execute_send_fc();
