// Info sub-tables: auto load, board configuration, the self-diagnosis
// notices with their requests and operation-hour settings, and the active
// indicators of the effects processors.
#include "varnix/menutree/panel/panel_tree.h"

#include "varnix/codecs/pnl_mirror.h"
#include "varnix/core/selfdiag.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/panel/tree_local.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/vqe/vqe_maint.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnltree;

// ---- auto load -----------------------------------------------------------------

namespace {

// Switcher commands: the setup group 0x10 and the self-diagnosis group
// 0x1B; effects-processor commands: the maintenance group 0x70.
constexpr uint16_t SYSSETUP_CMD1 = 0x0010;
// Also used by the panel's rows below, which differ from the switchers' in their common data and
// encoders, not in this group.
constexpr uint16_t SELFDIAG_CMD1 = 0x001B;
// Every effects-processor row with a command uses this group; the second code picks the item, such
// as 0x0111 for data exist or 0x0036 for board configuration.
constexpr uint16_t VQEMAINT_CMD1 = 0x0070;

// The auto-load slots: the switchers by their ids 49 and 50, the effects
// processors VQE1-VQE4 by 129 to 132.
constexpr CmdString_t InfoAutoLoadDataExist_tbl[] = {
    ktr_row_leaf("SWR1", arg1(49), SYSSETUP_CMD1, 0x000B, ktr_enc_autoload_exist, nullptr),
    ktr_row_leaf("SWR2", arg1(50), SYSSETUP_CMD1, 0x000B, ktr_enc_autoload_exist, nullptr),
    ktr_row_leaf("VQE1", arg1(129), VQEMAINT_CMD1, 0x0111, vqe_enc_autoload_exist, nullptr),
    ktr_row_leaf("VQE2", arg1(130), VQEMAINT_CMD1, 0x0111, vqe_enc_autoload_exist, nullptr),
    ktr_row_leaf("VQE3", arg1(131), VQEMAINT_CMD1, 0x0111, vqe_enc_autoload_exist, nullptr),
    ktr_row_leaf("VQE4", arg1(132), VQEMAINT_CMD1, 0x0111, vqe_enc_autoload_exist, nullptr),
    KTR_ROW_END,
};

// Slot ids must stay the same as in the Data Exist table, so that a check and a start address the
// same unit. Only the second code moves up by one: 0x000B to 0x000C for switchers, 0x0111 to
// 0x0112 for effects processors. "SWR2" thus starts with slot 50 and codes 0x0010, 0x000C.
constexpr CmdString_t InfoAutoLoadStart_tbl[] = {
    ktr_row_leaf("SWR1", arg1(49), SYSSETUP_CMD1, 0x000C, ktr_enc_autoload_start, nullptr),
    ktr_row_leaf("SWR2", arg1(50), SYSSETUP_CMD1, 0x000C, ktr_enc_autoload_start, nullptr),
    ktr_row_leaf("VQE1", arg1(129), VQEMAINT_CMD1, 0x0112, vqe_enc_autoload_start, nullptr),
    ktr_row_leaf("VQE2", arg1(130), VQEMAINT_CMD1, 0x0112, vqe_enc_autoload_start, nullptr),
    ktr_row_leaf("VQE3", arg1(131), VQEMAINT_CMD1, 0x0112, vqe_enc_autoload_start, nullptr),
    ktr_row_leaf("VQE4", arg1(132), VQEMAINT_CMD1, 0x0112, vqe_enc_autoload_start, nullptr),
    KTR_ROW_END,
};

} // namespace

// The leaves carry just their slot id; setup_ea() stands here, once for the six rows of each
// table. A leaf moved elsewhere has to get it from its new place.
const CmdString_t InfoAutoLoad_tbl[] = {
    ktr_row_node("Data Exist", setup_ea(), InfoAutoLoadDataExist_tbl),
    ktr_row_node("Start", setup_ea(), InfoAutoLoadStart_tbl),
    KTR_ROW_END,
};

