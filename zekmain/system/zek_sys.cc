// The editor's program settings.
#include "zekmain/system/zek_sys.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int g_zek_model = 0;
char g_zek_if_ip[256] = "localhost";
char g_zek_cur_work_dir[256] = "./";
char g_zek_font_dir[256] = "../../lib/egl/";
char g_zek_data_dir[256] = "./";
int g_zek_pid = -1;
const char *g_zek_hdd_root = "/mnt/data/user/root/";
const char *g_zek_user_top_dir = "";
const char *g_zek_zek_top_dir = "ZEK/";
const char *g_zek_zek_lm_gaplist_top_dir = "ZEK_GAP/";
const char *g_zek_zek_lm_reelsum_top_dir = "ZEK_REEL/";
const char *g_zek_proj_top_dir = "PROJ/";
const char *g_zek_ui_if_work_dir = "ZEKWORK/";
const char *g_zek_list_mng_dir = "LM_LIST/";
const char *g_zek_log_dir = "LOG/";
const char *g_zek_autorec_log_dir = "AUTOREC/";
const char *g_zek_pfmc_top_dir = "PERFORMANCE/";
const char *g_zek_pfmc_comm = "COMM/";
const char *g_zek_pfmc_ui = "UI/";
const char *g_zek_pfmc_monsel_ui = "MONSEL_UI/";
const char *g_zek_pfmc_scrpad_ui = "SCRPAD_UI/";
const char *g_zek_zek_autorec_log_top_dir = "ZEK_AUTOREC_LOG/";
const char *g_zek_system_dir = "SYSTEM/";
const char *g_zek_vdcp_list_dir = "VDCP_LIST/";
const char *g_zek_fm_list_dir = "FM_LIST/";
int g_zek_frame_rate = 2;
int g_zek_prev_frame_rate = 2;
int g_zek_video_format = 8;
int g_zek_sio_config = 0;
int g_zek_kbd_status = 0;
int g_zek_kbd_id = 1;
int g_zek_kbd_caps_lock = 0;
int g_zek_sys_config[6] = {-1, -1, -1, -1, -1, -1};
int g_zek_unit_id = 0;
int g_zek_grp_id = -1;
const char *g_zek_pnl_version = "Not Supported";
const char *g_zek_menu_version = "Not Supported";
uint32_t g_zek_heartbeat = 0;

uint32_t g_zek_init_step = 0;
uint32_t g_zek_scan_step = 0;
uint32_t g_zek_system_error = 0;
uint32_t g_zek_system_error_disp = 0;
uint32_t g_zek_system_error_pre_disp = 0;

void zekSysInitData()
{
    g_zek_model = 0;
    std::snprintf(g_zek_if_ip, sizeof(g_zek_if_ip), "%s", "localhost");
    std::snprintf(g_zek_cur_work_dir, sizeof(g_zek_cur_work_dir), "%s", "./");
    std::snprintf(g_zek_font_dir, sizeof(g_zek_font_dir), "%s", "../../lib/egl/");
    std::snprintf(g_zek_data_dir, sizeof(g_zek_data_dir), "%s", "./");
    g_zek_pid = -1;
    g_zek_user_top_dir = "";
    g_zek_frame_rate = 2;
    g_zek_prev_frame_rate = 2;
    g_zek_video_format = 8;
    g_zek_sio_config = 0;
    g_zek_kbd_status = 0;
    g_zek_kbd_id = 1;
    g_zek_kbd_caps_lock = 0;
    for (int &v : g_zek_sys_config)
        v = -1;
    g_zek_unit_id = 0;
    g_zek_grp_id = -1;
    g_zek_heartbeat = 0;
}

void zekSysShowData()
{
    printf("g_zek_model         = [%d]\n", g_zek_model);
    printf("g_zek_if_ip         = [%s]\n", g_zek_if_ip);
    printf("g_zek_cur_work_dir  = [%s]\n", g_zek_cur_work_dir);
    printf("g_zek_font_dir      = [%s]\n", g_zek_font_dir);
    printf("g_zek_data_dir      = [%s]\n", g_zek_data_dir);
    printf("g_zek_pid           = [%d]\n", g_zek_pid);
    printf("g_zek_user_top_dir  = [%s]\n", g_zek_user_top_dir);
    printf("g_zek_frame_rate    = [%d]\n", g_zek_frame_rate);
    printf("g_zek_video_format  = [%d]\n", g_zek_video_format);
    printf("g_zek_unit_id       = [%d]\n", g_zek_unit_id);
}
