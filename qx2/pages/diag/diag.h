// Diagnostics, maintenance and service services in the minimal form the
// runtime calls.
#pragma once

#include "qx2/runtime/debugpage.h"
#include "qx2/runtime/version.h"

#include <cstdint>

extern int GL_EDIT_CORSOR, GL_EDIT_DISP;
int MaintenanceTables_Reset();
int GL_AllPageSet();
int ifd_memcnt_info(const char *value);
int MAC_Swr_ethernet_status(const char *value);
int MAC_Vqe_ethernet_status(const char *value);
int MAC_Pnl_ethernet_status(const char *value);
int SD_SWR_MaintenanceInfo(const char *item, const char *value);
int SD_VQE_MaintenanceInfo(const char *item, const char *value);
int SD_PNL_MaintenanceInfo(const char *item, const char *value);
int SelfDiag_SWR_Tally(const char *item, const char *value);
int SelfDiag_VQE_Tally(const char *item, const char *value);
int SelfDiag_PNL_Tally(const char *item, const char *value);
int SelfDiag_GetStatusDat_SWR(const char *name);
int SelfDiag_GetStatusDat_VQE(const char *name);
int SelfDiag_GetStatusDat_PNL(int n);
// The units whose self-diagnosis notices the menu takes, by their rows'
// names ("Info@Self Diagnosis Notice@<unit>").
inline constexpr const char *SelfDiagUnits[7] = {"PNL", "SWR1", "SWR2", "VQE1", "VQE2", "VQE3", "VQE4"};
// Asks every unit for its self-diagnosis notices again (the daemon then
// asks the processors for their data and tells the switchers' circuit
// boards), then sends the local message 0x10000021.
int SelfDiag_Refresh_All();
int ServicePage_IsHidden(uint32_t id);
