// The settings file qx2.ini and the program-wide settings taken from it.
#pragma once

extern char GL_ServerAddress[64];
extern int GL_ChatteringTime;
extern char GL_RegistDataPath[256];
extern char GL_TempFile[64];
extern char GL_FormatCommand[256];
extern int GL_DebugMode;
extern char GL_LogFileName[256];
extern int GL_LoopCounter;
extern int GL_NextVersion;
extern int GL_VqeSdiIF[2];
extern int GL_VqeModel[2];
extern int SYS_VQEReference;
extern int GL_InitialReadPopupDisable;
extern int GL_ContinuousLoad;
extern int GL_IsRamDisk;
// Seconds a blocking install transfer waits for its result.
extern int GL_InstallPutTimeout;
// The master password of the setup and file load locks; never echoed.
extern char GL_MasterPassword[17];

// Reads "qx2.ini" from the working directory: 0 when read to its end,
// -1 when it could not be opened.
int LoadIniFile();
