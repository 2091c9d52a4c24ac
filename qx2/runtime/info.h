// Status handlers of the Info tree: program-wide state kept from the
// daemon's notifications.
#pragma once

#include <cstdint>

extern int GL_InitReadStatus[7];
extern int GL_InitReadStatus_Busy;
extern int GL_FileProcessing;
extern int GL_AutoLoad;
extern uint8_t GL_SwConfKeyAssign[4][4];
extern int GL_XptButtonCount;
extern uint32_t GL_InitialPage;
extern int GL_FMPair;
extern int GL_ScreenSaverInterval;
extern int GL_TouchBuzz;
extern char GL_ImportDataPath[256];
extern int GL_TimelineDisplayPriority;
extern int GL_ErrorPopup;
extern int GL_SRAM_12K_Extension;
extern int GL_USB_AutoScan;
extern int GL_UnnecessaryThumb;
extern int GL_MouseWheelDirection;
extern int GL_MouseSliderControl;
extern int GL_RegNameDisplay;
extern char GL_NFS_Server[32];
extern int GL_FileLock[13];
extern int SYS_3DMode;
extern int GL_FreezeStore_Exec;
extern int FileProc_PID[7], FileProc_Prog[7], FileProc_PaneID, InitRead_PaneID;

struct SwcnfPgmEntry {
    char name[16];
    char type[16];
    char key[4][8];
    int key_no;
};
extern char SwcnfOut[4][7][8];
extern SwcnfPgmEntry SwcnfPgm[24];
extern int SwcnfPgmMax;

struct ExtHddCmd {
    ExtHddCmd *next;
    int msg;
    char path[256];
    char value[128];
};
extern ExtHddCmd *GL_externalhdd_cmd;

int InfoProc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);
int swcnf_set(const char *value);
int swcnfpgm_set(const char *value);
int mp2_keyassign_check();
int modelcodeid_tly(const char *name, const char *value);
int circuitboardid_tly(const char *value);
int vorlapadmodule_tly(int unit, const char *value);
int freezestore_exec(int number, const char *value);
// Back to the state at program start (tests).
void Info_Reset();