// ---- board configuration -------------------------------------------------------

namespace {

// One table serves both switchers: the parent node gives the unit in arg1 and the leaf gives the
// variant in arg2. "Auto Scan" below "SWR2" therefore combines arg1 2 with arg2 1. The board
// configuration rows are the only ones in these tables with a decoder.
constexpr CmdString_t InfoBoardConfig_swr_tbl[] = {
    ktr_row_leaf("EEPROM", arg2(0), SELFDIAG_CMD1, 0x000A, ktr_enc_info_board_config, ktr_dec_info_board_config),
    ktr_row_leaf("Auto Scan", arg2(1), SELFDIAG_CMD1, 0x000A, ktr_enc_info_board_config, ktr_dec_info_board_config),
    KTR_ROW_END,
};


// Units are numbered from 1 within each kind, so "SWR1" and "VQE1" both have arg1 1; the command
// group and the codecs tell them apart. Don't carry over the ids of auto load (49, 129) or of the
// notices, where VQE1 is 3. The effects processors are leaves, without the EEPROM and Auto Scan
// choice.
constexpr CmdString_t InfoBoardConfig_set_tbl[] = {
    ktr_row_node("SWR1", arg1(1), InfoBoardConfig_swr_tbl),
    ktr_row_node("SWR2", arg1(2), InfoBoardConfig_swr_tbl),
    ktr_row_leaf("VQE1", arg1(1), VQEMAINT_CMD1, 0x0036, vqe_enc_info_board_config, vqe_dec_info_board_config),
    ktr_row_leaf("VQE2", arg1(2), VQEMAINT_CMD1, 0x0036, vqe_enc_info_board_config, vqe_dec_info_board_config),
    ktr_row_leaf("VQE3", arg1(3), VQEMAINT_CMD1, 0x0036, vqe_enc_info_board_config, vqe_dec_info_board_config),
    ktr_row_leaf("VQE4", arg1(4), VQEMAINT_CMD1, 0x0036, vqe_enc_info_board_config, vqe_dec_info_board_config),
    KTR_ROW_END,
};

} // namespace

// As with auto load, setup_ea() is set on the node and not repeated on the unit rows.
const CmdString_t InfoBoardConfig_tbl[] = {
    ktr_row_node("Board Exist Set", setup_ea(), InfoBoardConfig_set_tbl),
    KTR_ROW_END,
};

// ---- self-diagnosis notices --------------------------------------------------------

// The operation hours of the power supply (item 3) and the fan (item 4).
const CmdString_t InfoSelfDiagnosis_commnd_tbl[] = {
    ktr_row_leaf("PSU Operation Hours", setup_ea(), SELFDIAG_CMD1, 0x0003, selfdiag_enc_operation_hours, nullptr),
    ktr_row_leaf("Fan Operation Hours", setup_ea(), SELFDIAG_CMD1, 0x0004, selfdiag_enc_operation_hours, nullptr),
    KTR_ROW_END,
};

