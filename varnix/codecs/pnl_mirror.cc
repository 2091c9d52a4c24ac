// Panel mirror: a message is checked, handed to the handler of its group
// id, and for the table groups the command id picks the leaf decoder and
// the item's place in PnlBuf.
#include "varnix/codecs/pnl_mirror.h"

#include "common/framing.h"
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_setting.h"
#include "varnix/core/editorlink.h"
#include "varnix/core/log.h"

#include <cstdio>
#include <cstring>

unsigned char PnlBuf[PNL_BUF_SIZE];
unsigned char PnlBufExtra[PNL_BUF_EXTRA];

namespace {

constexpr PanelCmdRow Setup_rows[] = {
    {0x0000, panel_dec_byte, 0},
    {0x0001, panel_dec_byte, 4},
    {0x0002, panel_dec_byte, 8},
    {0x0003, panel_dec_byte, 12},
    {0x0004, panel_dec_byte, 16},
    {0x0005, panel_dec_byte, 20},
    {0x0006, panel_dec_videoformat, 13725},
    {0x0007, panel_dec_byte, 24},
    {0x0008, panel_dec_systemconfig, 28},
    {0x0009, panel_dec_byte, 124},
    {0x000A, panel_dec_byte, 128},
    {0x000B, panel_dec_byte, 132},
    {0x000C, panel_dec_byte, 136},
    {0x000F, panel_dec_byte, 140},
    {0x1000, panel_dec_xptassign, 2274},
    {0x1001, panel_dec_xptshiftmode, 11874},
    {0x1002, panel_dec_xpttableassign, 11934},
    {0x1003, panel_dec_auxdelegassign, 12422},
    {0x1004, panel_dec_auxshiftmode, 13702},
    {0x1005, panel_dec_byte, 144},
    {0x1006, panel_dec_byte, 148},
    {0x1007, panel_dec_byte, 152},
    {0x1008, panel_dec_byte, 156},
    {0x105E, panel_dec_byte, 224},
    {0x1009, panel_dec_localtranslink, 332},
    {0x100F, panel_dec_byte, 160},
    {0x1010, panel_dec_byte_with_numarg1, 164},
    {0x1011, panel_dec_byte_with_numarg1, 184},
    {0x1012, panel_dec_dskfaderbtnassign, 2042},
    {0x101C, panel_dec_byte_with_numarg1, 208},
    {0x1013, panel_dec_byte, 228},
    {0x1014, panel_dec_byte, 232},
    {0x1015, panel_dec_byte, 236},
    {0x1016, panel_dec_byte, 240},
    {0x1017, panel_dec_byte, 244},
    {0x105B, panel_dec_byte, 248},
    {0x1018, panel_dec_byte, 252},
    {0x1019, panel_dec_byte, 256},
    {0x101A, panel_dec_byte, 260},
    {0x101B, panel_dec_byte, 264},
    {0x101D, panel_dec_byte, 268},
    {0x101E, panel_dec_byte, 272},
    {0x101F, panel_dec_byte, 276},
    {0x1020, panel_dec_byte_with_numarg1, 14095},
    {0x1021, panel_dec_data4_with_numarg1, PNL_KFDURATION_ITEM}, // 14151 in the panel's layout, devices 0-13
    {0x1034, panel_dec_byte_with_numarg1, 1148},
    {0x1035, panel_dec_data5_with_numarg1, 14249},
    {0x1036, panel_dec_data5_with_numarg1, 14377},
    {0x1037, panel_dec_data8_with_numarg1, 15913},
    {0x1060, panel_dec_data5_with_numarg1, 18031},
    {0x1061, panel_dec_data4_with_numarg1, 19311},
    {0x1022, panel_dec_byte, 280},
    {0x1023, panel_dec_byte, 284},
    {0x1024, panel_dec_byte, 288},
    {0x1025, panel_dec_byte, 292},
    {0x1026, panel_dec_byte, 296},
    {0x1027, panel_dec_byte, 300},
    {0x1028, panel_dec_byte, 304},
    {0x1029, panel_dec_byte, 308},
    {0x102A, panel_dec_byte, 312},
    {0x102C, panel_dec_byte, 316},
    {0x100D, panel_dec_GpiInputAssign, 13731},
    {0x100E, panel_dec_GpiOutputAssign, 13811},
    {0x105D, panel_dec_FormatConverterAssign, 13923},
    {0x102D, panel_dec_byte, 320},
    {0x102E, panel_dec_byte, 324},
    {0x102F, panel_dec_byte, 328},
    {0x102B, panel_dec_xptshiftmode, 14035},
    {0x1030, panel_dec_10keybuttonassign, 27563},
    {0x1031, panel_dec_dcuserialportassign, 396},
    {0x1032, panel_dec_dcuserialportassign, 636},
    {0x1033, panel_dec_dcuserialportassign, 876},
    {0x1038, panel_dec_byte_with_numarg1, 1116},
    {0x1039, panel_dec_byte_with_numarg1, 1132},
    {0x1041, panel_dec_byte, 1204},
    {0x1042, panel_dec_byte_with_numarg1, 1208},
    {0x103A, panel_dec_routerdestinationassign, 20431},
    {0x103B, panel_dec_RouterDestinationShiftMode, 21711},
    {0x103C, panel_dec_RouterSourceTableAssign, 21719},
    {0x103D, panel_dec_RouterControlSourceAssign, 22743},
    {0x103E, panel_dec_RouterXptShiftMode, 25943},
    {0x103F, panel_dec_RouterExpandXptShiftAssign, 25963},
    {0x1040, panel_dec_RouterLevelButtonAssign, 25983},
    {0x1043, panel_dec_byte_with_numarg1, 26023},
    {0x1044, panel_dec_byte, 1224},
    {0x1045, panel_dec_byte, 1228},
    {0x1046, panel_dec_RouterSSDestDisable, 26539},
    {0x1047, panel_dec_byte, 1232},
    {0x1048, panel_dec_byte, 1236},
    {0x104C, panel_dec_byte, 1240},
    {0x104D, panel_dec_byte_with_check_zek, 1244},
    {0x1049, panel_dec_byte_with_numarg1, 1248},
    {0x1050, panel_dec_byte, 1268},
    {0x1053, panel_dec_byte_with_numarg1, 1336},
    {0x1054, panel_dec_byte_with_numarg1, 1272},
    {0x1055, panel_dec_byte_with_numarg1, 1288},
    {0x1056, panel_dec_byte_with_numarg1, 1344},
    {0x1057, panel_dec_byte, 1364},
    {0x1058, panel_dec_short_with_compact_key_assign, 2127},
    {0x105A, panel_dec_devctrlbtnassign, 1368},
    {0x105F, panel_dec_byte_with_numarg1, 1484},
    {0x1068, panel_dec_byte_with_numarg1, 1636},
    {0x1069, panel_dec_effmacro_editassign, 1668},
    {0x1059, panel_dec_meoperationinhibit, 27717},
    {0x1062, panel_dec_byte, 1860},
    {0x1064, panel_dec_transmoduletranstype, 1876},
    {0x1065, panel_dec_byte, 1972},
    {0x1066, panel_dec_mixerxptassign, 28229},
    {0x1067, panel_dec_byte_with_numarg1, 1976},
    {0x106A, panel_dec_compactkeytrans, 28874},
    {0x106C, panel_dec_byte_with_numarg1, 1984},
    {0x106B, panel_dec_byte, 2016},
    {0x106F, panel_dec_byte, 1864},
    {0x1070, panel_dec_byte, 1868},
    {0x1073, panel_dec_byte, 1872},
    {0x1072, panel_dec_byte_with_numarg1, 2020},
    {0x1071, panel_dec_byte, 2028},
};
constexpr PanelCmdRow TallySetup_rows[] = {
    {0x0100, panel_dec_byte, 32720},
    {0x0101, panel_dec_short, 32812},
    {0x0102, panel_dec_short, 32817},
    {0x0103, panel_dec_short, 32822},
    {0x0104, panel_dec_short, 32827},
    {0x0110, panel_dec_byte, 32724},
    {0x0111, panel_dec_short, 32832},
    {0x0112, panel_dec_short, 32837},
    {0x0113, panel_dec_short, 32842},
    {0x0114, panel_dec_short, 32847},
    {0x1001, panel_dec_byte, 32728},
    {0x1002, panel_dec_byte, 32732},
    {0x1003, panel_dec_byte, 32736},
    {0x1004, panel_dec_byte, 32740},
    {0x1100, panel_dec_tallystartpointaddr, 32899},
    {0x1101, panel_dec_tallystartpointtype, 33667},
    {0x1102, panel_dec_tallystartpointenbl, 34179},
    {0x1200, panel_dec_tallywiresetup, 34947},
    {0x1300, panel_dec_tallydatacopy, 84099},
    {0x1400, panel_dec_paratallyassignaddr, 91267},
    {0x1401, panel_dec_paratallyassigntype, 95047},
    {0x5000, panel_dec_extlinkmatrixassign, 97207},
    {0x5001, panel_dec_extlinkbusassign, 97271},
    {0x5002, panel_dec_extlinkxpttableassign, 97719},
    {0x0200, panel_dec_byte, 32744},
    {0x0201, panel_dec_byte, 32748},
    {0x0202, panel_dec_byte, 32752},
    {0x0203, panel_dec_short, 32852},
    {0x0204, panel_dec_short, 32857},
    {0x0205, panel_dec_byte, 32756},
    {0x0210, panel_dec_byte, 32760},
    {0x0211, panel_dec_byte, 32764},
    {0x0212, panel_dec_byte, 32768},
    {0x0213, panel_dec_short, 32862},
    {0x0214, panel_dec_short, 32867},
    {0x0215, panel_dec_byte, 32772},
    {0x0220, panel_dec_byte, 32776},
    {0x0221, panel_dec_byte, 32780},
    {0x0222, panel_dec_byte, 32784},
    {0x0223, panel_dec_short, 32872},
    {0x0224, panel_dec_short, 32877},
    {0x0225, panel_dec_byte, 32788},
    {0x0230, panel_dec_byte, 32792},
    {0x0231, panel_dec_byte, 32796},
    {0x0232, panel_dec_byte, 32800},
    {0x0233, panel_dec_short, 32882},
    {0x0234, panel_dec_short, 32887},
    {0x0235, panel_dec_byte, 32804},
    {0x0300, panel_dec_byte, 32808},
    {0x2000, panel_dec_InputConf, 192939},
    {0x2010, panel_dec_InputConf, 193347},
    {0x2100, panel_dec_InputAssign, 195915},
    {0x2101, panel_dec_FC_InputAssign, 197215},
    {0x2400, panel_dec_OutputConf, 193755},
    {0x2410, panel_dec_OutputConf, 194835},
    {0x2500, panel_dec_OutputAssign, 196465},
    {0x1500, panel_dec_serialtallyassignaddr, 101815},
    {0x1505, panel_dec_serialtallyassignaddr, 101815},
    {0x1510, panel_dec_serialtallyassignaddr, 101815},
    {0x1515, panel_dec_serialtallyassignaddr, 101815},
    {0x1520, panel_dec_serialtallyassignaddr, 101815},
    {0x1530, panel_dec_serialtallyassignaddrbit, 101815},
    {0x1501, panel_dec_serialtallytype, 103110},
    {0x1506, panel_dec_serialtallytype, 103117},
    {0x1511, panel_dec_serialtallytype, 103124},
    {0x1516, panel_dec_serialtallytype, 103131},
    {0x1521, panel_dec_serialtallytype, 103138},
    {0x300F, panel_dec_dcuserial_status, 198163},
    {0x301F, panel_dec_dcuserial_status, 198196},
    {0x3002, panel_dec_dcuserial_scu, 198229},
    {0x3012, panel_dec_dcuserial_scu, 198353},
    {0x3001, panel_dec_dcuserial_name, 198477},
    {0x3011, panel_dec_dcuserial_name, 199097},
    {0x3101, panel_dec_dcuserial_pbusdevname, 199717},
    {0x3100, panel_dec_dcuserial_pbusdelay, 200917},
    {0x3201, panel_dec_dcuserial_vtrddr_tcsrc, 207845},
    {0x3211, panel_dec_dcuserial_vtrddr_tcsrc, 207969},
    {0x3200, panel_dec_dcuserial_vtrconstant, 208093},
    {0x3210, panel_dec_dcuserial_vtrconstant, 210017},
    {0x3301, panel_dec_dcuserial_ddrtype, 211941},
    {0x3311, panel_dec_dcuserial_ddrtype, 212065},
    {0x3302, panel_dec_dcuserial_vtrddr_tcsrc, 212189},
    {0x3312, panel_dec_dcuserial_vtrddr_tcsrc, 212313},
    {0x3300, panel_dec_dcuserial_ddrconstant, 212437},
    {0x3310, panel_dec_dcuserial_ddrconstant, 213521},
    {0x3401, panel_dec_dcuserial_ddrtype, 214605},
    {0x3411, panel_dec_dcuserial_ddrtype, 214729},
    {0x3400, panel_dec_dcuserial_ddrconstant, 214853},
    {0x3410, panel_dec_dcuserial_ddrconstant, 215937},
    {0x3000, panel_dec_dcuserial_type, 197915},
    {0x3010, panel_dec_dcuserial_type, 198035},
    {0x4100, panel_dec_data3, 103145},
    {0x3500, panel_dec_dcuserial_dveousconstant, 217021},
    {0x3510, panel_dec_dcuserial_dveousconstant, 217505},
    {0x3402, panel_dec_dcuserial_ddrtype, 217989},
    {0x3412, panel_dec_dcuserial_ddrtype, 218113},
    {0x3403, panel_dec_dcuserial_ddrtype, 218237},
    {0x3413, panel_dec_dcuserial_ddrtype, 218361},
    {0x3404, panel_dec_dcuserial_ddrtype, 218485},
    {0x3414, panel_dec_dcuserial_ddrtype, 218609},
    {0x3405, panel_dec_dcuserial_ddrtype, 218733},
    {0x3415, panel_dec_dcuserial_ddrtype, 218857},
    {0x3406, panel_dec_dcuserial_ddrtype, 218981},
    {0x3416, panel_dec_dcuserial_ddrtype, 219105},
};

constexpr PanelCmdRow Operation_rows[] = {
    {0x0000, panel_dec_vd, PNL_VD_ITEM}, // 31147 in the panel's layout, inside version text 3
    {0x0001, panel_dec_knob, 29882},
    {0x0002, panel_dec_procstatus, 29770},
    {0x000A, panel_dec_auxbuttonselect, 29798},
    {0x000B, panel_dec_auxbuttonselect, 29806},
    {0x0003, panel_dec_versioninfo, 30131},
    {0x0004, panel_dec_key_ss_attrib, 30131},
    {0x0008, panel_dec_data3_with_numarg1, 29919},
    {0x0006, panel_dec_short, 2122},
    {0x0007, panel_dec_data3, 18025},
    {0x000E, panel_dec_byte_with_check_zek, 29814},
    {0x000F, panel_dec_byte_with_check_zek, 29818},
    {0x0010, panel_dec_byte, 1264},
    {0x0011, panel_dec_banknoselect, 29931},
    {0x0015, panel_dec_byte, 29822},
    {0x0016, panel_dec_byte, 30123},
    {0x0017, panel_dec_byte, 29826},
    {0x0018, panel_dec_byte, 29830},
    {0x001A, panel_dec_byte_with_numarg1, 29834},
    {0x0019, panel_dec_panelgpiinstatus, 0},
    {0x001B, panel_dec_selfdiagnosis, 0},
    {0x001C, panel_dec_EthernetStatus, 0},
};

constexpr PanelCmdRow Shotbox_rows[] = {
    {0x0000, panel_dec_sblabel, 103410},
    {0x0001, panel_dec_sbbyte, 104598},
    {0x0002, panel_dec_sbcontents, 104994},
    {0x0003, panel_dec_byte, 118755},
    {0x0004, panel_dec_byte, 118759},
    {0x0005, panel_dec_byte, 118763},
    {0x0006, panel_dec_short, 118767},
};

constexpr PanelCmdRow MS_SnapShot_rows[] = {
    {0x0000, panel_dec_mslabel, 219229},
    {0x0001, panel_dec_msbyte, 220429},
    {0x0003, panel_dec_mscontents, 220829},
    {0x0006, panel_dec_msshort, 230145},
};

constexpr PanelCmdRow Device_rows[] = {
    {0x0000, panel_dec_pbusworkbufstatus, 118973},
    {0x0100, panel_dec_gpioutputassign, 119093},
    {0x0F00, panel_dec_data5, 119419},
    {0x1000, panel_dec_pbusrewindeventattr, 119133},
    {0x1100, panel_dec_gpirewindeventattr, 119253},
    {0x1200, panel_dec_vtrtimecode, 119427},
    {0x1201, panel_dec_vtrtimecode, 127827},
    {0x1202, panel_dec_vtrtimecode, 136227},
    {0x2200, panel_dec_long, 119412},
    {0x2201, panel_dec_data4_with_numarg1, 119300},
    {0x2202, panel_dec_byte_with_numarg1, 118776},
    {0x2302, panel_dec_byte_with_numarg1, 118824},
    {0x2303, panel_dec_ddrfileinfo, 144627},
    {0x2304, panel_dec_byte_with_numarg1, 118872},
    {0x2306, panel_dec_byte_with_numarg1, 118920},
    {0x2307, panel_dec_ddrfilename, 145155},
    {0x1205, panel_dec_ddrvtrfilename, 153891},
    {0x1204, panel_dec_ddrvtrbyte, 187491},
    {0x0204, panel_dec_byte_with_numarg1, 192291},
    {0x0200, panel_dec_ddrwbdata4, 192339},
    {0x0201, panel_dec_ddrwbdata4, 192423},
    {0x0203, panel_dec_ddrwbdata4, 192507},
    {0x0205, panel_dec_ddrfilename, 192591},
    {0x1203, panel_dec_variablespeed, 145491},
    {0x0301, panel_dec_macrotimeline, 192927},
    {0x1301, panel_dec_macrotimeline, 192933},
};

constexpr PanelCmdRow MenuOpe_rows[] = {
    {0x0000, panel_dec_sramsetupdata, 241071},
};

constexpr PanelCmdRow RTR_SnapShot_rows[] = {
    {0x0000, panel_dec_rtrlabel, 257330},
    {0x0001, panel_dec_rtrregstat, 258530},
    {0x0002, panel_dec_rtrcontents, 258930},
    {0x0006, panel_dec_short, 771530},
    {0x0007, panel_dec_rtrxpthold, 669130},
};

constexpr PanelCmdRow MacroOpe_rows[] = {
    {0x0000, panel_dec_MacroAllClear, 790191},
    {0x0002, panel_dec_MacroAttach, 790195},
    {0x0003, panel_dec_short, 790218},
    {0x0004, panel_dec_byte, 790206},
    {0x0005, panel_dec_short, 790223},
    {0x0006, panel_dec_long, 790228},
    {0x000A, panel_dec_long, 790235},
    {0x000C, panel_dec_byte, 790210},
    {0x000E, panel_dec_macro_eventdata, 0},
    {0x000D, panel_dec_byte, 790214},
    {0x000F, panel_dec_data13, PNL_MACRO0F_ITEM}, // 790258: the end of the panel's layout
    {0x0010, panel_dec_menumacrorun, 0},
};

constexpr PanelCmdRow BoadConfig_rows[] = {
    {0x0000, panel_dec_data8_with_numarg1, 772888},
};

constexpr PanelCmdRow Router_rows[] = {
    {0x0001, panel_dec_byte_router, 772976},
    {0x0002, panel_dec_byte_router_with_numarg1, 772980},
    {0x0003, panel_dec_router_name, 773240},
    {0x0004, panel_dec_router_name, 774670},
    {0x0005, panel_dec_router_tbl_name, 776100},
    {0x0006, nullptr, 0},      // no decoder: refused
    {0x0007, panel_dec_data8_router, 790180},
};

constexpr PanelCmdRow FuncList_rows[] = {
    {0x0001, panel_dec_functionlist, 771535},
};

template <size_t N> constexpr PanelCmdTable table(const PanelCmdRow (&r)[N]) { return {r, static_cast<int>(N)}; }

static_assert(sizeof(Setup_rows) / sizeof(PanelCmdRow) == 117);
static_assert(sizeof(TallySetup_rows) / sizeof(PanelCmdRow) == 104);
static_assert(sizeof(Operation_rows) / sizeof(PanelCmdRow) == 22);
static_assert(sizeof(Device_rows) / sizeof(PanelCmdRow) == 26);
static_assert(sizeof(MacroOpe_rows) / sizeof(PanelCmdRow) == 12);

} // namespace

