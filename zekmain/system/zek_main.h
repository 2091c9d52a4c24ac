// The editor's entry point: staged start-up, the select loop with its
// 250 ms tick, and the steady display of system errors.
#pragma once

#include <cstdint>

int zek_main(int argc, char **argv);
int zekMainLoop();
void zekMainTimeout();
void zekMainTimeoutInInit();
void zekMainTimeoutInInitScan();
void zekMainTimeoutInSteady();
void zekMainShowErrorInSteady();
void zekMainErrMoveCurToDisp(uint32_t mask);
void zekMainAckErrorByKey();
void zekErrInit();
void zekInitInit();
int zekInitCondition(int argc, char **argv);
void zekInitEditorData();
void zekInitEditorRsm();
void zekInitAdjustFrameRate();
void zekInitSendData();
void zekInitKeyboard();
int zekInitScan();
int zekInitScanResult(uint16_t code);
void zekInitKeycodeUI();
void zekReConnectKBD();
void zekSetDlgConnectKBD(int redraw);
void initDisplayMode();
void checkEndDisplayMode();

// One pass of the start-up stages (step 2 of main); returns -1 when the
// display cannot be opened.
int zekInitStages();
// The start-up is complete (every stage bit set).
bool zekInitIsComplete();

// Internal key code of the start-up scan result ("I INI SCAN").
inline constexpr uint16_t ZEK_KEY_INI_SCAN = 0xF01A;
