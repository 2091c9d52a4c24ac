// The menu tables under "Device": the GPI timeline, the P-bus timeline,
// the disk-recorder/VTR cue-up, timeline and file-list functions and the
// macro timeline, all items of the panel's device group.
//
// Rows set the device group (aid 14) at the five roots, the operation
// group (aid 11) at "Mode", and the index of the item in num_arg1 (N1) and
// num_arg2 (N2). The initial read descends through the rows marked M1 to
// the leaves marked INIT; test fire, direct store and the file-list
// demands are never read.
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/menutree/device/devctl.h"
#include "varnix/menutree/menu_panel.h"
#include "varnix/menutree/panel/assign.h"
#include "varnix/menutree/panel/panel_tree.h"
#include "varnix/menutree/panel/tree_local.h"
#include "varnix/menutree/tree_rows.h"

using namespace pnltree;

namespace {

// GPI outputs 1 to 8, P-bus devices 1 to 24, disk-recorder/VTR channels 1
// to 12 (N 0 to 11).
inline constexpr int DEV_GPIS = 8;
inline constexpr int DEV_PBUS = 24;
inline constexpr int DEV_CHANNELS = 12;

// Which work buffer a test fire names (N1).
inline constexpr int FIRE_PBUS = 0;
inline constexpr int FIRE_GPI = 1;
inline constexpr int FIRE_DDRVTR = 2;

constexpr uint32_t DEVICE = aid(PNL_GRP_DEVICE);

// "1" to "8": GPI n in N1.
constexpr std::array<CmdString_t, DEV_GPIS + 1> gpis(uint16_t cmd, EncFunc enc, DecFunc dec)
{
    return run<DEV_GPIS>([=](int i) { return ktr_row_leaf(number_name(i + 1), arg1(i + 1), cmd, 0, enc, dec, -1, IR_PANEL); });
}

// "1" to "24": P-bus device n in N2.
constexpr std::array<CmdString_t, DEV_PBUS + 1> pbus_devices(uint16_t cmd, uint16_t cmd2, EncFunc enc, DecFunc dec,
                                                             bool init)
{
    return run<DEV_PBUS>([=](int i) { return ktr_row_leaf(number_name(i + 1), arg2(i + 1), cmd, cmd2, enc, dec, -1, static_cast<uint16_t>(init ? IR_PANEL : 0)); });
}

// "1" to "12": channel n - 1 in N1.
constexpr std::array<CmdString_t, DEV_CHANNELS + 1> channels(uint16_t cmd, EncFunc enc, DecFunc dec, bool init)
{
    return run<DEV_CHANNELS>([=](int i) { return ktr_row_leaf(number_name(i + 1), arg1(i), cmd, 0, enc, dec, -1, static_cast<uint16_t>(init ? IR_PANEL : 0)); });
}

// "1" to "12" under a test fire: channel n - 1 in N2.
constexpr std::array<CmdString_t, DEV_CHANNELS + 1> fire_channels(uint16_t cmd, EncFunc enc)
{
    return run<DEV_CHANNELS>([=](int i) { return ktr_row_leaf(number_name(i + 1), arg2(i), cmd, 0, enc, nullptr); });
}

// ---- GPI timeline ------------------------------------------------------------

constexpr auto DevGpiOutputAssign_tbl = gpis(0x0100, pnl_enc_dev_gpioutputassign, pnl_dec_dev_gpioutputassign);

constexpr CmdString_t DevGpiTestFire_tbl[] = {
    ktr_row_leaf("GPI", arg1(FIRE_GPI), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr),
    KTR_ROW_END,
};

constexpr auto DevGpiRewindSet_tbl = gpis(0x1100, pnl_enc_dev_gpirewindaction, pnl_dec_dev_gpirewindaction);

constexpr CmdString_t DevGpiRewindTestFire_tbl[] = {
    ktr_row_leaf("GPI", arg1(FIRE_GPI), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr),
    KTR_ROW_END,
};

constexpr CmdString_t DevGpiRewind_tbl[] = {
    ktr_row_node("Set", arg2(0), DevGpiRewindSet_tbl.data(), IR_PANEL),
    ktr_row_node("Test Fire", arg2(0), DevGpiRewindTestFire_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t DevGpi_tbl[] = {
    ktr_row_node("GPI Output Assign", 0, DevGpiOutputAssign_tbl.data(), IR_PANEL),
    ktr_row_node("Test Fire", 0, DevGpiTestFire_tbl),
    ktr_row_node("Rewind Action", 0, DevGpiRewind_tbl, IR_PANEL),
    ktr_row_leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig, -1,
        IR_PANEL),
    KTR_ROW_END,
};

// ---- P-bus timeline ----------------------------------------------------------

constexpr auto DevPbusActionDevices_tbl =
    pbus_devices(0x0000, 0, pnl_enc_dev_pbusworkbufstatus, pnl_dec_dev_pbusworkbufstatus, INIT);

constexpr CmdString_t DevPbusAction_tbl[] = {
    ktr_row_node("0", arg1(0), DevPbusActionDevices_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusTestFireDevice_tbl[] = {
    ktr_row_leaf("0", arg2(0), 0x0F01, 0, pnl_enc_dev_workbuftestfire, nullptr),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusTestFire_tbl[] = {
    ktr_row_node("P-BUS", arg1(FIRE_PBUS), DevPbusTestFireDevice_tbl),
    KTR_ROW_END,
};

constexpr auto DevPbusRewindDevices_tbl =
    pbus_devices(0x1000, 0, pnl_enc_dev_pbusrewindaction, pnl_dec_dev_pbusrewindaction, INIT);

constexpr CmdString_t DevPbusRewindSetInner_tbl[] = {
    ktr_row_node("0", arg1(0), DevPbusRewindDevices_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusRewindSet_tbl[] = {
    ktr_row_node("0", arg1(0), DevPbusRewindSetInner_tbl, IR_PANEL),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusRewindTestFireDevice_tbl[] = {
    ktr_row_leaf("0", arg2(0), 0x1F00, 0, pnl_enc_dev_rewindactiontestfire, nullptr),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusRewindTestFire_tbl[] = {
    ktr_row_node("P-BUS", arg1(FIRE_PBUS), DevPbusRewindTestFireDevice_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbusRewind_tbl[] = {
    ktr_row_node("Set", 0, DevPbusRewindSet_tbl, IR_PANEL),
    ktr_row_node("Test Fire", 0, DevPbusRewindTestFire_tbl),
    KTR_ROW_END,
};

// The direct store carries its store byte 1 in cmd2.
constexpr auto DevPbusDirectDevices_tbl = pbus_devices(0x2000, 0x0001, pnl_enc_dev_pbusdirectcommand, nullptr, false);

constexpr CmdString_t DevPbusDirect_tbl[] = {
    ktr_row_node("0", arg1(0), DevPbusDirectDevices_tbl.data()),
    KTR_ROW_END,
};

constexpr CmdString_t DevPbus_tbl[] = {
    ktr_row_node("Action Assign", 0, DevPbusAction_tbl, IR_PANEL),
    ktr_row_node("Test Fire", 0, DevPbusTestFire_tbl),
    ktr_row_leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig, -1,
        IR_PANEL),
    ktr_row_node("Rewind Action", 0, DevPbusRewind_tbl, IR_PANEL),
    ktr_row_node("Direct Store", 0, DevPbusDirect_tbl),
    KTR_ROW_END,
};

// ---- disk recorder / VTR: cue-up and play (also under "VTR") ----------------------

constexpr auto DevCueCurrentStatus_tbl = channels(0x2202, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, INIT);
constexpr auto DevCueCurrentTime_tbl = channels(0x2201, pnl_enc_data4_with_numarg1, pnl_dec_data4, INIT);
constexpr auto DevCueStartTc_tbl = channels(0x1200, pnl_enc_dev_timecode, pnl_dec_data4, INIT);
constexpr auto DevCueStopTc_tbl = channels(0x1201, pnl_enc_dev_timecode, pnl_dec_data4, INIT);
constexpr auto DevCueDelay_tbl = channels(0x1202, pnl_enc_dev_timecode, pnl_dec_data4, INIT);
constexpr auto DevCueSpeed_tbl = channels(0x1203, pnl_enc_dev_variable_speed, pnl_dec_data4, INIT);
constexpr auto DevCueMode_tbl = channels(0x001A, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, INIT);

constexpr CmdString_t DevCueupPlay_tbl[] = {
    ktr_row_node("Current Status", 0, DevCueCurrentStatus_tbl.data(), IR_PANEL),
    ktr_row_node("Current Time", 0, DevCueCurrentTime_tbl.data(), IR_PANEL),
    ktr_row_node("Start TC", 0, DevCueStartTc_tbl.data(), IR_PANEL),
    ktr_row_node("Stop TC", 0, DevCueStopTc_tbl.data(), IR_PANEL),
    ktr_row_node("Delay", 0, DevCueDelay_tbl.data(), IR_PANEL),
    ktr_row_leaf("Tally Back", 0, 0x2200, 0, pnl_enc_dev_vtrtallyconfig, pnl_dec_dev_vtrtallyconfig, -1, IR_PANEL),
    ktr_row_node("Speed", 0, DevCueSpeed_tbl.data(), IR_PANEL),
    ktr_row_node("Mode", aid(PNL_GRP_OPERATION), DevCueMode_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

// ---- disk recorder / VTR: timeline ---------------------------------------------

constexpr auto DevTlFileName_tbl = channels(0x0205, pnl_enc_dev_ddrvtr_filename, pnl_dec_dev_ddrvtr_filename, INIT);
constexpr auto DevTlAction_tbl = channels(0x0204, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, INIT);
constexpr auto DevTlStartTc_tbl = channels(0x0200, pnl_enc_data4_with_numarg1, pnl_dec_data4, INIT);
constexpr auto DevTlStopTc_tbl = channels(0x0201, pnl_enc_data4_with_numarg1, pnl_dec_data4, INIT);
constexpr auto DevTlSpeed_tbl = channels(0x0203, pnl_enc_data4_with_numarg1, pnl_dec_data4, INIT);
constexpr auto DevTlTestFireChannels_tbl = fire_channels(0x0F01, pnl_enc_dev_workbuftestfire);
constexpr auto DevTlCurrentFile_tbl =
    channels(0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename, INIT);

constexpr CmdString_t DevTlTestFire_tbl[] = {
    ktr_row_node("VTR/DDR", arg1(FIRE_DDRVTR), DevTlTestFireChannels_tbl.data()),
    KTR_ROW_END,
};

constexpr auto DevTlRewindFileName_tbl = channels(0x1205, pnl_enc_tlrwact_filename, pnl_dec_tlrwact_filename, INIT);
constexpr auto DevTlRewindAction_tbl = channels(0x1204, pnl_enc_dev_tlrwact_action, pnl_dec_byte_std, INIT);
constexpr auto DevTlRewindCurrentFile_tbl =
    channels(0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename, INIT);
constexpr auto DevTlRewindTestFireChannels_tbl = fire_channels(0x1F00, pnl_enc_dev_rewindactiontestfire);

constexpr CmdString_t DevTlRewindTestFire_tbl[] = {
    ktr_row_node("VTR/DDR", arg1(FIRE_DDRVTR), DevTlRewindTestFireChannels_tbl.data()),
    KTR_ROW_END,
};

constexpr CmdString_t DevTlRewind_tbl[] = {
    ktr_row_node("File Name", 0, DevTlRewindFileName_tbl.data(), IR_PANEL),
    ktr_row_node("Action", 0, DevTlRewindAction_tbl.data(), IR_PANEL),
    ktr_row_node("Current File", 0, DevTlRewindCurrentFile_tbl.data(), IR_PANEL),
    ktr_row_node("Test Fire", 0, DevTlRewindTestFire_tbl),
    KTR_ROW_END,
};

constexpr CmdString_t DevTimeline_tbl[] = {
    ktr_row_node("File Name", 0, DevTlFileName_tbl.data(), IR_PANEL),
    ktr_row_node("Action", 0, DevTlAction_tbl.data(), IR_PANEL),
    ktr_row_node("Start TC", 0, DevTlStartTc_tbl.data(), IR_PANEL),
    ktr_row_node("Stop TC", 0, DevTlStopTc_tbl.data(), IR_PANEL),
    ktr_row_node("Speed", 0, DevTlSpeed_tbl.data(), IR_PANEL),
    ktr_row_leaf("Speed Fit", 0, 0x0206, 0, pnl_enc_dev_variable_fit, nullptr),
    ktr_row_node("Test Fire", 0, DevTlTestFire_tbl),
    ktr_row_leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_newworkbuftallyconfig, pnl_dec_dev_newworkbuftallyconfig, -1,
        IR_PANEL),
    ktr_row_node("Current File", 0, DevTlCurrentFile_tbl.data(), IR_PANEL),
    ktr_row_node("Rewind", 0, DevTlRewind_tbl, IR_PANEL),
    KTR_ROW_END,
};

// ---- disk recorder / VTR: file list ----------------------------------------------

// Update, cancel and unload share one table: the demand (N2) picks the
// command id, 0x2300 being the first.
constexpr auto DevFileDemand_tbl = channels(0x2300, pnl_enc_dev_filelistdemand, nullptr, false);
constexpr auto DevFileNoticeStart_tbl = channels(0x2302, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false);
constexpr auto DevFileNoticeComplet_tbl = channels(0x2304, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false);
constexpr auto DevFileStatus_tbl = channels(0x2306, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std, false);
constexpr auto DevFileNoticeInfo_tbl =
    channels(0x2303, pnl_enc_byte_std_with_numarg1, pnl_dec_dev_filenoticeinfo, false);
// Load and new file share one table: N2 0 load, 1 new file.
constexpr auto DevFileOpen_tbl = channels(0x2305, pnl_enc_dev_fileopendemand, nullptr, false);
constexpr auto DevFileName_tbl = channels(0x2307, pnl_enc_dev_currentfilename, pnl_dec_dev_currentfilename, INIT);

constexpr CmdString_t DevFileList_tbl[] = {
    ktr_row_node("File List Update", arg2(0), DevFileDemand_tbl.data()),
    ktr_row_node("Cancel", arg2(1), DevFileDemand_tbl.data()),
    ktr_row_node("Unload", arg2(2), DevFileDemand_tbl.data()),
    ktr_row_node("Notice Start", 0, DevFileNoticeStart_tbl.data()),
    ktr_row_node("Notice Complet", 0, DevFileNoticeComplet_tbl.data()),
    ktr_row_node("Status", 0, DevFileStatus_tbl.data()),
    ktr_row_node("Notice Info", 0, DevFileNoticeInfo_tbl.data()),
    ktr_row_node("Load", arg2(0), DevFileOpen_tbl.data()),
    ktr_row_node("New File", arg2(1), DevFileOpen_tbl.data()),
    ktr_row_node("File Name", 0, DevFileName_tbl.data(), IR_PANEL),
    KTR_ROW_END,
};

constexpr CmdString_t DevDdrVtr_tbl[] = {
    ktr_row_node("Cueup&Play", 0, DevCueupPlay_tbl, IR_PANEL),
    ktr_row_node("Timeline", 0, DevTimeline_tbl, IR_PANEL),
    ktr_row_node("File List", 0, DevFileList_tbl, IR_PANEL),
    KTR_ROW_END,
};

// ---- macro timeline ------------------------------------------------------------

constexpr CmdString_t DevMacro_tbl[] = {
    ktr_row_leaf("Action Assign", 0, 0x0301, 0, pnl_enc_dev_macrotimeline, pnl_dec_dev_macrotimeline),
    ktr_row_leaf("Tally Back", 0, 0x0F00, 0, pnl_enc_dev_workbuftallyconfig, pnl_dec_dev_workbuftallyconfig, -1,
        IR_PANEL),
    ktr_row_leaf("Rewind Action", 0, 0x1301, 0, pnl_enc_dev_macrotimeline, pnl_dec_dev_macrotimeline),
    KTR_ROW_END,
};

} // namespace

const CmdString_t Device_tbl[] = {
    ktr_row_node("GPI Timeline", DEVICE, DevGpi_tbl, IR_PANEL),
    ktr_row_node("P-BUS Timeline", DEVICE, DevPbus_tbl, IR_PANEL),
    ktr_row_node("DDR/VTR", DEVICE, DevDdrVtr_tbl, IR_PANEL),
    ktr_row_node("VTR", DEVICE, DevCueupPlay_tbl, IR_PANEL),
    ktr_row_node("MACRO Timeline", DEVICE, DevMacro_tbl, IR_PANEL),
    KTR_ROW_END,
};