const PanelCmdTable Pnltbl_Setup = table(Setup_rows);
const PanelCmdTable Pnltbl_Operation = table(Operation_rows);
const PanelCmdTable Pnltbl_TallySetup = table(TallySetup_rows);
const PanelCmdTable Pnltbl_Shotbox = table(Shotbox_rows);
const PanelCmdTable Pnltbl_Device = table(Device_rows);
const PanelCmdTable Pnltbl_MS_SnapShot = table(MS_SnapShot_rows);
const PanelCmdTable Pnltbl_MacroOpe = table(MacroOpe_rows);
const PanelCmdTable Pnltbl_MenuOpe = table(MenuOpe_rows);
const PanelCmdTable Pnltbl_RTR_SnapShot = table(RTR_SnapShot_rows);
const PanelCmdTable Pnltbl_BoadConfig = table(BoadConfig_rows);
const PanelCmdTable Pnltbl_Router = table(Router_rows);
const PanelCmdTable Pnltbl_FuncList = table(FuncList_rows);

const PanelGroupRow PanelGroup_tbl[] = {
    {PNL_GRP_FILEXFER, panel_dec_filexfer},
    {PNL_GRP_BOARDCONFIG, panel_dec_boardconfig},
    {PNL_GRP_PAGESWITCH, panel_dec_pageswitch},
    {PNL_GRP_OPERATEDEVICE, panel_dec_operatedevice},
    {PNL_GRP_ERRORMESSAGE, panel_dec_errormessage},
    {PNL_GRP_VQECHANNEL, panel_dec_vqechannelinfo},
    {PNL_GRP_IPADDR, panel_dec_ipaddr},
    {PNL_GRP_SETUP, panel_dec_setup},
    {PNL_GRP_OPERATION, panel_dec_operation},
    {PNL_GRP_TALLYSETUP, panel_dec_tallysetup},
    {PNL_GRP_SHOTBOX, panel_dec_shotbox},
    {PNL_GRP_DEVICE, panel_dec_device},
    {PNL_GRP_MS_SNAPSHOT, panel_dec_ms_snapshot},
    {PNL_GRP_PANELLOG, panel_dec_panellog},
    {PNL_GRP_MACROOPE, panel_dec_macroope},
    {PNL_GRP_MENUOPE, panel_dec_menuope},
    {PNL_GRP_RTR_SNAPSHOT, panel_dec_rtr_snapshot},
    {PNL_GRP_FUNCLIST, panel_dec_funclist_group},
    {PNL_GRP_FILEXFER_FTP, panel_dec_filexfer_via_ftp},
    {PNL_GRP_ROUTER, panel_dec_router},
    {PNL_GRP_TIMELINE, panel_dec_timeline},
    {PNL_GRP_ZEKCMD, panel_dec_zekcmd},
    {0, nullptr},
};

