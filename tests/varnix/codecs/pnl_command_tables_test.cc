// The panel's command tables, row by row: command id, leaf decoder and
// place in the mirror, written out here from the panel's own list.
#include "varnix/codecs/pnl_dec.h"
#include "varnix/codecs/pnl_mirror.h"
#include "varnix/codecs/pnl_setting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

namespace pnl_command_tables {

struct SpecRow {
    uint16_t cmd;
    LeafDecoder decoder;
    int32_t offset;
};

// Where a row's item has no room of its own in the panel's layout, the
// mirror keeps it behind the layout: Setup 0x1021 (the key-frame durations,
// 14151 in the layout), Operation 0x0000 (the video-field item, 31147, inside
// version text 3) and Macro-operation 0x000F (790258, the end of the
// layout). Device 0x0100 holds the eight GPI timeline outputs 1-8.
const SpecRow Spec_Setup[] = {
    {0x0000, panel_dec_byte, 0},
    {0x0001, panel_dec_byte, 4},
    {0x0002, panel_dec_byte, 8},
    {0x0003, panel_dec_byte, 12},
    {0x0004, panel_dec_byte, 16},
    {0x0005, panel_dec_byte, 20},
    {0x0007, panel_dec_byte, 24},
    {0x0009, panel_dec_byte, 124},
    {0x000A, panel_dec_byte, 128},
    {0x000B, panel_dec_byte, 132},
    {0x000C, panel_dec_byte, 136},
    {0x000F, panel_dec_byte, 140},
    {0x1005, panel_dec_byte, 144},
    {0x1006, panel_dec_byte, 148},
    {0x1007, panel_dec_byte, 152},
    {0x1008, panel_dec_byte, 156},
    {0x105E, panel_dec_byte, 224},
    {0x100F, panel_dec_byte, 160},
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
    {0x102D, panel_dec_byte, 320},
    {0x102E, panel_dec_byte, 324},
    {0x102F, panel_dec_byte, 328},
    {0x1041, panel_dec_byte, 1204},
    {0x1044, panel_dec_byte, 1224},
    {0x1045, panel_dec_byte, 1228},
    {0x1047, panel_dec_byte, 1232},
    {0x1048, panel_dec_byte, 1236},
    {0x104C, panel_dec_byte, 1240},
    {0x1050, panel_dec_byte, 1268},
    {0x1057, panel_dec_byte, 1364},
    {0x1062, panel_dec_byte, 1860},
    {0x1065, panel_dec_byte, 1972},
    {0x106B, panel_dec_byte, 2016},
    {0x106F, panel_dec_byte, 1864},
    {0x1070, panel_dec_byte, 1868},
    {0x1073, panel_dec_byte, 1872},
    {0x1071, panel_dec_byte, 2028},
    {0x1010, panel_dec_byte_with_numarg1, 164},
    {0x1011, panel_dec_byte_with_numarg1, 184},
    {0x101C, panel_dec_byte_with_numarg1, 208},
    {0x1020, panel_dec_byte_with_numarg1, 14095},
    {0x1034, panel_dec_byte_with_numarg1, 1148},
    {0x1038, panel_dec_byte_with_numarg1, 1116},
    {0x1039, panel_dec_byte_with_numarg1, 1132},
    {0x1042, panel_dec_byte_with_numarg1, 1208},
    {0x1043, panel_dec_byte_with_numarg1, 26023},
    {0x1049, panel_dec_byte_with_numarg1, 1248},
    {0x1053, panel_dec_byte_with_numarg1, 1336},
    {0x1054, panel_dec_byte_with_numarg1, 1272},
    {0x1055, panel_dec_byte_with_numarg1, 1288},
    {0x1056, panel_dec_byte_with_numarg1, 1344},
    {0x105F, panel_dec_byte_with_numarg1, 1484},
    {0x1068, panel_dec_byte_with_numarg1, 1636},
    {0x1067, panel_dec_byte_with_numarg1, 1976},
    {0x106C, panel_dec_byte_with_numarg1, 1984},
    {0x1072, panel_dec_byte_with_numarg1, 2020},
    {0x1021, panel_dec_data4_with_numarg1, PNL_KFDURATION_ITEM},
    {0x1061, panel_dec_data4_with_numarg1, 19311},
    {0x1035, panel_dec_data5_with_numarg1, 14249},
    {0x1036, panel_dec_data5_with_numarg1, 14377},
    {0x1060, panel_dec_data5_with_numarg1, 18031},
    {0x1037, panel_dec_data8_with_numarg1, 15913},
    {0x0006, panel_dec_videoformat, 13725},
    {0x0008, panel_dec_systemconfig, 28},
    {0x1000, panel_dec_xptassign, 2274},
    {0x1001, panel_dec_xptshiftmode, 11874},
    {0x102B, panel_dec_xptshiftmode, 14035},
    {0x1002, panel_dec_xpttableassign, 11934},
    {0x1003, panel_dec_auxdelegassign, 12422},
    {0x1004, panel_dec_auxshiftmode, 13702},
    {0x1009, panel_dec_localtranslink, 332},
    {0x1012, panel_dec_dskfaderbtnassign, 2042},
    {0x100D, panel_dec_GpiInputAssign, 13731},
    {0x100E, panel_dec_GpiOutputAssign, 13811},
    {0x105D, panel_dec_FormatConverterAssign, 13923},
    {0x1030, panel_dec_10keybuttonassign, 27563},
    {0x1031, panel_dec_dcuserialportassign, 396},
    {0x1032, panel_dec_dcuserialportassign, 636},
    {0x1033, panel_dec_dcuserialportassign, 876},
    {0x103A, panel_dec_routerdestinationassign, 20431},
    {0x103B, panel_dec_RouterDestinationShiftMode, 21711},
    {0x103C, panel_dec_RouterSourceTableAssign, 21719},
    {0x103D, panel_dec_RouterControlSourceAssign, 22743},
    {0x103E, panel_dec_RouterXptShiftMode, 25943},
    {0x103F, panel_dec_RouterExpandXptShiftAssign, 25963},
    {0x1040, panel_dec_RouterLevelButtonAssign, 25983},
    {0x1046, panel_dec_RouterSSDestDisable, 26539},
    {0x104D, panel_dec_byte_with_check_zek, 1244},
    {0x1058, panel_dec_short_with_compact_key_assign, 2127},
    {0x105A, panel_dec_devctrlbtnassign, 1368},
    {0x1069, panel_dec_effmacro_editassign, 1668},
    {0x1059, panel_dec_meoperationinhibit, 27717},
    {0x1064, panel_dec_transmoduletranstype, 1876},
    {0x1066, panel_dec_mixerxptassign, 28229},
    {0x106A, panel_dec_compactkeytrans, 28874},
};
const SpecRow Spec_TallySetup[] = {
    {0x0100, panel_dec_byte, 32720},
    {0x0110, panel_dec_byte, 32724},
    {0x1001, panel_dec_byte, 32728},
    {0x1002, panel_dec_byte, 32732},
    {0x1003, panel_dec_byte, 32736},
    {0x1004, panel_dec_byte, 32740},
    {0x0200, panel_dec_byte, 32744},
    {0x0201, panel_dec_byte, 32748},
    {0x0202, panel_dec_byte, 32752},
    {0x0205, panel_dec_byte, 32756},
    {0x0210, panel_dec_byte, 32760},
    {0x0211, panel_dec_byte, 32764},
    {0x0212, panel_dec_byte, 32768},
    {0x0215, panel_dec_byte, 32772},
    {0x0220, panel_dec_byte, 32776},
    {0x0221, panel_dec_byte, 32780},
    {0x0222, panel_dec_byte, 32784},
    {0x0225, panel_dec_byte, 32788},
    {0x0230, panel_dec_byte, 32792},
    {0x0231, panel_dec_byte, 32796},
    {0x0232, panel_dec_byte, 32800},
    {0x0235, panel_dec_byte, 32804},
    {0x0300, panel_dec_byte, 32808},
    {0x0101, panel_dec_short, 32812},
    {0x0102, panel_dec_short, 32817},
    {0x0103, panel_dec_short, 32822},
    {0x0104, panel_dec_short, 32827},
    {0x0111, panel_dec_short, 32832},
    {0x0112, panel_dec_short, 32837},
    {0x0113, panel_dec_short, 32842},
    {0x0114, panel_dec_short, 32847},
    {0x0203, panel_dec_short, 32852},
    {0x0204, panel_dec_short, 32857},
    {0x0213, panel_dec_short, 32862},
    {0x0214, panel_dec_short, 32867},
    {0x0223, panel_dec_short, 32872},
    {0x0224, panel_dec_short, 32877},
    {0x0233, panel_dec_short, 32882},
    {0x0234, panel_dec_short, 32887},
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
    {0x4100, panel_dec_data3, 103145},
    {0x2000, panel_dec_InputConf, 192939},
    {0x2010, panel_dec_InputConf, 193347},
    {0x2400, panel_dec_OutputConf, 193755},
    {0x2410, panel_dec_OutputConf, 194835},
    {0x2100, panel_dec_InputAssign, 195915},
    {0x2101, panel_dec_FC_InputAssign, 197215},
    {0x2500, panel_dec_OutputAssign, 196465},
    {0x3301, panel_dec_dcuserial_ddrtype, 211941},
    {0x3311, panel_dec_dcuserial_ddrtype, 212065},
    {0x3401, panel_dec_dcuserial_ddrtype, 214605},
    {0x3411, panel_dec_dcuserial_ddrtype, 214729},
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
    {0x3000, panel_dec_dcuserial_type, 197915},
    {0x3010, panel_dec_dcuserial_type, 198035},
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
    {0x3302, panel_dec_dcuserial_vtrddr_tcsrc, 212189},
    {0x3312, panel_dec_dcuserial_vtrddr_tcsrc, 212313},
    {0x3200, panel_dec_dcuserial_vtrconstant, 208093},
    {0x3210, panel_dec_dcuserial_vtrconstant, 210017},
    {0x3300, panel_dec_dcuserial_ddrconstant, 212437},
    {0x3310, panel_dec_dcuserial_ddrconstant, 213521},
    {0x3400, panel_dec_dcuserial_ddrconstant, 214853},
    {0x3410, panel_dec_dcuserial_ddrconstant, 215937},
    {0x3500, panel_dec_dcuserial_dveousconstant, 217021},
    {0x3510, panel_dec_dcuserial_dveousconstant, 217505},
};
const SpecRow Spec_Operation[] = {
    {0x0000, panel_dec_vd, PNL_VD_ITEM},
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
const SpecRow Spec_Device[] = {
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
const SpecRow Spec_Shotbox[] = {
    {0x0000, panel_dec_sblabel, 103410},
    {0x0001, panel_dec_sbbyte, 104598},
    {0x0002, panel_dec_sbcontents, 104994},
    {0x0003, panel_dec_byte, 118755},
    {0x0004, panel_dec_byte, 118759},
    {0x0005, panel_dec_byte, 118763},
    {0x0006, panel_dec_short, 118767},
};
const SpecRow Spec_MS_SnapShot[] = {
    {0x0000, panel_dec_mslabel, 219229},
    {0x0001, panel_dec_msbyte, 220429},
    {0x0003, panel_dec_mscontents, 220829},
    {0x0006, panel_dec_msshort, 230145},
};
const SpecRow Spec_MenuOpe[] = {
    {0x0000, panel_dec_sramsetupdata, 241071},
};
const SpecRow Spec_RTR_SnapShot[] = {
    {0x0000, panel_dec_rtrlabel, 257330},
    {0x0001, panel_dec_rtrregstat, 258530},
    {0x0002, panel_dec_rtrcontents, 258930},
    {0x0006, panel_dec_short, 771530},
    {0x0007, panel_dec_rtrxpthold, 669130},
};
const SpecRow Spec_MacroOpe[] = {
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
    {0x000F, panel_dec_data13, PNL_MACRO0F_ITEM},
    {0x0010, panel_dec_menumacrorun, 0},
};
const SpecRow Spec_BoadConfig[] = {
    {0x0000, panel_dec_data8_with_numarg1, 772888},
};
const SpecRow Spec_Router[] = {
    {0x0001, panel_dec_byte_router, 772976},
    {0x0002, panel_dec_byte_router_with_numarg1, 772980},
    {0x0003, panel_dec_router_name, 773240},
    {0x0004, panel_dec_router_name, 774670},
    {0x0005, panel_dec_router_tbl_name, 776100},
    {0x0007, panel_dec_data8_router, 790180},
    {0x0006, nullptr, 0},
};
const SpecRow Spec_FuncList[] = {
    {0x0001, panel_dec_functionlist, 771535},
};

struct TableCase {
    const char *name;
    const PanelCmdTable *table;
    const SpecRow *rows;
    size_t count;
};

#define CASE(t) {#t, &Pnltbl_##t, Spec_##t, std::size(Spec_##t)}
const TableCase Cases[] = {
    CASE(Setup),   CASE(TallySetup),   CASE(Operation), CASE(Device),     CASE(Shotbox), CASE(MS_SnapShot),
    CASE(MenuOpe), CASE(RTR_SnapShot), CASE(MacroOpe),  CASE(BoadConfig), CASE(Router), CASE(FuncList),
};
#undef CASE

TEST(PanelCommandTables, EveryRowAsListed)
{
    for (const TableCase &c : Cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(static_cast<size_t>(c.table->count), c.count);
        for (size_t i = 0; i < c.count; i++) {
            const SpecRow &s = c.rows[i];
            int found = 0;
            for (int k = 0; k < c.table->count; k++) {
                const PanelCmdRow &r = c.table->rows[k];
                if (r.cmd != s.cmd)
                    continue;
                found++;
                EXPECT_EQ(r.decoder, s.decoder) << std::hex << "command 0x" << s.cmd;
                EXPECT_EQ(r.offset, s.offset) << std::hex << "command 0x" << s.cmd;
            }
            // No command id stands twice, so the first match is the only one.
            EXPECT_EQ(found, 1) << std::hex << "command 0x" << s.cmd;
        }
    }
}

} // namespace pnl_command_tables
