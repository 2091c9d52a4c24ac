// The editor's program settings and start-up state: the g_zek_ globals, the
// start-up stage bits, the scan bits and the system error bits.
#pragma once

#include <cstdint>

// Program settings, filled by zekSysInitData before anything else.
extern int g_zek_model;
extern char g_zek_if_ip[256];
extern char g_zek_cur_work_dir[256];
extern char g_zek_font_dir[256];
extern char g_zek_data_dir[256];
extern int g_zek_pid;
extern const char *g_zek_hdd_root;
extern const char *g_zek_user_top_dir;
extern const char *g_zek_zek_top_dir;
extern const char *g_zek_zek_lm_gaplist_top_dir;
extern const char *g_zek_zek_lm_reelsum_top_dir;
extern const char *g_zek_proj_top_dir;
extern const char *g_zek_ui_if_work_dir;
extern const char *g_zek_list_mng_dir;
extern const char *g_zek_log_dir;
extern const char *g_zek_autorec_log_dir;
extern const char *g_zek_pfmc_top_dir;
extern const char *g_zek_pfmc_comm;
extern const char *g_zek_pfmc_ui;
extern const char *g_zek_pfmc_monsel_ui;
extern const char *g_zek_pfmc_scrpad_ui;
extern const char *g_zek_zek_autorec_log_top_dir;
extern const char *g_zek_system_dir;
extern const char *g_zek_vdcp_list_dir;
extern const char *g_zek_fm_list_dir;
extern int g_zek_frame_rate;
extern int g_zek_prev_frame_rate;
extern int g_zek_video_format;
extern int g_zek_sio_config;
extern int g_zek_kbd_status;
extern int g_zek_kbd_id;
extern int g_zek_kbd_caps_lock;
extern int g_zek_sys_config[6];
extern int g_zek_unit_id;
extern int g_zek_grp_id;
extern const char *g_zek_pnl_version;
extern const char *g_zek_menu_version;
extern uint32_t g_zek_heartbeat;

// The smaller panel model named by option -m.
inline constexpr const char *ZEK_MODEL_SMALL = "WDQ-9474";

// Start-up stage bits (g_zek_init_step).
enum : uint32_t {
    ZEK_INIT_STEP_CONDITION = 0x001,
    ZEK_INIT_STEP_DISPLAY = 0x002,
    ZEK_INIT_STEP_CONNECT = 0x004,
    ZEK_INIT_STEP_PANEL = 0x008,
    ZEK_INIT_STEP_BUFFER = 0x010,
    ZEK_INIT_STEP_RESUME = 0x020,
    ZEK_INIT_STEP_SEND = 0x040,
    ZEK_INIT_STEP_KEYBOARD = 0x080,
    ZEK_INIT_STEP_DONE = 0x100,
    ZEK_INIT_STEP_EDL = 0x200,
    ZEK_INIT_STEP_INTIF = 0x400,
    ZEK_INIT_STEP_SCAN = 0x800,
    ZEK_INIT_STEP_ALL = 0xFFF,
};
extern uint32_t g_zek_init_step;

// Scan bits (g_zek_scan_step).
enum : uint32_t {
    ZEK_SCAN_EDL = 0x1,
    ZEK_SCAN_PROJ = 0x2,
    ZEK_SCAN_VDCP_NAME = 0x4,
    ZEK_SCAN_FM_NAME = 0x8,
    ZEK_SCAN_ALL = 0xF,
};
extern uint32_t g_zek_scan_step;

// System error bits.
enum : uint32_t {
    ZEK_SYSERR_LINK = 0x001,
    ZEK_SYSERR_KBD = 0x004,
    ZEK_SYSERR_FRAME_RATE = 0x008,
    ZEK_SYSERR_RESUME = 0x010,
    ZEK_SYSERR_PROJ_RESUME = 0x020,
    ZEK_SYSERR_STALLY = 0x040,
    ZEK_SYSERR_EDL_MEM = 0x080,
    ZEK_SYSERR_EDL_RESTORE = 0x100,
    ZEK_SYSERR_EDL_BACKUP = 0x200,
};
extern uint32_t g_zek_system_error;
extern uint32_t g_zek_system_error_disp;
extern uint32_t g_zek_system_error_pre_disp;

void zekSysInitData();
void zekSysShowData();
