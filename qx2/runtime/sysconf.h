// System configuration: device records, my devices, the reference
// switcher and effects processor, and the queries pages ask about them.
#pragma once

#include <cstdint>

struct DevRecord {
    char name[16];
    char hostname[16];
    char address[24];
    char fm_address[24];
    char third_address[24];
    double frame_rate;
    int active_line;
    int aspect[5];
    int funclist[256];
    int model;
    char version[16];
    int statusfile_notused;
    // A YRZ-2444 switcher that offers the unit settings of its Unit Config
    // page (non-zero); the unit does not report it yet, so it stays 0.
    int unitconfig_flag;
};

extern DevRecord DEV_Pnl[8], DEV_Swr[8], DEV_Vqe[8], DEV_Dcu[2];
extern int SYS_PnlMax, SYS_SwrMax, SYS_VqeMax;
extern DevRecord *DEV_MyPnl[8], *DEV_MySwr[8], *DEV_MyVqe[8], *DEV_MyAll[24];
extern int SYS_MyPnlMax, SYS_MySwrMax, SYS_MyVqeMax, SYS_MyAllMax;
extern int SYS_MyVqe1, SYS_MyVqe2, SYS_MyVqe1S, SYS_MyVqe2S;
extern int SYS_MyPnl;
extern int SYS_PnlAssign[256][2];
extern int SYS_SwrAssign[256][4];
extern int SYS_DualProc, SYS_Simul;
extern char SYS_PnlName[256][16], SYS_SwrName[256][16], SYS_VqeName[256][16];
extern int SYS_SetupTarget;
extern int SYS_VQEChannel;
extern int multiprogram2_me[4], me_config_type[4];
extern int GL_MEAssign[4], GL_MainSubAssign[4];
extern int FCBoardExist[2], OutBoardExist[2];
extern int SYS_PnlMFVP;
extern int GL_ProcStatus[7];
extern int SYS_RefPnlType, SYS_RefPnlActiveLine;
extern int SYS_RefSwrType, SYS_RefSwrActiveLine, SYS_RefSwrSignalFormat, SYS_RefSwrScreenAspect[5];
extern int SYS_FmemV6;
extern int SYS_SignalFormat, SYS_ScreenAspect;
extern int SYS_RefVqeActiveLine[4];
extern int SYS_RefVqeType;
extern int SYS_TargetSwrType;
extern int SYS_ConfigChange;
extern int GL_FMDataPortStatus[8];
extern int GL_AllPageFreeMP;

// Filled by the system-state notifications.
extern int SYS_FrameRate;
extern int SYS_CombineCh[8], SYS_Combine[8], SYS_CombineDP[8];
extern int SYS_MEOperation[4];
extern char **BUS_ExtMaster, **BUS_IntMaster, **BUS_SBusSrc, **BUS_SBusDst, **BUS_XptSrc;
extern int SYS_XptAssignV[128], SYS_XptAssignK[128];
extern int SYS_AutoStore, SYS_StoreFree, SYS_StoreFree2;
extern int SYS_KeyTransitionME1, SYS_KeyTransitionME2, SYS_KeyTransitionME3, SYS_KeyTransitionPP;
extern int SYS_DWSubEnable, SYS_MP2ReEntry, SYS_CCRReEntry;
extern int GL_VqeSdiIFDP[4], GL_VqeModelDP[4];
extern int SYS_FrameDelayMode;
extern int GL_DataGokan;
extern int BtnAssign[22][4];
extern int SYS_FmemAncillary, SYS_ConnectorPair;
extern int GL_FMDataPortDisable[2];
extern int GL_DeviceNo;
extern int GL_SelectButtonID, GL_UtlAsgnSelectButtonID, GL_XptAsgnSelectButtonID;
extern uint32_t GL_ShortCutMenu, GL_UtlAsgnShortCutMenu, GL_XptAsgnShortCutMenu;
extern const char *const RegionCmd[48];

// Resets the device tables to their start-up contents.
void DeviceTables_Reset();
int DeviceStructure();
int GetPnlID_by_Name(const char *name);
int GetSwrID_by_Name(const char *name);
int GetVqeID_by_Name(const char *name);
int getModel(const char *name);
int getDEV_MyVqeID(int slot);

int isSingleProc_DualLink();
int isDualProc_DualLink();
int is1080P_3G();
int isClipSkip();
int isSingleProc_DualLink_VQE();
int isDualProc_DualLink_VQE();
int is1080P_3G_VQE();
int isMP2SettingME(int bank);
int isMP2Setting();
int isME_ConfigSelectType(int bank);
int isFCBoardExist(int unit);
int isOutBoardExist(int unit);
int isMultiFunctionVorlapad();
int isDevVqe(int type);
int isDevVqeOnly(int type);
int getVqeReferenceModel();
int isRefPnlGxn2444();
int IsKVB549();
int Is_ancillary_enable(int type);
int Is_clip_transition_enable();
int SignalFormat_SD_HD_Get();
int isNowPageME(uint32_t page_id);
int MainSubBtn_EnableCheck();
int MainSubAssign_StatusCheck();
int MainSubAssign_StatusCheck_for_id(uint32_t page_id);
int IsSetupLock(uint32_t page_id);
int Get_DeviceType();
int Get_DeviceVersion();
int get_deviceversion_result(int label, intptr_t data);
int Get_FMDataPortStatus();
int get_fmdataportstatus_result(const char *path, const char *value, intptr_t arg);
// The reference effects processor's entry of GL_VqeModel / GL_VqeSdiIF.
int RefVqeIndex();

// System-state notifications (message 8) run by the dispatcher before a
// line goes on to the page, in three groups between the dispatcher's own
// handlers: 1 formats to key transitions, 2 effects-processor interfaces
// to region buttons, 3 unit configuration and data ports.
int SystemState_Notify(int group, const char *path, const char *value);
int SystemState_Reset();
