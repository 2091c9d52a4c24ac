// The menu tables under "Panel" (and "TopMenu") and "Info": the panel's
// common knobs, address, sub-menu site, GPI inputs and bank functions; the
// Info items of the panel, the switchers and the effects processors (the
// sub-tables of auto load, board configuration, self-diagnosis notices and
// active indicators are in info_tree.cc).
#include "varnix/menutree/panel/panel_tree.h"

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/statusreport.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/sram.h"
#include "varnix/menutree/panel/tree_local.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnltree;

namespace {

constexpr CmdString_t End = KTR_ROW_END;

// ---- Panel -------------------------------------------------------------------

// The common knobs 0 to 4: the knob number in cmd2.
constexpr CmdString_t knob(const char *name, uint16_t n)
{
    return ktr_row_leaf(name, 0, 0x0001, n, pnl_enc_commonknob, pnl_dec_commonknob, -1, IR_PANEL);
}

constexpr CmdString_t PanelCommon_tbl[] = {
    knob("Knob0", 0), knob("Knob1", 1), knob("Knob2", 2), knob("Knob3", 3), knob("Knob4", 4), End,
};

constexpr CmdString_t PanelIPAddr_tbl[] = {
    ktr_row_leaf("Menu CPU", aid(PNL_GRP_IPADDR), 0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr),
    End,
};

// The bank functions of a register kind: the bank in num_arg2.
constexpr CmdString_t bankfunc(const char *name, int bank)
{
    return ktr_row_leaf(name, arg2(bank), 0x0011, 0, pnl_enc_byte_std_with_numarg12, pnl_dec_byte_std);
}

constexpr CmdString_t PanelBankFunc_tbl[] = {
    bankfunc("P/P", 0),     bankfunc("M/E-1", 1),     bankfunc("M/E-2", 2),     bankfunc("M/E-3", 3),
    bankfunc("P/P Sub", 4), bankfunc("M/E-1 Sub", 5), bankfunc("M/E-2 Sub", 6), bankfunc("M/E-3 Sub", 7),
    End,
};

// The register kinds of the bank buttons: the kind in num_arg1.
constexpr CmdString_t PanelBank_tbl[] = {
    ktr_row_node("Snapshot", arg1(0), PanelBankFunc_tbl), ktr_row_node("WIPE", arg1(1), PanelBankFunc_tbl),
    ktr_row_node("Shotbox", arg1(2), PanelBankFunc_tbl),  ktr_row_node("Macro", arg1(3), PanelBankFunc_tbl),
    ktr_row_node("EFF", arg1(4), PanelBankFunc_tbl),      ktr_row_node("VQE", arg1(5), PanelBankFunc_tbl),
    End,
};

} // namespace

const CmdString_t Panel_tbl[] = {
    ktr_row_node("Common", aid(PNL_GRP_OPERATION), PanelCommon_tbl, IR_PANEL),
    ktr_row_node("IP Address", aid(PNL_GRP_OPERATION), PanelIPAddr_tbl),
    ktr_row_leaf("SubMenuSite", aid(PNL_GRP_OPERATION), 0x0017, 0, pnl_enc_byte_std, pnl_dec_byte_std, -1, IR_PANEL),
    ktr_row_leaf("Panel GPI IN Status", aid(PNL_GRP_OPERATION), 0x0019, 0, pnl_enc_panelgpiinstatus, nullptr),
    ktr_row_node("Bank", aid(PNL_GRP_OPERATION), PanelBank_tbl),
    End,
};

// ---- Info@Operation Setup Data, Info@System Setup Data ------------------------

namespace {

// Every row of the SRAM setup fields addresses the panel's SRAM setup data.
constexpr uint32_t SRAM_AID = commondata(CD_AID, PNL_GRP_MENUOPE);

constexpr CmdString_t field(const char *name, EncFunc enc, DecFunc dec)
{
    return ktr_row_leaf(name, SRAM_AID, 0, 0, enc, dec);
}
constexpr CmdString_t field_sub(const char *name, const CmdString_t *child)
{
    return ktr_row_node(name, SRAM_AID, child);
}
// A numbered slot of a field: the number in num_arg1.
constexpr CmdString_t slot(const char *name, uint32_t n, EncFunc enc, DecFunc dec)
{
    return ktr_row_leaf(name, commondata(CD_NUMARG1, n), 0, 0, enc, dec);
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
    field("Usb Auto Scan", pnl_enc_sramope_usb_auto_scan, pnl_dec_sramope_usb_auto_scan),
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

constexpr CmdString_t InfoVqe_tbl[] = {
    ktr_row_leaf("RefCH", aid(PNL_GRP_VQECHANNEL), 0, 0, pnl_enc_vqerefch, pnl_dec_vqerefch),
    ktr_row_leaf("SelCH", aid(PNL_GRP_VQECHANNEL), 0, 0, pnl_enc_vqeselch, pnl_dec_vqeselch),
    End,
};

constexpr CmdString_t InfoIPAddr_tbl[] = {
    ktr_row_leaf("Menu CPU", aid(PNL_GRP_IPADDR), 0, 0, pnl_enc_ipaddr, pnl_dec_ipaddr),
    End,
};

// The processor status of processors 1 to 6 (the number in num_arg1).
constexpr CmdString_t procstatus(const char *name, int n)
{
    return ktr_row_leaf(name, arg1(n), 0x0002, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std);
}

constexpr CmdString_t InfoProcStatus_tbl[] = {
    procstatus("1", 1), procstatus("2", 2), procstatus("3", 3), procstatus("4", 4),
    procstatus("5", 5), procstatus("6", 6), End,
};

constexpr CmdString_t InfoMenuMacro_tbl[] = {
    ktr_row_leaf("Report", 0, 0, 0, info_enc_menumacroreport, nullptr),
    ktr_row_leaf("Run", aid(PNL_GRP_MACROOPE), 0x0010, 0, pnl_enc_byte_std, nullptr),
    End,
};

} // namespace

const CmdString_t Info_tbl[] = {
    ktr_row_node("VQE", 0, InfoVqe_tbl),
    ktr_row_node("IP Address", 0, InfoIPAddr_tbl),
    ktr_row_leaf("Status Report", 0, 0, 0, info_enc_statusreport, nullptr),
    ktr_row_node("Processor Status", aid(PNL_GRP_OPERATION), InfoProcStatus_tbl),
    ktr_row_node("Proc Status", aid(PNL_GRP_OPERATION), InfoProcStatus_tbl),
    ktr_row_node("Operation Setup Data", 0, InfoOpeSetupData_tbl),
    ktr_row_node("Active Indicator", 0, InfoActiveIndicator_tbl),
    ktr_row_node("Auto Load", target_flags(), InfoAutoLoad_tbl),
    ktr_row_leaf("Initial Read Status", 0, 0, 0, info_enc_initreadnotify, nullptr),
    ktr_row_node("Self Diagnosis Notice", target_flags(), InfoSelfDiagnosisNotice_tbl),
    ktr_row_node("Board Config", target_flags(), InfoBoardConfig_tbl),
    ktr_row_leaf("Xpt Button Count", aid(PNL_GRP_OPERATION), 0x0018, 0, info_enc_xptbus2button,
        info_dec_xptbus2button, -1, IR_PANEL),
    ktr_row_node("Menu Macro", 0, InfoMenuMacro_tbl),
    ktr_row_node("System Setup Data", 0, InfoSysSetupData_tbl),
    End,
};
