// Start-up and shut-down command sets.
#pragma once

extern int GL_InitProgress;
extern int GL_InitProgress_PaneID;
extern unsigned GL_MainCounter;
// 1 once InitialCommand_MP2 was sent after the last InitialCommand0.
extern int InitialCommand_MP2_Sent;

int InitialProgress(int flag);
int InitialCommand0();
int InitialCommand1();
int InitialCommand2();
int InitialCommand_MP2();
int InitialCommand_FmemV6();
int InitialCommand_DualProcDualLink();
int DeathCommand0();
int DeathCommand1();
int DeathCommand2();
int MainEventCheck();
void InitialCommand_Reset();
