// Switcher-side settings the editor keeps a copy of: the device-control
// serial ports of the two DCUs, the GPI outputs, the crosspoint pair
// assignment with the primary source names, and the two enable switches.
#pragma once

#include <array>
#include <cstdint>

enum SERIAL_PORT_SETUP_DEV_TYPE : int32_t {
    SERIAL_PORT_NONE = 0,
    SERIAL_PORT_PBUS = 1,
    SERIAL_PORT_VTR = 2,
    SERIAL_PORT_DDR = 3,
    SERIAL_PORT_VDCP = 4,
    SERIAL_PORT_DVEOUS = 5,
    SERIAL_PORT_ESAM = 6,
    SERIAL_PORT_ESBUS = 7,
    SERIAL_PORT_SVDCP = 8,
};

struct _ZekKtrSetupVTR {
    uint8_t VTRBlockByte[16];
    uint8_t VTRTcSource;
};

struct _ZekKtrSetupDDR {
    uint8_t DDRMaxOpenDelay;
    uint8_t DDRMaxCueupDelay;
    uint8_t DDRPlayAfterCueupDelay;
    uint8_t DDRPlayAfterOpenNextDelay;
    uint8_t DDRTcSource;
};

struct _ZekKtrSetupVDCP {
    uint8_t VDCPVideoPort;
    uint8_t VDCPMaxOpenDelay;
    uint8_t VDCPMaxCueupDelay;
    uint8_t VDCPPlayAfterCueupDelay;
    uint8_t VDCPStopDelay;
    uint8_t VDCPDdrType;
    uint16_t VDCPStillDelay;
    uint16_t VDCPContinueDelay;
    uint8_t VDCPTcSense;
    uint8_t VDCPNameMode;
    uint16_t VDCPIdleDelay;
    uint8_t VDCPFrameControl;
    uint8_t VDCPLoopMode;
    uint8_t VDCPRecueMode;
    uint8_t VDCPBounceMode;
    uint8_t VDCPStatusSenseInterval;
    uint8_t VDCPOperatingMode;
};

struct _ZekKtrSetupDVEous {
    uint8_t DVEousMaxOpenDelay;
    uint8_t DVEousMaxCueupDelay;
    uint8_t DVEousPlayAfterCueupDelay;
    uint8_t DVEousStopDelay;
};

struct _ZekKtrSerialPortSetting {
    int32_t enable;
    char name[17];
    SERIAL_PORT_SETUP_DEV_TYPE type;
    uint8_t scu;
    uint8_t active_status;
    uint8_t zek_enable;
    _ZekKtrSetupVTR SetupVTR;
    _ZekKtrSetupDDR SetupDDR;
    _ZekKtrSetupVDCP SetupVDCP;
    _ZekKtrSetupDVEous SetupDVEous;
};

struct _ZekKtrEditorGPIOUTSetting {
    uint8_t dcu;
    uint8_t slot;
    uint8_t port;
    uint8_t type;
    uint16_t width;
    uint16_t timing;
};

struct _ZekKtrGPIOUTSetting {
    _ZekKtrEditorGPIOUTSetting setting;
    uint8_t target;
    uint16_t action;
    uint16_t number;
    uint16_t region;
};

struct _ZekKtrPairAssign {
    uint8_t v_class;
    uint8_t k_class;
    uint16_t v_primary;
    uint16_t k_primary;
};

enum : int {
    ZEK_KTR_SERIAL_MAX = 60,
    ZEK_KTR_GPIOUT_MAX = 51,
    ZEK_KTR_EDITOR_GPIOUT_MAX = 32,
    ZEK_KTR_PAIR_MAX = 129,
    ZEK_KTR_PRIMARY_MAX = 264,
    ZEK_KTR_EDITOR_GPI_ACTION = 30,
};

extern std::array<_ZekKtrSerialPortSetting, ZEK_KTR_SERIAL_MAX> g_zek_ktr_serial_port_setting;
extern std::array<_ZekKtrGPIOUTSetting, ZEK_KTR_GPIOUT_MAX> g_zek_ktr_gpiout_setting;
extern std::array<int, ZEK_KTR_EDITOR_GPIOUT_MAX> g_zek_ktr_editor_gpiout_setting;
extern std::array<_ZekKtrPairAssign, ZEK_KTR_PAIR_MAX> g_zek_ktr_pair_assign;
extern char g_zek_ktr_primary_name[ZEK_KTR_PRIMARY_MAX][17];
extern int g_zek_ktr_editor_enable;
extern int g_zek_ktr_editor_pvwbus_enable;
extern const std::array<uint16_t, ZEK_KTR_PRIMARY_MAX> PrimNoConvTbl;

void zekKtrInit();
void zekKtrInitSerialPortSetting();
void zekKtrInitGPIOUTSetting();
void zekKtrInitEditorGPIOUTSetting();
void zekKtrInitPairName();
void zekKtrInitPairNameOnLqpSpecial();
void zekKtrInitPairAssign();
void zekKtrInitEditorEnable();

_ZekKtrSerialPortSetting *zekKtrGetSerialPortSetting(int entry);
void zekSetDcuDevTypRcvd(int entry);
const uint32_t *zekGetDcuDevTypRcvd();
_ZekKtrGPIOUTSetting *zekKtrGetEditorGPIOUTSetting(int output);
bool zekKtrChkCtrlTrgtEditorGPIOut(int output);
const _ZekKtrPairAssign *zekKtrGetPairAssign(int pair);
const char *zekKtrGetPairName(int pair);
int zekKtrGetEditorEnable();
int zekKtrGetEditorPvwBusEnable();
int SspPrimToPnlPrimNo(uint16_t code);

// Tells a sub-code that no handler takes once per receiver: the panel
// reports its items again and again (each port of a device control unit,
// each start), and the same line each time says nothing new.
void zekKtrTellUnsupported(const char *func, uint16_t sub);

// Handlers; `count` is the PIP count, `data` starts at the sub-code.
void recieve_pip_pnlsetup_setting(int count, const uint8_t *data);
void recieve_pip_pnloperation(int count, const uint8_t *data);
void recieve_pip_dcusetup(int count, const uint8_t *data);
// `msg` starts at the byte count.
void pclSspSetupProcess(int bc, const uint8_t *msg);
void pclSsp3SetupProcess(int bc, const uint8_t *msg);