namespace {

const PanelCmdTable *const AllTables[] = {&Pnltbl_Setup,        &Pnltbl_Operation,    &Pnltbl_TallySetup,
                                          &Pnltbl_Shotbox,      &Pnltbl_Device,       &Pnltbl_MS_SnapShot,
                                          &Pnltbl_MacroOpe,     &Pnltbl_MenuOpe,      &Pnltbl_RTR_SnapShot,
                                          &Pnltbl_BoadConfig,   &Pnltbl_Router,       &Pnltbl_FuncList};

// Items the decoders of this mirror keep outside the command tables.
constexpr uint32_t OtherItems[] = {PNL_PAGESWITCH_ITEM, PNL_IPADDR_ITEM, PNL_VQECH_ITEM, PNL_BUF_SIZE};

enum HandlerKind { PLAIN, TALLY, LABELS };

unsigned char LabelWork[3][1152];

int table_handler(const PanelCmdTable &t, int mode, unsigned char *m, HandlerKind kind, bool relay, int label_buf)
{
    int count = get_be16(m + 2);
    if (kind == TALLY && count <= 3)
        return -1;
    if (count < 4)
        return -1; // the command id needs the two bytes behind the group id
    uint16_t cmd = static_cast<uint16_t>(get_be16(m + 6) & 0x7FFF);
    const PanelCmdRow *row = nullptr;
    for (int i = 0; i < t.count; i++)
        if (t.rows[i].cmd == cmd) {
            row = &t.rows[i];
            break;
        }
    if (row == nullptr || row->decoder == nullptr)
        return -1;
    unsigned char *data = m + 6;
    // The message must hold the index bytes, and a written value.
    if (const PnlShape *s = pnl_shape_of(row->decoder)) {
        int have = count + 4 - 8;
        int need = static_cast<int>(s->index_bytes) + (mode == WR_DATA ? static_cast<int>(s->width) : 0);
        if (have < need) {
            Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS,
                       "panel_bridgefunc_bufaccess: group [%d] command [0x%04X]: [%d] bytes, [%d] needed.",
                       get_be16(m + 4), cmd, have, need);
            return -1;
        }
        if (s->stride != 0 && s->index_bytes >= 1 && row->decoder != panel_dec_byte_router_with_numarg1 &&
            row->decoder != panel_dec_knob && row->decoder != panel_dec_procstatus &&
            row->decoder != panel_dec_versioninfo) {
            int limit = pnl_elements(static_cast<uint32_t>(row->offset), s->stride);
            if (m[8] >= limit) {
                Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS,
                           "panel_bridgefunc_bufaccess: command [0x%04X]: element [%d] beyond [%d].", cmd,
                           m[8], limit);
                return -1;
            }
        }
    }
    if (kind == LABELS && mode == WR_DATA && cmd == 0 && label_buf >= 0) {
        unsigned char *w = LabelWork[label_buf];
        memset(w, 0, sizeof LabelWork[label_buf]);
        size_t n = count >= 2 ? static_cast<size_t>(count - 2) : 0;
        if (n > sizeof LabelWork[label_buf])
            n = sizeof LabelWork[label_buf];
        memcpy(w, m + 6, n);
        data = w;
    }
    unsigned char flags = 0;
    unsigned char *base = PnlBuf;
    unsigned offset = static_cast<unsigned>(row->offset);
    if (offset >= PNL_BUF_SIZE) {
        base = PnlBufExtra;
        offset -= PNL_BUF_SIZE;
    }
    int r = row->decoder(mode, base, offset, data, &flags);
    // A read grows by what the decoder wrote behind the query; a refusal
    // (a negative result) wrote nothing and leaves the query as it came.
    if (mode == RD_DATA && r > 0)
        put_be16(m + 2, static_cast<uint16_t>(count + r));
    if (mode == WR_DATA && relay && (flags & MIF_ZEKINQUIRY))
        zek_send_zekdata_all(m, count + 4);
    return flags;
}

} // namespace

