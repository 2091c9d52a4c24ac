// The field commands of Info@Operation Setup Data and Info@System Setup
// Data. Not taken yet: every encoder refuses its command and every decoder
// has nothing to report.
#include "varnix/menutree/panel/sram.h"

namespace {

// An empty value: nothing to report.
int nothing(char *value, int size)
{
    if (value != nullptr && size > 0)
        value[0] = '\0';
    return 0;
}

} // namespace

// Info@Operation Setup Data
int pnl_enc_sramope_scrnsvr(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_scrnsvr(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_touchbuzz(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_touchbuzz(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_importpath(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_importpath(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_tldisppriority(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_tldisppriority(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_errorstatus(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_errorstatus(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_tlpriority(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_tlpriority(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_tlregdisplay(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_tlregdisplay(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_version(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_version(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_autoload(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_autoload(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_vk_pair_assign(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_vk_pair_assign(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_color_select_dat(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_color_select_dat(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_direct_recall(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_direct_recall(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_GroupName_select_dat(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_GroupName_select_dat(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_ShotCut_select_dat(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_ShotCut_select_dat(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_keycode(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_keycode(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_initial_menu_set(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_initial_menu_set(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_usb_auto_scan(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_usb_auto_scan(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_unnecessarythumb(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_unnecessarythumb(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_mouse_wheel_direction(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_mouse_wheel_direction(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_mouse_slider_control(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_mouse_slider_control(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramope_regname_display(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramope_regname_display(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }

// Info@System Setup Data
int pnl_enc_sramsys_file_autoconvert(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramsys_file_autoconvert(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramsys_fm_dataport_disable(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramsys_fm_dataport_disable(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramsys_nfs_enable(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramsys_nfs_enable(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramsys_nfs_server(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramsys_nfs_server(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
int pnl_enc_sramsys_file_load_lock(ClientCmdData_t *, CmdData **) { return -1; }
int pnl_dec_sramsys_file_load_lock(Clientdmb *, ClientReqDataQueue_t *, char *v, int n) { return nothing(v, n); }
