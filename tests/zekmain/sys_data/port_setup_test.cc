// The serial-port setup of a logical device, reached through the slot the
// initial settings give it: device type, and the disk recorder's DDR type
// and file-name mode only for a VDCP port.
#include "tests/zekmain/support/settings_kit.h"
#include "zekmain/sys_data/sys_data.h"

namespace {

using namespace settings_kit;

class PortSetup : public SettingsFixture {};

TEST_F(PortSetup, SettingsOfTheAssignedPort)
{
    _ZEK_INIT_DATA *rec = zek_init_get_cur_init_data();
    zek_init_set_logical_id(rec, 5, 31);  // P5 on DCU 2, first port
    zek_init_set_logical_id(rec, 73, 2);  // the recorder on port 2
    zek_init_set_logical_id(rec, 54, 60); // a fixed slot is no serial port
    _ZekKtrSerialPortSetting *vdcp = zekKtrGetSerialPortSetting(31);
    _ZekKtrSerialPortSetting *vtr = zekKtrGetSerialPortSetting(2);
    ASSERT_NE(vdcp, nullptr);
    ASSERT_NE(vtr, nullptr);
    vdcp->type = SERIAL_PORT_VDCP;
    vdcp->SetupVDCP.VDCPDdrType = 2;
    vdcp->SetupVDCP.VDCPNameMode = 2;
    vtr->type = SERIAL_PORT_VTR;
    vtr->SetupVDCP.VDCPDdrType = 2;
    vtr->SetupVDCP.VDCPNameMode = 1;
    struct {
        int32_t id;
        int type;
        int ddr;
        int name_mode;
    } rows[] = {
        {5, 4, 2, 2},  // VDCP: its disk-recorder settings
        {0, 2, 0, 0},  // the recorder, looked up as R1: a VTR has none
        {73, 2, 0, 0},
        {6, 0, 0, 0},  // no slot
        {54, 0, 0, 0}, // a slot past the serial ports
    };
    for (const auto &r : rows) {
        EXPECT_EQ(pnl_setup_get_dev_type(r.id), r.type) << r.id;
        EXPECT_EQ(pnl_setup_get_vdcp_ddr_type(r.id), r.ddr) << r.id;
        EXPECT_EQ(pnl_setup_get_vdcp_name_mode(r.id), r.name_mode) << r.id;
    }
    vdcp->type = SERIAL_PORT_VTR;
    EXPECT_EQ(pnl_setup_get_vdcp_ddr_type(5), 0);
    EXPECT_EQ(pnl_setup_get_vdcp_name_mode(5), 0);
}

} // namespace
