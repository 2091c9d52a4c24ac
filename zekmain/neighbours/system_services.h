// What the start-up and the panel link use of the system services, the
// resume files and the performance measurement.
#pragma once

#include <cstdint>
#include <sys/time.h>

// Tick timer of the main loop.
void zekSysTimerSetInit(struct timeval *timeout);
int zekSysTimerCheckAndSet(struct timeval *timeout);
const char *zekSysTimerPrint(const struct timeval *time);
// Frame rate.
int zekSysSetFrameRate(int rate);
int zekSysFrameRateRoundup(int rate);
// Start-up display and the system-error line.
void systemDispInitialize();
void systemDispPrintf(const char *text);
void systemDispErrorPrintf(int index, int value);
const char *zekSysErrGetErrStr(int index);
// Resume files.
int zekRsmReadAll();
void zekRsmWriteAll();
// Performance measurement hooks.
void pfmc_measure(int point);
void pfmc_ui_measure(int point, unsigned aid, unsigned sub);
void pfmc_rcv_start(int value);
void pfmc_rcv_data(int value);
void pfmc_rcv_end();