int pnl_elements(uint32_t offset, uint32_t stride)
{
    // An item behind the panel's layout ends at the next item there, or at
    // the end of the room behind the layout.
    uint32_t next = offset >= PNL_BUF_SIZE ? PNL_BUF_SIZE + PNL_BUF_EXTRA : PNL_BUF_SIZE;
    for (const PanelCmdTable *t : AllTables)
        for (int i = 0; i < t->count; i++) {
            uint32_t o = static_cast<uint32_t>(t->rows[i].offset);
            if (o > offset && o < next)
                next = o;
        }
    for (uint32_t o : OtherItems)
        if (o > offset && o < next)
            next = o;
    if (offset >= PNL_BUF_SIZE + PNL_BUF_EXTRA || stride == 0)
        return 0;
    uint32_t n = (next - offset) / stride;
    return n > 256 ? 256 : static_cast<int>(n);
}

int panel_dec_setup(int mode, unsigned char *m) { return table_handler(Pnltbl_Setup, mode, m, PLAIN, true, -1); }
int panel_dec_operation(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_Operation, mode, m, PLAIN, true, -1);
}
int panel_dec_tallysetup(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_TallySetup, mode, m, TALLY, true, -1);
}
int panel_dec_shotbox(int mode, unsigned char *m) { return table_handler(Pnltbl_Shotbox, mode, m, LABELS, false, 0); }
int panel_dec_device(int mode, unsigned char *m) { return table_handler(Pnltbl_Device, mode, m, PLAIN, false, -1); }
int panel_dec_ms_snapshot(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_MS_SnapShot, mode, m, LABELS, false, 1);
}
int panel_dec_macroope(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_MacroOpe, mode, m, PLAIN, false, -1);
}
int panel_dec_menuope(int mode, unsigned char *m) { return table_handler(Pnltbl_MenuOpe, mode, m, PLAIN, false, -1); }
int panel_dec_rtr_snapshot(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_RTR_SnapShot, mode, m, LABELS, false, 2);
}
int panel_dec_boardconfig(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_BoadConfig, mode, m, PLAIN, false, -1);
}
int panel_dec_router(int mode, unsigned char *m) { return table_handler(Pnltbl_Router, mode, m, PLAIN, false, -1); }
int panel_dec_funclist_group(int mode, unsigned char *m)
{
    return table_handler(Pnltbl_FuncList, mode, m, PLAIN, false, -1);
}