namespace {

// The same two items as for a switcher, but in the maintenance group with codes 0x0017 and 0x0018
// in place of 3 and 4, and without setup_ea() in the rows.
constexpr CmdString_t InfoSelfDiagnosis_vqe_commnd_tbl[] = {
    ktr_row_leaf("PSU Operation Hours", 0, VQEMAINT_CMD1, 0x0017, vqe_selfdiag_enc_operation_hours, nullptr),
    ktr_row_leaf("Fan Operation Hours", 0, VQEMAINT_CMD1, 0x0018, vqe_selfdiag_enc_operation_hours, nullptr),
    KTR_ROW_END,
};

// The panel's own operation hours are items of its operation group.
constexpr uint32_t PNL_OPE = aid(PNL_GRP_OPERATION);

// Codes equal those of the switcher table, so the PNL_OPE data and the panel's own encoder are
// what direct these rows to the panel.
constexpr CmdString_t InfoSelfDiagnosis_pnl_commnd_tbl[] = {
    ktr_row_leaf("PSU Operation Hours", PNL_OPE, SELFDIAG_CMD1, 0x0003, pnl_selfdiag_enc_operation_hours, nullptr),
    ktr_row_leaf("Fan Operation Hours", PNL_OPE, SELFDIAG_CMD1, 0x0004, pnl_selfdiag_enc_operation_hours, nullptr),
    KTR_ROW_END,
};

// A unit's requests: the operation-hour settings of a switcher, an effects
// processor or the panel, and the Ethernet reads.
constexpr CmdString_t InfoSelfDiagnosis_set_tbl[] = {
    ktr_row_node("Set", 0, InfoSelfDiagnosis_commnd_tbl),
    ktr_row_node("VQE Set", 0, InfoSelfDiagnosis_vqe_commnd_tbl),
    ktr_row_node("PNL Set", 0, InfoSelfDiagnosis_pnl_commnd_tbl),
    ktr_row_leaf("Ethernet", 0, 0, 0, info_enc_self_diag_ether, nullptr),
    KTR_ROW_END,
};


} // namespace

// Branch rows work on two levels: a unit's own path has info_enc_self_diagnosis, and the requests
// hang below it. arg1 numbers all units in one range, with the panel 0, the switchers 1 and 2 and
// the effects processors 3 to 6, so VQE2 is 4; it doesn't follow the row order. All units share
// one request table, so each setting group is listed under every unit, whatever its kind.
const CmdString_t InfoSelfDiagnosisNotice_tbl[] = {
    ktr_row_branch("SWR1", arg1(1), SELFDIAG_CMD1, 0, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("SWR2", arg1(2), SELFDIAG_CMD1, 0, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("PNL", arg1(0), SELFDIAG_CMD1, 0, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("VQE1", arg1(3), VQEMAINT_CMD1, 0x0014, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("VQE2", arg1(4), VQEMAINT_CMD1, 0x0014, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("VQE3", arg1(5), VQEMAINT_CMD1, 0x0014, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    ktr_row_branch("VQE4", arg1(6), VQEMAINT_CMD1, 0x0014, InfoSelfDiagnosis_set_tbl, info_enc_self_diagnosis),
    KTR_ROW_END,
};

// ---- active indicators -----------------------------------------------------------

namespace {

// Data and command codes are all 0 here, so the encoder alone identifies the indicator. A new
// indicator needs an encoder of its own, as a shared one would get identical rows.
constexpr CmdString_t InfoActiveIndicatorVqe_tbl[] = {
    ktr_row_leaf("Edge", 0, 0, 0, info_enc_vf_vqe_edge, nullptr),
    ktr_row_leaf("Video Modify", 0, 0, 0, info_enc_vf_vqe_video_modify, nullptr),
    ktr_row_leaf("Freeze", 0, 0, 0, info_enc_vf_vqe_freeze, nullptr),
    ktr_row_leaf("Non-Linear", 0, 0, 0, info_enc_vf_vqe_non_linear, nullptr),
    ktr_row_leaf("Light/Trail", 0, 0, 0, info_enc_vf_vqe_light_trail, nullptr),
    ktr_row_leaf("Input/Output", 0, 0, 0, info_enc_vf_vqe_input_output, nullptr),
    ktr_row_leaf("Enhanced Video Modify", 0, 0, 0, info_enc_vf_vqe_enhanced_video_modify, nullptr),
    KTR_ROW_END,
};

} // namespace

// The node names no particular processor and carries no unit number, unlike the VQE1 to VQE4 rows
// of the other tables.
const CmdString_t InfoActiveIndicator_tbl[] = {
    ktr_row_node("VQE", 0, InfoActiveIndicatorVqe_tbl),
    KTR_ROW_END,
};
