// Info sub-tables: auto load, board configuration, the self-diagnosis
// notices with their requests and operation-hour settings, and the active
// indicators of the effects processors.
#include "varnix/menutree/panel/panel_tree.h"

#include "varnix/core/selfdiag.h"
#include "varnix/core/vqenotice.h"
#include "varnix/menutree/switcher/roots/info.h"
#include "varnix/menutree/switcher/roots/roots.h"
#include "varnix/menutree/swr_frame.h"
#include "varnix/menutree/swr_rows.h"

// ---- switcher rows: auto load, board configuration, operation hours ----------

namespace {

constexpr uint8_t SELFDIAG_CMD1 = 0x1B;
constexpr uint8_t SYSSETUP_CMD1 = 0x10;
constexpr uint32_t SETUP = commondata(CD_EA, KTR_EA_SETUP);
constexpr uint32_t arg1(int n) { return commondata(CD_NUMARG1, static_cast<uint32_t>(n)); }
constexpr uint32_t arg2(int n) { return commondata(CD_NUMARG2, static_cast<uint32_t>(n)); }

constexpr CmdString_t InfoAutoLoadExist_tbl[] = {
    ktr_row_leaf("SWR1", arg1(0x31), SYSSETUP_CMD1, 0x0B, ktr_enc_autoload_exist, nullptr),
    ktr_row_leaf("SWR2", arg1(0x32), SYSSETUP_CMD1, 0x0B, ktr_enc_autoload_exist, nullptr),
    KTR_ROW_END,
};
constexpr CmdString_t InfoAutoLoadStart_tbl[] = {
    ktr_row_leaf("SWR1", arg1(0x31), SYSSETUP_CMD1, 0x0C, ktr_enc_autoload_start, nullptr),
    ktr_row_leaf("SWR2", arg1(0x32), SYSSETUP_CMD1, 0x0C, ktr_enc_autoload_start, nullptr),
    KTR_ROW_END,
};
constexpr CmdString_t InfoBoardExistSwr_tbl[] = {
    ktr_row_leaf("EEPROM", arg2(0), SELFDIAG_CMD1, 0x0A, ktr_enc_info_board_config, ktr_dec_info_board_config),
    ktr_row_leaf("Auto Scan", arg2(1), SELFDIAG_CMD1, 0x0A, ktr_enc_info_board_config, ktr_dec_info_board_config),
    KTR_ROW_END,
};
constexpr CmdString_t InfoBoardExistSet_tbl[] = {
    ktr_row_branch("SWR1", arg1(1), 0, 0, InfoBoardExistSwr_tbl),
    ktr_row_branch("SWR2", arg1(2), 0, 0, InfoBoardExistSwr_tbl),
    KTR_ROW_END,
};

} // namespace

const CmdString_t InfoAutoLoad_tbl[] = {
    ktr_row_branch("Data Exist", SETUP, 0, 0, InfoAutoLoadExist_tbl),
    ktr_row_branch("Start", SETUP, 0, 0, InfoAutoLoadStart_tbl),
    KTR_ROW_END,
};

const CmdString_t InfoBoardConfig_tbl[] = {
    ktr_row_branch("Board Exist Set", SETUP, 0, 0, InfoBoardExistSet_tbl),
    KTR_ROW_END,
};

const CmdString_t InfoSelfDiagnosis_commnd_tbl[] = {
    ktr_row_leaf("PSU Operation Hours", SETUP, SELFDIAG_CMD1, 0x03, selfdiag_enc_operation_hours, nullptr),
    ktr_row_leaf("Fan Operation Hours", SETUP, SELFDIAG_CMD1, 0x04, selfdiag_enc_operation_hours, nullptr),
    KTR_ROW_END,
};

// ---- self-diagnosis notices ----------------------------------------------------

namespace {
constexpr CmdString_t End{nullptr, 0, 0, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
// A device's requests: the Ethernet reads, and the operation-hour settings.
constexpr CmdString_t Ether_tbl[] = {{"Ethernet", 0, 0, 0, nullptr, info_enc_self_diag_ether, nullptr, -1, 0, 0, 0},
                                     {"Set", 0, 0, 0, InfoSelfDiagnosis_commnd_tbl, nullptr, nullptr, -1, 0, 0, 0},
                                     End};
constexpr CmdString_t unit_row(const char *name, uint32_t slot)
{
    return {name, commondata(CD_NUMARG1, slot), 0, 0, Ether_tbl, info_enc_self_diagnosis, nullptr, -1, 0, 0, 0};
}
} // namespace

const CmdString_t InfoSelfDiagnosisNotice_tbl[] = {
    unit_row("SWR1", 1), unit_row("SWR2", 2), unit_row("PNL", 0),  unit_row("VQE1", 3),
    unit_row("VQE2", 4), unit_row("VQE3", 5), unit_row("VQE4", 6), End,
};

// ---- active indicators -----------------------------------------------------------

namespace {
constexpr CmdString_t group_row(const char *name, EncFunc enc)
{
    return {name, 0, 0, 0, nullptr, enc, nullptr, -1, 0, 0, 0};
}
constexpr CmdString_t InfoActiveIndicatorVqe_tbl[] = {
    group_row("Edge", info_enc_vf_vqe_edge),
    group_row("Video Modify", info_enc_vf_vqe_video_modify),
    group_row("Freeze", info_enc_vf_vqe_freeze),
    group_row("Non-Linear", info_enc_vf_vqe_non_linear),
    group_row("Light/Trail", info_enc_vf_vqe_light_trail),
    group_row("Input/Output", info_enc_vf_vqe_input_output),
    group_row("Enhanced Video Modify", info_enc_vf_vqe_enhanced_video_modify),
    End,
};
} // namespace

const CmdString_t InfoActiveIndicator_tbl[] = {
    {"VQE", 0, 0, 0, InfoActiveIndicatorVqe_tbl, nullptr, nullptr, -1, 0, 0, 0}, End};
