// The menu tables under "Panel" (and "TopMenu"), "Info", "Macro" and
// "Router".
#include "varnix/menutree/panel/panel_tree.h"

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/switcher/roots/roots.h"

namespace {

constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};

constexpr CmdString_t row(const char *name, EncFunc enc, uint16_t cmd1 = 0, uint16_t cmd2 = 0)
{
    return {name, 0, cmd1, cmd2, nullptr, enc, nullptr, -1, 0, 0, 0};
}
constexpr CmdString_t sub(const char *name, const CmdString_t *child)
{
    return {name, 0, 0, 0, child, nullptr, nullptr, -1, 0, 0, 0};
}

} // namespace

// ---- Panel -------------------------------------------------------------------

const CmdString_t Panel_tbl[] = {
    {"Panel GPI IN Status", commondata(CD_AID, PNL_GRP_OPERATION), 0x0019, 0, nullptr, pnl_enc_panelgpiinstatus,
     nullptr, -1, 0, 0, 0},
    End,
};

// ---- Info@Operation Setup Data, Info@System Setup Data ------------------------

namespace {

// Every row of the SRAM setup fields addresses the panel's SRAM setup data.
constexpr uint32_t SRAM_AID = commondata(CD_AID, PNL_GRP_MENUOPE);

constexpr CmdString_t field(const char *name, EncFunc enc, DecFunc dec)
{
    return {name, SRAM_AID, 0, 0, nullptr, enc, dec, -1, 0, 0, 0};
}
constexpr CmdString_t field_sub(const char *name, const CmdString_t *child)
{
    return {name, SRAM_AID, 0, 0, child, nullptr, nullptr, -1, 0, 0, 0};
}
// A numbered slot of a field: the number in num_arg1.
constexpr CmdString_t slot(const char *name, uint32_t n, EncFunc enc, DecFunc dec)
{
    return {name, commondata(CD_NUMARG1, n), 0, 0, nullptr, enc, dec, -1, 0, 0, 0};
}

constexpr CmdString_t InfoColorSelect_tbl[] = {
    slot("1", 1, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("2", 2, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("3", 3, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("4", 4, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("5", 5, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("6", 6, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("7", 7, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("8", 8, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("9", 9, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("10", 10, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("11", 11, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    slot("12", 12, pnl_enc_sramope_color_select_dat, pnl_dec_sramope_color_select_dat),
    End,
};

constexpr CmdString_t InfoGroupNameSelect_tbl[] = {
    slot("1", 1, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("2", 2, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("3", 3, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("4", 4, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("5", 5, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("6", 6, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("7", 7, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("8", 8, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("9", 9, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    slot("10", 10, pnl_enc_sramope_GroupName_select_dat, pnl_dec_sramope_GroupName_select_dat),
    End,
};

constexpr CmdString_t InfoShotCutSelect_tbl[] = {
    slot("1", 1, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("2", 2, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("3", 3, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("4", 4, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("5", 5, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("6", 6, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("7", 7, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("8", 8, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("9", 9, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    slot("10", 10, pnl_enc_sramope_ShotCut_select_dat, pnl_dec_sramope_ShotCut_select_dat),
    End,
};

constexpr CmdString_t InfoOpeSetupData_tbl[] = {
    field("Screen Saver", pnl_enc_sramope_scrnsvr, pnl_dec_sramope_scrnsvr),
    field("Touch Buzz", pnl_enc_sramope_touchbuzz, pnl_dec_sramope_touchbuzz),
    field("Import Path", pnl_enc_sramope_importpath, pnl_dec_sramope_importpath),
    field("Timeline Display Priority", pnl_enc_sramope_tldisppriority, pnl_dec_sramope_tldisppriority),
    field("Error Status", pnl_enc_sramope_errorstatus, pnl_dec_sramope_errorstatus),
    field("Timeline Region Priority", pnl_enc_sramope_tlpriority, pnl_dec_sramope_tlpriority),
    field("Timeline Region Display", pnl_enc_sramope_tlregdisplay, pnl_dec_sramope_tlregdisplay),
    field("Version", pnl_enc_sramope_version, pnl_dec_sramope_version),
    field("Auto Load", pnl_enc_sramope_autoload, pnl_dec_sramope_autoload),
    field("V/K Pair Assign", pnl_enc_sramope_vk_pair_assign, pnl_dec_sramope_vk_pair_assign),
    field_sub("Color Select", InfoColorSelect_tbl),
    field("Direct Recall", pnl_enc_sramope_direct_recall, pnl_dec_sramope_direct_recall),
    field_sub("Group Name", InfoGroupNameSelect_tbl),
    field_sub("Shortcut Name", InfoShotCutSelect_tbl),
    field("SRAM Map KeyCode", pnl_enc_sramope_keycode, pnl_dec_sramope_keycode),
    field("Initial Menu Set", pnl_enc_sramope_initial_menu_set, pnl_dec_sramope_initial_menu_set),
    // "Usb Auto Scan" (pnl_enc_sramope_usb_auto_scan / pnl_dec_sramope_usb_auto_scan)
    // takes its place here once its field commands answer: until then the
    // path stays unknown, as clients expect of a daemon without the field.
    field("Unnecessary Thumbnail", pnl_enc_sramope_unnecessarythumb, pnl_dec_sramope_unnecessarythumb),
    field("Mouse Wheel Direction", pnl_enc_sramope_mouse_wheel_direction, pnl_dec_sramope_mouse_wheel_direction),
    field("Mouse Slider Control", pnl_enc_sramope_mouse_slider_control, pnl_dec_sramope_mouse_slider_control),
    field("Reg Name Display", pnl_enc_sramope_regname_display, pnl_dec_sramope_regname_display),
    End,
};

constexpr CmdString_t InfoFmDataPortDsbl_tbl[] = {
    slot("SWR1", 1, pnl_enc_sramsys_fm_dataport_disable, pnl_dec_sramsys_fm_dataport_disable),
    slot("SWR2", 2, pnl_enc_sramsys_fm_dataport_disable, pnl_dec_sramsys_fm_dataport_disable),
    End,
};

constexpr CmdString_t InfoSysSetupData_tbl[] = {
    field("File Auto Convert", pnl_enc_sramsys_file_autoconvert, pnl_dec_sramsys_file_autoconvert),
    field_sub("FM Data Port Disable", InfoFmDataPortDsbl_tbl),
    field("NFS Enable", pnl_enc_sramsys_nfs_enable, pnl_dec_sramsys_nfs_enable),
    field("NFS Server", pnl_enc_sramsys_nfs_server, pnl_dec_sramsys_nfs_server),
    field("File Load Lock", pnl_enc_sramsys_file_load_lock, pnl_dec_sramsys_file_load_lock),
    End,
};

// ---- Info ----------------------------------------------------------------------

constexpr CmdString_t InfoMenuMacro_tbl[] = {row("Report", info_enc_menumacroreport), End};

} // namespace

const CmdString_t Info_tbl[] = {
    row("Status Report", info_enc_statusreport),
    {"Xpt Button Count", commondata(CD_AID, PNL_GRP_OPERATION), 0x0018, 0, nullptr, info_enc_xptbus2button,
     info_dec_xptbus2button, -1, IR_PANEL, 0, 0},
    sub("Menu Macro", InfoMenuMacro_tbl),
    sub("Operation Setup Data", InfoOpeSetupData_tbl),
    sub("Active Indicator", InfoActiveIndicator_tbl),
    sub("Auto Load", InfoAutoLoad_tbl),
    row("Initial Read Status", info_enc_initreadnotify),
    sub("Self Diagnosis Notice", InfoSelfDiagnosisNotice_tbl),
    sub("Board Config", InfoBoardConfig_tbl),
    sub("System Setup Data", InfoSysSetupData_tbl),
    End,
};

// ---- Macro, Router -----------------------------------------------------------------

const CmdString_t Macro_tbl[] = {End};
const CmdString_t Router_tbl[] = {End};
