// Program log, error list and maintenance log of the menu program.
#pragma once

#include <cstdint>

#include "qx2/runtime/log_modules.h"

// Declares the program log filtered by level and module, the error list held in memory and the
// maintenance log; Log_Init comes first, as it sets the path and switches the others use.
int Log_Init(const char *path, int size);
// The attribute lets the compiler check the arguments against the format string.
int Log_Output(int level, int module, const char *format, ...) __attribute__((format(printf, 3, 4)));
int Log_Output2(int level, const char *text);
int Log_SetLevel(int level);
int Log_GetLevel();
int Log_SetModule(int module, int on);
int Log_SetAllModule(int on);
int set_modulesw(int module, int on);
int get_modulesw(int module);
long get_filelength(const char *path);
int get_ramsize();

// 1 while the error list holds errors.
extern int GL_ErrorExist;
int Err_Add(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Err_Clear();
int Err_GetMax();
const char *Err_GetTime(int i);
const char *Err_GetText(int i);
int Err_Create();
int Err_Proc(int msg, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

int SelfDiag_AddLog(const char *tag, const char *format, ...) __attribute__((format(printf, 2, 3)));
