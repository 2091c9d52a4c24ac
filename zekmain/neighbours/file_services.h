// What the start-up uses of the editor's file subsystem: the tolm link,
// directory scans and the current project and EDL.
#pragma once

void floTolmInit();
int floTolmReceive();
int floReqScanDir(unsigned code, const char *path, int kind);
int file_init_scan();
void file_init_scan_err();
const char *file_get_cur_proj();
const char *file_get_cur_edl();
void file_clr_cur_proj();
void file_make_work_dir();
// The EDL directory of a project and EDL (project path, EDL name, "/") as a
// board path, in out (size bytes).
void file_make_edl_path(char *out, unsigned long size, const char *project, const char *edl);
// Called before each directory operation of the register store; does nothing.
void file_add_ctrl_char_path();
void proj_edl_set_ret_ctrl(int value);
int proj_edl_scan_list();
void keycode_file_mod_init();
void keycode_file_mod(unsigned short keycode, int dlg_mode, int cont);
void keycode_file_mod_post_disp();
void reg_rcv_store(const void *record);
void reg_rcv_recall(const void *record);
void reg_rcv_delete(const void *record);
void reg_rcv_regnum(int length, const unsigned char *data);
// The default project, the projects folder check, the current project
// and EDL, and the system file list's order.
int file_make_def_proj();
int file_chk_exist_proj();
void file_set_cur_proj_edl(const char *project, const char *edl);
void file_set_order(int order);