int panel_bridgefunc_init()
{
    memset(PnlBuf, 0, sizeof PnlBuf);
    memset(PnlBufExtra, 0, sizeof PnlBufExtra);
    return 0;
}

int panel_bridgefunc_bufaccess(int mode, unsigned char *msg)
{
    if (msg == nullptr)
        return -1;
    int count = get_be16(msg + 2);
    if (log_get_loglevel() <= 0) {
        printf("panel_bridgefunc_bufaccess: mode = %d, incomming data = [", mode);
        for (int i = 0; i < count + 4; i++)
            printf("%02X ", msg[i]);
        printf("].\n");
    }
    if (msg[0] != HOST_PANEL) {
        printf("panel_bridgefunc_bufaccess: Illegal Host ID [%02X].\n", msg[0]);
        return -1;
    }
    if (msg[1] != CLASS_PANEL) {
        printf("panel_bridgefunc_bufaccess: Illegal ProtocolID [%02X].\n", msg[1]);
        return -1;
    }
    if (count == 0) {
        printf("panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.\n");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS, "#####");
        Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS,
                   "panel_bridgefunc_bufaccess: bc == 0, can not continue analyze.");
        for (int i = 0; i < 3; i++)
            Log_Output(3, LOGMOD_PANEL_BRIDGEFUNC_BUFACCESS, "#####");
        fflush(stdout);
        return -1;
    }
    // The group id needs the two bytes behind the count.
    if (count < 2)
        return -1;
    uint16_t aid = get_be16(msg + 4);
    for (const PanelGroupRow *r = PanelGroup_tbl; r->handler != nullptr; r++)
        if (r->aid == aid)
            return r->handler(mode, msg);
    return -1;
}

namespace {
int vqe_channel(unsigned host, unsigned char *out, int local_word, int global_word)
{
    if (out == nullptr)
        return 0;
    if (host < HOST_VQE1 || host > HOST_VQE4) {
        *out = 0;
        return 0;
    }
    uint16_t w[4];
    memcpy(w, PnlBuf + PNL_VQECH_ITEM + 3, sizeof w);
    unsigned shift = 4 * (host - HOST_VQE1);
    unsigned local = (w[local_word] >> shift) & 0xF;
    unsigned global = (w[global_word] >> shift) & 0xF;
    *out = static_cast<unsigned char>((global << 4) | local);
    return 0;
}
} // namespace

// Channel words: reference local, selected local, reference global,
// selected global.
int panel_bridgefunc_get_vqerefch(unsigned host, unsigned char *out) { return vqe_channel(host, out, 0, 2); }
int panel_bridgefunc_get_vqeselch(unsigned host, unsigned char *out) { return vqe_channel(host, out, 1, 3); }
